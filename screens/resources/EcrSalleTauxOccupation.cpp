/*
 * Shows the occupancy of teachers, classes or rooms, as rates or hour volumes, in two tables side
 * by side that read one computed `Table`: code, name and total on the left, the weeks on the
 * right. At most one page is current, held in `ficheOccupation`, and the list descriptor's
 * callbacks and the free functions work on it. `RafraichirOccupation` leads the work in a fixed
 * order: save the selection, sort, compute, define the columns, fill, lay out, select again. An
 * interrupted computation leaves the panels hidden and raises a flag that the display mode reads
 * to go back to the list. Closing the page gives back the sort criterion noted when it opened.
 */
#include "screens/resources/EcrSalleTauxOccupation.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "controls/FicheImpressionPatienter.h"
#include "controls/Patienc2.h"
#include "courses/ExtractionRessources.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/Calendriers.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Calendrier.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EcrParametresListeSalles.h"
#include "screens/resources/ParametresListes.h"
#include "screens/resources/EcrParametresTauxOccupation.h"
#include "screens/resources/TrisListes.h"
#include "accounting/OccupationPlaces.h"
#include "accounting/TotauxRessources.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ImagesModes.h"

namespace velcor::ecrans {

namespace {

// Null while no page is shown. The callbacks test it at each call instead of keeping a pointer to
// the page, as they can be called after it has closed.
TFicheListeSallesTauxOccupation* ficheOccupation = nullptr;
// The extraction runs the computation without its own wait window.
bool occupationPrivee = false;
// The last computation was interrupted: the page goes back to its list.
bool occupationAbandonnee = false;
// The kind's sort criterion when the screen opened, given back when it closes.
uint8_t critereAvantOccupation = 0;
std::function<void()> retourOccupation;

// `kHauteurMois` is half of the tables' title height: of its 36 pixels the month ruler takes the
// upper 18 and the week labels the lower 18.
constexpr int32_t kLargeurCode = 62, kLargeurNom = 92, kLargeurScroll = 15, kHauteurMois = 18;
const QColor kJauneClairOccupation(0xFF, 0xFF, 0x80);

// The cast holds only while both enumerations give a kind the same value; a kind added to one
// needs its equal in the other.
shell::TypeGenreDonnees GenreDonneesOccupation(GenreOccupation g) { return static_cast<shell::TypeGenreDonnees>(g); }

// Without a `default`, a compiler can warn about a kind left out; the last return serves a value
// outside the enumeration.
int32_t GenreRessourceOccupation(GenreOccupation g) {
  switch (g) {
    case GenreOccupation::Enseignants: return kGenreEnseignant;
    case GenreOccupation::Classes: return kGenreClasse;
    case GenreOccupation::Salles: return kGenreSalle;
  }
  return kGenreSalle;
}

GenreTri GenreTriOccupation(GenreOccupation g) {
  switch (g) {
    case GenreOccupation::Enseignants: return GenreTri::Enseignants;
    case GenreOccupation::Classes: return GenreTri::Diplomes;
    case GenreOccupation::Salles: return GenreTri::Salles;
  }
  return GenreTri::Salles;
}

// The kind's sort criteria of the code, the name and the occupancy columns.
uint8_t CritereCode(GenreOccupation g) { return g == GenreOccupation::Enseignants ? 2 : 1; }
uint8_t CritereNom(GenreOccupation g) { return g == GenreOccupation::Enseignants ? 3 : 2; }
// For code, name and occupancy the criteria are 2, 3 and 52 for teachers, 1, 2 and 11 for classes,
// 1, 2 and 8 for rooms. The same number thus means different columns: 2 is the teachers' code but
// the rooms' name.
uint8_t CritereOccupation(GenreOccupation g) {
  return g == GenreOccupation::Enseignants ? 52 : g == GenreOccupation::Classes ? 11 : 8;
}

// Sorts by the criterion already in force, so a new one must be set with `FixerCritereTriEcran`
// beforehand.
void TrierGenreOccupation(GenreOccupation g) {
  switch (g) {
    case GenreOccupation::Enseignants: TrierEnseignants(0, false, false); break;
    case GenreOccupation::Classes: TrierDiplomes(0, false, false); break;
    case GenreOccupation::Salles: TrierSalles(0, false, false); break;
  }
}

// Only the classes have components to show. The flag belongs to the shell's lists, so it outlives
// this page.
bool ComposantesOccupation(GenreOccupation g) {
  return g == GenreOccupation::Classes && shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(kGenreClasse)];
}

QString Q(const std::string& s) { return platform::VersQString(s); }

// The week of a column of the week list (0 when the period is empty).
int32_t SemaineDeColonne(const TypeDomaineHebdomadaire& periode, int32_t colonne) {
  // `n` advances only on weeks of the period, thanks to the short-circuit. With weeks 10, 11 and
  // 14, column 2 skips 10 and 11 and gives 14. A column past the last week gives 0 too.
  int32_t n = 0;
  for (int32_t w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w)
    if (periode.Contient(w) && n++ == colonne) return w;
  return 0;
}

// The rows of the two lists, read from the occupancy table at paint time.
class TModeleOccupation : public QAbstractTableModel {
 public:
  // One class serves both tables, and `semaines_` says which. It keeps no copy of the rows, so
  // `Recharger` must follow each change of the table or of the period, or the views go on with the
  // old counts.
  TModeleOccupation(TFicheListeSallesTauxOccupation* fiche, bool semaines) : fiche_(fiche), semaines_(semaines) {}
  // A reset drops the views' selection as well, which is why a refresh saves it beforehand.
  void Recharger() {
    beginResetModel();
    endResetModel();
  }
  // A flat table: a valid parent is a cell, and a cell has no rows under it.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : fiche_->Table.Nombre(); }
  int columnCount(const QModelIndex& parent) const override {
    if (parent.isValid()) return 0;
    if (!semaines_) return 3;
    // An empty period still keeps one column, which then shows the total.
    return std::max(1, TMethodesDomaine::NombreSemaines(fiche_->Periode));
  }
  TexteCelluleOccupation Cellule(const QModelIndex& i) const {
    // Qt's rows start at 0, the ranks of the occupancy table at 1.
    const TAffichageOccupation* l = fiche_->Table.DeRang(i.row() + 1);
    if (!semaines_ || fiche_->Periode.EstVide()) return TexteOccupationTotal(l, fiche_->Genre, fiche_->Periode);
    return TexteOccupationSemaine(l, SemaineDeColonne(fiche_->Periode, i.column()), fiche_->Genre);
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid()) return {};
    // A total is the third column of the left table, or the single column of the week table when
    // the period is empty.
    const bool total = (semaines_ && fiche_->Periode.EstVide()) || (!semaines_ && i.column() == 2);
    if (!semaines_ && i.column() < 2) {
      if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
      const uint32_t r = fiche_->RessourceDeLigne(i.row() + 1);
      std::string texte;
      // A paint can come while other code is placed on a resource, so the current position is
      // saved and given back around the reading. A row without a resource leaves the text empty.
      XiSauverPosition(TableRessources);
      if (r != 0 && XiAllerA(TableRessources, r))
        texte = i.column() == 0 ? CodeRessourceCourante()
                : fiche_->Genre == GenreOccupation::Enseignants ? NomCompletEnseignant(false, true)
                                                                  : NomRessourceCourante();
      XiRestaurerPosition(TableRessources);
      if (role == Qt::ToolTipRole) {
        // The full text only when the column cuts it.
        const QFontMetrics m(QApplication::font());
        const int largeur = i.column() == 0 ? kLargeurCode : kLargeurNom;
        // Four pixels are taken off for the margins: a code wider than 62 - 4 = 58 gets a bubble.
        if (m.horizontalAdvance(Q(texte)) <= largeur - 4) return {};
      }
      return Q(texte);
    }
    if (role == Qt::ToolTipRole) {
      if (total) return Q(TraduireCle("EcrSalleTauxOccupationHintTotal"));
      return Q(fiche_->BulleSemaine(i.row() + 1, i.column()));
    }
    const TexteCelluleOccupation c = Cellule(i);
    switch (role) {
      case Qt::DisplayRole: return Q(c.Texte);
      case Qt::ForegroundRole: return c.Rouge ? QVariant(QColor(Qt::red)) : QVariant();
      // No font is given for an ordinary cell, and the delegate then keeps the view's own; totals
      // are always bold.
      case Qt::FontRole: {
        if (!c.Gras && !total) return {};
        QFont f = QApplication::font();
        f.setBold(true);
        return f;
      }
      case Qt::BackgroundRole: return total ? QVariant(kJauneClairOccupation) : QVariant();
      case Qt::TextAlignmentRole:
        return c.Texte == "F" ? int(Qt::AlignCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
      // The mark is not a standard role: the delegate reads it here and paints a red block in
      // place of the text.
      case Qt::UserRole: return c.Marque;
      default: return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) {
      if (!semaines_) {
        if (section == 2) return Q(TraduireCle("EcrSalleTauxOccupationTotal"));
        // Two keys are needed because the teachers' name column has its own title.
        return Q(TraduireCle(section == 0 ? "SupConstCode1" : fiche_->Genre == GenreOccupation::Enseignants ? "SupConstNom1" : "SupConstNom"));
      }
      if (fiche_->Periode.EstVide()) return Q(TraduireCle("EcrSalleTauxOccupationTotal"));
      const int32_t w = SemaineDeColonne(fiche_->Periode, section);
      return Q(TMethodesCalendrier::LibelleSemaine(w, false, ParametresDeLaBase().PremiereDate()));
    }
    if (role == Qt::ToolTipRole) {
      if (!semaines_) return section == 2 ? Q(TraduireCle("EcrSalleTauxOccupationHintTotal")) : QVariant();
      if (fiche_->Periode.EstVide()) return Q(TraduireCle("EcrSalleTauxOccupationHintTotal"));
      return Q(TexteSemaine(SemaineDeColonne(fiche_->Periode, section)));
    }
    return {};
  }

