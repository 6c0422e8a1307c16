/*
 * Shows the recorded pages of a report on screen, with zoom, page navigation and thumbnails, then
 * prints or publishes the report. The caller gives the report and sets `Cible` before `exec`,
 * because the show event reads both to choose texts, size and visible buttons. Buttons, keys,
 * edits and thumbnails change `Zoom` or `PageCourante` and end in `AfficherPage`, which redraws
 * the page and brings the controls back in step. Pages count from 1, thumbnail rows from 0. The
 * report is borrowed by pointer and must outlive the dialog; `Termine` tells the caller whether
 * the output ran to its end.
 */
#include "reports/timetable/FicheImpressionApercuLib.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

#include "controls/ExceptionApplication.h"
#include "controls/FicheImpressionPatienter.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "foundation/Chaine.h"
#include "foundation/Registre.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Fenetres.h"
#include "platform/ui/ServicesFenetresQt.h"
#include "platform/ui/Systeme.h"
#include "reports/lists/BandesRapport.h"
#include "reports/timetable/FicheImpressionApercuUtilLib.h"

namespace velcor::rapports {

using controls::TexteCle;
using platform::DepuisQString;
using platform::VersQString;

namespace {

constexpr int kLargeurMiniature = 180;

// Dots per inch, read at each call; the two axes are kept apart throughout because they may
// differ.
int ResolutionEcranX() { return platform::MetriqueSysteme(platform::Metrique::ResolutionEcranX); }
int ResolutionEcranY() { return platform::MetriqueSysteme(platform::Metrique::ResolutionEcranY); }

// Screen pixels of millimetres, and back.
int PixelsEcran(double millimetres, int resolution) { return static_cast<int>(std::floor(millimetres / 25.4 * resolution)); }
double MillimetresEcran(int pixels, int resolution) { return pixels * 25.4 / resolution; }

// The bounds 20 and 240 fit in the `uint8_t` that holds the zoom. The parameter is wide so that
// clamping comes before the cast: 300 becomes 240, where a bare cast would give 44.
uint8_t Borner(long long z) { return static_cast<uint8_t>(z < 20 ? 20 : z > 240 ? 240 : z); }

// Rounded to the nearest, halves to the even neighbour.
int ArrondiPair(double v) { return static_cast<int>(std::nearbyint(v)); }

// The image must be loaded before the size is frozen, since `size()` is read from the button as it
// stands after loading. `parent` owns the button.
TKvFlatBoutonImage* BoutonOutil(QWidget* parent, QBoxLayout* rangee, const char* nom, const char* image) {
  auto* b = new TKvFlatBoutonImage(parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->ChargerImage(image);
  // Its strip gives its size; the layout keeps it.
  b->setFixedSize(b->size());
  rangee->addWidget(b);
  return b;
}

}  // namespace

// The thumbnails: each row a page scaled into its cell, with its number at the top-left corner.
class DelegueMiniatures : public QStyledItemDelegate {
 public:
  // The dialog is also the QObject parent: a view does not own its delegate, so this is what frees
  // it.
  explicit DelegueMiniatures(TFicheApercuImpression* fiche) : QStyledItemDelegate(fiche), fiche_(fiche) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // No table items are created; a thumbnail is found from its row number alone.
    fiche_->DessinerMiniature(*p, option.rect, index.row());
  }

