// The timetable print of the older path from its settings: the grids-per-page table, pen widths,
// margins in dots, the grid cut into slots, and the runs on a small base printed on the fake
// printer and read back by pdfinfo and pdftotext: periods placed two to a page, page breaks per
// resource, the cutting of the print weeks, an empty week set, the useful range, an interrupted
// run that still ends its document, and a reversed hour range refused.
#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <memory>
#include <regex>
#include <tuple>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ModulesCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/ExtractionRessources.h"
#include "data/base/FormatParametresImpression.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/engine/PatieImp.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/GrilleImpression.h"
#include "reports/legacy/ImpressionEmplois.h"
#include "reports/legacy/MiseEnPageEmploi.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/ParametresImpressionGrilles.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "tests/data/DroitsTousAccordes.h"
#include "tests/support/Demarrage.h"
#include "tests/support/MotsPdf.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::rapports::ancien {
namespace {

namespace f = format_impression;
namespace g = format_impression::grilles;

TypeDomaineHebdomadaire Semaines(std::initializer_list<std::pair<int, int>> runs) {
  TypeDomaineHebdomadaire s{};
  for (const auto& [de, a] : runs) s.Inclure(de, a);
  return s;
}

void Octet(int32_t champ, int32_t slot, uint8_t v) { ParametresImpressionGrilles[g::Octets(champ) + slot] = v; }
void Entier(int32_t champ, int32_t slot, int32_t v) {
  std::memcpy(ParametresImpressionGrilles + g::Entiers(champ) + 4 * slot, &v, 4);
}

int PagesPdf(const std::string& pdf) {
  const std::string info = velcor::test::SortieCommande("pdfinfo '" + pdf + "'");
  std::smatch m;
  return std::regex_search(info, m, std::regex("Pages:\\s+([0-9]+)")) ? std::stoi(m[1]) : -1;
}

// The print state a run changes, put back when a test ends (the other tests of the program set
// only what they read).
template <typename... T>
class GardeEtat {
 public:
  explicit GardeEtat(T&... valeurs) : references_(valeurs...), copies_(valeurs...) {}
  ~GardeEtat() { references_ = copies_; }

