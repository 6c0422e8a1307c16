#include "foundation/FormateurDuree.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pf = velcor::platform;

namespace {

// The NaN the class library produces: quiet, sign bit set.
double NaNNegatif() { return std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0); }

// The class library's general format: up to 15 significant digits, "." as separator, the
// exponent form below 1e-4 and from 1e15 on, its exponent without "+" nor leading zeros.
std::string FormatGeneral(double valeur) {
  char tampon[64];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15).ptr;
  std::string texte(tampon, fin);
  const size_t e = texte.find('e');
  if (e == std::string::npos) return texte;
  size_t chiffres = e + 1;
  const bool negatif = texte[chiffres] == '-';
  if (texte[chiffres] == '-' || texte[chiffres] == '+') ++chiffres;
  while (chiffres + 1 < texte.size() && texte[chiffres] == '0') ++chiffres;
  return texte.substr(0, e) + (negatif ? "E-" : "E") + texte.substr(chiffres);
}

std::string Entier(double n) {
  char tampon[400];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, n, std::chars_format::fixed, 0).ptr;
  return std::string(tampon, fin);
}

// A decimal number with "." and an optional exponent, nothing else.
bool LireFlottant(std::string_view texte, double& valeur) {
  size_t i = 0;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) ++i;
  const size_t debut = !texte.empty() && texte[0] == '+' ? 1 : 0;
  size_t chiffres = 0;
  while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') ++i, ++chiffres;
  if (i < texte.size() && texte[i] == '.') {
    ++i;
    while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') ++i, ++chiffres;
  }
  if (chiffres == 0) return false;
  if (i < texte.size() && (texte[i] == 'e' || texte[i] == 'E')) {
    ++i;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) ++i;
    size_t exposant = 0;
    while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') ++i, ++exposant;
    if (exposant == 0) return false;
  }
  if (i != texte.size()) return false;
  const auto r = std::from_chars(texte.data() + debut, texte.data() + texte.size(), valeur);
  return r.ec == std::errc() && r.ptr == texte.data() + texte.size();
}

}  // namespace

TErreurChaineEnDuree::TErreurChaineEnDuree(std::string_view texte, std::string_view detail)
    : TErreur([&] {
        std::string modele = pf::ChargerChaineRessource(FormateurDuree_RS_ErreurChaineEnDuree_S);
        std::string message;
        const size_t s = modele.find("%s");
        message = s == std::string::npos ? modele : modele.substr(0, s) + std::string(texte) + modele.substr(s + 2);
        if (!detail.empty()) message += " " + std::string(detail);
        return message;
      }()) {}

std::string TFormateurDureePourDebogage::VersTexte(const TypeDureeStockee& duree) {
  const double d = duree.Valeur();
  if (std::isnan(d)) return "NAN";
  if (std::isinf(d)) return d > 0 ? "+ infini" : "- infini";
  if (TypeDureeStockee::Comparer(d, 0.0) == 0) return "0";

  std::string texte = FormatGeneral(d) + " soit";
  if (d < 0) texte += "- ";
  struct Unite { double facteur; const char* singulier; const char* pluriel; };
  static constexpr Unite kUnites[] = {{1, "jour", "jours"},
                                      {24, "heure", "heures"},
                                      {60, "minute", "minutes"},
                                      {60, "seconde", "secondes"},
                                      {1000, "milli-seconde", "milli-secondes"}};
  double reste = std::fabs(d);
  for (const Unite& u : kUnites) {
    const double x = reste * u.facteur;
    const double n = std::trunc(x);
    if (n == 1) texte += std::string(" 1 ") + u.singulier;
    else if (n > 1) texte += " " + Entier(n) + " " + u.pluriel;
    reste = x - n;
  }
  return texte;
}

TErreur* TFormateurDureePourDebogage::DepuisTexte(std::string_view texte, TypeDureeStockee& duree) {
  if (texte == "NAN") {
    duree.Initialiser(NaNNegatif());
    return nullptr;
  }
  if (texte == "+ infini" || texte == "- infini") {
    duree.Initialiser(texte[0] == '+' ? std::numeric_limits<double>::infinity()
                                      : -std::numeric_limits<double>::infinity());
    return nullptr;
  }
  double valeur;
  if (LireFlottant(texte.substr(0, texte.find(' ')), valeur)) {
    duree.Initialiser(valeur);
    return nullptr;
  }
  duree.Initialiser(NaNNegatif());
  return new TErreurChaineEnDuree(texte, "");
}
