/*
 * Keeps the admission modalities in memory, with their loading, saving and commands, and creates
 * and frees the table of disciplines. The modality functions work on one current record and share
 * its buffer, TableModalites, so a caller first reaches a record by id, name or number and then
 * edits it. An edit is sent to the server when EstHorsModeExclusif() gives 1; otherwise it is
 * written here, notified and followed by marking the base modified. The lookups by number put the
 * position back, while a successful search leaves the table on the record found.
 */
#include "data/tables/ModalitesAdmission.h"

#include <cstring>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/TextesCourts.h"
#include "foundation/Xi.h"

TypeModalite* TableModalites = nullptr;
TypeDiscipline* TableDisciplines = nullptr;
TCrochet<bool(uint32_t)> ModaliteDesEleves{"ModaliteDesEleves", "data/tables/Eleves", true};
TCrochet<void(uint32_t)> RetirerModaliteDesEleves{"RetirerModaliteDesEleves", "data/tables/Eleves", SansEffet};

namespace {

uint8_t tamponModaliteStockee[kTailleModaliteStockee] = {};

bool CourantModalitesAdmission() { return TableModalites != nullptr && XiNumeroCourant(TableModalites) != 0; }

int32_t DefautsModalites() {
  CreerModalitesParDefaut();
  return 0;
}

}  // namespace

void CreerTableModalites() {
  // An existing table is freed first, as the creation below replaces the pointer.
  LibererTableModalites();
  XiCreerTable(TableModalites, 0, static_cast<int32_t>(sizeof(TypeModalite)), 2);
  XiDefinirIndex(TableModalites, 1, 1, false);
  XiDefinirSegment(TableModalites, 1, 1, &TableModalites->Ident, 4, ComparerEntierLong);
  // Unique: creating or renaming to a name already held by another modality fails, and the caller
  // gets false.
  XiDefinirIndex(TableModalites, 2, 1, true);
  XiDefinirSegment(TableModalites, 2, 1, TableModalites->Nom, 61, ComparerChaineCourte);
}

void LibererTableModalites() {
  if (TableModalites == nullptr) return;
  XiDetruireTable(TableModalites);
  TableModalites = nullptr;
}

void SauverPositionModalites() {
  if (TableModalites != nullptr) XiSauverPosition(TableModalites);
}

bool RestaurerPositionModalites() { return TableModalites != nullptr && XiRestaurerPosition(TableModalites); }

// The id is written into the buffer as the key of index 1, over the current record's own. A miss
// therefore reloads the record that was current; a hit leaves the table on the modality found.
bool PositionnerModalite(int32_t ident) {
  if (TableModalites == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TableModalites);
  TableModalites->Ident = ident;
  XiChercher(TableModalites, 1);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableModalites, courant);
  return false;
}

bool ModaliteStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion brings no content to convert, so the stored bytes are not read.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // Nom has 61 bytes, one for the length and 60 for the characters; a greater length would make
  // later reads run past the field, so the record is refused.
  if (o[0] > 60) return false;
  auto* r = static_cast<TypeModalite*>(table);
  r->Ident = ident;
  std::memcpy(r->Nom, o, 61);
  return true;
}

bool ModaliteMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeModalite*>(table);
  // The name fills the whole stored form, 61 bytes out of 61, so there is nothing to zero around
  // it.
  std::memcpy(stocke, r->Nom, 61);
  r->Ident = ident;
  return true;
}

void InscrireTableModalites() {
  NumerosTables[kEmplacementModalites] = EnregistrerTablePersistante(
      tamponModaliteStockee, reinterpret_cast<void**>(&TableModalites), kTailleModaliteStockee, ".MAD",
      ModaliteStockeeVersMemoire, ModaliteMemoireVersStockee, DefautsModalites, 0, nullptr, nullptr, nullptr, nullptr,
      nullptr, PositionnerModalite, 0);
}

int32_t NumeroTableModalites() { return NumerosTables[kEmplacementModalites]; }

