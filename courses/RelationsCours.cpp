/*
 * Keeps the table that ties courses to resources with the weeks of presence: it creates and
 * registers the table, converts links to and from their stored form, adds, changes, copies and
 * removes them, and answers who is in a course and when. Most changes have two paths: when
 * EstHorsModeExclusif answers 1 a command goes to the server, otherwise the table is changed here,
 * the change announced and the base marked modified. The functions work through the current
 * records of shared tables, so positions are stacked around detours.
 * InitialiserModuleRelationsCours must come first, as the link table's saves do nothing without
 * the stack it creates.
 */
#include "courses/RelationsCours.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/ParcoursRelationsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/ToutesTables.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/LiensParties.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypeRelationCours* TableRelationsCours = nullptr;

namespace {

std::unique_ptr<TPile> pileRelations;
uint8_t tamponRelation[kTailleRelationCoursStockee] = {};
// Provisional ids count down from here, -1, -2, -3, so they stay apart from positive ids; creating
// the table starts the count again.
int32_t dernierProvisoireRelation = 0;

bool Existe() { return TableRelationsCours != nullptr; }
bool Courante() { return Existe() && XiNumeroCourant(TableRelationsCours) != 0; }

int32_t IdCours(uint32_t cours) { return IdentReference(kEmplacementCours, cours); }
int32_t IdRessource(uint32_t ressource) { return NumeroRessource(ressource); }

// The number of rooms a room stands for (0 for another kind or an absent resource).
int32_t NombreSallesDe(uint32_t ressource) {
  if (TableRessources == nullptr) return 0;
  SauverPositionRessources();
  const int32_t n = XiAllerA(TableRessources, ressource) && TableRessources->Genre == kGenreSalle
                        ? TableRessources->Salle.NombreSalles
                        : 0;
  RestaurerPositionRessources();
  return n;
}

void Notifier(uint8_t operation, int32_t ident) {
  NotifierModificationTable(operation, NumeroTableRelationsCours(), ident);
}

void AjouterRessourceModifiee(uint32_t ressource) { EnsembleAjouter(ressource, RessourcesARafraichir); }

// Notes the course and resource of the link as they stand before the change, for once it is made
// the old pair can no longer be read from the link. An insertion has no earlier state, so it is
// left to ApresOrdreRelation.
void AvantOrdreRelation(void*, void**, int32_t, uint8_t operation) {
  if (operation == kOperationInsertion || !Courante()) return;
  const uint32_t cours = TableRelationsCours->Cours;
  const uint32_t ressource = TableRelationsCours->Ressource;
  if (EnsembleAjouter(cours, CoursARedessiner) && SuiviCours.RedessinerCours) SuiviCours.RedessinerCours(cours);
  AjouterRessourceModifiee(ressource);
}

// Finds the link again by its id, because the current record may be another one by now. A deletion
// is skipped: the link is gone, and AvantOrdreRelation has already noted its course and resource.
void ApresOrdreRelation(void*, void*, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression || !Existe()) return;
  SauverPointeurRelations();
  if (AllerARelationParNumero(ident)) {
    if (operation == kOperationInsertion) AjouterRessourceModifiee(TableRelationsCours->Ressource);
    EnsembleAjouter(TableRelationsCours->Cours, CoursARedessiner);
  }
  RestaurerPointeurRelations();
  if (SuiviCours.CalculerVisibilite && TableCours != nullptr) {
    SauverPointeurCours();
    // Goes through the whole set of courses waiting to be redrawn, not just this link's course; a
    // course that can no longer be reached is passed over.
    for (int32_t i = 0; i < CoursARedessiner.Nombre; ++i)
      if (XiAllerA(TableCours, CoursARedessiner.Valeurs[i])) SuiviCours.CalculerVisibilite();
    RestaurerPointeurCours();
  }
}

int32_t DefautsRelations() {
  EnvoyerDefautsRelationsCours();
  return 0;
}

bool PositionnerRelation(int32_t ident) { return AllerARelationParNumero(ident); }

bool Droit(const TCrochet<bool()>& droit) { return droit(); }

// The resources of the current course, for the course table's hooks.
void RessourcesDuCoursCourant(const std::function<void(uint32_t)>& action) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  // The set is copied into a vector and freed before the first call of action, so nothing has to
  // be released if action itself changes links or starts another listing.
  for (uint32_t r : [] {
         EnsembleCardinaux e;
         EnsembleInitialiser(e);
         RessourcesCoursCourant(e);
         std::vector<uint32_t> v(e.Valeurs, e.Valeurs + e.Nombre);
         EnsembleLiberer(e);
         return v;
       }())
    action(r);
}

// Walks with a lambda through the plain-routine interface.
template <typename F>
uint8_t AvecLambda(const F& f, const std::function<uint8_t(RoutineRelation, void*)>& marche) {
  // The lambda travels as the routine's data pointer, since a plain function pointer cannot carry
  // captures. That holds because the walk ends before this function returns, while f is still
  // alive.
  auto routine = [](void* d) -> uint8_t { return (*static_cast<const F*>(d))(); };
  return marche(routine, const_cast<F*>(&f));
}

}  // namespace

// Index 1 finds the links of a resource, or of a resource and course; index 2 lists a course's
// links grouped by kind; index 3 finds a link by id. Index 2 is unique just for private copies
// that merge duplicates. The global table must accept repeated keys, since one room can be linked
// several times to the same course.
void CreerTableRelationsCours(TypeRelationCours*& table, bool index2Unique) {
  XiCreerTable(table, 0, static_cast<int32_t>(sizeof(TypeRelationCours)), 3);
  XiDefinirIndex(table, kIndexRelationRessourceCours, 2, false);
  XiDefinirSegment(table, 1, 1, &table->Ressource, 4, ComparerCardinal);
  XiDefinirSegment(table, 1, 2, &table->Cours, 4, ComparerCardinal);
  XiDefinirIndex(table, kIndexRelationCoursGenre, 3, index2Unique);
  XiDefinirSegment(table, 2, 1, &table->Cours, 4, ComparerCardinal);
  XiDefinirSegment(table, 2, 2, &table->Genre, 1, ComparerMemoire);
  XiDefinirSegment(table, 2, 3, &table->Ressource, 4, ComparerCardinal);
  XiDefinirIndex(table, kIndexRelationCoursIdent, 1, false);
  XiDefinirSegment(table, 3, 1, &table->Identifiant, 4, ComparerEntierLong);
}

