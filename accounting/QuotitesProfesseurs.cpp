/*
 * Keeps the table of teachers' weekly contributions: its creation and registration, the conversion
 * between stored and memory rows, the lookups and the setters. Public setters check the user's
 * right and then call a "SansDroit" twin, which the resource cascades call directly. Outside
 * exclusive mode a setter sends its command to the server instead of changing the row; otherwise
 * it changes the row, notifies the table change and marks the base modified. The functions share
 * the cursor of TableQuotites, whose fields are those of the current row, so a lookup must come
 * before a row is read, written or deleted. Weekly arrays live outside the rows, in one map that
 * owns them.
 */
#include "accounting/QuotitesProfesseurs.h"

#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Statuts.h"
#include "foundation/Traceur.h"
#include "foundation/Xi.h"

TypeQuotitesProfesseur* TableQuotites = nullptr;

namespace {

// Large enough for every stored size a base has had (the older rows are longer).
uint8_t tamponQuotitesStockees[kTailleQuotitesStockeesMaximum] = {};
// Record numbers pushed by SauverPointeurQuotite and popped by RestaurerPointeurQuotite, so saves
// can nest. This stack is separate from the engine's own position saving used by
// SauverPositionQuotites.
std::vector<uint32_t> pileQuotites;
int32_t quotitesOrphelines = 0;

// Every weekly array of the rows, owned here: a row points to its own. An array whose insertion
// failed is freed at once or, for a refused received order, with the table.
std::unordered_map<TFixedArrayOfValeurHebdomadaire*, std::unique_ptr<TFixedArrayOfValeurHebdomadaire>> tableauxQuotites;

// The raw pointer is taken before the move empties the unique_ptr; it then serves both as the map
// key and as the value put in the row.
TFixedArrayOfValeurHebdomadaire* NouveauTableauQuotites() {
  auto tableau = std::make_unique<TFixedArrayOfValeurHebdomadaire>();
  TFixedArrayOfValeurHebdomadaire* p = tableau.get();
  tableauxQuotites.emplace(p, std::move(tableau));
  return p;
}

// Erasing the entry destroys the array, so any row still holding the pointer must drop it or be
// discarded by the caller. Null is accepted and does nothing.
void LibererTableauQuotites(TFixedArrayOfValeurHebdomadaire* tableau) {
  if (tableau != nullptr) tableauxQuotites.erase(tableau);
}

bool CourantQuotites() { return TableQuotites != nullptr && XiNumeroCourant(TableQuotites) != 0; }

bool EnseignantCourantQuotites() {
  return TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 &&
         TableRessources->Genre == kGenreEnseignant;
}

// The teacher's record number of a stored teacher id, the resource cursor kept; 0 when unknown.
uint32_t ProfesseurDeLIdent(int32_t ident) {
  if (TableRessources == nullptr || ident == 0) return 0;
  // The search moves the resource cursor, so the record number has to be read before the position
  // is restored.
  SauverPositionRessources();
  const uint32_t numero = PositionnerRessource(ident) ? XiNumeroCourant(TableRessources) : 0;
  RestaurerPositionRessources();
  return numero;
}

// Needs a current row with its fields already changed. The notification and the modified mark
// follow only a write that succeeded, so a refused write announces nothing.
bool EcrireQuotitesCourantes() {
  XiModifier(TableQuotites);
  if (StatutXi != XiAucun) return false;
  NotifierModificationTable(kOperationModification, NumeroTableQuotites(), TableQuotites->Ident);
  MarquerBaseModifiee();
  return true;
}

// Locally: inserts the default row of a teacher; false when the teacher has one already.
bool InsererQuotitesProfesseur(uint32_t professeur) {
  // The preparation zeroes the whole row buffer, so the teacher can only be set after it; set
  // before, the row would be inserted for teacher 0.
  PreparerQuotitesParDefaut(professeur);
  TableQuotites->Professeur = professeur;
  // Kept aside so that the failure path frees the right array without relying on the row buffer
  // after the insertion.
  TFixedArrayOfValeurHebdomadaire* tableau = TableQuotites->Quotites;
  XiInserer(TableQuotites);
  // XiTrouve is the success status here. The unique teacher index refuses a second row for the
  // same teacher, and the new array then has no row to belong to.
  if (StatutXi != XiTrouve) {
    LibererTableauQuotites(tableau);
    return false;
  }
  // The id is 0 because the new row has none yet; QuotitesMemoireVersStockees sets it when the row
  // is converted for storage.
  NotifierModificationTable(kOperationInsertion, NumeroTableQuotites(), 0);
  MarquerBaseModifiee();
  return true;
}

bool CreerQuotitesSansDroit(uint32_t professeur) {
  if (TableQuotites == nullptr || TableRessources == nullptr || professeur == 0) return false;
  // The caller gives a record number but the command carries the teacher's id, so the record is
  // visited for its id and the cursor put back before anything is sent.
  SauverPositionRessources();
  const bool existe = XiAllerA(TableRessources, professeur);
  const int32_t identProfesseur = existe ? TableRessources->Numero : 0;
  RestaurerPositionRessources();
  if (!existe) return false;
  CommandeEnCours enCours(CM_CREER_QUOTITES_PROFESSEUR);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_QUOTITES_PROFESSEUR, 0, 4, &identProfesseur, false, &ident, 4) == 0)
      return false;
    PositionnerQuotite(ident);
    return true;
  }
  return InsererQuotitesProfesseur(professeur);
}

