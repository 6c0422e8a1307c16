/*
 * Lets the user run the placement from a window and follow it. Showing the window hides the course
 * sheet, disables the other windows and counts the hours; the launch button calls
 * `ExecuterCalcul`, which returns once the run is over, and the course list is then sorted,
 * selected and redrawn through the hooks of `ServicesFichesPlacement`. What is enabled and what
 * the resolver clock shows come from `Etat`, so a change goes into `Etat` first and is then copied
 * to the controls. Hiding the window undoes what showing it did and destroys it.
 */
#include "screens/placement/FicheCalcul.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "controls/VclJauge.h"
#include "courses/Extraction.h"
#include "foundation/Fiches.h"
#include "placement/PlacementAuto.h"
#include "placement/PoidsPlacement.h"
#include "placement/Resoluteur.h"
#include "placement/ScoreCours.h"
#include "data/tables/TextesHeures.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Boucle.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Fenetres.h"
#include "screens/placement/CalcuOnglet.h"
#include "screens/placement/ParametresPlacementAutomatique.h"
#include "screens/placement/ServicesFichesPlacement.h"

namespace velcor::ecrans {

using controls::TexteCle;
using platform::VersQString;

TFicheCalcul* FicheCalcul = nullptr;

namespace {

QString EntreEspaces(const char* cle) { return VersQString("  " + TexteCle(cle) + "  "); }

// The count is doubled to reach the unit `TexteHeure` takes, then clamped before it is narrowed to
// 32 bits: 3 is passed as 6, -1 as 0, and 1,500,000,000 doubles to 3,000,000,000 and is passed as
// 2,147,483,647.
QString TexteHeuresCalcul(int64_t heures) {
  return VersQString(TexteHeure(static_cast<int32_t>(std::clamp<int64_t>(2 * heures, 0, INT32_MAX))));
}

// Clamps instead of casting alone, as a negative count would wrap round to a huge gauge value: -1
// gives 0, not 4,294,967,295.
uint32_t JaugeBornee(int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, UINT32_MAX)); }

QLabel* Libelle(QWidget* parent, const QString& texte, int x, int y, int l, Qt::Alignment a = Qt::AlignLeft) {
  auto* label = new QLabel(texte, parent);
  label->setGeometry(x, y, l, 20);
  label->setAlignment(a | Qt::AlignVCenter);
  return label;
}

}  // namespace

