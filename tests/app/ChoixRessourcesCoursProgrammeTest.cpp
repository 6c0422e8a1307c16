// The resource pop-up of a course as the program wires it: the units of a room standing for
// several rooms that are still free at the course's place, the units entry of its row and its
// refusals, the units chosen reaching the course, and the columns of the rooms' and teachers'
// pop-ups (screenshots under build/screens/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/EcrSelec.h"
#include "controls/MultiListes.h"
#include "controls/OrzStringList.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TableSelection.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Domaine.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/Planning.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/CreationCours.h"
#include "screens/courses/EcrCreat.h"
#include "screens/courses/OperationsCours.h"
#include "screens/resources/ChoixRessourcesCours.h"
#include "screens/resources/OccurrencesSalle.h"
#include "accounting/TotauxRessources.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

namespace ct = controls;

TypeDomaineHebdomadaire Semaines(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

// Runs the action once the in-place entry is open.
void QuandSaisieOuverte(const std::function<void(QWidget*)>& action, int essais = 200) {
  QTimer::singleShot(5, [action, essais] {
    QWidget* champ = ct::ChampSimpleCourant();
    if (champ != nullptr && champ->isVisible()) action(champ);
    else if (essais > 0) QuandSaisieOuverte(action, essais - 1);
  });
}

class ChoixRessourcesCoursProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    semaines_ = SemainesConsiderees;
    SemainesConsiderees = kDomaineComplet;
    reponseMessage = 6;
  }
  void TearDown() override {
    ct::MasquerFicheSelection();
    SemainesConsiderees = semaines_;
    reseau::ModeAccesCourant = mode_;
    EtatOperations = {};
    BaseProgramme::TearDown();
  }
  // A room seen, listed and extracted, of `unites` units.
  uint32_t Salle(const std::string& nom, int32_t ident, int32_t unites = 1, int32_t capacite = 0) {
    const uint32_t s = Ressource(kGenreSalle, nom, ident);
    XiAllerA(TableRessources, s);
    TableRessources->Salle.NombreSalles = unites;
    TableRessources->EffectifSaisi = capacite;
    XiModifier(TableRessources);
    Listee(s);
    return s;
  }
  void Listee(uint32_t r) {
    EXPECT_TRUE(CreerVisibiliteRessource(r, 1));
    EXPECT_TRUE(CreerRelationRessources(r, r));
    EXPECT_TRUE(ChercherRelationPropre(r));
    TableRelationsRessources->Extraite = 1;
    TableRelationsRessources->Visible = 1;
    XiModifier(TableRelationsRessources);
  }
  // A link of the course to the resource on weeks 1 to 4.
  void Lier(uint32_t cours, uint32_t ressource, uint8_t genre) {
    TypeRelationCours l{};
    l.Identifiant = ++liens_;
    l.Cours = cours;
    l.Ressource = ressource;
    l.Genre = genre;
    l.Semaines = Semaines("[1..4]");
    *TableRelationsCours = l;
    EXPECT_TRUE(XiInserer(TableRelationsCours));
  }
  // A course placed at place 3 on weeks 1 to 4, in the room when one is given.
  uint32_t Place(int32_t ident, uint32_t salle = 0) {
    const uint32_t c = Cours(ident, kGenreCoursSimple, kEtatPlace, 1);
    if (salle != 0) Lier(c, salle, kGenreSalle);
    return c;
  }
  // The group of three rooms, one of its units booked at place 3 by another course, and the
  // course chosen on the sheet, at the same place, without it.
  void GroupeUnUniteOccupee() {
    groupe_ = Salle("GROUPE", 510, 3, 20);
    occupant_ = Place(900, groupe_);
    cours_ = Place(901);
    Extraction.SelectionnerCours({cours_});
    ASSERT_EQ(DescriptionSelection->Cours.Nombre, 1);
    EtatOperations.ModeAjout = true;
    EtatOperations.RessourceRemplacee = 0;
    EtatOperations.GenreEnEdition = kGenreSalle;
  }

  uint32_t groupe_ = 0, cours_ = 0, occupant_ = 0;
  int32_t liens_ = 0;
  uint8_t mode_ = 0;
  TypeDomaineHebdomadaire semaines_{};
};

