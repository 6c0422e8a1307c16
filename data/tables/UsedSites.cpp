/*
 * Works out, week by week, which sites a course or a selection of courses uses, and which journeys
 * between sites concern them. A TUsedSites maps a site to its weeks and clips what AjouterSite
 * receives to its own domain, semaines_; the variant with users also keeps one entry per addition.
 * A course's own site takes precedence over the sites of its rooms, which are gathered through the
 * CoursSites hooks. Those hooks read a current course, so the course must be positioned before a
 * query. TUsedTrajetsSites is built from a filled TUsedSites and indexes the journey records
 * leaving or reaching its sites.
 */
#include "data/tables/UsedSites.h"

#include <algorithm>

#include "data/base/GlobalesBase.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"

LienCoursSites CoursSites;

namespace {

using DS = TDomaineSites;

bool SeRencontrentUsedSites(const DS& a, const DS& b) { return !(a & b).EstVide(); }

uint32_t SiteDeLaSalle(uint32_t salle) { return CoursSites.SiteDeLaSalle(salle); }

}  // namespace

void TUsedSite::AjouterSemaines(const DS& semaines, uint32_t, uint32_t) { Semaines |= semaines; }

// A plain utilisation keeps no users, so the walk ends at once; AjouterDepuisParcours relies on
// the count of users being 0 here to take the site as a whole.
bool TUsedSite::UtilisateurSuivant(int32_t& indice, const TUsedSite*& utilisation) const {
  indice = -1;
  utilisation = nullptr;
  return false;
}

TListeUsedSite::~TListeUsedSite() {
  if (possede_)
    for (TUsedSite* e : elements_) delete e;
}

// The walk starts with indice at -1 and skips null slots. At the end indice is back at -1, so the
// same variable can start another walk.
bool TListeUsedSite::Suivant(int32_t& indice, const TUsedSite*& element) const {
  for (int32_t i = indice + 1; i < Nombre(); ++i) {
    if (elements_[static_cast<size_t>(i)] != nullptr) {
      indice = i;
      element = elements_[static_cast<size_t>(i)];
      return true;
    }
  }
  indice = -1;
  element = nullptr;
  return false;
}

// The weeks go both into the site's union and into a new entry for this user. Entries are not
// merged: the same user added twice gives two entries.
void TUsedSiteAvecUtilisateurs::AjouterSemaines(const DS& semaines, uint32_t utilisateur, uint32_t lien) {
  Semaines |= semaines;
  liste_.Ajouter(new TUsedSiteAvecUtilisateur(Site, utilisateur, lien, semaines));
}

// A null sites is accepted: the default site is then kAucunSite. The flag possede decides whether
// the destructor and Restreindre delete the utilisations or leave them to another set.
TUsedSites::TUsedSites(TSites* sites, bool possede, uint32_t pasDeSite, const DS& semaines)
    : sites_(sites),
      parDefaut_(sites != nullptr ? sites->SiteParDefautOuAucun(0) : kAucunSite),
      pasDeSite_(pasDeSite),
      semaines_(semaines),
      possede_(possede) {}

TUsedSites::~TUsedSites() {
  if (possede_)
    for (auto& [site, utilisation] : utilisations_) delete utilisation;
}

// Takes the site and its weeks and drops the users, so merging a set with users into a plain one
// flattens it.
uint8_t TUsedSites::AjouterDepuisParcours(const TUsedSite& utilisation) {
  AjouterSite(utilisation.Site, utilisation.Semaines, 0, 0);
  return 0;
}

std::unique_ptr<TUsedSites> TUsedSites::Nouveau(bool possede, uint32_t pasDeSite, const DS& semaines) const {
  return std::make_unique<TUsedSites>(sites_, possede, pasDeSite, semaines);
}

void TUsedSites::AjouterSite(uint32_t site, const DS& semaines, uint32_t utilisateur, uint32_t lien) {
  // The site is translated before the lookup so that the map is keyed by the translated number;
  // AutreSiteSurSemaines translates its argument the same way before comparing.
  site = Correspondance(site);
  const DS retenues = semaines & semaines_;
  // Weeks wholly outside the domain create no entry, so NombreSites does not count a site that has
  // no week in it. With domain 1 to 10, weeks 8 to 12 are kept as 8 to 10, and weeks 11 to 12 add
  // nothing.
  if (retenues.EstVide()) return;
  if (TUsedSite* u = Utilisation(site)) {
    u->AjouterSemaines(retenues, utilisateur, lien);
    return;
  }
  utilisations_[site] = new TUsedSite(site, retenues);
}

