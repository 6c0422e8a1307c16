/*
 * Keeps the texts attached to courses in one record table, where TableMemos points at the buffer
 * of the current memo and the Xi calls move, insert, change or delete through it. A change either
 * goes to the server as a command or is applied here, then notified and followed by marking the
 * base modified. Lookups overwrite the current position, so the queries bracket them with a save
 * and a restore on a shared stack. A course holds the record number of its memo, while the stored
 * form holds the memo's key.
 */
#include "courses/MemosCours.h"

#include <cstring>
#include <memory>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypeMemoCours* TableMemos = nullptr;
// Highest key read from storage or given to a new memo; the next insertion takes this value plus
// one.
uint32_t DerniereCleMemo = 0;

namespace {

std::unique_ptr<TPile> pileMemos;
uint8_t tamponMemo[kTailleMemoStocke] = {};
// Counts down, so new memos get -1, -2, -3 as identifiers until EcrireMemoStocke replaces them
// with the one it receives.
int32_t dernierProvisoireMemo = 0;

bool ExisteMemos() { return TableMemos != nullptr; }

// Taking the array by reference makes the compiler refuse a buffer of any other size than the text
// field's.
void TexteEnChaine(const std::string& texte, uint8_t (&chaine)[kLongueurTexteMemo + 1]) {
  EcrireTexteCourt(chaine, kLongueurTexteMemo, texte);
}

// Local insertion of a new memo with the next key; true when inserted (the memo is current).
bool InsererMemo(const std::string& texte) {
  std::memset(TableMemos, 0, sizeof(TypeMemoCours));
  TableMemos->Identifiant = --dernierProvisoireMemo;
  TableMemos->Cle = DerniereCleMemo + 1;
  TexteEnChaine(texte, TableMemos->Texte);
  XiInserer(TableMemos);
  if (StatutXi != XiTrouve) return false;
  // The counter moves only after a successful insertion: with 7 as the last key the memo gets 8,
  // and a failed attempt leaves 8 for the next one. The provisional identifier is used up in both
  // cases.
  ++DerniereCleMemo;
  return true;
}

}  // namespace

void CreerTableMemos() {
  // Allows a second call: an existing table is destroyed before the new one takes over the
  // pointer.
  LibererTableMemos();
  XiCreerTable(TableMemos, 0, static_cast<int32_t>(sizeof(TypeMemoCours)), 3);
  XiDefinirIndex(TableMemos, kIndexMemoCle, 1, true);
  XiDefinirSegment(TableMemos, kIndexMemoCle, 1, &TableMemos->Cle, 4, ComparerCardinal);
  XiDefinirIndex(TableMemos, kIndexMemoIdent, 1, false);
  // Compared as signed numbers, since provisional identifiers are negative; the key above is
  // unsigned.
  XiDefinirSegment(TableMemos, kIndexMemoIdent, 1, &TableMemos->Identifiant, 4, ComparerEntierLong);
  XiDefinirIndex(TableMemos, kIndexMemoTexte, 1, false);
  XiDefinirSegment(TableMemos, kIndexMemoTexte, 1, TableMemos->Texte, kLongueurTexteMemo + 1, ComparerChaineCourte);
  dernierProvisoireMemo = 0;
}

void LibererTableMemos() {
  if (!ExisteMemos()) return;
  XiDetruireTable(TableMemos);
  TableMemos = nullptr;
}

void EnregistrerTableMemos() {
  NumerosTables[kEmplacementMemos] = EnregistrerTablePersistante(
      tamponMemo, reinterpret_cast<void**>(&TableMemos), kTailleMemoStocke, kExtensionMemos, LireMemoStocke,
      EcrireMemoStocke, DemanderDefautsMemos, 0, nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerMemo, 0);
}

int32_t NumeroTableMemos() { return NumerosTables[kEmplacementMemos]; }

