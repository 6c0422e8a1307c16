/*
 * Builds the two panels that edit how course blocks are drawn, and writes each choice to shared
 * settings at the click, so there is no validation step and nothing to roll back. The first panel
 * reads its starting state from those settings and ties each control to a small handler that
 * stores the new value. The second keeps no copy of the order: a tick or an arrow changes the
 * shared order, then the table is refilled from it, the selection put back and the arrows
 * recomputed. All widgets hang under `PanelParent` and not directly under the form, because a host
 * takes that panel away.
 */
#include "grid/ChoixAffichageCours.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "data/base/LiaisonServeur.h"
#include "grid/FicheZoom.h"
#include "grid/OrdreInformations.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"

namespace {

QString TexteChoix(const char* cle) { return velcor::platform::VersQString(Traduire(cle)); }

// The mark that course blocks carry beside their lesson number: a triangle between the bottom-right,
// top-right and bottom-left corners, in orange.
QPixmap MarqueNumeroSeance(int w, int h) {
  QPixmap p(w, h);
  p.fill(Qt::transparent);
  QPainter peintre(&p);
  const QColor orange(255, 153, 51);
  // Pen and brush share one colour, so the outline does not show as a border around the triangle.
  peintre.setPen(orange);
  peintre.setBrush(orange);
  // The last pixel is at size minus 1: for 25 by 15 the corners are (24,14), (24,0) and (0,14).
  const QPoint points[3] = {QPoint(w - 1, h - 1), QPoint(w - 1, 0), QPoint(0, h - 1)};
  peintre.drawPolygon(points, 3);
  return p;
}

// The tick of a shown information, drawn in green.
QPixmap CocheVerte() {
  QPixmap p(14, 14);
  p.fill(Qt::transparent);
  QPainter peintre(&p);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setPen(QPen(QColor(0, 150, 0), 2.5));
  peintre.drawLine(2, 7, 6, 11);
  peintre.drawLine(6, 11, 12, 3);
  return p;
}

// The up arrow has its tip at y 2 over a base at y 11, the down arrow its tip at y 12 under a base
// at y 3. Without a pen, no outline widens the shape.
QPixmap FlecheChoix(bool haut) {
  QPixmap p(14, 14);
  p.fill(Qt::transparent);
  QPainter peintre(&p);
  peintre.setPen(Qt::NoPen);
  peintre.setBrush(QColor(0, 0, 200));
  const QPoint h[3] = {QPoint(7, 2), QPoint(13, 11), QPoint(1, 11)};
  const QPoint b[3] = {QPoint(7, 12), QPoint(13, 3), QPoint(1, 3)};
  peintre.drawPolygon(haut ? h : b, 3);
  return p;
}

}  // namespace

