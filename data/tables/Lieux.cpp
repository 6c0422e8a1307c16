/*
 * Keeps the table of places in memory, converts its records to and from their stored form, and
 * carries out the commands on them. The functions share one current record and its buffer,
 * TableLieux: an edit applies to the record last reached, and a search writes its key into that
 * same buffer. An edit either goes to the server as a command, when EstHorsModeExclusif() gives 1,
 * or is written here, notified and followed by marking the base modified. In memory a country is a
 * record number, while storage and commands carry its id.
 */
#include "data/tables/Lieux.h"

#include <cstring>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/TextesCourts.h"
#include "data/tables/Pays.h"
#include "foundation/Xi.h"

TypeLieu* TableLieux = nullptr;
TCrochet<bool(uint32_t)> LieuDesElevesOuEnseignants{"LieuDesElevesOuEnseignants", "data/tables/Eleves", true};
TCrochet<void(uint32_t)> RetirerLieuNaissanceDesEleves{"RetirerLieuNaissanceDesEleves", "data/tables/Eleves", SansEffet};

namespace {

uint8_t tamponLieuStocke[kTailleLieuStocke] = {};

bool CourantLieux() { return TableLieux != nullptr && XiNumeroCourant(TableLieux) != 0; }

// Writes the edited buffer over the current record. `courant` is that record's number: when the
// write is refused, for instance because the label already stands in unique index 3, going back to
// it reloads the buffer and drops the refused value.
bool ModifierLieux(uint32_t courant) {
  XiModifier(TableLieux);
  if (StatutXi != XiAucun) {
    XiAllerA(TableLieux, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableLieux(), TableLieux->Ident);
  MarquerBaseModifiee();
  return true;
}

int32_t DefautsLieux() {
  CreerLieuxParDefaut();
  return 0;
}

}  // namespace

void CreerTableLieux() {
  // Frees an earlier table first, so a second call starts again from a new one.
  LibererTableLieux();
  XiCreerTable(TableLieux, 0, static_cast<int32_t>(sizeof(TypeLieu)), 3);
  XiDefinirIndex(TableLieux, 1, 1, false);
  // The segments point at fields of the record buffer, which is why the searches fill those fields
  // before they call XiChercher.
  XiDefinirSegment(TableLieux, 1, 1, &TableLieux->Pays, 4, ComparerCardinal);
  XiDefinirIndex(TableLieux, 2, 1, false);
  XiDefinirSegment(TableLieux, 2, 1, &TableLieux->Ident, 4, ComparerEntierLong);
  XiDefinirIndex(TableLieux, 3, 1, true);
  XiDefinirSegment(TableLieux, 3, 1, TableLieux->Libelle, 31, ComparerChaineCourte);
}

void LibererTableLieux() {
  if (TableLieux == nullptr) return;
  XiDetruireTable(TableLieux);
  TableLieux = nullptr;
}

void SauverPositionLieux() {
  if (TableLieux != nullptr) XiSauverPosition(TableLieux);
}

bool RestaurerPositionLieux() { return TableLieux != nullptr && XiRestaurerPosition(TableLieux); }

// On a miss the previous record is reloaded, since the buffer would otherwise keep the sought id
// over that record's own.
bool PositionnerLieu(int32_t ident) {
  if (TableLieux == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TableLieux);
  TableLieux->Ident = ident;
  XiChercher(TableLieux, 2);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableLieux, courant);
  return false;
}

bool LieuStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // The length byte is checked before anything is copied: 30 characters and the byte itself fill
  // the 31 bytes of Libelle.
  if (o[0] > 30) return false;
  auto* r = static_cast<TypeLieu*>(table);
  int32_t identPays = 0;
  std::memcpy(&identPays, o + 32, 4);
  uint32_t pays = 0;
  // Turns the stored id into a record number: id 12 held by record 5 gives Pays = 5. Id 0, an
  // absent country table and an unknown id all give 0, so the place still loads, without a
  // country. The search moves the country table, hence the saved position.
  if (identPays != 0 && TablePays != nullptr) {
    SauverPositionPays();
    if (PositionnerPays(identPays)) pays = XiNumeroCourant(TablePays);
    RestaurerPositionPays();
  }
  r->Ident = ident;
  r->Pays = pays;
  std::memcpy(r->Libelle, o, 31);
  return true;
}

bool LieuMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeLieu*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Zeroing first gives byte 31, which neither the label nor the country covers, a fixed value.
  std::memset(o, 0, kTailleLieuStocke);
  std::memcpy(o, r->Libelle, 31);
  int32_t identPays = 0;
  if (r->Pays != 0) PaysExiste(r->Pays, identPays);
  std::memcpy(o + 32, &identPays, 4);
  // The id has no place in the stored bytes, so it is set on the memory record.
  r->Ident = ident;
  return true;
}

void InscrireTableLieux() {
  NumerosTables[kEmplacementLieux] = EnregistrerTablePersistante(
      tamponLieuStocke, reinterpret_cast<void**>(&TableLieux), kTailleLieuStocke, ".LIE", LieuStockeVersMemoire,
      LieuMemoireVersStocke, DefautsLieux, 0, nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerLieu, 0);
}

