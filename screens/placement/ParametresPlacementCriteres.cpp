/*
 * Edits the placement weights in a two-column grid, one row for each weight from 1 up. A typed
 * cell goes from ValeurChangee to SaisirValeur, which hands the text to the weights' command and
 * then has Relire rewrite the whole value column, so the grid shows what was really kept. The grid
 * holds no weights of its own. relecture_ separates these rewrites from typing, and actif_ blocks
 * both typing and the reset.
 */
#include "screens/placement/ParametresPlacementCriteres.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "controls/TexteCle.h"
#include "data/base/LiaisonServeur.h"
#include "placement/PoidsPlacement.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

using controls::TexteCle;
using platform::DepuisQString;
using platform::VersQString;

namespace {

constexpr int kLargeurLibelleCritere = 525;
constexpr int kLargeurValeurCritere = 60;
// Weight 0 has no row, hence the shift by one between row and weight throughout.
constexpr int kRangeesCriteres = kNombrePoids - 1;  // w1..w8

// Builds rich text, so both parts are escaped. The spaces are replaced after the escaping, which
// would otherwise turn the & of &nbsp; into &amp;. A range "1 - 9" becomes "1&nbsp;-&nbsp;9",
// which keeps its spacing and does not wrap.
QString LibelleCritere(int32_t poids) {
  const DescriptionPoids& d = DescriptionDuPoids(poids);
  return VersQString(LibellePoids(poids)).toHtmlEscaped() + QStringLiteral(" <span style=\"font-family:'Courier New'\">") +
         VersQString(d.Intervalle).toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")) +
         QStringLiteral("</span>");
}

}  // namespace

TFicheParametresPlacementCriteres::TFicheParametresPlacementCriteres(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheParametresPlacementCriteres"));
  resize(kLargeurLibelleCritere + kLargeurValeurCritere + 24, 260);
  GrilleCriteres = new QTableWidget(kRangeesCriteres, 2, this);
  GrilleCriteres->setObjectName(QStringLiteral("GrilleCriteres"));
  // The scroll bars are off, so the height must hold every row: 8 * 24 + 4 = 196. The 8 here and
  // in the button's position has to follow kRangeesCriteres.
  GrilleCriteres->setGeometry(8, 8, kLargeurLibelleCritere + kLargeurValeurCritere + 4, 8 * 24 + 4);
  GrilleCriteres->horizontalHeader()->hide();
  GrilleCriteres->verticalHeader()->hide();
  GrilleCriteres->verticalHeader()->setDefaultSectionSize(24);
  GrilleCriteres->setColumnWidth(0, kLargeurLibelleCritere);
  GrilleCriteres->setColumnWidth(1, kLargeurValeurCritere);
  GrilleCriteres->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GrilleCriteres->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont arial(QStringLiteral("Arial"));
  for (int r = 0; r < kRangeesCriteres; ++r) {
    auto* libelle = new QLabel(LibelleCritere(r + 1));
    libelle->setFont(arial);
    libelle->setContentsMargins(4, 0, 4, 0);
    GrilleCriteres->setCellWidget(r, 0, libelle);
    // Relire uses these items without a null test, so each row must have one before it runs.
    auto* valeur = new QTableWidgetItem;
    QFont gras = arial;
    gras.setBold(true);
    valeur->setFont(gras);
    valeur->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GrilleCriteres->setItem(r, 1, valeur);
  }
  // The literal is split because the hex escape would otherwise swallow the "fa" of "faut" as more
  // digits.
  ButtonDefaut = new QPushButton(VersQString(TexteCle("SupConstValeurs_par_d\xE9" "faut4")), this);
  ButtonDefaut->setObjectName(QStringLiteral("ButtonDefaut"));
  ButtonDefaut->setGeometry(8, 8 * 24 + 20, 180, 26);
  Relire();
  connect(GrilleCriteres, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { ValeurChangee(item); });
  connect(ButtonDefaut, &QPushButton::clicked, this, [this] { ButtonDefautClick(); });
}

void TFicheParametresPlacementCriteres::Relire() {
  // setText raises itemChanged; without the flag each rewritten cell would come back through
  // SaisirValeur as if typed.
  relecture_ = true;
  for (int r = 0; r < kRangeesCriteres; ++r) GrilleCriteres->item(r, 1)->setText(QString::number(PoidsAffiche(r + 1)));
  relecture_ = false;
}

void TFicheParametresPlacementCriteres::AutoriserCriteres(bool actif) {
  actif_ = actif;
  const QAbstractItemView::EditTriggers saisie =
      QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
  GrilleCriteres->setEditTriggers(actif ? saisie : QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers));
  ButtonDefaut->setEnabled(actif);
}

void TFicheParametresPlacementCriteres::SaisirValeur(int rangee, const QString& texte) {
  // actif_ is tested here too, since the edit triggers stop only the opening of an editor, not a
  // direct call. Rows 0 to 7 are accepted and stand for weights 1 to 8.
  if (!actif_ || rangee < 0 || rangee >= kRangeesCriteres) return;
  SaisirPoidsAffiche(rangee + 1, DepuisQString(texte));
  // The cell shows the weight as it now stands: unchanged for a refused text, and the server's
  // value once its order comes back when the change was sent.
  Relire();
}

void TFicheParametresPlacementCriteres::ValeurChangee(QTableWidgetItem* item) {
  if (relecture_ || item == nullptr || item->column() != 1) return;
  SaisirValeur(item->row(), item->text());
}

void TFicheParametresPlacementCriteres::ButtonDefautClick() {
  if (!actif_) return;
  RemettrePoidsParDefaut();
  // Reads the weights back after the reset, so it must follow it.
  Relire();
  MarquerBaseModifiee();
}

}  // namespace velcor::ecrans
