/*
 * Manages the published timetables of teachers, diplomas and rooms, which the code numbers as
 * genres 0, 2 and 5. Choosing a tab scans that genre's parameter files into the shared
 * `TableParametresPublies`; a filter and sort pass then marks the records and orders them through
 * `index2_`, and the list draws its rows through that index. Regeneration reads a record's stored
 * parameters back and hands them to the HTML manager, deletion removes the files and rebuilds the
 * pages, and both end by scanning again. Changes are refused in consultation mode. The two free
 * functions at the end open this dialog or publish the current data first.
 */
#include "publication/web/FicheHTML.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "controls/ExceptionApplication.h"
#include "controls/FicheImpressionPatienter.h"
#include "controls/OrzSortedStringList.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "reports/grid/SupImpression.h"
#include "reports/timetable/EcrImpressionEmploi.h"
#include "shell/ModesAffichage.h"
#include "shell/FichePreferencesGenerales.h"

namespace velcor::publication {

namespace fs = std::filesystem;

// Held in a variable so that the opening of pages can be replaced; when it is empty,
// `BtnVisualiserClick` opens nothing.
std::function<bool(const std::string& url)> LanceurNavigateur = [](const std::string& url) {
  return QDesktopServices::openUrl(QUrl(platform::VersQString(url)));
};

namespace {

QString Cle(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

// These names serve as column identifiers, sort levels and cases in the drawing code, so a change
// here must be made in the key and text functions too. "5" is the filler column at the right, with
// no text.
const char* const kColonnes[] = {"Infos", "Nom", "DateD", "DateF", "5"};

// The first or last day a published period covers: its weeks' first or last working day, or the
// first day of its first month or the last day of its last month.
double BornePeriode(const TypeEmploiPublie& e, bool fin) {
  TParametresBase& p = ParametresDeLaBase();
  // `Mois` is a bit mask read from bit 1 to bit 13, and counts only when the period has no weeks.
  if (e.Semaines.EstVide() && e.Mois != 0) {
    int n = 0;
    for (int i = 1; i <= 13; ++i)
      if ((e.Mois >> i) & 1) {
        // The start stops at the lowest bit set, the end runs on to the highest. With bits 1 and 3
        // set, the start uses 1 and the end uses 3.
        n = i;
        if (!fin) break;
      }
    int32_t annee = 0, mois = 0, dernier = 0, jour = 0;
    rapports::BornesMois(n, annee, mois, dernier, jour);
    if (!fin) return platform::EncoderDate(annee, mois, jour);
    // A last day of 0 means the day before the first of `mois`: with `mois` at 3 the result is the
    // last day of February, whatever the year.
    return dernier == 0 ? platform::EncoderDate(annee, mois, 1) - 1 : platform::EncoderDate(annee, mois, dernier);
  }
  const int semaine = fin ? TMethodesDomaine::DerniereSemaine(e.Semaines) : TMethodesDomaine::PremiereSemaine(e.Semaines);
  const int32_t jour = fin ? p.JoursOuvresBase().DernierJourOuvre() : p.PremierJourOuvre();
  return TJourTS::DateDuJourDeSemaine(jour, semaine, p.PremiereDate());
}

std::string LibelleLigne(const TypeEmploiPublie& e) {
  if (e.Genre == 0) return LibelleEnseignantDe(static_cast<uint32_t>(e.Ressource), false, true, true, "-", true);
  return LibelleRessourcePublie(e.Genre, static_cast<uint32_t>(e.Ressource));
}

// Reads the bytes unchanged, with no line end conversion. A file that cannot be opened throws,
// which ends the regeneration under way and reaches `RegenererSousAttente`.
std::string LireTout(const std::string& chemin) {
  std::ifstream f(CheminSysteme(chemin), std::ios::binary);
  if (!f) throw fs::filesystem_error("parametres", CheminSysteme(chemin), std::make_error_code(std::errc::io_error));
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string CheminParametres(const TNomFichierCompletHTML& racine, const TypeEmploiPublie& e) {
  return DossierGenre(racine, e.Genre) + "\\" + e.NomFichier + ".xml";
}

}  // namespace

// Turns a column into a number sorted in ascending order. The file date is subtracted from a far
// date so that recent files come first: a file one day newer gets a key smaller by 1. The name
// column uses the record's rank in the table instead of comparing texts, and an unknown column
// gives equal keys, which leaves the order to the other level or to the table.
double CleTriEmploiPublie(const TypeEmploiPublie& e, int32_t rangIndex1, const std::string& colonne) {
  if (colonne == "Nom") return rangIndex1;
  if (colonne == "DateD") return BornePeriode(e, false);
  if (colonne == "DateF") return BornePeriode(e, true);
  if (colonne == "Infos") return platform::EncoderDate(3000, 12, 31) - e.DateFichier;
  return 0;
}

// The whole part of `DateFichier` is the day and its fraction the time: 0.75 x 86400 = 64800
// seconds, shown as 18:00:00. A period in months uses the short date format, one in weeks the
// spaced format that `DefinirColonnes` measures.
std::string TexteColonneEmploiPublie(const TypeEmploiPublie& e, const std::string& colonne) {
  if (colonne == "Infos") return platform::FormaterDate("dd/mm/yyyy", e.DateFichier) + " " +
                                 QTime::fromMSecsSinceStartOfDay(
                                     static_cast<int>(std::llround((e.DateFichier - std::floor(e.DateFichier)) * 86400.0) % 86400 * 1000))
                                     .toString(QStringLiteral("hh:mm:ss"))
                                     .toStdString();
  if (colonne == "Nom") return LibelleLigne(e);
  const bool fin = colonne == "DateF";
  if (colonne != "DateD" && !fin) return std::string();
  const double d = BornePeriode(e, fin);
  return e.Semaines.EstVide() && e.Mois != 0 ? platform::DateCourte(d) : platform::FormaterDate("dd mm yyyy", d);
}

TFicheHTML::TFicheHTML(QWidget* parent, const TNomFichierCompletHTML& racine) : QDialog(parent), NomFichierRacine(racine) {
  setObjectName(QStringLiteral("FicheHTML"));
  setWindowTitle(Cle("EcrWebTitre"));
  resize(640, 520);
  auto* ecran = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  OngletEnseignants = new QWidget;
  OngletDiplomes = new QWidget;
  OngletSalles = new QWidget;
  OngletEnseignants->setObjectName(QStringLiteral("OngletEnseignants"));
  OngletDiplomes->setObjectName(QStringLiteral("OngletDiplomes"));
  OngletSalles->setObjectName(QStringLiteral("OngletSalles"));
  PageControl->addTab(OngletEnseignants, Cle("SupConstEnseignants1"));
  PageControl->addTab(OngletDiplomes, Cle("SupConstDiplomes2"));
  PageControl->addTab(OngletSalles, Cle("SupConstSalles1"));
  // The layouts start empty: `PageControlChange` puts the one shared panel into the layout of the
  // tab shown.
  for (QWidget* o : {OngletEnseignants, OngletDiplomes, OngletSalles}) new QVBoxLayout(o);
  ecran->addWidget(PageControl, 1);

  PanelRessource = new QWidget(OngletEnseignants);
  PanelRessource->setObjectName(QStringLiteral("PanelRessource"));
  auto* ressource = new QVBoxLayout(PanelRessource);
  ressource->setContentsMargins(0, 0, 0, 0);
  Liste = new controls::TOrzSortedStringList(PanelRessource);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->SetOrzOptions(controls::AvecMultiSelec | controls::AvecSuppression);
  Liste->SetNombreTris(2);
  Liste->SetScrollBars(controls::ssVertical);
  Liste->SetFixedCols(0);
  // Keys go to the inner list when it has the focus, so Ctrl+A has to be caught there as well as
  // in the dialog.
  Liste->Liste->installEventFilter(this);
  ressource->addWidget(Liste, 1);
  auto* bas = new QHBoxLayout;
  Panel3 = new QLabel(Cle("EcrWebORZGeneres"), PanelRessource);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  CheckBoxModifies = new QCheckBox(PanelRessource);
  CheckBoxModifies->setObjectName(QStringLiteral("CheckBoxModifies"));
  CheckBoxAjour = new QCheckBox(PanelRessource);
  CheckBoxAjour->setObjectName(QStringLiteral("CheckBoxAjour"));
  TitreSelectionListe = new QLabel(PanelRessource);
  TitreSelectionListe->setObjectName(QStringLiteral("TitreSelectionListe"));
  BtnGenererSelection = new QPushButton(Cle("EcrWebRegenerer"), PanelRessource);
  BtnGenererSelection->setObjectName(QStringLiteral("BtnGenererSelection"));
  BtnSupprimerSelection = new QPushButton(Cle("EcrWebSupprimer"), PanelRessource);
  BtnSupprimerSelection->setObjectName(QStringLiteral("BtnSupprimerSelection"));
  BtnVisualiser = new QPushButton(Cle("EcrWebVisualiser"), PanelRessource);
  BtnVisualiser->setObjectName(QStringLiteral("BtnVisualiser"));
  for (QWidget* w : std::initializer_list<QWidget*>{Panel3, CheckBoxModifies, CheckBoxAjour, TitreSelectionListe})
    bas->addWidget(w);
  bas->addStretch(1);
  for (QWidget* w : {BtnGenererSelection, BtnSupprimerSelection, BtnVisualiser}) bas->addWidget(w);
  ressource->addLayout(bas);

  // The summary of stale timetables.
  auto* panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto* recap = new QHBoxLayout(panel1);
  Panel4 = new QLabel(Cle("EcrWebRecapitulatifORZModifies"), panel1);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  recap->addWidget(Panel4);
  Label1 = new QLabel(Cle("SupConstEnseignants1") + QStringLiteral(" :"), panel1);
  Label3 = new QLabel(Cle("SupConstDiplomes2") + QStringLiteral(" :"), panel1);
  Label5 = new QLabel(Cle("SupConstSalles1") + QStringLiteral(" :"), panel1);
  LabelEnseigantModifies = new QLabel(panel1);
  LabelClasseModifies = new QLabel(panel1);
  LabelSalleModifies = new QLabel(panel1);
  LabelEnseigantModifies->setObjectName(QStringLiteral("LabelEnseigantModifies"));
  LabelClasseModifies->setObjectName(QStringLiteral("LabelClasseModifies"));
  LabelSalleModifies->setObjectName(QStringLiteral("LabelSalleModifies"));
  for (auto [l, n] : {std::pair{Label1, LabelEnseigantModifies}, {Label3, LabelClasseModifies}, {Label5, LabelSalleModifies}}) {
    recap->addWidget(l);
    recap->addWidget(n);
  }
  recap->addStretch(1);
  BtnButtonToutRegenerer = new QPushButton(Cle("EcrWebMettreAjourTousLesORZModifies"), panel1);
  BtnButtonToutRegenerer->setObjectName(QStringLiteral("BtnButtonToutRegenerer"));
  recap->addWidget(BtnButtonToutRegenerer);
  ecran->addWidget(panel1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  Fermer = new QPushButton(Cle("SupConstFermer1"), this);
  Fermer->setObjectName(QStringLiteral("Fermer"));
  boutons->addWidget(Fermer);
  ecran->addLayout(boutons);

  // Connected after the tabs are added, because adding the first one already emits
  // `currentChanged`, before the list and its labels exist.
  connect(PageControl, &QTabWidget::currentChanged, this, [this](int) { PageControlChange(); });
  connect(Fermer, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnVisualiser, &QPushButton::clicked, this, [this] { BtnVisualiserClick(); });
  // `clicked` is not emitted by `setChecked`, so `FormShow` can restore the two boxes without
  // writing the preferences back or sorting too early.
  connect(CheckBoxModifies, &QCheckBox::clicked, this, [this] { CheckBoxModifiesClick(); });
  connect(CheckBoxAjour, &QCheckBox::clicked, this, [this] { CheckBoxAjourClick(); });
  connect(BtnButtonToutRegenerer, &QPushButton::clicked, this, [this] { BtnButtonToutRegenererClick(); });
  connect(BtnGenererSelection, &QPushButton::clicked, this, [this] { BtnGenererSelection2Click(); });
  connect(BtnSupprimerSelection, &QPushButton::clicked, this, [this] { BtnSupprimerSelectionClick(); });
  Liste->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) { ListeSurTrierColonnes(); };
  Liste->SurSelection = [this](controls::TOrzSortedStringList*) { ListeSurSelection(); };
  // The list's own deletion request goes through the same confirmation as the button; the dialog
  // removes the files and refreshes the rows itself.
  Liste->SurRequeteSuppression = [this](controls::TOrzSortedStringList*, controls::TListCoord) {
    BtnSupprimerSelectionClick();
    return false;
  };
  // List rows count the fixed header rows, timetable rows start at 1: with one fixed row, list row
  // 1 is timetable row 1. The cell drawing uses the same conversion.
  Liste->SurAccederInfoFantome = [this](controls::TOrzSortedStringList* l, int, int row) {
    const TypeEmploiPublie* e = EmploiDeLigne(row - l->FixedRows() + 1);
    return e != nullptr ? LibelleLigne(*e) : std::string();
  };
  connect(this, &QDialog::finished, this, [this](int) { Terminer(); });
}

TFicheHTML::~TFicheHTML() { Terminer(); }

// Reached from the end of the dialog, from its closing and from the destructor, so it must bear
// repeated calls. Afterwards the table is null, which `EmploiDeLigne`, the sort and the deletion
// test before using it.
void TFicheHTML::Terminer() {
  LibererTableImagesPubliees();
  TableParametresPublies.reset();
}

void TFicheHTML::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The scan and the counts run at the first showing only; a later show event, as after
  // minimising, keeps the list and its selection.
  if (montree_) return;
  montree_ = true;
  FormShow();
}

void TFicheHTML::closeEvent(QCloseEvent* e) {
  Terminer();
  QDialog::closeEvent(e);
}

bool TFicheHTML::Modification() const { return reseau::ModeAccesCourant != reseau::ModeConsultation; }

// Goes from a row, counted from 1, through `index2_` to the record: with `index2_` at {2, 0, 1},
// row 1 is record 2. Gives null without a table or outside the index. The pointer leads into the
// table, so it must not be kept beyond a new scan or `Terminer`.
const TypeEmploiPublie* TFicheHTML::EmploiDeLigne(int ligne) const {
  if (!TableParametresPublies || ligne < 1 || ligne > static_cast<int>(index2_.size())) return nullptr;
  return &TableParametresPublies->Elements()[static_cast<size_t>(index2_[static_cast<size_t>(ligne - 1)])];
}

void TFicheHTML::FormShow() {
  VerifierRacinePublication(NomFichierRacine);
  const shell::TypeGenreDonnees k = shell::ZoneDonnees.GenreCourant;
  // Any kind of data other than diplomas and rooms opens the teachers' tab.
  const int onglet = k == shell::kGenreDiplomes ? 1 : k == shell::kGenreSalles ? 2 : 0;
  DefinirColonnes();
  CheckBoxModifies->setChecked(ParametresUtilisateur().HtmlModifiees() != 0);
  CheckBoxAjour->setChecked(ParametresUtilisateur().HtmlAJour() != 0);
  // Hiding the boxes leaves the filter in force, since the sort pass still reads whether they are
  // checked.
  CheckBoxModifies->setVisible(Reglages.SuiviModificationsHTML != 0);
  CheckBoxAjour->setVisible(Reglages.SuiviModificationsHTML != 0);
  ActualiserRecapitulatif();
  // `setCurrentIndex` emits a signal only if the index changes. With signals blocked and the call
  // made by hand, the list is prepared once, whichever tab is chosen.
  const QSignalBlocker bloque(PageControl);
  PageControl->setCurrentIndex(onglet);
  PageControlChange();
}

// One list and its buttons serve the three tabs and move to the current one. The layout is tested
// as well as the parent because the constructor gives the panel its first parent without adding it
// to that layout.
void TFicheHTML::PageControlChange() {
  QWidget* onglet = PageControl->currentWidget();
  if (PanelRessource->parentWidget() != onglet || onglet->layout()->indexOf(PanelRessource) < 0) {
    PanelRessource->setParent(onglet);
    onglet->layout()->addWidget(PanelRessource);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    PanelRessource->show();
    onglet->layout()->activate();
  }
  const int i = PageControl->currentIndex();
  const uint8_t genre = i == 0 ? 0 : i == 1 ? 2 : 5;
  // Coming back to the genre already loaded costs no new scan; code that changes the files calls
  // `ActualiserListe` directly.
  if (genre == GenreAffiche) return;
  GenreAffiche = genre;
  ActualiserListe();
}

void TFicheHTML::ActualiserListe() {
  ScannerParametresPublies(NomFichierRacine, GenreAffiche);
  // The selection is held by row, and the rows no longer stand for the same records after a scan,
  // so it is dropped and the buttons that depend on it are disabled.
  Liste->ViderSelection();
  TitreSelectionListe->setText(QStringLiteral("0"));
  ListeSurTrierColonnes();
  BtnSupprimerSelection->setEnabled(false);
  BtnGenererSelection->setEnabled(false);
  BtnVisualiser->setEnabled(TableParametresPublies && TableParametresPublies->Nombre() > 0);
}

// `Modifies` is indexed by tab (0, 1, 2), not by genre (0, 2, 5). The button that regenerates
// everything needs at least one stale timetable and the right to modify.
void TFicheHTML::ActualiserRecapitulatif() {
  Modifies[0] = CompterEmploisModifies(NomFichierRacine, 0);
  Modifies[1] = CompterEmploisModifies(NomFichierRacine, 2);
  Modifies[2] = CompterEmploisModifies(NomFichierRacine, 5);
  LabelEnseigantModifies->setText(QString::number(Modifies[0]));
  LabelClasseModifies->setText(QString::number(Modifies[1]));
  LabelSalleModifies->setText(QString::number(Modifies[2]));
  BtnButtonToutRegenerer->setEnabled(Modifies[0] + Modifies[1] + Modifies[2] > 0 && Modification());
}

void TFicheHTML::DefinirColonnes() {
  // Removing the columns first keeps a second call from adding them twice.
  Liste->SupprimerColonnes();
  // The widths of the dates are widened to what their texts take in this font, so that none is cut.
  const QFontMetrics m(Liste->font());
  // The cells draw their text 5 pixels in from both sides, so the 12 pixels added cover these 10
  // and leave 2 spare.
  const int date = m.horizontalAdvance(QStringLiteral("31 12 2026")) + 12;
  const int largeurs[] = {std::max(120, m.horizontalAdvance(QStringLiteral("31/12/2026 00:00:00")) + 12), 211,
                          std::max(70, date), std::max(70, date), Liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent)};
  for (int c = 0; c < 5; ++c) {
    const std::string nom = kColonnes[c];
    std::string titre;
    if (nom == "Infos") titre = TraduireCle("EcrWebCreation");
    else if (nom == "Nom") titre = TraduireCle(GenreAffiche == 0 || GenreAffiche == 1 ? "SupConstNomProf" : "SupConstNom");
    else if (nom == "DateD") titre = TraduireCle("SupConstDuDate");
    else if (nom == "DateF") titre = TraduireCle("SupConstAu1");
    // The title is captured by value, as is the column name below: the drawing functions run long
    // after the loop's variables are gone.
    controls::TDessinColonne entete = [titre](controls::TOrzStringList* l, int, int, const platform::TRect& rect,
                                              controls::TListOrzDrawState) {
      QPainter* p = l->Canvas();
      QFont f = l->font();
      f.setBold(true);
      p->setFont(f);
      p->drawText(platform::VersQRect(rect).adjusted(5, 2, -5, 0), Qt::AlignHCenter | Qt::AlignTop,
                  platform::VersQString(titre));
    };
    controls::TDessinColonne cellule = [this, nom](controls::TOrzStringList* l, int, int row, const platform::TRect& rect,
                                                   controls::TListOrzDrawState etat) {
      QPainter* p = l->Canvas();
      const QRect r = platform::VersQRect(rect);
      if (nom == "5") {
        p->fillRect(r, l->palette().button());
        return;
      }
      const TypeEmploiPublie* e = EmploiDeLigne(row - l->FixedRows() + 1);
      if (e == nullptr) return;
      // Stale timetables are drawn in red, except on a selected row, which keeps the pen the list
      // has set.
      if (e->Modifie != 0 && !(etat & controls::gdSelected)) p->setPen(Qt::red);
      const Qt::Alignment a = nom == "Nom" ? Qt::AlignLeft : Qt::AlignRight;
      p->drawText(r.adjusted(5, 2, -5, 0), a | Qt::AlignTop, platform::VersQString(TexteColonneEmploiPublie(*e, nom)));
    };
    auto rien = [](controls::TOrzStringList*, int, int, const platform::TRect&, controls::TListOrzDrawState) {};
    Liste->AjouterColonne(nom, largeurs[c], entete, rien, cellule, nullptr, "");
  }
  // Starts with the most recent files first, equal dates being ordered by name.
  Liste->SetColonneTriee(1, "Infos");
  Liste->SetColonneTriee(2, "Nom");
  Liste->SetLibelleTri(1, TraduireCle("SupConstTri_13"));
  Liste->SetLibelleTri(2, TraduireCle("SupConstTri_23"));
}

// Sorts record numbers and leaves the table in place. Shown records come first, so they fill rows
// 1 to `affiches_` and the hidden ones follow; the list relies on this by drawing just that many
// rows. With keys 5, 0, 3, 5 and record 1 hidden, the index is {2, 0, 3, 1}: the stable sort
// leaves records 0 and 3 in table order when their second keys are equal.
void TFicheHTML::ClasserIndex2() {
  const std::vector<TypeEmploiPublie>& e = TableParametresPublies->Elements();
  index2_.resize(e.size());
  for (size_t i = 0; i < e.size(); ++i) index2_[i] = static_cast<int32_t>(i);
  std::stable_sort(index2_.begin(), index2_.end(), [&e](int32_t a, int32_t b) {
    const TypeEmploiPublie &x = e[static_cast<size_t>(a)], &y = e[static_cast<size_t>(b)];
    if (x.Affiche != y.Affiche) return x.Affiche > y.Affiche;
    if (x.Cle1 != y.Cle1) return x.Cle1 < y.Cle1;
    return x.Cle2 < y.Cle2;
  });
}

void TFicheHTML::ListeSurTrierColonnes() {
  if (!TableParametresPublies) return;
  const std::string niveau1 = Liste->ColonneTriee(1), niveau2 = Liste->ColonneTriee(2);
  // Both totals count the whole table, whatever the filter shows, because they label the boxes
  // that set the filter.
  int32_t modifies = 0, ajour = 0;
  affiches_ = 0;
  for (int32_t i = 0; i < TableParametresPublies->Nombre(); ++i) {
    TypeEmploiPublie& e = TableParametresPublies->Element(i);
    (e.Modifie != 0 ? modifies : ajour)++;
    // The boxes add up: with both checked the whole table shows, with neither the list is empty.
    const bool montre = (CheckBoxModifies->isChecked() && e.Modifie != 0) || (CheckBoxAjour->isChecked() && e.Modifie == 0);
    if (!montre) {
      e.Affiche = 0;
      e.Cle1 = e.Cle2 = 0;
      continue;
    }
    ++affiches_;
    e.Affiche = 1;
    e.Cle1 = CleTriEmploiPublie(e, i + 1, niveau1);
    if (niveau2 != niveau1) e.Cle2 = CleTriEmploiPublie(e, i + 1, niveau2);
  }
  ClasserIndex2();
  // The accented letter of the key is the single byte E9. A hexadecimal escape takes in every
  // hexadecimal digit after it, so it ends here only because "s" is not one.
  CheckBoxModifies->setText(platform::VersQString(TraduireCle("EcrWebModifi\xE9s") + " (" + std::to_string(modifies) + ")"));
  CheckBoxAjour->setText(platform::VersQString(TraduireCle("EcrWebAJour") + " (" + std::to_string(ajour) + ")"));
  // Must follow the new index, since the redrawn cells look their records up in it.
  Liste->ActualiserLignes(affiches_, 0, 0);
  Liste->update();
}

void TFicheHTML::ListeSurSelection() {
  const int n = Liste->NombreSelectionnes();
  TitreSelectionListe->setText(QString::number(n));
  BtnSupprimerSelection->setEnabled(n > 0 && Modification());
  BtnGenererSelection->setEnabled(n > 0 && Modification());
}

// Keeps record numbers, not rows, because the sort that follows moves the rows. It must therefore
// run before `ListeSurTrierColonnes`, while `index2_` still matches the screen.
void TFicheHTML::MemoriserSelection() {
  selectionGardee_.clear();
  for (int i = 1; i <= Liste->NombreSelectionnes(); ++i) {
    const int ligne = Liste->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= static_cast<int>(index2_.size())) selectionGardee_.push_back(index2_[static_cast<size_t>(ligne - 1)]);
  }
  std::sort(selectionGardee_.begin(), selectionGardee_.end());
}

