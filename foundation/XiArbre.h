#pragma once
// The order-statistic B+tree behind each index 1..k of a record table (Xi.h): record numbers in
// linked leaves beside their records' addresses, inner nodes with the count and the first number
// below each child, the leaf of each number, and a mark per entry telling whether its key equals the
// previous entry's. The tree never compares keys nor finds addresses itself: the table finds the
// places, the marks and the addresses and hands them in. Only the engine (Xi.cpp) includes this
// header.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "foundation/XiBlocs.h"

// The tree of an index 1..k. Leaves and inner nodes live in two pools and are named by their place
// there, so that a copy of the table copies the pools as they are. Every non-root leaf holds at
// least a quarter of kFeuille numbers and every non-root inner node a quarter of kNoeud children:
// a node that falls below is merged with a neighbour or shares its entries with it.
namespace xi_arbre {

constexpr int32_t kFeuille = xi_pas::kFeuilleXi;   // numbers per leaf: a binary search in it touches few cache lines
constexpr int32_t kNoeud = 64;     // children per inner node
constexpr uint32_t kAucun = 0xFFFFFFFFu;

struct FeuilleXi {
  int32_t Nombre = 0;
  uint32_t Parent = kAucun;
  uint32_t Precedente = kAucun;
  uint32_t Suivante = kAucun;
  // Bit p: the key of entry p equals the key of the entry before it in the index (in this leaf or
  // the previous one); kept for the indexes whose comparators order totally (IndexXi::Marques), so
  // that a walk's step tells an equal key without comparing. Always 0 in other indexes.
  uint64_t Egaux = 0;
  uint32_t Numeros[kFeuille];
  // The place just after the entry last put into the leaf (-1: none since it was made): an
  // insertion there continues the one before it.
  int32_t Suite = -1;
};

// The address of each entry's record in the table's pages, for the leaf of the same place in its
// pool, moved with its number: a walk reads the records of a leaf without working out where they
// lie. They lie apart from the leaves so that a search, which reads numbers only, touches no more
// memory for them. A record never moves while in use (its page stays until it holds none), so only
// a copy of the table, whose pages are new, finds them again (RefaireAdresses).
struct AdressesFeuilleXi {
  uint8_t* Valeurs[kFeuille];
};

static_assert(kFeuille <= 64, "one bit of FeuilleXi::Egaux per entry");

// Bit k set when byte k is 1, for m <= 64 bytes each 0 or 1: eight bytes at a time, each one's bit
// gathered into the top byte of a product (no two of them meet, and nothing carries).
inline uint64_t BitsDesOctets(const uint8_t* octets, std::size_t m) {
  uint64_t bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kRassembler = 0x0102040810204080u;
    std::size_t k = 0;
    for (; k + 8 <= m; k += 8) {
      uint64_t mot;
      std::memcpy(&mot, octets + k, 8);
      bits |= ((mot * kRassembler) >> 56) << k;
    }
    if (k < m) {
      uint64_t mot = 0;
      std::memcpy(&mot, octets + k, m - k);
      bits |= ((mot * kRassembler) >> 56) << k;
    }
  } else {
    for (std::size_t k = 0; k < m; ++k) bits |= uint64_t{octets[k]} << k;
  }
  return bits;
}

// The bits below p.
constexpr uint64_t MasqueBas(int32_t p) { return p >= 64 ? ~uint64_t{0} : (uint64_t{1} << p) - 1; }
// A bit b put at p, the bits from p up moving one place up.
constexpr uint64_t InsererBit(uint64_t m, int32_t p, bool b) {
  return (m & MasqueBas(p)) | ((m & ~MasqueBas(p)) << 1) | (uint64_t{b} << p);
}
// Bit p taken out, the bits above it moving one place down.
constexpr uint64_t RetirerBit(uint64_t m, int32_t p) { return (m & MasqueBas(p)) | ((m >> 1) & ~MasqueBas(p)); }

struct NoeudXi {
  int32_t Nombre = 0;             // children
  uint32_t Parent = kAucun;
  uint32_t Fils[kNoeud];          // leaves at height 1, inner nodes above
  int32_t Comptes[kNoeud];        // numbers below each child
  uint32_t Premiers[kNoeud];      // first number below each child
};

