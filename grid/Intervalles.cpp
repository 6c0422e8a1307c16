#include "grid/Intervalles.h"

#include <algorithm>
#include <cstdint>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Xi.h"

using velcor::format_binaire::EncoderLE;

ConversionGrilleAncienne ConversionCreneaux;

namespace {

// An owner's interval while a local change is worked out; Numero 0 for one not yet in the table.
struct IntervalleEnCours {
  uint32_t Numero = 0;
  int32_t Premier = 0;
  int32_t Dernier = 0;
  TypeDomaineHebdomadaire Semaines;
  bool Modifie = false;
};

constexpr size_t kGardeIntervalles = 8;

// Both kinds of one owner, and the records the change deletes.
struct ChangementIntervalles {
  std::vector<IntervalleEnCours> Genres[2];
  // The first and last slots of each list's intervals, entry for entry, kept apart so that looking
  // for the intervals a change meets runs over packed words.
  // Each ends with kGardeIntervalles entries that meet nothing, so that the search reads whole
  // blocks of eight up to the last interval.
  std::vector<int32_t> Premiers[2] = {std::vector<int32_t>(kGardeIntervalles, INT32_MAX),
                                      std::vector<int32_t>(kGardeIntervalles, INT32_MAX)};
  std::vector<int32_t> Derniers[2] = {std::vector<int32_t>(kGardeIntervalles, INT32_MIN),
                                      std::vector<int32_t>(kGardeIntervalles, INT32_MIN)};
  // The records read come first in each list, the intervals made by the change after them (a new
  // one is always added at the end): how many of each list are records, and which of them were
  // changed in place (their places in the list).
  size_t Anciens[2] = {0, 0};
  std::vector<size_t> AnciensModifies[2];
  std::vector<uint32_t> Supprimes;
  // Working lists of the writing, kept with the intervals so that a run of changes reuses them.
  std::vector<std::pair<uint8_t, const IntervalleEnCours*>> Nouveaux;
  std::vector<uint32_t> Numeros, Inseres;
  int32_t Pas = 0;  // steps taken: a bound against a rule that would never settle
  int32_t Profondeur = 0;  // nested steps now: the stack runs out long before the steps would
  bool Echec = false;
};
constexpr int32_t kPasMaximumIntervalles = 100000;
// Each nested step settles one interval of the owner, and an owner has no more intervals of a kind
// than the week has places; a rule that nests deeper never settles and fails the change instead.
constexpr int32_t kProfondeurMaximumIntervalles = 2000;

// One step of a change: false, the change failed, when the steps or their nesting pass their bound.
class PasIntervalles {
 public:
  explicit PasIntervalles(ChangementIntervalles& c) : c_(c) {
    ++c_.Profondeur;
    if (++c_.Pas > kPasMaximumIntervalles || c_.Profondeur > kProfondeurMaximumIntervalles) c_.Echec = true;
  }
  ~PasIntervalles() { --c_.Profondeur; }
  PasIntervalles(const PasIntervalles&) = delete;
  PasIntervalles& operator=(const PasIntervalles&) = delete;
  bool Permis() const { return !c_.Echec; }

 private:
  ChangementIntervalles& c_;
};

TypeIndisponibilite* TableIntervalles(int32_t table) {
  if (table == kEmplacementIndisponibilitesRessources) return TableIndisponibilitesRessources;
  if (table == kEmplacementIndisponibilitesCours) return TableIndisponibilitesCours;
  return nullptr;
}
int32_t EmplacementProprietaireIntervalles(int32_t table) {
  return table == kEmplacementIndisponibilitesRessources ? kEmplacementRessources : kEmplacementCours;
}

bool SeRencontrentIntervalles(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return !(a & b).EstVide();
}

// The records of an owner and kind in the order of the owner index.
std::vector<uint32_t> NumerosIntervalles(TypeIndisponibilite* t, uint32_t proprietaire, uint8_t genre) {
  std::vector<uint32_t> numeros;
  if (t == nullptr || proprietaire == 0) return numeros;
  *t = TypeIndisponibilite{};
  t->Proprietaire = proprietaire;
  t->Genre = genre;
  XiChercher(t, kIndexIndisponibiliteProprietaire);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && t->Proprietaire == proprietaire && t->Genre == genre;
       b = XiSuivant(t, kIndexIndisponibiliteProprietaire))
    numeros.push_back(XiNumeroCourant(t));
  return numeros;
}

