#include "data/tables/RegroupementsCours.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypeRegroupementCours* TableRegroupementsCours = nullptr;
uint8_t TamponRegroupementStocke[kTailleRegroupementStocke] = {};
TCrochet<bool(uint32_t)> RegroupementUtiliseParCours{"RegroupementUtiliseParCours", "courses/ModificationsCours", true};
TCrochet<void(uint32_t)> RetirerRegroupementDesCours{"RetirerRegroupementDesCours", "courses/ModificationsCours", SansEffet};

namespace {

std::unique_ptr<TPile> pileRegroupementsCours;

bool ExisteRegroupementsCours() { return TableRegroupementsCours != nullptr; }

// A whole number written with decimal digits only; 0 otherwise (and past the int32 range).
int32_t NombreDuNom(const std::string& nom) {
  if (nom.empty()) return 0;
  int64_t n = 0;
  for (char c : nom) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
    if (n > INT32_MAX) return 0;
  }
  return static_cast<int32_t>(n);
}

}  // namespace

void CreerTableRegroupementsCours() {
  LibererTableRegroupementsCours();
  auto*& t = TableRegroupementsCours;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeRegroupementCours)), 2);
  XiDefinirIndex(t, kIndexNomRegroupement, 1, true);
  XiDefinirSegment(t, kIndexNomRegroupement, 1, t->Nom, kLongueurNomRegroupement + 1, ComparerChaineCourte);
  XiDefinirIndex(t, kIndexIdentRegroupement, 1, false);
  XiDefinirSegment(t, kIndexIdentRegroupement, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererTableRegroupementsCours() {
  if (!ExisteRegroupementsCours()) return;
  XiDetruireTable(TableRegroupementsCours);
  TableRegroupementsCours = nullptr;
}

void SauverPositionRegroupementsCours() {
  if (!ExisteRegroupementsCours() || !pileRegroupementsCours) return;
  pileRegroupementsCours->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableRegroupementsCours))));
}

bool RestaurerPositionRegroupementsCours() {
  if (!ExisteRegroupementsCours() || !pileRegroupementsCours || !pileRegroupementsCours->NonVide()) return false;
  return XiAllerA(TableRegroupementsCours, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRegroupementsCours->Depiler())));
}

bool PositionnerRegroupementCours(int32_t ident) {
  if (!ExisteRegroupementsCours() || ident <= 0) return false;
  const uint32_t courant = XiNumeroCourant(TableRegroupementsCours);
  bool trouve;
  if (ident < kTailleRegroupementStocke) {
    trouve = XiAllerA(TableRegroupementsCours, static_cast<uint32_t>(ident));
  } else {
    TableRegroupementsCours->Ident = ident;
    XiChercher(TableRegroupementsCours, kIndexIdentRegroupement);
    trouve = StatutXi == XiTrouve;
  }
  if (!trouve) XiAllerA(TableRegroupementsCours, courant);
  return trouve;
}

bool RegroupementStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  auto* r = static_cast<TypeRegroupementCours*>(table);
  texte_court::Copier(r->Nom, static_cast<const uint8_t*>(stocke), kLongueurNomRegroupement);
  r->Ident = ident;
  return true;
}

bool RegroupementMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRegroupementCours*>(table);
  texte_court::Copier(static_cast<uint8_t*>(stocke), r->Nom, kLongueurNomRegroupement);
  r->Ident = ident;
  return true;
}

namespace {

int32_t InitialiserTableRegroupementsCours() {
  CreerRegroupementsCoursParDefaut();
  return 0;
}

}  // namespace

void InscrireTableRegroupementsCours() {
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementRegroupementsCours, VersionBase, ancienne);
  NumerosTables[kEmplacementRegroupementsCours] = EnregistrerTablePersistante(
      TamponRegroupementStocke, reinterpret_cast<void**>(&TableRegroupementsCours), taille,
      kExtensionRegroupementsCours, RegroupementStockeVersMemoire, RegroupementMemoireVersStocke,
      InitialiserTableRegroupementsCours, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
      PositionnerRegroupementCours, 0);
}

int32_t NumeroTableRegroupementsCours() { return NumerosTables[kEmplacementRegroupementsCours]; }

