/*
 * Keeps the weightings table: an in-memory Xi table whose current record the readers and setters
 * share through the TablePonderations buffer. Each setter first tests EstHorsModeExclusif: when it
 * answers 1 the change goes out as a server order and the local record is left alone, otherwise
 * the table is changed here, the change is notified and the base is marked modified. Lookups write
 * their key into the current record's buffer, so they either end on the record found or go back to
 * the one they left. Functions that must not move the caller save the position on a stack created
 * by InitialiserModulePonderations, which therefore has to run before them. Courses are reached
 * only through the three hooks.
 */
#include "data/tables/Ponderations.h"

#include <cstring>
#include <memory>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypePonderation* TablePonderations = nullptr;
uint8_t TamponPonderationStockee[kTaillePonderationStockee] = {};
TCrochet<bool(uint32_t)> PonderationUtiliseeParCours{"PonderationUtiliseeParCours", "courses/ModificationsCours", true};
TCrochet<void(uint32_t, uint32_t)> RepointerPonderationCours{"RepointerPonderationCours", "courses/ModificationsCours", SansEffet};
TCrochet<void(uint32_t, uint32_t)> RepointerSecondePonderationCours{"RepointerSecondePonderationCours", "courses/ModificationsCours", SansEffet};

namespace {

std::unique_ptr<TPile> pilePonderations;
// The scale of a base older than 3.0.21, decided by the first record read (0: not yet).
enum class Echelle { Indecise, Diviser, Multiplier, Garder };
// Kept between calls of the converter, because only the first record read can tell the scale and
// every later one must follow it.
Echelle echelleAncienne = Echelle::Indecise;

bool ExistePonderations() { return TablePonderations != nullptr; }

// Zero, then half an hour to two hours in steps of 3000, which is five minutes: 18000 + 3000 =
// 21000 counts 35 minutes.
constexpr uint32_t kValeursParDefaut[] = {0,     18000, 21000, 24000, 27000, 30000, 33000, 36000, 39000, 42000,
                                          45000, 48000, 51000, 54000, 57000, 60000, 63000, 66000, 69000, 72000};

}  // namespace

void CreerTablePonderations() {
  // A table left from an earlier base is destroyed first, so creating twice does not leak it.
  LibererTablePonderations();
  XiCreerTable(TablePonderations, 0, static_cast<int32_t>(sizeof(TypePonderation)), 2);
  XiDefinirIndex(TablePonderations, kIndexValeurPonderation, 1, true);
  // The segments are given as addresses inside the record buffer, so the table must exist before
  // its indexes are defined. Values are compared unsigned, ids signed.
  XiDefinirSegment(TablePonderations, kIndexValeurPonderation, 1, &TablePonderations->Valeur, 4, ComparerCardinal);
  XiDefinirIndex(TablePonderations, kIndexIdentPonderation, 1, false);
  XiDefinirSegment(TablePonderations, kIndexIdentPonderation, 1, &TablePonderations->Ident, 4, ComparerEntierLong);
}

void LibererTablePonderations() {
  if (!ExistePonderations()) return;
  XiDetruireTable(TablePonderations);
  TablePonderations = nullptr;
}

void SauverPositionPonderations() {
  if (!ExistePonderations() || !pilePonderations) return;
  // The stack holds pointers, so the record number itself is stored as one and nothing is
  // allocated. Each save needs one matching restore, in reverse order.
  pilePonderations->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TablePonderations))));
}

bool RestaurerPositionPonderations() {
  if (!ExistePonderations() || !pilePonderations || !pilePonderations->NonVide()) return false;
  return XiAllerA(TablePonderations, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pilePonderations->Depiler())));
}

bool PositionnerPonderation(int32_t ident) {
  if (!ExistePonderations() || ident <= 0) return false;
  // Noted before the key is written, because the index search below overwrites the id in the
  // current record's buffer.
  const uint32_t courant = XiNumeroCourant(TablePonderations);
  bool trouve;
  // An id below 4, the stored size, is taken as a record number: 3 goes straight to record 3,
  // while 4 is sought on the id index.
  if (ident < kTaillePonderationStockee) {
    trouve = XiAllerA(TablePonderations, static_cast<uint32_t>(ident));
  } else {
    TablePonderations->Ident = ident;
    XiChercher(TablePonderations, kIndexIdentPonderation);
    trouve = StatutXi == XiTrouve;
  }
  // On a miss, going back to the former record also reloads the buffer that the search key had
  // changed.
  if (!trouve) XiAllerA(TablePonderations, courant);
  return trouve;
}