void PlacerIntervalle(ChangementIntervalles& c, uint8_t genre, const IntervalleEnCours& i) {
  c.Genres[genre].push_back(i);
  c.Premiers[genre].insert(c.Premiers[genre].end() - kGardeIntervalles, i.Premier);
  c.Derniers[genre].insert(c.Derniers[genre].end() - kGardeIntervalles, i.Dernier);
}

ChangementIntervalles ChargerIntervalles(TypeIndisponibilite* t, uint32_t proprietaire) {
  ChangementIntervalles c;
  for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite})
    for (uint32_t n : NumerosIntervalles(t, proprietaire, genre))
      if (XiAllerA(t, n))
        PlacerIntervalle(c, genre, {n, static_cast<int32_t>(t->Premier), static_cast<int32_t>(t->Dernier), t->Semaines, false});
  for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite}) c.Anciens[genre] = c.Genres[genre].size();
  return c;
}

void OterIntervalle(ChangementIntervalles& c, uint8_t genre, size_t i) {
  if (c.Genres[genre][i].Numero != 0) c.Supprimes.push_back(c.Genres[genre][i].Numero);
  if (i < c.Anciens[genre]) {
    --c.Anciens[genre];
    std::vector<size_t>& modifies = c.AnciensModifies[genre];
    modifies.erase(std::remove(modifies.begin(), modifies.end(), i), modifies.end());
    for (size_t& m : modifies) m -= m > i ? 1 : 0;
  }
  c.Genres[genre].erase(c.Genres[genre].begin() + static_cast<std::ptrdiff_t>(i));
  c.Premiers[genre].erase(c.Premiers[genre].begin() + static_cast<std::ptrdiff_t>(i));
  c.Derniers[genre].erase(c.Derniers[genre].begin() + static_cast<std::ptrdiff_t>(i));
}

// The first interval of a kind, from `depuis` in list order, whose slots meet [premier, dernier]
// and, when `semaines` is given, whose weeks meet them; the list's size when none does. Blocks of
// eight are tested with four-wide compares and no branch: most intervals of an owner are far from
// the slots a change touches.
size_t IntervalleRencontre(const ChangementIntervalles& c, uint8_t genre, size_t depuis, int32_t premier,
                           int32_t dernier, const TypeDomaineHebdomadaire* semaines = nullptr) {
  const int32_t* p = c.Premiers[genre].data();
  const int32_t* d = c.Derniers[genre].data();
  const size_t n = c.Genres[genre].size();
#if defined(__SSE2__)
  const __m128i haut = _mm_set1_epi32(dernier), bas = _mm_set1_epi32(premier);
  // The intervals among four that miss [premier, dernier] (first after its end or last before
  // its start), one bit each.
  const auto manquent = [&](size_t i) {
    const __m128i apres = _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), haut);
    const __m128i avant = _mm_cmpgt_epi32(bas, _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(apres, avant))));
  };
#else
  const auto manquent = [&](size_t i) {
    unsigned m = 0;
    for (size_t k = 0; k < 4; ++k) m |= (p[i + k] > dernier || d[i + k] < premier) ? 1u << k : 0u;
    return m;
  };
#endif
  // The guard entries after the last interval meet nothing: a block starting before n is whole.
  for (size_t i = depuis; i < n; i += 8)
    for (unsigned b = ~(manquent(i) | (manquent(i + 4) << 4)) & 0xFFu; b != 0; b &= b - 1) {
      const size_t k = i + static_cast<size_t>(std::countr_zero(b));
      if (semaines == nullptr || SeRencontrentIntervalles(c.Genres[genre][k].Semaines, *semaines)) return k;
    }
  return n;
}

bool Chevauchent(int32_t a, int32_t c, const IntervalleEnCours& j) { return c >= j.Premier && j.Dernier >= a; }

void RetirerEnMemoire(ChangementIntervalles& c, int32_t a, int32_t b, const TypeDomaineHebdomadaire& w, uint8_t genre);

