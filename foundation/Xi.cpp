#include "foundation/Xi.h"

#include <atomic>

#include "foundation/Memoire.h"
#include "foundation/XiArbre.h"
#include "foundation/XiBlocs.h"
#include "foundation/XiRattrapage.h"
#include "foundation/XiTri.h"
#include "platform/core/GrandsBlocs.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdlib>
#include <new>
#include <vector>

constinit thread_local int32_t StatutXi VELCOR_TLS_PROGRAMME = 0;
constinit thread_local int32_t XiIndexDoublon VELCOR_TLS_PROGRAMME = 0;
constinit thread_local TableXi* XiTableCourante VELCOR_TLS_PROGRAMME = nullptr;
constinit thread_local uint32_t xi_pas::Mouvements VELCOR_TLS_PROGRAMME = 0;

void InitialiserModuleXi() {
  StatutXi = 0;
  XiIndexDoublon = 0;
  XiTableCourante = nullptr;
}

void FinaliserModuleXi() { InitialiserModuleXi(); }

namespace {

inline TableXi* EnteteXi(const void* table) { return XiEntete(table); }

using xi_blocs::NouvelArbre;
using xi_blocs::PrendreBloc;
using xi_blocs::RedimensionnerBlocGarde;
using xi_blocs::RendreArbre;
using xi_blocs::RendreBloc;

// Every version of every table is drawn from one counter, so that no two tables of the process ever
// share one: a table made where a freed one lay (a base closed and another opened) is never taken
// for it by what keeps answers by table and version. 0 is never drawn: it marks no version. Each
// thread takes the counter's values by blocks and hands them out one by one: a loading draws a
// version per record, and one shared atomic step per record costs more than the record's copy.
std::atomic<uint32_t> dernierNumeroVersion{0};

constexpr uint32_t kVersionsParBloc = 256;
constinit thread_local uint32_t versionSuivante VELCOR_TLS_PROGRAMME = 0;
constinit thread_local uint32_t versionsRestantes VELCOR_TLS_PROGRAMME = 0;

uint32_t NouvelleVersion() {
  for (;;) {
    if (versionsRestantes == 0) [[unlikely]] {
      versionSuivante = dernierNumeroVersion.fetch_add(kVersionsParBloc, std::memory_order_relaxed) + 1;
      versionsRestantes = kVersionsParBloc;
    }
    --versionsRestantes;
    const uint32_t v = versionSuivante++;
    if (v != 0) [[likely]]
      return v;
  }
}

}  // namespace

namespace {

using xi_rattrapage::Compter;
using xi_rattrapage::Deposer;
using xi_rattrapage::RattraperIndex;
using xi_rattrapage::ValeurCle;

// The walk written back: its entry is the current record, at its place and rank in the index's
// cursor and the table's cached rank.
void Synchroniser(TableXi* t) {
  MarcheXi& m = t->Marche;
  if (m.Index < 0) return;
  const int32_t place = m.Place();
  t->NumeroCourant = m.Numeros[place];
  t->AdresseCourante = *m.Courante;
  CurseurXi& c = t->Index[m.Index].Curseur;
  c.Place = place;
  c.Rang = m.RangBase + place;
  t->RangCache = c.Rang;
}

}  // namespace

void xi_rattrapage::Deposer(TableXi* t) {
  Synchroniser(t);
  t->Marche.Lacher();
}

