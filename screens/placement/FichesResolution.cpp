/*
 * Shows the search for solutions in two windows: one follows a single place-and-rearrange search,
 * the other launches the resolution of all failures and counts its results. While shown, each
 * hides the course sheet and disables the other windows, and puts both back when hidden. Neither
 * stops a search directly: the interrupt buttons raise the shared flag `InterruptionResolution`.
 * In the second window the search runs inside the launch handler, so the code after that call is
 * the end of the search.
 */
#include "screens/placement/FichesResolution.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "controls/VclJauge.h"
#include "foundation/Fiches.h"
#include "placement/PoidsPlacement.h"
#include "placement/Resoluteur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Boucle.h"
#include "platform/ui/Fenetres.h"
#include "platform/ui/Ressources.h"
#include "screens/placement/ServicesFichesPlacement.h"

namespace velcor::ecrans {

using controls::TexteCle;
using platform::VersQString;

TFichePlacerEtAmenager* FichePlacerEtAmenager = nullptr;
TFicheSolutioneur* FicheSolutioneur = nullptr;

namespace {

// Both windows change their clock picture at this pace, so one tick stands for 2 seconds.
constexpr int kIntervalleHorloge = 2000;  // ms

QLabel* LibelleResolution(QWidget* parent, const QString& texte, int x, int y, int l, Qt::Alignment a = Qt::AlignLeft) {
  auto* label = new QLabel(texte, parent);
  label->setGeometry(x, y, l, 20);
  label->setAlignment(a | Qt::AlignVCenter);
  return label;
}

// Makes a sunken counter field that shows 0 until the first progress report.
QLabel* PanneauChiffre(QWidget* parent, int x, int y) {
  auto* panneau = LibelleResolution(parent, QStringLiteral("0"), x, y, 70, Qt::AlignRight);
  panneau->setFrameShape(QFrame::Panel);
  panneau->setFrameShadow(QFrame::Sunken);
  return panneau;
}

// An unset hook counts as a sheet that is not shown, so it is neither hidden nor brought back.
bool FicheCoursMontree() { return ServicesFichesPlacement.FicheCoursVisible && ServicesFichesPlacement.FicheCoursVisible(); }

void MontrerFicheCoursResolution(bool visible) {
  if (ServicesFichesPlacement.MontrerFicheCours) ServicesFichesPlacement.MontrerFicheCours(visible);
}

}  // namespace

// `ImageHorloge` turns the tick count into a picture number, which is appended to the name: number
// 3 loads `CLOCK3`.
QPixmap ImageHorlogeResolution(uint32_t tick) {
  return QPixmap::fromImage(platform::ChargerImageNommee("CLOCK" + std::to_string(ImageHorloge(tick))));
}

// ---- Place and rearrange ----

TFichePlacerEtAmenager::TFichePlacerEtAmenager(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FichePlacerEtAmenager"));
  setWindowTitle(VersQString(TexteCle("EcrPlaceRechSolutionsEnCours")));
  setFixedSize(380, 130);
  Horloge = new QLabel(this);
  Horloge->setGeometry(12, 12, 40, 40);
  Horloge->setPixmap(ImageHorlogeResolution(0));
  LabelPasse = LibelleResolution(this, VersQString(TexteCle("SupConst1er_niveau_de_recherche4")), 64, 16, 300);
  Jauge = new controls::TJauge(this);
  Jauge->setGeometry(64, 44, 300, 22);
  Jauge->SetArrive(100);
  Jauge->SetProgress(0);
  BtnInterrompre = new QPushButton(VersQString(TexteCle("SupConstInterrompre1")), this);
  BtnInterrompre->setGeometry(140, 88, 100, 28);
  connect(BtnInterrompre, &QPushButton::clicked, this, [this] { BtnInterrompreClick(); });
  LeTimer = new QTimer(this);
  // Setting the interval does not start the timer; the picture stays at tick 0 until it is
  // started.
  LeTimer->setInterval(kIntervalleHorloge);
  connect(LeTimer, &QTimer::timeout, this, [this] { ActualiserSurTimer(); });
  platform::CentrerSur(this);
}

TFichePlacerEtAmenager::~TFichePlacerEtAmenager() {
  // The global pointer is cleared only if it points to this window, so destroying another instance
  // leaves it valid.
  if (FichePlacerEtAmenager == this) FichePlacerEtAmenager = nullptr;
}

void TFichePlacerEtAmenager::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Noted before the sheet is hidden, because `hideEvent` shows it again only if it was visible
  // here.
  ficheCoursVisible_ = FicheCoursMontree();
  if (ficheCoursVisible_) MontrerFicheCoursResolution(false);
  desactivation_ = std::make_unique<platform::DesactivationFenetres>(this);
}

