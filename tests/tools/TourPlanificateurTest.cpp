// A planner's morning through the real program: the local server on a copy of the sample school and
// the client program velcor-client, offscreen, its windows driven by the mouse and keys of the test's
// input plugin (tests/tools/pilote) and never by calls into the logic behind them. Each step saves the
// screen under build/screens/tour/ and checks what it shows, the command the server received and the
// orders that came back.

#include <QDir>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "tests/tools/ClientEtServeur.h"

namespace {

using essai_client::ServeurLocal;

// Under a real X server (tour_x11.sh) the pictures go beside those of the offscreen run.
const std::string kTour = std::string(VELCOR_BINARY_DIR) +
                          (qgetenv("QT_QPA_PLATFORM").startsWith("xcb") ? "/screens/tour-x11/" : "/screens/tour/");

class TourPlanificateur : public ServeurLocal {
 protected:
  void SetUp() override {
    ServeurLocal::SetUp();
    QDir().mkpath(QString::fromStdString(kTour));
    journal = true;
    // The calculation and its resolver take a minute in a sanitized build, several on a loaded machine.
    attenteClient = 480000;
  }
  // The output of a client that ran the script to its end (status 0).
  // The client's output is kept beside the pictures, so that a person can read what each step saw.
  std::string Session(const QStringList& actions) {
    int statut = -1;
    const std::string sortie = Client(actions, statut);
    EXPECT_EQ(statut, 0) << sortie;
    std::ofstream(kTour + "session-" + std::to_string(++sessions) + ".txt") << sortie;
    return sortie;
  }
  int sessions = 0;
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
  // 3. That course dragged over Tuesday 11:00 (his 6e B course is there: refused); while its template
  //    stands there the diagnosis paints the places: Monday 8:00, free for the teacher, the class
  //    and the room on every week, cream; Wednesday grey, its 11 November a public holiday. Then
  //    onto Monday 8:00, placed there by a double click, confirmed.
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
      "texte\tGrilleZoom2/LabelTitre\t5e E",
      "capture\t" + Image("2-zoom-enseignant-classe.png"),
      "sous\tGrilleZoom2/Grille\tc0\t0",
      "clic\tGrilleZoom1/Grille\tc0\t6",
      "glisser\tGrilleZoom1/Grille\tc0\t6\tc1\t6\t" + Image("3a-glisser-refus.png"),
      "couleur\tGrilleZoom1/Grille\tc0\t0",
      "couleur\tGrilleZoom1/Grille\tc2\t0",
      "glisser\tGrilleZoom1/Grille\tc1\t6\tc0\t0\t" + Image("3b-glisser-diagnostic.png"),
      "clic\tGrilleZoom1/Grille\tc0\t0\tdouble",
      "actif\tEcranPrincipal",
      "sous\tGrilleZoom2/Grille\tc0\t0\tTBlocShape",
      "sous\tGrilleZoom1/Grille\tc0\t0\tTBlocShape",
      "capture\t" + Image("3c-cours-deplace.png"),
      // 4. The week bar: the fifth week taken out of the course's period, one click on its row;
      //    then the sixth week taken out of the working filter, and the course moved to Monday
      //    11:00 on the working weeks only: it splits, its sixth week left at 8:00.
      "clic\tEcranPrincipal/ObjetDomaine\t203\t31",
      "actif\tEcranPrincipal/OngletDonnees",
      "capture\t" + Image("4-semaines.png"),
      "clic\tEcranPrincipal/ObjetDomaine\t221\t48",
      "actif\tEcranPrincipal/OngletDonnees",
      "capture\t" + Image("4b-filtre.png"),
      "clic\tGrilleZoom1/Grille\tc0\t0",
      "glisser\tGrilleZoom1/Grille\tc0\t0\tc0\t6",
      "clic\tGrilleZoom1/Grille\tc0\t6\tdouble",
      "actif\tEcranPrincipal",
      "capture\t" + Image("4c-fractionne.png"),
      // The courses page: still every course.
      "onglet\tOngletDonnees\tCours",
      "clic\tPanelBoutonsDonneeCours/BtnAffDonneeEnListe",
      "voir\tFicheListeCours/LabelTitreCours",
      "texte\tFicheListeCours/LabelTitreCours",
      // 6. The administrator's items of the File menu; the base checked on the server.
      "menus",
      "menu\t@QMenuBar\tFichier\tV\u00e9rifier la base...",
      "actif\tEcranPrincipal/OngletDonnees",
  };
  const std::string sortie = Session(tour);
  std::smatch m;
  // 1.
  EXPECT_TRUE(Contient(sortie, "texte=Cours\n")) << sortie;
  EXPECT_TRUE(std::regex_search(sortie, m, std::regex("texte=Cours : 780 / 780"))) << sortie;
  // 2.
  EXPECT_TRUE(Contient(sortie, "texte= Emploi du temps de Bernard Julie\n")) << sortie;
  EXPECT_TRUE(Contient(sortie, "texte= Emploi du temps de 5e E\n")) << sortie;
  // 3. The class's Monday 8:00 was free; the move asks its confirmation, goes to the server as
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
  EXPECT_TRUE(Contient(sortie, "couleur=#fffbf0 #fffbf0\ncouleur=#808080 #808080\n")) << sortie;
  EXPECT_TRUE(Contient(sortie, "message=Confirmez-vous ce d")) << sortie;
  // Only the move after the working filter changed splits the course: every week of the course
  // is free at Monday 8:00.
  EXPECT_GT(sortie.find("fractionner"), sortie.find("message=Confirmez-vous cette modification ?")) << sortie;
  EXPECT_TRUE(Contient(sous(2), "TBlocShape")) << sous(2);
  EXPECT_TRUE(Contient(sous(3), "TBlocShape")) << sous(3);
  const std::string journalServeur = JournalServeur();
  std::ofstream(kTour + "journal-1.txt") << journalServeur;
  EXPECT_TRUE(std::regex_search(journalServeur, m, std::regex("commande 0x80190213 acceptee ordres=([0-9]+)")))
      << journalServeur;
  if (!m.empty()) EXPECT_GT(std::stoi(m[1]), 0);
  // 4. The period change went as one command, confirmed, and came back to the list.
  EXPECT_TRUE(Contient(sortie, "message=Confirmez-vous cette modification ?")) << sortie;
  EXPECT_TRUE(std::regex_search(journalServeur, m, std::regex("commande 0x801C0200 acceptee ordres=[1-9]")))
      << journalServeur;
  // The split: the whole course and its two fractions, one of them outside the working weeks.
  EXPECT_TRUE(Contient(sortie, "message=Attention, le d\xE9placement va fractionner ce cours.")) << sortie;
  EXPECT_TRUE(Contient(sortie, "texte=Cours : 780 / 781   (782)\nmenu=")) << sortie;
  // 6. The administrator sees the check of the base and the users' administration; the check runs
  //    on the server and finds the base sound after the move and the period change (the week taken
  //    out of the course left its resources too).
  EXPECT_TRUE(Contient(sortie, "menu=Fichier > V\u00e9rifier la base... CmdVerifierBase\n")) << sortie;
  EXPECT_TRUE(Contient(sortie, "menu=Fichier > Administration des utilisateurs... cmdAdminUtilisateurs\n")) << sortie;
  EXPECT_TRUE(Contient(sortie, "message=Aucun d\xE9" "faut n'a \xE9t\xE9 d\xE9tect\xE9 dans la base.\nfin=0")) << sortie;
  EXPECT_TRUE(Contient(journalServeur, "commande 0x80260000 ")) << journalServeur;
  // 8. Logged out and the server stopped: both start again, a course still stands on Monday 8:00
  //    in Bernard's week and the list counts 782 records (the split course and its two fractions).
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
      "sous\tGrilleZoom1/Grille\tc0\t0\tTBlocShape",
      "capture\t" + Image("8-reprise.png"),
      // 5. The diplomas page in list mode, 5e E's row, its courses extracted; the calculation
      //    window from the Placement menu, its failures resolved in two passes (the option ticked:
      //    the resolver names the cause of a failure), its calculation launched (the exclusive use
      //    taken) and run to its end, the window closed. The run sorts the course list by place:
      //    the failed courses head it, and the hint of the first one's state cell tells why it
      //    failed.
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
      "clic\tFicheCalcul/CBPlacementAutoAvecResoluteur",
      "clic\tFicheCalcul/BoutonLancerCalcul",
      "patienter\t10000",
      "actif\tFicheCalcul/BoutonAnnuler\t300000",
      "texte\tFicheCalcul/HeuresExtraits0",
      "texte\tFicheCalcul/HeuresExtraits3",
      "capture\t" + Image("5b-calcul.png") + "\tFicheCalcul",
      "clic\tFicheCalcul/BoutonAnnuler",
      "actif\tEcranPrincipal",
      "capture\t" + Image("5c-liste-apres-calcul.png"),
      "survol\tListeCours\tcColCoursEtat\t1",
      // 7. The exclusive use left with the exclusive-use panel's button (the base saved to the
      //    server); the rooms page in list mode; the free-room search from the Données menu.
      "clic\tPanelModeExclusif/@QPushButton",
      "actif\tEcranPrincipal/OngletDonnees",
      "onglet\tOngletDonnees\tSalles",
      "clic\tPanelBoutonsDonneeSalle/BtnAffDonneeEnListe",
      "capture\t" + Image("7a-salles.png"),
      "texte\tOngletDonnees",
      "menu\t@QMenuBar\tDonn\u00e9es\tSalles\tRechercher une salle libre",
      "texte\tFicRechercheSallesLibres/TitreListeSalles",
      "capture\t" + Image("7b-salles-libres.png"),
      //    All rooms searched, Monday 8:00 chosen on the week's grid: its free rooms listed; the
      //    first one checked and the course created there.
      "clic\tFicRechercheSallesLibres/ToutesLesSalles",
      "clic\tFicRechercheSallesLibres/Rechercher",
      "clic\tEcranPrincipal\t1020\t170",
      "texte\tFicRechercheSallesLibres/TitreListeSalles\tSalles (",
      "clic\tEcranPrincipal\t10\t402",
      "actif\tFicRechercheSallesLibres/PlacerCreerLeCours",
      "capture\t" + Image("7c-salle-choisie.png"),
      "clic\tFicRechercheSallesLibres/PlacerCreerLeCours",
      "actif\tEcranPrincipal/OngletDonnees",
  });
  EXPECT_TRUE(Contient(reprise, "texte=Cours : 782 / 782")) << reprise;
  EXPECT_TRUE(Contient(reprise, "TBlocShape")) << reprise;
  // 5. 5e E's 40 courses (the split counted), some failed (the gymnasium and the laboratories
  //    cannot hold them); the calculation asked for the exclusive use first, and ran to its end.
  EXPECT_TRUE(Contient(reprise, "texte=Cours : 40 / 782")) << reprise;
  EXPECT_TRUE(Contient(reprise, "usage exclusif")) << reprise;
  std::vector<std::string> heures;  // failed before; failed and left to place after
  const std::regex texteHeures("texte=( *[0-9]+h00)\n");
  for (std::sregex_iterator it(reprise.begin(), reprise.end(), texteHeures), fin; it != fin; ++it) heures.push_back((*it)[1]);
  ASSERT_EQ(heures.size(), 3u) << reprise;
  EXPECT_NE(heures[0], " 0h00") << "some of 5e E's courses had failed";
  EXPECT_NE(heures[1], " 0h00") << "they fail again, with the courses the calculation moved";
  EXPECT_EQ(heures[2], " 0h00") << "nothing left to place";
  EXPECT_TRUE(Contient(reprise, "bulle=Pas assez de places disponibles pour la salle Gymnase.\n")) << reprise;
  // 7. The free-room search shows on the rooms page, its list of rooms empty before a search, then
  //    the free rooms of Monday 8:00; the reservation is created on the server, the room added to
  //    it and the course placed there.
  EXPECT_TRUE(Contient(reprise, "texte=Salles\n")) << reprise;
  EXPECT_TRUE(Contient(reprise, "texte= Salle (0)\n")) << reprise;
  EXPECT_TRUE(std::regex_search(reprise, m, std::regex("texte= Salles \\([1-9][0-9]*\\)\n"))) << reprise;
  const std::string journalReprise = JournalServeur();
  std::ofstream(kTour + "journal-2.txt") << journalReprise;
  for (const char* commande : {"0x80190100", "0x801A0100", "0x80190213"})
    EXPECT_TRUE(Contient(journalReprise, std::string("commande ") + commande + " acceptee")) << journalReprise;
}

