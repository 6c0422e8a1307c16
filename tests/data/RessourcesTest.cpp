/*
 * Tests the resource table, the relations between resources, the links from courses to resources
 * and the set of resources waiting to be recomputed. Each table has one current record, held in a
 * global buffer: helpers fill that buffer and insert it, or move the cursor and read it. Since the
 * functions under test share these cursors, many checks are that a walk or a failed search leaves
 * them where they were. Other modules are replaced by hooks, and by small link and course tables
 * in a derived fixture. Stored records are built byte by byte, read as a block and written back
 * for comparison.
 */
#include "data/tables/Ressources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"

using velcor::test::Hex;

namespace {

// A 560-byte stored record, zero but for the bytes given at their offsets.
std::string StockeRessourcesTest(std::initializer_list<std::pair<int, std::string>> champs, size_t taille = kTailleRessourceStockee) {
  // The size stays at `taille` as long as each field ends inside the record, since every
  // replacement has the length of what it replaces. Unset bytes stay zero, so a short string that
  // is not given reads as empty.
  std::string o(taille, '\0');
  for (const auto& [decalage, hex] : champs) {
    const std::string b = Hex(hex);
    o.replace(static_cast<size_t>(decalage), b.size(), b);
  }
  return o;
}

// A resource inserted as a local creation would leave it; answers its record number (0 refused).
uint32_t AjouterRessourcesTest(TypeGenreRessource genre, const std::string& nom, const std::string& code = "",
                 uint32_t partition = 0, int32_t effectif = 0) {
  // The defaults go in first, because the fields written next would otherwise be overwritten by
  // them.
  DefautsRessource(genre);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  EcrireChaineCourte(TableRessources->Code, kLongueurCode, code);
  TableRessources->NumeroPartition = partition;
  TableRessources->EffectifSaisi = effectif;
  // Order numbers are unique in the table, so each call takes a new one, even when the insertion
  // is then refused.
  TableRessources->Ordre = ++SequenceRessources;
  if (!XiInserer(TableRessources) || StatutXi != XiTrouve) return 0;
  return XiNumeroCourant(TableRessources);
}

// Reads stored records as a block (record 0 all 0xFF), the way a stream or table file is read.
void LireRessourcesTest(int32_t numeroTable, const std::vector<std::string>& enregistrements) {
  const auto* d = DescripteurTable(numeroTable);
  // The record size comes from the descriptor because it can depend on the version of the base:
  // relations take 12 bytes or 8. Record 0 fills the first slot, and a record's id is its offset
  // in the block: with resources of 560 bytes the first one read gets id 560, the second 1120.
  std::string bloc(static_cast<size_t>(d->TailleStockee), '\xFF');
  for (const std::string& e : enregistrements) bloc += e;
  LireEnregistrementsTable(numeroTable, reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
}

// Gives the stored bytes of the current resource, so the table must be positioned first. The
// buffer starts at zero, which makes fields that are not written compare as zero.
std::string EcrireRessourcesTest() {
  std::string o(kTailleRessourceStockee, '\0');
  RessourceMemoireVersStockee(TableRessources, o.data(), 0, 0);
  return o;
}

// `parcours` is a plain function pointer, so only lambdas without captures can be passed; the
// vector travels through the void pointer instead. The routine answers false to see every
// resource, and relies on the walk having made each one current.
std::vector<std::string> NomsVisites(bool (*parcours)(RoutineRessource, void*)) {
  std::vector<std::string> noms;
  parcours([](void* d) {
    static_cast<std::vector<std::string>*>(d)->push_back(NomRessourceCourante());
    return false;
  }, &noms);
  return noms;
}

class TableDesRessources : public ::testing::Test {
 protected:
  // Hooks and rights are reset before the tables exist, and the version is set before they are
  // created because record sizes follow from it.
  void SetUp() override {
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
  }
  // Undoes the global state a test may have changed, such as hooks that capture its locals or an
  // older base version. The set of stale resources is reset too, since its record numbers mean
  // nothing once the tables are freed.
  void TearDown() override {
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    LiensCours = {};
    VersionBaseCourante();
    LibererToutesLesTables();
    ReinitialiserMiseAJour(MiseAJourRessources);
  }
};

TEST_F(TableDesRessources, NamesAreUniquePerKindAndPartition) {
  ASSERT_NE(AjouterRessourcesTest(kGenreTD, "G1", "A", 1), 0u);
  EXPECT_EQ(AjouterRessourcesTest(kGenreTD, "g1", "a", 1), 0u) << "same kind, partition, name and code, whatever the case";
  EXPECT_EQ(StatutXi, XiDoublonInsertion);
  EXPECT_NE(AjouterRessourcesTest(kGenreTD, "G1", "A", 2), 0u) << "another partition";
  EXPECT_NE(AjouterRessourcesTest(kGenreOption, "G1", "A", 1), 0u) << "another kind";
  EXPECT_NE(AjouterRessourcesTest(kGenreTD, "G1", "B", 1), 0u) << "another code";
  // The order number is unique too.
  DefautsRessource(kGenreSalle);
  // Order 1 went to the first "G1", so the insertion fails although this room shares neither kind
  // nor name with it.
  TableRessources->Ordre = 1;
  EXPECT_FALSE(XiInserer(TableRessources));

  // The code comes before the name in these searches, unlike in the insertion helper.
  EXPECT_TRUE(ChercherRessourceDansPartition(kGenreTD, "A", "G1", 2));
  EXPECT_EQ(TableRessources->NumeroPartition, 2u);
  EXPECT_FALSE(ChercherRessourceDansPartition(kGenreTD, "A", "G1", 3));
  EXPECT_EQ(TableRessources->NumeroPartition, 2u) << "the previous record stays current";
  // Partitions 1 and 2 each hold a ("A", "G1") TD group. The option and the group of code "B" do
  // not count. The unique key ignores case, but this count does not, hence 0 for "a".
  EXPECT_EQ(CompterRessourcesNomCode(kGenreTD, "A", "G1"), 2) << "exact texts, every partition";
  EXPECT_EQ(CompterRessourcesNomCode(kGenreTD, "a", "G1"), 0);
}

TEST_F(TableDesRessources, StoredTeacherReadAndWrittenByHand) {
  // Civilities of ids 6 ("M") and 12 ("Mme").
  LireRessourcesTest(NumeroTableCivilites(), {Hex("01 4D 00 00 00 00"), Hex("03 4D 6D 65 00 00")});
  int32_t cible = 0;
  // Stands for the search of the nearest status: it records the ratio it is asked for and always
  // answers status 3.
  ServicesRessources.StatutDeRatioProche = [&](int32_t c) { cible = c; return 3u; };
  // The layout is that of a teacher, kind 0 at offset 180. Texts carry their length first, so 06
  // at offset 81 announces "DUPONT". Numbers have their low byte first: 10 27 is 10000 and B8 0B
  // is 3000. The civility at 220 is id 12, the second one read above, and the status at 224 is id
  // 99, which no table holds.
  const std::string enseignant = StockeRessourcesTest({{81, "06 44 55 50 4F 4E 54"},
                                         {112, "02 44 50"},
                                         {156, "08 00 00 00"},
                                         {164, "FE FF FF FF FF FF 1F"},
                                         {171, "03 41 42 43"},
                                         {176, "2A 00 00 00"},
                                         {184, "10 27 00 00 B8 0B 00 00"},
                                         {216, "01"},
                                         {220, "0C 00 00 00"},
                                         {224, "63 00 00 00"},
                                         {228, "03 61 62 63"},
                                         {259, "04 4A 45 41 4E"},
                                         {552, "00 00 00 00 00 F9 E5 40"}});
  // No length is given at offset 81, so the name is empty, while civility 12 is set to show that
  // it is dropped. Order 0x2B is 43.
  const std::string sansNom = StockeRessourcesTest({{176, "2B 00 00 00"}, {180, "00"}, {220, "0C 00 00 00"}, {112, "01 58"}});
  LireRessourcesTest(NumeroTableRessources(), {enseignant, sansNom});
  ASSERT_EQ(XiNombre(TableRessources), 2);

  ASSERT_TRUE(PositionnerRessource(kTailleRessourceStockee));
  // A reference to the table's buffer, not a copy: after the next positioning it shows the second
  // teacher.
  const TypeRessource& r = *TableRessources;
  EXPECT_EQ(NomRessourceCourante(), "DUPONT");
  EXPECT_EQ(PrenomRessourceCourante(), "JEAN");
  EXPECT_EQ(r.Enseignant.QuotiteService, 10000);
  EXPECT_EQ(r.Enseignant.QuotiteT1, 3000);
  EXPECT_EQ(r.Enseignant.ModeCalculHS, 1);
  EXPECT_EQ(r.Enseignant.Date, 45000.0);
  EXPECT_EQ(NomCivilite(r.Enseignant.Civilite), "Mme");
  EXPECT_EQ(r.Enseignant.Statut, 3u) << "unknown status id: the status nearest by ratio";
  EXPECT_EQ(cible, 4887);
  // The highest order read is 43, so the next resource created takes 44 and cannot clash with a
  // loaded one.
  EXPECT_EQ(SequenceRessources, 43u) << "raised to every order read";
  // Written back: the same bytes, but the status id of a status no table holds.
  std::string attendu = enseignant;
  // Status 3 came from the hook and has no record to take an id from, so 0 is written in place of
  // 99.
  attendu.replace(224, 4, std::string(4, '\0'));
  EXPECT_EQ(EcrireRessourcesTest(), attendu);

  ASSERT_TRUE(PositionnerRessource(2 * kTailleRessourceStockee));
  EXPECT_EQ(r.Enseignant.Civilite, 0u) << "a teacher without a name has no civility";
  EXPECT_EQ(EcrireRessourcesTest().substr(220, 4), std::string(4, '\0'));
}

TEST_F(TableDesRessources, StoredKindsFollowTheirRules) {
  // The base's sites: the default one, then "Annexe", whose stored number is 7.
  ASSERT_TRUE(CreerSitesParDefaut());
  // The next site takes the counter plus one, 7. The stored room refers to that number, which need
  // not be the site's record number.
  CompteursSequence[kCompteurSites] = 6;
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Annexe", 0));
  const uint32_t annexe = XiNumeroCourant(SitesDeLaBase().TableSites());
  ASSERT_EQ(SitesDeLaBase().NumeroSite(annexe), 7u);
  // The bytes from 184 on are read according to the kind at 180: a teacher's quotas there are a
  // class's calendar and curriculum. Calendar 5 and curriculum 9 exist nowhere, to show what each
  // falls back to.
  const std::string classe = StockeRessourcesTest({{81, "01 43"}, {176, "01"}, {180, "02"}, {184, "05 00 00 00"}, {188, "09 00 00 00"},
                                     {192, "01"}, {259, "02 58 59"}});
  // The TD group and the option carry the same byte 01 at offset 152, and only the kind decides
  // whether it is kept.
  const std::string td = StockeRessourcesTest({{81, "02 54 31"}, {132, "01 00 00 00"}, {152, "01"}, {176, "02"}, {180, "03"}});
  const std::string option = StockeRessourcesTest({{81, "02 4F 31"}, {132, "01 00 00 00"}, {152, "01"}, {176, "03"}, {180, "04"}});
  const std::string salle = StockeRessourcesTest({{81, "03 42 31 32"}, {140, "1E 00 00 00"}, {164, "FE FF FF FF FF FF 1F"},
                                    {176, "07"}, {180, "05"}, {184, "03 00 00 00"},
                                    {188, "01"}, {192, "07 00 00 00"}});
  // Kinds run from 0 to 5; this record has 6 and must not stop the other four from loading.
  const std::string genreInconnu = StockeRessourcesTest({{81, "01 5A"}, {176, "08"}, {180, "06"}});
  LireRessourcesTest(NumeroTableRessources(), {classe, td, option, salle, genreInconnu});
  EXPECT_EQ(XiNombre(TableRessources), 4) << "a kind above 5 is refused";

  ASSERT_TRUE(PositionnerRessource(560));
  EXPECT_EQ(TableRessources->Classe.Calendrier, 1u) << "unknown calendar: the default one";
  EXPECT_EQ(TableRessources->Classe.Cursus, 0u) << "unknown curriculum: none";
  EXPECT_EQ(TableRessources->Classe.LiensSelonEleves, 1);
  EXPECT_EQ(PrenomRessourceCourante(), "XY") << "read for every kind";
  EXPECT_EQ(EcrireRessourcesTest().substr(259, 3), std::string(3, '\0')) << "written for teachers only";
  ASSERT_TRUE(PositionnerRessource(1120));
  EXPECT_EQ(TableRessources->HorsEnseignement, 1) << "kept for a TD group";
  ASSERT_TRUE(PositionnerRessource(1680));
  EXPECT_EQ(TableRessources->HorsEnseignement, 0) << "not for an option";
  ASSERT_TRUE(PositionnerRessource(2240));
  // Stored number 7 has become the record number of "Annexe"; writing turns it back into 7.
  EXPECT_EQ(TableRessources->Salle.Site, annexe);
  EXPECT_TRUE(EstGroupeDeSalles());
  EXPECT_EQ(EcrireRessourcesTest(), salle) << "the site's number written back at 192";
  // A site number no table holds reads as the default site.
  std::string ailleurs = salle;
  ailleurs.replace(192, 4, Hex("09 00 00 00"));
  // Converts straight into the table's buffer, without inserting or saving. The values checked
  // next are those of the buffer, not of a saved record.
  RessourceStockeeVersMemoire(ailleurs.data(), TableRessources, 2240, kOperationModification);
  EXPECT_EQ(TableRessources->Salle.Site, SitesDeLaBase().SiteParDefautOuAucun(kGenreSalle));
  EXPECT_NE(TableRessources->Salle.Site, 0u);

  // A group created here has calendar 0, stores 0 and reads back with the default calendar.
  const uint32_t groupe = AjouterRessourcesTest(kGenreGroupe, "G");
  ASSERT_TRUE(XiAllerA(TableRessources, groupe));
  EXPECT_EQ(TableRessources->Classe.Calendrier, 0u);
  std::string stocke = EcrireRessourcesTest();
  EXPECT_EQ(stocke.substr(184, 4), std::string(4, '\0'));
  RessourceStockeeVersMemoire(stocke.data(), TableRessources, 0, kOperationInsertion);
  EXPECT_EQ(TableRessources->Classe.Calendrier, 1u);
}

TEST_F(TableDesRessources, SeeksAndWalksSkipTheBlankResources) {
  // Gives every kind its blank resource, the one with an empty name that the walks by kind leave
  // out.
  for (TypeGenreRessource g = 0; g < kNombreGenresRessource; ++g) AjouterRessourcesTest(g, "");
  AjouterRessourcesTest(kGenreSalle, "B2");
  AjouterRessourcesTest(kGenreSalle, "A1");
  const uint32_t prof = AjouterRessourcesTest(kGenreEnseignant, "Martin");
  EXPECT_EQ(NomsVisites([](RoutineRessource r, void* d) { return ParcourirRessourcesDuGenre(kGenreSalle, r, d); }),
            (std::vector<std::string>{"A1", "B2"}));
  // Six blank resources, one for each kind, plus two rooms and one teacher.
  EXPECT_EQ(NomsVisites(ParcourirRessources).size(), 9u) << "every record, the blank ones included";
  // A base written without a kind's blank resource keeps its first real one in the walks.
  AjouterRessourcesTest(kGenreSalle, "A0");
  // An empty name sorts first, so the first room is the blank one. Once it is deleted, "A0" comes
  // first and must still be visited: the walk skips a resource for being blank, not for being
  // first.
  ASSERT_TRUE(XiAllerA(TableRessources, NumeroPremiereRessourceDuGenre(kGenreSalle)));
  XiSupprimer(TableRessources);
  EXPECT_EQ(NomsVisites([](RoutineRessource r, void* d) { return ParcourirRessourcesDuGenre(kGenreSalle, r, d); }),
            (std::vector<std::string>{"A0", "A1", "B2"}));
  // The blank room is put back, as the checks below expect it at the head of its kind.
  AjouterRessourcesTest(kGenreSalle, "");

  ASSERT_TRUE(XiAllerA(TableRessources, NumeroPremiereRessourceDuGenre(kGenreSalle)));
  EXPECT_TRUE(RessourceCouranteVide());
  EXPECT_TRUE(PremiereRessourceDuGenre(kGenreEnseignant));
  ASSERT_TRUE(XiAllerA(TableRessources, prof));
  EXPECT_FALSE(RessourceCouranteVide());
  // The walk restores the cursor, and a routine may delete the record it is on.
  ParcourirRessourcesDuGenre(kGenreSalle, [](void*) { XiSupprimer(TableRessources); return false; }, nullptr);
  // The walk began on the teacher and comes back to it, although the routine deleted each room it
  // was given.
  EXPECT_EQ(XiNumeroCourant(TableRessources), prof);
  EXPECT_EQ(NombreRessourcesDuGenre(kGenreSalle, 0), 1) << "only the blank room is left";

  const int32_t ident = TableRessources->Numero;  // 0 for a local record
  // For a teacher the search falls back on the first resource of the kind; groups and rooms give 0
  // for the same id.
  EXPECT_EQ(RessourceDuGenre(ident, kGenreEnseignant), NumeroPremiereRessourceDuGenre(kGenreEnseignant));
  EXPECT_EQ(RessourceDuGenre(ident, kGenreGroupe), 0u) << "groups and rooms answer none";
  EXPECT_EQ(RessourceDuGenre(ident, kGenreSalle), 0u);
  // A failed search by order number leaves the current record in place.
  EXPECT_FALSE(PositionnerSurOrdre(999));
  EXPECT_EQ(XiNumeroCourant(TableRessources), prof);
}

TEST_F(TableDesRessources, RelationsKeepHeadcounts) {
  int32_t eleves = 0;
  // The count is captured by reference, so changing `eleves` later changes what the hook answers
  // for every resource.
  ServicesRessources.NombreElevesDeRessource = [&](uint32_t) { return eleves; };
  const uint32_t groupe = AjouterRessourcesTest(kGenreGroupe, "G");
  const uint32_t classe = AjouterRessourcesTest(kGenreClasse, "C", "", 0, 25);
  const uint32_t td = AjouterRessourcesTest(kGenreTD, "T", "", 1, 10);
  const uint32_t td2 = AjouterRessourcesTest(kGenreTD, "T2", "", 1, 4);
  const uint32_t salle = AjouterRessourcesTest(kGenreSalle, "S");
  // Reads a headcount without disturbing the current resource: the position is saved, moved and
  // restored. Saving and restoring must stay paired around the move.
  auto calcule = [](uint32_t n) {
    SauverPositionRessources();
    XiAllerA(TableRessources, n);
    const int32_t e = TableRessources->EffectifCalcule;
    RestaurerPositionRessources();
    return e;
  };

  ASSERT_TRUE(CreerRelationRessources(groupe, classe));
  ASSERT_TRUE(CreerRelationRessources(groupe, td));
  // The entered headcounts are added: 25 for the class and 10 for the TD group. The student count
  // is 0 here and plays no part.
  EXPECT_EQ(calcule(groupe), 35) << "a group counts its components";
  EXPECT_FALSE(CreerRelationRessources(groupe, td)) << "index 1 refuses the same relation";
  // The refused duplicate must not add its 10 a second time.
  EXPECT_EQ(calcule(groupe), 35);
  eleves = 7;
  ASSERT_TRUE(CreerRelationRessources(classe, td));
  EXPECT_EQ(calcule(td), 7) << "anything else counts its students";
  // The pair is refused in this order even though (class, TD group) was accepted just above.
  EXPECT_FALSE(CreerRelationRessources(td, classe)) << "a part stands first only in its own relation";
  ASSERT_TRUE(CreerRelationRessources(td, td));
  EXPECT_EQ(TableRelationsRessources->Extraite, 0) << "a part's own line is not extracted";
  ASSERT_TRUE(CreerRelationRessources(salle, salle));
  EXPECT_EQ(TableRelationsRessources->Extraite, 1);

  // The group's count is lowered, never below 0.
  ASSERT_TRUE(XiAllerA(TableRessources, groupe));
  // Sets the total below the class's 25 on purpose: 20 - 25 would be -5, and the removal has to
  // stop at 0.
  TableRessources->EffectifCalcule = 20;
  XiModifier(TableRessources);
  // The deletion works on the current relation, so the relation must be found first.
  ASSERT_TRUE(ChercherRelationRessources(groupe, classe));
  SupprimerRelationRessources();
  EXPECT_EQ(calcule(groupe), 0);
  EXPECT_FALSE(ChercherRelationRessources(groupe, classe));
  EXPECT_TRUE(ChercherRelationGroupe(td, -1, groupe));
  EXPECT_TRUE(EstComposanteDUnGroupe(kGenreTD, td));
  EXPECT_FALSE(EstComposanteDUnGroupe(kGenreTD, td2));
  // Only the TD group remains, since the class's relation was deleted.
  EXPECT_EQ(NombreComposantesDuGroupe(groupe), 1);
  // The relation was created as (class, TD group) and is found with the two given the other way
  // round.
  EXPECT_TRUE(RessourcesLiees(td, classe));
}

// Stored relations being read find each side by its id, whatever the ids look like: multiples of a
// step (the ids of a read base), ids too far apart to be listed by id, an id two resources share,
// ids below 1. Each relation gets what the id index finds for its two ids, and none is loaded when a
// side is missing; the resource table stays where it was.
TEST_F(TableDesRessources, StoredRelationsFindTheirResourcesById) {
  // The list with a shared id has three distinct values, the others four, which sets the number of
  // pairs tried. None contains 999, used below as the missing id.
  const struct {
    const char* nom;
    std::vector<int32_t> ids;
  } kCas[] = {
      {"ids of a read base", {560, 1120, 1680, 2240}},
      {"ids far apart", {7, 100000, 3, 900000}},
      {"an id shared", {12, 24, 24, 36}},
      {"ids below 1 among them", {0, -12, 24, 36}},
  };
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.nom);
    // Each case starts from new tables, so record numbers and relation ids begin again and do not
    // depend on the case before.
    LibererToutesLesTables();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    std::vector<uint32_t> numeros;
    for (size_t k = 0; k < c.ids.size(); ++k) {
      const uint32_t n = AjouterRessourcesTest(kGenreSalle, "S" + std::to_string(k));
      ASSERT_NE(n, 0u);
      ASSERT_TRUE(XiAllerA(TableRessources, n));
      // A local resource has no id of its own to speak of, so the wanted one is written over it.
      // Saving the record is needed for the id index to see the new value.
      TableRessources->Numero = c.ids[k];
      ASSERT_TRUE(XiModifier(TableRessources));
      numeros.push_back(n);
    }
    // Every pair of distinct ids, and pairs with an id nobody has.
    std::vector<int32_t> distincts;
    // A shared id is kept once, or its pairs would be stored several times.
    for (int32_t id : c.ids)
      if (std::find(distincts.begin(), distincts.end(), id) == distincts.end()) distincts.push_back(id);
    std::vector<std::pair<int32_t, int32_t>> paires;
    for (int32_t a : distincts)
      for (int32_t b : distincts) paires.push_back({a, b});
    // One pair lacks its second side and the other its first, so both ways of missing a resource
    // are covered.
    paires.push_back({distincts[0], 999});
    paires.push_back({999, distincts[1]});
    std::vector<std::string> stockees;
    // The stored layout is the first id at 0, the second at 4 and the reserved byte at 8. That
    // byte cycles through 0, 1 and 2, so a value taken from a neighbouring record would show.
    for (size_t k = 0; k < paires.size(); ++k) {
      std::string o(kTailleRelationStockee, '\0');
      std::memcpy(o.data(), &paires[k].first, 4);
      std::memcpy(o.data() + 4, &paires[k].second, 4);
      o[8] = static_cast<char>(k % 3);
      stockees.push_back(o);
    }
    // What the id index finds, one relation at a time: (ident, first, second, reserved, names).
    using Ligne = std::tuple<int32_t, uint32_t, uint32_t, int, std::string, std::string>;
    std::vector<Ligne> attendues;
    for (size_t k = 0; k < paires.size(); ++k) {
      // The reference result is computed the slow way, one search by id for each side. For a
      // shared id it takes whichever resource the index finds, and the block read must choose the
      // same one.
      if (!PositionnerRessource(paires[k].first)) continue;
      const uint32_t a = XiNumeroCourant(TableRessources);
      const std::string nomA = NomRessourceCourante();
      if (!PositionnerRessource(paires[k].second)) continue;
      // Relation ids are offsets in the block: record 0 takes the first 12 bytes, so pair k = 0
      // has id 12 and k = 1 has id 24. Skipped pairs leave gaps, and the ids keep increasing.
      attendues.push_back({static_cast<int32_t>((k + 1) * kTailleRelationStockee), a, XiNumeroCourant(TableRessources),
                           static_cast<int>(k % 3), nomA, NomRessourceCourante()});
    }
    // The searches above moved the cursor, so the table is put on a known record. Its bytes are
    // copied as well, because the buffer could change while the record number stayed the same.
    ASSERT_TRUE(XiAllerA(TableRessources, numeros[2]));
    const std::string courant(reinterpret_cast<const char*>(TableRessources), sizeof(TypeRessource));
    LireRessourcesTest(NumeroTableRelationsRessources(), stockees);
    EXPECT_EQ(XiNumeroCourant(TableRessources), numeros[2]);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(TableRessources), sizeof(TypeRessource)), courant);
    std::vector<Ligne> lues;
    // Walking by id gives the relations in the order of `attendues`, so the two vectors compare
    // directly.
    for (bool b = XiPremier(TableRelationsRessources, kIndexRelationIdent); b;
         b = XiSuivant(TableRelationsRessources, kIndexRelationIdent)) {
      const TypeRelationRessources& r = *TableRelationsRessources;
      lues.push_back({r.Ident, r.Premiere, r.Seconde, r.Reserve, LireChaineCourte(ChainePartagee(r.NomPremiere), kLongueurNom),
                      LireChaineCourte(ChainePartagee(r.NomSeconde), kLongueurNom)});
    }
    EXPECT_EQ(lues, attendues);
    // Four distinct ids give 16 relations and three give 9. This also guards against both lists
    // being empty, which would make the comparison above pass.
    EXPECT_EQ(attendues.size(), distincts.size() * distincts.size()) << "every pair of ids found, the missing id not";
  }
}