 private:
  std::tuple<T&...> references_;
  std::tuple<T...> copies_;
};

auto GarderEtatImpression() {
  return std::make_unique<GardeEtat<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                    int32_t, int32_t, int32_t, int32_t, bool, bool, bool, bool, bool, bool, bool, uint8_t, bool,
                                    bool, bool, bool, bool, bool, bool, bool, int32_t, int32_t, int32_t, int32_t, int32_t,
                                    uint8_t, bool, uint8_t, int32_t, int32_t, int32_t>>(
      MargeGauche, MargeHaut, MargeDroite, MargeBas, PremierJourImprime, DernierJourImprime, PremierCreneau, DernierCreneau,
      HauteurPolice, HauteurPoliceMin, HauteurPoliceReduite, HauteurPoliceLegende, HauteurPoliceBloc, HauteurPoliceTitre,
      AvecDateHeure, AvecNumeroPage, FondUni, FondCouleurCours, CouleurDeLaMatiere, CouleurDuSite, HorairesDansCours,
      ModeTitre, UneGrilleParSemaine, UneLigneParSemaine, AvecDatesSemaines, AvecNumerosSemaines, BandeauCalendrier,
      RegrouperParties, AjustementRapide, GrilleHorairesEnFond, GrillesEnLargeurPage, GrillesEnHauteurPage, ChoixNFoisM,
      ZoomApercu, LargeurUtile, OrientationGrille, JoursCompactes, FamilleImpression, LargeurMinBloc, ChoixRessourcesImpression,
      JoursVides);
}

int Occurrences(const std::vector<velcor::test::Mot>& mots, const std::string& texte) {
  return static_cast<int>(std::count_if(mots.begin(), mots.end(), [&](const auto& m) { return m.texte == texte; }));
}

// Teachers "P01" Dupont and "P02" Martin, subject "MAT" Maths; five working days of 20 slots (two
// per hour from 8:00); the timetable settings at their defaults; texts are their keys.
class ImpressionEmploisAncien : public ::testing::Test {
 protected:
  void SetUp() override {
    garde_ = GarderEtatImpression();
    std::copy(std::begin(JoursAffiches), std::end(JoursAffiches), joursAffiches_.begin());
    demarrage_.emplace(DemarrageCours());
    controls::FixerTraduction([](const char* cle) { return std::string(cle); });
    Liaison = {};
    velcor::test::AccorderDroitsDonnees();
    velcor::test::CoursSansObstacle();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ParametresDeLaBase().SetPremiereDate(45901);
    Geometrie.JoursParSemaine = 5;
    Geometrie.CreneauxParJour = 20;
    Geometrie.CreneauxParHeure = 2;
    Geometrie.HeuresParJour = 10;
    Geometrie.PlacesParSemaine = 100;
    ASSERT_TRUE(CreerRessourcesParDefaut());
    ASSERT_TRUE(CreerRessource(kGenreEnseignant, "P01", "Dupont", "", 0, true));
    p01_ = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerRessource(kGenreEnseignant, "P02", "Martin", "", 0, true));
    p02_ = XiNumeroCourant(TableRessources);
    *TableMatieres = TypeMatiere{};
    TableMatieres->Identifiant = 100;
    EcrireChaineCourte(TableMatieres->Code, kLongueurCodeMatiere, "MAT");
    EcrireChaineCourte(TableMatieres->Libelle, kLongueurLibelleMatiere, "Maths");
    TableMatieres->Visible = TableMatieres->DansExtraction = 1;
    ASSERT_TRUE(XiInserer(TableMatieres));
    matiere_ = XiNumeroCourant(TableMatieres);
    ParametresImpressionGrillesParDefaut();
    InitialiserEtatImpression();
    OrzPrinter().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    OrzPrinter().SelectionnerImprimanteDefaut(1);
    OrzCanvasDestination().SetSurImprimante(true);
    IndiceParametresImpression = 0;
    GenreRessourceImpression = kGenreEnseignant;
    ElevesAffiches = AffichagePlanning = false;
    // Every teacher of the kind is printed.
    ChoixRessourcesImpression = 2;
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int, int, int, bool) {
      messages_.push_back(texte);
      return controls::mrOk;
    };
    ProcAttendreImpression = [](const std::string&, const std::function<void()>& routine, bool, bool) { routine(); };
  }
  void TearDown() override {
    ProcAttendreImpression = nullptr;
    controls::OrzMessageDlgProc = nullptr;
    OrzCanvasDestination().SetSurImprimante(false);
    OrzPrinter().RemplacerPilote(platform::PiloteDuProcessus());
    controls::FixerTraduction(nullptr);
    LibererToutesLesTables();
    demarrage_.reset();
    garde_.reset();
    // The days the useful range left out, which the older grid's frame reads too.
    std::copy(joursAffiches_.begin(), joursAffiches_.end(), std::begin(JoursAffiches));
  }
  // A placed course of the subject at the place for the teacher over its weeks.
  void Cours(uint32_t enseignant, int place, int duree, const TypeDomaineHebdomadaire& semaines) {
    TypeCours c;
    ValeursParDefautCours(c);
    c.Identifiant = 102 * ++cours_;
    c.Etat = kEtatPlace;
    c.Place = static_cast<uint32_t>(place);
    c.Duree = static_cast<uint32_t>(duree);
    c.SemainesPlacees = c.DomaineSemaines = semaines;
    c.Matiere = matiere_;
    *TableCours = c;
    ASSERT_TRUE(XiInserer(TableCours));
    const uint32_t numero = XiNumeroCourant(TableCours);
    std::memset(static_cast<void*>(TableRelationsCours), 0, sizeof *TableRelationsCours);
    TableRelationsCours->Identifiant = 16 * cours_;
    TableRelationsCours->Cours = numero;
    TableRelationsCours->Ressource = enseignant;
    TableRelationsCours->Genre = kGenreEnseignant;
    TableRelationsCours->Semaines = semaines;
    ASSERT_TRUE(XiInserer(TableRelationsCours));
  }
  // The run of the timetable print entry on the fake printer: its new document, none when nothing
  // started.
  const platform::DocumentFactice* Imprimer() {
    const std::size_t avant = platform::DocumentsFactices().size();
    ImprimerEmploisDuTemps(0);
    EXPECT_FALSE(OrzPrinter().Impression());
    if (platform::DocumentsFactices().size() == avant) return nullptr;
    return &platform::DocumentsFactices().back();
  }
  decltype(GarderEtatImpression()) garde_;
  std::array<uint8_t, 7> joursAffiches_{};
  std::optional<velcor::test::Demarrage> demarrage_;
  QTemporaryDir dossier_;
  uint32_t p01_ = 0, p02_ = 0, matiere_ = 0;
  int cours_ = 0;
  std::vector<std::string> messages_;
};

