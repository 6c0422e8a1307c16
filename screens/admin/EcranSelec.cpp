/*
 * Shows a list of users in a modal window placed beside a control, in one of two kinds: adding
 * users, where the selected rows count, or choosing administrators, where ticks kept in the table
 * count. The free functions at the end get the candidates, build the window and pass Executer a
 * callback that applies the choice just before the window closes. Row numbers index the table
 * directly, so the list must keep the table's order. A file-level pointer gives other code access
 * to the open window.
 */
#include "screens/admin/EcranSelec.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/SaisieSurPlace.h"
#include "screens/admin/OutilsAdministration.h"

namespace velcor::ecrans {

namespace {

// Set by Executer only for the duration of exec, nullptr otherwise.
TEcranSelec* selectionOuverte = nullptr;

QRect RectangleEcran(QWidget* controle) {
  return QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
}

// Sets only the translation and the message functions; the other members keep their default
// values.
shell::RequetesAffectation RequetesParDefaut() {
  shell::RequetesAffectation r;
  r.Traduire = [](const char* cle) { return Cle(cle); };
  r.Information = [](const std::string& texte, const std::string& titre) { InformationAdmin(texte, titre); };
  return r;
}

}  // namespace

// The table is taken by value and moved in, so the window owns its rows and ticks them without
// touching the caller's data.
TEcranSelec::TEcranSelec(Genre genre, std::vector<shell::LigneSelection> table, QWidget* parent)
    : controls::TFicheModale(parent), genre_(genre), table_(std::move(table)) {
  setWindowTitle(CleQ("EcranSelectionEcrSelecUtilisateurs"));
  const bool admin = genre_ == Genre::Administrateurs;
  // Administrators have a tick column in front, so code and name sit in columns 1 and 2 there,
  // against 0 and 1 when adding. Remplir and ActiverLigne rely on these positions.
  ListeSelection = new QTableWidget(0, admin ? 3 : 2, this);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  ListeSelection->verticalHeader()->hide();
  ListeSelection->verticalHeader()->setDefaultSectionSize(17);
  ListeSelection->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeSelection->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeSelection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  int largeur = 0;
  if (admin) {
    ListeSelection->setHorizontalHeaderLabels({QString(), CleQ("EcranSelectionCode"), CleQ("EcranSelectionNom")});
    ListeSelection->horizontalHeaderItem(0)->setIcon(ImageCoche());
    QFont gras = ListeSelection->horizontalHeader()->font();
    gras.setBold(true);
    ListeSelection->horizontalHeader()->setFont(gras);
    const int l[3] = {45, 45, 120};
    // The sum, 45 + 45 + 120 = 210, serves below for the width of the window.
    for (int c = 0; c < 3; ++c) ListeSelection->setColumnWidth(c, l[c]), largeur += l[c];
    ListeSelection->setSelectionMode(QAbstractItemView::SingleSelection);
  } else {
    ListeSelection->horizontalHeader()->hide();
    ListeSelection->setShowGrid(false);
    ListeSelection->setStyleSheet(QStringLiteral("QTableWidget::item { border-bottom: 1px solid #c0c0c0; }"));
    ListeSelection->setColumnWidth(0, 80);
    ListeSelection->setColumnWidth(1, 100);
    largeur = 180;
    // Several users can be added at once, each click switching one row. The administrators' list
    // uses single selection because its choice lies in the ticks, not in the selected rows.
    ListeSelection->setSelectionMode(QAbstractItemView::MultiSelection);
  }
  ListeSelection->horizontalHeader()->setMinimumSectionSize(20);
  connect(ListeSelection, &QTableWidget::cellActivated, this, [this](int l, int) { ActiverLigne(l); });
  connect(ListeSelection, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
    if (genre_ == Genre::Ajout) ActiverLigne(l);
  });
  connect(ListeSelection, &QTableWidget::cellClicked, this, [this](int l, int) {
    if (genre_ == Genre::Administrateurs) ActiverLigne(l);
  });

