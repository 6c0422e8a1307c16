#pragma once
// The sites a course or a resource uses over a set of weeks, and the travel records that concern them.
// A course names its own site or inherits the sites of its rooms; a room with no site stands for the
// default site. These objects are temporary: a query builds them, the caller uses and frees them.
//
// TUsedSite: one site over some weeks; TUsedSiteAvecUtilisateur: one use of a site by one user (a
// room, with the course-resource link through which it serves); TUsedSiteAvecUtilisateurs: a site with
// the list of its uses. TUsedSites gathers the uses of one owner by site (ascending record numbers),
// cut to the owner's weeks; TUsedSitesAvecUtilisateurs keeps the users. TUsedTrajetsSites holds the
// travel records that touch the sites used, by kind (0 a duration, 1 a forbidding delay) and direction
// (1 when the used site is the origin, 0 when it is the destination), and how far a forbidding delay
// widens a run of weeks.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

class TSites;
using TDomaineSites = TypeDomaineHebdomadaire;

class TUsedSite {
 public:
  TUsedSite(uint32_t site, const TDomaineSites& semaines) : Site(site), Semaines(semaines) {}
  virtual ~TUsedSite() = default;
  virtual void AjouterSemaines(const TDomaineSites& semaines, uint32_t utilisateur, uint32_t lien);
  virtual int32_t NombreUtilisateurs() const { return 0; }
  virtual uint32_t Utilisateur() const { return 0; }
  virtual uint32_t LienUtilisateur() const { return 0; }
  // The next use after the index; index −1 and false at the end.
  virtual bool UtilisateurSuivant(int32_t& indice, const TUsedSite*& utilisation) const;

  uint32_t Site;
  TDomaineSites Semaines;
};

class TUsedSiteAvecUtilisateur : public TUsedSite {
 public:
  TUsedSiteAvecUtilisateur(uint32_t site, uint32_t utilisateur, uint32_t lien, const TDomaineSites& semaines)
      : TUsedSite(site, semaines), utilisateur_(utilisateur), lien_(lien) {}
  uint32_t Utilisateur() const override { return utilisateur_; }
  uint32_t LienUtilisateur() const override { return lien_; }

 private:
  uint32_t utilisateur_;
  uint32_t lien_;
};

// A list of uses, owning them or not.
class TListeUsedSite {
 public:
  explicit TListeUsedSite(bool possede) : possede_(possede) {}
  TListeUsedSite(bool possede, const TListeUsedSite& source) : possede_(possede), elements_(source.elements_) {}
  ~TListeUsedSite();
  TListeUsedSite(const TListeUsedSite&) = delete;
  TListeUsedSite& operator=(const TListeUsedSite&) = delete;
  void Ajouter(TUsedSite* element) { elements_.push_back(element); }
  int32_t Nombre() const { return static_cast<int32_t>(elements_.size()); }
  TUsedSite* Element(int32_t i) const { return elements_[static_cast<size_t>(i)]; }
  bool Suivant(int32_t& indice, const TUsedSite*& element) const;

 private:
  bool possede_;
  std::vector<TUsedSite*> elements_;
};

class TUsedSiteAvecUtilisateurs : public TUsedSite {
 public:
  explicit TUsedSiteAvecUtilisateurs(uint32_t site) : TUsedSite(site, TDomaineSites{}), liste_(true) {}
  void AjouterSemaines(const TDomaineSites& semaines, uint32_t utilisateur, uint32_t lien) override;
  int32_t NombreUtilisateurs() const override { return liste_.Nombre(); }
  bool UtilisateurSuivant(int32_t& indice, const TUsedSite*& utilisation) const override {
    return liste_.Suivant(indice, utilisation);
  }

 private:
  TListeUsedSite liste_;
};

class TUsedSites {
 public:
  TUsedSites(TSites* sites, bool possede, uint32_t pasDeSite, const TDomaineSites& semaines);
  virtual ~TUsedSites();
  TUsedSites(const TUsedSites&) = delete;
  TUsedSites& operator=(const TUsedSites&) = delete;