TFicheCalcul::TFicheCalcul(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FicheCalcul"));
  setWindowTitle(VersQString(TexteCle("EcrCalcuTitreFenetre")));
  setFixedSize(640, 690);

  GroupeCompteurs = new QGroupBox(EntreEspaces("EcrCalcuEnCours"), this);
  GroupeCompteurs->setGeometry(8, 8, 624, 200);
  LabelExtraits = Libelle(GroupeCompteurs, VersQString(TexteCle("EcrCalcuExtraits")), 200, 22, 120, Qt::AlignRight);
  LabelTotal = Libelle(GroupeCompteurs, VersQString(TexteCle("SupConstTotal_:3")), 340, 22, 120, Qt::AlignRight);
  // The first literal is cut after `\xE9` because a hexadecimal escape takes in every hex digit
  // that follows, and the `c` of `chec3` is one. The `s` after the other escapes is not, so they
  // need no cut.
  const char* cles[4] = {"SupConstEn_\xE9" "chec3", "SupConstVerrouill\xE9s2", "SupConstPlac\xE9s2", "EcrCalcuReste"};
  for (int i = 0; i < 4; ++i) {
    const int y = 44 + 20 * i;
    LabelsEtats[i] = Libelle(GroupeCompteurs, VersQString(TexteCle(cles[i])), 16, y, 180);
    HeuresExtraits[i] = Libelle(GroupeCompteurs, QString(), 200, y, 120, Qt::AlignRight);
    HeuresExtraits[i]->setObjectName(QStringLiteral("HeuresExtraits%1").arg(i));
    HeuresTous[i] = Libelle(GroupeCompteurs, QString(), 340, y, 120, Qt::AlignRight);
  }
  LabelCalcul = Libelle(GroupeCompteurs, VersQString(TexteCle("EcrCalcuCalcul")), 16, 132, 120);
  JaugeCalcul = new controls::TJauge(GroupeCompteurs);
  JaugeCalcul->setGeometry(140, 130, 470, 24);
  LabelPlacementCours = Libelle(GroupeCompteurs, VersQString(TexteCle("EcrCalcuPlacementCours")), 16, 164, 180);
  LabelCaption1 = Libelle(GroupeCompteurs, QString(), 200, 164, 220);
  LabelCaption2 = Libelle(GroupeCompteurs, QString(), 420, 164, 60, Qt::AlignRight);
  PanelServeur = Libelle(GroupeCompteurs, QString(), 500, 164, 110, Qt::AlignCenter);
  PanelServeur->setAutoFillBackground(true);

  LabelResolution = Libelle(this, VersQString(TexteCle("EcrCalcuResolution")), 24, 216, 120);
  JaugeResolution = new controls::TJauge(this);
  JaugeResolution->setGeometry(148, 214, 470, 24);
  JaugeResolution->SetDepartVisible(false);
  JaugeResolution->SetArriveVisible(false);

  Onglets = new TFicheCalcuOnglet(this);
  Onglets->setGeometry(8, 246, 624, 300);
  GroupeOptions = new QGroupBox(EntreEspaces("EcrCriCaPlacementAutomatiqueOptions"), this);
  GroupeOptions->setGeometry(8, 550, 624, 92);
  Options = new TFicheParametresPlacementAutomatique(this);
  // The options page itself stays hidden: only its panel is shown, lent to `GroupeOptions` by
  // `PreterPanneauOptions` and taken back in `hideEvent`.
  Options->hide();
  Options->Recompter = [this] { RecompterHeures(SemainesDeCalcul()); };

  BoutonAnnuler = new QPushButton(VersQString(TexteCle("SupConstFermer1")), this);
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  BoutonAnnuler->setGeometry(8, 652, 150, 28);
  BoutonLancerCalcul = new QPushButton(VersQString(TexteCle("SupConstLancer_le_calcul3")), this);
  BoutonLancerCalcul->setObjectName(QStringLiteral("BoutonLancerCalcul"));
  BoutonLancerCalcul->setGeometry(316, 652, 150, 28);
  BoutonAbandonner = new QPushButton(VersQString(TexteCle("SupConstArr\xEAter_le_calcul4")), this);
  BoutonAbandonner->setObjectName(QStringLiteral("BoutonAbandonner"));
  BoutonAbandonner->setGeometry(482, 652, 150, 28);
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnulerClick(); });
  connect(BoutonLancerCalcul, &QPushButton::clicked, this, [this] { BoutonLancerCalculClick(); });
  connect(BoutonAbandonner, &QPushButton::clicked, this, [this] { BoutonAbandonnerClick(); });

  HorlogeResolution = new QTimer(this);
  HorlogeResolution->setInterval(2000);
  connect(HorlogeResolution, &QTimer::timeout, this, [this] { AvancerHorlogeResolution(false); });

  Options->PreterPanneauOptions(GroupeOptions, true);
  // These calls write to the buttons, gauges, tabs and timer, so they come after all of them have
  // been created.
  BasculerResolution(false);
  BasculerEnCours(false);
  platform::CentrerSur(this);
  // On a primary screen 640 pixels wide, the centred window is moved to the top edge and keeps its
  // horizontal position.
  if (QScreen* ecran = QGuiApplication::primaryScreen(); ecran && ecran->geometry().width() == 640) move(x(), 0);
}

TFicheCalcul::~TFicheCalcul() {
  // The override cursor belongs to the whole application, so a window destroyed while the resolver
  // is at work must give it back.
  if (curseurPose_) QApplication::restoreOverrideCursor();
  if (FicheCalcul == this) FicheCalcul = nullptr;
}

void TFicheCalcul::OuvrirCalcul() { Onglets->AfficherOngletCritere(Etat.ReglagesModifiables()); }

void TFicheCalcul::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Remembered before the sheet is hidden, since `hideEvent` uses it to decide whether to show the
  // sheet again. An unset hook counts as no sheet.
  Etat.FicheCoursVisible = ServicesFichesPlacement.FicheCoursVisible && ServicesFichesPlacement.FicheCoursVisible();
  if (Etat.FicheCoursVisible && ServicesFichesPlacement.MontrerFicheCours) ServicesFichesPlacement.MontrerFicheCours(false);
  desactivation_ = std::make_unique<platform::DesactivationFenetres>(this);
  // The state leaves the running mode before the recount below, because `RecompterHeures` sets the
  // launch button from `Etat.LancerActif()`.
  Etat.BasculerEnCours(false);
  Options->PreterPanneauOptions(GroupeOptions, true);
  JaugeResolution->hide();
  LabelResolution->hide();
  RecompterHeures(SemainesDeCalcul());
  BasculerEnCours(false);
}

