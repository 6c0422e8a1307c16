/*
 * Keeps, for each slot of the week, a word that joins a value (a course id or a count) with flags
 * for unavailability and wishes, and builds such words for the current resource. The coding,
 * merging and bit-set helpers work on arrays sized by CreneauxParSemaine. The resource functions
 * need the resource selected in TableRessources and walk its intervals and courses through the
 * shared table cursors. CalculerOccupationRessource fills the global OccupationRessource with one
 * row per week, while CalculerSemainesOccupationRessource takes the same walk and answers with
 * week bits per slot.
 */
#include "grid/MotsCreneaux.h"

#include <algorithm>
#include <cstring>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DomainesDescription.h"

// Built by the first CalculerOccupationRessource, then cleared and reused by later calls; it owns
// its rows until LibererOccupationRessource. Rows 1 to 52 are the weeks, row 0 the summary for a
// room of several units.
TypeOccupationRessource* OccupationRessource = nullptr;

// InitialiserModuleMotsCreneaux repeats these defaults and restores them at each start: a change
// has to be made in both places.
uint32_t CouleurIndisponibleToutesSemaines = 0x0000FF;
uint32_t CouleurIndisponibleCertainesSemaines = 0x2E31A7;
uint32_t CouleurVoeuToutesSemaines = 0x008000;
uint32_t CouleurVoeuCertainesSemaines = 0x305A2E;
uint32_t CouleurCreneauGrise = 0x808080;
uint32_t CouleurCreneauBlanc = 0xFFFFFF;
uint8_t ModePeintureDefaut = 1;
bool PeintureAjoute = true;

// Rewrites the whole word, so whatever it held before is lost. Bits of valeur outside the mask are
// dropped rather than spilling into the flags, and an all-weeks flag is written only with its own
// base flag.
void CoderMotCreneau(bool indisponible, bool indisponibleToutes, bool voeu, bool voeuToutes, int32_t valeur,
                     TypeMotCreneau& mot) {
  mot = static_cast<uint32_t>(valeur) & kMasqueValeurMot;
  if (indisponible) mot |= kBitIndispo | (indisponibleToutes ? kBitIndispoToutesSemaines : 0);
  if (voeu) mot |= kBitVoeu | (voeuToutes ? kBitVoeuToutesSemaines : 0);
}

void DecoderMotCreneau(TypeMotCreneau mot, int32_t& valeur, bool& indisponible, bool& indisponibleToutes, bool& voeu,
                       bool& voeuToutes) {
  valeur = static_cast<int32_t>(mot & kMasqueValeurMot);
  indisponible = (mot & kBitIndispo) != 0;
  indisponibleToutes = indisponible && (mot & kBitIndispoToutesSemaines) != 0;
  voeu = (mot & kBitVoeu) != 0;
  voeuToutes = voeu && (mot & kBitVoeuToutesSemaines) != 0;
}

// At least 1 even when the geometry gives no place, so DernierCreneau is never negative. The size
// is read anew at each call: an array fits only the geometry in force when it was allocated.
int32_t CreneauxParSemaine() { return std::max(Geometrie.PlacesParSemaine, 1); }
int32_t DernierCreneau() { return CreneauxParSemaine() - 1; }

// The trailing parentheses zero the words. A count of 0 or less gives null, which the release,
// clear and copy helpers below accept.
TypeMotsCreneaux AllouerMotsCreneauxDeTaille(int32_t nombre) {
  return nombre <= 0 ? nullptr : new uint32_t[static_cast<size_t>(nombre)]();
}
void LibererMotsCreneauxDeTaille(TypeMotsCreneaux& mots, int32_t) {
  delete[] mots;
  mots = nullptr;
}
void ViderMotsCreneauxDeTaille(TypeMotsCreneaux mots, int32_t nombre) {
  if (mots != nullptr && nombre > 0) std::memset(mots, 0, sizeof(uint32_t) * static_cast<size_t>(nombre));
}

TypeMotsCreneaux AllouerMotsCreneaux() { return AllouerMotsCreneauxDeTaille(CreneauxParSemaine()); }
void LibererMotsCreneaux(TypeMotsCreneaux& mots) { LibererMotsCreneauxDeTaille(mots, CreneauxParSemaine()); }
void ViderMotsCreneaux(TypeMotsCreneaux mots) { ViderMotsCreneauxDeTaille(mots, CreneauxParSemaine()); }

