/*
 * Runs the course list: its columns, the painting of its cells, its sorts, its selection and the
 * edits started from a cell or a menu. Rows hold no data of their own: each is a rank in the
 * `kIndexCoursListe` index of `TableCours`, read when the cell is painted, so code that moves the
 * table's current record for a reading saves and restores it. The list's selection and the
 * program's `DescriptionSelection` feed each other, and the flags `ecriture_`, `miseAJour_` and
 * `placement_` stop a change made by code from coming back as a user's gesture.
 * `AfficherListeCours` creates the window and fills the shell's descriptor, whose hooks find the
 * window again through `FicheListeCours`. `InstallerListeCours` connects the menu commands and the
 * services that other modules call.
 */
#include "screens/courses/ListeCours.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "controls/CanevasSite.h"
#include "controls/ChoixSelection.h"
#include "controls/Dessin.h"
#include "controls/EcrSelec.h"
#include "controls/Patience.h"
#include "controls/SaisieSurPlace.h"
#include "controls/SaisirMemo.h"
#include "controls/TableSelection.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "courses/RequetesCours.h"
#include "courses/VerificationBase.h"
#include "data/tables/Sites.h"
#include "data/tables/VisibilitesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/FicheZoom.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/courses/ActionsSelectionCours.h"
#include "screens/courses/CoursNonPlaces.h"
#include "screens/courses/DetailPlaceCours.h"
#include "screens/courses/DomaineCours.h"
#include "screens/courses/EcrAffEnListe.h"
#include "screens/courses/FicheProtection.h"
#include "screens/courses/ListeCoursRegles.h"
#include "screens/courses/SaisieEffectifCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/CommandesMenus.h"
#include "courses/ModificationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// The current list window, or null. It does not own the window: the constructor sets it, and the
// destructor and the descriptor's `Quitter` hook clear it, so users test it at each call.
TFicheListeCours* ficheListeCours = nullptr;

// The cell whose in-place edit runs (the headcount entry opens over it).
struct CelluleEditee {
  // Null while no cell is being edited; `Col` and `Row` have a meaning only when it is set.
  controls::TOrzStringList* Liste = nullptr;
  int Col = -1, Row = -1;
};
// Filled by the column's activation just around `EditerCellule`. The owner window, the value
// pop-ups and the headcount entry read it to place themselves at the cell, and fall back to
// another place when it is empty.
CelluleEditee celluleEditee;

bool ConsultationListeCours() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// The columns with an in-place edit.
bool ColonneEditableCours(const std::string& id) {
  // Each identifier here has its branch in `EditerCellule`, and a column outside this list gets no
  // activation when the columns are created. A new editable column therefore needs both.
  return id == "ColCoursRegroupement" || id == "ColCoursDuree" || id == "ColCoursJourHeure" || id == "ColCoursMobile" ||
         id == "ColCoursFractionnement" || id == "ColCoursEtat" || id == "ColCoursMatiere" || id == "ColCoursEff" ||
         id == "ColCoursMemo" || id == "ColCoursTypologie" || id == "ColCoursPond" || id == "ColCoursPondT2" ||
         id == "ColCoursSite" || id == "ColCoursProprietaire";
}

// The values of a course chosen in a pop-up and given to several courses at once.
enum class ValeurListe : uint8_t { Typologie, Ponderation, PonderationT2, Site };

// Answers false and leaves `v` untouched for another column, so `v` may be read only after a true
// answer.
bool ValeurListeDeColonne(const std::string& id, ValeurListe& v) {
  if (id == "ColCoursTypologie") v = ValeurListe::Typologie;
  else if (id == "ColCoursPond") v = ValeurListe::Ponderation;
  else if (id == "ColCoursPondT2") v = ValeurListe::PonderationT2;
  else if (id == "ColCoursSite") v = ValeurListe::Site;
  else return false;
  return true;
}

// The selection with each split course replaced by its fractions in the working weeks.
TListeCours SelectionEtendueListe() {
  TListeCours liste = ListeCoursSelectionnes();
  EtendreAuxFractions(liste, true);
  return liste;
}

// A missing table or course gives 0, which then becomes the value the pop-up starts from.
uint32_t ValeurDuCoursListe(ValeurListe v, uint32_t cours) {
  if (TableCours == nullptr) return 0;
  const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
  if (c == nullptr) return 0;
  switch (v) {
    case ValeurListe::Typologie: return c->Typologie;
    case ValeurListe::Ponderation: return c->Ponderation;
    case ValeurListe::PonderationT2: return c->PonderationT2;
    case ValeurListe::Site: return c->Site;
  }
  return 0;
}

// The pop-up of the value under the control (or the zone of it), starting from `valeur`.
bool ChoisirValeurListe(ValeurListe v, QWidget* controle, const QRect& zone, uint32_t& valeur) {
  switch (v) {
    case ValeurListe::Typologie: return controls::ChoisirType(controle, valeur, zone);
    // Both weightings share one pop-up; they part again in `AppliquerValeurListe`, which writes to
    // the field that `v` names.
    case ValeurListe::Ponderation:
    case ValeurListe::PonderationT2: return controls::ChoisirPonderation(controle, valeur, zone);
    case ValeurListe::Site: return controls::ChoisirSite(controle, true, valeur, zone);
  }
  return false;
}

bool AppliquerValeurListe(ValeurListe v, const TListeCours& liste, uint32_t valeur) {
  bool fait = false;
  switch (v) {
    case ValeurListe::Typologie: fait = ModifierTypologieCours(liste, valeur); break;
    case ValeurListe::Ponderation: fait = ModifierPonderationCours(liste, valeur); break;
    case ValeurListe::PonderationT2: fait = ModifierPonderationT2Cours(liste, valeur); break;
    case ValeurListe::Site:
      fait = ModifierSiteCours(liste, valeur);
      // The site change also refreshes the course sheet, when the change succeeded and the hook is
      // filled.
      if (fait && AfficherFicheCoursSelection) AfficherFicheCoursSelection();
      break;
  }
  return fait;
}

// The pop-up, then (from the menu: `cleQuestion`) the question, then the value for the selection.
bool ModifierValeurSelectionListe(ValeurListe v, QWidget* controle, const QRect& zone, const char* cleQuestion) {
  // The list is taken before the pop-up opens and serves to the end, so the value goes to the
  // courses that were selected at the start.
  const TListeCours liste = SelectionEtendueListe();
  if (liste.Vide()) return false;
  // The first course of the extended selection gives the starting value, even when the others
  // differ. The emptiness test above must come first, since `liste[0]` needs an element.
  uint32_t valeur = ValeurDuCoursListe(v, liste[0]);
  if (!ChoisirValeurListe(v, controle, zone, valeur)) return false;
  // An edit started from a cell passes a null key and applies the choice at once. With a key,
  // `ConfirmationSurSemainesActives` may adapt the question's text before it is asked, and a
  // refusal leaves the courses unchanged.
  if (cleQuestion != nullptr) {
    std::string question = TraduireCle(cleQuestion);
    ConfirmationSurSemainesActives(question);
    if (!ConfirmerActionCours(question, true)) return false;
  }
  return AppliquerValeurListe(v, liste, valeur);
}

// The menus' pop-ups open under the course list when it shows, else at the mouse.
QWidget* ControleMenuListe(QWidget* controle) {
  if (controle != nullptr) return controle;
  if (TFicheListeCours* f = FicheListeCours()) return f->ListeCours;
  return nullptr;
}

