/*
 * Offers a mail to the teachers or students shown in the data area, from the menu test to the
 * result message, and also installs the command that recolours the selected subjects. The
 * displayed kind and mode give an audience: 1 teachers, 2 students, 3 groupings, 4 classes.
 * PreparerEnvoiMail fills recipient lists for that audience under fixed indexes: 0 selected, 1
 * extracted, 2 everything visible, and 3 the students panel for audiences 3 and 4. The dialog's
 * buttons only change which index is current, and the send button turns that list into a mail.
 * Audience, lists and counts must be in place before TFicheEnvoiMail::Preparer runs, since
 * captions and enabled buttons are worked out there once.
 */
#include "publication/EcrEnvoiMail.h"

#include <QEvent>

#include "controls/FichePanelORZMessage.h"
#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Eleves.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/students/EcrAffEleves.h"
#include "screens/students/EcrLstSelectionEleves.h"
#include "screens/students/ElevesAffiches.h"
#include "shell/CommandesMenus.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::publication {

namespace {

std::string TEnvoiMail(const char* cle) { return TraduireCle(cle); }
QString QEnvoiMail(const std::string& t) { return platform::VersQString(t); }

std::vector<uint32_t> SelectionDuGenre(shell::TypeGenreDonnees genre) {
  const EnsembleCardinaux& e = shell::ZoneDonnees.Emplacements[genre].ElementsMemorises;
  // A selection that was never filled has a null Valeurs and gives an empty vector. Otherwise
  // Nombre values are copied, so callers can loop without holding on to the data area's own array.
  return e.Valeurs != nullptr ? std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre) : std::vector<uint32_t>{};
}

// The resources of a kind in the lists' order: mode 2 the visible extracted rows, 1 every visible
// row. The cursors are kept.
std::vector<uint32_t> RessourcesDuGenre(int32_t genre, int32_t mode) {
  std::vector<uint32_t> r;
  if (TableRelationsRessources == nullptr) return r;
  // AllerARelationDeRang moves the cursor of TableRelationsRessources and the loop reads Premiere
  // from the row it lands on. The position is therefore saved here and must be restored on the way
  // out, or the list on screen would lose its current row.
  XiSauverPosition(TableRelationsRessources);
  const int32_t n = NombreRessourcesDuGenre(genre, mode);
  // Ranks run from 1 to n inclusive. A rank that cannot be reached is skipped, so the result may
  // be shorter than n.
  for (int32_t rang = 1; rang <= n; ++rang)
    if (AllerARelationDeRang(genre, mode, rang)) r.push_back(TableRelationsRessources->Premiere);
  XiRestaurerPosition(TableRelationsRessources);
  return r;
}

// The resources of the rows selected in a resource list, whose selection holds their relations (a
// component row stands for its component), each once.
std::vector<uint32_t> RessourcesSelectionnees(shell::TypeGenreDonnees genre) {
  return ecrans::RessourcesDesRelations(shell::ZoneDonnees.Emplacements[genre].ElementsMemorises);
}

// Gives a pointer to the record itself, or null when the table is not open or the number has no
// record. The callers test for null before reading Genre.
const TypeRessource* Ressource(uint32_t n) {
  return TableRessources != nullptr ? static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n)) : nullptr;
}

// The visible students of a class, TD or option.
void AjouterElevesDeRessource(uint32_t ressource, TListeDestinataireMail& liste) {
  if (TableRelationsEleves == nullptr || TableEleves == nullptr) return;
  const uint32_t haut = XiPlusHautNumero(TableRelationsEleves);
  // Walks every record number up to the highest one used, so numbers without a record come back
  // null and are passed over. The table's cursor is not used. Nothing here filters repeats: a
  // student linked to two components reaches Ajouter once for each link.
  for (uint32_t n = 1; n <= haut; ++n) {
    const auto* r = static_cast<const TypeRelationRessourceEleve*>(XiEnregistrement(TableRelationsEleves, n));
    if (r == nullptr || r->Ressource != ressource) continue;
    const auto* e = static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, r->Eleve));
    if (e != nullptr && e->Visible != 0) liste.Ajouter(r->Eleve);
  }
}

