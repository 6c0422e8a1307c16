/*
 * Holds the hours that a subject brings, under a course typology, to a curriculum or a module, and
 * converts these records between memory and their stored form. In memory a record refers to other
 * tables by record number, while stored and sent bytes carry idents, so the decoders need those
 * tables to resolve first. The add, modify and delete commands check the editing right, then send
 * the request to the server when EstHorsModeExclusif() is 1, or else change the table, notify the
 * change and mark the base modified. The table has one cursor and one record buffer, shared by all
 * the functions: searches overwrite both, so walks gather record numbers first and visit them
 * afterwards. InitialiserModuleApportsMatieres must run before positions can be saved, because it
 * creates the stack they go on.
 */
#include "data/tables/ApportsMatieres.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Verification.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypeApportMatiere* TableApportsMatieres = nullptr;
uint8_t TamponApportStocke[kTailleApportStockeMaximum] = {};

namespace {

// Stack of saved cursor positions; nested saves work as long as each one is matched by a restore.
std::unique_ptr<TPile> pileApportsMatieres;
std::unique_ptr<TVerificateurApportMatiere> verificateurApportsMatieres;
// Stored size chosen at registration. ApportAncienVersMemoire reads it to tell which of the two
// old layouts it is given.
int32_t tailleInscriteApportsMatieres = kTailleApportStocke;

bool ExisteApportsMatieres() { return TableApportsMatieres != nullptr; }
TypeApportMatiere& RApportsMatieres() { return *TableApportsMatieres; }
// Record numbers start above 0 here: 0 stands for no table or no current record, and callers test
// for it.
uint32_t CourantApportsMatieres() { return ExisteApportsMatieres() ? XiNumeroCourant(TableApportsMatieres) : 0; }

// The slot of the table that holds an element of a kind; -1 for an unknown kind.
int32_t EmplacementElement(uint8_t genre) {
  switch (genre) {
    case kGenreApportCursus: return kEmplacementCursus;
    case kGenreApportRessource: return kEmplacementRessources;
    case kGenreApportModule: return kEmplacementModules;
    default: return -1;
  }
}

// Record number of the typology that ChercherTypologieCours stops on, or 0 without a table or a
// match. The typology cursor is saved around the search, so callers keep their place.
uint32_t TypologieCours() {
  if (TableTypologiesCours == nullptr) return 0;
  SauverPositionTypologiesCours();
  const uint32_t numero = ChercherTypologieCours() ? XiNumeroCourant(TableTypologiesCours) : 0;
  RestaurerPositionTypologiesCours();
  return numero;
}

// Stored layout: hours at 0, subject ident at 4, kind at 8, element ident at 12, typology ident at
// 16. The initial fill keeps the padding at 9 to 11 at zero, so equal records give equal bytes.
// The creation payload in AjouterApportMatiere swaps the places of kind and typology, so the two
// layouts cannot be exchanged.
void EcrireStocke(const TypeApportMatiere& a, uint8_t* o) {
  std::fill(o, o + kTailleApportStocke, uint8_t{0});
  EncoderLE<int32_t>(a.Heures, o);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, a.Matiere), o + 4);
  o[8] = a.GenreElement;
  EncoderLE<int32_t>(IdentParNumero(EmplacementElement(a.GenreElement), a.Element), o + 12);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementTypologiesCours, a.Typologie), o + 16);
}

// The contributions of an element, in (subject, typology) order.
std::vector<uint32_t> CollecterElement(uint32_t element, uint8_t genre) {
  std::vector<uint32_t> apports;
  if (!ExisteApportsMatieres() || element == 0) return apports;
  const uint32_t courant = CourantApportsMatieres();
  // Subject and typology stay 0, below any real record number, so the search stops on the
  // element's first entry. With keys (kind, 7, 3, 1), (kind, 7, 5, 1) and (kind, 8, 2, 1), a
  // search for element 7 collects the first two and ends at the third. XiTrouveDifferent is
  // therefore an expected outcome here, not a failure.
  RApportsMatieres() = TypeApportMatiere{};
  RApportsMatieres().GenreElement = genre;
  RApportsMatieres().Element = element;
  XiChercher(TableApportsMatieres, kIndexApportElement);
  for (bool encore = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       encore && RApportsMatieres().GenreElement == genre && RApportsMatieres().Element == element;
       encore = XiSuivant(TableApportsMatieres, kIndexApportElement))
    apports.push_back(CourantApportsMatieres());
  // The search key was written over the current record, so going back also reloads the buffer.
  XiAllerA(TableApportsMatieres, courant);
  return apports;
}

