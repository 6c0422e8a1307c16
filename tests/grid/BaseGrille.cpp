/*
 * Builds a small base of tables for each test and fills it record by record. Static initialisers
 * set the program folder and ask for the start-up; SetUp then creates and registers the tables and
 * fixes the grid's geometry, and TearDown releases them. Resources and subjects are written as
 * stored bytes and converted through their table's descriptor, while the other records are filled
 * as structures and inserted directly. The record numbers returned tie the calls together: a
 * course and a resource must exist before Lien joins them, and a resource before Membre uses it.
 */
#include "BaseGrille.h"

#include <cstring>

#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ModulesGrille.h"
#include "kernel/ChangementDeLangue.h"
#include "tests/support/Demarrage.h"

namespace velcor::test {

namespace {

// The comma expression runs the call during static initialisation, and its place above the next
// constant makes the folder known before the start-up is requested.
[[maybe_unused]] const bool kDossierProgrammeGrille =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrageGrille = velcor::test::DemarrerPourLeProgramme(DemarrageGrille);

bool InsererStockeGrille(int32_t emplacement, const std::string& stocke, int32_t ident) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  if (d == nullptr) return false;
  // Clearing first means that a record shorter than the stored size ends in zeros rather than in
  // bytes of the previous one; a longer one is cut at TailleStockee.
  std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
  std::memcpy(d->TamponStocke, stocke.data(), std::min(stocke.size(), static_cast<size_t>(d->TailleStockee)));
  if (!d->StockeVersMemoire(d->TamponStocke, *d->VariableTable, ident, kOperationInsertion)) return false;
  return XiInserer(*d->VariableTable);
}

}  // namespace

void AvecBaseGrille::SetUp() {
  VersionBaseCourante();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  // The figures must agree with each other: 5 hours of 2 slots make 10 slots a day, and 5 days of
  // 10 slots make 50 places.
  Geometrie.JoursParSemaine = 5;
  Geometrie.CreneauxParJour = 10;
  Geometrie.HeuresParJour = 5;
  Geometrie.CreneauxParHeure = 2;
  Geometrie.PlacesParSemaine = 50;
  Geometrie.MotsParPlaces = 2;
  DefinirSemainesPeriode(kDomaineComplet);
}

void AvecBaseGrille::TearDown() {
  // The selection's description is global and may have been left by a test, so it is released
  // while the tables still exist.
  if (DescriptionSelection != nullptr) LibererDescriptionCours(DescriptionSelection);
  LibererToutesLesTables();
  GeometrieParDefaut();
  VersionBaseCourante();
}

// A stored resource: name (short text at 81), order (176), kind (180), room count (184).
uint32_t AvecBaseGrille::Ressource(uint8_t genre, const std::string& nom, int32_t salles) {
  std::string r(560, '\0');
  // A length byte comes before the characters, which start at 82. A name may take 94 of them
  // before it reaches the order at 176.
  r[81] = static_cast<char>(nom.size());
  r.replace(82, nom.size(), nom);
  const auto ordre = static_cast<uint32_t>(prochainIdent_);
  std::memcpy(&r[176], &ordre, 4);
  r[180] = static_cast<char>(genre);
  std::memcpy(&r[184], &salles, 4);
  // The counter moves on here, after the order was taken from it: the first record of a test gets
  // order 100 and identifier 660.
  EXPECT_TRUE(InsererStockeGrille(kEmplacementRessources, r, 560 + prochainIdent_++));
  return XiNumeroCourant(TableRessources);
}

uint32_t AvecBaseGrille::Matiere(const std::string& code, int32_t couleur) {
  std::string m(228, '\0');
  // The code has bytes 1 to 16 to itself, since the identifier's length byte is at 17.
  m[0] = static_cast<char>(code.size());
  m.replace(1, code.size(), code);
  // Identifier and label as the code, so that several subjects stand side by side.
  m[17] = static_cast<char>(code.size());
  m.replace(18, code.size(), code);
  m[98] = static_cast<char>(code.size());
  m.replace(99, code.size(), code);
  std::memcpy(&m[196], &couleur, 4);
  // A sequence number of its own (the subjects' sequence index is unique).
  const auto sequence = static_cast<uint32_t>(prochainIdent_);
  std::memcpy(&m[224], &sequence, 4);
  EXPECT_TRUE(InsererStockeGrille(kEmplacementMatieres, m, 228 + prochainIdent_++));
  return XiNumeroCourant(TableMatieres);
}

