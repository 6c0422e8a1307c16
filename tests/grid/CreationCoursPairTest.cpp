// A course made from a description, with the server holding the base: the commands travel through
// the data channel to the test peer on loopback, which reads them with its own code; their order and
// bytes are compared with bytes written by hand.

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BaseGrille.h"
#include "courses/CommandesCours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "tests/peer/PairServeur.h"

namespace velcor::test {
namespace {

using namespace velcor::reseau;
using pair_essai::PairServeur;

// Provides the one Qt application the program's tests need. GoogleTest runs this SetUp before the
// first test and TearDown after the last, so widgets and sockets find an application during the
// tests.
class ApplicationCreation : public ::testing::Environment {
 public:
  void SetUp() override {
    // QApplication keeps references to argc and argv, so they must outlive it; static storage
    // ensures that.
    static int argc = 1;
    static char nom[] = "test_grid";
    static char* argv[] = {nom, nullptr};
    // Widgets too: the grid tests of this program show timetable grids.
    if (QCoreApplication::instance() == nullptr) application_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QApplication> application_;
};
// Registration happens while globals are initialised, before the tests run. GoogleTest takes
// ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const kApplicationCreation =
    ::testing::AddGlobalTestEnvironment(new ApplicationCreation);

// Copies the integer as it lies in memory, low byte first on a little-endian machine: 306 gives 32
// 01 00 00 in hexadecimal.
std::string Le32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
// A week set travels as its first seven bytes, without a length before it.
std::string Semaines(const TypeDomaineHebdomadaire& s) { return std::string(reinterpret_cast<const char*>(s.Octets), 7); }

struct Requete {
  uint32_t Commande;
  int32_t Parametre;
  std::string Payload;
};

// Connects a real client channel to the peer, then points the Liaison hooks at it so that course
// commands leave through the socket. The peer's script records each request and answers at once,
// with the identifiers the test prepared.
class CreationPair : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    // Liaison is a global; the copy lets TearDown put its former hooks back.
    liaison_ = Liaison;
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    // The connection completes asynchronously, so the channel is used only once it has an
    // identifier.
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = velcor::reseau::EnvoyerCommandeServeur;
    pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      // Only requests are recorded and answered here; false is returned for other messages.
      if (m.Code != CM_ENVOYER_REQUETE) return false;
      // In the request's data the command is read at offset 2 and the parameter at offset 11; the
      // payload runs from offset 19 to the end.
      const auto commande = static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2));
      requetes.push_back({commande, pair_essai::LireInt32(m.Donnees, 11), m.Donnees.substr(19)});
      std::string reponse;
      if (commande == CM_CREER_COURS) reponse = Le32(306);
      // Link identifiers are handed out in the order of the requests, starting over when
      // exhausted. With none prepared the answer is 0, which the creation takes as a refusal of
      // that step.
      if (commande == CM_AJOUTER_RESSOURCE_COURS) reponse = Le32(liens.empty() ? 0 : liens[requetesLiens++ % liens.size()]);
      if (commande == 0x801E0001) reponse = std::string(1, '\0');
      // A byte of value 1 precedes the answer of each command, including those whose answer is
      // otherwise empty.
      pair.Envoyer(c, CM_REPONDRE_REQUETE, std::string(1, '\x01') + reponse);
      return true;
    };
  }
  void TearDown() override {
    // The channel belongs to the fixture, so the global pointer to it is cleared before it is
    // destroyed.
    FixerCanalDonnees(nullptr);
    Liaison = liaison_;
    AvecBaseGrille::TearDown();
  }
  PairServeur pair;
  TKvClient canal;
  std::vector<Requete> requetes;
  std::vector<int32_t> liens;
  size_t requetesLiens = 0;
  LiaisonServeur liaison_;
};

