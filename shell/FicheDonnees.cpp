/*
 * Drives a tab widget whose panels are filled by page hosts reached through CrochetsZone. Opening
 * the window, clicking a tab and stepping over hidden tabs all end in OngletDonneesChange, which
 * closes the hosts, records the new page in the shared ZoneDonnees and opens that page's host in
 * its panel. A flag, changementEnCours_, silences the tab signal when the code itself moves the
 * current tab. CreerFicheDonnees publishes the window's routines as main tab 1, and
 * LibererFicheDonnees hides the window before deleting it.
 */
#include "shell/FicheDonnees.h"

#include <QEvent>
#include <QTabBar>

#include "controls/SaisieSurPlace.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EcranPrincipal.h"

namespace velcor::shell {

namespace {

constexpr std::array<const char*, kNombrePagesDonnees> kClesPages{
    "SupConstMati\xE8res2", "SupConstModulesEtCursus", "SupConstEnseignants1", "SupConstDiplomes2",
    "EcrOngletDonneeEleves", "SupConstRegroupements1", "SupConstSalles1", "SupConstCours1"};

constexpr int kPageModules = 1, kPageEnseignants = 2, kPageDiplomes = 3, kPageEleves = 4, kPageRegroupements = 5,
              kPageSalles = 6, kPageCours = 7;

// The host is asked for again at each call, and its routines may be empty, so callers test each
// one before running it.
HotePageDonnees HoteDePage(int page) { return CrochetsZone.Hotes[static_cast<std::size_t>(page)](); }

// Goes through all the pages, not just the current one, so a host's Fermer must accept being
// called when its page was not open.
void FermerHotes() {
  for (int page = 0; page < kNombrePagesDonnees; ++page)
    if (const auto fermer = HoteDePage(page).Fermer) fermer();
}

uint8_t ModeHote(int page) {
  const auto mode = HoteDePage(page).ModeCourant;
  return mode ? mode() : 0;
}

}  // namespace

VisibilitePages LireVisibilitePages() {
  VisibilitePages v;
  v.Enseignants = reseau::DroitConsulterEnseignants();
  v.Cours = reseau::DroitConsulterCours();
  v.Eleves = Reglages.GestionParEleves != 0;
  v.Modules = ParametresDeLaBase().GestionModulesEtCursus() != 0;
  return v;
}

TFicheDonnees::TFicheDonnees(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheDonnees"));
  OngletDonnees = new QTabWidget(this);
  OngletDonnees->setObjectName(QStringLiteral("OngletDonnees"));
  OngletDonnees->hide();
  for (int page = 0; page < kNombrePagesDonnees; ++page) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PanelDonnee%1").arg(page));
    panel->installEventFilter(this);
    PanelsDonnees[static_cast<std::size_t>(page)] = panel;
    OngletDonnees->addTab(panel, platform::VersQString(Traduire(kClesPages[static_cast<std::size_t>(page)])));
  }
  AppliquerVisibilitePages(LireVisibilitePages());
  // Connected only after the tabs are added and the hidden ones set, so that building the window
  // does not run a page change.
  connect(OngletDonnees, &QTabWidget::currentChanged, this, [this](int page) {
    if (changementEnCours_) return;
    // The tab bar's arrow keys and wheel step onto hidden tabs too: the step goes on to the next
    // shown tab the same way, or back to the page that was current when there is none.
    if (page >= 0 && !OngletDonnees->isTabVisible(page)) {
      // The direction comes from the page being left: from page 2, landing on hidden page 1 gives
      // -1 and tries 0; from page 0, the same landing gives 1 and tries 2.
      const int sens = page >= ZoneDonnees.PageDonnees ? 1 : -1;
      int suivante = page + sens;
      while (suivante >= 0 && suivante < kNombrePagesDonnees && !OngletDonnees->isTabVisible(suivante)) suivante += sens;
      if (suivante < 0 || suivante >= kNombrePagesDonnees) suivante = ZoneDonnees.PageDonnees;
      // Returning to the page already open must be silent, or its host would be closed and opened
      // again. Any other target is set without the flag, so this handler runs again for it, with
      // the entry check and the real page change.
      if (suivante == ZoneDonnees.PageDonnees) {
        changementEnCours_ = true;
        OngletDonnees->setCurrentIndex(suivante);
        changementEnCours_ = false;
      } else {
        OngletDonnees->setCurrentIndex(suivante);
      }
      return;
    }
    // The tab widget has already moved when this signal arrives, so a refusal has to move it back.
    if (!OngletDonneesChanging()) {
      // The change is refused: back to the page that was current.
      changementEnCours_ = true;
      OngletDonnees->setCurrentIndex(ZoneDonnees.PageDonnees);
      changementEnCours_ = false;
      return;
    }
    OngletDonneesChange(page);
  });
}

