#include "kernel/ArrayOfTDateTime.h"

#include <cmath>
#include <cstdio>

VELCOR_DEFINIR_TABLEAUX(TraitsTDateTime);


// Day 0 is 30 December 1899; the whole part is the day (negative before it), the fraction
// taken without its sign the time of day. "dd/mm/yyyy", then " hh:nn:ss" unless midnight.
std::string TraitsTDateTime::Texte(double e) {
  if (!std::isfinite(e)) return std::string();
  const double jours = std::trunc(e);
  int64_t secondes = std::llround(std::fabs(e - jours) * 86400.0);
  int64_t jour = static_cast<int64_t>(jours);
  if (secondes >= 86400) {
    secondes -= 86400;
    ++jour;
  }
  // Civil date of a day count from 1970-01-01 (proleptic Gregorian calendar).
  int64_t z = jour - 25569 + 719468;
  const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t jde = z - ere * 146097;
  const int64_t ade = (jde - jde / 1460 + jde / 36524 - jde / 146096) / 365;
  const int64_t jda = jde - (365 * ade + ade / 4 - ade / 100);
  const int64_t mp = (5 * jda + 2) / 153;
  const int64_t j = jda - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t a = ade + ere * 400 + (m <= 2 ? 1 : 0);
  char tampon[64];
  int n = std::snprintf(tampon, sizeof tampon, "%02lld/%02lld/%04lld", static_cast<long long>(j),
                        static_cast<long long>(m), static_cast<long long>(a));
  if (secondes != 0)
    std::snprintf(tampon + n, sizeof tampon - static_cast<size_t>(n), " %02lld:%02lld:%02lld",
                  static_cast<long long>(secondes / 3600), static_cast<long long>(secondes / 60 % 60),
                  static_cast<long long>(secondes % 60));
  return tampon;
}
