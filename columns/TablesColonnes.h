#pragma once
// The twelve static column tables from which the column catalogue is built: for each pair of list
// kinds, its columns in default order with their default widths and caption keys. A column's index
// in its table is also what the index family answers and what a list's sort criterion stores; row 0
// of every table is the dummy column that marks the start of its kind in display order.

#include <cstdint>
#include <span>
#include <string>

namespace colonnes {

// List kinds: even the screen list, the next odd value the printed list of the same data.
using TypeGenreListe = uint8_t;
inline constexpr TypeGenreListe GenreListeMatieres = 0;
inline constexpr TypeGenreListe GenreListeModules = 2;
inline constexpr TypeGenreListe GenreListeEnseignants = 4;
inline constexpr TypeGenreListe GenreListeGroupes = 6;
inline constexpr TypeGenreListe GenreListeClasses = 8;
inline constexpr TypeGenreListe GenreListeSalles = 10;
inline constexpr TypeGenreListe GenreListeEleves = 12;
inline constexpr TypeGenreListe GenreListeCours = 14;
inline constexpr TypeGenreListe GenreListeServicesMatiere = 16;
inline constexpr TypeGenreListe GenreListeServicesEnseignant = 18;
inline constexpr TypeGenreListe GenreListeServicesClasse = 20;
inline constexpr TypeGenreListe GenreListeServicesSalle = 22;
inline constexpr int32_t kNombreGenresListe = 24;

struct LigneColonneStatique {
  const char* Identifiant;
  int16_t Largeurs[7];  // screen widths in pixels, width slots 0 to 6
  int16_t Impression;   // printed width in millimetres
  const char* Court;    // short caption: its translation key, or its text when `Textes`; nil: none
  const char* Long;
  bool Textes;
};

struct TableColonnesStatiques {
  TypeGenreListe Genre;  // the screen kind of the pair
  std::span<const LigneColonneStatique> Lignes;
};

// The tables in the order the catalogue is built: courses, subjects, modules, teachers, classes,
// groups, students, rooms, then the services by subject, teacher, class and room.
std::span<const TableColonnesStatiques> TablesColonnesStatiques();
// The table of a kind's pair; an empty span for a kind above 23.
std::span<const LigneColonneStatique> ColonnesStatiquesDuGenre(TypeGenreListe genre);

// Index of an identifier in one table, 0 (the dummy row) when it is not there. The identifier is
// cut to 30 characters and compared exactly, case included.
uint8_t IndiceColonneCours(const std::string& identifiant);
uint8_t IndiceColonneMatiere(const std::string& identifiant);
uint8_t IndiceColonneEnseignant(const std::string& identifiant);
uint8_t IndiceColonneClasse(const std::string& identifiant);
uint8_t IndiceColonneGroupe(const std::string& identifiant);
uint8_t IndiceColonneEleve(const std::string& identifiant);
uint8_t IndiceColonneSalle(const std::string& identifiant);
uint8_t IndiceColonneServiceMatiere(const std::string& identifiant);
uint8_t IndiceColonneServiceEnseignant(const std::string& identifiant);
uint8_t IndiceColonneServiceClasse(const std::string& identifiant);
uint8_t IndiceColonneServiceSalle(const std::string& identifiant);

// The identifier at an index of the teachers' table; empty outside it.
std::string IdentifiantColonneEnseignant(int32_t indice);

// True when the identifier is in the static table of the kind's pair; false for a kind above 23.
bool EstColonneStatique(TypeGenreListe genre, const std::string& identifiant);
// True for one of the twelve dummy identifiers.
bool EstIdentifiantBidon(const std::string& identifiant);

}  // namespace colonnes