// With commeNouveau, neither source changes and the caller owns the returned set; otherwise the
// result is this object itself, which must not be deleted as a second one. A null or empty autre
// adds nothing.
TUsedSites* TUsedSites::Fusionner(const TUsedSites* autre, bool commeNouveau) {
  if (commeNouveau) {
    TUsedSites* nouveau = Nouveau(true, pasDeSite_, semaines_).release();
    nouveau->Fusionner(this, false);
    nouveau->Fusionner(autre, false);
    return nouveau;
  }
  if (autre == nullptr || autre->NombreSites() == 0) return this;
  // The domain must widen before the sites are added, since AjouterSite would clip away the weeks
  // that belong only to the other set.
  semaines_ |= autre->semaines_;
  for (const auto& [site, utilisation] : autre->utilisations_) AjouterDepuisParcours(*utilisation);
  return this;
}

TUsedSite* TUsedSites::Utilisation(uint32_t site) const {
  const auto it = utilisations_.find(site);
  return it == utilisations_.end() ? nullptr : it->second;
}

bool TUsedSites::AjouterRessource(uint32_t ressource, const DS& semaines) {
  AjouterSite(SiteDeLaSalle(ressource), semaines, 0, 0);
  return true;
}

// True for no site or one site; with none, site is kAucunSite and the weeks are empty. With two or
// more it is false and site stays kAucunSite: disjoints then tells whether their weeks are all
// separate, and if not, semaines holds the common weeks of the first overlapping pair found.
bool TUsedSites::SiteUnique(uint32_t& site, DS& semaines, bool& disjoints) const {
  site = kAucunSite;
  semaines = DS{};
  disjoints = true;
  if (utilisations_.empty()) return true;
  if (utilisations_.size() == 1) {
    site = utilisations_.begin()->second->Site;
    semaines = utilisations_.begin()->second->Semaines;
    return true;
  }
  std::vector<const TUsedSite*> u;
  for (const auto& [s, utilisation] : utilisations_) u.push_back(utilisation);
  // Neighbouring pairs are tested first and the remaining pairs in the next loop, which starts at
  // i + 2 to avoid repeating them. For three sites the order is (0,1), (1,2), then (0,2).
  for (size_t i = 1; i < u.size(); ++i) {
    if (SeRencontrentUsedSites(u[i - 1]->Semaines, u[i]->Semaines)) {
      disjoints = false;
      semaines = u[i - 1]->Semaines & u[i]->Semaines;
      return false;
    }
  }
  for (size_t i = 0; i < u.size(); ++i) {
    for (size_t j = i + 2; j < u.size(); ++j) {
      if (SeRencontrentUsedSites(u[i]->Semaines, u[j]->Semaines)) {
        disjoints = false;
        semaines = u[i]->Semaines & u[j]->Semaines;
        return false;
      }
    }
  }
  return false;
}

// Tells whether a site other than the given one is used in at least one of these weeks; an empty
// set of weeks meets nothing.
bool TUsedSites::AutreSiteSurSemaines(uint32_t site, const DS& semaines) const {
  if (semaines.EstVide()) return false;
  site = Correspondance(site);
  for (const auto& [s, utilisation] : utilisations_)
    if (s != site && SeRencontrentUsedSites(utilisation->Semaines, semaines)) return true;
  return false;
}

bool TUsedSites::AutreSiteQueRessource(uint32_t ressource, const DS& semaines) const {
  return AutreSiteSurSemaines(SiteDeLaSalle(ressource), semaines);
}

// The result borrows this set's utilisations without owning them, so it must not outlive this set
// nor be used after Restreindre has deleted entries here. Example: A in weeks 1 to 4, B in 3 to 6,
// asked for 4 to 8, puts both A and B in conflict, with week 4 as the domain.
bool TUsedSites::SitesEnConflit(const DS& semaines, std::unique_ptr<TUsedSites>& conflits) const {
  conflits = Nouveau(false, pasDeSite_, DS{});
  for (const auto& [s, u] : utilisations_) {
    const DS x = u->Semaines & semaines;
    if (x.EstVide()) continue;
    for (const auto& [t, v] : utilisations_) {
      if (t == s || !SeRencontrentUsedSites(v->Semaines, x)) continue;
      // Written straight into the map: AjouterSite would allocate a copy, and would reject it
      // because the new set's domain starts empty. The entry keeps its full weeks; the domain
      // holds the clashing ones.
      conflits->utilisations_[t] = v;
      conflits->semaines_ |= v->Semaines & x;
    }
  }
  return conflits->NombreSites() > 0;
}

