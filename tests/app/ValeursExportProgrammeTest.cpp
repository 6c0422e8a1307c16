// The values of exported columns on the sample school, as the program installs them into the
// exchange catalogue: numbering, durations, full names of class parts, a course's resources
// deployed or not, dates and hours of an unplaced course, a student's classes; the subjects over
// their families through the exporter into memory. Every routine leaves the tables where it found them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/Partitions.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "kernel/Traduction.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/export/EtatExport.h"
#include "exchange/export/ValeursExport.h"
#include "foundation/Xi.h"
#include "tests/app/EcoleExempleExport.h"

namespace velcor::echange {
namespace {

std::string Lire(const uint8_t* champ, int32_t longueur) { return LireTexteCourt(champ, longueur); }

// Fixture of the tests below. A test puts the tables on the records it wants, sets the options in
// ListeImportExport and the state of the row in EtatExport, then asks Texte for a column by its
// data number and field number. The options and the row state are shared by all the calls of a
// test, so a value set for one case holds for the next until it is set again.
class ValeursExportProgramme : public essai::EcoleExempleExport {
 protected:
  // The text of a field's value for the current records.
  static std::string Texte(int32_t donnee, int32_t numero) {
    const TRoutineColonne r = RoutineValeurExport(donnee, numero);
    EXPECT_TRUE(r) << donnee << "/" << numero;
    // EXPECT_TRUE records the failure but does not leave the function, so this return keeps an
    // empty routine from being called. The text it gives matches no expected value.
    if (!r) return "<none>";
    TOrzFichierExport e;
    bool continuer = true, ecrire = true;
    std::string texte;
    // The numbers are taken before the call, as there is nothing to compare with afterwards. Only
    // these four tables are covered: a test whose column reads another table, such as the
    // curricula or the subjects, compares that one itself.
    const uint32_t ressource = XiNumeroCourant(TableRessources), cours = XiNumeroCourant(TableCours),
                   eleve = XiNumeroCourant(TableEleves), partition = XiNumeroCourant(TablePartitions);
    r(e, 1, kGenreTexte, 0, 0, continuer, texte, ecrire);
    EXPECT_TRUE(continuer && ecrire);
    // The routine leaves the tables the row walks stand on where it found them.
    EXPECT_EQ(XiNumeroCourant(TableRessources), ressource) << donnee << "/" << numero;
    EXPECT_EQ(XiNumeroCourant(TableCours), cours) << donnee << "/" << numero;
    EXPECT_EQ(XiNumeroCourant(TableEleves), eleve) << donnee << "/" << numero;
    EXPECT_EQ(XiNumeroCourant(TablePartitions), partition) << donnee << "/" << numero;
    return texte;
  }
  // Walks the resources and stops on the first one with this kind and code. The record found stays
  // current in TableRessources, and callers count on it: CodeCompletPartie and the class columns
  // take no resource number and work on the current record. When nothing matches, the failure is
  // recorded and 0 returned.
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& code) {
    for (bool ok = XiPremier(TableRessources, 0); ok; ok = XiSuivant(TableRessources, 0)) {
      if (TableRessources->Genre == genre && Lire(TableRessources->Code, kLongueurCode) == code) {
        return XiNumeroCourant(TableRessources);
      }
    }
    ADD_FAILURE() << code;
    return 0;
  }
  // The first course linked to the resource.
  static uint32_t CoursDe(uint32_t ressource) {
    for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiSuivant(TableRelationsCours, 0)) {
      if (TableRelationsCours->Ressource == ressource) return TableRelationsCours->Cours;
    }
    // Unlike Ressource, a missing link records no failure here, so callers assert on the number or
    // on reaching its record. TableCours has not moved either: a caller that needs the course
    // current goes to it with XiAllerA.
    return 0;
  }
};

// Teachers not linked to the course.
std::vector<uint32_t> AutresEnseignants(uint32_t cours, size_t nombre) {
  // Two walks: the first gathers the resources linked to the course, whatever their kind, the
  // second keeps teachers absent from that list. Teachers with an empty name are passed over,
  // since an empty text could not be told from a line without a teacher. Fewer than the number
  // asked for may come back, and TableRessources is left where the walk stopped.
  std::vector<uint32_t> lies, autres;
  for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiSuivant(TableRelationsCours, 0)) {
    if (TableRelationsCours->Cours == cours) lies.push_back(TableRelationsCours->Ressource);
  }
  for (bool ok = XiPremier(TableRessources, 0); ok && autres.size() < nombre; ok = XiSuivant(TableRessources, 0)) {
    const uint32_t r = XiNumeroCourant(TableRessources);
    if (TableRessources->Genre == kGenreEnseignant && !Lire(TableRessources->Nom, kLongueurNom).empty() &&
        std::find(lies.begin(), lies.end(), r) == lies.end()) {
      autres.push_back(r);
    }
  }
  return autres;
}