// Storage of a tree's leaves, inner nodes and leaf-of-number table: blocks of 2^kDecalage entries
// that never move once allocated, but for the first one while the pool is small. Growing never
// copies what is there past the first block, and blocks small enough for the allocator's heap are
// reused from table to table instead of being mapped and faulted in anew. A block's entries are
// written only when handed out (Ajouter) or used (Couvrir): a new block is not filled first.
// The first block starts at the room its first use asks (one leaf for a new table's root, the
// capacity's numbers for its leaf-of-number table) and doubles, moving, until it is whole: most
// tables hold few records or none, and each index of every table made whole blocks of 116 KB at
// its creation, which a base's reading frees and makes again for every table. A move happens only
// while an entry is handed out or the size covered grows, so no reference to an entry is held
// across Ajouter or Couvrir.
template <class T, int kDecalage>
class PoolXi {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "entries live in raw blocks, copied as bytes");

 public:
  static constexpr uint32_t kParBloc = 1u << kDecalage;

  PoolXi() = default;
  PoolXi(const PoolXi& source) : taille_(source.taille_), premier_(source.premier_) {
    blocs_.reserve(source.blocs_.size());
    for (std::size_t b = 0; b < source.blocs_.size(); ++b) {
      const uint32_t n = b == 0 ? premier_ : kParBloc;
      T* copie = NouveauBloc(n);
      std::memcpy(static_cast<void*>(copie), source.blocs_[b], sizeof(T) * n);
      blocs_.push_back(copie);
    }
  }
  PoolXi& operator=(const PoolXi&) = delete;
  ~PoolXi() {
    for (std::size_t b = 0; b < blocs_.size(); ++b) RendreBloc(blocs_[b], b == 0 ? premier_ : kParBloc);
  }

  // Bytes of the blocks held.
  std::size_t Octets() const { return Capacite() * sizeof(T); }

  T& operator[](uint32_t i) { return blocs_[i >> kDecalage][i & (kParBloc - 1)]; }
  const T& operator[](uint32_t i) const { return blocs_[i >> kDecalage][i & (kParBloc - 1)]; }

  // A new entry at the end, default-valued; its place is answered.
  uint32_t Ajouter() {
    if (taille_ == Capacite()) Agrandir(taille_ + 1);
    (*this)[taille_] = T{};
    return taille_++;
  }

  // Room for `taille` entries, those in use kept: a build about to add them all takes it in one
  // growth of the first block rather than in a doubling at each edge.
  void Reserver(std::size_t taille) {
    if (taille > Capacite()) Agrandir(taille);
  }

  // Entries debut..debut + nombre - 1 (in use) set to v, a block's part at a time.
  void Remplir(uint32_t debut, uint32_t nombre, const T& v) {
    while (nombre > 0) {
      const uint32_t dans = debut & (kParBloc - 1);
      const uint32_t n = std::min(nombre, kParBloc - dans);
      std::fill_n(blocs_[debut >> kDecalage] + dans, n, v);
      debut += n;
      nombre -= n;
    }
  }

  // Entries 0..taille - 1 can be used (values of new entries unspecified); one spare block is kept
  // when shrinking, so a size moving to and fro across a block's edge allocates nothing.
  void Couvrir(uint32_t taille) {
    if (taille > Capacite()) Agrandir(taille);
    const std::size_t blocs = (static_cast<std::size_t>(taille) + kParBloc - 1) / kParBloc;
    while (blocs_.size() > blocs + 1) {
      RendreBloc(blocs_.back(), kParBloc);
      blocs_.pop_back();
    }
    taille_ = taille;
  }

 private:
  // Entries of the first block at least (a cache line's worth, or one entry).
  static constexpr uint32_t kPremierMinimum =
      sizeof(T) >= 64 ? 1u : (64u / static_cast<uint32_t>(sizeof(T)) < kParBloc ? 64u / static_cast<uint32_t>(sizeof(T)) : kParBloc);

  // Blocks come from and go back to the engine's kept blocks: the trees of a large table destroyed
  // and made again (a base read again, an import previewed again) take back the blocks they gave,
  // rather than memory the allocator gave back to the system at their release and faults in anew.
  static T* NouveauBloc(uint32_t entrees) {
    return static_cast<T*>(xi_blocs::PrendreBloc(sizeof(T) * static_cast<std::size_t>(entrees), false));
  }
  static void RendreBloc(T*& bloc, uint32_t entrees) { xi_blocs::RendreBloc(bloc, sizeof(T) * static_cast<std::size_t>(entrees)); }

  std::size_t Capacite() const {
    return blocs_.empty() ? 0 : premier_ + (blocs_.size() - 1) * static_cast<std::size_t>(kParBloc);
  }

  // Room for `taille` entries: the first block grown (doubling, at least to `taille` while that fits
  // in it) and moved with its entries in use, then whole blocks after it.
  void Agrandir(std::size_t taille) {
    if (blocs_.empty() || premier_ < kParBloc) {
      std::size_t n = std::max<std::size_t>(kPremierMinimum, std::size_t{premier_} * 2);
      while (n < taille && n < kParBloc) n *= 2;
      n = std::min<std::size_t>(n, kParBloc);
      T* premier = NouveauBloc(static_cast<uint32_t>(n));
      if (!blocs_.empty()) {
        const std::size_t gardes = std::min<std::size_t>(taille_, premier_);
        if (gardes > 0) std::memcpy(static_cast<void*>(premier), blocs_[0], sizeof(T) * gardes);
        RendreBloc(blocs_[0], premier_);
        blocs_[0] = premier;
      } else {
        blocs_.push_back(premier);
      }
      premier_ = static_cast<uint32_t>(n);
    }
    while (Capacite() < taille) blocs_.push_back(NouveauBloc(kParBloc));
  }

  std::vector<T*> blocs_;
  uint32_t taille_ = 0;
  uint32_t premier_ = 0;  // entries of the first block (kParBloc once whole)
};

