// The subjects' and memos' requests over a real connection: the commands travel through the data
// channel to the test peer on loopback, which reads them with its own code and answers like the
// data server; the bytes it received are compared with bytes written by hand.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BaseLiens.h"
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

// Starts what the channel needs once for the whole run: a Qt application, then the foundation,
// kernel and network modules.
class EnvironnementCanalCours : public ::testing::Environment {
 public:
  void SetUp() override {
    // QCoreApplication keeps references to argc and argv for its whole life, so these are static
    // and outlast the call.
    static int argc = 1;
    static char nom[] = "test_courses";
    static char* argv[] = {nom, nullptr};
    if (QCoreApplication::instance() == nullptr) application_ = std::make_unique<QCoreApplication>(argc, argv);
    // The number of modules already started. The teardown stops modules down to this mark and
    // leaves the earlier ones running.
    marque_ = NombreModulesDemarres();
    InitialiserModules({ModulesFondation(), ModulesNoyau(), ModulesReseau()});
  }
  void TearDown() override {
    // The modules stop before the application goes, as they may still rely on it while they close.
    FinaliserModulesJusqua(marque_);
    application_.reset();
  }

 private:
  std::unique_ptr<QCoreApplication> application_;
  std::size_t marque_ = 0;
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kCanalCours =
    ::testing::AddGlobalTestEnvironment(new EnvironnementCanalCours);

// One request as the peer read it, kept apart from the client's own encoding so that the two can
// be compared.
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
    // The peer listens on a port of its own choosing, so the port is read from it and not fixed
    // here.
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    // The connection opens in the background. Waiting for a connection number other than 0 ensures
    // that the first command finds the channel ready.
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
    // A value of 1 sends the commands to the server; with 0 they are applied to the local tables.
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = velcor::reseau::EnvoyerCommandeServeur;
    // Answers requests only. The command number is read at byte 2, the parameter at byte 11 and
    // the payload from byte 19 on. The members are captured by reference, so a test can change the
    // answer between two commands.
    pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if (m.Code != CM_ENVOYER_REQUETE) return false;
      requetes.push_back({static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2)),
                          pair_essai::LireInt32(m.Donnees, 11), m.Donnees.substr(19)});
      // The byte 1 reports success; what follows it depends on the command, such as an id, a count
      // or a selection.
      pair.Envoyer(c, CM_REPONDRE_REQUETE, std::string(1, '\x01') + reponse);
      return true;
    };
  }
  void TearDown() override {
    // The channel is a member of this fixture, so it is detached before the object and its
    // connection disappear.
    FixerCanalDonnees(nullptr);
    AvecBaseCours::TearDown();
  }
  // The subject MA (id 228).
  static void InsererMatiereMA() {
    std::string ma(228, '\0');
    // Short texts are stored as a length byte followed by the characters, here 2 and then MA.
    ma.replace(0, 3, "\x02MA");
    ma[224] = 1;
    ASSERT_TRUE(InsererStocke(kEmplacementMatieres, ma, 228));
  }
  // The subject MA, a weighting (id 36), a typology T (28) and a site S1 (40).
  static void InsererReferences() {
    InsererMatiereMA();
    // The ids 36, 28 and 40 given in this function, with 228 for the subject, come back in the
    // expected payloads as 24, 1C, 28 and E4 in hexadecimal.
    ASSERT_TRUE(InsererStocke(kEmplacementPonderations, Octets("64 00 00 00"), 36));
    std::string typologie(28, '\0');
    typologie.replace(0, 2, "\x01T");
    ASSERT_TRUE(InsererStocke(kEmplacementTypologies, typologie, 28));
    std::string site(40, '\0');
    // The site record opens with its own id, 40, before the length and text of its name.
    site.replace(0, 7, Octets("28 00 00 00 02 53 31"));
    ASSERT_TRUE(InsererStocke(kEmplacementSites, site, 40));
  }
  // The requests the peer received, in order: command, parameter and payload.
  void VerifierRequetes(const std::vector<std::tuple<uint32_t, int32_t, std::string>>& attendu) {
    // The count is checked first and ends this check when it differs, because the loop indexes
    // both lists together.
    ASSERT_EQ(requetes.size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) {
      EXPECT_EQ(requetes[i].commande, std::get<0>(attendu[i])) << i;
      EXPECT_EQ(requetes[i].parametre, std::get<1>(attendu[i])) << i;
      EXPECT_EQ(requetes[i].payload, std::get<2>(attendu[i])) << i;
    }
  }
  // Declared before the client channel, so it is destroyed after it and the client closes while
  // its peer still exists.
  PairServeur pair;
  TKvClient canal;
  std::vector<RequeteRecue> requetes;
  // Stays in force until a test replaces it, so commands that expect no extra bytes need it
  // cleared first.
  std::string reponse;
};

