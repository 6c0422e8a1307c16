/*
 * Gives the administration tests a running exchange between a model user base held by the peer and
 * the client's own tables. SetUp fills the model, connects the channel, sends the data and returns
 * once the client tables hold the expected counts; the tests then open lists, profiles or
 * assignments, whose callbacks write into the fixture. Those client tables are shared by the whole
 * process, so both SetUp and TearDown recreate them.
 */
#pragma once
// A controller on loopback (the test peer) holding a small user base, and the client's channel to
// it holding the copy the controller sent: users SPR, INV, DUP (administrator of the lycée), MAR
// (profs on the lycée, consultant on the collège), LEG; profiles Administration, Profs,
// Consultants; servers lycée and collège. Messages and questions are recorded, questions answered
// Yes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "shell/AdministrationUtilisateurs.h"
#include "shell/AffectationsUtilisateurs.h"
#include "shell/ProfilsUtilisateurs.h"
#include "tests/peer/BaseUtilisateursPair.h"

namespace velcor::ecrans {

inline constexpr uint32_t kSPR = 1, kINV = 2, kDUP = 3, kMAR = 4, kLEG = 5;
inline constexpr int kAdministration = 10, kProfs = 11, kConsultants = 12;
inline constexpr uint32_t kLycee = 500, kCollege = 501;

inline std::string Texte(const char* cle) { return Traduire(cle); }

class FixtureAdministration : public ::testing::Test {
 protected:
  pair_essai::PairServeur pair;
  pair_essai::BaseUtilisateursPair base;
  reseau::TKvClient canal;
  std::vector<std::string> messages, questions;

  void SetUp() override {
    reseau::CreerTablesUtilisateurs();
    // Starts above every identifier set below (1 to 5, 10 to 12, 20 to 22, 500 and 501), so a
    // group added later by AjouterGroupe collides with none of them.
    base.ProchainIdent = 700;
    // Accented letters are single bytes. A literal is split after \xE9 when a hex digit follows,
    // because the escape would take it in: unsplit, \xE942 would be one out-of-range character.
    base.Utilisateurs = {
        {kSPR, "Superviseur", "SPR", "superviseur", "SECRET", 1, "", 1},
        {kINV, "Invit\xE9", "INV", "invite", "", 1, "", 0},
        {kDUP, "Dupont", "DUP", "dupont", "#kabomut\xE9" "42@", 1, "", 1},
        {kMAR, "Martin", "MAR", "martin", "AZERTY", 1, "", 0},
        {kLEG, "Legrand", "LEG", "legrand", "#kabomut\xE9" "42@", 1, "", 1},
    };
    std::vector<int> tout;
    // The bits run from 1 to 33 and from 50 to 54, 38 in all; 34 to 49 are left out, and so is bit
    // 100, which Consultants holds.
    for (int b = 1; b <= 33; ++b) tout.push_back(b);
    for (int b = 50; b <= 54; ++b) tout.push_back(b);
    base.Groupes = {{kAdministration, "Administration", 0, tout},
                    {kProfs, "Profs", 1, {1, 12, 13, 14, 54}},
                    {kConsultants, "Consultants", 3, {50, 54, 100}}};
    base.Affectations = {{20, kLycee, kAdministration, kDUP}, {21, kLycee, kProfs, kMAR}, {22, kCollege, kConsultants, kMAR}};
    pair.Script = [this](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) { return base.Traiter(pair, c, m); };

    auto tcp = std::make_unique<reseau::TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(reseau::kCanalTcp));
    // Activation returning true is not enough: the identifier must be non-zero before the peer's
    // connection is dereferenced below.
    ASSERT_TRUE(pair_essai::PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    reseau::ClientBaseUtilisateur::FixerClientLicences(&canal);
    pair_essai::Connexion& c = *pair.Derniere();
    pair.Envoyer(c, 0xD0002, pair_essai::ProfilServeur(kLycee, "Lyc\xE9" "e", "49500"));
    pair.Envoyer(c, 0xD0002, pair_essai::ProfilServeur(kCollege, "Coll\xE8ge", "49501"));
    base.Envoyer(pair, c);
    // The data arrives asynchronously, so the wait is on the row counts. They mirror the rows
    // seeded above: adding a sixth user without changing the 5 makes SetUp fail and the test body
    // is not run.
    ASSERT_TRUE(pair_essai::PairServeur::Attendre([] {
      return reseau::TableAffectations && XiNombre(reseau::TableAffectations) == 3 && XiNombre(reseau::TableUtilisateurs) == 5 &&
             XiNombre(reseau::TableGroupesUtilisateurs) == 3 && XiNombre(reseau::TableProfilsServeurs) == 2;
    }));
  }

