/*
 * Manages two tables that share one record type, cursus and modules, through common routines that
 * receive a FamilleCursusModules; most public functions just pick the family. Creations, changes
 * and deletions check a right and then take one of two roads. When EstHorsModeExclusif() is 1 a
 * command goes to the server; otherwise the local table is changed, the change is notified and the
 * base is marked modified. Methods that act on "the current record" depend on where the table
 * stands, so the routines that wander save and restore the position. The stacks they use exist
 * from InitialiserModuleCursusModules on.
 */
#include "data/tables/CursusModules.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypeCursus* TableCursus = nullptr;
TypeCursus* TableModules = nullptr;
// Buffers for the stored form of a record, one per table, handed over at registration.
uint8_t TamponCursusStockee[kTailleCursusStockee] = {};
uint8_t TamponModuleStockee[kTailleCursusStockee] = {};
ServicesCursusType ServicesCursus;

namespace {

// Unset, no right is held.
bool AccordeCursusModules(const std::function<bool()>& droit) { return droit && droit(); }

// What tells the two tables apart; everything else is shared.
struct FamilleCursusModules {
  // A reference to the global pointer, so a table created or destroyed through the family is seen
  // at once by code using TableCursus or TableModules.
  TypeCursus*& Table;
  int32_t Emplacement;
  // Null until the module is initialised; until then saving does nothing and restoring answers
  // false.
  std::unique_ptr<TPile> Pile;
  uint32_t CommandeModifierLibelle;
  uint32_t CommandeModifierCode;
  uint32_t CommandeSupprimer;
  int32_t TailleInscrite = kTailleCursusStockee;  // ids below it are record numbers

  bool Existe() const { return Table != nullptr; }
  // Dereferences without a test: callers check Existe() or a non-zero Courant() first.
  TypeCursus& R() const { return *Table; }
  // 0 stands for no table, which lets callers test a single value.
  uint32_t Courant() const { return Existe() ? XiNumeroCourant(Table) : 0; }
  // Read at each call, since the number is filled in when the table is registered.
  int32_t Numero() const { return NumerosTables[Emplacement]; }
};

FamilleCursusModules cursus{TableCursus, kEmplacementCursus, nullptr, CM_MODIFIER_LIBELLE_CURSUS, CM_MODIFIER_CODE_CURSUS,
               CM_SUPPRIMER_CURSUS, kTailleCursusStockee};
FamilleCursusModules modules{TableModules, kEmplacementModules, nullptr, CM_MODIFIER_LIBELLE_MODULE, CM_MODIFIER_CODE_MODULE,
                CM_SUPPRIMER_MODULE, kTailleCursusStockee};

std::string LibelleCursusModules(const TypeCursus& r) { return texte_court::Lire(r.Libelle, kLongueurLibelleCursus); }
std::string Code(const TypeCursus& r) { return texte_court::Lire(r.Code, kLongueurCodeCursus); }

void CreerCursusModules(FamilleCursusModules& f) {
  // An existing table is destroyed first, so calling this again starts from an empty one.
  if (f.Existe()) {
    XiDetruireTable(f.Table);
    f.Table = nullptr;
  }
  // An alias of the global pointer, so XiCreerTable sets TableCursus or TableModules itself; the
  // segments below then take their addresses from its record.
  auto*& t = f.Table;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeCursus)), 4);
  XiDefinirIndex(t, kIndexCursusLibelleCode, 2, true);
  XiDefinirSegment(t, kIndexCursusLibelleCode, 1, t->Libelle, kLongueurLibelleCursus + 1, ComparerChaineCourte);
  XiDefinirSegment(t, kIndexCursusLibelleCode, 2, t->Code, kLongueurCodeCursus + 1, ComparerChaineCourte);
  // Serves PositionnerCursusModules, which looks up by ident when the ident isn't a record number.
  XiDefinirIndex(t, kIndexCursusIdent, 1, false);
  XiDefinirSegment(t, kIndexCursusIdent, 1, &t->Ident, 4, ComparerEntierLong);
  XiDefinirIndex(t, kIndexCursusCodeLibelle, 2, true);
  XiDefinirSegment(t, kIndexCursusCodeLibelle, 1, t->Code, kLongueurCodeCursus + 1, ComparerChaineCourte);
  XiDefinirSegment(t, kIndexCursusCodeLibelle, 2, t->Libelle, kLongueurLibelleCursus + 1, ComparerChaineCourte);
  // The extraction flag comes before the label; ChercherParLibelle fills both fields to search
  // here.
  XiDefinirIndex(t, kIndexCursusExtraction, 2, false);
  XiDefinirSegment(t, kIndexCursusExtraction, 1, &t->DansExtraction, 1, ComparerOctetInverse);
  XiDefinirSegment(t, kIndexCursusExtraction, 2, t->Libelle, kLongueurLibelleCursus + 1, ComparerChaineCourte);
}

