/*
 * Keeps the memberships that put an element (subject, resource, student, curriculum or module) in
 * one sub-family of a family. A membership holds only table numbers, and the kind of its family
 * decides which table the element number belongs to. Each setter tests EstHorsModeExclusif(): on 1
 * it sends a command to the server, otherwise the creations and deletions of rows change the local
 * table, notify and mark the base as modified. Searches write their key into the table's own
 * record and then go back to the former row, so readers leave the cursor where it was. Lists of
 * rows are gathered before they are visited or deleted, and module initialisation plugs the
 * cascades of the other tables into these deletions.
 */
#include "data/tables/RelationsFamilles.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CursusModules.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

// Both the table handle and its current record: writing a field here prepares a search key or a
// new row, so the current row must be reloaded afterwards if it is still needed.
TypeRelationFamille* TableRelationsFamilles = nullptr;
uint8_t TamponRelationFamilleStockee[kTailleRelationFamilleStockee] = {};
TCrochet<void(uint32_t)> MarquerRessourcesDeLaMatiere{"MarquerRessourcesDeLaMatiere", "courses/Matieres", SansEffet};

namespace {


// Exists only between the module's initialisation and finalisation; outside that span saving does
// nothing and restoring returns false.
std::unique_ptr<TPile> pileRelationsFamilles;
bool matieresSansElement = false;  // bases below 2.0.19 name no subject

bool ExisteRelationsFamilles() { return TableRelationsFamilles != nullptr; }
// 0 covers both a missing table and a table without a current row, so callers need one test only.
uint32_t CourantRelationsFamilles() { return ExisteRelationsFamilles() ? XiNumeroCourant(TableRelationsFamilles) : 0; }
TypeRelationFamille* RRelationsFamilles() { return TableRelationsFamilles; }

// The kind of a family (-1 when absent); the families table's cursor is kept.
int32_t GenreDeFamille(uint32_t famille) {
  if (TableFamilles == nullptr) return -1;
  SauverPositionFamilles();
  const int32_t genre = XiAllerA(TableFamilles, famille) ? TableFamilles->Genre : -1;
  RestaurerPositionFamilles();
  return genre;
}

// 0 when the sub-family or its table is missing; callers take that as "no such sub-family". The
// sub-families cursor is kept.
uint32_t FamilleDeSousFamille(uint32_t sousFamille) {
  if (TableSousFamilles == nullptr) return 0;
  SauverPositionSousFamilles();
  const uint32_t famille = XiAllerA(TableSousFamilles, sousFamille) ? TableSousFamilles->Famille : 0;
  RestaurerPositionSousFamilles();
  return famille;
}

// Turns an in-memory number into the identifier used in stored records and in server commands. The
// kind must be that of the element's family, since the same number means different rows in
// different tables; 0 for no element or an unknown kind.
int32_t IdentElement(uint8_t genre, uint32_t element) {
  const int32_t emplacement = EmplacementElementsFamille(genre);
  if (emplacement < 0 || element == 0) return 0;
  if (emplacement == kEmplacementRessources) return NumeroRessource(element);
  if (emplacement == kEmplacementElevesTable) return IdEleve(element);
  return IdentDeNumeroTable(emplacement, element);
}

// The way back from IdentElement, used when loading: 0 means that the identifier is 0 or that the
// kind has no table.
uint32_t ElementDIdent(uint8_t genre, int32_t ident) {
  const int32_t emplacement = EmplacementElementsFamille(genre);
  if (emplacement < 0 || ident == 0) return 0;
  if (emplacement == kEmplacementRessources) return RessourceParIdent(ident);
  return NumeroDeIdentTable(emplacement, ident);
}

// The test on the location comes first because an unknown kind gives -1, which is no table to look
// into.
bool ElementExiste(uint8_t genre, uint32_t element) {
  const int32_t emplacement = EmplacementElementsFamille(genre);
  return emplacement >= 0 && NumeroExiste(emplacement, element);
}

// The memberships whose index key starts with (a, b) on index 2 (family, element) or 3 (family,
// sub-family); b = 0 takes every membership of the family.
std::vector<uint32_t> Relations(int32_t index, uint32_t famille, uint32_t second) {
  std::vector<uint32_t> relations;
  if (!ExisteRelationsFamilles()) return relations;
  // The search below overwrites the record, so the row is remembered here and reloaded before
  // returning.
  const uint32_t courant = CourantRelationsFamilles();
  std::memset(TableRelationsFamilles, 0, sizeof(TypeRelationFamille));
  RRelationsFamilles()->Famille = famille;
  // The second key field depends on the index: the element on the (family, element) index, the
  // sub-family on the other. The pointer to member lets one loop serve both.
  uint32_t TypeRelationFamille::*champ =
      index == kIndexRelationFamilleFamille ? &TypeRelationFamille::Element : &TypeRelationFamille::SousFamille;
  RRelationsFamilles()->*champ = second;
  XiChercher(TableRelationsFamilles, index);
  // The loop compares the fields itself instead of trusting StatutXi, because the key with second
  // = 0 is a starting point rather than a row to match. For family 5 and second 0 it starts from
  // (5, 0) and reads on until Famille is no longer 5; with second 8 it also stops once the second
  // field leaves 8.
  for (bool b = CourantRelationsFamilles() != 0; b && RRelationsFamilles()->Famille == famille && (second == 0 || RRelationsFamilles()->*champ == second);
       b = XiSuivant(TableRelationsFamilles, index))
    relations.push_back(CourantRelationsFamilles());
  XiAllerA(TableRelationsFamilles, courant);
  return relations;
}

// Visits memberships with the families and sub-families tables positioned on each.
bool VisiterRelationsFamilles(const std::vector<uint32_t>& relations, RoutineRelationFamille routine, void* donnees) {
  // The routine may delete memberships or move this cursor, since the walk follows a list of
  // numbers and not the index. The first true stops the walk and is the result; an empty list
  // gives false.
  if (routine == nullptr || !ExisteRelationsFamilles()) return false;
  const uint32_t courant = CourantRelationsFamilles();
  SauverPositionFamilles();
  SauverPositionSousFamilles();
  bool resultat = false;
  for (uint32_t n : relations) {
    // A row deleted by an earlier call of the routine is skipped.
    if (!XiAllerA(TableRelationsFamilles, n)) continue;
    if (TableFamilles != nullptr) XiAllerA(TableFamilles, RRelationsFamilles()->Famille);
    if (TableSousFamilles != nullptr) XiAllerA(TableSousFamilles, RRelationsFamilles()->SousFamille);
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionSousFamilles();
  RestaurerPositionFamilles();
  XiAllerA(TableRelationsFamilles, courant);
  return resultat;
}

// A subject's membership changed: its courses' resources are recomputed.
void SuivreMatiere() {
  // Works on the current membership, which must therefore still be readable. An element of 0, as
  // loaded from the oldest bases, names no subject and is left out, as are families of other
  // kinds.
  if (CourantRelationsFamilles() != 0 && RRelationsFamilles()->Element != 0 && GenreDeFamille(RRelationsFamilles()->Famille) == kFamilleMatieres &&
      MarquerRessourcesDeLaMatiere)
    MarquerRessourcesDeLaMatiere(RRelationsFamilles()->Element);
}

// Ignores its arguments and relies on the cursor: the setters must notify while the table stands
// on the row concerned.
void NotificationRelations(uint8_t, int32_t, int32_t) { SuivreMatiere(); }

// A deletion is followed up before the order is carried out, because afterwards there is no row
// left to tell which subject it named.
void AvantOrdreRelationsFamilles(void*, void**, int32_t, uint8_t operation) {
  if (operation == kOperationSuppression) SuivreMatiere();
}

// Insertions and changes are followed up once the row has its new content. The row is found by its
// identifier, as the cursor may be elsewhere, and the cursor is then put back.
void ApresOrdreRelationsFamilles(void*, void*, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression || !ExisteRelationsFamilles()) return;
  const uint32_t courant = CourantRelationsFamilles();
  if (AllerARelationFamilleParId(ident)) SuivreMatiere();
  XiAllerA(TableRelationsFamilles, courant);
}

int32_t DefautsRelationsRelationsFamilles() {
  CreerRelationsFamilleParDefaut();
  return 0;
}

// Reads the cursor of the table that holds this kind. Teachers, classes and rooms share the
// resource table, so the caller must have placed it on a resource of the right kind; nothing here
// checks it.
uint32_t ElementCourant(uint8_t genre) {
  void* table = TableDeLEmplacement(EmplacementElementsFamille(genre));
  return table != nullptr ? XiNumeroCourant(table) : 0;
}

// Appends the four bytes in the machine's own order, the same form as the memcpy of the stored
// records.
void AjouterEntierRelationsFamilles(std::vector<uint8_t>& v, int32_t e) {
  const auto* p = reinterpret_cast<const uint8_t*>(&e);
  v.insert(v.end(), p, p + 4);
}

}  // namespace