// A course drawn by hand on an empty stretch of a teacher's week, in server mode: the subject to be
// specified created on the server, the course created and placed there; then one week taken out of
// its period in the week bar travels as a period change of that course, which the server knows and
// accepts. The press lies off the cell's midline, as a hand's does: a press on it chooses no side.
TEST_F(TourPlanificateur, ACourseDrawnOnAnEmptyStretchThenItsWeeksChangedInTheWeekBar) {
  Demarrer();
  const std::string sortie = Session({
      "onglet\tOngletDonnees\tEnseignants",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffDonneeEnListe",
      "clic\tListeRessources0/qt_scrollarea_viewport\t150\t83",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffGrilleZoom",
      "voir\tGrilleZoom1/LabelTitre",
      "glisser\tGrilleZoom1/Grille\tc3-30\t5\tc3-30\t6",
      "actif\tEcranPrincipal/OngletDonnees",
      "sous\tGrilleZoom1/Grille\tc3-30\t5\tTBlocShape",
      "clic\tEcranPrincipal/ObjetDomaine\t203\t27",
      "actif\tEcranPrincipal/OngletDonnees",
      "capture\t" + Image("dessin-semaines.png"),
  });
  EXPECT_TRUE(Contient(sortie, "message=Confirmez-vous la cr\xE9" "ation du cours et son placement ?")) << sortie;
  EXPECT_TRUE(Contient(sortie, "TBlocShape")) << sortie;
  EXPECT_TRUE(Contient(sortie, "message=Confirmez-vous cette modification ?")) << sortie;
  const std::string journal = JournalServeur();
  for (const char* commande : {"0x800E0100", "0x80190100", "0x80190213", "0x801C0200"})
    EXPECT_TRUE(Contient(journal, std::string("commande ") + commande + " acceptee")) << journal;
  EXPECT_FALSE(Contient(journal, "malformee")) << journal;
}

