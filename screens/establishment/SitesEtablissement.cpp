/*
 * Edits the sites, the travel delays between them and the rules for changing site during the day,
 * writing to the object returned by SitesDeLaBase. The form holds little of its own: its handlers
 * call the rules in TSitesPage or the setters, then redraw from the stored values. Pauses need
 * RemplirPauses before AfficherPauses whenever a position or a state changed, because the second
 * selects items in lists the first builds. A delay is edited on a copy in TFicheDelaiTrajetSite
 * and stored by EditerDelaiTrajet once accepted. Management is tied to having at least two sites,
 * which ActiveSiteClick, SaisirNomSite and ListeSiteSurSuppression maintain together.
 */
#include "screens/establishment/SitesEtablissement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "controls/FicheModale.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/tables/Sites.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/DialogueCouleur.h"
#include "screens/establishment/DroitsEtablissement.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// The last slot a pause can start, also used to bound the number of changes. A day of 20 slots
// gives 19; the floor of 1 covers days of one slot or none.
int DernierCreneauSites() { return std::max(1, Geometrie.CreneauxParJour - 1); }

QString TexteSites(const std::string& cle) { return platform::VersQString(Traduire(cle)); }

// Removes spaces and tabs at both ends. A text made only of them gives an empty string, and past
// that test the second search is bound to find a character.
std::string RogneSites(const std::string& t) {
  const std::size_t debut = t.find_first_not_of(" \t");
  if (debut == std::string::npos) return std::string();
  return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

void MarquerSites() {
  if (shell::FicheGlobales) shell::FicheGlobales->MarquerBaseModifiee();
}

}  // namespace

// --- The page's rules. ---

std::vector<int> TSitesPage::CreneauxPause(int pause) {
  // A pause can go strictly after the one before it and strictly before the next one if that is
  // on. With a last slot of 19 and three active pauses at 5, 9 and 14, pause 1 is offered 1 to 8,
  // pause 2 6 to 13 and pause 3 10 to 19. Pauses 2 and 3 get an empty list while they are off.
  TSites& s = SitesDeLaBase();
  const int dernier = DernierCreneauSites();
  int de = 1, a = dernier;
  if (pause == 1) {
    if (s.PauseActive(2)) a = s.PositionPause(2) - 1;
  } else if (pause == 2) {
    if (!s.PauseActive(2)) return {};
    de = s.PositionPause(1) + 1;
    if (s.PauseActive(3)) a = s.PositionPause(3) - 1;
  } else {
    if (!s.PauseActive(3)) return {};
    de = s.PositionPause(2) + 1;
  }
  std::vector<int> creneaux;
  // When the neighbours leave no room the start exceeds the end and the list is simply empty.
  for (int k = std::max(1, de); k <= std::min(a, dernier); ++k) creneaux.push_back(k);
  return creneaux;
}

void TSitesPage::ChoisirPause(int pause, int item) {
  TSites& s = SitesDeLaBase();
  // The item is an index into the same list the combo box was filled from, so it has to be read
  // before any position changes.
  const std::vector<int> creneaux = CreneauxPause(pause);
  if (pause < 1 || pause > 3 || item < 0 || item >= static_cast<int>(creneaux.size())) return;
  const int dernier = DernierCreneauSites();
  std::array<int, 3> k{s.PositionPause(1), s.PositionPause(2), s.PositionPause(3)};
  k[static_cast<std::size_t>(pause - 1)] = creneaux[static_cast<std::size_t>(item)];
  // The pauses that follow are pushed so that positions keep increasing. The list already stops
  // before an active next pause, so that one is moved only while it is off. With pauses 2 and 3
  // off at 9 and 14, moving pause 1 to 15 gives 15, 16 and 17.
  for (int p = pause; p < 3; ++p)
    if (k[static_cast<std::size_t>(p)] <= k[static_cast<std::size_t>(p - 1)])
      k[static_cast<std::size_t>(p)] = k[static_cast<std::size_t>(p - 1)] + 1;
  // A pause lies at the start of a slot 1 .. S - 1: one pushed beyond stays on the last slot and, no
  // longer after the pause before it, is switched off.
  for (int p = 1; p < 3; ++p) {
    // With a last slot of 19, moving pause 1 to 18 yields 18, 19 and 20; the third is brought back
    // to 19.
    int& c = k[static_cast<std::size_t>(p)];
    if (c <= dernier) continue;
    c = dernier;
    if (s.PauseActive(p + 1)) s.FixerPauseActive(p + 1, 0, false);
  }
  // Positions are written only now, after the whole set has been worked out, so the rules above
  // never read a half-changed set.
  for (int p = 1; p <= 3; ++p) s.FixerPositionPause(p, k[static_cast<std::size_t>(p - 1)], false);
}

