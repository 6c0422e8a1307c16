/*
 * Keeps the partitions of classes in an indexed table, converts them to and from their stored
 * form, and creates, copies, renames, colours and deletes them. TablePartitions is at once the
 * table and the buffer of its current record: finders write key fields into it, search an index
 * and, on a miss, reload the earlier record. Three numbers must not be mixed: the record number,
 * Ident for storage and server commands, and Numero, which the parts carry. Setters send a command
 * when EstHorsModeExclusif() gives 1; otherwise they work on the table, notify the change and mark
 * the base modified.
 */
#include "data/tables/Partitions.h"

#include "data/tables/RelationsRessourcesMatieres.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypePartition* TablePartitions = nullptr;
uint8_t TamponPartitionStockee[kTaillePartitionStockee] = {};
int32_t PlusGrandNumeroPartition = 0;

namespace {

// Record numbers of saved cursors, last in first out. Saves may nest, as long as every way out of
// a function restores what it saved.
std::unique_ptr<TPile> pilePartitions;
// Stored size of the layout registered for the base being read: 44, 28 or 24.
int32_t tailleLue = kTaillePartitionStockee;

bool ExistePartitions() { return TablePartitions != nullptr; }

// The caller has already overwritten key fields in the buffer, so courant must be the record that
// was current before the search. Going back to it also reloads the fields the key replaced.
bool ChercherExactPartition(int32_t index, uint32_t courant) {
  XiChercher(TablePartitions, index);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TablePartitions, courant);
  return false;
}

}  // namespace

void LibererTablePartitions() {
  if (!ExistePartitions()) return;
  XiDetruireTable(TablePartitions);
  TablePartitions = nullptr;
}

// An existing table is dropped first and the numbering restarts, so the highest number is built up
// again as partitions are loaded.
void CreerTablePartitions() {
  LibererTablePartitions();
  PlusGrandNumeroPartition = 0;
  XiCreerTable(TablePartitions, 0, static_cast<int32_t>(sizeof(TypePartition)), 3);
  TypePartition* p = TablePartitions;
  // The uniqueness of class plus name makes CreerPartition and ModifierNomPartition fail for a
  // name the class already has. Ident may repeat, as new records go in with 0.
  XiDefinirIndex(p, kIndexPartitionClasseNom, 2, true);
  XiDefinirSegment(p, kIndexPartitionClasseNom, 1, &p->Classe, 4, ComparerCardinal);
  XiDefinirSegment(p, kIndexPartitionClasseNom, 2, p->Nom, sizeof p->Nom, ComparerChaineCourte);
  XiDefinirIndex(p, kIndexPartitionIdent, 1, false);
  XiDefinirSegment(p, kIndexPartitionIdent, 1, &p->Ident, 4, ComparerEntier);
  XiDefinirIndex(p, kIndexPartitionNumero, 1, false);
  XiDefinirSegment(p, kIndexPartitionNumero, 1, &p->Numero, 4, ComparerEntier);
}

