#include "network/users/BaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/Formateur.h"
#include "foundation/Xi.h"
#include "network/client/KvClient.h"
#include "network/transport/Codage.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/NetUser.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/Flux.h"
#include "tests/peer/PairServeur.h"

namespace {

using namespace velcor::reseau;
using pair_essai::PairServeur;

constexpr uint32_t kProfil = 500;

TypeUtilisateur Utilisateur(uint32_t id, const std::string& code, const std::string& login, uint8_t potentiel = 0) {
  TypeUtilisateur u;
  u.Ident = id;
  EcrireChaineCourte(u.Nom, kLongueurNomUtilisateur, "Nom " + code);
  EcrireChaineCourte(u.Code, kLongueurCodeUtilisateur, code);
  EcrireChaineCourte(u.Identifiant, kLongueurIdentifiant, login);
  u.AdministrateurPotentiel = potentiel;
  u.Presence = 1;
  return u;
}

TypeGroupeUtilisateurs Groupe(uint32_t id, const std::string& nom, uint8_t categorie, std::initializer_list<int> bits) {
  TypeGroupeUtilisateurs g;
  g.Ident = id;
  EcrireChaineCourte(g.Nom, kLongueurNomGroupe, nom);
  g.Categorie = categorie;
  for (int b : bits) g.Droits[b / 8] |= static_cast<uint8_t>(1u << (b % 8));
  g.Presence = 1;
  return g;
}

TypeAffectation Affectation(uint32_t id, uint32_t profil, uint32_t groupe, uint32_t utilisateur) {
  TypeAffectation a;
  a.Ident = id;
  a.ProfilServeur = profil;
  a.Groupe = groupe;
  a.Utilisateur = utilisateur;
  return a;
}

TypeProfilServeur Profil(uint32_t id, const std::string& nom, const std::string& port) {
  TypeProfilServeur p;
  InitialiserProfilServeur(p);
  p.Ident = id;
  EcrireChaineCourte(p.Nom, kLongueurNomProfil, nom);
  EcrireChaineCourte(p.PortTcp, 30, port);
  return p;
}

std::string Octets(const TDroitsUtilisateur& d) {
  std::string s;
  for (uint8_t o : d) s += static_cast<char>('0' + o);
  return s;
}

// The 42 rights as '0'/'1' with the given bytes set.
std::string Avec(std::initializer_list<int> octets) {
  std::string s(kNombreDroits, '0');
  for (int i : octets) s[static_cast<size_t>(i)] = '1';
  return s;
}

class BaseUtilisateursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreerTablesUtilisateurs();
    NomGroupeAdministration = "Administration";
    CodeUtilisateurConnecte.clear();
    IdentProfilServeurCourant = 0;
    ModeAccesCourant = ModeModification;
    ModificationAccordee = false;
    AfficherInformationReseau = [this](const std::string& t, const std::string&) { messages.push_back(t); };
  }
  void TearDown() override {
    AfficherInformationReseau = nullptr;
    AfficherDialogueIdentification = nullptr;
    CodeUtilisateurConnecte.clear();
    IdentProfilServeurCourant = 0;
    CreerTablesUtilisateurs();
    // The identification proposes the last code typed: each test starts from the program's.
    DernierCodeSaisi = kCodeSuperviseur;
  }

  // A base: SPR, two users (DUP potential administrator), an administration group, a
  // modification group for DUP on kProfil, nothing for MAR.
  void Peupler() {
    ASSERT_TRUE(CreerUtilisateur(Utilisateur(1, "SPR", "superviseur", 1), "secret"));
    ASSERT_TRUE(CreerUtilisateur(Utilisateur(2, "DUP", "dupont", 1), "Azerty"));
    ASSERT_TRUE(CreerUtilisateur(Utilisateur(3, "MAR", "martin"), kSansMotDePasse));
    ASSERT_TRUE(CreerGroupe(Groupe(10, "Administration", CP_Administration, {1, 54})));
    ASSERT_TRUE(CreerGroupe(Groupe(11, "Profs", CP_Modification, {3, 6, 9, 29, 54})));
    ASSERT_TRUE(CreerProfilServeur(Profil(kProfil, "Lycee", "49500")));
    ASSERT_TRUE(CreerAffectation(Affectation(20, kProfil, 11, 2)));
  }

  std::vector<std::string> messages;
};

