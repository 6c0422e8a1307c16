// The apprenticeship-centre service of a teacher: the weekly cases of realised T2, spare time and
// overtime, the T1 cycle at the year's end, the adjusted yearly values, the realised period's modes,
// the real-T3 and monthly accountings, and the remaining volumes and texts.

#include "accounting/ServiceCFA.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BaseCalcul.h"
#include "courses/ExtractionRessources.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/Statuts.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "accounting/CumulsSousFamilles.h"
#include "accounting/QuotitesProfesseurs.h"

namespace {

constexpr int32_t kHeure = 60;

class ServiceCFA : public velcor::test::AvecBaseCalcul {
 protected:
  void SetUp() override {
    velcor::test::AvecBaseCalcul::SetUp();
    ParametresCFA = {};
    periode_ = SemainesPeriode;
    ParametresDeLaBase().SetPremiereDate(velcor::platform::EncoderDate(2008, 9, 1));
    ASSERT_TRUE(CreerFamille(kFamilleMatieres, "CFA"));
    const uint32_t cfa = XiNumeroCourant(TableFamilles);
    for (const char* categorie : {"T1", "T2", "T3", "A1", "A2"}) {
      ASSERT_TRUE(CreerSousFamille(categorie, cfa));
      const uint32_t sousFamille = XiNumeroCourant(TableSousFamilles);
      ASSERT_TRUE(CreerMatiere(categorie, categorie));
      matieres_[categorie] = XiNumeroCourant(TableMatieres);
      ASSERT_TRUE(CreerRelationFamille(sousFamille, matieres_[categorie]));
    }
    // Rows of another base's teacher of the same record number would add up.
    ViderCumuls();
    PreparerFamillesCFA();
    // A status whose T2 coefficient is 0: no converted T2 unless a case asks for one.
    ASSERT_TRUE(CreerStatut("Sans T2", 100000, 100000, 0));
    enseignant_ = CreerEnseignant("VIDAL");
    ASSERT_TRUE(ModifierStatutRessource(XiNumeroCourant(TableStatuts), false));
    ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(3500, kDomaineComplet));
    XiAllerA(TableRessources, enseignant_);
  }
  void TearDown() override {
    SemainesPeriode = periode_;
    ParametresCFA = {};
    DateDuJour = nullptr;
    velcor::test::AvecBaseCalcul::TearDown();
  }
  // Hours of a category on a week, as the totals accumulate them.
  void Heures(const char* categorie, int semaine, int32_t minutes) {
    TFixedArrayOfValeurHebdomadaire w;
    TFixedArrayOfValeurMensuelle m;
    w.ModifierValeur(semaine, minutes);
    m.ModifierValeur(1, minutes);
    CumulerHeuresCours(kGenreCumulEnseignant, enseignant_, matieres_[categorie], w, w, m, m);
  }
  static size_t S(int semaine) { return static_cast<size_t>(semaine - 1); }
  std::map<std::string, uint32_t> matieres_;
  uint32_t enseignant_ = 0;
  TypeDomaineHebdomadaire periode_;
};

TEST_F(ServiceCFA, WeeklyRealisedT2SpareTimeAndOvertime) {
  Heures("T1", 1, 37 * kHeure);
  Heures("T1", 2, 40 * kHeure);
  Heures("T1", 3, 25 * kHeure);
  Heures("T2", 3, 5 * kHeure);
  Heures("T3", 3, 3 * kHeure);
  Heures("A1", 3, 3 * kHeure);
  Heures("T1", 4, 30 * kHeure);
  Heures("T3", 4, 4 * kHeure);
  CalculerServiceEnseignantCFA(true);
  const ResultatsCFA& r = ::ServiceCFA;
  EXPECT_EQ(r.T2Reel[S(1)], 0);
  EXPECT_EQ(r.HSS[S(1)], 2 * kHeure);
  EXPECT_EQ(r.HSS[S(2)], 3 * kHeure) << "capped at the weekly maximum";
  EXPECT_EQ(r.T2Reel[S(3)], 0);
  EXPECT_EQ(r.Disponible[S(3)], 0);
  EXPECT_EQ(r.Total1[S(3)], 31 * kHeure);
  EXPECT_EQ(r.HSS[S(3)], 0);
  EXPECT_EQ(r.T2Reel[S(4)], 1 * kHeure);
  EXPECT_EQ(r.Total1[S(4)], 35 * kHeure);
  EXPECT_EQ(r.HSS[S(4)], 0);
  EXPECT_EQ(r.Disponible[S(5)], 35 * kHeure);
  EXPECT_EQ(HeuresSupSemainesCFA(kDomaineComplet), 5 * kHeure);
  EXPECT_EQ(TexteHeuresSupSemainesCFA(kDomaineComplet), "5h00");
  // Only when the teacher has a monthly quotity is overtime left to the months.
  ASSERT_TRUE(ModifierQuotiteMensuelleRessource(14000));
  Heures("T3", 5, 200 * kHeure);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(HeuresSupSemainesCFA(kDomaineComplet), 0);
  EXPECT_EQ(HeuresSupAnneeCFA(), 0);
  int32_t hcm = 0;
  for (int32_t h : r.HCM) hcm += h;
  EXPECT_GT(hcm, 0);
  EXPECT_EQ(HeuresComplementairesCFA(), hcm);
}

