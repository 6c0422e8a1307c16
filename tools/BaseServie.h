#pragma once
// The stand-alone base a local server serves. It is read with the data floor; each record then
// keeps one position for as long as the server runs (its id is position x stored size, as the
// database stream implies), so that the orders sent to clients and the ids they send back keep
// naming the same records after deletions. After a command has been applied by the tables' own
// local code, the tables are compared with their last image and each record inserted, changed or
// deleted becomes a modification order (data/base/NetXi.h gives the order's layout).
//
// Writing back is atomic for the base as a whole: the data floor writes a fresh copy of the base
// into a hidden folder beside it; a journal naming its files is then made (written aside, then
// renamed); each file of the base becomes its "_ancien" backup and the new one takes its name; the
// journal goes last. A server killed during the renames finishes them when it opens the base next;
// killed before the journal exists, it leaves the base as it was and the half-written copy is
// dropped.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace serveur_local {

class TBaseServie {
 public:
  // Finishes an interrupted write-back, then reads the base D/N.SMP. False with the reason.
  bool Ouvrir(const std::string& fichier, std::string& erreur);
  const std::string& Fichier() const { return fichier_; }
  std::string Nom() const;

  // The database stream as the server sends it: the name block, the general section, then one
  // block per table with each record at its position (an all-0xFF record for a free one).
  std::string Flux();

  // The orders that bring a client from the last image to the tables as they are now, the image
  // then moved on: insertions and changes slot by slot, then deletions from the last slot back.
  std::vector<std::string> Differences();

  // A deep copy of the tables kept before a command, and put back when it failed.
  void Retenir();
  void Revenir();
  void Oublier();

  // The record number of the record of `ident` in the table of `emplacement` (0: none), and the id
  // of a record number.
  uint32_t Numero(int32_t emplacement, int32_t ident) const;
  int32_t Ident(int32_t emplacement, uint32_t numero) const;

  // The base as a client sends it back (the database stream without its name block), read by the
  // data floor in place of the tables, every record given a new position. False with the reason,
  // the tables then as they were.
  bool Remplacer(const std::string& flux, std::string& erreur);

  // The atomic write-back; false with the reason (the base on disk then unchanged).
  bool Ecrire(std::string& erreur);

  // Finishes or drops an interrupted write-back of the base D/N.SMP.
  static bool Recuperer(const std::string& fichier, std::string& erreur);

 private:
  struct Image {
    std::map<uint32_t, uint32_t> Positions;  // record number -> position
    std::map<uint32_t, std::string> Octets;  // position -> stored record
    uint32_t Prochaine = 1;
  };
  // Gives the records without a position the next ones, their ids written in memory.
  void Numeroter();
  std::string fichier_;
  std::vector<Image> images_;
  bool retenu_ = false;
};

}  // namespace serveur_local
