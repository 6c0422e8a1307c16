/*
 * Builds the parameter pages docked in a host widget and applies what the user changes in them.
 * One widget shows the default values and preferences of a kind, another edits a reference list
 * (weightings, civilities or typologies) row by row; the docking functions create them after
 * releasing the previous page. A preference usually goes from a Qt click to a comparison with the
 * stored value, then to the write and the refresh of the list on screen. The reference list keeps
 * record numbers and reads the tables again when it paints, so a completed edit ends with
 * Rafraichir.
 */
#include "screens/resources/PagesParametresListes.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QPainter>
#include <QScrollBar>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ChoixSelection.h"
#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Civilites.h"
#include "data/tables/Ponderations.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "grid/OrdreInformations.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/DialogueCouleur.h"
#include "screens/resources/EcrParametresListeSalles.h"
#include "screens/resources/EcrSalleTauxOccupation.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/OptionsListes.h"
#include "screens/resources/ParametresTauxOccupation.h"
#include "screens/resources/SaisiePonderation.h"
#include "data/tables/SousFamilles.h"
#include "accounting/TableServices.h"
#include "accounting/TotauxRessources.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// The page docked by this unit, or null. The rooms page is kept by its own unit and does not
// appear here, which is why releasing and asking for the docked page both look in two places.
QWidget* pageParametresDockee = nullptr;
constexpr int32_t kOffsetTousLesFilsPages = 64;
// Keys whose accented letter is followed by a hexadecimal digit, written in two literals.
constexpr const char* kCleEnDecimalPages = "SupConstEn_d\xE9" "cimal3";
constexpr const char* kCleDureePages = "SupConstDur\xE9" "e";

// Keys and translated texts are std::string, while the widgets want QString; the conversion is
// kept in this one place.
QString QPages(const std::string& s) { return platform::VersQString(s); }
QString CadrePages(const char* cle) { return QPages(" " + TraduireCle(cle) + " "); }
// Read again at each call, so a page follows the access mode in force when it is built, refreshed
// or activated.
bool ConsultationPages() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// A stored colour whose high byte is 0xFF names a system colour by its low byte (the button face of
// a new typology).
platform::TColor CouleurEcranTypologie(uint32_t couleur) {
  // For example 0xFF00000F asks for system colour 15, while 0x000000FF has a high byte of 0 and is
  // used as it is.
  if ((couleur & 0xFF000000u) == 0xFF000000u) return platform::CouleurSysteme(static_cast<int>(couleur & 0xFFu));
  return static_cast<platform::TColor>(couleur);
}

// Does nothing unless the list on screen is of this kind, since another list does not show the
// option changed. The refresh function of the descriptor may be unset, hence the test before the
// call.
void RafraichirListeDuGenrePages(shell::TypeGenreDonnees genre) {
  if (shell::ZoneDonnees.GenreCourant != genre) return;
  const auto& d = shell::ZoneDonnees.Emplacements[genre].Descripteur;
  if (d.Rafraichir) d.Rafraichir(true);
}

// Same conditions as the refresh above, but the list is configured again, which the occupancy
// options need when they change.
void ConfigurerListeDuGenrePages(shell::TypeGenreDonnees genre) {
  if (shell::ZoneDonnees.GenreCourant != genre) return;
  const auto& d = shell::ZoneDonnees.Emplacements[genre].Descripteur;
  if (d.Configurer) d.Configurer();
}

// The entry belongs to its parent, which deletes it. The object name is given in plain Latin-1 and
// the width of 60 is a default that the caller may change afterwards, as the teachers page does.
QLineEdit* PanelSaisiePages(QWidget* parent, const char* nom, const QString& texte) {
  auto* e = new QLineEdit(texte, parent);
  e->setObjectName(QString::fromLatin1(nom));
  e->setFixedWidth(60);
  e->setAlignment(Qt::AlignRight);
  return e;
}

}  // namespace

// ---- Effects --------------------------------------------------------------------------------------

int32_t AppliquerSaisieEffectifClasse(const std::string& saisie) {
  // Blanks are removed anywhere in the text, so "1 20" is read as 120.
  std::string chiffres;
  for (char c : saisie)
    if (c != ' ') chiffres += c;
  // Starts from the stored value: an empty text, a letter or more than four digits leaves it as it
  // was, and the caller shows it again.
  int32_t valeur = EffectifClasseParDefautListes();
  // The limit of four digits also keeps std::stoi from overflowing; "12345" is refused and "9999"
  // is the largest value taken. The cast to unsigned char is required because std::isdigit is
  // undefined for negative char values.
  const bool nombre = !chiffres.empty() && chiffres.size() <= 4 &&
                      std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  if (nombre) valeur = std::stoi(chiffres);
  // Called even when the text was refused: the setter compares first, so writing the same value
  // back does not mark the base modified.
  FixerEffectifClasseParDefautListes(valeur);
  return valeur;
}

// Returns false for a text that cannot be read or a negative time, and otherwise what the change
// itself answers. The caller does not look at the result: it shows the stored value again in
// either case.
bool AppliquerSaisieApportParDefaut(const std::string& saisie) {
  int32_t minutes = 0;
  // The reading of the time may throw on a malformed text; the exception must stop here, because
  // it would otherwise leave through a Qt slot, which Qt does not support.
  try {
    minutes = TCustomTime::TexteEnMinutes(saisie);
  } catch (...) {
    return false;
  }
  if (minutes < 0) return false;
  // The text is read in minutes but the default is stored in hundredths, so it is converted here,
  // and the page converts it back for display.
  return ModifierApportProfesseurParDefaut(TCustomTime::MinutesEnCentiemes(minutes), false);
}

// False means that the format was already the one in force and that the course list was not
// refreshed. Clicking the radio button already chosen ends here too, since Qt emits clicked for it
// as well.
bool AppliquerAffichagePonderations(uint8_t format) {
  if (FormatPonderationParDefaut() == format) return false;
  FixerFormatPonderationParDefaut(format);
  RafraichirListeDuGenrePages(shell::kGenreCours);
  return true;
}

// ---- Occupancy group ------------------------------------------------------------------------------

