/*
 * Keeps teachers, groups, classes, their parts and rooms in one Xi table, converts them to and
 * from a fixed-size stored record, and offers searches, walks and derived values over them.
 * TableRessources serves both as the current record and as the key buffer: a search writes its key
 * fields there and then seeks an index. Functions that must not disturb the current resource push
 * its number on pileRessources and pop it afterwards, so InitialiserModuleRessources has to run
 * first. Walks generally collect record numbers before visiting them, which lets a routine move
 * the cursor or change records. References to other tables are record numbers in memory and ids
 * when stored.
 */
#include "data/tables/Ressources.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

// After a move this buffer holds the current record; while a search is prepared it holds a key
// instead. A field needed later must therefore be copied out before any search on this table.
TypeRessource* TableRessources = nullptr;
uint8_t TamponRessourceStockee[kTailleRessourceStockee] = {};
// Highest Ordre met while records were loaded. It restarts at 0 with a new table and is raised by
// RessourceStockeeVersMemoire.
uint32_t SequenceRessources = 0;

namespace {

// Saved record numbers, last in, first out, so that functions which save the position can call one
// another. While it is unset, saving does nothing and restoring answers false.
std::unique_ptr<TPile> pileRessources;

// Slots of the tables the resources refer to.
// The status ratio sought for a teacher whose status id is unknown (T2 / T1 x 10000).
constexpr int32_t kRatioStatutParDefaut = 4887;

// Offsets of the stored record.
namespace st {
// From offset 184 on, the same bytes have a different layout for each family of kinds:
// kQuotiteService, kNombreSalles and kCalendrier all start there. The kind byte at 180 decides
// which layout applies, so it must be read first.
constexpr int kIdentifiant = 0, kNom = 81, kCode = 112, kPartition = 132, kEffectifSaisi = 140,
              kEffectifCalcule = 144, kHorsEnseignement = 152, kMaxJour = 156, kMaxHebdo = 160, kDomaine = 164,
              kProprietaire = 171, kOrdre = 176, kGenre = 180, kBloc = 184;
// Teacher.
constexpr int kQuotiteService = 184, kModeCalculHS = 216, kCivilite = 220, kStatut = 224, kMotDePasse = 228,
              kPrenom = 259, kEmail = 290, kNomJeuneFille = 341, kAdresse1 = 372, kAdresse2 = 433,
              kCodePostal = 494, kVille = 500, kTelFixe = 504, kTelPortable = 525, kDate = 552;
// Room.
constexpr int kNombreSalles = 184, kProtection = 188, kSite = 192;
// Group, class, part.
constexpr int kCalendrier = 184, kCursus = 188, kLiens = 192;
}  // namespace st

bool ExisteRessources() { return TableRessources != nullptr; }

// The value is copied byte by byte because the stored record is a plain byte array, with no
// promise that an offset is aligned for T.
template <class T>
T LireRessources(const uint8_t* o, int decalage) {
  T v;
  std::memcpy(&v, o + decalage, sizeof v);
  return v;
}

template <class T>
void EcrireRessources(uint8_t* o, int decalage, T v) {
  std::memcpy(o + decalage, &v, sizeof v);
}

// A stored short text into a field of the record: the length is bounded by the field.
void CopierTexteStocke(uint8_t* champ, int32_t longueur, const uint8_t* stocke) {
  // The first byte is the text's length. With a field of 30, a stored length of 45 is cut to 30
  // and the first 30 bytes are kept.
  const uint8_t n = stocke[0] > longueur ? static_cast<uint8_t>(longueur) : stocke[0];
  // The field takes longueur + 1 bytes, length byte included. Clearing all of it removes the tail
  // of a longer text that was there before.
  std::memset(champ, 0, static_cast<size_t>(longueur) + 1);
  champ[0] = n;
  std::memcpy(champ + 1, stocke + 1, n);
}

// Writes the length byte and the text, and leaves the bytes after them alone: the caller must have
// cleared the stored record beforehand.
void EcrireTexteStocke(uint8_t* stocke, const uint8_t* champ, int32_t longueur) {
  const uint8_t n = champ[0] > longueur ? static_cast<uint8_t>(longueur) : champ[0];
  stocke[0] = n;
  std::memcpy(stocke + 1, champ + 1, n);
}

// Collect-then-visit over record numbers: each is visited when it still exists and, with a filter,
// still passes it.
bool VisiterRessources(const std::vector<uint32_t>& numeros, RoutineRessource routine, void* donnees,
             bool (*filtre)(const void*) = nullptr, const void* argument = nullptr) {
  // The result is true when a routine stopped the walk and false when the list ran out or was
  // empty.
  bool resultat = false;
  SauverPositionRessources();
  for (uint32_t n : numeros) {
    // An earlier call of the routine may have deleted this record since its number was collected.
    if (!XiAllerA(TableRessources, n)) continue;
    // The test runs again at visiting time, as an earlier call may have changed this record so
    // that it no longer belongs to the walk.
    if (filtre != nullptr && !filtre(argument)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  // The caller's resource comes back even after a stop, so a routine that finds something must
  // hand it over through donnees rather than by leaving it current.
  RestaurerPositionRessources();
  return resultat;
}

// The record numbers of an index, from a rank on, that pass a test of the current record; the
// walk stops at the first record the `fin` test refuses (when given).
template <class Test, class Fin>
std::vector<uint32_t> CollecterRessources(int32_t index, bool depuisCourant, Test test, Fin fin) {
  std::vector<uint32_t> numeros;
  SauverPositionRessources();
  // Starting from the current record requires that there is one; otherwise the list stays empty.
  // In the other case the walk starts at the index's first record.
  bool b = depuisCourant ? XiNumeroCourant(TableRessources) != 0 : XiPremier(TableRessources, index);
  for (; b; b = XiSuivant(TableRessources, index)) {
    if (!fin()) break;
    if (test()) numeros.push_back(XiNumeroCourant(TableRessources));
  }
  RestaurerPositionRessources();
  return numeros;
}

std::vector<uint32_t> CollecterTous(int32_t index, bool (*test)(const void*), const void* argument) {
  return CollecterRessources(index, false, [&] { return test(argument); }, [] { return true; });
}

// Gives 0 when the slot has no registered table, when the table is not created, or when it has no
// current record; the walks below then look for resources whose reference is 0.
uint32_t NumeroCourantEmplacement(int32_t emplacement) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  if (d == nullptr || d->VariableTable == nullptr || *d->VariableTable == nullptr) return 0;
  return XiNumeroCourant(*d->VariableTable);
}

// Relies on the class, TD and option kinds having consecutive values; IdentifiantLibreDansClasses
// loops over the same range.
bool EstClasseOuPartie(TypeGenreRessource g) { return g >= kGenreClasse && g <= kGenreOption; }

// Seeks a key already in the buffer; true on an exact match. The previous record stays current
// when nothing equal is found.
bool ChercherExactRessources(int32_t index, uint32_t courant) {
  // A seek that finds no equal key can still move the cursor, and the key has overwritten the
  // buffer. Going back to `courant`, which callers read before the seek, repairs both.
  XiChercher(TableRessources, index);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRessources, courant);
  return false;
}

// Clearing the whole buffer gives the key segments a caller does not fill a known value: partition
// 0 and empty texts. Without it, leftovers of the current record would take part in the search.
void PreparerCleRessources(TypeGenreRessource genre) {
  std::memset(static_cast<void*>(TableRessources), 0, sizeof(TypeRessource));
  TableRessources->Genre = genre;
}

// Change callbacks: every change marks the resource for recomputation; creations and deletions
// keep its visibility entry.
void NotificationRessource(uint8_t operation, int32_t, int32_t) {
  // Works on the current resource, not on the ids it receives, so the caller must have positioned
  // the table.
  if (!ExisteRessources() || XiNumeroCourant(TableRessources) == 0) return;
  if (operation == kOperationSuppression) {
    // A deleted resource loses its visibility entry and is not put in the recomputation list,
    // since the function returns here. The service pointer may be unset.
    if (ServicesRessources.SupprimerVisibiliteRessourceCourante)
      ServicesRessources.SupprimerVisibiliteRessourceCourante();
    return;
  }
  AjouterRessourceCouranteAMettreAJour(MiseAJourRessources);
  if (operation == kOperationInsertion && ServicesRessources.CreerVisibiliteRessourceCourante)
    ServicesRessources.CreerVisibiliteRessourceCourante();
}

// Received orders: the deletion is told while the record exists, the other changes once applied.
void AvantOrdreRessource(void*, void**, int32_t, uint8_t operation) {
  // The visibility service works on the current record, which would be gone by the time
  // ApresOrdreRessource runs; that function skips deletions for the same reason.
  if (operation == kOperationSuppression) NotificationRessource(operation, 0, 0);
}

void ApresOrdreRessource(void*, void*, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return;
  SauverPositionRessources();
  // The notification needs the changed record to be current, so it is sought by its id, and
  // nothing is sent if it cannot be found. The position is restored in both cases.
  if (PositionnerRessource(ident)) NotificationRessource(operation, 0, ident);
  RestaurerPositionRessources();
}

// Declared ahead because InscrireTableRessources takes its address; the body is at the end of the
// unit.
int32_t DefautsTableRessources();

}  // namespace

