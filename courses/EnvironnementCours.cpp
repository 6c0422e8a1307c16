/*
 * Answers the course code's questions about the user, the clock, the week grid and access rights
 * by calling the hooks held in one shared object, and looks up records of the reference tables by
 * slot. Each lookup starts in TableDe, whose null answer becomes 0 or false. Lookups that move a
 * table's current record save it first and restore it after, so a caller can use them in the
 * middle of its own walk.
 */
#include "courses/EnvironnementCours.h"

#include <chrono>
#include <cstring>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TablePassante.h"
#include "foundation/Xi.h"

EnvironnementCoursHooks EnvironnementCours;

namespace {

// Null for a slot out of range, an unregistered table or one whose table variable is null. The
// variable is read again at each call, so no table pointer outlives a change of it. `descripteur`
// is left unwritten when the slot is out of range.
void* TableDe(int32_t emplacement, DescripteurTablePersistante** descripteur = nullptr) {
  if (emplacement < 0 || emplacement >= kNombreEmplacements) return nullptr;
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  if (descripteur) *descripteur = d;
  if (d == nullptr || d->VariableTable == nullptr) return nullptr;
  return *d->VariableTable;
}

}  // namespace

std::string UtilisateurConnecteCours() {
  return EnvironnementCours.CodeUtilisateur();
}

std::string CodeProprietaireConnecte() {
  return EnvironnementCours.CodeProprietaire();
}

uint32_t NombrePlacesSemaine() {
  return EnvironnementCours.NombrePlacesSemaine();
}

TDateTime MaintenantCours() {
  return EnvironnementCours.Maintenant();
}

TDateTime MaintenantHorlogeCours() {
  // Days since 30 December 1899, the epoch of TDateTime.
  const double secondes =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // 25569 is the day number of 1 January 1970; 43200 seconds after that midnight gives 25569.5.
  return 25569.0 + secondes / 86400.0;
}

TypeDomaineHebdomadaire SemainesVerrouilleesBase() {
  return EnvironnementCours.SemainesVerrouillees();
}

bool RessourceEnAccesLimiteCours(uint32_t ressource) {
  return EnvironnementCours.RessourceEnAccesLimitePour(ressource);
}

uint32_t PonderationNeutre() { return PonderationParDefaut(); }

namespace {

// A reference searched by its table's own positioning, the table's current record kept: apart from
// NumeroReference, whose lookup among the positions read (asked for every reference of every course
// and link read) then keeps no registers aside for the search's calls.
[[gnu::noinline]] uint32_t ChercherReferenceCours(void* table, const DescripteurTablePersistante& d, int32_t ident) {
  XiSauverPosition(table);
  const uint32_t numero = d.Positionner(ident) ? XiNumeroCourant(table) : 0;
  XiRestaurerPosition(table);
  return numero;
}

}  // namespace

uint32_t NumeroReferenceCherchee(int32_t emplacement, int32_t ident) {
  uint32_t lu = 0;
  DescripteurTablePersistante* d = nullptr;
  void* table = TableDe(emplacement, &d);
  if (table == nullptr || d->Positionner == nullptr) return 0;
  // The positions already read are tried first; only an id they cannot answer costs a search that
  // moves the table.
  if (NumeroLu(NumerosTables[emplacement], ident, lu)) return lu;
  return ChercherReferenceCours(table, *d, ident);
}

int32_t IdentReference(int32_t emplacement, uint32_t numero) {
  void* table = TableDe(emplacement);
  if (table == nullptr || numero == 0) return 0;
  XiSauverPosition(table);
  int32_t ident = 0;
  // The table pointer also addresses the current record, whose first four bytes are the id, so no
  // record type is needed here.
  if (XiAllerA(table, numero)) std::memcpy(&ident, table, 4);
  XiRestaurerPosition(table);
  return ident;
}

bool ReferenceExiste(int32_t emplacement, uint32_t numero) {
  void* table = TableDe(emplacement);
  if (table == nullptr || numero == 0) return false;
  XiSauverPosition(table);
  const bool existe = XiAllerA(table, numero);
  XiRestaurerPosition(table);
  return existe;
}

int32_t NombreReferences(int32_t emplacement) {
  void* table = TableDe(emplacement);
  return table == nullptr ? 0 : XiNombre(table);
}

std::string LireTexteCourt(const uint8_t* champ, int32_t longueur) {
  // The stored length is capped by the field: a length byte of 5 with `longueur` 3 reads 3
  // characters.
  const int32_t n = champ[0] > longueur ? longueur : champ[0];
  return std::string(reinterpret_cast<const char*>(champ + 1), static_cast<size_t>(n));
}

void EcrireTexteCourt(uint8_t* champ, int32_t longueur, const std::string& texte) {
  const size_t n = texte.size() > static_cast<size_t>(longueur) ? static_cast<size_t>(longueur) : texte.size();
  // Clearing the whole field first leaves nothing of a longer earlier text: "A" in a field of 3
  // gives the bytes 1, 'A', 0, 0.
  std::memset(champ, 0, static_cast<size_t>(longueur) + 1);
  champ[0] = static_cast<uint8_t>(n);
  std::memcpy(champ + 1, texte.data(), n);
}

std::string CodeUtilisateurConnecteCours() { return CodeUtilisateurConnecte(); }

// The unqualified name is the free function of the tables, not the hook member of the same name.
bool RessourceEnAccesLimiteParTable(uint32_t ressource) { return RessourceEnAccesLimitePour(ressource); }