TEST_F(BaseUtilisateursTest, RightsBytesMapToTheirBitsInTheSet) {
  // byte of the 42 -> (byte of the 32-byte set, weight): the crossed pairs included.
  struct Cas {
    int droit, octetEnsemble;
    uint8_t poids;
  };
  const Cas cas[] = {{0, 0, 0x02},  {1, 0, 0x04},  {4, 0, 0x20},   {5, 12, 0x10}, {6, 12, 0x40}, {7, 12, 0x20},
                     {8, 6, 0x04},  {11, 6, 0x20}, {12, 0, 0x40},  {29, 2, 0x80}, {32, 3, 0x04}, {33, 3, 0x08},
                     {34, 4, 0x02}, {35, 3, 0x10}, {36, 12, 0x80}, {37, 3, 0x20}, {40, 4, 0x01}, {41, 6, 0x40}};
  for (const Cas& c : cas) {
    TDroitsUtilisateur d{};
    d[static_cast<size_t>(c.droit)] = 1;
    const EnsembleDroits e = EnsembleDepuisDroits(d);
    for (int i = 0; i < 32; ++i)
      EXPECT_EQ(e[static_cast<size_t>(i)], i == c.octetEnsemble ? c.poids : 0) << "right " << c.droit << " byte " << i;
    // Back: the set with the marker and that bit unfolds to that byte (and the marker's).
    EnsembleDroits retour = e;
    retour[6] |= 0x40;
    EXPECT_EQ(Octets(DroitsDepuisEnsemble(retour)), Avec({c.droit, 41})) << c.droit;
  }
}

TEST_F(BaseUtilisateursTest, OlderSetsAreCompletedAndTheMasksApply) {
  // Without the marker: bytes 12-29, 32, 36, 38-41 added; bit 1 adds 33-34, bit 2 adds 30-31.
  EnsembleDroits ancien{};
  AjouterBitDroit(ancien, 1);
  const std::string complete = Octets(DroitsDepuisEnsemble(ancien));
  EXPECT_EQ(complete, Avec({0, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 33, 34, 36,
                            38, 39, 40, 41}));
  EnsembleDroits ancien2{};
  AjouterBitDroit(ancien2, 2);
  const std::string c2 = Octets(DroitsDepuisEnsemble(ancien2));
  EXPECT_EQ(c2[30], '1');
  EXPECT_EQ(c2[31], '1');
  EXPECT_EQ(c2[33], '0');

  // The modification mask unfolded: all but 5, 6, 7 and 36.
  EXPECT_EQ(Octets(DroitsDepuisEnsemble(MasqueDroitsModification())),
            std::string("11111000") + std::string(28, '1') + "0" + std::string(5, '1'));
  EXPECT_EQ(Octets(DroitsDepuisEnsemble(MasqueDroitsConsultation())), Avec({5, 6, 7, 8, 9, 10, 11, 36, 41}));

  // A consultation group stored in the older layout gains no change right (completed, then masked).
  ASSERT_TRUE(CreerGroupe(Groupe(30, "Vieux", CP_Consultation, {1, 2, 3, 50})));
  ASSERT_TRUE(ChercherGroupeParId(30));
  EXPECT_EQ(Octets(DroitsDuGroupeCourant()), Avec({8, 36, 41}));
  // A modification group in the older layout with bit 1: automatic placement and room distribution.
  ASSERT_TRUE(CreerGroupe(Groupe(31, "Ancien", CP_Modification, {1})));
  ASSERT_TRUE(ChercherGroupeParId(31));
  const std::string m = Octets(DroitsDuGroupeCourant());
  EXPECT_EQ(m[33], '1');
  EXPECT_EQ(m[34], '1');
  EXPECT_EQ(m[36], '0');  // bit 103 is outside the modification mask
}

