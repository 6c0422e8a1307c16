/*
 * Keeps 32-bit values in one contiguous block, finds them by binary search and resizes the block
 * as the count changes. Single insertions go through InsererA, which grows the block, while
 * removals end in Resserrer, which shrinks it. Unions merge in place from the end; differences and
 * intersections first flag what must go, then compact once. EnsemblePosition underlies each sorted
 * operation, so these need ascending values, which the routines do not check. Positions are
 * 1-based while block indexes are 0-based, hence the recurring position - 1.
 */
#include "foundation/EnsembleCardinaux.h"

#include "foundation/Comparai.h"
#include "foundation/Memoire.h"
#include "platform/core/Flux.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kPas = 5;

// Rounds up to a multiple of 5 for n >= 0: 0 stays 0, 5 stays 5 and 6 gives (6 + 4) / 5 * 5 = 10.
int32_t ArrondiAuPas(int32_t n) { return (n + kPas - 1) / kPas * kPas; }

// Capacity after one growth step.
int32_t CapaciteSuivante(int32_t capacite) {
  // Below 100 this gives 0, 5, 10 and so on up to 100; from there 100 becomes 150, 150 becomes
  // 225, and 225 becomes 340, as half of it, 112, is rounded up to 115.
  if (capacite < kEnsembleSeuilGeometrique) return capacite + kPas;
  return capacite + ArrondiAuPas(capacite / 2);
}

// Smallest capacity reached from this one by growth steps that holds n values.
int32_t CapacitePour(int32_t capacite, int32_t n) {
  while (capacite < n) capacite = CapaciteSuivante(capacite);
  // A capacity that already holds n comes back unchanged, so callers never shrink a set through
  // this path.
  return capacite;
}

void Reallouer(EnsembleCardinaux& e, int32_t capacite) {
  if (capacite == e.Capacite) return;
  RedimensionnerBloc(e.Valeurs, static_cast<std::size_t>(e.Capacite) * 4,
                     static_cast<std::size_t>(capacite) * 4);
  // Updated last, because the resize above still needs the old capacity to state the block's
  // former size.
  e.Capacite = capacite;
}

// Capacity after removals brought the count down: steps of 5 for small sets (a set emptied from
// capacity 5 keeps no storage), halving for large ones once a quarter full.
void Resserrer(EnsembleCardinaux& e) {
  // Repeats because leaving the large regime can open the way to a small-set step: with capacity
  // 150 and 37 values, the first pass gives 100 and the second 40. Each new target is below the
  // current capacity, so the loop ends.
  for (;;) {
    int32_t cible = e.Capacite;
    if (e.Capacite > kEnsembleSeuilGeometrique) {
      // Shrinking only at a quarter full, and to about twice the count, leaves room on both sides:
      // capacity 340 with 85 values becomes 170, so alternating additions and removals do not
      // resize every time.
      if (e.Nombre <= e.Capacite / 4)
        cible = std::max(kEnsembleSeuilGeometrique, ArrondiAuPas(e.Nombre * 2));
    } else if (e.Nombre <= e.Capacite - kPas) {
      cible = ArrondiAuPas(e.Nombre);
    }
    if (cible == e.Capacite) return;
    Reallouer(e, cible);
  }
}

// Expects a position from 1 to Nombre + 1. The order of the values is the caller's concern, since
// nothing is compared here.
void InsererA(int32_t position, uint32_t valeur, EnsembleCardinaux& e) {
  if (e.Nombre >= e.Capacite) Reallouer(e, CapaciteSuivante(e.Capacite));
  // Read after the possible growth, which may have moved the block.
  uint32_t* v = e.Valeurs;
  // The ranges overlap, hence memmove. With 3 values and position 2, two values move up one slot;
  // at Nombre + 1 nothing moves.
  std::memmove(v + position, v + position - 1, static_cast<std::size_t>(e.Nombre - position + 1) * 4);
  v[position - 1] = valeur;
  ++e.Nombre;
}

