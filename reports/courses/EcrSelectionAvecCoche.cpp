/*
 * Runs a modal list of rows that the caller ticks and validates through its own routines. The rows
 * sit in one table shared by the whole module, which has to be created and filled before the
 * dialog is shown, since its size is worked out from them. Painting, counting and clicking all go
 * through `LignesAffichees`, which filters the table afresh at each call, so a rank means the same
 * row for the eye and for the mouse. The dialog itself does not change a row: the toggle routine
 * does, and a repaint follows.
 */
#include "reports/courses/EcrSelectionAvecCoche.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::impcours {

namespace {

// Null until the table is created and again once it is released; the functions below test for
// that.
std::unique_ptr<std::vector<TypeLigneSelectionAvecCoche>> table;

}  // namespace

std::vector<TypeLigneSelectionAvecCoche>* TableSelectionAvecCoche() { return table.get(); }

// Creating the table again drops the rows of the previous one.
void CreerTableSelectionAvecCoche() { table = std::make_unique<std::vector<TypeLigneSelectionAvecCoche>>(); }

void LibererTableSelectionAvecCoche() { table.reset(); }

void InsererLigneSelectionAvecCoche(const TypeLigneSelectionAvecCoche& ligne) {
  if (!table) return;
  // Unique by element: a second row of the same element is refused.
  if (std::any_of(table->begin(), table->end(), [&](const auto& l) { return l.Element == ligne.Element; })) return;
  // Kept in display order (ties by element), as the list walks it.
  const auto place = std::upper_bound(table->begin(), table->end(), ligne, [](const auto& a, const auto& b) {
    // With orders 1, 2, 2 and elements 9, 4, 7, a new row of order 2 and element 5 goes between 4
    // and 7.
    return a.Ordre != b.Ordre ? a.Ordre < b.Ordre : a.Element < b.Element;
  });
  // An insertion may move the rows in memory, so pointers obtained from `LigneDeRang` must not be
  // kept across it.
  table->insert(place, ligne);
}

// ---- The list

TListeSelectionAvecCoche::TListeSelectionAvecCoche(TFicheSelectionAvecCoche& fiche, QWidget* parent)
    : QWidget(parent), fiche_(fiche) {
  setObjectName(QStringLiteral("ListeSelection"));
  setAutoFillBackground(true);
}

void TListeSelectionAvecCoche::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  for (int32_t rang = 1; rang <= fiche_.NombreLignes(); ++rang) {
    // Not null here, because the rank stays within the count taken from the same filter.
    const TypeLigneSelectionAvecCoche* ligne = fiche_.LigneDeRang(rang);
    int x = 0;
    for (int c = 0; c < static_cast<int>(LargeursColonnes.size()); ++c) {
      const QRect r(x, (rang - 1) * kHauteurLigne, LargeursColonnes[static_cast<std::size_t>(c)], kHauteurLigne);
      if (DessinerCellule) DessinerCellule(p, c, r, *ligne);
      // Grid lines, vertical and horizontal.
      p.setPen(Qt::lightGray);
      // An outline drawn with a thin pen reaches one pixel past the rectangle's width and height,
      // so it is shrunk to stay inside the cell.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      x += r.width();
    }
  }
}

void TListeSelectionAvecCoche::mousePressEvent(QMouseEvent* e) {
  // Rows are 17 pixels high and ranks start at 1: a click at y = 16 gives rank 1, at y = 17 rank
  // 2. The test below drops clicks under the last row.
  const int32_t rang = static_cast<int32_t>(e->position().y()) / kHauteurLigne + 1;
  if (e->button() == Qt::LeftButton && rang >= 1 && rang <= fiche_.NombreLignes()) fiche_.ListeSelectionSurSelection(rang);
}

// ---- The dialog

