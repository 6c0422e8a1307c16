/*
 * Gives the stages of a base check their shared steps: finding the records tied to a course,
 * rewriting or deleting records, and announcing each such change. The look-ups fill the key fields
 * of a table's shared buffer, search an index and walk it while the key still matches, between a
 * save and a restore of the table's position. The rewriting helpers act on whatever record is
 * current, so the caller must have positioned the table first. Lists of record numbers are
 * returned by value, so a stage can delete records while going through one.
 */
#include "courses/OutilsVerification.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Journal.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/VerificateurNetXi.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Chemins.h"

namespace verification_vb {

EnsembleCardinaux* ensembleCoursVB = nullptr;

bool ArretVB() { return !V.Tout && V.Anomalies != 0; }
uint32_t AucunePlaceVB() { return NombrePlacesSemaine(); }
int NbVB(const DomaineVB& d) { return TMethodesDomaine::NombreSemaines(d); }

// The change is announced only once the write has succeeded; a failed write answers false and
// leaves the new values in the buffer alone.
bool ReecrireCoursVB() {
  if (!XiModifier(TableCours)) return false;
  NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
  return true;
}

bool ReecrireRessourceVB() {
  if (!XiModifier(TableRessources)) return false;
  NotifierModificationTable(kOperationModification, NumeroTableRessources(), TableRessources->Numero);
  return true;
}

bool CoursExisteVB(uint32_t c) {
  if (c == 0) return false;
  SauverPointeurCours();
  const bool existe = XiAllerA(TableCours, c);
  RestaurerPointeurCours();
  return existe;
}

// Answers 0xFF when the course cannot be reached, so that an absent course is not taken for one of
// kind 0.
uint8_t GenreCoursVB(uint32_t c) {
  SauverPointeurCours();
  const uint8_t g = XiAllerA(TableCours, c) ? TableCours->Genre : 0xFF;
  RestaurerPointeurCours();
  return g;
}

std::vector<uint32_t> LiensDuCoursVB(uint32_t cours) {
  std::vector<uint32_t> v;
  if (TableRelationsCours == nullptr) return v;
  SauverPointeurRelations();
  // Kind 0 and resource 0 make the lowest key this course can have, so the search lands on its
  // first link. For a course without links it may land on another course's link or past the end;
  // the rank test and the comparison of Cours then leave the list empty.
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = 0;
  TableRelationsCours->Ressource = 0;
  const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = rang >= 1 && rang <= XiNombre(TableRelationsCours) &&
                XiPositionner(TableRelationsCours, kIndexRelationCoursGenre, rang);
       b && TableRelationsCours->Cours == cours; b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    v.push_back(XiNumeroCourant(TableRelationsCours));
  RestaurerPointeurRelations();
  return v;
}

std::vector<uint32_t> RecordsFractionsVB(uint32_t cours) {
  std::vector<uint32_t> v;
  if (TableFractionsCours == nullptr || XiNombre(TableFractionsCours) == 0) return v;
  SauverPositionFractionsCours();
  const int32_t nombre = XiNombre(TableFractionsCours);
  TableFractionsCours->CoursEntier = cours;
  TableFractionsCours->Fraction = 0;
  int32_t rang = XiChercher(TableFractionsCours, kIndexFractionCoursEntier);
  for (bool b = rang >= 1 && rang <= nombre && XiPositionner(TableFractionsCours, kIndexFractionCoursEntier, rang);
       b && TableFractionsCours->CoursEntier == cours; b = XiSuivant(TableFractionsCours, kIndexFractionCoursEntier))
    v.push_back(XiNumeroCourant(TableFractionsCours));
  // The second search looks for the course as a fraction and takes one record at most. The test
  // against the list keeps a record that names the course on both sides from being listed twice.
  TableFractionsCours->Fraction = cours;
  rang = XiChercher(TableFractionsCours, kIndexFractionFraction);
  if (rang >= 1 && rang <= nombre && XiPositionner(TableFractionsCours, kIndexFractionFraction, rang) &&
      TableFractionsCours->Fraction == cours &&
      std::find(v.begin(), v.end(), XiNumeroCourant(TableFractionsCours)) == v.end())
    v.push_back(XiNumeroCourant(TableFractionsCours));
  RestaurerPositionFractionsCours();
  return v;
}

void SupprimerRecordFractionVB(uint32_t numero) {
  SauverPositionFractionsCours();
  if (XiAllerA(TableFractionsCours, numero)) {
    // The id comes from the buffer, so the deletion is announced while the record is still
    // current.
    NotifierModificationTable(kOperationSuppression, NumeroTableFractionsCours(), TableFractionsCours->Ident);
    XiSupprimer(TableFractionsCours);
  }
  RestaurerPositionFractionsCours();
}

void SupprimerCoursVB(uint32_t cours, bool compacter) {
  if (!XiAllerA(TableCours, cours)) return;
  // The whole course is asked for before anything is deleted, while the fraction can still lead to
  // it.
  const uint32_t entier = TableCours->Genre == kGenreFraction ? CoursEntierDe(cours) : 0;
  if (Verification.SupprimerCoursCourant) {
    Verification.SupprimerCoursCourant();
  } else {
    // Without the hook, the fractions go first and the course last. Each deletion moves the course
    // table, hence the new positioning on the course afterwards.
    if (TableCours->Genre == kGenreCoursEntier)
      for (uint32_t f : FractionsDuCours(cours))
        if (XiAllerA(TableCours, f)) SupprimerFractionCourante();
    if (XiAllerA(TableCours, cours)) SupprimerFractionCourante();
  }
  // The whole course is reached again and its kind tested again, since the deletion may have
  // removed or changed it.
  if (compacter && entier != 0 && XiAllerA(TableCours, entier) && TableCours->Genre == kGenreCoursEntier)
    CompacterCoursCourant(true, false);
}

void MarquerAnomalieCoursVB(uint8_t n) {
  // One bit per anomaly number: n = 10 sets bit 2 of byte 1. Only the buffer changes, so the
  // caller still has to write the course back.
  TableCours->Anomalies[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
}


void ReecrireLienVB(const DomaineVB& semaines) {
  TableRelationsCours->Semaines = semaines;
  if (XiModifier(TableRelationsCours))
    NotifierModificationTable(kOperationModification, NumeroTableRelationsCours(), TableRelationsCours->Identifiant);
}

void SignalerRessourceVB(uint8_t n) { SignalerAnomalie(n, kCibleRessource, 0); }

std::vector<uint32_t> NumerosVB(void* table) {
  std::vector<uint32_t> v;
  if (table == nullptr) return v;
  for (bool b = XiPremier(table, 0); b; b = XiSuivant(table, 0)) v.push_back(XiNumeroCourant(table));
  return v;
}

}  // namespace verification_vb