// Fills one table record from stored bytes whose layout is told by tailleLue. The resources must
// be loaded first, because the stored class ident is turned into a resource record number here.
bool PartitionStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* p = static_cast<TypePartition*>(table);
  int32_t numero = 0, classe = 0, couleur = 0;
  int32_t longueurNom = kLongueurNom;
  if (tailleLue == kTaillePartitionStockee) {
    std::memcpy(&numero, o + 32, 4);
    std::memcpy(&classe, o + 36, 4);
    std::memcpy(&couleur, o + 40, 4);
  } else if (tailleLue == 28) {
    longueurNom = 15;
    std::memcpy(&numero, o + 16, 4);
    std::memcpy(&classe, o + 20, 4);
    std::memcpy(&couleur, o + 24, 4);
  } else {
    longueurNom = 15;
    std::memcpy(&classe, o + 16, 4);
    std::memcpy(&couleur, o + 20, 4);
    // The shortest layout holds no number, so one is made up. The maximum is raised further down,
    // which gives successive records 1, 2, 3 when loading starts from 0.
    numero = PlusGrandNumeroPartition + 1;
  }
  const uint32_t numeroClasse = RessourceParIdent(classe);
  // Tested before the buffer is cleared, so a refused record leaves the buffer as it was.
  if (numeroClasse == 0) return false;
  std::memset(p, 0, sizeof(TypePartition));
  p->Numero = numero;
  p->Ident = ident;
  // The length is limited to what the layout can hold: a 28-byte record claiming 20 characters
  // gives 15, so the copy ends before the number at offset 16.
  const uint8_t n = o[0] > longueurNom ? static_cast<uint8_t>(longueurNom) : o[0];
  p->Nom[0] = n;
  std::memcpy(p->Nom + 1, o + 1, n);
  p->Classe = numeroClasse;
  p->Couleur = couleur;
  if (numero > PlusGrandNumeroPartition) PlusGrandNumeroPartition = numero;
  return true;
}

bool PartitionMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* p = static_cast<TypePartition*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Clearing the whole record gives the unused byte 31 and the bytes after a short name a fixed
  // value.
  std::memset(o, 0, kTaillePartitionStockee);
  const uint8_t n = p->Nom[0] > kLongueurNom ? static_cast<uint8_t>(kLongueurNom) : p->Nom[0];
  o[0] = n;
  std::memcpy(o + 1, p->Nom + 1, n);
  // The table holds the class as a record number and the stored form holds its ident; this
  // reverses the lookup made in PartitionStockeeVersMemoire.
  const int32_t classe = NumeroRessource(p->Classe);
  std::memcpy(o + 32, &p->Numero, 4);
  std::memcpy(o + 36, &classe, 4);
  std::memcpy(o + 40, &p->Couleur, 4);
  // The writer also changes its source: a partition inserted by CreerPartition has Ident 0, and
  // the ident given here is put on the memory record.
  p->Ident = ident;
  return true;
}

bool AllerAPartitionParId(int32_t ident) {
  if (!ExistePartitions()) return false;
  const uint32_t courant = XiNumeroCourant(TablePartitions);
  TablePartitions->Ident = ident;
  return ChercherExactPartition(kIndexPartitionIdent, courant);
}

namespace {
int32_t DefautsPartitions();
}

void InscrireTablePartitions() {
  bool ancienne = false;
  // The size has to be settled before any record is read, because the reader chooses its offsets
  // from tailleLue.
  tailleLue = TailleStockeePourVersion(kEmplacementPartitionsClasses, VersionBase, ancienne);
  NumerosTables[kEmplacementPartitionsClasses] = EnregistrerTablePersistante(
      TamponPartitionStockee, reinterpret_cast<void**>(&TablePartitions), tailleLue, kExtensionPartitions,
      PartitionStockeeVersMemoire, PartitionMemoireVersStockee, DefautsPartitions, 0, nullptr, nullptr, nullptr,
      nullptr, nullptr, AllerAPartitionParId, 0);
}

int32_t NumeroTablePartitions() { return NumerosTables[kEmplacementPartitionsClasses]; }

// The same guards stand in the restore, so without a table or a stack both halves are skipped and
// the pairing holds.
void SauverPositionPartitions() {
  if (!ExistePartitions() || !pilePartitions) return;
  pilePartitions->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TablePartitions))));
}

// Moving to the record reloads the buffer, so key values left there by a search disappear. The
// answer is false when the saved record can no longer be reached.
bool RestaurerPositionPartitions() {
  if (!ExistePartitions() || !pilePartitions || !pilePartitions->NonVide()) return false;
  const auto numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pilePartitions->Depiler()));
  return XiAllerA(TablePartitions, numero);
}

// Here numero is the Numero that parts carry, not a record number.
bool AllerAPartition(int32_t numero) {
  if (!ExistePartitions()) return false;
  const uint32_t courant = XiNumeroCourant(TablePartitions);
  TablePartitions->Numero = numero;
  return ChercherExactPartition(kIndexPartitionNumero, courant);
}