// The contributions, in record order, that a test keeps.
template <class Test>
std::vector<uint32_t> CollecterSi(Test test) {
  // The test runs in the middle of the walk and the next step starts from the cursor, so whatever
  // the test calls must leave this table on the same record.
  std::vector<uint32_t> apports;
  if (!ExisteApportsMatieres()) return apports;
  const uint32_t courant = CourantApportsMatieres();
  for (bool encore = XiPremier(TableApportsMatieres, 0); encore; encore = XiSuivant(TableApportsMatieres, 0))
    if (test(RApportsMatieres())) apports.push_back(CourantApportsMatieres());
  XiAllerA(TableApportsMatieres, courant);
  return apports;
}

// Calls the routine with the table placed on each contribution in turn, and stops at the first
// true, which becomes the result; an empty list or a routine that answers false throughout gives
// false. Since the numbers were gathered beforehand, the routine may move the cursor or delete
// records.
bool VisiterApportsMatieres(const std::vector<uint32_t>& apports, const std::function<bool(void*)>& routine, void* donnees) {
  SauverPositionApportsMatieres();
  bool resultat = false;
  for (uint32_t apport : apports) {
    // A record deleted by an earlier call of the routine is skipped.
    if (!XiAllerA(TableApportsMatieres, apport)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionApportsMatieres();
  return resultat;
}

// Local road: the periods of the contribution, then the contribution.
bool SupprimerApportsMatieres(uint32_t apport) {
  // The periods refer to the contribution by its number, so they go while it still exists; the
  // cursor is set again afterwards because that cascade may move it.
  SupprimerPeriodesDeLApport(apport);
  if (!XiAllerA(TableApportsMatieres, apport)) return false;
  // The ident is read from the buffer, so the notification has to come before the record is
  // removed.
  NotifierModificationTable(kOperationSuppression, NumeroTableApportsMatieres(), RApportsMatieres().Ident);
  XiSupprimer(TableApportsMatieres);
  MarquerBaseModifiee();
  // Success is judged by the record no longer being reachable. After a success the cursor is not
  // on a useful record, so callers restore their own position.
  return !XiAllerA(TableApportsMatieres, apport);
}

// The contributions that apply to a resource (its curriculum and that curriculum's modules), in
// record order; `matiere` 0 keeps every subject.
std::vector<uint32_t> ApportsDeRessource(uint32_t ressource, uint32_t matiere) {
  std::vector<uint32_t> apports;
  if (!ExisteApportsMatieres() || TableRessources == nullptr) return apports;
  SauverPositionRessources();
  const bool existe = XiAllerA(TableRessources, ressource);
  const int32_t genre = existe ? TableRessources->Genre : -1;
  const uint32_t cursus = existe ? TableRessources->Classe.Cursus : 0;
  RestaurerPositionRessources();
  // The curriculum is read through Classe.Cursus for all three accepted kinds. Another kind, an
  // unknown resource (kind -1) or a resource without a curriculum gives an empty list.
  if ((genre != kGenreClasse && genre != kGenreTD && genre != kGenreOption) || cursus == 0) return apports;
  const std::vector<uint32_t> modules = ModulesDuCursus(cursus);
  const uint8_t structure = StructurePourGenreRessource(static_cast<uint8_t>(genre));
  return CollecterSi([&](const TypeApportMatiere& a) {
    if (matiere != 0 && a.Matiere != matiere) return false;
    const bool duCursus = (a.GenreElement == kGenreApportCursus && a.Element == cursus) ||
                          (a.GenreElement == kGenreApportModule &&
                           std::find(modules.begin(), modules.end(), a.Element) != modules.end());
    // The structure of the typology must be the one expected for the kind of resource, so a class
    // and a TD of the same curriculum receive different contributions.
    if (!duCursus || StructureTypologieCours(a.Typologie) != structure) return false;
    // A class takes all that match; a TD or an option takes only those ticked for it.
    // XiNumeroCourant is the record being tested, since CollecterSi is standing on it.
    return genre == kGenreClasse || ApportCochePour(ressource, XiNumeroCourant(TableApportsMatieres));
  });
}

}  // namespace

void CreerTableApportsMatieres() {
  LibererTableApportsMatieres();
  // A reference to the global pointer, so that the table made by XiCreerTable is seen here. The
  // segments below take addresses inside that record, which is why they can only be defined after
  // the creation.
  auto*& t = TableApportsMatieres;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeApportMatiere)), 2);
  // Unique on (kind, element, subject, typology): an element has one record per subject and
  // typology, and further hours are added to it. The segment order also serves CollecterElement,
  // which needs an element's entries to be adjacent.
  XiDefinirIndex(t, kIndexApportElement, 4, true);
  XiDefinirSegment(t, kIndexApportElement, 1, &t->GenreElement, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexApportElement, 2, &t->Element, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexApportElement, 3, &t->Matiere, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexApportElement, 4, &t->Typologie, 4, ComparerCardinal);
  // Not unique, because records inserted locally hold ident 0 until ApportMemoireVersStocke gives
  // them one, and several may be waiting at once.
  XiDefinirIndex(t, kIndexIdentApport, 1, false);
  XiDefinirSegment(t, kIndexIdentApport, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererTableApportsMatieres() {
  if (!ExisteApportsMatieres()) return;
  XiDetruireTable(TableApportsMatieres);
  TableApportsMatieres = nullptr;
}

void SauverPositionApportsMatieres() {
  if (!ExisteApportsMatieres() || !pileApportsMatieres) return;
  // The stack holds pointers, so the record number itself is cast to one; it is never
  // dereferenced, and the restore casts it back.
  pileApportsMatieres->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantApportsMatieres())));
}

