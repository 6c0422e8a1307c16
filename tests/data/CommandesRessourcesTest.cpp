// The resource setters on the local road (a base opened without a server): creation and its
// cascades, copies and their names, deletion and its cascades in order, the room-count check, the
// teacher service arithmetic, partitions and part links.

#include "data/tables/CommandesRessources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Commandes.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Calendriers.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/LiensParties.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TablePassante.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace {

// Receives entries from the notifications and from the cascade callbacks alike, so one comparison
// checks the order between them.
std::vector<std::string> journalCommandesRessourcesTest;

// Leaves modifications out, so the journal holds creations and deletions. The name comes from the
// current record, which must therefore still be readable when a deletion is notified.
void NoterRessource(uint8_t op, int32_t, int32_t) {
  if (op != kOperationModification) journalCommandesRessourcesTest.push_back("ressource" + std::to_string(op) + ":" + NomRessourceCourante());
}
// Carries no identity: what can be checked is how many relations went and at which point of the
// cascade.
void NoterRelation(uint8_t op, int32_t, int32_t) {
  if (op == kOperationSuppression) journalCommandesRessourcesTest.push_back("relation-");
}
void NoterLien(uint8_t op, int32_t, int32_t) {
  if (op == kOperationSuppression) journalCommandesRessourcesTest.push_back("lien-");
}

// Captures the text by value, because the callback is stored and runs long after the argument has
// gone.
std::function<void()> Noter(const std::string& quoi) {
  return [quoi] { journalCommandesRessourcesTest.push_back(quoi); };
}

