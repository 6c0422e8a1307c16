#include "data/tables/Civilites.h"

#include <cstring>
#include <memory>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

TypeCivilite* TableCivilites = nullptr;
uint8_t TamponCiviliteStockee[kTailleCiviliteStockee] = {};
TCrochet<bool(uint32_t)> CiviliteUtiliseeParEnseignants{"CiviliteUtiliseeParEnseignants", "data/tables/CommandesRessources", true};
TCrochet<void(uint32_t, uint32_t)> RepointerEnseignantsCivilite{"RepointerEnseignantsCivilite", "data/tables/CommandesRessources", SansEffet};

namespace {

std::unique_ptr<TPile> pileCivilites;
std::unique_ptr<TVerificateurCivilites> verificateurCivilites;

std::string CouperCivilites(const std::string& nom) { return nom.substr(0, kLongueurNomCivilite); }

void EcrireNom(uint8_t* champ, const std::string& nom) {
  const std::string n = CouperCivilites(nom);
  std::memset(champ, 0, kLongueurNomCivilite + 1);
  champ[0] = static_cast<uint8_t>(n.size());
  std::memcpy(champ + 1, n.data(), n.size());
}

std::string LireNom(const uint8_t* champ) {
  const size_t longueur = champ[0] > kLongueurNomCivilite ? kLongueurNomCivilite : champ[0];
  return std::string(reinterpret_cast<const char*>(champ + 1), longueur);
}

bool ExisteCivilites() { return TableCivilites != nullptr; }

}  // namespace

void ViderTamponCivilite() {
  if (ExisteCivilites()) *TableCivilites = TypeCivilite{};
}

void LibererTableCivilites() {
  if (!ExisteCivilites()) return;
  XiDetruireTable(TableCivilites);
  TableCivilites = nullptr;
}

void CreerTableCivilites() {
  LibererTableCivilites();
  XiCreerTable(TableCivilites, 0, static_cast<int32_t>(sizeof(TypeCivilite)), 2);
  XiDefinirIndex(TableCivilites, kIndexNomCivilite, 1, true);
  XiDefinirSegment(TableCivilites, kIndexNomCivilite, 1, TableCivilites->Nom, kLongueurNomCivilite + 1,
                   ComparerChaineCourte);
  XiDefinirIndex(TableCivilites, kIndexIdentCivilite, 1, false);
  XiDefinirSegment(TableCivilites, kIndexIdentCivilite, 1, &TableCivilites->Ident, 4, ComparerEntierLong);
}

void SauverPositionCivilites() {
  if (!ExisteCivilites() || !pileCivilites) return;
  pileCivilites->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableCivilites))));
}

bool RestaurerPositionCivilites() {
  if (!ExisteCivilites() || !pileCivilites || !pileCivilites->NonVide()) return false;
  const auto numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileCivilites->Depiler()));
  return XiAllerA(TableCivilites, numero);
}

bool ChercherCiviliteParNom(const std::string& nom) {
  if (!ExisteCivilites()) return false;
  const uint32_t courant = XiNumeroCourant(TableCivilites);
  const std::string t = nom.substr(0, kLongueurNomCivilite);
  TableCivilites->Nom[0] = static_cast<uint8_t>(t.size());
  std::memcpy(TableCivilites->Nom + 1, t.data(), t.size());
  XiChercher(TableCivilites, kIndexNomCivilite);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableCivilites, courant);
  return false;
}

bool PositionnerCivilite(int32_t ident) {
  if (!ExisteCivilites()) return false;
  const uint32_t courant = XiNumeroCourant(TableCivilites);
  bool trouve = false;
  if (ident <= 0) {
    trouve = false;
  } else if (ident < kTailleCiviliteStockee) {
    trouve = XiAllerA(TableCivilites, static_cast<uint32_t>(ident));
  } else {
    TableCivilites->Ident = ident;
    XiChercher(TableCivilites, kIndexIdentCivilite);
    trouve = StatutXi == XiTrouve;
  }
  if (!trouve) XiAllerA(TableCivilites, courant);
  return trouve;
}

bool CiviliteStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* octets = static_cast<const uint8_t*>(stocke);
  // A length past the field is no civility this table could hold.
  if (octets[0] > kLongueurNomCivilite) return false;
  auto* r = static_cast<TypeCivilite*>(table);
  std::memset(r->Nom, 0, sizeof r->Nom);
  std::memcpy(r->Nom, octets, static_cast<size_t>(octets[0]) + 1);
  r->Ident = ident;
  return true;
}

bool CiviliteMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeCivilite*>(table);
  auto* octets = static_cast<uint8_t*>(stocke);
  const uint8_t longueur = r->Nom[0] > kLongueurNomCivilite ? kLongueurNomCivilite : r->Nom[0];
  octets[0] = longueur;
  std::memcpy(octets + 1, r->Nom + 1, longueur);
  r->Ident = ident;
  return true;
}

int32_t InitialiserTableCivilites() {
  CreerCivilitesParDefaut();
  return 0;
}

void InscrireTableCivilites() {
  verificateurCivilites.reset();
  const int32_t numero = EnregistrerTablePersistante(
      TamponCiviliteStockee, reinterpret_cast<void**>(&TableCivilites), kTailleCiviliteStockee,
      kExtensionCivilites, CiviliteStockeeVersMemoire, CiviliteMemoireVersStockee, InitialiserTableCivilites, 0,
      nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerCivilite, 0);
  NumerosTables[kEmplacementCivilites] = numero;
  verificateurCivilites = std::make_unique<TVerificateurCivilites>(numero);
}