namespace {

// Makes the table current, its indexes in order (every operation that reads an index 1..k).
TableXi* RendreCourante(const void* table) {
  TableXi* t = EnteteXi(table);
  xi_pas::RendreCouranteInline(t);
  Deposer(t);
  if (t->IndexEnRetard) [[unlikely]]
    RattraperIndex(t);
  return t;
}

// The same for an operation on one index: index 0 needs no tree.
TableXi* RendreCourantePour(const void* table, int32_t index) {
  TableXi* t = EnteteXi(table);
  xi_pas::RendreCouranteInline(t);
  Deposer(t);
  if (t->IndexEnRetard && index != 0) [[unlikely]]
    RattraperIndex(t);
  return t;
}

// The same for a change of records: the indexes left behind stay so, and are left out of the
// change (they are built whole from the records at their first use), except in a loading, which
// ends here with its unique indexes built (they decide which records the table keeps).
TableXi* RendreCourantePourChanger(const void* table) {
  TableXi* t = EnteteXi(table);
  xi_pas::RendreCouranteInline(t);
  Deposer(t);
  if (t->Chargement && t->IndexEnRetard) [[unlikely]]
    RattraperIndex(t, false);
  return t;
}

// Makes the table current without touching its indexes (operations that read records only).
TableXi* RendreCouranteSansIndex(const void* table) {
  TableXi* t = EnteteXi(table);
  xi_pas::RendreCouranteInline(t);
  if (t != nullptr) Deposer(t);
  return t;
}

std::size_t Octets(int64_t n, std::size_t taille) { return static_cast<std::size_t>(n) * taille; }

int32_t MotsParPage(const TableXi* t) { return (t->EnregistrementsParPage + 63) / 64; }

// Address of record n (1..capacity) inside its page; a shift rather than a division for the usual
// page of 1024 records, since every key comparison goes through here.
[[gnu::always_inline]] inline uint8_t* Adresse(const TableXi* t, uint32_t n) { return xi_pas::Adresse(t, n); }

// The slots of a page up to its last in use, none when it holds none.
std::size_t SlotsJusquAuDernier(const PageXi* page, int32_t mots) {
  for (int32_t w = mots - 1; w >= 0; --w)
    if (const uint64_t m = page->Occupation[w]; m != 0) return static_cast<std::size_t>(w) * 64 + 64 - std::countl_zero(m);
  return 0;
}

bool EnUsage(const TableXi* t, uint32_t n) {
  if (n == 0 || n > static_cast<uint32_t>(t->Capacite)) return false;
  return xi_pas::EnUsageA(xi_pas::PlaceEnregistrement(t, n));
}

// The prefix-count tree over the pages: Comptes[k] (k from 1) holds the records of pages
// k - (k & -k) .. k - 1.
void CompterPage(TableXi* t, int32_t page, int32_t delta) {
  for (int32_t k = page + 1; k <= t->NombrePages; k += k & -k) t->Comptes[k] += delta;
}

// Records in the pages before `page`.
int32_t AvantPage(const TableXi* t, int32_t page) {
  int32_t somme = 0;
  for (int32_t k = page; k > 0; k -= k & -k) somme += t->Comptes[k];
  return somme;
}

// The page holding the record of rank r (1..count), with the records before that page.
int32_t PageDuRang(const TableXi* t, int32_t rang, int32_t& avant) {
  int32_t position = 0;
  avant = 0;
  for (int32_t pas = static_cast<int32_t>(std::bit_floor(static_cast<uint32_t>(t->NombrePages))); pas > 0; pas >>= 1) {
    const int32_t k = position + pas;
    if (k <= t->NombrePages && avant + t->Comptes[k] < rang) {
      position = k;
      avant += t->Comptes[k];
    }
  }
  return position;
}

// The first page with a free slot (NombrePages when every page is full).
int32_t PremierePageNonPleine(const TableXi* t) {
  int32_t position = 0, avant = 0;
  const int32_t parPage = t->EnregistrementsParPage;
  for (int32_t pas = static_cast<int32_t>(std::bit_floor(static_cast<uint32_t>(t->NombrePages))); pas > 0; pas >>= 1) {
    const int32_t k = position + pas;
    if (k <= t->NombrePages && int64_t(k) * parPage - (avant + t->Comptes[k]) == 0) {
      position = k;
      avant += t->Comptes[k];
    }
  }
  return position;
}

// Slot of the k-th (from 1) record in use of a page.
int32_t SlotDuNieme(const TableXi* t, const PageXi* page, int32_t k) {
  const int32_t mots = MotsParPage(t);
  for (int32_t m = 0; m < mots; ++m) {
    uint64_t w = page->Occupation[m];
    const int32_t c = std::popcount(w);
    if (k > c) {
      k -= c;
      continue;
    }
    while (--k > 0) w &= w - 1;
    return m * 64 + std::countr_zero(w);
  }
  return -1;
}

// Records in use in a page's slots before s.
int32_t AvantSlot(const TableXi* t, const PageXi* page, int32_t s) {
  (void)t;
  int32_t c = 0;
  for (int32_t m = 0; m < s / 64; ++m) c += std::popcount(page->Occupation[m]);
  if (s % 64) c += std::popcount(page->Occupation[s / 64] & ((uint64_t{1} << (s % 64)) - 1));
  return c;
}

// Next slot in use after s in a page (-1 for the first), -1 when none.
int32_t SlotSuivant(const TableXi* t, const PageXi* page, int32_t s) {
  const int32_t mots = MotsParPage(t);
  int32_t d = s + 1;
  int32_t m = d / 64;
  if (m >= mots) return -1;
  uint64_t w = page->Occupation[m] & (~uint64_t{0} << (d % 64));
  while (w == 0) {
    if (++m >= mots) return -1;
    w = page->Occupation[m];
  }
  return m * 64 + std::countr_zero(w);
}

// Previous slot in use before s in a page (the page's size for the last), -1 when none.
int32_t SlotPrecedent(const TableXi* t, const PageXi* page, int32_t s) {
  if (s <= 0) return -1;
  const int32_t d = s - 1;
  int32_t m = d / 64;
  uint64_t w = page->Occupation[m] & (d % 64 == 63 ? ~uint64_t{0} : ((uint64_t{1} << (d % 64 + 1)) - 1));
  (void)t;
  while (w == 0) {
    if (--m < 0) return -1;
    w = page->Occupation[m];
  }
  return m * 64 + 63 - std::countl_zero(w);
}

// Rank in index 0 of number n: the numbers in use below it, plus one (also for a free n).
int32_t RangIndex0(const TableXi* t, uint32_t n) {
  if (n == 0) return 1;
  const uint32_t parPage = static_cast<uint32_t>(t->EnregistrementsParPage);
  const uint32_t i = n - 1;
  const int32_t page = static_cast<int32_t>(i / parPage);
  if (page >= t->NombrePages) return t->Nombre + 1;
  return AvantPage(t, page) + AvantSlot(t, &t->Pages[page], static_cast<int32_t>(i % parPage)) + 1;
}

uint32_t Numero(const TableXi* t, int32_t page, int32_t slot) {
  return static_cast<uint32_t>(page) * static_cast<uint32_t>(t->EnregistrementsParPage) + static_cast<uint32_t>(slot) + 1;
}

using xi_pas::ViderCacheRang;

void AucunCourant(TableXi* t) {
  t->Marche.Lacher();
  t->NumeroCourant = 0;
  t->AdresseCourante = nullptr;
  std::memset(t->Tampon, 0, static_cast<std::size_t>(t->TailleEnregistrement));
  StatutXi = XiAucun;
}


// A place in an index's tree: leaf, place in the leaf (0..its count) and rank of that place.
struct PlaceXi {
  uint32_t Feuille = 0;
  int32_t Place = 0;
  int32_t Rang = 1;
  CheminXi Chemin;
};

GenreCleXi GenreDe(ComparateurCle c) {
  if (c == ComparerEntier || c == ComparerEntierLong) return kCleEntier;
  if (c == ComparerCardinal) return kCleCardinal;
  if (c == ComparerOctet) return kCleOctet;
  return kCleQuelconque;
}

template <class T>
[[gnu::always_inline]] inline int32_t ComparerValeurs(const uint8_t* a, const uint8_t* b) {
  T x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// One key comparison of a known kind (kCleQuelconque: through the segments).
template <GenreCleXi kGenre>
[[gnu::always_inline]] inline int32_t ComparerGenre(const SegmentCleXi* s, int32_t nombre, const uint8_t* a,
                                                    const uint8_t* b) {
  if constexpr (kGenre == kCleEntier) return ComparerValeurs<int32_t>(a + s->Decalage, b + s->Decalage);
  if constexpr (kGenre == kCleCardinal) return ComparerValeurs<uint32_t>(a + s->Decalage, b + s->Decalage);
  if constexpr (kGenre == kCleOctet) return ComparerValeurs<uint8_t>(a + s->Decalage, b + s->Decalage);
  if constexpr (kGenre == kCleQuelconque) {
    if (nombre == 1) return s->Comparateur(a + s->Decalage, b + s->Decalage, s->Longueur);
    for (int32_t k = 0; k < nombre; ++k) {
      const int32_t r = s[k].Comparateur(a + s[k].Decalage, b + s[k].Decalage, s[k].Longueur);
      if (r != 0) return r;
    }
    return 0;
  }
}

// What a search compares with, read once from the header: the record addresses (a shift or a
// division of the number, then a page's bytes) and the key's segments. The comparators are opaque
// calls, so reading the header's fields at every comparison would reload them each time.
struct CleXi {
  const PageXi* Pages;
  uint32_t ParPage;
  int32_t Decalage;  // log2 of ParPage, or -1
  uint64_t Inverse;  // else for DiviserParPage
  std::size_t Taille;
  const SegmentCleXi* Segments;
  int32_t NombreSegments;

  CleXi(const TableXi* t, int32_t index)
      : Pages(t->Pages),
        ParPage(static_cast<uint32_t>(t->EnregistrementsParPage)),
        Decalage(t->DecalagePage),
        Inverse(t->InverseParPage),
        Taille(static_cast<std::size_t>(t->TailleEnregistrement)),
        Segments(t->Index[index].Segments),
        NombreSegments(t->Index[index].NombreSegments) {}

  [[gnu::always_inline]] const uint8_t* Adresse(uint32_t n) const {
    const xi_pas::PageEtSlotXi e = xi_pas::PageEtSlot(n - 1, ParPage, Decalage, Inverse);
    return Pages[e.Page].Octets + e.Slot * Taille;
  }

  int32_t Comparer(const uint8_t* a, const uint8_t* b) const {
    if (NombreSegments == 1) return Segments->Comparateur(a + Segments->Decalage, b + Segments->Decalage, Segments->Longueur);
    for (int32_t s = 0; s < NombreSegments; ++s) {
      const SegmentCleXi& seg = Segments[s];
      const int32_t r = seg.Comparateur(a + seg.Decalage, b + seg.Decalage, seg.Longueur);
      if (r != 0) return r;
    }
    return 0;
  }
};

int32_t ComparerCles(const TableXi* t, int32_t index, const uint8_t* a, const uint8_t* b) {
  const IndexXi& ix = t->Index[index];
  for (int32_t s = 0; s < ix.NombreSegments; ++s) {
    const SegmentCleXi& seg = ix.Segments[s];
    const int32_t r = seg.Comparateur(a + seg.Decalage, b + seg.Decalage, seg.Longueur);
    if (r != 0) return r;
  }
  return 0;
}

// The same, a one-segment key of a comparator the engine knows compared inline.
int32_t ComparerCleDe(const TableXi* t, int32_t index, const uint8_t* a, const uint8_t* b) {
  const IndexXi& ix = t->Index[index];
  switch (ix.Genre) {
    case kCleEntier: return ComparerGenre<kCleEntier>(ix.Segments, 1, a, b);
    case kCleCardinal: return ComparerGenre<kCleCardinal>(ix.Segments, 1, a, b);
    case kCleOctet: return ComparerGenre<kCleOctet>(ix.Segments, 1, a, b);
    default: return ComparerCles(t, index, a, b);
  }
}

// The first of places lo..hi - 1 that is not before the key (hi when all are), for a test `avant`
// true on a first run of places and false after it, as for the entries of a key of one integer
// field, which order totally. Three places a quarter apart are tested at once until a few are left,
// then those few at once: the tests of a round read their records side by side instead of one after
// the other, as a halving must, whose next record waits for the comparison before it.
template <class Avant>
[[gnu::always_inline]] inline int32_t PremierNonAvant(int32_t lo, int32_t hi, Avant avant) {
  while (hi - lo > 8) {
    const int32_t pas = (hi - lo) / 4;
    // The test runs true then false: c of the three places tested are before, and the first place
    // not before lies after the c-th of them, up to the next one.
    const int32_t c = int32_t{avant(lo + pas)} + int32_t{avant(lo + 2 * pas)} + int32_t{avant(lo + 3 * pas)};
    hi = c == 3 ? hi : lo + (c + 1) * pas;
    lo += c * pas + (c != 0);
  }
  int32_t c = lo;
  for (int32_t j = lo; j < hi; ++j) c += int32_t{avant(j)};
  return c;
}

// Bytes of records that the caches are taken to hold.
constexpr int64_t kOctetsEnCache = int64_t{1} << 20;

// The place of (key, number) in index i >= 1: before it, every entry whose key sorts before the
// key, or is equal with a smaller number. A comparator answer other than 0 and 1 counts as -1.
// The rank of the place is summed on the way down only when asked for. With kQuarts, for a key of
// one integer field in a table the caches hold, each node is searched by quarters without branches
// (PremierNonAvant), a leaf's entries compared through the addresses kept beside them; otherwise by
// halves, whose guessed branches fetch the records of a table larger than the caches ahead of the
// comparisons, and whose comparators may not order totally.
template <bool kAvecRang, GenreCleXi kGenre, bool kQuarts>
PlaceXi RechercherPlaceGenre(const TableXi* t, int32_t i, const uint8_t* cle, uint32_t n) {
  static_assert(!kQuarts || kGenre != kCleQuelconque, "a search by quarters asks a total order");
  const ArbreXi& a = *t->Index[i].Arbre;
  const CleXi k(t, i);
  // Where the key's first field lies in a record, for the records fetched ahead (an index may
  // have no segment yet).
  const int32_t champ = k.NombreSegments > 0 ? k.Segments->Decalage : 0;
  auto avantA = [&](uint32_t e, const uint8_t* adresse) {
    if constexpr (kQuarts) {
      // The field's values compared without branches: the tests of a round are made side by side.
      using Valeur = std::conditional_t<kGenre == kCleEntier, int32_t,
                                        std::conditional_t<kGenre == kCleCardinal, uint32_t, uint8_t>>;
      Valeur x, y;
      std::memcpy(&x, adresse + k.Segments->Decalage, sizeof x);
      std::memcpy(&y, cle + k.Segments->Decalage, sizeof y);
      return static_cast<bool>((x < y) | ((x == y) & (e < n)));
    } else {
      const int32_t c = ComparerGenre<kGenre>(k.Segments, k.NombreSegments, adresse, cle);
      return c == 1 ? false : (c == 0 ? e < n : true);
    }
  };
  auto premier = [&](int32_t bas, int32_t haut, auto&& avant, auto&& prelire) {
    if constexpr (kQuarts) {
      return PremierNonAvant(bas, haut, avant);
    } else {
      // The records of the tests two halvings on, whatever the answers, asked for while this one
      // is compared (those of the next test at the first), for a key of one integer field, whose
      // comparison is short beside a record's fetch.
      auto prelireMilieu = [&](int32_t b, int32_t h) {
        if constexpr (kGenre != kCleQuelconque)
          if (b < h) prelire((b + h) / 2);
      };
      bool debut = true;
      while (bas < haut) {
        const int32_t milieu = (bas + haut) / 2;
        const int32_t gauche = (bas + milieu) / 2, droite = (milieu + 1 + haut) / 2;
        if (debut) {
          prelireMilieu(bas, milieu);
          prelireMilieu(milieu + 1, haut);
          debut = false;
        }
        prelireMilieu(bas, gauche);
        prelireMilieu(gauche + 1, milieu);
        prelireMilieu(milieu + 1, droite);
        prelireMilieu(droite + 1, haut);
        if (avant(milieu)) bas = milieu + 1;
        else haut = milieu;
      }
      return bas;
    }
  };
  PlaceXi p;
  p.Rang = 1;
  uint32_t x = a.Racine;
  for (int32_t h = a.Hauteur; h > 0; --h) {
    const NoeudXi& nd = a.Noeuds[x];
    // The first child k >= 1 whose first entry is not before.
    const int32_t f = premier(
        1, nd.Nombre,
        [&](int32_t j) {
          const uint32_t e = nd.Premiers[j];
          return avantA(e, k.Adresse(e));
        },
        [&](int32_t j) { __builtin_prefetch(k.Adresse(nd.Premiers[j]) + champ); }) - 1;
    if constexpr (kAvecRang)
      for (int32_t j = 0; j < f; ++j) p.Rang += nd.Comptes[j];
    p.Chemin.Noeuds[p.Chemin.Profondeur] = x;
    p.Chemin.Fils[p.Chemin.Profondeur++] = f;
    x = nd.Fils[f];
  }
  const FeuilleXi& f = a.Feuilles[x];
  int32_t place;
  if constexpr (kQuarts) {
    uint8_t* const* adresses = a.Adresses[x].Valeurs;
    place = premier(0, f.Nombre, [&](int32_t j) { return avantA(f.Numeros[j], adresses[j]); }, [](int32_t) {});
  } else {
    place = premier(
        0, f.Nombre,
        [&](int32_t j) {
          const uint32_t e = f.Numeros[j];
          return avantA(e, k.Adresse(e));
        },
        [&](int32_t j) { __builtin_prefetch(k.Adresse(f.Numeros[j]) + champ); });
  }
  p.Feuille = x;
  p.Place = place;
  p.Rang += place;
  return p;
}

template <bool kAvecRang>
PlaceXi RechercherPlace(const TableXi* t, int32_t i, const uint8_t* cle, uint32_t n) {
  const bool enCache = static_cast<int64_t>(t->Nombre) * t->TailleEnregistrement <= kOctetsEnCache;
  switch (t->Index[i].Genre) {
    case kCleEntier:
      return enCache ? RechercherPlaceGenre<kAvecRang, kCleEntier, true>(t, i, cle, n)
                     : RechercherPlaceGenre<kAvecRang, kCleEntier, false>(t, i, cle, n);
    case kCleCardinal:
      return enCache ? RechercherPlaceGenre<kAvecRang, kCleCardinal, true>(t, i, cle, n)
                     : RechercherPlaceGenre<kAvecRang, kCleCardinal, false>(t, i, cle, n);
    case kCleOctet:
      return enCache ? RechercherPlaceGenre<kAvecRang, kCleOctet, true>(t, i, cle, n)
                     : RechercherPlaceGenre<kAvecRang, kCleOctet, false>(t, i, cle, n);
    default: return RechercherPlaceGenre<kAvecRang, kCleQuelconque, false>(t, i, cle, n);
  }
}

PlaceXi Rechercher(const TableXi* t, int32_t i, const uint8_t* cle, uint32_t n) {
  return RechercherPlace<true>(t, i, cle, n);
}

uint32_t EntreeA(const ArbreXi& a, const PlaceXi& p);
uint32_t EntreeAvant(const ArbreXi& a, const PlaceXi& p);

}  // namespace

unsigned __int128 xi_rattrapage::ValeurCle(const IndexXi& ix, const uint8_t* enregistrement) {
  unsigned __int128 v = 0;
  for (int32_t s = 0; s < ix.NombreSegments; ++s) {
    const SegmentCleXi& g = ix.Segments[s];
    if (g.Comparateur == ComparerOctet || g.Comparateur == ComparerOctetInverse) {
      v = (v << 8) | (enregistrement[g.Decalage] ^ (g.Comparateur == ComparerOctetInverse ? 0xFFu : 0u));
    } else {
      uint32_t x = 0;
      std::memcpy(&x, enregistrement + g.Decalage, 4);
      x ^= g.Comparateur == ComparerCardinalInverse ? ~0u : g.Comparateur == ComparerCardinal ? 0u : 0x80000000u;
      v = (v << 32) | x;
    }
  }
  return v;
}

namespace {

// Whether index i's key is of integer fields only (bytes and words), 128 bits at most.
bool CleEntiere(const IndexXi& ix) {
  int32_t bits = 0;
  for (int32_t s = 0; s < ix.NombreSegments; ++s) {
    const ComparateurCle c = ix.Segments[s].Comparateur;
    if (c == ComparerOctet || c == ComparerOctetInverse)
      bits += 8;
    else if (c == ComparerCardinal || c == ComparerCardinalInverse || c == ComparerEntier || c == ComparerEntierLong)
      bits += 32;
    else
      return false;
  }
  return bits <= 128;
}

// Record n put into index i's tree with its key at `cle`: its key noted while the tree notes them.
void NoterCle(ArbreXi& a, const IndexXi& ix, uint32_t n, const uint8_t* cle) {
  if (!a.ClesSuivies) return;
  if (n >= a.Cles.size()) a.Cles.resize(static_cast<std::size_t>(n) + 1);
  a.Cles[n] = ValeurCle(ix, cle);
}

// Puts number n, whose key is at `cle`, at its place in index i, with its marks and its successor's.
void InsererAvecMarques(TableXi* t, int32_t i, const PlaceXi& p, uint32_t n, const uint8_t* cle) {
  ArbreXi& a = *t->Index[i].Arbre;
  bool avant = false, apres = false;
  if (t->Index[i].Marques) {
    const uint32_t e = EntreeAvant(a, p), f = EntreeA(a, p);
    avant = e != 0 && ComparerCles(t, i, Adresse(t, e), cle) == 0;
    apres = f != 0 && ComparerCles(t, i, Adresse(t, f), cle) == 0;
  }
  a.Inserer(p.Feuille, p.Place, n, Adresse(t, n), p.Chemin, avant, apres);
  NoterCle(a, t->Index[i], n, cle);
}

// The entry at a place, or the first one after it (0 at the end).
uint32_t EntreeA(const ArbreXi& a, const PlaceXi& p) {
  const FeuilleXi& f = a.Feuilles[p.Feuille];
  if (p.Place < f.Nombre) return f.Numeros[p.Place];
  return f.Suivante != kAucun ? a.Feuilles[f.Suivante].Numeros[0] : 0;
}

// The entry before a place (0 at the start).
uint32_t EntreeAvant(const ArbreXi& a, const PlaceXi& p) {
  const FeuilleXi& f = a.Feuilles[p.Feuille];
  if (p.Place > 0) return f.Numeros[p.Place - 1];
  if (f.Precedente == kAucun) return 0;
  const FeuilleXi& g = a.Feuilles[f.Precedente];
  return g.Numeros[g.Nombre - 1];
}

// Index i left behind by a change of record n's key (its new key at `cle`): an index of integer
// fields in order until then keeps its tree and lists the record with its new key (Partiel), read
// now that the record is at hand; any other stays left behind whole. A list grown past the table's
// records leaves the index to be built whole, which then costs less.
void NoterCleChangee(TableXi* t, IndexXi& ix, uint32_t n, const uint8_t* cle) {
  ArbreXi& a = *ix.Arbre;
  std::vector<uint32_t>& changes = a.NumerosChanges;
  if (!ix.EnRetard) {
    ix.EnRetard = 1;
    ix.Partiel = CleEntiere(ix) ? 1 : 0;
    changes.clear();
    a.ClesChangees.clear();
  }
  if (!ix.Partiel) return;
  if (changes.size() >= static_cast<std::size_t>(t->Nombre)) {
    ix.Partiel = 0;
    changes.clear();
    a.ClesChangees.clear();
    return;
  }
  changes.push_back(n);
  a.ClesChangees.push_back(ValeurCle(ix, cle));
}

// Rank of number n in index i; for a number not in use, the rank the search for its stored key
// and number gives.
int32_t RangInterne(TableXi* t, int32_t i, uint32_t n) {
  if (i == 0) return RangIndex0(t, n);
  if (n > static_cast<uint32_t>(t->Capacite)) return t->Nombre + 1;
  if (!EnUsage(t, n)) return Rechercher(t, i, Adresse(t, n), n).Rang;
  const ArbreXi& a = *t->Index[i].Arbre;
  const uint32_t feuille = a.FeuilleDe[n];
  return a.RangDe(feuille, ArbreXi::PlaceDuNumero(a.Feuilles[feuille], n));
}

// How far ahead of a positioning by rank the record of a later rank is fetched.
constexpr int32_t kAvanceLecture = 4;

// The cursor of an index at a place of a leaf.
CurseurXi CurseurFeuille(uint32_t feuille, int32_t place, int32_t rang, uint32_t version) {
  return CurseurXi{feuille, place, rang, version};
}

// Number at a rank in 1..count of index i, through the index's cursor when the rank is the
// cursor's, next to it or, in a tree, in the cursor's leaf.
uint32_t NumeroAuRangInterne(TableXi* t, int32_t i, int32_t rang) {
  IndexXi& ix = t->Index[i];
  CurseurXi& c = ix.Curseur;
  const bool valide = c.Version == t->Version;
  if (i == 0) {
    int32_t page = -1, slot = -1;
    if (valide && rang == c.Rang) {
      page = static_cast<int32_t>(c.Unite);
      slot = c.Place;
    } else if (valide && rang == c.Rang + 1) {
      page = static_cast<int32_t>(c.Unite);
      slot = SlotSuivant(t, &t->Pages[page], c.Place);
      while (slot < 0) slot = SlotSuivant(t, &t->Pages[++page], -1);
    } else if (valide && rang == c.Rang - 1) {
      page = static_cast<int32_t>(c.Unite);
      slot = SlotPrecedent(t, &t->Pages[page], c.Place);
      while (slot < 0) {
        --page;
        slot = SlotPrecedent(t, &t->Pages[page], t->EnregistrementsParPage);
      }
    } else {
      int32_t avant = 0;
      page = PageDuRang(t, rang, avant);
      slot = SlotDuNieme(t, &t->Pages[page], rang - avant);
    }
    c = CurseurXi{static_cast<uint32_t>(page), slot, rang, t->Version};
    return Numero(t, page, slot);
  }
  const ArbreXi& a = *ix.Arbre;
  uint32_t feuille;
  int32_t place;
  if (valide && rang - c.Rang + c.Place >= 0 && rang - c.Rang + c.Place < a.Feuilles[c.Unite].Nombre) {
    feuille = c.Unite;
    place = rang - c.Rang + c.Place;
  } else if (valide && rang == c.Rang + 1 && a.Feuilles[c.Unite].Suivante != kAucun) {
    feuille = a.Feuilles[c.Unite].Suivante;
    place = 0;
  } else if (valide && rang == c.Rang - 1 && a.Feuilles[c.Unite].Precedente != kAucun) {
    feuille = a.Feuilles[c.Unite].Precedente;
    place = a.Feuilles[feuille].Nombre - 1;
  } else {
    a.AuRang(rang, feuille, place);
  }
  c = CurseurFeuille(feuille, place, rang, t->Version);
  // A walk goes on to the next records: fetch one a few places ahead while this one is worked on.
  const FeuilleXi& f = a.Feuilles[feuille];
  if (place + kAvanceLecture < f.Nombre) __builtin_prefetch(Adresse(t, f.Numeros[place + kAvanceLecture]));
  return f.Numeros[place];
}

// Makes record n current. Status 1 when no rank is cached or the record's key under the cached rank's
// index equals the buffer's, else 2. With the check flag a free number fails.
bool Charger(TableXi* t, uint32_t n, bool verifier) {
  if (n != 0 && n <= static_cast<uint32_t>(t->Capacite)) {
    uint8_t* adresse = Adresse(t, n);
    StatutXi = (t->IndexRangCache == -1 || ComparerCleDe(t, t->IndexRangCache, adresse, t->Tampon) == 0)
                   ? XiTrouve
                   : XiTrouveDifferent;
    xi_pas::CopierFiche(t, t->Tampon, adresse);  // as the inline step copies
    if (!verifier || EnUsage(t, n)) {
      t->NumeroCourant = n;
      t->AdresseCourante = adresse;
      return true;
    }
  }
  AucunCourant(t);
  return false;
}

// Whether two records' keys are the same bytes, field by field, in pieces of 8 bytes where they fit.
[[gnu::always_inline]] inline bool ClesIdentiques(const SegmentCleXi* s, int32_t nombre, const uint8_t* a,
                                                  const uint8_t* b) {
  for (int32_t k = 0; k < nombre; ++k) {
    const uint8_t* x = a + s[k].Decalage;
    const uint8_t* y = b + s[k].Decalage;
    const auto n = static_cast<std::size_t>(std::max(s[k].Longueur, 0));
    if (n >= 8) {
      uint64_t u, v;
      for (std::size_t o = 0; o + 8 <= n; o += 8) {
        std::memcpy(&u, x + o, 8);
        std::memcpy(&v, y + o, 8);
        if (u != v) return false;
      }
      std::memcpy(&u, x + n - 8, 8);
      std::memcpy(&v, y + n - 8, 8);
      if (u != v) return false;
    } else {
      for (std::size_t o = 0; o < n; ++o)
        if (x[o] != y[o]) return false;
    }
  }
  return true;
}

}  // namespace

// The buffer still holding the key of the record left (the usual walk), the mark between the two
// entries tells whether the keys are equal.
int32_t xi_pas::XiStatutPas(const TableXi* t, int32_t index, const uint8_t* adresse, const uint8_t* precedent,
                            bool egal) {
  const IndexXi& ix = t->Index[index];
  const SegmentCleXi* s = ix.Segments;
  if (ix.Marques && precedent != nullptr && ClesIdentiques(s, ix.NombreSegments, t->Tampon, precedent))
    return egal ? XiTrouve : XiTrouveDifferent;
  return ComparerGenre<kCleQuelconque>(s, ix.NombreSegments, adresse, t->Tampon) == 0 ? XiTrouve : XiTrouveDifferent;
}

namespace {

// Fetches the records of a leaf: every line a step reads (CopierFiche).
void Prelire(const TableXi* t, uint8_t* const* adresses, int32_t nombre) {
  const int32_t fin = std::max(xi_pas::PiecesDe(t->TailleEnregistrement), t->TailleEnregistrement) - 1;
  for (int32_t k = 0; k < nombre; ++k) {
    __builtin_prefetch(adresses[k]);
    __builtin_prefetch(adresses[k] + fin);
  }
}

// The walk's leaf set to `f`, a leaf of index i whose records' addresses are `adresses`,
// where index i's cursor and the current record now are, for steps in direction `sens`. The leaf
// after it in that direction is kept with it for the step onto it, its head and first addresses
// fetched. In a table larger than the caches, the records of the next leaf are fetched a leaf ahead
// of the steps that read them, once per leaf and version; but a leaf that XiPourChaque's walk steps
// onto (`enMarche`) fetches no records, since that walk's steps fetch them a few entries ahead, on
// into the next leaf, whose addresses it fetches instead.
void PrendreFeuilleDe(TableXi* t, int32_t i, int32_t sens, const ArbreXi& a, const FeuilleXi& f,
                      uint8_t* const* adresses, bool enMarche = false) {
  const CurseurXi& c = t->Index[i].Curseur;
  MarcheXi& m = t->Marche;
  ++xi_pas::Mouvements;
  m.Premiere = adresses;
  m.Courante = adresses + c.Place;
  m.Derniere = adresses + (f.Nombre - 1);
  m.Numeros = f.Numeros;
  m.Egaux = f.Egaux;
  m.RangBase = c.Rang - c.Place;
  const uint32_t voisine = sens > 0 ? f.Suivante : f.Precedente;
  m.Sens = sens;
  m.Voisine = voisine;
  m.NombreVoisine = 0;
  if (voisine != kAucun) {
    m.TeteVoisine = &a.Feuilles[voisine];
    m.AdressesVoisine = a.Adresses[voisine].Valeurs;
    __builtin_prefetch(m.TeteVoisine);
    __builtin_prefetch(m.AdressesVoisine);
  }
  m.Avance = static_cast<int64_t>(t->Nombre) * t->TailleEnregistrement > kOctetsEnCache;
  if (!m.Avance) return;
  // Only the steps that fetch ahead read the next leaf's count, and only in such a table: the
  // others do not wait for its head here.
  if (voisine != kAucun && sens > 0) m.NombreVoisine = m.TeteVoisine->Nombre;
  if (enMarche) {
    if (voisine != kAucun)
      for (std::size_t o = 64; o < sizeof(AdressesFeuilleXi); o += 64)
        __builtin_prefetch(reinterpret_cast<const uint8_t*>(m.AdressesVoisine) + o);
  } else {
    const bool memes = m.VersionPrelue == t->Version && m.IndexPrelu == i;
    auto prelue = [&](uint32_t x) { return memes && (m.Prelues[0] == x || m.Prelues[1] == x); };
    if (!prelue(c.Unite))  // a walk starting here: its first records too
      Prelire(t, adresses, f.Nombre);
    if (voisine != kAucun && !prelue(voisine)) {
      const FeuilleXi& g = a.Feuilles[voisine];
      Prelire(t, a.Adresses[voisine].Valeurs, g.Nombre);
      // The leaf after it, whose head and addresses the walk reads next.
      const uint32_t apres = sens > 0 ? g.Suivante : g.Precedente;
      if (apres != kAucun) {
        __builtin_prefetch(&a.Feuilles[apres]);
        for (std::size_t o = 0; o < sizeof(AdressesFeuilleXi); o += 64)
          __builtin_prefetch(reinterpret_cast<const uint8_t*>(&a.Adresses[apres]) + o);
      }
    }
  }
  m.Prelues[0] = c.Unite;
  m.Prelues[1] = enMarche ? kAucun : voisine;  // XiPourChaque's step fetched none of the next leaf's records
  m.VersionPrelue = t->Version;
  m.IndexPrelu = i;
}

// The same at the leaf of index i's cursor.
void PrendreFeuille(TableXi* t, int32_t i, int32_t sens) {
  const IndexXi& ix = t->Index[i];
  const ArbreXi& a = *ix.Arbre;
  PrendreFeuilleDe(t, i, sens, a, a.Feuilles[ix.Curseur.Unite], a.Adresses[ix.Curseur.Unite].Valeurs);
}

// The walk taken up at index i's cursor for steps in direction `sens`: its leaf, and how its steps
// tell the status and copy the record.
void Reprendre(TableXi* t, int32_t i, int32_t sens) {
  const IndexXi& ix = t->Index[i];
  MarcheXi& m = t->Marche;
  PrendreFeuille(t, i, sens);
  m.Mode = kPasMoteur;
  const bool court = t->TailleEnregistrement <= xi_pas::kMarge;
  m.Pieces = xi_pas::PiecesDe(t->TailleEnregistrement);
  m.Fin = std::max(m.Pieces, t->TailleEnregistrement) - 1;
  if (ix.Genre != kCleQuelconque && t->TailleEnregistrement >= 4) {
    m.Mode = court ? kPasMasque : kPasMasqueLong;
    const int32_t d = ix.Segments->Decalage;
    if (ix.Genre == kCleOctet) {
      m.Fenetre = std::min(d & ~3, t->TailleEnregistrement - 4);
      m.Masque = uint32_t{0xFF} << (8 * (d - m.Fenetre));
    } else {
      m.Fenetre = d;
      m.Masque = ~uint32_t{0};
    }
  } else if (court && ix.Marques) {
    m.Mode = kPasMarques;
  }
  m.Index = i;
  m.IndexMasque = m.Mode == kPasMasque ? i : -1;
  m.IndexMarques = m.Mode == kPasMarques ? i : -1;
}

// Makes the record at a rank of an index current; a step of a walk (`marche`: 1 forward, -1
// backward) in an index 1..k takes the walk up there.
bool Positionner(TableXi* t, int32_t index, int32_t rang, int32_t marche = 0) {
  Deposer(t);
  t->IndexRangCache = index;
  if (rang >= 1 && rang <= t->Nombre) {
    t->RangCache = rang;
    const bool charge = Charger(t, NumeroAuRangInterne(t, index, rang), false);
    if (charge && marche != 0 && index > 0) Reprendre(t, index, marche);
    return charge;
  }
  t->RangCache = 0;
  AucunCourant(t);
  return false;
}

int32_t Rang(TableXi* t, int32_t index) {
  Synchroniser(t);
  if (t->IndexRangCache == index) return t->RangCache;
  Deposer(t);
  t->IndexRangCache = index;
  t->RangCache = t->NumeroCourant == 0 ? 0 : RangInterne(t, index, t->NumeroCourant);
  return t->RangCache;
}

// The trees' leaf tables cover the capacity; they grow and shrink by whole blocks that never move,
// so adding and releasing pages one by one stays linear even with one record per page. A tree left
// behind is built again whole, and covers the capacity then: a loading's deferred indexes hold no
// table of a number's leaf meanwhile (four bytes a record each).
void AjusterIndex(TableXi* t) {
  const auto taille = static_cast<uint32_t>(t->Capacite) + 1;
  for (int32_t i = 1; i < t->NombreIndex; ++i)
    if (!t->Index[i].EnRetard) t->Index[i].Arbre->FeuilleDe.Couvrir(taille);
}

std::size_t OctetsEntete(const TableXi* t) {
  return sizeof(TableXi) + static_cast<std::size_t>(t->TailleEnregistrement) + xi_pas::kMarge;
}
std::size_t OctetsPage(const TableXi* t) { return static_cast<std::size_t>(t->TaillePage) + xi_pas::kMarge; }

void RedimensionnerPages(TableXi* t, int32_t alloues) {
  RedimensionnerBlocGarde(t->Pages, Octets(t->PagesAllouees, sizeof(PageXi)), Octets(alloues, sizeof(PageXi)));
  RedimensionnerBlocGarde(t->Comptes, Octets(t->PagesAllouees + 1, 4), Octets(alloues + 1, 4));
  t->PagesAllouees = alloues;
}

// A page's bytes, left as the allocator gives them: a slot's bytes are read only while it holds a
// record, which wrote them whole. A page of a small table is mostly unused slots, and zeroing it
// would touch all of them (the allocator hands back memory freed by the tables before, which it
// must clear for a zeroed block).
uint8_t* NouvellePage(const TableXi* t) { return static_cast<uint8_t*>(PrendreBloc(OctetsPage(t), false)); }

void AjouterPage(TableXi* t) {
  if (t->NombrePages >= t->PagesAllouees) RedimensionnerPages(t, std::max(4, t->PagesAllouees * 2));
  const int32_t p = t->NombrePages++;
  PageXi& page = t->Pages[p];
  page.Nombre = 0;
  const auto taillePage = static_cast<std::size_t>(t->TaillePage);
  if (p < t->PagesReserve) {
    // A page of the loading's room.
    page.Octets = t->Reserve + Octets(p, taillePage);
    t->PagesReserveServies = std::max(t->PagesReserveServies, p + 1);
  } else {
    page.Octets = NouvellePage(t);
  }
  page.Occupation = static_cast<uint64_t*>(PrendreBloc(Octets(MotsParPage(t), 8)));
  // The new node covers pages k - (k & -k) .. k - 1, the new one empty.
  const int32_t k = t->NombrePages;
  t->Comptes[k] = AvantPage(t, k - 1) - AvantPage(t, k - (k & -k));
  t->Capacite += t->EnregistrementsParPage;
  AjusterIndex(t);
}

std::size_t TailleReserve(const TableXi* t) {
  return Octets(t->PagesReserve, static_cast<std::size_t>(t->TaillePage)) + xi_pas::kMarge;
}

void LibererPage(const TableXi* t, PageXi& page) {
  // A page of the loading's room goes with the room (a table loaded without one has none: no
  // offset is taken from its null address).
  if (t->Reserve != nullptr && page.Octets >= t->Reserve && page.Octets < t->Reserve + TailleReserve(t))
    page.Octets = nullptr;
  else RendreBloc(page.Octets, OctetsPage(t));
  RendreBloc(page.Occupation, Octets(MotsParPage(t), 8));
  page.Nombre = 0;
}

void RetirerDernierePage(TableXi* t) {
  LibererPage(t, t->Pages[--t->NombrePages]);
  t->Comptes[t->NombrePages + 1] = 0;
  t->Capacite -= t->EnregistrementsParPage;
  AjusterIndex(t);
  if (t->NombrePages <= t->PagesAllouees / 4 && t->PagesAllouees > 4)
    RedimensionnerPages(t, std::max(4, t->PagesAllouees / 2));
}

void Occuper(TableXi* t, uint32_t n, bool occupe) {
  const uint32_t i = n - 1;
  const uint32_t parPage = static_cast<uint32_t>(t->EnregistrementsParPage);
  const int32_t p = static_cast<int32_t>(i / parPage);
  const uint32_t s = i % parPage;
  PageXi* page = &t->Pages[p];
  const uint64_t bit = uint64_t{1} << (s % 64);
  if (occupe) page->Occupation[s / 64] |= bit;
  else page->Occupation[s / 64] &= ~bit;
  page->Nombre += occupe ? 1 : -1;
  CompterPage(t, p, occupe ? 1 : -1);
}

// The smallest number not in use: a free number when there is one, else the highest + 1.
uint32_t PremierLibre(const TableXi* t) {
  const int32_t p = PremierePageNonPleine(t);
  if (p >= t->NombrePages) return static_cast<uint32_t>(t->Capacite) + 1;
  const PageXi* page = &t->Pages[p];
  int32_t m = 0;
  while (page->Occupation[m] == ~uint64_t{0}) ++m;
  return Numero(t, p, m * 64 + std::countr_one(page->Occupation[m]));
}

// The unique index that holds the buffer's key in a record other than n, else 0 (modification).
int32_t IndexDoublon(TableXi* t, uint32_t n) {
  for (int32_t i = 1; i < t->NombreIndex; ++i) {
    if (!t->Index[i].Unique) continue;
    const uint32_t e = EntreeA(*t->Index[i].Arbre, RechercherPlace<false>(t, i, t->Tampon, 0));
    if (e != 0 && e != n && ComparerCles(t, i, Adresse(t, e), t->Tampon) == 0) return i;
  }
  return 0;
}

// Takes the current record out of every index and its page, keeping the numbering invariant.
void RetirerDesIndex(TableXi* t) {
  const uint32_t n = t->NumeroCourant;
  uint8_t* adresse = Adresse(t, n);
  std::memcpy(t->Tampon, adresse, static_cast<std::size_t>(t->TailleEnregistrement));
  for (int32_t i = 1; i < t->NombreIndex; ++i) {
    if (!t->Index[i].EnRetard) t->Index[i].Arbre->Retirer(n);
    t->Index[i].Partiel = 0;  // a record gone from behind the index: built whole
  }
  Occuper(t, n, false);
  t->Nombre--;
  t->Version = NouvelleVersion();
  std::memset(adresse, 0, static_cast<std::size_t>(t->TailleEnregistrement));
  while (t->NombrePages > 0 && t->Pages[t->NombrePages - 1].Nombre == 0) RetirerDernierePage(t);
  if (n == t->PlusHaut) {
    // Trailing empty pages are gone: the new highest number is the last page's last record.
    t->PlusHaut = 0;
    if (t->NombrePages > 0) {
      const int32_t p = t->NombrePages - 1;
      t->PlusHaut = Numero(t, p, SlotPrecedent(t, &t->Pages[p], t->EnregistrementsParPage));
    }
  }
  t->NumeroCourant = 0;
  t->AdresseCourante = nullptr;
}

void LibererIndex(IndexXi& ix) {
  RendreArbre(ix.Arbre);
  ix.Arbre = nullptr;
  RendreBloc(ix.Segments, Octets(ix.NombreSegments, sizeof(SegmentCleXi)));
  ix.NombreSegments = 0;
  ix.Curseur = CurseurXi{};
}

// Replaces the set's storage by the given values, sorted and without duplicates.
void Remplacer(EnsembleCardinaux& ensemble, std::vector<uint32_t>& valeurs) {
  std::sort(valeurs.begin(), valeurs.end());
  valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
  EnsembleLiberer(ensemble);
  EnsembleInitialiser(ensemble);
  for (uint32_t v : valeurs) EnsembleAjouterEnFin(v, ensemble);
}

}  // namespace

namespace {
std::atomic<uint64_t> compteurModifications{0};
}  // namespace

void xi_rattrapage::Compter() { compteurModifications.fetch_add(1, std::memory_order_relaxed); }

uint64_t XiCompteurModifications() { return compteurModifications.load(std::memory_order_relaxed); }

void XiCreerTable(void*& variable, int32_t maximum, int32_t tailleEnregistrement, int32_t nombreIndex) {
  Compter();
  const int64_t taille = (int64_t(tailleEnregistrement) + 1) & ~int64_t(1);
  if (taille < 1 || taille > XiTaillePageMax || nombreIndex < 0) {
    variable = nullptr;
    StatutXi = XiTailleInvalide;
    return;
  }
  const int32_t max = maximum <= 0 ? -1 : maximum;
  const int64_t taillePage = std::min<int64_t>((max == -1 ? XiMaximumParDefaut : max) * taille, XiTaillePageMax);

  auto* t = new (PrendreBloc(sizeof(TableXi) + static_cast<std::size_t>(taille) + xi_pas::kMarge)) TableXi;
  t->Version = NouvelleVersion();
  t->TaillePage = static_cast<int32_t>(taillePage);
  t->Maximum = max;
  t->TailleEnregistrement = static_cast<int32_t>(taille);
  t->EnregistrementsParPage = static_cast<int32_t>(taillePage / taille);
  if (std::has_single_bit(static_cast<uint32_t>(t->EnregistrementsParPage)))
    t->DecalagePage = std::countr_zero(static_cast<uint32_t>(t->EnregistrementsParPage));
  else
    t->InverseParPage = ~uint64_t{0} / static_cast<uint32_t>(t->EnregistrementsParPage) + 1;
  t->NombreIndex = nombreIndex + 1;
  t->Tampon = reinterpret_cast<uint8_t*>(t) + sizeof(TableXi);
  t->Index = static_cast<IndexXi*>(PrendreBloc(Octets(t->NombreIndex, sizeof(IndexXi))));
  for (int32_t i = 0; i < t->NombreIndex; ++i) {
    new (&t->Index[i]) IndexXi;
    // An index left undefined keeps its records in number order (no segment: all keys equal).
    if (i > 0) t->Index[i].Arbre = NouvelArbre(t);
  }
  t->Comptes = static_cast<int32_t*>(PrendreBloc(4));
  variable = t->Tampon;
  xi_pas::RendreCouranteInline(t);
  StatutXi = XiAucun;
}

void XiDefinirIndex(const void* table, int32_t index, int32_t nombreSegments, bool unique) {
  TableXi* t = RendreCourante(table);
  IndexXi& ix = t->Index[index];
  // The tree the table's creation made for the index serves while it holds nothing: a table is
  // defined right after its creation, and a new tree for each index would be its second.
  ArbreXi* vide = nullptr;
  if (index > 0 && t->Nombre == 0 && ix.Arbre != nullptr && ix.Arbre->Hauteur == 0 &&
      ix.Arbre->Feuilles[ix.Arbre->Racine].Nombre == 0) {
    vide = ix.Arbre;
    vide->Feuilles[vide->Racine].Egaux = 0;
    ix.Arbre = nullptr;
  }
  LibererIndex(ix);
  ix.NombreSegments = std::max(nombreSegments, 0);
  ix.Segments = static_cast<SegmentCleXi*>(PrendreBloc(Octets(ix.NombreSegments, sizeof(SegmentCleXi))));
  if (index > 0) ix.Arbre = vide != nullptr ? vide : NouvelArbre(t);
  ix.Unique = unique ? 1 : 0;
  ix.Genre = kCleQuelconque;
  ix.Marques = 0;
}

void XiDefinirSegment(const void* table, int32_t index, int32_t segment, const void* champ, int32_t longueur,
                      ComparateurCle comparateur) {
  TableXi* t = RendreCourante(table);
  SegmentCleXi& seg = t->Index[index].Segments[segment - 1];
  seg.Comparateur = comparateur;
  seg.Decalage = static_cast<int32_t>(static_cast<const uint8_t*>(champ) - t->Tampon);
  seg.Longueur = longueur;
  IndexXi& ix = t->Index[index];
  ix.Genre = ix.NombreSegments == 1 ? GenreDe(ix.Segments[0].Comparateur) : kCleQuelconque;
  // Keys that the engine compares inline need no marks; others get them when their comparators
  // order totally, so that equality is transitive. A segment not defined yet (no comparator) orders
  // nothing totally: an index defined segment by segment is looked at once, at its last.
  bool definis = true;
  for (int32_t s = ix.NombreSegments; s-- > 0 && definis;) definis = ix.Segments[s].Comparateur != nullptr;
  ix.Marques = index > 0 && ix.Genre == kCleQuelconque && definis && TriCleXi::TriableToujours(ix.Segments, ix.NombreSegments);
}

void XiDefinirIndexSegments(const void* table, int32_t index, bool unique, std::initializer_list<SegmentXi> segments) {
  XiDefinirIndex(table, index, static_cast<int32_t>(segments.size()), unique);
  int32_t numero = 1;
  for (const SegmentXi& s : segments) XiDefinirSegment(table, index, numero++, s.Champ, s.Longueur, s.Comparateur);
}

void XiDetruireTable(const void* table) {
  Compter();
  TableXi* t = XiEntete(table);
  if (!t) return;
  for (int32_t i = 0; i < t->NombreIndex; ++i) LibererIndex(t->Index[i]);
  RendreBloc(t->Index, Octets(t->NombreIndex, sizeof(IndexXi)));
  while (t->NombrePages > 0) LibererPage(t, t->Pages[--t->NombrePages]);
  velcor::platform::LibererGrandBloc(t->Reserve, TailleReserve(t));
  RendreBloc(t->Pages, Octets(t->PagesAllouees, sizeof(PageXi)));
  RendreBloc(t->Comptes, Octets(t->PagesAllouees + 1, 4));
  delete t->Pile;
  void* bloc = t;
  RendreBloc(bloc, OctetsEntete(t));
  xi_pas::RendreCouranteInline(nullptr);
}

void XiCopierTable(const void* source, void*& copie) {
  Compter();
  if (!source) return;
  const TableXi* s = RendreCourante(source);
  const std::size_t taille = static_cast<std::size_t>(s->TailleEnregistrement);
  auto* t = static_cast<TableXi*>(PrendreBloc(sizeof(TableXi) + taille + xi_pas::kMarge));
  std::memcpy(static_cast<void*>(t), s, sizeof(TableXi) + taille);
  t->Version = NouvelleVersion();  // a copy is another table: what was kept of the source is not its
  t->Tampon = reinterpret_cast<uint8_t*>(t) + sizeof(TableXi);
  t->Reserve = nullptr;  // the copy's pages are its own
  t->PagesReserve = t->PagesReserveServies = 0;

  t->Index = static_cast<IndexXi*>(PrendreBloc(Octets(t->NombreIndex, sizeof(IndexXi))));
  for (int32_t i = 0; i < t->NombreIndex; ++i) {
    const IndexXi& si = s->Index[i];
    IndexXi& ix = *new (&t->Index[i]) IndexXi(si);
    ix.Curseur = CurseurXi{};  // its leaf address is the source's
    ix.Segments = static_cast<SegmentCleXi*>(PrendreBloc(Octets(si.NombreSegments, sizeof(SegmentCleXi))));
    if (si.NombreSegments > 0) std::memcpy(ix.Segments, si.Segments, Octets(si.NombreSegments, sizeof(SegmentCleXi)));
    ix.Arbre = si.Arbre ? new ArbreXi(*si.Arbre) : nullptr;
  }
  t->Pages = static_cast<PageXi*>(PrendreBloc(Octets(s->PagesAllouees, sizeof(PageXi))));
  t->Comptes = static_cast<int32_t*>(PrendreBloc(Octets(s->PagesAllouees + 1, 4)));
  std::memcpy(t->Comptes, s->Comptes, Octets(s->PagesAllouees + 1, 4));
  const std::size_t mots = Octets(MotsParPage(s), 8);
  for (int32_t p = 0; p < s->NombrePages; ++p) {
    PageXi* page = &t->Pages[p];
    page->Nombre = s->Pages[p].Nombre;
    page->Octets = NouvellePage(s);
    page->Occupation = static_cast<uint64_t*>(PrendreBloc(mots));
    std::memcpy(page->Occupation, s->Pages[p].Occupation, mots);
    // The records up to the page's last in use: the slots past it are free, whose bytes nothing
    // reads as a record's, and a table's last page is often mostly empty.
    std::memcpy(page->Octets, s->Pages[p].Octets, SlotsJusquAuDernier(page, MotsParPage(s)) * taille);
  }
  for (int32_t i = 1; i < t->NombreIndex; ++i)
    if (t->Index[i].Arbre != nullptr) t->Index[i].Arbre->RefaireAdresses([t](uint32_t n) { return Adresse(t, n); });
  t->Pile = nullptr;  // the source's saved positions copied into a stack of the copy's own
  if (s->Pile != nullptr && s->Pile->NonVide()) {
    t->Pile = new TPile;
    t->Pile->AjouterTout(s->Pile);
  }

  t->Marche = MarcheXi{};  // its leaf is the source's
  ViderCacheRang(t);
  if (t->NumeroCourant != 0) {
    t->AdresseCourante = Adresse(t, t->NumeroCourant);
    std::memcpy(t->Tampon, t->AdresseCourante, taille);
  } else {
    t->AdresseCourante = nullptr;
    std::memset(t->Tampon, 0, taille);
  }
  copie = t->Tampon;
  xi_pas::RendreCouranteInline(t);
  StatutXi = XiAucun;
}

bool XiAllerA(const void* table, uint32_t numero) {
  TableXi* t = RendreCouranteSansIndex(table);
  ViderCacheRang(t);
  return Charger(t, numero, true);
}

bool XiPositionner(const void* table, int32_t index, int32_t rang) {
  return Positionner(RendreCourantePour(table, index), index, rang);
}

int32_t XiChercher(const void* table, int32_t index) {
  TableXi* t = RendreCourante(table);
  int32_t rang = 1;
  if (index > 0) {
    const PlaceXi p = Rechercher(t, index, t->Tampon, 0);
    rang = p.Rang;
    const ArbreXi& a = *t->Index[index].Arbre;
    const FeuilleXi& f = a.Feuilles[p.Feuille];
    if (p.Place < f.Nombre) {
      // The entry found lies in the leaf reached: made current here as Positionner would through
      // the cursor just set.
      t->Index[index].Curseur = CurseurFeuille(p.Feuille, p.Place, rang, t->Version);
      t->IndexRangCache = index;
      t->RangCache = rang;
      if (p.Place + kAvanceLecture < f.Nombre) __builtin_prefetch(Adresse(t, f.Numeros[p.Place + kAvanceLecture]));
      Charger(t, f.Numeros[p.Place], false);
      return rang;
    }
  }
  Positionner(t, index, rang);
  return rang;
}

bool XiPremier(const void* table, int32_t index) { return XiPositionner(table, index, 1); }

bool XiDernier(const void* table, int32_t index) {
  TableXi* t = RendreCourantePour(table, index);
  return Positionner(t, index, t->Nombre);
}

namespace {

// The steps that leave the cursor's leaf, apart so that the step within it stays short.
[[gnu::noinline]] bool PasSuivant(TableXi* t, int32_t index) {
  return Positionner(t, index, Rang(t, index) + 1, 1);
}

[[gnu::noinline]] bool PasPrecedent(TableXi* t, int32_t index) {
  const int32_t rang = Rang(t, index);
  return Positionner(t, index, rang != 0 ? rang - 1 : t->Nombre, -1);
}


// The step of a walk from the end of its leaf onto the next leaf (`sens` 1) or the previous one
// (-1), taken up there at once: the status and the record as a positioning by rank gives them.
// False, nothing done, at the index's end.
bool PasVersLaVoisine(TableXi* t, int32_t index, int32_t sens, bool enMarche) {
  MarcheXi& m = t->Marche;
  CurseurXi& c = t->Index[index].Curseur;
  const ArbreXi& a = *t->Index[index].Arbre;
  uint32_t v = m.Voisine;
  const FeuilleXi* g = m.TeteVoisine;
  uint8_t* const* adresses = m.AdressesVoisine;
  if (sens != m.Sens) [[unlikely]] {  // a walk taken for the other direction
    const FeuilleXi& f = a.Feuilles[c.Unite];
    v = sens > 0 ? f.Suivante : f.Precedente;
    if (v != kAucun) {
      g = &a.Feuilles[v];
      adresses = a.Adresses[v].Valeurs;
    }
  }
  if (v == kAucun) return false;
  const int32_t place = sens > 0 ? 0 : g->Nombre - 1;
  const uint8_t* adresse = adresses[place];
  const uint8_t* precedent = *m.Courante;
  if (m.Mode == kPasMasque || m.Mode == kPasMasqueLong) {
    StatutXi = xi_pas::StatutFenetre(m, adresse, t->Tampon);
  } else {
    // The mark between the two entries: the first one's of the later leaf.
    const bool egal = ((sens > 0 ? g->Egaux : m.Egaux) & 1u) != 0;
    StatutXi = xi_pas::XiStatutPas(t, index, adresse, precedent, egal);
  }
  xi_pas::CopierFiche(t, t->Tampon, adresse);
  const int32_t rang = m.RangBase + m.Place() + sens;
  c = CurseurFeuille(v, place, rang, t->Version);
  t->NumeroCourant = g->Numeros[place];
  t->AdresseCourante = adresses[place];
  t->RangCache = rang;
  // Same index and table: the walk's way of stepping holds.
  PrendreFeuilleDe(t, index, sens, a, *g, adresses, enMarche);
  return true;
}

}  // namespace

bool xi_pas::XiPasHorsFeuille(const void* table, int32_t index, int32_t sens, bool enMarche) {
  TableXi* t = XiEntete(table);
  // A walk leaving its leaf: straight onto the next one, the table being as the walk last saw it.
  if (t != nullptr && t->Marche.Index == index && PasVersLaVoisine(t, index, sens, enMarche)) return true;
  t = RendreCourantePour(table, index);
  return sens > 0 ? PasSuivant(t, index) : PasPrecedent(t, index);
}

void XiSauverPosition(const void* table) {
  TableXi* t = XiEntete(table);
  if (t) Synchroniser(t);
  if (!t) return;
  if (t->Pile == nullptr) t->Pile = new TPile;
  t->Pile->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(t->NumeroCourant)));
}