// The fields whose value is not built yet; the list only shrinks.
TEST_F(ValeursExportProgramme, EveryExportedFieldHasItsValueButTheListedOnes) {
  // While this list is empty, a single exported field without a routine fails the test, and the
  // comparison prints its entry. Both sides are sorted, so the order of the catalogue does not
  // count.
  const std::vector<std::string> attendus = {};
  std::vector<std::string> sans = ChampsSansRoutine(kSensExportation);
  std::sort(sans.begin(), sans.end());
  std::vector<std::string> tries = attendus;
  std::sort(tries.begin(), tries.end());
  EXPECT_EQ(sans, tries);
}

TEST_F(ValeursExportProgramme, NumbersFollowTheFormatAndTheRowState) {
  struct Cas {
    uint8_t Type;
    int32_t Ligne, SousLigne, Partie, Famille;
    bool AvecSousLigne, AvecPartie, AvecFamille;
    std::string Attendu;
  };
  // Type 2 writes the bare numbers joined by dots. Types 0 and 1 set the row number to the right
  // on six characters and pad each following rank with zeros to three digits: row 12, ranks 2, 3
  // and 2 give four spaces, then 12.002.003.002. A rank whose flag is false is left out along with
  // its dot.
  const Cas cas[] = {
      {2, 12, 2, 3, 2, true, true, true, "12.2.3.2"},
      {1, 12, 2, 3, 2, true, true, true, "    12.002.003.002"},
      {0, 12, 2, 3, 2, true, true, true, "    12.002.003.002"},
      {2, 1, 3, 0, 0, true, false, false, "1.3"},
      {1, 1, 3, 0, 0, true, false, false, "     1.003"},
      {2, 7, 0, 0, 0, false, false, false, "7"},
  };
  for (const Cas& c : cas) {
    ListeImportExport->Type = c.Type;
    EtatExport.NumeroLigne = c.Ligne;
    EtatExport.RangSousLigne = c.SousLigne;
    EtatExport.RangPartie = c.Partie;
    EtatExport.RangFamille = c.Famille;
    EXPECT_EQ(TexteNumeroLigne(false, c.AvecSousLigne, c.AvecPartie, c.AvecFamille), c.Attendu) << c.Attendu;
  }

  // The courses' column advances the row number by the option rules, sessions always on two digits.
  struct Ligne {
    int32_t Seance, SousLigne;
    std::string Attendu;
  };
  struct CasCours {
    bool ParSeance, Deployes;
    std::vector<Ligne> Lignes;
  };
  const CasCours cours[] = {
      {false, false, {{0, 1, "1"}, {0, 2, "2"}}},
      {false, true, {{0, 1, "1.1"}, {0, 2, "1.2"}, {0, 1, "2.1"}}},
      {true, false, {{1, 1, "1.01"}, {2, 1, "1.02"}, {1, 1, "2.01"}}},
      {true, true, {{1, 1, "1.01.1"}, {1, 2, "1.01.2"}, {2, 1, "1.02.1"}, {1, 1, "2.01.1"}}},
  };
  ListeImportExport->Type = 2;
  for (const CasCours& c : cours) {
    ListeImportExport->CoursParSeance = c.ParSeance;
    ListeImportExport->CoursDeployes = c.Deployes;
    // The column raises this counter itself, so each case starts again from 0; left alone, the
    // second case would begin at 3.1 after the two rows of the first. For the same reason Texte is
    // called just once per line.
    EtatExport.NumeroLigne = 0;
    for (const Ligne& l : c.Lignes) {
      EtatExport.RangSeance = l.Seance;
      EtatExport.RangSousLigne = l.SousLigne;
      EXPECT_EQ(Texte(kDonneeCours, 1), l.Attendu) << c.ParSeance << c.Deployes;
    }
  }
}

