/*
 * Builds the matrix of family states for a set of elements, shows it in a modal dialog and writes
 * the user's choice back to the relations table. ChoisirFamilles drives one showing: it records
 * the list cell, constructs the dialog, places it and runs it. Clicks change only the in-memory
 * EtatsFamilles, and the tables are written when AppliquerEtatsFamilles runs on validation. The Xi
 * tables share one current record each, so the build, apply and paint code saves a table's
 * position before moving it and restores it afterwards. The clicked cell and the last window place
 * are kept at file level and outlive each dialog.
 */
#include "screens/resources/ChoixFamille.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "controls/Dessin.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// While EditerFamilles is unset, the constructor leaves the family editing button disabled.
ServicesChoixFamille ServicesFamilles;

namespace {

// The visible counts cap the size Disposer gives the list; beyond them a scroll bar appears.
// Widths and heights are in pixels, without the one-pixel grid line that Disposer adds per cell.
constexpr int32_t kColonnesVisiblesFamille = 4;
constexpr int32_t kLignesVisiblesFamille = 12;
constexpr int32_t kLargeurColonneFamille = 150;
constexpr int32_t kHauteurLigneFamille = 19;
// The smallest 32-bit integer, which no real window coordinate reaches. It stands for "no place
// remembered yet", and ChoisirFamilles tests it on the x coordinate alone.
constexpr int32_t kNonMemorise = static_cast<int32_t>(0x80000000u);

// Shared by all showings: LaisserVisibleSiPossibleLaCellule writes the cell, done() writes the
// place, and ChoisirFamilles reads both before the dialog opens.
platform::TRect celluleChoixFamille{kNonMemorise, kNonMemorise, kNonMemorise, kNonMemorise};
QPoint derniereChoixFamille{kNonMemorise, kNonMemorise};

// The memberships (element, family, sub-family): record numbers, one per element that has it.
std::vector<uint32_t> AppartenancesSousFamille(const std::vector<uint32_t>& elements, uint32_t famille,
                                               uint32_t sousFamille) {
  std::vector<uint32_t> trouvees;
  if (TableRelationsFamilles == nullptr) return trouvees;
  for (uint32_t e : elements) {
    // The three key fields are set again for each element because the search loads the found
    // record into these same fields. The table is left on another record, so the caller must have
    // saved its position.
    TableRelationsFamilles->Element = e;
    TableRelationsFamilles->Famille = famille;
    TableRelationsFamilles->SousFamille = sousFamille;
    // The search answers a rank: the record found is the one asked only when its key is equal.
    if (XiChercher(TableRelationsFamilles, kIndexRelationFamilleElement) > 0 && XiNumeroCourant(TableRelationsFamilles) != 0 &&
        TableRelationsFamilles->Element == e && TableRelationsFamilles->Famille == famille &&
        TableRelationsFamilles->SousFamille == sousFamille)
      trouvees.push_back(XiNumeroCourant(TableRelationsFamilles));
  }
  return trouvees;
}

std::vector<uint32_t> SousFamillesDe(uint32_t famille) {
  std::vector<uint32_t> sous;
  if (TableSousFamilles == nullptr) return sous;
  // A zeroed name with the family set makes the search land on the family's first sub-family in
  // name order. The walk then stops at the first record of another family, since the index groups
  // records by family. The resulting order fixes the row numbers used everywhere else: entry 0 is
  // sub-family 1.
  std::memset(TableSousFamilles->Nom, 0, sizeof TableSousFamilles->Nom);
  TableSousFamilles->Famille = famille;
  for (bool ok = XiChercher(TableSousFamilles, kIndexSousFamilleFamilleNom) > 0; ok && TableSousFamilles->Famille == famille;
       ok = XiSuivant(TableSousFamilles, kIndexSousFamilleFamilleNom))
    sous.push_back(XiNumeroCourant(TableSousFamilles));
  return sous;
}

// Moves the current record of the table it reads, so a caller that needs the position must save it
// first. An element that cannot be reached in the subject or resource table gives an empty name.
std::string NomElementFamille(uint8_t genre, uint32_t element) {
  switch (genre) {
    case kFamilleMatieres:
      if (TableMatieres != nullptr && XiAllerA(TableMatieres, element))
        return texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere);
      return {};
    case kFamilleEleves: return NomEleve(element);
    case kFamilleCursus: return LibelleCursus(element);
    case kFamilleModules: return LibelleModule(element);
    default:
      // Teachers, classes and rooms all live in the resource table, so every kind without its own
      // case is looked up there.
      if (TableRessources != nullptr && XiAllerA(TableRessources, element))
        return texte_court::Lire(TableRessources->Nom, kLongueurNom);
      return {};
  }
}

