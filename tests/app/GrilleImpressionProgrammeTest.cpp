// The grid source of timetable prints over a base of the program: two teachers, a diploma with a
// TD part, two rooms and three courses (one changing room from week 10). The entries of every
// layout (one per period, per week, per different timetable, lines per week with and without the
// empty weeks, months), the walk over them, the course placements of an entry's grid, and the
// tables' positions kept when a walk fails.
#include <gtest/gtest.h>

#include <stdexcept>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/grid/RessourcesGrilles.h"
#include "reports/grid/SupImpression.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::rapports {
namespace {

TypeDomaineHebdomadaire S(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

class GrilleImpressionProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2025, 9, 1));
    matiere_ = Matiere();
    prof1_ = Propre(kGenreEnseignant, "DUPONT", 560);
    prof2_ = Propre(kGenreEnseignant, "DURAND", 1120);
    diplome_ = Propre(kGenreClasse, "2A", 1680);
    td_ = Propre(kGenreTD, "2A-G1", 2240);
    ASSERT_TRUE(CreerRelationRessources(diplome_, td_));
    salle1_ = Propre(kGenreSalle, "B12", 2800);
    salle2_ = Propre(kGenreSalle, "B14", 3360);
    // Monday 9h30-10h30 for the diploma, in B12 until week 9 and B14 from week 10.
    c1_ = CoursPlace(100, 3, 2, "[1..20]");
    LierCours(c1_, {prof1_, diplome_}, "[1..20]", 16);
    LierCours(c1_, {salle1_}, "[1..9]", 64);
    LierCours(c1_, {salle2_}, "[10..20]", 80);
    // Tuesday 9h-10h for the TD part.
    c2_ = CoursPlace(200, 10 + 2, 2, "[1..20]");
    LierCours(c2_, {prof1_, td_, salle1_}, "[1..20]", 96);
    // The other teacher, weeks 1 to 4 only.
    c3_ = CoursPlace(300, 20 + 0, 2, "[1..4]");
    LierCours(c3_, {prof2_}, "[1..4]", 144);
    options_.RenduGrille.HeureDebut = 0;
    options_.RenduGrille.HeureFin = 9;
    options_.RenduGrille.JourDebut = 0;
    options_.RenduGrille.JourFin = 4;
  }
  uint32_t Propre(uint8_t genre, const std::string& nom, int32_t ident) {
    const uint32_t r = Ressource(genre, nom, ident);
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return r;
  }
  uint32_t CoursPlace(int32_t ident, uint32_t place, uint32_t duree, const char* semaines) {
    const uint32_t c = Cours(ident, kGenreCoursSimple, kEtatPlace, duree);
    TableCours->SemainesPlacees = TableCours->DomaineSemaines = S(semaines);
    TableCours->Place = place;
    TableCours->Matiere = matiere_;
    XiModifier(TableCours);
    return c;
  }
  std::vector<int32_t> Entrees(std::initializer_list<uint32_t> ressources) {
    std::vector<int32_t> e;
    for (uint32_t r : ressources) AjouterEntreeRessource(r, e);
    return e;
  }
  std::vector<std::string> Periodes(const TRessourcesGrilles& source) {
    std::vector<std::string> p;
    for (int32_t i = 1; i <= source.NombreEntrees(); ++i) {
      const TypeEntreeGrille& e = source.Entree(static_cast<uint32_t>(i));
      p.push_back(e.Mois != 0 ? "mois " + std::to_string(e.Mois) : TMethodesDomaine::EnTexte(e.Semaines));
    }
    return p;
  }

  uint32_t matiere_ = 0, prof1_ = 0, prof2_ = 0, diplome_ = 0, td_ = 0, salle1_ = 0, salle2_ = 0, c1_ = 0, c2_ = 0, c3_ = 0;
  TOptionsImprimableEmploi options_;
};