TEST_F(ValeursExportProgramme, DurationsAreHoursAndMinutesOrTruncatedHundredths) {
  struct Cas {
    int64_t Secondes;
    bool Decimal;
    const char* Masque;
    std::string Attendu;
  };
  // 5400 seconds are one hour and a half: 1:30, or 1,50 in hundredths. 1200 seconds are a third of
  // an hour, written 0,33. The minus sign stands before the whole duration, so -5400 gives -1:30.
  // The mask sets the least width of the hours: #0 pads 0:30 with one space, and the six
  // characters of #####0 put four spaces before 10:00.
  const Cas cas[] = {
      {5400, false, "0", "1:30"},  {5400, true, "0", "1,50"},    {1200, true, "0", "0,33"},
      {-5400, false, "0", "-1:30"}, {1800, false, "#0", " 0:30"}, {36000, false, "#####0", "    10:00"},
  };
  for (const Cas& c : cas) {
    ListeImportExport->DureesEnDecimal = c.Decimal;
    EXPECT_EQ(TexteDureeSecondes(c.Secondes, c.Masque), c.Attendu) << c.Secondes;
  }

  // A course of 2 slots at 2 slots an hour, placed on 10 of the weeks considered: 10:00 over the period.
  ListeImportExport->DureesEnDecimal = 0;
  const uint32_t cours = CoursDe(Ressource(kGenreClasse, "6eA"));
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  // The slots per hour, and the considered weeks further down, are global, so both are kept and
  // put back at the end. The one ASSERT of this test comes before they change, so no early return
  // skips the restoring.
  const int32_t parHeure = Geometrie.CreneauxParHeure;
  Geometrie.CreneauxParHeure = 2;
  // These fields are set on the current record without XiModifier, and TableCours stays on it
  // until both columns have been read.
  TableCours->Duree = 2;
  TableCours->Etat = 1;
  TableCours->SemainesPlacees = TypeDomaineHebdomadaire();
  TableCours->SemainesPlacees.Inclure(1, 52);
  const TypeDomaineHebdomadaire considerees = SemainesConsiderees;
  SemainesConsiderees = TypeDomaineHebdomadaire();
  // The course is placed on weeks 1 to 52, but only 11 to 20 are considered, which leaves 10
  // weeks. At 2 slots for 2 slots an hour, one week is 1:00, the value of field 2, and the ten
  // weeks make 10:00, the value of field 41.
  SemainesConsiderees.Inclure(11, 20);
  for (uint8_t type : {2, 1}) {
    ListeImportExport->Type = type;
    EXPECT_EQ(Texte(kDonneeCours, 41), type == 1 ? "    10:00" : "10:00");
    EXPECT_EQ(Texte(kDonneeCours, 2), type == 1 ? " 1:00" : "1:00");
  }
  SemainesConsiderees = considerees;
  Geometrie.CreneauxParHeure = parHeure;
}

TEST_F(ValeursExportProgramme, PartsAndOptionsAreNamedWithTheirClassAndPartition) {
  ASSERT_NE(Ressource(kGenreTD, "6eAG1"), 0u);
  // The three functions read the part that Ressource has just made current. Each writes the class,
  // then the partition, in angle brackets before the part; they differ in giving the code, the
  // name or both. TexteNomRessourceClasse, called with these flags, gives the part's code and name
  // without the brackets.
  EXPECT_EQ(CodeCompletPartie(), "<6eA><Groupes>6eAG1");
  EXPECT_EQ(NomCompletPartie(), "<6e A><Groupes>6e A groupe 1");
  EXPECT_EQ(CodeNomCompletPartie(), "<6eA 6e A><Groupes>6eAG1 6e A groupe 1");
  EXPECT_EQ(TexteNomRessourceClasse(true, true, false), "6eAG1 6e A groupe 1");
  const uint32_t partie = XiNumeroCourant(TableRessources);
  // The class export always writes the full forms of parts; the record stays current.
  EXPECT_EQ(Texte(kDonneeDiplomes, 2), "<6eA><Groupes>6eAG1");
  EXPECT_EQ(XiNumeroCourant(TableRessources), partie);
  // An option of a partition without name.
  ASSERT_NE(Ressource(kGenreOption, "6eALAT"), 0u);
  // The partition's brackets go away with its missing name, so no empty pair is left between the
  // class and the option.
  EXPECT_EQ(CodeCompletPartie(), "<6eA>6eALAT");
  // A class is written as it is; a class without a long label has an empty one.
  ASSERT_NE(Ressource(kGenreClasse, "6eA"), 0u);
  EXPECT_EQ(Texte(kDonneeDiplomes, 2), "6eA");
  EXPECT_EQ(Texte(kDonneeDiplomes, 9), "");
}

