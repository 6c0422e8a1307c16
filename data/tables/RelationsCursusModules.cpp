/*
 * Keeps the links between curricula and modules, readable from either side through two mirrored
 * indexes. Changes need the right to modify curricula; they are sent to the server when
 * EstHorsModeExclusif answers 1 and otherwise applied here. A link is refused if the module
 * repeats a contribution, and its deletion first removes the periods of the module's
 * contributions. The methods share one current record and one buffer, so walks collect record
 * numbers first and put the position back. The position stack must be created by
 * InitialiserModuleRelationsCursusModules before use.
 */
#include "data/tables/RelationsCursusModules.h"

#include <memory>
#include <string>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RenvoisTables.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Verification.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

// Doubles as the record buffer: it holds the current link after a move and the key before a
// search. Null means that there is no table.
TypeRelationCursusModule* TableRelationsCursusModules = nullptr;
uint8_t TamponRelationCursusModuleStockee[kTailleRelationCursusModuleStockee] = {};

namespace {

// Holds saved record numbers; nested saves and restores work as long as each save has its restore.
std::unique_ptr<TPile> pileRelationsCursusModules;
std::unique_ptr<TVerificateurRelationCursusModule> verificateurRelationsCursusModules;

bool ExisteRelationsCursusModules() { return TableRelationsCursusModules != nullptr; }
TypeRelationCursusModule& RRelationsCursusModules() { return *TableRelationsCursusModules; }
uint32_t CourantRelationsCursusModules() { return ExisteRelationsCursusModules() ? XiNumeroCourant(TableRelationsCursusModules) : 0; }

// The links of an index whose first segment equals `valeur` (record numbers, in index order).
std::vector<uint32_t> CollecterRelationsCursusModules(int32_t index, uint32_t valeur) {
  std::vector<uint32_t> liens;
  // Record number 0 names nothing, so it gives an empty list without a search.
  if (!ExisteRelationsCursusModules() || valeur == 0) return liens;
  const uint32_t courant = CourantRelationsCursusModules();
  // The second segment of the key stays 0, which places the search before the first link of the
  // value.
  RRelationsCursusModules() = TypeRelationCursusModule{};
  (index == kIndexCursusModule ? RRelationsCursusModules().Cursus : RRelationsCursusModules().Module) = valeur;
  XiChercher(TableRelationsCursusModules, index);
  // An exact match is not expected with a second segment of 0, so a near one starts the loop too.
  // For curriculum 5 linked to modules 2 and 9, the key (5, 0) leads to (5, 2), then (5, 9); the
  // loop stops at the first link of another curriculum.
  for (bool encore = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; encore;
       encore = XiSuivant(TableRelationsCursusModules, index)) {
    if ((index == kIndexCursusModule ? RRelationsCursusModules().Cursus : RRelationsCursusModules().Module) != valeur) break;
    liens.push_back(CourantRelationsCursusModules());
  }
  XiAllerA(TableRelationsCursusModules, courant);
  return liens;
}

// Works from a finished list, so the routine may delete links. Those already gone are skipped, and
// the first true ends the walk and becomes the answer.
bool VisiterRelationsCursusModules(const std::vector<uint32_t>& liens, const std::function<bool(void*)>& routine, void* donnees) {
  SauverPositionRelationsCursusModules();
  bool resultat = false;
  for (uint32_t lien : liens) {
    if (!XiAllerA(TableRelationsCursusModules, lien)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionRelationsCursusModules();
  return resultat;
}

// Whether one of the module's contributions repeats a pair the curriculum or another of its modules
// already brings.
bool ModuleRepeteApport(uint32_t cursus, uint32_t module) {
  // The routine captures nothing, so the curriculum goes in and the answer comes out through this
  // structure on the stack.
  struct Test {
    uint32_t Cursus;
    bool Repete;
  } test{cursus, false};
  ParcourirApportsDElement(
      module, kGenreApportModule,
      [](void* d) {
        auto* t = static_cast<Test*>(d);
        // Reads the subject and typology of the contribution the walk stands on. Returning the
        // answer stops the walk at the first repeated pair, so a later contribution cannot set it
        // back to false.
        t->Repete = ApportDejaDansCursus({t->Cursus}, TableApportsMatieres->Matiere, TableApportsMatieres->Typologie);
        return t->Repete;
      },
      &test);
  return test.Repete;
}

}  // namespace

void CreerTableRelationsCursusModules() {
  // An earlier table is freed first, then the new one must exist before its indexes, whose
  // segments are addresses in its record buffer.
  LibererTableRelationsCursusModules();
  auto*& t = TableRelationsCursusModules;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeRelationCursusModule)), 3);
  // The same pair is indexed both ways, (curriculum, module) and (module, curriculum), so that
  // either side can be listed by its first segment. Being unique, the indexes also stop a module
  // from being linked twice to a curriculum.
  XiDefinirIndex(t, kIndexCursusModule, 2, true);
  XiDefinirSegment(t, kIndexCursusModule, 1, &t->Cursus, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexCursusModule, 2, &t->Module, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexModuleCursus, 2, true);
  XiDefinirSegment(t, kIndexModuleCursus, 1, &t->Module, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexModuleCursus, 2, &t->Cursus, 4, ComparerCardinal);
  // Not unique, because new links are inserted with Ident 0 until they are given their id.
  XiDefinirIndex(t, kIndexIdentRelationCursusModule, 1, false);
  XiDefinirSegment(t, kIndexIdentRelationCursusModule, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererTableRelationsCursusModules() {
  if (!ExisteRelationsCursusModules()) return;
  XiDetruireTable(TableRelationsCursusModules);
  TableRelationsCursusModules = nullptr;
}

void SauverPositionRelationsCursusModules() {
  if (!ExisteRelationsCursusModules() || !pileRelationsCursusModules) return;
  // The number is stored as the pointer's own value; there is nothing to free when it is popped.
  pileRelationsCursusModules->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantRelationsCursusModules())));
}

