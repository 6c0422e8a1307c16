/*
 * Converts HTML text between named entities, numeric entities and real characters, and plain text
 * to and from HTML. The table is filled from three constant lists into two maps, one for each
 * direction, and is only read afterwards. Reading a fragment turns names into numbers, then code
 * page bytes into UTF-16, then numbers from 128 up into characters. Writing puts a numeric entity
 * for each character the page cannot give back, and a last pass replaces numbers by names.
 */
#include "kernel/EntiteHtml.h"

#include "foundation/Chaine.h"
#include "platform/core/Format.h"
#include "platform/core/PageDeCode.h"

#include <cctype>

using namespace velcor::platform;

namespace {

struct Entite {
  const char* nom;
  std::uint32_t code;
};

// HTML 4.01: the Latin-1 set (160 to 255), the symbol set and the special set.
constexpr const char* kLatin1[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// The order is free, since the constructor puts the entries into maps. A code or name must be
// unique: emplace keeps the first entry and ignores a later one.
constexpr Entite kSymboles[] = {
    {"fnof", 402},
    {"Alpha", 913}, {"Beta", 914}, {"Gamma", 915}, {"Delta", 916}, {"Epsilon", 917}, {"Zeta", 918},
    {"Eta", 919}, {"Theta", 920}, {"Iota", 921}, {"Kappa", 922}, {"Lambda", 923}, {"Mu", 924},
    {"Nu", 925}, {"Xi", 926}, {"Omicron", 927}, {"Pi", 928}, {"Rho", 929}, {"Sigma", 931},
    {"Tau", 932}, {"Upsilon", 933}, {"Phi", 934}, {"Chi", 935}, {"Psi", 936}, {"Omega", 937},
    {"alpha", 945}, {"beta", 946}, {"gamma", 947}, {"delta", 948}, {"epsilon", 949}, {"zeta", 950},
    {"eta", 951}, {"theta", 952}, {"iota", 953}, {"kappa", 954}, {"lambda", 955}, {"mu", 956},
    {"nu", 957}, {"xi", 958}, {"omicron", 959}, {"pi", 960}, {"rho", 961}, {"sigmaf", 962},
    {"sigma", 963}, {"tau", 964}, {"upsilon", 965}, {"phi", 966}, {"chi", 967}, {"psi", 968},
    {"omega", 969}, {"thetasym", 977}, {"upsih", 978}, {"piv", 982},
    {"bull", 8226}, {"hellip", 8230}, {"prime", 8242}, {"Prime", 8243}, {"oline", 8254}, {"frasl", 8260},
    {"weierp", 8472}, {"image", 8465}, {"real", 8476}, {"trade", 8482}, {"alefsym", 8501},
    {"larr", 8592}, {"uarr", 8593}, {"rarr", 8594}, {"darr", 8595}, {"harr", 8596}, {"crarr", 8629},
    {"lArr", 8656}, {"uArr", 8657}, {"rArr", 8658}, {"dArr", 8659}, {"hArr", 8660},
    {"forall", 8704}, {"part", 8706}, {"exist", 8707}, {"empty", 8709}, {"nabla", 8711}, {"isin", 8712},
    {"notin", 8713}, {"ni", 8715}, {"prod", 8719}, {"sum", 8721}, {"minus", 8722}, {"lowast", 8727},
    {"radic", 8730}, {"prop", 8733}, {"infin", 8734}, {"ang", 8736}, {"and", 8743}, {"or", 8744},
    {"cap", 8745}, {"cup", 8746}, {"int", 8747}, {"there4", 8756}, {"sim", 8764}, {"cong", 8773},
    {"asymp", 8776}, {"ne", 8800}, {"equiv", 8801}, {"le", 8804}, {"ge", 8805}, {"sub", 8834},
    {"sup", 8835}, {"nsub", 8836}, {"sube", 8838}, {"supe", 8839}, {"oplus", 8853}, {"otimes", 8855},
    {"perp", 8869}, {"sdot", 8901},
    {"lceil", 8968}, {"rceil", 8969}, {"lfloor", 8970}, {"rfloor", 8971}, {"lang", 9001}, {"rang", 9002},
    {"loz", 9674}, {"spades", 9824}, {"clubs", 9827}, {"hearts", 9829}, {"diams", 9830}};

constexpr Entite kSpeciaux[] = {
    {"quot", 34}, {"amp", 38}, {"lt", 60}, {"gt", 62}, {"OElig", 338}, {"oelig", 339},
    {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376}, {"circ", 710}, {"tilde", 732},
    {"ensp", 8194}, {"emsp", 8195}, {"thinsp", 8201}, {"zwnj", 8204}, {"zwj", 8205}, {"lrm", 8206},
    {"rlm", 8207}, {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216}, {"rsquo", 8217}, {"sbquo", 8218},
    {"ldquo", 8220}, {"rdquo", 8221}, {"bdquo", 8222}, {"dagger", 8224}, {"Dagger", 8225},
    {"permil", 8240}, {"lsaquo", 8249}, {"rsaquo", 8250}, {"euro", 8364}};

// The integer reading the system applies to entity numbers: blanks before, a sign, decimal
// digits or hexadecimal after "$", "x" or "0x"; nothing after. Within 32 bits.
bool EssayerEntier(std::string_view texte, std::int64_t& valeur) {
  size_t i = 0;
  while (i < texte.size() && texte[i] == ' ') ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) negatif = texte[i++] == '-';
  // "$41", "x41" and "0x41" all give 65, while "41" stays decimal.
  int base = 10;
  if (i < texte.size() && (texte[i] == '$' || texte[i] == 'x' || texte[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < texte.size() && texte[i] == '0' && (texte[i + 1] == 'x' || texte[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= texte.size()) return false;
  std::int64_t v = 0;
  for (; i < texte.size(); ++i) {
    int chiffre;
    char c = texte[i];
    if (c >= '0' && c <= '9') chiffre = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') chiffre = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') chiffre = c - 'A' + 10;
    else return false;
    v = v * base + chiffre;
    // Testing after each digit keeps v within 64 bits: it reaches at most 0xFFFFFFFF * 16 + 15
    // before the return.
    if (v > 0xFFFFFFFFLL) return false;
  }
  valeur = negatif ? -v : v;
  // Hexadecimal may fill 32 bits, so "$FFFFFFFF" gives 4294967295, while decimal stops at
  // 2147483647. valeur is already written when this test fails.
  return valeur >= INT32_MIN && (base == 16 || valeur <= INT32_MAX);
}

// Does not return, so the callers may use pointVirgule after the call as a found position. The
// position in the message counts from 1.
[[noreturn]] void NonTerminee(std::string_view texte, size_t esperluette) {
  throw EConvertError(Format(LoadResString(EntiteHtml_RS_EntiteHtmlNonTerminee_SD),
                             {std::string(texte), static_cast<std::int64_t>(esperluette + 1)}));
}

// Checks the characters between "&#" and ";" and answers their value.
std::uint32_t ValeurNumerique(std::string_view texte, size_t esperluette, size_t pointVirgule) {
  // Both callers find the ";" after the "#", so the length is not negative. For "&#233;" at 0, the
  // ";" is at 5 and 3 characters are taken from index 2.
  std::string_view chiffres = texte.substr(esperluette + 2, pointVirgule - esperluette - 2);
  std::int64_t valeur = 0;
  if (!EssayerEntier(chiffres, valeur) || valeur < 0 || valeur > 65535)
    throw EConvertError(Format(LoadResString(EntiteHtml_RS_EntiteHtmlHorsBorne_SSD),
                               {std::string(chiffres), std::string(texte), static_cast<std::int64_t>(esperluette + 1)}));
  return static_cast<std::uint32_t>(valeur);
}

}  // namespace

TEntitesHtml::TEntitesHtml() {
  auto ajouter = [this](std::string nom, std::uint32_t code) {
    std::string entite = "&" + nom + ";";
    // This copy must come before the next line, which moves entite away.
    parCode_.emplace(code, entite);
    parEntite_.emplace(std::move(entite), code);
  };
  // The index gives the code: "eacute" is entry 73, so 160 + 73 = 233. A name inserted or removed
  // would shift every later code.
  for (std::uint32_t i = 0; i < 96; ++i) ajouter(kLatin1[i], 160 + i);
  for (const Entite& e : kSymboles) ajouter(e.nom, e.code);
  for (const Entite& e : kSpeciaux) ajouter(e.nom, e.code);
}

std::string TEntitesHtml::EntiteDeCode(std::uint32_t code) const {
  auto it = parCode_.find(code);
  return it == parCode_.end() ? std::string() : it->second;
}

std::optional<std::uint32_t> TEntitesHtml::CodeDEntite(std::string_view entite) const {
  auto it = parEntite_.find(entite);
  if (it == parEntite_.end()) return std::nullopt;
  return it->second;
}

// Replaces named entities by decimal numbers and copies the rest in blocks. In "x &eacute; &#65;"
// the first entity spans 2 to 9: "x " and "&#233;" go out and copie becomes 10. The second is only
// checked, so the final append takes " &#65;" from 10 on.
std::string TEntitesHtml::NommeesVersNumeriques(std::string_view texte) const {
  std::string sortie;
  size_t copie = 0;  // end of the previous replacement
  size_t i = 0;
  while (true) {
    size_t esperluette = texte.find('&', i);
    if (esperluette == std::string_view::npos) break;
    size_t pointVirgule = texte.find(';', esperluette + 1);
    // Any "&" needs a later ";": "a & b" raises here, and "a & b; c" raises below because "& b;"
    // is not a known entity.
    if (pointVirgule == std::string_view::npos) NonTerminee(texte, esperluette);
    if (esperluette + 1 < texte.size() && texte[esperluette + 1] == '#') {
      ValeurNumerique(texte, esperluette, pointVirgule);  // passes unchanged
    } else {
      // At most 255 bytes are looked up. A longer text loses its ";" and so cannot match; the cut
      // also bounds the text in the message.
      std::string_view entite = texte.substr(esperluette, pointVirgule - esperluette + 1).substr(0, 255);
      auto code = CodeDEntite(entite);
      if (!code) throw EConvertError(Format(LoadResString(EntiteHtml_RS_EntiteHtmlInconnue_S), {entite}));
      sortie.append(texte.substr(copie, esperluette - copie));
      sortie += "&#" + std::to_string(*code) + ";";
      copie = pointVirgule + 1;
    }
    i = pointVirgule + 1;
  }
  sortie.append(texte.substr(copie));
  return sortie;
}

// Looks for "&#" alone, so named entities and a bare "&" go through unread. "&#233;" becomes
// "&eacute;"; a number without a name, such as "&#65;", stays in the block still to be copied
// because copie does not move.
std::string TEntitesHtml::NumeriquesVersNommees(std::string_view texte) const {
  std::string sortie;
  size_t copie = 0;
  size_t i = 0;
  while (true) {
    size_t esperluette = texte.find("&#", i);
    if (esperluette == std::string_view::npos) break;
    size_t pointVirgule = texte.find(';', esperluette + 1);
    if (pointVirgule == std::string_view::npos) NonTerminee(texte, esperluette);
    std::uint32_t code = ValeurNumerique(texte, esperluette, pointVirgule);
    std::string entite = EntiteDeCode(code);
    if (!entite.empty()) {
      sortie.append(texte.substr(copie, esperluette - copie));
      sortie += entite;
      copie = pointVirgule + 1;
    }
    i = pointVirgule + 1;
  }
  sortie.append(texte.substr(copie));
  return sortie;
}

std::u16string TEntitesHtml::NumeriquesVersNommeesW(std::u16string_view texte) const {
  return Utf8VersUtf16(NumeriquesVersNommees(Utf16VersUtf8(texte)));
}

const TEntitesHtml& EntitesHtmlParDefaut() {
  static const TEntitesHtml* table = new TEntitesHtml;  // lives to the end of the program
  return *table;
}

// The address is kept for the life of the fragment, so a table passed in must outlive it.
TFragmentHtml::TFragmentHtml(const TEntitesHtml* entites)
    : entites_(entites ? entites : &EntitesHtmlParDefaut()) {}

std::u16string TFragmentHtml::VersUnicode(const std::string& texte, uint32_t pageDeCode) {
  std::u16string w = ClasseVersUnicode(entites_->NommeesVersNumeriques(texte), pageDeCode);
  bool resteDesEntites = false;
  for (size_t i = 0; i + 1 < w.size(); ++i) {
    if (w[i] != u'&') continue;
    size_t j = i + 1;
    std::uint32_t valeur = 0;
    if (w[j] == u'#') {
      ++j;
      while (j < w.size() && w[j] >= u'0' && w[j] <= u'9') {
        // The cap at 0x10000 keeps a long row of digits from overflowing and lies outside the
        // range accepted below.
        valeur = std::min<std::uint32_t>(valeur * 10 + (w[j] - u'0'), 0x10000);
        ++j;
      }
    }
    size_t fin = w.find(u';', i);
    if (fin == std::u16string::npos) fin = w.size() - 1;
    if (valeur >= 128 && valeur <= 0xFFFF) {
      // The character replaces the "&" and the rest of the entity is erased: for "&#233;", fin - i
      // is 5, which leaves one unit.
      w[i] = static_cast<char16_t>(valeur);
      w.erase(i + 1, fin - i);
    } else {
      // A code below 128 stays an entity, so "&#60;" does not turn into a "<" that reads as
      // markup; the pass after the loop writes it as "&lt;".
      resteDesEntites = true;
      i = fin;
    }
  }
  if (resteDesEntites) w = entites_->NumeriquesVersNommeesW(w);
  return w;
}

// Finds by round trip what the code page cannot hold. Each turn takes the first unit that does not
// come back the same and replaces it all through the rest of the text, then tests again. If the
// page lacks U+2192, that arrow first becomes "&#8594;" and at the end "&rarr;".
std::string TFragmentHtml::DepuisUnicode(const std::u16string& texte, uint32_t pageDeCode) {
  std::u16string w(texte);
  std::string t;
  while (true) {
    t = ClasseDepuisUnicode(w, pageDeCode);
    std::u16string retour = ClasseVersUnicode(t, pageDeCode);
    if (retour == w) break;
    size_t p = 0;
    while (p < w.size() && p < retour.size() && w[p] == retour[p]) ++p;
    if (p >= w.size()) break;  // cannot happen: the round trip differs inside the text
    const char16_t c = w[p];
    std::u16string entite;
    for (char ch : "&#" + std::to_string(static_cast<unsigned>(c)) + ";") entite += static_cast<char16_t>(ch);
    std::u16string remplace = w.substr(0, p);
    for (size_t k = p; k < w.size(); ++k) {
      if (w[k] == c) remplace += entite;
      else remplace += w[k];
    }
    w = std::move(remplace);
  }
  // This pass covers the whole text, so a numeric entity that was already in texte is named too,
  // and a malformed "&#" raises EConvertError.
  return entites_->NumeriquesVersNommees(t);
}

std::string TFragmentHtml::VersUTF8(const std::string& texte, uint32_t pageDeCode) {
  return Utf16VersUtf8(VersUnicode(texte, pageDeCode));
}

std::string TFragmentHtml::DepuisUTF8(const std::string& utf8, uint32_t pageDeCode) {
  return DepuisUnicode(Utf8VersUtf16(utf8), pageDeCode);
}

std::string TFragmentHtml::TexteEnHtml(const TEntitesHtml* entites, std::string_view texte, uint32_t pageDeCode) {
  // The "&" must come first: done later, it would also escape the "&" of "&lt;" and give
  // "&amp;lt;".
  std::string html = RemplacerTout(std::string(texte), "&", "&amp;");
  html = RemplacerTout(std::move(html), "<", "&lt;");
  html = RemplacerTout(std::move(html), ">", "&gt;");
  TChaineUnicode simple;
  simple.SetTexte(0, html);
  TFragmentHtml fragment(entites);
  fragment.SetUTF8(simple.UTF8());
  return fragment.Texte(pageDeCode);
}

std::string TFragmentHtml::HtmlEnTexte(const TEntitesHtml* entites, std::string_view html) {
  // "&amp;" is turned back last, so "&amp;lt;" comes out as the text "&lt;" and not as "<". A bare
  // "&" made any earlier could also make NommeesVersNumeriques raise.
  std::string texte = RemplacerTout(std::string(html), "&lt;", "<");
  texte = RemplacerTout(std::move(texte), "&gt;", ">");
  TFragmentHtml fragment(entites);
  fragment.SetTexte(0, texte);
  TChaineUnicode simple;
  simple.SetUTF8(fragment.UTF8());
  return RemplacerTout(simple.Texte(0), "&amp;", "&");
}