TEST_F(ServiceCFA, TheT1CycleStopsBeforeTheYearsEndAndLimitsMarkTheirWeeks) {
  ASSERT_TRUE(ModifierMaxT1CycleRessource(100));
  ASSERT_TRUE(ModifierMaxT1HebdoRessource(100));
  XiAllerA(TableRessources, enseignant_);
  Heures("T1", 52, 10 * kHeure);
  Heures("T1", 20, 30);
  CalculerServiceEnseignantCFA(true);
  const ResultatsCFA& r = ::ServiceCFA;
  EXPECT_EQ(r.CycleT1[S(50)], 10 * kHeure);
  EXPECT_EQ(r.CycleT1[S(51)], 0);
  EXPECT_EQ(r.CycleT1[S(52)], 0);
  TypeDomaineHebdomadaire attendu;
  attendu.Inclure(50);
  EXPECT_EQ(r.DepassementT1Cycle, attendu);
  TypeDomaineHebdomadaire semaine;
  semaine.Inclure(52);
  EXPECT_EQ(r.DepassementT1Semaine, semaine);
  XiAllerA(TableRessources, enseignant_);
  EXPECT_EQ(ExtractionRessources.DepassementT1EnseignantCourant(true), attendu);
}

TEST_F(ServiceCFA, AbsencesAdjustTheYearAndAServiceOfZeroLeavesNothing) {
  ASSERT_TRUE(ModifierQuotiteServiceRessource(100000));
  XiAllerA(TableRessources, enseignant_);
  const int32_t t1 = TableRessources->Enseignant.QuotiteT1;
  // No A1 nor A2 hours: the adjusted values are the teacher's own.
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(T1EnseignantCFA(true), t1);
  EXPECT_EQ(T2EnseignantCFA(true), T2EnseignantCFA(false));
  Heures("A1", 3, 100 * kHeure);  // a tenth of the service
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(T1EnseignantCFA(true), MulDiv(t1, 900 * kHeure, 1000 * kHeure));
  EXPECT_EQ(ApportEnseignantCFA(true), 100000 - 10000);
  EXPECT_EQ(ApportEnseignantCFA(false), 100000);
  TableRessources->Enseignant.QuotiteService = 0;
  XiModifier(TableRessources);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(T1EnseignantCFA(true), 0);
  EXPECT_EQ(T3EnseignantCFA(true), 0);
}

// A reader asking again for the same teacher on an unchanged base keeps the results; any change it
// read (a record, an accumulated row, a setting, another teacher, the realised period) computes anew.
TEST_F(ServiceCFA, AnUnchangedBaseAndTeacherKeepTheResultsAnyChangeComputesAnew) {
  Heures("T1", 1, 37 * kHeure);
  CalculerServiceEnseignantCFA(true);
  const uint64_t n = CalculsServiceCFAEffectues();
  const ResultatsCFA avant = ::ServiceCFA;
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(ExtractionRessources.DepassementT1EnseignantCourant(false), avant.DepassementT1Semaine);
  EXPECT_EQ(CalculsServiceCFAEffectues(), n);
  EXPECT_EQ(::ServiceCFA.HSS, avant.HSS);

  Heures("T1", 2, 40 * kHeure);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(CalculsServiceCFAEffectues(), n + 1);
  EXPECT_EQ(::ServiceCFA.HSS[S(2)], 3 * kHeure) << "the new row is read";

  ASSERT_TRUE(ModifierMaxT1HebdoRessource(100));
  XiAllerA(TableRessources, enseignant_);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(CalculsServiceCFAEffectues(), n + 2);

  Reglages.MaxHSSProfesseur = 100;
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(CalculsServiceCFAEffectues(), n + 3);
  EXPECT_EQ(::ServiceCFA.HSS[S(2)], 1 * kHeure);
  Reglages.MaxHSSProfesseur = ReglagesBase{}.MaxHSSProfesseur;

  ParametresCFA.PeriodeRealise = 2;
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(CalculsServiceCFAEffectues(), n + 4);

  const uint32_t autre = CreerEnseignant("MARTY");
  XiAllerA(TableRessources, autre);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(CalculsServiceCFAEffectues(), n + 5);
  EXPECT_EQ(::ServiceCFA.ST1, 0);
  XiAllerA(TableRessources, enseignant_);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(::ServiceCFA.ST1, 77 * kHeure);
}

