#include "foundation/Domaine.h"

#include <algorithm>
#include <bit>

#include "foundation/Chaine.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/ChainesRessource.h"
#include "platform/core/Conversions.h"

namespace pf = velcor::platform;

namespace {

using D = TypeDomaineHebdomadaire;

constexpr pf::ChaineRessource Domaine_RS_DomaineDu{"Domaine_RS_DomaineDu", "du"};
constexpr pf::ChaineRessource Domaine_RS_DomaineAu{"Domaine_RS_DomaineAu", "au"};
constexpr pf::ChaineRessource Domaine_RS_DomaineLe{"Domaine_RS_DomaineLe", "le"};

constexpr uint16_t kMasqueMois = 0x3FFE;  // months 1..13
// ISO week numbers read from a calendar text go up to 55.
constexpr int kDerniereSemaineCalendaire = 55;

uint64_t Semaines(const D& d) { return TMethodesDomaine::EnEntier64(d) & kMasqueSemainesDomaine; }

D DepuisBits(uint64_t bits) {
  D d;
  TMethodesDomaine::DepuisEntier64(d, bits);
  return d;
}

// Bits a..b (within 0..63); 0 when b < a.
uint64_t Plage(int a, int b) {
  if (b < a) return 0;
  const uint64_t haut = b >= 63 ? ~0ull : (1ull << (b + 1)) - 1;
  return haut & ~((1ull << a) - 1);
}

int PremierBit(uint64_t v) { return v == 0 ? 0 : std::countr_zero(v); }
int DernierBit(uint64_t v) { return v == 0 ? 0 : 63 - std::countl_zero(v); }

// The first run of consecutive weeks of v (non-zero): its first and last week.
void PremiereSuite(uint64_t v, int& premiere, int& derniere) {
  premiere = std::countr_zero(v);
  derniere = premiere + std::countr_one(v >> premiere) - 1;
}

std::string Minuscules(std::string texte) {
  for (char& c : texte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texte;
}

std::string Rogne(std::string texte) {
  TMethodesChaine::SupprimerBlancs(texte);
  return texte;
}

// Reads the bracketed form into the bits of the numbers read, each within 1..limite. The text
// must be read whole: items are a week or a range "a..b", separated by "," (one may end the
// list) or, after a range, by a single "." ([1..4.6] is 1..4 and 6); blanks may surround the
// numbers. False on any other text and on any number outside the range.
bool LireCrochets(std::string_view source, int limite, uint64_t& bits) {
  bits = 0;
  const std::string texte = Rogne(std::string(source));
  if (texte.size() < 2 || texte.front() != '[' || texte.find(']') != texte.size() - 1) return false;
  const std::string_view t = std::string_view(texte).substr(1, texte.size() - 2);
  const size_t n = t.size();
  size_t i = 0;
  auto blancs = [&] {
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  };
  // A number of 1..limite, digits only, with the blanks around it.
  auto nombre = [&](int& v) {
    blancs();
    const size_t debut = i;
    v = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') {
      v = v * 10 + (t[i] - '0');
      if (v > limite) return false;
      ++i;
    }
    blancs();
    return i > debut && v >= 1;
  };
  blancs();
  if (i == n) return true;  // "[]"
  for (;;) {
    int premier, dernier;
    if (!nombre(premier)) return false;
    const bool plage = t.substr(i).starts_with("..");
    if (plage) {
      i += 2;
      if (!nombre(dernier)) return false;
      bits |= Plage(premier, dernier);  // nothing for a backward range
    } else {
      bits |= 1ull << premier;
    }
    if (i == n) return true;
    if (t[i] == ',') {
      if (++i == n) return true;
    } else if (t[i] == '.' && plage && !t.substr(i).starts_with("..")) {
      ++i;
    } else {
      return false;
    }
  }
}

// Counts of the date parts of a pattern: day names (j), day (d), month (m), year (y).
struct FormatPeriode {
  int Jours = 0, Jour = 0, Mois = 0, Annee = 0;
  bool AnneeSiBesoin = false;  // "fyy": the year only when the two dates differ in year
};

int CompterEnTete(std::string& texte, char lettre) {
  size_t n = 0;
  while (n < texte.size() && texte[n] == lettre) ++n;
  texte.erase(0, n);
  TMethodesChaine::SupprimerBlancs(texte);
  return static_cast<int>(n);
}

FormatPeriode AnalyserFormatPeriode(std::string reste) {
  FormatPeriode f;
  TMethodesChaine::SupprimerBlancs(reste);
  if (reste.find('j') != std::string::npos) f.Jours = CompterEnTete(reste, 'j');
  f.Jour = CompterEnTete(reste, 'd');
  f.Mois = CompterEnTete(reste, 'm');
  if (reste.starts_with("fyy")) {
    f.AnneeSiBesoin = true;
  } else if (reste.find('y') != std::string::npos) {
    f.Annee = CompterEnTete(reste, 'y');
  }
  return f;
}

std::string FormaterDatePeriode(const FormatPeriode& f, TDateTime date) {
  const std::string separateur = f.Mois == 2 ? "/" : " ";
  std::string format = std::string(f.Jours, 'd') + " " + std::string(f.Jour, 'd') + separateur +
                       std::string(f.Mois, 'm') + separateur + std::string(f.Annee, 'y');
  TMethodesChaine::SupprimerBlancs(format);
  if (!format.empty() && format.back() == '/') format.pop_back();
  return Rogne(pf::FormaterDate(format, date));
}

TDateTime JourDeSemaine(int semaine, int decalage, TDateTime premierJour) {
  return pf::JourEntier(premierJour) + 7.0 * (semaine - 1) + decalage;
}

}  // namespace