bool RestaurerPositionRelationsCursusModules() {
  if (!ExisteRelationsCursusModules() || !pileRelationsCursusModules || !pileRelationsCursusModules->NonVide()) return false;
  return XiAllerA(TableRelationsCursusModules, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRelationsCursusModules->Depiler())));
}

// Small ids, below the stored size, are used as record numbers, and the others are sought on the
// id index. When nothing is found, the former link is loaded again, so a failure does not move the
// table.
bool PositionnerRelationCursusModule(int32_t ident) {
  if (!ExisteRelationsCursusModules() || ident <= 0) return false;
  const uint32_t courant = CourantRelationsCursusModules();
  bool trouve;
  if (ident < kTailleRelationCursusModuleStockee) {
    trouve = XiAllerA(TableRelationsCursusModules, static_cast<uint32_t>(ident));
  } else {
    RRelationsCursusModules().Ident = ident;
    XiChercher(TableRelationsCursusModules, kIndexIdentRelationCursusModule);
    trouve = StatutXi == XiTrouve;
  }
  if (!trouve) XiAllerA(TableRelationsCursusModules, courant);
  return trouve;
}

bool RelationCursusModuleStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // Both ids must resolve, so curricula and modules have to be loaded before their links. A link
  // with either end missing is refused.
  const uint32_t cursus = NumeroParIdent(kEmplacementCursus, DecoderLE<int32_t>(o));
  const uint32_t module = NumeroParIdent(kEmplacementModules, DecoderLE<int32_t>(o + 4));
  if (cursus == 0 || module == 0) return false;
  *static_cast<TypeRelationCursusModule*>(table) = TypeRelationCursusModule{ident, cursus, module};
  return true;
}

bool RelationCursusModuleMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationCursusModule*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementCursus, r->Cursus), o);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementModules, r->Module), o + 4);
  // The id is also written back into the memory record, which is how a link inserted with Ident 0
  // gets its own.
  r->Ident = ident;
  return true;
}

void InscrireTableRelationsCursusModules() {
  // The verifier is tied to a table number, so it is dropped before the table is registered and
  // made again with the number obtained.
  verificateurRelationsCursusModules.reset();
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementRelationsCursusModules, VersionBase, ancienne);
  const int32_t numero = EnregistrerTablePersistante(
      TamponRelationCursusModuleStockee, reinterpret_cast<void**>(&TableRelationsCursusModules), taille,
      kExtensionRelationsCursusModules, RelationCursusModuleStockeeVersMemoire, RelationCursusModuleMemoireVersStockee,
      nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerRelationCursusModule, 0);
  NumerosTables[kEmplacementRelationsCursusModules] = numero;
  verificateurRelationsCursusModules = std::make_unique<TVerificateurRelationCursusModule>(numero);
}

int32_t NumeroTableRelationsCursusModules() { return NumerosTables[kEmplacementRelationsCursusModules]; }