// Each connection uses the button itself as its context and captures nothing of the form, so it
// keeps working while the panel sits in another window.
TFicheChoixAffichageCoursAffichage::TFicheChoixAffichageCoursAffichage(bool sitesActifs, bool avecJours) {
  PanelParent = new QWidget(this);
  auto* v = new QVBoxLayout(PanelParent);
  v->setContentsMargins(6, 6, 6, 5);
  LabelAfficherCouleur = new QLabel(TexteChoix("EcrChoixAffichagePlanningLabelAfficherCouleur"), PanelParent);
  RadioBtnCouleurMatiere = new QRadioButton(TexteChoix("EcrChoixAffichagePlanningCoulMatiere"), PanelParent);
  RadioBtnCouleurTypologie = new QRadioButton(TexteChoix("EcrChoixAffichagePlanningCoulTypologie"), PanelParent);
  RadioBtnCouleurSite = new QRadioButton(TexteChoix("EcrChoixAffichagePlanningCoulSite"), PanelParent);
  // The site button is hidden rather than left out, so its pointer stays valid for the check and
  // the connection below.
  RadioBtnCouleurSite->setVisible(sitesActifs);
  v->addWidget(LabelAfficherCouleur);
  v->addWidget(RadioBtnCouleurMatiere);
  v->addWidget(RadioBtnCouleurTypologie);
  v->addWidget(RadioBtnCouleurSite);
  // Stored values: 1 is the typology, 2 the site, and any other value falls back to the subject.
  const uint8_t couleur = LireCouleurCours(sitesActifs);
  (couleur == 1 ? RadioBtnCouleurTypologie : couleur == 2 ? RadioBtnCouleurSite : RadioBtnCouleurMatiere)->setChecked(true);
  // `clicked` comes from the user and not from `setChecked`, so showing the current choice does
  // not write it back.
  auto relier = [](QRadioButton* b, uint8_t valeur) {
    QObject::connect(b, &QRadioButton::clicked, b, [valeur] { FixerCouleurCours(valeur); });
  };
  relier(RadioBtnCouleurMatiere, 0);
  relier(RadioBtnCouleurTypologie, 1);
  relier(RadioBtnCouleurSite, 2);

  // The separate parent matters: Qt makes radio buttons exclusive among siblings, so with
  // `PanelParent` as their parent the orientation buttons would uncheck the colour choice.
  PanelJours = new QWidget(PanelParent);
  auto* j = new QVBoxLayout(PanelJours);
  j->setContentsMargins(0, 5, 0, 0);
  LabelAfficherJours = new QLabel(TexteChoix("EcrChoixAffichagePlanningLabelAfficherJours"), PanelJours);
  RadioBtnJoursHorizontaux = new QRadioButton(TexteChoix("EcrChoixAffichagePlanningJoursHorizontaux"), PanelJours);
  RadioBtnJoursVerticaux = new QRadioButton(TexteChoix("EcrChoixAffichagePlanningJoursVerticaux"), PanelJours);
  j->addWidget(LabelAfficherJours);
  j->addWidget(RadioBtnJoursHorizontaux);
  j->addWidget(RadioBtnJoursVerticaux);
  (JoursVerticaux ? RadioBtnJoursVerticaux : RadioBtnJoursHorizontaux)->setChecked(true);
  // These handlers only store the orientation and redraw nothing; a display that depends on it has
  // to read `JoursVerticaux` again.
  QObject::connect(RadioBtnJoursHorizontaux, &QRadioButton::clicked, RadioBtnJoursHorizontaux, [] { JoursVerticaux = false; });
  QObject::connect(RadioBtnJoursVerticaux, &QRadioButton::clicked, RadioBtnJoursVerticaux, [] { JoursVerticaux = true; });
  v->addWidget(PanelJours);
  // Outside the weekly planning the days group is hidden and the panel closes up.
  PanelJours->setVisible(avecJours);

  PanelNumeroOrdreSession = new QWidget(PanelParent);
  auto* n = new QHBoxLayout(PanelNumeroOrdreSession);
  n->setContentsMargins(0, 5, 0, 0);
  CheckBoxNumeroOrdreSession = new QCheckBox(TexteChoix("EcrParametrePreferenceDonneesApportNumOrdreSession"), PanelNumeroOrdreSession);
  CheckBoxNumeroOrdreSession->setChecked(NumeroOrdreSeance());
  ImageNumeroOrdreSession = new QLabel(PanelNumeroOrdreSession);
  ImageNumeroOrdreSession->setPixmap(MarqueNumeroSeance(25, 15));
  n->addWidget(CheckBoxNumeroOrdreSession);
  n->addWidget(ImageNumeroOrdreSession);
  n->addStretch();
  // `toggled` also fires on changes made by code. The box is therefore set before this connection,
  // and the handler stops when the value is already the stored one; otherwise merely showing the
  // panel could mark the database as modified.
  QObject::connect(CheckBoxNumeroOrdreSession, &QCheckBox::toggled, CheckBoxNumeroOrdreSession, [](bool coche) {
    if (coche == NumeroOrdreSeance()) return;
    FixerNumeroOrdreSeance(coche);
    MarquerBaseModifiee();
    ServicesZoom.RafraichirListeCours();
  });
  v->addWidget(PanelNumeroOrdreSession);
  // The form has no layout of its own, so it is sized by hand once the panel is complete. The host
  // later takes the panel's size as it stands here.
  PanelParent->adjustSize();
  resize(PanelParent->size());
}

