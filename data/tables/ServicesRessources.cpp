/*
 * Gives the resource code plain functions over the installable hooks, the arithmetic of services
 * and the translation between record ids and record numbers. Most hook functions pass through one
 * helper that supplies a default when nothing is installed, while the site functions go straight
 * to the sites table. The id and number lookups move a table's cursor only for the time of the
 * search and then bring it back.
 */
#include "data/tables/ServicesRessources.h"

#include <cmath>
#include <cstring>

#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"

ServicesRessourcesType ServicesRessources;
std::array<std::function<int32_t(uint32_t)>, kNombreEmplacements> LecteursIdentTables;

namespace {

// The result type R is deduced from the default alone, so the literal matters: 0u yields an
// unsigned answer, 0 a signed one.
template <class R, class F, class... A>
R AppelerServicesRessources(const F& f, R defaut, A... a) {
  return f ? f(a...) : defaut;
}

}  // namespace

std::string CodeUtilisateurConnecte() { return AppelerServicesRessources(ServicesRessources.CodeUtilisateurConnecte, std::string()); }
bool DroitUtilisateur(DroitRessource droit) { return ServicesRessources.Droit(droit); }
int32_t ApportProfesseurParDefaut() { return AppelerServicesRessources(ServicesRessources.ApportProfesseurParDefaut, 0); }
int32_t NombreMoisParDefaut() { return AppelerServicesRessources(ServicesRessources.NombreMoisParDefaut, 12); }
int32_t EffectifClasseParDefaut() { return AppelerServicesRessources(ServicesRessources.EffectifClasseParDefaut, 0); }
int32_t EffectifSalleParDefaut() { return AppelerServicesRessources(ServicesRessources.EffectifSalleParDefaut, 0); }
bool GestionParEleves() { return AppelerServicesRessources(ServicesRessources.GestionParEleves, false); }
bool GestionEffectif() { return AppelerServicesRessources(ServicesRessources.GestionEffectif, false); }
bool VarianteCFA() { return AppelerServicesRessources(ServicesRessources.VarianteCFA, false); }
int32_t MinimumT3HeuresSupplementaires() { return AppelerServicesRessources(ServicesRessources.MinimumT3HeuresSupplementaires, 0); }

bool RecordExisteTable(int32_t emplacement, uint32_t numero) { return NumeroExiste(emplacement, numero); }
uint32_t StatutParDefaut() { return AppelerServicesRessources(ServicesRessources.StatutParDefaut, 0u); }
bool LireStatut(uint32_t statut, StatutEnseignant& valeurs) {
  // Cleared first, so a caller that ignores the result reads zeros rather than values of an
  // earlier status.
  valeurs = StatutEnseignant{};
  return ServicesRessources.LireStatut ? ServicesRessources.LireStatut(statut, valeurs) : false;
}
uint32_t StatutDeRatioProche(int32_t cible) { return AppelerServicesRessources(ServicesRessources.StatutDeRatioProche, 0u, cible); }
bool VerificationBaseEnCours() { return AppelerServicesRessources(ServicesRessources.VerificationBaseEnCours, false); }
int32_t NombreElevesDeRessource(uint32_t ressource) {
  return AppelerServicesRessources(ServicesRessources.NombreElevesDeRessource, 0, ressource);
}

// The sites are a table of this floor: a stored site number is sought in it directly.
uint32_t SiteDuNumero(int32_t numero, int32_t genre) {
  uint32_t site = kAucunSite;
  // The found-or-not answer is dropped on purpose: site already holds the fallback when the number
  // is unknown.
  SitesDeLaBase().SiteDuNumero(static_cast<uint32_t>(numero), genre, site);
  return site;
}

int32_t NumeroSite(uint32_t site) { return static_cast<int32_t>(SitesDeLaBase().NumeroSite(site)); }

uint32_t SiteParDefautOuAucun(int32_t genre) { return SitesDeLaBase().SiteParDefautOuAucun(genre); }

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  const int64_t produit = static_cast<int64_t>(a) * b;
  // The sign is set aside and the division done on magnitudes, which makes rounding symmetric: 5 x
  // 3 / 2 gives (15 + 1) / 2 = 8, and -5 x 3 / 2 gives -8.
  const bool negatif = (produit < 0) != (c < 0);
  const uint64_t p = static_cast<uint64_t>(produit < 0 ? -produit : produit);
  const uint64_t d = static_cast<uint64_t>(c < 0 ? -static_cast<int64_t>(c) : c);
  const uint64_t q = (p + d / 2) / d;
  // A result of -1 can therefore be a true quotient as well as the error answer.
  if (q > static_cast<uint64_t>(INT32_MAX)) return -1;
  return negatif ? -static_cast<int32_t>(q) : static_cast<int32_t>(q);
}

int32_t T2DuStatut(const StatutEnseignant& statut, int32_t t1) {
  if (statut.T1 <= 0) return 0;
  // With Quotite 3600, T1 2400 and the rest 0, r is 0.5: a t1 of 5 gives 2.5, rounded to 2, and a
  // t1 of 7 gives 3.5, rounded to 4.
  const double r = static_cast<double>(statut.Quotite - statut.T1 - statut.T3 - statut.T2Forfaitaire) / statut.T1;
  // The conventional T2 of the statuses: halves go to the even integer (the default rounding mode).
  return static_cast<int32_t>(std::nearbyint(r * t1));
}

uint32_t NumeroDeIdentTable(int32_t emplacement, int32_t ident) {
  void* table = TableDeLEmplacement(emplacement);
  if (table == nullptr || ident == 0) return 0;
  uint32_t numero = 0;
  // A number found this way needs no cursor movement; the search below is the slower route.
  if (NumeroLu(NumerosTables[emplacement], ident, numero)) return numero;
  const uint32_t courant = XiNumeroCourant(table);
  if (PositionnerTablePersistante(NumerosTables[emplacement], ident)) numero = XiNumeroCourant(table);
  XiAllerA(table, courant);
  return numero;
}

int32_t IdentDeNumeroTable(int32_t emplacement, uint32_t numero) {
  if (numero == 0 || emplacement < 0 || emplacement >= kNombreEmplacements) return 0;
  // An installed reader takes precedence and the table is then not touched.
  if (LecteursIdentTables[emplacement]) return LecteursIdentTables[emplacement](numero);
  auto* table = static_cast<uint8_t*>(TableDeLEmplacement(emplacement));
  if (table == nullptr) return 0;
  const uint32_t courant = XiNumeroCourant(table);
  int32_t ident = 0;
  // Reads the first four bytes of the record as its id; when the record does not exist, ident
  // keeps its 0.
  if (XiAllerA(table, numero)) std::memcpy(&ident, table, 4);
  XiAllerA(table, courant);
  return ident;
}