// The array is indexed by the kind's value, so its order must follow the order of the kinds. A
// value outside the range gives an empty text.
const char* CleLibelleGenreRessource(int32_t genre) {
  static const char* const cles[kNombreGenresRessource] = {"SupConstEnseignants1", "SupConstRegroupements1",
                                                           "SupConstDiplomes2",    "SupConstTd2",
                                                           "SupConstOptions1",     "SupConstSalles1"};
  return genre >= 0 && genre < kNombreGenresRessource ? cles[genre] : "";
}

// The length byte is bounded by the field's size, so that a larger value does not make the read
// run into the next field.
std::string LireChaineCourte(const uint8_t* champ, int32_t longueur) {
  const size_t n = champ[0] > longueur ? static_cast<size_t>(longueur) : champ[0];
  return std::string(reinterpret_cast<const char*>(champ + 1), n);
}

// Cuts by bytes, not by characters: with a longueur of 30, a text of 35 bytes keeps its first 30.
// The rest of the field is zeroed, and champ must have room for longueur + 1 bytes.
void EcrireChaineCourte(uint8_t* champ, int32_t longueur, const std::string& texte) {
  const std::string t = texte.substr(0, static_cast<size_t>(longueur));
  std::memset(champ, 0, static_cast<size_t>(longueur) + 1);
  champ[0] = static_cast<uint8_t>(t.size());
  std::memcpy(champ + 1, t.data(), t.size());
}

std::string NomRessourceCourante() {
  return ExisteRessources() && XiNumeroCourant(TableRessources) ? LireChaineCourte(TableRessources->Nom, kLongueurNom) : "";
}
std::string CodeRessourceCourante() {
  return ExisteRessources() && XiNumeroCourant(TableRessources) ? LireChaineCourte(TableRessources->Code, kLongueurCode) : "";
}
std::string PrenomRessourceCourante() {
  return ExisteRessources() && XiNumeroCourant(TableRessources) ? LireChaineCourte(TableRessources->Prenom, kLongueurNom)
                                                      : "";
}

// The pointer is reset after the destruction because ExisteRessources tests it, and most functions
// here rely on that test to do nothing without a table. It can be called twice.
void LibererTableRessources() {
  if (!ExisteRessources()) return;
  XiDetruireTable(TableRessources);
  TableRessources = nullptr;
}

// Drops a previous table and its order sequence first, then creates the empty one. The key
// segments are addresses inside the record buffer, so they can be taken only after XiCreerTable
// has set TableRessources.
void CreerTableRessources() {
  LibererTableRessources();
  SequenceRessources = 0;
  XiCreerTable(TableRessources, 0, static_cast<int32_t>(sizeof(TypeRessource)), kNombreIndexRessources);
  TypeRessource* r = TableRessources;
  auto index = [&](int32_t i, bool unique, std::initializer_list<SegmentXi> segments) {
    XiDefinirIndexSegments(r, i, unique, segments);
  };
  // The partition number has two segments: signed for the first two indexes, unsigned for the
  // partition index. The two orders differ above 2147483647, where the signed comparison sees
  // negative numbers that sort before 0.
  const SegmentXi genre{&r->Genre, 1, ComparerOctet}, partition{&r->NumeroPartition, 4, ComparerEntier},
      partitionNonSignee{&r->NumeroPartition, 4, ComparerCardinal}, numero{&r->Numero, 4, ComparerEntier},
      nom{r->Nom, sizeof r->Nom, ComparerChaineCourte}, prenom{r->Prenom, sizeof r->Prenom, ComparerChaineCourte},
      code{r->Code, sizeof r->Code, ComparerChaineCourte},
      email{r->Enseignant.Email, sizeof r->Enseignant.Email, ComparerChaineCourte},
      ordre{&r->Ordre, 4, ComparerCardinal},
      identifiant{r->Identifiant, sizeof r->Identifiant, ComparerChaineCourte};
  // Two resources of one kind and partition may share a name as long as their first name or code
  // differs. The order of the segments also keeps the parts of a partition together, which
  // RangPartieDansPartition needs.
  index(kIndexRessourceNomUnique, true, {genre, partition, nom, prenom, code});
  index(kIndexRessourceCode, false, {genre, partition, code, nom});
  index(kIndexRessourceNumero, false, {numero});
  index(kIndexRessourcePrenom, false, {genre, prenom, nom});
  index(kIndexRessourceEmail, false, {genre, email});
  // This index is unique, so two resources cannot hold the same Ordre, and PositionnerSurOrdre has
  // one answer at most.
  index(kIndexRessourceOrdre, true, {ordre});
  index(kIndexRessourceNom, false, {nom});
  index(kIndexRessourcePartition, false, {partitionNonSignee, nom});
  // An empty name sorts first within its kind, which puts the blank resource at the head; the
  // searches for a kind's first resource depend on it.
  index(kIndexRessourceGenreNom, false, {genre, nom});
  index(kIndexRessourceGenreNumero, false, {genre, numero});
  index(kIndexRessourceGenre, false, {genre});
  index(kIndexRessourceGenreCode, false, {genre, code});
  index(kIndexRessourceIdentifiant, false, {identifiant});
  index(kIndexRessourceGenreIdentifiant, false, {genre, identifiant});
}

void InscrireTableRessources() {
  // The registration receives the address of the TableRessources pointer rather than its value, so
  // the descriptor follows the table when it is destroyed and created again.
  NumerosTables[kEmplacementRessources] = EnregistrerTablePersistante(
      TamponRessourceStockee, reinterpret_cast<void**>(&TableRessources), kTailleRessourceStockee,
      kExtensionRessources, RessourceStockeeVersMemoire, RessourceMemoireVersStockee, DefautsTableRessources, 0,
      AvantOrdreRessource, ApresOrdreRessource, NotificationRessource, nullptr, nullptr, PositionnerRessource, 0);
}

int32_t NumeroTableRessources() { return NumerosTables[kEmplacementRessources]; }

// Each save needs one restore on every way out. A missing one would leave an extra number on the
// stack, and an enclosing function would then return to the wrong record.
void SauverPositionRessources() {
  if (!ExisteRessources() || !pileRessources) return;
  // The record number travels as the pointer value itself, so nothing is allocated or has to be
  // freed.
  pileRessources->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableRessources))));
}

// Pops the latest saved number even when its record has since been deleted, so the stack stays
// balanced; the return value tells whether the move succeeded.
bool RestaurerPositionRessources() {
  if (!ExisteRessources() || !pileRessources || !pileRessources->NonVide()) return false;
  const auto numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRessources->Depiler()));
  return XiAllerA(TableRessources, numero);
}

