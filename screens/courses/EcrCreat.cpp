/*
 * Runs the modal window in which a course is composed before it is made. LancerCreationCours
 * prepares a shared description, fills the window from it and runs it. Choices in the lists, the
 * slot grid, the week editors and the placement boxes are written into that description; list and
 * week edits end in Rafraichir, which redraws and decides whether the course can be created.
 * Duration, site, weighting and the like stay in the widgets until Parametres gathers them. The
 * current resource node ties the lists to the last week editor. The course must be made before the
 * window hides, because hiding ends the creation.
 */
#include "screens/courses/EcrCreat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "controls/CanevasSite.h"
#include "controls/EcrSelec.h"
#include "controls/MultiListes.h"
#include "controls/ObjetDomaine.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TableSelection.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ponderations.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/MotsCreneaux.h"
#include "grid/PeintureDisponibilites.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Couleurs.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EditionDescription.h"
#include "screens/courses/FicheProtection.h"
#include "screens/courses/OperationsCours.h"
#include "shell/CommandesMenus.h"
#include "shell/EcranPrincipal.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace ct = velcor::controls;
namespace pf = velcor::platform;

namespace {

// Not an owner: LancerCreationCours makes the window and schedules its deletion, and the
// destructor clears this pointer.
TFicheCreation* ficheCreation = nullptr;

// Indexed by list number minus one, which is also the node kind: list 1 is kind 0, the subject,
// and list 7 is kind 6, the rooms. The order has to follow the kinds, since NoeudDeLigne and
// EditerLigne use the same shift.
constexpr const char* kTitresListesCreat[kNombreListesFiche] = {
    "SupConstMati\xE8re2", "SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2",
    "SupConstTd2",         "SupConstOptions1",     "SupConstSalles1"};
constexpr pf::TColor kGrisPanneauCreation = 14803425;
constexpr pf::TColor kCouleurPotentielCreation = 0xBD7C42;
constexpr int kHauteurLigneCreation = 17;
constexpr const char* kCleNombreSeancesCreation = "SupConstNombre_de_s\xE9" "ances4";

QString TexteCreat(const std::string& cle) { return pf::VersQString(TraduireCle(cle)); }

QFont PoliceCreat(bool gras, int points = 8) {
  QFont f("Arial");
  f.setPointSize(points);
  f.setBold(gras);
  return f;
}

// A plain QWidget does not paint its Window colour by itself; without the auto-fill flag the
// palette change would not show.
void ColorerCreat(QWidget* w, pf::TColor fond) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, pf::VersQColor(fond));
  w->setPalette(p);
}

// Finds the name by moving the table's shared cursor, so the position is saved first and put back
// afterwards; a caller walking the same table keeps its place. A missing table or an unknown
// number gives an empty name.
std::string NomRessourceCreat(uint32_t r) {
  if (TableRessources == nullptr) return {};
  SauverPositionRessources();
  const std::string nom = XiAllerA(TableRessources, r) ? NomRessourceCourante() : std::string();
  RestaurerPositionRessources();
  return nom;
}

// Gives the weighting as a short decimal: a value of 36000 reads "1", 54000 reads "1.5" and 12000
// reads "0.333333", as %g keeps six significant digits. A missing table or record gives an empty
// text.
std::string LibellePonderationCreat(uint32_t numero) {
  if (TablePonderations == nullptr) return {};
  const auto* p = static_cast<const TypePonderation*>(XiEnregistrement(TablePonderations, numero));
  if (p == nullptr) return {};
  // The weighting as a factor of the hour (36000 = 1).
  const double v = static_cast<double>(p->Valeur) / kPonderationUneHeure;
  char texte[32];
  std::snprintf(texte, sizeof texte, "%g", v);
  return texte;
}

// The name is stored with its length in byte 0 and its characters from byte 1, with no terminator
// to count on, so the length is passed to the string. Number 0 means no typology and gives an
// empty text.
std::string LibelleTypologieCreat(uint32_t numero) {
  if (TableTypologiesCours == nullptr || numero == 0) return {};
  const auto* t = static_cast<const TypeTypologieCours*>(XiEnregistrement(TableTypologiesCours, numero));
  return t == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(t->Nom + 1), t->Nom[0]);
}

}  // namespace

// ---- Grid ---------------------------------------------------------------------------------------------

void AppliquerRectangleCreneaux(TypeEnsembleCreneaux ensemble, int32_t ancre, int32_t courant, bool ajouter) {
  // Slots are numbered day by day: place = day * slots per day + slot. With 10 slots a day, an
  // anchor of 12 (day 1, slot 2) and a current place of 35 (day 3, slot 5) cover 12 to 15, 22 to
  // 25 and 32 to 35. Taking the minimum and maximum of day and slot separately makes the drag
  // direction irrelevant: 15 to 32 covers the same cells. The floor of 1 keeps the divisions
  // valid.
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  if (ensemble == nullptr || ancre < 0 || courant < 0) return;
  const int32_t j1 = std::min(ancre / parJour, courant / parJour), j2 = std::max(ancre / parJour, courant / parJour);
  const int32_t c1 = std::min(ancre % parJour, courant % parJour), c2 = std::max(ancre % parJour, courant % parJour);
  for (int32_t j = j1; j <= j2; ++j)
    for (int32_t c = c1; c <= c2; ++c) {
      if (ajouter) InclureCreneau(j * parJour + c, ensemble);
      else ExclureCreneau(j * parJour + c, ensemble);
    }
}

TGrilleCreation::TGrilleCreation(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GrilleCreation"));
  setMinimumSize(260, 200);
}

// Days and slots are kept at 1 or more because the cell size is divided by them, even before the
// base's geometry is filled in.
int32_t TGrilleCreation::Jours() const { return std::max(1, Geometrie.JoursParSemaine); }
int32_t TGrilleCreation::Creneaux() const { return std::max(1, Geometrie.CreneauxParJour); }

// Returns the description's own set, not a copy, so what the mouse handlers change through it is
// the course itself. Mode 1 edits the unavailable slots, any other mode the wished ones; without a
// description there is nothing to edit.
TypeEnsembleCreneaux TGrilleCreation::Ensemble() const {
  if (Description == nullptr) return nullptr;
  return ModeEdition == 1 ? Description->IndisponibilitesCours : Description->VoeuxCours;
}

// The titles take a band above (days) and a column on the left (slots).
constexpr int kTitreJoursCreation = 16, kTitreCreneauxCreation = 44;

QRect TGrilleCreation::RectangleCellule(int32_t jour, int32_t creneau) const {
  // Cell sizes are whole pixels, so a remainder is left blank at the right and bottom. At a width
  // of 260 with 5 days, a cell is (260 - 1 - 44) / 5 = 43 wide. The pixel taken off leaves room
  // for the border, which drawRect paints one pixel beyond the rectangle. PlaceEn has to use the
  // same formula, or clicks would land on other cells than those drawn.
  const int w = (width() - 1 - kTitreCreneauxCreation) / Jours(), h = (height() - 1 - kTitreJoursCreation) / Creneaux();
  return QRect(kTitreCreneauxCreation + jour * w, kTitreJoursCreation + creneau * h, w, h);
}

int32_t TGrilleCreation::PlaceEn(const QPoint& point) const {
  const int w = (width() - 1 - kTitreCreneauxCreation) / Jours(), h = (height() - 1 - kTitreJoursCreation) / Creneaux();
  const QPoint p = point - QPoint(kTitreCreneauxCreation, kTitreJoursCreation);
  // Negative offsets are refused before dividing, because integer division rounds towards zero: -5
  // / 43 would give 0 and a click on the titles would count as the first day. A window too small
  // for one pixel per cell gives sizes of 0, refused here as well.
  if (w <= 0 || h <= 0 || p.x() < 0 || p.y() < 0) return -1;
  const int j = p.x() / w, c = p.y() / h;
  if (j >= Jours() || c >= Creneaux()) return -1;
  // With cells 43 wide and 9 high and 20 slots a day, the point (140, 40) is at (96, 24) from the
  // first cell, hence day 2, slot 2 and place 42. Points in the blank remainder were already
  // turned into -1.
  return j * Creneaux() + c;
}

void TGrilleCreation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const int w = (width() - 1 - kTitreCreneauxCreation) / Jours(), h = (height() - 1 - kTitreJoursCreation) / Creneaux();
  p.setFont(PoliceCreat(false, 7));
  p.setPen(Qt::black);
  for (int32_t j = 0; j < Jours(); ++j) {
    const QRect r = RectangleCellule(j, 0);
    p.drawText(QRect(r.left(), 0, r.width(), kTitreJoursCreation), Qt::AlignCenter,
               pf::VersQString(TJourTS::NomDuJour(j + 1, false, false, true)));
  }
  for (int32_t c = 0; c < Creneaux(); ++c) {
    const QRect r = RectangleCellule(0, c);
    p.drawText(QRect(0, r.top(), kTitreCreneauxCreation - 3, r.height()), Qt::AlignRight | Qt::AlignVCenter,
               pf::VersQString(LibelleHeure(0, c)));
  }
  // The hatch is phased by the cell so that neighbouring cells join.
  const int decalageX = DecalageHachures(w), decalageY = DecalageHachures(h);
  for (int32_t j = 0; j < Jours(); ++j)
    for (int32_t c = 0; c < Creneaux(); ++c) {
      const int32_t place = j * Creneaux() + c;
      const QRect r = RectangleCellule(j, c);
      if (Description != nullptr) {
        // A slot found in both sets is painted red, as unavailability is tested first. The
        // resources' own unavailability is hatched afterwards, over whatever fill the cell has.
        if (ContientCreneau(place, Description->IndisponibilitesCours)) p.fillRect(r, Qt::red);
        else if (ContientCreneau(place, Description->VoeuxCours)) p.fillRect(r, QColor(0, 128, 0));
        if (ContientCreneau(place, Description->IndisponibilitesRessources))
          HachurerCellule(p, r, j, c, decalageX, decalageY, CouleurCreneauBlanc, CouleurCreneauGrise);
      }
      p.setPen(QColor(160, 160, 160));
      p.drawRect(r);
    }
}

