#pragma once
// What the export tests of the program share: the sample school opened without a server, every
// subject, resource relation and course shown and extracted (as after "show all"), a fresh format
// in the catalogue and a fresh run state; the program's link to the server and the catalogue's
// format given back at the end.
#include <gtest/gtest.h>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RelationsRessources.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/export/EtatExport.h"
#include "foundation/Xi.h"

namespace velcor::essai {

class EcoleExempleExport : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison_ = Liaison;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    ASSERT_TRUE(LireBaseFichiers(VELCOR_EXEMPLE));
    for (bool ok = XiPremier(TableMatieres, 0); ok; ok = XiSuivant(TableMatieres, 0)) {
      TableMatieres->Visible = TableMatieres->DansExtraction = 1;
      XiModifier(TableMatieres);
    }
    for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0)) {
      TableRelationsRessources->Visible = 1;
      XiModifier(TableRelationsRessources);
    }
    for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0)) {
      TableCours->Visible = TableCours->DansPeriode = TableCours->DansExtraction = 1;
      XiModifier(TableCours);
    }
    echange::ListeImportExport->Reinitialiser();
    echange::ReinitialiserEtatExport();
  }
  void TearDown() override {
    echange::ListeImportExport->Reinitialiser();
    echange::ReinitialiserEtatExport();
    Liaison = liaison_;
  }

 private:
  LiaisonServeur liaison_;
};

}  // namespace velcor::essai