void CreerRelationsCours() {
  // A table left from before is destroyed first, so calling this again starts from an empty table
  // and does not leak the old one.
  LibererRelationsCours();
  CreerTableRelationsCours(TableRelationsCours, false);
  dernierProvisoireRelation = 0;
}

int32_t IdentProvisoireRelation() { return --dernierProvisoireRelation; }

void LibererRelationsCours() {
  if (!Existe()) return;
  XiDetruireTable(TableRelationsCours);
  // The null pointer is what Existe tests, so later calls on the absent table return early.
  TableRelationsCours = nullptr;
}

void EnregistrerTableRelationsCours() {
  // The address of the table pointer is registered, not the table, so the table can be destroyed
  // and created again without registering anew.
  NumerosTables[kEmplacementRelationsCours] = EnregistrerTablePersistante(
      tamponRelation, reinterpret_cast<void**>(&TableRelationsCours), kTailleRelationCoursStockee,
      kExtensionRelationsCours, LireRelationStockee, EcrireRelationStockee, DefautsRelations, 0, AvantOrdreRelation,
      ApresOrdreRelation, nullptr, nullptr, nullptr, PositionnerRelation, 0);
}

int32_t NumeroTableRelationsCours() { return NumerosTables[kEmplacementRelationsCours]; }

// Stacks the current record number, stored as if it were a pointer; the contents of the buffer are
// not kept. Each save needs one matching restore, also on early exits.
void SauverPointeurRelations() {
  if (!Existe() || !pileRelations) return;
  pileRelations->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableRelationsCours))));
}

// Going back reads the record again, so changes made in the buffer and not written with XiModifier
// are lost. Values needed after a restore must be copied out before it.
void RestaurerPointeurRelations() {
  if (!Existe() || !pileRelations || !pileRelations->NonVide()) return;
  XiAllerA(TableRelationsCours, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRelations->Depiler())));
}

namespace {

// A link read once its resource (of this kind, -1 when absent) and course are known and found.
[[gnu::always_inline]] inline void RemplirRelation(TypeRelationCours* r, int32_t ident, uint32_t ressource,
                                                   int32_t genre, uint32_t cours, const uint8_t* o) {
  r->Identifiant = ident;
  r->Ressource = ressource;
  r->Cours = cours;
  // An absent kind, -1, would become 255 in this unsigned byte, so it is kept as 0.
  r->Genre = static_cast<uint8_t>(genre < 0 ? 0 : genre);
  std::memcpy(r->Semaines.Octets, o + 8, kTailleDomaine);
}

// A link whose resource or course the positions read so far do not answer: they are searched. Out
// of line, so that the common case, a base's reading, keeps nothing across a call.
[[gnu::noinline]] bool LireRelationCherchee(const uint8_t* o, TypeRelationCours* r, int32_t ident) {
  int32_t idRessource, idCours;
  // The stored form holds the resource id in bytes 0 to 3, the course id in bytes 4 to 7 and the
  // weeks from byte 8. The ids are copied out with memcpy because a stored record need not be
  // aligned for an int32_t.
  std::memcpy(&idRessource, o, 4);
  std::memcpy(&idCours, o + 4, 4);
  const uint32_t ressource = RessourceParIdent(idRessource);
  const uint32_t cours = NumeroReference(kEmplacementCours, idCours);
  // A link needs both its ends: if either id leads to no record, false is answered and the link is
  // left unfilled.
  if (ressource == 0 || cours == 0) return false;
  RemplirRelation(r, ident, ressource, GenreDeLaRessource(ressource), cours, o);
  return true;
}

// A link read without the positions drawn for the links (NumeroLu asked for each reference, a
// table not read whole searched). Out of line, as LireRelationCherchee.
[[gnu::noinline]] bool LireRelationSansVue(const uint8_t* o, TypeRelationCours* r, int32_t ident) {
  int32_t idRessource, idCours;
  std::memcpy(&idRessource, o, 4);
  std::memcpy(&idCours, o + 4, 4);
  uint32_t ressource = 0, cours = 0;
  // A failed answer from either call means the reference is not known this way, so it is searched
  // for. A successful answer of 0 is final: no such record exists, and the link is refused below
  // without a search.
  if (TableRessources == nullptr || !NumeroLu(NumerosTables[kEmplacementRessources], idRessource, ressource) ||
      !NumeroLuPositionnable(NumerosTables[kEmplacementCours], idCours, cours))
    return LireRelationCherchee(o, r, ident);
  if (ressource == 0 || cours == 0) return false;
  RemplirRelation(r, ident, ressource, GenreDeLaRessource(ressource), cours, o);
  return true;
}

// While a base is read, what the links' reading asks of every link, drawn once for as long as the
// positions read stay (numeros_lus::Generation): the resources by stored position with their kinds
// (RessourcesLues) and the courses by stored position, when both were read whole and the courses
// are positioned (as NumeroLuPositionnable answers).
struct PositionsLiens {
  // The value of numeros_lus::Generation at the last drawing; any difference means the views below
  // are out of date.
  uint64_t Generation = 0;
  bool Utilisables = false;
  const RessourcesParPosition* Ressources = nullptr;
  numeros_lus::Vue Cours;
  // Points to the course table's pointer and not to the table, so each read can see whether the
  // table is there at that moment.
  void* const* VariableCours = nullptr;
};
PositionsLiens positionsLiens;
// Declared ahead because it and LireRelationStockee call each other.
bool LireRelationApresTirage(const void* stocke, void* table, int32_t ident, uint8_t operation);

[[gnu::noinline]] void TirerPositionsLiens() {
  PositionsLiens& p = positionsLiens;
  // Recorded even when the views turn out to be unusable. Otherwise every link would draw them
  // again, and LireRelationStockee and LireRelationApresTirage would call each other without end.
  p.Generation = numeros_lus::Generation;
  p.Ressources = RessourcesLues();
  const int32_t numero = NumerosTables[kEmplacementCours];
  // The order of the tests matters: the entry in Tables is looked at only after TirerVue has
  // accepted the table number, and its pointer is followed last.
  p.Utilisables = p.Ressources != nullptr && numeros_lus::TirerVue(numero, p.Cours) &&
                  numeros_lus::Tables[static_cast<size_t>(numero)].Positionnable &&
                  *numeros_lus::Tables[static_cast<size_t>(numero)].Variable != nullptr;
  if (p.Utilisables) p.VariableCours = numeros_lus::Tables[static_cast<size_t>(numero)].Variable;
}

}  // namespace