bool CreerRegroupementsCoursParDefaut() {
  CommandeEnCours commande(CM_CREER_REGROUPEMENTS_COURS_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_REGROUPEMENTS_COURS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return false;
}

bool CreerRegroupementCours(const std::string& nom) {
  if (!ExisteRegroupementsCours()) return false;
  uint8_t payload[kTailleRegroupementStocke];
  texte_court::Ecrire(payload, kLongueurNomRegroupement, nom);
  CommandeEnCours commande(CM_CREER_REGROUPEMENT_COURS);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_REGROUPEMENT_COURS, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    return PositionnerRegroupementCours(ident);
  }
  *TableRegroupementsCours = TypeRegroupementCours{};
  std::memcpy(TableRegroupementsCours->Nom, payload, sizeof payload);
  XiInserer(TableRegroupementsCours);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableRegroupementsCours(), 0);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerRegroupementCours() {
  if (!ExisteRegroupementsCours() || XiNumeroCourant(TableRegroupementsCours) == 0) return false;
  CommandeEnCours commande(CM_SUPPRIMER_REGROUPEMENT_COURS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_REGROUPEMENT_COURS, TableRegroupementsCours->Ident, 0, nullptr, false,
                                  nullptr, 0) != 0;
  const uint32_t supprime = XiNumeroCourant(TableRegroupementsCours);
  if (RetirerRegroupementDesCours) RetirerRegroupementDesCours(supprime);
  if (!XiAllerA(TableRegroupementsCours, supprime)) return false;
  NotifierModificationTable(kOperationSuppression, NumeroTableRegroupementsCours(), TableRegroupementsCours->Ident);
  XiSupprimer(TableRegroupementsCours);
  MarquerBaseModifiee();
  return true;
}

void SupprimerRegroupementCoursNumero(uint32_t numero) {
  if (!ExisteRegroupementsCours()) return;
  SauverPositionRegroupementsCours();
  if (XiAllerA(TableRegroupementsCours, numero)) SupprimerRegroupementCours();
  RestaurerPositionRegroupementsCours();
}

void SupprimerRegroupementsCours(const EnsembleCardinaux& numeros) {
  for (int32_t i = 0; i < numeros.Nombre; ++i) SupprimerRegroupementCoursNumero(numeros.Valeurs[i]);
}

std::string NomRegroupementCourant() {
  if (!ExisteRegroupementsCours() || XiNumeroCourant(TableRegroupementsCours) == 0) return std::string();
  return texte_court::Lire(TableRegroupementsCours->Nom, kLongueurNomRegroupement);
}

bool ChercherRegroupementParNom(const std::string& nom) {
  if (!ExisteRegroupementsCours()) return false;
  const uint32_t courant = XiNumeroCourant(TableRegroupementsCours);
  texte_court::Ecrire(TableRegroupementsCours->Nom, kLongueurNomRegroupement, nom);
  XiChercher(TableRegroupementsCours, kIndexNomRegroupement);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRegroupementsCours, courant);
  return false;
}

bool RegroupementUtilise() {
  return ExisteRegroupementsCours() && XiNumeroCourant(TableRegroupementsCours) != 0 && RegroupementUtiliseParCours(XiNumeroCourant(TableRegroupementsCours));
}

bool ParcourirRegroupements(const std::function<bool(void*)>& routine, void* donnees) {
  if (!ExisteRegroupementsCours()) return false;
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableRegroupementsCours, 0); b; b = XiSuivant(TableRegroupementsCours, 0))
    numeros.push_back(XiNumeroCourant(TableRegroupementsCours));
  for (uint32_t n : numeros)
    if (XiAllerA(TableRegroupementsCours, n) && routine(donnees)) return true;
  return false;
}

int32_t PlusGrandNumeroDeRegroupement() {
  if (!ExisteRegroupementsCours()) return 0;
  SauverPositionRegroupementsCours();
  int32_t plusGrand = 0;
  for (bool b = XiPremier(TableRegroupementsCours, 0); b; b = XiSuivant(TableRegroupementsCours, 0)) {
    const int32_t n = NombreDuNom(texte_court::Lire(TableRegroupementsCours->Nom, kLongueurNomRegroupement));
    if (n > plusGrand) plusGrand = n;
  }
  RestaurerPositionRegroupementsCours();
  return plusGrand;
}

void InitialiserModuleRegroupementsCours() { pileRegroupementsCours = std::make_unique<TPile>(); }

void FinaliserModuleRegroupementsCours() {
  LibererTableRegroupementsCours();
  pileRegroupementsCours.reset();
}
