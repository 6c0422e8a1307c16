/*
 * Keeps the tree of web publication settings in an Xi table: a record is either a node, which
 * other records name as their parent, or a value typed by its kind and stored as text. Readers and
 * writers find an entry by parent, name and index, check its kind, then convert to or from text.
 * Lookups reuse the table's single record buffer, so most functions hold a guard that puts the
 * current record back at the end. Changes pass through a few setters working on the current
 * record, which either send a server order or rewrite the record, notify and mark the base
 * modified. The last part builds on these accessors to order, swap and renumber the categories of
 * each display.
 */
#include "data/tables/PublicationSurInternet.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MethodesConversionChaine.h"
#include "data/base/NetXi.h"
#include "data/base/TextesCourts.h"
#include "data/tables/PublicationsParDefaut.h"
#include "data/tables/Sites.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

TypePublicationSurInternet* TablePublication = nullptr;
TCrochet<void()> PublicationAppliquee{"PublicationAppliquee", "publication/settings/EcrPubliNet", SansEffet};
uint8_t DefautsTablesInhibes = 0;

namespace {

uint8_t tamponPublicationStocke[kTaillePublicationStockee] = {};
// The node numbers created here or found by the defaults operation since it began.
std::unordered_set<uint32_t> marquesPublication;

// Names and values are cut before any comparison as well as before storage, so an overlong name
// still finds the entry it was stored under.
std::string_view CoupeNomPublication(std::string_view nom) { return nom.substr(0, kLongueurNomPublication); }
std::string_view CoupeValeurPublication(std::string_view v) { return v.substr(0, kLongueurValeurPublication); }

std::string_view ChampPublication(const uint8_t* champ, int32_t longueurMax) {
  // A length byte beyond the field's capacity is brought down to it, so the view never runs past
  // the field. The view points into the record buffer and holds only until the current record
  // changes.
  const size_t n = champ[0] > longueurMax ? static_cast<size_t>(longueurMax) : champ[0];
  return {reinterpret_cast<const char*>(champ + 1), n};
}

bool CourantPublication() { return TablePublication != nullptr && XiNumeroCourant(TablePublication) != 0; }

// The table's current record kept across a lookup.
class PositionPublicationGardee {
 public:
  // The table must exist when a guard is built, which is why the functions test TablePublication
  // before declaring one. Every return path then restores the caller's record.
  PositionPublicationGardee() { XiSauverPosition(TablePublication); }
  ~PositionPublicationGardee() { XiRestaurerPosition(TablePublication); }
  PositionPublicationGardee(const PositionPublicationGardee&) = delete;
  PositionPublicationGardee& operator=(const PositionPublicationGardee&) = delete;
};

// Makes the entry current. The index search ignores case; the entry must carry exactly that name.
// `parNoeud` tells the node-number form.
bool TrouverPublication(uint32_t pere, std::string_view nom, uint32_t indice, bool& parNoeud) {
  parNoeud = false;
  if (TablePublication == nullptr) return false;
  nom = CoupeNomPublication(nom);
  TypePublicationSurInternet& t = *TablePublication;
  // An empty name with index 0 designates the node whose number is given as the parent, found on
  // the unique node-number index.
  if (nom.empty() && indice == 0) {
    parNoeud = true;
    t.NumeroNoeud = pere;
    XiChercher(TablePublication, 1);
    return StatutXi == XiTrouve;
  }
  // The three fields of index 3 are written over the current record's buffer as the search key.
  // After a miss the buffer still holds that key, so a caller needing its former record must have
  // saved it.
  t.NumeroPere = pere;
  EcrireChampCourt(t.Nom, kLongueurNomPublication, nom);
  t.Indice = indice;
  XiChercher(TablePublication, 3);
  // Two names differing only by case are equal for the index, hence the second comparison on the
  // bytes.
  return StatutXi == XiTrouve && ChampPublication(t.Nom, kLongueurNomPublication) == nom;
}

// The node children of a parent carrying exactly that name, in index 5 order (record order).
std::vector<uint32_t> FilsNommesPublication(uint32_t pere, std::string_view nom) {
  std::vector<uint32_t> fils;
  if (TablePublication == nullptr) return fils;
  nom = CoupeNomPublication(nom);
  // A separate copy of the key is needed, because each step of the walk below replaces t.Nom with
  // the name of the record reached.
  uint8_t cle[31];
  EcrireChampCourt(cle, kLongueurNomPublication, nom);
  PositionPublicationGardee garde;
  TypePublicationSurInternet& t = *TablePublication;
  t.NumeroPere = pere;
  std::memcpy(t.Nom, cle, sizeof cle);
  // Index 5 accepts duplicates, so the search lands on the first candidate and the walk goes on
  // while parent and name still match. The numbers are collected first, which lets callers look up
  // or rewrite the children without disturbing the walk.
  XiChercher(TablePublication, 5);
  for (bool b = StatutXi > XiAucun; b && t.NumeroPere == pere && ComparerChaineCourte(t.Nom, cle, 31) == 0;
       b = XiSuivant(TablePublication, 5))
    if (t.GenreValeur == GVP_Noeud && ChampPublication(t.Nom, kLongueurNomPublication) == nom)
      fils.push_back(t.NumeroNoeud);
  return fils;
}

bool GestionSitesPublication() { return SitesDeLaBase().GestionSitesActive() != 0; }

// The record rewritten; the record as it was when the table refuses.
bool RecrirePublication() {
  // Kept so that a refusal can reload the stored record over the edited buffer.
  const uint32_t courant = XiNumeroCourant(TablePublication);
  XiModifier(TablePublication);
  if (StatutXi != XiAucun) {
    XiAllerA(TablePublication, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTablePublication(), TablePublication->NumeroEnregistrement);
  MarquerBaseModifiee();
  return true;
}

}  // namespace

void CreerTablePublication() {
  LibererTablePublication();
  XiCreerTable(TablePublication, 0, static_cast<int32_t>(sizeof(TypePublicationSurInternet)), 5);
  DefinirIndexPublication(TablePublication);
}

void DefinirIndexPublication(const TypePublicationSurInternet* t) {
  XiDefinirIndexSegments(t, 1, true, {{&t->NumeroNoeud, 4, ComparerCardinal}});
  XiDefinirIndexSegments(t, 2, false, {{&t->NumeroEnregistrement, 4, ComparerEntierLong}});
  // Only one entry may exist for a given parent, name and index, and this is the key
  // TrouverPublication searches. Indexes 4 and 5 cover the leading parts of the same key and
  // accept duplicates.
  XiDefinirIndexSegments(t, 3, true,
                         {{&t->NumeroPere, 4, ComparerCardinal}, {t->Nom, 31, ComparerChaineCourte},
                          {&t->Indice, 4, ComparerCardinal}});
  XiDefinirIndexSegments(t, 4, false, {{&t->NumeroPere, 4, ComparerCardinal}});
  XiDefinirIndexSegments(t, 5, false, {{&t->NumeroPere, 4, ComparerCardinal}, {t->Nom, 31, ComparerChaineCourte}});
}

void LibererTablePublication() {
  if (TablePublication == nullptr) return;
  XiDetruireTable(TablePublication);
  TablePublication = nullptr;
}

void SauverPositionPublication() {
  // Each save is to be paired with a restore.
  if (TablePublication != nullptr) XiSauverPosition(TablePublication);
}

bool RestaurerPositionPublication() { return TablePublication != nullptr && XiRestaurerPosition(TablePublication); }

void ViderTamponPublication() {
  // Only the buffer is reset; no stored record changes until an insertion or a modification.
  if (TablePublication != nullptr) *TablePublication = TypePublicationSurInternet{};
}

bool PositionnerPublication(int32_t ident) {
  if (TablePublication == nullptr) return false;
  // The search writes its key over the record's id, so the former record is noted and reloaded on
  // a miss.
  const uint32_t courant = XiNumeroCourant(TablePublication);
  TablePublication->NumeroEnregistrement = ident;
  XiChercher(TablePublication, 2);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TablePublication, courant);
  return false;
}