TEST_F(ServiceCFA, TheRealisedPeriodByModeAndTheRealT3) {
  struct Cas {
    int32_t mode;
    int annee, mois, jour;
    int premiere, derniere;  // the period expected, 0 0 when empty
  };
  ASSERT_TRUE(ModifierQuotiteServiceRessource(100000));
  XiAllerA(TableRessources, enseignant_);
  SemainesPeriode = TypeDomaineHebdomadaire{};
  SemainesPeriode.Inclure(3, 7);
  for (const Cas& c : {Cas{0, 2008, 9, 3, 0, 0}, Cas{1, 2008, 9, 3, 1, 1}, Cas{0, 2008, 9, 17, 1, 2},
                       Cas{1, 2009, 9, 30, 1, 52}, Cas{0, 2008, 8, 1, 0, 0}, Cas{2, 2008, 9, 3, 1, 7}}) {
    SCOPED_TRACE(c.mode);
    static TDateTime aujourdhui;
    aujourdhui = velcor::platform::EncoderDate(c.annee, c.mois, c.jour);
    DateDuJour = [] { return aujourdhui; };
    ParametresCFA.PeriodeRealise = c.mode;
    CalculerServiceEnseignantCFA(true);
    TypeDomaineHebdomadaire attendu;
    if (c.premiere != 0) attendu.Inclure(c.premiere, c.derniere);
    EXPECT_EQ(::ServiceCFA.Periode, attendu);
  }
  // Real T3: the retained T3 is the T3 done, whatever the minimum.
  Heures("T3", 2, 5 * kHeure);
  CalculerServiceEnseignantCFA(true);
  EXPECT_GT(T3MinimumCFA(), 5 * kHeure);
  EXPECT_EQ(TotalT3RetenuCFA(), T3MinimumCFA());
  ASSERT_TRUE(ModifierModeCalculHSRessource(1));
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(TotalT3RetenuCFA(), 5 * kHeure);
}

// Under a `JourServiceCFA` the clock is read once, at the first computation: a list's teachers all
// count up to that day; once it is gone each computation reads the clock again.
TEST_F(ServiceCFA, AListsDayIsReadOnceAndTheClockAgainAfterIt) {
  static TDateTime aujourdhui;
  static int lectures = 0;
  lectures = 0;
  DateDuJour = [] {
    ++lectures;
    return aujourdhui;
  };
  ParametresCFA.PeriodeRealise = 0;
  const uint32_t autre = CreerEnseignant("MARTY");
  TypeDomaineHebdomadaire deux, six;
  deux.Inclure(1, 2);
  six.Inclure(1, 6);
  {
    const JourServiceCFA jour;
    {
      const JourServiceCFA interieur;
    }
    aujourdhui = velcor::platform::EncoderDate(2008, 9, 17);
    XiAllerA(TableRessources, enseignant_);
    CalculerServiceEnseignantCFA(true);
    EXPECT_EQ(::ServiceCFA.Periode, deux);
    aujourdhui = velcor::platform::EncoderDate(2008, 10, 15);
    XiAllerA(TableRessources, autre);
    CalculerServiceEnseignantCFA(true);
    EXPECT_EQ(::ServiceCFA.Periode, deux) << "the day the list started with, an inner one ended meanwhile";
    EXPECT_EQ(lectures, 1);
  }
  XiAllerA(TableRessources, enseignant_);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(::ServiceCFA.Periode, six);
  EXPECT_EQ(lectures, 2);
  // A list whose rows are made after its fill holds the fill's day, read once then.
  aujourdhui = velcor::platform::EncoderDate(2008, 9, 17);
  const TDateTime jourDeLaListe = JourCourantServiceCFA();
  EXPECT_EQ(lectures, 3);
  aujourdhui = velcor::platform::EncoderDate(2008, 10, 15);
  {
    const JourServiceCFA jour(jourDeLaListe);
    XiAllerA(TableRessources, autre);
    CalculerServiceEnseignantCFA(true);
    EXPECT_EQ(::ServiceCFA.Periode, deux) << "the day given";
    EXPECT_EQ(JourCourantServiceCFA(), jourDeLaListe);
    EXPECT_EQ(lectures, 3) << "no clock read under it";
  }
  EXPECT_EQ(JourCourantServiceCFA(), aujourdhui) << "the clock again";
}