 private:
  TFicheApercuImpression* fiche_;
};

// Builds the widgets and wires them, but leaves captions and tooltips to `AppliquerTextes`, since
// `Cible` is not known yet. The wiring comes last because the handlers and the event filter use
// the controls.
TFicheApercuImpression::TFicheApercuImpression(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheApercuImpression"));
  // The escape `\xA7` ends at the `u` only because that is not a hexadecimal digit; a letter from
  // a to f there would be read as part of it.
  setWindowTitle(QString::fromUtf8("Aper\xC3\xA7u avant impression"));
  // `setWindowFlags` replaces the whole set, so `Qt::Dialog` has to be repeated along with the
  // maximize and close buttons.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);

  PaletteOutil = new controls::TOrzPanel(this);
  PaletteOutil->setFixedHeight(30);
  auto* outils = new QHBoxLayout(PaletteOutil);
  outils->setContentsMargins(4, 4, 4, 4);
  BoutonZoomAjuste = BoutonOutil(PaletteOutil, outils, "BoutonZoomAjuste", "ImpAjuster");
  BoutonZoom100 = BoutonOutil(PaletteOutil, outils, "BoutonZoom100", "Imp100%");
  BoutonZoomLargeur = BoutonOutil(PaletteOutil, outils, "BoutonZoomLargeur", "ImpZoomLargeur");
  // One shared group for the three zoom modes; `ZoomSelonMode` later asks which of them is
  // pressed. The plus and minus buttons stay outside it.
  for (TKvFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) b->SetGroupIndex(1);
  BoutonZoomMoins = BoutonOutil(PaletteOutil, outils, "BoutonZoomMoins", "ImpZoom-");
  EditZoom = new QLineEdit(PaletteOutil);
  EditZoom->setObjectName(QStringLiteral("EditZoom"));
  EditZoom->setFixedWidth(50);
  outils->addWidget(EditZoom);
  BoutonZoomPlus = BoutonOutil(PaletteOutil, outils, "BoutonZoomPlus", "ImpZoom+");
  outils->addSpacing(12);
  BoutonPremierePage = BoutonOutil(PaletteOutil, outils, "BoutonPremierePage", "ImpPagePremiere");
  BoutonPagePrec = BoutonOutil(PaletteOutil, outils, "BoutonPagePrec", "ImpPagePrecedente");
  EditPage = new QLineEdit(PaletteOutil);
  EditPage->setObjectName(QStringLiteral("EditPage"));
  EditPage->setFixedWidth(80);
  outils->addWidget(EditPage);
  BoutonPageSuiv = BoutonOutil(PaletteOutil, outils, "BoutonPageSuiv", "ImpPageSuivante");
  BoutonDernierePage = BoutonOutil(PaletteOutil, outils, "BoutonDernierePage", "ImpPageDerniere");
  outils->addStretch(1);
  colonne->addWidget(PaletteOutil);

  auto* milieu = new QHBoxLayout();
  milieu->setSpacing(0);
  PanelImagesMiniatures = new controls::TOrzPanel(this);
  // The extra 24 pixels leave room beside the column for the vertical scroll bar, which is
  // permanently shown.
  PanelImagesMiniatures->setFixedWidth(kLargeurMiniature + 24);
  auto* gauche = new QVBoxLayout(PanelImagesMiniatures);
  gauche->setContentsMargins(0, 0, 0, 0);
  gauche->setSpacing(0);
  ImagesMiniatures = new QTableWidget(PanelImagesMiniatures);
  ImagesMiniatures->setObjectName(QStringLiteral("ImagesMiniatures"));
  ImagesMiniatures->setColumnCount(1);
  ImagesMiniatures->horizontalHeader()->hide();
  ImagesMiniatures->verticalHeader()->hide();
  ImagesMiniatures->setColumnWidth(0, kLargeurMiniature);
  // A provisional height; `AfficherPage(true)` replaces it with one that follows the page's
  // proportions.
  ImagesMiniatures->verticalHeader()->setDefaultSectionSize(kLargeurMiniature);
  ImagesMiniatures->setSelectionBehavior(QAbstractItemView::SelectRows);
  ImagesMiniatures->setSelectionMode(QAbstractItemView::SingleSelection);
  ImagesMiniatures->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ImagesMiniatures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ImagesMiniatures->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ImagesMiniatures->setItemDelegate(new DelegueMiniatures(this));
  gauche->addWidget(ImagesMiniatures, 1);
  StatusBar1 = new QStatusBar(PanelImagesMiniatures);
  StatusBar1->setSizeGripEnabled(false);
  StatusPanneau0 = new QLabel(StatusBar1);
  StatusPanneau0->setMinimumWidth(50);
  StatusPanneau1 = new QLabel(StatusBar1);
  StatusBar1->addWidget(StatusPanneau0);
  StatusBar1->addWidget(StatusPanneau1, 1);
  gauche->addWidget(StatusBar1);
  milieu->addWidget(PanelImagesMiniatures);

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  // The label keeps the size `AfficherPage` gives it, so a page larger than the view brings scroll
  // bars instead of being squeezed.
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  Image1 = new QLabel();
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setCursor(Qt::SizeAllCursor);
  ScrollBox1->setWidget(Image1);
  milieu->addWidget(ScrollBox1, 1);
  colonne->addLayout(milieu, 1);

  PaletteBouton = new controls::TOrzPanel(this);
  PaletteBouton->setFixedHeight(41);
  auto* bas = new QHBoxLayout(PaletteBouton);
  bas->setContentsMargins(8, 8, 8, 8);
  PanelBoutonFermer = new controls::TOrzPanel(PaletteBouton);
  PanelBoutonFermer->SetBevelOuter(platform::bvNone);
  auto* f = new QHBoxLayout(PanelBoutonFermer);
  f->setContentsMargins(0, 0, 0, 0);
  BoutonFermer = controls::CreerBoutonDialogue(PanelBoutonFermer, "BoutonFermer", std::string(), controls::mrCancel);
  f->addWidget(BoutonFermer);
  bas->addWidget(PanelBoutonFermer);
  bas->addStretch(1);
  PanelPublier = new controls::TOrzPanel(PaletteBouton);
  PanelPublier->SetBevelOuter(platform::bvNone);
  auto* pp = new QHBoxLayout(PanelPublier);
  pp->setContentsMargins(0, 0, 0, 0);
  // Publish and Print are created with 0 where Close gets `mrCancel`: they close the dialog
  // through `BoutonImprimerClick`, once the output has ended.
  BoutonPublier = controls::CreerBoutonDialogue(PanelPublier, "BoutonPublier", std::string(), 0);
  pp->addWidget(BoutonPublier);
  bas->addWidget(PanelPublier);
  PanelImprimer = new controls::TOrzPanel(PaletteBouton);
  PanelImprimer->SetBevelOuter(platform::bvNone);
  auto* pi = new QHBoxLayout(PanelImprimer);
  pi->setContentsMargins(0, 0, 0, 0);
  BoutonImprimer = controls::CreerBoutonDialogue(PanelImprimer, "BoutonImprimer", std::string(), 0);
  pi->addWidget(BoutonImprimer);
  BoutonOutilImpression = new TKvFlatBoutonImage(PanelImprimer);
  BoutonOutilImpression->setObjectName(QStringLiteral("BoutonOutilImpression"));
  BoutonOutilImpression->ChargerImage("ImpParametres");
  BoutonOutilImpression->setFixedSize(BoutonOutilImpression->size());
  pi->addWidget(BoutonOutilImpression);
  bas->addWidget(PanelImprimer);
  colonne->addWidget(PaletteBouton);

  // Adapts a method without arguments to `OnClick`, which passes the button. The lambda copies the
  // method pointer, so it stays valid after the constructor returns.
  auto clic = [this](void (TFicheApercuImpression::*action)()) {
    return [this, action](TKvFlatBoutonImage*) { (this->*action)(); };
  };
  BoutonZoomAjuste->OnClick = clic(&TFicheApercuImpression::BoutonZoomAjusteClick);
  BoutonZoom100->OnClick = clic(&TFicheApercuImpression::BoutonZoom100Click);
  BoutonZoomLargeur->OnClick = clic(&TFicheApercuImpression::BoutonZoomLargeurClick);
  BoutonZoomMoins->OnClick = clic(&TFicheApercuImpression::BoutonZoomMoinsClick);
  BoutonZoomPlus->OnClick = clic(&TFicheApercuImpression::BoutonZoomPlusClick);
  BoutonPremierePage->OnClick = clic(&TFicheApercuImpression::BoutonPremierePageClick);
  BoutonPagePrec->OnClick = clic(&TFicheApercuImpression::BoutonPagePrecClick);
  BoutonPageSuiv->OnClick = clic(&TFicheApercuImpression::BoutonPageSuivClick);
  BoutonDernierePage->OnClick = clic(&TFicheApercuImpression::BoutonDernierePageClick);
  BoutonOutilImpression->OnClick = clic(&TFicheApercuImpression::BoutonOutilImpressionClick);
  // Exceptions are stopped here and handed to the application's handler, since they must not
  // travel up through Qt's event loop. `BoutonImprimerClick` rethrows the errors it does not
  // handle, and this is where they arrive.
  auto imprimer = [this](controls::TOrzSpeedButton*) {
    try {
      BoutonImprimerClick();
    } catch (...) {
      controls::TraiterExceptionApplication(std::current_exception());
    }
  };
  // Both buttons share one handler: `Cible` decides between printing and publishing, and
  // `showEvent` shows only the matching panel.
  BoutonImprimer->OnClick = imprimer;
  BoutonPublier->OnClick = imprimer;
  BoutonFermer->OnClick = [this](controls::TOrzSpeedButton*) { done(controls::mrCancel); };
  connect(EditZoom, &QLineEdit::editingFinished, this, [this] { EditZoomExit(); });
  connect(EditPage, &QLineEdit::editingFinished, this, [this] { EditPageExit(); });
  connect(ImagesMiniatures, &QTableWidget::currentCellChanged, this, [this](int ligne, int, int, int) {
    // `selectionInterne_` is set while `AfficherPage` itself moves the selection; without this
    // test, that move would display the page a second time. A negative row means that no cell is
    // current.
    if (selectionInterne_ || ligne < 0) return;
    PageCourante = ligne + 1;
    // `false` because the table already has the right row selected; only the page and the row
    // highlights need redrawing.
    AfficherPage(false);
  });
  ImagesMiniatures->viewport()->installEventFilter(this);
  ScrollBox1->viewport()->installEventFilter(this);
  Image1->installEventFilter(this);
  // Sends the key presses of every child through `eventFilter`. It must follow the creation of the
  // controls, as `findChildren` returns only those that exist. The objects filtered just above are
  // not called twice: Qt moves a filter installed again instead of adding it.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  resize(839, 700);
}

TFicheApercuImpression::~TFicheApercuImpression() = default;

// A null or empty report is refused and the previous one, if any, stays. The last page to print
// starts at the page count, so printing without opening the options dialog runs to the end of the
// report.
void TFicheApercuImpression::DefinirRapport(TRapport* rapport) {
  if (rapport == nullptr || rapport->NombrePages() <= 0) return;
  rapport_ = rapport;
  DernierePageAImprimer = rapport->NombrePages();
}

// Gives portrait and landscape previews separate saved placements. Without a report the answer is
// portrait. Restoring and saving both call it, so they use the same key.
std::string TFicheApercuImpression::SuffixeOrientation() const {
  return rapport_ && rapport_->Options().Orientation == poLandscape ? "poLandscape" : "poPortrait";
}

void TFicheApercuImpression::AppliquerTextes() {
  // For any other target the title set in the constructor remains.
  if (Cible == kCibleImpression) setWindowTitle(VersQString(TexteCle("FicheImpressionApercuLibImpressionTitreFiche")));
  if (Cible == kCiblePublication) setWindowTitle(VersQString(TexteCle("FicheImpressionApercuLibPublicationTitreFiche")));
  BoutonImprimer->SetCaption(TexteCle("FicheImpressionApercuLibImprimer"));
  BoutonImprimer->setToolTip(VersQString(TexteCle("FicheImpressionApercuLibBoutonImprimer")));
  BoutonPublier->SetCaption(TexteCle("FicheImpressionApercuLibPublier"));
  BoutonFermer->SetCaption(TexteCle("FicheImpressionApercuLibFermer"));
  const std::pair<TKvFlatBoutonImage*, const char*> bulles[] = {
      {BoutonZoomPlus, "FicheImpressionApercuLibBoutonZoomPlus"},
      {BoutonZoomMoins, "FicheImpressionApercuLibBoutonZoomMoins"},
      {BoutonZoomAjuste, "FicheImpressionApercuLibBoutonZoomAjuste"},
      {BoutonZoomLargeur, "FicheImpressionApercuLibBoutonZoomLargeur"},
      {BoutonZoom100, "FicheImpressionApercuLibBoutonZoom100"},
      {BoutonPremierePage, "FicheImpressionApercuLibBoutonPremierePage"},
      {BoutonPagePrec, "FicheImpressionApercuLibBoutonPagePrec"},
      {BoutonPageSuiv, "FicheImpressionApercuLibBoutonPageSuiv"},
      {BoutonDernierePage, "FicheImpressionApercuLibBoutonDernierePage"}};
  for (const auto& [bouton, cle] : bulles) bouton->setToolTip(VersQString(TexteCle(cle)));
}

// Order matters: the default size is set first so that a stored placement can replace it, and the
// zoom is computed after the base class has handled the event, because it depends on the view's
// size.
void TFicheApercuImpression::showEvent(QShowEvent* e) {
  AppliquerTextes();
  const bool paysage = rapport_ && rapport_->Options().Orientation == poLandscape;
  if (const QWidget* principale = platform::FenetrePrincipale()) {
    // Takes a share of the main window up to a ceiling. In landscape, a main window 1400 wide
    // gives 1190, cut to 1098; one 1000 wide gives 850. Without a main window the constructor's
    // size stays.
    const double k = paysage ? 0.85 : 0.95;
    resize(std::min(static_cast<int>(std::floor(principale->width() * k)), paysage ? 1098 : 839),
           std::min(static_cast<int>(std::floor(principale->height() * k)), paysage ? 739 : 889));
  }
  RestaurerPlacementFenetre(platform::EnFenetre(this), 6, {"Print"}, SuffixeOrientation());
  PanelImprimer->setVisible(Cible == kCibleImpression);
  PanelPublier->setVisible(Cible == kCiblePublication);
  controls::TFicheModale::showEvent(e);
  BoutonFermer->setFocus();
  if (rapport_) {
    // Opens in whole-page mode. The button is pressed by code, not clicked, so the zoom is worked
    // out here too; `true` then fills the thumbnail table for the first time.
    BoutonZoomAjuste->DefinirEnfonce(true);
    Zoom = ZoomPageEntiere();
    AfficherPage(true);
  }
}

void TFicheApercuImpression::SauverPlacement() {
  // Closing a dialog by its window button normally passes through both `closeEvent` and `done`, so
  // the flag keeps the first save and skips the second.
  if (placementSauve_) return;
  placementSauve_ = true;
  SauverPlacementFenetre(platform::EnFenetre(this), {"Print"}, SuffixeOrientation());
}

void TFicheApercuImpression::closeEvent(QCloseEvent* e) {
  SauverPlacement();
  controls::TFicheModale::closeEvent(e);
}

void TFicheApercuImpression::done(int resultat) {
  // Saved before the base class ends the dialog, while the window still has the placement the user
  // gave it.
  SauverPlacement();
  controls::TFicheModale::done(resultat);
}

// Applies the pressed mode again after a resize. Resizes that arrive before the dialog is visible
// are ignored, as `showEvent` does the first computation. With no mode pressed, the zoom is kept
// and the page simply redrawn.
void TFicheApercuImpression::ZoomSelonMode() {
  if (!rapport_ || !isVisible()) return;
  if (BoutonZoomAjuste->EstEnfonce())
    Zoom = ZoomPageEntiere();
  else if (BoutonZoom100->EstEnfonce())
    Zoom = 100;
  else if (BoutonZoomLargeur->EstEnfonce())
    Zoom = ZoomLargeurPage();
  AfficherPage(false);
}

// Converts the report's left margin from printer dots to screen pixels: 100 dots at 600 dpi become
// 16 pixels at 96 dpi. A missing report or a resolution of zero gives 0, which also avoids the
// division by zero.
int32_t TFicheApercuImpression::MargeEcranX() const {
  if (!rapport_) return 0;
  const int dpi = rapport_->Imprimante().Geometrie().ResolutionX;
  return dpi > 0 ? static_cast<int32_t>(std::floor(rapport_->MargesImprimante.Gauche() * ResolutionEcranX() / dpi)) : 0;
}

int32_t TFicheApercuImpression::MargeEcranY() const {
  if (!rapport_) return 0;
  const int dpi = rapport_->Imprimante().Geometrie().ResolutionY;
  return dpi > 0 ? static_cast<int32_t>(std::floor(rapport_->MargesImprimante.Haut() * ResolutionEcranY() / dpi)) : 0;
}

// The largest zoom at which the page and its margins fit both ways. Without a page the current
// zoom is returned, so callers can assign the result untested.
uint8_t TFicheApercuImpression::ZoomPageEntiere() {
  platform::PageEnregistree* page = rapport_ ? rapport_->PageMetafile(PageCourante) : nullptr;
  if (!page) return Zoom;
  const QSize vue = ScrollBox1->viewport()->size();
  const double largeur = MillimetresEcran(vue.width() - 2 * MargeEcranX() - 1, ResolutionEcranX());
  const double hauteur = MillimetresEcran(vue.height() - 2 * MargeEcranY() - 1, ResolutionEcranY());
  // Millimetres times 100 over hundredths of a millimetre give a ratio, and the smaller one is the
  // tighter side.
  const double r = std::min(hauteur * 100 / page->HauteurCentiemesMm(), largeur * 100 / page->LargeurCentiemesMm());
  // Rounding down and taking one point off keeps the page just inside the view. An 800 pixel wide
  // view at 96 dpi without margins holds 211.4 mm; for a 210 mm page that is 100.67%, so 99.
  return Borner(static_cast<long long>(std::floor(r * 100)) - 1);
}

// Same computation on the width alone; the height may exceed the view and scroll.
uint8_t TFicheApercuImpression::ZoomLargeurPage() {
  platform::PageEnregistree* page = rapport_ ? rapport_->PageMetafile(PageCourante) : nullptr;
  if (!page) return Zoom;
  const double largeur = MillimetresEcran(ScrollBox1->viewport()->width() - 2 * MargeEcranX() - 1, ResolutionEcranX());
  return Borner(static_cast<long long>(std::floor(largeur * 100 / page->LargeurCentiemesMm() * 100)) - 1);
}

// The single place where the page is drawn and the controls are refreshed. `miniatures` also
// resizes the table and moves its selection, which is needed when the page was not chosen from the
// table. If the page cannot be had, everything stays as it was.
void TFicheApercuImpression::AfficherPage(bool miniatures) {
  platform::PageEnregistree* page = rapport_ ? rapport_->PageMetafile(PageCourante) : nullptr;
  if (!page) return;
  const int32_t nombre = rapport_->NombrePages();
  const int mx = MargeEcranX(), my = MargeEcranY();
  // Dividing by 10000 covers both the hundredths of a millimetre and the percentage: a width of
  // 21000 at zoom 100 is 210 mm, or 793 pixels at 96 dpi.
  const int w = PixelsEcran(page->LargeurCentiemesMm() / 10000.0 * Zoom, ResolutionEcranX());
  const int h = PixelsEcran(page->HauteurCentiemesMm() / 10000.0 * Zoom, ResolutionEcranY());
  ZonePage = platform::Rect(mx, my, w + mx, h + my);
  QImage image(w + 2 * mx + 1, h + 2 * my + 1, QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Window));
  {
    QPainter p(&image);
    p.fillRect(QRect(0, 0, w + 2 * mx, h + 2 * my), platform::VersQColor(platform::clWindow));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    page->DessinerEtire(p, ZonePage);
  }
  // The inner block above has ended the painter by now; the image must not be converted while it
  // is still being painted on.
  Image1->setPixmap(QPixmap::fromImage(image));
  Image1->resize(image.size());

