/*
 * Checks the links between resources and subjects, and between resources and partitions, in three
 * forms: rows in memory, stored bytes and commands sent to a server. The fixture rebuilds the
 * tables for each test and loads two subjects and four teachers whose ids differ from their record
 * numbers, so that a mix-up of the two shows. Tests pass record numbers to the functions, then
 * compare the rows, the bytes or the captured payloads. With the connection hooks empty, changes
 * are made locally; once a test sets them, selections go out as lists of ids.
 */
#include "data/tables/RelationsRessourcesMatieres.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessourcesPartitions.h"
#include "data/tables/RenvoisTables.h"
#include "foundation/Xi.h"

using velcor::test::Hex;

namespace {

// Records of the given ids (record numbers 1, 2, ...); `remplir` writes the k-th stored record
// (0-based), so that the unique keys of the resources and partitions differ.
void InsererRelationsRessourcesMatieresTest(int32_t emplacement, std::initializer_list<int32_t> idents,
             void (*remplir)(uint8_t* stocke, int k) = nullptr) {
  int k = 0;
  for (int32_t ident : idents) {
    NoticeModification notice;
    notice.Operation = kOperationInsertion;
    notice.NumeroTable = NumerosTables[emplacement];
    notice.Ident = ident;
    DescripteurTablePersistante* d = DescripteurTable(notice.NumeroTable);
    // The stored buffer belongs to the table's descriptor and serves for every record, so bytes
    // left by the previous one are cleared before `remplir` sets its few fields.
    std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
    if (remplir != nullptr) remplir(d->TamponStocke, k++);
    // ASSERT in a helper only leaves the helper; the calling test would go on with fewer records.
    ASSERT_TRUE(AppliquerModificationTable(notice));
  }
}

// Teachers named "A", "B", ... with order numbers 1, 2, ...
void Enseignant(uint8_t* stocke, int k) {
  // Byte 81 is the length of the name and byte 82 its only character: k = 2 gives "C", with order
  // number 3 at offset 176.
  stocke[81] = 1;
  stocke[82] = static_cast<uint8_t>('A' + k);
  stocke[176] = static_cast<uint8_t>(k + 1);
}

// Partitions "A", "B", ... of the resource of id 560, numbered 1, 2, ...
void Partition(uint8_t* stocke, int k) {
  stocke[0] = 1;
  stocke[1] = static_cast<uint8_t>('A' + k);
  stocke[32] = static_cast<uint8_t>(k + 1);
  // 560 is 0x0230, stored low byte first.
  stocke[36] = 0x30;
  stocke[37] = 0x02;
}

// Lists the relations as "kind:resource:subject", in record numbers and in the order of index 0.
// It moves the table's cursor, so position the table again before reading its fields.
std::vector<std::string> RelationsRelationsRessourcesMatieresTest() {
  std::vector<std::string> v;
  for (bool b = XiPremier(TableRelationsRessourcesMatieres, 0); b; b = XiSuivant(TableRelationsRessourcesMatieres, 0))
    v.push_back(std::to_string(TableRelationsRessourcesMatieres->Genre) + ":" +
                std::to_string(TableRelationsRessourcesMatieres->Ressource) + ":" +
                std::to_string(TableRelationsRessourcesMatieres->Matiere));
  return v;
}

// Keeps the values in the order given, without sorting them. The caller owns the result and
// releases it with EnsembleLiberer.
EnsembleCardinaux Ensemble(std::initializer_list<uint32_t> valeurs) {
  EnsembleCardinaux e;
  EnsembleInitialiser(e);
  for (uint32_t v : valeurs) EnsembleAjouterEnFin(v, e);
  return e;
}

class RelationsRessourcesMatieres : public ::testing::Test {
 protected:
  // Hooks are emptied before the tables are filled, so that the insertions stay local. Ids become
  // record numbers by rank: subjects 228 and 456 are 1 and 2, resources 560, 1120, 1680 and 2240
  // are 1 to 4.
  void SetUp() override {
    Liaison = {};
    ServicesRelationsRM = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    InsererRelationsRessourcesMatieresTest(kEmplacementMatieres, {228, 456});
    InsererRelationsRessourcesMatieresTest(kEmplacementRessources, {560, 1120, 1680, 2240}, Enseignant);
  }
  // The hooks set by a test capture its local variables by reference. Those are gone by now, so
  // the hooks are dropped before anything else runs.
  void TearDown() override {
    Liaison = {};
    ServicesRelationsRM = {};
    LibererToutesLesTables();
  }
};

TEST_F(RelationsRessourcesMatieres, LinkingASubjectToTeachersCreatesTheMissingRelations) {
  ASSERT_TRUE(CreerRelationRessourceMatiere(2, 1, 0));
  EXPECT_FALSE(CreerRelationRessourceMatiere(9, 1, 0));  // no such resource
  EnsembleCardinaux profs = Ensemble({1, 2, 3});
  int attentes = 0;
  // The total announced covers the whole selection: 3, although the relation of resource 2 already
  // exists and only two are created.
  ServicesRelationsRM.DebutAttente = [&](int32_t total) { attentes += total; };
  ASSERT_TRUE(LierMatiereAuxProfesseurs(profs, 1));
  EXPECT_EQ(profs.Nombre, 0);  // the caller's selection is emptied
  EXPECT_EQ(attentes, 3);
  // The relation made first stays first, and linking teacher 2 again adds no second row.
  EXPECT_EQ(RelationsRelationsRessourcesMatieresTest(), (std::vector<std::string>{"0:2:1", "0:1:1", "0:3:1"}));
  // The subject comes first here, the reverse of the order taken by CreerRelationRessourceMatiere.
  EXPECT_TRUE(RelationMatiereRessourceExiste(1, 3));
  EXPECT_FALSE(RelationMatiereRessourceExiste(2, 3));
  EnsembleCardinaux vide = Ensemble({});
  EXPECT_TRUE(LierMatiereAuxProfesseurs(vide, 2));

  // Walkers: the subjects of a resource and the resources of a subject, tables positioned.
  CreerRelationRessourceMatiere(3, 2, 0);
  std::vector<uint32_t> vues;
  void* matieres = TableDeLEmplacement(kEmplacementMatieres);
  // A callback that answers false lets the walk go on. The tables are positioned before each call,
  // so the record number is read from the subject table itself.
  ParcourirMatieresDeRessource(0, 3, [&](void*) {
    vues.push_back(XiNumeroCourant(matieres));
    return false;
  }, nullptr);
  EXPECT_EQ(vues, (std::vector<uint32_t>{1, 2}));
  vues.clear();
  void* ressources = TableDeLEmplacement(kEmplacementRessources);
  // Subject 1 has resources 1, 2 and 3. Answering true at the second one stops the walk, and the
  // walker then answers true as well.
  EXPECT_TRUE(ParcourirRessourcesDeMatiere(1, [&](void*) {
    vues.push_back(XiNumeroCourant(ressources));
    return vues.size() == 2;
  }, nullptr));
  EXPECT_EQ(vues, (std::vector<uint32_t>{1, 2}));

  // Unlinking every pair of two subjects and two teachers.
  EnsembleCardinaux lesMatieres = Ensemble({1, 2});
  EnsembleCardinaux lesProfs = Ensemble({3, 1});
  // Four pairs are tried and three exist: (1, 3), (1, 1) and (2, 3) as subject and teacher. The
  // absent pair (2, 1) does not make the call fail.
  ASSERT_TRUE(DelierMatieresDesProfesseurs(lesMatieres, lesProfs));
  EXPECT_EQ(lesProfs.Nombre, 0);
  EXPECT_EQ(RelationsRelationsRessourcesMatieresTest(), (std::vector<std::string>{"0:2:1"}));
  EnsembleCardinaux une = Ensemble({1});
  ASSERT_TRUE(DelierMatieresDuProfesseur(une, 2));
  EXPECT_TRUE(RelationsRelationsRessourcesMatieresTest().empty());
  for (EnsembleCardinaux* e : {&profs, &vide, &lesMatieres, &lesProfs, &une}) EnsembleLiberer(*e);
}

TEST_F(RelationsRessourcesMatieres, StoredKindsAndIds) {
  // The kinds answered here decide which stored relations match their resource in the read below:
  // resource 4 is of kind 5, resource 2 of kind 2, the others of kind 0.
  ServicesRelationsRM.GenreDeRessource = [](uint32_t r) { return r == 4 ? 5 : static_cast<int32_t>(r == 2 ? 2 : 0); };
  CreerRelationRessourceMatiere(1, 1, 0);
  ASSERT_TRUE(XiAllerA(TableRelationsRessourcesMatieres, 1));
  uint8_t octets[12];
  // Memory holds record numbers 1 and 1; the stored form holds the ids instead, 560 as 30 02 and
  // 228 as E4.
  RelationRessourceMatiereMemoireVersStockee(TableRelationsRessourcesMatieres, octets, 12, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), 12), Hex("00 00 00 00 30 02 00 00 E4 00 00 00"));

  LibererTableRelationsRessourcesMatieres();
  CreerTableRelationsRessourcesMatieres();
  const std::string fichier = std::string(12, '\xFF') +
                              Hex("02 00 00 00 60 04 00 00 C8 01 00 00") +   // class 1120, subject 456
                              Hex("01 00 00 00 30 02 00 00 E4 00 00 00") +   // kind 1: not kept
                              Hex("05 00 00 00 C0 08 00 00 E4 00 00 00") +   // kind 5: not kept
                              Hex("00 00 00 00 60 04 00 00 E4 00 00 00") +   // 1120 is no teacher
                              Hex("00 00 00 00 30 02 00 00 99 99 00 00");    // unknown subject
  LireEnregistrementsTable(NumeroTableRelationsRessourcesMatieres(), reinterpret_cast<const uint8_t*>(fichier.data()),
                           fichier.size());
  // Of the five records one is kept: 1120 becomes resource 2 and 456 subject 2.
  EXPECT_EQ(RelationsRelationsRessourcesMatieresTest(), (std::vector<std::string>{"2:2:2"}));
}

