// The owner window on a base of its own, applied locally: the codes it offers (no guest, no user
// limited to consultation on the server profile in use), a text that is no user's code changing
// nothing, and a known code set at once on the selection of each list kind (teachers, groups,
// subjects). The window itself is drawn for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "courses/Matieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/BrancherCours.h"
#include "screens/resources/EcrProprio.h"
#include "screens/resources/TrisListes.h"
#include "shell/BrancherUtilisateurs.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

class ProprietairesTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InitialiserModuleTrisListes();
    shell::InstallerServicesUtilisateurs();
    InstallerServicesCours();  // the subjects' rights, as the program wires them
    reseau::CreerTablesUtilisateurs();
    Utilisateur(2, "DUP");
    Utilisateur(3, "INV");
    Utilisateur(4, "ABC");
    Utilisateur(5, "CON");
    // "CON" may only consult the base of profile 500, the one in use.
    reseau::TypeGroupeUtilisateurs groupe;
    reseau::InitialiserGroupe(groupe);
    groupe.Ident = 11;
    groupe.Categorie = reseau::CP_Consultation;
    texte_court::Ecrire(groupe.Nom, 32, "Lecteurs");
    EXPECT_TRUE(reseau::CreerGroupe(groupe));
    reseau::TypeAffectation affectation;
    affectation.Ident = 20;
    affectation.ProfilServeur = 500;
    affectation.Groupe = 11;
    affectation.Utilisateur = 5;
    EXPECT_TRUE(reseau::CreerAffectation(affectation));
    reseau::IdentProfilServeurCourant = 500;
  }
  void TearDown() override {
    reseau::IdentProfilServeurCourant = 0;
    reseau::CreerTablesUtilisateurs();
    RetirerServicesCours();
    shell::RetirerServicesUtilisateurs();
    FinaliserModuleTrisListes();
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    for (auto& e : shell::ZoneDonnees.Emplacements) EnsembleVider(e.ElementsMemorises);
    AvecBasePlacement::TearDown();
  }
  static void Utilisateur(uint32_t ident, const char* code) {
    reseau::TypeUtilisateur u;
    u.Ident = ident;
    texte_court::Ecrire(u.Code, 3, code);
    texte_court::Ecrire(u.Nom, 32, code);
    texte_court::Ecrire(u.Identifiant, 30, code);
    EXPECT_TRUE(reseau::CreerUtilisateur(u, "x")) << code;
  }
  uint32_t Ressource(uint8_t genre, const std::string& nom) {
    ++ordre_;
    const uint32_t r = test::InsererRessource(genre, nom, ordre_, 900 + static_cast<int32_t>(ordre_));
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return r;
  }
  // The kind's selected rows: each resource's own relation (subjects and students: the records).
  static void Selectionner(shell::TypeGenreDonnees genre, const std::vector<uint32_t>& elements, bool relations) {
    shell::ZoneDonnees.GenreCourant = genre;
    auto& e = shell::ZoneDonnees.Emplacements[genre].ElementsMemorises;
    EnsembleVider(e);
    for (uint32_t r : elements) {
      if (!relations) {
        EnsembleAjouter(r, e);
      } else if (ChercherRelationPropre(r)) {
        EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), e);
      }
    }
  }
  static std::string Proprietaire(uint32_t r) {
    XiAllerA(TableRessources, r);
    return texte_court::Lire(TableRessources->Proprietaire, kLongueurProprietaire);
  }
  uint32_t ordre_ = 0;
};

TEST_F(ProprietairesTest, TheCodesOfferedLeaveOutTheGuestAndTheConsultationOnlyUsers) {
  EXPECT_EQ(TProprio::CodesProposes(), (std::vector<std::string>{"DUP", "ABC"}));
  EXPECT_EQ(ModeProprioDuGenre(shell::kGenreMatieres), kProprioMatieres);
  EXPECT_EQ(ModeProprioDuGenre(shell::kGenreEleves), kProprioEleves);
  for (shell::TypeGenreDonnees g : {shell::kGenreEnseignants, shell::kGenreDiplomes, shell::kGenreRegroupements})
    EXPECT_EQ(ModeProprioDuGenre(g), kProprioRessources);
}

TEST_F(ProprietairesTest, AKnownCodeChangesTheOwnersOfEachListKindsSelectionAtOnce) {
  const uint32_t martin = Ressource(kGenreEnseignant, "Martin");
  const uint32_t dupont = Ressource(kGenreEnseignant, "Dupont");
  const uint32_t groupe = Ressource(kGenreGroupe, "G1");
  // Teachers: the selected rows' resources only.
  Selectionner(shell::kGenreEnseignants, {martin}, true);
  TProprio enseignants(kProprioRessources);
  EXPECT_FALSE(enseignants.Changer("ZZZ")) << "no user has that code";
  EXPECT_FALSE(enseignants.Changer(""));
  EXPECT_EQ(Proprietaire(martin), "");
  EXPECT_TRUE(enseignants.Changer("ABC"));
  EXPECT_EQ(Proprietaire(martin), "ABC");
  EXPECT_EQ(Proprietaire(dupont), "");
  EXPECT_EQ(enseignants.ProprietaireCourant(), "ABC");
  // Groups.
  Selectionner(shell::kGenreRegroupements, {groupe}, true);
  EXPECT_TRUE(TProprio(kProprioRessources).Changer("DUP"));
  EXPECT_EQ(Proprietaire(groupe), "DUP");
  EXPECT_EQ(Proprietaire(martin), "ABC");
  // Subjects: the displayed subjects' records.
  const uint32_t matiere = test::InsererMatiereVisible();
  ASSERT_NE(matiere, 0u);
  Selectionner(shell::kGenreMatieres, {matiere}, false);
  TProprio matieres(kProprioMatieres);
  EXPECT_TRUE(matieres.Changer("ABC"));
  ASSERT_TRUE(XiAllerA(TableMatieres, matiere));
  EXPECT_EQ(texte_court::Lire(TableMatieres->Proprietaire, 3), "ABC");
  EXPECT_EQ(matieres.ProprietaireCourant(), "ABC");
}

TEST_F(ProprietairesTest, TheWindowFillsItsChoiceAndChangesAsTheTextChanges) {
  const uint32_t martin = Ressource(kGenreEnseignant, "Martin");
  Selectionner(shell::kGenreEnseignants, {martin}, true);
  TFicheProprio fiche(kProprioRessources);
  EXPECT_EQ(fiche.ComboBoxProprietaire->count(), 2);
  EXPECT_EQ(fiche.ComboBoxProprietaire->currentText(), QString());
  fiche.ComboBoxProprietaire->setCurrentText(QStringLiteral("AB"));
  EXPECT_EQ(Proprietaire(martin), "") << "an unfinished code changes nothing";
  fiche.ComboBoxProprietaire->setCurrentText(QStringLiteral("ABC"));
  EXPECT_EQ(Proprietaire(martin), "ABC") << "changed before the window closes";
  fiche.show();
  QApplication::processEvents();
  Capturer(fiche, "fiche_proprio");
  fiche.close();
  // Consultation mode: the menu command does nothing.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  OuvrirProprietaire();
  EXPECT_EQ(Proprietaire(martin), "ABC");
  reseau::ModeAccesCourant = reseau::ModeModification;
}

}  // namespace
}  // namespace velcor::ecrans