TGroupeOccupationListes::TGroupeOccupationListes(QWidget* parent, shell::TypeGenreDonnees genre, bool joursFeriesSeulement)
    : QGroupBox(CadrePages("SupConstCalculTauxOccupation"), parent), genre_(genre) {
  // With joursFeriesSeulement the group holds the holidays box alone: neither the two counting
  // modes nor the box for unplaced courses is created. Code using those members must know which
  // form was built.
  setObjectName(QStringLiteral("GBCalculTauxOccup"));
  auto* c = new QVBoxLayout(this);
  if (!joursFeriesSeulement) {
    RadioBtnOccupationTotale = new QRadioButton(QPages(TraduireCle("EcrParametrePreferenceDonneesApportOccTotale")), this);
    RadioBtnOccupationPartielle = new QRadioButton(QPages(TraduireCle("EcrParametrePreferenceDonneesApportOccPartielle")), this);
    // The two buttons show one flag and its opposite. They share a parent, so Qt keeps them
    // exclusive without a button group.
    RadioBtnOccupationTotale->setChecked(ReglagesOccupation.OccupationTotale);
    RadioBtnOccupationPartielle->setChecked(!ReglagesOccupation.OccupationTotale);
    c->addWidget(RadioBtnOccupationTotale);
    c->addWidget(RadioBtnOccupationPartielle);
    // The clicked signal is used rather than toggled: with toggled, one choice would call both
    // buttons, the one released and the one pressed. Here the mode is 1 for total and 2 for
    // partial occupancy, and the lists are updated only if the mode was really applied.
    connect(RadioBtnOccupationTotale, &QRadioButton::clicked, this, [this] {
      if (AppliquerModeComptageOccupation(1)) Apres();
    });
    connect(RadioBtnOccupationPartielle, &QRadioButton::clicked, this, [this] {
      if (AppliquerModeComptageOccupation(2)) Apres();
    });
  }
  CheckBoxOccupationJoursFeries = new QCheckBox(QPages(TraduireCle("SupConstComptabiliser_les_jours_f\xE9ri\xE9s6")), this);
  CheckBoxOccupationJoursFeries->setChecked(ReglagesOccupation.OccupationJoursFeries);
  c->addWidget(CheckBoxOccupationJoursFeries);
  connect(CheckBoxOccupationJoursFeries, &QCheckBox::clicked, this, [this](bool coche) {
    // The box is compared with the setting so that a click bringing no change skips the
    // calculation of the totals.
    if (coche == ReglagesOccupation.OccupationJoursFeries) return;
    // The order matters: the setting is written first because the totals are computed from it, and
    // the displays are brought up to date last so that they show the new totals.
    ReglagesOccupation.OccupationJoursFeries = coche;
    MarquerOptionsOccupationModifiees();
    CalculerTotauxRessources();
    Apres();
  });
  if (!joursFeriesSeulement) {
    CheckBoxOccupationCoursNonPlaces = new QCheckBox(QPages(TraduireCle("SupConstComptabiliserCoursNonPlac\xE9s")), this);
    CheckBoxOccupationCoursNonPlaces->setChecked(ReglagesOccupation.OccupationCoursNonPlaces);
    c->addWidget(CheckBoxOccupationCoursNonPlaces);
    // Follows the same steps as the holidays box: store, mark, compute the totals, then update the
    // displays.
    connect(CheckBoxOccupationCoursNonPlaces, &QCheckBox::clicked, this, [this](bool coche) {
      if (coche == ReglagesOccupation.OccupationCoursNonPlaces) return;
      ReglagesOccupation.OccupationCoursNonPlaces = coche;
      MarquerOptionsOccupationModifiees();
      CalculerTotauxRessources();
      Apres();
    });
  }
}

// Last step of a change in this group. The list is touched only if it is of the group's kind,
// while the occupancy display is refreshed whenever it is shown, whatever the kind.
void TGroupeOccupationListes::Apres() {
  ConfigurerListeDuGenrePages(genre_);
  if (OccupationAffichee()) RafraichirOccupation(true);
}

// ---- Default values -------------------------------------------------------------------------------

TFicheParametresListeValeurs::TFicheParametresListeValeurs(PageValeurs page, uint8_t vueServices)
    : Page(page), VueServicesPage(std::min<uint8_t>(vueServices, 3)) {
  // An entry still open in a list is ended before the page is built, so that it does not stay
  // active behind the new page. The view is limited to 3 in the initialisers because PageServices
  // uses it as an index into four keys: a value of 9 becomes 3.
  controls::TerminerSaisieSurPlace(true);
  setObjectName(QStringLiteral("FicheParametresListeValeurs"));
  PanelParametres = new QWidget(this);
  PanelParametres->setObjectName(QStringLiteral("PanelParametresListe"));
  // The layout attaches itself to the panel. It must exist before the switch, as the page methods
  // add their groups through PanelParametres->layout().
  new QVBoxLayout(PanelParametres);
  auto* cadre = new QVBoxLayout(this);
  cadre->setContentsMargins(0, 0, 0, 0);
  cadre->addWidget(PanelParametres);
  switch (page) {
    case PageValeurs::Classes: PageClasses(); break;
    case PageValeurs::Cours: PageCours(); break;
    case PageValeurs::Matieres: PageMatieres(); break;
    case PageValeurs::Cursus: PageCursus(); break;
    case PageValeurs::Enseignants: PageEnseignants(); break;
    case PageValeurs::Services: PageServices(); break;
    case PageValeurs::Groupes:
      // Groups have no page method: the page consists of the occupancy group reduced to the
      // holidays box.
      GBCalculTauxOccup = new TGroupeOccupationListes(PanelParametres, shell::kGenreRegroupements, true);
      PanelParametres->layout()->addWidget(GBCalculTauxOccup);
      break;
    default: break;
  }
  // The stretch comes after the groups and pushes them to the top. The cast is valid because the
  // layout is the QVBoxLayout created above; QLayout itself has no addStretch.
  static_cast<QVBoxLayout*>(PanelParametres->layout())->addStretch(1);
}

// Three groups: the default headcount, the writing of part names and the occupancy options. Only
// the headcount is disabled in consultation here.
void TFicheParametresListeValeurs::PageClasses() {
  auto* gb = new QGroupBox(CadrePages("SupConstValeursParDefaut"), PanelParametres);
  gb->setObjectName(QStringLiteral("GB_Options"));
  auto* ligne = new QHBoxLayout(gb);
  auto* label = new QLabel(QPages(TraduireCle("EcrParametrePreferenceDonneesApportEffectifDefaut")), gb);
  PanelSaisieEffectifParDefaut =
      PanelSaisiePages(gb, "PanelSaisieEffectifParDefaut", QString::number(EffectifClasseParDefautListes()));
  // Accepts leading blanks and up to four digits, the same limit as AppliquerSaisieEffectifClasse.
  // An empty text is acceptable too, so editingFinished is still emitted for it and the stored
  // value comes back into the entry.
  PanelSaisieEffectifParDefaut->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]{0,4}")), this));
  ligne->addWidget(label);
  ligne->addWidget(PanelSaisieEffectifParDefaut);
  ligne->addStretch(1);
  if (ConsultationPages()) {
    label->setEnabled(false);
    PanelSaisieEffectifParDefaut->setEnabled(false);
  }
  connect(PanelSaisieEffectifParDefaut, &QLineEdit::editingFinished, this, [this] { PanelSaisieEffectifParDefautValide(); });

  auto* gb2 = new QGroupBox(CadrePages("EcrParametresListeClassesAffichageDuNomDesParties"), PanelParametres);
  gb2->setObjectName(QStringLiteral("GB_Options2"));
  auto* c2 = new QVBoxLayout(gb2);
  RBDiplomePartitionNom = new QRadioButton(QPages(TraduireCle("EcrParametresListeClassesDiplomePartitionNom")), gb2);
  RBDiplomeNom = new QRadioButton(QPages(TraduireCle("EcrParametresListeClassesDiplomeNom")), gb2);
  RBNom = new QRadioButton(QPages(TraduireCle("EcrParametresListeClassesNom")), gb2);
  // The same handler serves the three buttons: it looks at which one is checked instead of
  // receiving the choice.
  for (QRadioButton* b : {RBDiplomePartitionNom, RBDiplomeNom, RBNom}) {
    c2->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { RadioPartiesClick(); });
  }
  // The initial choice is read from the two stored prefixes. Checking a button from code does not
  // emit clicked, so showing the page writes nothing.
  const EcritureParties e = EcriturePartiesListes();
  (e == EcritureParties::Nom ? RBNom : e == EcritureParties::DiplomeNom ? RBDiplomeNom : RBDiplomePartitionNom)->setChecked(true);

  GBCalculTauxOccup = new TGroupeOccupationListes(PanelParametres, shell::kGenreDiplomes, false);
  for (QWidget* w : {static_cast<QWidget*>(gb), static_cast<QWidget*>(gb2), static_cast<QWidget*>(GBCalculTauxOccup)})
    PanelParametres->layout()->addWidget(w);
}

