/*
 * Keeps the in-memory table of links between classes, parts and options, converts its records to
 * and from their 12-byte stored form, and creates, changes and deletes links. A record holds
 * resource record numbers, while disk and server payloads hold resource ids, so the converters
 * need the resource table filled first. The table pointer doubles as the current record and as the
 * search key: finders write the key into it and move the cursor, which is why callers save and
 * restore the position on a stack. Setters either send a command to the server, when
 * EstHorsModeExclusif() is 1, or change the local table, notify the change and mark the base as
 * modified. The module must be initialised before positions can be saved.
 */
#include "data/tables/LiensParties.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypeLienParties* TableLiensParties = nullptr;
uint8_t TamponLienPartiesStocke[kTailleLienPartiesStocke] = {};
// Named hook that the courses unit fills in; its default of false makes VerifierLienParties answer
// 3.
TCrochet<bool(uint32_t, uint32_t)> SansConflitDeCours{"SansConflitDeCours", "courses/SemainesLibresCours", false};

namespace {

// Stack of saved record numbers, cast to pointers. Nothing is allocated per entry, so a popped
// value needs no freeing. Each save must be matched by one restore, or an outer caller gets the
// wrong position back.
std::unique_ptr<TPile> pileLiens;

bool ExisteLiens() { return TableLiensParties != nullptr; }

// Declared early because the table registration takes its address, while its body needs the
// setters further down.
int32_t DefautsLiensParties();

// Relies on class, part and option having consecutive kind numbers, 2 to 4; a kind of -1 for an
// absent resource fails the test too.
bool EstClasseOuPartieLien(int32_t genre) { return genre >= kGenreClasse && genre <= kGenreOption; }

}  // namespace

void LibererTableLiensParties() {
  if (!ExisteLiens()) return;
  XiDetruireTable(TableLiensParties);
  TableLiensParties = nullptr;
}

// Frees an existing table first, so calling it again starts from an empty table. Index fields are
// given by their address within the current record, which is why the table must exist before its
// indexes are defined.
void CreerTableLiensParties() {
  LibererTableLiensParties();
  XiCreerTable(TableLiensParties, 0, static_cast<int32_t>(sizeof(TypeLienParties)), 3);
  TypeLienParties* l = TableLiensParties;
  // Uniqueness covers the ordered pair: (5, 9) can be held once, yet (9, 5) is a different key,
  // which lets both directions of a link coexist.
  XiDefinirIndex(l, kIndexLienPremierSecond, 2, true);
  XiDefinirSegment(l, kIndexLienPremierSecond, 1, &l->Premiere, 4, ComparerCardinal);
  XiDefinirSegment(l, kIndexLienPremierSecond, 2, &l->Seconde, 4, ComparerCardinal);
  XiDefinirIndex(l, kIndexLienSecondPremier, 2, false);
  XiDefinirSegment(l, kIndexLienSecondPremier, 1, &l->Seconde, 4, ComparerCardinal);
  XiDefinirSegment(l, kIndexLienSecondPremier, 2, &l->Premiere, 4, ComparerCardinal);
  XiDefinirIndex(l, kIndexLienIdent, 1, false);
  XiDefinirSegment(l, kIndexLienIdent, 1, &l->Ident, 4, ComparerEntier);
}

// Returns true when the record is loaded and false when it must be left out. A deletion needs
// nothing from the stored bytes, so it is accepted before they are read.
bool LienPartiesStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  int32_t a = 0, b = 0;
  std::memcpy(&a, o, 4);
  std::memcpy(&b, o + 4, 4);
  // Ids are turned into record numbers here, 0 meaning that no such resource is present. Both are
  // resolved before the record is touched, so a refused link leaves it unchanged.
  const uint32_t premiere = RessourceParIdent(a), seconde = RessourceParIdent(b);
  if (premiere == 0 || seconde == 0) return false;
  auto* l = static_cast<TypeLienParties*>(table);
  l->Ident = ident;
  l->Premiere = premiere;
  l->Seconde = seconde;
  l->Obligatoire = o[8];
  return true;
}