bool XiRestaurerPosition(const void* table) {
  TableXi* t = XiEntete(table);
  if (!t || t->Pile == nullptr || !t->Pile->NonVide()) return false;
  RendreCouranteSansIndex(table);
  const auto numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(t->Pile->Depiler()));
  ViderCacheRang(t);
  return Charger(t, numero, true);
}

// A walk in this index goes on inline after it.
int32_t XiRang(const void* table, int32_t index) {
  TableXi* t = EnteteXi(table);
  xi_pas::RendreCouranteInline(t);
  if (t->IndexEnRetard && index != 0) [[unlikely]]
    RattraperIndex(t);
  return Rang(t, index);
}

int32_t XiRangDuNumero(const void* table, uint32_t numero, int32_t index) {
  const TableXi* t = XiEntete(table);
  if (index < 0 || index >= t->NombreIndex) return 0;
  XiSauverPosition(table);
  const int32_t rang = XiAllerA(table, numero) ? XiRang(table, index) : 0;
  XiRestaurerPosition(table);
  return rang;
}

uint32_t XiNumeroAuRang(const void* table, int32_t rang, int32_t index) {
  const TableXi* t = XiEntete(table);
  if (index < 0 || index >= t->NombreIndex) return 0;
  XiSauverPosition(table);
  const uint32_t numero = XiPositionner(table, index, rang) ? XiNumeroCourant(table) : 0;
  XiRestaurerPosition(table);
  return numero;
}

