// The program's units tie the limited access of rooms to the user base: who is connected, who
// administers the server profile, which group a user has there; and the rights on a course's
// resources to the resource table. Each case goes through the predicate that asks, never through
// the hook itself, so that a hook left empty or wired to the wrong answer fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"

namespace {

namespace r = velcor::reseau;

constexpr uint32_t kProfilLycee = 700;

r::TypeUtilisateur UtilisateurAcces(uint32_t id, const std::string& code, uint8_t administrateurPotentiel = 0) {
  r::TypeUtilisateur u;
  u.Ident = id;
  r::EcrireChaineCourte(u.Nom, r::kLongueurNomUtilisateur, "Nom " + code);
  r::EcrireChaineCourte(u.Code, r::kLongueurCodeUtilisateur, code);
  r::EcrireChaineCourte(u.Identifiant, r::kLongueurIdentifiant, "id" + code);
  u.AdministrateurPotentiel = administrateurPotentiel;
  u.Presence = 1;
  return u;
}

r::TypeGroupeUtilisateurs GroupeAcces(uint32_t id, const std::string& nom, uint8_t categorie) {
  r::TypeGroupeUtilisateurs g;
  g.Ident = id;
  r::EcrireChaineCourte(g.Nom, r::kLongueurNomGroupe, nom);
  g.Categorie = categorie;
  g.Presence = 1;
  return g;
}

r::TypeAffectation AffectationAcces(uint32_t id, uint32_t groupe, uint32_t utilisateur) {
  r::TypeAffectation a;
  a.Ident = id;
  a.ProfilServeur = kProfilLycee;
  a.Groupe = groupe;
  a.Utilisateur = utilisateur;
  return a;
}

// Users ADM (group "Direction", administration), DUP (group "Profs"), MAR (group "Vie scolaire"),
// and OWN without a group, on the profile "Lycee", the current one. Rooms: B12, protected and owned
// by OWN, open to the group "Profs" only; B13, open.
class BrancherUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    r::CreerTablesUtilisateurs();
    r::CodeUtilisateurConnecte.clear();
    r::IdentProfilServeurCourant = kProfilLycee;
    ASSERT_TRUE(r::CreerUtilisateur(UtilisateurAcces(1, "ADM", 1), "a"));
    ASSERT_TRUE(r::CreerUtilisateur(UtilisateurAcces(2, "DUP"), "b"));
    ASSERT_TRUE(r::CreerUtilisateur(UtilisateurAcces(3, "MAR"), "c"));
    ASSERT_TRUE(r::CreerUtilisateur(UtilisateurAcces(4, "OWN"), "d"));
    ASSERT_TRUE(r::CreerGroupe(GroupeAcces(10, "Direction", r::CP_Administration)));
    ASSERT_TRUE(r::CreerGroupe(GroupeAcces(11, "Profs", r::CP_Modification)));
    ASSERT_TRUE(r::CreerGroupe(GroupeAcces(12, "Vie scolaire", r::CP_Modification)));
    r::TypeProfilServeur profil;
    r::InitialiserProfilServeur(profil);
    profil.Ident = kProfilLycee;
    r::EcrireChaineCourte(profil.Nom, r::kLongueurNomProfil, "Lycee");
    ASSERT_TRUE(r::CreerProfilServeur(profil));
    ASSERT_TRUE(r::CreerAffectation(AffectationAcces(20, 10, 1)));
    ASSERT_TRUE(r::CreerAffectation(AffectationAcces(21, 11, 2)));
    ASSERT_TRUE(r::CreerAffectation(AffectationAcces(22, 12, 3)));
    ASSERT_TRUE(r::ChercherProfilServeurParId(kProfilLycee));