void CopierMotsCreneaux(const TypeMotsCreneaux source, TypeMotsCreneaux destination) {
  if (source != nullptr && destination != nullptr)
    std::memcpy(destination, source, sizeof(uint32_t) * static_cast<size_t>(CreneauxParSemaine()));
}

void EffacerValeursMotsCreneaux(TypeMotsCreneaux mots) {
  if (mots == nullptr) return;
  for (int32_t s = 0; s < CreneauxParSemaine(); ++s) mots[s] &= ~kMasqueValeurMot;
}

// Base flags are joined with OR but all-weeks flags with AND: a slot unavailable all weeks in the
// source and free in the destination becomes unavailable in some weeks. forcerToutesSemaines has
// an effect only where the base flag ends up set. The destination's values are reset to 0.
void FusionnerIndisponibilitesMotsCreneaux(const TypeMotsCreneaux source, TypeMotsCreneaux destination,
                                           bool forcerToutesSemaines) {
  if (source == nullptr || destination == nullptr) return;
  for (int32_t s = 0; s < CreneauxParSemaine(); ++s) {
    int32_t v1, v2;
    bool i1, it1, w1, wt1, i2, it2, w2, wt2;
    DecoderMotCreneau(source[s], v1, i1, it1, w1, wt1);
    DecoderMotCreneau(destination[s], v2, i2, it2, w2, wt2);
    CoderMotCreneau(i1 || i2, (it1 && it2) || forcerToutesSemaines, w1 || w2, (wt1 && wt2) || forcerToutesSemaines,
                    0, destination[s]);
  }
}

// Ids 12 then 12 leave 12; 12 then 15 give kValeurPlusieursCours, and later ids leave that mark in
// place. The mark is joined unmasked, so it has to fit within kMasqueValeurMot or it would alter
// the flags.
uint32_t FusionnerValeurMot(uint32_t mot, uint32_t valeur) {
  valeur &= kMasqueValeurMot;
  const uint32_t actuelle = mot & kMasqueValeurMot;
  if (valeur == 0 || valeur == actuelle) return mot;
  const uint32_t nouvelle = actuelle == 0 ? valeur : kValeurPlusieursCours;
  return (mot & ~kMasqueValeurMot) | nouvelle;
}

// Unlike FusionnerIndisponibilitesMotsCreneaux, merges the values too and takes the union of the
// flags, all-weeks ones included: one side flagged for all weeks is enough.
void FusionnerMotsCreneaux(const TypeMotsCreneaux source, TypeMotsCreneaux destination, int32_t nombre) {
  if (source == nullptr || destination == nullptr) return;
  const int32_t n = std::min(nombre, CreneauxParSemaine());
  for (int32_t s = 0; s < n; ++s) {
    const uint32_t drapeaux = (source[s] | destination[s]) & ~kMasqueValeurMot;
    destination[s] = FusionnerValeurMot(destination[s], source[s]);
    destination[s] |= drapeaux;
  }
}

// ---- Slot sets ----------------------------------------------------------------------------------------

int32_t MotsEnsembleCreneaux() { return CreneauxParSemaine() / 32 + 1; }

// One bit per slot, in a number of words that is the division by 32 plus one: 40 slots take 2
// words, 64 take 3, the last one spare.
TypeEnsembleCreneaux AllouerEnsembleCreneaux() { return new uint32_t[static_cast<size_t>(MotsEnsembleCreneaux())](); }
void LibererEnsembleCreneaux(TypeEnsembleCreneaux& ensemble) {
  delete[] ensemble;
  ensemble = nullptr;
}
void ViderEnsembleCreneaux(TypeEnsembleCreneaux ensemble) {
  if (ensemble != nullptr) std::memset(ensemble, 0, sizeof(uint32_t) * static_cast<size_t>(MotsEnsembleCreneaux()));
}
void CopierEnsembleCreneaux(const TypeEnsembleCreneaux source, TypeEnsembleCreneaux destination) {
  if (source != nullptr && destination != nullptr)
    std::memcpy(destination, source, sizeof(uint32_t) * static_cast<size_t>(MotsEnsembleCreneaux()));
}