uint32_t XiNumeroCourant(const void* table) {
  TableXi* t = XiEntete(table);
  Synchroniser(t);
  return t->NumeroCourant;
}

int32_t XiNombre(const void* table) {
  const TableXi* t = XiEntete(table);
  return t ? t->Nombre : 0;
}

uint32_t XiPlusHautNumero(const void* table) {
  const TableXi* t = XiEntete(table);
  return t ? t->PlusHaut : 0;
}

uint32_t xi_pas::TirerVersion(TableXi* t) {
  t->Version = NouvelleVersion();
  t->VersionEnRetard = 0;
  return t->Version;
}

namespace {

bool Inserer(TableXi* t) {
  const uint32_t ancienNumero = t->NumeroCourant;
  const uint32_t candidat = PremierLibre(t);
  t->NumeroCourant = candidat;
  if (t->Nombre == t->Maximum) {
    t->NumeroCourant = ancienNumero;
    StatutXi = XiTablePleine;
    return false;
  }
  // One descent per index finds the new record's place; in a unique index an equal key would sit
  // right before or right after that place.
  XiIndexDoublon = 0;
  PlaceXi placesFixes[8];
  std::vector<PlaceXi> placesEnPlus;
  PlaceXi* places = placesFixes;
  if (t->NombreIndex > 8) {
    placesEnPlus.resize(static_cast<std::size_t>(t->NombreIndex));
    places = placesEnPlus.data();
  }
  uint8_t marquesFixes[8];
  std::vector<uint8_t> marquesEnPlus;
  uint8_t* marques = marquesFixes;  // bit 0: equal to the entry before, bit 1: to the entry after
  if (t->NombreIndex > 8) {
    marquesEnPlus.resize(static_cast<std::size_t>(t->NombreIndex));
    marques = marquesEnPlus.data();
  }
  for (int32_t i = 1; i < t->NombreIndex; ++i) {
    if (t->Index[i].EnRetard) {
      t->Index[i].Partiel = 0;  // a record come behind the index: built whole
      continue;
    }
    places[i] = RechercherPlace<false>(t, i, t->Tampon, candidat);
    marques[i] = 0;
    if (!t->Index[i].Unique && !t->Index[i].Marques) continue;
    const ArbreXi& a = *t->Index[i].Arbre;
    const uint32_t voisins[2] = {EntreeAvant(a, places[i]), EntreeA(a, places[i])};
    for (int32_t v = 0; v < 2; ++v) {
      const uint32_t e = voisins[v];
      if (e == 0 || ComparerCles(t, i, Adresse(t, e), t->Tampon) != 0) continue;
      if (t->Index[i].Unique) {
        XiIndexDoublon = i;
        t->NumeroCourant = ancienNumero;
        StatutXi = XiDoublonInsertion;
        return false;
      }
      marques[i] |= static_cast<uint8_t>(1u << v);
    }
  }
  if (candidat > static_cast<uint32_t>(t->Capacite)) AjouterPage(t);
  uint8_t* adresse = Adresse(t, candidat);
  std::memcpy(adresse, t->Tampon, static_cast<std::size_t>(t->TailleEnregistrement));
  Occuper(t, candidat, true);
  t->PlusHaut = std::max(t->PlusHaut, candidat);
  t->AdresseCourante = adresse;
  for (int32_t i = 1; i < t->NombreIndex; ++i)
    if (!t->Index[i].EnRetard) {
      t->Index[i].Arbre->Inserer(places[i].Feuille, places[i].Place, candidat, adresse, places[i].Chemin,
                                 marques[i] & 1u, (marques[i] >> 1) & 1u);
      NoterCle(*t->Index[i].Arbre, t->Index[i], candidat, adresse);
    }
  t->Nombre++;
  t->Version = NouvelleVersion();
  ViderCacheRang(t);
  StatutXi = XiTrouve;
  return true;
}

// XiInserer while loading: the buffer becomes the next number, every index waits. The walk is
// written back and dropped first, as for any change (Deposer), its write-back tested here: a
// loading seldom has a walk under way.
bool Ajouter(TableXi* t) {
  if (xi_pas::AjouterEnFin(t)) [[likely]]
    return true;
  if (t->Marche.Index >= 0) [[unlikely]]
    Synchroniser(t);
  if (t->Nombre == t->Maximum || t->Nombre != static_cast<int32_t>(t->PlusHaut)) [[unlikely]] {
    // Some of the records may yet be refused as duplicates, or a record was deleted meanwhile: the
    // loading ends here, and the record is inserted as it would have been one by one.
    t->Marche.Lacher();
    RattraperIndex(t, false);
    Compter();
    return Inserer(t);
  }
  XiIndexDoublon = 0;
  const uint32_t candidat = t->PlusHaut + 1;
  if (candidat > static_cast<uint32_t>(t->Capacite)) AjouterPage(t);
  const auto parPage = static_cast<uint32_t>(t->EnregistrementsParPage);
  const uint32_t avantDerniere = static_cast<uint32_t>(t->NombrePages - 1) * parPage;
  uint8_t* adresse = nullptr;
  if (candidat > avantDerniere) {
    // On the last page: its slot by a subtraction (what Adresse and Occuper find by divisions and
    // a walk of the prefix-count tree); any other state goes the general way.
    adresse = xi_pas::OccuperEnFin(t, candidat - 1 - avantDerniere, 1);
  } else {
    adresse = Adresse(t, candidat);
    Occuper(t, candidat, true);
  }
  xi_pas::CopierExactement(adresse, t->Tampon, static_cast<std::size_t>(t->TailleEnregistrement));
  xi_pas::PoserAjoutes(t, adresse, 1);
  if (candidat == 1 && t->NombreIndex > 1) {
    // The loading's first record (it starts on an empty table): every index waits for the end.
    for (int32_t i = 1; i < t->NombreIndex; ++i) t->Index[i].EnRetard = 1;
    t->IndexEnRetard = 1;
  }
  return true;
}

}  // namespace