// The students of a grouping's components, or of a class, TD or option itself.
void AjouterElevesDeLigne(uint32_t ressource, TListeDestinataireMail& liste) {
  const TypeRessource* r = Ressource(ressource);
  if (r == nullptr) return;
  // Only a grouping needs expanding. A class, TD or option has its students linked to it directly,
  // so it goes straight to the scan of the relations.
  if (r->Genre != kGenreGroupe) {
    AjouterElevesDeRessource(ressource, liste);
    return;
  }
  // The callback captures nothing and gets its context through a void pointer, so the target list
  // travels in this small structure. It lives on the stack and is valid only during the walk.
  struct Collecte {
    TListeDestinataireMail* Liste;
  } collecte{&liste};
  // The walk makes each component in turn the current record of TableRessources, which is where
  // the callback reads its number. Saving and restoring the position hides that movement from the
  // caller.
  XiSauverPosition(TableRessources);
  ParcourirComposantesDuGroupe(
      ressource,
      [](void* d) {
        AjouterElevesDeRessource(XiNumeroCourant(TableRessources), *static_cast<Collecte*>(d)->Liste);
        return false;
      },
      &collecte);
  XiRestaurerPosition(TableRessources);
}

// Adds one to the counter of the resource's kind. A null record or another kind leaves the counts
// unchanged.
void CompterGenre(const TypeRessource* r, CompteEnsembleMail& c) {
  if (r == nullptr) return;
  if (r->Genre == kGenreGroupe) ++c.Regroupements;
  else if (r->Genre == kGenreClasse) ++c.Diplomes;
  else if (r->Genre == kGenreTD) ++c.TD;
  else if (r->Genre == kGenreOption) ++c.Options;
}

// The students visible to the user; with `extraits`, only those the extraction marks.
void AjouterElevesVisibles(bool extraits, TListeDestinataireMail& liste) {
  if (TableEleves == nullptr) return;
  const uint32_t haut = XiPlusHautNumero(TableEleves);
  for (uint32_t n = 1; n <= haut; ++n) {
    const auto* e = static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, n));
    // The extraction mark counts only on top of visibility, so the extracted students are always a
    // subset of the visible ones. A marked but hidden student receives nothing.
    if (e != nullptr && e->Visible != 0 && (!extraits || e->Marque != 0)) liste.Ajouter(n);
  }
}

uint8_t ModeDuGenre(shell::TypeGenreDonnees genre) {
  const int32_t page = shell::PageDuGenre(genre);
  // Both a kind without a page and a page without a mode callback give 0. No range in
  // AudienceAffichee contains 0, so the mail is simply not offered there.
  if (page < 0) return 0;
  const shell::HotePageDonnees hote = shell::CrochetsZone.Hotes[static_cast<size_t>(page)]();
  return hote.ModeCourant ? hote.ModeCourant() : 0;
}

// The audience of what the data area shows, 0 when the mail is not offered there.
uint8_t AudienceAffichee() {
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  const uint8_t m = ModeDuGenre(genre);
  const auto dans = [m](std::initializer_list<std::pair<int, int>> plages) {
    for (const auto& [a, b] : plages)
      if (m >= a && m <= b) return true;
    return false;
  };
  // The ranges are inclusive and list the display modes where the mail is available. For teachers,
  // mode 5 falls in 3 to 7 and gives audience 1, while modes 2, 8 and 9 fall in no range and give
  // 0.
  if (genre == shell::kGenreEnseignants && dans({{1, 1}, {3, 7}, {10, 14}})) return 1;
  if (genre == shell::kGenreEleves && dans({{1, 5}})) return 2;
  if (genre == shell::kGenreRegroupements && dans({{1, 6}})) return 3;
  if (genre == shell::kGenreDiplomes && dans({{1, 6}, {9, 14}})) return 4;
  return 0;
}

// Stops at the first visible student instead of building a list, because the menu's availability
// test calls it too.
bool UnEleveVisible() {
  if (TableEleves == nullptr) return false;
  const uint32_t haut = XiPlusHautNumero(TableEleves);
  for (uint32_t n = 1; n <= haut; ++n)
    if (const auto* e = static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, n)); e != nullptr && e->Visible != 0)
      return true;
  return false;
}

}  // namespace