TEST_F(TableDesRessources, RelationsFindersAndCounts) {
  const uint32_t classe = AjouterRessourcesTest(kGenreClasse, "C");
  const uint32_t autre = AjouterRessourcesTest(kGenreClasse, "D");
  // The class's options partition and a named partition "TD" numbered 1.
  auto partition = [](uint32_t c, const std::string& nom, int32_t numero) {
    // The buffer may hold values from an earlier partition, so it is cleared before the fields are
    // set.
    std::memset(TablePartitions, 0, sizeof(TypePartition));
    TablePartitions->Classe = c;
    TablePartitions->Numero = numero;
    EcrireChaineCourte(TablePartitions->Nom, kLongueurNom, nom);
    return XiInserer(TablePartitions);
  };
  ASSERT_TRUE(partition(classe, "TD", 1));
  // Partition number 1 is what ties both groups to the "TD" partition created just above.
  const uint32_t td1 = AjouterRessourcesTest(kGenreTD, "A", "", 1);
  const uint32_t td2 = AjouterRessourcesTest(kGenreTD, "B", "", 1);
  const uint32_t grand = AjouterRessourcesTest(kGenreSalle, "Amphi");
  const uint32_t petite = AjouterRessourcesTest(kGenreSalle, "S1");
  // Every resource first gets the relation with itself, the line that stands for the resource on
  // its own. The relations between different resources come after.
  for (uint32_t r : {classe, autre, td1, td2, grand, petite}) ASSERT_TRUE(CreerRelationRessources(r, r));
  for (uint32_t r : {td1, td2}) ASSERT_TRUE(CreerRelationRessources(classe, r));
  ASSERT_TRUE(CreerRelationRessources(grand, petite));
  EXPECT_EQ(TableRelationsRessources->Visible, 0) << "a room inside a room group is not a line of its own";

  // Each TD group is second in two relations, its own and the class's. The answer must be the
  // class, not the group itself.
  EXPECT_EQ(ClasseDeLaRessourceDe(td2), classe);
  EXPECT_EQ(RessourceDeRattachementDe(td1), classe);
  EXPECT_EQ(GroupeDeSallesDe(petite), grand);
  EXPECT_EQ(RessourceDeRattachementDe(petite), grand);
  // The large room is second only in its own relation, which does not make it a member of a group.
  EXPECT_EQ(GroupeDeSallesDe(grand), 0u);
  // Kind 3 counts the (class, TD group) lines, not the TD groups' own lines.
  EXPECT_EQ(NombreRessourcesDuGenre(kGenreTD, 1), 2);
  // With 0 the resources themselves are counted; with 1 or 2 their relations are.
  EXPECT_EQ(NombreRessourcesDuGenre(kGenreTD, 0), 2);
  EXPECT_EQ(NombreRessourcesDuGenre(kGenreClasse, 1), 2);
  EXPECT_EQ(NombreRessourcesDuGenre(kGenreClasse, 2), 2) << "a class's own line is extracted";
  // Three relations join rooms, but the small room inside the large one is not visible, so 2 are
  // counted.
  EXPECT_EQ(NombreRessourcesDuGenre(kGenreSalle, 1), 2);

  // The walk over the parts takes no resource: it starts from the current one, hence the
  // positioning.
  ASSERT_TRUE(XiAllerA(TableRessources, classe));
  std::vector<uint32_t> filles;
  ParcourirRessourcesFilles(false, [](void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
    return false;
  }, &filles);
  // The class is also in a relation with itself but is not listed among its own parts.
  EXPECT_EQ(filles, (std::vector<uint32_t>{td1, td2}));
  EXPECT_EQ(XiNumeroCourant(TableRessources), classe);
  // Deleting every relation of a class with keep-classes changes nothing; without, everything.
  EXPECT_FALSE(SupprimerRelationsDeRessource(classe, true));
  EXPECT_TRUE(ChercherRelationRessources(classe, td1));
  ASSERT_TRUE(XiAllerA(TableRessources, td1));
  SupprimerRelationsDeRessource(td1, true);
  EXPECT_TRUE(ChercherRelationRessources(classe, td1)) << "(class, part) kept";
  // Keeping the classes protects only the (class, part) relation; the part's own one is deleted.
  EXPECT_FALSE(ChercherRelationPropre(td1));
  SupprimerRelationsDeRessource(classe, false);
  // Without that protection the relations to the parts go too.
  EXPECT_FALSE(ChercherRelationRessources(classe, td2));
}