TFicheDonnees::~TFicheDonnees() {
  if (parent_) parent_->removeEventFilter(this);
}

// Only these four tabs can be hidden. Once the signal is connected, hiding the current tab makes
// Qt select another one, which runs a page change.
void TFicheDonnees::AppliquerVisibilitePages(const VisibilitePages& v) {
  OngletDonnees->setTabVisible(kPageEnseignants, v.Enseignants);
  OngletDonnees->setTabVisible(kPageCours, v.Cours);
  OngletDonnees->setTabVisible(kPageEleves, v.Eleves);
  OngletDonnees->setTabVisible(kPageModules, v.Modules);
}

// Expects a page of 0 or more. With courses hidden, asking for 7 tries 7, then (7 + 1) % 8 = 0,
// and returns 0.
int TFicheDonnees::PageVisibleDepuis(int page) const {
  for (int i = 0; i < kNombrePagesDonnees; ++i) {
    const int p = (page + i) % kNombrePagesDonnees;
    if (OngletDonnees->isTabVisible(p)) return p;
  }
  return -1;
}

bool TFicheDonnees::OngletDonneesChanging() {
  return !controls::TerminerSaisieSurPlace(false);
}

// The order matters: hosts are closed and the display kind is left while ZoneDonnees still holds
// the old page, and the new page is recorded before its host opens. An index outside the pages,
// such as the -1 Qt gives for no current tab, is ignored.
void TFicheDonnees::OngletDonneesChange(int page) {
  if (page < 0 || page >= kNombrePagesDonnees) return;
  FermerHotes();
  QuitterGenreDonnees();
  ZoneDonnees.PageDonnees = static_cast<uint8_t>(page);
  // The page shown is the data tab's element, remembered for the next load.
  ZoneDonnees.Onglets[1].Element = page;
  NoterOngletConfiguration();
  // Pages without a case keep the list kind set by the page before.
  switch (page) {
    case kPageEnseignants: ZoneDonnees.GenreRessourceListe = 0; break;
    case kPageDiplomes: ZoneDonnees.GenreRessourceListe = 2; break;
    case kPageRegroupements: ZoneDonnees.GenreRessourceListe = 1; break;
    case kPageSalles: ZoneDonnees.GenreRessourceListe = 5; break;
    default: break;
  }
  if (const auto ouvrir = HoteDePage(page).Ouvrir) ouvrir(PanelsDonnees[static_cast<std::size_t>(page)]);
  AjusterZoneDeTravail(true);
}

void TFicheDonnees::Afficher(QWidget* parent, int32_t page) {
  if (ZoneDonnees.OngletCourant != 1) ZoneDonnees.OngletCourant = 1;
  if (!parent && EcranPrincipal) parent = EcranPrincipal->ZoneDonnees;
  // The resize filter follows the tab widget to its new parent; left on the old one, it would go
  // on receiving that widget's events.
  if (parent && parent != parent_) {
    if (parent_) parent_->removeEventFilter(this);
    parent_ = parent;
    OngletDonnees->setParent(parent);
    parent_->installEventFilter(this);
  }
  if (parent_) OngletDonnees->setGeometry(parent_->rect());
  // A negative page means the first one and a large one wraps: 9 % 8 gives 1, and if modules are
  // hidden the search goes on to 2.
  const int visible = PageVisibleDepuis(page < 0 ? 0 : page % kNombrePagesDonnees);
  if (visible >= 0) {
    // Qt sends no signal when the index is already current, so the move is silenced and the page
    // change called directly. The page is thus opened once in both cases.
    changementEnCours_ = true;
    OngletDonnees->setCurrentIndex(visible);
    changementEnCours_ = false;
    OngletDonneesChange(visible);
  }
  OngletDonnees->show();
  OngletDonnees->raise();
}