// Creates the widgets and reloads the remembered message, but sets no captions: those depend on
// Audience and the lists, which are filled after construction. Every widget has a parent, so Qt
// deletes them with the dialog.
TFicheEnvoiMail::TFicheEnvoiMail() {
  setObjectName(QStringLiteral("FicheEnvoiMail"));
  setFixedSize(520, 470);
  LabelObjet = new QLabel(this);
  LabelObjet->setObjectName(QStringLiteral("LabelObjet"));
  LabelObjet->setGeometry(10, 12, 80, 20);
  EditObjet = new QLineEdit(this);
  EditObjet->setObjectName(QStringLiteral("EditObjet"));
  EditObjet->setGeometry(90, 10, 420, 22);
  MemoCorpsMessage = new QPlainTextEdit(this);
  MemoCorpsMessage->setObjectName(QStringLiteral("MemoCorpsMessage"));
  MemoCorpsMessage->setGeometry(10, 40, 500, 220);
  GroupBoxDestinataire = new QGroupBox(this);
  GroupBoxDestinataire->setObjectName(QStringLiteral("GroupBoxDestinataire"));
  GroupBoxDestinataire->setGeometry(10, 266, 500, 160);
  RadioButtonRessource = new QRadioButton(GroupBoxDestinataire);
  RadioButtonRessource->setObjectName(QStringLiteral("RadioButtonRessource"));
  RadioButtonRessource->setGeometry(10, 20, 480, 20);
  RadioButtonSelectionEtudiants = new QRadioButton(GroupBoxDestinataire);
  RadioButtonSelectionEtudiants->setObjectName(QStringLiteral("RadioButtonSelectionEtudiants"));
  RadioButtonSelectionEtudiants->setGeometry(10, 42, 480, 20);
  // Qt makes radio buttons exclusive among those sharing a parent. Placing these three in their
  // own panel keeps the choice of set independent of the choice between resources and selected
  // students made in the group box above.
  PanelSElExtTous = new QWidget(GroupBoxDestinataire);
  PanelSElExtTous->setObjectName(QStringLiteral("PanelSElExtTous"));
  PanelSElExtTous->setGeometry(20, 64, 470, 90);
  LabelDescriptif = new QLabel(PanelSElExtTous);
  LabelDescriptif->setObjectName(QStringLiteral("LabelDescriptif"));
  LabelDescriptif->setGeometry(0, 0, 470, 20);
  RadioButtonSelection = new QRadioButton(PanelSElExtTous);
  RadioButtonSelection->setObjectName(QStringLiteral("RadioButtonSelection"));
  RadioButtonSelection->setGeometry(0, 22, 470, 20);
  RadioButtonExtraction = new QRadioButton(PanelSElExtTous);
  RadioButtonExtraction->setObjectName(QStringLiteral("RadioButtonExtraction"));
  RadioButtonExtraction->setGeometry(0, 44, 470, 20);
  RadioButtonTout = new QRadioButton(PanelSElExtTous);
  RadioButtonTout->setObjectName(QStringLiteral("RadioButtonTout"));
  RadioButtonTout->setGeometry(0, 66, 470, 20);
  // The numbers 0, 1 and 2 are the indexes of the recipient lists and of Comptes, so they must
  // stay in step with PreparerEnvoiMail. The clicked signal comes from the user only; setChecked
  // does not emit it.
  connect(RadioButtonSelection, &QRadioButton::clicked, this, [this] { ChoisirEnsemble(0); });
  connect(RadioButtonExtraction, &QRadioButton::clicked, this, [this] { ChoisirEnsemble(1); });
  connect(RadioButtonTout, &QRadioButton::clicked, this, [this] { ChoisirEnsemble(2); });
  connect(RadioButtonSelectionEtudiants, &QRadioButton::clicked, this, [this] { ChoisirEtudiantsDuPanneau(true); });
  connect(RadioButtonRessource, &QRadioButton::clicked, this, [this] { ChoisirEtudiantsDuPanneau(false); });
  ButtonProfesseurEleve = new QPushButton(this);
  ButtonProfesseurEleve->setObjectName(QStringLiteral("ButtonProfesseurEleve"));
  ButtonProfesseurEleve->setGeometry(250, 436, 150, 26);
  connect(ButtonProfesseurEleve, &QPushButton::clicked, this, [this] { ButtonProfesseurEleveClick(); });
  ButtonFermer = new QPushButton(this);
  ButtonFermer->setObjectName(QStringLiteral("ButtonFermer"));
  ButtonFermer->setGeometry(410, 436, 100, 26);
  connect(ButtonFermer, &QPushButton::clicked, this, &QDialog::reject);
  std::string objet, texte;
  LireMessageMemorise(objet, texte);
  EditObjet->setText(QEnvoiMail(objet));
  MemoCorpsMessage->setPlainText(QEnvoiMail(texte));
}