bool PonderationStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion carries no value to convert, so the record is left untouched.
  if (operation == kOperationSuppression) return true;
  auto* r = static_cast<TypePonderation*>(table);
  r->Ident = ident;
  r->Valeur = DecoderLE<uint32_t>(static_cast<const uint8_t*>(stocke));
  return true;
}

bool PonderationAncienneVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // The plain conversion runs first and leaves the raw value in the record for the scaling below.
  // A deletion stops here, so it can never decide the scale.
  if (!PonderationStockeeVersMemoire(stocke, table, ident, operation) || operation == kOperationSuppression)
    return true;
  auto* r = static_cast<TypePonderation*>(table);
  // The first record is expected to be the one-hour weighting, as CreerPonderationsParDefaut
  // creates it before the others. Both old scales bring it to 36000: 1296000 / 36 and 1000 * 36.
  // Under the second scale, a later 1500 becomes 54000.
  if (echelleAncienne == Echelle::Indecise)
    echelleAncienne = r->Valeur == 1296000 ? Echelle::Diviser : r->Valeur == 1000 ? Echelle::Multiplier : Echelle::Garder;
  if (echelleAncienne == Echelle::Diviser) r->Valeur /= 36;
  if (echelleAncienne == Echelle::Multiplier) r->Valeur *= 36;
  return true;
}

bool PonderationMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypePonderation*>(table);
  EncoderLE<uint32_t>(r->Valeur, static_cast<uint8_t*>(stocke));
  // The id comes from the caller and is written back into the memory record, since
  // CreerPonderation inserts with an id of 0.
  r->Ident = ident;
  return true;
}

namespace {

int32_t InitialiserTablePonderations() {
  CreerPonderationsParDefaut();
  return 0;
}

}  // namespace

void InscrireTablePonderations() {
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementPonderations, VersionBase, ancienne);
  // Forgets the scale decided for a previous base, otherwise this one would be read with the wrong
  // factor.
  echelleAncienne = Echelle::Indecise;
  // The address of the table pointer is handed over rather than its value, since the table can be
  // created or replaced after this registration. The older converter is chosen only when the
  // version calls for it.
  const int32_t numero = EnregistrerTablePersistante(
      TamponPonderationStockee, reinterpret_cast<void**>(&TablePonderations), taille, kExtensionPonderations,
      ancienne ? PonderationAncienneVersMemoire : PonderationStockeeVersMemoire, PonderationMemoireVersStockee,
      InitialiserTablePonderations, 0, nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerPonderation, 0);
  NumerosTables[kEmplacementPonderations] = numero;
}

int32_t NumeroTablePonderations() { return NumerosTables[kEmplacementPonderations]; }

