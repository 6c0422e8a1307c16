/*
 * Archives a base into a zip file or recovers one from it, with the file choices, the questions
 * and the progress window. ArchiverOuRecupererBase first lets the user choose both files and then
 * runs ExecuterArchive, which other code can call directly when the names are known.
 * ExecuterArchive registers the tables when no base is loaded, does the work and releases them
 * afterwards. Interaction goes through the callbacks of EnvironnementZip, and
 * EnvironnementZipProgramme supplies the Qt versions. These share one progress window and one flag
 * for temporary tables, both kept at file level.
 */
#include "exchange/EcrZip.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "exchange/ArchiveZip.h"
#include "foundation/NetBases.h"
#include "platform/core/Chemins.h"
#include "platform/core/TexteQt.h"
#include "shell/EcranPrincipal.h"

namespace velcor::echange {

namespace fs = std::filesystem;

namespace {

std::string Cle(const EnvironnementZip& env, const char* cle) { return env.Traduire ? env.Traduire(cle) : std::string(cle); }

// Returns the folder with its separator, so a name can be appended directly: "/b/x.smp" gives
// "/b/". A bare name gives an empty text.
std::string Dossier(const std::string& chemin) {
  const size_t p = chemin.find_last_of("\\/");
  return p == std::string::npos ? std::string() : chemin.substr(0, p + 1);
}

// Changes only the letters a to z, independently of the locale, so the bytes of accented
// characters pass through untouched.
std::string Majuscules(std::string texte) {
  for (char& c : texte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texte;
}

// True for a folder as well as a file, since either would be in the way of a file to write.
bool Existe(const std::string& fichier) {
  std::error_code e;
  return !fichier.empty() && fs::exists(platform::VersChemin(fichier), e);
}

// The same file, whatever the case of its extension (a base's extension is written either way).
bool MemeFichier(const std::string& a, const std::string& b) {
  // Without an open base one of the names is empty, and nothing matches it.
  if (a.empty() || b.empty()) return false;
  std::error_code e;
  // weakly_canonical accepts a path whose last parts do not exist yet, which is normal for a base
  // about to be recovered.
  const fs::path pa = fs::weakly_canonical(platform::VersChemin(a), e);
  const fs::path pb = fs::weakly_canonical(platform::VersChemin(b), e);
  if (pa == pb) return true;
  // Only the extension ignores case: "/b/X.SMP" and "/b/X.smp" match, but "/b/x.SMP" and
  // "/b/X.SMP" do not.
  return pa.parent_path() == pb.parent_path() && pa.stem() == pb.stem() &&
         Majuscules(pa.extension().string()) == Majuscules(pb.extension().string());
}

// Replaces the first "%s" by plain substitution, so a percent sign in a file name has no effect. A
// text without the mark is returned unchanged.
std::string Formater(std::string texte, const std::string& valeur) {
  const size_t p = texte.find("%s");
  if (p != std::string::npos) texte.replace(p, 2, valeur);
  return texte;
}

// The progress window for the time of one command, hidden in every case.
class Progression {
 public:
  // Keeps a reference to the environment, which must outlive this object. As the destructor hides
  // the window, early returns need no cleanup of their own.
  Progression(const EnvironnementZip& env, const std::string& texte) : env_(env) {
    if (env_.MontrerProgression) env_.MontrerProgression(texte);
  }
  ~Progression() {
    if (env_.MasquerProgression) env_.MasquerProgression();
  }
  void Avancer() const {
    if (env_.AvancerProgression) env_.AvancerProgression();
  }

 private:
  const EnvironnementZip& env_;
};

bool Archiver(const std::string& base, const std::string& archive, bool baseCourante, const EnvironnementZip& env) {
  const Progression progression(env, Cle(env, "EcrZipCompactageEnCours"));
  // The open base skips the test, as does a file that does not exist: BaseUtiliseeAilleurs answers
  // true when it cannot open a file, which would wrongly be told as a base in use.
  if (!baseCourante && Existe(base) && BaseUtiliseeAilleurs(base)) {
    if (env.Message)
      env.Message(Cle(env, "EcrAffEnvoiBaseAssistanceBaseEnCoursDUtilisation"), Cle(env, "EcrZipArchivageImpossible"));
    return false;
  }
  TArchiveZip zip;
  // The callback refers to progression, which is declared before zip and so is destroyed after it.
  zip.SurFichier = [&progression](const std::string&) { progression.Avancer(); };
  ArchiverBase(base, archive, zip);
  // An archive of no file is not written at all.
  const bool ecrite = zip.NombreAjoutes() > 0 && zip.Fermer();
  // Covers both an archive that received no file, for which Fermer is not called, and one that
  // could not be closed.
  if (!ecrite && env.Message)
    env.Message(Formater(Cle(env, "EcrZipArchiveNonEcrite"), NomSansDossier(archive)), Cle(env, "EcrZipArchivageImpossible"));
  return ecrite;
}

// Writes the member under a temporary name beside its destination, renamed over it once whole:
// a member that fails leaves the file it would have replaced as it was.
bool ExtraireEntier(const TExtracteurZip& zip, int index, const std::string& destination) {
  const fs::path cible = platform::VersChemin(destination);
  // "X.smp" is first written as "X.smp.recup-tmp" in the same folder. Staying on one file system
  // lets the rename replace the old file in a single step.
  fs::path provisoire = cible;
  provisoire += ".recup-tmp";
  std::error_code e;
  if (zip.Extraire(index, platform::DepuisChemin(provisoire))) {
    fs::rename(provisoire, cible, e);
    if (!e) return true;
  }
  // Reached after a failed extraction or a failed rename. Removing a file that was not created is
  // no error.
  fs::remove(provisoire, e);
  return false;
}

bool Recuperer(const std::string& base, const std::string& archive, const EnvironnementZip& env) {
  const Progression progression(env, Cle(env, "EcrZipDecompactageBaseCours"));
  TExtracteurZip zip;
  zip.Ouvrir(archive);
  const int nombre = zip.Nombre();
  // Stops before anything is written when there is no member to recover.
  if (nombre == 0) {
    if (env.Message) env.Message(Cle(env, "EcrZipDossierCompacteVide"), Cle(env, "EcrZipRecuperationImpossible"));
    return false;
  }
  // A failed member does not stop the loop: the others are still recovered, and the missing ones
  // are listed in one message at the end. A single failure makes the result false.
  std::string manquants;
  for (int i = 0; i < nombre; ++i) {
    // Zip names use '/' between folders; they are turned into '\\' before the naming functions see
    // them, so "a/b.npr" becomes "a\\b.npr".
    std::string membre = zip.Nom(i);
    for (char& c : membre)
      if (c == '/') c = '\\';
    progression.Avancer();
    // A member that names no file (a folder) is not written.
    const std::string destination = NomMembreRecupere(membre, base);
    // An empty destination is skipped without being counted as missing, unlike a member whose
    // writing failed.
    if (!destination.empty() && !ExtraireEntier(zip, i, destination)) manquants += "\r\n" + NomSansDossier(membre);
  }
  if (!manquants.empty() && env.Message)
    env.Message(Cle(env, "EcrZipMembresNonRecuperes") + manquants, Cle(env, "EcrZipRecuperationImpossible"));
  return manquants.empty();
}

}  // namespace

// "Lycee.SMP" gives "(SMP)", and a name without an extension gives "()".
std::string SuffixeArchive(const std::string& fichier) {
  const std::string nom = NomSansDossier(fichier);
  const size_t point = nom.rfind('.');
  return "(" + (point == std::string::npos ? std::string() : nom.substr(point + 1)) + ")";
}

// Drops the last four characters, taken as a dot and three letters: "/b/Lycee.SMP" becomes
// "/b/Lycee(SMP).zip". A name of four characters or fewer keeps no stem, so ".SMP" gives
// "(SMP).zip".
std::string NomArchiveProposee(const std::string& base) {
  const std::string radical = base.size() > 4 ? base.substr(0, base.size() - 4) : std::string();
  return radical + SuffixeArchive(base) + ".zip";
}

// The member with the extension .NPR, in either case, takes exactly the path the user chose:
// "old.npr" recovered to "/b/New.smp" is written as "/b/New.smp". The other members are renamed
// after that path.
std::string NomMembreRecupere(const std::string& membre, const std::string& baseChoisie) {
  const std::string fichier = NomSansDossier(membre);
  const size_t point = fichier.rfind('.');
  if (point != std::string::npos && Majuscules(fichier.substr(point)) == ".NPR") return baseChoisie;
  return NomFichierBaseRenomme(membre, baseChoisie);
}

// Tries to take an exclusive flock without waiting. Such a lock belongs to the opened file, so one
// held by this same program through another descriptor also counts. A file that cannot be opened
// for reading and writing is reported as used.
bool BaseUtiliseeAilleurs(const std::string& base) {
  const int fd = ::open(platform::VersChemin(base).c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return true;
  const bool verrouillee = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  // The lock was only a probe and is given back at once, so the answer describes this moment and
  // reserves nothing.
  if (!verrouillee) ::flock(fd, LOCK_UN);
  ::close(fd);
  return verrouillee;
}

// False means cancelled or refused, and f may then be partly filled. baseCourante is also an
// output: it becomes true when the base picked turns out to be the open one.
bool ChoisirFichiersArchive(ModeArchive mode, bool& baseCourante, FichiersArchive& f, const EnvironnementZip& env) {
  const std::string courante = env.BaseCourante ? env.BaseCourante() : std::string();
  const std::string dossier = Dossier(courante);
  const std::string filtreBases = Cle(env, "EcrZipFichiersTessaly") + " (*.SMP)|*.SMP";
  const std::string filtreArchives = Cle(env, "EcrZipFichiersArchives") + " (*.ZIP)|*.ZIP";
  // A missing dialog callback answers with an empty name, which the code below treats as a cancel.
  auto ouvrir = [&env](const DialogueFichier& d) { return env.Ouvrir ? env.Ouvrir(d) : std::string(); };
  auto enregistrer = [&env](const DialogueFichier& d) { return env.Enregistrer ? env.Enregistrer(d) : std::string(); };

  if (mode == ModeArchive::Recuperer) {
    f.Archive = ouvrir({Cle(env, "EcrZipChoixUneArchiveRecuperer"), filtreArchives, dossier, std::string()});
    if (f.Archive.empty()) return false;
    const std::string radical = f.Archive.size() > 4 ? f.Archive.substr(0, f.Archive.size() - 4) : std::string();
    // No dot is added before "smp": the translated text placed between the stem and these letters
    // has to supply it.
    f.Base = enregistrer({Cle(env, "EcrZipChoixRepDecompacterArchive"), filtreBases, dossier,
                          radical + Cle(env, "EcrZipArchive") + "smp"});
    if (f.Base.empty()) return false;
    // The open base is never written over; another existing base only once the user said so.
    if (MemeFichier(f.Base, courante)) {
      if (env.Message) env.Message(Cle(env, "EcrZipRecuperationBaseOuverte"), Cle(env, "EcrZipRecuperationImpossible"));
      return false;
    }
    // Without a Question callback an existing base is refused. After a yes it is not deleted here,
    // because ExtraireEntier replaces each file only once the new one is whole.
    return !Existe(f.Base) ||
           (env.Question &&
            env.Question(Formater(Cle(env, "EcrZipEstPresentSurDisqueDesirezEcraser"), NomSansDossier(f.Base))));
  }

  if (baseCourante) {
    f.Base = courante;
  } else {
    f.Base = ouvrir({Cle(env, "EcrZipChoixBaseArchiver"), filtreBases, dossier, std::string()});
    if (f.Base.empty()) return false;
    if (!courante.empty() && NomSansDossier(f.Base) == NomSansDossier(courante)) {
      // The caller passes this flag on to ExecuterArchive, which then leaves out the test for use
      // elsewhere. Declining the save does not cancel the archive; it holds the files as they are
      // on disk.
      baseCourante = true;
      if (env.BaseModifiee && env.BaseModifiee() && env.Question &&
          env.Question(Cle(env, "EcrZipDesirezEnregistrerBase")) && env.EnregistrerBase)
        env.EnregistrerBase();
    }
  }
  f.Archive = enregistrer({Cle(env, "EcrZipChoixRepertoire"), filtreArchives, dossier, NomArchiveProposee(f.Base)});
  if (f.Archive.empty()) return false;
  if (Existe(f.Archive)) {
    if (!env.Question ||
        !env.Question(Formater(Cle(env, "EcrZipEstPresentSurDisqueDesirezEcraser"), NomSansDossier(f.Archive))))
      return false;
    std::error_code e;
    // Unlike a base to recover, the old archive is deleted as soon as the user agrees.
    fs::remove(platform::VersChemin(f.Archive), e);
  }
  return true;
}

bool ExecuterArchive(const std::string& base, const std::string& archive, ModeArchive mode, bool baseCourante,
                     const EnvironnementZip& env) {
  // The table tags name the table files: without a loaded base the tables are registered first.
  const bool inscrire = !(env.BaseChargee && env.BaseChargee());
  if (inscrire && env.InscrireTables) env.InscrireTables();
  const bool ok = mode == ModeArchive::Archiver ? Archiver(base, archive, baseCourante, env) : Recuperer(base, archive, env);
  if (inscrire && env.LibererTables) env.LibererTables();
  return ok;
}

// The result tells whether the files were chosen, not whether the work succeeded; failures are
// told to the user by the steps themselves.
bool ArchiverOuRecupererBase(ModeArchive mode, bool baseCourante, const EnvironnementZip& env) {
  FichiersArchive fichiers;
  const bool choisi = ChoisirFichiersArchive(mode, baseCourante, fichiers, env);
  if (choisi) ExecuterArchive(fichiers.Base, fichiers.Archive, mode, baseCourante, env);
  return choisi;
}

TFicheZip::TFicheZip(QWidget* parent) : QDialog(parent) {
  // With CustomizeWindowHint and no other hint, the window has no close button. Being
  // application-modal, it also blocks input to the other windows while events are processed during
  // the work.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
  setWindowModality(Qt::ApplicationModal);
  Panel1 = new QLabel(platform::VersQString(controls::TexteCle("EcrZipCompactageEnCours")), this);
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  Panel1->setMinimumHeight(25);
  ProgressBar1 = new QProgressBar(this);
  // Equal bounds make Qt show a busy bar, until the first call to Avancer gives it a range.
  ProgressBar1->setRange(0, 0);
  ProgressBar1->setTextVisible(false);
  Image1 = new QLabel(this);
  Image1->setFixedSize(164, 103);
  // The waiting picture: an hourglass drawn in the window's colours.
  QPixmap image(164, 103);
  image.fill(palette().color(QPalette::Window));
  {
    // The painter lives in its own block, because it must have finished before the pixmap is
    // copied into the label.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 3));
    p.setBrush(QColor(255, 220, 120));
    QPolygon sablier;
    // The outline passes twice through (82, 51), which forms two triangles meeting at the neck.
    sablier << QPoint(57, 12) << QPoint(107, 12) << QPoint(82, 51) << QPoint(107, 91) << QPoint(57, 91)
            << QPoint(82, 51);
    p.drawPolygon(sablier);
  }
  Image1->setPixmap(image);
  auto* droite = new QVBoxLayout;
  droite->addWidget(Panel1);
  droite->addWidget(ProgressBar1);
  droite->addStretch(1);
  auto* tout = new QHBoxLayout(this);
  tout->addWidget(Image1);
  tout->addLayout(droite, 1);
  resize(420, 123);
}

void TFicheZip::Avancer() {
  // The number of files is not known beforehand: the bar grows with each one.
  if (ProgressBar1->maximum() == 0) ProgressBar1->setRange(0, 1);
  // The maximum doubles when the next value would reach it: at 3 of 4, 3 + 1 reaches 4, so the bar
  // goes to 4 of 8. It falls back at each doubling but keeps moving, whatever the number of files.
  if (ProgressBar1->value() + 1 >= ProgressBar1->maximum()) ProgressBar1->setMaximum(ProgressBar1->maximum() * 2);
  // A bar that has no value yet reads below zero; the lower bound makes the first step give 1.
  ProgressBar1->setValue(std::max(ProgressBar1->value(), 0) + 1);
}

namespace {

QString FiltreQt(const std::string& filtre) {
  // "text (*.SMP)|*.SMP|other (*.Tmp)|*.Tmp" → "text (*.SMP);;other (*.Tmp)": the shown texts
  // carry the patterns.
  const QStringList morceaux = platform::VersQString(filtre).split(QLatin1Char('|'));
  QStringList filtres;
  // Steps by two to keep the texts and pass over the bare patterns between them.
  for (int i = 0; i < morceaux.size(); i += 2) filtres << morceaux[i];
  return filtres.join(QStringLiteral(";;"));
}

std::string DialogueQt(const DialogueFichier& d, bool enregistrer) {
  QFileDialog dialogue(QApplication::activeWindow(), platform::VersQString(d.Titre),
                       platform::VersQString(d.Dossier), FiltreQt(d.Filtre));
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  dialogue.setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks its own question
  dialogue.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogue.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!d.Nom.empty()) dialogue.selectFile(platform::VersQString(d.Nom));
  // Cancelling returns an empty name, the sign that callers of Ouvrir and Enregistrer test for.
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return std::string();
  return platform::DepuisQString(dialogue.selectedFiles().first());
}

std::unique_ptr<TFicheZip> FicheZip;
// True only between a registration made here and its release, so tables created elsewhere are not
// closed by LibererTables.
bool TablesTemporaires = false;

}  // namespace

EnvironnementZip EnvironnementZipProgramme() {
  EnvironnementZip env;
  env.Traduire = [](const char* cle) { return controls::TexteCle(cle); };
  env.BaseChargee = [] { return shell::CrochetsPrincipal.BaseChargee(); };
  env.BaseCourante = [] {
    const bool chargee = shell::CrochetsPrincipal.BaseChargee();
    // Empty without a loaded base. The name is rebuilt with the base extension, and comparisons
    // with the open base use this form of it.
    return chargee && !NomFichierBase.empty() ? ChangerExtension(NomFichierBase, kExtensionBase) : std::string();
  };
  // The client keeps no unsaved state of a base outside its tables: it saves when asked.
  env.BaseModifiee = [] { return false; };
  env.EnregistrerBase = [] { SauvegarderBase(); };
  env.InscrireTables = [] {
    // Existing tables are left alone and the flag stays false, which turns the matching release
    // into a no-op.
    if (NombreTablesPersistantes() != 0) return;
    CreerToutesLesTables();
    InscrireToutesLesTables();
    TablesTemporaires = true;
  };
  env.LibererTables = [] {
    if (!TablesTemporaires) return;
    TablesTemporaires = false;
    FermerBaseTables();
  };
  env.Ouvrir = [](const DialogueFichier& d) { return DialogueQt(d, false); };
  env.Enregistrer = [](const DialogueFichier& d) { return DialogueQt(d, true); };
  env.Question = [](const std::string& texte) {
    // Any answer other than Yes counts as a refusal, so an overwrite needs an explicit agreement.
    return controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation,
                                   controls::mdbYes | controls::mdbNo) == controls::mrYes;
  };
  env.Message = [](const std::string& texte, const std::string& titre) {
    controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
  };
  env.MontrerProgression = [](const std::string& texte) {
    FicheZip = std::make_unique<TFicheZip>(QApplication::activeWindow());
    FicheZip->Panel1->setText(platform::VersQString(texte));
    FicheZip->show();
    // The work that follows runs without returning to the event loop, so the window has to be
    // painted now; AvancerProgression does the same after each step.
    QApplication::processEvents();
  };
  env.AvancerProgression = [] {
    if (!FicheZip) return;
    FicheZip->Avancer();
    QApplication::processEvents();
  };
  // Destroys the window, and does nothing when none is shown.
  env.MasquerProgression = [] { FicheZip.reset(); };
  return env;
}

}  // namespace velcor::echange
