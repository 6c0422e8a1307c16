/*
 * Adds named, reorderable and hideable columns to the drawn list, with per-column painters,
 * editing callbacks and header hints. Columns are numbered from 1 in order of addition;
 * ordreColonnes_ ranks them all, ordreAffichage_ holds the displayed ones and ordreSaisie_ the
 * steps of data entry. ReconstruireColonnes pushes the displayed widths to the base grid, while
 * LargeursColonnesChangees and ColonneDeplacee bring back the changes made on the grid. Drawing
 * and the editing chains turn a grid column, counted from 0, into a column number through
 * ColonneAffichee. The header hint is a ghost window that lives from PresserBulle to
 * TerminerBulle, with the mouse grabbed in between.
 */
#include "controls/OrzStringList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "controls/Curseurs.h"
#include "controls/Fantome.h"
#include "controls/Ressources.h"
#include "controls/VclDialogue.h"
#include "platform/ui/CurseursEcran.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

namespace {

// Names are cut to 30 bytes both when stored and when looked up, so a longer name still finds its
// column, and two names with the same first 30 bytes count as equal.
std::string Couper(const std::string& nom) { return nom.substr(0, 30); }

// Strips spaces only, not tabs or line ends; a text made of spaces alone becomes empty.
std::string SansBlancs(const std::string& t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

void Avertir(const std::string& texte) {
  // When set, this hook replaces the message box, so the warning no longer waits for the user.
  if (AvertissementColonne) AvertissementColonne(texte);
  else OrzMessageDlg(true, texte, "", GM_Alerte, mdbOk);
}

// Gives a position counted from 1, and 0 when the number is absent: in {3, 1, 2}, number 1 is at
// 2. Callers use the 0 as "not displayed".
int Position(const std::vector<int>& ordre, int numero) {
  const auto it = std::find(ordre.begin(), ordre.end(), numero);
  return it == ordre.end() ? 0 : static_cast<int>(it - ordre.begin()) + 1;
}

}  // namespace

TOrzStringList::TOrzStringList(QWidget* parent) : TOrzDrawList(parent), HintCursor(crClicDroit) {}

// Ends a hint still on screen, so the mouse grab, the ghost and the suspended hints do not outlive
// the list.
TOrzStringList::~TOrzStringList() { TerminerBulle(); }

// The pointer is into colonnes_, so it must not be kept across an AjouterColonne, which may move
// the records. Any number out of range, including the -1 of a failed lookup, gives null.
const TColonneListe* TOrzStringList::Colonne(int numero) const {
  return numero >= 1 && numero <= NombreColonnes() ? &colonnes_[static_cast<std::size_t>(numero - 1)] : nullptr;
}
TColonneListe* TOrzStringList::Colonne(int numero) {
  return numero >= 1 && numero <= NombreColonnes() ? &colonnes_[static_cast<std::size_t>(numero - 1)] : nullptr;
}

int TOrzStringList::AjouterColonne(const std::string& nomDonne, int largeur, TDessinColonne entete,
                                   TDessinColonne creation, TDessinColonne cellule, TActivationColonne activation,
                                   const std::string& info) {
  const std::string nom = Couper(nomDonne);
  // An empty or duplicate name only raises a warning and the column is still added. A lookup by
  // name then gives the first column bearing it.
  if (nom.empty()) Avertir("ATTENTION : impossible de g\xE9rer une colonne nomm\xE9" "e '' ");
  else if (NumeroColonne(nom) > 0) Avertir("ATTENTION : la colonne nomm\xE9" "e '" + nom + "' existe d\xE9j\xE0 ");
  TColonneListe c;
  c.Numero = NombreColonnes() + 1;
  c.Largeur = largeur;
  c.Nom = nom;
  c.DessinEntete = std::move(entete);
  c.DessinCreation = std::move(creation);
  c.DessinCellule = std::move(cellule);
  c.Activation = std::move(activation);
  c.Info = info.substr(0, 255);
  colonnes_.push_back(std::move(c));
  const int numero = NombreColonnes();
  // A new column starts displayed and last in all three orders.
  ordreAffichage_.push_back(numero);
  ordreColonnes_.push_back(numero);
  ordreSaisie_.push_back(numero);
  ReconstruireColonnes();
  // Each addition resets the right fixed columns, so a caller wanting some must set them after its
  // last column.
  SetRightFixedCols(0);
  return numero;
}

// The grid keeps its column count until the next ReconstruireColonnes. In between, ColonneAffichee
// answers -1 and Colonne null, so drawing skips the column painters.
void TOrzStringList::SupprimerColonnes() {
  colonnes_.clear();
  ordreColonnes_.clear();
  ordreAffichage_.clear();
  ordreSaisie_.clear();
}

int TOrzStringList::NumeroColonne(const std::string& nom) const {
  const std::string n = Couper(nom);
  for (const TColonneListe& c : colonnes_)
    if (c.Nom == n) return c.Numero;
  return -1;
}

std::string TOrzStringList::NomColonne(int numero) const {
  const TColonneListe* c = Colonne(numero);
  return c ? c->Nom : std::string();
}

// Turns a screen position counted from 1 into a column number. The -1 given outside the range can
// go straight to Colonne or Editable, which reject it.
int TOrzStringList::ColonneAffichee(int position) const {
  return position >= 1 && position <= static_cast<int>(ordreAffichage_.size())
             ? ordreAffichage_[static_cast<std::size_t>(position - 1)]
             : -1;
}

int TOrzStringList::NumeroColonneAuRang(int rang) const {
  return rang >= 1 && rang <= static_cast<int>(ordreColonnes_.size()) ? ordreColonnes_[static_cast<std::size_t>(rang - 1)]
                                                                      : -1;
}

int TOrzStringList::RangColonne(int numero) const { return Position(ordreColonnes_, numero); }

int TOrzStringList::RangColonneParNom(const std::string& nom) const {
  const int n = NumeroColonne(nom);
  return n < 0 ? -1 : RangColonne(n);
}

int TOrzStringList::PositionAffichage(int numero) const { return Position(ordreAffichage_, numero); }

// Moves a column in the full order, then makes the same move among the displayed ones. With order
// 1, 2, 3, 4 and 3 hidden, moving column 1 to position 3 gives 2, 3, 1, 4; walking back, 3 is
// hidden and 2 is found, so the display goes from 1, 2, 4 to 2, 1, 4.
void TOrzStringList::DeplacerColonneNumero(int numero, int position) {
  if (position == 0 || !Colonne(numero)) return;
  const int q = RangColonne(numero);
  position = std::clamp(position, 1, NombreColonnes());
  if (position != q) {
    ordreColonnes_.erase(ordreColonnes_.begin() + (q - 1));
    ordreColonnes_.insert(ordreColonnes_.begin() + (position - 1), numero);
    const int d = PositionAffichage(numero);
    if (d > 0) {
      // The first displayed column passed over, walking back towards where the column came from.
      int cible = 0;
      if (position > q) {
        for (int r = position - 1; r >= q; --r)
          if (const int p = PositionAffichage(NumeroColonneAuRang(r)); p > 0) {
            cible = p;
            break;
          }
      } else {
        for (int r = position + 1; r <= q; ++r)
          if (const int p = PositionAffichage(NumeroColonneAuRang(r)); p > 0) {
            cible = p;
            break;
          }
      }
      // A cible of 0 means that only hidden columns were passed over, so nothing changes on
      // screen.
      if (cible > 0) {
        // cible was found before this removal. Moving right, the passed column slides back one
        // place and the insertion lands just after it; moving left, it lands just before.
        ordreAffichage_.erase(ordreAffichage_.begin() + (d - 1));
        ordreAffichage_.insert(ordreAffichage_.begin() + (cible - 1), numero);
      }
    }
  }
  ReconstruireColonnes();
}

void TOrzStringList::DeplacerColonne(const std::string& nom, int position) {
  const int n = NumeroColonne(nom);
  if (n > 0) DeplacerColonneNumero(n, position);
}

int TOrzStringList::LargeurColonne(int numero) const {
  if (const TColonneListe* c = Colonne(numero)) return c->Largeur;
  // A number with no column record is read as a grid column, counted from 1.
  return GetColWidths(numero - 1);
}

void TOrzStringList::FixerLargeurColonne(int numero, int largeur) {
  if (TColonneListe* c = Colonne(numero)) {
    if (c->Largeur != largeur) {
      c->Largeur = largeur;
      ReconstruireColonnes();
    }
  } else if (numero > NombreColonnes() && numero - 1 < ColCount()) {
    FixerLargeurColonneGrille(numero - 1, largeur);
  }
}

int TOrzStringList::LargeurColonneParNom(const std::string& nom) const {
  const int n = NumeroColonne(nom);
  // An unknown name gets the width of the first grid column, not an error value.
  return n < 0 ? GetColWidths(0) : LargeurColonne(n);
}

void TOrzStringList::FixerLargeurColonneParNom(const std::string& nom, int largeur) {
  const int n = NumeroColonne(nom);
  if (n > 0) FixerLargeurColonne(n, largeur);
}

bool TOrzStringList::ColonneVisible(const std::string& nom) const {
  const int n = NumeroColonne(nom);
  return n > 0 && EstAffichee(n);
}

// Showing takes effect only for a column marked Affichable and not yet displayed. With order 1, 2,
// 3, 4 and display 1, 4, showing 3 passes over hidden 2, finds 1 at position 1, and gives 1, 3, 4.
void TOrzStringList::AfficherColonneNumero(int numero, bool afficher) {
  const TColonneListe* c = Colonne(numero);
  if (!c) return;
  const int d = PositionAffichage(numero);
  if (afficher && d == 0 && c->Affichable) {
    int apres = 0;  // display position of the nearest displayed column before it in the column order
    for (int r = RangColonne(numero) - 1; r >= 1 && apres == 0; --r) apres = PositionAffichage(NumeroColonneAuRang(r));
    ordreAffichage_.insert(ordreAffichage_.begin() + apres, numero);
  } else if (!afficher && d > 0) {
    ordreAffichage_.erase(ordreAffichage_.begin() + (d - 1));
  }
  ReconstruireColonnes();
}

void TOrzStringList::AfficherColonne(const std::string& nom, bool afficher) {
  const int n = NumeroColonne(nom);
  if (n > 0) AfficherColonneNumero(n, afficher);
}

bool TOrzStringList::EstAffichable(int numero) const {
  const TColonneListe* c = Colonne(numero);
  return c && c->Affichable;
}

void TOrzStringList::FixerAffichable(int numero, bool affichable) {
  TColonneListe* c = Colonne(numero);
  if (!c) return;
  c->Affichable = affichable;
  // Forbidding display also hides the column at once; allowing it again does not bring it back,
  // which takes a call to AfficherColonneNumero.
  if (!affichable) AfficherColonneNumero(numero, false);
}

void TOrzStringList::SetColonneAffichable(const std::string& nom, bool affichable) {
  FixerAffichable(NumeroColonne(nom), affichable);
}

void TOrzStringList::FixerModifiable(int numero, bool modifiable) {
  // A column without an Activation callback can never be marked modifiable, because editing
  // consists of calling it.
  if (TColonneListe* c = Colonne(numero)) c->Modifiable = modifiable && static_cast<bool>(c->Activation);
}

void TOrzStringList::SetColonneModifiable(const std::string& nom, bool modifiable) {
  FixerModifiable(NumeroColonne(nom), modifiable);
}

void TOrzStringList::FixerDessinDansCellule(int numero, bool dedans) {
  if (TColonneListe* c = Colonne(numero)) c->DessinDansCellule = dedans;
}

bool TOrzStringList::EstModifiable(int numero) const {
  const TColonneListe* c = Colonne(numero);
  return c && c->Modifiable;
}

// Overwrites one step rather than exchanging two, so a full reordering must set every step. A step
// past the end goes to the last one. A number that is no column ends the creation chain when its
// step is reached.
void TOrzStringList::FixerOrdreSaisie(int numero, int etape) {
  if (ordreSaisie_.empty() || etape < 1) return;
  ordreSaisie_[static_cast<std::size_t>(std::min(etape, NombreColonnes()) - 1)] = numero;
}

int TOrzStringList::OrdreSaisie(int etape) const {
  return etape >= 1 && etape <= static_cast<int>(ordreSaisie_.size()) ? ordreSaisie_[static_cast<std::size_t>(etape - 1)]
                                                                      : -1;
}

bool TOrzStringList::ColonneAvecInfo(int position) const {
  const TColonneListe* c = Colonne(ColonneAffichee(position));
  return c && !SansBlancs(c->Info).empty();
}

// Takes a screen position, whereas InfoColonne takes a column number; the two differ once columns
// are moved or hidden.
void TOrzStringList::FixerInfoColonne(int position, const std::string& texte) {
  if (TColonneListe* c = Colonne(ColonneAffichee(position))) c->Info = SansBlancs(texte).substr(0, 255);
}

std::string TOrzStringList::InfoColonne(int numero) const {
  const TColonneListe* c = Colonne(numero);
  return c ? c->Info : std::string();
}

// Adds up widths until the right edge passes x. With a single border, a line of 1 and widths 50
// and 60, the edges are 53 and 114, so x = 60 falls in the second column. A point past the last
// edge gives the last column.
std::string TOrzStringList::NomColonneAuPoint(int x) const {
  if (x < 0 || ColCount() == 0 || ordreAffichage_.empty()) return {};
  const int ligne = (Options() & (goFixedVertLine | goVertLine)) ? ListLineWidth() : 0;
  int bord = BorderStyle() == bsSingle ? 2 : 0;
  if (x < bord) return NomColonneAffichee(1);
  for (int c = 0; c < ColCount(); ++c) {
    bord += GetColWidths(c) + ligne;
    if (x < bord) return NomColonneAffichee(c + 1);
  }
  return NomColonneAffichee(ColCount());
}

int TOrzStringList::PositionXColonne(const std::string& nom) const {
  const int ligne = (Options() & (goFixedVertLine | goVertLine)) ? ListLineWidth() : 0;
  int x = BorderStyle() == bsSingle ? 3 : 1;
  // An unknown or hidden column has position 0, so the loop adds nothing and the result is the
  // left start.
  const int position = PositionAffichage(NumeroColonne(nom));
  for (int c = 0; c + 1 < position; ++c) x += GetColWidths(c) + ligne;
  return x;
}

int TOrzStringList::LargeurTotale() const {
  const int ligne = (Options() & (goFixedVertLine | goVertLine)) ? ListLineWidth() : 0;
  int total = 1;
  for (int c = 0; c < ColCount(); ++c) total += GetColWidths(c) + ligne;
  if (BorderStyle() == bsSingle) total += 4;
  // The sum is a long long so that a list of very many rows cannot overflow it. The scroll bar's
  // width counts only if the rows exceed the height and the list allows a vertical bar.
  long long hauteur = 0;
  for (int r = 0; r < RowCount(); ++r) hauteur += GetRowHeights(r) + ListLineWidth();
  if (hauteur > height() && (ScrollBars() == ssVertical || ScrollBars() == ssBoth))
    total += MetriqueSysteme(Metrique::LargeurDefilementV);
  return total;
}

void TOrzStringList::ReconstruireColonnes() {
  const bool visible = isVisible();
  setUpdatesEnabled(false);
  SetColCount(static_cast<int>(ordreAffichage_.size()));
  // Setting one grid width can report a change while the others still hold old values. The flag
  // keeps LargeursColonnesChangees from copying those back over the records.
  reconstruction_ = true;
  try {
    for (std::size_t i = 0; i < ordreAffichage_.size() && static_cast<int>(i) < ColCount(); ++i)
      FixerLargeurColonneGrille(static_cast<int>(i), Colonne(ordreAffichage_[i])->Largeur);
  } catch (...) {
    // The flag and the updates must be restored on failure too, or the list would stay frozen and
    // ignore later resizing.
    reconstruction_ = false;
    setUpdatesEnabled(true);
    throw;
  }
  reconstruction_ = false;
  setUpdatesEnabled(true);
  if (visible) viewport()->update();
}

// Copies widths changed on the grid into the records, so a later ReconstruireColonnes does not
// undo them. SurTailleColonneChangee is called once for each column whose width really differs.
void TOrzStringList::LargeursColonnesChangees() {
  if (!reconstruction_) {
    for (std::size_t i = 0; i < ordreAffichage_.size() && static_cast<int>(i) < ColCount(); ++i) {
      TColonneListe* c = Colonne(ordreAffichage_[i]);
      const int largeur = GetColWidths(static_cast<int>(i));
      if (c->Largeur != largeur) {
        c->Largeur = largeur;
        if (SurTailleColonneChangee) SurTailleColonneChangee(this, c->Numero);
      }
    }
  }
  TOrzDrawList::LargeursColonnesChangees();
}

// Follows a column dragged on the grid; de and a count from 0. With order 1, 2, 3, 4, display 1,
// 2, 4 and a drag from 0 to 1, the display becomes 2, 1, 4 and the full order 2, 1, 3, 4: column 1
// goes right behind 2 and ahead of hidden 3.
void TOrzStringList::ColonneDeplacee(int de, int a) {
  const int position = de + 1;
  if (position >= 1 && position <= static_cast<int>(ordreAffichage_.size())) {
    const int numero = ordreAffichage_[static_cast<std::size_t>(position - 1)];
    ordreAffichage_.erase(ordreAffichage_.begin() + (position - 1));
    const int cible = std::clamp(a + 1, 1, static_cast<int>(ordreAffichage_.size()) + 1);
    ordreAffichage_.insert(ordreAffichage_.begin() + (cible - 1), numero);
    // In the column order, right after the column that now precedes it on screen.
    ordreColonnes_.erase(ordreColonnes_.begin() + (RangColonne(numero) - 1));
    // Ranks are looked up after the removal above, so they already fit the shortened order. A
    // column dropped first on screen goes to rank 1, ahead of hidden columns too.
    int rang = 1;
    if (a > 0 && cible > 1) rang = RangColonne(ordreAffichage_[static_cast<std::size_t>(cible - 2)]) + 1;
    ordreColonnes_.insert(ordreColonnes_.begin() + (rang - 1), numero);
  }
  viewport()->update();
  TOrzDrawList::ColonneDeplacee(de, a);
}

void TOrzStringList::DessinerCellule(int col, int row, const TRect& rect, TListOrzDrawState etat) {
  const TColonneListe* c = Colonne(ColonneAffichee(col + 1));
  if (c) {
    // With the AvecCreation option, the last fixed row is the creation row; the fixed rows above
    // it are headings.
    const bool creation = (OrzOptions() & AvecCreation) && row == FixedRows() - 1;
    if (creation) {
      const QImage gauche = ChargerImageRessource(CreateBitmap == cbPlus ? "CREATIONPLUS" : "CREATIONGAUCHE");
      const QImage droite = ChargerImageRessource("CREATIONDROITE");
      TRect r = rect;
      // Keeps the column's painter clear of the picture: one 10 pixels wide pushes the left edge
      // in by 12. The pictures themselves are drawn after the painter, so it cannot cover them.
      if (col == 0 && (CreateBitmap == cbIndicators || CreateBitmap == cbPlus)) r.Left += gauche.width() + 2;
      if (CreateBitmap == cbIndicators && col + 1 == ColCount()) r.Right -= droite.width() + 2;
      if (c->DessinCreation) c->DessinCreation(this, col, row, r, etat);
      if (col == 0 && (CreateBitmap == cbIndicators || CreateBitmap == cbPlus))
        Canvas()->drawImage(rect.Left + 1, rect.Top + (rect.Hauteur() - gauche.height()) / 2, gauche);
      if (CreateBitmap == cbIndicators && col + 1 == ColCount() - RightFixedCols())
        Canvas()->drawImage(rect.Right - 1 - droite.width(), rect.Top + (rect.Hauteur() - droite.height()) / 2, droite);
    } else if (row < FixedRows()) {
      if (c->DessinEntete) c->DessinEntete(this, col, row, rect, etat);
    } else if (c->DessinCellule) {
      c->DessinCellule(this, col, row, rect, etat);
    }
  }
  TOrzDrawList::DessinerCellule(col, row, rect, etat);
}

bool TOrzStringList::DessinDansLaCellule(int col, int row) const {
  // A data cell only: the heading and creation rows are drawn by their own painters, with
  // pictures of their own (the creation row's indicators).
  if (row < FixedRows()) return false;
  const TColonneListe* c = Colonne(ColonneAffichee(col + 1));
  // A handler in OnDrawCell rules this out even when the column asks for it and has a painter.
  return c != nullptr && c->DessinDansCellule && static_cast<bool>(c->DessinCellule) && !OnDrawCell;
}

bool TOrzStringList::Editable(int numero) const {
  const TColonneListe* c = Colonne(numero);
  return c && PositionAffichage(numero) > 0 && c->Activation && c->Modifiable;
}

// The caller must have checked Editable first, since neither the column nor its callback is tested
// here.
void TOrzStringList::Activer(int numero, int col, int row, TypeToucheDeValidation& touche, bool& continuer,
                            bool sansBulles) {
  SaisieOuverte = true;
  if (sansBulles) SuspendreBulles();
  // The destructor resets SaisieOuverte and the hints on every way out, including an exception
  // thrown by the callback.
  struct Fin {
    TOrzStringList* l;
    bool bulles;
    ~Fin() {
      l->SaisieOuverte = false;
      if (bulles) l->RestaurerBulles();
    }
  } fin{this, sansBulles};
  Colonne(numero)->Activation(this, col, row, touche, continuer);
}

// The inner loop walks the entry steps of one new item, the outer loop starts the next item. Both
// end when a callback clears continuer, and SurTerminerCreation can also stop the series between
// items. Without columns, the base class handles the gesture.
void TOrzStringList::LancerChaineCreation(TListCoord cellule) {
  if (colonnes_.empty()) {
    TOrzDrawList::LancerChaineCreation(cellule);
    return;
  }
  const TListCoord sauvee = Current();
  FixerModeGeste(gmCreation);
  bool continuer = true;
  try {
    while (continuer) {
      ViderSelectionAvecEvenements();
      int etape = 1;
      bool aucuneEditable = true;
      while (continuer) {
        TypeToucheDeValidation touche = tvRetour;
        if (etape < 1 || etape > NombreColonnes()) break;
        const int numero = OrdreSaisie(etape);
        if (numero < 1 || numero > NombreColonnes()) break;
        if (!Editable(numero)) {
          ++etape;
          continue;
        }
        aucuneEditable = false;
        const int col = PositionAffichage(numero) - 1;
        ChangerCelluleCourante(col, FixedRows() - 1, true, true);
        Activer(numero, col, FixedRows() - 1, touche, continuer);
        if (continuer) {
          TListCoord offset = OffsetSuivantParDefaut(touche);
          if (SurContinuerEdition) SurContinuerEdition(this, {col, FixedRows() - 1}, touche, offset);
          // Only the horizontal part of the offset counts, and it moves through entry steps, not
          // screen columns: the next cell may lie anywhere in the row.
          etape += offset.X;
        }
      }
      // With no editable column, continuer would stay true and the outer loop would never end.
      if (aucuneEditable) break;
      if (continuer && SurTerminerCreation) continuer = SurTerminerCreation(this);
    }
  } catch (...) {
    FixerModeGeste(gmAucun);
    throw;
  }
  // The callbacks may have changed the number of rows or columns, so the saved cell is brought
  // back within the grid.
  ChangerCelluleCourante(std::min(sauvee.X, ColCount() - 1), std::min(sauvee.Y, RowCount() - 1), true, true);
  if (SurTerminerEdition) SurTerminerEdition(this);
  FixerModeGeste(gmAucun);
  InvaliderLigne(FixedRows() - 1);
}

// Edits cell after cell from the given one, following the key that validated each. A start cell
// that is not editable opens nothing, and SurTerminerEdition is then not called.
void TOrzStringList::LancerChaineModification(TListCoord cellule) {
  if (colonnes_.empty()) {
    TOrzDrawList::LancerChaineModification(cellule);
    return;
  }
  FixerModeGeste(gmModification);
  int col = cellule.X, row = cellule.Y;
  if (Editable(ColonneAffichee(col + 1))) {
    bool continuer = true;
    try {
      while (continuer) {
        ChangerCelluleCourante(col, row, true, false);
        TypeToucheDeValidation touche = tvRetour;
        Activer(ColonneAffichee(col + 1), col, row, touche, continuer, true);
        if (!continuer) break;
        TListCoord offset = OffsetSuivantParDefaut(touche);
        if (SurContinuerEdition) SurContinuerEdition(this, {col, row}, touche, offset);
        int suivante = col + offset.X;
        const int ligne = row + offset.Y;
        // A step of one column passes over non-editable columns in the same direction: from 0 with
        // column 1 locked, it reaches 2. A longer jump must land exactly on an editable column,
        // otherwise -1 ends the chain at the test below.
        if (offset.X == 1 || offset.X == -1) {
          while (suivante >= 0 && suivante < ColCount() && !Editable(ColonneAffichee(suivante + 1))) suivante += offset.X;
        } else if (offset.X != 0 && !Editable(ColonneAffichee(suivante + 1))) {
          suivante = -1;
        }
        if (suivante < 0 || suivante >= ColCount() || ligne < FixedRows() || ligne >= RowCount()) break;
        col = suivante;
        row = ligne;
        ViderSelection();
        // Selection rows count from 1 after the fixed rows: with one fixed row, grid row 3 is
        // selection row 3, and with two it is row 2.
        SelectionnerLigne(row - FixedRows() + 1);
        ChangerCelluleCourante(col, row, true, false);
        AmenerSelectionEnVue();
        viewport()->update();
        // Both events come after the selection, current cell and scrolling are settled, so
        // handlers see the new row.
        if (SurSelection) SurSelection(this);
        if (SurAfficherInfos) SurAfficherInfos(this);
      }
    } catch (...) {
      FixerModeGeste(gmAucun);
      throw;
    }
    if (SurTerminerEdition) SurTerminerEdition(this);
  }
  FixerModeGeste(gmAucun);
}

// ---- the header's hint ghost ----

std::string TOrzStringList::TexteBulle(int col, int row) {
  std::string texte = TOrzDrawList::TexteBulle(col, row);
  // The text from the base class has priority; the column's own info serves only when that is
  // empty.
  if (texte.empty() && ColonneAvecInfo(col + 1)) texte = InfoColonne(ColonneAffichee(col + 1));
  return texte;
}

bool TOrzStringList::CelluleAvecBulle(TListCoord c) const {
  if (c.X < 0 || c.X >= ColCount() || c.Y < 0 || c.Y >= FixedRows()) return false;
  const bool creation = (OrzOptions() & AvecCreation) && c.Y == FixedRows() - 1;
  // The creation row has no hint unless it is the sole fixed row and so also serves as the
  // heading.
  if (creation && c.Y != 0) return false;
  return static_cast<bool>(OnOrzHint) || ColonneAvecInfo(c.X + 1);
}

void TOrzStringList::SurvolerBulle(QPoint point) {
  if (!ShowOrzHint) return;
  const bool avecBulle = CelluleAvecBulle(CelluleSousSouris(point.x(), point.y()));
  // curseurBulle_ makes the save happen once per entry; on a second move the hint cursor itself
  // would be saved as the one to restore.
  if (avecBulle && !curseurBulle_) {
    curseurSauve_ = viewport()->cursor();
    viewport()->setCursor(CurseurEcran(HintCursor));
    curseurBulle_ = true;
  } else if (!avecBulle && curseurBulle_) {
    viewport()->setCursor(curseurSauve_);
    curseurBulle_ = false;
  }
}

void TOrzStringList::PlacerBulle(TListCoord cellule) {
  if (!Fantome) return;
  // Over the cell below the header cell, or over the cell itself when no row shows below it.
  const bool bas = height() < (FixedRows() + 1) * DefaultRowHeight();
  const TRect r = RectangleCellule(cellule.X, bas ? cellule.Y : std::min(cellule.Y + 1, RowCount() - 1));
  Fantome->Caption = TexteBulle(cellule.X, cellule.Y);
  // The ghost starts 10 pixels into the column, or at its middle when it is narrower than 20: a
  // width of 12 gives 6.
  PlacerFantome(viewport()->mapToGlobal(QPoint(r.Left + std::min(10, r.Largeur() / 2), r.Top)), true);
  Fantome->show();
  Fantome->update();
}

// Returns true when the press has opened a hint, which tells mousePressEvent to keep it from the
// base class.
bool TOrzStringList::PresserBulle(QPoint point) {
  if (!ShowOrzHint || bulleMontree_) return false;
  const TListCoord cellule = CelluleSousSouris(point.x(), point.y());
  if (!CelluleAvecBulle(cellule)) return false;
  SuspendreBulles();
  ProprietesFantome proprietes;
  proprietes.Texte = true;
  proprietes.LargeurColonne = DefaultColWidth();
  proprietes.HauteurLigne = DefaultRowHeight();
  CreerFantomeBulle(proprietes);
  bulleMontree_ = true;
  celluleBulle_ = cellule;
  PlacerBulle(cellule);
  // The grab keeps moves and the release coming to the viewport once the pointer is outside, which
  // lets DeplacerBulle notice and close the hint.
  viewport()->grabMouse();
  return true;
}

void TOrzStringList::DeplacerBulle(QPoint point) {
  if (!bulleMontree_) return;
  if (!viewport()->rect().contains(point)) {
    TerminerBulle();
    return;
  }
  const TListCoord cellule = CelluleSousSouris(point.x(), point.y());
  if (!CelluleAvecBulle(cellule)) {
    if (Fantome) Fantome->hide();
    // Forgetting the cell makes a return to the same heading count as a change, so PlacerBulle
    // shows the ghost again.
    celluleBulle_ = {-1, -1};
  } else if (!(cellule == celluleBulle_)) {
    celluleBulle_ = cellule;
    PlacerBulle(cellule);
  }
}

// May be called at any time, since it does nothing without a hint. The flag is cleared first, so a
// nested call during the cleanup returns at once and the hints are restored only once.
void TOrzStringList::TerminerBulle() {
  if (!bulleMontree_) return;
  bulleMontree_ = false;
  celluleBulle_ = {-1, -1};
  viewport()->releaseMouse();
  DetruireFantome();
  RestaurerBulles();
}

void TOrzStringList::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton && PresserBulle(e->position().toPoint())) return;
  TOrzDrawList::mousePressEvent(e);
}

void TOrzStringList::mouseMoveEvent(QMouseEvent* e) {
  // While the hint is shown the base class receives no moves, so it cannot start hovering or
  // dragging of its own.
  if (bulleMontree_) {
    DeplacerBulle(e->position().toPoint());
    return;
  }
  SurvolerBulle(e->position().toPoint());
  TOrzDrawList::mouseMoveEvent(e);
}

void TOrzStringList::mouseReleaseEvent(QMouseEvent* e) {
  if (bulleMontree_ && e->button() == Qt::RightButton) {
    TerminerBulle();
    return;
  }
  TOrzDrawList::mouseReleaseEvent(e);
}

void TOrzStringList::leaveEvent(QEvent* e) {
  TerminerBulle();
  // A pointer leaving straight from a heading gives no further move to SurvolerBulle, so the saved
  // cursor is put back here.
  if (curseurBulle_) {
    viewport()->setCursor(curseurSauve_);
    curseurBulle_ = false;
  }
  TOrzDrawList::leaveEvent(e);
}

}  // namespace velcor::controls
