// Course creation in the program as main wires it: the Editer command "new course" and the hooks
// the creation fills, and ten copies made against our test server on loopback, whose commands the
// peer reads with its own code: each copy sends the same commands in the same order, on its own
// course, the site and the memo after the course's own making.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "session/FicheNetClient.h"
#include "network/transport/FormatRequete.h"
#include "screens/courses/CreationCours.h"
#include "screens/courses/DroitsAcces.h"
#include "screens/courses/EcrCreat.h"
#include "screens/courses/EditionDescription.h"
#include "screens/courses/OperationsCours.h"
#include "shell/CommandesMenus.h"
#include "shell/EntreesEtatMenus.h"
#include "tests/app/BaseProgramme.h"
#include "tests/peer/PairServeur.h"

namespace velcor::ecrans {
namespace {

using pair_essai::PairServeur;

std::string Le32CCP(int32_t x) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &x, 4);
  return s;
}


class CreationCoursProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1..10]"));
    matiere = Matiere();
    prof = Ressource(kGenreEnseignant, "PROF", 560);
  }
  void TearDown() override {
    TerminerCreationCours();
    EtatOperations = {};
    BaseProgramme::TearDown();
  }
  // What the server's orders would have made: the course of that id with its link to the teacher.
  void CoursDuServeur(int32_t ident, int32_t lien) {
    TypeCours c{};
    c.Identifiant = ident;
    c.Genre = kGenreCoursSimple;
    c.Etat = kEtatAPlacer;
    c.Duree = 2;
    c.Matiere = matiere;
    c.DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..10]");
    c.SemainesPlacees = c.DomaineSemaines;
    c.NombreSemaines = 10;
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    *TableCours = c;
    ASSERT_TRUE(XiInserer(TableCours));
    TypeRelationCours l{};
    l.Identifiant = lien;
    l.Cours = XiNumeroCourant(TableCours);
    l.Ressource = prof;
    l.Genre = kGenreEnseignant;
    l.Semaines = c.DomaineSemaines;
    *TableRelationsCours = l;
    ASSERT_TRUE(XiInserer(TableRelationsCours));
  }
  void VersLePair() {
    Reponse = [this](uint32_t commande, const std::string&) {
      if (commande == CM_CREER_COURS) return Le32CCP(306 + cours_++);
      if (commande == CM_AJOUTER_RESSOURCE_COURS) return Le32CCP(9000 + liens_++);
      if (commande == 0x801E0001) return std::string(1, '\0');
      return std::string();
    };
    BaseProgramme::VersLePair();
  }

  uint32_t matiere = 0, prof = 0;
  int32_t cours_ = 0, liens_ = 0;
};

TEST_F(CreationCoursProgramme, TheNewCourseCommandAndTheCreationHooksAreWired) {
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdNouveauCoursClick", 0));
  EXPECT_TRUE(controls::ServicesSelectionCours.LibrePourCreation);
  EXPECT_TRUE(shell::EntreesMenusCrochets.MettreAJourCreationCours);
  // While a creation composes its course, the pop-up's filter answers for its description.
  TNoeudRessource* premier = nullptr;
  ASSERT_TRUE(PreparerCreationCours(premier));
  EXPECT_EQ(controls::ServicesSelectionCours.Origine(), controls::kOrigineCreation);
  EtatOperations.NoeudEnEdition = kGenreNoeudEnseignant;
  EtatOperations.ModeAjout = true;
  EXPECT_TRUE(controls::ServicesSelectionCours.LibrePourCreation(prof));
  RemplacerNoeudDescription(nullptr, prof);
  EXPECT_FALSE(controls::ServicesSelectionCours.LibrePourCreation(prof)) << "already there on every week";
  // The rooms are compared with the site chosen for the new course.
  SiteEnCreation = 3;
  EXPECT_EQ(controls::ServicesSelectionCours.SiteCours(), 3u);
  TerminerCreationCours();
  EXPECT_EQ(controls::ServicesSelectionCours.Origine(), controls::kSansCours);
  EXPECT_EQ(controls::ServicesSelectionCours.SiteCours(), 0u) << "no course selected: no site";
}

