/*
 * Counts, for a set of weeks, the total, excluded and unavailable places of the current resource,
 * and the minutes a course occupies outside excluded places. The counts share one bit set of
 * excluded places, indexed by working-day rank times slots per day plus the slot. They depend on
 * the current record of the resource or course table and on the occupancy settings, so both must
 * be in place before a call. The file also reads and writes the excluded places and keeps an older
 * configuration block in memory.
 */
#include "accounting/OccupationPlaces.h"

#include <array>
#include <cstring>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"
#include "accounting/TotauxRessources.h"

std::bitset<kNombrePlacesMaximum> PlacesExcluesOccupation;

namespace {

std::array<uint8_t, kTailleBlocAncienneConfiguration> blocAncienneConfiguration{};

// Never returns less than 1, because the result is used as a divisor and a modulus.
int32_t CreneauxParJourOccupation() { return Geometrie.CreneauxParJour > 0 ? Geometrie.CreneauxParJour : 1; }

// The bound is tested first because bitset::test throws when the index is out of range. A place
// beyond the maximum counts as not excluded.
bool PlaceExclue(uint32_t place) { return place < kNombrePlacesMaximum && PlacesExcluesOccupation.test(place); }

// The start slot belongs to the break and the end slot does not: with Debut 8 and Fin 12, slots 8
// to 11 are lunch slots.
bool CreneauDePause(int32_t creneau) {
  return creneau >= static_cast<int32_t>(PauseDejeuner.Debut) && creneau < PauseDejeuner.Fin;
}

// A teacher or a class whose kind has a lunch break.
bool AvecPauseOccupation(uint8_t genre) {
  return (genre == kGenreEnseignant || genre == kGenreClasse) && ((PauseDejeuner.Genres >> genre) & 1) != 0;
}

bool JoursFeriesRetires() { return !ReglagesOccupation.OccupationJoursFeries; }

// The working days in order with their rank from 0.
template <class F>
void ParcourirJoursOuvresOccupation(F&& f) {
  // Bit d stands for day d, from 1 to 7. If days 1, 2 and 4 are worked, f receives (1, 0), (2, 1)
  // and (4, 2): the rank skips days off, as the place numbers do.
  const uint8_t jours = ParametresDeLaBase().JoursOuvres();
  int32_t rang = 0;
  for (int32_t d = 1; d <= 7; ++d)
    if ((jours >> d) & 1) f(d, rang++);
}

// Weeks and days both count from 1. Week 2, day 3 is the first date plus 7 + 2 = 9 days.
TDateTime DateDuJourOccupation(int32_t semaine, int32_t jour) {
  return ParametresDeLaBase().PremiereDate() + 7.0 * (semaine - 1) + (jour - 1);
}

}  // namespace

// Gives the gross number of places, with no exclusion or holiday taken off: 10 weeks of 50 places
// give 500.
uint32_t NombrePlacesSemaines(const TypeDomaineHebdomadaire& semaines) {
  return static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(semaines)) *
         static_cast<uint32_t>(Geometrie.PlacesParSemaine);
}

uint32_t NombrePlacesExclues(const TypeDomaineHebdomadaire& semaines) {
  const bool pause = TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 &&
                     AvecPauseOccupation(TableRessources->Genre);
  const int32_t parJour = CreneauxParJourOccupation();
  uint32_t n = 0;
  for (int32_t w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    ParcourirJoursOuvresOccupation([&](int32_t d, int32_t rang) {
      // The number of excluded lunch slots that may go uncounted, renewed for each day of each
      // week. With a duration of 2 and three excluded lunch slots, two are absorbed and one is
      // counted. In total occupancy it is 0, so each excluded place counts.
      int32_t allocation = ReglagesOccupation.OccupationTotale ? 0 : static_cast<int32_t>(PauseDejeuner.Duree);
      // A removed holiday counts as a whole day of excluded places, whatever the bit set says. The
      // return leaves only the lambda, so the next working day is still examined.
      if (JoursFeriesRetires() && !ReglagesOccupation.OccupationTotale && EstJourFerie(DateDuJourOccupation(w, d))) {
        n += static_cast<uint32_t>(parJour);
        return;
      }
      for (int32_t s = 0; s < parJour; ++s) {
        if (!PlaceExclue(static_cast<uint32_t>(rang * parJour + s))) continue;
        if (pause && CreneauDePause(s) && allocation > 0)
          --allocation;
        else
          ++n;
      }
    });
  }
  return n;
}