void xi_rattrapage::RecordsEnUsage(const TableXi* t, std::vector<uint32_t>& numeros, std::vector<const uint8_t*>& adresses) {
  numeros.clear();
  adresses.clear();
  numeros.reserve(static_cast<std::size_t>(t->Nombre));
  adresses.reserve(static_cast<std::size_t>(t->Nombre));
  // Each page's words of slots in use read bit by bit: a record's number and address follow from
  // its page's first number and bytes, with no search of the next slot nor division per record.
  const auto taille = static_cast<std::size_t>(t->TailleEnregistrement);
  const int32_t mots = MotsParPage(t);
  for (int32_t p = 0; p < t->NombrePages; ++p) {
    const PageXi& page = t->Pages[p];
    const uint32_t premier = Numero(t, p, 0);
    for (int32_t m = 0; m < mots; ++m)
      for (uint64_t w = page.Occupation[m]; w != 0; w &= w - 1) {
        const auto s = static_cast<uint32_t>(m * 64 + std::countr_zero(w));
        numeros.push_back(premier + s);
        adresses.push_back(page.Octets + s * taille);
      }
  }
}

void xi_rattrapage::Rejouer(TableXi* t, const std::vector<uint32_t>& numeros, const std::vector<const uint8_t*>& adresses) {
  const std::size_t taille = static_cast<std::size_t>(t->TailleEnregistrement);
  std::vector<uint8_t> copies(numeros.size() * taille);
  for (std::size_t k = 0; k < numeros.size(); ++k) std::memcpy(&copies[k * taille], adresses[k], taille);
  const std::vector<uint8_t> tampon(t->Tampon, t->Tampon + taille);
  const uint32_t courant = t->NumeroCourant;
  uint32_t nouveauCourant = 0;
  for (int32_t p = 0; p < t->NombrePages; ++p) {
    PageXi& page = t->Pages[p];
    std::memset(page.Octets, 0, static_cast<std::size_t>(t->TaillePage));
    std::memset(page.Occupation, 0, Octets(MotsParPage(t), 8));
    page.Nombre = 0;
  }
  std::memset(t->Comptes, 0, Octets(t->PagesAllouees + 1, 4));
  t->Nombre = 0;
  t->PlusHaut = 0;
  for (int32_t i = 1; i < t->NombreIndex; ++i) {
    t->Index[i].Arbre->Vider();
    t->Index[i].Arbre->FeuilleDe.Couvrir(static_cast<uint32_t>(t->Capacite) + 1);
    t->Index[i].EnRetard = 0;
    t->Index[i].Partiel = 0;
    t->Index[i].Curseur = CurseurXi{};
  }
  t->Index[0].Curseur = CurseurXi{};
  for (std::size_t k = 0; k < numeros.size(); ++k) {
    std::memcpy(t->Tampon, &copies[k * taille], taille);
    if (Inserer(t) && numeros[k] == courant) nouveauCourant = t->NumeroCourant;
  }
  while (t->NombrePages > 0 && t->Pages[t->NombrePages - 1].Nombre == 0) RetirerDernierePage(t);
  std::memcpy(t->Tampon, tampon.data(), taille);
  t->NumeroCourant = nouveauCourant;
  t->AdresseCourante = nouveauCourant != 0 ? Adresse(t, nouveauCourant) : nullptr;
  ViderCacheRang(t);
}