// Keeps the values whose flag is false, in order, and clears the slots freed at the end.
void Compacter(EnsembleCardinaux& e, const std::vector<bool>& retirer) {
  int32_t k = 0;
  for (int32_t i = 0; i < e.Nombre; ++i)
    if (!retirer[static_cast<std::size_t>(i)]) e.Valeurs[k++] = e.Valeurs[i];
  // Must come before Nombre is lowered, as the old count marks how far the stale values reach.
  if (k < e.Nombre) std::memset(e.Valeurs + k, 0, static_cast<std::size_t>(e.Nombre - k) * 4);
  e.Nombre = k;
  Resserrer(e);
}

// For callers that need only presence; the set must be sorted.
bool Contient(const EnsembleCardinaux& e, uint32_t valeur) {
  int32_t position;
  return EnsembleChercher(valeur, e, position);
}

}  // namespace

void EnsembleInitialiser(EnsembleCardinaux& ensemble) {
  ensemble.Capacite = kPas;
  ensemble.Nombre = 0;
  ensemble.Valeurs = static_cast<uint32_t*>(AllouerBloc(kPas * 4));
}

void EnsembleLiberer(EnsembleCardinaux& ensemble) {
  LibererBloc(ensemble.Valeurs);
  ensemble.Capacite = 0;
  ensemble.Nombre = 0;
}

// Leaves a fresh block of 5 slots, unlike removing the values one by one, which ends at capacity
// 0.
void EnsembleVider(EnsembleCardinaux& ensemble) {
  EnsembleLiberer(ensemble);
  EnsembleInitialiser(ensemble);
}

// Lower-bound search: the answer stays within the n slots from v or just after them. In {10, 20,
// 30}, looking for 25 moves v to 20, then keeps it there as 30 is not below 25; the last test
// steps past 20 and gives position 3. The strict comparison makes the first of several equal
// values win.
int32_t EnsemblePosition(uint32_t valeur, const EnsembleCardinaux& ensemble) {
  if (ensemble.Nombre <= 0) return 1;
  // Halving without branching on the comparisons, whose outcomes a search cannot foresee: each
  // search costs the same few steps (the placement run searches its set of courses to re-score for
  // every link it meets).
  const uint32_t* debut = ensemble.Valeurs;
  const uint32_t* v = debut;
  auto n = static_cast<std::size_t>(ensemble.Nombre);
  while (n > 1) {
    const std::size_t moitie = n / 2;
    v = v[moitie] < valeur ? v + moitie : v;
    // Takes off the lower half even when v did not move; for an odd n the larger part remains, so
    // no candidate is lost.
    n -= moitie;
  }
  return static_cast<int32_t>(v - debut) + (*v < valeur ? 1 : 0) + 1;
}

bool EnsembleChercher(uint32_t valeur, const EnsembleCardinaux& ensemble, int32_t& position) {
  position = EnsemblePosition(valeur, ensemble);
  // The bound is tested first: a value above all others gets position Nombre + 1, which must not
  // be read.
  return position <= ensemble.Nombre && ensemble.Valeurs[position - 1] == valeur;
}

bool EnsembleChercherLineaire(uint32_t valeur, const EnsembleCardinaux& ensemble, int32_t& position) {
  for (int32_t i = 0; i < ensemble.Nombre; ++i) {
    if (ensemble.Valeurs[i] == valeur) {
      position = i + 1;
      return true;
    }
  }
  return false;
}

// The failed search already yields the insertion position, so sorted order and distinctness are
// kept with a single search.
bool EnsembleAjouter(uint32_t valeur, EnsembleCardinaux& ensemble) {
  int32_t position;
  if (EnsembleChercher(valeur, ensemble, position)) return false;
  InsererA(position, valeur, ensemble);
  return true;
}

// Accepts duplicates, unlike EnsembleAjouter, so the result may no longer be a set of distinct
// values.
bool EnsembleInsererTrie(uint32_t valeur, EnsembleCardinaux& ensemble) {
  InsererA(EnsemblePosition(valeur, ensemble), valeur, ensemble);
  return true;
}