// Pops even if the saved record has since been deleted; the answer is then false.
bool RestaurerPositionApportsMatieres() {
  if (!ExisteApportsMatieres() || !pileApportsMatieres || !pileApportsMatieres->NonVide()) return false;
  return XiAllerA(TableApportsMatieres, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileApportsMatieres->Depiler())));
}

bool PositionnerApportMatiere(int32_t ident) {
  if (!ExisteApportsMatieres() || ident <= 0) return false;
  const uint32_t courant = CourantApportsMatieres();
  bool trouve;
  // An ident below kTailleApportStocke is taken as a record number, and any other is looked up
  // through the ident index.
  if (ident < kTailleApportStocke) {
    trouve = XiAllerA(TableApportsMatieres, static_cast<uint32_t>(ident));
  } else {
    RApportsMatieres().Ident = ident;
    XiChercher(TableApportsMatieres, kIndexIdentApport);
    trouve = StatutXi == XiTrouve;
  }
  // The ident lookup wrote into the buffer, so a failed search returns to the former record and
  // reloads it.
  if (!trouve) XiAllerA(TableApportsMatieres, courant);
  return trouve;
}

// Turns stored bytes into a record, replacing idents by record numbers. An entry whose subject,
// element or typology does not resolve is refused and the destination is left untouched; a
// typology ident of 0 is refused too. A deletion carries nothing to decode and is accepted at
// once.
bool ApportStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const uint8_t genre = o[8];
  if (genre != kGenreApportCursus && genre != kGenreApportModule) return false;
  const uint32_t matiere = NumeroParIdent(kEmplacementMatieres, DecoderLE<int32_t>(o + 4));
  const uint32_t element = NumeroParIdent(EmplacementElement(genre), DecoderLE<int32_t>(o + 12));
  const int32_t identTypologie = DecoderLE<int32_t>(o + 16);
  const uint32_t typologie = identTypologie != 0 ? NumeroParIdent(kEmplacementTypologiesCours, identTypologie) : 0;
  if (matiere == 0 || element == 0 || typologie == 0) return false;
  *static_cast<TypeApportMatiere*>(table) =
      TypeApportMatiere{ident, DecoderLE<int32_t>(o), matiere, genre, element, typologie};
  return true;
}

