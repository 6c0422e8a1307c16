// The grid source of timetable prints over a base of the program: two teachers, a diploma with a
// TD part, two rooms and three courses (one changing room from week 10). The entries of every
// layout (one per period, per week, per different timetable, lines per week with and without the
// empty weeks, months), the walk over them, the course placements of an entry's grid, and the
// tables' positions kept when a walk fails.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <stdexcept>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Eleves.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/grid/RessourcesGrilles.h"
#include "reports/grid/SupImpression.h"
#include "tests/app/BaseProgramme.h"
#include "tests/reports/grid/LibellesEssai.h"

namespace velcor::rapports {
namespace {

// Week sets are written as text in the tests, such as "[1..2,5..6]" for weeks 1, 2, 5 and 6, and
// turned into a domain here.
TypeDomaineHebdomadaire S(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

// Googletest builds a new fixture for each TEST_F, so a test may add links, change records or edit
// options_ without affecting the others. The base prepared in SetUp is the starting point of them
// all, and the expected periods, cells and names below are derived from it.
class GrilleImpressionProgramme : public essai::BaseProgramme {
 protected:
  // The order matters: the slot grid comes before the courses placed on it, and the resources and
  // the subject exist before a course refers to their numbers.
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    // 1 September 2025 is a Monday. It anchors week 1 and month 1, so month 2 is October, which
    // the title test relies on.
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
    // The two room links share no week: 1 to 9, then 10 to 20. The course itself keeps one place
    // and one set of weeks, so the room is the only thing that changes at week 10.
    LierCours(c1_, {salle1_}, "[1..9]", 64);
    LierCours(c1_, {salle2_}, "[10..20]", 80);
    // Tuesday 9h-10h for the TD part.
    c2_ = CoursPlace(200, 10 + 2, 2, "[1..20]");
    LierCours(c2_, {prof1_, td_, salle1_}, "[1..20]", 96);
    // The other teacher, weeks 1 to 4 only.
    c3_ = CoursPlace(300, 20 + 0, 2, "[1..4]");
    LierCours(c3_, {prof2_}, "[1..4]", 144);
    // Rows and days count from 0 with both ends included: rows 0 to 9 are the ten slots, days 0 to
    // 4 are Monday to Friday.
    options_.RenduGrille.HeureDebut = 0;
    options_.RenduGrille.HeureFin = 9;
    options_.RenduGrille.JourDebut = 0;
    options_.RenduGrille.JourFin = 4;
  }
  // Creates a resource and relates it to itself before returning its number. The check is an
  // EXPECT because an ASSERT cannot be used in a function that returns a value.
  uint32_t Propre(uint8_t genre, const std::string& nom, int32_t ident) {
    const uint32_t r = Ressource(genre, nom, ident);
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return r;
  }
  // A place is day * 10 + row, with half-hour rows from 8h, and the duration is in rows. Place 3
  // for 2 rows is Monday 9h30 to 10h30; place 12 is day 1, row 2, so Tuesday 9h to 10h.
  uint32_t CoursPlace(int32_t ident, uint32_t place, uint32_t duree, const char* semaines) {
    const uint32_t c = Cours(ident, kGenreCoursSimple, kEtatPlace, duree);
    // The fields are written on the current record, which is the course just created. The allowed
    // weeks and the placed weeks are set alike, and nothing is stored until XiModifier is called.
    TableCours->SemainesPlacees = TableCours->DomaineSemaines = S(semaines);
    TableCours->Place = place;
    TableCours->Matiere = matiere_;
    XiModifier(TableCours);
    return c;
  }
  // Goes through AjouterEntreeRessource so that the tests need not know how a resource is encoded
  // in the int32_t list that Preparer takes.
  std::vector<int32_t> Entrees(std::initializer_list<uint32_t> ressources) {
    std::vector<int32_t> e;
    for (uint32_t r : ressources) AjouterEntreeRessource(r, e);
    return e;
  }
  // Entries are numbered from 1. An entry with a non-zero month is shown by that month and any
  // other by its weeks, which gives one comparable text for every layout.
  std::vector<std::string> Periodes(const TRessourcesGrilles& source) {
    std::vector<std::string> p;
    for (int32_t i = 1; i <= source.NombreEntrees(); ++i) {
      const TypeEntreeGrille& e = source.Entree(static_cast<uint32_t>(i));
      p.push_back(e.Mois != 0 ? "mois " + std::to_string(e.Mois) : TMethodesDomaine::EnTexte(e.Semaines));
    }
    return p;
  }

  // Record numbers filled by SetUp.
  uint32_t matiere_ = 0, prof1_ = 0, prof2_ = 0, diplome_ = 0, td_ = 0, salle1_ = 0, salle2_ = 0, c1_ = 0, c2_ = 0, c3_ = 0;
  TOptionsImprimableEmploi options_;
};

TEST_F(GrilleImpressionProgramme, EntreesDeChaqueMiseEnPage) {
  // One row per layout. The field lignes is the number of week lines on a grid, utiles asks for
  // the useful slices only, and mois is a mask where bit n selects month n.
  struct Cas {
    const char* nom;
    TypeGrilleImprimer grille;
    const char* semaines;
    int32_t lignes;
    bool utiles;
    uint16_t mois;
    std::vector<std::string> periodes;
  };
  // Ten weeks at 4 lines a grid give 4, 4 and 2. For weeks 14 to 23 with the empty ones left out,
  // the courses stop at week 20, so 7 weeks remain and split into 4 and 3. Month 13 is the
  // September after month 1, long past week 20: it is kept when all months are wanted and dropped
  // when only useful ones are.
  const std::vector<Cas> cas = {
      {"periode", impUneGrillePourPeriode, "[1..20]", 10, false, 0, {"[1..20]"}},
      {"par semaine", impUneGrilleParSemaine, "[3..5]", 10, false, 0, {"[3]", "[4]", "[5]"}},
      {"emplois differents", impUneGrilleParORZDifferent, "[1..20]", 10, false, 0, {"[1..9]", "[10..20]"}},
      {"lignes 4 4 2", impUneLigneParSemaine, "[1..10]", 4, false, 0, {"[1..4]", "[5..8]", "[9..10]"}},
      {"lignes sans semaines vides", impUneLigneParSemaine, "[14..23]", 4, true, 0, {"[14..17]", "[18..20]"}},
      {"mois", impUneGrilleParMois, "[1..20]", 10, false, (1 << 1) | (1 << 2) | (1 << 13), {"mois 1", "mois 2", "mois 13"}},
      {"mois utiles", impUneGrilleParMois, "[1..20]", 10, true, (1 << 1) | (1 << 13), {"mois 1"}},
  };
  // Every option that varies is written again for each case, before Preparer reads them, so no
  // value carries over from the previous row.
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
  // Two teachers over two weeks give 4 entries, grouped by teacher: 1 and 2 are the first
  // teacher's weeks 4 and 5, 3 and 4 the second's.
  ASSERT_EQ(source.Preparer(Entrees({prof1_, prof2_}), options_), 4);
  std::vector<std::pair<uint32_t, bool>> vus;
  // NouvelleRessource marks a change from the preceding entry, so it is false on the very first
  // entry and true on entry 3 only.
  for (; !source.EstTermine(); source.Suivant()) vus.emplace_back(source.Courant(), source.NouvelleRessource());
  EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, bool>>{{1, false}, {2, false}, {3, true}, {4, false}}));
  // Positionner works after the walk has ended, and the change of resource is known again at entry
  // 3 although entry 2 was not visited just before.
  source.Positionner(3);
  EXPECT_TRUE(source.NouvelleRessource());
  EXPECT_EQ(source.Entree().Ressource, prof2_);
  ASSERT_TRUE(source.AllerRessourceCourante());
  EXPECT_EQ(XiNumeroCourant(TableRessources), prof2_);
  // Week 4 of the first teacher: his two courses, Monday and Tuesday.
  source.Positionner(1);
  // The grid object is made for the current entry, so the source has to be positioned first.
  // Remplir collects the courses and Preparer follows it before the placements are read.
  auto grille = source.CreerCoursDansGrille(options_);
  grille->Remplir(options_, false);
  grille->Preparer(options_);
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> placements;
  for (const TypePlacementCours& p : grille->Placements()) placements.emplace_back(p.Cours, p.Tranche, p.Debut);
  // Sorted so that the check does not depend on the order in which the courses were collected.
  std::sort(placements.begin(), placements.end());
  // Each tuple is course, slice, first row. The slice is the day here: place 3 gives (0, 3) and
  // place 12 gives (1, 2).
  EXPECT_EQ(placements, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{c1_, 0, 3}, {c2_, 1, 2}}));
  // A line per week: the Monday course once per week of the line.
  options_.GrilleAImprimer = impUneLigneParSemaine;
  // With the fourth argument true the slice is the week number instead of the day. The diploma is
  // linked to the Monday course only, the Tuesday one being the TD's, so four weeks give exactly
  // four placements, and the room change at week 10 adds none.
  TCoursDansGrilleEmploi ligne(false, diplome_, {diplome_}, true, S("[8..11]"), 0);
  ligne.Remplir(options_, false);
  std::vector<uint32_t> semaines;
  for (const TypePlacementCours& p : ligne.Placements()) semaines.push_back(p.Tranche);
  EXPECT_EQ(semaines, (std::vector<uint32_t>{8, 9, 10, 11}));
  // Pages remembered for the web publication.
  source.Positionner(2);
  // Records the current entry under page 1. The second call with the same page adds entry 3 beside
  // entry 2 rather than replacing it.
  source.MemoriserTexte(1);
  source.Positionner(3);
  source.MemoriserTexte(1);
  EXPECT_EQ(source.EntreesDeLaPage(1), (std::vector<uint32_t>{2, 3}));
  // This list covers all the entries of the teacher, including entry 4, which was not recorded on
  // any page.
  EXPECT_EQ(source.EntreesDeLaRessource(prof2_), (std::vector<uint32_t>{3, 4}));
}

