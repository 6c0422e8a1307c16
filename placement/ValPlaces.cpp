#include "placement/ValPlaces.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "foundation/BitsSemaines.h"
#include "foundation/Mathematique.h"
#include "placement/EvalRess.h"
#include "placement/PoidsPlacement.h"

bool EvaluationDiagnostiquee = false;
TValPlaces* ValeursPlaces = nullptr;

namespace {

using M = TMethodesMathematique;

// A week value as the choice reads it: -32768 (which a caller's arithmetic might leave) counts as
// the floor, so the tier search never meets a value below the impossible one.
int32_t Lue(int16_t v) { return v < M::kMoinsInfini16 ? M::kMoinsInfini16 + 1 : v; }

int Compter(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }

using bits_semaines::Mot;
using bits_semaines::PourChaque;

// Whether the place is among the current places listed (past the 64th, which are not kept as bits).
bool Listee(std::span<const uint32_t> places, uint32_t p) { return std::find(places.begin(), places.end(), p) != places.end(); }

// Whether place p lies on a day left out of `jours` (bit d for day d of `creneauxParJour` slots; a day
// past the 32nd is never left out): if so, p moves to that day's last place, so that the loop's next
// step is the next day's first.
inline bool SauterJourLaisse(int32_t& p, uint32_t jours, int32_t creneauxParJour) {
  const int32_t jour = p / creneauxParJour;
  if (jour >= 32 || ((jours >> jour) & 1) != 0) return false;
  p = (jour + 1) * creneauxParJour - 1;
  return true;
}

// The foundation's saturating 16-bit addition (`TMethodesMathematique::AjouterSature16`), inline for
// the loops over weeks.
inline bool AjouterSemaineSature(int16_t& x, int16_t a) {
  if (a == M::kPlusInfini16 || a == M::kMoinsInfini16) {
    x = a;
    return a == M::kMoinsInfini16;
  }
  if (x == M::kPlusInfini16 || x == M::kMoinsInfini16) return x == M::kMoinsInfini16;
  const int32_t somme = x + a;
  if (x >= 0) {
    x = static_cast<int16_t>(somme >= M::kPlusInfini16 ? M::kPlusInfini16 : somme);
    return false;
  }
  if (a < 0 && somme <= M::kMoinsInfini16) {
    x = M::kMoinsInfini16 + 1;
    return true;
  }
  x = static_cast<int16_t>(somme);
  return false;
}

// The bound grows by a magnitude, held far below overflow (anything past 32766 means saturation may
// have played).
// Whether the bound is now past 32766.
inline bool Borner(int32_t& borne, int32_t magnitude) {
  borne = std::min(borne + magnitude, 1 << 24);
  return borne > 32766;
}

// The word's weeks as a lane mask over the 53 week values (all ones for a week of the word, zero
// elsewhere; three lanes of room past them), so that loops over a place's weeks run on every lane
// without branches. Made at every choice, merge and export: each byte of the word is spread over
// eight lanes and each lane kept where its bit is set, seven groups of three operations where a
// shift and test per week cost about a fifth of the loops that read the mask.
struct MasqueSemaines {
  alignas(64) uint16_t Voies[56];
  explicit MasqueSemaines(uint64_t mot) {
#if defined(__SSE2__)
    const __m128i bits = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
    for (int g = 0; g < 7; ++g) {
      const __m128i octet = _mm_set1_epi16(static_cast<int16_t>((mot >> (8 * g)) & 0xFF));
      _mm_store_si128(reinterpret_cast<__m128i*>(Voies + 8 * g), _mm_cmpeq_epi16(_mm_and_si128(octet, bits), bits));
    }
#else
    for (int w = 0; w < 56; ++w) Voies[w] = ((mot >> w) & 1) != 0 ? 0xFFFF : 0;
#endif
  }
};

// The lane mask of the last word asked, made again only for another word: a run's choices ask the
// same weeks from one scoring to the next (and most have nothing pending), and making both masks was
// a fifth of a choice that reads most of its days from the kept one. One for each use, as a choice
// holds both at once.
struct MasqueGarde {
  uint64_t Mot = 0;
  MasqueSemaines Masque{0};
  const MasqueSemaines& De(uint64_t mot) {
    if (mot != Mot) {
      Masque = MasqueSemaines(mot);
      Mot = mot;
    }
    return Masque;
  }
};
MasqueGarde masqueChoix, masqueAttenteChoix;

// The counters of the word's weeks lowered by q one week after another, those at q or below brought
// to 0 and answered as run out; the others kept.
inline uint64_t DecompterUnParUn(uint8_t* compteurs, uint64_t mot, int32_t q) {
  uint64_t epuisees = 0;
  PourChaque(mot, [&](int w) {
    if (compteurs[w] > q) {
      compteurs[w] = static_cast<uint8_t>(compteurs[w] - q);
    } else {
      compteurs[w] = 0;
      epuisees |= uint64_t{1} << w;
    }
  });
  return epuisees;
}

// The same for q from 0 to 255, on every lane at once. A place's counters lie in 64 bytes of its record (53 counters,
// then bytes of the week values' room, never a week's); a counter above q loses q exactly, so the
// lowering is the unsigned saturating subtraction, and the run out weeks are those it brings to 0.
inline uint64_t DecompterCompteurs(uint8_t* compteurs, uint64_t mot, uint8_t q) {
#if defined(__SSE2__)
  const __m128i quantite = _mm_set1_epi8(static_cast<char>(q));
  const __m128i bits = _mm_set1_epi64x(static_cast<int64_t>(0x8040201008040201u));
  uint64_t epuisees = 0;
  for (int g = 0; g < 4; ++g) {
    // The word's 16 bits of this group, each byte spread over eight lanes, kept where its bit is set.
    const uint64_t bas = (mot >> (16 * g)) & 0xFF, haut = (mot >> (16 * g + 8)) & 0xFF;
    const __m128i octets = _mm_set_epi64x(static_cast<int64_t>(haut * 0x0101010101010101u),
                                          static_cast<int64_t>(bas * 0x0101010101010101u));
    const __m128i voies = _mm_cmpeq_epi8(_mm_and_si128(octets, bits), bits);
    __m128i* const adresse = reinterpret_cast<__m128i*>(compteurs + 16 * g);
    const __m128i c = _mm_loadu_si128(adresse);
    const __m128i moins = _mm_subs_epu8(c, quantite);
    const __m128i vides = _mm_and_si128(voies, _mm_cmpeq_epi8(moins, _mm_setzero_si128()));
    _mm_storeu_si128(adresse, _mm_or_si128(_mm_and_si128(voies, moins), _mm_andnot_si128(voies, c)));
    epuisees |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(vides))} << (16 * g);
  }
  return epuisees;
#else
  return DecompterUnParUn(compteurs, mot, q);
#endif
}

}  // namespace

int16_t CoutSature(int64_t cout) { return static_cast<int16_t>(std::clamp<int64_t>(cout, -32766, 32766)); }