// Reads the older layouts, which have no typology: the one found by TypologieCours is given to
// each record. Unlike ApportStockeVersMemoire, this accepts an unresolved typology (0) and the
// resource kind, both of which VerifierArticle later reports.
bool ApportAncienVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  TypeApportMatiere a{ident, 0, 0, kGenreApportRessource, 0, TypologieCours()};
  // From 112 bytes up, the entry is tied to a resource: subject at 0, resource at 4, hours at 108.
  // Shorter entries have hours, subject, kind and element at the same offsets as EcrireStocke.
  if (tailleInscriteApportsMatieres >= 112) {
    a.Matiere = NumeroParIdent(kEmplacementMatieres, DecoderLE<int32_t>(o));
    a.Element = NumeroParIdent(kEmplacementRessources, DecoderLE<int32_t>(o + 4));
    a.Heures = DecoderLE<int32_t>(o + 108);
  } else {
    a.Heures = DecoderLE<int32_t>(o);
    a.Matiere = NumeroParIdent(kEmplacementMatieres, DecoderLE<int32_t>(o + 4));
    a.GenreElement = o[8];
    const int32_t emplacement = EmplacementElement(a.GenreElement);
    a.Element = emplacement >= 0 ? NumeroParIdent(emplacement, DecoderLE<int32_t>(o + 12)) : 0;
  }
  if (a.Matiere == 0 || a.Element == 0) return false;
  *static_cast<TypeApportMatiere*>(table) = a;
  return true;
}

// The ident is not part of the stored bytes; it comes from the caller and is put back in the
// memory record, which replaces the 0 of a record inserted locally.
bool ApportMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* a = static_cast<TypeApportMatiere*>(table);
  EcrireStocke(*a, static_cast<uint8_t*>(stocke));
  a->Ident = ident;
  return true;
}

void InscrireTableApportsMatieres() {
  verificateurApportsMatieres.reset();
  bool ancienne = false;
  // Must come before the registration: it sets the entry size and, through ancienne, which decoder
  // is registered.
  tailleInscriteApportsMatieres = TailleStockeePourVersion(kEmplacementApportsMatieres, VersionBase, ancienne);
  const int32_t numero = EnregistrerTablePersistante(
      TamponApportStocke, reinterpret_cast<void**>(&TableApportsMatieres), tailleInscriteApportsMatieres, kExtensionApportsMatieres,
      ancienne ? ApportAncienVersMemoire : ApportStockeVersMemoire, ApportMemoireVersStocke, nullptr, 0, nullptr,
      nullptr, nullptr, nullptr, nullptr, PositionnerApportMatiere, 0);
  NumerosTables[kEmplacementApportsMatieres] = numero;
  // Built last because it needs the table number that the registration returns.
  verificateurApportsMatieres = std::make_unique<TVerificateurApportMatiere>(numero);
}

int32_t NumeroTableApportsMatieres() { return NumerosTables[kEmplacementApportsMatieres]; }

// Has no local road: when the command is not sent, nothing is created and the answer is false.
bool CreerApportsMatieresParDefaut() {
  CommandeEnCours enCours(CM_CREER_APPORTS_MATIERE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_APPORTS_MATIERE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return false;
}

// Adds hours for a subject and typology to a curriculum or module. On the local road, an existing
// record for the same four keys receives the hours instead of a second record being made.
bool AjouterApportMatiere(int32_t heures, uint32_t matiere, uint32_t element, uint8_t genreElement,
                          uint32_t typologie) {
  if (!ExisteApportsMatieres() || !DroitModifierCursusAccorde()) return false;
  const int32_t emplacement = EmplacementElement(genreElement);
  if (emplacement < 0) return false;
  CommandeEnCours enCours(CM_AJOUTER_APPORT_POUR_MATIERE_ET_ELEMENT);
  if (EstHorsModeExclusif() == 1) {
    // The creation payload has its own order: hours, subject, typology, element, kind.
    uint8_t payload[kTailleApportStocke] = {};
    EncoderLE<int32_t>(heures, payload);
    EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, matiere), payload + 4);
    EncoderLE<int32_t>(IdentParNumero(kEmplacementTypologiesCours, typologie), payload + 8);
    EncoderLE<int32_t>(IdentParNumero(emplacement, element), payload + 12);
    payload[16] = genreElement;
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_AJOUTER_APPORT_POUR_MATIERE_ET_ELEMENT, 0, sizeof payload, payload, false, &ident,
                               4) == 0)
      return false;
    // The server answers with the ident of the record, so true also means that the record is
    // already present in this table and is now current.
    return PositionnerApportMatiere(ident);
  }
  if (!NumeroExiste(kEmplacementMatieres, matiere) || !NumeroExiste(emplacement, element)) return false;
  // Leaves the typology table on this typology; its former position is not restored.
  if (typologie != 0 && TableTypologiesCours != nullptr) XiAllerA(TableTypologiesCours, typologie);
  if (ChercherApportMatiere(genreElement, element, matiere, typologie)) {
    // Hours accumulate: 10 already recorded and 5 added give 15. Adding 0 would change nothing and
    // is refused, although a new record may be created with 0 hours.
    if (heures == 0) return false;
    RApportsMatieres().Heures += heures;
    if (!XiModifier(TableApportsMatieres)) return false;
    NotifierModificationTable(kOperationModification, NumeroTableApportsMatieres(), RApportsMatieres().Ident);
    MarquerBaseModifiee();
    return true;
  }
  // The element itself has no such record at this point, so a hit comes from elsewhere in a
  // curriculum. If a curriculum already has subject 3 with typology 1, adding that pair to one of
  // its modules is refused.
  if (ApportDejaDansCursus(CursusConcernes(genreElement, element), matiere, typologie)) return false;
  RApportsMatieres() = TypeApportMatiere{0, heures, matiere, genreElement, element, typologie};
  XiInserer(TableApportsMatieres);
  if (StatutXi != XiTrouve) return false;
  // The new record has no ident yet, hence the 0.
  NotifierModificationTable(kOperationInsertion, NumeroTableApportsMatieres(), 0);
  MarquerBaseModifiee();
  return true;
}