// Gives each test empty services and cascades, so an effect seen in a test comes from the tables
// or from the callbacks that test installs.
class CommandesRessources : public ::testing::Test {
 protected:
  // The cascades are saved before they are emptied, and the journal is cleared last so that the
  // default records leave no trace in it.
  void SetUp() override {
    cascades_ = CascadesRessources;
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    // One calendar record (the default one) in the calendars' table.
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    journalCommandesRessourcesTest.clear();
  }
  // The cascades as the program filled them, given back for the tests after these.
  decltype(CascadesRessources) cascades_;
  // LiensCours can point at a table local to a test, so it is emptied here too, even if that test
  // stopped early.
  void TearDown() override {
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = cascades_;
    LiensCours = {};
    LibererToutesLesTables();
  }
  // Answers the new record's number, or 0 when the creation is refused. It relies on a successful
  // creation leaving the table on the new resource, which callers also use to read or change it at
  // once.
  static uint32_t Creer(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0,
                        const std::string& code = "") {
    return CreerRessource(genre, code, nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // Called after a test has built its resources, so only what follows is noted. Resources use the
  // second notification slot, relations and links the first.
  static void Observer() {
    DescripteurTable(NumeroTableRessources())->Notification2 = NoterRessource;
    DescripteurTable(NumeroTableRelationsRessources())->Notification1 = NoterRelation;
    DescripteurTable(NumeroTableLiensParties())->Notification1 = NoterLien;
  }
};

TEST_F(CommandesRessources, CreationCascadesAndTheBlankResources) {
  EXPECT_EQ(NombreRessourcesDuGenre(kGenreSalle, 0), 1) << "one blank resource per kind";
  CascadesRessources.CreerQuotitesProfesseur = Noter("quotites");
  CascadesRessources.AffecterLibelleClasse = Noter("libelle-classe");
  CascadesRessources.AffecterLibelleSalle = Noter("libelle-salle");
  // Logs the kind of the resource the intervals are copied from: 0 for a teacher, 2 for a class.
  CascadesRessources.CopierIntervallesElement = [](uint32_t source, uint32_t) {
    journalCommandesRessourcesTest.push_back("intervalles:" + std::to_string(GenreDeLaRessource(source)));
  };
  const uint32_t prof = Creer(kGenreEnseignant, "Martin");
  ASSERT_NE(prof, 0u);
  // A teacher gets quotas and intervals but no class or room label; the class below gets its label
  // and no quotas.
  EXPECT_EQ(journalCommandesRessourcesTest, (std::vector<std::string>{"quotites", "intervalles:0"}));
  EXPECT_EQ(TableRessources->Enseignant.MotDePasse[0], 0) << "no password made of the name";
  // This is the one relation a new teacher has, and it accounts for the single "relation-" when a
  // teacher is deleted.
  EXPECT_TRUE(ChercherRelationPropre(prof));
  EXPECT_EQ(XiNumeroCourant(TableRessources), prof) << "left on the new resource";

  journalCommandesRessourcesTest.clear();
  const uint32_t classe = Creer(kGenreClasse, "6A");
  EXPECT_EQ(journalCommandesRessourcesTest, (std::vector<std::string>{"libelle-classe", "intervalles:2"}));
  const uint32_t options = PartitionOptionsDeClasse(classe);
  ASSERT_NE(options, 0u) << "a class gets its options partition";
  ASSERT_TRUE(CreerPartition("TD", classe));
  // Creating a partition leaves its table on the new record, which is how the tests obtain its
  // number.
  const uint32_t td = XiNumeroCourant(TablePartitions);
  const uint32_t g1 = Creer(kGenreTD, "G1", td);
  ASSERT_NE(g1, 0u);
  // The resource keeps the value of NumeroDePartition, so the partition's record number must be
  // converted before comparing.
  EXPECT_EQ(TableRessources->NumeroPartition, static_cast<uint32_t>(NumeroDePartition(td)));
  EXPECT_TRUE(ChercherRelationRessources(classe, g1));
  EXPECT_EQ(Creer(kGenreTD, "G1", td), 0u) << "same name and code in the same partition";
  ASSERT_TRUE(CreerPartition("Langues", classe));
  EXPECT_NE(Creer(kGenreTD, "G1", XiNumeroCourant(TablePartitions)), 0u) << "another partition";
  // The second "G1" is still the current resource, and the link to the first was made by its
  // creation, with no call from the test.
  EXPECT_TRUE(PartiesLiees(g1, XiNumeroCourant(TableRessources))) << "TD groups of other partitions are linked";
  EXPECT_EQ(Creer(kGenreTD, "G9"), 0u) << "a TD group needs a partition";
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

TEST_F(CommandesRessources, CopiesAreNamedUntilOneIsFree) {
  // The prefix comes from the translations, so the expected names are built from it and do not
  // depend on the language.
  const std::string copie = TraduireCle("SupConstCopieDe");
  ASSERT_FALSE(copie.empty());
  struct Cas {
    TypeGenreRessource genre;
    std::string nom;
    int32_t essai;
    std::string attendu;
  };
  const std::string trente(30, 'x');
  // A room's first attempt keeps the plain name, while a class gets the prefix at once. Names hold
  // 30 characters: 30 x's give up four of them for " (2)", leaving 26. A class name of 25 leaves
  // too little room for the prefix, which is then dropped whole.
  const std::vector<Cas> cas = {
      {kGenreSalle, "B12", 1, "B12"},
      {kGenreSalle, "B12", 2, "B12 (2)"},
      {kGenreClasse, "A", 1, copie + " A"},
      {kGenreClasse, "A", 3, copie + " A (3)"},
      {kGenreSalle, trente, 2, std::string(26, 'x') + " (2)"},
      {kGenreClasse, std::string(25, 'y'), 1, std::string(25, 'y')},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomCopieRessource(c.genre, c.nom, c.essai), c.attendu) << c.nom << " " << c.essai;

  const uint32_t a = Creer(kGenreClasse, "A");
  ASSERT_NE(a, 0u);
  ASSERT_TRUE(DupliquerRessourceDe(a, 0));
  // The second copy finds the first attempt's name taken by the copy just made and moves on to
  // "(2)".
  ASSERT_TRUE(DupliquerRessourceDe(a, 0));
  std::vector<std::string> noms;
  // Answering false lets the walk go on. The blank class is not visited, as the expected list
  // shows.
  ParcourirRessourcesDuGenre(kGenreClasse, [](void* d) {
    static_cast<std::vector<std::string>*>(d)->push_back(NomRessourceCourante());
    return false;
  }, &noms);
  EXPECT_EQ(noms, (std::vector<std::string>{"A", copie + " A", copie + " A (2)"}));
}

// On the local road too: a code another resource of the kind holds, a rename or a creation that
// makes a twin (same kind, partition, name, first name and code) answer false and change nothing.
// The cases run in turn, each on the state the previous ones left.
TEST_F(CommandesRessources, DuplicateCodesAndTwinsAreRefused) {
  const uint32_t b12 = Creer(kGenreSalle, "B12", 0, "S1"), b13 = Creer(kGenreSalle, "B13");
  const uint32_t classe = Creer(kGenreClasse, "6A");
  // A single refused creation gives 0 and makes the whole product 0.
  ASSERT_NE(b12 * b13 * classe, 0u);
  struct Cas {
    const char* nom;
    uint32_t sur;
    std::function<bool()> appel;
    bool accepte;
  };
  // The order matters. Once "B13" has become a "B12" without code, the only difference left
  // between the two rooms is "S1", so clearing that code is refused. Creating a third "B12" fails
  // without a code for the same reason and succeeds with "S9".
  const std::vector<Cas> cas = {
      {"code of another room", b13, [] { return ModifierCodeRessource("S1"); }, false},
      {"code of another room, other case", b13, [] { return ModifierCodeRessource("s1"); }, false},
      {"code held by another kind", classe, [] { return ModifierCodeRessource("S1"); }, true},
      {"same name as a room of another code", b13, [] { return ModifierNomRessource("B12"); }, true},
      {"dropping the code makes a twin", b12, [] { return ModifierCodeRessource(""); }, false},
      {"create a twin", b12, [] { return CreerRessource(kGenreSalle, "", "B12", "", 0, true); }, false},
      {"create a room of a taken name, other code", b12, [] { return CreerRessource(kGenreSalle, "S9", "B12", "", 0, true); },
       true},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableRessources, c.sur)) << c.nom;
    const TypeRessource avant = *TableRessources;
    const int32_t nombre = XiNombre(TableRessources);
    EXPECT_EQ(c.appel(), c.accepte) << c.nom;
    // An accepted case changes the table on purpose, so the checks below concern refusals alone.
    if (c.accepte) continue;
    EXPECT_EQ(XiNumeroCourant(TableRessources), c.sur) << c.nom << ": the table stays on the resource";
    EXPECT_EQ(XiNombre(TableRessources), nombre) << c.nom;
    // Moving to the record again reloads the buffer, so the comparison concerns what is stored and
    // not only what the setter left in memory.
    ASSERT_TRUE(XiAllerA(TableRessources, c.sur));
    EXPECT_EQ(std::memcmp(&avant, TableRessources, sizeof avant), 0) << c.nom << ": the stored record is unchanged";
  }
  // A copy keeps its source's code: only its name moves on until it is free.
  ASSERT_TRUE(XiAllerA(TableRessources, b12));
  ASSERT_TRUE(DupliquerRessource(0));
  // The first attempt would be "B12" with code "S1", a twin of its source, so the second name is
  // taken.
  EXPECT_EQ(NomRessourceCourante(), "B12 (2)");
  EXPECT_EQ(LireChaineCourte(TableRessources->Code, kLongueurCode), "S1");
}

TEST_F(CommandesRessources, DeletionCascadesInOrder) {
  // Each cascade is replaced by a note of its passage. This one appears in neither expected list,
  // since no room is deleted in those two steps.
  CascadesRessources.DissocierSallesDuGroupeDeSalles = Noter("dissocier");
  CascadesRessources.SupprimerRelationsEleves = Noter("eleves");
  CascadesRessources.SupprimerPeriodesDeLaRessource = Noter("periodes");
  CascadesRessources.SupprimerAccesDeLaRessource = Noter("acces");
  CascadesRessources.SupprimerLibelleClasse = Noter("libelle-classe");
  CascadesRessources.SupprimerLibelleSalle = Noter("libelle-salle");
  CascadesRessources.SupprimerIntervallesElement = Noter("intervalles");
  // The number passed to the cascade is logged with it, as it depends on the kind deleted: 1 for
  // the teacher, 2 for the class and the TD group.
  CascadesRessources.SupprimerRelationsFamilleDeLElement = [](int32_t g) { journalCommandesRessourcesTest.push_back("familles" + std::to_string(g)); };
  CascadesRessources.SupprimerApportsDElement = [](int32_t g) { journalCommandesRessourcesTest.push_back("apports" + std::to_string(g)); };
  CascadesRessources.SupprimerQuotitesProfesseur = Noter("quotites");
  const uint32_t classe = Creer(kGenreClasse, "6A");
  ASSERT_TRUE(CreerPartition("TD", classe));
  const uint32_t g1 = Creer(kGenreTD, "G1", XiNumeroCourant(TablePartitions));
  ASSERT_NE(g1, 0u);
  const uint32_t prof = Creer(kGenreEnseignant, "Martin");
  // Placed after the creations, so the journal does not fill with their records.
  Observer();
  journalCommandesRessourcesTest.clear();

  ASSERT_TRUE(XiAllerA(TableRessources, prof));
  SupprimerRessource();
  // Everything attached to the teacher goes first and the resource is notified last, while its
  // name can still be read.
  EXPECT_EQ(journalCommandesRessourcesTest, (std::vector<std::string>{"eleves", "periodes", "acces", "relation-", "libelle-classe",
                                               "libelle-salle", "intervalles", "familles1", "apports1", "quotites",
                                               "ressource2:Martin"}));
  journalCommandesRessourcesTest.clear();
  // A class deletes its partitions first, and their parts with their own cascades.
  ASSERT_TRUE(XiAllerA(TableRessources, classe));
  SupprimerRessource();
  // "G1" loses two relations, its own and the one with the class. The class then has a single one
  // left, because the shared relation went with its part.
  const std::vector<std::string> attendu = {
      // the TD group, through its partition
      "eleves", "periodes", "acces", "relation-", "relation-", "libelle-classe", "libelle-salle", "intervalles",
      "familles2", "apports1", "ressource2:G1",
      // then the class itself (its options partition held no part)
      "eleves", "periodes", "acces", "relation-", "libelle-classe", "libelle-salle", "intervalles", "familles2",
      "apports1", "ressource2:6A"};
  EXPECT_EQ(journalCommandesRessourcesTest, attendu);
  // Both the "TD" partition and the options partition made with the class are gone.
  EXPECT_EQ(XiNombre(TablePartitions), 0);
  EXPECT_FALSE(RessourceExiste(g1));
  // The blank resource cannot be deleted.
  ASSERT_TRUE(XiAllerA(TableRessources, NumeroPremiereRessourceDuGenre(kGenreSalle)));
  // The call returns nothing, so the refusal shows only in the count.
  SupprimerRessource();
  EXPECT_EQ(NombreRessourcesDuGenre(kGenreSalle, 0), 1);
}

// A link table and a course table the way the course unit describes them.
struct LienCours {
  uint32_t Ressource;
  uint32_t Cours;
  uint8_t Genre;
  // Begins at offset 9 and brings the record to 16 bytes without padding; the offsets given to
  // LiensCours below must follow any change of these fields.
  uint8_t Semaines[7];
};

TEST_F(CommandesRessources, RoomCountAnswers) {
  LienCours* liens = nullptr;
  XiCreerTable(liens, 0, sizeof(LienCours), 2);
  // The first index sorts by resource and then course, which keeps one resource's links side by
  // side; the second finds links by course.
  XiDefinirIndex(liens, 1, 2, false);
  XiDefinirSegment(liens, 1, 1, &liens->Ressource, 4, ComparerCardinal);
  XiDefinirSegment(liens, 1, 2, &liens->Cours, 4, ComparerCardinal);
  XiDefinirIndex(liens, 2, 1, false);
  XiDefinirSegment(liens, 2, 1, &liens->Cours, 4, ComparerCardinal);
  // Receives the address of the local pointer, not its value, so it must be cleared before this
  // function returns.
  LiensCours.TableLiens = reinterpret_cast<void**>(&liens);
  LiensCours.DecalageRessource = 0;
  LiensCours.DecalageCours = 4;
  LiensCours.DecalageGenre = 8;
  LiensCours.DecalageSemaines = 9;

  bool ficheSeule = false;
  int32_t necessaires = 0, analyse = 4;
  // The three callbacks read locals by reference, so the test changes their answers by assigning a
  // variable between two checks.
  CascadesRessources.FicheSalleEditeGroupeSeul = [&] { return ficheSeule; };
  CascadesRessources.NombreSallesNecessairesGroupe = [&] { return necessaires; };
  CascadesRessources.AnalyseCoursGroupeDeSalles = [&] { return analyse; };
  const uint32_t prof = Creer(kGenreEnseignant, "P");
  const uint32_t simple = Creer(kGenreSalle, "S");
  const uint32_t groupe = Creer(kGenreSalle, "G");
  const uint32_t membre = Creer(kGenreSalle, "M");
  const uint32_t autre = Creer(kGenreSalle, "N");
  // Writes the number of rooms straight into the record, past the setter whose check is under
  // test.
  auto nombre = [](uint32_t salle, int32_t n) {
    XiAllerA(TableRessources, salle);
    TableRessources->Salle.NombreSalles = n;
    XiModifier(TableRessources);
  };
  nombre(groupe, 3);
  // The check works on the current resource, hence the move before each call.
  auto controle = [](uint32_t r, int32_t n) {
    XiAllerA(TableRessources, r);
    return ControleNombreSalles(n);
  };
  ASSERT_TRUE(CreerRelationRessources(groupe, membre));

  // A teacher is no room, which has an answer of its own.
  EXPECT_EQ(controle(prof, 2), 6);
  EXPECT_EQ(controle(membre, 2), 5) << "a room of a group cannot become one";
  // A plain room going from 1 to 2 would become a group, which is answered by 1.
  EXPECT_EQ(controle(simple, 2), 1);
  EXPECT_EQ(controle(simple, 1), 0);
  EXPECT_EQ(controle(groupe, 3), 0);
  // Growing from 3 to 5 raises no objection, until the room form edits the group alone and the
  // answer becomes 2.
  EXPECT_EQ(controle(groupe, 5), 0);
  ficheSeule = true;
  EXPECT_EQ(controle(groupe, 5), 2);
  ficheSeule = false;
  EXPECT_EQ(controle(groupe, 1), 4) << "one room attached, no course";
  ASSERT_TRUE(CreerRelationRessources(groupe, autre));
  EXPECT_EQ(controle(groupe, 1), 10) << "two rooms attached";
  ASSERT_TRUE(ChercherRelationRessources(groupe, autre));
  // Deletes the current relation, so the search just above is what selects it. One attached room
  // is left.
  SupprimerRelationRessources();
  liens->Ressource = groupe;
  liens->Cours = 1;
  XiInserer(liens);
  // Once a course uses the group, reducing it to one room hands back the answer of the course
  // analysis unchanged.
  for (int32_t a : {8, 9, 4}) {
    analyse = a;
    EXPECT_EQ(controle(groupe, 1), a);
  }
  necessaires = 3;
  // Two rooms would be left where the courses need three. With a need of two the same request
  // gives 3.
  EXPECT_EQ(controle(groupe, 2), 7);
  necessaires = 2;
  EXPECT_EQ(controle(groupe, 2), 3);

  // The setter refuses answers 5 and above and follows 1 and 4.
  CascadesRessources.DetacherSalleDeSonGroupe = Noter("detacher");
  CascadesRessources.DissocierSallesDuGroupeDeSalles = Noter("dissocier");
  XiAllerA(TableRessources, membre);
  // The check answers 5 for a room belonging to a group, so the setter stops there.
  EXPECT_FALSE(ModifierNombreSallesRessource(2));
  XiAllerA(TableRessources, simple);
  // Answer 1: the setter first has the room detached from any group, the first entry expected in
  // the journal, then stores the 2.
  EXPECT_TRUE(ModifierNombreSallesRessource(2));
  EXPECT_EQ(TableRessources->Salle.NombreSalles, 2);
  EXPECT_FALSE(ModifierNombreSallesRessource(0));
  XiAllerA(TableRessources, groupe);
  analyse = 4;
  // Answer 4 leads to the rooms being dissociated from the group, the second journal entry.
  EXPECT_TRUE(ModifierNombreSallesRessource(1));
  EXPECT_EQ(journalCommandesRessourcesTest, (std::vector<std::string>{"detacher", "dissocier"}));
  // Cleared before the table is destroyed, while the pointer it refers to is still valid.
  LiensCours = {};
  XiDetruireTable(liens);
}

TEST_F(CommandesRessources, TeacherServiceArithmetic) {
  StatutEnseignant statut{/*Quotite*/ 180000, /*T1*/ 100000, /*T3*/ 20000, /*T2Forfaitaire*/ 10000, 5, 6};
  // Reads the local by reference, so assigning statut later changes what the setters see. Only
  // status 1 is known.
  ServicesRessources.LireStatut = [&](uint32_t s, StatutEnseignant& v) {
    v = statut;
    return s == 1;
  };
  ServicesRessources.StatutParDefaut = [] { return 1u; };
  ServicesRessources.ApportProfesseurParDefaut = [] { return 150000; };
  ServicesRessources.MinimumT3HeuresSupplementaires = [] { return 36000; };
  const uint32_t prof = Creer(kGenreEnseignant, "Martin");
  ASSERT_TRUE(XiAllerA(TableRessources, prof));
  // Refers into the table's buffer, so later checks see the values a setter has just written
  // without reading again.
  const TypeEnseignantRessource& e = TableRessources->Enseignant;
  // Ratio of the status: (180000 - 100000 - 20000 - 10000) / 100000 = 0.5.
  EXPECT_EQ(e.QuotiteService, 150000);
  // A new teacher takes T1 and the weekly maximum from the status. T2 is T1 times the ratio,
  // 100000 x 0.5, and T3 starts at 0.
  EXPECT_EQ(e.QuotiteT1, 100000);
  EXPECT_EQ(e.QuotiteT2, 50000);
  EXPECT_EQ(e.QuotiteT3, 0);
  EXPECT_EQ(e.MaxT1Hebdo, 5);

  // T3 is found first, since T1 is a share of what remains of the service after T3 and the flat
  // T2; T2 then follows from T1.
  ASSERT_TRUE(ModifierQuotiteServiceRessource(90000));
  EXPECT_EQ(e.QuotiteT3, 18000) << "90000 x 36000 / 180000";
  EXPECT_EQ(e.QuotiteT1, 41333) << "(90000 - 18000 - 10000) x 100000 / 150000, rounded";
  EXPECT_EQ(e.QuotiteT2, 20666) << "41333 x 0.5 = 20666.5: a conventional T2 rounds halves to even";
  ASSERT_TRUE(ModifierQuotiteT1Ressource(60000));
  EXPECT_EQ(e.QuotiteT2, 30000);
  // Here T1 was chosen, so T3 takes the remainder, which is -10000: it is not held at zero.
  EXPECT_EQ(e.QuotiteT3, 90000 - 60000 - 30000 - 10000);
  // A status whose quota less T3 and flat T2 is 0: the system's fall-back, no fault.
  statut = {30000, 10000, 20000, 10000, 0, 0};
  ASSERT_TRUE(ModifierQuotiteT3Ressource(5000));
  // 30000 - 20000 - 10000 leaves a divisor of 0, for which MulDiv answers -1, and that value is
  // stored.
  EXPECT_EQ(e.QuotiteT1, -1);
  statut.Quotite = 0;
  // The quota itself is now the divisor of T3. The setter still answers true and keeps the -1.
  EXPECT_TRUE(ModifierQuotiteServiceRessource(1000));
  EXPECT_EQ(e.QuotiteT3, -1);
  EXPECT_EQ(MulDiv(7, 3, 2), 11) << "10.5 rounds away from zero";
  EXPECT_EQ(MulDiv(-7, 3, 2), -11);
  // Setters of teachers answer their fixed value on other kinds.
  ASSERT_TRUE(XiAllerA(TableRessources, NumeroPremiereRessourceDuGenre(kGenreSalle)));
  // On a room the service setter answers false and the first-name setter true, so a true answer
  // does not prove that something was stored.
  EXPECT_FALSE(ModifierQuotiteServiceRessource(1));
  EXPECT_TRUE(ModifierPrenomRessource("X"));
}

TEST_F(CommandesRessources, SmallSetterRules) {
  const uint32_t classe = Creer(kGenreClasse, "6A", 0, "C6");
  // Renaming to its own name answers true and changes nothing.
  int32_t envois = 0;
  EXPECT_TRUE(ModifierNomRessource("6A"));
  EXPECT_TRUE(ModifierCodeRessource("C6"));
  // An identifier already borne by the record itself is refused; an empty one always accepted.
  EXPECT_TRUE(ModifierIdentifiantRessource("ID1"));
  EXPECT_FALSE(ModifierIdentifiantRessource("ID1"));
  EXPECT_TRUE(ModifierIdentifiantRessource(""));
  // Accepted again because the empty text just above took the identifier off the record.
  EXPECT_TRUE(ModifierIdentifiantRessource("ID1"));
  const uint32_t salle = Creer(kGenreSalle, "S");
  EXPECT_TRUE(ModifierIdentifiantRessource("ID1")) << "another kind may bear it";
  // Protection with an empty owner on a resource without owner: the supervisor account.
  EXPECT_TRUE(ModifierProtectionRessource(true, ""));
  EXPECT_EQ(LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire), "SPR");
  EXPECT_EQ(TableRessources->Salle.Protection, 1);
  // Calendar of a class from 3 to 5: its parts on 3 follow, the others stay.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(CreerCalendrier("C" + std::to_string(i), 0));
  ASSERT_TRUE(XiAllerA(TableRessources, classe));
  // Set before the parts exist: a new TD group starts with the calendar of its class, so both
  // groups below begin on 3.
  ASSERT_TRUE(ModifierCalendrierRessource(3));
  ASSERT_TRUE(CreerPartition("TD", classe));
  const uint32_t partition = XiNumeroCourant(TablePartitions);
  const uint32_t suit = Creer(kGenreTD, "A", partition);
  const uint32_t reste = Creer(kGenreTD, "B", partition);
  // The current resource is still "B", so this one leaves 3 and no longer matches the class when
  // the latter moves to 5.
  ASSERT_TRUE(ModifierCalendrierRessource(4));
  ASSERT_TRUE(XiAllerA(TableRessources, classe));
  ASSERT_TRUE(ModifierCalendrierRessource(5));
  XiAllerA(TableRessources, suit);
  EXPECT_EQ(TableRessources->Classe.Calendrier, 5u);
  XiAllerA(TableRessources, reste);
  EXPECT_EQ(TableRessources->Classe.Calendrier, 4u);
  EXPECT_FALSE(ModifierCalendrierRessource(99)) << "a calendar that does not exist";
  // Rights: a refused modification shows the message and answers false.
  std::vector<std::string> messages;
  CascadesRessources.MessageRefus = [&](const std::string& texte, const std::string& titre) {
    messages.push_back(titre + "|" + texte);
  };
  // Withholds the right over rooms alone; the current room is then refused before its hours are
  // touched.
  ServicesRessources.Droit = [](DroitRessource d) { return d != DroitRessource::ModifierSalles; };
  XiAllerA(TableRessources, salle);
  EXPECT_FALSE(ModifierMaxHeuresJourRessource(4));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("SupRessourceModificationImpossible") + "|" +
                             TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"));
  (void)envois;
}

