/*
 * Checks the debugging text of a duration counted in days, and reading that text back. The text is
 * a number followed by the same span in units, with special forms for zero, infinities and NaN.
 * DepuisTexte returns null on success; on failure it returns an error owned by the caller and sets
 * the duration to NaN.
 */
#include "foundation/FormateurDuree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {
const double kInfini = std::numeric_limits<double>::infinity();

TypeDureeStockee Duree(double jours) {
  TypeDureeStockee d;
  d.Initialiser(jours);
  return d;
}
}  // namespace

TEST(FormateurDuree, DebuggingText) {
  TFormateurDureePourDebogage f;
  struct Cas { double jours; const char* attendu; };
  // The fraction is split into smaller units: 0.5 day is 12 hours, and 1E-5 day is 0.864 second,
  // or 864 milliseconds. Numbers carry at most 15 significant digits, and units that come to zero
  // are left out.
  const Cas cas[] = {{1.5, "1.5 soit 1 jour 12 heures"},
                     {0.25, "0.25 soit 6 heures"},
                     {-0.5, "-0.5 soit-  12 heures"},
                     {2.0, "2 soit 2 jours"},
                     {1.0 + 1.0 / 24 + 1.0 / 1440, "1.04236111111111 soit 1 jour 1 heure 1 minute"},
                     {0.0, "0"},
                     {1e-13, "0"},  // zero within the comparison's tolerance
                     {kInfini, "+ infini"},
                     {-kInfini, "- infini"},
                     {std::numeric_limits<double>::quiet_NaN(), "NAN"},
                     {1e20, "1E20 soit 100000000000000000000 jours"},
                     {0.00001, "1E-5 soit 864 milli-secondes"}};
  for (const Cas& c : cas) EXPECT_EQ(f.VersTexte(Duree(c.jours)), c.attendu) << c.jours;
}

TEST(FormateurDuree, ReadsBackTheNumberBeforeTheFirstBlank) {
  TFormateurDureePourDebogage f;
  // These values need no more than 15 significant digits, so they come back exactly. An unrounded
  // 1.0 / 24 would not.
  for (double jours : {1.5, 0.25, -0.5, 2.0, 0.0416666666666667, 123456.789, 1e20, 1e-5}) {
    TypeDureeStockee d;
    EXPECT_EQ(f.DepuisTexte(f.VersTexte(Duree(jours)), d), nullptr) << jours;
    EXPECT_EQ(d.Valeur(), jours);
  }
  TypeDureeStockee d;
  EXPECT_EQ(f.DepuisTexte("- infini", d), nullptr);
  EXPECT_EQ(d.Valeur(), -kInfini);
  EXPECT_EQ(f.DepuisTexte("+ infini", d), nullptr);
  EXPECT_EQ(d.Valeur(), kInfini);
  EXPECT_EQ(f.DepuisTexte("NAN", d), nullptr);
  EXPECT_TRUE(std::isnan(d.Valeur()));
  EXPECT_TRUE(std::signbit(d.Valeur()));
  EXPECT_EQ(f.DepuisTexte("0", d), nullptr);
  EXPECT_EQ(d.Valeur(), 0.0);
}

TEST(FormateurDuree, TextsThatAreNotDurations) {
  TFormateurDureePourDebogage f;
  // Among those refused are a leading blank, a decimal comma, other letter case, an unfinished
  // exponent and letters stuck to the number.
  for (const char* texte : {"abc", "", " 1.5", "1,5", "+ INFINI", "nan", "inf", "1e", ".", "1.5x soit"}) {
    // Starts from a valid value, so that NaN afterwards must come from the failed conversion.
    TypeDureeStockee d = Duree(3.0);
    std::unique_ptr<TErreur> erreur(f.DepuisTexte(texte, d));
    ASSERT_NE(erreur, nullptr) << texte;
    EXPECT_TRUE(d.EstNaN()) << texte;
    // The literal is split after \xE9 because the following e is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_EQ(erreur->Message(), std::string("Impossible de convertir en dur\xE9" "e la cha\xEEne \"") + texte + "\".");
    EXPECT_EQ(erreur->ClassName(), "TErreurChaineEnDuree");
  }
  TErreurChaineEnDuree avecDetail("x", "(jours)");
  EXPECT_EQ(avecDetail.Message(), "Impossible de convertir en dur\xE9" "e la cha\xEEne \"x\". (jours)");
}
