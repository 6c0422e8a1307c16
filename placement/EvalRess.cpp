#include "placement/EvalRess.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "courses/Cours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/Ressources.h"
#include "foundation/BitsSemaines.h"
#include "foundation/Xi.h"
#include "placement/PoidsPlacement.h"

TCrochet<bool(int32_t&, int32_t&)> PlacesIndisponibiliteCourante{"PlacesIndisponibiliteCourante", "placement/Contraintes", false};
StatistiquesCacheTrous CacheTrous;

namespace {

// A set's seven bytes as a word, every bit kept, and written back.
uint64_t MotEntierEvalRess(const TypeDomaineHebdomadaire& d) { return bits_semaines::Brut(d); }
void EcrireMotEvalRess(TypeDomaineHebdomadaire& d, uint64_t v) { bits_semaines::EcrireBrut(d, v); }

// The last call and its answer. The key holds everything the cost reads, so that a cost computed
// for another resource kind, other weights, another grid or other records at the course's last slot
// is never given back.
struct CleTrous {
  int32_t Place, Duree, CreneauxParJour;
  int32_t K, W1, W5;
  bool A, B;
  uint8_t F, G, H, GFin, HFin;
  friend bool operator==(const CleTrous&, const CleTrous&) = default;
};
bool cacheValide = false;
CleTrous cleCache{};
int16_t reponseCache = 0;

}  // namespace

void ViderCacheTrous() {
  cacheValide = false;
  CacheTrous = {};
}

TEvalOldRess::TEvalOldRess()
    : nombrePlaces_(std::max(0, Geometrie.PlacesParSemaine)),
      creneauxParJour_(std::max(1, Geometrie.CreneauxParJour)),
      jours_(static_cast<size_t>(nombrePlaces_)) {
  std::memset(static_cast<void*>(jours_.data()), 0, jours_.size() * sizeof(Jour));
  bornes_.push_back(0);
  auto ajouter = [&](int32_t b) {
    if (b > bornes_.back() && b <= creneauxParJour_) bornes_.push_back(b);
  };
  if (PauseDejeuner.Activation != 0) {
    ajouter(static_cast<int32_t>(PauseDejeuner.Debut));
    ajouter(PauseDejeuner.Fin);
  } else {
    ajouter(Reglages.PlaceDemiJournee);
  }
  ajouter(creneauxParJour_);
  for (size_t i = 1; i < bornes_.size(); ++i)
    plusLongueSection_ = std::max(plusLongueSection_, bornes_[i] - bornes_[i - 1]);
  // An empty day: no course nor unavailability (A, B, F at 0), each slot's free run its section.
  jourVide_.resize(static_cast<size_t>(std::min(creneauxParJour_, nombrePlaces_)));
  std::memset(static_cast<void*>(jourVide_.data()), 0, jourVide_.size() * sizeof(Jour));
  for (int32_t s = 0; s < static_cast<int32_t>(jourVide_.size()); ++s) {
    Jour& j = jourVide_[static_cast<size_t>(s)];
    size_t i = 1;
    while (i + 1 < bornes_.size() && s >= bornes_[i]) ++i;
    const int32_t b = bornes_[i - 1];
    const int32_t b2 = i < bornes_.size() ? bornes_[i] : creneauxParJour_;
    for (int w = 1; w <= 52; ++w) {
      j.G[w] = static_cast<uint8_t>(s - b);
      j.H[w] = static_cast<uint8_t>((b2 - b - 1) - (s - b));
    }
  }
}

void TEvalOldRess::Reinitialiser(int32_t genre) { ReinitialiserJours(genre, ~0u); }

void TEvalOldRess::ReinitialiserJours(int32_t genre, uint32_t jours) {
  genre_ = genre;
  if (nombrePlaces_ == 0) return;
  for (int32_t debut = 0, jour = 0; debut < nombrePlaces_; debut += creneauxParJour_, ++jour) {
    if (jour < 32 && ((jours >> jour) & 1) == 0) continue;
    const auto n = static_cast<size_t>(std::min(creneauxParJour_, nombrePlaces_ - debut));
    std::memcpy(static_cast<void*>(&jours_[static_cast<size_t>(debut)]), jourVide_.data(), n * sizeof(Jour));
  }
}