// The right to modify one resource kind (the table's kinds), as the resource setters check it.
bool DroitModifierGenreRessource(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return reseau::DroitModifierEnseignants();
    case kGenreClasse: return reseau::DroitModifierDiplomes();
    // Both group kinds fall under the same right. A kind not listed here is not restricted.
    case kGenreTD:
    case kGenreOption: return reseau::DroitModifierTD();
    case kGenreSalle: return reseau::DroitModifierSalles();
    default: return true;
  }
}

// Draws the tick as two strokes inset by 3 pixels, green when every element holds the sub-family
// and grey when only some do. The painter's pen and antialiasing are restored, because the cell's
// text is drawn with the same painter just after.
void DessinerCaseFamille(QPainter& p, const QRect& r, uint8_t etat) {
  if (etat == kCelluleVide) return;
  const QColor couleur = etat == kCelluleCochee ? QColor(0, 128, 0) : QColor(150, 150, 150);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(couleur, 2));
  const QRect c = r.adjusted(3, 3, -3, -3);
  p.drawLine(c.left(), c.center().y(), c.center().x() - 1, c.bottom());
  p.drawLine(c.center().x() - 1, c.bottom(), c.right(), c.top());
  p.restore();
}

}  // namespace

// Ranks outside the matrix read as empty, so callers may probe without checking bounds.
uint8_t EtatsFamilles::Etat(int32_t n, int32_t j) const {
  if (n < 1 || j < 1 || n > static_cast<int32_t>(Familles.size()) || j > Lignes) return kCelluleVide;
  // Cells are stored family by family with Lignes as the stride: with 5 rows, family 2 and
  // sub-family 3 give index (2 - 1) * 5 + 2 = 7. Changing Lignes without rebuilding Etats would
  // shift every cell.
  return Etats[static_cast<size_t>((n - 1) * Lignes + (j - 1))];
}

void EtatsFamilles::FixerEtat(int32_t n, int32_t j, uint8_t etat) {
  if (n < 1 || j < 1 || n > static_cast<int32_t>(Familles.size()) || j > Lignes) return;
  Etats[static_cast<size_t>((n - 1) * Lignes + (j - 1))] = etat;
}

void EtatsFamilles::Basculer(int32_t n, int32_t j) {
  if (n < 1 || n > static_cast<int32_t>(Familles.size()) || j < 1) return;
  // Clearing touches only the clicked cell. If a family has grey ticks on rows 1 and 3, a click on
  // row 1 leaves row 3 grey, so only the memberships of sub-family 1 are deleted on validation.
  if (Etat(n, j) != kCelluleVide) {
    FixerEtat(n, j, kCelluleVide);
    return;
  }
  // The grid has as many rows as the longest family, so a shorter family has blank rows below its
  // last sub-family; a click there must not tick anything.
  if (j > static_cast<int32_t>(SousFamilles[static_cast<size_t>(n - 1)].size())) return;
  for (int32_t k = 1; k <= Lignes; ++k) FixerEtat(n, k, kCelluleVide);
  FixerEtat(n, j, kCelluleCochee);
}