// The way down to a leaf: the inner node and the child taken at each level, from the root.
struct CheminXi {
  static constexpr int32_t kMax = 12;  // a quarter-full tree of 2^32 numbers is lower
  int32_t Profondeur = 0;
  uint32_t Noeuds[kMax];
  int32_t Fils[kMax];
};

}  // namespace xi_arbre

using namespace xi_arbre;

struct ArbreXi {
  PoolXi<FeuilleXi, 7> Feuilles;      // 128 leaves (36 KB) a block
  PoolXi<AdressesFeuilleXi, 7> Adresses;  // beside each leaf (64 KB a block)
  std::vector<uint32_t> FeuillesLibres;
  PoolXi<NoeudXi, 5> Noeuds;          // 32 nodes (25 KB) a block
  std::vector<uint32_t> NoeudsLibres;
  uint32_t Racine = 0;
  int32_t Hauteur = 0;                // 0: the root is a leaf
  PoolXi<uint32_t, 12> FeuilleDe;     // by record number: the leaf holding it (capacity + 1 entries)
  // While the index is left behind by changed keys alone (IndexXi::Partiel): the records whose key
  // changed since the tree last followed the records (a number may come more than once). Every other
  // record stands in order; these stand where their old keys put them.
  std::vector<uint32_t> NumerosChanges;
  // Beside each number listed, the record's key as its change made it (the engine's ValeurCle).
  std::vector<unsigned __int128> ClesChangees;
  // An index of integer fields only: each record's key as one value that orders as the key does, by
  // number, while ClesSuivies (every entry put into the tree notes its key here, and a tree built
  // from a sort stops them), so that the tree is put back in order by reading only the records listed.
  std::vector<unsigned __int128> Cles;
  bool ClesSuivies = false;

  ArbreXi() { Racine = NouvelleFeuille(); }
  // Bytes of the storage the tree holds, whatever it is in use.
  std::size_t Octets() const { return Feuilles.Octets() + Adresses.Octets() + Noeuds.Octets() + FeuilleDe.Octets(); }

  uint32_t NouvelleFeuille() {
    if (!FeuillesLibres.empty()) {
      const uint32_t f = FeuillesLibres.back();
      FeuillesLibres.pop_back();
      Feuilles[f] = FeuilleXi{};
      return f;
    }
    Adresses.Ajouter();
    return Feuilles.Ajouter();
  }
  uint32_t NouveauNoeud() {
    if (!NoeudsLibres.empty()) {
      const uint32_t n = NoeudsLibres.back();
      NoeudsLibres.pop_back();
      Noeuds[n] = NoeudXi{};
      return n;
    }
    return Noeuds.Ajouter();
  }

  // Parent of a node at a height (0 = leaf).
  uint32_t& ParentDe(uint32_t x, int32_t hauteur) { return hauteur == 0 ? Feuilles[x].Parent : Noeuds[x].Parent; }

  // Place of a child in its parent.
  static int32_t PlaceDans(const NoeudXi& p, uint32_t fils) {
    int32_t k = 0;
    while (p.Fils[k] != fils) ++k;
    return k;
  }

  // Numbers below a node.
  int32_t Compte(uint32_t x, int32_t hauteur) const {
    if (hauteur == 0) return Feuilles[x].Nombre;
    const NoeudXi& n = Noeuds[x];
    int32_t c = 0;
    for (int32_t k = 0; k < n.Nombre; ++k) c += n.Comptes[k];
    return c;
  }
  uint32_t Premier(uint32_t x, int32_t hauteur) const {
    return hauteur == 0 ? Feuilles[x].Numeros[0] : Noeuds[x].Premiers[0];
  }