void TFichePlacerEtAmenager::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // When the window system hides the window, for instance on minimising, the other windows stay
  // disabled. On a real hide they are enabled before the sheet returns. Unlike
  // `TFicheSolutioneur`, this window does not destroy itself here.
  if (e->spontaneous()) return;
  desactivation_.reset();
  if (ficheCoursVisible_) MontrerFicheCoursResolution(true);
}

// Only raises the flag: the window stays as it is until the search reads it and stops.
void TFichePlacerEtAmenager::BtnInterrompreClick() { InterruptionResolution = true; }

// The count goes up before the picture is chosen, as the constructor already showed tick 0; the
// first timeout shows tick 1.
void TFichePlacerEtAmenager::ActualiserSurTimer() { Horloge->setPixmap(ImageHorlogeResolution(++Ticks)); }

// Each search level fills the gauge anew from 0 towards the end of 100 set in the constructor.
void TFichePlacerEtAmenager::AfficherNiveau(uint32_t niveau) {
  LabelPasse->setText(VersQString(TexteNiveauRecherche(niveau)));
  Jauge->SetProgress(0);
}

// ---- Resolution of every failure ----

TFicheSolutioneur::TFicheSolutioneur(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FicheSolutioneur"));
  setFixedSize(470, 330);
  PanelVisu = new QWidget(this);
  PanelVisu->setGeometry(8, 8, 454, 196);
  // Most labels are created empty: their texts are set in `showEvent`, each time the window is
  // shown.
  LabelEchecs = LibelleResolution(PanelVisu, QString(), 8, 8, 250);
  PanelEchecs = PanneauChiffre(PanelVisu, 370, 8);
  LabelSolution = LibelleResolution(PanelVisu, QString(), 8, 34, 250);
  PanelSolution = PanneauChiffre(PanelVisu, 370, 34);
  LabelSansSolution = LibelleResolution(PanelVisu, QString(), 8, 60, 250);
  PanelSansSolution = PanneauChiffre(PanelVisu, 370, 60);
  Label4 = LibelleResolution(PanelVisu, QString(), 8, 96, 120);
  LabelPasse = LibelleResolution(PanelVisu, QString(), 130, 96, 160);
  JaugeEchecs = new controls::TJauge(PanelVisu);
  JaugeEchecs->setGeometry(8, 122, 438, 24);
  LibelleTemps = LibelleResolution(PanelVisu, QString(), 8, 160, 120);
  LabelTemps = LibelleResolution(PanelVisu, QString(), 130, 160, 120);
  Horloge = new QLabel(PanelVisu);
  Horloge->setGeometry(406, 152, 40, 40);
  Horloge->hide();
  Label1 = LibelleResolution(this, QString(), 16, 210, 440);
  Label2 = LibelleResolution(this, QString(), 16, 232, 440);
  CheckBoxFractionnerFixes = new QCheckBox(this);
  CheckBoxFractionnerFixes->setGeometry(16, 256, 440, 22);
  BtnLancer = new QPushButton(this);
  BtnLancer->setGeometry(8, 290, 220, 28);
  BtnInterrompre = new QPushButton(this);
  BtnInterrompre->setGeometry(236, 290, 110, 28);
  BtnFermer = new QPushButton(this);
  BtnFermer->setGeometry(352, 290, 110, 28);
  connect(CheckBoxFractionnerFixes, &QCheckBox::clicked, this, [this] { CheckBoxFractionnerFixesClick(); });
  connect(BtnLancer, &QPushButton::clicked, this, [this] { BtnLancerClick(); });
  connect(BtnInterrompre, &QPushButton::clicked, this, [this] { BtnInterrompreClick(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
  LeTimer = new QTimer(this);
  LeTimer->setInterval(kIntervalleHorloge);
  connect(LeTimer, &QTimer::timeout, this, [this] { ActualiserSurTimer(); });
  // Called once all the controls exist, as it writes to three buttons and the check box.
  Boutons();
  platform::CentrerSur(this);
}

TFicheSolutioneur::~TFicheSolutioneur() {
  if (FicheSolutioneur == this) FicheSolutioneur = nullptr;
}

// Must be called after each change of `Etat` or `lancerPossible_`, since nothing else updates
// these controls. Launching needs both conditions: no search under way and something to resolve.
void TFicheSolutioneur::Boutons() {
  const bool enCours = Etat.EnCours();
  BtnInterrompre->setEnabled(enCours);
  BtnLancer->setEnabled(!enCours && lancerPossible_);
  BtnFermer->setEnabled(!enCours);
  CheckBoxFractionnerFixes->setEnabled(!enCours);
}

void TFicheSolutioneur::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  LabelEchecs->setText(VersQString(TexteCle("EcrSolutEchecAResoudre")));
  LabelSolution->setText(VersQString(TexteCle("EcrSolutSolutionsTrouvees")));
  LibelleTemps->setText(VersQString(TexteCle("SupConstTemps_\xE9" "coul\xE9_:6")));
  BtnLancer->setText(VersQString(TexteCle("EcrSolutLancerRechercheSolutions")));
  BtnFermer->setText(VersQString(TexteCle("SupConstFermer")));
  BtnInterrompre->setText(VersQString(TexteCle("SupConstInterrompre1")));
  Label4->setText(VersQString(TexteCle("EcrSolutCoursTraites")));
  LabelSansSolution->setText(VersQString(TexteCle("EcrSolutCoursSansSolution")));
  CheckBoxFractionnerFixes->setText(VersQString(TexteCle("EcrCalcuEcrSolutFractionnerCoursFixes")));
  setWindowTitle(VersQString("  " + TexteCle("EcrSolutRechercheSolutionEchecs")));
  // Puts the state at rest before `AfficherNombreEchecs` below sets the buttons from it.
  Etat.Terminer();
  ficheCoursVisible_ = FicheCoursMontree();
  if (ficheCoursVisible_) MontrerFicheCoursResolution(false);
  Label1->clear();
  Label2->clear();
  LabelTemps->clear();
  LabelPasse->setText(QStringLiteral(" :"));
  desactivation_ = std::make_unique<platform::DesactivationFenetres>(this);
  // Comes after `Label1` is cleared, because with no failure it writes its message there and
  // clearing later would wipe it out.
  AfficherNombreEchecs(CompterCoursEnEchec());
  // `setChecked` does not emit `clicked`, so showing the option does not write it back.
  CheckBoxFractionnerFixes->setChecked(OptionsPlacementCalcul.TraiterFixesSurFiltre);
}

void TFicheSolutioneur::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (e->spontaneous()) return;
  desactivation_.reset();
  if (ficheCoursVisible_) MontrerFicheCoursResolution(true);
  // The window lives for one showing only: once hidden it is destroyed, and
  // `OuvrirFicheSolutioneur` makes a new one. Nothing may follow this line that uses the window.
  if (FicheSolutioneur == this) DetruireFiche(FicheSolutioneur);
}

void TFicheSolutioneur::closeEvent(QCloseEvent* e) {
  if (!Etat.FermetureAutorisee()) {
    e->ignore();
    return;
  }
  e->accept();
}

// Sets whether a search can be launched. With 0 failures a message replaces the end value of the
// gauge and the launch button is disabled; from 1 on it is enabled, unless a search is under way.
void TFicheSolutioneur::AfficherNombreEchecs(uint32_t echecs) {
  if (echecs == 0) {
    JaugeEchecs->SetArriveVisible(false);
    JaugeEchecs->SetResteVisible(false);
    Label1->setText(VersQString(TexteCle("SupOptimAucunCoursEnEchec")));
  }
  lancerPossible_ = echecs > 0;
  if (echecs > 0) {
    JaugeEchecs->SetArriveVisible(true);
  }
  Boutons();
}

void TFicheSolutioneur::AfficherProgression(uint32_t total, uint32_t restants, uint32_t sansSolution, uint32_t aTraiter,
                                            uint32_t traites) {
  // Back to 0 before the end changes, so the old progress never exceeds a smaller new end. When
  // there is nothing to process the previous end is kept, and the progress is held to whatever end
  // the gauge has.
  JaugeEchecs->SetProgress(0);
  if (aTraiter > 0) JaugeEchecs->SetArrive(aTraiter);
  JaugeEchecs->SetProgress(std::min(traites, JaugeEchecs->Arrive()));
  PanelEchecs->setText(QString::number(restants));
  PanelSansSolution->setText(QString::number(sansSolution));
  // What is neither left nor without solution counts as solved: 20 courses with 5 left and 3
  // without solution give 12. The cast makes the subtraction signed; in 32 unsigned bits, 5 - 6
  // would give 4,294,967,295 instead of -1, which is shown as 0.
  const int64_t solutions = static_cast<int64_t>(total) - restants - sansSolution;
  PanelSolution->setText(QString::number(std::max<int64_t>(0, solutions)));
  // Paints at once: an ordinary update would wait for the event loop, while the search is still
  // running inside the launch handler.
  repaint();
}

void TFicheSolutioneur::AfficherPasse(uint32_t passe) { LabelPasse->setText(VersQString(TextePasseSolutioneur(passe))); }

void TFicheSolutioneur::CheckBoxFractionnerFixesClick() {
  // Written straight to the shared options, so the choice holds from the click on and is found
  // again at the next showing.
  OptionsPlacementCalcul.TraiterFixesSurFiltre = CheckBoxFractionnerFixes->isChecked();
}

// Runs a whole search from start to end. The state and the buttons change first, so that a second
// click handled while the search runs finds it under way and returns at once.
void TFicheSolutioneur::BtnLancerClick() {
  if (Etat.EnCours()) return;
  Etat.Lancer();
  Boutons();
  Label1->clear();
  Label2->clear();
  AfficherPasse(1);
  LabelTemps->setText(VersQString(TexteCle("SupConst0mn1")));
  Horloge->setPixmap(ImageHorlogeResolution(0));
  Horloge->show();
  LeTimer->start();
  // Returns only when the search has ended or been interrupted; the clock is therefore started
  // before it and stopped right after.
  LancerResolutionEchecs(0, 0);
  Horloge->hide();
  LeTimer->stop();
  Label1->setText(VersQString(TexteCle("EcrSolutRechercheTerminee")));
  // Read after the search, when the count holds what is left.
  Label2->setText(VersQString(TexteEchecsRestants(NombreEchecsResolution)));
  Etat.Terminer();
  // Launching is offered again whatever the number left, even 0, whereas `AfficherNombreEchecs`
  // withdraws it at 0.
  lancerPossible_ = true;
  Boutons();
}

void TFicheSolutioneur::BtnInterrompreClick() {
  const int reponse = controls::OrzMessageDlg(true, TexteCle("SupConstVoulez-vous_interrompre_la_recherche_?7"), std::string(),
                                              controls::GM_Confirmation, controls::mdbYes | controls::mdbNo);
  // Anything but yes, including closing the question, lets the search go on. After a yes, the
  // closing texts are still written by `BtnLancerClick` once the search returns.
  if (reponse != controls::mrYes) return;
  InterruptionResolution = true;
  Etat.Terminer();
}

// The elapsed time is rewritten only when `Tick()` answers true, but the picture is set at each
// timeout. `Tick()` runs first, so text and picture use the same count.
void TFicheSolutioneur::ActualiserSurTimer() {
  if (Etat.Tick()) LabelTemps->setText(VersQString(TexteTempsEcoule(Etat.Ticks())));
  Horloge->setPixmap(ImageHorlogeResolution(Etat.Ticks()));
}

TFicheSolutioneur* OuvrirFicheSolutioneur() {
  CreerFiche(FicheSolutioneur);
  FicheSolutioneur->show();
  return FicheSolutioneur;
}

}  // namespace velcor::ecrans
