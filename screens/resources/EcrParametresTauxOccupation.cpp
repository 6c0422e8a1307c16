/*
 * Builds the modal window of the occupancy parameters and links its controls to the `Logique`
 * object it owns. The controls take their first state from the shared `ReglagesOccupation`;
 * afterwards a click on a radio button or a box goes straight to the logic. The grid's mouse
 * handlers turn a day and a slot into one place number for that same logic, whose `Places` set the
 * cell painter reads back. Validating applies the logic first, then refreshes the occupancy page
 * or the list shown, then closes; cancelling lets the logic undo what it undoes before the window
 * is rejected.
 */
#include "screens/resources/EcrParametresTauxOccupation.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/Ressources.h"
#include "grid/GrilleSemaine.h"
#include "grid/MotsCreneaux.h"
#include "grid/PeintureDisponibilites.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EcrSalleTauxOccupation.h"
#include "accounting/TotauxRessources.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

QString QParametres(const std::string& s) { return platform::VersQString(s); }
// The translated caption with one blank on each side, which keeps the group box's frame off its
// letters.
std::string CadreParametres(const char* cle) { return " " + TraduireCle(cle) + " "; }

// The grids' colours: the cells' background and the hatching of an excluded place (0x00BBGGRR).
constexpr uint32_t kFondGrilleOccupation = 0xFFFFFF;
// In this byte order 0x800000 is blue 0x80 without green or red: a dark blue, not the dark red
// that an RRGGBB reading would give.
constexpr uint32_t kMarquageGrilleOccupation = 0x800000;

// The resource kind of the list shown, for the lunch break's marks.
int32_t GenreRessourceAffiche() {
  // The kind comes from the list current in the shell, not from the constructor's `salles`.
  // Diplomas count as classes, and a kind other than these two counts as rooms. The result serves
  // as a bit number in `PauseDejeuner.Genres`.
  switch (shell::ZoneDonnees.GenreCourant) {
    case shell::kGenreEnseignants: return kGenreEnseignant;
    case shell::kGenreDiplomes: return kGenreClasse;
    default: return kGenreSalle;
  }
}

}  // namespace

