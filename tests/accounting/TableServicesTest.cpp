// The teaching-service table: a course's rows per teacher and without teacher, holidays counted or
// not, weighting parts by view, contribution-only rows, the extraction steps' four actions, the
// period's weeks, the expansion levels and sums past 2^31 seconds.

#include "accounting/TableServices.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "BaseCalcul.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Ponderations.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Flux.h"

namespace {

TypeDomaineHebdomadaire SemainesTS(int a, int b) {
  TypeDomaineHebdomadaire d;
  d.Inclure(a, b);
  return d;
}

class TableServices : public velcor::test::AvecBaseCalcul {
 protected:
  void SetUp() override {
    velcor::test::AvecBaseCalcul::SetUp();
    geometrie_ = Geometrie;
    periode_ = SemainesPeriode;
    Geometrie.JoursParSemaine = 5;
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 100;
    Geometrie.CreneauxParHeure = 2;
    ParametresDeLaBase().SetPremiereDate(velcor::platform::EncoderDate(2008, 9, 1));
    SemainesPeriode = kDomaineComplet;
    ReglagesServices = {};
    ColonnesServicesParDefaut();
    DeploiementServices = {3, 3, 3, 3};
    PeriodeServices = {};
    EtapesServices().clear();
    ASSERT_TRUE(CreerRessource(kGenreEnseignant, "", "ARNAUD", "", 0, true));
    t1_ = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerRessource(kGenreEnseignant, "", "BERNARD", "", 0, true));
    t2_ = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerRessource(kGenreClasse, "", "6A", "", 0, true));
    c1_ = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    m1_ = XiNumeroCourant(TableMatieres);
  }
  void TearDown() override {
    ViderServices();
    EtapesServices().clear();
    ReglagesServices = {};
    DeploiementServices = {};
    Geometrie = geometrie_;
    SemainesPeriode = periode_;
    velcor::test::AvecBaseCalcul::TearDown();
  }
  // A course of `duree` slots at `place` (100: none) over the weeks, linked to the resources with
  // those weeks (or their own presence weeks).
  uint32_t Cours(uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                 std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> ressources, uint32_t ponderation = 0) {
    ValeursParDefautCours(*TableCours);
    TableCours->Genre = kGenreCoursSimple;
    TableCours->Etat = place < 100 ? kEtatPlace : kEtatAPlacer;
    TableCours->Place = place;
    TableCours->Duree = duree;
    TableCours->DomaineSemaines = semaines;
    TableCours->SemainesPlacees = place < 100 ? semaines : TypeDomaineHebdomadaire{};
    TableCours->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(semaines));
    TableCours->Matiere = m1_;
    TableCours->DansPeriode = 1;
    if (ponderation != 0) TableCours->Ponderation = ponderation;
    if (!XiInserer(TableCours)) return 0;
    const uint32_t cours = XiNumeroCourant(TableCours);
    for (auto& [r, s] : ressources) {
      *TableRelationsCours = TypeRelationCours{};
      TableRelationsCours->Ressource = r;
      TableRelationsCours->Cours = cours;
      TableRelationsCours->Genre = static_cast<uint8_t>(GenreDeLaRessource(r));
      TableRelationsCours->Semaines = s.EstVide() ? semaines : s;
      XiInserer(TableRelationsCours);
    }
    return cours;
  }
  // The rows of a level (any visibility), in display order.
  static std::vector<const TypeLigneService*> Lignes(uint32_t niveau) {
    std::vector<const TypeLigneService*> v;
    ParcourirLignesServices([&](uint32_t n) {
      if (LigneService(n)->Niveau == niveau) v.push_back(LigneService(n));
      return false;
    });
    return v;
  }
  static std::string Texte(uint32_t numero, std::string (*f)(const FormatDureeService&)) {
    AllerALigneService(numero);
    return f({});
  }
  uint32_t t1_ = 0, t2_ = 0, c1_ = 0, m1_ = 0;
  GeometrieGrille geometrie_;
  TypeDomaineHebdomadaire periode_;
};