// The row of the current teacher made current, created first when missing (locally).
bool QuotitesEnseignantCourantOuCreees() {
  if (AllerAuxQuotitesEnseignantCourant()) return true;
  // The record number is read first and used for both calls. The new row is then looked up through
  // the teacher index, so callers find it current exactly as if it had existed.
  const uint32_t professeur = XiNumeroCourant(TableRessources);
  return InsererQuotitesProfesseur(professeur) && AllerAuxQuotitesProfesseur(professeur);
}

bool ModifierQuotiteHebdomadaireSansDroit(int32_t valeur, const TypeDomaineHebdomadaire& semaines) {
  if (TableQuotites == nullptr || !EnseignantCourantQuotites()) return false;
  CommandeEnCours enCours(CM_MODIFIER_QUOTITE_HEBDOMADAIRE_PROFESSEUR);
  if (EstHorsModeExclusif() == 1) {
    // Twelve bytes: the value at 0, the seven bytes of the week set from 4, and a last byte left
    // at zero by the initialisation.
    uint8_t payload[kTailleModificationQuotiteHebdomadaire] = {};
    std::memcpy(payload, &valeur, 4);
    std::memcpy(payload + 4, semaines.Octets, kTailleDomaine);
    return EnvoyerCommandeServeur(CM_MODIFIER_QUOTITE_HEBDOMADAIRE_PROFESSEUR, TableRessources->Numero,
                                  sizeof payload, payload, false, nullptr, 0) != 0;
  }
  if (!QuotitesEnseignantCourantOuCreees()) return false;
  // Weeks outside the set keep their contribution, so successive calls can build up different
  // values over the year.
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s)
    if (semaines.Contient(s)) TableQuotites->Quotites->ModifierValeur(s, valeur);
  return EcrireQuotitesCourantes();
}

bool AffecterQuotitesSansDroit(int32_t service) {
  if (TableQuotites == nullptr || !EnseignantCourantQuotites()) return false;
  CommandeEnCours enCours(CM_AFFECTER_QUOTITES_DU_PROFESSEUR);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_AFFECTER_QUOTITES_DU_PROFESSEUR, TableRessources->Numero, 4, &service, false,
                                  nullptr, 0) != 0;
  // Locally the amount comes from the service held in the teacher's record; the parameter travels
  // only in the server command.
  const int32_t quotite = TableRessources->Enseignant.QuotiteService;
  if (!QuotitesEnseignantCourantOuCreees()) return false;
  TFixedArrayOfValeurHebdomadaire& q = *TableQuotites->Quotites;
  TypeDomaineHebdomadaire cibles;
  // Weeks that already have a positive contribution receive the new one, so weeks at zero are not
  // targeted. A row with no positive week would give no target at all, hence the fallback to the
  // whole year.
  q.DomaineValeursPositives(kDomaineComplet, cibles);
  if (cibles.EstVide()) cibles = kDomaineComplet;
  // With annual contributions a service of 81000 hundredths gives 81000 / 41 = 1975 for each
  // target week, the remainder of 25 being dropped. The divisor is fixed and does not follow the
  // number of target weeks. Otherwise the amount is used as it stands.
  const int32_t valeur = Reglages.ApportProfesseurAnnuel != 0
                             ? static_cast<int32_t>(static_cast<uint32_t>(quotite) / kSemainesRepartitionService)
                             : quotite;
  q.RemplirSurDomaine(valeur, cibles);
  EcrireQuotitesCourantes();
  return true;
}