  // The callback of walks: adds a visited use's site and weeks. Answers 0.
  virtual uint8_t AjouterDepuisParcours(const TUsedSite& utilisation);
  // A new object of the same class.
  virtual std::unique_ptr<TUsedSites> Nouveau(bool possede, uint32_t pasDeSite, const TDomaineSites& semaines) const;
  virtual void AjouterSite(uint32_t site, const TDomaineSites& semaines, uint32_t utilisateur, uint32_t lien);
  // As new: a new object merged with this one and the other. Otherwise this object, grown by the other.
  // The caller owns a new object.
  TUsedSites* Fusionner(const TUsedSites* autre, bool commeNouveau);

  int32_t NombreSites() const { return static_cast<int32_t>(utilisations_.size()); }
  TUsedSite* Utilisation(uint32_t site) const;
  bool ContientSite(uint32_t site) const { return Utilisation(Correspondance(site)) != nullptr; }
  // The site of a room (its own or its room group's) over the weeks. True.
  bool AjouterRessource(uint32_t ressource, const TDomaineSites& semaines);
  bool SiteUnique(uint32_t& site, TDomaineSites& semaines, bool& disjoints) const;
  bool AutreSiteSurSemaines(uint32_t site, const TDomaineSites& semaines) const;
  bool AutreSiteQueRessource(uint32_t ressource, const TDomaineSites& semaines) const;
  // The uses that meet each other within the weeks, in a new object that does not own them.
  bool SitesEnConflit(const TDomaineSites& semaines, std::unique_ptr<TUsedSites>& conflits) const;
  TDomaineSites DomaineTotal() const;
  void Restreindre(const TDomaineSites& semaines, TDomaineSites& resultat);
  std::unique_ptr<TUsedSites> Recouvrir(const TUsedSites* autre) const;
  int32_t AjouterSitesA(EnsembleCardinaux& ensemble) const;
  bool MemesSites(const TUsedSites& autre) const;
  std::unique_ptr<TListeUsedSite> ListeSites() const;
  void PourChaqueUtilisation(const std::function<void(const TUsedSite&)>& routine) const;
  bool PremierSite(uint32_t& site) const;

  const TDomaineSites& Semaines() const { return semaines_; }
  uint32_t SiteParDefaut() const { return parDefaut_; }

 protected:
  uint32_t Correspondance(uint32_t site) const { return site == pasDeSite_ ? parDefaut_ : site; }

  TSites* sites_;
  uint32_t parDefaut_;
  uint32_t pasDeSite_;
  TDomaineSites semaines_;
  bool possede_;
  std::map<uint32_t, TUsedSite*> utilisations_;
};

class TUsedSitesAvecUtilisateurs : public TUsedSites {
 public:
  using TUsedSites::TUsedSites;
  uint8_t AjouterDepuisParcours(const TUsedSite& utilisation) override;
  std::unique_ptr<TUsedSites> Nouveau(bool possede, uint32_t pasDeSite, const TDomaineSites& semaines) const override;
  void AjouterSite(uint32_t site, const TDomaineSites& semaines, uint32_t utilisateur, uint32_t lien) override;
};

class TUsedTrajetSite {
 public:
  TUsedTrajetSite(uint32_t origine, uint32_t destination, int32_t delai)
      : Origine(origine), Destination(destination), DelaiCode(delai) {}
  virtual ~TUsedTrajetSite() = default;
  virtual bool EstInterdit() const = 0;
  // The travel time in whole slots and the remainder.
  virtual void Duree(int32_t& creneaux, int32_t& reste) const {
    creneaux = 0;
    reste = 0;
  }
  virtual bool Delai(int32_t& jours, int32_t& semaines) const {
    jours = 0;
    semaines = 0;
    return false;
  }
  uint32_t Origine, Destination;
  int32_t DelaiCode;
};

class TUsedTrajetSiteDuree : public TUsedTrajetSite {
 public:
  using TUsedTrajetSite::TUsedTrajetSite;
  bool EstInterdit() const override { return false; }
  void Duree(int32_t& creneaux, int32_t& reste) const override;
};