// Three kinds lead to the same resource table, so a location alone does not give back the kind.
// Callers must test for -1 before using the result.
int32_t EmplacementElementsFamille(uint8_t genre) {
  switch (genre) {
    case kFamilleMatieres: return kEmplacementMatieres;
    case kFamilleEnseignants:
    case kFamilleClasses:
    case kFamilleSalles: return kEmplacementRessources;
    case kFamilleEleves: return kEmplacementElevesTable;
    case kFamilleCursus: return kEmplacementCursus;
    case kFamilleModules: return kEmplacementModules;
    default: return -1;
  }
}

void CreerTableRelationsFamilles() {
  // A table left from an earlier base is destroyed first, otherwise its handle would be lost.
  LibererTableRelationsFamilles();
  XiCreerTable(TableRelationsFamilles, 0, static_cast<int32_t>(sizeof(TypeRelationFamille)), 4);
  TypeRelationFamille* t = TableRelationsFamilles;
  XiDefinirIndex(t, kIndexRelationFamilleElement, 3, true);
  // The segments are given addresses inside the record itself, which is why a search begins by
  // filling those fields. This index starts with the element, to find all the families of one
  // element.
  XiDefinirSegment(t, kIndexRelationFamilleElement, 1, &t->Element, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexRelationFamilleElement, 2, &t->Famille, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexRelationFamilleElement, 3, &t->SousFamille, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexRelationFamilleFamille, 2, false);
  // Family then element: answers which sub-family an element has in a given family.
  XiDefinirSegment(t, kIndexRelationFamilleFamille, 1, &t->Famille, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexRelationFamilleFamille, 2, &t->Element, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexRelationFamilleSousFamille, 2, false);
  // Family then sub-family: lists a whole family grouped by sub-family, or one sub-family alone.
  XiDefinirSegment(t, kIndexRelationFamilleSousFamille, 1, &t->Famille, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexRelationFamilleSousFamille, 2, &t->SousFamille, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexRelationFamilleIdent, 1, false);
  XiDefinirSegment(t, kIndexRelationFamilleIdent, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererTableRelationsFamilles() {
  if (!ExisteRelationsFamilles()) return;
  XiDetruireTable(TableRelationsFamilles);
  // ExisteRelationsFamilles() tests this pointer, so clearing it turns the other functions into
  // no-ops and makes a second call return at once.
  TableRelationsFamilles = nullptr;
}

void SauverPositionRelationsFamilles() {
  // The stack holds the row number itself cast to a pointer, not an address. Each save needs its
  // restore, or the next restore would go to the wrong row.
  if (ExisteRelationsFamilles() && pileRelationsFamilles) pileRelationsFamilles->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantRelationsFamilles())));
}

