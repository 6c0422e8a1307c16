/*
 * Keeps the sub-families, each a name under one family, in an in-memory table with a current
 * record that most functions read or move. Records refer to their family by its record number in
 * memory and by its stored number (`Numero`) in files and commands, so loading, saving and
 * creating all translate through the families table. Creations, renamings and deletions go to the
 * server when `EstHorsModeExclusif()` is 1; otherwise they change the table, notify the change and
 * mark the base modified. The table must be created before use, and the module initialised before
 * positions can be saved.
 */
#include "data/tables/SousFamilles.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/base/TextesCourts.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypeSousFamille* TableSousFamilles = nullptr;
uint8_t TamponSousFamilleStockee[kTailleSousFamilleStockee] = {};

namespace {

// Read both by the default creation and by the protection against deletion: a name added here is
// created by default and can no longer be deleted.
constexpr const char* kSousFamillesCFA[] = {"T1", "T2", "T3", "A1", "A2"};

std::unique_ptr<TPile> pileSousFamilles;
// Set once by `InscrireTableSousFamilles` and read for each record loaded.
bool avant2_0_86 = false;
bool avant2_0_91 = false;

bool ExisteSousFamilles() { return TableSousFamilles != nullptr; }
uint32_t CourantSousFamilles() { return ExisteSousFamilles() ? XiNumeroCourant(TableSousFamilles) : 0; }
TypeSousFamille* S() { return TableSousFamilles; }
std::string NomSousFamilles() { return texte_court::Lire(S()->Nom, kLongueurNomFamille); }

// Strict comparison, the first differing component deciding. A base at 2.0.90 is before 2.0.91 but
// not before 2.0.86; a base at 2.1.0 is before neither, since minor 1 exceeds 0.
bool AvantVersionSousFamilles(int32_t majeure, int32_t mineure, int32_t release) {
  const velcor::TypeVersion& v = VersionBase;
  if (v.Majeure != majeure) return v.Majeure < majeure;
  if (v.Mineure != mineure) return v.Mineure < mineure;
  return v.Release < release;
}

// Adapter to the callback form the table registration takes; it gives 0 whether or not the
// creation succeeded.
int32_t DefautsSousFamilles() {
  CreerSousFamillesParDefaut();
  return 0;
}

// The sub-families of a family in index 1 order.
std::vector<uint32_t> SousFamillesDe(uint32_t famille) {
  std::vector<uint32_t> numeros;
  if (!ExisteSousFamilles()) return numeros;
  // The record's own fields serve as the search key, so the search overwrites the current record's
  // contents; going back to this number at the end reloads them.
  const uint32_t courant = CourantSousFamilles();
  std::memset(TableSousFamilles, 0, sizeof(TypeSousFamille));
  S()->Famille = famille;
  // With the name left empty, the key comes before every named sub-family of the family. The
  // search status is not tested: an inexact search is expected to stop on the next record in
  // order, and the loop checks that it belongs to the family.
  XiChercher(TableSousFamilles, kIndexSousFamilleFamilleNom);
  for (bool b = CourantSousFamilles() != 0; b && S()->Famille == famille; b = XiSuivant(TableSousFamilles, kIndexSousFamilleFamilleNom))
    numeros.push_back(CourantSousFamilles());
  XiAllerA(TableSousFamilles, courant);
  return numeros;
}

uint32_t FamilleCourante() { return TableFamilles != nullptr ? XiNumeroCourant(TableFamilles) : 0; }

}  // namespace

// Frees an existing table first, so a repeated call starts again from an empty one.
void CreerTableSousFamilles() {
  LibererTableSousFamilles();
  XiCreerTable(TableSousFamilles, 0, static_cast<int32_t>(sizeof(TypeSousFamille)), 2);
  XiDefinirIndex(TableSousFamilles, kIndexSousFamilleFamilleNom, 2, true);
  // Family first, then name: the sub-families of a family are contiguous and sorted by name, which
  // `SousFamillesDe` and the ranks rely on.
  XiDefinirSegment(TableSousFamilles, kIndexSousFamilleFamilleNom, 1, &TableSousFamilles->Famille, 4, ComparerCardinal);
  XiDefinirSegment(TableSousFamilles, kIndexSousFamilleFamilleNom, 2, TableSousFamilles->Nom, 14, ComparerChaineCourte);
  XiDefinirIndex(TableSousFamilles, kIndexSousFamilleNumero, 1, false);
  XiDefinirSegment(TableSousFamilles, kIndexSousFamilleNumero, 1, &TableSousFamilles->Numero, 4, ComparerEntierLong);
}

