/*
 * Keeps the teacher statuses in an indexed table with one current record, converts records to and
 * from their stored bytes, and changes them. A change either goes to the server as a command or is
 * made here on the record, then notified and marked in the base. The modifying functions without a
 * record number act on the current record, so the caller positions the table first; the lookups by
 * number save the position, move, read and restore it. Commands on one status carry its Ident,
 * whereas teachers and selections refer to a status by record number. The hooks set at the end
 * open the table to the resources code.
 */
#include "data/tables/Statuts.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/TextesCourts.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"

// Also the record buffer: the fields of the current record are read and changed through it, and a
// search key is written into it before XiChercher. Null until the table is created and again after
// it is released.
TypeStatutProfesseur* TableStatuts = nullptr;

namespace {

uint8_t tamponStatutStocke[kTailleStatutStocke] = {};
// Record numbers saved by SauverPointeurStatut, last in first out, so nested saves work as long as
// each has its restore. Separate from the position that SauverPositionStatuts leaves to the Xi
// table.
std::vector<uint32_t> pileStatuts;
// The predefined statuses are made by the base itself, not by a user: no right is asked.
bool creationStatutsParDefaut = false;

// T2Forfait is not given here and stays 0 at creation. For "PEG" the remainder is therefore 143500
// - 84000 - 18450 = 41050.
struct StatutPredefiniDescription {
  const char* Nom;
  int32_t Apport, T1, T3;
};
// StatutCourantPredefini compares names with these byte for byte, the accented letters being
// single bytes. Changing a name here removes the protection from statuses already stored under the
// old one.
constexpr StatutPredefiniDescription kStatutsPredefinis[] = {
    {"PEG", 143500, 84000, 18450},
    {"PETT", 143500, 84000, 18450},
    {"PEPTP \xE9lectricit\xE9", 143500, 88200, 18450},
    {"PEPTP autre", 143500, 92400, 18450},
    {"Formateur EPS", 143500, 92400, 18450},
    {"Educateur sportif", 143500, 92400, 18450},
};

// Record number 0 means that the table has no current record.
bool CourantStatuts() { return TableStatuts != nullptr && XiNumeroCourant(TableStatuts) != 0; }

// Copying the bytes avoids any alignment demand on the offset; the byte order is that of the
// machine.
int32_t EntierStatut(const uint8_t* o) {
  int32_t v = 0;
  std::memcpy(&v, o, 4);
  return v;
}

void EcrireEntierStatut(uint8_t* o, int32_t v) { std::memcpy(o, &v, 4); }

bool DroitOuDefautsStatuts() { return creationStatutsParDefaut || DroitModifierStatuts(); }

// What remains of Apport after T1, T3 and the flat T2, per unit of T1: for "PEG" 41050 / 84000,
// about 0.4887. A T1 of zero or less gives 0 instead of a division, and the result is negative
// when the parts exceed Apport.
double CoefficientT2De(const TypeStatutProfesseur& s) {
  if (s.T1 <= 0) return 0.0;
  return static_cast<double>(s.Apport - s.T1 - s.T3 - s.T2Forfait) / s.T1;
}

// The setter road on the current status: the command sent with the status's id while no client
// holds the exclusive use, else the record changed, rewritten, notified and the base marked.
template <class F>
bool ChangerStatutCourant(uint32_t commande, const void* payload, int32_t taille, F&& changer) {
  if (!CourantStatuts() || !DroitOuDefautsStatuts()) return false;
  CommandeEnCours enCours(commande);
  // On the server road the local record is left untouched here; true means that the command was
  // accepted by EnvoyerCommandeServeur, not that the table already shows the new value.
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(commande, TableStatuts->Ident, taille, payload, false, nullptr, 0) != 0;
  const uint32_t courant = XiNumeroCourant(TableStatuts);
  changer(*TableStatuts);
  XiModifier(TableStatuts);
  // Anything but XiAucun counts as a refused rewrite: the table goes back to the record noted
  // before the change, and nothing is notified or marked.
  if (StatutXi != XiAucun) {
    XiAllerA(TableStatuts, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableStatuts(), TableStatuts->Ident);
  MarquerBaseModifiee();
  return true;
}

// The pointer to member lets one routine serve all the int32 fields; the same value is the
// four-byte payload and the new field content. No range is checked, so a T1 of 0 is accepted and
// makes the coefficient 0.
bool ChangerEntierStatut(uint32_t commande, int32_t valeur, int32_t TypeStatutProfesseur::*champ) {
  return ChangerStatutCourant(commande, &valeur, 4, [&](TypeStatutProfesseur& s) { s.*champ = valeur; });
}

// The creation payload has its own layout: T3 sits at 40, where a stored status has T2Forfait. The
// two must not be exchanged.
bool CreerStatutInterne(const std::string& nom, int32_t apport, int32_t t1, int32_t t3) {
  if (TableStatuts == nullptr || !DroitOuDefautsStatuts()) return false;
  uint8_t payload[kTailleCreationStatut] = {};
  EcrireChampCourt(payload, kLongueurNomStatut, nom);
  EcrireEntierStatut(payload + 32, apport);
  EcrireEntierStatut(payload + 36, t1);
  EcrireEntierStatut(payload + 40, t3);
  CommandeEnCours enCours(CM_CREER_STATUT_PROFESSEUR);
  // The server answers with the Ident of the new status, which is then used to make it the current
  // record.
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_STATUT_PROFESSEUR, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    PositionnerStatut(ident);
    return true;
  }
  // Must come before the fields are filled: it removes what the previous record left in the buffer
  // and sets the defaults of the fields the caller does not give.
  ViderBufferStatut();
  // Taken from the payload rather than from the string, so that both roads use the same prepared
  // name field.
  std::memcpy(TableStatuts->Nom, payload, kLongueurNomStatut + 1);
  TableStatuts->Apport = apport;
  TableStatuts->T1 = t1;
  TableStatuts->T3 = t3;
  XiInserer(TableStatuts);
  // A successful insertion is recognised by XiTrouve, unlike the rewrite in ChangerStatutCourant,
  // which expects XiAucun.
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableStatuts(), 0);
  MarquerBaseModifiee();
  return true;
}

