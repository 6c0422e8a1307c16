// The users administration against the test peer standing for the controller: the users list, the
// profiles and their rights, the assignments and the selection pop-ups send their requests as the
// byte tables say, and what they show afterwards is what the controller's orders left in the base.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "shell/AdministrationUtilisateurs.h"
#include "shell/AffectationsUtilisateurs.h"
#include "shell/ProfilsUtilisateurs.h"
#include "shell/SelectionUtilisateurs.h"
#include "tests/peer/BaseUtilisateursPair.h"
#include "tests/screens/admin/FixtureAdministration.h"

namespace velcor::ecrans {
namespace {

using shell::ColonneUtilisateur;

std::string Octets(std::initializer_list<int> v) {
  std::string s;
  for (int o : v) s.push_back(static_cast<char>(o));
  return s;
}

// ---- users list ----

TEST_F(FixtureAdministration, UsersListShowsEveryoneButTheGuestAndNeverAPassword) {
  shell::TAdministrationUtilisateurs liste = Liste(kSPR);
  const auto lignes = liste.Lignes();
  std::vector<std::string> codes;
  for (const auto& l : lignes) codes.push_back(l.Code);
  EXPECT_EQ(codes, (std::vector<std::string>{"DUP", "LEG", "MAR", "SPR"}));
  // MAR has a password: a mask, never the password; DUP has none: empty.
  EXPECT_EQ(shell::TAdministrationUtilisateurs::TexteCellule(lignes[2], ColonneUtilisateur::MotDePasse), "********");
  EXPECT_EQ(shell::TAdministrationUtilisateurs::TexteCellule(lignes[0], ColonneUtilisateur::MotDePasse), "");
  // The entry opens on a placeholder, not on the password, and validating it changes nothing.
  const shell::SaisieUtilisateur s = liste.Activer(kMAR, ColonneUtilisateur::MotDePasse);
  ASSERT_TRUE(s.Ouvrir);
  EXPECT_TRUE(s.MotDePasse);
  EXPECT_EQ(s.Longueur, 12);
  EXPECT_EQ(s.Texte.find("AZERTY"), std::string::npos);
  liste.Valider(kMAR, ColonneUtilisateur::MotDePasse, s.Texte);
  EXPECT_TRUE(base.Requetes.empty());
  EXPECT_EQ(base.Utilisateur(kMAR)->MotDePasse, "AZERTY");
  // Administered by the supervisor, only his own row's password is his to change; by another
  // administrator, his whole row is grey, and so is every potential administrator flag.
  EXPECT_FALSE(liste.CelluleGrisee(lignes[3], ColonneUtilisateur::MotDePasse));
  EXPECT_TRUE(liste.CelluleGrisee(lignes[3], ColonneUtilisateur::Nom));
  EXPECT_FALSE(liste.CelluleGrisee(lignes[1], ColonneUtilisateur::Administrateur));
  shell::TAdministrationUtilisateurs autre = Liste(kDUP);
  for (int c = 0; c < shell::kNombreColonnesUtilisateurs; ++c)
    EXPECT_TRUE(autre.CelluleGrisee(lignes[3], static_cast<ColonneUtilisateur>(c))) << c;
  EXPECT_TRUE(autre.CelluleGrisee(lignes[1], ColonneUtilisateur::Administrateur));
  EXPECT_FALSE(autre.CelluleGrisee(lignes[1], ColonneUtilisateur::Nom));
}

TEST_F(FixtureAdministration, UsersRequestsCarryTheirBytesAndTheListFollowsTheAnswers) {
  shell::TAdministrationUtilisateurs liste = Liste(kSPR);
  // Creation from the code alone: 0x10008 with the code as string[3], then the new user's record
  // without the potential administrator flag; the chain goes on to his name.
  ASSERT_TRUE(liste.Activer(0, ColonneUtilisateur::Code).Ouvrir);
  const shell::SuiteSaisie suite = liste.Valider(0, ColonneUtilisateur::Code, "ab");
  ASSERT_EQ(base.Requetes.size(), 2u);
  EXPECT_EQ(base.Requetes[0].Code, 0x10008u);
  EXPECT_EQ(base.Requetes[0].Donnees, Octets({2, 'A', 'B', 0}));
  const uint32_t nouveau = 700;
  EXPECT_EQ(base.Requetes[1].Code, 0x10009u);
  EXPECT_EQ(base.Requetes[1].Donnees.substr(0, 4), Octets({0xBC, 0x02, 0, 0}));
  EXPECT_EQ(base.Requetes[1].Donnees.back(), '\0');  // potential administrator: no
  EXPECT_EQ(suite.Id, nouveau);
  EXPECT_EQ(suite.Colonne, ColonneUtilisateur::Nom);
  ASSERT_NE(Ligne(liste, "AB"), nullptr);

  // The name; the password typed replaces the old one in capitals; cleared, it becomes none.
  liste.Valider(nouveau, ColonneUtilisateur::Nom, "Abel");
  EXPECT_EQ(base.Utilisateur(nouveau)->Nom, "Abel");
  EXPECT_EQ(Ligne(liste, "AB")->Nom, "Abel");
  liste.Valider(kMAR, ColonneUtilisateur::MotDePasse, "neuf");
  EXPECT_EQ(base.Utilisateur(kMAR)->MotDePasse, "NEUF");
  liste.Valider(kMAR, ColonneUtilisateur::MotDePasse, "");
  EXPECT_EQ(base.Utilisateur(kMAR)->MotDePasse, std::string(reseau::kSansMotDePasse));
  EXPECT_FALSE(Ligne(liste, "MAR")->AvecMotDePasse);
  EXPECT_EQ(shell::TAdministrationUtilisateurs::TexteCellule(*Ligne(liste, "MAR"), ColonneUtilisateur::MotDePasse), "");

  // The flags: LEG loses his potential administrator flag; the lock switches.
  liste.Activer(kLEG, ColonneUtilisateur::Administrateur);
  EXPECT_EQ(base.Utilisateur(kLEG)->Potentiel, 0);
  EXPECT_FALSE(Ligne(liste, "LEG")->AdministrateurPotentiel);
  liste.Activer(kLEG, ColonneUtilisateur::Verrou);
  EXPECT_EQ(base.Utilisateur(kLEG)->Modifiable, 0);
  EXPECT_FALSE(Ligne(liste, "LEG")->MotDePasseModifiable);
  // Every modification sent the user's id first.
  for (const auto& r : base.Requetes) {
    if (r.Code == 0x10009u) {
      EXPECT_NE(r.Donnees.substr(0, 4), Octets({0, 0, 0, 0}));
    }
  }

  // Deletion after the question: 0x10010 with the id; the row goes when the order comes back.
  liste.Question = [&](const std::string& t) {
    questions.push_back(t);
    return true;
  };
  EXPECT_TRUE(liste.Supprimer(kMAR));
  EXPECT_EQ(base.Requetes.back().Code, 0x10010u);
  EXPECT_EQ(base.Requetes.back().Donnees, Octets({kMAR, 0, 0, 0}));
  EXPECT_EQ(questions.back(), Texte("ListeUtilisateursConfirmerSuppression") + " 'MAR'?");
  EXPECT_EQ(Ligne(liste, "MAR"), nullptr);
}

TEST_F(FixtureAdministration, UsersRefusalsSendNothingAndARefusedAnswerChangesNothing) {
  shell::TAdministrationUtilisateurs liste = Liste(kDUP);
  struct Cas {
    uint32_t id;
    ColonneUtilisateur colonne;
    const char* cle;
  };
  const Cas cas[] = {
      {kSPR, ColonneUtilisateur::Code, "ListeUtilisateursEcrAdminModifCodeUtilImpossible"},
      {kSPR, ColonneUtilisateur::Nom, "ListeUtilisateursEcrAdminModifNomUtilImpossible"},
      {kSPR, ColonneUtilisateur::MotDePasse, "ListeUtilisateursEcrAdminModifMotPasseImpossible"},
      {kSPR, ColonneUtilisateur::Verrou, "ListeUtilisateursEcrAdminModifMDPModifiableUtilImpossible"},
      {kSPR, ColonneUtilisateur::Administrateur, "ListeUtilisateursEcrAdminLeSPREstToujoursAdministrateurs"},
      {kLEG, ColonneUtilisateur::Administrateur, "ListeUtilisateursEcrAdminSeulSPRPeutAffecterAdminPotentiel"},
  };
  for (const Cas& c : cas) {
    messages.clear();
    EXPECT_FALSE(liste.Activer(c.id, c.colonne).Ouvrir);
    ASSERT_EQ(messages.size(), 1u) << c.cle;
    EXPECT_EQ(messages[0].find(Texte(c.cle)), 0u) << messages[0];
  }
  EXPECT_EQ(messages[0], Texte("ListeUtilisateursEcrAdminSeulSPRPeutAffecterAdminPotentiel"));
  // DUP administers a server: even the supervisor cannot take his flag away.
  shell::TAdministrationUtilisateurs spr = Liste(kSPR);
  messages.clear();
  spr.Activer(kDUP, ColonneUtilisateur::Administrateur);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Texte("ListeUtilisateursEcrAdminUtilisateurEstAdministrateurDAuMoinsUnServeur"));
  // A code another user has, in any case; deletions refused.
  messages.clear();
  liste.Valider(0, ColonneUtilisateur::Code, "dup");
  liste.Valider(kLEG, ColonneUtilisateur::Code, "ma");  // free: sent
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(spr.Supprimer(kSPR));
  EXPECT_FALSE(liste.Supprimer(kMAR));  // assigned: only the supervisor
  EXPECT_EQ(messages.back(), Texte("ListeUtilisateursImpossibleSupprimerUtilisateurAffecte"));
  ASSERT_EQ(base.Requetes.size(), 1u);
  EXPECT_EQ(base.Requetes[0].Code, 0x10009u);

