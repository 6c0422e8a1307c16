// The course operations in the program as main wires it, against our test server on loopback: a
// room of the selected courses replaced by another travels as one replacement command, whose bytes
// the peer reads with its own code; with one course the protected states are the user's, with
// several the locked ones. The course sheet's edit row and drag-out reach the operations, and the
// pop-up is the program's one. The message box is the screen, faked.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/EcrSelec.h"
#include "controls/ObjetDomaine.h"
#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/VerificationBase.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ManipulationCours.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "screens/courses/DomaineCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/OperationsCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/BarreSemaines.h"
#include "tests/app/BaseProgramme.h"
#include "tests/peer/PairServeur.h"

namespace velcor::ecrans {
namespace {

using pair_essai::PairServeur;

std::string OctetsOCP(std::initializer_list<int> v) {
  std::string s;
  for (int x : v) s.push_back(static_cast<char>(x));
  return s;
}

std::string Int32OCP(int32_t x) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &x, 4);
  return s;
}

class OperationsCoursProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    etats_ = EtatsCoursProteges;
    reponseMessage = 6;
    salle = Ressource(kGenreSalle, "B12", 560, 1);
    autre = Ressource(kGenreSalle, "C01", 1120, 2);
  }
  void TearDown() override {
    EtatsCoursProteges = etats_;
    EtatOperations = {};
    BaseProgramme::TearDown();
  }
  // A course to place on weeks 1 to 4, visible and extracted, holding the room.
  uint32_t Cours(int32_t ident) {
    const uint32_t c = BaseProgramme::Cours(ident);
    TypeRelationCours l{};
    l.Identifiant = ident * 16;
    l.Cours = c;
    l.Ressource = salle;
    l.Genre = kGenreSalle;
    l.Semaines = TableCours->DomaineSemaines;
    *TableRelationsCours = l;
    EXPECT_TRUE(XiInserer(TableRelationsCours));
    return c;
  }
  // From here the changes go to the peer, which answers each request with the course ids given.
  void VersLePair(const std::string& reponse) {
    Reponse = [reponse](uint32_t, const std::string&) { return reponse; };
    BaseProgramme::VersLePair();
  }
  // The week bar's course-period row of the selected course (weeks 1 to 4) edited to `semaines`
  // and left, as the user clicks it.
  static void PeriodeChangeeDansLaBarre(const char* semaines) {
    shell::NumeroterLignesBarreSemaines(false);
    controls::TObjetDomaine barre;
    barre.SetNombreDomaines(3);
    controls::TCustomDomaine* periode = barre.GetDomaine(shell::LignesBarre.Periode);
    periode->SetDomaineActif(kDomaineComplet);
    periode->SetDomaine(TMethodesDomaine::DepuisTexte("[1..4]"));
    barre.SetItemIndexDomaines(shell::LignesBarre.Periode);
    EntrerEditeurSemaines(&barre, shell::LignesBarre.Periode);
    periode->SetDomaine(TMethodesDomaine::DepuisTexte(semaines));
    QuitterEditeurSemaines(&barre);
  }
  const std::string* Remplacement() const {
    for (const auto& r : requetes)
      if (r.commande == 0x80190502u) return &r.payload;
    return nullptr;
  }

  uint8_t etats_ = 0;
  uint32_t salle = 0, autre = 0;
};

TEST_F(OperationsCoursProgramme, ARoomReplacedOnTheSelectionTravelsAsOneReplacementCommand) {
  const uint32_t a = Cours(102), b = Cours(204);
  ASSERT_TRUE(Extraction.SelectionnerCours);
  SemainesConsiderees = TMethodesDomaine::DepuisTexte("[1..3]");
  EtatsCoursProteges = 0x02;
  EtatOperations.GenreEnEdition = kGenreSalle;
  EtatOperations.ModeAjout = false;
  EtatOperations.RessourceRemplacee = salle;
  EtatOperations.NombreAjouts = 1;
  VersLePair(Int32OCP(1) + Int32OCP(102));
  // One course: the user's protected states.
  Extraction.SelectionnerCours({a});
  AffecterRessourcesSelection({autre}, 1);
  const std::string semaines = OctetsOCP({0x0E, 0, 0, 0, 0, 0, 0});
  const std::string entete = Int32OCP(560) + OctetsOCP({kGenreSalle}) + semaines + OctetsOCP({1, 0, 0, 0}) +
                             Int32OCP(1) + OctetsOCP({0x02, 0, 0, 0});
  ASSERT_NE(Remplacement(), nullptr);
  EXPECT_EQ(*Remplacement(), entete + Int32OCP(1) + Int32OCP(102) + Int32OCP(1) + Int32OCP(1120));
  // Two courses: the locked states, whatever the user chose; the selection is the courses answered.
  requetes.clear();
  Extraction.SelectionnerCours({a, b});
  AffecterRessourcesSelection({autre}, 0);
  const std::string entete2 = Int32OCP(560) + OctetsOCP({kGenreSalle}) + semaines + OctetsOCP({0, 0, 0, 0}) +
                              Int32OCP(1) + OctetsOCP({0x22, 0, 0, 0});
  ASSERT_NE(Remplacement(), nullptr);
  EXPECT_EQ(*Remplacement(), entete2 + Int32OCP(2) + Int32OCP(102) + Int32OCP(204) + Int32OCP(1) + Int32OCP(1120));
  EXPECT_EQ(ListeCoursSelectionnes().Valeurs(), (std::vector<uint32_t>{a, b}));
  // Nothing was changed here: the server's orders bring the change back.
  EXPECT_FALSE(ListerRelationsRessourceCours(a, salle).empty());
  SemainesConsiderees = kDomaineComplet;
}

