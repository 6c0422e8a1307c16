#pragma once
// The week set of the school year, TypeDomaineHebdomadaire, and its operations
// (TMethodesDomaine): a plain 7-byte value stored as it is in records, files and network
// messages, with runs ("periods"), alternating periods, school-year months and three text
// forms — "[1..5,8]", 52 characters "0"/"1", and dated periods ("du 03 au 07 mars").
//
// Layout, 7 bytes, byte 0 first: week n (1..52) is bit (n mod 8) of byte (n div 8).
// Bit 0 and bits 53..55 belong to no week. Examples: {1} = 02 00 00 00 00 00 00,
// {8} = 00 01 00 00 00 00 00, {52} = 00 00 00 00 00 00 10, all weeks = FE FF FF FF FF FF 1F.
// The 64-bit form is the same 7 bytes as the low bytes of a little-endian integer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/ObjetInterfacable.h"

// A week of the school year, 1..52.
using TypeIntervalleDomaineHebdomadaire = int;

inline constexpr int kTailleDomaine = 7;
inline constexpr int kPremiereSemaineDomaine = 1;
inline constexpr int kDerniereSemaineDomaine = 52;
// Bits 1..52 of the 64-bit form.
inline constexpr uint64_t kMasqueSemainesDomaine = 0x001FFFFFFFFFFFFEull;

struct TypeDomaineHebdomadaire {
  uint8_t Octets[kTailleDomaine] = {};

  // Bits 0..55; the operations below only look at weeks 1..52.
  constexpr bool Contient(int semaine) const {
    return semaine >= 0 && semaine < 8 * kTailleDomaine && ((Octets[semaine >> 3] >> (semaine & 7)) & 1) != 0;
  }
  constexpr void Inclure(int semaine) {
    if (semaine >= 0 && semaine < 8 * kTailleDomaine) Octets[semaine >> 3] |= static_cast<uint8_t>(1u << (semaine & 7));
  }
  constexpr void Exclure(int semaine) {
    if (semaine >= 0 && semaine < 8 * kTailleDomaine) Octets[semaine >> 3] &= static_cast<uint8_t>(~(1u << (semaine & 7)));
  }
  // Weeks premiere..derniere; nothing when derniere < premiere.
  constexpr void Inclure(int premiere, int derniere) {
    for (int s = premiere; s <= derniere; ++s) Inclure(s);
  }
  // No week 1..52: one masked test of the 64-bit form (the compiler makes the bytes one load).
  constexpr bool EstVide() const {
    uint64_t v = 0;
    for (int i = 0; i < kTailleDomaine; ++i) v |= static_cast<uint64_t>(Octets[i]) << (8 * i);
    return (v & kMasqueSemainesDomaine) == 0;
  }

  // Equality is the equality of the 7 bytes.
  friend constexpr bool operator==(const TypeDomaineHebdomadaire&, const TypeDomaineHebdomadaire&) = default;

  // Union, intersection and difference, byte by byte.
  constexpr TypeDomaineHebdomadaire& operator|=(const TypeDomaineHebdomadaire& b) {
    for (int i = 0; i < kTailleDomaine; ++i) Octets[i] |= b.Octets[i];
    return *this;
  }
  constexpr TypeDomaineHebdomadaire& operator&=(const TypeDomaineHebdomadaire& b) {
    for (int i = 0; i < kTailleDomaine; ++i) Octets[i] &= b.Octets[i];
    return *this;
  }
  constexpr TypeDomaineHebdomadaire& operator-=(const TypeDomaineHebdomadaire& b) {
    for (int i = 0; i < kTailleDomaine; ++i) Octets[i] &= static_cast<uint8_t>(~b.Octets[i]);
    return *this;
  }
  friend constexpr TypeDomaineHebdomadaire operator|(TypeDomaineHebdomadaire a, const TypeDomaineHebdomadaire& b) { return a |= b; }
  friend constexpr TypeDomaineHebdomadaire operator&(TypeDomaineHebdomadaire a, const TypeDomaineHebdomadaire& b) { return a &= b; }
  friend constexpr TypeDomaineHebdomadaire operator-(TypeDomaineHebdomadaire a, const TypeDomaineHebdomadaire& b) { return a -= b; }
};
static_assert(sizeof(TypeDomaineHebdomadaire) == kTailleDomaine);

inline constexpr TypeDomaineHebdomadaire kDomaineVide{};
inline constexpr TypeDomaineHebdomadaire kDomaineComplet{{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}};

// A set of school-year months: bit m (1..13) for month m.
using TypeEnsembleMois = uint16_t;

class TMethodesDomaine {
 public:
  TMethodesDomaine() = delete;
  using D = TypeDomaineHebdomadaire;

  // ---- Weeks -------------------------------------------------------------------------
  // Lowest / highest week, 0 when empty.
  static int PremiereSemaine(const D& domaine);
  static int DerniereSemaine(const D& domaine);
  static int NombreSemaines(const D& domaine);
  // The n-th week in increasing order; 0 when there are fewer than n weeks or n is 0.
  static int NiemeSemaine(const D& domaine, int n);
  static void PremieresSemaines(const D& domaine, int n, D& resultat);
  // Removes weeks a..b; nothing when b < a.
  static void ExclureSemaines(int a, int b, D& domaine);

