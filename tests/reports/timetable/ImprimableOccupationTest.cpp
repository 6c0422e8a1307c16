// The occupation report on the sample school's rooms: every room's grid printed, even with no
// course and empty grids asked to be left out, drawn once each; the report's printable checked for
// its class.
#include "reports/timetable/ImprimableOccupation.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <typeinfo>

#include "../../support/Demarrage.h"
#include "courses/EnvironnementCours.h"
#include "courses/ModulesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/grid/SupImpression.h"

namespace velcor::rapports {
namespace {

TEST(ImprimableOccupation, AucuneSalleSauteeEtTypeVerifie) {
  test::Demarrage demarrage(DemarrageCours());
  LireSectionGeneraleBase = LireGlobalesBase;
  ASSERT_TRUE(LireBaseFichiers(VELCOR_BINARY_DIR "/tools/exemple/Exemple.SMP"));
  const std::vector<int32_t> entrees = EntreesDuGenre(kGenreSalle);
  ASSERT_GT(entrees.size(), 2u);

  QTemporaryDir dossier;
  platform::Imprimante imprimante(platform::PiloteFactice(dossier.path().toStdString()));
  // The summer's last week holds no course.
  TRapportOccupation rapport(imprimante, TMethodesDomaine::DepuisTexte("[52]"), std::make_unique<TRessourcesGrilles>(kGenreSalle));
  TImprimableOccupation* occupation = rapport.GetImprimableOccupation();
  ASSERT_NE(occupation, nullptr);
  occupation->GetOptionsEmploi().IgnorerGrillesVides = true;
  occupation->GetOptionsEmploi().NbGrillesMaxParPage = 4;
  occupation->DefinirIndicesRessources(entrees);
  rapport.Previsualiser();
  EXPECT_EQ(occupation->DessinsGrille, static_cast<int64_t>(entrees.size()));
  EXPECT_EQ(rapport.NombrePages(), static_cast<int32_t>((entrees.size() + 3) / 4));
  rapport.Terminer();

  // Its printable replaced by a plain timetable one: the type check refuses it.
  delete occupation;
  EXPECT_EQ(rapport.GetImprimableOccupation(), nullptr);
  new TImprimableEmploi(&rapport, std::make_unique<TRessourcesGrilles>(kGenreSalle));
  EXPECT_THROW(rapport.GetImprimableOccupation(), std::bad_cast);

  LibererToutesLesTables();
  LireSectionGeneraleBase = nullptr;
}

}  // namespace
}  // namespace velcor::rapports