TFicheChoixAffichageCoursOrdre::TFicheChoixAffichageCoursOrdre(bool sitesActifs, uint8_t genreRessource)
    : sitesActifs_(sitesActifs) {
  setWindowTitle(TexteChoix("EcrChoixAffichagePlanningTitreFenetre"));
  PanelParent = new QWidget(this);
  auto* v = new QVBoxLayout(PanelParent);
  v->setContentsMargins(6, 6, 6, 6);
  Label1 = new QLabel(TexteChoix("EcrChoixAffichagePlanningTitreLabel1"), PanelParent);
  v->addWidget(Label1);
  ComboChoixRessource = new QComboBox(PanelParent);
  // The order of these entries is tied to `kGenres` in `GenreChoisi` and to the index computed
  // below; change the three together.
  for (const char* cle : {"SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2", "SupConstSalles1"})
    ComboChoixRessource->addItem(TexteChoix(cle));
  // Kind 5 gives index 3, and an unlisted kind such as 3 gives index 0. This is done before
  // `currentIndexChanged` is connected, because its handler fills `ListGenres`, which does not
  // exist yet.
  ComboChoixRessource->setCurrentIndex(genreRessource == 1 ? 1 : genreRessource == 2 ? 2 : genreRessource == 5 ? 3 : 0);
  v->addWidget(ComboChoixRessource);
  Label2 = new QLabel(TexteChoix("EcrChoixAffichagePlanningTitreLabel2"), PanelParent);
  v->addWidget(Label2);
  auto* h = new QHBoxLayout();
  ListGenres = new QTableWidget(PanelParent);
  ListGenres->setColumnCount(2);
  ListGenres->setColumnWidth(0, 25);
  ListGenres->setColumnWidth(1, 125);
  ListGenres->horizontalHeader()->setStretchLastSection(false);
  ListGenres->verticalHeader()->hide();
  ListGenres->verticalHeader()->setDefaultSectionSize(18);
  ListGenres->setWordWrap(false);
  ListGenres->setTextElideMode(Qt::ElideRight);
  ListGenres->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListGenres->setSelectionMode(QAbstractItemView::SingleSelection);
  ListGenres->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // No scroll bars are needed, as `ActualiserListeGenre` fixes the table's size to its content.
  ListGenres->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListGenres->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* titre0 = new QTableWidgetItem(QStringLiteral(" "));
  auto* titre1 = new QTableWidgetItem(TexteChoix("EcrChoixAffichagePlanningGenres"));
  QFont gras = titre1->font();
  gras.setBold(true);
  titre1->setFont(gras);
  ListGenres->setHorizontalHeaderItem(0, titre0);
  ListGenres->setHorizontalHeaderItem(1, titre1);
  h->addWidget(ListGenres);
  auto* boutons = new QVBoxLayout();
  BtnUp = new QToolButton(PanelParent);
  BtnUp->setIcon(QIcon(FlecheChoix(true)));
  BtnDown = new QToolButton(PanelParent);
  BtnDown->setIcon(QIcon(FlecheChoix(false)));
  boutons->addWidget(BtnUp);
  boutons->addWidget(BtnDown);
  boutons->addStretch();
  h->addLayout(boutons);
  v->addLayout(h);
  QObject::connect(BtnUp, &QToolButton::clicked, this, [this] { BtnUpClick(); });
  QObject::connect(BtnDown, &QToolButton::clicked, this, [this] { BtnDownClick(); });
  QObject::connect(ComboChoixRessource, &QComboBox::currentIndexChanged, this, [this](int) {
    // Another kind: its rows, none selected.
    ActualiserListeGenre();
    // Qt keeps the current cell apart from the selection, so both are reset; a row number of the
    // former kind means nothing in the new one.
    ListGenres->setCurrentCell(-1, -1);
    ListGenres->clearSelection();
    MiseAJourBoutons();
  });
  QObject::connect(ListGenres, &QTableWidget::itemSelectionChanged, this, [this] { MiseAJourBoutons(); });
  // The table counts rows from 0 and the order functions from 1. The mouse press has already
  // selected the row when this signal comes.
  QObject::connect(ListGenres, &QTableWidget::cellClicked, this, [this](int ligne, int colonne) {
    if (colonne == 0) BasculerLigne(ligne + 1);
  });
  ActualiserListeGenre();
  MiseAJourBoutons();
  PanelParent->adjustSize();
  resize(PanelParent->size());
}

// Turns the combo's index into a kind, so index 3 gives 5. An index outside the table, such as -1
// for no item, gives 0.
uint8_t TFicheChoixAffichageCoursOrdre::GenreChoisi() const {
  static constexpr uint8_t kGenres[4] = {0, 1, 2, 5};
  const int i = ComboChoixRessource->currentIndex();
  return kGenres[i >= 0 && i < 4 ? i : 0];
}