bool RessourceExiste(uint32_t numero) {
  if (!ExisteRessources() || numero == 0) return false;
  SauverPositionRessources();
  const bool existe = XiAllerA(TableRessources, numero);
  RestaurerPositionRessources();
  return existe;
}

// Rebuilds the memory record from the stored one: fields common to the kinds first, then the part
// that depends on the kind. A deletion carries nothing to convert and is accepted as it is.
bool RessourceStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* r = static_cast<TypeRessource*>(table);
  const uint8_t genre = o[st::kGenre];
  // Tested before anything is written, so a refused order leaves the memory record intact. Let
  // through, an unknown kind would be read as a class by the default branch of the switch below.
  if (genre >= kNombreGenresRessource) return false;
  // The transient totals of a record being modified survive the order.
  const TypeRessource avant = *r;
  // The record is cleared after the copy was taken, so fields that the stored form does not carry
  // start at zero; on a modification four totals are then put back from the copy.
  EffacerEnregistrement<sizeof(TypeRessource)>(r);
  if (operation == kOperationModification) {
    r->Volume = avant.Volume;
    r->VolumeComplementaire = avant.VolumeComplementaire;
    r->Enseignant.ServiceRealise = avant.Enseignant.ServiceRealise;
    r->Enseignant.ServiceRealiseComplementaire = avant.Enseignant.ServiceRealiseComplementaire;
  }
  r->Numero = ident;
  CopierTexteStocke(r->Nom, kLongueurNom, o + st::kNom);
  CopierTexteStocke(r->Identifiant, kLongueurIdentifiant, o + st::kIdentifiant);
  CopierTexteStocke(r->Code, kLongueurCode, o + st::kCode);
  // Read for all kinds although it lies in the teachers' zone: the writer zeroes the record and
  // fills this offset for teachers, so a record it wrote for another kind gives an empty first
  // name.
  CopierTexteStocke(r->Prenom, kLongueurNom, o + st::kPrenom);
  r->EffectifSaisi = LireRessources<int32_t>(o, st::kEffectifSaisi);
  r->EffectifCalcule = LireRessources<int32_t>(o, st::kEffectifCalcule);
  r->MaxHeuresJour = LireRessources<int32_t>(o, st::kMaxJour);
  r->MaxHeuresHebdo = LireRessources<int32_t>(o, st::kMaxHebdo);
  r->Genre = genre;
  std::memcpy(r->DomaineModifie.Octets, o + st::kDomaine, kTailleDomaine);
  CopierTexteStocke(r->Proprietaire, kLongueurProprietaire, o + st::kProprietaire);
  r->NumeroPartition = LireRessources<uint32_t>(o, st::kPartition);
  r->Ordre = LireRessources<uint32_t>(o, st::kOrdre);
  // Keeps the maximum, whatever the reading order: orders 12, 17 and 9 leave the sequence at 17.
  if (r->Ordre > SequenceRessources) SequenceRessources = r->Ordre;
  // The flag has a meaning for a TD; for other kinds the stored byte is ignored and 0 is kept.
  r->HorsEnseignement = genre == kGenreTD ? o[st::kHorsEnseignement] : 0;
  switch (genre) {
    case kGenreEnseignant: {
      TypeEnseignantRessource& e = r->Enseignant;
      // Eight consecutive 32-bit values from offset 184: 8 x 4 = 32 bytes, which ends just before
      // kModeCalculHS at 216. Their order must stay the same as in the array of
      // RessourceMemoireVersStockee.
      int32_t valeurs[8];
      std::memcpy(valeurs, o + st::kQuotiteService, sizeof valeurs);
      e.QuotiteService = valeurs[0];
      e.QuotiteT1 = valeurs[1];
      e.MaxT1Hebdo = valeurs[2];
      e.MaxT1Cycle = valeurs[3];
      e.QuotiteT2 = valeurs[4];
      e.QuotiteT3 = valeurs[5];
      e.NombreMois = valeurs[6];
      e.QuotiteMensuelle = valeurs[7];
      e.ModeCalculHS = o[st::kModeCalculHS];
      CopierTexteStocke(e.MotDePasse, kLongueurMotDePasse, o + st::kMotDePasse);
      CopierTexteStocke(e.Email, kLongueurEmail, o + st::kEmail);
      CopierTexteStocke(e.NomJeuneFille, kLongueurNom, o + st::kNomJeuneFille);
      CopierTexteStocke(e.Adresse1, kLongueurAdresse, o + st::kAdresse1);
      CopierTexteStocke(e.Adresse2, kLongueurAdresse, o + st::kAdresse2);
      CopierTexteStocke(e.CodePostal, kLongueurCodePostal, o + st::kCodePostal);
      CopierTexteStocke(e.TelFixe, kLongueurTelephone, o + st::kTelFixe);
      CopierTexteStocke(e.TelPortable, kLongueurTelephone, o + st::kTelPortable);
      e.Date = LireRessources<double>(o, st::kDate);
      // The stored id is resolved to a record number right away, so the table it refers to has to
      // be filled before the resources are read. The status, calendar and curriculum below follow
      // the same rule.
      e.Ville = NumeroDeIdentTable(kEmplacementLieux, LireRessources<int32_t>(o, st::kVille));
      // No civility for a teacher without a name, whatever is stored.
      const int32_t civilite = LireRessources<int32_t>(o, st::kCivilite);
      e.Civilite = 0;
      if (r->Nom[0] != 0 && civilite != 0 && TableCivilites != nullptr) {
        // PositionnerCivilite moves the civilities' cursor, so its position is noted and put back
        // by hand. An id that is not found leaves the civility at 0.
        const uint32_t courant = XiNumeroCourant(TableCivilites);
        if (PositionnerCivilite(civilite)) e.Civilite = XiNumeroCourant(TableCivilites);
        XiAllerA(TableCivilites, courant);
      }
      e.Statut = NumeroDeIdentTable(kEmplacementStatuts, LireRessources<int32_t>(o, st::kStatut));
      // A teacher is not left with status 0 if a near one can be found: the ratio sought is 4887 /
      // 10000, a T2 of 0.4887 for a T1 of 1. The replacement is then what the next save writes.
      if (e.Statut == 0) e.Statut = StatutDeRatioProche(kRatioStatutParDefaut);
      break;
    }
    case kGenreSalle:
      r->Salle.NombreSalles = LireRessources<int32_t>(o, st::kNombreSalles);
      r->Salle.Protection = o[st::kProtection];
      r->Salle.Site = SiteDuNumero(LireRessources<int32_t>(o, st::kSite), 2);
      break;
    default:
      r->Classe.Calendrier = NumeroDeIdentTable(kEmplacementCalendriers, LireRessources<int32_t>(o, st::kCalendrier));
      // An unresolved calendar becomes record number 1, the same default as for a new class.
      // Groups, classes, TD and options all come through this branch.
      if (r->Classe.Calendrier == 0) r->Classe.Calendrier = 1;
      r->Classe.Cursus = NumeroDeIdentTable(kEmplacementCursus, LireRessources<int32_t>(o, st::kCursus));
      r->Classe.LiensSelonEleves = o[st::kLiens];
      break;
  }
  return true;
}