 private:
  TFicheListeSallesTauxOccupation* fiche_;
  bool semaines_;
};

// Week cells: right-aligned with margins 3 and 2, "F" centred, the red mark of a week with no place.
class TDelegueOccupation : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the whole cell without calling the base class, so the selection, the background and the
  // font are all handled here. The selection colour wins over the yellow of the totals.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& i) const override {
    const bool choisie = (option.state & QStyle::State_Selected) != 0;
    const QVariant fond = i.data(Qt::BackgroundRole);
    p->fillRect(option.rect, choisie ? option.palette.highlight().color() : fond.isValid() ? fond.value<QColor>() : Qt::white);
    if (i.data(Qt::UserRole).toBool()) {
      const QRect r = option.rect;
      // A block 10 wide and 15 high, centred across the column; the cell's text is not drawn.
      p->fillRect(QRect(r.center().x() - 5, r.top() + 1, 10, 15), Qt::red);
      return;
    }
    const QVariant police = i.data(Qt::FontRole);
    p->setFont(police.isValid() ? police.value<QFont>() : option.font);
    const QVariant couleur = i.data(Qt::ForegroundRole);
    // The model's red comes first, so such a value stays red on a selected row; the other texts
    // take the palette's highlighted colour there.
    p->setPen(couleur.isValid() ? couleur.value<QColor>() : choisie ? option.palette.highlightedText().color() : Qt::black);
    p->drawText(option.rect.adjusted(3, 0, -2, 0), i.data(Qt::TextAlignmentRole).toInt(), i.data(Qt::DisplayRole).toString());
  }
};