bool PublicationDepuisStockage(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // A name length above the maximum means the bytes are not a valid record, and it is refused
  // before the memory record is touched.
  if (o[8] > kLongueurNomPublication) return false;
  auto* r = static_cast<TypePublicationSurInternet*>(table);
  // Cleared first, so nothing of the record previously held in the buffer remains beside the
  // fields copied below.
  EffacerEnregistrement<sizeof(TypePublicationSurInternet)>(r);
  r->NumeroEnregistrement = ident;
  std::memcpy(&r->NumeroNoeud, o, 4);
  std::memcpy(&r->NumeroPere, o + 4, 4);
  std::memcpy(r->Nom, o + 8, 31);
  // The name takes bytes 8 to 38; byte 39 is padding that aligns the index on 40.
  std::memcpy(&r->Indice, o + 40, 4);
  std::memcpy(r->Valeur, o + 44, 256);
  std::memcpy(r->ValeurParDefaut, o + 300, 256);
  r->GenreValeur = o[556];
  r->Publie = o[557];
  r->Personnalise = o[558];
  return true;
}

bool PublicationVersStockage(void* table, void* stocke, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  auto* r = static_cast<TypePublicationSurInternet*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Zeroing the whole record gives the padding byte a fixed value, so equal settings yield equal
  // bytes.
  std::memset(o, 0, kTaillePublicationStockee);
  std::memcpy(o, &r->NumeroNoeud, 4);
  std::memcpy(o + 4, &r->NumeroPere, 4);
  std::memcpy(o + 8, r->Nom, 31);
  std::memcpy(o + 40, &r->Indice, 4);
  std::memcpy(o + 44, r->Valeur, 256);
  std::memcpy(o + 300, r->ValeurParDefaut, 256);
  o[556] = r->GenreValeur;
  o[557] = r->Publie;
  o[558] = r->Personnalise;
  // The id is not among the stored bytes. It goes into the memory record, where CreerPublication
  // had left its initial value.
  r->NumeroEnregistrement = ident;
  return true;
}

