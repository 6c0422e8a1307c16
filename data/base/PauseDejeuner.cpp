/*
 * Holds the lunch-break settings and changes them one at a time. A setter called without force
 * either stores its value or sends it as a command, depending on EstHorsModeExclusif.
 * TraiterCommandePauseDejeuner calls the same setters forced, so a received value is stored and
 * not sent again. ValiderPauseDejeuner writes the fields directly, with no command and no modified
 * mark.
 */
#include "data/base/PauseDejeuner.h"

#include "data/base/Commandes.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"

ReglagesPauseDejeuner PauseDejeuner;

namespace {

template <class T>
bool ReglerPauseDejeuner(uint32_t commande, T& champ, T valeur, bool force, bool enPayload, void (*effet)(T) = nullptr) {
  // An equal value ends here, before the command is opened, so neither effet nor the modified mark
  // takes place.
  if (champ == valeur) return false;
  CommandeEnCours enCours(commande);
  if (force || EstHorsModeExclusif() != 1) {
    champ = valeur;
    if (effet != nullptr) effet(valeur);
    MarquerBaseModifiee();
    return true;
  }
  if (enPayload) {
    const auto octet = static_cast<uint8_t>(valeur);
    return EnvoyerCommandeServeur(commande, 0, 1, &octet, false, nullptr, 0) != 0;
  }
  return EnvoyerCommandeServeur(commande, static_cast<int32_t>(valeur), 0, nullptr, false, nullptr, 0) != 0;
}

}  // namespace

bool ModifierActivationPauseDejeuner(uint8_t valeur, bool force) {
  return ReglerPauseDejeuner(CM_MODIFIER_ACTIVATIONDEMIPENSION, PauseDejeuner.Activation, valeur, force, true);
}

bool ModifierDebutPauseDejeuner(uint32_t creneau, bool force) {
  return ReglerPauseDejeuner(CM_MODIFIER_DEBUTDEMIPENSION, PauseDejeuner.Debut, creneau, force, false);
}

bool ModifierFinPauseDejeuner(int32_t creneau, bool force) {
  return ReglerPauseDejeuner(CM_MODIFIER_FINDEMIPENSION, PauseDejeuner.Fin, creneau, force, false);
}

bool ModifierDureePauseDejeuner(uint32_t creneaux, bool force) {
  return ReglerPauseDejeuner(CM_MODIFIER_DUREESERVICEDEMIPENSION, PauseDejeuner.Duree, creneaux, force, false);
}

bool ModifierGenresPauseDejeuner(uint8_t genres, bool force) {
  // The template argument is written out because T cannot be deduced from a lambda. Activation
  // follows only a kinds value that changes: with Genres already 29, setting 29 again leaves
  // Activation as it was.
  return ReglerPauseDejeuner<uint8_t>(CM_MODIFIER_GENRESRESSOURCES_DEMIPENSION, PauseDejeuner.Genres, genres, force, true,
                         [](uint8_t g) { PauseDejeuner.Activation = g != 0 ? 1 : 0; });
}

bool TraiterCommandePauseDejeuner(uint32_t commande, int32_t parametre, const void* payload, int32_t taille) {
  const auto* octets = static_cast<const uint8_t*>(payload);
  // A missing or empty payload changes nothing, yet the command still counts as handled.
  const bool octet = octets != nullptr && taille >= 1;
  switch (commande) {
    case CM_MODIFIER_ACTIVATIONDEMIPENSION:
      if (octet) ModifierActivationPauseDejeuner(octets[0], true);
      return true;
    case CM_MODIFIER_GENRESRESSOURCES_DEMIPENSION:
      if (octet) ModifierGenresPauseDejeuner(octets[0], true);
      return true;
    case CM_MODIFIER_DEBUTDEMIPENSION:
      ModifierDebutPauseDejeuner(static_cast<uint32_t>(parametre), true);
      return true;
    case CM_MODIFIER_FINDEMIPENSION:
      ModifierFinPauseDejeuner(parametre, true);
      return true;
    case CM_MODIFIER_DUREESERVICEDEMIPENSION:
      ModifierDureePauseDejeuner(static_cast<uint32_t>(parametre), true);
      return true;
    default:
      return false;
  }
}

void ValiderPauseDejeuner(int32_t garder) {
  const int64_t s = Geometrie.CreneauxParJour;
  const int64_t h = Geometrie.CreneauxParHeure;
  ReglagesPauseDejeuner& p = PauseDejeuner;
  if (garder == 0) p.Activation = 0;
  int64_t debut = p.Debut;
  int64_t fin = p.Fin;
  int64_t duree = p.Duree;
  // The start stays at most s - 2 so that an end fits after it. A reset with 20 slots a day and 2
  // an hour gives start 10 - 2 = 8, end 12 and length 2.
  if (garder == 0 || debut == 0 || debut > s - 2) {
    debut = s / 2;
    if (h < s / 2) debut = s / 2 - h;
  }
  if (garder == 0 || debut >= fin || fin >= s) {
    fin = s / 2 + h;
    if (debut >= fin) fin = debut + h;
    // With 4 slots a day and 2 an hour, a reset puts the start at 2; the end 4 is past the last
    // slot and becomes 3, and the length 1 / 2 = 0 becomes 1 below.
    if (fin >= s) fin = debut + 1;
  }
  // Any garder other than 1 resets the length and the kinds, while the start and end are reset
  // outright only for 0.
  if (garder != 1 || duree == 0 || fin - debut < duree) {
    duree = h;
    if (fin - debut < h) duree = (fin - debut) / 2;
    if (duree == 0) duree = 1;
  }
  if (garder != 1) p.Genres = 29;
  p.Debut = static_cast<uint32_t>(debut);
  p.Fin = static_cast<int32_t>(fin);
  p.Duree = static_cast<uint32_t>(duree);
}

void InitialiserModulePauseDejeuner() { ValiderPauseDejeuner(0); }
