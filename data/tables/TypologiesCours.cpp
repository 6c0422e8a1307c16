/*
 * Keeps the table of course typologies (name, colour, duration, structure): it creates, changes,
 * searches and deletes records, and converts them between stored bytes and memory. Most routines
 * work on the table's current record through one shared buffer, so helpers that move the cursor
 * save its position on a stack and restore it afterwards. Each change follows one path: checks,
 * then either a command to the server when `EstHorsModeExclusif()` is 1, or a direct write that is
 * notified and marks the base modified. Five reserved typologies are created by default, and
 * "Aucun" and "Cours" among them serve as fallbacks for the rest of the code.
 */
#include "data/tables/TypologiesCours.h"

#include <cstring>
#include <memory>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/TexteCourt.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Collation.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypeTypologieCours* TableTypologiesCours = nullptr;
uint8_t TamponTypologieStockee[kTailleTypologieStockee] = {};
TCrochet<int32_t()> PasParHeureGrille{"PasParHeureGrille", "data/base/GlobalesBase", int32_t{2}};
TCrochet<bool(uint32_t)> TypologieUtiliseeParCours{"TypologieUtiliseeParCours", "courses/ModificationsCours", true};
// Left unset, this answers "used", which makes `ModifierStructureTypologieCours` refuse the change
// to `kStructureAucune`.
TCrochet<bool(uint32_t)> TypologieUtiliseeParApports{"TypologieUtiliseeParApports", "data/tables/ApportsMatieres", true};
TCrochet<void(uint32_t, uint32_t)> RepointerTypologieCours{"RepointerTypologieCours", "courses/ModificationsCours", SansEffet};
TCrochet<void(uint32_t)> SupprimerPeriodesDesApportsDeLaTypologie{"SupprimerPeriodesDesApportsDeLaTypologie", "data/tables/ApportsMatieres", SansEffet};

