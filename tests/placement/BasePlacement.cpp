/*
 * Gives each placement test fresh tables and the helpers that fill them. SetUp and TearDown reset
 * the program's globals around a test. The insertion helpers fill a table's current record, or its
 * stored form, and pass it to XiInserer; the record number read just after is what other records
 * use to point to it. Resources, subjects and courses therefore come before the links and
 * unavailabilities that name them. CoursSimple just fills a course, which the caller then inserts.
 */
#include "BasePlacement.h"

#include <cstring>

#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/NetXi.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/ToutesTables.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"
#include "placement/EvalRess.h"
#include "placement/ModulesPlacement.h"
#include "placement/PlacementAuto.h"
#include "placement/PoidsPlacement.h"
#include "placement/Resoluteur.h"
#include "placement/ValPlaces.h"
#include "tests/support/Demarrage.h"

namespace velcor::test {

namespace {

// The comma expression makes the call during static initialization. Variables of one source file
// are initialized in order, so the program folder is set before kDemarrage starts the units; keep
// this one first.
[[maybe_unused]] const bool kDossierProgramme =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrage = velcor::test::DemarrerPourLeProgramme(DemarragePlacement);

}  // namespace

// Options, lunch break, diagnostic flag and cache are globals that outlive a test, so they are set
// again here instead of relying on the test before.
void AvecBasePlacement::SetUp() {
  Liaison = {};
  VersionBaseCourante();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  OptionsParDefaut();
  OptionsPlacementCalcul = {};
  PauseDejeuner = {};
  EvaluationDiagnostiquee = false;
  ViderCacheTrous();
  // Five days of ten slots, 50 places a week, with the half-day at slot 5.
  Grille(5, 10, 5);
  UsageExclusifSansServeur();
}

void AvecBasePlacement::UsageExclusifSansServeur() {
  EnvironnementCalcul.DemanderUsageExclusif = UsageExclusifLocal;
  EnvironnementResolution.DemanderUsageExclusif = UsageExclusifLocal;
}

void AvecBasePlacement::TearDown() {
  LibererValeursPlaces();
  LibererDiagnostics();
  // The hooks are shared by the whole program; cleared here, they do not follow into a test that
  // uses another fixture.
  EnvironnementCalcul.DemanderUsageExclusif = nullptr;
  EnvironnementResolution.DemanderUsageExclusif = nullptr;
  Liaison = {};
  LibererToutesLesTables();
  GeometrieParDefaut();
  ReglagesParDefaut();
  VersionBaseCourante();
}

void AvecBasePlacement::Grille(int32_t jours, int32_t creneaux, int32_t demiJournee) {
  Geometrie.JoursParSemaine = jours;
  Geometrie.CreneauxParJour = creneaux;
  // Derived from the other two, so change the grid through this method to keep the three in step.
  Geometrie.PlacesParSemaine = jours * creneaux;
  Reglages.PlaceDemiJournee = demiJournee;
}

// Builds the record in its stored form, byte by byte, then has the table's own StockeVersMemoire
// convert it, so the offsets below must follow the stored layout.
uint32_t InsererRessource(uint8_t genre, const std::string& nom, uint32_t ordre, int32_t ident, int32_t salles) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[kEmplacementRessources]);
  if (d == nullptr) return 0;
  auto* o = static_cast<uint8_t*>(d->TamponStocke);
  // The buffer is reused from one call to the next; zeroing it keeps the previous resource out of
  // the fields not set here.
  std::memset(o, 0, static_cast<size_t>(d->TailleStockee));
  // The name is stored as a length byte, then its characters: "Prof" puts 4 at 81 and the letters
  // at 82 to 85. Keep names short, as other fields follow from 176.
  o[81] = static_cast<uint8_t>(nom.size());
  std::memcpy(o + 82, nom.data(), nom.size());
  std::memcpy(o + 176, &ordre, 4);
  o[180] = genre;
  std::memcpy(o + 184, &salles, 4);
  // Nothing is inserted when the conversion refuses the record; 0 reports either failure.
  if (!d->StockeVersMemoire(o, *d->VariableTable, ident, kOperationInsertion) || !XiInserer(*d->VariableTable))
    return 0;
  return XiNumeroCourant(TableRessources);
}