  // The controller refuses: the list stays as the base is, and no chain follows.
  base.Refuses = {0x10008, 0x10009, 0x10010};
  const auto avant = liste.Lignes();
  EXPECT_EQ(liste.Valider(kLEG, ColonneUtilisateur::Nom, "Autre").Id, 0u);
  EXPECT_EQ(liste.Valider(0, ColonneUtilisateur::Code, "zz").Id, 0u);
  liste.Question = [](const std::string&) { return true; };
  EXPECT_FALSE(liste.Supprimer(kLEG));
  ASSERT_EQ(base.Requetes.size(), 4u);  // no modification after the refused creation
  EXPECT_EQ(base.Requetes[2].Code, 0x10008u);
  EXPECT_EQ(base.Requetes[3].Code, 0x10010u);
  const auto apres = liste.Lignes();
  ASSERT_EQ(apres.size(), avant.size());
  for (size_t i = 0; i < apres.size(); ++i) {
    EXPECT_EQ(apres[i].Code, avant[i].Code);
    EXPECT_EQ(apres[i].Nom, avant[i].Nom);
  }
}

// ---- profiles and rights ----

TEST_F(FixtureAdministration, EachRightTravelsAsItsBitOfTheSet) {
  // Right -> bit of the 256-bit set, as the controller stores it.
  const int kBits[42] = {1,  2,  3,  4,  5,  100, 102, 101, 50, 51, 52, 53, 6,  7,  8,  9,  10, 11, 12, 13, 14,
                         15, 16, 17, 18, 19, 20,  21,  22,  23, 24, 25, 26, 27, 33, 28, 103, 29, 30, 31, 32, 54};
  shell::TProfilsUtilisateurs profils = Profils(kSPR);
  for (int droit = 0; droit < 41; ++droit) {
    if (droit == 1) continue;  // no button sets it
    const bool consultation = droit == 5 || droit == 6 || droit == 7 || droit == 36;
    std::vector<int> bits = {54};
    if (droit == 6) bits.push_back(100);                   // right 6 needs right 5
    if (droit == 33 || droit == 34) bits.push_back(1);     // and these right 0
    const uint32_t id = AjouterGroupe("Essai", consultation ? 3 : 1, bits);
    profils.SelectionnerProfil(id);
    ASSERT_FALSE(profils.Droits()[static_cast<size_t>(droit)]) << droit;
    ASSERT_TRUE(profils.EtatBouton(droit).Actif) << droit;
    base.Requetes.clear();
    EXPECT_TRUE(profils.CliquerDroit(droit, true)) << droit;
    ASSERT_EQ(base.Requetes.size(), 1u) << droit;
    EXPECT_EQ(base.Requetes[0].Code, 0xE0002u);
    const std::string& forme = base.Requetes[0].Donnees;
    ASSERT_GE(forme.size(), 262u);
    EXPECT_EQ(forme.substr(0, 4), Octets({static_cast<int>(id & 0xFF), static_cast<int>(id >> 8), 0, 0}));
    EXPECT_EQ(forme.substr(forme.size() - 258, 2), Octets({consultation ? 3 : 1, 0})) << droit;  // category
    std::string attendu(256, '\0');
    for (int b : bits) attendu[static_cast<size_t>(b)] = 1;
    attendu[static_cast<size_t>(kBits[droit])] = 1;
    EXPECT_EQ(forme.substr(forme.size() - 256), attendu) << "right " << droit;
    // Read back from the order the controller sent: the right is on.
    EXPECT_TRUE(profils.Droits()[static_cast<size_t>(droit)]) << droit;
    Supprimer(id);
  }
}

TEST_F(FixtureAdministration, ProfilesRulesDependenciesAndTopics) {
  shell::TProfilsUtilisateurs profils = Profils(kSPR);
  // The administration profile: ticks only, nothing editable or sent.
  profils.SelectionnerProfil(kAdministration);
  EXPECT_FALSE(profils.Editable());
  EXPECT_TRUE(profils.EtatBouton(0).Jumeau);
  EXPECT_FALSE(profils.EtatBouton(0).Enfonce);
  EXPECT_FALSE(profils.CliquerDroit(12, false));
  EXPECT_FALSE(profils.Nommer(kAdministration, "Autre"));
  EXPECT_FALSE(profils.BasculerCategorie(kAdministration));
  EXPECT_EQ(messages.back(), Texte("ListeProfilsUtilisateursImpossibleModifierGroupeAministrateur"));
  // Creating under any existing name: the message, nothing sent.
  EXPECT_FALSE(profils.Nommer(0, "Profs"));
  EXPECT_EQ(messages.back(), Texte("EcrAdminGroupeDejaExistant"));
  EXPECT_TRUE(base.Requetes.empty());

  // Switching right 0 off switches 33 and 34 off in the one modification; rights 1 and 41 stay.
  const uint32_t id = AjouterGroupe("Planif", 1, {1, 2, 27, 33, 54});
  profils.SelectionnerProfil(id);
  EXPECT_TRUE(profils.EtatBouton(33).Actif);
  EXPECT_TRUE(profils.CliquerDroit(0, false));
  ASSERT_EQ(base.Requetes.size(), 1u);
  std::string attendu(256, '\0');
  attendu[2] = attendu[54] = 1;
  EXPECT_EQ(base.Requetes[0].Donnees.substr(base.Requetes[0].Donnees.size() - 256), attendu);
  EXPECT_FALSE(profils.EtatBouton(33).Actif);
  EXPECT_FALSE(profils.EtatBouton(6).Actif);  // a modification profile has no right 5

  // A profile someone is assigned to: only the supervisor edits it.
  shell::TProfilsUtilisateurs autre = Profils(kDUP);
  autre.SelectionnerProfil(kProfs);
  EXPECT_FALSE(autre.Editable());
  EXPECT_FALSE(autre.RequeteModification(kProfs));
  EXPECT_EQ(messages.back(), Texte("ListeProfilsUtilisateursImpossibleModifierGroupeUtilise"));
  profils.SelectionnerProfil(kProfs);
  EXPECT_TRUE(profils.Editable());

  // Topics: the curricula of a modification profile become the subjects of a consultation one;
  // switching the category shows the first topic of the new layout.
  profils.SelectionnerLigneTheme(6);
  EXPECT_EQ(profils.ThemeMemorise(), 6);
  profils.SelectionnerProfil(kConsultants);
  EXPECT_EQ(profils.NombreThemes(), 5);
  EXPECT_EQ(profils.ThemeMemorise(), 1);
  profils.SelectionnerProfil(id);
  profils.SelectionnerLigneTheme(3);
  base.Requetes.clear();
  EXPECT_TRUE(profils.BasculerCategorie(id));
  ASSERT_EQ(base.Requetes.size(), 1u);
  const std::string& forme = base.Requetes[0].Donnees;
  EXPECT_EQ(forme.substr(forme.size() - 258, 2), Octets({3, 0}));
  EXPECT_EQ(profils.Disposition(), 'C');
  EXPECT_EQ(profils.ThemeMemorise(), 1);
  EXPECT_EQ(profils.TitreAutorisations(), " " + Texte("EcrProfilsUtilisateursAutorisationsDuProfil") + " \"Planif\" - " +
                                              Texte("SupConstType1") + " " + Texte("ListeProfilsUtilisateursCons"));

  // Creation and deletion: 0xE0001 with the name as string[32]; 0xE0003 with the id after the
  // question that names the users' assignments when there are some.
  base.Requetes.clear();
  EXPECT_TRUE(profils.Nommer(0, "Vie scolaire"));
  ASSERT_EQ(base.Requetes.size(), 1u);
  std::string nom = Octets({12}) + "Vie scolaire";
  nom.resize(33, '\0');
  EXPECT_EQ(base.Requetes[0].Donnees, nom);
  EXPECT_EQ(Groupes(profils).back(), "Vie scolaire");
  EXPECT_TRUE(profils.Supprimer(kProfs));
  EXPECT_EQ(questions.back(), Texte("ListeProfilsUtilisateursConfirmerSuppression2") + " 'Profs'.\n" +
                                  Texte("ListeProfilsUtilisateursConfirmerSuppression3"));
  EXPECT_EQ(base.Requetes.back().Donnees, Octets({kProfs, 0, 0, 0}));
  // Refused by the controller: the profile stays.
  base.Refuses = {0xE0003};
  EXPECT_FALSE(profils.Supprimer(kConsultants));
  const std::vector<std::string> restants = Groupes(profils);
  EXPECT_NE(std::find(restants.begin(), restants.end(), "Consultants"), restants.end());
}

// ---- assignments and the pop-ups ----

TEST_F(FixtureAdministration, AssignmentsFollowTheDragAndTheAdministratorCheck) {
  shell::TListesAffectation listes = Affectations(kDUP);
  ASSERT_EQ(listes.Serveurs().size(), 1u);  // DUP administers the lycée only
  listes = Affectations(kSPR);
  const auto serveurs = listes.Serveurs();
  ASSERT_EQ(serveurs.size(), 2u);
  EXPECT_EQ(serveurs[0].Nom, "Coll\xE8ge");
  EXPECT_TRUE(listes.Lignes().empty());  // no server selected

  listes.SelectionnerServeur(kLycee);
  EXPECT_EQ(listes.TitreGauche(), " " + Texte("ListesAffectationUtilisateursConfiguration") + " Lyc\xE9" "e");
  EXPECT_EQ(Rangees(listes), (std::vector<std::string>{"[Administration]", "DUP", "[Consultants]", "[Profs]", "MAR"}));
  const auto lignes = listes.Lignes();
  // MAR is no potential administrator: dropped on the administration profile he is refused.
  EXPECT_FALSE(listes.Deposer(lignes[4], lignes[0]));
  EXPECT_EQ(messages.back(), Texte("NetUserUtilisateurLUtilisateur") + " MAR " + Texte("NetUserUtilisateurNEstPasAdministrateur"));
  // Onto his own profile: nothing sent; onto another: the affectation modified.
  EXPECT_FALSE(listes.Deposer(lignes[4], lignes[3]));
  EXPECT_TRUE(base.Requetes.empty());
  EXPECT_TRUE(listes.Deposer(lignes[4], lignes[2]));
  ASSERT_EQ(base.Requetes.size(), 1u);
  EXPECT_EQ(base.Requetes[0].Code, 0xF0005u);
  EXPECT_EQ(base.Requetes[0].Donnees, Octets({21, 0, 0, 0, 0xF4, 1, 0, 0, kConsultants, 0, 0, 0, kMAR, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Rangees(listes), (std::vector<std::string>{"[Administration]", "DUP", "[Consultants]", "MAR", "[Profs]"}));
  // A refused modification leaves the lists as they were.
  base.Refuses = {0xF0005};
  EXPECT_FALSE(listes.Deposer(listes.Lignes()[3], listes.Lignes()[4]));
  EXPECT_EQ(Rangees(listes), (std::vector<std::string>{"[Administration]", "DUP", "[Consultants]", "MAR", "[Profs]"}));
  base.Refuses.clear();
  // Deleting a user row: his affectation on this server; a profile row: nothing.
  EXPECT_FALSE(listes.Supprimer(listes.Lignes()[0]));
  EXPECT_TRUE(listes.Supprimer(listes.Lignes()[3]));
  EXPECT_EQ(base.Requetes.back().Code, 0xF0006u);
  EXPECT_EQ(base.Requetes.back().Donnees, Octets({21, 0, 0, 0}));
  EXPECT_EQ(Rangees(listes), (std::vector<std::string>{"[Administration]", "DUP", "[Consultants]", "[Profs]"}));
}

TEST_F(FixtureAdministration, SelectionPopupsOfferAndAssignTheRightUsers) {
  shell::RequetesAffectation r;
  r.Traduire = [](const char* c) { return Texte(c); };
  r.Information = [this](const std::string& t, const std::string& titre) { messages.push_back(t + "|" + titre); };
  std::vector<shell::LigneSelection> table;
  // Adding to the administration profile on the lycée: potential administrators without an
  // assignment there (LEG); to Profs: every user without one (LEG too, MAR and DUP have one).
  ASSERT_TRUE(shell::CandidatsAjout(r, kAdministration, kLycee, table));
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].Code, "LEG");
  shell::ValiderAjout(r, kAdministration, kLycee, {kLEG, kMAR});  // MAR is skipped
  ASSERT_EQ(base.Requetes.size(), 1u);
  EXPECT_EQ(base.Requetes[0].Code, 0xF0004u);
  EXPECT_EQ(base.Requetes[0].Donnees, Octets({0, 0, 0, 0, 0xF4, 1, 0, 0, kAdministration, 0, 0, 0, kLEG, 0, 0, 0, 0, 0, 0, 0}));
  // Everybody is assigned on the lycée now.
  EXPECT_FALSE(shell::CandidatsAjout(r, kProfs, kLycee, table));
  EXPECT_EQ(messages.back(), Texte("EcranSelectionAucunUtilisateurDisponible") + "|" + Texte("EcranSelectionAffectationImpossible"));

  // The administrators of the collège: DUP and LEG (potential, no assignment there); MAR is
  // assigned to the consultants there and no potential administrator.
  ASSERT_TRUE(shell::CandidatsAdministrateurs(r, kCollege, table));
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Code, "DUP");
  EXPECT_FALSE(table[0].Selectionnee);
  table[0].Selectionnee = true;
  base.Requetes.clear();
  shell::ValiderAdministrateurs(r, kCollege, table);
  ASSERT_EQ(base.Requetes.size(), 1u);
  EXPECT_EQ(base.Requetes[0].Donnees, Octets({0, 0, 0, 0, 0xF5, 1, 0, 0, kAdministration, 0, 0, 0, kDUP, 0, 0, 0, 0, 0, 0, 0}));
  const uint32_t affectation = base.Affectations.back().Ident;
  // Shown ticked next time; unticked, that assignment goes.
  ASSERT_TRUE(shell::CandidatsAdministrateurs(r, kCollege, table));
  EXPECT_TRUE(table[0].Selectionnee);
  table[0].Selectionnee = false;
  shell::ValiderAdministrateurs(r, kCollege, table);
  EXPECT_EQ(base.Requetes.back().Code, 0xF0006u);
  EXPECT_EQ(base.Requetes.back().Donnees,
            Octets({static_cast<int>(affectation & 0xFF), static_cast<int>(affectation >> 8), 0, 0}));