TValPlaces::TValPlaces(int32_t nombrePlaces, int32_t genre)
    : genre_(genre == 1 ? 1 : 2),
      nombrePlaces_(std::max(0, nombrePlaces)),
      places_(static_cast<size_t>(nombrePlaces_)),
      enAttente_(static_cast<size_t>(nombrePlaces_), 0) {}

TValPlaces::TValPlaces(const TValPlaces& autre) { CopierDe(autre); }

TValPlaces& TValPlaces::operator=(const TValPlaces& autre) {
  if (this != &autre) CopierDe(autre);
  return *this;
}

void TValPlaces::CopierDe(const TValPlaces& autre) {
  autre.Completer();
  SemainesCours = autre.SemainesCours;
  genre_ = autre.genre_;
  nombrePlaces_ = autre.nombrePlaces_;
  places_ = autre.places_;
  enAttente_ = autre.enAttente_;
  motEnAttente_ = autre.motEnAttente_;
  attente_ = autre.attente_;
  refusPlaces_ = autre.refusPlaces_;
  refusAuDela_ = autre.refusAuDela_;
  borneHaute_ = autre.borneHaute_;
  perimees_ = 0;
  joursDifferes_ = 0;
  partsDifferees_.clear();
  choixGarde_ = nullptr;
  choixRepris_ = false;
  joursChoixRepris_ = 0;
}

void TValPlaces::DifererJours(uint32_t jours, const PartDifferee* parts, size_t nombre, ChoixGarde* choix,
                              bool repris) {
  CompleterParts();
  partsDifferees_.assign(parts, parts + nombre);
  joursDifferes_ = jours;
  choixGarde_ = choix;
  choixRepris_ = repris;
}

void TValPlaces::CompleterJoursDifferes() const {
  const uint32_t jours = joursDifferes_;
  joursDifferes_ = 0;
  const int32_t W = std::max(1, Geometrie.CreneauxParJour);
  if (perimees_ != 0) ViderPerimees(perimees_ & PlacesDesJours(jours, W, true));
  // Adding what was left out changes no value the reads have seen: the table is the same as read.
  auto* table = const_cast<TValPlaces*>(this);
  for (const PartDifferee& d : partsDifferees_)
    if (const uint32_t j = d.Jours & jours; j != 0)
      table->AjouterContribution(bits_semaines::Domaine(d.Semaines), d.Places, d.Nombre, d.Valeurs, j, W, d.Index);
  const uint32_t repris = joursChoixRepris_;
  joursChoixRepris_ = 0;
  if (repris == 0) return;
  AjouterEnAttente();
  const uint64_t motSemaines = brutChoix_ & bits_semaines::kSemaines;
  const MasqueSemaines masque(motSemaines);
  for (int32_t jour = 0; jour < 8 && jour * W < nombrePlaces_; ++jour) {
    if (((repris >> jour) & 1) == 0) continue;
    int32_t libres = libresAvant_[jour];
    for (int32_t p = jour * W; p < std::min(nombrePlaces_, (jour + 1) * W); ++p) {
      Enregistrement& r = places_[static_cast<size_t>(p)];
      LibresPlace l;
      if (!Libres(r, brutChoix_, requisesChoix_, l)) continue;
      EcrireChoix(r, l, requisesChoix_, libres,
                  l.Nombre >= libres ? ValeurLibres(r.Valeurs, l.Mot, motSemaines, masque.Voies, 0, masque.Voies) : 0);
      libres = std::max(libres, l.Nombre);
    }
  }
}

// The small members the loops over places call are defined inline: the library is built as
// position-independent code, where a member defined out of its class may be replaced at load time
// and is then called rather than inlined at every place.
inline bool TValPlaces::Libres(Enregistrement& r, uint64_t brutSemaines, int32_t requises, LibresPlace& l) {
  l.Brut = brutSemaines & ~bits_semaines::Brut(r.Refusees);
  l.Mot = l.Brut & bits_semaines::kSemaines;
  l.Nombre = bits_semaines::Nombre(l.Mot);
  if (l.Nombre == 0 && requises > 0) return false;
  r.Possible = l.Nombre >= requises ? 1 : 0;
  return true;
}

inline void TValPlaces::EcrireChoix(Enregistrement& r, const LibresPlace& l, int32_t requises, int32_t libres,
                             int32_t valeur) {
  if (l.Nombre < libres) {
    r.Valeur = 0;
    return;
  }
  if (l.Nombre == requises) bits_semaines::EcrireBrut(r.Retenues, l.Brut);
  r.Valeur = valeur;
}

inline int32_t TValPlaces::ValeurLibres(const int16_t* valeurs, uint64_t motLibres, uint64_t motSemaines,
                                 const uint16_t* voies, uint16_t attente, const uint16_t* voiesAttente) {
  // At most 52 week values within ±32767 from 0: the saturating sum never saturates. A week's value
  // is read with the place's pending value added on the lanes it waits for (wrapping, as adding it to
  // the week values does).
  int32_t valeur = 0;
  if (motLibres == motSemaines) {
#if defined(__SSE2__)
    // Eight lanes at a time, each pair summed into one of four 32-bit sums (where the compiler widens
    // every lane first); the last eight lanes end at the 53rd, their first three (counted already)
    // masked out.
    const __m128i plancher = _mm_set1_epi16(M::kMoinsInfini16 - 1);
    const __m128i deux = _mm_set1_epi16(2);
    const __m128i un = _mm_set1_epi16(1);
    const __m128i enAttente = _mm_set1_epi16(static_cast<int16_t>(attente));
    __m128i somme = _mm_setzero_si128();
    const auto ajouter = [&](int w, __m128i garde) {
      const auto lire = [w](const void* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(static_cast<const uint16_t*>(p) + w));
      };
      const __m128i v = _mm_add_epi16(lire(valeurs), _mm_and_si128(enAttente, lire(voiesAttente)));
      // -32768 read as -32766, the floor, as Lue reads it.
      const __m128i lue = _mm_add_epi16(v, _mm_and_si128(_mm_cmpeq_epi16(v, plancher), deux));
      somme = _mm_add_epi32(somme, _mm_madd_epi16(_mm_and_si128(lue, _mm_and_si128(garde, lire(voies))), un));
    };
    for (int w = 0; w < 48; w += 8) ajouter(w, _mm_set1_epi16(-1));
    ajouter(45, _mm_setr_epi16(0, 0, 0, -1, -1, -1, -1, -1));
    somme = _mm_add_epi32(somme, _mm_shuffle_epi32(somme, 0x4E));
    somme = _mm_add_epi32(somme, _mm_shuffle_epi32(somme, 0xB1));
    valeur = _mm_cvtsi128_si32(somme);
#else
    for (int w = 0; w < 53; ++w) {
      const auto v = static_cast<int16_t>(static_cast<uint16_t>(valeurs[w]) + (attente & voiesAttente[w]));
      const auto lue = static_cast<int16_t>(v < M::kMoinsInfini16 ? M::kMoinsInfini16 + 1 : v);
      valeur += static_cast<int16_t>(lue & static_cast<int16_t>(voies[w]));
    }
#endif
  } else {
    PourChaque(motLibres, [&](int w) {
      valeur += Lue(static_cast<int16_t>(static_cast<uint16_t>(valeurs[w]) + (attente & voiesAttente[w])));
    });
  }
  return valeur;
}

