// The older path's timetable content on a small base: a day's placements clipped to the printed
// slots (placed states only, working days only), the dialogs' counts, occurrences split by the weeks
// each resource attends and the display rules, block texts fitted, numbered when the block is too
// narrow, and a teacher's week with its legend pages printed on the fake printer and read back.
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

#include "controls/TexteCle.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ModulesCours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/CouloirsImpression.h"
#include "reports/legacy/EcrPrPre.h"
#include "reports/legacy/GrilleImpression.h"
#include "data/base/LibellesHeures.h"
#include "reports/legacy/OccurrencesImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/ParametresImpressionPlannings.h"
#include "reports/legacy/ImpressionEmplois.h"
#include "reports/legacy/PlanningImpression.h"
#include "data/base/FormatParametresImpression.h"
#include "data/tables/Indisponibilites.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "tests/data/DroitsTousAccordes.h"
#include "tests/reports/legacy/PiloteEssai.h"
#include "tests/support/Demarrage.h"
#include "tests/support/MotsPdf.h"
#include "tests/support/OutilsFichiers.h"
#include "tests/reports/legacy/PageAncienneEssai.h"

namespace velcor::rapports::ancien {
namespace {

TypeDomaineHebdomadaire Semaines(int de, int a) {
  TypeDomaineHebdomadaire s{};
  s.Inclure(de, a);
  return s;
}

// Teachers "P01" Dupont and "P02" Martin, room "S12" Labo, subject "MAT" Maths; six working days of
// 20 slots; texts are their keys.
class ContenuAncien : public ::testing::Test {
 protected:
  void SetUp() override {
    demarrage_.emplace(DemarrageCours());
    controls::FixerTraduction([](const char* cle) { return std::string(cle); });
    Liaison = {};
    velcor::test::AccorderDroitsDonnees();
    velcor::test::CoursSansObstacle();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ParametresDeLaBase().SetPremiereDate(45901);  // Monday 1 September 2025
    Geometrie.JoursParSemaine = 6;
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 120;
    ASSERT_TRUE(CreerRessourcesParDefaut());
    ASSERT_TRUE(CreerRessource(kGenreEnseignant, "P01", "Dupont", "", 0, true));
    p01_ = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerRessource(kGenreEnseignant, "P02", "Martin", "", 0, true));
    p02_ = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerRessource(kGenreSalle, "S12", "Labo", "", 0, true));
    salle_ = XiNumeroCourant(TableRessources);
    *TableMatieres = TypeMatiere{};
    TableMatieres->Identifiant = 100;
    EcrireChaineCourte(TableMatieres->Code, kLongueurCodeMatiere, "MAT");
    EcrireChaineCourte(TableMatieres->Libelle, kLongueurLibelleMatiere, "Maths");
    TableMatieres->Visible = TableMatieres->DansExtraction = 1;
    ASSERT_TRUE(XiInserer(TableMatieres));
    matiere_ = XiNumeroCourant(TableMatieres);

    OrzPrinter().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    OrzPrinter().SelectionnerImprimanteDefaut(1);
    OrzPrinter().Canvas().Font = platform::Police{};
    image_.resize(600, 800);
    OrzCanvasDestination().DefinirImage(&image_);
    OrzCanvasDestination().Enregistrement = &appels_;
    RessourceImprimee = static_cast<int32_t>(p01_);
    GenreImprime = kGenreEnseignant;
    EleveImprime = 0;
    SemainesImprimees = Semaines(1, 52);
    PremierJourImprime = 1;
    DernierJourImprime = 6;
    PremierCreneau = 0;
    DernierCreneau = 20;
    MargeGauche = MargeHaut = DecalageX = 0;
    HauteurPolice = HauteurPoliceBloc = 40;
    HauteurPoliceMin = 10;
    LargeurMinBloc = 50;
    SemainesDansBlocs = true;
    JoursCompactes = false;
    CreerTableGroupes();
  }
  void TearDown() override {
    LibererTableGroupes();
    LibererTableOccurrences();
    LibererTableRenvois();
    OrzCanvasDestination().Enregistrement = nullptr;
    OrzCanvasDestination().DefinirImage(nullptr);
    OrzPrinter().RemplacerPilote(platform::PiloteDuProcessus());
    controls::FixerTraduction(nullptr);
    LibererToutesLesTables();
    demarrage_.reset();
  }
  // A course of the subject at the place, linked to each resource on its weeks.
  uint32_t Cours(int place, int duree, uint8_t etat, const TypeDomaineHebdomadaire& semaines,
                 std::initializer_list<std::pair<uint32_t, TypeDomaineHebdomadaire>> liens) {
    TypeCours c;
    ValeursParDefautCours(c);
    c.Identifiant = 102 * ++cours_;
    c.Etat = etat;
    c.Place = static_cast<uint32_t>(place);
    c.Duree = static_cast<uint32_t>(duree);
    c.SemainesPlacees = c.DomaineSemaines = semaines;
    c.Matiere = matiere_;
    *TableCours = c;
    EXPECT_TRUE(XiInserer(TableCours));
    const uint32_t numero = XiNumeroCourant(TableCours);
    for (const auto& [ressource, presence] : liens) {
      std::memset(static_cast<void*>(TableRelationsCours), 0, sizeof *TableRelationsCours);
      TableRelationsCours->Identifiant = 16 * ++liens_;
      TableRelationsCours->Cours = numero;
      TableRelationsCours->Ressource = ressource;
      XiAllerA(TableRessources, ressource);
      TableRelationsCours->Genre = TableRessources->Genre;
      TableRelationsCours->Semaines = presence;
      EXPECT_TRUE(XiInserer(TableRelationsCours));
    }
    return numero;
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const TAppelDessin& a : appels_)
      if (a.Appel == "TexteEn") t.push_back(a.Texte);
    return t;
  }
  std::optional<velcor::test::Demarrage> demarrage_;
  QTemporaryDir dossier_;
  TImageApercu image_;
  std::vector<TAppelDessin> appels_;
  uint32_t p01_ = 0, p02_ = 0, salle_ = 0, matiere_ = 0;
  int cours_ = 0, liens_ = 0;
};

