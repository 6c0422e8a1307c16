#pragma once
// One dBASE III table file written record by record from routines of the caller. The caller
// describes the table (its file, then its fields in order), then hands the writer a routine that
// fills the record buffer through the field writers below and says when the table is finished.
// A file of that name is kept under the ".BAK" name; when anything fails while the table is
// written, the partial file is removed, the kept file takes its name back and EDBError is raised.
//
// File layout (integers little-endian):
//   0   1    version 03
//   1   3    date of last update, the fixed bytes 5F 04 1C
//   4   4    number of records (rewritten once the last record is written)
//   8   2    header length = 34 + 32 x fields (header, descriptors, terminator)
//   10  2    record length = 1 + the field lengths
//   12  20   zero
//   32  32n  one descriptor a field: name (10 characters at most, zero-filled to 11 bytes),
//            type letter, 4 zero bytes, length, decimals, 14 zero bytes
//   32+32n   0D 00
//   then the records: a blank (record present), each field's bytes; then the byte 1A.
// Field bytes: C (and L, M) the text in code page 850, blank-filled on its right and cut to the
// field; N the number in fixed notation with the field's decimals, "." whatever the locale,
// right-aligned; D "yyyymmdd", or blanks for no date.
// Example: a table of one field "NOM" C 5 and no record is
//   03 5F 04 1C | 00 00 00 00 | 42 00 | 06 00 | 20 x 00 |
//   4E 4F 4D 00 00 00 00 00 00 00 00 | 43 | 00 00 00 00 | 05 | 00 | 14 x 00 | 0D 00 | 1A

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velcor::platform {
class TFileStream;
}

namespace velcor::echange {

class EDBError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum GenreChampDBase : uint8_t {
  GCD_Date = 0,
  GCD_Logique = 1,
  GCD_Memo = 2,
  GCD_Caractere = 3,
  GCD_Numerique = 4,
};

inline constexpr int kTailleEnteteDBase = 32;
inline constexpr int kTailleDescripteurDBase = 32;
inline constexpr int kLongueurNomChampDBase = 10;
inline constexpr uint8_t kFinFichierDBase = 0x1A;

struct TypeChampDBase {
  uint16_t Decalage = 0;  // in the record; the first field is at 1, after the deletion flag
  std::array<uint8_t, kTailleDescripteurDBase> Descripteur{};
  uint8_t LongueurNom = 0;
  bool PremierDuNom = true;  // no earlier field bears its name (only the first of a name is found)
};

struct TypeTableDBase {
  std::unique_ptr<velcor::platform::TFileStream> Fichier;
  std::string NomFichier;
  std::array<uint8_t, kTailleEnteteDBase> Entete{};
  uint32_t NombreChamps = 0;
  std::vector<TypeChampDBase> Champs;
  std::array<uint8_t, 2> Terminateur{0x0D, 0x00};
  uint32_t NumeroEnregistrement = 0;  // 1 for the first call of the record routine
  std::vector<uint8_t> Tampon;        // the record, deletion flag first

  TypeTableDBase();
  ~TypeTableDBase();
  TypeTableDBase(TypeTableDBase&&) noexcept;
  TypeTableDBase& operator=(TypeTableDBase&&) noexcept;

  // Where the field lookup starts: record routines write their fields in order, so the field
  // after the last one found is tried first.
  uint32_t ProchainChamp = 0;
  // The file kept under the ".BAK" name by the creation, given its name back on a failure.
  std::string Sauvegarde;
};

// The routines handed to EcrireTableDBase; the record routine answers true when the table is
// finished (nothing is written for that call).
using RoutineTableDBase = std::function<void(TypeTableDBase&)>;
using RoutineEnregistrementDBase = std::function<bool(TypeTableDBase&)>;

void InitialiserTableDBase(const std::string& nomFichier, TypeTableDBase& table);
// Raises EDBError when the header or the record would pass the 65,535 bytes its length holds.
void AjouterChampDBase(std::string_view nom, GenreChampDBase genre, uint8_t longueur,
                       uint8_t decimales, TypeTableDBase& table);
// Raises EDBError when the file cannot be created or a write fails (see above).
void EcrireTableDBase(TypeTableDBase& table, const RoutineTableDBase& avant,
                      const RoutineEnregistrementDBase& enregistrement, const RoutineTableDBase& apres);
bool CreerFichierDBase(TypeTableDBase& table);
void EcrireEnregistrementsDBase(TypeTableDBase& table, const RoutineTableDBase& avant,
                                const RoutineEnregistrementDBase& enregistrement,
                                const RoutineTableDBase& apres);
void LibererTableDBase(TypeTableDBase& table);

// The field writers on the record buffer; a name the table lacks writes nothing. A typed writer
// raises EDBError on a field of another type.
void EcrireChaineDBase(TypeTableDBase& table, std::string_view champ, std::string_view texte);
void EcrireNombreDBase(TypeTableDBase& table, std::string_view champ, double valeur);
void EcrireDateDBase(TypeTableDBase& table, std::string_view champ, double date);
void EcrireTexteDBase(TypeTableDBase& table, std::string_view champ, std::string_view texte);
// The 1-based number of the field of that exact name, 0 when absent. Writing stores the text as
// a C field's; reading gives the field's bytes back in Windows-1252, blanks trimmed.
uint32_t AccederChampDBase(TypeTableDBase& table, std::string_view champ, bool ecrire, std::string& texte);

// The same writers for the field of a number found once (AccederChampDBase), for record routines
// that write many records: nothing happens outside 1..NombreChamps, and the typed ones raise
// EDBError on a field of another type as above.
void EcrireChaineChampDBase(TypeTableDBase& table, uint32_t numero, std::string_view texte);
void EcrireNombreChampDBase(TypeTableDBase& table, uint32_t numero, double valeur);
void EcrireDateChampDBase(TypeTableDBase& table, uint32_t numero, double date);
void EcrireTexteChampDBase(TypeTableDBase& table, uint32_t numero, std::string_view texte);

// A field name that dBASE readers take for a heading: ASCII letters (accents dropped), digits and
// "_", upper case, starting with a letter, at most 10 characters, and unlike every field of the
// table so far ("NOM", then "NOM_2").
std::string NomChampDBaseUnique(const TypeTableDBase& table, std::string_view titre);

// A field's name as its descriptor holds it.
std::string NomChampDBase(const TypeChampDBase& champ);

}  // namespace velcor::echange