void TFicheCalcul::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // A spontaneous hide comes from the window system, for instance when the window is minimised;
  // the window is still in use then, so nothing is given back.
  if (e->spontaneous()) return;
  Options->ReprendrePanneauOptions();
  desactivation_.reset();
  if (Etat.FicheCoursVisible && ServicesFichesPlacement.MontrerFicheCours) ServicesFichesPlacement.MontrerFicheCours(true);
  // Kept last, as nothing after it may count on the window. Only the window held by the global
  // pointer destroys itself; another instance stays with its creator.
  if (FicheCalcul == this) DetruireFiche(FicheCalcul);
}

// An ignored event leaves the window open. An accepted one hides it, so closing goes through the
// same clean-up in `hideEvent` as the close button, which calls `hide()`.
void TFicheCalcul::closeEvent(QCloseEvent* e) {
  if (!Etat.FermetureAutorisee()) {
    e->ignore();
    return;
  }
  e->accept();
}

// Counts everything again for the given weeks and shows the result. The launch button is set again
// because its state may depend on the new counts.
void TFicheCalcul::RecompterHeures(const TypeDomaineHebdomadaire& semaines) {
  SemainesCompteurs = semaines;
  Etat.Compteurs.Recompter(semaines);
  BoutonLancerCalcul->setEnabled(Etat.LancerActif());
  AfficherHeures();
}

// Moves the counters for one change of state without a full recount. It leaves the display alone:
// the new figures appear at the next `AfficherHeures`.
void TFicheCalcul::MettreAJourHeures(uint8_t ancienEtat, const TypeDomaineHebdomadaire& anciennesPlacees,
                                     const TypeDomaineHebdomadaire& semaines) {
  Etat.Compteurs.MettreAJour(ancienEtat, anciennesPlacees, semaines);
}

void TFicheCalcul::AfficherHeures() {
  const TCompteursHeures& c = Etat.Compteurs;
  // Progress goes back to 0 before the end changes, so the old progress cannot lie beyond a
  // smaller new end. The end is at least 1, which keeps a range even with nothing extracted. With
  // 40 extracted and a progression of 45, the gauge stops at 40.
  JaugeCalcul->SetProgress(0);
  JaugeCalcul->SetArrive(std::max<uint32_t>(1, JaugeBornee(c.TotalExtraits())));
  JaugeCalcul->SetProgress(std::min(JaugeBornee(c.Progression()), JaugeCalcul->Arrive()));
  for (int i = 0; i < kNombreCategoriesHeures; ++i) {
    HeuresExtraits[i]->setText(TexteHeuresCalcul(c.Heures(true, i)));
    HeuresTous[i]->setText(TexteHeuresCalcul(c.Heures(false, i)));
  }
}

// Takes the run state into `Etat`, then sets the buttons, the tabs and the options from its
// answers. The options panel is lent again to the same group just to pass on the new editable
// state.
void TFicheCalcul::BasculerEnCours(bool enCours) {
  Etat.BasculerEnCours(enCours);
  BoutonLancerCalcul->setEnabled(Etat.LancerActif());
  BoutonAnnuler->setEnabled(Etat.FermerActif());
  BoutonAbandonner->setEnabled(Etat.ArreterActif());
  Onglets->Autoriser(Etat.ReglagesModifiables());
  Options->PreterPanneauOptions(GroupeOptions, Etat.ReglagesModifiables());
}

void TFicheCalcul::CouleurCaptions(bool rouge) {
  const QString style = rouge ? QStringLiteral("color: red;") : QStringLiteral("color: black;");
  LabelCaption1->setStyleSheet(style);
  LabelCaption2->setStyleSheet(style);
}

void TFicheCalcul::BasculerResolution(bool actif) {
  // The state gets the tick first: the gauge limits read below come from the clock it sets up.
  Etat.BasculerResolution(actif, TickPlacement());
  CouleurCaptions(actif);
  if (actif) {
    LabelCaption1->setText(VersQString(TexteCle("EcrCalcuPasseResoluteur")));
    LabelCaption2->clear();
    PanelServeur->setStyleSheet(QStringLiteral("background-color: %1;").arg(platform::VersQColor(platform::clBtnFace).name()));
    // Qt stacks override cursors, so each one set must be restored exactly once. `curseurPose_`
    // keeps repeated calls balanced, including the call with false in the constructor, where no
    // cursor was set.
    if (!curseurPose_) QApplication::setOverrideCursor(Qt::BusyCursor);
    curseurPose_ = true;
    const AffichageHorloge& h = Etat.Horloge();
    // The start and the progress drop to 0 before the new end is set, and only then rise to the
    // clock's start, so that the three values stay in order at each step. The gauge is not shown
    // here; `AvancerHorlogeResolution` does that once the clock says it is visible.
    JaugeResolution->SetDepart(0);
    JaugeResolution->SetProgress(0);
    JaugeResolution->SetArrive(h.Fin);
    JaugeResolution->SetDepart(h.Depart);
    JaugeResolution->SetProgress(h.Depart);
    HorlogeResolution->start();
  } else {
    LabelCaption1->setText(VersQString(TexteCle("EcrCalcuCoursReclasser")));
    LabelCaption2->setText(QStringLiteral("0"));
    if (curseurPose_) QApplication::restoreOverrideCursor();
    curseurPose_ = false;
    HorlogeResolution->stop();
    JaugeResolution->hide();
    LabelResolution->hide();
  }
}

