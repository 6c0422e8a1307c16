// Indexes made from triples of loose values: the same index as from segments, and a triple
// that reads as no key refused without any index being made.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ArticlesIndex.h"
#include "kernel/ServiceCollectables.h"

namespace {

class CreerIndexFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    table_ = std::make_unique<TTable>(TClientIdx::ClasseArticleStatique(), nullptr);
    b_ = std::make_unique<TBrouillonIdx>(TClientIdx::ClasseArticleStatique());
    for (auto [c, a] : {std::pair{"d", 2}, {"b", 2}, {"a", 7}, {"c", 1}})
      ASSERT_NE(::Creer(*table_, *Client(*b_, c, a)), MaxInt);
  }
  void TearDown() override {
    if (auto* s = dynamic_cast<TServiceCollectables*>(TServiceCollectablesApplication::Detenteur().Service())) {
      TErreur* e = nullptr;
      s->Collecter(s->Options(), e);
    }
  }
  std::vector<int32_t> Ordre(int32_t index) {
    std::vector<int32_t> lignes;
    for (int32_t r = 1; table_->NumeroAuRang(r, index) != MaxInt; ++r)
      lignes.push_back(table_->NumeroAuRang(r, index) - 1);
    return lignes;
  }
  static void MemesCles(const TIndex& a, const TIndex& b) {
    ASSERT_EQ(a.NombreCles(), b.NombreCles());
    EXPECT_EQ(a.Regle(), b.Regle());
    for (int32_t k = 0; k < a.NombreCles(); ++k) {
      EXPECT_EQ(a.Entree(k).Champ, b.Entree(k).Champ) << k;
      EXPECT_EQ(a.Entree(k).Position, b.Entree(k).Position) << k;
      EXPECT_EQ(a.Entree(k).Sens, b.Entree(k).Sens) << k;
      EXPECT_EQ(a.Entree(k).Mode, b.Entree(k).Mode) << k;
    }
  }

  // Made once the column classes are registered.
  std::unique_ptr<TTable> table_;
  std::unique_ptr<TBrouillonIdx> b_;
};

using CreerIndex = CreerIndexFixture;

TEST_F(CreerIndex, LesTriplesFontLeMemeIndexQueLesSegments) {
  // Age descending, then code: integers, texts and floats (rounded half to even) alike; the
  // lone value after the last whole triple is ignored.
  const int32_t segments = table_->CreerIndexSegments("Segments", {{1, 1, 0}, {0, 0, 2}}, ruiCleUnique);
  const int32_t triples = table_->CreerIndex(
      "Triples", {int64_t{1}, std::string(" 1 "), 0.4, std::string("+0"), 0.0, 2.5, int64_t{5}}, ruiCleUnique);
  ASSERT_EQ(segments, 1);
  ASSERT_EQ(triples, 2);
  MemesCles(*table_->Index(triples), *table_->Index(segments));
  EXPECT_EQ(Ordre(triples), Ordre(segments));
  EXPECT_EQ(Ordre(triples), (std::vector<int32_t>{2, 1, 0, 3}));

  // The uniqueness rule holds on the new index as on the other.
  EXPECT_EQ(::Creer(*table_, *Client(*b_, "a", 7)), MaxInt);
  EXPECT_EQ(table_->CodeErreur(), TTable::kDoublon);

  // No triple at all: an index without key, listing rows in row order.
  const int32_t sansCle = table_->CreerIndex("SansCle", {int64_t{0}, int64_t{0}}, ruiSansRegle);
  ASSERT_NE(sansCle, MaxInt);
  EXPECT_EQ(table_->Index(sansCle)->NombreCles(), 0);
  EXPECT_EQ(Ordre(sansCle), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(CreerIndex, UnTripletIllisibleEstRefuse) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::vector<TypeVariant>> mauvais = {
      {std::monostate(), int64_t{0}, int64_t{0}},                           // no value
      {std::string("code"), int64_t{0}, int64_t{0}},                        // a text that is no number
      {std::string(""), int64_t{0}, int64_t{0}},                            // an empty text
      {std::string("1.5x"), int64_t{0}, int64_t{0}},                        // a number followed by more
      {int64_t{1} << 40, int64_t{0}, int64_t{0}},                           // beyond 32 bits
      {3e10, int64_t{0}, int64_t{0}},                                       // a float beyond 32 bits
      {nan, int64_t{0}, int64_t{0}},                                        // no number at all
      {int64_t{0}, int64_t{256}, int64_t{0}},                               // a direction beyond a byte
      {int64_t{0}, int64_t{-1}, int64_t{0}},                                // a negative direction
      {int64_t{2}, int64_t{0}, int64_t{0}},                                 // no column at that position
      {int64_t{0}, int64_t{0}, int64_t{0}, -1.0, int64_t{0}, int64_t{0}}};  // a bad second triple
  for (size_t i = 0; i < mauvais.size(); ++i) {
    EXPECT_EQ(table_->CreerIndex("Mauvais", mauvais[i], ruiSansRegle), MaxInt) << i;
    EXPECT_EQ(table_->NombreIndex(), 1) << i;
  }
  EXPECT_EQ(table_->CreerIndexSegments("Mauvais", {{0, 0, 0}, {14, 0, 0}}, ruiSansRegle), MaxInt);
  EXPECT_EQ(table_->NombreIndex(), 1);

  // A name already taken (without case) answers -1 before the triples are read.
  EXPECT_EQ(table_->CreerIndex("index0", {std::monostate(), int64_t{0}, int64_t{0}}, ruiSansRegle), -1);
  EXPECT_EQ(table_->CreerIndex("Bon", {int64_t{0}, int64_t{0}, int64_t{0}}, ruiSansRegle), 1);
}

}  // namespace
