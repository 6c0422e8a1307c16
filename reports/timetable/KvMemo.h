#pragma once
// The program's multi-line text control: a plain text editor without word wrap that can hold at
// most `NombreMaxLignes` lines of at most `NombreMaxCaracteresParLigne` characters (0: no limit),
// and that splices pastes in itself (refused altogether with `InterdireEvenementColler`). Keys
// that would break a limit are refused before the editor sees them, with a message saying the
// limit; a line past the maximum, however it came, is deleted after the change. A refused paste
// leaves the text, the selection and the caret as they were.
//
// Positions are character positions over the whole text; lines are the editor's blocks, numbered
// from 0. The unit also holds the silent setters of the print dialogs: each shows a value in a
// control without running the handlers that would store it again.

#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QRadioButton;

namespace velcor::rapports {

// The control's own messages (resource strings, Windows-1252).
inline constexpr const char* KvMemo_RS_MsgMaxLignes = "lignes maximum.";
inline constexpr const char* KvMemo_RS_MsgMaxCaracParLigne = "caract\xE8res maximum par ligne.";
inline constexpr const char* KvMemo_RS_MsgCollageImpossible =
    "Collage impossible : le nombre de caract\xE8res du presse-papier exc\xE8" "de celui autoris\xE9 sur une ligne.";

class TKvMemo : public QPlainTextEdit {
 public:
  explicit TKvMemo(QWidget* parent = nullptr);

  int32_t NombreMaxLignes = 0;
  int32_t NombreMaxCaracteresParLigne = 0;
  bool InterdireEvenementColler = false;

  // Shows a message of the control; the program's information box with one OK button unless
  // replaced.
  std::function<void(const std::string& texte)> AfficherMessage;

  // The lines as Windows-1252 texts.
  std::vector<std::string> Lignes() const;
  int NombreLignes() const;
  int LongueurLigne(int ligne) const;
  // The line that holds the caret (the selection's start).
  int LigneCurseur() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Answers whether the key is refused (and has done what a refusal does).
  bool RefuserTouche(QKeyEvent* e);
  bool RefuserSuppression();
  void Coller(const QString& texte);
  // Deletes the lines past the maximum, one after the other.
  void RegleLignes();
  void PlacerCurseur(int position);
  void Message(const std::string& texte);

  bool regleEnCours_ = false;
};

// The memo's lines replaced by the list, its change notification silent meanwhile (also when an
// exception passes).
void AffecterLignesSansEvenement(QPlainTextEdit& memo, const std::vector<std::string>& lignes);
void CocherCaseSansEvenement(QCheckBox& caseACocher, bool coche);
void CocherRadioSansEvenement(QRadioButton& radio, bool coche);
// A greyed box counts as unticked.
bool EstCoche(const QCheckBox& caseACocher);

}  // namespace velcor::rapports