TEST_F(CommandesRessources, PartLinkReasonsAndRules) {
  int32_t conflit = 0;
  // False means that the courses of the two resources collide. It stays so for the whole table of
  // cases, which shows which reasons are tested before the collision.
  SansConflitDeCours = [](uint32_t, uint32_t) { return false; };
  const uint32_t prof = Creer(kGenreEnseignant, "P");
  const uint32_t classe = Creer(kGenreClasse, "6A");
  const uint32_t autreClasse = Creer(kGenreClasse, "6B");
  ASSERT_TRUE(CreerPartition("TD", classe));
  const uint32_t td = XiNumeroCourant(TablePartitions);
  const uint32_t a = Creer(kGenreTD, "A", td);
  const uint32_t b = Creer(kGenreTD, "B", td);
  const uint32_t option = Creer(kGenreOption, "Latin", PartitionOptionsDeClasse(classe));
  const uint32_t groupe = Creer(kGenreGroupe, "G");
  // Putting "A" and the other class in one group is what makes their link impossible.
  ASSERT_TRUE(CreerRelationRessources(groupe, a));
  ASSERT_TRUE(CreerRelationRessources(groupe, autreClasse));
  struct Cas {
    uint32_t x, y;
    int32_t raison;
  };
  // Reason 4 covers a resource paired with itself or one that does not exist, 1 a side that is
  // neither class nor part, 2 a class with its own part or two members of one group, and 3 a
  // collision. Swapping the two sides does not change the reason.
  const std::vector<Cas> cas = {
      {a, a, 4},      {a, 999, 4},        {prof, a, 1},    {a, prof, 1},    {classe, a, 2}, {a, classe, 2},
      {a, autreClasse, 2} /* one group holds both */,      {a, b, 3} /* the courses collide */,
  };
  for (const Cas& c : cas) EXPECT_EQ(VerifierLienParties(c.x, c.y), c.raison) << c.x << "-" << c.y;
  SansConflitDeCours = [](uint32_t, uint32_t) { return true; };
  // With the collision lifted, the pair that gave 3 is accepted.
  EXPECT_EQ(VerifierLienParties(a, b), 0);
  (void)conflit;

  EXPECT_FALSE(CreerLienParties(classe, a, false)) << "a class and its own part";
  EXPECT_TRUE(CreerLienParties(b, option, true));
  // A start value that is neither 0 nor 1 proves that the function wrote its answer.
  uint8_t obligatoire = 9;
  EXPECT_TRUE(PartiesLieesObligatoire(option, b, obligatoire));
  EXPECT_EQ(obligatoire, 0) << "an option's link is never compulsory";
  ASSERT_TRUE(CreerLienParties(a, b, false));
  EXPECT_EQ(XiNombre(TableLiensParties), 4) << "each link is two records";
  EXPECT_TRUE(CreerLienParties(a, b, false)) << "existing: nothing changes";
  // The parts are given in reverse order, yet the existing pair of records is upgraded and no
  // third is added.
  EXPECT_TRUE(CreerLienParties(b, a, true));
  EXPECT_EQ(XiNombre(TableLiensParties), 4);
  EXPECT_TRUE(PartiesLieesObligatoire(a, b, obligatoire));
  EXPECT_EQ(obligatoire, 1) << "asked as compulsory: upgraded";
  // Answers true although the link is kept, so the count below is what shows the outcome.
  EXPECT_TRUE(SupprimerLienParties(a, b, false));
  EXPECT_EQ(XiNombre(TableLiensParties), 4) << "compulsory links stay without even-compulsory";
  EXPECT_TRUE(SupprimerLienParties(a, b, true));
  // What remains is the link between "B" and the option.
  EXPECT_EQ(XiNombre(TableLiensParties), 2);
  EXPECT_TRUE(CreerLienParties(autreClasse, b, false)) << "a class with a part of another class";
}