  // Adds delta to the counts on the way from a leaf to the root.
  void AjouterAuxComptes(uint32_t feuille, int32_t delta) {
    uint32_t fils = feuille;
    uint32_t p = Feuilles[feuille].Parent;
    while (p != kAucun) {
      NoeudXi& n = Noeuds[p];
      n.Comptes[PlaceDans(n, fils)] += delta;
      fils = p;
      p = n.Parent;
    }
  }

  // A node's first number changed: the ancestors that start with it learn it.
  void PropagerPremier(uint32_t x, int32_t hauteur) {
    const uint32_t premier = Premier(x, hauteur);
    uint32_t fils = x;
    uint32_t p = ParentDe(x, hauteur);
    while (p != kAucun) {
      NoeudXi& n = Noeuds[p];
      const int32_t k = PlaceDans(n, fils);
      n.Premiers[k] = premier;
      if (k != 0) break;
      fils = p;
      p = n.Parent;
    }
  }

  // Rank (from 1) of the number at a place of a leaf.
  int32_t RangDe(uint32_t feuille, int32_t place) const {
    int32_t rang = place + 1;
    uint32_t fils = feuille;
    uint32_t p = Feuilles[feuille].Parent;
    while (p != kAucun) {
      const NoeudXi& n = Noeuds[p];
      for (int32_t k = 0; n.Fils[k] != fils; ++k) rang += n.Comptes[k];
      fils = p;
      p = n.Parent;
    }
    return rang;
  }

  static int32_t PlaceDuNumero(const FeuilleXi& f, uint32_t numero) {
    for (int32_t k = 0; k < f.Nombre; ++k)
      if (f.Numeros[k] == numero) return k;
    return -1;
  }

  // The leaf and place of a rank in 1..count.
  void AuRang(int32_t rang, uint32_t& feuille, int32_t& place) const {
    uint32_t x = Racine;
    int32_t reste = rang - 1;
    for (int32_t h = Hauteur; h > 0; --h) {
      const NoeudXi& n = Noeuds[x];
      int32_t k = 0;
      while (k + 1 < n.Nombre && reste >= n.Comptes[k]) reste -= n.Comptes[k++];
      x = n.Fils[k];
    }
    feuille = x;
    place = reste;
  }

  // Puts a number at a place of a leaf (0..count of the leaf) reached by a path; `egalAvant` tells
  // whether its key equals the entry's before it, `suivantEgal` whether the entry after it has an
  // equal key (both false in an index without marks).
  void Inserer(uint32_t feuille, int32_t place, uint32_t numero, uint8_t* adresse, const CheminXi& chemin,
               bool egalAvant = false, bool suivantEgal = false) {
    FeuilleXi* f = &Feuilles[feuille];
    if (f->Nombre < kFeuille) {
      Ouvrir(feuille, place);
      f->Numeros[place] = numero;
      Adresses[feuille].Valeurs[place] = adresse;
      f->Egaux = InsererBit(f->Egaux, place, egalAvant);
      f->Nombre++;
      f->Suite = place + 1;
      FeuilleDe[numero] = feuille;
      for (int32_t d = 0; d < chemin.Profondeur; ++d) Noeuds[chemin.Noeuds[d]].Comptes[chemin.Fils[d]]++;
      if (place == 0) PropagerPremier(feuille, 0);
      MarquerSuivant(feuille, place, suivantEgal);
      return;
    }
    // A full leaf splits first; the path no longer holds, the counts are found from the leaf up.
    // Where the insertion continues the one before it in the leaf (records appended under one key,
    // whose numbers rise, go on at the end of that key's run), the leaf splits there, so that the
    // next ones fill what is left of it: halves would leave one of them half empty for good.
    const int32_t garde = f->Suite == place ? std::clamp(place, kFeuille / 4, kFeuille - kFeuille / 4) : f->Nombre / 2;
    const uint32_t droite = Scinder(feuille, garde);
    f = &Feuilles[feuille];
    if (place > f->Nombre) {
      place -= f->Nombre;
      feuille = droite;
      f = &Feuilles[feuille];
    }
    Ouvrir(feuille, place);
    f->Numeros[place] = numero;
    Adresses[feuille].Valeurs[place] = adresse;
    f->Egaux = InsererBit(f->Egaux, place, egalAvant);
    f->Nombre++;
    f->Suite = place + 1;
    FeuilleDe[numero] = feuille;
    AjouterAuxComptes(feuille, 1);
    if (place == 0) PropagerPremier(feuille, 0);
    MarquerSuivant(feuille, place, suivantEgal);
  }