TEST_F(GrilleImpressionProgramme, GroupementDesPartiesEtPositionsGardees) {
  // A diploma printed with its TD part only gives a grid of the TD without the diploma.
  std::vector<int32_t> entree = Entrees({diplome_});
  // The option replaces the diploma by its parts, so the single grid holds the TD and not the
  // diploma it was asked for.
  std::vector<TypeRessourcesGrille> grilles = RessourcesParGrille(entree, ElementEnsemble(impAvecTDPourDiplome));
  ASSERT_EQ(grilles.size(), 1u);
  EXPECT_EQ(grilles[0].Ressources, std::vector<uint32_t>{td_});
  // A failure in the middle of a walk leaves the resource and course tables where they were.
  ASSERT_TRUE(XiAllerA(TableRessources, salle2_));
  ASSERT_TRUE(XiAllerA(TableCours, c3_));
  // The callback throws on its first call, so the positions have to be restored while the
  // exception passes through, and the exception itself must still reach the caller.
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
  // The room is in the list to show that the filter judges teachers only: it stays in both
  // results, whichever side is asked for.
  const std::vector<int32_t> tous = Entrees({prof1_, prof2_, salle1_});
  const std::vector<int32_t> seulProf1 = Entrees({prof1_, salle1_}), seulProf2 = Entrees({prof2_, salle1_});
  // The filter edits the list it is given, hence one copy for each direction.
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
  // The separator shows that at least two components were listed; their order is left open.
  EXPECT_NE(composantes.find(", "), std::string::npos) << composantes;
  EXPECT_EQ(TexteComposantesRegroupement(diplome_), "");
}

