#pragma once
// The column catalogue: the one register of every column a list can show on screen or on paper, for
// each list kind and column identifier: whether it is offered, shown, editable in place and
// removable, its display position, its captions and its widths for the seven screen width slots and
// on paper. Lists build their columns from it and write widths and positions back; it survives from
// one run to the next as the column block of the user configuration (layout in FormatColonne.h):
//   int32 count N (every record, all kinds) | int32 record size (108) | N records, by kind then
//   position
// Writing gives each written copy the family's identifier in place of its record number (0 when it
// names no family) and, within a kind, makes the positions of shown columns strictly increasing.
// Reading takes record sizes 92, 96 and 108; the announced record size alone picks the layout, so
// the reading ends at the header + N x S whatever the file's version. A stored record updates the shown flag, position and
// widths of a column of the catalogue, is added whole when it names a static column missing from the
// catalogue, and is dropped otherwise; records of the services lists are always dropped.
//
// The catalogue is a record table of three indexes: 1 unique (kind, identifier without case),
// 2 (kind, position), 3 (kind, family). Operations leave its current record on the column they
// name when they find it.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "foundation/Crochet.h"
#include "foundation/Version.h"

namespace velcor::platform {
class TStream;
}

extern TypeColonneListe* TableCatalogueColonnes;

namespace colonnes {

inline constexpr int32_t kIndexColonneGenreIdentifiant = 1;
inline constexpr int32_t kIndexColonneGenrePosition = 2;
inline constexpr int32_t kIndexColonneGenreFamille = 3;

// The session mode of the network floor is consultation.
bool ModeConsultationReseau();

// What the catalogue asks of floors above it; each has a default.
struct ServicesCatalogue {
  // The services option that counts hours on public holidays (its check box is on): the column of
  // those hours may then not be removed from the printed services by subject. Unset: off.
  TCrochet<bool()> ComptabiliserJoursFeries{"ServicesCatalogueColonnes.ComptabiliserJoursFeries", "app/Programme", false};
  // The session is in consultation mode. Unset: the session mode of the network floor.
  TCrochet<bool()> ModeConsultation{"ServicesCatalogueColonnes.ModeConsultation", "shell/BrancherUtilisateurs",
                                    Repli(&ModeConsultationReseau)};
  // The services are viewed by teacher and the column editor's family columns are class families.
  // Unset: the family columns are subject families.
  TCrochet<bool()> FamillesDeClassesEnColonnes{"ServicesCatalogueColonnes.FamillesDeClassesEnColonnes",
                                               "screens/services/Services", false};
};
extern ServicesCatalogue ServicesCatalogueColonnes;

void CreerCatalogueColonnes();
void DetruireCatalogueColonnes();
// Rebuilds the whole catalogue from the static tables: every column offered, shown, editable and
// removable, at its row's position (0 for all with `reset`), captions from the translations; then
// the name columns may not be removed and the identifier columns start hidden.
void ConstruireCatalogueColonnes(bool reset);

bool ChercherColonne(TypeGenreListe genre, const std::string& identifiant);
bool ChercherColonneDePosition(TypeGenreListe genre, uint32_t position);
bool ColonneEstAffichee(TypeGenreListe genre, const std::string& identifiant);
void ModifierDrapeauxColonne(TypeGenreListe genre, const std::string& identifiant, bool fixer, uint8_t masque);
// Writes the current record back (after a change of its fields through TableCatalogueColonnes).
bool EcrireColonneCourante();
void SauverPositionColonnes();
void RestaurerPositionColonnes();
bool EstColonneBidon();

std::string IdentifiantColonneCourante();
// The part of a family column's identifier before / after its first "/", cut to 13 characters.
std::string FamilleDeColonne(const std::string& identifiant);
std::string SousFamilleDeColonne(const std::string& identifiant);
// The family named by the current catalogue record's family column (class families when the
// services show them, else subject families): true with the families table on it.
bool ChercherFamilleDeColonne();

// The family records of a teaching-services list (kind 18 by teacher, 20 by class): one for each
// family of the element kind that has sub-families, standing in the column editor for all of that
// family's duration columns (identifier: the family's name, "/" and its first sub-family's name,
// cut to 30 characters; offered, editable, removable, hidden at first). A family that had a record
// keeps its position (where the column editor put it, above plain columns too) and whether it was
// shown; the others take positions after every column of the kind (from `premiere` at least), each
// family advancing it by its number of sub-families. True when at least one was made.
bool CreerColonnesFamilles(TypeGenreListe genre, uint8_t genreElement, uint32_t premiere);
struct ColonneFamille {
  std::string Identifiant;
  bool Affichee = false;
  uint32_t Position = 0;
};
// The family records of a kind in display order.
std::vector<ColonneFamille> ColonnesFamilles(TypeGenreListe genre);
// Every family record of the services lists (kinds 18 and 20) deleted: the choice of the family
// kind changed.
void SupprimerColonnesFamilles();

// For a list kind, the columns from position 1 in display order take as position the rank (from 1)
// of their identifier in the list control's column order; a column the list does not have keeps its
// position. The column editor calls it with its list's order.
void OrdonnerColonnesSelonListe(TypeGenreListe genre, const std::vector<std::string>& ordreListe);
// A printed list of kind `genre` (odd): its shown columns by position, each with its printed width in
// millimetres.
std::vector<std::pair<std::string, int32_t>> ColonnesImprimees(TypeGenreListe genre);

void RenumeroterColonnesGenre(TypeGenreListe genre);
void RenumeroterColonnes();
// The flags that depend on the connection, before the current context is printed and when the
// column editor opens.
void AdapterCatalogueColonnes();

// The column block at the stream's position, for a configuration of the given version (by default
// the one being read); false when the header is refused or the block could not be read whole, the
// caller then rebuilding the catalogue.
bool LireColonnes(velcor::platform::TStream& flux, const velcor::TypeVersion& version);
bool LireColonnes(velcor::platform::TStream& flux);
bool EcrireColonnes(velcor::platform::TStream& flux);

void InitialiserModuleCatalogueColonnes();
void FinaliserModuleCatalogueColonnes();

}  // namespace colonnes
