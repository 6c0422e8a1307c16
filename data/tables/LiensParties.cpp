#include "data/tables/LiensParties.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/tables/RelationsRessources.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypeLienParties* TableLiensParties = nullptr;
uint8_t TamponLienPartiesStocke[kTailleLienPartiesStocke] = {};
bool (*SansConflitDeCours)(uint32_t, uint32_t) = nullptr;

namespace {

std::unique_ptr<TPile> pileLiens;

bool ExisteLiens() { return TableLiensParties != nullptr; }

int32_t DefautsLiensParties() { return 0; }

bool EstClasseOuPartieLien(int32_t genre) { return genre >= kGenreClasse && genre <= kGenreOption; }

}  // namespace

void LibererTableLiensParties() {
  if (!ExisteLiens()) return;
  XiDetruireTable(TableLiensParties);
  TableLiensParties = nullptr;
}

void CreerTableLiensParties() {
  LibererTableLiensParties();
  XiCreerTable(TableLiensParties, 0, static_cast<int32_t>(sizeof(TypeLienParties)), 3);
  TypeLienParties* l = TableLiensParties;
  XiDefinirIndex(l, kIndexLienPremierSecond, 2, true);
  XiDefinirSegment(l, kIndexLienPremierSecond, 1, &l->Premiere, 4, ComparerCardinal);
  XiDefinirSegment(l, kIndexLienPremierSecond, 2, &l->Seconde, 4, ComparerCardinal);
  XiDefinirIndex(l, kIndexLienSecondPremier, 2, false);
  XiDefinirSegment(l, kIndexLienSecondPremier, 1, &l->Seconde, 4, ComparerCardinal);
  XiDefinirSegment(l, kIndexLienSecondPremier, 2, &l->Premiere, 4, ComparerCardinal);
  XiDefinirIndex(l, kIndexLienIdent, 1, false);
  XiDefinirSegment(l, kIndexLienIdent, 1, &l->Ident, 4, ComparerEntier);
}

bool LienPartiesStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  int32_t a = 0, b = 0;
  std::memcpy(&a, o, 4);
  std::memcpy(&b, o + 4, 4);
  uint32_t premiere = 0, seconde = 0;
  SauverPositionRessources();
  if (PositionnerRessource(a)) premiere = XiNumeroCourant(TableRessources);
  if (PositionnerRessource(b)) seconde = XiNumeroCourant(TableRessources);
  RestaurerPositionRessources();
  if (premiere == 0 || seconde == 0) return false;
  auto* l = static_cast<TypeLienParties*>(table);
  l->Ident = ident;
  l->Premiere = premiere;
  l->Seconde = seconde;
  l->Obligatoire = o[8];
  return true;
}

bool LienPartiesMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* l = static_cast<TypeLienParties*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::memset(o, 0, kTailleLienPartiesStocke);
  const int32_t a = NumeroRessource(l->Premiere), b = NumeroRessource(l->Seconde);
  std::memcpy(o, &a, 4);
  std::memcpy(o + 4, &b, 4);
  o[8] = l->Obligatoire;
  l->Ident = ident;
  return true;
}

bool AllerALienPartiesParId(int32_t ident) {
  if (!ExisteLiens()) return false;
  const uint32_t courant = XiNumeroCourant(TableLiensParties);
  TableLiensParties->Ident = ident;
  XiChercher(TableLiensParties, kIndexLienIdent);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableLiensParties, courant);
  return false;
}

void InscrireTableLiensParties() {
  NumerosTables[kEmplacementLiensParties] = EnregistrerTablePersistante(
      TamponLienPartiesStocke, reinterpret_cast<void**>(&TableLiensParties), kTailleLienPartiesStocke,
      kExtensionLiensParties, LienPartiesStockeVersMemoire, LienPartiesMemoireVersStocke, DefautsLiensParties, 0,
      nullptr, nullptr, nullptr, nullptr, nullptr, AllerALienPartiesParId, 0);
}

int32_t NumeroTableLiensParties() { return NumerosTables[kEmplacementLiensParties]; }

void SauverPositionLiensParties() {
  if (!ExisteLiens() || !pileLiens) return;
  pileLiens->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableLiensParties))));
}

bool RestaurerPositionLiensParties() {
  if (!ExisteLiens() || !pileLiens || !pileLiens->NonVide()) return false;
  const auto numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileLiens->Depiler()));
  return XiAllerA(TableLiensParties, numero);
}

bool ChercherLienParties(uint32_t a, uint32_t b, bool classesEtParties) {
  if (!ExisteLiens()) return false;
  if (classesEtParties && (!EstClasseOuPartieLien(GenreDeLaRessource(a)) || !EstClasseOuPartieLien(GenreDeLaRessource(b))))
    return false;
  const uint32_t courant = XiNumeroCourant(TableLiensParties);
  TableLiensParties->Premiere = a;
  TableLiensParties->Seconde = b;
  XiChercher(TableLiensParties, kIndexLienPremierSecond);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableLiensParties, courant);
  return false;
}