// Null for an identifier the built-in table does not know. `ColonnesCatalogueCours` relies on this
// to drop such catalogue entries.
const ColonneListeCours* ColonneParDefautCours(const std::string& id) {
  for (const ColonneListeCours& c : ColonnesListeCours())
    if (id == c.Identifiant) return &c;
  return nullptr;
}

// The course list's columns in the catalogue's order with their widths for the width class (the
// default table when there is no catalogue).
std::vector<std::pair<std::string, int32_t>> ColonnesCatalogueCours() {
  const bool enseignants = reseau::DroitConsulterEnseignants();
  const bool sites = SitesDeLaBase().SitesActifs();
  std::vector<std::pair<std::string, int32_t>> colonnes;
  // Without a catalogue the built-in order and widths serve, under the same rights and sites
  // filter as the catalogue's columns.
  if (TableCatalogueColonnes == nullptr) {
    for (const ColonneListeCours& c : ColonnesListeCours())
      if (ColonneListeCoursPresente(c.Identifiant, enseignants, sites)) colonnes.emplace_back(c.Identifiant, c.Largeur);
    return colonnes;
  }
  // The clamp keeps the index within the width slots 0 to 6, whatever the work area holds. The
  // same bound is used wherever this file reads or writes `Largeurs`.
  const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
  // The walk below moves the catalogue's current record, which other code shares, so the position
  // is saved here and restored before the return.
  colonnes::SauverPositionColonnes();
  // The search key is set in the record itself: this kind at position 0 starts the walk at the
  // kind's first column. The loop ends when the index runs out or reaches another kind.
  TableCatalogueColonnes->Genre = colonnes::GenreListeCours;
  TableCatalogueColonnes->Position = 0;
  for (bool ok = XiChercher(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition) > 0;
       ok && TableCatalogueColonnes->Genre == colonnes::GenreListeCours;
       ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition)) {
    const std::string id = colonnes::IdentifiantColonneCourante();
    if (ColonneParDefautCours(id) != nullptr && ColonneListeCoursPresente(id, enseignants, sites))
      colonnes.emplace_back(id, TableCatalogueColonnes->Largeurs[emplacement]);
  }
  colonnes::RestaurerPositionColonnes();
  return colonnes;
}

