/*
 * Keeps the calendars in an indexed in-memory table, converts them to and from their 111-byte
 * stored form, and builds the week and period texts shown to the user. Each setter takes one of
 * two routes: when EstHorsModeExclusif() is 1 it sends an order to the server, otherwise it
 * changes the table here, notifies the change and marks the base modified. Nearly everything goes
 * through the current record of TableCalendriers, so functions that look elsewhere save the
 * position and restore it. The table must be created, and registered for its number, before the
 * setters are used. What concerns classes and class parts is reached through the hooks of
 * RessourcesCalendriers.
 */
#include "data/tables/Calendriers.h"

#include <cstring>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/TextesCourts.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"

// Serves as table handle, current record and search key at once: a seek first writes its key into
// these fields. Null until CreerTableCalendriers, which is what ExisteCalendriers tests.
TypeCalendrier* TableCalendriers = nullptr;
uint8_t TamponCalendrierStocke[kTailleCalendrierStocke] = {};
uint32_t CalendrierChoisi = 0;
LienRessourcesCalendriers RessourcesCalendriers;
TCrochet<void()> ActualiserCalendriers{"ActualiserCalendriers", "shell/EcranPrincipal", SansEffet};
TCrochet<bool()> SemainesCalendairesUtilisateur{"SemainesCalendairesUtilisateur", "shell/FichePreferencesGenerales", false};

namespace {

// The periods follow the 11-byte name and the names follow the periods: 11 + 5 × 7 = 46, and 46 +
// 5 × 13 = 111, the stored size. The steps 7 and 13 written in Stocker and LireCalendriers must
// stay in line with these offsets.
constexpr int32_t kDecalagePeriodes = 11;
constexpr int32_t kDecalageNomsPeriodes = 46;
// Translation keys, used by NomPeriodeCalendrier for a period without a stored name. The first
// holds the single byte E9, so re-encoding the source would change the key.
constexpr const char* kNomsPeriodesParDefaut[kNombrePeriodesCalendrier] = {
    "SupConstP\xE9riode_14", "SupCalenPeriode2", "SupCalenPeriode3", "SupCalenPeriode4", "SupCalenPeriode5"};

bool ExisteCalendriers() { return TableCalendriers != nullptr; }
bool CourantCalendriers() { return ExisteCalendriers() && XiNumeroCourant(TableCalendriers) != 0; }

// Ident is left out, since the stored form has no place for it. For k = 2 the weeks go to 11 + 14
// = 25 and the name to 46 + 26 = 72.
void Stocker(const TypeCalendrier& r, uint8_t* octets) {
  std::memcpy(octets, r.Nom, kLongueurNomCalendrier + 1);
  for (int32_t k = 0; k < kNombrePeriodesCalendrier; ++k) {
    std::memcpy(octets + kDecalagePeriodes + 7 * k, r.Periodes[k].Octets, kTailleDomaine);
    std::memcpy(octets + kDecalageNomsPeriodes + 13 * k, r.NomsPeriodes[k], kLongueurNomPeriode + 1);
  }
}

// A record from outside: texts longer than their field are refused.
bool LireCalendriers(const uint8_t* octets, TypeCalendrier& r) {
  // All six length bytes are checked before anything is copied, so a refused record leaves `r` as
  // it was. A name length of 11 or a period name length of 13 is enough to refuse it.
  if (octets[0] > kLongueurNomCalendrier) return false;
  for (int32_t k = 0; k < kNombrePeriodesCalendrier; ++k)
    if (octets[kDecalageNomsPeriodes + 13 * k] > kLongueurNomPeriode) return false;
  std::memcpy(r.Nom, octets, kLongueurNomCalendrier + 1);
  for (int32_t k = 0; k < kNombrePeriodesCalendrier; ++k) {
    std::memcpy(r.Periodes[k].Octets, octets + kDecalagePeriodes + 7 * k, kTailleDomaine);
    std::memcpy(r.NomsPeriodes[k], octets + kDecalageNomsPeriodes + 13 * k, kLongueurNomPeriode + 1);
  }
  return true;
}

// Period 0 covers the whole year and the four others cut it into quarters of 13 weeks, so periods
// may overlap. The name stays empty, which is the mark of the default calendar; CreerCalendrier
// puts the wanted name over it.
TypeCalendrier CalendrierParDefaut() {
  TypeCalendrier r;
  r.Periodes[0].Inclure(1, 52);
  r.Periodes[1].Inclure(1, 13);
  r.Periodes[2].Inclure(14, 26);
  r.Periodes[3].Inclure(27, 39);
  r.Periodes[4].Inclure(40, 52);
  return r;
}

// The default calendar's record number, or 0; the position is kept.
uint32_t NumeroCalendrierParDefaut() {
  // The empty name is written over the current record's name as the search key, hence the save
  // beforehand. The number found has to be read before the restore moves the position again.
  SauverPositionCalendriers();
  std::memset(TableCalendriers->Nom, 0, sizeof TableCalendriers->Nom);
  XiChercher(TableCalendriers, kIndexNomCalendrier);
  const uint32_t numero = StatutXi == XiTrouve ? XiNumeroCourant(TableCalendriers) : 0;
  RestaurerPositionCalendriers();
  return numero;
}

bool CalendrierExiste(uint32_t numero) {
  SauverPositionCalendriers();
  const bool existe = XiAllerA(TableCalendriers, numero);
  RestaurerPositionCalendriers();
  return existe;
}

// The chosen calendar falls back to none when it no longer exists, or when it is the one about to be
// deleted (a local deletion is notified while the record still exists).
void ControlerCalendrierChoisi(uint32_t supprime) {
  // With `supprime` at 0 only the existence test can decide, because a choice of 0 has already
  // returned.
  if (CalendrierChoisi == 0 || !ExisteCalendriers()) return;
  if (CalendrierChoisi == supprime || !CalendrierExiste(CalendrierChoisi)) CalendrierChoisi = 0;
}

void ChangementCalendriers(uint8_t operation, int32_t, int32_t) {
  // Relies on the record being deleted still being the current one; SupprimerCalendrierCourant
  // therefore notifies before it deletes.
  if (operation == kOperationSuppression && ExisteCalendriers()) ControlerCalendrierChoisi(XiNumeroCourant(TableCalendriers));
  if (ActualiserCalendriers) ActualiserCalendriers();
}

// Orders from the server are applied without a notification: the choice and the combo follow here.
void ApresApplicationCalendriers(void*, void*, int32_t, uint8_t operation) {
  if (operation == kOperationSuppression) ControlerCalendrierChoisi(0);
  if (ActualiserCalendriers) ActualiserCalendriers();
}

int32_t DefautsCalendriers() {
  CreerCalendriersParDefaut();
  return 0;
}

std::string DateCourteSemaine(int32_t jour, int32_t semaine) {
  const TParametresBase& p = ParametresDeLaBase();
  return velcor::platform::DateCourte(TJourTS::DateDuJourDeSemaine(jour, semaine, p.PremiereDate()));
}

}  // namespace