  // Entries place.. of a leaf moved one up (numbers and addresses), room made at place.
  void Ouvrir(uint32_t feuille, int32_t place) {
    FeuilleXi& f = Feuilles[feuille];
    uint8_t** adresses = Adresses[feuille].Valeurs;
    const auto apres = static_cast<std::size_t>(f.Nombre - place);
    std::memmove(f.Numeros + place + 1, f.Numeros + place, apres * 4);
    std::memmove(adresses + place + 1, adresses + place, apres * sizeof(uint8_t*));
  }

  // Entries of one leaf copied to another (the ranges may overlap within one leaf).
  void Deplacer(uint32_t vers, int32_t a, uint32_t de, int32_t b, int32_t m) {
    std::memmove(Feuilles[vers].Numeros + a, Feuilles[de].Numeros + b, static_cast<std::size_t>(m) * 4);
    std::memmove(Adresses[vers].Valeurs + a, Adresses[de].Valeurs + b, static_cast<std::size_t>(m) * sizeof(uint8_t*));
  }

  // Sets the mark of the entry after the one at a place of a leaf (none at the index's end).
  void MarquerSuivant(uint32_t feuille, int32_t place, bool egal) {
    FeuilleXi* f = &Feuilles[feuille];
    int32_t p = place + 1;
    if (p >= f->Nombre) {
      if (f->Suivante == kAucun) return;
      f = &Feuilles[f->Suivante];
      p = 0;
    }
    f->Egaux = (f->Egaux & ~(uint64_t{1} << p)) | (uint64_t{egal} << p);
  }

  bool Marque(uint32_t feuille, int32_t place) const { return (Feuilles[feuille].Egaux >> place) & 1u; }

  // Splits a full leaf: its entries from `garde` on (a quarter of kFeuille at least on each side)
  // go to a new leaf on its right, which is answered.
  uint32_t Scinder(uint32_t feuille, int32_t garde) {
    const uint32_t droite = NouvelleFeuille();
    FeuilleXi& g = Feuilles[feuille];
    FeuilleXi& d = Feuilles[droite];
    d.Nombre = g.Nombre - garde;
    Deplacer(droite, 0, feuille, garde, d.Nombre);
    d.Egaux = g.Egaux >> garde;
    g.Egaux &= MasqueBas(garde);
    g.Nombre = garde;
    for (int32_t k = 0; k < d.Nombre; ++k) FeuilleDe[d.Numeros[k]] = droite;
    d.Precedente = feuille;
    d.Suivante = g.Suivante;
    if (g.Suivante != kAucun) Feuilles[g.Suivante].Precedente = droite;
    g.Suivante = droite;
    AjouterFrere(feuille, droite, 0, d.Nombre);
    return droite;
  }

  // Adds `droite` (height h, `compte` numbers) to the parent of `gauche`, right after it; a full
  // parent splits first, and a root that splits gets a new root above it.
  void AjouterFrere(uint32_t gauche, uint32_t droite, int32_t h, int32_t compte) {
    uint32_t p = ParentDe(gauche, h);
    if (p == kAucun) {
      p = NouveauNoeud();
      NoeudXi& r = Noeuds[p];
      r.Nombre = 1;
      r.Fils[0] = gauche;
      r.Comptes[0] = Compte(gauche, h) + compte;
      r.Premiers[0] = Premier(gauche, h);
      ParentDe(gauche, h) = p;
      Racine = p;
      Hauteur = h + 1;
    }
    if (Noeuds[p].Nombre == kNoeud) {
      ScinderNoeud(p, h + 1);
      p = ParentDe(gauche, h);
    }
    NoeudXi& n = Noeuds[p];
    const int32_t k = PlaceDans(n, gauche);
    const std::size_t apres = static_cast<std::size_t>(n.Nombre - k - 1);
    std::memmove(n.Fils + k + 2, n.Fils + k + 1, apres * 4);
    std::memmove(n.Comptes + k + 2, n.Comptes + k + 1, apres * 4);
    std::memmove(n.Premiers + k + 2, n.Premiers + k + 1, apres * 4);
    n.Fils[k + 1] = droite;
    n.Comptes[k + 1] = compte;
    n.Comptes[k] -= compte;
    n.Premiers[k + 1] = Premier(droite, h);
    n.Nombre++;
    ParentDe(droite, h) = p;
  }