// The teachers of a status, in record-number order.
std::vector<uint32_t> EnseignantsDuStatut(uint32_t statut) {
  std::vector<uint32_t> enseignants;
  // Status 0 answers an empty list, not the teachers whose Statut is 0.
  if (TableRessources == nullptr || statut == 0) return enseignants;
  // The scan moves the resources table, hence the save and restore. Numbers are collected first so
  // that the caller can change the teachers afterwards without disturbing a scan in progress.
  SauverPositionRessources();
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
    if (TableRessources->Genre == kGenreEnseignant && TableRessources->Enseignant.Statut == statut)
      enseignants.push_back(XiNumeroCourant(TableRessources));
  RestaurerPositionRessources();
  return enseignants;
}

// Gives the default creation the int32_t result of the routine passed at registration; it is 0
// whatever was created.
int32_t DefautsStatuts() {
  CreerStatutsParDefaut();
  return 0;
}

}  // namespace

// Stands in wherever a status has no weeks of its own: an emptied buffer, a record of the older
// layout, or a stored record whose domain is empty.
TypeDomaineHebdomadaire DomaineApplicationStatutParDefaut() {
  TypeDomaineHebdomadaire d;
  d.Inclure(1, 41);
  return d;
}

void CreerTableStatuts() {
  LibererTableStatuts();
  // The table must be created before the indexes, because the segments take the addresses of
  // fields inside its buffer. This is also why a search starts by writing the key into the record.
  XiCreerTable(TableStatuts, 0, static_cast<int32_t>(sizeof(TypeStatutProfesseur)), 3);
  XiDefinirIndex(TableStatuts, kIndexStatutIdent, 1, false);
  XiDefinirSegment(TableStatuts, kIndexStatutIdent, 1, &TableStatuts->Ident, 4, ComparerEntierLong);
  XiDefinirIndex(TableStatuts, kIndexStatutNom, 1, true);
  XiDefinirSegment(TableStatuts, kIndexStatutNom, 1, TableStatuts->Nom, kLongueurNomStatut + 1, ComparerChaineCourte);
  XiDefinirIndex(TableStatuts, kIndexStatutDefaut, 1, false);
  XiDefinirSegment(TableStatuts, kIndexStatutDefaut, 1, &TableStatuts->Defaut, 1, ComparerOctet);
  pileStatuts.clear();
}

