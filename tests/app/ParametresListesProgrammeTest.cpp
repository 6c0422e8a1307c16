// The list preferences in the program as main wires it: the Editer menu's item, the course list's
// and the planning's column buttons open the tabbed window on the kind they show, and the lower
// floors read the weighting labels and the class options the program gives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>

#include "courses/TextesCours.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TextesRessources.h"
#include "grid/Planning.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/ListeCoursRegles.h"
#include "screens/resources/ParametresListes.h"
#include "shell/CommandesMenus.h"
#include "shell/ModesAffichage.h"

namespace {

namespace ec = velcor::ecrans;
namespace sh = velcor::shell;

// Runs `ouvrir`, which shows the window modally, and answers its title and visible tabs.
struct VuFenetre {
  std::string Titre;
  int Onglet = -1;
  bool Statuts = false, Ponderations = false;
};

VuFenetre Ouvrir(const std::function<void()>& ouvrir) {
  VuFenetre vu;
  QTimer::singleShot(0, [&vu] {
    auto* f = dynamic_cast<ec::TFicheParametresListes*>(QApplication::activeModalWidget());
    if (f == nullptr) return;
    vu.Titre = velcor::platform::DepuisQString(f->windowTitle());
    vu.Onglet = f->OngletParametres->currentIndex();
    vu.Statuts = f->OngletParametres->isTabVisible(ec::kTabStatuts);
    vu.Ponderations = f->OngletParametres->isTabVisible(ec::kTabPonderationCours);
    f->BtnFermer->click();
  });
  ouvrir();
  return vu;
}

TEST(ParametresListesProgramme, LesBoutonsEtLeMenuOuvrentLaFenetreDuGenreMontre) {
  ASSERT_TRUE(static_cast<bool>(sh::CommandeMenuInstallee("CmdPersonnaliserListeClick")));
  ASSERT_TRUE(static_cast<bool>(ec::ServicesListeCours.EditerColonnes));
  ASSERT_TRUE(static_cast<bool>(ServicesPlanning.EditerColonnesCours));
  const sh::TypeGenreDonnees avant = sh::ZoneDonnees.GenreCourant;

  sh::ZoneDonnees.GenreCourant = sh::kGenreEnseignants;
  VuFenetre vu = Ouvrir([] { sh::CommandeMenuInstallee("CmdPersonnaliserListeClick")(0); });
  EXPECT_EQ(vu.Titre, TraduireCle("EcrParametresListesPreferencesEnseignants"));
  EXPECT_TRUE(vu.Statuts);
  EXPECT_FALSE(vu.Ponderations);

  sh::ZoneDonnees.GenreCourant = sh::kGenreCours;
  vu = Ouvrir([] { ec::ServicesListeCours.EditerColonnes(); });
  EXPECT_EQ(vu.Titre, TraduireCle("EcrParametresListesPreferencesCours"));
  EXPECT_TRUE(vu.Ponderations);

  // The planning works on the courses whatever the kind shown, without the column editor.
  sh::ZoneDonnees.GenreCourant = sh::kGenreSalles;
  vu = Ouvrir([] { ServicesPlanning.EditerColonnesCours(); });
  EXPECT_EQ(vu.Titre, TraduireCle("EcrParametresListesPreferencesCours"));
  EXPECT_NE(vu.Onglet, ec::kTabCompositions);
  sh::ZoneDonnees.GenreCourant = avant;
}

TEST(ParametresListesProgramme, LesEtagesInferieursLisentLesOptionsDesListes) {
  ASSERT_TRUE(static_cast<bool>(ServicesTextesCours.LibellePonderation));
  ASSERT_TRUE(static_cast<bool>(ServicesTextes.ListeClassesAvecClasse));
  ASSERT_TRUE(static_cast<bool>(ServicesTextes.ListeClassesAvecPartition));
  ASSERT_TRUE(static_cast<bool>(ServicesRessources.EffectifClasseParDefaut));
  // A weighting that does not exist has no label.
  EXPECT_EQ(ServicesTextesCours.LibellePonderation(0), "");
}

}  // namespace