int32_t TFicheChoixAffichageCoursOrdre::LigneSelectionnee() const {
  const auto lignes = ListGenres->selectionModel()->selectedRows();
  return lignes.size() == 1 ? lignes.front().row() + 1 : 0;
}

// Takes a row counted from 1; 0 or less clears the selection.
void TFicheChoixAffichageCoursOrdre::SelectionnerLigne(int32_t ligne) {
  if (ligne < 1) ListGenres->clearSelection();
  else ListGenres->selectRow(ligne - 1);
  // Selecting a row that is already selected emits no signal, for instance after a tick was
  // toggled, so the arrows are refreshed explicitly.
  MiseAJourBoutons();
}

void TFicheChoixAffichageCoursOrdre::ActualiserListeGenre() {
  const uint8_t genre = GenreChoisi();
  const auto entrees = EntreesDuGenre(genre, sitesActifs_);
  // Built at the first call and then reused. A pixmap needs the running application, which a
  // global initialised at start-up would not have.
  static const QPixmap coche = CocheVerte();
  ListGenres->setRowCount(static_cast<int>(entrees.size()));
  for (int r = 0; r < static_cast<int>(entrees.size()); ++r) {
    const auto& e = entrees[static_cast<size_t>(r)];
    auto* tick = new QTableWidgetItem();
    if (e.Affichee) tick->setData(Qt::DecorationRole, coche);
    auto* nom = new QTableWidgetItem(velcor::platform::VersQString(Traduire(CleInformation(e.Information, genre))));
    nom->setForeground(e.Affichee ? QColor(Qt::black) : QColor(Qt::gray));
    if (r == 0 && PremiereLigneFixe(genre)) {
      // The fixed first line.
      QFont f = nom->font();
      f.setItalic(true);
      f.setUnderline(true);
      nom->setFont(f);
    }
    // The table owns its items and deletes the one it replaces, so refilling does not pile them
    // up, and an old tick goes with its item.
    ListGenres->setItem(r, 0, tick);
    ListGenres->setItem(r, 1, nom);
  }
  // As high as its rows, as wide as its two columns.
  const int hauteur = ListGenres->horizontalHeader()->height() + ListGenres->rowHeight(0) * ListGenres->rowCount() + 4;
  // The widths repeat those set in the constructor. With six rows of 18 pixels the height is the
  // header plus 108 plus 4.
  ListGenres->setFixedSize(25 + 125 + 4, hauteur);
}

void TFicheChoixAffichageCoursOrdre::MiseAJourBoutons() {
  const int32_t ligne = LigneSelectionnee();
  const uint8_t genre = GenreChoisi();
  // A fixed first line can move neither way. Without a selected row, `ligne` is 0 and both arrows
  // are disabled before the order functions are asked.
  const bool fixe = ligne == 1 && PremiereLigneFixe(genre);
  BtnUp->setEnabled(ligne > 0 && !fixe && PeutMonter(genre, ligne, sitesActifs_));
  BtnDown->setEnabled(ligne > 0 && !fixe && PeutDescendre(genre, ligne, sitesActifs_));
}

void TFicheChoixAffichageCoursOrdre::BtnUpClick() {
  const int32_t ligne = LigneSelectionnee();
  // A refused move leaves the table and its selection untouched. After an accepted one the
  // selection follows the information: from row 3 it goes to row 2.
  if (!MonterInformation(GenreChoisi(), ligne, sitesActifs_)) return;
  ActualiserListeGenre();
  SelectionnerLigne(ligne - 1);
}

void TFicheChoixAffichageCoursOrdre::BtnDownClick() {
  const int32_t ligne = LigneSelectionnee();
  // Same sequence as for moving up, with the selection going from row 2 to row 3, for example.
  if (!DescendreInformation(GenreChoisi(), ligne, sitesActifs_)) return;
  ActualiserListeGenre();
  SelectionnerLigne(ligne + 1);
}

void TFicheChoixAffichageCoursOrdre::BasculerLigne(int32_t ligne) {
  BasculerInformationAffichee(GenreChoisi(), ligne, sitesActifs_);
  // The selection is restored by row number, whichever row was toggled; 0, for no selection, makes
  // `SelectionnerLigne` clear it.
  const int32_t garde = LigneSelectionnee();
  ActualiserListeGenre();
  SelectionnerLigne(garde);
}