void TFicheParametresListeValeurs::PanelSaisieEffectifParDefautValide() {
  // The value returned is the one now stored, so " 0025" is shown as 25 and a refused text is
  // replaced by the previous headcount.
  const int32_t v = AppliquerSaisieEffectifClasse(platform::DepuisQString(PanelSaisieEffectifParDefaut->text()));
  PanelSaisieEffectifParDefaut->setText(QString::number(v));
}

void TFicheParametresListeValeurs::RadioPartiesClick() {
  // One button is checked at a time, so when neither of the first two is, the full writing is the
  // one chosen.
  const EcritureParties e = RBNom->isChecked()        ? EcritureParties::Nom
                            : RBDiplomeNom->isChecked() ? EcritureParties::DiplomeNom
                                                        : EcritureParties::DiplomePartitionNom;
  // The class list is drawn again only when the stored flags changed; clicking the current choice
  // has no effect.
  if (FixerEcriturePartiesListes(e)) RafraichirListeDuGenrePages(shell::kGenreDiplomes);
}

// Two groups: the weighting format, which goes through AppliquerAffichagePonderations, and two
// display options of the course list. For the format, any stored value other than the decimal one
// selects the fraction button.
void TFicheParametresListeValeurs::PageCours() {
  auto* gb = new QGroupBox(CadrePages("EcrParametreGenerauxParametresDonneesAffichagePonderations"), PanelParametres);
  gb->setObjectName(QStringLiteral("GB_Options4"));
  auto* c = new QVBoxLayout(gb);
  RadioButtonAffichagePonderationFraction =
      new QRadioButton(QPages(TraduireCle("EcrParametreGenerauxParametresDonneesSousFormeFraction")), gb);
  RadioButtonAffichagePonderationDecimal = new QRadioButton(QPages(TraduireCle(kCleEnDecimalPages)), gb);
  (FormatPonderationParDefaut() == kFormatPonderationDecimal ? RadioButtonAffichagePonderationDecimal
                                                             : RadioButtonAffichagePonderationFraction)
      ->setChecked(true);
  c->addWidget(RadioButtonAffichagePonderationFraction);
  c->addWidget(RadioButtonAffichagePonderationDecimal);
  connect(RadioButtonAffichagePonderationFraction, &QRadioButton::clicked, this,
          [] { AppliquerAffichagePonderations(kFormatPonderationFraction); });
  connect(RadioButtonAffichagePonderationDecimal, &QRadioButton::clicked, this,
          [] { AppliquerAffichagePonderations(kFormatPonderationDecimal); });

  auto* gb2 = new QGroupBox(CadrePages("SupConstPreferencesDAffichage"), PanelParametres);
  gb2->setObjectName(QStringLiteral("GB_Options2"));
  auto* c2 = new QVBoxLayout(gb2);
  CheckBoxNumeroOrdreSession = new QCheckBox(QPages(TraduireCle("EcrParametrePreferenceDonneesApportNumOrdreSession")), gb2);
  CheckBoxNumeroOrdreSession->setChecked(NumeroOrdreSeance());
  CheckBoxAfficherTousLesFils = new QCheckBox(QPages(TraduireCle("EcrParametrePreferenceDonneesTousLesFils")), gb2);
  CheckBoxAfficherTousLesFils->setChecked(AfficherTousLesFils);
  c2->addWidget(CheckBoxNumeroOrdreSession);
  c2->addWidget(CheckBoxAfficherTousLesFils);
  connect(CheckBoxNumeroOrdreSession, &QCheckBox::clicked, this, [](bool coche) {
    // The order number option is held by its own accessors, so the handler only has to compare,
    // write, mark the base modified and refresh the course list.
    if (coche == NumeroOrdreSeance()) return;
    FixerNumeroOrdreSeance(coche);
    MarquerBaseModifiee();
    RafraichirListeDuGenrePages(shell::kGenreCours);
  });
  connect(CheckBoxAfficherTousLesFils, &QCheckBox::clicked, this, [](bool coche) {
    if (coche == AfficherTousLesFils) return;
    // This option is held in a variable and in a field of the configuration header. Both are
    // written together, otherwise the comparison above, made with the variable, could disagree
    // with what is stored.
    AfficherTousLesFils = coche;
    FixerChampEnteteConfiguration(kOffsetTousLesFilsPages, coche ? 1 : 0);
    ParametresUtilisateur().SetModifie(true);
    MarquerBaseModifiee();
    RafraichirListeDuGenrePages(shell::kGenreCours);
  });
  PanelParametres->layout()->addWidget(gb);
  PanelParametres->layout()->addWidget(gb2);
}

// The entry preference is disabled in consultation; the display preference stays available.
void TFicheParametresListeValeurs::PageMatieres() {
  auto* gb = new QGroupBox(CadrePages("SupConstPreferencesDeSaisie"), PanelParametres);
  auto* c = new QVBoxLayout(gb);
  CheckBoxCodeMatFacultatif = new QCheckBox(QPages(TraduireCle("EcrParametrePreferenceDonneesApportCodeMatFacult")), gb);
  CheckBoxCodeMatFacultatif->setChecked(ParametresUtilisateur().CodeMatiereFacultatif() != 0);
  CheckBoxCodeMatFacultatif->setEnabled(!ConsultationPages());
  c->addWidget(CheckBoxCodeMatFacultatif);
  // The box is converted to 1 or 0 because the parameter is a number, which the page reads back as
  // a test against zero.
  connect(CheckBoxCodeMatFacultatif, &QCheckBox::clicked, this,
          [](bool coche) { ParametresUtilisateur().SetCodeMatiereFacultatif(coche ? 1 : 0); });
  auto* gb2 = new QGroupBox(CadrePages("SupConstPreferencesDAffichage"), PanelParametres);
  auto* c2 = new QVBoxLayout(gb2);
  CheckBoxAfficherCodeMatiere = new QCheckBox(QPages(TraduireCle("EcrParametrePreferenceDonneesAfficherCodeMatiere")), gb2);
  CheckBoxAfficherCodeMatiere->setChecked(AfficherCodeMatiereListes());
  c2->addWidget(CheckBoxAfficherCodeMatiere);
  connect(CheckBoxAfficherCodeMatiere, &QCheckBox::clicked, this, [](bool coche) {
    // The setter skips the write when nothing changes, but the refresh is asked for at each click;
    // it acts only if the subject list is on screen.
    FixerAfficherCodeMatiereListes(coche);
    RafraichirListeDuGenrePages(shell::kGenreMatieres);
  });
  PanelParametres->layout()->addWidget(gb);
  PanelParametres->layout()->addWidget(gb2);
}