int32_t InitialiserTablePublication() {
  // A non-zero DefautsTablesInhibes leaves a new table empty, for a caller that fills it by other
  // means.
  if (DefautsTablesInhibes == 0) CreerPublicationsParDefaut();
  return 0;
}

void InscrirePublicationSurInternet() {
  // The captureless lambda only adapts the four-argument callback to the hook, which takes none.
  // The hook is read at each call, so it may be installed after this registration.
  NumerosTables[kEmplacementPublication] = EnregistrerTablePersistante(
      tamponPublicationStocke, reinterpret_cast<void**>(&TablePublication), kTaillePublicationStockee, ".PSI",
      PublicationDepuisStockage, PublicationVersStockage, InitialiserTablePublication, 0, nullptr,
      [](void*, void*, int32_t, uint8_t) { PublicationAppliquee(); }, nullptr, nullptr, nullptr, PositionnerPublication, 0);
}

int32_t NumeroTablePublication() { return NumerosTables[kEmplacementPublication]; }

std::string CouleurEnTexteWeb(int32_t couleur) {
  static const char kHex[] = "0123456789ABCDEF";
  // Converted to unsigned so the shifts are well defined for a negative colour.
  const auto c = static_cast<uint32_t>(couleur);
  std::string t = "#";
  for (int octet = 0; octet < 3; ++octet) {
    // The lowest byte comes out first, since the colour holds red in its low byte while web text
    // begins with red: 0x000080FF gives "#FF8000". The highest byte is dropped.
    const uint32_t v = (c >> (8 * octet)) & 0xFF;
    t += kHex[v >> 4];
    t += kHex[v & 0xF];
  }
  return t;
}

bool CouleurDepuisTexteWeb(std::string_view texte, int32_t& couleur) {
  std::string t(texte);
  if (const size_t diese = t.find('#'); diese != std::string::npos) t.erase(diese, 1);
  // A pair starting beyond the end counts as empty, so short text is accepted, and empty text
  // gives 0. Characters after the sixth are ignored.
  auto paire = [&](size_t debut) { return debut < t.size() ? t.substr(debut, 2) : std::string(); };
  // The pairs are joined in reverse to put red back in the low byte: "#FF8000" becomes "0080FF",
  // read as 0x80FF. A character that is not a hexadecimal digit fails the call and leaves couleur
  // unchanged.
  const std::string chiffres = paire(4) + paire(2) + paire(0);
  uint32_t v = 0;
  for (char c : chiffres) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return false;
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  couleur = static_cast<int32_t>(v);
  return true;
}