bool LireRelationStockee(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion brings no contents to convert, so the stored bytes are not touched.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* r = static_cast<TypeRelationCours*>(table);
  // Taken once per generation: the drawing updates the recorded generation, so the second call
  // passes this test and reads the link.
  if (numeros_lus::Generation != positionsLiens.Generation) [[unlikely]]
    return LireRelationApresTirage(stocke, table, ident, operation);
  const PositionsLiens& p = positionsLiens;
  if (!p.Utilisables || TableRessources == nullptr || *p.VariableCours == nullptr) [[unlikely]]
    return LireRelationSansVue(o, r, ident);
  int32_t idRessource, idCours;
  std::memcpy(&idRessource, o, 4);
  std::memcpy(&idCours, o + 4, 4);
  // Both are answered by the positions read (RessourceParIdent and NumeroReference without their
  // searches); a reference they answer as no record's is none.
  uint32_t ressource = 0, cours = 0;
  size_t position = 0, positionCours = 0;
  // False from Lire means that the view cannot tell, and the slower search decides. True with a
  // number of 0 means there is no such record, which refuses the link just below.
  if (!p.Ressources->Vue.Lire(idRessource, ressource, position) || !p.Cours.Lire(idCours, cours, positionCours))
    [[unlikely]]
    return LireRelationCherchee(o, r, ident);
  if (ressource == 0 || cours == 0) return false;
  // The position found for the resource also indexes Genres, which gives the kind without moving
  // the resource table.
  RemplirRelation(r, ident, ressource, p.Ressources->Genres[position], cours, o);
  return true;
}

namespace {

// The first link read since the positions read moved: they are drawn, then the link is read. Out of
// line, so that the common case keeps nothing across a call.
[[gnu::noinline]] bool LireRelationApresTirage(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  TirerPositionsLiens();
  return LireRelationStockee(stocke, table, ident, operation);
}

}  // namespace

// Record numbers are turned into ids, the form LireRelationStockee resolves again. The record is
// zeroed first so that bytes no field covers have a fixed value.
bool EcrireRelationStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationCours*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::memset(o, 0, kTailleRelationCoursStockee);
  const int32_t idRessource = IdRessource(r->Ressource);
  const int32_t idCours = IdCours(r->Cours);
  std::memcpy(o, &idRessource, 4);
  std::memcpy(o + 4, &idCours, 4);
  std::memcpy(o + 8, r->Semaines.Octets, kTailleDomaine);
  // The link in memory takes the id passed in, whatever it held before, so both forms carry the
  // same one.
  r->Identifiant = ident;
  return true;
}

uint32_t RessourceCourante() { return TableRessources == nullptr ? 0 : XiNumeroCourant(TableRessources); }

bool AllerARessource(uint32_t ressource) { return TableRessources != nullptr && XiAllerA(TableRessources, ressource); }

void SauverPositionRessourceCourante() { SauverPositionRessources(); }

void RestaurerPositionRessourceCourante() { RestaurerPositionRessources(); }

bool EnvoyerDefautsRelationsCours() {
  CommandeEnCours c(CM_DEFAUTS_RELATIONS_COURS);
  // With no server path in use nothing is sent and the answer is false.
  if (EstHorsModeExclusif() != 1) return false;
  return EnvoyerCommandeServeur(CM_DEFAUTS_RELATIONS_COURS, 0, 0, nullptr, false, nullptr, 0) != 0;
}

// Links a resource to a course for the given weeks. False means that the course or resource is
// missing, that the link exists already, that no week is left, or that the server or the table
// refused.
bool AjouterRessourceAuCours(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  if (!Existe() || TableCours == nullptr) return false;
  CommandeEnCours c(CM_AJOUTER_RESSOURCE_COURS);
  if (EstHorsModeExclusif() == 1) {
    // The command carries the course id first and the resource id at byte 4, the reverse of the
    // stored link; the bytes after the weeks stay zero.
    uint8_t payload[24] = {};
    const int32_t idCours = IdCours(cours), idRessource = IdRessource(ressource);
    std::memcpy(payload, &idCours, 4);
    std::memcpy(payload + 4, &idRessource, 4);
    std::memcpy(payload + 8, semaines.Octets, kTailleDomaine);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_AJOUTER_RESSOURCE_COURS, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    // An accepted command is not enough: both ends and the new link must also be found here. On
    // success the link table stands on the new link.
    return ReferenceExiste(kEmplacementCours, cours) && RessourceExiste(ressource) &&
           AllerARelationParNumero(ident);
  }
  std::memset(static_cast<void*>(TableRelationsCours), 0, sizeof(TypeRelationCours));
  SauverPointeurCours();
  const bool coursTrouve = XiAllerA(TableCours, cours);
  const TypeCours leCours = coursTrouve ? *TableCours : TypeCours{};
  RestaurerPointeurCours();
  const int32_t genre = GenreDeLaRessource(ressource);
  if (!coursTrouve || genre < 0) return false;
  // A pair of course and resource has one link, except for a room whose NombreSalles is not 1. A
  // room standing for 3 rooms can be added twice to a course, while a second link to a teacher or
  // a single room is refused.
  if (!(genre == kGenreSalle && NombreSallesDe(ressource) != 1) &&
      !ListerRelationsRessourceCours(cours, ressource).empty())
    return false;
  // The fields are set after the look-ups above, because these move the link table and so reload
  // its buffer.
  TypeRelationCours& r = *TableRelationsCours;
  r.Identifiant = IdentProvisoireRelation();
  r.Cours = cours;
  r.Ressource = ressource;
  r.Genre = static_cast<uint8_t>(genre);
  // Unless the course is Mobile, the link is cut to its placed weeks: asked for weeks 1 to 7 on a
  // course placed in 5 to 10, the link gets 5 to 7. With nothing in common the link is refused.
  r.Semaines = leCours.Mobile ? semaines : (semaines & leCours.SemainesPlacees);
  if (r.Semaines.EstVide()) return false;
  if (!XiInserer(TableRelationsCours)) return false;
  Notifier(kOperationInsertion, 0);
  MarquerBaseModifiee();
  return true;
}

