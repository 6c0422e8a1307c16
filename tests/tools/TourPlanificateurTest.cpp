// A planner's morning through the real program: the local server on a copy of the sample school and
// the client program velcor-client, offscreen, its windows driven by the mouse and keys of the test's
// input plugin (tests/tools/pilote) and never by calls into the logic behind them. Each step saves the
// screen under build/screens/tour/ and checks what it shows, the command the server received and the
// orders that came back.

#include <QDir>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/tools/ClientEtServeur.h"

namespace {

using essai_client::ServeurLocal;

const std::string kTour = VELCOR_BINARY_DIR "/screens/tour/";

class TourPlanificateur : public ServeurLocal {
 protected:
  void SetUp() override {
    ServeurLocal::SetUp();
    QDir().mkpath(QString::fromStdString(kTour));
    journal = true;
  }
  // The output of a client that ran the script to its end (status 0).
  std::string Session(const QStringList& actions) {
    int statut = -1;
    const std::string sortie = Client(actions, statut);
    EXPECT_EQ(statut, 0) << sortie;
    return sortie;
  }
  static bool Contient(const std::string& texte, const std::string& morceau) {
    return texte.find(morceau) != std::string::npos;
  }
  static QString Image(const char* nom) { return QString::fromStdString(kTour + nom); }
};

TEST_F(TourPlanificateur, APlannersMorningThroughTheScreens) {
  Demarrer();
  // 1. Logged in, the planner opens the courses page: its list holds every course of the school.
  // 2. The teachers page in list mode, Bernard's row, the timetable button: his week on the zoom
  //    window; two grids, and the class of his Monday 11:00 course dragged from the course sheet
  //    onto the second one.
  // 3. That course dragged over Tuesday 11:00 (his 6e B course is there: refused), then onto
  //    Wednesday 11:00, and placed there by a double click, confirmed.
  const QStringList tour = {
      "onglet\tOngletDonnees\tCours",
      "clic\tPanelBoutonsDonneeCours/BtnAffDonneeEnListe",
      "voir\tFicheListeCours/LabelTitreCours",
      "texte\tOngletDonnees",
      "texte\tFicheListeCours/LabelTitreCours",
      "capture\t" + Image("1-cours.png"),
      "onglet\tOngletDonnees\tEnseignants",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffDonneeEnListe",
      "clic\tListeRessources0/qt_scrollarea_viewport\t150\t83",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffGrilleZoom",
      "voir\tGrilleZoom1/LabelTitre",
      "texte\tGrilleZoom1/LabelTitre",
      "touche\tChoixZoom\tDown",
      "voir\tGrilleZoom2/LabelTitre",
      "clic\tGrilleZoom1/Grille\tc0\t6",
      "voir\tFicheCours",
      "sous\tGrilleZoom2/Grille\tc2\t6",
      "glisser\tFicheCours/qt_scrollarea_viewport#3\t60\t27\tGrilleZoom2/Grille\tc2\t6",
      "texte\tGrilleZoom2/LabelTitre",
      "capture\t" + Image("2-zoom-enseignant-classe.png"),
      "sous\tGrilleZoom2/Grille\tc2\t6",
      "clic\tGrilleZoom1/Grille\tc0\t6",
      "glisser\tGrilleZoom1/Grille\tc0\t6\tc1\t6\t" + Image("3a-glisser-refus.png"),
      "glisser\tGrilleZoom1/Grille\tc1\t6\tc2\t6\t" + Image("3b-glisser-diagnostic.png"),
      "clic\tGrilleZoom1/Grille\tc2\t6\tdouble",
      "actif\tEcranPrincipal",
      "sous\tGrilleZoom2/Grille\tc2\t6\tTBlocShape",
      "sous\tGrilleZoom1/Grille\tc2\t6\tTBlocShape",
      "capture\t" + Image("3c-cours-deplace.png"),
      // 4. The courses page again: the move split the course, its two fractions are counted.
      "onglet\tOngletDonnees\tCours",
      "clic\tPanelBoutonsDonneeCours/BtnAffDonneeEnListe",
      "voir\tFicheListeCours/LabelTitreCours",
      "texte\tFicheListeCours/LabelTitreCours",
  };
  const std::string sortie = Session(tour);
  std::smatch m;
  // 1.
  EXPECT_TRUE(Contient(sortie, "texte=Cours\n")) << sortie;
  EXPECT_TRUE(std::regex_search(sortie, m, std::regex("texte=Cours : 780 / 780"))) << sortie;
  // 2.
  EXPECT_TRUE(Contient(sortie, "texte= Emploi du temps de Bernard Julie\n")) << sortie;
  EXPECT_TRUE(Contient(sortie, "texte= Emploi du temps de 5e E\n")) << sortie;
  // 3. The class's Wednesday 11:00 was free; the move asks its confirmation, goes to the server as
  //    one course command, whose orders come back: both grids now hold the course there.
  const auto sous = [&](size_t rang) {
    size_t debut = 0;
    for (size_t i = 0; i <= rang; ++i) {
      debut = sortie.find("sous=", debut);
      if (debut == std::string::npos) return std::string();
      if (i < rang) ++debut;
    }
    return sortie.substr(debut, sortie.find('\n', debut) - debut);
  };
  EXPECT_FALSE(Contient(sous(0), "TBlocShape")) << sous(0);
  EXPECT_FALSE(Contient(sous(1), "TBlocShape")) << sous(1);
  EXPECT_TRUE(Contient(sortie, "Confirmez-vous ce d")) << sortie;
  EXPECT_TRUE(Contient(sous(2), "TBlocShape")) << sous(2);
  EXPECT_TRUE(Contient(sous(3), "TBlocShape")) << sous(3);
  const std::string journalServeur = JournalServeur();
  EXPECT_TRUE(std::regex_search(journalServeur, m, std::regex("commande 0x80190213 acceptee ordres=([0-9]+)")))
      << journalServeur;
  if (!m.empty()) EXPECT_GT(std::stoi(m[1]), 0);
  // 4. The whole course and its two fractions: two records more than the 780 courses.
  EXPECT_TRUE(Contient(sortie, "texte=Cours : 780 / 782")) << sortie;
  // 8. Logged out and the server stopped: both start again, the course is still on Wednesday 11:00
  //    in Bernard's week and the list counts its fractions.
  Arreter();
  Demarrer();
  const std::string reprise = Session({
      "onglet\tOngletDonnees\tCours",
      "clic\tPanelBoutonsDonneeCours/BtnAffDonneeEnListe",
      "voir\tFicheListeCours/LabelTitreCours",
      "texte\tFicheListeCours/LabelTitreCours",
      "onglet\tOngletDonnees\tEnseignants",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffDonneeEnListe",
      "clic\tListeRessources0/qt_scrollarea_viewport\t150\t83",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffGrilleZoom",
      "voir\tGrilleZoom1/LabelTitre",
      "sous\tGrilleZoom1/Grille\tc2\t6\tTBlocShape",
      "capture\t" + Image("8-reprise.png"),
      // 5. The diplomas page in list mode, 5e E's row, its courses extracted; the calculation
      //    window from the Placement menu, its calculation launched (the exclusive use taken) and run
      //    to its end, the window closed.
      "onglet\tOngletDonnees\tDipl\u00f4mes",
      "clic\tPanelBoutonsDonneeClasse/BtnAffDonneeEnListe",
      "clic\tListeClasses/qt_scrollarea_viewport\t150\t408",
      "menu\t@QMenuBar\tExtraire\tExtraire les cours de la s\u00e9lection",
      "onglet\tOngletDonnees\tCours",
      "clic\tPanelBoutonsDonneeCours/BtnAffDonneeEnListe",
      "voir\tFicheListeCours/LabelTitreCours",
      "texte\tFicheListeCours/LabelTitreCours",
      "capture\t" + Image("5a-cours-extraits.png"),
      "menu\t@QMenuBar\tPlacement\tLancer un calcul...",
      "voir\tFicheCalcul/BoutonLancerCalcul",
      "texte\tFicheCalcul/HeuresExtraits0",
      "clic\tFicheCalcul/BoutonLancerCalcul",
      "actif\tFicheCalcul/BoutonAnnuler",
      "texte\tFicheCalcul/HeuresExtraits0",
      "texte\tFicheCalcul/HeuresExtraits3",
      "capture\t" + Image("5b-calcul.png") + "\tFicheCalcul",
      "clic\tFicheCalcul/BoutonAnnuler",
      "actif\tEcranPrincipal",
  });
  EXPECT_TRUE(Contient(reprise, "texte=Cours : 782 / 782")) << reprise;
  EXPECT_TRUE(Contient(reprise, "TBlocShape")) << reprise;
  // 5. 5e E's 38 courses and the two fractions, some failed (the gymnasium and the laboratories
  //    cannot hold them); the calculation asked for the exclusive use first, and ran to its end.
  EXPECT_TRUE(Contient(reprise, "texte=Cours : 40 / 782")) << reprise;
  EXPECT_TRUE(Contient(reprise, "usage exclusif")) << reprise;
  std::vector<std::string> heures;  // failed before; failed and left to place after
  const std::regex texteHeures("texte=( *[0-9]+h00)\n");
  for (std::sregex_iterator it(reprise.begin(), reprise.end(), texteHeures), fin; it != fin; ++it) heures.push_back((*it)[1]);
  ASSERT_EQ(heures.size(), 3u) << reprise;
  EXPECT_NE(heures[0], " 0h00") << "some of 5e E's courses had failed";
  EXPECT_NE(heures[1], " 0h00") << "they fail again, with the courses the calculation moved";
}

}  // namespace
