#include "reports/grid/CoursDansGrille.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "foundation/Calendrier.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/grid/SupImpression.h"

namespace velcor::rapports {

bool TCoursDansGrille::Inserer(const TypePlacementCours& p) {
  for (const TypePlacementCours& q : placements_)
    if (q.Tranche == p.Tranche && q.Debut == p.Debut && q.Cours == p.Cours) return false;
  placements_.push_back(p);
  return true;
}

bool TCoursDansGrille::Suivant() {
  if (courant_ + 1 >= static_cast<int32_t>(placements_.size())) {
    courant_ = static_cast<int32_t>(placements_.size());
    return false;
  }
  ++courant_;
  return true;
}

void TCoursDansGrille::Preparer(const TOptionsImprimableGrille& options) {
  TCoordsUtilesGrille& c = *coords_;
  c.Vider();
  std::vector<size_t> ordre(placements_.size());
  std::iota(ordre.begin(), ordre.end(), size_t{0});
  // Order 1: tranche, first place, course.
  std::sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
    const TypePlacementCours &x = placements_[a], &y = placements_[b];
    return std::tie(x.Tranche, x.Debut, x.Cours) < std::tie(y.Tranche, y.Debut, y.Cours);
  });
  uint32_t groupe = 0, fin = 0;
  const TypePlacementCours* precedent = nullptr;
  for (size_t i : ordre) {
    TypePlacementCours& p = placements_[i];
    c.AjouterCours(p.Debut, p.Longueur);
    if (precedent != nullptr && precedent->Tranche == p.Tranche && p.Debut < fin) {
      fin = std::max(fin, p.Debut + p.Longueur);
    } else {
      ++groupe;
      fin = p.Debut + p.Longueur;
      c.AjouterTranche(static_cast<int32_t>(p.Tranche));
    }
    p.Groupe = groupe;
    precedent = &p;
  }
  c.Calculer(options);

  // Order 2: cluster, half, first place, length; lanes by first fit.
  std::sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
    const TypePlacementCours &x = placements_[a], &y = placements_[b];
    return std::tie(x.Groupe, x.Moitie, x.Debut, x.Longueur) < std::tie(y.Groupe, y.Moitie, y.Debut, y.Longueur);
  });
  std::vector<std::vector<std::pair<uint32_t, uint32_t>>> couloirs;
  std::vector<size_t> grappe;
  const auto terminer = [&] {
    if (grappe.size() > 1)
      for (size_t i : grappe) {
        placements_[i].NombreCouloirs = static_cast<uint32_t>(couloirs.size());
        placements_[i].Seul = false;
      }
    grappe.clear();
    couloirs.clear();
  };
  for (size_t k = 0; k < ordre.size(); ++k) {
    TypePlacementCours& p = placements_[ordre[k]];
    if (k == 0 || placements_[ordre[k - 1]].Groupe != p.Groupe) {
      terminer();
      p.Seul = true;
      p.NombreCouloirs = 1;
    }
    const uint32_t debut = p.Debut, finP = p.Debut + p.Longueur;
    size_t couloir = 0;
    for (; couloir < couloirs.size(); ++couloir) {
      const bool libre = std::none_of(couloirs[couloir].begin(), couloirs[couloir].end(),
                                      [&](const auto& iv) { return iv.first < finP && debut < iv.second; });
      if (libre) break;
    }
    if (couloir == couloirs.size()) {
      if (static_cast<int32_t>(couloirs.size()) >= kMaxCouloirs) throw EExceptionImpression(kTexteTropDeCouloirs);
      couloirs.emplace_back();
    }
    if (static_cast<int32_t>(couloirs[couloir].size()) >= kMaxCoursParCouloir) throw EExceptionImpression(kTexteTropDeCoursParCouloir);
    couloirs[couloir].emplace_back(debut, finP);
    p.Couloir = static_cast<uint32_t>(couloir + 1);
    grappe.push_back(ordre[k]);
  }
  terminer();

  if (options.HorairesAffiches == impHorairesDansCours && c.NombreLignes() > 0) {
    // The legend already shows the first and last hours, and those at the limits of the days.
    TEnsembleCardinaux debuts, fins;
    debuts.Ajouter(c.PremierePlace());
    for (int32_t i = 1; i < c.NombreLignes() && c.AvecJours(); ++i) {
      if (c.PlaceDeLigne(i) / c.PlacesParJour != c.PlaceDeLigne(i - 1) / c.PlacesParJour) {
        debuts.Ajouter(c.PlaceDeLigne(i));
        fins.Ajouter(c.PlaceDeLigne(i - 1));
      }
    }
    fins.Ajouter(c.DernierePlace());
    for (TypePlacementCours& p : placements_) {
      p.AfficherDebut = !debuts.Contient(p.Debut);
      p.AfficherFin = !fins.Contient(p.Debut + p.Longueur - 1);
      p.FinDansCours = c.FinDistincte(p.Debut + p.Longueur);
    }
  }
  Premier();
}