TEST_F(CommandesRessources, PartitionsDuplicateAndRecolour) {
  const uint32_t classe = Creer(kGenreClasse, "6A");
  const uint32_t cible = Creer(kGenreClasse, "6B");
  ASSERT_TRUE(CreerPartition("TD", cible));
  ASSERT_TRUE(CreerPartition("TD2", cible));
  EXPECT_FALSE(CreerPartition("td", cible)) << "one name per class, whatever the case";
  ASSERT_TRUE(CreerPartition("TD", classe));
  const uint32_t td = XiNumeroCourant(TablePartitions);
  Creer(kGenreTD, "A", td);
  // Creating the part does not guarantee the position of the partition table, and the duplication
  // copies the current partition.
  ASSERT_TRUE(XiAllerA(TablePartitions, td));
  ASSERT_TRUE(DupliquerPartition(cible));
  // The target class already has "TD" and "TD2", so the next free number is 3. The part "A" is
  // copied along with the partition.
  EXPECT_EQ(NomPartitionCourante(), "TD3");
  EXPECT_EQ(NombrePartiesDeLaPartition(XiNumeroCourant(TablePartitions)), 1);
  // The name is cut to 28 characters so that the two digits still fit in 30.
  EXPECT_EQ(NomCopiePartition(std::string(30, 'p'), 12), std::string(28, 'p') + "12");
  // Colours: options yellow; named partitions with parts alternate, empty ones keep theirs.
  ASSERT_TRUE(CreerPartition("Langues", classe));
  const uint32_t langues = XiNumeroCourant(TablePartitions);
  Creer(kGenreTD, "L1", langues);
  ASSERT_TRUE(CreerPartition("Vide", classe));
  // Saves and restores the position around the move, so reading a colour does not disturb the
  // current partition.
  auto couleur = [](uint32_t p) {
    SauverPositionPartitions();
    XiAllerA(TablePartitions, p);
    const int32_t c = TablePartitions->Couleur;
    RestaurerPositionPartitions();
    return c;
  };
  // Goes through the named partitions in name order: "Langues" takes the first colour and "TD" the
  // second. "Vide" has no part, is passed over and keeps the 0 it had.
  RecolorerPartitionsDeLaClasse(classe);
  EXPECT_EQ(couleur(PartitionOptionsDeClasse(classe)), 0x00FFFF);
  EXPECT_EQ(couleur(langues), 0x808000) << "first by name";
  EXPECT_EQ(couleur(td), 0x800080);
  EXPECT_EQ(couleur(PartitionDeClasse(classe, "Vide")), 0);
}

}  // namespace