bool PartiesLieesObligatoire(uint32_t a, uint32_t b, uint8_t& obligatoire) {
  obligatoire = 0;
  if (!ExisteLiens()) return false;
  SauverPositionLiensParties();
  const bool liees = ChercherLienParties(a, b, false) || ChercherLienParties(b, a, false);
  if (liees) obligatoire = TableLiensParties->Obligatoire;
  RestaurerPositionLiensParties();
  return liees;
}

bool PartiesLiees(uint32_t a, uint32_t b) {
  uint8_t obligatoire = 0;
  return PartiesLieesObligatoire(a, b, obligatoire);
}

int32_t VerifierLienParties(uint32_t a, uint32_t b) {
  const int32_t ga = GenreDeLaRessource(a), gb = GenreDeLaRessource(b);
  if (ga < 0 || gb < 0 || a == b) return 4;
  if (!EstClasseOuPartieLien(ga) || !EstClasseOuPartieLien(gb)) return 1;
  if (ga == kGenreClasse && RessourceDeRattachementDe(b) == a) return 2;
  if (ga != kGenreClasse && gb == kGenreClasse && RessourceDeRattachementDe(a) == b) return 2;
  // A group that holds both.
  EnsembleCardinaux groupes;
  EnsembleInitialiser(groupes);
  SauverPositionRessources();
  XiAllerA(TableRessources, a);
  ParcourirRessourcesMeres(kGenreGroupe, AjouterRessourceAEnsemble, &groupes);
  RestaurerPositionRessources();
  bool commun = false;
  for (int32_t i = 0; i < groupes.Nombre && !commun; ++i) commun = ChercherRelationGroupe(b, -1, groupes.Valeurs[i]);
  EnsembleLiberer(groupes);
  if (commun) return 2;
  if (SansConflitDeCours != nullptr && !SansConflitDeCours(a, b)) return 3;
  return 0;
}

bool ParcourirRessourcesLiees(uint32_t ressource, RoutineRessource routine, void* donnees, bool memeClasseSeulement,
                              bool autreClasseSeulement) {
  if (!ExisteLiens() || TableRessources == nullptr) return false;
  std::vector<uint32_t> liees;
  SauverPositionLiensParties();
  TableLiensParties->Premiere = ressource;
  TableLiensParties->Seconde = 0;
  XiChercher(TableLiensParties, kIndexLienPremierSecond);
  for (bool b = XiNumeroCourant(TableLiensParties) != 0; b && TableLiensParties->Premiere == ressource;
       b = XiSuivant(TableLiensParties, kIndexLienPremierSecond))
    if (TableLiensParties->Seconde != ressource) liees.push_back(TableLiensParties->Seconde);
  RestaurerPositionLiensParties();
  const uint32_t classe = (memeClasseSeulement || autreClasseSeulement) ? RessourceDeRattachementDe(ressource) : 0;
  bool resultat = false;
  SauverPositionRessources();
  for (uint32_t n : liees) {
    if (!XiAllerA(TableRessources, n)) continue;
    if (memeClasseSeulement || autreClasseSeulement) {
      const uint32_t autre = RessourceDeRattachementDe(n);
      if (memeClasseSeulement && autre != classe) continue;
      if (autreClasseSeulement && autre == classe) continue;
      XiAllerA(TableRessources, n);
    }
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionRessources();
  return resultat;
}

bool ParcourirRessourcesLieesCourante(RoutineRessource routine, void* donnees, bool memeClasseSeulement,
                                      bool autreClasseSeulement) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return false;
  return ParcourirRessourcesLiees(XiNumeroCourant(TableRessources), routine, donnees, memeClasseSeulement,
                                  autreClasseSeulement);
}

bool LienInterneALaClasse(uint32_t classe) {
  if (!ExisteLiens() || XiNumeroCourant(TableLiensParties) == 0) return false;
  return RessourceDeRattachementDe(TableLiensParties->Premiere) == classe &&
         RessourceDeRattachementDe(TableLiensParties->Seconde) == classe;
}

bool LienEntreClassesDifferentes() {
  if (!ExisteLiens() || XiNumeroCourant(TableLiensParties) == 0) return false;
  return RessourceDeRattachementDe(TableLiensParties->Premiere) !=
         RessourceDeRattachementDe(TableLiensParties->Seconde);
}

void InitialiserModuleLiensParties() { pileLiens = std::make_unique<TPile>(); }

void FinaliserModuleLiensParties() {
  LibererTableLiensParties();
  pileLiens.reset();
}
