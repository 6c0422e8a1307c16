// The subjects' and memos' requests over a real connection: the commands travel through the data
// channel to the test peer on loopback, which reads them with its own code and answers like the
// data server; the bytes it received are compared with bytes written by hand.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/CommandesCours.h"
#include "courses/Compactage.h"
#include "courses/FractionnementCours.h"
#include "courses/ModificationsCours.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "kernel/ModulesNoyau.h"
#include "network/ModulesReseau.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "tests/peer/PairServeur.h"

namespace velcor::test {

using namespace velcor::reseau;
using pair_essai::PairServeur;

class EnvironnementCanalCours : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char nom[] = "test_courses";
    static char* argv[] = {nom, nullptr};
    if (QCoreApplication::instance() == nullptr) application_ = std::make_unique<QCoreApplication>(argc, argv);
    marque_ = NombreModulesDemarres();
    InitialiserModules({ModulesFondation(), ModulesNoyau(), ModulesReseau()});
  }
  void TearDown() override {
    FinaliserModulesJusqua(marque_);
    application_.reset();
  }

 private:
  std::unique_ptr<QCoreApplication> application_;
  std::size_t marque_ = 0;
};

[[maybe_unused]] ::testing::Environment* const kCanalCours =
    ::testing::AddGlobalTestEnvironment(new EnvironnementCanalCours);

struct RequeteRecue {
  uint32_t commande;
  int32_t parametre;
  std::string payload;
};

// A base whose changes go to the peer; `Reponses` gives the bytes after the result byte.
class AvecPair : public AvecBaseCours {
 protected:
  void SetUp() override {
    AvecBaseCours::SetUp();
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = velcor::reseau::EnvoyerCommandeServeur;
    pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if (m.Code != CM_ENVOYER_REQUETE) return false;
      requetes.push_back({static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2)),
                          pair_essai::LireInt32(m.Donnees, 11), m.Donnees.substr(19)});
      pair.Envoyer(c, CM_REPONDRE_REQUETE, std::string(1, '\x01') + reponse);
      return true;
    };
  }
  void TearDown() override {
    FixerCanalDonnees(nullptr);
    AvecBaseCours::TearDown();
  }
  PairServeur pair;
  TKvClient canal;
  std::vector<RequeteRecue> requetes;
  std::string reponse;
};

class MatieresPair : public AvecPair {};

TEST_F(MatieresPair, SubjectRequestsAsThePeerReadsThem) {
  std::string ma(228, '\0'), fr(228, '\0');
  ma.replace(0, 3, "\x02MA");
  ma[224] = 1;
  fr.replace(0, 3, "\x02" "FR");
  fr[224] = 2;
  ASSERT_TRUE(InsererStocke(kEmplacementMatieres, ma, 228));
  ASSERT_TRUE(InsererStocke(kEmplacementMatieres, fr, 456));
  reponse = Octets("C8 01 00 00");
  EXPECT_TRUE(CreerMatiere("HG", "Histoire"));
  EXPECT_EQ(CodeMatiereCourante(), "FR") << "made current on the id answered";
  EXPECT_EQ(TableMatieres->DansExtraction, 1);
  reponse.clear();
  EXPECT_TRUE(ModifierLibelleMatiere("Geo"));
  EXPECT_TRUE(ModifierMaxHeuresJourMatiere(3));
  EXPECT_TRUE(SupprimerMatiereCourante());
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  EnsembleAjouter(1, ensemble);
  EnsembleAjouter(2, ensemble);
  reponse = Octets("01 00 00 00 E4 00 00 00");
  EXPECT_TRUE(ModifierProprietaireMatieres(ensemble, "ABC"));
  ASSERT_EQ(ensemble.Nombre, 1);
  EXPECT_EQ(ensemble.Valeurs[0], 1u) << "the reply's selection";
  EnsembleLiberer(ensemble);
  EXPECT_EQ(LibelleMatiereCourante(), "") << "nothing changed here";

  std::string creation(48, '\0');
  creation.replace(0, 3, "\x02HG");
  creation.replace(17, 9, "\x08Histoire");
  std::string libelle(31, '\0');
  libelle.replace(0, 4, "\x03Geo");
  const std::vector<std::tuple<uint32_t, int32_t, std::string>> attendu = {
      {0x800E0100, 0, creation},
      {0x800E0202, 456, libelle},
      {0x800E0204, 456, Octets("03 00 00 00")},
      {0x800E0300, 456, ""},
      {0x800E020E, 0, Octets("03 41 42 43 02 00 00 00 E4 00 00 00 C8 01 00 00")},
  };
  ASSERT_EQ(requetes.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(requetes[i].commande, std::get<0>(attendu[i])) << i;
    EXPECT_EQ(requetes[i].parametre, std::get<1>(attendu[i])) << i;
    EXPECT_EQ(requetes[i].payload, std::get<2>(attendu[i])) << i;
  }
}