TEST_F(ChoixRessourcesCoursProgramme, TheUnitsOfferedAreThoseStillFreeAtTheCoursePlace) {
  GroupeUnUniteOccupee();
  EXPECT_EQ(NombreOccurrencesPossibles(groupe_, kChoixFicheCours), 2) << "three units, one booked at the place";
  // Replacing the group on the course that holds the booked unit gives that unit back.
  Extraction.SelectionnerCours({occupant_});
  EtatOperations.ModeAjout = false;
  EtatOperations.RessourceRemplacee = groupe_;
  EXPECT_EQ(NombreOccurrencesPossibles(groupe_, kChoixFicheCours), 3);
  EXPECT_EQ(NombreOccurrencesPossiblesPourCours(groupe_, {occupant_}, {}), 2) << "its own unit counted as booked";
  // Two more booked: none left, though the course has weeks to look at.
  Place(902, groupe_);
  Place(903, groupe_);
  EXPECT_EQ(NombreOccurrencesPossiblesPourCours(groupe_, {cours_}, {}), 0);
  // A room of one unit, and a window without courses: the room's own units.
  EXPECT_EQ(NombreOccurrencesPossibles(Salle("B12", 560), kChoixFicheCours), 0);
  EXPECT_EQ(NombreOccurrencesPossibles(groupe_, kChoixExtraction), 3);
  // A course outside the weeks considered: nothing to look at.
  SemainesConsiderees = Semaines("[10..12]");
  EXPECT_EQ(NombreOccurrencesPossiblesPourCours(groupe_, {cours_}, {}), -1);
}

TEST_F(ChoixRessourcesCoursProgramme, TheCourseBeingComposedCountsItsRoomNodesWeekByWeek) {
  groupe_ = Salle("GROUPE", 510, 3);
  const uint32_t membre = Salle("A", 501);
  // Two nodes of the group on weeks 1-2 and 2-3, one of its member room on week 2: three units in week 2.
  TNoeudRessource n1, n2, n3, autre;
  n1.Genre = n2.Genre = n3.Genre = autre.Genre = kGenreNoeudSalle;
  n1.Ressource = n2.Ressource = groupe_;
  n3.Ressource = membre;
  n3.GroupeSalles = groupe_;
  autre.Ressource = Salle("C", 503);
  n1.SemainesPresence = Semaines("[1..2]");
  n2.SemainesPresence = Semaines("[2..3]");
  n3.SemainesPresence = Semaines("[2]");
  autre.SemainesPresence = Semaines("[1..4]");
  n1.Suivant = &autre;
  autre.Suivant = &n2;
  EXPECT_EQ(NombreOccurrencesPossiblesPourNoeuds(groupe_, &n1), 1);
  n2.Suivant = &n3;
  EXPECT_EQ(NombreOccurrencesPossiblesPourNoeuds(groupe_, &n1), 0);
  EXPECT_EQ(NombreOccurrencesPossiblesPourNoeuds(groupe_, nullptr), 3);
}