TEST_F(ValeursExportProgramme, ACoursesResourcesAreListedOrOnePerDeployedLine) {
  const uint32_t classe = Ressource(kGenreClasse, "6eA");
  const uint32_t cours = CoursDe(classe);
  ASSERT_NE(cours, 0u);
  TypeDomaineHebdomadaire tout;
  tout.Inclure(1, 52);
  // Two more teachers.
  for (uint32_t p : AutresEnseignants(cours, 2)) ASSERT_TRUE(AjouterRessourceAuCours(cours, p, tout));
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  // The resource columns depend on the weeks of the line as well as on the course. A line covering
  // the whole year lets every linked resource appear.
  EtatExport.SemainesLigne = tout;
  const std::string salles = Texte(kDonneeCours, 15);
  ASSERT_FALSE(salles.empty());
  const std::string enseignants = Texte(kDonneeCours, 28);
  // Two commas mean three names: the teacher the course already had and the two just added.
  EXPECT_EQ(std::count(enseignants.begin(), enseignants.end(), ','), 2) << enseignants;
  EXPECT_EQ(Texte(kDonneeCours, 18), "6eA");
  EXPECT_EQ(Texte(kDonneeCours, 34), " ") << "the class has no identifier";

  // Deployed: the line's teacher only, none beyond the count.
  ListeImportExport->CoursDeployes = 1;
  std::vector<std::string> lignes;
  // The loop goes one line beyond the three teachers, so that the fourth shows what a line without
  // a teacher gives.
  for (int32_t l = 1; l <= 4; ++l) {
    EtatExport.RangSousLigne = l;
    lignes.push_back(Texte(kDonneeCours, 28));
  }
  // Each line one of the listed teachers (the list is in name order, the lines in link order).
  for (size_t l = 0; l < 3; ++l) {
    EXPECT_FALSE(lignes[l].empty()) << l;
    EXPECT_NE(enseignants.find(lignes[l]), std::string::npos) << lignes[l];
  }
  EXPECT_NE(lignes[0], lignes[1]);
  EXPECT_EQ(lignes[3], "");
  EtatExport.RangSousLigne = 2;
  EXPECT_EQ(Texte(kDonneeCours, 18), "") << "one class: nothing on the second line";
  EXPECT_EQ(XiNumeroCourant(TableCours), cours);

  // Unplaced: no day nor hours, dates on the first and last working days of the first and last weeks.
  ListeImportExport->CoursDeployes = 0;
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  // A place equal to the number of places in a week counts as no place at all. The day and hour
  // columns must then be empty, while the dates still come from the weeks of the line.
  TableCours->Place = static_cast<uint32_t>(Geometrie.PlacesParSemaine);
  XiModifier(TableCours);
  EtatExport.SemainesLigne = TypeDomaineHebdomadaire();
  // Two different weeks are needed here: the start date comes from week 2 and the end date from
  // week 3, so the two texts cannot be equal.
  EtatExport.SemainesLigne.Inclure(2, 3);
  EXPECT_EQ(Texte(kDonneeCours, 10), "");
  EXPECT_EQ(Texte(kDonneeCours, 11), "");
  EXPECT_EQ(Texte(kDonneeCours, 12), "");
  EXPECT_EQ(Texte(kDonneeCours, 9), "2");
  const std::string debut = Texte(kDonneeCours, 7), fin = Texte(kDonneeCours, 8);
  EXPECT_EQ(debut.size(), 10u) << debut;
  EXPECT_NE(debut, fin);
}

