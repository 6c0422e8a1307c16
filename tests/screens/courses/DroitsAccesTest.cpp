// The access-rights window's logic: the marks of its rows as tables over the row's state and flags,
// the click transitions with a group's users following it, the protection box, the rows read from
// the user base and the limited-access entries of the items; the window drawn offscreen
// (build/screens/).

#include "screens/courses/DroitsAcces.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <cstring>
#include <string>
#include <vector>

#include "tests/placement/BasePlacement.h"
#include "controls/OrzDrawList.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "data/tables/AccesLimitesRessources.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/FicheProtection.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

using namespace velcor::reseau;
using M = MarqueDroits;

// One row (a user of rank 5 under group 1) with its state and flags, in a window of that state.
struct CasMarque {
  const char* nom;
  uint8_t etatProtection, demande;
  int32_t rangProprietaire;
  uint8_t etat;
  const char* drapeaux;  // P own protected, A entry protected, S none protected; p, a, s unprotected
  M attendue;
};

TDroitsAcces UneLigne(const CasMarque& k, bool creation = false) {
  TDroitsAcces d;
  d.EtatProtection = k.etatProtection;
  d.ProtectionDemandee = k.demande;
  d.RangProprietaire = k.rangProprietaire;
  d.Proprietaires = {5, 6};
  d.Creation = creation;
  LigneDroits l;
  l.Genre = kLigneUtilisateur;
  l.RangUtilisateur = 5;
  l.Groupe = 1;
  l.Nom = "DUP";
  l.Etat = k.etat;
  for (const char* c = k.drapeaux; *c; ++c) {
    l.ProprietaireProtege |= *c == 'P';
    l.AccesProtege |= *c == 'A';
    l.SansAccesProtege |= *c == 'S';
    l.ProprietaireNonProtege |= *c == 'p';
    l.AccesNonProtege |= *c == 'a';
    l.SansAccesNonProtege |= *c == 's';
  }
  d.Table.Inserer(l);
  return d;
}

TEST(DroitsAcces, MarksFollowTheRowsStateAndWhatTheItemsHold) {
  const CasMarque cas[] = {
      {"allowed", 2, 0, 0, 1, "", M::Coche},
      {"allowed on protected, mixed items, no change", 3, 0, 0, 2, "", M::Coche},
      {"allowed on protected, protection asked", 3, 1, 0, 2, "", M::CocheGrise},
      {"refused owner's row", 2, 0, 5, 3, "S", M::Coche},
      {"refused, owns one of several owners' items", 2, 0, 0, 3, "P", M::CocheGrise},
      {"refused, single other owner", 2, 0, 6, 3, "P", M::Aucune},
      {"untouched owner's row", 2, 0, 5, 0, "S", M::Coche},
      {"untouched, unprotected items", 1, 0, 0, 0, "s", M::CocheGrise},
      {"untouched, protected, entry", 2, 0, 0, 0, "A", M::Coche},
      {"untouched, protected, no entry", 2, 0, 0, 0, "S", M::Aucune},
      {"untouched, protected, entry on some only", 2, 0, 0, 0, "AS", M::CocheGrise},
      {"untouched, protected, owns with no single owner", 2, 0, 0, 0, "P", M::Coche},
      {"untouched, protected, owns under another owner", 2, 0, 6, 0, "P", M::Aucune},
      {"untouched, protection asked, no entry", 1, 1, 0, 0, "s", M::Aucune},
      {"untouched, unprotection asked", 2, 3, 0, 0, "A", M::CocheGrise},
      {"untouched, mixed, no entry on unprotected only", 3, 0, 0, 0, "As", M::Coche},
      {"untouched, mixed, no entry on a protected one", 3, 0, 0, 0, "SA", M::CocheGrise},
      {"untouched, mixed, nothing on protected", 3, 0, 0, 0, "S", M::Aucune},
      {"untouched, mixed, owns a protected one under another owner", 3, 0, 6, 0, "P", M::CocheGrise},
  };
  for (const CasMarque& k : cas) EXPECT_EQ(UneLigne(k).Marque(0), k.attendue) << k.nom;
  // Creation: allowed, or the owner's refused row; nothing else.
  const CasMarque creation[] = {
      {"creation allowed", 0, 1, 0, 1, "", M::Coche},
      {"creation owner refused", 0, 1, 5, 3, "", M::Coche},
      {"creation other refused", 0, 1, 6, 3, "", M::Aucune},
      {"creation allowed on protected", 0, 1, 0, 2, "", M::Aucune},
  };
  for (const CasMarque& k : creation) EXPECT_EQ(UneLigne(k, true).Marque(0), k.attendue) << k.nom;
}