// The same page serves the four services views. The view chooses which boxes exist and the wording
// of one of them, while the settings themselves are common to the views.
void TFicheParametresListeValeurs::PageServices() {
  const uint8_t vue = VueServicesPage;
  // Creates a box tied to one setting. With inverse, the box says the opposite of the setting: for
  // SansRubrique, a setting that is on shows an unticked box, and ticking it gives true != true,
  // so false is stored. The group must already have its layout, since the box is added to it.
  auto boite = [this](QGroupBox* gb, const char* nom, const std::string& cle, ReglageServices reglage, bool inverse) {
    auto* b = new QCheckBox(QPages(TraduireCle(cle)), gb);
    b->setObjectName(QString::fromLatin1(nom));
    b->setChecked(ReglageServicesActif(reglage) != inverse);
    gb->layout()->addWidget(b);
    // The setting and the direction are captured by value: they are parameters of the helper,
    // which has returned long before the click comes.
    connect(b, &QCheckBox::clicked, this, [reglage, inverse](bool coche) {
      // The setting changes, then the services on screen are computed again with it.
      if (FixerReglageServices(reglage, coche != inverse)) shell::RafraichirAffichageCourant(true, true, false, true);
    });
    return b;
  };
  GB_Options = new QGroupBox(CadrePages("SupConstPreferencesDeCalcul"), PanelParametres);
  GB_Options->setObjectName(QStringLiteral("GB_Options"));
  // Created before the first call of boite, which adds its box through the layout of the group.
  new QVBoxLayout(GB_Options);
  CheckBoxUniquementDesCoursExtraits = boite(GB_Options, "CheckBoxUniquementDesCoursExtraits", "EcrParamServicesUnqtDesCoursExtraits",
                                             ReglageServices::CoursExtraitsSeulement, false);
  // Rooms hold no hours on holidays of their own: the box is not offered for them.
  if (vue != kVueServicesSalles)
    CheckBoxComptabiliserJoursFeries = boite(GB_Options, "CheckBoxComptabiliserJoursFeries", "SupConstComptabiliser_les_jours_f\xE9ri\xE9s6",
                                             ReglageServices::JoursFeries, false);
  CBCompterCoursnonPlaces =
      boite(GB_Options, "CBCompterCoursnonPlaces", "SupConstComptabiliserCoursNonPlac\xE9s", ReglageServices::CoursNonPlaces, false);
  GB_Options2 = new QGroupBox(CadrePages("SupConstPreferencesDAffichage"), PanelParametres);
  GB_Options2->setObjectName(QStringLiteral("GB_Options2"));
  new QVBoxLayout(GB_Options2);
  // The order of the keys follows the numbers of the views: subject, teacher, class, room. The
  // index stays within 0 to 3 because the constructor limits the view.
  static const char* const kClesSansRubrique[] = {
      "EcrParamServicesNePasAfficherSansRubriquesMatiere", "EcrParamServicesNePasAfficherSansRubriquesProfesseur",
      "EcrParamServicesNePasAfficherSansRubriquesClasse", "EcrParamServicesNePasAfficherSansRubriquesSalle"};
  CheckBoxPasSansRubrique =
      boite(GB_Options2, "CheckBoxPasSansRubrique", kClesSansRubrique[vue], ReglageServices::SansRubrique, true);
  // Without sub-families for the kind every row is without one: nothing to leave out, the box stays
  // ticked and cannot change.
  if (NombreSousFamillesDuGenre(GenreElementServices(vue)) == 0) {
    // Setting the box from code does not emit clicked, so the stored setting keeps its value and
    // applies again once the kind has sub-families.
    CheckBoxPasSansRubrique->setChecked(true);
    CheckBoxPasSansRubrique->setEnabled(false);
  }
  // The box exists for the subjects view alone; other code must not expect it on the remaining
  // views.
  if (vue == kVueServicesMatieres)
    CheckBoxSansColonneMatiere = boite(GB_Options2, "CheckBoxSansColonneMatiere", "EcrParamServicesSansColonneMatiere",
                                       ReglageServices::ColonneMatieres, false);
  PanelParametres->layout()->addWidget(GB_Options);
  PanelParametres->layout()->addWidget(GB_Options2);
}

// Two independent boxes that write straight to the user's parameters. The stored numbers are read
// as flags: zero is unticked, anything else is ticked.
void TFicheParametresListeValeurs::PageCursus() {
  auto* gb = new QGroupBox(CadrePages("SupConstPreferencesDAffichage"), PanelParametres);
  gb->setObjectName(QStringLiteral("GB_Options1"));
  auto* c = new QVBoxLayout(gb);
  CheckBoxAfficherCodeCursus = new QCheckBox(QPages(TraduireCle("EcrParametresListeCursusAfficherCodeCursus")), gb);
  CheckBoxAfficherCodeCursus->setChecked(ParametresUtilisateur().CodesCursus() != 0);
  CheckBoxAfficherCodeModules = new QCheckBox(QPages(TraduireCle("EcrParametresListeCursusAfficherCodeModules")), gb);
  CheckBoxAfficherCodeModules->setChecked(ParametresUtilisateur().CodesModules() != 0);
  c->addWidget(CheckBoxAfficherCodeCursus);
  c->addWidget(CheckBoxAfficherCodeModules);
  connect(CheckBoxAfficherCodeCursus, &QCheckBox::clicked, this,
          [](bool coche) { ParametresUtilisateur().SetCodesCursus(coche ? 1 : 0); });
  connect(CheckBoxAfficherCodeModules, &QCheckBox::clicked, this,
          [](bool coche) { ParametresUtilisateur().SetCodesModules(coche ? 1 : 0); });
  PanelParametres->layout()->addWidget(gb);
}