bool EnsembleAjouterEnFin(uint32_t valeur, EnsembleCardinaux& ensemble) {
  InsererA(ensemble.Nombre + 1, valeur, ensemble);
  return true;
}

// Positions outside 1..Nombre are ignored. The order of the remaining values is kept, and the
// block may be resized, so pointers into Valeurs do not survive the call.
void EnsembleSupprimerA(int32_t position, EnsembleCardinaux& ensemble) {
  if (position < 1 || position > ensemble.Nombre) return;
  uint32_t* v = ensemble.Valeurs;
  std::memmove(v + position - 1, v + position, static_cast<std::size_t>(ensemble.Nombre - position) * 4);
  --ensemble.Nombre;
  v[ensemble.Nombre] = 0;
  Resserrer(ensemble);
}

bool EnsembleRetirer(uint32_t valeur, EnsembleCardinaux& ensemble) {
  int32_t position;
  if (!EnsembleChercher(valeur, ensemble, position)) return false;
  EnsembleSupprimerA(position, ensemble);
  return true;
}

// Takes away only the first equal value; later duplicates stay.
bool EnsembleRetirerLineaire(uint32_t valeur, EnsembleCardinaux& ensemble) {
  int32_t position;
  if (!EnsembleChercherLineaire(valeur, ensemble, position)) return false;
  EnsembleSupprimerA(position, ensemble);
  return true;
}

void EnsembleCopier(const EnsembleCardinaux& source, EnsembleCardinaux& destination) {
  destination.Capacite = source.Capacite;
  destination.Nombre = source.Nombre;
  // Set before the early return so that a source without storage gives a destination without
  // storage.
  destination.Valeurs = nullptr;
  if (!source.Valeurs || source.Capacite <= 0) return;
  destination.Valeurs = static_cast<uint32_t*>(AllouerBloc(static_cast<std::size_t>(source.Capacite) * 4));
  // Copies the whole capacity, unused slots included, so both blocks have the same size and later
  // growth follows the same steps.
  std::memcpy(destination.Valeurs, source.Valeurs, static_cast<std::size_t>(source.Capacite) * 4);
}

namespace {

// The sorted values d[0..i] and s[0..j] merged into d, written from d[k] down, a value found in both
// written once: only the values above the least of s move, once each.
void FusionnerParLaFin(uint32_t* d, int32_t i, const uint32_t* s, int32_t j, int32_t k) {
  // With d = {1, 4, 7}, s = {4, 9} and k = 3, it writes 9, then 7, then a single 4, and stops with
  // 1 already in place. Since k never falls below i, no unread value of d is overwritten.
  while (j >= 0) {
    if (i >= 0 && d[i] > s[j]) {
      d[k--] = d[i--];
    } else if (i >= 0 && d[i] == s[j]) {
      d[k--] = d[i--];
      --j;
    } else {
      d[k--] = s[j--];
    }
  }
}

}  // namespace

void EnsembleUnion(const EnsembleCardinaux& source, EnsembleCardinaux& destination) {
  if (!destination.Valeurs) {
    EnsembleCopier(source, destination);
    return;
  }
  if (source.Nombre <= 0 || &source == &destination) return;
  // Size of the result, then one merge from the ends so that every value moves once.
  const uint32_t* s = source.Valeurs;
  // Counts the distinct values of both sides, since the merge must know its last slot before it
  // starts: {1, 4, 7} and {4, 9} give 4.
  int32_t total = 0;
  for (int32_t i = 0, j = 0; i < destination.Nombre || j < source.Nombre; ++total) {
    if (j >= source.Nombre) ++i;
    else if (i >= destination.Nombre) ++j;
    else if (destination.Valeurs[i] < s[j]) ++i;
    else if (s[j] < destination.Valeurs[i]) ++j;
    else ++i, ++j;
  }
  Reallouer(destination, CapacitePour(destination.Capacite, total));
  FusionnerParLaFin(destination.Valeurs, destination.Nombre - 1, s, source.Nombre - 1, total - 1);
  destination.Nombre = total;
}