TEST_F(GrilleImpressionProgramme, EntreesDeChaqueMiseEnPage) {
  struct Cas {
    const char* nom;
    TypeGrilleImprimer grille;
    const char* semaines;
    int32_t lignes;
    bool utiles;
    uint16_t mois;
    std::vector<std::string> periodes;
  };
  const std::vector<Cas> cas = {
      {"periode", impUneGrillePourPeriode, "[1..20]", 10, false, 0, {"[1..20]"}},
      {"par semaine", impUneGrilleParSemaine, "[3..5]", 10, false, 0, {"[3]", "[4]", "[5]"}},
      {"emplois differents", impUneGrilleParORZDifferent, "[1..20]", 10, false, 0, {"[1..9]", "[10..20]"}},
      {"lignes 4 4 2", impUneLigneParSemaine, "[1..10]", 4, false, 0, {"[1..4]", "[5..8]", "[9..10]"}},
      {"lignes sans semaines vides", impUneLigneParSemaine, "[14..23]", 4, true, 0, {"[14..17]", "[18..20]"}},
      {"mois", impUneGrilleParMois, "[1..20]", 10, false, (1 << 1) | (1 << 2) | (1 << 13), {"mois 1", "mois 2", "mois 13"}},
      {"mois utiles", impUneGrilleParMois, "[1..20]", 10, true, (1 << 1) | (1 << 13), {"mois 1"}},
  };
  for (const Cas& c : cas) {
    options_.GrilleAImprimer = c.grille;
    options_.DefinirSemaines(S(c.semaines));
    options_.NbLignesParGrille = c.lignes;
    options_.RenduGrille.SeulementTranchesUtiles = c.utiles;
    options_.MoisAImprimer = c.mois;
    TRessourcesGrilles source(kGenreEnseignant);
    // The diploma's room change cuts the first teacher's timetable.
    source.Preparer(Entrees({prof1_}), options_);
    EXPECT_EQ(Periodes(source), c.periodes) << c.nom;
  }
}