namespace {

// The presence change of the current link, the right aside: what a course's own split, compaction
// and link copy do to keep its links within its weeks, under whatever right started them.
bool ModifierPresenceLienCourant(const TypeDomaineHebdomadaire& semaines) {
  if (!Courante()) return false;
  CommandeEnCours c(CM_MODIFIER_PRESENCE_RESSOURCE);
  SauverPointeurCours();
  const bool coursTrouve = TableCours != nullptr && XiAllerA(TableCours, TableRelationsCours->Cours);
  // The course is copied so that its position can be restored at once, whichever way the function
  // then leaves.
  const TypeCours leCours = coursTrouve ? *TableCours : TypeCours{};
  RestaurerPointeurCours();
  if (!coursTrouve) return false;
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    // The link's id goes in the command's own argument and the weeks are the whole payload. The id
    // received back is used to position the table on the link again.
    if (EnvoyerCommandeServeur(CM_MODIFIER_PRESENCE_RESSOURCE, TableRelationsCours->Identifiant, kTailleDomaine,
                               semaines.Octets, false, &ident, 4) == 0)
      return false;
    return AllerARelationParNumero(ident);
  }
  const TypeDomaineHebdomadaire nouvelles = leCours.Mobile ? semaines : (semaines & leCours.SemainesPlacees);
  // A link without weeks is not kept. Its removal still counts as success, so after an answer of
  // true the caller cannot assume that the link is still current.
  if (nouvelles.EstVide()) {
    SupprimerRelation(false);
    return true;
  }
  TableRelationsCours->Semaines = nouvelles;
  XiModifier(TableRelationsCours);
  Notifier(kOperationModification, TableRelationsCours->Identifiant);
  // A stand-alone base must not lose the change at close.
  MarquerBaseModifiee();
  return true;
}

}  // namespace

bool ModifierPresenceRessource(const TypeDomaineHebdomadaire& semaines) {
  // The right to modify courses is tested here, for calls from outside; the functions of this unit
  // that adjust a course's own links call ModifierPresenceLienCourant directly.
  if (!Courante() || !Droit(EnvironnementCours.DroitModifierCours)) return false;
  return ModifierPresenceLienCourant(semaines);
}

// Removes the one current link from the table here, with no command to the server and no marking
// of the base. The announcement comes first because it reads the id from the record about to go.
bool SupprimerRelationCoursCourante() {
  if (!Courante()) return false;
  Notifier(kOperationSuppression, TableRelationsCours->Identifiant);
  XiSupprimer(TableRelationsCours);
  return true;
}

// Removes the current link and, for a whole course with avecFractions, the matching link of each
// fraction. Every path answers false, so the result does not tell whether a link was removed.
bool SupprimerRelation(bool avecFractions) {
  if (!Courante()) return false;
  CommandeEnCours c(CM_SUPPRIMER_RELATION);
  AjouterRessourceModifiee(TableRelationsCours->Ressource);
  if (EstHorsModeExclusif() == 1) {
    const uint8_t drapeau = avecFractions ? 1 : 0;
    EnvoyerCommandeServeur(CM_SUPPRIMER_RELATION, TableRelationsCours->Identifiant, 1, &drapeau, false, nullptr, 0);
    return false;
  }
  // The record number and the course are kept aside, since the loop below moves the link table.
  const uint32_t lien = XiNumeroCourant(TableRelationsCours);
  const uint32_t cours = TableRelationsCours->Cours;
  SauverPointeurCours();
  const bool coursTrouve = TableCours != nullptr && XiAllerA(TableCours, cours);
  const bool entier = coursTrouve && TableCours->Genre == kGenreCoursEntier;
  // For each fraction the table goes back to the whole course's link, from which the resource and
  // rank of the matching link are read. That is why this link is deleted after the loop and not
  // before. The recursion stops at the fractions, which are not whole courses.
  if (entier && avecFractions) {
    for (uint32_t f : FractionsDuCours(cours)) {
      if (!XiAllerA(TableCours, f)) continue;
      SauverPointeurRelations();
      if (XiAllerA(TableRelationsCours, lien) && AllerARelationHomologueCoursCourant()) SupprimerRelation(true);
      RestaurerPointeurRelations();
    }
  }
  if (XiAllerA(TableRelationsCours, lien)) SupprimerRelationCoursCourante();
  // The fractions are compared with the whole course again only when its own link is gone and the
  // course is current once more.
  if (entier && XiAllerA(TableCours, cours)) RecalculerDifferencesFractions();
  RestaurerPointeurCours();
  MarquerBaseModifiee();
  return false;
}

bool SupprimerRessourcesCoursCourant(bool avecFractions) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || !Existe()) return false;
  CommandeEnCours c(CM_SUPPRIMER_RESSOURCES_COURS);
  if (EstHorsModeExclusif() == 1) {
    const uint8_t drapeau = avecFractions ? 1 : 0;
    EnvoyerCommandeServeur(CM_SUPPRIMER_RESSOURCES_COURS, TableCours->Identifiant, 1, &drapeau, false, nullptr, 0);
    return false;
  }
  auto supprimer = [&]() -> uint8_t {
    SupprimerRelation(avecFractions);
    return 0;
  };
  // Deleting inside the walk is possible because the walker goes through copies of the links and
  // passes over those already gone.
  AvecLambda(supprimer, [](RoutineRelation r, void* d) { return ParcourirRelationsCoursCourant(r, d, true); });
  return false;
}