// Week 5 added in the week bar's course-period row for one placed course: once the user said Yes, the
// change leaves for the server as one period command whose bytes the peer reads: week 5 in the placed
// weeks added and nothing else, the locked states the user allows, the course by its id.
TEST_F(OperationsCoursProgramme, AWeekAddedInTheWeekBarTravelsAsOnePeriodCommand) {
  const uint32_t a = Cours(102);
  XiAllerA(TableCours, a);
  TableCours->Etat = kEtatPlace;
  TableCours->Place = 3;
  TableCours->SemainesPlacees = TableCours->DomaineSemaines;
  XiModifier(TableCours);
  EtatsCoursProteges = 0;
  Extraction.SelectionnerCours({a});
  ASSERT_EQ(DescriptionSelection->Cours.Nombre, 1);
  // The server changes every course asked: its answer is the request itself.
  Reponse = [](uint32_t, const std::string& payload) { return payload; };
  BaseProgramme::VersLePair();
  PeriodeChangeeDansLaBarre("[1..5]");

  const std::string* periodeEnvoyee = nullptr;
  for (const auto& r : requetes)
    if (r.commande == 0x801C0200u) periodeEnvoyee = &r.payload;
  ASSERT_NE(periodeEnvoyee, nullptr) << (messages.empty() ? std::string() : messages.back());
  ASSERT_EQ(periodeEnvoyee->size(), 44u + 20u);
  const std::string enregistrement = std::string(14, '\0') + OctetsOCP({0x20, 0, 0, 0, 0, 0, 0}) +
                                     std::string(7, '\0') + OctetsOCP({0, 0, 0, 0}) + Int32OCP(0) +
                                     OctetsOCP({0, 0x22});
  EXPECT_EQ(periodeEnvoyee->substr(0, 38), enregistrement);
  EXPECT_EQ(periodeEnvoyee->substr(44), Int32OCP(8) + Int32OCP(1) + Int32OCP(102) + Int32OCP(4) + Int32OCP(0));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(), TexteQuestionSemaines(kEffetUneSeancePlacee, false, false));
}

// Week 4 taken out in the week bar's course-period row, the change applied here: the course's room
// leaves that week too, and the base still checks clean (a resource kept on a week the course no
// longer takes is a fault the check reports and the repair trims).
TEST_F(OperationsCoursProgramme, AWeekTakenOutInTheWeekBarLeavesTheResourcesAndTheBaseChecksClean) {
  const uint32_t matiere = Matiere();
  const uint32_t a = Cours(102);
  XiAllerA(TableCours, a);
  TableCours->Etat = kEtatPlace;
  TableCours->Place = 3;
  TableCours->Matiere = matiere;
  TableCours->SemainesPlacees = TableCours->DomaineSemaines;
  XiModifier(TableCours);
  EtatsCoursProteges = 0;
  ASSERT_EQ(VerifierCours(a, 0), 1) << "the course as made is sound";
  Extraction.SelectionnerCours({a});
  PeriodeChangeeDansLaBarre("[1..3]");

  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_EQ(TableCours->SemainesPlacees, TMethodesDomaine::DepuisTexte("[1..3]"));
  const std::vector<uint32_t> liens = ListerRelationsRessourceCours(a, salle);
  ASSERT_EQ(liens.size(), 1u);
  ASSERT_TRUE(XiAllerA(TableRelationsCours, liens[0]));
  EXPECT_EQ(TableRelationsCours->Semaines, TMethodesDomaine::DepuisTexte("[1..3]"));
  EXPECT_EQ(VerifierCours(a, 0), 1) << "sound still: anomalies " << std::hex << DerniereVerification.Anomalies;
}

TEST_F(OperationsCoursProgramme, TheSheetAndThePopUpAreWiredToTheOperations) {
  ASSERT_TRUE(ServicesFicheCours.EditerLigne);
  ASSERT_TRUE(ServicesFicheCours.EnleverRessourceSelection);
  ASSERT_TRUE(controls::ServicesSelectionCours.Origine);
  ASSERT_TRUE(controls::ServicesSelectionCours.DisponibiliteRessource);
  ASSERT_NE(controls::FicheSelection(), nullptr) << "made with the selection pop-ups at start-up";
  const uint32_t a = Cours(102);
  Extraction.SelectionnerCours({a});
  EXPECT_EQ(controls::ServicesSelectionCours.Origine(), controls::kOrigineFicheCours);
  // The room the course holds is already there on every week: neither wholly nor partly free.
  const controls::TDisponibiliteRessource d = controls::ServicesSelectionCours.DisponibiliteRessource(salle);
  EXPECT_EQ(d.Consideres, 1);
  EXPECT_EQ(d.ToutLibres + d.PartiellementLibres, 0);
  EXPECT_EQ(controls::ServicesSelectionCours.DisponibiliteRessource(autre).ToutLibres, 1);
}

}  // namespace
}  // namespace velcor::ecrans