// Any earlier table is destroyed first, so this can be called again. The index segments point at
// fields of the record buffer, which exists only after XiCreerTable. The unique name index is what
// makes an insertion or a renaming fail on a name already taken.
void CreerTableCalendriers() {
  DetruireTableCalendriers();
  XiCreerTable(TableCalendriers, 0, static_cast<int32_t>(sizeof(TypeCalendrier)), 2);
  XiDefinirIndex(TableCalendriers, kIndexNomCalendrier, 1, true);
  XiDefinirSegment(TableCalendriers, kIndexNomCalendrier, 1, TableCalendriers->Nom, kLongueurNomCalendrier + 1,
                   ComparerChaineCourte);
  XiDefinirIndex(TableCalendriers, kIndexIdentCalendrier, 1, false);
  XiDefinirSegment(TableCalendriers, kIndexIdentCalendrier, 1, &TableCalendriers->Ident, 4, ComparerEntierLong);
}

void DetruireTableCalendriers() {
  if (!ExisteCalendriers()) return;
  XiDetruireTable(TableCalendriers);
  // Back to null so that the functions guarded by ExisteCalendriers answer "nothing" instead of
  // reading a destroyed table.
  TableCalendriers = nullptr;
}

// Saves nest: SupprimerCalendrier saves, then the search for the default calendar saves again
// within it. Each save therefore needs exactly one restore on every path out, early returns
// included.
void SauverPositionCalendriers() {
  if (ExisteCalendriers()) XiSauverPosition(TableCalendriers);
}