// True means that the request was sent to the server; false covers a removal made here as well as
// an absent table.
bool RetirerRessourceDuCours(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  if (!Existe()) return false;
  CommandeEnCours c(CM_RETIRER_RESSOURCE_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[24] = {};
    const int32_t idCours = IdCours(cours), idRessource = IdRessource(ressource);
    std::memcpy(payload, &idCours, 4);
    std::memcpy(payload + 4, &idRessource, 4);
    std::memcpy(payload + 8, semaines.Octets, kTailleDomaine);
    // The weeks considered follow the weeks to remove in the command. The two sets must not
    // overlap and must fit in 24 bytes, so a larger domain would need another layout.
    std::memcpy(payload + 15, SemainesConsiderees.Octets, kTailleDomaine);
    EnvoyerCommandeServeur(CM_RETIRER_RESSOURCE_COURS, 0, sizeof payload, payload, false, nullptr, 0);
    return true;
  }
  // Only the given weeks are taken from the resource's first link, as the server does.
  SauverPointeurRelations();
  if (ReferenceExiste(kEmplacementCours, cours) && RessourceExiste(ressource) &&
      AllerARelationRessourceCours(cours, ressource, 1)) {
    // A link on weeks 1 to 10 with 4 to 6 removed keeps 1 to 3 and 7 to 10. If nothing is left the
    // link is deleted, and if no week was in common nothing is written or announced.
    const TypeDomaineHebdomadaire reste = TableRelationsCours->Semaines - semaines;
    if (reste.EstVide()) {
      SupprimerRelation(false);
    } else if (!(reste == TableRelationsCours->Semaines)) {
      TableRelationsCours->Semaines = reste;
      XiModifier(TableRelationsCours);
      Notifier(kOperationModification, TableRelationsCours->Identifiant);
    }
  }
  RestaurerPointeurRelations();
  MarquerBaseModifiee();
  return false;
}

bool RetirerRessourceCouranteDuCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  if (TableCours == nullptr) return false;
  return RetirerRessourceDuCours(XiNumeroCourant(TableCours), RessourceCourante(), semaines);
}

// Makes the links of the target course follow those of the source, cut to the given weeks. The
// target's present links are rewritten in turn, new ones are added when they run out, and those
// left over are deleted. With 3 links on the target and 5 to copy, 3 are rewritten and 2 added;
// with 2 to copy, 2 are rewritten and 1 deleted.
bool DupliquerRessourcesCours(uint32_t source, uint32_t cible, const TypeDomaineHebdomadaire& semaines,
                              bool restreint) {
  if (!Existe() || TableCours == nullptr) return false;
  CommandeEnCours c(CM_DUPLIQUER_RESSOURCES_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[16] = {};
    const int32_t idSource = IdCours(source), idCible = IdCours(cible);
    std::memcpy(payload, &idSource, 4);
    std::memcpy(payload + 4, &idCible, 4);
    std::memcpy(payload + 8, semaines.Octets, kTailleDomaine);
    // The flag sits in byte 15 and the weeks start at byte 8, so kTailleDomaine may not exceed 7
    // here.
    payload[15] = restreint ? 1 : 0;
    return EnvoyerCommandeServeur(CM_DUPLIQUER_RESSOURCES_COURS, 0, sizeof payload, payload, false, nullptr, 0) != 0;
  }
  // The target's links are listed before any copying, so links added along the way are not taken
  // for ones to reuse.
  std::vector<uint32_t> cibles;
  auto collecter = [&]() -> uint8_t {
    cibles.push_back(XiNumeroCourant(TableRelationsCours));
    return 0;
  };
  AvecLambda(collecter, [&](RoutineRelation r, void* d) { return ParcourirRelationsCours(cible, r, d, true); });
  size_t prochaine = 0;
  auto dupliquer = [&]() -> uint8_t {
    // Copied by value, as the steps below move the link table and replace its buffer.
    const TypeRelationCours lien = *TableRelationsCours;
    if (restreint && RessourceEnAccesLimiteCours(lien.Ressource)) return 0;
    const TypeDomaineHebdomadaire w = lien.Semaines & semaines;
    // A source link that is passed over, here or for limited access just above, does not use up
    // one of the target's links.
    if (w.EstVide()) return 0;
    if (prochaine < cibles.size()) {
      const uint32_t numero = cibles[prochaine++];
      SauverPointeurRelations();
      if (XiAllerA(TableRelationsCours, numero)) {
        TableRelationsCours->Ressource = lien.Ressource;
        TableRelationsCours->Genre = lien.Genre;
        TableRelationsCours->Semaines = w;
        TableRelationsCours->Cours = cible;
        XiModifier(TableRelationsCours);
        Notifier(kOperationModification, TableRelationsCours->Identifiant);
        // The link now belongs to the target, so this second step cuts its weeks to the target's
        // placed weeks, or deletes it if none remain. It needs the link written first, since it
        // finds the course through it.
        ModifierPresenceLienCourant(w);
      }
      RestaurerPointeurRelations();
    } else {
      AjouterRessourceAuCours(cible, lien.Ressource, w);
    }
    return 0;
  };
  AvecLambda(dupliquer, [&](RoutineRelation r, void* d) { return ParcourirRelationsCours(source, r, d, true); });
  EnsembleCardinaux restes;
  EnsembleInitialiser(restes);
  // Whatever prochaine has not reached was not reused and goes, together with the matching links
  // of the fractions.
  for (size_t i = prochaine; i < cibles.size(); ++i) EnsembleAjouterEnFin(cibles[i], restes);
  SupprimerRelationsEnsemble(restes, true);
  EnsembleLiberer(restes);
  MarquerBaseModifiee();
  return false;
}

bool SupprimerRelationParNumero(uint32_t relation, bool avecFractions) {
  if (!Existe() || !XiAllerA(TableRelationsCours, relation)) return false;
  return SupprimerRelation(avecFractions);
}

void SupprimerRelationsEnsemble(const EnsembleCardinaux& relations, bool avecFractions) {
  for (int32_t i = 0; i < relations.Nombre; ++i) SupprimerRelationParNumero(relations.Valeurs[i], avecFractions);
}