  if (miniatures) {
    // Changing the row count and the current cell can emit `currentCellChanged`, whose handler
    // would call back into this method.
    selectionInterne_ = true;
    ImagesMiniatures->setRowCount(nombre);
    const int largeurColonne = ImagesMiniatures->columnWidth(0);
    // One height serves all the rows, taken from the current page. For a 180 pixel column and a
    // 210 by 297 mm page it is 160 / 21000 × 29700, rounded to 226.
    ImagesMiniatures->verticalHeader()->setDefaultSectionSize(
        std::max(1, ArrondiPair(static_cast<double>(largeurColonne - 20) / page->LargeurCentiemesMm() *
                                page->HauteurCentiemesMm())));
    ImagesMiniatures->setCurrentCell(PageCourante - 1, 0);
    selectionInterne_ = false;
  }
  // Needed even when the table is unchanged, because the number of the current page is drawn in
  // another colour.
  ImagesMiniatures->viewport()->update();
  BoutonPageSuiv->setEnabled(PageCourante < nombre);
  BoutonDernierePage->setEnabled(PageCourante < nombre);
  BoutonPagePrec->setEnabled(PageCourante > 1);
  BoutonPremierePage->setEnabled(PageCourante > 1);
  const std::string libelle = TexteCle("FicheImpressionApercuLibPage");
  EditZoom->setText(QString::number(Zoom) + QStringLiteral("%"));
  EditPage->setText(VersQString(libelle + " " + std::to_string(PageCourante)));
  StatusPanneau0->setText(QString::number(Zoom) + QStringLiteral("%"));
  StatusPanneau1->setText(VersQString(libelle + " " + std::to_string(PageCourante) + " " +
                                      TexteCle("FicheImpressionApercuLibSur") + " " + std::to_string(nombre)));
  BoutonZoomPlus->DefinirEnfonce(false);
  BoutonZoomMoins->DefinirEnfonce(false);
  // These limits match a step of 20 within 20 to 240; a zoom between 221 and 239 can still reach
  // 240 by the Up key.
  BoutonZoomPlus->setEnabled(Zoom <= 220);
  BoutonZoomMoins->setEnabled(Zoom >= 40);
}

