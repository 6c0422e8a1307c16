// Limited access of rooms: who may use a protected room, and the entries' layouts and commands.

#include "data/tables/AccesLimitesRessources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"

using velcor::test::Hex;

namespace {

void InsererAccesLimitesTest(int32_t emplacement, std::initializer_list<int32_t> idents,
             const std::function<void(uint8_t*, int)>& remplir) {
  int k = 0;
  for (int32_t ident : idents) {
    NoticeModification notice;
    notice.Operation = kOperationInsertion;
    notice.NumeroTable = NumerosTables[emplacement];
    notice.Ident = ident;
    DescripteurTablePersistante* d = DescripteurTable(notice.NumeroTable);
    std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
    remplir(d->TamponStocke, k++);
    ASSERT_TRUE(AppliquerModificationTable(notice));
  }
}

// An entry as the server sends it: room kind, resource id, entry kind, name.
std::string Entree(int32_t ressource, uint8_t genreEntree, const std::string& nom) {
  std::string o(44, '\0');
  o[0] = 5;
  std::memcpy(&o[4], &ressource, 4);
  o[8] = static_cast<char>(genreEntree);
  o[9] = static_cast<char>(nom.size());
  o.replace(10, nom.size(), nom);
  return o;
}

// Resources: 1 the protected room "B12" owned by "DUP", 2 the open room "B13", 3 the protected
// teacher "Prof" (protection means nothing for a teacher). Entries on B12: the user "MAR" and the
// user group "Profs".
class AccesLimites : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    ServicesAccesLimites = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    InsererAccesLimitesTest(kEmplacementRessources, {560, 1120, 1680}, [](uint8_t* o, int k) {
      const char* noms[] = {"B12", "B13", "Prof"};
      o[81] = static_cast<uint8_t>(std::strlen(noms[k]));
      std::memcpy(o + 82, noms[k], std::strlen(noms[k]));
      o[176] = static_cast<uint8_t>(k + 1);
      o[180] = k == 2 ? 0 : 5;
      if (k != 1) {
        o[188] = 1;  // protection, for a room
        std::memcpy(o + 171, "\x03" "DUP", 4);
      }
    });
    for (const std::string& e : {Entree(560, 1, "MAR"), Entree(560, 0, "Profs")}) {
      NoticeModification notice;
      notice.Operation = kOperationInsertion;
      notice.NumeroTable = NumeroTableAccesLimitesRessources();
      notice.Ident = 44 * (++entrees);
      std::memcpy(TamponAccesRessourceStocke, e.data(), 44);
      ASSERT_TRUE(AppliquerModificationTable(notice));
    }
    ServicesAccesLimites.GroupeAdministrateur = [](const std::string& code) { return code == "ADM"; };
    ServicesAccesLimites.GroupeDeLUtilisateur = [](const std::string& code) -> std::string {
      if (code == "ABC") return "Profs";
      if (code == "LEC") return "Autres";
      return "";
    };
  }
  void TearDown() override {
    Liaison = {};
    ServicesAccesLimites = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    LibererToutesLesTables();
  }
  int entrees = 0;
};

TEST_F(AccesLimites, WhoMayUseAProtectedRoom) {
  struct Cas {
    uint32_t ressource;
    uint8_t genreEntree;
    const char* nom;
    bool autorise;
  };
  const Cas cas[] = {
      {1, 1, "SPR", true},     // the supervisor
      {1, 1, "ADM", true},     // an administrator of the profile through his group
      {1, 1, "DUP", true},     // the room's owner
      {1, 1, "MAR", true},     // named by an entry
      {1, 1, "mar", true},     // names compare without case
      {1, 1, "ABC", true},     // his group is named
      {1, 1, "INV", false},    // the guest is no administrator, and neither he nor a group of his is named
      {1, 1, "LEC", false},    // his group is not named
      {1, 1, "XYZ", false},    // no group at all
      {1, 0, "Profs", true},   // a group entry asked directly
      {1, 0, "SPR", false},    // group names are not user codes
      {2, 1, "XYZ", true},     // an open room
      {3, 1, "XYZ", true},     // a teacher is never limited
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableRessources, c.ressource));
    EXPECT_EQ(AccesRessourceAutorise(c.genreEntree, c.nom), c.autorise) << c.ressource << " " << c.nom;
  }

  // The guest passes on an entry naming his group.
  ServicesAccesLimites.GroupeDeLUtilisateur = [](const std::string&) { return std::string("Profs"); };
  ASSERT_TRUE(XiAllerA(TableRessources, 1));
  EXPECT_TRUE(AccesRessourceAutorise(1, "INV"));

  // The connected user's view, the count over a set, the cursors kept.
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("XYZ"); };
  ServicesAccesLimites.GroupeDeLUtilisateur = nullptr;
  ASSERT_TRUE(XiAllerA(TableRessources, 2));
  EXPECT_FALSE(RessourceEnAccesLimite());
  EXPECT_TRUE(RessourceEnAccesLimitePour(1));
  EXPECT_FALSE(RessourceEnAccesLimitePour(9));
  EXPECT_EQ(XiNumeroCourant(TableRessources), 2u);
  EnsembleCardinaux toutes;
  EnsembleInitialiser(toutes);
  for (uint32_t r : {1u, 2u, 3u}) EnsembleAjouterEnFin(r, toutes);
  EXPECT_EQ(NombreRessourcesEnAccesLimite(toutes), 1);
  EnsembleLiberer(toutes);

  ASSERT_TRUE(XiAllerA(TableRessources, 1));
  EXPECT_TRUE(ChercherAccesRessource(1, "MAR"));
  EXPECT_EQ(TableAccesLimitesRessources->Ident, 44);
  EXPECT_FALSE(ChercherAccesRessource(0, "MAR"));
  EXPECT_EQ(TableAccesLimitesRessources->Ident, 44);  // left where it was
}