void LibererTableSousFamilles() {
  if (!ExisteSousFamilles()) return;
  XiDetruireTable(TableSousFamilles);
  TableSousFamilles = nullptr;
}

// Pushes the current record number, 0 included, on a stack. Each call needs one matching
// `RestaurerPositionSousFamilles`, or an enclosing caller would get back the wrong position; hence
// no early return between the two.
void SauverPositionSousFamilles() {
  if (ExisteSousFamilles() && pileSousFamilles) pileSousFamilles->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantSousFamilles())));
}

bool RestaurerPositionSousFamilles() {
  if (!ExisteSousFamilles() || !pileSousFamilles || !pileSousFamilles->NonVide()) return false;
  return XiAllerA(TableSousFamilles, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileSousFamilles->Depiler())));
}

void InscrireTableSousFamilles() {
  // `VersionBase` must already hold the version of the base about to be read, as the renaming of
  // old headings depends on these two flags.
  avant2_0_86 = AvantVersionSousFamilles(2, 0, 86);
  avant2_0_91 = AvantVersionSousFamilles(2, 0, 91);
  NumerosTables[kEmplacementSousFamilles] = EnregistrerTablePersistante(
      TamponSousFamilleStockee, reinterpret_cast<void**>(&TableSousFamilles), kTailleSousFamilleStockee,
      kExtensionSousFamilles, SousFamilleStockeeVersMemoire, SousFamilleMemoireVersStockee, DefautsSousFamilles, 0,
      nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerSousFamille, 0);
}

int32_t NumeroTableSousFamilles() { return NumerosTables[kEmplacementSousFamilles]; }

// Turns a stored record (family number in 4 bytes, then the name) into a table record. The family
// must already be loaded: when its number is not found, the record is refused with false. A
// deletion needs no conversion.
bool SousFamilleStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  int32_t identFamille = 0;
  std::memcpy(&identFamille, o, 4);
  if (TableFamilles == nullptr) return false;
  SauverPositionFamilles();
  const bool trouvee = PositionnerFamille(identFamille);
  // The family's record number and name are taken before the families' position is restored,
  // because both come from the current family.
  const uint32_t famille = trouvee ? XiNumeroCourant(TableFamilles) : 0;
  const std::string nomFamille = trouvee ? NomFamilleCourante() : std::string();
  RestaurerPositionFamilles();
  if (!trouvee) return false;
  auto* r = static_cast<TypeSousFamille*>(table);
  std::memset(r, 0, sizeof *r);
  r->Numero = ident;
  r->Famille = famille;
  texte_court::Copier(r->Nom, o + 4, kLongueurNomFamille);
  // The first apprenticeship-centre headings had other names.
  if (nomFamille == "Duvane" && avant2_0_91) {
    // The tests all read this uppercase copy of the original name, so a replacement never triggers
    // a second one. In a base at 2.0.80, "Oui" becomes "T1"; at 2.0.90 it stays, while "FAF (A1)"
    // still becomes "T1".
    const std::string nom = MajusculesCp1252(texte_court::Lire(r->Nom, kLongueurNomFamille));
    const char* nouveau = nullptr;
    if (avant2_0_86 && nom == "OUI") nouveau = "T1";
    if (avant2_0_86 && nom == "NON") nouveau = "T2";
    if (nom == "FAF (A1)") nouveau = "T1";
    if (nom == "ACTIV. 2 (A2)") nouveau = "T2";
    if (nom == "AUTRE (A3)") nouveau = "T3";
    if (nouveau != nullptr) texte_court::Ecrire(r->Nom, kLongueurNomFamille, nouveau);
  }
  return true;
}

// The reverse conversion: the family's record number becomes its stored number again, or 0 if the
// family is not found. The memory record also takes the number it is stored under.
bool SousFamilleMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeSousFamille*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::memset(o, 0, kTailleSousFamilleStockee);
  int32_t identFamille = 0;
  if (TableFamilles != nullptr) {
    SauverPositionFamilles();
    if (XiAllerA(TableFamilles, r->Famille)) identFamille = TableFamilles->Numero;
    RestaurerPositionFamilles();
  }
  std::memcpy(o, &identFamille, 4);
  texte_court::Copier(o + 4, r->Nom, kLongueurNomFamille);
  r->Numero = ident;
  return true;
}