bool CreerPublication(uint32_t pere, std::string_view nom, uint32_t indice, std::string_view valeur, uint8_t genre,
                      uint8_t publie, uint8_t personnalise) {
  if (TablePublication == nullptr) return false;
  nom = CoupeNomPublication(nom);
  valeur = CoupeValeurPublication(valeur);
  CommandeEnCours enCours(CM_CREER_PUBLICATIONSURINTERNET);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTaillePayloadCreationPublication] = {};
    // The order has its own layout: parent at 0, name at 4, index at 36, value at 40, default at
    // 296, then three single bytes from 552. It carries no node number, as the sender does not
    // choose one.
    std::memcpy(payload, &pere, 4);
    EcrireChampCourt(payload + 4, kLongueurNomPublication, nom);
    std::memcpy(payload + 36, &indice, 4);
    EcrireChampCourt(payload + 40, kLongueurValeurPublication, valeur);
    EcrireChampCourt(payload + 296, kLongueurValeurPublication, valeur);
    payload[552] = genre;
    payload[553] = publie;
    payload[554] = personnalise;
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_PUBLICATIONSURINTERNET, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    return PositionnerPublication(ident);
  }
  const uint32_t courant = XiNumeroCourant(TablePublication);
  uint32_t& compteur = CompteursSequence[kCompteurPublication];
  TypePublicationSurInternet& t = *TablePublication;
  t = TypePublicationSurInternet{};
  // The node number comes from the base's sequence counter and is separate from the record id.
  // Children refer to their parent by this number.
  t.NumeroNoeud = ++compteur;
  t.NumeroPere = pere;
  EcrireChampCourt(t.Nom, kLongueurNomPublication, nom);
  t.Indice = indice;
  EcrireChampCourt(t.Valeur, kLongueurValeurPublication, valeur);
  // A new entry starts with its value as its own default, which RetablirValeurParDefaut can bring
  // back later.
  EcrireChampCourt(t.ValeurParDefaut, kLongueurValeurPublication, valeur);
  t.GenreValeur = genre;
  t.Publie = publie;
  t.Personnalise = personnalise;
  XiInserer(TablePublication);
  if (StatutXi != XiTrouve) {
    // The number was not used, so it is given back to the sequence; the buffer is then reloaded
    // from the former record.
    --compteur;
    XiAllerA(TablePublication, courant);
    return false;
  }
  // Marked so that the defaults operation counts the new entry among those that still have a place
  // in the tree.
  marquesPublication.insert(t.NumeroNoeud);
  NotifierModificationTable(kOperationInsertion, NumeroTablePublication(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierValeurPublication(std::string_view valeur, uint8_t personnalise) {
  if (!CourantPublication()) return false;
  valeur = CoupeValeurPublication(valeur);
  TypePublicationSurInternet& t = *TablePublication;
  // Nothing is sent or rewritten when both the value and the flag already match. The same value
  // with another flag is still a change.
  if (ChampPublication(t.Valeur, kLongueurValeurPublication) == valeur && t.Personnalise == personnalise) return false;
  CommandeEnCours enCours(CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTaillePayloadValeurPublication];
    EcrireChampCourt(payload, kLongueurValeurPublication, valeur);
    return EnvoyerCommandeServeur(CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET, t.NumeroEnregistrement, sizeof payload,
                                  payload, false, nullptr, 0) != 0;
  }
  EcrireChampCourt(t.Valeur, kLongueurValeurPublication, valeur);
  // A value written as not personalised becomes the default too, so the two fields agree until the
  // entry is personalised.
  if (personnalise == 0) EcrireChampCourt(t.ValeurParDefaut, kLongueurValeurPublication, valeur);
  t.Personnalise = personnalise;
  return RecrirePublication();
}

bool ModifierPubliePublication(uint8_t publie, uint8_t personnalise) {
  if (!CourantPublication()) return false;
  TypePublicationSurInternet& t = *TablePublication;
  // Only the published state decides whether there is work to do: a call that differs by the flag
  // alone changes nothing.
  if (t.Publie == publie) return false;
  CommandeEnCours enCours(CM_MODIFIER_PUBLIE_PUBLICATIONSURINTERNET);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_PUBLIE_PUBLICATIONSURINTERNET, t.NumeroEnregistrement, 1, &publie, false,
                                  nullptr, 0) != 0;
  t.Publie = publie;
  t.Personnalise = personnalise;
  return RecrirePublication();
}