// Besides the subjects, this suite carries the tests of memos, links, courses, splits and
// selections, which need the same connection.
class MatieresPair : public AvecPair {};

TEST_F(MatieresPair, SubjectRequestsAsThePeerReadsThem) {
  std::string ma(228, '\0'), fr(228, '\0');
  ma.replace(0, 3, "\x02MA");
  ma[224] = 1;
  fr.replace(0, 3, "\x02" "FR");
  fr[224] = 2;
  ASSERT_TRUE(InsererStocke(kEmplacementMatieres, ma, 228));
  ASSERT_TRUE(InsererStocke(kEmplacementMatieres, fr, 456));
  // Hexadecimal 1C8 is 456, the id of FR. The command asks for HG, so finding FR current
  // afterwards shows that the position comes from the answer and not from the values sent.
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
  // A selection travels as a count followed by ids: here one id, 228, which is record 1. The set
  // passed in is replaced by it.
  reponse = Octets("01 00 00 00 E4 00 00 00");
  EXPECT_TRUE(ModifierProprietaireMatieres(ensemble, "ABC"));
  ASSERT_EQ(ensemble.Nombre, 1);
  EXPECT_EQ(ensemble.Valeurs[0], 1u) << "the reply's selection";
  EnsembleLiberer(ensemble);
  EXPECT_EQ(LibelleMatiereCourante(), "") << "nothing changed here";

  // The code takes 17 bytes, a length and 16 characters, and the label the 31 that follow, 48 in
  // all. The label request below uses the same 31 bytes; unused bytes are zero.
  std::string creation(48, '\0');
  creation.replace(0, 3, "\x02HG");
  creation.replace(17, 9, "\x08Histoire");
  std::string libelle(31, '\0');
  libelle.replace(0, 4, "\x03Geo");
  // The owner request sends the owner as a length byte and three letters, then the selection: the
  // count 2 and the ids 228 and 456.
  const std::vector<std::tuple<uint32_t, int32_t, std::string>> attendu = {
      {0x800E0100, 0, creation},
      {0x800E0202, 456, libelle},
      {0x800E0204, 456, Octets("03 00 00 00")},
      {0x800E0300, 456, ""},
      {0x800E020E, 0, Octets("03 41 42 43 02 00 00 00 E4 00 00 00 C8 01 00 00")},
  };
  VerifierRequetes(attendu);
}