TEST_F(TableServices, ACourseOfTwoTeachersIsListedUnderEachWithItsContribution) {
  XiAllerA(TableRessources, t1_);
  TableRessources->Enseignant.QuotiteService = 1800;
  XiModifier(TableRessources);
  XiAllerA(TableRessources, t2_);
  TableRessources->Enseignant.QuotiteService = 900;
  XiModifier(TableRessources);
  // One hour on Monday, weeks 1 to 10.
  Cours(0, 2, SemainesTS(1, 10), {{t1_, {}}, {t2_, {}}, {c1_, {}}});
  VueServices = kVueServicesEnseignants;
  ASSERT_TRUE(CalculerServices());
  const auto details = Lignes(kNiveauServiceDetail);
  ASSERT_EQ(details.size(), 2u);
  for (const auto* d : details) {
    EXPECT_EQ(d->JoursOuvres.Somme(), 36000);
    ASSERT_EQ(d->NumerosAutres.size(), 1u);
    EXPECT_EQ(d->NumerosAutres[0], c1_);
  }
  const auto parEnseignant = Lignes(1);
  ASSERT_EQ(parEnseignant.size(), 2u);
  EXPECT_EQ(parEnseignant[0]->NumeroRessource, t1_);
  EXPECT_EQ(parEnseignant[0]->Apport, 1800 * 36);
  EXPECT_EQ(parEnseignant[1]->NumeroRessource, t2_);
  EXPECT_EQ(parEnseignant[1]->Apport, 900 * 36);
  // The sub-family total adds both teachers' hours and both contributions; so do the grand totals.
  const auto rubriques = Lignes(0);
  ASSERT_EQ(rubriques.size(), 1u);
  EXPECT_EQ(rubriques[0]->JoursOuvres.Somme(), 72000);
  EXPECT_EQ(rubriques[0]->Apport, 2700 * 36);
  EXPECT_EQ(TotauxServices().JoursOuvres, 72000);
  EXPECT_EQ(TotauxServices().Apport, 2700 * 36);
  // Texts of the first teacher's total: 20h00 taught, 18h00 owed, a gap of 2h00.
  uint32_t ligne = 0;
  ParcourirLignesServices([&](uint32_t n) {
    ligne = n;
    return LigneService(n)->Niveau == 1;
  });
  EXPECT_EQ(Texte(ligne, TexteDureeTotaleLigneService), "10h00");
  EXPECT_EQ(Texte(ligne, TexteApportLigneService), " 18h00");
  EXPECT_EQ(Texte(ligne, TexteEcartLigneService), "-8h00");
  EXPECT_EQ(TexteRessourceLigneService(1), "ARNAUD");
}

TEST_F(TableServices, WeeksWithoutTheTeacherGiveARowWithoutTeacher) {
  Cours(0, 2, SemainesTS(1, 10), {{t1_, SemainesTS(1, 6)}, {c1_, {}}});
  for (uint8_t vue : {kVueServicesEnseignants, kVueServicesDiplomes}) {
    VueServices = vue;
    ASSERT_TRUE(CalculerServices());
    const auto details = Lignes(kNiveauServiceDetail);
    ASSERT_EQ(details.size(), 2u) << int(vue);
    int64_t avec = 0, sans = 0;
    std::string texte;
    ParcourirLignesServices([&](uint32_t n) {
      const TypeLigneService* l = LigneService(n);
      if (l->Niveau != kNiveauServiceDetail) return false;
      const bool sansEnseignant = vue == kVueServicesEnseignants ? l->NumeroRessource == 0 : l->NumerosAutres.empty();
      (sansEnseignant ? sans : avec) += l->JoursOuvres.Somme();
      if (sansEnseignant) texte = TexteRessourceLigneService(vue == kVueServicesEnseignants ? 1 : 3);
      return false;
    });
    EXPECT_EQ(avec, 6 * 3600) << int(vue);
    EXPECT_EQ(sans, 4 * 3600) << int(vue);
    EXPECT_FALSE(texte.empty());
    EXPECT_EQ(texte, TraduireCle("SupServiSansEnseignant"));
  }
}