// Runs however the dialog ends, so the subject and text are remembered after a cancel as well as
// after a send. The fields can still be read here because Qt deletes child widgets in the base
// destructor, after this body.
TFicheEnvoiMail::~TFicheEnvoiMail() {
  EcrireMessageMemorise(platform::DepuisQString(EditObjet->text()), platform::DepuisQString(MemoCorpsMessage->toPlainText()));
}

void TFicheEnvoiMail::Preparer() {
  setWindowTitle(QEnvoiMail(TEnvoiMail("EcrEnvoiMailEnvoiUnemail")));
  LabelObjet->setText(QEnvoiMail(TEnvoiMail("EcrEnvoiMailObjet") + " :"));
  ButtonFermer->setText(QEnvoiMail(TEnvoiMail("EcrEnvoiMailAnnuler")));
  ButtonProfesseurEleve->setText(QEnvoiMail(TEnvoiMail("EcrEnvoiMailEnvoyerlemail")));
  const bool etudiants = Audience != 1;
  // The return type is spelled out so that the lambda gives a reference. With a deduced type each
  // call would copy a whole recipient list.
  const auto liste = [this, etudiants](int i) -> const TListeDestinataireMail& {
    return etudiants ? Etudiants[static_cast<size_t>(i)] : Enseignants[static_cast<size_t>(i)];
  };
  RadioButtonSelection->setEnabled(liste(0).NombreAvecAdresse() > 0);
  RadioButtonExtraction->setEnabled(liste(1).NombreAvecAdresse() > 0);
  // The first two sets need at least one address, while this one only needs a recipient.
  // EnvoyerMailDonneesAffichees stops before showing the dialog when nobody in this set has an
  // address.
  RadioButtonTout->setEnabled(liste(2).Nombre() > 0);
  QRadioButton* boutons[] = {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout};
  // The accented letter is written as the single byte E9. A hexadecimal escape takes in every hex
  // digit that follows, so it ends properly here only because "l" and "s" are not hex digits.
  const char* cles[] = {"EcrEnvoiMails\xE9lectionn\xE9s", "EcrEnvoiMailExtraits", "SupConstTous2"};
  if (Audience == 1 || Audience == 2) {
    GroupBoxDestinataire->setTitle(QEnvoiMail(" " + TEnvoiMail(Audience == 1 ? "EcrEnvoiMailEnvoiAuxEnseignants" : "EcrEnvoiMailEnvoiAuxEtudiants") + " ... "));
    // These counts include recipients without an address, so a caption may show a number above 0
    // on a disabled button.
    for (int i = 0; i < 3; ++i) boutons[i]->setText(QEnvoiMail(TEnvoiMail(cles[i]) + " (" + std::to_string(liste(i).Nombre()) + ")"));
    LabelDescriptif->hide();
    RadioButtonRessource->hide();
    RadioButtonSelectionEtudiants->hide();
    // The description is hidden, and the first button sits 22 pixels down inside the panel. Moving
    // the panel to -2 puts that button at 20, where the hidden upper buttons began.
    PanelSElExtTous->move(20, 20 - 22);
  } else {
    // For groupings and classes the number in brackets counts resources, not students. The student
    // count appears in the description line instead.
    for (int i = 0; i < 3; ++i)
      boutons[i]->setText(QEnvoiMail(TEnvoiMail(cles[i]) + " (" + std::to_string(Comptes[static_cast<size_t>(i)].Legende) + ")"));
    std::string d = TEnvoiMail("EcrEnvoiMailDes") + " ";
    if (Audience == 3)
      d += AvecParties ? TEnvoiMail("SupConstRegroupements") + ", " + TEnvoiMail("SupConstDiplomes1") + ", " + TEnvoiMail("SupConstTd2") + ", " +
                             TEnvoiMail("SupConstOptions2")
                       : TEnvoiMail("SupConstRegroupements");
    else
      d += AvecParties ? TEnvoiMail("SupConstDiplomes1") + ", " + TEnvoiMail("SupConstTd2") + ", " + TEnvoiMail("SupConstOptions2")
                       : TEnvoiMail("SupConstDiplomes1");
    if (Etudiants[3].Nombre() > 0) {
      GroupBoxDestinataire->setTitle(QEnvoiMail(" " + TEnvoiMail("EcrEnvoiMailEnvoiAuxEtudiants") + " ... "));
      // This does not emit clicked, so ChoisirEtudiantsDuPanneau is not called. The loop at the
      // end of the method sets Ensemble.
      RadioButtonRessource->setChecked(true);
      RadioButtonRessource->setText(QEnvoiMail("... " + d));
      RadioButtonSelectionEtudiants->setText(QEnvoiMail(" ... " + TEnvoiMail("EcrEnvoiMailDontNomSelectionn\xE9s") + " (" +
                                              std::to_string(Etudiants[3].Nombre()) + ")"));
      RadioButtonSelectionEtudiants->setEnabled(Etudiants[3].NombreAvecAdresse() > 0);
    } else {
      GroupBoxDestinataire->setTitle(QEnvoiMail(" " + TEnvoiMail("EcrEnvoiMailEnvoiAuxEtudiants") + " " + d + " ... "));
      RadioButtonRessource->hide();
      RadioButtonSelectionEtudiants->hide();
      // Without the two upper buttons the panel moves up by 40 pixels, from 64 to 24. The
      // description line stays visible, unlike for audiences 1 and 2.
      PanelSElExtTous->move(20, 64 - 40);
    }
  }
  // Preselects the first usable set. With nothing selected but 12 extracted students having
  // addresses, button 0 is disabled and set 1 is chosen. ChoisirEnsemble must be called
  // explicitly, since setChecked alone would leave Ensemble and the description behind.
  for (int i = 0; i < 3; ++i)
    if (boutons[i]->isEnabled()) {
      boutons[i]->setChecked(true);
      ChoisirEnsemble(static_cast<uint8_t>(i));
      break;
    }
}

