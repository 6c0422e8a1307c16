#include "kernel/ArrayOfDouble.h"

#include <cstdio>

VELCOR_DEFINIR_TABLEAUX(TraitsDouble);


std::string TexteFlottant(double valeur) {
  if (std::isnan(valeur)) return "NAN";
  if (std::isinf(valeur)) return valeur > 0 ? "INF" : "-INF";
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.15G", valeur);
  std::string texte;
  const char* p = tampon;
  for (; *p != '\0' && *p != 'E'; ++p) texte += *p == '.' ? ',' : *p;
  if (*p == 'E') {
    // "E+07" becomes "E7", "E-05" becomes "E-5".
    texte += 'E';
    ++p;
    if (*p == '-') texte += *p;
    if (*p == '+' || *p == '-') ++p;
    while (*p == '0' && p[1] != '\0') ++p;
    texte += p;
  }
  return texte;
}