// The week titles: the lower half red with the week's label in bold; the month ruler covers the rest.
class TTitresSemaines : public QHeaderView {
 public:
  explicit TTitresSemaines(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  // The base class is not called, so nothing but the white ground and the label is drawn.
  void paintSection(QPainter* p, const QRect& r, int section) const override {
    p->save();
    p->fillRect(r, Qt::white);
    // For a title 36 high the red part starts at 18 and is 36 - 18 - 1 = 17 high. The pixel left
    // free at the right and at the bottom separates it from its neighbours.
    const QRect bas(r.left(), r.top() + kHauteurMois, r.width() - 1, r.height() - kHauteurMois - 1);
    p->fillRect(bas, Qt::red);
    QFont f = font();
    f.setBold(true);
    p->setFont(f);
    p->setPen(Qt::white);
    p->drawText(bas, Qt::AlignCenter, model()->headerData(section, Qt::Horizontal).toString());
    p->restore();
  }
};

// A child of the week table's header, laid over its upper half; the drawing itself is done by the
// page, which knows the period and the scroll offset.
class TPanelMois : public QWidget {
 public:
  TPanelMois(TFicheListeSallesTauxOccupation* fiche, QWidget* parent) : QWidget(parent), fiche_(fiche) {
    setObjectName(QStringLiteral("PanelMois"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    fiche_->PeindreMois(p);
  }

 private:
  TFicheListeSallesTauxOccupation* fiche_;
};

// Valid only for the two tables built in the page's constructor, whose model is a
// `TModeleOccupation`; the cast is not checked.
TModeleOccupation* Modele(QTableView* v) { return static_cast<TModeleOccupation*>(v->model()); }

QWidget* Panneau(QWidget* parent, const char* nom) {
  auto* w = new QWidget(parent);
  w->setObjectName(QString::fromLatin1(nom));
  // A plain widget does not paint its background by itself; without this the colours set in the
  // panels' palettes would not show.
  w->setAutoFillBackground(true);
  return w;
}

QToolButton* BoutonParametre(QWidget* parent, const char* nom, const char* cleBulle) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setAutoRaise(true);
  const QImage image = platform::ChargerImageNommee("AFFPARAM");
  // When the named image cannot be loaded, a standard icon of the style keeps the button
  // recognisable.
  b->setIcon(image.isNull() ? b->style()->standardIcon(QStyle::SP_FileDialogDetailedView) : QIcon(QPixmap::fromImage(image)));
  b->setToolTip(Q(TraduireCle(cleBulle)));
  b->setFixedSize(20, 20);
  return b;
}

}  // namespace

// ---- The form -----------------------------------------------------------------------------------

TFicheListeSallesTauxOccupation::TFicheListeSallesTauxOccupation(GenreOccupation genre) : Genre(genre) {
  // Only builds and connects the widgets: the tables have no rows until a refresh has computed the
  // occupancy. `Genre` is set first because it decides which buttons are visible.
  setObjectName(QStringLiteral("FicheListeSallesTauxOccupation"));
  PanelTitreSallesTauxOccupation = Panneau(this, "PanelTitreSallesTauxOccupation");
  auto* titre1 = new QHBoxLayout(PanelTitreSallesTauxOccupation);
  titre1->setContentsMargins(2, 0, 2, 0);
  TitreSelectionListeSallesTauxOccupation = new QLabel(QStringLiteral("0"), PanelTitreSallesTauxOccupation);
  TitreSelectionListeSallesTauxOccupation->setObjectName(QStringLiteral("TitreSelectionListeSallesTauxOccupation"));
  SButtonEditerColonnesSallesTauxOccupation = BoutonParametre(PanelTitreSallesTauxOccupation, "SButtonEditerColonnesSallesTauxOccupation",
                                                              "EcrParametresListesPreferencesSalles");
  TitreListeSallesTauxOccupation = Panneau(PanelTitreSallesTauxOccupation, "TitreListeSallesTauxOccupation");
  auto* titreListe = new QHBoxLayout(TitreListeSallesTauxOccupation);
  titreListe->setContentsMargins(0, 0, 0, 0);
  LabelTitreSallesTauxOccupation = new QLabel(TitreListeSallesTauxOccupation);
  LabelTitreSallesTauxOccupation->setObjectName(QStringLiteral("LabelTitreSallesTauxOccupation"));
  QFont gras = LabelTitreSallesTauxOccupation->font();
  gras.setBold(true);
  LabelTitreSallesTauxOccupation->setFont(gras);
  ImageOeil = new QLabel(TitreListeSallesTauxOccupation);
  ImageOeil->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("OEIL")));
  ImageOeil->setToolTip(Q(TraduireCle("SupConstReductionContenuListesActive")));
  ImageOeil->setObjectName(QStringLiteral("ImageOeil"));
  titreListe->addWidget(LabelTitreSallesTauxOccupation, 1, Qt::AlignCenter);
  titreListe->addWidget(ImageOeil);
  ImageComposantesClasses = Panneau(PanelTitreSallesTauxOccupation, "ImageComposantesClasses");
  BouttonDeployerComposantes = new QToolButton(ImageComposantesClasses);
  BouttonDeployerComposantes->setObjectName(QStringLiteral("BouttonDeployerComposantes"));
  BouttonDeployerComposantes->setFixedSize(20, 20);
  titre1->addWidget(TitreSelectionListeSallesTauxOccupation);
  titre1->addWidget(SButtonEditerColonnesSallesTauxOccupation);
  titre1->addWidget(TitreListeSallesTauxOccupation, 1);
  titre1->addWidget(ImageComposantesClasses);
  ImageComposantesClasses->setFixedSize(22, 20);
  // Only classes have components, so the panel and its button are hidden for the two other kinds.
  ImageComposantesClasses->setVisible(Genre == GenreOccupation::Classes);
  BouttonDeployerComposantes->setVisible(Genre == GenreOccupation::Classes);
  // Only the rooms' list preferences (the room page) are built: the button shows over the rooms only.
  SButtonEditerColonnesSallesTauxOccupation->setVisible(Genre == GenreOccupation::Salles);
  connect(SButtonEditerColonnesSallesTauxOccupation, &QToolButton::clicked, this,
          [this] { SButtonEditerColonnesSallesTauxOccupationClick(); });
  connect(BouttonDeployerComposantes, &QToolButton::clicked, this, [this] {
    // A reference, so the toggle is written into the shell's own flag. The icon is set after it,
    // as it reads the flag, and the full refresh follows because the component rows have to be
    // computed or dropped.
    bool& composantes = shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(kGenreClasse)];
    composantes = !composantes;
    AfficherBoutonDeploiement(BouttonDeployerComposantes);
    RafraichirOccupation(false);
  });

  PanelTitreTauxOccupation = Panneau(this, "PanelTitreTauxOccupation");
  // The palette is copied, changed and set again, which turns only this title bar white.
  QPalette blanc = PanelTitreTauxOccupation->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  PanelTitreTauxOccupation->setPalette(blanc);
  auto* titre2 = new QHBoxLayout(PanelTitreTauxOccupation);
  titre2->setContentsMargins(4, 0, 0, 0);
  LabelTitreTauxOccupation = new QLabel(PanelTitreTauxOccupation);
  LabelTitreTauxOccupation->setObjectName(QStringLiteral("LabelTitreTauxOccupation"));
  LabelTitreTauxOccupation->setFont(gras);
  PanelBtnParam = Panneau(PanelTitreTauxOccupation, "PanelBtnParam");
  PanelBtnParam->setFixedSize(22, 20);
  BtnParam = BoutonParametre(PanelBtnParam, "BtnParam", "EcrSalleTauxOccupationParametre");
  titre2->addWidget(LabelTitreTauxOccupation, 1);
  titre2->addWidget(PanelBtnParam);
  connect(BtnParam, &QToolButton::clicked, this, [this] { BtnParamClick(); });

  PanelFenetreSallesTauxOccupation = Panneau(this, "PanelFenetreSallesTauxOccupation");
  PanelListeSallesTauxOccupation = Panneau(PanelFenetreSallesTauxOccupation, "PanelListeSallesTauxOccupation");
  // Builds both tables with one setting, because their rows must stay level: same line height,
  // same title height, and no vertical scroll bar of their own.
  auto vue = [this](const char* nom, bool semaines) {
    auto* v = new QTableView(PanelListeSallesTauxOccupation);
    v->setObjectName(QString::fromLatin1(nom));
    // The header is replaced before the settings below, which act on the header in place at that
    // moment and would be lost with it.
    if (semaines) v->setHorizontalHeader(new TTitresSemaines(v));
    auto* modele = new TModeleOccupation(this, semaines);
    // A view does not own its model in Qt; the parent makes the model go with its table.
    modele->setParent(v);
    v->setModel(modele);
    v->setItemDelegate(new TDelegueOccupation(v));
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(18);
    v->horizontalHeader()->setFixedHeight(semaines ? 2 * kHauteurMois : 2 * kHauteurMois);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->horizontalHeader()->setHighlightSections(false);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setShowGrid(true);
    return v;
  };
  ListeSallesTauxOccupation2 = vue("ListeSallesTauxOccupation2", false);
  ListeSallesTauxOccupation = vue("ListeSallesTauxOccupation", true);
  ListeSallesTauxOccupation2->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Scrollbar = new QScrollBar(Qt::Vertical, PanelListeSallesTauxOccupation);
  Scrollbar->setObjectName(QStringLiteral("Scrollbar"));
  // One scroll bar for the three: a scroll in any list moves the others.
  for (QTableView* v : {ListeSallesTauxOccupation, ListeSallesTauxOccupation2}) {
    // Linked in both directions without running in circles, as a slider announces a value only
    // when it really changes.
    connect(Scrollbar, &QScrollBar::valueChanged, v->verticalScrollBar(), &QScrollBar::setValue);
    connect(v->verticalScrollBar(), &QScrollBar::valueChanged, Scrollbar, &QScrollBar::setValue);
  }
  // The common bar takes its range and its page from the week table alone, so the left table must
  // have the same height and rows.
  connect(ListeSallesTauxOccupation->verticalScrollBar(), &QScrollBar::rangeChanged, Scrollbar,
          [this](int min, int max) { Scrollbar->setRange(min, max); Scrollbar->setPageStep(ListeSallesTauxOccupation->verticalScrollBar()->pageStep()); });
  // The month ruler is a separate widget that the header does not scroll, so it is repainted at
  // its new offset.
  connect(ListeSallesTauxOccupation->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    PanelMois->update();
    ListeSallesTauxOccupation->horizontalHeader()->viewport()->update();
  });
  // The selection model is the one created by `setModel`; giving a table another model later would
  // cut this link. The two links answer each other, and `SynchroniserSelection` stops the echo.
  connect(ListeSallesTauxOccupation->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { SynchroniserSelection(ListeSallesTauxOccupation, ListeSallesTauxOccupation2); });
  connect(ListeSallesTauxOccupation2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { SynchroniserSelection(ListeSallesTauxOccupation2, ListeSallesTauxOccupation); });
  connect(ListeSallesTauxOccupation2->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { TrierSelonColonne(section); });
  PanelCacheTri = Panneau(PanelListeSallesTauxOccupation, "PanelCacheTri");
  PanelCacheTri2 = Panneau(PanelListeSallesTauxOccupation, "PanelCacheTri2");
  PanelBordureBlanche = Panneau(PanelListeSallesTauxOccupation, "PanelBordureBlanche");
  for (QWidget* w : {PanelCacheTri, PanelCacheTri2, PanelBordureBlanche}) w->hide();
  PanelMois = new TPanelMois(this, ListeSallesTauxOccupation->horizontalHeader());
  LabelTitreTauxOccupation->setText(Q(TitreTauxOccupation()));
  SButtonEditerColonnesSallesTauxOccupation->setToolTip(Q(TraduireCle("EcrParametresListesPreferencesSalles")));
  AfficherBoutonDeploiement(BouttonDeployerComposantes);
}