int32_t DefautsQuotites() {
  EnvoyerQuotitesParDefaut();
  return 0;
}

}  // namespace

void CreerTableQuotites() {
  // Drops a former table first, so a repeated creation does not leave its rows and arrays behind.
  LibererTableQuotites();
  XiCreerTable(TableQuotites, 0, static_cast<int32_t>(sizeof(TypeQuotitesProfesseur)), 2);
  XiDefinirIndex(TableQuotites, kIndexQuotitesProfesseur, 1, true);
  // The index segment is bound to the field's address in the row buffer, which is why the lookups
  // write their key into the row before searching.
  XiDefinirSegment(TableQuotites, kIndexQuotitesProfesseur, 1, &TableQuotites->Professeur, 4, ComparerCardinal);
  // Not unique, because rows are inserted with id 0 and a unique index could refuse a second row
  // that has no id yet.
  XiDefinirIndex(TableQuotites, kIndexQuotitesIdent, 1, false);
  XiDefinirSegment(TableQuotites, kIndexQuotitesIdent, 1, &TableQuotites->Ident, 4, ComparerEntierLong);
}

void LibererTableQuotites() {
  // Saved record numbers mean nothing once the table is gone. The arrays are freed last, after the
  // rows that point to them.
  pileQuotites.clear();
  if (TableQuotites != nullptr) {
    XiDetruireTable(TableQuotites);
    TableQuotites = nullptr;
  }
  tableauxQuotites.clear();
}

void InscrireTableQuotites() {
  bool ancienne = false;
  // The stored size depends on the version of the base, while the static buffer is sized for the
  // longest row, so an older base fits as well.
  const int32_t taille = TailleStockeePourVersion(kEmplacementQuotites, VersionBase, ancienne);
  NumerosTables[kEmplacementQuotites] = EnregistrerTablePersistante(
      tamponQuotitesStockees, reinterpret_cast<void**>(&TableQuotites), taille, ".APP", QuotitesStockeesVersMemoire,
      QuotitesMemoireVersStockees, DefautsQuotites, 0, nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerQuotite,
      0);
}

int32_t NumeroTableQuotites() { return NumerosTables[kEmplacementQuotites]; }

void SauverPositionQuotites() {
  if (TableQuotites != nullptr) XiSauverPosition(TableQuotites);
}

bool RestaurerPositionQuotites() { return TableQuotites != nullptr && XiRestaurerPosition(TableQuotites); }

bool QuotitesStockeesVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  auto* r = static_cast<TypeQuotitesProfesseur*>(table);
  // A deletion has no stored content to convert: the array is freed and the pointer cleared, and
  // the stored bytes are not read.
  if (operation == kOperationSuppression) {
    LibererTableauQuotites(r->Quotites);
    r->Quotites = nullptr;
    return true;
  }
  const auto* o = static_cast<const uint8_t*>(stocke);
  int32_t identProfesseur = 0;
  std::memcpy(&identProfesseur, o, 4);
  // The stored id is turned into a record number before the row is touched, so a dropped row
  // leaves the buffer as it was and allocates no array.
  const uint32_t professeur = ProfesseurDeLIdent(identProfesseur);
  if (professeur == 0) {
    ++quotitesOrphelines;
    ObtenirTraceurParDefaut()->EcrireFormat("Quotit\xE9s ignor\xE9" "es : l'enseignant %d n'existe pas (enregistrement %d)",
                                            identProfesseur, ident);
    return false;
  }
  // A modification refills the array the row already has. A new one would leave the old array
  // unreachable in the map until the table is freed.
  TFixedArrayOfValeurHebdomadaire* tableau =
      operation == kOperationModification && r->Quotites != nullptr ? r->Quotites : NouveauTableauQuotites();
  r->Ident = ident;
  r->Professeur = professeur;
  r->Quotites = tableau;
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s) {
    int32_t v = 0;
    // Week 1 is at byte 4 and week 52 at byte 208, ending at 212. The copy goes through memcpy
    // because a byte buffer promises no int32 alignment.
    std::memcpy(&v, o + 4 * s, 4);
    tableau->ModifierValeur(s, v);
  }
  return true;
}