// Moves the partition cursor but gives the resource cursor back. EstPartieDeDivision looks at the
// current resource, so the move to it comes first; a resource that is no division part leaves the
// partition cursor alone.
bool AllerAPartitionDeLaPartie(uint32_t ressource) {
  if (!ExistePartitions() || TableRessources == nullptr) return false;
  SauverPositionRessources();
  bool trouve = false;
  if (XiAllerA(TableRessources, ressource) && EstPartieDeDivision())
    trouve = AllerAPartition(static_cast<int32_t>(TableRessources->NumeroPartition));
  RestaurerPositionRessources();
  return trouve;
}

// A name that differs by case counts as a miss: with "TD" stored, "td" is matched by the index,
// refused by the comparison below, and the cursor goes back. A name beyond 30 characters is
// compared on its first 30.
bool ChercherPartitionDeClasse(uint32_t classe, const std::string& nom) {
  if (!ExistePartitions()) return false;
  const uint32_t courant = XiNumeroCourant(TablePartitions);
  std::memset(TablePartitions, 0, sizeof(TypePartition));
  TablePartitions->Classe = classe;
  EcrireChaineCourte(TablePartitions->Nom, kLongueurNom, nom);
  if (!ChercherExactPartition(kIndexPartitionClasseNom, courant)) return false;
  // The index ignores case; the name must be the same.
  if (LireChaineCourte(TablePartitions->Nom, kLongueurNom) == nom.substr(0, kLongueurNom)) return true;
  XiAllerA(TablePartitions, courant);
  return false;
}

bool ChercherPartitionOptions(uint32_t classe) { return ChercherPartitionDeClasse(classe, std::string()); }

// Gives a record number, or 0 when the class has no such partition.
uint32_t PartitionDeClasse(uint32_t classe, const std::string& nom) {
  if (!ExistePartitions()) return 0;
  SauverPositionPartitions();
  const uint32_t numero = ChercherPartitionDeClasse(classe, nom) ? XiNumeroCourant(TablePartitions) : 0;
  RestaurerPositionPartitions();
  return numero;
}

uint32_t PartitionOptionsDeClasse(uint32_t classe) { return PartitionDeClasse(classe, std::string()); }

// Turns a record number into Numero, the value to compare with a resource's NumeroPartition; 0
// stands for a record that cannot be reached.
int32_t NumeroDePartition(uint32_t numero) {
  if (!ExistePartitions()) return 0;
  SauverPositionPartitions();
  const int32_t n = XiAllerA(TablePartitions, numero) ? TablePartitions->Numero : 0;
  RestaurerPositionPartitions();
  return n;
}

std::string NomPartitionCourante() {
  if (!ExistePartitions() || XiNumeroCourant(TablePartitions) == 0) return std::string();
  return LireChaineCourte(TablePartitions->Nom, kLongueurNom);
}

// An unknown number and the options partition both give an empty string, so an empty answer does
// not prove that the partition is missing.
std::string LireNomPartition(int32_t numero) {
  if (!ExistePartitions()) return std::string();
  SauverPositionPartitions();
  const std::string nom = AllerAPartition(numero) ? NomPartitionCourante() : std::string();
  RestaurerPositionPartitions();
  return nom;
}