// The caption drawn in a title cell: the long one when it fits the width less 10, else the short.
std::string TitreColonneCours(const QFontMetrics& mesure, int32_t largeur, const std::string& id) {
  std::string longue, courte;
  if (TableCatalogueColonnes != nullptr) {
    colonnes::SauverPositionColonnes();
    if (colonnes::ChercherColonne(colonnes::GenreListeCours, id)) {
      longue = colonnes::TexteColonne(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
      courte = colonnes::TexteColonne(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
    }
    colonnes::RestaurerPositionColonnes();
  }
  // The built-in captions step in when the catalogue is missing, has no such column, or holds two
  // empty titles. One filled title is enough to keep the catalogue's pair.
  if (longue.empty() && courte.empty()) {
    if (const ColonneListeCours* c = ColonneParDefautCours(id)) {
      longue = TraduireCle(c->Long);
      courte = TraduireCle(c->Court);
    }
  }
  // In a column 80 pixels wide, a long caption of up to 70 pixels is kept and one of 71 gives way
  // to the short one. The short caption is not measured.
  return mesure.horizontalAdvance(platform::VersQString(longue)) <= largeur - 10 ? longue : courte;
}

// The small pictures of the cells, drawn in the cell's rectangle.
void DessinerImageCours(QPainter& p, const QRect& r, ImageCelluleCours image, uint8_t etat) {
  // Paired with the restore at the end, so the smoothing, pen and brush set here do not reach the
  // text drawn next in the cell.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPoint c = r.center();
  switch (image) {
    case ImageCelluleCours::Etat: {
      // Placed states filled, the others rings, in the state's colour.
      const QColor couleur = platform::VersQColor(etat == kEtatEchec ? 0x0000FF : etat == kEtatAPlacer ? 0xFF0000
                                                  : etat == kEtatNonPlacable ? 0x808080 : 0x008000);
      p.setPen(QPen(couleur, 1.5));
      if (etat == kEtatVerrouille || etat == kEtatPlace || etat == kEtatVerrouilleSouple) p.setBrush(couleur);
      p.drawEllipse(c, 4, 4);
      // A locked state, soft or not, adds a square around the disc. The brush set just above is
      // still active, so the square is filled too.
      if (etat == kEtatVerrouille || etat == kEtatVerrouilleSouple) p.drawRect(QRect(c.x() - 5, c.y() - 5, 10, 10));
      break;
    }
    case ImageCelluleCours::Fractionnement:
      p.setPen(QPen(Qt::darkGray, 1.5));
      // For this picture `etat` is not a placement state: 0 draws one line and other values draw
      // two.
      if (etat == 0) {
        p.drawLine(c.x() - 5, c.y(), c.x() + 5, c.y());
      } else {
        p.drawLine(c.x() - 5, c.y() - 3, c.x() + 5, c.y() - 3);
        p.drawLine(c.x() - 5, c.y() + 3, c.x() + 5, c.y() + 3);
      }
      break;
    case ImageCelluleCours::InfoRouge:
    case ImageCelluleCours::InfoVerte: {
      const QColor couleur = image == ImageCelluleCours::InfoRouge ? QColor(200, 30, 30) : QColor(30, 150, 60);
      p.setPen(Qt::NoPen);
      p.setBrush(couleur);
      p.drawEllipse(c, 5, 5);
      p.setPen(QPen(Qt::white, 1.5));
      p.drawLine(c.x(), c.y() - 1, c.x(), c.y() + 3);
      p.drawPoint(c.x(), c.y() - 3);
      break;
    }
    case ImageCelluleCours::Cadenas:
    case ImageCelluleCours::CadenasOuvert:
      p.setPen(QPen(Qt::black, 1.2));
      // Qt counts arc angles in sixteenths of a degree: 180 * 16 closes the shackle as a half
      // circle, and 90 * 16 leaves it open at a quarter.
      p.drawArc(QRect(c.x() - 4, c.y() - 8, 8, 9), 0, image == ImageCelluleCours::Cadenas ? 180 * 16 : 90 * 16);
      p.setBrush(QColor(200, 160, 40));
      p.drawRect(QRect(c.x() - 6, c.y() - 3, 12, 9));
      break;
    default:
      break;
  }
  p.restore();
}

// Puts `TableCours` on the course of a row counted from 1 and leaves it there, so callers wrap the
// call in a save and restore of the course position. False means a rank outside the extracted
// courses, or a record that could not be reached.
bool PositionnerRangCours(int32_t ligne) {
  if (TableCours == nullptr || ligne < 1 || ligne > NombreCoursExtraits()) return false;
  const uint32_t numero = XiNumeroAuRang(TableCours, ligne, kIndexCoursListe);
  return numero != 0 && XiAllerA(TableCours, numero);
}

}  // namespace

TFicheListeCours* FicheListeCours() { return ficheListeCours; }

// Settles a Ctrl selection for split courses. With course 10 split into 11 and 12, the selection
// {10, 11} lacks 12, so 10 is removed and {11} stays. With {11, 20}, where 10 is not selected,
// both fractions are kept and the result is {11, 12, 20}. The tests read the incoming set and not
// the result, so the order of the parents does not matter.
std::set<uint32_t> CompleterSelectionCtrl(const std::set<uint32_t>& selectionnes, const std::vector<CoursParent>& parents) {
  std::set<uint32_t> resultat = selectionnes;
  for (const CoursParent& p : parents) {
    if (selectionnes.contains(p.Cours)) {
      const bool fractionManquante =
          std::any_of(p.Fractions.begin(), p.Fractions.end(), [&](uint32_t f) { return !selectionnes.contains(f); });
      // The parent goes but its selected fractions stay.
      if (fractionManquante) resultat.erase(p.Cours);
    } else if (selectionnes.size() > 1 && p.Fractions.size() > 1) {
      // A selection of a single row is left as it is, so one fraction can still be selected alone.
      resultat.insert(p.Fractions.begin(), p.Fractions.end());
    }
  }
  return resultat;
}

int32_t NombreCoursNonFractions(const std::vector<uint32_t>& cours) {
  if (TableCours == nullptr) return 0;
  SauverPointeurCours();
  int32_t n = 0;
  for (uint32_t c : cours)
    if (XiAllerA(TableCours, c) && TableCours->Genre != kGenreFraction) ++n;
  RestaurerPointeurCours();
  return n;
}

TFicheListeCours::TFicheListeCours(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheListeCours"));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(2);
  PanelTitreCours = new QWidget(this);
  PanelTitreCours->setObjectName(QStringLiteral("PanelTitreCours"));
  PanelTitreCours->setFixedHeight(20);
  auto* titre = new QHBoxLayout(PanelTitreCours);
  titre->setContentsMargins(0, 0, 0, 0);
  titre->setSpacing(4);
  TitreSelectionListeCours = new QLabel(QStringLiteral("0"), PanelTitreCours);
  TitreSelectionListeCours->setObjectName(QStringLiteral("TitreSelectionListeCours"));
  TitreSelectionListeCours->setMinimumWidth(40);
  TitreSelectionListeCours->setAlignment(Qt::AlignCenter);
  TitreSelectionListeCours->setFrameShape(QFrame::Panel);
  TitreSelectionListeCours->setFrameShadow(QFrame::Sunken);
  titre->addWidget(TitreSelectionListeCours);
  SButtonEditerColonnesCours = new QToolButton(PanelTitreCours);
  SButtonEditerColonnesCours->setObjectName(QStringLiteral("SButtonEditerColonnesCours"));
  platform::ImageOuTexteBouton(*SButtonEditerColonnesCours, "AFFPARAM", QStringLiteral("\u2261"));
  SButtonEditerColonnesCours->setToolTip(platform::VersQString(TraduireCle("EcrParametresListesPreferencesCours")));
  // Tested when the window is built: the click calls the hook without testing it again, so an
  // unfilled hook must leave the button disabled.
  SButtonEditerColonnesCours->setEnabled(static_cast<bool>(ServicesListeCours.EditerColonnes));
  connect(SButtonEditerColonnesCours, &QToolButton::clicked, this, [] {
    // A pending in-place entry is ended, and the click goes no further.
    if (controls::EstSaisieSurPlaceEnCours()) {
      controls::TerminerSaisieSurPlace(false);
      return;
    }
    ServicesListeCours.EditerColonnes();
  });
  titre->addWidget(SButtonEditerColonnesCours);
  LabelTitreCours = new QLabel(PanelTitreCours);
  LabelTitreCours->setObjectName(QStringLiteral("LabelTitreCours"));
  QFont gras = LabelTitreCours->font();
  gras.setBold(true);
  LabelTitreCours->setFont(gras);
  titre->addWidget(LabelTitreCours);
  // The literal is cut in two because a hexadecimal escape takes in every hex digit that follows:
  // joined, the final e would be read as part of the escape.
  constexpr char kCleDuree[] = "SupConstDur\xE9" "e";
  LabelTitreDuree = new QLabel(platform::VersQString(TraduireCle(kCleDuree)), PanelTitreCours);
  LabelTitreDuree->setObjectName(QStringLiteral("LabelTitreDuree"));
  titre->addWidget(LabelTitreDuree);
  // The eye after the title says that the lists show only the visible data.
  ImageOeil = new QLabel(PanelTitreCours);
  ImageOeil->setObjectName(QStringLiteral("ImageOeil"));
  ImageOeil->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("OEIL")));
  ImageOeil->setToolTip(platform::VersQString(TraduireCle("SupConstReductionContenuListesActive")));
  ImageOeil->hide();
  ImageOeil->setContentsMargins(1, 0, 0, 0);  // 5 pixels after the title with the row's spacing
  titre->addWidget(ImageOeil);
  titre->addStretch(1);
  disposition->addWidget(PanelTitreCours);

  ListeCours = new controls::TOrzSortedStringList(this);
  ListeCours->setObjectName(QStringLiteral("ListeCours"));
  disposition->addWidget(ListeCours, 1);
  ListeCours->SetFixedCols(0);
  // The title row. Cell rows therefore start at 1, and `row - FixedRows + 1` turns them into
  // ranks: row 1 is rank 1.
  ListeCours->SetFixedRows(1);
  ListeCours->SetNombreTris(2);
  ListeCours->SetLibelleTri(1, TraduireCle("EcrCoursTri1"));
  ListeCours->SetLibelleTri(2, TraduireCle("EcrCoursTri2"));
  // `EditerCellule` tests this flag again, along with the read-only mode, before it opens an
  // entry.
  static_cast<controls::TOrzCustomList*>(ListeCours->Liste)->Editable = reseau::ModeAccesCourant == reseau::ModeModification;
  ListeCours->SetOrzOptions(controls::AvecMultiSelec |
                            (ConsultationListeCours() ? controls::TOrzOptions{0} : controls::AvecSuppression));
  ListeCours->SurSelection = [this](controls::TOrzSortedStringList*) {
    // Ctrl counts if it was down at the last mouse move over the rows or is down now. The
    // remembered state is cleared after use, so it serves one selection.
    SelectionChangee(ctrl_ || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
    ctrl_ = false;
    SuivreCalendrierSelection();
  };
  ListeCours->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) { TrierSelonCurseurs(); };
  // The selected courses are deleted (after their question) once the deletion gesture's ghost is
  // dropped outside the list, or by the Delete key; a row held down only shows the ghost.
  ListeCours->SurSuppression = [](controls::TOrzSortedStringList*) { SupprimerCours(true, false); };
  ListeCours->SurTailleColonneChangee = [this](controls::TOrzSortedStringList*, int numero) {
    // Widths set by the code while it places columns must not be written back to the catalogue; a
    // width dragged by the user goes to the current width class.
    if (placement_ || TableCatalogueColonnes == nullptr) return;
    colonnes::SauverPositionColonnes();
    if (colonnes::ChercherColonne(colonnes::GenreListeCours, ListeCours->NomColonne(numero))) {
      TableCatalogueColonnes->Largeurs[std::clamp(shell::Travail.EmplacementColonne, 0, 6)] = ListeCours->LargeurColonne(numero);
      colonnes::EcrireColonneCourante();
    }
    colonnes::RestaurerPositionColonnes();
  };
  // The whole order is rebuilt by display rank and handed to the catalogue, instead of the one
  // move, so the positions stored there match what is shown.
  ListeCours->OnColumnMoved = [this](controls::TOrzSortedStringList*, int, int) {
    if (placement_ || TableCatalogueColonnes == nullptr) return;
    std::vector<std::string> ordre;
    for (int rang = 1; rang <= ListeCours->NombreColonnes(); ++rang)
      ordre.push_back(ListeCours->Liste->NomColonne(ListeCours->Liste->NumeroColonneAuRang(rang)));
    colonnes::OrdonnerColonnesSelonListe(colonnes::GenreListeCours, ordre);
  };
  // `eventFilter` watches the rows for hints and the cursor, and the title panel for its resizes.
  // Mouse tracking is needed for moves to arrive with no button down.
  ListeCours->Liste->viewport()->installEventFilter(this);
  PanelTitreCours->installEventFilter(this);
  ListeCours->Liste->viewport()->setMouseTracking(true);
  ficheListeCours = this;
}