TEST_F(BaseUtilisateursTest, RightsOfTheConnectedUserFailClosed) {
  Peupler();
  IdentProfilServeurCourant = kProfil;

  // Stand-alone (nobody signed in): every modification right; bytes 5-7 by the category rule.
  EXPECT_EQ(Octets(ConstruireDroitsUtilisateur()), Octets(DroitsDepuisEnsemble(MasqueDroitsModification())));
  EXPECT_TRUE(DroitConsulterEnseignants());
  EXPECT_TRUE(DroitConsulterCours());
  EXPECT_FALSE(DroitVisualiserReservationsSalles());
  EXPECT_TRUE(DroitCreerCours());

  // A code that no user has: consultation.
  CodeUtilisateurConnecte = "XYZ";
  EXPECT_EQ(Octets(ConstruireDroitsUtilisateur()), Avec({5, 6, 7, 8, 9, 10, 11, 36, 41}));

  // A signed-in user without a group for the profile: consultation too, never modification.
  CodeUtilisateurConnecte = "MAR";
  EXPECT_EQ(Octets(ConstruireDroitsUtilisateur()), Avec({5, 6, 7, 8, 9, 10, 11, 36, 41}));
  EXPECT_EQ(CategorieProfilUtilisateurCourant(), CP_Consultation);
  EXPECT_FALSE(DroitCreerCours());
  EXPECT_FALSE(DroitModifierEnseignants());

  // A user with his group: the group's rights under its mask.
  CodeUtilisateurConnecte = "DUP";
  EXPECT_EQ(Octets(ConstruireDroitsUtilisateur()), Avec({2, 12, 15, 37, 41}));
  EXPECT_EQ(CategorieProfilUtilisateurCourant(), CP_Modification);
  EXPECT_TRUE(DroitReserverSalles());
  EXPECT_TRUE(DroitConsulterOccupationEnseignants());  // category rule

  // The supervisor: the administration group's rights; without that group, the modification mask.
  CodeUtilisateurConnecte = "SPR";
  EXPECT_EQ(Octets(ConstruireDroitsUtilisateur()), Avec({0, 41}));
  EXPECT_EQ(CategorieProfilUtilisateurCourant(), CP_Administration);
  ASSERT_TRUE(ChercherGroupeParId(10));
  SupprimerGroupeCourant();
  EXPECT_EQ(Octets(ConstruireDroitsUtilisateur()), Octets(DroitsDepuisEnsemble(MasqueDroitsModification())));
  EXPECT_EQ(CategorieProfilUtilisateurCourant(), CP_Administration);

  // Mails: never in consultation; else the current user's byte 37.
  CodeUtilisateurConnecte = "DUP";
  ASSERT_TRUE(TrouverUtilisateurParCode("DUP"));
  EXPECT_TRUE(DroitEnvoyerMails());
  ModeAccesCourant = ModeConsultation;
  EXPECT_FALSE(DroitEnvoyerMails());

  // A change of the group counts at the next call (nothing cached).
  ModeAccesCourant = ModeModification;
  TypeGroupeUtilisateurs g = Groupe(11, "Profs", CP_Consultation, {3, 6, 9, 29, 54});
  ASSERT_TRUE(ModifierGroupe(g));
  EXPECT_FALSE(DroitReserverSalles());
}

TEST_F(BaseUtilisateursTest, SessionModeFollowsTheGrantedStatus) {
  ModificationAccordee = true;  // status 0 or 1 (AutoriseModifRestreinte) granted
  ChoisirModeAcces();
  EXPECT_EQ(ModeAccesCourant, ModeModification);
  ModificationAccordee = false;
  ChoisirModeAcces();
  EXPECT_EQ(ModeAccesCourant, ModeConsultation);
}

TEST_F(BaseUtilisateursTest, PasswordCheck) {
  Peupler();
  int r = -1;
  EXPECT_TRUE(VerifierMotDePasse("dup", "aZERTY", false, r));  // case does not count
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(VerifierMotDePasse("DUP", "Azert", false, r));
  EXPECT_EQ(r, 2);
  EXPECT_FALSE(VerifierMotDePasse("DUP", "Azertyy", false, r));
  EXPECT_EQ(r, 2);
  EXPECT_FALSE(VerifierMotDePasse("ZZZ", "x", false, r));
  EXPECT_EQ(r, 1);
  // No password set: empty accepted, anything else only with accept-any.
  EXPECT_TRUE(VerifierMotDePasse("MAR", "", false, r));
  EXPECT_FALSE(VerifierMotDePasse("MAR", "x", false, r));
  EXPECT_TRUE(VerifierMotDePasse("MAR", "x", true, r));
  EXPECT_TRUE(MotDePasseCodeEstVide(TMotDePasse(kSansMotDePasse).TexteCode()));
  EXPECT_FALSE(MotDePasseCodeEstVide(TMotDePasse("abc").TexteCode()));
  uint8_t resultat = 99;
  EXPECT_FALSE(VerifierIdentifiants("ABC", "", resultat));
  EXPECT_EQ(resultat, LoginInconnu);
  EXPECT_FALSE(VerifierIdentifiants("DUP", "", resultat));
  EXPECT_EQ(resultat, MotDePasseIncorrect);
}

