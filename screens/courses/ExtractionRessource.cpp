/*
 * Holds the choices of the resource extraction window for one resource kind and turns them into
 * criteria for the extraction. Owner and access lists, family rows and site rows are filled only
 * where the kind has them. Part of the state is shared by the program: the two slot sets sit in
 * the extraction description, the chosen sites in the resource criteria, and the displayed family
 * rank in a common table. A drag goes through CommencerGlissement and then EtendreGlissement,
 * which keeps the two slot sets disjoint. Extraire gathers everything through LireCriteres,
 * publishes it in the shared variables and then applies it.
 */
#include "screens/courses/ExtractionRessource.h"

#include <algorithm>

#include "courses/CriteresCours.h"
#include "courses/Extraction.h"
#include "courses/PeriodeTravail.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Familles.h"
#include "data/tables/Sites.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"

namespace velcor::ecrans {

namespace {

// The -1 answer makes AvecFamilles false, which keeps the family code from using it as an index
// into the rank table.
int32_t GenreFamilleDeRessource(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return kFamilleEnseignants;
    case kGenreClasse: return kFamilleClasses;
    case kGenreSalle: return kFamilleSalles;
    default: return -1;  // groups have no family
  }
}

struct SousFamillesRessourceLues {
  std::vector<uint32_t>* numeros;
  std::vector<std::string>* noms;
};

bool LireSousFamille(void* donnees) {
  auto* l = static_cast<SousFamillesRessourceLues*>(donnees);
  l->numeros->push_back(XiNumeroCourant(TableSousFamilles));
  l->noms->push_back(NomSousFamilleCourante());
  return false;
}

bool LireCode(reseau::TypeUtilisateur& u, void* donnees) {
  static_cast<std::vector<std::string>*>(donnees)->push_back(reseau::LireChaineCourte(u.Code, 3));
  return false;
}

}  // namespace

TExtractionRessource::TExtractionRessource(int32_t genre) : genre_(genre), genreFamille_(GenreFamilleDeRessource(genre)) {
  if (AvecProprietaires()) {
    std::vector<std::string> codes;
    reseau::ParcourirUtilisateurs(&LireCode, &codes);
    // Item 0 is blank in both lists and means that the criterion is off; LireCriteres accepts only
    // items above 0.
    proprietaires_.push_back({});
    acces_.push_back({});
    for (const std::string& c : codes) {
      if (c.empty()) continue;
      proprietaires_.push_back(c);
      // The supervisor is left out of the access list only, so one user can have different item
      // numbers in the two lists. With codes A, supervisor, B, user B is owner item 3 but access
      // item 2.
      if (c != reseau::kCodeSuperviseur) acces_.push_back(c);
    }
  }
  // The site choice starts empty with every window.
  CriteresExtractionRessources.Sites.Vider();
  CriteresExtractionRessources.Sites.DefinirDrapeau(false);
  TSites& sites = SitesDeLaBase();
  // For kinds other than rooms the site rows stay empty.
  sitesActifs_ = genre_ == kGenreSalle && sites.SitesActifs();
  if (sitesActifs_) {
    sites.SauverPositions();
    for (int32_t i = 0; i < sites.NombreSites(); ++i) {
      sites_.push_back(sites.SiteDIndice(i));
      nomsSites_.push_back(sites.NomSiteDIndice(i));
    }
    sites.RestaurerPositions();
  }
}

// Resets the choices each time the window is prepared. The site choice is not touched here; the
// constructor empties it.
void TExtractionRessource::Preparer() {
  sousFamillesChoisies_.clear();
  sansSousFamille_ = false;
  // These two counts belong to the course criteria, a shared object, and not to this window's own
  // state.
  CriteresExtractionCours.MinimumEnseignants = 0;
  CriteresExtractionCours.MinimumClasses = 0;
  ViderDescriptionExtraction();
  limite_ = false;
  parties_ = false;
  proprietaire_ = accesItem_ = 0;
  // Until the next press, mouse moves are ignored by EtendreGlissement.
  enCours_ = false;
  RemplirSousFamilles();
}