// Called by the timer every 2 seconds with false, the result being ignored there. The result tells
// whether the clock's time has run out. With `termine` true the progress still moves, but a hidden
// gauge is not brought up.
bool TFicheCalcul::AvancerHorlogeResolution(bool termine) {
  const AffichageHorloge h = Etat.AvancerHorloge(termine, TickPlacement());
  JaugeResolution->SetProgress(std::clamp(h.Progression, JaugeResolution->Depart(), JaugeResolution->Arrive()));
  if (!termine && h.Visible) {
    JaugeResolution->show();
    LabelResolution->show();
  }
  return h.Ecoule;
}

void TFicheCalcul::AfficherPasse(uint32_t fait, uint32_t total) {
  PanelServeur->setText(VersQString(TextePasseCalcul(fait, total)));
}

void TFicheCalcul::BoutonLancerCalculClick() {
  // Read before the run, which can change the list, so that the same courses can be selected again
  // afterwards.
  std::vector<uint32_t> selection =
      ServicesFichesPlacement.ListeCoursSelectionnes ? ServicesFichesPlacement.ListeCoursSelectionnes() : std::vector<uint32_t>{};
  BasculerEnCours(true);
  // Cleared so that a failure left from an earlier run cannot replace the selection below.
  Etat.CoursEnEchec = 0;
  ExecuterCalcul(OptionsPlacementCalcul.ResoudreEnDeuxPasses ? 2 : 0);
  BasculerEnCours(false);
  // The list is sorted unless the hook says that its order is fixed; an unset hook counts as not
  // fixed.
  if (!(ServicesFichesPlacement.TriCoursFixe && ServicesFichesPlacement.TriCoursFixe()) &&
      ServicesFichesPlacement.TrierCoursApresCalcul)
    ServicesFichesPlacement.TrierCoursApresCalcul();
  // A course left in failure takes the place of the whole earlier selection, which brings the user
  // to it.
  if (Etat.CoursEnEchec != 0) selection = {Etat.CoursEnEchec};
  // The courses the run displaced joined the extraction: the course list reads its rows and counts
  // again before the selection goes back to it.
  if (Extraction.RafraichirCours) Extraction.RafraichirCours();
  if (ServicesFichesPlacement.SelectionnerListeCours) ServicesFichesPlacement.SelectionnerListeCours(selection);
  if (ServicesFichesPlacement.RafraichirAffichageCourant) ServicesFichesPlacement.RafraichirAffichageCourant();
  // The sheet stays hidden as long as this window is up; `hideEvent` shows it again.
  if (Etat.FicheCoursVisible && ServicesFichesPlacement.MontrerFicheCours) ServicesFichesPlacement.MontrerFicheCours(false);
}

// Asks for confirmation only while the resolver is working; otherwise `reponse` stays 0 and
// `DecisionAbandon` goes by the state. The handler only raises flags: the run goes on until it
// reads them, and `BoutonLancerCalculClick` then finishes normally.
void TFicheCalcul::BoutonAbandonnerClick() {
  int reponse = 0;
  if (Etat.Resolution())
    reponse = controls::OrzMessageDlg(true, TexteCle("EcrCalcuConfirmArretResoluteur"), std::string(), controls::GM_Confirmation,
                                      controls::mdbYes | controls::mdbNo | controls::mdbCancel);
  switch (DecisionAbandon(Etat.Etat(), reponse)) {
    case ActionAbandon::InterrompreEtArreter:
      InterruptionResolution = true;
      ArretDemande = true;
      break;
    case ActionAbandon::InterrompreResolution: InterruptionResolution = true; break;
    case ActionAbandon::DemanderArret: ArretDemande = true; break;
    case ActionAbandon::Rien: break;
  }
}

TFicheCalcul* OuvrirFicheCalcul(bool criteres) {
  CreerFiche(FicheCalcul);
  // Chosen before the window is shown; `showEvent` sets the editable state of both pages again but
  // leaves the current page as it is.
  if (criteres) FicheCalcul->OuvrirCalcul();
  FicheCalcul->show();
  return FicheCalcul;
}

}  // namespace velcor::ecrans