bool RestaurerPositionRelationsFamilles() {
  if (!ExisteRelationsFamilles() || !pileRelationsFamilles || !pileRelationsFamilles->NonVide()) return false;
  // False also when the saved row can no longer be reached, for example after its deletion.
  return XiAllerA(TableRelationsFamilles, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRelationsFamilles->Depiler())));
}

void InscrireTableRelationsFamilles() {
  const velcor::TypeVersion& v = VersionBase;
  // Worked out at registration because the loading routine below needs it for each record: 2.0.18
  // gives true, 2.0.19 and 2.1.0 give false. VersionBase must already be that of the base being
  // opened.
  matieresSansElement = v.Majeure < 2 || (v.Majeure == 2 && v.Mineure == 0 && v.Release < 19);
  NumerosTables[kEmplacementRelationsFamilles] = EnregistrerTablePersistante(
      TamponRelationFamilleStockee, reinterpret_cast<void**>(&TableRelationsFamilles), kTailleRelationFamilleStockee,
      kExtensionRelationsFamilles, RelationFamilleStockeeVersMemoire, RelationFamilleMemoireVersStockee,
      DefautsRelationsRelationsFamilles, 0, AvantOrdreRelationsFamilles, ApresOrdreRelationsFamilles, NotificationRelations, nullptr, nullptr, AllerARelationFamilleParId,
      0);
}

int32_t NumeroTableRelationsFamilles() { return NumerosTables[kEmplacementRelationsFamilles]; }