bool RestaurerPositionCalendriers() { return ExisteCalendriers() && XiRestaurerPosition(TableCalendriers); }

// Changes only the record buffer, id included (it becomes 0); nothing reaches the table until an
// insertion or a modification.
void ViderCalendrierCourant() {
  if (ExisteCalendriers()) *TableCalendriers = CalendrierParDefaut();
}

bool EstCalendrierParDefaut() { return ExisteCalendriers() && TableCalendriers->Nom[0] == 0; }

bool PositionnerCalendrier(int32_t ident) {
  if (!ExisteCalendriers()) return false;
  const uint32_t courant = XiNumeroCourant(TableCalendriers);
  // The key overwrites the id held in the buffer, so on a miss the earlier record is made current
  // again. On success the found record stays current.
  TableCalendriers->Ident = ident;
  XiChercher(TableCalendriers, kIndexIdentCalendrier);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableCalendriers, courant);
  return false;
}

// Moves the current record when the name is found; a caller that must keep its place saves it
// first, as DomaineDePeriodeNommee does.
bool ChercherCalendrierParNom(const std::string& nom) {
  if (!ExisteCalendriers()) return false;
  const uint32_t courant = XiNumeroCourant(TableCalendriers);
  EcrireChampCourt(TableCalendriers->Nom, kLongueurNomCalendrier, nom);
  XiChercher(TableCalendriers, kIndexNomCalendrier);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableCalendriers, courant);
  return false;
}

bool DomaineDePeriodeNommee(const std::string& periode, const std::string& calendrier,
                            TypeDomaineHebdomadaire& domaine) {
  // Emptied before any test, so an answer of false always comes with no week.
  domaine = TypeDomaineHebdomadaire{};
  if (!ExisteCalendriers()) return false;
  SauverPositionCalendriers();
  bool trouve = false;
  if (ChercherCalendrierParNom(calendrier)) {
    const std::string cherche = MajusculesCp1252(RognerTexte(periode));
    // Compares the stored names, not the translated labels that NomPeriodeCalendrier shows for
    // unnamed periods. The first match wins: an empty `periode` finds the first unnamed period,
    // which in the default calendar as created is period 0, weeks 1 to 52.
    for (int32_t k = 0; k < kNombrePeriodesCalendrier && !trouve; ++k) {
      if (MajusculesCp1252(RognerTexte(LireChampCourt(TableCalendriers->NomsPeriodes[k], kLongueurNomPeriode))) ==
          cherche) {
        domaine = TableCalendriers->Periodes[k];
        trouve = true;
      }
    }
  }
  RestaurerPositionCalendriers();
  return trouve;
}

// Adds the trimming of the calendar's name, which DomaineDePeriodeNommee looks up exactly as
// given.
bool PeriodeDeCalendrierParNoms(const std::string& periode, const std::string& calendrier,
                                TypeDomaineHebdomadaire& semaines) {
  return DomaineDePeriodeNommee(periode, RognerTexte(calendrier), semaines);
}

bool CalendrierUtilise(uint32_t numero) {
  // Unset, nobody can tell: the calendar is taken as used, so that no deletion leaves a class on it.
  if (!RessourcesCalendriers.CalendrierUtilise) return true;
  SauverPositionCalendriers();
  const bool utilise = RessourcesCalendriers.CalendrierUtilise(numero);
  RestaurerPositionCalendriers();
  return utilise;
}

bool ParcourirCalendriers(const RoutineCalendrier& routine) {
  if (!ExisteCalendriers()) return false;
  // The record numbers are collected before the first call, so the routine may delete or add
  // calendars without upsetting the walk. One deleted meanwhile is skipped, one added is not
  // visited. The first true answer stops the walk, and the current record is not brought back
  // afterwards.
  std::vector<uint32_t> numeros;
  for (bool encore = XiPremier(TableCalendriers, 0); encore; encore = XiSuivant(TableCalendriers, 0))
    numeros.push_back(XiNumeroCourant(TableCalendriers));
  bool resultat = false;
  for (uint32_t numero : numeros) {
    if (!XiAllerA(TableCalendriers, numero)) continue;
    resultat = routine(numero);
    if (resultat) break;
  }
  return resultat;
}