void AjouterEnMemoire(ChangementIntervalles& c, int32_t a, int32_t b, const TypeDomaineHebdomadaire& w, uint8_t genre) {
  if (c.Echec || a < 0 || b < a || w.EstVide()) return;
  const PasIntervalles pas(c);
  if (!pas.Permis()) return;
  // An unavailability takes the place of the wishes under it.
  if (genre == kGenreIndisponibilite) RetirerEnMemoire(c, a, b, w, kGenreVoeu);
  // A wish never covers an unavailability: it goes around the first one in its way.
  if (genre == kGenreVoeu)
    if (const size_t k = IntervalleRencontre(c, kGenreIndisponibilite, 0, a, b, &w);
        k < c.Genres[kGenreIndisponibilite].size()) {
      const IntervalleEnCours indispo = c.Genres[kGenreIndisponibilite][k];
      if (a < indispo.Premier) AjouterEnMemoire(c, a, indispo.Premier - 1, w, genre);
      if (indispo.Dernier < b) AjouterEnMemoire(c, indispo.Dernier + 1, b, w, genre);
      AjouterEnMemoire(c, std::max(a, indispo.Premier), std::min(b, indispo.Dernier), w - indispo.Semaines, genre);
      return;
    }
  std::vector<IntervalleEnCours>& liste = c.Genres[genre];
  // Only an interval overlapping or touching [a, b] is merged or split.
  for (size_t i = IntervalleRencontre(c, genre, 0, a - 1, b + 1); i < liste.size();
       i = IntervalleRencontre(c, genre, i + 1, a - 1, b + 1)) {
    const IntervalleEnCours j = liste[i];
    if (Chevauchent(a, b, j)) {
      if (j.Semaines == w) {
        const int32_t premier = std::min(a, j.Premier), dernier = std::max(b, j.Dernier);
        if (premier == j.Premier && dernier == j.Dernier) return;  // already covered
        OterIntervalle(c, genre, i);
        AjouterEnMemoire(c, premier, dernier, w, genre);
        return;
      }
      const PiecesIntervalles p = DecouperIntervalles(a, b, j.Premier, j.Dernier);
      OterIntervalle(c, genre, i);
      AjouterEnMemoire(c, p.CommunPremier, p.CommunDernier, w | j.Semaines, genre);
      if (p.GauchePremier >= 0) AjouterEnMemoire(c, p.GauchePremier, p.GaucheDernier, p.GaucheDuNouveau ? w : j.Semaines, genre);
      if (p.DroitePremier >= 0) AjouterEnMemoire(c, p.DroitePremier, p.DroiteDernier, p.DroiteDuNouveau ? w : j.Semaines, genre);
      return;
    }
    if ((b + 1 == j.Premier || a == j.Dernier + 1) && j.Semaines == w) {
      OterIntervalle(c, genre, i);
      AjouterEnMemoire(c, std::min(a, j.Premier), std::max(b, j.Dernier), w, genre);
      return;
    }
  }
  PlacerIntervalle(c, genre, {0, a, b, w, true});
}

void RetirerEnMemoire(ChangementIntervalles& c, int32_t a, int32_t b, const TypeDomaineHebdomadaire& w, uint8_t genre) {
  if (c.Echec || a < 0 || b < a || w.EstVide()) return;
  const PasIntervalles pas(c);
  if (!pas.Permis()) return;
  std::vector<IntervalleEnCours>& liste = c.Genres[genre];
  // An interval whose weeks the removal does not meet stays whole.
  if (const size_t i = IntervalleRencontre(c, genre, 0, a, b, &w); i < liste.size()) {
    const IntervalleEnCours j = liste[i];
    const PiecesIntervalles p = DecouperIntervalles(a, b, j.Premier, j.Dernier);
    const TypeDomaineHebdomadaire restantes = j.Semaines - w;
    if (!restantes.EstVide()) {
      liste[i].Premier = p.CommunPremier;
      liste[i].Dernier = p.CommunDernier;
      c.Premiers[genre][i] = p.CommunPremier;
      c.Derniers[genre][i] = p.CommunDernier;
      liste[i].Semaines = restantes;
      if (i < c.Anciens[genre] && !liste[i].Modifie) c.AnciensModifies[genre].push_back(i);
      liste[i].Modifie = true;
    } else {
      OterIntervalle(c, genre, i);
    }
    const auto piece = [&](int32_t premier, int32_t dernier, bool duRetrait) {
      if (premier < 0) return;
      if (duRetrait)
        RetirerEnMemoire(c, premier, dernier, w, genre);
      else
        PlacerIntervalle(c, genre, {0, premier, dernier, j.Semaines, true});
    };
    piece(p.GauchePremier, p.GaucheDernier, p.GaucheDuNouveau);
    piece(p.DroitePremier, p.DroiteDernier, p.DroiteDuNouveau);
    return;
  }
}

