/*
 * Checks that a resource string gives its default text, goes through an installed translator, and
 * gives the default again once that translator is removed.
 */
#include "platform/core/ChainesRessource.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

namespace {
std::string ParNom(const ChaineRessource& c) { return "<" + std::string(c.Nom) + ">"; }
}  // namespace

TEST(ChainesRessource, DefaultTextUntilATranslatorIsInstalled) {
  constexpr ChaineRessource chaine{"Essai_RS_Mot", "mot"};
  EXPECT_EQ(ChargerChaineRessource(chaine), "mot");
  InstallerTraducteurRessources(&ParNom);
  EXPECT_EQ(ChargerChaineRessource(chaine), "<Essai_RS_Mot>");
  // A null pointer uninstalls the translator.
  InstallerTraducteurRessources(nullptr);
  EXPECT_EQ(ChargerChaineRessource(chaine), "mot");
}