// Can be called repeatedly, and CreerTableStatuts calls it first. The saved numbers are dropped
// because they refer to records of the table being destroyed.
void LibererTableStatuts() {
  pileStatuts.clear();
  if (TableStatuts == nullptr) return;
  XiDetruireTable(TableStatuts);
  TableStatuts = nullptr;
}

void InscrireTableStatuts() {
  bool ancienne = false;
  // The base version decides both the stored size and, through ancienne, the reading routine; the
  // two have to agree or fields would be read at the wrong offsets. The writing routine is the
  // same in both cases.
  const int32_t taille = TailleStockeePourVersion(kEmplacementStatuts, VersionBase, ancienne);
  NumerosTables[kEmplacementStatuts] = EnregistrerTablePersistante(
      tamponStatutStocke, reinterpret_cast<void**>(&TableStatuts), taille, ".STP",
      ancienne ? StatutAncienVersMemoire : StatutStockeVersMemoire, StatutMemoireVersStocke, DefautsStatuts, 0,
      nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerStatut, 0);
}

int32_t NumeroTableStatuts() { return NumerosTables[kEmplacementStatuts]; }

void SauverPositionStatuts() {
  if (TableStatuts != nullptr) XiSauverPosition(TableStatuts);
}

bool RestaurerPositionStatuts() { return TableStatuts != nullptr && XiRestaurerPosition(TableStatuts); }

// Reads the current layout: name at 0, Apport at 32, T1 at 36, T2Forfait at 40, T3 at 44, Defaut
// at 48, the weekly and limit values from 52, the weeks at 64. A deletion has nothing to convert
// and returns before the stored bytes are looked at.
bool StatutStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // A length byte beyond the field marks an unusable record; it is rejected before the memory
  // record is touched.
  if (o[0] > kLongueurNomStatut) return false;
  auto* s = static_cast<TypeStatutProfesseur*>(table);
  std::memset(s, 0, sizeof *s);
  // The id is not among the stored bytes; it comes from the caller.
  s->Ident = ident;
  std::memcpy(s->Nom, o, kLongueurNomStatut + 1);
  s->Apport = EntierStatut(o + 32);
  s->T1 = EntierStatut(o + 36);
  s->T2Forfait = EntierStatut(o + 40);
  s->T3 = EntierStatut(o + 44);
  s->Defaut = o[48];
  s->ApportHebdomadaire = EntierStatut(o + 52);
  s->MaxT1Semaine = EntierStatut(o + 56);
  s->MaxT1Cycle = EntierStatut(o + 60);
  std::memcpy(s->DomaineApplication.Octets, o + 64, kTailleDomaine);
  if (s->DomaineApplication.EstVide()) s->DomaineApplication = DomaineApplicationStatutParDefaut();
  return true;
}

// The older layout has no T2Forfait, so T3 is at 40 and Defaut at 44. Read with the current
// routine, a T3 of 18450 would become a flat T2 of 18450. The fields it lacks are given defaults,
// T2Forfait staying 0 from the memset.
bool StatutAncienVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  if (o[0] > kLongueurNomStatut) return false;
  auto* s = static_cast<TypeStatutProfesseur*>(table);
  std::memset(s, 0, sizeof *s);
  s->Ident = ident;
  std::memcpy(s->Nom, o, kLongueurNomStatut + 1);
  s->Apport = EntierStatut(o + 32);
  s->T1 = EntierStatut(o + 36);
  s->T3 = EntierStatut(o + 40);
  s->Defaut = o[44];
  s->ApportHebdomadaire = kApportHebdomadaireStatutParDefaut;
  // The two limits are copied from the base-wide values at conversion, so those must be in
  // Globales before the older statuses are read.
  s->MaxT1Semaine = Globales.AnciensDefautsStatuts[0];
  s->MaxT1Cycle = Globales.AnciensDefautsStatuts[1];
  s->DomaineApplication = DomaineApplicationStatutParDefaut();
  return true;
}