TFicheListeSallesTauxOccupation::~TFicheListeSallesTauxOccupation() = default;

uint32_t TFicheListeSallesTauxOccupation::RessourceDeLigne(int32_t ligne) const {
  // `ligne` counts from 1. The answer is 0 when there is no such row, which the callers take as no
  // resource.
  const TAffichageOccupation* l = Table.DeRang(ligne);
  return l != nullptr ? l->Ressource : 0;
}

void TFicheListeSallesTauxOccupation::SynchroniserSelection(QTableView* depuis, QTableView* vers) {
  // Selecting in the other table raises its own signal, which comes back here with the roles
  // exchanged; the flag ends the exchange after one step.
  if (synchronisation_) return;
  synchronisation_ = true;
  // Each row is taken from its first to its last column, since `selectedRows` returns only rows
  // selected in full. The two tables have different column counts, so the last column is read from
  // the target.
  QItemSelection s;
  const int colonnes = vers->model()->columnCount({});
  for (const QModelIndex& i : depuis->selectionModel()->selectedRows())
    s.select(vers->model()->index(i.row(), 0), vers->model()->index(i.row(), colonnes - 1));
  vers->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
  vers->viewport()->update();
  TitreSelectionListeSallesTauxOccupation->setText(
      QString::number(ListeSallesTauxOccupation->selectionModel()->selectedRows().size()));
  // The kind's current element and selection follow the list.
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[GenreDonneesOccupation(Genre)];
  // Taken from the week table whichever of the two was clicked, as both now agree. Without a
  // selected row the current element becomes 0.
  const QModelIndexList lignes = ListeSallesTauxOccupation->selectionModel()->selectedRows();
  e.ElementCourant = lignes.isEmpty() ? 0 : RessourceDeLigne(lignes.first().row() + 1);
  synchronisation_ = false;
}

