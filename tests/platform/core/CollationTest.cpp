#include "platform/core/Collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using velcor::platform::AjouterCleTexteSansCasse;
using velcor::platform::ComparerTexteSansCasse;
using velcor::platform::ComparerTexteSansCasseZ;

TEST(Collation, TableOfPairs) {
  struct Cas { std::string a, b; int attendu; };
  const Cas cas[] = {
      {"", "", 0},
      {"Dupont", "DUPONT", 0},
      {"dupont", "Dupont", 0},
      {"\xC9LODIE", "\xE9lodie", 0},        // É against é
      {"abc", "abd", -1},
      {"abd", "abc", 1},
      {"ab", "abc", -1},
      {"", "a", -1},
      {"e", "\xE9", -1},                     // e < é
      {"\xE9", "\xE8", -1},                  // é < è
      {"\xE8", "\xEA", -1},                  // è < ê
      {"\xEA", "\xEB", -1},                  // ê < ë
      {"\xEB", "f", -1},                     // accents stay next to their letter
      {"\xE9t\xE9", "etz", -1},              // base letters decide before accents
      {"\xC7" "a", "cb", -1},
      {"\x9Cuvre", "oeuvre", 1},             // œ counts as o, e
      {"\x9Cuvre", "oeuvrf", -1},
      {"\x9Cuvre", "odz", 1},
      {"stra\xDF" "e", "strasse", 1},
      {"stra\xDF" "e", "strassf", -1},
      {"9", "a", -1},                        // digits before letters
      {"-", "0", -1},                        // punctuation before digits
      {"a-b", "ab", -1},                     // punctuation counts
      {"Z", "\xFE", -1},                     // thorn after z
      {"\x8A" "a", "s", 1},                  // Š sorts with s
      {"\x8A" "a", "t", -1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerTexteSansCasse(c.a, c.b), c.attendu) << c.a << " / " << c.b;
    EXPECT_EQ(ComparerTexteSansCasse(c.b, c.a), -c.attendu) << c.b << " / " << c.a;
    EXPECT_EQ(ComparerTexteSansCasseZ(c.a.c_str(), c.b.c_str()), c.attendu) << c.a;
  }
}

TEST(Collation, OrderIsTotalAndConsistentOverEveryByte) {
  // Sorting all one- and two-byte texts must give a transitive, antisymmetric order.
  std::vector<std::string> textes;
  for (int i = 1; i < 256; ++i) {
    textes.emplace_back(1, static_cast<char>(i));
    textes.push_back(std::string(1, static_cast<char>(i)) + "e");
  }
  std::sort(textes.begin(), textes.end(),
            [](const std::string& a, const std::string& b) { return ComparerTexteSansCasse(a, b) < 0; });
  for (size_t i = 1; i < textes.size(); ++i)
    ASSERT_LE(ComparerTexteSansCasse(textes[i - 1], textes[i]), 0) << i;
  for (size_t i = 0; i + 2 < textes.size(); i += 7)
    for (size_t j = i + 1; j < textes.size(); j += 13)
      ASSERT_LE(ComparerTexteSansCasse(textes[i], textes[j]), 0) << textes[i] << " " << textes[j];
}

// The keys that rank many texts at once must order them exactly as the comparison does, equal
// keys for equal texts: texts drawn over every byte (zero, controls, ligatures, accented letters),
// many of them prefixes or near copies of one another, compared pair by pair both ways.
TEST(Collation, LesClesRangentCommeLaComparaison) {
  std::mt19937 alea(7);
  const std::string souches[] = {"", "a", "A", "\xE9", "oe", "\x9C", "ss", "\xDF", "e", "E\xCB"};
  std::vector<std::string> textes;
  for (int k = 0; k < 600; ++k) {
    std::string t = souches[alea() % 10];
    const int longueur = static_cast<int>(alea() % 5);
    for (int j = 0; j < longueur; ++j) {
      const uint32_t tirage = alea() % 4;
      if (tirage == 0) t += static_cast<char>(alea() % 256);
      else t += souches[alea() % 10];
    }
    textes.push_back(t);
  }
  auto signe = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
  std::vector<std::string> cles;
  for (const std::string& t : textes) {
    std::string cle = "x";  // appended after what the string holds
    AjouterCleTexteSansCasse(t, cle);
    cles.push_back(cle.substr(1));
  }
  for (size_t i = 0; i < textes.size(); ++i)
    for (size_t j = 0; j < textes.size(); ++j)
      ASSERT_EQ(signe(cles[i].compare(cles[j])), ComparerTexteSansCasse(textes[i], textes[j]))
          << i << " " << j;
}

// The prefixes that rank texts before any comparison: where two prefixes differ they must order
// the texts as the comparison does, and texts it finds equal must have equal prefixes. Texts drawn
// as for the keys, and long ones alike in their first 16 units (a ligature across the 16th),
// compared pair by pair; a table of cases says which the prefixes alone must tell apart.
TEST(Collation, LesPrefixesRangentCommeLaComparaison) {
  using velcor::platform::PrefixeTexteSansCasse;
  struct Prefixe {
    uint64_t Haut = 0, Bas = 0;
    auto operator<=>(const Prefixe&) const = default;
  };
  auto prefixe = [](const std::string& t) {
    Prefixe p;
    PrefixeTexteSansCasse(t, p.Haut, p.Bas);
    return p;
  };
  std::mt19937 alea(11);
  const std::string souches[] = {"", "a", "A", "\xE9", "oe", "\x9C", "ss", "\xDF", "e", "E\xCB", "\x01", "\xFF", "9"};
  const std::string long15 = "Montmorenci-sur";  // 15 units
  std::vector<std::string> textes;
  for (int k = 0; k < 700; ++k) {
    std::string t = k % 3 == 0 ? long15 : souches[alea() % 13];
    const int longueur = static_cast<int>(alea() % 5);
    for (int j = 0; j < longueur; ++j) {
      if (alea() % 4 == 0) t += static_cast<char>(alea() % 256);
      else t += souches[alea() % 13];
    }
    textes.push_back(t);
  }
  std::vector<Prefixe> prefixes;
  for (const std::string& t : textes) prefixes.push_back(prefixe(t));
  size_t departages = 0;
  for (size_t i = 0; i < textes.size(); ++i)
    for (size_t j = 0; j < textes.size(); ++j) {
      const int c = ComparerTexteSansCasse(textes[i], textes[j]);
      if (prefixes[i] == prefixes[j]) continue;
      ++departages;
      ASSERT_NE(c, 0) << i << " " << j;
      ASSERT_EQ(prefixes[i] < prefixes[j], c < 0) << i << " " << j;
    }
  EXPECT_GT(departages, textes.size() * textes.size() / 2);

  struct Cas {
    std::string a, b;
    bool departages;  // the prefixes alone must tell them apart
  };
  const Cas cas[] = {
      {"", "\x01", true},
      {"a", "b", true},
      {"Z", "\xFE", true},                                  // thorn after z
      {"-", "0", true},
      {"\x9C" "b", "oea", true},                            // both units of a ligature count
      {long15 + "x", long15 + "y", true},                   // the 16th unit
      {long15 + "\x9C", long15 + "o", false},               // a ligature's second unit is the 17th
      {long15 + "xa", long15 + "xb", false},                // the 17th unit
      {"Dupont", "DUPONT", false},
      {"\xE9t\xE9", "ete", false},                          // accents are not in the prefix
  };
  for (const Cas& c : cas) EXPECT_EQ(prefixe(c.a) != prefixe(c.b), c.departages) << c.a << " / " << c.b;
}