namespace {

// The parts of the current partition in resource index 1 order (TD groups, then options).
std::vector<uint32_t> PartiesDeLaPartitionCourante() {
  std::vector<uint32_t> parties;
  if (!ExistePartitions() || XiNumeroCourant(TablePartitions) == 0 || TableRessources == nullptr) return parties;
  const auto numero = static_cast<uint32_t>(TablePartitions->Numero);
  SauverPositionRessources();
  for (TypeGenreRessource genre : {kGenreTD, kGenreOption}) {
    // With its other fields blank, the key sorts ahead of the parts of this kind and partition.
    // The loop relies on the search stopping at the next record when there is no exact match, and
    // its test ends the walk at the first record of another kind or partition.
    std::memset(static_cast<void*>(TableRessources), 0, sizeof(TypeRessource));
    TableRessources->Genre = genre;
    TableRessources->NumeroPartition = numero;
    XiChercher(TableRessources, kIndexRessourceNomUnique);
    for (bool b = XiNumeroCourant(TableRessources) != 0; b;
         b = XiSuivant(TableRessources, kIndexRessourceNomUnique)) {
      if (TableRessources->Genre != genre || TableRessources->NumeroPartition != numero) break;
      parties.push_back(XiNumeroCourant(TableRessources));
    }
  }
  RestaurerPositionRessources();
  return parties;
}

}  // namespace