DS TUsedSites::DomaineTotal() const {
  DS total{};
  for (const auto& [s, u] : utilisations_) total |= u->Semaines;
  return total;
}

// Sites left without weeks are removed, and the domain shrinks to the weeks still in use, so a
// later AjouterSite drops anything outside them.
void TUsedSites::Restreindre(const DS& semaines, DS& resultat) {
  for (auto it = utilisations_.begin(); it != utilisations_.end();) {
    it->second->Semaines &= semaines;
    if (it->second->Semaines.EstVide()) {
      // The pointer is read through the iterator, so it has to be deleted before the erase.
      if (possede_) delete it->second;
      it = utilisations_.erase(it);
    } else {
      ++it;
    }
  }
  resultat = DomaineTotal();
  semaines_ = resultat;
}

std::unique_ptr<TUsedSites> TUsedSites::Recouvrir(const TUsedSites* autre) const {
  std::unique_ptr<TUsedSites> nouveau = Nouveau(true, pasDeSite_, semaines_);
  if (autre == nullptr || autre->NombreSites() == 0) return nouveau;
  const DS couvert = autre->DomaineTotal();
  // The new set's domain must include the other set's weeks before its sites are added, or they
  // would be clipped.
  nouveau->semaines_ |= couvert;
  for (const auto& [s, u] : autre->utilisations_) nouveau->AjouterDepuisParcours(*u);
  for (const auto& [s, u] : utilisations_) {
    // The other set wins on every week it covers. A in weeks 1 to 10 overlaid by B in 4 to 6
    // leaves B in 4 to 6 and A in 1 to 3 and 7 to 10.
    const DS reste = u->Semaines - couvert;
    if (!reste.EstVide()) nouveau->AjouterSite(s, reste, u->Utilisateur(), u->LienUtilisateur());
  }
  return nouveau;
}

int32_t TUsedSites::AjouterSitesA(EnsembleCardinaux& ensemble) const {
  int32_t ajoutes = 0;
  for (const auto& [s, u] : utilisations_) ajoutes += EnsembleAjouter(s, ensemble) ? 1 : 0;
  return ajoutes;
}

// Compares the sites, not their weeks. With equal counts and distinct keys, finding each site in
// the other set is enough to prove equality.
bool TUsedSites::MemesSites(const TUsedSites& autre) const {
  if (NombreSites() != autre.NombreSites()) return false;
  for (const auto& [s, u] : utilisations_)
    if (autre.Utilisation(s) == nullptr) return false;
  return true;
}

// The list does not own its elements: they remain those of this set and are valid only as long as
// it keeps them.
std::unique_ptr<TListeUsedSite> TUsedSites::ListeSites() const {
  auto liste = std::make_unique<TListeUsedSite>(false);
  for (const auto& [s, u] : utilisations_) liste->Ajouter(u);
  return liste;
}

void TUsedSites::PourChaqueUtilisation(const std::function<void(const TUsedSite&)>& routine) const {
  for (const auto& [s, u] : utilisations_) routine(*u);
}

bool TUsedSites::PremierSite(uint32_t& site) const {
  site = kAucunSite;
  // One past the last week, so any real week is earlier. On a tie the site met first is kept,
  // because the comparison is strict.
  int32_t premiere = kDerniereSemaineDomaine + 1;
  for (const auto& [s, u] : utilisations_) {
    const int32_t p = TMethodesDomaine::PremiereSemaine(u->Semaines);
    if (p < premiere) {
      premiere = p;
      site = s;
    }
  }
  return site != kAucunSite;
}

// Replays the users' entries one by one so that each keeps its own weeks and link. A utilisation
// without users is added whole, under user 0 and link 0.
uint8_t TUsedSitesAvecUtilisateurs::AjouterDepuisParcours(const TUsedSite& utilisation) {
  if (utilisation.NombreUtilisateurs() == 0) return TUsedSites::AjouterDepuisParcours(utilisation);
  int32_t indice = -1;
  const TUsedSite* entree = nullptr;
  while (utilisation.UtilisateurSuivant(indice, entree))
    AjouterSite(entree->Site, entree->Semaines, entree->Utilisateur(), entree->LienUtilisateur());
  return 0;
}