// Called by the delegate for each visible row. The number is drawn even if the page cannot be had,
// and after the page so that it stays on top.
void TFicheApercuImpression::DessinerMiniature(QPainter& p, const QRect& cellule, int ligne) {
  platform::PageEnregistree* page = rapport_ ? rapport_->PageMetafile(ligne + 1) : nullptr;
  p.fillRect(cellule, palette().color(QPalette::Base));
  if (page) {
    const int l = cellule.width() - 20;
    // In a 180 by 226 cell `l` is 160, so the margin is 10 and the page 140 wide by 198 high. A
    // landscape cell 113 high takes 15, giving 130 by 92.
    const int marge = l < cellule.height() ? 10 : 15;
    QRect r = cellule.adjusted(marge, marge, -marge, -marge);
    r.setRight(r.right() - 20);
    const int largeur = r.width();
    r.setHeight(l > 0 ? ArrondiPair(static_cast<double>(largeur) / l * cellule.height()) : r.height());
    p.fillRect(r, Qt::white);
    // The painter goes on to serve the number and the other rows, so changes made while drawing
    // the page are undone.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    page->DessinerEtire(p, platform::Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
    p.restore();
  }
  const QString numero = QString::number(ligne + 1);
  const QFontMetrics fm = p.fontMetrics();
  const QRect boite(cellule.left(), cellule.top(), fm.horizontalAdvance(numero) + 4, fm.height());
  p.fillRect(boite, platform::VersQColor(ligne + 1 == PageCourante ? platform::clActiveCaption : platform::clBtnFace));
  p.setPen(Qt::black);
  p.drawText(boite, Qt::AlignCenter, numero);
}

