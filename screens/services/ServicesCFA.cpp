/*
 * Gives the teachers' page its four apprenticeship display modes, each a set of functions that
 * show, hide, refresh and size a page. The static context and host pointer record the page on
 * screen; showing sets them, hiding clears them, and the queries at the end read them. Showing
 * builds a host in the panel, then has the data area create the teachers' list inside it. The
 * follow-up adds its own page beside that list and refreshes it when the list's selection changes.
 * Installing publishes the modes and the hooks, and removal hides the current page before clearing
 * them.
 */
#include "screens/services/ServicesCFA.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <algorithm>

#include "data/base/ParametresUtilisateur.h"
#include "screens/resources/ColonnesCFA.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/services/EcrAffSuiviHebdomadaireCFA.h"
#include "screens/services/EcrListeProfesseurCFA.h"
#include "accounting/ServiceCFA.h"
#include "shell/EntreesEtatMenus.h"

namespace velcor::services {

namespace {

// A page's host: it fills the teachers' page area and follows its size.
class THoteCFA : public QWidget {
 public:
  // The geometry is also set here because the filter acts only on later resizes of the panel.
  explicit THoteCFA(QWidget* panel) : QWidget(panel) {
    setObjectName(QStringLiteral("HoteCFA"));
    if (panel != nullptr) {
      panel->installEventFilter(this);
      setGeometry(panel->rect());
    }
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == parentWidget() && e->type() == QEvent::Resize) {
      setGeometry(parentWidget()->rect());
      // The list is laid out again only when it is a direct child of this host, so a list placed
      // in another panel is left alone.
      if (ListeProfesseursCFAOuverte() != nullptr && ListeProfesseursCFAOuverte()->parentWidget() == this)
        ListeProfesseursCFAOuverte()->DisposerListeProfesseursCFA();
    }
    // The event goes on to the base class, so the panel still handles its own resize.
    return QWidget::eventFilter(objet, e);
  }
};

ContexteCFA contexteAffiche = ContexteCFA::Aucun;
// A QPointer becomes null by itself if the panel destroys the host first, so hiding never touches
// a deleted widget.
QPointer<QWidget> hoteAffiche;

// The menus' view flags of the pages.
void MarquerVueMenusCFA(ContexteCFA contexte, bool affichee) {
  shell::VuesAffichees& v = shell::VuesMenus;
  if (contexte == ContexteCFA::Base) v.Statutaire = affichee;
  if (contexte == ContexteCFA::Suivi) v.SuiviHebdo = affichee;
  if (contexte == ContexteCFA::Recapitulatif) v.RecapAnnuel = affichee;
  if (contexte == ContexteCFA::Supervision) v.EcartsT3 = affichee;
}

// The user's realised period and remaining volume, which the accounting reads as its own settings.
void SynchroniserParametresCFA() {
  ParametresCFA.PeriodeRealise = ParametresUtilisateur().SemaineSuiviCFA();
  ParametresCFA.VolumeRestant = ParametresUtilisateur().VolumeEcartsT3();
}

void AfficherPageListeCFA(QWidget* panel, ContexteCFA contexte) {
  // Only the same context is stopped here: a different page must be hidden first, or its host
  // pointer and menu flag would be overwritten or left set.
  if (contexteAffiche == contexte) return;
  // Set before the list is created, so that the columns' hook already answers for the new page
  // while the list is being built.
  contexteAffiche = contexte;
  MarquerVueMenusCFA(contexte, true);
  SynchroniserParametresCFA();
  auto* hote = new THoteCFA(panel);
  hote->setObjectName(contexte == ContexteCFA::Base          ? QStringLiteral("PanelAffichageBaseStatutaireCFA")
                      : contexte == ContexteCFA::Supervision ? QStringLiteral("PanelAffichageSupervisionEcartsT3CFA")
                                                             : QStringLiteral("PanelAffichageRecapitulatifAnnuelCFA"));
  hoteAffiche = hote;
  shell::ChangerGenreDonnees(shell::kGenreEnseignants, hote,
                             [contexte](QWidget* parent) { CreerListeProfesseursCFA(parent, contexte); });
  // The host received its size in its constructor, before the list existed, so the new list has to
  // be laid out once by hand.
  if (auto* l = ListeProfesseursCFAOuverte()) l->DisposerListeProfesseursCFA();
  hote->show();
}

void MasquerPageListeCFA(ContexteCFA contexte) {
  if (contexte == ContexteCFA::Aucun || contexteAffiche != contexte) return;
  // The data area leaves the list while its host still exists; the host is released afterwards.
  shell::QuitterGenreDonnees();
  if (hoteAffiche) {
    hoteAffiche->hide();
    // The deletion waits for the event loop, so hiding may be started from an event of the page
    // itself; the hide just before takes it off the screen at once.
    hoteAffiche->deleteLater();
  }
  hoteAffiche = nullptr;
  MarquerVueMenusCFA(contexte, false);
  contexteAffiche = ContexteCFA::Aucun;
}

// The follow-up: the list on the left, where teachers are picked, the page on the right.
constexpr int kLargeurListeSuiviCFA = 330;

void AfficherPageSuiviCFA(QWidget* panel) {
  if (contexteAffiche == ContexteCFA::Suivi) return;
  contexteAffiche = ContexteCFA::Suivi;
  MarquerVueMenusCFA(ContexteCFA::Suivi, true);
  SynchroniserParametresCFA();
  auto* hote = new THoteCFA(panel);
  hote->setObjectName(QStringLiteral("PanelAffichageSuiviHebdomadaireCFA"));
  hoteAffiche = hote;
  auto* disposition = new QHBoxLayout(hote);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  auto* gauche = new QWidget(hote);
  gauche->setObjectName(QStringLiteral("PanelListeSuiviCFA"));
  gauche->setFixedWidth(kLargeurListeSuiviCFA);
  disposition->addWidget(gauche);
  auto* page = new TFicheSuiviHebdomadaireCFA(hote);
  disposition->addWidget(page, 1);
  shell::ChangerGenreDonnees(shell::kGenreEnseignants, gauche,
                             [](QWidget* parent) { CreerListeProfesseursCFA(parent, ContexteCFA::Suivi); });
  if (auto* l = ListeProfesseursCFAOuverte()) {
    // The left panel has no layout, so the list is placed by hand, at least 100 high even when the
    // host has hardly any height yet.
    l->setGeometry(0, 0, kLargeurListeSuiviCFA, std::max(100, hote->height()));
    // The page is looked up at each change instead of being captured, so the callback holds no
    // pointer that could outlive it.
    l->SurSelectionChangee = [] {
      if (auto* f = FicheSuiviHebdomadaireCFA()) f->Rafraichir();
    };
  }
  hote->show();
  // The first refresh comes last, once the list and its selection callback are in place.
  page->Rafraichir();
}

shell::TModeAffichage ModeSuiviCFA() {
  shell::TModeAffichage m;
  m.Afficher = [](QWidget* panel, int32_t) { AfficherPageSuiviCFA(panel); };
  m.Masquer = [] { MasquerPageListeCFA(ContexteCFA::Suivi); };
  m.Rafraichir = [](bool) {
    if (auto* f = FicheSuiviHebdomadaireCFA()) f->Rafraichir();
  };
  m.Dimensionner = [] {
    shell::ZoneTravail& t = shell::Travail;
    t.LargeurPanelListe = 0;
    // A height of 800 leaves 770 for the list; the floor of 1 keeps a very low work area from
    // giving zero or a negative height.
    t.HauteurPanelListe = std::max(1, t.Hauteur - 30);
  };
  return m;
}

shell::TModeAffichage ModeListeCFA(ContexteCFA contexte) {
  shell::TModeAffichage m;
  // The context is captured by value because these functions are called long after this one has
  // returned.
  m.Afficher = [contexte](QWidget* panel, int32_t) { AfficherPageListeCFA(panel, contexte); };
  m.Masquer = [contexte] { MasquerPageListeCFA(contexte); };
  m.Rafraichir = [](bool) {};
  m.Dimensionner = [] {
    shell::ZoneTravail& t = shell::Travail;
    t.LargeurPanelListe = 0;
    t.HauteurPanelListe = std::max(1, t.Hauteur - 30);
  };
  return m;
}

}  // namespace