// Mirror of StatutStockeVersMemoire: an offset changed in one must change in the other. Clearing
// first leaves zeros in the bytes no field covers, such as 49 to 51.
bool StatutMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* s = static_cast<TypeStatutProfesseur*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::memset(o, 0, kTailleStatutStocke);
  std::memcpy(o, s->Nom, kLongueurNomStatut + 1);
  EcrireEntierStatut(o + 32, s->Apport);
  EcrireEntierStatut(o + 36, s->T1);
  EcrireEntierStatut(o + 40, s->T2Forfait);
  EcrireEntierStatut(o + 44, s->T3);
  o[48] = s->Defaut;
  EcrireEntierStatut(o + 52, s->ApportHebdomadaire);
  EcrireEntierStatut(o + 56, s->MaxT1Semaine);
  EcrireEntierStatut(o + 60, s->MaxT1Cycle);
  std::memcpy(o + 64, s->DomaineApplication.Octets, kTailleDomaine);
  // The id is written back to the memory record, since the stored form does not hold it.
  s->Ident = ident;
  return true;
}

void SauverPointeurStatut() {
  if (TableStatuts != nullptr) pileStatuts.push_back(XiNumeroCourant(TableStatuts));
}

// The number is taken off the stack even when the table is gone, which keeps saves and restores
// paired.
void RestaurerPointeurStatut() {
  if (pileStatuts.empty()) return;
  const uint32_t numero = pileStatuts.back();
  pileStatuts.pop_back();
  if (TableStatuts != nullptr) XiAllerA(TableStatuts, numero);
}

// Works on the buffer alone; no record is written until an insertion or a rewrite.
void ViderBufferStatut() {
  if (TableStatuts == nullptr) return;
  std::memset(TableStatuts, 0, sizeof *TableStatuts);
  TableStatuts->ApportHebdomadaire = kApportHebdomadaireStatutParDefaut;
  TableStatuts->DomaineApplication = DomaineApplicationStatutParDefaut();
}

// The key overwrites the Ident in the buffer, so a failed search must go back to the record noted
// before; otherwise the buffer would keep an id that is not its own. On success the found status
// becomes current.
bool PositionnerStatut(int32_t ident) {
  if (TableStatuts == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TableStatuts);
  TableStatuts->Ident = ident;
  XiChercher(TableStatuts, kIndexStatutIdent);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableStatuts, courant);
  return false;
}

// Same method as PositionnerStatut, with the value 1 as key in the index on Defaut. The caller's
// position is lost on success, so callers that need it save it first.
bool AllerAuStatutParDefaut() {
  if (TableStatuts == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TableStatuts);
  TableStatuts->Defaut = 1;
  XiChercher(TableStatuts, kIndexStatutDefaut);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableStatuts, courant);
  return false;
}

// Numbers are collected before the first call, so the routine may move the table or delete
// statuses; those gone in the meantime are skipped. The first true from the routine stops the walk
// and is the answer.
bool ParcourirStatuts(const std::function<bool()>& routine) {
  if (TableStatuts == nullptr) return false;
  std::vector<uint32_t> statuts;
  SauverPointeurStatut();
  for (bool b = XiPremier(TableStatuts, 0); b; b = XiSuivant(TableStatuts, 0))
    statuts.push_back(XiNumeroCourant(TableStatuts));
  bool resultat = false;
  for (uint32_t s : statuts) {
    if (!XiAllerA(TableStatuts, s)) continue;
    resultat = routine();
    if (resultat) break;
  }
  RestaurerPointeurStatut();
  return resultat;
}

