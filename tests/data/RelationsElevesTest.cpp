/*
 * Checks the table that ties students to resources: how memberships are read from and written to
 * stored bytes, how they drive headcounts and the links between parts of a class, and what is sent
 * to the server. The fixture builds two classes with their parts and four students, with Liaison
 * empty so that changes apply at once; the last test fills Liaison to capture commands instead.
 * Many functions act on a table's current record, so the tests select one before they call or
 * read. The tests hold record numbers, while stored bytes and payloads carry ids.
 */
#include "data/tables/RelationsEleves.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"

using velcor::test::Hex;

namespace {

class RelationsDesEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    cascades_ = CascadesRessources;
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = {};
    // Comes after the shared function tables are emptied, so that anything it puts there is not
    // wiped. GestionParEleves is set later still for the same reason.
    InitialiserModuleRelationsEleves();
    ServicesRessources.GestionParEleves = [] { return true; };
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    classe = Ressource(kGenreClasse, "6A");
    ASSERT_TRUE(CreerPartition("TD", classe));
    const uint32_t td = XiNumeroCourant(TablePartitions);
    g1 = Ressource(kGenreTD, "G1", td);
    g2 = Ressource(kGenreTD, "G2", td);
    autre = Ressource(kGenreClasse, "6B");
    ASSERT_TRUE(CreerPartition("TD", autre));
    h1 = Ressource(kGenreTD, "H1", XiNumeroCourant(TablePartitions));
    // The option goes into the partition that PartitionOptionsDeClasse gives for 6A, so unlike the
    // TD groups it needs no CreerPartition.
    option = Ressource(kGenreOption, "Latin", PartitionOptionsDeClasse(classe));
    for (const char* nom : {"A", "B", "C", "D"}) {
      ASSERT_TRUE(CreerEleve(nom, "x", 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
  }
  // The cascades as the program filled them, given back for the tests after these.
  decltype(CascadesRessources) cascades_;
  void TearDown() override {
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = cascades_;
    LibererToutesLesTables();
  }
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0) {
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // Reads the headcount kept in the resource's own record, as opposed to asking
  // NombreElevesRessource. It leaves r as the current resource.
  static int32_t Calcule(uint32_t r) {
    XiAllerA(TableRessources, r);
    return TableRessources->EffectifCalcule;
  }
  static bool Ajouter(uint32_t eleve, uint32_t r) { return AjouterEleveARessourceUnique(eleve, r); }
  // Looks up the membership first, since SupprimerRelationEleve is given neither student nor
  // resource and works on the current records. Returns false if there is no such membership. The
  // argument second decides what becomes of a compulsory link between parts.
  static bool Retirer(uint32_t eleve, uint32_t r, uint8_t second = 0) {
    if (!ChercherRelationEleve(static_cast<uint8_t>(GenreDeLaRessource(r)), r, eleve)) return false;
    XiAllerA(TableRessources, r);
    return SupprimerRelationEleve(0, second);
  }
  // False for an optional link and also for no link at all; PartiesLiees tells the two apart.
  static bool Obligatoire(uint32_t a, uint32_t b) {
    uint8_t o = 0;
    return PartiesLieesObligatoire(a, b, o) && o != 0;
  }
  uint32_t classe = 0, g1 = 0, g2 = 0, autre = 0, h1 = 0, option = 0;
  std::vector<uint32_t> eleves;
};

TEST_F(RelationsDesEleves, StoredMembershipsByHand) {
  // Ids: student A 1072, the TD group G1 1680.
  XiAllerA(TableEleves, eleves[0]);
  TableEleves->Ident = 1072;
  XiModifier(TableEleves);
  XiAllerA(TableRessources, g1);
  TableRessources->Numero = 1680;
  XiModifier(TableRessources);
  const auto* d = DescripteurTable(NumeroTableRelationsEleves());
  // Three four-byte integers: kind, resource id, student id. 1680 is 0x690 and 1072 is 0x430,
  // hence 90 06 00 00 and 30 04 00 00.
  ASSERT_EQ(d->TailleStockee, 12);
  // The FF record fills position 0. A membership's id is its byte position, so the first real one
  // is 12 and the second 24; the two refused ones stand at 36 and 48.
  const std::string bloc = std::string(12, '\xFF') + Hex("03 00 00 00 90 06 00 00 30 04 00 00") +
                           Hex("02 00 00 00 90 06 00 00 30 04 00 00") +  // G1 is no class: kept, no resource
                           Hex("05 00 00 00 90 06 00 00 30 04 00 00") +  // kind 5: refused
                           Hex("03 00 00 00 90 06 00 00 99 00 00 00");   // unknown student: refused
  LireEnregistrementsTable(NumeroTableRelationsEleves(), reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
  ASSERT_EQ(XiNombre(TableRelationsEleves), 2);
  ASSERT_TRUE(AllerARelationEleveParId(12));
  EXPECT_EQ(TableRelationsEleves->Genre, kGenreTD);
  EXPECT_EQ(TableRelationsEleves->Ressource, g1);
  EXPECT_EQ(TableRelationsEleves->Eleve, eleves[0]);
  ASSERT_TRUE(AllerARelationEleveParId(24));
  // The stored kind is that of a class while 1680 is a TD group, so the reference is dropped but
  // the student is kept. Written back, the resource id is therefore zero.
  EXPECT_EQ(TableRelationsEleves->Ressource, 0u);

  std::vector<uint8_t> ecrit;
  EcrireEnregistrementsTable(NumeroTableRelationsEleves(), ecrit);
  EXPECT_EQ(std::string(ecrit.begin() + 12, ecrit.end()),
            Hex("03 00 00 00 90 06 00 00 30 04 00 00") + Hex("02 00 00 00 00 00 00 00 30 04 00 00"));
}

// Stored records at their positions: a resource (its name at 81, order at 176, kind at 180) and a
// student (order at 0, name at 85).
std::string RessourceStockee(uint8_t genre, const std::string& nom, uint32_t ordre) {
  // The string has its full size from the start and the parts overwrite bytes in place, so replace
  // takes out as many bytes as it puts in. The name has 94 bytes before it meets the order at 176.
  std::string r(kTailleRessourceStockee, '\0');
  r[81] = static_cast<char>(nom.size());
  r.replace(82, nom.size(), nom);
  std::memcpy(&r[176], &ordre, 4);
  r[180] = static_cast<char>(genre);
  return r;
}
std::string EleveStocke(const std::string& nom, uint32_t ordre) {
  std::string e(kTailleEleveStocke, '\0');
  std::memcpy(&e[0], &ordre, 4);
  e[85] = static_cast<char>(nom.size());
  e.replace(86, nom.size(), nom);
  return e;
}

// The same memberships read during two readings of a base in turn, the students and resources read
// at their positions first: each reading finds the student and the resource, and tests the
// resource's kind, at the positions of its own reading (the first resource is a TD group in the
// first, an option in the second).
TEST_F(RelationsDesEleves, StoredMembershipsReadWithTheBaseTakeTheirReferencesFromThePositions) {
  struct Lu {
    uint32_t Ressource, Eleve;
  };
  // One complete reading. It returns what the membership at position lien holds, and puts into
  // attendu the record numbers found for the two ids without going through the membership. A
  // membership that was not loaded gives zeros.
  auto lire = [](uint8_t genrePremiere, int32_t lien, Lu& attendu) {
    // Lives until the lambda returns, lookups included, so each call is a reading of its own.
    const LectureBaseEnCours lecture;
    // Deletes the first record until none is left, memberships before the records they refer to,
    // so that the reading starts from empty tables.
    for (void* t : {static_cast<void*>(TableRelationsEleves), static_cast<void*>(TableEleves),
                    static_cast<void*>(TableRessources)})
      while (XiPremier(t, 0)) EXPECT_TRUE(XiSupprimer(t));
    // With the filler at position 0, the first resource is at 560 and the second at 1120; the
    // students below are at 536 and 1072.
    const std::string ressources = std::string(kTailleRessourceStockee, '\xFF') + RessourceStockee(genrePremiere, "G1", 1) +
                                   RessourceStockee(kGenreClasse, "6A", 2);
    LireEnregistrementsTable(NumerosTables[kEmplacementRessources], reinterpret_cast<const uint8_t*>(ressources.data()),
                             ressources.size());
    const std::string eleves = std::string(kTailleEleveStocke, '\xFF') + EleveStocke("A", 1) + EleveStocke("B", 2);
    LireEnregistrementsTable(NumeroTableEleves(), reinterpret_cast<const uint8_t*>(eleves.data()), eleves.size());
    // TD group 560 and student 1072, class 1120 and student 536, a student id between two positions.
    const std::string bloc = std::string(12, '\xFF') + Hex("03 00 00 00 30 02 00 00 30 04 00 00") +
                             Hex("02 00 00 00 60 04 00 00 18 02 00 00") + Hex("02 00 00 00 60 04 00 00 20 03 00 00");
    // Read last, since its ids are resolved against the resources and students just read.
    LireEnregistrementsTable(NumeroTableRelationsEleves(), reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
    EXPECT_EQ(XiNombre(TableRelationsEleves), 2) << "no student of id 800";
    const int32_t idRessource = lien == 12 ? 560 : 1120, idEleve = lien == 12 ? 1072 : 536;
    attendu = {NumeroLuParIdent(NumerosTables[kEmplacementRessources], idRessource),
               NumeroLuParIdent(NumeroTableEleves(), idEleve)};
    EXPECT_NE(attendu.Eleve, 0u);
    if (!AllerARelationEleveParId(lien)) return Lu{};
    return Lu{TableRelationsEleves->Ressource, TableRelationsEleves->Eleve};
  };
  Lu attendu{};
  // The same membership bytes name resource 560 in each round while its kind changes, so a kind or
  // record number kept from the round before would give a wrong result.
  for (const uint8_t genre : {kGenreTD, kGenreOption, kGenreTD}) {
    const Lu lu = lire(genre, 12, attendu);
    EXPECT_EQ(lu.Ressource, genre == kGenreTD ? attendu.Ressource : 0u) << "a resource of another kind is none";
    EXPECT_EQ(lu.Eleve, attendu.Eleve);
    const Lu classe = lire(genre, 24, attendu);
    EXPECT_EQ(classe.Ressource, attendu.Ressource);
    EXPECT_EQ(classe.Eleve, attendu.Eleve);
  }
}

TEST_F(RelationsDesEleves, HeadcountsFollowAddsAndRemovesUpToTheGroups) {
  // The group holds both classes, so its headcount is their sum: 3 + 1 = 4, then 3 when one
  // student leaves 6A and 2 when another is deleted.
  const uint32_t groupe = Ressource(kGenreGroupe, "Tous");
  ASSERT_TRUE(CreerRelationRessources(groupe, classe));
  ASSERT_TRUE(CreerRelationRessources(groupe, autre));
  for (uint32_t e : {eleves[0], eleves[1], eleves[2]}) EXPECT_TRUE(Ajouter(e, classe));
  EXPECT_TRUE(Ajouter(eleves[3], autre));
  EXPECT_FALSE(Ajouter(eleves[0], classe)) << "a student belongs once to a resource";
  EXPECT_EQ(NombreElevesRessource(classe), 3);
  EXPECT_EQ(Calcule(classe), 3);
  EXPECT_EQ(Calcule(autre), 1);
  EXPECT_EQ(Calcule(groupe), 4) << "the group follows its classes";
  XiAllerA(TableRessources, classe);
  EXPECT_EQ(NombreElevesClasseCourante(), 3);

  ASSERT_TRUE(Retirer(eleves[1], classe));
  EXPECT_EQ(NombreElevesRessource(classe), 2);
  EXPECT_EQ(Calcule(classe), 2);
  EXPECT_EQ(Calcule(groupe), 3);
  EXPECT_FALSE(Retirer(eleves[1], classe)) << "already gone";

  // A student deleted takes its memberships and the headcounts with it.
  XiAllerA(TableEleves, eleves[0]);
  ASSERT_TRUE(SupprimerEleve(0));
  EXPECT_EQ(Calcule(classe), 1);
  EXPECT_EQ(Calcule(groupe), 2);
  // Headcounts through the resource units' own road: a relation's creation counts the students.
  EXPECT_EQ(NombreElevesDeRessource(autre), 1);
}

TEST_F(RelationsDesEleves, LeavingAClassLeavesItsPartsOnly) {
  for (uint32_t r : {classe, g1, option, autre, h1}) ASSERT_TRUE(Ajouter(eleves[0], r)) << r;
  XiAllerA(TableEleves, eleves[0]);
  EXPECT_EQ(NombreClassesEleveCourant(), 2);
  EXPECT_EQ(NombrePartiesEleveCourant(), 2);
  EXPECT_EQ(NombreOptionsEleveCourant(), 1);
  std::vector<uint32_t> parties;
  // Gathers the student's parts within one class: H1 belongs to 6B and Latin is an option, so G1
  // alone comes out.
  ParcourirPartiesEleveDeClasse(classe, eleves[0], AjouterRessourceATableauIndex, &parties);
  EXPECT_EQ(parties, (std::vector<uint32_t>{g1}));

  // Only the class is named here; the memberships in G1 and Latin go with it because both lie in
  // partitions of 6A.
  ASSERT_TRUE(Retirer(eleves[0], classe));
  EXPECT_FALSE(EstEleveDeLaPartie(eleves[0], g1));
  EXPECT_FALSE(EstEleveDeLaPartie(eleves[0], option));
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[0], h1)) << "a part of another class stays";
  EXPECT_TRUE(EstEleveDeLaClasse(eleves[0], autre));
  EXPECT_EQ(Calcule(g1), 0);
}

TEST_F(RelationsDesEleves, PartLinksFollowTheStudents) {
  // The class's links follow its students: a student of G1 added to G2 makes their link
  // compulsory; it turns optional when their last common student leaves.
  XiAllerA(TableRessources, classe);
  ASSERT_EQ(TableRessources->Classe.LiensSelonEleves, 1) << "created with its links following the students";
  ASSERT_TRUE(Ajouter(eleves[0], classe));
  ASSERT_TRUE(Ajouter(eleves[0], g1));
  EnsembleCardinaux aLier;
  EnsembleInitialiser(aLier);
  // Adds nothing yet: aLier receives the parts to which g2 must be linked because the student is
  // already in them. Ajouter below makes the membership and the link.
  EXPECT_TRUE(PeutAjouterEleveARessource(eleves[0], g2, aLier));
  ASSERT_EQ(aLier.Nombre, 1);
  EXPECT_EQ(aLier.Valeurs[0], g1) << "the class itself is never linked";
  ASSERT_TRUE(Ajouter(eleves[0], g2));
  EXPECT_TRUE(Obligatoire(g1, g2));
  EXPECT_TRUE(ElevesEnCommun(g1, g2));
  EXPECT_FALSE(ElevesCommunsSaufUn(g1, g2, eleves[0]));

  ASSERT_TRUE(Retirer(eleves[0], g2, 0));
  EXPECT_TRUE(PartiesLiees(g1, g2));
  EXPECT_FALSE(Obligatoire(g1, g2)) << "second flag 0: the link turns optional";

  // Second flag set: a compulsory link goes.
  ASSERT_TRUE(Ajouter(eleves[0], g2));
  ASSERT_TRUE(Obligatoire(g1, g2));
  ASSERT_TRUE(Retirer(eleves[0], g2, 1));
  EXPECT_FALSE(PartiesLiees(g1, g2));

  // Two groups in a common group cannot be linked: the addition is refused.
  const uint32_t groupe = Ressource(kGenreGroupe, "G1+G2");
  ASSERT_TRUE(CreerRelationRessources(groupe, g1));
  ASSERT_TRUE(CreerRelationRessources(groupe, g2));
  EXPECT_FALSE(PeutAjouterEleveARessource(eleves[0], g2, aLier));
  EXPECT_FALSE(Ajouter(eleves[0], g2));
  EXPECT_FALSE(EstEleveDeLaPartie(eleves[0], g2));
  EnsembleLiberer(aLier);
}

TEST_F(RelationsDesEleves, ChangingClass) {
  ASSERT_TRUE(Ajouter(eleves[0], classe));
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  EnsembleAjouter(eleves[0], selection);
  EnsembleAjouter(eleves[1], selection);
  // With 0 as the class, students leave theirs without entering another, and the selection is
  // rewritten to those it concerned.
  ASSERT_TRUE(ChangerClasseEleves(selection, 0));
  EXPECT_EQ(selection.Nombre, 1) << "the student without a class is left out";
  EXPECT_EQ(selection.Valeurs[0], eleves[0]);
  EXPECT_FALSE(EstEleveDeLaClasse(eleves[0], classe));
  EnsembleAjouter(eleves[1], selection);
  // With a real class, students who have none are accepted too: the first has just left 6A and the
  // second was in no class.
  ASSERT_TRUE(ChangerClasseEleves(selection, autre));
  EXPECT_EQ(selection.Nombre, 2);
  EXPECT_EQ(NombreElevesRessource(autre), 2);
  XiAllerA(TableRessources, autre);
  std::vector<uint32_t> visites;
  ParcourirElevesClasseCourante(AjouterEleveCourantAuTableau, &visites);
  EXPECT_EQ(visites, (std::vector<uint32_t>{eleves[0], eleves[1]}));
  EnsembleLiberer(selection);
}

TEST_F(RelationsDesEleves, PayloadsSentToTheServer) {
  XiAllerA(TableEleves, eleves[0]);
  TableEleves->Ident = 1072;
  XiModifier(TableEleves);
  XiAllerA(TableRessources, g1);
  TableRessources->Numero = 1680;
  XiModifier(TableRessources);
  XiAllerA(TableRessources, classe);
  TableRessources->Numero = 1120;
  XiModifier(TableRessources);
  struct Envoi {
    uint32_t commande;
    std::string payload;
  };
  std::vector<Envoi> envois;
  std::string reponse;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  // Plays the server: notes the command and payload, then copies reponse into the caller's buffer
  // if there is one, at most cap bytes. reponse is captured by reference, so it has to be set
  // before the call it answers.
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t, int32_t n, const void* p, bool, void* r, int32_t cap) -> uint8_t {
    envois.push_back({c, std::string(static_cast<const char*>(p), static_cast<size_t>(n))});
    if (r != nullptr) std::memcpy(r, reponse.data(), std::min<size_t>(reponse.size(), static_cast<size_t>(cap)));
    return 1;
  };
  EnsembleCardinaux selection, ressources;
  EnsembleInitialiser(selection);
  EnsembleInitialiser(ressources);
  EnsembleAjouter(eleves[0], selection);
  // A count of 1 and the student id 1072. The payload sent is the resource id, a zero, the count
  // and the student ids.
  reponse = Hex("01 00 00 00 30 04 00 00");
  EXPECT_TRUE(AjouterElevesARessource(selection, g1));
  EXPECT_EQ(envois.back().commande, CM_CREER_RELATIONRESSOURCEELEVE_DU_TABLEAU_ELEVES);
  EXPECT_EQ(envois.back().payload, Hex("90 06 00 00 00 00 00 00 01 00 00 00 30 04 00 00"));
  EXPECT_EQ(selection.Nombre, 1);
  EXPECT_EQ(XiNombre(TableRelationsEleves), 0) << "nothing changed here";

  EXPECT_TRUE(RetirerElevesDeRessource(selection, g1, kGenreTD, 1));
  EXPECT_EQ(envois.back().payload, Hex("01 00 00 00 90 06 00 00 01 00 00 00 30 04 00 00"));

  EnsembleAjouter(classe, ressources);
  EnsembleAjouter(g1, ressources);
  // Each list follows its length in bytes, count included: 8 for one id, and 12 (4 + 2 x 4) for
  // the two resources sent. This reply names 1120 and leaves out 1680.
  reponse = Hex("01 08 00 00 00 01 00 00 00 30 04 00 00 08 00 00 00 01 00 00 00 60 04 00 00");
  EXPECT_TRUE(RetirerElevesDeRessources(selection, ressources, 1));
  EXPECT_EQ(envois.back().commande, CM_SUPPRIMER_RELATIONS_TABELEVES_TABRESSOURCES);
  EXPECT_EQ(envois.back().payload, Hex("01 08 00 00 00 01 00 00 00 30 04 00 00 0C 00 00 00 02 00 00 00 60 04 00 00 "
                                       "90 06 00 00"));
  EXPECT_EQ(selection.Nombre, 1);
  ASSERT_EQ(ressources.Nombre, 1) << "the reply's resource list replaces the selection";
  EXPECT_EQ(ressources.Valeurs[0], classe);
  EnsembleLiberer(selection);
  EnsembleLiberer(ressources);
}

}  // namespace