// Replaces the current contribution while keeping its ident. The argument must be a separate copy,
// not the table's own record, because the searches below overwrite that buffer before the new
// values are written.
bool ModifierApportMatiere(const TypeApportMatiere& apport) {
  const uint32_t courant = CourantApportsMatieres();
  if (courant == 0 || !DroitModifierCursusAccorde()) return false;
  CommandeEnCours enCours(CM_MODIFIER_APPORT_MATIERE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleApportStocke];
    EcrireStocke(apport, payload);
    return EnvoyerCommandeServeur(CM_MODIFIER_APPORT_MATIERE, RApportsMatieres().Ident, sizeof payload, payload, false, nullptr,
                                  0) != 0;
  }
  // Copied before the first search, which reuses the buffer; the comparisons and the final ident
  // depend on it.
  const TypeApportMatiere ancien = RApportsMatieres();
  // A pair the element already has elsewhere is refused by the unique index; refused here first so
  // that nothing is deleted for a change that cannot be written.
  if (ChercherApportMatiere(apport.GenreElement, apport.Element, apport.Matiere, apport.Typologie) &&
      CourantApportsMatieres() != courant) {
    // A successful search moved the cursor to the other record; the caller gets its own back.
    XiAllerA(TableApportsMatieres, courant);
    return false;
  }
  XiAllerA(TableApportsMatieres, courant);
  // The curricula of the record's own element: for a module, those that include that module.
  if ((apport.Matiere != ancien.Matiere || apport.Typologie != ancien.Typologie) &&
      ApportDejaDansCursus(CursusConcernes(apport.GenreElement, apport.Element), apport.Matiere, apport.Typologie))
    return false;
  // Periods belong to the structure of the typology, so they are dropped when it changes, and kept
  // when the new typology has the same structure. The cursor is set again because the cascade may
  // move it.
  if (apport.Typologie != ancien.Typologie &&
      StructureTypologieCours(apport.Typologie) != StructureTypologieCours(ancien.Typologie)) {
    SupprimerPeriodesDeLApport(courant);
    if (!XiAllerA(TableApportsMatieres, courant)) return false;
  }
  RApportsMatieres() = apport;
  // The caller's ident is ignored: the record keeps the one it is known by in the base and on the
  // server.
  RApportsMatieres().Ident = ancien.Ident;
  if (!XiModifier(TableApportsMatieres)) {
    // Reloads the record, so that the refused values do not stay in the buffer.
    XiAllerA(TableApportsMatieres, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableApportsMatieres(), RApportsMatieres().Ident);
  MarquerBaseModifiee();
  return true;
}

// Acts on the current contribution. On the server road, true means that the command was accepted;
// on the local road, that the record is gone.
bool SupprimerApportMatiere() {
  const uint32_t apport = CourantApportsMatieres();
  if (apport == 0 || !DroitModifierCursusAccorde()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_APPORT_MATIERE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_APPORT_MATIERE, RApportsMatieres().Ident, 0, nullptr, false, nullptr, 0) != 0;
  return SupprimerApportsMatieres(apport);
}