TEST_F(ImpressionEmploisAncien, GrillesParPageEtPlumes) {
  struct Cas {
    int32_t nombre;
    int32_t largeurPaysage, hauteurPaysage;
  };
  // Landscape across x down; portrait gives down x across.
  const Cas cas[] = {{1, 1, 1},  {2, 2, 1},  {3, 3, 1},  {4, 2, 2},  {5, 3, 2},  {6, 3, 2},  {7, 4, 2},
                     {8, 4, 2},  {9, 3, 3},  {10, 5, 2}, {11, 4, 3}, {12, 4, 3}, {13, 5, 3}, {14, 5, 3},
                     {15, 5, 3}, {16, 4, 4}, {17, 6, 3}, {18, 6, 3}, {19, 5, 4}, {20, 5, 4}, {21, 5, 5},
                     {25, 5, 5}, {26, 6, 6}, {36, 6, 6}, {37, 7, 7}, {40, 7, 7}, {49, 7, 7}};
  for (const bool paysage : {true, false}) {
    OrzPrinter().DefinirOrientation(paysage ? TOrientationImprimante::Paysage : TOrientationImprimante::Portrait);
    for (const Cas& c : cas) {
      DefinirGrillesParPage(c.nombre);
      EXPECT_EQ(GrillesEnLargeurPage, paysage ? c.largeurPaysage : c.hauteurPaysage) << c.nombre;
      EXPECT_EQ(GrillesEnHauteurPage, paysage ? c.hauteurPaysage : c.largeurPaysage) << c.nombre;
    }
    // 0 and 50 keep the previous layout (7 x 7).
    for (int32_t hors : {0, 50, -1}) {
      DefinirGrillesParPage(hors);
      EXPECT_EQ(GrillesEnLargeurPage, 7);
      EXPECT_EQ(GrillesEnHauteurPage, 7);
    }
  }
  OrzPrinter().DefinirOrientation(TOrientationImprimante::Portrait);
  GrillesEnLargeurPage = GrillesEnHauteurPage = 1;
  struct Plume {
    int32_t standard, epaisse, fine;
  };
  for (const Plume& p : std::initializer_list<Plume>{{1, 2, 1}, {16, 2, 1}, {31, 2, 1}, {32, 1, 2}, {64, 2, 4}, {100, 3, 6}}) {
    int32_t e = 0, fi = 0;
    LargeursPlumes(p.standard, e, fi);
    EXPECT_EQ(e, p.epaisse) << p.standard;
    EXPECT_EQ(fi, p.fine) << p.standard;
  }
}

TEST_F(ImpressionEmploisAncien, MargesEnPointsEtGrilleDuJour) {
  // A 10 mm left margin is w x 10 / 280 dots on a landscape page, w x 10 / 195 on a portrait one;
  // a last slot before the first... equal to the first one prints the whole day.
  for (const bool portrait : {false, true}) {
    Octet(34, 0, portrait ? 1 : 0);
    Entier(45, 0, 1);
    Entier(46, 0, 5);
    Entier(47, 0, 6);
    Entier(48, 0, 5);  // end slot 6 = first slot: the whole day from slot 6
    ChargerParametresEmploi();
    const int32_t w = OrzPrinter().PageWidth();
    EXPECT_EQ(MargeGauche, w * 10 / (portrait ? 195 : 280)) << portrait;
    EXPECT_EQ(DernierCreneau, 6);
    CalculerPage();
    EXPECT_EQ(DispositionPage, portrait ? 0 : 2);
    CalculerGrille();
    EXPECT_EQ(DernierCreneau, 6 + 20);
    // Days as columns: five days across the grid block, twenty slots down.
    EXPECT_EQ(GrilleGauche, LargeurBlocGrille / 20);
    EXPECT_EQ(LargeurColonne, (LargeurBlocGrille - GrilleGauche) / 5);
    EXPECT_EQ(GrilleDroite, GrilleGauche + 5 * LargeurColonne);
    EXPECT_EQ(GrilleBas, GrilleHaut + 20 * HauteurLigne);
    EXPECT_LE(GrilleBas, HauteurBlocGrille);
  }
}

