#include "foundation/XiTri.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/ChainesPartagees.h"
#include "foundation/Xi.h"
#include "platform/core/Collation.h"

namespace {

bool ComparateurEntier(ComparateurCle c) {
  return c == ComparerOctet || c == ComparerOctetInverse || c == ComparerCardinal || c == ComparerCardinalInverse ||
         c == ComparerEntier || c == ComparerEntierLong;
}

// A shared string's field is ranked by its handles, sorted with the comparator (which compares
// their strings).
bool ComparateurOctets(ComparateurCle c) {
  return c == ComparerChaineCourte || c == ComparerChainePartagee || c == ComparerMemoire || c == ComparerMemoireInverse ||
         c == ComparerMots;
}

// Reals are equal within a tolerance, which does not order them totally: a field of one real is
// sorted only when no two of its distinct values fall within the tolerance (checked on the sorted
// values, see ColonneDe); a field of several reals never is.
bool ComparateurReel(ComparateurCle c, int32_t longueur) {
  return (c == ComparerReel || c == ComparerTableauReels) && longueur < 16;
}

// At most 4 bytes in address order: a big-endian value, read as an integer is.
bool Direct(const SegmentCleXi& g) {
  return (g.Comparateur == ComparerMemoire || g.Comparateur == ComparerMemoireInverse) && g.Longueur <= 4;
}

// Writes the `largeur` low bits of v at bit p of a key (bit 0 = the high bit of word 0).
void PlacerBits(uint64_t* mots, int32_t& p, uint64_t v, int32_t largeur) {
  while (largeur > 0) {
    const int32_t libre = 64 - p % 64;
    const int32_t pris = std::min(libre, largeur);
    const uint64_t masque = pris == 64 ? ~uint64_t{0} : (uint64_t{1} << pris) - 1;
    mots[p / 64] |= ((v >> (largeur - pris)) & masque) << (libre - pris);
    p += pris;
    largeur -= pris;
  }
}

// A hash of a field's bytes, eight at a time. The bytes past the last whole eight are read as
// whole words, never copied byte by byte into a word: a word read over smaller writes just made
// waits for them to land, at every field hashed.
uint64_t Hacher(const uint8_t* o, std::size_t n) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  const uint8_t* const fin = o + n;
  for (; fin - o >= 8; o += 8) {
    uint64_t v = 0;
    std::memcpy(&v, o, 8);
    h = (h ^ v) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  const auto reste = static_cast<std::size_t>(fin - o);
  uint64_t v = 0;
  if (reste != 0 && n >= 8) {
    std::memcpy(&v, fin - 8, 8);  // the last eight, over bytes already hashed
  } else if (reste >= 4) {
    uint32_t debut = 0, dernier = 0;
    std::memcpy(&debut, o, 4);
    std::memcpy(&dernier, fin - 4, 4);
    v = (uint64_t{debut} << 32) | dernier;
  } else if (reste != 0) {
    v = (uint64_t{o[0]} << 16) | (uint64_t{o[reste / 2]} << 8) | fin[-1];
  }
  h = (h ^ v) * 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 29);
}

}  // namespace

TriCleXi::TriCleXi(const std::vector<uint32_t>& numeros, const std::vector<const uint8_t*>& adresses)
    : numeros_(numeros), adresses_(adresses) {}

bool TriCleXi::Triable(const SegmentCleXi* segments, int32_t nombreSegments) {
  for (int32_t s = 0; s < nombreSegments; ++s) {
    const SegmentCleXi& g = segments[s];
    if (!ComparateurEntier(g.Comparateur) && !ComparateurOctets(g.Comparateur) &&
        !ComparateurReel(g.Comparateur, g.Longueur))
      return false;
  }
  return true;
}

bool TriCleXi::TriableToujours(const SegmentCleXi* segments, int32_t nombreSegments) {
  for (int32_t s = 0; s < nombreSegments; ++s)
    if (!ComparateurEntier(segments[s].Comparateur) && !ComparateurOctets(segments[s].Comparateur)) return false;
  return true;
}

