// The administration of server profiles over a small user base: the supervisor, an
// administrator of server 1 (a potential administrator), a plain user. Every change is a request
// (recorded here); every refusal is a message or silent, and sends nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "network/users/BaseUtilisateurs.h"
#include "shell/AdministrationProfilsServeur.h"

namespace velcor::shell {
namespace {

// Tests run the real administration object over seeded tables, while its requests and dialogs are
// replaced by lambdas that append one line each to the journal. The journal therefore shows what
// was sent, what was said and in which order, and an unexpected extra line fails the whole
// comparison.
class AdministrationProfilsTest : public ::testing::Test {
 protected:
  TAdministrationProfilsServeur admin;
  std::vector<std::string> journal;
  bool oui = true;

  // ASSERT_TRUE returns from this helper only, which is why it must return void; a failed
  // insertion marks the test as failed but SetUp goes on.
  static void Utilisateur(uint32_t id, const std::string& code, uint8_t potentiel) {
    reseau::TypeUtilisateur u;
    u.Ident = id;
    reseau::EcrireChaineCourte(u.Code, 3, code);
    // Name and code hold the same text, so an expected message reads ADM or DUP whichever of the
    // two it quotes.
    reseau::EcrireChaineCourte(u.Nom, 32, code);
    reseau::EcrireChaineCourte(u.Identifiant, 30, "id" + code);
    reseau::EcrireChaineCourte(u.SecondTexte, 20, "s" + code);
    u.AdministrateurPotentiel = potentiel;
    ASSERT_TRUE(reseau::CreerUtilisateur(u, "x"));
  }
  static void Profil(uint32_t id, const std::string& nom, const std::string& port, bool charge, bool publie,
                     const std::string& hote = "") {
    reseau::TypeProfilServeur p;
    reseau::InitialiserProfilServeur(p);
    p.Ident = id;
    reseau::EcrireChaineCourte(p.Nom, 32, nom);
    reseau::EcrireChaineCourte(p.PortTcp, 30, port);
    reseau::EcrireChaineCourte(p.Machine, 30, hote);
    // Bytes 4 to 7 hold the host's IPv4 address. For profile 100 byte 4 becomes 10 and byte 7
    // becomes 100; the cast keeps one byte, so ids must stay below 256.
    if (!hote.empty()) p.PointAcces[4] = 10, p.PointAcces[7] = static_cast<uint8_t>(id);
    p.BaseChargee = charge;
    p.EnService = publie;
    ASSERT_TRUE(reseau::CreerProfilServeur(p));
  }