// A relation shows and sorts by its resources' names as they were when it was last written: a
// renamed resource's relations take its new name and move in the indexes by name, whose orders are
// then those of the names (first kind and name, second kind and name).
TEST_F(TableDesRessources, RenamedResourceMovesItsRelationsByName) {
  struct Cas {
    const char* Ancien;
    const char* Nouveau;
    std::vector<std::string> Attendus;  // the class's parts in the index by names
  };
  // "E" moves a name to the end and "0" to the front. "ab" tells whether case is ignored: it stays
  // between "A" and "D", whereas a comparison of bytes would put it after "D".
  const std::vector<Cas> cas = {{"A", "E", {"B", "D", "E"}}, {"D", "0", {"0", "A", "B"}}, {"B", "ab", {"A", "ab", "D"}}};
  for (const Cas& c : cas) {
    CreerToutesLesTables();
    InscrireToutesLesTables();
    const uint32_t classe = AjouterRessourcesTest(kGenreClasse, "C");
    std::memset(TablePartitions, 0, sizeof(TypePartition));
    TablePartitions->Classe = classe;
    TablePartitions->Numero = 1;
    EcrireChaineCourte(TablePartitions->Nom, kLongueurNom, "TD");
    ASSERT_TRUE(XiInserer(TablePartitions));
    uint32_t renommee = 0;
    // The parts are created out of alphabetical order, so a walk in order of creation cannot pass
    // for a sorted one.
    for (const char* nom : {"D", "A", "B"}) {
      const uint32_t td = AjouterRessourcesTest(kGenreTD, nom, "", 1);
      ASSERT_TRUE(CreerRelationRessources(td, td));
      ASSERT_TRUE(CreerRelationRessources(classe, td));
      if (std::string(nom) == c.Ancien) renommee = td;
    }
    // The renaming and the update of the relations both work on the current resource, and the loop
    // above may have left another one there.
    ASSERT_TRUE(XiAllerA(TableRessources, renommee));
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, c.Nouveau);
    ASSERT_TRUE(XiModifier(TableRessources)) << c.Nouveau;
    // Saving the resource changes its own record; this call, made after it, carries the new name
    // into the copies held by the relations. In the other order the old name would be copied
    // again.
    ASSERT_TRUE(MettreAJourNomRelationsRessource());
    // The three indexes are walked in full: a key left at its old place would show as a name out
    // of order.
    for (int32_t index : {kIndexRelationNoms, kIndexRelationAffichage, kIndexRelationVisible}) {
      std::vector<std::string> parties, propres;
      for (bool b = XiPremier(TableRelationsRessources, index); b; b = XiSuivant(TableRelationsRessources, index)) {
        const TypeRelationRessources& r = *TableRelationsRessources;
        const std::string premiere = LireChaineCourte(ChainePartagee(r.NomPremiere), kLongueurNom);
        const std::string seconde = LireChaineCourte(ChainePartagee(r.NomSeconde), kLongueurNom);
        // Moves the resource table to the second side, to compare the name copied in the relation
        // with the resource's present one. The relation table's cursor is not touched, so the walk
        // can continue.
        ASSERT_TRUE(XiAllerA(TableRessources, r.Seconde));
        EXPECT_EQ(seconde, NomRessourceCourante()) << c.Nouveau;
        if (r.GenrePremiere == kGenreClasse && r.GenreSeconde == kGenreTD) {
          EXPECT_EQ(premiere, "C");
          parties.push_back(seconde);
        }
        // A resource's own relation holds the name on both sides, so both copies must have
        // changed. Their order is checked only in the index by names.
        if (r.Premiere == r.Seconde && r.GenreSeconde == kGenreTD) propres.push_back(premiere);
      }
      EXPECT_EQ(parties, c.Attendus) << c.Nouveau << " index " << index;
      if (index == kIndexRelationNoms) EXPECT_EQ(propres, c.Attendus) << c.Nouveau;
    }
  }
}