// Writes a worked-out change: the room is checked first, the new records go in before anything is
// changed or deleted, and an insertion refused midway takes the new ones out again. A record the
// change drops takes one of the new intervals instead (a modification), so that a merge or a split
// needs no more room than the pieces it adds. `c.Numeros` gets the records of the new intervals,
// in the order of the kinds and of the lists.
bool EcrireChangement(TypeIndisponibilite* t, int32_t table, uint32_t proprietaire, ChangementIntervalles& c) {
  std::vector<uint32_t>& numeros = c.Numeros;
  numeros.clear();
  if (c.Echec) return false;
  std::vector<std::pair<uint8_t, const IntervalleEnCours*>>& nouveaux = c.Nouveaux;
  nouveaux.clear();
  for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite})
    for (size_t k = c.Anciens[genre]; k < c.Genres[genre].size(); ++k) nouveaux.emplace_back(genre, &c.Genres[genre][k]);
  const size_t repris = std::min(nouveaux.size(), c.Supprimes.size());
  const size_t aInserer = nouveaux.size() - repris;
  const TableXi* entete = XiEntete(t);
  if (entete->Maximum != -1 && static_cast<size_t>(entete->Nombre) + aInserer > static_cast<size_t>(entete->Maximum)) return false;
  const int32_t numeroTable = NumerosTables[table];
  const auto remplir = [&](uint8_t genre, const IntervalleEnCours& i) {
    t->Genre = genre;
    t->Proprietaire = proprietaire;
    t->Premier = static_cast<uint32_t>(i.Premier);
    t->Dernier = static_cast<uint32_t>(i.Dernier);
    t->Semaines = i.Semaines;
  };
  numeros.assign(nouveaux.size(), 0);
  std::vector<uint32_t>& inseres = c.Inseres;
  inseres.clear();
  for (size_t k = repris; k < nouveaux.size(); ++k) {
    *t = TypeIndisponibilite{};
    remplir(nouveaux[k].first, *nouveaux[k].second);
    if (!XiInserer(t)) {
      for (uint32_t n : inseres)
        if (XiAllerA(t, n)) XiSupprimer(t);
      numeros.clear();
      return false;
    }
    numeros[k] = XiNumeroCourant(t);
    inseres.push_back(numeros[k]);
  }
  for (uint32_t n : inseres)
    if (XiAllerA(t, n)) NotifierModificationTable(kOperationInsertion, numeroTable, t->Ident);
  for (size_t k = 0; k < repris; ++k) {
    if (!XiAllerA(t, c.Supprimes[k])) continue;
    remplir(nouveaux[k].first, *nouveaux[k].second);
    if (XiModifier(t)) NotifierModificationTable(kOperationModification, numeroTable, t->Ident);
    numeros[k] = c.Supprimes[k];
  }
  for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite}) {
    // In the order of the list, as the records were read.
    std::sort(c.AnciensModifies[genre].begin(), c.AnciensModifies[genre].end());
    for (size_t k : c.AnciensModifies[genre]) {
      const IntervalleEnCours& i = c.Genres[genre][k];
      if (i.Numero == 0 || !i.Modifie || !XiAllerA(t, i.Numero)) continue;
      t->Premier = static_cast<uint32_t>(i.Premier);
      t->Dernier = static_cast<uint32_t>(i.Dernier);
      t->Semaines = i.Semaines;
      if (XiModifier(t)) NotifierModificationTable(kOperationModification, numeroTable, t->Ident);
    }
  }
  for (size_t k = repris; k < c.Supprimes.size(); ++k) {
    const uint32_t n = c.Supprimes[k];
    if (!XiAllerA(t, n)) continue;
    NotifierModificationTable(kOperationSuppression, numeroTable, t->Ident);
    if (XiAllerA(t, n)) XiSupprimer(t);
  }
  return true;
}

// The last owner's intervals as written here: a run of changes on one owner (a drag, a standard
// week written back) reads them once. Any change of any table since makes it stale.
struct MemoireIntervalles {
  const TypeIndisponibilite* Table = nullptr;
  uint32_t Proprietaire = 0;
  uint64_t Modifications = 0;
  ChangementIntervalles Intervalles;
};
MemoireIntervalles memoireIntervalles;

ChangementIntervalles IntervallesDuProprietaire(TypeIndisponibilite* t, uint32_t proprietaire) {
  MemoireIntervalles& m = memoireIntervalles;
  const bool valable = m.Table == t && m.Proprietaire == proprietaire && m.Modifications == XiCompteurModifications();
  // Taken out rather than copied: the change puts it back once written.
  ChangementIntervalles c = valable ? std::move(m.Intervalles) : ChargerIntervalles(t, proprietaire);
  // No longer valid; what was moved out is never read again (a fresh one would cost its guards).
  m.Table = nullptr;
  m.Proprietaire = 0;
  return c;
}