std::unique_ptr<TUsedSites> TUsedSitesAvecUtilisateurs::Nouveau(bool possede, uint32_t pasDeSite,
                                                                const DS& semaines) const {
  return std::make_unique<TUsedSitesAvecUtilisateurs>(sites_, possede, pasDeSite, semaines);
}

void TUsedSitesAvecUtilisateurs::AjouterSite(uint32_t site, const DS& semaines, uint32_t utilisateur,
                                             uint32_t lien) {
  site = Correspondance(site);
  const DS retenues = semaines & semaines_;
  if (retenues.EstVide()) return;
  TUsedSite* u = Utilisation(site);
  if (u == nullptr) {
    // Created without weeks; AjouterSemaines below supplies them together with the first user's
    // entry.
    u = new TUsedSiteAvecUtilisateurs(site);
    utilisations_[site] = u;
  }
  u->AjouterSemaines(retenues, utilisateur, lien);
}

// Converts minutes to whole slots, the remainder being in sixtieths of a slot. 50 minutes at 4
// slots per hour give 200, so 3 slots and 20 sixtieths, which is 5 minutes. The product is 64-bit
// so that a large delay cannot overflow.
void TUsedTrajetSiteDuree::Duree(int32_t& creneaux, int32_t& reste) const {
  const int64_t produit = static_cast<int64_t>(DelaiCode) * Geometrie.CreneauxParHeure;
  creneaux = static_cast<int32_t>(produit / 60);
  reste = static_cast<int32_t>(produit % 60);
}

// Three reserved codes stand for 1, 2 and 4 weeks; any other negative code is a number of days
// with its sign reversed. One of the two results is therefore 0.
bool TUsedTrajetSiteInterdit::Delai(int32_t& jours, int32_t& semaines) const {
  jours = 0;
  semaines = 0;
  if (DelaiCode == kSemaineProchaine) {
    semaines = 1;
  } else if (DelaiCode == kQuinzaineProchaine) {
    semaines = 2;
  } else if (DelaiCode == kMoisProchain) {
    semaines = 4;
  } else {
    jours = DelaiCode < 0 ? -DelaiCode : 0;
  }
  return true;
}

TUsedTrajetsSites::TUsedTrajetsSites(TSites& sites, const TUsedSites& utilises) {
  ConstruireTrajetsUtilises(sites, *this, utilises);
}

// Files a journey by kind (0 duration, 1 forbidden) and direction (1 from the used site, 0 towards
// it). A second journey with the same pair of sites replaces the first and is not counted again.
void TUsedTrajetsSites::Inscrire(int32_t direction, uint32_t siteUtilise, std::unique_ptr<TUsedTrajetSite> trajet) {
  const int32_t genre = trajet->EstInterdit() ? 1 : 0;
  if (genre == 1) {
    int32_t jours = 0, semaines = 0;
    trajet->Delai(jours, semaines);
    // How many extra weeks must be looked at because of the ban. A delay of n weeks gives n - 1;
    // days are rounded up after taking one off, so 1 day gives 0, 2 to 8 days give 1, and 9 days
    // give 2. The largest value per direction is kept.
    int32_t elargissement = 0;
    if (semaines > 0) {
      elargissement = semaines - 1;
    } else if (jours > 1) {
      elargissement = (jours - 1 + 6) / 7;
    }
    elargissements_[direction] = std::max(elargissements_[direction], elargissement);
  }
  const uint32_t autre = direction == 1 ? trajet->Destination : trajet->Origine;
  auto& place = trajets_[genre][direction][{autre, siteUtilise}];
  if (!place) ++compteurs_[genre][direction];
  place = std::move(trajet);
}

// Whatever the return value, resultat is filled; false means it equals the weeks given, because no
// ban reaches further, there are no weeks, or the whole domain is already covered.
bool TUsedTrajetsSites::ElargirDomaine(const DS& semaines, DS& resultat) const {
  resultat = semaines;
  if ((elargissements_[0] == 0 && elargissements_[1] == 0) || semaines.EstVide() ||
      TMethodesDomaine::NombreSemaines(semaines) == kDerniereSemaineDomaine)
    return false;
  TMethodesDomaine::Elargir(elargissements_[0], elargissements_[1], semaines, resultat);
  return true;
}

