/*
 * Computes the holiday calendar of the establishment year, turns mouse drags into holiday
 * commands, and builds the form that shows them. The page object keeps the first Monday, the month
 * tabs and the drag in progress, while the grid widget converts pixels to cells and paints what
 * the page answers. A drag changes a local array of 42 states; the holiday table is written on
 * release, after which the form reads its period list again. Moving the first Monday writes the
 * base parameter and leaves the page object as it was, so the form then has to reload page, tabs
 * and list, in that order.
 */
#include "screens/establishment/FeriesEtablissement.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/JoursFeries.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/establishment/DroitsEtablissement.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheGlobales.h"

namespace velcor::ecrans {

namespace {

constexpr int kLargeurColonneFeries = 55, kHauteurLigneFeries = 28, kHauteurTitreFeries = 20;

// Drops the time of day, so that dates compare as whole days: 45000.75 becomes 45000.
TDateTime JourFeries(TDateTime d) { return std::floor(d); }

TDateTime AujourdhuiFeries() { return JourFeries(shell::MaintenantGlobales ? shell::MaintenantGlobales() : 0); }

}  // namespace

// --- The page without widgets. ---

void TFeriesPage::Charger(TDateTime aujourdhui) {
  // Kept as a whole day, because cells are compared with it directly to decide whether they belong
  // to the year.
  premiere_ = JourFeries(ParametresDeLaBase().PremiereDate());
  const platform::DateCivile f = platform::DecoderDate(premiere_);
  mois_.clear();
  for (int m = f.Mois; m <= 12; ++m) mois_.push_back(m);
  // The starting month comes back as the last tab because the year can end inside it. A year
  // starting on 29 September 2025 runs to 27 September 2026, so its tabs are 9 to 12, then 1 to 9.
  if (f.Mois > 1)
    for (int m = 1; m <= f.Mois; ++m) mois_.push_back(m);
  const platform::DateCivile a = platform::DecoderDate(aujourdhui);
  // The tab is the number of months since F's month, plus 12 once the year has changed. With F in
  // September, a day in November gives 11 - 9 = 2 and one in the following March gives 3 - 9 + 12
  // = 6. A day in a year before F's stays on tab 0, and the clamp below holds later days on the
  // last tab.
  int onglet = 0;
  if (a.Annee == f.Annee)
    onglet = std::max(0, a.Mois - f.Mois);
  else if (a.Annee > f.Annee)
    onglet = a.Mois - f.Mois + 12;
  ongletAujourdhui_ = std::clamp(onglet, 0, static_cast<int>(mois_.size()) - 1);
  onglet_ = 0;
  glissement_ = false;
}

void TFeriesPage::ChoisirOnglet(int onglet) {
  // The inner max keeps the upper bound at 0 while no month is loaded, since a clamp needs its low
  // bound not to exceed its high one.
  onglet_ = std::clamp(onglet, 0, std::max(0, static_cast<int>(mois_.size()) - 1));
}

// Adds the tab to F's month and carries into the next year: September plus tab 6 is 15, hence
// March. It then goes back to the Monday of the week holding the 1st: 1 October 2025 is a
// Wednesday, day 3, so the grid starts 2 days earlier, on 29 September. At most 6 days precede the
// 1st, so 31 + 6 = 37 days always fit in the 42 cells.
TDateTime TFeriesPage::PremierJourAffiche() const {
  const platform::DateCivile f = platform::DecoderDate(premiere_);
  int mois = f.Mois + onglet_, annee = f.Annee;
  while (mois > 12) {
    mois -= 12;
    ++annee;
  }
  const TDateTime premier = platform::EncoderDate(annee, mois, 1);
  return premier - (platform::JourIsoDeLaSemaine(premier) - 1);
}

// Same count of months as for today's tab. With F in September, a date in the following May gives
// 5 - 9 + 12 = 8, the ninth tab.
int TFeriesPage::OngletDeLaDate(TDateTime date) const {
  const platform::DateCivile f = platform::DecoderDate(premiere_);
  const platform::DateCivile d = platform::DecoderDate(date);
  int onglet = d.Mois - f.Mois + (d.Annee != f.Annee ? 12 : 0);
  return std::clamp(onglet, 0, std::max(0, static_cast<int>(mois_.size()) - 1));
}

// Copies the table's answer for the 42 days shown, row after row, so that cell (column, row) is at
// row * 7 + column. Days outside the year are read too.
void TFeriesPage::CalculerEtats(std::array<uint8_t, kJoursCalendrierFeries>& etats) const {
  const TDateTime debut = PremierJourAffiche();
  for (int i = 0; i < kJoursCalendrierFeries; ++i) etats[static_cast<std::size_t>(i)] = EstJourFerie(debut + i) ? 1 : 0;
}

bool TFeriesPage::EstFerieAffiche(int colonne, int ligne) const {
  // During a drag the table still holds the old days, so the cell comes from the array being
  // edited. The index is not checked here: column must be 0 to 6 and row 0 to 5.
  if (glissement_) return etats_[static_cast<std::size_t>(ligne * 7 + colonne)] != 0;
  return EstJourFerie(DateCellule(colonne, ligne));
}

// Starts a drag and fixes the state it will paint, the opposite of the pressed day's. The cell
// must already lie inside the grid, since it indexes the array directly; the widget checks this
// before calling. The result is false, and no drag starts, for a day outside the year.
bool TFeriesPage::Presser(int colonne, int ligne) {
  CalculerEtats(etats_);
  ancreColonne_ = colonne;
  ancreLigne_ = ligne;
  // Only a day of the year: the day after its last is already the next year's.
  if (!DansLAnnee(DateCellule(colonne, ligne))) return false;
  // The states as they were before the drag, from which each move starts again.
  copie_ = etats_;
  nouvelEtat_ = etats_[static_cast<std::size_t>(ligne * 7 + colonne)] != 0 ? 0 : 1;
  glissement_ = true;
  // No cell equals -1, so the Deplacer call below does not take the pressed cell for one already
  // handled and paints it at once. A simple click therefore works as a drag over one cell.
  colonne_ = ligne_ = -1;
  Deplacer(colonne, ligne);
  return true;
}

void TFeriesPage::Deplacer(int colonne, int ligne) {
  if (!glissement_) return;
  // The mouse may leave the grid while the button is held; the rectangle then stops at the nearest
  // edge.
  colonne = std::clamp(colonne, 0, 6);
  ligne = std::clamp(ligne, 0, 5);
  // Moves inside the same cell would give the same rectangle again.
  if (colonne == colonne_ && ligne == ligne_) return;
  colonne_ = colonne;
  ligne_ = ligne;
  // Starting from the copy gives days back their old state when the rectangle shrinks. Dragging
  // from column 1 to 4 and back to 2 leaves columns 3 and 4 as they were.
  etats_ = copie_;
  for (int l = std::min(ancreLigne_, ligne); l <= std::max(ancreLigne_, ligne); ++l)
    for (int c = std::min(ancreColonne_, colonne); c <= std::max(ancreColonne_, colonne); ++c)
      if (DansLAnnee(DateCellule(c, l))) etats_[static_cast<std::size_t>(l * 7 + c)] = nouvelEtat_;
}

// Sends the rectangle between the pressed cell and the release cell to the table, row by row. The
// rows are separate date ranges: columns 2 to 4 over two rows make two commands of 3 days, not one
// of 10.
void TFeriesPage::Relacher(int colonne, int ligne) {
  if (!glissement_) return;
  // Cleared first, so that the next painting reads the table again and shows what the commands
  // really did.
  glissement_ = false;
  colonne = std::clamp(colonne, 0, 6);
  ligne = std::clamp(ligne, 0, 5);
  const int gauche = std::min(ancreColonne_, colonne), droite = std::max(ancreColonne_, colonne);
  for (int l = std::min(ancreLigne_, ligne); l <= std::max(ancreLigne_, ligne); ++l) {
    // Each row is cut to the year's own days, F to F + 363. A row wholly outside the year ends
    // with its first day after its last and is skipped.
    const TDateTime premier = std::max(DateCellule(gauche, l), premiere_);
    const TDateTime dernier = std::min(DateCellule(droite, l), premiere_ + 363);
    if (premier > dernier) continue;
    if (nouvelEtat_ != 0)
      AjouterJoursFeries(premier, dernier);
    else
      SupprimerJoursFeries(premier, dernier);
  }
}

// Walks the table by rank in the index on the first date, from 1 until no record answers. The walk
// moves the table's current record, which other code may be using, so the position is saved before
// it and restored after. Without a table the list is empty.
std::vector<PeriodeFeriee> TFeriesPage::Periodes() {
  std::vector<PeriodeFeriee> periodes;
  if (TableJoursFeries == nullptr) return periodes;
  SauverPositionJoursFeries();
  for (int32_t rang = 1; XiPositionner(TableJoursFeries, kIndexDebutJourFerie, rang); ++rang)
    periodes.push_back({TableJoursFeries->Ident, TableJoursFeries->Debut, TableJoursFeries->Fin});
  RestaurerPositionJoursFeries();
  return periodes;
}

bool TFeriesPage::SupprimerPeriode(int32_t ident) {
  // Deletion takes no argument and works on the current record, so the period has to be found by
  // its identifier first. When it is gone, nothing is deleted.
  if (TableJoursFeries == nullptr || !PositionnerJourFerie(ident)) return false;
  return SupprimerJourFerie();
}

bool TFeriesPage::ChangerPremierLundi(TDateTime date, const std::function<bool(TDateTime, TDateTime)>& confirmer,
                                      TDateTime& lundi) {
  // The date given may be any day and carry a time; it is brought to a Monday first. The caller
  // receives that Monday even when the change is then refused.
  const TDateTime d = TMethodesCalendrier::LundiDeLaSemaine(JourFeries(date));
  lundi = d;
  // The same Monday again changes nothing, so no question is asked and no parameter is written.
  if (d == premiere_) return false;
  bool perte = false;
  // A period counts as lost when it lies wholly outside the new year, and also when it only
  // crosses its start or its end.
  for (const PeriodeFeriee& p : Periodes()) {
    const bool dehors = p.Fin < d || p.Debut > d + 364;
    const bool avant = p.Debut < d && p.Fin >= d;
    const bool apres = p.Debut <= d + 364 && p.Fin > d + 364;
    perte = perte || dehors || avant || apres;
  }
  if (perte) {
    // A later Monday drops days at the start of the old year, an earlier one at its end, hence the
    // two pairs of dates. Moving F back by 7 shows F + 357 to F + 363, the old year's last seven
    // days.
    const bool suite = d > premiere_ ? confirmer(premiere_, d) : confirmer(d + 364, premiere_ + 363);
    if (!suite) return false;
  }
  // Only the parameter changes; premiere_ keeps the old Monday until the caller runs Charger
  // again.
  ParametresDeLaBase().SetPremiereDate(d);
  return true;
}

// --- The calendar grid. ---

class TGrilleJoursFeries : public QWidget {
 public:
  TGrilleJoursFeries(QWidget* parent, TFeriesPage& page) : QWidget(parent), page_(page) {
    setObjectName(QStringLiteral("GrilleJoursFeries"));
    // With these constants the grid is 7 * 55 + 1 = 386 wide and 20 + 6 * 28 + 1 = 189 high. The
    // size is fixed because painting and mouse handling both use the same cell sizes.
    setFixedSize(7 * kLargeurColonneFeries + 1, kHauteurTitreFeries + 6 * kHauteurLigneFeries + 1);
  }
  // Called once the release has written to the table, so the listener can read the new periods.
  std::function<void()> SurRelache;
  // Called before the press reaches the page, even when the day turns out to be outside the year.
  std::function<void()> SurPresse;