TEST_F(TableServices, HolidaysCountInTheirOwnArrayOrNotAtAll) {
  const TDateTime lundi = ParametresDeLaBase().PremiereDate();
  ASSERT_TRUE(AjouterJourFerie(lundi + 14));  // Monday of week 3
  ASSERT_TRUE(AjouterJourFerie(lundi + 35));  // Monday of week 6
  Cours(0, 2, SemainesTS(1, 10), {{t1_, {}}});
  VueServices = kVueServicesEnseignants;
  struct Cas {
    bool feries;
    int64_t ouvres, feriees;
    const char* enseigne;
  };
  for (const Cas& c : {Cas{false, 8 * 3600, 0, "8h00"}, Cas{true, 8 * 3600, 2 * 3600, "10h00"}}) {
    ReglagesServices.ServicesJoursFeries = c.feries;
    ASSERT_TRUE(CalculerServices());
    const auto details = Lignes(kNiveauServiceDetail);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->JoursOuvres.Somme(), c.ouvres);
    EXPECT_EQ(details[0]->JoursFeries.Somme(), c.feriees);
    EXPECT_EQ(details[0]->JoursFeries.Valeur(3), c.feries ? 3600 : 0);
    ParcourirLignesServices([&](uint32_t n) {
      if (LigneService(n)->Niveau == kNiveauServiceDetail) EXPECT_EQ(TexteDureeEnseigneeLigneService(), c.enseigne);
      return false;
    });
  }
}

TEST_F(TableServices, AWeightingAddsItsPartOnlyInTheSubjectsAndTeachersViews) {
  ASSERT_TRUE(CreerPonderation(54000));
  const uint32_t p = XiNumeroCourant(TablePonderations);
  ASSERT_TRUE(CreerRessource(kGenreSalle, "", "S1", "", 0, true));
  const uint32_t salle = XiNumeroCourant(TableRessources);
  Cours(0, 2, SemainesTS(1, 1), {{t1_, {}}, {c1_, {}}, {salle, {}}}, p);
  for (uint8_t vue = 0; vue < kNombreVuesServices; ++vue) {
    VueServices = vue;
    ASSERT_TRUE(CalculerServices());
    const auto details = Lignes(kNiveauServiceDetail);
    ASSERT_EQ(details.size(), 1u) << int(vue);
    EXPECT_EQ(details[0]->JoursOuvres.Somme(), 3600) << int(vue);
    EXPECT_EQ(details[0]->PartPonderation.Somme(), vue <= kVueServicesEnseignants ? 1800 : 0) << int(vue);
  }
}

TEST_F(TableServices, ATeacherWithAContributionAndNoCourseHasARowOnlyFromTheSteps) {
  ASSERT_TRUE(CreerRessource(kGenreEnseignant, "", "CAMUS", "", 0, true));
  const uint32_t t3 = XiNumeroCourant(TableRessources);
  TableRessources->Enseignant.QuotiteService = 1500;
  XiModifier(TableRessources);
  Cours(0, 2, SemainesTS(1, 2), {{t1_, {}}});
  VueServices = kVueServicesEnseignants;
  auto ligneDe = [](uint32_t r) {
    const TypeLigneService* trouvee = nullptr;
    ParcourirLignesServices([&](uint32_t n) {
      if (LigneService(n)->NumeroRessource == r && LigneService(n)->Niveau == 1) trouvee = LigneService(n);
      return trouvee != nullptr;
    });
    return trouvee;
  };
  // Without steps: nobody is named, no contribution-only row.
  ASSERT_TRUE(CalculerServices());
  EXPECT_EQ(ligneDe(t3), nullptr);
  // The default steps name every teacher; a teacher with nothing owed stays out.
  ReinitialiserEtapesServices();
  ASSERT_TRUE(CalculerServices());
  ASSERT_NE(ligneDe(t3), nullptr);
  EXPECT_EQ(ligneDe(t3)->Apport, 1500 * 36);
  EXPECT_EQ(ligneDe(t3)->JoursOuvres.Somme(), 0);
  EXPECT_EQ(ligneDe(t2_), nullptr);
  // Only from extracted courses: no such rows.
  ReglagesServices.ServicesCoursExtraitsSeulement = true;
  AppliquerEtapeCoursExtraits();
  ASSERT_TRUE(CalculerServices());
  EXPECT_EQ(ligneDe(t3), nullptr);
}