bool SupprimerPublication() {
  if (!CourantPublication()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_PUBLICATIONSURINTERNET);
  if (EstHorsModeExclusif() == 1) {
    EnvoyerCommandeServeur(CM_SUPPRIMER_PUBLICATIONSURINTERNET, static_cast<int32_t>(TablePublication->NumeroNoeud), 0,
                           nullptr, false, nullptr, 0);
    return false;
  }
  // Notified first, while the record's id can still be read from the buffer.
  NotifierModificationTable(kOperationSuppression, NumeroTablePublication(), TablePublication->NumeroEnregistrement);
  if (XiSupprimer(TablePublication)) MarquerBaseModifiee();
  return false;
}

bool ChercherPublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  bool parNoeud = false;
  // Unlike the readers below, this keeps no guard: the entry found stays current for the caller,
  // and a miss does not bring the former record back.
  return TrouverPublication(pere, nom, indice, parNoeud);
}

uint32_t NoeudFilsPublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  if (TablePublication == nullptr) return 0;
  PositionPublicationGardee garde;
  bool parNoeud = false;
  if (!TrouverPublication(pere, nom, indice, parNoeud)) return 0;
  // In the node-number form the search has only confirmed that the node exists, so its own number
  // is the answer.
  if (parNoeud) return pere;
  // An entry that holds a value is not a node and gives 0, the same answer as an absent one.
  return TablePublication->GenreValeur == GVP_Noeud ? TablePublication->NumeroNoeud : 0;
}

uint32_t NoeudFilsEnPosition(uint32_t pere, std::string_view nom, int32_t position) {
  // Same convention as the other lookups: no name and no position designates the parent itself.
  if (nom.empty() && position == 0) return NoeudFilsPublication(pere, nom, 0);
  uint32_t trouve = 0;
  // The position is not a field of the child but a separate integer entry below it, named
  // "Position". When several children share a position, the last in index order is returned.
  for (uint32_t fils : FilsNommesPublication(pere, nom))
    if (LireEntierPublication(fils, "Position", 0) == position) trouve = fils;
  return trouve;
}

bool EstPubliePublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  if (TablePublication == nullptr) return false;
  PositionPublicationGardee garde;
  bool parNoeud = false;
  return TrouverPublication(pere, nom, indice, parNoeud) && TablePublication->Publie != 0;
}

std::string LireValeurPublication(uint8_t genre, uint32_t pere, std::string_view nom, uint32_t indice) {
  if (TablePublication == nullptr) return {};
  PositionPublicationGardee garde;
  bool parNoeud = false;
  // An entry of another kind reads as empty text, like an absent one. The node-number form skips
  // the check, since the caller has named the record directly.
  if (!TrouverPublication(pere, nom, indice, parNoeud) || (!parNoeud && TablePublication->GenreValeur != genre))
    return {};
  // Copied into a string before the guard reloads the buffer the view points into.
  return std::string(ChampPublication(TablePublication->Valeur, kLongueurValeurPublication));
}

bool LireBooleenPublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  return TMethodesConversionChaine::TexteVersBooleen(LireValeurPublication(GVP_Booleen, pere, nom, indice));
}

std::string LireTextePublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  return LireValeurPublication(GVP_Texte, pere, nom, indice);
}

int32_t LireEntierPublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  return TMethodesConversionChaine::TexteVersEntier(LireValeurPublication(GVP_Entier, pere, nom, indice));
}

int32_t LireCouleurPublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  if (TablePublication == nullptr) return 0;
  PositionPublicationGardee garde;
  bool parNoeud = false;
  if (!TrouverPublication(pere, nom, indice, parNoeud) || (!parNoeud && TablePublication->GenreValeur != GVP_Couleur))
    return 0;
  int32_t couleur = 0;
  // Text that cannot be read as a colour falls back on the entry's default, and 0 is returned when
  // neither can be read.
  if (CouleurDepuisTexteWeb(ChampPublication(TablePublication->Valeur, kLongueurValeurPublication), couleur) ||
      CouleurDepuisTexteWeb(ChampPublication(TablePublication->ValeurParDefaut, kLongueurValeurPublication), couleur))
    return couleur;
  return 0;
}

TypeDomaineHebdomadaire LireDomainePublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  return TMethodesDomaine::DepuisTexteBinaire(LireValeurPublication(GVP_Domaine, pere, nom, indice));
}