  void ScinderNoeud(uint32_t noeud, int32_t h) {
    const uint32_t droite = NouveauNoeud();
    NoeudXi& g = Noeuds[noeud];
    NoeudXi& d = Noeuds[droite];
    const int32_t garde = g.Nombre / 2;
    d.Nombre = g.Nombre - garde;
    std::memcpy(d.Fils, g.Fils + garde, static_cast<std::size_t>(d.Nombre) * 4);
    std::memcpy(d.Comptes, g.Comptes + garde, static_cast<std::size_t>(d.Nombre) * 4);
    std::memcpy(d.Premiers, g.Premiers + garde, static_cast<std::size_t>(d.Nombre) * 4);
    g.Nombre = garde;
    int32_t compte = 0;
    for (int32_t k = 0; k < d.Nombre; ++k) {
      compte += d.Comptes[k];
      ParentDe(d.Fils[k], h - 1) = droite;
    }
    AjouterFrere(noeud, droite, h, compte);
  }

  // Takes a number out of its leaf; a leaf or node left under a quarter full is merged with a
  // neighbour or takes entries from it.
  void Retirer(uint32_t numero) {
    const uint32_t feuille = FeuilleDe[numero];
    FeuilleXi& f = Feuilles[feuille];
    const int32_t place = PlaceDuNumero(f, numero);
    // The entry after it now follows the one before it: equal to it when equal to both (the
    // comparators of indexes with marks order totally).
    if (((f.Egaux >> place) & 1u) == 0) MarquerSuivant(feuille, place, false);
    f.Egaux = RetirerBit(f.Egaux, place);
    Deplacer(feuille, place, feuille, place + 1, f.Nombre - place - 1);
    f.Nombre--;
    AjouterAuxComptes(feuille, -1);
    if (place == 0 && f.Nombre > 0) PropagerPremier(feuille, 0);
    if (f.Nombre < kFeuille / 4) Reequilibrer(feuille, 0);
  }

  void Reequilibrer(uint32_t x, int32_t h) {
    const uint32_t p = ParentDe(x, h);
    if (p == kAucun) {
      // A root with one child gives way to it.
      while (Hauteur > 0 && Noeuds[Racine].Nombre == 1) {
        const uint32_t ancienne = Racine;
        Racine = Noeuds[ancienne].Fils[0];
        --Hauteur;
        ParentDe(Racine, Hauteur) = kAucun;
        NoeudsLibres.push_back(ancienne);
      }
      return;
    }
    const NoeudXi& n = Noeuds[p];
    if (n.Nombre >= 2) {
      const int32_t k = PlaceDans(n, x);
      const int32_t j = k > 0 ? k - 1 : k;  // the pair j, j + 1
      if (h == 0)
        ReequilibrerFeuilles(p, j);
      else
        ReequilibrerNoeuds(p, j, h);
    }
    if (Noeuds[p].Nombre < kNoeud / 4 || Noeuds[p].Parent == kAucun) Reequilibrer(p, h + 1);
  }

  void ReequilibrerFeuilles(uint32_t p, int32_t j) {
    NoeudXi& n = Noeuds[p];
    const uint32_t gi = n.Fils[j], di = n.Fils[j + 1];
    FeuilleXi& g = Feuilles[gi];
    FeuilleXi& d = Feuilles[di];
    const int32_t total = g.Nombre + d.Nombre;
    if (total <= kFeuille * 3 / 4) {
      Deplacer(gi, g.Nombre, di, 0, d.Nombre);
      g.Egaux |= d.Egaux << g.Nombre;
      for (int32_t k = 0; k < d.Nombre; ++k) FeuilleDe[d.Numeros[k]] = gi;
      g.Nombre = total;
      n.Comptes[j] = total;
      g.Suivante = d.Suivante;
      if (d.Suivante != kAucun) Feuilles[d.Suivante].Precedente = gi;
      FeuillesLibres.push_back(di);
      RetirerFils(n, j);
      return;
    }
    const int32_t cible = total / 2;
    if (g.Nombre < cible) {  // the left takes the right's first numbers
      const int32_t m = cible - g.Nombre;
      Deplacer(gi, g.Nombre, di, 0, m);
      g.Egaux |= (d.Egaux & MasqueBas(m)) << g.Nombre;
      d.Egaux >>= m;
      for (int32_t k = 0; k < m; ++k) FeuilleDe[d.Numeros[k]] = gi;
      Deplacer(di, 0, di, m, d.Nombre - m);
      g.Nombre += m;
      d.Nombre -= m;
    } else {  // the right takes the left's last numbers
      const int32_t m = g.Nombre - cible;
      Deplacer(di, m, di, 0, d.Nombre);
      Deplacer(di, 0, gi, cible, m);
      d.Egaux = (d.Egaux << m) | (g.Egaux >> cible);
      g.Egaux &= MasqueBas(cible);
      for (int32_t k = 0; k < m; ++k) FeuilleDe[d.Numeros[k]] = di;
      g.Nombre -= m;
      d.Nombre += m;
    }
    n.Comptes[j] = g.Nombre;
    n.Comptes[j + 1] = d.Nombre;
    n.Premiers[j + 1] = d.Numeros[0];
  }