ContexteCFA ContexteCFAAffiche() { return contexteAffiche; }
bool AffichageRecapitulatifAnnuelCFAActif() { return contexteAffiche == ContexteCFA::Recapitulatif; }
QWidget* HoteCFAAffiche() { return hoteAffiche; }

shell::TModeAffichage ModeBaseStatutaire() { return ModeListeCFA(ContexteCFA::Base); }
shell::TModeAffichage ModeRecapitulatifAnnuel() { return ModeListeCFA(ContexteCFA::Recapitulatif); }
shell::TModeAffichage ModeSuiviHebdomadaire() { return ModeSuiviCFA(); }
shell::TModeAffichage ModeSupervisionEcartsT3() { return ModeListeCFA(ContexteCFA::Supervision); }

// Both tests count: the context is set before the page is created, so during opening it is not
// enough by itself.
bool SuiviHebdomadaireAffiche() { return contexteAffiche == ContexteCFA::Suivi && FicheSuiviHebdomadaireCFA() != nullptr; }

void SaisirApportHebdomadaire() {
  if (auto* f = FicheSuiviHebdomadaireCFA(); f != nullptr && SuiviHebdomadaireAffiche()) f->AffecterApportSemainesSelectionnees();
}

bool SemainesSuiviSelectionnees() {
  auto* f = FicheSuiviHebdomadaireCFA();
  return SuiviHebdomadaireAffiche() && f != nullptr && TMethodesDomaine::NombreSemaines(f->SemainesSelectionnees()) > 0;
}