// Starts a drag. The cell pressed decides its direction: if the slot is not in the edited set the
// whole drag adds slots, otherwise it removes them. The set is changed at once, so a simple click
// toggles one slot.
void TGrilleCreation::mousePressEvent(QMouseEvent* e) {
  const int32_t place = PlaceEn(e->position().toPoint());
  TypeEnsembleCreneaux ensemble = Ensemble();
  if (!SourisActive || place < 0 || ensemble == nullptr) return;
  // Frees a copy left by a press that had no release, then keeps the set as it was before the
  // drag. From here on a copie_ that is not null means that a drag is in progress.
  LibererEnsembleCreneaux(copie_);
  copie_ = AllouerEnsembleCreneaux();
  CopierEnsembleCreneaux(ensemble, copie_);
  ajouter_ = !ContientCreneau(place, ensemble);
  ancre_ = courant_ = place;
  AppliquerRectangleCreneaux(ensemble, ancre_, courant_, ajouter_);
  update();
}

// Redraws the rectangle from the anchor to the cell under the mouse. Nothing happens without a
// drag, within the same cell or outside the grid, so leaving the grid keeps the last rectangle
// reached.
void TGrilleCreation::mouseMoveEvent(QMouseEvent* e) {
  const int32_t place = PlaceEn(e->position().toPoint());
  TypeEnsembleCreneaux ensemble = Ensemble();
  if (copie_ == nullptr || place < 0 || place == courant_ || ensemble == nullptr) return;
  // Back to the set as it was, then the new rectangle.
  CopierEnsembleCreneaux(copie_, ensemble);
  // Restoring first lets the rectangle shrink: after dragging from 12 to 35 and back to 13, just
  // 12 and 13 are changed and the others have their former state again.
  courant_ = place;
  AppliquerRectangleCreneaux(ensemble, ancre_, courant_, ajouter_);
  update();
}

// The set already holds the result, so ending the drag is a matter of dropping the saved copy;
// clearing the pointer also stops mouseMoveEvent from going on.
void TGrilleCreation::mouseReleaseEvent(QMouseEvent*) {
  LibererEnsembleCreneaux(copie_);
  copie_ = nullptr;
  ancre_ = courant_ = -1;
}

// ---- Window -------------------------------------------------------------------------------------------

TFicheCreation* FicheCreation() { return ficheCreation; }

// Builds the window on the shared DescriptionCreation, allocating it if nobody has yet, so the
// placement properties and the grid work on the same object. The widgets are built here but not
// filled: InitialiserChamps must follow before the window is shown.
TFicheCreation::TFicheCreation()
    : QDialog(nullptr),
      Description(DescriptionCreation != nullptr ? DescriptionCreation : (DescriptionCreation = AllouerDescriptionCours())),
      Proprietes(Description) {
  setObjectName(QStringLiteral("FicheCreation"));
  setWindowTitle(TexteCreat("EcrCreatTitreFenetre"));
  setModal(true);
  PanelCreationCours = new QWidget(this);
  // The order matters: the handlers made in CreerChamps act on the grid and lists built before it,
  // and Disposer places widgets that all have to exist.
  CreerListes();
  CreerDomaines();
  CreerGrille();
  CreerChamps();
  Disposer();
  ficheCreation = this;
  // Code outside the window asks for a refresh of the week editors through this hook. It captures
  // the window, so the destructor has to clear it.
  MiseAJourFicheCreation = [this] { MettreAJourEditeurs(); };
}

TFicheCreation::~TFicheCreation() {
  // If another window has registered itself in the meantime, its pointer and hook are left alone.
  if (ficheCreation == this) {
    ficheCreation = nullptr;
    MiseAJourFicheCreation = nullptr;
  }
}

void TFicheCreation::CreerListes() {
  OrzPanelRessources = new QWidget(PanelCreationCours);
  TitreRessources = new QLabel(QStringLiteral(" ") + TexteCreat("SupConstMati\xE8reEtRessources"), OrzPanelRessources);
  TitreRessources->setFont(PoliceCreat(true));
  ColorerCreat(TitreRessources, kGrisPanneauCreation);
  PanelFicheCours = new QWidget(OrzPanelRessources);
  // Lists are numbered from 1 and the node kinds from 0, so list n shows kind n - 1. The subject's
  // list is number 1 and the rooms' number 7.
  MultiListesCreation = new ct::TMultiListes(PanelFicheCours);
  MultiListesCreation->SetListCount(kNombreListesFiche);
  MultiListesCreation->SetColCount(0);
  MultiListesCreation->SetDefaultRowHeight(kHauteurLigneCreation);
  // The title row of each list is its creation row: a press there opens the pop-up of its kind.
  MultiListesCreation->SetOrzOptions(ct::AvecCreation | ct::AvecSuppression | ct::AvecModification);
  constexpr int kLargeurListe = 220, kBarre = 16;
  // The title row is drawn as the creation row it is.
  const ct::TDessinColonne titre = [this](ct::TOrzStringList* l, int, int, const pf::TRect& r, ct::TListOrzDrawState) {
    DessinerTitre(l, QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()));
  };
  // The name column is 220 - 16 - 4 = 200 wide. Its edit callback sets continuer to false so that
  // the list does not go on with its own editing: the choice is made in the pop-up that
  // EditerLigne opens.
  MultiListesCreation->AjouterColonne(
      "1", kLargeurListe - kBarre - 4, titre, titre,
      [this](ct::TOrzStringList* l, int, int row, const pf::TRect& r, ct::TListOrzDrawState e) {
        DessinerNom(l, row, QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()), (e & ct::gdSelected) != 0);
      },
      [this](ct::TOrzStringList* l, int, int, ct::TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        EditerLigne(MultiListesCreation->NumeroListe(l));
      });
  MultiListesCreation->AjouterColonne("2", kBarre, nullptr, nullptr, nullptr, nullptr);
  // Row 0 is the title and creation row, so a list with no node still has one row; Rafraichir
  // keeps the same minimum.
  for (int n = 1; n <= kNombreListesFiche; ++n) MultiListesCreation->FixerNombreLignes(n, 1);
  MultiListesCreation->SurSelection = [this](ct::TOrzCustomList* l) {
    const int liste = MultiListesCreation->NumeroListe(l);
    TNoeudRessource* n = nullptr;
    // The subject's list is left out because a subject has no weeks of its own to edit. Selecting
    // there, or selecting nothing, leaves no current node, which turns the last week editor off.
    if (liste > 1 && l->NombreSelectionnes() > 0) n = NoeudDeLigne(liste, l->LigneSelectionnee(1));
    FixerNoeudCourant(n);
    MettreAJourDomaineCreation();
  };
  MultiListesCreation->SurRequeteSuppression = [](ct::TOrzCustomList*, ct::TListCoord) { return true; };
  // Deletion acts on the current node set by the last selection, not on the row passed by the
  // list.
  MultiListesCreation->SurSuppression = [this](ct::TOrzCustomList*) { SupprimerNoeudCourant(); };
  // Gives the whole label of the row's node, or the selection prompt for the title row and for a
  // row with no node.
  MultiListesCreation->SurAccederInfoFantome = [this](ct::TOrzCustomList* l, int, int row) {
    const TNoeudRessource* n = NoeudDeLigne(MultiListesCreation->NumeroListe(l), row);
    return n != nullptr ? LibelleNoeud(n) : TraduireCle("SupConstS\xE9lection2");
  };
  // The hint over a row: the whole text of its node, which a narrow list may cut.
  MultiListesCreation->SurListeMouseMove = [this](ct::TMListe* l, pf::TShiftState, int noListe, int x, int y) {
    const ct::TListCoord c = l->CelluleSousSouris(x, y);
    // The list number given here starts at 0 while NoeudDeLigne counts from 1, hence the + 1. Row
    // 0 is the title and gets no hint.
    const TNoeudRessource* n = c.Y >= 1 ? NoeudDeLigne(noListe + 1, c.Y) : nullptr;
    const QString texte =
        n != nullptr ? QStringLiteral("<span style=\"font-family:Arial; font-size:8pt; font-weight:bold\">") +
                           pf::VersQString(LibelleNoeud(n)).toHtmlEscaped() + QStringLiteral("</span>")
                     : QString();
    // Set just when the text differs, so moving within one row does not touch the tip again. The
    // label was escaped above because the tip is rich text: a name holding "<" or "&" would
    // otherwise be read as markup.
    if (l->viewport()->toolTip() != texte) {
      l->viewport()->setToolTip(texte);
      l->setToolTip(texte);
    }
  };
  PanelFicheCours->setFixedWidth(kLargeurListe + 3);
  auto* v = new QVBoxLayout(OrzPanelRessources);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  v->addWidget(TitreRessources);
  v->addWidget(PanelFicheCours, 1);
  auto* vl = new QVBoxLayout(PanelFicheCours);
  vl->setContentsMargins(0, 0, 0, 0);
  vl->addWidget(MultiListesCreation);
}

