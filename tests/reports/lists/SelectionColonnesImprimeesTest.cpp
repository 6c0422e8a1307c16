// The selector of printed columns over the column catalogue: filled from the flags, moved down and
// up through the selector's own buttons, applied (an empty printed list refused and the catalogue
// untouched), and applied to a report's column chooser.
#include "reports/lists/SelectionColonnesImprimees.h"

#include <gtest/gtest.h>

#include "columns/CatalogueColonnes.h"
#include "columns/ModulesCatalogue.h"
#include "controls/OrzSelection.h"
#include "controls/OrzSortedStringList.h"
#include "controls/VclDialogue.h"
#include "foundation/Xi.h"
#include "tests/support/Demarrage.h"

namespace velcor::listes {
namespace {

constexpr colonnes::TypeGenreListe kGenre = 1;  // the subjects' printed list

class Selecteur : public ::testing::Test {
 protected:
  void SetUp() override {
    colonnes::ConstruireCatalogueColonnes(false);
    std::vector<uint32_t> numeros;
    XiNumerosDansOrdre(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition, numeros);
    // The kind's first four placed columns as A (printed), B (offered), C (shown but not offered),
    // D (printed), at orders 1 to 4; the kind's other columns not offered.
    const uint8_t drapeaux[4] = {0x03, 0x01, 0x02, 0x03};
    for (uint32_t n : numeros) {
      XiAllerA(TableCatalogueColonnes, n);
      if (TableCatalogueColonnes->Genre != kGenre || TableCatalogueColonnes->Position == 0) continue;
      const size_t k = colonnes_.size();
      TableCatalogueColonnes->Drapeaux = k < 4 ? drapeaux[k] : 0;
      if (k < 4) {
        TableCatalogueColonnes->Position = static_cast<uint32_t>(k + 1);
        colonnes_.push_back(n);
      } else {
        TableCatalogueColonnes->Position = static_cast<uint32_t>(k + 1);
      }
      colonnes::EcrireColonneCourante();
    }
    ASSERT_EQ(colonnes_.size(), 4u);
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*,
                                         std::int32_t, std::int32_t, std::int32_t, bool) {
      messages.push_back(titre + "|" + texte);
      return controls::mrOk;
    };
    selection.OnClicDown = [](controls::TOrzSelection* s, uint32_t haut, uint32_t bas) { DescendreColonneImprimee(*s, bas, haut); };
    selection.OnClicUp = [](controls::TOrzSelection* s, uint32_t haut, uint32_t bas) { MonterColonneImprimee(*s, bas, haut); };
    RemplirSelectionColonnes(selection, kGenre);
  }
  void TearDown() override { controls::OrzMessageDlgProc = nullptr; }
  uint32_t A() const { return colonnes_[0]; }
  uint32_t B() const { return colonnes_[1]; }
  uint32_t D() const { return colonnes_[3]; }
  static uint32_t Ordre(uint32_t n) {
    XiAllerA(TableCatalogueColonnes, n);
    return TableCatalogueColonnes->Position;
  }
  static uint8_t Drapeaux(uint32_t n) {
    XiAllerA(TableCatalogueColonnes, n);
    return TableCatalogueColonnes->Drapeaux;
  }
  static std::vector<uint32_t> Elements(const EnsembleCardinaux& e) { return {e.Valeurs, e.Valeurs + e.Nombre}; }
  // Selects a printed row and presses the selector's down or up button.
  void Bouger(int ligne, bool bas) {
    selection.ListeDestination->ViderSelection();
    selection.ListeDestination->SelectionnerLigne(ligne);
    bas ? selection.Descendre() : selection.Monter();
  }

  velcor::test::Demarrage demarrage_{DemarrageCatalogue()};
  controls::TOrzSelection selection;
  std::vector<uint32_t> colonnes_;
  std::vector<std::string> messages;
};

TEST_F(Selecteur, RemplissageEtDeplacements) {
  EXPECT_EQ(Elements(selection.Destination), (std::vector<uint32_t>{A(), D()}));
  EXPECT_EQ(Elements(selection.Origine), std::vector<uint32_t>{B()}) << "a column not offered is never listed";
  // Down: the two orders exchange.
  Bouger(1, true);
  EXPECT_EQ(Ordre(D()), 1u);
  EXPECT_EQ(Ordre(A()), 4u);
  // Up again: back as they were.
  Bouger(2, false);
  EXPECT_EQ(Ordre(A()), 1u);
  EXPECT_EQ(Ordre(D()), 4u);
  // Orders already out of step (A after D): moving A down renumbers from its neighbour on.
  XiAllerA(TableCatalogueColonnes, A());
  TableCatalogueColonnes->Position = 6;
  colonnes::EcrireColonneCourante();
  Bouger(1, true);
  EXPECT_EQ(Elements(selection.Destination), (std::vector<uint32_t>{D(), A()}));
  EXPECT_EQ(Ordre(D()), 7u);
  EXPECT_EQ(Ordre(A()), 7u);
  RemplirSelectionColonnes(selection, kGenre);
  EXPECT_EQ(Elements(selection.Destination).size(), 2u);
}

TEST_F(Selecteur, Appliquer) {
  // An empty printed list: refused, the catalogue as it was, the selector refilled.
  selection.Aucun();
  ASSERT_EQ(selection.Destination.Nombre, 0);
  EXPECT_FALSE(AppliquerColonnesImprimees(selection, kGenre));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(Drapeaux(A()), 0x03);
  EXPECT_EQ(Elements(selection.Destination), (std::vector<uint32_t>{A(), D()}));
  // B printed, D not.
  selection.ListeOrigine->SelectionnerLigne(1);
  selection.Ajouter();
  selection.ListeDestination->ViderSelection();
  selection.ListeDestination->SelectionnerLigne(2);
  selection.Enlever();
  ASSERT_EQ(Elements(selection.Destination), (std::vector<uint32_t>{A(), B()}));
  controls::TOrzSortedStringList choix;
  for (uint32_t n : colonnes_) {
    XiAllerA(TableCatalogueColonnes, n);
    choix.AjouterColonne(colonnes::IdentifiantColonneCourante(), 80, {}, {}, {}, {}, "");
  }
  EXPECT_TRUE(AppliquerColonnesImprimeesListe(selection, choix, kGenre));
  EXPECT_EQ(Drapeaux(B()), 0x03);
  EXPECT_EQ(Drapeaux(D()), 0x01);
  XiAllerA(TableCatalogueColonnes, D());
  EXPECT_FALSE(choix.ColonneVisible(colonnes::IdentifiantColonneCourante()));
  XiAllerA(TableCatalogueColonnes, B());
  EXPECT_TRUE(choix.ColonneVisible(colonnes::IdentifiantColonneCourante()));
  EXPECT_EQ(Elements(selection.Origine), std::vector<uint32_t>{D()});
}

}  // namespace
}  // namespace velcor::listes