// Two groups of two users: rows G1 U1 U2 G2 U3 U4.
TDroitsAcces DeuxGroupes(uint8_t etatProtection, uint8_t demande) {
  TDroitsAcces d;
  d.EtatProtection = etatProtection;
  d.ProtectionDemandee = demande;
  int32_t rang = 1;
  for (int32_t g : {1, 2}) {
    LigneDroits groupe;
    groupe.Groupe = g;
    groupe.Nom = "G" + std::to_string(g);
    groupe.SansAccesProtege = true;
    d.Table.Inserer(groupe);
    for (int i = 0; i < 2; ++i) {
      LigneDroits u;
      u.Genre = kLigneUtilisateur;
      u.Groupe = g;
      u.RangUtilisateur = rang;
      u.Nom = "U" + std::to_string(rang++);
      u.SansAccesProtege = true;
      d.Table.Inserer(u);
    }
  }
  return d;
}

std::string Etats(const TDroitsAcces& d) {
  std::string s;
  for (const LigneDroits& l : d.Table.Lignes()) s += static_cast<char>('0' + l.Etat);
  return s;
}

TEST(DroitsAcces, ClicksChangeTheRowAndItsGroup) {
  struct Cas {
    const char* nom;
    uint8_t etatProtection, demande;
    std::vector<int32_t> clics;
    const char* etats;
  } cas[] = {
      // An unmarked row becomes allowed: fully on protected items, else on the protected ones only.
      {"group allowed, its users follow", 2, 0, {0}, "111000"},
      {"group allowed on protected only", 3, 0, {0}, "222000"},
      {"allowed then refused", 2, 0, {0, 0}, "333000"},
      {"refused then allowed", 2, 0, {0, 0, 0}, "111000"},
      {"a user refused refuses his group", 2, 0, {0, 1}, "331000"},
      {"a user alone", 1, 1, {4}, "000010"},
      {"second group", 2, 0, {3, 5}, "000313"},
  };
  for (const Cas& k : cas) {
    TDroitsAcces d = DeuxGroupes(k.etatProtection, k.demande);
    for (int32_t c : k.clics) d.Cliquer(c);
    EXPECT_EQ(Etats(d), k.etats) << k.nom;
  }
  // A marked untouched row is refused at the first click (allowed in creation mode).
  TDroitsAcces d = DeuxGroupes(2, 0);
  d.Table.Lignes()[1].SansAccesProtege = false;
  d.Cliquer(1);
  EXPECT_EQ(Etats(d), "330000");
  // Read-only: clicks change nothing.
  TDroitsAcces lecture = DeuxGroupes(2, 0);
  lecture.LectureSeule = true;
  lecture.Cliquer(0);
  EXPECT_EQ(Etats(lecture), "000000");
}

TEST(DroitsAcces, TheProtectionBoxAsksOnlyForAChange) {
  struct Cas {
    uint8_t etatProtection, caseProtection, demande;
    bool utilisateurs;
    const char* etats;
  } cas[] = {
      {1, 0, 0, false, "000000"},  // unticked on unprotected items: nothing asked
      {2, 1, 0, true, "111333"},   // ticked on protected ones: nothing asked, the owner's group kept
      {1, 1, 1, true, "111333"},   // protect: every row refused but the owner's group
      {2, 0, 3, false, "000000"},  // unprotect: the users are hidden
      {3, 2, 0, true, "222333"},   // grayed on mixed items
  };
  for (const Cas& k : cas) {
    TDroitsAcces d = DeuxGroupes(k.etatProtection, 0);
    d.TexteProprietaire = "U2";
    d.ChangerProtection(k.caseProtection);
    EXPECT_EQ(d.ProtectionDemandee, k.demande) << int(k.etatProtection) << int(k.caseProtection);
    EXPECT_EQ(d.UtilisateursVisibles(), k.utilisateurs) << int(k.etatProtection) << int(k.caseProtection);
    EXPECT_EQ(Etats(d), k.etats) << int(k.etatProtection) << int(k.caseProtection);
  }
}