void TFicheCreation::CreerDomaines() {
  OrzPanelDomaines = new QWidget(PanelCreationCours);
  DomaineCreation = new ct::TObjetDomaine(OrzPanelDomaines);
  DomaineCreation->SetOptionDomaine(ct::OdSansBouton);
  DomaineCreation->SetSur1Chiffre(true);
  DomaineCreation->SetLeftDomaines(175);
  DomaineCreation->SetNombreDomaines(2);
  // The two callbacks work as a pair: the first notes the weeks before the edit and sets
  // PhaseEdition, which holds back MettreAJourEditeurs; the second clears it and applies the
  // difference. An edit seen by one of them alone would leave the editors out of step with the
  // description.
  DomaineCreation->SurPreModificationDomaine = [this](ct::TObjetDomaine*, int n) { DomaineAvantModification(n); };
  DomaineCreation->SurPostModificationDomaine = [this](ct::TObjetDomaine*, int n) { DomaineApresModification(n); };
  OrzPanel1 = new QWidget(OrzPanelDomaines);
  ColorerCreat(OrzPanel1, pf::clInfoBk);
  auto* g = new QGridLayout(OrzPanel1);
  g->setContentsMargins(4, 2, 4, 2);
  g->setVerticalSpacing(0);
  for (int i = 0; i < 3; ++i) {
    LabelInfoSection[i] = new QLabel(OrzPanel1);
    LabelInfoSection[i]->setFont(PoliceCreat(true, 7));
    LabelInfo[i] = new QLabel(OrzPanel1);
    LabelInfo[i]->setFont(PoliceCreat(false, 7));
    LabelInfo[i]->setWordWrap(true);
    // Headings go on the even rows and their texts on the odd ones: pair 1 is on rows 2 and 3.
    // MettreAJourAide fills them.
    g->addWidget(LabelInfoSection[i], 2 * i, 0);
    g->addWidget(LabelInfo[i], 2 * i + 1, 0);
  }
  OrzPanel1->setFixedWidth(270);
  auto* h = new QHBoxLayout(OrzPanelDomaines);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(DomaineCreation, 1);
  h->addWidget(OrzPanel1);
  OrzPanelDomaines->setFixedHeight(112);
}

void TFicheCreation::CreerGrille() {
  OrzPanelIndisponibilites = new QWidget(PanelCreationCours);
  TitreGrilleCreation = new QLabel(QStringLiteral(" ") + TexteCreat("EcrCreatContraintesHoraires"), OrzPanelIndisponibilites);
  TitreGrilleCreation->setFont(PoliceCreat(true));
  ColorerCreat(TitreGrilleCreation, kGrisPanneauCreation);
  GrilleCreation = new TGrilleCreation(OrzPanelIndisponibilites);
  GrilleCreation->Description = Description;
  PanelDisponibilites = new QWidget(OrzPanelIndisponibilites);
  PanelBtnIndisp = new QWidget(PanelDisponibilites);
  PanelBtnVoeux = new QWidget(PanelDisponibilites);
  ColorerCreat(PanelBtnIndisp, pf::clRed);
  ColorerCreat(PanelBtnVoeux, pf::clGreen);
  BtnIndisp = new QRadioButton(TexteCreat("SupConstIndisponibilit\xE9s2"), PanelDisponibilites);
  BtnVoeux = new QRadioButton(TexteCreat("SupConstVoeux1"), PanelDisponibilites);
  PanelBtnIndisp->setFixedSize(12, 12);
  PanelBtnVoeux->setFixedSize(12, 12);
  // The button ids are the values of ModeEdition: 1 for unavailable slots and 0 for wishes, as
  // TGrilleCreation::Ensemble tests them.
  auto* groupe = new QButtonGroup(PanelDisponibilites);
  groupe->addButton(BtnIndisp, 1);
  groupe->addButton(BtnVoeux, 0);
  connect(groupe, &QButtonGroup::idClicked, this, [this](int tag) {
    GrilleCreation->ModeEdition = static_cast<uint8_t>(tag);
  });
  // setChecked does not emit idClicked, so this ticks the button without telling the grid; the
  // grid's ModeEdition has to start at 1 to agree with it.
  BtnIndisp->setChecked(true);
  auto* hd = new QHBoxLayout(PanelDisponibilites);
  hd->setContentsMargins(4, 2, 4, 2);
  hd->addWidget(PanelBtnIndisp);
  hd->addWidget(BtnIndisp);
  hd->addSpacing(12);
  hd->addWidget(PanelBtnVoeux);
  hd->addWidget(BtnVoeux);
  hd->addStretch(1);
  auto* v = new QVBoxLayout(OrzPanelIndisponibilites);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  v->addWidget(TitreGrilleCreation);
  v->addWidget(GrilleCreation, 1);
  v->addWidget(PanelDisponibilites);
}

