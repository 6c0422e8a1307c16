#include "data/tables/Partitions.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypePartition* TablePartitions = nullptr;
uint8_t TamponPartitionStockee[kTaillePartitionStockee] = {};
int32_t PlusGrandNumeroPartition = 0;

namespace {

std::unique_ptr<TPile> pilePartitions;
// Stored size of the layout registered for the base being read: 44, 28 or 24.
int32_t tailleLue = kTaillePartitionStockee;

bool ExistePartitions() { return TablePartitions != nullptr; }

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

void CreerTablePartitions() {
  LibererTablePartitions();
  PlusGrandNumeroPartition = 0;
  XiCreerTable(TablePartitions, 0, static_cast<int32_t>(sizeof(TypePartition)), 3);
  TypePartition* p = TablePartitions;
  XiDefinirIndex(p, kIndexPartitionClasseNom, 2, true);
  XiDefinirSegment(p, kIndexPartitionClasseNom, 1, &p->Classe, 4, ComparerCardinal);
  XiDefinirSegment(p, kIndexPartitionClasseNom, 2, p->Nom, sizeof p->Nom, ComparerChaineCourte);
  XiDefinirIndex(p, kIndexPartitionIdent, 1, false);
  XiDefinirSegment(p, kIndexPartitionIdent, 1, &p->Ident, 4, ComparerEntier);
  XiDefinirIndex(p, kIndexPartitionNumero, 1, false);
  XiDefinirSegment(p, kIndexPartitionNumero, 1, &p->Numero, 4, ComparerEntier);
}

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
    numero = PlusGrandNumeroPartition + 1;
  }
  SauverPositionRessources();
  const bool classeTrouvee = PositionnerRessource(classe);
  const uint32_t numeroClasse = classeTrouvee ? XiNumeroCourant(TableRessources) : 0;
  RestaurerPositionRessources();
  if (!classeTrouvee) return false;
  std::memset(p, 0, sizeof(TypePartition));
  p->Numero = numero;
  p->Ident = ident;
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
  std::memset(o, 0, kTaillePartitionStockee);
  const uint8_t n = p->Nom[0] > kLongueurNom ? static_cast<uint8_t>(kLongueurNom) : p->Nom[0];
  o[0] = n;
  std::memcpy(o + 1, p->Nom + 1, n);
  const int32_t classe = NumeroRessource(p->Classe);
  std::memcpy(o + 32, &p->Numero, 4);
  std::memcpy(o + 36, &classe, 4);
  std::memcpy(o + 40, &p->Couleur, 4);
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
  tailleLue = TailleStockeePourVersion(kEmplacementPartitionsClasses, VersionBase, ancienne);
  NumerosTables[kEmplacementPartitionsClasses] = EnregistrerTablePersistante(
      TamponPartitionStockee, reinterpret_cast<void**>(&TablePartitions), tailleLue, kExtensionPartitions,
      PartitionStockeeVersMemoire, PartitionMemoireVersStockee, DefautsPartitions, 0, nullptr, nullptr, nullptr,
      nullptr, nullptr, AllerAPartitionParId, 0);
}

int32_t NumeroTablePartitions() { return NumerosTables[kEmplacementPartitionsClasses]; }

void SauverPositionPartitions() {
  if (!ExistePartitions() || !pilePartitions) return;
  pilePartitions->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TablePartitions))));
}

bool RestaurerPositionPartitions() {
  if (!ExistePartitions() || !pilePartitions || !pilePartitions->NonVide()) return false;
  const auto numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pilePartitions->Depiler()));
  return XiAllerA(TablePartitions, numero);
}

bool AllerAPartition(int32_t numero) {
  if (!ExistePartitions()) return false;
  const uint32_t courant = XiNumeroCourant(TablePartitions);
  TablePartitions->Numero = numero;
  return ChercherExactPartition(kIndexPartitionNumero, courant);
}

bool AllerAPartitionDeLaPartie(uint32_t ressource) {
  if (!ExistePartitions() || TableRessources == nullptr) return false;
  SauverPositionRessources();
  bool trouve = false;
  if (XiAllerA(TableRessources, ressource) && EstPartieDeDivision())
    trouve = AllerAPartition(static_cast<int32_t>(TableRessources->NumeroPartition));
  RestaurerPositionRessources();
  return trouve;
}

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

uint32_t PartitionDeClasse(uint32_t classe, const std::string& nom) {
  if (!ExistePartitions()) return 0;
  SauverPositionPartitions();
  const uint32_t numero = ChercherPartitionDeClasse(classe, nom) ? XiNumeroCourant(TablePartitions) : 0;
  RestaurerPositionPartitions();
  return numero;
}

uint32_t PartitionOptionsDeClasse(uint32_t classe) { return PartitionDeClasse(classe, std::string()); }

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
    std::memset(TableRessources, 0, sizeof(TypeRessource));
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

bool ParcourirPartiesDeLaPartition(RoutineRessource routine, void* donnees) {
  if (!ExistePartitions() || XiNumeroCourant(TablePartitions) == 0) return false;
  const std::vector<uint32_t> parties = PartiesDeLaPartitionCourante();
  const auto numero = static_cast<uint32_t>(TablePartitions->Numero);
  bool resultat = false;
  SauverPositionRessources();
  SauverPositionPartitions();
  for (uint32_t n : parties) {
    if (!XiAllerA(TableRessources, n) || TableRessources->NumeroPartition != numero) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionPartitions();
  RestaurerPositionRessources();
  return resultat;
}

int32_t NombrePartiesDeLaPartition(uint32_t numero) {
  if (!ExistePartitions()) return 0;
  SauverPositionPartitions();
  const int32_t n =
      XiAllerA(TablePartitions, numero) ? static_cast<int32_t>(PartiesDeLaPartitionCourante().size()) : 0;
  RestaurerPositionPartitions();
  return n;
}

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

int32_t DefautsPartitions() { return 0; }

}  // namespace

bool ParcourirPartitionsNommeesDeLaClasse(uint32_t classe, RoutineRessource routine, void* donnees) {
  return VisiterPartitions(PartitionsDeLaClasse(classe, true, false), routine, donnees);
}

bool ParcourirPartitionsDeLaClasse(TypeGenreRessource genre, RoutineRessource routine, void* donnees) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0 || TableRessources->Genre != kGenreClasse)
    return false;
  const uint32_t classe = XiNumeroCourant(TableRessources);
  return VisiterPartitions(PartitionsDeLaClasse(classe, genre == kGenreTD, genre == kGenreOption), routine, donnees);
}

void InitialiserModulePartitions() { pilePartitions = std::make_unique<TPile>(); }

void FinaliserModulePartitions() {
  LibererTablePartitions();
  pilePartitions.reset();
}