TEST_F(BaseUtilisateursTest, TablesQueriesAndNotifications) {
  std::vector<std::string> vus;
  auto a = [](void* o, TypeGenreModif g, uint32_t id, const void* e) {
    static_cast<std::vector<std::string>*>(o)->push_back("a" + std::to_string(g) + ":" + std::to_string(id) +
                                                         (e ? "" : "nil"));
  };
  auto b = [](void* o, TypeGenreModif g, uint32_t id, const void*) {
    static_cast<std::vector<std::string>*>(o)->push_back("b" + std::to_string(g) + ":" + std::to_string(id));
  };
  AbonnerChangementUtilisateurs(a, &vus);
  AbonnerChangementUtilisateurs(b, &vus);
  Peupler();
  DesabonnerChangementUtilisateurs(a);
  ASSERT_TRUE(ChercherUtilisateurParCode("mar"));
  SupprimerUtilisateurCourant();
  // An unknown id changes and tells nothing; a duplicate code is refused.
  EXPECT_FALSE(ModifierUtilisateur(Utilisateur(77, "NEW", "nouveau"), "x"));
  EXPECT_FALSE(CreerUtilisateur(Utilisateur(8, "dup", "autre"), "x"));
  DesabonnerChangementUtilisateurs(b);
  EXPECT_EQ(vus, (std::vector<std::string>{"a0:1", "b0:1", "a0:2", "b0:2", "a0:3", "b0:3", "b2:3"}));

  // Modification keeps the password object, takes the new text; potential administrator from
  // the record, the code "SPR" or an administered profile.
  TypeUtilisateur u = Utilisateur(2, "DUP", "dupont2");
  ASSERT_TRUE(ModifierUtilisateur(u, "neuf"));
  ASSERT_TRUE(ChercherUtilisateurParIdentifiant("DUPONT2"));
  EXPECT_EQ(MotDePasseClair(*TableUtilisateurs), "neuf");
  EXPECT_EQ(TableUtilisateurs->AdministrateurPotentiel, 0);
  EXPECT_FALSE(IdentifiantEstAdministrateurPotentiel("dupont2"));
  // An affectation to an administration group needs a potential administrator.
  EXPECT_FALSE(CreerAffectation(Affectation(21, kProfil + 1, 10, 2)));
  u.AdministrateurPotentiel = 1;
  ASSERT_TRUE(ModifierUtilisateur(u, "neuf"));
  EXPECT_TRUE(CreerAffectation(Affectation(21, kProfil + 1, 10, 2)));
  EXPECT_FALSE(CreerAffectation(Affectation(22, kProfil + 1, 11, 2)));  // one group per profile
  EXPECT_FALSE(CreerAffectation(Affectation(23, kProfil, 99, 1)));      // no such group

  ASSERT_TRUE(ChercherUtilisateurParId(2));
  EXPECT_TRUE(UtilisateurCourantAdministre(kProfil + 1));
  EXPECT_FALSE(UtilisateurCourantAdministre(kProfil));
  EXPECT_TRUE(UtilisateurCourantAProfil(kProfil));
  EXPECT_TRUE(UtilisateurCourantAUneAffectation());
  EXPECT_EQ(CategorieUtilisateurCourantPour(kProfil), CP_Modification);
  EXPECT_EQ(CategorieUtilisateurCourantPour(999), CP_SansProfil);
  EXPECT_EQ(XiNumeroCourant(TableUtilisateurs), 2u);  // the queries left the user current
  // The supervisor without an administration group: category 3.
  ASSERT_TRUE(ChercherGroupeParId(10));
  EXPECT_FALSE(GroupeCourantSansAffectation());
  ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
  ASSERT_TRUE(ChercherGroupeParNom("administration"));
  TypeGroupeUtilisateurs renomme = *TableGroupesUtilisateurs;
  EcrireChaineCourte(renomme.Nom, kLongueurNomGroupe, "Direction");
  ASSERT_TRUE(ModifierGroupe(renomme));
  EXPECT_EQ(CategorieUtilisateurCourantPour(kProfil), CP_SansProfil);

  // Full resending: marked records not sent again go.
  MarquerUtilisateurs();
  MarquerGroupes();
  MarquerAffectations();
  ASSERT_TRUE(ModifierUtilisateur(Utilisateur(1, "SPR", "superviseur", 1), "secret"));
  SupprimerUtilisateursNonMarques();
  SupprimerGroupesNonMarques();
  SupprimerAffectationsNonMarquees();
  EXPECT_EQ(XiNombre(TableUtilisateurs), 1);
  EXPECT_EQ(XiNombre(TableGroupesUtilisateurs), 0);
  EXPECT_EQ(XiNombre(TableAffectations), 0);
}