// Stored record of 12 bytes: identifier of the element at 0, of the family at 4, of the sub-family
// at 8. The families, the sub-families and the elements must already be loaded, since the
// identifiers are turned into numbers here; a record naming something that cannot be found is
// answered with false.
bool RelationFamilleStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  if (TableFamilles == nullptr || TableSousFamilles == nullptr) return false;
  const auto* o = static_cast<const uint8_t*>(stocke);
  int32_t identElement = 0, identFamille = 0, identSousFamille = 0;
  std::memcpy(&identElement, o, 4);
  std::memcpy(&identFamille, o + 4, 4);
  std::memcpy(&identSousFamille, o + 8, 4);
  SauverPositionFamilles();
  SauverPositionSousFamilles();
  // When the family is not found the sub-family is not even searched, and the numbers read just
  // below are meaningless; the test on trouvees after the restores discards them.
  const bool trouvees = PositionnerFamille(identFamille) && PositionnerSousFamille(identSousFamille);
  const uint32_t famille = XiNumeroCourant(TableFamilles), sousFamille = XiNumeroCourant(TableSousFamilles);
  // Read before the restores, which move the families table back to another row.
  const uint8_t genre = TableFamilles->Genre;
  RestaurerPositionSousFamilles();
  RestaurerPositionFamilles();
  if (!trouvees) return false;
  uint32_t element = 0;
  // These records carry no usable subject, so they are accepted with element 0 instead of being
  // refused by the test on a missing element.
  if (genre == kFamilleMatieres && matieresSansElement) {
    element = 0;
  } else {
    element = ElementDIdent(genre, identElement);
    if (element == 0) return false;
  }
  auto* r = static_cast<TypeRelationFamille*>(table);
  r->Ident = ident;
  r->Element = element;
  r->Famille = famille;
  r->SousFamille = sousFamille;
  return true;
}

// The reverse of the loading routine, with the same three offsets. The family's kind is needed to
// know which table gives the element's identifier; if the family is gone, 0 is written for the
// element. The identifier received is also copied into the row in memory.
bool RelationFamilleMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationFamille*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  const int32_t genre = GenreDeFamille(r->Famille);
  const int32_t identElement = genre >= 0 ? IdentElement(static_cast<uint8_t>(genre), r->Element) : 0;
  const int32_t identFamille = IdentParNumero(kEmplacementFamilles, r->Famille);
  const int32_t identSousFamille = IdentParNumero(kEmplacementSousFamilles, r->SousFamille);
  std::memcpy(o, &identElement, 4);
  std::memcpy(o + 4, &identFamille, 4);
  std::memcpy(o + 8, &identSousFamille, 4);
  r->Ident = ident;
  return true;
}

// On success the table stays on the row found; on failure the former row is reloaded, which also
// undoes the change to Ident made for the search.
bool AllerARelationFamilleParId(int32_t ident) {
  if (!ExisteRelationsFamilles()) return false;
  const uint32_t courant = CourantRelationsFamilles();
  RRelationsFamilles()->Ident = ident;
  XiChercher(TableRelationsFamilles, kIndexRelationFamilleIdent);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsFamilles, courant);
  return false;
}

bool FamilleNommeeParUneRelation(uint32_t famille) {
  // Family 0 is refused first; the second argument 0 then asks for rows of the family whatever
  // their element.
  return famille != 0 && !Relations(kIndexRelationFamilleFamille, famille, 0).empty();
}

// The family comes from the sub-family's own row, so this must be asked while the sub-family still
// exists; otherwise the answer is false.
bool SousFamilleNommeeParUneRelation(uint32_t sousFamille) {
  const uint32_t famille = FamilleDeSousFamille(sousFamille);
  return famille != 0 && !Relations(kIndexRelationFamilleSousFamille, famille, sousFamille).empty();
}

uint32_t SousFamilleDeLElement(uint32_t famille, uint32_t element) {
  // Needed because Relations takes 0 as "every element" and would return the sub-family of some
  // other element.
  if (element == 0) return 0;
  const std::vector<uint32_t> r = Relations(kIndexRelationFamilleFamille, famille, element);
  if (r.empty()) return 0;
  const uint32_t courant = CourantRelationsFamilles();
  // The front row is enough: CreerRelationFamille refuses a second membership of the same element
  // in the same family.
  XiAllerA(TableRelationsFamilles, r.front());
  const uint32_t sousFamille = RRelationsFamilles()->SousFamille;
  XiAllerA(TableRelationsFamilles, courant);
  return sousFamille;
}

// Takes the element from the cursor of its own table and the family from its rank. 0 stands for
// each failure: unknown kind, no current element, no family of that rank or no membership.
uint32_t SousFamilleDeElement(int32_t rangFamille, uint8_t genre) {
  if (TableFamilles == nullptr || TableRelationsFamilles == nullptr || genre >= kNombreGenresFamille) return 0;
  void* elements = TableDeLEmplacement(EmplacementElementsFamille(genre));
  if (elements == nullptr) return 0;
  const uint32_t element = XiNumeroCourant(elements);
  if (element == 0) return 0;
  uint32_t sousFamille = 0;
  SauverPositionFamilles();
  if (AllerAFamilleDeRang(rangFamille, static_cast<TypeGenreElementFamille>(genre)))
    sousFamille = SousFamilleDeLElement(XiNumeroCourant(TableFamilles), element);
  RestaurerPositionFamilles();
  return sousFamille;
}