  void SetUp() override {
    reseau::CreerTablesUtilisateurs();
    reseau::CreerTableProfilsServeurs();
    Utilisateur(1, "SPR", 0);
    Utilisateur(2, "ADM", 1);
    Utilisateur(3, "DUP", 0);
    reseau::TypeGroupeUtilisateurs g;
    reseau::InitialiserGroupe(g);
    g.Ident = 11;
    reseau::EcrireChaineCourte(g.Nom, 32, "Administration");
    g.Categorie = reseau::CP_Administration;
    ASSERT_TRUE(reseau::CreerGroupe(g));
    reseau::TypeAffectation a;
    // Links user 2 to profile 100 through the administration group 11. This row is what makes ADM
    // the administrator of 100 and of neither 101 nor 102.
    a.Ident = 20, a.ProfilServeur = 100, a.Groupe = 11, a.Utilisateur = 2;
    ASSERT_TRUE(reseau::CreerAffectation(a));
    // One profile per state: 100 is not loaded, 101 is loaded but out of service, 102 is loaded
    // and in service. Their ports are consecutive, which leaves 49503 as the next one free.
    Profil(100, "Lycee", "49500", false, false, "poste1");
    Profil(101, "College", "49501", true, false, "poste2");
    Profil(102, "Ecole", "49502", true, true, "poste3");
    // Plays the server's part by storing the new profile under id 200, the number then expected in
    // "affecter 2 200".
    admin.Creer = [this](const reseau::TypeProfilServeur& p) {
      journal.push_back("creer " + reseau::LireChaineCourte(p.Nom, 32) + " " + reseau::LireChaineCourte(p.PortTcp, 30));
      reseau::TypeProfilServeur copie = p;
      copie.Ident = 200;
      reseau::CreerProfilServeur(copie);
      return true;
    };
    // Records the request without touching the table, so each later step still starts from the
    // seeded values: after the renaming to "Lycee Nord", the port change still prints "Lycee".
    admin.Modifier = [this](const reseau::TypeProfilServeur& p) {
      journal.push_back("modifier " + std::to_string(p.Ident) + " " + reseau::LireChaineCourte(p.Nom, 32) + " " +
                        reseau::LireChaineCourte(p.PortTcp, 30) + " [" + reseau::LireChaineCourte(p.Machine, 30) + "] " +
                        std::to_string(p.PointAcces[4]));
      return true;
    };
    admin.Effacer = [this](uint32_t id) {
      journal.push_back("supprimer " + std::to_string(id));
      return true;
    };
    admin.AffecterAdministrateur = [this](uint32_t u, uint32_t p) {
      journal.push_back("affecter " + std::to_string(u) + " " + std::to_string(p));
    };
    admin.Information = [this](const std::string& t, const std::string& titre) { journal.push_back("info " + t + "|" + titre); };
    // The line is written before the answer is given, so a declined question leaves its trace too.
    admin.Question = [this](const std::string& t, const std::string&) {
      journal.push_back("question " + t);
      return oui;
    };
    // Returns the key as the text, so the expected messages do not depend on the translations.
    admin.Traduire = [](const char* cle) { return std::string(cle); };
  }
  void TearDown() override { reseau::CreerTablesUtilisateurs(); }
};

TEST_F(AdministrationProfilsTest, RightsByUserAndServer) {
  // The supervisor administers everything; the administrator of 100 only 100.
  admin.Administrateur = 1;
  EXPECT_TRUE(admin.PeutCreer());
  EXPECT_TRUE(admin.PeutModifier(101, ColonneProfil::Nom));
  // Even the supervisor may not edit the state column.
  EXPECT_FALSE(admin.PeutModifier(101, ColonneProfil::Etat));
  admin.Administrateur = 2;
  EXPECT_TRUE(admin.PeutCreer());
  EXPECT_TRUE(admin.PeutModifier(100, ColonneProfil::Port));
  EXPECT_TRUE(admin.PeutSupprimer(100));
  // Covers every call above, so the refusal of the state column was silent too.
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(admin.PeutModifier(101, ColonneProfil::Nom));
  EXPECT_EQ(journal.back(), "info ListeProfilsServeurLUtilisateur ADM ListeProfilsServeurNEstPasAdministrateurDuServeur|");
  journal.clear();
  EXPECT_FALSE(admin.PeutSupprimer(101));  // loaded: refused silently
  EXPECT_TRUE(journal.empty());
  admin.Administrateur = 3;
  EXPECT_FALSE(admin.PeutCreer());
  EXPECT_EQ(journal.back(),
            "info ListeProfilsServeurLUtilisateur DUP ListeProfilsServeurNetUserUtilisateurNEstPasAdministrateur|");

  // Greyed cells: every cell of a server not administered; otherwise by the server's state.
  admin.Administrateur = 2;
  EXPECT_TRUE(admin.CelluleGrisee(101, ColonneProfil::Nom));
  EXPECT_TRUE(admin.CelluleGrisee(101, ColonneProfil::Administrateurs));
  // Profile 100 is neither loaded nor in service, yet its base and host cells are grey even for
  // its own administrator.
  EXPECT_TRUE(admin.CelluleGrisee(100, ColonneProfil::Base));
  EXPECT_TRUE(admin.CelluleGrisee(100, ColonneProfil::Hote));
  EXPECT_FALSE(admin.CelluleGrisee(100, ColonneProfil::Nom));
  admin.Administrateur = 1;
  // For the supervisor the state decides: 101, loaded only, keeps its name and port editable but
  // not its base, while 102, in service, locks its name and leaves its administrators open.
  EXPECT_FALSE(admin.CelluleGrisee(101, ColonneProfil::Nom));
  EXPECT_TRUE(admin.CelluleGrisee(101, ColonneProfil::Base));
  EXPECT_FALSE(admin.CelluleGrisee(101, ColonneProfil::Port));
  EXPECT_TRUE(admin.CelluleGrisee(102, ColonneProfil::Nom));
  EXPECT_FALSE(admin.CelluleGrisee(102, ColonneProfil::Administrateurs));
}

TEST_F(AdministrationProfilsTest, NamesAndPortsAreUniqueAndAPublishedServerKeepsThem) {
  admin.Administrateur = 2;
  // Created under a free name with the next free port, then given to its creator.
  EXPECT_TRUE(admin.Nommer(0, "  Annexe  "));
  // The outer spaces are trimmed and 49503 follows the three ports in use. The creation has to
  // come first, since the assignment needs the id it yields.
  EXPECT_EQ(journal, (std::vector<std::string>{"creer Annexe 49503", "affecter 2 200"}));
  journal.clear();
  // Any existing name refuses a creation, whatever its case; nothing is sent.
  EXPECT_FALSE(admin.Nommer(0, "lycee"));
  EXPECT_EQ(journal, std::vector<std::string>{"info ListeProfilsServeurEslEditionProfilsServeurNomDejaUtilise|"});
  journal.clear();
  // Renaming: its own name is free to it; a published server's name does not change (silently).
  EXPECT_TRUE(admin.Nommer(100, "Lycee Nord"));
  EXPECT_FALSE(admin.Nommer(102, "Autre"));
  // A modification carries the whole profile, so the port, host and address go along unchanged
  // with the new name.
  EXPECT_EQ(journal, std::vector<std::string>{"modifier 100 Lycee Nord 49500 [poste1] 10"});
  journal.clear();
  // Ports: spaces removed, unchanged does nothing, taken refused, published refused with a message.
  EXPECT_TRUE(admin.ChangerPort(100, " 49 600 "));
  EXPECT_FALSE(admin.ChangerPort(100, "49500"));
  EXPECT_FALSE(admin.ChangerPort(100, "49501"));
  EXPECT_FALSE(admin.ChangerPort(102, "49700"));
  // Three lines for four calls: asking for 49500 is no change, because the recorded move to 49600
  // never reached the table, and it returns false without a message.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "modifier 100 Lycee 49600 [poste1] 10",
                         "info ListeProfilsServeurEslEditionProfilsServeurPortTCPDejaUtilise|",
                         "info ListeProfilsServeurPlanningEnService|SupEditeModificationImpossible"}));
  // A supervisor's creation assigns nobody.
  journal.clear();
  admin.Administrateur = 1;
  EXPECT_TRUE(admin.Nommer(0, "Annexe 2"));
  ASSERT_EQ(journal.size(), 1u);
}