namespace {

// Record numbers saved by `SauverPositionTypologiesCours`. It exists only between the module's
// start and end; without it, saving and restoring do nothing.
std::unique_ptr<TPile> pileTypologiesCours;
// Size of one stored record in the base being read, set at registration.
// `TypologieAncienneVersMemoire` uses it to know whether a colour was stored.
int32_t tailleInscriteTypologiesCours = kTailleTypologieStockee;

// A typology the program relies on by name: it can be neither renamed, restructured nor deleted.
struct Reservee {
  const char* Nom;
  uint8_t Structure;
};
// These are the names as stored, compared byte for byte; the texts shown to users come from
// translation keys further down.
constexpr Reservee kReservees[] = {{"Aucun", kStructureAucune},
                                   {"Cours", kStructureClasse},
                                   {"TD", kStructureParties},
                                   {"TP", kStructureParties},
                                   {"Option", kStructureOptions}};

bool ExisteTypologiesCours() { return TableTypologiesCours != nullptr; }
// The table's record buffer: it holds the current record, and is also where search keys are
// written before `XiChercher`. Call it only when the table exists, since the pointer is not tested
// here.
TypeTypologieCours& T() { return *TableTypologiesCours; }
uint32_t CourantTypologiesCours() { return ExisteTypologiesCours() ? XiNumeroCourant(TableTypologiesCours) : 0; }

// Grid steps in one hour, used as the starting duration of a typology. An answer of zero or less
// gives 2, so the duration is always positive.
int32_t PasParHeure() {
  const int32_t pas = PasParHeureGrille();
  return pas > 0 ? pas : 2;
}

std::string NomTypologiesCours(const TypeTypologieCours& t) { return texte_court::Lire(t.Nom, kLongueurNomTypologie); }

void EcrireStockee(const TypeTypologieCours& t, uint8_t* o) {
  // Clearing first gives the bytes that no field fills a fixed value of zero.
  std::memset(o, 0, kTailleTypologieStockee);
  texte_court::Copier(o, t.Nom, kLongueurNomTypologie);
  EncoderLE<uint32_t>(t.Couleur, o + 16);
  EncoderLE<int32_t>(t.Duree, o + 20);
  o[24] = t.Structure;
}

// Finds a typology by its name on the name index; the record found must bear the name exactly.
bool ChercherParNomExact(const char* nom) {
  // On failure the cursor goes back to the record that was current, because the key has
  // overwritten the name in the shared buffer. On success the cursor stays on the record found, so
  // callers that must keep their place save it beforehand.
  if (!ExisteTypologiesCours()) return false;
  const uint32_t courant = CourantTypologiesCours();
  texte_court::Ecrire(T().Nom, kLongueurNomTypologie, nom);
  XiChercher(TableTypologiesCours, kIndexNomTypologie);
  if (StatutXi == XiTrouve && NomTypologiesCours(T()) == nom) return true;
  XiAllerA(TableTypologiesCours, courant);
  return false;
}

// The usual end of a local change of the current record: written, notified, base marked.
bool EcrireCourant(uint32_t courant) {
  // Expects the new values already in the buffer. `XiAucun` is the success status of a
  // modification here, whereas the insertion in `CreerTypologieCours` is checked against
  // `XiTrouve`.
  XiModifier(TableTypologiesCours);
  if (StatutXi != XiAucun) {
    XiAllerA(TableTypologiesCours, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableTypologiesCours(), T().Ident);
  MarquerBaseModifiee();
  return true;
}

// A change a reserved typology may not take: another name, or another structure.
bool ChangeReservee(const std::string& nom, uint8_t structure) {
  // Compares with the buffer, so it must be called before the new values are written there. For
  // "TD", the name "TD2" or the structure `kStructureOptions` is refused, while a new colour or
  // duration passes.
  return TypologieReservee() && (nom != NomTypologiesCours(T()) || structure != T().Structure);
}

}  // namespace

void CreerTableTypologiesCours() {
  // Any earlier table is destroyed first, so calling this twice does not leak one.
  LibererTableTypologiesCours();
  auto*& t = TableTypologiesCours;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeTypologieCours)), 2);
  XiDefinirIndex(t, kIndexNomTypologie, 1, true);
  // The segment starts at the name's length byte, hence the extra byte in its size. Both index
  // segments point into the record buffer, which is why the table has to be created before they
  // are defined.
  XiDefinirSegment(t, kIndexNomTypologie, 1, t->Nom, kLongueurNomTypologie + 1, ComparerChaineCourte);
  XiDefinirIndex(t, kIndexIdentTypologie, 1, false);
  XiDefinirSegment(t, kIndexIdentTypologie, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererTableTypologiesCours() {
  if (!ExisteTypologiesCours()) return;
  XiDetruireTable(TableTypologiesCours);
  TableTypologiesCours = nullptr;
}

void SauverPositionTypologiesCours() {
  if (!ExisteTypologiesCours() || !pileTypologiesCours) return;
  // The record number itself travels in the pointer, so nothing is allocated or owned by the
  // stack. Each save needs one matching restore, otherwise a later restore would pop the wrong
  // position.
  pileTypologiesCours->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantTypologiesCours())));
}

bool RestaurerPositionTypologiesCours() {
  // Returns false and leaves the cursor alone when there is no saved position.
  if (!ExisteTypologiesCours() || !pileTypologiesCours || !pileTypologiesCours->NonVide()) return false;
  return XiAllerA(TableTypologiesCours, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileTypologiesCours->Depiler())));
}

bool PositionnerTypologieCours(int32_t ident) {
  if (!ExisteTypologiesCours() || ident <= 0) return false;
  const uint32_t courant = CourantTypologiesCours();
  bool trouve;
  // Identifiers below this bound are taken as record numbers and reached directly; the others are
  // searched on the identifier index, with the buffer as key. Zero and negative values are refused
  // before this.
  if (ident < kTailleTypologieStockee) {
    trouve = XiAllerA(TableTypologiesCours, static_cast<uint32_t>(ident));
  } else {
    T().Ident = ident;
    XiChercher(TableTypologiesCours, kIndexIdentTypologie);
    trouve = StatutXi == XiTrouve;
  }
  // Needed after a failed search in particular, since the key has replaced the current record's
  // identifier in the buffer.
  if (!trouve) XiAllerA(TableTypologiesCours, courant);
  return trouve;
}