void TFicheParametresListeValeurs::PageEnseignants() {
  auto* gb = new QGroupBox(CadrePages("SupConstValeursParDefaut"), PanelParametres);
  gb->setObjectName(QStringLiteral("GB_Options"));
  auto* ligne = new QHBoxLayout(gb);
  auto* label = new QLabel(QPages(TraduireCle("EcrParametrePreferenceDonneesApportParDefautProf")), gb);
  // The default contribution is stored in hundredths and shown as a time, hence the two
  // conversions. The helper's width of 60 is widened to 80 just after for the longer text.
  PanelSaisieQuotiteProf = PanelSaisiePages(
      gb, "PanelSaisieQuotiteProf",
      QPages(TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(Reglages.ApportProfesseurParDefaut))));
  PanelSaisieQuotiteProf->setFixedWidth(80);
  // Only the administrator of the server profile changes it, outside consultation.
  PanelSaisieQuotiteProf->setEnabled(reseau::UtilisateurCourantEstAdministrateur() && !ConsultationPages());
  // The grey text is applied after the entry has been enabled or disabled, as it depends on that
  // state.
  if (!PanelSaisieQuotiteProf->isEnabled()) PanelSaisieQuotiteProf->setStyleSheet(QStringLiteral("color: silver"));
  ligne->addWidget(label);
  ligne->addWidget(PanelSaisieQuotiteProf);
  ligne->addStretch(1);
  connect(PanelSaisieQuotiteProf, &QLineEdit::editingFinished, this, [this] { PanelSaisieQuotiteProfValide(); });
  GBCalculTauxOccup = new TGroupeOccupationListes(PanelParametres, shell::kGenreEnseignants, false);
  PanelParametres->layout()->addWidget(gb);
  PanelParametres->layout()->addWidget(GBCalculTauxOccup);
}

// The entry is written again from the stored value whether the text was accepted or not. A refused
// text therefore disappears, and an accepted one takes the standard writing of a time.
void TFicheParametresListeValeurs::PanelSaisieQuotiteProfValide() {
  AppliquerSaisieApportParDefaut(platform::DepuisQString(PanelSaisieQuotiteProf->text()));
  PanelSaisieQuotiteProf->setText(
      QPages(TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(Reglages.ApportProfesseurParDefaut))));
}

// ---- Reference lists --------------------------------------------------------------------------------

TFicheParametresListeReference::TFicheParametresListeReference(ListeReference liste) : Liste(liste) {
  // An entry left open in a list is ended first, as for the page of default values. The order of
  // the rest matters: the pencil buttons must exist before Colonnes, which places them, and the
  // columns must exist before Rafraichir sets the number of rows.
  controls::TerminerSaisieSurPlace(true);
  setObjectName(liste == ListeReference::Ponderations ? QStringLiteral("FicheParametresListePonderations")
                : liste == ListeReference::Civilites  ? QStringLiteral("FicheParametresListeCivilites")
                                                      : QStringLiteral("FicheParametresListeTypes"));
  auto* cadre = new QVBoxLayout(this);
  cadre->setContentsMargins(0, 0, 0, 0);
  PanelTitre = new QLabel(QPages(" " + TraduireCle(liste == ListeReference::Ponderations ? "SupConstPond\xE9rations2"
                                                   : liste == ListeReference::Civilites  ? "SupConstCivilit\xE9s2"
                                                                                         : "EcrEditionTypes")),
                          this);
  PanelTitre->setFixedHeight(20);
  QFont gras = PanelTitre->font();
  gras.setBold(true);
  PanelTitre->setFont(gras);
  ListeReferences = new controls::TOrzStringList(this);
  ListeReferences->setObjectName(QStringLiteral("ListeReferences"));
  ListeReferences->SetFixedCols(0);
  ListeReferences->CreateBitmap = controls::cbNone;
  ListeReferences->SetDefaultRowHeight(18);
  cadre->addWidget(PanelTitre);
  cadre->addSpacing(4);
  auto* ligne = new QHBoxLayout();
  ligne->addWidget(ListeReferences);
  ligne->addStretch(1);
  cadre->addLayout(ligne, 1);
  if (liste == ListeReference::Typologies) {
    // The pencils are children of the list so that they can lie on its title rows. They exist for
    // typologies only, which is why the rest of the class tests them for null.
    BtnCrayonDuree = new QToolButton(ListeReferences);
    BtnCrayonStructure = new QToolButton(ListeReferences);
    for (QToolButton* b : {BtnCrayonDuree, BtnCrayonStructure}) {
      b->setText(QStringLiteral("\u270E"));
      b->setFixedSize(18, 16);
      // Nothing is selected yet; Rafraichir and the selection handler enable the pencils when they
      // have records to act on.
      b->setEnabled(false);
    }
    BtnCrayonDuree->setToolTip(QPages(TraduireCle("EcrAffModuleBtnCrayonDureeHint")));
    BtnCrayonStructure->setToolTip(QPages(TraduireCle("EcrAffModuleBtnCrayonStructureHint")));
    connect(BtnCrayonDuree, &QToolButton::clicked, this, [this] { BtnCrayonDureeClick(); });
    connect(BtnCrayonStructure, &QToolButton::clicked, this, [this] { BtnCrayonStructureClick(); });
  }
  Colonnes();
  Rafraichir();
}

// Rows above the records: two title rows for typologies, and one creation row unless in
// consultation. This gives 3 for typologies and 1 for the other lists, or 2 and 0 in consultation.
int TFicheParametresListeReference::LignesFixes() const {
  const int creation = ConsultationPages() ? 0 : 1;
  return (Liste == ListeReference::Typologies ? 2 : 0) + creation;
}

// Turns a grid row, fixed rows included, into a record number. With 3 fixed rows, row 3 gives the
// first record; a row above or past the records gives 0, which the callers take as no record.
uint32_t TFicheParametresListeReference::ElementDeLigne(int row) const {
  const int i = row - LignesFixes();
  return i >= 0 && i < static_cast<int>(Elements.size()) ? Elements[static_cast<size_t>(i)] : 0;
}

// Reads the record numbers again in the order of the value or name index. Called after each
// completed edit, since a new name or value may move a record to another row.
void TFicheParametresListeReference::Rafraichir() {
  Elements.clear();
  // The three tables have different types, so they are cast to void*, which gives the conditional
  // expression a common type and is what the Xi functions receive here.
  void* table = Liste == ListeReference::Ponderations ? static_cast<void*>(TablePonderations)
                : Liste == ListeReference::Civilites  ? static_cast<void*>(TableCivilites)
                                                      : static_cast<void*>(TableTypologiesCours);
  const int32_t index = Liste == ListeReference::Ponderations ? kIndexValeurPonderation
                        : Liste == ListeReference::Civilites  ? kIndexNomCivilite
                                                              : kIndexNomTypologie;
  if (table != nullptr) {
    // The walk moves the current record of a table shared with other code, so the position is
    // saved before it and restored after it. A table that is not there leaves the list empty.
    XiSauverPosition(table);
    for (bool b = XiPremier(table, index); b; b = XiSuivant(table, index)) Elements.push_back(XiNumeroCourant(table));
    XiRestaurerPosition(table);
  }
  // The empty civility, first by name, is never shown.
  if (Liste == ListeReference::Civilites && !Elements.empty() && NomCivilite(Elements.front()).empty())
    Elements.erase(Elements.begin());
  ListeReferences->ActualiserLignes(static_cast<int>(Elements.size()), 0, 0);
  ListeReferences->viewport()->update();
  // The selection is read after the rows were updated, because its row numbers are looked up in
  // the new Elements.
  const bool choix = !Selection().empty() && !ConsultationPages();
  if (BtnCrayonDuree != nullptr) BtnCrayonDuree->setEnabled(choix);
  if (BtnCrayonStructure != nullptr) BtnCrayonStructure->setEnabled(choix);
}

