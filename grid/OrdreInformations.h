#pragma once
// The user's choices of what course blocks show: for each resource kind of a timetable (0 teachers,
// 1 groupings, 2 diplomas, 5 rooms) which informations a block shows and in which order, the colour
// of the blocks, the lesson numbers and the orientation of the weekly planning. They are the user's
// preferences, never the base's: no command is sent for them. Every change is given at once to the
// block painter (`AffichageBlocs`).
//
// Informations: 0 subject, 1 teacher, 2 diploma/TD/option, 3 room, 4 weighting, 5 memo, 6 typology,
// 7 site. For groupings and diplomas the diploma/TD/option line is first and never moves; while site
// management is inactive the site line is neither offered nor counted by the moves.

#include <cstdint>
#include <string>
#include <vector>

struct TEntreeOrdreInformation {
  uint8_t Genre = 0;        // resource kind
  uint8_t Information = 0;  // 0 to 7
  bool Affichee = true;
  int32_t Ordre = 1;  // from 1 within the kind
};

inline constexpr uint8_t kInformationMatiere = 0, kInformationEnseignant = 1, kInformationGroupes = 2,
                         kInformationSalle = 3, kInformationPonderation = 4, kInformationMemo = 5,
                         kInformationTypologie = 6, kInformationSite = 7;

// The four kinds that have entries, in the order of the second sort order.
inline constexpr uint8_t kGenresOrdreInformations[4] = {0, 1, 2, 5};

// The table, in the second sort order (kind by kind as above, then by order).
std::vector<TEntreeOrdreInformation>& TableOrdreInformations();
void OrdreInformationsParDefaut();
// The entries of a kind in display order (the site entry left out while sites are inactive).
std::vector<TEntreeOrdreInformation> EntreesDuGenre(uint8_t genre, bool sitesActifs);
// The name key of an information (the diplomas' list names its line "SupConstTd/option4").
std::string CleInformation(uint8_t information, uint8_t genre);
// Whether the first line of the kind is fixed (groupings and diplomas).
bool PremiereLigneFixe(uint8_t genre);
// Inverts the shown flag of the row's entry (rows from 1, as `EntreesDuGenre` lists them).
void BasculerInformationAffichee(uint8_t genre, int32_t ligne, bool sitesActifs);
// Whether the row may go up or down.
bool PeutMonter(uint8_t genre, int32_t ligne, bool sitesActifs);
bool PeutDescendre(uint8_t genre, int32_t ligne, bool sitesActifs);
// Exchanges the row's order with its neighbour's (the neighbour set to 0 first, then the row to the
// neighbour's order, then the neighbour to the row's); false when the move is not allowed.
bool MonterInformation(uint8_t genre, int32_t ligne, bool sitesActifs);
bool DescendreInformation(uint8_t genre, int32_t ligne, bool sitesActifs);
// Gives the painter the shown informations of every kind in their order.
void AppliquerOrdreInformations();

// The block format of the user configuration: int32 count, int32 entry size 8, then the entries in
// the second sort order, each [kind][information][shown 0/1][padding][int32 order].
std::string EcrireBlocOrdreInformations();
// An empty block gives the defaults; a block that does not read (wrong size, unknown kind or
// information, duplicates) gives the defaults and answers false.
bool LireBlocOrdreInformations(const std::string& bloc);

// The colour of course blocks (0 subject, 1 typology, 2 site; 2 reads as 0 while sites are inactive).
uint8_t LireCouleurCours(bool sitesActifs);
void FixerCouleurCours(uint8_t couleur);
// Lesson order numbers on the blocks, kept in the user configuration's header.
bool NumeroOrdreSeance();
void FixerNumeroOrdreSeance(bool numeros);
// Days down the rows of the weekly planning (memory only).
extern bool JoursVerticaux;

// The defaults, and the user configuration's reader and writer given the order table and the lesson
// number choice (until then the configuration keeps its own copy of the order).
void InitialiserModuleOrdreInformations();
void FinaliserModuleOrdreInformations();