// Makes the sub-family with this stored number current. On failure the previous current record is
// restored, which also discards the key written in its fields.
bool PositionnerSousFamille(int32_t ident) {
  if (!ExisteSousFamilles()) return false;
  const uint32_t courant = CourantSousFamilles();
  // While a base is read, a record already read is found by its stored position, without a search
  // (which would build the table's indexes before anything needs them).
  uint32_t lu = 0;
  if (NumeroLu(NumeroTableSousFamilles(), ident, lu)) {
    if (lu != 0 && XiAllerA(TableSousFamilles, lu)) return true;
    XiAllerA(TableSousFamilles, courant);
    return false;
  }
  S()->Numero = ident;
  XiChercher(TableSousFamilles, kIndexSousFamilleNumero);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableSousFamilles, courant);
  return false;
}

// Finds an exact family and name pair and leaves it current; otherwise the former record is
// current again.
bool ChercherSousFamille(const std::string& nom, uint32_t famille) {
  if (!ExisteSousFamilles()) return false;
  const uint32_t courant = CourantSousFamilles();
  S()->Famille = famille;
  texte_court::Ecrire(S()->Nom, kLongueurNomFamille, nom);
  XiChercher(TableSousFamilles, kIndexSousFamilleFamilleNom);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableSousFamilles, courant);
  return false;
}

bool FamilleAAuMoinsSousFamilles(int32_t n, uint32_t famille) {
  return static_cast<int32_t>(SousFamillesDe(famille).size()) >= n;
}

// Runs the routine on each sub-family of the current family until it returns true, and returns
// true only in that case. Without `garderPosition`, the last record visited stays current.
bool ParcourirSousFamillesDeFamille(RoutineSousFamille routine, void* donnees, bool garderPosition) {
  if (!ExisteSousFamilles() || routine == nullptr || FamilleCourante() == 0) return false;
  const uint32_t courant = CourantSousFamilles();
  bool resultat = false;
  // The numbers are listed before the first call, so the routine may move the position or delete
  // records; one that has disappeared is skipped.
  for (uint32_t s : SousFamillesDe(FamilleCourante())) {
    if (!XiAllerA(TableSousFamilles, s)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  if (garderPosition) XiAllerA(TableSousFamilles, courant);
  return resultat;
}

int32_t NombreSousFamillesDeFamille() { return NombreSousFamillesDe(FamilleCourante()); }

int32_t NombreSousFamillesDe(uint32_t famille) {
  return famille != 0 ? static_cast<int32_t>(SousFamillesDe(famille).size()) : 0;
}

namespace {

// Lists the families first, so that counting their sub-families takes place outside the families'
// traversal.
std::vector<uint32_t> FamillesDuGenre(uint8_t genre) {
  std::vector<uint32_t> familles;
  ParcourirFamillesDuGenre(genre, [](void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableFamilles));
    return false;
  }, &familles);
  return familles;
}

}  // namespace

int32_t NombreSousFamillesDuGenre(uint8_t genre) {
  int32_t n = 0;
  for (uint32_t f : FamillesDuGenre(genre)) n += NombreSousFamillesDe(f);
  return n;
}

// Families with 2, 0 and 4 sub-families give 4 here and 6 in `NombreSousFamillesDuGenre`; a kind
// without families gives 0 in both.
int32_t MaxSousFamillesDuGenre(uint8_t genre) {
  int32_t m = 0;
  for (uint32_t f : FamillesDuGenre(genre)) m = std::max(m, NombreSousFamillesDe(f));
  return m;
}

// Rank from 1 in name order within the family, 0 without a current record. The family is passed by
// value, since `SousFamillesDe` clears the record it is read from.
int32_t RangSousFamilleDansFamille() {
  if (CourantSousFamilles() == 0) return 0;
  const std::vector<uint32_t> freres = SousFamillesDe(S()->Famille);
  for (size_t i = 0; i < freres.size(); ++i)
    if (freres[i] == CourantSousFamilles()) return static_cast<int32_t>(i) + 1;
  return 0;
}