// Reverse of the loading converter: record numbers become ids again, and clearing the buffer first
// keeps bytes 9 to 11 at zero. It also writes the given id into the memory record, which is how a
// stored link comes to know its own id.
bool LienPartiesMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* l = static_cast<TypeLienParties*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::memset(o, 0, kTailleLienPartiesStocke);
  const int32_t a = NumeroRessource(l->Premiere), b = NumeroRessource(l->Seconde);
  std::memcpy(o, &a, 4);
  std::memcpy(o + 4, &b, 4);
  o[8] = l->Obligatoire;
  l->Ident = ident;
  return true;
}

// On success the table stays on the link found; on failure the cursor returns to where it was,
// since the search itself moves it.
bool AllerALienPartiesParId(int32_t ident) {
  if (!ExisteLiens()) return false;
  const uint32_t courant = XiNumeroCourant(TableLiensParties);
  TableLiensParties->Ident = ident;
  XiChercher(TableLiensParties, kIndexLienIdent);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableLiensParties, courant);
  return false;
}

void InscrireTableLiensParties() {
  // The address of the table pointer is registered, not its value, because creating and freeing
  // the table change the pointer. The number obtained is kept in this table's slot and is the one
  // used in change notifications.
  NumerosTables[kEmplacementLiensParties] = EnregistrerTablePersistante(
      TamponLienPartiesStocke, reinterpret_cast<void**>(&TableLiensParties), kTailleLienPartiesStocke,
      kExtensionLiensParties, LienPartiesStockeVersMemoire, LienPartiesMemoireVersStocke, DefautsLiensParties, 0,
      nullptr, nullptr, nullptr, nullptr, nullptr, AllerALienPartiesParId, 0);
}

int32_t NumeroTableLiensParties() { return NumerosTables[kEmplacementLiensParties]; }

void SauverPositionLiensParties() {
  if (!ExisteLiens() || !pileLiens) return;
  pileLiens->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableLiensParties))));
}

// False when there is no table, no stack or nothing saved; otherwise it tells whether the cursor
// could go back. The saved record may have been deleted in between.
bool RestaurerPositionLiensParties() {
  if (!ExisteLiens() || !pileLiens || !pileLiens->NonVide()) return false;
  const auto numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileLiens->Depiler()));
  return XiAllerA(TableLiensParties, numero);
}

// Searches one direction only, (a, b) and not (b, a). A link found stays current, so callers that
// must not move the table save the position beforehand; a failed search puts the cursor back.
bool ChercherLienParties(uint32_t a, uint32_t b, bool classesEtParties) {
  if (!ExisteLiens()) return false;
  if (classesEtParties && (!EstClasseOuPartieLien(GenreDeLaRessource(a)) || !EstClasseOuPartieLien(GenreDeLaRessource(b))))
    return false;
  const uint32_t courant = XiNumeroCourant(TableLiensParties);
  TableLiensParties->Premiere = a;
  TableLiensParties->Seconde = b;
  XiChercher(TableLiensParties, kIndexLienPremierSecond);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableLiensParties, courant);
  return false;
}

// Accepts the link in either direction. The flag must be copied before the position is restored,
// because the restore replaces the current record. Without a link the flag comes back as 0.
bool PartiesLieesObligatoire(uint32_t a, uint32_t b, uint8_t& obligatoire) {
  obligatoire = 0;
  if (!ExisteLiens()) return false;
  SauverPositionLiensParties();
  const bool liees = ChercherLienParties(a, b, false) || ChercherLienParties(b, a, false);
  if (liees) obligatoire = TableLiensParties->Obligatoire;
  RestaurerPositionLiensParties();
  return liees;
}