// On success the table stays on the link found. On failure the earlier record is read again,
// because the search key has overwritten the id in its buffer.
bool AllerARelationParNumero(int32_t ident) {
  if (!Existe()) return false;
  const uint32_t courant = XiNumeroCourant(TableRelationsCours);
  TableRelationsCours->Identifiant = ident;
  XiChercher(TableRelationsCours, kIndexRelationCoursIdent);
  const bool trouve = StatutXi == XiTrouve;
  if (!trouve) XiAllerA(TableRelationsCours, courant);
  return trouve;
}

std::vector<uint32_t> ListerRelationsRessourceCours(uint32_t cours, uint32_t ressource) {
  std::vector<uint32_t> liens;
  if (!Existe()) return liens;
  SauverPointeurRelations();
  TableRelationsCours->Ressource = ressource;
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
  // Both parts of the key are given, so anything but an exact match means that the pair has no
  // link. The walk then ends at the first link of another pair.
  if (StatutXi == XiTrouve)
    XiPourChaqueDepuis(TableRelationsCours, kIndexRelationRessourceCours, [&] {
      if (TableRelationsCours->Ressource != ressource || TableRelationsCours->Cours != cours) return false;
      liens.push_back(XiNumeroCourant(TableRelationsCours));
      return true;
    });
  RestaurerPointeurRelations();
  return liens;  // equal keys are in record-number order
}

// Ranks count from 1. Rank 0, which RangRelationCourante gives when no link is current, is
// refused, as is a rank beyond the list; the table's position is then unchanged.
bool AllerARelationRessourceCours(uint32_t cours, uint32_t ressource, int32_t n) {
  const std::vector<uint32_t> liens = ListerRelationsRessourceCours(cours, ressource);
  if (n < 1 || static_cast<size_t>(n) > liens.size()) return false;
  return XiAllerA(TableRelationsCours, liens[static_cast<size_t>(n - 1)]);
}

// The rank of the current link among those with the same course and resource, in record-number
// order: for links 7, 12 and 30, link 12 has rank 2.
int32_t RangRelationCourante() {
  if (!Courante()) return 0;
  const uint32_t lien = XiNumeroCourant(TableRelationsCours);
  const std::vector<uint32_t> liens =
      ListerRelationsRessourceCours(TableRelationsCours->Cours, TableRelationsCours->Ressource);
  for (size_t i = 0; i < liens.size(); ++i)
    if (liens[i] == lien) return static_cast<int32_t>(i + 1);
  return 0;
}

// Moves to the link of another course that has the same resource and the same rank. The second
// link of a room on a whole course thus matches the second link of that room on a fraction. False
// is answered if that course has fewer links to the resource.
bool AllerARelationHomologue(uint32_t cours) {
  if (!Courante()) return false;
  return AllerARelationRessourceCours(cours, TableRelationsCours->Ressource, RangRelationCourante());
}

bool AllerARelationHomologueCoursCourant() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  return AllerARelationHomologue(XiNumeroCourant(TableCours));
}

void RestreindrePresencesAuxSemainesDuCours() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  // Copied before the walk, whose steps can move the course table.
  const TypeDomaineHebdomadaire placees = TableCours->SemainesPlacees;
  auto restreindre = [&]() -> uint8_t {
    const TypeDomaineHebdomadaire w = TableRelationsCours->Semaines;
    // With placed weeks 5 to 10, a link on 6 to 8 is left alone, one on 1 to 3 is deleted and one
    // on 3 to 7 is cut to 5 to 7.
    if ((w - placees).EstVide()) return 0;
    if ((w & placees).EstVide()) {
      SupprimerRelationCoursCourante();
    } else {
      ModifierPresenceLienCourant(w & placees);
    }
    return 0;
  };
  AvecLambda(restreindre, [](RoutineRelation r, void* d) { return ParcourirRelationsCoursCourant(r, d, true); });
}

uint8_t ParcourirRelationsCours(uint32_t cours, RoutineRelation routine, void* donnee, bool sauver) {
  TParcoursRelationsCours parcours(false);
  // With sauver false the link table is not put back after each visit and stays where the routine
  // leaves it.
  parcours.SauverRelation = sauver;
  parcours.ChargerRelationsCours(cours);
  return parcours.Parcourir(kIndexRelationCoursGenre, routine, donnee);
}

uint8_t ParcourirRelationsCoursCourant(RoutineRelation routine, void* donnee, bool sauver) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return 0;
  return ParcourirRelationsCours(XiNumeroCourant(TableCours), routine, donnee, sauver);
}

uint8_t ParcourirRelationsRessourceCours(uint32_t ressource, uint32_t cours, RoutineRelation routine, void* donnee,
                                         bool sauver) {
  TParcoursRelationsCours parcours(false);
  parcours.SauverRelation = sauver;
  parcours.ChargerRelationsRessourceCours(ressource, cours);
  // Index 0 walks the copies by record number, not by kind.
  return parcours.Parcourir(0, routine, donnee);
}

uint8_t ParcourirRelationsRessource(uint32_t ressource, RoutineRelation routine, void* donnee, bool garderDoublons,
                                    bool toutesSemaines, bool accepterSansSemaines,
                                    const TypeDomaineHebdomadaire& semaines) {
  // Unless duplicates are kept, several links of one course to the resource make a single visit.
  // The filter must be set before Parcourir, because it is applied at each visit and not while
  // loading.
  TParcoursRelationsCours parcours(!garderDoublons);
  parcours.AllerACours = true;
  parcours.ToutesSemaines = toutesSemaines;
  parcours.AccepterSansSemaines = accepterSansSemaines;
  parcours.Filtre = semaines;
  parcours.ChargerRelationsRessource(ressource);
  // A merged copy carries the union of the weeks: the walk shows the copy's weeks in the buffer.
  struct Relais {
    TParcoursRelationsCours* parcours;
    RoutineRelation routine;
    void* donnee;
  } relais{&parcours, routine, donnee};
  auto etape = [](void* d) -> uint8_t {
    auto* r = static_cast<Relais*>(d);
    // Only the buffer is changed, not the record. A routine that writes the link back would store
    // the union of the weeks in the first of the merged links.
    TableRelationsCours->Semaines = r->parcours->Copie().Semaines;
    return r->routine(r->donnee);
  };
  return parcours.Parcourir(kIndexRelationRessourceCours, etape, &relais);
}