// Selected rows are counted from 1 at the first record, without the fixed rows, unlike the rows
// given to ElementDeLigne: selected row 1 is Elements[0]. Rows outside the records are left out.
std::vector<uint32_t> TFicheParametresListeReference::Selection() const {
  std::vector<uint32_t> v;
  for (int n = 1; n <= ListeReferences->NombreSelectionnes(); ++n) {
    const int ligne = ListeReferences->LigneSelectionnee(n);
    if (ligne >= 1 && ligne <= static_cast<int>(Elements.size())) v.push_back(Elements[static_cast<size_t>(ligne - 1)]);
  }
  return v;
}

// Sets up the columns, the permitted actions and the handlers for the kind of list. In
// consultation no action is permitted and the columns receive an empty activation function, so a
// cell cannot be opened.
void TFicheParametresListeReference::Colonnes() {
  controls::TOrzStringList* l = ListeReferences;
  l->SupprimerColonnes();
  l->SetFixedRows(LignesFixes());
  const bool consultation = ConsultationPages();
  // Several rows can be selected for typologies only, as their pencils change all the selected
  // records at once.
  l->SetOrzOptions(consultation ? controls::TOrzOptions{0}
                                : static_cast<controls::TOrzOptions>(controls::AvecCreation | controls::AvecSuppression |
                                                                     controls::AvecModification |
                                                                     (Liste == ListeReference::Typologies ? controls::AvecMultiSelec : 0)));
  // Draws a title centred over the two title rows. The list paints cell by cell, so each of the
  // two rows draws the whole title in a rectangle extended over the other one, and the two
  // drawings meet.
  const auto titre = [this](const std::string& texte) {
    return [this, texte](controls::TOrzStringList* lt, int, int row, const platform::TRect& rect, controls::TListOrzDrawState) {
      // The third fixed row is the creation row, which has its own drawing function, so titles
      // stop at row 1.
      if (Liste != ListeReference::Typologies || row > 1) return;
      QRect r = platform::VersQRect(rect);
      QPainter* p = lt->Canvas();
      if (row == 0) r.setBottom(r.bottom() + lt->GetRowHeights(1) + lt->ListLineWidth());
      else {
        r.setTop(r.top() - lt->GetRowHeights(0) - lt->ListLineWidth());
        p->fillRect(r.adjusted(0, 1, 0, 0), platform::VersQColor(lt->FixedColor));
      }
      QFont f = lt->font();
      f.setBold(true);
      p->setFont(f);
      // The 12 pixels kept free at the bottom raise the text above the pencils placed in the
      // second row.
      p->drawText(r.adjusted(0, 0, 0, -12), Qt::AlignCenter, QPages(texte));
    };
  };
  // Writes the creation text in the creation row. For typologies it is given to the name column
  // alone, as a new typology begins with its name.
  const auto nouveau = [](controls::TOrzStringList* lc, int, int, const platform::TRect& rect, controls::TListOrzDrawState) {
    QPainter* p = lc->Canvas();
    QFont f = lc->font();
    f.setBold(true);
    p->setFont(f);
    p->setPen(QColor(0, 0, 128));
    p->drawText(platform::VersQRect(rect), Qt::AlignCenter, QPages(TraduireCle("SupConstNouveau1")));
  };
  const auto rien = [](controls::TOrzStringList*, int, int, const platform::TRect&, controls::TListOrzDrawState) {};
  // Returns the drawing function of one column. The column number is used for typologies only; the
  // other two lists have a single column and return before the switch.
  const auto cellule = [this](int colonne) {
    return [this, colonne](controls::TOrzStringList* lc, int, int row, const platform::TRect& rect, controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*lc->Canvas());
      // The colours must be set before FillRect, which paints with the current brush. The
      // background is painted even when the row has no record, so that nothing old stays visible
      // there.
      const bool choisie = (etat & controls::gdSelected) != 0;
      canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
      canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
      canevas.FillRect(rect);
      const uint32_t n = ElementDeLigne(row);
      if (n == 0) return;
      if (Liste == ListeReference::Civilites) {
        controls::DessinerTexteCellule(canevas, rect, 2, 2, NomCivilite(n), platform::DT_SINGLELINE | platform::DT_LEFT);
        return;
      }
      if (Liste == ListeReference::Ponderations) {
        const uint32_t v = ValeurPonderation(n);
        // The single column of 180 shows the same value in two writings: the fraction is aligned
        // right in the first 90 pixels, and the decimal one between pixel 100 and the right edge.
        platform::TRect fraction = rect;
        fraction.Right = fraction.Left + 90;
        controls::DessinerTexteCellule(canevas, fraction, 3, 2, TexteFormatPonderation(v, 6), platform::DT_SINGLELINE | platform::DT_RIGHT);
        platform::TRect decimal = rect;
        decimal.Left += 100;
        controls::DessinerTexteCellule(canevas, decimal, 3, 2, TexteFormatPonderation(v, 10), platform::DT_SINGLELINE | platform::DT_RIGHT);
        return;
      }
      switch (colonne) {
        case 1:
          // The rectangle is reduced by 2 pixels on each side, so the selection colour stays
          // visible as a frame around the typology's colour.
          canevas.Brush.Couleur = CouleurEcranTypologie(CouleurTypologie(n));
          canevas.FillRect({rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2});
          return;
        case 2:
          controls::DessinerTexteCellule(canevas, rect, 2, 2, LibelleTypologie(n, false), platform::DT_SINGLELINE | platform::DT_LEFT);
          return;
        case 3: {
          // Painting can happen at any moment, even while other code uses the table, so the
          // current record is put back after the duration is read. A record no longer found is
          // shown with a duration of 0.
          SauverPositionTypologiesCours();
          const int32_t duree = XiAllerA(TableTypologiesCours, n) ? TableTypologiesCours->Duree : 0;
          RestaurerPositionTypologiesCours();
          controls::DessinerTexteCellule(canevas, rect, 2, 2, TexteDureeTypologie(duree), platform::DT_SINGLELINE | platform::DT_CENTER);
          return;
        }
        default:
          controls::DessinerTexteCellule(canevas, rect, 2, 2, TexteStructureTypologie(StructureTypologieCours(n)),
                                         platform::DT_SINGLELINE | platform::DT_LEFT);
      }
    };
  };
  // Gives the list the result of ActiverCellule: when the entry is to go on, the key reported is
  // Return, as if the user had validated; otherwise no key is reported.
  const auto activer = [this](controls::TOrzStringList*, int col, int row, controls::TypeToucheDeValidation& touche, bool& continuer) {
    continuer = ActiverCellule(col, row);
    touche = continuer ? controls::tvRetour : controls::tvAucune;
  };
  if (Liste == ListeReference::Ponderations) {
    l->AjouterColonne("1", 180, rien, nouveau, cellule(1), consultation ? controls::TActivationColonne{} : activer, "");
  } else if (Liste == ListeReference::Civilites) {
    l->AjouterColonne("1", 120, rien, nouveau, cellule(1), consultation ? controls::TActivationColonne{} : activer, "");
  } else {
    // The names "1" to "4" are how ActiverCellule recognises a column, so they must stay the same
    // in both methods. The widths 30, 120, 60 and 100 are used again below to place the pencils.
    l->AjouterColonne("1", 30, titre(""), rien, cellule(1), consultation ? controls::TActivationColonne{} : activer, "");
    l->AjouterColonne("2", 120, titre(TraduireCle("SupConstNom")), nouveau, cellule(2),
                      consultation ? controls::TActivationColonne{} : activer, TraduireCle("EcrEditionHintTypeColonneNom"));
    l->AjouterColonne("3", 60, titre(TraduireCle(kCleDureePages)), rien, cellule(3),
                      consultation ? controls::TActivationColonne{} : activer, TraduireCle("EcrEditionHintTypeColonneDuree"));
    l->AjouterColonne("4", 100, titre(TraduireCle("SupConstStructure")), rien, cellule(4),
                      consultation ? controls::TActivationColonne{} : activer, TraduireCle("EcrEditionHintTypeColonneStructure"));
    // The name comes first in the entry order because it is the name cell that creates the record.
    l->FixerOrdreSaisie(l->NumeroColonne("2"), 1);
  }
  if (!consultation) {
    // Creation and modification are accepted here without condition; refusals are decided later,
    // record by record, in ActiverCellule.
    l->SurRequeteCreation = [](controls::TOrzCustomList*, controls::TListCoord) { return true; };
    l->SurRequeteModification = [](controls::TOrzCustomList*, controls::TListCoord) { return true; };
    l->SurSuppression = [this](controls::TOrzCustomList*) { SupprimerSelection(); };
  }
  // Keeps the pencils in step with the selection between two refreshes, under the same condition
  // as Rafraichir.
  l->SurSelection = [this](controls::TOrzCustomList*) {
    const bool choix = !Selection().empty() && !ConsultationPages();
    if (BtnCrayonDuree != nullptr) BtnCrayonDuree->setEnabled(choix);
    if (BtnCrayonStructure != nullptr) BtnCrayonStructure->setEnabled(choix);
  };
  // The width is made to fit the columns exactly, with a line for each, the scroll bar and 4
  // pixels of margin. Columns are numbered from 1 here, hence c + 1.
  int largeur = 4 + l->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < l->NombreColonnes(); ++c) largeur += l->LargeurColonne(c + 1) + l->ListLineWidth();
  l->setFixedWidth(largeur);
  if (BtnCrayonDuree != nullptr) {
    // Each pencil, 18 wide, is centred in its column: 150 + 21 + 2 gives 173 for the duration, and
    // 210 + 41 + 2 gives 253 for the structure. The height of row 0 plus 1 puts them in the second
    // title row.
    BtnCrayonDuree->move(30 + 120 + (60 - 18) / 2 + 2, l->GetRowHeights(0) + 1);
    BtnCrayonStructure->move(30 + 120 + 60 + (100 - 18) / 2 + 2, l->GetRowHeights(0) + 1);
  }
}