TEST_F(MatieresPair, MemoRequestsAsThePeerReadsThem) {
  ASSERT_TRUE(InsererStocke(kEmplacementMemos, Octets("00 00 00 00 0D 00 00 00 01 41"), 264));
  ASSERT_TRUE(XiAllerA(TableMemos, 1));
  EXPECT_TRUE(CreerMemo("Labo"));
  EXPECT_TRUE(ModifierTexteMemoCourant("TP"));
  EXPECT_TRUE(SupprimerMemoCourant());
  EXPECT_EQ(XiNombre(TableMemos), 1);
  std::string labo(256, '\0');
  labo.replace(0, 5, "\x04Labo");
  std::string tp(256, '\0');
  tp.replace(0, 3, "\x02TP");
  ASSERT_EQ(requetes.size(), 3u);
  EXPECT_EQ(requetes[0].commande, 0x80270001u);
  EXPECT_EQ(requetes[0].payload, labo);
  EXPECT_EQ(requetes[1].commande, 0x80270002u);
  EXPECT_EQ(requetes[1].parametre, 0);
  EXPECT_EQ(requetes[1].payload, tp);
  EXPECT_EQ(requetes[2].commande, 0x80270003u);
  EXPECT_EQ(requetes[2].parametre, 13) << "the memo's key";
  EXPECT_EQ(requetes[2].payload, "");
}

TEST_F(MatieresPair, LinkAndCompactionRequestsAsThePeerReadsThem) {
  std::string ressource(560, '\0');
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, ressource, 560));
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102));
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 204));
  ASSERT_TRUE(InsererStocke(kEmplacementRelationsCours, Octets("30 02 00 00 66 00 00 00 06"), 16));
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisTexte("[1..3]");
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1..52]"));
  reponse = Octets("10 00 00 00");
  EXPECT_TRUE(AjouterRessourceAuCours(2, 1, semaines)) << "positioned on the id answered";
  EXPECT_TRUE(ModifierPresenceRessource(semaines));
  reponse.clear();
  EXPECT_TRUE(DupliquerRessourcesCours(1, 2, semaines, true));
  EXPECT_FALSE(SupprimerRelation(true));
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  EXPECT_FALSE(SupprimerRessourcesCoursCourant(false));
  EXPECT_TRUE(RetirerRessourceDuCours(1, 1, semaines));
  EXPECT_TRUE(EnvoyerDefautsRelationsCours());
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  TableCours->Genre = kGenreCoursEntier;
  XiModifier(TableCours);
  reponse = Octets("CC 00 00 00");
  EXPECT_TRUE(CompacterCoursCourant(false, false));
  EXPECT_EQ(TableCours->Identifiant, 204);
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  EnsembleAjouter(1, ensemble);
  EnsembleAjouter(2, ensemble);
  reponse = Octets("01 00 00 00 66 00 00 00");
  EXPECT_TRUE(CompacterCours(ensemble));
  ASSERT_EQ(ensemble.Nombre, 1);
  EXPECT_EQ(ensemble.Valeurs[0], 1u);
  EnsembleLiberer(ensemble);
  EXPECT_EQ(XiNombre(TableRelationsCours), 1) << "nothing changed here";

  const std::string w = "0E 00 00 00 00 00 00";
  const std::vector<std::tuple<uint32_t, int32_t, std::string>> attendu = {
      {0x801A0100, 0, Octets("CC 00 00 00 30 02 00 00 " + w + " 00 00 00 00 00 00 00 00 00")},
      {0x801A0200, 16, Octets(w)},
      {0x801A0102, 0, Octets("66 00 00 00 CC 00 00 00 " + w + " 01")},
      {0x801A0300, 16, Octets("01")},
      {0x801A0302, 102, Octets("00")},
      {0x801A0500, 0, Octets("66 00 00 00 30 02 00 00 " + w + " FE FF FF FF FF FF 1F 00 00")},
      {0x801A0000, 0, ""},
      {0x80190400, 102, ""},
      {0x80190401, 0, Octets("02 00 00 00 66 00 00 00 CC 00 00 00")},
  };
  ASSERT_EQ(requetes.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(requetes[i].commande, std::get<0>(attendu[i])) << i;
    EXPECT_EQ(requetes[i].parametre, std::get<1>(attendu[i])) << i;
    EXPECT_EQ(requetes[i].payload, std::get<2>(attendu[i])) << i;
  }
}

}  // namespace velcor::test