namespace {
constexpr int32_t kBorneBits = 0x3FFF;
// Bounds the word, not the slot: with 40 slots, numbers 40 to 63 are accepted since word 1 exists.
// Refusing negatives keeps the index and the shift of the three functions below valid.
bool CreneauDansEnsemble(int32_t creneau) {
  return creneau >= 0 && creneau <= kBorneBits && creneau / 32 < MotsEnsembleCreneaux();
}
}  // namespace

void InclureCreneau(int32_t creneau, TypeEnsembleCreneaux ensemble) {
  if (ensemble != nullptr && CreneauDansEnsemble(creneau)) ensemble[creneau / 32] |= 1u << (creneau % 32);
}
void ExclureCreneau(int32_t creneau, TypeEnsembleCreneaux ensemble) {
  if (ensemble != nullptr && CreneauDansEnsemble(creneau)) ensemble[creneau / 32] &= ~(1u << (creneau % 32));
}
bool ContientCreneau(int32_t creneau, const TypeEnsembleCreneaux ensemble) {
  return ensemble != nullptr && CreneauDansEnsemble(creneau) && ((ensemble[creneau / 32] >> (creneau % 32)) & 1u) != 0;
}
void InclureCreneaux(int32_t premier, int32_t dernier, TypeEnsembleCreneaux ensemble) {
  for (int32_t s = std::max(premier, 0); s <= std::min(dernier, DernierCreneau()); ++s) InclureCreneau(s, ensemble);
}
bool EnsembleCreneauxVide(const TypeEnsembleCreneaux ensemble) {
  if (ensemble == nullptr) return true;
  for (int32_t m = 0; m < MotsEnsembleCreneaux(); ++m)
    if (ensemble[m] != 0) return false;
  return true;
}

// ---- Occupation ---------------------------------------------------------------------------------------

namespace {

// Lets a capturing lambda go through the traversals' pair of function pointer and void*. F must be
// the exact type of the object behind f, which has to live until the traversal ends.
template <class F>
bool AppelerLambdaMots(void* f) {
  return (*static_cast<F*>(f))();
}

// Each interval of the kind of the current resource meeting the weeks, with its weeks and slots.
template <class F>
void PourChaqueIntervalleMots(uint8_t genre, const TypeDomaineHebdomadaire& semaines, F visite) {
  if (TableIndisponibilitesRessources == nullptr) return;
  ParcourirIndisponibilitesRessource(
      [&](void*) {
        const TypeIndisponibilite& i = *TableIndisponibilitesRessources;
        // The end is cut to the week but the start is not: an interval starting past the last slot
        // reaches the visitor with first above last, and its loops run zero times.
        if (i.Dernier >= i.Premier) visite(i.Semaines, static_cast<int32_t>(i.Premier),
                                           std::min(static_cast<int32_t>(i.Dernier), DernierCreneau()));
        return false;
      },
      nullptr, genre, semaines, false);
}

bool SalleMultipleCourante() {
  return TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == kGenreSalle &&
         TableRessources->Salle.NombreSalles > 1;
}

}  // namespace

void LibererOccupationRessource() {
  if (OccupationRessource == nullptr) return;
  for (auto& mots : OccupationRessource->Mots) LibererMotsCreneaux(mots);
  delete OccupationRessource;
  OccupationRessource = nullptr;
}

void CopierOccupationRessource(const TypeOccupationRessource& source, TypeOccupationRessource& destination) {
  destination.Semaines = source.Semaines;
  for (int w = 0; w <= 52; ++w) CopierMotsCreneaux(source.Mots[w], destination.Mots[w]);
}