TFicheListeCours::~TFicheListeCours() {
  // A newer window may have taken the pointer before this one is destroyed, so it is cleared only
  // if it still names this window.
  if (ficheListeCours == this) ficheListeCours = nullptr;
}

void TFicheListeCours::DessinerCellule(const std::string& id, int row, const QRect& r, bool choisie) {
  controls::TOrzStringList* l = ListeCours->Liste;
  CelluleCours t;
  // `CelluleListeCours` takes no course: it reads the record the table stands on. The position is
  // therefore moved to the row and put back, since a repaint can come in the middle of other work
  // on the table.
  SauverPointeurCours();
  const bool trouve = PositionnerRangCours(row - l->FixedRows() + 1);
  const bool triRegroupement = ServicesListeCours.CritereTri(0) == kCritereRegroupement;
  if (trouve) t = CelluleListeCours(id, triRegroupement);
  RestaurerPointeurCours();
  // A row without a course passes null, which paints the background alone.
  PeindreCelluleCours(*l->Canvas(), id, trouve ? &t : nullptr, r, choisie);
}

// Paints in layers, each narrowing `cellule` for the next: background, state or colour fill,
// pictures, the "<" mark, then the text or the site name. A change of order would cover an earlier
// layer or shift the text.
void PeindreCelluleCours(QPainter& p, const std::string& id, const CelluleCours* c, const QRect& r, bool choisie) {
  platform::Canevas canevas(p);
  const CelluleCours t = c != nullptr ? *c : CelluleCours{};
  // A negative `Fond` means no colour of its own, and the window's colour is used. The selection's
  // colours win over both.
  canevas.Brush.Couleur = choisie ? platform::clHighlight : (t.Fond >= 0 ? t.Fond : platform::clWindow);
  canevas.Font.Couleur = choisie ? platform::clHighlightText : t.CouleurTexte;
  canevas.Font.Italique = t.Italique;
  canevas.Font.Gras = t.Gras;
  // `QRect::right()` is the last pixel inside, whereas this rectangle's right and bottom lie one
  // past it, hence the + 1.
  platform::TRect cellule{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  canevas.FillRect(cellule);
  if (c == nullptr) return;
  // The state and colour columns keep their fill even when selected, the state's picture on it.
  if ((id == "ColCoursCouleur" || id == "ColCoursEtat") && t.Fond >= 0) {
    canevas.Brush.Couleur = t.Fond;
    canevas.FillRect({cellule.Left + 1, cellule.Top + 1, cellule.Right - 1, cellule.Bottom - 1});
  }
  const QRect zone(cellule.Left, cellule.Top, cellule.Right - cellule.Left, cellule.Bottom - cellule.Top);
  if (t.Image != ImageCelluleCours::Aucune) {
    // A picture alone is centred in the whole cell. With text or a second picture it keeps to a
    // strip 18 pixels wide, the same width the text is then moved by.
    QRect image = t.ImageSecondaire != ImageCelluleCours::Aucune || !t.Texte.empty()
                      ? QRect(zone.left() + t.Decalage, zone.top(), 18, zone.height())
                      : zone;
    DessinerImageCours(p, image, t.Image, t.Etat);
    cellule.Left += 18;
  }
  if (t.ImageSecondaire != ImageCelluleCours::Aucune) {
    // The failure reason's mark in the middle of the state cell, the room padlock at the right end.
    const QRect droite = t.ImageSecondaire == ImageCelluleCours::Cadenas ? QRect(zone.right() - 16, zone.top(), 16, zone.height())
                                                                        : zone;
    DessinerImageCours(p, droite, t.ImageSecondaire, 0);
  }
  if (t.Inferieur) {
    // The rooms' places fall short of the headcount: a "<" before the rooms' text.
    controls::DessinerTexteCellule(canevas, {cellule.Left + t.Decalage - 13, cellule.Top, cellule.Left + t.Decalage, cellule.Bottom},
                                   2, 2, "<", platform::DT_SINGLELINE | platform::DT_LEFT);
  }
  cellule.Left += t.Decalage;
  // The site name has its own drawing routine working on the painter itself, so the canvas's font
  // and colour are carried over first. The plain text below is then skipped.
  if (t.Site != 0) {
    p.save();
    p.setFont(canevas.Font.VersQFont());
    p.setPen(platform::VersQColor(canevas.Font.Couleur));
    controls::TCanevasSiteQt site(p);
    SitesDeLaBase().DessinerNomSite(site, cellule.Left + 2, cellule.Top, cellule.Right, cellule.Bottom, true, t.Site, true,
                                    t.Texte);
    p.restore();
    return;
  }
  controls::DessinerTexteCellule(canevas, cellule, 2, 2, t.Texte,
                                 platform::DT_SINGLELINE | (t.Droite ? platform::DT_RIGHT : platform::DT_LEFT));
}

// Rebuilds every column from the catalogue. `placement_` stays set until widths, order and sort
// cursors are in place, so the list's callbacks neither write to the catalogue nor sort in
// between. The rows are read after that, and the list stays hidden until they are there.
void TFicheListeCours::CreerColonnesListeCours() {
  placement_ = true;
  ListeCours->hide();
  const bool consultation = ConsultationListeCours();
  ListeCours->SetOrzOptions(controls::AvecMultiSelec | (consultation ? controls::TOrzOptions{0} : controls::AvecSuppression));
  ListeCours->SupprimerColonnes();
  for (const auto& [id, largeur] : ColonnesCatalogueCours()) {
    const ColonneListeCours* defaut = ColonneParDefautCours(id);
    std::string bulle;
    if (defaut != nullptr && defaut->Bulle != nullptr) bulle = TraduireCle(defaut->Bulle);
    const bool editable = !consultation && ColonneEditableCours(id);
    // The drawing and activation callbacks outlive this loop, so they capture their own copy of
    // the identifier.
    const std::string nom = id;
    ListeCours->AjouterColonne(
        id, largeur,
        [nom](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = l->FixedColor;
          canevas.Font.Couleur = platform::clWindowText;
          canevas.Font.Gras = true;
          const QFontMetrics mesure(canevas.Font.VersQFont());
          controls::DessinerTexteCellule(canevas, r, 2, 2, TitreColonneCours(mesure, r.Right - r.Left, nom),
                                         platform::DT_SINGLELINE | platform::DT_LEFT);
        },
        controls::TDessinColonne{},
        [this, nom](controls::TOrzStringList*, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          DessinerCellule(nom, row, QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top),
                          (etat & controls::gdSelected) != 0);
        },
        editable ? controls::TActivationColonne([this, nom](controls::TOrzStringList* l, int col, int row,
                                                            controls::TypeToucheDeValidation& touche, bool& continuer) {
          // The list is told not to carry on with an entry of its own: `EditerCellule` does the
          // whole edit before it returns.
          continuer = false;
          touche = controls::tvAucune;
          // Set for the length of the call and emptied right after, so a menu command that comes
          // later does not open over an old cell.
          celluleEditee = {l, col, row};
          EditerCellule(nom, row - l->FixedRows() + 1);
          celluleEditee = {};
        })
                 : controls::TActivationColonne{},
        bulle);
  }
  AppliquerCatalogueListeCours();
  placement_ = false;
  ActualiserListeCours(false);
  ListeCours->show();
}