namespace {

bool AjouterAuVecteur(void* v) {
  static_cast<std::vector<uint32_t>*>(v)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

// The named parts (kinds 3 and 4) of a class.
void PartiesDeLaClasse(uint32_t classe, std::vector<uint32_t>& v) {
  ParcourirTDDeLaClasse(classe, AjouterAuVecteur, &v);
  ParcourirOptionsDeLaClasse(classe, AjouterAuVecteur, &v);
}

// The parts joined to a part by a part link within its own class.
void PartiesLieesMemeClasse(uint32_t partie, std::vector<uint32_t>& v) {
  // The position is saved because this is called while other resources are being listed.
  SauverPositionRessources();
  if (XiAllerA(TableRessources, partie)) ParcourirRessourcesLieesCourante(AjouterAuVecteur, &v, true, false);
  RestaurerPositionRessources();
}

}  // namespace

// Lists the other resources whose presence counts with this one. With liees, a class brings its
// parts, a part brings its class, and a group brings its components. With partiesLiees, a part
// also brings the parts linked to it in its class. Other kinds give an empty list.
std::vector<uint32_t> RessourcesPourPresence(uint32_t ressource, bool liees, bool partiesLiees) {
  std::vector<uint32_t> s;
  const int32_t genre = GenreDeLaRessource(ressource);
  auto estPartie = [](int32_t g) { return g == kGenreTD || g == kGenreOption; };
  if (genre == kGenreGroupe) {
    if (liees) {
      std::vector<uint32_t> composantes;
      ParcourirComposantesDuGroupe(ressource, AjouterAuVecteur, &composantes);
      for (uint32_t c : composantes) {
        const int32_t g = GenreDeLaRessource(c);
        // A group inside the group is not listed itself. A class brings its named parts, and any
        // other component brings the resource it is attached to, if there is one.
        if (g == kGenreGroupe) continue;
        s.push_back(c);
        if (g == kGenreClasse) {
          PartiesDeLaClasse(c, s);
        } else if (const uint32_t r = RessourceDeRattachementDe(c); r != 0) {
          s.push_back(r);
        }
      }
      if (partiesLiees) {
        // The loop runs over a copy because PartiesLieesMemeClasse appends to s, which could move
        // its elements under the iteration.
        const std::vector<uint32_t> trouvees = s;
        for (uint32_t p : trouvees)
          if (estPartie(GenreDeLaRessource(p))) PartiesLieesMemeClasse(p, s);
      }
    }
  } else if (genre == kGenreClasse) {
    if (liees) PartiesDeLaClasse(ressource, s);
  } else if (estPartie(genre)) {
    if (liees)
      if (const uint32_t classe = ClasseDeLaRessourceDe(ressource); classe != 0) s.push_back(classe);
    if (partiesLiees) PartiesLieesMemeClasse(ressource, s);
  }
  // std::unique removes only neighbouring equals, hence the sort. The resource asked about is
  // dropped last, as it can come back through its links.
  std::sort(s.begin(), s.end());
  s.erase(std::unique(s.begin(), s.end()), s.end());
  s.erase(std::remove(s.begin(), s.end(), ressource), s.end());
  return s;
}

// Unites the weeks of the links of the resource and its related resources, then keeps those that
// are also weeks of the course. With the resource on weeks 1 to 5, its class on 4 to 8 and the
// course placed in 3 to 6, the answer is 3 to 5 alone and 3 to 6 with related resources.
TypeDomaineHebdomadaire SemainesPresenceRessourceCours(uint32_t ressource, uint32_t cours, bool semainesPlacees,
                                                       bool avecLiees, bool avecPartiesLiees) {
  TypeDomaineHebdomadaire semaines = kDomaineVide;
  if (!Existe() || TableCours == nullptr) return semaines;
  auto unir = [&](uint32_t r) {
    for (uint32_t lien : ListerRelationsRessourceCours(cours, r)) {
      SauverPointeurRelations();
      if (XiAllerA(TableRelationsCours, lien)) semaines |= TableRelationsCours->Semaines;
      RestaurerPointeurRelations();
    }
  };
  unir(ressource);
  if (avecLiees || avecPartiesLiees)
    for (uint32_t r : RessourcesPourPresence(ressource, avecLiees, avecPartiesLiees)) unir(r);
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours))
    semaines &= semainesPlacees ? TableCours->SemainesPlacees : TableCours->DomaineSemaines;
  RestaurerPointeurCours();
  return semaines;
}

// Looks at the resource's own links and not at those of its class or parts. With sauver false the
// course table is left on the given course.
bool RessourceDansCoursPendant(uint32_t ressource, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                               bool sauver) {
  if (TableCours == nullptr) return false;
  if (sauver) SauverPointeurCours();
  bool reponse = false;
  if (XiAllerA(TableCours, cours)) {
    const TypeDomaineHebdomadaire w = semaines & SemainesDuCours(*TableCours);
    if (!w.EstVide()) {
      for (uint32_t lien : ListerRelationsRessourceCours(cours, ressource)) {
        SauverPointeurRelations();
        if (XiAllerA(TableRelationsCours, lien) && !(TableRelationsCours->Semaines & w).EstVide()) reponse = true;
        RestaurerPointeurRelations();
      }
    }
  }
  if (sauver) RestaurerPointeurCours();
  return reponse;
}

// The untyped argument must point to a CoursEtSemaines. A group is answered false even if it is
// linked to the course.
bool RessourcePresenteDansCours(void* coursEtSemaines) {
  const auto* d = static_cast<const CoursEtSemaines*>(coursEtSemaines);
  const uint32_t ressource = RessourceCourante();
  if (ressource == 0 || GenreDeLaRessource(ressource) == kGenreGroupe) return false;
  return RessourceDansCoursPendant(ressource, d->Cours, d->Semaines, true);
}