// Mirror of RessourceStockeeVersMemoire: the same offsets, with record numbers turned back into
// ids. A field added to one of the two must be added to the other, or it is lost on the way
// through a save.
bool RessourceMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRessource*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Makes the bytes after short texts and the zones unused by this kind zero. EcrireTexteStocke
  // does not clear them, and the reader expects an empty first name outside teachers.
  std::memset(o, 0, kTailleRessourceStockee);
  EcrireTexteStocke(o + st::kIdentifiant, r->Identifiant, kLongueurIdentifiant);
  EcrireTexteStocke(o + st::kNom, r->Nom, kLongueurNom);
  EcrireTexteStocke(o + st::kCode, r->Code, kLongueurCode);
  EcrireRessources<uint32_t>(o, st::kPartition, r->NumeroPartition);
  EcrireRessources<int32_t>(o, st::kEffectifSaisi, r->EffectifSaisi);
  EcrireRessources<int32_t>(o, st::kEffectifCalcule, r->EffectifCalcule);
  o[st::kHorsEnseignement] = r->HorsEnseignement;
  EcrireRessources<int32_t>(o, st::kMaxJour, r->MaxHeuresJour);
  EcrireRessources<int32_t>(o, st::kMaxHebdo, r->MaxHeuresHebdo);
  std::memcpy(o + st::kDomaine, r->DomaineModifie.Octets, kTailleDomaine);
  EcrireTexteStocke(o + st::kProprietaire, r->Proprietaire, kLongueurProprietaire);
  EcrireRessources<uint32_t>(o, st::kOrdre, r->Ordre);
  o[st::kGenre] = r->Genre;
  switch (r->Genre) {
    case kGenreEnseignant: {
      const TypeEnseignantRessource& e = r->Enseignant;
      // Same order as the `valeurs` array of the reader, as the block is copied whole.
      const int32_t valeurs[8] = {e.QuotiteService, e.QuotiteT1, e.MaxT1Hebdo, e.MaxT1Cycle,
                                  e.QuotiteT2,      e.QuotiteT3, e.NombreMois, e.QuotiteMensuelle};
      std::memcpy(o + st::kQuotiteService, valeurs, sizeof valeurs);
      o[st::kModeCalculHS] = e.ModeCalculHS;
      int32_t civilite = 0;
      // The same rule as in reading: a teacher without a name is stored with civility 0, whatever
      // the memory record holds.
      if (e.Civilite != 0 && r->Nom[0] != 0 && TableCivilites != nullptr) {
        const uint32_t courant = XiNumeroCourant(TableCivilites);
        if (XiAllerA(TableCivilites, e.Civilite)) civilite = TableCivilites->Ident;
        XiAllerA(TableCivilites, courant);
      }
      EcrireRessources<int32_t>(o, st::kCivilite, civilite);
      EcrireRessources<int32_t>(o, st::kStatut, IdentDeNumeroTable(kEmplacementStatuts, e.Statut));
      EcrireTexteStocke(o + st::kMotDePasse, e.MotDePasse, kLongueurMotDePasse);
      EcrireTexteStocke(o + st::kPrenom, r->Prenom, kLongueurNom);
      EcrireTexteStocke(o + st::kEmail, e.Email, kLongueurEmail);
      EcrireTexteStocke(o + st::kNomJeuneFille, e.NomJeuneFille, kLongueurNom);
      EcrireTexteStocke(o + st::kAdresse1, e.Adresse1, kLongueurAdresse);
      EcrireTexteStocke(o + st::kAdresse2, e.Adresse2, kLongueurAdresse);
      EcrireTexteStocke(o + st::kCodePostal, e.CodePostal, kLongueurCodePostal);
      EcrireRessources<int32_t>(o, st::kVille, IdentDeNumeroTable(kEmplacementLieux, e.Ville));
      EcrireTexteStocke(o + st::kTelFixe, e.TelFixe, kLongueurTelephone);
      EcrireTexteStocke(o + st::kTelPortable, e.TelPortable, kLongueurTelephone);
      EcrireRessources<double>(o, st::kDate, e.Date);
      break;
    }
    case kGenreSalle:
      EcrireRessources<int32_t>(o, st::kNombreSalles, r->Salle.NombreSalles);
      o[st::kProtection] = r->Salle.Protection;
      EcrireRessources<int32_t>(o, st::kSite, NumeroSite(r->Salle.Site));
      break;
    default:
      EcrireRessources<int32_t>(o, st::kCalendrier, IdentDeNumeroTable(kEmplacementCalendriers, r->Classe.Calendrier));
      EcrireRessources<int32_t>(o, st::kCursus, IdentDeNumeroTable(kEmplacementCursus, r->Classe.Cursus));
      o[st::kLiens] = r->Classe.LiensSelonEleves;
      break;
  }
  // The memory record takes the id it has just been stored under, so that searches by id agree
  // with the stored base.
  r->Numero = ident;
  return true;
}

// The id index has a single segment, so filling Numero is enough and the rest of the buffer need
// not be cleared. On failure the previous resource is current again.
bool PositionnerRessource(int32_t ident) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  TableRessources->Numero = ident;
  return ChercherExactRessources(kIndexRessourceNumero, courant);
}

// Fills the buffer with a new resource of the kind but does not insert it. The current record's
// contents in the buffer are overwritten, so the caller must be done with them.
void DefautsRessource(TypeGenreRessource genre) {
  if (!ExisteRessources()) return;
  TypeRessource* r = TableRessources;
  std::memset(static_cast<void*>(r), 0, sizeof(TypeRessource));
  r->Genre = genre;
  r->Salle.Protection = 0;
  r->DomaineModifie.Inclure(kPremiereSemaineDomaine, kDerniereSemaineDomaine);
  EcrireChaineCourte(r->Proprietaire, kLongueurProprietaire, CodeUtilisateurConnecte());
  switch (genre) {
    case kGenreEnseignant: {
      TypeEnseignantRessource& e = r->Enseignant;
      const uint32_t statut = StatutParDefaut();
      StatutEnseignant s;
      LireStatut(statut, s);
      // The service comes from the status in the CFA variant and from the general default
      // otherwise, while T1 and the T1 maxima come from the status in both cases.
      e.QuotiteService = VarianteCFA() ? s.Quotite : ApportProfesseurParDefaut();
      e.NombreMois = NombreMoisParDefaut();
      e.Statut = statut;
      e.QuotiteT1 = s.T1;
      e.QuotiteT2 = T2DuStatut(s, s.T1);
      // T3 is what remains of the service, so the three parts add up to it: with a service of
      // 1000, a T1 of 600 and a T2 of 300, it is 100. It must be computed after the other three.
      e.QuotiteT3 = e.QuotiteService - e.QuotiteT1 - e.QuotiteT2;
      e.MaxT1Hebdo = s.MaxT1Hebdo;
      e.MaxT1Cycle = s.MaxT1Cycle;
      break;
    }
    case kGenreClasse:
      r->Classe.Calendrier = 1;
      r->EffectifSaisi = EffectifClasseParDefaut();
      r->Classe.LiensSelonEleves = 1;
      break;
    case kGenreSalle:
      r->Salle.NombreSalles = 1;
      r->EffectifSaisi = EffectifSalleParDefaut();
      r->Salle.Site = SiteParDefautOuAucun(2);
      break;
    // Groups, TD and options keep the common defaults: zeros, the full range of weeks and the
    // connected user as owner.
    default:
      break;
  }
}

// Stricter than PositionnerRessource: an id that exists under another kind is not found, and the
// current resource then stays.
bool PositionnerRessourceDuGenre(int32_t ident, TypeGenreRessource genre) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  TableRessources->Genre = genre;
  TableRessources->Numero = ident;
  return ChercherExactRessources(kIndexRessourceGenreNumero, courant);
}

// Groups and rooms are refused without a search; for the other kinds, 0 means that no resource has
// this id and kind.
uint32_t RessourceDuGenre(int32_t ident, TypeGenreRessource genre) {
  if (!ExisteRessources() || genre == kGenreGroupe || genre == kGenreSalle) return 0;
  SauverPositionRessources();
  const uint32_t numero = PositionnerRessourceDuGenre(ident, genre) ? XiNumeroCourant(TableRessources) : 0;
  RestaurerPositionRessources();
  return numero;
}

// Read in place: the cursor and the buffer stay as they are (the saving of a base asks this of
// every relation, twice).
int32_t NumeroRessource(uint32_t numero) {
  // An absent record and an absent table both give 0, so the result alone does not prove that the
  // resource exists.
  if (!ExisteRessources()) return 0;
  const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, numero));
  return r != nullptr ? r->Numero : 0;
}