// Every widget has a Qt parent, so none is deleted by hand. The controls are connected to
// `clicked`, which `setChecked` does not emit: giving them their first state never reaches the
// logic as if it were a user's choice.
TFicheAffichageParametreTauxOccupation::TFicheAffichageParametreTauxOccupation(QWidget* parent, bool salles)
    : QDialog(parent), Logique(salles) {
  setObjectName(QStringLiteral("FicheAffichageParametreTauxOccupation"));
  setWindowTitle(QParametres(TraduireCle("EcrParametresTauxOccupationTitre")));
  PanelAffichageDonneeGrilleOrz = new QWidget(this);
  PanelAffichageDonneeGrilleOrz->setObjectName(QStringLiteral("PanelAffichageDonneeGrilleOrz"));
  auto* tout = new QVBoxLayout(this);
  tout->setContentsMargins(4, 4, 4, 4);
  tout->addWidget(PanelAffichageDonneeGrilleOrz);
  auto* colonne = new QVBoxLayout(PanelAffichageDonneeGrilleOrz);
  colonne->setContentsMargins(0, 0, 0, 0);
  PanelBtnOptionAffichage = new QWidget(PanelAffichageDonneeGrilleOrz);
  PanelBtnOptionAffichage->setObjectName(QStringLiteral("PanelBtnOptionAffichage"));
  auto* options = new QVBoxLayout(PanelBtnOptionAffichage);
  options->setContentsMargins(0, 0, 0, 0);

  GBPrefAffichage = new QGroupBox(QParametres(CadreParametres("SupConstPreferencesDAffichage")), PanelBtnOptionAffichage);
  GBPrefAffichage->setObjectName(QStringLiteral("GBPrefAffichage"));
  auto* affichage = new QHBoxLayout(GBPrefAffichage);
  RadioBtnTauxOccup = new QRadioButton(QParametres(TraduireCle("SupConstTauxDOccupation")), GBPrefAffichage);
  RadioBtnTauxOccup->setObjectName(QStringLiteral("RadioBtnTauxOccup"));
  RadioBtnVolHoraire = new QRadioButton(QParametres(TraduireCle("SupConstVolumeHoraire")), GBPrefAffichage);
  RadioBtnVolHoraire->setObjectName(QStringLiteral("RadioBtnVolHoraire"));
  affichage->addWidget(RadioBtnTauxOccup);
  affichage->addWidget(RadioBtnVolHoraire);
  affichage->addStretch(1);
  // One boolean drives both buttons. Qt makes radio buttons of the same parent exclude each other,
  // so this pair and the counting pair must stay in two separate group boxes.
  RadioBtnTauxOccup->setChecked(ReglagesOccupation.AffichageTauxOccupation);
  RadioBtnVolHoraire->setChecked(!ReglagesOccupation.AffichageTauxOccupation);

  GBPrefCalcul = new QGroupBox(QParametres(CadreParametres("SupConstPreferencesDeCalcul")), PanelBtnOptionAffichage);
  GBPrefCalcul->setObjectName(QStringLiteral("GBPrefCalcul"));
  auto* calcul = new QVBoxLayout(GBPrefCalcul);
  RadioBtnOccupationTotale = new QRadioButton(QParametres(TraduireCle("EcrParametrePreferenceDonneesApportOccTotale")), GBPrefCalcul);
  RadioBtnOccupationTotale->setObjectName(QStringLiteral("RadioBtnOccupationTotale"));
  // `Tag` carries the counting mode that the click handler shared by the two buttons passes to
  // `ChoisirComptage`: 1 for total, 2 for partial.
  RadioBtnOccupationTotale->setProperty("Tag", 1);
  RadioBtnOccupationPartielle = new QRadioButton(QParametres(TraduireCle("EcrParametrePreferenceDonneesApportOccPartielle")), GBPrefCalcul);
  RadioBtnOccupationPartielle->setObjectName(QStringLiteral("RadioBtnOccupationPartielle"));
  RadioBtnOccupationPartielle->setProperty("Tag", 2);
  RadioBtnOccupationTotale->setChecked(ReglagesOccupation.OccupationTotale);
  RadioBtnOccupationPartielle->setChecked(!ReglagesOccupation.OccupationTotale);
  CheckBoxOccupationCoursExtrait = new QCheckBox(QParametres(TraduireCle("EcrParametresTauxOccupationCBCoursExtrait")), GBPrefCalcul);
  CheckBoxOccupationCoursExtrait->setObjectName(QStringLiteral("CheckBoxOccupationCoursExtrait"));
  // The accented letters of the key are single 0xE9 bytes. A hexadecimal escape goes on as long as
  // hexadecimal digits follow; `r` and `s` end it here, but a letter from `a` to `f` would need
  // the literal split in two.
  CheckBoxOccupationJoursFeries = new QCheckBox(QParametres(TraduireCle("SupConstComptabiliser_les_jours_f\xE9ri\xE9s6")), GBPrefCalcul);
  CheckBoxOccupationJoursFeries->setObjectName(QStringLiteral("CheckBoxOccupationJoursFeries"));
  CheckBoxOccupationCoursNonPlaces = new QCheckBox(QParametres(TraduireCle("SupConstComptabiliserCoursNonPlac\xE9s")), GBPrefCalcul);
  CheckBoxOccupationCoursNonPlaces->setObjectName(QStringLiteral("CheckBoxOccupationCoursNonPlaces"));
  CheckBoxOccupationCoursExtrait->setChecked(ReglagesOccupation.OccupationCoursExtraits);
  CheckBoxOccupationJoursFeries->setChecked(ReglagesOccupation.OccupationJoursFeries);
  CheckBoxOccupationCoursNonPlaces->setChecked(ReglagesOccupation.OccupationCoursNonPlaces);
  auto* separateur = new QFrame(GBPrefCalcul);
  separateur->setObjectName(QStringLiteral("PanelSeparateur"));
  separateur->setFrameShape(QFrame::HLine);
  TextGrilleTauxOccupation = new QLabel(QParametres(TraduireCle("EcrParametresTauxOccupationTexte")), GBPrefCalcul);
  TextGrilleTauxOccupation->setObjectName(QStringLiteral("TextGrilleTauxOccupation"));
  TextGrilleTauxOccupation->setWordWrap(true);
  GrilleOrzTauxOccupation = new TGrilleSemaine(GBPrefCalcul);
  GrilleOrzTauxOccupation->setObjectName(QStringLiteral("GrilleOrzTauxOccupation"));
  // The smallest line height follows the slots per hour (smaller on a narrow main window).
  const bool etroite = shell::Travail.Largeur > 0 && shell::Travail.Largeur < 800;
  // The least heights keep an hour readable whatever the division: 2 slots of 13 make 26, 4 of 6
  // make 24, 6 of 5 make 30; on a narrow window 18, 16 and 18. Another division keeps the grid's
  // own value, and a main window of width 0 does not count as narrow.
  switch (Geometrie.CreneauxParHeure) {
    case 2: GrilleOrzTauxOccupation->HauteurMinimaleLigne = etroite ? 9 : 13; break;
    case 4: GrilleOrzTauxOccupation->HauteurMinimaleLigne = etroite ? 4 : 6; break;
    case 6: GrilleOrzTauxOccupation->HauteurMinimaleLigne = etroite ? 3 : 5; break;
    default: break;
  }
  auto* separateur2 = new QFrame(GBPrefCalcul);
  separateur2->setObjectName(QStringLiteral("PanelSeparateur2"));
  separateur2->setFrameShape(QFrame::HLine);
  // The order of this list is the order from top to bottom. The element type is spelled out
  // because the pointers are of different classes and none could be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{RadioBtnOccupationTotale, RadioBtnOccupationPartielle, CheckBoxOccupationCoursExtrait,
                                                    CheckBoxOccupationJoursFeries, CheckBoxOccupationCoursNonPlaces, separateur,
                                                    TextGrilleTauxOccupation})
    calcul->addWidget(w);
  // The stretch of 1 gives the grid the height left over when the window grows.
  calcul->addWidget(GrilleOrzTauxOccupation, 1);
  calcul->addWidget(separateur2);
  options->addWidget(GBPrefAffichage);
  options->addWidget(GBPrefCalcul, 1);
  colonne->addWidget(PanelBtnOptionAffichage, 1);

  auto* boutons = new QHBoxLayout();
  boutons->addStretch(1);
  BtnAnnuler = new QPushButton(QParametres(TraduireCle("SupConstAnnuler")), PanelAffichageDonneeGrilleOrz);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnValider = new QPushButton(QParametres(TraduireCle("SupConstValider")), PanelAffichageDonneeGrilleOrz);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  for (QPushButton* b : {BtnAnnuler, BtnValider}) {
    b->setFixedSize(75, 25);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);

  // Over the rooms only rates are shown: the display choice goes.
  if (salles) GBPrefAffichage->hide();

  // A place is numbered day after day: with 20 slots a day, slot 5 of day 2 is 2 * 20 + 5 = 45.
  // The bounds are tested before the set is asked, and the painter reads `Places` afresh each
  // time, so an `update` is enough to show a change.
  GrilleOrzTauxOccupation->PeindreCellule = [this](QPainter& p, const QRect& r, int32_t jour, int32_t creneau) {
    const int32_t place = jour * Geometrie.CreneauxParJour + creneau;
    const bool exclue = place >= 0 && place < kNombrePlacesMaximum && Logique.Places.test(static_cast<size_t>(place));
    CouleursCellule c{kFondGrilleOccupation, CouleurCreneauGrise, CouleurCreneauGrise};
    // A free place keeps the greyed slot colour for both hatchings; an excluded one replaces both.
    if (exclue) c.Hachure1 = c.Hachure2 = kMarquageGrilleOccupation;
    PeindreCelluleDisponibilites(p, r, jour, creneau, DecalageHachures(r.width()), DecalageHachures(r.height()), c);
    if (place == 0) return;
    const int32_t genre = GenreRessourceAffiche();
    // `Genres` holds one bit for each resource kind. `Fin` is the slot after the break: with
    // `Debut` 8 and `Fin` 10, the green lines go at the top of slot 8 and at the bottom of slot 9.
    // The magenta half-day line is drawn only when no lunch break applies to the kind shown.
    if (PauseDejeuner.Activation != 0 && ((PauseDejeuner.Genres >> genre) & 1) != 0) {
      if (creneau == static_cast<int32_t>(PauseDejeuner.Debut)) p.fillRect(QRect(r.left(), r.top() + 2, r.width(), 2), Qt::green);
      if (creneau == PauseDejeuner.Fin - 1) p.fillRect(QRect(r.left(), r.bottom() - 3, r.width(), 2), Qt::green);
    } else if (creneau == Reglages.PlaceDemiJournee) {
      p.fillRect(QRect(r.left(), r.top(), r.width(), 4), Qt::magenta);
    }
  };
  // The same numbering as in the painter, which must stay equal for a click to act on the cell it
  // falls on.
  GrilleOrzTauxOccupation->SurMouseDown = [this](int32_t jour, int32_t creneau, Qt::KeyboardModifiers) {
    Logique.Enfoncer(jour * Geometrie.CreneauxParJour + creneau);
    GrilleOrzTauxOccupation->update();
  };
  GrilleOrzTauxOccupation->SurMouseMove = [this](int32_t jour, int32_t creneau) {
    // Repaints only when the logic reports something for this move, as a drag sends many moves
    // inside one cell.
    if (!Logique.Deplacer(jour * Geometrie.CreneauxParJour + creneau).empty()) GrilleOrzTauxOccupation->update();
  };
  GrilleOrzTauxOccupation->SurMouseUp = [this] { Logique.Relacher(); };

  connect(RadioBtnTauxOccup, &QRadioButton::clicked, this, [this] { Logique.ChoisirTaux(true); });
  connect(RadioBtnVolHoraire, &QRadioButton::clicked, this, [this] { Logique.ChoisirTaux(false); });
  // `b` is captured by value: the loop variable is gone when the click comes.
  for (QRadioButton* b : {RadioBtnOccupationTotale, RadioBtnOccupationPartielle})
    connect(b, &QRadioButton::clicked, this, [this, b] { Logique.ChoisirComptage(b->property("Tag").toInt()); });
  connect(CheckBoxOccupationCoursExtrait, &QCheckBox::clicked, this, [this](bool c) { Logique.CocherCoursExtraits(c); });
  connect(CheckBoxOccupationJoursFeries, &QCheckBox::clicked, this, [this](bool c) { Logique.CocherJoursFeries(c); });
  connect(CheckBoxOccupationCoursNonPlaces, &QCheckBox::clicked, this, [this](bool c) { Logique.CocherCoursNonPlaces(c); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { BtnAnnulerClick(); });
  // Over the rooms the hidden display group leaves 60 less to show in height.
  resize(480, salles ? 520 : 580);
}

