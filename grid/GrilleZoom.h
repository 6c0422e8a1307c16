#pragma once
// `TGrilleZoom`, the control on which a timetable is shown and edited by hand. Its cells are the
// slots of a week; lines of cells belong to rows (`TOrzJourneeRessource`: a resource's days), and the
// courses are laid over the cells as blocks. It paints the unavailabilities and wishes of each slot,
// lets the user select courses, shows two templates of the selected course (its best place and its
// current place), colours every cell by what the diagnosis of the course says about placing it there,
// and places, moves or resizes the course after the user confirms.
//
// Direction 2 (one column per day, the usual week grid): each row is a column and a cell's line is
// the slot within the row's days; direction 1: each row is a line and the column is the slot. A row of
// n days spans n × slots per day cells; a cell's place is the row's first day × slots per day + the
// cell's slot within the row.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/CustomGrille.h"
#include "foundation/Domaine.h"
#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"
#include "grid/ManipulationCours.h"

class TBloc;
class TGabaritMultiple;
class TOrzJourneeRessource;
class CoursLiesRessources;
struct TDescriptionCours;

// The two colours of a cell under the diagnosis of the selected course, and the week counts written
// in it (none when 0 or not asked).
struct TCelluleDiagnostic {
  velcor::platform::TColor Gauche = 0;
  velcor::platform::TColor Droite = 0;
  int32_t Libres = 0;
  int32_t Supplementaires = 0;
  bool AvecNombres = false;
};
inline constexpr velcor::platform::TColor kCouleurCreme = 0xF0FBFF;
inline constexpr velcor::platform::TColor kCouleurTolere = 0xFFFF80;

// W: the course's weeks within the active weeks; N: weeks to place; H: weeks hindered by occupations
// and holidays at the place; T: weeks hindered only by tolerated codes (outside H). `fond` is the
// cell's colour without diagnosis, `indisponible` its unavailability colour when the slot has one.
TCelluleDiagnostic CalculerCelluleDiagnostic(const TypeDomaineHebdomadaire& w, int32_t n,
                                             const TypeDomaineHebdomadaire& h, const TypeDomaineHebdomadaire& t,
                                             bool placePossible, velcor::platform::TColor fond, bool indisponible,
                                             velcor::platform::TColor couleurIndisponible, bool dureeTient);

// What the grid needs of the windows above it.
struct CrochetsGrilleType {
  // Takes the exclusive use of the base (asking the user) for a place-and-rearrange; unset, it is not
  // taken and nothing is done.
  TCrochet<bool()> PrendreUsageExclusif{"CrochetsGrille.PrendreUsageExclusif", "screens/admin/BrancherClient", false};
};
extern CrochetsGrilleType CrochetsGrille;

class TGrilleZoom : public velcor::controls::TCustomGrille {
 public:
  explicit TGrilleZoom(QWidget* parent = nullptr);
  ~TGrilleZoom() override;

  bool EnDestruction = false;
  bool PartieSeule = true;
  bool ClasseSeule = true;
  bool GroupeSeul = true;
  bool AffichagePartiel = false;
  // Whether the window hosting the grid is the zoom window (titles "name dd mmm" for one week).
  bool DansZoom = true;
  std::function<void()> ApresPlacement;
  // The description the grid shows and edits (the selection's by default).
  TDescriptionCours* Description = nullptr;
  QImage Cadenas, CadenasSouple, Protege;