void LibererCursusModules(FamilleCursusModules& f) {
  if (!f.Existe()) return;
  XiDetruireTable(f.Table);
  // The reset makes a second release harmless and lets Existe() answer false.
  f.Table = nullptr;
}

void SauverPositionCursusModules(FamilleCursusModules& f) {
  if (!f.Existe() || !f.Pile) return;
  // The record number itself travels in the pointer, so nothing is allocated. Each save needs one
  // restore, in reverse order when they are nested.
  f.Pile->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(f.Courant())));
}

bool RestaurerPositionCursusModules(FamilleCursusModules& f) {
  // When the table is gone the stack is left as it was, and the caller learns that no position was
  // restored.
  if (!f.Existe() || !f.Pile || !f.Pile->NonVide()) return false;
  return XiAllerA(f.Table, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(f.Pile->Depiler())));
}

bool PositionnerCursusModules(FamilleCursusModules& f, int32_t ident) {
  if (!f.Existe() || ident <= 0) return false;
  const uint32_t courant = f.Courant();
  bool trouve;
  // Small idents are record numbers, larger ones are searched. With a registered size of 100,
  // ident 57 goes straight to record 57, while 100 or 4096 goes through the index.
  if (ident < f.TailleInscrite) {
    trouve = XiAllerA(f.Table, static_cast<uint32_t>(ident));
  } else {
    // The search key is written into the table's own record, over the ident of the record that was
    // current.
    f.R().Ident = ident;
    XiChercher(f.Table, kIndexCursusIdent);
    trouve = StatutXi == XiTrouve;
  }
  // Going back to the former record also reloads what the search key overwrote.
  if (!trouve) XiAllerA(f.Table, courant);
  return trouve;
}

void InscrireCursusModules(FamilleCursusModules& f, uint8_t* tampon, const char* extension) {
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(f.Emplacement, VersionBase, ancienne);
  // Must be the size used for the registration below, because PositionnerCursusModules takes it as
  // the limit between record numbers and other idents.
  f.TailleInscrite = taille;
  // The base's version selects the reading conversion; the writing conversion is the same in both
  // cases.
  NumerosTables[f.Emplacement] = EnregistrerTablePersistante(
      tampon, reinterpret_cast<void**>(&f.Table), taille, extension,
      ancienne ? CursusAncienVersMemoire : CursusStockeVersMemoire, CursusMemoireVersStocke, nullptr, 0, nullptr,
      nullptr, nullptr, nullptr, nullptr, f.Emplacement == kEmplacementCursus ? PositionnerCursus : PositionnerModule,
      0);
}