// Deletes a contribution by number through the ordinary command, so the right and the choice of
// road still apply. An unknown number does nothing.
void SupprimerApportMatiereNumero(uint32_t numero) {
  if (!ExisteApportsMatieres()) return;
  SauverPositionApportsMatieres();
  if (XiAllerA(TableApportsMatieres, numero)) SupprimerApportMatiere();
  RestaurerPositionApportsMatieres();
}

void SupprimerApportsMatieres(const EnsembleCardinaux& numeros) {
  // Copied first, so that a change to the set during the deletions does not disturb the loop.
  const std::vector<uint32_t> liste(numeros.Valeurs, numeros.Valeurs + numeros.Nombre);
  for (uint32_t numero : liste) SupprimerApportMatiereNumero(numero);
}

bool SupprimerApportsDeLaMatiere(uint32_t matiere) {
  if (!ExisteApportsMatieres() || !DroitModifierCursusAccorde()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_APPORTS_MATIERE_DE_MATIERE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[4];
    EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, matiere), payload);
    return EnvoyerCommandeServeur(CM_SUPPRIMER_APPORTS_MATIERE_DE_MATIERE, 0, sizeof payload, payload, false, nullptr,
                                  0) != 0;
  }
  const uint32_t courant = CourantApportsMatieres();
  // The list is complete before the first deletion, since removing records during the walk would
  // pull them from under the cursor. Finding none still answers true.
  for (uint32_t apport : CollecterSi([matiere](const TypeApportMatiere& a) { return a.Matiere == matiere; }))
    SupprimerApportsMatieres(apport);
  XiAllerA(TableApportsMatieres, courant);
  return true;
}

bool SupprimerApportsDElement(uint32_t element, uint8_t genreElement) {
  if (!ExisteApportsMatieres() || !DroitModifierCursusAccorde()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_APPORTS_MATIERE_ELEMENT_DU_GENRE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[8] = {};
    // Payload: kind at 0, three zero bytes, element ident at 4.
    payload[0] = genreElement;
    EncoderLE<int32_t>(IdentParNumero(EmplacementElement(genreElement), element), payload + 4);
    return EnvoyerCommandeServeur(CM_SUPPRIMER_APPORTS_MATIERE_ELEMENT_DU_GENRE, 0, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  }
  const uint32_t courant = CourantApportsMatieres();
  for (uint32_t apport : CollecterElement(element, genreElement)) SupprimerApportsMatieres(apport);
  XiAllerA(TableApportsMatieres, courant);
  return true;
}

// Exact search on the four keys. A hit leaves the table on the record found; a miss returns to the
// former one. Either way the buffer is rewritten, so changes not yet written with XiModifier are
// lost.
bool ChercherApportMatiere(uint8_t genreElement, uint32_t element, uint32_t matiere, uint32_t typologie) {
  if (!ExisteApportsMatieres()) return false;
  const uint32_t courant = CourantApportsMatieres();
  RApportsMatieres() = TypeApportMatiere{0, 0, matiere, genreElement, element, typologie};
  XiChercher(TableApportsMatieres, kIndexApportElement);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableApportsMatieres, courant);
  return false;
}

// Whether one of these curricula has the subject and typology, directly or through one of its
// modules. The position is saved because a hit in ChercherApportMatiere moves the cursor.
bool ApportDejaDansCursus(const std::vector<uint32_t>& cursus, uint32_t matiere, uint32_t typologie) {
  if (!ExisteApportsMatieres()) return false;
  SauverPositionApportsMatieres();
  bool trouve = false;
  for (uint32_t c : cursus) {
    trouve = ChercherApportMatiere(kGenreApportCursus, c, matiere, typologie);
    // The modules are looked up only when the curriculum has no direct match.
    for (uint32_t module : trouve ? std::vector<uint32_t>{} : ModulesDuCursus(c))
      if ((trouve = ChercherApportMatiere(kGenreApportModule, module, matiere, typologie))) break;
    if (trouve) break;
  }
  RestaurerPositionApportsMatieres();
  return trouve;
}

// A module can be part of several curricula, and a change to it has to suit them all. Other kinds
// give an empty list, for which ApportDejaDansCursus finds nothing.
std::vector<uint32_t> CursusConcernes(uint8_t genreElement, uint32_t element) {
  if (genreElement == kGenreApportCursus) return {element};
  if (genreElement == kGenreApportModule) return CursusDuModule(element);
  return {};
}

