#pragma once
// The candidates of the pop-up selection list, without widgets: the per-kind configurations kept for
// the whole run (reset for each base), the candidate table rebuilt by each preparation and its display
// order, the rubric headers that open and close, the sort keys, the counts and the type-ahead
// search. The pop-up (`controls/EcrSelec.h`) shows what this computes.
//
// Kinds: 0 the caller's own rows, 1 subjects, 2 teachers, 3 groups, 4 classes, 5 class parts,
// 6 options, 7 rooms, 8 classes with their parts and options as a tree, 9 the classes of the current
// student's parts (a tree), 10 and 11 typologies. A row's sort key is rubric × 100000 + rank; the
// display order is visible rows first, then by sort key, then by element, and row n of the list
// (from 1) is the candidate at rank n of that order.
//
// What needs a course (its origin, its site and headcount, the free weeks of a resource at its
// places) reaches the course description through the hooks of `ServicesSelectionCours`, which the
// course screens fill.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"

namespace velcor::controls {

using TypeGenreSelection = uint8_t;
inline constexpr int32_t kNombreGenresSelection = 12;
inline constexpr int32_t kFacteurRubrique = 100000;

// Sort modes.
inline constexpr int32_t kTriNom = 0;
inline constexpr int32_t kTriCodeOuCapacite = 1;
inline constexpr int32_t kTriOccupation = 2;
inline constexpr int32_t kTriSite = 3;

struct TypeConfigurationSelection {
  uint8_t AvecTri = 0;
  uint8_t AvecLibres = 0;
  uint8_t AvecExtrait = 0;
  uint8_t AvecCursus = 0;
  uint8_t AvecCapacite = 0;
  uint8_t AvecIntervenants = 0;
  uint8_t AvecProfDeLaMatiere = 0;
  uint8_t AvecTypeAdequat = 0;
  uint8_t TotalementLibre = 0;
  uint8_t ExtraitsSeulement = 0;
  uint8_t CursusSeulement = 0;
  uint8_t IntervenantsSeulement = 0;
  uint8_t NonIntervenantsSeulement = 0;
  uint8_t ProfsDeLaMatiereSeulement = 0;
  uint8_t TypesAdequatsSeulement = 0;
  uint8_t CapaciteAdequateSeulement = 0;
  uint8_t SiteCompatibleSeulement = 0;
  uint32_t Site = 0;
  int32_t RubriqueFamille = 0;
  int32_t ModeTri = 0;
};

// One per kind 0 to 11, for the whole run.
extern TypeConfigurationSelection ConfigurationsSelection[kNombreGenresSelection];
void ReinitialiserConfigurationsSelection();

struct TypeElementSelection {
  bool Entete = false;
  bool Selectionnable = false;
  bool DessineSelectionnable = false;
  bool LigneClasse = false;
  bool AvecLignesPartitions = false;
  bool Visible = false;
  bool LignePartition = false;
  int32_t GenreRessource = -1;
  uint32_t Element = 0;
  int32_t Capacite = 0;  // rooms: 1 fits the course, -1 does not, 0 otherwise
  int32_t CleTri = 0;
  bool ElementAucun = false;
  std::string Proprietaire;
  bool SiteDifferent = false;
  // A room standing for several rooms: the units wanted, 1 until the user enters another number.
  int32_t NombreOccurrences = 1;
};

// The course a preparation is made for, read through the hooks: 0 the course sheet (the selected
// courses), 1 the course creation window, 2 the third window; -1 without course description.
inline constexpr int8_t kSansCours = -1;
inline constexpr int8_t kOrigineFicheCours = 0;
inline constexpr int8_t kOrigineCreation = 1;
inline constexpr int8_t kOrigineTroisieme = 2;

// What a resource's availability for the selected courses gives: the courses considered, those
// where it is free on every week they need, those where it is free on some.
struct TDisponibiliteRessource {
  int32_t Consideres = 0;
  int32_t ToutLibres = 0;
  int32_t PartiellementLibres = 0;
};

struct ServicesSelectionCoursType {
  // The origin of the course description; unset, there is none.
  TCrochet<int8_t()> Origine{"ServicesSelectionCours.Origine", "screens/courses/OperationsCours", int8_t{kSansCours}};
  // The number of courses selected (course sheet).
  TCrochet<int32_t()> NombreCours{"ServicesSelectionCours.NombreCours", "screens/courses/OperationsCours", 0};
  // The site of the course being created, or the common site of the selected courses (no site when
  // they differ).
  TCrochet<uint32_t()> SiteCours{"ServicesSelectionCours.SiteCours", "screens/courses/OperationsCours", uint32_t{0}};
  // The course's headcount (0: none asked).
  TCrochet<int32_t()> EffectifCours{"ServicesSelectionCours.EffectifCours", "screens/courses/OperationsCours", 0};
  // The course sheet: the resource (record number) against the selected courses.
  TCrochet<TDisponibiliteRessource(uint32_t ressource)> DisponibiliteRessource{
      "ServicesSelectionCours.DisponibiliteRessource", "screens/courses/OperationsCours", TDisponibiliteRessource{}};
  // The creation or third window: whether the resource is free for the course being composed.
  TCrochet<bool(uint32_t ressource)> LibrePourCreation{"ServicesSelectionCours.LibrePourCreation",
                                                       "screens/courses/CreationCours", false};
  // The course has one class with a curriculum part (the curriculum and teacher boxes depend on it).
  TCrochet<bool()> ConditionCursus{"ServicesSelectionCours.ConditionCursus", "screens/courses/OperationsCours", false};
  // The description's count of subject nodes.
  TCrochet<int32_t()> NombreNoeudsMatiere{"ServicesSelectionCours.NombreNoeudsMatiere",
                                          "screens/courses/OperationsCours", 0};
  // The subjects of the course's curriculum part (record numbers).
  TCrochet<std::vector<uint32_t>()> MatieresDuCursus{"ServicesSelectionCours.MatieresDuCursus",
                                                     "screens/courses/OperationsCours", std::vector<uint32_t>{}};
  // The teachers (record numbers, sorted) of the teaching team of the course's curriculum part, built
  // once per fill of the list; whether a teacher has a course of the course's subject.
  TCrochet<std::vector<uint32_t>()> EquipePedagogiqueDuCours{"ServicesSelectionCours.EquipePedagogiqueDuCours",
                                                             "screens/resources/EcrAffEquipePedagogique",
                                                             std::vector<uint32_t>{}};
  TCrochet<bool(uint32_t enseignant)> EnseigneLaMatiere{"ServicesSelectionCours.EnseigneLaMatiere",
                                                        "screens/courses/OperationsCours", false};
  // The typologies (record numbers) that the subject contributions of the course's curriculum part
  // give its subject; none leaves the compatible-type box hidden and every typology listed.
  TCrochet<std::vector<uint32_t>()> TypologiesCompatibles{"ServicesSelectionCours.TypologiesCompatibles",
                                                          "screens/courses/OperationsCours", std::vector<uint32_t>{}};
};
extern ServicesSelectionCoursType ServicesSelectionCours;

// The arguments of a preparation.
struct TPreparationSelection {
  TypeGenreSelection Genre = 0;
  bool InclureAucun = false;
  bool NouveauAffiche = false;
  bool ModeDisponibilite = false;
  int32_t LignesFixes = 0;
  bool ContexteCours = false;
};

// The resource kind of a selection kind (-1 for subjects, typologies and the caller's rows), its
// family kind, and the selection kind of a resource kind (0 outside 0..5).
int32_t GenreRessourceDeSelection(TypeGenreSelection genre);
int32_t GenreFamilleDeSelection(TypeGenreSelection genre);
TypeGenreSelection GenreSelectionDeRessource(int32_t genreRessource);
// The letter rubric of a text's first character: "0".."9" give 1..10, "A".."Z" 11..36, else 0.
int32_t RubriqueLettre(const std::string& texte);
// The caption of a letter rubric.
std::string LibelleRubriqueLettre(int32_t rubrique);

// The candidate table of the last preparation and the state kept between preparations.
class TTableSelection {
 public:
  // Rebuilds the candidates for the preparation with the kind's configuration (which the caller may
  // have adjusted for this filling). The open rubrics recorded are opened again.
  void Remplir(const TPreparationSelection& p, const TypeConfigurationSelection& config);
  void Vider();