uint32_t AvecBaseGrille::Cours(uint32_t matiere, const char* semaines, uint32_t place, uint32_t duree, uint8_t etat,
                               uint8_t genre) {
  TypeCours c;
  ValeursParDefautCours(c);
  c.Identifiant = 1000 + prochainIdent_++;
  c.Genre = genre;
  c.Etat = etat;
  c.Matiere = matiere;
  // An unplaced course keeps its weeks in DomaineSemaines but has no placed weeks.
  c.SemainesPlacees = EtatPlace(etat) ? S(semaines) : kDomaineVide;
  c.DomaineSemaines = S(semaines);
  c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
  // Places run from 0 to 49, so 50, one past the end, marks a course without a place.
  c.Place = EtatPlace(etat) ? place : 50;
  c.Duree = duree;
  c.DansPeriode = 1;
  c.DansExtraction = 1;
  c.Visible = 1;
  *TableCours = c;
  EXPECT_TRUE(XiInserer(TableCours));
  return XiNumeroCourant(TableCours);
}

uint32_t AvecBaseGrille::Lien(uint32_t cours, uint32_t ressource, const char* semaines) {
  SauverPointeurCours();
  XiAllerA(TableCours, cours);
  // The union also serves unplaced courses: their placed weeks are empty, so a link without weeks
  // of its own takes those of DomaineSemaines.
  const TypeDomaineHebdomadaire placees = TableCours->SemainesPlacees | TableCours->DomaineSemaines;
  RestaurerPointeurCours();
  SauverPositionRessources();
  XiAllerA(TableRessources, ressource);
  const uint8_t genre = TableRessources->Genre;
  RestaurerPositionRessources();
  // The fields are set in the table's own current record, so whatever it held before is cleared
  // first.
  std::memset(TableRelationsCours, 0, sizeof *TableRelationsCours);
  TableRelationsCours->Identifiant = 16 * prochainIdent_++;
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Ressource = ressource;
  TableRelationsCours->Genre = genre;
  TableRelationsCours->Semaines = semaines != nullptr ? S(semaines) : placees;
  EXPECT_TRUE(XiInserer(TableRelationsCours));
  return XiNumeroCourant(TableRelationsCours);
}

void AvecBaseGrille::Intervalle(uint32_t ressource, uint8_t genre, uint32_t premier, uint32_t dernier,
                                const char* semaines) {
  TypeIndisponibilite i;
  i.Ident = prochainIdent_++;
  i.Genre = genre;
  i.Proprietaire = ressource;
  i.Premier = premier;
  i.Dernier = dernier;
  i.Semaines = S(semaines);
  *TableIndisponibilitesRessources = i;
  EXPECT_TRUE(XiInserer(TableIndisponibilitesRessources));
}

void AvecBaseGrille::Fraction(uint32_t entier, uint32_t fraction) {
  TypeFractionCours f;
  f.Ident = prochainIdent_++;
  f.CoursEntier = entier;
  f.Fraction = fraction;
  *TableFractionsCours = f;
  EXPECT_TRUE(XiInserer(TableFractionsCours));
}

uint32_t AvecBaseGrille::Eleve(const std::string& nom) {
  TypeEleve e{};
  e.Ident = prochainIdent_++;
  e.Ordre = static_cast<uint32_t>(e.Ident);
  e.Nom[0] = static_cast<uint8_t>(nom.size());
  std::memcpy(&e.Nom[1], nom.data(), nom.size());
  e.Visible = 1;
  *TableEleves = e;
  EXPECT_TRUE(XiInserer(TableEleves));
  return XiNumeroCourant(TableEleves);
}

void AvecBaseGrille::Membre(uint32_t eleve, uint32_t ressource) {
  SauverPositionRessources();
  XiAllerA(TableRessources, ressource);
  // The kind is copied from the resource, so the membership cannot disagree with it; the current
  // position is put back afterwards.
  const uint8_t genre = TableRessources->Genre;
  RestaurerPositionRessources();
  TypeRelationRessourceEleve r{};
  r.Ident = prochainIdent_++;
  r.Genre = genre;
  r.Ressource = ressource;
  r.Eleve = eleve;
  *TableRelationsEleves = r;
  EXPECT_TRUE(XiInserer(TableRelationsEleves));
}

}  // namespace velcor::test