TEST_F(TableDesRessources, RelationsReadInEveryLayout) {
  // Two classes, "A" and "B", which take ids 560 and 1120 as the first and second records of their
  // block. The relations below refer to them as 30 02 and 60 04.
  LireRessourcesTest(NumeroTableRessources(), {StockeRessourcesTest({{81, "01 41"}, {176, "01"}, {180, "02"}}), StockeRessourcesTest({{81, "01 42"}, {176, "02"}, {180, "03"}})});
  LireRessourcesTest(NumeroTableRelationsRessources(),
       {Hex("30 02 00 00 60 04 00 00 05 00 00 00"), Hex("30 02 00 00 99 09 00 00 00 00 00 00")});
  ASSERT_EQ(XiNombre(TableRelationsRessources), 1) << "a missing resource is not loaded";
  // The relation is at offset 12, right after record 0, and so has id 12.
  ASSERT_TRUE(AllerARelationParId(12));
  EXPECT_EQ(TableRelationsRessources->Reserve, 5);
  EXPECT_EQ(TableRelationsRessources->Visible, 1);
  EXPECT_EQ(TableRelationsRessources->Extraite, 0);
  EXPECT_EQ(LireChaineCourte(ChainePartagee(TableRelationsRessources->NomSeconde), kLongueurNom), "B");
  std::string o(12, '\0');
  RelationMemoireVersStockee(TableRelationsRessources, o.data(), 12, 0);
  EXPECT_EQ(o, Hex("30 02 00 00 60 04 00 00 05 00 00 00"));

  // A base of 3.1.0 stores 8 bytes and no reserved byte.
  VersionBase = {"", 3, 1, 0, 0};
  CreerToutesLesTables();
  InscrireToutesLesTables();
  // The version has to be set before the tables are created: the record size is already 8 here,
  // and the relation read below gets id 8 instead of 12.
  EXPECT_EQ(DescripteurTable(NumeroTableRelationsRessources())->TailleStockee, 8);
  LireRessourcesTest(NumeroTableRessources(), {StockeRessourcesTest({{81, "01 41"}, {176, "01"}, {180, "02"}}), StockeRessourcesTest({{81, "01 42"}, {176, "02"}, {180, "03"}})});
  LireRessourcesTest(NumeroTableRelationsRessources(), {Hex("30 02 00 00 60 04 00 00")});
  ASSERT_TRUE(AllerARelationParId(8));
  // With no byte stored for it, the field reads as 0.
  EXPECT_EQ(TableRelationsRessources->Reserve, 0);
}