std::string NomSousFamille(uint32_t sousFamille) {
  if (TableSousFamilles == nullptr || sousFamille == 0) return std::string();
  SauverPositionSousFamilles();
  // The name is copied into a string of its own before the cursor goes back to the former
  // sub-family.
  const std::string nom = XiAllerA(TableSousFamilles, sousFamille) ? NomSousFamilleCourante() : std::string();
  RestaurerPositionSousFamilles();
  return nom;
}

std::string LibelleSousFamilleElement(int32_t rangFamille, uint8_t genre) {
  return NomSousFamille(SousFamilleDeElement(rangFamille, genre));
}

bool CreerRelationsFamilleParDefaut() {
  CommandeEnCours enCours(CM_CREER_RELATIONS_FAMILLE_PAR_DEFAUT);
  // Only the request to the server does something; locally there are no default memberships to
  // create and the result is true.
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_RELATIONS_FAMILLE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return true;
}

// Both the family and the kind are deduced from the sub-family, so a membership cannot pair a
// sub-family with a foreign family. An element already placed in the family is refused, not moved:
// with element 12 in sub-family 3 of family 5, adding it to sub-family 4 of family 5 returns
// false. The existence of the element is left to the caller.
bool CreerRelationFamille(uint32_t sousFamille, uint32_t element) {
  if (!ExisteRelationsFamilles()) return false;
  const uint32_t famille = FamilleDeSousFamille(sousFamille);
  const int32_t genre = GenreDeFamille(famille);
  if (famille == 0 || genre < 0) return false;
  // One sub-family per family for an element.
  if (SousFamilleDeLElement(famille, element) != 0) return false;
  CommandeEnCours enCours(CM_CREER_RELATION_FAMILLE);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload;
    AjouterEntierRelationsFamilles(payload, IdentElement(static_cast<uint8_t>(genre), element));
    AjouterEntierRelationsFamilles(payload, IdentParNumero(kEmplacementSousFamilles, sousFamille));
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_RELATION_FAMILLE, 0, static_cast<int32_t>(payload.size()), payload.data(),
                               false, &ident, 4) == 0)
      return false;
    // The server answers with the identifier of the new row; the table is placed on it if the row
    // is already known here.
    AllerARelationFamilleParId(ident);
    return true;
  }
  // All the checks above come first because they search with this same record. Clearing it also
  // removes the identifier of the former row.
  std::memset(TableRelationsFamilles, 0, sizeof(TypeRelationFamille));
  RRelationsFamilles()->Element = element;
  RRelationsFamilles()->Famille = famille;
  RRelationsFamilles()->SousFamille = sousFamille;
  XiInserer(TableRelationsFamilles);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableRelationsFamilles(), 0);
  MarquerBaseModifiee();
  return true;
}