TEST_F(BaseUtilisateursTest, ScrambledGroupFormLayout) {
  TypeGroupeUtilisateurs g = Groupe(7, "Profs", CP_Modification, {1, 54});
  const std::string forme = FormeGroupeCrypte(g);
  ASSERT_GE(forme.size(), 4u + 4 + 2 + 256);
  EXPECT_EQ(forme.substr(0, 4), std::string("\x07\x00\x00\x00", 4));
  const int32_t n = pair_essai::LireInt32(forme, 4);
  ASSERT_EQ(forme.size(), 4u + 4 + static_cast<size_t>(n) + 2 + 256);
  EXPECT_EQ(TCustomCodage::Decoder(forme.substr(8, static_cast<size_t>(n))), "Profs");
  std::string droits(256, '\0');
  droits[1] = 1;
  droits[54] = 1;
  EXPECT_EQ(forme.substr(8 + static_cast<size_t>(n)), std::string("\x01\x00", 2) + droits);

  // Reading: only bytes equal to 1 count, byte 0 never; the category's high byte is dropped.
  std::string lu = forme.substr(0, 8 + static_cast<size_t>(n)) + std::string("\x02\x01", 2) + droits;
  lu[8 + static_cast<size_t>(n) + 2 + 0] = 1;
  lu[8 + static_cast<size_t>(n) + 2 + 3] = 2;
  velcor::platform::TMemoryStream flux;
  flux.WriteBuffer(lu.data(), static_cast<int64_t>(lu.size()));
  flux.Seek(0, velcor::platform::OrigineFlux::Debut);
  TBinaryFormatter f(&flux);
  TypeGroupeUtilisateurs r;
  LireFormeGroupeCrypte(f, r);
  EXPECT_EQ(r.Ident, 7u);
  EXPECT_EQ(LireChaineCourte(r.Nom, 32), "Profs");
  EXPECT_EQ(r.Categorie, 2);
  EnsembleDroits attendu{};
  AjouterBitDroit(attendu, 1);
  AjouterBitDroit(attendu, 54);
  EXPECT_EQ(0, std::memcmp(r.Droits, attendu.data(), 32));

  // Cut short anywhere: a read error, never a half group.
  for (size_t coupe : {size_t{3}, size_t{10}, lu.size() - 1}) {
    velcor::platform::TMemoryStream court;
    court.WriteBuffer(lu.data(), static_cast<int64_t>(coupe));
    court.Seek(0, velcor::platform::OrigineFlux::Debut);
    TBinaryFormatter fc(&court);
    TypeGroupeUtilisateurs x;
    EXPECT_THROW(LireFormeGroupeCrypte(fc, x), velcor::platform::EReadError) << coupe;
  }
}

TEST_F(BaseUtilisateursTest, PlainUserFormLayoutAndScrambledRoundTrip) {
  // Hand-made plain form: id 5, "Durand", "DUR", "durand", password, 1, "2nd", 0.
  std::string octets("\x05\x00\x00\x00", 4);
  auto texte = [&](const std::string& t) {
    pair_essai::Int32(octets, static_cast<int32_t>(t.size()));
    octets += t;
  };
  texte("Durand");
  texte("DUR");
  texte("durand");
  texte(TMotDePasse("Mdp").TexteCode());
  octets += '\x01';
  texte("2nd");
  octets += '\x00';
  velcor::platform::TMemoryStream flux;
  flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.Seek(0, velcor::platform::OrigineFlux::Debut);
  TBinaryFormatter f(&flux);
  TypeUtilisateur u;
  std::string mdp;
  LireFormeUtilisateur(f, u, mdp);
  EXPECT_EQ(u.Ident, 5u);
  EXPECT_EQ(LireChaineCourte(u.Nom, 32), "Durand");
  EXPECT_EQ(LireChaineCourte(u.Code, 3), "DUR");
  EXPECT_EQ(LireChaineCourte(u.Identifiant, 30), "durand");
  EXPECT_EQ(mdp, "Mdp");
  EXPECT_EQ(u.MotDePasseModifiable, 1);
  EXPECT_EQ(LireChaineCourte(u.SecondTexte, 20), "2nd");
  EXPECT_EQ(u.AdministrateurPotentiel, 0);

  // The scrambled form: every text a scrambler's own bytes.
  TypeUtilisateur s = Utilisateur(9, "ABC", "login");
  TMotDePasse objet("pw");
  s.MotDePasse = &objet;
  const std::string forme = FormeUtilisateurCrypte(s);
  velcor::platform::TMemoryStream f2;
  f2.WriteBuffer(forme.data(), static_cast<int64_t>(forme.size()));
  f2.Seek(0, velcor::platform::OrigineFlux::Debut);
  TBinaryFormatter lecteur(&f2);
  TypeUtilisateur r;
  LireFormeUtilisateurCrypte(lecteur, r, mdp);
  EXPECT_EQ(LireChaineCourte(r.Code, 3), "ABC");
  EXPECT_EQ(LireChaineCourte(r.Identifiant, 30), "login");
  EXPECT_EQ(mdp, "pw");
  EXPECT_EQ(forme.find("login"), std::string::npos);  // nothing in clear
}

TEST_F(BaseUtilisateursTest, NextFreeTcpPort) {
  struct Cas {
    std::vector<std::string> ports;
    uint16_t attendu;
  };
  const Cas cas[] = {
      {{}, 49500},
      {{"49500", "49501"}, 49502},
      {{"40000"}, 49153},
      {{"65535", "50000"}, 49999},
      {{"65535", "49152", "49153"}, 49154},
      // The search is on the port texts: a service name counts with its port for the bounds,
      // and its number as text is free. Port 0 is never proposed.
      {{"65535", "ssh"}, 22},
      {{"65535", "pas-un-service"}, 1},
      {{"65535", "0", "1"}, 2},
  };
  for (const Cas& c : cas) {
    CreerTableProfilsServeurs();
    uint32_t n = 1;
    for (const std::string& p : c.ports) {
      ASSERT_TRUE(CreerProfilServeur(Profil(n, "P" + std::to_string(n), p)));
      ++n;
    }
    EXPECT_EQ(ProchainPortTcpLibre(49500), c.attendu) << c.ports.size();
  }
}