void TFicheEnvoiMail::ChoisirEnsemble(uint8_t ensemble) {
  Ensemble = ensemble;
  if (Audience == 3 || Audience == 4) LabelDescriptif->setText(QEnvoiMail(DescriptionEnsemble(ensemble)));
}

// Switches between the students panel (set 3) and the three resource sets. The set buttons are
// disabled but keep their check mark, and that mark is what restores the earlier choice on the way
// back.
void TFicheEnvoiMail::ChoisirEtudiantsDuPanneau(bool panneau) {
  QRadioButton* boutons[] = {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout};
  if (panneau) {
    Ensemble = 3;
    LabelDescriptif->clear();
    for (QRadioButton* b : boutons) b->setEnabled(false);
    return;
  }
  // Only the student lists are consulted, because the two buttons leading here are hidden for
  // teachers and for the plain students audience. The conditions repeat those of Preparer and must
  // change together with them.
  RadioButtonSelection->setEnabled(Etudiants[0].NombreAvecAdresse() > 0);
  RadioButtonExtraction->setEnabled(Etudiants[1].NombreAvecAdresse() > 0);
  RadioButtonTout->setEnabled(Etudiants[2].Nombre() > 0);
  for (int i = 0; i < 3; ++i)
    if (boutons[i]->isChecked()) ChoisirEnsemble(static_cast<uint8_t>(i));
}