// Only sends the order; without a server to send it to, the answer is false and nothing is
// created.
bool CreerRelationsCursusModulesParDefaut() {
  CommandeEnCours enCours(CM_CREER_RELATIONCURSUSMODULE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_RELATIONCURSUSMODULE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return false;
}

bool LierModuleAuCursus(uint32_t cursus, uint32_t module) {
  // The right is tested before either road is chosen, so an order is not even sent without it.
  if (!ExisteRelationsCursusModules() || !DroitModifierCursusAccorde()) return false;
  CommandeEnCours enCours(CM_CREER_RELATIONCURSUSMODULE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleRelationCursusModuleStockee];
    EncoderLE<int32_t>(IdentParNumero(kEmplacementCursus, cursus), payload);
    EncoderLE<int32_t>(IdentParNumero(kEmplacementModules, module), payload + 4);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_RELATIONCURSUSMODULE, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    // The id comes back from the server, and success also requires that the table here can be
    // placed on it.
    return PositionnerRelationCursusModule(ident);
  }
  if (!NumeroExiste(kEmplacementCursus, cursus) || !NumeroExiste(kEmplacementModules, module)) return false;
  // Tested before the buffer is filled, since the new link must be the last thing written there
  // before XiInserer.
  if (ModuleRepeteApport(cursus, module)) return false;
  RRelationsCursusModules() = TypeRelationCursusModule{0, cursus, module};
  XiInserer(TableRelationsCursusModules);
  // A pair that is already linked fails here on the unique indexes, and nothing is notified or
  // marked.
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableRelationsCursusModules(), 0);
  MarquerBaseModifiee();
  return true;
}

// Deletes the current link. The number is kept from the start because the steps before the removal
// may leave the table elsewhere.
bool SupprimerRelationCursusModule() {
  const uint32_t lien = CourantRelationsCursusModules();
  if (lien == 0 || !DroitModifierCursusAccorde()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATIONCURSUSMODULE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATIONCURSUSMODULE, RRelationsCursusModules().Ident, 0, nullptr, false, nullptr, 0) != 0;
  // The periods of the module's contributions go first.
  std::vector<uint32_t> apports;
  // The contributions are gathered first and handled after the walk, so deleting their periods
  // does not happen while the contributions table is being walked.
  ParcourirApportsDElement(
      RRelationsCursusModules().Module, kGenreApportModule,
      [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableApportsMatieres));
        return false;
      },
      &apports);
  for (uint32_t apport : apports) SupprimerPeriodesDeLApport(apport);
  // Returns to the link, so that the id notified and the record removed are the ones asked for. If
  // it has gone meanwhile, the answer is false.
  if (!XiAllerA(TableRelationsCursusModules, lien)) return false;
  NotifierModificationTable(kOperationSuppression, NumeroTableRelationsCursusModules(), RRelationsCursusModules().Ident);
  XiSupprimer(TableRelationsCursusModules);
  MarquerBaseModifiee();
  // Success is judged by the result: the link must no longer be reachable by its number.
  return !XiAllerA(TableRelationsCursusModules, lien);
}

// Wraps the deletion of the current link for callers that hold a number, and brings the table back
// to where it was. A number that leads to no link is ignored.
void SupprimerRelationCursusModuleNumero(uint32_t numero) {
  if (!ExisteRelationsCursusModules()) return;
  SauverPositionRelationsCursusModules();
  if (XiAllerA(TableRelationsCursusModules, numero)) SupprimerRelationCursusModule();
  RestaurerPositionRelationsCursusModules();
}

void SupprimerRelationsCursusModules(const EnsembleCardinaux& numeros) {
  // The numbers are copied before the first deletion, so a change to the set during the work
  // cannot alter the loop.
  const std::vector<uint32_t> liste(numeros.Valeurs, numeros.Valeurs + numeros.Nombre);
  for (uint32_t numero : liste) SupprimerRelationCursusModuleNumero(numero);
}

bool SupprimerModulesDuCursus(uint32_t cursus) {
  if (!ExisteRelationsCursusModules() || !DroitModifierCursusAccorde()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATIONCURSUSMODULE_DE_CURSUS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[4];
    EncoderLE<int32_t>(IdentParNumero(kEmplacementCursus, cursus), payload);
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATIONCURSUSMODULE_DE_CURSUS, 0, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  }
  // Each link goes through the single deletion, so the periods of its module's contributions go
  // too. The answer is true even when the curriculum had no link.
  for (uint32_t lien : CollecterRelationsCursusModules(kIndexCursusModule, cursus)) SupprimerRelationCursusModuleNumero(lien);
  return true;
}

// Leaves the table on the link when found and back on the former record otherwise, so a caller
// that must not move has to save its position around a successful search.
bool ChercherRelationCursusModule(uint32_t cursus, uint32_t module) {
  if (!ExisteRelationsCursusModules()) return false;
  const uint32_t courant = CourantRelationsCursusModules();
  RRelationsCursusModules() = TypeRelationCursusModule{0, cursus, module};
  XiChercher(TableRelationsCursusModules, kIndexCursusModule);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsCursusModules, courant);
  return false;
}