// Sends the creation, or inserts the record; the record created is current.
bool CreerEnregistrement(FamilleCursusModules& f, uint32_t commande, const std::string& libelle, const std::string& code,
                         bool avecCode) {
  if (!f.Existe() || !DroitCreerCursusAccorde()) return false;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleCursusStockee];
    texte_court::Ecrire(payload, kLongueurLibelleCursus, libelle);
    texte_court::Ecrire(payload + kLongueurLibelleCursus + 1, kLongueurCodeCursus, code);
    int32_t ident = 0;
    // Without a code just the label field is sent, although the code field was filled in the
    // buffer.
    const int32_t taille = avecCode ? kTailleCursusStockee : kLongueurLibelleCursus + 1;
    if (EnvoyerCommandeServeur(commande, 0, taille, payload, false, &ident, 4) == 0) return false;
    // The server answers with the new ident. The result is false if that record can't be found
    // locally, even though the command was accepted.
    return PositionnerCursusModules(f, ident);
  }
  // Clears what is left of the record that was current, so that none of its fields slip into the
  // new one.
  f.R() = TypeCursus{};
  texte_court::Ecrire(f.R().Libelle, kLongueurLibelleCursus, libelle);
  texte_court::Ecrire(f.R().Code, kLongueurCodeCursus, avecCode ? code : std::string());
  XiInserer(f.Table);
  // A successful insertion is reported by XiTrouve, whereas the modification further down expects
  // XiAucun.
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, f.Numero(), 0);
  MarquerBaseModifiee();
  return true;
}

// Changes the label (code false) or the code of the current record.
bool ModifierTexteCursusModules(FamilleCursusModules& f, bool code, const std::string& texte) {
  const uint32_t courant = f.Courant();
  if (courant == 0 || !DroitModifierCursusAccorde()) return false;
  const int32_t longueur = code ? kLongueurCodeCursus : kLongueurLibelleCursus;
  // Sized for the label and used for the code too, so the code's maximum length must not exceed
  // the label's.
  uint8_t payload[kLongueurLibelleCursus + 1];
  texte_court::Ecrire(payload, longueur, texte);
  const uint32_t commande = code ? f.CommandeModifierCode : f.CommandeModifierLibelle;
  CommandeEnCours enCours(commande);
  // On this road the local record isn't touched; the answer says whether the command was accepted.
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(commande, f.R().Ident, longueur + 1, payload, false, nullptr, 0) != 0;
  // The extra byte is part of the short text's field, as in the payload that was just written.
  std::memcpy(code ? f.R().Code : f.R().Libelle, payload, static_cast<size_t>(longueur) + 1);
  XiModifier(f.Table);
  if (StatutXi != XiAucun) {
    // Reloads the record, dropping the text that was written into it but refused by the table.
    XiAllerA(f.Table, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, f.Numero(), f.R().Ident);
  MarquerBaseModifiee();
  return true;
}

// The deletion of the current record once its cascades are done (local road).
bool SupprimerCursusModules(FamilleCursusModules& f, uint32_t numero) {
  // The cascades may have moved the table, so the record is reached again by its number.
  if (!XiAllerA(f.Table, numero)) return false;
  // Notified before the deletion, while the record's ident can still be read.
  NotifierModificationTable(kOperationSuppression, f.Numero(), f.R().Ident);
  XiSupprimer(f.Table);
  MarquerBaseModifiee();
  return true;
}

void SupprimerNumero(FamilleCursusModules& f, uint32_t numero, bool (*supprimer)()) {
  if (!f.Existe()) return;
  SauverPositionCursusModules(f);
  // The deletion routine works on the current record, hence the move. Its answer is dropped, so a
  // refusal goes unnoticed by the caller.
  if (XiAllerA(f.Table, numero)) supprimer();
  RestaurerPositionCursusModules(f);
}

std::string LibelleAffiche(FamilleCursusModules& f, uint32_t numero, const std::function<bool()>& codes) {
  if (!f.Existe() || numero == 0) return std::string();
  SauverPositionCursusModules(f);
  std::string texte;
  if (XiAllerA(f.Table, numero)) {
    texte = LibelleCursusModules(f.R());
    const std::string code = Code(f.R());
    // The code is put in front when it isn't empty and the display option is set and answers true:
    // "M1" and "Algebra" give "M1 - Algebra".
    if (!code.empty() && codes && codes()) texte = code + " - " + texte;
  }
  RestaurerPositionCursusModules(f);
  return texte;
}

bool ChercherParLibelle(FamilleCursusModules& f, const std::string& texte) {
  if (!f.Existe() || XiNombre(f.Table) == 0) return false;
  f.R() = TypeCursus{};
  texte_court::Ecrire(f.R().Libelle, kLongueurLibelleCursus, texte);
  // The key asks for records that are in the extraction, since the flag is the index's first
  // segment.
  f.R().DansExtraction = 1;
  XiChercher(f.Table, kIndexCursusExtraction);
  // An inexact match is accepted too, so a partly typed label can still lead to a record.
  if (StatutXi == XiTrouve || StatutXi == XiTrouveDifferent) return true;
  // With no match the last record of the index is taken; the table is left there and not restored.
  return XiDernier(f.Table, kIndexCursusExtraction);
}

// Visits the records by label, then code, with each one current during the routine's call. A true
// from the routine stops the walk and becomes the answer; an empty table gives false.
bool ParcourirCursusModules(FamilleCursusModules& f, const std::function<bool(void*)>& routine, void* donnees) {
  if (!f.Existe()) return false;
  SauverPositionCursusModules(f);
  bool resultat = false;
  bool encore = XiPremier(f.Table, kIndexCursusLibelleCode);
  while (encore) {
    const uint32_t numero = f.Courant();
    // The next number is read before the routine runs, so the routine may delete the current
    // record or change its label without losing the way.
    const uint32_t suivant = XiSuivant(f.Table, kIndexCursusLibelleCode) ? f.Courant() : 0;
    // Looking for the next record moved the table, so it returns to the one the routine must see.
    XiAllerA(f.Table, numero);
    resultat = routine(donnees);
    if (resultat) break;
    // 0 marks the end. The walk also stops if the routine removed the record that was to come
    // next.
    encore = suivant != 0 && XiAllerA(f.Table, suivant);
  }
  RestaurerPositionCursusModules(f);
  return resultat;
}

std::string TexteCourant(FamilleCursusModules& f, bool code) {
  if (f.Courant() == 0) return std::string();
  return code ? Code(f.R()) : LibelleCursusModules(f.R());
}

}  // namespace

