// Extraction of subjects by family, sub-families and colours, in the three modes.

#include "courses/ExtractionMatieres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/Extraction.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"

namespace {

constexpr int32_t kRouge = 0x0000FF;
constexpr int32_t kBleu = 0xFF0000;
constexpr int32_t kVert = 0x00FF00;

// The default subject (reserved), MA and FR in red, HG in blue, SP in green. Family "Pole": MA in
// "Sciences", FR in "Lettres"; SP belongs only to another family.
class ExtractionDesMatieres : public velcor::test::AvecBaseCours {
 protected:
  // The base SetUp empties Liaison, so the counting hook is set after it. Each creation leaves its
  // new row current, which is why the record number is read straight afterwards.
  void SetUp() override {
    AvecBaseCours::SetUp();
    Liaison.MarquerBaseModifiee = [this] { ++modifiee; };
    ASSERT_TRUE(CreerMatieresParDefaut());
    defaut = XiNumeroCourant(TableMatieres);
    ma = Matiere("MA", kRouge);
    fr = Matiere("FR", kRouge);
    // HG gets no family relation at all, while SP gets one outside "Pole"; both count as without
    // sub-family when "Pole" is chosen.
    hg = Matiere("HG", kBleu);
    sp = Matiere("SP", kVert);
    ASSERT_TRUE(CreerFamille(kFamilleMatieres, "Pole"));
    pole = XiNumeroCourant(TableFamilles);
    ASSERT_TRUE(CreerSousFamille("Sciences", pole));
    sciences = XiNumeroCourant(TableSousFamilles);
    ASSERT_TRUE(CreerSousFamille("Lettres", pole));
    lettres = XiNumeroCourant(TableSousFamilles);
    ASSERT_TRUE(CreerFamille(kFamilleMatieres, "Autre"));
    const uint32_t autre = XiNumeroCourant(TableFamilles);
    ASSERT_TRUE(CreerSousFamille("Sport", autre));
    const uint32_t sport = XiNumeroCourant(TableSousFamilles);
    ASSERT_TRUE(CreerRelationFamille(sciences, ma));
    ASSERT_TRUE(CreerRelationFamille(lettres, fr));
    ASSERT_TRUE(CreerRelationFamille(sport, sp));
  }
  uint32_t Matiere(const std::string& code, int32_t couleur) {
    EXPECT_TRUE(CreerMatiere(code, code + " libelle"));
    EXPECT_TRUE(ModifierCouleurMatiere(couleur));
    return XiNumeroCourant(TableMatieres);
  }
  // Walks the subjects in the order of index 0, so the expected lists must follow that order too.
  // The walk moves the table's current row.
  static std::vector<uint32_t> Extraites() {
    std::vector<uint32_t> v;
    for (bool b = XiPremier(TableMatieres, 0); b; b = XiSuivant(TableMatieres, 0))
      if (TableMatieres->DansExtraction != 0) v.push_back(XiNumeroCourant(TableMatieres));
    return v;
  }
  int modifiee = 0;
  uint32_t defaut = 0, ma = 0, fr = 0, hg = 0, sp = 0, pole = 0, sciences = 0, lettres = 0;
};

TEST_F(ExtractionDesMatieres, FamilyAndColourFiltersInEachMode) {
  using V = std::vector<uint32_t>;
  const V toutes = {defaut, ma, fr, hg, sp};
  struct Cas {
    const char* nom;
    // The values are, in order, the family, its chosen sub-families, whether subjects with none of
    // its sub-families are taken, and the colours. Family 0 and an empty colour list filter
    // nothing.
    TCriteresMatieres criteres;
    uint8_t mode;
    // When true, only subjects already extracted can stay: from MA and HG, red leaves MA, and FR,
    // red too, does not come in.
    bool limite;
    V avant;
    V apres;
  };
  // The family and colour filters must both match: "Sciences" holds MA and blue is HG, so no
  // ordinary subject remains. The default subject comes out of the extracting and adding cases
  // even where it does not match the filter, but not out of the limited case, where it was not
  // extracted beforehand.
  const std::vector<Cas> cas = {
      {"nothing chosen: every subject", {}, kModeExtraire, false, {}, toutes},
      {"red", {0, {}, false, {kRouge}}, kModeExtraire, false, toutes, {defaut, ma, fr}},
      {"red or green", {0, {}, false, {kRouge, kVert}}, kModeExtraire, false, toutes, {defaut, ma, fr, sp}},
      {"one sub-family", {pole, {sciences}, false, {}}, kModeExtraire, false, toutes, {defaut, ma}},
      {"without sub-family", {pole, {}, true, {}}, kModeExtraire, false, toutes, {defaut, hg, sp}},
      {"without sub-family or Lettres", {pole, {lettres}, true, {}}, kModeExtraire, false, {}, {defaut, fr, hg, sp}},
      {"sub-family and colour", {pole, {sciences}, false, {kBleu}}, kModeExtraire, false, toutes, {defaut}},
      {"limited to the extracted", {0, {}, false, {kRouge}}, kModeExtraire, true, {ma, hg}, {ma}},
      {"add", {pole, {lettres}, false, {}}, kModeAjouter, false, {ma}, {defaut, ma, fr}},
      {"remove the extracted red ones", {0, {}, false, {kRouge}}, kModeEnlever, false, {ma, hg, sp}, {hg, sp}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // All flags are cleared and then set from avant, so a case does not depend on the one before
    // it.
    for (uint32_t m : toutes) {
      ASSERT_TRUE(XiAllerA(TableMatieres, m));
      TableMatieres->DansExtraction = 0;
      XiModifier(TableMatieres);
    }
    for (uint32_t m : c.avant) {
      ASSERT_TRUE(XiAllerA(TableMatieres, m));
      TableMatieres->DansExtraction = 1;
      XiModifier(TableMatieres);
    }
    ASSERT_TRUE(XiAllerA(TableMatieres, hg));
    // Reset only after the flags are prepared, so that the count covers TraiterMatieres alone.
    // Going from all five subjects to the red ones, for instance, changes HG and SP.
    modifiee = 0;
    const int32_t changees = TraiterMatieres(c.criteres, c.mode, c.limite);
    // Has to be checked before Extraites, whose walk moves the table.
    EXPECT_EQ(XiNumeroCourant(TableMatieres), hg) << "the subject table ends where it started";
    EXPECT_EQ(Extraites(), c.apres);
    EXPECT_EQ(modifiee, changees) << "the base is marked modified for each change and only then";
  }
}

// The "Extraire" menu's own column on the subjects, modules and curricula lists.
TEST_F(ExtractionDesMatieres, TheMenusColumnOnSubjectsModulesAndCurricula) {
  using V = std::vector<uint32_t>;
  ASSERT_TRUE(CreerModule("M1"));
  const uint32_t m1 = XiNumeroCourant(TableModules);
  ASSERT_TRUE(CreerModule("M2"));
  const uint32_t m2 = XiNumeroCourant(TableModules);
  ASSERT_TRUE(CreerCursus("C1", ""));
  const uint32_t c1 = XiNumeroCourant(TableCursus);
  ASSERT_TRUE(CreerCursus("C2", ""));
  const uint32_t c2 = XiNumeroCourant(TableCursus);
  ASSERT_TRUE(XiPremier(TableMatieres, 0));
  // The first subject is the reserved default one. Extracting a selection keeps it even when it
  // was not selected, but removing a selection can take it out.
  const uint32_t premiere = XiNumeroCourant(TableMatieres);
  const V matieres = {defaut, ma, fr, hg, sp};
  ASSERT_EQ(premiere, matieres.front());
  // A generic lambda serves the three tables, which share the DansExtraction field and the same
  // walk.
  auto extraits = [](auto* table) {
    V v;
    for (bool b = XiPremier(table, 0); b; b = XiSuivant(table, 0))
      if (table->DansExtraction != 0) v.push_back(XiNumeroCourant(table));
    return v;
  };
  auto lire = [&](uint8_t elements) {
    return elements == kElementsMatieres ? extraits(TableMatieres)
           : elements == kElementsModules ? extraits(TableModules)
                                          : extraits(TableCursus);
  };
  // These counters are not reset between cases, so the expected tris and vidages are running
  // totals.
  int tris = 0, vidages = 0;
  Extraction.TrierListeMatieres = [&] { ++tris; };
  Extraction.ViderSelectionListe = [&] { ++vidages; };
  struct Cas {
    const char* nom;
    uint8_t elements;
    // Chooses the call: 0 extracts everything, 1 the selection alone, 2 takes the selection out.
    uint8_t tag;
    V selection;
    V apres;
    int tris, vidages;
  };
  // The order of the cases matters, since each starts from the flags left by the earlier ones: the
  // third removes FR and the first subject from the second's result, leaving HG. In the totals,
  // the sort rises only when every subject is extracted, and the clearing of the list's selection
  // only when elements are taken out.
  const std::vector<Cas> cas = {
      {"every subject", kElementsMatieres, 0, {}, matieres, 1, 0},
      {"the selected subjects, the empty one kept", kElementsMatieres, 1, {hg, fr}, {premiere, fr, hg}, 1, 0},
      {"the selected subjects leave", kElementsMatieres, 2, {fr, premiere}, {hg}, 1, 1},
      {"the selected module alone", kElementsModules, 1, {m2}, {m2}, 1, 1},
      {"every module, no subject sort", kElementsModules, 0, {}, {m1, m2}, 1, 1},
      {"a selected module leaves", kElementsModules, 2, {m2}, {m1}, 1, 2},
      {"a selected curriculum leaves", kElementsCursus, 2, {c1}, {c2}, 1, 3},
      {"the selected curriculum alone", kElementsCursus, 1, {c1}, {c1}, 1, 3},
      {"every curriculum", kElementsCursus, 0, {}, {c1, c2}, 1, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Read before the tables are positioned, because lire itself moves the table it walks.
    const V avant = lire(c.elements);
    ASSERT_TRUE(XiAllerA(TableMatieres, ma));
    ASSERT_TRUE(XiAllerA(TableModules, m1));
    ASSERT_TRUE(XiAllerA(TableCursus, c2));
    modifiee = 0;
    if (c.tag == 0) ExtraireTousLesElements(c.elements);
    if (c.tag == 1) ExtraireSelectionElements(c.elements, c.selection);
    if (c.tag == 2) EnleverSelectionElements(c.elements, c.selection);
    EXPECT_EQ(XiNumeroCourant(TableMatieres), ma) << "the tables end where they started";
    EXPECT_EQ(XiNumeroCourant(TableModules), m1);
    EXPECT_EQ(XiNumeroCourant(TableCursus), c2);
    EXPECT_EQ(lire(c.elements), c.apres);
    // Here the mark is made once per call, however many flags change, whereas TraiterMatieres
    // marks once per changed subject. A call that changes nothing must not mark the base.
    EXPECT_EQ(modifiee, avant == c.apres ? 0 : 1) << "the base is marked modified once when a flag changed";
    EXPECT_EQ(tris, c.tris);
    EXPECT_EQ(vidages, c.vidages);
  }
  // The hooks capture this test's local counters by reference and the fixture does not reset
  // Extraction, so they are emptied before the counters go out of scope.
  Extraction = {};
}

}  // namespace