bool PartiesLiees(uint32_t a, uint32_t b) {
  uint8_t obligatoire = 0;
  return PartiesLieesObligatoire(a, b, obligatoire);
}

// Gathers the groups that contain a, then looks for b in each until one matches. The set owns
// memory, so it is freed on the single way out after it is initialised.
bool DansUnMemeGroupe(uint32_t a, uint32_t b) {
  if (TableRessources == nullptr || a == 0 || b == 0) return false;
  EnsembleCardinaux groupes;
  EnsembleInitialiser(groupes);
  SauverPositionRessources();
  if (XiAllerA(TableRessources, a)) ParcourirRessourcesMeres(kGenreGroupe, AjouterRessourceAEnsemble, &groupes);
  RestaurerPositionRessources();
  bool commun = false;
  for (int32_t i = 0; i < groupes.Nombre && !commun; ++i) commun = ChercherRelationGroupe(b, -1, groupes.Valeurs[i]);
  EnsembleLiberer(groupes);
  return commun;
}

// The order of the tests decides which reason is reported, and the course check comes last, once
// the kinds and attachments are known to be acceptable. Example: a class and its own part give 2
// even if their courses also collide. Two parts of one class pass both attachment tests, as
// neither is a class, and give 0 unless a group or a course stands in the way.
int32_t VerifierLienParties(uint32_t a, uint32_t b) {
  const int32_t ga = GenreDeLaRessource(a), gb = GenreDeLaRessource(b);
  if (ga < 0 || gb < 0 || a == b) return 4;
  if (!EstClasseOuPartieLien(ga) || !EstClasseOuPartieLien(gb)) return 1;
  if (ga == kGenreClasse && RessourceDeRattachementDe(b) == a) return 2;
  if (ga != kGenreClasse && gb == kGenreClasse && RessourceDeRattachementDe(a) == b) return 2;
  if (DansUnMemeGroupe(a, b)) return 2;
  if (!SansConflitDeCours(a, b)) return 3;
  return 0;
}

// Works in two passes: the links are read into a list, then the routine is called with the
// resource table on each entry. The links table is back in its place before the first call, so the
// routine may itself add or delete links. The walk stops at the first true from the routine and
// returns it; with both filters set, every resource is skipped and the result is false.
bool ParcourirRessourcesLiees(uint32_t ressource, RoutineRessource routine, void* donnees, bool memeClasseSeulement,
                              bool autreClasseSeulement) {
  if (!ExisteLiens() || TableRessources == nullptr) return false;
  std::vector<uint32_t> liees;
  SauverPositionLiensParties();
  TableLiensParties->Premiere = ressource;
  // No record number is 0, so this key sorts just before the resource's first link, and the search
  // leaves the cursor on the next key. With (5, 7), (5, 9) and (6, 2), searching (5, 0) lands on
  // (5, 7); the walk takes 7 and 9, then ends at (6, 2), whose first resource differs.
  TableLiensParties->Seconde = 0;
  XiChercher(TableLiensParties, kIndexLienPremierSecond);
  for (bool b = XiNumeroCourant(TableLiensParties) != 0; b && TableLiensParties->Premiere == ressource;
       b = XiSuivant(TableLiensParties, kIndexLienPremierSecond))
    if (TableLiensParties->Seconde != ressource) liees.push_back(TableLiensParties->Seconde);
  RestaurerPositionLiensParties();
  const uint32_t classe = (memeClasseSeulement || autreClasseSeulement) ? RessourceDeRattachementDe(ressource) : 0;
  bool resultat = false;
  SauverPositionRessources();
  for (uint32_t n : liees) {
    if (!XiAllerA(TableRessources, n)) continue;
    if (memeClasseSeulement || autreClasseSeulement) {
      const uint32_t autre = RessourceDeRattachementDe(n);
      if (memeClasseSeulement && autre != classe) continue;
      if (autreClasseSeulement && autre == classe) continue;
      // Puts the table back on n, so the routine finds the right resource whatever the attachment
      // lookup did to the position.
      XiAllerA(TableRessources, n);
    }
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionRessources();
  return resultat;
}

bool ParcourirRessourcesLieesCourante(RoutineRessource routine, void* donnees, bool memeClasseSeulement,
                                      bool autreClasseSeulement) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return false;
  return ParcourirRessourcesLiees(XiNumeroCourant(TableRessources), routine, donnees, memeClasseSeulement,
                                  autreClasseSeulement);
}