// The set is both input and output: on the local path it ends up holding only the elements really
// added. The target is given by its rank in the family, starting at 1, and not by its number.
bool AjouterElementsASousFamille(EnsembleCardinaux& elements, uint32_t famille, int32_t rang, uint8_t genre) {
  if (elements.Nombre == 0) return true;
  if (!ExisteRelationsFamilles()) return false;
  const bool existe = famille != 0 && NumeroExiste(kEmplacementFamilles, famille);
  CommandeEnCours enCours(CM_CREER_RELATIONFAMILLE_DU_TABLEAU_RESSOURCES);
  if (EstHorsModeExclusif() == 1) {
    if (!existe) return false;
    std::vector<uint8_t> arguments;
    // Twelve bytes of arguments: the rank, the family's identifier, then the kind followed by
    // three zero bytes. The selection itself is added by EnvoyerCommandeSelection.
    AjouterEntierRelationsFamilles(arguments, rang);
    AjouterEntierRelationsFamilles(arguments, IdentParNumero(kEmplacementFamilles, famille));
    arguments.insert(arguments.end(), {genre, 0, 0, 0});
    // Such a kind has no element table, so the numbers could not be translated for the server; the
    // set is emptied and the command goes without a selection.
    if (genre > kFamilleModules) {
      EnsembleVider(elements);
      return EnvoyerCommandeServeur(CM_CREER_RELATIONFAMILLE_DU_TABLEAU_RESSOURCES, 0,
                                    static_cast<int32_t>(arguments.size()), arguments.data(), true, nullptr, 0) != 0;
    }
    return EnvoyerCommandeSelection(CM_CREER_RELATIONFAMILLE_DU_TABLEAU_RESSOURCES, arguments,
                                    EmplacementElementsFamille(genre), elements);
  }
  // The numbers are copied before the set is emptied, since the set is refilled with the successes
  // further down.
  const std::vector<uint32_t> liste = VecteurSelection(elements);
  EnsembleVider(elements);
  if (!existe || genre > kFamilleModules || rang < 1) return false;
  // The rank-th sub-family of the family, in index 1 order.
  uint32_t sousFamille = 0;
  SauverPositionFamilles();
  // The walk below works on the current family, hence this move of the cursor, undone after it.
  if (XiAllerA(TableFamilles, famille)) {
    struct Recherche {
      int32_t Reste;
      uint32_t Trouvee;
    } r{rang, 0};
    ParcourirSousFamillesDeFamille([](void* d) {
      auto& r = *static_cast<Recherche*>(d);
      // Counts down to the wanted sub-family: with rank 3, Reste goes to 2, then 1, then 0, and
      // the third one is kept. A family with fewer sub-families leaves Trouvee at 0, which ends
      // the operation below.
      if (--r.Reste > 0) return false;
      r.Trouvee = XiNumeroCourant(TableSousFamilles);
      return true;
    }, &r, true);
    sousFamille = r.Trouvee;
  }
  RestaurerPositionFamilles();
  if (sousFamille == 0) return false;
  PatienterSurSelection(static_cast<int32_t>(liste.size()), [&](int32_t i) {
    const uint32_t element = liste[static_cast<size_t>(i)];
    // An element that no longer exists, or that already has a sub-family in this family, is left
    // out of the resulting set.
    if (ElementExiste(genre, element) && CreerRelationFamille(sousFamille, element))
      EnsembleAjouterEnFin(element, elements);
    return false;
  });
  return false;
}

// For callers that must keep their selection: the set handed over is emptied and refilled, so a
// copy takes the changes and is released afterwards.
bool AjouterElementsASousFamilleCopie(const EnsembleCardinaux& elements, uint32_t famille, int32_t rang, uint8_t genre) {
  EnsembleCardinaux copie;
  EnsembleCopier(elements, copie);
  const bool resultat = AjouterElementsASousFamille(copie, famille, rang, genre);
  EnsembleLiberer(copie);
  return resultat;
}

// Deletes the current membership. Each path returns false, so the result says nothing about
// success; SupprimerRelationFamilleDeNumero looks at whether the row existed instead.
bool SupprimerRelationFamille() {
  if (CourantRelationsFamilles() == 0) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATION_FAMILLE);
  if (EstHorsModeExclusif() == 1) {
    EnvoyerCommandeServeur(CM_SUPPRIMER_RELATION_FAMILLE, RRelationsFamilles()->Ident, 0, nullptr, false, nullptr, 0);
    return false;
  }
  // Must come before XiSupprimer: the identifier and the subject to recompute are read from the
  // row that is about to go.
  NotifierModificationTable(kOperationSuppression, NumeroTableRelationsFamilles(), RRelationsFamilles()->Ident);
  XiSupprimer(TableRelationsFamilles);
  MarquerBaseModifiee();
  return false;
}

// True means that the row was found, and the caller's position is restored by way of the stack.
// Lists gathered earlier may name rows that are gone: they simply give false.
bool SupprimerRelationFamilleDeNumero(uint32_t relation) {
  if (!ExisteRelationsFamilles()) return false;
  SauverPositionRelationsFamilles();
  const bool existait = XiAllerA(TableRelationsFamilles, relation);
  if (existait) SupprimerRelationFamille();
  RestaurerPositionRelationsFamilles();
  return existait;
}

bool SupprimerRelationFamilleElement(uint32_t famille, uint32_t element) {
  const std::vector<uint32_t> r = Relations(kIndexRelationFamilleFamille, famille, element);
  return !r.empty() && SupprimerRelationFamilleDeNumero(r.front());
}

