#include "foundation/XiTri.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "foundation/Xi.h"

namespace {

bool ComparateurEntier(ComparateurCle c) {
  return c == ComparerOctet || c == ComparerOctetInverse || c == ComparerCardinal || c == ComparerCardinalInverse ||
         c == ComparerEntier || c == ComparerEntierLong;
}

bool ComparateurOctets(ComparateurCle c) {
  return c == ComparerChaineCourte || c == ComparerMemoire || c == ComparerMemoireInverse || c == ComparerMots;
}

// Reals are equal within a tolerance, which does not order them totally: a field of one real is
// sorted only when no two of its distinct values fall within the tolerance (checked on the sorted
// values, see ColonneDe); a field of several reals never is.
bool ComparateurReel(ComparateurCle c, int32_t longueur) {
  return (c == ComparerReel || c == ComparerTableauReels) && longueur < 16;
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

const TriCleXi::Colonne& TriCleXi::ColonneDe(const SegmentCleXi& segment) {
  const ComparateurCle comparateur = segment.Comparateur;
  const bool direct = ComparateurEntier(comparateur) ||
                      ((comparateur == ComparerMemoire || comparateur == ComparerMemoireInverse) && segment.Longueur <= 4);
  const auto cle = std::make_tuple(comparateur, segment.Decalage, segment.Longueur);
  auto trouvee = colonnes_.find(cle);
  if (trouvee != colonnes_.end()) return trouvee->second;
  Colonne& c = colonnes_[cle];
  const std::size_t n = numeros_.size();
  c.Valeurs.resize(n);
  const ComparateurCle comparer = segment.Comparateur;
  const int32_t decalage = segment.Decalage;
  const int32_t longueur = segment.Longueur;
  if (ComparateurEntier(comparer)) {
    const bool octet = comparer == ComparerOctet || comparer == ComparerOctetInverse;
    uint32_t minimum = ~0u, maximum = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const uint8_t* champ = adresses_[k] + decalage;
      uint32_t v = 0;
      if (octet) {
        v = champ[0];
        if (comparer == ComparerOctetInverse) v = 255 - v;
      } else {
        std::memcpy(&v, champ, 4);
        if (comparer == ComparerCardinalInverse) v = ~v;
        else if (comparer != ComparerCardinal) v ^= 0x80000000u;  // signed: the sign bit flipped
      }
      c.Valeurs[k] = v;
      minimum = std::min(minimum, v);
      maximum = std::max(maximum, v);
    }
    // Only the bits that vary above the smallest value are kept.
    if (n > 0)
      for (uint32_t& v : c.Valeurs) v -= minimum;
    c.Bits = n > 0 ? static_cast<int32_t>(std::bit_width(maximum - minimum)) : 0;
    return c;
  }
  if (ComparateurReel(comparer, longueur)) {
    if (longueur < 8) return c;  // no real read: every value equal
    // The bits of a double, turned so that they sort as the values do.
    std::vector<uint64_t> valeurs(n);
    for (std::size_t k = 0; k < n; ++k) {
      uint64_t b = 0;
      std::memcpy(&b, adresses_[k] + decalage, 8);
      valeurs[k] = (b >> 63) != 0 ? ~b : (b | (uint64_t{1} << 63));
    }
    std::vector<uint64_t> distincts = valeurs;
    std::sort(distincts.begin(), distincts.end());
    distincts.erase(std::unique(distincts.begin(), distincts.end()), distincts.end());
    auto reel = [](uint64_t b) {
      b = (b >> 63) != 0 ? (b & ~(uint64_t{1} << 63)) : ~b;
      double v = 0;
      std::memcpy(&v, &b, 8);
      return v;
    };
    for (std::size_t j = 1; j < distincts.size(); ++j) {
      const double a = reel(distincts[j - 1]), b = reel(distincts[j]);
      if (comparer(&a, &b, 8) != -1) {
        c.Triable = false;
        return c;
      }
    }
    for (std::size_t k = 0; k < n; ++k)
      c.Valeurs[k] = static_cast<uint32_t>(std::lower_bound(distincts.begin(), distincts.end(), valeurs[k]) - distincts.begin());
    c.Bits = static_cast<int32_t>(std::bit_width(distincts.empty() ? 0 : distincts.size() - 1));
    return c;
  }
  if (direct) {
    // At most 4 bytes, in address order: a big-endian value.
    c.Bits = std::max(longueur, 0) * 8;
    const uint32_t masque = c.Bits == 32 ? ~0u : (1u << c.Bits) - 1;
    for (std::size_t k = 0; k < n; ++k) {
      const uint8_t* champ = adresses_[k] + decalage;
      uint32_t v = 0;
      for (int32_t o = 0; o < longueur; ++o) v = (v << 8) | champ[o];
      c.Valeurs[k] = comparer == ComparerMemoire ? v : (~v & masque);
    }
    return c;
  }
  // The distinct byte strings, ranked by the comparator: equal strings share one entry, and entries
  // the comparator finds equal share one rank.
  std::unordered_map<std::string_view, uint32_t> ids;
  ids.reserve(n);
  std::vector<const uint8_t*> distincts;
  std::vector<uint32_t> idDe(n);
  for (std::size_t k = 0; k < n; ++k) {
    const uint8_t* champ = adresses_[k] + decalage;
    const std::size_t taille =
        comparer == ComparerChaineCourte ? std::size_t{1} + champ[0] : static_cast<std::size_t>(std::max(longueur, 0));
    const auto [it, nouveau] =
        ids.emplace(std::string_view(reinterpret_cast<const char*>(champ), taille), static_cast<uint32_t>(distincts.size()));
    if (nouveau) distincts.push_back(champ);
    idDe[k] = it->second;
  }
  std::vector<uint32_t> ordre(distincts.size());
  for (uint32_t j = 0; j < ordre.size(); ++j) ordre[j] = j;
  std::sort(ordre.begin(), ordre.end(), [&](uint32_t x, uint32_t y) {
    const int32_t r = comparer(distincts[x], distincts[y], longueur);
    return r != 0 && r != 1;
  });
  std::vector<uint32_t> rangDe(distincts.size());
  uint32_t rang = 0;
  for (std::size_t j = 0; j < ordre.size(); ++j) {
    if (j > 0 && comparer(distincts[ordre[j - 1]], distincts[ordre[j]], longueur) != 0) ++rang;
    rangDe[ordre[j]] = rang;
  }
  c.Bits = static_cast<int32_t>(std::bit_width(rang));
  for (std::size_t k = 0; k < n; ++k) c.Valeurs[k] = rangDe[idDe[k]];
  return c;
}

bool TriCleXi::Trier(const SegmentCleXi* segments, int32_t nombreSegments, std::vector<uint32_t>& ordre,
                     bool& doublons) {
  const std::size_t n = numeros_.size();
  std::vector<const Colonne*> colonnes;
  int32_t bits = 0;
  for (int32_t s = 0; s < nombreSegments; ++s) {
    const Colonne& c = ColonneDe(segments[s]);
    if (!c.Triable) return false;
    if (c.Bits == 0) continue;  // one value for every record
    colonnes.push_back(&c);
    bits += c.Bits;
  }
  const int32_t mots = (bits + 63) / 64;
  if (mots == 0) {
    ordre = numeros_;
    doublons = n > 1;
    return true;
  }
  const int32_t octets = (bits + 7) / 8;  // the key's bytes, the lowest first
  // Least significant byte first; a stable pass per byte that differs between records keeps the
  // numbers' ascending order among equal keys.
  auto trier = [&](auto* a, auto* b, std::size_t ligne, auto octet, bool enOrdre) {
    if (enOrdre) return a;  // the records' order is already the keys' (often so for ids)
    std::vector<uint32_t> comptes(static_cast<std::size_t>(octets) * 256);
    for (std::size_t k = 0; k < n; ++k)
      for (int32_t o = 0; o < octets; ++o) comptes[static_cast<std::size_t>(o) * 256 + octet(&a[k * ligne], o)]++;
    for (int32_t o = 0; o < octets; ++o) {
      uint32_t* h = &comptes[static_cast<std::size_t>(o) * 256];
      if (std::any_of(h, h + 256, [&](uint32_t x) { return x == n; })) continue;
      uint32_t debut = 0;
      for (int32_t v = 0; v < 256; ++v) {
        const uint32_t c = h[v];
        h[v] = debut;
        debut += c;
      }
      for (std::size_t k = 0; k < n; ++k) {
        const auto* r = &a[k * ligne];
        auto* vers = &b[static_cast<std::size_t>(h[octet(r, o)]++) * ligne];
        for (std::size_t m = 0; m < ligne; ++m) vers[m] = r[m];
      }
      std::swap(a, b);
    }
    return a;
  };
  ordre.resize(n);
  doublons = false;
  if (bits <= 32) {
    // One word a record: the key above, the number below.
    std::unique_ptr<uint64_t[]> a(new uint64_t[n]), b(new uint64_t[n]);
    bool enOrdre = true;
    for (std::size_t k = 0; k < n; ++k) {
      uint64_t cle = 0;
      for (const Colonne* c : colonnes) cle = (cle << c->Bits) | c->Valeurs[k];
      a[k] = (cle << 32) | numeros_[k];
      if (k > 0 && a[k] < a[k - 1]) enOrdre = false;
    }
    const uint64_t* r = trier(
        a.get(), b.get(), 1, [](const uint64_t* x, int32_t o) { return static_cast<uint32_t>((*x >> (32 + o * 8)) & 0xFF); },
        enOrdre);
    for (std::size_t k = 0; k < n; ++k) {
      ordre[k] = static_cast<uint32_t>(r[k]);
      if (k > 0 && (r[k - 1] >> 32) == (r[k] >> 32)) doublons = true;
    }
    return true;
  }
  if (bits <= 64) {
    struct Paire {
      uint64_t Cle;
      uint32_t Numero;
    };
    std::unique_ptr<Paire[]> a(new Paire[n]), b(new Paire[n]);
    bool enOrdre = true;
    for (std::size_t k = 0; k < n; ++k) {
      uint64_t cle = 0;
      for (const Colonne* c : colonnes) cle = (cle << c->Bits) | c->Valeurs[k];
      a[k] = Paire{cle, numeros_[k]};
      if (k > 0 && cle < a[k - 1].Cle) enOrdre = false;
    }
    const Paire* r = trier(
        a.get(), b.get(), 1, [](const Paire* x, int32_t o) { return static_cast<uint32_t>((x->Cle >> (o * 8)) & 0xFF); },
        enOrdre);
    for (std::size_t k = 0; k < n; ++k) {
      ordre[k] = r[k].Numero;
      if (k > 0 && r[k - 1].Cle == r[k].Cle) doublons = true;
    }
    return true;
  }
  // A row: the key's words (its low bits in the last one), then the record's number.
  const std::size_t ligne = static_cast<std::size_t>(mots) + 1;
  std::vector<uint64_t> a(n * ligne), b(n * ligne);
  for (std::size_t k = 0; k < n; ++k) {
    uint64_t* r = &a[k * ligne];
    int32_t p = mots * 64 - bits;
    for (const Colonne* c : colonnes) PlacerBits(r, p, c->Valeurs[k], c->Bits);
    r[mots] = numeros_[k];
  }
  const uint64_t* r = trier(
      a.data(), b.data(), ligne,
      [mots](const uint64_t* x, int32_t o) { return static_cast<uint32_t>((x[mots - 1 - o / 8] >> (o % 8 * 8)) & 0xFF); },
      false);
  for (std::size_t k = 0; k < n; ++k) {
    const uint64_t* x = &r[k * ligne];
    ordre[k] = static_cast<uint32_t>(x[mots]);
    if (k > 0 && std::memcmp(x - ligne, x, static_cast<std::size_t>(mots) * 8) == 0) doublons = true;
  }
  return true;
}