// A column being made: how its field turns into values, and what it gathers on the way.
struct TriCleXi::Extraction {
  enum Genre { kEntier, kReel, kDirect, kOctets } Genre = kEntier;
  Colonne* C = nullptr;
  ComparateurCle Comparer = nullptr;
  int32_t Decalage = 0;
  int32_t Longueur = 0;
  bool Octet = false;             // integers: a one-byte field
  uint32_t Minimum = ~0u, Maximum = 0;
  Vecteur<uint64_t> Reels;        // reals: the bits of each value, turned to sort as the values do
  // Byte strings: each distinct string once, and each record's entry among them (in Valeurs).
  Vecteur<const uint8_t*> Distincts;
  // The distinct strings by hash, open addressing, at most half full: a slot holds the hash's high
  // half above the string's entry + 1 (0: free).
  Vecteur<uint64_t> Places;
  // The low half of each distinct string's hash, by entry: the table grows without hashing its
  // strings again, which would read each one from its record, scattered over the whole table's
  // pages (in a large table, a miss in the cache for every string at every growth).
  Vecteur<uint32_t> HachesBas;
  // The slots first taken: room for every record's string at most half full, and no more than
  // 1,024 (a small table's column would otherwise clear 8 KB for a few strings).
  std::size_t PlacesPremieres = 1024;

  std::size_t Taille(const uint8_t* champ) const {
    return Comparer == ComparerChaineCourte ? std::size_t{1} + champ[0] : static_cast<std::size_t>(std::max(Longueur, 0));
  }
  // The entry of a field's string among the distinct ones, a new one when it is not there yet.
  uint32_t Entree(const uint8_t* champ) {
    const std::size_t taille = Taille(champ);
    const uint64_t h = Hacher(champ, taille);
    if (Distincts.size() * 2 >= Places.size()) Agrandir();
    const std::size_t masque = Places.size() - 1;
    const uint64_t haut = h >> 32;
    for (std::size_t p = static_cast<std::size_t>(h) & masque;; p = (p + 1) & masque) {
      const uint64_t x = Places[p];
      if (x == 0) {
        const auto id = static_cast<uint32_t>(Distincts.size());
        Distincts.push_back(champ);
        HachesBas.push_back(static_cast<uint32_t>(h));
        Places[p] = (haut << 32) | (id + 1u);
        return id;
      }
      if ((x >> 32) != haut) continue;
      const auto id = static_cast<uint32_t>(x & 0xFFFFFFFFu) - 1u;
      const uint8_t* autre = Distincts[id];
      if (Taille(autre) == taille && std::memcmp(autre, champ, taille) == 0) return id;
    }
  }
  void Agrandir() {
    Vecteur<uint64_t> anciennes(Places.empty() ? PlacesPremieres : Places.size() * 2, 0);
    anciennes.swap(Places);
    const std::size_t masque = Places.size() - 1;
    for (const uint64_t x : anciennes) {
      if (x == 0) continue;
      std::size_t p = HachesBas[static_cast<std::size_t>(x & 0xFFFFFFFFu) - 1u] & masque;
      while (Places[p] != 0) p = (p + 1) & masque;
      Places[p] = x;
    }
  }
};

void TriCleXi::Liberer() {
  colonnes_.clear();
  std::vector<Tri>().swap(tries_);
  for (TamponTri& t : tampons_) t.Vider();
  std::vector<uint32_t>().swap(comptes_);
}

// A field whose values cost a sort of their own (texts, bytes, reals) is made at once only as the
// first of its key: further in, it orders only records that the fields before it leave equal, and
// in many keys (a name after a kind, a first name after a name) there are none.
void TriCleXi::Preparer(const std::vector<std::pair<const SegmentCleXi*, int32_t>>& cles) {
  std::vector<const SegmentCleXi*> segments;
  for (const auto& [cle, nombre] : cles)
    for (int32_t s = 0; s < nombre; ++s)
      if (s == 0 || ComparateurEntier(cle[s].Comparateur) || Direct(cle[s])) segments.push_back(&cle[s]);
  PreparerListe(segments.data(), static_cast<int32_t>(segments.size()));
}