// These three rights guard the modules as well as the cursus; there is no separate right for
// modules.
bool DroitCreerCursusAccorde() { return AccordeCursusModules(ServicesCursus.DroitCreerCursus); }
bool DroitModifierCursusAccorde() { return AccordeCursusModules(ServicesCursus.DroitModifierCursus); }
bool DroitSupprimerCursusAccorde() { return AccordeCursusModules(ServicesCursus.DroitSupprimerCursus); }

void CreerTableCursus() { CreerCursusModules(cursus); }
void LibererTableCursus() { LibererCursusModules(cursus); }
void InscrireTableCursus() { InscrireCursusModules(cursus, TamponCursusStockee, kExtensionCursus); }
int32_t NumeroTableCursus() { return cursus.Numero(); }
void SauverPositionCursus() { SauverPositionCursusModules(cursus); }
bool RestaurerPositionCursus() { return RestaurerPositionCursusModules(cursus); }
bool PositionnerCursus(int32_t ident) { return PositionnerCursusModules(cursus, ident); }
void CreerTableModules() { CreerCursusModules(modules); }
void LibererTableModules() { LibererCursusModules(modules); }
void InscrireTableModules() { InscrireCursusModules(modules, TamponModuleStockee, kExtensionModules); }
int32_t NumeroTableModules() { return modules.Numero(); }
void SauverPositionModules() { SauverPositionCursusModules(modules); }
bool RestaurerPositionModules() { return RestaurerPositionCursusModules(modules); }
bool PositionnerModule(int32_t ident) { return PositionnerCursusModules(modules, ident); }

bool CursusStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion brings nothing to convert, so the memory record is left alone.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* r = static_cast<TypeCursus*>(table);
  *r = TypeCursus{};
  // The stored form is the label field, its length plus one byte, followed at once by the code
  // field. DansExtraction isn't part of it and returns to its default.
  texte_court::Copier(r->Libelle, o, kLongueurLibelleCursus);
  texte_court::Copier(r->Code, o + kLongueurLibelleCursus + 1, kLongueurCodeCursus);
  r->Ident = ident;
  return true;
}

