#pragma once
// The three small reference lists of the students, without a widget: places (a student's place
// of birth and town, a teacher's town), countries (a code, a name and a nationality) and admission
// modes. The rows are every record in name order (countries by their name); creating, renaming
// and deleting go through the tables' setters.
//
// Changes are offered only outside consultation mode and to a user who may modify students: the
// tables' setters check no right of their own. Names are unique: a refused creation or renaming
// beeps and says so ("SupConstNomDejaDansListe"). An entry in use (a student's or teacher's place,
// a student's nationality or admission mode) is not deleted, and the user is told before anything
// is sent; otherwise the deletion is confirmed first.

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::ecrans {

enum class GenreReference : uint8_t { Lieux = 0, Pays = 1, Modalites = 2 };
enum class ResultatReference : uint8_t { Fait, Refuse, EnUtilisation, Annule, Ignore };

// The visible rows of a list of `nombre` rows: at least 8, at most 12.
int32_t LignesVisiblesReference(int32_t nombre);

class TListeReference {
 public:
  explicit TListeReference(GenreReference genre) : genre_(genre) {}
  GenreReference Genre() const { return genre_; }

  // Outside consultation mode and with the right to modify students.
  static bool Modifiable();

  void Construire();
  int32_t Nombre() const { return static_cast<int32_t>(lignes_.size()); }
  uint32_t Element(int32_t rang) const;  // 1-based; 0 outside
  int32_t RangDe(uint32_t element) const;  // 0 when absent

  // The columns: places and modes have one (0, the name); countries three (0 code, 1 name,
  // 2 nationality). The text of a row's column and the longest text it takes.
  int32_t NombreColonnes() const { return genre_ == GenreReference::Pays ? 3 : 1; }
  std::string Texte(int32_t rang, int32_t colonne) const;
  int32_t Longueur(int32_t colonne) const;
  // What a dragged row shows: the name, or a country's nationality.
  std::string TexteFantome(int32_t rang) const;
  // Puts the table on the record (true when it exists).
  bool Positionner(uint32_t element) const;

  // A new place or mode named `texte`; a new country from the code and name typed before and its
  // nationality `texte`. On success `cree` is the new record and the rows are built again.
  ResultatReference Creer(const std::string& texte, uint32_t& cree);
  ResultatReference Modifier(int32_t rang, int32_t colonne, const std::string& texte);
  // Asks, then deletes the row's record; the rows are built again.
  ResultatReference Supprimer(int32_t rang);

  // The new country's code and name, typed before its nationality.
  std::string CodeNouveau, NomNouveau;

 private:
  void Refuser() const;
  GenreReference genre_;
  std::vector<uint32_t> lignes_;
};

}  // namespace velcor::ecrans