// Users SPR, DUP, MAR (group Profs) and LEC (group Vie), both groups of the modification category,
// and GUE (consultation); the courses of the tests.
class FenetreDroits : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    CreerTablesUtilisateurs();
    NomGroupeAdministration = "Administration";
    int32_t n = 0;
    for (const char* code : {"SPR", "DUP", "MAR", "LEC", "GUE"}) {
      TypeUtilisateur u;
      u.Ident = static_cast<uint32_t>(++n);
      EcrireChaineCourte(u.Code, kLongueurCodeUtilisateur, code);
      EcrireChaineCourte(u.Nom, kLongueurNomUtilisateur, code);
      EcrireChaineCourte(u.Identifiant, kLongueurIdentifiant, code);
      u.Presence = 1;
      ASSERT_TRUE(CreerUtilisateur(u, kSansMotDePasse));
    }
    const std::pair<const char*, uint8_t> groupes[] = {
        {"Administration", CP_Administration}, {"Professeurs", CP_Modification}, {"Vie scolaire", CP_Modification},
        {"Consultation", CP_Consultation}};
    uint32_t g = 10;
    for (auto [nom, categorie] : groupes) {
      TypeGroupeUtilisateurs groupe;
      InitialiserGroupe(groupe);
      groupe.Ident = g++;
      EcrireChaineCourte(groupe.Nom, kLongueurNomGroupe, nom);
      groupe.Categorie = categorie;
      groupe.Presence = 1;
      ASSERT_TRUE(CreerGroupe(groupe));
    }
    TypeProfilServeur profil;
    InitialiserProfilServeur(profil);
    profil.Ident = 500;
    ASSERT_TRUE(CreerProfilServeur(profil));
    uint32_t a = 20;
    for (auto [groupe, utilisateur] : {std::pair{11u, 2u}, {11u, 3u}, {12u, 4u}, {13u, 5u}}) {
      TypeAffectation affectation;
      affectation.Ident = a++;
      affectation.ProfilServeur = 500;
      affectation.Groupe = groupe;
      affectation.Utilisateur = utilisateur;
      affectation.Presence = 1;
      ASSERT_TRUE(CreerAffectation(affectation));
    }
    ASSERT_TRUE(ChercherProfilServeurParId(500));
    IdentProfilServeurCourant = 500;
    CodeUtilisateurConnecte = "SPR";
    matiere = test::InsererMatiereVisible();
  }
  void TearDown() override {
    CodeUtilisateurConnecte.clear();
    IdentProfilServeurCourant = 0;
    CreerTablesUtilisateurs();
    DroitsDeCreation = {};
    AvecBasePlacement::TearDown();
  }
  uint32_t Cours(const char* proprietaire, bool protege) {
    TypeCours c = test::CoursSimple(kEtatAPlacer, 0, matiere, ident);
    c.NiveauProtection = protege ? 1 : 0;
    c.Proprietaire[0] = static_cast<uint8_t>(std::strlen(proprietaire));
    std::memcpy(c.Proprietaire + 1, proprietaire, std::strlen(proprietaire));
    return test::InsererCoursEtLiens(c, {}, ident);
  }
  uint32_t matiere = 0;
  int32_t ident = 100;
};