EtatsFamilles ConstruireEtatsFamilles(uint8_t genre, const std::vector<uint32_t>& elements) {
  EtatsFamilles e;
  e.Genre = genre;
  e.Elements = elements;
  // Returns before any position is saved, so the saves and restores below stay paired.
  if (TableFamilles == nullptr) return e;
  SauverPositionFamilles();
  SauverPositionSousFamilles();
  SauverPositionRelationsFamilles();
  const int32_t nombre = NombreFamillesDuGenre(genre);
  for (int32_t n = 1; n <= nombre; ++n)
    if (FamilleDeRang(n, genre)) e.Familles.push_back(XiNumeroCourant(TableFamilles));
  // Lignes must have its final value before Etats is sized, as it is both the column length and
  // the index stride.
  for (uint32_t f : e.Familles) {
    e.SousFamilles.push_back(SousFamillesDe(f));
    e.Lignes = std::max<int32_t>(e.Lignes, static_cast<int32_t>(e.SousFamilles.back().size()));
  }
  e.Etats.assign(e.Familles.size() * static_cast<size_t>(e.Lignes), kCelluleVide);
  for (size_t n = 0; n < e.Familles.size(); ++n) {
    bool partageeParTous = true;
    for (uint32_t element : elements) {
      // An answer of 0 counts as no membership in this family. A number that is not in the
      // family's list is treated the same way.
      const uint32_t sous = SousFamilleDeLElement(e.Familles[n], element);
      const auto& liste = e.SousFamilles[n];
      const auto it = std::find(liste.begin(), liste.end(), sous);
      if (sous != 0 && it != liste.end())
        e.FixerEtat(static_cast<int32_t>(n + 1), static_cast<int32_t>(it - liste.begin() + 1), kCelluleCochee);
      else if (elements.size() > 1)
        partageeParTous = false;
    }
    // A tick only when every element holds that sub-family; otherwise grey.
    int32_t coches = 0;
    // At this point each ticked row means that at least one element holds it. For three elements,
    // two in row 1 and one in none give one tick that is not shared, hence grey; two in row 1 and
    // one in row 3 give two ticks, both turned grey. A single element never becomes grey.
    for (int32_t j = 1; j <= e.Lignes; ++j) coches += e.Etat(static_cast<int32_t>(n + 1), j) == kCelluleCochee ? 1 : 0;
    if (coches > 1 || (!partageeParTous && coches == 1))
      for (int32_t j = 1; j <= e.Lignes; ++j)
        if (e.Etat(static_cast<int32_t>(n + 1), j) == kCelluleCochee) e.FixerEtat(static_cast<int32_t>(n + 1), j, kCellulePartielle);
  }
  RestaurerPositionRelationsFamilles();
  RestaurerPositionSousFamilles();
  RestaurerPositionFamilles();
  return e;
}

bool DroitModifierFamillesElements(uint8_t genre, const std::vector<uint32_t>& elements) {
  bool permis = true;
  switch (genre) {
    case kFamilleMatieres: permis = reseau::DroitModifierMatieres(); break;
    case kFamilleEleves: permis = reseau::DroitModifierEleves(); break;
    case kFamilleCursus:
    case kFamilleModules: permis = reseau::DroitModifierCursus(); break;
    default:
      if (TableRessources == nullptr) break;
      SauverPositionRessources();
      // A class list can mix classes and their parts, so each element is checked by its own kind,
      // and one refusal blocks the whole set. The message waits until after the loop so that it
      // appears once, however many elements are refused.
      for (uint32_t r : elements)
        if (XiAllerA(TableRessources, r) && !DroitModifierGenreRessource(TableRessources->Genre)) permis = false;
      RestaurerPositionRessources();
      break;
  }
  if (!permis)
    controls::OrzMessageDlg(true, TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                            TraduireCle("SupRessourceModificationImpossible"), controls::GM_Information, controls::mdbOk);
  return permis;
}