void TFicheCreation::CreerChamps() {
  GroupDureeEtPeriode = new QWidget(PanelCreationCours);
  LabelDuree = new QLabel(TexteCreat("SupConstDur\xE9""e_:4"), GroupDureeEtPeriode);
  ComboBoxDuree = new QComboBox(GroupDureeEtPeriode);
  LabelTypologie = new QLabel(TexteCreat("EcrCreatTypologie"), GroupDureeEtPeriode);
  PanelTypologie = new QLabel(GroupDureeEtPeriode);
  ColorerCreat(PanelTypologie, kGrisPanneauCreation);
  PanelTypologie->setFrameShape(QFrame::Panel);
  BtnAccesType = new QToolButton(GroupDureeEtPeriode);
  BtnAccesType->setText(QStringLiteral("..."));
  LabelPonderation = new QLabel(TexteCreat("SupConstPond\xE9ration_:4"), GroupDureeEtPeriode);
  ComboBoxPonderation = new QComboBox(GroupDureeEtPeriode);
  LabelEffectif = new QLabel(TexteCreat("EcrCreatEffectif"), GroupDureeEtPeriode);
  PanelEffectif = new QLabel(QStringLiteral("-"), GroupDureeEtPeriode);
  ColorerCreat(PanelEffectif, pf::clWhite);
  PanelEffectif->setFrameShape(QFrame::Panel);
  PanelEffectif->setCursor(Qt::IBeamCursor);
  // A QLabel reports no clicks, so the press is caught in eventFilter, which opens the entry over
  // the panel.
  PanelEffectif->installEventFilter(this);
  LabelEffectifCalcule = new QLabel(TexteCreat("SupColonEffCalculeLong") + QStringLiteral(" :"), GroupDureeEtPeriode);
  PanelEffectifCalcule = new QLabel(QStringLiteral("-"), GroupDureeEtPeriode);
  ColorerCreat(PanelEffectifCalcule, kGrisPanneauCreation);
  PanelEffectifCalcule->setFrameShape(QFrame::Panel);
  PanelEffectifCalcule->setEnabled(false);
  LabelSite = new QLabel(TexteCreat("EcrCreatSite"), GroupDureeEtPeriode);
  ComboBoxSite = new QComboBox(GroupDureeEtPeriode);
  // Without sites in the base the box stays disabled and empty, and SiteChoisi then answers 0.
  const bool sites = SitesDeLaBase().SitesActifs();
  LabelSite->setEnabled(sites);
  ComboBoxSite->setEnabled(sites);
  auto* g = new QGridLayout(GroupDureeEtPeriode);
  g->setContentsMargins(4, 4, 4, 4);
  g->setVerticalSpacing(3);
  g->addWidget(LabelDuree, 0, 0);
  g->addWidget(ComboBoxDuree, 0, 1, 1, 2);
  g->addWidget(LabelTypologie, 1, 0);
  g->addWidget(PanelTypologie, 1, 1);
  g->addWidget(BtnAccesType, 1, 2);
  g->addWidget(LabelPonderation, 2, 0);
  g->addWidget(ComboBoxPonderation, 2, 1, 1, 2);
  g->addWidget(LabelEffectif, 3, 0);
  g->addWidget(PanelEffectif, 3, 1, 1, 2);
  g->addWidget(LabelEffectifCalcule, 4, 0);
  g->addWidget(PanelEffectifCalcule, 4, 1, 1, 2);
  g->addWidget(LabelSite, 5, 0);
  g->addWidget(ComboBoxSite, 5, 1, 1, 2);

  PanelPlacement = new QWidget(PanelCreationCours);
  LabelProprietesPlacement = new QLabel(TexteCreat("SupConstPropri\xE9t\xE9s_de_placement5"), PanelPlacement);
  LabelProprietesPlacement->setFont(PoliceCreat(true));
  BtnPlaceFixe = new QRadioButton(TexteCreat("SupConstPlace_fixe2"), PanelPlacement);
  CheckBoxMobilesFixe = new QCheckBox(TexteCreat("SupConstS\xE9""ances_mobiles3"), PanelPlacement);
  BtnPlaceVariable = new QRadioButton(TexteCreat("SupConstPlace_variable2"), PanelPlacement);
  CheckBoxMobilesVariable = new QCheckBox(TexteCreat("SupConstS\xE9""ances_mobiles3"), PanelPlacement);
  CheckBoxCumulables = new QCheckBox(TexteCreat("SupConstS\xE9""ances_cumulables3"), PanelPlacement);
  BtnAideProprietesPlacement = new QToolButton(PanelPlacement);
  BtnAideProprietesPlacement->setText(QStringLiteral("?"));
  connect(BtnAideProprietesPlacement, &QToolButton::clicked, this,
          [] { ServicesCreationCours.AfficherAideProprietesPlacement(); });
  auto* gp = new QGridLayout(PanelPlacement);
  gp->setContentsMargins(4, 4, 4, 4);
  gp->setVerticalSpacing(1);
  gp->addWidget(LabelProprietesPlacement, 0, 0, 1, 2);
  gp->addWidget(BtnAideProprietesPlacement, 0, 2);
  gp->addWidget(BtnPlaceFixe, 1, 0, 1, 3);
  gp->addWidget(CheckBoxMobilesFixe, 2, 1, 1, 2);
  gp->addWidget(BtnPlaceVariable, 3, 0, 1, 3);
  gp->addWidget(CheckBoxMobilesVariable, 4, 1, 1, 2);
  gp->addWidget(CheckBoxCumulables, 5, 1, 1, 2);
  gp->setColumnMinimumWidth(0, 16);
  BtnPlaceFixe->setChecked(true);
  // The placement controls are connected to clicked, not toggled. AppliquerProprietes sets their
  // checks from the code, which emits toggled but not clicked; with toggled each update would come
  // back here as if the user had acted.
  connect(BtnPlaceFixe, &QRadioButton::clicked, this, [this] { ChoisirPlaceFixe(); });
  connect(BtnPlaceVariable, &QRadioButton::clicked, this, [this] { ChoisirPlaceVariable(); });
  connect(CheckBoxMobilesFixe, &QCheckBox::clicked, this, [this](bool b) {
    Proprietes.CocherMobilesFixe(b);
    AppliquerProprietes();
  });
  connect(CheckBoxMobilesVariable, &QCheckBox::clicked, this, [this](bool b) {
    Proprietes.CocherMobilesVariable(b);
    AppliquerProprietes();
  });
  connect(CheckBoxCumulables, &QCheckBox::clicked, this, [this](bool b) {
    Proprietes.CocherCumulables(b);
    AppliquerProprietes();
  });

  CheckBoxNonPlacable = new QCheckBox(TexteCreat("SupConstNon_pla\xE7""able3"), PanelCreationCours);
  connect(CheckBoxNonPlacable, &QCheckBox::clicked, this, [this](bool b) {
    Proprietes.CocherNonPlacable(b);
    // A course that cannot be placed takes no slot constraints from the mouse, so both the grid's
    // editing and the choice of what it edits are turned off. The sets already drawn are kept.
    GrilleCreation->SourisActive = !b;
    PanelDisponibilites->setEnabled(!b);
    AppliquerProprietes();
  });
  CheckBoxProtection = new QCheckBox(TexteCreat("SupConstCours_prot\xE9g\xE9""4"), PanelCreationCours);
  // Radio buttons exclude each other within one parent, so this pair needs its own widget to stay
  // independent of the fixed and variable place buttons.
  PanelAccesLimite = new QWidget(PanelCreationCours);
  RBUtilisateurGroupe = new QRadioButton(TexteCreat("EcrCreatUtilisateurGroupe"), PanelAccesLimite);
  RBPersonnalise = new QRadioButton(TexteCreat("EcrCreatPersonnalise"), PanelAccesLimite);
  BtnAccesLimite = new QPushButton(TexteCreat("EcrCreatBtnPersonnalise"), PanelAccesLimite);
  RBUtilisateurGroupe->setChecked(true);
  auto* ha = new QHBoxLayout(PanelAccesLimite);
  ha->setContentsMargins(16, 0, 0, 0);
  ha->addWidget(RBUtilisateurGroupe);
  ha->addWidget(RBPersonnalise);
  ha->addWidget(BtnAccesLimite);
  ha->addStretch(1);
  // Connected to toggled, so that a check changed by code, as in InitialiserChamps, also updates
  // the buttons. The rights button needs both the protection and the personal choice. The
  // description receives 1 or 0 as its number of courses with limited access.
  auto protection = [this] {
    const bool b = CheckBoxProtection->isChecked();
    RBUtilisateurGroupe->setEnabled(b);
    RBPersonnalise->setEnabled(b);
    BtnAccesLimite->setEnabled(b && RBPersonnalise->isChecked());
    Description->NombreCoursAccesLimite = b ? 1 : 0;
  };
  connect(CheckBoxProtection, &QCheckBox::toggled, this, protection);
  connect(RBPersonnalise, &QRadioButton::toggled, this, protection);
  // Called once by hand, since no signal has been sent yet and the buttons must start in agreement
  // with the unticked box.
  protection();
  // The owner and the users allowed of the course about to be made, chosen in the access-rights
  // window; the creation takes what it leaves.
  connect(RBPersonnalise, &QRadioButton::clicked, this, [] { ChoisirDroitsCreation(); });
  connect(BtnAccesLimite, &QPushButton::clicked, this, [] { ChoisirDroitsCreation(); });
  ComboBoxExemplaire = new QComboBox(PanelCreationCours);
  // Entry i - 1 stands for i copies; Parametres adds the 1 back.
  for (int i = 1; i <= 10; ++i) ComboBoxExemplaire->addItem(QString::number(i));
  LabelNombre = new QLabel(TexteCreat("EcrCreatNombreExemplaires"), PanelCreationCours);
  LabelMemo = new QLabel(TexteCreat("EcrCreatMemo"), PanelCreationCours);
  MemoTexte = new QLineEdit(PanelCreationCours);
  MemoTexte->setMaxLength(255);
  BtnCreer = new QPushButton(TexteCreat("EcrCreatCreer"), PanelCreationCours);
  BtnAnnuler = new QPushButton(TexteCreat("SupConstAnnuler"), PanelCreationCours);
  BtnCreer->setObjectName(QStringLiteral("BtnCreer"));
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  connect(BtnCreer, &QPushButton::clicked, this, [this] { BtnCreerClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { reject(); });
  // This signal also comes while InitialiserChamps empties and refills the box; SiteChoisi copes
  // with an index of -1 or one beyond Sites by answering 0. The rooms' list is repainted because
  // DessinerNom shows each room's own site just when none is chosen for the course.
  connect(ComboBoxSite, &QComboBox::currentIndexChanged, this, [this](int) {
    SiteEnCreation = SiteChoisi();
    if (ct::TMListe* l = MultiListesCreation->GetListe(7)) l->update();
  });
  connect(BtnAccesType, &QToolButton::clicked, this, [this] { ChoisirTypologie(); });
}

// Lets the user pick a typology in the shared selection window. It returns true when one was
// taken; on cancelling, an empty table or a row out of range, Typologie and its panel keep their
// value.
bool TFicheCreation::ChoisirTypologie() {
  if (TableTypologiesCours == nullptr) return false;
  std::vector<uint32_t> typologies;
  // The numbers are read into a vector first so that the pop-up's rows can be matched by index.
  // The walk moves the table's cursor, hence the saving and restoring around it.
  XiSauverPosition(TableTypologiesCours);
  for (bool b = XiPremier(TableTypologiesCours, 0); b; b = XiSuivant(TableTypologiesCours, 0))
    typologies.push_back(XiNumeroCourant(TableTypologiesCours));
  XiRestaurerPosition(TableTypologiesCours);
  ct::CreerFicheSelection();
  ct::TFicheSelection* f = ct::FicheSelection();
  if (f == nullptr || typologies.empty()) return false;
  f->hide();
  f->Preparer(0, false, false, false, 0, false);
  f->setWindowTitle(TexteCreat("EcrEditionTypes"));
  f->BoutonAnnuler->setText(TexteCreat("SupConstFermer"));
  ct::TOrzStringList* liste = f->ListeSelection;
  liste->SupprimerColonnes();
  // The typology's colour, its name, and what it is taught to (a class, parts, an option).
  auto colonne = [&typologies](int quoi) {
    return [&typologies, quoi](ct::TOrzStringList* l, int, int row, const pf::TRect& r, ct::TListOrzDrawState etat) {
      QPainter* p = l->Canvas();
      // The fixed rows come before the data: with one fixed row, row 3 is typologies[2]. Rows
      // outside the vector are left undrawn.
      const int32_t n = row - l->FixedRows();
      if (p == nullptr || n < 0 || n >= static_cast<int32_t>(typologies.size())) return;
      const auto* t = static_cast<const TypeTypologieCours*>(
          XiEnregistrement(TableTypologiesCours, typologies[static_cast<size_t>(n)]));
      if (t == nullptr) return;
      const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
      const bool choisie = (etat & ct::gdSelected) != 0;
      p->save();
      p->fillRect(q, choisie ? QColor(0, 0, 128) : QColor(Qt::white));
      p->setPen(choisie ? Qt::white : Qt::black);
      if (quoi == 0) {
        p->fillRect(q.adjusted(4, 3, -4, -3), pf::VersQColor(static_cast<pf::TColor>(t->Couleur)));
      } else {
        static constexpr const char* kStructures[4] = {"", "SupConstClasse", "SupConstParties", "SupConstOption1"};
        // The structure indexes the keys from 1 to 3; 0 and anything above 3 show no text, which
        // also keeps the index within the table.
        const QString texte = quoi == 1 ? pf::VersQString(LibelleTypologieCreat(typologies[static_cast<size_t>(n)]))
                              : t->Structure >= 1 && t->Structure <= 3 ? TexteCreat(kStructures[t->Structure])
                                                                       : QString();
        p->drawText(q.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::TextSingleLine, texte);
      }
      p->restore();
    };
  };
  liste->AjouterColonne("0", 30, nullptr, nullptr, colonne(0), nullptr, "");
  liste->AjouterColonne("1", 140, nullptr, nullptr, colonne(1), nullptr, "");
  liste->AjouterColonne("3", 100, nullptr, nullptr, colonne(3), nullptr, "");
  liste->SetOrzOptions(ct::AvecModification);
  const auto courant = std::find(typologies.begin(), typologies.end(), Typologie);
  if (courant != typologies.end()) {
    const int ligne = static_cast<int>(courant - typologies.begin()) + liste->FixedRows();
    liste->SelectionnerLigne(ligne - liste->FixedRows() + 1);
    liste->ChangerCelluleCourante(0, ligne, true, true);
  }
  // The anchor is a strip 17 high just under the typology panel, in screen coordinates, as the
  // pop-up is a window of its own.
  const QRect sous(PanelTypologie->mapToGlobal(QPoint(0, PanelTypologie->height())), QSize(PanelTypologie->width(), 17));
  if (f->Afficher(sous, static_cast<int32_t>(typologies.size()), nullptr, nullptr, true, false, false) != ct::mrOk)
    return false;
  // The answer is the current cell, turned back into an index of the vector; the test covers a
  // current cell on a fixed row or on none.
  const int32_t n = liste->Current().Y - liste->FixedRows();
  if (n < 0 || n >= static_cast<int32_t>(typologies.size())) return false;
  Typologie = typologies[static_cast<size_t>(n)];
  PanelTypologie->setText(pf::VersQString(LibelleTypologieCreat(Typologie)));
  return true;
}

void TFicheCreation::Disposer() {
  // The lists take the left side; on the right come the week editors, then the grid beside the
  // fields, then the copies, memo and buttons. The grid's row and column have the stretch, so
  // extra room goes to the grid.
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->addWidget(PanelCreationCours);
  auto* h = new QHBoxLayout(PanelCreationCours);
  h->setContentsMargins(4, 4, 4, 4);
  h->addWidget(OrzPanelRessources);
  auto* droite = new QVBoxLayout;
  h->addLayout(droite, 1);
  droite->addWidget(OrzPanelDomaines);
  auto* milieu = new QHBoxLayout;
  droite->addLayout(milieu, 1);
  milieu->addWidget(OrzPanelIndisponibilites, 1);
  auto* champs = new QVBoxLayout;
  milieu->addLayout(champs);
  champs->addWidget(GroupDureeEtPeriode);
  champs->addWidget(PanelPlacement);
  champs->addWidget(CheckBoxNonPlacable);
  champs->addWidget(CheckBoxProtection);
  champs->addWidget(PanelAccesLimite);
  champs->addStretch(1);
  auto* bas = new QHBoxLayout;
  droite->addLayout(bas);
  bas->addWidget(LabelNombre);
  bas->addWidget(ComboBoxExemplaire);
  bas->addSpacing(12);
  bas->addWidget(LabelMemo);
  bas->addWidget(MemoTexte, 1);
  bas->addSpacing(12);
  bas->addWidget(BtnCreer);
  bas->addWidget(BtnAnnuler);
  resize(1000, 640);
}

// ---- Opening ----------------------------------------------------------------------------------------

void TFicheCreation::InitialiserChamps(TNoeudRessource* courant) {
  // While this flag is set AppliquerProprietes does not call VerifierCreationPossible, which could
  // show its alert for a window only half filled. It is cleared before Rafraichir, which makes
  // that check once at the end.
  remplissage_ = true;
  // The window, the grid and the placement properties each hold the description, so all three are
  // pointed at the current one together; a missed one would edit or draw another course.
  Description = DescriptionCreation;
  GrilleCreation->Description = Description;
  Proprietes = TProprietesPlacementCreation(Description);
  Proprietes.Reinitialiser();
  BtnCreer->setEnabled(false);
  // Weightings in their first order, on the remembered one or the hour.
  ComboBoxPonderation->clear();
  Ponderations.clear();
  if (TablePonderations != nullptr) {
    XiSauverPosition(TablePonderations);
    for (bool b = XiPremier(TablePonderations, 1); b; b = XiSuivant(TablePonderations, 1)) {
      const uint32_t numero = XiNumeroCourant(TablePonderations);
      // Ponderations and the box are filled side by side, so a box index gives the record number
      // in Parametres. If no weighting matches, the box stays on its first entry, which Qt selects
      // when the first item is added.
      Ponderations.push_back(numero);
      ComboBoxPonderation->addItem(pf::VersQString(LibellePonderationCreat(numero)));
      const bool choisie = ChoixCreation.Memorises ? numero == ChoixCreation.Ponderation
                                                   : TablePonderations->Valeur == kPonderationUneHeure;
      if (choisie) ComboBoxPonderation->setCurrentIndex(ComboBoxPonderation->count() - 1);
    }
    XiRestaurerPosition(TablePonderations);
  }
  // A remembered typology of 0 counts as none and gives way to the default.
  Typologie = ChoixCreation.Memorises && ChoixCreation.Typologie != 0 ? ChoixCreation.Typologie : TypologieCoursParDefaut();
  PanelTypologie->setText(pf::VersQString(LibelleTypologieCreat(Typologie)));
  ComboBoxSite->clear();
  Sites.clear();
  TSites& sites = SitesDeLaBase();
  if (sites.SitesActifs()) {
    // Entry 0 is "none" with number 0, so the sites of the base start at index 1 in both the box
    // and Sites.
    ComboBoxSite->addItem(TexteCreat("SupConstAucun1"));
    Sites.push_back(0);
    for (int32_t i = 0; i < sites.NombreSites(); ++i) {
      Sites.push_back(sites.SiteDIndice(i));
      ComboBoxSite->addItem(pf::VersQString(sites.NomSiteDIndice(i)));
    }
    const auto i = std::find(Sites.begin(), Sites.end(), ChoixCreation.Site);
    // The remembered site is looked up again among the present ones; one that is no longer there
    // falls back to "none".
    ComboBoxSite->setCurrentIndex(ChoixCreation.Memorises && i != Sites.end() ? static_cast<int>(i - Sites.begin()) : 0);
  }
  SiteEnCreation = SiteChoisi();
  ComboBoxDuree->clear();
  // Entry n - 1 is a duration of n slots, up to a whole day.
  for (int32_t n = 1; n <= std::max(1, Geometrie.CreneauxParJour); ++n) ComboBoxDuree->addItem(pf::VersQString(TexteHeure(2 * n)));
  // The remembered value is used as a box index, while the default is a duration and loses 1: a
  // default of 3 gives index 2, which Parametres reads back as 3. The clamp handles a value longer
  // than the day: with 10 slots, 12 gives index 9.
  const int32_t duree = ChoixCreation.Memorises ? ChoixCreation.Duree : DureeTypologieParDefaut() - 1;
  ComboBoxDuree->setCurrentIndex(std::clamp(duree, 0, ComboBoxDuree->count() - 1));
  ComboBoxExemplaire->setCurrentIndex(0);
  effectif_ = 0;
  PanelEffectif->setText(QStringLiteral("-"));
  MemoTexte->clear();
  BtnPlaceFixe->setChecked(true);
  CheckBoxProtection->setChecked(false);
  RBUtilisateurGroupe->setChecked(true);
  CheckBoxNonPlacable->setChecked(false);
  GrilleCreation->SourisActive = true;
  PanelDisponibilites->setEnabled(true);
  // With no first date, or one that raises a conversion error, the week editors keep the first day
  // they had; the window still opens.
  if (ParametresDeLaBase().PremiereDate() != 0) {
    try {
      DomaineCreation->SetPremierJour(pf::DateCourte(ParametresDeLaBase().PremiereDate()));
    } catch (const pf::EConvertError&) {
    }
  }
  // The base's calendars, on the main window's choice; weeks numbered as the user prefers.
  DomaineCreation->SetNombreCalendriers(NombreCalendriers());
  DomaineCreation->SetSemainesCalendaires(SemainesCalendairesUtilisateur());
  if (shell::EcranPrincipal != nullptr)
    DomaineCreation->SetItemIndexCalendriers(shell::EcranPrincipal->ObjetDomaine->ItemIndexCalendriers());
  premiereMiseAJour_ = true;
  AppliquerProprietes();
  // Set before the refresh because the node decides the label, the weeks and the state of the last
  // editor.
  FixerNoeudCourant(courant);
  remplissage_ = false;
  Rafraichir();
  // Comes after Rafraichir, which gives the lists their rows; before it the node's row would not
  // exist and nothing would be selected.
  SelectionnerNoeudCourant();
}

// Finds the row that shows the current node by comparing nodes, then makes it the one selected row
// of all the lists.
void TFicheCreation::SelectionnerNoeudCourant() {
  if (Description == nullptr || courant_ == nullptr) return;
  const int32_t liste = courant_->Genre + 1;
  ct::TMListe* l = MultiListesCreation->GetListe(liste);
  if (l == nullptr) return;
  // The kind's count includes one node that has no row, its place being taken by the title: a
  // count of 3 gives rows 0 to 2, with nodes on rows 1 and 2. Hence the strict comparison.
  for (int32_t ligne = 1; ligne < Description->NombreNoeudsGenre[courant_->Genre]; ++ligne) {
    if (NoeudDeLigne(liste, ligne) != courant_) continue;
    MultiListesCreation->ViderSelections();
    // A list that has not received its rows yet is left without a selection.
    if (ligne >= l->RowCount()) return;
    l->SelectionnerLigne(ligne - l->FixedRows() + 1);
    l->ChangerCelluleCourante(0, ligne, true, true);
    l->viewport()->update();
    return;
  }
}

void TFicheCreation::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  MasquerFicheCours(DescriptionSelection);
}