void TFicheHTML::RestaurerSelection() {
  Liste->ViderSelection();
  // A record the filter now hides is not selected again.
  for (int32_t r : selectionGardee_) {
    const auto it = std::find(index2_.begin(), index2_.end(), r);
    // The position in the index gives the row back: with the index {2, 0, 3, 1} and three rows
    // shown, record 3 returns to row 3, while record 1 falls on row 4 and is left out.
    const int ligne = static_cast<int>(it - index2_.begin()) + 1;
    if (it != index2_.end() && ligne <= affiches_) Liste->SelectionnerLigne(ligne);
  }
  Liste->update();
  ListeSurSelection();
}

// The order matters: selection kept under the old index, preference stored, rows sorted again,
// selection found under the new index. The other box follows the same steps.
void TFicheHTML::CheckBoxModifiesClick() {
  MemoriserSelection();
  ParametresUtilisateur().SetHtmlModifiees(CheckBoxModifies->isChecked() ? 1 : 0);
  ListeSurTrierColonnes();
  RestaurerSelection();
}

void TFicheHTML::CheckBoxAjourClick() {
  MemoriserSelection();
  ParametresUtilisateur().SetHtmlAJour(CheckBoxAjour->isChecked() ? 1 : 0);
  ListeSurTrierColonnes();
  RestaurerSelection();
}