bool AppliquerEtatsFamilles(const EtatsFamilles& etats) {
  // The rights come first, before any position is saved or any record touched, so a refusal leaves
  // nothing to undo.
  if (!DroitModifierFamillesElements(etats.Genre, etats.Elements)) return false;
  SauverPositionFamilles();
  SauverPositionSousFamilles();
  SauverPositionRelationsFamilles();
  SauverPositionRessources();
  // Removals: every membership of a cleared cell, each once, in one command.
  EnsembleCardinaux aSupprimer;
  // Removals must run before assignments. To move an element from sub-family A to B, the user's
  // click has cleared A and ticked B; if A's membership were still there, the assignment would
  // keep it and B would not be given. Grey cells match neither pass and stay as they are.
  EnsembleInitialiser(aSupprimer);
  for (size_t n = 0; n < etats.Familles.size(); ++n) {
    const auto& sous = etats.SousFamilles[n];
    for (size_t j = 0; j < sous.size(); ++j)
      if (etats.Etat(static_cast<int32_t>(n + 1), static_cast<int32_t>(j + 1)) == kCelluleVide)
        for (uint32_t r : AppartenancesSousFamille(etats.Elements, etats.Familles[n], sous[j])) EnsembleAjouter(r, aSupprimer);
  }
  // No command is issued when the set is empty, which is the case when no cleared cell had a
  // membership.
  if (aSupprimer.Nombre > 0) SupprimerRelationsFamilleAvecSelection(aSupprimer);
  EnsembleLiberer(aSupprimer);
  // Assignments: a ticked sub-family to every element (those with one in the family keep it).
  for (size_t n = 0; n < etats.Familles.size(); ++n)
    for (size_t j = 0; j < etats.SousFamilles[n].size(); ++j)
      if (etats.Etat(static_cast<int32_t>(n + 1), static_cast<int32_t>(j + 1)) == kCelluleCochee) {
        EnsembleCardinaux elements;
        EnsembleInitialiser(elements);
        for (uint32_t e : etats.Elements) EnsembleAjouter(e, elements);
        // The family is passed by record number but the sub-family by its rank from 1, so the
        // order from SousFamillesDe must match the ranks that call expects.
        AjouterElementsASousFamille(elements, etats.Familles[n], static_cast<int32_t>(j + 1), etats.Genre);
        EnsembleLiberer(elements);
      }
  RestaurerPositionRessources();
  RestaurerPositionRelationsFamilles();
  RestaurerPositionSousFamilles();
  RestaurerPositionFamilles();
  // The refresh comes after the positions are restored, so the screens redraw from the records
  // that were current before the writes.
  shell::RafraichirAffichageCourant(true, true, true, false);
  return true;
}

// Teachers, classes and the other named kinds have their own key; rooms take the default, as does
// any unknown kind.
const char* CleAucuneFamille(uint8_t genre) {
  switch (genre) {
    case kFamilleMatieres: return "EcrChFamAucuneFamillePourMatieres";
    case kFamilleModules: return "EcrChFamAucuneFamillePourModule";
    case kFamilleCursus: return "EcrChFamAucuneFamillePourCursus";
    case kFamilleEnseignants: return "EcrChFamAucuneFamillePourEnseignants";
    case kFamilleClasses: return "EcrChFamAucuneFamillePourDiplomes";
    case kFamilleEleves: return "EcrChFamAucuneFamillePourEleves";
    default: return "EcrChFamAucuneFamillePourSalles";
  }
}

std::string TitreChoixFamille(uint8_t genre, const std::vector<uint32_t>& elements) {
  struct Cles {
    const char* Un;
    const char* Plusieurs;
  };
  Cles c{"EcrChFamFamilleDeLaSalle", "EcrChFamFamilleSalles"};
  switch (genre) {
    case kFamilleMatieres: c = {"EcrChFamFamilleDeLaMatiere", "EcrChFamFamilleMatieres"}; break;
    case kFamilleModules: c = {"EcrChFamFamilleModules", "EcrChFamFamilleModules"}; break;
    case kFamilleCursus: c = {"EcrChFamFamilleCursus", "EcrChFamFamilleCursus"}; break;
    case kFamilleEnseignants: c = {"EcrChFamFamilleDeLEnseignant", "EcrChFamFamilleEnseignants"}; break;
    case kFamilleClasses: c = {"EcrChFamFamilleDuDiplome", "EcrChFamFamilleDiplomes"}; break;
    case kFamilleEleves: c = {"EcrChFamFamilleEleve", "EcrChFamFamilleEleves"}; break;
    default: break;
  }
  // One element is named in the title. The resource position is saved because the name lookup may
  // move it; several elements get the plural text without names.
  if (elements.size() == 1) {
    SauverPositionRessources();
    const std::string nom = NomElementFamille(genre, elements.front());
    RestaurerPositionRessources();
    return TraduireCle(c.Un) + " " + nom;
  }
  return TraduireCle(c.Plusieurs) + (genre == kFamilleMatieres ? "" : " ");
}