// A link table and a course table as the course unit would describe them.
struct LienTestRessourcesTest {
  uint32_t Ressource;
  uint32_t Cours;
  uint8_t Genre;
  uint8_t Semaines[7];
};
struct CoursTestRessourcesTest {
  uint8_t Semaines[7];
};

// Adds a link table and a course table to the resource tables and describes them in LiensCours,
// through which the walks under test reach them. A link joins one resource to one course for a set
// of weeks.
class LiensDeCours : public TableDesRessources {
 protected:
  void SetUp() override {
    TableDesRessources::SetUp();
    // The table must exist before its segments are defined, since these take the addresses of
    // fields inside its buffer. Index 1 finds the courses of a resource; index 2 gives the links
    // of a course by kind, then by resource. Both accept equal keys, because a room group can be
    // linked several times to one course.
    XiCreerTable(liens, 0, sizeof(LienTestRessourcesTest), 2);
    XiDefinirIndex(liens, 1, 2, false);
    XiDefinirSegment(liens, 1, 1, &liens->Ressource, 4, ComparerCardinal);
    XiDefinirSegment(liens, 1, 2, &liens->Cours, 4, ComparerCardinal);
    XiDefinirIndex(liens, 2, 3, false);
    XiDefinirSegment(liens, 2, 1, &liens->Cours, 4, ComparerCardinal);
    XiDefinirSegment(liens, 2, 2, &liens->Genre, 1, ComparerOctet);
    XiDefinirSegment(liens, 2, 3, &liens->Ressource, 4, ComparerCardinal);
    XiCreerTable(cours, 0, sizeof(CoursTestRessourcesTest), 0);
    // LiensCours keeps the addresses of the fixture's own pointers, so it must be cleared before
    // the fixture goes away. The offsets are measured on the structures above and follow any
    // change made to them.
    LiensCours.TableLiens = reinterpret_cast<void**>(&liens);
    LiensCours.DecalageRessource = offsetof(LienTestRessourcesTest, Ressource);
    LiensCours.DecalageCours = offsetof(LienTestRessourcesTest, Cours);
    LiensCours.DecalageGenre = offsetof(LienTestRessourcesTest, Genre);
    LiensCours.DecalageSemaines = offsetof(LienTestRessourcesTest, Semaines);
    LiensCours.TableCours = reinterpret_cast<void**>(&cours);
    LiensCours.DecalageSemainesCours = offsetof(CoursTestRessourcesTest, Semaines);
  }
  // The description is dropped first, as it points to the two tables destroyed next. The base
  // tear-down comes last, in the reverse order of the set-up.
  void TearDown() override {
    LiensCours = {};
    XiDetruireTable(liens);
    XiDetruireTable(cours);
    TableDesRessources::TearDown();
  }
  // Inserts a course taking place from week `premiere` to week `derniere`, both included, and
  // answers its record number. The new course's record is left in the table's buffer.
  uint32_t Cours(int premiere, int derniere) {
    TypeDomaineHebdomadaire d;
    d.Inclure(premiere, derniere);
    std::memcpy(cours->Semaines, d.Octets, 7);
    XiInserer(cours);
    return XiNumeroCourant(cours);
  }
  uint32_t Lien(uint32_t ressource, uint32_t c, int premiere, int derniere) {
    TypeDomaineHebdomadaire d;
    // A first week of 0 leaves the set empty, which gives a link without weeks.
    if (premiere > 0) d.Inclure(premiere, derniere);
    liens->Ressource = ressource;
    liens->Cours = c;
    // The kind is copied from the resource, which must therefore still exist when the link is
    // made. Index 2 sorts on this copy.
    liens->Genre = static_cast<uint8_t>(GenreDeLaRessource(ressource));
    std::memcpy(liens->Semaines, d.Octets, 7);
    XiInserer(liens);
    return XiNumeroCourant(liens);
  }
  static TypeDomaineHebdomadaire Semaines(int premiere, int derniere) {
    TypeDomaineHebdomadaire d;
    d.Inclure(premiere, derniere);
    return d;
  }
  // Each visit: the link the table stands on, and the room-group indicator.
  std::vector<std::pair<uint32_t, uint8_t>> Visites(bool chaqueLien, const TypeDomaineHebdomadaire& semaines,
                                                    bool tous, bool* reponse = nullptr) {
    std::vector<std::pair<uint32_t, uint8_t>> v;
    // Walks the courses of the current resource, so the test positions that table first. The
    // indicator is noted inside the routine because it is set only while the walk runs.
    const bool r = ParcourirCoursRessourceCourante([](void* d) {
      static_cast<std::vector<std::pair<uint32_t, uint8_t>>*>(d)->push_back(
          {XiNumeroCourant(*LiensCours.TableLiens), IndicateurGroupeDeSalles});
      return false;
    }, &v, chaqueLien, semaines, tous);
    if (reponse) *reponse = r;
    return v;
  }
  LienTestRessourcesTest* liens = nullptr;
  CoursTestRessourcesTest* cours = nullptr;
};