// Takes the curriculum from the current record of its own table; without that table the answer is
// false.
bool ParcourirModulesDuCursus(const std::function<bool(void*)>& routine, void* donnees) {
  return TableCursus != nullptr && ParcourirLiensDuCursus(XiNumeroCourant(TableCursus), routine, donnees);
}

bool ParcourirLiensDuCursus(uint32_t cursus, const std::function<bool(void*)>& routine, void* donnees) {
  return ExisteRelationsCursusModules() && VisiterRelationsCursusModules(CollecterRelationsCursusModules(kIndexCursusModule, cursus), routine, donnees);
}

bool ParcourirCursusDuModule(const std::function<bool(void*)>& routine, void* donnees) {
  return ExisteRelationsCursusModules() && TableModules != nullptr &&
         VisiterRelationsCursusModules(CollecterRelationsCursusModules(kIndexModuleCursus, XiNumeroCourant(TableModules)), routine, donnees);
}

// Counts by collecting, so the position is kept and a curriculum without links, or a missing
// table, gives 0.
int32_t NombreModulesDuCursus(uint32_t cursus) {
  return static_cast<int32_t>(CollecterRelationsCursusModules(kIndexCursusModule, cursus).size());
}

// Lists module record numbers in the order of the index, thus ascending within the curriculum. The
// links are collected first, then each is loaded to read its other end.
std::vector<uint32_t> ModulesDuCursus(uint32_t cursus) {
  std::vector<uint32_t> modules;
  if (!ExisteRelationsCursusModules()) return modules;
  const uint32_t courant = CourantRelationsCursusModules();
  for (uint32_t lien : CollecterRelationsCursusModules(kIndexCursusModule, cursus))
    if (XiAllerA(TableRelationsCursusModules, lien)) modules.push_back(RRelationsCursusModules().Module);
  // The collection has already put the position back, but the loop above moved it again.
  XiAllerA(TableRelationsCursusModules, courant);
  return modules;
}

std::vector<uint32_t> CursusDuModule(uint32_t module) {
  std::vector<uint32_t> cursus;
  if (!ExisteRelationsCursusModules()) return cursus;
  const uint32_t courant = CourantRelationsCursusModules();
  for (uint32_t lien : CollecterRelationsCursusModules(kIndexModuleCursus, module))
    if (XiAllerA(TableRelationsCursusModules, lien)) cursus.push_back(RRelationsCursusModules().Cursus);
  XiAllerA(TableRelationsCursusModules, courant);
  return cursus;
}

// Bad links are only noted during the base class's check and deleted afterwards. No position is
// saved here because SupprimerRelationCursusModuleNumero does so for each link.
void TVerificateurRelationCursusModule::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  aSupprimer_.clear();
  TVerificateurNetXi::Verifier(options, erreur);
  // Moved to a local, then cleared, so the member is known to be empty whatever the move left in
  // it.
  const std::vector<uint32_t> liens = std::move(aSupprimer_);
  aSupprimer_.clear();
  for (uint32_t lien : liens) SupprimerRelationCursusModuleNumero(lien);
}

// A link is good when both its ends exist. For a bad one the answer is still true: the error
// object goes out through `erreur`, and the link is noted for deletion only if correction was
// asked for.
bool TVerificateurRelationCursusModule::VerifierArticle(TErreur*& erreur) {
  erreur = nullptr;
  if (!ExisteRelationsCursusModules()) return true;
  if (NumeroExiste(kEmplacementCursus, RRelationsCursusModules().Cursus) && NumeroExiste(kEmplacementModules, RRelationsCursusModules().Module)) return true;
  erreur = new TErreur("Erreur sur la RelationCursusModule numero = " + std::to_string(CourantRelationsCursusModules()));
  if (OptionsCourantes() & (1u << OV_AvecCorrection)) aSupprimer_.push_back(CourantRelationsCursusModules());
  return true;
}

TVerificateurRelationCursusModule* VerificateurRelationsCursusModules() { return verificateurRelationsCursusModules.get(); }

void InitialiserModuleRelationsCursusModules() { pileRelationsCursusModules = std::make_unique<TPile>(); }

void FinaliserModuleRelationsCursusModules() {
  // The verifier is released before the table it checks, and the stack of saved positions last.
  verificateurRelationsCursusModules.reset();
  LibererTableRelationsCursusModules();
  pileRelationsCursusModules.reset();
}