// Stops at `affiches_`, so records hidden by the filter are never regenerated or deleted by a
// select-all.
void TFicheHTML::SelectionnerTout() {
  Liste->ViderSelection();
  for (int ligne = 1; ligne <= affiches_; ++ligne) Liste->SelectionnerLigne(ligne);
  Liste->update();
  ListeSurSelection();
}

void TFicheHTML::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_A && (e->modifiers() & Qt::ControlModifier)) {
    SelectionnerTout();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TFicheHTML::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_A && (k->modifiers() & Qt::ControlModifier)) {
      SelectionnerTout();
      // Consuming the key keeps the inner list from handling it too and the dialog from receiving
      // it a second time.
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

void TFicheHTML::BtnVisualiserClick() {
  // Opens the page of the genre shown: the publication folder, the genre's folder name and the
  // root file's extension.
  const std::string page = NomFichierRacine.Repertoire() + "\\" + DossiersGenres[GenreAffiche] + NomFichierRacine.Extension();
  if (LanceurNavigateur) LanceurNavigateur(QUrl::fromLocalFile(platform::VersQString(CheminSysteme(page))).toString().toStdString());
}

void TFicheHTML::RegenererModifies(uint8_t genre, controls::TFicheImpressionPatienter& attente) {
  for (const TypeEmploiPublie& e : EmploisModifies(NomFichierRacine, genre)) {
    // The stored parameter file supplies the settings of the earlier publication, so the page is
    // made again with them for the same months and weeks.
    TGestionnaireHTML::Regenerer(genre, static_cast<uint32_t>(e.Ressource), LireTout(CheminParametres(NomFichierRacine, e)),
                                 e.Mois, e.Semaines);
    attente.Avancer(1);
    // Lets the wait window repaint during a long run on the interface thread.
    QApplication::processEvents();
  }
}

void TFicheHTML::RegenererSousAttente(uint32_t nombre, const std::function<void(controls::TFicheImpressionPatienter&)>& routine) {
  // The exception is held until the block ends, which closes the wait window. The list and the
  // counts are then read again, as part of the files may already have changed, and only after that
  // is the error shown.
  std::exception_ptr erreur;
  {
    controls::TFicheImpressionPatienter attente(this, TraduireCle("EcrWebMiseAJourPageHTML"), true);
    attente.FixerDepart(0);
    attente.FixerArrivee(nombre);
    attente.Afficher();
    try {
      routine(attente);
    } catch (...) {
      erreur = std::current_exception();
    }
  }
  // Closed and refreshed also after a failure, which then goes to the program's handler.
  ActualiserListe();
  ActualiserRecapitulatif();
  if (erreur) controls::TraiterExceptionApplication(erreur);
}

void TFicheHTML::BtnButtonToutRegenererClick() {
  if (!Modification()) return;
  // The progress goal is the sum of the three counts, one step for a timetable: 3 teachers, 2
  // diplomas and 1 room give 6 steps. These counts date from the last `ActualiserRecapitulatif`.
  RegenererSousAttente(static_cast<uint32_t>(Modifies[0] + Modifies[1] + Modifies[2]),
                       [this](controls::TFicheImpressionPatienter& attente) {
                         if (Modifies[1] > 0) RegenererModifies(2, attente);
                         if (Modifies[0] > 0) RegenererModifies(0, attente);
                         if (Modifies[2] > 0) RegenererModifies(5, attente);
                       });
}

void TFicheHTML::BtnGenererSelection2Click() {
  if (!Modification() || !TableParametresPublies) return;
  std::vector<int32_t> lignes;
  // The rows are copied beforehand because `processEvents` lets the user act while the loop runs,
  // and the selection could change under it.
  for (int i = 1; i <= Liste->NombreSelectionnes(); ++i) lignes.push_back(Liste->LigneSelectionnee(i));
  // The selected rows, stale or not, until the wait window is interrupted.
  RegenererSousAttente(static_cast<uint32_t>(lignes.size()), [&](controls::TFicheImpressionPatienter& attente) {
    for (int ligne : lignes) {
      const TypeEmploiPublie* e = EmploiDeLigne(ligne);
      if (e == nullptr) continue;
      TGestionnaireHTML::Regenerer(e->Genre, static_cast<uint32_t>(e->Ressource),
                                   LireTout(CheminParametres(NomFichierRacine, *e)), e->Mois, e->Semaines);
      attente.Avancer(1);
      QApplication::processEvents();
      // Tested after a timetable is finished, so an interruption never leaves one half made; those
      // already done stay done.
      if (attente.Interrompu()) break;
    }
  });
}

void TFicheHTML::BtnSupprimerSelectionClick() {
  const int n = Liste->NombreSelectionnes();
  // Tested again here because the list's deletion request comes in without going through the
  // button's enabled state.
  if (n < 1 || !Modification()) return;
  const std::string texte = TraduireCle("EcrWebVoulezVousVraimentSupprimer") + " " +
                            TraduireCle(n == 1 ? "EcrWebFichierS\xE9lectionn\xE9" : "EcrWebFichiersS\xE9lectionn\xE9s");
  // Any answer but yes, closing the message included, deletes nothing.
  if (controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) !=
      controls::mrYes)
    return;
  controls::PatienterPendantMethode(TraduireCle("SupConstTraitement_en_cours...6"), [this] { SupprimerSelection(); });
}