// Accepts any integer, since `Borner` brings it into range; the buttons and the typed value both
// rely on that.
void TFicheApercuImpression::DefinirZoom(int zoom) {
  Zoom = Borner(zoom);
  AfficherPage(false);
}

// Out-of-range pages go to the nearest end. The inner `max` keeps the upper bound at 1 or more,
// since `std::clamp` requires ordered bounds.
void TFicheApercuImpression::AllerALaPage(int32_t page) {
  if (!rapport_) return;
  PageCourante = std::clamp(page, 1, std::max(1, rapport_->NombrePages()));
  AfficherPage(true);
}

// The tests are repeated here because the arrow keys call these methods even when the buttons are
// disabled. From 39 the result is 20, not 19.
void TFicheApercuImpression::BoutonZoomMoinsClick() { DefinirZoom(Zoom < 40 ? 20 : Zoom - 20); }
void TFicheApercuImpression::BoutonZoomPlusClick() { DefinirZoom(Zoom > 220 ? 240 : Zoom + 20); }
void TFicheApercuImpression::BoutonZoom100Click() { DefinirZoom(100); }
void TFicheApercuImpression::BoutonZoomAjusteClick() { DefinirZoom(ZoomPageEntiere()); }
void TFicheApercuImpression::BoutonZoomLargeurClick() { DefinirZoom(ZoomLargeurPage()); }
void TFicheApercuImpression::BoutonPremierePageClick() { AllerALaPage(1); }
void TFicheApercuImpression::BoutonPagePrecClick() {
  if (PageCourante > 1) AllerALaPage(PageCourante - 1);
}
void TFicheApercuImpression::BoutonPageSuivClick() {
  if (rapport_ && PageCourante < rapport_->NombrePages()) AllerALaPage(PageCourante + 1);
}
void TFicheApercuImpression::BoutonDernierePageClick() {
  if (rapport_) AllerALaPage(rapport_->NombrePages());
}