class TUsedTrajetSiteInterdit : public TUsedTrajetSite {
 public:
  using TUsedTrajetSite::TUsedTrajetSite;
  bool EstInterdit() const override { return true; }
  bool Delai(int32_t& jours, int32_t& semaines) const override;
};

class TUsedTrajetsSites {
 public:
  TUsedTrajetsSites(TSites& sites, const TUsedSites& utilises);
  // Registers a travel record (the object is owned from now on) and widens by its delay.
  void Inscrire(int32_t direction, uint32_t siteUtilise, std::unique_ptr<TUsedTrajetSite> trajet);
  int32_t NombreTrajets(int32_t genre) const { return compteurs_[genre][0] + compteurs_[genre][1]; }
  bool ElargirDomaine(const TDomaineSites& semaines, TDomaineSites& resultat) const;
  const TUsedTrajetSite* Trajet(int32_t genre, int32_t direction, uint32_t siteUtilise, uint32_t autreSite) const;
  int32_t Elargissement(int32_t direction) const { return elargissements_[direction]; }

 private:
  std::map<std::pair<uint32_t, uint32_t>, std::unique_ptr<TUsedTrajetSite>> trajets_[2][2];
  int32_t compteurs_[2][2] = {};
  int32_t elargissements_[2] = {};
};

// What the courses tell of their sites and rooms, installed by the course units: the current course's
// own site (0 for none); its rooms over a set of weeks (each with the course-resource link and the
// weeks of its presence); its weeks (the placed weeks, or its week set); the site of a room (its own or
// its room group's; 0 for none); the current room (of the resource table); the courses of a selection
// made current one by one.
struct LienCoursSites {
  TCrochet<uint32_t()> SiteCoursCourant{"CoursSites.SiteCoursCourant", "courses/SitesCours", uint32_t{0}};
  TCrochet<void(const TDomaineSites& semaines, const std::function<void(uint32_t salle, uint32_t lien, const TDomaineSites& presence)>&)>
      ParcourirSallesCoursCourant{"CoursSites.ParcourirSallesCoursCourant", "courses/SitesCours", SansEffet};
  TCrochet<TDomaineSites(bool placees)> SemainesCoursCourant{"CoursSites.SemainesCoursCourant", "courses/SitesCours", kDomaineComplet};
  TCrochet<uint32_t(uint32_t salle)> SiteDeLaSalle{"CoursSites.SiteDeLaSalle", "courses/SitesCours", uint32_t{0}};
  TCrochet<uint32_t()> SalleCourante{"CoursSites.SalleCourante", "courses/SitesCours", uint32_t{0}};
  TCrochet<void(const EnsembleCardinaux& cours, const std::function<void()>&)> ParcourirCoursSelection{"CoursSites.ParcourirCoursSelection", "courses/SitesCours", NonBranche};
};
extern LienCoursSites CoursSites;

// The queries of the sites' object for the current course and room.
void ConstruireTrajetsUtilises(TSites& sites, TUsedTrajetsSites& trajets, const TUsedSites& utilises);
bool SiteDe(int32_t genre, uint32_t& site, bool& sallesAvecSites, const TDomaineSites& semaines);
bool SitesDuCoursCourant(uint32_t& site, EnsembleCardinaux* ensemble, const TDomaineSites& semaines);
bool SiteUniqueCoursCourant(uint32_t& site, std::unique_ptr<TUsedSites>& utilises, const TDomaineSites& semaines);
bool SitesUtilisesCoursCourant(std::unique_ptr<TUsedSites>& utilises, const TDomaineSites& semaines, bool avecUtilisateurs,
                               bool semainesPlacees);
std::unique_ptr<TUsedSites> SitesDesCours(const TDomaineSites& semaines, const EnsembleCardinaux& cours, uint32_t salleExclue);
void CollecterSitesCoursCourant(EnsembleCardinaux& ensemble, const TDomaineSites& semaines, bool seulementSitePropreDistinct);
int32_t CouleurSiteCoursCourant(const TDomaineSites& semaines, bool repliSurLaSalle);