uint32_t NombrePlacesIndisponibles(const TypeDomaineHebdomadaire& semaines) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return 0;
  // Lunch places still to be absorbed, by working-day rank and week.
  std::array<std::array<int32_t, 52>, 7> pauses;
  // One allowance per day and week, shared by all the unavailability records below: lunch slots
  // absorbed by one record are no longer available to the next.
  for (auto& jour : pauses) jour.fill(static_cast<int32_t>(PauseDejeuner.Duree));
  // Kept before the table moves, because the lunch total at the end depends on the resource that
  // was asked for and not on the one it is attached to.
  const uint8_t genreDemande = TableRessources->Genre;
  const int32_t parJour = CreneauxParJourOccupation();
  const TParametresBase& parametres = ParametresDeLaBase();
  uint32_t n = 0;
  SauverPositionRessources();
  // For a part of a division, the unavailabilities are read from the resource it is attached to.
  // The saved position brings the caller back to the part afterwards.
  if (EstPartieDeDivision()) AllerARessourceDeRattachement();
  const bool pause = AvecPauseOccupation(TableRessources->Genre);
  ParcourirIndisponibilitesRessource(
      [&](void*) {
        const TypeIndisponibilite& i = *TableIndisponibilitesRessources;
        TypeDomaineHebdomadaire w = semaines;
        w &= i.Semaines;
        const int32_t nombre = TMethodesDomaine::NombreSemaines(w);
        int32_t jourPrecedent = -1, h = 0;
        TypeDomaineHebdomadaire feriees;
        for (uint32_t p = i.Premier; p <= i.Dernier; ++p) {
          // Excluded places are skipped because NombrePlacesExclues already counts them.
          if (PlaceExclue(p)) continue;
          const int32_t rang = static_cast<int32_t>(p) / parJour;
          const int32_t jour = parametres.JourDuCreneau(static_cast<int32_t>(p));
          // The holiday weeks depend only on the day, so they are worked out when the day changes
          // and reused for its other slots.
          if (rang != jourPrecedent) {
            jourPrecedent = rang;
            h = 0;
            feriees = TypeDomaineHebdomadaire{};
            if (JoursFeriesRetires()) {
              feriees = SemainesFerieesDuJour(jour, w, parametres.PremiereDate());
              h = TMethodesDomaine::NombreSemaines(feriees);
            }
          }
          // The lunch allowance differs from week to week, so weeks are taken one at a time here.
          // The test on the rank keeps the index inside the seven rows of pauses.
          if (pause && rang < 7) {
            const int32_t creneau = static_cast<int32_t>(p) % parJour;
            for (int32_t s = 1; s <= 52; ++s) {
              if (!w.Contient(s) || feriees.Contient(s)) continue;
              int32_t& reste = pauses[static_cast<size_t>(rang)][static_cast<size_t>(s - 1)];
              if (CreneauDePause(creneau) && reste > 0)
                --reste;
              else
                ++n;
            }
          } else {
            // Without a lunch break, all weeks count alike: a record covering 10 of the requested
            // weeks, one of them with a holiday on that day, adds 9 for the place.
            n += static_cast<uint32_t>(nombre - h);
          }
        }
        return false;
      },
      nullptr, 1, semaines, false);
  RestaurerPositionRessources();
  // The whole break is added here once per day worked, which is why lunch slots were absorbed
  // above. If three lunch slots are unavailable and the duration is 2, one was counted above and 2
  // are added, giving 3. Over 10 weeks of 5 days with one holiday, 49 days add 98 places.
  if (AvecPauseOccupation(genreDemande)) {
    const int32_t feries =
        JoursFeriesRetires() ? NombreJoursOuvresFeriesDansSemaines(semaines, parametres.DerniereDate(), parametres.PremiereDate()) : 0;
    const int32_t jours = TMethodesDomaine::NombreSemaines(semaines) * parametres.NombreJoursOuvres() - feries;
    // The test keeps a negative number of days from becoming a huge value in the unsigned
    // conversion.
    if (jours > 0) n += static_cast<uint32_t>(jours) * PauseDejeuner.Duree;
  }
  return n;
}

int32_t DureeOccupeeCoursPlacesRetenues(const TypeDomaineHebdomadaire& semaines) {
  int32_t minutes = DureeCoursSurSemaines(semaines, ReglagesOccupation.OccupationCoursNonPlaces);
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return minutes;
  const TypeCours& c = *TableCours;
  // Only these three states go on to the deduction, which relies on the course's Place; in other
  // states the duration is returned whole.
  if (c.Etat != kEtatVerrouille && c.Etat != kEtatPlace && c.Etat != kEtatVerrouilleSouple) return minutes;
  const int32_t parHeure = Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1;
  const TParametresBase& parametres = ParametresDeLaBase();
  const int32_t jour = parametres.JourDuCreneau(static_cast<int32_t>(c.Place));
  TypeDomaineHebdomadaire w = semaines;
  w &= c.SemainesPlacees;
  const TypeDomaineHebdomadaire feriees =
      JoursFeriesRetires() ? SemainesFerieesDuJour(jour, w, parametres.PremiereDate()) : TypeDomaineHebdomadaire{};
  for (int32_t s = 1; s <= 52; ++s) {
    if (!w.Contient(s) || feriees.Contient(s)) continue;
    // Each excluded place takes off the minutes of one slot in each remaining week. With 4 slots
    // per hour, a course covering 2 excluded places for 10 weeks loses 2 x 15 x 10 = 300 minutes.
    for (uint32_t p = c.Place; p < c.Place + c.Duree; ++p)
      if (PlaceExclue(p)) minutes -= 60 / parHeure;
  }
  return minutes;
}