TEST_F(ImpressionEmploisAncien, Periodes) {
  // Courses of P01 on weeks 3 to 5 and 9 (Monday 8:00).
  Cours(p01_, 0, 2, Semaines({{3, 5}, {9, 9}}));
  RessourceImprimee = static_cast<int32_t>(p01_);
  GenreImprime = kGenreEnseignant;
  PremierJourImprime = 1;
  DernierJourImprime = 5;
  PremierCreneau = 0;
  DernierCreneau = 20;
  struct Cas {
    TypeDomaineHebdomadaire semaines;
    bool parSemaine;
    std::vector<std::pair<int, int>> periodes;
  };
  const Cas cas[] = {
      {Semaines({{3, 5}, {9, 9}}), false, {{3, 5}, {9, 9}}},
      {Semaines({{3, 5}, {9, 9}}), true, {{3, 3}, {4, 4}, {5, 5}, {9, 9}}},
      // Weeks 6 to 8 hold no course: no period.
      {Semaines({{3, 4}, {6, 8}}), false, {{3, 4}}},
      {TypeDomaineHebdomadaire{}, false, {}},
  };
  for (const Cas& c : cas) {
    UneGrilleParSemaine = c.parSemaine;
    SemainesTravail = c.semaines;
    DecouperPeriodes();
    std::vector<std::pair<int, int>> obtenues;
    for (const TPeriodeImpression& p : TablePeriodes) obtenues.emplace_back(p.Premiere, p.Derniere);
    EXPECT_EQ(obtenues, c.periodes);
    EXPECT_TRUE(SemainesTravail.EstVide());
  }
  // Week lines: one row per week of the range, those out of the set marked.
  UneGrilleParSemaine = false;
  SemainesImpression = Semaines({{3, 5}, {9, 9}});
  DecouperSemainesEnLigne(3, 9);
  std::vector<std::tuple<int, int, bool>> lignes;
  for (const TPeriodeImpression& p : TablePeriodes) lignes.emplace_back(p.Premiere, p.Derniere, p.HorsEnsemble);
  const std::vector<std::tuple<int, int, bool>> attendues = {{3, 3, false}, {4, 4, false}, {5, 5, false}, {6, 6, true},
                                                              {7, 7, true},  {8, 8, true},  {9, 9, false}};
  EXPECT_EQ(lignes, attendues);
}

TEST_F(ImpressionEmploisAncien, PlageUtile) {
  // Tuesday and Thursday from 10:00 to 12:00 (slots 4 to 8): Tuesday to Thursday, Wednesday skipped.
  const TypeDomaineHebdomadaire annee = Semaines({{1, 52}});
  Cours(p01_, 20 + 4, 4, annee);
  Cours(p01_, 60 + 4, 4, annee);
  RessourceImprimee = static_cast<int32_t>(p01_);
  GenreImprime = kGenreEnseignant;
  SemainesImprimees = annee;
  PremierJourImprime = 1;
  DernierJourImprime = 5;
  PremierCreneau = 0;
  DernierCreneau = 20;
  ReduireAPlageUtile();
  EXPECT_EQ(PremierJourImprime, 2);
  EXPECT_EQ(DernierJourImprime, 4);
  EXPECT_EQ(JoursVides, 1);
  EXPECT_EQ(JoursAffiches[2], 0);
  EXPECT_EQ(PremierCreneau, 4);
  EXPECT_EQ(DernierCreneau, 8);
}

