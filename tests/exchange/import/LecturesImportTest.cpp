// The value readers of imported cells, each as a table of (text, bounds, value before) -> (result,
// value after): the duration's examples at 1, 2, 4 and 6 steps an hour, its signs and its early
// stops; texts trimmed and cut; addresses; whole and real numbers (a comma or a point, under the
// French locale too); dates; week numbers; calendar periods against a calendar of the base.

#include "exchange/import/LecturesImport.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/base/TextesCourts.h"
#include "data/tables/Calendriers.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "tests/exchange/OutilsEchange.h"

namespace velcor::echange {
namespace {

TEST(LecturesImport, DurationsAreEvaluatedCharacterByCharacter) {
  struct Cas {
    const char* texte;
    UniteDuree unite;
    int32_t parHeure, minimum, maximum;
    TypeResultatLecture resultat;
    int32_t valeur;  // the destination starts at 7
  };
  constexpr UniteDuree M = UniteDuree::Minutes, P = UniteDuree::Pas;
  const Cas cas[] = {
      {"1,5", M, 2, 0, 6000, RL_Correct, 90},
      {"1,5", P, 2, 0, 6000, RL_Correct, 3},
      {"1.05", M, 2, 0, 6000, RL_Correct, 63},
      {"1:5", M, 2, 0, 6000, RL_Correct, 65},
      {"1h", M, 2, 0, 6000, RL_Correct, 60},
      {"1x", M, 2, 0, 6000, RL_Correct, 60},
      {"h30", M, 2, 0, 6000, RL_Correct, 30},
      {" 3h30 ", M, 2, 0, 6000, RL_Correct, 210},
      {"1h75", M, 2, 0, 6000, RL_MalForme, 67},   // the value before the fault stays
      {"1h30x", M, 2, 0, 6000, RL_MalForme, 90},
      {"1,999", M, 2, 0, 6000, RL_MalForme, 119},
      {"0h45", P, 2, 0, 6000, RL_NonMultiplePas, 1},
      {"2", P, 1, 0, 100, RL_Correct, 2},
      {"1h30", P, 1, 0, 100, RL_NonMultiplePas, 1},
      {"0h45", P, 4, 0, 100, RL_Correct, 3},
      {"0,1", P, 4, 0, 100, RL_NonMultiplePas, 0},
      {"1h20", P, 6, 0, 100, RL_Correct, 8},
      {"1,5", P, 6, 0, 100, RL_Correct, 9},
      {"+2", M, 2, -600, 600, RL_Correct, 120},
      {"-1h30", M, 2, -600, 600, RL_Correct, -90},
      {"-3", M, 2, -120, 600, RL_SousMinimum, -120},   // stops at the first character
      {"1234", M, 2, 0, 600, RL_SurMaximum, 600},      // stops at "12"
      {"99999999999999999999", M, 2, 0, 600, RL_SurMaximum, 600},
      {"-0h10", M, 2, 0, 600, RL_SousMinimum, 0},
      // In steps, a bound passed before the last character stops there, one reached does not.
      {"25h", P, 2, 0, 49, RL_SurMaximum, 49},
      {"24h30", P, 2, 0, 49, RL_Correct, 49},
      {"24h59", P, 2, 0, 49, RL_NonMultiplePas, 49},
      {"-1h", P, 2, -1, 600, RL_SousMinimum, -1},
      {"-0h30", P, 2, -1, 600, RL_Correct, -1},
      {"5h", P, 2, -10, -2, RL_SurMaximum, -2},
      {"0,25", P, 2, 0, 600, RL_NonMultiplePas, 0},
      {"", M, 2, 0, 600, RL_Correct, 7},
      {"  ", P, 2, 0, 600, RL_Correct, 7},
      // A sign alone, a separator alone or last, a second separator, a fault after a decimal digit.
      {"+", M, 2, 0, 600, RL_Correct, 7},
      {"h", M, 2, 0, 600, RL_Correct, 0},
      {",5", M, 2, 0, 600, RL_Correct, 30},
      {"1,", M, 2, 0, 600, RL_Correct, 60},
      {"1h3", M, 2, 0, 600, RL_Correct, 63},
      {"1h5h", M, 2, 0, 600, RL_MalForme, 65},
      {"1,5x", M, 2, 0, 600, RL_MalForme, 90},
      {"h30", M, 2, -10, -1, RL_SurMaximum, -1},  // stops at the separator
  };
  for (const Cas& c : cas) {
    int32_t valeur = 7;
    EXPECT_EQ(LireDuree(c.texte, c.unite, c.parHeure, c.minimum, c.maximum, valeur), c.resultat) << c.texte;
    EXPECT_EQ(valeur, c.valeur) << c.texte << " at " << c.parHeure << " steps an hour";
  }
}

// A duration as its rules read it, character by character: the value of the text up to each
// character worked out from its start, the reading stopped at a fault (the value before it kept),
// at a bound passed before the last character, or at the last one (bounded, whole steps told).
TypeResultatLecture DureeSelonSesRegles(std::string_view texte, UniteDuree unite, int32_t parHeure, int32_t minimum,
                                        int32_t maximum, int32_t& destination) {
  const char* t = texte.data();
  size_t taille = texte.size();
  while (taille > 0 && static_cast<uint8_t>(*t) <= ' ') ++t, --taille;
  while (taille > 0 && static_cast<uint8_t>(t[taille - 1]) <= ' ') --taille;
  int64_t signe = 1;
  if (taille > 0 && (*t == '+' || *t == '-')) {
    signe = *t == '-' ? -1 : 1;
    ++t, --taille;
  }
  const int64_t pas = unite == UniteDuree::Pas ? (parHeure > 0 ? 60 / parHeure : 60) : 1;
  const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  // The minutes of the first n characters: hours, one separator of any kind, then minutes up to 59
  // or, after a comma or a point, hundredths of an hour up to 99 (digits past the second worth
  // nothing); -1 where the n-th character is a fault.
  const auto minutes = [&](size_t n) -> int64_t {
    int64_t heures = 0;
    size_t i = 0;
    for (; i < n && chiffre(t[i]); ++i) heures = heures * 10 + (t[i] - '0');
    if (i == n) return heures * 60;
    const bool decimal = t[i] == ',' || t[i] == '.';
    int64_t apres = 0, chiffres = 0;
    for (++i; i < n; ++i, ++chiffres) {
      if (!chiffre(t[i])) return -1;
      apres = apres * 10 + (t[i] - '0');
      if (apres > (decimal ? 99 : 59)) return -1;
    }
    if (!decimal) return heures * 60 + apres;
    return heures * 60 + (chiffres == 1 ? apres * 10 : chiffres == 2 ? apres : 0) * 60 / 100;
  };
  int64_t avant = -1;
  for (size_t n = 1; n <= taille; ++n) {
    const int64_t m = minutes(n);
    if (m < 0) {
      if (avant >= 0) destination = static_cast<int32_t>(signe * (avant / pas));
      return RL_MalForme;
    }
    int64_t v = signe * (m / pas);
    if (n == taille) {
      TypeResultatLecture resultat = m % pas != 0 ? RL_NonMultiplePas : RL_Correct;
      if (v > maximum) v = maximum, resultat = RL_SurMaximum;
      if (v < minimum) v = minimum, resultat = RL_SousMinimum;
      destination = static_cast<int32_t>(v);
      return resultat;
    }
    if (signe > 0 ? v > maximum : v < minimum) {
      destination = signe > 0 ? maximum : minimum;
      return signe > 0 ? RL_SurMaximum : RL_SousMinimum;
    }
    avant = m;
  }
  return RL_Correct;
}

// Texts of durations read as their rules read them: the same result, the same value, the same
// destination left at a fault or untouched. Every text of up to 4 characters in minutes and at 1,
// 2, 4 and 6 steps an hour, each between bounds that the texts pass, reach or never reach; every
// text of 5 over fewer characters, and a few longer ones, in minutes and in steps.
TEST(LecturesImport, DurationsReadAsTheirRulesSay) {
  const auto textes = [](std::string_view alphabet, size_t longueur) {
    std::vector<std::string> t;
    std::string texte(longueur, ' ');
    std::vector<size_t> rang(longueur, 0);
    for (;;) {
      for (size_t i = 0; i < longueur; ++i) texte[i] = alphabet[rang[i]];
      t.push_back(texte);
      size_t i = 0;
      while (i < longueur && ++rang[i] == alphabet.size()) rang[i++] = 0;
      if (i == longueur) return t;
    }
  };
  constexpr std::string_view kAlphabet = "0123456789h:,.+- x";
  std::vector<std::string> courts;
  for (size_t longueur = 0; longueur <= 4; ++longueur)
    for (std::string& t : textes(kAlphabet, longueur)) courts.push_back(std::move(t));
  std::vector<std::string> cinq = textes("01569h,.+- ", 5);
  for (const char* t : {" 3h30 ", "\t20\r", "  ", "99999999999999999999", "-99999999999", "1,0000000005", "1,050",
                        "12345,5", "+ 1", "1 h 30", "010h059", "+-1", "1h30 ", "00000000000000000001h5"})
    cinq.push_back(t);
  struct Lecture {
    UniteDuree unite;
    int32_t parHeure, minimum, maximum;
  };
  constexpr UniteDuree M = UniteDuree::Minutes, P = UniteDuree::Pas;
  const auto comparer = [](const std::vector<std::string>& liste, const Lecture& l) {
    constexpr int32_t kAvant = -12345;
    for (const std::string& t : liste) {
      int32_t lue = kAvant, attendue = kAvant;
      const TypeResultatLecture resultat = LireDuree(t, l.unite, l.parHeure, l.minimum, l.maximum, lue);
      const TypeResultatLecture regle = DureeSelonSesRegles(t, l.unite, l.parHeure, l.minimum, l.maximum, attendue);
      if (resultat != regle || lue != attendue)
        FAIL() << '"' << t << "\" " << (l.unite == P ? l.parHeure : 0) << " steps an hour, between " << l.minimum
               << " and " << l.maximum << ": " << int{resultat} << ' ' << lue << " instead of " << int{regle} << ' '
               << attendue;
    }
  };
  for (const auto& [unite, parHeure] : {std::pair{M, 2}, std::pair{P, 1}, std::pair{P, 2}, std::pair{P, 4}, std::pair{P, 6}})
    for (const auto& [minimum, maximum] : {std::pair{0, 49}, std::pair{1, 20}, std::pair{0, 6000}, std::pair{-600, 600},
                                           std::pair{-10, -2}, std::pair{5, 3}, std::pair{INT32_MIN, INT32_MAX}})
      comparer(courts, {unite, parHeure, minimum, maximum});
  for (const Lecture& l : {Lecture{M, 2, 0, 6000}, Lecture{P, 1, -10, -2}, Lecture{P, 2, 0, 49}, Lecture{P, 4, 1, 20},
                           Lecture{P, 6, -600, 600}, Lecture{M, 2, INT32_MIN, INT32_MAX}})
    comparer(cinq, l);
}

TEST(LecturesImport, TextsAreTrimmedCutAndAddressesChecked) {
  struct Cas {
    const char* texte;
    int32_t minimum, maximum;
    TypeResultatLecture resultat;
    const char* valeur;  // "avant": the destination as it was
  };
  // Each into a shorter and a longer destination (copied into its room or given more).
  for (const std::string avant : {"avant", "une valeur d'avant plus longue"}) {
    for (const Cas& c : {Cas{"abc", 0, 30, RL_Correct, "abc"}, Cas{" abc ", 0, 30, RL_BlancsEnBout, "abc"},
                         Cas{"\tabc\r", 0, 30, RL_Correct, "abc"}, Cas{"  abcdef", 0, 4, RL_SurMaximum, "ab"},
                         Cas{"abcdef", 0, 4, RL_SurMaximum, "abcd"}, Cas{"", 1, 30, RL_SousMinimum, "avant"},
                         Cas{"   ", 1, 30, RL_SousMinimum, "avant"}, Cas{"", 0, 30, RL_Correct, ""},
                         Cas{"x", 0, 30, RL_Correct, "x"}, Cas{"xy", 0, 30, RL_Correct, "xy"},
                         Cas{"abcdefg", 0, 30, RL_Correct, "abcdefg"}, Cas{"abcdefghij", 0, 30, RL_Correct, "abcdefghij"},
                         Cas{"abcdefghijklmnop", 0, 30, RL_Correct, "abcdefghijklmnop"},
                         Cas{"abcdefghijklmnopq", 0, 30, RL_Correct, "abcdefghijklmnopq"},
                         Cas{"abcd", 0, 4, RL_Correct, "abcd"}, Cas{"ab d", 0, 3, RL_SurMaximum, "ab"},
                         Cas{"a", 2, 30, RL_SousMinimum, "avant"}}) {
      std::string valeur = avant;
      EXPECT_EQ(LireTexte(c.texte, c.minimum, c.maximum, valeur), c.resultat) << c.texte;
      EXPECT_EQ(valeur, std::string_view(c.valeur) == "avant" ? avant : c.valeur) << c.texte << " into " << avant;
    }
  }
  // A text read out of its own field.
  for (const char* lu : {"  abcdefghij  ", " abcde ", " ab "}) {
    std::string champ = lu;
    LireTexte(champ, 0, 30, champ);
    EXPECT_EQ(champ, RognerTexte(lu)) << lu;
  }
  // An address trimmed or cut is tested all the same.
  for (const Cas& c : {Cas{"a.b@c.fr", 0, 50, RL_Correct, "a.b@c.fr"}, Cas{" a@c.fr", 0, 50, RL_BlancsEnBout, "a@c.fr"},
                       Cas{" sans-arobase ", 0, 50, RL_MalForme, "avant"}, Cas{"ab@cdef.fr", 0, 6, RL_MalForme, "avant"},
                       Cas{"a@b.fr-et-la-suite", 0, 6, RL_SurMaximum, "a@b.fr"}, Cas{"", 0, 50, RL_Correct, ""}}) {
    std::string valeur = "avant";
    EXPECT_EQ(LireEMail(c.texte, c.maximum, valeur), c.resultat) << c.texte;
    EXPECT_EQ(valeur, c.valeur) << c.texte;
  }
}

TEST(LecturesImport, NumbersAndDatesAreBoundedOrDefaulted) {
  struct Entier {
    const char* texte;
    TypeResultatLecture resultat;
    int32_t valeur;  // from 5, between 0 and 999
  };
  for (const Entier& c : {Entier{"12", RL_Correct, 12}, Entier{"+12", RL_Correct, 12}, Entier{"-3", RL_SousMinimum, 0},
                          Entier{"1000", RL_SurMaximum, 999}, Entier{"1x", RL_MalForme, 5}, Entier{"", RL_MalForme, 5},
                          Entier{"99999999999", RL_MalForme, 5}, Entier{"1.5", RL_MalForme, 5},
                          Entier{"007", RL_Correct, 7}, Entier{" 12", RL_MalForme, 5}, Entier{"999999999", RL_SurMaximum, 999},
                          Entier{"2147483647", RL_SurMaximum, 999}, Entier{"2147483648", RL_MalForme, 5},
                          Entier{"-0", RL_Correct, 0}}) {
    int32_t valeur = 5;
    EXPECT_EQ(LireEntier(c.texte, 0, 999, valeur), c.resultat) << c.texte;
    EXPECT_EQ(valeur, c.valeur) << c.texte;
  }
  struct Reel {
    const char* texte;
    TypeResultatLecture resultat;
    double valeur;  // from 0.25, between 0 and 10
  };
  const Reel reels[] = {{"1.5", RL_Correct, 1.5}, {"1,5", RL_Correct, 1.5}, {"3", RL_Correct, 3},
                        {"11", RL_SurMaximum, 10}, {"-0,5", RL_SousMinimum, 0}, {"1,5,2", RL_MalForme, 0.25},
                        {"abc", RL_MalForme, 0.25}, {"", RL_MalForme, 0.25}, {"1e3", RL_MalForme, 0.25}};
  // The system's separator plays no part: under the French locale "1.5" reads as in the C locale.
  for (const bool francais : {false, true}) {
    std::optional<test::LocaleFrancaise> locale;
    if (francais) {
      locale.emplace();
      ASSERT_TRUE(locale->Active());
      ASSERT_EQ(test::LocaleFrancaise::Separateur(), ",");
    }
    for (const Reel& c : reels) {
      double valeur = 0.25;
      EXPECT_EQ(LireReel(c.texte, valeur, 0, 10), c.resultat) << c.texte << (francais ? " fr_FR" : " C");
      EXPECT_EQ(valeur, c.valeur) << c.texte << (francais ? " fr_FR" : " C");
    }
  }
  // Every number comes out as from_chars reads it with a point, to the last bit, and is refused
  // where from_chars refuses it: short decimals of every length and separator place, signs, and
  // the texts read the long way (16 digits, a separator at either end, a plus sign).
  const auto commeFromChars = [](std::string texte) {
    for (char& c : texte)
      if (c == ',') c = '.';
    std::string_view v = texte;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    double attendu = 0.25;
    const auto [fin, erreur] = std::from_chars(v.data(), v.data() + v.size(), attendu);
    const bool lu = !v.empty() && v.front() != '+' && erreur == std::errc() && fin == v.data() + v.size();
    return std::pair{lu, lu ? attendu : 0.25};
  };
  std::vector<std::string> textes = {"5.", ".5", "-,5", "-0,0", "0000000000000001,5", "123456789012345", "1234567890123456",
                                     "-", "+2", "+-2", "9007199254740993", "0,1", "0.30000000000000004", "1,2.3", "--1"};
  std::mt19937_64 alea(7);
  for (int k = 0; k < 20000; ++k) {
    const int nombre = 1 + static_cast<int>(alea() % 16);
    std::string t = alea() % 4 == 0 ? "-" : "";
    const size_t debut = t.size();
    for (int j = 0; j < nombre; ++j) t += static_cast<char>('0' + alea() % 10);
    if (const size_t place = alea() % static_cast<size_t>(nombre + 1); place > 0 && place < static_cast<size_t>(nombre))
      t.insert(debut + place, 1, alea() % 2 ? ',' : '.');
    textes.push_back(t);
  }
  for (const std::string& t : textes) {
    const auto [lu, attendu] = commeFromChars(t);
    double valeur = 0.25;
    ASSERT_EQ(LireReel(t, valeur, -1e300, 1e300), lu ? RL_Correct : RL_MalForme) << t;
    ASSERT_EQ(std::bit_cast<uint64_t>(valeur), std::bit_cast<uint64_t>(attendu)) << t;
  }

  const TDateTime aujourdhui = platform::EncoderDate(2026, 12, 30);
  struct Date {
    const char* texte;
    TypeResultatLecture resultat;
    TDateTime valeur;  // default 0, between 1 January 1990 and today
  };
  for (const Date& c : {Date{"14/07/2001", RL_Correct, platform::EncoderDate(2001, 7, 14)},
                        Date{" 1/2/03 ", RL_Correct, platform::EncoderDate(2003, 2, 1)},
                        Date{"31/12/1989", RL_SousMinimum, platform::EncoderDate(1990, 1, 1)},
                        Date{"01/01/2027", RL_SurMaximum, aujourdhui}, Date{"31/02/2001", RL_MalForme, 0},
                        Date{"2001-07-14", RL_MalForme, 0}, Date{"", RL_MalForme, 0}}) {
    TDateTime valeur = 12345;
    EXPECT_EQ(LireDate(c.texte, valeur, platform::EncoderDate(1990, 1, 1), aujourdhui, 0), c.resultat) << c.texte;
    EXPECT_EQ(valeur, c.valeur) << c.texte;
  }
}

// Whole and real numbers read as their rules read them: a plus sign maybe, then the whole text a
// number (a whole one within 32 bits; a real one with a comma or a point, without exponent, as
// from_chars reads it), brought within its bounds; any other text malformed, the destination left.
// Every text of up to 4 characters of numbers, of 5 over fewer, the edges of 32 bits, signs and
// separators doubled, each between bounds of either sign, of one value, and crossed.
TEST(LecturesImport, NumbersReadAsTheirRulesSay) {
  const auto textes = [](std::string_view alphabet, size_t jusqua) {
    std::vector<std::string> t;
    for (size_t longueur = 0; longueur <= jusqua; ++longueur) {
      std::string texte(longueur, ' ');
      std::vector<size_t> rang(longueur, 0);
      for (bool fin = false; !fin;) {
        for (size_t i = 0; i < longueur; ++i) texte[i] = alphabet[rang[i]];
        t.push_back(texte);
        size_t i = 0;
        while (i < longueur && ++rang[i] == alphabet.size()) rang[i++] = 0;
        fin = i == longueur;
      }
    }
    return t;
  };
  const auto sansPlus = [](std::string_view v) {
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    return v.empty() || v.front() == '+' ? std::optional<std::string_view>() : std::optional(v);
  };
  std::vector<std::string> entiers = textes("0123456789+-,. x", 4);
  for (std::string& t : textes("0159+- ", 5))
    if (t.size() == 5) entiers.push_back(std::move(t));
  for (const char* t : {"2147483647", "2147483648", "-2147483648", "-2147483649", "+2147483647", "4294967295", "4294967296",
                        "99999999999", "000000000012", "-000000000012", "123456789", "1234567890", "+-1", "++1", "-+1", "--1"})
    entiers.push_back(t);
  constexpr int32_t kAvant = -12345;
  for (const auto& [minimum, maximum] : {std::pair{0, 999}, std::pair{1, 99}, std::pair{-50, 50}, std::pair{7, 7},
                                         std::pair{5, 3}, std::pair{INT32_MIN, INT32_MAX}})
    for (const std::string& t : entiers) {
      int32_t attendue = kAvant;
      TypeResultatLecture regle = RL_MalForme;
      int64_t v = 0;
      if (const auto u = sansPlus(t)) {
        const auto [fin, erreur] = std::from_chars(u->data(), u->data() + u->size(), v);
        if (erreur == std::errc() && fin == u->data() + u->size() && v >= INT32_MIN && v <= INT32_MAX) {
          regle = v < minimum ? RL_SousMinimum : RL_Correct;
          if (v < minimum) v = minimum;
          if (v > maximum) v = maximum, regle = RL_SurMaximum;
          attendue = static_cast<int32_t>(v);
        }
      }
      int32_t lue = kAvant;
      const TypeResultatLecture resultat = LireEntier(t, minimum, maximum, lue);
      ASSERT_TRUE(resultat == regle && lue == attendue)
          << '"' << t << "\" between " << minimum << " and " << maximum << ": " << int{resultat} << ' ' << lue;
    }

  std::vector<std::string> reels = textes("0123456789,.+-e x", 4);
  for (std::string& t : textes("019,.+- ", 5))
    if (t.size() == 5) reels.push_back(std::move(t));
  for (const char* t : {"1e5", "1E5", "inf", "nan", "0x1p3", "1,5,", "123456789012345,6", "0,000000000000001", "+1,5", "-1,5"})
    reels.push_back(t);
  constexpr double kReelAvant = -0.125;
  for (const auto& [minimum, maximum] : {std::pair{0.0, 10.0}, std::pair{-2.5, 2.5}, std::pair{1.0, 1.0}, std::pair{5.0, 3.0},
                                         std::pair{-1e300, 1e300}})
    for (const std::string& t : reels) {
      std::string point = t;
      for (char& c : point)
        if (c == ',') c = '.';
      double attendue = kReelAvant, v = 0;
      TypeResultatLecture regle = RL_MalForme;
      if (const auto u = sansPlus(point); u && u->find_first_of("eEnNiIxX") == std::string_view::npos) {
        const auto [fin, erreur] = std::from_chars(u->data(), u->data() + u->size(), v);
        if (erreur == std::errc() && fin == u->data() + u->size()) {
          regle = v < minimum ? RL_SousMinimum : RL_Correct;
          if (v < minimum) v = minimum;
          if (v > maximum) v = maximum, regle = RL_SurMaximum;
          attendue = v;
        }
      }
      double lue = kReelAvant;
      const TypeResultatLecture resultat = LireReel(t, lue, minimum, maximum);
      ASSERT_TRUE(resultat == regle && std::bit_cast<uint64_t>(lue) == std::bit_cast<uint64_t>(attendue))
          << '"' << t << "\" between " << minimum << " and " << maximum << ": " << int{resultat} << ' ' << lue;
    }
}

TEST(LecturesImport, WeekNumbersAndCalendarPeriods) {
  const TDateTime premiere = platform::EncoderDate(2026, 8, 31);
  struct Cas {
    const char* texte;
    TypeResultatLecture resultat;
    const char* valeur;
  };
  for (const Cas& c : {Cas{"1..5,8", RL_Correct, "1..5,8"}, Cas{" 3 ", RL_BlancsEnBout, "3"}, Cas{"", RL_MalForme, ""},
                       Cas{"3..x", RL_MalForme, "3..x"}, Cas{"60", RL_MalForme, "60"}}) {
    std::string valeur = "avant";
    EXPECT_EQ(LireDomaine(c.texte, false, premiere, valeur), c.resultat) << c.texte;
    EXPECT_EQ(valeur, c.valeur) << c.texte;
  }

  // A calendar "Lycee" whose second period is "Stage" (weeks 10 to 12).
  const bool sansTable = TableCalendriers == nullptr;
  if (sansTable) CreerTableCalendriers();
  *TableCalendriers = TypeCalendrier{};
  TableCalendriers->Ident = 3;
  EcrireChampCourt(TableCalendriers->Nom, kLongueurNomCalendrier, "Lycee");
  EcrireChampCourt(TableCalendriers->NomsPeriodes[1], kLongueurNomPeriode, "Stage");
  TableCalendriers->Periodes[1].Inclure(10, 12);
  ASSERT_TRUE(XiInserer(TableCalendriers));
  const uint32_t numero = XiNumeroCourant(TableCalendriers);
  XiAllerA(TableCalendriers, 0);
  for (const Cas& c : {Cas{"<Lycee>Stage", RL_Correct, "<Lycee>Stage"}, Cas{" < lycee > STAGE", RL_BlancsEnBout, "< lycee > STAGE"},
                       Cas{"<Lycee>Vacances", RL_MalForme, "<Lycee>Vacances"}, Cas{"<Autre>Stage", RL_MalForme, "<Autre>Stage"},
                       Cas{"<Lycee>", RL_MalForme, "<Lycee>"}, Cas{"<>Stage", RL_MalForme, "<>Stage"},
                       Cas{"Lycee Stage", RL_MalForme, "Lycee Stage"}}) {
    std::string valeur = "avant";
    EXPECT_EQ(LireDomaineCalendrier(c.texte, valeur), c.resultat) << c.texte;
    EXPECT_EQ(valeur, c.valeur) << c.texte;
    EXPECT_EQ(XiNumeroCourant(TableCalendriers), 0u) << "the calendars' current record is kept";
  }
  TypeDomaineHebdomadaire semaines;
  ASSERT_TRUE(PeriodeDeCalendrierParNoms(" stage ", " LYCEE ", semaines));
  EXPECT_EQ(TMethodesDomaine::EnTexte(semaines), "[10..12]");
  XiAllerA(TableCalendriers, numero);
  XiSupprimer(TableCalendriers);
  if (sansTable) DetruireTableCalendriers();
}

}  // namespace
}  // namespace velcor::echange