TEST_F(ContenuAncien, CollecteDuJour) {
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  // Monday: the whole day, printed from slot 2 to 8; a course of state 3 beside it. Tuesday: a
  // course of two slots at slot 5. Sunday is no working day.
  const uint32_t lundi = Cours(0, 20, kEtatPlace, annee, {{p01_, annee}});
  Cours(3, 2, kEtatAPlacer, annee, {{p01_, annee}});
  const uint32_t mardi = Cours(25, 2, kEtatVerrouille, annee, {{p01_, annee}, {salle_, annee}});
  PremierCreneau = 2;
  DernierCreneau = 8;
  struct Cas {
    int jour;
    std::vector<std::tuple<int, int, uint32_t>> groupes;  // start, extent, course
  };
  const Cas cas[] = {{1, {{2, 6, lundi}}}, {2, {{25, 2, mardi}}}, {3, {}}, {7, {}}};
  for (const Cas& c : cas) {
    CreerTableGroupes();
    appels_.clear();
    CollecterJour(c.jour, 0, 0, false);
    ASSERT_EQ(TableGroupes.size(), c.groupes.size()) << c.jour;
    for (std::size_t i = 0; i < c.groupes.size(); ++i) {
      EXPECT_EQ(TableGroupes[i].Debut, std::get<0>(c.groupes[i])) << c.jour;
      EXPECT_EQ(TableGroupes[i].Etendue, std::get<1>(c.groupes[i])) << c.jour;
      EXPECT_EQ(TableGroupes[i].Cours, std::vector<uint32_t>{std::get<2>(c.groupes[i])}) << c.jour;
    }
    // No holiday in the base: an empty day draws nothing.
    EXPECT_TRUE(appels_.empty()) << c.jour;
  }
  // The bounds follow the collected courses; the room's course counts for the room alone.
  int32_t premier = 20, fin = 0;
  PremierCreneau = 0;
  DernierCreneau = 20;
  BornesCreneauxJour(premier, fin, 2);
  EXPECT_EQ(premier, 5);
  EXPECT_EQ(fin, 7);
  int32_t jour1 = 7, jour2 = 0;
  EXPECT_TRUE(BornesJoursUtilises(jour1, jour2, 2));
  EXPECT_FALSE(BornesJoursUtilises(jour1, jour2, 3));
  EXPECT_EQ(std::make_pair(jour1, jour2), std::make_pair(2, 2));
}

TEST_F(ContenuAncien, SemainesCommunesEtComptes) {
  // The teacher's course on weeks 1-20 with the room there on weeks 5-12 only.
  Cours(0, 2, kEtatPlace, Semaines(1, 20), {{p01_, Semaines(1, 20)}, {salle_, Semaines(5, 12)}});
  SemaineDebutCommune = 1;
  SemaineFinCommune = 52;
  SemainesTrouvees = false;
  BornesSemainesJours();
  EXPECT_TRUE(SemainesTrouvees);
  EXPECT_EQ(std::make_pair(SemaineDebutCommune, SemaineFinCommune), std::make_pair(5, 12));
  // A non-zero tag counts nothing; all the teachers are two more than before ours.
  for (int mode = 0; mode <= 2; ++mode) EXPECT_EQ(NombreRessourcesAImprimer(1, mode), 0) << mode;
  EXPECT_EQ(NombreRessourcesAImprimer(0, 0), 0);  // no row selected
  GenreImprime = kGenreSalle;
  EXPECT_GE(NombreRessourcesAImprimer(0, 2), 1);
  ChoixRessourcesImpression = 2;
  std::vector<uint32_t> liste;
  int32_t cle = 0;
  GenreImprime = kGenreEnseignant;
  ASSERT_TRUE(ListeRessourcesAImprimer(liste, kGenreEnseignant, cle, false));
  EXPECT_EQ(static_cast<int32_t>(liste.size()), NombreRessourcesAImprimer(0, 2));
  ChoixRessourcesImpression = 0;
}

TEST_F(ContenuAncien, OccurrencesParSemainesEtRegles) {
  // The room printed: P01 on weeks 1-10, P02 on 5-10 give weeks 1-4 with P01 and 5-10 with both.
  const uint32_t c = Cours(0, 2, kEtatPlace, Semaines(1, 10),
                           {{p01_, Semaines(1, 10)}, {p02_, Semaines(5, 10)}, {salle_, Semaines(1, 10)}});
  struct Cas {
    const char* nom;
    uint8_t genre;
    uint32_t imprimee;
    std::vector<std::pair<TypeDomaineHebdomadaire, std::set<uint32_t>>> attendues;  // weeks, teachers
  };
  const Cas cas[] = {
      {"room", kGenreSalle, salle_, {{Semaines(1, 4), {p01_}}, {Semaines(5, 10), {p01_, p02_}}}},
      // A teacher's blocks leave the other teachers out.
      {"teacher", kGenreEnseignant, p01_, {{Semaines(1, 10), {p01_}}}},
      {"other teacher", kGenreEnseignant, p02_, {{Semaines(5, 10), {p02_}}}},
  };
  for (const Cas& k : cas) {
    GenreImprime = k.genre;
    RessourceImprimee = static_cast<int32_t>(k.imprimee);
    PreparerOccurrences(c);
    const std::vector<std::size_t> ordre = OrdreOccurrences();
    ASSERT_EQ(ordre.size(), k.attendues.size()) << k.nom;
    for (std::size_t i = 0; i < ordre.size(); ++i) {
      const TOccurrence& o = TableOccurrences[ordre[i]];
      EXPECT_EQ(o.Semaines, k.attendues[i].first) << k.nom << " " << i;
      EXPECT_EQ(o.Ressources.Enseignants, k.attendues[i].second) << k.nom << " " << i;
      EXPECT_EQ(o.Ressources.Salles, std::set<uint32_t>{salle_}) << k.nom << " " << i;
    }
  }
  // Weeks 1-3 and 6-8 make two runs, cut into two occurrences when weeks are written in blocks.
  TypeDomaineHebdomadaire deux = Semaines(1, 3);
  deux.Inclure(6, 8);
  const uint32_t d = Cours(40, 2, kEtatPlace, deux, {{p01_, deux}});
  GenreImprime = kGenreEnseignant;
  RessourceImprimee = static_cast<int32_t>(p01_);
  for (bool parPeriodes : {false, true}) {
    SemainesDansBlocs = parPeriodes;
    PreparerOccurrences(d);
    EXPECT_EQ(TableOccurrences.size(), parPeriodes ? 2u : 1u);
  }
}

