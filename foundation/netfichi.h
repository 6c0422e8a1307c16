#pragma once
// Table files of a base opened without a server. Each persistent table has one file, named after
// the base with the table's extension (D/N + ".CIV", ...). Layout, for a table registered with a
// stored record size R:
//   bytes 0 .. R-1           the header record: every byte 0xFF
//   bytes k*R .. k*R+R-1     record k (k >= 1): the k-th record of the table in record-number order,
//                            in the table's stored form; its identifier is k*R (its byte offset)
//   nothing else             a table of n records gives a file of (n + 1) * R bytes
// Example: a table of 3 records of 20 bytes is an 80-byte file: 20 bytes FF, then the records of
// identifiers 20, 40 and 60.
//
// The persistent tables are registered above this floor; the registry hands its entries to these
// routines through `RegistreTablesFichiers`, which it fills when its unit starts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EnsembleCardinaux.h"
#include "platform/core/Flux.h"

// An open record file: its stream (nil when closed), record size and open mode.
struct FichierEnregistrements {
  std::unique_ptr<velcor::platform::TFileStream> Flux;
  int32_t TailleEnregistrement = 0;
  int32_t ModeOuverture = 0;
};

// What the table files use of one registered table; the registry keeps one at the start of each
// of its entries.
struct EntreeTableFichier {
  FichierEnregistrements Fichier;
  uint8_t* TamponStocke = nullptr;    // a buffer of TailleStockee bytes, owned by the table's unit
  int32_t TailleStockee = 0;          // stored record size R
  std::string Extension;              // with its dot, at most 4 characters: ".CIV"
  EnsembleCardinaux PositionsLiberees;  // positions of the records deleted by received orders
};

// The registry's side of the seam. Numbers are 1-based registration numbers.
struct AccesRegistreTables {
  int32_t (*Nombre)() = nullptr;                       // registered tables
  EntreeTableFichier* (*Entree)(int32_t numero) = nullptr;  // nil outside 1..Nombre
  // Writes the table's records from the file's position R on; false when a write failed.
  bool (*EcrireTableFichier)(int32_t numero) = nullptr;
};
extern AccesRegistreTables RegistreTablesFichiers;

// Open modes: 1 reads and writes, anything else reads only.
inline constexpr int32_t kModeLectureEcriture = 1;

// Record files. The opening and the creation set ErreurFichier (NetBases.h) to their failure.
void OuvrirFichierEnregistrements(const std::string& nom, int32_t mode, int32_t tailleEnregistrement,
                                  FichierEnregistrements& fichier);
void CreerFichierEnregistrements(const std::string& nom, int32_t mode, int32_t tailleEnregistrement,
                                 FichierEnregistrements& fichier);
void FermerFichierEnregistrements(FichierEnregistrements& fichier);
// Writes `nombre` records of the file's record size, one after the other in `tampon`, at the
// stream's position in one write; false when short.
bool EcrireEnregistrementFichier(EntreeTableFichier& entree, const void* tampon, int64_t nombre = 1);
// Moves the stream to n records from the origin (0 = start).
void PositionnerFichierEnregistrement(EntreeTableFichier& entree, int32_t origine, int64_t n);

// Reading a base's files, which come from outside (a copied folder, an archive): a base or table
// file is read only when it is a regular file (a link to one counts; a device, a pipe or a folder
// is refused), whole and never past a limit: a table file holds at most
// kTailleMaxFichierTable bytes (rounded down to whole records), the size a table may have in the
// database stream; a base file, its general section of a few kilobytes, at most
// kTailleMaxFichierBase. A file growing past its size while read stops at the limit.
inline constexpr int64_t kTailleMaxFichierTable = int64_t{256} << 20;
inline constexpr int64_t kTailleMaxFichierBase = int64_t{16} << 20;
enum class LectureFichierBase { Lu, Absent, NonOrdinaire, TropGrand, Illisible };
int64_t TailleMaxFichierTable(int32_t tailleEnregistrement);
LectureFichierBase LireFichierBase(const std::string& nom, int64_t maximum, std::vector<uint8_t>& octets);

// Table files of the current base (NomFichierBase). Table numbers are registration numbers;
// 0 and numbers beyond the count do nothing.
// Creates the file holding the header record alone; false when it could not be created.
bool CreerFichierTable(int32_t numero);
// Writes the table to its file. With the backup, the previous file becomes the "_ancien" file
// first. A file that cannot be opened, created or fully written is reported (false): the partial
// file is removed and the previous file is put back from its backup.
bool SauverTableFichier(int32_t numero, bool sauvegarde);
// After a failed save of a whole base: puts the previous file of the table back from its backup.
bool RestaurerTableFichier(int32_t numero);
// True when no registered table has a read-only file; missing files are created on the way.
bool VerifierFichiersTables();
void SupprimerFichiersTables();
int32_t CompterFichiersTables();
// The file name of a registered table for the current base (empty for an unknown number).
std::string NomFichierTable(int32_t numero);

// The backup name: folder + name without extension + "_ancien" + extension; a bare name is
// expanded to a full path in the current folder.
void NomFichierAncien(std::string& nom);
// Copies a file through a 1,024-byte buffer. False when the source is missing or unreadable,
// the destination cannot be created, or a read or a write fails on the way (the partial copy is
// then removed). An existing destination is replaced; with `creerDossier` missing folders are made.
bool CopierFichier(const std::string& source, const std::string& destination, bool creerDossier);
// True when the file exists and may not be written (no write permission, for anyone or for us).
bool FichierEnLectureSeule(const std::string& nom);