// The kind is essential because element numbers are only unique within their table: number 7 may
// be a subject and also a student, and both memberships start with element 7 in the index. Only
// those whose family is of the given kind are deleted.
bool SupprimerRelationsFamilleDeLElement(uint32_t element, uint8_t genre) {
  if (!ExisteRelationsFamilles()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATIONS_FAMILLE_ELEMENT_DU_GENRE);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload = {genre, 0, 0, 0};
    AjouterEntierRelationsFamilles(payload, IdentElement(genre, element));
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATIONS_FAMILLE_ELEMENT_DU_GENRE, 0,
                                  static_cast<int32_t>(payload.size()), payload.data(), false, nullptr, 0) != 0;
  }
  std::vector<uint32_t> relations;
  const uint32_t courant = CourantRelationsFamilles();
  std::memset(TableRelationsFamilles, 0, sizeof(TypeRelationFamille));
  RRelationsFamilles()->Element = element;
  XiChercher(TableRelationsFamilles, kIndexRelationFamilleElement);
  // Nothing is deleted inside this walk, as that would move the cursor it depends on; the numbers
  // are put aside and handled afterwards. GenreDeFamille only moves the families table, and puts
  // it back.
  for (bool b = CourantRelationsFamilles() != 0; b && RRelationsFamilles()->Element == element; b = XiSuivant(TableRelationsFamilles, kIndexRelationFamilleElement))
    if (GenreDeFamille(RRelationsFamilles()->Famille) == genre) relations.push_back(CourantRelationsFamilles());
  XiAllerA(TableRelationsFamilles, courant);
  for (uint32_t n : relations) SupprimerRelationFamilleDeNumero(n);
  return true;
}

// As with the additions, the set comes back holding the rows really deleted when the work is done
// locally. An empty set succeeds without sending any command.
bool SupprimerRelationsFamilleAvecSelection(EnsembleCardinaux& relations) {
  if (relations.Nombre == 0) return true;
  if (!ExisteRelationsFamilles()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATIONFAMILLE_TABLEAU);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeSelection(CM_SUPPRIMER_RELATIONFAMILLE_TABLEAU, {}, kEmplacementRelationsFamilles, relations);
  const std::vector<uint32_t> liste = VecteurSelection(relations);
  EnsembleVider(relations);
  PatienterSurSelection(static_cast<int32_t>(liste.size()), [&](int32_t i) {
    const uint32_t n = liste[static_cast<size_t>(i)];
    if (SupprimerRelationFamilleDeNumero(n)) EnsembleAjouterEnFin(n, relations);
    return false;
  });
  return true;
}

bool SupprimerRelationsFamilleAvecSelectionCopie(const EnsembleCardinaux& relations) {
  EnsembleCardinaux copie;
  EnsembleCopier(relations, copie);
  const bool resultat = SupprimerRelationsFamilleAvecSelection(copie);
  EnsembleLiberer(copie);
  return resultat;
}

void SupprimerRelationsDeLaFamille(uint32_t famille) {
  // The list is complete before the first deletion, so the deletions cannot disturb the search.
  for (uint32_t n : Relations(kIndexRelationFamilleFamille, famille, 0)) SupprimerRelationFamilleDeNumero(n);
}

// To be called while the sub-family still exists: its family, the first part of the index key, is
// read from its row, and without it nothing is deleted.
void SupprimerRelationsDeLaSousFamille(uint32_t sousFamille) {
  const uint32_t famille = FamilleDeSousFamille(sousFamille);
  if (famille == 0) return;
  for (uint32_t n : Relations(kIndexRelationFamilleSousFamille, famille, sousFamille))
    SupprimerRelationFamilleDeNumero(n);
}

bool ParcourirRelationsDeLaFamilleCourante(RoutineRelationFamille routine, void* donnees) {
  if (TableFamilles == nullptr || XiNumeroCourant(TableFamilles) == 0) return false;
  // The sub-family index is chosen so that the routine sees the memberships grouped by sub-family.
  return VisiterRelationsFamilles(Relations(kIndexRelationFamilleSousFamille, XiNumeroCourant(TableFamilles), 0), routine, donnees);
}

bool ParcourirRelationsDeLaSousFamilleCourante(RoutineRelationFamille routine, void* donnees) {
  if (TableSousFamilles == nullptr || XiNumeroCourant(TableSousFamilles) == 0) return false;
  return VisiterRelationsFamilles(Relations(kIndexRelationFamilleSousFamille, TableSousFamilles->Famille,
                           XiNumeroCourant(TableSousFamilles)),
                 routine, donnees);
}

