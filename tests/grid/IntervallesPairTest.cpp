// The interval commands while the server holds the base: each goes to the test peer on loopback,
// which reads it with its own code; the bytes are compared with bytes written by hand, and nothing
// changes locally until the server's broadcast.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BaseGrille.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/base/Emplacements.h"
#include "foundation/Xi.h"
#include "grid/Intervalles.h"
#include "grid/MotsCreneaux.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "tests/peer/PairServeur.h"

namespace velcor::test {
namespace {

using namespace velcor::reseau;
using pair_essai::PairServeur;

// The bytes are copied from memory in the machine's own order, so on a little-endian machine 10
// gives 0A 00 00 00.
std::string Le32Iv(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
// Taking ints lets 0xFE be written without a cast. Building the text byte by byte keeps the zeros,
// where a plain C string would end at the first one.
std::string Octets(std::initializer_list<int> v) {
  std::string s;
  for (int o : v) s.push_back(static_cast<char>(o));
  return s;
}

// One request as the peer received it, with the leading 19 bytes of its data left out of Payload.
struct RequeteIntervalle {
  uint32_t Commande;
  std::string Payload;
};

class IntervallesPair : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    // Saved before the hooks below are replaced, so that TearDown can put the global link back for
    // the tests that follow.
    liaison_ = Liaison;
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    // The connection is made in the background: a true answer from ActiverCanaux is not enough,
    // and a command sent before the identifier is nonzero would have no connection to travel on.
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = velcor::reseau::EnvoyerCommandeServeur;
    // The script captures by reference, so a test can change refusAuRang between two writings and
    // the next request sees it. Messages with another code are left unrecorded and answered with
    // false.
    pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if (m.Code != CM_ENVOYER_REQUETE) return false;
      // The command number sits at offset 2 and the payload starts at offset 19. Data shorter than
      // 19 bytes would make substr throw.
      const auto commande = static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2));
      // Recorded before the refusal is decided, because the request's rank is taken as the size
      // less one: the first request has rank 0.
      requetes.push_back({commande, m.Donnees.substr(19)});
      // The refusals the test asks for answer 0; the rest 1 (the list of resources: its ids back).
      const bool refuse = refusAuRang >= 0 && static_cast<int32_t>(requetes.size()) - 1 == refusAuRang;
      std::string reponse = commande == CM_VIDER_INTERVALLES_RESSOURCES ? m.Donnees.substr(19) : std::string();
      // The result byte is built by count and character, which keeps a zero byte; a "\0" literal
      // would give an empty text and lose the refusal.
      pair.Envoyer(c, CM_REPONDRE_REQUETE, std::string(1, refuse ? '\0' : '\x01') + reponse);
      return true;
    };
  }
  void TearDown() override {
    // The global channel pointer is cleared first, since canal is a member and dies with the
    // fixture.
    FixerCanalDonnees(nullptr);
    Liaison = liaison_;
    AvecBaseGrille::TearDown();
  }
  // Declared before canal, so it is destroyed after it: the client goes away while its peer still
  // exists.
  PairServeur pair;
  TKvClient canal;
  std::vector<RequeteIntervalle> requetes;
  // Zero-based rank, within requetes, of the request to refuse; -1 refuses none. Clearing requetes
  // starts the count again.
  int32_t refusAuRang = -1;
  LiaisonServeur liaison_;
};