TEST_F(LiensDeCours, RoomGroupLinksToOneCourseMergeOverTheWeeksAsked) {
  DefautsRessource(kGenreSalle);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "Amphis");
  // Having several rooms is what makes this resource a room group.
  TableRessources->Salle.NombreSalles = 3;
  TableRessources->Ordre = 1;
  ASSERT_TRUE(XiInserer(TableRessources));
  const uint32_t groupe = XiNumeroCourant(TableRessources);
  const uint32_t c = Cours(1, 30);
  Lien(groupe, c, 1, 10);
  const uint32_t milieu = Lien(groupe, c, 11, 20);
  const uint32_t dernier = Lien(groupe, c, 21, 30);
  ASSERT_TRUE(XiAllerA(TableRessources, groupe));

  // The three links count as one for the course, and the visit happens on the last one, although
  // weeks 15 and 16 belong to the middle link. Asking for each link gives that middle link
  // instead.
  EXPECT_EQ(Visites(false, Semaines(15, 16), false), (std::vector<std::pair<uint32_t, uint8_t>>{{dernier, 1}}));
  EXPECT_EQ(Visites(true, Semaines(15, 16), false), (std::vector<std::pair<uint32_t, uint8_t>>{{milieu, 1}}));
  EXPECT_EQ(IndicateurGroupeDeSalles, 0) << "put back after the walk";
  EXPECT_EQ(XiNumeroCourant(TableRessources), groupe);
  // Weeks outside the course's own weeks give nothing; an empty set without "all" nothing at all.
  EXPECT_TRUE(Visites(false, Semaines(40, 41), false).empty());
  // Starts at true so that the false checked afterwards can only come from the walk.
  bool reponse = true;
  EXPECT_TRUE(Visites(false, TypeDomaineHebdomadaire{}, false, &reponse).empty());
  EXPECT_FALSE(reponse);
  // With "all" the empty set of weeks no longer excludes anything: one merged visit, or three when
  // each link is asked for.
  EXPECT_EQ(Visites(false, TypeDomaineHebdomadaire{}, true).size(), 1u);
  EXPECT_EQ(Visites(true, TypeDomaineHebdomadaire{}, true).size(), 3u);

  // From the course: one visit per run of links to the room group, unless each link is asked.
  ASSERT_TRUE(XiAllerA(cours, c));
  int32_t n = 0;
  ParcourirRessourcesCoursCourant(CompterUnAppel, &n, false, Semaines(1, 52), false);
  EXPECT_EQ(n, 1);
  n = 0;
  ParcourirRessourcesCoursCourant(CompterUnAppel, &n, true, Semaines(1, 52), false);
  EXPECT_EQ(n, 3);
  // This count is of links, not of distinct resources: the single room group gives 3.
  EXPECT_EQ(NombreRessourcesCoursCourant(), 3);
  EXPECT_TRUE(CoursAvecRessourceDuGenre(kGenreSalle, c));
  EXPECT_FALSE(CoursAvecRessourceDuGenre(kGenreEnseignant, c));
}