// Applies the catalogue's settings to columns that already exist, without creating any. It then
// repairs sort criteria whose column is not shown, and ends with the sort cursors.
void TFicheListeCours::AppliquerCatalogueListeCours() {
  // The former value is put back at the end instead of false, because `CreerColonnesListeCours`
  // calls this with the flag already set and still needs it.
  const bool avant = placement_;
  placement_ = true;
  if (TableCatalogueColonnes != nullptr) {
    const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
    colonnes::SauverPositionColonnes();
    int32_t position = 0;
    TableCatalogueColonnes->Genre = colonnes::GenreListeCours;
    TableCatalogueColonnes->Position = 0;
    for (bool ok = XiChercher(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition) > 0;
         ok && TableCatalogueColonnes->Genre == colonnes::GenreListeCours;
         ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition)) {
      const std::string id = colonnes::IdentifiantColonneCourante();
      // A catalogue column that was not created, for lack of the right or of sites, is skipped
      // without using up a position: of A, absent B and C, C takes rank 2.
      if (ListeCours->NumeroColonne(id) <= 0) continue;
      const uint8_t d = TableCatalogueColonnes->Drapeaux;
      ListeCours->FixerLargeurColonneParNom(id, TableCatalogueColonnes->Largeurs[emplacement]);
      ListeCours->DeplacerColonne(id, ++position);
      ListeCours->SetColonneAffichable(id, (d & colonnes::DrapeauColonneAffichable) != 0);
      ListeCours->AfficherColonne(id, (d & colonnes::DrapeauColonneAffichee) != 0);
      // The catalogue can withdraw the edit of a column but cannot grant it: the column must also
      // be one of the editable ones, outside read-only mode.
      ListeCours->SetColonneModifiable(id, (d & colonnes::DrapeauColonneModifiable) != 0 && ColonneEditableCours(id) &&
                                                !ConsultationListeCours());
    }
    colonnes::RestaurerPositionColonnes();
  } else {
    for (int n = 1; n <= ListeCours->NombreColonnes(); ++n)
      ListeCours->SetColonneModifiable(ListeCours->NomColonne(n), ColonneEditableCours(ListeCours->NomColonne(n)) &&
                                                                      !ConsultationListeCours());
  }
  // A criterion whose column is not shown falls back to the subject (or the teachers).
  const auto presente = [this](uint8_t critere) {
    for (int n = 1; n <= ListeCours->NombreColonnes(); ++n)
      if (colonnes::IndiceColonneCours(ListeCours->NomColonne(n)) == critere && critere != 0 &&
          ListeCours->ColonneVisible(ListeCours->NomColonne(n)))
        return true;
    return false;
  };
  const uint8_t c1 = ServicesListeCours.CritereTri(0), c2 = ServicesListeCours.CritereTri(1);
  const uint8_t r1 = CritereListeCoursAvecRepli(c1, c2, presente);
  // The second level is checked against `r1`, the first level after its own fallback, and not
  // against `c1`, so that its choice takes account of the criterion really used.
  const uint8_t r2 = CritereListeCoursAvecRepli(c2, r1, presente);
  // The last argument is a mask of the changed levels, 2 for the first and 4 for the second: both
  // replaced gives 6. Without a change there is no new sort.
  if (r1 != c1 || r2 != c2) ServicesListeCours.TrierSurCriteres(r1, r2, uint8_t((r1 != c1 ? 2 : 0) | (r2 != c2 ? 4 : 0)));
  PlacerCurseurs();
  placement_ = avant;
}

// Shows the current criteria as sort cursors on the columns. `placement_` is set meanwhile, so
// `TrierSelonCurseurs` ignores the notifications this may raise.
void TFicheListeCours::PlacerCurseurs() {
  const bool avant = placement_;
  placement_ = true;
  for (int niveau = 1; niveau <= 2; ++niveau) {
    // The service counts its levels from 0 and the list from 1.
    const uint8_t critere = ServicesListeCours.CritereTri(niveau - 1);
    for (int n = 1; n <= ListeCours->NombreColonnes(); ++n)
      if (colonnes::IndiceColonneCours(ListeCours->NomColonne(n)) == critere && critere != 0) {
        ListeCours->SetColonneTriee(niveau, ListeCours->NomColonne(n));
        break;
      }
  }
  placement_ = avant;
}

// The way back from `PlacerCurseurs`: the cursors the user moved become criteria. A cursor on a
// column without a criterion reads as 0 and keeps that level's former one. If the first goes from
// 3 to 5 and the second stays, the mask is 2; if neither changes, nothing is sorted.
void TFicheListeCours::TrierSelonCurseurs() {
  if (placement_) return;
  const uint8_t c1 = colonnes::IndiceColonneCours(ListeCours->ColonneTriee(1));
  const uint8_t c2 = colonnes::IndiceColonneCours(ListeCours->ColonneTriee(2));
  const uint8_t avant1 = ServicesListeCours.CritereTri(0), avant2 = ServicesListeCours.CritereTri(1);
  const uint8_t n1 = c1 != 0 ? c1 : avant1, n2 = c2 != 0 ? c2 : avant2;
  const uint8_t niveaux = uint8_t((n1 != avant1 ? 2 : 0) | (n2 != avant2 ? 4 : 0));
  if (niveaux == 0) return;
  ServicesListeCours.TrierSurCriteres(n1, n2, niveaux);
}

void TFicheListeCours::DimensionnerListeCours() {
  // Left of the mode the page shows beside the list (its panel as wide as the list panel width),
  // or the page's whole width in the list mode.
  if (QWidget* page = parentWidget()) {
    const shell::ZoneTravail& t = shell::Travail;
    // A page of 1000 beside a panel of 300 gives 690. A page of 400 would give 90, so the floor of
    // 200 applies. A panel of width 0, or at least as wide as the page, leaves the list the whole
    // width.
    const int largeur = t.LargeurPanelListe > 0 && t.LargeurPanelListe < page->width()
                            ? std::max(200, page->width() - t.LargeurPanelListe - 10)
                            : page->width();
    setGeometry(0, 0, largeur, page->height());
  }
  ListeCours->Disposer();
  MettreAJourTitre();
}

// Runs after the selection or the rows change and at each resize of the title panel, because the
// caption that fits depends on the counter's digits as well as on the width.
void TFicheListeCours::MettreAJourTitre() {
  const ComptesListeCours c = CompterCoursListe();
  const QString compteur = QString::number(ListeCours->NombreSelectionnes());
  TitreSelectionListeCours->setText(compteur);
  const QFontMetrics mesure(LabelTitreCours->font());
  const int largeurTexteCompteur = QFontMetrics(TitreSelectionListeCours->font()).horizontalAdvance(compteur);
  const int bord = PanelTitreCours->layout()->contentsMargins().left();
  // The room left for the title: a panel of 500 without margins, a counter text of 20 and a
  // duration label of 60 leave 380 once the fixed 40 is taken off.
  const int place = PanelTitreCours->width() - 2 * bord - largeurTexteCompteur - LabelTitreDuree->sizeHint().width() - 40;
  // The layout rule receives the measuring as a function, so it can try captions without knowing
  // the font.
  const TitreListeCoursDispose d = DisposerTitreListeCours(c, place, largeurTexteCompteur, [&](const std::string& t) {
    return mesure.horizontalAdvance(platform::VersQString(t));
  });
  // Without the counter, the column button comes first in the row.
  TitreSelectionListeCours->setVisible(d.CompteurVisible);
  if (d.CompteurVisible) TitreSelectionListeCours->setFixedWidth(d.LargeurCompteur);
  LabelTitreCours->setText(platform::VersQString(d.Texte));
  ImageOeil->setVisible(OptionDonneesVisibles != 0);
}