// ---- Weeks ------------------------------------------------------------------------------

int TMethodesDomaine::PremiereSemaine(const D& domaine) { return PremierBit(Semaines(domaine)); }

int TMethodesDomaine::DerniereSemaine(const D& domaine) { return DernierBit(Semaines(domaine)); }

int TMethodesDomaine::NombreSemaines(const D& domaine) { return std::popcount(Semaines(domaine)); }

int TMethodesDomaine::NiemeSemaine(const D& domaine, int n) {
  if (n < 1) return 0;
  uint64_t v = Semaines(domaine);
  for (int i = 1; i < n && v != 0; ++i) v &= v - 1;
  return PremierBit(v);
}

void TMethodesDomaine::PremieresSemaines(const D& domaine, int n, D& resultat) {
  uint64_t v = Semaines(domaine);
  uint64_t garde = 0;
  for (int i = 0; i < n && v != 0; ++i) {
    const uint64_t bas = v & (~v + 1);
    garde |= bas;
    v ^= bas;
  }
  resultat = DepuisBits(garde);
}

void TMethodesDomaine::ExclureSemaines(int a, int b, D& domaine) {
  a = std::max(a, kPremiereSemaineDomaine);
  b = std::min(b, kDerniereSemaineDomaine);
  domaine -= DepuisBits(Plage(a, b));
}

void TMethodesDomaine::PremierePeriode(const D& domaine, int& premiere, int& derniere, bool& entiere) {
  const uint64_t v = Semaines(domaine);
  premiere = derniere = 0;
  entiere = false;
  if (v == 0) return;
  PremiereSuite(v, premiere, derniere);
  entiere = v == Plage(premiere, derniere);
}

void TMethodesDomaine::BornesPremierePeriode(const D& domaine, int& premiere, int& derniere) {
  bool entiere;
  PremierePeriode(domaine, premiere, derniere, entiere);
}

bool TMethodesDomaine::EstUnePeriode(const D& domaine) {
  int premiere, derniere;
  bool entiere;
  PremierePeriode(domaine, premiere, derniere, entiere);
  return entiere;
}

void TMethodesDomaine::PremierePeriodeAlternee(const D& domaine, int& premiere, int& derniere, bool& alternee) {
  const uint64_t v = Semaines(domaine);
  premiere = derniere = 0;
  alternee = false;
  if (v == 0) return;
  PremiereSuite(v, premiere, derniere);
  if (derniere != premiere) return;
  // Single weeks, each exactly two after the previous: w + 2 in the set, w + 3 not.
  int w = premiere;
  auto contient = [v](int s) { return s <= 63 && ((v >> s) & 1) != 0; };
  while (contient(w + 2) && !contient(w + 3)) w += 2;
  if (w > premiere) {
    derniere = w;
    alternee = true;
  }
}

void TMethodesDomaine::ComblerAlternances(D& domaine) {
  D copie = domaine;
  while (!copie.EstVide()) {
    int premiere, derniere;
    bool alternee;
    PremierePeriodeAlternee(copie, premiere, derniere, alternee);
    if (alternee) domaine.Inclure(premiere, derniere);
    ExclureSemaines(premiere, derniere, copie);
  }
}