TEST_F(IntervallesPair, EachCommandTravelsWithItsBytes) {
  const uint32_t r = Ressource(kGenreEnseignant, "PROF");
  // The calls take the local record number, but the bytes carry the identifier looked up here.
  const int32_t id = IdentParNumero(kEmplacementRessources, r);
  // Seven bytes hold the weeks, bit n standing for week n. 0xFE leaves bit 0 out, and 0x1F in the
  // last byte is bits 48 to 52, which gives weeks 1 to 52. In the same way [1..5] is 0x3E.
  const std::string tousLesJours = Octets({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F});
  EXPECT_EQ(AjouterIntervalle(r, kEmplacementIndisponibilitesRessources, 10, 12, kDomaineComplet, kGenreIndisponibilite), 1);
  EXPECT_EQ(RetirerIntervalle(r, kEmplacementIndisponibilitesRessources, 3, 4, S("[1..5]"), kGenreVoeu), 1);
  EXPECT_EQ(ViderIntervallesGenre(r, kEmplacementIndisponibilitesRessources, kGenreVoeu), 1);
  EnsembleCardinaux ensemble;
  uint32_t valeurs[] = {r};
  // The set borrows an array on the stack, so it is not passed to EnsembleLiberer.
  ensemble.Valeurs = valeurs;
  ensemble.Nombre = ensemble.Capacite = 1;
  EXPECT_EQ(ViderIntervallesRessources(ensemble), 1);
  // An add or a removal carries the identifier, four bytes, the first and last slots, the seven
  // bytes of weeks and one byte of kind: 1 for an unavailability, 0 for a wish. The clearing of
  // several resources has a count followed by the identifiers.
  const std::vector<RequeteIntervalle> attendu = {
      {CM_AJOUTER_INTERVALLE, Le32Iv(id) + Octets({30, 0, 0, 0}) + Le32Iv(10) + Le32Iv(12) + tousLesJours + Octets({1})},
      {CM_RETIRER_INTERVALLE, Le32Iv(id) + Octets({30, 0, 0, 0}) + Le32Iv(3) + Le32Iv(4) +
                                  Octets({0x3E, 0, 0, 0, 0, 0, 0}) + Octets({0})},
      {CM_VIDER_INTERVALLES_GENRE, Le32Iv(id) + Octets({30, 0, 0, 0})},
      {CM_VIDER_INTERVALLES_RESSOURCES, Le32Iv(1) + Le32Iv(id)},
  };
  // Fatal on a mismatch, because the loop below indexes requetes up to the expected size.
  ASSERT_EQ(requetes.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(requetes[i].Commande, attendu[i].Commande) << i;
    EXPECT_EQ(requetes[i].Payload, attendu[i].Payload) << i;
  }
  // Nothing was applied here: the server's broadcast does that.
  EXPECT_TRUE(IntervallesDe(r, kEmplacementIndisponibilitesRessources).empty());
}

// The standard week written back: one add per run after the clearing; a refusal stops the writing
// and is reported with the refused command.
TEST_F(IntervallesPair, AStandardWeekGoesOutOneRunAtATimeAndStopsAtARefusal) {
  const uint32_t r = Ressource(kGenreEnseignant, "PROF");
  const int32_t id = IdentParNumero(kEmplacementRessources, r);
  TypeMotsCreneaux mots = AllouerMotsCreneaux();
  // Slots 0 to 3 and 20 to 21 make two runs, since 4 to 19 carry no unavailability.
  for (int s : {0, 1, 2, 3, 20, 21}) mots[s] = kBitIndispo | kBitIndispoToutesSemaines;
  for (int s : {8, 9}) mots[s] = kBitVoeu | kBitVoeuToutesSemaines;
  // The writer takes no resource argument: it works on the current record of the table, which must
  // be chosen first.
  XiAllerA(TableRessources, r);
  uint32_t refusee = 0;
  EXPECT_TRUE(EcrireIndisponibilitesRessource(mots, &refusee));
  // One clearing and three adds. The unavailabilities go out before the wish, although slots 8 and
  // 9 lie between their two runs.
  ASSERT_EQ(requetes.size(), 4u);
  EXPECT_EQ(requetes[0].Commande, CM_VIDER_INTERVALLES);
  EXPECT_EQ(requetes[0].Payload, Le32Iv(id) + Octets({30, 0, 0, 0}));
  const std::string tous = Octets({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F});
  EXPECT_EQ(requetes[1].Payload, Le32Iv(id) + Octets({30, 0, 0, 0}) + Le32Iv(0) + Le32Iv(3) + tous + Octets({1}));
  EXPECT_EQ(requetes[2].Payload, Le32Iv(id) + Octets({30, 0, 0, 0}) + Le32Iv(20) + Le32Iv(21) + tous + Octets({1}));
  EXPECT_EQ(requetes[3].Payload, Le32Iv(id) + Octets({30, 0, 0, 0}) + Le32Iv(8) + Le32Iv(9) + tous + Octets({0}));

  requetes.clear();
  // Rank 0 is the clearing and rank 1 the run 0-3, so the refusal falls on the run 20-21 and the
  // wish is not sent.
  refusAuRang = 2;
  EXPECT_FALSE(EcrireIndisponibilitesRessource(mots, &refusee));
  EXPECT_EQ(refusee, CM_AJOUTER_INTERVALLE);
  EXPECT_EQ(requetes.size(), 3u);  // nothing after the refusal
  // The refusal must not leave the table on another record.
  EXPECT_EQ(XiNumeroCourant(TableRessources), r);
  LibererMotsCreneaux(mots);
}

}  // namespace
}  // namespace velcor::test
