// A report that extracts every resource for its run gives the relations their extraction marks back
// at the end, by relation, while a change received meanwhile (another relation's visibility, a
// relation deleted) stays as the server ordered it; an exception during the run restores them too.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "reports/lists/LignesTauxOccupation.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::essai {
namespace {

class ExtractionsImpression : public BaseProgramme {
 protected:
  static TypeRelationRessources* Relation(uint32_t premiere, uint32_t seconde) {
    for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0))
      if (TableRelationsRessources->Premiere == premiere && TableRelationsRessources->Seconde == seconde)
        return TableRelationsRessources;
    return nullptr;
  }
};

TEST_F(ExtractionsImpression, MarquesRenduesOrdresRecusGardes) {
  const uint32_t s1 = Ressource(kGenreSalle, "S1", 101), s2 = Ressource(kGenreSalle, "S2", 102),
                 s3 = Ressource(kGenreSalle, "S3", 103);
  for (uint32_t s : {s1, s2, s3}) LigneListe(s, s);
  TypeRelationRessources* r = Relation(s2, s2);
  ASSERT_NE(r, nullptr);
  r->Extraite = 0;
  ASSERT_TRUE(XiModifier(r));
  {
    listes::TGardeExtractions garde;
    listes::ExtraireToutesRessources({kGenreSalle});
    ASSERT_EQ(Relation(s2, s2)->Extraite, 1);
    // Orders received while the report fills its rows: S3 hidden, S1's relation deleted.
    r = Relation(s3, s3);
    r->Visible = 0;
    ASSERT_TRUE(XiModifier(r));
    ASSERT_NE(Relation(s1, s1), nullptr);
    ASSERT_TRUE(XiSupprimer(TableRelationsRessources));
  }
  EXPECT_EQ(Relation(s2, s2)->Extraite, 0);
  EXPECT_EQ(Relation(s3, s3)->Extraite, 1);
  EXPECT_EQ(Relation(s3, s3)->Visible, 0) << "the order received meanwhile is kept";
  EXPECT_EQ(Relation(s1, s1), nullptr) << "a relation deleted meanwhile is not brought back";
  // A run that fails still gives the marks back.
  EXPECT_THROW(
      {
        listes::TGardeExtractions garde;
        listes::ExtraireToutesRessources({kGenreSalle});
        throw std::runtime_error("interrompu");
      },
      std::runtime_error);
  EXPECT_EQ(Relation(s2, s2)->Extraite, 0);
}

}  // namespace
}  // namespace velcor::essai
