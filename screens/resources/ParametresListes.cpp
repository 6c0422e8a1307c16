/*
 * Chooses tabs, title, height and default page for the list preferences window from a context,
 * then runs the window modally. CasParametres settles those choices before any widget exists, and
 * the constructor builds the tabs and applies the status override. Showing the window picks a tab,
 * and OngletParametresChange gives back the docked page, adjusts the width and docks the next one.
 * Hiding it stores the tab and releases the pages. The tab position and the widened flag sit in
 * one file-level state that outlives each window. InstallerParametresListes connects the openers
 * to the menu and the other screens, and RetirerParametresListes disconnects them.
 */
#include "screens/resources/ParametresListes.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "controls/EcrSelec.h"
#include "controls/SaisieSurPlace.h"
#include "grid/Planning.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/ListeCoursRegles.h"
#include "screens/resources/EditeurColonnes.h"
#include "screens/resources/EditeurReference.h"
#include "screens/resources/ListesReference.h"
#include "screens/resources/PagesParametresListes.h"
#include "screens/resources/StatutsEnseignants.h"
#include "accounting/TableServices.h"
#include "shell/CommandesMenus.h"
#include "shell/MenuOptions.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Shared by successive windows: Position lets the next one reopen on the same tab, while Elargie
// describes the window on screen and is reset by each constructor.
EtatOngletsParametres etatOngletsParametres;

constexpr int32_t kLargeurParametresListes = 540;

QString QParametresListes(const std::string& s) { return platform::VersQString(s); }

// Indexed by tab, in the same order as kPanels in the constructor. The empty entry belongs to the
// own-key tab, which gets a blank caption without a call to TraduireCle.
const char* const kClesOngletsParametres[kNombreOngletsParametres] = {
    "EcrParametresListesValeursDefaut",     "EcrParametresListesCompositionListe", "SupConstStatuts_des_enseignants3",
    "EcrParametreDuvaneHeuresSup",          "",                                    "SupConstPond\xE9rations2",
    "EcrEditionTypes"};

}  // namespace