// Reached by creating, cancelling and closing alike, since each of them hides the dialog. The node
// pointer is dropped first, because it points into the description whose creation ends here.
void TFicheCreation::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  courant_ = nullptr;
  TerminerCreationCours();
}

bool TFicheCreation::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelEffectif && e->type() == QEvent::MouseButtonPress) {
    // The entered headcount, typed in place over the panel ("-" reads as nothing).
    std::string texte = pf::DepuisQString(PanelEffectif->text());
    if (texte == "-") texte.clear();
    const QRect r = PanelEffectif->geometry();
    ct::TypeToucheDeValidation touche{};
    // QRect::right() is the last pixel inside, while TRect ends one past it: a panel at 10 and 50
    // wide has right() = 59 and gives 60. The text is stored when the entry is validated;
    // otherwise the panel keeps the old one.
    if (ct::SaisieSurPlaceNombre(PanelEffectif->parentWidget(), pf::nftLongInt,
                                 pf::TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, false, texte, touche, nullptr,
                                 false, true, false, "####"))
      SaisirEffectif(texte);
    // The press is consumed whether or not a number was entered, so the label does not handle it
    // again.
    return true;
  }
  return QDialog::eventFilter(objet, e);
}

// ---- Lists ------------------------------------------------------------------------------------------