  void TearDown() override {
    // The global pointer to the channel is cleared first, since the channel is a member and dies
    // with the fixture.
    reseau::ClientBaseUtilisateur::FixerClientLicences(nullptr);
    canal.DesactiverCanaux(0, reseau::kCanalTcp, false);
    reseau::CreerTablesUtilisateurs();
  }

  // Fits any type with these three callbacks. They capture the fixture, not the object, so
  // returning the object by value leaves them valid, but it must not outlive the test.
  template <typename L>
  void Brancher(L& l) {
    l.Traduire = [](const char* c) { return Texte(c); };
    l.Information = [this](const std::string& t) { messages.push_back(t); };
    l.Question = [this](const std::string& t) {
      questions.push_back(t);
      return true;
    };
  }
  shell::TAdministrationUtilisateurs Liste(uint32_t administrateur) {
    shell::TAdministrationUtilisateurs l;
    Brancher(l);
    // Opened after the wiring, so a message raised while opening is recorded too.
    l.Ouvrir(administrateur);
    return l;
  }
  shell::TProfilsUtilisateurs Profils(uint32_t administrateur) {
    shell::TProfilsUtilisateurs p;
    Brancher(p);
    p.Ouvrir(administrateur);
    return p;
  }
  shell::TListesAffectation Affectations(uint32_t administrateur) {
    shell::TListesAffectation a;
    a.Requetes.Traduire = [](const char* c) { return Texte(c); };
    // This callback takes a second text, which is dropped, so Brancher cannot be used here.
    a.Requetes.Information = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    a.Ouvrir(administrateur);
    return a;
  }

  static const shell::LigneUtilisateur* Ligne(const shell::TAdministrationUtilisateurs& l, const std::string& code) {
    // The result points into this static copy: the next call replaces it, so copy a row before
    // looking up another.
    static std::vector<shell::LigneUtilisateur> lignes;
    lignes = l.Lignes();
    for (const auto& u : lignes)
      if (u.Code == code) return &u;
    return nullptr;
  }
  static std::vector<std::string> Groupes(const shell::TProfilsUtilisateurs& p) {
    std::vector<std::string> noms;
    for (const auto& l : p.Lignes()) noms.push_back(l.Nom);
    return noms;
  }
  // The right list as "[profile]" and user codes.
  static std::vector<std::string> Rangees(const shell::TListesAffectation& a) {
    std::vector<std::string> r;
    for (const auto& l : a.Lignes()) r.push_back(l.EstProfil ? "[" + l.Nom + "]" : l.Code);
    return r;
  }

  // A profile the controller announces (as at log-in), and its removal from both sides.
  uint32_t AjouterGroupe(const std::string& nom, uint16_t categorie, const std::vector<int>& bits) {
    pair_essai::GroupePair g{base.ProchainIdent++, nom, categorie, bits};
    base.Groupes.push_back(g);
    pair.Envoyer(*pair.Derniere(), 0xE0004, pair_essai::FormeGroupe(g));
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(pair_essai::PairServeur::Attendre([&] { return reseau::ChercherGroupeParId(g.Ident); }));
    return g.Ident;
  }
  void Supprimer(uint32_t groupe) {
    std::erase_if(base.Groupes, [groupe](const pair_essai::GroupePair& g) { return g.Ident == groupe; });
    // The removal takes no identifier and relies on the search just before it. No message is sent,
    // and assignments to the group stay in the peer's model.
    if (reseau::ChercherGroupeParId(groupe)) reseau::SupprimerGroupeCourant();
  }
};

}  // namespace velcor::ecrans