bool TSitesPage::BasculerPause(int pause) {
  TSites& s = SitesDeLaBase();
  const bool deux = s.PauseActive(2), trois = s.PauseActive(3);
  // Pauses form a chain: the second cannot go off while the third is on, and the third cannot come
  // on while the second is off. A refused request returns false and changes nothing.
  if (pause == 2 && deux && trois) return false;
  if (pause == 3 && !deux && !trois) return false;
  // Pause 1 is not switched here, since the mode that uses pauses turns it on by itself.
  if (pause != 2 && pause != 3) return false;
  const bool active = !s.PauseActive(pause);
  // A pause switched on stands after the one before it.
  if (active && s.PositionPause(pause) <= s.PositionPause(pause - 1))
    s.FixerPositionPause(pause, std::min(s.PositionPause(pause - 1) + 1, DernierCreneauSites()), false);
  return s.FixerPauseActive(pause, active ? 1 : 0, false);
}

// At most 3 changes are offered, fewer in a very short day: with 3 slots the last one is 2, so the
// choice goes from 0 to 2.
int TSitesPage::MaximumChangementsOffert() { return std::min(DernierCreneauSites(), 3); }

// Mode 0 is management off, 1 allows changes at any time and 2 only on the pauses. Mode 2 needs at
// least one pause, so the first is switched on with it.
void TSitesPage::ChoisirMode(uint8_t mode) {
  TSites& s = SitesDeLaBase();
  s.FixerGestionSitesActive(mode, false);
  if (mode == 2 && !EtablissementEnConsultation()) s.FixerPauseActive(1, 1, false);
}

bool TSitesPage::NommerSite(uint32_t site, const std::string& texte) {
  // Blanks are trimmed before the cut, so leading spaces do not use up the allowed length.
  const std::string nom = RogneSites(texte).substr(0, kLongueurNomSite);
  if (nom.empty()) return false;
  TSites& s = SitesDeLaBase();
  // The absence of a site means creation, with the button face colour as its default; otherwise
  // the existing site is renamed. The result is passed back so that the caller can report a
  // refused name.
  return site == kAucunSite ? s.CreerSite(nom, kCouleurFaceBouton) : s.RenommerSite(site, nom);
}

// --- The delay dialog. ---

int TDelaiTrajet::Unite(int& choix) const {
  // The unit is 0 for no delay, 1 for hours, 2 for days and 3 for weeks. An index outside that
  // unit's choices is returned as -1, which leaves the combo box without a selection.
  int32_t indice = -1;
  const int unite = TSites::CategorieDelaiTrajet(valeur_, indice);
  const int nombre = unite == 1 ? TSites::NombreChoixHeures() : unite == 2 ? TSites::NombreChoixJours() : 3;
  choix = indice >= 0 && indice < nombre ? indice : -1;
  return unite;
}

// A negative choice keeps the present value, and so does unit 0: clearing the delay goes through
// ChoisirAucun.
void TDelaiTrajet::Choisir(int unite, int choix) {
  if (choix < 0) return;
  if (unite == 1) valeur_ = TSites::DelaiHeuresDIndice(choix);
  else if (unite == 2) valeur_ = TSites::DelaiJoursDIndice(choix);
  else if (unite == 3) valeur_ = TSites::DelaiSemainesDIndice(choix);
}