bool TypologieStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion brings no fields to convert, so the stored bytes are not read.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* r = static_cast<TypeTypologieCours*>(table);
  texte_court::Copier(r->Nom, o, kLongueurNomTypologie);
  // Offsets must match those of `EcrireStockee`: name from 0, colour at 16, duration at 20,
  // structure at 24.
  r->Couleur = DecoderLE<uint32_t>(o + 16);
  r->Duree = DecoderLE<int32_t>(o + 20);
  r->Structure = o[24];
  r->Ident = ident;
  return true;
}

bool TypologieAncienneVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* r = static_cast<TypeTypologieCours*>(table);
  texte_court::Copier(r->Nom, o, kLongueurNomTypologie);
  // The colour takes bytes 16 to 19, so a record has one only if it is at least 20 bytes long.
  // With a 16-byte record, reading it would run past the stored data, and the default colour is
  // used instead.
  if (tailleInscriteTypologiesCours >= 20) {
    r->Couleur = DecoderLE<uint32_t>(o + 16);
  } else {
    r->Couleur = kCouleurTypologieParDefaut;
    // A zero length byte means an empty name. It becomes "Cours", which `ChercherTypologieCours`
    // can then find.
    if (r->Nom[0] == 0) texte_court::Ecrire(r->Nom, kLongueurNomTypologie, "Cours");
  }
  // This older format's duration and structure are not read from the stored bytes: every record
  // gets one hour and the class structure.
  r->Duree = PasParHeure();
  r->Structure = kStructureClasse;
  r->Ident = ident;
  return true;
}

bool TypologieMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeTypologieCours*>(table);
  EcrireStockee(*r, static_cast<uint8_t*>(stocke));
  // The memory record takes the identifier it is stored under, so that later searches and
  // notifications use the same one.
  r->Ident = ident;
  return true;
}

namespace {

int32_t InitialiserTableTypologiesCours() {
  // The result is ignored: the table's initialisation reports 0 even if one of the default
  // typologies could not be created.
  CreerTypologiesCoursParDefaut();
  return 0;
}

}  // namespace

void InscrireTableTypologiesCours() {
  bool ancienne = false;
  // Must come before the registration, which passes this size on and picks the converter from
  // `ancienne`.
  tailleInscriteTypologiesCours = TailleStockeePourVersion(kEmplacementTypologiesCours, VersionBase, ancienne);
  NumerosTables[kEmplacementTypologiesCours] = EnregistrerTablePersistante(
      TamponTypologieStockee, reinterpret_cast<void**>(&TableTypologiesCours), tailleInscriteTypologiesCours,
      kExtensionTypologiesCours, ancienne ? TypologieAncienneVersMemoire : TypologieStockeeVersMemoire,
      TypologieMemoireVersStockee, InitialiserTableTypologiesCours, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
      PositionnerTypologieCours, 0);
}

int32_t NumeroTableTypologiesCours() { return NumerosTables[kEmplacementTypologiesCours]; }