bool RessourceCouranteDansCoursCourant() {
  const uint32_t ressource = RessourceCourante();
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || ressource == 0 ||
      GenreDeLaRessource(ressource) == kGenreGroupe)
    return false;
  const std::vector<uint32_t> liens = ListerRelationsRessourceCours(XiNumeroCourant(TableCours), ressource);
  if (liens.empty()) return false;
  // For a Mobile course the existence of a link is enough; otherwise the weeks of the first link
  // must meet the placed weeks.
  if (TableCours->Mobile) return true;
  SauverPointeurRelations();
  const bool reponse = XiAllerA(TableRelationsCours, liens.front()) &&
                       !(TableRelationsCours->Semaines & TableCours->SemainesPlacees).EstVide();
  RestaurerPointeurRelations();
  return reponse;
}

int32_t NombreClassesEtPartiesCours(uint32_t cours) {
  int32_t n = 0;
  auto compter = [&]() -> uint8_t {
    // Counts links and not distinct resources, so a class linked twice counts twice.
    if (TableRelationsCours->Genre >= 2 && TableRelationsCours->Genre <= 4) ++n;
    return 0;
  };
  AvecLambda(compter, [&](RoutineRelation r, void* d) { return ParcourirRelationsCours(cours, r, d, true); });
  return n;
}

int32_t NombreRessourcesPresentesCoursCourant() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return 0;
  const bool mobile = TableCours->Mobile != 0;
  const TypeDomaineHebdomadaire placees = TableCours->SemainesPlacees;
  int32_t n = 0;
  auto compter = [&]() -> uint8_t {
    // Groups are left out. Unless the course is Mobile, a link counts only if it shares a week
    // with the placed weeks.
    if (TableRelationsCours->Genre != kGenreGroupe &&
        (mobile || !(TableRelationsCours->Semaines & placees).EstVide()))
      ++n;
    return 0;
  };
  AvecLambda(compter, [](RoutineRelation r, void* d) { return ParcourirRelationsCoursCourant(r, d, true); });
  return n;
}

// Counts, week by week, the links to the room or to a room whose group it is. Week 1 is in slot 0,
// so two such links on week 5 give 2 in occupation[4]. The array is cleared first, so it holds
// zeros when no course is current.
void OccupationSalleCoursCourantParSemaine(uint32_t salle, int32_t (&occupation)[52]) {
  for (int32_t& o : occupation) o = 0;
  auto compter = [&]() -> uint8_t {
    const uint32_t r = TableRelationsCours->Ressource;
    if (r == salle || GroupeDeSallesDe(r) == salle)
      for (int s = 1; s <= 52; ++s)
        if (TableRelationsCours->Semaines.Contient(s)) ++occupation[s - 1];
    return 0;
  };
  AvecLambda(compter, [](RoutineRelation r, void* d) { return ParcourirRelationsCoursCourant(r, d, true); });
}

// Read straight from the (course, kind, resource) index: every placement of a run asks this of the
// course it changes, and the walker's copy of the links (a table made and freed per call) cost more
// than the placement itself.
void RessourcesCoursCourant(EnsembleCardinaux& ressources) {
  // The caller's set is added to and not emptied; it must have been initialised, and it is left as
  // it was when no course is current.
  if (TableCours == nullptr || TableRelationsCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const uint32_t cours = XiNumeroCourant(TableCours);
  SauverPointeurRelations();
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = 0;
  TableRelationsCours->Ressource = 0;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  // No link has kind 0 and resource 0 for certain, so a different record is an expected landing;
  // the test on the course ends the walk if it belongs to another one.
  if (StatutXi == XiTrouve || StatutXi == XiTrouveDifferent)
    XiPourChaqueDepuis(TableRelationsCours, kIndexRelationCoursGenre, [&] {
      if (TableRelationsCours->Cours != cours) return false;
      EnsembleAjouter(TableRelationsCours->Ressource, ressources);
      return true;
    });
  RestaurerPointeurRelations();
}

void ClassesEtPartiesCoursCourant(EnsembleCardinaux& ressources) {
  auto ajouter = [&]() -> uint8_t {
    // As in RessourcesCoursCourant, the set is added to and not emptied first.
    if (TableRelationsCours->Genre >= 2 && TableRelationsCours->Genre <= 4)
      EnsembleAjouter(TableRelationsCours->Ressource, ressources);
    return 0;
  };
  AvecLambda(ajouter, [](RoutineRelation r, void* d) { return ParcourirRelationsCoursCourant(r, d, true); });
}

void InitialiserModuleRelationsCours() {
  // Until this stack exists, saving and restoring the link position do nothing, so the other
  // functions would lose the caller's current link.
  pileRelations = std::make_unique<TPile>();
  SuiviCours.ParcourirRessources = RessourcesDuCoursCourant;
  // The resource unit's course walkers read the link and course tables through this description.
  LiensCours.TableLiens = reinterpret_cast<void**>(&TableRelationsCours);
  // Offsets and index numbers let the walkers read a link without knowing its type. They come from
  // offsetof, so they follow changes in the structure, while the index numbers must match
  // CreerTableRelationsCours.
  LiensCours.DecalageRessource = static_cast<int32_t>(offsetof(TypeRelationCours, Ressource));
  LiensCours.DecalageCours = static_cast<int32_t>(offsetof(TypeRelationCours, Cours));
  LiensCours.DecalageGenre = static_cast<int32_t>(offsetof(TypeRelationCours, Genre));
  LiensCours.DecalageSemaines = static_cast<int32_t>(offsetof(TypeRelationCours, Semaines));
  LiensCours.IndexRessourceCours = kIndexRelationRessourceCours;
  LiensCours.IndexCoursGenre = kIndexRelationCoursGenre;
  LiensCours.TableCours = reinterpret_cast<void**>(&TableCours);
  // The weeks described here are the course's possible weeks, not its placed ones.
  LiensCours.DecalageSemainesCours = static_cast<int32_t>(offsetof(TypeCours, DomaineSemaines));
}

void FinaliserModuleRelationsCours() {
  LibererRelationsCours();
  pileRelations.reset();
  // Emptied so that the walkers no longer hold the addresses and offsets of the tables once this
  // unit has ended.
  LiensCours = {};
}