bool xi_rattrapage::InsererUnParUn(TableXi* t, int32_t i, const std::vector<uint32_t>& numeros,
                                   const std::vector<const uint8_t*>& adresses) {
  const IndexXi& ix = t->Index[i];
  ArbreXi& a = *ix.Arbre;
  for (std::size_t k = 0; k < numeros.size(); ++k) {
    const uint32_t n = numeros[k];
    const PlaceXi p = RechercherPlace<false>(t, i, adresses[k], n);
    if (ix.Unique) {
      bool doublon = false;
      const uint32_t voisins[2] = {EntreeAvant(a, p), EntreeA(a, p)};
      for (uint32_t e : voisins)
        if (e != 0 && ComparerCles(t, i, Adresse(t, e), adresses[k]) == 0) doublon = true;
      if (doublon) return true;
    }
    InsererAvecMarques(t, i, p, n, adresses[k]);
  }
  return false;
}

bool XiInserer(const void* table) {
  TableXi* t = EnteteXi(table);
  xi_pas::RendreCouranteInline(t);
  // A loading moves the count of changes at its start and at its end, not at every record.
  if (t->Chargement) [[likely]]
    return Ajouter(t);
  Deposer(t);
  Compter();
  return Inserer(t);
}

void XiDebutChargement(const void* table, int32_t attendus) {
  TableXi* t = EnteteXi(table);
  if (t == nullptr || t->Nombre != 0 || t->PlusHaut != 0) return;
  Compter();
  t->Chargement = 1;
  for (int32_t i = 1; i < t->NombreIndex; ++i) t->Index[i].ChargeEnOrdre = 0;
  if (attendus <= 0 || t->Reserve != nullptr || t->NombrePages != 0) return;
  if (t->Maximum != -1) attendus = std::min(attendus, t->Maximum);
  // Pages of megabytes are taken in one large block: each page of its own would be faulted in by
  // the system 4 KB at a time.
  const int32_t pages = (attendus + t->EnregistrementsParPage - 1) / t->EnregistrementsParPage;
  constexpr std::size_t kGrandeReserve = velcor::platform::kTailleGrandBloc;
  const std::size_t octets = Octets(pages, static_cast<std::size_t>(t->TaillePage));
  if (octets < kGrandeReserve) return;
  // The room is whole blocks of 2 MB (the system's huge pages, each resident whole once touched):
  // the pages past the last whole block are taken one by one, from memory the allocator holds.
  const std::size_t entiers = octets / kGrandeReserve * kGrandeReserve - xi_pas::kMarge;
  t->PagesReserve = std::min(pages, static_cast<int32_t>(entiers / static_cast<std::size_t>(t->TaillePage)));
  t->Reserve = static_cast<uint8_t*>(velcor::platform::AllouerGrandBloc(TailleReserve(t)));
  t->PagesReserveServies = 0;
  if (t->PagesAllouees < pages) RedimensionnerPages(t, pages);
}