TEST_F(GrilleImpressionProgramme, ParcoursDesEntreesEtCoursDeLaGrille) {
  options_.GrilleAImprimer = impUneGrilleParSemaine;
  options_.DefinirSemaines(S("[4..5]"));
  TRessourcesGrilles source(kGenreEnseignant);
  ASSERT_EQ(source.Preparer(Entrees({prof1_, prof2_}), options_), 4);
  std::vector<std::pair<uint32_t, bool>> vus;
  for (; !source.EstTermine(); source.Suivant()) vus.emplace_back(source.Courant(), source.NouvelleRessource());
  EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, bool>>{{1, false}, {2, false}, {3, true}, {4, false}}));
  source.Positionner(3);
  EXPECT_TRUE(source.NouvelleRessource());
  EXPECT_EQ(source.Entree().Ressource, prof2_);
  // Week 4 of the first teacher: his two courses, Monday and Tuesday.
  source.Positionner(1);
  auto grille = source.CreerCoursDansGrille(options_);
  grille->Remplir(options_, false);
  grille->Preparer(options_);
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> placements;
  for (const TypePlacementCours& p : grille->Placements()) placements.emplace_back(p.Cours, p.Tranche, p.Debut);
  std::sort(placements.begin(), placements.end());
  EXPECT_EQ(placements, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{c1_, 0, 3}, {c2_, 1, 2}}));
  // A line per week: the Monday course once per week of the line.
  options_.GrilleAImprimer = impUneLigneParSemaine;
  TCoursDansGrilleEmploi ligne(false, diplome_, {diplome_}, true, S("[8..11]"), 0);
  ligne.Remplir(options_, false);
  std::vector<uint32_t> semaines;
  for (const TypePlacementCours& p : ligne.Placements()) semaines.push_back(p.Tranche);
  EXPECT_EQ(semaines, (std::vector<uint32_t>{8, 9, 10, 11}));
  // Pages remembered for the web publication.
  source.Positionner(2);
  source.MemoriserTexte(1);
  source.Positionner(3);
  source.MemoriserTexte(1);
  EXPECT_EQ(source.EntreesDeLaPage(1), (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(source.EntreesDeLaRessource(prof2_), (std::vector<uint32_t>{3, 4}));
}

TEST_F(GrilleImpressionProgramme, GroupementDesPartiesEtPositionsGardees) {
  // A diploma printed with its TD part only gives a grid of the TD without the diploma.
  std::vector<int32_t> entree = Entrees({diplome_});
  std::vector<TypeRessourcesGrille> grilles = RessourcesParGrille(entree, ElementEnsemble(impAvecTDPourDiplome));
  ASSERT_EQ(grilles.size(), 1u);
  EXPECT_EQ(grilles[0].Ressources, std::vector<uint32_t>{td_});
  // A failure in the middle of a walk leaves the resource and course tables where they were.
  ASSERT_TRUE(XiAllerA(TableRessources, salle2_));
  ASSERT_TRUE(XiAllerA(TableCours, c3_));
  EXPECT_THROW(ParcourirCoursRessources({prof1_, diplome_}, S("[1..20]"), [] () -> bool { throw std::runtime_error("panne"); }),
               std::runtime_error);
  EXPECT_EQ(XiNumeroCourant(TableRessources), salle2_);
  EXPECT_EQ(XiNumeroCourant(TableCours), c3_);
}

TEST_F(GrilleImpressionProgramme, FiltreParAdresseEtComposantes) {
  // The first teacher's address is only blanks: he has none.
  ASSERT_TRUE(XiAllerA(TableRessources, prof1_));
  EcrireChaineCourte(TableRessources->Enseignant.Email, kLongueurEmail, "   ");
  XiModifier(TableRessources);
  ASSERT_TRUE(XiAllerA(TableRessources, prof2_));
  EcrireChaineCourte(TableRessources->Enseignant.Email, kLongueurEmail, "durand@lycee.fr");
  XiModifier(TableRessources);
  const std::vector<int32_t> tous = Entrees({prof1_, prof2_, salle1_});
  const std::vector<int32_t> seulProf1 = Entrees({prof1_, salle1_}), seulProf2 = Entrees({prof2_, salle1_});
  std::vector<int32_t> avec = tous, sans = tous;
  FiltrerEnseignantsParEmail(avec, true);
  FiltrerEnseignantsParEmail(sans, false);
  EXPECT_EQ(avec, seulProf2);
  EXPECT_EQ(sans, seulProf1);
  // A grouping's components; nothing for another kind.
  const uint32_t groupe = Propre(kGenreGroupe, "G", 3920);
  ASSERT_TRUE(CreerRelationRessources(groupe, diplome_));
  ASSERT_TRUE(CreerRelationRessources(groupe, td_));
  const std::string composantes = TexteComposantesRegroupement(groupe);
  EXPECT_NE(composantes.find("2A"), std::string::npos) << composantes;
  EXPECT_NE(composantes.find(", "), std::string::npos) << composantes;
  EXPECT_EQ(TexteComposantesRegroupement(diplome_), "");
}

TEST_F(GrilleImpressionProgramme, Titres) {
  options_.GrilleAImprimer = impUneGrillePourPeriode;
  options_.ContenuTitre = ElementEnsemble(impTitreAvecNom) | ElementEnsemble(impTitreAvecDate) | ElementEnsemble(impTitreAvecNumeroSemaine);
  options_.ComplementTitre = 0;
  struct Cas {
    const char* nom;
    uint32_t ressource;
    const char* semaines;
    std::string debut;
    uint8_t nonAffiches;
  };
  const std::vector<Cas> cas = {
      {"une suite de semaines", prof1_, "[1..4]", "DUPONT - ", 0},
      {"une periode a trous", prof1_, "[1..2,5..6]", "DUPONT", 12},
      {"une salle de trois", salle1_, "[1..4]", "B12 [3] - ", 0},
  };
  ASSERT_TRUE(XiAllerA(TableRessources, salle1_));
  TableRessources->Salle.NombreSalles = 3;
  XiModifier(TableRessources);
  for (const Cas& c : cas) {
    options_.DefinirSemaines(S(c.semaines));
    TRessourcesGrilles source(GenreDeLaRessource(c.ressource));
    ASSERT_EQ(source.Preparer(Entrees({c.ressource}), options_), 1) << c.nom;
    std::string titre;
    source.TexteTitre(options_, 0, titre, false);
    EXPECT_EQ(titre.substr(0, c.debut.size()), c.debut) << c.nom << ": " << titre;
    EXPECT_EQ(source.ElementsNonAffiches, c.nonAffiches) << c.nom;
    if (c.nonAffiches != 0) EXPECT_EQ(titre, c.debut) << c.nom;
  }
  // A month grid: the month's name, never dates.
  options_.GrilleAImprimer = impUneGrilleParMois;
  options_.MoisAImprimer = 1 << 2;
  TRessourcesGrilles mois(kGenreEnseignant);
  ASSERT_EQ(mois.Preparer(Entrees({prof1_}), options_), 1);
  std::string titre;
  mois.TexteTitre(options_, 0, titre, false);
  EXPECT_EQ(titre.substr(0, 16), "DUPONT - octobre") << titre;
  EXPECT_EQ(titre.find(" au "), std::string::npos) << titre;
}

}  // namespace
}  // namespace velcor::rapports