  // Rows in display order.
  const std::vector<TypeElementSelection>& Lignes() const { return lignes_; }
  int32_t Nombre() const { return static_cast<int32_t>(lignes_.size()); }
  // The visible rows: the row count of the list.
  int32_t NombreVisibles() const;
  // Row n of the list (from 1); nullptr outside.
  const TypeElementSelection* Ligne(int32_t n) const;
  TypeElementSelection* Ligne(int32_t n);
  // The display rank (from 1) of the row of an element (0 none).
  int32_t RangElement(uint32_t element, bool partition = false) const;
  int32_t NombreEntetes() const { return nombreEntetes_; }
  // The force flag: set by each filling, cleared when a candidate was found worth showing.
  bool Force() const { return force_; }

  // Opens or closes the rubric of header row n; false when the row is no header.
  bool BasculerRubrique(int32_t n);
  // With exactly one header, opens its rubric.
  bool OuvrirRubriqueUnique();
  // Records the open rubrics from the visible rows, or forgets them.
  void SauverRubriquesOuvertes();
  void OublierRubriquesOuvertes() { rubriquesOuvertes_.clear(); }
  // Unfolds or folds the parts and options under a class row or a partition row.
  bool BasculerPartitions(int32_t n);

  // Type-ahead: the display rank of the first candidate at or after the text in the kind's order
  // (its rubric opened when it was closed); the number of visible rows when nothing is found.
  int32_t Chercher(const std::string& texte);