void XiFinChargement(const void* table) {
  Compter();
  TableXi* t = EnteteXi(table);
  if (t == nullptr) return;
  // The unique indexes are built now; the others wait for their first use.
  if (t->Chargement) RattraperIndex(t, false);
  t->Chargement = 0;
  if (t->VersionEnRetard) {
    t->Version = NouvelleVersion();
    t->VersionEnRetard = 0;
  }
}

int32_t XiInsererLotEnChargement(const void* table, const void* enregistrements, int32_t nombre) {
  TableXi* t = EnteteXi(table);
  if (t == nullptr) return 0;
  int32_t inseres = 0;
  const auto* source = static_cast<const uint8_t*>(enregistrements);
  const auto taille = static_cast<std::size_t>(t->TailleEnregistrement);
  while (nombre > 0) {
    xi_pas::RendreCouranteInline(t);
    // The common case of XiInsererEnChargement, for the run of records the last page has room for.
    uint32_t place = 0;
    const int64_t s = xi_pas::PlaceEnFin(t, place);
    if (s >= 0) {
      const uint32_t n = std::min(static_cast<uint32_t>(nombre), place);
      uint8_t* adresse = xi_pas::OccuperEnFin(t, static_cast<uint32_t>(s), n);
      std::memcpy(adresse, source, n * taille);
      xi_pas::PoserAjoutes(t, adresse + static_cast<std::size_t>(n - 1) * taille, n);
      source += static_cast<std::size_t>(n) * taille;
      nombre -= static_cast<int32_t>(n);
      inseres += static_cast<int32_t>(n);
      continue;
    }
    // Any other case (the first record, a new page, the loading ended): one record through
    // XiInserer, the buffer put back after.
    uint8_t court[256];
    std::vector<uint8_t> grand;
    uint8_t* tampon = court;
    if (taille > sizeof court) {
      grand.resize(taille);
      tampon = grand.data();
    }
    std::memcpy(tampon, t->Tampon, taille);
    std::memcpy(t->Tampon, source, taille);
    const int32_t statut = XiInserer(table) ? (++inseres, StatutXi) : StatutXi;
    std::memcpy(t->Tampon, tampon, taille);
    StatutXi = statut;
    source += taille;
    --nombre;
  }
  return inseres;
}