// Counts by a full walk, its routine answering false to go on. The walk moves the current record,
// so a caller that needs its place saves it around the call.
int32_t NombreCalendriers() {
  int32_t n = 0;
  ParcourirCalendriers([&](uint32_t) {
    ++n;
    return false;
  });
  return n;
}

// With `toutes` the answer is 5 even without a current calendar. Otherwise only periods holding
// weeks count: a calendar with weeks in two of its periods gives 2.
int32_t NombrePeriodesCalendrier(bool toutes) {
  if (toutes) return kNombrePeriodesCalendrier;
  if (!CourantCalendriers()) return 0;
  int32_t n = 0;
  for (const auto& periode : TableCalendriers->Periodes) n += periode.EstVide() ? 0 : 1;
  return n;
}

int32_t NombrePeriodesDuCalendrier(uint32_t numero, bool toutes) {
  if (!ExisteCalendriers()) return 0;
  SauverPositionCalendriers();
  // The record is sought first, so an unknown number gives 0 even with `toutes`.
  const int32_t n = XiAllerA(TableCalendriers, numero) ? NombrePeriodesCalendrier(toutes) : 0;
  RestaurerPositionCalendriers();
  return n;
}

bool CalendrierStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion brings nothing to convert, so `stocke` is not read.
  if (operation == kOperationSuppression) return true;
  auto* r = static_cast<TypeCalendrier*>(table);
  TypeCalendrier lu;
  // Read into a local record, so a refused one leaves the table's buffer untouched. The id comes
  // from the caller because the 111 bytes do not hold it.
  if (!LireCalendriers(static_cast<const uint8_t*>(stocke), lu)) return false;
  lu.Ident = ident;
  *r = lu;
  return true;
}

bool CalendrierMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeCalendrier*>(table);
  Stocker(*r, static_cast<uint8_t*>(stocke));
  // Writes to the memory side too: the record takes the id under which it is being stored.
  r->Ident = ident;
  return true;
}

void EnregistrerTableCalendriers() {
  // The address of the pointer is given, not its value, because the table can be destroyed and
  // created again after the registration. The number obtained is the one every notification of
  // this table carries.
  NumerosTables[kEmplacementCalendriers] = EnregistrerTablePersistante(
      TamponCalendrierStocke, reinterpret_cast<void**>(&TableCalendriers), kTailleCalendrierStocke,
      kExtensionCalendriers, CalendrierStockeVersMemoire, CalendrierMemoireVersStocke, DefautsCalendriers, 0,
      nullptr, ApresApplicationCalendriers, ChangementCalendriers, nullptr, nullptr, PositionnerCalendrier, 0);
}

int32_t NumeroTableCalendriers() { return NumerosTables[kEmplacementCalendriers]; }