std::string TFicheListeSallesTauxOccupation::TitreTauxOccupation() const {
  const char* cle = Genre == GenreOccupation::Enseignants ? "EcrSalleTauxOccupationTitreTauxOccupationProf"
                    : Genre == GenreOccupation::Classes   ? "EcrSalleTauxOccupationTitreTauxOccupationClasse"
                                                          : "EcrSalleTauxOccupationTitreTauxOccupation";
  // One excluded place in the week is enough for the title to speak of a customised grid. The loop
  // stops at the smaller of the two bounds, so places beyond the week do not count.
  bool exclue = false;
  for (int32_t p = 0; p < Geometrie.PlacesParSemaine && p < kNombrePlacesMaximum; ++p) exclue = exclue || PlacesExcluesOccupation.test(static_cast<size_t>(p));
  return TraduireCle(cle) + " - " + TraduireCle(exclue ? "EcrSalleTauxOccupationPersonalise" : "EcrSalleTauxOccupationTouteLaGrille");
}

std::string TFicheListeSallesTauxOccupation::TitreOccupation() const {
  // Without the resource table there is nothing to count and the title is empty.
  if (TableRessources == nullptr) return {};
  const int32_t g = GenreRessourceOccupation(Genre);
  const char* cle = Genre == GenreOccupation::Enseignants ? "SupConstEnseignants1"
                    : Genre == GenreOccupation::Classes   ? "SupConstDiplomes2"
                                                          : "SupConstSalles1";
  // Two counts of the same kind separated by a slash: 12 and 15 give `12/15`. With the classes'
  // components shown, the same pair follows for each of their two kinds.
  auto compte = [](int32_t genre) {
    return std::to_string(NombreRessourcesDuGenre(genre, 2)) + "/" + std::to_string(NombreRessourcesDuGenre(genre, 1));
  };
  std::string t = TraduireCle(cle) + " : " + compte(g);
  if (ComposantesOccupation(Genre))
    t += " - " + TraduireCle("SupConstTd2") + " : " + compte(kGenreTD) + " - " + TraduireCle("SupConstOptions1") + " : " + compte(kGenreOption);
  return t;
}

// The first reason found wins, in this order: a holiday week, an unavailable week, a group of
// rooms. A cell without a row or without a week, as in an empty period, has no bubble.
std::string TFicheListeSallesTauxOccupation::BulleSemaine(int32_t ligne, int32_t colonne) const {
  const TAffichageOccupation* l = Table.DeRang(ligne);
  const int32_t w = SemaineDeColonne(Periode, colonne);
  if (l == nullptr || w == 0) return {};
  if (SemaineFeriee(w)) return TraduireCle("EcrSalleTauxOccupationConventionFerie");
  if (SemaineIndisponible(*l, w)) return TraduireCle("EcrSalleTauxOccupationConventionIndisponible");
  if (Genre == GenreOccupation::Salles && l->Groupe()) return TraduireCle("EcrSalleTauxOccupationHintGroupeSalle");
  return {};
}

bool TFicheListeSallesTauxOccupation::CalculerOccupation() {
  // The panels stay hidden during the computation, so no half-filled table is painted, and come
  // back only when it has run to its end.
  for (QWidget* w : {PanelFenetreSallesTauxOccupation, PanelTitreSallesTauxOccupation, PanelTitreTauxOccupation}) w->hide();
  // The period is copied: columns, bubbles and month ruler all go on reading the weeks that were
  // computed, even if the working period changes before the next refresh.
  Periode = SemainesPeriode;
  ParametresOccupation p;
  p.Genre = Genre;
  p.Periode = Periode;
  p.Composantes = ComposantesOccupation(Genre);
  p.ParCode = ColonneTriee == 0;
  bool termine = true;
  // The extraction already runs under its own wait window, so this branch opens none and cannot be
  // interrupted from here.
  if (occupationPrivee) {
    termine = velcor::ecrans::CalculerOccupation(Table, p);
  } else {
    controls::TFicheImpressionPatienter attente(nullptr, TraduireCle("SupConstCalculDesTauxDOccupationEnCours"), false);
    attente.Afficher();
    // Runs the waiting events during the computation, so that the wait window is painted and can
    // receive an interruption. Both functions are used only while `attente` is alive.
    p.Pomper = [] { QCoreApplication::processEvents(); };
    p.Interrompu = [&attente] { return attente.Interrompu(); };
    // The qualified name is needed: inside the class the method of the same name hides the free
    // function.
    termine = velcor::ecrans::CalculerOccupation(Table, p);
    attente.Cacher();
  }
  if (!termine) {
    // The display mode reads this once the page has been opened, to return to the list.
    occupationAbandonnee = true;
    return false;
  }
  for (QWidget* w : {PanelFenetreSallesTauxOccupation, PanelTitreSallesTauxOccupation, PanelTitreTauxOccupation}) w->show();
  return true;
}

void TFicheListeSallesTauxOccupation::DefinirColonnesOccupation() {
  // The reset comes before the widths, because the number of columns follows the period and a
  // width can be given only to a column that exists.
  Modele(ListeSallesTauxOccupation)->Recharger();
  Modele(ListeSallesTauxOccupation2)->Recharger();
  const int32_t semaines = TMethodesDomaine::NombreSemaines(Periode);
  if (semaines == 0) {
    // In an empty period the single column would repeat the total of the left table; width 0 makes
    // it disappear.
    ListeSallesTauxOccupation->setColumnWidth(0, 0);
  } else {
    for (int32_t c = 0; c < semaines; ++c) ListeSallesTauxOccupation->setColumnWidth(c, LargeurSemaine);
  }
  ListeSallesTauxOccupation2->setColumnWidth(0, kLargeurCode);
  ListeSallesTauxOccupation2->setColumnWidth(1, kLargeurNom);
  const bool taux = Genre == GenreOccupation::Salles || ReglagesOccupation.AffichageTauxOccupation;
  // Volumes are two durations: the column takes the width of the widest total text.
  int largeurTotal = taux ? 44 : 64;
  if (!taux) {
    // Measured in bold, as the totals are painted. The 8 pixels added cover the delegate's margins
    // of 3 and 2 with a little to spare, and the column never goes below 64.
    QFont gras = ListeSallesTauxOccupation2->font();
    gras.setBold(true);
    const QFontMetrics m(gras);
    for (int32_t ligne = 1; ligne <= Table.Nombre(); ++ligne)
      largeurTotal = std::max(largeurTotal, m.horizontalAdvance(Q(TexteOccupationTotal(Table.DeRang(ligne), Genre, Periode).Texte)) + 8);
  }
  ListeSallesTauxOccupation2->setColumnWidth(2, largeurTotal);
  ListeSallesTauxOccupation2->horizontalHeader()->setSortIndicatorShown(true);
  ListeSallesTauxOccupation2->horizontalHeader()->setSortIndicator(ColonneTriee, Qt::AscendingOrder);
  if (Genre == GenreOccupation::Classes) AfficherBoutonDeploiement(BouttonDeployerComposantes);
}