TEST_F(ImpressionEmploisAncien, PagesDesRuns) {
  ASSERT_TRUE(velcor::test::OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  ASSERT_TRUE(velcor::test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // Both teachers have three periods (weeks 1-2, 5-6, 9-10), printed two grids a page (2 x 1
  // landscape) with "Nombre maximum autorisé".
  const TypeDomaineHebdomadaire trois = Semaines({{1, 2}, {5, 6}, {9, 10}});
  Cours(p01_, 0, 2, trois);
  Cours(p02_, 22, 2, trois);
  SemainesImpression = trois;
  Octet(26, 0, 1);  // one grid per run of weeks
  Octet(29, 0, 1);
  Entier(38, 0, 2);
  struct Cas {
    const char* nom;
    bool sautParRessource;
    int pages;
    int martinPage2;
  };
  // P01's first two periods share page 1, its third starts page 2; P02's first grid follows it on
  // page 2, or starts page 3 when each resource starts a page.
  const Cas cas[] = {{"à la suite", false, 3, 1}, {"saut par ressource", true, 4, 0}};
  const TypeDomaineHebdomadaire considerees = SemainesConsiderees;
  for (const Cas& c : cas) {
    Octet(30, 0, c.sautParRessource ? 1 : 0);
    const platform::DocumentFactice* document = Imprimer();
    ASSERT_NE(document, nullptr) << c.nom;
    EXPECT_EQ(PagesPdf(document->Pdf), c.pages) << c.nom;
    std::filesystem::create_directories(VELCOR_BINARY_DIR "/screens");
    std::filesystem::copy_file(document->Pages[0], VELCOR_BINARY_DIR "/screens/emplois-ancien-deux-par-page.png",
                               std::filesystem::copy_options::overwrite_existing);
    const auto page1 = velcor::test::MotsPdf(document->Pdf, 1);
    // Each grid names its teacher twice: its title and its block.
    EXPECT_EQ(Occurrences(page1, "P01"), 4) << c.nom;
    EXPECT_EQ(Occurrences(page1, "P02"), 0) << c.nom;
    const auto page2 = velcor::test::MotsPdf(document->Pdf, 2);
    EXPECT_EQ(Occurrences(page2, "P01"), 2) << c.nom;
    EXPECT_EQ(Occurrences(page2, "P02"), 2 * c.martinPage2) << c.nom;
    // The weeks considered are back.
    EXPECT_EQ(SemainesConsiderees, considerees) << c.nom;
  }
  // Week lines (one grid per week and one line per week): weeks 1 to 10 make one page of ten
  // rows per teacher.
  ParametresGrilles().GrilleParSemaine.Ecrire(0, true);
  ParametresGrilles().OptionGrille65.Ecrire(0, true);
  const platform::DocumentFactice* lignes = Imprimer();
  ASSERT_NE(lignes, nullptr);
  EXPECT_EQ(PagesPdf(lignes->Pdf), 2);
  std::filesystem::copy_file(lignes->Pages[0], VELCOR_BINARY_DIR "/screens/emplois-ancien-lignes-semaines.png",
                             std::filesystem::copy_options::overwrite_existing);
  ParametresGrilles().GrilleParSemaine.Ecrire(0, false);
  ParametresGrilles().OptionGrille65.Ecrire(0, false);
  // Several periods and no week to print: no document at all.
  SemainesImpression = {};
  EXPECT_EQ(Imprimer(), nullptr);
  // One period (the stored default) and no resource chosen: one empty page.
  Octet(26, 0, 0);
  ChoixRessourcesImpression = 0;
  SemainesImpression = Semaines({{1, 2}});
  const platform::DocumentFactice* vide = Imprimer();
  ASSERT_NE(vide, nullptr);
  EXPECT_EQ(PagesPdf(vide->Pdf), 1);
}

TEST_F(ImpressionEmploisAncien, InterruptionEtPlageRenversee) {
  Cours(p01_, 0, 2, Semaines({{1, 10}}));
  Cours(p02_, 0, 2, Semaines({{1, 10}}));
  SemainesImpression = Semaines({{1, 10}});
  // The user confirmed the interruption: nothing is drawn, the document still ends.
  ProcAttendreImpression = [](const std::string& texte, const std::function<void()>& routine, bool, bool) {
    TPatienterImp fiche(nullptr, texte);
    fiche.Interrompu = true;
    PatienterImpCourante = &fiche;
    routine();
    PatienterImpCourante = nullptr;
  };
  const platform::DocumentFactice* document = Imprimer();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->NombrePages, 1);
  EXPECT_TRUE(messages_.empty());
  // A last slot before the first: refused with its message, nothing printed, whatever the day.
  for (const int32_t heures : {10, 24}) {
    Geometrie.HeuresParJour = heures;
    Entier(47, 0, 8);
    Entier(48, 0, 4);
    messages_.clear();
    EXPECT_EQ(Imprimer(), nullptr) << heures;
    EXPECT_EQ(messages_, std::vector<std::string>{"SupPrOrzSaisieParametresIncorrecte"}) << heures;
  }
}

}  // namespace
}  // namespace velcor::rapports::ancien
