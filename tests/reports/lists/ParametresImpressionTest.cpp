// The print-settings table's block of the user configuration: written in ascending print number
// against hand-written bytes, and read as a table of cases (a wrong record size, a block cut short,
// a number the table already holds, a header too short or negative).
#include "reports/lists/ParametresImpression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace velcor::listes {
namespace {

TEnregistrementParametresImpression Enregistrement(uint32_t numero, uint8_t panneau) {
  TEnregistrementParametresImpression e{};
  std::memcpy(e.data(), &numero, 4);
  e[kDebutZonePanneau] = panneau;
  return e;
}

std::vector<uint8_t> Bloc(int32_t nombre, int32_t taille, const std::vector<TEnregistrementParametresImpression>& enregistrements) {
  std::vector<uint8_t> bloc(8);
  std::memcpy(bloc.data(), &nombre, 4);
  std::memcpy(bloc.data() + 4, &taille, 4);
  for (const auto& e : enregistrements) bloc.insert(bloc.end(), e.begin(), e.end());
  return bloc;
}

TEST(BlocParametresImpression, EcritEnOrdreDesNumeros) {
  CreerTableParametresImpression();
  EcrireParametresImpression(Enregistrement(0x01020304, 0x11));
  EcrireParametresImpression(Enregistrement(7, 0x22));
  const std::vector<uint8_t> bloc = BlocParametresImpression();
  ASSERT_EQ(bloc.size(), 8u + 2 * 2004);
  const std::vector<uint8_t> debut = {0x02, 0, 0, 0, 0xD4, 0x07, 0, 0, 0x07, 0, 0, 0, 0x22};
  EXPECT_EQ(std::vector<uint8_t>(bloc.begin(), bloc.begin() + 13), debut);
  const std::vector<uint8_t> second = {0x04, 0x03, 0x02, 0x01, 0x11};
  EXPECT_EQ(std::vector<uint8_t>(bloc.begin() + 8 + 2004, bloc.begin() + 8 + 2004 + 5), second);
  // No table: an empty block of the current record size.
  LibererTableParametresImpression();
  EXPECT_EQ(BlocParametresImpression(), (std::vector<uint8_t>{0, 0, 0, 0, 0xD4, 0x07, 0, 0}));
}

TEST(BlocParametresImpression, LectureCasParCas) {
  struct Cas {
    const char* nom;
    std::vector<uint8_t> bloc;
    bool lu;
    int32_t nombre;      // records in the table afterwards
    uint8_t panneauDe5;  // the panel byte of print number 5, held at 0xAA before the read
  };
  std::vector<uint8_t> coupe = Bloc(2, 2004, {Enregistrement(6, 1), Enregistrement(8, 1)});
  coupe.resize(coupe.size() - 1);
  const Cas cas[] = {
      {"two new records", Bloc(2, 2004, {Enregistrement(6, 1), Enregistrement(8, 1)}), true, 3, 0xAA},
      {"a number already held keeps its record", Bloc(1, 2004, {Enregistrement(5, 1)}), true, 1, 0xAA},
      {"older record size", Bloc(1, 1004, {}), false, 1, 0xAA},
      {"cut short: the whole records are kept", coupe, false, 2, 0xAA},
      {"negative count", Bloc(-1, 2004, {}), false, 1, 0xAA},
      {"header too short", {0, 0, 0, 0, 0xD4, 0x07}, false, 1, 0xAA},
  };
  for (const Cas& c : cas) {
    CreerTableParametresImpression();
    EcrireParametresImpression(Enregistrement(5, 0xAA));
    EXPECT_EQ(LireBlocParametresImpression(c.bloc), c.lu) << c.nom;
    EXPECT_EQ(NombreParametresImpression(), c.nombre) << c.nom;
    EXPECT_EQ((*ChercherParametresImpression(5))[kDebutZonePanneau], c.panneauDe5) << c.nom;
  }
  // Without a table, a read makes one.
  LibererTableParametresImpression();
  EXPECT_TRUE(LireBlocParametresImpression(Bloc(1, 2004, {Enregistrement(5, 3)})));
  EXPECT_EQ((*ChercherParametresImpression(5))[kDebutZonePanneau], 3);
  LibererTableParametresImpression();
}

}  // namespace
}  // namespace velcor::listes