// True only in the CFA variant, for a sub-family of the family "CFA" bearing exactly one of the
// listed names, case included.
bool EstSousFamilleProtegee() {
  if (!VarianteCFA() || CourantSousFamilles() == 0 || TableFamilles == nullptr) return false;
  SauverPositionFamilles();
  const bool cfa = XiAllerA(TableFamilles, S()->Famille) && NomFamilleCourante() == "CFA";
  RestaurerPositionFamilles();
  if (!cfa) return false;
  const std::string nom = NomSousFamilles();
  for (const char* protegee : kSousFamillesCFA)
    if (nom == protegee) return true;
  return false;
}

// A protected sub-family counts as used even when no relation names it.
bool SousFamilleUtilisee() {
  return CourantSousFamilles() != 0 && (EstSousFamilleProtegee() || SousFamilleNommeeParUneRelation(CourantSousFamilles()));
}

bool SousFamilleUtiliseeDe(uint32_t sousFamille) {
  if (!ExisteSousFamilles()) return false;
  SauverPositionSousFamilles();
  const bool utilisee = XiAllerA(TableSousFamilles, sousFamille) && SousFamilleUtilisee();
  RestaurerPositionSousFamilles();
  return utilisee;
}

std::string NomSousFamilleCourante() { return CourantSousFamilles() != 0 ? NomSousFamilles() : std::string(); }