namespace {

// Sixteen weeks' bytes at a time (SSE2 at least on the machines built for): a byte array of 64 lanes,
// lane w for week w, read and written in four pieces.
using Octets16 = uint8_t __attribute__((vector_size(16)));
struct Voies {
  Octets16 V[4];
};

// The lanes of a word's bits: 0xFF in lane w for bit w.
constexpr uint64_t OctetsDeBits(unsigned b) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i)
    if (((b >> i) & 1) != 0) v |= uint64_t{0xFF} << (8 * i);
  return v;
}
struct TableOctetsDeBits {
  uint64_t V[256];
  constexpr TableOctetsDeBits() : V() {
    for (unsigned b = 0; b < 256; ++b) V[b] = OctetsDeBits(b);
  }
};
constexpr TableOctetsDeBits kOctetsDeBits{};

// Each piece made of its two words in registers: words written to memory and read back as the
// pieces would be read over two writes each, which the processor cannot forward (a wait at every
// step of a marking).
Voies VoiesDeBits(uint64_t mot) {
  using Mots2 = uint64_t __attribute__((vector_size(16)));
  Voies v;
  for (int k = 0; k < 4; ++k) {
    const Mots2 m = {kOctetsDeBits.V[(mot >> (16 * k)) & 0xFF], kOctetsDeBits.V[(mot >> (16 * k + 8)) & 0xFF]};
    v.V[k] = reinterpret_cast<const Octets16&>(m);
  }
  return v;
}

Voies Lire(const uint8_t* p) {
  Voies v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void Ecrire(uint8_t* p, const Voies& v) { std::memcpy(p, &v, sizeof v); }

bool AucuneVoie(const Voies& a, const Voies& b) {
  const Octets16 o = a.V[0] | a.V[1] | a.V[2] | a.V[3] | b.V[0] | b.V[1] | b.V[2] | b.V[3];
  uint64_t mots[2];
  std::memcpy(mots, &o, sizeof mots);
  return (mots[0] | mots[1]) == 0;
}

// A step away from the occupation, at a slot `ecart` free slots from it: the run counter `c` (H
// leftwards, G rightwards) of the weeks of `x` that still run on becomes `ecart`, and the weeks where
// it is 0 (the run ended before) leave `x`; F of the weeks of `y` becomes `ecart` (a course) or is
// lowered by `baisse` (an unavailability). Inline in both walks, so that x and y stay in registers
// from one step to the next rather than being handed over in memory.
[[gnu::always_inline]] inline void Pas(uint8_t* c, uint8_t* f, Voies& x, const Voies& y, uint8_t ecart, bool estCours,
                                     int32_t baisse) {
  Voies vc = Lire(c), vf = Lire(f);
  const Octets16 e = Octets16{} + ecart;
  const Octets16 b = Octets16{} + static_cast<uint8_t>(std::min(baisse, 255));
  for (int k = 0; k < 4; ++k) {
    const Octets16 courent = x.V[k] & static_cast<Octets16>(vc.V[k] != 0);
    vc.V[k] = (vc.V[k] & ~courent) | (e & courent);
    x.V[k] = courent;
    const Octets16 nf = estCours ? e : static_cast<Octets16>(vf.V[k] - (vf.V[k] < b ? vf.V[k] : b));
    vf.V[k] = (vf.V[k] & ~y.V[k]) | (nf & y.V[k]);
  }
  Ecrire(c, vc);
  Ecrire(f, vf);
}

}  // namespace