// The target is a coefficient times 10000. With 4900, "PEG" at about 4886.9 is 13.1 away and beats
// the 4178.0 of 88200 in T1; "PETT" ties, and the first met is kept. Answers 0 if none qualifies.
uint32_t StatutLePlusProcheSauf(double cible, uint32_t exclu) {
  if (TableStatuts == nullptr) return 0;
  // Starting from the target itself, a status qualifies only if its scaled coefficient lies
  // strictly between 0 and twice the target. One with a coefficient of 0 is thus never chosen, nor
  // is any when the target is zero or negative.
  double meilleur = cible;
  uint32_t resultat = 0;
  SauverPointeurStatut();
  for (bool b = XiPremier(TableStatuts, 0); b; b = XiSuivant(TableStatuts, 0)) {
    const uint32_t numero = XiNumeroCourant(TableStatuts);
    if (numero == exclu) continue;
    const double d = std::fabs(CoefficientT2De(*TableStatuts) * 10000.0 - cible);
    if (d < meilleur) {
      meilleur = d;
      resultat = numero;
      if (d == 0) break;
    }
  }
  RestaurerPointeurStatut();
  return resultat;
}

// No record has number 0, so nothing is excluded.
uint32_t StatutLePlusProche(double cible) { return StatutLePlusProcheSauf(cible, 0); }

// Recognised by name alone: a predefined status that is renamed loses its protection, and another
// status given one of these names gains it.
bool StatutCourantPredefini() {
  if (!CourantStatuts()) return false;
  const std::string nom = NomStatutCourant();
  for (const StatutPredefiniDescription& p : kStatutsPredefinis)
    if (nom == p.Nom) return true;
  return false;
}

bool StatutPredefini(uint32_t numero) {
  if (TableStatuts == nullptr) return false;
  SauverPointeurStatut();
  const bool predefini = XiAllerA(TableStatuts, numero) && StatutCourantPredefini();
  RestaurerPointeurStatut();
  return predefini;
}

bool StatutUtilise(uint32_t numero) { return !EnseignantsDuStatut(numero).empty(); }

// Wider than the refusal in SupprimerStatut, which turns down predefined statuses but deletes a
// used one after moving its teachers to another.
bool StatutNonSupprimable(uint32_t numero) { return StatutPredefini(numero) || StatutUtilise(numero); }

bool StatutCourantNonSupprimable() { return CourantStatuts() && StatutNonSupprimable(XiNumeroCourant(TableStatuts)); }

// The numerator of the T2 coefficient, negative when the parts exceed Apport. With "PEG" and a
// flat T2 of 1050 it is 41050 - 1050 = 40000.
int32_t ResteStatut() {
  if (!CourantStatuts()) return 0;
  const TypeStatutProfesseur& s = *TableStatuts;
  return s.Apport - s.T1 - s.T3 - s.T2Forfait;
}

double CoefficientT2Statut() { return CourantStatuts() ? CoefficientT2De(*TableStatuts) : 0.0; }

