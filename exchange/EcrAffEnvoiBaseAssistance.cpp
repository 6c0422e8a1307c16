/*
 * Collects what is needed to mail a base to support, checks it, zips the base into a private
 * folder and hands the archive to a mail function. The logic object owns the data in Infos; the
 * form holds a reference to it, fills its controls from it and writes them back before the closing
 * check. Initialiser has to run before the form is built, and Envoyer after the form closed with
 * OK. The outside work (texts, dialogs, messages, mail) goes through callbacks, most of which may
 * be unset. Two entry paths exist: one for the base already open, one installed as a hook of the
 * start window.
 */
#include "exchange/EcrAffEnvoiBaseAssistance.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

#include "controls/Patienc2.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/NetXi.h"
#include "exchange/ArchiveZip.h"
#include "foundation/KvPath.h"
#include "foundation/NetBases.h"
#include "session/FicheNetClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/NetUser.h"
#include "platform/core/Chemins.h"
#include "platform/core/TexteQt.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"
#include "shell/VersionProduit.h"

namespace velcor::echange {

namespace fs = std::filesystem;

namespace {

// The error_code overload keeps a failed lookup from throwing: an unreadable path simply counts as
// absent. A folder is refused too, since only a regular file can be sent.
bool FichierBaseExiste(const std::string& fichier) {
  std::error_code e;
  return !fichier.empty() && fs::is_regular_file(platform::VersChemin(fichier), e);
}

// Trims spaces and tabs at both ends and keeps those inside. For "  ab " the first kept index is 2
// and the last 3, so the length is 3 - 2 + 1 = 2. A text of blanks returns early, because there is
// no index to subtract.
std::string SansBlancsAutour(const std::string& texte) {
  const size_t debut = texte.find_first_not_of(" \t");
  if (debut == std::string::npos) return std::string();
  return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

}  // namespace

// Can be called again on a folder that already exists: the creation is skipped, but type, owner
// and rights are checked each time. A missing translator or an empty text gives false before the
// disk is touched.
bool PreparerDossierAssistance(const std::function<std::string(const char*)>& traduire) {
  const std::string dossier = traduire ? traduire("EcrAffEnvoiBaseAssitanceRepertoire") : std::string();
  if (dossier.empty()) return false;
  std::error_code e;
  // A path such as "/a/b/" has no file name, and its parent_path is "/a/b". The separator has to
  // go, because lstat on a path ending with one follows a link instead of describing the link
  // itself.
  fs::path chemin = platform::VersChemin(dossier);
  if (!chemin.has_filename()) chemin = chemin.parent_path();  // the separator it ends with
  // symlink_status does not follow links, so a link to nothing counts as present. No creation is
  // then tried, and the lstat test below refuses it.
  if (!fs::exists(fs::symlink_status(chemin, e))) {
    // Errors while making the parents are not read here: if a parent is missing, mkdir fails and
    // reports it. EEXIST is let through because the folder may have appeared since the test above,
    // and the checks that follow judge it like any other.
    fs::create_directories(chemin.parent_path(), e);
    // Made private from the start: no moment when another user may enter it.
    if (::mkdir(chemin.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // lstat describes the entry itself, so a link to a folder fails S_ISDIR. The owner is compared
  // with the effective user, the one under whom the files will be written.
  struct stat etat {};
  if (::lstat(chemin.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid()) return false;
  // 077 selects the rights of group and others. For 0755 the result is 055 and the folder is
  // brought back to 0700; for 0700 it is 0 and chmod is not called.
  if ((etat.st_mode & 077) != 0 && ::chmod(chemin.c_str(), 0700) != 0) return false;
  return true;
}

// With the cache folder "/home/u/.cache", the text "aide/" becomes "/home/u/.cache/aide/". The
// separator at the end is kept because callers append a file name directly. An empty result makes
// PreparerDossierAssistance return false.
std::string DossierAssistanceUtilisateur(const std::string& texte) {
  if (texte.empty() || texte.front() == '/') return texte;
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty()) return std::string();
  return platform::DepuisQString(cache) + "/" + texte;
}

TEnvoiBaseAssistance::TEnvoiBaseAssistance(EnvironnementEnvoi env) : env_(std::move(env)) {}

// Without a translator the key itself is shown, so a message still says something. This fallback
// does not suit the folder text, where a key would become a path.
std::string TEnvoiBaseAssistance::Texte(const char* cle) const {
  return env_.Zip.Traduire ? env_.Zip.Traduire(cle) : std::string(cle);
}

void TEnvoiBaseAssistance::Message(const std::string& texte, const std::string& titre) const {
  if (env_.Zip.Message) env_.Zip.Message(texte, titre);
}

// Replaces Infos as a whole, so anything typed earlier is lost; it belongs before the form, whose
// constructor reads Infos. The lambdas capture this and guard each unset callback with an empty
// value.
void TEnvoiBaseAssistance::Initialiser() {
  shell::SourcesEnvoiBase sources;
  sources.Traduire = [this](const char* cle) { return Texte(cle); };
  // The base offered is the copy of a base received from the server, in the support folder.
  sources.BaseChargee = [this] { return env_.BaseRecue && env_.BaseRecue(); };
  sources.NomFichierBaseOuverte = [this] {
    return NomSansDossier(env_.Zip.BaseCourante ? env_.Zip.BaseCourante() : std::string());
  };
  // The same existence test serves here, in SaisirBase and in VerifierFermeture, so the three
  // agree on what an existing base is.
  sources.FichierExiste = FichierBaseExiste;
  sources.NomEtablissement = [this] { return env_.NomEtablissement ? env_.NomEtablissement() : std::string(); };
  sources.VersionProduit = [this] { return env_.Version ? env_.Version() : reseau::TypeVersion{}; };
  Infos = shell::PreparerInfosEnvoiBase(sources);
  // The raw translator is passed, not Texte: with none set, the preparation fails instead of
  // creating a folder named after the key.
  if (!PreparerDossierAssistance(env_.Zip.Traduire)) Message(Texte("EcrMenusPbEcritureSurC"), std::string());
}

const char* TEnvoiBaseAssistance::CleCommentaire1() const {
  return env_.BaseRecue && env_.BaseRecue() ? "EcrAffEnvoiBaseAssistanceTSVaEnvoyer" : "EcrAffEnvoiBaseAssistanceORZVaEnvoyer";
}

// Besides the visibility of the controls, this answer decides whether Recueillir reads the file
// name and whether ControleDe may give it the focus.
bool TEnvoiBaseAssistance::ChoixBaseVisible() const { return !(env_.BaseRecue && env_.BaseRecue()); }

// On a refused name, Infos.FichierBase keeps its former value; the text in the control is left to
// the form. An empty name is refused like a missing file.
bool TEnvoiBaseAssistance::SaisirBase(const std::string& nom) {
  if (FichierBaseExiste(nom)) {
    Infos.FichierBase = nom;
    return true;
  }
  Message(Texte("EcrAffEnvoiBaseAssistanceVerifiezNom"), Texte("EcrAffEnvoiBaseAssistanceBaseInexistante"));
  return false;
}

bool TEnvoiBaseAssistance::Parcourir(const std::string& donne) {
  DialogueFichier d;
  d.Titre = Texte("EcrAffEnvoiBaseAssistanceBaseAEnvoyer");
  const std::string bases = Texte("EcrAffEnvoiBaseAssistanceBases");
  // Text and pattern alternate, separated by '|'. The Qt dialog of EcrZip shows the texts, so each
  // of them has to carry its pattern in parentheses.
  d.Filtre = bases + " TESSALY (*.SMP)|*.SMP|" + bases + " TESSALY (*.Tmp)|*.Tmp";
  if (!donne.empty()) {
    // Both kinds of separator are accepted. "/b/x.SMP" gives the folder "/b/", while "x.SMP" alone
    // gives an empty one; the name passed on is the whole text as typed.
    const size_t p = donne.find_last_of("\\/");
    d.Dossier = p == std::string::npos ? std::string() : donne.substr(0, p + 1);
    d.Nom = donne;
  }
  const std::string choisi = env_.Zip.Ouvrir ? env_.Zip.Ouvrir(d) : std::string();
  // An empty answer means cancelled, or no dialog available, and leaves the base as it was. A
  // chosen file is stored without a test here; VerifierFermeture makes it.
  if (choisi.empty()) return false;
  Infos.FichierBase = choisi;
  return true;
}

// Blank lines at the start or in the middle stay: "", "a", " ", "" becomes "", "a". A description
// of blanks alone ends as an empty list.
void TEnvoiBaseAssistance::SaisirDescription(std::vector<std::string> lignes) {
  // Blank lines at the end are not part of the description: a memo of blanks is no description.
  while (!lignes.empty() && SansBlancsAutour(lignes.back()).empty()) lignes.pop_back();
  Infos.Description = std::move(lignes);
}

// The stored number and the shown one differ: "01 23 45" is kept as "012345", and TelephoneAffiche
// pads it for the control. Reading the padded text back passes through here again, so the padding
// does not reach Infos.
void TEnvoiBaseAssistance::SaisirTelephone(const std::string& texte) { Infos.Telephone = shell::SupprimerBlancs(texte); }

std::string TEnvoiBaseAssistance::TelephoneAffiche() const { return shell::CompleterA12(Infos.Telephone); }

// Trims the stored fields first, so the check and the mail see the same values. The description
// and the telephone were already cleaned when they were stored.
TEnvoiBaseAssistance::Champ TEnvoiBaseAssistance::VerifierFermeture() {
  // A field of blanks is an empty field.
  Infos.NomEtablissement = SansBlancsAutour(Infos.NomEtablissement);
  Infos.NomExpediteur = SansBlancsAutour(Infos.NomExpediteur);
  Infos.Destinataire = SansBlancsAutour(Infos.Destinataire);
  Infos.NomContact = SansBlancsAutour(Infos.NomContact);
  const int code = shell::VerifierInfosEnvoiBase(Infos, FichierBaseExiste);
  // The table translates the check's code into a field and cannot be replaced by a cast. Code 6
  // stands for Destinataire, whose enumerator value is 7 because Contact sits before it; Contact
  // itself has no code, so it is not reported as missing.
  static constexpr Champ kChamps[] = {Champ::Aucun,         Champ::Base,       Champ::Description, Champ::Etablissement,
                                      Champ::Expediteur,    Champ::Telephone,  Champ::Destinataire};
  // Keeps the index within the table's seven entries. A code outside 1 to 6 lets the form close.
  if (code <= 0 || code > 6) return Champ::Aucun;
  Message(Texte(code == 1 ? "EcrAffEnvoiBaseAssistanceLaBaseDeDonnees" : "EcrAffEnvoiBaseAssistanceUnDesChamps"),
          Texte("EcrAffEnvoiBaseAssistanceEnvoiImpossible"));
  return kChamps[code];
}

// The folder text is joined to the name without adding a separator, so it must end with one.
// "/b/Lycee.SMP" gives that folder followed by "Lycee.zip", and the folder of the base plays no
// part.
std::string TEnvoiBaseAssistance::NomArchiveAssistance() const {
  // The support folder's copy is named after the base: a name that is not one gives none.
  const std::string nom = NomSansDossier(Infos.FichierBase);
  if (!TPath::NomSimple(nom)) return std::string();
  return Texte("EcrAffEnvoiBaseAssitanceRepertoire") + ChangerExtension(nom, ".zip");
}

// The steps depend on each other: save, name the archive, remove the old one, write the new one,
// then mail it. Each failure before the mail returns false at once, after a message. Expects Infos
// to have passed VerifierFermeture.
bool TEnvoiBaseAssistance::Envoyer() {
  const std::string ouverte = env_.Zip.BaseCourante ? env_.Zip.BaseCourante() : std::string();
  // The two paths must be equal character for character, and an empty one does not count as an
  // open base. The flag triggers the save and is also passed to the archive step, which then skips
  // its test for use elsewhere.
  const bool courante = !ouverte.empty() && ouverte == Infos.FichierBase;
  // The archive holds the open base's last state.
  if (courante && env_.Zip.EnregistrerBase) env_.Zip.EnregistrerBase();
  const std::string archive = NomArchiveAssistance();
  if (archive.empty()) {
    Message(Texte("EcrAffEnvoiBaseAssistanceVerifiezNom"), Texte("EcrAffEnvoiBaseAssistanceEnvoiImpossible"));
    return false;
  }
  std::error_code e;
  // Removing the earlier archive first prevents a failed run from leaving an old file that looks
  // like the new one. An archive that is not there is no error, and the code is not read.
  fs::remove(platform::VersChemin(archive), e);
  // No archive, no mail: the archive step told why.
  if (!ExecuterArchive(Infos.FichierBase, archive, ModeArchive::Archiver, courante, env_.Zip)) return false;
  // Set only once the archive is written, since the mail step takes the attachment from Infos.
  Infos.PieceJointe = archive;
  const std::string version = env_.TexteVersion ? env_.TexteVersion() : std::string();
  const bool envoye =
      shell::EnvoyerMailAssistance(Infos, version, [this](const char* cle) { return Texte(cle); }, env_.EnvoyerMail);
  if (envoye) {
    Message(Texte("EcrAffEnvoiBaseAssistanceVotreBaseDeDonnees"), Texte("EcrAffEnvoiBaseAssistanceEnvoireussi"));
  } else {
    // The failure text names the recipient and adds four translated lines, each after a CR LF.
    // This method deletes the archive on neither outcome.
    std::string texte = Texte("EcrAffEnvoiBaseAssistanceEmailPasEnvoyeA") + " " + Infos.Destinataire;
    for (const char* cle : {"EcrAffEnvoiBaseAssistanceEmailPasEnvoyeLigne1", "EcrAffEnvoiBaseAssistanceEmailPasEnvoyeLigne2",
                            "EcrAffEnvoiBaseAssistanceEmailPasEnvoyeLigne3", "EcrAffEnvoiBaseAssistanceEmailPasEnvoyeLigne4"})
      texte += "\r\n" + Texte(cle);
    Message(texte, Texte("EcrAffEnvoiBaseAssistanceEnvoiImpossible"));
  }
  return envoye;
}

// The form.

namespace {

QString Q(const std::string& texte) { return platform::VersQString(texte); }

}  // namespace

// Builds the controls, then the layouts, then the connections, and fills the fields last. The
// logic object is held by reference and must outlive the form.
TFicheEnvoieBaseAsssitance::TFicheEnvoieBaseAsssitance(TEnvoiBaseAssistance& logique, QWidget* parent)
    : controls::TFicheModale(parent), logique_(logique) {
  auto t = [this](const char* cle) { return Q(logique_.Texte(cle)); };
  setWindowTitle(t("EcrAffEnvoiBaseAssistanceTitre"));
  Commentaire1 = new QLabel(t(logique_.CleCommentaire1()), this);
  Commentaire1->setWordWrap(true);
  Commentaire2 = new QLabel(t("EcrAffEnvoiBaseAssistanceDecrivez"), this);
  Commentaire2->setWordWrap(true);
  LabelFichier = new QLabel(t("EcrAffEnvoiBaseAssistanceBaseAEnvoyer"), this);
  EditNomFichier = new QLineEdit(this);
  EditNomFichier->setMaxLength(200);
  BtnParcourir = new QPushButton(t("EcrAffEnvoiBaseAssistanceParcourir"), this);
  LabelDescription = new QLabel(t("EcrAffEnvoiBaseAssistanceDescription"), this);
  MemoDescription = new QPlainTextEdit(this);
  // Tab leaves the memo instead of being typed into it. Enter still makes a new line there, as the
  // memo is not among the fields given the event filter.
  MemoDescription->setTabChangesFocus(true);
  LabelNomEtablissement = new QLabel(t("EcrAffEnvoiBaseAssistanceNomEtablissement"), this);
  EditNomEtablissement = new QLineEdit(this);
  LabelNomExpediteur = new QLabel(t("EcrAffEnvoiBaseAssistanceNomExpediteur"), this);
  EditNomExpediteur = new QLineEdit(this);
  LabelTelephone = new QLabel(t("EcrAffEnvoiBaseAssistanceTelephone"), this);
  EditTelephone = new QLineEdit(this);
  RBDirect = new QRadioButton(t("EcrAffEnvoiBaseAssistanceDirect"), this);
  RBStandard = new QRadioButton(t("EcrAffEnvoiBaseAssistanceStandard"), this);
  LabelContact = new QLabel(t("EcrAffEnvoiBaseAssistanceContact"), this);
  EditContact = new QLineEdit(this);
  LabelMailDest = new QLabel(t("EcrAffEnvoiBaseAssistanceEMailDestinataire"), this);
  EditEmailDest = new QLineEdit(this);
  LabelObligatoire = new QLabel(t("EcrAffEnvoiBaseAssistanceLesChampsMarques"), this);
  BtnValider = new QPushButton(t("EcrAffEnvoiBaseAssistanceEnvoyer"), this);
  BtnAnnuler = new QPushButton(t("EcrAffEnvoiBaseAssistanceAnnuler"), this);
  for (QLineEdit* e : {EditNomEtablissement, EditNomExpediteur, EditContact, EditEmailDest}) e->setMaxLength(200);
  EditTelephone->setMaxLength(30);

  auto* grille = new QGridLayout;
  grille->setColumnStretch(1, 1);
  // The row number advances with the last control of each row, so a row can be added without
  // renumbering. Columns 2 and 3 matter for the telephone row: the number sits in column 1 and the
  // two choices after it.
  int ligne = 0;
  grille->addWidget(LabelFichier, ligne, 0);
  grille->addWidget(EditNomFichier, ligne, 1, 1, 2);
  grille->addWidget(BtnParcourir, ligne++, 3);
  grille->addWidget(LabelDescription, ligne, 0, Qt::AlignTop);
  grille->addWidget(MemoDescription, ligne++, 1, 1, 3);
  grille->addWidget(LabelNomEtablissement, ligne, 0);
  grille->addWidget(EditNomEtablissement, ligne++, 1, 1, 3);
  grille->addWidget(LabelNomExpediteur, ligne, 0);
  grille->addWidget(EditNomExpediteur, ligne++, 1, 1, 3);
  grille->addWidget(LabelTelephone, ligne, 0);
  grille->addWidget(EditTelephone, ligne, 1);
  grille->addWidget(RBDirect, ligne, 2);
  grille->addWidget(RBStandard, ligne++, 3);
  grille->addWidget(LabelContact, ligne, 0);
  grille->addWidget(EditContact, ligne++, 1, 1, 3);
  grille->addWidget(LabelMailDest, ligne, 0);
  grille->addWidget(EditEmailDest, ligne++, 1, 1, 3);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(LabelObligatoire, 1);
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnuler);
  auto* tout = new QVBoxLayout(this);
  tout->addWidget(Commentaire1);
  tout->addWidget(Commentaire2);
  tout->addLayout(grille, 1);
  tout->addLayout(boutons);

  // The three controls are hidden, not left out, so Actualiser can fill them without testing
  // pointers.
  const bool choix = logique_.ChoixBaseVisible();
  LabelFichier->setVisible(choix);
  EditNomFichier->setVisible(choix);
  BtnParcourir->setVisible(choix);

  // Both buttons go through the overridden done, where OK can still be refused.
  connect(BtnValider, &QPushButton::clicked, this, [this] { done(controls::mrOk); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  connect(BtnParcourir, &QPushButton::clicked, this, [this] { BtnParcourirClick(); });
  // This signal also comes when the focus merely leaves the field. After Enter accepted a name,
  // the event filter has already stored it, so the comparison finds it equal and the base is not
  // checked twice.
  connect(EditNomFichier, &QLineEdit::editingFinished, this, [this] {
    const std::string nom = platform::DepuisQString(EditNomFichier->text());
    // Leaving for Cancel checks nothing.
    if (nom == logique_.Infos.FichierBase || QApplication::focusWidget() == BtnAnnuler) return;
    if (logique_.SaisirBase(nom)) {
      MemoDescription->setFocus();
    } else {
      EditNomFichier->setFocus();
    }
  });
  // setText does not emit editingFinished, so showing the padded number again does not call this
  // handler back.
  connect(EditTelephone, &QLineEdit::editingFinished, this, [this] {
    logique_.SaisirTelephone(platform::DepuisQString(EditTelephone->text()));
    EditTelephone->setText(Q(logique_.TelephoneAffiche()));
  });
  // One connection covers both choices: the buttons share a parent and exclude each other, so
  // choosing Standard unchecks Direct and sends false here.
  connect(RBDirect, &QRadioButton::toggled, this, [this](bool coche) { logique_.SaisirLigneDirecte(coche); });
  for (QLineEdit* e : {EditNomFichier, EditNomEtablissement, EditNomExpediteur, EditTelephone, EditContact, EditEmailDest})
    e->installEventFilter(this);
  setMinimumSize(560, 520);
  Actualiser();
}

void TFicheEnvoieBaseAsssitance::Actualiser() {
  const shell::TypeInfosEnvoiBase& i = logique_.Infos;
  EditNomFichier->setText(Q(i.FichierBase));
  std::string memo;
  // The line break goes before each line but the first: "a", "b" gives "a\nb" with none at the
  // end. Recueillir splits on the same character and finds the same lines.
  for (size_t n = 0; n < i.Description.size(); ++n) memo += (n ? "\n" : "") + i.Description[n];
  MemoDescription->setPlainText(Q(memo));
  EditNomEtablissement->setText(Q(i.NomEtablissement));
  EditNomExpediteur->setText(Q(i.NomExpediteur));
  EditTelephone->setText(Q(logique_.TelephoneAffiche()));
  (i.GenreTelephone == 1 ? RBDirect : RBStandard)->setChecked(true);
  EditContact->setText(Q(i.NomContact));
  EditEmailDest->setText(Q(i.Destinataire));
}

// Reads every input again at OK, whatever the fields stored when they were left. The file name is
// assigned directly, without SaisirBase, so that a bad one gives a single message, from
// VerifierFermeture. When the choice is hidden, the base set by Initialiser stays.
void TFicheEnvoieBaseAsssitance::Recueillir() {
  shell::TypeInfosEnvoiBase& i = logique_.Infos;
  if (logique_.ChoixBaseVisible()) i.FichierBase = platform::DepuisQString(EditNomFichier->text());
  std::vector<std::string> lignes;
  // Splitting an empty memo yields one empty line, which SaisirDescription drops.
  for (const QString& l : MemoDescription->toPlainText().split(QLatin1Char('\n'))) lignes.push_back(platform::DepuisQString(l));
  logique_.SaisirDescription(std::move(lignes));
  logique_.SaisirEtablissement(platform::DepuisQString(EditNomEtablissement->text()));
  logique_.SaisirExpediteur(platform::DepuisQString(EditNomExpediteur->text()));
  logique_.SaisirTelephone(platform::DepuisQString(EditTelephone->text()));
  logique_.SaisirLigneDirecte(RBDirect->isChecked());
  logique_.SaisirContact(platform::DepuisQString(EditContact->text()));
  logique_.SaisirDestinataire(platform::DepuisQString(EditEmailDest->text()));
}

// Null means there is nothing to focus: no field is missing, or the base field is hidden. The
// message was already shown by then, so the caller just leaves the focus alone.
QWidget* TFicheEnvoieBaseAsssitance::ControleDe(TEnvoiBaseAssistance::Champ champ) const {
  using C = TEnvoiBaseAssistance::Champ;
  switch (champ) {
    case C::Base: return logique_.ChoixBaseVisible() ? EditNomFichier : nullptr;
    case C::Description: return MemoDescription;
    case C::Etablissement: return EditNomEtablissement;
    case C::Expediteur: return EditNomExpediteur;
    case C::Telephone: return EditTelephone;
    case C::Contact: return EditContact;
    case C::Destinataire: return EditEmailDest;
    case C::Aucun: break;
  }
  return nullptr;
}

// Returning without calling the base class keeps the dialog open with the missing field focused. A
// result other than OK closes without reading the controls or checking anything.
void TFicheEnvoieBaseAsssitance::done(int r) {
  if (r == controls::mrOk) {
    Recueillir();
    const TEnvoiBaseAssistance::Champ champ = logique_.VerifierFermeture();
    if (champ != TEnvoiBaseAssistance::Champ::Aucun) {
      if (QWidget* w = ControleDe(champ)) w->setFocus();
      return;
    }
  }
  controls::TFicheModale::done(r);
}

// Both Enter keys are consumed in the watched fields, even when the focus does not move. Otherwise
// the dialog would also receive the key and could press its default button.
bool TFicheEnvoieBaseAsssitance::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      // Enter leaves a field for the next one, in the order of the form.
      QWidget* suivant = nullptr;
      if (objet == EditNomFichier) {
        const std::string nom = platform::DepuisQString(EditNomFichier->text());
        // Enter checks the name even when it has not changed. A refused one leaves no next field,
        // so the focus stays where it is.
        if (logique_.SaisirBase(nom)) suivant = MemoDescription;
      } else if (objet == EditNomEtablissement) {
        suivant = EditNomExpediteur;
      } else if (objet == EditNomExpediteur) {
        suivant = EditTelephone;
      } else if (objet == EditTelephone) {
        suivant = EditContact;
      } else if (objet == EditContact) {
        suivant = EditEmailDest;
      } else if (objet == EditEmailDest) {
        // The last field gives the focus to the send button without pressing it.
        suivant = BtnValider;
      }
      if (suivant) suivant->setFocus();
      return true;
    }
  }
  return controls::TFicheModale::eventFilter(objet, evenement);
}

void TFicheEnvoieBaseAsssitance::BtnParcourirClick() {
  if (logique_.Parcourir(platform::DepuisQString(EditNomFichier->text())))
    EditNomFichier->setText(Q(logique_.Infos.FichierBase));
  // The focus goes to the memo whether a file was chosen or the dialog was cancelled.
  MemoDescription->setFocus();
}

// The inner block destroys the form before the sending starts, so it is gone while the progress
// and result messages show. The logic is declared outside it because the form refers to it and
// Envoyer still needs its data.
bool DemanderEnvoiBaseAssistance(const EnvironnementEnvoi& env, QWidget* parent) {
  TEnvoiBaseAssistance logique(env);
  logique.Initialiser();
  int resultat = controls::mrCancel;
  {
    TFicheEnvoieBaseAsssitance fiche(logique, parent);
    resultat = fiche.exec();
  }
  return resultat == controls::mrOk && logique.Envoyer();
}

EnvironnementEnvoi EnvironnementEnvoiProgramme(shell::EnvoyeurMailHtml envoyerMail) {
  EnvironnementEnvoi env;
  env.Zip = EnvironnementZipProgramme();
  // The capture copies the former translator before the assignment replaces it, so the wrapper
  // does not call itself. Only the folder key is changed, and every user of env.Zip.Traduire
  // therefore gets the same folder.
  env.Zip.Traduire = [traduire = env.Zip.Traduire](const char* cle) {
    const std::string texte = traduire(cle);
    // string_view compares the characters; comparing the two pointers would depend on where each
    // literal is stored.
    return std::string_view(cle) == "EcrAffEnvoiBaseAssitanceRepertoire" ? DossierAssistanceUtilisateur(texte) : texte;
  };
  env.BaseRecue = [] { return BaseRecue(); };
  env.NomEtablissement = [] { return Reglages.NomEtablissement; };
  env.Version = [] {
    const TypeVersion v = shell::VersionProduit();
    return reseau::TypeVersion{v.Produit, v.Majeure, v.Mineure, v.Release, v.Build};
  };
  env.TexteVersion = [] {
    std::string texte;
    shell::FormaterVersion(shell::VersionProduit(), 4, true, true, shell::GenreProduitDefaut, texte);
    return texte;
  };
  env.EnvoyerMail = std::move(envoyerMail);
  return env;
}

// The folder comes first because the copy is written into it. A false answer may mean that no form
// was shown at all.
bool EnvoyerBaseCouranteAssistance(const EnvironnementEnvoi& env, const CopieBaseRecue& copier,
                                   const std::function<bool(const EnvironnementEnvoi&)>& demander) {
  const auto message = [&env](const char* cle) {
    if (env.Zip.Message) env.Zip.Message(env.Zip.Traduire ? env.Zip.Traduire(cle) : std::string(cle), std::string());
  };
  if (!PreparerDossierAssistance(env.Zip.Traduire)) {
    message("EcrMenusPbEcritureSurC");
    return false;
  }
  if (env.BaseRecue && env.BaseRecue()) {
    // The form sends the copy of the received base that waits in the support folder.
    const std::string ouverte = NomSansDossier(env.Zip.BaseCourante ? env.Zip.BaseCourante() : std::string());
    const std::string dossier = env.Zip.Traduire ? env.Zip.Traduire("EcrAffEnvoiBaseAssitanceRepertoire") : std::string();
    // The copy takes the open base's file name in the support folder: "/b/Lycee.SMP" becomes the
    // folder followed by "Lycee.SMP". A name that is not a simple one, or no copier, stops before
    // the form.
    if (!TPath::NomSimple(ouverte) || !copier || !copier(dossier + ouverte)) return false;
  }
  return demander && demander(env);
}

CopieBaseRecue CopieBaseRecueProgramme() {
  return [](const std::string& copie) {
    reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    if (module == nullptr) return false;
    // The work refers to copie by reference, so it has to be finished when ExecuterAvecPatience
    // returns. The existence test after it relies on the same order.
    controls::ExecuterAvecPatience(controls::TexteCle("EcrMenusCopieDeLaBase"), [module, &copie] {
      module->CopierBase(copie, false, controls::TexteCle("EcrMenusEnvoiAssisntace"),
                         controls::TexteCle("EcrMenusEspaceDisqueInsuffisant"));
    });
    // The copy told its own failure (no room left, a base in the way).
    return FichierBaseExiste(copie);
  };
}

// The mail function is captured by value, since the hook is called long after this function has
// returned. The environment is built anew at each opening.
void InstallerEnvoiBaseAssistance(shell::EnvoyeurMailHtml envoyerMail) {
  ecrans::OuvrirEnvoiBaseAssistance = [envoyerMail] {
    // Before any connection: a potential administrator's password first.
    if (!reseau::ConfirmerMotDePasse(reseau::CodeUtilisateurConnecte, 2)) return;
    EnvironnementEnvoi env = EnvironnementEnvoiProgramme(envoyerMail);
    // Here a folder that cannot be prepared prevents the form, whereas Initialiser only reports
    // it. The result of the sending is not used, because Envoyer tells the user the outcome
    // itself.
    if (!PreparerDossierAssistance(env.Zip.Traduire)) {
      controls::OrzMessageDlg(true, controls::TexteCle("EcrMenusPbEcritureSurC"), std::string(),
                              controls::GM_Information, controls::mdbOk);
      return;
    }
    DemanderEnvoiBaseAssistance(env, ecrans::EcranClientNouveau);
  };
}

}  // namespace velcor::echange