TFicheDelaiTrajetSite::TFicheDelaiTrajetSite(QWidget* parent, int32_t delaiStocke) : QDialog(parent), Delai(delaiStocke) {
  setObjectName(QStringLiteral("FicheDelaiTrajetSite"));
  setWindowTitle(TexteSites("EcrEtatTitre3ListeTrajet"));
  setModal(true);
  resize(330, 150);
  RBAucun = new QRadioButton(platform::VersQString(TSites::TexteDelaiTrajet(0)), this);
  RBHeure = new QRadioButton(TexteSites("EcrDelaiTrajetSiteEnHeure"), this);
  RBJour = new QRadioButton(TexteSites("EcrDelaiTrajetSiteEnJour"), this);
  RBSemaine = new QRadioButton(TexteSites("EcrDelaiTrajetSiteEnSemaine"), this);
  ComboBoxHeure = new QComboBox(this);
  ComboBoxJour = new QComboBox(this);
  ComboBoxSemaine = new QComboBox(this);
  // Each list is filled in index order, so an item's position is directly the index Choisir
  // converts back to a delay.
  for (int i = 0; i < TSites::NombreChoixHeures(); ++i)
    ComboBoxHeure->addItem(platform::VersQString(TSites::TexteDelaiHeuresDIndice(i)));
  for (int i = 0; i < TSites::NombreChoixJours(); ++i)
    ComboBoxJour->addItem(platform::VersQString(TSites::TexteDelaiJoursDIndice(i)));
  for (int i = 0; i < TSites::NombreChoixSemaines(); ++i)
    ComboBoxSemaine->addItem(platform::VersQString(TSites::TexteDelaiSemainesDIndice(i)));
  // The buttons have one entry more than the lists, for no delay. A unit u therefore matches
  // button u and list u - 1, the relation used below and in Actualiser.
  const std::array<QRadioButton*, 4> boutons{RBAucun, RBHeure, RBJour, RBSemaine};
  const std::array<QComboBox*, 3> listes{ComboBoxHeure, ComboBoxJour, ComboBoxSemaine};
  for (int i = 0; i < 4; ++i) {
    boutons[static_cast<std::size_t>(i)]->setGeometry(10, 8 + 26 * i, 130, 22);
    // Qt refuses to uncheck the checked button of an auto-exclusive group, which would defeat
    // Actualiser, as it clears the buttons before checking one.
    boutons[static_cast<std::size_t>(i)]->setAutoExclusive(false);
  }
  for (int i = 0; i < 3; ++i) {
    QComboBox* l = listes[static_cast<std::size_t>(i)];
    l->setGeometry(140, 8 + 26 * (i + 1), 180, 22);
    l->setCurrentIndex(0);
    const int unite = i + 1;
    connect(l, &QComboBox::activated, this, [this, l, unite](int choix) {
      int courant = 0;
      // A choice counts only if its list belongs to the current unit; Actualiser then restores the
      // display from the value in any case.
      if (l->isEnabled() && Delai.Unite(courant) == unite && choix >= 0) Delai.Choisir(unite, choix);
      Actualiser();
    });
    QRadioButton* b = boutons[static_cast<std::size_t>(i + 1)];
    connect(b, &QRadioButton::clicked, this, [this, l, unite] {
      // A disabled list means the unit is being changed, so its displayed item becomes the delay.
      // Clicking the button of the current unit leaves the value alone, and Actualiser checks
      // again the button that the click unchecked.
      if (!l->isEnabled() && l->currentIndex() >= 0) Delai.Choisir(unite, l->currentIndex());
      Actualiser();
    });
  }
  connect(RBAucun, &QRadioButton::clicked, this, [this] {
    Delai.ChoisirAucun();
    Actualiser();
  });
  BtnAnnule = new QPushButton(TexteSites("SupConstAnnuler"), this);
  BtnAnnule->setGeometry(140, 116, 85, 26);
  BtnValider = new QPushButton(TexteSites("SupConstValider"), this);
  BtnValider->setGeometry(235, 116, 85, 26);
  connect(BtnAnnule, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnValider, &QPushButton::clicked, this, &QDialog::accept);
  // The focus is set before the first Actualiser, which decides whether the accept button is
  // enabled.
  BtnAnnule->setFocus();
  Actualiser();
}

void TFicheDelaiTrajetSite::Actualiser() {
  const std::array<QRadioButton*, 4> boutons{RBAucun, RBHeure, RBJour, RBSemaine};
  const std::array<QComboBox*, 3> listes{ComboBoxHeure, ComboBoxJour, ComboBoxSemaine};
  // The display is rebuilt entirely from Delai: everything is cleared, then one button and its
  // list are switched on. Unit 2, for instance, checks RBJour and enables ComboBoxJour.
  for (QRadioButton* b : boutons) b->setChecked(false);
  for (QComboBox* l : listes) l->setEnabled(false);
  int choix = -1;
  const int unite = Delai.Unite(choix);
  boutons[static_cast<std::size_t>(unite)]->setChecked(true);
  if (unite >= 1) {
    QComboBox* l = listes[static_cast<std::size_t>(unite - 1)];
    l->setEnabled(true);
    // Selecting from code does not emit activated, so this does not call back into the handlers.
    l->setCurrentIndex(choix);
  }
  BtnValider->setEnabled(Delai.Different());
}

bool EditerDelaiTrajet(uint32_t trajet, const QRect& cellule) {
  TSites& s = SitesDeLaBase();
  // The dialog works on its own copy of the delay, so cancelling leaves the stored one as it was.
  TFicheDelaiTrajetSite dialogue(shell::EcranPrincipal, s.DelaiTrajet(trajet));
  // Beside the cell, inside the main window.
  const QRect fenetre = shell::EcranPrincipal ? shell::EcranPrincipal->frameGeometry()
                                              : (dialogue.screen() ? dialogue.screen()->geometry() : QRect(0, 0, 1280, 1024));
  // The dialog opens 12 pixels above the cell's top, or at its own height when the cell gives
  // none. If it would pass the bottom it goes a third of the way down the window: in a window from
  // 0 to 899, a dialog 150 high wanted at 800 opens at 300.
  int haut = cellule.top() > 0 ? cellule.top() - 12 : dialogue.y();
  if (haut < fenetre.top()) haut = fenetre.top();
  else if (haut + dialogue.height() > fenetre.bottom()) haut = fenetre.top() + fenetre.height() / 3;
  // The right of the cell is tried first, then its left, then 50 pixels from the window's left
  // edge. With a cell from 886 to 1000, a dialog 330 wide and a window ending at 1199, 1000 + 330
  // does not fit, so it opens at 886 - 330 = 556.
  int gauche = cellule.right();
  if (gauche < fenetre.left()) {
    gauche = fenetre.left() + 50;
  } else if (gauche + dialogue.width() > fenetre.right()) {
    gauche = cellule.left() - dialogue.width();
    if (gauche < fenetre.left() || gauche + dialogue.width() > fenetre.right()) gauche = fenetre.left() + 50;
  }
  dialogue.move(gauche, haut);
  if (SurDelaiTrajetAffiche) {
    const auto surAffiche = SurDelaiTrajetAffiche;
    // The zero timer fires inside the event loop of exec, when the dialog is already shown. The
    // callback is copied so that the call does not depend on the global keeping its value, and
    // using the dialog as context drops the call if it is destroyed first.
    QTimer::singleShot(0, &dialogue, [&dialogue, surAffiche] { surAffiche(dialogue); });
  }
  // False covers both a cancelled dialog and an unchanged delay, so the caller redraws only after
  // a store.
  if (dialogue.exec() != QDialog::Accepted || !s.DelaiTrajetDifferent(trajet, dialogue.Delai.Valeur())) return false;
  return s.ModifierDelaiTrajet(trajet, dialogue.Delai.Valeur());
}