TEST_F(MatieresPair, MemoRequestsAsThePeerReadsThem) {
  // The memo's own key, 13, is stored in bytes 4 to 7 and differs from the id 264 under which the
  // record is inserted. The deletion below must send the key.
  ASSERT_TRUE(InsererStocke(kEmplacementMemos, Octets("00 00 00 00 0D 00 00 00 01 41"), 264));
  ASSERT_TRUE(XiAllerA(TableMemos, 1));
  EXPECT_TRUE(CreerMemo("Labo"));
  EXPECT_TRUE(ModifierTexteMemoCourant("TP"));
  EXPECT_TRUE(SupprimerMemoCourant());
  // The server alone creates and deletes in this mode, so the table still holds the one memo
  // inserted above.
  EXPECT_EQ(XiNombre(TableMemos), 1);
  // A memo text fills 256 bytes, the length byte included, whatever the length of the text.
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
  // A link between resource 560 and course 102. Weeks are bits, week n being bit n, so 06 stands
  // for weeks 1 and 2.
  ASSERT_TRUE(InsererStocke(kEmplacementRelationsCours, Octets("30 02 00 00 66 00 00 00 06"), 16));
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisTexte("[1..3]");
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1..52]"));
  // Id 16 is that of the link inserted above, so adding a resource makes that link current
  // although it belongs to another course.
  reponse = Octets("10 00 00 00");
  EXPECT_TRUE(AjouterRessourceAuCours(2, 1, semaines)) << "positioned on the id answered";
  EXPECT_TRUE(ModifierPresenceRessource(semaines));
  reponse.clear();
  EXPECT_TRUE(DupliquerRessourcesCours(1, 2, semaines, true));
  // False does not mean that nothing was sent: this deletion and the next one both appear among
  // the requests expected below, with the flag as their payload.
  EXPECT_FALSE(SupprimerRelation(true));
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  EXPECT_FALSE(SupprimerRessourcesCoursCourant(false));
  EXPECT_TRUE(RetirerRessourceDuCours(1, 1, semaines));
  EXPECT_TRUE(EnvoyerDefautsRelationsCours());
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  // Set so that compaction applies to the course, a whole one in this case; the request itself
  // carries only the id 102.
  TableCours->Genre = kGenreCoursEntier;
  XiModifier(TableCours);
  // Answers 204 to a request about course 102, so that the current course can be seen to follow
  // the answer.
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

  // Weeks [1..3] set the bits 1, 2 and 3, which makes 2 + 4 + 8 = 14, or 0E. A set of weeks takes
  // 7 bytes.
  const std::string w = "0E 00 00 00 00 00 00";
  // Single links and courses are named in the parameter, while commands about several records put
  // their ids in the payload and leave the parameter at 0. The last weeks of the 0x801A0500
  // payload are those of the period, [1..52]: bits 1 to 52, from FE up to 1F.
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
  VerifierRequetes(attendu);
}

}  // namespace velcor::test