namespace {

// What the occupation of the current resource is made of, over the weeks given, in the order its
// words are written: each unavailability interval, then each wish interval (`intervalle(genre, weeks
// of the interval among those given, slots first..last)`), then each placed course on it, or on its
// room group's rooms for a room of several units (`cours(weeks, first slot, last slot, id)`).
template <class Intervalle, class Cours_>
void ParcourirOccupationRessource(bool avecIndisponibilites, const TypeDomaineHebdomadaire& semaines,
                                  RoutineCoursOccupation routine, void* donnees, bool comptage, Intervalle intervalle,
                                  Cours_ cours) {
  // Intervals have to come before courses: CalculerOccupationRessource writes the whole word for
  // an interval and would wipe a value already set, while a course changes the value bits alone.
  if (avecIndisponibilites) {
    for (uint8_t genre : {kGenreIndisponibilite, kGenreVoeu}) {
      PourChaqueIntervalleMots(genre, semaines, [&](const TypeDomaineHebdomadaire& sem, int32_t premier, int32_t dernier) {
        intervalle(genre, semaines & sem, premier, dernier);
      });
    }
  }
  // A given routine takes the place of the course walk, and `cours` is then not called.
  if (routine != nullptr) {
    routine(donnees);
  } else if (TableCours != nullptr && TableRelationsCours != nullptr) {
    const int32_t dernier = DernierCreneau();
    auto compter = [&]() {
      const TypeCours& c = *TableCours;
      if (c.Genre == kGenreCoursEntier || !EtatPlace(c.Etat) || c.Duree == 0) return false;
      // A course counts only in weeks where it is placed, asked for and linked to the resource:
      // placed 1 to 10, asked 5 to 20 and linked 1 to 7 leave 5 to 7.
      const TypeDomaineHebdomadaire v = c.SemainesPlacees & semaines & TableRelationsCours->Semaines;
      if (SemainesVides(v)) return false;
      const auto premiere = static_cast<int64_t>(c.Place);
      // The last slot is cut to the week: place 38 and duration 4 in a week of 40 slots give 38 to
      // 39.
      cours(v, premiere, std::min<int64_t>(premiere + c.Duree - 1, dernier), static_cast<uint32_t>(c.Identifiant));
      return false;
    };
    if (comptage)
      ParcourirCoursGroupeDeSalles(&AppelerLambdaMots<decltype(compter)>, &compter, false, semaines, false);
    else
      ParcourirCoursRessourceCourante(&AppelerLambdaMots<decltype(compter)>, &compter, false, semaines, false);
  }
}

// Weeks 1 to 52 of a set, as bit w for week w.
uint64_t BitsSemaines(const TypeDomaineHebdomadaire& semaines) {
  uint64_t bits = 0;
  // Relies on kTailleDomaine being at most 8 and on week w being bit w of the copied bytes. The
  // mask 2^53 - 2 then has bits 1 to 52 set, dropping bit 0 and those above 52.
  std::memcpy(&bits, semaines.Octets, kTailleDomaine);
  return bits & ((uint64_t{1} << 53) - 2);
}

}  // namespace

void CalculerOccupationRessource(bool avecIndisponibilites, const TypeDomaineHebdomadaire& semaines,
                                 RoutineCoursOccupation routine, void* donnees) {
  if (OccupationRessource == nullptr) {
    OccupationRessource = new TypeOccupationRessource;
    OccupationRessource->Semaines = kDomaineComplet;
    for (auto& mots : OccupationRessource->Mots) mots = AllouerMotsCreneaux();
  } else {
    for (auto& mots : OccupationRessource->Mots) ViderMotsCreneaux(mots);
  }
  TypeOccupationRessource& o = *OccupationRessource;
  o.Semaines = semaines;
  // Comes after the clearing, so with no current resource the result is blank words, not those of
  // the resource before.
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  const bool comptage = SalleMultipleCourante();
  ParcourirOccupationRessource(
      avecIndisponibilites, semaines, routine, donnees, comptage,
      [&](uint8_t genre, const TypeDomaineHebdomadaire& v, int32_t premier, int32_t dernier) {
        const uint32_t base = genre == kGenreIndisponibilite ? kBitIndispo : kBitVoeu;
        const uint32_t toutes = genre == kGenreIndisponibilite ? kBitIndispoToutesSemaines : kBitVoeuToutesSemaines;
        // The all-weeks flag needs this one interval to cover every requested week; two intervals
        // sharing the weeks between them do not raise it.
        const uint32_t mot = base | (v == semaines ? toutes : 0);
        for (int w = 1; w <= 52; ++w) {
          if (!v.Contient(w)) continue;
          // Assigned, not joined: in a week with both, the wish, walked second, replaces the
          // unavailability. Row 0 below gathers the flags of both kinds instead.
          for (int32_t s = premier; s <= dernier; ++s) o.Mots[w][s] = mot;
        }
        if (comptage)
          for (int32_t s = premier; s <= dernier; ++s) o.Mots[0][s] |= mot;
      },
      [&](const TypeDomaineHebdomadaire& v, int64_t premiere, int64_t fin, uint32_t identifiant) {
        for (int w = 1; w <= 52; ++w) {
          if (!v.Contient(w)) continue;
          for (int64_t s = premiere; s <= fin; ++s) {
            uint32_t& mot = o.Mots[w][s];
            const uint32_t valeur = comptage ? (mot & kMasqueValeurMot) + 1 : identifiant;
            mot = (mot & ~kMasqueValeurMot) | (valeur & kMasqueValeurMot);
          }
        }
      });

  // Row 0 gets the busiest week: 2 units taken in week 5 and 3 in week 6 give 3, not 5.
  if (comptage) {
    for (int32_t s = 0; s <= DernierCreneau(); ++s) {
      uint32_t maximum = 0;
      for (int w = 1; w <= 52; ++w)
        if (semaines.Contient(w)) maximum = std::max(maximum, o.Mots[w][s] & kMasqueValeurMot);
      o.Mots[0][s] = (o.Mots[0][s] & ~kMasqueValeurMot) | maximum;
    }
  }
}