// A planner's first hour: the main window given back its size by the title bar's restore button,
// a class's own timetable beside the diplomas list and on the courses page, a teacher's name changed
// in place in the teachers list (the creation row meanwhile saying only "Nouveau"), a new course
// composed in the creation window from its lists' title rows.
TEST_F(TourPlanificateur, AClassTimetableANameChangedInPlaceAndANewCourse) {
  Demarrer();
  const std::string sortie = Session({
      // 6. Maximised at its first start, the window is given back its design size.
      "geometrie\tEcranPrincipal",
      "restaurer\tEcranPrincipal",
      "capture\t" + Image("h1-fenetre-restauree.png"),
      // 1. 5e E chosen in the diplomas list, then the timetable mode: its week beside the list.
      "onglet\tOngletDonnees\tDipl\u00f4mes",
      "clic\tPanelBoutonsDonneeClasse/BtnAffDonneeEnListe",
      "clic\tListeClasses/qt_scrollarea_viewport\t150\t408",
      "clic\tPanelBoutonsDonneeClasse/BtnAffGrilleZoom",
      "texte\tGrilleZoom1/LabelTitre\t5e E",
      "sous\tGrilleZoom1/Grille\tc0\t4\tTBlocShape",
      "capture\t" + Image("h1-emploi-du-temps-classe.png"),
      //    On the courses page, a course chosen in the list, then the timetable mode: the week of
      //    one of its resources beside the list.
      "onglet\tOngletDonnees\tCours",
      "clic\tPanelBoutonsDonneeCours/BtnAffDonneeEnListe",
      "clic\tListeCours\tcColCoursEtat\t1",
      "clic\tPanelBoutonsDonneeCours/BtnAffGrilleZoom",
      "texte\tGrilleZoom1/LabelTitre\tEmploi du temps de",
      "capture\t" + Image("h1-emploi-du-temps-cours.png"),
      // 3. The teachers list: Bernard's row chosen, the creation row says "Nouveau" only; a double
      //    click on his name opens its entry, the new name goes to the server and comes back.
      "onglet\tOngletDonnees\tEnseignants",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffDonneeEnListe",
      "clic\tListeRessources0/qt_scrollarea_viewport\t150\t83",
      "capture\t" + Image("h1-ligne-nouveau.png"),
      "clic\tListeRessources0/qt_scrollarea_viewport\t150\t83\tdouble",
      "touche\tListeRessources0/@QLineEdit\tCtrl+A",
      "taper\tListeRessources0/@QLineEdit\tBernardin",
      "capture\t" + Image("h1-saisie-sur-place.png"),
      //    Return sends it and moves the entry down to the next row's name, which Escape leaves.
      "touche\tListeRessources0/@QLineEdit\tReturn",
      "actif\tEcranPrincipal/OngletDonnees",
      "touche\tListeRessources0/@QLineEdit\tEscape",
      "capture\t" + Image("h1-nom-change.png"),
      "clic\tListeRessources0/qt_scrollarea_viewport\t150\t83",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffGrilleZoom",
      "texte\tGrilleZoom1/LabelTitre\tBernardin",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffDonneeEnListe",
      // 2. A new course for him: the subject and a room chosen from the title rows of their lists.
      "menu\t@QMenuBar\tEditer\tNouveau cours...",
      "voir\tFicheCreation/Liste1",
      "capture\t" + Image("h1-creation-vide.png") + "\tFicheCreation",
      "clic\tFicheCreation/Liste1/qt_scrollarea_viewport\t100\t8",
      //    The subjects show by their first letter: E opened, Espagnol chosen by a double click.
      "clic\tFicheSelection/ListeSelection\tc0\t2",
      "capture\t" + Image("h1-creation-matieres.png") + "\tFicheSelection",
      "clic\tFicheSelection/ListeSelection\tc0\t3\tdouble",
      "actif\tFicheCreation/Liste7",
      "capture\t" + Image("h1-creation-matiere.png") + "\tFicheCreation",
      "clic\tFicheCreation/Liste7/qt_scrollarea_viewport\t100\t8",
      "clic\tFicheSelection/ListeSelection\tc0\t2",
      "capture\t" + Image("h1-creation-salles.png") + "\tFicheSelection",
      "clic\tFicheSelection/BoutonValider",
      "actif\tFicheCreation/Liste7",
      "capture\t" + Image("h1-creation-salle.png") + "\tFicheCreation",
      "actif\tFicheCreation/BtnCreer",
      "capture\t" + Image("h1-creation-prete.png") + "\tFicheCreation",
      "clic\tFicheCreation/BtnCreer",
      "actif\tEcranPrincipal/OngletDonnees",
      "onglet\tOngletDonnees\tCours",
      "clic\tPanelBoutonsDonneeCours/BtnAffDonneeEnListe",
      "texte\tFicheListeCours/LabelTitreCours\t781",
      "capture\t" + Image("h1-cours-cree.png"),
      //    The sheet describes it.
      "clic\tListeCours\tcColCoursEtat\t2",
      "texte\tFicheCours\tCours de",
      "capture\t" + Image("h1-fiche-cours.png") + "\tFicheCours",
  });
  std::smatch m;
  // 6.
  EXPECT_TRUE(Contient(sortie, " maximisee\n")) << sortie;
  EXPECT_TRUE(std::regex_search(sortie, m, std::regex("geometrie=1024x768\\+[0-9]+\\+[0-9]+ normale"))) << sortie;
  // 1.
  //    The diplomas page's timetable shows 5e E's week, the courses page's the week of a resource
  //    of the course chosen.
  const size_t classe = sortie.find("texte= Emploi du temps de 5e E\n");
  EXPECT_NE(classe, std::string::npos) << sortie;
  if (classe != std::string::npos) EXPECT_NE(sortie.find("texte= Emploi du temps de ", classe + 1), std::string::npos) << sortie;
  EXPECT_TRUE(Contient(sortie, "TBlocShape")) << "its Monday 10:00 course drawn";
  // 3.
  EXPECT_TRUE(Contient(sortie, "texte= Emploi du temps de Bernardin Julie\n")) << sortie;
  // 2. The course made on the server, one more in the list, its sheet titled by its duration.
  EXPECT_TRUE(std::regex_search(sortie, m, std::regex("texte=Cours : 781 / 781"))) << sortie;
  EXPECT_TRUE(Contient(sortie, "texte=Cours de 1h00\n")) << sortie;
  const std::string journal = JournalServeur();
  std::ofstream(kTour + "journal-h1.txt") << journal;
  for (const char* commande : {"0x80110201", "0x80190100"})
    EXPECT_TRUE(Contient(journal, std::string("commande ") + commande + " acceptee")) << journal;
}