// Opens the entry that suits the cell and returns true when the list should go on to another
// entry, which happens during a creation only. A cancelled or refused entry returns early and
// leaves the list as it was.
bool TFicheParametresListeReference::ActiverCellule(int col, int row) {
  const bool creation = row < LignesFixes();
  // Record number 0 stands for a creation, and the naming functions below receive it as such. An
  // existing row without a record is rejected on the next line so that it is not mistaken for one.
  const uint32_t n = creation ? 0 : ElementDeLigne(row);
  if (!creation && n == 0) return false;
  bool continuer = false;
  if (Liste == ListeReference::Civilites) {
    std::string texte = creation ? std::string() : NomCivilite(n);
    bool suite = false;
    // The entry function is installed from outside and may be unset; the cell then simply cannot
    // be edited. On success it fills the text and says through suite whether the user wants to
    // continue.
    if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(ListeReferences, col, row, kLongueurNomCivilite, true, !creation, texte, suite))
      return false;
    const ResultatReference r = NommerCivilite(n, texte);
    // Going on requires three things: a new record, the user's wish and a name that was accepted.
    // Correcting an existing name ends there.
    continuer = creation && suite && r.Etat == ResultatReference::Faite;
  } else if (Liste == ListeReference::Ponderations) {
    // Tested before the window opens, so the user is not asked for a value that could not be
    // changed.
    if (!creation && !PonderationModifiable(n)) return false;
    uint32_t valeur = creation ? 0 : ValeurPonderation(n);
    if (!SaisirPonderation(valeur)) return false;
    const ResultatReference r = ValeurPonderationSaisie(n, valeur);
    // The weighting window has no request to continue, so a successful creation is enough to go on
    // to the next one.
    continuer = creation && r.Etat == ResultatReference::Faite;
  } else {
    // The cell's column starts at 0 while the list numbers its columns from 1. The name is used
    // rather than the position, which keeps the branches tied to the column itself.
    const std::string nom = ListeReferences->NomColonneAffichee(col + 1);
    if (nom == "2") {
      std::string texte;
      if (!creation) {
        SauverPositionTypologiesCours();
        // Both the reserved test and the name read the current record, so they must stay between
        // the move and the restore. The message is shown after the restore, so that the table is
        // not left on this record while the user reads it.
        const bool reservee = XiAllerA(TableTypologiesCours, n) && TypologieReservee();
        texte = NomTypologieCourante();
        RestaurerPositionTypologiesCours();
        if (reservee) {
          controls::OrzMessageDlg(true, TraduireCle("EcrEtatModifImpossibleDefaut"), "", controls::GM_Information,
                                  controls::mdbOk);
          return false;
        }
      }
      bool suite = false;
      if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(ListeReferences, col, row, kLongueurNomTypologie, true, !creation, texte, suite))
        return false;
      const ResultatReference r = NommerTypologie(n, texte);
      // A renamed typology may appear in the display behind the page, so it is refreshed; a new
      // one is not used there yet.
      if (r.Etat == ResultatReference::Faite && !creation) shell::RafraichirAffichageCourant(false, true, false, true);
      continuer = creation && suite && r.Etat == ResultatReference::Faite;
    } else if (creation) {
      // A typology without a name has no record to receive a colour, a duration or a structure, so
      // these columns are passed over and the list continues.
      return true;
    } else if (nom == "1") {
      platform::TColor couleur = CouleurEcranTypologie(CouleurTypologie(n));
      platform::CouleursPersonnalisees personnalisees{};
      std::array<int32_t, 16> couleurs{};
      // The 16 custom colours of the dialogue are taken from the stored list and put back after a
      // choice. Cancelling returns before that, so neither they nor the typology change.
      CouleursPersonnaliseesVersListe(couleurs);
      for (size_t i = 0; i < 16; ++i) personnalisees[i] = static_cast<platform::TColor>(couleurs[i]);
      if (!platform::ChoisirCouleur(this, couleur, personnalisees)) return false;
      for (size_t i = 0; i < 16; ++i) couleurs[i] = static_cast<int32_t>(personnalisees[i]);
      ListeVersCouleursPersonnalisees(couleurs);
      SauverPositionTypologiesCours();
      if (XiAllerA(TableTypologiesCours, n)) {
        // Works on a copy of the current record: the colour is replaced in it and the whole record
        // is given to the modification, which leaves the other fields as they were.
        TypeTypologieCours t = *TableTypologiesCours;
        t.Couleur = static_cast<uint32_t>(couleur);
        if (ModifierTypologieCours(t)) MarquerBaseModifiee();
      }
      RestaurerPositionTypologiesCours();
    } else if (nom == "3") {
      uint32_t duree = 0;
      if (controls::ChoisirDuree(ListeReferences, duree)) {
        SauverPositionTypologiesCours();
        // The modification receives no record number: it acts on the current record, so the move
        // must succeed first, and the && prevents it from running otherwise.
        if (XiAllerA(TableTypologiesCours, n) && ModifierDureeTypologieCours(static_cast<int32_t>(duree))) MarquerBaseModifiee();
        RestaurerPositionTypologiesCours();
      }
    } else if (nom == "4") {
      uint8_t structure = 0;
      if (controls::ChoisirStructure(ListeReferences, structure)) {
        SauverPositionTypologiesCours();
        if (XiAllerA(TableTypologiesCours, n) && ModifierStructureTypologieCours(structure)) MarquerBaseModifiee();
        else
          controls::OrzMessageDlg(true, TraduireCle("SupAffTypologieCoursTypeUtiliseDansModulesEtCursus"),
                                  TraduireCle("SupAffTypologieCoursModificationImpossible"), controls::GM_Information,
                                  controls::mdbOk);
        RestaurerPositionTypologiesCours();
      }
    }
  }
  // Reached also when a choice of duration or structure was cancelled; reading the list again is
  // then harmless.
  Rafraichir();
  return continuer;
}

