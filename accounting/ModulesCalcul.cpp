/*
 * Connects the hour totals, the occupancy settings and the apprenticeship-centre computation to
 * function hooks that other parts of the program call. The start routine puts the settings at
 * their initial values and then fills the hooks; the stop routine empties them and releases the
 * data. ModulesCalcul lists these start and stop pairs, and DemarrageCalcul appends them to the
 * placement chain.
 */
#include "accounting/ModulesCalcul.h"

#include "courses/ExtractionRessources.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/ServicesRessources.h"
#include "session/FicheNetClient.h"
#include "placement/ModulesPlacement.h"
#include "placement/PlacementAuto.h"
#include "accounting/CumulsSousFamilles.h"
#include "accounting/OccupationPlaces.h"
#include "accounting/QuotitesProfesseurs.h"
#include "accounting/ServiceCFA.h"
#include "accounting/TableServices.h"
#include "accounting/TotauxRessources.h"

namespace {

// The totals are the update queue's routine, and are computed afresh once a base is received and
// after every placement run.
void DemarrerTotauxRessources() {
  ReglagesOccupation = {};
  InitialiserPlacesExclues();
  InitialiserBlocAncienneConfiguration();
  RetrisListes = {};
  ServicesRessources.CalculerTotauxRessourceCourante = CalculerTotauxRessourceCourante;
  velcor::reseau::CrochetsNet.CalculerTotauxRessources = CalculerTotauxRessources;
  EnvironnementCalcul.ApresCalcul = CalculerTotauxRessources;
  // The extraction of teachers over their T1 limits asks the apprenticeship-centre computation.
  ParametresCFA = {};
  ServiceCFA = {};
  ExtractionRessources.DepassementT1EnseignantCourant = DepassementT1EnseignantCourant;
  // The excluded places live here; the user configuration reads and writes them at their place in
  // its stream.
  PlacesExcluesConfiguration.Lire = [](velcor::platform::TStream& flux) { return LirePlacesExclues(flux, true); };
  // Writes a 4-byte length followed by the places, which is the layout that Lire expects when it
  // passes true for the length.
  PlacesExcluesConfiguration.Ecrire = [](velcor::platform::TStream& flux) { return EcrirePlacesExclues(flux); };
  PlacesExcluesConfiguration.Defauts = InitialiserPlacesExclues;
  // So are the occupancy options.
  OccupationConfiguration.Prendre = [](const OptionsOccupationConfiguration& o) {
    ReglagesOccupation.OccupationTotale = o.Totale;
    ReglagesOccupation.AffichageTauxOccupation = o.Taux;
    ReglagesOccupation.OccupationCoursExtraits = o.CoursExtraits;
    ReglagesOccupation.OccupationJoursFeries = o.JoursFeries;
    ReglagesOccupation.OccupationCoursNonPlaces = o.CoursNonPlaces;
  };
  // Mirror of Prendre above: an option added to one must be added to the other, or it would be
  // lost between reading the configuration and writing it.
  OccupationConfiguration.Donner = [] {
    OptionsOccupationConfiguration o;
    o.Totale = ReglagesOccupation.OccupationTotale;
    o.Taux = ReglagesOccupation.AffichageTauxOccupation;
    o.CoursExtraits = ReglagesOccupation.OccupationCoursExtraits;
    o.JoursFeries = ReglagesOccupation.OccupationJoursFeries;
    o.CoursNonPlaces = ReglagesOccupation.OccupationCoursNonPlaces;
    return o;
  };
  // And the teaching services' periods.
  PeriodesServicesConfiguration.Prendre = &LirePeriodesServices;
  PeriodesServicesConfiguration.Donner = &EcrirePeriodesServices;
  // The accumulated rows are keyed by record numbers of the open base. They are emptied when the
  // accounts are created, so that a new base does not find rows under numbers that belonged to
  // other teachers.
  StructuresAnnexes.CreerComptesHeures = [] {
    InitialiserPlacesExclues();
    InitialiserBlocAncienneConfiguration();
    ViderCumuls();
  };
  StructuresAnnexes.LibererComptesHeures = [] {
    ViderCumuls();
    LibererPlacesExclues();
  };
}
// Each hook filled by DemarrerTotauxRessources is set to null here, so a hook added there needs
// its line here too. The data is released last, when none of these hooks leads to it any more.
void ArreterTotauxRessources() {
  ServicesRessources.CalculerTotauxRessourceCourante = nullptr;
  velcor::reseau::CrochetsNet.CalculerTotauxRessources = nullptr;
  EnvironnementCalcul.ApresCalcul = nullptr;
  ExtractionRessources.DepassementT1EnseignantCourant = nullptr;
  PlacesExcluesConfiguration.Lire = nullptr;
  PlacesExcluesConfiguration.Ecrire = nullptr;
  PlacesExcluesConfiguration.Defauts = nullptr;
  OccupationConfiguration.Prendre = nullptr;
  OccupationConfiguration.Donner = nullptr;
  PeriodesServicesConfiguration.Prendre = nullptr;
  PeriodesServicesConfiguration.Donner = nullptr;
  StructuresAnnexes.CreerComptesHeures = nullptr;
  StructuresAnnexes.LibererComptesHeures = nullptr;
  ViderCumuls();
  LibererPlacesExclues();
}

}  // namespace

// The returned span only points to the table. The array is static so that the span stays valid
// after the call; a local array would leave it dangling.
std::span<const DescriptionModule> ModulesCalcul() {
  static const DescriptionModule modules[] = {
      {"QuotitesProfesseurs", InitialiserModuleQuotitesProfesseurs, FinaliserModuleQuotitesProfesseurs},
      {"TotauxRessources", DemarrerTotauxRessources, ArreterTotauxRessources},
  };
  return modules;
}

ChaineDemarrage DemarrageCalcul() { return ChaineDemarrage({DemarragePlacement()}, ModulesCalcul()); }
