// The visibility blocks of the user configuration in the program as main wires it: a block whose
// records are of another size gives its table nothing (the completion then gives its items their
// owners' defaults) and every block after it is read from its place; a configuration older than the
// students' block gives the students no record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "courses/Matieres.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "platform/core/Flux.h"
#include "shell/VisibiliteDonnees.h"

namespace {

namespace r = velcor::reseau;
namespace sh = velcor::shell;
using velcor::platform::TMemoryStream;
using sh::ElementsVisibles;

constexpr uint32_t kServeurVisibilites = 700, kProfilProfs = 11, kProfilVieScolaire = 12;

std::string OctetsDe(TMemoryStream& flux) {
  return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
}

std::string EcrireConfiguration() {
  TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  return OctetsDe(flux);
}

void LireConfiguration(const std::string& octets) {
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
}

std::string Liste(const std::vector<uint8_t>& octets) { return std::string(octets.begin(), octets.end()); }

// SPR connected; DUP of the profile Profs owns a student, a subject and a teacher, each made not
// visible by hand although his profile's data start visible; the profile Vie scolaire's data start
// not visible.
class VisibilitesConfiguration : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison_ = Liaison;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    r::CreerTablesUtilisateurs();
    r::IdentProfilServeurCourant = kServeurVisibilites;
    auto utilisateur = [](uint32_t id, const std::string& code) {
      r::TypeUtilisateur u;
      u.Ident = id;
      r::EcrireChaineCourte(u.Nom, r::kLongueurNomUtilisateur, "Nom " + code);
      r::EcrireChaineCourte(u.Code, r::kLongueurCodeUtilisateur, code);
      r::EcrireChaineCourte(u.Identifiant, r::kLongueurIdentifiant, "id" + code);
      u.Presence = 1;
      return r::CreerUtilisateur(u, "x");
    };
    ASSERT_TRUE(utilisateur(9, "SPR"));
    ASSERT_TRUE(utilisateur(2, "DUP"));
    for (const auto& [id, nom] : {std::pair<uint32_t, const char*>{kProfilProfs, "Profs"}, {kProfilVieScolaire, "Vie scolaire"}}) {
      r::TypeGroupeUtilisateurs g;
      g.Ident = id;
      r::EcrireChaineCourte(g.Nom, r::kLongueurNomGroupe, nom);
      g.Categorie = r::CP_Modification;
      g.Presence = 1;
      ASSERT_TRUE(r::CreerGroupe(g));
    }
    r::TypeProfilServeur serveur;
    r::InitialiserProfilServeur(serveur);
    serveur.Ident = kServeurVisibilites;
    r::EcrireChaineCourte(serveur.Nom, r::kLongueurNomProfil, "Lycee");
    ASSERT_TRUE(r::CreerProfilServeur(serveur));
    r::TypeAffectation a;
    a.Ident = 20;
    a.ProfilServeur = kServeurVisibilites;
    a.Groupe = kProfilProfs;
    a.Utilisateur = 2;
    ASSERT_TRUE(r::CreerAffectation(a));
    r::CodeUtilisateurConnecte = "SPR";

    *TableEleves = TypeEleve{};
    TableEleves->Ordre = 1;
    EcrireChaineCourte(TableEleves->Nom, 25, "Eleve");
    EcrireChaineCourte(TableEleves->Proprietaire, kLongueurProprietaire, "DUP");
    ASSERT_TRUE(XiInserer(TableEleves));
    eleve_ = XiNumeroCourant(TableEleves);
    *TableMatieres = TypeMatiere{};
    TableMatieres->NumeroSequence = 100;
    EcrireChaineCourte(TableMatieres->Code, kLongueurCodeMatiere, "M");
    EcrireChaineCourte(TableMatieres->Libelle, kLongueurLibelleMatiere, "Matiere");
    EcrireChaineCourte(TableMatieres->Proprietaire, kLongueurProprietaire, "DUP");
    ASSERT_TRUE(XiInserer(TableMatieres));
    matiere_ = XiNumeroCourant(TableMatieres);
    *TableRessources = TypeRessource{};
    TableRessources->Ordre = 900;
    TableRessources->Genre = kGenreEnseignant;
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "Prof");
    EcrireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire, "DUP");
    ASSERT_TRUE(XiInserer(TableRessources));
    enseignant_ = XiNumeroCourant(TableRessources);

    InitialiserParametresUtilisateur();
    sh::CreerTablesVisibiliteDonnees();
    sh::CompleterToutesVisibilites();
    CreerTableVisibilites();
    ASSERT_TRUE(CreerVisibiliteRessource(enseignant_, 0));
    sh::FixerVisibiliteSelection(ElementsVisibles::Eleves, Selection(eleve_), 0);
    sh::FixerVisibiliteSelection(ElementsVisibles::Matieres, Selection(matiere_), 0);
    ASSERT_TRUE(r::TrouverGroupeParId(kProfilVieScolaire));
    ASSERT_TRUE(sh::TrouverVisibiliteParDefaut(sh::kDefautProfil));
    sh::FixerVisibiliteParDefaut(0);
    ASSERT_EQ(Etat(), (std::vector<int>{0, 0, 0, 0}));
  }
  void TearDown() override {
    r::CodeUtilisateurConnecte.clear();
    r::IdentProfilServeurCourant = 0;
    r::CreerTablesUtilisateurs();
    sh::CreerTablesVisibiliteDonnees();
    LibererToutesLesTables();
    InitialiserParametresUtilisateur();
    Liaison = liaison_;
  }
  struct Selection {
    explicit Selection(uint32_t n) {
      EnsembleInitialiser(e);
      EnsembleAjouterEnFin(n, e);
    }
    ~Selection() { EnsembleLiberer(e); }
    operator const EnsembleCardinaux&() const { return e; }
    EnsembleCardinaux e;
  };
  // The student's, the subject's and the teacher's records, and the default of Vie scolaire.
  std::vector<int> Etat() {
    XiAllerA(TableEleves, eleve_);
    return {sh::EleveCourantVisible(), sh::MatiereVisible(matiere_), VisibiliteRessourceDe(enseignant_),
            sh::VisibiliteParDefautDe(sh::kDefautProfil, kProfilVieScolaire)};
  }
  uint32_t eleve_ = 0, matiere_ = 0, enseignant_ = 0;

 private:
  decltype(Liaison) liaison_;
};