bool CreerTypologiesCoursParDefaut() {
  CommandeEnCours commande(CM_CREER_TYPOLOGIES_COURS_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_TYPOLOGIES_COURS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  bool cree = true;
  // The creation stands on the left of `&&` so that it runs for every entry. If "TD" fails, "TP"
  // and "Option" are still created and the result is false.
  for (const Reservee& r : kReservees) cree = CreerTypologieCours(r.Nom, r.Structure) && cree;
  return cree;
}

bool CreerTypologieCours(const std::string& nomDonne, uint8_t structure) {
  if (!ExisteTypologiesCours()) return false;
  // The name is cut to the field's length before any check, so the checks see what will really be
  // stored.
  const std::string nom = nomDonne.substr(0, kLongueurNomTypologie);
  if (nom.empty()) return false;
  // Refuses, whatever the case, the translated text shown for the default typology, which would be
  // confused with it in lists. The test starts once the table holds more than one record.
  if (XiNombre(TableTypologiesCours) > 1 &&
      velcor::platform::ComparerTexteSansCasse(nom, TraduireCle("SupAffTypologieCoursParDefaut")) == 0)
    return false;
  CommandeEnCours commande(CM_CREER_TYPOLOGIE_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTaillePayloadCreationTypologie] = {};
    // This layout differs from the stored one: bytes 0 to 3 stay zero, then come the colour at 4,
    // the name at 8, the duration at 24 and the structure at 28.
    EncoderLE<uint32_t>(kCouleurTypologieParDefaut, payload + 4);
    texte_court::Ecrire(payload + 8, kLongueurNomTypologie, nom);
    EncoderLE<int32_t>(PasParHeure(), payload + 24);
    payload[28] = structure;
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_TYPOLOGIE_COURS, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    // The server answers with the new record's identifier; success also requires that the record
    // can be reached here, and it becomes the current one.
    return PositionnerTypologieCours(ident);
  }
  T() = TypeTypologieCours{};
  T().Duree = PasParHeure();
  texte_court::Ecrire(T().Nom, kLongueurNomTypologie, nom);
  T().Structure = structure;
  XiInserer(TableTypologiesCours);
  if (StatutXi != XiTrouve) return false;
  // A typology with a free name takes the duration of "Aucun", while reserved ones keep the
  // one-hour duration set above. "Aucun" therefore never depends on itself while it is being
  // created.
  if (!EstNomTypologieReserve(nom)) {
    const uint32_t cree = CourantTypologiesCours();
    const int32_t duree = DureeTypologieParDefaut();
    // Reading the default duration moved the cursor and reused the buffer, so the new record is
    // made current again before its duration is written.
    XiAllerA(TableTypologiesCours, cree);
    T().Duree = duree;
    XiModifier(TableTypologiesCours);
  }
  NotifierModificationTable(kOperationInsertion, NumeroTableTypologiesCours(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierTypologieCours(const TypeTypologieCours& typologie) {
  const uint32_t courant = CourantTypologiesCours();
  if (courant == 0) return false;
  // Work on a copy: the checks compare it with the current record, and the buffer stays untouched
  // if the change is refused or sent to the server.
  TypeTypologieCours nouvelle = typologie;
  const std::string nom = NomTypologiesCours(nouvelle);
  if (nom.empty() || ChangeReservee(nom, nouvelle.Structure)) return false;
  uint8_t payload[kTailleTypologieStockee];
  EcrireStockee(nouvelle, payload);
  CommandeEnCours commande(CM_MODIFIER_TYPOLOGIE_COURS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_TYPOLOGIE_COURS, T().Ident, sizeof payload, payload, false, nullptr,
                                  0) != 0;
  // The caller's identifier is ignored; the record keeps its own, on which the identifier index
  // and the notification rely.
  nouvelle.Ident = T().Ident;
  T() = nouvelle;
  return EcrireCourant(courant);
}

bool ModifierNomTypologieCours(const std::string& nomDonne) {
  const uint32_t courant = CourantTypologiesCours();
  if (courant == 0) return false;
  const std::string nom = nomDonne.substr(0, kLongueurNomTypologie);
  if (nom.empty() || ChangeReservee(nom, T().Structure)) return false;
  // One length byte followed by the characters, the same form as the field, so it can be sent as
  // is or copied straight into the record.
  uint8_t payload[kLongueurNomTypologie + 1];
  texte_court::Ecrire(payload, kLongueurNomTypologie, nom);
  CommandeEnCours commande(CM_MODIFIER_NOM_TYPOLOGIE_COURS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_NOM_TYPOLOGIE_COURS, T().Ident, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  std::memcpy(T().Nom, payload, sizeof payload);
  return EcrireCourant(courant);
}

// Reserved typologies accept this change too. Changing the duration of "Aucun" also changes the
// one given to typologies created later under a free name.
bool ModifierDureeTypologieCours(int32_t duree) {
  const uint32_t courant = CourantTypologiesCours();
  if (courant == 0) return false;
  uint8_t payload[4];
  EncoderLE<int32_t>(duree, payload);
  CommandeEnCours commande(CM_MODIFIER_DUREE_TYPOLOGIE_COURS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_DUREE_TYPOLOGIE_COURS, T().Ident, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  T().Duree = duree;
  return EcrireCourant(courant);
}

bool ModifierStructureTypologieCours(uint8_t structure) {
  const uint32_t courant = CourantTypologiesCours();
  if (courant == 0 || ChangeReservee(NomTypologiesCours(T()), structure)) return false;
  CommandeEnCours commande(CM_MODIFIER_STRUCTURE_TYPOLOGIE_COURS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_STRUCTURE_TYPOLOGIE_COURS, T().Ident, 1, &structure, false, nullptr,
                                  0) != 0;
  // Subject contributions that use the typology need a structure, so it cannot be removed while
  // they do.
  if (structure == kStructureAucune && TypologieUtiliseeParApports(courant))
    return false;
  if (structure != T().Structure) {
    // The periods attached to the contributions go only when the structure really changes; setting
    // the same value again keeps them.
    if (SupprimerPeriodesDesApportsDeLaTypologie) SupprimerPeriodesDesApportsDeLaTypologie(courant);
    // The hook may move the cursor, so the record is made current again. The new structure must be
    // written after this, as the move reloads the buffer.
    if (!XiAllerA(TableTypologiesCours, courant)) return false;
  }
  T().Structure = structure;
  return EcrireCourant(courant);
}

// Deletes the current typology after moving its courses to "Cours". A reserved typology is
// refused, so the replacement can never be the record being deleted.
bool SupprimerTypologieCours() {
  const uint32_t supprimee = CourantTypologiesCours();
  if (supprimee == 0 || TypologieReservee()) return false;
  CommandeEnCours commande(CM_SUPPRIMER_TYPOLOGIE_COURS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_TYPOLOGIE_COURS, T().Ident, 0, nullptr, false, nullptr, 0) != 0;
  SauverPositionTypologiesCours();
  // The search leaves the cursor on "Cours", hence the save and restore around it. If "Cours" is
  // not found, courses are repointed to 0.
  const uint32_t cours = ChercherTypologieCours() ? CourantTypologiesCours() : 0;
  RestaurerPositionTypologiesCours();
  // Nothing is deleted while a course would keep the typology.
  if (!RepointerTypologieCours || !TypologieUtiliseeParCours) return false;
  RepointerTypologieCours(supprimee, cours);
  // Asks again after the repointing: if a course still uses the typology, the deletion is
  // abandoned. The cursor is then set back on the record, which the hooks may have left.
  if (TypologieUtiliseeParCours(supprimee) || !XiAllerA(TableTypologiesCours, supprimee)) return false;
  // Notified before the deletion, while the buffer still holds the identifier of the record.
  NotifierModificationTable(kOperationSuppression, NumeroTableTypologiesCours(), T().Ident);
  XiSupprimer(TableTypologiesCours);
  MarquerBaseModifiee();
  return true;
}

void SupprimerTypologieCoursNumero(uint32_t numero) {
  if (!ExisteTypologiesCours()) return;
  // `SupprimerTypologieCours` pushes and pops its own position inside this pair, so the stack
  // stays balanced.
  SauverPositionTypologiesCours();
  if (XiAllerA(TableTypologiesCours, numero)) SupprimerTypologieCours();
  RestaurerPositionTypologiesCours();
}

void SupprimerTypologiesCours(const EnsembleCardinaux& numeros) {
  // Each number is handled on its own: one that is refused, for instance a reserved typology, does
  // not stop the following ones.
  for (int32_t i = 0; i < numeros.Nombre; ++i) SupprimerTypologieCoursNumero(numeros.Valeurs[i]);
}

std::string NomTypologieCourante() { return CourantTypologiesCours() != 0 ? NomTypologiesCours(T()) : std::string(); }

uint32_t TypologieCoursParDefaut() {
  if (!ExisteTypologiesCours()) return 0;
  // A base's reading asks it for every course read without a typology: searched once a reading
  // while the typologies stay as they are.
  static uint64_t lecture = 0;
  // The remembered number holds for one reading, one table and one version of that table; a change
  // in any of them causes a new search. Outside a reading, `LectureBaseCourante` gives 0 and the
  // search is made every time.
  static uint32_t version = 0;
  static uint32_t memorise = 0;
  static const void* table = nullptr;
  const uint64_t lectureCourante = LectureBaseCourante();
  if (lectureCourante != 0 && lectureCourante == lecture && table == TableTypologiesCours &&
      version == XiVersion(TableTypologiesCours))
    return memorise;
  SauverPositionTypologiesCours();
  const uint32_t numero = ChercherTypologieAucun() ? CourantTypologiesCours() : 0;
  RestaurerPositionTypologiesCours();
  lecture = lectureCourante;
  table = TableTypologiesCours;
  // The version is taken after the search and the restore, so it describes the table as this call
  // leaves it.
  version = XiVersion(TableTypologiesCours);
  memorise = numero;
  return numero;
}

int32_t DureeTypologieParDefaut() {
  if (!ExisteTypologiesCours()) return 0;
  SauverPositionTypologiesCours();
  const int32_t duree = ChercherTypologieAucun() ? T().Duree : 0;
  RestaurerPositionTypologiesCours();
  return duree;
}

uint8_t StructureTypologieParDefaut() {
  if (!ExisteTypologiesCours()) return kStructureClasse;
  SauverPositionTypologiesCours();
  const uint8_t structure = ChercherTypologieAucun() ? T().Structure : kStructureClasse;
  RestaurerPositionTypologiesCours();
  return structure;
}

uint8_t StructureTypologieCours(uint32_t numero) {
  if (!ExisteTypologiesCours()) return kStructureClasse;
  SauverPositionTypologiesCours();
  // An unknown number gives the class structure, the same answer as when there is no table.
  const uint8_t structure = XiAllerA(TableTypologiesCours, numero) ? T().Structure : kStructureClasse;
  RestaurerPositionTypologiesCours();
  return structure;
}

uint8_t StructurePourGenreRessource(uint8_t genre) {
  // Kinds 3 and 4 have their own structure; any other value, including one outside the known
  // kinds, gives the class structure.
  if (genre == 3) return kStructureParties;
  if (genre == 4) return kStructureOptions;
  return kStructureClasse;
}

// Exact comparison: "Cours" is reserved but "cours" is not.
bool EstNomTypologieReserve(const std::string& nom) {
  for (const Reservee& r : kReservees)
    if (nom == r.Nom) return true;
  return false;
}

bool TypologieReservee() { return CourantTypologiesCours() != 0 && EstNomTypologieReserve(NomTypologiesCours(T())); }

// `raison` is 1 for a reserved typology and 0 otherwise, so a result of true with 0 means that it
// is in use. An unknown number gives false.
bool TypologieNonSupprimable(uint32_t numero, int32_t& raison) {
  raison = 0;
  if (!ExisteTypologiesCours()) return false;
  SauverPositionTypologiesCours();
  const bool existe = XiAllerA(TableTypologiesCours, numero);
  const bool reservee = existe && TypologieReservee();
  // The position is restored before the two questions are asked, so the hooks run with the
  // caller's record current.
  RestaurerPositionTypologiesCours();
  if (reservee) {
    raison = 1;
    return true;
  }
  // Unset, a question is answered "used".
  return existe && (TypologieUtiliseeParCours(numero) || TypologieUtiliseeParApports(numero));
}

bool ChercherTypologieAucun() { return ChercherParNomExact("Aucun"); }
bool ChercherTypologieCours() { return ChercherParNomExact("Cours"); }

std::string TexteTypologieParDefaut() { return TraduireCle("SupAffTypologieCoursParDefaut"); }
std::string TexteTypologieTD() { return TraduireCle("SupTypologieCoursTD"); }
std::string TexteTypologieTP() { return TraduireCle("SupTypologieCoursTP"); }
std::string TexteTypologieOption() { return TraduireCle("SupTypologieCoursOption"); }
std::string TexteAucun() { return TraduireCle("SupConstAucun1"); }

// Must run before the routines that save a position; without the stack, they would leave the
// cursor wherever their search ended.
void InitialiserModuleTypologiesCours() { pileTypologiesCours = std::make_unique<TPile>(); }

void FinaliserModuleTypologiesCours() {
  LibererTableTypologiesCours();
  pileTypologiesCours.reset();
}