TNoeudRessource* TFicheCreation::NoeudDeLigne(int32_t liste, int32_t ligne) const {
  // Row 0 is the title and has no node. Row r is node r + 1 of kind liste - 1: row 2 of list 7
  // asks for node 3 of kind 6. Bad list numbers and a missing description give null, so callers
  // can pass on whatever row the mouse or the selection reports.
  if (Description == nullptr || liste < 1 || liste > kNombreListesFiche || ligne < 1) return nullptr;
  return NoeudRessourceDeGenre(ligne + 1, static_cast<uint8_t>(liste - 1), Description);
}

TNoeudRessource* TFicheCreation::NoeudCourant() const { return courant_; }

// Makes a node current for the window and for the editing operations, which read
// NoeudCourantEdition; the two must not differ. A subject node is treated as none.
void TFicheCreation::FixerNoeudCourant(TNoeudRessource* noeud) {
  courant_ = noeud != nullptr && noeud->Genre == kGenreNoeudMatiere ? nullptr : noeud;
  NoeudCourantEdition = courant_;
  // A class or a part shows its weeks on its own calendar.
  uint32_t calendrier = 0;
  if (courant_ != nullptr && courant_->Ressource != 0 && TableCalendriers != nullptr &&
      RessourcesCalendriers.CalendrierDeRessource(courant_->Ressource, calendrier) && calendrier != 0) {
    SauverPositionCalendriers();
    // XiRang counts from 1 in the table's order 1 and the calendar box from 0. The cursor is
    // restored afterwards. A resource without a calendar leaves the one shown unchanged.
    if (XiAllerA(TableCalendriers, calendrier)) DomaineCreation->SetItemIndexCalendriers(XiRang(TableCalendriers, 1) - 1);
    RestaurerPositionCalendriers();
  }
  MettreAJourDomaineCreation();
}

void TFicheCreation::DessinerTitre(ct::TOrzStringList* l, const QRect& r) {
  QPainter* p = l->Canvas();
  const int liste = MultiListesCreation->NumeroListe(l);
  if (p == nullptr || liste < 1) return;
  p->save();
  // More than one row in list 1 means that a subject has been chosen; its title then gets a yellow
  // square in place of the blue disc that the other titles have.
  const bool matiere = liste == 1 && MultiListesCreation->NombreLignes(1) > 1;
  p->setPen(Qt::black);
  p->setBrush(matiere ? QColor(255, 220, 120) : QColor(170, 200, 255));
  if (matiere) p->drawRect(r.left() + 3, r.top() + 4, 11, 9);
  else p->drawEllipse(r.left() + 3, r.top() + 3, 11, 11);
  p->setFont(PoliceCreat(false));
  p->drawText(QRect(r.left() + 18, r.top(), r.width() - 21, r.height()), Qt::AlignVCenter | Qt::TextSingleLine,
              TexteCreat(kTitresListesCreat[liste - 1]));
  p->restore();
}

void TFicheCreation::DessinerNom(ct::TOrzStringList* l, int row, const QRect& r, bool selectionne) {
  QPainter* p = l->Canvas();
  const int liste = MultiListesCreation->NumeroListe(l);
  const TNoeudRessource* n = NoeudDeLigne(liste, row);
  if (p == nullptr || n == nullptr) return;
  p->save();
  p->setFont(PoliceCreat(true));
  p->setPen(selectionne ? Qt::white : Qt::black);
  int droite = r.right() - 2;
  // Rooms get a red "<" at the right when places are missing. A week counts if the first editor
  // shows it, the room is present in it and manques is above 0: a room present in weeks 10 to 12,
  // with weeks 11 to 20 shown, is marked if places are missing in week 11 or 12.
  if (liste == 7 && n->Ressource != 0) {
    // Places missing on a week the first editor shows.
    std::array<int32_t, 53> manques{};
    PlacesManquantesCreation(Description, 0, manques);
    const ct::TCustomDomaine* premier = DomaineCreation->GetDomaine(1);
    const TypeDomaineHebdomadaire semaines = premier != nullptr ? premier->Domaine() : Description->SemainesDomaine;
    bool manque = false;
    for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine && !manque; ++s)
      manque = semaines.Contient(s) && n->SemainesPresence.Contient(s) && manques[static_cast<size_t>(s)] > 0;
    if (manque) {
      p->setPen(Qt::red);
      p->drawText(QRect(r.right() - 12, r.top(), 12, r.height()), Qt::AlignVCenter, QStringLiteral("<"));
      p->setPen(selectionne ? Qt::white : Qt::black);
      // The name gives up the 12 pixels of the mark so that a long one does not run over it.
      droite -= 12;
    }
  }
  if (liste == 7 && n->Ressource != 0 && SitesDeLaBase().SitesActifs() && SiteChoisi() == 0) {
    // No site chosen for the course: each room shows the colour of its own.
    uint32_t site = 0;
    // A room whose record cannot be read keeps site 0 and is drawn as having none.
    if (const auto* salle = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n->Ressource)))
      site = salle->Salle.Site;
    controls::TCanevasSiteQt canevas(*p);
    SitesDeLaBase().DessinerNomSite(canevas, r.left() + 5, r.top(), droite, r.bottom() + 1, false, site, site != 0,
                                    LibelleNoeud(n));
  } else {
    p->drawText(QRect(r.left() + 5, r.top(), droite - r.left() - 5, r.height()), Qt::AlignVCenter | Qt::TextSingleLine,
                pf::VersQString(LibelleNoeud(n)));
  }
  p->restore();
}

// Adds or replaces a line of one list. Given a resource it applies it directly; given 0 it asks
// through the pop-up. Both ways end in the same poser step, so the checks are shared.
void TFicheCreation::EditerLigne(int32_t liste, uint32_t ressource) {
  if (liste < 1 || liste > kNombreListesFiche) return;
  ct::TMListe* l = MultiListesCreation->GetListe(liste);
  int32_t ligne = l != nullptr ? l->Current().Y : 0;
  // A selected row wins over the current cell, since the cell can be on another row.
  if (l != nullptr && l->NombreSelectionnes() > 0) ligne = l->LigneSelectionnee(1);
  TNoeudRessource* noeud = NoeudDeLigne(liste, ligne);
  EtatOperations.NoeudEnEdition = static_cast<uint8_t>(liste - 1);
  // The title row, or a row without a node, means adding; a row with a node means replacing its
  // resource. RessourceRemplacee is 0 when adding.
  EtatOperations.ModeAjout = noeud == nullptr || ligne == 0;
  EtatOperations.RessourceRemplacee = EtatOperations.ModeAjout || noeud == nullptr ? 0 : noeud->Ressource;
  EtatOperations.GenreEnEdition = liste == 1 ? 0 : GenreRessourceDeGenreNoeud(static_cast<uint8_t>(liste - 1));
  // The editing operations work on these two globals, not on parameters, so they are set before
  // the pop-up lists its resources and before a node is replaced.
  DescriptionEnEdition = Description;
  NoeudCourantEdition = EtatOperations.ModeAjout ? nullptr : noeud;
  auto poser = [this, liste, noeud](uint32_t r) {
    if (liste == 1) {
      PoserMatiereChoisie(r);
    } else {
      // A resource of another kind than the list's is ignored. A group without components is
      // refused with a message, as the description would gain a line that brings nobody to the
      // course.
      if (GenreDeLaRessource(r) != EtatOperations.GenreEnEdition) return;
      if (GenreDeLaRessource(r) == kGenreGroupe && ComposantesRegroupement(r).empty()) {
        ct::OrzMessageDlg(true, TraduireCle("SupConstLe_regroupement_ne_contient_pas_de_compo7"), std::string(),
                          ct::GM_Information, ct::mdbOk);
        return;
      }
      // Passing null adds a node, passing the old one replaces it. The node returned becomes
      // current, so the last week editor follows the resource just chosen.
      FixerNoeudCourant(RemplacerNoeudDescription(EtatOperations.ModeAjout ? nullptr : noeud, r));
    }
    Rafraichir();
  };
  if (ressource != 0) {
    poser(ressource);
    return;
  }
  // The pop-up of the kind, whose rows are the resources free for the course being composed.
  ct::CreerFicheSelection();
  ct::TFicheSelection* f = ct::FicheSelection();
  if (f == nullptr) return;
  f->hide();
  const QRect rect(MultiListesCreation->mapToGlobal(QPoint(0, 0)), QSize(MultiListesCreation->width(), 17));
  if (liste == 1) {
    f->Preparer(1, false, false, false, 0, true);
    f->DefinirColonneNom(180);
    if (f->Afficher(rect, ct::NombreElementsSelection(), nullptr, nullptr, false, false, false) != ct::mrOk) return;
    // Ligne counts from 1 while the list's row includes the fixed rows, hence the two corrections.
    // A heading row or an element of 0 is not a subject.
    const ct::TypeElementSelection* e =
        ct::TableSelection().Ligne(f->ListeSelection->Current().Y - f->ListeSelection->FixedRows() + 1);
    if (e == nullptr || e->Entete || e->Element == 0) return;
    poser(e->Element);
    return;
  }
  TDemandeChoixRessources demande;
  demande.GenreRessource = EtatOperations.GenreEnEdition;
  demande.Fenetre = kChoixCreation;
  demande.Ancre = rect;
  if (ServicesChoixRessources.MontrerChoixRessourcesCours(demande) != ct::mrOk) return;
  // Each row chosen; a room standing for several rooms adds a node for each unit wanted.
  std::vector<std::pair<uint32_t, int32_t>> choisies;
  for (const ct::TypeElementSelection* e : f->LignesChoisies())
    if (!e->Entete && e->Element != 0) choisies.emplace_back(e->Element, std::max(1, e->NombreOccurrences));
  for (const auto& [ressource, unites] : choisies) {
    poser(ressource);
    // Replacing concerns the single node captured above, so the first row chosen is used and the
    // rest are dropped.
    if (!EtatOperations.ModeAjout) break;
    // The first unit was added above, so the loop starts at 1: a row asking for 3 units calls
    // poser three times in all.
    for (int32_t u = 1; u < unites; ++u) poser(ressource);
  }
}