// The fields of every segment given that has no values yet are read in one pass over the records,
// each record's bytes once for all of them, then each column is finished on its own.
void TriCleXi::PreparerListe(const SegmentCleXi* const* segments, int32_t nombre) {
  const std::size_t n = numeros_.size();
  std::vector<Extraction> travaux;
  travaux.reserve(static_cast<std::size_t>(nombre));
  for (int32_t s = 0; s < nombre; ++s) {
    const SegmentCleXi& g = *segments[s];
    const auto cle = std::make_tuple(g.Comparateur, g.Decalage, g.Longueur);
    if (colonnes_.count(cle) != 0) continue;
    Colonne& c = colonnes_[cle];
    c.Valeurs.resize(n);
    Extraction e;
    e.C = &c;
    e.Comparer = g.Comparateur;
    e.Decalage = g.Decalage;
    e.Longueur = g.Longueur;
    if (ComparateurEntier(g.Comparateur)) {
      e.Genre = Extraction::kEntier;
      e.Octet = g.Comparateur == ComparerOctet || g.Comparateur == ComparerOctetInverse;
    } else if (ComparateurReel(g.Comparateur, g.Longueur)) {
      if (g.Longueur < 8) continue;  // no real read: every value equal
      e.Genre = Extraction::kReel;
      e.Reels.resize(n);
    } else if (Direct(g)) {
      e.Genre = Extraction::kDirect;
      c.Bits = std::max(g.Longueur, 0) * 8;
    } else {
      e.Genre = Extraction::kOctets;
      e.PlacesPremieres = std::min<std::size_t>(1024, std::bit_ceil(std::max<std::size_t>(16, 2 * n + 2)));
    }
    travaux.push_back(std::move(e));
  }
  if (travaux.empty()) return;
  // The records go by blocks small enough to stay in the cache while each field is read from all
  // of them in a loop of its own kind: each record's bytes come from memory once.
  constexpr std::size_t kBloc = 128;
  const uint8_t* const* adresses = adresses_.data();
  for (std::size_t debut = 0; debut < n; debut += kBloc) {
    const std::size_t fin = std::min(n, debut + kBloc);
    for (Extraction& e : travaux) {
      const int32_t decalage = e.Decalage;
      switch (e.Genre) {
        case Extraction::kEntier: {
          uint32_t* valeurs = e.C->Valeurs.data();
          uint32_t minimum = e.Minimum, maximum = e.Maximum;
          // A value that sorts as the comparator does: bytes reversed for the inverse order,
          // words complemented for the inverse order, the sign bit flipped for signed ones.
          uint32_t inverse = 0;
          if (e.Octet) {
            if (e.Comparer == ComparerOctetInverse) inverse = 255;
            for (std::size_t k = debut; k < fin; ++k) {
              const uint32_t v = adresses[k][decalage] ^ inverse;
              valeurs[k] = v;
              minimum = std::min(minimum, v);
              maximum = std::max(maximum, v);
            }
          } else {
            inverse = e.Comparer == ComparerCardinalInverse ? ~0u : (e.Comparer == ComparerCardinal ? 0u : 0x80000000u);
            for (std::size_t k = debut; k < fin; ++k) {
              uint32_t v = 0;
              std::memcpy(&v, adresses[k] + decalage, 4);
              v ^= inverse;
              valeurs[k] = v;
              minimum = std::min(minimum, v);
              maximum = std::max(maximum, v);
            }
          }
          e.Minimum = minimum;
          e.Maximum = maximum;
          break;
        }
        case Extraction::kReel:
          for (std::size_t k = debut; k < fin; ++k) {
            uint64_t b = 0;
            std::memcpy(&b, adresses[k] + decalage, 8);
            e.Reels[k] = (b >> 63) != 0 ? ~b : (b | (uint64_t{1} << 63));
          }
          break;
        case Extraction::kDirect: {
          const uint32_t masque = e.C->Bits == 32 ? ~0u : (1u << e.C->Bits) - 1;
          for (std::size_t k = debut; k < fin; ++k) {
            const uint8_t* champ = adresses[k] + decalage;
            uint32_t v = 0;
            for (int32_t o = 0; o < e.Longueur; ++o) v = (v << 8) | champ[o];
            e.C->Valeurs[k] = e.Comparer == ComparerMemoire ? v : (~v & masque);
          }
          break;
        }
        case Extraction::kOctets:
          for (std::size_t k = debut; k < fin; ++k) e.C->Valeurs[k] = e.Entree(adresses[k] + decalage);
          break;
      }
    }
  }
  for (Extraction& e : travaux) {
    Finir(e);
    // A field of one value for every record takes no part in any key: its values go.
    if (e.C->Bits == 0) Vecteur<uint32_t>().swap(e.C->Valeurs);
  }
}