// The text is cut at the percent sign, so "75%" and "75" are read alike. Unreadable text is
// reported and leaves the zoom untouched; a number out of range is clamped and the edit rewritten.
void TFicheApercuImpression::EditZoomExit() {
  std::string texte = DepuisQString(EditZoom->text());
  const std::size_t pourcent = texte.find('%');
  if (pourcent != std::string::npos) texte.resize(pourcent);
  int32_t v = 0;
  if (!LireEntier(texte, v)) {
    SignalerSaisieInvalide(EditZoom);
    return;
  }
  DefinirZoom(v);
}

void TFicheApercuImpression::EditPageExit() {
  if (!rapport_) return;
  const std::string texte = DepuisQString(EditPage->text());
  const std::string libelle = TexteCle("FicheImpressionApercuLibPage");
  std::string nombre = texte;
  // The edit shows the translated label before the number, and the user may have kept or erased
  // it. With the label "Page", "Page 3" leaves " 3" and a bare "3" passes unchanged.
  if (!libelle.empty() && texte.compare(0, libelle.size(), libelle) == 0) nombre = texte.substr(libelle.size());
  int32_t v = 0;
  if (!LireEntier(nombre, v)) {
    SignalerSaisieInvalide(EditPage);
    return;
  }
  AllerALaPage(v <= 0 ? 1 : v);
}

