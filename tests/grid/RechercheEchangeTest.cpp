// The search of exchangeable courses: which courses of a resource could swap places with a course, or
// move to a free place, tried on the course table and undone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <cstring>
#include <string>
#include <memory>
#include <tuple>
#include <vector>

#include "BaseGrille.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "grid/RechercheEchange.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "tests/peer/PairServeur.h"

namespace velcor::test {
namespace {

using namespace velcor::reseau;

class Echange : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    ma = Matiere("MA");
    prof = Ressource(kGenreEnseignant, "PROF");
    classe = Ressource(kGenreClasse, "6A");
  }
  uint32_t CoursDuProf(const char* semaines, uint32_t place) {
    const uint32_t c = Cours(ma, semaines, place, 2);
    Lien(c, prof);
    return c;
  }
  // Every course's identifier, state, place and placed weeks, in the table's order.
  std::vector<std::tuple<int32_t, uint8_t, uint32_t, std::string>> Instantane() {
    std::vector<std::tuple<int32_t, uint8_t, uint32_t, std::string>> v;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
      v.emplace_back(TableCours->Identifiant, TableCours->Etat, TableCours->Place,
                     TMethodesDomaine::EnTexte(TableCours->SemainesPlacees));
    return v;
  }
  std::vector<uint32_t> Valeurs(const EnsembleCardinaux& e) {
    return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre);
  }
  void Chercher(uint32_t ressource, uint32_t cours, int32_t place) {
    XiAllerA(TableRessources, ressource);
    ChercherCoursEchangeables(cours, place, trouves, toleres);
  }
  void TearDown() override {
    EnsembleLiberer(trouves);
    EnsembleLiberer(toleres);
    AvecBaseGrille::TearDown();
  }
  uint32_t ma = 0, prof = 0, classe = 0;
  EnsembleCardinaux trouves{}, toleres{};
};

TEST_F(Echange, CoursesThatCouldSwapPlacesWithACourseAndEverythingPutBack) {
  const uint32_t c = CoursDuProf("[1..4]", 0);
  Lien(c, classe);
  const uint32_t libre = CoursDuProf("[1..4]", 12);
  CoursDuProf("[20..30]", 22);  // shares no week with the course
  const uint32_t gene = CoursDuProf("[1..4]", 32);
  const uint32_t tiers = Cours(ma, "[1..4]", 32, 2);  // the class is busy there: the course cannot go
  Lien(tiers, classe);
  const uint32_t tolere = CoursDuProf("[1..4]", 42);
  // The course itself is unwanted at the tolerated candidate's place.
  TypeIndisponibilite i;
  i.Ident = 9000;
  i.Genre = 1;
  i.Proprietaire = c;
  i.Premier = 42;
  i.Dernier = 43;
  i.Semaines = kDomaineComplet;
  *TableIndisponibilitesCours = i;
  ASSERT_TRUE(XiInserer(TableIndisponibilitesCours));
  (void)gene;

  const auto avant = Instantane();
  Chercher(prof, c, 0);
  EXPECT_EQ(Valeurs(trouves), (std::vector<uint32_t>{libre, tolere}));
  EXPECT_EQ(Valeurs(toleres), (std::vector<uint32_t>{tolere}));
  EXPECT_EQ(Instantane(), avant) << "every course has its place, state and weeks back";
  EXPECT_EQ(CoursExamineEchange, 0u);
}

TEST_F(Echange, CoursesThatCouldMoveToAFreePlace) {
  const uint32_t mobile = CoursDuProf("[1..4]", 0);
  const uint32_t bloque = CoursDuProf("[1..4]", 12);
  // The class of the second course is busy at the free place.
  Lien(bloque, classe);
  const uint32_t occupant = Cours(ma, "[1..4]", 30, 2);
  Lien(occupant, classe);
  // A course of the class's, not of the teacher's: not a candidate when the teacher is searched.
  Cours(ma, "[1..4]", 40, 2);

  const auto avant = Instantane();
  Chercher(prof, 0, 30);
  EXPECT_EQ(Valeurs(trouves), (std::vector<uint32_t>{mobile}));
  EXPECT_EQ(Valeurs(toleres), (std::vector<uint32_t>{}));
  EXPECT_EQ(Instantane(), avant);
}