TEST_F(ContenuAncien, TexteDesBlocs) {
  const uint32_t c = Cours(0, 4, kEtatPlace, Semaines(1, 10), {{p01_, Semaines(1, 10)}, {salle_, Semaines(1, 10)}});
  struct Cas {
    const char* nom;
    int32_t largeur, hauteurPolice;
    bool tient;
    int32_t renvoi;
    std::vector<std::string> textes;
  };
  const Cas cas[] = {
      // Wide enough at the base height: subject, teacher and room, centred, the font unchanged.
      {"fits", 600, 40, true, 0, {"MAT Maths", " P01 Dupont Labo "}},
      // 40 dots wide (below 50) at the smallest height: numbered, only the mark written.
      {"narrow", 40, 10, false, 1, {"(1)"}},
  };
  for (const Cas& k : cas) {
    HauteurPolice = HauteurPoliceBloc = k.hauteurPolice;
    FixerHauteurPolice(k.hauteurPolice);
    CompteurRenvois = 0;
    SemainesImprimees = Semaines(1, 10);  // equal to the occurrence's weeks: no weeks text
    PreparerOccurrences(c);
    appels_.clear();
    int32_t debordement = 0, dy = 0;
    bool tient = true;
    AjusterBloc(0, k.largeur, 0, debordement, tient, dy, 400);
    EXPECT_EQ(tient, k.tient) << k.nom;
    EXPECT_EQ(HauteurPolice, k.hauteurPolice) << k.nom;
    ASSERT_EQ(TableOccurrences.size(), 1u);
    EXPECT_EQ(TableOccurrences[0].Renvoi, k.renvoi) << k.nom;
    EcrireBloc(0, k.largeur, 0, dy, 400);
    EXPECT_EQ(Textes(), k.textes) << k.nom;
  }
  // Counting under a ceiling gives the plain count while it is not passed, and more than the
  // ceiling otherwise (a fitting test's answer is the same), at widths that wrap the names.
  HauteurPolice = HauteurPoliceBloc = 40;
  FixerHauteurPolice(40);
  PreparerOccurrences(c);
  for (const int32_t largeur : {600, 200, 120, 60, 20})
    for (const int32_t plafond : {0, 1, 2, 3, 10}) {
      int32_t plain = 0, plafonne = 0, dy = 0;
      ComposerBloc(TableOccurrences[0], 0, largeur, 0, 400, dy, plain, false);
      ComposerBloc(TableOccurrences[0], 0, largeur, 0, 400, dy, plafonne, false, plafond);
      if (plain <= plafond)
        EXPECT_EQ(plafonne, plain) << largeur << " " << plafond;
      else
        EXPECT_GT(plafonne, plafond) << largeur << " " << plafond;
    }
  // Other printed weeks: the occurrence's weeks are written, underlined, before the subject.
  SemainesImprimees = Semaines(1, 52);
  HauteurPolice = HauteurPoliceBloc = 40;
  FixerHauteurPolice(40);
  PreparerOccurrences(c);
  EXPECT_FALSE(TexteSemainesOccurrence(TableOccurrences[0]).empty());
  SemainesImprimees = Semaines(1, 10);
  EXPECT_TRUE(TexteSemainesOccurrence(TableOccurrences[0]).empty());
}

TEST_F(ContenuAncien, SemaineDUnEnseignantSurLImprimanteFactice) {
  ASSERT_TRUE(velcor::test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  OrzCanvasDestination().Enregistrement = nullptr;
  OrzCanvasDestination().DefinirImage(nullptr);
  OrzCanvasDestination().SetSurImprimante(true);
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  // Monday 8:00-10:00 a wide block; Tuesday twelve courses at once: twelve lanes of a sixth of a
  // column each, too narrow for their text, numbered 1 to 12 and listed on the legend pages.
  Cours(4, 4, kEtatPlace, annee, {{p01_, annee}, {salle_, annee}});
  for (int i = 0; i < 12; ++i) Cours(24, 4, kEtatPlace, annee, {{p01_, annee}});
  const std::size_t documents = platform::DocumentsFactices().size();
  // Blocks written at the smallest height, so that those narrower than 200 dots are numbered.
  LargeurMinBloc = 200;
  const int32_t pages = test::ImprimerPageAncienneEssai(p01_, annee, true);
  OrzCanvasDestination().SetSurImprimante(false);
  ASSERT_EQ(platform::DocumentsFactices().size(), documents + 1);
  const platform::DocumentFactice& document = platform::DocumentsFactices().back();
  EXPECT_EQ(document.NombrePages, pages);
  ASSERT_GE(pages, 2);
  std::filesystem::create_directories(VELCOR_BINARY_DIR "/screens");
  std::filesystem::copy_file(document.Pages[0], VELCOR_BINARY_DIR "/screens/semaine-ancien-chemin.png",
                             std::filesystem::copy_options::overwrite_existing);
  const std::vector<velcor::test::Mot> grille = velcor::test::MotsPdf(document.Pdf, 1);
  // The Monday block on one line at that height: the subject, then the teacher and the room.
  const velcor::test::Mot* maths = velcor::test::ChercherMot(grille, "Maths");
  ASSERT_NE(maths, nullptr);
  const auto apres = [&](const char* texte) {
    return std::any_of(grille.begin(), grille.end(), [&](const velcor::test::Mot& m) {
      return m.texte == texte && m.x0 > maths->x1 && std::abs(m.y0 - maths->y0) < 1;
    });
  };
  EXPECT_TRUE(apres("Dupont"));
  EXPECT_TRUE(apres("Labo"));
  // The Tuesday marks "(1)" .. in the second column, right of Monday's block.
  const velcor::test::Mot* marque = velcor::test::ChercherMot(grille, "(1)");
  ASSERT_NE(marque, nullptr);
  EXPECT_GT(marque->x0, maths->x1);
  // The legend: each entry's number, its subject and the teacher, in that order on its line.
  std::vector<velcor::test::Mot> legende;
  for (int p = 2; p <= pages; ++p)
    for (const velcor::test::Mot& m : velcor::test::MotsPdf(document.Pdf, p)) legende.push_back(m);
  for (const char* numero : {"(1)", "(10)", "(12)"}) {
    const auto it = std::find_if(legende.begin(), legende.end(), [&](const velcor::test::Mot& m) { return m.texte == numero; });
    ASSERT_NE(it, legende.end()) << numero;
    ASSERT_LT(std::distance(legende.begin(), it) + 5, static_cast<std::ptrdiff_t>(legende.size())) << numero;
    EXPECT_EQ((it + 1)->texte, ":") << numero;
    EXPECT_EQ((it + 2)->texte, "MAT") << numero;
    EXPECT_EQ((it + 3)->texte, "Maths") << numero;
    EXPECT_EQ((it + 5)->texte, "Dupont;") << numero;
  }
}

TEST_F(ContenuAncien, LegendeContinueeSurUnePageNouvelle) {
  ASSERT_TRUE(velcor::test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  OrzCanvasDestination().Enregistrement = nullptr;
  OrzCanvasDestination().DefinirImage(nullptr);
  OrzCanvasDestination().SetSurImprimante(true);
  const uint32_t c = Cours(4, 4, kEtatPlace, Semaines(1, 52), {{p01_, Semaines(1, 52)}});
  const std::size_t documents = platform::DocumentsFactices().size();
  DebuterImpression();
  InitialiserCanevas();
  test::DisposerPageAncienneEssai(p01_, Semaines(1, 52));
  // Room for three lines a page: five entries go on over two pages, each under the title.
  GrilleBas = GrilleHaut + 2 * HauteurPolice;
  PreparerOccurrences(c);
  CreerTableRenvois();
  for (int32_t n = 1; n <= 5; ++n) {
    TableOccurrences[0].Renvoi = n;
    CopierRenvois(SemainesImprimees);
  }
  int32_t page = 1;
  ImprimerRenvois(0, 1, page);
  TerminerImpression();
  OrzCanvasDestination().SetSurImprimante(false);
  ASSERT_EQ(platform::DocumentsFactices().size(), documents + 1);
  const platform::DocumentFactice& document = platform::DocumentsFactices().back();
  ASSERT_EQ(document.NombrePages, 2);
  for (int p = 1; p <= 2; ++p) {
    const std::vector<velcor::test::Mot> mots = velcor::test::MotsPdf(document.Pdf, p);
    const velcor::test::Mot* titre = velcor::test::ChercherMot(mots, "Dupont");
    ASSERT_NE(titre, nullptr) << p;
    const velcor::test::Mot* entree = velcor::test::ChercherMot(mots, p == 1 ? "(1)" : "(4)");
    ASSERT_NE(entree, nullptr) << p;
    EXPECT_LT(titre->y0, entree->y0) << p;
  }
}

TEST(GrilleAncienne, TaillesEssayees) {
  struct Cas {
    bool rapide;
    int32_t tientA;  // the size that first fits; 0 never
    std::vector<int32_t> tailles;
  };
  const Cas cas[] = {
      {true, 0, {12, 8, 6, 5, 4}},
      {false, 0, {12, 11, 10, 9, 8, 7, 6, 5, 4}},
      {false, 9, {12, 11, 10, 9}},
      {true, 7, {12, 8, 6}},
      {true, 12, {12}},
  };
  for (const Cas& c : cas) {
    AjustementRapide = c.rapide;
    EXPECT_EQ(TaillesAjustement(12, 4, [&](int32_t t) { return c.tientA != 0 && t <= c.tientA; }), c.tailles) << c.rapide << c.tientA;
  }
  AjustementRapide = false;
}

TEST(GrilleAncienne, ColonnesDesLignesDeSemaines) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int32_t, int32_t>> blocs;
    std::vector<std::pair<int32_t, int32_t>> colonnes;  // position, its column
    int32_t nombre;
  };
  const Cas cas[] = {
      // 0-4 and 6-10: the start at 6 shares the column the end at 4 opened.
      {"gap", {{0, 4}, {6, 10}}, {{0, 0}, {4, 1}, {5, 1}, {6, 1}, {10, 2}}, 3},
      // Touching blocks: the shared boundary is a start.
      {"touching", {{2, 4}, {4, 6}}, {{2, 0}, {4, 1}, {6, 2}}, 3},
      {"none", {}, {{0, -1}, {140, -1}}, 1},
  };
  for (const Cas& c : cas) {
    MarquerColonnesUtilisees(c.blocs, 20);
    ASSERT_EQ(DrapeauxColonnes.size(), 141u);
    int32_t nombre = 0;
    const std::vector<int32_t> colonnes = ColonnesCompressees(nombre);
    EXPECT_EQ(nombre, c.nombre) << c.nom;
    for (const auto& [p, colonne] : c.colonnes) EXPECT_EQ(colonnes[static_cast<std::size_t>(p)], colonne) << c.nom << " " << p;
  }
}

