// The resource, relation, partition and part-link setters on the server road: each command
// travels through the data channel to the test peer on loopback, which reads command, parameter
// and payload with its own code and answers like the data server. Nothing changes locally.
// (The program's channel environment is the one of CivilitesPairTest, in the same test program.)

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Commandes.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "tests/peer/PairServeur.h"

namespace {

using namespace velcor::reseau;
using pair_essai::PairServeur;
using velcor::test::Hex;

// One command as the peer decoded it from the raw frame, kept for comparison after the setter has
// returned.
struct Recue {
  uint32_t commande;
  int32_t parametre;
  std::string payload;
};

// A stored resource record: zero but for a name, an order and a kind.
std::string RessourceCommandesRessourcesPairTest(const std::string& nom, uint8_t ordre, uint8_t genre, uint8_t partition = 0) {
  // Fields are written straight at their stored offsets: the name's length at 81 and its text from
  // 82, so "Martin" puts 6 at 81 and fills 82 to 87. The replacement removes as many bytes as it
  // inserts, which keeps the record at its fixed size; the numeric fields get one byte each, so
  // their values must stay below 256.
  std::string o(kTailleRessourceStockee, '\0');
  o[132] = static_cast<char>(partition);
  o[81] = static_cast<char>(nom.size());
  o.replace(82, nom.size(), nom);
  o[176] = static_cast<char>(ordre);
  o[180] = static_cast<char>(genre);
  return o;
}

// Joins a real client channel to a peer in the same process. The peer's script fills recues, the
// tests compare it with what the setter should have sent, and the tables must stay as loaded. The
// channel is declared after the peer and is therefore destroyed before it.
class CommandesRessourcesPair : public ::testing::Test {
 protected:
  void SetUp() override {
    cascades_ = CascadesRessources;
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    // The address and the port go in before the client is handed to the channel; the port is asked
    // of the peer rather than fixed here.
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    // Activating the channel does not mean that the connection is up, so the setup waits for a
    // connection id before any command can be sent.
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
    ServicesRessources = {};
    // Emptying ServicesRessources also drops its Droit callback, so the rights are granted after
    // it.
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = {};
    CreerToutesLesTables();
    InscrireToutesLesTables();
    // Resources of ids 560 (teacher), 1120 (class), 1680 (TD group), 2240 (room), 2800 (room).
    std::string bloc(kTailleRessourceStockee, '\xFF');
    // The all-FF block takes the place of id 0. Each id is the record's byte offset: with 560
    // bytes a record, "Martin" follows at 560 and "B13", the fifth resource, at 2800.
    bloc += RessourceCommandesRessourcesPairTest("Martin", 1, kGenreEnseignant) + RessourceCommandesRessourcesPairTest("6A", 2, kGenreClasse) +
            RessourceCommandesRessourcesPairTest("G1", 3, kGenreTD, 1) + RessourceCommandesRessourcesPairTest("B12", 4, kGenreSalle) + RessourceCommandesRessourcesPairTest("B13", 5, kGenreSalle);
    LireEnregistrementsTable(NumeroTableRessources(), reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
    // A partition of id 44 for the class.
    std::string partitions(kTaillePartitionStockee, '\xFF');
    // The name field takes 32 bytes: length 2, "TD" and 29 zeros. Twelve more bytes make 44, hence
    // the id 44 after one all-FF record. 60 04 00 00 is 1120 in little-endian order, the id of the
    // class.
    std::string p = Hex("02 54 44") + std::string(29, '\0') + Hex("01 00 00 00 60 04 00 00 00 00 00 00");
    partitions += p;
    LireEnregistrementsTable(NumeroTablePartitions(), reinterpret_cast<const uint8_t*>(partitions.data()),
                             partitions.size());
    Liaison.EstHorsModeExclusif = [] { return 1; };
    // The real sender is used here, so the frame itself is tested along with the setters.
    Liaison.EnvoyerCommandeServeur = velcor::reseau::EnvoyerCommandeServeur;
    // Other codes are left to the peer by answering false. In a request the command is at offset
    // 2, the parameter at 11 and the payload from 19 on; the answer is an accepting byte followed
    // by whatever the test put in reponseEnPlus.
    pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if (m.Code != CM_ENVOYER_REQUETE) return false;
      recues.push_back({static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2)),
                        pair_essai::LireInt32(m.Donnees, 11), m.Donnees.substr(19)});
      std::string reponse(1, '\x01');
      reponse += reponseEnPlus;
      pair.Envoyer(c, CM_REPONDRE_REQUETE, reponse);
      return true;
    };
  }
  // The cascades as the program filled them, given back for the tests after these.
  decltype(CascadesRessources) cascades_;
  // The global pointer to the channel is withdrawn first, because the channel is a member and dies
  // with the fixture. The callbacks go before the tables are freed.
  void TearDown() override {
    FixerCanalDonnees(nullptr);
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = cascades_;
    LibererToutesLesTables();
  }
  // Turns an id into a record number and leaves the table there. The search result is not checked,
  // so the id must be one of those loaded in SetUp.
  static uint32_t Numero(int32_t ident) {
    PositionnerRessource(ident);
    return XiNumeroCourant(TableRessources);
  }

  PairServeur pair;
  TKvClient canal;
  std::vector<Recue> recues;
  std::string reponseEnPlus;
};