TEST_F(AdministrationProfilsTest, HostAndDeletionOfLoadedServersAreRefused) {
  admin.Administrateur = 1;
  EXPECT_FALSE(admin.DissocierHote(101));
  EXPECT_FALSE(admin.Supprimer(101));
  // No question appears here: a loaded server is refused before the user is asked to confirm.
  EXPECT_EQ(journal, (std::vector<std::string>{"info ListeProfilsServeurPlanningCharge|SupEditeModificationImpossible",
                                               "info ListeProfilsServeurImpossibleSupprimerProfilUtilise|"}));
  journal.clear();
  oui = false;
  EXPECT_FALSE(admin.DissocierHote(100));
  EXPECT_FALSE(admin.Supprimer(100));
  oui = true;
  EXPECT_TRUE(admin.DissocierHote(100));
  EXPECT_TRUE(admin.Supprimer(100));
  // Two declined questions, then two accepted ones each followed by its request: 2 + 2 + 2 = 6
  // lines, with the requests at indexes 3 and 5.
  EXPECT_EQ(journal.size(), 6u);
  // Removing the host is sent as a modification that empties the machine name and clears the
  // address.
  EXPECT_EQ(journal[3], "modifier 100 Lycee 49500 [] 0");
  EXPECT_EQ(journal[5], "supprimer 100");
  // Without a host: the explanation only.
  Profil(103, "Sans", "49510", false, false);
  journal.clear();
  EXPECT_FALSE(admin.DissocierHote(103));
  EXPECT_EQ(journal, std::vector<std::string>{
                         "info ListeProfilsServeurEslPrincipalExplicationsPosteAssocie|"
                         "ListeProfilsServeurEslPrincipalImpossibleModiferPoste"});
  reseau::TypeProfilServeur p;
  reseau::InitialiserProfilServeur(p);
  reseau::EcrireChaineCourte(p.Machine, 30, "poste");
  p.PointAcces[4] = 192, p.PointAcces[5] = 168, p.PointAcces[6] = 1, p.PointAcces[7] = 7;
  EXPECT_EQ(TexteHoteProfil(p), "poste (192.168.1.7)");
  std::memset(p.PointAcces + 4, 0, 4);
  // A zero address gives no text at all, although the machine name is still "poste".
  EXPECT_EQ(TexteHoteProfil(p), "");
}

}  // namespace
}  // namespace velcor::shell
