// The whole road of a connected client against the test peer, each step checked: discovery over
// UDP, log-in, loading of a small base, another user's change, a change sent as a command, the
// exclusive use taken, a record changed here, the exclusive use released with the changes saved
// on the server, a plain save, and the disconnection.

#include <gtest/gtest.h>

#include "FixtureModule.h"
#include "data/base/Commandes.h"
#include "kernel/Traduction.h"
#include "network/transport/CommunicationUdp.h"
#include "network/transport/FormatRequete.h"

namespace essai_module {
namespace {

TEST_F(ModuleReseauTest, EndToEndDiscoverLogInLoadChangeTakeExclusiveUseSaveAndDisconnect) {
  // Discovery: the UDP answer gives the server's TCP port; the TCP connection replaces it and the
  // server's host record leads to the identification.
  pair_essai::DecouverteServeur decouverte(pair);
  decouverte.IdentProfil = 500;
  auto* udp = dynamic_cast<TCommunicationUdpClient*>(module->ClientDonnees.ClientUdp());
  ASSERT_NE(udp, nullptr);
  udp->AdresseDiffusion = "127.0.0.1";
  module->ClientDonnees.FixerPortServeurUdp(std::to_string(decouverte.Port()));
  module->ClientDonnees.ClientTcp()->AdresseDistanteTexte = "192.0.2.1";
  module->ClientDonnees.FixerPortServeurTcp("1");
  ASSERT_TRUE(module->ClientDonnees.ActiverCanaux(kCanalUdp));
  ASSERT_TRUE(Attendre([&] { return etat == 19; }));
  EXPECT_EQ(module->ClientDonnees.ClientTcp()->PortDistant, std::to_string(pair.Port()));
  EXPECT_FALSE(module->ClientDonnees.ClientUdp()->Actif);
  EXPECT_TRUE(Contient("etat 18"));
  EXPECT_TRUE(Contient("identification serveur-essai"));
  EXPECT_EQ(module->ClientDonnees.IdentProfilServeur, 500);

  // Log-in: accepted in modification.
  SeConnecter(DemandeModif);
  ASSERT_EQ(etat, 23);
  EXPECT_TRUE(ModificationAccordee);
  EXPECT_EQ(ModeAccesCourant, ModeModification);

  // Loading: the base, then the user information.
  Charger();
  EXPECT_EQ(NomsCivilites(), (std::vector<std::string>{"M", "Mme"}));
  EXPECT_EQ(NomFichierBase, "Lycee");
  EXPECT_TRUE(module->BaseDejaRecue);

  // Another user's change arrives as a modification order.
  const int32_t table = NumeroTableCivilites();
  pair.Envoyer(Connexion(), CM_ENVOYER_ORDRE_MODIF, Ordre(0, table, 18, Civilite("Mlle")));
  ASSERT_TRUE(Attendre([&] { return NomsCivilites().size() == 3; }));
  EXPECT_EQ(NomsCivilites(), (std::vector<std::string>{"M", "Mlle", "Mme"}));

  // Nobody holds the exclusive use: a change goes to the server as a command and comes back as
  // its order (sent before the answer, which gives the new record's id).
  std::string commande;
  pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    if (m.Code != CM_ENVOYER_REQUETE || m.Donnees.size() < 19) return false;
    commande = m.Donnees;
    pair.Envoyer(c, CM_ENVOYER_ORDRE_MODIF, Ordre(0, table, 24, m.Donnees.substr(19, 6)));
    std::string reponse(1, '\1');
    pair_essai::Int32(reponse, 24);
    pair.Envoyer(c, CM_REPONDRE_REQUETE, reponse);
    return true;
  };
  ASSERT_TRUE(CreerCivilite("Pr"));
  pair.Script = nullptr;
  ASSERT_EQ(commande.size(), 25u);
  EXPECT_EQ(pair_essai::LireInt32(commande, 2), static_cast<int32_t>(CM_CREER_CIVILITE));
  EXPECT_EQ(commande.substr(19), Civilite("Pr"));
  EXPECT_EQ(NomCiviliteCourante(), "Pr");
  EXPECT_EQ(NomsCivilites().size(), 4u);

  // The exclusive use taken: asked, granted, this client's own notice ignored.
  journal.clear();
  reponse = kReponseOui;
  ASSERT_TRUE(module->ChangerModeUsageExclusif(false, AE_ChangementManuelMode, false));
  EXPECT_EQ(module->ClientDonnees.EstHorsModeExclusif(), 0);
  EXPECT_TRUE(Contient("question " + Traduire("EcranSupChangerEnModeSPR3")));
  EXPECT_FALSE(Contient(Traduire("EcranSupModeSPR")));
  EXPECT_TRUE(ModificationAccordee);
  ASSERT_EQ(pair.Nombre(0x60001), 1u);

  // A record changed here: applied at once, nothing sent.
  const size_t requetes = pair.Nombre(CM_ENVOYER_REQUETE);
  ASSERT_TRUE(CreerCivilite("Dr"));
  EXPECT_EQ(NomsCivilites(), (std::vector<std::string>{"Dr", "M", "Mlle", "Mme", "Pr"}));
  EXPECT_EQ(pair.Nombre(CM_ENVOYER_REQUETE), requetes);

  // Released with the changes kept: the server takes the base while it holds the exclusive use
  // for the save, then the release is confirmed.
  journal.clear();
  ASSERT_TRUE(module->ChangerModeUsageExclusif(true, AE_ChangementManuelMode, false));
  EXPECT_TRUE(Contient("question3 " + Traduire("EcranSupUsageExclusif") + "\n" + Traduire("EcranSupChangerEnModeNormal")));
  EXPECT_EQ(pair.Sauvegardes, std::vector<uint8_t>{0});
  const std::string sauvee = Inflater(pair.FluxRecus[0]);
  EXPECT_NE(sauvee.find(Civilite("Dr")), std::string::npos);
  EXPECT_NE(sauvee.find(Civilite("Mlle")), std::string::npos);
  size_t i = pair.Recus.size();
  while (i-- > 0 && pair.Recus[i].Code != 0x60003) {
  }
  ASSERT_LT(i, pair.Recus.size());
  EXPECT_EQ(pair.Recus[i].Donnees, std::string("\x01\x00", 2));  // validate, manual change
  EXPECT_EQ(module->ClientDonnees.EstHorsModeExclusif(), 1);
  EXPECT_FALSE(module->ClientDonnees.ClientTcp()->ModeExclusifServeur);

  // A plain save: confirmed, the marks cleared.
  ParametresDeLaBase().SetModifie(true);
  EXPECT_TRUE(module->EnregistrerBase());
  EXPECT_FALSE(ParametresDeLaBase().EstModifie());
  EXPECT_EQ(pair.Sauvegardes, (std::vector<uint8_t>{0, 0}));

  // Disconnection: the server is told the base closes, the tables go, the user logs out.
  EXPECT_TRUE(module->QuitterConnexion(false));
  EXPECT_EQ(pair.Sauvegardes, (std::vector<uint8_t>{0, 0, 1}));
  EXPECT_EQ(NombreTablesPersistantes(), 0);
  EXPECT_TRUE(NomsCivilites().empty());
  module->ClientDonnees.Deconnecter(0);
  ASSERT_TRUE(Attendre([&] { return pair.Nombre(0x40002) == 1; }));
  module->ClientDonnees.DesactiverCanaux(0, kCanalTcp, false);
  EXPECT_FALSE(module->ClientDonnees.TcpActif());
}

}  // namespace
}  // namespace essai_module