// Returns true when the key has been consumed. Through the event filter it runs before the focused
// control sees the key, so arrows turn pages or zoom even from within an edit.
bool TFicheApercuImpression::Touche(int touche) {
  switch (touche) {
    case Qt::Key_Return:
    // Enter has no action of its own; moving the focus below is what validates a typed value.
    case Qt::Key_Enter: break;
    case Qt::Key_PageUp:
    case Qt::Key_Left: BoutonPagePrecClick(); break;
    case Qt::Key_PageDown:
    case Qt::Key_Right: BoutonPageSuivClick(); break;
    case Qt::Key_Up: BoutonZoomPlusClick(); break;
    case Qt::Key_Down: BoutonZoomMoinsClick(); break;
    // Returns at once, as the dialog has ended and the focus no longer matters.
    case Qt::Key_Escape: done(controls::mrCancel); return true;
    default: return false;
  }
  // A typed zoom or page takes effect as its edit loses the focus.
  BoutonFermer->setFocus();
  return true;
}

void TFicheApercuImpression::keyPressEvent(QKeyEvent* e) {
  if (!Touche(e->key())) controls::TFicheModale::keyPressEvent(e);
}

bool TFicheApercuImpression::eventFilter(QObject* objet, QEvent* e) {
  // An unhandled key returns false and goes on to the control, which is how digits reach the
  // edits.
  if (e->type() == QEvent::KeyPress) return Touche(static_cast<QKeyEvent*>(e)->key());
  // Only the window's resize refits the zoom: the view also shrinks when a larger zoom brings the
  // scroll bars, and refitting then would undo the zoom just asked for.
  if (objet == ScrollBox1->viewport() && e->type() == QEvent::Resize && ScrollBox1->size() != tailleBoite_) {
    // Recorded before refitting, so that further view resizes caused by the new zoom find the same
    // outer size and are ignored.
    tailleBoite_ = ScrollBox1->size();
    ZoomSelonMode();
  }
  if (objet == Image1) {
    if (e->type() == QEvent::MouseButtonPress) {
      glissement_ = true;
      // Global coordinates, because the image moves under the mouse as it scrolls and local ones
      // would shift with it.
      pointGlissement_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
    } else if (e->type() == QEvent::MouseMove && glissement_) {
      const QPoint p = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      QScrollBar* h = ScrollBox1->horizontalScrollBar();
      QScrollBar* v = ScrollBox1->verticalScrollBar();
      // The content follows the mouse: moving 15 pixels to the left raises the scroll value by 15.
      h->setValue(std::clamp(h->value() + (pointGlissement_.x() - p.x()), 0, h->maximum()));
      v->setValue(std::clamp(v->value() + (pointGlissement_.y() - p.y()), 0, v->maximum()));
      pointGlissement_ = p;
    } else if (e->type() == QEvent::MouseButtonRelease) {
      glissement_ = false;
    }
  }
  if (objet == ImagesMiniatures->viewport()) {
    // A drag over the thumbnails does not move the page: the row pressed is selected again.
    if (e->type() == QEvent::MouseButtonPress)
      ligneMiniature_ = ImagesMiniatures->rowAt(static_cast<QMouseEvent*>(e)->position().toPoint().y());
    if (e->type() == QEvent::MouseButtonRelease && ligneMiniature_ >= 0 && ImagesMiniatures->currentRow() != ligneMiniature_)
      ImagesMiniatures->setCurrentCell(ligneMiniature_, 0);
  }
  return controls::TFicheModale::eventFilter(objet, e);
}