// The family and sub-families are looked up by name once while their tables stay as they are; a
// renamed family is looked up again.
TEST_F(ServiceCFA, ARenamedFamilyOrSubFamilyIsLookedUpAgain) {
  Heures("T1", 1, 37 * kHeure);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(::ServiceCFA.ST1, 37 * kHeure);
  ASSERT_TRUE(ChercherFamille(kFamilleMatieres, "CFA"));
  ASSERT_TRUE(ModifierNomFamille("CFB"));
  XiAllerA(TableRessources, enseignant_);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(::ServiceCFA.ST1, 0) << "no family named CFA any more";
  ASSERT_TRUE(ChercherFamille(kFamilleMatieres, "CFB"));
  ASSERT_TRUE(ModifierNomFamille("CFA"));
  XiAllerA(TableRessources, enseignant_);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(::ServiceCFA.ST1, 37 * kHeure);
}

TEST_F(ServiceCFA, RemainingVolumesOfEveryKindAndTheGapText) {
  ASSERT_TRUE(ModifierQuotiteServiceRessource(100000));
  XiAllerA(TableRessources, enseignant_);
  const int32_t t1 = TCustomTime::CentiemesEnMinutes(TableRessources->Enseignant.QuotiteT1);
  Heures("T1", 1, 20 * kHeure);
  Heures("T1", 40, 10 * kHeure);
  Heures("A2", 40, 2 * kHeure);
  static TDateTime aujourdhui;
  DateDuJour = [] { return aujourdhui; };
  // An empty period: nothing realised, kind 0 is the year's sum.
  aujourdhui = velcor::platform::EncoderDate(2008, 8, 1);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(T1RealiseCFA(), 0);
  EXPECT_EQ(TexteT1RealiseCFA(), "");
  EXPECT_EQ(VolumeRestantT1CFA(0), 30 * kHeure);
  EXPECT_EQ(VolumeRestantA2CFA(0), 2 * kHeure);
  EXPECT_EQ(VolumeRestantA2CFA(1), 0);
  // Weeks 1..20 done.
  aujourdhui = velcor::platform::EncoderDate(2009, 1, 13);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(T1RealiseCFA(), 20 * kHeure);
  EXPECT_EQ(VolumeRestantT1CFA(0), 10 * kHeure);
  EXPECT_EQ(VolumeRestantT1CFA(1), t1 - 20 * kHeure);
  EXPECT_EQ(VolumeRestantT1CFA(2), t1 - 30 * kHeure);
  EXPECT_EQ(VolumeRestantT1CFA(3), 0);
  EXPECT_EQ(VolumeRestantTotalCFA(0), VolumeRestantT1CFA(0) + VolumeRestantT2CFA(0) + VolumeRestantT3CFA(0));
  ParametresCFA.VolumeRestant = 1;
  EXPECT_EQ(TexteVolumeRestantT1CFA(), TCustomTime::MinutesEnTexte(t1 - 20 * kHeure));
  // The whole year done: kind 0 is 0 and kind 2 is kind 1.
  aujourdhui = velcor::platform::EncoderDate(2009, 12, 1);
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(VolumeRestantT1CFA(0), 0);
  EXPECT_EQ(VolumeRestantT1CFA(2), VolumeRestantT1CFA(1));
  EXPECT_EQ(TexteHeuresA2Semaines(kDomaineComplet), "2h00");
  // Without converted T2 the gap is the realised T2; a negative gap shows with "- ".
  EXPECT_EQ(EcartT2RealiseCFA(), T2RealiseCFA());
  ::ServiceCFA.Periode = TypeDomaineHebdomadaire{};
  ::ServiceCFA.Periode.Inclure(1);
  ::ServiceCFA.EcartT2[0] = -90;
  EXPECT_EQ(TexteEcartT2RealiseCFA(), "- 1h30");
}

}  // namespace