// The selection is emptied only after a deletion, because its rows would then point to other
// records. If nothing was deleted it is kept, and the list is read again in both cases.
void TFicheParametresListeReference::SupprimerSelection() {
  if (SupprimerReferencesChoisies(Liste, Selection())) {
    MarquerBaseModifiee();
    ListeReferences->ViderSelection();
  }
  Rafraichir();
}

void TFicheParametresListeReference::BtnCrayonDureeClick() {
  // One choice is asked for and then applied to the whole selection; cancelling it leaves all the
  // records alone.
  uint32_t duree = 0;
  if (!controls::ChoisirDuree(BtnCrayonDuree, duree)) return;
  // The selection is computed once for the loop. The position is saved and restored for each
  // record, so the two calls stay paired.
  for (uint32_t n : Selection()) {
    SauverPositionTypologiesCours();
    if (XiAllerA(TableTypologiesCours, n) && ModifierDureeTypologieCours(static_cast<int32_t>(duree))) MarquerBaseModifiee();
    RestaurerPositionTypologiesCours();
  }
  Rafraichir();
}

void TFicheParametresListeReference::BtnCrayonStructureClick() {
  uint8_t structure = 0;
  if (!controls::ChoisirStructure(BtnCrayonStructure, structure)) return;
  int32_t faites = 0, refusees = 0;
  for (uint32_t n : Selection()) {
    SauverPositionTypologiesCours();
    // A typology that is not found counts as refused, just like one whose structure cannot be
    // changed.
    const bool fait = XiAllerA(TableTypologiesCours, n) && ModifierStructureTypologieCours(structure);
    RestaurerPositionTypologiesCours();
    // The conditional expression designates one of the two counters, and that one is incremented.
    ++(fait ? faites : refusees);
  }
  // A single message covers the whole selection. With 3 typologies and 1 refusal it speaks of a
  // partial change; with 3 refusals, of an impossible one.
  if (refusees > 0)
    controls::OrzMessageDlg(true, TraduireCle("SupAffTypologieCoursTypeUtiliseDansModulesEtCursus"),
                            TraduireCle(faites == 0 ? "SupAffTypologieCoursModificationImpossible"
                                                    : "SupAffTypologieCoursModificationPartielle"),
                            controls::GM_Information, controls::mdbOk);
  if (faites > 0) MarquerBaseModifiee();
  Rafraichir();
}

// ---- Docking --------------------------------------------------------------------------------------

namespace {

// The page is remembered even without a host: it is then neither placed nor shown, but it can
// still be found and released through this unit.
void DockerPages(QWidget* page, QWidget* hote) {
  pageParametresDockee = page;
  if (hote == nullptr) return;
  page->setParent(hote);
  if (hote->layout() != nullptr) hote->layout()->addWidget(page);
  else page->setGeometry(hote->rect());
  // Needed because setParent hides a widget, even one that was visible before.
  page->show();
}

}  // namespace

// The previous page is released before any choice is made, so asking for Aucune empties the place.
// Services is left out here because its page needs a view, which DockerPageServices supplies.
void DockerPageValeurs(PageValeurs page, QWidget* hote) {
  LibererPagesParametres();
  if (page == PageValeurs::Salles) {
    DockerParametresListeSalles(hote);
    return;
  }
  if (page == PageValeurs::Aucune || page == PageValeurs::Services) return;
  DockerPages(new TFicheParametresListeValeurs(page), hote);
}

void DockerPageServices(uint8_t vue, QWidget* hote) {
  LibererPagesParametres();
  DockerPages(new TFicheParametresListeValeurs(PageValeurs::Services, vue), hote);
}

void DockerPageReference(ListeReference liste, QWidget* hote) {
  LibererPagesParametres();
  DockerPages(new TFicheParametresListeReference(liste), hote);
}

// Can be called when nothing is docked. Both places are emptied, since the rooms page is held by
// another unit.
void LibererPagesParametres() {
  LibererParametresListeSalles();
  if (pageParametresDockee == nullptr) return;
  QWidget* page = pageParametresDockee;
  // The pointer is cleared before the page is taken apart, so that PageParametresDockee does not
  // return a page on its way out.
  pageParametresDockee = nullptr;
  page->hide();
  page->setParent(nullptr);
  // Deferred deletion lets the page be released from one of its own signals: it is destroyed when
  // control returns to the event loop.
  page->deleteLater();
}

// Falls back on the rooms page, which is not recorded in the pointer of this unit.
QWidget* PageParametresDockee() {
  if (pageParametresDockee != nullptr) return pageParametresDockee;
  return FicheParametresListeSalles();
}

}  // namespace velcor::ecrans