void TFicheChoixFamille::LaisserVisibleSiPossibleLaCellule(const platform::TRect& celluleEcran) {
  celluleChoixFamille = celluleEcran;
}

// At the first showing the window starts at the cell's right edge, level with its top. Later it
// returns to its last place, shifted sideways only if it would cover the cell.
QPoint TFicheChoixFamille::PositionFenetre(QSize taille, const platform::TRect& c, bool memorise, QPoint derniere,
                                           const QRect& principale) {
  int gauche = c.Right, haut = c.Top;
  if (memorise) {
    gauche = derniere.x();
    haut = derniere.y();
    // For a cell spanning x 400 to 500 and y 50 to 70 and a window of 300 by 200 last at (250,
    // 40), the vertical ranges overlap and the window crosses x 400, so it moves to x 100. Last at
    // x 450, it would move to x 500.
    const bool recouvreVerticalement = haut < c.Bottom && haut + taille.height() > c.Top;
    if (recouvreVerticalement && gauche < c.Left && gauche + taille.width() > c.Left)
      gauche = c.Left - taille.width();  // straddling the cell's left edge: end there
    else if (recouvreVerticalement && gauche >= c.Left && gauche < c.Right)
      gauche = c.Right;  // starting inside the cell: start after it
  }
  // Only a window wholly past an edge is brought back; one partly outside stays. With the main
  // window covering x 0 to 1023 and a width of 300, a left of 1100 becomes 1023 - 300 = 723.
  if (gauche + taille.width() < 0) gauche = principale.left();
  if (gauche > principale.right()) gauche = principale.right() - taille.width();
  if (haut + taille.height() < 0) haut = principale.top();
  if (haut > principale.bottom()) haut = principale.bottom() - taille.height();
  return {gauche, haut};
}

TFicheChoixFamille::TFicheChoixFamille(uint8_t genre, std::vector<uint32_t> elements, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FicheChoixFamille"));
  // The states must exist before Disposer runs, since the columns and the window size are derived
  // from them.
  Etats = ConstruireEtatsFamilles(genre, elements);
  setWindowTitle(platform::VersQString(TitreChoixFamille(genre, elements)));
  ListeFamille = new controls::TOrzStringList(this);
  ListeFamille->setObjectName(QStringLiteral("ListeFamille"));
  ListeFamille->SetFixedCols(0);
  // The single fixed row is the header with the family names, which is why row numbers are shifted
  // by FixedRows when turned into sub-family ranks.
  ListeFamille->SetFixedRows(1);
  ListeFamille->SetOrzOptions(controls::SansSelection);
  ListeFamille->SetDefaultRowHeight(kHauteurLigneFamille);
  // Qt delivers a scroll area's mouse events to its viewport, so the filter goes there and not on
  // the list itself.
  ListeFamille->viewport()->installEventFilter(this);
  BtnValider = new QPushButton(platform::VersQString(TraduireCle("SupConstValider")), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->setDefault(true);
  BtnAnnuler = new QPushButton(platform::VersQString(TraduireCle("SupConstFermer1")), this);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnEditionFamille = new QPushButton(platform::VersQString(TraduireCle("EcrChFamEditionDesFamilles")), this);
  BtnEditionFamille->setObjectName(QStringLiteral("BtnEditionFamille"));
  PanelAucuneFamille = new QLabel(platform::VersQString(TraduireCle(CleAucuneFamille(genre))), this);
  PanelAucuneFamille->setObjectName(QStringLiteral("PanelAucuneFamille"));
  PanelAucuneFamille->setStyleSheet(QStringLiteral("color: red"));
  PanelAucuneFamille->setAlignment(Qt::AlignCenter);
  PanelAucuneFamille->setWordWrap(true);
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { reject(); });
  connect(BtnEditionFamille, &QPushButton::clicked, this, [this] {
    if (ServicesFamilles.EditerFamilles && ServicesFamilles.EditerFamilles(Etats.Genre)) {
      // Families may have been added, renamed or removed, so the states are read again from the
      // tables; ticks not yet validated are replaced by what is stored.
      Etats = ConstruireEtatsFamilles(Etats.Genre, Etats.Elements);
      Disposer();
      shell::RafraichirAffichageCourant(true, true, true, true);
    }
  });
  BtnEditionFamille->setEnabled(static_cast<bool>(ServicesFamilles.EditerFamilles));
  Disposer();
}