void TValPlaces::AjouterValeursEnAttente() const {
  attente_ = false;
  const MasqueSemaines masque(motEnAttente_);
  // The arrays held aside: the loop's writes would have the vectors' bounds read again at each place.
  Enregistrement* const enregistrements = places_.data();
  uint16_t* const enAttente = enAttente_.data();
  const size_t n = places_.size();
  for (size_t p = 0; p < n; ++p) {
    const uint16_t v = enAttente[p];
    if (v == 0) continue;
    enAttente[p] = 0;
    Enregistrement& r = enregistrements[p];
    for (int w = 0; w < 53; ++w)
      r.Valeurs[w] = static_cast<int16_t>(static_cast<uint16_t>(r.Valeurs[w]) + (v & masque.Voies[w]));
  }
}

inline TValPlaces::Enregistrement* TValPlaces::Rec(int32_t place) {
  return place >= 0 && place < nombrePlaces_ ? &places_[static_cast<size_t>(place)] : nullptr;
}

inline const TValPlaces::Enregistrement* TValPlaces::Rec(int32_t place) const {
  return place >= 0 && place < nombrePlaces_ ? &places_[static_cast<size_t>(place)] : nullptr;
}

TypeDomaineHebdomadaire TValPlaces::SemainesRefusees(int32_t place) const {
  Completer();
  const auto* r = Rec(place);
  return r ? r->Refusees : kDomaineVide;
}

TypeDomaineHebdomadaire TValPlaces::SemainesRefuseesCours(int32_t place) const {
  return SemainesCours & SemainesRefusees(place);
}

TypeDomaineHebdomadaire TValPlaces::SemainesRetenues(int32_t place) const {
  Completer();
  const auto* r = Rec(place);
  return r ? r->Retenues : kDomaineVide;
}

int32_t TValPlaces::ValeurPlace(int32_t place) const {
  // Of a day the choice read from the kept choice, its best place and the day's current place are
  // known without the others.
  if (joursChoixRepris_ != 0 && place >= 0 && place < nombrePlaces_) {
    const int32_t jour = place / std::max(1, Geometrie.CreneauxParJour);
    if (jour < 8 && ((joursChoixRepris_ >> jour) & 1) != 0) {
      const ChoixJour& j = joursChoix_[jour];
      if (static_cast<uint32_t>(place) == placeChoisie_) return valeurChoisie_;
      if (j.CouranteVisitee && place == j.PlaceCourante)
        return j.LibresCourante >= std::max<int32_t>(libresAvant_[jour], j.LibresAvantCourante) ? j.ValeurCourante : 0;
      Completer();
    }
  }
  Raviver(place);
  const auto* r = Rec(place);
  return r ? r->Valeur : 0;
}

uint8_t TValPlaces::PlacePossible(int32_t place) const {
  Completer();
  const auto* r = Rec(place);
  return r ? r->Possible : 0;
}

int16_t TValPlaces::ValeurSemaine(int32_t place, int32_t semaine) const {
  Completer();
  AjouterEnAttente();
  const auto* r = Rec(place);
  return r && genre_ == 2 && semaine >= 1 && semaine <= 52 ? r->Valeurs[semaine] : 0;
}

uint8_t TValPlaces::Compteur(int32_t place, int32_t semaine) const {
  Raviver(place);
  const auto* r = Rec(place);
  return r && genre_ == 1 && semaine >= 1 && semaine <= 52 ? r->Compteurs[semaine] : 0;
}

void TValPlaces::Remplir(uint8_t v) {
  // Every place written again: what was left out is dropped.
  joursDifferes_ = 0;
  joursChoixRepris_ = 0;
  choixGarde_ = nullptr;
  OublierRefus();
  // Every bound is set again, to 0 or (kind 2) to v.
  if (v == 0 || genre_ == 2) borneHaute_ = false;
  if (attente_) {
    std::fill(enAttente_.begin(), enAttente_.end(), uint16_t{0});
    attente_ = false;
  }
  if (v == 0 && nombrePlaces_ <= 64) {
    perimees_ = nombrePlaces_ == 64 ? ~uint64_t{0} : (uint64_t{1} << nombrePlaces_) - 1;
    return;
  }
  perimees_ = 0;
  if (v == 0) {
    // Every field zero: the record's value-initialised state, written in one pass.
    static_assert(std::is_trivially_copyable_v<Enregistrement>);
    if (!places_.empty()) std::memset(static_cast<void*>(places_.data()), 0, places_.size() * sizeof(Enregistrement));
    return;
  }
  for (Enregistrement& r : places_) {
    if (genre_ == 1) {
      r.Refusees = kDomaineVide;
      std::fill(std::begin(r.Compteurs), std::end(r.Compteurs), v);
    } else {
      r.Refusees = kDomaineVide;
      std::fill(std::begin(r.Valeurs), std::end(r.Valeurs), static_cast<int16_t>(v));
      r.Borne = v;
    }
  }
}

void TValPlaces::ViderJours(uint32_t jours, int32_t creneauxParJour) {
  Completer();
  AjouterEnAttente();
  const int32_t w = std::max(1, creneauxParJour);
  for (int32_t jour = 0; jour * w < nombrePlaces_; ++jour) {
    if (jour < 32 && ((jours >> jour) & 1) == 0) continue;
    const int32_t fin = std::min(nombrePlaces_, (jour + 1) * w);
    std::memset(static_cast<void*>(&places_[static_cast<size_t>(jour * w)]), 0,
                static_cast<size_t>(fin - jour * w) * sizeof(Enregistrement));
  }
}

void TValPlaces::RemettreCompteurs(uint8_t v, uint32_t jours, int32_t creneauxParJour) {
  Completer();
  AjouterEnAttente();
  OublierRefus();
  const bool parJours = jours != ~0u && creneauxParJour > 0;
  for (int32_t p = 0; p < nombrePlaces_; ++p) {
    if (parJours && SauterJourLaisse(p, jours, creneauxParJour)) continue;
    Enregistrement& r = places_[static_cast<size_t>(p)];
    r.Refusees = kDomaineVide;
    std::fill(std::begin(r.Compteurs), std::end(r.Compteurs), v);
  }
}

void TValPlaces::Repliquer() {
  Completer();
  AjouterEnAttente();
  for (size_t p = 1; p < places_.size(); ++p) places_[p] = places_[0];
  if ((refusPlaces_ & 1) != 0)
    for (int32_t p = 1; p < nombrePlaces_; ++p) NoterRefus(p);
}

inline void TValPlaces::Consigner(int32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t lien,
                                  uint32_t ressource, bool lie, TypeMotifDiagnostic motif) {
  if (EvaluationDiagnostiquee && Diagnostics != nullptr) Diagnostics->Ajouter(place, semaines, motif, lie, ressource, lien);
}