// Applies to the current element of the kind's table and keeps only the families of that kind, for
// the same reason as the deletion by element: equal numbers may belong to different tables.
bool ParcourirRelationsFamilleDeLElement(uint8_t genre, RoutineRelationFamille routine, void* donnees) {
  const uint32_t element = ElementCourant(genre);
  if (element == 0 || !ExisteRelationsFamilles()) return false;
  std::vector<uint32_t> relations;
  const uint32_t courant = CourantRelationsFamilles();
  std::memset(TableRelationsFamilles, 0, sizeof(TypeRelationFamille));
  RRelationsFamilles()->Element = element;
  XiChercher(TableRelationsFamilles, kIndexRelationFamilleElement);
  for (bool b = CourantRelationsFamilles() != 0; b && RRelationsFamilles()->Element == element; b = XiSuivant(TableRelationsFamilles, kIndexRelationFamilleElement))
    if (GenreDeFamille(RRelationsFamilles()->Famille) == genre) relations.push_back(CourantRelationsFamilles());
  XiAllerA(TableRelationsFamilles, courant);
  return VisiterRelationsFamilles(relations, routine, donnees);
}

bool AjouterRelationFamilleCouranteAEnsemble(void* ensemble) {
  if (CourantRelationsFamilles() != 0) EnsembleAjouter(CourantRelationsFamilles(), *static_cast<EnsembleCardinaux*>(ensemble));
  // False lets the walk go on to the next membership when this is used as its routine.
  return false;
}

// The resource table must stand on the class whose memberships are wanted.
bool AjouterRelationsFamilleClasseAEnsemble(void* ensemble) {
  ParcourirRelationsFamilleDeLElement(kFamilleClasses, AjouterRelationFamilleCouranteAEnsemble, ensemble);
  return false;
}

namespace {

// The sub-families the classes' memberships name, given to the part.
void Heriter(uint32_t partie, const std::vector<uint32_t>& classes) {
  std::vector<uint32_t> sousFamilles;
  SauverPositionRessources();
  for (uint32_t c : classes) {
    if (!XiAllerA(TableRessources, c)) continue;
    EnsembleCardinaux relations;
    EnsembleInitialiser(relations);
    AjouterRelationsFamilleClasseAEnsemble(&relations);
    for (int32_t i = 0; i < relations.Nombre; ++i) {
      SauverPositionRelationsFamilles();
      if (XiAllerA(TableRelationsFamilles, relations.Valeurs[i])) sousFamilles.push_back(RRelationsFamilles()->SousFamille);
      RestaurerPositionRelationsFamilles();
    }
    EnsembleLiberer(relations);
  }
  RestaurerPositionRessources();
  for (uint32_t s : sousFamilles) CreerRelationFamille(s, partie);
}

}  // namespace

void HeriterFamillesDeLaClasse() {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  // Remembered because the walk through the parent classes uses the same resource table; the table
  // is put back on the part at the end.
  const uint32_t partie = XiNumeroCourant(TableRessources);
  std::vector<uint32_t> classes;
  ParcourirRessourcesMeres(kGenreClasse, AjouterRessourceATableauIndex, &classes);
  Heriter(partie, classes);
  XiAllerA(TableRessources, partie);
}

// Must run before positions are saved, as it creates the stack. The hooks let the curriculum,
// resource and student tables drop or hand down memberships without calling this module by name.
void InitialiserModuleRelationsFamilles() {
  pileRelationsFamilles = std::make_unique<TPile>();
  // A deleted curriculum or module leaves its family memberships.
  ServicesCursus.SupprimerRelationsFamilleDeLElement = [](uint32_t element, int32_t genre) {
    SupprimerRelationsFamilleDeLElement(element, static_cast<uint8_t>(genre));
  };
  CascadesRessources.AjouterPartieAuxFamillesDeLaClasse = [](uint32_t partie, uint32_t classe) {
    Heriter(partie, {classe});
  };
  CascadesRessources.SupprimerRelationsFamilleDeLElement = [](int32_t genre) {
    // The negative test comes before the narrowing to a byte, which would turn -1 into 255. The
    // resource must still be current when the hook runs, since its number is read from the cursor.
    if (TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 && genre >= 0)
      SupprimerRelationsFamilleDeLElement(XiNumeroCourant(TableRessources), static_cast<uint8_t>(genre));
  };
  SupprimerRelationsFamilleEleveCourant = [] {
    if (TableEleves != nullptr && XiNumeroCourant(TableEleves) != 0)
      SupprimerRelationsFamilleDeLElement(XiNumeroCourant(TableEleves), kFamilleEleves);
  };
}

// The hooks are cleared first, so that no other table can call into this one once its table and
// its stack are released.
void FinaliserModuleRelationsFamilles() {
  ServicesCursus.SupprimerRelationsFamilleDeLElement = nullptr;
  CascadesRessources.AjouterPartieAuxFamillesDeLaClasse = nullptr;
  CascadesRessources.SupprimerRelationsFamilleDeLElement = nullptr;
  SupprimerRelationsFamilleEleveCourant = nullptr;
  LibererTableRelationsFamilles();
  pileRelationsFamilles.reset();
}