namespace velcor::test {

// Course creation, protection, headcount and state commands as the peer reads them.
TEST_F(MatieresPair, CourseCommandsAsThePeerReadsThem) {
  std::string ma(228, '\0');
  ma.replace(0, 3, "\x02MA");
  ma[224] = 1;
  ASSERT_TRUE(InsererStocke(kEmplacementMatieres, ma, 228));
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102));
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 204));
  const TypeDomaineHebdomadaire d = TMethodesDomaine::DepuisTexte("[1..3]");
  EXPECT_FALSE(CreerCours(1, 0, 3, d, d, false)) << "duration 0: nothing sent";
  reponse = Octets("CC 00 00 00");
  EXPECT_TRUE(CreerCours(1, 2, 3, d, d, false));
  EXPECT_EQ(XiNumeroCourant(TableCours), 2u) << "the course of the id answered";
  reponse.clear();
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  EXPECT_TRUE(ModifierProtectionCoursCourant(1, "ABC"));
  EXPECT_TRUE(ModifierEffectifCoursCourant(25));
  EXPECT_EQ(TableCours->Effectif, 0) << "nothing changed here";
  for (bool (*setter)() : {VerrouillerCoursCourant, DeverrouillerCoursCourant, RendrePlacableCoursCourant,
                           RendreNonPlacableCoursCourant, VerrouillerSoupleCoursCourant})
    EXPECT_TRUE(setter());
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(1, s);
  EnsembleAjouter(2, s);
  reponse = Octets("01 00 00 00 CC 00 00 00");
  EXPECT_TRUE(VerrouillerSelectionCours(s));
  ASSERT_EQ(s.Nombre, 1);
  EXPECT_EQ(s.Valeurs[0], 2u) << "the reply's selection";
  EnsembleAjouter(1, s);
  reponse = Octets("02 00 00 00 66 00 00 00 CC 00 00 00");
  EXPECT_TRUE(ModifierEffectifSelectionCours(s, 30));
  EXPECT_EQ(s.Nombre, 2);
  EnsembleLiberer(s);

  const std::string deuxCours = Octets("02 00 00 00 66 00 00 00 CC 00 00 00");
  const std::vector<std::tuple<uint32_t, int32_t, std::string>> attendu = {
      {0x80190100, 0,
       Octets("E4 00 00 00 02 00 00 00 03 00 00 00 0E 00 00 00 00 00 00 0E 00 00 00 00 00 00 00 00")},
      {0x80190209, 102, Octets("01 03 41 42 43")},
      {0x80190216, 102, Octets("19 00 00 00")},
      {0x80190282, 102, ""},
      {0x80190284, 102, ""},
      {0x80190286, 102, ""},
      {0x80190288, 102, ""},
      {0x8019028A, 102, ""},
      {0x80190283, 0, deuxCours},
      {0x80190217, 0, Octets("1E 00 00 00") + deuxCours},
  };
  ASSERT_EQ(requetes.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(requetes[i].commande, std::get<0>(attendu[i])) << i;
    EXPECT_EQ(requetes[i].parametre, std::get<1>(attendu[i])) << i;
    EXPECT_EQ(requetes[i].payload, std::get<2>(attendu[i])) << i;
  }
}

}  // namespace velcor::test