void TValPlaces::BloquerSemaines(int32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t lien,
                                 uint32_t ressource, bool lie, TypeMotifDiagnostic motif) {
  CompleterParts();
  Enregistrement* r = Rec(place);
  if (r == nullptr) return;
  Raviver(place);
  r->Refusees |= semaines;
  NoterRefus(place);
  Consigner(place, semaines, lien, ressource, lie, motif);
}

void TValPlaces::AjouterValeur(int32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t lien,
                               uint32_t ressource, bool lie, TypeMotifDiagnostic motif, int32_t valeur) {
  CompleterParts();
  AjouterEnAttente();
  Enregistrement* r = Rec(place);
  if (r == nullptr) return;
  Raviver(place);
  const uint64_t libres = Mot(semaines) & ~Mot(r->Refusees);
  if (libres == 0) return;
  if (genre_ == 1) {
    PourChaque(libres, [&](int w) { r->Compteurs[w] = static_cast<uint8_t>(r->Compteurs[w] + (valeur & 0xFF)); });
    return;
  }
  // The sticky values pass as they are (-32767 makes a week impossible); a cost beyond the 16 bits
  // is brought to the largest finite one, and the sum saturates.
  const int16_t v = valeur == 32767 || valeur == -32767 ? static_cast<int16_t>(valeur) : CoutSature(valeur);
  borneHaute_ |= Borner(r->Borne, std::abs(static_cast<int32_t>(v)));
  uint64_t bloquees = 0;
  PourChaque(libres, [&](int w) {
    if (AjouterSemaineSature(r->Valeurs[w], v)) bloquees |= uint64_t{1} << w;
  });
  if (bloquees != 0) {
    bits_semaines::Inclure(r->Refusees, bloquees);
    NoterRefus(place);
    Consigner(place, bits_semaines::Domaine(bloquees), lien, ressource, lie, motif);
  }
}

void TValPlaces::Decompter(int32_t place, const TypeDomaineHebdomadaire& semaines, int32_t quantite,
                           TypeDomaineHebdomadaire& epuisees) {
  CompleterParts();
  epuisees = kDomaineVide;
  AjouterEnAttente();
  Enregistrement* r = Rec(place);
  if (r == nullptr) return;
  Raviver(place);
  const uint64_t libres = Mot(semaines) & ~Mot(r->Refusees);
  if (libres == 0) return;
  uint64_t ep = 0;
  if (genre_ == 1 && quantite >= 0) {
    static_assert(sizeof(Enregistrement::Valeurs) >= 64);
    ep = DecompterCompteurs(r->Compteurs, libres, static_cast<uint8_t>(std::min(quantite, 255)));
  } else if (genre_ == 1) {
    ep = DecompterUnParUn(r->Compteurs, libres, quantite);
  } else {
    const int16_t moins = CoutSature(-static_cast<int64_t>(quantite));
    borneHaute_ |= Borner(r->Borne, std::abs(static_cast<int32_t>(moins)));
    PourChaque(libres, [&](int w) {
      if (AjouterSemaineSature(r->Valeurs[w], moins)) ep |= uint64_t{1} << w;
    });
  }
  // Written in place: a set made apart and copied is read back over the two writes that made it,
  // which the processor cannot forward (a wait at every count).
  bits_semaines::EcrireBrut(epuisees, ep);
  if (ep == 0) return;
  bits_semaines::Inclure(r->Refusees, ep);
  NoterRefus(place);
}

void TValPlaces::Fusionner(const TValPlaces& autre) {
  Completer();
  autre.Completer();
  const int32_t n = std::min(nombrePlaces_, autre.nombrePlaces_);
  auto fusionner = [&](int32_t p) {
    if (p >= n) return;
    places_[static_cast<size_t>(p)].Refusees |= autre.places_[static_cast<size_t>(p)].Refusees;
    NoterRefus(p);
  };
  PourChaque(autre.refusPlaces_, fusionner);
  if (autre.refusAuDela_)
    for (int32_t p = 64; p < n; ++p) fusionner(p);
}

void TValPlaces::AjouterCoutsTrous(TEvalRess& evaluateur, const TypeDomaineHebdomadaire& semaines, int32_t duree,
                                   uint32_t joursCalcules, int32_t creneauxParJour) {
  Completer();
  if (genre_ != 2 || duree < 1) return;
  AjouterEnAttente();
  // The day evaluator of the evaluation gives a place's costs for all its weeks at once.
  const auto* jours = dynamic_cast<const TEvalOldRess*>(&evaluateur);
  const TEvalOldRess::PoidsTrous poids = jours != nullptr ? jours->PoidsDuGenre() : TEvalOldRess::PoidsTrous{};
  const uint64_t voulues = Mot(semaines);
  int16_t couts[53];
  const bool parJours = joursCalcules != ~0u && creneauxParJour > 0;
  for (int32_t p = 0; p <= nombrePlaces_ - duree; ++p) {
    if (parJours && SauterJourLaisse(p, joursCalcules, creneauxParJour)) continue;
    Enregistrement& r = places_[static_cast<size_t>(p)];
    const uint64_t refusees = Mot(r.Refusees);
    if (refusees == bits_semaines::kSemaines) continue;
    const uint64_t libres = voulues & ~refusees;
    if (libres == 0) continue;
    if (jours != nullptr) jours->Couts(p, duree, libres, poids, couts);
    uint64_t bloquees = 0;
    int32_t plusGrand = 0;
    PourChaque(libres, [&](int w) {
      const int16_t c = jours != nullptr ? couts[w] : evaluateur.Evaluer(p, w, duree);
      plusGrand = std::max(plusGrand, std::abs(static_cast<int32_t>(c)));
      if (AjouterSemaineSature(r.Valeurs[w], c)) bloquees |= uint64_t{1} << w;
    });
    borneHaute_ |= Borner(r.Borne, plusGrand);
    if (bloquees != 0) {
      bits_semaines::Inclure(r.Refusees, bloquees);
      NoterRefus(p);
    }
  }
}

void TValPlaces::ExporterContribution(const TypeDomaineHebdomadaire& semaines, std::vector<PlacePart>& places,
                                     std::vector<int16_t>& valeurs, uint32_t jours, int32_t creneauxParJour) const {
  Completer();
  AjouterEnAttente();
  const bool parJours = jours != ~0u && creneauxParJour > 0;
  const auto n = static_cast<size_t>(nombrePlaces_);
  const uint64_t mot = Mot(semaines);
  places.clear();
  valeurs.clear();
  const MasqueSemaines masque(mot);
  // The day of the places met, counted along them; a day left out is passed whole.
  const size_t w = parJours ? static_cast<size_t>(creneauxParJour) : n;
  size_t jour = 0, finJour = w;
  for (size_t p = 0; p < n; ++p) {
    if (p == finJour) {
      ++jour;
      finJour += w;
    }
    if (parJours && jour < 32 && ((jours >> jour) & 1) == 0) {
      p = finJour - 1;
      continue;
    }
    const Enregistrement& r = places_[p];
    // A grid holds far fewer places than the 16 bits of the place's number count.
    PlacePart e{bits_semaines::Brut(r.Refusees), r.Borne, static_cast<uint16_t>(p), 0};
    if (mot != 0) {
      const auto premiere = static_cast<uint16_t>(r.Valeurs[std::countr_zero(mot)]);
      uint16_t ecarts = 0;
      for (int w = 0; w < 53; ++w)
        ecarts |= static_cast<uint16_t>((static_cast<uint16_t>(r.Valeurs[w]) ^ premiere) & masque.Voies[w]);
      if (ecarts == 0) {
        e.Valeur = static_cast<int16_t>(premiere);
      } else {
        e.Refus |= kValeursParSemaine;
        PourChaque(mot, [&](int w) { valeurs.push_back(r.Valeurs[w]); });
      }
    }
    if (e.Refus != 0 || e.Borne != 0 || e.Valeur != 0) places.push_back(e);
  }
}