  // The first run of consecutive weeks, and whether it is the whole set (all 0 and false
  // for an empty set).
  static void PremierePeriode(const D& domaine, int& premiere, int& derniere, bool& entiere);
  static void BornesPremierePeriode(const D& domaine, int& premiere, int& derniere);
  static bool EstUnePeriode(const D& domaine);

  // When the set opens with single weeks two apart (w, w + 2, w + 4 …), that alternating
  // period; otherwise the first run of consecutive weeks.
  static void PremierePeriodeAlternee(const D& domaine, int& premiere, int& derniere, bool& alternee);
  // Fills every alternating period into one run; plain runs stay.
  static void ComblerAlternances(D& domaine);
  // Widens each run by `avant` weeks before and `apres` after, within 1..52; answers
  // whether the result differs from the set.
  static bool Elargir(int avant, int apres, const D& domaine, D& resultat);
  // Walks the weeks from the first to the last of the set with a position counter
  // 1..periode; weeks whose position is below `garder` (depuisDebut) or above
  // periode − garder (not depuisDebut) are added (ajouter) or removed.
  static void AppliquerRythme(bool ajouter, bool depuisDebut, int garder, int periode, D& domaine);
  // How many weeks among 1..n share week n's membership; 0 for n outside 1..52.
  static int RangDeLaSemaine(int n, const D& domaine);

  // 0 when equal; else decided by the highest week in only one set: +1 when it is in b,
  // −1 when it is in a.
  static int ComparerDepuisLaFin(const D& a, const D& b);
  static bool FinitApres(const D& a, const D& b);

  static uint64_t EnEntier64(const D& domaine);
  static void DepuisEntier64(D& domaine, uint64_t valeur);

  // The weeks up to the date's school week (jusqua; without the current one unless
  // avecCourante), or that week alone.
  static void DomaineDeLaDate(bool jusqua, bool avecCourante, TDateTime date, TDateTime premierJour, D& domaine);

  // ---- School-year months ------------------------------------------------------------
  static int PremierMois(TypeEnsembleMois mois);
  static int DernierMois(TypeEnsembleMois mois);
  static int NombreMois(TypeEnsembleMois mois);
  // Mask form: bit i − 1 for month i.
  static uint16_t MoisEnMasque(TypeEnsembleMois mois);
  static TypeEnsembleMois MasqueEnMois(uint16_t masque);
  // The months holding the start day of at least one week of the set.
  static TypeEnsembleMois MoisTouches(const D& domaine, TDateTime premierJour);
  // The months all of whose weeks are in the set; with parMoisDeSemaine a week belongs to
  // the month holding four or more of its days, otherwise to every month it touches.
  static TypeEnsembleMois MoisComplets(const D& domaine, bool parMoisDeSemaine, TDateTime premierJour);
  static void DomaineDesMois(TypeEnsembleMois mois, D& domaine, TDateTime premierJour);

  // ---- Texts -------------------------------------------------------------------------
  // "[1..5,8]": runs of weeks 1..max in increasing order; "[]" for the empty set.
  static std::string EnTexte(const D& domaine, int max = kDerniereSemaineDomaine);
  // Reads that form; any error, and any number outside 1..52, gives the empty set.
  static D DepuisTexte(std::string_view texte);
  // With semainesCalendaires the numbers are ISO weeks (1..55 accepted), each turned into
  // the school week that holds it; an ISO week that no school week holds adds nothing.
  static D DepuisTexteCalendaire(std::string_view texte, bool semainesCalendaires, TDateTime premierJour);
  // 52 characters, the n-th "1" when week n is in the set.
  static std::string EnTexteBinaire(const D& domaine);
  // Empty for fewer than 52 characters; week n when character n is anything but "0".
  static D DepuisTexteBinaire(std::string_view texte);

  // Dated texts. Day offsets count from the Monday of a week. Patterns: "duau dd mmmm
  // yyyy", "au dd mmm", "tiret dd mm", "le dd mmm" …
  // The period from the set's first to its last week; "?" for an empty set.
  static std::string PeriodeEnTexte(const D& domaine, int decalagePremier, std::string_view format,
                                    int decalageDernier, TDateTime premierJour);
  // The first day of the set; "?" for an empty set.
  static std::string PremiereDateEnTexte(const D& domaine, int decalage, std::string_view format,
                                         TDateTime premierJour);
  // The period text of each run, joined by blanks; empty for an empty set.
  static std::string DomaineEnTexteDates(const D& domaine, int decalagePremier, std::string_view format,
                                         int decalageDernier, TDateTime premierJour);
};

using TableauDomaine = std::vector<TypeDomaineHebdomadaire>;

// A resizable array of week sets. Indexes are 0-based and not checked: callers keep them
// below the size given at creation.
class TTableauDomaine : public TObject {
  VELCOR_CLASSE(TTableauDomaine, TObject)
 public:
  explicit TTableauDomaine(int n) : Tableau(n > 0 ? static_cast<size_t>(n) : 0) {}
  TypeDomaineHebdomadaire Lire(int i) const { return Tableau[i]; }
  void Ecrire(int i, const TypeDomaineHebdomadaire& domaine) { Tableau[i] = domaine; }
  void Remplir(const TypeDomaineHebdomadaire& domaine);

 private:
  TableauDomaine Tableau;
};