bool TExtractionRessource::AvecFamilles() const {
  return genreFamille_ >= 0 && TableFamilles != nullptr &&
         NombreFamillesDuGenre(static_cast<TypeGenreElementFamille>(genreFamille_)) > 0;
}

std::vector<std::string> TExtractionRessource::NomsFamilles() const {
  std::vector<std::string> noms;
  if (!AvecFamilles()) return noms;
  const auto g = static_cast<TypeGenreElementFamille>(genreFamille_);
  const int32_t n = NombreFamillesDuGenre(g);
  for (int32_t i = 1; i <= n; ++i) noms.push_back(NomFamilleDeRang(i, g));
  return noms;
}

int TExtractionRessource::IndexFamille() const {
  // Testing the family number first also protects the index: a kind without families has
  // genreFamille_ at -1, and its famille_ stays 0.
  return famille_ == 0 ? -1 : RangsFamillesAffichees[genreFamille_] - 1;
}

void TExtractionRessource::ChoisirFamille(int index) {
  if (genreFamille_ < 0) return;
  RangsFamillesAffichees[genreFamille_] = index + 1;
  sousFamillesChoisies_.clear();
  sansSousFamille_ = false;
  RemplirSousFamilles();
}

void TExtractionRessource::RemplirSousFamilles() {
  sousFamilles_.clear();
  nomsSousFamilles_.clear();
  famille_ = 0;
  if (!AvecFamilles()) return;
  const auto g = static_cast<TypeGenreElementFamille>(genreFamille_);
  SauverPositionFamilles();
  // A rank below 1 falls back to the first family. It is written back to the shared table, so
  // IndexFamille then gives item 0.
  if (RangsFamillesAffichees[genreFamille_] < 1) RangsFamillesAffichees[genreFamille_] = 1;
  if (AllerAFamilleDeRang(RangsFamillesAffichees[genreFamille_], g)) {
    famille_ = XiNumeroCourant(TableFamilles);
    if (TableSousFamilles != nullptr) {
      SousFamillesRessourceLues l{&sousFamilles_, &nomsSousFamilles_};
      ParcourirSousFamillesDeFamille(LireSousFamille, &l, true);
    }
  }
  RestaurerPositionFamilles();
}

std::string TExtractionRessource::TexteSousFamille(int ligne) const {
  if (ligne == 0) return TraduireCle("SupConstAucune1");
  if (ligne < 0 || ligne > static_cast<int>(nomsSousFamilles_.size())) return {};
  return nomsSousFamilles_[static_cast<size_t>(ligne - 1)];
}

bool TExtractionRessource::SousFamilleChoisie(int ligne) const {
  if (ligne == 0) return sansSousFamille_;
  if (ligne < 0 || ligne > static_cast<int>(sousFamilles_.size())) return false;
  // PlaceDans serves here as a plain membership test on sub-family numbers; no grid place is
  // involved.
  return PlaceDans(sousFamillesChoisies_, sousFamilles_[static_cast<size_t>(ligne - 1)]);
}

void TExtractionRessource::BasculerSousFamille(int ligne) {
  if (ligne == 0) {
    sansSousFamille_ = !sansSousFamille_;
    return;
  }
  if (ligne < 0 || ligne > static_cast<int>(sousFamilles_.size())) return;
  const uint32_t s = sousFamilles_[static_cast<size_t>(ligne - 1)];
  auto& v = sousFamillesChoisies_;
  const auto it = std::find(v.begin(), v.end(), s);
  if (it != v.end()) {
    v.erase(it);
  } else {
    v.push_back(s);
  }
}

// Both sets are remembered before anything changes, because each later move is computed from these
// copies. The closing call covers a rectangle of one cell, so a click without a move already takes
// effect.
void TExtractionRessource::CommencerGlissement(int32_t jour, int32_t creneau) {
  jourDepart_ = jour;
  creneauDepart_ = creneau;
  const uint32_t premiere = PlaceDeCellule(jour, creneau);
  glissementOccupees_.Commencer(DescriptionExtraction.CellulesOccupees, premiere);
  glissementLibres_.Commencer(DescriptionExtraction.CellulesLibres, premiere);
  enCours_ = true;
  EtendreGlissement(jour, creneau);
}