bool QuotitesMemoireVersStockees(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeQuotitesProfesseur*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Zeroing first means a row without an array is stored as 52 contributions of 0.
  std::memset(o, 0, kTailleQuotitesStockees);
  const int32_t identProfesseur = NumeroRessource(r->Professeur);
  std::memcpy(o, &identProfesseur, 4);
  if (r->Quotites != nullptr)
    for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s) {
      const int32_t v = r->Quotites->Valeur(s);
      std::memcpy(o + 4 * s, &v, 4);
    }
  // The row learns its id here, which makes it reachable through the id index.
  r->Ident = ident;
  return true;
}

int32_t NombreQuotitesOrphelinesIgnorees() { return quotitesOrphelines; }

void SauverPointeurQuotite() {
  if (TableQuotites != nullptr) pileQuotites.push_back(XiNumeroCourant(TableQuotites));
}

void RestaurerPointeurQuotite() {
  if (pileQuotites.empty()) return;
  const uint32_t numero = pileQuotites.back();
  // Popped even when the table is absent, so that saves and restores stay paired.
  pileQuotites.pop_back();
  if (TableQuotites != nullptr) XiAllerA(TableQuotites, numero);
}

// The key is written into the row buffer and searched. On a miss the former record is made current
// again, since the buffer's Ident was overwritten by the key; callers can therefore test an id
// without losing their place.
bool PositionnerQuotite(int32_t ident) {
  if (TableQuotites == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TableQuotites);
  TableQuotites->Ident = ident;
  XiChercher(TableQuotites, kIndexQuotitesIdent);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableQuotites, courant);
  return false;
}

// Same search as PositionnerQuotite, on the teacher index. Record number 0 means no teacher and is
// refused before the buffer is touched.
bool AllerAuxQuotitesProfesseur(uint32_t professeur) {
  if (TableQuotites == nullptr || professeur == 0) return false;
  const uint32_t courant = XiNumeroCourant(TableQuotites);
  TableQuotites->Professeur = professeur;
  XiChercher(TableQuotites, kIndexQuotitesProfesseur);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableQuotites, courant);
  return false;
}

bool AllerAuxQuotitesEnseignantCourant() {
  return TableRessources != nullptr && AllerAuxQuotitesProfesseur(XiNumeroCourant(TableRessources));
}

int32_t QuotiteSemaineCourante(int32_t semaine) {
  return CourantQuotites() && TableQuotites->Quotites != nullptr ? TableQuotites->Quotites->Valeur(semaine) : 0;
}

// Overwrites the row buffer without inserting it. The array it allocates belongs to the coming
// row, so the caller must insert the row or free the array, as InsererQuotitesProfesseur does.
void PreparerQuotitesParDefaut(uint32_t professeur) {
  if (TableQuotites == nullptr) return;
  std::memset(TableQuotites, 0, sizeof *TableQuotites);
  TableQuotites->Quotites = NouveauTableauQuotites();
  // Contributions per teacher are counted over the year from the first row on.
  ModifierApportProfesseurAnnuel(1, false);
  int32_t montant = 0;
  TypeDomaineHebdomadaire semaines;
  // Both lookups below move the status cursor, so it is saved around them.
  SauverPointeurStatut();
  // The default status supplies the amount and the weeks first. They are replaced together when
  // the teacher and its status are both found, and stand otherwise.
  if (AllerAuStatutParDefaut()) {
    montant = TableStatuts->Apport;
    semaines = TableStatuts->DomaineApplication;
  }
  if (professeur != 0 && TableRessources != nullptr) {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, professeur) && TableStatuts != nullptr &&
        XiAllerA(TableStatuts, TableRessources->Enseignant.Statut)) {
      semaines = TableStatuts->DomaineApplication;
      montant = TableRessources->Enseignant.QuotiteService;
    }
    RestaurerPositionRessources();
  }
  RestaurerPointeurStatut();
  if (Reglages.ApportProfesseurAnnuel != 0) {
    // A service of 81000 over a status of 36 weeks gives 2250 a week; integer division drops any
    // remainder. An empty week set gives 0 instead of a division by zero.
    const int32_t nombre = TMethodesDomaine::NombreSemaines(semaines);
    montant = nombre > 0 ? montant / nombre : 0;
  }
  TableQuotites->Quotites->RemplirSurDomaine(montant, semaines);
}