TEST_F(AccesLimites, EveryCommandGoesToTheServer) {
  struct Envoi {
    uint32_t commande;
    int32_t parametre;
    std::string payload;
  };
  std::vector<Envoi> envois;
  int32_t reponse = 88;
  uint8_t resultat = 1;
  // Even with no channel saying the base is in exclusive use, nothing is applied here.
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t n, const void* d, bool, void* r,
                                       int32_t capacite) -> uint8_t {
    envois.push_back({c, p, std::string(static_cast<const char*>(d), static_cast<size_t>(n))});
    if (r != nullptr && capacite >= 4) std::memcpy(r, &reponse, 4);
    return resultat;
  };
  EXPECT_TRUE(AjouterAccesRessource(1, 1, "LEC" + std::string(40, 'x')));
  EXPECT_EQ(TableAccesLimitesRessources->Ident, 88);  // positioned on the entry answered
  resultat = 0;
  EXPECT_TRUE(AjouterAccesRessource(2, 0, "Profs"));  // always true
  resultat = 1;
  EXPECT_TRUE(SupprimerAccesRessource());
  EXPECT_TRUE(SupprimerAccesDeLaRessource(2));
  EXPECT_FALSE(SupprimerAccesDeLaRessource(9));
  EXPECT_EQ(XiNombre(TableAccesLimitesRessources), 2);
  ASSERT_EQ(envois.size(), 4u);
  EXPECT_EQ(envois[0].commande, CM_AJOUTER_ACCES_RESSOURCE);
  EXPECT_EQ(envois[0].parametre, 560);
  EXPECT_EQ(envois[0].payload, Hex("01 20 4C 45 43") + std::string(29, 'x'));  // cut to 32 characters
  EXPECT_EQ(envois[1].payload, Hex("00 05 50 72 6F 66 73") + std::string(27, '\0'));
  EXPECT_EQ(envois[2].commande, CM_SUPPRIMER_ACCES_RESSOURCE);
  EXPECT_EQ(envois[2].parametre, 88);
  EXPECT_EQ(envois[3].commande, CM_SUPPRIMER_ACCES_DE_LA_RESSOURCE);
  EXPECT_EQ(envois[3].parametre, 1120);
  EXPECT_EQ(envois[3].payload, "");
}

TEST_F(AccesLimites, StoredEntriesOfEveryVersion) {
  std::vector<uint8_t> octets;
  EcrireEnregistrementsTable(NumeroTableAccesLimitesRessources(), octets);
  const std::string ecrit(octets.begin() + 44, octets.end());
  EXPECT_EQ(ecrit.substr(0, 44), Hex("05 00 00 00 30 02 00 00 01 03 4D 41 52") + std::string(31, '\0'));
  // An entry of a missing resource is not read.
  NoticeModification notice;
  notice.Operation = kOperationInsertion;
  notice.NumeroTable = NumeroTableAccesLimitesRessources();
  notice.Ident = 440;
  std::memcpy(TamponAccesRessourceStocke, Entree(9999, 1, "ZZZ").data(), 44);
  AppliquerModificationTable(notice);
  EXPECT_EQ(XiNombre(TableAccesLimitesRessources), 2);

  // Before 3.0.4: 12 bytes, every entry a user's.
  LibererToutesLesTables();
  VersionBase = {"", 3, 0, 3, 0};
  CreerToutesLesTables();
  InscrireToutesLesTables();
  InsererAccesLimitesTest(kEmplacementRessources, {560}, [](uint8_t* o, int) {
    o[81] = 1;
    o[82] = 'S';
    o[176] = 1;
    o[180] = 5;
  });
  const std::string ancien = Hex("FF FF FF FF FF FF FF FF FF FF FF FF 05 00 00 00 30 02 00 00 03 44 55 50");
  LireEnregistrementsTable(NumeroTableAccesLimitesRessources(), reinterpret_cast<const uint8_t*>(ancien.data()),
                           ancien.size());
  ASSERT_TRUE(XiPremier(TableAccesLimitesRessources, 0));
  EXPECT_EQ(TableAccesLimitesRessources->GenreEntree, kEntreeUtilisateur);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(TableAccesLimitesRessources->Nom), 4), Hex("03 44 55 50"));
  EXPECT_EQ(TableAccesLimitesRessources->Ident, 12);
  VersionBaseCourante();
}

}  // namespace