// Keys only: Alt and the Options menu's letter drop it, the letter its item got opens the
// establishment's settings, Escape closes them and the main window takes the keys again.
TEST_F(TourPlanificateur, AKeyboardUserReachesTheEstablishmentSettingsThroughTheMenusLetters) {
  Demarrer();
  const std::string sortie = Session({
      "actif\tEcranPrincipal",
      "touche\tEcranPrincipal\tAlt+O",
      "voir\tOptions1",
      "capture\t" + Image("k1-menu-options.png") + "\tOptions1",
      "touche\tOptions1\tH",
      "voir\tFicheParametresPrincipale/BtnFermer",
      "fenetres",
      "capture\t" + Image("k1-etablissement.png") + "\tFicheParametresPrincipale",
      "touche\tFicheParametresPrincipale\tEscape",
      "actif\tEcranPrincipal",
      "pause\t300",
      "fenetres",
  });
  const size_t ouverte = sortie.find("fenetre=QDialog FicheParametresPrincipale");
  ASSERT_NE(ouverte, std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("fenetre=QDialog", ouverte + 1), std::string::npos) << "closed by Escape\n" << sortie;
}

// The end asked while the older path's page preview waits in its modal loop: its print goes on
// to draw the pages left and shows its dialog again once the preview is closed, each a window of
// its own to close. The program ends.
TEST_F(TourPlanificateur, TheEndAskedWhileAnOlderPrintPreviewWaitsEndsTheProgram) {
  Demarrer();
  attenteClient = 240000;
  const QStringList apercuAncien = {
      "onglet\tOngletDonnees\tEnseignants",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffDonneeEnListe",
      "clic\tListeRessources0/qt_scrollarea_viewport\t150\t83",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffPlanningEnListe",
      // The planning shown, its menu item enabled.
      "pause\t2000",
      "menu\t@QMenuBar\tFichier\tImprimer les plannings...",
      "pause\t2000",
      "clic\t@QDialog/BtnPrevoir",
      "actif\tFichePrevoir\t180000",
      "capture\t" + Image("q1-apercu-ancien.png") + "\tFichePrevoir",
      "quitter",
  };
  // A printer the system knows: the fake printers, in the test's folder.
  qputenv("VELCOR_IMPRIMANTE_FACTICE", QByteArray::fromStdString((dossier / "imprimante").string()));
  const std::string sortie = Session(apercuAncien);
  qunsetenv("VELCOR_IMPRIMANTE_FACTICE");
  EXPECT_TRUE(Contient(sortie, "fin=0")) << sortie;
}

}  // namespace