void TFicheHTML::SupprimerSelection() {
  if (!TableParametresPublies) return;
  // The paths are gathered first, so the deletions depend neither on the selection nor on the
  // table.
  std::vector<std::string> chemins;
  for (int i = 1; i <= Liste->NombreSelectionnes(); ++i)
    if (const TypeEmploiPublie* e = EmploiDeLigne(Liste->LigneSelectionnee(i))) chemins.push_back(CheminParametres(NomFichierRacine, *e));
  const TGestionnaireHTML gestionnaire(NomFichierRacine, {}, {});
  try {
    for (const std::string& c : chemins) gestionnaire.SupprimerEmploiPublie(GenreAffiche, c);
  } catch (...) {
    // After a failure some files may already be gone: the pages and the list are brought up to
    // date before the error goes on to the caller.
    gestionnaire.ProduirePages(GenreAffiche);
    ActualiserListe();
    throw;
  }
  // The pages are rebuilt once for the whole batch, not after each file.
  gestionnaire.ProduirePages(GenreAffiche);
  ActualiserListe();
}

void GererPagesWeb() {
  const TNomFichierCompletHTML racine(ParametresDeLaBase().RacineHTML);
  // The dialog lives on the stack and blocks until it is closed; its destructor then frees the
  // shared tables.
  TFicheHTML fiche(QApplication::activeWindow(), racine);
  fiche.exec();
}

// False means that the current data kind or the access mode does not allow publishing; true means
// the request was taken up, even if the root was refused or nothing was published.
bool PublierPagesWeb() {
  const shell::TypeGenreDonnees k = shell::ZoneDonnees.GenreCourant;
  if (k != shell::kGenreEnseignants && k != shell::kGenreDiplomes && k != shell::kGenreSalles) return false;
  // The menus offer the publication in modification only; reached otherwise, it publishes nothing.
  if (reseau::ModeAccesCourant == reseau::ModeConsultation) return false;
  const TNomFichierCompletHTML racine(ParametresDeLaBase().RacineHTML);
  if (!VerifierRacinePublication(racine)) return true;
  // The kind's number is passed as the genre, so the two numberings must agree. The management
  // dialog opens only after a publication that reports success.
  if (rapports::PublierEmploisDuTemps(static_cast<uint8_t>(k), SemainesPeriode, shell::Preferences.SemainesCalendaires))
    GererPagesWeb();
  return true;
}

}  // namespace velcor::publication