void TCoursDansGrille::GeometrieCourante(TGeometrieCours& g) const {
  const TypePlacementCours& p = Courant();
  g.Tranche = coords_->RangDeTranche(static_cast<int32_t>(p.Tranche));
  g.Ligne = coords_->LigneDePlace(p.Debut);
  g.Longueur = p.Longueur;
  double largeur = 1.0 / std::max<uint32_t>(p.NombreCouloirs, 1);
  uint32_t couloir = p.Couloir;
  if (p.Seul && p.Moitie > 0) {
    largeur /= 2;
    if (p.Moitie == 2) ++couloir;
  }
  g.Largeur = largeur;
  g.Debut = (static_cast<double>(couloir) - 1) * largeur;
}

void TCoursDansGrille::HorairesCourants(std::string& debut, std::string& fin, bool& distinct) const {
  const TypePlacementCours& p = Courant();
  distinct = p.FinDansCours;
  debut.clear();
  fin.clear();
  if (p.AfficherDebut) coords_->LibelleHoraire(false, p.Debut, debut, true);
  if (p.AfficherFin) coords_->LibelleHoraire(true, p.Debut + p.Longueur - 1, fin, true);
}

namespace {

TypeDomaineHebdomadaire SemainesDeGrille(const TypeDomaineHebdomadaire& semaines, uint8_t mois) {
  if (!semaines.EstVide()) return semaines;
  TypeDomaineHebdomadaire s;
  DomaineDuMois(mois, s);
  return s;
}

}  // namespace

TCoursDansGrilleEmploi::TCoursDansGrilleEmploi(bool eleve, uint32_t ressource, const std::vector<uint32_t>& ressources,
                                               bool ligneParSemaine, const TypeDomaineHebdomadaire& semaines, uint8_t mois)
    : TCoursDansGrille(ligneParSemaine ? std::make_unique<TCoordsUtilesEmploi>(SemainesDeGrille(semaines, mois), 0)
                                       : std::make_unique<TCoordsUtilesEmploi>(kDomaineVide, mois)),
      Eleve(eleve),
      Ressource(ressource),
      Ressources(ressources),
      Semaines(SemainesDeGrille(semaines, mois)),
      Mois(semaines.EstVide() ? mois : 0) {}

TypeDomaineHebdomadaire TCoursDansGrilleEmploi::SemainesCourantes() const {
  TypeDomaineHebdomadaire s;
  const bool ligne = Coordonnees().AvecJours();
  const uint32_t tranche = TrancheCourante();
  if (ligne) {
    s.Inclure(static_cast<int32_t>(tranche));
  } else if (Mois != 0) {
    int32_t annee = 0, mois = 0;
    AnneeEtMoisDuMois(Mois, annee, mois);
    const TDateTime date = platform::EncoderDate(annee, mois, static_cast<int>(tranche));
    s.Inclure(TMethodesCalendrier::NumeroSemaine(false, date, ParametresDeLaBase().PremiereDate()));
  } else {
    s = Semaines;
  }
  return s;
}