int32_t NumeroTableCivilites() { return NumerosTables[kEmplacementCivilites]; }

bool CreerCivilitesParDefaut() {
  CommandeEnCours commande(CM_CREER_CIVILITES_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_CIVILITES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  bool cree = CreerCivilite("");
  for (const char* cle : {"SupCivilite/DefautM", "SupCivilite/DefautMlle", "SupCivilite/DefautMme"})
    cree = CreerCivilite(TraduireCle(cle)) && cree;
  return cree;
}

bool CreerCivilite(const std::string& nom) {
  if (!ExisteCivilites()) return false;
  uint8_t payload[kTailleCiviliteStockee];
  EcrireNom(payload, nom);
  CommandeEnCours commande(CM_CREER_CIVILITE);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_CIVILITE, 0, kTailleCiviliteStockee, payload, false, &ident, 4) == 0)
      return false;
    return PositionnerCivilite(ident);
  }
  ViderTamponCivilite();
  std::memcpy(TableCivilites->Nom, payload, sizeof payload);
  XiInserer(TableCivilites);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableCivilites(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierNomCivilite(const std::string& nom) {
  if (!ExisteCivilites()) return false;
  const uint32_t courant = XiNumeroCourant(TableCivilites);
  if (courant == 0) return false;
  uint8_t payload[kTailleCiviliteStockee];
  EcrireNom(payload, nom);
  CommandeEnCours commande(CM_MODIFIER_NOM_CIVILITE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_NOM_CIVILITE, TableCivilites->Ident, kTailleCiviliteStockee,
                                  payload, false, nullptr, 0) != 0;
  std::memcpy(TableCivilites->Nom, payload, sizeof payload);
  XiModifier(TableCivilites);
  if (StatutXi != XiAucun) {
    XiAllerA(TableCivilites, courant);  // the buffer shows the record as it stayed
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableCivilites(), TableCivilites->Ident);
  MarquerBaseModifiee();
  return true;
}

void SupprimerCivilite() {
  if (!ExisteCivilites() || XiNumeroCourant(TableCivilites) == 0) return;
  if (EstCiviliteParDefaut()) return;
  CommandeEnCours commande(CM_SUPPRIMER_CIVILITE);
  if (EstHorsModeExclusif() == 1) {
    EnvoyerCommandeServeur(CM_SUPPRIMER_CIVILITE, TableCivilites->Ident, 0, nullptr, false, nullptr, 0);
    return;
  }
  const uint32_t supprimee = XiNumeroCourant(TableCivilites);
  SauverPositionCivilites();
  // The civility that takes its place: the empty one, first on the name index.
  std::memset(TableCivilites->Nom, 0, sizeof TableCivilites->Nom);
  XiChercher(TableCivilites, kIndexNomCivilite);
  uint32_t remplacante = XiNumeroCourant(TableCivilites);
  if (remplacante == supprimee) remplacante = 0;
  if (!RestaurerPositionCivilites()) return;
  if (RepointerEnseignantsCivilite) {
    RepointerEnseignantsCivilite(supprimee, remplacante);
    if (!XiAllerA(TableCivilites, supprimee)) return;
  }
  NotifierModificationTable(kOperationSuppression, NumeroTableCivilites(), TableCivilites->Ident);
  XiSupprimer(TableCivilites);
  MarquerBaseModifiee();
}

void SupprimerCiviliteNumero(uint32_t numero) {
  if (!ExisteCivilites()) return;
  SauverPositionCivilites();
  if (XiAllerA(TableCivilites, numero)) SupprimerCivilite();
  RestaurerPositionCivilites();
}

void SupprimerCivilites(const EnsembleCardinaux& numeros) {
  for (int32_t i = 0; i < numeros.Nombre; ++i) SupprimerCiviliteNumero(numeros.Valeurs[i]);
}

bool EstCiviliteParDefaut() {
  if (!ExisteCivilites() || XiNumeroCourant(TableCivilites) == 0) return false;
  const std::string nom = LireNom(TableCivilites->Nom);
  if (nom.empty()) return true;
  for (const char* cle : {"SupCivilite/DefautM", "SupCivilite/DefautMlle", "SupCivilite/DefautMme"})
    if (nom == CouperCivilites(TraduireCle(cle))) return true;
  return false;
}

bool EstCiviliteUtilisee() {
  if (EstCiviliteParDefaut()) return true;
  return ExisteCivilites() && CiviliteUtiliseeParEnseignants(XiNumeroCourant(TableCivilites));
}

bool EstCiviliteUtiliseeNumero(uint32_t numero) {
  if (!ExisteCivilites()) return false;
  SauverPositionCivilites();
  const bool utilisee = XiAllerA(TableCivilites, numero) && EstCiviliteUtilisee();
  RestaurerPositionCivilites();
  return utilisee;
}

std::string NomCiviliteCourante() {
  if (!ExisteCivilites() || XiNumeroCourant(TableCivilites) == 0) return std::string();
  return LireNom(TableCivilites->Nom);
}

std::string NomCivilite(uint32_t numero) {
  if (!ExisteCivilites()) return std::string();
  SauverPositionCivilites();
  const std::string nom = XiAllerA(TableCivilites, numero) ? LireNom(TableCivilites->Nom) : std::string();
  RestaurerPositionCivilites();
  return nom;
}

bool TVerificateurCivilites::VerifierArticle(TErreur*& erreur) {
  erreur = nullptr;
  return true;
}

void InitialiserModuleCivilites() { pileCivilites = std::make_unique<TPile>(); }

void FinaliserModuleCivilites() {
  verificateurCivilites.reset();
  LibererTableCivilites();
  pileCivilites.reset();
}