// The map key is the other site first, then the used one, the reverse of the argument order. Null
// when no such journey is recorded or an index is out of range.
const TUsedTrajetSite* TUsedTrajetsSites::Trajet(int32_t genre, int32_t direction, uint32_t siteUtilise,
                                                 uint32_t autreSite) const {
  if (genre < 0 || genre > 1 || direction < 0 || direction > 1) return nullptr;
  const auto it = trajets_[genre][direction].find({autreSite, siteUtilise});
  return it == trajets_[genre][direction].end() ? nullptr : it->second.get();
}

void ConstruireTrajetsUtilises(TSites& sites, TUsedTrajetsSites& trajets, const TUsedSites& utilises) {
  TypeTrajetSite* t = sites.TableTrajets();
  if (t == nullptr) return;
  // The walk uses the table's current record both as search key and as cursor, so the caller's
  // position is saved here and restored at the end.
  XiSauverPosition(t);
  auto envelopper = [](const TypeTrajetSite& r) -> std::unique_ptr<TUsedTrajetSite> {
    // The sign of the delay chooses the kind: zero or more is a travel time, negative is a ban.
    if (r.Delai >= 0) return std::make_unique<TUsedTrajetSiteDuree>(r.Origine, r.Destination, r.Delai);
    return std::make_unique<TUsedTrajetSiteInterdit>(r.Origine, r.Destination, r.Delai);
  };
  utilises.PourChaqueUtilisation([&](const TUsedSite& u) {
    // From the site (index 3: origin, destination), then to it (index 4: destination, origin).
    for (int32_t direction = 1; direction >= 0; --direction) {
      const int32_t index = direction == 1 ? 3 : 4;
      t->Origine = direction == 1 ? u.Site : 0;
      t->Destination = direction == 1 ? 0 : u.Site;
      // The second key part is 0 in order to land at the start of the site's records. An exact
      // match is therefore not required, and the loop's test on the site stops at a record
      // belonging to another one. A journey between two used sites is filed twice, once in each
      // direction.
      XiChercher(t, index);
      for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
           b && (direction == 1 ? t->Origine : t->Destination) == u.Site; b = XiSuivant(t, index))
        trajets.Inscrire(direction, u.Site, envelopper(*t));
    }
  });
  XiRestaurerPosition(t);
}

namespace {

TDomaineSites SemainesCours(bool placees) {
  return CoursSites.SemainesCoursCourant(placees);
}

uint32_t SitePropre() { return CoursSites.SiteCoursCourant(); }

// The sites of the current course's rooms whose presence meets the weeks.
void AjouterSalles(TUsedSites& utilises, const DS& semaines, uint32_t salleExclue, bool avecUtilisateurs) {
  if (!CoursSites.ParcourirSallesCoursCourant) return;
  CoursSites.ParcourirSallesCoursCourant(semaines, [&](uint32_t salle, uint32_t lien, const DS& presence) {
    if (salle == salleExclue || !SeRencontrentUsedSites(presence, semaines)) return;
    utilises.AjouterSite(SiteDeLaSalle(salle), presence & semaines, avecUtilisateurs ? salle : 0,
                         avecUtilisateurs ? lien : 0);
  });
}

}  // namespace

// Genre 0 gives the course's own site and genre 1 that of the current room, both returning true
// even for kAucunSite. Other genres fall back on the rooms when there is no own site, and return
// false if these use several sites.
bool SiteDe(int32_t genre, uint32_t& site, bool& sallesAvecSites, const DS& semaines) {
  sallesAvecSites = false;
  if (genre == 0) {
    site = SitePropre();
    return true;
  }
  if (genre == 1) {
    site = SiteDeLaSalle(CoursSites.SalleCourante());
    return true;
  }
  site = SitePropre();
  if (site != kAucunSite) return true;
  TUsedSites utilises(&SitesDeLaBase(), true, kAucunSite, semaines);
  AjouterSalles(utilises, semaines, kAucunSite, false);
  sallesAvecSites = utilises.NombreSites() > 0;
  DS communes;
  bool disjoints = true;
  return utilises.SiteUnique(site, communes, disjoints);
}

// When the course has its own site, ensemble is left untouched; it receives sites only from the
// rooms.
bool SitesDuCoursCourant(uint32_t& site, EnsembleCardinaux* ensemble, const DS& semaines) {
  site = SitePropre();
  if (site != kAucunSite) return true;
  TUsedSites utilises(&SitesDeLaBase(), true, kAucunSite, semaines);
  AjouterSalles(utilises, semaines, kAucunSite, false);
  if (ensemble != nullptr) utilises.AjouterSitesA(*ensemble);
  DS communes;
  bool disjoints = true;
  return utilises.SiteUnique(site, communes, disjoints);
}

