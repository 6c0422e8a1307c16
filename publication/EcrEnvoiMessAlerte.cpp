/*
 * Keeps one mail dialog alive and drives it through two callbacks handed to the course sheet. The
 * first refills the recipients for the displayed course and answers whether there are any; the
 * second gives up with a message when nobody has an address, else sets up the dialog and runs it
 * modally. The second works on what the first left in Mail, so preparing must come before opening.
 * Each send button then goes through the same path: subject and body are put into Mail, one or
 * both kinds are sent under the wait window, and a result message ends the operation.
 */
#include "publication/EcrEnvoiMessAlerte.h"

#include <QHideEvent>

#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "publication/EcrEnvoiMail.h"
#include "screens/courses/EcrFicheCours.h"

namespace velcor::publication {

namespace {

// Null until the course sheet first asks for a preparation; the same dialog then serves every
// course, so anything that depends on the course has to be reset at each use.
std::unique_ptr<TFicheEnvoiMessAlerte> ficheAlerte;

std::string TAlerte(const char* cle) { return TraduireCle(cle); }
QString QAlerte(const std::string& t) { return platform::VersQString(t); }

// Scans the whole relation table, since students are found only by comparing each relation's
// resource. Record numbers start at 1 and the highest is included; empty slots come back null and
// are skipped. The loop does not filter duplicates: a student tied to a class and to one of its TD
// is handed to Mail once for each.
void AjouterElevesDeLaRessource(uint32_t ressource, TMailAEnvoyer& mail) {
  if (TableRelationsEleves == nullptr) return;
  const uint32_t haut = XiPlusHautNumero(TableRelationsEleves);
  for (uint32_t n = 1; n <= haut; ++n)
    if (const auto* r = static_cast<const TypeRelationRessourceEleve*>(XiEnregistrement(TableRelationsEleves, n));
        r != nullptr && r->Ressource == ressource)
      mail.AjouterEtudiant(r->Eleve);
}

}  // namespace

// For 3 mails out of 5 with some refused, the default case gives the problem title and keeps the
// line ending in " : 3 / 5".
void MessageAlerte(uint8_t resultat, int32_t envoyes, int32_t total, bool enseignants, std::string& titre,
                   std::string& ligne) {
  // Built before the switch because it suits most results; the unusable account and the lack of
  // recipients replace it, as a count would explain nothing there.
  ligne = TAlerte(enseignants ? "EcrEnvoiMessAlerteEnseignants" : "EcrEnvoiMessAlerteEtudiants") + " : " +
          std::to_string(envoyes) + " / " + std::to_string(total);
  switch (resultat) {
    case kEnvoiFait: titre = TAlerte("EcrEnvoiMessAlerteMessageEnvoye"); break;
    case kEnvoiCompteInutilisable:
      titre = TAlerte("EcrEnvoiMessAlerteProblemeParametres");
      ligne = TAlerte("EcrEnvoiMessAlerteVerifierParametres");
      break;
    case kEnvoiAucunDestinataire:
      titre = TAlerte("EcrEnvoiMessAlerteProblemeEnvoi");
      ligne = TAlerte("SupMailAucunDestinataireAvecAdresse");
      break;
    default: titre = TAlerte("EcrEnvoiMessAlerteProblemeEnvoi"); break;
  }
}

TFicheEnvoiMessAlerte::TFicheEnvoiMessAlerte() {
  setObjectName(QStringLiteral("FicheEnvoiMessAlerte"));
  setWindowTitle(QAlerte(TAlerte("EcrEnvoiMessAlerteEnvoiMessageArlerte")));
  // The full height, with the close button on its own row. Preparer takes 30 off it when that
  // button moves up beside a single send button.
  hauteur_ = 400;
  setFixedSize(560, hauteur_);
  LabelTitre = new QLabel(QAlerte(" " + TAlerte("EcrEnvoiMessAlerteDestineAuxPersonnes")), this);
  LabelTitre->setGeometry(10, 8, 540, 20);
  LabelObjet = new QLabel(QAlerte(TAlerte("EcrEnvoiMessAlerteObjet")), this);
  LabelObjet->setGeometry(10, 36, 80, 20);
  EditObjet = new QLineEdit(this);
  EditObjet->setObjectName(QStringLiteral("EditObjet"));
  EditObjet->setGeometry(90, 34, 460, 22);
  MemoCorpsMessage = new QPlainTextEdit(this);
  MemoCorpsMessage->setObjectName(QStringLiteral("MemoCorpsMessage"));
  MemoCorpsMessage->setGeometry(10, 64, 540, 230);
  CheckBoxFermerFenetre = new QCheckBox(QAlerte(TAlerte("EcrEnvoiMessAlerteFermerFenetre")), this);
  CheckBoxFermerFenetre->setObjectName(QStringLiteral("CheckBoxFermerFenetre"));
  CheckBoxFermerFenetre->setGeometry(10, 300, 540, 20);
  // The clicked signal comes from the user only, so the setChecked call in Preparer does not write
  // the setting back to the configuration.
  connect(CheckBoxFermerFenetre, &QCheckBox::clicked, this, [this] { FixerFermerApresEnvoiConfiguration(CheckBoxFermerFenetre->isChecked()); });
  const auto bouton = [this](const char* nom, int x, int y, int largeur) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(x, y, largeur, 26);
    return b;
  };
  // The three send buttons share one row, from x = 10 to 550. The teachers' button is never moved
  // afterwards: Preparer uses its position as the reference for the layouts with one button.
  ButtonEnvoyerEleve = bouton("ButtonEnvoyerEleve", 10, 330, 175);
  ButtonEnvoyerProfesseur = bouton("ButtonEnvoyerProfesseur", 192, 330, 175);
  ButtonEnvoyerProfesseurEleve = bouton("ButtonEnvoyerProfesseurEleve", 374, 330, 176);
  ButtonFermer = bouton("ButtonFermer", 450, 364, 100);
  ButtonFermer->setText(QAlerte(TAlerte("EcrEnvoiMessAlerteFermer")));
  connect(ButtonEnvoyerEleve, &QPushButton::clicked, this, [this] { EnvoyerAuxEtudiants(); });
  connect(ButtonEnvoyerProfesseur, &QPushButton::clicked, this, [this] { EnvoyerAuxEnseignants(); });
  connect(ButtonEnvoyerProfesseurEleve, &QPushButton::clicked, this, [this] { EnvoyerAuxDeux(); });
  connect(ButtonFermer, &QPushButton::clicked, this, &QDialog::reject);
}