void InitialiserPlacesExclues() { PlacesExcluesOccupation.reset(); }
void LibererPlacesExclues() { PlacesExcluesOccupation.reset(); }

// Reads one byte per place, non-zero meaning excluded, after a 4-byte length if avecLongueur is
// set. Without a length, a full block is expected. A bad length leaves the current places
// untouched, whereas a short block replaces them with what could be read and returns false.
bool LirePlacesExclues(velcor::platform::TStream& flux, bool avecLongueur) {
  int32_t longueur = kNombrePlacesMaximum;
  if (avecLongueur) {
    if (flux.Read(&longueur, 4) != 4) return false;
    if (longueur < 0) return false;
  }
  const int32_t lus = longueur < kNombrePlacesMaximum ? longueur : kNombrePlacesMaximum;
  std::array<uint8_t, kNombrePlacesMaximum> octets{};
  const int64_t obtenus = flux.Read(octets.data(), lus);
  PlacesExcluesOccupation.reset();
  // Bytes beyond the week's actual places are read but ignored, so the geometry must be set before
  // this call.
  const int32_t places = Geometrie.PlacesParSemaine < kNombrePlacesMaximum ? Geometrie.PlacesParSemaine : kNombrePlacesMaximum;
  for (int32_t p = 0; p < places && p < obtenus; ++p)
    if (octets[static_cast<size_t>(p)] != 0) PlacesExcluesOccupation.set(static_cast<size_t>(p));
  if (obtenus != lus) return false;
  // What lies past the 1008th byte of a longer block is skipped, never past the stream's end.
  const int64_t reste = static_cast<int64_t>(longueur) - lus;
  // A length of 1200 leaves 192 bytes to pass over, so that the next reader starts at its own
  // data.
  if (reste > 0) {
    if (reste > flux.Restant()) {
      flux.Seek(0, velcor::platform::OrigineFlux::Fin);
      return false;
    }
    flux.Seek(reste, velcor::platform::OrigineFlux::Courante);
  }
  return true;
}

// Writes the full maximum whatever the current geometry, so the block has a constant size. The
// length goes first, as LirePlacesExclues expects.
bool EcrirePlacesExclues(velcor::platform::TStream& flux) {
  std::array<uint8_t, kNombrePlacesMaximum> octets{};
  for (size_t p = 0; p < octets.size(); ++p) octets[p] = PlacesExcluesOccupation.test(p) ? 1 : 0;
  const int32_t longueur = kNombrePlacesMaximum;
  const bool entete = flux.Write(&longueur, 4) == 4;
  return flux.Write(octets.data(), kNombrePlacesMaximum) == kNombrePlacesMaximum && entete;
}

// Fills 13 parallel entries at fixed byte offsets. Each table of 4-byte integers spans 52 bytes,
// so entry 2 has its 40 at 224 + 8 = 232 and its font name at 3656 + 512 = 4168. The offsets are
// part of the layout read from a stream and must not move.
void InitialiserBlocAncienneConfiguration() {
  uint8_t* b = blocAncienneConfiguration.data();
  std::memset(b, 0, kTailleBlocAncienneConfiguration);
  for (int32_t i = 0; i < 13; ++i) {
    b[i] = 1;
    const int32_t dix = 10, six = 6, quarante = (i >= 2 && i <= 4) ? 40 : 0;
    for (int32_t base : {16, 68, 120, 172}) std::memcpy(b + base + 4 * i, &dix, 4);
    std::memcpy(b + 224 + 4 * i, &quarante, 4);
    std::memcpy(b + 276 + 4 * i, &six, 4);
    uint8_t* police = b + 3656 + 256 * i;
    // The font name is stored with its length in the first byte, without a terminating zero being
    // counted.
    police[0] = 5;
    std::memcpy(police + 1, "Arial", 5);
  }
}

// When the configuration is not of the old kind, nothing is consumed from the stream and the block
// keeps its present contents.
bool LireBlocAncienneConfiguration(velcor::platform::TStream& flux, bool ancienne) {
  if (!ancienne) return true;
  return flux.Read(blocAncienneConfiguration.data(), kTailleBlocAncienneConfiguration) == kTailleBlocAncienneConfiguration;
}

// Points to the block itself and not to a copy, so a later initialisation or read changes what the
// caller sees.
const uint8_t* BlocAncienneConfiguration() { return blocAncienneConfiguration.data(); }