std::string TFicheEnvoiMail::DescriptionEnsemble(uint8_t ensemble) const {
  // Only sets 0 to 2 are counted by kind of resource. Set 3 comes from the students panel and has
  // no such description.
  if (ensemble > 2) return {};
  const CompteEnsembleMail& c = Comptes[ensemble];
  return DecrireDestinataires(c.Regroupements, c.Diplomes, c.TD, c.Options, Etudiants[ensemble].Nombre(), AvecParties);
}

const TListeDestinataireMail& TFicheEnvoiMail::ListeChoisie() const {
  // Ensemble is capped at the last list of each audience: 2 for teachers, 3 for students. The
  // result refers to a member of the dialog and is valid only while the dialog exists.
  return Audience == 1 ? Enseignants[std::min<size_t>(Ensemble, 2)] : Etudiants[std::min<size_t>(Ensemble, 3)];
}

bool ConfirmerEnvoiSansObjet(const std::string& objet) {
  // The setting is read only when the subject is empty. A subject made of a single blank is not
  // empty and goes through without a question.
  if (!objet.empty() || !ConfirmerObjetVideConfiguration()) return true;
  bool coche = false;
  const int reponse = controls::DemanderConfirmationAvecCase(TEnvoiMail("EcrEnvoiMessAlertePasObjet") + "\r\n\r\n",
                                                             TEnvoiMail("EcrEnvoiMessAlerteNeplusAfficherMess"),
                                                             TEnvoiMail("EcrEnvoiMessAlerteConfirmezEnvoi"), coche);
  if (reponse != controls::mrYes) return false;
  // The "do not show again" box is saved only together with a yes. Ticking it and then declining
  // leaves the question active for the next time.
  if (coche) FixerConfirmerObjetVideConfiguration(false);
  return true;
}

// Turns the outcome into a title and a text. Teachers and students are judged differently: with 8
// sent out of 10, teachers get the problem title and students the sent title, both with the line
// "8 / 10". The title for teachers depends on the counts alone once the account is usable.
void MessageResultatEnvoi(uint8_t resultat, int32_t envoyes, int32_t total, bool enseignants, std::string& titre,
                          std::string& texte) {
  titre.clear();
  texte.clear();
  if (resultat == kEnvoiCompteInutilisable) {
    titre = TEnvoiMail("EcrEnvoiMessAlerteProblemeParametres");
    texte = TEnvoiMail("EcrEnvoiMessAlerteVerifierParametres");
    return;
  }
  const std::string ligne = TEnvoiMail(enseignants ? "EcrEnvoiMessAlerteEnseignants" : "EcrEnvoiMessAlerteEtudiants") + " : " +
                            std::to_string(envoyes) + " / " + std::to_string(total);
  if (enseignants) {
    titre = TEnvoiMail(envoyes == total ? "EcrEnvoiMessAlerteMessageEnvoye" : "EcrEnvoiMessAlerteProblemeEnvoi");
    texte = ligne;
    return;
  }
  // For students, only a failed result with nothing sent counts as no mail at all, and the text
  // then stays empty. One mail sent is enough to reach the sent title below.
  if (resultat != kEnvoiFait && envoyes == 0) {
    titre = TEnvoiMail("EcrEnvoiMessAlerteAucunEnvoi");
    return;
  }
  titre = TEnvoiMail("EcrEnvoiMessAlerteMessageEnvoye");
  texte = ligne;
}

