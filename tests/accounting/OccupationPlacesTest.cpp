// Occupancy counting: excluded places with holidays and the lunch allowance, unavailable places with
// lunch absorption, a course's minutes on retained places, and the two configuration blocks.

#include "accounting/OccupationPlaces.h"

#include <gtest/gtest.h>

#include <cstring>

#include "BaseCalcul.h"
#include "courses/Cours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Flux.h"
#include "accounting/CumulsSousFamilles.h"
#include "accounting/TotauxRessources.h"

namespace {

TypeDomaineHebdomadaire SemainesOccupation(int a, int b) {
  TypeDomaineHebdomadaire d;
  d.Inclure(a, b);
  return d;
}

class OccupationPlaces : public velcor::test::AvecBaseCalcul {
 protected:
  void SetUp() override {
    velcor::test::AvecBaseCalcul::SetUp();
    geometrie_ = Geometrie;
    pause_ = PauseDejeuner;
    Geometrie.JoursParSemaine = 5;
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 100;
    Geometrie.CreneauxParHeure = 2;
    ParametresDeLaBase().SetPremiereDate(velcor::platform::EncoderDate(2008, 9, 1));
    ReglagesOccupation = {};
    InitialiserPlacesExclues();
    // Lunch: slots 8 and 9, one slot a day, for teachers and classes.
    PauseDejeuner = ReglagesPauseDejeuner{1, 8, 10, 1, 29};
    enseignant_ = CreerEnseignant("BLANC");
  }
  void TearDown() override {
    Geometrie = geometrie_;
    PauseDejeuner = pause_;
    ReglagesOccupation = {};
    InitialiserPlacesExclues();
    velcor::test::AvecBaseCalcul::TearDown();
  }
  static void Indisponibilite(uint32_t ressource, uint32_t premier, uint32_t dernier, const TypeDomaineHebdomadaire& semaines) {
    *TableIndisponibilitesRessources = TypeIndisponibilite{};
    TableIndisponibilitesRessources->Genre = 1;
    TableIndisponibilitesRessources->Proprietaire = ressource;
    TableIndisponibilitesRessources->Premier = premier;
    TableIndisponibilitesRessources->Dernier = dernier;
    TableIndisponibilitesRessources->Semaines = semaines;
    ASSERT_TRUE(XiInserer(TableIndisponibilitesRessources));
  }
  GeometrieGrille geometrie_;
  ReglagesPauseDejeuner pause_;
  uint32_t enseignant_ = 0;
};

TEST_F(OccupationPlaces, ExcludedPlacesWithHolidaysAndTheLunchAllowance) {
  XiAllerA(TableRessources, enseignant_);
  EXPECT_EQ(NombrePlacesSemaines(SemainesOccupation(1, 3)), 300u);
  EXPECT_EQ(NombrePlacesExclues(SemainesOccupation(1, 3)), 0u);
  // A holiday on Tuesday of week 1: a whole day in the partial mode when holidays do not count.
  ASSERT_TRUE(AjouterJourFerie(ParametresDeLaBase().PremiereDate() + 1));
  ReglagesOccupation.OccupationTotale = false;
  EXPECT_EQ(NombrePlacesExclues(SemainesOccupation(1, 3)), 20u);
  ReglagesOccupation.OccupationJoursFeries = true;
  EXPECT_EQ(NombrePlacesExclues(SemainesOccupation(1, 3)), 0u);
  // Monday's two lunch slots excluded: one is the lunch allowance, the other counts.
  PlacesExcluesOccupation.set(8);
  PlacesExcluesOccupation.set(9);
  EXPECT_EQ(NombrePlacesExclues(SemainesOccupation(1, 3)), 3u);
  ReglagesOccupation.OccupationTotale = true;
  EXPECT_EQ(NombrePlacesExclues(SemainesOccupation(1, 3)), 6u);
}

TEST_F(OccupationPlaces, UnavailablePlacesAbsorbTheLunchAndSkipExcludedPlaces) {
  ReglagesOccupation.OccupationJoursFeries = true;
  // Monday slots 6..10 over weeks 1..2; the lunch slot absorbs one place a day and week.
  Indisponibilite(enseignant_, 6, 10, SemainesOccupation(1, 2));
  XiAllerA(TableRessources, enseignant_);
  // Weeks x working days x lunch slots a day.
  const uint32_t pauses = 2u * static_cast<uint32_t>(ParametresDeLaBase().NombreJoursOuvres()) * 1u;
  EXPECT_EQ(NombrePlacesIndisponibles(SemainesOccupation(1, 2)), 2u * 4u + pauses);
  // An unavailability on excluded places only adds nothing.
  Indisponibilite(enseignant_, 40, 41, SemainesOccupation(1, 2));
  PlacesExcluesOccupation.set(40);
  PlacesExcluesOccupation.set(41);
  XiAllerA(TableRessources, enseignant_);
  EXPECT_EQ(NombrePlacesIndisponibles(SemainesOccupation(1, 2)), 2u * 4u + pauses);
  // A room has no lunch: every place of its unavailabilities counts.
  const uint32_t salle = CreerRessource(kGenreSalle, "", "S", "", 0, true) ? XiNumeroCourant(TableRessources) : 0;
  Indisponibilite(salle, 6, 10, SemainesOccupation(1, 2));
  XiAllerA(TableRessources, salle);
  EXPECT_EQ(NombrePlacesIndisponibles(SemainesOccupation(1, 2)), 10u);
}

TEST_F(OccupationPlaces, ACourseLosesItsExcludedSlotsExceptOnItsHolidays) {
  ValeursParDefautCours(*TableCours);
  TableCours->Etat = kEtatPlace;
  TableCours->Place = 0;
  TableCours->Duree = 2;
  TableCours->DomaineSemaines = TableCours->SemainesPlacees = SemainesOccupation(1, 4);
  ASSERT_TRUE(XiInserer(TableCours));
  ReglagesOccupation.OccupationJoursFeries = true;
  EXPECT_EQ(DureeOccupeeCoursPlacesRetenues(kDomaineComplet), 240);
  PlacesExcluesOccupation.set(0);
  PlacesExcluesOccupation.set(1);
  EXPECT_EQ(DureeOccupeeCoursPlacesRetenues(kDomaineComplet), 0);
  ASSERT_TRUE(AjouterJourFerie(ParametresDeLaBase().PremiereDate() + 7));  // Monday of week 2
  ReglagesOccupation.OccupationJoursFeries = false;
  // Three weeks count, none of their slots retained; the holiday week counts nothing either way.
  EXPECT_EQ(DureeOccupeeCoursPlacesRetenues(kDomaineComplet), 0);
  PlacesExcluesOccupation.reset(1);
  EXPECT_EQ(DureeOccupeeCoursPlacesRetenues(kDomaineComplet), 3 * 30);
}

TEST_F(OccupationPlaces, TheExcludedPlacesBlockReadsItsDeclaredLengthAndKeepsTheNextBlockAligned) {
  struct Cas {
    bool avecLongueur;
    int32_t longueur;
    bool lu;
  };
  for (const Cas& c : {Cas{false, 1008, true}, Cas{true, 1008, true}, Cas{true, 50, true}, Cas{true, 1500, true}}) {
    SCOPED_TRACE(c.longueur);
    velcor::platform::TMemoryStream flux;
    if (c.avecLongueur) flux.Write(&c.longueur, 4);
    std::vector<uint8_t> octets(static_cast<size_t>(c.longueur), 0);
    octets[3] = 1;
    if (octets.size() > 99) octets[99] = 1;
    if (octets.size() > 100) octets[100] = 1;  // past the places of the week
    flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
    const int32_t suivant = 0x12345678;
    flux.Write(&suivant, 4);
    flux.SetPosition(0);
    PlacesExcluesOccupation.set(60);
    EXPECT_EQ(LirePlacesExclues(flux, c.avecLongueur), c.lu);
    EXPECT_TRUE(PlacesExcluesOccupation.test(3));
    EXPECT_EQ(PlacesExcluesOccupation.test(99), c.longueur > 99);
    EXPECT_FALSE(PlacesExcluesOccupation.test(100));
    EXPECT_FALSE(PlacesExcluesOccupation.test(60));
    int32_t lu = 0;
    ASSERT_EQ(flux.Read(&lu, 4), 4);
    EXPECT_EQ(lu, suivant);
  }
  // Cut short: a failure, with what could be read.
  velcor::platform::TMemoryStream court;
  const int32_t longueur = 1008;
  court.Write(&longueur, 4);
  const uint8_t un = 1;
  court.Write(&un, 1);
  court.SetPosition(0);
  EXPECT_FALSE(LirePlacesExclues(court, true));
  EXPECT_TRUE(PlacesExcluesOccupation.test(0));
  // Written: the length, then a byte per place.
  velcor::platform::TMemoryStream ecrit;
  ASSERT_TRUE(EcrirePlacesExclues(ecrit));
  ASSERT_EQ(ecrit.Size(), 1012);
  ecrit.SetPosition(0);
  uint8_t tete[6] = {};
  ecrit.Read(tete, 6);
  EXPECT_EQ(std::vector<uint8_t>(tete, tete + 6), (std::vector<uint8_t>{0xF0, 0x03, 0, 0, 1, 0}));
}

// The places a user excluded travel in his configuration and come back with it; a configuration
// given its defaults excludes none; a closed base leaves neither places nor accumulation behind.
TEST_F(OccupationPlaces, TheUserConfigurationCarriesTheExcludedPlacesAndAClosedBaseForgetsThem) {
  PlacesExcluesOccupation.set(7);
  PlacesExcluesOccupation.set(42);
  velcor::platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  InitialiserPlacesExclues();
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
  EXPECT_TRUE(PlacesExcluesOccupation.test(7));
  EXPECT_TRUE(PlacesExcluesOccupation.test(42));
  EXPECT_EQ(PlacesExcluesOccupation.count(), 2u);

  InitialiserParametresUtilisateur();
  EXPECT_EQ(PlacesExcluesOccupation.count(), 0u);

  PlacesExcluesOccupation.set(7);
  CumulerT2Converti(kGenreCumulEnseignant, enseignant_, 1, 1.0, TFixedArrayOfValeurHebdomadaire{}, TFixedArrayOfValeurMensuelle{});
  ASSERT_GT(NombreLignesCumuls(), 0);
  LibererToutesLesTables();
  EXPECT_EQ(NombreLignesCumuls(), 0);
  EXPECT_FALSE(PlacesExcluesOccupation.test(7));
  CreerToutesLesTables();
  InscrireToutesLesTables();
}

TEST_F(OccupationPlaces, TheLegacyBlockIsReadOnlyFromOlderFiles) {
  InitialiserBlocAncienneConfiguration();
  const uint8_t* b = BlocAncienneConfiguration();
  int32_t v = 0;
  std::memcpy(&v, b + 224 + 4 * 3, 4);
  EXPECT_EQ(v, 40);
  std::memcpy(&v, b + 276, 4);
  EXPECT_EQ(v, 6);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 3656 + 1), b[3656]), "Arial");
  velcor::platform::TMemoryStream flux;
  std::vector<uint8_t> bloc(kTailleBlocAncienneConfiguration, 7);
  flux.Write(bloc.data(), static_cast<int64_t>(bloc.size()));
  flux.SetPosition(0);
  EXPECT_TRUE(LireBlocAncienneConfiguration(flux, false));
  EXPECT_EQ(flux.Position(), 0);
  EXPECT_TRUE(LireBlocAncienneConfiguration(flux, true));
  EXPECT_EQ(flux.Position(), kTailleBlocAncienneConfiguration);
  EXPECT_EQ(BlocAncienneConfiguration()[0], 7);
}

}  // namespace