// Recomputes both sets from the copies made at the press, so shrinking the rectangle restores
// them. Painting occupied places with place 6 in the free set: a drag from 5 to 6 gives occupied
// {5, 6} and free {}; coming back to 5 gives occupied {5} and free {6}.
void TExtractionRessource::EtendreGlissement(int32_t jour, int32_t creneau) {
  if (!enCours_) return;
  const std::vector<uint32_t> r = PlacesRectangle(jourDepart_, creneauDepart_, jour, creneau);
  // The painted set takes the rectangle (or gives it back when its first cell was in it); the other
  // set always gives it up, so that a place is never in both.
  TGlissementCellules& peint = occupe_ ? glissementOccupees_ : glissementLibres_;
  TGlissementCellules& autre = occupe_ ? glissementLibres_ : glissementOccupees_;
  std::vector<uint32_t> a = peint.Etendre(r);
  std::vector<uint32_t> b = autre.Etendre(r, 0);
  DescriptionExtraction.CellulesOccupees = occupe_ ? std::move(a) : std::move(b);
  DescriptionExtraction.CellulesLibres = occupe_ ? std::move(b) : std::move(a);
}

std::string TExtractionRessource::TexteSite(int ligne) const {
  return ligne >= 0 && ligne < NombreLignesSites() ? nomsSites_[static_cast<size_t>(ligne)] : std::string();
}

bool TExtractionRessource::SiteChoisi(int ligne) const {
  return ligne >= 0 && ligne < NombreLignesSites() &&
         CriteresExtractionRessources.Sites.Contient(sites_[static_cast<size_t>(ligne)]);
}

void TExtractionRessource::BasculerSite(int ligne) {
  if (ligne < 0 || ligne >= NombreLignesSites()) return;
  TSitesExtraction& s = CriteresExtractionRessources.Sites;
  const uint32_t site = sites_[static_cast<size_t>(ligne)];
  // Retirer answers whether the site was in the set, so a site is added only when there was
  // nothing to remove.
  if (!s.Retirer(site)) s.Ajouter(site);
}

// Builds the criteria from a fresh object, so a choice that is off keeps its default value there.
TCriteresRessources TExtractionRessource::LireCriteres() const {
  TCriteresRessources k;
  if (AvecProprietaires()) {
    if (proprietaire_ > 0 && proprietaire_ < static_cast<int>(proprietaires_.size()))
      k.Proprietaire = proprietaires_[static_cast<size_t>(proprietaire_)];
    if (accesItem_ > 0 && accesItem_ < static_cast<int>(acces_.size())) k.Utilisateur = acces_[static_cast<size_t>(accesItem_)];
  }
  k.CellulesOccupees = DescriptionExtraction.CellulesOccupees;
  k.CellulesLibres = DescriptionExtraction.CellulesLibres;
  k.Semaines = SemainesPeriode;
  // Displaying a family is not enough to filter on it: at least one sub-family row, or row 0, must
  // be chosen. Otherwise the three family fields are left at their defaults.
  if (famille_ != 0 && (sansSousFamille_ || !sousFamillesChoisies_.empty())) {
    k.Famille = famille_;
    k.SousFamilles = sousFamillesChoisies_;
    k.SansSousFamille = sansSousFamille_;
  }
  k.Sites = CriteresExtractionRessources.Sites;
  k.AvecRessourcesLiees = parties_;
  return k;
}

// Replaces the shared criteria as a whole, so apart from the sites nothing of an earlier
// extraction remains in them. Mode, limit and resource kind are also set before the criteria are
// applied.
void TExtractionRessource::Extraire(uint8_t tag) {
  const TSitesExtraction sites = CriteresExtractionRessources.Sites;
  CriteresExtractionRessources = LireCriteres();
  CriteresExtractionRessources.Sites = sites;
  ModeExtraction = tag;
  LimiterAuxExtraits = limite_;
  GenreListeExtraction = genre_;
  AppliquerCriteresRessources(CriteresExtractionRessources, tag, limite_);
  MarquerBaseModifiee();
}

}  // namespace velcor::ecrans