  void ReequilibrerNoeuds(uint32_t p, int32_t j, int32_t h) {
    NoeudXi& n = Noeuds[p];
    const uint32_t gi = n.Fils[j], di = n.Fils[j + 1];
    NoeudXi& g = Noeuds[gi];
    NoeudXi& d = Noeuds[di];
    const int32_t total = g.Nombre + d.Nombre;
    auto deplacer = [&](NoeudXi& vers, int32_t a, const NoeudXi& de, int32_t b, int32_t m, uint32_t nouveauParent) {
      std::memmove(vers.Fils + a, de.Fils + b, static_cast<std::size_t>(m) * 4);
      std::memmove(vers.Comptes + a, de.Comptes + b, static_cast<std::size_t>(m) * 4);
      std::memmove(vers.Premiers + a, de.Premiers + b, static_cast<std::size_t>(m) * 4);
      if (nouveauParent != kAucun)
        for (int32_t k = 0; k < m; ++k) ParentDe(vers.Fils[a + k], h - 1) = nouveauParent;
    };
    if (total <= kNoeud * 3 / 4) {
      deplacer(g, g.Nombre, d, 0, d.Nombre, gi);
      g.Nombre = total;
      n.Comptes[j] += n.Comptes[j + 1];
      NoeudsLibres.push_back(di);
      RetirerFils(n, j);
      return;
    }
    const int32_t cible = total / 2;
    if (g.Nombre < cible) {
      const int32_t m = cible - g.Nombre;
      deplacer(g, g.Nombre, d, 0, m, gi);
      deplacer(d, 0, d, m, d.Nombre - m, kAucun);
      g.Nombre += m;
      d.Nombre -= m;
    } else {
      const int32_t m = g.Nombre - cible;
      deplacer(d, m, d, 0, d.Nombre, kAucun);
      deplacer(d, 0, g, cible, m, di);
      g.Nombre -= m;
      d.Nombre += m;
    }
    n.Comptes[j] = Compte(gi, h);
    n.Comptes[j + 1] = Compte(di, h);
    n.Premiers[j + 1] = d.Premiers[0];
  }