  // ---- Rows ----------------------------------------------------------------------------------------
  void SetNombreRangees(int32_t n);
  int32_t NombreRangees() const { return static_cast<int32_t>(rangees_.size()); }
  TOrzJourneeRessource* Rangee(int32_t i) const;
  int32_t IndiceRangee(const TOrzJourneeRessource* rangee) const;
  void SetGenreRangee(int32_t i, uint8_t genre);
  uint8_t GenreRangee(int32_t i) const;
  void SetRessourceRangee(int32_t i, uint32_t ressource);
  uint32_t RessourceRangee(int32_t i) const;
  void SetJourRangee(int32_t i, int32_t jour);
  void SetSemainesRangee(int32_t i, const TypeDomaineHebdomadaire& semaines);
  TypeDomaineHebdomadaire SemainesRangee(int32_t i) const;
  void SetGenreRangees(uint8_t genre);
  void SetRessource(uint32_t ressource);
  void SetSemaines(const TypeDomaineHebdomadaire& semaines);
  uint8_t GenrePremiereRangee() const;
  uint32_t RessourcePremiereRangee() const;
  TypeDomaineHebdomadaire Semaines() const;
  int32_t PlaceDeCellule(int32_t colonne, int32_t ligne) const;
  TOrzJourneeRessource* RangeeEtPlaceDeCellule(int32_t colonne, int32_t ligne, int32_t& place,
                                               uint32_t& ressource) const;
  TOrzJourneeRessource* RangeeDuCoursCourant() const;
  // The surface rectangle of `longueur` slots of a row from a slot relative to its first slot.
  velcor::platform::TRect RectangleCreneaux(const TOrzJourneeRessource* rangee, int32_t relatif,
                                            int32_t longueur) const;
  // The cell (column, line) of a slot of a row, relative.
  velcor::controls::TCoordonneeGrille CelluleDeCreneau(const TOrzJourneeRessource* rangee, int32_t relatif) const;
  // The row and slot (relative) under a surface point; false outside the cells.
  bool CreneauEnPoint(int x, int y, TOrzJourneeRessource*& rangee, int32_t& relatif) const;
  void InvaliderRangee(const TOrzJourneeRessource* rangee);

  // ---- Courses and blocks -------------------------------------------------------------------------
  void SelectionnerCours(TBloc* bloc, uint32_t cours, bool montrer, velcor::controls::TShiftState shift);
  void RedessinerBlocs();
  void RedessinerCours(const EnsembleCardinaux& cours);
  void MarquerCoursSelectionnes(TDescriptionCours* description);
  void MontrerBlocsCours(uint32_t cours, bool visible);
  // Both answer whether a row's blocks changed.
  // `lies` as TOrzJourneeRessource::AjouterCours takes it.
  bool AjouterCoursRangees(uint32_t cours, CoursLiesRessources* lies = nullptr);
  bool RetirerCoursRangees(uint32_t cours);
  // Every row's blocks a server batch left to lay out (TOrzJourneeRessource::DisposerBlocsEnAttente).
  void DisposerBlocsEnAttente();
  bool ContientCours(uint32_t cours) const;
  void CacherGabarits();
  void RafraichirRangee(int32_t i);
  void RafraichirRangees();
  void RafraichirRangeesDuCours(uint32_t cours);
  // The search of the courses that could take the course's place and give it theirs (a course given:
  // Alt-click) or could move to the free place (0: double click), for the row's resource or each of a
  // student's classes; what it finds joins the description. Nothing while a search runs.
  void RechercherEchanges(uint32_t cours, int32_t place, const TOrzJourneeRessource* rangee);
  // The courses of the blocks whose buttons are pressed (or the first course of a one-course block
  // that holds a course of the description), on every row.
  std::vector<uint32_t> CoursDesBlocsSelectionnes() const;

  // ---- Templates ----------------------------------------------------------------------------------
  TGabaritMultiple* GabaritSelection() const { return gabaritSelection_.get(); }
  TGabaritMultiple* GabaritMeilleurePlace() const { return gabaritMeilleurePlace_.get(); }
  bool GabaritSelectionAffiche() const { return gabaritSelectionAffiche_; }
  void SetGabaritSelectionAffiche(bool affiche) { gabaritSelectionAffiche_ = affiche; }
  void PositionnerGabaritMeilleurePlace();
  bool PositionnerGabaritSelection(TBloc* bloc);
  // When the template is shown, a shape of it (paired with the row) on every other row whose weeks
  // meet the course's (its placed weeks, or its period when its weeks are chosen at placement) and
  // differ from `semaines`, the weeks of the template's own row.
  void CreerFormesGabaritSelection(const TypeDomaineHebdomadaire& semaines, uint32_t cours) {
    CreerFormesGabarit(*gabaritSelection_, semaines, cours);
  }
  void CreerFormesGabaritMeilleurePlace(const TypeDomaineHebdomadaire& semaines, uint32_t cours) {
    CreerFormesGabarit(*gabaritMeilleurePlace_, semaines, cours);
  }
  // The template put on the other shown zoom grids whose first row takes part in its course, at the
  // same row number; hidden on the others.
  void RecopierGabaritSelection() { RecopierGabarit(true); }
  void RecopierGabaritMeilleurePlace() { RecopierGabarit(false); }
  // Whether the row's resource (or student) takes part in the course, as the diagnosis colours ask.
  bool RangeePrendPart(const TOrzJourneeRessource& rangee, uint32_t cours) const;