bool PositionnerMemo(int32_t ident) {
  if (!ExisteMemos()) return false;
  const uint32_t courant = XiNumeroCourant(TableMemos);
  // The searched value is written into the current record's own buffer, so a failed search must go
  // back to the saved record to undo it.
  TableMemos->Identifiant = ident;
  XiChercher(TableMemos, kIndexMemoIdent);
  const bool trouve = StatutXi == XiTrouve;
  if (!trouve) XiAllerA(TableMemos, courant);
  return trouve;
}

bool PositionnerMemoParCle(uint32_t cle) {
  if (!ExisteMemos()) return false;
  const uint32_t courant = XiNumeroCourant(TableMemos);
  TableMemos->Cle = cle;
  XiChercher(TableMemos, kIndexMemoCle);
  const bool trouve = StatutXi == XiTrouve;
  if (!trouve) XiAllerA(TableMemos, courant);
  return trouve;
}

void SauverPositionMemos() {
  if (!ExisteMemos() || !pileMemos) return;
  // The record number itself is stored in the pointer slot; nothing is allocated, so nothing has
  // to be freed when it is popped.
  pileMemos->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableMemos))));
}

void RestaurerPositionMemos() {
  if (!ExisteMemos() || !pileMemos || !pileMemos->NonVide()) return;
  XiAllerA(TableMemos, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileMemos->Depiler())));
}

bool LireMemoStocke(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion has nothing to decode, so neither the stored bytes nor the record is touched.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* m = static_cast<TypeMemoCours*>(table);
  m->Identifiant = ident;
  std::memcpy(&m->Cle, o + 4, 4);
  std::memcpy(m->Texte, o + 8, kLongueurTexteMemo + 1);
  // Keeps later insertions above every key read: after reading keys 4, 9 and 6 the counter is at
  // least 9 and the next memo gets 10 or more.
  if (m->Cle > DerniereCleMemo) DerniereCleMemo = m->Cle;
  return true;
}

bool EcrireMemoStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* m = static_cast<TypeMemoCours*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Bytes 0 to 3 stay zero; the key then fills 4 to 7 and the text field starts at 8, the layout
  // LireMemoStocke reads back.
  std::memset(o, 0, 8);
  std::memcpy(o + 4, &m->Cle, 4);
  std::memcpy(o + 8, m->Texte, kLongueurTexteMemo + 1);
  m->Identifiant = ident;
  return true;
}

// Callback given at registration; it answers 0 whether or not the command was sent.
int32_t DemanderDefautsMemos() {
  EnvoyerDefautsMemos();
  return 0;
}

bool EnvoyerDefautsMemos() {
  CommandeEnCours commande(CM_CREER_MEMOS_PAR_DEFAUT);
  // Unlike the other commands this one has no local branch: outside the server case it does
  // nothing and returns false.
  if (EstHorsModeExclusif() != 1) return false;
  return EnvoyerCommandeServeur(CM_CREER_MEMOS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
}

bool CreerMemo(const std::string& texte) {
  if (!ExisteMemos()) return false;
  CommandeEnCours commande(CM_CREER_MEMO);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kLongueurTexteMemo + 1];
    TexteEnChaine(texte, payload);
    return EnvoyerCommandeServeur(CM_CREER_MEMO, 0, sizeof payload, payload, false, nullptr, 0) != 0;
  }
  if (!InsererMemo(texte)) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableMemos(), TableMemos->Identifiant);
  MarquerBaseModifiee();
  return true;
}