void TFicheListeSallesTauxOccupation::DimensionnerOccupation() {
  // Follows the host's size when there is one, otherwise the page's own. The column widths must
  // already be set, as they are added up below.
  QWidget* hote = parentWidget();
  const int largeur = hote != nullptr ? hote->width() : width();
  const int hauteur = hote != nullptr ? hote->height() : height();
  setGeometry(0, 0, largeur, hauteur);
  PanelTitreSallesTauxOccupation->setGeometry(5, 5, std::max(1, largeur - 10), 20);
  PanelTitreTauxOccupation->setGeometry(5, 30, std::max(1, largeur - 15), 20);
  // One pixel of grid line goes with each column: widths of 62, 92 and 44 give 1 + 63 + 93 + 45 =
  // 202.
  int identification = 1;
  for (int c = 0; c < 3; ++c) identification += ListeSallesTauxOccupation2->columnWidth(c) + 1;
  int semaines = 1;
  for (int c = 0; c < ListeSallesTauxOccupation->model()->columnCount({}); ++c) semaines += ListeSallesTauxOccupation->columnWidth(c) + 1;
  // No wider than its content: 202 for the left table, 451 for ten weeks of 44, plus 15 and 2,
  // make 670. In a host 600 wide it stops at 590 and the weeks scroll.
  const int fenetre = std::min(largeur - 10, identification + semaines + kLargeurScroll + 2);
  const int haut = std::max(0, hauteur - 65);
  PanelFenetreSallesTauxOccupation->setGeometry(5, 60, std::max(0, fenetre), haut);
  PanelListeSallesTauxOccupation->setGeometry(0, 0, std::max(0, fenetre), haut);
  const int lignes = Table.Nombre() * ListeSallesTauxOccupation->verticalHeader()->defaultSectionSize();
  // The room for rows is the height less the 36 of the titles and 18 at the bottom. With a height
  // of 400, 346 remain: 19 rows of 18 take 342 and fit, 20 take 360 and bring the scroll bar.
  const bool defilement = lignes > haut - 2 * kHauteurMois - 18;
  ListeSallesTauxOccupation2->setGeometry(0, 0, identification, haut);
  // The weeks take what is left, including the scroll bar's strip when the bar is not needed.
  const int reste = std::max(0, fenetre - identification - (defilement ? kLargeurScroll : 0));
  ListeSallesTauxOccupation->setGeometry(identification, 0, reste, haut);
  Scrollbar->setGeometry(identification + reste, 2 * kHauteurMois, kLargeurScroll, std::max(0, haut - 2 * kHauteurMois - 18));
  Scrollbar->setVisible(defilement);
  PanelMois->setGeometry(0, 0, ListeSallesTauxOccupation->horizontalHeader()->width(), kHauteurMois);
  PanelMois->setVisible(!Periode.EstVide());
  // Kept above the header's other children, which would otherwise cover the months.
  PanelMois->raise();
}

void TFicheListeSallesTauxOccupation::Remplir() {
  // Noted before the resets, which can move the scroll bar, and given back last, when the rows are
  // there again.
  const int32_t rangee = ListeSallesTauxOccupation->verticalScrollBar()->value();
  Modele(ListeSallesTauxOccupation)->Recharger();
  Modele(ListeSallesTauxOccupation2)->Recharger();
  LabelTitreSallesTauxOccupation->setText(Q(TitreOccupation()));
  LabelTitreTauxOccupation->setText(Q(TitreTauxOccupation()));
  // The eye warns that the lists are reduced, and goes when that option is 0.
  ImageOeil->setVisible(OptionDonneesVisibles != 0);
  Scrollbar->setValue(rangee);
}

void TFicheListeSallesTauxOccupation::TrierSelonColonne(int32_t colonne) {
  // The order matters: the criterion is set, the kind's list is sorted by it, then the rows
  // already computed are put in that order. Nothing is computed again. Over the rooms, a click on
  // column 2 sets criterion 8, one on column 0 criterion 1.
  ColonneTriee = std::clamp(colonne, 0, 2);
  const uint8_t critere = ColonneTriee == 0 ? CritereCode(Genre) : ColonneTriee == 2 ? CritereOccupation(Genre) : CritereNom(Genre);
  FixerCritereTriEcran(GenreTriOccupation(Genre), critere);
  TrierGenreOccupation(Genre);
  Table.Traiter(TTraiterTrieListe(Genre, ComposantesOccupation(Genre), ColonneTriee == 0));
  ListeSallesTauxOccupation2->horizontalHeader()->setSortIndicator(ColonneTriee, Qt::AscendingOrder);
  Remplir();
}

void TFicheListeSallesTauxOccupation::PeindreMois(QPainter& p) {
  p.fillRect(rect(), Qt::white);
  if (Periode.EstVide()) return;
  // The months are placed from the first week, so the scroll is taken off: after a scroll of 100,
  // a month starting at 270 is painted at 170.
  const int decalage = -ListeSallesTauxOccupation->horizontalScrollBar()->value();
  const int hauteur = PanelMois->height();
  for (const MoisRegle& m : MoisDeLaRegle(Periode, LargeurSemaine, ParametresDeLaBase().PremiereDate())) {
    const int debut = m.Debut + decalage, fin = m.Fin + decalage;
    p.setPen(Qt::black);
    p.drawLine(debut, hauteur / 4, debut, hauteur);
    // Leaves 3 pixels after the month's line and 2 before the next: a month from 0 to 180 gets a
    // zone from 3, 175 wide. The width is held at 0 or more for a very narrow month.
    const QRect zone(debut + 3, 1, std::max(0, fin - debut - 5), hauteur - 2);
    p.fillRect(zone, kJauneClairOccupation);
    const QLocale francais(QLocale::French);
    const QString longue = francais.standaloneMonthName(m.Mois, QLocale::LongFormat);
    // The full name is used only if it fits with 8 pixels to spare, here up to 167 wide; otherwise
    // the short one. Names are in French whatever the system's language.
    const QString nom = p.fontMetrics().horizontalAdvance(longue) + 8 <= zone.width()
                            ? longue
                            : francais.standaloneMonthName(m.Mois, QLocale::ShortFormat);
    p.drawText(zone, Qt::AlignCenter, nom);
  }
}

