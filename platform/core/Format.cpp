/*
 * Scans the pattern once from left to right, copying literal text and turning each directive into
 * a Directive that Rendre converts with its argument. The scan position and the next argument's
 * index are shared by the small lambdas inside Format, so the order in which they are called is
 * the grammar itself. Pieces are measured against the length cap before they are appended. Errors
 * are raised as EConvertError and leave no partial result, since the output is a local string.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace velcor::platform {
namespace {

// -1 marks a width or precision that was not written, which differs from a written 0: precision 0
// empties an 's' text, whereas none leaves it whole.
struct Directive {
  bool aGauche = false;
  int largeur = -1;
  int precision = -1;
  char type = 0;
};

[[noreturn]] void FormatIncorrect(std::string_view motif) {
  throw EConvertError("Le format '" + std::string(motif) +
                      "' est incorrect ou ne convient pas \xE0 l'argument");
}

[[noreturn]] void ArgumentManquant(std::string_view motif) {
  throw EConvertError("Aucun argument pour le format '" + std::string(motif) + "'");
}

bool EstEntier(const ArgumentFormat& a) {
  return std::holds_alternative<std::int64_t>(a.valeur()) ||
         std::holds_alternative<std::uint64_t>(a.valeur());
}

// An integer argument taken as the 32- or 64-bit pattern the system would print with %u / %x.
std::uint64_t EnNonSigne(const ArgumentFormat& a) {
  if (const auto* u = std::get_if<std::uint64_t>(&a.valeur())) return *u;
  std::int64_t s = std::get<std::int64_t>(a.valeur());
  // The argument's declared width is lost by now, so the value's range decides: -1 becomes
  // 4294967295 (FFFFFFFF in hexadecimal), while a value below INT32_MIN keeps its 64-bit pattern.
  if (s < 0 && s >= INT32_MIN) return static_cast<std::uint32_t>(static_cast<std::int32_t>(s));
  return static_cast<std::uint64_t>(s);
}

std::string Chiffres(std::uint64_t valeur, int base) {
  char tampon[32];
  auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, base).ptr;
  std::string texte(tampon, fin);
  for (char& c : texte)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return texte;
}

std::string AvecZeros(std::string chiffres, int precision) {
  if (precision > 0 && static_cast<int>(chiffres.size()) < precision)
    chiffres.insert(0, static_cast<size_t>(precision) - chiffres.size(), '0');
  return chiffres;
}

std::string Flottant(double valeur, std::chars_format forme, int precision) {
  // Room for the widest case: the largest double has 309 digits before the point in fixed form,
  // and Rendre caps the precision at 18.
  char tampon[512];
  auto res = std::to_chars(tampon, tampon + sizeof tampon, valeur, forme, precision);
  if (res.ec != std::errc()) return "?";
  return std::string(tampon, res.ptr);
}

// "e+03" → "E+003" (scientific: at least three exponent digits) or "E+03" (general).
std::string Exposant(std::string texte, size_t chiffresMin) {
  size_t e = texte.find('e');
  if (e == std::string::npos) return texte;
  std::string mantisse = texte.substr(0, e);
  char signe = texte[e + 1];
  std::string chiffres = texte.substr(e + 2);
  while (chiffres.size() > 1 && chiffres[0] == '0' && chiffres.size() > chiffresMin)
    chiffres.erase(0, 1);
  while (chiffres.size() < chiffresMin) chiffres.insert(0, 1, '0');
  return mantisse + 'E' + signe + chiffres;
}

std::string AvecSeparateurs(std::string texte, const ParametresFormat& p, bool milliers) {
  size_t point = texte.find('.');
  if (point != std::string::npos) texte[point] = p.separateurDecimal;
  if (!milliers) return texte;
  size_t debut = (!texte.empty() && texte[0] == '-') ? 1 : 0;
  size_t fin = point == std::string::npos ? texte.size() : point;
  // Goes from right to left so that an insertion does not shift the places still to visit. In
  // "-1234567,50" separators go in at 5, then at 2, giving -1 234 567,50. Counting from past the
  // sign keeps "-123" from gaining one.
  for (size_t i = fin; i > debut + 3; i -= 3) texte.insert(i - 3, 1, p.separateurMilliers);
  return texte;
}

std::string Rendre(const Directive& d, const ArgumentFormat& a, std::string_view morceau,
                   const ParametresFormat& p) {
  const auto& v = a.valeur();
  switch (d.type) {
    case 'd': {
      if (!EstEntier(a)) FormatIncorrect(morceau);
      if (const auto* s = std::get_if<std::int64_t>(&v)) {
        bool negatif = *s < 0;
        // Negating as unsigned also covers the smallest int64, whose magnitude has no signed form.
        // The sign is put on after the zeros, so -42 with precision 5 gives -00042.
        std::uint64_t absolu = negatif ? 0 - static_cast<std::uint64_t>(*s) : static_cast<std::uint64_t>(*s);
        return (negatif ? "-" : "") + AvecZeros(Chiffres(absolu, 10), d.precision);
      }
      return AvecZeros(Chiffres(std::get<std::uint64_t>(v), 10), d.precision);
    }
    case 'u':
      if (!EstEntier(a)) FormatIncorrect(morceau);
      return AvecZeros(Chiffres(EnNonSigne(a), 10), d.precision);
    case 'x':
      if (!EstEntier(a)) FormatIncorrect(morceau);
      return AvecZeros(Chiffres(EnNonSigne(a), 16), d.precision);
    case 'e': case 'f': case 'g': case 'n': case 'm': {
      const auto* f = std::get_if<double>(&v);
      if (!f) FormatIncorrect(morceau);
      // These words return early, untouched by precision and separators; the width still applies
      // to them in Format.
      if (std::isnan(*f)) return "NAN";
      if (std::isinf(*f)) return *f < 0 ? "-INF" : "INF";
      if (d.type == 'e') {
        // Precision counts significant digits here, one before the point and the rest after:
        // precision 3 turns 1234.5 into 1,23E+003.
        int prec = d.precision < 0 ? 15 : std::clamp(d.precision, 1, 18);
        return AvecSeparateurs(Exposant(Flottant(*f, std::chars_format::scientific, prec - 1), 3), p, false);
      }
      if (d.type == 'g') {
        int prec = d.precision < 0 ? 15 : std::clamp(d.precision, 1, 18);
        return AvecSeparateurs(Exposant(Flottant(*f, std::chars_format::general, prec), 2), p, false);
      }
      // For these types precision counts decimals, 2 when none is given; 'n' and 'm' group the
      // thousands, 'f' does not.
      int prec = d.precision < 0 ? 2 : std::min(d.precision, 18);
      std::string texte = AvecSeparateurs(Flottant(*f, std::chars_format::fixed, prec), p, d.type != 'f');
      if (d.type == 'm') texte += ' ' + p.symboleMonetaire;
      return texte;
    }
    case 's': {
      std::string texte;
      if (const auto* s = std::get_if<std::string>(&v))
        texte = *s;
      else if (const auto* c = std::get_if<char>(&v))
        texte = std::string(1, *c);
      else
        FormatIncorrect(morceau);
      // Precision shortens a text, counted in bytes, and does not lengthen it.
      if (d.precision >= 0 && static_cast<size_t>(d.precision) < texte.size()) texte.resize(d.precision);
      return texte;
    }
    case 'p': {
      const auto* ptr = std::get_if<const void*>(&v);
      if (!ptr) FormatIncorrect(morceau);
      return AvecZeros(Chiffres(reinterpret_cast<std::uintptr_t>(*ptr), 16), 2 * sizeof(void*));
    }
  }
  FormatIncorrect(morceau);
}

}  // namespace

std::string Format(std::string_view motif, std::span<const ArgumentFormat> arguments,
                   const ParametresFormat& parametres) {
  std::string sortie;
  sortie.reserve(motif.size() + 16);
  size_t suivant = 0;  // next argument taken by a directive without an index
  size_t i = 0;
  const size_t n = motif.size();
  // Every piece goes through here: a text that would pass the cap is a format error, told
  // before the piece is made.
  auto place = [&](std::string_view morceau, size_t taille) {
    // sortie stays within the cap, so the subtraction cannot wrap, and no sum of sizes is formed
    // that could overflow.
    if (taille > kTailleMaximaleFormat - sortie.size()) FormatIncorrect(morceau);
  };
  auto argument = [&](std::string_view morceau) -> const ArgumentFormat& {
    if (suivant >= arguments.size()) ArgumentManquant(morceau);
    return arguments[suivant++];
  };
  // Reads an optional number at i, from digits or from '*', and tells whether there was one;
  // otherwise i and cible stay as they were. The cap of 1,000,000 is tested at each digit, so
  // valeur cannot overflow however long the run is.
  auto nombre = [&](std::string_view morceau, int& cible) {
    if (i < n && motif[i] == '*') {
      ++i;
      const ArgumentFormat& a = argument(morceau);
      // Only a signed integer will do: an unsigned argument is held as another alternative of the
      // variant and is refused.
      const auto* s = std::get_if<std::int64_t>(&a.valeur());
      if (!s || *s < 0 || *s > 1000000) FormatIncorrect(morceau);
      cible = static_cast<int>(*s);
      return true;
    }
    if (i >= n || !std::isdigit(static_cast<unsigned char>(motif[i]))) return false;
    long valeur = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(motif[i]))) {
      valeur = valeur * 10 + (motif[i] - '0');
      if (valeur > 1000000) FormatIncorrect(morceau);
      ++i;
    }
    cible = static_cast<int>(valeur);
    return true;
  };
  while (i < n) {
    size_t pourcent = motif.find('%', i);
    if (pourcent == std::string_view::npos) {
      place(motif, n - i);
      sortie.append(motif.substr(i));
      break;
    }
    place(motif, pourcent - i);
    sortie.append(motif.substr(i, pourcent - i));
    i = pourcent + 1;
    if (i < n && motif[i] == '%') {
      place(motif, 1);
      sortie += '%';
      ++i;
      continue;
    }
    // The directive as written, for the error message: up to its type letter.
    size_t finMorceau = i;
    while (finMorceau < n && !std::isalpha(static_cast<unsigned char>(motif[finMorceau]))) ++finMorceau;
    std::string_view morceau = motif.substr(pourcent, std::min(n, finMorceau + 1) - pourcent);

    Directive d;
    int valeur = -1;
    // A leading number is an index if ':' follows, otherwise the width. "%1:-6.3s" with the
    // arguments 7 and "abcdef" picks argument 1, cuts it to "abc" and adds three blanks on the
    // right.
    if (nombre(morceau, valeur)) {
      if (i < n && motif[i] == ':') {
        ++i;
        // Directives without an index carry on from here: after "%0:s", a plain "%s" takes
        // argument 1. An index past the list is caught when the argument is fetched.
        suivant = static_cast<size_t>(valeur);
        valeur = -1;
      } else {
        d.largeur = valeur;
      }
    }
    if (d.largeur < 0) {
      if (i < n && motif[i] == '-') {
        d.aGauche = true;
        ++i;
      }
      nombre(morceau, d.largeur);
    }
    if (i < n && motif[i] == '.') {
      ++i;
      if (!nombre(morceau, d.precision)) FormatIncorrect(morceau);
    }
    // The pattern ended before a type letter, as with a lone "%" at its end.
    if (i >= n) FormatIncorrect(morceau);
    d.type = static_cast<char>(std::tolower(static_cast<unsigned char>(motif[i])));
    ++i;
    // Zeros up to the precision are made before the text is placed.
    if (d.precision > 0) place(morceau, static_cast<size_t>(d.precision));
    // The value is fetched after any '*' has taken its own argument, so "%*.*f" consumes width,
    // precision, then number.
    std::string texte = Rendre(d, argument(morceau), morceau, parametres);
    place(morceau, std::max(texte.size(), static_cast<size_t>(std::max(d.largeur, 0))));
    if (d.largeur > 0 && static_cast<size_t>(d.largeur) > texte.size()) {
      std::string blancs(static_cast<size_t>(d.largeur) - texte.size(), ' ');
      texte = d.aGauche ? texte + blancs : blancs + texte;
    }
    sortie += texte;
  }
  return sortie;
}

std::string Format(std::string_view motif, std::initializer_list<ArgumentFormat> arguments,
                   const ParametresFormat& parametres) {
  // The span only views the caller's list, which lives until the call ends; the returned text is
  // its own copy.
  return Format(motif, std::span<const ArgumentFormat>(arguments.begin(), arguments.size()), parametres);
}

}  // namespace velcor::platform