bool TMethodesDomaine::Elargir(int avant, int apres, const D& domaine, D& resultat) {
  const uint64_t source = Semaines(domaine);
  uint64_t elargi = 0;
  // Each next run is taken from what the result does not cover yet, so widened runs that
  // meet merge.
  for (uint64_t reste = source; reste != 0; reste = source & ~elargi) {
    int premiere, derniere;
    PremiereSuite(reste, premiere, derniere);
    elargi |= Plage(std::max(premiere - avant, kPremiereSemaineDomaine),
                    std::min(derniere + apres, kDerniereSemaineDomaine));
  }
  resultat = DepuisBits(elargi);
  return elargi != source;
}

void TMethodesDomaine::AppliquerRythme(bool ajouter, bool depuisDebut, int garder, int periode, D& domaine) {
  const int premiere = PremiereSemaine(domaine);
  const int derniere = DerniereSemaine(domaine);
  if (premiere == 0) return;
  int position = 1;
  for (int w = premiere; w <= derniere; ++w) {
    if ((depuisDebut && position < garder) || (!depuisDebut && position > periode - garder)) {
      if (ajouter) domaine.Inclure(w);
      else domaine.Exclure(w);
    }
    if (++position > periode) position = 1;
  }
}

int TMethodesDomaine::RangDeLaSemaine(int n, const D& domaine) {
  if (n < kPremiereSemaineDomaine || n > kDerniereSemaineDomaine) return 0;
  const uint64_t jusqua = Plage(kPremiereSemaineDomaine, n);
  const uint64_t v = Semaines(domaine);
  return std::popcount((domaine.Contient(n) ? v : ~v) & jusqua);
}

int TMethodesDomaine::ComparerDepuisLaFin(const D& a, const D& b) {
  const uint64_t difference = Semaines(a) ^ Semaines(b);
  if (difference == 0) return 0;
  return b.Contient(DernierBit(difference)) ? 1 : -1;
}

bool TMethodesDomaine::FinitApres(const D& a, const D& b) { return ComparerDepuisLaFin(a, b) < 0; }

uint64_t TMethodesDomaine::EnEntier64(const D& domaine) {
  uint64_t valeur = 0;
  for (int i = kTailleDomaine - 1; i >= 0; --i) valeur = (valeur << 8) | domaine.Octets[i];
  return valeur;
}

void TMethodesDomaine::DepuisEntier64(D& domaine, uint64_t valeur) {
  for (int i = 0; i < kTailleDomaine; ++i, valeur >>= 8) domaine.Octets[i] = static_cast<uint8_t>(valeur);
}

void TMethodesDomaine::DomaineDeLaDate(bool jusqua, bool avecCourante, TDateTime date, TDateTime premierJour,
                                       D& domaine) {
  const int w = TMethodesCalendrier::NumeroSemaine(false, date, premierJour);
  domaine = kDomaineVide;
  if (w <= 0) return;
  if (w > kDerniereSemaineDomaine) {
    if (jusqua) domaine = kDomaineComplet;
  } else if (jusqua) {
    domaine.Inclure(kPremiereSemaineDomaine, avecCourante ? w : w - 1);
  } else {
    domaine.Inclure(w);
  }
}

// ---- School-year months -----------------------------------------------------------------

int TMethodesDomaine::PremierMois(TypeEnsembleMois mois) { return PremierBit(mois & kMasqueMois); }

int TMethodesDomaine::DernierMois(TypeEnsembleMois mois) { return DernierBit(mois & kMasqueMois); }

int TMethodesDomaine::NombreMois(TypeEnsembleMois mois) { return std::popcount(static_cast<uint16_t>(mois & kMasqueMois)); }

uint16_t TMethodesDomaine::MoisEnMasque(TypeEnsembleMois mois) { return static_cast<uint16_t>((mois & kMasqueMois) >> 1); }

TypeEnsembleMois TMethodesDomaine::MasqueEnMois(uint16_t masque) {
  return static_cast<TypeEnsembleMois>((masque << 1) & kMasqueMois);
}