  // Gives up every leaf, node and changed number (the pools keep their blocks for the next ones).
  void Effacer() {
    NumerosChanges.clear();
    ClesChangees.clear();
    ClesSuivies = false;
    Feuilles.Couvrir(0);
    Adresses.Couvrir(0);
    FeuillesLibres.clear();
    Noeuds.Couvrir(0);
    NoeudsLibres.clear();
  }
  // Empties the tree, as Batir of no number leaves it: its root one empty leaf. A base's reading
  // empties every index of every table it destroys, so this takes no list of the levels.
  void Vider() {
    Effacer();
    Racine = Feuilles.Ajouter();
    Adresses.Ajouter();
    Hauteur = 0;
  }
  // Builds the tree anew from numbers already in index order, with their marks when given (egaux[k],
  // 1 or 0: entry k's key equals entry k - 1's) and their records' addresses (adresseDe(number)). Leaves and
  // nodes are filled to seven eighths, evenly, so that the insertions that follow seldom split them.
  template <class AdresseDe>
  void Batir(const uint32_t* numeros, std::size_t n, const uint8_t* egaux, AdresseDe adresseDe) {
    BatirParFeuilles(n, egaux, [&](uint32_t x, std::size_t debut, std::size_t fin, uint32_t* dansFeuille, uint8_t** adresses) {
      for (std::size_t j = debut; j < fin; ++j) {
        const uint32_t numero = numeros[j];
        dansFeuille[j - debut] = numero;
        FeuilleDe[numero] = x;
        adresses[j - debut] = adresseDe(numero);
      }
    });
  }
  // The same for numbers 1..n as they lie (a loading in index order), a leaf's entries written as
  // a run: its numbers counted, their leaf filled in, their addresses given by adressesDe(first
  // number, count, addresses), which finds a run's records page by page rather than one by one.
  template <class AdressesDe>
  void BatirEnSuite(std::size_t n, const uint8_t* egaux, AdressesDe adressesDe) {
    BatirParFeuilles(n, egaux, [&](uint32_t x, std::size_t debut, std::size_t fin, uint32_t* numeros, uint8_t** adresses) {
      const auto premier = static_cast<uint32_t>(debut + 1), nombre = static_cast<uint32_t>(fin - debut);
      for (uint32_t k = 0; k < nombre; ++k) numeros[k] = premier + k;
      FeuilleDe.Remplir(premier, nombre, x);
      adressesDe(premier, nombre, adresses);
    });
  }
  // Builds the leaves of n entries, remplir(leaf, first entry, end, its numbers, their addresses)
  // writing each leaf's, then the inner nodes above them.
  template <class Remplir>
  void BatirParFeuilles(std::size_t n, const uint8_t* egaux, Remplir remplir) {
    Effacer();
    constexpr std::size_t kParFeuille = kFeuille - kFeuille / 8, kParNoeud = kNoeud - kNoeud / 8;
    std::vector<uint32_t> niveau;
    const std::size_t feuilles = std::max<std::size_t>(1, (n + kParFeuille - 1) / kParFeuille);
    niveau.reserve(feuilles);
    std::size_t noeuds = 0;
    for (std::size_t m = feuilles; m > 1; m = (m + kParNoeud - 1) / kParNoeud) noeuds += (m + kParNoeud - 1) / kParNoeud;
    Noeuds.Reserver(noeuds);
    // The leaves are the pool's first ones, in order; their places past their count are left as the
    // pool has them, as a removal leaves them.
    Feuilles.Couvrir(static_cast<uint32_t>(feuilles));
    Adresses.Couvrir(static_cast<uint32_t>(feuilles));
    for (std::size_t k = 0, debut = 0; k < feuilles; ++k) {
      const std::size_t fin = n * (k + 1) / feuilles;
      const auto x = static_cast<uint32_t>(k);
      FeuilleXi& f = Feuilles[x];
      f.Nombre = static_cast<int32_t>(fin - debut);
      f.Parent = kAucun;
      f.Precedente = k > 0 ? x - 1 : kAucun;
      f.Suivante = k + 1 < feuilles ? x + 1 : kAucun;
      f.Egaux = egaux != nullptr ? BitsDesOctets(egaux + debut, fin - debut) : 0;
      remplir(x, debut, fin, f.Numeros, Adresses[x].Valeurs);
      niveau.push_back(x);
      debut = fin;
    }
    int32_t h = 0;
    while (niveau.size() > 1) {
      const std::size_t m = niveau.size();
      const std::size_t noeuds = (m + kParNoeud - 1) / kParNoeud;
      std::vector<uint32_t> dessus;
      dessus.reserve(noeuds);
      for (std::size_t k = 0, debut = 0; k < noeuds; ++k) {
        const std::size_t fin = m * (k + 1) / noeuds;
        const uint32_t p = Noeuds.Ajouter();
        NoeudXi& nd = Noeuds[p];
        for (std::size_t j = debut; j < fin; ++j) {
          const uint32_t fils = niveau[j];
          nd.Fils[nd.Nombre] = fils;
          nd.Comptes[nd.Nombre] = Compte(fils, h);
          nd.Premiers[nd.Nombre] = Premier(fils, h);
          nd.Nombre++;
          ParentDe(fils, h) = p;
        }
        dessus.push_back(p);
        debut = fin;
      }
      niveau.swap(dessus);
      ++h;
    }
    Racine = niveau[0];
    Hauteur = h;
  }

  // Every entry's address found again (a copy of the table, whose pages are its own).
  template <class AdresseDe>
  void RefaireAdresses(AdresseDe adresseDe) {
    uint32_t x = Racine;
    for (int32_t h = Hauteur; h > 0; --h) x = Noeuds[x].Fils[0];
    for (; x != kAucun; x = Feuilles[x].Suivante) {
      FeuilleXi& f = Feuilles[x];
      for (int32_t k = 0; k < f.Nombre; ++k) Adresses[x].Valeurs[k] = adresseDe(f.Numeros[k]);
    }
  }

  // Drops child j + 1 of a node once its entries went to child j (whose count the caller set).
  static void RetirerFils(NoeudXi& n, int32_t j) {
    const std::size_t apres = static_cast<std::size_t>(n.Nombre - j - 2);
    std::memmove(n.Fils + j + 1, n.Fils + j + 2, apres * 4);
    std::memmove(n.Comptes + j + 1, n.Comptes + j + 2, apres * 4);
    std::memmove(n.Premiers + j + 1, n.Premiers + j + 2, apres * 4);
    n.Nombre--;
  }
};