TEST(GrilleAncienne, ContenuParGenre) {
  const TCasesContenu aucune{false, false, false, false, false, false, false, false,
                             false, false, false, false, false, false, false, false};
  TCasesContenu matiere = aucune;
  matiere.LibelleMatiere = true;
  for (uint8_t genre : {0, 2, 3, 4, 5}) {
    const TContenuCours vide = DefinirContenuGenre(genre, aucune, true);
    EXPECT_TRUE(vide.BlocVide) << int(genre);
    EXPECT_TRUE(DefinirContenuGenre(genre, matiere, true).MatiereSeule) << int(genre);
    EXPECT_FALSE(DefinirContenuGenre(genre, TCasesContenu{}, true).BlocVide) << int(genre);
  }
  // Fixed choices: a grouping's blocks never show the diploma nor the parts; a room's never the
  // site; a teacher's diploma label hides the groups and parts; without site management no site.
  const TContenuCours groupe = DefinirContenuGenre(1, aucune, true);
  EXPECT_TRUE(groupe.SansCodeMatiere && groupe.SansLibelleDiplome && groupe.SansTD && groupe.SansOptions);
  EXPECT_FALSE(groupe.SansLibelleMatiere || groupe.SansProfesseurs || groupe.SansSalles || groupe.SansSites);
  EXPECT_TRUE(DefinirContenuGenre(5, TCasesContenu{}, true).SansSites);
  TCasesContenu sansLibelle;
  sansLibelle.LibelleDiplome = false;
  const TContenuCours enseignant = DefinirContenuGenre(0, sansLibelle, true);
  EXPECT_TRUE(enseignant.SansGroupes && enseignant.SansTD && enseignant.SansOptions);
  EXPECT_TRUE(DefinirContenuGenre(0, TCasesContenu{}, false).SansSites);
}

// The grid's geometry of the grid tests: six columns of 600 dots, 20 slots of 100.
void GrilleEssai() {
  GrilleHaut = 400;
  GrilleGauche = 300;
  EnteteHaut = 200;
  LargeurColonne = 600;
  HauteurLigne = 100;
  HauteurPoliceTitre = 60;
  HauteurPoliceReduite = 24;
  OrientationGrille = 0;
}

TEST_F(ContenuAncien, GrilleDUnEnseignant) {
  // A 20-slot day of half-hours from 8h00, every label printed.
  for (int cote = 0; cote <= 1; ++cote)
    for (int d = 0; d <= 20; ++d) {
      ModifierLibelleHeure(cote, d, std::to_string(8 + d / 2) + (d % 2 ? "h30" : "h00"), true);
      ModifierVisibleImpressionLibelleHeure(cote, d, 1, true);
    }
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  GrilleEssai();
  HorairesDansCours = true;
  // Monday: from the first slot to slot 4, and from slot 16 to the last.
  Cours(0, 4, kEtatPlace, annee, {{p01_, annee}});
  Cours(16, 4, kEtatPlace, annee, {{p01_, annee}});
  struct Cas {
    const char* nom;
    int paralleles;
    bool numerote;
  };
  int paralleles = 0;
  for (const Cas& k : {Cas{"50 parallel", 50, false}, Cas{"51 parallel", 51, true}}) {
    // Tuesday from slot 4: the courses of the case at once.
    for (; paralleles < k.paralleles; ++paralleles) Cours(20 + 4, 4, kEtatPlace, annee, {{p01_, annee}});
    appels_.clear();
    CreerTableRenvois();
    DessinerGrille();
    const std::vector<std::string> textes = Textes();
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "(1)"), k.numerote ? 1 : 0) << k.nom;
    EXPECT_EQ(TableRenvois.size(), k.numerote ? 51u : 0u) << k.nom;
    // Monday's blocks: no start time at the first slot, no end time at the last; the times between
    // (each label stands once on the slot axis too).
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "8h00"), 1) << k.nom;
    // Tuesday's first block shows its start, the blocks starting with it do not.
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "10h00"), k.numerote ? 2 : 3) << k.nom;
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "16h00"), 2) << k.nom;
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "18h00"), 1) << k.nom;
    // Tuesday's 50 courses each get a block: 52 rectangles with Monday's two.
    if (!k.numerote) {
      const auto rectangles = std::count_if(appels_.begin(), appels_.end(), [](const TAppelDessin& a) { return a.Appel == "Rectangle"; });
      EXPECT_EQ(rectangles, 52) << k.nom;
    }
    LibererTableRenvois();
  }
  // Every box unticked: yellow blocks without text; the 51 parallel courses stay one numbered block.
  AppliquerContenu(DefinirContenuGenre(0, TCasesContenu{false, false, false, false, false, false, false, false, false, false,
                                                        false, false, false, false, false, false}, true));
  HorairesDansCours = false;
  appels_.clear();
  DessinerBlocs();
  int jaunes = 0;
  for (const TAppelDessin& a : appels_) {
    if (a.Appel == "Rectangle") {
      EXPECT_EQ(a.CouleurPinceau, static_cast<platform::TColor>(0x000FFFFF));
      ++jaunes;
    }
    // Only the numbered block's number is written.
    if (a.Appel == "TexteEn") { EXPECT_EQ(a.Texte, "(2)"); }
  }
  EXPECT_EQ(jaunes, 3);
  AppliquerContenu(TContenuCours{});
}

