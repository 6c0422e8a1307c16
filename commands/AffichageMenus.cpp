#include "commands/AffichageMenus.h"

#include <QAbstractItemView>
#include <QAction>
#include <QToolButton>
#include <QWidget>
#include <string_view>

#include "controls/SaisieSurPlace.h"
#include "grid/DescriptionCours.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/curricula/EcrAffDonneeModuleCursus.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EtatMenus.h"
#include "shell/FicheMenus.h"
#include "shell/InventaireMenus.h"

namespace velcor::commandes {

namespace {

using namespace velcor::shell;

// The page host open on the data tab takes the mode, in this order: subjects, modules and
// curricula, groupings, diplomas, rooms, teachers, courses, students. The subjects' and students'
// hosts take no mode from the menus; the groupings' and teachers' show their list only.
void ChoisirModePageOuverte(uint8_t mode) {
  if (ecrans::DonneeModuleCursus.Affiche) {
    ecrans::ActiverModeAffichageModuleCursus(mode);
    return;
  }
  if (ZoneDonnees.GenreCourant == kGenreRegroupements) return;
  if (DonneeClasse.Ouvert) {
    ChoisirModeAffichageClasse(mode);
    return;
  }
  if (ecrans::DonneeSalle.Ouvert) {
    ecrans::SelectionnerModeSalle(mode);
    return;
  }
  if (ZoneDonnees.GenreCourant == kGenreEnseignants) return;
  if (ecrans::DonneeCours.Affiche) ecrans::ChoisirModeAffichageCours(mode);
}

}  // namespace

AffichageDemande DecoderTagAffichage(int32_t tag, int32_t pageOnglet) {
  AffichageDemande a;
  a.Onglet = static_cast<uint8_t>(tag / 1000);
  const int32_t genre = (tag / 100) % 10;
  if (genre != 0) {
    a.Genre = static_cast<TypeGenreDonnees>(genre);
    a.Mode = static_cast<uint8_t>(tag % 100);
  } else {
    a.Genre = static_cast<TypeGenreDonnees>(pageOnglet + 1);
    a.Mode = 1;
  }
  return a;
}

bool GardeSaisie() { return controls::TerminerSaisieSurPlace(false); }

bool ElementMenuUtilisable(const char* gestionnaire, int32_t tag) {
  if (FicheMenus == nullptr) return false;
  const std::string_view nom(gestionnaire);
  for (const ElementMenu& e : ElementsMenus()) {
    if (e.Gestionnaire == nullptr || nom != e.Gestionnaire || e.Tag != tag) continue;
    const QAction* a = FicheMenus->Element(e.Nom);
    if (a != nullptr && a->isVisible() && a->isEnabled()) return true;
  }
  if (tag == 0)
    for (const BoutonOutil& b : BoutonsOutils()) {
      if (nom != b.Gestionnaire) continue;
      const QToolButton* bouton = FicheMenus->Bouton(b.Nom);
      if (bouton != nullptr && !bouton->isHidden() && bouton->isEnabled()) return true;
    }
  return false;
}

void CmdAfficherClick(int32_t tag) {
  // The view to come back to, unless the hour counts or a page's occupancy view are shown.
  MemoriserVueRetour();
  EffacerActionDifferee();
  if (GardeSaisie()) return;
  if (!ElementMenuUtilisable("CmdAfficherClick", tag)) return;
  const int32_t onglet = tag / 1000;
  const int32_t page = onglet >= 0 && onglet <= 1 ? ZoneDonnees.Onglets[static_cast<std::size_t>(onglet)].Element : 0;
  const AffichageDemande a = DecoderTagAffichage(tag, page);
  ActiverOngletPrincipal(a.Onglet, static_cast<int32_t>(a.Genre) - 1, false);
  const TypeGenreDonnees k = ZoneDonnees.GenreCourant;
  if (k != a.Genre && k != kGenreCursus) {
    // The page shown holds another kind: the menus read that kind's page.
    if (k != kGenreAucun) ZoneDonnees.PageDonnees = static_cast<uint8_t>(k - 1);
    return;
  }
  ChoisirModePageOuverte(a.Mode);
}

bool AffichagePresent(int32_t tag) {
  const int32_t genre = (tag / 100) % 10, mode = tag % 100;
  if (tag / 1000 != 1 || genre == 0 || mode < 1) return false;
  const auto g = static_cast<TypeGenreDonnees>(genre);
  // The modules and curricula page: modules in mode 1, curricula in mode 2.
  if (g == kGenreModules) return ecrans::ModeModuleCursusDisponible(static_cast<uint8_t>(mode));
  if (mode == 1) return static_cast<bool>(CreateurListe(g));
  const auto vue = static_cast<std::size_t>(mode - 2);
  switch (g) {
    case kGenreDiplomes: return vue < VuesDiplomes.size() && static_cast<bool>(VuesDiplomes[vue]);
    case kGenreSalles: return vue < ecrans::VuesSalles.size() && static_cast<bool>(ecrans::VuesSalles[vue]);
    case kGenreCours: return vue < ecrans::VuesCours.size() && static_cast<bool>(ecrans::VuesCours[vue]);
    default: return false;
  }
}

void CmdGenererSallesClick() { CmdAfficherClick(1710); }

void MenuDonneesClick(int32_t tag) {
  ActiverOngletPrincipal(1, tag, false);
  if (ecrans::FicheCours() != nullptr && ecrans::FicheCours()->isVisible()) ecrans::MasquerFicheCours(DescriptionSelection);
}

void FocusSurListeCourante() {
  QWidget* liste = ZoneDonnees.Emplacements[ZoneDonnees.GenreCourant].Descripteur.Liste;
  if (liste == nullptr || !liste->isVisible()) return;
  // A list control holds its list view; the focus goes to that inner list.
  QWidget* cible = qobject_cast<QAbstractItemView*>(liste);
  if (cible == nullptr) cible = liste->findChild<QAbstractItemView*>();
  if (cible == nullptr) cible = liste;
  if (cible->isEnabled() && cible->focusPolicy() != Qt::NoFocus) cible->setFocus();
}

}  // namespace velcor::commandes