namespace velcor::test {

// Course creation, protection, headcount and state commands as the peer reads them.
TEST_F(MatieresPair, CourseCommandsAsThePeerReadsThem) {
  InsererMatiereMA();
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102));
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 204));
  const TypeDomaineHebdomadaire d = TMethodesDomaine::DepuisTexte("[1..3]");
  EXPECT_FALSE(CreerCours(1, 0, 3, d, d, false)) << "duration 0: nothing sent";
  // The id 204 belongs to a course already in the table, so the command can make it current
  // without any creation taking place here.
  reponse = Octets("CC 00 00 00");
  EXPECT_TRUE(CreerCours(1, 2, 3, d, d, false));
  EXPECT_EQ(XiNumeroCourant(TableCours), 2u) << "the course of the id answered";
  reponse.clear();
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  EXPECT_TRUE(ModifierProtectionCoursCourant(1, "ABC"));
  EXPECT_TRUE(ModifierEffectifCoursCourant(25));
  EXPECT_EQ(TableCours->Effectif, 0) << "nothing changed here";
  // The order of this list is the order of the requests expected below, from 0x80190282 to
  // 0x8019028A.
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
  // The set held only record 2 after the answer. Adding record 1 gives the payload 102 then 204,
  // so a set goes out by rising record number and not in the order of adding.
  EnsembleAjouter(1, s);
  reponse = Octets("02 00 00 00 66 00 00 00 CC 00 00 00");
  EXPECT_TRUE(ModifierEffectifSelectionCours(s, 30));
  EXPECT_EQ(s.Nombre, 2);
  EnsembleLiberer(s);

  const std::string deuxCours = Octets("02 00 00 00 66 00 00 00 CC 00 00 00");
  // The creation carries the subject id 228, the duration 2, 3 weeks, the two week sets and the
  // flag. The refused creation with duration 0 leaves no entry. For a selection, the headcount
  // comes before the ids.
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
  VerifierRequetes(attendu);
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
  // The two numbers are 204 and 306. No record has to exist for them, since the caller gets them
  // back unchanged.
  reponse = Octets("CC 00 00 00 32 01 00 00");
  uint32_t produits[2] = {};
  // Week 30 lies outside the domain [1..10] and is dropped before sending. Weeks 1 to 4 remain: 2
  // + 4 + 8 + 16 = 30, or 1E, with the count 4.
  EXPECT_TRUE(FractionnerCoursSurSemaines(TMethodesDomaine::DepuisTexte("[1..4,30]"), 4, produits));
  EXPECT_EQ(produits[0], 204u);
  EXPECT_EQ(produits[1], 306u);
  EXPECT_EQ(TableCours->Genre, kGenreCoursSimple) << "nothing changed here";
  // Taking all ten weeks would leave nothing to split off, so the call is refused here and the
  // peer sees one request only.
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
  InsererReferences();
  ASSERT_TRUE(InsererStocke(kEmplacementRegroupements, "\x02G1", 9));
  // Two courses are needed, so that an answer naming the second can be told apart from the course
  // the command was given.
  for (int32_t ident : {102, 204}) {
    ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), ident));
    TableCours->Genre = kGenreCoursSimple;
    TableCours->Etat = kEtatAPlacer;
    TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..3]");
    ASSERT_TRUE(XiModifier(TableCours));
  }
  // The subject setters take the subject from the current record of this table and not from an
  // argument naming it, so it has to be placed first.
  ASSERT_TRUE(XiAllerA(TableMatieres, 1));
  // The setters receive record numbers, but ids travel; the site must therefore resolve to an id
  // other than 0.
  const int32_t idSite = IdentReference(kEmplacementSites, 1);
  ASSERT_NE(idSite, 0);

  reponse = Octets("CC 00 00 00");
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  const uint32_t typologieAvant = TableCours->Typologie;
  EXPECT_TRUE(ModifierPonderationCoursCourant(1));
  EXPECT_EQ(XiNumeroCourant(TableCours), 2u) << "the course answered is made current";
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  // The previous answer moved the position to course 204. Answering 102 from now on keeps the
  // first course current through the calls that follow.
  reponse = Octets("66 00 00 00");
  EXPECT_TRUE(ModifierPonderationT2CoursCourant(1));
  // The elements of a braced list are evaluated from left to right, so the requests leave in the
  // order written and can be checked by position.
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
  // Two numbers come before the id: the count that the function returns, then the length of the
  // selection. They are both 1 here.
  reponse = Octets("01 00 00 00 01 00 00 00 CC 00 00 00");
  EXPECT_EQ(ModifierPonderationSelectionCours(s, 1), 1) << "the count answered";
  ASSERT_EQ(s.Nombre, 1);
  EXPECT_EQ(s.Valeurs[0], 2u);
  EnsembleAjouter(1, s);
  reponse = Octets("02 00 00 00 66 00 00 00 CC 00 00 00");
  EXPECT_TRUE(ModifierRegroupementSelectionCours(s, 1));
  EXPECT_EQ(s.Nombre, 2);
  // Generating groupings expects the result byte alone, so the selection of the previous answer is
  // cleared.
  reponse.clear();
  EXPECT_TRUE(GenererRegroupementsCours(s));
  EnsembleLiberer(s);
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, std::string(560, '\0'), 560));
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  const TypeDomaineHebdomadaire deux = TMethodesDomaine::DepuisTexte("[1..2]");
  EXPECT_TRUE(AjouterRessourceCoursCourant(1, deux, 1, 0));
  EXPECT_TRUE(RetirerRessourceCoursCourant(1, deux, 0, 1, 2));
  // Record 9 does not exist, so no id can be found to send, and the list below ends with the
  // removal.
  EXPECT_FALSE(AjouterRessourceCoursCourant(9, deux, 1, 0)) << "no such resource: not sent";

  // The domain of the courses is [1..3], yet weeks 1 to 52 are sent: the setters send the weeks
  // considered and not those of the course.
  const std::string w = " FE FF FF FF FF FF 1F";
  std::string memo = Octets("04 4C 61 62 6F");
  memo.resize(256, '\0');
  memo += Octets(w);
  const std::string deuxCours = Octets("02 00 00 00 66 00 00 00 CC 00 00 00");
  // The duration payload holds 3, then its two flags as 01 and 00, then the weeks. For a grouping
  // given to a selection, the grouping id 9 is the parameter and the payload is the selection
  // alone.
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
  VerifierRequetes(attendu);
}

}  // namespace velcor::test