TEST_F(TableServices, EachStepActionChoosesItsCourses) {
  const uint32_t a = Cours(0, 2, SemainesTS(1, 1), {{t1_, {}}});
  const uint32_t b = Cours(2, 2, SemainesTS(1, 1), {{t2_, {}}});
  const uint32_t c = Cours(4, 2, SemainesTS(1, 1), {{t1_, {}}, {t2_, {}}});
  VueServices = kVueServicesEnseignants;
  auto cours = [] {
    std::vector<uint32_t> v;
    ParcourirLignesServices([&](uint32_t n) {
      const uint32_t k = LigneService(n)->Cours;
      if (k != 0 && std::find(v.begin(), v.end(), k) == v.end()) v.push_back(k);
      return false;
    });
    std::sort(v.begin(), v.end());
    return v;
  };
  auto etape = [](uint8_t action, std::vector<uint32_t> enseignants) {
    TypeEtapeService e;
    e.Action = action;
    e.Enseignants = std::move(enseignants);
    return e;
  };
  struct Cas {
    std::vector<TypeEtapeService> etapes;
    std::vector<uint32_t> attendus;
  };
  const std::vector<Cas> cas = {
      {{}, {a, b, c}},
      {{etape(kEtapeRemplacer, {t1_})}, {a, c}},
      {{etape(kEtapeRemplacer, {t1_}), etape(kEtapeAjouter, {t2_})}, {a, b, c}},
      {{etape(kEtapeRemplacer, {}), etape(kEtapeGarderSeulement, {t2_})}, {b, c}},
      // Removing t2's courses takes away only the rows that name him: c keeps t1's row.
      {{etape(kEtapeRemplacer, {}), etape(kEtapeEnlever, {t2_})}, {a, c}},
      // A first step that is not a replace starts from every course.
      {{etape(kEtapeEnlever, {t1_})}, {b, c}},
  };
  for (size_t i = 0; i < cas.size(); ++i) {
    EtapesServices().clear();
    for (const auto& e : cas[i].etapes) InsererEtapeService(e);
    ASSERT_TRUE(CalculerServices());
    EXPECT_EQ(cours(), cas[i].attendus) << "case " << i;
  }
  // The remove step takes only the rows naming the teacher: the course shared with t1 keeps his.
  EtapesServices().clear();
  InsererEtapeService(etape(kEtapeRemplacer, {}));
  InsererEtapeService(etape(kEtapeEnlever, {t2_}));
  ASSERT_TRUE(CalculerServices());
  for (uint32_t n : LignesServiceDuCours(c)) EXPECT_EQ(LigneService(n)->NumeroRessource, t1_);
}

TEST_F(TableServices, AReplaceKeepsOnlyTheStepsLimitedToExtractedCourses) {
  ReglagesServices.ServicesCoursExtraitsSeulement = true;
  EXPECT_TRUE(EtapesServicesParDefaut());
  ReinitialiserEtapesServices();
  AppliquerEtapeCoursExtraits();
  EXPECT_TRUE(EtapesServicesParDefaut() == false);
  EXPECT_FALSE(ExtractionServicesPersonnalisee());
  TypeEtapeService ajout;
  ajout.Action = kEtapeAjouter;
  ajout.Enseignants = {t1_};
  InsererEtapeService(ajout);
  EXPECT_TRUE(ExtractionServicesPersonnalisee());
  ASSERT_EQ(EtapesServices().size(), 3u);
  // The dialog's replace: earlier unlimited steps go, the limited one stays.
  SupprimerEtapesNonLimitees();
  TypeEtapeService remplacer;
  remplacer.Enseignants = {t2_};
  InsererEtapeService(remplacer);
  ASSERT_EQ(EtapesServices().size(), 2u);
  int limitees = 0;
  for (const auto& [n, e] : EtapesServices()) limitees += e.Limitee;
  EXPECT_EQ(limitees, 1);
  EXPECT_TRUE(ExtractionServicesPersonnalisee());
  // Switching the setting off drops the limited step.
  ReglagesServices.ServicesCoursExtraitsSeulement = false;
  AppliquerEtapeCoursExtraits();
  ASSERT_EQ(EtapesServices().size(), 1u);
  EXPECT_EQ(EtapesServices().begin()->second.Limitee, 0);
}

