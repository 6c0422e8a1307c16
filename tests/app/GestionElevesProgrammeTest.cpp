// Ticking the management by students in the preferences, in the program as main wires it: the
// parts that share students without a link are put to the user in the check's window; a check with
// nothing to ask makes every optional part link compulsory; a cancelled check leaves the management
// off and the base as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QString>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "data/base/CommandesParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/diplomas/FichePartieElevesEnCommun.h"
#include "shell/FichePreferencesGenerales.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::essai {
namespace {

using ecrans::ExecuterFichePartieElevesEnCommun;
using ecrans::TFichePartieElevesEnCommun;

class GestionElevesProgramme : public BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    mode_ = reseau::ModeAccesCourant;
    // The supervisor, signed in on a server profile: he administers it and holds the rights.
    ConnecterSuperviseur();
    ASSERT_TRUE(reseau::ChercherProfilServeurParId(7));
    services_ = ServicesRessources;
    Reglages.GestionParEleves = 0;
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    classe = Creer(kGenreClasse, "6A");
    ASSERT_TRUE(CreerPartition("TD", classe));
    g1 = Creer(kGenreTD, "G1", XiNumeroCourant(TablePartitions));
    ASSERT_TRUE(CreerPartition("Langues", classe));
    l1 = Creer(kGenreTD, "L1", XiNumeroCourant(TablePartitions));
    for (const char* nom : {"ALAIN", "BRUNO"}) {
      ASSERT_TRUE(CreerEleve(nom, "x", 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
      ASSERT_TRUE(AjouterEleveARessourceUnique(eleves.back(), classe));
    }
    // BRUNO sits in G1 and L1, which no link joins.
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], g1));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[1], g1));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[1], l1));
    if (PartiesLiees(g1, l1)) ASSERT_TRUE(SupprimerLienParties(g1, l1, true));
    // A new class's links follow its students: the check looks at it.
    ASSERT_TRUE(XiAllerA(TableRessources, classe));
    ASSERT_EQ(TableRessources->Classe.LiensSelonEleves, 1);
    messages.clear();
  }
  void TearDown() override {
    ExecuterFichePartieElevesEnCommun = nullptr;
    Reglages.GestionParEleves = 0;
    ServicesRessources = services_;
    DeconnecterSuperviseur();
    reseau::ModeAccesCourant = mode_;
    BaseProgramme::TearDown();
  }
  static uint32_t Creer(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0) {
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  static bool Obligatoire(uint32_t a, uint32_t b) {
    uint8_t o = 0;
    return PartiesLieesObligatoire(a, b, o) && o != 0;
  }
  // Ticks the box of the preferences' display page; the check's window, when it opens, goes to
  // `conduire`, which closes it.
  bool Cocher(const std::function<void(TFichePartieElevesEnCommun&)>& conduire) {
    ExecuterFichePartieElevesEnCommun = [&, conduire](TFichePartieElevesEnCommun& f) {
      ++fenetres;
      f.show();
      conduire(f);
      return f.result();
    };
    shell::TFichePreferencesGenerales fenetre;
    fenetre.PageControl->setCurrentIndex(shell::kPagePreferencesAffichage);
    QCheckBox* eleves = fenetre.PageAffichage()->CBGestionEleves;
    EXPECT_TRUE(eleves->isEnabled());
    eleves->click();
    const bool coche = eleves->isChecked();
    EXPECT_EQ(fenetre.ElevesActives, coche);
    fenetre.reject();
    return coche;
  }

  static int LigneEleve(TFichePartieElevesEnCommun& f, const std::string& nom) {
    for (int l = 0; l < f.ListeEleves->rowCount(); ++l)
      if (f.ListeEleves->item(l, 0)->text().startsWith(QString::fromStdString(nom))) return l;
    return -1;
  }

  uint32_t classe = 0, g1 = 0, l1 = 0;
  std::vector<uint32_t> eleves;
  int fenetres = 0;

 private:
  int32_t mode_ = 0;
  ServicesRessourcesType services_;
};

TEST_F(GestionElevesProgramme, ACheckWithNothingToAskMakesTheOptionalLinksCompulsory) {
  ASSERT_TRUE(CreerLienParties(g1, l1, false));
  EXPECT_TRUE(Cocher([](TFichePartieElevesEnCommun&) {}));
  EXPECT_EQ(fenetres, 0);
  EXPECT_EQ(Reglages.GestionParEleves, 1);
  // The optional link joining BRUNO's two parts now binds them.
  EXPECT_TRUE(Obligatoire(g1, l1));
  EXPECT_TRUE(messages.empty());
}

TEST_F(GestionElevesProgramme, TheCommonStudentIsTakenOutOfOnePartAndTheLinksBind) {
  EXPECT_TRUE(Cocher([](TFichePartieElevesEnCommun& f) {
    ASSERT_EQ(f.PaireSelectionnee(), 1);
    // BRUNO out of G1: the pair no longer blocks.
    f.ListeElevesClic(LigneEleve(f, "BRUNO"), 1);
    ASSERT_TRUE(f.BoutonValider->isEnabled());
    QTest::mouseClick(f.BoutonValider, Qt::LeftButton);
  }));
  EXPECT_EQ(fenetres, 1);
  EXPECT_EQ(Reglages.GestionParEleves, 1);
  EXPECT_FALSE(EstEleveDeLaPartie(eleves[1], g1));
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[1], l1));
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[0], g1));
  EXPECT_FALSE(PartiesLiees(g1, l1)) << "a pair left unlinked";
  // Nothing to report: no grouping and no course was touched.
  EXPECT_TRUE(messages.empty());
}

TEST_F(GestionElevesProgramme, ACancelledCheckLeavesTheManagementOffAndTheBaseAsItWas) {
  EXPECT_FALSE(Cocher([](TFichePartieElevesEnCommun& f) {
    f.ListeElevesClic(LigneEleve(f, "BRUNO"), 1);
    QTest::mouseClick(f.BoutonAnnuler, Qt::LeftButton);
  }));
  EXPECT_EQ(fenetres, 1);
  EXPECT_EQ(Reglages.GestionParEleves, 0);
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[1], g1));
  EXPECT_FALSE(PartiesLiees(g1, l1));
}

}  // namespace
}  // namespace velcor::essai