// Does nothing when no main tab is current. The tab widget returns to this form so that it is not
// destroyed with the display area, and OngletCourant is cleared last, after the closing steps that
// may read it.
void TFicheDonnees::Masquer() {
  if (ZoneDonnees.OngletCourant == 0) return;
  FermerHotes();
  OngletDonnees->hide();
  QuitterGenreDonnees();
  if (parent_) parent_->removeEventFilter(this);
  parent_ = nullptr;
  OngletDonnees->setParent(this);
  ZoneDonnees.OngletCourant = 0;
}

void TFicheDonnees::Rafraichir(bool argument) {
  VisibilitePages v = LireVisibilitePages();
  // Before the students' tab is hidden, which would move the data window to the next page itself.
  if (ElevesDesactives) {
    const int page = ZoneDonnees.PageDonnees;
    // Students can also be on show inside the groupings page (mode 6) or the diplomas page (mode
    // 14), so those two count as student displays as well.
    const bool eleves = page == kPageEleves || (page == kPageRegroupements && ModeHote(page) == 6) ||
                        (page == kPageDiplomes && ModeHote(page) == 14);
    // Cleared before the switch, so that a refresh started by the switch would not repeat it.
    ElevesDesactives = false;
    if (eleves) {
      ActiverOngletPrincipal(1, kPageDiplomes, true);
      ChoisirModeAffichageClasse(1);
    }
  }
  OngletDonnees->setTabVisible(kPageEleves, v.Eleves);
  OngletDonnees->setTabVisible(kPageModules, v.Modules);
  for (int page = 0; page < kNombrePagesDonnees; ++page)
    if (const auto rafraichir = HoteDePage(page).Rafraichir) rafraichir(argument);
}

// Every host is called, open or not, with page 4 last; Notifier uses the same order.
void TFicheDonnees::Dimensionner() {
  for (int page : {0, 1, 2, 3, 5, 6, 7, 4})
    if (const auto dimensionner = HoteDePage(page).Dimensionner) dimensionner();
}

void TFicheDonnees::Notifier(uint8_t code) {
  for (int page : {0, 1, 2, 3, 5, 6, 7, 4})
    if (const auto memoriser = HoteDePage(page).MemoriserCode) memoriser(code);
}

// Resizing works in two steps: the parent's resize refits the tab widget, which resizes the
// current panel, and that event comes back here to adjust the work area. Events are passed on, not
// consumed.
bool TFicheDonnees::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::Resize) {
    if (objet == parent_) OngletDonnees->setGeometry(parent_->rect());
    else if (ZoneDonnees.OngletCourant == 1 && OngletDonnees->currentWidget() == objet) AjusterZoneDeTravail(true);
  }
  return QWidget::eventFilter(objet, evenement);
}

void CreerFicheDonnees() {
  if (FicheDonnees) return;
  FicheDonnees = new TFicheDonnees();
  // A reference: the hook's descriptor is filled in place, then copied to ZoneDonnees. Both copies
  // can outlast the window, which is why each routine tests FicheDonnees when called.
  TModeAffichage& onglet = CrochetsZone.OngletDonnees;
  onglet = TModeAffichage{};
  onglet.CouleurTitre = kCouleurTitreOngletDonnees;
  onglet.Afficher = [](QWidget* parent, int32_t page) {
    if (FicheDonnees) FicheDonnees->Afficher(parent, page);
  };
  onglet.Masquer = [] {
    if (FicheDonnees) FicheDonnees->Masquer();
  };
  onglet.Rafraichir = [](bool argument) {
    if (FicheDonnees) FicheDonnees->Rafraichir(argument);
  };
  onglet.Dimensionner = [] {
    if (FicheDonnees) FicheDonnees->Dimensionner();
  };
  onglet.Notifier = [](uint8_t code) {
    if (FicheDonnees) FicheDonnees->Notifier(code);
  };
  ZoneDonnees.Onglets[1] = onglet;
}

// Masquer comes first so that the hosts close while their panels exist and the tab widget is a
// child of the form again, to be deleted with it. Both descriptors are then emptied.
void LibererFicheDonnees() {
  if (!FicheDonnees) return;
  FicheDonnees->Masquer();
  delete FicheDonnees;
  FicheDonnees = nullptr;
  CrochetsZone.OngletDonnees = ModeVide(kCouleurTitreOngletDonnees);
  ZoneDonnees.Onglets[1] = CrochetsZone.OngletDonnees;
}

}  // namespace velcor::shell