void XiChargementEnOrdre(const void* table, int32_t index) {
  TableXi* t = EnteteXi(table);
  if (t == nullptr || !t->Chargement || index < 1 || index >= t->NombreIndex) return;
  t->Index[index].ChargeEnOrdre = 1;
}

bool XiEnChargement(const void* table) {
  const TableXi* t = XiEntete(table);
  return t != nullptr && t->Chargement != 0;
}

bool XiModifierDiffere(const void* table) {
  Compter();
  TableXi* t = RendreCouranteSansIndex(table);
  if (t->Chargement) XiFinChargement(table);
  const uint32_t n = t->NumeroCourant;
  if (!EnUsage(t, n)) {
    StatutXi = XiPasDeCourantModification;
    return false;
  }
  uint8_t* stocke = Adresse(t, n);
  const std::size_t taille = static_cast<std::size_t>(t->TailleEnregistrement);
  XiIndexDoublon = 0;
  bool arbres = false;
  if (std::memcmp(stocke, t->Tampon, taille) != 0) {
    // A unique index whose key changes is checked and kept in order at once, as XiModifier does.
    for (int32_t i = 1; i < t->NombreIndex; ++i) {
      if (!t->Index[i].Unique || ComparerCles(t, i, stocke, t->Tampon) == 0) continue;
      const uint32_t e = EntreeA(*t->Index[i].Arbre, RechercherPlace<false>(t, i, t->Tampon, 0));
      if (e != 0 && e != n && ComparerCles(t, i, Adresse(t, e), t->Tampon) == 0) {
        XiIndexDoublon = i;
        StatutXi = XiDoublonModification;
        return false;
      }
    }
    for (int32_t i = 1; i < t->NombreIndex; ++i) {
      IndexXi& ix = t->Index[i];
      if (ix.EnRetard && !ix.Partiel && t->VersionEnRetard) continue;
      if (ComparerCles(t, i, stocke, t->Tampon) == 0) continue;
      if (ix.EnRetard || (!ix.Unique && TriCleXi::TriableToujours(ix.Segments, ix.NombreSegments))) {
        // The version moves once, when next read: a walk of index 0 rewriting every record keeps
        // its cursor meanwhile.
        NoterCleChangee(t, ix, n, t->Tampon);
        t->IndexEnRetard = 1;
        t->VersionEnRetard = 1;
        continue;
      }
      ArbreXi& a = *ix.Arbre;
      a.Retirer(n);
      InsererAvecMarques(t, i, RechercherPlace<false>(t, i, t->Tampon, n), n, t->Tampon);
      arbres = true;
    }
    std::memcpy(stocke, t->Tampon, taille);
  }
  if (arbres) t->Version = NouvelleVersion();
  // Ranks in index 0 never move with a modification: its cached rank stays, so that a walk of
  // index 0 goes on in place.
  if (t->IndexRangCache != 0) ViderCacheRang(t);
  StatutXi = XiAucun;
  return true;
}

bool XiSupprimer(const void* table) {
  Compter();
  TableXi* t = RendreCourantePourChanger(table);
  if (!EnUsage(t, t->NumeroCourant)) {
    StatutXi = XiPasDeCourantSuppression;
    return false;
  }
  RetirerDesIndex(t);
  std::memset(t->Tampon, 0, static_cast<std::size_t>(t->TailleEnregistrement));
  StatutXi = XiAucun;
  return true;
}

bool XiModifier(const void* table) {
  Compter();
  TableXi* t = RendreCourantePourChanger(table);
  const uint32_t n = t->NumeroCourant;
  if (!EnUsage(t, n)) {
    StatutXi = XiPasDeCourantModification;
    return false;
  }
  XiIndexDoublon = IndexDoublon(t, n);
  if (XiIndexDoublon != 0) {
    StatutXi = XiDoublonModification;
    return false;
  }
  uint8_t* stocke = Adresse(t, n);
  for (int32_t i = 1; i < t->NombreIndex; ++i) {
    if (t->Index[i].EnRetard) {
      if (t->Index[i].Partiel && ComparerCles(t, i, stocke, t->Tampon) != 0) NoterCleChangee(t, t->Index[i], n, t->Tampon);
      continue;
    }
    if (ComparerCles(t, i, stocke, t->Tampon) == 0) continue;
    // Out of the tree first, so that the search for the new place never meets the record itself.
    ArbreXi& a = *t->Index[i].Arbre;
    a.Retirer(n);
    InsererAvecMarques(t, i, RechercherPlace<false>(t, i, t->Tampon, n), n, t->Tampon);
  }
  std::memcpy(stocke, t->Tampon, static_cast<std::size_t>(t->TailleEnregistrement));
  t->Version = NouvelleVersion();
  ViderCacheRang(t);
  StatutXi = XiAucun;
  return true;
}

void XiNumerosDansOrdre(const void* table, int32_t index, std::vector<uint32_t>& numeros) {
  numeros.clear();
  if (!table) return;
  TableXi* t = EnteteXi(table);
  if (index < 0 || index >= t->NombreIndex) return;
  numeros.reserve(static_cast<std::size_t>(t->Nombre));
  if (index == 0) {
    for (uint32_t n = 1; n <= t->PlusHaut; ++n)
      if (EnUsage(t, n)) numeros.push_back(n);
    return;
  }
  if (t->IndexEnRetard) RattraperIndex(t);
  // The leftmost leaf, then the linked leaves.
  const ArbreXi& a = *t->Index[index].Arbre;
  uint32_t x = a.Racine;
  for (int32_t h = a.Hauteur; h > 0; --h) x = a.Noeuds[x].Fils[0];
  for (; x != kAucun; x = a.Feuilles[x].Suivante) {
    const FeuilleXi& f = a.Feuilles[x];
    numeros.insert(numeros.end(), f.Numeros, f.Numeros + f.Nombre);
  }
}

void XiNumerosEnRangs(EnsembleCardinaux& ensemble, const void* table, int32_t index) {
  if (!table || ensemble.Nombre <= 0) return;
  std::vector<uint32_t> rangs;
  rangs.reserve(static_cast<std::size_t>(ensemble.Nombre));
  for (int32_t k = 0; k < ensemble.Nombre; ++k)
    if (XiAllerA(table, ensemble.Valeurs[k])) rangs.push_back(static_cast<uint32_t>(XiRang(table, index)));
  Remplacer(ensemble, rangs);
}

void XiRangsEnNumeros(EnsembleCardinaux& ensemble, const void* table, int32_t index) {
  if (!table || ensemble.Nombre <= 0) return;
  std::vector<uint32_t> numeros;
  numeros.reserve(static_cast<std::size_t>(ensemble.Nombre));
  for (int32_t k = 0; k < ensemble.Nombre; ++k) {
    const uint32_t rang = ensemble.Valeurs[k];
    if (rang <= 0x7FFFFFFFu && XiPositionner(table, index, static_cast<int32_t>(rang)))
      numeros.push_back(XiNumeroCourant(table));
  }
  Remplacer(ensemble, numeros);
}

namespace {

// The walk shared by both forms: collect the accepted numbers in index order, then act on each one
// still in use and still accepted.
template <class Action, class Filtre>
uint8_t Parcourir(const void* table, int32_t index, Action action, Filtre filtre, bool garderPosition) {
  if (!table) return 0;
  if (garderPosition) XiSauverPosition(table);
  TableXi* t = RendreCourantePour(table, index);
  std::vector<uint32_t> collecte;
  collecte.reserve(static_cast<std::size_t>(t->Nombre));
  for (Positionner(t, index, 1); StatutXi > 0;) {
    Synchroniser(t);
    if (filtre()) collecte.push_back(t->NumeroCourant);
    xi_pas::RendreCouranteInline(t);  // as XiSuivant would, after a filter that worked on another table
    if (!xi_pas::DansLaFeuille<1>(t, t->Tampon, index)) Positionner(t, index, Rang(t, index) + 1, 1);
  }
  uint8_t resultat = 0;
  for (std::size_t k = 0; k < collecte.size() && resultat == 0; ++k)
    if (XiAllerA(table, collecte[k]) && filtre()) resultat = action();
  if (garderPosition) XiRestaurerPosition(table);
  return resultat;
}

}  // namespace

uint8_t XiParcourir(const void* table, int32_t index, RoutineParcours action, void* argumentAction,
                    RoutineParcours filtre, void* argumentFiltre, bool garderPosition) {
  return Parcourir(
      table, index, [&] { return action(argumentAction); },
      [&] { return !filtre || filtre(argumentFiltre) != 0; }, garderPosition);
}

uint8_t XiParcourirObjet(const void* table, int32_t index, void* argumentAction, MethodeParcours action,
                         MethodeParcours filtre, void* argumentFiltre, bool garderPosition) {
  return Parcourir(
      table, index, [&] { return action(argumentAction); },
      [&] { return !filtre || filtre(argumentFiltre) != 0; }, garderPosition);
}