bool ParcourirApportsDElement(uint32_t element, uint8_t genreElement, const std::function<bool(void*)>& routine,
                             void* donnees) {
  return ExisteApportsMatieres() && VisiterApportsMatieres(CollecterElement(element, genreElement), routine, donnees);
}

int32_t NombreApportsDElement(uint32_t element, uint8_t genreElement) {
  return static_cast<int32_t>(CollecterElement(element, genreElement).size());
}

namespace {

// The subject is implicit: it is the current record of the subject table, and 0 when that table is
// absent. The two functions on a subject's contributions below depend on that cursor.
uint32_t MatiereCourante() {
  void* matieres = TableDeLEmplacement(kEmplacementMatieres);
  return matieres != nullptr ? XiNumeroCourant(matieres) : 0;
}

std::vector<uint32_t> ApportsDeLaMatiere(uint32_t matiere) {
  if (matiere == 0) return {};
  return CollecterSi([matiere](const TypeApportMatiere& a) { return a.Matiere == matiere; });
}

}  // namespace

bool ParcourirApportsDeLaMatiere(const std::function<bool(void*)>& routine, void* donnees) {
  return ExisteApportsMatieres() && VisiterApportsMatieres(ApportsDeLaMatiere(MatiereCourante()), routine, donnees);
}

int32_t NombreApportsDeLaMatiere() { return static_cast<int32_t>(ApportsDeLaMatiere(MatiereCourante()).size()); }

bool ParcourirApportsDeLaTypologie(const std::function<bool(void*)>& routine, void* donnees) {
  if (!ExisteApportsMatieres() || TableTypologiesCours == nullptr) return false;
  // Read once before the walk, so the routine may move the typology table without changing what is
  // visited.
  const uint32_t typologie = XiNumeroCourant(TableTypologiesCours);
  if (typologie == 0) return false;
  return VisiterApportsMatieres(CollecterSi([typologie](const TypeApportMatiere& a) { return a.Typologie == typologie; }), routine,
                 donnees);
}

// Visits the curriculum's own contributions, then those of its modules in the order
// ModulesDuCursus gives. A true from the routine ends the whole visit, remaining modules included.
bool ParcourirApportsDuCursusEtModules(uint32_t cursus, const std::function<bool(void*)>& routine, void* donnees) {
  if (!ExisteApportsMatieres()) return false;
  std::vector<uint32_t> apports = CollecterElement(cursus, kGenreApportCursus);
  for (uint32_t module : ModulesDuCursus(cursus)) {
    const std::vector<uint32_t> duModule = CollecterElement(module, kGenreApportModule);
    apports.insert(apports.end(), duModule.begin(), duModule.end());
  }
  return VisiterApportsMatieres(apports, routine, donnees);
}

bool ParcourirApportsDeRessource(uint32_t ressource, const std::function<bool(void*)>& routine, void* donnees) {
  return ExisteApportsMatieres() && VisiterApportsMatieres(ApportsDeRessource(ressource, 0), routine, donnees);
}

bool ParcourirApportsDeRessourcePourMatiere(uint32_t ressource, uint32_t matiere,
                                            const std::function<bool(void*)>& routine, void* donnees) {
  // Subject 0 is stopped here because ApportsDeRessource takes it to mean every subject.
  return ExisteApportsMatieres() && matiere != 0 && VisiterApportsMatieres(ApportsDeRessource(ressource, matiere), routine, donnees);
}

// Sum over all subjects and typologies: records of 20 and 10 hours give 30. An element without
// contributions gives 0.
int32_t HeuresApportsDElement(uint32_t element, uint8_t genreElement) {
  if (!ExisteApportsMatieres()) return 0;
  const uint32_t courant = CourantApportsMatieres();
  int32_t heures = 0;
  for (uint32_t apport : CollecterElement(element, genreElement))
    if (XiAllerA(TableApportsMatieres, apport)) heures += RApportsMatieres().Heures;
  XiAllerA(TableApportsMatieres, courant);
  return heures;
}

bool TypologieDansApports(uint32_t typologie) {
  return typologie != 0 &&
         !CollecterSi([typologie](const TypeApportMatiere& a) { return a.Typologie == typologie; }).empty();
}

