/*
 * Builds and runs the modal window that picks subjects by sub-family and colour, then extracts
 * them, adds them to the extraction or removes them. The widgets hold no selection of their own:
 * clicks go to `logique_`, and the draw handlers read the state back from it at each repaint.
 * Opening sets the shared context, showing the window resets the criteria through `Preparer`, and
 * a click on an extraction button runs the extraction and then refreshes the current list. Closing
 * goes through `done`, which may refuse; hiding clears the criteria description and the context.
 */
#include "screens/courses/FicheExtractionMatiere.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "controls/OrzDrawList.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "controls/Patience.h"
#include "controls/Ressources.h"
#include "courses/EnvironnementCours.h"
#include "courses/Extraction.h"
#include "data/tables/Ponderations.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Geometrie.h"

namespace velcor::ecrans {

// Hooks shared by all instances of the window, through which it reaches the course window, the
// pop-up selection and the current list without including them.
ServicesExtractionMatieresType ServicesExtractionMatieres;

using platform::VersQString;

namespace {

using controls::TOrzDrawList;
using controls::TOrzPanel;
using controls::TOrzSpeedButton;

constexpr int kLargeurBouton = 75;
constexpr int kLargeurBoutonLong = 162;

// The size is adjusted after the text is set, so the label fits its translation whatever the
// length. The parent owns the label.
QLabel* CreerLibelleExtraction(QWidget* parent, const char* nom, const char* cle, int x, int y) {
  auto* l = new QLabel(VersQString(" " + TraduireCle(cle)), parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->move(x, y);
  l->adjustSize();
  return l;
}

// At least one row is created even when `lignes` is 0, so a draw handler can be asked for a row
// that has no data behind it and must test the index itself.
TOrzDrawList* CreerListeExtraction(QWidget* parent, const char* nom, int lignes) {
  auto* l = new TOrzDrawList(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->Editable = false;
  l->CreateBitmap = controls::cbNone;
  l->SetColCount(1);
  l->SetFixedCols(0);
  l->SetRowCount(std::max(lignes, 1));
  l->SetFixedRows(0);
  l->SetDefaultColWidth(190);
  l->SetDefaultRowHeight(18);
  l->SetScrollBars(controls::ssVertical);
  return l;
}

}  // namespace

// `logique_` is created in the initialiser list because the body already reads the colours from
// it. `pageDonnees` only changes the layout: 2 gives taller lists, 5 hides the families, and other
// values keep the basic layout.
TFicheExtractionMatiere::TFicheExtractionMatiere(QWidget* parent, int pageDonnees)
    : TFicheModale(parent), logique_(std::make_unique<TExtractionMatiere>()) {
  setObjectName(QStringLiteral("FicheExtractionMatiere"));
  setWindowTitle(VersQString(TraduireCle("EcrExtMtExtractionMatieres")));
  coche_ = controls::ChargerImageRessource("Check");

  PanelExtractionMatiere = new TOrzPanel(this);
  PanelExtractionMatiere->setObjectName(QStringLiteral("PanelExtractionMatiere"));

  PanelFenetreFamille = new TOrzPanel(PanelExtractionMatiere);
  PanelFenetreFamille->setObjectName(QStringLiteral("PanelFenetreFamille"));
  PanelFenetreFamille->setGeometry(8, 8, 234, 260);
  LabelTitreListeFamille = CreerLibelleExtraction(PanelFenetreFamille, "LabelTitreListeFamille", "SupConstFamille1", 6, 4);
  ComboBoxFamille = new QComboBox(PanelFenetreFamille);
  ComboBoxFamille->setObjectName(QStringLiteral("ComboBoxFamille"));
  ComboBoxFamille->setGeometry(6, 22, 222, 22);
  LabelTitreRubriques = CreerLibelleExtraction(PanelFenetreFamille, "LabelTitreRubriques", "SupConstRubriques1", 6, 50);
  ListeSousFamille = CreerListeExtraction(PanelFenetreFamille, "ListeSousFamille", 1);
  ListeSousFamille->setGeometry(6, 68, 222, 186);

  PanelCouleurs = new TOrzPanel(PanelExtractionMatiere);
  PanelCouleurs->setObjectName(QStringLiteral("PanelCouleurs"));
  PanelCouleurs->setGeometry(250, 8, 234, 260);
  LabelCouleurs = CreerLibelleExtraction(PanelCouleurs, "LabelCouleurs", "EcrExtMtCouleurs", 6, 4);
  // The number of colour rows is set here only; `Preparer` recomputes the sub-family rows but not
  // these.
  ListeCouleurs = CreerListeExtraction(PanelCouleurs, "ListeCouleurs", static_cast<int>(logique_->Couleurs().size()));
  ListeCouleurs->setGeometry(6, 22, 222, 232);

  BtnDepuisListeMatieres = new QCheckBox(VersQString(TraduireCle("EcrExtMtLimiterRechercheAuxMatieres")),
                                         PanelExtractionMatiere);
  BtnDepuisListeMatieres->setObjectName(QStringLiteral("BtnDepuisListeMatieres"));
  BtnDepuisListeMatieres->setGeometry(10, 274, 474, 20);

  BtnExtraire = controls::CreerBoutonDialogue(PanelExtractionMatiere, "BtnExtraire", TraduireCle("SupConstExtraire1"),
                                              controls::mrOk);
  // The key is in a single-byte encoding. The underscore after `\xE0` ends the escape; a
  // hexadecimal digit in its place would be absorbed into it.
  BtnAjouter = controls::CreerBoutonDialogue(PanelExtractionMatiere, "BtnAjouter",
                                             TraduireCle("SupConstAjouter_\xE0_lextraction4"), controls::mrOk);
  BtnEnlever = controls::CreerBoutonDialogue(PanelExtractionMatiere, "BtnEnlever",
                                             TraduireCle("SupConstEnlever_de_lextraction3"), controls::mrOk);
  BtnAnnuler = controls::CreerBoutonDialogue(PanelExtractionMatiere, "BtnAnnuler", TraduireCle("SupConstAnnuler"),
                                             controls::mrCancel);
  // Each button starts 4 pixels after the previous one: x is 8, 87, 253, then 419, so the last
  // ends at 494, just inside the width of 496.
  int x = 8;
  for (TOrzSpeedButton* b : {BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler}) {
    const bool long_ = b == BtnAjouter || b == BtnEnlever;
    b->setFixedSize(long_ ? kLargeurBoutonLong : kLargeurBouton, 25);
    b->move(x, 302);
    x += b->width() + 4;
  }
  // The Tag of each extraction button is its mode.
  uint8_t tag = 0;
  // `t = tag++` gives each handler its own copy, so the values are 0 to extract, 1 to add and 2 to
  // remove. Changing the order of this list changes what the buttons do.
  for (TOrzSpeedButton* b : {BtnExtraire, BtnAjouter, BtnEnlever})
    b->OnClick = [this, t = tag++](TOrzSpeedButton*) { BtnExtraireClick(t); };

  int largeur = 496, hauteur = 336;
  // The 80 extra pixels go to the lists and their panels, and whatever lies below moves down by as
  // much: the buttons go from 302 to 382 and the window from 336 to 416 high.
  if (pageDonnees == 2) {
    ListeSousFamille->resize(ListeSousFamille->width(), ListeSousFamille->height() + 80);
    PanelFenetreFamille->resize(PanelFenetreFamille->width(), PanelFenetreFamille->height() + 80);
    PanelCouleurs->resize(PanelCouleurs->width(), PanelCouleurs->height() + 80);
    ListeCouleurs->resize(ListeCouleurs->width(), ListeCouleurs->height() + 80);
    BtnDepuisListeMatieres->move(BtnDepuisListeMatieres->x(), BtnDepuisListeMatieres->y() + 80);
    for (TOrzSpeedButton* b : {BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler}) b->move(b->x(), b->y() + 80);
    hauteur += 80;
  } else if (pageDonnees == 5) {
    // No family here: the colours alone, the buttons in two rows under them.
    ListeSousFamille->hide();
    ComboBoxFamille->hide();
    LabelTitreListeFamille->hide();
    LabelTitreRubriques->hide();
    PanelFenetreFamille->hide();
    PanelCouleurs->move(8, 8);
    BtnDepuisListeMatieres->setGeometry(10, 274, 300, 20);
    // All four take the long width so that the two columns line up: the second starts at 174 and
    // ends at 336, within the reduced width of 346.
    for (TOrzSpeedButton* b : {BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler}) b->setFixedSize(kLargeurBoutonLong, 25);
    BtnAjouter->move(8, 302);
    BtnEnlever->move(8 + kLargeurBoutonLong + 4, 302);
    BtnExtraire->move(8, 352);
    BtnAnnuler->move(8 + kLargeurBoutonLong + 4, 352);
    largeur -= 150;
    hauteur += 50;
  }
  PanelExtractionMatiere->setGeometry(0, 0, largeur, hauteur);
  setFixedSize(largeur, hauteur);
  // Beside a main window 640 pixels wide the window goes to the top of the screen, else centred.
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    // The available geometry leaves out the areas reserved by the system, such as a taskbar. Only
    // the vertical position depends on the parent; horizontally the window is centred in both
    // cases.
    const QRect g = ecran->availableGeometry();
    const bool enHaut = parent != nullptr && parent->window()->width() == 640;
    move(g.center().x() - largeur / 2, enHaut ? g.top() : g.center().y() - hauteur / 2);
  }

  ListeSousFamille->OnDrawCell = [this](controls::TOrzCustomList* l, int, int row, platform::TRect& r,
                                        controls::TListOrzDrawState) {
    QPainter* p = l->Canvas();
    const QRect q = platform::VersQRect(r);
    // The background is painted first, which erases the tick of a row that is no longer chosen and
    // leaves rows past the data blank.
    p->fillRect(q, Qt::white);
    if (row >= logique_->NombreLignesSousFamilles()) return;
    if (logique_->SousFamilleChoisie(row)) p->drawImage(q.left() + 4, q.top(), coche_);
    p->setPen(Qt::black);
    p->drawText(q.adjusted(22, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                VersQString(logique_->TexteSousFamille(row)));
  };
  // A click toggles the row and then refuses the selection through `peut`, so the tick is the only
  // mark of a choice. The whole viewport is repainted, not just the clicked row.
  ListeSousFamille->OnSelectCell = [this](controls::TOrzCustomList* l, int, int row, bool& peut) {
    logique_->BasculerSousFamille(row);
    peut = false;
    l->viewport()->update();
  };
  ListeCouleurs->OnDrawCell = [this](controls::TOrzCustomList* l, int, int row, platform::TRect& r,
                                     controls::TListOrzDrawState) {
    QPainter* p = l->Canvas();
    const QRect q = platform::VersQRect(r);
    p->fillRect(q, Qt::white);
    const auto& couleurs = logique_->Couleurs();
    const bool existe = row >= 0 && row < static_cast<int>(couleurs.size());
    // The left margin of 25 leaves room for the tick. In a cell of 190 by 18 the swatch is 160 by
    // 14; the frame is drawn one pixel smaller because `drawRect` with a thin pen extends one
    // pixel past the width and height.
    const QRect case_ = q.adjusted(5 + 20, 2, -5, -2);
    p->fillRect(case_, existe ? platform::VersQColor(couleurs[static_cast<size_t>(row)].Couleur) : QColor(Qt::white));
    p->setPen(Qt::black);
    p->drawRect(case_.adjusted(0, 0, -1, -1));
    if (existe && logique_->CouleurChoisie(row)) p->drawImage(q.left() + 4, q.top() + 1, coche_);
  };
  ListeCouleurs->OnSelectCell = [this](controls::TOrzCustomList* l, int, int row, bool& peut) {
    logique_->BasculerCouleur(row);
    peut = false;
    l->viewport()->update();
  };
  // `activated` is emitted only when the user chooses an entry, so filling the box and setting its
  // index in `Preparer` does not come back here.
  QObject::connect(ComboBoxFamille, &QComboBox::activated, this, [this](int index) {
    logique_->ChoisirFamille(index);
    RafraichirSousFamilles();
  });
  // `toggled` also follows changes made by code: `Preparer` unchecking a checked box reaches this
  // handler, while unchecking one already clear emits nothing.
  QObject::connect(BtnDepuisListeMatieres, &QCheckBox::toggled, this,
                   [this](bool coche) { logique_->DefinirLimite(coche); });
}

TFicheExtractionMatiere::~TFicheExtractionMatiere() { ContexteFenetreExtraction = 0; }

// Preparation comes before the base class handles the event, and runs at each showing, so choices
// from an earlier showing are not kept.
void TFicheExtractionMatiere::showEvent(QShowEvent* e) {
  Preparer();
  TFicheModale::showEvent(e);
}

void TFicheExtractionMatiere::hideEvent(QHideEvent* e) {
  if (ServicesExtractionMatieres.ViderDescriptionCriteres) ServicesExtractionMatieres.ViderDescriptionCriteres();
  ContexteFenetreExtraction = 0;
  TFicheModale::hideEvent(e);
}

// Returns true when the window must stay open. The pop-up selection is hidden first, before the
// current list is asked.
bool FermetureExtractionRetenue() {
  if (ServicesExtractionMatieres.CacherSelectionPopup) ServicesExtractionMatieres.CacherSelectionPopup();
  return ServicesExtractionMatieres.ListeCouranteRetientFermeture();
}

// Accepting and rejecting a dialog both end in `done`, so this one test covers the buttons and the
// Escape key. When closing is held back, the base is not called and the modal loop goes on.
void TFicheExtractionMatiere::done(int resultat) {
  if (FermetureExtractionRetenue()) return;
  TFicheModale::done(resultat);
}

// The shared filters and the description are cleared before `logique_` prepares itself, and the
// widgets are filled last because they read their content from it.
void TFicheExtractionMatiere::Preparer() {
  if (ServicesExtractionMatieres.CacherFicheCours) ServicesExtractionMatieres.CacherFicheCours();
  EffacerFiltreFamilleEtMinimums();
  if (TablePonderations != nullptr) {
    // An identifier of 0 means there is no neutral weighting, and the table then keeps its current
    // record.
    if (const uint32_t neutre = PonderationNeutre()) XiAllerA(TablePonderations, neutre);
  }
  if (ServicesExtractionMatieres.ViderDescriptionCriteres) ServicesExtractionMatieres.ViderDescriptionCriteres();
  logique_->Preparer();
  BtnDepuisListeMatieres->setChecked(false);
  const bool familles = logique_->AvecFamilles();
  ComboBoxFamille->clear();
  if (familles) {
    for (const std::string& nom : logique_->NomsFamilles()) ComboBoxFamille->addItem(VersQString(nom));
    ComboBoxFamille->setCurrentIndex(logique_->IndexFamille());
  }
  ComboBoxFamille->setEnabled(familles);
  ListeSousFamille->setEnabled(familles);
  RafraichirSousFamilles();
}

// The row count depends on the chosen family, so this must follow each change of family as well as
// each preparation.
void TFicheExtractionMatiere::RafraichirSousFamilles() {
  ListeSousFamille->SetRowCount(logique_->NombreLignesSousFamilles());
  ListeSousFamille->viewport()->update();
}

// The buttons are disabled before the wait starts, so that a second click cannot launch another
// extraction meanwhile. The list is refreshed last, once the extraction has changed its content.
void TFicheExtractionMatiere::BtnExtraireClick(uint8_t tag) {
  auto desactiver = [this] {
    for (TOrzSpeedButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->setEnabled(false);
  };
  desactiver();
  controls::PatienterPendant(TraduireCle("SupConstExtraction_en_cours_...7"), [this, tag] { logique_->Extraire(tag); });
  // The wait window gives the windows it disabled back enabled, buttons included: the window is
  // closing and must not start a second extraction.
  desactiver();
  if (RafraichirListeCourante) RafraichirListeCourante();
}

// The context is set before the window is built, so it is already in place during construction and
// preparation. `exec` returns only once the window is closed, and the window is destroyed on
// leaving this function, even when it has a parent.
void OuvrirExtractionMatieres(QWidget* parent, int pageDonnees) {
  ContexteFenetreExtraction = 3;
  auto fiche = std::make_unique<TFicheExtractionMatiere>(parent, pageDonnees);
  LimiterAuxExtraits = false;
  fiche->exec();
  ContexteFenetreExtraction = 0;
}

}  // namespace velcor::ecrans