void TFicheEnvoiMail::ButtonProfesseurEleveClick() {
  TMailAEnvoyer mail;
  mail.Objet = platform::DepuisQString(EditObjet->text());
  // Splitting keeps empty parts, so blank lines between paragraphs survive as empty entries and an
  // empty text gives one empty line.
  const QStringList lignes = MemoCorpsMessage->toPlainText().split(QLatin1Char('\n'));
  std::vector<std::string> corps;
  for (const QString& l : lignes) corps.push_back(platform::DepuisQString(l));
  mail.SetCorps(corps);
  // A refusal returns with the dialog still open and the text untouched, so the user can add a
  // subject and try again.
  if (!ConfirmerEnvoiSansObjet(mail.Objet)) return;
  const bool enseignants = Audience == 1;
  const TListeDestinataireMail& liste = ListeChoisie();
  for (uint32_t n : liste.Elements()) enseignants ? mail.AjouterEnseignant(n) : mail.AjouterEtudiant(n);
  uint8_t resultat = kEnvoiFait;
  int32_t envoyes = 0;
  // The function captures local variables by reference, and resultat and envoyes are read just
  // after the call. The sending therefore has to be finished when ExecuterAvecPatience returns;
  // moving it to run later would break this.
  controls::ExecuterAvecPatience(TEnvoiMail(enseignants ? "EcrEnvoiMessAlerteMailProfesseur" : "EcrEnvoiMessAlerteMailEtudiant"),
                                 [&] { resultat = mail.Envoyer(enseignants ? kGenreDestinatairesEnseignants : kGenreDestinatairesEtudiants, envoyes); });
  std::string titre, texte;
  // The total is the size of the whole list, including recipients without an address, so "sent /
  // total" can stay below full for that reason alone.
  MessageResultatEnvoi(resultat, envoyes, liste.Nombre(), enseignants, titre, texte);
  if (!titre.empty()) controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
  // Closes the dialog after success and failure alike. The caller ignores the result of exec, so
  // the reject code has no meaning of its own.
  reject();
}

// Builds the dialog without showing it, and the caller owns it. Audience is set first and Preparer
// called last, because Preparer reads everything filled in between.
std::unique_ptr<TFicheEnvoiMail> PreparerEnvoiMail(uint8_t audience) {
  auto f = std::make_unique<TFicheEnvoiMail>();
  f->Audience = audience;
  const auto ajouterEleves = [](const std::vector<uint32_t>& ressources, TListeDestinataireMail& liste, CompteEnsembleMail* c) {
    for (uint32_t r : ressources) {
      AjouterElevesDeLigne(r, liste);
      if (c != nullptr) CompterGenre(Ressource(r), *c);
    }
  };
  switch (audience) {
    case 1:
      for (uint32_t r : RessourcesSelectionnees(shell::kGenreEnseignants)) f->Enseignants[0].Ajouter(r);
      for (uint32_t r : RessourcesDuGenre(kGenreEnseignant, 2)) f->Enseignants[1].Ajouter(r);
      for (uint32_t r : RessourcesDuGenre(kGenreEnseignant, 1)) f->Enseignants[2].Ajouter(r);
      break;
    case 2:
      for (uint32_t e : SelectionDuGenre(shell::kGenreEleves))
        if (const auto* x = TableEleves != nullptr ? static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, e)) : nullptr)
          f->Etudiants[0].Ajouter(e);
      AjouterElevesVisibles(true, f->Etudiants[1]);
      AjouterElevesVisibles(false, f->Etudiants[2]);
      break;
    default: {
      const bool regroupements = audience == 3;
      // The selection may mix kinds, so its counts are built row by row through CompterGenre. The
      // other two sets take theirs from NombreRessourcesDuGenre and pass a null counter to avoid
      // counting twice.
      ajouterEleves(RessourcesSelectionnees(regroupements ? shell::kGenreRegroupements : shell::kGenreDiplomes), f->Etudiants[0],
                    &f->Comptes[0]);
      for (int mode : {2, 1}) {
        // The table modes and the set indexes run in opposite directions: mode 2, the extracted
        // rows, fills set 1, and mode 1, every visible row, fills set 2.
        const size_t i = mode == 2 ? 1 : 2;
        CompteEnsembleMail& c = f->Comptes[i];
        if (regroupements) {
          ajouterEleves(RessourcesDuGenre(kGenreGroupe, mode), f->Etudiants[i], nullptr);
          c.Regroupements = NombreRessourcesDuGenre(kGenreGroupe, mode);
        } else {
          // Classes, TD and options are separate kinds in the lists, so each is read in turn.
          // Groupings need no such loop, as AjouterElevesDeLigne expands them into their
          // components.
          for (int32_t genre : {kGenreClasse, kGenreTD, kGenreOption})
            ajouterEleves(RessourcesDuGenre(genre, mode), f->Etudiants[i], nullptr);
        }
        c.Diplomes = NombreRessourcesDuGenre(kGenreClasse, mode);
        c.TD = NombreRessourcesDuGenre(kGenreTD, mode);
        c.Options = NombreRessourcesDuGenre(kGenreOption, mode);
      }
      // The students panel: the students mode's selected students, else the selected rows of the
      // students list under the groups' and classes' lists.
      std::vector<uint32_t> panneau;
      // The second source is asked only when the first returns false, so the two selections are
      // never merged.
      if (!ecrans::ElevesSelectionnesElevesAffiches(panneau)) ecrans::ElevesSelectionnesPanneauEleves(panneau);
      for (uint32_t e : panneau) f->Etudiants[3].Ajouter(e);
      // Works out the number shown beside each button. With 2 groupings, 3 classes, 4 TD and 1
      // option, the caption shows 10 when the parts are included; otherwise it shows 2 for the
      // groupings audience or 3 for the classes audience.
      for (CompteEnsembleMail& c : f->Comptes)
        c.Legende = f->AvecParties ? c.Regroupements + c.Diplomes + c.TD + c.Options
                                   : (regroupements ? c.Regroupements : c.Diplomes);
      break;
    }
  }
  f->Preparer();
  return f;
}