void EnsembleUnionDisjointe(const EnsembleCardinaux& source, EnsembleCardinaux& destination) {
  if (!destination.Valeurs) {
    EnsembleCopier(source, destination);
    return;
  }
  if (source.Nombre <= 0 || &source == &destination) return;
  // The plain sum is the true size only when no value is shared; a shared value would make the
  // merge write fewer slots than counted.
  const int32_t total = destination.Nombre + source.Nombre;
  Reallouer(destination, CapacitePour(destination.Capacite, total));
  FusionnerParLaFin(destination.Valeurs, destination.Nombre - 1, source.Valeurs, source.Nombre - 1, total - 1);
  destination.Nombre = total;
}

void EnsembleDifference(const EnsembleCardinaux& source, EnsembleCardinaux& destination) {
  if (!destination.Valeurs) {
    EnsembleInitialiser(destination);
    return;
  }
  // Nothing to take away or to take from, so the block and its capacity stay as they are.
  if (source.Nombre <= 0 || destination.Nombre <= 0) return;
  // Each value of the source takes away one equal value of the destination.
  std::vector<bool> retirer(static_cast<std::size_t>(destination.Nombre), false);
  bool unRetrait = false;
  for (int32_t j = 0; j < source.Nombre; ++j) {
    // Flagged values stay in place until the end, so the destination remains sorted for each
    // search. Stepping over flagged ones pairs duplicates one to one: {4, 4, 4} less {4, 4} keeps
    // one 4.
    int32_t p = EnsemblePosition(source.Valeurs[j], destination) - 1;
    while (p < destination.Nombre && destination.Valeurs[p] == source.Valeurs[j] &&
           retirer[static_cast<std::size_t>(p)])
      ++p;
    if (p < destination.Nombre && destination.Valeurs[p] == source.Valeurs[j]) {
      retirer[static_cast<std::size_t>(p)] = true;
      unRetrait = true;
    }
  }
  if (unRetrait) Compacter(destination, retirer);
}

void EnsembleConcatener(const EnsembleCardinaux& source, EnsembleCardinaux& destination) {
  if (!destination.Valeurs) {
    EnsembleCopier(source, destination);
    return;
  }
  const int32_t n = source.Nombre;
  if (n <= 0) return;
  const EnsembleCardinaux copie = source;  // the source may be the destination itself
  // The record copy above still shares the source's block, so the values themselves are copied out
  // before a resize that may move it.
  std::vector<uint32_t> valeurs(copie.Valeurs, copie.Valeurs + n);
  Reallouer(destination, CapacitePour(destination.Capacite, destination.Nombre + n));
  std::memcpy(destination.Valeurs + destination.Nombre, valeurs.data(), static_cast<std::size_t>(n) * 4);
  destination.Nombre += n;
}

bool EnsembleIntersection(EnsembleCardinaux& ensemble, const EnsembleCardinaux& autre) {
  // A set intersected with itself is unchanged; only the answer is needed.
  if (&ensemble == &autre) return ensemble.Nombre > 0;
  std::vector<bool> retirer(static_cast<std::size_t>(std::max(ensemble.Nombre, 0)), false);
  bool unRetrait = false;
  for (int32_t i = 0; i < ensemble.Nombre; ++i) {
    if (!Contient(autre, ensemble.Valeurs[i])) {
      retirer[static_cast<std::size_t>(i)] = true;
      unRetrait = true;
    }
  }
  if (unRetrait) Compacter(ensemble, retirer);
  return ensemble.Nombre > 0;
}