JoursPart JoursPart::De(const PlacePart* places, size_t nombre, int32_t creneaux, size_t parPlace, uint64_t refus,
                        std::vector<PlacePart>* gardees) {
  JoursPart j;
  j.Creneaux = creneaux;
  const auto w = static_cast<uint64_t>(std::max(1, creneaux));
  const bool masquer = gardees != nullptr && refus != 0 && creneaux >= 1 && creneaux <= 64;
  const size_t debutGardees = gardees != nullptr ? gardees->size() : 0;
  if (gardees != nullptr) {
    for (const PlacePart* e = places; e != places + nombre; ++e) {
      const uint64_t jour = e->Place / w;
      if (masquer && jour < static_cast<uint64_t>(kJours) && Masquable(*e, refus))
        j.Masques[jour] |= uint64_t{1} << (e->Place - jour * w);
      else
        gardees->push_back(*e);
    }
    places = gardees->data() + debutGardees;
    nombre = gardees->size() - debutGardees;
    for (const uint64_t m : j.Masques)
      if (m != 0) j.Refus = refus;
  }
  size_t i = 0;
  uint32_t valeurs = 0;
  for (int32_t d = 0; d <= kJours; ++d) {
    for (const uint64_t debut = static_cast<uint64_t>(d) * w; i < nombre && places[i].Place < debut; ++i)
      if ((places[i].Refus & kValeursParSemaine) != 0) valeurs += static_cast<uint32_t>(parPlace);
    j.Places[d] = static_cast<uint16_t>(i);
    j.Valeurs[d] = static_cast<uint16_t>(valeurs);
  }
  for (; i < nombre; ++i)
    if ((places[i].Refus & kValeursParSemaine) != 0) valeurs += static_cast<uint32_t>(parPlace);
  if (valeurs > 0xFFFF) {
    // Values past what the runs count: every place kept, walked.
    if (j.Refus != 0) {
      std::vector<PlacePart> toutes;
      j.Deplier(places, nombre, toutes);
      gardees->resize(debutGardees);
      gardees->insert(gardees->end(), toutes.begin(), toutes.end());
    }
    return JoursPart{};
  }
  return j;
}

void JoursPart::Deplier(const PlacePart* places, size_t nombre, std::vector<PlacePart>& sortie) const {
  if (Refus == 0 || Creneaux <= 0) {
    sortie.insert(sortie.end(), places, places + nombre);
    return;
  }
  for (int32_t d = 0; d < kJours; ++d) {
    const PlacePart* e = places + Places[d];
    const PlacePart* const fin = places + Places[d + 1];
    PourChaque(Masques[d], [&](int s) {
      const auto place = static_cast<uint16_t>(d * Creneaux + s);
      for (; e != fin && e->Place < place; ++e) sortie.push_back(*e);
      sortie.push_back({Refus, 0, place, 0});
    });
    sortie.insert(sortie.end(), e, fin);
  }
  sortie.insert(sortie.end(), places + Places[kJours], places + nombre);
}

void TValPlaces::AjouterContribution(const TypeDomaineHebdomadaire& semaines, const PlacePart* places, size_t nombre,
                                     const int16_t* valeurs, uint32_t jours, int32_t creneauxParJour,
                                     const JoursPart* index) {
  const bool parJours = jours != ~0u && creneauxParJour > 0;
  const bool parIndex = index != nullptr && index->Creneaux > 0 && (!parJours || index->Creneaux == creneauxParJour);
  if (!parIndex && index != nullptr && index->Refus != 0) {
    // Runs made for another grid (never in a run): every place written out, then added as a list.
    static std::vector<PlacePart> toutes;
    toutes.clear();
    index->Deplier(places, nombre, toutes);
    AjouterContribution(semaines, toutes.data(), toutes.size(), valeurs, jours, creneauxParJour);
    return;
  }
  CompleterParts();
  if (perimees_ != 0) ViderPerimees(perimees_ & PlacesDesJours(jours, creneauxParJour, true));
  const uint64_t mot = Mot(semaines);
  const auto parPlace = static_cast<size_t>(bits_semaines::Nombre(mot));
  auto ajouter = [](int16_t& x, int16_t v) {
    x = static_cast<int16_t>(static_cast<uint16_t>(x) + static_cast<uint16_t>(v));
  };
  // A single value for every week waits beside the place, while the parts come on the same weeks.
  if (attente_ && mot != motEnAttente_) AjouterEnAttente();
  motEnAttente_ = mot;
  // The table's arrays and marks held aside for the loop: its writes of week sets go byte by byte,
  // which the compiler must take as reaching any member, read again after each.
  Enregistrement* const enregistrements = places_.data();
  uint16_t* const enAttente = enAttente_.data();
  const int32_t n = nombrePlaces_;
  uint64_t refusPlaces = 0;
  bool refusAuDela = false, attente = false, haute = false;
  // Adds one place of the part (its values week by week from `v`); false past the table's places.
  auto ajouterPlace = [&](const PlacePart& e, const int16_t*& v) {
    const int32_t p = e.Place;
    if (p >= n) return false;
    Enregistrement& r = enregistrements[p];
    if (const uint64_t ajout = e.Refus & ~kValeursParSemaine; ajout != 0) {
      bits_semaines::Inclure(r.Refusees, ajout);
      NoterRefus(refusPlaces, refusAuDela, p);
    }
    // A bound of zero leaves the place's as it is (it never exceeds the cap).
    if (e.Borne != 0) haute |= Borner(r.Borne, e.Borne);
    if ((e.Refus & kValeursParSemaine) != 0) {
      PourChaque(mot, [&](int s) { ajouter(r.Valeurs[s], *v++); });
    } else if (const auto u = static_cast<uint16_t>(e.Valeur); u != 0) {
      // One value for every week: added on every lane, zero outside the word's weeks (the sums wrap
      // as the per-week additions do).
      enAttente[p] = static_cast<uint16_t>(enAttente[p] + u);
      attente = true;
    }
    return true;
  };
  // The places of the days left out, passed by day: the masks and runs of the days asked only, then
  // those of the days from JoursPart::kJours on, each asked by its bit (from the 32nd, always).
  const PlacePart* debut = places;
  int32_t jour = 0;
  if (parIndex) {
    const int32_t w = index->Creneaux;
    const uint32_t premiers = (uint32_t{1} << JoursPart::kJours) - 1;
    for (uint32_t demandes = (parJours ? jours : ~0u) & premiers; demandes != 0; demandes &= demandes - 1) {
      const int d = std::countr_zero(demandes);
      // The places that refuse the part's weeks and add nothing else.
      PourChaque(index->Masques[d], [&](int s) {
        if (const int32_t p = d * w + s; p < n) {
          bits_semaines::Inclure(enregistrements[p].Refusees, index->Refus);
          NoterRefus(refusPlaces, refusAuDela, p);
        }
      });
      const int16_t* v = valeurs != nullptr ? valeurs + index->Valeurs[d] : nullptr;
      for (const PlacePart* e = places + index->Places[d]; e != places + index->Places[d + 1]; ++e)
        if (!ajouterPlace(*e, v)) break;
    }
    debut = places + index->Places[JoursPart::kJours];
    if (valeurs != nullptr) valeurs += index->Valeurs[JoursPart::kJours];
    jour = JoursPart::kJours;
  }
  // The day of the places met, counted along them (they come in place order).
  const int32_t w = parJours ? creneauxParJour : 0;
  int32_t finJour = parJours ? (jour + 1) * w : nombrePlaces_;
  for (const PlacePart* e = debut; e < places + nombre; ++e) {
    const int32_t p = e->Place;
    const bool parSemaine = (e->Refus & kValeursParSemaine) != 0;
    if (parJours) {
      while (p >= finJour) {
        ++jour;
        finJour += w;
      }
      if (jour < 32 && ((jours >> jour) & 1) == 0) {
        if (parSemaine) {
          valeurs += parPlace;
        } else if (valeurs == nullptr) {
          // No values week by week to count along: the places up to the next day asked are passed
          // at once (the days from 32 are always asked).
          const uint32_t apres = jour < 31 ? jours & ~((uint32_t{2} << jour) - 1) : 0;
          const int32_t suivant = apres != 0 ? std::countr_zero(apres) : 32;
          const auto premiere = static_cast<int64_t>(suivant) * w;
          e = std::lower_bound(e + 1, places + nombre, premiere,
                               [](const PlacePart& a, int64_t place) { return a.Place < place; }) -
              1;
        }
        continue;
      }
    }
    if (!ajouterPlace(*e, valeurs)) break;
  }
  refusPlaces_ |= refusPlaces;
  refusAuDela_ = refusAuDela_ || refusAuDela;
  attente_ = attente_ || attente;
  borneHaute_ = borneHaute_ || haute;
}