  PanelBoutons = new QWidget(this);
  BoutonAnnuler = new QPushButton(CleQ("EcranSelectionSupConstFermer"), PanelBoutons);
  BoutonValider = new QPushButton(CleQ("EcranSelectionSupConstValider"), PanelBoutons);
  auto* boutons = new QHBoxLayout(PanelBoutons);
  boutons->setContentsMargins(0, 0, 0, 0);
  boutons->setSpacing(0);
  boutons->addWidget(BoutonAnnuler, 1);
  boutons->addWidget(BoutonValider, 1);
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  connect(BoutonValider, &QPushButton::clicked, this, [this] { BoutonValiderClick(); });
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  colonne->addWidget(ListeSelection, 1);
  colonne->addWidget(PanelBoutons);
  // Room is kept for a vertical scroll bar and both frame edges, so the columns are not cut when
  // the list scrolls. With a 16 pixel bar and a 1 pixel frame, administrators get 210 + 16 + 2 =
  // 228.
  const int largeurClient = largeur + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * ListeSelection->frameWidth();
  // Twelve rows of 17 pixels, the row height set above, plus 60 for the rest: 264 in all.
  resize(largeurClient, 17 * 12 + 60);
  Remplir();
}

void TEcranSelec::Remplir() {
  const bool admin = genre_ == Genre::Administrateurs;
  // The row count is set first, because setItem needs an existing row. The table widget takes
  // ownership of the items.
  ListeSelection->setRowCount(static_cast<int>(table_.size()));
  for (int i = 0; i < static_cast<int>(table_.size()); ++i) {
    const shell::LigneSelection& l = table_[static_cast<size_t>(i)];
    auto* code = new QTableWidgetItem(VersQ(l.Code));
    auto* nom = new QTableWidgetItem(VersQ(l.Nom));
    code->setTextAlignment(Qt::AlignCenter);
    nom->setTextAlignment(Qt::AlignCenter);
    if (admin) {
      // The tick item is created even for a row that is not ticked, since ActiverLigne later
      // changes its icon without testing for null.
      auto* coche = new QTableWidgetItem();
      if (l.Selectionnee) coche->setIcon(ImageCoche());
      ListeSelection->setItem(i, 0, coche);
      ListeSelection->setItem(i, 1, code);
      ListeSelection->setItem(i, 2, nom);
    } else {
      ListeSelection->setItem(i, 0, code);
      ListeSelection->setItem(i, 1, nom);
    }
  }
}

std::vector<uint32_t> TEcranSelec::Selection() const {
  // Qt keeps the selection in the order rows were selected.
  std::vector<uint32_t> ids;
  // Rows are turned into user identifiers through the table; an index outside it is ignored. With
  // nothing selected the result is empty.
  for (const QModelIndex& i : ListeSelection->selectionModel()->selectedRows())
    if (i.row() >= 0 && i.row() < static_cast<int>(table_.size())) ids.push_back(table_[static_cast<size_t>(i.row())].Utilisateur);
  return ids;
}

// Blocks until the window closes, so a callback may refer to the caller's local variables. The
// rectangle is in screen coordinates.
int TEcranSelec::Executer(const QRect& r, std::function<bool()> validation) {
  ListeSelection->clearSelection();
  // The count is the one Remplir set, so the existing items stay in place.
  ListeSelection->setRowCount(static_cast<int>(table_.size()));
  // Without a primary screen, a 1024 by 768 area is assumed for the placement.
  const QRect ecran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
  int x = pos().x(), y = pos().y();
  // QRect::right is the last pixel inside, hence + 1 for the outer edge: left 100 and width 50
  // give right 149, and 150 is passed. x and y start from the current position and hold the place
  // to use afterwards.
  shell::PlacerSelection(r.left(), r.top(), r.right() + 1, width(), height(), ecran.width(), ecran.height(), x, y);
  move(x, y);
  validation_ = std::move(validation);
  selectionOuverte = this;
  const int resultat = exec();
  selectionOuverte = nullptr;
  // Every ending other than mrOk, such as closing the window by its frame, is reported as
  // mrCancel.
  return resultat == controls::mrOk ? controls::mrOk : controls::mrCancel;
}