uint8_t StructureDeLApport(uint32_t apport) {
  if (!ExisteApportsMatieres()) return kStructureAucune;
  const uint32_t courant = CourantApportsMatieres();
  const uint32_t typologie = XiAllerA(TableApportsMatieres, apport) ? RApportsMatieres().Typologie : 0;
  // The position is restored before the typology is examined, so an unknown contribution leaves
  // the caller's record current as well.
  XiAllerA(TableApportsMatieres, courant);
  if (typologie == 0 || !NumeroExiste(kEmplacementTypologiesCours, typologie)) return kStructureAucune;
  return StructureTypologieCours(typologie);
}

// Plugs this table into the hooks that typologies and resources call, so those modules can check
// or clean up contributions without calling it directly. The resource hooks take no number: they
// work on the current record of the resource table, which must be set before they are called.
void InstallerCascadesApports() {
  TypologieUtiliseeParApports = TypologieDansApports;
  SupprimerPeriodesDesApportsDeLaTypologie = [](uint32_t typologie) {
    for (uint32_t apport :
         CollecterSi([typologie](const TypeApportMatiere& a) { return a.Typologie == typologie; }))
      SupprimerPeriodesDeLApport(apport);
  };
  CascadesRessources.SupprimerApportsDElement = [](int32_t genre) {
    if (TableRessources != nullptr)
      SupprimerApportsDElement(XiNumeroCourant(TableRessources), static_cast<uint8_t>(genre));
  };
  CascadesRessources.SupprimerPeriodesDeLaRessource = [] {
    if (TableRessources != nullptr) SupprimerPeriodesDeLaRessource(XiNumeroCourant(TableRessources));
  };
  CascadesRessources.CopierPeriodesRessource = CopierPeriodesRessource;
}

// VerifierArticle notes the faulty records in aSupprimer_, and they are deleted only once the base
// check has finished, so that it does not lose its place. The list is emptied first, so nothing
// remains from an earlier run.
void TVerificateurApportMatiere::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  aSupprimer_.clear();
  TVerificateurNetXi::Verifier(options, erreur);
  const std::vector<uint32_t> apports = std::move(aSupprimer_);
  aSupprimer_.clear();
  for (uint32_t apport : apports) SupprimerApportMatiereNumero(apport);
}

bool TVerificateurApportMatiere::VerifierArticle(TErreur*& erreur) {
  erreur = nullptr;
  if (!ExisteApportsMatieres()) return true;
  const TypeApportMatiere a = RApportsMatieres();
  // The order matters: the kind is checked before EmplacementElement is used, so NumeroExiste is
  // never given the slot -1.
  const bool valide = NumeroExiste(kEmplacementMatieres, a.Matiere) &&
                      NumeroExiste(kEmplacementTypologiesCours, a.Typologie) &&
                      StructureTypologieCours(a.Typologie) != kStructureAucune &&
                      (a.GenreElement == kGenreApportCursus || a.GenreElement == kGenreApportModule) &&
                      NumeroExiste(EmplacementElement(a.GenreElement), a.Element);
  if (valide) return true;
  // Allocated for the caller through the reference. The message is in Latin-1, where E8 is è; the
  // escape ends there because r is not a hexadecimal digit.
  erreur = new TErreur("Erreur sur l apport mati\xE8re numero = " + std::to_string(CourantApportsMatieres()));
  // The option is a bit number, hence the shift. Without correction the error is reported and the
  // record stays.
  if (OptionsCourantes() & (1u << OV_AvecCorrection)) aSupprimer_.push_back(CourantApportsMatieres());
  // True even for a faulty record; the fault is told by erreur alone.
  return true;
}

// The module keeps ownership. The pointer is null before registration, and a new registration or
// the finalisation destroys the object.
TVerificateurApportMatiere* VerificateurApportsMatieres() { return verificateurApportsMatieres.get(); }

void InitialiserModuleApportsMatieres() {
  pileApportsMatieres = std::make_unique<TPile>();
  InstallerCascadesApports();
}

void FinaliserModuleApportsMatieres() {
  // The verifier goes before the table whose number it was built with. Once the stack is gone,
  // saving a position does nothing and restoring one answers false.
  verificateurApportsMatieres.reset();
  LibererTableApportsMatieres();
  pileApportsMatieres.reset();
}
