// The sample school the build makes and places (what the local server serves), opened by the
// program as main wires it: its grid is the one it was made on, the placement left no course split
// or half-placed, the check of the base finds nothing to repair, and its students are managed (so that
// the planner meets them on the students page), and its slot labels are the program's own.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/VerificationBase.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/TextesCourts.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"


namespace {

TEST(EcoleExemple, PlacedSampleSchoolChecksClean) {
  const GeometrieGrille geometrie = Geometrie;
  // A base of its own, without server: the check runs here.
  const LiaisonServeur liaison = Liaison;
  Liaison = {};
  Liaison.MarquerBaseModifiee = [] {};
  const uint8_t gestionParEleves = Reglages.GestionParEleves;
  ASSERT_TRUE(LireBaseFichiers(VELCOR_EXEMPLE));
  EXPECT_EQ(Geometrie.JoursParSemaine, 5) << "Monday to Friday";
  EXPECT_EQ(XiNombre(TableEleves), 500);
  EXPECT_EQ(Reglages.GestionParEleves, 1) << "the management by students on, or its students stay hidden";
  EXPECT_TRUE(GestionParEleves());
  EXPECT_EQ(Geometrie.PlacesParSemaine, 100);
  EXPECT_EQ(ParametresDeLaBase().NombreJoursOuvres(), 5);
  // Its slot labels are those a base made by the program on its grid gets, with the dictionary's
  // hour separator: "08h00" to "18h00".
  EXPECT_EQ(LibelleHeure(0, 0), "08" + TraduireCle("SupConstH") + "00");
  EXPECT_EQ(LibelleHeure(1, Geometrie.CreneauxParJour - 1), "18" + TraduireCle("SupConstH") + "00");
  {
    std::vector<TypeLibelleHeure> lus[2];
    for (int cote = 0; cote < 2; ++cote) lus[cote].assign(LibellesHeures[cote], LibellesHeures[cote] + Geometrie.CreneauxParJour);
    LibellesHeuresParDefaut();
    for (int cote = 0; cote < 2; ++cote)
      for (int32_t i = 0; i < Geometrie.CreneauxParJour; ++i) {
        const TypeLibelleHeure& l = lus[cote][static_cast<size_t>(i)];
        EXPECT_EQ(LireChampCourt(l.Libelle, kLongueurLibelleHeure), LibelleHeure(cote, i)) << cote << " " << i;
        EXPECT_EQ(l.VisibleEcran, LibellesHeures[cote][i].VisibleEcran) << cote << " " << i;
        EXPECT_EQ(l.VisibleImpression, LibellesHeures[cote][i].VisibleImpression) << cote << " " << i;
      }
  }

  int32_t places = 0, echecs = 0, autres = 0, enPartie = 0;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    const TypeCours& c = *TableCours;
    if (c.Genre != kGenreCoursSimple) ++autres;
    else if (c.Etat == kEtatPlace) {
      ++places;
      if (!(c.SemainesPlacees == c.DomaineSemaines)) ++enPartie;
    } else if (c.Etat == kEtatEchec) {
      ++echecs;
    } else {
      ++autres;
    }
  }
  EXPECT_EQ(autres, 0) << "no course split, none left to place";
  EXPECT_EQ(enPartie, 0) << "placed courses hold all their weeks";
  EXPECT_GT(places, 700);
  EXPECT_GT(echecs, 0) << "the gymnasium and the laboratories cannot hold every lesson";

  EXPECT_EQ(VerifierBase(kModeVerifierTout, 0, nullptr), 0);
  EXPECT_EQ(DerniereVerification.Anomalies, 0u) << TexteRapportReparation();
  EXPECT_EQ(DerniereVerification.AnomaliesCours, 0u);
  EXPECT_EQ(DerniereVerification.AnomaliesRessources, 0u);

  LibererToutesLesTables();
  Liaison = liaison;
  Geometrie = geometrie;
  Reglages.GestionParEleves = gestionParEleves;
  VersionBaseCourante();
}

}  // namespace