TEST_F(RelationsRessourcesMatieres, SelectionCommandsCarryIdLists) {
  struct Envoi {
    uint32_t commande;
    std::string payload;
    bool attente;
  };
  std::vector<Envoi> envois;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t, int32_t n, const void* d, bool attente, void* reponse,
                                       int32_t capacite) -> uint8_t {
    // The payload is copied because the pointer is only known to be good during the call. The
    // reply is a count of 1 followed by one id, and is written only if it fits the caller's
    // buffer.
    envois.push_back({c, std::string(static_cast<const char*>(d), static_cast<size_t>(n)), attente});
    // The server answers with the last resource (id 1680) or the last subject (id 456).
    const std::string r = c == CM_DELIER_MATIERES_DU_PROFESSEUR ? Hex("01 00 00 00 C8 01 00 00") : Hex("01 00 00 00 90 06 00 00");
    if (capacite >= static_cast<int32_t>(r.size())) std::memcpy(reponse, r.data(), r.size());
    return 1;
  };
  EnsembleCardinaux profs = Ensemble({1, 3});
  ASSERT_TRUE(LierMatiereAuxProfesseurs(profs, 2));
  ASSERT_EQ(envois.size(), 1u);
  EXPECT_EQ(envois[0].commande, CM_LIER_MATIERE_AUX_PROFESSEURS);
  // The subject's id, then the count, then the ids of the selected teachers.
  EXPECT_EQ(envois[0].payload, Hex("C8 01 00 00  02 00 00 00 30 02 00 00 90 06 00 00"));
  EXPECT_TRUE(envois[0].attente);
  // The selection now holds what the server answered: id 1680, turned back into record number 3.
  ASSERT_EQ(profs.Nombre, 1);
  EXPECT_EQ(profs.Valeurs[0], 3u);

  EnsembleCardinaux matieres = Ensemble({1, 2});
  ASSERT_TRUE(DelierMatieresDuProfesseur(matieres, 9));
  // Resource 9 does not exist, so its id goes out as 0 and the command is still sent.
  EXPECT_EQ(envois[1].payload, Hex("00 00 00 00  02 00 00 00 E4 00 00 00 C8 01 00 00"));
  ASSERT_EQ(matieres.Nombre, 1);
  EXPECT_EQ(matieres.Valeurs[0], 2u);

  EnsembleCardinaux m = Ensemble({1});
  EnsembleCardinaux r = Ensemble({2});
  DelierMatieresDesProfesseurs(m, r);
  EXPECT_EQ(envois[2].commande, CM_DELIER_MATIERES_DES_PROFESSEURS);
  // Each list is preceded by its size in bytes: 8 is the count (4) plus one id (4).
  EXPECT_EQ(envois[2].payload, Hex("08 00 00 00 01 00 00 00 E4 00 00 00  08 00 00 00 01 00 00 00 60 04 00 00"));
  // With a server in charge nothing is written locally.
  EXPECT_TRUE(RelationsRelationsRessourcesMatieresTest().empty());
  for (EnsembleCardinaux* e : {&profs, &matieres, &m, &r}) EnsembleLiberer(*e);
}