int32_t NumeroTableLieux() { return NumerosTables[kEmplacementLieux]; }

bool CreerLieuxParDefaut() {
  CommandeEnCours enCours(CM_CREER_LIEUX_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_LIEUX_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return true;
}

bool CreerLieu(const std::string& libelle) {
  if (TableLieux == nullptr) return false;
  uint8_t payload[31];
  EcrireChampCourt(payload, 30, libelle);
  CommandeEnCours enCours(CM_CREER_LIEU);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_LIEU, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    // The reply holds the new id; the answer is true only if the local table already has that
    // place, which then becomes current.
    return PositionnerLieu(ident);
  }
  *TableLieux = TypeLieu{};
  std::memcpy(TableLieux->Libelle, payload, sizeof payload);
  XiInserer(TableLieux);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableLieux(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierLibelleLieu(const std::string& libelle) {
  if (!CourantLieux()) return false;
  const uint32_t courant = XiNumeroCourant(TableLieux);
  uint8_t payload[31];
  EcrireChampCourt(payload, 30, libelle);
  CommandeEnCours enCours(CM_MODIFIER_LIBELLE_LIEU);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_LIBELLE_LIEU, TableLieux->Ident, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  std::memcpy(TableLieux->Libelle, payload, sizeof payload);
  return ModifierLieux(courant);
}

bool ModifierPaysLieu(uint32_t pays) {
  if (!CourantLieux()) return false;
  int32_t identPays = 0;
  // Also fills identPays, which the server needs; the local record keeps the number `pays` itself.
  if (pays != 0 && !PaysExiste(pays, identPays)) return false;
  const uint32_t courant = XiNumeroCourant(TableLieux);
  CommandeEnCours enCours(CM_MODIFIER_PAYS_LIEU);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_PAYS_LIEU, TableLieux->Ident, 4, &identPays, false, nullptr, 0) != 0;
  TableLieux->Pays = pays;
  return ModifierLieux(courant);
}

bool SupprimerLieuCourant() {
  if (!CourantLieux()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_LIEU);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_LIEU, TableLieux->Ident, 0, nullptr, false, nullptr, 0) != 0;
  const uint32_t lieu = XiNumeroCourant(TableLieux);
  if (RetirerLieuNaissanceDesEleves) RetirerLieuNaissanceDesEleves(lieu);
  // The hook works on other records and may move this table, so the place is reached again before
  // it is deleted.
  if (!XiAllerA(TableLieux, lieu)) return false;
  // Notified before the deletion, while the buffer still holds the id.
  NotifierModificationTable(kOperationSuppression, NumeroTableLieux(), TableLieux->Ident);
  XiSupprimer(TableLieux);
  MarquerBaseModifiee();
  return true;
}

bool LieuUtilise() {
  return CourantLieux() && LieuDesElevesOuEnseignants(XiNumeroCourant(TableLieux));
}

bool ChercherLieuParLibelle(const std::string& libelle) {
  if (TableLieux == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TableLieux);
  EcrireChampCourt(TableLieux->Libelle, 30, libelle);
  XiChercher(TableLieux, 3);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableLieux, courant);
  return false;
}

bool LieuExiste(uint32_t numero, int32_t& ident) {
  if (TableLieux == nullptr || numero == 0) return false;
  XiSauverPosition(TableLieux);
  const bool existe = XiAllerA(TableLieux, numero);
  if (existe) ident = TableLieux->Ident;
  XiRestaurerPosition(TableLieux);
  return existe;
}

bool ParcourirLieuxDuPays(uint32_t pays, const std::function<bool(uint32_t)>& routine) {
  if (TableLieux == nullptr) return false;
  // The numbers are collected before the first call, so the routine may move the table or change a
  // place's country without upsetting the walk. The table is left where the last call put it, and
  // the answer is the last call's, false for a country without places.
  std::vector<uint32_t> lieux;
  TableLieux->Pays = pays;
  XiChercher(TableLieux, 1);
  // Index 1 sorts by country, so the first place with another country ends the run.
  for (bool b = StatutXi == XiTrouve; b && TableLieux->Pays == pays; b = XiSuivant(TableLieux, 1))
    lieux.push_back(XiNumeroCourant(TableLieux));
  bool resultat = false;
  for (uint32_t lieu : lieux) {
    // A place deleted by an earlier call can no longer be reached and is passed over.
    if (!XiAllerA(TableLieux, lieu)) continue;
    resultat = routine(lieu);
    if (resultat) break;
  }
  return resultat;
}

std::string LibelleLieuCourant() { return CourantLieux() ? LireChampCourt(TableLieux->Libelle, 30) : std::string(); }

std::string LibelleLieu(uint32_t numero) {
  if (TableLieux == nullptr) return std::string();
  XiSauverPosition(TableLieux);
  const std::string t = XiAllerA(TableLieux, numero) ? LibelleLieuCourant() : std::string();
  XiRestaurerPosition(TableLieux);
  return t;
}
