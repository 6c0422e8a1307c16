#pragma once
// The planning print of the older path: several resources side by side over the days of the week.
// Each block of a page shows one day for a group of resources, one row (or column) per resource
// and the day's slots along the other axis, with the courses as blocks drawn as the timetable grid
// draws them. One day per page (blocks across with the slots across, else down), or every printed
// day of a group of resources on one page ("jours enchaînés"), the names then optionally once in a
// column the day blocks share. A room of several units shows its slot counts instead of blocks.
//
// The settings are the planning kind's slot of the planning print record (teachers, diplomas,
// rooms, the general planning); the run state is this unit's, in printer dots.

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::rapports::ancien {

// The planning kind printed: 0 teachers, 1 diplomas, 2 rooms, 3 the general planning.
inline int32_t GenreImpressionPlanning = 0;

// The planning kind's settings for the run, lengths in printer dots once loaded.
struct TParametresPlanning {
  bool Jours[7] = {};  // Monday to Sunday printed
  int32_t BlocsParPage = 1;
  int32_t RessourcesParBloc = 12;
  bool JoursEnchaines = false;
  bool UnTableau = false;
  bool SautPageDiplome = false;
  bool Portrait = false;
  bool RessourcesEnLignes = false;  // one row per resource, the slots across
  bool Indisponibilites = false, GrilleEnFond = false, HorairesDetailles = false, HorairesDebutFin = false;
  bool NumeroPage = false, NumeroSemaine = false, DatesTitre = false, LesDates = false;
  int32_t TaillePoliceNoms = 0;
  // The page's arrangement: blocks across and down, a block's size, the names column the blocks
  // share (0 when each has its own) and each block's own, the header line, the title, the week band
  // under it, the top of the hour band and of the grid within a block.
  int32_t BlocsEnLargeur = 1, BlocsEnHauteur = 1;
  int32_t LargeurBloc = 0, HauteurBloc = 0;
  int32_t LegendePartagee = 0, Legende = 0;
  int32_t HauteurEntete = 0, HauteurTitre = 0, BandeSemaines = 0, HautBande = 0, HautGrille = 0;
  // Slots across: the slot's width and the resource row's height; slots down: the resource column's
  // width and the slot's height; and the grid's left within the block with the slots down.
  int32_t TailleCreneau = 0, TailleRessource = 0, GaucheGrille = 0;
};
inline TParametresPlanning Planning;

// The resources printed (resource record numbers), in print order.
inline std::vector<uint32_t> RessourcesPlanningImprimees;

// The planning kind's settings into the run state, the margins and sizes into printer dots, and
// the page's arrangement of blocks.
void ChargerParametresPlanning();
// The page's arrangement of blocks from the loaded settings (chained days or one day a page).
void DisposerBlocsPlanning();
// The print: the document, the kind's content rules and resources, one day per page or chained
// days; the document always ended.
void ImprimerPlanning(bool unJourParPage);
// The layouts; each page decorated, the last left to the run to end (the page number is the run's,
// `NumeroPageImpression`).
void ImprimerPlanningJourParPage();
void ImprimerPlanningJoursEnchaines();
// Every resource on day `jour` (1..7), block after block, pages ended as they fill.
void ImprimerJourPlanning(int32_t jour);
// Block `position` on the page (from 0) made current: its origin and the grid values its drawing
// reads.
void PositionnerBloc(int32_t position);
// The block's hour labels, rectangle, resource rows (from resource `premiere` of the list), room
// counts, unavailabilities and hour lines; `rangees` rows are drawn.
void DessinerCadreBloc(int32_t position, int32_t jour, int32_t rangees, int32_t premiere);
void TitreBloc(int32_t jour);
// The title across the page when the blocks share one names column.
void TitreGeneral();
// The printed resource's name, bold, fitted to its row and the names column (or to its column).
void NomRessourceLigne(int32_t rangee);
void NomRessourceColonne(int32_t rangee);
// The printed resource's courses of the day in its row (or column) `rangee`; none for a room of
// several units, whose row shows its slot counts.
void DessinerBlocsPlanning(int32_t rangee, int32_t jour);
// The planning's title, with the day's name when `avecJour`, then the dated weeks and the week
// numbers when the printed weeks are not one run.
void TitrePlanning(bool avecJour, int32_t premierJour, int32_t dernierJour, std::string& texte);
// The title's bold font lowered by one from the title height until the title framed by "XX" on
// both sides is narrower than the width; at size 1 the title is shortened with a final ".".
void AjusterTitrePlanning(std::string& titre, int32_t largeur);

}  // namespace velcor::rapports::ancien