TEST_F(ValeursExportProgramme, CapValleyCodesOfAClassAndAnOption) {
  const uint32_t classe = Ressource(kGenreClasse, "6eA");
  const uint32_t cours = CoursDe(Ressource(kGenreOption, "6eALAT"));
  ASSERT_NE(cours, 0u);
  TypeDomaineHebdomadaire tout;
  tout.Inclure(1, 52);
  ASSERT_TRUE(AjouterRessourceAuCours(cours, classe, tout));
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  EtatExport.SemainesLigne = tout;
  // The option gives the code of its class, hence 6eA twice: once for the class itself and once
  // for the option.
  EXPECT_EQ(Texte(kDonneeCours, 20), "6eA, 6eA");
  // The class has no option code but keeps an empty entry, which is why the text opens with a
  // comma. The entries of this column therefore stay in step with those of the class column. The
  // class comes first although it was linked to the course after the option.
  EXPECT_EQ(Texte(kDonneeCours, 22), ", 6eALAT");
  // Deployed, the second line is the option.
  ListeImportExport->CoursDeployes = 1;
  EtatExport.RangSousLigne = 2;
  EXPECT_EQ(Texte(kDonneeCours, 22), "6eALAT");
  EXPECT_EQ(Texte(kDonneeCours, 20), "6eA");
}

TEST_F(ValeursExportProgramme, AStudentsClassesWithOrWithoutTheirPartsAndOptions) {
  ASSERT_TRUE(XiPremier(TableEleves, 0));
  const std::string toutes = Texte(kDonneeEleves, 12);
  EXPECT_NE(toutes.find(", "), std::string::npos) << toutes;
  ListeImportExport->DiplomeSeulement = 1;
  const std::string classes = Texte(kDonneeEleves, 12);
  EXPECT_EQ(classes.find(", "), std::string::npos) << classes;
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // full list begins with the class, the parts and options coming after it.
  EXPECT_EQ(toutes.rfind(classes, 0), 0u) << toutes;
}