// Removes the current node from the description, then forgets it at once, since the pointer no
// longer stands for a line. With a subject selected there is no current node, so the subject stays
// and just the selection is emptied.
void TFicheCreation::SupprimerNoeudCourant() {
  if (courant_ != nullptr) {
    DescriptionEnEdition = Description;
    SupprimerLigneDescription(courant_);
    FixerNoeudCourant(nullptr);
  }
  MultiListesCreation->ViderSelections();
  Rafraichir();
}

// Brings the whole window in line with the description after a change: rows, computed headcount,
// constraints, grid, week editors and the create button. The constraints are loaded again here
// because the resources or weeks may have changed.
void TFicheCreation::Rafraichir() {
  if (Description == nullptr) return;
  // At least one row is kept so that an empty list still has its title, which is where a first
  // line is added.
  for (int n = 1; n <= kNombreListesFiche; ++n)
    MultiListesCreation->FixerNombreLignes(n, std::max(1, Description->NombreNoeudsGenre[n - 1]));
  PanelEffectifCalcule->setText(pf::VersQString(TexteEffectifCreation(EffectifCalculeCreation(Description))));
  ChargerContraintesDescription(Description);
  MultiListesCreation->InvaliderListes();
  GrilleCreation->update();
  MettreAJourDomaineCreation();
  VerifierCreationPossible();
}

// ---- Headcount ----------------------------------------------------------------------------------------

void TFicheCreation::SaisirEffectif(const std::string& texte) {
  // Spaces are dropped, so "1 200" is read as 1200. An empty text, a character that is not a digit
  // or more than four digits gives 0: "12a" and "12345" both clear the headcount. The length test
  // also keeps std::stoi within its range.
  std::string t;
  for (char c : texte)
    if (c != ' ') t += c;
  int32_t v = 0;
  if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }) && t.size() <= 4)
    v = std::stoi(t);
  // Kept twice: in the window for Parametres, and in the description for the calculations made
  // while composing.
  effectif_ = v;
  Description->Effectif = static_cast<uint32_t>(v);
  PanelEffectif->setText(pf::VersQString(TexteEffectifCreation(v)));
  // DessinerNom works out the missing places when it draws, so the rooms have to be redrawn for
  // their marks to follow the new headcount.
  MultiListesCreation->InvaliderListes();
}

// ---- Placement properties -------------------------------------------------------------------------------

void TFicheCreation::ChoisirPlaceFixe() {
  Proprietes.ChoisirPlaceFixe();
  AppliquerProprietes();
}

void TFicheCreation::ChoisirPlaceVariable() {
  Proprietes.ChoisirPlaceVariable();
  AppliquerProprietes();
}

// Copies the state of Proprietes to the controls. The click handlers change Proprietes first and
// then call this, so the rules linking the boxes are kept there and not in the widgets.
void TFicheCreation::AppliquerProprietes() {
  const bool place = Proprietes.PlaceActive();
  BtnPlaceFixe->setEnabled(place);
  BtnPlaceVariable->setEnabled(place);
  PanelPlacement->setEnabled(place);
  BtnPlaceFixe->setChecked(!Proprietes.PlaceVariable());
  BtnPlaceVariable->setChecked(Proprietes.PlaceVariable());
  auto montrer = [](QCheckBox* b, const TCaseCreation& c) {
    b->setChecked(c.Cochee);
    b->setEnabled(c.Active);
  };
  montrer(CheckBoxMobilesFixe, Proprietes.MobilesFixe());
  montrer(CheckBoxMobilesVariable, Proprietes.MobilesVariable());
  montrer(CheckBoxCumulables, Proprietes.Cumulables());
  // A switch between fixed and mobile sessions changes what the first editors stand for, so their
  // values must be written again even if the weeks are the same.
  premiereMiseAJour_ = true;
  MettreAJourDomaineCreation();
  MettreAJourAide();
  if (!remplissage_) VerifierCreationPossible();
}

void TFicheCreation::MettreAJourAide() {
  const bool mobiles = Proprietes.SeancesMobiles();
  // Keys go in pairs, a heading then its text: line i uses cles[2 * i] and the next one. Mobile
  // sessions need three pairs; fixed ones need two and leave the third blank, since an empty key
  // is not translated.
  const std::array<const char*, 6> cles =
      mobiles ? std::array<const char*, 6>{"SupConstNombre_de_s\xE9""ances4", "EcrCreatNombreSeancesInfos", "SupConstPotentiel1",
                                           "EcrCreatPotentielInfos", "SupConstRessource1", "EcrCreatRessourceInfos"}
              : std::array<const char*, 6>{"EcrCreatPeriodeCours", "EcrCreatPeriodeCoursInfos", "SupConstRessource1",
                                           "EcrCreatRessourceInfos", "", ""};
  for (int i = 0; i < 3; ++i) {
    LabelInfoSection[i]->setText(*cles[2 * i] ? TexteCreat(cles[2 * i]) : QString());
    LabelInfo[i]->setText(*cles[2 * i + 1] ? TexteCreat(cles[2 * i + 1]) : QString());
  }
}

// ---- Week panel -------------------------------------------------------------------------------------

void TFicheCreation::MettreAJourDomaineCreation() {
  // Gives the week editors their roles. With mobile sessions there are three: the potential weeks,
  // the session count and the resource's weeks. Otherwise there are two: the course's weeks and
  // the resource's. The resource is therefore the last one in both cases, which
  // MettreAJourEditeurs and DomaineAvantModification count on.
  if (Description == nullptr) return;
  const bool mobiles = Proprietes.SeancesMobiles();
  const int n = mobiles ? 3 : 2;
  // The number of editors is set before the rest, because labels, colours and GetDomaine(n) refer
  // to editors that must already exist.
  DomaineCreation->SetNombreDomaines(n);
  const TypeDomaineHebdomadaire verrouillees = SemainesVerrouilleesBase();
  std::vector<std::string> libelles;
  if (mobiles) {
    libelles = {TraduireCle("SupConstPotentiel1"), TraduireCle(kCleNombreSeancesCreation)};
  } else {
    libelles = {TraduireCle("SupConstCours_:3") + " "};
  }
  std::string ressource = TraduireCle("SupConstRessource1");
  if (courant_ != nullptr && courant_->Ressource != 0) ressource = NomRessourceCreat(courant_->Ressource) + " : ";
  libelles.push_back(ressource);
  DomaineCreation->SetLibelleDomaines(libelles);
  for (int i = 1; i <= n; ++i) {
    ct::TCustomDomaine* e = DomaineCreation->GetDomaine(i);
    if (e == nullptr) continue;
    e->SetCouleurNonSelection(pf::clSilver);
    e->SetSemainesVerrouillees(verrouillees);
  }
  ct::TCustomDomaine* premier = DomaineCreation->GetDomaine(1);
  premier->SetCouleurSelection(mobiles ? kCouleurPotentielCreation : pf::clLime);
  if (mobiles) {
    ct::TCustomDomaine* seances = DomaineCreation->GetDomaine(2);
    seances->SetCouleurSelection(pf::clLime);
    // The second editor takes a number typed by the user; its weeks cannot be edited.
    seances->SetEditionDomaine(false);
    seances->SetEditionValeur(true);
  }
  ct::TCustomDomaine* dernier = DomaineCreation->GetDomaine(n);
  dernier->SetCouleurSelection(pf::clYellow);
  // The editors may have changed role, so the next update writes their values without comparing
  // them with the last ones.
  premiereMiseAJour_ = true;
  MettreAJourEditeurs();
}