// The routine finds the part current in the resource table. A true answer stops the walk and
// becomes the result.
bool ParcourirPartiesDeLaPartition(RoutineRessource routine, void* donnees) {
  if (!ExistePartitions() || XiNumeroCourant(TablePartitions) == 0) return false;
  const std::vector<uint32_t> parties = PartiesDeLaPartitionCourante();
  // Copied because the routine may move the partition cursor during the walk.
  const auto numero = static_cast<uint32_t>(TablePartitions->Numero);
  bool resultat = false;
  SauverPositionRessources();
  SauverPositionPartitions();
  for (uint32_t n : parties) {
    // An earlier call of the routine may have deleted a collected part or moved it elsewhere, so
    // each part is fetched again and skipped when it no longer belongs here.
    if (!XiAllerA(TableRessources, n) || TableRessources->NumeroPartition != numero) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionPartitions();
  RestaurerPositionRessources();
  return resultat;
}

// Takes a record number. The partition has to be made current because the collector reads Numero
// from the buffer.
int32_t NombrePartiesDeLaPartition(uint32_t numero) {
  if (!ExistePartitions()) return 0;
  SauverPositionPartitions();
  const int32_t n =
      XiAllerA(TablePartitions, numero) ? static_cast<int32_t>(PartiesDeLaPartitionCourante().size()) : 0;
  RestaurerPositionPartitions();
  return n;
}

// The walk ends at the first used part, so its result is the answer; a partition without parts
// gives false.
bool PartitionAvecPartieUtilisee() {
  return ParcourirPartiesDeLaPartition([](void*) { return RessourceUtilisee(); }, nullptr);
}

bool PartitionDeNumeroAvecPartieUtilisee(uint32_t numero) {
  if (!ExistePartitions()) return false;
  SauverPositionPartitions();
  const bool utilisee = XiAllerA(TablePartitions, numero) && PartitionAvecPartieUtilisee();
  RestaurerPositionPartitions();
  return utilisee;
}

namespace {

// The partitions of a class in index 1 order (by name: the options partition, empty, first).
std::vector<uint32_t> PartitionsDeLaClasse(uint32_t classe, bool nommees, bool options) {
  std::vector<uint32_t> numeros;
  if (!ExistePartitions()) return numeros;
  SauverPositionPartitions();
  // A blank name is the lowest key of the class, so the search lands on the options partition when
  // there is one, otherwise on the first named one. The class test then ends the loop.
  std::memset(TablePartitions, 0, sizeof(TypePartition));
  TablePartitions->Classe = classe;
  XiChercher(TablePartitions, kIndexPartitionClasseNom);
  for (bool b = XiNumeroCourant(TablePartitions) != 0; b && TablePartitions->Classe == classe;
       b = XiSuivant(TablePartitions, kIndexPartitionClasseNom)) {
    const bool nommee = TablePartitions->Nom[0] != 0;
    if ((nommee && nommees) || (!nommee && options)) numeros.push_back(XiNumeroCourant(TablePartitions));
  }
  RestaurerPositionPartitions();
  return numeros;
}

// A partition deleted by an earlier call of the routine is passed over, since the move to it
// fails. The first true answer ends the visit.
bool VisiterPartitions(const std::vector<uint32_t>& numeros, RoutineRessource routine, void* donnees) {
  bool resultat = false;
  SauverPositionPartitions();
  for (uint32_t n : numeros) {
    if (!XiAllerA(TablePartitions, n)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionPartitions();
  return resultat;
}

int32_t DefautsPartitions() {
  CreerPartitionsParDefaut();
  return 0;
}

}  // namespace

bool ParcourirPartitionsNommeesDeLaClasse(uint32_t classe, RoutineRessource routine, void* donnees) {
  return VisiterPartitions(PartitionsDeLaClasse(classe, true, false), routine, donnees);
}

bool ParcourirPartitionsDeLaClasse(TypeGenreRessource genre, RoutineRessource routine, void* donnees) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0 || TableRessources->Genre != kGenreClasse)
    return false;
  const uint32_t classe = XiNumeroCourant(TableRessources);
  // A kind other than TD or options clears both flags, so nothing is collected and the answer is
  // false.
  return VisiterPartitions(PartitionsDeLaClasse(classe, genre == kGenreTD, genre == kGenreOption), routine, donnees);
}

void InitialiserModulePartitions() {
  // Until the stack exists, saving and restoring do nothing, and the functions that count on them
  // would leave the cursor where they moved it.
  pilePartitions = std::make_unique<TPile>();
  // The walks of a resource's partitions: every partition of a class in name order, a part's or
  // an option's own.
  ServicesRelationsRM.PartitionsDeClasse = [](uint32_t classe) { return PartitionsDeLaClasse(classe, true, true); };
  ServicesRelationsRM.PartitionDeRessource = [](uint32_t ressource) { return ::PartitionDeRessource(ressource); };
}

void FinaliserModulePartitions() {
  // The hooks are cleared before the table is freed, so that a relation walk cannot come back here
  // in between.
  ServicesRelationsRM.PartitionsDeClasse = nullptr;
  ServicesRelationsRM.PartitionDeRessource = nullptr;
  LibererTablePartitions();
  pilePartitions.reset();
}

// ---- Setters ----------------------------------------------------------------------------------

namespace {

constexpr uint32_t CM_CREER_PARTITIONS_PAR_DEFAUT = 0x80120000;
constexpr uint32_t CM_CREER_PARTITION = 0x80120100;
constexpr uint32_t CM_DUPLIQUER_PARTITION = 0x80120101;
constexpr uint32_t CM_MODIFIER_NOM_PARTITION = 0x80120201;
constexpr uint32_t CM_SUPPRIMER_PARTITION = 0x80120300;

// The class record as a partition's owner: present, a class, and not the blank one.
bool ClasseValide(uint32_t classe) {
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  const bool valide = XiAllerA(TableRessources, classe) && TableRessources->Genre == kGenreClasse &&
                      !RessourceCouranteVide();
  RestaurerPositionRessources();
  return valide;
}

// With reponse given, 4 bytes are expected back, the ident of the new partition; null asks for no
// reply.
bool EnvoyerPartition(uint32_t commande, int32_t parametre, const void* payload, int32_t taille, int32_t* reponse) {
  return EnvoyerCommandeServeur(commande, parametre, taille, payload, false, reponse, reponse ? 4 : 0) != 0;
}

}  // namespace

bool CreerPartitionsParDefaut() {
  CommandeEnCours enCours(CM_CREER_PARTITIONS_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1) return EnvoyerPartition(CM_CREER_PARTITIONS_PAR_DEFAUT, 0, nullptr, 0, nullptr);
  return true;
}

bool CreerPartition(const std::string& nom, uint32_t classe) {
  if (!ExistePartitions() || !ClasseValide(classe)) return false;
  CommandeEnCours enCours(CM_CREER_PARTITION);
  if (EstHorsModeExclusif() == 1) {
    // The name starts at 0 and the class ident at 32. The reply is the new partition's Ident, and
    // the call succeeds when that ident is found in the local table.
    uint8_t payload[36] = {};
    EcrireChaineCourte(payload, kLongueurNom, nom);
    const int32_t ident = NumeroRessource(classe);
    std::memcpy(payload + 32, &ident, 4);
    int32_t nouvelle = 0;
    if (!EnvoyerPartition(CM_CREER_PARTITION, 0, payload, sizeof payload, &nouvelle)) return false;
    return AllerAPartitionParId(nouvelle);
  }
  // The former current partition is lost from the buffer here, and a refused insertion does not
  // bring it back. A caller that needs its fields copies them first, as DupliquerPartition does.
  std::memset(TablePartitions, 0, sizeof(TypePartition));
  TablePartitions->Numero = PlusGrandNumeroPartition + 1;
  EcrireChaineCourte(TablePartitions->Nom, kLongueurNom, nom);
  TablePartitions->Classe = classe;
  // A successful insertion is recognised by XiTrouve, a successful change by XiAucun in
  // ModifierNomPartition; the two tests cannot be exchanged.
  if (!XiInserer(TablePartitions) || StatutXi != XiTrouve) return false;
  const uint32_t nouvelle = XiNumeroCourant(TablePartitions);
  NotifierModificationTable(kOperationInsertion, NumeroTablePartitions(), 0);
  // Raised after the insertion has succeeded, so a refused name uses up no number.
  PlusGrandNumeroPartition = TablePartitions->Numero;
  RecolorerPartitionsDeLaClasse(classe);
  MarquerBaseModifiee();
  XiAllerA(TablePartitions, nouvelle);
  return true;
}

// "TD" with 2 gives "TD2". A name of 30 characters with 12 is cut to 28, and the result is 30 long
// again.
std::string NomCopiePartition(const std::string& nom, int32_t numero) {
  const std::string n = std::to_string(numero);
  std::string base = nom.substr(0, kLongueurNom);
  if (base.size() + n.size() > static_cast<size_t>(kLongueurNom)) base.resize(kLongueurNom - n.size());
  return base + n;
}

bool DupliquerPartition(uint32_t classe) {
  if (!ExistePartitions() || XiNumeroCourant(TablePartitions) == 0) return false;
  CommandeEnCours enCours(CM_DUPLIQUER_PARTITION);
  if (EstHorsModeExclusif() == 1) {
    // The source partition travels as the command's parameter and the target class as its payload,
    // both by ident.
    const int32_t ident = NumeroRessource(classe);
    int32_t nouvelle = 0;
    if (!EnvoyerPartition(CM_DUPLIQUER_PARTITION, TablePartitions->Ident, &ident, 4, &nouvelle)) return false;
    return AllerAPartitionParId(nouvelle);
  }
  if (!RessourceExiste(classe)) return false;
  // The parts and the name are read before the creation, because CreerPartition clears the buffer
  // they come from.
  const std::vector<uint32_t> parties = PartiesDeLaPartitionCourante();
  const std::string nom = NomPartitionCourante();
  // The first try keeps the name unchanged. In a class that already holds "TD" and "TD2", a copy
  // of "TD" ends up as "TD3".
  bool cree = CreerPartition(nom, classe);
  for (int32_t numero = 2; !cree && !nom.empty(); ++numero) cree = CreerPartition(NomCopiePartition(nom, numero), classe);
  // An unnamed partition gets no numbered name: when the class already has its options partition,
  // that one becomes the target and receives the copied parts.
  if (!cree && !ChercherPartitionDeClasse(classe, nom)) return false;
  const uint32_t cible = XiNumeroCourant(TablePartitions);
  for (uint32_t partie : parties) DupliquerRessourceDe(partie, cible);
  XiAllerA(TablePartitions, cible);
  return true;
}

bool ModifierNomPartition(const std::string& nom) {
  if (!ExistePartitions() || XiNumeroCourant(TablePartitions) == 0) return false;
  CommandeEnCours enCours(CM_MODIFIER_NOM_PARTITION);
  // Zero-filled, so the 31 bytes copied into the record leave no remains of a longer old name.
  uint8_t payload[kLongueurNom + 1] = {};
  EcrireChaineCourte(payload, kLongueurNom, nom);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerPartition(CM_MODIFIER_NOM_PARTITION, TablePartitions->Ident, payload, sizeof payload, nullptr);
  const uint32_t courant = XiNumeroCourant(TablePartitions);
  std::memcpy(TablePartitions->Nom, payload, sizeof payload);
  if (!XiModifier(TablePartitions) || StatutXi != XiAucun) {
    // The refused name is still in the buffer; reloading the record puts the stored one back.
    XiAllerA(TablePartitions, courant);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTablePartitions(), TablePartitions->Ident);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerPartition() {
  if (!ExistePartitions() || XiNumeroCourant(TablePartitions) == 0) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_PARTITION);
  if (EstHorsModeExclusif() == 1) {
    EnvoyerPartition(CM_SUPPRIMER_PARTITION, TablePartitions->Ident, nullptr, 0, nullptr);
    return false;
  }
  // Both values are set aside because deleting the parts may move the cursor, and the class is
  // still needed for the colours once the record is gone.
  const uint32_t partition = XiNumeroCourant(TablePartitions);
  const uint32_t classe = TablePartitions->Classe;
  for (uint32_t partie : PartiesDeLaPartitionCourante()) SupprimerRessourceDe(partie);
  if (!XiAllerA(TablePartitions, partition)) return false;
  // Notified before the deletion, while Ident can still be read from the record.
  NotifierModificationTable(kOperationSuppression, NumeroTablePartitions(), TablePartitions->Ident);
  XiSupprimer(TablePartitions);
  RecolorerPartitionsDeLaClasse(classe);
  MarquerBaseModifiee();
  return false;
}

// Takes a record number, not Numero. When it is the caller's own current partition, the restore
// has no record to go back to.
void SupprimerPartitionDeNumero(uint32_t numero) {
  if (!ExistePartitions()) return;
  SauverPositionPartitions();
  if (XiAllerA(TablePartitions, numero)) SupprimerPartition();
  RestaurerPositionPartitions();
}

void SupprimerPartitions(const EnsembleCardinaux& numeros) {
  // Copied so that a change to the set during the deletions cannot disturb the loop.
  const std::vector<uint32_t> v(numeros.Valeurs, numeros.Valeurs + numeros.Nombre);
  for (uint32_t n : v) SupprimerPartitionDeNumero(n);
}

void RecolorerPartitionsDeLaClasse(uint32_t classe) {
  if (!ExistePartitions()) return;
  SauverPositionPartitions();
  auto recrire = [](int32_t couleur) {
    TablePartitions->Couleur = couleur;
    if (XiModifier(TablePartitions))
      NotifierModificationTable(kOperationModification, NumeroTablePartitions(), TablePartitions->Ident);
  };
  // The options colour is neither of the two alternating ones, so the first partition with parts
  // gets kCouleurPartition1. With A and C holding parts and B empty, A gets the first colour, B
  // keeps its own and C gets the second.
  int32_t courante = kCouleurPartitionOptions;
  for (uint32_t p : PartitionsDeLaClasse(classe, true, false)) {
    if (!XiAllerA(TablePartitions, p)) continue;
    if (!PartiesDeLaPartitionCourante().empty()) {
      courante = courante == kCouleurPartition1 ? kCouleurPartition2 : kCouleurPartition1;
      recrire(courante);
    } else {
      recrire(TablePartitions->Couleur);
    }
  }
  for (uint32_t p : PartitionsDeLaClasse(classe, false, true))
    if (XiAllerA(TablePartitions, p)) recrire(kCouleurPartitionOptions);
  RestaurerPositionPartitions();
}