// Both arrays must hold CreneauxParSemaine entries and are zeroed first. False means a room of
// several units, whose counts do not fit in one bit per week; the arrays then stay at zero and say
// nothing of its occupation. No current resource gives true with zeros.
bool CalculerSemainesOccupationRessource(const TypeDomaineHebdomadaire& semaines, uint64_t* pris,
                                         uint64_t* indisponibles) {
  const int32_t places = CreneauxParSemaine();
  std::fill(pris, pris + places, 0);
  std::fill(indisponibles, indisponibles + places, 0);
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return true;
  if (SalleMultipleCourante()) return false;
  // An interval's word replaces the word before it: a wish takes the unavailability off its weeks.
  ParcourirOccupationRessource(
      true, semaines, nullptr, nullptr, false,
      [&](uint8_t genre, const TypeDomaineHebdomadaire& v, int32_t premier, int32_t dernier) {
        const uint64_t bits = BitsSemaines(v);
        for (int32_t s = premier; s <= dernier; ++s) {
          // Unavailable in weeks 3 to 10, with a wish on 8 to 10, leaves bits 3 to 7.
          if (genre == kGenreIndisponibilite) indisponibles[s] |= bits;
          else indisponibles[s] &= ~bits;
        }
      },
      // A course's id replaces the value before it, and an id whose value bits are all 0 leaves none.
      [&](const TypeDomaineHebdomadaire& v, int64_t premiere, int64_t fin, uint32_t identifiant) {
        const uint64_t bits = BitsSemaines(v);
        const bool valeur = (identifiant & kMasqueValeurMot) != 0;
        for (int64_t s = premiere; s <= fin; ++s) pris[s] = valeur ? pris[s] | bits : pris[s] & ~bits;
      });
  return true;
}

// ---- Slot words of a resource ---------------------------------------------------------------------------