// The older stored form is read for its label alone; the code stays empty.
bool CursusAncienVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  auto* r = static_cast<TypeCursus*>(table);
  *r = TypeCursus{};
  texte_court::Copier(r->Libelle, static_cast<const uint8_t*>(stocke), kLongueurLibelleCursus);
  r->Ident = ident;
  return true;
}

bool CursusMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeCursus*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  texte_court::Copier(o, r->Libelle, kLongueurLibelleCursus);
  texte_court::Copier(o + kLongueurLibelleCursus + 1, r->Code, kLongueurCodeCursus);
  // Writing also gives the memory record its ident, which matters for a record inserted locally
  // with its fields cleared.
  r->Ident = ident;
  return true;
}

bool CreerCursusParDefaut() {
  CommandeEnCours enCours(CM_CREER_CURSUS_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_CURSUS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return false;
}

bool CreerCursus(const std::string& libelle, const std::string& code) {
  return CreerEnregistrement(cursus, CM_CREER_CURSUS, libelle, code, true);
}

bool ModifierLibelleCursus(const std::string& libelle) { return ModifierTexteCursusModules(cursus, false, libelle); }
bool ModifierCodeCursus(const std::string& code) { return ModifierTexteCursusModules(cursus, true, code); }

bool SupprimerCursus() {
  const uint32_t numero = cursus.Courant();
  // A cursus that a class still refers to is refused before either road is taken.
  if (numero == 0 || !DroitSupprimerCursusAccorde() || CursusUtilise(numero)) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_CURSUS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_CURSUS, cursus.R().Ident, 0, nullptr, false, nullptr, 0) != 0;
  // What hangs on the cursus goes first: its contributions, its links to modules and its family
  // relations. The number is kept because these calls work by number and may move the table.
  SupprimerApportsDElement(numero, kGenreApportCursus);
  SupprimerModulesDuCursus(numero);
  if (ServicesCursus.SupprimerRelationsFamilleDeLElement)
    ServicesCursus.SupprimerRelationsFamilleDeLElement(numero, kGenreElementFamilleCursus);
  return SupprimerCursusModules(cursus, numero);
}

void SupprimerCursusNumero(uint32_t numero) { SupprimerNumero(cursus, numero, SupprimerCursus); }

void SupprimerCursusSelection(const EnsembleCardinaux& numeros) {
  // A copy, so the loop doesn't depend on the caller's set while deletions are under way. A cursus
  // that is refused doesn't stop the following ones.
  const std::vector<uint32_t> liste(numeros.Valeurs, numeros.Valeurs + numeros.Nombre);
  for (uint32_t numero : liste) SupprimerCursusNumero(numero);
}

bool CreerModulesParDefaut() {
  CommandeEnCours enCours(CM_CREER_MODULE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_MODULE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return false;
}

bool CreerModule(const std::string& libelle) {
  // The false flag keeps the code out: the server gets a label alone, and the local record an
  // empty code.
  return CreerEnregistrement(modules, CM_CREER_MODULE, libelle, std::string(), false);
}

bool CreerModuleAvecCode(const std::string& libelle, const std::string& code) {
  return CreerEnregistrement(modules, CM_CREER_MODULEAVECCODE, libelle, code, true);
}

bool ModifierLibelleModule(const std::string& libelle) { return ModifierTexteCursusModules(modules, false, libelle); }
bool ModifierCodeModule(const std::string& code) { return ModifierTexteCursusModules(modules, true, code); }

bool SupprimerModule() {
  const uint32_t numero = modules.Courant();
  // A module still linked to a cursus is refused, so unlike SupprimerCursus there are no cursus
  // links to remove below.
  if (numero == 0 || !DroitSupprimerCursusAccorde() || ModuleUtilise(numero)) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_MODULE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_MODULE, modules.R().Ident, 0, nullptr, false, nullptr, 0) != 0;
  SupprimerApportsDElement(numero, kGenreApportModule);
  if (ServicesCursus.SupprimerRelationsFamilleDeLElement)
    ServicesCursus.SupprimerRelationsFamilleDeLElement(numero, kGenreElementFamilleModule);
  return SupprimerCursusModules(modules, numero);
}