bool EcrireValeurPublication(std::string_view valeur, uint8_t genre, uint32_t pere, std::string_view nom,
                             uint32_t indice) {
  // Only a text setting may be emptied; for the other kinds an empty value would have no meaning
  // to convert back.
  if (TablePublication == nullptr || (valeur.empty() && genre != GVP_Texte)) return false;
  PositionPublicationGardee garde;
  bool parNoeud = false;
  if (!TrouverPublication(pere, nom, indice, parNoeud)) return false;
  // Writing the value already stored is refused here, so it does not turn a default into a
  // personalised entry. ModifierValeurPublication alone would let it through, because the flag
  // differs.
  if (!parNoeud && (TablePublication->GenreValeur != genre ||
                    ChampPublication(TablePublication->Valeur, kLongueurValeurPublication) ==
                        CoupeValeurPublication(valeur)))
    return false;
  return ModifierValeurPublication(valeur, 1);
}

bool EcrireBooleenPublication(bool valeur, uint32_t pere, std::string_view nom, uint32_t indice) {
  return EcrireValeurPublication(TMethodesConversionChaine::BooleenVersTexte(valeur), GVP_Booleen, pere, nom, indice);
}

bool EcrireTextePublication(std::string_view valeur, uint32_t pere, std::string_view nom, uint32_t indice) {
  return EcrireValeurPublication(valeur, GVP_Texte, pere, nom, indice);
}

bool EcrireEntierPublication(int32_t valeur, uint32_t pere, std::string_view nom, uint32_t indice) {
  // Goes through text like the other typed writers: 12 is stored as "12", and the kind check keeps
  // it out of an entry that is not an integer.
  return EcrireValeurPublication(std::to_string(valeur), GVP_Entier, pere, nom, indice);
}

bool EcrireCouleurPublication(int32_t valeur, uint32_t pere, std::string_view nom, uint32_t indice) {
  return EcrireValeurPublication(CouleurEnTexteWeb(valeur), GVP_Couleur, pere, nom, indice);
}

bool EcrireDomainePublication(const TypeDomaineHebdomadaire& valeur, uint32_t pere, std::string_view nom,
                              uint32_t indice) {
  return EcrireValeurPublication(TMethodesDomaine::EnTexteBinaire(valeur), GVP_Domaine, pere, nom, indice);
}

bool FixerPubliePublication(bool publie, uint32_t pere, std::string_view nom, uint32_t indice) {
  if (TablePublication == nullptr) return false;
  PositionPublicationGardee garde;
  bool parNoeud = false;
  // The lookup makes the entry current and the setter then works on it; the guard brings the
  // caller's record back only after the write.
  return TrouverPublication(pere, nom, indice, parNoeud) && ModifierPubliePublication(publie ? 1 : 0, 1);
}

bool InverserPubliePublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  if (TablePublication == nullptr) return false;
  PositionPublicationGardee garde;
  bool parNoeud = false;
  return TrouverPublication(pere, nom, indice, parNoeud) &&
         ModifierPubliePublication(TablePublication->Publie != 0 ? 0 : 1, 1);
}

bool InverserBooleenPublication(uint32_t pere, std::string_view nom, uint32_t indice) {
  if (TablePublication == nullptr) return false;
  PositionPublicationGardee garde;
  bool parNoeud = false;
  if (!TrouverPublication(pere, nom, indice, parNoeud) || (!parNoeud && TablePublication->GenreValeur != GVP_Booleen))
    return false;
  const bool valeur = TMethodesConversionChaine::TexteVersBooleen(
      std::string(ChampPublication(TablePublication->Valeur, kLongueurValeurPublication)));
  // The new value is derived from the stored text, so two calls in a row return the entry to its
  // first state, now marked as personalised.
  return ModifierValeurPublication(TMethodesConversionChaine::BooleenVersTexte(!valeur), 1);
}

bool RetablirValeurParDefaut(uint32_t pere, std::string_view nom, uint32_t indice) {
  if (TablePublication == nullptr) return false;
  PositionPublicationGardee garde;
  bool parNoeud = false;
  if (!TrouverPublication(pere, nom, indice, parNoeud)) return false;
  // Copied out of the record, because the setter rewrites the buffer while it still reads its
  // argument. The flag 0 passed next makes the entry count as not personalised again.
  const std::string defaut(ChampPublication(TablePublication->ValeurParDefaut, kLongueurValeurPublication));
  return ModifierValeurPublication(defaut, 0);
}