// Tests the current link; false without one. Both ends must be attached to the given class.
bool LienInterneALaClasse(uint32_t classe) {
  if (!ExisteLiens() || XiNumeroCourant(TableLiensParties) == 0) return false;
  return RessourceDeRattachementDe(TableLiensParties->Premiere) == classe &&
         RessourceDeRattachementDe(TableLiensParties->Seconde) == classe;
}

// The comparison is symmetric, so the two records of a link give the same answer and a walk that
// filters with it picks both or neither.
bool LienEntreClassesDifferentes() {
  if (!ExisteLiens() || XiNumeroCourant(TableLiensParties) == 0) return false;
  return RessourceDeRattachementDe(TableLiensParties->Premiere) !=
         RessourceDeRattachementDe(TableLiensParties->Seconde);
}

namespace {
void SupprimerLiensEntreClassesDifferentes();
}  // namespace

void InitialiserModuleLiensParties() {
  pileLiens = std::make_unique<TPile>();
  // Management by students switched off: the links between parts of different resources go, here
  // where the setting was applied (the server applies the same to its own base).
  SupprimerLiensPartiesEntreRessources = &SupprimerLiensEntreClassesDifferentes;
}

// The hook goes first, so that it can no longer call into a table that is being freed.
void FinaliserModuleLiensParties() {
  SupprimerLiensPartiesEntreRessources = nullptr;
  LibererTableLiensParties();
  pileLiens.reset();
}

// ---- Setters ----------------------------------------------------------------------------------