uint32_t PartitionDeRessource(uint32_t numero) {
  if (!ExisteRessources()) return 0;
  const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, numero));
  return r != nullptr ? r->NumeroPartition : 0;
}

// Seeks the kind with an empty name and accepts whatever record the search stops on. Neither an
// exact match nor the right kind is guaranteed, so the caller must check Genre, as
// ParcourirRessourcesDuGenre does.
void PositionnerSurGenreRessource(TypeGenreRessource genre) {
  if (!ExisteRessources()) return;
  PreparerCleRessources(genre);
  XiChercher(TableRessources, kIndexRessourceGenreNom);
}

// The key has an empty name and the match must be exact, so this finds a resource without a name.
// When all the resources of the kind are named it answers false and the current one stays.
bool PremiereRessourceDuGenre(TypeGenreRessource genre) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  PreparerCleRessources(genre);
  return ChercherExactRessources(kIndexRessourceGenreNom, courant);
}

uint32_t NumeroPremiereRessourceDuGenre(TypeGenreRessource genre) {
  if (!ExisteRessources()) return 0;
  SauverPositionRessources();
  const uint32_t numero = PremiereRessourceDuGenre(genre) ? XiNumeroCourant(TableRessources) : 0;
  RestaurerPositionRessources();
  return numero;
}

// Ordre is the whole key of its unique index, so the other fields of the buffer can keep their
// values.
bool PositionnerSurOrdre(uint32_t ordre) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  TableRessources->Ordre = ordre;
  return ChercherExactRessources(kIndexRessourceOrdre, courant);
}

// The first name stays empty in the key, and it is part of the index searched: a resource with a
// first name is not matched, even if its code and name agree.
bool ChercherRessourceDansPartition(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                                    uint32_t partition) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  PreparerCleRessources(genre);
  TableRessources->NumeroPartition = partition;
  EcrireChaineCourte(TableRessources->Code, kLongueurCode, code);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  return ChercherExactRessources(kIndexRessourceNomUnique, courant);
}

// The partition stays 0 in the key, so a part that belongs to a partition is not found here. For
// kinds other than teachers the given first name is ignored and an empty one is required.
bool ChercherRessourceNomPrenomCode(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                                    const std::string& prenom) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  PreparerCleRessources(genre);
  EcrireChaineCourte(TableRessources->Code, kLongueurCode, code);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  if (genre == kGenreEnseignant) EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, prenom);
  return ChercherExactRessources(kIndexRessourceNomUnique, courant);
}

// Also limited to partition 0, but this index leaves out the first name: several teachers may
// share the code and name, and one of them becomes current.
bool ChercherRessourceCodeNom(TypeGenreRessource genre, const std::string& code, const std::string& nom) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  PreparerCleRessources(genre);
  EcrireChaineCourte(TableRessources->Code, kLongueurCode, code);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  return ChercherExactRessources(kIndexRessourceCode, courant);
}

// This index has neither partition nor code, so resources of any partition can match, and several
// may share the same key.
bool ChercherRessourceNomPrenom(TypeGenreRessource genre, const std::string& nom, const std::string& prenom) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  PreparerCleRessources(genre);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, prenom);
  return ChercherExactRessources(kIndexRessourcePrenom, courant);
}

// Compares as the index does; ChercherRessourceParIdentifiant is the search that goes on to
// compare the exact text.
bool ChercherRessourceIdentifiant(TypeGenreRessource genre, const std::string& identifiant) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  PreparerCleRessources(genre);
  EcrireChaineCourte(TableRessources->Identifiant, kLongueurIdentifiant, identifiant);
  return ChercherExactRessources(kIndexRessourceGenreIdentifiant, courant);
}

// Tries the class, TD and option kinds in turn and stops at the first that has the identifier. A
// teacher or a room with the same identifier does not make it taken. Without a table it counts as
// free.
bool IdentifiantLibreDansClasses(const std::string& identifiant) {
  if (!ExisteRessources()) return true;
  SauverPositionRessources();
  bool libre = true;
  for (TypeGenreRessource g = kGenreClasse; g <= kGenreOption && libre; ++g)
    libre = !ChercherRessourceIdentifiant(g, identifiant);
  RestaurerPositionRessources();
  return libre;
}

namespace {

// The resources of the kind whose name equals `nom` without case (the run of index 9 that the indexes
// take as equal), in index order: the routine answers true to stop on that record, left current.
// False when it stopped nowhere, the position then undefined.
template <class Routine>
bool ParcourirMemeNom(TypeGenreRessource genre, const std::string& nom, Routine routine) {
  // The key is built in the buffer with the same truncation as stored names, then copied into
  // `cle`, since the buffer is overwritten by each record the walk reaches.
  PreparerCleRessources(genre);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  uint8_t cle[kLongueurNom + 1];
  std::memcpy(cle, TableRessources->Nom, sizeof cle);
  XiChercher(TableRessources, kIndexRessourceGenreNom);
  // Both statuses leave a record to look at; whether it belongs to the run is decided by the test
  // in the loop.
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b; b = XiSuivant(TableRessources, kIndexRessourceGenreNom)) {
    // Equal names are adjacent in this index, so the first record of another kind or name ends the
    // run.
    if (TableRessources->Genre != genre || ComparerChaineCourte(TableRessources->Nom, cle, 0) != 0) break;
    if (routine()) return true;
  }
  return false;
}

// Compares exactly, case included, unlike the index. The sought text is first cut to the field's
// size, as it was when stored; without that, a text longer than the field could not match its own
// record.
bool Egal(const uint8_t* champ, int32_t longueur, const std::string& texte) {
  return LireChaineCourte(champ, longueur) == texte.substr(0, static_cast<size_t>(longueur));
}

// How many resources of the run of that name the test keeps; the current resource kept.
template <class Test>
int32_t CompterMemeNom(TypeGenreRessource genre, const std::string& nom, Test test) {
  if (!ExisteRessources()) return 0;
  int32_t n = 0;
  SauverPositionRessources();
  // The routine answers false for all records so that the whole run is counted, and the undefined
  // position this leaves is repaired by the restore.
  ParcourirMemeNom(genre, nom, [&] {
    if (test()) ++n;
    return false;
  });
  RestaurerPositionRessources();
  return n;
}

// The first resource of the run of that name the test keeps, made current; otherwise the current
// resource stays.
template <class Test>
bool ChercherMemeNom(TypeGenreRessource genre, const std::string& nom, Test test) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  // On success the cursor stays on the record where the test answered true; on failure it is
  // somewhere after the run, hence the return to `courant`.
  if (ParcourirMemeNom(genre, nom, test)) return true;
  XiAllerA(TableRessources, courant);
  return false;
}

}  // namespace

// Counts as the index compares, so \"Td1\" and \"TD1\" are counted together; the blank name counts
// the unnamed resources of the kind.
int32_t CompterRessourcesMemeNom(TypeGenreRessource genre, const std::string& nom) {
  return CompterMemeNom(genre, nom, [] { return true; });
}

// The run is found without regard to case, then name and code are compared exactly. Resources
// without a code are left out, so an empty `code` gives 0.
int32_t CompterRessourcesNomCode(TypeGenreRessource genre, const std::string& code, const std::string& nom) {
  return CompterMemeNom(genre, nom, [&] {
    return TableRessources->Code[0] != 0 && Egal(TableRessources->Nom, kLongueurNom, nom) &&
           Egal(TableRessources->Code, kLongueurCode, code);
  });
}

// Resources without a first name are left out, so an empty `prenom` gives 0. The partition and the
// code are not looked at.
int32_t CompterRessourcesNomPrenom(TypeGenreRessource genre, const std::string& nom, const std::string& prenom) {
  return CompterMemeNom(genre, nom, [&] {
    return TableRessources->Prenom[0] != 0 && Egal(TableRessources->Nom, kLongueurNom, nom) &&
           Egal(TableRessources->Prenom, kLongueurNom, prenom);
  });
}