namespace velcor::test {

// The split of a course on weeks by request: the weeks of the course asked and their number travel,
// the answer is the server's and the reply's two numbers come back as they are.
TEST_F(MatieresPair, SplitRequestAsThePeerReadsIt) {
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102));
  TableCours->Genre = kGenreCoursSimple;
  TableCours->Etat = kEtatPlace;
  TableCours->SemainesPlacees = TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..10]");
  TableCours->NombreSemaines = 10;
  ASSERT_TRUE(XiModifier(TableCours));
  reponse = Octets("CC 00 00 00 32 01 00 00");
  uint32_t produits[2] = {};
  EXPECT_TRUE(FractionnerCoursSurSemaines(TMethodesDomaine::DepuisTexte("[1..4,30]"), 4, produits));
  EXPECT_EQ(produits[0], 204u);
  EXPECT_EQ(produits[1], 306u);
  EXPECT_EQ(TableCours->Genre, kGenreCoursSimple) << "nothing changed here";
  EXPECT_FALSE(FractionnerCoursSurSemaines(TMethodesDomaine::DepuisTexte("[1..10]"), 10, produits)) << "not sent";
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].commande, 0x80190402u);
  EXPECT_EQ(requetes[0].parametre, 102);
  EXPECT_EQ(requetes[0].payload, Octets("1E 00 00 00 00 00 00 00 04 00 00 00")) << "the weeks within the domain";
}

}  // namespace velcor::test

