/*
 * Turns counts of half-slots and places in the week into display texts, using the grid's current
 * geometry. TexteHeure and TexteHeureGroupee are the two settings of TexteHeureMinutes;
 * LibelleCreneau builds on the day names and slot labels instead.
 */
#include "data/tables/TextesHeures.h"

#include <algorithm>
#include <cstdint>

#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "kernel/Traduction.h"

std::string TexteHeureMinutes(int32_t demiCreneaux, const std::string& separateurDonne, bool groupe) {
  const std::string separateur = separateurDonne.empty() ? TraduireCle("SupConstH") : separateurDonne;
  if (demiCreneaux < 0) {
    // The tables of minutes are read by the remainder: the opposite keeps them in range.
    const int64_t oppose = -static_cast<int64_t>(demiCreneaux);
    // The separator passed on is already resolved. The lowest int32 has no positive counterpart
    // and is cut to INT32_MAX.
    return "-" + TexteHeureMinutes(static_cast<int32_t>(oppose > INT32_MAX ? INT32_MAX : oppose), separateur, groupe);
  }
  static const char* const kSixiemes[] = {"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"};
  // Half a quarter-hour slot is 7.5 minutes, shown without its half. Thirteen half-slots give 13 /
  // 8 = 1 hour and remainder 5, "37", hence " 1h37" with the separator "h".
  static const char* const kQuarts[] = {"00", "07", "15", "22", "30", "37", "45", "52"};
  static const char* const kDemies[] = {"00", "15", "30", "45"};
  static const char* const kEntieres[] = {"00", "30"};
  std::string heures, minutes;
  switch (Geometrie.CreneauxParHeure) {
    case 6: heures = std::to_string(demiCreneaux / 12), minutes = kSixiemes[demiCreneaux % 12]; break;
    case 4: heures = std::to_string(demiCreneaux / 8), minutes = kQuarts[demiCreneaux % 8]; break;
    case 2: heures = std::to_string(demiCreneaux / 4), minutes = kDemies[demiCreneaux % 4]; break;
    case 1: heures = std::to_string(demiCreneaux / 2), minutes = kEntieres[demiCreneaux % 2]; break;
    default: break;
  }
  // One blank is inserted at most: 1234 hours become "1 234".
  if (groupe && heures.size() >= 4) heures.insert(heures.size() - 3, " ");
  std::string texte = heures + separateur + minutes;
  if (heures.size() == 1) texte = " " + texte;
  return texte;
}

std::string TexteHeure(int32_t demiCreneaux, const std::string& separateur) {
  return TexteHeureMinutes(demiCreneaux, separateur, false);
}

std::string TexteHeureGroupee(int32_t demiCreneaux, const std::string& separateur) {
  return TexteHeureMinutes(demiCreneaux, separateur, true);
}

std::string LibelleCreneau(uint32_t place, int32_t longueur) {
  // The lower bound of 1 avoids a division by zero when no grid is set. With 20 slots a day, place
  // 50 is slot 10 of day 3, and a length of 4 ends on slot 13.
  const uint32_t parJour = static_cast<uint32_t>(std::max(1, Geometrie.CreneauxParJour));
  const int32_t jour = static_cast<int32_t>(place / parJour) + 1;
  std::string texte = TJourTS::NomDuJour(jour, true, false, false) + " " +
                      LibelleHeure(0, static_cast<int32_t>(place % parJour));
  if (longueur > 0)
    texte += "-" + LibelleHeure(1, static_cast<int32_t>((place + static_cast<uint32_t>(longueur) - 1) % parJour));
  return texte;
}