void InstallerServicesCFA() {
  // The slot is the mode number less 2: mode 11 is at index 9 and mode 14 at index 12. Removal
  // must clear the same four slots.
  ecrans::VuesEnseignants[11 - 2] = &ModeBaseStatutaire;
  ecrans::VuesEnseignants[12 - 2] = &ModeSuiviHebdomadaire;
  ecrans::VuesEnseignants[13 - 2] = &ModeSupervisionEcartsT3;
  ecrans::VuesEnseignants[14 - 2] = &ModeRecapitulatifAnnuel;
  ecrans::ServicesColonnesCFA.RecapitulatifAnnuelAffiche = &AffichageRecapitulatifAnnuelCFAActif;
  ecrans::ServicesColonnesCFA.SemaineSuiviDeListe = &SemaineSuiviDeListe;
  shell::EntreesMenusCrochets.SelectionSuivi = &SemainesSuiviSelectionnees;
}

void RetirerServicesCFA() {
  // Done first, while the hooks are still in place for whatever the data area asks as it leaves
  // the list. With no page shown the call returns at once.
  MasquerPageListeCFA(contexteAffiche);
  ecrans::VuesEnseignants[11 - 2] = nullptr;
  ecrans::VuesEnseignants[12 - 2] = nullptr;
  ecrans::VuesEnseignants[13 - 2] = nullptr;
  ecrans::VuesEnseignants[14 - 2] = nullptr;
  ecrans::ServicesColonnesCFA.RecapitulatifAnnuelAffiche = nullptr;
  ecrans::ServicesColonnesCFA.SemaineSuiviDeListe = nullptr;
  shell::EntreesMenusCrochets.SelectionSuivi = nullptr;
}

}  // namespace velcor::services
