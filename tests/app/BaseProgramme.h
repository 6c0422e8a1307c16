#pragma once
// The fixture of the tests that drive the program's windows through its own wiring: an empty base
// without a server, opened as the program opens one. Changes apply to the base itself until
// `VersLePair` sends them to our test server on loopback, which records each request and answers
// it. The wiring's link to the server is kept aside and given back at the end, so the other tests of
// the program still find the program as main wires it. Messages are recorded and answered with
// `reponses` in turn, then `reponseMessage`.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "network/client/KvClient.h"
#include "shell/EcrAffDonneeClasse.h"
#include "tests/peer/PairServeur.h"

namespace velcor::essai {

// A request the test server received: the command, its parameter and its payload.
struct RequeteRecue {
  uint32_t commande = 0;
  int32_t parametre = 0;
  std::string payload;
  bool operator==(const RequeteRecue&) const = default;
};
// Printed by the tests' failures: the command in hexadecimal, the parameter, the payload's bytes.
std::ostream& operator<<(std::ostream& o, const RequeteRecue& r);

// Four bytes of a little-endian int32, as the requests and answers carry them.
std::string Int32Octets(int32_t x);

// The print settings the report screens keep (the program's table of them), set aside with an empty
// table in their place, as on first use, and given back when this ends.
class ParametresImpressionMisDeCote {
 public:
  ParametresImpressionMisDeCote();
  ~ParametresImpressionMisDeCote();
  ParametresImpressionMisDeCote(const ParametresImpressionMisDeCote&) = delete;
  ParametresImpressionMisDeCote& operator=(const ParametresImpressionMisDeCote&) = delete;

 private:
  bool table_ = false;
  std::vector<uint8_t> bloc_;
};

class BaseProgramme : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The supervisor signed in on a server profile (id 7, "Lycee") in modification mode: he
  // administers it and holds every right. Undone by `DeconnecterSuperviseur`.
  void ConnecterSuperviseur();
  void DeconnecterSuperviseur();
  // A grid of five days of ten half-hour slots.
  void GrilleCinqJoursDixCreneaux();
  // A resource of the kind at `ordre` in the display order (the ident when 0); a room has one unit.
  uint32_t Ressource(uint8_t genre, const std::string& nom, int32_t ident, uint32_t ordre = 0);
  // A course of the kind and state on weeks 1 to 4, visible, in the working weeks and extracted;
  // placed at place 3 on those weeks when the state is a placed one.
  uint32_t Cours(int32_t ident, uint8_t genre = kGenreCoursSimple, uint8_t etat = kEtatAPlacer, uint32_t duree = 1);
  // The relation (premiere, seconde), made when missing, visible and extracted: a row of the lists
  // (a resource's own relation when both are the same).
  static void LigneListe(uint32_t premiere, uint32_t seconde);
  // The services' state that outlives their window put back as at start: the extraction steps, the
  // table, the settings, the column kinds, expansions and periods of the views, the view, the
  // weighting mode; the data area on no kind.
  static void RemettreServices();
  // Links between the course and each resource on the weeks, with identifiers from `ident` by 16.
  static void LierCours(uint32_t cours, const std::vector<uint32_t>& ressources, const char* semaines = "[1..4]",
                        int32_t ident = 16);
  // The subject "M" of id 40, which the check takes as visible.
  uint32_t Matiere();
  // From here the changes go to the test server; `Reponse` makes the answer's bytes after the
  // success byte (by default an int32 0).
  void VersLePair();
  // The diplomas page of the data window in a new shown page of that size (the caller's to free),
  // its display host at `hote`; null, a test failure, when the window did not open.
  static shell::TFicheAffichageDonneeClasse* OuvrirPageDiplomes(QWidget*& page, const QSize& taille, const QRect& hote);
  // The payloads of the requests of that command, in the order they came.
  std::vector<std::string> Commandes(uint32_t commande) const;

  std::function<std::string(uint32_t commande, const std::string& payload)> Reponse;
  std::vector<std::string> messages;
  int32_t reponseMessage = 1;
  // Answers taken one by one before `reponseMessage`.
  std::vector<int32_t> reponses;
  std::vector<RequeteRecue> requetes;
  pair_essai::PairServeur pair_;

 private:
  std::optional<LiaisonServeur> programme_;
  GeometrieGrille geometrie_{};
  bool chargement_ = true;
  std::unique_ptr<reseau::TKvClient> canal_;
  reseau::TKvClient* canalAvant_ = nullptr;
};

}  // namespace velcor::essai
