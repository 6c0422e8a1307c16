#pragma once
// Which resources the user sees: one entry per resource (its creation order number and kind) with
// a visible flag. Not part of the database: the table lives for the whole run and travels in the
// user configuration. With the option that shows only the visible data on, lists, grids and reports
// show only the resources marked visible; a resource without entry counts as not visible.
//
// Entry, 8 bytes, the same in memory and in the user configuration:
//   offset 0  4 bytes  order number of the resource (uint32)
//   offset 4  1 byte   kind of the resource
//   offset 5  1 byte   visible, 0 or 1
//   offset 6  2 bytes  0
// Block of the user configuration (from version 3.1.14): int32 count, int32 entry size (8), then the
// entries by (kind, order number). Example: teacher 12 visible:
//   01 00 00 00 | 08 00 00 00 | 0C 00 00 00 00 01 00 00

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Version.h"

namespace velcor::platform {
class TStream;
}

struct TypeVisibiliteRessource {
  uint32_t Ordre;
  uint8_t Genre;
  uint8_t Visible;
  uint16_t Zero;
};
static_assert(sizeof(TypeVisibiliteRessource) == 8);
inline constexpr int32_t kTailleVisibilite = 8;
inline constexpr int32_t kIndexVisibiliteGenreOrdre = 1;

extern TypeVisibiliteRessource* TableVisibilites;
// The option of the list-reduction preferences: only the visible data (0 off, 1 on).
extern uint8_t OptionDonneesVisibles;

// What the default of a new resource needs of the users (the user base and the new-data settings
// live on higher floors); with nothing installed every owner counts as unknown, hence visible.
struct CrochetsVisibilites {
  // -1 the code is no known user, 0 the supervisor, 1 another user.
  TCrochet<int32_t(const std::string& code)> StatutUtilisateur{"Visibilites.StatutUtilisateur", "shell/BrancherUtilisateurs", int32_t{-1}};
  // The user's group name for the current server profile; empty when he has none.
  TCrochet<std::string(const std::string& code)> GroupeUtilisateur{"Visibilites.GroupeUtilisateur", "shell/BrancherUtilisateurs", std::string()};
  // The byte of the new-data settings: the supervisor's own entry (empty group) or a group's entry;
  // -1 when there is none.
  TCrochet<int32_t(const std::string& groupe)> VisibiliteNouvellesDonnees{"Visibilites.VisibiliteNouvellesDonnees", "shell/VisibiliteDonnees", int32_t{-1}};
};
extern CrochetsVisibilites Visibilites;

// The data kinds of the lists that ask about visibility.
enum class DonneesVisibilite : uint8_t { Enseignants, Diplomes, Groupes, Salles };

void CreerTableVisibilites();
void LibererTableVisibilites();
void SauverPositionVisibilites();
void RestaurerPositionVisibilites();

// The block of the user configuration, read for its version; false on a short or inconsistent block.
bool LireVisibilitesRessources(velcor::platform::TStream& flux, const velcor::TypeVersion& version);
bool EcrireVisibilitesRessources(velcor::platform::TStream& flux);

// Inserts the entry of a resource (record number); true when inserted (the base is then modified).
bool CreerVisibiliteRessource(uint32_t ressource, uint8_t visible);
// The current resource's default entry when it has none; true when one was made.
bool CreerVisibiliteRessourceCourante();
void SupprimerVisibiliteRessourceCourante();
bool AllerAVisibiliteRessourceCourante();
bool AllerAVisibiliteRessource(uint32_t ressource);
uint8_t VisibiliteRessource();
uint8_t VisibiliteRessourceDe(uint32_t ressource);
bool RessourceCouranteNonVisible();
void ModifierVisibiliteCourante(uint8_t visible);
// The lines are relation record numbers; the second resource of each is made (not) visible.
void RendreVisibleSelection(const EnsembleCardinaux& lignes, uint8_t visible);
void RendreVisibleGenre(uint8_t genre, uint8_t visible);
void RendreVisibleParGroupeUtilisateurs(uint8_t visible, const std::string& groupe);
void RendreVisibleParProprietaire(uint8_t visible, const std::string& code);
bool SelectionAvecVisible(DonneesVisibilite donnees, const EnsembleCardinaux& lignes);
bool SelectionAvecNonVisible(DonneesVisibilite donnees, const EnsembleCardinaux& lignes);
bool GenreAvecNonVisible(DonneesVisibilite donnees);
bool RessourceCouranteAffichable();
bool RessourceAffichable(uint32_t ressource);
// Every resource without entry gets its default, in creation order.
void CreerVisibilitesManquantes();
// The visible flag of the current relation line, recomputed and rewritten.
void AppliquerVisibiliteRelation(uint8_t option);

void InitialiserModuleVisibilitesRessources();
void FinaliserModuleVisibilitesRessources();