namespace velcor::test {

// The field setters as the peer reads them: the referenced records travel by id with the weeks
// considered; selection variants send the selection after the same bytes.
TEST_F(MatieresPair, FieldCommandsAsThePeerReadsThem) {
  std::string ma(228, '\0');
  ma.replace(0, 3, "\x02MA");
  ma[224] = 1;
  ASSERT_TRUE(InsererStocke(kEmplacementMatieres, ma, 228));
  ASSERT_TRUE(InsererStocke(kEmplacementPonderations, Octets("64 00 00 00"), 36));
  std::string typologie(28, '\0');
  typologie.replace(0, 2, "\x01T");
  ASSERT_TRUE(InsererStocke(kEmplacementTypologies, typologie, 28));
  std::string site(40, '\0');
  site.replace(0, 7, Octets("28 00 00 00 02 53 31"));
  ASSERT_TRUE(InsererStocke(kEmplacementSites, site, 40));
  ASSERT_TRUE(InsererStocke(kEmplacementRegroupements, "\x02G1", 9));
  for (int32_t ident : {102, 204}) {
    ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), ident));
    TableCours->Genre = kGenreCoursSimple;
    TableCours->Etat = kEtatAPlacer;
    TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..3]");
    ASSERT_TRUE(XiModifier(TableCours));
  }
  ASSERT_TRUE(XiAllerA(TableMatieres, 1));
  const int32_t idSite = IdentReference(kEmplacementSites, 1);
  ASSERT_NE(idSite, 0);

  reponse = Octets("CC 00 00 00");
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  const uint32_t typologieAvant = TableCours->Typologie;
  EXPECT_TRUE(ModifierPonderationCoursCourant(1));
  EXPECT_EQ(XiNumeroCourant(TableCours), 2u) << "the course answered is made current";
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  reponse = Octets("66 00 00 00");
  EXPECT_TRUE(ModifierPonderationT2CoursCourant(1));
  for (bool ok : {ModifierTypologieCoursCourant(1), ModifierSiteCoursCourant(1), ModifierMemoCoursCourant("Labo"),
                  ModifierMatiereCoursCourantSurSemaines(1), ModifierMatiereCoursCourant(),
                  ModifierDureeCoursCourant(3, true, false), ModifierRegroupementCoursCourant(1)})
    EXPECT_TRUE(ok);
  EXPECT_FALSE(ModifierDureeCoursCourant(0, true, false)) << "not sent";
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  EXPECT_EQ(TableCours->Typologie, typologieAvant) << "nothing changed here";
  EXPECT_EQ(TableCours->Duree, 0u);
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(1, s);
  EnsembleAjouter(2, s);
  reponse = Octets("01 00 00 00 01 00 00 00 CC 00 00 00");
  EXPECT_EQ(ModifierPonderationSelectionCours(s, 1), 1) << "the count answered";
  ASSERT_EQ(s.Nombre, 1);
  EXPECT_EQ(s.Valeurs[0], 2u);
  EnsembleAjouter(1, s);
  reponse = Octets("02 00 00 00 66 00 00 00 CC 00 00 00");
  EXPECT_TRUE(ModifierRegroupementSelectionCours(s, 1));
  EXPECT_EQ(s.Nombre, 2);
  reponse.clear();
  EXPECT_TRUE(GenererRegroupementsCours(s));
  EnsembleLiberer(s);
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, std::string(560, '\0'), 560));
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  const TypeDomaineHebdomadaire deux = TMethodesDomaine::DepuisTexte("[1..2]");
  EXPECT_TRUE(AjouterRessourceCoursCourant(1, deux, 1, 0));
  EXPECT_TRUE(RetirerRessourceCoursCourant(1, deux, 0, 1, 2));
  EXPECT_FALSE(AjouterRessourceCoursCourant(9, deux, 1, 0)) << "no such resource: not sent";

  const std::string w = " FE FF FF FF FF FF 1F";
  std::string memo = Octets("04 4C 61 62 6F");
  memo.resize(256, '\0');
  memo += Octets(w);
  const std::string deuxCours = Octets("02 00 00 00 66 00 00 00 CC 00 00 00");
  const std::vector<std::tuple<uint32_t, int32_t, std::string>> attendu = {
      {0x80190201, 102, Octets("24 00 00 00" + w + " 00")},
      {0x80190203, 102, Octets("24 00 00 00" + w + " 00")},
      {0x80190205, 102, Octets("1C 00 00 00" + w + " 00")},
      {0x8019021D, 102, Octets("28 00 00 00" + w + " 00")},
      {0x8019020B, 102, memo},
      {0x8019020D, 102, Octets("E4 00 00 00" + w + " 00")},
      {0x8019020E, 102, Octets("E4 00 00 00" + w + " 00")},
      {0x80190211, 102, Octets("03 00 00 00 01 00" + w + " 00 00 00")},
      {0x80190218, 102, Octets("09 00 00 00")},
      {0x80190202, 0, Octets("24 00 00 00" + w + " 00") + deuxCours},
      {0x80190219, 9, deuxCours},
      {0x8019021A, 0, deuxCours},
      {0x80190501, 102, Octets("30 02 00 00 06 00 00 00 00 00 00") + std::string(13, '\0') + Octets("01 00 00 00")},
      {0x80190503, 102, Octets("30 02 00 00 06 00 00 00 00 00 00" + w + " 00 00 00 00 00 00 02 01 00 00")},
  };
  ASSERT_EQ(requetes.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(requetes[i].commande, std::get<0>(attendu[i])) << i;
    EXPECT_EQ(requetes[i].parametre, std::get<1>(attendu[i])) << i;
    EXPECT_EQ(requetes[i].payload, std::get<2>(attendu[i])) << i;
  }
}

}  // namespace velcor::test
