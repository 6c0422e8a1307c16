/*
 * Holds the table of countries, each with a code, a name and a nationality, and converts its
 * records to and from their stored form. TablePays is both the table and the buffer of the current
 * record, so a search overwrites a field and a miss has to reload the earlier record. Setters
 * prepare their bytes, then send them as a command when EstHorsModeExclusif() gives 1, or else
 * write them to the table and notify the change. Deleting a country first withdraws it from the
 * pupils, through a hook, and from the places.
 */
#include "data/tables/Pays.h"

#include <cstring>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/TextesCourts.h"
#include "data/tables/Lieux.h"
#include "foundation/Xi.h"

TypePays* TablePays = nullptr;
// Both hooks are called with a country's record number, not its Ident.
TCrochet<bool(uint32_t)> PaysDesEleves{"PaysDesEleves", "data/tables/Eleves", true};
TCrochet<void(uint32_t)> RetirerPaysDesEleves{"RetirerPaysDesEleves", "data/tables/Eleves", SansEffet};

namespace {

uint8_t tamponPaysStocke[kTaillePaysStocke] = {};

bool CourantPays() { return TablePays != nullptr && XiNumeroCourant(TablePays) != 0; }

// A field of the current country, sent or changed.
bool ModifierChampPays(uint32_t commande, uint8_t* champ, int32_t longueur, const std::string& texte) {
  if (!CourantPays()) return false;
  const uint32_t courant = XiNumeroCourant(TablePays);
  uint8_t payload[32];
  EcrireChampCourt(payload, longueur, texte);
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(commande, TablePays->Ident, longueur + 1, payload, false, nullptr, 0) != 0;
  std::memcpy(champ, payload, static_cast<size_t>(longueur) + 1);
  XiModifier(TablePays);
  if (StatutXi != XiAucun) {
    // A refusal, for instance of a name another country has, leaves the new text in the buffer;
    // reloading the record removes it.
    XiAllerA(TablePays, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTablePays(), TablePays->Ident);
  MarquerBaseModifiee();
  return true;
}

// texte reads the current record, so it runs between the move and the restore. A record number
// that cannot be reached gives an empty string.
template <class F>
std::string TexteDe(uint32_t numero, F texte) {
  if (TablePays == nullptr) return std::string();
  XiSauverPosition(TablePays);
  const std::string t = XiAllerA(TablePays, numero) ? texte() : std::string();
  XiRestaurerPosition(TablePays);
  return t;
}

int32_t DefautsPays() {
  CreerPaysParDefaut();
  return 0;
}

}  // namespace

void CreerTablePays() {
  LibererTablePays();
  XiCreerTable(TablePays, 0, static_cast<int32_t>(sizeof(TypePays)), 4);
  XiDefinirIndex(TablePays, 1, 1, false);
  XiDefinirSegment(TablePays, 1, 1, &TablePays->Ident, 4, ComparerEntierLong);
  XiDefinirIndex(TablePays, 2, 1, false);
  XiDefinirSegment(TablePays, 2, 1, TablePays->Code, 4, ComparerChaineCourte);
  // Names and nationalities are unique while codes are not: two countries may share a code, but a
  // second one with the same nationality is refused.
  XiDefinirIndex(TablePays, 3, 1, true);
  XiDefinirSegment(TablePays, 3, 1, TablePays->Nom, 31, ComparerChaineCourte);
  XiDefinirIndex(TablePays, 4, 1, true);
  XiDefinirSegment(TablePays, 4, 1, TablePays->Nationalite, 31, ComparerChaineCourte);
}

void LibererTablePays() {
  if (TablePays == nullptr) return;
  XiDetruireTable(TablePays);
  TablePays = nullptr;
}

void SauverPositionPays() {
  if (TablePays != nullptr) XiSauverPosition(TablePays);
}

bool RestaurerPositionPays() { return TablePays != nullptr && XiRestaurerPosition(TablePays); }

// The index compares as the one on partition names does, ignoring case, and no exact check
// follows: "france" finds "France".
bool ChercherPaysParNom(const std::string& nom) {
  if (TablePays == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TablePays);
  EcrireChampCourt(TablePays->Nom, 30, nom);
  XiChercher(TablePays, 3);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TablePays, courant);
  return false;
}

// Serves the persistent table as its way to an ident, and CreerPays to land on the country the
// server has made.
bool PositionnerPays(int32_t ident) {
  if (TablePays == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TablePays);
  TablePays->Ident = ident;
  XiChercher(TablePays, 1);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TablePays, courant);
  return false;
}

bool PaysStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // Bytes 0, 4 and 35 are the length bytes of the three texts. A length beyond its field refuses
  // the whole record, before anything is written to the table's buffer, where the partition reader
  // would cut the name instead.
  if (o[0] > 3 || o[4] > 30 || o[35] > 30) return false;
  auto* r = static_cast<TypePays*>(table);
  r->Ident = ident;
  std::memcpy(r->Code, o, 4);
  std::memcpy(r->Nom, o + 4, 31);
  std::memcpy(r->Nationalite, o + 35, 31);
  return true;
}

