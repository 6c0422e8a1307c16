/*
 * Gives access to the placement weights through one table of ranges and signs, indexed by weight
 * number. Reads clamp the stored option and leave it as it is; a typed text is parsed, turned from
 * its shown sign to the stored one, clamped, then handed to `ModifierOption`. The row labels are
 * translated once by the initialisation, so they are empty before it and after the finalisation.
 */
#include "placement/PoidsPlacement.h"

#include <algorithm>
#include <array>
#include <climits>

#include "data/base/CommandesParametresBase.h"
#include "data/base/LibellesHeures.h"
#include "kernel/Traduction.h"

OptionsPlacementAuto OptionsPlacementCalcul;

namespace {

// Row order must follow the `kPoids...` indices, and a negated row has its bounds in stored sign:
// w2 shown as 0 to 1000 is -1000 to 0 here.
const std::array<DescriptionPoids, kNombrePoids> kDescriptions{{
    {nullptr, "", false, INT32_MIN + 1, INT32_MAX},
    {"SupBouclFavoriserDHLibres", "[0 > 1000]", false, 0, 1000},
    {"SupBouclPenaliserTrousProfesseur", "[0 > 1000]", true, -1000, 0},
    {"SupBouclPenaliserTrousClasse", "[0 >  500]", true, -500, 0},
    {"SupBouclFavoriserJourneesLibres", "[0 >  100]", false, 0, 100},
    {"SupBouclLaisserTrousDH", "[0 > 1000]", false, 0, 1000},
    {"SupBouclFavoriserVoeuxRessource", "[0 >  500]", false, 0, 500},
    {"SupBouclFavoriserVoeuxCours", "[0 >  100]", false, 0, 100},
    // The range text says 0 to 1000 but the stored default is -10 (spreading penalises a second
    // course of the subject on the same day): both signs are kept.
    {"SupBouclRepartirMatieres", "[0 > 1000]", false, -1000, 1000},
}};

std::array<std::string, kNombrePoids> libelles;

bool Valide(int32_t i) { return i >= 0 && i < kNombrePoids; }

}  // namespace

// An invalid index gets row 0, so the reference stays valid but can't be told from w0's.
const DescriptionPoids& DescriptionDuPoids(int32_t indice) { return kDescriptions[Valide(indice) ? indice : 0]; }

int32_t Poids(int32_t indice) {
  if (!Valide(indice)) return 0;
  const DescriptionPoids& d = kDescriptions[indice];
  return std::clamp(OptionsPlacement[indice], d.Minimum, d.Maximum);
}

int32_t PoidsAffiche(int32_t indice) {
  const int32_t v = Poids(indice);
  return kDescriptions[Valide(indice) ? indice : 0].Negatif ? -v : v;
}

bool ModifierPoidsAffiche(int32_t indice, int32_t valeurAffichee) {
  if (!Valide(indice)) return false;
  const DescriptionPoids& d = kDescriptions[indice];
  // Negated in 64 bits, since the opposite of INT32_MIN does not fit in 32. For w2, 1500 shown
  // gives -1500, then -1000 once clamped.
  const int64_t stocke = d.Negatif ? -static_cast<int64_t>(valeurAffichee) : valeurAffichee;
  return ModifierOption(indice, static_cast<int32_t>(std::clamp<int64_t>(stocke, d.Minimum, d.Maximum)), false);
}

int32_t LireSaisiePoids(const std::string& texte, int32_t precedente) {
  size_t i = 0, fin = texte.size();
  while (i < fin && texte[i] == ' ') ++i;
  while (fin > i && texte[fin - 1] == ' ') --fin;
  bool negatif = false;
  if (i < fin && (texte[i] == '-' || texte[i] == '+')) negatif = texte[i++] == '-';
  if (i == fin) return precedente;
  int64_t valeur = 0;
  for (; i < fin; ++i) {
    if (texte[i] < '0' || texte[i] > '9') return precedente;
    // Held at 2^31, one past INT32_MAX, so that long texts cannot overflow and "-2147483648" still
    // reads exactly.
    valeur = std::min<int64_t>(valeur * 10 + (texte[i] - '0'), int64_t{INT32_MAX} + 1);
  }
  if (negatif) valeur = -valeur;
  return static_cast<int32_t>(std::clamp<int64_t>(valeur, INT32_MIN, INT32_MAX));
}

bool SaisirPoidsAffiche(int32_t indice, const std::string& texte) {
  if (!Valide(indice)) return false;
  // A text that is no integer changes nothing, not even a stored value outside the range.
  constexpr int32_t kAucune = INT32_MIN;
  const int32_t lue = LireSaisiePoids(texte, kAucune);
  // INT32_MIN may also be a number really typed; parsing again with another fallback tells them
  // apart, as only an invalid text then gives 0.
  if (lue == kAucune && LireSaisiePoids(texte, 0) != kAucune) return false;
  return ModifierPoidsAffiche(indice, lue);
}

bool RemettrePoidsParDefaut() { return MettreOptionsParDefaut(false); }

const std::string& LibellePoids(int32_t indice) { return libelles[Valide(indice) ? indice : 0]; }

// A negative setting counts as no spacing.
int32_t EspacementMinimum(bool professeurs) {
  return std::max(0, professeurs ? Reglages.EspacementMinimumProfesseur : Reglages.EspacementMinimumClasse);
}

void InitialiserModulePoidsPlacement() {
  for (int32_t i = 0; i < kNombrePoids; ++i)
    libelles[i] = kDescriptions[i].Cle ? TraduireCle(kDescriptions[i].Cle) : std::string();
  OptionsPlacementCalcul = {};
}

void FinaliserModulePoidsPlacement() { libelles = {}; }