    ASSERT_TRUE(CreerRessourcesParDefaut());
    ASSERT_TRUE(CreerRessource(kGenreSalle, "S13", "B13", "", 0, true));
    b13 = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerRessource(kGenreSalle, "S12", "B12", "", 0, true));
    b12 = XiNumeroCourant(TableRessources);
    TableRessources->Salle.Protection = 1;
    EcrireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire, "OWN");
    ASSERT_TRUE(XiModifier(TableRessources));
    *TableAccesLimitesRessources = TypeAccesRessource{};
    TableAccesLimitesRessources->Ident = 44;
    TableAccesLimitesRessources->GenreRessource = kGenreSalle;
    TableAccesLimitesRessources->Ressource = b12;
    TableAccesLimitesRessources->GenreEntree = kEntreeGroupeUtilisateurs;
    EcrireChaineCourte(TableAccesLimitesRessources->Nom, kLongueurNomAcces, "Profs");
    ASSERT_TRUE(XiInserer(TableAccesLimitesRessources));
  }
  void TearDown() override {
    r::CodeUtilisateurConnecte.clear();
    r::IdentProfilServeurCourant = 0;
    r::CreerTablesUtilisateurs();
    LibererToutesLesTables();
  }
  uint32_t b12 = 0, b13 = 0;
};

// The profile the client works on decides, wherever the profile table's cursor was left, and the
// cursor stays where it was.
TEST_F(BrancherUtilisateurs, TheAdministratorIsRecognisedOnTheWorkingProfileWhereverTheTableStands) {
  r::IdentProfilServeurCourant = kProfilLycee;
  XiAllerA(r::TableProfilsServeurs, 0);
  ASSERT_EQ(XiNumeroCourant(r::TableProfilsServeurs), 0u);
  for (const auto& [code, administrateur] : {std::pair{"ADM", true}, {"MAR", false}, {"XYZ", false}}) {
    r::CodeUtilisateurConnecte = code;
    EXPECT_EQ(r::UtilisateurCourantEstAdministrateur(), administrateur) << code;
    EXPECT_EQ(XiNumeroCourant(r::TableProfilsServeurs), 0u) << "the table's cursor is left as it was";
  }
  // A second profile received after the working one leaves the table's cursor on it: the working
  // profile still decides, and the cursor stays on the other profile.
  r::TypeProfilServeur autre;
  r::InitialiserProfilServeur(autre);
  autre.Ident = kProfilLycee + 1;
  r::EcrireChaineCourte(autre.Nom, r::kLongueurNomProfil, "College");
  r::EcrireChaineCourte(autre.PortTcp, 30, "49301");  // each profile serves on its own port
  ASSERT_TRUE(r::CreerProfilServeur(autre));
  ASSERT_TRUE(r::ChercherProfilServeurParId(kProfilLycee + 1));
  r::CodeUtilisateurConnecte = "ADM";
  EXPECT_TRUE(r::UtilisateurCourantEstAdministrateur()) << "his group administers the working profile";
  EXPECT_EQ(r::TableProfilsServeurs->Ident, kProfilLycee + 1);
  r::IdentProfilServeurCourant = kProfilLycee + 1;
  EXPECT_FALSE(r::UtilisateurCourantEstAdministrateur()) << "no group of his on the other profile";

  r::IdentProfilServeurCourant = 0;
  XiAllerA(r::TableProfilsServeurs, 0);
  EXPECT_FALSE(r::UtilisateurCourantEstAdministrateur()) << "no working profile, no profile to administer";
}