 protected:
  bool Cellule(const QPoint& p, int& c, int& l) const {
    c = p.x() / kLargeurColonneFeries;
    l = (p.y() - kHauteurTitreFeries) / kHauteurLigneFeries;
    // Integer division rounds towards zero, so a point in the title at y = 10 would give (10 - 20)
    // / 28 = 0 and pass for the first week. The row is forced to -1 to refuse it.
    if (p.y() < kHauteurTitreFeries) l = -1;
    return c >= 0 && c < 7 && l >= 0 && l < 6;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    static const char* const kCles[7] = {"EcrParametreEtablissementFeriesLun", "EcrParametreEtablissementFeriesMar",
                                         "EcrParametreEtablissementFeriesMer", "EcrParametreEtablissementFeriesJeu",
                                         "EcrParametreEtablissementFeriesVen", "EcrParametreEtablissementFeriesSam",
                                         "EcrParametreEtablissementFeriesDim"};
    const QColor face = palette().color(QPalette::Button);
    for (int c = 0; c < 7; ++c) {
      const QRect r(c * kLargeurColonneFeries, 0, kLargeurColonneFeries, kHauteurTitreFeries);
      p.fillRect(r, face);
      p.setPen(Qt::black);
      p.drawText(r, Qt::AlignCenter, platform::VersQString(Traduire(kCles[c])));
    }
    const TParametresBase& base = ParametresDeLaBase();
    for (int l = 0; l < 6; ++l)
      for (int c = 0; c < 7; ++c) {
        const QRect r(c * kLargeurColonneFeries, kHauteurTitreFeries + l * kHauteurLigneFeries, kLargeurColonneFeries,
                      kHauteurLigneFeries);
        const TDateTime date = page_.DateCellule(c, l);
        // These colours stay for days outside the year, which the grid shows but does not let the
        // user change.
        QColor fond = Qt::gray, texte = face;
        if (page_.DansLAnnee(date)) {
          const bool ferie = page_.EstFerieAffiche(c, l), ouvre = base.EstJourOuvre(date);
          // Four cases: a holiday is bright red on a day the base counts as worked and dark red on
          // another; an ordinary day is white or light grey in the same way.
          fond = ferie ? (ouvre ? QColor(Qt::red) : QColor(167, 49, 46)) : (ouvre ? QColor(Qt::white) : QColor(208, 208, 208));
          texte = Qt::black;
        }
        p.fillRect(r, fond);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(texte);
        const platform::DateCivile d = platform::DecoderDate(date);
        p.drawText(r, Qt::AlignCenter,
                   platform::VersQString(std::to_string(d.Jour) + " " + std::string(platform::NomMoisCourt(d.Mois))));
      }
  }
  void mousePressEvent(QMouseEvent* e) override {
    int c = 0, l = 0;
    if (e->button() != Qt::LeftButton || !Cellule(e->position().toPoint(), c, l)) return;
    if (SurPresse) SurPresse();
    page_.Presser(c, l);
    update();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!page_.EnGlissement()) return;
    const QPoint p = e->position().toPoint();
    // The cell is not checked here, unlike on a press, because the page clamps it: x = 500 gives
    // column 9, brought back to 6.
    page_.Deplacer(p.x() / kLargeurColonneFeries, (p.y() - kHauteurTitreFeries) / kHauteurLigneFeries);
    update();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!page_.EnGlissement()) return;
    const QPoint p = e->position().toPoint();
    page_.Relacher(p.x() / kLargeurColonneFeries, (p.y() - kHauteurTitreFeries) / kHauteurLigneFeries);
    update();
    // Comes after Relacher, since the form reads the periods from the table at this point.
    if (SurRelache) SurRelache();
  }

 private:
  // The form's own page object; the grid keeps no state besides it and its two callbacks.
  TFeriesPage& page_;
};