// A block's words are read once for its fitting and writing, then dropped: two blocks of one grid
// name their own teachers (the occurrences of both stand at the same places of the table), and a
// teacher renamed between two grids is printed with the new name.
TEST_F(ContenuAncien, MotsDesBlocsLusPourChaqueBloc) {
  GrilleEssai();
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  Cours(0, 4, kEtatPlace, annee, {{p01_, annee}, {salle_, annee}});
  Cours(20, 4, kEtatPlace, annee, {{p02_, annee}, {salle_, annee}});
  RessourceImprimee = static_cast<int32_t>(salle_);
  GenreImprime = kGenreSalle;
  OublierMotsRessource();
  const auto nomme = [&](const char* nom) {
    const std::vector<std::string> textes = Textes();
    return std::count_if(textes.begin(), textes.end(), [&](const std::string& t) { return t.find(nom) != std::string::npos; });
  };
  for (const char* dupont : {"Dupont", "Durand"}) {
    appels_.clear();
    CreerTableRenvois();
    DessinerGrille();
    LibererTableRenvois();
    EXPECT_EQ(nomme(dupont), 1) << dupont;
    EXPECT_EQ(nomme("Martin"), 1) << dupont;
    XiAllerA(TableRessources, p01_);
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "Durand");
    ASSERT_TRUE(XiModifier(TableRessources));
  }
  EXPECT_EQ(nomme("Dupont"), 0);
}

TEST_F(ContenuAncien, LibelleDansUneColonneSansLargeur) {
  // A label column of no width: the label is shortened to "." at size 1 and the fitting ends.
  OrzPrinter().Canvas().Font.Hauteur = 40;
  for (int32_t largeur : {0, -5}) {
    std::string libelle = "Mercredi";
    AjusterLibelleJour(libelle, largeur, 40);
    EXPECT_EQ(libelle, ".") << largeur;
    EXPECT_EQ(OrzPrinter().Canvas().Font.Hauteur, 1) << largeur;
  }
}

int Compter(const std::vector<TAppelDessin>& appels, const char* appel) {
  return static_cast<int>(std::count_if(appels.begin(), appels.end(), [&](const TAppelDessin& a) { return a.Appel == appel; }));
}

TEST_F(ContenuAncien, IndisponibilitesNombresParCreneauEtCadreUtile) {
  GrilleEssai();
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  // Dupont unavailable on Monday's slots 2 and 3.
  *TableIndisponibilitesRessources = TypeIndisponibilite{};
  TableIndisponibilitesRessources->Ident = 77;
  TableIndisponibilitesRessources->Genre = kGenreIndisponibilite;
  TableIndisponibilitesRessources->Proprietaire = p01_;
  TableIndisponibilitesRessources->Premier = 2;
  TableIndisponibilitesRessources->Dernier = 3;
  TableIndisponibilitesRessources->Semaines = annee;
  ASSERT_TRUE(XiInserer(TableIndisponibilitesRessources));
  OublierMotsRessource();
  appels_.clear();
  HachurerIndisponibilites(1, false, 0);
  // Two strokes a slot, inside Monday's column and the slot's row.
  ASSERT_EQ(Compter(appels_, "TracerVers"), 4);
  for (const TAppelDessin& a : appels_)
    if (a.Appel == "TracerVers") {
      EXPECT_GT(a.Valeurs[0], GrilleGauche);
      EXPECT_LT(a.Valeurs[0], GrilleGauche + LargeurColonne);
      EXPECT_GE(a.Valeurs[1], GrilleHaut + 2 * HauteurLigne);
      EXPECT_LE(a.Valeurs[1], GrilleHaut + 4 * HauteurLigne);
    }
  appels_.clear();
  HachurerIndisponibilites(2, false, 1);
  EXPECT_EQ(Compter(appels_, "TracerVers"), 0) << "Tuesday is free";

  // A room of three units: two courses at Tuesday's slot 4, one of them on to slot 8.
  XiAllerA(TableRessources, salle_);
  TableRessources->Salle.NombreSalles = 3;
  XiModifier(TableRessources);
  Cours(24, 4, kEtatPlace, annee, {{salle_, annee}});
  Cours(24, 2, kEtatPlace, annee, {{salle_, annee}});
  RessourceImprimee = static_cast<int32_t>(salle_);
  GenreImprime = kGenreSalle;
  OublierMotsRessource();
  appels_.clear();
  NombresParCreneau(2, false, 1);
  EXPECT_EQ(Textes(), (std::vector<std::string>{"2", "2", "1", "1"}));
  for (const TAppelDessin& a : appels_)
    if (a.Appel == "TexteEn") { EXPECT_LE(a.HauteurPolice, HauteurLigne); }
  EXPECT_TRUE(SalleAPlusieursUnites());

  // The useful range leaves Tuesday out: the frame covers five columns, not six.
  JoursCompactes = true;
  JoursAffiches[1] = 0;
  for (bool utile : {false, true}) {
    appels_.clear();
    if (utile)
      DessinerCadreUtile();
    else
      DessinerCadre();
    int droite = 0;
    for (const TAppelDessin& a : appels_)
      if (a.Appel == "TracerVers") droite = std::max(droite, a.Valeurs[0]);
    EXPECT_EQ(droite, GrilleGauche + (utile ? 5 : 6) * LargeurColonne) << utile;
  }
  JoursAffiches[1] = 1;
  JoursCompactes = false;
}