// The right is checked in this wrapper and its two neighbours alone; what they call does not check
// it again, so new user-facing entries should come through here.
bool CreerQuotitesProfesseur(uint32_t professeur) {
  if (!DroitUtilisateur(DroitRessource::ModifierEnseignants)) return false;
  return CreerQuotitesSansDroit(professeur);
}

bool ModifierQuotiteHebdomadaireProfesseur(int32_t valeur, const TypeDomaineHebdomadaire& semaines) {
  if (!DroitUtilisateur(DroitRessource::ModifierEnseignants)) return false;
  return ModifierQuotiteHebdomadaireSansDroit(valeur, semaines);
}

bool AffecterQuotitesDuProfesseur(int32_t service) {
  if (!DroitUtilisateur(DroitRessource::ModifierEnseignants)) return false;
  return AffecterQuotitesSansDroit(service);
}

bool SupprimerQuotitesCourantes() {
  if (!CourantQuotites()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_QUOTITES_PROFESSEUR);
  if (EstHorsModeExclusif() == 1) {
    // The server is only told the row's id; the local row and its array stay untouched by this
    // call.
    EnvoyerCommandeServeur(CM_SUPPRIMER_QUOTITES_PROFESSEUR, TableQuotites->Ident, 0, nullptr, false, nullptr, 0);
    return false;
  }
  // Notified while the row is still current, since its id is read from it. The array is then freed
  // and its pointer cleared before the record goes, so the row does not keep a dangling pointer.
  NotifierModificationTable(kOperationSuppression, NumeroTableQuotites(), TableQuotites->Ident);
  LibererTableauQuotites(TableQuotites->Quotites);
  TableQuotites->Quotites = nullptr;
  XiSupprimer(TableQuotites);
  MarquerBaseModifiee();
  return false;
}

void SupprimerQuotitesProfesseur(uint32_t professeur) {
  if (AllerAuxQuotitesProfesseur(professeur)) SupprimerQuotitesCourantes();
}

bool EnvoyerQuotitesParDefaut() {
  CommandeEnCours enCours(CM_CREER_QUOTITES_PROFESSEURS_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_QUOTITES_PROFESSEURS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return true;
}

void InitialiserModuleQuotitesProfesseurs() {
  // The orphan count restarts with the unit, ahead of the table installation, so it covers one
  // run.
  quotitesOrphelines = 0;
  InstallerUniteTable(kEmplacementQuotites, {CreerTableQuotites, LibererTableQuotites, InscrireTableQuotites,
                                             SauverPositionQuotites, RestaurerPositionQuotites});
  // The resource setters have checked their own right (creation, deletion or modification of the
  // teacher) before they cascade here.
  CascadesRessources.CreerQuotitesProfesseur = [] {
    if (EnseignantCourantQuotites()) CreerQuotitesSansDroit(XiNumeroCourant(TableRessources));
  };
  // Deletion goes through the lookup by teacher, so a teacher without a row is simply passed over.
  CascadesRessources.SupprimerQuotitesProfesseur = [] {
    if (TableRessources != nullptr) SupprimerQuotitesProfesseur(XiNumeroCourant(TableRessources));
  };
  CascadesRessources.AffecterQuotitesProfesseur = [](int32_t quotite) { AffecterQuotitesSansDroit(quotite); };
  CascadesRessources.DefinirQuotitesSemaines = [](int32_t valeur, const TypeDomaineHebdomadaire& semaines) {
    ModifierQuotiteHebdomadaireSansDroit(valeur, semaines);
  };
}

void FinaliserModuleQuotitesProfesseurs() {
  // The cascades are cut before the table is freed, so a resource setter cannot enter this unit
  // during or after the release.
  CascadesRessources.CreerQuotitesProfesseur = nullptr;
  CascadesRessources.SupprimerQuotitesProfesseur = nullptr;
  CascadesRessources.AffecterQuotitesProfesseur = nullptr;
  CascadesRessources.DefinirQuotitesSemaines = nullptr;
  LibererTableQuotites();
  RetirerUniteTable(kEmplacementQuotites);
}