bool CreerModalitesParDefaut() {
  CommandeEnCours enCours(CM_CREER_MODALITE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_MODALITE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return true;
}

bool CreerModalite(const std::string& nom) {
  if (TableModalites == nullptr) return false;
  uint8_t payload[kTailleModaliteStockee];
  EcrireChampCourt(payload, 60, nom);
  CommandeEnCours enCours(CM_CREER_MODALITE);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    // A result of 0 means the command failed. Otherwise `ident` holds the id given by the server,
    // and the call succeeds once the local table has that modality, which becomes current.
    if (EnvoyerCommandeServeur(CM_CREER_MODALITE, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    return PositionnerModalite(ident);
  }
  *TableModalites = TypeModalite{};
  // The payload has the size of Nom exactly, length byte included, so both modes use the same
  // truncated name.
  std::memcpy(TableModalites->Nom, payload, sizeof payload);
  XiInserer(TableModalites);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableModalites(), 0);
  MarquerBaseModifiee();
  return true;
}

bool RenommerModalite(const std::string& nom) {
  if (!CourantModalitesAdmission()) return false;
  // Taken before the edit, to find the record again if the write is refused.
  const uint32_t courant = XiNumeroCourant(TableModalites);
  uint8_t payload[kTailleModaliteStockee];
  EcrireChampCourt(payload, 60, nom);
  CommandeEnCours enCours(CM_MODIFIER_NOM_MODALITE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_NOM_MODALITE, TableModalites->Ident, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  std::memcpy(TableModalites->Nom, payload, sizeof payload);
  XiModifier(TableModalites);
  if (StatutXi != XiAucun) {
    // Reloads the record, so that the buffer shows the old name again and not the refused one.
    XiAllerA(TableModalites, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableModalites(), TableModalites->Ident);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerModaliteCourante() {
  if (!CourantModalitesAdmission()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_MODALITE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_MODALITE, TableModalites->Ident, 0, nullptr, false, nullptr, 0) != 0;
  const uint32_t modalite = XiNumeroCourant(TableModalites);
  // The students let go of the modality before it disappears. This may move the table, so the next
  // line returns to the record, and nothing is deleted if it can't be reached.
  if (RetirerModaliteDesEleves) RetirerModaliteDesEleves(modalite);
  if (!XiAllerA(TableModalites, modalite)) return false;
  // The id is read from the buffer, so the notification comes before the deletion.
  NotifierModificationTable(kOperationSuppression, NumeroTableModalites(), TableModalites->Ident);
  XiSupprimer(TableModalites);
  MarquerBaseModifiee();
  return true;
}

bool ModaliteUtilisee() {
  return CourantModalitesAdmission() && ModaliteDesEleves(XiNumeroCourant(TableModalites));
}

bool ChercherModaliteParNom(const std::string& nom) {
  if (TableModalites == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TableModalites);
  // The name sought overwrites the current one in the buffer; the reload after a miss undoes this.
  EcrireChampCourt(TableModalites->Nom, 60, nom);
  XiChercher(TableModalites, 2);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableModalites, courant);
  return false;
}

bool ModaliteExiste(uint32_t numero, int32_t& ident) {
  if (TableModalites == nullptr || numero == 0) return false;
  XiSauverPosition(TableModalites);
  const bool existe = XiAllerA(TableModalites, numero);
  // `ident` is left untouched when the record does not exist.
  if (existe) ident = TableModalites->Ident;
  XiRestaurerPosition(TableModalites);
  return existe;
}

std::string NomModaliteCourante() { return CourantModalitesAdmission() ? LireChampCourt(TableModalites->Nom, 60) : std::string(); }

std::string NomModalite(uint32_t numero) {
  if (TableModalites == nullptr) return std::string();
  XiSauverPosition(TableModalites);
  // The name is copied into a string before the position is restored, since restoring puts another
  // record in the buffer. A number that can't be reached gives an empty string.
  const std::string t = XiAllerA(TableModalites, numero) ? NomModaliteCourante() : std::string();
  XiRestaurerPosition(TableModalites);
  return t;
}

void CreerTableDisciplines() {
  DetruireTableDisciplines();
  XiCreerTable(TableDisciplines, 0, static_cast<int32_t>(sizeof(TypeDiscipline)), 2);
  // The code is the unique key here, compared over its 20 bytes, length byte included; the id
  // index accepts duplicates.
  XiDefinirIndex(TableDisciplines, 1, 1, true);
  XiDefinirSegment(TableDisciplines, 1, 1, TableDisciplines->Code, 20, ComparerChaineCourte);
  XiDefinirIndex(TableDisciplines, 2, 1, false);
  XiDefinirSegment(TableDisciplines, 2, 1, &TableDisciplines->Ident, 4, ComparerEntierLong);
}

void DetruireTableDisciplines() {
  if (TableDisciplines == nullptr) return;
  XiDetruireTable(TableDisciplines);
  TableDisciplines = nullptr;
}