bool TCoursDansGrilleEmploi::PlacementDuCours(const TOptionsImprimableEmploi& options, uint32_t place, uint32_t duree,
                                              int32_t semaine, uint8_t mois, TypePlacementCours& p) {
  const TRenduGrille& r = options.RenduGrille;
  const auto n = static_cast<uint32_t>(std::max(Geometrie.CreneauxParJour, 1));
  uint32_t s = place % n, longueur = duree;
  const uint32_t d = place / n;
  if (r.HeureDebut >= s + longueur || r.HeureFin < s || d < r.JourDebut || d > r.JourFin) return false;
  if (r.HeureFin + 1 < s + longueur) longueur = r.HeureFin - s + 1;
  if (s < r.HeureDebut) {
    longueur -= r.HeureDebut - s;
    s = r.HeureDebut;
  }
  p.Longueur = longueur;
  p.Moitie = 0;
  switch (options.GrilleAImprimer) {
    case impUneLigneParSemaine:
      p.Debut = s + d * n;
      p.Tranche = static_cast<uint32_t>(semaine);
      return true;
    case impUneGrilleParMois: {
      const TParametresBase& b = ParametresDeLaBase();
      const TDateTime date = TJourTS::DateDuJourDeSemaine(b.JourOuvreDIndice(static_cast<int32_t>(d)), semaine, b.PremiereDate());
      int32_t annee = 0, m = 0, dernier = 0, premier = 0;
      BornesMois(mois, annee, m, dernier, premier);
      const platform::DateCivile jour = platform::DecoderDate(date);
      if (jour.Annee != annee || jour.Mois != m || jour.Jour < premier || jour.Jour > dernier) return false;
      p.Debut = s;
      p.Tranche = static_cast<uint32_t>(jour.Jour);
      return true;
    }
    default:
      p.Debut = s;
      p.Tranche = d;
      return true;
  }
}

bool TCoursDansGrilleEmploi::AjouterCours(const TOptionsImprimableEmploi& options, int32_t semaine) {
  const TypeCours* c = TableCours;
  // Placed courses only, of a subject that is printed, on the grid's weeks.
  if (c == nullptr || (c->Etat != kEtatVerrouille && c->Etat != kEtatPlace && c->Etat != kEtatVerrouilleSouple)) return false;
  if (MatiereHorsImpression(c->Matiere) || (Semaines & c->SemainesPlacees).EstVide()) return false;
  const bool parSemaine = options.GrilleAImprimer == impUneLigneParSemaine || options.GrilleAImprimer == impUneGrilleParMois;
  if (parSemaine && !c->SemainesPlacees.Contient(semaine)) return false;
  TypePlacementCours p;
  if (!PlacementDuCours(options, c->Place, c->Duree, semaine, Mois, p)) return false;
  p.Cours = XiNumeroCourant(TableCours);
  Inserer(p);
  return PremierSeulement;
}

void TCoursDansGrilleEmploi::Remplir(const TOptionsImprimableEmploi& options, bool premierSeulement) {
  PremierSeulement = premierSeulement;
  if (options.GrilleAImprimer != impUneLigneParSemaine && options.GrilleAImprimer != impUneGrilleParMois) {
    ParcourirCoursRessources(Ressources, Semaines, [&] { return AjouterCours(options, 0); });
    return;
  }
  for (int32_t w = 1; w <= 55; ++w) {
    if (!Semaines.Contient(w)) continue;
    TypeDomaineHebdomadaire une;
    une.Inclure(w);
    if (ParcourirCoursRessources(Ressources, une, [&] { return AjouterCours(options, w); })) return;
  }
}

}  // namespace velcor::rapports