TEST_F(BaseUtilisateursTest, ServerProfileEndpointAndCompletion) {
  PremiereAdresseLocale = [] { return uint32_t{0xC0A80105}; };  // 192.168.1.5
  TypeProfilServeur p = Profil(1, "Lycee", "49500");
  uint8_t point[16] = {0x10, 0, 0x20, 0, 127, 0, 0, 1};
  EXPECT_TRUE(AccepterPointAccesProfil(p, point));  // no endpoint yet
  EXPECT_EQ(std::string(reinterpret_cast<char*>(p.PointAcces + 4), 4), std::string("\xC0\xA8\x01\x05", 4));
  uint8_t autre[16] = {0x10, 0, 0x20, 0, 10, 0, 0, 7};
  EXPECT_FALSE(AccepterPointAccesProfil(p, autre));
  PremiereAdresseLocale = nullptr;

  // Completion from the stored profile: in service, the port, name and path stay.
  TypeProfilServeur stocke = p;
  stocke.BaseChargee = 1;
  stocke.EnService = 1;
  EcrireChaineCourte(stocke.Chemin, 255, "/bases/lycee");
  EcrireChaineCourte(stocke.Machine, 30, "serveur1");
  reinterpret_cast<uint8_t*>(&stocke)[400] = 0x5A;
  ASSERT_TRUE(CreerProfilServeur(stocke));
  ASSERT_TRUE(ChercherProfilServeurParId(1));
  TypeProfilServeur envoye = Profil(99, "Renomme", "50000");
  envoye.BaseChargee = 1;
  envoye.EnService = 1;
  CompleterProfilServeur(envoye);
  EXPECT_EQ(envoye.Ident, 1u);
  EXPECT_EQ(LireChaineCourte(envoye.Nom, 32), "Lycee");
  EXPECT_EQ(LireChaineCourte(envoye.PortTcp, 30), "49500");
  EXPECT_EQ(LireChaineCourte(envoye.Machine, 30), "serveur1");
  EXPECT_EQ(reinterpret_cast<uint8_t*>(&envoye)[400], 0x5A);
  EXPECT_EQ(envoye.EnService, 1);
  // A profile without a base path cannot be in service.
  TypeProfilServeur sansBase = Profil(2, "X", "1");
  sansBase.EnService = 1;
  stocke.EnService = 0;
  stocke.BaseChargee = 0;
  ASSERT_TRUE(ModifierProfilServeur(stocke));
  ASSERT_TRUE(ChercherProfilServeurParId(1));
  CompleterProfilServeur(sansBase);
  EXPECT_EQ(sansBase.EnService, 0);
  EXPECT_EQ(NomProfilServeur(1), "Lycee");
  EXPECT_EQ(NomProfilServeur(7), "");
}

TEST_F(BaseUtilisateursTest, DesktopShortcutOfAServerProfileIsValidAndEscaped) {
  const std::filesystem::path maison = std::filesystem::temp_directory_path() / ("velcor-raccourci-" + std::to_string(getpid()));
  std::filesystem::remove_all(maison);
  std::filesystem::create_directories(maison / "Desktop");
  const std::string ancienHome = getenv("HOME") ? getenv("HOME") : "";
  const std::string ancienConfig = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
  setenv("HOME", maison.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (maison / "config").c_str(), 1);
  // A name that a shell or the launcher would act on if it were not escaped.
  const std::string nom = "L\xE9" "a\"; rm -rf $HOME `x` %f\\";
  ASSERT_TRUE(CreerProfilServeur(Profil(3, nom, "49500")));
  EXPECT_EQ(CreerRaccourciProfilServeur(3), 0);
  EXPECT_EQ(CreerRaccourciProfilServeur(3), 2);  // exists already
  EXPECT_EQ(CreerRaccourciProfilServeur(4), -1);
  EXPECT_EQ(messages.size(), 2u);
  std::filesystem::path fichier;
  for (const auto& e : std::filesystem::directory_iterator(maison / "Desktop")) fichier = e.path();
  ASSERT_FALSE(fichier.empty());
  const std::string commande = "desktop-file-validate '" + fichier.string() + "' > '" + (maison / "v.txt").string() + "' 2>&1";
  EXPECT_EQ(std::system(commande.c_str()), 0);
  std::ifstream v(maison / "v.txt");
  std::stringstream sortie;
  sortie << v.rdbuf();
  EXPECT_EQ(sortie.str(), "");
  std::ifstream in(fichier);
  std::stringstream contenu;
  contenu << in.rdbuf();
  // The name is one quoted argument with every special character escaped, and adds no line.
  EXPECT_NE(contenu.str().find(" \"L\xC3\xA9" R"(a\\"; rm -rf \\$HOME \\`x\\` %%f\\\\")" "\n"), std::string::npos)
      << contenu.str();
  EXPECT_NE(contenu.str().find("\nName=Velcor - L\xC3\xA9"), std::string::npos) << contenu.str();
  const std::string texte = contenu.str();
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 6) << texte;
  setenv("HOME", ancienHome.c_str(), 1);
  if (ancienConfig.empty()) unsetenv("XDG_CONFIG_HOME");
  else setenv("XDG_CONFIG_HOME", ancienConfig.c_str(), 1);
  std::filesystem::remove_all(maison);
}