bool ModifierTexteMemoCourant(const std::string& texte) {
  if (!ExisteMemos()) return false;
  const uint32_t courant = XiNumeroCourant(TableMemos);
  if (courant == 0) return false;
  CommandeEnCours commande(CM_MODIFIER_TEXTE_MEMO);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kLongueurTexteMemo + 1];
    TexteEnChaine(texte, payload);
    return EnvoyerCommandeServeur(CM_MODIFIER_TEXTE_MEMO, 0, sizeof payload, payload, false, nullptr, 0) != 0;
  }
  TexteEnChaine(texte, TableMemos->Texte);
  XiModifier(TableMemos);
  // Success of a modification is XiAucun, whereas searches and insertions report XiTrouve. On
  // failure, returning to the record drops the text already written into the buffer.
  if (StatutXi != XiAucun) {
    XiAllerA(TableMemos, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableMemos(), TableMemos->Identifiant);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerMemoCourant() {
  if (!ExisteMemos() || XiNumeroCourant(TableMemos) == 0) return false;
  CommandeEnCours commande(CM_SUPPRIMER_MEMO);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_MEMO, static_cast<int32_t>(TableMemos->Cle), 0, nullptr, false,
                                  nullptr, 0) != 0;
  // Notified before the deletion because the identifier is read from the current record, which the
  // next call removes.
  NotifierModificationTable(kOperationSuppression, NumeroTableMemos(), TableMemos->Identifiant);
  XiSupprimer(TableMemos);
  MarquerBaseModifiee();
  return true;
}

// Inserts locally whatever the mode, with no command, notification or modified mark, and keeps the
// current memo. Returns the new record number, or 0 for an empty text or a failed insertion.
uint32_t CreerMemoConverti(const std::string& texte) {
  if (!ExisteMemos() || texte.empty()) return 0;
  SauverPositionMemos();
  // The number must be taken before the restore, which makes another memo current.
  const uint32_t numero = InsererMemo(texte) ? XiNumeroCourant(TableMemos) : 0;
  RestaurerPositionMemos();
  return numero;
}

// Converts a record number to a key, and NumeroMemoCle does the reverse; 0 means no memo in both
// directions, which fits keys handed out from 1 upwards.
uint32_t CleMemoNumero(uint32_t numero) {
  if (!ExisteMemos() || numero == 0) return 0;
  SauverPositionMemos();
  const uint32_t cle = XiAllerA(TableMemos, numero) ? TableMemos->Cle : 0;
  RestaurerPositionMemos();
  return cle;
}

uint32_t NumeroMemoCle(uint32_t cle) {
  if (!ExisteMemos() || cle == 0) return 0;
  SauverPositionMemos();
  const uint32_t numero = PositionnerMemoParCle(cle) ? XiNumeroCourant(TableMemos) : 0;
  RestaurerPositionMemos();
  return numero;
}

std::string TexteMemoCourant() {
  if (!ExisteMemos() || XiNumeroCourant(TableMemos) == 0) return std::string();
  return LireTexteCourt(TableMemos->Texte, kLongueurTexteMemo);
}

// Four cases: an existing memo is changed, or deleted when the text is empty; without one, a text
// creates it and an empty text returns false. The link is changed in the current course's buffer
// only, with no write to the course table here, and the memo position is not restored.
bool ModifierTexteMemoCours(const std::string& texte) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || !ExisteMemos()) return false;
  bool reussi;
  // A link whose record cannot be reached is treated like no link, so a non-empty text then
  // creates a new memo.
  if (TableCours->Memo != 0 && XiAllerA(TableMemos, TableCours->Memo)) {
    if (texte.empty()) {
      SupprimerMemoCourant();
      TableCours->Memo = 0;
      return true;
    }
    reussi = ModifierTexteMemoCourant(texte);
  } else {
    if (texte.empty()) return false;
    reussi = CreerMemo(texte);
  }
  TableCours->Memo = reussi ? XiNumeroCourant(TableMemos) : 0;
  return reussi;
}

std::string TexteMemoCours() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || TableCours->Memo == 0 || !ExisteMemos())
    return std::string();
  // Reading the text must not move the current memo, hence the copy taken between save and
  // restore.
  SauverPositionMemos();
  const std::string texte = XiAllerA(TableMemos, TableCours->Memo) ? TexteMemoCourant() : std::string();
  RestaurerPositionMemos();
  return texte;
}

void InitialiserModuleMemosCours() { pileMemos = std::make_unique<TPile>(); }

void FinaliserModuleMemosCours() {
  LibererTableMemos();
  // With the stack gone, saving and restoring positions do nothing until the module is initialised
  // again.
  pileMemos.reset();
}