TEST_F(ValeursExportProgramme, AClasssCurriculumARoomsSiteACoursesSiteAndItsStudentsIdentifiers) {
  const uint32_t classe = Ressource(kGenreClasse, "6eA");
  const uint32_t cours = CoursDe(classe);
  ASSERT_NE(cours, 0u);
  TypeDomaineHebdomadaire tout;
  tout.Inclure(1, 52);

  // The class's curriculum by its label, none without one.
  ASSERT_TRUE(CreerCursus("Bac pro", "BP"));
  // CreerCursus reports only success; the new record is the current one, and its number is read
  // from there before the table moves.
  const uint32_t cursus = XiNumeroCourant(TableCursus);
  ASSERT_TRUE(XiAllerA(TableRessources, classe));
  EXPECT_EQ(Texte(kDonneeDiplomes, 11), "");
  TableRessources->Classe.Cursus = cursus;
  XiModifier(TableRessources);
  XiPremier(TableCursus, 0);
  // Texte does not compare the curricula's position, so it is noted here and checked after the
  // column has looked up the label.
  const uint32_t cursusCourant = XiNumeroCourant(TableCursus);
  EXPECT_EQ(Texte(kDonneeDiplomes, 11), "Bac pro");
  EXPECT_EQ(XiNumeroCourant(TableCursus), cursusCourant) << "the curricula's record is kept";

  // The students' identifiers of the course: those of its one class, in the same order.
  for (bool ok = XiPremier(TableEleves, 0); ok; ok = XiSuivant(TableEleves, 0)) {
    const std::string ident = "E" + std::to_string(XiNumeroCourant(TableEleves));
    // The identifier is a short string with its length in byte 0 and its characters from byte 1:
    // for E7, byte 0 holds 2. Every student gets a different one, so the lists compared below also
    // show the order.
    TableEleves->Identifiant[0] = static_cast<uint8_t>(ident.size());
    std::copy(ident.begin(), ident.end(), TableEleves->Identifiant + 1);
    XiModifier(TableEleves);
  }
  ASSERT_TRUE(XiAllerA(TableRessources, classe));
  const std::string eleves = Texte(kDonneeDiplomes, 14);
  // A comma followed by another identifier proves at least two students; with one alone, comparing
  // the order would prove nothing.
  ASSERT_NE(eleves.find(", E"), std::string::npos) << eleves;
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  EtatExport.SemainesLigne = tout;
  EXPECT_EQ(Texte(kDonneeCours, 40), eleves);
  EtatExport.SemainesLigne = TypeDomaineHebdomadaire();
  EXPECT_EQ(Texte(kDonneeCours, 40), "") << "no week, no student";

  // Sites: the course's rooms on Nord, another room on Sud.
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 0x0000FF));
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Sud", 0x00FF00));
  uint32_t nord = kAucunSite, sud = kAucunSite;
  // CreerSite does not return the number of the new site, so both are found again by name. Ranks
  // run from 1 to NombreSites inclusive.
  for (int32_t rang = 1; rang <= SitesDeLaBase().NombreSites(); ++rang) {
    const uint32_t site = SitesDeLaBase().SiteDeRang(rang);
    if (SitesDeLaBase().NomDuSite(site) == "Nord") nord = site;
    if (SitesDeLaBase().NomDuSite(site) == "Sud") sud = site;
  }
  ASSERT_NE(nord, kAucunSite);
  ASSERT_NE(sud, kAucunSite);
  // The numbers of the room links are gathered first because the later steps move
  // TableRelationsCours: each link is then reached by number, with no walk in progress to disturb.
  std::vector<uint32_t> liensSalles;
  for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiSuivant(TableRelationsCours, 0))
    if (TableRelationsCours->Cours == cours && GenreDeLaRessource(TableRelationsCours->Ressource) == kGenreSalle)
      liensSalles.push_back(XiNumeroCourant(TableRelationsCours));
  ASSERT_FALSE(liensSalles.empty());
  uint32_t autre = 0;
  for (bool ok = XiPremier(TableRessources, 0); ok; ok = XiSuivant(TableRessources, 0)) {
    if (TableRessources->Genre != kGenreSalle) continue;
    const uint32_t r = XiNumeroCourant(TableRessources);
    bool duCours = false;
    // Once a link matches, the short circuit stops moving the links. Only TableRelationsCours
    // moves here, so the walk over the resources keeps its place.
    for (uint32_t l : liensSalles) duCours = duCours || (XiAllerA(TableRelationsCours, l) && TableRelationsCours->Ressource == r);
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    TableRessources->Salle.Site = duCours ? nord : sud;
    XiModifier(TableRessources);
    if (!duCours && autre == 0) autre = r;
  }
  ASSERT_NE(autre, 0u);
  ASSERT_TRUE(XiAllerA(TableRessources, autre));
  EXPECT_EQ(Texte(kDonneeSalles, 11), "Sud");
  TableRessources->Salle.Site = kAucunSite;
  XiModifier(TableRessources);
  EXPECT_EQ(Texte(kDonneeSalles, 11), "") << "a room without a site";
  // Sud is put back because the cases below link this room to the course and expect it on that
  // site.
  TableRessources->Salle.Site = sud;
  XiModifier(TableRessources);

  // Gives every room link of the course the same weeks. All these rooms are on Nord, so they count
  // as a single site whatever their number.
  const auto semainesDesSalles = [&](const char* duCours) {
    for (uint32_t l : liensSalles) {
      ASSERT_TRUE(XiAllerA(TableRelationsCours, l));
      TableRelationsCours->Semaines = TMethodesDomaine::DepuisTexte(duCours);
      XiModifier(TableRelationsCours);
    }
  };
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  TableCours->Site = TSites::SiteNonDefini();
  TableCours->DomaineSemaines = tout;
  XiModifier(TableCours);
  const TypeDomaineHebdomadaire considerees = SemainesConsiderees;
  SemainesConsiderees = tout;
  // The accented letter is written as its Latin-1 byte. The escape ends there because the r after
  // it is not a hexadecimal digit; a letter from a to f in that position would be read as part of
  // the escape.
  const std::string incoherents = TraduireCle("EcrCoursAffSiteAucunAvecIncoh\xE9rence");
  struct Cas {
    const char* nom;
    const char* sallesDuCours;  // the weeks of the course's own rooms
    const char* autreSalle;     // the weeks of the room on Sud, none when empty
    uint32_t sitePropre;
    std::string attendu;
  };
  // Nord and Sud on the same weeks give the incoherence text, while weeks 1 to 10 and 11 to 52
  // never meet and give both names. In the last case the rooms overlap on weeks 1 to 10, yet the
  // course's own site decides and the rooms are not reported.
  const Cas cas[] = {
      {"its rooms share a site", "[1..52]", "", kAucunSite, "Nord"},
      {"two sites the same weeks", "[1..52]", "[1..52]", kAucunSite, incoherents},
      {"two sites in turn", "[1..10]", "[11..52]", kAucunSite, "<<Nord, Sud>>"},
      {"its own site first", "[1..10]", "[1..52]", sud, "Sud"},
  };
  uint32_t lienAutre = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    semainesDesSalles(c.sallesDuCours);
    // The link added by the previous case goes first, so the room on Sud never has two links to
    // the course with different weeks. The number is then cleared, as a case without another room
    // adds no link and must not leave an old number behind.
    if (lienAutre != 0 && XiAllerA(TableRelationsCours, lienAutre)) XiSupprimer(TableRelationsCours);
    lienAutre = 0;
    if (*c.autreSalle != 0) {
      TypeRelationCours l{};
      l.Identifiant = 16 * 997;
      l.Cours = cours;
      l.Ressource = autre;
      l.Genre = kGenreSalle;
      l.Semaines = TMethodesDomaine::DepuisTexte(c.autreSalle);
      *TableRelationsCours = l;
      ASSERT_TRUE(XiInserer(TableRelationsCours));
      lienAutre = XiNumeroCourant(TableRelationsCours);
    }
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    TableCours->Site = c.sitePropre;
    XiModifier(TableCours);
    EXPECT_EQ(Texte(kDonneeCours, 36), c.attendu);
  }
  SemainesConsiderees = considerees;
}