// After a change written whole: the owner's intervals with the numbers of the new records.
void RetenirIntervalles(TypeIndisponibilite* t, uint32_t proprietaire, ChangementIntervalles c) {
  size_t k = 0;
  for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite}) {
    std::vector<IntervalleEnCours>& liste = c.Genres[genre];
    for (size_t n : c.AnciensModifies[genre]) liste[n].Modifie = false;
    c.AnciensModifies[genre].clear();
    for (size_t n = c.Anciens[genre]; n < liste.size(); ++n) {
      IntervalleEnCours& i = liste[n];
      if (i.Numero == 0) i.Numero = k < c.Numeros.size() ? c.Numeros[k++] : 0;
      i.Modifie = false;
    }
    c.Anciens[genre] = liste.size();
  }
  c.Supprimes.clear();
  c.Pas = 0;
  memoireIntervalles = {t, proprietaire, XiCompteurModifications(), std::move(c)};
}

bool ChangerLocal(bool ajouter, uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                  const TypeDomaineHebdomadaire& semaines, uint8_t genre) {
  TypeIndisponibilite* t = TableIntervalles(table);
  if (t == nullptr || genre > kGenreIndisponibilite || !NumeroExiste(EmplacementProprietaireIntervalles(table), proprietaire))
    return false;
  if (premier > static_cast<uint32_t>(INT32_MAX) || dernier > static_cast<uint32_t>(INT32_MAX)) return false;
  const uint32_t courant = XiNumeroCourant(t);
  ChangementIntervalles c = IntervallesDuProprietaire(t, proprietaire);
  if (ajouter)
    AjouterEnMemoire(c, static_cast<int32_t>(premier), static_cast<int32_t>(dernier), semaines, genre);
  else
    RetirerEnMemoire(c, static_cast<int32_t>(premier), static_cast<int32_t>(dernier), semaines, genre);
  const bool fait = EcrireChangement(t, table, proprietaire, c);
  if (courant != 0) XiAllerA(t, courant);
  if (fait) RetenirIntervalles(t, proprietaire, std::move(c));
  else memoireIntervalles = {};
  return fait;
}

void PayloadIntervalle(int32_t ident, int32_t table, uint32_t premier, uint32_t dernier,
                       const TypeDomaineHebdomadaire& semaines, uint8_t genre, uint8_t (&o)[kTaillePayloadIntervalle]) {
  std::fill(std::begin(o), std::end(o), uint8_t{0});
  EncoderLE<int32_t>(ident, o);
  o[4] = static_cast<uint8_t>(table);
  EncoderLE<uint32_t>(premier, o + 8);
  EncoderLE<uint32_t>(dernier, o + 12);
  std::memcpy(o + 16, semaines.Octets, kTailleDomaine);
  o[23] = genre;
}

uint8_t CommandeIntervalle(bool ajouter, uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                           const TypeDomaineHebdomadaire& semaines, uint8_t genre) {
  if (TableIntervalles(table) == nullptr) return 0;
  const uint32_t commande = ajouter ? CM_AJOUTER_INTERVALLE : CM_RETIRER_INTERVALLE;
  CommandeEnCours enCours(commande);
  const int32_t emplacement = EmplacementProprietaireIntervalles(table);
  if (!NumeroExiste(emplacement, proprietaire)) return 0;
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTaillePayloadIntervalle];
    PayloadIntervalle(IdentParNumero(emplacement, proprietaire), table, premier, dernier, semaines, genre, payload);
    return EnvoyerCommandeServeur(commande, 0, sizeof payload, payload, false, nullptr, 0);
  }
  if (!ChangerLocal(ajouter, proprietaire, table, premier, dernier, semaines, genre)) return 0;
  MarquerBaseModifiee();
  return 1;
}

void ViderGenreLocal(TypeIndisponibilite* t, int32_t table, uint32_t proprietaire, uint8_t genre) {
  const uint32_t courant = XiNumeroCourant(t);
  for (uint32_t n : NumerosIntervalles(t, proprietaire, genre)) {
    if (!XiAllerA(t, n)) continue;
    NotifierModificationTable(kOperationSuppression, NumerosTables[table], t->Ident);
    if (XiAllerA(t, n)) XiSupprimer(t);
  }
  if (courant != 0) XiAllerA(t, courant);
}