// Runs however the window was closed, including by Escape or its title bar, which go through
// neither of the two click handlers.
TFicheAffichageParametreTauxOccupation::~TFicheAffichageParametreTauxOccupation() { Logique.Terminer(); }

// The places must be applied before the refresh, which computes the occupancy with them. Without
// an occupancy page the refresh returns at once, and the loop below serves the ordinary list
// instead.
void TFicheAffichageParametreTauxOccupation::BtnValiderClick() {
  Logique.Valider();
  RafraichirOccupation(true);
  // The page shown (rooms, else classes, else teachers) defines its list's columns again.
  for (shell::TypeGenreDonnees g : {shell::kGenreSalles, shell::kGenreDiplomes, shell::kGenreEnseignants}) {
    if (shell::ZoneDonnees.GenreCourant != g) continue;
    const auto& configurer = shell::ZoneDonnees.Emplacements[g].Descripteur.Configurer;
    // The occupancy page has just defined its columns in the refresh, so its descriptor is not
    // called a second time. The function may also be empty, hence the first test.
    if (configurer && !OccupationAffichee()) configurer();
    break;
  }
  // Null when no occupancy page is shown.
  if (TFicheListeSallesTauxOccupation* f = FicheTauxOccupation()) f->DimensionnerOccupation();
  accept();
}

// The logic is settled before `reject`, because the page that opened the window reads
// `Logique.PlacesModifiees` as soon as `exec` returns.
void TFicheAffichageParametreTauxOccupation::BtnAnnulerClick() {
  Logique.Annuler();
  reject();
}

}  // namespace velcor::ecrans
