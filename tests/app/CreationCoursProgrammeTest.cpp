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
#include "network/transport/FormatRequete.h"
#include "screens/courses/CreationCours.h"
#include "screens/courses/EcrCreat.h"
#include "screens/courses/EditionDescription.h"
#include "screens/courses/OperationsCours.h"
#include "shell/CommandesMenus.h"
#include "shell/EntreesEtatMenus.h"
#include "tests/peer/PairServeur.h"

namespace velcor::ecrans {
namespace {

using pair_essai::PairServeur;

std::string Le32CCP(int32_t x) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &x, 4);
  return s;
}

struct RequeteCCP {
  uint32_t Commande;
  int32_t Parametre;
};

class CreationCoursProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    programme_.emplace(Liaison);
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1..10]"));
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 1;
    };
    *TableMatieres = TypeMatiere{};
    TableMatieres->Identifiant = 40;
    TableMatieres->Code[0] = TableMatieres->Libelle[0] = TableMatieres->NomComplet[0] = 1;
    TableMatieres->Code[1] = TableMatieres->Libelle[1] = TableMatieres->NomComplet[1] = 'M';
    ASSERT_TRUE(XiInserer(TableMatieres));
    matiere = XiNumeroCourant(TableMatieres);
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[kEmplacementRessources]);
    auto* o = static_cast<uint8_t*>(d->TamponStocke);
    std::memset(o, 0, static_cast<size_t>(d->TailleStockee));
    o[81] = 4;
    std::memcpy(o + 82, "PROF", 4);
    o[180] = kGenreEnseignant;
    ASSERT_TRUE(d->StockeVersMemoire(o, *d->VariableTable, 560, kOperationInsertion));
    ASSERT_TRUE(XiInserer(*d->VariableTable));
    prof = XiNumeroCourant(TableRessources);
  }
  void TearDown() override {
    FixerCanalDonnees(canalAvant_);
    canal_.reset();
    TerminerCreationCours();
    controls::OrzMessageDlgProc = nullptr;
    EtatOperations = {};
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    Liaison = {};
    if (programme_) Liaison = *programme_;
    programme_.reset();
    LibererToutesLesTables();
    DefinirSemainesPeriode(kDomaineComplet);
    VersionBaseCourante();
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
    canal_ = std::make_unique<reseau::TKvClient>();
    auto tcp = std::make_unique<reseau::TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair_.Port());
    canal_->FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal_->ActiverCanaux(reseau::kCanalTcp));
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal_->ClientTcp()->IdentConnexion() != 0; }));
    canalAvant_ = reseau::CanalDonnees();
    FixerCanalDonnees(canal_.get());
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.MarquerBaseModifiee = [] {};
    Liaison.EnvoyerCommandeServeur = reseau::EnvoyerCommandeServeur;
    pair_.Script = [this](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if (m.Code != reseau::CM_ENVOYER_REQUETE) return false;
      const auto commande = static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2));
      requetes.push_back({commande, pair_essai::LireInt32(m.Donnees, 11)});
      std::string reponse;
      if (commande == CM_CREER_COURS) reponse = Le32CCP(306 + cours_++);
      if (commande == CM_AJOUTER_RESSOURCE_COURS) reponse = Le32CCP(9000 + liens_++);
      if (commande == 0x801E0001) reponse = std::string(1, '\0');
      pair_.Envoyer(c, reseau::CM_REPONDRE_REQUETE, std::string(1, '\x01') + reponse);
      return true;
    };
  }

  std::optional<LiaisonServeur> programme_;
  PairServeur pair_;
  std::unique_ptr<reseau::TKvClient> canal_;
  reseau::TKvClient* canalAvant_ = nullptr;
  uint32_t matiere = 0, prof = 0;
  int32_t cours_ = 0, liens_ = 0;
  std::vector<std::string> messages;
  std::vector<RequeteCCP> requetes;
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
  std::vector<std::vector<RequeteCCP>> copies;
  for (const RequeteCCP& q : requetes) {
    if (q.Commande == CM_CREER_COURS) copies.emplace_back();
    ASSERT_FALSE(copies.empty()) << "nothing is sent before the first creation";
    copies.back().push_back(q);
  }
  ASSERT_EQ(copies.size(), 10u);
  const std::vector<RequeteCCP>& un = copies.front();
  // The course's making (course, protection, teacher), then its site and its memo.
  const std::vector<uint32_t> attendu = {CM_CREER_COURS, CM_MODIFIER_PROTECTION_COURS, CM_AJOUTER_RESSOURCE_COURS,
                                         CM_MODIFIER_SITE_COURS, CM_MODIFIER_MEMO_COURS};
  ASSERT_EQ(un.size(), attendu.size());
  for (size_t k = 0; k < attendu.size(); ++k) EXPECT_EQ(un[k].Commande, attendu[k]) << k;
  for (size_t i = 0; i < copies.size(); ++i) {
    ASSERT_EQ(copies[i].size(), un.size()) << i;
    for (size_t k = 0; k < un.size(); ++k) {
      EXPECT_EQ(copies[i][k].Commande, un[k].Commande) << i << " " << k;
      // The commands on the course name the copy's own course.
      if (copies[i][k].Parametre != 0) {
        EXPECT_EQ(copies[i][k].Parametre, 306 + static_cast<int32_t>(i)) << i << " " << k;
      }
    }
  }
}

}  // namespace
}  // namespace velcor::ecrans