TEST_F(ChoixRessourcesCoursProgramme, TheUnitsEntryTakesANumberUpToTheUnitsAvailable) {
  const std::string tropEleve = TraduireFormat("EcrLibreVeuillezSaisirUneValeurCompriseEntre", {2});
  ASSERT_NE(tropEleve.find('2'), std::string::npos);
  struct Cas {
    const char* texte;
    bool acceptee;
    int32_t valeur;
  };
  for (const Cas& c : {Cas{"2", true, 2}, Cas{" 1 ", true, 1}, Cas{"abc", true, 1}, Cas{"", true, 1},
                       Cas{"3", false, 3}, Cas{"1 2", false, 12}, Cas{"0", false, 0}, Cas{"-1", false, -1}}) {
    const TReponseOccurrences r = ValiderSaisieOccurrences(c.texte, 2);
    EXPECT_EQ(r.Acceptee, c.acceptee) << c.texte;
    EXPECT_EQ(r.Valeur, c.valeur) << c.texte;
    EXPECT_EQ(r.Message, c.acceptee ? std::string() : tropEleve) << c.texte;
    EXPECT_EQ(r.Titre, c.acceptee ? std::string() : TraduireCle("EcrLibreNbOccurenceTropEleve")) << c.texte;
  }
  // Fewer than two units free: no entry.
  for (int32_t p : {-1, 0, 1}) {
    const TReponseOccurrences r = OuvrirSaisieOccurrences(p);
    EXPECT_FALSE(r.Acceptee);
    EXPECT_EQ(r.Message, TraduireCle("EcrLibreImpossibleDInsererPlusDUneOccurence"));
  }
  EXPECT_TRUE(OuvrirSaisieOccurrences(2).Acceptee);
  // A text that does not take one number (a language module's, never trusted) shows as it stands.
  const char* deuxArguments = "EcrNetClientVersionServeurIncompatibleFormat";
  ASSERT_FALSE(TraduireCle(deuxArguments).empty());
  EXPECT_EQ(TexteAvecNombre(deuxArguments, 2), TraduireCle(deuxArguments));
}