TEST_F(RelationsRessourcesMatieres, PartitionLinksOfOldBasesAreReadAndWrittenBack) {
  InsererRelationsRessourcesMatieresTest(kEmplacementPartitionsRessources, {44, 88}, Partition);
  const std::string lien = Hex("58 00 00 00 90 06 00 00");  // partition 88, resource 1680
  // Partition id 0x99 matches neither 44 nor 88, so the second link is left out on reading.
  const std::string fichier = std::string(8, '\xFF') + lien + Hex("99 00 00 00 30 02 00 00");
  LireEnregistrementsTable(NumerosTables[kEmplacementRelationsRessourcesPartitions],
                           reinterpret_cast<const uint8_t*>(fichier.data()), fichier.size());
  ASSERT_EQ(XiNombre(TableRelationsRessourcesPartitions), 1);
  ASSERT_TRUE(XiAllerA(TableRelationsRessourcesPartitions, 1));
  EXPECT_EQ(TableRelationsRessourcesPartitions->Partition, 2u);
  EXPECT_EQ(TableRelationsRessourcesPartitions->Ressource, 3u);
  uint8_t octets[8];
  RelationRessourcePartitionMemoireVersStockee(TableRelationsRessourcesPartitions, octets, 8, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), 8), lien);

  // The partitions of a class, and a part's own one.
  ServicesRelationsRM.GenreDeRessource = [](uint32_t r) { return r == 1 ? 2 : 3; };
  // The walk keeps the order of this list, 2 then 1, rather than sorting it.
  ServicesRelationsRM.PartitionsDeClasse = [](uint32_t) { return std::vector<uint32_t>{2, 1}; };
  ServicesRelationsRM.PartitionDeRessource = [](uint32_t) { return 2u; };
  void* partitions = TableDeLEmplacement(kEmplacementPartitionsRessources);
  std::vector<uint32_t> vues;
  const auto noter = [&](void*) {
    vues.push_back(XiNumeroCourant(partitions));
    return false;
  };
  // Both walks add to the same vector: resource 1, of kind 2, gives the class's list, and resource
  // 3, of kind 3, gives its single partition.
  ParcourirPartitionsDeRessourceNumero(1, noter, nullptr);
  ParcourirPartitionsDeRessourceNumero(3, noter, nullptr);
  EXPECT_EQ(vues, (std::vector<uint32_t>{2, 1, 2}));
}

}  // namespace