// Mail is emptied first, otherwise the people of the course shown before would also be written to.
// Teachers are added directly, while a class, TD or option is expanded into its students, and only
// when students are managed.
void TFicheEnvoiMessAlerte::RemplirDestinataires(TNoeudRessource* premier, const TypeDomaineHebdomadaire& periode) {
  Mail.ViderDestinataires();
  const bool eleves = GestionParEleves();
  ParcourirRessourcesDescription(premier, [this, &periode, eleves](TNoeudRessource*& noeud) {
    // A node whose weeks lie outside the active period concerns nobody now.
    if (noeud->Ressource == 0 || (noeud->SemainesCours & periode).EstVide()) return false;
    if (noeud->Genre == kGenreNoeudEnseignant) Mail.AjouterEnseignant(noeud->Ressource);
    else if (eleves && (noeud->Genre == kGenreNoeudClasse || noeud->Genre == kGenreNoeudTD || noeud->Genre == kGenreNoeudOption))
      AjouterElevesDeLaRessource(noeud->Ressource, Mail);
    return false;
  });
}

// Counts people whether or not they have an address, so the command can be available and opening
// still end with the no-address message, which depends on DestinataireValideDisponible.
bool TFicheEnvoiMessAlerte::EstActivable() const {
  return Mail.NombreEnseignants() > 0 || (GestionParEleves() && Mail.NombreEtudiants() > 0);
}

bool TFicheEnvoiMessAlerte::DestinataireValideDisponible() const {
  return Mail.AEnseignantAvecAdresse() || Mail.AEtudiantAvecAdresse();
}

