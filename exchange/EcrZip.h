#pragma once
// Archiving a base into one ZIP file ("Archiver et compacter une base") and recovering such an
// archive into a base of another name ("Récupérer une base compactée"). A base is its base file
// (".SMP"), one file per registered table (the table's tag as extension) and its side files (an
// extension of one or two characters, and ".SPR"), all named like the base. Recovered members are
// renamed after the chosen base; a member's folders are never followed, so an archive cannot
// write outside the chosen base's folder.
//
// The logic asks the program for its open base, its file dialogs, its questions and messages
// and its progress window through `EnvironnementZip`; `EnvironnementZipProgramme` gives the real
// ones (the progress window is `TFicheZip`).

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QProgressBar;

namespace velcor::echange {

enum class ModeArchive { Archiver, Recuperer };

// One file dialog: its title, its filter ("text (*.SMP)|*.SMP"), the folder it opens in and the
// name it proposes.
struct DialogueFichier {
  std::string Titre;
  std::string Filtre;
  std::string Dossier;
  std::string Nom;
};

struct EnvironnementZip {
  std::function<std::string(const char* cle)> Traduire;
  // The open base: its base file's full name (empty when none), whether its tables are loaded,
  // whether it has unsaved changes, and its saving.
  std::function<std::string()> BaseCourante;
  std::function<bool()> BaseChargee;
  std::function<bool()> BaseModifiee;
  std::function<void()> EnregistrerBase;
  // Registers every table, so that their tags are known without a loaded base, and frees what
  // that made once the work is done.
  std::function<void()> InscrireTables;
  std::function<void()> LibererTables;
  // The open and save dialogs: the chosen file, empty when cancelled.
  std::function<std::string(const DialogueFichier&)> Ouvrir;
  std::function<std::string(const DialogueFichier&)> Enregistrer;
  // A yes-or-no question (true for yes) and an information message (text, title).
  std::function<bool(const std::string& texte)> Question;
  std::function<void(const std::string& texte, const std::string& titre)> Message;
  // The progress window: shown with its text, advanced once per file, hidden.
  std::function<void(const std::string& texte)> MontrerProgression;
  std::function<void()> AvancerProgression;
  std::function<void()> MasquerProgression;
};

// "(" + the file's extension without its dot + ")": "(SMP)" for Lycee.SMP.
std::string SuffixeArchive(const std::string& fichier);
// The archive proposed for a base: its full name without its last four characters, the suffix
// and ".zip" (D:/Bases/Lycee.SMP proposes D:/Bases/Lycee(SMP).zip).
std::string NomArchiveProposee(const std::string& base);
// The name under which a recovered member is written: the chosen base file itself for ".NPR",
// else the data floor's renaming (short extensions, ".SMP", the table tags and ".SPR" take the
// chosen base's name; any other member keeps its own file name, in the chosen base's folder).
std::string NomMembreRecupere(const std::string& membre, const std::string& baseChoisie);

// Whether another program holds the base file: it cannot be opened for reading and writing, or
// it is locked.
bool BaseUtiliseeAilleurs(const std::string& base);

// The files of one command: archive (base read, archive written) or recovery (archive read,
// base file produced).
struct FichiersArchive {
  std::string Base;
  std::string Archive;
};

// Asks for the files of the command; false when a dialog is cancelled or an overwrite declined.
// `baseCourante` becomes true when the base chosen has the open base's file name.
bool ChoisirFichiersArchive(ModeArchive mode, bool& baseCourante, FichiersArchive& fichiers, const EnvironnementZip& env);
// Does the work under the progress window. Archive: refused with a message when the base (not
// the open one) is used by another program; true when an archive was written. Recovery: an
// empty archive shows its message and writes nothing; true when every member was written.
bool ExecuterArchive(const std::string& base, const std::string& archive, ModeArchive mode, bool baseCourante,
                     const EnvironnementZip& env);
// The menu commands' work: the choice, then the work; answers the choice's result.
bool ArchiverOuRecupererBase(ModeArchive mode, bool baseCourante, const EnvironnementZip& env);

// The progress window of the work: the operation's text, a bar advanced once per file and the
// waiting picture; while shown, the program's other windows take no input.
class TFicheZip : public QDialog {
 public:
  explicit TFicheZip(QWidget* parent = nullptr);
  QLabel* Panel1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Image1 = nullptr;
  void Avancer();
};

// The program's environment: the dictionary, the open base, QFileDialog, the message box and
// TFicheZip.
EnvironnementZip EnvironnementZipProgramme();

}  // namespace velcor::echange