TEST_F(GrilleImpressionProgramme, Titres) {
  options_.GrilleAImprimer = impUneGrillePourPeriode;
  options_.ContenuTitre = ElementEnsemble(impTitreAvecNom) | ElementEnsemble(impTitreAvecDate) | ElementEnsemble(impTitreAvecNumeroSemaine);
  options_.ComplementTitre = 0;
  // The field debut is the expected start of the title, and nonAffiches the expected value of
  // ElementsNonAffiches once the title is built.
  struct Cas {
    const char* nom;
    uint32_t ressource;
    const char* semaines;
    std::string debut;
    uint8_t nonAffiches;
  };
  // Weeks 1 to 4 run on without a break, so text follows the name. Weeks 1, 2, 5 and 6 have a gap,
  // so the title stops at the name and the omission is reported as 12. A room record of 3 units
  // carries its count in brackets.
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
    // Only the start is compared, since what follows the dash is not spelled out here. When
    // something was left out, the whole title must equal the expected start.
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
  // The 16 characters are 6 for the name, 3 for the dash with its spaces and 7 for the month.
  EXPECT_EQ(titre.substr(0, 16), "DUPONT - octobre") << titre;
  EXPECT_EQ(titre.find(" au "), std::string::npos) << titre;
}

namespace {

// The items of a course's block in the grid of `ressource` over the weeks, as "text/kind".
std::vector<std::string> Items(const TOptionsImprimableEmploi& options, uint32_t ressource, uint32_t cours, const char* semaines) {
  // The grid covers one resource over the given weeks. If the course has several blocks there,
  // their items are joined in the order of the walk.
  TCoursDansGrilleEmploi grille(false, ressource, {ressource}, false, S(semaines), 0);
  grille.Remplir(options, false);
  grille.Preparer(options);
  std::vector<std::string> v;
  while (grille.Suivant()) {
    if (grille.CoursCourant() != cours) continue;
    // The course table is placed on the course before Contenu is called; the grid's own position
    // gives the block.
    XiAllerA(TableCours, cours);
    TypeInfosCours items;
    grille.Contenu(options, items);
    for (const TypeInfoCours& i : items) v.push_back(i.Texte + "/" + std::to_string(i.Genre));
  }
  return v;
}

}  // namespace

