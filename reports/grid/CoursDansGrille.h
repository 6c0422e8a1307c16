#pragma once
// The courses of one printed grid: each course placement (tranche, first place, length), the
// clusters of overlapping courses of a tranche and their lanes (first fit), laid out once by
// `Preparer`, then walked in insertion order by the drawing. The placement object owns the grid's
// coordinates. `TCoursDansGrilleEmploi` collects the courses of a timetable grid: those of its
// resources over its weeks, clipped to the hours printed, one placement per week in a grid of one
// line per week and per day in a month grid.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/ObjetInterfacable.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "reports/engine/OptionsGrille.h"
#include "reports/grid/CoordsUtilesGrille.h"

namespace velcor::rapports {

struct TypePlacementCours {
  uint32_t Cours = 0;
  uint32_t Tranche = 0;
  uint32_t Debut = 0, Longueur = 0;
  uint32_t Moitie = 0;  // 1 or 2: the left or right half of the cell for a course alone
  uint32_t Groupe = 0;  // its cluster, from 1
  bool Seul = true;
  uint32_t NombreCouloirs = 1, Couloir = 1;
  bool AfficherDebut = false, AfficherFin = false, FinDansCours = false;
};

// Too many courses side by side for the drawing: more than 40 lanes in a cluster, or more than 10
// courses in one lane raise EExceptionImpression with these texts; the grid's print stops with it.
inline constexpr const char* kTexteTropDeCouloirs = "Nombre de couloirs non encore g\xE9r\xE9";
inline constexpr const char* kTexteTropDeCoursParCouloir = "Nombre de cours par couloir non encore g\xE9r\xE9";
inline constexpr int32_t kMaxCouloirs = 40;
inline constexpr int32_t kMaxCoursParCouloir = 10;

// Where a course block sits in its cell: the tranche's rank, its first row and length in rows,
// and its start and width as fractions of the cell across the hour axis.
struct TGeometrieCours {
  int32_t Tranche = -1, Ligne = -1;
  uint32_t Longueur = 0;
  double Debut = 0, Largeur = 1;
};

class TCoursDansGrille : public TObject {
  VELCOR_CLASSE(TCoursDansGrille, TObject)
 public:
  explicit TCoursDansGrille(std::unique_ptr<TCoordsUtilesGrille> coords) : coords_(std::move(coords)) {}

  virtual void Remplir(const TOptionsImprimableEmploi& options, bool premierSeulement) = 0;

  // Clusters, coordinates, lanes and hour labels; no placement current afterwards.
  void Preparer(const TOptionsImprimableGrille& options);
  void Premier() { courant_ = -1; }
  bool Suivant();
  bool EstVide() const { return placements_.empty(); }
  uint32_t CoursCourant() const { return courant_ < 0 ? 0 : Courant().Cours; }
  uint32_t TrancheCourante() const { return courant_ < 0 ? 0 : Courant().Tranche; }
  uint32_t DureeCourante() const { return courant_ < 0 ? 0 : Courant().Longueur; }
  void GeometrieCourante(TGeometrieCours& g) const;
  void HorairesCourants(std::string& debut, std::string& fin, bool& distinct) const;
  const TypePlacementCours& Courant() const { return placements_[static_cast<size_t>(courant_)]; }

  TCoordsUtilesGrille& Coordonnees() { return *coords_; }
  const TCoordsUtilesGrille& Coordonnees() const { return *coords_; }
  const std::vector<TypePlacementCours>& Placements() const { return placements_; }
  // Appends a placement; false when one of that tranche, start and course is held.
  bool Inserer(const TypePlacementCours& p);

 private:
  std::unique_ptr<TCoordsUtilesGrille> coords_;
  std::vector<TypePlacementCours> placements_;
  int32_t courant_ = -1;
};

class TCoursDansGrilleEmploi : public TCoursDansGrille {
  VELCOR_CLASSE(TCoursDansGrilleEmploi, TCoursDansGrille)
 public:
  TCoursDansGrilleEmploi() : TCoursDansGrilleEmploi(false, 0, {}, false, kDomaineVide, 0) {}
  // A month grid when `semaines` is empty.
  TCoursDansGrilleEmploi(bool eleve, uint32_t ressource, const std::vector<uint32_t>& ressources, bool ligneParSemaine,
                         const TypeDomaineHebdomadaire& semaines, uint8_t mois);

  void Remplir(const TOptionsImprimableEmploi& options, bool premierSeulement) override;
  // The current course (of the course table) at week `semaine` (0: the grid's weeks); answers
  // PremierSeulement.
  bool AjouterCours(const TOptionsImprimableEmploi& options, int32_t semaine);
  TypeDomaineHebdomadaire SemainesCourantes() const;

  // The placement of a course at `place` for `duree` slots, clipped to the hours printed; false
  // when it is outside them. For a line grid (`semaine` > 0) the tranche is the week and the
  // place counts the days; for a month grid the tranche is the day of the month.
  static bool PlacementDuCours(const TOptionsImprimableEmploi& options, uint32_t place, uint32_t duree, int32_t semaine,
                               uint8_t mois, TypePlacementCours& p);

  bool Eleve;
  uint32_t Ressource;
  std::vector<uint32_t> Ressources;
  TypeDomaineHebdomadaire Semaines{};
  uint8_t Mois = 0;
  bool PremierSeulement = false;
};

}  // namespace velcor::rapports