bool TValPlaces::BorneDepassee() const {
  CompleterParts();
  if (!borneHaute_) return false;
  // A record not yet zeroed has no bound: only the others are read.
  if (perimees_ != 0) {
    bool depassee = false;
    PourChaque(~perimees_ & PlacesDesJours(~0u, 0, true),
               [&](int p) { depassee = depassee || places_[static_cast<size_t>(p)].Borne > 32766; });
    return depassee;
  }
  for (const Enregistrement& r : places_)
    if (r.Borne > 32766) return true;
  return false;
}

void TValPlaces::ViderPerimees(uint64_t places) const {
  perimees_ &= ~places;
  // Each run of places zeroed in one pass.
  while (places != 0) {
    const int debut = std::countr_zero(places);
    const int longueur = std::countr_zero(~(places >> debut));
    std::memset(static_cast<void*>(&places_[static_cast<size_t>(debut)]), 0,
                static_cast<size_t>(longueur) * sizeof(Enregistrement));
    places = debut + longueur >= 64 ? 0 : places & (~uint64_t{0} << (debut + longueur));
  }
}

inline uint64_t TValPlaces::PlacesDesJours(uint32_t jours, int32_t creneauxParJour, bool auDela) const {
  const uint64_t toutes = nombrePlaces_ >= 64 ? ~uint64_t{0} : (uint64_t{1} << nombrePlaces_) - 1;
  if (jours == ~0u || creneauxParJour <= 0) return toutes;
  if (creneauxParJour >= 64) return (jours & 1) != 0 ? toutes : 0;
  // The days that have places among the first 64, each day asked taken at once; days from the 32nd
  // lie there only when a day has one slot.
  const int32_t nombreJours = (std::min(nombrePlaces_, 64) + creneauxParJour - 1) / creneauxParJour;
  const uint32_t demandes = nombreJours >= 32 ? jours : jours & ((uint32_t{1} << nombreJours) - 1);
  uint64_t places = auDela && nombreJours > 32 ? ~uint64_t{0} << 32 : 0;
  const uint64_t jour = (uint64_t{1} << creneauxParJour) - 1;
  PourChaque(demandes, [&](int d) { places |= jour << (d * creneauxParJour); });
  return places & toutes;
}

TValPlaces::ChoixSemaines TValPlaces::ChoisirSemaines(int32_t place, const TypeDomaineHebdomadaire& libres,
                                                      const TypeDomaineHebdomadaire& prefereesLibres,
                                                      int32_t requises) {
  Completer();
  ChoixSemaines c;
  AjouterEnAttente();
  Enregistrement* r = Rec(place);
  if (r == nullptr) return c;
  int32_t n = 0;
  TypeDomaineHebdomadaire candidates = libres;
  auto prendre = [&](int w) {
    c.Retenues.Inclure(w);
    M::AjouterSature(c.Valeur, Lue(r->Valeurs[w]));
    ++n;
  };
  if (!prefereesLibres.EstVide()) {
    const int32_t np = Compter(prefereesLibres);
    if (np > requises) {
      c.Preferees = requises;
      candidates = prefereesLibres;
    } else {
      c.Preferees = np;
      for (int w = 1; w <= 52; ++w)
        if (prefereesLibres.Contient(w)) prendre(w);
    }
  }
  // Tiers of equal value, best first, while a whole tier fits; the search stops at the first empty
  // tier, so weeks below the impossible value never make it loop.
  uint64_t motPalier = 0;
  for (;;) {
    const uint64_t restantes = Mot(candidates) & ~Mot(c.Retenues);
    motPalier = 0;
    if (restantes == 0) break;
    int32_t haut = M::kMoinsInfini16;
    PourChaque(restantes, [&](int w) { haut = std::max(haut, Lue(r->Valeurs[w])); });
    PourChaque(restantes, [&](int w) {
      if (Lue(r->Valeurs[w]) == haut) motPalier |= uint64_t{1} << w;
    });
    if (n + bits_semaines::Nombre(motPalier) > requises) break;
    PourChaque(motPalier, prendre);
    motPalier = 0;
    if (n >= requises) break;
  }
  TypeDomaineHebdomadaire palier = bits_semaines::Domaine(motPalier);
  auto dansT = [&](int w) { return w < 1 || w > 52 || c.Retenues.Contient(w); };
  auto passe = [&](auto accepte) {
    for (int w = 1; w <= 52 && n < requises; ++w)
      if (palier.Contient(w) && accepte(w)) {
        palier.Exclure(w);
        prendre(w);
      }
  };
  if (n < requises && !c.Retenues.EstVide()) passe([&](int w) { return dansT(w - 1) && dansT(w + 1); });
  if (n < requises && !c.Retenues.EstVide()) passe([&](int w) { return dansT(w - 1) || dansT(w + 1); });
  if (n < requises) passe([](int) { return true; });
  return c;
}