void TFicheCreation::MettreAJourEditeurs() {
  // During an edit PhaseEdition is not 0 and nothing is written, so the weeks being dragged are
  // not overwritten; the refresh comes once the edit has ended.
  if (Description == nullptr || PhaseEdition != 0) return;
  const bool mobiles = Proprietes.SeancesMobiles();
  const int n = DomaineCreation->NombreDomaines();
  ct::TCustomDomaine* premier = DomaineCreation->GetDomaine(1);
  ct::TCustomDomaine* ressource = DomaineCreation->GetDomaine(n);
  ct::TCustomDomaine* seances = mobiles ? DomaineCreation->GetDomaine(2) : nullptr;
  if (premier == nullptr || ressource == nullptr) return;
  const bool ressourceActive = courant_ != nullptr;
  // When the resource editor is turned on it becomes the chosen one; when it is turned off the
  // choice moves to the editor before it, so that a disabled editor is not left chosen.
  if (ressource->isEnabled() != ressourceActive) {
    ressource->setEnabled(ressourceActive);
    DomaineCreation->SetItemIndexDomaines(ressourceActive ? n : n - 1);
  }
  const TypeDomaineHebdomadaire verrouillees = SemainesVerrouilleesBase();
  // The course's weeks and the session count are written again just when the description differs
  // from the last values shown, or when a full update was asked for. The resource editor has no
  // such test, as its node can change while the description does not.
  const bool change = premiereMiseAJour_ || dernierDomaine_ != Description->SemainesDomaine ||
                      dernierePeriode_ != Description->SemainesPlacees || dernieresSeances_ != Description->NombreSeances;
  premier->SetDomaineActif(kDomaineComplet - verrouillees);
  if (change) premier->SetDomaine(mobiles ? Description->SemainesDomaine : Description->SemainesPlacees);
  if (seances != nullptr) {
    seances->SetDomaineActif(Description->SemainesDomaine);
    // With Mobilite at 2 the count may go up to 999; otherwise a week holds one session at most,
    // so a potential of 10 weeks allows 10.
    seances->SetValeurMaximale(Description->Mobilite == 2 ? 999 : TMethodesDomaine::NombreSemaines(Description->SemainesDomaine));
    if (change) seances->SetValeur(Description->NombreSeances);
    seances->SetCouleurNonSelection(pf::clSilver);
  }
  // A resource can be edited within the weeks the course can take: the potential with mobile
  // sessions, the weeks placed otherwise. Without a current node both sets are empty.
  const TypeDomaineHebdomadaire cadre = mobiles ? Description->SemainesDomaine : Description->SemainesPlacees;
  ressource->SetDomaineActif(ressourceActive ? cadre : kDomaineVide);
  ressource->SetDomaine(ressourceActive ? courant_->SemainesPresence & Description->SemainesDomaine : kDomaineVide);
  dernierDomaine_ = Description->SemainesDomaine;
  dernierePeriode_ = Description->SemainesPlacees;
  dernieresSeances_ = Description->NombreSeances;
  premiereMiseAJour_ = false;
}

void TFicheCreation::DomaineAvantModification(int numero) {
  const int n = DomaineCreation->NombreDomaines();
  // Counts back from the last editor so that the resource is 4 in both layouts: with three editors
  // the phases are 2, 3 and 4, with two they are 3 and 4. Phase 3 thus means the session count or
  // the course's weeks, which DomaineApresModification tells apart by the mobile sessions.
  PhaseEdition = 4 - (n - numero);
  ct::TCustomDomaine* e = DomaineCreation->GetDomaine(numero);
  avantModification_ = e != nullptr ? e->Domaine() : kDomaineVide;
  seancesAvant_ = Description->NombreSeances;
}

void TFicheCreation::DomaineApresModification(int numero) {
  ct::TCustomDomaine* e = DomaineCreation->GetDomaine(numero);
  const int phase = PhaseEdition;
  // Cleared before anything else, early returns included; left set, it would block each later call
  // of MettreAJourEditeurs.
  PhaseEdition = 0;
  if (e == nullptr || Description == nullptr) return;
  const bool mobiles = Proprietes.SeancesMobiles();
  const TypeDomaineHebdomadaire nouveau = e->Domaine();
  // The edit is applied as a difference: from weeks 10 to 15 to weeks 12 to 18, weeks 16 to 18 are
  // added and 10 and 11 removed. Weeks the user did not touch are thus left as they are.
  const TypeDomaineHebdomadaire ajoutees = nouveau - avantModification_, retirees = avantModification_ - nouveau;
  auto refuser = [&](const char* cle, const TypeDomaineHebdomadaire& remis) {
    e->SetDomaine(remis);
    ct::OrzMessageDlg(true, TraduireCle(cle), std::string(), ct::GM_Information, ct::mdbOk);
  };
  if (phase == 2 || (phase == 3 && !mobiles)) {
    // A course must keep at least one week. The editor gets its former weeks back before the
    // message is shown, and the description has not been changed yet, so no refresh is needed.
    if (SemainesVides(nouveau)) {
      refuser(mobiles ? "EcrCreatActivezAuMoinsUneSemaineDomainePotentielCours" : "EcrCreatActivezAuMoinsUneSemaineDomaineCours",
              avantModification_);
      return;
    }
    AppliquerSemainesCours(Description, ajoutees, retirees, mobiles);
  } else if (phase == 3) {
    Description->NombreSeances = e->Valeur();
  } else if (phase == 4) {
    // This editor is enabled just while there is a current node, which is the one changed here.
    AppliquerSemainesRessource(Description, courant_, ajoutees, retirees);
  }
  Rafraichir();
}

// Run after each refresh and each change of placement. The create button follows CreationPossible,
// and the alert is shown again at each call for as long as the condition lasts.
void TFicheCreation::VerifierCreationPossible() {
  const bool alerte = AlerteSeancesCreation(Description);
  BtnCreer->setEnabled(CreationPossible(Description));
  // The session count turns red while it asks more sessions than the potential holds.
  if (ct::TCustomDomaine* seances = Proprietes.SeancesMobiles() ? DomaineCreation->GetDomaine(2) : nullptr) {
    pf::Police police = seances->FontValeur();
    const pf::TColor couleur = alerte ? pf::clRed : pf::clBlack;
    // The font is set again just when the colour changes.
    if (police.Couleur != couleur) {
      police.Couleur = couleur;
      seances->SetFontValeur(police);
    }
  }
  if (alerte)
    ct::OrzMessageDlg(true, TraduireCle("EcrCreatAlerte1") + "\r\n" + TraduireCle("EcrCreatAlerte2"),
                      TraduireCle("EcrCreatAlerteTitre"), ct::GM_Information, ct::mdbOk);
}

// ---- Creation -------------------------------------------------------------------------------------------

uint32_t TFicheCreation::SiteChoisi() const {
  // Index 0 is "none" and -1 an empty box; both give 0, as does an index beyond Sites while the
  // box is being refilled.
  const int site = ComboBoxSite->currentIndex();
  return site > 0 && site < static_cast<int>(Sites.size()) ? Sites[static_cast<size_t>(site)] : 0;
}

// Reads the choices that are not kept in the description. Durations and copies are box indexes
// plus 1: index 2 is a duration of 3 slots. A weighting box without a choice gives 0.
TParametresCreation TFicheCreation::Parametres() const {
  TParametresCreation p;
  p.Duree = ComboBoxDuree->currentIndex() + 1;
  p.Typologie = Typologie;
  p.Site = SiteChoisi();
  const int ponderation = ComboBoxPonderation->currentIndex();
  p.Ponderation = ponderation >= 0 && ponderation < static_cast<int>(Ponderations.size())
                      ? Ponderations[static_cast<size_t>(ponderation)]
                      : 0;
  p.Effectif = effectif_;
  p.Exemplaires = ComboBoxExemplaire->currentIndex() + 1;
  p.Memo = pf::DepuisQString(MemoTexte->text());
  p.Protection = CheckBoxProtection->isChecked();
  p.Personnalise = RBPersonnalise->isChecked();
  return p;
}

void TFicheCreation::BtnCreerClick() {
  // Disabled first so that a second click cannot make the course twice.
  BtnCreer->setEnabled(false);
  CreerCoursDeCreation(Description, Parametres());
  // Must follow the creation: accept hides the window, and hideEvent then ends the creation and
  // the use of the description. The page is refreshed last, once the new course exists.
  accept();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

// ---- Entry and wiring -----------------------------------------------------------------------------------

void LancerCreationCours() {
  // Nothing is opened if the entry in progress elsewhere stops the command, or if the preparation
  // refuses; the preparation also provides the node to select at first.
  if (ct::TerminerSaisieSurPlace(false)) return;
  TNoeudRessource* premier = nullptr;
  if (!PreparerCreationCours(premier)) return;
  auto* fiche = new TFicheCreation();
  fiche->InitialiserChamps(premier);
  // Blocks until the window is closed. The deletion is then left to the event loop, so that events
  // still queued for the window do not reach a destroyed object.
  fiche->exec();
  fiche->deleteLater();
}

// Connects the creation to the menu command, to the resource pop-up, which asks whether a resource
// is free, and to the menu state update. The description is allocated once and reused by each
// window.
void InstallerCreationCours() {
  if (DescriptionCreation == nullptr) DescriptionCreation = AllouerDescriptionCours();
  shell::InstallerCommandeMenu("CmdNouveauCoursClick", [](int32_t) { LancerCreationCours(); });
  ct::ServicesSelectionCours.LibrePourCreation = &RessourceLibrePourCreation;
  shell::EntreesMenusCrochets.MettreAJourCreationCours = &MettreAJourEditeursCreation;
}

// Undoes the three connections; the description stays allocated, so installing again finds it.
void RetirerCreationCours() {
  shell::InstallerCommandeMenu("CmdNouveauCoursClick", nullptr);
  ct::ServicesSelectionCours.LibrePourCreation = nullptr;
  shell::EntreesMenusCrochets.MettreAJourCreationCours = nullptr;
}

}  // namespace velcor::ecrans