void TFicheApercuImpression::BoutonOutilImpressionClick() {
  if (!rapport_) return;
  TFicheApercuImpressionUtil dialogue(this);
  // A reference into the dialog object, so the values must be read before this method ends. The
  // page range is kept in this class for `ImprimerPages`.
  TDocumentImprime& d = dialogue.Document();
  d.NombrePages = rapport_->NombrePages();
  d.PageCourante = PageCourante;
  d.NbCopies = rapport_->Options().NbCopies;
  dialogue.exec();
  PremierePageAImprimer = d.PremierePage;
  DernierePageAImprimer = d.DernierePage;
  // The printer settings are applied again only if the number of copies has changed.
  if (d.NbCopies != rapport_->Options().NbCopies) {
    rapport_->Options().NbCopies = d.NbCopies;
    rapport_->AppliquerOptionsImprimante();
  }
}

// Requires a report, which the caller has checked. Pages are replayed from their recordings, both
// ends of the range included: 2 to 5 makes four progress steps and three page breaks.
void TFicheApercuImpression::ImprimerPages() {
  platform::Imprimante& imprimante = rapport_->Imprimante();
  rapport_->InitialiserProgression(DernierePageAImprimer - PremierePageAImprimer + 1);
  imprimante.Commencer(rapport_->Options().NomDuJob);
  try {
    for (int32_t p = PremierePageAImprimer; p <= DernierePageAImprimer; ++p) {
      if (platform::PageEnregistree* page = rapport_->PageMetafile(p)) page->Dessiner(imprimante.Peintre(), 0, 0);
      // No break after the last page, which would put out an empty sheet. A page that cannot be
      // had still gets its break, so the others keep their place.
      if (p != DernierePageAImprimer) imprimante.NouvellePage();
      rapport_->Progresser();
    }
    imprimante.Terminer();
  } catch (...) {
    // The job is abandoned only if it is still open, then the error goes to `BoutonImprimerClick`,
    // which closes the waiting window.
    if (imprimante.Impression()) imprimante.Abandonner();
    throw;
  }
}

// Runs the output behind a waiting window and closes the preview whatever the outcome. The dialog
// result is `mrOk` even after an interruption, so success has to be read from `Termine`.
void TFicheApercuImpression::BoutonImprimerClick() {
  if (!rapport_) return;
  std::string texte;
  if (Cible == kCibleImpression)
    texte = TexteCle("ImpressionMecanismeTxtCibleImpression");
  else if (Cible == kCiblePublication)
    texte = TexteCle("ImpressionMecanismeTxtCibleGenerationPageWeb");
  else
    return;
  texte += " " + TexteCle("ImpressionMecanismeEnCours");
  auto attente = std::make_unique<controls::TFicheImpressionPatienter>(this, texte, true);
  // The report holds a bare pointer to the waiting window, so `fin` clears it before destroying
  // the window.
  rapport_->Progression = attente.get();
  auto fin = [&] {
    rapport_->Progression = nullptr;
    attente->Cacher();
    attente.reset();
    done(controls::mrOk);
  };
  try {
    attente->Afficher();
    if (Cible == kCibleImpression) {
      ImprimerPages();
    } else {
      rapport_->Terminer();
      rapport_->Generer();
    }
    // Reached only if nothing was thrown. An interruption is then swallowed without a message, and
    // an announced error shows its text if it has one.
    Termine = true;
  } catch (const EExceptionImpressionInterruption&) {
  } catch (const EExceptionImpressionAnnoncee& e) {
    if (*e.what() != '\0')
      controls::OrzMessageDlg(true, e.what(), std::string(), controls::GM_Information, controls::mdbOk);
  } catch (...) {
    // The cleanup is run before rethrowing, so the handler in the click lambda reports the error
    // with the waiting window gone.
    fin();
    throw;
  }
  fin();
}

// Registers this dialog as the preview of the list reports. `Cible` is set before `exec` because
// the show event needs it, and the callback returns whether printing completed, not the dialog
// result.
void InstallerApercus() {
  listes::InstallerApercuListes([](TRapport& rapport) {
    TFicheApercuImpression apercu(platform::FenetrePrincipale());
    apercu.DefinirRapport(&rapport);
    apercu.Cible = kCibleImpression;
    apercu.exec();
    return apercu.Termine;
  });
}

}  // namespace velcor::rapports