TValPlaces::MeilleurePlace TValPlaces::ChoisirMeilleurePlace(const TypeDomaineHebdomadaire& semaines, int32_t requises,
                                                             std::span<const uint32_t> placesCourantes, int32_t duree,
                                                             const TypeDomaineHebdomadaire& preferees) {
  // The kept choice an evaluation left for this choice, read and written by it alone.
  ChoixGarde* const choix = choixGarde_;
  const bool repris = choixRepris_;
  choixGarde_ = nullptr;
  choixRepris_ = false;
  // The fields a choice before left to write are written before this one writes its own.
  if (joursChoixRepris_ != 0) Completer();
  const int32_t W = std::max(1, Geometrie.CreneauxParJour);
  const int32_t demi = Reglages.PlaceDemiJournee;
  // The current places as bits (those past the 64th looked up in the set).
  uint64_t courantes = 0;
  bool courantesAuDela = false;
  for (const uint32_t p : placesCourantes) {
    if (p < 64) courantes |= uint64_t{1} << p;
    else courantesAuDela = true;
  }
  const uint64_t brutSemaines = bits_semaines::Brut(semaines);
  if (!EvaluationDiagnostiquee && bits_semaines::Nombre(Mot(semaines)) <= requises) {
    // `repris`: the kept choice held the days left out when the evaluation made them so (and has been
    // marked as no longer holding, until this choice writes it whole).
    const bool reprendre = choix != nullptr && repris && choix->Semaines == brutSemaines &&
                           choix->Courantes == courantes && !courantesAuDela && choix->Requises == requises &&
                           choix->Duree == duree && choix->DemiJournee == demi && choix->Creneaux == W &&
                           choix->NombrePlaces == nombrePlaces_ &&
                           choix->Regrouper == OptionsPlacementCalcul.RegrouperAutourDemiJournee;
    if (choix != nullptr) choix->Valide = false;
    return ChoisirParJours(brutSemaines, requises, courantes, courantesAuDela, placesCourantes, duree, choix,
                           reprendre);
  }
  if (choix != nullptr) choix->Valide = false;
  Completer();
  MeilleurePlace m;
  AjouterEnAttente();
  m.Place = static_cast<uint32_t>(nombrePlaces_);
  m.Valeur = m.SecondeValeur = M::kMoinsInfini;
  int32_t meilleuresLibres = 0, meilleuresPref = 0, secondesPref = 0;
  int32_t meilleureDistance = M::kPlusInfini;
  // A place where every week asked is free sums them on every lane of the weeks' mask.
  const uint64_t motSemaines = Mot(semaines);
  const MasqueSemaines masqueSemaines(motSemaines);
  // A place's free weeks as a word of the set's bits (all of them, as the sets' difference keeps
  // them), made into a set only where one is kept or chosen from: a set made in memory and read
  // back as a word waits at every place. The place's day and slot are counted along the places.
  for (int32_t p = 0, jour = 0, creneau = 0; p < nombrePlaces_; ++p) {
    if (p != 0 && ++creneau == W) {
      creneau = 0;
      ++jour;
    }
    Enregistrement& r = places_[static_cast<size_t>(p)];
    const uint64_t brutLibres = brutSemaines & ~bits_semaines::Brut(r.Refusees);
    const uint64_t motLibres = brutLibres & bits_semaines::kSemaines;
    const int32_t c = bits_semaines::Nombre(motLibres);
    if (c == 0 && requises > 0) continue;
    int32_t valeur = 0;
    r.Possible = c >= requises ? 1 : 0;
    if (r.Possible) {
      ++m.Faisables;
      if (jour < 7) ++m.ParJour[jour];
    }
    int32_t distance = creneau;
    if (OptionsPlacementCalcul.RegrouperAutourDemiJournee)
      distance = std::min(std::abs(demi - distance), std::abs(demi - distance - duree));
    const bool courante = p < 64 ? ((courantes >> p) & 1) != 0
                                 : courantesAuDela && Listee(placesCourantes, static_cast<uint32_t>(p));
    const auto gagneEgalite = [&](int32_t v, int32_t bestV) {
      return v > bestV || (v == bestV && (courante || distance < meilleureDistance));
    };
    if (c <= requises) {
      if (EvaluationDiagnostiquee || c >= meilleuresLibres) {
        if (c == requises) bits_semaines::EcrireBrut(r.Retenues, brutLibres);
        valeur = ValeurLibres(r.Valeurs, motLibres, motSemaines, masqueSemaines.Voies, 0, masqueSemaines.Voies);
        if (c > meilleuresLibres || (c == meilleuresLibres && gagneEgalite(valeur, m.Valeur))) {
          m.Place = static_cast<uint32_t>(p);
          bits_semaines::EcrireBrut(m.Semaines, brutLibres);
          meilleureDistance = courante ? 0 : distance;
          m.SecondeValeur = c > meilleuresLibres ? M::kMoinsInfini : m.Valeur;
          m.Valeur = valeur;
          meilleuresLibres = c;
        } else if (c == meilleuresLibres && valeur > m.SecondeValeur) {
          m.SecondeValeur = valeur;
        }
      }
    } else {
      const TypeDomaineHebdomadaire libres = bits_semaines::Domaine(brutLibres);
      const ChoixSemaines choix = ChoisirSemaines(p, libres, libres & preferees, requises);
      r.Retenues = choix.Retenues;
      valeur = choix.Valeur;
      if (meilleuresLibres < requises || choix.Preferees > meilleuresPref ||
          (choix.Preferees == meilleuresPref && gagneEgalite(valeur, m.Valeur))) {
        m.Place = static_cast<uint32_t>(p);
        m.Semaines = choix.Retenues;
        meilleureDistance = courante ? 0 : distance;
        m.SecondeValeur = m.Valeur;
        m.Valeur = valeur;
        secondesPref = meilleuresPref;
        meilleuresPref = choix.Preferees;
      } else if (choix.Preferees > secondesPref || (choix.Preferees == secondesPref && valeur > m.SecondeValeur)) {
        m.SecondeValeur = valeur;
        secondesPref = choix.Preferees;
      }
      meilleuresLibres = requises;
    }
    r.Valeur = valeur;
  }
  if (meilleuresLibres < requises) m.Valeur = m.SecondeValeur = M::kMoinsInfini;
  return m;
}