// A missing status and a status whose coefficient is zero both give 0.0.
double CoefficientT2StatutNumero(uint32_t numero) {
  if (TableStatuts == nullptr) return 0.0;
  SauverPointeurStatut();
  const double c = XiAllerA(TableStatuts, numero) ? CoefficientT2De(*TableStatuts) : 0.0;
  RestaurerPointeurStatut();
  return c;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t ArrondiT2Conventionnel(double valeur) {
  // The default rounding mode rounds halves to the even integer.
  const double r = std::nearbyint(valeur);
  // The bounds are tested before the cast, which is undefined for a double outside the int32_t
  // range. The negated comparison also catches a NaN, which gives the minimum.
  if (!(r > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (!(r < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

// For "PEG" and n = 1800: 0.48869 * 1800 = 879.64, so 880.
int32_t T2ConventionnelStatut(int32_t n) { return ArrondiT2Conventionnel(CoefficientT2Statut() * n); }

std::string NomStatutCourant() {
  return CourantStatuts() ? LireChampCourt(TableStatuts->Nom, kLongueurNomStatut) : std::string();
}

std::string NomStatut(uint32_t numero) {
  if (TableStatuts == nullptr || numero == 0) return std::string();
  SauverPointeurStatut();
  const std::string nom = XiAllerA(TableStatuts, numero) ? NomStatutCourant() : std::string();
  RestaurerPointeurStatut();
  return nom;
}

// Both services must be connected; if either is unset the right is refused.
bool DroitModifierStatuts() {
  if (!ServicesAccesLimites.UtilisateurCourantEstAdministrateur || !ServicesRessources.CodeUtilisateurConnecte)
    return false;
  // Nobody signed in: a base opened without a server, whose user holds every right.
  return ServicesRessources.CodeUtilisateurConnecte().empty() ||
         ServicesAccesLimites.UtilisateurCourantEstAdministrateur();
}

bool CreerStatut(const std::string& nom, int32_t apport, int32_t t1, int32_t t3) {
  return CreerStatutInterne(nom, apport, t1, t3);
}

bool ModifierNomStatut(const std::string& nom) {
  uint8_t payload[kLongueurNomStatut + 1];
  EcrireChampCourt(payload, kLongueurNomStatut, nom);
  return ChangerStatutCourant(CM_MODIFIER_NOM_STATUT_PROFESSEUR, payload, sizeof payload,
                              [&](TypeStatutProfesseur& s) { std::memcpy(s.Nom, payload, sizeof payload); });
}

bool ModifierApportStatut(int32_t valeur) {
  return ChangerEntierStatut(CM_MODIFIER_QUOTITE_STATUT_PROFESSEUR, valeur, &TypeStatutProfesseur::Apport);
}

bool ModifierT1Statut(int32_t valeur) {
  return ChangerEntierStatut(CM_MODIFIER_T1_STATUT_PROFESSEUR, valeur, &TypeStatutProfesseur::T1);
}

bool ModifierT3Statut(int32_t valeur) {
  return ChangerEntierStatut(CM_MODIFIER_T3_STATUT_PROFESSEUR, valeur, &TypeStatutProfesseur::T3);
}

// Changes the flag of the current status and no other. To move the default from one status to
// another, DefinirStatutParDefaut also clears the old holder.
bool ModifierDefautStatut(bool defaut) {
  const uint8_t octet = defaut ? 1 : 0;
  return ChangerStatutCourant(CM_MODIFIER_DEFAUT_STATUT_PROFESSEUR, &octet, 1,
                              [&](TypeStatutProfesseur& s) { s.Defaut = octet; });
}

bool ModifierMaxT1SemaineStatut(int32_t valeur) {
  return ChangerEntierStatut(CM_MODIFIER_MAXT1_SEMAINE_STATUT_PROFESSEUR, valeur, &TypeStatutProfesseur::MaxT1Semaine);
}

bool ModifierMaxT1CycleStatut(int32_t valeur) {
  return ChangerEntierStatut(CM_MODIFIER_MAXT1_CYCLE_STATUT_PROFESSEUR, valeur, &TypeStatutProfesseur::MaxT1Cycle);
}

bool ModifierDomaineApplicationStatut(const TypeDomaineHebdomadaire& semaines) {
  // On the local road an empty domain is refused before anything changes: once stored, it would be
  // read back as the default weeks.
  if (CourantStatuts() && EstHorsModeExclusif() != 1 && semaines.EstVide()) return false;
  return ChangerStatutCourant(CM_MODIFIER_DOM_APPLI_STATUT_PROFESSEUR, semaines.Octets, kTailleDomaine,
                              [&](TypeStatutProfesseur& s) { s.DomaineApplication = semaines; });
}

bool ModifierDomainesApplicationStatuts(const TypeDomaineHebdomadaire& ajoutees,
                                        const TypeDomaineHebdomadaire& retirees, const EnsembleCardinaux& selection) {
  if (TableStatuts == nullptr || !DroitOuDefautsStatuts()) return false;
  CommandeEnCours enCours(CM_MODIFIER_DOM_APPLI_TABLEAU_STATUT_PROF);
  if (EstHorsModeExclusif() == 1) {
    // The added weeks come first and the removed weeks second, followed by the selection.
    uint8_t arguments[2 * kTailleDomaine];
    std::memcpy(arguments, ajoutees.Octets, kTailleDomaine);
    std::memcpy(arguments + kTailleDomaine, retirees.Octets, kTailleDomaine);
    std::vector<uint8_t> payload;
    TKvStream::EmpaqueterArgumentsEtSelection(TableStatuts, arguments, sizeof arguments, payload, selection);
    return EnvoyerCommandeServeur(CM_MODIFIER_DOM_APPLI_TABLEAU_STATUT_PROF, 0, static_cast<int32_t>(payload.size()),
                                  payload.data(), true, nullptr, 0) != 0;
  }
  SauverPointeurStatut();
  for (int32_t i = 0; i < selection.Nombre; ++i) {
    if (!XiAllerA(TableStatuts, selection.Valeurs[i])) continue;
    TypeDomaineHebdomadaire semaines = TableStatuts->DomaineApplication;
    // Adding comes before removing, so a week present in both sets ends up removed.
    semaines |= ajoutees;
    semaines -= retirees;
    // A status that would be left without weeks is refused by this call and keeps its domain; the
    // loop goes on with the next.
    ModifierDomaineApplicationStatut(semaines);
  }
  RestaurerPointeurStatut();
  return true;
}

bool ModifierApportHebdomadaireStatut(int32_t valeur) {
  return ChangerEntierStatut(CM_MODIFIER_QUOTITE_HEBDO_STATUT_PROFESSEUR, valeur,
                             &TypeStatutProfesseur::ApportHebdomadaire);
}

bool ModifierT2ForfaitStatut(int32_t valeur) {
  return ChangerEntierStatut(CM_MODIFIER_T2FORFAIT_STATUT_PROFESSEUR, valeur, &TypeStatutProfesseur::T2Forfait);
}

// Deletes the current status. On the local road its teachers are first moved to the status nearest
// the reference coefficient, so that none keeps the number of a deleted record.
bool SupprimerStatut() {
  if (!CourantStatuts() || StatutCourantPredefini() || !DroitModifierStatuts()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_STATUT_PROFESSEUR);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_STATUT_PROFESSEUR, TableStatuts->Ident, 0, nullptr, false, nullptr, 0) !=
           0;
  // Number, default flag and replacement are noted now, because the steps below move the table.
  // The status itself is excluded from the search, which would otherwise be able to choose it; the
  // replacement is 0 when no other qualifies.
  const uint32_t statut = XiNumeroCourant(TableStatuts);
  const bool defaut = TableStatuts->Defaut != 0;
  const uint32_t remplacant = StatutLePlusProcheSauf(kCoefficientT2Reference, statut);
  const std::vector<uint32_t> enseignants = EnseignantsDuStatut(statut);
  if (!enseignants.empty()) {
    SauverPositionRessources();
    for (uint32_t e : enseignants)
      if (XiAllerA(TableRessources, e)) ModifierStatutRessource(remplacant, true);
    RestaurerPositionRessources();
  }
  // Changing the teachers may have moved the statuses table, so the status to delete is made
  // current again.
  if (!XiAllerA(TableStatuts, statut)) return false;
  // Notified before the deletion, while the buffer still holds the Ident.
  NotifierModificationTable(kOperationSuppression, NumeroTableStatuts(), TableStatuts->Ident);
  XiSupprimer(TableStatuts);
  // Done after the deletion, so the search for a new default cannot find the deleted status.
  if (defaut) DefinirStatutParDefautLePlusProche(kCoefficientT2Reference);
  MarquerBaseModifiee();
  return true;
}

bool ModifierDefautStatutNumero(uint32_t numero, bool defaut) {
  if (TableStatuts == nullptr) return false;
  SauverPointeurStatut();
  const bool fait = XiAllerA(TableStatuts, numero) && ModifierDefautStatut(defaut);
  RestaurerPointeurStatut();
  return fait;
}

// The old default is cleared before the new one is set; in the reverse order the search could find
// the new holder and clear it. Number 0 changes nothing, so a failed search for the nearest status
// leaves the present default in place.
void DefinirStatutParDefaut(uint32_t numero) {
  if (numero == 0 || TableStatuts == nullptr) return;
  SauverPointeurStatut();
  if (AllerAuStatutParDefaut()) ModifierDefautStatut(false);
  RestaurerPointeurStatut();
  ModifierDefautStatutNumero(numero, true);
}

void DefinirStatutParDefautLePlusProche(double cible) { DefinirStatutParDefaut(StatutLePlusProche(cible)); }

bool SupprimerStatutNumero(uint32_t numero) {
  if (TableStatuts == nullptr) return false;
  SauverPointeurStatut();
  const bool fait = XiAllerA(TableStatuts, numero) && SupprimerStatut();
  RestaurerPointeurStatut();
  return fait;
}

// Each status is a separate deletion, and one that is missing or refused does not stop the rest.
// On the local road a teacher can move more than once, if the replacement is itself further on in
// the selection.
void SupprimerStatuts(const EnsembleCardinaux& selection) {
  for (int32_t i = 0; i < selection.Nombre; ++i) SupprimerStatutNumero(selection.Valeurs[i]);
}

// A creation that fails is passed over and the others still go ahead. The flag must be lowered at
// the end, or later changes would skip the test of the user's right.
void CreerStatutsParDefaut() {
  creationStatutsParDefaut = true;
  for (const StatutPredefiniDescription& p : kStatutsPredefinis) CreerStatutInterne(p.Nom, p.Apport, p.T1, p.T3);
  SauverPointeurStatut();
  const bool defaut = AllerAuStatutParDefaut();
  RestaurerPointeurStatut();
  // A default already present is kept. The choice is made while the flag is still raised, because
  // ModifierDefautStatut asks for the right too.
  if (!defaut) DefinirStatutParDefautLePlusProche(kCoefficientT2Reference);
  creationStatutsParDefaut = false;
}

// The hooks capture nothing and look at TableStatuts at each call, so they can be set before the
// table exists; until then they answer 0, false or an empty name. Each restores the position it
// found.
void InitialiserModuleStatuts() {
  ServicesRessources.StatutParDefaut = []() -> uint32_t {
    SauverPointeurStatut();
    const uint32_t numero = AllerAuStatutParDefaut() ? XiNumeroCourant(TableStatuts) : 0;
    RestaurerPointeurStatut();
    return numero;
  };
  // When the status does not exist, valeurs is left as the caller passed it, so the result must be
  // tested before the values are used.
  ServicesRessources.LireStatut = [](uint32_t statut, StatutEnseignant& valeurs) {
    if (TableStatuts == nullptr || statut == 0) return false;
    SauverPointeurStatut();
    const bool existe = XiAllerA(TableStatuts, statut);
    if (existe) {
      const TypeStatutProfesseur& s = *TableStatuts;
      valeurs.Quotite = s.Apport;
      valeurs.T1 = s.T1;
      valeurs.T3 = s.T3;
      valeurs.T2Forfaitaire = s.T2Forfait;
      valeurs.MaxT1Hebdo = s.MaxT1Semaine;
      valeurs.MaxT1Cycle = s.MaxT1Cycle;
    }
    RestaurerPointeurStatut();
    return existe;
  };
  // The target uses the scale of StatutLePlusProcheSauf: 4887 stands for a coefficient of 0.4887.
  ServicesRessources.StatutDeRatioProche = [](int32_t cible) { return StatutLePlusProche(cible); };
  ServicesTextes.NomStatut = NomStatut;
  CascadesRessources.SemainesStatut = [](uint32_t statut, TypeDomaineHebdomadaire& semaines, int32_t& quotite) {
    if (TableStatuts == nullptr || statut == 0) return false;
    SauverPointeurStatut();
    const bool existe = XiAllerA(TableStatuts, statut);
    if (existe) {
      semaines = TableStatuts->DomaineApplication;
      quotite = TableStatuts->ApportHebdomadaire;
    }
    RestaurerPointeurStatut();
    return existe;
  };
}

// The hooks are withdrawn before the table they read is released.
void FinaliserModuleStatuts() {
  ServicesRessources.StatutParDefaut = nullptr;
  ServicesRessources.LireStatut = nullptr;
  ServicesRessources.StatutDeRatioProche = nullptr;
  ServicesTextes.NomStatut = nullptr;
  CascadesRessources.SemainesStatut = nullptr;
  LibererTableStatuts();
}