TypeEnsembleMois TMethodesDomaine::MoisTouches(const D& domaine, TDateTime premierJour) {
  const pf::DateCivile premier = pf::DecoderDate(premierJour);
  TypeEnsembleMois mois = 0;
  for (uint64_t v = Semaines(domaine); v != 0; v &= v - 1) {
    const pf::DateCivile d = pf::DecoderDate(JourDeSemaine(std::countr_zero(v), 0, premierJour));
    const int indice = 12 * (d.Annee - premier.Annee) + d.Mois - premier.Mois + 1;
    if (indice >= 1 && indice <= 15) mois |= static_cast<TypeEnsembleMois>(1u << indice);
  }
  return mois;
}

TypeEnsembleMois TMethodesDomaine::MoisComplets(const D& domaine, bool parMoisDeSemaine, TDateTime premierJour) {
  const uint64_t v = Semaines(domaine);
  TypeEnsembleMois mois = 0;
  if (v == 0) return mois;
  auto complet = [v](int premiere, int derniere) {
    const uint64_t semaines = Plage(premiere, derniere);
    return semaines != 0 && (v & semaines) == semaines;
  };
  if (parMoisDeSemaine) {
    int semaine = kPremiereSemaineDomaine;
    while (semaine <= kDerniereSemaineDomaine) {
      int premiere, indice, calendaire, derniere;
      TMethodesCalendrier::MoisDeLaSemaine(semaine, premiere, indice, calendaire, derniere, premierJour);
      if (indice >= 1 && indice <= 13 && complet(premiere, derniere)) mois |= static_cast<TypeEnsembleMois>(1u << indice);
      // A first day that is not a Monday can give a month ending before the week asked:
      // always move on.
      semaine = std::max(derniere, semaine) + 1;
    }
  } else {
    for (int indice = 1; indice <= 13; ++indice) {
      int premiere, derniere;
      TMethodesCalendrier::SemainesDuMois(indice, premiere, premierJour, derniere, true);
      if (premiere > derniere) continue;
      if (complet(premiere, derniere)) mois |= static_cast<TypeEnsembleMois>(1u << indice);
    }
  }
  return mois;
}

void TMethodesDomaine::DomaineDesMois(TypeEnsembleMois mois, D& domaine, TDateTime premierJour) {
  uint64_t semaines = 0;
  for (int indice = 1; indice <= 13; ++indice) {
    if ((mois & (1u << indice)) == 0) continue;
    int premiere, derniere;
    TMethodesCalendrier::SemainesDuMois(indice, premiere, premierJour, derniere, true);
    semaines |= Plage(premiere, derniere);
  }
  domaine = DepuisBits(semaines);
}

// ---- Texts ------------------------------------------------------------------------------

std::string TMethodesDomaine::EnTexte(const D& domaine, int max) {
  max = std::min(max, 8 * kTailleDomaine - 1);
  std::string texte = "[";
  int w = kPremiereSemaineDomaine;
  while (w <= max) {
    if (!domaine.Contient(w)) {
      ++w;
      continue;
    }
    int fin = w;
    while (fin + 1 <= max && domaine.Contient(fin + 1)) ++fin;
    if (texte.size() > 1) texte += ',';
    texte += std::to_string(w);
    if (fin > w) texte += ".." + std::to_string(fin);
    w = fin + 1;
  }
  return texte + "]";
}

TypeDomaineHebdomadaire TMethodesDomaine::DepuisTexte(std::string_view texte) {
  uint64_t bits;
  return LireCrochets(texte, kDerniereSemaineDomaine, bits) ? DepuisBits(bits) : kDomaineVide;
}

TypeDomaineHebdomadaire TMethodesDomaine::DepuisTexteCalendaire(std::string_view texte, bool semainesCalendaires,
                                                                TDateTime premierJour) {
  if (!semainesCalendaires) return DepuisTexte(texte);
  uint64_t bits;
  if (!LireCrochets(texte, kDerniereSemaineCalendaire, bits)) return kDomaineVide;
  // Each school week is the ISO week of its Monday; matching them one by one stays right
  // in years of 53 ISO weeks, where an offset from the first day's ISO week would not.
  D domaine;
  for (int n = kPremiereSemaineDomaine; n <= kDerniereSemaineDomaine; ++n)
    if ((bits >> pf::SemaineIso(JourDeSemaine(n, 0, premierJour))) & 1) domaine.Inclure(n);
  return domaine;
}

std::string TMethodesDomaine::EnTexteBinaire(const D& domaine) {
  std::string texte(kDerniereSemaineDomaine, '0');
  for (int w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w)
    if (domaine.Contient(w)) texte[w - 1] = '1';
  return texte;
}