TValPlaces::MeilleurePlace TValPlaces::ChoisirParJours(uint64_t brutSemaines, int32_t requises, uint64_t courantes,
                                                       bool courantesAuDela, std::span<const uint32_t> placesCourantes,
                                                       int32_t duree, ChoixGarde* choix, bool reprendre) {
  // The days left out of the places are read from the kept choice, or from the places made whole.
  const uint32_t lus = reprendre ? joursDifferes_ : 0;
  if (!reprendre) Completer();
  const int32_t W = std::max(1, Geometrie.CreneauxParJour);
  // The places of the days read from the kept choice are not read.
  if (perimees_ != 0) ViderPerimees(perimees_ & ~PlacesDesJours(lus, W, false));
  const int32_t demi = Reglages.PlaceDemiJournee;
  const bool regrouper = OptionsPlacementCalcul.RegrouperAutourDemiJournee;
  const uint64_t motSemaines = brutSemaines & bits_semaines::kSemaines;
  const MasqueSemaines& masqueSemaines = masqueChoix.De(motSemaines);
  // The parts' pending values are read with the week values rather than added to them first: the
  // choice writes no week value, and they stay pending for whatever reads those (none, usually,
  // before the table is filled again).
  const MasqueSemaines& masqueAttente = masqueAttenteChoix.De(attente_ ? motEnAttente_ : 0);
  const uint16_t* const enAttente = enAttente_.data();
  // The choice over the days as over the places: a day's share, made of its places alone, meets the
  // days before it as its places would have met them one by one (the most free weeks first, then the
  // value, then a current place, then the smaller distance, the first place met on a tie).
  int32_t libres = 0, valeur = M::kMoinsInfini, seconde = M::kMoinsInfini, distanceMeilleure = M::kPlusInfini;
  uint32_t place = static_cast<uint32_t>(nombrePlaces_);
  uint64_t semainesMeilleure = 0;
  int32_t faisables = 0;
  int32_t parJour[7] = {};
  for (int32_t jour = 0; jour * W < nombrePlaces_; ++jour) {
    ChoixJour j;
    if (jour < 8 && ((lus >> jour) & 1) != 0) {
      j = choix->Jours[jour];
      libresAvant_[jour] = libres;
    } else {
      j.Valeur = j.Seconde = M::kMoinsInfini;
      int32_t distanceJour = M::kPlusInfini;
      // The most free weeks of a place met so far, over every day (what the places' fields follow).
      int32_t libresEnTout = libres;
      for (int32_t p = jour * W; p < std::min(nombrePlaces_, (jour + 1) * W); ++p) {
        Enregistrement& r = places_[static_cast<size_t>(p)];
        LibresPlace l;
        if (!Libres(r, brutSemaines, requises, l)) continue;
        const uint64_t brutLibres = l.Brut;
        const int32_t c = l.Nombre;
        if (r.Possible) ++j.Faisables;
        int32_t distance = p - jour * W;
        if (regrouper) distance = std::min(std::abs(demi - distance), std::abs(demi - distance - duree));
        const bool courante = p < 64 ? ((courantes >> p) & 1) != 0
                                     : courantesAuDela && Listee(placesCourantes, static_cast<uint32_t>(p));
        const int32_t libresAvant = j.Libres;
        int32_t v = 0;
        if (c >= j.Libres) {
          v = ValeurLibres(r.Valeurs, l.Mot, motSemaines, masqueSemaines.Voies, enAttente[p], masqueAttente.Voies);
          if (c > j.Libres || v > j.Valeur || (v == j.Valeur && (courante || distance < distanceJour))) {
            j.Seconde = c > j.Libres ? M::kMoinsInfini : j.Valeur;
            j.Valeur = v;
            j.Place = static_cast<uint16_t>(p);
            j.Semaines = brutLibres;
            j.Distance = distance;
            j.Courante = courante;
            distanceJour = courante ? 0 : distance;
            j.Libres = static_cast<uint8_t>(c);
          } else if (c == j.Libres && v > j.Seconde) {
            j.Seconde = v;
          }
        }
        EcrireChoix(r, l, requises, libresEnTout, v);
        libresEnTout = std::max(libresEnTout, c);
        if (courante) {
          j.CouranteVisitee = true;
          j.PlaceCourante = static_cast<uint16_t>(p);
          j.LibresCourante = static_cast<uint8_t>(c);
          j.LibresAvantCourante = static_cast<uint8_t>(libresAvant);
          j.ValeurCourante = v;
        }
        j.Visitee = true;
      }
      if (choix != nullptr && jour < 8) choix->Jours[jour] = j;
    }
    if (jour < 8) joursChoix_[jour] = j;
    if (!j.Visitee) continue;
    faisables += j.Faisables;
    if (jour < 7) parJour[jour] += j.Faisables;
    if (j.Libres > libres ||
        (j.Libres == libres && (j.Valeur > valeur || (j.Valeur == valeur && (j.Courante || j.Distance < distanceMeilleure))))) {
      seconde = j.Libres > libres ? j.Seconde : std::max(valeur, j.Seconde);
      valeur = j.Valeur;
      place = j.Place;
      semainesMeilleure = j.Semaines;
      distanceMeilleure = j.Courante ? 0 : j.Distance;
      libres = j.Libres;
    } else if (j.Libres == libres) {
      seconde = std::max(seconde, j.Valeur);
    }
  }
  MeilleurePlace m;
  m.Place = place;
  if (place != static_cast<uint32_t>(nombrePlaces_)) bits_semaines::EcrireBrut(m.Semaines, semainesMeilleure);
  m.Valeur = valeur;
  m.SecondeValeur = seconde;
  m.Faisables = faisables;
  std::copy(std::begin(parJour), std::end(parJour), std::begin(m.ParJour));
  if (libres < requises) m.Valeur = m.SecondeValeur = M::kMoinsInfini;
  placeChoisie_ = place;
  valeurChoisie_ = valeur;
  joursChoixRepris_ = lus;
  brutChoix_ = brutSemaines;
  requisesChoix_ = requises;
  if (choix != nullptr) {
    choix->Semaines = brutSemaines;
    choix->Courantes = courantes;
    choix->Requises = requises;
    choix->Duree = duree;
    choix->DemiJournee = demi;
    choix->Creneaux = W;
    choix->NombrePlaces = nombrePlaces_;
    choix->Regrouper = regrouper;
    choix->Valide = !courantesAuDela;
  }
  return m;
}

void CreerValeursPlaces(int32_t nombrePlaces) {
  LibererValeursPlaces();
  ValeursPlaces = new TValPlaces(nombrePlaces, 2);
}

void LibererValeursPlaces() {
  delete ValeursPlaces;
  ValeursPlaces = nullptr;
}

int32_t CalculerScoreOrdre(int32_t meilleureValeur, int32_t secondeValeur, int32_t duree, int32_t nombreRessources,
                           int32_t faisables, int32_t semainesVoulues) {
  int32_t score;
  if (secondeValeur > M::kMoinsInfini) {
    score = secondeValeur;
    M::AjouterSature(score, meilleureValeur == M::kMoinsInfini ? M::kPlusInfini : -meilleureValeur);
  } else {
    int32_t base = M::MultiplierSature(31, duree);
    M::AjouterSature(base, nombreRessources);
    score = M::MultiplierSature(-10, base);
  }
  score = M::MultiplierSature(Poids(kPoidsScoreOrdre), score);
  M::AjouterSature(score, M::MultiplierSature(10, M::MultiplierSature(faisables, faisables)));
  if (semainesVoulues < 52) M::AjouterSature(score, M::MultiplierSature(10, 52 - semainesVoulues));
  return score;
}