// The log-in dialog's logic, the dialog replaced by a script of answers.
class IdentificationTest : public BaseUtilisateursTest {
 protected:
  void Script(std::vector<SaisieIdentification> reponses) {
    reponses_ = std::move(reponses);
    AfficherDialogueIdentification = [this](const EtatDialogueIdentification& e) {
      etats.push_back(e);
      if (reponses_.empty()) return SaisieIdentification{};
      SaisieIdentification s = reponses_.front();
      reponses_.erase(reponses_.begin());
      return s;
    };
  }
  std::vector<EtatDialogueIdentification> etats;

 private:
  std::vector<SaisieIdentification> reponses_;
};

TEST_F(IdentificationTest, ThreeAttemptsThenNoUser) {
  Peupler();
  Script({{true, "dup", "faux"}, {true, "", ""}, {true, "DUP", "faux"}, {true, "", ""}, {true, "DUP", "faux2"},
          {true, "DUP", "azerty"}});
  EXPECT_FALSE(DemanderIdentification("Titre", "", false).has_value());
  EXPECT_EQ(etats.size(), 5u);  // the empty codes cost no attempt; the sixth answer is never asked
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(etats[0].Code, "SPR");  // the last code given
  EXPECT_EQ(etats[1].Code, "DUP");  // what was typed, in capitals
  EXPECT_TRUE(CodeUtilisateurConnecte.empty());
}

TEST_F(IdentificationTest, AcceptedCancelledAndWithoutProfile) {
  Peupler();
  Script({{true, "dup", "azerty"}});
  EXPECT_EQ(DemanderIdentification("", "", false), std::optional<uint32_t>(2));
  EXPECT_EQ(CodeUtilisateurConnecte, "DUP");
  EXPECT_EQ(DernierCodeSaisi, "DUP");
  EXPECT_TRUE(messages.empty());

  Script({{false, "DUP", "azerty"}});
  EXPECT_FALSE(DemanderIdentification("", "", false).has_value());
  EXPECT_TRUE(messages.empty());

  // A right password without a profile for the server profile in use: an attempt with its own text.
  IdentProfilServeurCourant = kProfil;
  Script({{true, "MAR", ""}, {false, "", ""}});
  EXPECT_FALSE(DemanderIdentification("", "", false).has_value());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(etats.back().Code, "MAR");

  // A locked code ignores what the dialog holds in its code field.
  Script({{true, "DUP", "secret"}});
  EXPECT_EQ(DemanderIdentification("", "SPR", true), std::optional<uint32_t>(1));
  EXPECT_TRUE(etats.back().CodeVerrouille);
}

TEST_F(IdentificationTest, ControlOfAUserByMode) {
  Peupler();
  Script({{true, "", "secret"}});
  EXPECT_TRUE(ControlerUtilisateur(kProfil, 0));  // the supervisor, whatever the profile
  EXPECT_EQ(etats.back().Code, "SPR");
  Script({{true, "DUP", "azerty"}});
  EXPECT_FALSE(ControlerUtilisateur(kProfil, 1));  // a modification group does not administer
  Script({{true, "DUP", "azerty"}});
  EXPECT_FALSE(ControlerUtilisateur(kProfil + 7, 1));  // no group at all
  Script({{true, "DUP", "azerty"}});
  EXPECT_TRUE(ControlerUtilisateur(kProfil, 2));  // a potential administrator
  Script({{true, "MAR", ""}});
  EXPECT_FALSE(ControlerUtilisateur(kProfil, 2));
  Script({{true, "DUP", "azerty"}});
  EXPECT_FALSE(ControlerUtilisateur(kProfil, 5));
  EXPECT_EQ(messages.size(), 3u);
  // The confirmation before a sending to support proposes the code it is given, and refuses a
  // user who is not a potential administrator.
  Script({{true, "DUP", "azerty"}});
  EXPECT_TRUE(ConfirmerMotDePasse("DUP", 2));
  EXPECT_EQ(etats.back().Code, "DUP");
  Script({{true, "MAR", ""}});
  EXPECT_FALSE(ConfirmerMotDePasse("MAR", 2));
  Script({{false, "", ""}});
  EXPECT_FALSE(ConfirmerMotDePasse("", 2));
  EXPECT_EQ(messages.size(), 4u);
}