namespace {

// The high half, 0x802F, is common to all commands of this table; the low half tells them apart.
constexpr uint32_t CM_CREER_LIENS_PARTIE_PAR_DEFAUT = 0x802F0000;
constexpr uint32_t CM_CREER_LIENS_PARTIE_ENTRE_LES_RESSOURCES = 0x802F0101;
constexpr uint32_t CM_CREER_LIENS_PARTIE_ENTRE_RESSOURCE_ET_TABLEAU = 0x802F0102;
constexpr uint32_t CM_MODIFIER_OBLIGATOIRE_LIENSPARTIESDECLASSE = 0x802F0203;
constexpr uint32_t CM_SUPPRIMER_LIENS_PARTIE_ENTRE_LES_RESSOURCES = 0x802F0302;
constexpr uint32_t CM_SUPPRIMER_LIENS_PARTIES_DE_RESSOURCE = 0x802F0303;
constexpr uint32_t CM_SUPPRIMER_LIENS_PARTIES_ENTRE_RESSOURCE_ET_TABLEAU = 0x802F0304;
constexpr uint32_t CM_CHANGER_LIENS_FACULTATIFS_EN_OBLIGATOIRES = 0x802F0400;
constexpr uint32_t CM_CHANGER_LIENS_OBLIGATOIRES_EN_FACULTATIFS = 0x802F0401;

// The 12-byte payload of a pair: ids of a and b, one flag byte, three zero bytes.
std::vector<uint8_t> PayloadPaire(uint32_t a, uint32_t b, bool drapeau) {
  std::vector<uint8_t> p(12, 0);
  const int32_t ia = NumeroRessource(a), ib = NumeroRessource(b);
  std::memcpy(p.data(), &ia, 4);
  std::memcpy(p.data() + 4, &ib, 4);
  p[8] = drapeau ? 1 : 0;
  return p;
}

// An empty payload is sent as a null pointer with size 0; the commands that need only a number
// pass it in `parametre`.
uint8_t EnvoyerLiensParties(uint32_t commande, int32_t parametre, const std::vector<uint8_t>& payload, void* reponse = nullptr,
                int32_t capacite = 0, bool attente = false) {
  return EnvoyerCommandeServeur(commande, parametre, static_cast<int32_t>(payload.size()),
                                payload.empty() ? nullptr : payload.data(), attente, reponse, capacite);
}

// Adds one direction only; the caller inserts the other. The record is cleared first so that no
// field of the previous current record, its id included, is carried into the new one. The
// notification therefore goes out with id 0.
bool InsererLien(uint32_t a, uint32_t b, bool obligatoire) {
  std::memset(TableLiensParties, 0, sizeof(TypeLienParties));
  TableLiensParties->Premiere = a;
  TableLiensParties->Seconde = b;
  TableLiensParties->Obligatoire = obligatoire ? 1 : 0;
  if (!XiInserer(TableLiensParties) || StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableLiensParties(), 0);
  MarquerBaseModifiee();
  return true;
}

// Acts on the current record, one direction of a link. The notification comes before the deletion
// because it reads the id from that record.
void SupprimerLienPositionne() {
  NotifierModificationTable(kOperationSuppression, NumeroTableLiensParties(), TableLiensParties->Ident);
  XiSupprimer(TableLiensParties);
  MarquerBaseModifiee();
}

void SupprimerLiensEntreClassesDifferentes() {
  if (!ExisteLiens()) return;
  // Record numbers are collected first and deleted afterwards, so that the walk does not step from
  // a record that has just gone. The same pattern serves the other bulk deletions.
  std::vector<uint32_t> liens;
  SauverPositionLiensParties();
  for (bool b = XiPremier(TableLiensParties, 0); b; b = XiSuivant(TableLiensParties, 0))
    if (LienEntreClassesDifferentes()) liens.push_back(XiNumeroCourant(TableLiensParties));
  for (uint32_t l : liens)
    if (XiAllerA(TableLiensParties, l)) SupprimerLienPositionne();
  RestaurerPositionLiensParties();
}

// Copies the set, so the loops over it do not depend on the set staying unchanged while links are
// created or deleted.
std::vector<uint32_t> VecteurLiens(const EnsembleCardinaux& e) { return {e.Valeurs, e.Valeurs + e.Nombre}; }

}  // namespace

namespace {
// Adapts the setter to the signature that the table registration expects.
int32_t DefautsLiensParties() {
  CreerLiensPartiesParDefaut();
  return 0;
}
}  // namespace

// Only the server creates defaults; when the command is not sent, there is nothing to do and the
// result is true.
bool CreerLiensPartiesParDefaut() {
  CommandeEnCours enCours(CM_CREER_LIENS_PARTIE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1) return EnvoyerLiensParties(CM_CREER_LIENS_PARTIE_PAR_DEFAUT, 0, {}) != 0;
  return true;
}

// The cheap refusals and the option rule apply in both modes, before anything is sent. The full
// check through VerifierLienParties runs only for a local change.
bool CreerLienParties(uint32_t a, uint32_t b, bool obligatoire) {
  if (!ExisteLiens() || a == b) return false;
  const int32_t ga = GenreDeLaRessource(a), gb = GenreDeLaRessource(b);
  // When one of the two is a class, sharing an attachment means linking a class to itself or to
  // its own part. Two parts of the same class are not concerned.
  if ((ga == kGenreClasse || gb == kGenreClasse) && RessourceDeRattachementDe(a) == RessourceDeRattachementDe(b))
    return false;
  if (ga == kGenreOption || gb == kGenreOption) obligatoire = false;
  CommandeEnCours enCours(CM_CREER_LIENS_PARTIE_ENTRE_LES_RESSOURCES);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerLiensParties(CM_CREER_LIENS_PARTIE_ENTRE_LES_RESSOURCES, 0, PayloadPaire(a, b, obligatoire)) != 0;
  if (VerifierLienParties(a, b) != 0) return false;
  uint8_t existant = 0;
  // An existing link counts as success. Its flag can only be raised here: asking for an optional
  // link leaves a compulsory one as it is.
  if (PartiesLieesObligatoire(a, b, existant)) {
    if (obligatoire && existant == 0) ModifierObligatoireLienParties(a, b, true);
    return true;
  }
  InsererLien(a, b, obligatoire);
  return InsererLien(b, a, obligatoire);
}