uint32_t CoursEntierDuCourant() { return ServicesIndisponibilites.CoursEntierCourant(); }

}  // namespace

PiecesIntervalles DecouperIntervalles(int32_t a, int32_t b, int32_t c, int32_t d) {
  PiecesIntervalles p;
  if (a < c) {
    p.GauchePremier = a, p.GaucheDernier = c - 1, p.GaucheDuNouveau = true;
    a = c;
  } else if (a > c) {
    p.GauchePremier = c, p.GaucheDernier = a - 1;
  }
  if (d < b) {
    p.DroitePremier = d + 1, p.DroiteDernier = b, p.DroiteDuNouveau = true;
    b = d;
  } else if (d > b) {
    p.DroitePremier = b + 1, p.DroiteDernier = d;
  }
  p.CommunPremier = a;
  p.CommunDernier = b;
  return p;
}

std::vector<IntervalleLu> IntervallesDe(uint32_t proprietaire, int32_t table) {
  std::vector<IntervalleLu> v;
  TypeIndisponibilite* t = TableIntervalles(table);
  if (t == nullptr) return v;
  const uint32_t courant = XiNumeroCourant(t);
  for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite})
    for (uint32_t n : NumerosIntervalles(t, proprietaire, genre))
      if (XiAllerA(t, n)) v.push_back({genre, t->Premier, t->Dernier, t->Semaines});
  if (courant != 0) XiAllerA(t, courant);
  return v;
}

bool AjouterIntervalleLocal(uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                            const TypeDomaineHebdomadaire& semaines, uint8_t genre) {
  return ChangerLocal(true, proprietaire, table, premier, dernier, semaines, genre);
}
bool RetirerIntervalleLocal(uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                            const TypeDomaineHebdomadaire& semaines, uint8_t genre) {
  return ChangerLocal(false, proprietaire, table, premier, dernier, semaines, genre);
}

uint8_t AjouterIntervalle(uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                          const TypeDomaineHebdomadaire& semaines, uint8_t genre) {
  return CommandeIntervalle(true, proprietaire, table, premier, dernier, semaines, genre);
}
uint8_t RetirerIntervalle(uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                          const TypeDomaineHebdomadaire& semaines, uint8_t genre) {
  return CommandeIntervalle(false, proprietaire, table, premier, dernier, semaines, genre);
}

uint8_t ViderIntervallesGenre(uint32_t proprietaire, int32_t table, uint8_t genre) {
  TypeIndisponibilite* t = TableIntervalles(table);
  if (t == nullptr) return 0;
  CommandeEnCours enCours(CM_VIDER_INTERVALLES_GENRE);
  const int32_t emplacement = EmplacementProprietaireIntervalles(table);
  if (!NumeroExiste(emplacement, proprietaire)) return 0;
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[8] = {};
    EncoderLE<int32_t>(IdentParNumero(emplacement, proprietaire), payload);
    payload[4] = static_cast<uint8_t>(table);
    payload[5] = genre;
    return EnvoyerCommandeServeur(CM_VIDER_INTERVALLES_GENRE, 0, sizeof payload, payload, false, nullptr, 0);
  }
  ViderGenreLocal(t, table, proprietaire, genre);
  MarquerBaseModifiee();
  return 1;
}

uint8_t ViderIntervallesRessources(const EnsembleCardinaux& ressources) {
  TypeIndisponibilite* t = TableIndisponibilitesRessources;
  if (t == nullptr || ressources.Nombre <= 0) return 0;
  CommandeEnCours enCours(CM_VIDER_INTERVALLES_RESSOURCES);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload(4 + 4 * static_cast<size_t>(ressources.Nombre));
    EncoderLE<int32_t>(ressources.Nombre, payload.data());
    for (int32_t i = 0; i < ressources.Nombre; ++i)
      EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, ressources.Valeurs[i]), payload.data() + 4 + 4 * i);
    // The answer lists the ids the server treated; only its result byte is read here.
    std::vector<uint8_t> reponse(payload.size());
    return EnvoyerCommandeServeur(CM_VIDER_INTERVALLES_RESSOURCES, 0, static_cast<int32_t>(payload.size()), payload.data(),
                                  true, reponse.data(), static_cast<int32_t>(reponse.size()));
  }
  for (int32_t i = 0; i < ressources.Nombre; ++i) {
    if (!NumeroExiste(kEmplacementRessources, ressources.Valeurs[i])) continue;
    for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite})
      ViderGenreLocal(t, kEmplacementIndisponibilitesRessources, ressources.Valeurs[i], genre);
  }
  MarquerBaseModifiee();
  return 1;
}