TEST_F(GrilleImpressionProgramme, ContenuDesBlocs) {
  // Gives the Monday course a second teacher, so that a block can show two names of one kind and a
  // teacher's own grid can have a colleague to show or hide.
  LierCours(c1_, {prof2_}, "[1..20]", 160);
  // A reference into options_: the changes made through it are seen by the later calls that
  // receive options_.
  TRenduCoursTS& rendu = options_.Rendu();
  for (int e : {eciMatiere, eciEnseignant, eciDiplome, eciSalle, eciPonderation, eciMemo}) rendu.Elements[e].Actif = true;
  rendu.RenduProf = ElementEnsemble(impAffProfNom);
  rendu.RenduMatiere = ElementEnsemble(impAffLibelle);
  struct Cas {
    const char* nom;
    uint32_t ressource;
    const char* semaines;
    bool autres;
    std::vector<std::string> items;
  };
  // The neutral weighting and the empty memo add nothing; a second resource of a kind follows the
  // first after ", " (kind 3).
  const std::vector<Cas> cas = {
      {"un enseignant", prof1_, "[1..20]", false, {"M/2", "2A/2", "B12/2", "B14/3"}},
      {"un enseignant, semaine 4", prof1_, "[4]", false, {"M/2", "2A/2", "B12/2"}},
      {"le diplome", diplome_, "[12]", false, {"M/2", "DUPONT/2", "DURAND/3", "B14/2"}},
      {"un enseignant et les autres", prof1_, "[12]", true, {"M/2", "DURAND/2", "2A/2", "B14/2"}},
      {"une salle", salle1_, "[4]", false, {"M/2", "DUPONT/2", "DURAND/3", "2A/2"}},
  };
  for (const Cas& c : cas) {
    rendu.Elements[eciAutres].Actif = c.autres;
    const std::vector<std::string> items = Items(options_, c.ressource, c1_, c.semaines);
    // The subject's label is the fixture's own.
    ASSERT_FALSE(items.empty()) << c.nom;
    std::vector<std::string> attendus = c.items;
    // The label is taken from the result but the kind is still imposed as 2, so the first item is
    // checked for its kind and not for its text.
    attendus[0] = items[0].substr(0, items[0].find('/')) + "/2";
    EXPECT_EQ(items, attendus) << c.nom;
  }
  // A TD part's block in a diploma's grid; which parts a grid lists.
  const uint32_t td2 = Propre(kGenreTD, "2A-G2", 4480), option = Propre(kGenreOption, "2A-LV2", 5040);
  const uint32_t autreDiplome = Propre(kGenreClasse, "2B", 5600);
  ASSERT_TRUE(CreerRelationRessources(diplome_, td2));
  ASSERT_TRUE(CreerRelationRessources(diplome_, option));
  // The parts belong to the diploma through its partitions.
  const auto partition = [&](const char* nom, std::initializer_list<uint32_t> parties) {
    ASSERT_TRUE(CreerPartition(nom, diplome_));
    // Read straight after the creation, while the partition table stands on the new record.
    const auto numero = static_cast<uint32_t>(TablePartitions->Numero);
    for (uint32_t p : parties) {
      ASSERT_TRUE(XiAllerA(TableRessources, p));
      TableRessources->NumeroPartition = numero;
      XiModifier(TableRessources);
    }
  };
  // The two TDs share one partition and the option sits in another. That is what separates the
  // cases of the table below.
  partition("TD", {td_, td2});
  partition("Langues", {option});
  ASSERT_EQ(ClasseDeLaRessourceDe(option), diplome_);
  // A TD's block names its own diploma only when the diploma is linked to the course.
  rendu.Elements[eciAutres].Actif = false;
  // Drops the first item, the subject, so that only the resources are compared.
  const auto sansMatiere = [&](uint32_t ressource, uint32_t cours) {
    std::vector<std::string> v = Items(options_, ressource, cours, "[4]");
    if (!v.empty()) v.erase(v.begin());
    return v;
  };
  EXPECT_EQ(sansMatiere(td_, c2_), (std::vector<std::string>{"DUPONT/2", "B12/2"}));
  // The link adds exactly one item, the diploma, between the teacher and the room.
  LierCours(c2_, {diplome_}, "[1..20]", 176);
  EXPECT_EQ(sansMatiere(td_, c2_), (std::vector<std::string>{"DUPONT/2", "2A/2", "B12/2"}));
  // Each row is the printed resource, the part and the expected answer. A teacher, a room or the
  // part's own diploma lists it. A TD lists an option of the same diploma and the reverse, but not
  // another TD of its own partition, nor itself. A whole diploma is not a part, so it gives false.
  const std::vector<std::tuple<const char*, uint32_t, uint32_t, bool>> parties = {
      {"enseignant", prof1_, td_, true},     {"salle", salle1_, option, true},   {"son diplome", diplome_, td_, true},
      {"autre diplome", autreDiplome, td_, false}, {"TD non lie", td2, td_, false}, {"lui-meme", td_, td_, false},
      {"option du diplome du TD", td_, option, true}, {"TD du diplome de l'option", option, td_, true},
      {"pas une partie", prof1_, diplome_, false},
  };
  for (const auto& [nom, imprimee, partie, attendu] : parties) EXPECT_EQ(EstPartieAffichee(imprimee, partie), attendu) << nom;
}

