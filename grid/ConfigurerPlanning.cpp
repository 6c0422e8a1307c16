/*
 * Assembles the display choice windows into two dialogs by lifting each window's inner panel into
 * a host widget. The choice windows have no Qt parent and are not shown themselves; they stay
 * alive behind their panels because the panels' handlers may call back into them. Each destructor
 * therefore hands the panels back first and deletes the windows next. The second dialog adds the
 * day range, which its two change handlers keep in order, and tells a frame close from the other
 * ways out by a flag.
 */
#include "grid/ConfigurerPlanning.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "grid/ChoixAffichageCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"

namespace {

QString TexteConfig(const char* cle) { return velcor::platform::VersQString(Traduire(cle)); }

// Moves a choice window's panel into the host's panel, sized to it.
void AccueillirPanel(QWidget* hote, QWidget* panel) {
  // `setParent` hides a widget, hence the `show` below.
  panel->setParent(hote);
  panel->move(0, 0);
  panel->show();
  // The size is copied once, so the panel must already have its final size; the choice windows'
  // constructors see to that.
  hote->setFixedSize(panel->size());
}

}  // namespace

TFicheChoixAffichagePlanning::TFicheChoixAffichagePlanning(bool zoom, bool sitesActifs, uint8_t genreRessource,
                                                           QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(TexteConfig(zoom ? "EcrCfgPlTitreORZ" : "EcrCfgPlTitre"));
  auto* v = new QVBoxLayout(this);
  PanelChoixAffichageCoursAffichage = new QWidget(this);
  PanelChoixAffichageCoursOrdre = new QWidget(this);
  // With false, the days' orientation group stays hidden in this dialog.
  ChoixAffichage = new TFicheChoixAffichageCoursAffichage(sitesActifs, false);
  ChoixOrdre = new TFicheChoixAffichageCoursOrdre(sitesActifs, genreRessource);
  AccueillirPanel(PanelChoixAffichageCoursAffichage, ChoixAffichage->PanelParent);
  AccueillirPanel(PanelChoixAffichageCoursOrdre, ChoixOrdre->PanelParent);
  v->addWidget(PanelChoixAffichageCoursAffichage);
  v->addWidget(PanelChoixAffichageCoursOrdre);
  BtnFermer = new QPushButton(TexteConfig("SupConstFermer"), this);
  BtnFermer->setDefault(true);
  auto* b = new QHBoxLayout();
  b->addStretch();
  b->addWidget(BtnFermer);
  v->addLayout(b);
  QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] { accept(); });
}

// Runs before the dialog's base class destroys the host widgets, so the panels still exist when
// they are handed back. The explicit deletes are needed because the choice windows have no parent
// to free them.
TFicheChoixAffichagePlanning::~TFicheChoixAffichagePlanning() {
  // The panels go back to their windows, which are freed with them.
  ChoixAffichage->PanelParent->setParent(ChoixAffichage);
  ChoixOrdre->PanelParent->setParent(ChoixOrdre);
  delete ChoixAffichage;
  delete ChoixOrdre;
}

// The base handler rejects the dialog, so the frame gives the cancel result where the button gives
// OK. Display choices already made stay applied in both cases.
void TFicheChoixAffichagePlanning::closeEvent(QCloseEvent* e) {
  parCadre_ = true;
  QDialog::closeEvent(e);
}