std::vector<RunCreneaux> RunsDesMots(const TypeMotsCreneaux mots, uint8_t genre) {
  std::vector<RunCreneaux> runs;
  if (mots == nullptr) return runs;
  const uint32_t bit = genre == kGenreIndisponibilite ? kBitIndispo : kBitVoeu;
  const int32_t n = CreneauxParSemaine();
  for (int32_t i = 0; i < n;) {
    if ((mots[i] & bit) == 0) {
      ++i;
      continue;
    }
    int32_t j = i;
    while (j + 1 < n && (mots[j + 1] & bit) != 0) ++j;
    runs.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(j)});
    i = j + 1;
  }
  return runs;
}

bool EcrireIndisponibilitesRessource(const TypeMotsCreneaux mots, uint32_t* refusee) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) {
    if (refusee != nullptr) *refusee = CM_VIDER_INTERVALLES;
    return false;
  }
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  const auto refus = [&](uint32_t commande) {
    if (refusee != nullptr) *refusee = commande;
    XiAllerA(TableRessources, ressource);
    return false;
  };
  if (ViderIntervalles(ressource, kEmplacementIndisponibilitesRessources) == 0) return refus(CM_VIDER_INTERVALLES);
  // A slot both unavailable and wished is unavailable: the wish would go around it anyway.
  for (uint8_t genre : {kGenreIndisponibilite, kGenreVoeu})
    for (const RunCreneaux& r : RunsDesMots(mots, genre)) {
      if (genre == kGenreVoeu) {
        // Cut the wish runs at the unavailable slots, so that no command asks what the rule refuses.
        uint32_t debut = r.Premier;
        for (uint32_t s = r.Premier; s <= r.Dernier + 1; ++s) {
          const bool bord = s > r.Dernier || (mots[s] & kBitIndispo) != 0;
          if (!bord) continue;
          if (s > debut &&
              AjouterIntervalle(ressource, kEmplacementIndisponibilitesRessources, debut, s - 1, kDomaineComplet, genre) == 0)
            return refus(CM_AJOUTER_INTERVALLE);
          debut = s + 1;
        }
        continue;
      }
      if (AjouterIntervalle(ressource, kEmplacementIndisponibilitesRessources, r.Premier, r.Dernier, kDomaineComplet, genre) == 0)
        return refus(CM_AJOUTER_INTERVALLE);
    }
  XiAllerA(TableRessources, ressource);
  return true;
}

uint8_t CopierIntervallesStandard() {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return 0;
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  const TypeGenreRessource genre = TableRessources->Genre;
  PositionnerSurGenreRessource(genre);
  const uint32_t reference = TableRessources->Genre == genre ? XiNumeroCourant(TableRessources) : 0;
  XiAllerA(TableRessources, ressource);
  if (reference == 0 || reference == ressource) return 0;
  return CopierIntervalles(kEmplacementIndisponibilitesRessources, reference, ressource);
}

void ChargerCreneauxCoursCourant(TypeEnsembleCreneaux ensemble, uint8_t genre) {
  if (ensemble == nullptr) return;
  ViderEnsembleCreneaux(ensemble);
  for (const IntervalleLu& i : IntervallesDe(CoursEntierDuCourant(), kEmplacementIndisponibilitesCours))
    if (i.Genre == genre && SeRencontrentIntervalles(i.Semaines, kDomaineComplet))
      InclureCreneaux(static_cast<int32_t>(i.Premier), static_cast<int32_t>(i.Dernier), ensemble);
}