// Chooses among three layouts: teachers alone, both kinds, students alone. It reads the recipients
// already in Mail, so RemplirDestinataires must have run for the current course.
void TFicheEnvoiMessAlerte::Preparer() {
  std::string objet, texte;
  LireMessageMemorise(objet, texte);
  EditObjet->setText(QAlerte(objet));
  MemoCorpsMessage->setPlainText(QAlerte(texte));
  CheckBoxFermerFenetre->setChecked(FermerApresEnvoiConfiguration());
  const bool etudiants = GestionParEleves() && Mail.NombreEtudiants() > 0;
  // The dialog is reused, so the height and the close button return to their full layout before a
  // branch may shrink them again.
  setFixedHeight(hauteur_);
  ButtonFermer->move(450, 364);
  if (!etudiants) {
    // The teachers alone.
    ButtonEnvoyerProfesseur->setText(QAlerte(TAlerte("EcrEnvoiMessAlerteEnvoyerAuxEnseignants")));
    // No address test is needed: the window opens only if somebody has an address, and with no
    // student listed that can only be a teacher.
    ButtonEnvoyerProfesseur->setEnabled(true);
    ButtonEnvoyerProfesseur->show();
    for (QPushButton* b : {ButtonEnvoyerEleve, ButtonEnvoyerProfesseurEleve}) {
      b->hide();
      b->setEnabled(false);
    }
    // With the teachers' button at 192 and a close button 100 wide, this gives x = 192 - 10 - 100
    // = 82.
    ButtonFermer->move(ButtonEnvoyerProfesseur->x() - 10 - ButtonFermer->width(), 330);
    setFixedHeight(hauteur_ - 30);
  } else if (Mail.NombreEnseignants() > 0) {
    // Each kind needs one address for its own button, and the common button needs both. A disabled
    // button's caption says that nobody of that kind has an address.
    const bool avecEleves = Mail.AEtudiantAvecAdresse(), avecProfesseurs = Mail.AEnseignantAvecAdresse();
    ButtonEnvoyerEleve->setText(QAlerte(TAlerte(avecEleves ? "EcrEnvoiMessAlerteEnvoyerAuxEtudiant" : "EcrEnvoiMessAlerteAucunEleveAvecEmail")));
    ButtonEnvoyerEleve->setEnabled(avecEleves);
    ButtonEnvoyerProfesseur->setText(
        QAlerte(TAlerte(avecProfesseurs ? "EcrEnvoiMessAlerteEnvoyerAuxEnseignants" : "EcrEnvoiMessAlerteAucunEnseignantAvecEmail")));
    ButtonEnvoyerProfesseur->setEnabled(avecProfesseurs);
    ButtonEnvoyerProfesseurEleve->setText(QAlerte(TAlerte("EcrEnvoiMessAlerteEnvoyerEnseignantsEtudiants")));
    ButtonEnvoyerProfesseurEleve->setEnabled(avecEleves && avecProfesseurs);
    // An earlier course may have hidden some of these buttons, and the layout for students alone
    // moves the students' button, hence the show calls and the move back to x = 10.
    for (QPushButton* b : {ButtonEnvoyerEleve, ButtonEnvoyerProfesseur, ButtonEnvoyerProfesseurEleve}) b->show();
    ButtonEnvoyerEleve->move(10, 330);
  } else {
    // The students alone, in the teachers' button's place.
    ButtonEnvoyerEleve->setText(QAlerte(TAlerte("EcrEnvoiMessAlerteEnvoyerAuxEtudiant")));
    ButtonEnvoyerEleve->setEnabled(true);
    ButtonEnvoyerEleve->show();
    // Must come before the close button is placed, since that position is computed from this
    // button's new x.
    ButtonEnvoyerEleve->move(ButtonEnvoyerProfesseur->pos());
    for (QPushButton* b : {ButtonEnvoyerProfesseur, ButtonEnvoyerProfesseurEleve}) {
      b->hide();
      b->setEnabled(false);
    }
    ButtonFermer->move(ButtonEnvoyerEleve->x() - 10 - ButtonFermer->width(), 330);
    setFixedHeight(hauteur_ - 30);
  }
}

// Copies the fields into Mail, then asks about an empty subject. On false the senders return at
// once: nothing is sent and the window stays open with its text.
bool TFicheEnvoiMessAlerte::Commencer() {
  Mail.Objet = platform::DepuisQString(EditObjet->text());
  std::vector<std::string> corps;
  // Empty lines are kept: "a", a blank line and "b" give three entries, and an empty memo gives
  // one empty entry.
  for (const QString& l : MemoCorpsMessage->toPlainText().split(QLatin1Char('\n'))) corps.push_back(platform::DepuisQString(l));
  Mail.SetCorps(corps);
  return ConfirmerEnvoiSansObjet(Mail.Objet);
}

// The message is shown first, then the window closes if the box is ticked, whatever the result
// was.
void TFicheEnvoiMessAlerte::Terminer(const std::string& titre, const std::string& texte) {
  controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
  if (CheckBoxFermerFenetre->isChecked()) reject();
}