// The course's links read in place give what the walk over every link and week visits, in its
// order: a room group linked on several links, a link without weeks, a link whose resource is gone
// left out; the tables stay where they were.
TEST_F(LiensDeCours, LinksReadInPlaceAreTheWalksOverEveryLink) {
  DefautsRessource(kGenreSalle);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "Amphis");
  TableRessources->Salle.NombreSalles = 2;
  // The helper numbers its resources from the running sequence. An order as high as 1000 keeps
  // this one, inserted by hand, from clashing with those that follow.
  TableRessources->Ordre = 1000;
  ASSERT_TRUE(XiInserer(TableRessources));
  const uint32_t groupe = XiNumeroCourant(TableRessources);
  const uint32_t prof = AjouterRessourcesTest(kGenreEnseignant, "P");
  const uint32_t salle = AjouterRessourcesTest(kGenreSalle, "S");
  const uint32_t parti = AjouterRessourcesTest(kGenreClasse, "C");
  ASSERT_NE(prof, 0u);
  ASSERT_NE(salle, 0u);
  ASSERT_NE(parti, 0u);
  const uint32_t c = Cours(1, 30);
  Lien(groupe, c, 1, 10);
  Lien(groupe, c, 11, 20);
  Lien(prof, c, 0, 0);
  Lien(salle, c, 5, 6);
  Lien(parti, c, 1, 30);
  // The class is deleted only after its link is made. The link stays and points to a resource that
  // no longer exists.
  ASSERT_TRUE(XiAllerA(TableRessources, parti));
  ASSERT_TRUE(XiSupprimer(TableRessources));
  // With a second course in the table, the first has to be chosen explicitly, and reading the
  // latest course instead would be noticed.
  Cours(1, 2);  // another course, after
  ASSERT_TRUE(XiAllerA(cours, c));
  ASSERT_TRUE(XiAllerA(TableRessources, prof));

  using Lu = std::tuple<uint32_t, uint8_t, bool, std::vector<uint8_t>>;
  const auto semaines = [](const TypeDomaineHebdomadaire& d) { return std::vector<uint8_t>(d.Octets, d.Octets + 7); };
  std::vector<Lu> attendus;
  // The walk hands its routine a single void pointer, so the vector and the function that copies
  // the weeks travel together in this structure.
  struct Marche {
    std::vector<Lu>* Lus;
    decltype(semaines)* Semaines;
  } marche{&attendus, &semaines};
  ParcourirRessourcesCoursCourant([](void* d) {
    auto& m = *static_cast<Marche*>(d);
    TypeDomaineHebdomadaire s;
    // The link table stands on the visited link, so its weeks are read straight from the buffer.
    std::memcpy(s.Octets, static_cast<const LienTestRessourcesTest*>(*LiensCours.TableLiens)->Semaines, 7);
    m.Lus->emplace_back(XiNumeroCourant(TableRessources), TableRessources->Genre, EstGroupeDeSalles(), (*m.Semaines)(s));
    return false;
  }, &marche, true, TypeDomaineHebdomadaire{}, true);
  // Two links of the room group, the teacher without weeks and the room. The link to the deleted
  // class is the fifth and is not visited.
  ASSERT_EQ(attendus.size(), 4u);

  const uint32_t lienAvant = XiNumeroCourant(liens);
  std::vector<LienRessourceCours> lus = {{99, 1, true, {}}};  // emptied first
  LireLiensCoursCourant(lus);
  std::vector<Lu> obtenus;
  for (const LienRessourceCours& l : lus) obtenus.emplace_back(l.Ressource, l.Genre, l.GroupeDeSalles, semaines(l.Semaines));
  EXPECT_EQ(obtenus, attendus);
  EXPECT_EQ(XiNumeroCourant(TableRessources), prof);
  EXPECT_EQ(XiNumeroCourant(cours), c);
  // The link table is checked as well: a read that went through its cursor would have to put it
  // back.
  EXPECT_EQ(XiNumeroCourant(liens), lienAvant);
  // No current course: nothing.
  XiAllerA(cours, 0);
  LireLiensCoursCourant(lus);
  EXPECT_TRUE(lus.empty());
}

