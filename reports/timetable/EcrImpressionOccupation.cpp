/*
 * Runs the modal dialog that sets up, previews and prints room occupation grids. The constructor
 * builds the report, creates the controls, loads the stored settings, imposes the values fixed for
 * this kind of grid, then fills the controls. User edits go partly straight into the report's
 * options and partly into dialog members, which are copied into the options at launch and again on
 * closing. Launching passes the chosen rooms to the report and runs it, either to the printer or
 * to a preview window. Closing with any result writes the settings back to the store, once.
 */
#include "reports/timetable/EcrImpressionOccupation.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "controls/FicheImpressionPatienter.h"
#include "controls/ObjetDomaine.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "reports/grid/ProprietesImpressionGrille.h"
#include "reports/grid/SupImpression.h"
#include "reports/timetable/EcrImpressionEmploi.h"
#include "reports/timetable/FicheImpressionApercuLib.h"

namespace velcor::rapports {

namespace {

std::string Tr(const char* cle) { return TraduireCle(cle); }
QString T(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

// Hands back the pointer it was given, so a widget can be created, named and assigned to its
// member in one expression. The name is read as Latin-1.
template <class W>
W* Nomme(W* w, const char* nom) {
  w->setObjectName(QString::fromLatin1(nom));
  return w;
}

QCheckBox* Case(QWidget* parent, const char* nom) { return Nomme(new QCheckBox(parent), nom); }

// Membership test on a set held as bits; Basculer below is the matching write. AfficherOptions
// reads the title sets with this one and TitreClick updates them with the other.
bool Ensemble(uint32_t ensemble, int n) { return (ensemble & ElementEnsemble(n)) != 0; }
template <class T>
void Basculer(T& ensemble, int n, bool present) {
  // Only element n changes, the other elements of the set stay as they were. The cast brings the
  // result back to T, because the integer operators can widen a narrow set type.
  if (present) ensemble = static_cast<T>(ensemble | ElementEnsemble(n));
  else ensemble = static_cast<T>(ensemble & ~ElementEnsemble(n));
}

// Settings of this dialog: set 2 of the store, rooms, the print target.
TProprietes& ArbreOccupation() { return ProprietesImpressionGrilleGlobales().Ensemble(2).DonnerProprietes(kGenreSalle, 0); }

}  // namespace

// The order matters. Construire needs Rapport_, and the lines after it need the widgets it
// creates. Stored settings are read before the fixed values are imposed, so the fixed ones win.
// Resources are counted before AfficherOptions, which enables the choice buttons from the counts,
// and DisposerOngletDisposition comes after it because it relies on the members and ticks filled
// there. The third parameter has no name and is ignored.
TFicheImpressionOccupation::TFicheImpressionOccupation(QWidget* owner, const TypeDomaineHebdomadaire& periode,
                                                       bool semainesCalendaires, uint8_t, platform::Imprimante* imprimante)
    : controls::TFicheModale(owner), SemainesCalendaires(semainesCalendaires) {
  auto source = std::make_unique<TRessourcesGrilles>(kGenreSalle);
  // A null imprimante is accepted: the report is then built without being given a printer. Only
  // one branch runs, so source is handed over once and must not be used afterwards.
  Rapport_ = imprimante ? std::make_unique<TRapportOccupation>(*imprimante, periode, std::move(source))
                        : std::make_unique<TRapportOccupation>(periode, std::move(source));
  OptionsEmploi().DefinirSemaines(periode);
  setWindowTitle(QStringLiteral("Impression"));
  Construire();
  // Read only now because Construire is what makes KvMemoPied available.
  NbMaxLignesPied = KvMemoPied->NombreMaxLignes;
  setWindowTitle(T("EcrImpressionOccupationTitreFenetreSalles"));
  PreparerDomaineImpression(*DomaineImp, periode, SemainesCalendaires);
  // Installed after PreparerDomaineImpression, so the initial filling does not come through here.
  // Later edits of the weeks go directly into the options; when GetDomaine(1) gives null the
  // previous weeks are kept.
  DomaineImp->SurPostModificationDomaine = [this](controls::TObjetDomaine*, int) {
    if (controls::TCustomDomaine* d = DomaineImp->GetDomaine(1)) OptionsEmploi().DefinirSemaines(d->Domaine());
  };
  TraduireLibelles();
  NbGrillesParPage = 1;
  TOptionsRapport& o = Rapport_->Options();
  NomEtablissement(o.EnteteGauche);
  // Only the last component of the path is kept, so folder/base.dat gives base.dat. The job name
  // on the next line is built from it and has to follow.
  o.NomBase = std::filesystem::path(NomFichierBase).filename().string();
  o.NomDuJob = "Tessaly - Occupations - " + o.NomBase;
  bool formatChange = false;
  Rapport_->LireOptionsImprimante(formatChange);
  LireProprietesStockees();
  // Remembers the choice as stored, before DisposerOngletDisposition can replace it for lack of
  // matching rooms. DefinirSelection goes back to it.
  choixStocke_ = ChoixDonnees;
  CompterRessources();
  // What an occupation grid never shows.
  TOptionsImprimableEmploi& g = OptionsEmploi();
  // These assignments come after the stored settings have been read, so a stored value cannot
  // bring the options back. ButtonApercuOuImprimerClick sets three of them again just before
  // running the report.
  OptionsImp().GestionRenvois = impRenvoisAucun;
  g.IgnorerGrillesVides = false;
  g.HorairesAffiches = impHorairesSurGrille;
  g.RenduGrille.Disponibilites = ElementEnsemble(impOccupation);
  g.RenduGrille.SeulementHorairesUtiles = false;
  g.RenduGrille.SeulementTranchesUtiles = false;
  AfficherOptions();
  DisposerOngletDisposition();
  MettreAJourApercu();
  // The index comes from the store and is not checked when read, so it is bounded here to the four
  // tabs: a stored 7 opens tab 3.
  PageControl1->setCurrentIndex(std::clamp(NumeroOnglet, 0, 3));
  ButtonImprimer->setFocus();
}

TFicheImpressionOccupation::~TFicheImpressionOccupation() = default;

// Creates the controls and wires them, without loading any setting into them. The shared helpers
// return groups of widgets that Adopter takes over, after which the members can be used, as
// GroupBoxChoixDonnees is below. Rapport_ must already exist, since several helpers receive a
// reference to it.
void TFicheImpressionOccupation::Construire() {
  const TCadreFiche cadre = CreerCadreFiche(this);
  QVBoxLayout* principal = cadre.Principal;
  QHBoxLayout* haut = cadre.Haut;
  QVBoxLayout* gauche = cadre.Gauche;

  Adopter(CreerGroupeChoix(this));
  QRadioButton* const choix[] = {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout};
  // Choice codes, in the order of the buttons above: 3 for the selection, 0 for the extraction, 1
  // for everything. The same codes index NombresRessources and are written to the store.
  const uint8_t valeurs[] = {3, 0, 1};
  // The toggled signal also fires for the button being switched off, hence the early return. It
  // fires on setChecked too, and DisposerOngletDisposition counts on that to update ChoixDonnees.
  // The code is captured by value because valeurs is gone once Construire returns.
  for (int i = 0; i < 3; ++i)
    QObject::connect(choix[i], &QRadioButton::toggled, this, [this, v = valeurs[i]](bool b) {
      if (!b) return;
      ChoixDonnees = v;
      AfficherNombresRessources();
    });
  gauche->addWidget(GroupBoxChoixDonnees);

  {
    const TGroupeImprimante g = CreerGroupeImprimante(
        this, *Rapport_, [this] { ReinitialiserMarges(); }, [this] { AfficherImprimante(); }, [this] { MettreAJourApercu(); });
    Adopter(g);
    gauche->addWidget(GroupBoxImprimante);
  }

  // Has to precede the pages below, which use the tab sheets as parents of their controls.
  CreerApercuEtOnglets(this, *gauche, *haut, 220);

  // Page: header, footer, margins.
  {
    Adopter(CreerOngletPage(TabSheet1, *Rapport_, [this] { MettreAJourApercu(); }, [this](int c) { MargeSaisie(c); }));
    CheckBoxEnteteEtab->setText(platform::VersQString(std::string("Nom de l'\xE9tablissement")));
  }

  // Content: title, unavailability (never shown here).
  {
    auto* v = new QVBoxLayout(Contenu);
    GroupBoxTitre = Nomme(new QGroupBox(Contenu), "GroupBoxTitre");
    auto* t = new QGridLayout(GroupBoxTitre);
    CheckBoxTitreNumeroSemaine = Case(GroupBoxTitre, "CheckBoxTitreNumeroSemaine");
    CheckBoxTitreCode = Case(GroupBoxTitre, "CheckBoxTitreCode");
    CheckBoxTitreNom = Case(GroupBoxTitre, "CheckBoxTitreNom");
    CheckBoxTitreLibelleLong = Case(GroupBoxTitre, "CheckBoxTitreLibelleLong");
    CheckBoxTitreDate = Case(GroupBoxTitre, "CheckBoxTitreDate");
    CheckBoxTitreCapacite = Case(GroupBoxTitre, "CheckBoxTitreCapacite");
    // Two boxes per row: the third one, with i = 2, lands in row 1, column 0. The order of this
    // list is the order on screen. The clicked signal does not fire when code sets a tick, so
    // filling the boxes from the options does not call TitreClick.
    int i = 0;
    for (QCheckBox* c : {CheckBoxTitreCode, CheckBoxTitreNom, CheckBoxTitreLibelleLong, CheckBoxTitreCapacite,
                         CheckBoxTitreDate, CheckBoxTitreNumeroSemaine}) {
      t->addWidget(c, i / 2, i % 2);
      ++i;
      QObject::connect(c, &QCheckBox::clicked, this, [this, c] { TitreClick(c); });
    }
    v->addWidget(GroupBoxTitre);
    // Built although DisposerOngletDisposition hides it, because AfficherIndisponibilites and the
    // hide call both work on its widgets. The lambda spells out a reference return type so that
    // the group edits the options themselves; a deduced type would return a copy.
    CreerGroupeIndisponibilites(Contenu, [this]() -> TRenduGrille& { return OptionsEmploi().RenduGrille; });
    v->addWidget(GroupBoxIndisponibilites);
    v->addStretch(1);
  }

  // Layout: range, orientation, axes, arrangement, grid foot.
  {
    auto* g = new QGridLayout(TabSheet3);
    // The first callback sets the member before refreshing, since MettreAJourApercu draws from
    // HorairesEnLignes and not from the option, which is updated last.
    const TGroupesAxes axes = CreerGroupesAxes(
        TabSheet3, *Rapport_,
        [this](bool enLignes) {
          HorairesEnLignes = enLignes;
          MettreAJourApercu();
          OptionsEmploi().RenduGrille.HorairesEnLignes = HorairesEnLignes;
        },
        [this] { MettreAJourApercu(); });
    Adopter(axes);
    g->addWidget(GroupBoxOrientation, 0, 0);
    g->addWidget(GroupBoxAxes, 0, 1);
    // The group is given affichageEnCours_, the flag that AfficherOptions raises while it refills
    // the day and hour lists.
    const TGroupePlages plages = CreerGroupePlages(
        TabSheet3, [this]() -> TRenduGrille& { return OptionsEmploi().RenduGrille; }, affichageEnCours_,
        [this] { MettreAJourApercu(); });
    Adopter(plages);
    g->addWidget(GroupBoxPlageAImprimer, 1, 0, 1, 2);
    GroupBoxDispoBlocs = Nomme(new QGroupBox(TabSheet3), "GroupBoxDispoBlocs");
    auto* b = new QGridLayout(GroupBoxDispoBlocs);
    RadioButtonGrilleParPeriode = Nomme(new QRadioButton(GroupBoxDispoBlocs), "RadioButtonGrilleParPeriode");
    RadioButtonGrilleParSemaine = Nomme(new QRadioButton(GroupBoxDispoBlocs), "RadioButtonGrilleParSemaine");
    RadioButtonGrilleParPeriode->setChecked(true);
    b->addWidget(RadioButtonGrilleParPeriode, 0, 0, 1, 2);
    b->addWidget(RadioButtonGrilleParSemaine, 1, 0, 1, 2);
    // With clicked, only a user action reaches ChoisirGrille. AfficherOptions can therefore check
    // either button from the stored value without starting a new layout.
    QObject::connect(RadioButtonGrilleParPeriode, &QRadioButton::clicked, this, [this] { ChoisirGrille(impUneGrillePourPeriode); });
    QObject::connect(RadioButtonGrilleParSemaine, &QRadioButton::clicked, this, [this] { ChoisirGrille(impUneGrilleParSemaine); });
    LabelNombreParPage = Nomme(new QLabel(GroupBoxDispoBlocs), "LabelNombreParPage");
    ComboBoxNombreGrilleParPage = Nomme(new QComboBox(GroupBoxDispoBlocs), "ComboBoxNombreGrilleParPage");
    b->addWidget(LabelNombreParPage, 2, 0);
    b->addWidget(ComboBoxNombreGrilleParPage, 2, 1);
    // The activated signal is sent for a user's pick only, so the clear and refill in
    // DisposerOngletDisposition does not overwrite NbGrillesParPage.
    QObject::connect(ComboBoxNombreGrilleParPage, &QComboBox::activated, this, [this] { ComboBoxNombreGrilleParPageChange(); });
    CheckBoxRepeterMemeGrille = Case(GroupBoxDispoBlocs, "CheckBoxRepeterMemeGrille");
    CheckBoxSautPageChaqueRessource = Case(GroupBoxDispoBlocs, "CheckBoxSautPageChaqueRessource");
    CheckBoxMaximiserGrille = Case(GroupBoxDispoBlocs, "CheckBoxMaximiserGrille");
    b->addWidget(CheckBoxRepeterMemeGrille, 3, 0, 1, 2);
    b->addWidget(CheckBoxSautPageChaqueRessource, 4, 0, 1, 2);
    b->addWidget(CheckBoxMaximiserGrille, 5, 0, 1, 2);
    // Repeating a grid decides whether the two boxes below are available, so this one recomputes
    // the layout while the others just record their state.
    QObject::connect(CheckBoxRepeterMemeGrille, &QCheckBox::clicked, this, [this](bool c) {
      RepeterMemeGrille = c;
      DisposerOngletDisposition();
    });
    QObject::connect(CheckBoxSautPageChaqueRessource, &QCheckBox::clicked, this, [this](bool c) { SautPageChaqueRessource = c; });
    QObject::connect(CheckBoxMaximiserGrille, &QCheckBox::clicked, this, [this](bool c) { MaximiserGrilles = c; });
    LabelPiedGrille = Nomme(new QLabel(GroupBoxDispoBlocs), "LabelPiedGrille");
    EditPiedGrille = Nomme(new QLineEdit(GroupBoxDispoBlocs), "EditPiedGrille");
    EditPiedGrille->setMaxLength(80);
    b->addWidget(LabelPiedGrille, 6, 0);
    b->addWidget(EditPiedGrille, 6, 1);
    // The option receives the trimmed text, while the field keeps the spaces as typed. The
    // textChanged signal also fires on setText, which is why AfficherOptions blocks it.
    QObject::connect(EditPiedGrille, &QLineEdit::textChanged, this, [this](const QString& s) {
      OptionsEmploi().PiedGrilles = platform::DepuisQString(s.trimmed());
    });
    g->addWidget(GroupBoxDispoBlocs, 0, 2, 2, 1);
  }

  // Presentation: font, lines.
  {
    auto* v = new QVBoxLayout(TabSheet4);
    // The second callback passes both option blocks to DeriverPolicesImpression, the same call
    // AfficherOptions makes after showing the font.
    CreerGroupePolice(TabSheet4, false, [this]() -> TPoliceImpression& { return OptionsImp().Police; },
                      [this] { DeriverPolicesImpression(OptionsImp(), OptionsEmploi()); });
    v->addWidget(GroupBoxPolice);
    Adopter(CreerGroupeLignes(TabSheet4, [this]() -> TRenduGrille& { return OptionsEmploi().RenduGrille; },
                              [this] { MettreAJourApercu(); }));
    v->addWidget(GroupBoxLignesGrille);
    v->addStretch(1);
  }

  GroupBoxParSemaine = Nomme(new QGroupBox(this), "GroupBoxParSemaine");
  auto* ps = new QVBoxLayout(GroupBoxParSemaine);
  DomaineImp = Nomme(new controls::TObjetDomaine(GroupBoxParSemaine), "DomaineImp");
  DomaineImp->setMinimumHeight(70);
  ps->addWidget(DomaineImp);
  principal->addWidget(GroupBoxParSemaine);

  auto* boutons = new QHBoxLayout;
  principal->addLayout(boutons);
  boutons->addStretch(1);
  ButtonApercu = Nomme(new QPushButton(this), "ButtonApercu");
  ButtonImprimer = Nomme(new QPushButton(this), "ButtonImprimer");
  ButtonFermer = Nomme(new QPushButton(this), "ButtonFermer");
  for (QPushButton* b : {ButtonApercu, ButtonImprimer, ButtonFermer}) boutons->addWidget(b);
  QObject::connect(ButtonApercu, &QPushButton::clicked, this, [this] { ButtonApercuOuImprimerClick(ButtonApercu); });
  QObject::connect(ButtonImprimer, &QPushButton::clicked, this, [this] { ButtonApercuOuImprimerClick(ButtonImprimer); });
  // Closing by this button still goes through done, so the settings are stored even though the
  // result is mrCancel.
  QObject::connect(ButtonFermer, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  setMinimumSize(1000, 700);
}

// Needs the widgets from Construire. The two small helpers decorate the translated text: a text
// "Page" becomes " Page " as a group title and "Page :" as a field label.
void TFicheImpressionOccupation::TraduireLibelles() {
  // The shared groups carry their own captions; the rest here.
  const auto cadre = [](const char* cle) { return platform::VersQString(" " + TraduireCle(cle) + " "); };
  const auto etiquette = [](const char* cle) { return platform::VersQString(TraduireCle(cle) + " :"); };
  GroupBoxParSemaine->setTitle(cadre("EcrImpressionEmploiDefinitionPeriodeImpression"));
  ButtonFermer->setText(T("SupConstFermer"));
  ButtonApercu->setText(T("EcrImpressionEmploiApercuAvantImpression"));
  ButtonImprimer->setText(T("SupConstImprimer1"));
  PageControl1->setTabText(0, T("SupConstPage1"));
  PageControl1->setTabText(1, T("SupImpressionContenu"));
  GroupBoxTitre->setTitle(cadre("EcrImpressionEmploiTitre"));
  // Keys are Latin-1 bytes. The capacity key is split into two literals because a hexadecimal
  // escape takes in as many hex digits as follow: joined, \xE9 and 2 would be read as the single
  // escape \xE92. The underscore after \xE9 in the other key is no hex digit, so no split is
  // needed there.
  const std::pair<QCheckBox*, const char*> titre[] = {
      {CheckBoxTitreNumeroSemaine, "EcrImpressionEmploiNoSemaines"}, {CheckBoxTitreCode, "SupConstCode"},
      {CheckBoxTitreNom, "SupConstNom"}, {CheckBoxTitreLibelleLong, "SupConstLibell\xE9_long3"},
      {CheckBoxTitreCapacite, "SupConstCapacit\xE9" "2"}, {CheckBoxTitreDate, "SupConstDate1"}};
  for (const auto& [c, cle] : titre) c->setText(T(cle));
  PageControl1->setTabText(2, T("SupImpressionDisposition"));
  GroupBoxDispoBlocs->setTitle(cadre("EcrImpressionEmploiOrzAImprimer"));
  RadioButtonGrilleParPeriode->setText(T("EcrImpressionEmploiOrzUneGrillePourPeriodeImpression"));
  RadioButtonGrilleParSemaine->setText(T("EcrImpressionEmploiOrzUneGrilleParSemaine"));
  LabelNombreParPage->setText(etiquette("EcrImpressionEmploiNbreGrillesParPage"));
  CheckBoxRepeterMemeGrille->setText(T("EcrImpressionEmploiRepeterMemeGrille"));
  CheckBoxSautPageChaqueRessource->setText(T("EcrImpressionEmploiSautPageChaqueRessource"));
  CheckBoxMaximiserGrille->setText(T("EcrImpressionEmploiMaximiserTailleGrilles"));
  LabelPiedGrille->setText(etiquette("EcrImpressionEmploiPiedGrille"));
  PageControl1->setTabText(3, T("EcrImpressionEmploiPresentation"));
  GroupBoxPolice->setTitle(cadre("SupConstPolice1"));
  LabelPoliceTaille->setText(etiquette("EcrImpressionOccupationLabelPoliceTaille"));
  LabelPoliceNom->setText(etiquette("SupConstNom"));
  LabelPoliceSouhaitee->setText(etiquette("EcrImpressionEmploiPoliceSouhaitee"));
}

// ---- Settings and resources ----------------------------------------------------------------------

void TFicheImpressionOccupation::LireProprietesStockees() {
  // Reads the same tree that done fills, with the same two dialog keys beside the report's own
  // properties.
  LireReglagesStockes([this] {
    const TProprietes& arbre = ArbreOccupation();
    Rapport_->LireProprietes(arbre);
    ValeurPropriete v;
    arbre.Lire("NumeroOngletFiche", v);
    NumeroOnglet = EnInteger(v);
    arbre.Lire("ChoixDonnees", v);
    // Bounded before the cast, because the value indexes NombresRessources: a stored 9 becomes 3
    // and a stored -1 becomes 0, where a bare cast would turn -1 into 255. The tab index above is
    // bounded later, in the constructor.
    ChoixDonnees = static_cast<uint8_t>(std::clamp(EnInteger(v), 0, 3));
  });
}

// A list given through DefinirSelection takes precedence for choice 3, even when empty:
// avecSelection_ tells an empty selection apart from none given. Otherwise
// RemplirIndicesRessourcesAImprimer fills the list. Both the counts and the launch use this
// method, so the number shown and the rooms printed follow the same rule.
std::vector<int32_t> TFicheImpressionOccupation::EntreesDuChoix(uint8_t choix) const {
  if (choix == 3 && avecSelection_) return selection_;
  std::vector<int32_t> entrees;
  RemplirIndicesRessourcesAImprimer(choix, kDonneesSalles, entrees);
  return entrees;
}

// Counts are sizes of the lists EntreesDuChoix would give for printing. Slot 2 repeats the count
// of slot 1; no button carries code 2, but the store can supply it.
void TFicheImpressionOccupation::CompterRessources() {
  for (auto& n : NombresRessources) n[0] = n[1] = 0;
  NombresRessources[0][0] = static_cast<int32_t>(EntreesDuChoix(0).size());
  NombresRessources[1][0] = NombresRessources[2][0] = static_cast<int32_t>(EntreesDuChoix(1).size());
  NombresRessources[3][0] = static_cast<int32_t>(EntreesDuChoix(3).size());
  AfficherNombresRessources();
}

void TFicheImpressionOccupation::AfficherNombresRessources() {
  const auto compte = [this](int choix) { return QStringLiteral("(%1)").arg(NombresRessources[choix][0]); };
  LabelNbSelections->setText(compte(3));
  LabelNbExtractions->setText(compte(0));
  LabelNbTout->setText(compte(1));
}

// Restores the stored choice, which the constructor may have had to drop. With 3 stored, no
// selected rooms and 12 extracted, ChoixDonnees fell to 0; five entries arriving here bring it
// back to 3. A choice clicked in the meantime is replaced as well. The recount must come first,
// since the two calls after it enable and select buttons from the counts.
void TFicheImpressionOccupation::DefinirSelection(const std::vector<int32_t>& entrees) {
  avecSelection_ = true;
  selection_ = entrees;
  ChoixDonnees = choixStocke_;
  CompterRessources();
  AfficherOptions();
  DisposerOngletDisposition();
}

// ---- Showing the options -------------------------------------------------------------------------

void TFicheImpressionOccupation::AfficherOptions() {
  // Copies the options into the controls and into the members that mirror them. The flag stays up
  // during the filling and the helpers tick boxes without raising events, so showing a value is
  // not mistaken for an edit. CompterRessources must have run, as the enabled states depend on it.
  affichageEnCours_ = true;
  TOptionsRapport& r = Rapport_->Options();
  TOptionsImprimableEmploi& o = OptionsEmploi();
  TRenduGrille& g = o.RenduGrille;
  RemplirListesPlages(*ComboBoxJourDebut, *ComboBoxJourFin, *ComboBoxHeureDebut, *ComboBoxHeureFin, g);
  RadioButtonSelection->setEnabled(NombresRessources[3][0] > 0);
  LabelNbSelections->setEnabled(NombresRessources[3][0] > 0);
  RadioButtonExtraction->setEnabled(NombresRessources[0][0] > 0);
  LabelNbExtractions->setEnabled(NombresRessources[0][0] > 0);
  RadioButtonTout->setEnabled(NombresRessources[1][0] > 0);
  AffecterLignesSansEvenement(*KvMemoPied, r.Pied);
  CocherCaseSansEvenement(*CheckBoxEnteteBase, r.AvecBase);
  CocherCaseSansEvenement(*CheckBoxEnteteDate, r.AvecDate);
  CocherCaseSansEvenement(*CheckBoxEntetePage, r.AvecPage);
  CocherCaseSansEvenement(*CheckBoxEnteteEtab, r.AvecEtab);
  // Two decimals, so 0.5 is shown as 0.50, in the same form ReinitialiserMarges writes. The cast
  // is there because QString::number has no long double overload.
  for (int c = 0; c < 4; ++c) PanelMarge(c)->setText(QString::number(static_cast<double>(Marge(c)), 'f', 2));
  // The title flags are spread over two sets: the long label and the capacity are in
  // ComplementTitre, the other four in ContenuTitre. TitreClick has to write to the same sets.
  CocherCaseSansEvenement(*CheckBoxTitreCode, Ensemble(o.ContenuTitre, impTitreAvecCode));
  CocherCaseSansEvenement(*CheckBoxTitreNom, Ensemble(o.ContenuTitre, impTitreAvecNom));
  CocherCaseSansEvenement(*CheckBoxTitreNumeroSemaine, Ensemble(o.ContenuTitre, impTitreAvecNumeroSemaine));
  CocherCaseSansEvenement(*CheckBoxTitreDate, Ensemble(o.ContenuTitre, impTitreAvecDate));
  CocherCaseSansEvenement(*CheckBoxTitreLibelleLong, Ensemble(o.ComplementTitre, impTitreAvecLibelleLong));
  CocherCaseSansEvenement(*CheckBoxTitreCapacite, Ensemble(o.ComplementTitre, impTitreAvecCapacite));
  AfficherIndisponibilites(g);
  HorairesEnLignes = g.HorairesEnLignes;
  (HorairesEnLignes ? RadioButtonJoursColonneHeuresLigne : RadioButtonJoursLigneHeureColonne)->setChecked(true);
  (r.Orientation == poLandscape ? RadioButtonPaysage : RadioButtonPortrait)->setChecked(true);
  // Any other stored value leaves the buttons as they are, and MettreAJourApercu then skips
  // drawing the grids.
  if (o.GrilleAImprimer == impUneGrillePourPeriode) RadioButtonGrilleParPeriode->setChecked(true);
  else if (o.GrilleAImprimer == impUneGrilleParSemaine) RadioButtonGrilleParSemaine->setChecked(true);
  // From here on these members hold the user's edits. The options are updated from them at launch
  // and in done.
  NbGrillesParPage = o.NbGrillesMaxParPage;
  SautPageChaqueRessource = o.AutoriserSautPageAnticipe;
  RepeterMemeGrille = o.AutoriserRepetitionGrilles;
  MaximiserGrilles = o.OptimiserNbGrillesParPage;
  CocherCaseSansEvenement(*CheckBoxSautPageChaqueRessource, SautPageChaqueRessource);
  CocherCaseSansEvenement(*CheckBoxRepeterMemeGrille, RepeterMemeGrille);
  CocherCaseSansEvenement(*CheckBoxMaximiserGrille, MaximiserGrilles);
  {
    // Without the blocker, setText would send the text back through the textChanged handler, which
    // trims it and stores it as if it had been typed.
    const QSignalBlocker b(EditPiedGrille);
    EditPiedGrille->setText(platform::VersQString(o.PiedGrilles));
  }
  const TPoliceImpression& p = OptionsImp().Police;
  AfficherPolice(p);
  DeriverPolicesImpression(OptionsImp(), o);
  CocherCaseSansEvenement(*CheckBoxLignesGrille, g.QuadrillerFond);
  CocherCaseSansEvenement(*CheckBoxLignesDemiPension, g.DemiPension);
  CocherCaseSansEvenement(*CheckBoxCadreJours, g.EncadrerTranches);
  CocherCaseSansEvenement(*CheckBoxCadreHoraires, g.EncadrerHoraires);
  o.FiltreCours = 0;
  // The flag drops before AfficherImprimante, which ends by refreshing the preview; by then the
  // controls and members are complete.
  affichageEnCours_ = false;
  AfficherImprimante();
}

void TFicheImpressionOccupation::AfficherImprimante() {
  AfficherGroupeImprimante(*Rapport_, *LabelNomImprimante, EditNbCopies, *CheckBoxCopiesTriees, *ComboBoxFormatPapier);
  MettreAJourApercu();
}

// Settles which rooms are chosen, refills the list of grids per page and enables the layout boxes
// according to the current values. It can be called repeatedly: on opening, on a new selection,
// and when the grid type or the repeat box changes.
void TFicheImpressionOccupation::DisposerOngletDisposition() {
  // The stored choice, as far as there is something to choose.
  QRadioButton* choisi = RadioButtonTout;
  // A choice without rooms falls back from selection to extraction, then to everything. With
  // ChoixDonnees at 3, no selection and 12 extracted rooms, the extraction is taken; with neither,
  // everything is taken, even if its count is 0. Code 2 also ends up as everything.
  if (ChoixDonnees == 3 && NombresRessources[3][0] > 0) choisi = RadioButtonSelection;
  else if ((ChoixDonnees == 0 || ChoixDonnees == 3) && NombresRessources[0][0] > 0) choisi = RadioButtonExtraction;
  // setChecked on a button already checked emits no signal, so the code and the counts are updated
  // by hand here. In the other branch the toggled handler does it.
  if (choisi->isChecked()) {
    ChoixDonnees = choisi == RadioButtonSelection ? 3 : choisi == RadioButtonExtraction ? 0 : 1;
    AfficherNombresRessources();
  } else {
    choisi->setChecked(true);
  }
  GroupBoxIndisponibilites->hide();
  ComboBoxNombreGrilleParPage->clear();
  int courant = -1;
  for (int32_t n : ValeursParPage(false)) {
    // The count is read before the item is added, so it is the index the item is about to get. If
    // NbGrillesParPage is not in the list, courant stays at -1: the box shows nothing selected and
    // the value is kept.
    if (n == NbGrillesParPage) courant = ComboBoxNombreGrilleParPage->count();
    ComboBoxNombreGrilleParPage->addItem(QString::number(n), n);
  }
  ComboBoxNombreGrilleParPage->setCurrentIndex(courant);
  for (QCheckBox* c : {CheckBoxMaximiserGrille, CheckBoxTitreNumeroSemaine, CheckBoxRepeterMemeGrille, CheckBoxSautPageChaqueRessource})
    c->show();
  // Repeating needs at least two grids per page, and the other two boxes also need repeating to be
  // off, matching what the launch accepts. With 4 per page and repeat ticked, only the repeat box
  // is enabled; with 1 per page, none of the three is.
  CheckBoxRepeterMemeGrille->setEnabled(NbGrillesParPage > 1);
  const bool libres = NbGrillesParPage >= 2 && !CheckBoxRepeterMemeGrille->isChecked();
  CheckBoxMaximiserGrille->setEnabled(libres);
  CheckBoxSautPageChaqueRessource->setEnabled(libres);
  DomaineImp->SetAfficherTotal(true);
  // The font is taken into a local variable, so the new colour takes effect only once it is passed
  // back through SetFontInfosMois.
  platform::Police bande = DomaineImp->FontInfosMois();
  bande.Couleur = platform::clBlack;
  DomaineImp->SetFontInfosMois(bande);
  RelireCases();
}

// Brings the members back in line with the boxes. A disabled box keeps its tick and is read as
// ticked, so the combination is sorted out at launch and not here.
void TFicheImpressionOccupation::RelireCases() {
  SautPageChaqueRessource = CheckBoxSautPageChaqueRessource->isChecked();
  RepeterMemeGrille = CheckBoxRepeterMemeGrille->isChecked();
  MaximiserGrilles = CheckBoxMaximiserGrille->isChecked();
}

void TFicheImpressionOccupation::MettreAJourApercu() {
  // Callbacks wired in Construire can ask for a refresh, so nothing is drawn until both the
  // preview and the report exist.
  if (Visualisation1 == nullptr || Rapport_ == nullptr) return;
  TOptionsImprimableEmploi& o = OptionsEmploi();
  // The number per page and the orientation come from the members, not the options: after a launch
  // with repetition NbGrillesMaxParPage holds 1 although the user chose 4.
  if (o.GrilleAImprimer == impUneGrillePourPeriode || o.GrilleAImprimer == impUneGrilleParSemaine)
    ApercuGrilles(*Visualisation1, *Rapport_, o, JoursApercu(o.RenduGrille), NbGrillesParPage, HorairesEnLignes, true);
  Visualisation1->SetCouleurCoursTemoin(TypeCouleurCoursPrevi::PreviCouleurSans);
  Visualisation1->SetHorairesAffiches(TypeAffichageHorairesPrevi::PreviHorairesSurGrille);
  Visualisation1->update();
}

// ---- Handlers ------------------------------------------------------------------------------------

void TFicheImpressionOccupation::TitreClick(QCheckBox* c) {
  // Keeps at least one of code, name and long label ticked. Without the long label, unticking the
  // code turns the name on and unticking the name turns the code on. With the long label ticked,
  // both may be off.
  TOptionsImprimableEmploi& o = OptionsEmploi();
  // The title keeps the code, the name or the long label.
  if (c == CheckBoxTitreCode && !c->isChecked() && !CheckBoxTitreLibelleLong->isChecked())
    CocherCaseSansEvenement(*CheckBoxTitreNom, true);
  if (c == CheckBoxTitreNom && !c->isChecked() && !CheckBoxTitreLibelleLong->isChecked())
    CocherCaseSansEvenement(*CheckBoxTitreCode, true);
  // Unticking the long label brings the name back only if the code and the name are both off.
  if (c == CheckBoxTitreLibelleLong && !c->isChecked() && !CheckBoxTitreCode->isChecked() && !CheckBoxTitreNom->isChecked())
    CocherCaseSansEvenement(*CheckBoxTitreNom, true);
  // The six flags are rewritten from the boxes, not just the clicked one, because the rules above
  // may have ticked another box without raising an event.
  Basculer(o.ContenuTitre, impTitreAvecCode, CheckBoxTitreCode->isChecked());
  Basculer(o.ContenuTitre, impTitreAvecNom, CheckBoxTitreNom->isChecked());
  Basculer(o.ContenuTitre, impTitreAvecDate, CheckBoxTitreDate->isChecked());
  Basculer(o.ContenuTitre, impTitreAvecNumeroSemaine, CheckBoxTitreNumeroSemaine->isChecked());
  Basculer(o.ComplementTitre, impTitreAvecLibelleLong, CheckBoxTitreLibelleLong->isChecked());
  Basculer(o.ComplementTitre, impTitreAvecCapacite, CheckBoxTitreCapacite->isChecked());
}

void TFicheImpressionOccupation::ChoisirGrille(TypeGrilleImprimer grille) {
  // Set before the calls below, as MettreAJourApercu reads the grid type from the options.
  OptionsEmploi().GrilleAImprimer = grille;
  DisposerOngletDisposition();
  Visualisation1->SetTypeDessin(TTypeDessin::EmploiDuTemps);
  MettreAJourApercu();
}

void TFicheImpressionOccupation::ComboBoxNombreGrilleParPageChange() {
  const QVariant v = ComboBoxNombreGrilleParPage->currentData();
  // With no entry selected the data is an invalid QVariant, which toInt would turn into 0 grids
  // per page.
  if (!v.isValid()) return;
  NbGrillesParPage = v.toInt();
  // Same conditions as in DisposerOngletDisposition, repeated here so that the list is not rebuilt
  // while it is being used.
  const bool libres = NbGrillesParPage >= 2 && !CheckBoxRepeterMemeGrille->isChecked();
  CheckBoxSautPageChaqueRessource->setEnabled(libres);
  CheckBoxMaximiserGrille->setEnabled(libres);
  CheckBoxRepeterMemeGrille->setEnabled(NbGrillesParPage > 1);
  MettreAJourApercu();
}

// Returns a reference into the report's options, so assigning to the result changes the margin
// directly. Callers pass sides 0 to 3.
long double& TFicheImpressionOccupation::Marge(int cote) { return MargeDuCote(Rapport_->Options(), cote); }

void TFicheImpressionOccupation::MargeSaisie(int cote) {
  // The limit depends on the current paper size. Flipping the lowest bit of cote pairs side 0 with
  // 1 and side 2 with 3, so the entry is checked together with the margin of its partner. The
  // preview is refreshed only when SaisirMarge returns true.
  const long double limite = LimiteMarges(Rapport_->LargeurPapier, Rapport_->HauteurPapier);
  if (SaisirMarge(*PanelMarge(cote), Marge(cote), Marge(cote ^ 1), limite)) MettreAJourApercu();
}

// Value and text are set together, as the panels do not follow the options by themselves. The
// preview is not redrawn here.
void TFicheImpressionOccupation::ReinitialiserMarges() {
  for (int c = 0; c < 4; ++c) {
    Marge(c) = 1.0L;
    PanelMarge(c)->setText(QStringLiteral("1.00"));
  }
}

void TFicheImpressionOccupation::DefinirNombreCopies(int32_t n) { DefinirCopies(*EditNbCopies, *Rapport_, n); }

// ---- Launch and close ----------------------------------------------------------------------------

void TFicheImpressionOccupation::ButtonApercuOuImprimerClick(QPushButton* bouton) {
  // The rooms are worked out at the moment of the click, from the choice and selection then in
  // force.
  Rapport_->GetImprimableEmploi().DefinirIndicesRessources(EntreesDuChoix(ChoixDonnees));
  Tache = bouton == ButtonApercu ? 1 : 2;
  TOptionsRapport& r = Rapport_->Options();
  TOptionsImprimableEmploi& o = OptionsEmploi();
  // Repetition moves the number per page from one option to the other. With 4 per page and repeat
  // on, NbRepetitionsPourMassicotage is 4 and NbGrillesMaxParPage is 1; with repeat off they are 1
  // and 4.
  r.NbRepetitionsPourMassicotage = RepeterMemeGrille ? NbGrillesParPage : 1;
  o.NbGrillesMaxParPage = r.NbRepetitionsPourMassicotage <= 1 ? NbGrillesParPage : 1;
  o.NumeroCalendrier = SemainesCalendaires;
  // Repetition counts only with more than one grid per page, and it rules out the other two
  // options. With 4 per page and all three boxes ticked, only repetition is passed on; with 1 per
  // page it is dropped and the other two go through.
  o.AutoriserRepetitionGrilles = RepeterMemeGrille && NbGrillesParPage > 1;
  o.AutoriserSautPageAnticipe = SautPageChaqueRessource && !o.AutoriserRepetitionGrilles;
  o.OptimiserNbGrillesParPage = MaximiserGrilles && !o.AutoriserRepetitionGrilles;
  o.Rendu().InsertSessions = false;
  o.RenduGrille.SeulementHorairesUtiles = false;
  o.RenduGrille.SeulementTranchesUtiles = false;
  o.IgnorerGrillesVides = false;
  const bool termine =
      ExecuterSousPatience(this, *Rapport_, Tache == 1 ? "ImpressionMecanismeTxtCibleApercu" : "ImpressionMecanismeTxtCibleImpression",
                           [this] {
                             if (Tache == 1) Rapport_->Previsualiser();
                             else Rapport_->Imprimer();
                           });
  RelireCases();
  // An unfinished run leaves the dialog open with its settings, ready for another launch.
  if (!termine) return;
  if (Tache == 2) {
    done(controls::mrOk);
    return;
  }
  // The preview window receives a plain pointer, and Rapport_ keeps ownership. Being local, the
  // window is destroyed before the report.
  TFicheApercuImpression apercu(this);
  apercu.DefinirRapport(Rapport_.get());
  apercu.Cible = kCibleImpression;
  apercu.exec();
  // Carries the number of copies held by the report after the preview back into the edit field.
  DefinirNombreCopies(Rapport_->Options().NbCopies);
  const bool fait = apercu.Termine;
  // The report is ended whether or not printing was completed from the preview, and before done
  // writes its properties. The dialog closes only if it was completed; otherwise the user returns
  // to it.
  Rapport_->Terminer();
  if (fait) done(controls::mrOk);
}

void TFicheImpressionOccupation::showEvent(QShowEvent* e) {
  // Qt raises a requested size to the widget's minimum, so the 1000 by 700 set in Construire still
  // applies.
  resize(754, 548);
  controls::TFicheModale::showEvent(e);
}

void TFicheImpressionOccupation::done(int resultat) {
  // The flag makes a second call skip the saving and go straight to the base class.
  if (!fermetureFaite_) {
    fermetureFaite_ = true;
    NumeroOnglet = PageControl1->currentIndex();
    TOptionsImprimableEmploi& o = OptionsEmploi();
    // The members are copied into the options before EcrireProprietes runs. This also undoes what
    // a launch left there: NbGrillesMaxParPage goes from 1 back to 4 in the repetition example.
    o.RenduGrille.HorairesEnLignes = HorairesEnLignes;
    o.NbGrillesMaxParPage = NbGrillesParPage;
    o.AutoriserSautPageAnticipe = SautPageChaqueRessource;
    o.OptimiserNbGrillesParPage = MaximiserGrilles;
    o.AutoriserRepetitionGrilles = RepeterMemeGrille;
    TProprietes& arbre = ArbreOccupation();
    // Emptied first so that no entry from an earlier session remains beside the new ones. The
    // choice saved is the one in force, after any fallback made for lack of rooms.
    arbre.Vider();
    Rapport_->EcrireProprietes(arbre);
    arbre.Ajouter("NumeroOngletFiche", ValeurInteger(NumeroOnglet));
    arbre.Ajouter("ChoixDonnees", ValeurInteger(ChoixDonnees));
  }
  controls::TFicheModale::done(resultat);
}

}  // namespace velcor::rapports
