#pragma once
// The order of a record table's index computed in one go, for building the index at once rather
// than record by record: the records' numbers sorted by (key, number). Each segment's field is
// first turned into an unsigned value that sorts as the comparator does (the byte and integer
// comparators read the field; the text and memory comparators rank the field's distinct values,
// sorted once with the comparator itself), the values are packed into a key of whole words, and a
// stable radix sort on the bytes that differ orders them. Only comparators that order their values
// totally can be turned so (`TriCleXi::Triable`, and reals far enough apart); an index with any
// other keeps being built by insertion.

#include <cstdint>
#include <cstddef>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/Comparai.h"
#include "platform/core/GrandsBlocs.h"

struct SegmentCleXi;

class TriCleXi {
 public:
  // The records to sort: their numbers in ascending order and the address of each one's bytes.
  TriCleXi(const std::vector<uint32_t>& numeros, const std::vector<const uint8_t*>& adresses);

  // Whether every segment's comparator can be turned into values (for reals, only when their
  // values are far enough apart, which Trier finds).
  static bool Triable(const SegmentCleXi* segments, int32_t nombreSegments);
  // Whether Trier always succeeds on such an index (no field of reals).
  static bool TriableToujours(const SegmentCleXi* segments, int32_t nombreSegments);

  // The numbers in index order; `doublons` tells whether two records have equal keys, and `egaux`,
  // when given, which ones: egaux[k] is 1 when the k-th key in order equals the one before it. False,
  // with nothing sorted, when a field of reals holds two distinct values within the comparator's
  // tolerance. The values of a field are kept for the next index that has the same segment.
  bool Trier(const SegmentCleXi* segments, int32_t nombreSegments, std::vector<uint32_t>& ordre, bool& doublons,
             std::vector<uint8_t>* egaux = nullptr);

  // Frees the values, orders and buffers kept for the indexes sorted after; the sorter is not used
  // again.
  void Liberer();

  // The next Trier is the sorter's last (Liberer follows it): the fields' values go as soon as they
  // are packed into the keys, each radix buffer as soon as it is no longer read, and the order is
  // handed over rather than copied. The sort's room at its worst is then about half of what it
  // otherwise is, for the index of a table being read that the reading builds last.
  void DernierTri() { dernier_ = true; }

  // Makes the values of the fields of these keys (each one's segments and their count) at once, in
  // one pass over the records, for the indexes about to be sorted (each record's bytes are read once
  // rather than once per field). A field of texts, bytes or reals after a key's first is left for
  // Trier, which makes it only when the fields before it leave two records with equal keys.
  void Preparer(const std::vector<std::pair<const SegmentCleXi*, int32_t>>& cles);

 private:
  // The sort's working memory: from 2 MB up on huge pages, where the scattered writes of a radix pass
  // and the probes of a hash table miss the address cache far less than over 4 KB pages, and in
  // pages kept from one large sort (or table) to the next rather than fresh pages each time.
  template <class T>
  using Vecteur = std::vector<T, velcor::platform::AllocateurGrandsBlocs<T>>;
  struct Colonne {
    Vecteur<uint32_t> Valeurs;  // by record, in the order of the numbers
    int32_t Bits = 0;              // width of the widest value (at most 32)
    bool Triable = true;           // false: the comparator does not order these values totally
  };
  struct Extraction;
  // The values of a field, made once for every index that has it; nil while not made.
  const Colonne& ColonneDe(const SegmentCleXi& segment);
  const Colonne* ColonneFaite(const SegmentCleXi& segment) const;
  void PreparerListe(const SegmentCleXi* const* segments, int32_t nombre);
  static void Finir(Extraction& e);

  const std::vector<uint32_t>& numeros_;
  const std::vector<const uint8_t*>& adresses_;
  // An order sorted, for the next index whose varying fields are the same.
  struct Tri {
    std::vector<const Colonne*> Colonnes;
    std::vector<uint32_t> Ordre;
    std::vector<uint8_t> Egaux;
    bool Doublons = false;
  };
  // `liberer`: the last sort (DernierTri), which frees the columns and buffers on the way.
  void TrierColonnes(const std::vector<const Colonne*>& colonnes, int32_t bits, std::vector<uint32_t>& ordre,
                     bool& doublons, std::vector<uint8_t>& egaux, bool liberer = false);
  // The order of these columns, sorted once for every index whose varying fields they are (its
  // place in tries_).
  std::size_t TriDe(const std::vector<const Colonne*>& colonnes, int32_t bits, bool liberer = false);
  // The order `avant` of the fields before a key's last, each run of equal keys in it ordered by that
  // last field compared (false, as Trier, when two distinct reals of a run are within the
  // comparator's tolerance).
  bool TrierLesEgaux(const Tri& avant, const SegmentCleXi& dernier, std::vector<uint32_t>& ordre, bool& doublons,
                     std::vector<uint8_t>* egaux) const;

  // The radix sort's two buffers, kept from one index to the next (at least `mots` words, contents
  // unspecified): each index's sort reuses the memory the one before touched.
  struct TamponTri {
    uint64_t* Mots = nullptr;
    std::size_t Taille = 0;
    TamponTri() = default;
    TamponTri(const TamponTri&) = delete;
    TamponTri& operator=(const TamponTri&) = delete;
    ~TamponTri() { Vider(); }
    void Vider() {
      if (Mots != nullptr) velcor::platform::AllocateurGrandsBlocs<uint64_t>().deallocate(Mots, Taille);
      Mots = nullptr;
      Taille = 0;
    }
  };
  uint64_t* Tampon(int32_t i, std::size_t mots);
  TamponTri tampons_[2];
  std::vector<uint32_t> comptes_;  // the radix sort's counts, kept from one index to the next

  std::map<std::tuple<ComparateurCle, int32_t, int32_t>, Colonne> colonnes_;
  std::vector<Tri> tries_;
  bool dernier_ = false;
};