// --- The page form. ---

TFicheParametreEtablissementSites::TFicheParametreEtablissementSites(QWidget* parent, uint8_t nouveauSite)
    : QWidget(parent), NouveauSite(nouveauSite) {
  setObjectName(QStringLiteral("FicheParametreEtablissementSites"));
  PanelSites = new QWidget(this);
  PanelSites->setObjectName(QStringLiteral("PanelSites"));
  PanelSites->resize(880, 400);
  const bool consultation = EtablissementEnConsultation();
  // Disabling the panel disables its children too, whatever their own enabled state is set to
  // later.
  PanelSites->setEnabled(EtablissementAdministrateur() && !consultation);
  ActiveSite = new QCheckBox(TexteSites("EcrEtatActiverGestionSites"), PanelSites);
  ActiveSite->setObjectName(QStringLiteral("ActiveSite"));
  ActiveSite->setGeometry(8, 4, 500, 22);
  GBGestionSite = new QGroupBox(PanelSites);
  GBGestionSite->setGeometry(4, 28, 560, 360);
  ListeSite = new QTableWidget(0, 2, GBGestionSite);
  ListeSite->setObjectName(QStringLiteral("ListeSite"));
  ListeSite->setGeometry(8, 22, 182, 330);
  ListeSite->setHorizontalHeaderLabels({QString(), TexteSites("EcrPrappSites")});
  ListeSite->setColumnWidth(0, 30);
  ListeSite->setColumnWidth(1, 130);
  ListeSite->verticalHeader()->hide();
  ListeSite->verticalHeader()->setDefaultSectionSize(19);
  // The table never opens its own editor; a double click leads to SaisirNomSite or
  // ChoisirCouleurSite, which apply the rules.
  ListeSite->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeSite->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeSite->installEventFilter(this);
  ListeSite->viewport()->installEventFilter(this);
  PanelTrajet = new QLabel(TexteSites("EcrParametreEtablissementSitesDureeTrajet"), GBGestionSite);
  PanelTrajet->setGeometry(200, 4, 350, 18);
  ListeTrajetSite = new QTableWidget(0, 3, GBGestionSite);
  ListeTrajetSite->setObjectName(QStringLiteral("ListeTrajetSite"));
  ListeTrajetSite->setGeometry(200, 22, 352, 330);
  ListeTrajetSite->setHorizontalHeaderLabels({TexteSites("EcrEtatTitre1ListeTrajet"), TexteSites("EcrEtatTitre2ListeTrajet"),
                                              TexteSites("EcrEtatTitre3ListeTrajet")});
  for (int c = 0; c < 3; ++c) {
    ListeTrajetSite->setColumnWidth(c, 115);
    static const char* const kInfos[3] = {"EcrEtatTitre1ListeTrajetHint", "EcrEtatTitre2ListeTrajetHint",
                                          "EcrEtatTitre3ListeTrajetHint"};
    ListeTrajetSite->horizontalHeaderItem(c)->setToolTip(TexteSites(kInfos[c]));
  }
  ListeTrajetSite->verticalHeader()->hide();
  ListeTrajetSite->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeTrajetSite->setSelectionBehavior(QAbstractItemView::SelectRows);
  QFont gras = ListeSite->horizontalHeader()->font();
  gras.setBold(true);
  ListeSite->horizontalHeader()->setFont(gras);
  ListeTrajetSite->horizontalHeader()->setFont(gras);
  connect(ListeSite, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int colonne) {
    if (colonne == 0) ChoisirCouleurSite(ligne);
    else SaisirNomSite(ligne);
  });
  connect(ListeTrajetSite, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int colonne) {
    if (colonne == 2) EditerDelai(ligne);
  });

  GBTitreOptions = new QGroupBox(platform::VersQString(" " + Traduire("EcrEtatOptionsChangementsSites") + " "), PanelSites);
  GBTitreOptions->setGeometry(574, 28, 300, 360);
  auto* permettre = new QLabel(TexteSites("EcrEtatPermettreChangement"), GBTitreOptions);
  permettre->setGeometry(8, 22, 280, 18);
  RBToutMoment = new QRadioButton(TexteSites("EcrEtatAToutMoment"), GBTitreOptions);
  RBToutMoment->setGeometry(16, 44, 270, 20);
  RBSurPauses = new QRadioButton(TexteSites("EcrEtatSurPausesDefinies"), GBTitreOptions);
  RBSurPauses->setGeometry(16, 66, 270, 20);
  for (QRadioButton* b : {RBToutMoment, RBSurPauses}) {
    // The pair must allow both buttons to be off: clicking the checked one unchecks it and sends
    // mode 0, which an exclusive pair would not permit.
    b->setAutoExclusive(false);
    connect(b, &QRadioButton::clicked, this, [this, b](bool coche) {
      // One or the other: the one released decides.
      (b == RBToutMoment ? RBSurPauses : RBToutMoment)->setChecked(false);
      TSitesPage::ChoisirMode(!coche ? 0 : b == RBToutMoment ? 1 : 2);
      MarquerSites();
      AfficherPauses();
    });
  }
  // The index p counts from 0 while pauses are numbered from 1, hence p + 1 in the calls. The
  // label acts as a push button through the event filter.
  for (int p = 0; p < 3; ++p) {
    auto* panneau = new QLabel(TexteSites("EcrEtatPause" + std::to_string(p + 1)), GBTitreOptions);
    panneau->setObjectName(QStringLiteral("PanelPause%1").arg(p + 1));
    panneau->setGeometry(32, 96 + 30 * p, 90, 22);
    panneau->setAutoFillBackground(true);
    panneau->setFrameShape(QFrame::Panel);
    panneau->installEventFilter(this);
    PanelPauses[static_cast<std::size_t>(p)] = panneau;
    auto* liste = new QComboBox(GBTitreOptions);
    liste->setGeometry(130, 96 + 30 * p, 100, 22);
    ComboBoxPauses[static_cast<std::size_t>(p)] = liste;
    connect(liste, &QComboBox::activated, this, [this, p](int item) {
      // Moving one pause changes the slots offered to its neighbours and may push the later ones,
      // so the three lists are rebuilt and then selected again.
      TSitesPage::ChoisirPause(p + 1, item);
      MarquerSites();
      RemplirPauses();
      AfficherPauses();
    });
  }
  auto* nombre = new QLabel(TexteSites("EcrEtatMaximumDeChangements"), GBTitreOptions);
  nombre->setWordWrap(true);
  nombre->setGeometry(8, 190, 284, 30);
  auto* professeur = new QLabel(platform::VersQString("- " + Traduire("EcrEtatMaximumPourProfs")), GBTitreOptions);
  professeur->setGeometry(16, 220, 180, 20);
  auto* classe = new QLabel(platform::VersQString("- " + Traduire("EcrEtatMaximumPourClasses")), GBTitreOptions);
  classe->setGeometry(16, 246, 180, 20);
  ComboMaxProfs = new QComboBox(GBTitreOptions);
  ComboMaxProfs->setGeometry(200, 218, 60, 22);
  ComboMaxEleves = new QComboBox(GBTitreOptions);
  ComboMaxEleves->setGeometry(200, 244, 60, 22);
  TSites& s = SitesDeLaBase();
  const int a = TSitesPage::MaximumChangementsOffert();
  for (QComboBox* l : {ComboMaxProfs, ComboMaxEleves})
    for (int i = 0; i <= a; ++i) l->addItem(QString::number(i));
  // Items start at 0, so the index is the number of changes itself. A stored maximum above those
  // offered is shown as the highest item without being rewritten.
  ComboMaxProfs->setCurrentIndex(std::min(a, s.MaxChangementsSite(0)));
  ComboMaxEleves->setCurrentIndex(std::min(a, s.MaxChangementsSite(2)));
  connect(ComboMaxProfs, &QComboBox::activated, this, [](int i) { SitesDeLaBase().FixerMaxChangementsSite(0, i, false); });
  connect(ComboMaxEleves, &QComboBox::activated, this, [](int i) { SitesDeLaBase().FixerMaxChangementsSite(2, i, false); });

  RemplirPauses();
  ActiveSite->setEnabled(!consultation);
  // While construction_ is true ActiveSiteClick returns at once. Code that sets this tick without
  // wanting its consequences raises the flag around the call.
  construction_ = true;
  ActiveSite->setChecked(s.GestionSitesActive() != 0);
  construction_ = false;
  connect(ActiveSite, &QCheckBox::clicked, this, [this] { ActiveSiteClick(); });
  AfficherEtatSites();
  AfficherPauses();
  ActualiserListeSites();
  ActualiserListeTrajets();
}