// Takes a rank counted from 1, with the title row already taken off, and answers 0 outside the
// extracted courses. `LigneDuCours` is the reverse.
uint32_t TFicheListeCours::CoursDeLigne(int32_t ligne) const {
  if (TableCours == nullptr || ligne < 1 || ligne > NombreCoursExtraits()) return 0;
  return XiNumeroAuRang(TableCours, ligne, kIndexCoursListe);
}

int32_t TFicheListeCours::LigneDuCours(uint32_t cours) const {
  if (TableCours == nullptr || cours == 0) return 0;
  SauverPointeurCours();
  int32_t ligne = 0;
  // A course that is hidden, outside the period or outside the extraction has no row, whatever
  // rank the index could give it.
  if (XiAllerA(TableCours, cours) && TableCours->Visible != 0 && TableCours->DansPeriode != 0 &&
      TableCours->DansExtraction != 0) {
    ligne = XiRangDuNumero(TableCours, cours, kIndexCoursListe);
    // A rank past the extracted courses would name a row the list does not have.
    if (ligne > NombreCoursExtraits()) ligne = 0;
  }
  RestaurerPointeurCours();
  return ligne;
}

// Reads the selected rows as course numbers. They come back in increasing number and not in row
// order, so the result does not change with the sort.
std::vector<uint32_t> TFicheListeCours::CoursSelectionnes() const {
  std::vector<uint32_t> cours;
  for (int n = 1; n <= ListeCours->NombreSelectionnes(); ++n) {
    const uint32_t c = CoursDeLigne(ListeCours->LigneSelectionnee(n) - ListeCours->FixedRows() + 1);
    if (c != 0) cours.push_back(c);
  }
  std::sort(cours.begin(), cours.end());
  return cours;
}

void TFicheListeCours::SelectionnerCours(const std::vector<uint32_t>& cours) {
  // `SelectionChangee` returns at once while this is set, so rows selected here are not sent back
  // as a new selection. The former value is restored because callers may have set it already.
  const bool avant = ecriture_;
  ecriture_ = true;
  ListeCours->ViderSelection();
  for (uint32_t c : cours) {
    const int32_t ligne = LigneDuCours(c);
    // A course without a row is passed over in silence, so the caller may give more courses than
    // the list shows.
    if (ligne > 0) ListeCours->SelectionnerLigne(ligne + ListeCours->FixedRows() - 1);
  }
  ecriture_ = avant;
  // Written by hand because the selection's own handler is muted above.
  TitreSelectionListeCours->setText(QString::number(ListeCours->NombreSelectionnes()));
  ListeCours->Liste->viewport()->update();
}

// Brings the rows in line with the table: pending sorts first, since they decide the ranks, then
// the row count, then the selection taken from `DescriptionSelection`. With `reselectionner`, what
// the list could really select is sent back to the program, unless an update is already running.
void TFicheListeCours::ActualiserListeCours(bool reselectionner) {
  if (ServicesListeCours.TrisEnAttente() != 0) ServicesListeCours.TrierSurCriteres(
      ServicesListeCours.CritereTri(0), ServicesListeCours.CritereTri(1), ServicesListeCours.TrisEnAttente());
  const bool avant = ecriture_;
  ecriture_ = true;
  // The new row count may touch the selection, so this too runs with the handler muted.
  ListeCours->ActualiserLignes(TableCours != nullptr ? NombreCoursExtraits() : 0, 0, 0);
  ecriture_ = avant;
  // The rows of the selection's courses (and of a whole course's fractions) are selected again.
  std::vector<uint32_t> cours;
  if (DescriptionSelection != nullptr)
    cours.assign(DescriptionSelection->Cours.Valeurs, DescriptionSelection->Cours.Valeurs + DescriptionSelection->Cours.Nombre);
  std::vector<uint32_t> lignes;
  SauverPointeurCours();
  for (uint32_t c : cours) {
    // Both the whole course and its fractions are asked for; those the list does not show fall
    // away in `SelectionnerCours`.
    lignes.push_back(c);
    if (XiAllerA(TableCours, c) && TableCours->Genre == kGenreCoursEntier)
      ParcourirFractionsDuCours(
          [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableCours));
            return false;
          },
          &lignes, false);
  }
  RestaurerPointeurCours();
  SelectionnerCours(lignes);
  if (reselectionner && !miseAJour_) SelectionChangee(false);
  MettreAJourTitre();
  ListeCours->Liste->viewport()->update();
}

// Carries the user's selection from the rows to the program. With Ctrl, the split courses of the
// former selection are settled first by `CompleterSelectionCtrl`, so `DescriptionSelection` must
// still hold the old courses at that point.
void TFicheListeCours::SelectionChangee(bool ctrl) {
  if (ecriture_ || miseAJour_ || TableCours == nullptr) return;
  std::vector<uint32_t> lus = CoursSelectionnes();
  if (ctrl && DescriptionSelection != nullptr) {
    // The split courses of the selection are completed or given up as a whole.
    std::vector<CoursParent> parents;
    SauverPointeurCours();
    for (int32_t i = 0; i < DescriptionSelection->Cours.Nombre; ++i) {
      const uint32_t c = DescriptionSelection->Cours.Valeurs[i];
      if (!XiAllerA(TableCours, c) || TableCours->Genre != kGenreCoursEntier) continue;
      CoursParent p{c, {}};
      ParcourirFractionsDuCours(
          [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableCours));
            return false;
          },
          &p.Fractions, false);
      parents.push_back(std::move(p));
    }
    RestaurerPointeurCours();
    const std::set<uint32_t> complete = CompleterSelectionCtrl(std::set<uint32_t>(lus.begin(), lus.end()), parents);
    lus.assign(complete.begin(), complete.end());
  }
  // Read before the update, which replaces the selection this count comes from.
  const int32_t avant = DescriptionSelection != nullptr ? DescriptionSelection->Cours.Nombre : 0;
  const auto mettreAJour = [this, lus] {
    // The refresh below can come back to this list through the descriptor's hook. The flag keeps
    // that from starting another selection change.
    miseAJour_ = true;
    TListeCours liste;
    for (uint32_t c : lus) liste.Ajouter(c);
    SelectionnerListeCours(liste, true);
    SauverPointeurCours();
    RestaurerPointeurCours();
    // The table is left on the selected course with the lowest number, since `lus` is sorted on
    // both paths.
    if (!lus.empty()) XiAllerA(TableCours, lus.front());
    shell::RafraichirAffichageCourant(false, true, true, false);
    if (AfficherFicheCoursSelection) AfficherFicheCoursSelection();
    miseAJour_ = false;
  };
  // It is the change in size that decides on the waiting window, not the size itself: going from 2
  // courses to 50 weighs 48, while swapping 50 for 50 others weighs 0.
  if (std::abs(static_cast<int32_t>(lus.size()) - avant) < kSeuilAttenteSelection)
    mettreAJour();
  else
    controls::PatienterPendant(TraduireCle("EcrCoursSelectionEnCours"), mettreAJour);
  // `lus` may differ from the rows clicked, after Ctrl above all, so the rows are selected again
  // from the result.
  ActualiserListeCours(false);
}