// Accepts a resource outside any partition and with a code. When several qualify, the first in
// index order becomes current.
bool ChercherRessourceNomCode(TypeGenreRessource genre, const std::string& code, const std::string& nom) {
  return ChercherMemeNom(genre, nom, [&] {
    // A teacher keeps his first name; another kind has none.
    return TableRessources->Code[0] != 0 && TableRessources->NumeroPartition == 0 &&
           (genre == kGenreEnseignant || TableRessources->Prenom[0] == 0) && Egal(TableRessources->Nom, kLongueurNom, nom) && Egal(TableRessources->Code, kLongueurCode, code);
  });
}

bool ChercherRessourceNomPrenomExact(TypeGenreRessource genre, const std::string& nom, const std::string& prenom) {
  return ChercherMemeNom(genre, nom, [&] {
    return TableRessources->Prenom[0] != 0 && Egal(TableRessources->Nom, kLongueurNom, nom) &&
           Egal(TableRessources->Prenom, kLongueurNom, prenom);
  });
}

// Code and first name must both be equal, and here empty ones can match, unlike in
// ChercherRessourceNomCode. For kinds other than teachers the given first name is replaced by an
// empty one.
bool ChercherRessourceExacte(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                             const std::string& prenom) {
  const std::string p = genre == kGenreEnseignant ? prenom : std::string();
  return ChercherMemeNom(genre, nom, [&] {
    return TableRessources->NumeroPartition == 0 && Egal(TableRessources->Nom, kLongueurNom, nom) &&
           Egal(TableRessources->Code, kLongueurCode, code) && Egal(TableRessources->Prenom, kLongueurNom, p);
  });
}

// Same method as ParcourirMemeNom on the identifier index: it walks the run equal without case and
// stops at the exact text. Seeking \"Td1\" passes over \"TD1\" and goes on to a later \"Td1\".
bool ChercherRessourceParIdentifiant(TypeGenreRessource genre, const std::string& identifiant) {
  if (!ExisteRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  PreparerCleRessources(genre);
  EcrireChaineCourte(TableRessources->Identifiant, kLongueurIdentifiant, identifiant);
  // Kept apart from the buffer, which the walk overwrites with each record.
  uint8_t cle[kLongueurIdentifiant + 1];
  std::memcpy(cle, TableRessources->Identifiant, sizeof cle);
  XiChercher(TableRessources, kIndexRessourceGenreIdentifiant);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b; b = XiSuivant(TableRessources, kIndexRessourceGenreIdentifiant)) {
    if (TableRessources->Genre != genre || ComparerChaineCourte(TableRessources->Identifiant, cle, 0) != 0) break;
    if (Egal(TableRessources->Identifiant, kLongueurIdentifiant, identifiant)) return true;
  }
  XiAllerA(TableRessources, courant);
  return false;
}

// Blank means neither a name nor a code; other fields do not count. Without a current resource the
// answer is false, so false does not by itself mean a named resource.
bool RessourceCouranteVide() {
  if (!ExisteRessources() || XiNumeroCourant(TableRessources) == 0) return false;
  const TypeRessource& r = *TableRessources;
  if (r.Genre > kGenreSalle || r.Code[0] != 0 || r.Nom[0] != 0) return false;
  if (!VerificationBaseEnCours()) return true;
  // During a base check only the kind's first blank record counts as the blank resource.
  const uint32_t numero = XiNumeroCourant(TableRessources);
  // This search saves and restores the position, so the resource asked about is current again
  // afterwards.
  const uint32_t premier = NumeroPremiereRessourceDuGenre(r.Genre);
  return premier == 0 || premier == numero;
}

bool EstPartieDeDivision() {
  return ExisteRessources() && XiNumeroCourant(TableRessources) != 0 &&
         (TableRessources->Genre == kGenreTD || TableRessources->Genre == kGenreOption);
}

// The number of rooms separates a group from a single room: more than 1 is a group, exactly 1 is a
// single room, and a value of 0 or less is neither.
bool EstGroupeDeSalles() {
  return ExisteRessources() && XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == kGenreSalle &&
         TableRessources->Salle.NombreSalles > 1;
}

bool EstSalleSimple() {
  return ExisteRessources() && XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == kGenreSalle &&
         TableRessources->Salle.NombreSalles == 1;
}

// The single-room test comes first so that the group is looked up just for a room, with a current
// resource.
bool SalleDansGroupeDeSalles() { return EstSalleSimple() && GroupeDeSallesCourant() != 0; }

// Read where the record is stored: the current resource stays as it is (a placement asks this of
// every resource of each course it places).
bool EstGroupeDeSallesDe(uint32_t numero) {
  if (!ExisteRessources()) return false;
  const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, numero));
  return r != nullptr && r->Genre == kGenreSalle && r->Salle.NombreSalles > 1;
}

// A resource searched by its id, the current one kept: what RessourceParIdent does for an id that
// the positions read do not answer.
uint32_t RessourceParIdentCherchee(int32_t ident) {
  SauverPositionRessources();
  const uint32_t numero = PositionnerRessource(ident) ? XiNumeroCourant(TableRessources) : 0;
  RestaurerPositionRessources();
  return numero;
}

namespace ressources_lues {
// The numeros_lus generation the view was taken from, so that a view from another reading can be
// told apart.
uint64_t Generation = 0;
bool Tirees = false;
RessourcesParPosition Positions;

// The generation is noted before the attempt, so a failed attempt is recorded for it too. When
// Tirees is false, Positions may still hold earlier contents and must not be used.
void Tirer() {
  Generation = numeros_lus::Generation;
  Tirees = TableRessources != nullptr && numeros_lus::TirerVue(NumerosTables[kEmplacementRessources], Positions.Vue);
  if (!Tirees) return;
  // Resources are not changed while the tables after them are read: each kind is read once.
  Positions.Genres.resize(Positions.Vue.Nombre);
  // The kinds are laid out in parallel with the view's numbers: entry i of both describes the same
  // position. A position without a record gets -1, which is no kind's value.
  for (size_t i = 0; i < Positions.Vue.Nombre; ++i)
    Positions.Genres[i] = Positions.Vue.Numeros[i] != 0 ? GenreDeLaRessource(Positions.Vue.Numeros[i]) : -1;
}
}  // namespace ressources_lues

int32_t GenreRessource(uint32_t numero) { return GenreDeLaRessource(numero); }

// A single room inside a group takes the site of the group, and its own Site field is ignored; a
// group or a room outside any group uses its own. Any other kind gives 0.
uint32_t SiteDeLaSalle() {
  if (!ExisteRessources() || XiNumeroCourant(TableRessources) == 0 || TableRessources->Genre != kGenreSalle) return 0;
  if (EstGroupeDeSalles()) return TableRessources->Salle.Site;
  const uint32_t groupe = GroupeDeSallesCourant();
  if (groupe == 0) return TableRessources->Salle.Site;
  // The group's record must become current for its site to be read, so the site is copied out
  // before the room is restored.
  SauverPositionRessources();
  const uint32_t site = XiAllerA(TableRessources, groupe) ? TableRessources->Salle.Site : 0;
  RestaurerPositionRessources();
  return site;
}

// Makes the room current for the time of the question, because SiteDeLaSalle works on the current
// record. The nested save inside it is undone before this one.
uint32_t SiteDeLaSalleDe(uint32_t numero) {
  if (!ExisteRessources()) return 0;
  SauverPositionRessources();
  const uint32_t site = XiAllerA(TableRessources, numero) ? SiteDeLaSalle() : 0;
  RestaurerPositionRessources();
  return site;
}