int32_t ParcourirPublications(const std::function<int32_t()>& routine) {
  if (TablePublication == nullptr) return 0;
  PositionPublicationGardee garde;
  std::vector<uint32_t> numeros;
  // The record numbers are taken before the first call, so the routine may add, change or delete
  // entries. A record deleted meanwhile is skipped by the test below.
  XiNumerosDansOrdre(TablePublication, 0, numeros);
  for (uint32_t n : numeros) {
    if (!XiAllerA(TablePublication, n)) continue;
    // The first non-zero answer stops the walk and becomes the result; 0 means every entry was
    // visited.
    if (const int32_t r = routine(); r != 0) return r;
  }
  return 0;
}

std::string LibelleGenre(uint8_t genre, bool autre) {
  // The high bit is masked off before the choice, so 0x81 gets the same label as 1. A number
  // without a label, such as 9, gives empty text.
  switch (genre & 0x7F) {
    case 0: return Traduire("SupConstMati\xE8re2");
    case 1: return Traduire(autre ? "SupConstAutreProfesseurs1" : "SupConstProfesseur1");
    case 2: return Traduire(autre ? "SupConstAutreDipl\xF4mes2" : "SupConstDiplome2");
    case 3: return Traduire(autre ? "SupConstAutreSalles1" : "SupConstSalle1");
    case 4: return Traduire("SupConstPond\xE9ration2");
    case 5: return Traduire("SupConstM\xE9mo2");
    case 6: return Traduire("SupConstSession1");
    case 7: return Traduire("SupConstTypologie1");
    case 8: return Traduire("SupConstDateSession");
    case 10: return Traduire("SupConstSite1");
    default: return {};
  }
}

std::string LibelleNoeudGenre(uint32_t noeudGenre) {
  // The kind and its variant are stored as two children of the node, each read with its own type.
  return LibelleGenre(static_cast<uint8_t>(LireEntierPublication(noeudGenre, "NumeroGenre", 0)),
                      LireBooleenPublication(noeudGenre, "Autre", 0));
}

void TitreSection(std::string_view nom, uint32_t indice, std::string& titre) {
  static const char* const kEspaces[] = {"EspaceEnseignants", "EspaceEtudiants", "EspaceInvites"};
  static const char* const kRessources[] = {"Enseignants", "Diplomes", "Etudiants", "Salles"};
  // When no section matches, or the index is out of range, titre keeps what the caller put in it.
  if (nom == "PageAccueil") titre = "PageAccueil";
  else if (nom == "Espace" && indice < 3) titre = kEspaces[indice];
  else if (nom == "PlanningGeneral") titre = "Plannings";
  else if (nom == "Ressource" && indice < 4) titre = kRessources[indice];
}

int32_t PositionGenreReelle(int32_t position, uint32_t noeudAffichage) {
  if (GestionSitesPublication()) return position;
  // A display without a site category skips nothing.
  const int32_t site = LireEntierPublication(NoeudFilsPublication(noeudAffichage, "Genre", 10), "Position", 0);
  // When sites are not managed, their category is hidden but keeps its place, and later categories
  // are shown one place earlier. With the site at 3, shown positions 1 and 2 stay, while 3 means
  // stored position 4 and 4 means 5.
  return site > 0 && position >= site ? position + 1 : position;
}

uint32_t GenreEnPosition(uint32_t noeudRessource, uint32_t affichage, int32_t position, bool editable) {
  const uint32_t noeud = NoeudFilsPublication(noeudRessource, "Affichage", affichage);
  if (noeud == 0) return 0;
  // Positions among the editable categories count from an offset stored in the display. With an
  // offset of 2, editable position 1 becomes 3, and only then is the hidden site category skipped.
  if (editable) position += LireEntierPublication(noeud, "PositionGenreEditable", 0);
  return NoeudFilsEnPosition(noeud, "Genre", PositionGenreReelle(position, noeud));
}

int32_t NombreGenresEditables(uint32_t noeudRessource, uint32_t affichage) {
  const uint32_t noeud = NoeudFilsPublication(noeudRessource, "Affichage", affichage);
  const int32_t n = noeud == 0 ? 0 : LireEntierPublication(noeud, "NombreGenresEditable", 0);
  // The site category is included in the stored number, so it is taken off when sites are not
  // managed. A count of 0 stays 0 rather than becoming negative.
  return n != 0 && !GestionSitesPublication() ? n - 1 : n;
}