TEST_F(CommandesRessourcesPair, EachSetterSendsItsPayload) {
  // Any status can be read and is blank, which lets the status setter go on to its send.
  ServicesRessources.LireStatut = [](uint32_t, StatutEnseignant& s) { s = {}; return true; };
  reponseEnPlus = Hex("C0 08 00 00");  // every answer carries the id 2240
  ServicesRessources.EffectifSalleParDefaut = [] { return 30; };
  CascadesRessources.SuiviModificationsHTML = [] { return true; };
  // The setters take record numbers while the wire carries ids, so the numbers are looked up once
  // and the expected bytes are written with ids.
  const uint32_t prof = Numero(560), classe = Numero(1120), td = Numero(1680), salle = Numero(2240),
                 salle2 = Numero(2800);
  auto zeros = [](size_t n) { return std::string(n, '\0'); };
  // With sur at 0 the table is not positioned for the case; with commande at 0 the call must send
  // nothing.
  struct Cas {
    const char* nom;
    uint32_t sur;  // the current resource
    std::function<bool()> appel;
    uint32_t commande;
    int32_t parametre;
    std::string payload;
  };
  // Names occupy a length byte and 30 characters, so "B14" is 4 bytes and 27 zeros. The 1E in the
  // creation is the default capacity of 30 given above. Calls ending in "|| true" are judged by
  // what they send, not by their answer, since no record appears locally.
  const std::vector<Cas> cas = {
      {"creation", 0, [] { return CreerRessource(kGenreSalle, "S1", "B14", "", 0, true); }, 0x80110100, 0,
       Hex("05 03 42 31 34") + zeros(27) + zeros(31) + Hex("02 53 31") + zeros(14) + Hex("00 00 00 00 1E 00 00 00 01") +
           zeros(3)},
      {"nom", salle, [] { return ModifierNomRessource("Amphi"); }, 0x80110201, 2240,
       Hex("05 41 6D 70 68 69") + zeros(25)},
      {"heures par jour", salle, [] { return ModifierMaxHeuresJourRessource(6); }, 0x80110203, 2240,
       Hex("06 00 00 00")},
      {"hors enseignement", td, [] { return ModifierHorsEnseignementRessource(true); }, 0x80110206, 1680, Hex("01")},
      {"statut", prof, [] { return ModifierStatutRessource(0, true); }, 0x8011020E, 560, Hex("00 00 00 00 01 00 00 00")},
      {"protection", salle, [] { return ModifierProtectionRessource(true, "AB"); }, 0x80110215, 2240,
       Hex("01 02 41 42 00")},
      {"date", prof, [] { return ModifierDateRessource(45000.0); }, 0x8011021D, 560, Hex("00 00 00 00 00 F9 E5 40")},
      {"semaines modifiees", salle, [] {
         // Week 1 is bit 1 of the first week byte, hence the 02 after the flag 01.
         TypeDomaineHebdomadaire d;
         d.Inclure(1);
         return ModifierDomaineModifieRessource(true, d);
       }, 0x80110400, 2240, Hex("01 02 00 00 00 00 00 00")},
      {"suppression", salle2, [] { SupprimerRessource(); return true; }, 0x80110300, 2800, ""},
      {"selection", 0, [&] {
         // The set holds record numbers and the payload their ids: 5 hours, a count of 2, then C0
         // 08 for 2240 and F0 0A for 2800. Room 2800 is still present although the case before
         // sent its deletion. The set must be freed after the call.
         EnsembleCardinaux s;
         EnsembleInitialiser(s);
         EnsembleAjouter(salle, s);
         EnsembleAjouter(salle2, s);
         const bool r = ModifierMaxHeuresJourSelection(s, 5);
         EnsembleLiberer(s);
         return r;
       }, 0x80110224, 0, Hex("05 00 00 00 02 00 00 00 C0 08 00 00 F0 0A 00 00")},
      {"relation", 0, [=] { return CreerRelationRessources(classe, td) || true; }, 0x80140100, 0,
       Hex("60 04 00 00 90 06 00 00 00 00 00 00")},
      {"relations de la ressource", 0, [=] { return SupprimerRelationsDeRessource(td, true); }, 0x80140303, 1680,
       Hex("01")},
      {"lien", 0, [=] { return CreerLienParties(td, classe + 0, true) || true; }, 0, 0, ""},
      {"lien obligatoire", 0, [=] { return ModifierObligatoireLienParties(td, salle, true); }, 0x802F0203, 0,
       Hex("90 06 00 00 C0 08 00 00 01 00 00 00")},
      {"partition", 0, [=] { return CreerPartition("Langues", classe) || true; }, 0x80120100, 0,
       Hex("07 4C 61 6E 67 75 65 73") + zeros(24) + Hex("60 04 00 00")},
  };
  for (const Cas& c : cas) {
    recues.clear();
    if (c.sur != 0) {
      ASSERT_TRUE(XiAllerA(TableRessources, c.sur)) << c.nom;
    }
    EXPECT_TRUE(c.appel()) << c.nom;
    if (c.commande == 0) {
      EXPECT_TRUE(recues.empty()) << c.nom << ": a class and its own part are refused before anything is sent";
      continue;
    }
    // Stops the test here if nothing arrived, because the next lines index the first entry.
    ASSERT_EQ(recues.size(), 1u) << c.nom;
    EXPECT_EQ(recues[0].commande, c.commande) << c.nom;
    EXPECT_EQ(recues[0].parametre, c.parametre) << c.nom;
    EXPECT_EQ(recues[0].payload, c.payload) << c.nom;
  }
  // Five resources were loaded; neither the creation nor the deletion that was sent has touched
  // them.
  EXPECT_EQ(XiNombre(TableRessources), 5) << "nothing changed here";
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

TEST_F(CommandesRessourcesPair, RenamingToItsOwnNameSendsNothing) {
  ASSERT_TRUE(XiAllerA(TableRessources, Numero(2240)));
  // Room 2240 is already called "B12": the setter compares first and answers true without using
  // the channel.
  EXPECT_TRUE(ModifierNomRessource("B12"));
  EXPECT_TRUE(recues.empty());
  EnsembleCardinaux vide;
  EnsembleInitialiser(vide);
  EXPECT_TRUE(ModifierEffectifSelection(vide, 3)) << "an empty selection sends nothing";
  EXPECT_TRUE(recues.empty());
  EnsembleLiberer(vide);
}


// A code held by another resource of the kind, and a name or a creation that would give a
// resource another's whole identity, are refused before anything reaches the server; the same
// texts that clash with nothing are sent.
TEST_F(CommandesRessourcesPair, DuplicatesAreRefusedBeforeSending) {
  // Little-endian 2240, the id of a resource the table holds, follows the accepting byte in each
  // answer.
  reponseEnPlus = Hex("C0 08 00 00");
  const uint32_t classe = Numero(1120), salle = Numero(2240), salle2 = Numero(2800);
  // The expected answer is derived from envoyee: true exactly when a command number is given.
  struct Cas {
    const char* nom;
    const char* codeB13;  // the code the room B13 holds for the case
    uint32_t sur;
    std::function<bool()> appel;
    uint32_t envoyee;  // 0: refused, nothing sent
  };
  // Two rooms are twins when name and code both agree. "B12" has no code, so taking the name "B13"
  // is refused while that room has none either, and allowed once it holds "S1".
  const std::vector<Cas> cas = {
      {"code of another room", "S1", salle, [] { return ModifierCodeRessource("S1"); }, 0},
      {"code of another room, other case", "S1", salle, [] { return ModifierCodeRessource("s1"); }, 0},
      {"code held by another kind", "S1", classe, [] { return ModifierCodeRessource("S1"); }, 0x80110202},
      {"free code", "S1", salle, [] { return ModifierCodeRessource("S2"); }, 0x80110202},
      {"rename into a twin", "", salle, [] { return ModifierNomRessource("B13"); }, 0},
      {"rename into a twin, other case", "", salle, [] { return ModifierNomRessource("b13"); }, 0},
      {"same name, other code", "S1", salle, [] { return ModifierNomRessource("B13"); }, 0x80110201},
      {"same name, other kind", "", classe, [] { return ModifierNomRessource("B13"); }, 0x80110201},
      {"create a twin", "", 0, [] { return CreerRessource(kGenreSalle, "", "B13", "", 0, true); }, 0},
      {"create same name, other code", "S1", 0, [] { return CreerRessource(kGenreSalle, "", "B13", "", 0, true); },
       0x80110100},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableRessources, salle2));
    // The code is written straight into the table, past the setter, so preparing a case sends
    // nothing. It is rewritten for each case, which also clears an "S1" left by the one before.
    EcrireChaineCourte(TableRessources->Code, kLongueurCode, c.codeB13);
    ASSERT_TRUE(XiModifier(TableRessources));
    // A creation needs no current resource, but it starts from a known one so that the position
    // can be checked after a refusal.
    ASSERT_TRUE(XiAllerA(TableRessources, c.sur != 0 ? c.sur : salle));
    const TypeRessource avant = *TableRessources;
    recues.clear();
    EXPECT_EQ(c.appel(), c.envoyee != 0) << c.nom;
    if (c.envoyee == 0) {
      EXPECT_TRUE(recues.empty()) << c.nom;
      EXPECT_EQ(XiNumeroCourant(TableRessources), c.sur != 0 ? c.sur : salle) << c.nom << ": the table stays put";
      // The whole buffer is compared: a setter that tried the new text in the current record has
      // to put the old one back.
      EXPECT_EQ(std::memcmp(&avant, TableRessources, sizeof avant), 0) << c.nom << ": the record is unchanged";
    } else {
      ASSERT_EQ(recues.size(), 1u) << c.nom;
      EXPECT_EQ(recues[0].commande, c.envoyee) << c.nom;
    }
  }
  EXPECT_EQ(XiNombre(TableRessources), 5) << "nothing changed here";
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

}  // namespace