TEST_F(VisibilitesConfiguration, ABlockOfAnotherRecordSizeEmptiesItsTableAndTheBlocksAfterItAreReadInTheirPlace) {
  const std::string ecrit = EcrireConfiguration();
  // The four lists as they stand in the stream, one after the other.
  TMemoryStream ressources;
  ASSERT_TRUE(EcrireVisibilitesRessources(ressources));
  const std::string matieres = Liste(sh::EcrireListeVisibilites(kListeVisibiliteMatieres));
  const std::string listes = matieres + OctetsDe(ressources) + Liste(sh::EcrireListeVisibilites(kListeVisibiliteEleves)) +
                             Liste(sh::EcrireListeVisibilites(kListeVisibiliteDefauts));
  const size_t debut = ecrit.find(listes);
  ASSERT_NE(debut, std::string::npos);
  ASSERT_EQ(ecrit.find(listes, debut + 1), std::string::npos);
  const size_t fin = debut + listes.size();
  // One record of 12 bytes where 8 are expected.
  const std::string mauvaise = std::string("\x01\0\0\0\x0C\0\0\0", 8) + std::string(12, '\x5A');

  struct Cas {
    const char* bloc;
    size_t position, taille;
    std::vector<int> attendu;  // the subject's or the teacher's record back to its owner's default
  } const cas[] = {
      {"subjects", debut, matieres.size(), {0, 1, 0, 0}},
      {"resources", debut + matieres.size(), static_cast<size_t>(ressources.Size()), {0, 0, 1, 0}},
  };
  for (const Cas& c : cas) {
    std::string altere = ecrit;
    altere.replace(c.position, c.taille, mauvaise);
    LireConfiguration(altere);
    EXPECT_EQ(Etat(), c.attendu) << c.bloc;
    // Everything after the lists (items 31 on) read from its place and written back the same.
    const std::string relu = EcrireConfiguration();
    ASSERT_EQ(relu.size(), ecrit.size()) << c.bloc;
    EXPECT_EQ(relu.substr(fin), ecrit.substr(fin)) << c.bloc;
    LireConfiguration(ecrit);
    EXPECT_EQ(Etat(), (std::vector<int>{0, 0, 0, 0})) << c.bloc;
  }
}

// A configuration written before the students' block existed (3.1.98): the subjects', resources' and
// defaults' blocks are read, the students get no record from it, then each student his owner's
// default.
TEST_F(VisibilitesConfiguration, AConfigurationOlderThanTheStudentsBlockGivesTheStudentsTheirOwnersDefaults) {
  auto entier = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  const std::string vide = entier(0);  // a block of no bytes: the item keeps its default
  std::string entete(kTailleEnteteConfiguration, '\0');
  entete.replace(0, 12, entier(3) + entier(1) + entier(98));
  std::string o = entete;
  // Items 1 to 8, the first older timetable print block, items 9 and 10, the older totals, items 11
  // to 15 and the second older timetable print block.
  for (int i = 0; i < 8 + 1 + 2 + 1 + 5 + 1; ++i) o += vide;
  o += entier(0) + entier(8);                                      // item 16, no planning line
  for (int s = 0; s < 3; ++s) o += entier(0) + entier(0) + entier(8);  // item 17: subjects, relations, courses
  o += entier(0) + entier(108);                                    // item 18, no column
  o += entier(0) + entier(1004);                                   // item 19, no print setting
  for (int i = 0; i < 4; ++i) o += vide;                           // items 22 to 26
  TMemoryStream ressources;
  ASSERT_TRUE(EcrireVisibilitesRessources(ressources));
  o += entier(1) + std::string(1, '\x01') + Liste(sh::EcrireListeVisibilites(kListeVisibiliteMatieres)) +
       OctetsDe(ressources) + Liste(sh::EcrireListeVisibilites(kListeVisibiliteDefauts));
  OptionDonneesVisibles = 0;
  LireConfiguration(o);
  EXPECT_EQ(OptionDonneesVisibles, 1);
  // The student was hidden by hand; with no record read he takes his profile's default again.
  EXPECT_EQ(Etat(), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(XiNombre(sh::TableVisibilitesEleves), 1);
}

}  // namespace