  // ---- Placing --------------------------------------------------------------------------------------
  // Asks, then places or moves the current course at the place on the active weeks; `ApresPlacement`
  // is called in every case.
  void PlacerOuDeplacerCours(int32_t place);
  // The question and its forcing flag; false when refused (the refusal was told).
  bool ConfirmerPlacement(int32_t place, TypeDomaineHebdomadaire& semaines, bool& forcer);
  void ExecuterPlacement(int32_t place, const TypeDomaineHebdomadaire& semaines, bool forcer);
  // Changes the duration of the description's courses to the selection template's length.
  void ChangerDureeCours(bool premierDeplace);
  // Place and rearrange at the selection template's place, under the exclusive use of the base.
  void PlacerEtAmenagerALaPlaceDuGabarit();
  TGenreActionPlacement GenreAction = TGenreActionPlacement::Placement;

  // The diagnosis of a cell for the selected course (used by the painter and the tests).
  bool DiagnosticActif(const TOrzJourneeRessource* rangee) const;
  // The session is in consultation: a double click on the template places nothing.
  static bool EnConsultation();
  // The user may place courses (not in consultation, with the right to modify courses): only then
  // does the template paint the diagnosis of the places.
  static bool PlacementPermis();
  TCelluleDiagnostic DiagnosticCellule(int32_t place, velcor::platform::TColor fond, bool indisponible,
                                       velcor::platform::TColor couleurIndisponible) const;

  // ---- Grid base hooks ----------------------------------------------------------------------------
  void DessinerCellule(QWidget* sender, velcor::platform::Canevas& canevas, int col, int row,
                       const velcor::platform::TRect& rect) override;
  void ApresDessin() override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  // The hint of a surface point: the dates of the row's weeks for that day ("au dd mmm").
  std::string TexteAideCellule(int x, int y) const;
  void ApresRetaillageGrille() override;
  void NombreColonnesChange() override;
  // With `AffichagePartiel`, only the rows in view keep their courses after a scroll.
  void TopLeftChange() override;
  void NombreLignesChange() override;

 private:
  void AjusterRangees();
  void RecopierGabarit(bool selection);
  // The selection template's locked look (and its pairs'): the state's padlock, 0 for none.
  void MarquerGabaritVerrouille(uint8_t etat);
  void CreerFormesGabarit(TGabaritMultiple& gabarit, const TypeDomaineHebdomadaire& semaines, uint32_t cours);
  std::vector<std::unique_ptr<TOrzJourneeRessource>> rangees_;
  std::unique_ptr<TGabaritMultiple> gabaritMeilleurePlace_;
  std::unique_ptr<TGabaritMultiple> gabaritSelection_;
  bool gabaritSelectionAffiche_ = false;
  // What the diagnosis colours read of the selected course, computed when its templates are put in
  // place, never while painting: its weeks within the active weeks, the weeks to place, its
  // duration, and for each row whether the row takes part in it.
  struct CacheDiagnostic {
    bool Valide = false;
    TypeDomaineHebdomadaire W{};
    int32_t N = 0;
    int32_t Duree = 0;
    std::vector<uint8_t> Rangees;
  };
  CacheDiagnostic diagnostic_;
  velcor::controls::TCoordonneeGrille derniereCelluleAide_{-1, -1};
  void CalculerCacheDiagnostic();
  // The canvas of the paint under way (set by the cell painter), for what is written over the cells.
  velcor::platform::Canevas* canevasPeinture_ = nullptr;
  void DessinerFeries(velcor::platform::Canevas& canevas);
};