void PermuterGenres(uint32_t noeudRessource, uint32_t affichage, int32_t a, int32_t b) {
  const uint32_t noeud = NoeudFilsPublication(noeudRessource, "Affichage", affichage);
  if (noeud == 0) return;
  const uint32_t premier = NoeudFilsEnPosition(noeud, "Genre", PositionGenreReelle(a, noeud));
  const uint32_t second = NoeudFilsEnPosition(noeud, "Genre", PositionGenreReelle(b, noeud));
  // Both categories must exist before anything is written, so a bad position leaves the order
  // whole.
  if (premier == 0 || second == 0) return;
  // Both positions are read before the loop, because after the first write one of them would no
  // longer be available.
  const int32_t positionPremier = LireEntierPublication(premier, "Position", 0);
  const int32_t positionSecond = LireEntierPublication(second, "Position", 0);
  for (uint32_t genre = 0; genre <= 10; ++genre) {
    const uint32_t g = NoeudFilsPublication(noeud, "Genre", genre);
    if (g == 0) continue;
    const int32_t position =
        g == premier ? positionSecond : g == second ? positionPremier : LireEntierPublication(g, "Position", 0);
    // For a category outside the swap this writes back the position it already has, which
    // EcrireValeurPublication refuses, so only the two exchanged entries are changed.
    EcrireEntierPublication(position, g, "Position", 0);
  }
}

uint8_t LireGenreCouleurCours(uint32_t noeudRessource) {
  const auto genre = static_cast<uint8_t>(LireEntierPublication(noeudRessource, "GenreCouleurCours", 0));
  // Kind 10 is the site. When sites are not managed it is replaced by kind 0 on reading only, and
  // the stored choice comes back if they are managed again.
  return genre == 10 && !GestionSitesPublication() ? 0 : genre;
}

bool FixerGenreCouleurCours(uint32_t noeudRessource, uint8_t genre) {
  // The high bit is dropped, so the stored number is a plain kind from 0 to 127.
  return EcrireEntierPublication(genre & 0x7F, noeudRessource, "GenreCouleurCours", 0);
}

void RenumeroterPositions(uint32_t pere, std::string_view nom) {
  const std::vector<uint32_t> fils = FilsNommesPublication(pere, nom);
  // Twenty places, or one per child when there are more.
  const auto n = std::max<int32_t>(20, static_cast<int32_t>(fils.size()));
  // One extra element lets positions from 1 to n index the vector directly; element 0 stays
  // unused.
  std::vector<bool> prises(static_cast<size_t>(n) + 1, false);
  for (uint32_t f : fils) {
    const int32_t avant = LireEntierPublication(f, "Position", 0);
    // 0 means no place found yet. A child keeps its position when that is valid and free,
    // otherwise it takes the next free one above, and failing that the first free one from 1.
    // Children at 2, 2 and 0 end at 2, 3 and 1.
    int32_t p = 0;
    if (avant >= 1 && avant <= n)
      for (int32_t q = avant; q <= n && p == 0; ++q)
        if (!prises[static_cast<size_t>(q)]) p = q;
    for (int32_t q = 1; q <= n && p == 0; ++q)
      if (!prises[static_cast<size_t>(q)]) p = q;
    // There are at least as many places as children, so p is never 0 here and no two children
    // receive the same position.
    prises[static_cast<size_t>(p)] = true;
    if (p != avant) EcrireEntierPublication(p, f, "Position", 0);
  }
}

void RenumeroterGenresRessources() {
  // Covers the four resources and their three displays, passing over those absent from the tree.
  // The resources are looked up under parent 0, the top level.
  for (uint32_t r = 0; r < 4; ++r) {
    const uint32_t ressource = NoeudFilsPublication(0, "Ressource", r);
    if (ressource == 0) continue;
    for (uint32_t a = 0; a < 3; ++a)
      if (const uint32_t affichage = NoeudFilsPublication(ressource, "Affichage", a); affichage != 0)
        RenumeroterPositions(affichage, "Genre");
  }
}

// To be called before a new defaults operation, otherwise marks from the previous one would make
// old entries look as if they had been met again.
void EffacerMarquesPublication() { marquesPublication.clear(); }
void MarquerPublication(uint32_t noeud) { marquesPublication.insert(noeud); }
bool PublicationMarquee(uint32_t noeud) { return marquesPublication.count(noeud) != 0; }
