#pragma once
// The timetable grid of the older print path: what a kind's blocks say (the content rules of the
// print settings), the day labels, the axes with the days as columns or as rows, the course blocks
// of each day in their colours with their texts fitted to the block (by halving the gap to the
// smallest size, or by one size at a time), start and end times, the session number, a group of
// more than 50 parallel courses as one numbered block, the frame (over every printed day, or over
// the days the useful range keeps), the shaded unavailabilities and the slot counts of a room of
// several units, and the week lines (compressed time columns, one row per week).
//
// Everything is drawn through the drawing destination, so one code draws the printed page and the
// preview picture.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/legacy/CouloirsImpression.h"

namespace velcor::rapports::ancien {

// Which items course blocks hide.
struct TContenuCours {
  bool SansProfesseurs = false, SansCodeProfesseurs = false, SansCivilite = false, SansPrenom = false;
  bool SansGroupes = false, SansLibelleDiplome = false, SansCodeDiplome = false, SansTD = false, SansOptions = false;
  bool SansSalles = false, SansSites = false, SansCodeMatiere = false, SansLibelleMatiere = false;
  bool SansPonderation = false, SansTypologie = false, SansMemo = false;
  // Every box of the kind unticked: the block shows no text; every box but the subject's.
  bool BlocVide = false;
  bool MatiereSeule = false;
};
// The ticked boxes of a kind's settings group; an item the kind's group does not offer is read as
// the kind's fixed choice.
struct TCasesContenu {
  bool Professeurs = true, CodeProfesseurs = true, Civilite = true, Prenom = true, Groupes = true;
  bool LibelleDiplome = true, CodeDiplome = true, TD = true, Options = true, Salles = true, Sites = true;
  bool CodeMatiere = true, LibelleMatiere = true, Ponderation = true, Typologie = true, Memo = true;
};
// The content rules of the kind (0 teachers ... 5 rooms) from its boxes; sites hidden without site
// management. `groupesClasse` is the stored choice of groups in a class's blocks, `codeDiplomeEleves`
// the students' stored choice of the diploma code (with `eleves`).
TContenuCours DefinirContenuGenre(uint8_t genre, const TCasesContenu& cases, bool sitesActifs, bool groupesClasse = true,
                                  bool eleves = false, bool codeDiplomeEleves = false);
// Sets the block options the block texts read (names, codes, parts, rooms, sites, subject,
// weighting, typology, memo, a block without text) from the rules.
void AppliquerContenu(const TContenuCours& contenu);

// Font fitting: "La vitesse" halves the gap to the smallest size, "La Qualité" steps by one.
inline bool AjustementRapide = false;
// The sizes tried from `standard` down to `minimum` while `tient` answers false; the last is kept.
std::vector<int32_t> TaillesAjustement(int32_t standard, int32_t minimum, const std::function<bool(int32_t)>& tient);

// Options of the print settings, set by the drivers.
inline bool GrilleHorairesEnFond = false;
inline bool AfficherNumeroSeance = false;
inline int32_t JoursEnLignesGaucheLibelle = 0;  // left of the day labels when the days are rows
// The running number of the grid's numbered blocks.
inline int32_t CompteurBlocsNumerotes = 0;
inline constexpr int32_t kCoursParallelesMax = 50;

// The label of the printed day at that position (1 = `PremierJourImprime`) among the working days:
// its name, and for a single printed week its date, the name left out with 10 grids a page or more.
void LibelleJour(int32_t position, std::string& texte);
// The label's font lowered one size at a time until it is narrower than the width; at size 1 the
// label is shortened with a final "." (a column of no width ends too).
void AjusterLibelleJour(std::string& libelle, int32_t largeur, int32_t hauteurMax);

void DessinerAxesJoursEnColonnes();
void DessinerAxesJoursEnLignes();
// Every block of the printed days: a group of more than 50 courses as one numbered block.
void DessinerBlocs();
// The rectangle of a block (or of a whole group) wherever the grid puts it.
using TRectangleBloc = std::function<void(const TBlocGrille& bloc, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2)>;
// One group of overlapping courses: above 50 courses one block, numbered with its courses sent to
// the follow-up page (a grid) or saying how many courses it holds (a planning); else each course's
// block in its colours with its text fitted, its times and its session number.
void DessinerGroupeBlocs(const TGroupePlacements& groupe, bool pauses, const TRectangleBloc& rectangle, bool planning = false);
// The printed resource is a room of several units (its slots show counts).
bool SalleAPlusieursUnites();
void DessinerBlocNombre(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t numero);
// The start time in the block's top left corner, the end time in its bottom right one, in the small
// size, when the block shows them and does not start at the first (end at the last) printed slot.
void DessinerHorairesBloc(const TBlocGrille& bloc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void DessinerCadre();
// The frame over the days the useful range keeps (`JoursCompactes`, `JoursAffiches`).
void DessinerCadreUtile();

// The printed resource's slot words over the printed weeks (unavailability flags, and for a room of
// several units the number of its courses per slot), worked out once per resource and week set.
const std::vector<uint32_t>& MotsRessourceImprimee();
void OublierMotsRessource();
// Row (or column) `rangee` from 0 holds day `jour` (1..7) of the printed resource, its slots along
// the other axis: two short strokes across each slot unavailable on some printed week; the slot
// counts written in the slots where they are not 0, fitted to half the row (slots across) or to the
// row. `joursEnLignes`: the rows are laid across the page, the slots along them.
void HachurerIndisponibilites(int32_t jour, bool joursEnLignes, int32_t rangee);
void NombresParCreneau(int32_t jour, bool joursEnLignes, int32_t rangee);
// Week lines: one flag per position of the week (7 days of slots, and one more): 2 no course
// boundary, 0 a course starts there, 1 a course ends there.
inline std::vector<uint8_t> DrapeauxColonnes;
// Every block (first and end place in the week) of every printed week marks its start, and its end
// when nothing is marked there.
void MarquerColonnesUtilisees(const std::vector<std::pair<int32_t, int32_t>>& blocs, int32_t creneauxParJour);
// The compressed columns: each marked position opens a column, except a start that follows an end
// with no column opened between them, which shares the end's column. For each position the number
// of columns before it (its column), and the page's count of columns (1 when none).
std::vector<int32_t> ColonnesCompressees(int32_t& nombre);

// The week lines' page: the weeks it holds (one row each, `LignesSemainesParPage` rows), the
// compressed column of each position of the week and their count, from the blocks of every week.
inline int32_t LignesSemainesParPage = 1;
inline std::vector<int32_t> ColonnesLignes;
inline int32_t NombreColonnesLignes = 1;
// Marks the columns used by the blocks of the weeks (each collected with only its week printed).
void PreparerColonnesSemaines(const std::vector<int32_t>& semaines);
int32_t LargeurColonneLignes();
int32_t HauteurLigneSemaine();
// The header band: thin lines at every column and row, each working day's name over its columns,
// the day separators, the outer frame.
void DessinerEnteteSemainesEnLigne();
// Week line `ligne` (from 1) for the week printed (`SemainesImprimees` holds that week): its dates
// as the row label; yellow when the week is outside the print set, else its blocks.
void DessinerLigneSemaine(int32_t ligne, bool horsEnsemble);
// The week's blocks from their compressed start column to their end column, the row shared by the
// lanes of a group; the slot labels in the header band once per column.
void DessinerBlocsLigne(int32_t largeurColonne, int32_t hauteurLigne, int32_t ligne);

// The whole grid of the printed resource: title, axes, blocks, frame.
void DessinerGrille();

}  // namespace velcor::rapports::ancien
