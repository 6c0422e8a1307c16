#pragma once
// TTableauIndices: a growable array of unsigned 32-bit values at positions 1..NombreElements,
// used as a sorted set (binary-search insert and removal, union, intersection; values
// strictly ascending, unsigned) or as a plain list (append, insert at a position). Its
// storage grows and shrinks by whole pages of TaillePage values. Stream form: the count
// (int32), then the values as one block of 4-byte little-endian values (a formatter with
// sizes puts the block's int32 size before it).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Serialisable.h"
#include "foundation/Traceur.h"

class TTableauIndices : public TCustomTracable, public ISerializable {
  VELCOR_CLASSE(TTableauIndices, TCustomTracable)
 public:
  TTableauIndices() : TTableauIndices(0) {}
  explicit TTableauIndices(int32_t taillePage);
  ~TTableauIndices() override;

  int32_t NombreElements() const { return nombre_; }
  int32_t NombreMaxElements() const { return static_cast<int32_t>(valeurs_.size()); }
  int32_t TaillePage() const { return taillePage_; }

  void Vider();
  uint32_t Element(int32_t position) const { return valeurs_[static_cast<size_t>(position - 1)]; }
  bool AjouterTrie(uint32_t valeur);
  bool Ajouter(uint32_t valeur);
  bool Inserer(uint32_t valeur, int32_t position);
  bool Retirer(uint32_t valeur);
  void SupprimerA(int32_t position);
  // Removes the values at several positions in one pass; the storage ends as SupprimerA, one
  // position at a time from the last, would leave it. The positions are sorted on the way.
  void SupprimerPositions(std::vector<int32_t>& positions);
  void SupprimerDoublons();
  void Assigner(const TTableauIndices& autre);
  void Union(const TTableauIndices& autre);
  void AjouterTableau(const TTableauIndices& autre);
  // The values held by both sorted arrays, ascending, in a new array with b's page size.
  static std::unique_ptr<TTableauIndices> Intersection(const TTableauIndices& a, const TTableauIndices& b);

  // Position where the value is or would go (binary search); true when it is there.
  bool Chercher(uint32_t valeur, int32_t& position) const;

  void Serialize(IFormatter& f, const TClasse* serialiseur) override;
  // Empties the array, then reads it; a count or block that disagrees with the data is a
  // read error (EReadError).
  void Deserialize(IFormatter& f, const TClasse* serialiseur) override;

  // "TaillePage", "NombreMaxElements" and "NombreElements" lines.
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // With detail, one "Element" block per value; without, the one line "Elements = [v, ...]",
  // whose text (without indentation) is the answer.
  std::string TracerElements(bool detail, TCustomTraceur* traceur) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  void Reserver(int64_t nombre);  // grows by whole pages until nombre values fit
  void SetCapacite(int64_t capacite);

  int32_t nombre_ = 0;
  int32_t taillePage_ = 16;
  std::vector<uint32_t> valeurs_;  // size() is the capacity
};