uint32_t TFicheParametreEtablissementSites::SiteDeLigne(int ligne) const {
  // Row 0 is the line for a new site and belongs to none; row r from 1 on shows the site of rank
  // r, the layout built by ActualiserListeSites.
  return ligne >= 1 ? SitesDeLaBase().SiteDeRang(ligne) : kAucunSite;
}

void TFicheParametreEtablissementSites::AfficherEtatSites() {
  const uint8_t mode = SitesDeLaBase().GestionSitesActive();
  const bool consultation = EtablissementEnConsultation();
  // ListeSite is deliberately absent here: it stays usable with management off, because adding a
  // second site there is one way to switch it on.
  for (QWidget* w : std::initializer_list<QWidget*>{ListeTrajetSite, RBToutMoment, RBSurPauses, ComboMaxProfs, ComboMaxEleves})
    w->setEnabled(mode != 0);
  const std::string active = " " + Traduire("EcrEtatGestionSiteActivee") + " ";
  const std::string inactive = " " + Traduire("EcrEtatGestionSiteInactive") + " ";
  GBGestionSite->setTitle(platform::VersQString(mode != 0 ? active : inactive));
  GBTitreOptions->setEnabled(mode != 0 && !consultation);
  RBToutMoment->setChecked(mode == 1);
  RBSurPauses->setChecked(mode == 2);
  if (mode == 0) {
    ListeSite->clearSelection();
    ListeTrajetSite->clearSelection();
  }
}