TFicheConfigurerPlanning::TFicheConfigurerPlanning(bool zoom, bool avecJours, bool sitesActifs, uint8_t genreRessource,
                                                   QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(TexteConfig(zoom ? "EcrCfgPlTitreORZ" : "EcrCfgPlTitre"));
  auto* racine = new QVBoxLayout(this);
  GroupBox1 = new QGroupBox(TexteConfig("EcrCfgPlNbJoursMax"), this);
  auto* g = new QGridLayout(GroupBox1);
  JourAAfficher = new QLabel(TexteConfig("EcrCfgPlJoursAAfficher"), GroupBox1);
  Label22 = new QLabel(TexteConfig("SupConstDu1"), GroupBox1);
  Label21 = new QLabel(TexteConfig("SupConstAu"), GroupBox1);
  PremierJour = new QComboBox(GroupBox1);
  DernierJour = new QComboBox(GroupBox1);
  NombreJours = new QComboBox(GroupBox1);
  g->addWidget(JourAAfficher, 0, 0);
  g->addWidget(Label22, 0, 1);
  g->addWidget(PremierJour, 0, 2);
  g->addWidget(Label21, 0, 3);
  g->addWidget(DernierJour, 0, 4);
  g->addWidget(NombreJours, 1, 2);
  const TJoursOuvres& jours = ParametresDeLaBase().JoursOuvresBase();
  // At least one day, so the combos are not empty and `n - 1` below cannot be negative.
  const int32_t n = std::max(1, Geometrie.JoursParSemaine);
  // A combo index is a position among the open days, not a weekday number; `JourOuvreDIndice`
  // makes the conversion. With five open days the indices run from 0 to 4 and the counts from 1 to
  // 5.
  for (int32_t i = 0; i < n; ++i) {
    const QString nom = velcor::platform::VersQString(TJourTS::NomDuJour(jours.JourOuvreDIndice(i), true, false, true));
    PremierJour->addItem(nom);
    DernierJour->addItem(nom);
    NombreJours->addItem(QString::number(i + 1));
  }
  // Starts on the whole week: with five days the indices are 0, 4 and 4, the last one reading "5".
  // This comes before the connections, so the change handlers do not run on half-set values.
  PremierJour->setCurrentIndex(0);
  DernierJour->setCurrentIndex(n - 1);
  NombreJours->setCurrentIndex(n - 1);
  QObject::connect(PremierJour, &QComboBox::currentIndexChanged, this, [this](int) { PremierJourChange(); });
  QObject::connect(DernierJour, &QComboBox::currentIndexChanged, this, [this](int) { DernierJourChange(); });
  racine->addWidget(GroupBox1);
  auto* panneaux = new QHBoxLayout();
  PanelChoixAffichageCoursAffichage = new QWidget(this);
  PanelChoixAffichageCoursOrdre = new QWidget(this);
  ChoixAffichage = new TFicheChoixAffichageCoursAffichage(sitesActifs, avecJours);
  ChoixOrdre = new TFicheChoixAffichageCoursOrdre(sitesActifs, genreRessource);
  AccueillirPanel(PanelChoixAffichageCoursAffichage, ChoixAffichage->PanelParent);
  AccueillirPanel(PanelChoixAffichageCoursOrdre, ChoixOrdre->PanelParent);
  // The two panels have fixed heights that may differ; aligning them at the top keeps the shorter
  // one from being centred.
  panneaux->addWidget(PanelChoixAffichageCoursAffichage, 0, Qt::AlignTop);
  panneaux->addWidget(PanelChoixAffichageCoursOrdre, 0, Qt::AlignTop);
  racine->addLayout(panneaux);
  BtnFermer = new QPushButton(TexteConfig("SupConstFermer"), this);
  BtnFermer->setDefault(true);
  auto* b = new QHBoxLayout();
  b->addStretch();
  b->addWidget(BtnFermer);
  racine->addLayout(b);
  // The button is both default and cancel, and always answers OK.
  QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] { accept(); });
}

// The same hand-back as in the other dialog: panels first, then the windows.
TFicheConfigurerPlanning::~TFicheConfigurerPlanning() {
  ChoixAffichage->PanelParent->setParent(ChoixAffichage);
  ChoixOrdre->PanelParent->setParent(ChoixOrdre);
  delete ChoixAffichage;
  delete ChoixOrdre;
}

// Keeps the first day at or before the last by pushing the last one: with the last at 1, choosing
// 3 as first moves the last to 3. That change calls `DernierJourChange`, which finds them equal
// and stops the exchange.
void TFicheConfigurerPlanning::PremierJourChange() {
  if (DernierJour->currentIndex() < PremierJour->currentIndex()) DernierJour->setCurrentIndex(PremierJour->currentIndex());
}

// The mirror case pulls the first day back: with the first at 2, choosing 0 as last moves the
// first to 0.
void TFicheConfigurerPlanning::DernierJourChange() {
  if (DernierJour->currentIndex() < PremierJour->currentIndex()) PremierJour->setCurrentIndex(DernierJour->currentIndex());
}

// QDialog calls this virtual method on Escape, which is how that key ends up accepting.
void TFicheConfigurerPlanning::reject() {
  // Escape is the close button: OK. Only the frame cancels.
  if (parCadre_) QDialog::reject();
  else accept();
}

void TFicheConfigurerPlanning::closeEvent(QCloseEvent* e) {
  parCadre_ = true;
  // The qualified call goes past the override above and gives the cancel result directly.
  QDialog::reject();
  e->accept();
}