bool CreerCalendriersParDefaut() {
  CommandeEnCours commande(CM_CREER_CALENDRIERS_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_CALENDRIERS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  // An empty name with no model gives the default calendar. If one exists already, the unique name
  // index refuses the second and the answer is false.
  return CreerCalendrier("", 0);
}

bool CreerCalendrier(const std::string& nom, uint32_t modele) {
  if (!ExisteCalendriers()) return false;
  uint8_t payload[kLongueurNomCalendrier + 1];
  // The same 11 bytes serve as the order's payload and as the name of the record inserted here.
  EcrireChampCourt(payload, kLongueurNomCalendrier, nom);
  CommandeEnCours commande(CM_CREER_CALENDRIER);
  const uint32_t courant = XiNumeroCourant(TableCalendriers);
  if (EstHorsModeExclusif() == 1) {
    int32_t identModele = 0;
    if (modele != 0) {
      // The order names its model by id, not by record number, so the model is made current just
      // long enough to read its id.
      if (!XiAllerA(TableCalendriers, modele)) {
        XiAllerA(TableCalendriers, courant);
        return false;
      }
      identModele = TableCalendriers->Ident;
    }
    int32_t ident = 0;
    // The id in the reply must already be found in the local table for the creation to count as
    // done; the new calendar is then current. On failure the position goes back, since reading the
    // model may have moved it.
    if (EnvoyerCommandeServeur(CM_CREER_CALENDRIER, identModele, sizeof payload, payload, false, &ident, 4) == 0 ||
        !PositionnerCalendrier(ident)) {
      XiAllerA(TableCalendriers, courant);
      return false;
    }
    return true;
  }
  TypeCalendrier nouveau = CalendrierParDefaut();
  // An unknown model is not an error on this route: the default periods are kept. The id and the
  // name are set after this copy, otherwise the new record would carry the model's own, and the
  // repeated name would be refused by the index.
  if (modele != 0 && XiAllerA(TableCalendriers, modele)) nouveau = *TableCalendriers;
  nouveau.Ident = 0;
  std::memcpy(nouveau.Nom, payload, sizeof payload);
  *TableCalendriers = nouveau;
  XiInserer(TableCalendriers);
  // An insertion reports success as XiTrouve, whereas a modification reports it as XiAucun. A name
  // differing only by case from an existing one is refused here.
  if (StatutXi != XiTrouve) {
    XiAllerA(TableCalendriers, courant);
    return false;
  }
  NotifierModificationTable(kOperationInsertion, NumeroTableCalendriers(), 0);
  MarquerBaseModifiee();
  return true;
}

// Replaces the whole current record except its id: the Ident in `calendrier` is ignored on both
// routes.
bool ModifierCalendrier(const TypeCalendrier& calendrier) {
  if (!CourantCalendriers()) return false;
  const uint32_t courant = XiNumeroCourant(TableCalendriers);
  CommandeEnCours commande(CM_MODIFIER_CALENDRIER);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleCalendrierStocke];
    Stocker(calendrier, payload);
    return EnvoyerCommandeServeur(CM_MODIFIER_CALENDRIER, TableCalendriers->Ident, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  }
  // Read before the assignment below, which overwrites it with the caller's.
  const int32_t ident = TableCalendriers->Ident;
  *TableCalendriers = calendrier;
  TableCalendriers->Ident = ident;
  XiModifier(TableCalendriers);
  // On a refusal, such as a name already taken, the buffer still holds the new values, so the
  // record is sought again.
  if (StatutXi != XiAucun) {
    XiAllerA(TableCalendriers, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableCalendriers(), ident);
  MarquerBaseModifiee();
  return true;
}

// Has an order of its own that carries only the 11-byte name, so the periods are not sent and
// cannot be altered by a renaming.
bool RenommerCalendrier(const std::string& nom) {
  if (!CourantCalendriers()) return false;
  const uint32_t courant = XiNumeroCourant(TableCalendriers);
  uint8_t payload[kLongueurNomCalendrier + 1];
  EcrireChampCourt(payload, kLongueurNomCalendrier, nom);
  CommandeEnCours commande(CM_MODIFIER_LIBELLE_CALENDRIER);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_LIBELLE_CALENDRIER, TableCalendriers->Ident, sizeof payload, payload,
                                  false, nullptr, 0) != 0;
  std::memcpy(TableCalendriers->Nom, payload, sizeof payload);
  XiModifier(TableCalendriers);
  if (StatutXi != XiAucun) {
    XiAllerA(TableCalendriers, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableCalendriers(), TableCalendriers->Ident);
  MarquerBaseModifiee();
  return true;
}

// The default calendar is left alone because the classes and parts of a deleted calendar are moved
// to it. The order of the steps matters: move them, check that none remains, return to the record,
// notify, then delete.
void SupprimerCalendrierCourant() {
  if (!CourantCalendriers() || EstCalendrierParDefaut()) return;
  CommandeEnCours commande(CM_SUPPRIMER_CALENDRIER);
  if (EstHorsModeExclusif() == 1) {
    EnvoyerCommandeServeur(CM_SUPPRIMER_CALENDRIER, TableCalendriers->Ident, 0, nullptr, false, nullptr, 0);
    return;
  }
  // Kept in a variable because finding the default and moving the classes can both change the
  // current record. With calendar 3 current and the default at 1, the hook is called with (3, 1),
  // and 3 must then be unused before it goes.
  const uint32_t supprime = XiNumeroCourant(TableCalendriers);
  const uint32_t parDefaut = NumeroCalendrierParDefaut();
  // Without a default calendar or the repointing hook, classes would have nowhere to go, so
  // nothing is deleted.
  if (parDefaut == 0 || !RessourcesCalendriers.RepointerCalendrier) return;
  RessourcesCalendriers.RepointerCalendrier(supprime, parDefaut);
  // A class or part that could not be moved (a right refused) keeps the calendar, which stays.
  if (CalendrierUtilise(supprime) || !XiAllerA(TableCalendriers, supprime)) return;
  // Must come before XiSupprimer: the notification takes the id, and ChangementCalendriers the
  // record number, from the record still current.
  NotifierModificationTable(kOperationSuppression, NumeroTableCalendriers(), TableCalendriers->Ident);
  XiSupprimer(TableCalendriers);
  MarquerBaseModifiee();
}

// True means the calendar was found, not that it has gone: the default one, or one that a class
// still names, stays.
bool SupprimerCalendrier(uint32_t numero) {
  if (!ExisteCalendriers()) return false;
  SauverPositionCalendriers();
  const bool trouve = XiAllerA(TableCalendriers, numero);
  if (trouve) SupprimerCalendrierCourant();
  RestaurerPositionCalendriers();
  return trouve;
}

void SupprimerCalendriers(const EnsembleCardinaux& numeros) {
  for (int32_t i = 0; i < numeros.Nombre; ++i) SupprimerCalendrier(numeros.Valeurs[i]);
}

bool SupprimerCalendriersSelectionnes(const EnsembleCardinaux& numeros) {
  if (numeros.Nombre == 0) return false;
  EnsembleCardinaux supprimables;
  EnsembleInitialiser(supprimables);
  // Only unused calendars are kept for deletion, so this route does not count on moving classes to
  // the default one.
  for (int32_t i = 0; i < numeros.Nombre; ++i)
    if (!CalendrierUtilise(numeros.Valeurs[i])) EnsembleAjouter(numeros.Valeurs[i], supprimables);
  static constexpr ClesSuppression kCles{"SupAffCalendrierSuppressionDuCalSelectionne",
                                         "SupAffCalendrierSuppressionDesCalSelectionnes", "SupAffCalendrierUnCalendrierSur",
                                         "SupAffCalendrierCalendriersSur", "SupAffCalendrierILEstUtilise",
                                         "SupAffCalendrierILsSontUtilises", false};
  bool resultat = false;
  // The question receives the size of the selection and how many of it are in use: 4 selected with
  // 1 used gives (4, 1). True then means the deletion was carried out as agreed; an unused default
  // calendar in the selection still stays.
  if (PoserQuestionSuppression(numeros.Nombre, numeros.Nombre - supprimables.Nombre, kCles)) {
    SupprimerCalendriers(supprimables);
    resultat = true;
  }
  // The set is released by hand, so no return may be added between its initialisation and this
  // line.
  EnsembleLiberer(supprimables);
  return resultat;
}

std::string NomCalendrierCourant() {
  return CourantCalendriers() ? LireChampCourt(TableCalendriers->Nom, kLongueurNomCalendrier) : std::string();
}

// An empty text can mean either an unknown number or the default calendar, whose name is empty.
std::string NomCalendrier(uint32_t numero) {
  if (!ExisteCalendriers()) return std::string();
  SauverPositionCalendriers();
  const std::string nom = XiAllerA(TableCalendriers, numero) ? NomCalendrierCourant() : std::string();
  RestaurerPositionCalendriers();
  return nom;
}

// `periode` counts from 0 to 4. The label is that of the current record, so the caller must be on
// the right calendar; an unnamed period, or no current record, gives the translated default.
std::string NomPeriodeCalendrier(int32_t periode) {
  if (periode < 0 || periode >= kNombrePeriodesCalendrier) return std::string();
  if (CourantCalendriers()) {
    const std::string nom = LireChampCourt(TableCalendriers->NomsPeriodes[periode], kLongueurNomPeriode);
    if (!nom.empty()) return nom;
  }
  return TraduireCle(kNomsPeriodesParDefaut[periode]);
}

std::string TexteSemaine(int32_t semaine) {
  const TParametresBase& p = ParametresDeLaBase();
  const bool calendaires = SemainesCalendairesUtilisateur();
  const TDateTime premier = TJourTS::DateDuJourDeSemaine(p.PremierJourOuvre(), semaine, p.PremiereDate());
  // Computed from `premier`, so both dates follow the base's working days. The user's numbering
  // choice affects only the label, never the dates.
  const TDateTime dernier = TJourTS::DateDuJour(p.DernierJourOuvre(), premier);
  return TraduireCle("SupConstSemaine1") + " " +
         TMethodesCalendrier::LibelleSemaine(semaine, calendaires, p.PremiereDate()) + " (" +
         TraduireCle("SupConstDuDate") + " " + velcor::platform::DateCourte(premier) + " " +
         TraduireCle("SupConstAuDate") + " " + velcor::platform::DateCourte(dernier) + ")";
}

std::string TexteDatesSemaine(int32_t semaine, std::string_view format) {
  const TParametresBase& p = ParametresDeLaBase();
  const TDateTime premier = TJourTS::DateDuJourDeSemaine(p.PremierJourOuvre(), semaine, p.PremiereDate());
  const TDateTime dernier = TJourTS::DateDuJour(p.DernierJourOuvre(), premier);
  return TraduireCle("SupConstDuDate") + " " + velcor::platform::FormaterDate(format, premier) + " " +
         TraduireCle("SupConstAuDate") + " " + velcor::platform::FormaterDate(format, dernier);
}

std::string DateFinSemaine(int32_t semaine) {
  // DateFinDomaine passes its last week straight here, so a value outside the range gives an empty
  // text rather than a date.
  if (semaine < kPremiereSemaineDomaine || semaine > kDerniereSemaineDomaine) return std::string();
  return DateCourteSemaine(ParametresDeLaBase().DernierJourOuvre(), semaine);
}

std::string DateFinDomaine(const TypeDomaineHebdomadaire& domaine) {
  return DateFinSemaine(TMethodesDomaine::DerniereSemaine(domaine));
}

void ListerPeriodesCalendrierRessource(uint32_t ressource, std::vector<std::string>& lignes) {
  uint32_t calendrier = 0;
  if (!ExisteCalendriers() ||
      !RessourcesCalendriers.CalendrierDeRessource(ressource, calendrier))
    return;
  SauverPositionCalendriers();
  if (XiAllerA(TableCalendriers, calendrier)) {
    const TParametresBase& p = ParametresDeLaBase();
    // Adds five lines to `lignes`, periods without weeks included, and does not clear what it
    // already holds. NomPeriodeCalendrier reads the current record, hence the call before the
    // position is restored.
    for (int32_t k = 0; k < kNombrePeriodesCalendrier; ++k)
      lignes.push_back(NomPeriodeCalendrier(k) + " : " +
                       TMethodesDomaineTS::TexteDatesDomaineEntreJours(TableCalendriers->Periodes[k],
                                                                       p.PremierJourOuvre(), "au dd mmm yy",
                                                                       p.DernierJourOuvre(), p.PremiereDate()));
  }
  RestaurerPositionCalendriers();
}

bool PeriodeCalendrierDuDomaine(const TypeDomaineHebdomadaire& domaine, uint32_t ressource, int32_t& periode) {
  uint32_t calendrier = 0;
  // An empty set is refused at once, as it would otherwise equal any period without weeks.
  if (domaine.EstVide() || !ExisteCalendriers() ||
      !RessourcesCalendriers.CalendrierDeRessource(ressource, calendrier))
    return false;
  SauverPositionCalendriers();
  bool trouve = false;
  if (XiAllerA(TableCalendriers, calendrier)) {
    for (int32_t k = 0; k < kNombrePeriodesCalendrier && !trouve; ++k) {
      // Equality is exact and the first match wins: in the default calendar weeks 14 to 26 give
      // period 2, counted from 0, while weeks 14 to 25 give false and leave `periode` unchanged.
      if (TableCalendriers->Periodes[k] == domaine) {
        periode = k;
        trouve = true;
      }
    }
  }
  RestaurerPositionCalendriers();
  return trouve;
}

// Nothing to prepare: the table comes into being only through CreerTableCalendriers, and the end
// of the module destroys it if it exists.
void InitialiserModuleCalendriers() {}

void FinaliserModuleCalendriers() { DetruireTableCalendriers(); }