// Shared by the three send commands. The total passed to the message is the number of people
// listed, including those without an address, so 3 mails for 5 teachers reads 3 / 5.
uint8_t TFicheEnvoiMessAlerte::EnvoyerAuGenre(bool enseignants, std::string& titre, std::string& ligne) {
  uint8_t resultat = kEnvoiFait;
  int32_t n = 0;
  controls::ExecuterAvecPatience(TAlerte(enseignants ? "EcrEnvoiMessAlerteMailProfesseur" : "EcrEnvoiMessAlerteMailEtudiant"), [&] {
    resultat = Mail.Envoyer(enseignants ? kGenreDestinatairesEnseignants : kGenreDestinatairesEtudiants, n);
  });
  MessageAlerte(resultat, n, enseignants ? Mail.NombreEnseignants() : Mail.NombreEtudiants(), enseignants, titre, ligne);
  return resultat;
}

void TFicheEnvoiMessAlerte::EnvoyerAuxEtudiants() {
  if (!Commencer()) return;
  std::string titre, ligne;
  EnvoyerAuGenre(false, titre, ligne);
  Terminer(titre, ligne);
}

void TFicheEnvoiMessAlerte::EnvoyerAuxEnseignants() {
  if (!Commencer()) return;
  std::string titre, ligne;
  const uint8_t resultat = EnvoyerAuGenre(true, titre, ligne);
  Terminer(titre, ligne + (resultat == kEnvoiCompteInutilisable ? "" : "\r\n"));
}

// Merges two sendings into one message. The teachers' title stands unless the students' sending
// fails for a reason other than having no recipient.
void TFicheEnvoiMessAlerte::EnvoyerAuxDeux() {
  if (!Commencer()) return;
  std::string titre, lignes;
  // Only an unusable account keeps the students from their mail.
  if (EnvoyerAuGenre(true, titre, lignes) == kEnvoiCompteInutilisable) {
    Terminer(titre, lignes);
    return;
  }
  // With no teacher listed, the teachers' line has nothing to tell and is dropped; otherwise a
  // line break separates it from the students' line.
  if (Mail.NombreEnseignants() == 0) lignes.clear();
  else lignes += "\r\n";
  std::string titreEleves, ligneEleves;
  const uint8_t resultatEleves = EnvoyerAuGenre(false, titreEleves, ligneEleves);
  // The students' line is left out only when no student is listed and the result says there was no
  // recipient. Listed students without any address still get their line.
  if (Mail.NombreEtudiants() > 0 || resultatEleves != kEnvoiAucunDestinataire) lignes += ligneEleves;
  if (resultatEleves != kEnvoiFait && resultatEleves != kEnvoiAucunDestinataire) titre = titreEleves;
  Terminer(titre, lignes);
}

// Runs however the window is closed, so subject and text are remembered even when nothing was
// sent; Preparer reads them back at the next opening.
void TFicheEnvoiMessAlerte::hideEvent(QHideEvent* e) {
  EcrireMessageMemorise(platform::DepuisQString(EditObjet->text()), platform::DepuisQString(MemoCorpsMessage->toPlainText()));
  QDialog::hideEvent(e);
}

TFicheEnvoiMessAlerte* FicheEnvoiMessAlerte() { return ficheAlerte.get(); }

void InstallerMessageAlerte() {
  // Without a course the recipients are emptied too, so that a later opening cannot write to the
  // previous course's people.
  ecrans::ServicesFicheCours.PreparerMessageAlerte = [](const TDescriptionCours* description) {
    if (!ficheAlerte) ficheAlerte = std::make_unique<TFicheEnvoiMessAlerte>();
    if (description == nullptr) {
      ficheAlerte->Mail.ViderDestinataires();
      return false;
    }
    ficheAlerte->RemplirDestinataires(description->PremierNoeud, description->SemainesFiltre);
    return ficheAlerte->EstActivable();
  };
  // Does nothing before a first preparation. The address test comes before Preparer, whose layouts
  // for a single kind rely on it to enable their button.
  ecrans::ServicesFicheCours.OuvrirMessageAlerte = [] {
    if (!ficheAlerte) return;
    if (!ficheAlerte->DestinataireValideDisponible()) {
      controls::OrzMessageDlg(true, TAlerte("SupMailAucunDestinataireAvecAdresse"), "", controls::GM_Information, controls::mdbOk);
      return;
    }
    ficheAlerte->Preparer();
    ficheAlerte->exec();
  };
}

}  // namespace velcor::publication