void AjouterIndisponibilitesRessourceAuxMots(TypeMotsCreneaux mots, const TypeDomaineHebdomadaire& semaines) {
  if (mots == nullptr || TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  // The move to the class below shifts the shared cursor, so the position is saved here and
  // restored at the end; the null tests return before the save, which keeps the two calls paired.
  SauverPositionRessources();
  if (TableRessources->Genre == kGenreTD || TableRessources->Genre == kGenreOption) {
    const uint32_t classe = ClasseDeLaRessourceDe(XiNumeroCourant(TableRessources));
    if (classe != 0) XiAllerA(TableRessources, classe);
  }
  for (uint8_t genre : {kGenreIndisponibilite, kGenreVoeu}) {
    PourChaqueIntervalleMots(genre, semaines, [&](const TypeDomaineHebdomadaire& sem, int32_t premier, int32_t dernier) {
      const bool partout = SemainesVides(semaines - sem);
      for (int32_t s = premier; s <= dernier; ++s) {
        int32_t v;
        bool i, it, w, wt;
        DecoderMotCreneau(mots[s], v, i, it, w, wt);
        // Unlike in the weekly rows, unavailability and wish can stand together in one word: only
        // the flags of the interval's own kind are rewritten, the value and the other kind are put
        // back as decoded.
        if (genre == kGenreIndisponibilite) CoderMotCreneau(true, partout, w, wt, v, mots[s]);
        else CoderMotCreneau(i, it, true, partout, v, mots[s]);
      }
    });
  }
  RestaurerPositionRessources();
}

void CalculerMotsCreneauxRessource(bool avecCours, const TypeDomaineHebdomadaire& semaines, TypeMotsCreneaux mots) {
  if (mots == nullptr || TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  SauverPositionRessources();
  if (TableRessources->Genre == kGenreTD || TableRessources->Genre == kGenreOption) {
    const uint32_t classe = ClasseDeLaRessourceDe(XiNumeroCourant(TableRessources));
    if (classe != 0) XiAllerA(TableRessources, classe);
  }
  // Read after the move, so the choices below follow the class when one has replaced the resource.
  const TypeGenreRessource genre = TableRessources->Genre;
  CalculerIndisponibilitesRessource(nullptr, semaines, mots, genre != kGenreClasse);
  if (avecCours && genre != kGenreEnseignant && genre != kGenreSalle && TableCours != nullptr) {
    // A leftover value would be taken for a first course, and the next id would turn the slot into
    // kValeurPlusieursCours.
    EffacerValeursMotsCreneaux(mots);
    const int32_t dernier = DernierCreneau();
    auto poser = [&]() {
      const TypeCours& c = *TableCours;
      if (!EtatPlace(c.Etat) || SemainesVides(c.SemainesPlacees & semaines & TableRelationsCours->Semaines)) return false;
      const int64_t fin = std::min<int64_t>(static_cast<int64_t>(c.Place) + c.Duree - 1, dernier);
      for (int64_t s = c.Place; s <= fin; ++s) mots[s] = FusionnerValeurMot(mots[s], static_cast<uint32_t>(c.Identifiant));
      return false;
    };
    // One walk nested in another: the courses of each resource visited are walked in turn. A
    // course met through two linked resources merges with its own id and leaves the word
    // unchanged.
    auto parRessource = [&]() {
      ParcourirCoursRessourceCourante(&AppelerLambdaMots<decltype(poser)>, &poser, false, semaines, false);
      return false;
    };
    ParcourirRessourceEtLiees(true, false, &AppelerLambdaMots<decltype(parRessource)>, &parRessource);
  }
  RestaurerPositionRessources();
}

// Unavailability outranks a wish when both flags are set. With neither, couleur is left untouched
// and false is returned, even if the word holds a course value.
bool CouleurMotCreneau(TypeMotCreneau mot, uint32_t& couleur) {
  if ((mot & kBitIndispo) != 0) {
    couleur = (mot & kBitIndispoToutesSemaines) != 0 ? CouleurIndisponibleToutesSemaines
                                                     : CouleurIndisponibleCertainesSemaines;
    return true;
  }
  if ((mot & kBitVoeu) != 0) {
    couleur = (mot & kBitVoeuToutesSemaines) != 0 ? CouleurVoeuToutesSemaines : CouleurVoeuCertainesSemaines;
    return true;
  }
  return false;
}

void InitialiserModuleMotsCreneaux() {
  CouleurIndisponibleToutesSemaines = 0x0000FF;
  CouleurIndisponibleCertainesSemaines = 0x2E31A7;
  CouleurVoeuToutesSemaines = 0x008000;
  CouleurVoeuCertainesSemaines = 0x305A2E;
  CouleurCreneauGrise = 0x808080;
  CouleurCreneauBlanc = 0xFFFFFF;
  ModePeintureDefaut = 1;
  PeintureAjoute = true;
}

// The occupation is the one allocation the module keeps between calls; the other arrays belong to
// whoever asked for them.
void FinaliserModuleMotsCreneaux() { LibererOccupationRessource(); }