// The rank starts at 1 and follows the order of index 1: among parts named A, B and C of one
// partition, B has rank 2. A resource that is not a TD or an option gives 0.
int32_t RangPartieDansPartition() {
  if (!EstPartieDeDivision()) return 0;
  // These three values are copied before PreparerCleRessources clears the buffer they are in.
  const uint32_t numero = XiNumeroCourant(TableRessources);
  const uint32_t partition = TableRessources->NumeroPartition;
  const TypeGenreRessource genre = TableRessources->Genre;
  int32_t rang = 0;
  SauverPositionRessources();
  // The parts of one partition follow each other in index 1 (kind, partition, name, ...).
  PreparerCleRessources(genre);
  TableRessources->NumeroPartition = partition;
  // With an empty name in the key, the seek stops before or at the first part of the partition, so
  // an exact match is not needed.
  XiChercher(TableRessources, kIndexRessourceNomUnique);
  for (bool b = XiNumeroCourant(TableRessources) != 0; b; b = XiSuivant(TableRessources, kIndexRessourceNomUnique)) {
    if (TableRessources->Genre != genre || TableRessources->NumeroPartition != partition) break;
    ++rang;
    // The part itself has been counted by now, which is what makes the rank start at 1.
    if (XiNumeroCourant(TableRessources) == numero) break;
  }
  RestaurerPositionRessources();
  return rang;
}

int32_t EffectifRessource() {
  if (!ExisteRessources() || XiNumeroCourant(TableRessources) == 0) return 0;
  const TypeRessource& r = *TableRessources;
  switch (r.Genre) {
    case kGenreClasse:
    case kGenreTD:
    case kGenreOption:
      // Without management by students, the entered number is the answer for classes and parts.
      // With it, they follow the rule for groups below.
      if (!GestionParEleves()) return r.EffectifSaisi;
      [[fallthrough]];
    case kGenreGroupe:
      // The entered number wins when head counts are not managed and it is not 0. With 30 entered
      // and 28 computed, the result is 30 without that management and 28 with it; with 0 entered
      // it is 28 either way.
      return !GestionEffectif() && r.EffectifSaisi != 0 ? r.EffectifSaisi : r.EffectifCalcule;
    default:
      return r.EffectifSaisi;
  }
}

// Visits in record order the resources present at the start, blank ones included; those created by
// the routine are not visited.
bool ParcourirRessources(RoutineRessource routine, void* donnees) {
  if (!ExisteRessources()) return false;
  return VisiterRessources(CollecterTous(0, [](const void*) { return true; }, nullptr), routine, donnees);
}

bool ParcourirRessourcesDuGenre(TypeGenreRessource genre, RoutineRessource routine, void* donnees) {
  if (!ExisteRessources()) return false;
  std::vector<uint32_t> numeros;
  SauverPositionRessources();
  // From the kind's first record in name order, which is its blank resource, and after it. A base
  // written without its blank resources must not lose its first real one: skip only a blank record.
  PositionnerSurGenreRessource(genre);
  // The seek may have stopped on the next kind when this one has no resource, so the kind is
  // checked before anything is collected.
  bool b = XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == genre;
  // The kind is not tested on this step, as the loop condition tests it before the number is kept.
  if (b && RessourceCouranteVide()) b = XiSuivant(TableRessources, kIndexRessourceGenreNom);
  for (; b && TableRessources->Genre == genre; b = XiSuivant(TableRessources, kIndexRessourceGenreNom))
    numeros.push_back(XiNumeroCourant(TableRessources));
  RestaurerPositionRessources();
  const auto filtre = [](const void* g) { return TableRessources->Genre == *static_cast<const uint8_t*>(g); };
  // The kind is tested again at each visit, so a resource that the routine has moved to another
  // kind is passed over.
  return VisiterRessources(numeros, routine, donnees, filtre, &genre);
}

namespace {

// What a filtered walk looks for: a record number of another table, and the code of the resource
// field that must hold it. Accepter and the callers must agree on the codes.
struct Filtre {
  TypeGenreRessource Genre;
  uint32_t Valeur;
  int32_t Champ;  // 0 civility, 1 status, 2 calendar, 3 curriculum, 4 town, 5 site
};

bool Accepter(const void* argument) {
  const auto& f = *static_cast<const Filtre*>(argument);
  const TypeRessource& r = *TableRessources;
  // The kind is tested before the field, since the teacher, class and room fields have a meaning
  // for their own kinds. The calendar takes classes, TD and options; the curriculum takes classes
  // alone.
  switch (f.Champ) {
    case 0: return r.Genre == kGenreEnseignant && r.Enseignant.Civilite == f.Valeur;
    case 1: return r.Genre == kGenreEnseignant && r.Enseignant.Statut == f.Valeur;
    case 2: return EstClasseOuPartie(r.Genre) && r.Classe.Calendrier == f.Valeur;
    case 3: return r.Genre == kGenreClasse && r.Classe.Cursus == f.Valeur;
    case 4: return r.Genre == kGenreEnseignant && r.Enseignant.Ville == f.Valeur;
    case 5: return r.Genre == kGenreSalle && r.Salle.Site == f.Valeur;
    default: return false;
  }
}

bool ParcourirFiltre(int32_t index, Filtre f, RoutineRessource routine, void* donnees) {
  if (!ExisteRessources()) return false;
  // The same test chooses the resources and is applied again before each visit, so one whose
  // reference the routine has changed in the meantime is skipped.
  return VisiterRessources(CollecterTous(index, Accepter, &f), routine, donnees, Accepter, &f);
}

// Named parts of a kind whose class is the given class, in record order.
struct FiltrePartie {
  // The kind and class that AccepterPartie compares with the current resource.
  TypeGenreRessource Genre;
  uint32_t Classe;
};

bool AccepterPartie(const void* argument) {
  const auto& f = *static_cast<const FiltrePartie*>(argument);
  const TypeRessource& r = *TableRessources;
  // The cheap tests come first and drop blank parts, so the class is looked up just for named
  // parts of the right kind.
  if (r.Genre != f.Genre || (r.Nom[0] == 0 && r.Code[0] == 0)) return false;
  return ClasseDeLaRessource() == f.Classe;
}

}  // namespace

bool ParcourirEnseignantsDeCivilite(RoutineRessource routine, void* donnees) {
  // The civility is read once, before the walk, so the routine may move that table. With no
  // current civility the value is 0, and the walk visits the teachers who have none.
  const uint32_t civilite = TableCivilites != nullptr ? XiNumeroCourant(TableCivilites) : 0;
  return ParcourirFiltre(kIndexRessourceNomUnique, {kGenreEnseignant, civilite, 0}, routine, donnees);
}

bool ParcourirEnseignantsDuStatut(RoutineRessource routine, void* donnees) {
  return ParcourirFiltre(kIndexRessourceNomUnique, {kGenreEnseignant, NumeroCourantEmplacement(kEmplacementStatuts), 1},
                         routine, donnees);
}

// Despite the class kind given in the filter, code 2 accepts TD and options as well, each by its
// own calendar field.
bool ParcourirClassesEtPartiesDuCalendrier(RoutineRessource routine, void* donnees) {
  return ParcourirFiltre(kIndexRessourceNomUnique,
                         {kGenreClasse, NumeroCourantEmplacement(kEmplacementCalendriers), 2}, routine, donnees);
}

bool ParcourirClassesDuCursus(RoutineRessource routine, void* donnees) {
  return ParcourirFiltre(kIndexRessourceNomUnique, {kGenreClasse, NumeroCourantEmplacement(kEmplacementCursus), 3},
                         routine, donnees);
}

// The town is given by record number, and 0 selects the teachers without a town. The visit follows
// record order, not names.
bool ParcourirEnseignantsDeLaVille(uint32_t ville, RoutineRessource routine, void* donnees) {
  return ParcourirFiltre(0, {kGenreEnseignant, ville, 4}, routine, donnees);
}

bool ParcourirEnseignantsDeLaVilleCourante(RoutineRessource routine, void* donnees) {
  return ParcourirEnseignantsDeLaVille(NumeroCourantEmplacement(kEmplacementLieux), routine, donnees);
}

bool ParcourirSallesDuSite(uint32_t site, RoutineRessource routine, void* donnees) {
  return ParcourirFiltre(0, {kGenreSalle, site, 5}, routine, donnees);
}