// The rooms' pop-up of the course sheet: the units cell of the group, an entry above the units
// free refused with their number, then the two units chosen travel to the server as the group named twice.
TEST_F(ChoixRessourcesCoursProgramme, TwoUnitsOfTheGroupChosenInThePopUpTravelAsTheGroupTwice) {
  GroupeUnUniteOccupee();
  const uint32_t simple = Salle("B12", 560, 1, 30);
  ASSERT_TRUE(ServicesChoixRessources.MontrerChoixRessourcesCours);
  ct::TypeConfigurationSelection& config = ct::ConfigurationsSelection[7];
  const ct::TypeConfigurationSelection garde = config;
  config = ct::TypeConfigurationSelection{};
  // The change goes to the server, which answers with the course.
  Reponse = [](uint32_t, const std::string&) { return essai::Int32Octets(1) + essai::Int32Octets(901); };
  VersLePair();
  bool vu = false;
  QTimer::singleShot(0, [&] {
    ct::TFicheSelection* f = ct::FicheSelection();
    ASSERT_NE(f, nullptr);
    // A check that fails below leaves this function: the window closes all the same, so that the
    // program's wait for it ends.
    struct Fermeture {
      ct::TFicheSelection* f;
      bool& vu;
      ~Fermeture() {
        if (!vu) f->BoutonAnnulerClick();
      }
    } fermeture{f, vu};
    ct::TOrzStringList* l = f->ListeSelection;
    EXPECT_EQ(f->windowTitle().toStdString(), TraduireCle("SupConstSalles1"));
    EXPECT_EQ(l->FixedRows(), 1) << "the titles' row";
    ASSERT_EQ(l->NombreColonnes(), 4) << "name, group or capacity, units, occupancy: no sites here";
    const int32_t rang = ct::TableSelection().RangElement(groupe_);
    ASSERT_GT(rang, 0);
    ASSERT_GT(ct::TableSelection().RangElement(simple), 0);
    const int ligne = rang - 1 + l->FixedRows();
    const int colonneUnites = l->PositionAffichage(3) - 1;
    EXPECT_TRUE(l->ColonneGrilleEditable(colonneUnites));
    Capturer(*f, "choix_salles_cours");
    // "3" is more than the two units free: refused with the number 2, the row keeps 1.
    QuandSaisieOuverte([](QWidget* champ) {
      QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(champ, QStringLiteral("3"));
      QTest::keyClick(champ, Qt::Key_Return);
    });
    EXPECT_FALSE(SaisirNombreOccurrences(l, colonneUnites, ligne));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireFormat("EcrLibreVeuillezSaisirUneValeurCompriseEntre", {2}));
    EXPECT_EQ(ct::TableSelection().Ligne(rang)->NombreOccurrences, 1);
    // "2" is taken.
    QuandSaisieOuverte([](QWidget* champ) {
      QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(champ, QStringLiteral("2"));
      QTest::keyClick(champ, Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirNombreOccurrences(l, colonneUnites, ligne));
    EXPECT_EQ(ct::TableSelection().Ligne(rang)->NombreOccurrences, 2);
    Capturer(*f, "choix_salles_cours_unites");
    // A room of one unit has nothing to enter.
    const std::size_t avant = messages.size();
    EXPECT_FALSE(SaisirNombreOccurrences(l, colonneUnites,
                                         ct::TableSelection().RangElement(simple) - 1 + l->FixedRows()));
    EXPECT_EQ(messages.size(), avant);
    l->ViderSelection();
    l->SelectionnerLigne(rang);
    l->ChangerCelluleCourante(0, ligne, false, false);
    f->ListeClic();
    vu = true;
    f->BoutonValiderClick();
  });
  ChoisirRessourceFicheCours(kGenreSalle, nullptr);
  QApplication::processEvents();
  config = garde;
  ASSERT_TRUE(vu);
  EXPECT_EQ(EtatOperations.RessourcesChoisies, (std::vector<uint32_t>{groupe_, groupe_}));
  // One replacement command whose resources to put in name the group twice, one per unit.
  const std::vector<std::string> envois = Commandes(0x80190502u);
  ASSERT_EQ(envois.size(), 1u);
  const std::string fin = essai::Int32Octets(1) + essai::Int32Octets(901) + essai::Int32Octets(2) +
                          essai::Int32Octets(510) + essai::Int32Octets(510);
  ASSERT_GE(envois[0].size(), fin.size());
  EXPECT_EQ(envois[0].substr(envois[0].size() - fin.size()), fin);
}

// The teachers' pop-up of the sheet: the name, the hour volume and the T1 hours, titled.
TEST_F(ChoixRessourcesCoursProgramme, TheTeachersPopUpShowsTheirHoursBesideTheirNames) {
  const uint32_t prof = Ressource(kGenreEnseignant, "MARTIN", 300);
  Listee(prof);
  cours_ = Place(901);
  Extraction.SelectionnerCours({cours_});
  EtatOperations.ModeAjout = true;
  EtatOperations.GenreEnEdition = kGenreEnseignant;
  bool vu = false;
  QTimer::singleShot(0, [&] {
    ct::TFicheSelection* f = ct::FicheSelection();
    ASSERT_NE(f, nullptr);
    ct::TOrzStringList* l = f->ListeSelection;
    EXPECT_EQ(f->windowTitle().toStdString(), TraduireCle("SupConstEnseignants1"));
    EXPECT_EQ(l->NombreColonnes(), 3);
    EXPECT_EQ(l->LargeurColonne(1), 360);
    EXPECT_GT(ct::TableSelection().RangElement(prof), 0);
    EXPECT_TRUE(l->OrzOptions() & ct::AvecMultiSelec) << "one course on the sheet: several teachers at once";
    // The hours' title starts with the main window's small picture (its blue square), the T1 title
    // has none.
    QApplication::processEvents();
    const QImage image = l->viewport()->grab().toImage();
    const auto bleus = [&](int colonne) {
      const platform::TRect r = l->RectangleCellule(colonne, 0);
      int n = 0;
      for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < std::min(r.Right, r.Left + 20); ++x)
          if (const QColor c = image.pixelColor(x, y); c.blue() > 180 && c.red() < 80) ++n;
      return n;
    };
    EXPECT_GT(bleus(1), 4);
    EXPECT_EQ(bleus(2), 0);
    Capturer(*f, "choix_enseignants_cours");
    vu = true;
    f->BoutonAnnulerClick();
  });
  ChoisirRessourceFicheCours(kGenreEnseignant, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(vu);
}

// The course's class has a teaching team (the teachers of its other courses): "teachers only" lists
// the team, "non-teachers only" everyone else, the team built once for the whole list.
TEST_F(ChoixRessourcesCoursProgramme, TheTeamBoxesKeepTheTeachersOfTheCoursesClassOrTheOthers) {
  const uint32_t classe = Ressource(kGenreClasse, "6A", 200);
  Listee(classe);
  const uint32_t membre = Ressource(kGenreEnseignant, "DUPONT", 300);
  const uint32_t etranger = Ressource(kGenreEnseignant, "MARTIN", 301);
  Listee(membre);
  Listee(etranger);
  // Its other course is elsewhere in the week: the team member is free at the course's place.
  const uint32_t autreCours = Place(900);
  ASSERT_TRUE(XiAllerA(TableCours, autreCours));
  TableCours->Place = 13;
  ASSERT_TRUE(XiModifier(TableCours));
  Lier(autreCours, classe, kGenreClasse);
  Lier(autreCours, membre, kGenreEnseignant);
  cours_ = Place(901);
  Lier(cours_, classe, kGenreClasse);
  Extraction.SelectionnerCours({cours_});
  ASSERT_TRUE(ct::ServicesSelectionCours.ConditionCursus()) << "one class on the course";
  const std::vector<uint32_t> equipe = ct::ServicesSelectionCours.EquipePedagogiqueDuCours();
  EXPECT_EQ(equipe, std::vector<uint32_t>{membre});
  EtatOperations.ModeAjout = true;
  EtatOperations.GenreEnEdition = kGenreEnseignant;
  const ct::TypeConfigurationSelection garde = ct::ConfigurationsSelection[2];
  struct Cas {
    uint8_t intervenants, nonIntervenants;
    bool membreListe, etrangerListe;
  } cas[] = {{1, 0, true, false}, {0, 1, false, true}, {0, 0, true, true}};
  for (const Cas& k : cas) {
    ct::ConfigurationsSelection[2].IntervenantsSeulement = k.intervenants;
    ct::ConfigurationsSelection[2].NonIntervenantsSeulement = k.nonIntervenants;
    ct::ConfigurationsSelection[2].AvecProfDeLaMatiere = 0;
    bool vu = false;
    QTimer::singleShot(0, [&] {
      ct::TFicheSelection* f = ct::FicheSelection();
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(ct::TableSelection().RangElement(membre) > 0, k.membreListe) << int(k.intervenants);
      EXPECT_EQ(ct::TableSelection().RangElement(etranger) > 0, k.etrangerListe) << int(k.intervenants);
      vu = true;
      f->BoutonAnnulerClick();
    });
    ChoisirRessourceFicheCours(kGenreEnseignant, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(vu);
  }
  ct::ConfigurationsSelection[2] = garde;
}

// With the year counted, a teacher above the service he owes shows red; the sheet's one course adds
// its hours where he is free at its place, red when they would take him over.
TEST_F(ChoixRessourcesCoursProgramme, ATeacherAboveHisServiceShowsRedWithTheYearCounted) {
  const uint8_t annuel = Reglages.ApportProfesseurAnnuel;
  const uint32_t prof = Ressource(kGenreEnseignant, "MARTIN", 300);
  Listee(prof);
  // His own course: one half-hour slot at place 3 on weeks 1 to 4, two hours.
  Lier(Place(902), prof, kGenreEnseignant);
  // The course of the sheet, at another place: two more hours.
  cours_ = Place(901);
  ASSERT_TRUE(XiAllerA(TableCours, cours_));
  TableCours->Place = 13;
  XiModifier(TableCours);
  Extraction.SelectionnerCours({cours_});
  ASSERT_TRUE(ServicesChoixRessources.MontrerChoixRessourcesCours);
  struct Cas {
    uint8_t annuel;
    int32_t service;  // hundredths of an hour
    bool rouge;
    bool rougeAvecCours;
  };
  for (const Cas& c : {Cas{1, 100, true, true}, Cas{1, 300, false, true}, Cas{1, 500, false, false},
                       Cas{0, 100, false, true}, Cas{1, 0, false, false}}) {
    Reglages.ApportProfesseurAnnuel = c.annuel;
    ASSERT_TRUE(XiAllerA(TableRessources, prof));
    TableRessources->Enseignant.QuotiteService = c.service;
    XiModifier(TableRessources);
    CalculerTotauxRessources();
    const THeuresEnseignantChoix h = HeuresEnseignantChoix(prof);
    EXPECT_FALSE(h.Volume.empty());
    EXPECT_EQ(h.VolumeDepasse, c.rouge) << int(c.annuel) << " " << c.service;
    EXPECT_TRUE(h.AvecCours);
    EXPECT_EQ(h.Ajout, " + " + TCustomTime::MinutesEnTexte(120));
    EXPECT_EQ(h.AjoutDepasse, c.rougeAvecCours) << int(c.annuel) << " " << c.service;
    EXPECT_FALSE(h.AvecCoursT1) << "no T1 subject";
  }
  // At the place of his own course he is not free: nothing to add.
  ASSERT_TRUE(XiAllerA(TableCours, cours_));
  TableCours->Place = 3;
  XiModifier(TableCours);
  EXPECT_EQ(HeuresEnseignantChoix(prof).Ajout, " + " + TCustomTime::MinutesEnTexte(0));
  Reglages.ApportProfesseurAnnuel = annuel;
}

// The plannings' pop-up: names and the group or capacity, no titles, the rows chosen answered.
TEST_F(ChoixRessourcesCoursProgramme, ThePlanningsPopUpAnswersTheRoomsChosen) {
  const uint32_t salle = Salle("B12", 560, 1, 30);
  const uint32_t groupe = Salle("GROUPE", 510, 3);
  ASSERT_TRUE(ServicesPlanning.ChoisirRessourcesParSelection);
  ct::TypeConfigurationSelection& config = ct::ConfigurationsSelection[7];
  const ct::TypeConfigurationSelection garde = config;
  config = ct::TypeConfigurationSelection{};
  QTimer::singleShot(0, [&] {
    ct::TFicheSelection* f = ct::FicheSelection();
    ASSERT_NE(f, nullptr);
    ct::TOrzStringList* l = f->ListeSelection;
    EXPECT_EQ(l->FixedRows(), 0);
    EXPECT_EQ(l->NombreColonnes(), 2);
    EXPECT_EQ(f->windowTitle().toStdString(), TraduireCle("SupConstSalles1"));
    Capturer(*f, "choix_salles_planning");
    l->ViderSelection();
    for (uint32_t r : {salle, groupe}) l->SelectionnerLigne(ct::TableSelection().RangElement(r));
    l->ChangerCelluleCourante(0, ct::TableSelection().RangElement(groupe) - 1, false, false);
    f->ListeClic();
    f->BoutonValiderClick();
  });
  std::vector<uint32_t> choisies = ServicesPlanning.ChoisirRessourcesParSelection(kGenreSalle);
  QApplication::processEvents();
  config = garde;
  std::sort(choisies.begin(), choisies.end());
  std::vector<uint32_t> attendues{salle, groupe};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(choisies, attendues);
}

// A room group's group-or-capacity cell: "Gr. (n)", or its capacity while the rooms are sorted by
// capacity; a room of one unit always shows its capacity (" - " for none).
TEST_F(ChoixRessourcesCoursProgramme, WithTheCapacitySortEveryRoomShowsItsCapacity) {
  const uint32_t salle = Salle("B12", 560, 1, 30);
  const uint32_t sansCapacite = Salle("B13", 561, 1, 0);
  const uint32_t groupe = Salle("GROUPE", 510, 3, 20);
  ct::TypeConfigurationSelection& config = ct::ConfigurationsSelection[7];
  const ct::TypeConfigurationSelection garde = config;
  for (const int32_t tri : {ct::kTriNom, ct::kTriCodeOuCapacite, ct::kTriOccupation}) {
    config.ModeTri = tri;
    EXPECT_EQ(TexteGroupeCapacite(salle), "30") << tri;
    EXPECT_EQ(TexteGroupeCapacite(sansCapacite), " - ") << tri;
    EXPECT_EQ(TexteGroupeCapacite(groupe), tri == ct::kTriCodeOuCapacite ? "20" : TraduireCle("SupConstGr.2") + " (3)")
        << tri;
  }
  config = garde;
}

// The groupings' pop-up draws a grouping without components in red, one with a component not.
TEST_F(ChoixRessourcesCoursProgramme, AGroupingWithoutComponentsIsRedInThePopUp) {
  const uint32_t classe = Ressource(kGenreClasse, "6A", 300);
  const uint32_t plein = Ressource(kGenreGroupe, "CHORALE", 301);
  const uint32_t vide = Ressource(kGenreGroupe, "THEATRE", 302);
  for (uint32_t r : {classe, plein, vide}) Listee(r);
  LigneListe(plein, classe);
  ASSERT_EQ(NombreComposantesDuGroupe(plein), 1);
  ASSERT_EQ(NombreComposantesDuGroupe(vide), 0);
  cours_ = Place(901);
  Extraction.SelectionnerCours({cours_});
  EtatOperations.ModeAjout = true;
  EtatOperations.GenreEnEdition = kGenreGroupe;
  ct::TypeConfigurationSelection& config = ct::ConfigurationsSelection[ct::GenreSelectionDeRessource(kGenreGroupe)];
  const ct::TypeConfigurationSelection garde = config;
  config = ct::TypeConfigurationSelection{};
  // The red pixels of a row's name cell.
  const auto rouges = [](ct::TOrzStringList* l, int ligne) {
    const QImage image = l->viewport()->grab().toImage();
    const platform::TRect r = l->RectangleCellule(0, ligne);
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
      }
    return n;
  };
  bool vu = false;
  QTimer::singleShot(0, [&] {
    ct::TFicheSelection* f = ct::FicheSelection();
    ASSERT_NE(f, nullptr);
    ct::TOrzStringList* l = f->ListeSelection;
    const int32_t rangPlein = ct::TableSelection().RangElement(plein), rangVide = ct::TableSelection().RangElement(vide);
    ASSERT_GT(rangPlein, 0);
    ASSERT_GT(rangVide, 0);
    l->ViderSelection();
    QApplication::processEvents();
    EXPECT_GT(rouges(l, rangVide - 1 + l->FixedRows()), 5) << "THEATRE has no component";
    EXPECT_EQ(rouges(l, rangPlein - 1 + l->FixedRows()), 0) << "CHORALE has 6A";
    Capturer(*f, "choix_regroupements_cours");
    vu = true;
    f->BoutonAnnulerClick();
  });
  ChoisirRessourceFicheCours(kGenreGroupe, nullptr);
  QApplication::processEvents();
  config = garde;
  EXPECT_TRUE(vu);
}

// In the creation window, two units of a room group chosen in the pop-up make two room nodes.
TEST_F(ChoixRessourcesCoursProgramme, TwoUnitsChosenForTheCourseBeingCreatedMakeTwoRoomNodes) {
  const uint32_t groupe = Salle("GROUPE", 510, 3, 20);
  TNoeudRessource* premier = nullptr;
  ASSERT_TRUE(PreparerCreationCours(premier));
  TFicheCreation creation;
  creation.InitialiserChamps(premier);
  ASSERT_NE(creation.Description, nullptr);
  const int32_t avant = creation.Description->NombreNoeudsGenre[kGenreNoeudSalle];
  ct::TypeConfigurationSelection& config = ct::ConfigurationsSelection[7];
  const ct::TypeConfigurationSelection garde = config;
  config = ct::TypeConfigurationSelection{};
  bool vu = false;
  QTimer::singleShot(0, [&] {
    ct::TFicheSelection* f = ct::FicheSelection();
    ASSERT_NE(f, nullptr);
    ct::TOrzStringList* l = f->ListeSelection;
    const int32_t rang = ct::TableSelection().RangElement(groupe);
    ASSERT_GT(rang, 0);
    EXPECT_EQ(NombreOccurrencesPossibles(groupe, FenetreChoixRessources()), 3) << "no room node yet";
    ct::TableSelection().Ligne(rang)->NombreOccurrences = 2;
    l->ViderSelection();
    l->SelectionnerLigne(rang);
    l->ChangerCelluleCourante(0, rang - 1 + l->FixedRows(), false, false);
    f->ListeClic();
    vu = true;
    f->BoutonValiderClick();
  });
  creation.EditerLigne(7, 0);
  QApplication::processEvents();
  config = garde;
  ASSERT_TRUE(vu);
  EXPECT_EQ(creation.Description->NombreNoeudsGenre[kGenreNoeudSalle], avant + 2) << "one node per unit";
  TerminerCreationCours();
}

// Each list's title row is its creation row: a press on it opens the pop-up of its kind, and the
// row chosen there becomes the list's first row (a teacher, a room).
TEST_F(ChoixRessourcesCoursProgramme, APressOnATitleRowOfTheCreationWindowAddsTheResourceChosen) {
  const uint32_t prof = Ressource(kGenreEnseignant, "DURAND", 520);
  Listee(prof);
  const uint32_t salle = Salle("B12", 521, 1, 20);
  TNoeudRessource* premier = nullptr;
  ASSERT_TRUE(PreparerCreationCours(premier));
  TFicheCreation creation;
  creation.InitialiserChamps(premier);
  creation.resize(900, 700);
  creation.show();
  QApplication::processEvents();
  struct Cas {
    int liste;
    uint32_t ressource;
  };
  for (const Cas& c : {Cas{2, prof}, Cas{7, salle}}) {
    ct::TMListe* l = creation.MultiListesCreation->GetListe(c.liste);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->RowCount(), 1) << "the title row alone";
    bool vu = false;
    QTimer::singleShot(0, [&] {
      ct::TFicheSelection* f = ct::FicheSelection();
      ASSERT_NE(f, nullptr);
      const int32_t rang = ct::TableSelection().RangElement(c.ressource);
      ASSERT_GT(rang, 0);
      // The row clicked as a hand does, then the validation button.
      ct::TOrzStringList* l = f->ListeSelection;
      const auto r = l->RectangleCellule(0, rang - 1 + l->FixedRows());
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
      vu = true;
      EXPECT_TRUE(f->BoutonValider->isEnabled()) << "list " << c.liste << ", row " << rang << " current "
                                                 << l->Current().Y << " selected " << l->NombreSelectionnes();
      QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
      if (f->isVisible()) f->BoutonAnnulerClick();
    });
    const auto r = l->RectangleCellule(0, 0);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
    EXPECT_TRUE(vu) << "list " << c.liste << ": the pop-up opened";
    EXPECT_EQ(l->RowCount(), 2) << c.liste;
    const TNoeudRessource* n = creation.NoeudDeLigne(c.liste, 1);
    ASSERT_NE(n, nullptr) << c.liste;
    EXPECT_EQ(n->Ressource, c.ressource);
  }
  creation.hide();
  TerminerCreationCours();
}

}  // namespace
}  // namespace velcor::ecrans