TEST_F(ContenuAncien, ZoneDeTexteEnRetraitSurLePremierBord) {
  GrilleEssai();
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  // Days as rows: a block from the first slot lies on the grid's left edge, one later does not.
  OrientationGrille = 1;
  LargeurColonne = 100;
  HauteurLigne = 600;
  Cours(0, 4, kEtatPlace, annee, {{p01_, annee}});
  Cours(8, 4, kEtatPlace, annee, {{p01_, annee}});
  appels_.clear();
  DessinerBlocs();
  std::vector<std::pair<std::vector<int>, std::vector<int>>> paires;  // block, its text area
  for (std::size_t i = 0; i + 1 < appels_.size(); ++i)
    if (appels_[i].Appel == "Rectangle" && appels_[i + 1].Appel == "RemplirRect") paires.emplace_back(appels_[i].Valeurs, appels_[i + 1].Valeurs);
  ASSERT_EQ(paires.size(), 2u);
  EXPECT_EQ(paires[0].second, (std::vector<int>{paires[0].first[0] + 1, paires[0].first[1] + 1, paires[0].first[2] - 1, paires[0].first[3] - 1}));
  // The second starts on the first row's top edge too: inset as well; a block off both edges is not.
  OrientationGrille = 0;
  LargeurColonne = 600;
  HauteurLigne = 100;
  appels_.clear();
  DessinerBlocs();
  for (std::size_t i = 0; i + 1 < appels_.size(); ++i)
    if (appels_[i].Appel == "Rectangle" && appels_[i + 1].Appel == "RemplirRect") { EXPECT_EQ(appels_[i].Valeurs, appels_[i + 1].Valeurs); }
}

TEST_F(ContenuAncien, LignesDeSemaines) {
  GrilleEssai();
  AxeGauche = 0;
  GrilleDroite = 300 + 8 * 200;
  GrilleBas = GrilleHaut + 2 * 300;
  LignesSemainesParPage = 2;
  // Monday 0-4 on weeks 1 and 2, Monday 2-6 on week 2 only: four compressed columns (0, 2, 4, 6).
  Cours(0, 4, kEtatPlace, Semaines(1, 2), {{p01_, Semaines(1, 2)}});
  Cours(2, 4, kEtatPlace, Semaines(2, 2), {{p01_, Semaines(2, 2)}});
  PreparerColonnesSemaines({1, 2});
  ASSERT_EQ(NombreColonnesLignes, 4);
  EXPECT_EQ(LargeurColonneLignes(), 400);
  EXPECT_EQ(HauteurLigneSemaine(), 300);
  appels_.clear();
  DessinerEnteteSemainesEnLigne();
  // Monday's name over its columns, in the band.
  const std::vector<std::string> entete = Textes();
  ASSERT_EQ(entete.size(), 1u);
  for (const TAppelDessin& a : appels_)
    if (a.Appel == "TexteEn") { EXPECT_LT(a.Valeurs[1], GrilleHaut); }
  struct Cas {
    int semaine;
    bool hors;
    int blocs;
  };
  for (const Cas& k : {Cas{1, false, 1}, Cas{2, false, 2}, Cas{2, true, 0}}) {
    SemainesImprimees = Semaines(k.semaine, k.semaine);
    appels_.clear();
    DessinerLigneSemaine(k.semaine, k.hors);
    EXPECT_EQ(Compter(appels_, "Rectangle"), k.blocs) << k.semaine << k.hors;
    const int haut = GrilleHaut + (k.semaine - 1) * 300;
    for (const TAppelDessin& a : appels_) {
      if (a.Appel == "Rectangle") {
        // From the block's compressed start column to its end column, within its row.
        EXPECT_GE(a.Valeurs[1], haut);
        EXPECT_LE(a.Valeurs[3], haut + 300);
        EXPECT_EQ((a.Valeurs[0] - GrilleGauche) % 400, 0);
      }
      if (a.Appel == "RemplirRect" && k.hors) { EXPECT_EQ(a.CouleurPinceau, static_cast<platform::TColor>(0x000FFFFF)); }
    }
    if (k.hors) { EXPECT_EQ(Compter(appels_, "RemplirRect"), 1); }
  }
  // Week 1's block runs over columns 0 and 1 (positions 0 to 4).
  SemainesImprimees = Semaines(1, 1);
  appels_.clear();
  DessinerLigneSemaine(1, false);
  for (const TAppelDessin& a : appels_)
    if (a.Appel == "Rectangle") { EXPECT_EQ(a.Valeurs[2] - a.Valeurs[0], 2 * 400); }
  SemainesImprimees = Semaines(1, 52);
}

