/*
 * Keeps a stack of grids in step and lays them out as one. Installer wires a member list to the
 * panel through lambdas that look up the panel's handlers when an event comes, so the owner may
 * set those handlers later; the ghost colour handler is copied instead. A change in the number of
 * rows goes through CalculerOrdre and then Disposer, which relies on ordre_ matching the present
 * lists. Changing the number of lists rebuilds the whole set, so pointers from GetListe do not
 * outlive such a change.
 */
#include "controls/MultiListes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "controls/DispositionMultiListes.h"
#include "platform/ui/Touches.h"

namespace velcor::controls {

using namespace platform;

// ---- TMListe ----

TMListe::TMListe(TMultiListes* panneau) : TOrzStringList(panneau) { Installer(panneau); }

TMListe::~TMListe() = default;

void TMListe::Installer(TMultiListes* panneau) {
  panneau_ = panneau;
  setParent(panneau);
  ShowHint = panneau->ShowHint();
  hide();
  CreateColor = FixedColor;
  CreateBitmap = cbNone;
  SetOrzOptions(OrzOptions() | AvecCreation | AvecSuppression | AvecModification);
  SetOptions(Options() & ~goHorzLine);
  SetColCount(std::max(1, panneau->ColCount()));
  SetFixedRows(1);
  SetFixedCols(0);
  SetDefaultColWidth(panneau->DefaultColWidth());
  SetDefaultRowHeight(panneau->DefaultRowHeight());
  move(0, -100);
  SetScrollBars(ssVertical);
  SetBorderStyle(bsNone);
  SurSelection = [panneau](TOrzCustomList* l) { panneau->SelectionMembre(l); };
  SurSuppression = [panneau](TOrzCustomList* l) {
    if (panneau->SurSuppression) panneau->SurSuppression(l);
  };
  SurRequeteSuppression = [panneau](TOrzCustomList* l, TListCoord c) {
    // Without a handler the deletion is accepted.
    return panneau->SurRequeteSuppression ? panneau->SurRequeteSuppression(l, c) : true;
  };
  SurAccederInfoFantome = [panneau](TOrzCustomList* l, int col, int row) {
    return panneau->SurAccederInfoFantome ? panneau->SurAccederInfoFantome(l, col, row)
                                          : std::string("S\xE9lection");
  };
  SurSauverPointeurs = [panneau](TOrzCustomList* l) {
    if (panneau->SurSauverPointeurs) panneau->SurSauverPointeurs(l);
  };
  SurRestaurerPointeurs = [panneau](TOrzCustomList* l) {
    if (panneau->SurRestaurerPointeurs) panneau->SurRestaurerPointeurs(l);
  };
  // A copy of the handler held now; SetSurAccederCouleursFantome hands a later one to the existing
  // lists.
  SurAccederCouleursFantome = panneau->couleursFantome_;
  OnTopLeftChanged = [panneau](TOrzCustomList* l) {
    if (panneau->SurTopLeftChange) panneau->SurTopLeftChange(l, panneau->NumeroListe(l));
  };
}

void TMListe::ViderEtActiver() {
  ViderSelection();
  viewport()->update();
  if (panneau_) panneau_->Disposer();
  setFocus();
}

void TMListe::keyPressEvent(QKeyEvent* e) {
  TOrzStringList::keyPressEvent(e);
  // The base class sees the key first, while the selection still stands; with Ctrl held the
  // selection is not emptied here.
  if (e->key() == Qt::Key_Delete && !(e->modifiers() & Qt::ControlModifier)) ViderEtActiver();
}

void TMListe::mouseMoveEvent(QMouseEvent* e) {
  if (panneau_ && panneau_->SurListeMouseMove) {
    const QPoint p = e->position().toPoint();
    panneau_->SurListeMouseMove(this, EtatMaj(e->modifiers(), e->buttons()), panneau_->NumeroListe(this) - 1, p.x(),
                                p.y());
  }
  TOrzStringList::mouseMoveEvent(e);
}

// ---- TMultiListes ----

TMultiListes::TMultiListes(QWidget* parent) : QWidget(parent) { SetListCount(1); }

TMultiListes::~TMultiListes() {
  // Freed here and not left to QWidget's destructor, which would run after listes_ and the
  // handlers that the lists' lambdas reach have gone.
  for (TMListe* l : listes_) delete l;
}

void TMultiListes::SetShowHint(bool b) {
  showHint_ = b;
  for (TMListe* l : listes_) l->ShowHint = b;
}

void TMultiListes::SetColCount(int n) {
  if (n == colCount_) return;
  colCount_ = n;
  for (TMListe* l : listes_) {
    // Columns are rebuilt with their numbers as names and no drawing handlers, so those added
    // through AjouterColonne are lost; an unchanged count returns above and keeps them.
    l->SupprimerColonnes();
    for (int c = 1; c <= n; ++c) l->AjouterColonne(std::to_string(c), defaultColWidth_, nullptr, nullptr, nullptr, nullptr, "");
  }
  Disposer();
}

void TMultiListes::SetDefaultColWidth(int w) {
  defaultColWidth_ = w;
  for (TMListe* l : listes_) l->SetDefaultColWidth(w);
}

void TMultiListes::SetDefaultRowHeight(int h) {
  defaultRowHeight_ = h;
  for (TMListe* l : listes_) {
    l->hide();
    l->SetDefaultRowHeight(h);
  }
  Disposer();
}

void TMultiListes::SetListCount(int n) {
  n = std::max(0, n);
  if (n == ListCount()) return;
  // The old lists go with their rows, selections and Objets.
  for (TMListe* l : listes_) delete l;
  listes_.clear();
  for (int i = 0; i < n; ++i) {
    listes_.push_back(new TMListe(this));
    // Named by their number, as GetListe counts them.
    listes_.back()->setObjectName(QStringLiteral("Liste%1").arg(i + 1));
  }
  // Before Disposer, which passes ordre_ to PartsLignes together with one row count per list.
  CalculerOrdre();
  Disposer();
}

TListOptions TMultiListes::Options() const { return listes_.empty() ? 0 : listes_[0]->Options(); }
void TMultiListes::SetOptions(TListOptions o) {
  // Not stored by the panel: lists made later by SetListCount start from Installer's options.
  for (TMListe* l : listes_) l->SetOptions(o);
}
TOrzOptions TMultiListes::OrzOptions() const { return listes_.empty() ? 0 : listes_[0]->OrzOptions(); }
void TMultiListes::SetOrzOptions(TOrzOptions o) {
  for (TMListe* l : listes_) l->SetOrzOptions(o);
}

void TMultiListes::SetSurAccederCouleursFantome(TColorEvent e) {
  couleursFantome_ = std::move(e);
  if (couleursFantome_)
    for (TMListe* l : listes_) l->SurAccederCouleursFantome = couleursFantome_;
}

TMListe* TMultiListes::GetListe(int n) const {
  return n >= 1 && n <= ListCount() ? listes_[static_cast<std::size_t>(n - 1)] : nullptr;
}

int TMultiListes::NumeroListe(const TOrzCustomList* liste) const {
  const auto it = std::find(listes_.begin(), listes_.end(), liste);
  return it == listes_.end() ? 0 : static_cast<int>(it - listes_.begin()) + 1;
}

int TMultiListes::NombreLignes(int n) const {
  const TMListe* l = GetListe(n);
  return l ? l->RowCount() : 0;
}

void TMultiListes::FixerNombreLignes(int n, int nombre) {
  TMListe* l = GetListe(n);
  if (!l) return;
  l->SetRowCount(nombre);
  // Back to the first row under the fixed one, if there is such a row.
  if (l->RowCount() > l->FixedRows()) l->SetTopRow(l->FixedRows());
  if (SurNombreLignesChange) SurNombreLignesChange(this, n, nombre);
  CalculerOrdre();
  Disposer();
}

int TMultiListes::AjouterColonne(const std::string& nom, int largeur, TDessinColonne entete, TDessinColonne creation,
                                 TDessinColonne cellule, TActivationColonne activation) {
  int numero = 0;
  // Each list gets the same column; the number returned is the last list's, 0 without lists.
  for (TMListe* l : listes_) numero = l->AjouterColonne(nom, largeur, entete, creation, cellule, activation, "");
  ++colCount_;
  return numero;
}

void TMultiListes::SupprimerColonnes() {
  for (TMListe* l : listes_) l->SupprimerColonnes();
  colCount_ = 0;
}

int TMultiListes::LargeurColonne(int n) const { return listes_.empty() ? 0 : listes_[0]->LargeurColonne(n); }

void TMultiListes::FixerLargeurColonne(int n, int largeur) {
  for (std::size_t i = 0; i < listes_.size(); ++i) {
    listes_[i]->FixerLargeurColonne(n, largeur);
    if (SurRetaillerColonne) SurRetaillerColonne(this, static_cast<int>(i) + 1, n);
  }
}

void TMultiListes::AfficherColonne(const std::string& nom, bool afficher) {
  for (TMListe* l : listes_) l->AfficherColonne(nom, afficher);
}

void TMultiListes::ViderSelections() {
  for (TMListe* l : listes_) {
    l->ViderSelection();
    l->viewport()->update();
  }
}

int TMultiListes::NombreSelectionnesTotal() const {
  int total = 0;
  for (const TMListe* l : listes_) total += l->NombreSelectionnes();
  return total;
}

void TMultiListes::InvaliderListes() {
  for (TMListe* l : listes_) l->viewport()->update();
}

void TMultiListes::SelectionMembre(TOrzCustomList* liste) {
  // Lists with nothing selected are passed over, which spares them a repaint; the owner's event
  // comes once the others have been emptied.
  for (TMListe* l : listes_)
    if (l != liste && l->NombreSelectionnes() > 0) {
      l->ViderSelection();
      l->viewport()->update();
    }
  if (SurSelection) SurSelection(liste);
}

void TMultiListes::CalculerOrdre() {
  std::vector<int> lignes;
  for (const TMListe* l : listes_) lignes.push_back(l->RowCount());
  ordre_ = controls::OrdreDisposition(lignes);
}

std::vector<int> TMultiListes::OrdreDisposition() const {
  std::vector<int> v;
  for (int i : ordre_) v.push_back(i + 1);
  return v;
}

// A resize keeps ordre_, which is worked out from the row counts and not from the height.
void TMultiListes::resizeEvent(QResizeEvent*) { Disposer(); }

void TMultiListes::Disposer() {
  if (listes_.empty()) return;
  const bool visible = isVisible();
  setUpdatesEnabled(false);
  // The 1 is the line between rows: a height of 300 with rows of 24 has room for 300 / 25 = 12.
  const int place = height() / (listes_[0]->DefaultRowHeight() + 1);
  std::vector<int> lignes;
  for (const TMListe* l : listes_) lignes.push_back(l->RowCount());
  const std::vector<int> parts = PartsLignes(lignes, ordre_, place);
  int y = 0;
  for (std::size_t i = 0; i < listes_.size(); ++i) {
    TMListe* l = listes_[i];
    l->hide();
    l->Part = parts[i];
    // A list gets no more height than its rows fill: a share of 8 for 5 rows of 24 gives 5 x 25 =
    // 125, and the next list starts there.
    const int hauteur = std::min(parts[i], l->RowCount()) * (l->DefaultRowHeight() + 1);
    l->setGeometry(0, y, width(), hauteur);
    // Brings the first row under the fixed one into view and keeps the leftmost column.
    if (l->RowCount() > l->FixedRows()) l->AmenerEnVue({l->TopLeft().X, l->FixedRows()});
    l->show();
    y += hauteur;
  }
  setUpdatesEnabled(true);
  if (visible) update();
}

}  // namespace velcor::controls