TEST_F(FenetreDroits, RowsComeFromTheUserBaseAndFlagsFromTheItems) {
  const uint32_t a = Cours("DUP", true), b = Cours("DUP", false);
  ASSERT_TRUE(AjouterAccesCours(a, kEntreeGroupeUtilisateurs, "Vie scolaire"));
  TDroitsAcces d;
  d.Preparer({a, b}, false, false, false);
  std::vector<std::string> noms;
  for (const LigneDroits& l : d.Table.Lignes()) noms.push_back(l.Nom);
  // Neither the supervisor nor a consultation user: the modification groups and their users.
  EXPECT_EQ(noms, (std::vector<std::string>{"Professeurs", "DUP", "MAR", "Vie scolaire", "LEC"}));
  EXPECT_EQ(d.EtatProtection, 3);
  EXPECT_EQ(d.CodeProprietaire, "DUP");
  EXPECT_EQ(d.CaseProtection, 2);
  EXPECT_EQ(d.ChoixProprietaires, (std::vector<std::string>{"DUP", "LEC", "MAR", "SPR"}));
  const LigneDroits& dup = d.Table.Lignes()[1];
  EXPECT_TRUE(dup.ProprietaireProtege && dup.ProprietaireNonProtege);
  const LigneDroits& lec = d.Table.Lignes()[4];
  EXPECT_TRUE(lec.AccesProtege && lec.SansAccesNonProtege) << "his group's entry counts for him";
  EXPECT_EQ(d.Marque(4), M::Coche);
  EXPECT_EQ(d.Marque(2), M::Aucune);
  EXPECT_EQ(d.CleBoutonValider(), "SupConstValider1");
  EXPECT_FALSE(d.BoutonValiderActif());
  EXPECT_EQ(d.CleBoutonAnnuler(), "SupConstFermer");
  // Several owners: the owner box is empty and validating keeps each course's owner.
  const uint32_t c = Cours("MAR", true);
  d.Preparer({a, c}, false, false, false);
  EXPECT_EQ(d.CodeProprietaire, "");
  d.Cliquer(0);
  ASSERT_TRUE(d.Valider());
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(TableCours->Proprietaire) + 1, TableCours->Proprietaire[0]), "MAR");
  EXPECT_TRUE(ChercherAccesCours(kEntreeGroupeUtilisateurs, "Professeurs"));
}

TEST_F(FenetreDroits, CreationModeKeepsTheOwnerAndRowsForTheNewCourse) {
  TDroitsAcces d;
  d.Preparer({}, false, true, false);
  EXPECT_FALSE(d.CaseActive);
  EXPECT_EQ(d.TexteProprietaire, "SPR");
  // Every row refused but the owner's group; SPR has none, so all are refused.
  EXPECT_EQ(Etats(d), "33333");
  d.Cliquer(3);
  EXPECT_EQ(Etats(d), "33311");
  ASSERT_TRUE(d.Valider());
  ASSERT_NE(DroitsDeCreation.Lignes, nullptr);
  EXPECT_EQ(DroitsDeCreation.Proprietaire, "SPR");
  // Opened again, the window shows what was kept.
  TDroitsAcces encore;
  encore.Preparer({}, false, true, false);
  EXPECT_EQ(Etats(encore), "33311");
  // The default rows of a new course: the connected user's group allowed.
  CodeUtilisateurConnecte = "MAR";
  TTableDroits lignes;
  LignesDroitsParDefaut(lignes);
  std::string etats;
  for (const LigneDroits& l : lignes.Lignes()) etats += static_cast<char>('0' + l.Etat);
  EXPECT_EQ(etats, "11100");
}

// The window in French on two courses of DUP, one protected with the group Vie scolaire allowed.
TEST_F(FenetreDroits, WindowScreenshot) {
  const uint32_t a = Cours("DUP", true), b = Cours("DUP", true);
  ASSERT_TRUE(AjouterAccesCours(a, kEntreeGroupeUtilisateurs, "Vie scolaire"));
  TFicheProtection fiche;
  fiche.Preparer({a, b}, false, false, false);
  fiche.ListeUtilisateursSurSelection(2);
  fiche.show();
  QApplication::processEvents();
  EXPECT_EQ(fiche.windowTitle().toStdString(), "Droits d'acc\xC3\xA8s");
  EXPECT_EQ(fiche.CheckProtege->text().toStdString(), "Cours d'acc\xC3\xA8s prot\xC3\xA9g\xC3\xA9");
  EXPECT_EQ(fiche.BtnAnnuler->Caption(), "Annuler");
  EXPECT_TRUE(fiche.PanelUtilisateurs->isVisible());
  Capturer(fiche, "droits_acces");
  // Unprotected: the users are hidden and the window shrinks.
  const int hauteur = fiche.height();
  fiche.CheckProtege->click();
  QApplication::processEvents();
  EXPECT_FALSE(fiche.PanelUtilisateurs->isVisible());
  EXPECT_LT(fiche.height(), hauteur);
  Capturer(fiche, "droits_acces_sans_protection");
}

}  // namespace
}  // namespace velcor::ecrans