  // The drawn states of kind 8 recomputed for the selected rows (display ranks).
  void RecalculerDessinArborescence(const std::vector<int32_t>& selectionnes);

  TypeGenreSelection Genre() const { return preparation_.Genre; }
  // The rows are grouped under the sub-families of a family (the sort menu's family choice) rather
  // than under letters; a header's element is then its sub-family (0: the elements without one).
  bool RubriquesFamille() const { return familleRubriques_ != 0; }
  const TPreparationSelection& Preparation() const { return preparation_; }

 private:
  void Ordonner();
  void RemplirMatieres(const TypeConfigurationSelection& c);
  void RemplirRessources(const TypeConfigurationSelection& c);
  void RemplirRessourcesDisponibles(const TypeConfigurationSelection& c);
  void RemplirClassesArborescence(const TypeConfigurationSelection& c);
  // Kind 10: the typologies taught to a class, parts or an option; kind 11: every typology, or with
  // the compatible box ticked only those of the course's curriculum part.
  void RemplirTypologies(const TypeConfigurationSelection& c);
  void AjouterEntetesRubriques(const TypeConfigurationSelection& c);
  bool RubriqueOuverte(int32_t rubrique) const;
  void AjouterLigneRessource(const TypeConfigurationSelection& c, int32_t rang, int32_t genre, uint32_t numero,
                             bool selectionnable);
  int32_t CleTriRessource(const TypeConfigurationSelection& c, int32_t rang, uint32_t numero) const;
  // The family of the configuration's family rubric for this kind and its sub-families in order
  // (none when the kind has no family rubric); the rank (from 1) of an element's sub-family, 0 none.
  void PreparerRubriquesFamille(const TypeConfigurationSelection& c);
  int32_t RangSousFamilleElement(uint32_t element) const;

  TPreparationSelection preparation_;
  std::vector<TypeElementSelection> lignes_;
  std::vector<int32_t> rubriquesOuvertes_;  // sorted
  int32_t nombreEntetes_ = 0;
  bool force_ = true;
  uint32_t familleRubriques_ = 0;
  std::vector<uint32_t> sousFamillesRubriques_;  // in the family's order
};

// The one table of the program.
TTableSelection& TableSelection();
// The unit's start (the configurations at their defaults) and end (the candidates freed).
void InitialiserModuleEcrSelec();
void FinaliserModuleEcrSelec();

// The window's height when placed: `hauteurSansLignes` plus max(rows, 8) × (row height + 1), cut as
// the main window allows (its top `hautPrincipale`, height `hauteurPrincipale`); never below
// `minimum`.
int32_t HauteurPlacementSelection(int32_t hauteurSansLignes, int32_t lignes, int32_t hauteurLigne, int32_t haut,
                                  int32_t hautPrincipale, int32_t hauteurPrincipale, int32_t minimum);
// The window's top left beside a cell's screen rectangle, inside the main window.
struct TPlaceSelection {
  int32_t Gauche = 0;
  int32_t Haut = 0;
};
TPlaceSelection PlacerFicheSelection(int32_t gaucheCellule, int32_t hautCellule, int32_t droiteCellule,
                                     int32_t largeur, int32_t hauteur, int32_t gauchePrincipale,
                                     int32_t hautPrincipale, int32_t largeurPrincipale, int32_t hauteurPrincipale);

}  // namespace velcor::controls
