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
#include <string_view>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/ObjetInterfacable.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "reports/engine/OptionsGrille.h"
#include "reports/grid/CoordsUtilesGrille.h"
#include "reports/grid/FormatteurContenu.h"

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

// Shapes of a corner label: a framed box, or a right triangle in the corner.
inline constexpr int32_t kEtiquetteBoite = 0, kEtiquetteTriangle = 1;

// What a course block's labels take from the grid options, in pixels: the hour font's name,
// desired and minimum heights, the label margin and the axis of the hours.
struct TParametresEtiquettes {
  std::string Police = "Arial";
  int32_t HauteurSouhaitee = 0, HauteurMin = 0;
  int32_t Marge = 3;
  bool HorairesEnLignes = true;
};
TParametresEtiquettes ParametresEtiquettes(const TOptionsImprimableGrille& options, const TResolutionsImp& resolutions);

class TCoursDansGrille : public TObject {
  VELCOR_CLASSE(TCoursDansGrille, TObject)
 public:
  explicit TCoursDansGrille(std::unique_ptr<TCoordsUtilesGrille> coords) : coords_(std::move(coords)) {}

  // The current course's background and text colours.
  virtual void Couleurs(const TOptionsImprimableGrille& options, platform::TColor& fond, platform::TColor& texte) const = 0;
  virtual void Remplir(const TOptionsImprimableEmploi& options, bool premierSeulement) = 0;
  // The text items of the current course's block.
  virtual void Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& items) const = 0;
  // The rectangle filled with the background and framed; the canvas font takes the text colour.
  virtual void DessinerFond(platform::Canevas& c, const platform::TRect& r, const TOptionsImprimableGrille& options) const;
  // The marks drawn in the block's corners before its text (their sizes recorded in `coins`).
  virtual void DessinerMarques(platform::Canevas& c, const platform::TRect& r, TypeTaillesCoins& coins,
                               const TOptionsImprimableGrille& options, const TParametresEtiquettes& etiquettes) const = 0;

  // The size of a label of that text in a corner of the cell: the hour font at its desired height,
  // shrunk (not below its minimum) to fit a corner's room (a share of the cell by `niveaux`, the
  // rows the course spans; nearly the whole cell for 0), margins included. Leaves the canvas font
  // at the height found.
  static void MesurerEtiquette(platform::Canevas& c, const platform::TRect& cellule, TailleCoin& taille,
                               const TParametresEtiquettes& p, int32_t niveaux, TFontStyles style, std::string_view texte);
  // Draws the label in corner `coin` (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) and
  // records its size there; a triangle keeps clear of the labels of corners 1 and 2, and becomes a
  // box when it would pass the cell's top or left. The canvas font is restored.
  static void DessinerEtiquette(platform::Canevas& c, platform::TRect cellule, TypeTaillesCoins& coins,
                                const TParametresEtiquettes& p, int32_t niveaux, TFontStyles style, platform::TColor couleurTexte,
                                platform::TColor couleurFond, int32_t forme, int32_t coin, std::string_view texte);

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

  void Couleurs(const TOptionsImprimableGrille& options, platform::TColor& fond, platform::TColor& texte) const override;
  void Remplir(const TOptionsImprimableEmploi& options, bool premierSeulement) override;
  // Needs the course table on the current course (ImprimerCours positions it).
  void Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& items) const override;
  // The session number in an orange triangle at the bottom-right corner, when asked.
  void DessinerMarques(platform::Canevas& c, const platform::TRect& r, TypeTaillesCoins& coins,
                       const TOptionsImprimableGrille& options, const TParametresEtiquettes& etiquettes) const override;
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

// The subject and weighting tables positioned on the current course's subject and weighting
// (true when found; the caller keeps their positions); whether the course-resource relations hold
// a link of that resource to that course.
bool AllerMatiereCoursCourant();
bool AllerPonderationCoursCourant();
bool RessourceLieeAuCours(uint32_t ressource, uint32_t cours);

// Whether a block of the grid of `imprimee` lists the TD or option part `partie`: always in the
// grid of a teacher, grouping or room; in a diploma's when the part is of that diploma; in a TD's
// or option's when both belong to one diploma (a TD against an option, or two options) or, for
// two parts of one kind, when they are linked.
bool EstPartieAffichee(uint32_t imprimee, uint32_t partie);

// One course block: background, hour labels in the corners (with hours in the courses), the
// marks, then the content fitted by the formatter, or its footnote marker. The current placement
// of `cours` is drawn; the course table is positioned on its course meanwhile, and the canvas
// font and the tables' positions are restored, also when an exception passes.
void ImprimerCours(const TCoursDansGrille& cours, platform::Canevas& c, const platform::TRect& r,
                   const TOptionsImprimableGrille& options, const TParametresEtiquettes& etiquettes,
                   const TParametresFormatteur& formatteur);

}  // namespace velcor::rapports