void TFicheListeSallesTauxOccupation::BtnParamClick() {
  // Copied out of the block, because the window and its logic are destroyed at its end.
  bool modifiees = false;
  {
    TFicheAffichageParametreTauxOccupation parametres(this, Genre == GenreOccupation::Salles);
    parametres.exec();
    modifiees = parametres.Logique.PlacesModifiees;
  }
  // Raised by hand, so the button does not stay pressed after the modal window.
  BtnParam->setDown(false);
  if (modifiees) RafraichirOccupation(false);
}

void TFicheListeSallesTauxOccupation::SButtonEditerColonnesSallesTauxOccupationClick() {
  // The list preferences of the rooms, their page on the first tab.
  ContexteParametresListes c;
  c.Genre = shell::kGenreSalles;
  EditerParametresListesContexte(c);
  // The preferences may have changed the columns' widths, so the page is laid out again.
  DimensionnerOccupation();
}

// ---- The routines of the slot -------------------------------------------------------------------

void AfficherBoutonDeploiement(QToolButton* bouton) {
  // To be called after each change of the flag: icon and bubble are read from it here and do not
  // follow by themselves. A null button is ignored.
  if (bouton == nullptr) return;
  const bool montrees = shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(kGenreClasse)];
  bouton->setIcon(QIcon(QPixmap::fromImage(shell::ImageModeAffichage(montrees ? "FLEHAUTDEPLOIEMENT" : "FLEBASDEPLOIEMENT"))));
  bouton->setToolTip(Q(TraduireCle(montrees ? "EcrClasseBoutonAfficherComposantes" : "EcrClasseBoutonMasquerComposantes")));
  bouton->update();
}

TFicheListeSallesTauxOccupation* FicheTauxOccupation() { return ficheOccupation; }
bool OccupationAffichee() { return ficheOccupation != nullptr; }

void OuvrirOccupation(QWidget* hote, GenreOccupation genre) {
  // A page still open is destroyed first, so there is never more than one; deleting null does
  // nothing.
  delete ficheOccupation;
  ficheOccupation = new TFicheListeSallesTauxOccupation(genre);
  TFicheListeSallesTauxOccupation* f = ficheOccupation;
  const shell::TypeGenreDonnees g = GenreDonneesOccupation(genre);
  GenreListeExtraction = GenreRessourceOccupation(genre);
  // The kind's sort criterion decides the identification list's sorted column.
  const uint8_t critere = CritereTriCourant(GenreTriOccupation(genre));
  // Noted before the line below can replace it, so closing gives back the criterion the list
  // really had.
  critereAvantOccupation = critere;
  // Over the rooms, criterion 1 sorts on column 0, 8 on column 2, and any other falls on the name,
  // column 1.
  f->ColonneTriee = critere == CritereCode(genre) ? 0 : critere == CritereOccupation(genre) ? 2 : 1;
  // A criterion that has no column on this page is replaced by the name's, so the order of the
  // rows agrees with the arrow shown.
  if (f->ColonneTriee == 1) FixerCritereTriEcran(GenreTriOccupation(genre), CritereNom(genre));
  shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[g].Descripteur;
  // Emptied first, so that no callback of the previous list stays in a field not filled below.
  d = shell::TypeDescripteurListe{};
  d.Liste = f->ListeSallesTauxOccupation;
  d.Configurer = [] {
    if (!ficheOccupation) return;
    // While the rooms' preferences page is open its options change what is counted.
    if (FicheParametresListeSalles() != nullptr)
      RafraichirOccupation(true);
    else
      ficheOccupation->DefinirColonnesOccupation();
  };
  d.Dimensionner = [] {
    if (ficheOccupation) ficheOccupation->DimensionnerOccupation();
  };
  // The set holds record numbers of the resources' own relations, not of the resources. The search
  // places the relation table on the record whose number is then read; a resource without such a
  // relation is left out.
  d.SauverSelection = [](EnsembleCardinaux& e) {
    if (!ficheOccupation) return;
    for (const QModelIndex& i : ficheOccupation->ListeSallesTauxOccupation->selectionModel()->selectedRows())
      if (ChercherRelationPropre(ficheOccupation->RessourceDeLigne(i.row() + 1)))
        EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), e);
  };
  // The reverse of the saving above, with the same relation numbers. A saved resource that no
  // longer has a row is simply not selected.
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& e) {
    if (!ficheOccupation) return;
    QTableView* v = ficheOccupation->ListeSallesTauxOccupation;
    QItemSelection s;
    const int colonnes = v->model()->columnCount({});
    for (int32_t ligne = 1; ligne <= ficheOccupation->Table.Nombre(); ++ligne) {
      int32_t position = 0;
      if (ChercherRelationPropre(ficheOccupation->RessourceDeLigne(ligne)) &&
          EnsembleChercher(XiNumeroCourant(TableRelationsRessources), e, position))
        s.select(v->model()->index(ligne - 1, 0), v->model()->index(ligne - 1, colonnes - 1));
    }
    // Applied in one go, so the other table and the counter are brought up to date once and not
    // for each row.
    v->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
  };
  d.Rafraichir = &RafraichirOccupation;
  d.Quitter = &MasquerOccupation;
  // In Qt a widget given a new parent becomes hidden, so `show` has to come after this.
  if (hote != nullptr) {
    f->setParent(hote);
    f->setGeometry(hote->rect());
  }
  QPalette titre = f->PanelTitreSallesTauxOccupation->palette();
  titre.setColor(QPalette::Window, platform::VersQColor(shell::kCouleurTitreMode));
  f->PanelTitreSallesTauxOccupation->setPalette(titre);
  f->show();
  shell::VuesMenus.ListeOccupation = true;
}

// The parameter is there for the descriptor's signature and is not used: each call does the full
// work.
void RafraichirOccupation(bool) {
  TFicheListeSallesTauxOccupation* f = ficheOccupation;
  if (f == nullptr) return;
  CalculerTotauxRessources();
  // A volume cell holds two durations and gets twice the width of a rate. Rooms always show rates.
  f->LargeurSemaine = f->Genre == GenreOccupation::Salles || ReglagesOccupation.AffichageTauxOccupation ? 44 : 88;
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[GenreDonneesOccupation(f->Genre)];
  EnsembleCardinaux garde;
  EnsembleInitialiser(garde);
  // Saved before the computation and the resets, which replace the rows it is read from.
  if (e.Descripteur.SauverSelection) e.Descripteur.SauverSelection(garde);
  // The rows come in the list's order: its sort runs first.
  TrierGenreOccupation(f->Genre);
  // Interrupted: the panels stay hidden, the set is freed, and nothing is laid out on unfinished
  // rows.
  if (!f->CalculerOccupation()) {
    EnsembleLiberer(garde);
    return;
  }
  f->DefinirColonnesOccupation();
  f->Remplir();
  f->DimensionnerOccupation();
  // When no row was selected, as on a first display, the selection kept by the shell for this kind
  // is used instead.
  if (e.Descripteur.SelectionnerEnsemble) e.Descripteur.SelectionnerEnsemble(garde.Nombre > 0 ? garde : e.SelectionARestaurer);
  EnsembleLiberer(garde);
}