// The services view is tested first and takes precedence over Genre. A Genre with no case keeps
// the first two tabs and an empty title, which the constructor accepts.
CasParametresListes CasParametres(const ContexteParametresListes& c) {
  CasParametresListes cas;
  cas.Visibles = {true, true, false, false, false, false, false};
  auto& v = cas.Visibles;
  if (c.VueServices) {
    static const char* const kServices[] = {"EcrParametresListesPreferencesServicesMatieres",
                                            "EcrParametresListesPreferencesServicesEnseignants",
                                            "EcrParametresListesPreferencesServicesDiplomes",
                                            "EcrParametresListesPreferencesServicesSalles"};
    // Values above 3 fall back to 3, which keeps the index inside kServices and makes the rooms
    // the catch-all.
    const uint8_t g = std::min<uint8_t>(c.GenreServices, 3);
    // Without PreferencesListes the services' own settings are shown, with both the values and the
    // composition tabs. For teachers (g = 1) that gives a height of 350, for rooms (g = 3) 280.
    if (!c.PreferencesListes) {
      cas.CleTitre = kServices[g];
      cas.Hauteur = g == 1 || g == 2 ? 350 : 280;
      cas.Page = PageValeurs::Services;
      return cas;
    }
    // With PreferencesListes the services view borrows the default values page of the matching
    // list and drops the composition tab. Teachers also gain the status and overtime tabs.
    v[kTabCompositions] = false;
    switch (g) {
      case 0: cas.CleTitre = "EcrParametresListesPreferencesMatieres"; cas.Page = PageValeurs::Matieres; break;
      case 1:
        cas.CleTitre = "EcrParametresListesPreferencesEnseignants";
        cas.Page = PageValeurs::Enseignants;
        v[kTabStatuts] = v[kTabHeuresSup] = true;
        cas.Hauteur = 410;
        break;
      case 2: cas.CleTitre = "EcrParametresListesPreferencesDiplomes"; cas.Page = PageValeurs::Classes; cas.Hauteur = 350; break;
      default: cas.CleTitre = "EcrParametresListesPreferencesSalles"; cas.Page = PageValeurs::Salles; break;
    }
    return cas;
  }
  switch (c.Genre) {
    case shell::kGenreAucun:
    case shell::kGenreCours:
      cas.CleTitre = "EcrParametresListesPreferencesCours";
      v[kTabPonderationCours] = v[kTabTypeCours] = true;
      // The column editor is withheld while the planning is displayed, leaving the values,
      // weightings and course types tabs.
      if (c.PlanningAffiche) v[kTabCompositions] = false;
      cas.Hauteur = 410;
      cas.Page = PageValeurs::Cours;
      break;
    case shell::kGenreMatieres: cas.CleTitre = "EcrParametresListesPreferencesMatieres"; cas.Page = PageValeurs::Matieres; break;
    case shell::kGenreEnseignants:
      cas.CleTitre = "EcrParametresListesPreferencesEnseignants";
      v[kTabStatuts] = v[kTabHeuresSup] = true;
      cas.Hauteur = 410;
      cas.Page = PageValeurs::Enseignants;
      break;
    case shell::kGenreDiplomes:
      cas.CleTitre = "EcrParametresListesPreferencesDiplomes";
      cas.Hauteur = 350;
      cas.Page = PageValeurs::Classes;
      break;
    case shell::kGenreEleves:
      cas.CleTitre = "EcrParametresListesPreferencesEleves";
      // With the values tab hidden, the composition tab is the one left, so the Page set below is
      // not docked unless the visibility changes.
      v[kTabValeurs] = false;
      cas.Page = PageValeurs::Eleves;
      break;
    case shell::kGenreRegroupements: cas.CleTitre = "EcrParametresListesPreferencesGroupes"; cas.Page = PageValeurs::Groupes; break;
    case shell::kGenreSalles: cas.CleTitre = "EcrParametresListesPreferencesSalles"; cas.Page = PageValeurs::Salles; break;
    case shell::kGenreModules:
    case shell::kGenreCursus:
      cas.CleTitre = "EcrParametresListesPreferencesModules";
      v[kTabCompositions] = false;
      v[kTabTypeCours] = true;
      cas.Page = PageValeurs::Cursus;
      break;
    default: break;
  }
  return cas;
}

EtatOngletsParametres& EtatOnglets() { return etatOngletsParametres; }

// The remembered tab wins if it is in range and visible; otherwise the first visible one in the
// order below is taken, and -1 means none. For example, a remembered composition tab is hidden for
// modules, so the values tab is returned. The overtime and weightings tabs are absent from the
// fallback because CasParametres shows them only alongside the status and course types tabs, which
// are in it.
int32_t OngletAMontrer(const std::array<bool, kNombreOngletsParametres>& visibles, int32_t memorise) {
  if (memorise >= 0 && memorise < kNombreOngletsParametres && visibles[static_cast<size_t>(memorise)]) return memorise;
  for (int32_t t : {kTabCompositions, kTabValeurs, kTabStatuts, kTabTypeCours})
    if (visibles[static_cast<size_t>(t)]) return t;
  return -1;
}

// Returns the change of width and records it in Elargie, so a widening is counted once. Going from
// values to status gives +kElargissementDuvane, from status to overtime 0, and from overtime back
// to values -kElargissementDuvane.
int32_t ElargissementPourOnglet(EtatOngletsParametres& etat, int32_t position) {
  const bool duvane = position == kTabStatuts || position == kTabHeuresSup;
  if (duvane && !etat.Elargie) {
    etat.Elargie = true;
    return kElargissementDuvane;
  }
  if (!duvane && etat.Elargie) {
    etat.Elargie = false;
    return -kElargissementDuvane;
  }
  return 0;
}