// A printed page against its reference image: the PDF's page rendered by pdftoppm in grey at 40 dots
// an inch, the grey of at most 1 % of the pixels off by more than a quarter. With the environment's
// VELCOR_IMAGES_REFERENCE set, the reference is written instead (and the test fails, to be run
// again).
void ComparerAImageReference(const std::string& pdf, int page, const std::string& nom) {
  ASSERT_TRUE(velcor::test::OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  // Every face the older path asks for is drawn in DejaVu Sans (fonts-dejavu-core).
  ASSERT_EQ(QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family(), QStringLiteral("DejaVu Sans")) << "DejaVu Sans is missing";
  const std::string sortie = std::string(VELCOR_BINARY_DIR "/screens/") + nom;
  std::filesystem::create_directories(VELCOR_BINARY_DIR "/screens");
  int statut = 0;
  velcor::test::SortieCommande("pdftoppm -r 40 -gray -png -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                   pdf + "' '" + sortie + "'",
                               &statut);
  ASSERT_EQ(statut, 0) << nom;
  const std::string reference = std::string(VELCOR_SOURCE_DIR "/tests/reports/legacy/images/") + nom + ".png";
  if (std::getenv("VELCOR_IMAGES_REFERENCE") != nullptr) {
    std::filesystem::create_directories(VELCOR_SOURCE_DIR "/tests/reports/legacy/images");
    std::filesystem::copy_file(sortie + ".png", reference, std::filesystem::copy_options::overwrite_existing);
    FAIL() << "reference written: " << reference;
  }
  const QImage attendue(QString::fromStdString(reference)), obtenue(QString::fromStdString(sortie + ".png"));
  ASSERT_FALSE(attendue.isNull()) << reference;
  ASSERT_EQ(obtenue.size(), attendue.size()) << nom;
  int64_t differents = 0;
  for (int y = 0; y < attendue.height(); ++y)
    for (int x = 0; x < attendue.width(); ++x)
      if (std::abs(qGray(attendue.pixel(x, y)) - qGray(obtenue.pixel(x, y))) > 64) ++differents;
  EXPECT_LE(differents * 100, static_cast<int64_t>(attendue.width()) * attendue.height()) << nom << ": " << differents << " pixels";
}

TEST_F(ContenuAncien, PagesDeGrilleCommeLeursImagesDeReference) {
  // The fixture's week: Monday 8:00-10:00 with the room, Tuesday two courses side by side, Friday a
  // long afternoon; both dispositions of the grid.
  for (int cote = 0; cote <= 1; ++cote)
    for (int d = 0; d <= 20; ++d) {
      ModifierLibelleHeure(cote, d, std::to_string(8 + d / 2) + (d % 2 ? "h30" : "h00"), true);
      ModifierVisibleImpressionLibelleHeure(cote, d, 1, true);
    }
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  Cours(0, 4, kEtatPlace, annee, {{p01_, annee}, {salle_, annee}});
  Cours(24, 4, kEtatPlace, Semaines(1, 20), {{p01_, Semaines(1, 20)}});
  Cours(24, 4, kEtatPlace, Semaines(21, 40), {{p01_, Semaines(21, 40)}});
  Cours(4 * 20 + 10, 8, kEtatPlace, annee, {{p01_, annee}});
  OrzCanvasDestination().Enregistrement = nullptr;
  OrzCanvasDestination().DefinirImage(nullptr);
  for (bool lignes : {false, true}) {
    OrzCanvasDestination().SetSurImprimante(true);
    const std::size_t documents = platform::DocumentsFactices().size();
    DebuterImpression();
    InitialiserCanevas();
    test::DisposerPageAncienneEssai(p01_, annee);
    if (lignes) {
      // The days down the page, the slots across.
      OrientationGrille = 1;
      JoursEnLignesGaucheLibelle = 0;
      GrilleGauche = LargeurPage() / 10;
      LargeurColonne = (LargeurPage() - GrilleGauche - LargeurPage() / 40) / 20;
      HauteurLigne = (HauteurPage() * 7 / 8 - GrilleHaut) / 6;
    }
    CreerTableRenvois();
    HorairesDansCours = true;
    DessinerGrille();
    LibererTableRenvois();
    TerminerImpression();
    OrzCanvasDestination().SetSurImprimante(false);
    ASSERT_EQ(platform::DocumentsFactices().size(), documents + 1);
    ComparerAImageReference(platform::DocumentsFactices().back().Pdf, 1, lignes ? "grille-jours-en-lignes" : "grille-jours-en-colonnes");
  }
  OrientationGrille = 0;
  JoursEnLignesGaucheLibelle = 0;
  HorairesDansCours = false;
}

// The planning print: teachers "N01" .. named by their code in the titles.
class PlanningAncien : public ContenuAncien {
 protected:
  void SetUp() override {
    ContenuAncien::SetUp();
    ParametresImpressionPlanningsParDefaut();
    enseignants_ = {p01_, p02_};
    for (int i = 3; i <= 20; ++i) {
      char code[8];
      std::snprintf(code, sizeof code, "N%02d", i);
      ASSERT_TRUE(CreerRessource(kGenreEnseignant, code, code, "", 0, true));
      enseignants_.push_back(XiNumeroCourant(TableRessources));
    }
    GenreImpressionPlanning = 0;
  }
  void TearDown() override {
    ParametresImpressionPlanningsParDefaut();
    RessourcesPlanningImprimees.clear();
    // The print state the planning's settings set, back as the other tests expect it.
    FamilleImpression = 0;
    AffichagePlanning = PlanningParGenre = AvecNumerosSemaines = AvecDateHeure = AvecNumeroPage = false;
    CreneauxEnTravers = HorairesDansCours = AvecIndisponibilites = GrilleHorairesEnFond = false;
    FondUni = FondCouleurCours = CouleurDeLaMatiere = CouleurDuSite = false;
    SemainesDansBlocs = true;
    OrientationGrille = 0;
    GrillesEnLargeurPage = GrillesEnHauteurPage = 1;
    HauteurLigneHaut = GrilleGaucheMiseEnPage = 0;
    ModeTitre = 2;
    TextePiedPlanning.clear();
    NomPoliceImpression.clear();
    ContenuAncien::TearDown();
  }
  // The printed slot's settings.
  static TypeParametresImpressionPlannings R() { return ParametresPlannings(); }
  static int32_t K() { return GenreImpressionPlanning; }
  // The days printed, Monday first.
  void Jours(std::initializer_list<int> jours) {
    for (int j = 1; j <= 7; ++j) R().ImprimerJour(j).Ecrire(K(), false);
    for (int j : jours) R().ImprimerJour(j).Ecrire(K(), true);
  }
  // Prints the resources on the fake printer, one day a page or chained; the document.
  const platform::DocumentFactice& Imprimer(const std::vector<uint32_t>& ressources, bool enchaines) {
    OrzCanvasDestination().Enregistrement = nullptr;
    OrzCanvasDestination().DefinirImage(nullptr);
    OrzCanvasDestination().SetSurImprimante(true);
    const std::size_t documents = platform::DocumentsFactices().size();
    OrzPrinter().DefinirOrientation(TOrientationImprimante::Paysage);
    // As the run does, on these resources.
    CommencerDocument();
    NumeroPageImpression = 0;
    ChargerParametresPlanning();
    PreparerPage();
    RessourcesPlanningImprimees = ressources;
    CreerTableRenvois();
    if (enchaines)
      ImprimerPlanningJoursEnchaines();
    else
      ImprimerPlanningJourParPage();
    DecorerPage();
    TerminerDocument();
    LibererTableRenvois();
    OrzCanvasDestination().SetSurImprimante(false);
    EXPECT_EQ(platform::DocumentsFactices().size(), documents + 1);
    return platform::DocumentsFactices().back();
  }
  static int Occurrences(const std::vector<velcor::test::Mot>& mots, const std::string& texte) {
    return static_cast<int>(std::count_if(mots.begin(), mots.end(), [&](const velcor::test::Mot& m) { return m.texte == texte; }));
  }
  std::vector<uint32_t> enseignants_;
};

TEST_F(PlanningAncien, UnJourParPageEnBlocsDeRessources) {
  ASSERT_TRUE(velcor::test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // Twenty teachers, 12 a block, two blocks a page, Monday and Tuesday, the teachers in rows.
  Jours({1, 2});
  R().BlocsParPage.Ecrire(K(), 2);
  R().RessourcesParBloc.Ecrire(K(), 12);
  R().RessourcesEnLignes.Ecrire(K(), true);
  R().TaillePoliceNoms.Ecrire(K(), 12);
  R().LargeurLegendes.Ecrire(K(), 40);
  // Dupont's Monday morning and two parallel courses of N13 in the afternoon.
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  Cours(2, 4, kEtatPlace, annee, {{p01_, annee}, {salle_, annee}});
  Cours(10, 4, kEtatPlace, Semaines(1, 20), {{enseignants_[12], Semaines(1, 20)}});
  Cours(10, 2, kEtatPlace, Semaines(21, 40), {{enseignants_[12], Semaines(21, 40)}});
  const platform::DocumentFactice& document = Imprimer(enseignants_, false);
  // Monday fills one page (blocks of 12 and 8 rows), Tuesday starts the next.
  ASSERT_EQ(document.NombrePages, 2);
  EXPECT_EQ(Planning.BlocsEnLargeur, 2);
  ComparerAImageReference(document.Pdf, 1, "planning-un-jour-par-page");
  for (int page = 1; page <= 2; ++page) {
    const std::vector<velcor::test::Mot> mots = velcor::test::MotsPdf(document.Pdf, page);
    EXPECT_EQ(Occurrences(mots, "SupPrPlaDU"), 2) << page;
    const velcor::test::Mot* n13 = velcor::test::ChercherMot(mots, "N13");
    const velcor::test::Mot* n12 = velcor::test::ChercherMot(mots, "N12");
    const velcor::test::Mot* n20 = velcor::test::ChercherMot(mots, "N20");
    ASSERT_TRUE(n13 && n12 && n20) << page;
    // The 13th teacher heads the second block, right of the first.
    EXPECT_GT(n13->x0, n12->x1) << page;
    EXPECT_LT(n13->y0, n12->y0) << page;
    EXPECT_GT(n20->y0, n13->y0) << page;
  }
}

TEST_F(PlanningAncien, JoursEnchainesParGroupesEtSautParDiplome) {
  ASSERT_TRUE(velcor::test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // Five chained days and 20 teachers 7 a block: three groups, three pages of five day blocks.
  Jours({1, 2, 3, 4, 5});
  R().JoursEnchaines.Ecrire(K(), true);
  R().BlocsEnLargeurPage.Ecrire(K(), 3);
  R().BlocsEnHauteurPage.Ecrire(K(), 2);
  R().RessourcesParBloc.Ecrire(K(), 7);
  {
    const platform::DocumentFactice& document = Imprimer(enseignants_, true);
    ASSERT_EQ(document.NombrePages, 3);
    for (int page = 1; page <= 3; ++page) EXPECT_EQ(Occurrences(velcor::test::MotsPdf(document.Pdf, page), "SupPrPlaDU"), 5) << page;
  }
  // Three diplomas, one block a page holding them all: each on a page of its own with the break.
  GenreImpressionPlanning = 1;
  Jours({1});
  R().RessourcesParBloc.Ecrire(K(), 12);
  std::vector<uint32_t> diplomes;
  for (const char* code : {"D1", "D2", "D3"}) {
    ASSERT_TRUE(CreerRessource(kGenreClasse, code, code, "", 0, true));
    diplomes.push_back(XiNumeroCourant(TableRessources));
  }
  for (uint8_t saut : {0, 1}) {
    R().SautPageDiplome.Ecrire(K(), saut != 0);
    const platform::DocumentFactice& document = Imprimer(diplomes, false);
    EXPECT_EQ(document.NombrePages, saut ? 3 : 1) << int(saut);
  }
  // The break holds with chained days too.
  R().JoursEnchaines.Ecrire(K(), true);
  EXPECT_EQ(Imprimer(diplomes, true).NombrePages, 3);
}

TEST_F(PlanningAncien, ApercuPageParPageEtFermer) {
  // Every teacher (the relations of all), 12 a block, one block a page, Monday and Tuesday: four
  // pages in the preview; "Fermer" on the first stops the run there.
  Jours({1, 2});
  R().BlocsParPage.Ecrire(K(), 1);
  R().RessourcesParBloc.Ecrire(K(), 12);
  R().RessourcesEnLignes.Ecrire(K(), true);
  ChoixRessourcesImpression = 2;
  OrzCanvasDestination().Enregistrement = nullptr;
  OrzCanvasDestination().DefinirImage(nullptr);
  OrzCanvasDestination().SetSurImprimante(false);
  struct Cas {
    bool fermer;
    std::size_t pages;
  };
  for (const Cas& k : {Cas{false, 4}, Cas{true, 1}}) {
    AfficherPagesApercu = true;
    std::vector<bool> suivants;  // "Suivant" enabled on each page shown
    QTimer cliqueur;
    cliqueur.setInterval(0);
    QObject::connect(&cliqueur, &QTimer::timeout, [&] {
      auto* fiche = dynamic_cast<TFichePrevoir*>(QApplication::activeModalWidget());
      if (fiche == nullptr || !fiche->isVisible()) return;
      suivants.push_back(fiche->BtnSuivant->isEnabled());
      QTest::mouseClick(k.fermer || !fiche->BtnSuivant->isEnabled() ? fiche->BtnTerminer : fiche->BtnSuivant, Qt::LeftButton);
    });
    cliqueur.start();
    ImprimerPlanning(true);
    cliqueur.stop();
    // The fixture's two teachers and the 18 made: every relation of the teachers.
    EXPECT_EQ(RessourcesPlanningImprimees.size(), 20u) << k.fermer;
    ASSERT_EQ(suivants.size(), k.pages) << k.fermer;
    for (std::size_t i = 0; i < suivants.size(); ++i) EXPECT_EQ(suivants[i], k.fermer || i + 1 < k.pages) << i;
    EXPECT_EQ(OrzCanvasDestination().Image(), nullptr) << "the document ended";
  }
  AfficherPagesApercu = true;
  ChoixRessourcesImpression = 0;
}

TEST_F(PlanningAncien, SalleAPlusieursUnitesEnNombresParCreneau) {
  // Two rooms of one and three units, each with two courses on Monday.
  GenreImpressionPlanning = 2;
  Jours({1});
  R().RessourcesEnLignes.Ecrire(K(), true);
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  ASSERT_TRUE(CreerRessource(kGenreSalle, "S13", "Amphi", "", 0, true));
  const uint32_t amphi = XiNumeroCourant(TableRessources);
  TableRessources->Salle.NombreSalles = 3;
  XiModifier(TableRessources);
  for (uint32_t salle : {salle_, amphi}) {
    Cours(2, 4, kEtatPlace, annee, {{salle, annee}});
    Cours(2, 2, kEtatPlace, annee, {{salle, annee}});
  }
  struct Cas {
    uint32_t salle;
    int blocs;
    std::vector<std::string> nombres;
  };
  for (const Cas& k : {Cas{salle_, 2, {}}, Cas{amphi, 0, {"2", "2", "1", "1"}}}) {
    OrzPrinter().DefinirOrientation(TOrientationImprimante::Paysage);
    DebuterImpression();
    ChargerParametresPlanning();
    InitialiserCanevas();
    RessourcesPlanningImprimees = {k.salle};
    appels_.clear();
    PositionnerBloc(0);
    DessinerCadreBloc(0, 1, 1, 0);
    RessourceImprimee = static_cast<int32_t>(k.salle);
    DessinerBlocsPlanning(0, 1);
    TerminerImpression();
    OrzCanvasDestination().DefinirImage(&image_);
    std::vector<std::string> nombres;
    for (const std::string& t : Textes())
      if (t == "1" || t == "2") nombres.push_back(t);
    EXPECT_EQ(nombres, k.nombres) << k.salle;
    // The frame's rectangle aside, the course blocks.
    EXPECT_EQ(Compter(appels_, "Rectangle"), k.blocs) << k.salle;
  }
}

TEST_F(ContenuAncien, TitreDePlanningRaccourciAuPlusPetit) {
  OrzPrinter().Canvas().Font.Hauteur = 40;
  for (int32_t largeur : {0, -5}) {
    std::string titre = "Planning des enseignants du lundi";
    AjusterTitrePlanning(titre, largeur);
    EXPECT_EQ(OrzPrinter().Canvas().Font.Hauteur, 1) << largeur;
    EXPECT_EQ(titre.back(), '.') << largeur;
  }
  OrzPrinter().Canvas().Font.Hauteur = 40;
  std::string court = "Lundi";
  AjusterTitrePlanning(court, 100000);
  EXPECT_EQ(court, "Lundi");
  EXPECT_EQ(OrzPrinter().Canvas().Font.Hauteur, 40);
  OrzPrinter().Canvas().Font.Gras = false;
}

}  // namespace
}  // namespace velcor::rapports::ancien