TEST_F(LiensDeCours, EmptyPresenceIsVisitedOnlyWithAllAndUseIsSeen) {
  const uint32_t prof = AjouterRessourcesTest(kGenreEnseignant, "P");
  const uint32_t salle = AjouterRessourcesTest(kGenreSalle, "S");
  const uint32_t c = Cours(1, 52);
  Lien(prof, c, 0, 0);
  ASSERT_TRUE(XiAllerA(TableRessources, prof));
  // Even when the whole year is asked for, a link without weeks meets none of it; only "all"
  // brings it in.
  EXPECT_TRUE(Visites(false, Semaines(1, 52), false).empty());
  EXPECT_EQ(Visites(false, Semaines(1, 52), true).size(), 1u);
  // A link is enough for a resource to count as used, whatever its weeks.
  EXPECT_TRUE(RessourceUtilisee());
  EXPECT_FALSE(RessourceUtiliseeDe(salle));
  // A single room in no group: its own courses only.
  Lien(salle, c, 1, 52);
  ASSERT_TRUE(XiAllerA(TableRessources, salle));
  int32_t n = 0;
  ParcourirCoursGroupeDeSalles(CompterUnAppel, &n, false, Semaines(1, 52), false);
  EXPECT_EQ(n, 1);
}

TEST_F(TableDesRessources, StaleResourcesFlushHighestFirstAndSkipDeletedOnes) {
  std::vector<uint32_t> appels;
  TMiseAJourRessources objet;
  EnsembleInitialiser(objet.Ensemble);
  // The routine reads the current resource, so each call depends on the table having been
  // positioned on the stale resource beforehand.
  objet.Routine = [&](int32_t) { appels.push_back(XiNumeroCourant(TableRessources)); };
  const uint32_t a = AjouterRessourcesTest(kGenreSalle, "A"), b = AjouterRessourcesTest(kGenreSalle, "B"), c = AjouterRessourcesTest(kGenreSalle, "C");
  AjouterRessourceAMettreAJour(a, &objet);
  AjouterRessourceAMettreAJour(c, &objet);
  AjouterRessourceAMettreAJour(b, &objet);
  AjouterRessourceAMettreAJour(b, &objet);
  EXPECT_EQ(objet.Ensemble.Nombre, 3) << "twice the same resource is one element";
  ASSERT_TRUE(XiAllerA(TableRessources, b));
  // Deleted while still in the set: the flush must notice that the record is gone and not call the
  // routine for it.
  XiSupprimer(TableRessources);
  ASSERT_TRUE(XiAllerA(TableRessources, a));
  MettreAJourRessources(&objet, false);
  EXPECT_EQ(appels, (std::vector<uint32_t>{c, a})) << "decreasing record numbers, the deleted one dropped";
  EXPECT_EQ(objet.Ensemble.Nombre, 0);
  // The flush moved through the other resources and must come back to the one that was current.
  EXPECT_EQ(XiNumeroCourant(TableRessources), a);
  appels.clear();
  // The flush emptied the set, so the current resource is no longer in it and there is nothing to
  // do.
  MettreAJourRessourceCourante(&objet);
  EXPECT_TRUE(appels.empty()) << "not stale, not recomputed";
  AjouterRessourceCouranteAMettreAJour(&objet);
  MettreAJourRessourceCourante(&objet);
  EXPECT_EQ(appels, (std::vector<uint32_t>{a}));
  // This set belongs to the local object, and the fixture resets only the global one.
  EnsembleLiberer(objet.Ensemble);

  // Every local change notified on the resource table marks the resource stale.
  ASSERT_TRUE(XiAllerA(TableRessources, c));
  // The notification concerns the current resource, here the room "C". It lands in the global set,
  // not in the local object used above.
  NotifierModificationTable(1, NumeroTableRessources(), 0);
  int32_t position = 0;
  EXPECT_TRUE(EnsembleChercher(c, MiseAJourRessources->Ensemble, position));
}

}  // namespace