  // A new server's creator goes to the administration profile only as a potential administrator.
  base.Requetes.clear();
  shell::AffecterAdministrateurServeur(kMAR, kCollege);
  EXPECT_TRUE(base.Requetes.empty());
  shell::AffecterAdministrateurServeur(kLEG, kCollege);
  ASSERT_EQ(base.Requetes.size(), 1u);
  EXPECT_EQ(base.Requetes[0].Code, 0xF0004u);
}

TEST(PlacementSelection, BesideTheRectangleOrCentred) {
  struct Cas {
    int gauche, haut, droite;
    int x, y;
  };
  // A 200 × 300 pop-up on a 1280 × 1024 screen, standing at (7, 9) before.
  const Cas cas[] = {
      {100, 50, 400, 400, 38},    // at the right, 12 above the top
      {1000, 50, 1200, 800, 38},  // no room at the right: at the left
      {150, 50, 1200, 540, 38},   // room on neither side: centred
      {100, 900, 400, 400, 362},  // would pass the bottom: centred, then beside
      {0, 0, 400, 7, 9},          // nothing to stand beside: where it was
  };
  for (const Cas& c : cas) {
    int x = 7, y = 9;
    shell::PlacerSelection(c.gauche, c.haut, c.droite, 200, 300, 1280, 1024, x, y);
    EXPECT_EQ(x, c.x) << c.gauche << "," << c.haut;
    EXPECT_EQ(y, c.y) << c.gauche << "," << c.haut;
  }
}

}  // namespace
}  // namespace velcor::ecrans
