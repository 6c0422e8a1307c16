#include "foundation/XiRattrapage.h"

#include <algorithm>
#include <cassert>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "foundation/XiArbre.h"
#include "foundation/XiTri.h"

namespace xi_rattrapage {

namespace {

// A record's key (ValeurCle) beside its number.
struct CleNumeroXi {
  unsigned __int128 Cle;
  uint32_t Numero;
};

// Sorts by key, then by number: a counting pass per byte, from the number's lowest to the key's
// highest, over the bytes that differ between two of them only (the keys of an index's changed
// records share most of theirs). `tampon` is the passes' room.
void TrierParCle(std::vector<CleNumeroXi>& v, std::vector<CleNumeroXi>& tampon) {
  unsigned __int128 ou = 0, et = ~static_cast<unsigned __int128>(0);
  uint32_t ouNumeros = 0, etNumeros = ~0u;
  for (const CleNumeroXi& e : v) {
    ou |= e.Cle;
    et &= e.Cle;
    ouNumeros |= e.Numero;
    etNumeros &= e.Numero;
  }
  const unsigned __int128 differents = ou ^ et;
  const uint32_t numerosDifferents = ouNumeros ^ etNumeros;
  tampon.resize(v.size());
  CleNumeroXi* de = v.data();
  CleNumeroXi* vers = tampon.data();
  auto passe = [&](auto chiffre) {
    uint32_t places[256] = {};
    for (std::size_t k = 0; k < v.size(); ++k) ++places[chiffre(de[k])];
    for (uint32_t c = 0, somme = 0; c < 256; ++c) {
      const uint32_t compte = places[c];
      places[c] = somme;
      somme += compte;
    }
    for (std::size_t k = 0; k < v.size(); ++k) vers[places[chiffre(de[k])]++] = de[k];
    std::swap(de, vers);
  };
  for (int32_t d = 0; d < 32; d += 8)
    if (((numerosDifferents >> d) & 0xFFu) != 0) passe([d](const CleNumeroXi& e) { return (e.Numero >> d) & 0xFFu; });
  // A byte of a key is read where it lies, rather than shifted out of the 128 bits.
  for (int32_t o = 0; o < 16; ++o)
    if (static_cast<uint8_t>(differents >> (8 * o)) != 0) {
      if constexpr (std::endian::native == std::endian::little)
        passe([o](const CleNumeroXi& e) { return reinterpret_cast<const uint8_t*>(&e.Cle)[o]; });
      else
        passe([o](const CleNumeroXi& e) { return static_cast<uint8_t>(e.Cle >> (8 * o)); });
    }
  if (de != v.data()) v.swap(tampon);
}

// An index left behind by changed keys alone, put back in order: the records listed, sorted by their
// new keys, are merged into the tree's order of the others (still sorted), and the tree is built
// from the merged order. No record is read (the new keys were listed with the changes, and every
// other key is noted in the tree once the tree notes them: the first time, every record's). The same
// entries in the same order as a sort of every key, equal keys by number, with the same marks.
void RemettreClesChangees(TableXi* t, int32_t i) {
  IndexXi& ix = t->Index[i];
  ArbreXi& a = *ix.Arbre;
  std::vector<uint32_t>& changes = a.NumerosChanges;
  ix.Partiel = 0;
  if (a.Cles.size() <= t->PlusHaut) a.Cles.resize(static_cast<std::size_t>(t->PlusHaut) + 1);
  static thread_local std::vector<uint8_t> change, egaux;
  static thread_local std::vector<uint32_t> gardes, debuts, fusion;
  static thread_local std::vector<CleNumeroXi> listes, tampon;
  change.assign(static_cast<std::size_t>(t->PlusHaut) + 1, 0);
  // The records listed, each once with the key its last change made (a number comes again when its
  // key changed again), noted in the tree's keys.
  listes.resize(changes.size());
  std::size_t nc = 0;
  for (std::size_t k = changes.size(); k-- > 0;)
    if (const uint32_t n = changes[k]; change[n] == 0) {
      change[n] = 1;
      listes[nc++] = CleNumeroXi{a.ClesChangees[k], n};
    }
  listes.resize(nc);
  for (const CleNumeroXi& e : listes) a.Cles[e.Numero] = e.Cle;
  // The tree's numbers in its order but those listed (a deletion or an insertion behind the index
  // leaves it to be built whole: every record listed is in use, and in the tree), in runs of equal
  // keys. The tree stands in the order of the keys it was put in with, marks included: two kept
  // numbers have equal keys when every mark from the one to the other is set, so a run begins at a
  // kept number with a mark clear since the one kept before (at every kept number in an index
  // without marks: the merge then tells equal keys apart by reading them).
  const auto entrees = static_cast<std::size_t>(t->Nombre);
  gardes.resize(entrees + 1);
  debuts.resize(entrees + 2);
  std::size_t ng = 0, nr = 0;
  uint8_t egal = 0;
  uint32_t x = a.Racine;
  for (int32_t h = a.Hauteur; h > 0; --h) x = a.Noeuds[x].Fils[0];
  for (; x != kAucun; x = a.Feuilles[x].Suivante) {
    const FeuilleXi& f = a.Feuilles[x];
    uint8_t* const* adresses = a.Adresses[x].Valeurs;
    for (int32_t k = 0; k < f.Nombre; ++k) {
      const uint32_t n = f.Numeros[k];
      if (!a.ClesSuivies) a.Cles[n] = ValeurCle(ix, adresses[k]);
      egal &= static_cast<uint8_t>((f.Egaux >> k) & 1);
      const uint8_t garde = change[n] ^ 1;
      gardes[ng] = n;
      debuts[nr] = static_cast<uint32_t>(ng);
      nr += garde & (egal ^ 1);
      ng += garde;
      egal |= garde;
    }
  }
  debuts[nr] = static_cast<uint32_t>(ng);
  const unsigned __int128* cles = a.Cles.data();
  TrierParCle(listes, tampon);
  // The merge copies the kept numbers a run or part of a run at a time, reading one key a run (each
  // asked for some runs ahead, as they lie apart).
  constexpr std::size_t kAvance = 8;
  fusion.resize(ng + nc);
  egaux.resize(ng + nc);
  std::size_t k = 0, g = 0, r = 0;
  unsigned __int128 derniere = 0;
  // The kept numbers up to p, of run r, whose key is `cle`.
  auto copier = [&](std::size_t p, unsigned __int128 cle) {
    if (p == g) return;
    std::memcpy(fusion.data() + k, gardes.data() + g, (p - g) * 4);
    egaux[k] = k > 0 && derniere == cle;
    std::memset(egaux.data() + k + 1, 1, p - g - 1);
    k += p - g;
    g = p;
    derniere = cle;
  };
  auto cleRun = [&](std::size_t q) {
    if (q + kAvance < nr) __builtin_prefetch(&cles[gardes[debuts[q + kAvance]]]);
    return cles[gardes[debuts[q]]];
  };
  for (std::size_t q = 0; q < kAvance && q < nr; ++q) __builtin_prefetch(&cles[gardes[debuts[q]]]);
  unsigned __int128 cleR = nr > 0 ? cleRun(0) : 0;
  for (const CleNumeroXi& e : listes) {
    // The runs wholly before the record, then those of its run before it.
    while (r < nr && (cleR < e.Cle || (cleR == e.Cle && gardes[debuts[r + 1] - 1] < e.Numero))) {
      copier(debuts[r + 1], cleR);
      if (++r < nr) cleR = cleRun(r);
    }
    if (r < nr && cleR == e.Cle)
      copier(static_cast<std::size_t>(std::lower_bound(gardes.data() + g, gardes.data() + debuts[r + 1], e.Numero) -
                                      gardes.data()),
             cleR);
    fusion[k] = e.Numero;
    egaux[k] = k > 0 && derniere == e.Cle;
    derniere = e.Cle;
    ++k;
  }
  for (; r < nr; ++r) {
    copier(debuts[r + 1], cleR);
    if (r + 1 < nr) cleR = cleRun(r + 1);
  }
  a.Batir(fusion.data(), fusion.size(), ix.Marques ? egaux.data() : nullptr, [t](uint32_t n) { return xi_pas::Adresse(t, n); });
  a.ClesSuivies = true;
  ix.EnRetard = 0;
  ix.Curseur = CurseurXi{};
}

}  // namespace

namespace {

// Whether the records, in the order of their numbers, already stand in the index's order with no
// two keys equal (a loading read from a source in key order): the tree is then built from their
// numbers as they are, without sorting. Stops at the first pair out of order.
bool DejaEnOrdre(const IndexXi& ix, const std::vector<const uint8_t*>& adresses) {
  // A key of cardinals alone (numbers, lines and columns) is compared inline, each segment as the
  // 32-bit value its comparator reads: a call per segment and record cost most of the check.
  bool cardinaux = true;
  for (int32_t s = 0; s < ix.NombreSegments; ++s) cardinaux &= ix.Segments[s].Comparateur == ComparerCardinal;
  if (cardinaux && ix.NombreSegments >= 1 && ix.NombreSegments <= 2) {
    // One or two fields: the key as one 64-bit value, the former record's kept from one step to
    // the next (each record read once).
    const int32_t d0 = ix.Segments[0].Decalage;
    const int32_t d1 = ix.NombreSegments == 2 ? ix.Segments[1].Decalage : -1;
    const auto cle = [d0, d1](const uint8_t* e) {
      uint32_t a, b = 0;
      std::memcpy(&a, e + d0, 4);
      if (d1 >= 0) std::memcpy(&b, e + d1, 4);
      return uint64_t{a} << 32 | b;
    };
    if (adresses.empty()) return true;
    uint64_t avant = cle(adresses[0]);
    for (std::size_t k = 1; k < adresses.size(); ++k) {
      const uint64_t v = cle(adresses[k]);
      if (v <= avant) return false;
      avant = v;
    }
    return true;
  }
  if (cardinaux) {
    for (std::size_t k = 1; k < adresses.size(); ++k) {
      int32_t c = 0;
      for (int32_t s = 0; s < ix.NombreSegments && c == 0; ++s) {
        const int32_t d = ix.Segments[s].Decalage;
        uint32_t a, b;
        std::memcpy(&a, adresses[k - 1] + d, 4);
        std::memcpy(&b, adresses[k] + d, 4);
        c = (a > b) - (a < b);
      }
      if (c >= 0) return false;
    }
    return true;
  }
  for (std::size_t k = 1; k < adresses.size(); ++k) {
    int32_t c = 0;
    for (int32_t s = 0; s < ix.NombreSegments && c == 0; ++s) {
      const SegmentCleXi& g = ix.Segments[s];
      c = g.Comparateur(adresses[k - 1] + g.Decalage, adresses[k] + g.Decalage, g.Longueur);
    }
    if (c >= 0) return false;
  }
  return true;
}

// Whether index i's keys strictly increase in number order (what a reader telling the order of its
// loading vouches for).
[[maybe_unused]] bool EnOrdreStrict(TableXi* t, int32_t i) {
  std::vector<uint32_t> numeros;
  std::vector<const uint8_t*> adresses;
  RecordsEnUsage(t, numeros, adresses);
  return DejaEnOrdre(t->Index[i], adresses);
}

}  // namespace

[[gnu::noinline]] void RattraperIndex(TableXi* t, bool tous) {
  Deposer(t);
  const bool chargement = t->Chargement != 0;
  if (chargement) Compter();  // the loading's end
  t->Chargement = 0;
  if (tous)
    for (int32_t i = 1; i < t->NombreIndex; ++i)
      if (t->Index[i].Partiel) RemettreClesChangees(t, i);
  auto aFaire = [tous](const IndexXi& ix) { return ix.EnRetard && (tous || ix.Unique); };
  bool travail = false;
  for (int32_t i = 1; i < t->NombreIndex && !travail; ++i) travail = aFaire(t->Index[i]);
  if (!travail) {
    t->IndexEnRetard = 0;
    for (int32_t i = 1; i < t->NombreIndex; ++i) t->IndexEnRetard |= t->Index[i].EnRetard;
    if (chargement || t->VersionEnRetard) xi_pas::TirerVersion(t);
    return;
  }
  // A loading whose reader told the order of every index to build, its records numbered 1..n
  // without a gap: each tree is built from the numbers as they lie, no key read.
  bool enSuite = chargement && t->Nombre == static_cast<int32_t>(t->PlusHaut);
  for (int32_t i = 1; i < t->NombreIndex; ++i)
    if (aFaire(t->Index[i])) enSuite &= t->Index[i].ChargeEnOrdre != 0;
  for (int32_t i = 1; i < t->NombreIndex; ++i) t->Index[i].ChargeEnOrdre = 0;
  if (enSuite) {
    const auto n = static_cast<std::size_t>(t->Nombre);
    for (int32_t i = 1; i < t->NombreIndex; ++i) {
      IndexXi& ix = t->Index[i];
      if (!aFaire(ix)) continue;
      ix.EnRetard = 0;
      ix.Curseur = CurseurXi{};
      ArbreXi& a = *ix.Arbre;
      a.FeuilleDe.Couvrir(static_cast<uint32_t>(t->Capacite) + 1);
      // Keys in strictly increasing order: no entry's key equals the one before it, so every mark
      // is 0, as a leaf built without marks has them.
      a.BatirEnSuite(n, nullptr, [t](uint32_t premier, uint32_t nombre, uint8_t** adresses) {
        // The records of a run follow each other in their pages, the next page's first after a
        // page's last.
        if (nombre == 0) return;
        const xi_pas::PlaceEnregistrementXi e = xi_pas::PlaceEnregistrement(t, premier);
        const PageXi* page = e.Page;
        const auto taille = static_cast<std::size_t>(t->TailleEnregistrement);
        const auto parPage = static_cast<uint32_t>(t->EnregistrementsParPage);
        // A page's part of the run at a time, in a loop of its own that tests no page's end.
        for (uint32_t k = 0, slot = e.Slot; k < nombre; slot = 0, ++page) {
          const uint32_t m = std::min(nombre - k, parPage - slot);
          uint8_t* const debut = page->Octets + static_cast<std::size_t>(slot) * taille;
          for (uint32_t j = 0; j < m; ++j) adresses[k + j] = debut + static_cast<std::size_t>(j) * taille;
          k += m;
        }
      });
      assert(EnOrdreStrict(t, i));
    }
    t->IndexEnRetard = 0;
    for (int32_t i = 1; i < t->NombreIndex; ++i) t->IndexEnRetard |= t->Index[i].EnRetard;
    xi_pas::TirerVersion(t);
    return;
  }
  std::vector<uint32_t> numeros;
  std::vector<const uint8_t*> adresses;
  RecordsEnUsage(t, numeros, adresses);
  // A few records are inserted one by one: the sort's fixed costs (its buffers, each field's
  // values, a pass per digit) outweigh a few searches of a tree of one leaf.
  constexpr std::size_t kTriAuMoins = 33;
  const bool trier = numeros.size() >= kTriAuMoins;
  TriCleXi tri(numeros, adresses);
  std::vector<std::pair<const SegmentCleXi*, int32_t>> cles;
  std::vector<uint8_t> enOrdre(static_cast<std::size_t>(t->NombreIndex), 0);
  for (int32_t i = 1; i < t->NombreIndex; ++i) {
    const IndexXi& ix = t->Index[i];
    if (!trier || !aFaire(ix)) continue;
    enOrdre[static_cast<std::size_t>(i)] = DejaEnOrdre(ix, adresses);
    if (!enOrdre[static_cast<std::size_t>(i)] && TriCleXi::Triable(ix.Segments, ix.NombreSegments))
      cles.emplace_back(ix.Segments, ix.NombreSegments);
  }
  tri.Preparer(cles);
  int32_t dernier = 0;
  for (int32_t i = 1; i < t->NombreIndex; ++i)
    if (aFaire(t->Index[i])) dernier = i;
  std::vector<uint32_t> ordre;
  std::vector<uint8_t> egaux;
  bool rejouer = false;
  for (int32_t i = 1; i < t->NombreIndex && !rejouer; ++i) {
    IndexXi& ix = t->Index[i];
    if (!aFaire(ix)) continue;
    ix.EnRetard = 0;
    ix.Curseur = CurseurXi{};
    ArbreXi& a = *ix.Arbre;
    const auto couverts = static_cast<uint32_t>(t->Capacite) + 1;
    bool doublons = false;
    if (enOrdre[static_cast<std::size_t>(i)]) {
      if (ix.Marques) egaux.assign(numeros.size(), 0);
      a.FeuilleDe.Couvrir(couverts);
      a.Batir(numeros.data(), numeros.size(), ix.Marques ? egaux.data() : nullptr, [t](uint32_t n) { return xi_pas::Adresse(t, n); });
      continue;
    }
    if (i == dernier) tri.DernierTri();
    if (trier && TriCleXi::Triable(ix.Segments, ix.NombreSegments) &&
        tri.Trier(ix.Segments, ix.NombreSegments, ordre, doublons, ix.Marques ? &egaux : nullptr)) {
      if (chargement && ix.Unique && doublons) {
        rejouer = true;
        continue;
      }
      // The last tree built takes the room of the sort's values and buffers, which no index needs
      // any more, rather than memory the allocator would keep beside them once they go; nor does
      // it need the records' list (kept only for a table filled again, which is not the case here).
      if (i == dernier) {
        tri.Liberer();
        std::vector<uint32_t>().swap(numeros);
        std::vector<const uint8_t*>().swap(adresses);
      }
      a.FeuilleDe.Couvrir(couverts);
      a.Batir(ordre.data(), ordre.size(), ix.Marques ? egaux.data() : nullptr, [t](uint32_t n) { return xi_pas::Adresse(t, n); });
      continue;
    }
    a.FeuilleDe.Couvrir(couverts);
    a.Vider();
    rejouer = InsererUnParUn(t, i, numeros, adresses);
  }
  if (rejouer) Rejouer(t, numeros, adresses);
  t->IndexEnRetard = 0;
  for (int32_t i = 1; i < t->NombreIndex; ++i) t->IndexEnRetard |= t->Index[i].EnRetard;
  // Building an index changes no record: the version moves for a loading's end, for records
  // inserted again and for keys changed behind an index.
  if (chargement || rejouer || t->VersionEnRetard) xi_pas::TirerVersion(t);
}

}  // namespace xi_rattrapage