// Both flag lists are complete before either set is compacted: taking the shared values out of a
// first would hide them from the searches made for b. {1, 2, 3} and {2, 3, 4} become {1} and {4}.
void EnsembleRetirerCommuns(EnsembleCardinaux& a, EnsembleCardinaux& b) {
  if (&a == &b) {
    std::vector<bool> tout(static_cast<std::size_t>(std::max(a.Nombre, 0)), true);
    if (a.Nombre > 0) Compacter(a, tout);
    return;
  }
  std::vector<bool> retirerA(static_cast<std::size_t>(std::max(a.Nombre, 0)), false);
  std::vector<bool> retirerB(static_cast<std::size_t>(std::max(b.Nombre, 0)), false);
  bool dansA = false, dansB = false;
  for (int32_t i = 0; i < a.Nombre; ++i)
    if (Contient(b, a.Valeurs[i])) retirerA[static_cast<std::size_t>(i)] = dansA = true;
  for (int32_t j = 0; j < b.Nombre; ++j)
    if (Contient(a, b.Valeurs[j])) retirerB[static_cast<std::size_t>(j)] = dansB = true;
  if (dansA) Compacter(a, retirerA);
  if (dansB) Compacter(b, retirerB);
}

uint8_t EnsemblePourChaque(const EnsembleCardinaux& ensemble, RoutineEnsemble routine, void* donnee,
                           int32_t& position) {
  position = 0;
  for (int32_t i = 0; i < ensemble.Nombre; ++i) {
    // Set before the call, so that on an early stop it designates the value that caused it.
    position = i + 1;
    const uint8_t resultat = routine(ensemble.Valeurs[i], donnee);
    if (resultat != 0) return resultat;
  }
  return 0;
}

int32_t EnsembleComparer(const void* a, const void* b, int32_t) {
  EnsembleCardinaux ea, eb;
  // Copied bytewise, so the addresses need no particular alignment. The copies borrow the value
  // blocks and free nothing.
  std::memcpy(&ea, a, sizeof ea);
  std::memcpy(&eb, b, sizeof eb);
  // Count decides before content: {9} comes before {1, 2}.
  if (ea.Nombre < eb.Nombre) return -1;
  if (ea.Nombre > eb.Nombre) return 1;
  if (ea.Nombre <= 0) return 0;
  return ComparerMots(ea.Valeurs, eb.Valeurs, ea.Nombre * 4);
}

namespace {

// Shifts rather than a raw copy fix the byte order whatever the processor's own.
void EcrireLE32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

uint32_t LireLE32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

void EnsembleVersBloc(const EnsembleCardinaux& ensemble, int32_t& taille, void*& bloc) {
  // A negative count is written as an empty set, 4 bytes long; three values take 16.
  const int32_t n = std::max(ensemble.Nombre, 0);
  taille = static_cast<int32_t>(EnsembleTailleBloc(n));
  bloc = AllouerBloc(static_cast<std::size_t>(taille));
  auto* p = static_cast<unsigned char*>(bloc);
  EcrireLE32(p, static_cast<uint32_t>(n));
  for (int32_t i = 0; i < n; ++i)
    EcrireLE32(p + kEnsembleBlocEntete + kEnsembleBlocValeur * static_cast<std::size_t>(i), ensemble.Valeurs[i]);
}

const void* EnsembleDepuisBloc(const void* bloc, std::size_t taille, EnsembleCardinaux& ensemble) {
  const auto* p = static_cast<const unsigned char*>(bloc);
  if (taille < kEnsembleBlocEntete) throw velcor::platform::EReadError();
  const int32_t n = static_cast<int32_t>(LireLE32(p));
  // Dividing the remaining size avoids an overflow that multiplying the count could cause. A block
  // of 10 bytes can hold (10 - 4) / 4 = 1 value. This test precedes the initialisation, so a
  // refused block changes nothing in the set.
  if (n < 0 || static_cast<std::size_t>(n) > (taille - kEnsembleBlocEntete) / kEnsembleBlocValeur)
    throw velcor::platform::EReadError();
  EnsembleInitialiser(ensemble);
  if (n > 0) {
    Reallouer(ensemble, CapacitePour(ensemble.Capacite, n));
    for (int32_t i = 0; i < n; ++i)
      ensemble.Valeurs[i] = LireLE32(p + kEnsembleBlocEntete + kEnsembleBlocValeur * static_cast<std::size_t>(i));
    ensemble.Nombre = n;
  }
  // Bytes beyond the last value are allowed, and the returned address lets a caller go on reading
  // there.
  return p + EnsembleTailleBloc(n);
}