TEST_F(GrilleImpressionProgramme, BlocDeCoursImprime) {
  LibellesDemiHeures();
  // The Monday course as the fourth session of its grouping in week 4.
  ASSERT_TRUE(XiAllerA(TableCours, c1_));
  TableCours->Regroupement = 5;
  XiModifier(TableCours);
  options_.GrilleAImprimer = impUneGrilleParSemaine;
  options_.HorairesAffiches = impHorairesDansCours;
  options_.CouleurCours = impCouleurFondUni;
  options_.Rendu().InsertSessions = true;
  options_.Rendu().Elements[eciMatiere].Actif = true;
  options_.Rendu().Elements[eciSalle].Actif = true;
  TCoursDansGrilleEmploi grille(false, prof1_, {prof1_}, false, S("[4]"), 0);
  grille.Remplir(options_, false);
  grille.Preparer(options_);
  // The loop stops on the Monday course or at the end of the walk; the assertion after it tells
  // the two apart.
  while (grille.Suivant() && grille.CoursCourant() != c1_) {
  }
  ASSERT_EQ(grille.CoursCourant(), c1_);
  std::string debut, fin;
  // Starts as true so that the false expected below can only come from the call.
  bool distinct = true;
  grille.HorairesCourants(debut, fin, distinct);
  // Row 3 is 8h plus 3 times 30 minutes, and the course ends 2 rows later.
  ASSERT_EQ(debut, "9h30");
  ASSERT_EQ(fin, "10h30");
  ASSERT_FALSE(distinct);  // the next row starts at 10h30

  QImage image(400, 300, QImage::Format_RGB32);
  // The mid grey differs from the white, yellow and orange looked for below, so a pixel that was
  // never painted cannot pass for one of them.
  image.fill(qRgb(128, 128, 128));
  QPainter peintre(&image);
  platform::Canevas c(peintre);
  c.Font.Nom = "DejaVu Sans";
  c.Font.Hauteur = 11;
  TParametresEtiquettes etiquettes;
  etiquettes.Police = "DejaVu Sans";
  etiquettes.HauteurSouhaitee = 12;
  etiquettes.HauteurMin = 6;
  TParametresFormatteur formatteur;
  formatteur.HauteurSouhaitee = 18;
  formatteur.HauteurMin = 6;
  formatteur.MargeGauche = formatteur.MargeDroite = formatteur.MargeHaut = formatteur.MargeBas = 2;
  const platform::TRect bloc{100, 60, 300, 200};
  // The table is set on another course than the one printed, which makes the restoration checked
  // below visible.
  XiAllerA(TableCours, c3_);
  ImprimerCours(grille, c, bloc, options_, etiquettes, formatteur);
  // The painter is ended before the image is saved and read, so that it no longer holds the image
  // as its device.
  peintre.end();
  image.save(QStringLiteral(VELCOR_BINARY_DIR "/screens/bloc-cours.png"));
  EXPECT_EQ(XiNumeroCourant(TableCours), c3_);  // the course table is given back
  EXPECT_EQ(c.Font.Hauteur, 11);
  const QRgb blanc = qRgb(255, 255, 255), fond = qRgb(255, 255, 175), orange = qRgb(255, 153, 51);
  EXPECT_EQ(image.pixel(bloc.Left + 2, bloc.Top + 2), blanc);        // the start label
  // This point, (102, 202), lies below the block, whose bottom is 200: the end label spills into
  // the next row because distinct was false.
  EXPECT_EQ(image.pixel(bloc.Left + 2, bloc.Bottom + 2), blanc);     // the end label, atop the next row
  EXPECT_EQ(image.pixel(bloc.Right - 3, bloc.Bottom - 3), orange);   // the session's triangle
  EXPECT_EQ(image.pixel(bloc.Right - 3, bloc.Top + 3), fond);
  // The content written in the middle: dark pixels on the background.
  int sombres = 0;
  // The area is inset by 30 on each side, x from 130 to 269 and y from 90 to 169. The threshold of
  // 100 counts text only: the grey is 128, and the yellow and orange are lighter still.
  for (int y = bloc.Top + 30; y < bloc.Bottom - 30; ++y)
    for (int x = bloc.Left + 30; x < bloc.Right - 30; ++x) sombres += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
  EXPECT_GT(sombres, 20);
}