// --- The page form. ---

TFicheParametreEtablissementFeries::TFicheParametreEtablissementFeries(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheParametreEtablissementFeries"));
  PanelCalendrierEtPeriodes = new QWidget(this);
  PanelCalendrierEtPeriodes->setObjectName(QStringLiteral("PanelCalendrierEtPeriodes"));
  PanelCalendrierEtPeriodes->resize(660, 400);
  QWidget* panneau = PanelCalendrierEtPeriodes;
  PanelTitre = new QLabel(platform::VersQString(" " + Traduire("EcrParametreEtablissementFeriesTitre")), panneau);
  PanelTitre->setAutoFillBackground(true);
  QPalette titre = PanelTitre->palette();
  titre.setColor(QPalette::Window, QColor(0, 0, 128));
  titre.setColor(QPalette::WindowText, Qt::white);
  PanelTitre->setPalette(titre);
  PanelTitre->setGeometry(4, 4, 650, 20);
  Label1erLundi = new QLabel(platform::VersQString(Traduire("EcrParametreEtablissementFeriesTitre1erLundi")), panneau);
  Label1erLundi->setGeometry(4, 30, 200, 20);
  Edit1erLundi = new QLineEdit(panneau);
  Edit1erLundi->setObjectName(QStringLiteral("Edit1erLundi"));
  Edit1erLundi->setReadOnly(true);
  Edit1erLundi->setGeometry(206, 30, 90, 20);
  // The edit is read-only, so clicks and Return are caught in eventFilter, where a click opens the
  // date picker.
  Edit1erLundi->installEventFilter(this);
  LabelMessageNoirGras = new QLabel(platform::VersQString(Traduire("EcrParametreEtablissementFeriesMessageNoirGras")), panneau);
  LabelMessageNoirGras->setWordWrap(true);
  QFont gras = LabelMessageNoirGras->font();
  gras.setBold(true);
  LabelMessageNoirGras->setFont(gras);
  LabelMessageNoirGras->setGeometry(4, 54, 650, 32);
  TabSetMois = new QTabBar(panneau);
  TabSetMois->setObjectName(QStringLiteral("TabSetMois"));
  TabSetMois->setGeometry(4, 88, 390, 24);
  TabSetMois->setExpanding(false);
  TabSetMois->setUsesScrollButtons(true);
  GrilleJoursFeries = new TGrilleJoursFeries(panneau, Page);
  GrilleJoursFeries->move(4, 114);
  ListeJoursFeries = new QTableWidget(0, 3, panneau);
  ListeJoursFeries->setObjectName(QStringLiteral("ListeJoursFeries"));
  ListeJoursFeries->setGeometry(410, 88, 176 + ListeJoursFeries->style()->pixelMetric(QStyle::PM_ScrollBarExtent), 215);
  ListeJoursFeries->setHorizontalHeaderLabels({platform::VersQString(Traduire("SupConstDuDate1")),
                                               platform::VersQString(Traduire("SupConstAu1")), QString()});
  ListeJoursFeries->setColumnWidth(0, 76);
  ListeJoursFeries->setColumnWidth(1, 76);
  ListeJoursFeries->setColumnWidth(2, ListeJoursFeries->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  ListeJoursFeries->verticalHeader()->hide();
  ListeJoursFeries->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeJoursFeries->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeJoursFeries->installEventFilter(this);
  QFont titreListe = ListeJoursFeries->horizontalHeader()->font();
  titreListe.setBold(true);
  ListeJoursFeries->horizontalHeader()->setFont(titreListe);
  CheckPlacementSurJourFerie =
      new QCheckBox(platform::VersQString(Traduire("SupConstAutoriser_le_placement_des_cours_sur_les7")), panneau);
  CheckPlacementSurJourFerie->setObjectName(QStringLiteral("CheckPlacementSurJourFerie"));
  CheckPlacementSurJourFerie->setGeometry(4, 300, 400, 20);

  const bool consultation = EtablissementEnConsultation();
  // Grid, list and first Monday belong to the base and need an administrator who is not merely
  // consulting. The box is the user's own setting, so it is closed only to a consulting session.
  const bool administrateur = EtablissementAdministrateur() && !consultation;
  GrilleJoursFeries->setEnabled(administrateur);
  ListeJoursFeries->setEnabled(administrateur);
  Edit1erLundi->setEnabled(administrateur);
  CheckPlacementSurJourFerie->setEnabled(!consultation);
  CheckPlacementSurJourFerie->setChecked(ParametresUtilisateur().PlacementSurJoursFeries() != 0);
  // Uses clicked, which setChecked does not emit, so showing the stored value above never counts
  // as a change by the user.
  connect(CheckPlacementSurJourFerie, &QCheckBox::clicked, this, [this] { CheckPlacementSurJourFerieClick(); });
  connect(TabSetMois, &QTabBar::currentChanged, this, [this](int onglet) {
    Page.ChoisirOnglet(onglet);
    GrilleJoursFeries->update();
  });
  connect(ListeJoursFeries, &QTableWidget::itemSelectionChanged, this, [this] { SynchroniserMoisJourFerie(); });
  // A row left selected would make the refresh after the drag jump to that period's month.
  // Clearing it on the press keeps the month being edited on screen.
  GrilleJoursFeries->SurPresse = [this] { ListeJoursFeries->clearSelection(); };
  GrilleJoursFeries->SurRelache = [this] { ActualiserListeJoursFeries(2); };
  // Has to come before the tabs and the list, which both take their months from Page.
  Page.Charger(AujourdhuiFeries());
  Edit1erLundi->setText(platform::VersQString(platform::DateCourte(Page.PremiereDate())));
  RemplirOngletsMois();
  TabSetMois->setCurrentIndex(0);
  ActualiserListeJoursFeries(1);
}

void TFicheParametreEtablissementFeries::RemplirOngletsMois() {
  // Removing and adding tabs changes the current one and would call ChoisirOnglet with passing
  // values. As the block also covers setCurrentIndex below, the page is told its tab directly.
  const QSignalBlocker bloque(TabSetMois);
  while (TabSetMois->count() > 0) TabSetMois->removeTab(0);
  for (int mois : Page.MoisOnglets())
    TabSetMois->addTab(platform::VersQString(std::string(platform::NomMoisCourt(mois))));
  TabSetMois->setCurrentIndex(Page.OngletAujourdhui());
  Page.ChoisirOnglet(Page.OngletAujourdhui());
  GrilleJoursFeries->update();
}

void TFicheParametreEtablissementFeries::ActualiserListeJoursFeries(int mode) {
  // Row i of the list always stands for periodes_[i]; selection and deletion rely on that, so both
  // are refilled together.
  periodes_ = TFeriesPage::Periodes();
  const QSignalBlocker bloque(ListeJoursFeries);
  if (mode == 1) ListeJoursFeries->clearSelection();
  ListeJoursFeries->setRowCount(static_cast<int>(periodes_.size()));
  for (int i = 0; i < static_cast<int>(periodes_.size()); ++i) {
    const PeriodeFeriee& p = periodes_[static_cast<std::size_t>(i)];
    // The table owns its items and deletes the one it replaces, so rows can be refilled without
    // clearing them first.
    ListeJoursFeries->setItem(i, 0, new QTableWidgetItem(platform::VersQString(platform::DateCourte(p.Debut))));
    ListeJoursFeries->setItem(i, 1, new QTableWidgetItem(platform::VersQString(platform::DateCourte(p.Fin))));
    const std::string info = Traduire("SupConstDuDate1") + " " + platform::DateCourte(p.Debut) + " " +
                             Traduire("SupConstAu") + " " + platform::DateCourte(p.Fin);
    ListeJoursFeries->item(i, 0)->setToolTip(platform::VersQString(info));
  }
  SynchroniserMoisJourFerie();
  GrilleJoursFeries->update();
}

void TFicheParametreEtablissementFeries::SynchroniserMoisJourFerie() {
  const int ligne = ListeJoursFeries->currentRow();
  // Clearing the selection leaves the current row in place, so the row alone does not prove that a
  // period is selected.
  if (ligne < 0 || ligne >= static_cast<int>(periodes_.size()) || ListeJoursFeries->selectedItems().isEmpty()) return;
  TabSetMois->setCurrentIndex(Page.OngletDeLaDate(periodes_[static_cast<std::size_t>(ligne)].Debut));
}

void TFicheParametreEtablissementFeries::ListeJoursFeriesSurSuppression() {
  const QList<QTableWidgetItem*> choisis = ListeJoursFeries->selectedItems();
  if (choisis.isEmpty()) return;
  int premiere = choisis.front()->row();
  // The selected items come in no promised order, so the topmost row is searched for. One call
  // deletes that period alone, even when several rows are selected.
  for (QTableWidgetItem* i : choisis) premiere = std::min(premiere, i->row());
  if (premiere < static_cast<int>(periodes_.size()))
    TFeriesPage::SupprimerPeriode(periodes_[static_cast<std::size_t>(premiere)].Ident);
  // Cleared before the refresh, so that the period moving up into this row is not taken as chosen
  // and the month does not change.
  ListeJoursFeries->clearSelection();
  ActualiserListeJoursFeries(2);
}

void TFicheParametreEtablissementFeries::CheckPlacementSurJourFerieClick() {
  TParametresUtilisateur& u = ParametresUtilisateur();
  const uint8_t v = CheckPlacementSurJourFerie->isChecked() ? 1 : 0;
  // An unchanged value must not mark the user's parameters as modified.
  if (u.PlacementSurJoursFeries() == v) return;
  u.SetPlacementSurJoursFeries(v);
  u.SetModifie(true);
}

void TFicheParametreEtablissementFeries::Edit1erLundiClick() {
  // The event filter calls this directly, so the enabled state set from the user's rights has to
  // be tested here.
  if (!Edit1erLundi->isEnabled()) return;
  TDateTime date = Page.PremiereDate();
  controls::TypeToucheDeValidation finale = controls::tvAucune;
  // QRect's right and bottom are the last pixels inside, while the picker gets bounds one further:
  // left 206 and width 90 give right() = 295, passed as 296.
  const QRect r = Edit1erLundi->geometry();
  const bool choisie = controls::SaisieSurPlaceDate(Edit1erLundi->parentWidget(),
                                                    platform::TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                                    true, 0, 0, true, nullptr, finale, date);
  if (choisie) {
    ChoisirPremierLundi(date);
  } else if (FocusBoutonFermer) {
    FocusBoutonFermer();
  }
}

void TFicheParametreEtablissementFeries::ChoisirPremierLundi(TDateTime date) {
  TDateTime lundi = 0;
  // The edit shows the Monday chosen while the question is asked.
  Edit1erLundi->setText(platform::VersQString(platform::DateCourte(TMethodesCalendrier::LundiDeLaSemaine(std::floor(date)))));
  // The lambda is called only if holidays would be lost. Yes alone goes on; No, Cancel or any
  // other answer leaves the first Monday as it was.
  const bool fixee = Page.ChangerPremierLundi(
      date,
      [](TDateTime a, TDateTime b) {
        const std::string texte = TraduireFormat("EcrParametreEtablissementFeriesPerteJoursFeries",
                                                 {platform::DateCourte(a), platform::DateCourte(b)});
        return controls::OrzMessageDlg(true, texte, "", controls::GM_Confirmation,
                                       controls::mdbYes | controls::mdbNo | controls::mdbCancel) == controls::mrYes;
      },
      lundi);
  if (fixee) {
    // The page still holds the old year here: it is reloaded first, then the tabs are rebuilt from
    // its months, then the list.
    Page.Charger(AujourdhuiFeries());
    RemplirOngletsMois();
    ActualiserListeJoursFeries(1);
    if (shell::EcranPrincipal && shell::EcranPrincipal->ObjetDomaine)
      shell::EcranPrincipal->ObjetDomaine->SetPremierJour(platform::DateCourte(ParametresDeLaBase().PremiereDate()));
  }
  // Read back from the base, so a refused change replaces the Monday shown during the question
  // with the one still in force.
  Edit1erLundi->setText(platform::VersQString(platform::DateCourte(ParametresDeLaBase().PremiereDate())));
  if (FocusBoutonFermer) FocusBoutonFermer();
}

bool TFicheParametreEtablissementFeries::eventFilter(QObject* objet, QEvent* e) {
  if (objet == Edit1erLundi) {
    if (e->type() == QEvent::MouseButtonPress) {
      Edit1erLundiClick();
      // The press stops here; the read-only edit does not handle it as well.
      return true;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
      if (FocusBoutonFermer) FocusBoutonFermer();
      return true;
    }
  }
  if (objet == ListeJoursFeries && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    ListeJoursFeriesSurSuppression();
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

}  // namespace velcor::ecrans