// `crees` counts successful calls, so links that already existed are included: with three
// elements, one already linked and one refused, it ends at 2. When the command is sent, `crees` is
// passed as the 4-byte reply buffer instead.
bool CreerLiensPartiesAvecSelection(uint32_t ressource, const EnsembleCardinaux& selection, int32_t& crees) {
  crees = 0;
  if (!ExisteLiens() || TableRessources == nullptr) return false;
  CommandeEnCours enCours(CM_CREER_LIENS_PARTIE_ENTRE_RESSOURCE_ET_TABLEAU);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> ids;
    TKvStream::EcrireSelectionDansBuffer(selection, TableRessources, ids);
    return EnvoyerLiensParties(CM_CREER_LIENS_PARTIE_ENTRE_RESSOURCE_ET_TABLEAU, NumeroRessource(ressource), ids, &crees, 4) != 0;
  }
  for (uint32_t element : VecteurLiens(selection))
    if (CreerLienParties(ressource, element, false)) ++crees;
  return true;
}

// Both directions are updated so that they keep the same flag. A direction that is missing or
// already has the value is skipped and leaves the result true, and the base is marked as modified
// only if a record really changed.
bool ModifierObligatoireLienParties(uint32_t a, uint32_t b, bool obligatoire) {
  if (!ExisteLiens()) return false;
  CommandeEnCours enCours(CM_MODIFIER_OBLIGATOIRE_LIENSPARTIESDECLASSE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerLiensParties(CM_MODIFIER_OBLIGATOIRE_LIENSPARTIESDECLASSE, 0, PayloadPaire(a, b, obligatoire)) != 0;
  const uint8_t valeur = obligatoire ? 1 : 0;
  bool resultat = true;
  bool change = false;
  SauverPositionLiensParties();
  for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
    if (!ChercherLienParties(x, y, false) || TableLiensParties->Obligatoire == valeur) continue;
    TableLiensParties->Obligatoire = valeur;
    resultat = XiModifier(TableLiensParties);
    if (resultat) {
      NotifierModificationTable(kOperationModification, NumeroTableLiensParties(), TableLiensParties->Ident);
      change = true;
    }
  }
  RestaurerPositionLiensParties();
  if (change) MarquerBaseModifiee();
  return resultat;
}

// Without `memeObligatoire`, a compulsory link is kept. The local result tells whether (a, b) was
// found, also when it was kept; the sent command gives true without waiting for an answer.
bool SupprimerLienParties(uint32_t a, uint32_t b, bool memeObligatoire) {
  if (!ExisteLiens()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_LIENS_PARTIE_ENTRE_LES_RESSOURCES);
  if (EstHorsModeExclusif() == 1) {
    EnvoyerLiensParties(CM_SUPPRIMER_LIENS_PARTIE_ENTRE_LES_RESSOURCES, 0, PayloadPaire(a, b, memeObligatoire));
    return true;
  }
  SauverPositionLiensParties();
  const bool trouve = ChercherLienParties(a, b, false);
  if (trouve && (TableLiensParties->Obligatoire == 0 || memeObligatoire)) {
    SupprimerLienPositionne();
    // The flag is tested on the first record only, as the opposite record carries the same one; it
    // is deleted along with it so that no half link remains.
    if (ChercherLienParties(b, a, false)) SupprimerLienPositionne();
  }
  RestaurerPositionLiensParties();
  return trouve;
}