TEST_F(TableServices, ThePeriodOfTheViewLimitsTheWeeks) {
  // Wednesday of week 2 to Tuesday of week 5: a Monday course counts weeks 3 to 5, a Thursday
  // course weeks 2 to 4.
  const TDateTime lundi = ParametresDeLaBase().PremiereDate();
  PeriodeServices[kVueServicesEnseignants] = {lundi + 9, lundi + 29};
  const uint32_t lundiCours = Cours(0, 2, SemainesTS(1, 10), {{t1_, {}}});
  const uint32_t jeudiCours = Cours(60, 2, SemainesTS(1, 10), {{t1_, {}}});
  VueServices = kVueServicesEnseignants;
  ASSERT_TRUE(CalculerServices());
  const auto semaines = [](uint32_t cours) {
    const auto lignes = LignesServiceDuCours(cours);
    return lignes.empty() ? TypeDomaineHebdomadaire{} : LigneService(lignes[0])->Semaines;
  };
  EXPECT_EQ(semaines(lundiCours), SemainesTS(3, 5));
  EXPECT_EQ(semaines(jeudiCours), SemainesTS(2, 4));
  // Moved onto the working weeks 6 to 8, keeping the weekdays.
  SemainesPeriode = SemainesTS(6, 8);
  RecalerPeriodesServices();
  EXPECT_EQ(PeriodeServices[kVueServicesEnseignants].Debut, lundi + 37);
  EXPECT_EQ(PeriodeServices[kVueServicesEnseignants].Fin, lundi + 50);
  // Unset dates take the first and last working days; no working week sets them back to 0.
  EXPECT_EQ(PeriodeServices[kVueServicesMatieres].Debut, lundi + 35);
  EXPECT_EQ(PeriodeServices[kVueServicesMatieres].Fin, lundi + 49 + ParametresDeLaBase().DernierJourOuvre() - 1);
  SemainesPeriode = TypeDomaineHebdomadaire{};
  RecalerPeriodesServices();
  EXPECT_EQ(PeriodeServices[kVueServicesEnseignants].Debut, 0);
  EXPECT_EQ(PeriodeServices[kVueServicesEnseignants].Fin, 0);
}

TEST_F(TableServices, TheExpansionLevelChoosesTheRowsShown) {
  Cours(0, 2, SemainesTS(1, 2), {{t1_, {}}, {c1_, {}}});
  Cours(2, 2, SemainesTS(1, 2), {{t2_, {}}, {c1_, {}}});
  VueServices = kVueServicesEnseignants;
  DeploiementServices[kVueServicesEnseignants] = 0;
  ASSERT_TRUE(CalculerServices());
  // One sub-family total; two teachers; two subject totals; two courses.
  const int32_t attendus[] = {1, 3, 5, 7};
  EXPECT_EQ(NombreLignesServices(), attendus[0]);
  for (int32_t niveau = 0; niveau <= 3; ++niveau) {
    DeployerServices(niveau);
    EXPECT_EQ(NombreLignesServices(), attendus[niveau]) << niveau;
  }
  EXPECT_EQ(NombreTotalLignesServices(), 7);
  // The display order walks the hierarchy: total, teacher, subject, course.
  std::vector<uint32_t> niveaux;
  for (int32_t r = 1; r <= NombreLignesServices(); ++r) niveaux.push_back(LigneService(LigneServiceDeRang(r))->Niveau);
  EXPECT_EQ(niveaux, (std::vector<uint32_t>{0, 1, 2, 3, 1, 2, 3}));
  // One row's children.
  DeployerServices(0);
  const uint32_t total = LigneServiceDeRang(1);
  EXPECT_EQ(EnfantsLigneService(total).size(), 2u);
}

TEST_F(TableServices, SumsPastTwoToTheThirtyOneSecondsKeepTheirValue) {
  // 40,000 slots at 2 an hour are 72,000,000 s a week; over 52 weeks 3,744,000,000 s.
  Cours(0, 40000, SemainesTS(1, 52), {{t1_, {}}});
  VueServices = kVueServicesEnseignants;
  ASSERT_TRUE(CalculerServices());
  const auto details = Lignes(kNiveauServiceDetail);
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0]->JoursOuvres.Somme(), int64_t{3744000000});
  EXPECT_EQ(details[0]->JoursOuvres.SommeSurDomaine(SemainesTS(1, 52)), int64_t{3744000000});
  EXPECT_EQ(TotauxServices().JoursOuvres, int64_t{3744000000});
  ParcourirLignesServices([&](uint32_t n) {
    if (LigneService(n)->Niveau == kNiveauServiceDetail) EXPECT_EQ(TexteDureeTotaleLigneService(), "1 040 000h00");
    return false;
  });
}