TEST_F(GrilleImpressionProgramme, DisponibilitesEtOccupation) {
  // The first teacher unavailable on Monday 8h-9h, wishing Tuesday 10h-11h.
  ASSERT_TRUE(XiAllerA(TableRessources, prof1_));
  // The mark goes to the current resource, hence the positioning before each call. The last four
  // numbers are first day, last day, first row and last row: 0, 0, 0, 1 is Monday 8h to 9h, and 1,
  // 1, 4, 5 is Tuesday 10h to 11h.
  ASSERT_EQ(AjouterIndisponibiliteRessource({kGenreIndisponibilite, S("[1..20]"), 0, 0, 0, 1}), kIndispoFait);
  ASSERT_TRUE(XiAllerA(TableRessources, prof1_));
  ASSERT_EQ(AjouterIndisponibiliteRessource({kGenreVoeu, S("[1..20]"), 1, 1, 4, 5}), kIndispoFait);
  ASSERT_TRUE(XiAllerA(TableRessources, salle1_));
  TableRessources->Salle.NombreSalles = 3;
  XiModifier(TableRessources);
  options_.GrilleAImprimer = impUneGrilleParSemaine;
  options_.DefinirSemaines(S("[4]"));
  options_.RenduGrille.Disponibilites =
      ElementEnsemble(impIndisponibilite) | ElementEnsemble(impVoeu) | ElementEnsemble(impOccupation);
  // Each cell as "tranche,row:flags[text]", the empty ones left out.
  const auto marques = [&](uint32_t ressource) -> std::vector<std::string> {
    TRessourcesGrilles source(static_cast<uint8_t>(GenreDeLaRessource(ressource)));
    EXPECT_EQ(source.Preparer(Entrees({ressource}), options_), 1);
    auto grille = source.CreerCoursDansGrille(options_);
    grille->Remplir(options_, false);
    grille->Preparer(options_);
    TypeMatriceDisponibilitesOrdonnees m;
    EXPECT_TRUE(XiAllerA(TableRessources, salle2_));
    source.RemplirDisponibilites(options_, grille->Coordonnees(), m);
    EXPECT_EQ(XiNumeroCourant(TableRessources), salle2_);
    // One slice for each of the five days.
    EXPECT_EQ(m.size(), 5u);
    std::vector<std::string> v;
    for (size_t t = 0; t < m.size(); ++t)
      for (size_t i = 0; i < m[t].size(); ++i)
        if (m[t][i].Drapeaux != 0)
          v.push_back(std::to_string(t) + "," + std::to_string(i) + ":" + std::to_string(m[t][i].Drapeaux) + m[t][i].Texte);
    return v;
  };
  // Flag 1 is the unavailability and flag 2 the wish, each over two rows. The teacher's courses
  // leave no mark although occupation is asked for.
  EXPECT_EQ(marques(prof1_), (std::vector<std::string>{"0,0:1", "0,1:1", "1,4:2", "1,5:2"}));
  // The room of three units: its courses counted in the cells they occupy; marks of the teacher
  // are not the room's.
  EXPECT_EQ(marques(salle1_), (std::vector<std::string>{"0,3:81", "0,4:81", "1,2:81", "1,3:81"}));
}