void MasquerOccupation() {
  TFicheListeSallesTauxOccupation* f = ficheOccupation;
  if (f == nullptr) return;
  // Cleared before anything else, so a callback or a sort that runs during the closing finds no
  // page; `f` alone still holds it.
  ficheOccupation = nullptr;
  shell::VuesMenus.ListeOccupation = false;
  shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[GenreDonneesOccupation(f->Genre)].Descripteur;
  // Emptied only if the descriptor is still this page's: another list may already have put its own
  // there.
  if (d.Liste == f->ListeSallesTauxOccupation) d = shell::TypeDescripteurListe{};
  // The list sorts again by the criterion it had before.
  FixerCritereTriEcran(GenreTriOccupation(f->Genre), critereAvantOccupation);
  // Sorting needs the resource table, which may be gone when the base is closing.
  if (TableRessources != nullptr) TrierGenreOccupation(f->Genre);
  f->hide();
  // Destroyed only when control is back in the event loop, so a handler of the page that is still
  // running can finish.
  f->deleteLater();
}

void ExtraireRessourcesSurOccupees() {
  TFicheListeSallesTauxOccupation* f = ficheOccupation;
  if (f == nullptr) return;
  controls::ExecuterAvecPatience(TraduireCle("SupConstExtraction_en_cours_...7"), [f] {
    // Must be reset on the way out, or later computations would run without a wait window.
    occupationPrivee = true;
    GenreListeExtraction = GenreRessourceOccupation(f->Genre);
    // The extraction starts again from all the resources, then is narrowed below to the overloaded
    // ones found among them.
    ExtraireToutesLesRessources();
    if (f->CalculerOccupation()) {
      std::vector<int32_t> idents;
      XiSauverPosition(TableRessources);
      // Turns record numbers into the `Numero` identifiers that the extraction takes, in ascending
      // order. A record that is not found is skipped, and the table's position is given back
      // afterwards.
      for (uint32_t r : RessourcesSurOccupees(f->Table, f->Genre, f->Periode))
        if (XiAllerA(TableRessources, r)) idents.push_back(TableRessources->Numero);
      XiRestaurerPosition(TableRessources);
      std::sort(idents.begin(), idents.end());
      DefinirExtractionRessources(idents);
      if (ExtractionRessources.TrierListes) ExtractionRessources.TrierListes();
    }
    occupationPrivee = false;
  });
  // The computation above changed the rows without resetting the models, so the page is refreshed
  // in full, now on the resources extracted.
  RafraichirOccupation(false);
}

// ---- The display mode ---------------------------------------------------------------------------

shell::TModeAffichage ModeOccupation(GenreOccupation genre, std::function<void()> retour) {
  shell::TModeAffichage m;
  m.Afficher = [genre, retour](QWidget* panel, int32_t) {
    // The page is already shown, so a second call neither rebuilds nor computes.
    if (ficheOccupation != nullptr) return;
    // Cleared before the change of kind, during which a computation may raise it; the test that
    // follows then concerns this opening only.
    occupationAbandonnee = false;
    shell::ChangerGenreDonnees(GenreDonneesOccupation(genre), panel,
                               [genre](QWidget* hote) { OuvrirOccupation(hote, genre); });
    if (occupationAbandonnee) {
      // Interrupted: the page shows its list again, once the mode change that showed this one is over.
      occupationAbandonnee = false;
      QTimer::singleShot(0, qApp, [retour] {
        if (retour) retour();
      });
    }
  };
  // Leaves through the shell, not by calling `MasquerOccupation` directly; that routine is
  // registered as the descriptor's `Quitter`.
  m.Masquer = [] {
    if (ficheOccupation == nullptr) return;
    shell::QuitterGenreDonnees();
  };
  // Does nothing: the page's refresh is registered in the list descriptor.
  m.Rafraichir = [](bool) {};
  m.Dimensionner = [] {
    shell::ZoneTravail& t = shell::Travail;
    // The list panel takes no width here, and the height less 20, held at 1 or more: a zone 15
    // high gives 1.
    t.LargeurPanelListe = 0;
    t.HauteurPanelListe = std::max(1, t.Hauteur - 20);
  };
  return m;
}

void InstallerOccupation() {
  // Each view gets a function that makes a fresh mode at each call, with the way back to the
  // kind's mode 1 for an interrupted computation.
  VuesSalles[4] = [] { return ModeOccupation(GenreOccupation::Salles, [] { SelectionnerModeSalle(1); }); };
  shell::VuesDiplomes[5] = [] { return ModeOccupation(GenreOccupation::Classes, [] { shell::ChoisirModeAffichageClasse(1); }); };
  // The teachers' views are stored two places below their mode number, hence the subtraction here
  // and in `RetirerOccupation`.
  VuesEnseignants[kModeEnseignantOccupation - 2] = [] {
    return ModeOccupation(GenreOccupation::Enseignants, [] { ActiverModeEnseignant(1); });
  };
  // The sort by occupancy reads the screen's totals while it shows.
  ServicesTris.TauxOccupationAffiche = [](int32_t& taux) {
    // False means that no total is shown for the resource, and `taux` is then left untouched. The
    // resource is the one the table is currently on, so the sort must be placed on it before
    // asking.
    if (ficheOccupation == nullptr || TableRessources == nullptr) return false;
    const TAffichageOccupation* l = ficheOccupation->Table.DeRessource(XiNumeroCourant(TableRessources));
    if (l == nullptr) return false;
    taux = l->Total;
    return true;
  };
}

// Closes the page first, while the services are still in place, then empties the same entries that
// `InstallerOccupation` filled; an entry added there must be removed here too.
void RetirerOccupation() {
  MasquerOccupation();
  VuesSalles[4] = nullptr;
  shell::VuesDiplomes[5] = nullptr;
  VuesEnseignants[kModeEnseignantOccupation - 2] = nullptr;
  ServicesTris.TauxOccupationAffiche = nullptr;
}

}  // namespace velcor::ecrans