// The subjects' rows follow their name order, or their code order while the lists show the codes.
TEST_F(TableServices, SubjectsFollowTheirCodesWhileTheListsShowThem) {
  ASSERT_TRUE(CreerMatiere("AA", "Zoologie"));
  const uint32_t m2 = XiNumeroCourant(TableMatieres);
  Cours(0, 2, SemainesTS(1, 1), {{t1_, {}}});
  const uint32_t c2 = Cours(2, 2, SemainesTS(1, 1), {{t1_, {}}});
  ASSERT_TRUE(XiAllerA(TableCours, c2));
  TableCours->Matiere = m2;
  ASSERT_TRUE(XiModifier(TableCours));
  VueServices = kVueServicesMatieres;
  for (const auto& [codes, premiere] : {std::pair{0, m1_}, std::pair{1, m2}}) {
    FixerChampEnteteConfiguration(104, codes);
    ASSERT_TRUE(CalculerServices());
    const auto parMatiere = Lignes(1);
    ASSERT_EQ(parMatiere.size(), 2u);
    EXPECT_EQ(parMatiere[0]->NumeroMatiere, premiere) << "codes shown: " << codes;
  }
  FixerChampEnteteConfiguration(104, 0);
}

// With the lists reduced to the viewable resources, only the courses of a viewable resource count.
TEST_F(TableServices, ReducedListsKeepOnlyTheCoursesOfViewableResources) {
  for (const auto& [r, visible] : {std::pair{t1_, uint8_t{1}}, std::pair{t2_, uint8_t{0}}}) {
    if (AllerAVisibiliteRessource(r)) ModifierVisibiliteCourante(visible);
    else ASSERT_TRUE(CreerVisibiliteRessource(r, visible));
    ASSERT_EQ(VisibiliteRessourceDe(r), visible);
  }
  Cours(0, 2, SemainesTS(1, 2), {{t1_, {}}, {c1_, {}}});
  Cours(2, 2, SemainesTS(1, 2), {{t2_, {}}});
  VueServices = kVueServicesEnseignants;
  for (uint8_t reduites : {0, 1}) {
    OptionDonneesVisibles = reduites;
    ASSERT_TRUE(CalculerServices());
    const auto details = Lignes(kNiveauServiceDetail);
    ASSERT_EQ(details.size(), reduites != 0 ? 1u : 2u);
    if (reduites != 0) EXPECT_EQ(details[0]->NumeroRessource, t1_);
    EXPECT_EQ(TotauxServices().JoursOuvres, (reduites != 0 ? 2 : 4) * 3600);
  }
  OptionDonneesVisibles = 0;
}

// The weekly arrays keep one value on a set of weeks until their values differ by week; every
// operation must read as a plain array of 52 values would, whichever form it is in.
TEST(TableauServices, AnyMixOfOperationsReadsAsAPlainArrayOfFiftyTwoWeeks) {
  struct Modele {
    std::array<int64_t, 53> v{};
    int64_t Somme(const TypeDomaineHebdomadaire& d) const {
      int64_t s = 0;
      for (int w = 1; w <= 52; ++w) s += d.Contient(w) ? v[static_cast<size_t>(w)] : 0;
      return s;
    }
  };
  auto verifier = [](const TypeArrayOfInt64AvecCumul& a, const Modele& m, int etape) {
    for (int w = 1; w <= 52; ++w) ASSERT_EQ(a.Valeur(w), m.v[static_cast<size_t>(w)]) << "step " << etape << " week " << w;
    ASSERT_EQ(a.Somme(), m.Somme(kDomaineComplet)) << "step " << etape;
    ASSERT_EQ(a.SommeSurDomaine(SemainesTS(5, 20)), m.Somme(SemainesTS(5, 20))) << "step " << etape;
    ASSERT_EQ(a.Valeur(0), 0);
    ASSERT_EQ(a.Valeur(53), 0);
  };
  const int64_t valeurs[] = {0, 3600, 1800, -50, int64_t{3} << 40};
  uint32_t graine = 12345;
  auto hasard = [&](uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 16) % n;
  };
  TypeArrayOfInt64AvecCumul a;
  Modele m;
  for (int etape = 0; etape < 400; ++etape) {
    const int64_t x = valeurs[hasard(5)];
    const int p = 1 + static_cast<int>(hasard(52)), q = p + static_cast<int>(hasard(20));
    const TypeDomaineHebdomadaire d = SemainesTS(p, q);
    switch (hasard(5)) {
      case 0:
        a.Fixer(p, x);
        m.v[static_cast<size_t>(p)] = x;
        break;
      case 1:
        a.RemplirSurDomaine(x, d);
        for (int w = 1; w <= 52; ++w) m.v[static_cast<size_t>(w)] = d.Contient(w) ? x : 0;
        break;
      case 2: {  // adding a one-value array (a detail row into its total)
        TypeArrayOfInt64AvecCumul b;
        b.RemplirSurDomaine(x, SemainesTS(q - 5, q + 3));
        const TypeDomaineHebdomadaire sur = hasard(2) == 0 ? d : kDomaineComplet;
        a.AjouterSurDomaine(b, sur);
        for (int w = 1; w <= 52; ++w)
          if (sur.Contient(w)) m.v[static_cast<size_t>(w)] += b.Valeur(w);
        break;
      }
      case 3: {  // adding an array of values by week (a total into another)
        TypeArrayOfInt64AvecCumul b;
        b.Fixer(p, x);
        b.Fixer(q <= 52 ? q : 52, 7);
        a.AjouterSurDomaine(b, kDomaineComplet);
        for (int w = 1; w <= 52; ++w) m.v[static_cast<size_t>(w)] += b.Valeur(w);
        break;
      }
      default: {  // a copy is independent of its source, both ways
        TypeArrayOfInt64AvecCumul copie = a;
        copie.Fixer(p, x + 1);
        verifier(a, m, etape);
        a.Fixer(53, 99);  // outside the year: nothing
        TypeArrayOfInt64AvecCumul autre;
        autre = copie;
        ASSERT_EQ(autre.Valeur(p), x + 1);
        break;
      }
    }
    verifier(a, m, etape);
  }
}