TypeDomaineHebdomadaire TMethodesDomaine::DepuisTexteBinaire(std::string_view texte) {
  D domaine;
  if (texte.size() < static_cast<size_t>(kDerniereSemaineDomaine)) return domaine;
  for (int w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w)
    if (texte[w - 1] != '0') domaine.Inclure(w);
  return domaine;
}

std::string TMethodesDomaine::PeriodeEnTexte(const D& domaine, int decalagePremier, std::string_view format,
                                             int decalageDernier, TDateTime premierJour) {
  const int premiere = PremiereSemaine(domaine);
  const int derniere = DerniereSemaine(domaine);
  if (premiere == 0) return "?";
  const bool unSeulJour = premiere == derniere && decalagePremier == decalageDernier;

  std::string motif = Minuscules(Rogne(std::string(format)));
  std::string prefixe, liaison;
  bool sansElision = false;
  if (motif.find("au") != std::string::npos) {
    if (!unSeulJour) liaison = pf::ChargerChaineRessource(Domaine_RS_DomaineAu);
    if (motif.find("du") != std::string::npos) {
      prefixe = pf::ChargerChaineRessource(unSeulJour ? Domaine_RS_DomaineLe : Domaine_RS_DomaineDu);
      motif.erase(0, 4);
    } else {
      motif.erase(0, 2);
    }
  } else if (motif.find("tiret") != std::string::npos) {
    if (!unSeulJour) liaison = "-";
    sansElision = true;
    motif.erase(0, 5);
  }
  if (!prefixe.empty()) prefixe += ' ';
  if (!liaison.empty()) liaison = ' ' + liaison + ' ';

  FormatPeriode f = AnalyserFormatPeriode(motif);
  const TDateTime d1 = JourDeSemaine(premiere, decalagePremier, premierJour);
  const TDateTime d2 = JourDeSemaine(derniere, decalageDernier, premierJour);
  std::string texte2;
  if (!unSeulJour) {
    const pf::DateCivile c1 = pf::DecoderDate(d1);
    const pf::DateCivile c2 = pf::DecoderDate(d2);
    if (f.AnneeSiBesoin && f.Annee == 0 && c1.Annee != c2.Annee) f.Annee = 2;
    texte2 = FormaterDatePeriode(f, d2);
    if (!sansElision) {
      // What the second date already says is not repeated in the first.
      if (f.Annee > 0 && f.Mois > 2 && c1.Annee == c2.Annee) f.Annee = 0;
      if (f.Mois > 2 && c1.Annee == c2.Annee && c1.Mois == c2.Mois) f.Mois = 0;
    }
  }
  return Rogne(prefixe + FormaterDatePeriode(f, d1) + liaison + texte2);
}

std::string TMethodesDomaine::PremiereDateEnTexte(const D& domaine, int decalage, std::string_view format,
                                                  TDateTime premierJour) {
  const int premiere = PremiereSemaine(domaine);
  if (premiere == 0) return "?";
  std::string motif = Minuscules(Rogne(std::string(format)));
  std::string prefixe;
  if (motif.find("le") != std::string::npos) {
    prefixe = pf::ChargerChaineRessource(Domaine_RS_DomaineLe) + ' ';
    motif.erase(0, 2);
  }
  const FormatPeriode f = AnalyserFormatPeriode(motif);
  return Rogne(prefixe + FormaterDatePeriode(f, JourDeSemaine(premiere, decalage, premierJour)));
}

std::string TMethodesDomaine::DomaineEnTexteDates(const D& domaine, int decalagePremier, std::string_view format,
                                                  int decalageDernier, TDateTime premierJour) {
  std::string texte;
  uint64_t reste = Semaines(domaine);
  while (reste != 0) {
    int premiere, derniere;
    PremiereSuite(reste, premiere, derniere);
    const uint64_t suite = Plage(premiere, derniere);
    texte = Rogne(texte + ' ' + PeriodeEnTexte(DepuisBits(suite), decalagePremier, format, decalageDernier, premierJour));
    reste &= ~suite;
  }
  return texte;
}

// ---- TTableauDomaine --------------------------------------------------------------------

void TTableauDomaine::Remplir(const TypeDomaineHebdomadaire& domaine) {
  std::fill(Tableau.begin(), Tableau.end(), domaine);
}