TEST_F(BrancherUtilisateurs, AProtectedRoomIsClosedOrOpenByTheConnectedUsersProfileAndGroup) {
  struct Cas {
    const char* connecte;
    bool limitee;
    bool administrateur;
  };
  const Cas cas[] = {
      {"ADM", false, true},   // his group administers the profile
      {"DUP", false, false},  // his group is named by the room's entry
      {"OWN", false, false},  // the room's owner, without any group
      {"MAR", true, false},   // his group is not named
      {"XYZ", true, false},   // no such user
  };
  for (const Cas& c : cas) {
    r::CodeUtilisateurConnecte = c.connecte;
    ASSERT_TRUE(XiAllerA(TableRessources, b13));
    EXPECT_EQ(RessourceEnAccesLimitePour(b12), c.limitee) << c.connecte;
    EXPECT_FALSE(RessourceEnAccesLimitePour(b13)) << c.connecte;
    EXPECT_EQ(XiNumeroCourant(TableRessources), b13);
    ASSERT_TRUE(ServicesAccesLimites.UtilisateurCourantEstAdministrateur);
    EXPECT_EQ(ServicesAccesLimites.UtilisateurCourantEstAdministrateur(), c.administrateur) << c.connecte;
  }
  // The user base's cursors are where they were.
  EXPECT_EQ(r::TableProfilsServeurs->Ident, kProfilLycee);

  // Another profile: DUP's group there is none, so the entry no longer lets him in; ADM is no
  // administrator there.
  r::IdentProfilServeurCourant = kProfilLycee + 1;
  r::CodeUtilisateurConnecte = "DUP";
  EXPECT_TRUE(RessourceEnAccesLimitePour(b12));
  EXPECT_FALSE(UtilisateurAdministrateur("ADM"));
  r::IdentProfilServeurCourant = kProfilLycee;
  EXPECT_TRUE(UtilisateurAdministrateur("ADM"));
  EXPECT_FALSE(UtilisateurAdministrateur("DUP"));
}

TEST_F(BrancherUtilisateurs, TheRightsOnACoursesResourcesAskTheRoomsLimitedAccess) {
  ASSERT_TRUE(XiAllerA(TableRessources, b13));
  r::CodeUtilisateurConnecte = "MAR";
  EXPECT_TRUE(r::AjoutRessourceInterdit(b12));
  EXPECT_FALSE(r::AjoutRessourceInterdit(b13));
  EXPECT_EQ(XiNumeroCourant(TableRessources), b13) << "the resources' cursor is put back";
  r::CodeUtilisateurConnecte = "DUP";
  EXPECT_FALSE(r::AjoutRessourceInterdit(b12));
}

TEST_F(BrancherUtilisateurs, TheResourceSettersAskTheConnectedUsersProfileForTheirRights) {
  // "Profs" is given a rights set that says it is complete (so nothing is added to it) and then every
  // right: DUP holds the resource rights exactly while his group does.
  const auto donnerDroits = [](bool tous) {
    ASSERT_TRUE(r::TrouverGroupeParNom("Profs"));
    r::EnsembleDroits e{};
    r::AjouterBitDroit(e, r::kBitMarqueurDroits);
    if (tous)
      for (int b = 1; b < 255; ++b) r::AjouterBitDroit(e, b);
    std::copy(e.begin(), e.end(), std::begin(r::TableGroupesUtilisateurs->Droits));
    ASSERT_TRUE(XiModifier(r::TableGroupesUtilisateurs));
  };
  r::CodeUtilisateurConnecte = "DUP";
  for (const bool tous : {false, true}) {
    donnerDroits(tous);
    for (int d = 0; d <= static_cast<int>(DroitRessource::SupprimerSalles); ++d)
      EXPECT_EQ(DroitUtilisateur(static_cast<DroitRessource>(d)), tous) << "right " << d << (tous ? " held" : " not held");
    // The students' setters ask the same profile: a student is created only while it says so.
    for (DroitEleve d : {DroitEleve::Creer, DroitEleve::Modifier, DroitEleve::Supprimer})
      EXPECT_EQ(ServicesEleves.Droit(d), tous) << "student right " << static_cast<int>(d);
    EXPECT_EQ(CreerEleve(tous ? "Admis" : "Refuse", "Eleve", 40000.0), tous);
    EXPECT_EQ(XiNombre(TableEleves), tous ? 1 : 0);
  }
}

}  // namespace