bool PaysMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypePays*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::memcpy(o, r->Code, 4);
  std::memcpy(o + 4, r->Nom, 31);
  std::memcpy(o + 35, r->Nationalite, 31);
  // CreerPays inserts with Ident 0, so the ident given here is also put on the memory record.
  r->Ident = ident;
  return true;
}

void InscrireTablePays() {
  NumerosTables[kEmplacementPays] = EnregistrerTablePersistante(
      tamponPaysStocke, reinterpret_cast<void**>(&TablePays), kTaillePaysStocke, ".PAY", PaysStockeVersMemoire,
      PaysMemoireVersStocke, DefautsPays, 0, nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerPays, 0);
}

int32_t NumeroTablePays() { return NumerosTables[kEmplacementPays]; }

bool CreerPaysParDefaut() {
  CommandeEnCours enCours(CM_CREER_PAYS_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_PAYS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return true;
}

bool CreerPays(const std::string& nom, const std::string& nationalite, const std::string& code) {
  if (TablePays == nullptr) return false;
  // Laid out like the stored record, code at 0, name at 4, nationality at 35, so the same bytes
  // serve the command and, further down, the reader that fills the local record.
  uint8_t payload[kTaillePaysStocke];
  EcrireChampCourt(payload, 3, code);
  EcrireChampCourt(payload + 4, 30, nom);
  EcrireChampCourt(payload + 35, 30, nationalite);
  CommandeEnCours enCours(CM_CREER_PAYS);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_PAYS, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    return PositionnerPays(ident);
  }
  *TablePays = TypePays{};
  PaysStockeVersMemoire(payload, TablePays, 0, kOperationInsertion);
  XiInserer(TablePays);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTablePays(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierCodePays(const std::string& code) {
  return TablePays != nullptr && ModifierChampPays(CM_MODIFIER_CODE_PAYS, TablePays->Code, 3, code);
}

bool ModifierNomPays(const std::string& nom) {
  return TablePays != nullptr && ModifierChampPays(CM_MODIFIER_NOM_PAYS, TablePays->Nom, 30, nom);
}

bool ModifierNationalitePays(const std::string& nationalite) {
  return TablePays != nullptr && ModifierChampPays(CM_MODIFIER_NATIONALITE_PAYS, TablePays->Nationalite, 30, nationalite);
}

bool SupprimerPaysCourant() {
  if (!CourantPays()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_PAYS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_PAYS, TablePays->Ident, 0, nullptr, false, nullptr, 0) != 0;
  // Kept because the steps below may move the country cursor, and because pupils and places refer
  // to a country by this number.
  const uint32_t pays = XiNumeroCourant(TablePays);
  if (RetirerPaysDesEleves) RetirerPaysDesEleves(pays);
  if (TableLieux != nullptr) {
    SauverPositionLieux();
    ParcourirLieuxDuPays(pays, [](uint32_t) {
      // Acts on the place the walk has made current; 0 means no country. The false that follows
      // lets the walk go on to the next place.
      ModifierPaysLieu(0);
      return false;
    });
    RestaurerPositionLieux();
  }
  // The country is made current again, since both the Ident to notify and the deletion depend on
  // the current record.
  if (!XiAllerA(TablePays, pays)) return false;
  NotifierModificationTable(kOperationSuppression, NumeroTablePays(), TablePays->Ident);
  XiSupprimer(TablePays);
  MarquerBaseModifiee();
  return true;
}

// Asks about pupils alone: a country that is used just by places is not reported as used through
// this answer.
bool PaysUtilise() { return CourantPays() && PaysDesEleves(XiNumeroCourant(TablePays)); }

// ident is written when the record exists and left untouched otherwise. Number 0 is refused at
// once, without moving the cursor.
bool PaysExiste(uint32_t numero, int32_t& ident) {
  if (TablePays == nullptr || numero == 0) return false;
  XiSauverPosition(TablePays);
  const bool existe = XiAllerA(TablePays, numero);
  if (existe) ident = TablePays->Ident;
  XiRestaurerPosition(TablePays);
  return existe;
}

std::string NomPaysCourant() { return CourantPays() ? LireChampCourt(TablePays->Nom, 30) : std::string(); }
std::string NationalitePaysCourant() {
  return CourantPays() ? LireChampCourt(TablePays->Nationalite, 30) : std::string();
}
std::string CodePaysCourant() { return CourantPays() ? LireChampCourt(TablePays->Code, 3) : std::string(); }
std::string NomPays(uint32_t numero) { return TexteDe(numero, NomPaysCourant); }
std::string NationalitePays(uint32_t numero) { return TexteDe(numero, NationalitePaysCourant); }
std::string CodePays(uint32_t numero) { return TexteDe(numero, CodePaysCourant); }