void TEvalOldRess::Marquer(bool estCours, int32_t premiere, int32_t derniere, const TypeDomaineHebdomadaire& semaines) {
  if (premiere < 0 || derniere < premiere || premiere >= nombrePlaces_) return;
  derniere = std::min(derniere, nombrePlaces_ - 1);
  const int32_t W = creneauxParJour_;
  const int32_t debutJour = premiere - premiere % W;
  const int32_t longueur = std::min(derniere, debutJour + W - 1) - premiere + 1;
  // The set as a whole word (every bit of its seven bytes, as the set operations keep them, for
  // A and B); the counters take weeks 1..52 only, as lanes.
  const uint64_t s = MotEntierEvalRess(semaines);
  constexpr uint64_t semainesSeules = kMasqueSemainesDomaine;
  const Voies voies = VoiesDeBits(s & semainesSeules);
  // A step's weeks whose F changes: those of y without the record's own mark (A leftwards, B
  // rightwards); z, a course's weeks not yet marked the other way, joins that mark.
  auto sansMarque = [](Voies& y, uint64_t marque) {
    const Voies m = VoiesDeBits(marque);
    for (int k = 0; k < 4; ++k) y.V[k] &= ~m.V[k];
  };
  {  // leftwards
    Voies x = voies, y = voies;
    uint64_t z = estCours ? s : 0;
    for (int32_t j = premiere - 1; j >= debutJour && !(AucuneVoie(x, y) && (z & semainesSeules) == 0); --j) {
      Jour& d = jours_[static_cast<size_t>(j)];
      sansMarque(y, MotEntierEvalRess(d.A));
      Pas(d.H, d.F, x, y, static_cast<uint8_t>(premiere - j - 1), estCours, longueur);
      if (estCours) {
        z &= ~MotEntierEvalRess(d.B);
        EcrireMotEvalRess(d.B, MotEntierEvalRess(d.B) | z);
      }
    }
  }
  for (int32_t p = premiere; p <= derniere; ++p) {
    Jour& d = jours_[static_cast<size_t>(p)];
    Voies g = Lire(d.G), h = Lire(d.H);
    for (int k = 0; k < 4; ++k) {
      g.V[k] &= ~voies.V[k];
      h.V[k] &= ~voies.V[k];
    }
    Ecrire(d.G, g);
    Ecrire(d.H, h);
    if (estCours) {
      EcrireMotEvalRess(d.A, MotEntierEvalRess(d.A) | s);
      EcrireMotEvalRess(d.B, MotEntierEvalRess(d.B) | s);
    }
  }
  {  // rightwards, within the day of the last slot
    const int32_t debutDernier = derniere - derniere % W;
    const int32_t longueurDroite = derniere - std::max(premiere, debutDernier) + 1;
    Voies x = voies, y = voies;
    uint64_t z = estCours ? s : 0;
    for (int32_t j = derniere + 1;
         j < std::min(debutDernier + W, nombrePlaces_) && !(AucuneVoie(x, y) && (z & semainesSeules) == 0); ++j) {
      Jour& d = jours_[static_cast<size_t>(j)];
      sansMarque(y, MotEntierEvalRess(d.B));
      Pas(d.G, d.F, x, y, static_cast<uint8_t>(j - derniere - 1), estCours, longueurDroite);
      if (estCours) {
        z &= ~MotEntierEvalRess(d.A);
        EcrireMotEvalRess(d.A, MotEntierEvalRess(d.A) | z);
      }
    }
  }
}

void TEvalOldRess::AjouterIndisponibilite(const TypeDomaineHebdomadaire& semaines) {
  int32_t premiere = 0, derniere = 0;
  if (PlacesIndisponibiliteCourante(premiere, derniere))
    Marquer(false, premiere, derniere, semaines);
}

void TEvalOldRess::AjouterCours(const TypeDomaineHebdomadaire& semaines) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  AjouterCoursA(TableCours->Place, TableCours->Duree, semaines);
}

void TEvalOldRess::AjouterCoursA(uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines) {
  if (duree == 0 || static_cast<int64_t>(place) >= nombrePlaces_) return;
  Marquer(true, static_cast<int32_t>(place), static_cast<int32_t>(static_cast<int64_t>(place) + duree - 1), semaines);
}

TEvalOldRess::PoidsTrous TEvalOldRess::PoidsDuGenre() const {
  return {genre_ == kGenreEnseignant ? ::Poids(kPoidsTrousProfesseur) : ::Poids(kPoidsTrousClasse),
          ::Poids(kPoidsDemiJourneesLibres), ::Poids(kPoidsTrousDemiHeure)};
}