bool SupprimerLiensPartiesDeRessource(uint32_t ressource) {
  if (!ExisteLiens()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_LIENS_PARTIES_DE_RESSOURCE);
  if (EstHorsModeExclusif() == 1) return EnvoyerLiensParties(CM_SUPPRIMER_LIENS_PARTIES_DE_RESSOURCE, NumeroRessource(ressource), {}) != 0;
  std::vector<uint32_t> liens;
  SauverPositionLiensParties();
  // Checks both ends of every record, so the two directions of each link of the resource are
  // collected.
  for (bool b = XiPremier(TableLiensParties, 0); b; b = XiSuivant(TableLiensParties, 0))
    if (TableLiensParties->Premiere == ressource || TableLiensParties->Seconde == ressource)
      liens.push_back(XiNumeroCourant(TableLiensParties));
  for (uint32_t l : liens)
    if (XiAllerA(TableLiensParties, l)) SupprimerLienPositionne();
  RestaurerPositionLiensParties();
  return false;
}

bool SupprimerLiensPartiesAvecSelection(uint32_t ressource, const EnsembleCardinaux& selection, bool memeObligatoire) {
  // Acts only when the record-table operation just before the call found its record.
  if (!ExisteLiens() || StatutXi != XiTrouve) return true;
  CommandeEnCours enCours(CM_SUPPRIMER_LIENS_PARTIES_ENTRE_RESSOURCE_ET_TABLEAU);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> ids;
    TKvStream::EcrireSelectionDansBuffer(selection, TableRessources, ids);
    // The flag byte comes first and the ids follow it, unlike the creation command, whose payload
    // is the ids alone.
    std::vector<uint8_t> payload(1, memeObligatoire ? 1 : 0);
    payload.insert(payload.end(), ids.begin(), ids.end());
    EnvoyerLiensParties(CM_SUPPRIMER_LIENS_PARTIES_ENTRE_RESSOURCE_ET_TABLEAU, NumeroRessource(ressource), payload);
    return true;
  }
  for (uint32_t element : VecteurLiens(selection)) SupprimerLienParties(ressource, element, memeObligatoire);
  return true;
}

// Makes compulsory the existing links whose two ends share a student; it creates no link and makes
// none optional. Without the `ElevesEnCommun` hook nothing can be decided, so it returns true with
// no change.
bool RendreLiensObligatoires() {
  if (!ExisteLiens() || TableRessources == nullptr) return false;
  CommandeEnCours enCours(CM_CHANGER_LIENS_FACULTATIFS_EN_OBLIGATOIRES);
  if (EstHorsModeExclusif() == 1) return EnvoyerLiensParties(CM_CHANGER_LIENS_FACULTATIFS_EN_OBLIGATOIRES, 0, {}, nullptr, 0, true) != 0;
  const auto& enCommun = CascadesRessources.ElevesEnCommun;
  if (!enCommun) return true;
  const bool autresClasses =
      CascadesRessources.LiensAutresClassesSelonEleves();
  // The linked pairs of a class's named TD groups that share a student.
  auto classe = [&](uint32_t c) {
    std::vector<uint32_t> tds;
    ParcourirTDDeLaClasse(c, [](void* d) {
      static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
      // False asks the walk to go on; the callbacks of this function collect and never stop it.
      return false;
    }, &tds);
    // Starting j after i takes each unordered pair once: four groups give 6 pairs. One order is
    // enough, because the setter updates both records.
    for (size_t i = 0; i < tds.size(); ++i)
      for (size_t j = i + 1; j < tds.size(); ++j)
        if (PartiesLiees(tds[i], tds[j]) && enCommun(tds[i], tds[j])) ModifierObligatoireLienParties(tds[i], tds[j], true);
  };
  std::vector<uint32_t> classes;
  ParcourirRessourcesDuGenre(kGenreClasse, [](void* d) {
    const TypeRessource& r = *TableRessources;
    // Keeps only classes whose own setting ties links to students and which have at least one
    // student.
    if (r.Classe.LiensSelonEleves != 0 && NombreElevesDeRessource(XiNumeroCourant(TableRessources)) > 0)
      static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
    return false;
  }, &classes);
  for (uint32_t c : classes) {
    classe(c);
    if (!autresClasses) continue;
    // With the wider setting, the classes linked to this one are handled as well, even if they did
    // not qualify themselves. A class reached twice does no harm: flags already set are skipped.
    std::vector<uint32_t> liees;
    ParcourirRessourcesLiees(c, [](void* d) {
      if (TableRessources->Genre == kGenreClasse)
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
      return false;
    }, &liees, false, false);
    for (uint32_t l : liees) classe(l);
  }
  if (autresClasses) {
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    SauverPositionLiensParties();
    for (bool b = XiPremier(TableLiensParties, 0); b; b = XiSuivant(TableLiensParties, 0))
      if (LienEntreClassesDifferentes() && TableLiensParties->Premiere < TableLiensParties->Seconde)
        paires.emplace_back(TableLiensParties->Premiere, TableLiensParties->Seconde);
    RestaurerPositionLiensParties();
    for (const auto& [a, b] : paires)
      if (enCommun(a, b)) ModifierObligatoireLienParties(a, b, true);
  }
  return true;
}