TEST_F(CreationCoursProgramme, TenCopiesSendTheirCommandsInOrder) {
  for (int32_t i = 0; i < 10; ++i) CoursDuServeur(306 + i, 9000 + i);
  VersLePair();
  TNoeudRessource* premier = nullptr;
  ASSERT_TRUE(PreparerCreationCours(premier));
  AjouterRessourceADescription(matiere, 0, 0, kGenreNoeudMatiere, {}, {}, 0, false, DescriptionCreation);
  RemplacerNoeudDescription(nullptr, prof);
  ASSERT_TRUE(CreationPossible(DescriptionCreation));
  TParametresCreation p;
  p.Duree = 2;
  p.Exemplaires = 10;
  p.Memo = "labo";
  const TResultatCreationCopies r = CreerCoursDeCreation(DescriptionCreation, p);
  ASSERT_EQ(r.Cours.size(), 10u);
  // Cut the requests into copies at each creation.
  std::vector<std::vector<essai::RequeteRecue>> copies;
  for (const essai::RequeteRecue& q : requetes) {
    if (q.commande == CM_CREER_COURS) copies.emplace_back();
    ASSERT_FALSE(copies.empty()) << "nothing is sent before the first creation";
    copies.back().push_back(q);
  }
  ASSERT_EQ(copies.size(), 10u);
  const std::vector<essai::RequeteRecue>& un = copies.front();
  // The course's making (course, protection, teacher), then its site and its memo.
  const std::vector<uint32_t> attendu = {CM_CREER_COURS, CM_MODIFIER_PROTECTION_COURS, CM_AJOUTER_RESSOURCE_COURS,
                                         CM_MODIFIER_SITE_COURS, CM_MODIFIER_MEMO_COURS};
  ASSERT_EQ(un.size(), attendu.size());
  for (size_t k = 0; k < attendu.size(); ++k) EXPECT_EQ(un[k].commande, attendu[k]) << k;
  for (size_t i = 0; i < copies.size(); ++i) {
    ASSERT_EQ(copies[i].size(), un.size()) << i;
    for (size_t k = 0; k < un.size(); ++k) {
      EXPECT_EQ(copies[i][k].commande, un[k].commande) << i << " " << k;
      // The commands on the course name the copy's own course.
      if (copies[i][k].parametre != 0) {
        EXPECT_EQ(copies[i][k].parametre, 306 + static_cast<int32_t>(i)) << i << " " << k;
      }
    }
  }
}

// A base closed: the next creation, in whatever base comes next, starts from no remembered typology,
// site or weighting (record numbers of the base closed) and no rights rows.
TEST_F(CreationCoursProgramme, AClosedBaseLeavesNoCreationChoiceForTheNext) {
  ChoixCreation = {true, 2, 5, 3, 7};
  SiteEnCreation = 3;
  TypologiePrecedenteCours = 5;
  DroitsDeCreation.Proprietaire = "DUP";
  ASSERT_TRUE(reseau::CrochetsNet.ReinitialiserEtatCours) << "filled by the program";
  reseau::CrochetsNet.ReinitialiserEtatCours();
  EXPECT_FALSE(ChoixCreation.Memorises);
  EXPECT_EQ(ChoixCreation.Typologie, 0u);
  EXPECT_EQ(ChoixCreation.Site, 0u);
  EXPECT_EQ(ChoixCreation.Ponderation, 0u);
  EXPECT_EQ(SiteEnCreation, 0u);
  EXPECT_EQ(TypologiePrecedenteCours, 0u);
  EXPECT_TRUE(DroitsDeCreation.Proprietaire.empty());
}

}  // namespace
}  // namespace velcor::ecrans