// When the course has its own site, utilises comes back null, so callers must test it before use.
bool SiteUniqueCoursCourant(uint32_t& site, std::unique_ptr<TUsedSites>& utilises, const DS& semaines) {
  utilises.reset();
  site = SitePropre();
  if (site != kAucunSite) return true;
  utilises = std::make_unique<TUsedSites>(&SitesDeLaBase(), true, kAucunSite, semaines);
  AjouterSalles(*utilises, semaines, kAucunSite, false);
  DS communes;
  bool disjoints = true;
  return utilises->SiteUnique(site, communes, disjoints);
}

// Here utilises is always set. The own site is entered with the course's weeks, clipped to
// semaines, so the set can be empty although the result is true.
bool SitesUtilisesCoursCourant(std::unique_ptr<TUsedSites>& utilises, const DS& semaines, bool avecUtilisateurs,
                               bool semainesPlacees) {
  if (avecUtilisateurs) {
    utilises = std::make_unique<TUsedSitesAvecUtilisateurs>(&SitesDeLaBase(), true, kAucunSite, semaines);
  } else {
    utilises = std::make_unique<TUsedSites>(&SitesDeLaBase(), true, kAucunSite, semaines);
  }
  const uint32_t propre = SitePropre();
  if (propre != kAucunSite) {
    utilises->AjouterSite(propre, SemainesCours(semainesPlacees), 0, 0);
    return true;
  }
  AjouterSalles(*utilises, semaines, kAucunSite, avecUtilisateurs);
  uint32_t site = kAucunSite;
  DS communes;
  bool disjoints = true;
  return utilises->SiteUnique(site, communes, disjoints);
}

std::unique_ptr<TUsedSites> SitesDesCours(const DS& semaines, const EnsembleCardinaux& cours, uint32_t salleExclue) {
  auto utilises = std::make_unique<TUsedSites>(&SitesDeLaBase(), true, kAucunSite, semaines);
  // Unset, the walk raises rather than answer "no site", which would read as "no constraint".
  CoursSites.ParcourirCoursSelection(cours, [&] {
    // The walk must make each course current, since both calls read the current one. Courses with
    // their own site contribute nothing.
    if (SitePropre() == kAucunSite) AjouterSalles(*utilises, semaines, salleExclue, false);
  });
  // No site found is reported as null, not as an empty set.
  if (utilises->NombreSites() == 0) utilises.reset();
  return utilises;
}

// With seulementSitePropreDistinct, the own site is added only if it differs from the current
// room's site, and the other rooms are not consulted.
void CollecterSitesCoursCourant(EnsembleCardinaux& ensemble, const DS& semaines, bool seulementSitePropreDistinct) {
  const uint32_t propre = SitePropre();
  if (seulementSitePropreDistinct) {
    const uint32_t salle = SiteDeLaSalle(CoursSites.SalleCourante());
    if (propre != kAucunSite && propre != salle) EnsembleAjouter(propre, ensemble);
    return;
  }
  if (propre != kAucunSite) {
    EnsembleAjouter(propre, ensemble);
    return;
  }
  TUsedSites utilises(&SitesDeLaBase(), true, kAucunSite, semaines);
  AjouterSalles(utilises, semaines, kAucunSite, false);
  utilises.AjouterSitesA(ensemble);
}

// Several sites have no single colour, so they get the button face, as does a course without a
// site unless repliSurLaSalle asks for the current room's.
int32_t CouleurSiteCoursCourant(const DS& semaines, bool repliSurLaSalle) {
  TSites& sites = SitesDeLaBase();
  const uint32_t propre = SitePropre();
  if (propre != kAucunSite) return sites.CouleurDuSite(propre);
  TUsedSites utilises(&sites, true, kAucunSite, semaines);
  AjouterSalles(utilises, semaines, kAucunSite, false);
  if (utilises.NombreSites() == 0) {
    if (repliSurLaSalle)
      return sites.CouleurDuSite(SiteDeLaSalle(CoursSites.SalleCourante()));
    return kCouleurFaceBouton;
  }
  if (utilises.NombreSites() > 1) return kCouleurFaceBouton;
  // The temporary list lasts until the end of the statement, and its element belongs to utilises.
  return sites.CouleurDuSite(utilises.ListeSites()->Element(0)->Site);
}