void TriCleXi::Finir(Extraction& e) {
  Colonne& c = *e.C;
  const std::size_t n = c.Valeurs.size();
  const ComparateurCle comparer = e.Comparer;
  const int32_t longueur = e.Longueur;
  switch (e.Genre) {
    case Extraction::kDirect: return;
    case Extraction::kEntier:
      // Only the bits that vary above the smallest value are kept.
      if (n > 0)
        for (uint32_t& v : c.Valeurs) v -= e.Minimum;
      c.Bits = n > 0 ? static_cast<int32_t>(std::bit_width(e.Maximum - e.Minimum)) : 0;
      return;
    case Extraction::kReel: {
      // One value for every record (a field nothing sets yet): rank 0 for all, no sort.
      if (std::all_of(e.Reels.begin(), e.Reels.end(), [&](uint64_t b) { return b == e.Reels.front(); })) return;
      // Each record's value beside its place, sorted once by the value alone (the ranks do not
      // depend on the order of equal values): the distinct values come in order, and each record
      // takes the rank of its value on the way, without a search per record.
      std::vector<std::pair<uint64_t, uint32_t>> tries(n);
      for (std::size_t k = 0; k < n; ++k) tries[k] = {e.Reels[k], static_cast<uint32_t>(k)};
      std::sort(tries.begin(), tries.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
      auto reel = [](uint64_t b) {
        b = (b >> 63) != 0 ? (b & ~(uint64_t{1} << 63)) : ~b;
        double v = 0;
        std::memcpy(&v, &b, 8);
        return v;
      };
      uint32_t rang = 0;
      for (std::size_t j = 0; j < n; ++j) {
        if (j > 0 && tries[j].first != tries[j - 1].first) {
          // Two distinct values the comparator finds equal: the field cannot be ranked.
          const double a = reel(tries[j - 1].first), b = reel(tries[j].first);
          if (comparer(&a, &b, 8) != -1) {
            c.Triable = false;
            return;
          }
          ++rang;
        }
        c.Valeurs[tries[j].second] = rang;
      }
      c.Bits = static_cast<int32_t>(std::bit_width(rang));
      return;
    }
    case Extraction::kOctets: {
      // The distinct strings ranked by the comparator: equal strings share one entry, and entries
      // the comparator finds equal share one rank.
      const Vecteur<const uint8_t*>& distincts = e.Distincts;
      std::vector<uint32_t> rangDe(distincts.size());
      uint32_t rang = 0;
      if (comparer == ComparerChaineCourte) {
        // Short texts: each one's first 16 collation units once, as ranks in two words that sort as
        // the texts do where they differ, then the words compared rather than the collation at
        // every comparison of the sort; the texts themselves are compared only where the words are
        // equal (texts alike in their first 16 letters, or that differ only by case or accents).
        struct Prefixe {
          uint64_t Haut, Bas;
          uint32_t J;
        };
        std::vector<Prefixe> prefixes(distincts.size());
        for (uint32_t j = 0; j < prefixes.size(); ++j) {
          const uint8_t* champ = distincts[j];
          prefixes[j].J = j;
          velcor::platform::PrefixeTexteSansCasse(std::string_view(reinterpret_cast<const char*>(champ + 1), champ[0]),
                                                  prefixes[j].Haut, prefixes[j].Bas);
        }
        auto comparerTextes = [&](const Prefixe& x, const Prefixe& y) {
          return comparer(distincts[x.J], distincts[y.J], longueur);
        };
        std::sort(prefixes.begin(), prefixes.end(), [&](const Prefixe& x, const Prefixe& y) {
          if (x.Haut != y.Haut) return x.Haut < y.Haut;
          if (x.Bas != y.Bas) return x.Bas < y.Bas;
          return comparerTextes(x, y) == -1;
        });
        for (std::size_t j = 0; j < prefixes.size(); ++j) {
          const Prefixe& p = prefixes[j];
          if (j > 0) {
            const Prefixe& q = prefixes[j - 1];
            if (q.Haut != p.Haut || q.Bas != p.Bas || comparerTextes(q, p) != 0) ++rang;
          }
          rangDe[p.J] = rang;
        }
      } else {
        std::vector<uint32_t> ordre(distincts.size());
        for (uint32_t j = 0; j < ordre.size(); ++j) ordre[j] = j;
        std::sort(ordre.begin(), ordre.end(), [&](uint32_t x, uint32_t y) {
          const int32_t r = comparer(distincts[x], distincts[y], longueur);
          return r != 0 && r != 1;
        });
        for (std::size_t j = 0; j < ordre.size(); ++j) {
          if (j > 0 && comparer(distincts[ordre[j - 1]], distincts[ordre[j]], longueur) != 0) ++rang;
          rangDe[ordre[j]] = rang;
        }
      }
      c.Bits = static_cast<int32_t>(std::bit_width(rang));
      for (uint32_t& v : c.Valeurs) v = rangDe[v];
      return;
    }
  }
}

const TriCleXi::Colonne* TriCleXi::ColonneFaite(const SegmentCleXi& segment) const {
  const auto trouvee = colonnes_.find(std::make_tuple(segment.Comparateur, segment.Decalage, segment.Longueur));
  return trouvee != colonnes_.end() ? &trouvee->second : nullptr;
}

const TriCleXi::Colonne& TriCleXi::ColonneDe(const SegmentCleXi& segment) {
  if (const Colonne* faite = ColonneFaite(segment)) return *faite;
  const SegmentCleXi* seul = &segment;
  PreparerListe(&seul, 1);
  return colonnes_.at(std::make_tuple(segment.Comparateur, segment.Decalage, segment.Longueur));
}

std::size_t TriCleXi::TriDe(const std::vector<const Colonne*>& colonnes, int32_t bits, bool liberer) {
  // Indexes whose fields differ only by fields of one value for every record (flags and keys not
  // set yet in a base just read) have one order: it is sorted once.
  for (std::size_t k = 0; k < tries_.size(); ++k)
    if (tries_[k].Colonnes == colonnes) return k;
  Tri tri;
  tri.Colonnes = colonnes;
  TrierColonnes(colonnes, bits, tri.Ordre, tri.Doublons, tri.Egaux, liberer);
  tries_.push_back(std::move(tri));
  return tries_.size() - 1;
}

bool TriCleXi::Trier(const SegmentCleXi* segments, int32_t nombreSegments, std::vector<uint32_t>& ordre,
                     bool& doublons, std::vector<uint8_t>* egaux) {
  std::vector<const Colonne*> colonnes;
  int32_t bits = 0;
  // The last sort hands its order over: nothing reads the orders kept after it.
  auto rendre = [&](Tri& t) {
    doublons = t.Doublons;
    if (dernier_) {
      ordre = std::move(t.Ordre);
      if (egaux != nullptr) *egaux = std::move(t.Egaux);
      return true;
    }
    ordre = t.Ordre;
    if (egaux != nullptr) *egaux = t.Egaux;
    return true;
  };
  for (int32_t s = 0; s < nombreSegments; ++s) {
    // A field not made yet orders only records whose fields before it are equal: when there are
    // none, the key's order is theirs, its equal keys none, whatever the field holds (even reals
    // too close to be ranked). Fields of fewer values than records leave equal keys for sure, more
    // than the runs ordered below: they are not sorted to see it.
    const std::size_t n = numeros_.size();
    const bool egauxSurs = bits < 63 && n - std::min<std::size_t>(n, std::size_t{1} << bits) > n / 16;
    if (!colonnes.empty() && !egauxSurs && ColonneFaite(segments[s]) == nullptr) {
      Tri& avant = tries_[TriDe(colonnes, bits)];
      if (!avant.Doublons) return rendre(avant);
      // The last field, and records of equal keys before it few (a school's pupils of the same
      // name and first name): those are ordered among themselves, the field compared, rather than
      // the field's values made for every record.
      if (s == nombreSegments - 1 &&
          static_cast<std::size_t>(std::count(avant.Egaux.begin(), avant.Egaux.end(), uint8_t{1})) <= n / 16)
        return TrierLesEgaux(avant, segments[s], ordre, doublons, egaux);
    }
    const Colonne& c = ColonneDe(segments[s]);
    if (!c.Triable) return false;
    if (c.Bits == 0) continue;  // one value for every record
    colonnes.push_back(&c);
    bits += c.Bits;
  }
  // Every column this key needs is made: the last sort may free them once packed.
  return rendre(tries_[TriDe(colonnes, bits, dernier_)]);
}

bool TriCleXi::TrierLesEgaux(const Tri& avant, const SegmentCleXi& dernier, std::vector<uint32_t>& ordre,
                             bool& doublons, std::vector<uint8_t>* egaux) const {
  const std::size_t n = numeros_.size();
  ordre = avant.Ordre;
  std::vector<uint8_t> marques = avant.Egaux;
  const ComparateurCle comparer = dernier.Comparateur;
  const int32_t longueur = dernier.Longueur;
  const bool reel = ComparateurReel(comparer, longueur);
  if (!(reel && longueur < 8)) {  // else no real read: every value equal, the marks as they are
    const bool sansTrou = numeros_.back() - numeros_.front() == n - 1;
    auto champ = [&](uint32_t numero) {
      const auto p = sansTrou ? static_cast<std::size_t>(numero - numeros_.front())
                              : static_cast<std::size_t>(std::lower_bound(numeros_.begin(), numeros_.end(), numero) - numeros_.begin());
      return adresses_[p] + dernier.Decalage;
    };
    // A real's bits turned to sort as the values do (as the column of a field of reals is made).
    auto bitsReel = [&](uint32_t numero) {
      uint64_t b = 0;
      std::memcpy(&b, champ(numero), 8);
      return (b >> 63) != 0 ? ~b : (b | (uint64_t{1} << 63));
    };
    std::vector<std::pair<uint64_t, uint32_t>> reels;
    for (std::size_t debut = 0; debut < n;) {
      std::size_t fin = debut + 1;
      while (fin < n && marques[fin] != 0) ++fin;
      if (fin - debut > 1) {
        // The run's numbers ascend: a stable order by the field keeps them so among equal values.
        uint32_t* const run = ordre.data() + debut;
        if (reel) {
          reels.clear();
          for (std::size_t k = debut; k < fin; ++k) reels.emplace_back(bitsReel(ordre[k]), ordre[k]);
          std::sort(reels.begin(), reels.end());
          for (std::size_t k = debut; k < fin; ++k) run[k - debut] = reels[k - debut].second;
          for (std::size_t k = debut + 1; k < fin; ++k) {
            const uint64_t a = reels[k - 1 - debut].first, b = reels[k - debut].first;
            marques[k] = a == b;
            if (a == b) continue;
            // Two distinct values the comparator finds equal: the field cannot be ranked.
            double x = 0, y = 0;
            std::memcpy(&x, champ(ordre[k - 1]), 8);
            std::memcpy(&y, champ(ordre[k]), 8);
            if (comparer(&x, &y, 8) != -1) return false;
          }
        } else {
          std::stable_sort(run, run + (fin - debut),
                           [&](uint32_t x, uint32_t y) { return comparer(champ(x), champ(y), longueur) < 0; });
          for (std::size_t k = debut + 1; k < fin; ++k)
            marques[k] = comparer(champ(ordre[k - 1]), champ(ordre[k]), longueur) == 0;
        }
      }
      debut = fin;
    }
  }
  doublons = std::find(marques.begin(), marques.end(), uint8_t{1}) != marques.end();
  if (egaux != nullptr) *egaux = std::move(marques);
  return true;
}

void TriCleXi::TrierColonnes(const std::vector<const Colonne*>& colonnes, int32_t bits, std::vector<uint32_t>& ordre,
                             bool& doublons, std::vector<uint8_t>& egauxListe, bool liberer) {
  const std::size_t n = numeros_.size();
  std::vector<uint8_t>* egaux = &egauxListe;
  const int32_t mots = (bits + 63) / 64;
  if (mots == 0 || n == 0) egaux->assign(n, 0);
  if (mots == 0) {
    ordre = numeros_;
    doublons = n > 1;
    if (egaux != nullptr)
      for (std::size_t k = 1; k < n; ++k) (*egaux)[k] = 1;
    return;
  }
  if (n == 0) {
    ordre.clear();
    doublons = false;
    return;
  }
  // Digits of at most 11 bits, each pass's buckets few enough for the scatter to stay in the cache,
  // and no wider than the records' count takes: a pass clears and sums every bucket of its digit,
  // which for a few records costs more than moving them, so a small table makes more passes over
  // fewer buckets. Otherwise as few digits as the key's width allows.
  const int32_t largeurMax = std::clamp(static_cast<int32_t>(std::bit_width(n)), 4, 11);
  const int32_t chiffres = (bits + largeurMax - 1) / largeurMax;
  const int32_t largeur = (bits + chiffres - 1) / chiffres;
  const std::size_t seaux = std::size_t{1} << largeur;
  const uint64_t masque = seaux - 1;
  // Least significant digit first; a stable pass per digit that differs between records keeps the
  // numbers' ascending order among equal keys. The second buffer is taken only when a pass moves
  // the records. `ligne` is the words of a row (a constant for rows of one word, whose moves are then
  // single stores).
  auto trier = [&](uint64_t* a, auto ligneDe, auto cleBasse, bool enOrdre) {
    if (enOrdre) return a;  // the records' order is already the keys' (often so for ids)
    const std::size_t ligne = ligneDe;
    uint64_t* b = Tampon(1, n * ligne);
    comptes_.assign(static_cast<std::size_t>(chiffres) * seaux, 0);
    uint32_t* const comptes = comptes_.data();
    // The digits' sizes copied here, where no store to the counts can be taken for a write to them.
    const int32_t nombreChiffres = chiffres, pas = largeur;
    const std::size_t parChiffre = seaux;
    const uint64_t masqueChiffre = masque;
    auto chiffre = [=](const uint64_t* x, int32_t o) {
      return static_cast<std::size_t>((cleBasse(x, o * pas)) & masqueChiffre);
    };
    for (std::size_t k = 0; k < n; ++k) {
      uint32_t* h = comptes;
      for (int32_t o = 0; o < nombreChiffres; ++o, h += parChiffre) h[chiffre(&a[k * ligne], o)]++;
    }
    for (int32_t o = 0; o < nombreChiffres; ++o) {
      uint32_t* h = &comptes[static_cast<std::size_t>(o) * parChiffre];
      if (h[chiffre(&a[0], o)] == n) continue;  // one value of this digit for every record
      uint32_t debut = 0;
      for (std::size_t v = 0; v < parChiffre; ++v) {
        const uint32_t c = h[v];
        h[v] = debut;
        debut += c;
      }
      for (std::size_t k = 0; k < n; ++k) {
        const uint64_t* r = &a[k * ligne];
        uint64_t* vers = &b[static_cast<std::size_t>(h[chiffre(r, o)]++) * ligne];
        for (std::size_t m = 0; m < ligne; ++m) vers[m] = r[m];
      }
      std::swap(a, b);
    }
    return a;
  };
  // The last sort's columns go once the keys hold their values, and the buffer the order is not
  // read from goes before the order and the marks are made (DernierTri).
  auto libererColonnes = [&] {
    if (liberer) colonnes_.clear();
  };
  auto libererAutre = [&](const uint64_t* lu) {
    if (liberer) tampons_[lu == tampons_[0].Mots ? 1 : 0].Vider();
  };
  doublons = false;
  // One word a record when the key and the record's place among the numbers fit in it: the key
  // above, the place below (places ascend with the numbers, so equal keys keep the numbers' order).
  // Half the bytes of a key beside a whole number: each pass moves half as much.
  const int32_t bitsPlace = static_cast<int32_t>(std::bit_width(n - 1));
  if (bits + bitsPlace <= 64) {
    uint64_t* a = Tampon(0, n);
    // The keys are made field by field, each loop reading one field's values in order for every
    // record, rather than every field's for each record in turn.
    const uint32_t* premiere = colonnes.front()->Valeurs.data();
    for (std::size_t k = 0; k < n; ++k) a[k] = premiere[k];
    for (std::size_t c = 1; c < colonnes.size(); ++c) {
      const uint32_t* valeurs = colonnes[c]->Valeurs.data();
      const int32_t largeurChamp = colonnes[c]->Bits;
      for (std::size_t k = 0; k < n; ++k) a[k] = (a[k] << largeurChamp) | valeurs[k];
    }
    bool desordre = false;
    uint64_t avant = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const uint64_t x = (a[k] << bitsPlace) | k;
      a[k] = x;
      desordre |= x < avant;
      avant = x;
    }
    libererColonnes();
    const uint64_t* r = trier(a, std::integral_constant<std::size_t, 1>{},
                              [bitsPlace](const uint64_t* x, int32_t bit) { return *x >> (bitsPlace + bit); }, !desordre);
    libererAutre(r);
    ordre.resize(n);
    egaux->assign(n, 0);
    uint32_t* const vers = ordre.data();
    uint8_t* const marques = egaux->data();
    const uint64_t place = (uint64_t{1} << bitsPlace) - 1;
    // The numbers of a table without gaps (one read whole: 1..n) are the first plus their places,
    // and are not read: read in the keys' order, they are read scattered, which in a large table
    // misses the cache for nearly every record.
    // (Everything the loop reads is a copy of its own: a store to the marks, bytes, could otherwise
    // be taken for a write to any of them.)
    auto relever = [r, n, place, bitsPlace, vers, marques, premier = numeros_.front(),
                    numeros = numeros_.data()](auto sansTrou) {
      auto numero = [&](uint64_t x) {
        const auto p = static_cast<std::size_t>(x & place);
        if constexpr (decltype(sansTrou)::value) return premier + static_cast<uint32_t>(p);
        else return numeros[p];
      };
      bool egal = false;
      uint64_t avant = r[0] >> bitsPlace;
      vers[0] = numero(r[0]);
      for (std::size_t k = 1; k < n; ++k) {
        const uint64_t x = r[k];
        vers[k] = numero(x);
        const uint64_t cle = x >> bitsPlace;
        const bool m = cle == avant;
        marques[k] = m;
        egal |= m;
        avant = cle;
      }
      return egal;
    };
    doublons = numeros_.back() - numeros_.front() == n - 1 ? relever(std::true_type{}) : relever(std::false_type{});
    return;
  }
  // A row: the key's words (its low bits in the last one), then the record's number.
  const std::size_t ligne = static_cast<std::size_t>(mots) + 1;
  uint64_t* a = Tampon(0, n * ligne);
  std::fill(a, a + n * ligne, uint64_t{0});
  for (std::size_t k = 0; k < n; ++k) {
    uint64_t* r = &a[k * ligne];
    int32_t p = mots * 64 - bits;
    for (const Colonne* c : colonnes) PlacerBits(r, p, c->Valeurs[k], c->Bits);
    r[mots] = numeros_[k];
  }
  libererColonnes();
  // The bits from `bit` up, from the key's low end (the last word), across a word's edge.
  const uint64_t* r = trier(
      a, ligne,
      [mots](const uint64_t* x, int32_t bit) {
        const int32_t m = mots - 1 - bit / 64, d = bit % 64;
        uint64_t v = x[m] >> d;
        if (d != 0 && m > 0) v |= x[m - 1] << (64 - d);
        return v;
      },
      false);
  libererAutre(r);
  ordre.resize(n);
  egaux->assign(n, 0);
  for (std::size_t k = 0; k < n; ++k) {
    const uint64_t* x = &r[k * ligne];
    ordre[k] = static_cast<uint32_t>(x[mots]);
    if (k > 0 && std::memcmp(x - ligne, x, static_cast<std::size_t>(mots) * 8) == 0) {
      doublons = true;
      if (egaux != nullptr) (*egaux)[k] = 1;
    }
  }
}

uint64_t* TriCleXi::Tampon(int32_t i, std::size_t mots) {
  TamponTri& t = tampons_[i];
  if (t.Taille < mots) {
    t.Vider();
    t.Mots = velcor::platform::AllocateurGrandsBlocs<uint64_t>().allocate(mots);
    t.Taille = mots;
  }
  return t.Mots;
}