// Sends a cell's activation to the entry of its column, after the tests on mode, kind, state and
// protection. `ligne` is a rank counted from 1. The table is moved to the clicked course and stays
// there, with no restore on leaving.
bool TFicheListeCours::EditerCellule(const std::string& id, int32_t ligne) {
  if (!static_cast<controls::TOrzCustomList*>(ListeCours->Liste)->Editable || ConsultationListeCours()) return false;
  const uint32_t cours = CoursDeLigne(ligne);
  if (cours == 0 || !XiAllerA(TableCours, cours)) return false;
  // Copied now, because the entries opened below may move the table to another record.
  const uint8_t genre = TableCours->Genre;
  const uint8_t etat = TableCours->Etat;
  if (id == "ColCoursRegroupement") return EditerRegroupementCoursListe(cours, std::max(1, ListeCours->NombreSelectionnes()));
  if (id == "ColCoursEff") return EditerEffectifCoursListe(cours);
  if (id == "ColCoursMatiere") return EditerMatiereCoursListe(cours);
  if (id == "ColCoursJourHeure") {
    // A whole course opens its detail in whatever state it is; the others need a place, hence a
    // locked, placed or softly locked state.
    if (genre != kGenreCoursEntier && !(etat == kEtatVerrouille || etat == kEtatPlace || etat == kEtatVerrouilleSouple))
      return false;
    AfficherDetailPlaceCours(cours);
    // False although the detail window was opened: nothing is edited in the cell itself.
    return false;
  }
  if (id == "ColCoursDuree") {
    // The duration is the one entry guarded by the lock test; most of the others below test the
    // protection.
    if (CoursVerrouilleListe(true)) return false;
    const bool change = ModifierDureeSelection(ListeCours, false);
    if (change) ApresEditionListeCours(0);
    return change;
  }
  if (id == "ColCoursMobile" || id == "ColCoursFractionnement") {
    // The kind and state are tested first, so a fraction or an unplaceable course is refused
    // without reaching the protection test.
    if (genre == kGenreFraction || etat == kEtatNonPlacable || CoursProtegeListe(true)) return false;
    return ChoisirProprietesPlacementSelection(false);
  }
  if (id == "ColCoursEtat") {
    if (genre == kGenreCoursEntier || CoursProtegeListe(true)) return false;
    return ModifierEtatSelection(false);
  }
  if (id == "ColCoursMemo") {
    if (CoursProtegeListe(true)) return false;
    return EditerMemoCoursListe(cours);
  }
  if (id == "ColCoursProprietaire") {
    // Fractions are refused here, so the owner is edited on a course that is not one.
    if (genre == kGenreFraction) return false;
    // The window opens at the cell's right edge, for this course alone.
    QPoint coin = QCursor::pos();
    if (celluleEditee.Liste != nullptr) {
      const platform::TRect r = celluleEditee.Liste->RectangleCellule(celluleEditee.Col, celluleEditee.Row);
      coin = celluleEditee.Liste->viewport()->mapToGlobal(QPoint(r.Right, r.Top));
    }
    if (!EditerDroitsCours(cours, coin)) return false;
    // The window sent its own commands: the list follows the owners and the course kind is redrawn.
    TrierSurCriteres({kCritereProprietaire});
    shell::RafraichirAffichageCourant(true, true, true, false);
    return true;
  }
  ValeurListe valeur;
  // The four columns with a pop-up end here. The value goes to the whole extended selection and
  // not just to `cours`, and the null key means no question is asked.
  if (ValeurListeDeColonne(id, valeur)) {
    if (CoursProtegeListe(true)) return false;
    // Under the clicked cell.
    QRect zone;
    QWidget* controle = ListeCours->Liste->viewport();
    if (celluleEditee.Liste != nullptr) {
      const platform::TRect r = celluleEditee.Liste->RectangleCellule(celluleEditee.Col, celluleEditee.Row);
      zone = QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
      controle = celluleEditee.Liste->viewport();
    }
    return ModifierValeurSelectionListe(valeur, controle, zone, nullptr);
  }
  return false;
}

// Looks at the events without consuming them: each still goes on to its widget.
bool TFicheListeCours::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelTitreCours && e->type() == QEvent::Resize) MettreAJourTitre();
  if (objet == ListeCours->Liste->viewport() && e->type() == QEvent::MouseMove) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    // Noted at each move for the selection that may follow, as `SurSelection` reads it later.
    ctrl_ = (souris->modifiers() & Qt::ControlModifier) != 0;
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeCours->Liste->CelluleSousSouris(p.x(), p.y());
    std::string bulle;
    bool main = false;
    if (c.X >= 0 && c.Y >= ListeCours->FixedRows()) {
      // The cell's column counts from 0 and the displayed columns from 1.
      const std::string id = ListeCours->NomColonneAffichee(c.X + 1);
      SauverPointeurCours();
      if (PositionnerRangCours(c.Y - ListeCours->FixedRows() + 1)) {
        const TypeCours& k = *TableCours;
        if (id == "ColCoursEtat") {
          bulle = RaisonAucuneSolution();
        } else if (id == "ColCoursMemo") {
          const std::string memo = TexteUneLigneMemoCoursCourant();
          const int largeur = QFontMetrics(ListeCours->Liste->font()).horizontalAdvance(platform::VersQString(memo));
          // The memo is shown as a hint when the cell cannot show it whole: it has a line break,
          // or it is wider than the column less the 2-pixel margin on each side. In a column of
          // 100, a memo of 97 pixels gets the hint and one of 96 does not.
          if (memo.find('\n') != std::string::npos || largeur > ListeCours->Liste->GetColWidths(c.X) - 4) bulle = memo;
        } else if (id == "ColCoursJourHeure") {
          main = k.Genre != kGenreCoursEntier &&
                 (k.Etat == kEtatVerrouille || k.Etat == kEtatPlace || k.Etat == kEtatVerrouilleSouple);
        }
      }
      RestaurerPointeurCours();
    }
    // Set at each move, so leaving a cell that has the hand brings the arrow back.
    ListeCours->Liste->viewport()->setCursor(main ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (bulle.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(souris->globalPosition().toPoint(), platform::VersQString(bulle), ListeCours->Liste->viewport());
  }
  return QWidget::eventFilter(objet, e);
}

// Replaces the former window and then wires the new one to the shell. The columns are created
// before the list is sized, and the window is shown last.
void AfficherListeCours(QWidget* parent) {
  delete ficheListeCours;
  auto* fiche = new TFicheListeCours(parent);
  shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[shell::kGenreCours].Descripteur;
  // Emptied first, so no hook from an earlier filling remains in the slot.
  d = shell::TypeDescripteurListe{};
  d.Liste = fiche;
  // This hook and the next ones look the window up instead of capturing it, so they do nothing
  // once it is closed.
  d.Configurer = [] {
    if (auto* f = FicheListeCours()) f->CreerColonnesListeCours();
  };
  d.AppliquerColonnes = [](int drapeau) {
    // Flags other than 0 are ignored here.
    if (auto* f = FicheListeCours(); f != nullptr && drapeau == 0) f->AppliquerCatalogueListeCours();
  };
  d.Dimensionner = [] {
    if (auto* f = FicheListeCours()) f->DimensionnerListeCours();
  };
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    auto* f = FicheListeCours();
    if (f == nullptr) return;
    // The caller's set is replaced, not added to. Without a window it is left as it was.
    EnsembleVider(ensemble);
    for (uint32_t c : f->CoursSelectionnes()) EnsembleAjouter(c, ensemble);
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (auto* f = FicheListeCours()) f->SelectionnerCours(std::vector<uint32_t>(ensemble.Valeurs, ensemble.Valeurs + ensemble.Nombre));
  };
  d.Rafraichir = [](bool) {
    if (auto* f = FicheListeCours()) f->ActualiserListeCours(false);
  };
  d.Quitter = [] {
    TFicheListeCours* f = FicheListeCours();
    if (f == nullptr) return;
    // Cleared before the deletion, so the other hooks stop using the window at once. The deletion
    // itself waits for the event loop, which lets a handler of this window that led here finish
    // first.
    ficheListeCours = nullptr;
    f->hide();
    f->deleteLater();
  };
  if (parent != nullptr) fiche->setGeometry(parent->rect());
  fiche->CreerColonnesListeCours();
  fiche->DimensionnerListeCours();
  fiche->show();
}

