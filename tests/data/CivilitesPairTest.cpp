// The civilities' server road over a real connection: the setters' commands travel through the
// data channel to the test peer on loopback, which answers like the data server; the change comes
// back as the server's modification order, handed to the registry as the network layer does.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "EnvironnementDonnees.h"
#include "data/base/Commandes.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "kernel/ModulesNoyau.h"
#include "network/ModulesReseau.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "tests/peer/PairServeur.h"

namespace {

using namespace velcor::reseau;
using pair_essai::PairServeur;

// Sends civility commands through a real TCP client to a peer living in the same test program, and
// checks both the bytes that arrive and the state of the local table. This environment starts the
// Qt application and the modules once, before the tests run; the fixture then connects a client to
// the peer's port and makes it the channel for server commands. The peer's script records each
// request and answers it. For a creation it has the new record applied first, so that the record
// exists when the answer gives its id.
class EnvironnementCanal : public ::testing::Environment {
 public:
  void SetUp() override {
    // Static because QCoreApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char nom[] = "test_data";
    static char* argv[] = {nom, nullptr};
    // Qt allows a single application object, so one that already exists is used and stays with its
    // owner.
    if (QCoreApplication::instance() == nullptr) application_ = std::make_unique<QCoreApplication>(argc, argv);
    // Taken before the start, so that TearDown stops the modules started here and leaves earlier
    // ones running.
    marque_ = NombreModulesDemarres();
    InitialiserModules({ModulesFondation(), ModulesNoyau(), ModulesReseau()});
  }
  void TearDown() override {
    // The modules stop while the application still exists.
    FinaliserModulesJusqua(marque_);
    application_.reset();
  }

 private:
  std::unique_ptr<QCoreApplication> application_;
  std::size_t marque_ = 0;
};

// The variable only serves to run the registration during static initialisation, before main.
// GoogleTest owns the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const kCanal = ::testing::AddGlobalTestEnvironment(new EnvironnementCanal);

class CivilitesPair : public ::testing::Test {
 protected:
  void SetUp() override {
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    // Activating the channel does not mean being connected: the id stays 0 until the connection is
    // made, and a command sent earlier would have no connection to travel on.
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = velcor::reseau::EnvoyerCommandeServeur;
    MarquerBaseRecue();
    CreerToutesLesTables();
    InscrireToutesLesTables();
  }
  void TearDown() override {
    // The global pointer is cleared before the fixture, and canal with it, is destroyed.
    FixerCanalDonnees(nullptr);
    Liaison = {};
    LibererToutesLesTables();
  }

  PairServeur pair;
  // Declared after the peer, so it is destroyed first and the client goes while the peer still
  // exists.
  TKvClient canal;
};

// The request's command, parameter and payload as the peer read them.
struct RequeteCivilitesPairTest {
  uint32_t commande;
  int32_t parametre;
  std::string payload;
};
// Reads the command at offset 2, the parameter at 11 and the payload from 19 on. A message shorter
// than 19 bytes makes substr throw.
RequeteCivilitesPairTest LireCivilitesPairTest(const std::string& donnees) {
  return {static_cast<uint32_t>(pair_essai::LireInt32(donnees, 2)), pair_essai::LireInt32(donnees, 11),
          donnees.substr(19)};
}

TEST_F(CivilitesPair, CreationRenamingAndRefusalThroughTheServer) {
  std::vector<RequeteCivilitesPairTest> requetes;
  int32_t prochain = 6;
  bool refuser = false;
  pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    if (m.Code != CM_ENVOYER_REQUETE) return false;
    requetes.push_back(LireCivilitesPairTest(m.Donnees));
    const RequeteCivilitesPairTest& r = requetes.back();
    if (refuser) {
      // A single zero byte is the refusal; an accepted request starts with 1.
      pair.Envoyer(c, CM_REPONDRE_REQUETE, std::string(1, '\0'));
      return true;
    }
    if (r.commande == CM_CREER_CIVILITE) {
      // The server's broadcast of the new record, applied as the network layer hands it on,
      // then the answer: result 1 and the new id.
      std::string ordre(1, '\0');
      // After the operation byte come the table number, the id and the record, whose bytes are the
      // request's payload unchanged.
      pair_essai::Int32(ordre, NumeroTableCivilites());
      pair_essai::Int32(ordre, prochain);
      ordre += r.payload;
      RecevoirOrdreModification(ordre.data(), static_cast<int32_t>(ordre.size()));
      std::string reponse(1, '\x01');
      pair_essai::Int32(reponse, prochain);
      prochain += 6;
      pair.Envoyer(c, CM_REPONDRE_REQUETE, reponse);
    } else {
      // A renaming is accepted without sending any order, which lets the test see that the setter
      // alone does not touch the table.
      pair.Envoyer(c, CM_REPONDRE_REQUETE, std::string(1, '\x01'));
    }
    return true;
  };

  EXPECT_TRUE(CreerCivilite("Mme"));
  // The cursor is on the record whose id the peer answered.
  EXPECT_EQ(TableCivilites->Ident, 6);
  EXPECT_EQ(NomCiviliteCourante(), "Mme");
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].commande, CM_CREER_CIVILITE);
  EXPECT_EQ(requetes[0].parametre, 0);
  // The length byte, the name, then zeros up to 6 bytes: 1 + 3 + 2 here, 1 + 2 + 3 for "Dr" below.
  EXPECT_EQ(requetes[0].payload, velcor::test::Hex("03 4D 6D 65 00 00"));

  EXPECT_TRUE(ModifierNomCivilite("Dr"));
  ASSERT_EQ(requetes.size(), 2u);
  EXPECT_EQ(requetes[1].commande, CM_MODIFIER_NOM_CIVILITE);
  EXPECT_EQ(requetes[1].parametre, 6);
  EXPECT_EQ(requetes[1].payload, velcor::test::Hex("02 44 72 00 00 00"));
  EXPECT_EQ(NomCiviliteCourante(), "Mme") << "unchanged until the server's order comes back";

  refuser = true;
  EXPECT_FALSE(CreerCivilite("M"));
  // The refused creation adds no record: only "Mme" is there.
  EXPECT_EQ(XiNombre(TableCivilites), 1);
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

}  // namespace