bool CreerPonderationsParDefaut() {
  CommandeEnCours commande(CM_CREER_PONDERATIONS_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_PONDERATIONS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  // The defaults go only into an empty table, so running this again cannot mix them with
  // weightings already there.
  if (!ExistePonderations() || XiNombre(TablePonderations) != 0) return false;
  // Created before the list so that it is the first record. The table ends with 20 weightings,
  // this one and the 19 other values of the list.
  CreerPonderation(kPonderationUneHeure);
  for (uint32_t v : kValeursParDefaut) CreerPonderation(v);  // the second 36000 is refused
  return true;
}

bool CreerPonderation(uint32_t valeur) {
  if (!ExistePonderations()) return false;
  uint8_t payload[kTaillePonderationStockee];
  EncoderLE<uint32_t>(valeur, payload);
  CommandeEnCours commande(CM_CREER_PONDERATION);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_PONDERATION, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    // The server replies with the new id, and the call succeeds only if that weighting can be made
    // current here.
    return PositionnerPonderation(ident);
  }
  *TablePonderations = TypePonderation{};
  TablePonderations->Valeur = valeur;
  XiInserer(TablePonderations);
  // The value index is unique, so a value already present is refused here. A successful insertion
  // reports XiTrouve, whereas a successful modification reports XiAucun.
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTablePonderations(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierValeurPonderation(uint32_t valeur) {
  if (!ExistePonderations()) return false;
  const uint32_t courant = XiNumeroCourant(TablePonderations);
  if (courant == 0) return false;
  uint8_t payload[kTaillePonderationStockee];
  EncoderLE<uint32_t>(valeur, payload);
  CommandeEnCours commande(CM_MODIFIER_VALEUR_PONDERATION);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_VALEUR_PONDERATION, TablePonderations->Ident, sizeof payload, payload,
                                  false, nullptr, 0) != 0;
  TablePonderations->Valeur = valeur;
  XiModifier(TablePonderations);
  if (StatutXi != XiAucun) {
    // The refused value is still in the buffer, and returning to the record reloads the stored
    // one.
    XiAllerA(TablePonderations, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTablePonderations(), TablePonderations->Ident);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerPonderation() {
  // The one-hour weighting is refused because it is the one the courses are moved to below.
  if (!ExistePonderations() || XiNumeroCourant(TablePonderations) == 0 || PonderationUneHeure()) return false;
  CommandeEnCours commande(CM_SUPPRIMER_PONDERATION);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_PONDERATION, TablePonderations->Ident, 0, nullptr, false, nullptr,
                                  0) != 0;
  // Kept as a record number, which is what the course hooks take, and needed again since their
  // work may move the current record.
  const uint32_t supprimee = XiNumeroCourant(TablePonderations);
  const uint32_t uneHeure = PonderationParDefaut();
  // Nothing is deleted while a course would keep the weighting.
  if (!RepointerPonderationCours || !RepointerSecondePonderationCours) return false;
  RepointerPonderationCours(supprimee, uneHeure);
  RepointerSecondePonderationCours(supprimee, uneHeure);
  // Asked after the repointing: a course that still holds the weighting blocks the deletion. The
  // record is then made current again before it is removed.
  if (PonderationUtilisee(supprimee) || !XiAllerA(TablePonderations, supprimee)) return false;
  // Notified before the deletion, while the id can still be read from the current record.
  NotifierModificationTable(kOperationSuppression, NumeroTablePonderations(), TablePonderations->Ident);
  XiSupprimer(TablePonderations);
  MarquerBaseModifiee();
  return true;
}

void SupprimerPonderationNumero(uint32_t numero) {
  if (!ExistePonderations()) return;
  // SupprimerPonderation works on the current record, so the caller's position is set aside around
  // it.
  SauverPositionPonderations();
  if (XiAllerA(TablePonderations, numero)) SupprimerPonderation();
  RestaurerPositionPonderations();
}

void SupprimerPonderations(const EnsembleCardinaux& numeros) {
  for (int32_t i = 0; i < numeros.Nombre; ++i) SupprimerPonderationNumero(numeros.Valeurs[i]);
}

bool PonderationUneHeure() {
  return ExistePonderations() && XiNumeroCourant(TablePonderations) != 0 && TablePonderations->Valeur == kPonderationUneHeure;
}

bool ChercherPonderationUneHeure() {
  if (!ExistePonderations()) return false;
  const uint32_t courant = XiNumeroCourant(TablePonderations);
  TablePonderations->Valeur = kPonderationUneHeure;
  XiChercher(TablePonderations, kIndexValeurPonderation);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TablePonderations, courant);
  return false;
}

uint32_t PonderationParDefaut() {
  if (!ExistePonderations()) return 0;
  // The search moves the current record, so it is enclosed in a save and a restore. The result is
  // a record number, not an id, and 0 when no one-hour weighting exists.
  SauverPositionPonderations();
  const uint32_t numero = ChercherPonderationUneHeure() ? XiNumeroCourant(TablePonderations) : 0;
  RestaurerPositionPonderations();
  return numero;
}

// Unset, the question is answered "used".
bool PonderationUtilisee(uint32_t numero) { return !PonderationUtiliseeParCours || PonderationUtiliseeParCours(numero); }

uint32_t ValeurPonderation(uint32_t numero) {
  if (!ExistePonderations()) return 0;
  SauverPositionPonderations();
  const uint32_t valeur = XiAllerA(TablePonderations, numero) ? TablePonderations->Valeur : 0;
  RestaurerPositionPonderations();
  return valeur;
}

void InitialiserModulePonderations() { pilePonderations = std::make_unique<TPile>(); }

void FinaliserModulePonderations() {
  LibererTablePonderations();
  pilePonderations.reset();
}
