// The services extraction dialog's choices: a tick toggles, the list titles count what is ticked,
// and each button appends its step (replace drops the unlimited steps, keep-only with the list flag,
// add nothing when nothing is ticked, remove even then).

#include "screens/services/FicheExtractionService.h"

#include <gtest/gtest.h>

#include "accounting/TableServices.h"

namespace velcor::services {
namespace {

class ChoixExtraction : public ::testing::Test {
 protected:
  void SetUp() override { EtapesServices().clear(); }
  void TearDown() override { EtapesServices().clear(); }
  static std::vector<uint8_t> Actions() {
    std::vector<uint8_t> v;
    for (const auto& [n, e] : EtapesServices()) v.push_back(e.Action);
    return v;
  }
};

TEST_F(ChoixExtraction, ATickTogglesAndTheTitleCountsIt) {
  ChoixExtractionService c;
  EXPECT_EQ(c.TitreListe(kListeEnseignants, "Enseignants", 12), " Enseignants 12");
  c.Basculer(kListeEnseignants, 7);
  c.Basculer(kListeEnseignants, 9);
  EXPECT_EQ(c.TitreListe(kListeEnseignants, "Enseignants", 12), " Enseignants 2/12");
  c.Basculer(kListeEnseignants, 7);
  EXPECT_EQ(c.TitreListe(kListeEnseignants, "Enseignants", 12), " Enseignants 1/12");
  EXPECT_EQ(c.TitreListe(kListeSalles, "Salles", 3), " Salles 3");
}

TEST_F(ChoixExtraction, EachButtonAppendsItsStep) {
  TypeEtapeService limitee;
  limitee.Action = kEtapeGarderSeulement;
  limitee.Limitee = 1;
  InsererEtapeService(limitee);
  InsererEtapeService(TypeEtapeService{});
  ChoixExtractionService c;
  // Nothing ticked: add appends nothing, remove appends a step of four empty sets.
  c.Ajouter();
  EXPECT_EQ(EtapesServices().size(), 2u);
  c.Enlever();
  EXPECT_EQ(Actions(), (std::vector<uint8_t>{kEtapeGarderSeulement, kEtapeRemplacer, kEtapeEnlever}));
  // Replace: the unlimited steps go, the limited one stays; the sets are copied.
  c.Basculer(kListeMatieres, 4);
  c.Basculer(kListeDiplomes, 21);
  c.Extraire();
  EXPECT_EQ(Actions(), (std::vector<uint8_t>{kEtapeGarderSeulement, kEtapeRemplacer}));
  const TypeEtapeService& remplacer = std::next(EtapesServices().begin())->second;
  EXPECT_EQ(remplacer.Matieres, (std::vector<uint32_t>{4}));
  EXPECT_EQ(remplacer.Classes, (std::vector<uint32_t>{21}));
  EXPECT_TRUE(ExtractionServicesPersonnalisee());
  // With the list flag: a keep-only step after the others.
  c.ExtraireDeLaListe = true;
  c.Extraire();
  EXPECT_EQ(Actions(), (std::vector<uint8_t>{kEtapeGarderSeulement, kEtapeRemplacer, kEtapeGarderSeulement}));
  c.Ajouter();
  EXPECT_EQ(Actions().back(), kEtapeAjouter);
}

}  // namespace
}  // namespace velcor::services