void TFicheParametreEtablissementSites::RemplirPauses() {
  for (int p = 0; p < 3; ++p) {
    QComboBox* l = ComboBoxPauses[static_cast<std::size_t>(p)];
    // Signals are blocked while the list is emptied and filled. Clearing also loses the selection,
    // which AfficherPauses puts back.
    const QSignalBlocker bloque(l);
    l->clear();
    for (int k : TSitesPage::CreneauxPause(p + 1)) l->addItem(platform::VersQString(LibelleHeure(0, k)));
  }
}

void TFicheParametreEtablissementSites::AfficherPauses() {
  TSites& s = SitesDeLaBase();
  const uint8_t mode = s.GestionSitesActive();
  const bool consultation = EtablissementEnConsultation();
  // Mode 2 found without its first pause is repaired here and the base marked, except in
  // consultation, where nothing may be written.
  if (mode == 2 && !consultation && !s.PauseActive(1)) {
    s.FixerPauseActive(1, 1, false);
    MarquerSites();
  }
  const int dernier = DernierCreneauSites();
  for (int p = 1; p <= 3; ++p) {
    QLabel* panneau = PanelPauses[static_cast<std::size_t>(p - 1)];
    QComboBox* liste = ComboBoxPauses[static_cast<std::size_t>(p - 1)];
    const bool montree = mode == 2 && (p == 1 || s.PauseActive(p));
    liste->setVisible(montree);
    panneau->setStyleSheet(montree ? QStringLiteral("background: #F0F0F0;") : QStringLiteral("background: #C0C0C0;"));
    panneau->setFrameShadow(montree ? QFrame::Raised : QFrame::Sunken);
    // A pause can be switched on only if a slot remains after the one before it. This also means
    // that BasculerPause, reached from an enabled panel, finds room for the new position.
    panneau->setEnabled(mode == 2 && !consultation && (p == 1 || s.PositionPause(p - 1) < dernier));
    // A list begins at the first slot open to its pause, so the item is counted from there: pause
    // 1 at slot 5 is item 4, and pause 2 at slot 9 after it is item 9 - 5 - 1 = 3. Beyond the
    // list's end nothing is selected.
    const int item = p == 1 ? s.PositionPause(1) - 1 : s.PositionPause(p) - s.PositionPause(p - 1) - 1;
    const QSignalBlocker bloque(liste);
    liste->setCurrentIndex(item < liste->count() ? item : -1);
  }
}

void TFicheParametreEtablissementSites::ActualiserListeSites() {
  TSites& s = SitesDeLaBase();
  const int nombre = s.NombreSites();
  // Row 0 is kept for the new-site line, which is why there is one row more than sites. setItem
  // takes ownership of the items and deletes those it replaces.
  ListeSite->setRowCount(1 + nombre);
  auto* nouveau = new QTableWidgetItem(TexteSites("SupConstNouveau1"));
  QFont gras = nouveau->font();
  gras.setBold(true);
  nouveau->setFont(gras);
  nouveau->setTextAlignment(Qt::AlignCenter);
  ListeSite->setItem(0, 1, nouveau);
  ListeSite->setItem(0, 0, new QTableWidgetItem());
  for (int r = 1; r <= nombre; ++r) {
    const uint32_t site = s.SiteDeRang(r);
    auto* couleur = new QTableWidgetItem();
    // The default colour is the button faces' system colour, in the stored encoding.
    const int32_t c = s.CouleurDuSite(site);
    couleur->setBackground(c == kCouleurFaceBouton ? ListeSite->palette().color(QPalette::Button) : platform::VersQColor(c));
    ListeSite->setItem(r, 0, couleur);
    auto* nom = new QTableWidgetItem(platform::VersQString(s.NomDuSite(site)));
    // The grey background marks the default site, whose name cannot be edited and which cannot be
    // deleted.
    if (s.EstSiteParDefaut(site)) nom->setBackground(QColor(225, 225, 225));
    ListeSite->setItem(r, 1, nom);
  }
}

