// The diplomas page's timetable button, in the program as main wires it, shows the timetable grid of
// the current class with its courses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <string>

#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/VueEmploiDuTemps.h"
#include "shell/EcrAffDonneeClasse.h"

namespace velcor::shell {
namespace {

// Decodes a stored record image into the table's current record and inserts it. The image is cut
// or zero-padded to the stored size, so a caller may give fewer bytes than the record has. False
// means no descriptor, a refused conversion or a refused insertion.
bool InsererStockeVue(int32_t emplacement, const std::string& stocke, int32_t ident) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  if (d == nullptr) return false;
  std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
  std::memcpy(d->TamponStocke, stocke.data(), std::min(stocke.size(), static_cast<size_t>(d->TailleStockee)));
  if (!d->StockeVersMemoire(d->TamponStocke, *d->VariableTable, ident, kOperationInsertion)) return false;
  return XiInserer(*d->VariableTable);
}

// The name is a length byte at 81 followed by its text: "6A" puts 2 at byte 81 and the letters at
// 82 and 83. Up to 94 bytes of name fit before the order at 176.
std::string RessourceVue(uint8_t genre, const std::string& nom, uint32_t ordre) {
  std::string r(560, '\0');
  r[81] = static_cast<char>(nom.size());
  r.replace(82, nom.size(), nom);
  std::memcpy(&r[176], &ordre, 4);
  r[180] = static_cast<char>(genre);
  return r;
}

TEST(VueEmploiDuTemps, TheDiplomasPagesTimetableButtonShowsTheCurrentClassesWeek) {
  Liaison = {};
  Liaison.MarquerBaseModifiee = [] {};
  VersionBaseCourante();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  // The three values must agree: 5 days of 10 slots make 50 places. Place 13, used below, then
  // falls in the second day, and its two slots stay inside it.
  Geometrie.JoursParSemaine = 5;
  Geometrie.CreneauxParJour = 10;
  Geometrie.PlacesParSemaine = 50;
  DefinirSemainesPeriode(kDomaineComplet);
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreClasse, "6A", 1), 560));
  // Taken while the inserted class is still the current record; the number is needed later to link
  // the course and to come back to the class.
  const uint32_t classe = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementCours, std::string(102, '\0'), 7));
  // The course went in as zeros, so its fields are set on the current record and XiModifier writes
  // them back.
  TableCours->Genre = kGenreCoursSimple;
  TableCours->Etat = kEtatPlace;
  TableCours->SemainesPlacees = TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..4]");
  TableCours->Place = 13;
  TableCours->Duree = 2;
  XiModifier(TableCours);
  const uint32_t cours = XiNumeroCourant(TableCours);
  ASSERT_TRUE(AjouterRessourceAuCours(cours, classe, TMethodesDomaine::DepuisTexte("[1..4]")));
  // The page shows the current class, so the class is selected again after the work on courses and
  // links.
  XiAllerA(TableRessources, classe);

  // The page host takes its modes' views as the data window makes it.
  InitialiserModesClasse();
  QWidget page;
  page.resize(900, 560);
  OuvrirDonneeClasse(&page);
  page.show();
  ASSERT_NE(FicheAffichageDonneeClasse, nullptr);
  FicheAffichageDonneeClasse->resize(page.size());
  FicheAffichageDonneeClasse->PanelDonneeClasse->setGeometry(0, 40, 880, 500);
  // click() runs the connected code at once; processEvents then delivers the layout and paint
  // events it posted.
  FicheAffichageDonneeClasse->Boutons[3]->click();
  QApplication::processEvents();
  TGrilleZoom* grille = GrilleVueEmploiDuTemps();
  ASSERT_NE(grille, nullptr);
  EXPECT_EQ(grille->RessourcePremiereRangee(), classe);
  ASSERT_EQ(grille->Rangee(1)->Blocs().size(), 1u);
  EXPECT_EQ(grille->Rangee(1)->Blocs()[0]->PremierCreneau, 13);
  EXPECT_NE(std::find(GrillesAffichees().begin(), GrillesAffichees().end(), grille), GrillesAffichees().end());
  // save() does not create folders, so the directory has to exist first.
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(page.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/page_diplomes_emploi_du_temps.png")));

  FermerDonneeClasse();
  QApplication::processEvents();
  EXPECT_EQ(GrilleVueEmploiDuTemps(), nullptr);
  EXPECT_TRUE(GrillesAffichees().empty());
  // These globals outlive the test, so they are put back for the tests that follow in the same
  // process.
  Liaison = {};
  LibererToutesLesTables();
  GeometrieParDefaut();
  VersionBaseCourante();
}

}  // namespace
}  // namespace velcor::shell