void TEcranSelec::BoutonValiderClick() {
  // The callback runs while the window still exists, since it reads the selection or the ticks
  // from it. Its result only decides whether the window is hidden first; done follows in both
  // cases with mrOk.
  if (validation_ && validation_()) hide();
  done(controls::mrOk);
}

void TEcranSelec::ActiverLigne(int ligne) {
  if (ligne < 0 || ligne >= static_cast<int>(table_.size())) return;
  if (genre_ == Genre::Administrateurs) {
    // For administrators, activating a row only flips its tick and leaves the window open; the
    // table holds the truth and the icon copies it. Nothing is applied until the validation button
    // is pressed.
    table_[static_cast<size_t>(ligne)].Selectionnee = !table_[static_cast<size_t>(ligne)].Selectionnee;
    ListeSelection->item(ligne, 0)->setIcon(table_[static_cast<size_t>(ligne)].Selectionnee ? ImageCoche() : QIcon());
    return;
  }
  // The activated row must be among the selected ones before the callback reads Selection. Rows
  // selected earlier are kept and added with it.
  if (!ListeSelection->selectionModel()->isRowSelected(ligne, QModelIndex())) ListeSelection->selectRow(ligne);
  if (validation_) validation_();
  done(controls::mrOk);
}

bool AjouterUtilisateursAuProfil(QWidget* liste, uint32_t groupe, uint32_t serveur, shell::RequetesAffectation& r) {
  std::vector<shell::LigneSelection> table;
  // Without candidates to offer, the window is not built and the caller gets false, the same
  // answer as for a cancelled choice.
  if (!shell::CandidatsAjout(r, groupe, serveur, table)) return false;
  TEcranSelec ecran(TEcranSelec::Genre::Ajout, std::move(table), liste ? liste->window() : nullptr);
  TEcranSelec* e = &ecran;
  // Without a control the rectangle is empty: left and top are 0, and so is the right edge passed
  // on, -1 + 1.
  const QRect rectangle = liste ? RectangleEcran(liste) : QRect();
  return ecran.Executer(rectangle, [e, &r, groupe, serveur] {
           shell::ValiderAjout(r, groupe, serveur, e->Selection());
           return true;
         }) == controls::mrOk;
}

bool ChoisirAdministrateurs(QWidget* controle, uint32_t serveur, int cote, shell::RequetesAffectation& r) {
  std::vector<shell::LigneSelection> table;
  if (!shell::CandidatsAdministrateurs(r, serveur, table)) return false;
  TEcranSelec ecran(TEcranSelec::Genre::Administrateurs, std::move(table), controle ? controle->window() : nullptr);
  QRect rectangle = controle ? RectangleEcran(controle) : QRect();
  // For side 0 the rectangle is moved left by the window's own width, which is why the window must
  // be built first. A control at 500 with a 228 pixel window gives 272.
  if (controle && cote == 0) rectangle.translate(-ecran.width(), 0);
  TEcranSelec* e = &ecran;
  return ecran.Executer(rectangle, [e, &r, serveur] {
           // The whole table is passed, ticked and unticked rows alike, so the receiver can also
           // see which users were unticked.
           shell::ValiderAdministrateurs(r, serveur, e->Table());
           return true;
         }) == controls::mrOk;
}

bool ChoisirAdministrateurs(QWidget* controle, uint32_t serveur, int cote) {
  // Local to this call, which is enough because the choice is finished when the other overload
  // returns.
  shell::RequetesAffectation r = RequetesParDefaut();
  return ChoisirAdministrateurs(controle, serveur, cote, r);
}

TEcranSelec* SelectionOuverte() { return selectionOuverte; }

void AnnulerSelection() {
  // Ends the running exec as if the user had cancelled, without calling the validation. Does
  // nothing when no window is open.
  if (selectionOuverte) selectionOuverte->done(controls::mrCancel);
}

}  // namespace velcor::ecrans