void TFicheParametreEtablissementSites::ActualiserListeTrajets() {
  TSites& s = SitesDeLaBase();
  // Trajets holds the journeys in row order, and EditerDelai finds the journey by its row, so the
  // vector and the table have to be rebuilt together.
  Trajets.clear();
  s.TrajetsTriesParNoms(Trajets);
  ListeTrajetSite->setRowCount(static_cast<int>(Trajets.size()));
  for (int r = 0; r < static_cast<int>(Trajets.size()); ++r) {
    const uint32_t t = Trajets[static_cast<std::size_t>(r)];
    auto* depart = new QTableWidgetItem(platform::VersQString(s.NomSiteDepartTrajet(t)));
    auto* arrivee = new QTableWidgetItem(platform::VersQString(s.NomSiteArriveeTrajet(t)));
    depart->setBackground(QColor(225, 225, 225));
    arrivee->setBackground(QColor(225, 225, 225));
    ListeTrajetSite->setItem(r, 0, depart);
    ListeTrajetSite->setItem(r, 1, arrivee);
    ListeTrajetSite->setItem(r, 2, new QTableWidgetItem(platform::VersQString(s.TexteDelaiDuTrajet(t))));
  }
}

void TFicheParametreEtablissementSites::ApresModification() {
  // The common end of a change to the sites or to management. The pause lists are not refilled,
  // since their slots depend on the pauses and the day, not on the sites.
  MarquerSites();
  AfficherEtatSites();
  ActualiserListeSites();
  ActualiserListeTrajets();
  AfficherPauses();
}

void TFicheParametreEtablissementSites::ActiveSiteClick() {
  if (construction_) return;
  TSites& s = SitesDeLaBase();
  const bool coche = ActiveSite->isChecked();
  // While NouveauSite is set management cannot be switched off: the user is told so, and the tick
  // is put back under the flag.
  if (!coche && NouveauSite != 0) {
    controls::OrzMessageDlg(true, Traduire("EcrParametreEtablissementSitesQuittezLaSaisieDeSites"),
                            Traduire("EcrParametreEtablissementSitesDesactivationImpossible"), controls::GM_Information,
                            controls::mdbOk);
    construction_ = true;
    ActiveSite->setChecked(true);
    construction_ = false;
    return;
  }
  if (!coche) {
    s.FixerGestionSitesActive(0, false);
  } else if (s.NombreSites() <= 1) {
    GBGestionSite->setTitle(platform::VersQString(" " + Traduire("EcrEtatGestionSiteActivee") + " "));
    // Management needs a second site: its creation is asked at once. Cancelled, the box stays
    // unticked and the window may close (no loop back to the question).
    SaisirNomSite(0);
    // The count decides, not the result of the entry. When a site was created, SaisirNomSite has
    // already redrawn, but with the mode from before this line, so the redraw at the end is still
    // needed.
    if (s.NombreSites() > 1) {
      s.FixerGestionSitesActive(1, false);
    } else {
      construction_ = true;
      ActiveSite->setChecked(false);
      construction_ = false;
      s.FixerGestionSitesActive(0, false);
    }
  } else {
    // Switching off stored mode 0, so ticking the box again starts from mode 1 and an earlier
    // choice of the pauses is not recovered.
    s.FixerGestionSitesActive(1, false);
  }
  ApresModification();
  // The rooms' and courses' lists show the site column only while sites are managed.
  const shell::EtatZoneDonnees& z = shell::ZoneDonnees;
  if (z.OngletCourant == 1 && (z.GenreCourant == shell::kGenreSalles || z.GenreCourant == shell::kGenreCours)) {
    const shell::TypeDescripteurListe d = z.Emplacements[z.GenreCourant].Descripteur;
    if (d.Configurer) d.Configurer();
    if (d.AppliquerColonnes) d.AppliquerColonnes(1);
  }
}

bool TFicheParametreEtablissementSites::SaisirNomSite(int ligne, const std::string* donne) {
  // Row 0 up to the number of sites is accepted, row 0 meaning creation.
  if (ligne < 0 || ligne > SitesDeLaBase().NombreSites()) return false;
  const uint32_t site = SiteDeLigne(ligne);
  TSites& s = SitesDeLaBase();
  if (site != kAucunSite && s.EstSiteParDefaut(site)) return false;  // its name stays
  std::string texte = site == kAucunSite ? std::string() : s.NomDuSite(site);
  // A text supplied by the caller skips the in-place editor but passes the same checks afterwards.
  if (donne) {
    texte = *donne;
  } else {
    // The cell's rectangle is relative to the viewport, below the header, while the editor is
    // placed in the table, so its corner has to be translated.
    const QRect r = ListeSite->visualItemRect(ListeSite->item(ligne, 1));
    const QPoint o = ListeSite->viewport()->mapTo(ListeSite, r.topLeft());
    controls::TypeToucheDeValidation finale = controls::tvAucune;
    if (!controls::SaisieSurPlaceTexte(ListeSite, platform::sftString,
                                       platform::TRect{o.x(), o.y(), o.x() + r.width(), o.y() + r.height()},
                                       kLongueurNomSite, true, false, false, nullptr, finale, texte))
      return false;
  }
  // Blank text is dropped silently here because NommerSite also returns false for it, and the
  // message below would then wrongly announce a duplicate name.
  if (RogneSites(texte).empty()) return false;
  if (!TSitesPage::NommerSite(site, texte)) {
    controls::OrzMessageDlg(true, Traduire("EcrPrAppNomDejaDansListe"), "", controls::GM_Information, controls::mdbOk);
    return false;
  }
  // Reaching a second site switches management on. When the entry was opened by ActiveSiteClick
  // the box is already ticked, so this is skipped and the caller sets the mode.
  if (!ActiveSite->isChecked() && s.NombreSites() > 1) {
    construction_ = true;
    ActiveSite->setChecked(true);
    construction_ = false;
    s.FixerGestionSitesActive(1, false);
  }
  ApresModification();
  return true;
}