// Asking has an effect: an open in-place entry is ended by the call, and the change is refused
// that time. The next attempt finds nothing open and passes.
bool ChangementOngletPermis() { return !controls::TerminerSaisieSurPlace(false); }

// ---- The window -----------------------------------------------------------------------------------

TFicheParametresListes::TFicheParametresListes(const ContexteParametresListes& contexte, QWidget* parent)
    : QDialog(parent), Cas(CasParametres(contexte)), Contexte(contexte) {
  setObjectName(QStringLiteral("FicheParametresListes"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // The flag may still describe an earlier window; Dimensionner reads it at the end of this
  // constructor and must start from the narrow width.
  etatOngletsParametres.Elargie = false;
  OngletParametres = new QTabWidget(this);
  OngletParametres->setObjectName(QStringLiteral("OngletParametres"));
  static const char* const kPanels[kNombreOngletsParametres] = {
      "PanelValeurs", "PanelCompositions", "PanelStatuts", "PanelHeuresSup", "PanelClefPropreAffichage",
      "PanelPonderationCours", "PanelTypeCours"};
  for (int32_t t = 0; t < kNombreOngletsParametres; ++t) {
    auto* panel = new QWidget();
    panel->setObjectName(QString::fromLatin1(kPanels[t]));
    auto* l = new QVBoxLayout(panel);
    const int bord = t >= kTabHeuresSup ? 15 : 2;
    l->setContentsMargins(bord, bord, bord, bord);
    Panels[static_cast<size_t>(t)] = panel;
    OngletParametres->addTab(panel, QParametresListes(kClesOngletsParametres[t][0] != 0 ? TraduireCle(kClesOngletsParametres[t]) : ""));
  }
  // The own-key display tab is never shown.
  Cas.Visibles[kTabClefPropreAffichage] = false;
  // Applied after CasParametres, so the status tab is available whatever kind of data is current.
  if (contexte.SurStatuts) {
    Cas.Visibles[kTabCompositions] = false;
    Cas.Visibles[kTabStatuts] = true;
  }
  for (int32_t t = 0; t < kNombreOngletsParametres; ++t) OngletParametres->setTabVisible(t, Cas.Visibles[static_cast<size_t>(t)]);
  setWindowTitle(QParametresListes(Cas.CleTitre.empty() ? std::string() : TraduireCle(Cas.CleTitre)));
  BtnFermer = new QPushButton(QParametresListes(TraduireCle("SupConstFermer")), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::accept);
  // Connected after the tabs are added and hidden, because QTabWidget emits currentChanged during
  // those steps and a page would be docked too early.
  connect(OngletParametres, &QTabWidget::currentChanged, this, [this](int position) {
    if (change_) return;
    if (courant_ >= 0 && position != courant_ && !ChangementOngletPermis()) {
      // An entry was open: it is ended, validated, and the tab stays.
      change_ = true;
      // Qt has already switched tabs when the signal arrives, so the former one is selected again.
      // change_ keeps this second signal from docking anything; the page of courant_ has stayed in
      // place.
      OngletParametres->setCurrentIndex(courant_);
      change_ = false;
      return;
    }
    OngletParametresChange(position);
  });
  Dimensionner();
}

// The destructor body runs before Qt deletes the child panels, so docked pages are given back
// while their host still exists.
TFicheParametresListes::~TFicheParametresListes() { LibererPages(); }

// Recomputes the whole geometry from Elargie and Cas.Hauteur, so it can be called repeatedly
// without drift. QRect::bottom() is top + height - 1, hence the + 1: with a height of 410 the tabs
// end at 413 and the button starts at 418. At a width of 540 the button starts at 436, leaving a
// margin of 4 on the right.
void TFicheParametresListes::Dimensionner() {
  const int largeur = kLargeurParametresListes + (etatOngletsParametres.Elargie ? kElargissementDuvane : 0);
  OngletParametres->setGeometry(4, 4, largeur - 8, Cas.Hauteur);
  const int hauteurBouton = BtnFermer->sizeHint().height();
  BtnFermer->setGeometry(largeur - 4 - 100, OngletParametres->geometry().bottom() + 1 + 4, 100, hauteurBouton);
  setFixedSize(largeur, BtnFermer->geometry().bottom() + 1 + 4);
}

// Three separate units own the pages, and each is asked to release its own. This also runs when
// nothing is docked, as on the first tab shown, and again in the destructor after a hide.
void TFicheParametresListes::LibererPages() {
  FermerEditionDesListes();
  LibererPagesParametres();
  LibererPagesStatuts();
}

QWidget* TFicheParametresListes::PageDockee() const {
  if (FicheEditionDesListes() != nullptr) return FicheEditionDesListes()->PanelPrincipal;
  if (QWidget* p = PageParametresDockee()) return p;
  return PageStatutsDockee();
}

// Release comes first, since the units dock one page at a time. courant_ is recorded before the
// range check, so a position of -1 is kept too and FormHide then leaves the stored tab alone.
void TFicheParametresListes::OngletParametresChange(int32_t position) {
  LibererPages();
  const int32_t delta = ElargissementPourOnglet(etatOngletsParametres, position);
  if (delta != 0) Dimensionner();
  courant_ = position;
  if (position < 0 || position >= kNombreOngletsParametres) return;
  QWidget* panel = Panels[static_cast<size_t>(position)];
  switch (position) {
    case kTabValeurs:
      if (Cas.Page == PageValeurs::Services) DockerPageServices(Contexte.GenreServices, panel);
      else DockerPageValeurs(Cas.Page, panel);
      break;
    case kTabCompositions: {
      OuvrirEditionDesListes(panel);
      // The window's kind of data is the one edited (the planning opens it on the courses).
      // Over the teaching services it edits the view's screen list (kinds 16, 18, 20, 22).
      colonnes::TypeGenreListe genre = 0;
      const bool listeServices = Contexte.VueServices && !Contexte.PreferencesListes;
      // The view maps to an even kind: teachers (1) give 16 + 2 * 1 = 18, and anything above 3
      // gives 22.
      if (listeServices) genre = static_cast<colonnes::TypeGenreListe>(16 + 2 * std::min<uint8_t>(Contexte.GenreServices, 3));
      // For a services list the || stops before GenreListeDeGenreDonnees, so the kind computed
      // above is kept. The kind must be fixed before the editor is filled.
      if ((listeServices || GenreListeDeGenreDonnees(Contexte.Genre, genre)) && FicheEditionDesListes() != nullptr) {
        FixerGenreEditeColonnes(genre);
        FicheEditionDesListes()->RemplirEditionDesListes();
      }
      break;
    }
    case kTabStatuts: DockerPageStatuts(panel); break;
    case kTabHeuresSup: DockerPageHeuresSup(panel); break;
    case kTabPonderationCours: DockerPageReference(ListeReference::Ponderations, panel); break;
    case kTabTypeCours: DockerPageReference(ListeReference::Typologies, panel); break;
    default: break;
  }
}

// SurStatuts bypasses the remembered tab. setCurrentIndex emits nothing when the tab is already
// current, so the signal is muted and the change is called by hand, which docks the page exactly
// once in both cases.
void TFicheParametresListes::FormShow() {
  const int32_t t =
      Contexte.SurStatuts ? kTabStatuts : OngletAMontrer(Cas.Visibles, etatOngletsParametres.Position);
  if (t < 0) return;
  change_ = true;
  OngletParametres->setCurrentIndex(t);
  change_ = false;
  OngletParametresChange(t);
}

// Stores the tab for the next window, then gives the pages back and returns to the narrow width so
// that the shared flag does not stay set.
void TFicheParametresListes::FormHide() {
  if (courant_ >= 0) etatOngletsParametres.Position = courant_;
  LibererPages();
  if (etatOngletsParametres.Elargie) {
    etatOngletsParametres.Elargie = false;
    Dimensionner();
  }
}

void TFicheParametresListes::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous events come from the window system, such as minimising and restoring; they must
  // not dock the page again or, in hideEvent, release it.
  if (!e->spontaneous()) FormShow();
}

void TFicheParametresListes::hideEvent(QHideEvent* e) {
  if (!e->spontaneous()) FormHide();
  QDialog::hideEvent(e);
}

// Blocks until the dialog closes; the fiche lives on the stack, so its pages are released before
// this returns.
void EditerParametresListesContexte(const ContexteParametresListes& contexte) {
  // An in-place entry still open ends first; the window opens on the next click.
  if (controls::TerminerSaisieSurPlace(false)) return;
  TFicheParametresListes fiche(contexte);
  fiche.exec();
}

bool& ListeStatutsCFAOuverte() {
  static bool ouverte = false;
  return ouverte;
}

namespace {

// Takes a snapshot of the current zone. A display hook that is not installed counts as false, and
// SurStatuts is left for the caller to set.
ContexteParametresListes ContexteCourant(bool preferences) {
  ContexteParametresListes c;
  c.Genre = shell::ZoneDonnees.GenreCourant;
  c.PreferencesListes = preferences;
  c.VueServices = shell::CrochetsZone.ServicesAffiches ? shell::CrochetsZone.ServicesAffiches() : false;
  c.GenreServices = VueServices;
  c.PlanningAffiche = shell::CrochetsZone.PlanningGeneralAffiche ? shell::CrochetsZone.PlanningGeneralAffiche() : false;
  return c;
}

}  // namespace

void EditerParametresListes(bool preferences) {
  ContexteParametresListes c = ContexteCourant(preferences);
  // From the menu, over the centre's statutory base or T3 gaps, the statuses are what is edited.
  c.SurStatuts = preferences && ListeStatutsCFAOuverte();
  EditerParametresListesContexte(c);
}

// Passes false for the preferences, so over a services view the title and height are those of the
// services settings, with the status tab added and opened first.
void EditerParametresListesStatuts() {
  ContexteParametresListes c = ContexteCourant(false);
  c.SurStatuts = true;
  EditerParametresListesContexte(c);
}

void InstallerParametresListes() {
  // The course list's button passes false and the menu command below passes true; over a services
  // view this separates the services' settings from the preferences of the underlying list.
  ServicesListeCours.EditerColonnes = [] { EditerParametresListes(false); };
  // The planning's button works on the courses for the time of the showing.
  ServicesPlanning.EditerColonnesCours = [] {
    ContexteParametresListes c;
    c.Genre = shell::kGenreCours;
    c.PlanningAffiche = true;
    EditerParametresListesContexte(c);
  };
  shell::InstallerCommandeMenu("CmdPersonnaliserListeClick", [](int32_t) { EditerParametresListes(true); });
  // "Nouveau" in the typology, weighting, civility, status and site pop-ups.
  controls::ServicesFicheSelection.EditerListeReference = [](int32_t liste) {
    if (liste == 4) {
      EditerParametresListesStatuts();
      return true;
    }
    if (liste == 7) {
      shell::CrochetsOptions.EditerParametresEtablissement(4, 1);
      return true;
    }
    if (liste < 1 || liste > 3) return false;
    return EditerListeReference(static_cast<ListeReference>(liste));
  };
}

// Clears each hook set by InstallerParametresListes; a hook added there needs its counterpart
// here.
void RetirerParametresListes() {
  ServicesListeCours.EditerColonnes = nullptr;
  ServicesPlanning.EditerColonnesCours = nullptr;
  shell::InstallerCommandeMenu("CmdPersonnaliserListeClick", nullptr);
  controls::ServicesFicheSelection.EditerListeReference = nullptr;
}

}  // namespace velcor::ecrans