bool EcrireCreneauxCoursCourant(const TypeEnsembleCreneaux ensemble, uint8_t genre, const TypeDomaineHebdomadaire& semaines) {
  const uint32_t cours = CoursEntierDuCourant();
  if (cours == 0 || ensemble == nullptr) return false;
  const TypeDomaineHebdomadaire w = semaines & kDomaineComplet;
  if (w == kDomaineComplet) {
    if (ViderIntervallesGenre(cours, kEmplacementIndisponibilitesCours, genre) == 0) return false;
  } else if (RetirerIntervalle(cours, kEmplacementIndisponibilitesCours, 0, static_cast<uint32_t>(DernierCreneau()), w, genre) == 0) {
    return false;
  }
  const int32_t dernierBit = ConversionCreneaux.Active
                                 ? ConversionCreneaux.CreneauxParJourAnciens * Geometrie.JoursParSemaine - 1
                                 : DernierCreneau();
  for (int32_t i = 0; i <= dernierBit;) {
    if (!ContientCreneau(i, ensemble)) {
      ++i;
      continue;
    }
    int32_t j = i;
    while (j + 1 <= dernierBit && ContientCreneau(j + 1, ensemble)) ++j;
    int32_t premier = i, dernier = j;
    const bool garde = !ConversionCreneaux.Active || ConvertirCreneauxAnciens(premier, dernier);
    if (garde && AjouterIntervalle(cours, kEmplacementIndisponibilitesCours, static_cast<uint32_t>(premier),
                                   static_cast<uint32_t>(dernier), w, genre) == 0)
      return false;
    i = j + 1;
  }
  return true;
}

bool ConvertirCreneauxAnciens(int32_t& premier, int32_t& dernier) {
  const int32_t n = ConversionCreneaux.CreneauxParJourAnciens;
  const int32_t r = ConversionCreneaux.Ratio;
  const int32_t cellules = ConversionCreneaux.CellulesParLigne;
  const int32_t parJour = Geometrie.CreneauxParJour;
  const int32_t jours = Geometrie.JoursParSemaine;  // the working days, by their position
  if (n <= 0 || r <= 0 || parJour <= 0 || premier < 0 || dernier < premier) return false;
  // Start: the first new slot of the old one, on the next day when it falls past the day.
  int32_t jourDebut = premier / n;
  int32_t creneauDebut = (premier % n) * cellules / r;
  const int32_t jourFinAncien = dernier / n;
  while ((jourDebut >= jours || creneauDebut > parJour - 1) && jourDebut + 1 <= jourFinAncien) {
    ++jourDebut;
    creneauDebut = 0;
  }
  if (jourDebut >= jours) return false;
  // End: the last new slot of the old one; the old day's last slot ends the new day.
  int32_t jourFin = jourFinAncien;
  int32_t creneauFin = ((dernier % n) + 1) * cellules / r;
  // The slot before the next old slot's start; a start at 0 has no slot before it.
  if (creneauFin > 0) creneauFin -= 1;
  if (creneauFin > parJour - 1 || dernier % n == n - 1) creneauFin = parJour - 1;
  while (jourFin >= jours && jourFin > jourDebut) {
    --jourFin;
    creneauFin = parJour - 1;
  }
  if (jourFin >= jours) return false;
  premier = creneauDebut + jourDebut * parJour;
  dernier = creneauFin + jourFin * parJour;
  return dernier >= premier;
}

void InitialiserModuleIntervalles() {
  ConversionCreneaux = {};
  // The rectangle setters of the data floor make their local changes through these rules.
  ServicesIndisponibilites.AjouterIntervalle = [](uint32_t proprietaire, int32_t emplacement, uint8_t genre,
                                                  const TypeDomaineHebdomadaire& semaines, uint32_t premier, uint32_t dernier) {
    return AjouterIntervalleLocal(proprietaire, emplacement, premier, dernier, semaines, genre);
  };
  ServicesIndisponibilites.RetirerIntervalle = [](uint32_t proprietaire, int32_t emplacement, uint8_t genre,
                                                  const TypeDomaineHebdomadaire& semaines, uint32_t premier, uint32_t dernier) {
    return RetirerIntervalleLocal(proprietaire, emplacement, premier, dernier, semaines, genre);
  };
  // A stored interval is read as it is, unless the base comes from an older slot grid.
  ServicesIndisponibilites.ConvertirIntervalle = [](uint32_t& premier, uint32_t& dernier) {
    if (!ConversionCreneaux.Active) return true;
    if (premier > static_cast<uint32_t>(INT32_MAX) || dernier > static_cast<uint32_t>(INT32_MAX)) return false;
    int32_t p = static_cast<int32_t>(premier), d = static_cast<int32_t>(dernier);
    if (!ConvertirCreneauxAnciens(p, d)) return false;
    premier = static_cast<uint32_t>(p);
    dernier = static_cast<uint32_t>(d);
    return true;
  };
}

void FinaliserModuleIntervalles() {
  memoireIntervalles = {};
  ServicesIndisponibilites.AjouterIntervalle = nullptr;
  ServicesIndisponibilites.RetirerIntervalle = nullptr;
  ServicesIndisponibilites.ConvertirIntervalle = nullptr;
}