namespace velcor::test {

// The selection variants of the field setters, the course defaults request and the
// replacement of a resource as the peer reads them: the single-course bytes, then the selection
// (and, for the replacement, the resources put in after it).
TEST_F(MatieresPair, SelectionCommandsAsThePeerReadsThem) {
  InsererReferences();
  for (int32_t ident : {102, 204}) ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), ident));
  std::string prof(560, '\0'), salle(560, '\0');
  prof.replace(81, 2, "\x01P");
  salle.replace(81, 2, "\x01S");
  // The teacher keeps order 0 and kind 0. The room needs another order, because the resource table
  // refuses two equal ones.
  salle[176] = 1;
  salle[180] = 5;
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, prof, 560));
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, salle, 1120));
  ASSERT_TRUE(XiAllerA(TableMatieres, 1));
  // A global that limits the weeks sent by the setters; this is why the payloads below carry 0E
  // and not the full set. It is put back at the end of the test so that later tests find all weeks
  // again.
  SemainesConsiderees = TMethodesDomaine::DepuisTexte("[1..3]");
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  // Each answer reduces the set to one course, so both courses are chosen again before every
  // command.
  auto deuxCoursChoisis = [&] {
    EnsembleVider(s);
    EnsembleAjouter(1, s);
    EnsembleAjouter(2, s);
  };
  // Answers: a count then a selection, or a selection alone (0x80190210, 0x80190502).
  const std::string compteEtUn = Octets("01 00 00 00 01 00 00 00 CC 00 00 00");
  const std::string un = Octets("01 00 00 00 CC 00 00 00");
  // One command with the answer it needs. The setters that give a truth value are turned into 1 or
  // 0, so that a single comparison serves all of them.
  struct Envoi {
    const char* nom;
    std::function<int32_t()> setter;
    std::string reponse;
  };
  const std::vector<Envoi> envois = {
      {"second weighting", [&] { return ModifierPonderationT2SelectionCours(s, 1); }, compteEtUn},
      {"typology", [&] { return ModifierTypologieSelectionCours(s, 1); }, compteEtUn},
      {"memo", [&] { return ModifierMemoSelectionCours(s, "TP"); }, compteEtUn},
      {"subject", [&] { return ModifierMatiereSelectionCours(s) ? 1 : 0; }, un},
      {"duration", [&] { return ModifierDureeSelectionCours(s, 3, false, true); }, compteEtUn},
      {"site", [&] { return ModifierSiteSelectionCours(s, 1); }, compteEtUn},
      {"replacement",
       [&] {
         // The resources put in: record 2, whose id 1120 is 460 in hexadecimal and closes the
         // replacement payload, after the courses.
         EnsembleCardinaux entrants;
         EnsembleInitialiser(entrants);
         EnsembleAjouter(2, entrants);
         const bool ok =
             RemplacerRessourceCours(1, entrants, s, 1, 1, 0, kDomaineComplet, 0);
         EnsembleLiberer(entrants);
         return ok ? 1 : 0;
       },
       un},
  };
  for (const Envoi& e : envois) {
    deuxCoursChoisis();
    reponse = e.reponse;
    EXPECT_EQ(e.setter(), 1) << e.nom;
    // Two courses go in and one comes back, which shows that the set is taken from the answer.
    ASSERT_EQ(s.Nombre, 1) << e.nom;
    EXPECT_EQ(s.Valeurs[0], 2u) << e.nom << ": the reply's selection";
  }
  EnsembleLiberer(s);
  reponse.clear();
  EXPECT_TRUE(EnvoyerDefautsCours());
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  EXPECT_EQ(TableCours->Typologie, 0u) << "nothing changed here";
  EXPECT_EQ(TableCours->Duree, 0u);

  const std::string w = " 0E 00 00 00 00 00 00";
  const std::string deuxCours = Octets("02 00 00 00 66 00 00 00 CC 00 00 00");
  std::string memo = Octets("02 54 50");
  memo.resize(256, '\0');
  memo += Octets(w);
  // The replacement sends all weeks because it is passed the full domain as an argument; the other
  // selection commands send the weeks considered, [1..3].
  const std::vector<std::tuple<uint32_t, int32_t, std::string>> attendu = {
      {0x80190204, 0, Octets("24 00 00 00" + w + " 00") + deuxCours},
      {0x80190206, 0, Octets("1C 00 00 00" + w + " 00") + deuxCours},
      {0x8019020C, 0, memo + deuxCours},
      {0x80190210, 0, Octets("E4 00 00 00" + w + " 00") + deuxCours},
      {0x80190212, 0, Octets("03 00 00 00 00 01" + w + " 00 00 00") + deuxCours},
      {0x8019021E, 0, Octets("28 00 00 00" + w + " 00") + deuxCours},
      {0x80190502, 0,
       Octets("30 02 00 00 00 FE FF FF FF FF FF 1F 00 00 00 00 01 00 00 00 01 00 00 00") + deuxCours +
           Octets("01 00 00 00 60 04 00 00")},
      {0x80190000, 0, ""},
  };
  VerifierRequetes(attendu);
  SemainesConsiderees = kDomaineComplet;
}

}  // namespace velcor::test