// `classe` is the record number of the class, and blank TD are left out. Collecting goes through
// the whole table and asks the class of each named TD, so its cost grows with the table, not with
// the class.
bool ParcourirTDDeLaClasse(uint32_t classe, RoutineRessource routine, void* donnees) {
  if (!ExisteRessources()) return false;
  FiltrePartie f{kGenreTD, classe};
  return VisiterRessources(CollecterTous(0, AccepterPartie, &f), routine, donnees, AccepterPartie, &f);
}

bool ParcourirTDDeLaClasseCourante(RoutineRessource routine, void* donnees) {
  // The class's number is read before the walk moves the cursor. The kind of the current resource
  // is not checked.
  return ExisteRessources() && ParcourirTDDeLaClasse(XiNumeroCourant(TableRessources), routine, donnees);
}

int32_t NombreTDDeLaClasse(uint32_t classe) {
  int32_t n = 0;
  // The routine adds one and answers false so that the walk reaches the end; without a table the
  // count stays 0.
  ParcourirTDDeLaClasse(classe, [](void* d) { ++*static_cast<int32_t*>(d); return false; }, &n);
  return n;
}

bool ParcourirOptionsDeLaClasse(uint32_t classe, RoutineRessource routine, void* donnees) {
  if (!ExisteRessources()) return false;
  FiltrePartie f{kGenreOption, classe};
  return VisiterRessources(CollecterTous(0, AccepterPartie, &f), routine, donnees, AccepterPartie, &f);
}

bool ParcourirOptionsDeLaClasseCourante(RoutineRessource routine, void* donnees) {
  return ExisteRessources() && ParcourirOptionsDeLaClasse(XiNumeroCourant(TableRessources), routine, donnees);
}

int32_t NombreOptionsDeLaClasse(uint32_t classe) {
  int32_t n = 0;
  ParcourirOptionsDeLaClasse(classe, [](void* d) { ++*static_cast<int32_t*>(d); return false; }, &n);
  return n;
}

// A routine for the walks: `ensemble` is the walk's `donnees` and must point to an
// EnsembleCardinaux. It answers false so that the walk goes on, as do the collecting routines
// after it.
bool AjouterRessourceAEnsemble(void* ensemble) {
  EnsembleAjouter(XiNumeroCourant(TableRessources), *static_cast<EnsembleCardinaux*>(ensemble));
  return false;
}

// Stores the position in the index instead of the record number. An insertion, a deletion or a
// change of key can shift the ranks, so the set is valid as long as the table does not change.
bool AjouterRangIndex1AEnsemble(void* ensemble) {
  EnsembleAjouter(static_cast<uint32_t>(XiRang(TableRessources, kIndexRessourceNomUnique)),
                  *static_cast<EnsembleCardinaux*>(ensemble));
  return false;
}

bool AjouterRangIndex7AEnsemble(void* ensemble) {
  EnsembleAjouter(static_cast<uint32_t>(XiRang(TableRessources, kIndexRessourceNom)),
                  *static_cast<EnsembleCardinaux*>(ensemble));
  return false;
}

bool RetirerRessourceDEnsemble(void* ensemble) {
  EnsembleRetirer(XiNumeroCourant(TableRessources), *static_cast<EnsembleCardinaux*>(ensemble));
  return false;
}

// Filters inside the routine, so it can be given to a walk over mixed kinds; resources of other
// kinds are passed over and the walk goes on.
bool AjouterClasseOuPartieAEnsemble(void* ensemble) {
  if (EstClasseOuPartie(TableRessources->Genre)) AjouterRessourceAEnsemble(ensemble);
  return false;
}

bool AjouterGroupeAEnsemble(void* ensemble) {
  if (TableRessources->Genre == kGenreGroupe) AjouterRessourceAEnsemble(ensemble);
  return false;
}

// `tableau` must point to a std::vector of uint32_t. Numbers are added in visiting order and
// duplicates are kept.
bool AjouterRessourceATableauIndex(void* tableau) {
  static_cast<std::vector<uint32_t>*>(tableau)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

bool RessourceCouranteDansEnsemble(const EnsembleCardinaux& ensemble) {
  int32_t position = 0;
  return ExisteRessources() && EnsembleChercher(XiNumeroCourant(TableRessources), ensemble, position);
}

void GarderRessourcesDuGenre(EnsembleCardinaux& ensemble, TypeGenreRessource genre) {
  // Goes from the last position to the first: removing position 2 of 3 brings the third element to
  // position 2, and it has already been examined. Positions start at 1 while Valeurs starts at 0,
  // hence i - 1.
  for (int32_t i = ensemble.Nombre; i >= 1; --i)
    if (GenreDeLaRessource(ensemble.Valeurs[i - 1]) != genre) EnsembleSupprimerA(i, ensemble);
}

bool RessourceUtilisee() {
  if (!ExisteRessources() || XiNumeroCourant(TableRessources) == 0) return false;
  // A blank resource counts as used even without courses, so a caller that looks for unused
  // resources leaves it alone.
  if (RessourceCouranteVide()) return true;
  TypeDomaineHebdomadaire aucune;
  // Stopping at the first course turns the walk into a question: its result is true as soon as one
  // exists, and the remaining courses are not visited.
  auto unCours = [](void*) { return true; };
  if (ParcourirCoursRessourceCourante(unCours, nullptr, false, aucune, true)) return true;
  // For the other kinds their own courses settle the matter; a class goes on to the resources
  // below it.
  if (TableRessources->Genre != kGenreClasse) return false;
  // A class is in use when one of the resources below it is.
  return ParcourirRessourcesFilles(false, [](void*) {
    TypeDomaineHebdomadaire semaines;
    return ParcourirCoursRessourceCourante([](void*) { return true; }, nullptr, false, semaines, true);
  }, nullptr);
}

// Asks the question of another resource and returns to the current one. A number without a record
// gives false, the same answer as an unused resource.
bool RessourceUtiliseeDe(uint32_t numero) {
  if (!ExisteRessources()) return false;
  SauverPositionRessources();
  const bool utilisee = XiAllerA(TableRessources, numero) && RessourceUtilisee();
  RestaurerPositionRessources();
  return utilisee;
}

namespace {

int32_t DefautsTableRessources() {
  CreerRessourcesParDefaut();
  return 0;
}

}  // namespace

// Prepares the position stack and gives other units access to resources through function pointers.
// It must run before any walk here: without the stack, saves and restores do nothing and the
// cursor would stay wherever a walk left it.
void InitialiserModuleRessources() {
  pileRessources = std::make_unique<TPile>();
  // The resource-subject relations keep only the kinds they know, read here.
  ServicesRelationsRM.GenreDeRessource = &GenreDeLaRessource;
  // The labels ask the kind of the current resource for the right to check, and leave the blank
  // resources without a label.
  ServicesLibelles.GenreRessourceCourante = []() -> int32_t {
    return ExisteRessources() && XiNumeroCourant(TableRessources) != 0 ? TableRessources->Genre : -1;
  };
  ServicesLibelles.RessourceCouranteVide = [] { return RessourceCouranteVide(); };
  // A holiday changes every resource's presence: all of them await their recomputation.
  MarquerRessourcesAMettreAJourFeries = [] {
    // The function may be called before the tables exist, and the recomputation table is needed as
    // well as the resources.
    if (!ExisteRessources() || MiseAJourRessources == nullptr) return;
    SauverPositionRessources();
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      AjouterRessourceCouranteAMettreAJour(MiseAJourRessources);
    RestaurerPositionRessources();
  };
}

// Withdraws the function pointers before the table they read is destroyed, then frees the table
// and last the stack. After this, InitialiserModuleRessources must run again before the module is
// used.
void FinaliserModuleRessources() {
  ServicesRelationsRM.GenreDeRessource = nullptr;
  ServicesLibelles.GenreRessourceCourante = nullptr;
  ServicesLibelles.RessourceCouranteVide = nullptr;
  MarquerRessourcesAMettreAJourFeries = nullptr;
  LibererTableRessources();
  pileRessources.reset();
}