// Requests to the server through the channel that holds the user base, against the peer.
class RequetesUtilisateursTest : public BaseUtilisateursTest {
 protected:
  PairServeur pair;
  TKvClient canal;
  std::vector<pair_essai::MessageRecu> requetes;

  void SetUp() override {
    BaseUtilisateursTest::SetUp();
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    ClientBaseUtilisateur::FixerClientLicences(&canal);
    // Every user-base request: result 1, new id 42 (0 refuses the code 0xE0003).
    pair.Script = [this](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if ((m.Code >> 16) != 0xE && (m.Code >> 16) != 0xF && (m.Code >> 16) != 0xD && (m.Code >> 16) != 0x1) return false;
      requetes.push_back(m);
      std::string reponse(1, m.Code == 0xE0003 ? '\0' : '\x01');
      pair_essai::Int32(reponse, 42);
      pair.Envoyer(c, 0x90004, reponse);
      return true;
    };
  }
  void TearDown() override {
    ClientBaseUtilisateur::FixerClientLicences(nullptr);
    BaseUtilisateursTest::TearDown();
  }
};

TEST_F(RequetesUtilisateursTest, RequestsCarryTheirPayloadsAndChangeNothingLocally) {
  Peupler();
  ASSERT_TRUE(CreerGroupe(Groupe(42, "Nouveau", CP_Consultation, {54})));
  ASSERT_TRUE(ChercherGroupeParId(10));
  EXPECT_TRUE(CreerGroupeServeur(std::string(40, 'N')));
  EXPECT_EQ(TableGroupesUtilisateurs->Ident, 42u);  // positioned on the new id
  ASSERT_TRUE(ChercherGroupeParId(11));
  EXPECT_FALSE(SupprimerGroupeServeur());  // refused by the server
  EXPECT_TRUE(ChercherGroupeParId(11));    // and still here
  EXPECT_TRUE(CreerUtilisateurServeur("abcd"));
  ASSERT_TRUE(ChercherProfilServeurParId(kProfil));
  EXPECT_TRUE(SupprimerProfilServeurSurServeur());
  // The user already has that group: nothing sent.
  EXPECT_TRUE(AffecterGroupeServeur(2, 11, kProfil));
  // Another group: the affectation modified; a new profile: created.
  EXPECT_TRUE(AffecterGroupeServeur(2, 42, kProfil));
  EXPECT_TRUE(AffecterGroupeServeur(3, 42, kProfil + 1));
  ASSERT_EQ(requetes.size(), 6u);
  EXPECT_EQ(requetes[0].Code, 0xE0001u);
  EXPECT_EQ(requetes[0].Donnees, std::string("\x20", 1) + std::string(32, 'N'));  // cut to 32
  EXPECT_EQ(requetes[1].Code, 0xE0003u);
  EXPECT_EQ(requetes[1].Donnees, std::string("\x0B\x00\x00\x00", 4));
  EXPECT_EQ(requetes[2].Code, 0x10008u);
  EXPECT_EQ(requetes[2].Donnees, std::string("\x03" "abc", 4));
  EXPECT_EQ(requetes[3].Code, 0xD0006u);
  EXPECT_EQ(requetes[3].Donnees, std::string("\xF4\x01\x00\x00", 4));
  EXPECT_EQ(requetes[4].Code, 0xF0005u);
  EXPECT_EQ(requetes[4].Donnees, std::string("\x14\x00\x00\x00\xF4\x01\x00\x00\x2A\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x00", 20));
  EXPECT_EQ(requetes[5].Code, 0xF0004u);
  EXPECT_EQ(requetes[5].Donnees, std::string("\x00\x00\x00\x00\xF5\x01\x00\x00\x2A\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00", 20));
  // Nothing local changed: the affectation of DUP still names group 11.
  ASSERT_TRUE(TrouverGroupeDeLUtilisateur(2, kProfil));
  EXPECT_EQ(TableGroupesUtilisateurs->Ident, 11u);

  // The rights of a group go as its scrambled form.
  ASSERT_TRUE(ChercherGroupeParId(11));
  TDroitsUtilisateur d{};
  d[0] = 1;
  EXPECT_TRUE(EnregistrerDroitsGroupe(d));
  ASSERT_EQ(requetes.back().Code, 0xE0002u);
  const std::string& forme = requetes.back().Donnees;
  EXPECT_EQ(forme.substr(forme.size() - 256, 3), std::string("\x00\x01\x00", 3));
  EXPECT_EQ(forme.substr(forme.size() - 256 + 3), std::string(253, '\0'));

  // Without a channel: false, nothing sent.
  ClientBaseUtilisateur::FixerClientLicences(nullptr);
  const size_t avant = requetes.size();
  EXPECT_FALSE(CreerGroupeServeur("X"));
  EXPECT_FALSE(SupprimerUtilisateurServeur());
  EXPECT_EQ(requetes.size(), avant);
}

}  // namespace