bool RendreLiensFacultatifs() {
  if (!ExisteLiens()) return false;
  CommandeEnCours enCours(CM_CHANGER_LIENS_OBLIGATOIRES_EN_FACULTATIFS);
  if (EstHorsModeExclusif() == 1) return EnvoyerLiensParties(CM_CHANGER_LIENS_OBLIGATOIRES_EN_FACULTATIFS, 0, {}, nullptr, 0, true) != 0;
  // Both directions of a link end up in the list. The first call clears the two flags, and the
  // second finds them already at 0 and changes nothing.
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  SauverPositionLiensParties();
  for (bool b = XiPremier(TableLiensParties, 0); b; b = XiSuivant(TableLiensParties, 0))
    if (TableLiensParties->Obligatoire != 0) paires.emplace_back(TableLiensParties->Premiere, TableLiensParties->Seconde);
  RestaurerPositionLiensParties();
  for (const auto& [a, b] : paires) ModifierObligatoireLienParties(a, b, false);
  return true;
}

// The two resources are passed by value, so they stay valid when the setter moves the table to
// another record. Returning false lets the surrounding walk continue.
bool ModifierObligatoireLienCourant(void* obligatoire) {
  if (ExisteLiens() && XiNumeroCourant(TableLiensParties) != 0)
    ModifierObligatoireLienParties(TableLiensParties->Premiere, TableLiensParties->Seconde,
                                   *static_cast<bool*>(obligatoire));
  return false;
}

// Deletes the current link and its opposite record, so a walk that calls it must not count on
// either still being there.
bool SupprimerLienCourant(void* memeObligatoire) {
  if (ExisteLiens() && XiNumeroCourant(TableLiensParties) != 0)
    SupprimerLienParties(TableLiensParties->Premiere, TableLiensParties->Seconde, *static_cast<bool*>(memeObligatoire));
  return false;
}

// Here the current record is that of the resource table, not of the links; `ressource` points to
// the record number of the other end. The link is asked as optional, and a refusal is not
// reported.
bool CreerLienPartiesRessourceCourante(void* ressource) {
  if (TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0)
    CreerLienParties(XiNumeroCourant(TableRessources), *static_cast<uint32_t*>(ressource), false);
  return false;
}

// Adds the link's record number, not its id, so the set is meaningful only for the table as it
// stands in memory.
bool AjouterLienCourantAEnsemble(void* ensemble) {
  if (ExisteLiens()) EnsembleAjouter(XiNumeroCourant(TableLiensParties), *static_cast<EnsembleCardinaux*>(ensemble));
  return false;
}