void TFicheParametreEtablissementSites::ChoisirCouleurSite(int ligne) {
  const uint32_t site = SiteDeLigne(ligne);
  if (site == kAucunSite) return;
  TSites& s = SitesDeLaBase();
  platform::TColor couleur = s.CouleurDuSite(site);
  // The default is a system colour code, so it is turned into an RGB value to start the dialog
  // from the shade actually displayed.
  if (couleur == kCouleurFaceBouton) couleur = platform::CouleurVersRGB(platform::clBtnFace);
  bool choisie = false;
  // The shared chooser is used when the global form exists; otherwise the dialog opens with custom
  // colours that last only for this call.
  if (shell::FicheGlobales) {
    choisie = shell::FicheGlobales->ChoisirCouleur(couleur, this);
  } else {
    platform::CouleursPersonnalisees personnalisees{};
    choisie = platform::ChoisirCouleur(this, couleur, personnalisees);
  }
  if (!choisie) return;
  s.ModifierCouleurSite(site, couleur);
  MarquerSites();
  ActualiserListeSites();
}

void TFicheParametreEtablissementSites::ListeSiteSurSuppression() {
  const QList<QTableWidgetItem*> choisis = ListeSite->selectedItems();
  if (choisis.isEmpty()) return;
  int ligne = choisis.front()->row();
  // Several rows may be selected, but only the topmost site is deleted. If that is row 0 there is
  // no site and nothing happens.
  for (QTableWidgetItem* i : choisis) ligne = std::min(ligne, i->row());
  const uint32_t site = SiteDeLigne(ligne);
  if (site == kAucunSite) return;
  TSites& s = SitesDeLaBase();
  if (s.EstSiteParDefaut(site)) {
    controls::OrzMessageDlg(true, Traduire("EcrPrAppSuppressionImpossible"), "", controls::GM_Information, controls::mdbOk);
    return;
  }
  // Confirmation is asked only for a site in use; an unused one is deleted straight away.
  if (s.SiteUtilise(site) &&
      controls::OrzMessageDlg(true, Traduire("SupEtatConfirmerSiteSuppression"), "", controls::GM_Confirmation,
                              controls::mdbYes | controls::mdbNo) != controls::mrYes)
    return;
  s.SupprimerSite(site);
  ListeSite->clearSelection();
  ActualiserListeSites();
  // Management needs a second site.
  const bool plusieurs = s.NombreSites() > 1;
  if (ActiveSite->isChecked() != plusieurs) {
    ActiveSite->setChecked(plusieurs);
    // setChecked does not emit clicked, so the handler is called by hand. Going from 2 sites to 1
    // unticks the box and stores mode 0. That path redraws everything; otherwise only the journeys
    // remain to be refreshed.
    ActiveSiteClick();
  } else {
    ActualiserListeTrajets();
  }
}

void TFicheParametreEtablissementSites::EditerDelai(int ligne) {
  if (ligne < 0 || ligne >= static_cast<int>(Trajets.size())) return;
  const QRect r = ListeTrajetSite->visualItemRect(ListeTrajetSite->item(ligne, 2));
  // EditerDelaiTrajet compares the cell with the main window's frame, so the rectangle is given in
  // screen coordinates.
  const QRect ecran(ListeTrajetSite->viewport()->mapToGlobal(r.topLeft()), r.size());
  if (EditerDelaiTrajet(Trajets[static_cast<std::size_t>(ligne)], ecran)) ActualiserListeTrajets();
}

bool TFicheParametreEtablissementSites::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeSite && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    ListeSiteSurSuppression();
    return true;
  }
  // The loop starts at the second panel because the first pause cannot be switched off by hand. A
  // release on a disabled panel falls through to the default handling.
  for (int p = 1; p < 3; ++p)
    if (objet == PanelPauses[static_cast<std::size_t>(p)] && e->type() == QEvent::MouseButtonRelease &&
        PanelPauses[static_cast<std::size_t>(p)]->isEnabled()) {
      TSitesPage::BasculerPause(p + 1);
      // Switching a pause changes its own list and the limits of its neighbours, so the lists are
      // rebuilt before AfficherPauses selects in them.
      RemplirPauses();
      MarquerSites();
      AfficherPauses();
      return true;
    }
  return QWidget::eventFilter(objet, e);
}

}  // namespace velcor::ecrans