// Runs at construction and again after the family editor. The old columns go first because their
// drawing functions hold family ranks that may no longer exist.
void TFicheChoixFamille::Disposer() {
  ListeFamille->SupprimerColonnes();
  const int32_t familles = static_cast<int32_t>(Etats.Familles.size());
  // The bound protects the per-kind array; rank 0 matches no column, so no header is highlighted.
  const int32_t choisie = Etats.Genre < kNombreGenresFamille ? RangsFamillesAffichees[Etats.Genre] : 0;
  for (int32_t n = 1; n <= familles; ++n) {
    // The column is named by its family rank as text, and CelluleEnPoint reads the rank back from
    // that name. Renaming columns would break the clicks.
    ListeFamille->AjouterColonne(
        std::to_string(n), kLargeurColonneFamille,
        [this, n, choisie](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = n == choisie ? platform::clYellow : l->FixedColor;
          canevas.FillRect(r);
          canevas.Font.Gras = true;
          // Painting can happen at any moment, so the drawing must put the family table back on
          // the record the rest of the program was using.
          SauverPositionFamilles();
          const std::string nom =
              XiAllerA(TableFamilles, Etats.Familles[static_cast<size_t>(n - 1)]) ? NomFamilleCourante() : std::string();
          RestaurerPositionFamilles();
          controls::DessinerTexteCellule(canevas, r, 2, 2, nom, platform::DT_SINGLELINE | platform::DT_CENTER);
        },
        nullptr,
        [this, n](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = platform::clWhite;
          canevas.FillRect(r);
          const int32_t j = row - l->FixedRows() + 1;
          const auto& sous = Etats.SousFamilles[static_cast<size_t>(n - 1)];
          // Rows beyond this family's own sub-families stay plain white, with neither box nor
          // text.
          if (j < 1 || j > static_cast<int32_t>(sous.size())) return;
          SauverPositionSousFamilles();
          const std::string nom =
              XiAllerA(TableSousFamilles, sous[static_cast<size_t>(j - 1)]) ? NomSousFamilleCourante() : std::string();
          RestaurerPositionSousFamilles();
          DessinerCaseFamille(*l->Canvas(), QRect(r.Left + 2, r.Top + 1, 16, r.Bottom - r.Top - 2), Etats.Etat(n, j));
          platform::TRect texte = r;
          texte.Left += 20;
          canevas.Font.Couleur = platform::clWindowText;
          controls::DessinerTexteCellule(canevas, texte, 2, 2, nom, platform::DT_SINGLELINE | platform::DT_LEFT);
        },
        nullptr, "");
  }
  const int32_t colonnes = std::min(familles, kColonnesVisiblesFamille);
  const int32_t lignes = std::min(Etats.Lignes, kLignesVisiblesFamille);
  // The size of a needed scroll bar is added to the list's own size, so that it does not hide part
  // of the last visible row or column.
  const int32_t barreH = familles > kColonnesVisiblesFamille ? ListeFamille->horizontalScrollBar()->sizeHint().height() : 0;
  const int32_t barreV = Etats.Lignes > kLignesVisiblesFamille ? ListeFamille->verticalScrollBar()->sizeHint().width() : 0;
  MettreAJour();
  if (familles == 0) {
    // With no family the red label covers the empty list and validation is disabled; the editing
    // button stays available for creating one.
    setFixedSize(300, 125);
    ListeFamille->setGeometry(1, 25, 298, 75);
    PanelAucuneFamille->setGeometry(ListeFamille->geometry());
    PanelAucuneFamille->show();
    PanelAucuneFamille->raise();
    BtnValider->setEnabled(false);
  } else {
    // Scroll bars only past 4 families or 12 sub-families.
    ListeFamille->setHorizontalScrollBarPolicy(barreH > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ListeFamille->setVerticalScrollBarPolicy(barreV > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int32_t cadre = 2 * ListeFamille->frameWidth();
    // Each cell takes one extra pixel for its grid line, plus one closing line and the frame. Four
    // families give 151 * 4 + 1 = 605 pixels before bar and frame; the row count includes the
    // header.
    ListeFamille->setGeometry(1, 27, (kLargeurColonneFamille + 1) * colonnes + 1 + barreV + cadre,
                              (ListeFamille->DefaultRowHeight() + 1) * (lignes + 1) + 1 + barreH + cadre);
    setFixedSize(ListeFamille->geometry().right() + 1, ListeFamille->geometry().bottom() + 1 + 25 + 4);
    PanelAucuneFamille->hide();
    BtnValider->setEnabled(true);
  }
  BtnEditionFamille->setGeometry(1, 1, 125, 25);
  BtnValider->setGeometry(width() - 76, height() - 27, 75, 25);
  BtnAnnuler->setGeometry(width() - 153, height() - 27, 75, 25);
  // The chosen family stays in view.
  if (familles > 0) ListeFamille->SetLeftCol(choisie < 5 ? 0 : std::min(choisie - 4, familles - 1));
}

// The cells read Etats when painted, so a repaint is enough after a click; the row count matters
// after a rebuild.
void TFicheChoixFamille::MettreAJour() {
  ListeFamille->SetRowCount(Etats.Lignes + ListeFamille->FixedRows());
  ListeFamille->viewport()->update();
}

std::pair<int32_t, int32_t> TFicheChoixFamille::CelluleEnPoint(QPoint point) const {
  const controls::TListCoord c = ListeFamille->CelluleSousSouris(point.x(), point.y());
  // The header and the area left of the columns give (0, 0), which ClicCellule ignores.
  if (c.Y < ListeFamille->FixedRows() || c.X < 0) return {0, 0};
  const std::string nom = ListeFamille->NomColonneAffichee(c.X + 1);
  const int32_t n = nom.empty() ? 0 : std::atoi(nom.c_str());
  return {n, c.Y - ListeFamille->FixedRows() + 1};
}

void TFicheChoixFamille::ClicCellule(int32_t n, int32_t j) {
  if (n < 1 || j < 1) return;
  Etats.Basculer(n, j);
  MettreAJour();
}

void TFicheChoixFamille::BtnValiderClick() {
  // After a refusal the window stays open with the user's ticks intact.
  if (AppliquerEtatsFamilles(Etats)) accept();
}

bool TFicheChoixFamille::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeFamille->viewport() && e->type() == QEvent::MouseButtonPress) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const auto [n, j] = CelluleEnPoint(souris->position().toPoint());
    // Returning true consumes the press, so the list does not apply its own handling to it; every
    // mouse button acts the same.
    ClicCellule(n, j);
    return true;
  }
  return QDialog::eventFilter(objet, e);
}

void TFicheChoixFamille::done(int resultat) {
  // Accepting, cancelling and closing all end here, so the place is remembered whatever the
  // outcome. It is read before the base class hides the window.
  derniereChoixFamille = pos();
  QDialog::done(resultat);
}

bool ChoisirFamilles(uint8_t genre, const std::vector<uint32_t>& elements, const platform::TRect& celluleEcran) {
  if (elements.empty()) return false;
  TFicheChoixFamille::LaisserVisibleSiPossibleLaCellule(celluleEcran);
  TFicheChoixFamille fiche(genre, elements, QApplication::activeWindow());
  QRect principale(0, 0, 1024, 768);
  if (QWidget* w = QApplication::activeWindow()) principale = w->frameGeometry();
  fiche.move(TFicheChoixFamille::PositionFenetre(fiche.size(), celluleChoixFamille, derniereChoixFamille.x() != kNonMemorise,
                                                 derniereChoixFamille, principale));
  // The dialog is accepted only once AppliquerEtatsFamilles has succeeded, so the base is marked
  // modified even when the validated states matched what was stored.
  if (fiche.exec() != QDialog::Accepted) return false;
  MarquerBaseModifiee();
  return true;
}

}  // namespace velcor::ecrans