TEST_F(TableServices, AnInterruptedComputationStopsAndSaysSo) {
  for (int i = 0; i < 5; ++i) Cours(static_cast<uint32_t>(i * 2), 2, SemainesTS(1, 1), {{t1_, {}}});
  VueServices = kVueServicesEnseignants;
  int appels = 0;
  EXPECT_FALSE(CalculerServices([&] { return ++appels == 2; }));
  EXPECT_EQ(appels, 2);
  EXPECT_TRUE(CalculerServices([] { return false; }));
  EXPECT_EQ(Lignes(kNiveauServiceDetail).size(), 5u);
}

TEST_F(TableServices, ThePeriodsGoThroughTheUserConfiguration) {
  // View 1 from Monday 1 to Friday 26 September 2008; the others unset.
  const double debut = velcor::platform::EncoderDate(2008, 9, 1), fin = velcor::platform::EncoderDate(2008, 9, 26);
  PeriodeServices[kVueServicesEnseignants] = {debut, fin};
  velcor::platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  const std::string octets(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
  // The block: its size 64, then view 0's two zero dates, then view 1's first and last dates.
  unsigned char attendu[4 + 32];
  const int32_t taille = 64;
  std::memcpy(attendu, &taille, 4);
  std::memset(attendu + 4, 0, 16);
  std::memcpy(attendu + 20, &debut, 8);
  std::memcpy(attendu + 28, &fin, 8);
  EXPECT_NE(octets.find(std::string(reinterpret_cast<const char*>(attendu), sizeof attendu)), std::string::npos);
  PeriodeServices = {};
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
  EXPECT_EQ(PeriodeServices[kVueServicesEnseignants].Debut, debut);
  EXPECT_EQ(PeriodeServices[kVueServicesEnseignants].Fin, fin);
  EXPECT_EQ(PeriodeServices[kVueServicesSalles].Debut, 0);
  InitialiserParametresUtilisateur();
}

}  // namespace

// A sub-family's duration is named once for the services table and for whoever looks it up (the
// export's family columns): "family/" within 14 characters, the whole within 30.
TEST(NomDureeFamille, CutsTheFamilyThenTheWhole) {
  const std::pair<std::pair<const char*, const char*>, const char*> cas[] = {
      {{"Mat", "T1"}, "Mat/T1"},
      {{"Enseignements generaux", "T1"}, "Enseignements T1"},
      {{"Langues", "Anglais renforce en section europeenne"}, "Langues/Anglais renforce en se"},
      {{"", "T2"}, "/T2"},
  };
  for (const auto& [entree, attendu] : cas) EXPECT_EQ(NomDureeFamille(entree.first, entree.second), attendu) << entree.first;
}