namespace velcor::test {

namespace routes {

// The notified records of the tables compared, in the order of their first notification.
std::vector<std::pair<int32_t, int32_t>> notifies;
bool insertionNotifiee = false;
// The handlers in place before the comparison, indexed by table number, so they can be called and
// later put back.
NotificationModificationTable originales[kMaximumTablesPersistantes + 1] = {};
void Noter(uint8_t operation, int32_t table, int32_t ident) {
  // The former handler still runs first, so the command behaves as it would without this recorder.
  if (originales[table] != nullptr) originales[table](operation, table, ident);
  if (operation == kOperationInsertion) insertionNotifiee = true;
  const std::pair<int32_t, int32_t> cle{table, ident};
  // A record changed several times is kept once, at the place of its first notification. Its final
  // content is read later, so one order per record is enough.
  if (std::find(notifies.begin(), notifies.end(), cle) == notifies.end()) notifies.push_back(cle);
}

// Both snapshots and the recording cover these tables, which hold the courses, their links,
// fractions and groupings.
constexpr int32_t kEmplacementsCompares[] = {kEmplacementCours, kEmplacementRelationsCours, kEmplacementFractions,
                                             kEmplacementRegroupements};

// Every record of the tables compared, in its stored form after its id, sorted.
std::vector<std::string> Tables() {
  std::vector<std::string> v;
  for (int32_t emplacement : kEmplacementsCompares) {
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
    void* table = *d->VariableTable;
    for (bool b = XiPremier(table, 0); b; b = XiSuivant(table, 0)) {
      int32_t ident = 0;
      std::memcpy(&ident, table, 4);
      // The stored form goes to a buffer shared by all records of the table, so it is copied into
      // a string before the next record overwrites it.
      d->MemoireVersStocke(table, d->TamponStocke, ident, 1);
      v.push_back(std::to_string(emplacement) + ":" + std::to_string(ident) + ":" +
                  std::string(static_cast<const char*>(static_cast<void*>(d->TamponStocke)),
                              static_cast<size_t>(d->TailleStockee)));
    }
  }
  // Sorting removes the record order, which may differ between the two roads although the contents
  // agree.
  std::sort(v.begin(), v.end());
  return v;
}

std::string Semaines(const char* texte) {
  const TypeDomaineHebdomadaire d = TMethodesDomaine::DepuisTexte(texte);
  return std::string(reinterpret_cast<const char*>(d.Octets), kTailleDomaine);
}

}  // namespace routes

// A command applied here in exclusive use and the same command sent to the server, whose record
// changes come back as the orders it broadcasts, leave the same tables: every record the local
// apply changes is notified (so the server's orders can carry it), and the orders rebuild the
// fraction links, indexes and groupings as the local apply leaves them.
TEST_F(MatieresPair, LocalAndServerRoadsGiveTheSameTables) {
  // User and time are fixed, because a command may write them into a record and the two runs would
  // then differ for reasons unrelated to the road taken.
  EnvironnementCours.CodeUtilisateur = [] { return std::string("ABC"); };
  EnvironnementCours.Maintenant = [] { return TDateTime(46000.5); };
  // Hands each order broadcast by the peer to the tables, the only way in which the second run can
  // change them.
  canal.TraiterOrdreModif = [](TKvClient*, const uint8_t* ordre, int32_t taille) {
    RecevoirOrdreModification(ordre, taille);
  };
  // A whole course (id 102) with fractions on weeks 1-2 (204) and 5-6 (306) at two places, all in
  // grouping G1, and a simple course (408); the teacher (560) in each.
  auto base = [] {
    // Frees and rebuilds every table, so both runs of each case start from the same records with
    // the same ids.
    LibererToutesLesTables();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    MarquerBaseRecue();
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, liens::Ressource(0, "PROF", 1), 560));
    ASSERT_TRUE(InsererStocke(kEmplacementPonderations, Octets("64 00 00 00"), 36));
    ASSERT_TRUE(InsererStocke(kEmplacementRegroupements, "\x02G1", 9));
    struct Def {
      int32_t ident;
      uint8_t genre;
      const char* semaines;
      uint32_t place;
    };
    for (const Def& c : {Def{102, kGenreCoursEntier, "[1..2,5..6]", 12}, Def{204, kGenreFraction, "[1..2]", 12},
                         Def{306, kGenreFraction, "[5..6]", 14}, Def{408, kGenreCoursSimple, "[1..4]", 3}}) {
      ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), c.ident));
      TableCours->Genre = c.genre;
      TableCours->Etat = kEtatPlace;
      TableCours->SemainesPlacees = TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte(c.semaines);
      // Counted from the domain so that the two agree: "[1..2,5..6]" gives 4.
      TableCours->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(TableCours->DomaineSemaines));
      TableCours->Place = c.place;
      TableCours->Duree = 2;
      TableCours->Regroupement = c.genre == kGenreCoursSimple ? 0 : 1;
      ASSERT_TRUE(XiModifier(TableCours));
      std::string lien = Octets("30 02 00 00");
      lien.append(reinterpret_cast<const char*>(&c.ident), 4);
      lien += routes::Semaines(c.semaines) + std::string(1, '\0');
      // Link ids follow the course ids: 102 gives 16, 204 gives 32 and 408 gives 64.
      ASSERT_TRUE(InsererStocke(kEmplacementRelationsCours, lien, c.ident / 102 * 16));
    }
    // The whole course 102 is tied to 204 and then to 306, which is 132 in hexadecimal.
    ASSERT_TRUE(InsererStocke(kEmplacementFractions, Octets("66 00 00 00 CC 00 00 00"), 8));
    ASSERT_TRUE(InsererStocke(kEmplacementFractions, Octets("66 00 00 00 32 01 00 00"), 16));
  };
  struct Cas {
    // The course is named by its id and looked up again in each run, as the tables are rebuilt in
    // between.
    const char* nom;
    int32_t cours;
    std::function<bool()> commande;
    std::string reponse;
  };
  const std::vector<Cas> cas = {
      {"lock a whole course", 102, [] { return VerrouillerCoursCourant(); }, ""},
      {"unlock a fraction", 204, [] { return DeverrouillerCoursCourant(); }, ""},
      {"headcount of a whole course", 102, [] { return ModifierEffectifCoursCourant(30); }, ""},
      {"protection of a whole course", 102, [] { return ModifierProtectionCoursCourant(1, ""); }, ""},
      {"weighting of a whole course", 102, [] { return ModifierPonderationCoursCourant(1); }, Octets("66 00 00 00")},
      {"grouping left empty", 204, [] { return ModifierRegroupementCoursCourant(0); }, ""},
      {"teacher out of a course", 408,
       [] { return RetirerRessourceCoursCourant(1, kDomaineComplet, 0, 0, 0); }, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Here, in exclusive use.
    base();
    // The base holds placed courses only, and unlocking needs a locked one. The change is made
    // before the snapshot, so it does not count as an effect of the command, and it is repeated in
    // the second run.
    if (c.nom == std::string("unlock a fraction")) {
      ASSERT_TRUE(PositionnerCours(204));
      TableCours->Etat = kEtatVerrouille;
      ASSERT_TRUE(XiModifier(TableCours));
    }
    const std::vector<std::string> avant = routes::Tables();
    Liaison.EstHorsModeExclusif = [] { return 0; };
    routes::notifies.clear();
    routes::insertionNotifiee = false;
    for (int32_t emplacement : routes::kEmplacementsCompares) {
      DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
      routes::originales[NumerosTables[emplacement]] = d->Notification2;
      // Installed after the base is filled, so the insertions that build it are not recorded.
      d->Notification2 = routes::Noter;
    }
    ASSERT_TRUE(PositionnerCours(c.cours));
    ASSERT_TRUE(c.commande());
    // Put back before the second run, so that the orders received there do not add to the list
    // being replayed.
    for (int32_t emplacement : routes::kEmplacementsCompares)
      DescripteurTable(NumerosTables[emplacement])->Notification2 = routes::originales[NumerosTables[emplacement]];
    // The orders built below are modifications or deletions; a new record would need an order of
    // another kind.
    ASSERT_FALSE(routes::insertionNotifiee) << "this comparison works on existing records";
    const std::vector<std::string> ici = routes::Tables();
    // Without this check a command that does nothing on either road would pass the comparison.
    EXPECT_NE(ici, avant) << "the command changed something";
    // The server's orders: each record notified as it stands now, or its deletion.
    std::vector<std::string> ordres;
    for (const auto& [table, ident] : routes::notifies) {
      // An order is one byte for the operation, four for the table and four for the id, 9 in all,
      // followed by the stored record when it is a modification.
      std::string ordre(9, '\0');
      std::memcpy(&ordre[1], &table, 4);
      std::memcpy(&ordre[5], &ident, 4);
      DescripteurTablePersistante* d = DescripteurTable(table);
      // A record that can no longer be found was deleted by the command, and its order stops after
      // the id.
      if (PositionnerTablePersistante(table, ident)) {
        ordre[0] = static_cast<char>(kOperationModification);
        d->MemoireVersStocke(*d->VariableTable, d->TamponStocke, ident, 1);
        ordre.append(static_cast<const char*>(static_cast<void*>(d->TamponStocke)), static_cast<size_t>(d->TailleStockee));
      } else {
        ordre[0] = static_cast<char>(kOperationSuppression);
      }
      ordres.push_back(ordre);
    }

    // Through the server.
    base();
    Liaison.EstHorsModeExclusif = [] { return 1; };
    pair.Script = [&](pair_essai::Connexion& cx, const pair_essai::MessageRecu& m) {
      if (m.Code != CM_ENVOYER_REQUETE) return false;
      requetes.push_back({static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2)),
                          pair_essai::LireInt32(m.Donnees, 11), m.Donnees.substr(19)});
      // The orders go out ahead of the answer, so the tables can be up to date when the command
      // returns and the comparison follows at once.
      for (const std::string& ordre : ordres) pair.Envoyer(cx, CM_ENVOYER_ORDRE_MODIF, ordre);
      pair.Envoyer(cx, CM_REPONDRE_REQUETE, std::string(1, '\x01') + c.reponse);
      return true;
    };
    if (c.nom == std::string("unlock a fraction")) {
      ASSERT_TRUE(PositionnerCours(204));
      TableCours->Etat = kEtatVerrouille;
      ASSERT_TRUE(XiModifier(TableCours));
    }
    ASSERT_TRUE(PositionnerCours(c.cours));
    ASSERT_TRUE(c.commande());
    // Equality shows two things: every change made locally was notified, and the orders alone are
    // enough to rebuild the same state.
    EXPECT_EQ(routes::Tables(), ici);
  }
  // Drops the fixed user and clock, which are global. The rights are lost with them and have to be
  // given again for the tests that run later.
  EnvironnementCours = {};
  // The connected user holds every right.
  EnvironnementCours.DroitCreerMatieres = [] { return true; };
  EnvironnementCours.DroitSupprimerMatieres = [] { return true; };
  EnvironnementCours.DroitModifierMatieres = [] { return true; };
  EnvironnementCours.DroitModifierCours = [] { return true; };
  EnvironnementCours.DroitSupprimerCours = [] { return true; };
}

}  // namespace velcor::test