TEST_F(GrilleImpressionProgramme, RessourcesAImprimerEtPeriodesDeCalendrier) {
  // All teachers; all diplomas, then with their parts.
  std::vector<int32_t> profs, diplomes, avecParties;
  RemplirIndicesRessourcesAImprimer(1, 3, profs);
  EXPECT_EQ(profs, Entrees({prof1_, prof2_}));
  RemplirIndicesRessourcesAImprimer(1, 4, diplomes);
  EXPECT_EQ(diplomes, Entrees({diplome_}));
  RemplirIndicesRessourcesAImprimer(2, 4, avecParties);
  // The two entries are the diploma and its TD.
  EXPECT_EQ(avecParties.size(), 2u);
  // The resource of the current course.
  ASSERT_TRUE(XiAllerA(TableRessources, salle2_));
  std::vector<int32_t> courante;
  RemplirIndicesRessourcesAImprimer(0, 8, courante);
  EXPECT_EQ(courante, Entrees({salle2_}));

  // The diploma follows the default calendar: its first period named in the title instead of dates.
  ASSERT_TRUE(CreerCalendriersParDefaut());
  std::string nom;
  // The weeks have to match a period exactly: 1 to 13 has a name, while 1 to 12, one week short,
  // has none.
  ASSERT_TRUE(NomPeriodeCalendrierDuDomaine(S("[1..13]"), diplome_, nom));
  EXPECT_FALSE(nom.empty());
  // Starts non-empty to show that a failed search clears the text.
  std::string aucun = "x";
  EXPECT_FALSE(NomPeriodeCalendrierDuDomaine(S("[1..12]"), diplome_, aucun));
  EXPECT_EQ(aucun, "");
  options_.DefinirSemaines(S("[1..13]"));
  options_.ContenuTitre = ElementEnsemble(impTitreAvecNom) | ElementEnsemble(impTitreAvecDate) |
                          ElementEnsemble(impTitreAvecNumeroSemaine) | ElementEnsemble(impTitreAvecPeriodesCalendrier);
  TRessourcesGrilles source(kGenreClasse);
  ASSERT_EQ(source.Preparer(Entrees({diplome_}), options_), 1);
  std::string titre;
  source.TexteTitre(options_, 0, titre, false);
  // Dates and week numbers are requested too, yet the period's name stands in for both.
  EXPECT_EQ(titre, "2A - " + nom);
  std::vector<std::string> periodes;
  source.PeriodesCalendrier(periodes);
  EXPECT_EQ(periodes.size(), 5u);
  EXPECT_EQ(periodes[1].substr(0, nom.size()), nom);  // after the whole year
}