TEST_F(CreationPair, TheCreationCommandsGoInOrderWithTheirBytes) {
  const uint32_t ma = Matiere("MA");
  // Commands carry identifiers, not record numbers. Each is read straight after its record is
  // made, while that record is still current.
  const int32_t idMatiere = TableMatieres->Identifiant;
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF");
  const int32_t idProf = TableRessources->Numero;
  const uint32_t salle = Ressource(kGenreSalle, "B12");
  const int32_t idSalle = TableRessources->Numero;
  // What the server's orders would have made meanwhile: the course of id 306 and its two links.
  const uint32_t cours = Cours(ma, "[1..3]", 50, 2, kEtatAPlacer);
  // The peer answers 306 to the creation, so the local course must bear that identifier to be
  // found again.
  TableCours->Identifiant = 306;
  TableCours->StatutPlace = 0;
  XiModifier(TableCours);
  // Teacher before room, the order in which their nodes stand in the description, so each link
  // request gets the matching identifier.
  for (uint32_t r : {prof, salle}) {
    Lien(cours, r);
    liens.push_back(TableRelationsCours->Identifiant);
  }

  TDescriptionCours* d = AllouerDescriptionCours();
  InitialiserDescriptionCours(kDomaineComplet, d);
  AjouterRessourceADescription(ma, 0, 0, kGenreNoeudMatiere, kDomaineVide, kDomaineVide, 0, false, d);
  AjouterRessourceADescription(prof, 0, 0, kGenreNoeudEnseignant, kDomaineComplet, kDomaineComplet, 0, true, d);
  // The room's weeks reach beyond the course's: [2..40] cut by [1..3] leaves [2..3], the weeks
  // expected in its command below.
  AjouterRessourceADescription(salle, 0, 0, kGenreNoeudSalle, S("[2..40]"), kDomaineComplet, 0, true, d);
  d->NombreSeances = 3;
  d->SemainesDomaine = d->SemainesPlacees = S("[1..3]");
  d->NombreCoursNonPlacables = 1;
  d->Effectif = 25;
  InclureCreneaux(0, 1, d->IndisponibilitesCours);

  TResultatCreationCours resultat;
  EXPECT_TRUE(CreerCoursDepuisDescription(d, false, &resultat));
  // The result gives the local record number, not the identifier 306 received from the peer.
  EXPECT_EQ(resultat.Cours, cours);
  EXPECT_TRUE(resultat.CommandesRefusees.empty());
  const std::string zeros(9, '\0');
  // The creation carries the subject, duration 2 (the description's initial value), 3 sessions,
  // then domain and placed weeks. Later commands name the course by parameter 306, except the
  // resource ones, which put it at the head of the payload and leave the parameter at 0.
  const std::vector<Requete> attendu = {
      {CM_CREER_COURS, 0, Le32(idMatiere) + Le32(2) + Le32(3) + Semaines(S("[1..3]")) + Semaines(S("[1..3]")) + std::string(2, '\0')},
      {CM_RENDRE_NON_PLACABLE_COURS, 306, ""},
      {CM_MODIFIER_PROTECTION_COURS, 306, std::string(5, '\0')},
      {CM_AJOUTER_RESSOURCE_COURS, 0, Le32(306) + Le32(idProf) + Semaines(S("[1..3]")) + zeros},
      {CM_AJOUTER_RESSOURCE_COURS, 0, Le32(306) + Le32(idSalle) + Semaines(S("[2..3]")) + zeros},
      {0x801E0001, 306, std::string(1, '\x01') + Semaines(kDomaineComplet) + Le32(0) + Le32(0) + Le32(0) + Le32(1)},
      {0x80190207, 306, std::string(1, '\x01')},
      {CM_MODIFIER_EFFECTIF_COURS, 306, Le32(25)},
  };
  // A fatal check, since the loop indexes both lists up to the same size.
  ASSERT_EQ(requetes.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(requetes[i].Commande, attendu[i].Commande) << i;
    EXPECT_EQ(requetes[i].Parametre, attendu[i].Parametre) << i;
    EXPECT_EQ(requetes[i].Payload, attendu[i].Payload) << i;
  }
  DetruireDescriptionCours(d);
}

// A later step the server refuses is reported: the course exists, the answer is not a success.
TEST_F(CreationPair, ARefusedLaterStepIsReported) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF");
  const uint32_t ma = Matiere("MA");
  const uint32_t cours = Cours(ma, "[1..3]", 50, 2, kEtatAPlacer);
  TableCours->Identifiant = 306;
  XiModifier(TableCours);
  // No link comes back from the server: the resource step is refused.
  TDescriptionCours* d = AllouerDescriptionCours();
  InitialiserDescriptionCours(kDomaineComplet, d);
  AjouterRessourceADescription(ma, 0, 0, kGenreNoeudMatiere, kDomaineVide, kDomaineVide, 0, false, d);
  AjouterRessourceADescription(prof, 0, 0, kGenreNoeudEnseignant, kDomaineComplet, kDomaineComplet, 0, true, d);
  d->SemainesDomaine = d->SemainesPlacees = S("[1..3]");
  TResultatCreationCours resultat;
  // The list of links stays empty, so the peer answers 0 to the resource request. The creation
  // itself succeeded, which is why the course is still reported beside the refused command.
  EXPECT_FALSE(CreerCoursDepuisDescription(d, false, &resultat));
  EXPECT_EQ(resultat.Cours, cours);
  EXPECT_EQ(resultat.CommandesRefusees, std::vector<uint32_t>{CM_AJOUTER_RESSOURCE_COURS});
  DetruireDescriptionCours(d);
}

}  // namespace
}  // namespace velcor::test