// Returns true when there is nothing to create: another variant, no table or no "CFA" family.
bool CreerSousFamillesParDefaut() {
  CommandeEnCours enCours(CM_CREER_SOUS_FAMILLES_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_SOUS_FAMILLES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  if (!VarianteCFA() || !ExisteSousFamilles() || TableFamilles == nullptr) return true;
  SauverPositionFamilles();
  const bool cfa = ChercherFamille(kFamilleMatieres, "CFA");
  const uint32_t famille = XiNumeroCourant(TableFamilles);
  RestaurerPositionFamilles();
  if (!cfa) return true;
  bool cree = true;
  // The call stands before `&& cree`, so that one failure does not stop the remaining names from
  // being created.
  for (const char* nom : kSousFamillesCFA) cree = CreerSousFamille(nom, famille) && cree;
  return cree;
}

// `famille` is a record number; the command carries the family's stored number instead. On success
// the new sub-family becomes current, through the returned number when the server created it.
bool CreerSousFamille(const std::string& nom, uint32_t famille) {
  if (!ExisteSousFamilles() || TableFamilles == nullptr) return false;
  SauverPositionFamilles();
  const bool existe = XiAllerA(TableFamilles, famille);
  const int32_t identFamille = existe ? TableFamilles->Numero : 0;
  RestaurerPositionFamilles();
  if (!existe) return false;
  uint8_t payload[kTailleSousFamilleStockee] = {};
  std::memcpy(payload, &identFamille, 4);
  texte_court::Ecrire(payload + 4, kLongueurNomFamille, nom);
  CommandeEnCours enCours(CM_CREER_SOUS_FAMILLE);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_SOUS_FAMILLE, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    PositionnerSousFamille(ident);
    return true;
  }
  std::memset(TableSousFamilles, 0, sizeof(TypeSousFamille));
  S()->Famille = famille;
  // The name comes from the payload, so the local record holds the same bytes as the server would
  // receive. `Numero` stays 0 here, and is filled in by `SousFamilleMemoireVersStockee`.
  std::memcpy(S()->Nom, payload + 4, kLongueurNomFamille + 1);
  XiInserer(TableSousFamilles);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableSousFamilles(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierNomSousFamille(const std::string& nom) {
  if (CourantSousFamilles() == 0) return false;
  uint8_t payload[kLongueurNomFamille + 1] = {};
  texte_court::Ecrire(payload, kLongueurNomFamille, nom);
  CommandeEnCours enCours(CM_MODIFIER_NOM_SOUS_FAMILLE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_NOM_SOUS_FAMILLE, S()->Numero, sizeof payload, payload, false, nullptr,
                                  0) != 0;
  const uint32_t n = CourantSousFamilles();
  std::memcpy(S()->Nom, payload, sizeof payload);
  XiModifier(TableSousFamilles);
  // Success is `XiAucun` after a modification or deletion, but `XiTrouve` after an insertion or
  // search. On failure, going back to the record drops the refused name from its fields.
  if (StatutXi != XiAucun) {
    XiAllerA(TableSousFamilles, n);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableSousFamilles(), S()->Numero);
  MarquerBaseModifiee();
  return true;
}

// Deletes the current sub-family together with its relations; a protected one is refused before
// any command is sent.
bool SupprimerSousFamille() {
  if (CourantSousFamilles() == 0 || EstSousFamilleProtegee()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_SOUS_FAMILLE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_SOUS_FAMILLE, S()->Numero, 0, nullptr, false, nullptr, 0) != 0;
  const uint32_t sousFamille = CourantSousFamilles();
  SupprimerRelationsDeLaSousFamille(sousFamille);
  // Deleting the relations may have moved the current record, so the position is set again before
  // the deletion.
  if (!XiAllerA(TableSousFamilles, sousFamille)) return false;
  // Notified before the deletion, while the record's number can still be read.
  NotifierModificationTable(kOperationSuppression, NumeroTableSousFamilles(), S()->Numero);
  XiSupprimer(TableSousFamilles);
  if (StatutXi != XiAucun) return false;
  MarquerBaseModifiee();
  return true;
}

// The result tells whether the sub-family existed, not whether it was deleted: a protected one
// gives true and stays.
bool SupprimerSousFamilleDe(uint32_t sousFamille) {
  if (!ExisteSousFamilles()) return false;
  SauverPositionSousFamilles();
  const bool existait = XiAllerA(TableSousFamilles, sousFamille);
  if (existait) SupprimerSousFamille();
  RestaurerPositionSousFamilles();
  return existait;
}

bool SupprimerSousFamillesSelection(EnsembleCardinaux& selection) {
  if (!ExisteSousFamilles()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_TABLEAU_SOUS_FAMILLES);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeSelection(CM_SUPPRIMER_TABLEAU_SOUS_FAMILLES, {}, kEmplacementSousFamilles, selection);
  // Copied first, because the selection is emptied and then reused for the result.
  const std::vector<uint32_t> numeros = VecteurSelection(selection);
  EnsembleVider(selection);
  PatienterSurSelection(static_cast<int32_t>(numeros.size()), [&](int32_t i) {
    SupprimerSousFamilleDe(numeros[static_cast<size_t>(i)]);
    return false;
  });
  for (uint32_t n : numeros) {
    SauverPositionSousFamilles();
    // In local mode the selection comes back with the numbers no longer in the table. From 4, 7
    // and 9 with 7 protected, it returns 4 and 9, and the function still returns true.
    if (!XiAllerA(TableSousFamilles, n)) EnsembleAjouter(n, selection);
    RestaurerPositionSousFamilles();
  }
  return true;
}

// Asks about the whole selection but deletes only the unused part. With 5 selected and 2 in use,
// the question gets 5 and 2, and 3 are deleted on confirmation. The result is the user's answer,
// not the outcome of the deletion.
bool ConfirmerSuppressionSousFamilles(const EnsembleCardinaux& selection) {
  if (!ExisteSousFamilles() || selection.Nombre == 0) return false;
  EnsembleCardinaux libres;
  EnsembleInitialiser(libres);
  for (int32_t i = 0; i < selection.Nombre; ++i)
    if (!SousFamilleUtiliseeDe(selection.Valeurs[i])) EnsembleAjouter(selection.Valeurs[i], libres);
  static constexpr ClesSuppression kCles{"SupAffSousFamilleRubriqueSelectionnee", "SupAffSousFamilleRubriquesSelectionnees",
                                         "SupAffSousFamilleUneRubriqueSur", "SupAffSousFamilleRubriquesSur",
                                         "SupAffSousFamilleRubriqueUtilisee", "SupAffSousFamilleRubriquesUtilisees", true};
  const bool confirme = PoserQuestionSuppression(selection.Nombre, selection.Nombre - libres.Nombre, kCles);
  if (confirme) SupprimerSousFamillesSelection(libres);
  EnsembleLiberer(libres);
  return confirme;
}

// Until this has run, saving a position does nothing and restoring one returns false.
void InitialiserModuleSousFamilles() { pileSousFamilles = std::make_unique<TPile>(); }

void FinaliserModuleSousFamilles() {
  LibererTableSousFamilles();
  pileSousFamilles.reset();
}