// On a timetable grid: an Alt-click on the course selected alone adds what could swap with it to the
// selection; a double click on a free cell makes the selection what could move there.
TEST_F(Echange, AnAltClickOrADoubleClickSelectsTheCandidates) {
  InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
  const uint32_t c = CoursDuProf("[1..4]", 0);
  const uint32_t libre = CoursDuProf("[1..4]", 12);
  Lien(libre, classe);
  const uint32_t occupant = Cours(ma, "[1..4]", 30, 2);  // the class is busy on Thursday morning
  Lien(occupant, classe);
  auto grille = std::make_unique<TGrilleZoom>();
  grille->resize(760, 420);
  grille->SetGenreRangees(kGenreRangeeEnseignant);
  grille->SetRessource(prof);
  grille->show();
  InscrireGrilleAffichee(grille.get());
  QApplication::processEvents();
  TBloc* bloc = grille->Rangee(0)->Blocs()[0].get();
  grille->SelectionnerCours(bloc, c, false, {});
  grille->SelectionnerCours(bloc, c, false, Qt::AltModifier);
  EXPECT_EQ(Valeurs(DescriptionSelection->Cours), (std::vector<uint32_t>{c, libre}));
  EXPECT_FALSE(RechercheEchangeEnCours);
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(grille->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/grille_echange.png")));

  // Thursday's first slot: only the course without the class may move there.
  const QPoint cellule(3 * grille->ColWidth() + grille->ColWidth() / 2, grille->RowHeight() / 2);
  QMouseEvent double_(QEvent::MouseButtonDblClick, cellule, grille->Surface()->mapToGlobal(cellule), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grille->Surface(), &double_);
  EXPECT_EQ(Valeurs(DescriptionSelection->Cours), (std::vector<uint32_t>{c}));
  DesinscrireGrilleAffichee(grille.get());
}


// On a shared base, with the working weeks a part of the courses' weeks: the search tries every
// exchange in memory, splits nothing, sends nothing to the server, and every course record and link
// is byte for byte what it was.
class EchangePair : public Echange {
 protected:
  void SetUp() override {
    Echange::SetUp();
    liaison_ = Liaison;
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    ASSERT_TRUE(pair_essai::PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = EnvoyerCommandeServeur;
    Liaison.MarquerBaseModifiee = [this] { ++modifiee; };
    pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if (m.Code != CM_ENVOYER_REQUETE) return false;
      commandes.push_back(static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2)));
      pair.Envoyer(c, CM_REPONDRE_REQUETE, std::string(1, '\x01') + std::string(16, '\0'));
      return true;
    };
    consideres_ = SemainesConsiderees;
  }
  void TearDown() override {
    SemainesConsiderees = consideres_;
    FixerCanalDonnees(nullptr);
    Liaison = liaison_;
    Echange::TearDown();
  }
  // Every record of the course table and of the links, whole.
  static std::vector<std::string> Enregistrements() {
    std::vector<std::string> v;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
      v.emplace_back(reinterpret_cast<const char*>(TableCours), sizeof(TypeCours));
    for (bool b = XiPremier(TableRelationsCours, 0); b; b = XiSuivant(TableRelationsCours, 0))
      v.emplace_back(reinterpret_cast<const char*>(TableRelationsCours), sizeof(TypeRelationCours));
    return v;
  }
  pair_essai::PairServeur pair;
  TKvClient canal;
  std::vector<uint32_t> commandes;
  int modifiee = 0;
  LiaisonServeur liaison_;
  TypeDomaineHebdomadaire consideres_{};
};

TEST_F(EchangePair, ASearchOnASharedBaseSendsNothingAndLeavesEveryRecordAsItWas) {
  SemainesConsiderees = S("[1..2]");
  const uint32_t c = CoursDuProf("[1..4]", 0);
  Lien(c, classe);
  const uint32_t libre = CoursDuProf("[1..4]", 12);
  const uint32_t tiers = Cours(ma, "[1..4]", 32, 2);
  Lien(tiers, classe);
  CoursDuProf("[1..4]", 32);
  const auto avant = Enregistrements();
  const int32_t nombreCours = XiNombre(TableCours);

  Chercher(prof, c, 0);
  EXPECT_EQ(Valeurs(trouves), (std::vector<uint32_t>{libre}));
  EXPECT_EQ(XiNombre(TableCours), nombreCours) << "no course was split";
  const auto apres = Enregistrements();
  ASSERT_EQ(apres.size(), avant.size());
  for (size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(apres[i], avant[i]) << "record " << i;
  // A free place too.
  Chercher(prof, 0, 42);
  EXPECT_EQ(Enregistrements(), avant);
  QApplication::processEvents();
  EXPECT_TRUE(commandes.empty()) << "the peer received " << commandes.size() << " commands";
  EXPECT_EQ(modifiee, 0);
  // The link to the server is back once the search is over.
  EXPECT_EQ(EstHorsModeExclusif(), 1);
}

}  // namespace
}  // namespace velcor::test