TEST_F(ValeursExportProgramme, SubjectsOverTheirFamiliesThroughTheExporter) {
  TDonneeImportExport& matieres = *ListeImportExport->DonneeParNumero(kDonneeMatieres);
  TOrzFichierExport exportateur;
  // The subjects' data belongs to the shared list while this exporter is local to the test, so the
  // pointer is cleared at the end, before the exporter is destroyed.
  matieres.Exportateur = &exportateur;
  // Number, code and family.
  for (const auto& c : matieres.Champs) FixerPosition(*c, kSensExportation, 0, 0);
  // Position 0 has taken every field out of the export; these three then get columns 1 to 3. The
  // positions and options are set before PreparerColonnes, which works from them.
  FixerPosition(*ChampParNumero(matieres, 1), kSensExportation, 0, 1);
  FixerPosition(*ChampParNumero(matieres, 2), kSensExportation, 0, 2);
  FixerPosition(*ChampParNumero(matieres, 4), kSensExportation, 0, 3);
  ListeImportExport->ExportToutesFamilles = 1;
  ListeImportExport->Type = 1;
  matieres.PreparerColonnes(kSensExportation, -1, {}, 10);
  const int32_t familles = NombreFamillesDuGenre(kFamilleMatieres);
  ASSERT_EQ(familles, 3);
  // One subject, each family in turn, as the row walk does.
  ASSERT_TRUE(XiPremier(TableMatieres, 0));
  const uint32_t matiere = XiNumeroCourant(TableMatieres);
  std::vector<std::string> lignes;
  // These two functions stand in for the row walk: this one sets up the first row and returns true
  // to say there is one. TableMatieres is not moved, so the same subject serves for every line.
  exportateur.SurAccederAuPremier = [](TOrzFichierExport&) {
    EtatExport.NumeroLigne = 1;
    EtatExport.RangSousLigne = 1;
    return true;
  };
  exportateur.SurAvancer = [&](TOrzFichierExport& e) {
    lignes.push_back(e.LigneTexte());
    // The finished line is stored before the rank goes up. With three families the rank becomes 2,
    // then 3, and the walk goes on; at 4 it returns false, which leaves exactly three lines.
    return ++EtatExport.RangSousLigne <= familles;
  };
  exportateur.FixerDestination(1);
  exportateur.FixerSeparateur("");
  exportateur.ExporterFichier(0, 0);
  ASSERT_EQ(exportateur.CodeErreur, 0);
  ASSERT_EQ(lignes.size(), 3u);
  for (int32_t f = 1; f <= 3; ++f) {
    const std::string& l = lignes[static_cast<size_t>(f - 1)];
    // With Type 1 the number takes ten characters: row 1 on six, then a dot and the family's rank
    // on three digits, so the second line opens with five spaces and 1.002.
    EXPECT_EQ(l.substr(0, 10), "     1.00" + std::to_string(f)) << l;
    EXPECT_NE(l.find("<" + NomFamilleDeRang(f, kFamilleMatieres) + ">"), std::string::npos) << l;
  }
  EXPECT_EQ(XiNumeroCourant(TableMatieres), matiere);
  matieres.Exportateur = nullptr;
}

}  // namespace
}  // namespace velcor::echange