TEST_F(GrilleImpressionProgramme, GrillesDesEleves) {
  ASSERT_TRUE(CreerEleve("MARTIN", "Paul", 0));
  // The new pupil is the current record, so the number is read and the address set before the next
  // pupil is created.
  const uint32_t paul = XiNumeroCourant(TableEleves);
  ASSERT_TRUE(ModifierEmailEleve("   "));
  ASSERT_TRUE(CreerEleve("BERNARD", "Anne", 0));
  const uint32_t anne = XiNumeroCourant(TableEleves);
  ASSERT_TRUE(ModifierEmailEleve("anne@lycee.fr"));
  ASSERT_TRUE(AjouterEleveARessource(diplome_, paul));
  ASSERT_TRUE(AjouterEleveARessource(diplome_, anne));
  ASSERT_TRUE(AjouterEleveARessource(td_, anne));
  // An address of blanks is none.
  std::vector<uint32_t> avec{paul, anne}, sans{paul, anne};
  FiltrerElevesParEmail(avec, true);
  FiltrerElevesParEmail(sans, false);
  EXPECT_EQ(avec, std::vector<uint32_t>{anne});
  EXPECT_EQ(sans, std::vector<uint32_t>{paul});
  // One grid each, in name order, of the resources they belong to; titled with the full name and
  // the class.
  options_.DefinirSemaines(S("[1..4]"));
  options_.ContenuTitre = ElementEnsemble(impTitreAvecNom);
  TRessourcesGrilles source(kGenreEleveGrille);
  // Pupils are passed by their record numbers. Paul is given first, yet entry 1 is Anne, since
  // BERNARD sorts before MARTIN.
  ASSERT_EQ(source.Preparer({static_cast<int32_t>(paul), static_cast<int32_t>(anne)}, options_), 2);
  EXPECT_EQ(source.Entree(1).Ressource, anne);
  EXPECT_EQ(source.Entree(1).Genre, kGenreEleveGrille);
  std::vector<uint32_t> ressources = source.Entree(1).Ressources;
  std::sort(ressources.begin(), ressources.end());
  EXPECT_EQ(ressources, (std::vector<uint32_t>{diplome_, td_}));
  EXPECT_EQ(source.Entree(2).Ressources, std::vector<uint32_t>{diplome_});
  std::string titre;
  source.TexteTitre(options_, 0, titre, false);
  EXPECT_EQ(titre, "BERNARD Anne (2A)");
  // Moves to Paul's entry. He belongs to the diploma alone, so he gets the Monday course and not
  // the TD's Tuesday one, and a single placement stands for all four weeks.
  source.Suivant();
  auto grille = source.CreerCoursDansGrille(options_);
  grille->Remplir(options_, false);
  ASSERT_EQ(grille->Placements().size(), 1u);
  EXPECT_EQ(grille->Placements()[0].Cours, c1_);
}

TEST_F(GrilleImpressionProgramme, CouleursDesCours) {
  ASSERT_TRUE(XiAllerA(TableMatieres, matiere_));
  TableMatieres->Couleur = platform::RGB(0, 0, 200);
  XiModifier(TableMatieres);
  TCoursDansGrilleEmploi grille(false, prof1_, {prof1_}, false, S("[4]"), 0);
  grille.Remplir(options_, false);
  grille.Preparer(options_);
  // Either of the teacher's two courses will do as the first block, since both have the subject
  // coloured above.
  ASSERT_TRUE(grille.Suivant());
  ASSERT_TRUE(XiAllerA(TableCours, grille.CoursCourant()));
  const platform::TColor blanc = platform::RGB(255, 255, 255), noir = platform::RGB(0, 0, 0), bleu = platform::RGB(0, 0, 200);
  // Each row is the choice, the expected background and the expected text colour. The subject's
  // blue goes to one of the two, and the other is then white.
  const std::vector<std::tuple<TypeCouleurCoursImp, platform::TColor, platform::TColor>> cas = {
      {impCouleurSans, blanc, noir},
      {impCouleurFondMatiere, bleu, blanc},  // white on a dark background
      {impCouleurTexteMatiere, blanc, bleu},
      {impCouleurFondUni, options_.RenduGrille.CouleurCoursUni, noir},
  };
  for (const auto& [choix, fond, texte] : cas) {
    options_.CouleurCours = choix;
    // Both start at a value that no row expects, so a colour left unwritten would fail.
    platform::TColor f = 1, t = 1;
    grille.Couleurs(options_, f, t);
    EXPECT_EQ(f, fond) << static_cast<int>(choix);
    EXPECT_EQ(t, texte) << static_cast<int>(choix);
  }
}

}  // namespace
}  // namespace velcor::rapports