TFicheSelectionAvecCoche::TFicheSelectionAvecCoche(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* d = new QVBoxLayout(this);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(0);
  PanelEntete = new QWidget(this);
  PanelEntete->setFixedHeight(28);
  auto* e = new QHBoxLayout(PanelEntete);
  CheckBoxExtrait = new QCheckBox(PanelEntete);
  e->addWidget(CheckBoxExtrait);
  d->addWidget(PanelEntete);
  ListeSelection = new TListeSelectionAvecCoche(*this, this);
  d->addWidget(ListeSelection, 1);
  PanelBoutons = new QWidget(this);
  PanelBoutons->setFixedHeight(30);
  auto* b = new QHBoxLayout(PanelBoutons);
  b->setContentsMargins(0, 0, 0, 0);
  b->setSpacing(0);
  // Each button takes half of the panel, "Fermer" on the left.
  BoutonAnnuler = new QPushButton(PanelBoutons);
  BoutonValider = new QPushButton(PanelBoutons);
  b->addWidget(BoutonAnnuler, 1);
  b->addWidget(BoutonValider, 1);
  d->addWidget(PanelBoutons);
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { reject(); });
  connect(BoutonValider, &QPushButton::clicked, this, [this] { BoutonValiderClick(); });
  // A repaint is enough when the box changes, since the filter is applied again at each drawing.
  connect(CheckBoxExtrait, &QCheckBox::clicked, this, [this] { ListeSelection->update(); });
  // Without this, Enter in the dialog could press one of the two buttons.
  BoutonValider->setAutoDefault(false);
  BoutonAnnuler->setAutoDefault(false);
}

// The pointers lead into the shared table itself, so the toggle routine changes the real row. They
// hold until the table is changed or released.
std::vector<TypeLigneSelectionAvecCoche*> TFicheSelectionAvecCoche::LignesAffichees() const {
  std::vector<TypeLigneSelectionAvecCoche*> lignes;
  if (TableSelectionAvecCoche() == nullptr) return lignes;
  for (TypeLigneSelectionAvecCoche& l : *TableSelectionAvecCoche())
    if (!CheckBoxExtrait->isChecked() || l.AvecExtraitsSeuls != 0) lignes.push_back(&l);
  return lignes;
}

int32_t TFicheSelectionAvecCoche::NombreLignes() const { return static_cast<int32_t>(LignesAffichees().size()); }

TypeLigneSelectionAvecCoche* TFicheSelectionAvecCoche::LigneDeRang(int32_t rang) const {
  const auto lignes = LignesAffichees();
  return rang >= 1 && rang <= static_cast<int32_t>(lignes.size()) ? lignes[static_cast<std::size_t>(rang - 1)] : nullptr;
}

void TFicheSelectionAvecCoche::ListeSelectionSurSelection(int32_t rang) {
  TypeLigneSelectionAvecCoche* ligne = LigneDeRang(rang);
  // A click below the rows, or before a toggle routine is given, does nothing.
  if (ligne == nullptr || !basculer_) return;
  basculer_(*ligne);
  ListeSelection->update();
}

void TFicheSelectionAvecCoche::BoutonValiderClick() {
  // Without a validation routine the dialog closes at once; a refusal leaves it open with the
  // ticks as they are.
  if (!valider_ || valider_()) accept();
}

void TFicheSelectionAvecCoche::AjusterLargeur() {
  int largeur = 0;
  for (int l : ListeSelection->LargeursColonnes) largeur += l;
  // The default widths 25 and 180 give 205 pixels, and ten rows need 170 in height. The count is
  // taken when the dialog is shown, so rows added later do not enlarge it.
  ListeSelection->setMinimumSize(largeur, NombreLignes() * TListeSelectionAvecCoche::kHauteurLigne);
  resize(largeur, height());
}

int TFicheSelectionAvecCoche::Afficher(std::function<void()> surEntete,
                                       std::function<void(TypeLigneSelectionAvecCoche&)> basculer,
                                       std::function<bool()> valider, bool enteteVisible) {
  surEntete_ = std::move(surEntete);
  basculer_ = std::move(basculer);
  valider_ = std::move(valider);
  BoutonValider->setText(platform::VersQString(Traduire("SupConstValider")));
  BoutonAnnuler->setText(platform::VersQString(Traduire("SupConstFermer")));
  CheckBoxExtrait->setText(platform::VersQString(Traduire("EcrSelecUniquementExtraits")));
  PanelEntete->setVisible(enteteVisible);
  // The width is settled before the dialog is centred, because the move below uses half of it.
  AjusterLargeur();
  if (QWidget* principale = platform::FenetrePrincipale())
    move(principale->geometry().center() - QPoint(width() / 2, height() / 2));
  // This blocks until the dialog closes; Escape and the close box count as a refusal and give 2.
  return exec() == QDialog::Accepted ? 1 : 2;
}

}  // namespace velcor::impcours