// With test set, only answers whether the mail can be offered, without building lists or opening
// anything. Otherwise it opens the dialog, and true means the command applied, not that a mail was
// sent.
bool EnvoyerMailDonneesAffichees(bool test) {
  const uint8_t audience = AudienceAffichee();
  if (audience == 0 || !reseau::DroitEnvoyerMails()) return false;
  const bool eleves = GestionParEleves();
  if (audience == 1 && NombreRessourcesDuGenre(kGenreEnseignant, 1) == 0) return false;
  if (audience == 2 && (!eleves || !UnEleveVisible())) return false;
  // For the classes audience only classes are counted here: visible TD or options without any
  // visible class do not make the mail available.
  if (audience >= 3 && (!eleves || !UnEleveVisible() ||
                        NombreRessourcesDuGenre(audience == 3 ? kGenreGroupe : kGenreClasse, 1) == 0))
    return false;
  if (test) return true;
  std::unique_ptr<TFicheEnvoiMail> f = PreparerEnvoiMail(audience);
  const TListeDestinataireMail& tous = audience == 1 ? f->Enseignants[2] : f->Etudiants[2];
  // Checked on the widest set before the dialog is shown. The command still returns true, since
  // the user has been given an answer.
  if (tous.NombreAvecAdresse() == 0) {
    controls::OrzMessageDlg(true, TEnvoiMail("SupMailAucunDestinataireAvecAdresse"), "", controls::GM_Information, controls::mdbOk);
    return true;
  }
  f->exec();
  return true;
}

void AffecterCouleurMatieres() {
  if (shell::FicheGlobales == nullptr || TableMatieres == nullptr) return;
  // The same variable carries the starting colour into the dialog and the chosen one out.
  // Cancelling returns before anything is changed or the database is marked as modified.
  platform::TColor couleur = static_cast<platform::TColor>(TableMatieres->Couleur);
  if (!shell::FicheGlobales->ChoisirCouleur(couleur)) return;
  EnsembleCardinaux ensemble;
  // The set has to be initialised before the first addition and released after use. No return may
  // be added between the two calls without releasing it.
  EnsembleInitialiser(ensemble);
  for (uint32_t m : SelectionDuGenre(shell::kGenreMatieres)) EnsembleAjouter(m, ensemble);
  ModifierCouleurMatieres(ensemble, static_cast<int32_t>(couleur));
  EnsembleLiberer(ensemble);
  MarquerBaseModifiee();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

// Connects this code to the menus. The context entry passes true, so checking availability never
// opens the dialog, while the command passes false and ignores the result.
void InstallerEnvoiMail() {
  shell::EntreesMenusCrochets.EnvoiMailContexte = [] { return EnvoyerMailDonneesAffichees(true); };
  shell::InstallerCommandeMenu("MailBtnClick", [](int32_t) { EnvoyerMailDonneesAffichees(false); });
  shell::InstallerCommandeMenu("CmdAffecterCouleurClick", [](int32_t) { AffecterCouleurMatieres(); });
}

}  // namespace velcor::publication