uint32_t InsererCoursEtLiens(const TypeCours& c, const std::vector<uint32_t>& ressources, int32_t& ident) {
  *TableCours = c;
  // EXPECT rather than ASSERT, which googletest allows only in functions returning void.
  EXPECT_TRUE(XiInserer(TableCours));
  const uint32_t numero = XiNumeroCourant(TableCours);
  for (uint32_t r : ressources) InsererLienCours(numero, r, c.DomaineSemaines, ident);
  return numero;
}

void InsererLienCours(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines, int32_t& ident) {
  TypeRelationCours l{};
  // The counter is shared with CoursSimple: starting from 0, a course takes 1 * 102 = 102, then
  // its first link 2 * 16 = 32.
  l.Identifiant = ++ident * 16;
  l.Cours = cours;
  l.Ressource = ressource;
  l.Genre = static_cast<uint8_t>(GenreDeLaRessource(ressource));
  l.Semaines = semaines;
  *TableRelationsCours = l;
  EXPECT_TRUE(XiInserer(TableRelationsCours));
}

void InsererIndisponibilite(bool ressource, uint32_t proprietaire, uint8_t genre, uint32_t premier, uint32_t dernier,
                            const char* semaines) {
  // Lives as long as the program, so the ids go on from test to test (24, 48, 72) and do not
  // depend on the order of the tests for being distinct.
  static int32_t ident = 0;
  TypeIndisponibilite* table = ressource ? TableIndisponibilitesRessources : TableIndisponibilitesCours;
  // A failed ASSERT leaves this function alone; the calling test goes on unless it checks for the
  // failure.
  ASSERT_NE(table, nullptr);
  *table = TypeIndisponibilite{++ident * 24, genre, proprietaire, premier, dernier, S(semaines)};
  ASSERT_TRUE(XiInserer(table));
}

void InsererIncompatibilite(uint32_t a, uint32_t b) {
  static int32_t ident = 0;
  ASSERT_NE(TableRelationsMatieres, nullptr);
  *TableRelationsMatieres = TypeRelationMatieres{++ident * 8, a, b};
  // A subject made by its command is related to itself already.
  const bool insere = XiInserer(TableRelationsMatieres);
  ASSERT_TRUE(insere || (a == b && StatutXi == XiDoublonInsertion));
  // The relation is stored in both directions: 3 and 7 give the records (3, 7) and (7, 3). For a
  // subject with itself the second would repeat the first.
  if (a == b) return;
  *TableRelationsMatieres = TypeRelationMatieres{++ident * 8, b, a};
  ASSERT_TRUE(XiInserer(TableRelationsMatieres));
}

uint32_t InsererMatiereVisible() {
  *TableMatieres = TypeMatiere{};
  TableMatieres->Identifiant = 40;
  // Length byte first, then the text: 1 and 'M'.
  TableMatieres->Code[0] = TableMatieres->Libelle[0] = TableMatieres->NomComplet[0] = 1;
  TableMatieres->Code[1] = TableMatieres->Libelle[1] = TableMatieres->NomComplet[1] = 'M';
  return XiInserer(TableMatieres) ? XiNumeroCourant(TableMatieres) : 0;
}

TypeCours CoursSimple(uint8_t etat, uint32_t place, uint32_t matiere, int32_t& ident, uint32_t duree) {
  TypeCours c{};
  c.Identifiant = ++ident * 102;
  c.Genre = kGenreCoursSimple;
  c.Etat = etat;
  c.Duree = duree;
  c.Matiere = matiere;
  c.Place = place;
  c.DomaineSemaines = S("[1..4]");
  // A course in a state that is not a placed one keeps its wanted weeks but has no placed week.
  c.SemainesPlacees = EtatPlace(etat) ? c.DomaineSemaines : kDomaineVide;
  // The number of weeks in [1..4]; change it together with the domain above.
  c.NombreSemaines = 4;
  c.StatutPlace = 1;
  c.DansPeriode = c.DansExtraction = c.Visible = 1;
  return c;
}

}  // namespace velcor::test