// ---- Hooks ------------------------------------------------------------------------------------------

namespace {

}  // namespace

// Asks for one headcount, starting from that of the first course, and gives it to the whole
// selection with its fractions. Cancelling the entry or refusing the question leaves the courses
// unchanged.
bool ModifierEffectifSelection() {
  TListeCours liste = ListeCoursSelectionnes();
  EtendreAuxFractions(liste, true);
  if (liste.Vide() || TableCours == nullptr) return false;
  int32_t effectif = 0;
  SauverPointeurCours();
  if (XiAllerA(TableCours, liste[0])) effectif = TableCours->Effectif;
  RestaurerPointeurCours();
  if (!SaisirEffectifCours(effectif)) return false;
  std::string question = TraduireCle("EcrCoursVVChangerEffectifSelection");
  ConfirmationSurSemainesActives(question);
  if (!ConfirmerActionCours(question, true)) return false;
  return ModifierEffectifCours(liste, effectif);
}

bool ModifierMatiereCoursSelectionnes() {
  TListeCours liste = ListeCoursSelectionnes();
  EtendreAuxFractions(liste, true);
  if (liste.Vide() || TableMatieres == nullptr) return false;
  uint32_t matiere = 0;
  // A subject is kept only if the table can be placed on it. `matiere` is not passed further: what
  // this function leaves of the choice is the position of `TableMatieres`, so nothing may move
  // that table before the change below.
  if (!ServicesListeCours.ChoisirMatiere(matiere) || !XiAllerA(TableMatieres, matiere)) return false;
  // The selection as the user made it, without the extension to fractions. It is taken before the
  // change and selected again afterwards.
  TListeCours selection = ListeCoursSelectionnes();
  if (!ModifierMatiereSelectionCours(liste.Ensemble())) return false;
  // The sort on the subject is redone before the display is refreshed, so the rows are read in
  // their new order.
  TrierSurCriteres({kCritereMatiere});
  MarquerBaseModifiee();
  SelectionnerListeCours(selection, true);
  shell::RafraichirAffichageCourant(true, true, true, false);
  return true;
}

// The menu version of the cell's edit: no zone to open over, and a question before the change. A
// null control means the course list if it is there.
bool ModifierTypologieSelection(QWidget* controle) {
  return ModifierValeurSelectionListe(ValeurListe::Typologie, ControleMenuListe(controle), QRect(),
                                      "EcrCoursConfirmerChangerTypologie");
}

bool ModifierPonderationSelection(QWidget* controle) {
  return ModifierValeurSelectionListe(ValeurListe::Ponderation, ControleMenuListe(controle), QRect(),
                                      "EcrCoursVVChangerPonderationSelection");
}

bool ModifierPonderationT2Selection(QWidget* controle) {
  return ModifierValeurSelectionListe(ValeurListe::PonderationT2, ControleMenuListe(controle), QRect(),
                                      "EcrCoursVVChangerPonderationSelection");
}

bool ModifierSiteSelection(QWidget* controle) {
  return ModifierValeurSelectionListe(ValeurListe::Site, ControleMenuListe(controle), QRect(),
                                      "EcrCoursConfirmerChangerSite");
}

// Connects this module to the rest of the program. The menu commands below drop the answer of the
// functions they call, which refresh what they need themselves.
void InstallerListeCours() {
  shell::InstallerCommandeMenu("CmdModifierUneTypologieClick", [](int32_t) { ModifierTypologieSelection(nullptr); });
  shell::InstallerCommandeMenu("CmdModifierPonderationClick", [](int32_t) { ModifierPonderationSelection(nullptr); });
  shell::InstallerCommandeMenu("CmdModifierPonderationT2Click", [](int32_t) { ModifierPonderationT2Selection(nullptr); });
  shell::InstallerCommandeMenu("CmdModifierUnSiteCoursClick", [](int32_t) { ModifierSiteSelection(nullptr); });
  shell::InstallerCommandeMenu("CmdModifierEffectifCoursClick", [](int32_t) { ModifierEffectifSelection(); });
  shell::InstallerCommandeMenu("CmdModifierMatiereCoursPereClick", [](int32_t) { ModifierMatiereCoursSelectionnes(); });
  shell::CrochetsZone.CreerListeCours = &AfficherListeCours;
  shell::EntreesMenusCrochets.ListeCoursExiste = [] { return FicheListeCours() != nullptr; };
  ServicesListeCours.SaisirRegroupement = [](std::string& nom, int32_t nombre) {
    // `nom` is both the starting text and the result, so the start is copied before the entry can
    // write to it.
    const std::string depart = nom;
    return SaisirNomRegroupement(depart, nombre, nom);
  };
  ServicesListeCours.SaisirMemo = [](std::string& texte) {
    return controls::SaisirMemo(TraduireCle("EcrCoursModificationMemoTitre"), TraduireCle("EcrCoursModificationMemoLabel"),
                                0, 0, 255, texte);
  };
  ServicesListeCours.SaisirEffectif = [](int32_t& effectif) {
    // Over the clicked cell; from elsewhere, the headcount window.
    if (celluleEditee.Liste != nullptr) return SaisirEffectifCellule(celluleEditee.Liste, celluleEditee.Col, celluleEditee.Row, effectif);
    return SaisirEffectifCours(effectif);
  };
  // The zoom window's button of the unplaced courses of its first grid's resource.
  ::ServicesZoom.AfficherCoursNonPlacesDe = &AfficherCoursNonPlacesDe;
  ::ServicesZoom.RafraichirListeCours = [] {
    if (TFicheListeCours* f = FicheListeCours()) f->ActualiserListeCours(false);
  };
  // The extraction changed: the list reads its rows and the selection again.
  Extraction.RafraichirCours = [] {
    if (TFicheListeCours* f = FicheListeCours()) f->ActualiserListeCours(false);
    shell::RafraichirAffichageCourant(true, true, true, false);
  };
  Compactage.CalculerClesTri = [] {
    RequetesCours.CalculerClesTriCoursCourant();
  };
  // The base check works on sets of course numbers, so the selection is copied into its set here
  // and turned back into a course list by the next hook.
  Verification.LireSelection = [](EnsembleCardinaux& ensemble) {
    EnsembleVider(ensemble);
    for (uint32_t c : ListeCoursSelectionnes()) EnsembleAjouter(c, ensemble);
  };
  Verification.FixerSelection = [](const EnsembleCardinaux& ensemble) {
    TListeCours liste;
    liste.Copier(ensemble);
    SelectionnerListeCours(liste, true);
  };
}

}  // namespace velcor::ecrans