int16_t TEvalOldRess::Cout(int32_t p, int32_t w, int32_t b, const PoidsTrous& poids) const {
  const Jour& d = jours_[static_cast<size_t>(p)];
  const Jour& fin = jours_[static_cast<size_t>(std::min(p + b - 1, nombrePlaces_ - 1))];
  const int64_t k = poids.K, w1 = poids.W1;
  int64_t c = ((p % creneauxParJour_) % 2 == 1 && b % 2 == 0) ? poids.W5 : 0;
  const int64_t f = d.F[w], g = d.G[w], h = d.H[w];
  int64_t m = h - b + 1, o = 0;
  if (m < 0) {
    m = fin.H[w];
    o = fin.G[w] + fin.H[w] + 1;
  }
  const int64_t u = g + h + 1;
  const bool a = d.A.Contient(w), apres = d.B.Contient(w);
  if (a && apres) {
    c -= k * b;
  } else if (a) {
    c += (m * m - u * u - o * o) * w1 / 100 + k * f;
  } else if (apres) {
    c += (g * g - u * u - o * o) * w1 / 100 + (f - b + 1) * k;
  } else {
    c += (g * g + m * m - u * u - o * o - 100) * w1 / 100;
  }
  if (c > 32767) c = 32766;
  if (c < -32767) c = -32766;
  return static_cast<int16_t>(c);
}

int16_t TEvalOldRess::Evaluer(int32_t p, int32_t w, int32_t b) {
  if (p < 0 || p >= nombrePlaces_ || w < 1 || w > 52 || b < 1) return 0;
  const Jour& d = jours_[static_cast<size_t>(p)];
  const Jour& fin = jours_[static_cast<size_t>(std::min(p + b - 1, nombrePlaces_ - 1))];
  const PoidsTrous poids = PoidsDuGenre();
  const CleTrous cle{p,    b,    creneauxParJour_, poids.K, poids.W1, poids.W5,
                     d.A.Contient(w), d.B.Contient(w), d.F[w], d.G[w], d.H[w], fin.G[w], fin.H[w]};
  ++CacheTrous.Appels;
  if (cacheValide && cle == cleCache) {
    ++CacheTrous.Succes;
    return reponseCache;
  }
  cacheValide = true;
  cleCache = cle;
  reponseCache = Cout(p, w, b, poids);
  return reponseCache;
}

void TEvalOldRess::Couts(int32_t p, int32_t b, uint64_t semaines, const PoidsTrous& poids, int16_t* couts) const {
  if (p < 0 || p >= nombrePlaces_ || b < 1) return;
  // The cost of a week reads only its day records at the place and at the course's last slot: weeks
  // whose records match the week before cost the same.
  const Jour& d = jours_[static_cast<size_t>(p)];
  const Jour& fin = jours_[static_cast<size_t>(std::min(p + b - 1, nombrePlaces_ - 1))];
  const uint64_t mot = semaines & kMasqueSemainesDomaine;
  if (mot == 0) return;
  // The usual case, courses of the whole year: every week's records match the first week's, and
  // one cost serves them all (compared lane by lane over the word's weeks).
  const uint64_t avant = MotEntierEvalRess(d.A) & mot, apres = MotEntierEvalRess(d.B) & mot;
  if ((avant == 0 || avant == mot) && (apres == 0 || apres == mot)) {
    const int w0 = std::countr_zero(mot);
    uint8_t voies[64];
    const Voies lanes = VoiesDeBits(mot);
    std::memcpy(voies, &lanes, sizeof voies);
    uint8_t ecarts = 0;
    for (int w = 0; w < 53; ++w)
      ecarts |= static_cast<uint8_t>(((d.F[w] ^ d.F[w0]) | (d.G[w] ^ d.G[w0]) | (d.H[w] ^ d.H[w0]) |
                                      (fin.G[w] ^ fin.G[w0]) | (fin.H[w] ^ fin.H[w0])) &
                                     voies[w]);
    if (ecarts == 0) {
      const int16_t cout = Cout(p, w0, b, poids);
      bits_semaines::PourChaque(mot, [&](int w) { couts[w] = cout; });
      return;
    }
  }
  uint64_t cle = ~uint64_t{0};
  int16_t cout = 0;
  bits_semaines::PourChaque(mot, [&](int w) {
    const uint64_t k = uint64_t{d.F[w]} | uint64_t{d.G[w]} << 8 | uint64_t{d.H[w]} << 16 | uint64_t{fin.G[w]} << 24 |
                       uint64_t{fin.H[w]} << 32 | uint64_t{d.A.Contient(w)} << 40 | uint64_t{d.B.Contient(w)} << 41;
    if (k != cle) {
      cle = k;
      cout = Cout(p, w, b, poids);
    }
    couts[w] = cout;
  });
}

std::unique_ptr<TEvalRess> CreerEvaluateurRessource() { return std::make_unique<TEvalOldRess>(); }