void SupprimerModuleNumero(uint32_t numero) { SupprimerNumero(modules, numero, SupprimerModule); }

void SupprimerModulesSelection(const EnsembleCardinaux& numeros) {
  const std::vector<uint32_t> liste(numeros.Valeurs, numeros.Valeurs + numeros.Nombre);
  for (uint32_t numero : liste) SupprimerModuleNumero(numero);
}

std::string LibelleCursus(uint32_t numero) { return LibelleAffiche(cursus, numero, ServicesCursus.AfficherCodesCursus); }
std::string LibelleModule(uint32_t numero) {
  return LibelleAffiche(modules, numero, ServicesCursus.AfficherCodesModules);
}
std::string LibelleCursusCourant() { return TexteCourant(cursus, false); }
std::string CodeCursusCourant() { return TexteCourant(cursus, true); }
std::string LibelleModuleCourant() { return TexteCourant(modules, false); }
std::string CodeModuleCourant() { return TexteCourant(modules, true); }

bool CursusUtilise(uint32_t numero) {
  // 0 is ruled out first: a class without a cursus holds 0 and would otherwise match.
  if (numero == 0 || TableRessources == nullptr) return false;
  struct Recherche {
    uint32_t Cursus;
    bool Trouve;
  } recherche{numero, false};
  ParcourirRessources(
      [](void* d) {
        auto* r = static_cast<Recherche*>(d);
        // Only classes count here, though other kinds can carry a cursus too. The walk ends at the
        // first match.
        r->Trouve = TableRessources->Genre == kGenreClasse && TableRessources->Classe.Cursus == r->Cursus;
        return r->Trouve;
      },
      &recherche);
  return recherche.Trouve;
}

bool ModuleUtilise(uint32_t numero) { return numero != 0 && !CursusDuModule(numero).empty(); }

bool RessourceACursus(uint32_t ressource) {
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  // The kind is tested as a range, so this relies on the order of the kind constants from
  // kGenreGroupe to kGenreOption. The fields are read only once the resource has been reached.
  const bool a = XiAllerA(TableRessources, ressource) && TableRessources->Genre >= kGenreGroupe &&
                 TableRessources->Genre <= kGenreOption && TableRessources->Classe.Cursus != 0;
  RestaurerPositionRessources();
  return a;
}

bool ChercherCursusParLibelle(const std::string& texte) { return ChercherParLibelle(cursus, texte); }
bool ChercherModuleParLibelle(const std::string& texte) { return ChercherParLibelle(modules, texte); }
bool ParcourirCursus(const std::function<bool(void*)>& routine, void* donnees) {
  return ParcourirCursusModules(cursus, routine, donnees);
}
bool ParcourirModules(const std::function<bool(void*)>& routine, void* donnees) {
  return ParcourirCursusModules(modules, routine, donnees);
}

int32_t HeuresApportsDuCursus(uint32_t numero) {
  int32_t heures = HeuresApportsDElement(numero, kGenreApportCursus);
  // The modules' hours are added to the cursus's own: 10 for the cursus and modules of 4 and 6
  // give 20.
  for (uint32_t module : ModulesDuCursus(numero)) heures += HeuresApportsDElement(module, kGenreApportModule);
  return heures;
}

int32_t HeuresApportsDuModule(uint32_t numero) { return HeuresApportsDElement(numero, kGenreApportModule); }

// Needed before any position is saved: without the stacks, the routines that wander would leave
// the table where they stopped.
void InitialiserModuleCursusModules() {
  cursus.Pile = std::make_unique<TPile>();
  modules.Pile = std::make_unique<TPile>();
}

void FinaliserModuleCursusModules() {
  // Destroys the tables and clears their pointers, then drops the stacks with any positions still
  // on them.
  LibererCursusModules(cursus);
  LibererCursusModules(modules);
  cursus.Pile.reset();
  modules.Pile.reset();
}
