#include "reports/courses/ImpEmploiRessource.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ModePlacementCours.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "reports/courses/ImpCumulCoursDeRessource.h"
#include "reports/lists/FicheImpression.h"
#include "screens/courses/CoursDeRessource.h"
#include "shell/ModesAffichage.h"

namespace velcor::impcours {

EtatImpEmploi EtatImpressionEmploi;
std::vector<TypeLigneImpEmploi> TableLignesImpEmploi;

namespace {

using OptionsCDR = OptionsImpCoursDeRessource;

// Keys whose accented byte cannot be followed by a letter or digit in one literal.
constexpr const char* kCleDuree2 = "SupConstDur\xE9" "e2";
constexpr const char* kCleA1 = "SupConst\xE0" "1";
constexpr const char* kCleNonPlace3 = "SupConstNon_plac\xE9" "3";

bool Opt(const OptionsCDR& o, int32_t k) { return o[static_cast<size_t>(k)] != 0; }

bool AjouterRessourceCourante(void* d) {
  static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

void AjouterUnique(std::vector<uint32_t>& v, uint32_t r) {
  if (r != 0 && std::find(v.begin(), v.end(), r) == v.end()) v.push_back(r);
}

uint32_t ClasseDeLaPartie(uint32_t partie) {
  if (TableRessources == nullptr) return 0;
  XiSauverPosition(TableRessources);
  uint32_t classe = 0;
  if (XiAllerA(TableRessources, partie))
    ParcourirRessourcesMeres(kGenreClasse, [](void* d) {
      *static_cast<uint32_t*>(d) = XiNumeroCourant(TableRessources);
      return true;
    }, &classe);
  XiRestaurerPosition(TableRessources);
  return classe;
}

// The parts joined to a part by part links (the part and its class left out).
std::vector<uint32_t> PartiesLiees(uint32_t partie) {
  std::vector<uint32_t> v;
  for (uint32_t r : RessourcesPourPresence(partie, false, true)) {
    const int32_t g = GenreDeLaRessource(r);
    if (r != partie && (g == kGenreTD || g == kGenreOption)) v.push_back(r);
  }
  return v;
}

void AjouterSelonChoix(uint32_t r, const OptionsCDR& o, std::vector<uint32_t>& v, bool composantes) {
  switch (GenreDeLaRessource(r)) {
    case kGenreGroupe: {
      AjouterUnique(v, r);
      if (!composantes || !Opt(o, 49)) break;
      std::vector<uint32_t> c;
      ParcourirComposantesDuGroupe(r, &AjouterRessourceCourante, &c);
      for (uint32_t k : c) {
        AjouterUnique(v, k);
        AjouterSelonChoix(k, o, v, false);
      }
      break;
    }
    case kGenreClasse: {
      if (Opt(o, 37)) AjouterUnique(v, r);
      std::vector<uint32_t> p;
      if (Opt(o, 38)) ParcourirTDDeLaClasse(r, &AjouterRessourceCourante, &p);
      if (Opt(o, 39)) ParcourirOptionsDeLaClasse(r, &AjouterRessourceCourante, &p);
      for (uint32_t k : p) AjouterUnique(v, k);
      break;
    }
    case kGenreTD:
    case kGenreOption: {
      const bool td = GenreDeLaRessource(r) == kGenreTD;
      AjouterUnique(v, r);
      if (Opt(o, td ? 40 : 42)) AjouterUnique(v, ClasseDeLaPartie(r));
      if (Opt(o, td ? 41 : 43))
        for (uint32_t k : PartiesLiees(r)) AjouterUnique(v, k);
      break;
    }
    default: AjouterUnique(v, r); break;
  }
}

int32_t ParJour() { return std::max(1, Geometrie.CreneauxParJour); }
int32_t ParHeure() { return std::max(1, Geometrie.CreneauxParHeure); }

std::string Joindre(const std::vector<std::string>& parties, const std::string& separateur) {
  std::string t;
  for (const std::string& p : parties) {
    if (p.empty()) continue;
    if (!t.empty()) t += separateur;
    t += p;
  }
  return t;
}

// The labels of a run (subjects, diplomas, rooms, teachers by their record and the choices of
// their parts), read once: the same classes and rooms come back on every entry of every resource.
// Kept between `CreerTableLignesImpEmploi` and the end of the fill only, while the base stays as it
// is; outside a run every label is read again.
struct TextesRun {
  bool Actif = false;
  std::unordered_map<uint64_t, std::string> Textes;
  std::unordered_map<uint32_t, bool> Imprimables;  // by subject
  std::unordered_map<const char*, std::string> Traductions;  // by key
  // The last text and subject asked (elements of the maps above keep their place).
  uint64_t CleDernierTexte = 0;
  const std::string* DernierTexte = nullptr;
  const std::pair<const uint32_t, bool>* DerniereMatiere = nullptr;
  // The weeks whose seven days are holidays, and those whose day j (1..7) is one, over every week;
  // read again when the holidays' table changes.
  bool FeriesLus = false;
  uint32_t VersionFeries = 0;
  TDateTime PremiereDateFeries = 0;
  TypeDomaineHebdomadaire SemainesFeriees;
  std::array<TypeDomaineHebdomadaire, 8> SemainesFerieesJour{};
  // The dates of day j (0..7) of week w (0..63) worked out in the run, with the first date they
  // were worked out from.
  TDateTime PremiereDateDates = 0;
  std::array<uint64_t, 8> DatesLues{};
  std::array<TDateTime, 8 * 64> Dates{};
  // The day of each place (INT8_MIN while not worked out).
  std::vector<int8_t> JoursDesPlaces;
  // Every course's links, read in one pass of the link index once a run has searched the links of
  // enough courses one by one: a course's links are Liens[Debut[c]..Debut[c] + Nombre[c]). A change
  // of the links' table drops them.
  int32_t CoursCherches = 0;
  bool LiensLus = false;
  uint32_t VersionLiens = 0;
  std::vector<uint32_t> Debut, Nombre;
  std::vector<TListeCours::LienListe> Liens;
  // The same links by resource: resource r's are ParRessource[DebutRessource[r]..DebutRessource[r + 1]),
  // in course order, as a walk of the link index by resource and course finds them.
  struct LienRessource {
    uint64_t Semaines = 0;
    uint32_t Cours = 0;
    uint8_t Genre = 0;
  };
  std::vector<uint32_t> DebutRessource;
  std::vector<LienRessource> ParRessource;

  // The room of the entries of a run's resources, given back when the next run starts, and the
  // lists' working room, for the entries of the next resource.
  std::vector<StockEntreesEmploi> Stocks;
  TListeCours::Travail Travail;

  void RendreStock(StockEntreesEmploi&& s) {
    s.Vider();
    Stocks.push_back(std::move(s));
  }
  StockEntreesEmploi PrendreStock() {
    if (Stocks.empty()) return {};
    StockEntreesEmploi s = std::move(Stocks.back());
    Stocks.pop_back();
    return s;
  }
  // Emptied for a run (the room kept for the next one), or freed at the end of a fill.
  void Vider(bool liberer) {
    Textes.clear();
    Imprimables.clear();
    DernierTexte = nullptr;
    DerniereMatiere = nullptr;
    DatesLues.fill(0);
    JoursDesPlaces.clear();
    Traductions.clear();
    FeriesLus = false;
    CoursCherches = 0;
    LiensLus = false;
    Debut.clear();
    Nombre.clear();
    Liens.clear();
    DebutRessource.clear();
    ParRessource.clear();
    if (!liberer) return;
    for (auto* v : {&Debut, &Nombre, &DebutRessource}) v->shrink_to_fit();
    Liens.shrink_to_fit();
    ParRessource.shrink_to_fit();
    Stocks.clear();
    Stocks.shrink_to_fit();
    Travail = TListeCours::Travail{};
  }
} textesRun;

// Courses whose links a run searches one by one before it reads every course's links at once.
constexpr int32_t kCoursAvantLiensEnUnePasse = 64;

// Whether a subject exists and is printable.
bool MatiereImprimable(uint32_t matiere) {
  if (TableMatieres == nullptr) return false;
  const auto lire = [matiere] {
    XiSauverPosition(TableMatieres);
    const bool imprimable = XiAllerA(TableMatieres, matiere) && TableMatieres->NonImprimable == 0;
    XiRestaurerPosition(TableMatieres);
    return imprimable;
  };
  if (!textesRun.Actif) return lire();
  if (textesRun.DerniereMatiere != nullptr && textesRun.DerniereMatiere->first == matiere) return textesRun.DerniereMatiere->second;
  auto [it, nouveau] = textesRun.Imprimables.try_emplace(matiere);
  if (nouveau) it->second = lire();
  textesRun.DerniereMatiere = &*it;
  return it->second;
}

// A dictionary text, read once a run.
std::string TraduireRun(const char* cle) {
  if (!textesRun.Actif) return Traduire(cle);
  auto [it, nouveau] = textesRun.Traductions.try_emplace(cle);
  if (nouveau) it->second = Traduire(cle);
  return it->second;
}

enum : uint64_t { kTexteMatiere = 1, kTexteDiplome = 2, kTexteSalle = 3, kTexteEnseignant = 4 };

template <typename Lire>
std::string TexteRun(uint64_t sorte, uint32_t choix, uint32_t numero, Lire lire) {
  if (!textesRun.Actif) return lire();
  const uint64_t cle = (sorte << 56) | (static_cast<uint64_t>(choix & 0xFFu) << 40) | numero;
  // The same text is often asked again at once (a resource's courses of one subject).
  if (textesRun.DernierTexte != nullptr && textesRun.CleDernierTexte == cle) return *textesRun.DernierTexte;
  auto [it, nouveau] = textesRun.Textes.try_emplace(cle);
  if (nouveau) it->second = lire();
  textesRun.CleDernierTexte = cle;
  textesRun.DernierTexte = &it->second;
  return it->second;
}

uint32_t Choix(std::initializer_list<bool> cases) {
  uint32_t c = 0, bit = 1;
  for (bool b : cases) {
    if (b) c |= bit;
    bit <<= 1;
  }
  return c;
}

std::string LireTexteMatiere(uint32_t matiere, bool code, bool libelle, bool libelleLong);

std::string TexteMatiereComplet(uint32_t matiere, bool code, bool libelle, bool libelleLong) {
  return TexteRun(kTexteMatiere, Choix({code, libelle, libelleLong}), matiere,
                  [&] { return LireTexteMatiere(matiere, code, libelle, libelleLong); });
}

std::string LireTexteMatiere(uint32_t matiere, bool code, bool libelle, bool libelleLong) {
  if (TableMatieres == nullptr) return {};
  XiSauverPosition(TableMatieres);
  std::string t;
  if (XiAllerA(TableMatieres, matiere)) {
    const TypeMatiere& m = *TableMatieres;
    std::vector<std::string> p;
    if (code) p.push_back(texte_court::Lire(m.Code, kLongueurCodeMatiere));
    if (libelle || (!code && !libelleLong)) p.push_back(texte_court::Lire(m.Libelle, kLongueurLibelleMatiere));
    if (libelleLong) p.push_back(texte_court::Lire(m.NomComplet, kLongueurNomCompletMatiere));
    t = Joindre(p, "-");
  }
  XiRestaurerPosition(TableMatieres);
  return t;
}

// A class, part or grouping by code, name and long label, joined by "-".
std::string LibelleDiplome(uint32_t r, bool code, bool nom, bool libelleLong) {
  if (TableRessources == nullptr) return {};
  return TexteRun(kTexteDiplome, Choix({code, nom, libelleLong}), r, [&] {
    XiSauverPosition(TableRessources);
    std::string t;
    if (XiAllerA(TableRessources, r)) t = LibelleGroupeOuPartieComplet(code, nom || (!code && !libelleLong), libelleLong, "-", false, false);
    XiRestaurerPosition(TableRessources);
    return t;
  });
}

std::string LibelleSalleOptions(uint32_t r, const OptionsCDR& o) {
  if (TableRessources == nullptr) return {};
  return TexteRun(kTexteSalle, Choix({Opt(o, 34), Opt(o, 35), Opt(o, 36)}), r, [&] {
    XiSauverPosition(TableRessources);
    std::string t;
    if (XiAllerA(TableRessources, r)) t = LibelleSalleComplet(Opt(o, 34), Opt(o, 35) || (!Opt(o, 34) && !Opt(o, 36)), Opt(o, 36), "-", false);
    XiRestaurerPosition(TableRessources);
    return t;
  });
}

// The 7 bytes of a set of weeks as one number (bit w for week w).
uint64_t OctetsSemaines(const TypeDomaineHebdomadaire& s) {
  static_assert(std::endian::native == std::endian::little && kTailleDomaine == 7);
  // Bytes 0-3 and 3-6 read as two numbers (no copy through memory that a wider read would wait on).
  uint32_t bas = 0, haut = 0;
  std::memcpy(&bas, s.Octets, 4);
  std::memcpy(&haut, s.Octets + 3, 4);
  return bas | (static_cast<uint64_t>(haut) << 24);
}
// The weeks of a set as a mask (weeks 1-52), and its first and last week (0 when empty).
uint64_t MasqueSemaines(const TypeDomaineHebdomadaire& s) { return OctetsSemaines(s) & kMasqueSemainesDomaine; }
TypeDomaineHebdomadaire DomaineDuMasque(uint64_t m) {
  TypeDomaineHebdomadaire s;
  for (int i = 0; i < kTailleDomaine; ++i) s.Octets[i] = static_cast<uint8_t>(m >> (8 * i));
  return s;
}
int32_t PremiereSemaine(const TypeDomaineHebdomadaire& s) {
  const uint64_t m = MasqueSemaines(s);
  return m == 0 ? 0 : std::countr_zero(m);
}
int32_t DerniereSemaine(const TypeDomaineHebdomadaire& s) {
  const uint64_t m = MasqueSemaines(s);
  return m == 0 ? 0 : 63 - std::countl_zero(m);
}
std::vector<int32_t> SemainesDe(const TypeDomaineHebdomadaire& s) {
  std::vector<int32_t> v;
  for (uint64_t m = MasqueSemaines(s); m != 0; m &= m - 1) v.push_back(std::countr_zero(m));
  return v;
}

TDateTime DateDuJour(int32_t jour, int32_t semaine, TDateTime premiere) {
  if (!textesRun.Actif || jour < 0 || jour > 7 || semaine < 0 || semaine > 63) return TJourTS::DateDuJourDeSemaine(jour, semaine, premiere);
  // Within a run each day's date is worked out once (the base's calendar stays as it is).
  if (textesRun.PremiereDateDates != premiere) {
    textesRun.DatesLues.fill(0);
    textesRun.PremiereDateDates = premiere;
  }
  const auto j = static_cast<size_t>(jour);
  const uint64_t bit = uint64_t{1} << semaine;
  TDateTime& d = textesRun.Dates[j * 64 + static_cast<size_t>(semaine)];
  if ((textesRun.DatesLues[j] & bit) == 0) {
    d = TJourTS::DateDuJourDeSemaine(jour, semaine, premiere);
    textesRun.DatesLues[j] |= bit;
  }
  return d;
}
TDateTime DateDuJour(int32_t jour, int32_t semaine) { return DateDuJour(jour, semaine, ParametresDeLaBase().PremiereDate()); }

// The day of a place, worked out once a run.
int32_t JourDeLaPlace(const TParametresBase& p, int32_t place) {
  constexpr int8_t kInconnu = INT8_MIN;
  if (!textesRun.Actif || place < 0 || place >= 1 << 16) return p.JourDuCreneau(place);
  std::vector<int8_t>& v = textesRun.JoursDesPlaces;
  if (static_cast<size_t>(place) >= v.size()) v.resize(static_cast<size_t>(place) + 1, kInconnu);
  int8_t& j = v[static_cast<size_t>(place)];
  if (j != kInconnu) return j;
  const int32_t jour = p.JourDuCreneau(place);
  if (jour > INT8_MIN && jour <= INT8_MAX) j = static_cast<int8_t>(jour);
  return jour;
}

// The weeks whose seven days are all public holidays.
TypeDomaineHebdomadaire LireSemainesToutesFeriees(const TypeDomaineHebdomadaire& s) {
  TypeDomaineHebdomadaire f;
  for (int32_t w : SemainesDe(s)) {
    bool toutes = true;
    for (int32_t j = 1; j <= 7 && toutes; ++j) toutes = EstJourFerie(DateDuJour(j, w));
    if (toutes) f.Inclure(w);
  }
  return f;
}

// Within a run both holiday sets are read once over every week: a week's answer does not depend
// on the set asked.
void LireFeriesDuRun() {
  const uint32_t version = TableJoursFeries != nullptr ? XiVersion(TableJoursFeries) : 0;
  const TDateTime premiere = ParametresDeLaBase().PremiereDate();
  if (textesRun.FeriesLus && textesRun.VersionFeries == version && textesRun.PremiereDateFeries == premiere) return;
  textesRun.FeriesLus = true;
  textesRun.VersionFeries = version;
  textesRun.PremiereDateFeries = premiere;
  TypeDomaineHebdomadaire toutes;
  toutes.Inclure(kPremiereSemaineDomaine, kDerniereSemaineDomaine);
  textesRun.SemainesFeriees = LireSemainesToutesFeriees(toutes);
  for (int32_t j = 1; j <= 7; ++j) textesRun.SemainesFerieesJour[static_cast<size_t>(j)] = SemainesFerieesDuJour(j, toutes, premiere);
}

TypeDomaineHebdomadaire SemainesToutesFeriees(const TypeDomaineHebdomadaire& s) {
  if (!textesRun.Actif) return LireSemainesToutesFeriees(s);
  LireFeriesDuRun();
  return s & textesRun.SemainesFeriees;
}

// The weeks of `s` whose day `jour` is a public holiday.
TypeDomaineHebdomadaire SemainesFerieesLeJour(int32_t jour, const TypeDomaineHebdomadaire& s) {
  if (!textesRun.Actif || jour < 1 || jour > 7) return SemainesFerieesDuJour(jour, s, ParametresDeLaBase().PremiereDate());
  LireFeriesDuRun();
  return s & textesRun.SemainesFerieesJour[static_cast<size_t>(jour)];
}

// Every course's links in one pass of the link index (the course, kind, resource order a search by
// course walks).
void LireLiensDuRun() {
  textesRun.LiensLus = true;
  textesRun.VersionLiens = XiVersion(TableRelationsCours);
  const auto n = static_cast<size_t>(XiPlusHautNumero(TableCours)) + 1;
  textesRun.Debut.assign(n, 0);
  textesRun.Nombre.assign(n, 0);
  textesRun.Liens.clear();
  textesRun.Liens.reserve(static_cast<size_t>(XiNombre(TableRelationsCours)));
  XiSauverPosition(TableRelationsCours);
  for (bool b = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); b; b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    const uint32_t c = TableRelationsCours->Cours;
    if (c == 0 || c >= n) continue;
    if (textesRun.Nombre[c]++ == 0) textesRun.Debut[c] = static_cast<uint32_t>(textesRun.Liens.size());
    textesRun.Liens.push_back({OctetsSemaines(TableRelationsCours->Semaines), TableRelationsCours->Ressource, TableRelationsCours->Genre});
  }
  XiRestaurerPosition(TableRelationsCours);
  // Sorted by resource, keeping the course order within each.
  uint32_t plusHaut = 0;
  for (const TListeCours::LienListe& l : textesRun.Liens) plusHaut = std::max(plusHaut, l.Ressource);
  std::vector<uint32_t>& debut = textesRun.DebutRessource;
  debut.assign(static_cast<size_t>(plusHaut) + 2, 0);
  for (const TListeCours::LienListe& l : textesRun.Liens) ++debut[l.Ressource + 1];
  for (size_t r = 1; r < debut.size(); ++r) debut[r] += debut[r - 1];
  std::vector<uint32_t> place(debut.begin(), debut.end() - 1);
  textesRun.ParRessource.resize(textesRun.Liens.size());
  for (uint32_t c = 0; c < n; ++c)
    for (uint32_t k = textesRun.Debut[c], fin = k + textesRun.Nombre[c]; k < fin; ++k) {
      const TListeCours::LienListe& l = textesRun.Liens[k];
      textesRun.ParRessource[place[l.Ressource]++] = {l.Semaines, c, l.Genre};
    }
}

// Whether the links read for the run still stand (dropped when the links' table changed).
bool LiensDuRunAJour() {
  if (textesRun.LiensLus && (TableRelationsCours == nullptr || XiVersion(TableRelationsCours) != textesRun.VersionLiens)) {
    textesRun.LiensLus = false;
    textesRun.CoursCherches = 0;
  }
  return textesRun.Actif && textesRun.LiensLus;
}

// A resource's courses with the weeks of its links to each that meet the weeks asked, in course
// order, as `ParcourirRelationsRessource` gives them: the links of one course and kind joined, then
// kept when they meet those weeks.
void CoursDeLaRessourceDuRun(uint32_t ressource, uint64_t semaines, std::vector<std::pair<uint32_t, uint64_t>>& liens) {
  const std::vector<uint32_t>& debut = textesRun.DebutRessource;
  if (static_cast<size_t>(ressource) + 1 >= debut.size()) return;
  const auto* l = textesRun.ParRessource.data();
  for (uint32_t k = debut[ressource], fin = debut[ressource + 1]; k < fin;) {
    uint64_t s = l[k].Semaines;
    const uint32_t cours = l[k].Cours;
    const uint8_t genre = l[k].Genre;
    for (++k; k < fin && l[k].Cours == cours && l[k].Genre == genre; ++k) s |= l[k].Semaines;
    if ((s & semaines & kMasqueSemainesDomaine) == 0) continue;
    if (!liens.empty() && liens.back().first == cours) liens.back().second |= s;
    else liens.emplace_back(cours, s);
  }
}

int CompareTexte(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

std::string PremiereMajuscule(std::string t) {
  if (!t.empty()) t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  return t;
}

// "du 02 au 13 septembre" over the weeks between the days of an entry.
std::string TexteSemainesEntre(const TypeDomaineHebdomadaire& s, bool placee, int32_t jour, const char* format) {
  const TParametresBase& p = ParametresDeLaBase();
  const int32_t premier = placee ? jour : p.PremierJourOuvre(), dernier = placee ? jour : p.DernierJourOuvre();
  return TMethodesDomaineTS::TexteDomaineEntreJours(s, premier, format, dernier, p.PremiereDate());
}

}  // namespace

std::vector<uint32_t> RessourcesAImprimer(uint32_t ressource, const OptionsCDR& o, bool eleve) {
  std::vector<uint32_t> v;
  if (eleve) {
    ParcourirRessourcesEleve(ressource, [](void* d) {
      AjouterUnique(*static_cast<std::vector<uint32_t>*>(d), XiNumeroCourant(TableRessources));
      return false;
    }, &v);
    return v;
  }
  AjouterSelonChoix(ressource, o, v, true);
  return v;
}

// ---- The entries ------------------------------------------------------------------------------

EntreeCompacteEmploi StockEntreesEmploi::CompacteAvecGrilles(size_t i) const {
  // The last grid starting at or before entry i.
  const auto g = std::upper_bound(Grilles.begin(), Grilles.end(), i,
                                  [](size_t n, const GrilleEntreesEmploi& x) { return n < x.Debut; });
  if (g == Grilles.begin()) return Explicites[i];
  const GrilleEntreesEmploi& x = *(g - 1);
  const size_t dans = i - x.Debut, taille = x.Taille();
  if (dans >= taille) return Explicites[x.Explicites + (dans - taille)];
  const ModeleGrilleEmploi& m = ModelesGrilles[x.Modeles + dans % x.NombreModeles];
  return {uint64_t{1} << (x.Semaine + dans / x.NombreModeles), m.Modele, m.Detail};
}

TypeDomaineHebdomadaire StockEntreesEmploi::SemainesEntree(size_t i) const { return DomaineDuMasque(Compacte(i).Semaines); }

TDateTime StockEntreesEmploi::DateDebut(size_t i) const {
  const ModeleEntreeEmploi& m = Modele(i);
  const int32_t premiere = PremiereSemaine(SemainesEntree(i));
  return m.Placee ? DateDuJour(m.Jour, premiere) : ecrans::PremierJourOuvreSemaine(premiere);
}

TDateTime StockEntreesEmploi::DateFin(size_t i) const {
  const ModeleEntreeEmploi& m = Modele(i);
  const int32_t derniere = DerniereSemaine(SemainesEntree(i));
  return m.Placee ? DateDuJour(m.Jour, derniere) : ecrans::DernierJourOuvreSemaine(derniere);
}

int32_t StockEntreesEmploi::NombreSemaines(size_t i) const {
  return Modele(i).ParSeances ? std::popcount(Compacte(i).Semaines & kMasqueSemainesDomaine) : 0;
}

TypeEntreeListeCours StockEntreesEmploi::Entree(size_t i) const {
  const ModeleEntreeEmploi& m = Modele(i);
  TypeEntreeListeCours e;
  e.RangComposant = m.RangComposant;
  e.Cours = m.Cours;
  e.Matiere = m.Matiere;
  e.TexteMatiere = Textes[m.TexteMatiere];
  e.TexteRessource = Textes[m.TexteRessource];
  e.Creneau = m.Creneau;
  e.Place = m.Place;
  e.Duree = m.Duree;
  e.NombreSeances = m.NombreSeances;
  e.Placee = m.Placee;
  e.ParSeances = m.ParSeances;
  e.Cumulable = m.Cumulable;
  e.Etat = m.Etat;
  e.Jour = m.Jour;
  e.Coefficient = m.Coefficient;
  e.Site = m.Site;
  e.Semaines = SemainesEntree(i);
  e.DateDebut = DateDebut(i);
  e.DateFin = DateFin(i);
  e.NombreSemaines = NombreSemaines(i);
  const DetailEntreeEmploi& d = Details[Compacte(i).Detail];
  const auto debut = Valeurs.begin() + d.Debut;
  e.RessourcesDetail.assign(debut, debut + d.Ressources);
  e.Salles.assign(debut + d.Ressources, debut + d.Ressources + d.Salles);
  e.Sites.assign(debut + d.Ressources + d.Salles, debut + d.Ressources + d.Salles + d.Sites);
  return e;
}

bool StockEntreesEmploi::NouvellePeriode(size_t i) const {
  const ModeleEntreeEmploi &a = Modele(i - 1), &b = Modele(i);
  return DateDebut(i - 1) != DateDebut(i) || DateFin(i - 1) != DateFin(i) || a.ParSeances != b.ParSeances ||
         a.NombreSeances != b.NombreSeances;
}

int32_t StockEntreesEmploi::NombreLignesEntree(size_t i) const { return Details[Compacte(i).Detail].Lignes; }

std::string StockEntreesEmploi::TexteDureeGroupe(size_t courant, const OptionsCDR& options) const {
  int64_t minutes = 0, ponderees = 0;
  auto ajouter = [&](size_t i) {
    const ModeleEntreeEmploi& e = Modele(i);
    const int64_t seance = static_cast<int64_t>(e.Duree) * 60 / ParHeure();
    const int64_t n = e.NombreSeances != 0 ? e.NombreSeances : static_cast<int64_t>(std::popcount(MasqueSemaines(SemainesEntree(i))));
    minutes += n * seance;
    // The weighted minutes, in 64 bits: minutes x coefficient overflows 32 bits for long courses.
    ponderees += n * (seance * e.Coefficient / 36000);
  };
  auto memeGroupe = [&](size_t i, size_t j) {
    return Modele(i).Matiere == Modele(j).Matiere && Modele(i).RangComposant == Modele(j).RangComposant;
  };
  const size_t fin = NombreEntrees();
  size_t debut = courant;
  // The group's first entry, then every entry until the next group.
  while (debut > 0 && memeGroupe(debut - 1, debut)) --debut;
  for (size_t i = debut; i < fin; ++i) {
    if (i > debut && !memeGroupe(i, debut)) break;
    ajouter(i);
  }
  auto borne = [](int64_t m) { return static_cast<int32_t>(std::clamp<int64_t>(m, INT32_MIN, INT32_MAX)); };
  std::string t = " (" + TraduireRun(kCleDuree2) + " : " + TCustomTime::MinutesEnTexte(borne(minutes));
  if (Opt(options, 46) && ponderees != minutes) {
    const int64_t ecart = ponderees - minutes;
    t += " - " + TraduireRun("SupConstPond\xE9ration2") + " : " + (ecart > 0 ? "+" : "-") +
         TCustomTime::MinutesEnTexte(borne(ecart > 0 ? ecart : -ecart));
  }
  return t + ")";
}

TListeCours::TListeCours(uint8_t genre, bool feries, const OptionsCDR& options, TDateTime fin, TDateTime debut,
                         const TypeDomaineHebdomadaire& semaines, uint32_t ressource, bool fusion)
    : Genre(genre), Ressource(ressource), Options(options), Semaines(semaines), DateDebut(debut), DateFin(fin),
      ComptabiliserJoursFeries(feries) {
  ParPlace = Opt(Options, 0);
  if (textesRun.Actif) {
    // The room of the run's last list and of its resources' entries before this run.
    t_ = std::move(textesRun.Travail);
    t_.Vider();
    stock_ = textesRun.PrendreStock();
  }
  // Text 0: none (the resource's text outside diplomas and groupings).
  stock_.Textes.emplace_back();
  parametres_ = &ParametresDeLaBase();
  premiereDate_ = parametres_->PremiereDate();
  if (TableCours == nullptr || TableRessources == nullptr || semaines.EstVide()) return;
  const bool eleve = genre == shell::kGenreEleves;
  const std::vector<uint32_t> ressources = RessourcesAImprimer(ressource, Options, eleve);
  PlusieursRessources = ressources.size() > 1;
  const bool composants = PlusieursRessources && (genre == shell::kGenreDiplomes || genre == shell::kGenreRegroupements);
  XiSauverPosition(TableCours);
  std::vector<std::pair<uint32_t, uint64_t>>& liens = t_.coursRessource_;
  for (size_t i = 0; i < ressources.size(); ++i) {
    liens.clear();
    if (LiensDuRunAJour()) CoursDeLaRessourceDuRun(ressources[i], OctetsSemaines(semaines), liens);
    else ParcourirRelationsRessource(ressources[i], [](void* d) -> uint8_t {
      auto& l = *static_cast<std::vector<std::pair<uint32_t, uint64_t>>*>(d);
      const uint64_t s = OctetsSemaines(TableRelationsCours->Semaines);
      if (!l.empty() && l.back().first == TableRelationsCours->Cours) l.back().second |= s;
      else l.emplace_back(TableRelationsCours->Cours, s);
      return 0;
    }, &liens, false, false, false, semaines);
    stock_.Modeles.reserve(stock_.Modeles.size() + liens.size());
    t_.modeles_.reserve(t_.modeles_.size() + liens.size());
    uint32_t texteRessource = 0;
    if (!liens.empty() && (genre == shell::kGenreDiplomes || genre == shell::kGenreRegroupements)) {
      texteRessource = static_cast<uint32_t>(stock_.Textes.size());
      stock_.Textes.push_back(LibelleDiplome(ressources[i], Opt(Options, 17), Opt(Options, 18), Opt(Options, 19)));
    }
    // The records of the courses a few ahead asked for while one is read.
    constexpr size_t kAvance = 4;
    for (size_t k = 0; k < std::min(kAvance, liens.size()); ++k) XiPrelireEnregistrement(TableCours, liens[k].first);
    for (size_t k = 0; k < liens.size(); ++k) {
      if (k + kAvance < liens.size()) XiPrelireEnregistrement(TableCours, liens[k + kAvance].first);
      AjouterCours(ressources[i], composants ? static_cast<int32_t>(i) + 1 : 0, texteRessource, liens[k].first, liens[k].second);
    }
  }
  XiRestaurerPosition(TableCours);
  std::sort(Regroupements.begin(), Regroupements.end());
  Regroupements.erase(std::unique(Regroupements.begin(), Regroupements.end()), Regroupements.end());
  Ordonner(fusion);
}

TListeCours::~TListeCours() {
  if (textesRun.Actif) textesRun.Travail = std::move(t_);
}

void TListeCours::Travail::Vider() {
  modeles_.clear();
  semaine_.clear();
  for (auto* v : {&rangTexte_, &parTexte_, &rangDuTexte_}) v->clear();
  liens_.clear();
  coursRessource_.clear();
  textesMatieres_.clear();
  cles_.clear();
  triees_.clear();
}

const std::vector<TypeEntreeListeCours>& TListeCours::Entrees() const {
  if (!entreesFaites_) {
    entreesFaites_ = true;
    entrees_.clear();
    entrees_.reserve(stock_.NombreEntrees());
    for (size_t i = 0; i < stock_.NombreEntrees(); ++i) entrees_.push_back(stock_.Entree(i));
  }
  return entrees_;
}

uint32_t TListeCours::TexteMatiere(uint32_t matiere) {
  std::vector<std::pair<uint32_t, uint32_t>>& t = t_.textesMatieres_;
  // Most often the subject of the course before.
  if (!t.empty() && t.back().first == matiere) return t.back().second;
  for (size_t k = 0; k < t.size(); ++k)
    if (t[k].first == matiere) {
      std::swap(t[k], t.back());
      return t.back().second;
    }
  const auto indice = static_cast<uint32_t>(stock_.Textes.size());
  stock_.Textes.push_back(TexteMatiereComplet(matiere, Opt(Options, 26), Opt(Options, 27), Opt(Options, 28)));
  t.emplace_back(matiere, indice);
  return indice;
}

void TListeCours::AjouterCours(uint32_t ressource, int32_t rang, uint32_t texteRessource, uint32_t cours, uint64_t lien) {
  // The record read where it is stored, not copied into the table's buffer (a grouping's presence
  // walk moves the table, which leaves the stored records as they are).
  const auto* lu = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
  if (lu == nullptr) return;
  const TypeCours& c = *lu;
  if (c.Genre == kGenreCoursEntier) return;  // the parent of a split course: its fractions are listed
  if (c.Etat > 5 || ((Options[58] >> c.Etat) & 1u) == 0) return;
  if (!MatiereImprimable(c.Matiere)) return;
  const TParametresBase& p = *parametres_;
  const bool placee = EtatPlace(c.Etat) && c.Place < static_cast<uint32_t>(std::max(0, Geometrie.PlacesParSemaine));
  const bool parSeances = !placee && c.Mobile != kModeFixe;
  // The weeks as their 7 bytes in one number.
  const uint64_t imprimees = OctetsSemaines(Semaines);
  uint64_t semaines = 0;
  if (parSeances) {
    // Counted by sessions: only when all its weeks lie inside the print weeks.
    if ((OctetsSemaines(c.DomaineSemaines) & ~imprimees & kMasqueSemainesDomaine) != 0) return;
    semaines = OctetsSemaines(c.DomaineSemaines) & imprimees;
  } else if (Genre != shell::kGenreRegroupements) {
    // The resource's own links in the course, as the walk that found the course read them.
    semaines = lien & OctetsSemaines(placee ? c.SemainesPlacees : c.DomaineSemaines) & imprimees;
  } else {
    semaines = OctetsSemaines(SemainesPresenceRessourceCours(ressource, cours, placee, true, false)) & imprimees;
  }
  const int32_t jour = placee ? JourDeLaPlace(p, static_cast<int32_t>(c.Place)) : 0;
  if (!ComptabiliserJoursFeries && !parSeances) {
    semaines &= ~OctetsSemaines(SemainesToutesFeriees(DomaineDuMasque(semaines)));
    if (placee) semaines &= ~OctetsSemaines(SemainesFerieesLeJour(jour, DomaineDuMasque(semaines)));
  }
  if (placee) {
    uint64_t m = semaines & kMasqueSemainesDomaine;
    const int32_t premiere = m == 0 ? 0 : std::countr_zero(m);
    if (premiere != 0 && DateDebut != 0 && DateDebut > DateDuJour(jour, premiere, premiereDate_)) semaines &= ~(uint64_t{1} << premiere);
    m = semaines & kMasqueSemainesDomaine;
    const int32_t derniere = m == 0 ? 0 : 63 - std::countl_zero(m);
    if (derniere != 0 && DateFin != 0 && DateFin < DateDuJour(jour, derniere, premiereDate_)) semaines &= ~(uint64_t{1} << derniere);
  }
  if ((semaines & kMasqueSemainesDomaine) == 0) return;
  // Every field written at once (a model is not cleared first).
  stock_.Modeles.push_back(ModeleEntreeEmploi{
      .RangComposant = rang,
      .Cours = cours,
      .Matiere = c.Matiere,
      .TexteMatiere = TexteMatiere(c.Matiere),
      .TexteRessource = texteRessource,
      .Creneau = placee ? static_cast<int32_t>(c.Place) % ParJour() : 0,
      .Place = static_cast<int32_t>(c.Place),
      .Duree = static_cast<int32_t>(c.Duree),
      .NombreSeances = parSeances ? static_cast<int32_t>(c.NombreSemaines) : 0,
      .Jour = jour,
      .Coefficient = ecrans::CoefficientPonderationCDR(c.Ponderation),
      .Site = c.Site,
      .Placee = placee,
      .ParSeances = parSeances,
      .Cumulable = c.Mobile == kModeCumulatif,
      .Etat = c.Etat,
  });
  // Counted by sessions, the weeks as they are (their 7 bytes); otherwise weeks 1-52 only.
  Travail::ModeleTravail& mt = t_.modeles_.emplace_back();
  mt.Semaines = parSeances ? semaines : semaines & kMasqueSemainesDomaine;
  mt.DebutLiens = static_cast<uint32_t>(t_.liens_.size());
  LireLiensModele(cours);
  mt.FinLiens = static_cast<uint32_t>(t_.liens_.size());
  // When each link meets all the model's weeks or none of them, every entry of the model meets the
  // same links: its detail is worked out once.
  const uint64_t toutes = mt.Semaines & kMasqueSemainesDomaine;
  bool memes = true;
  for (uint32_t k = mt.DebutLiens; k < mt.FinLiens && memes; ++k) {
    const uint64_t communes = t_.liens_[k].Semaines & toutes;
    memes = communes == 0 || communes == toutes;
  }
  mt.LiensConstants = memes;
}

// The course's links, appended as the model's (from the run's table of every course's links once
// it is read, else searched in the link index).
void TListeCours::LireLiensModele(uint32_t cours) {
  LiensDuRunAJour();
  if (textesRun.Actif && !textesRun.LiensLus && TableRelationsCours != nullptr &&
      ++textesRun.CoursCherches > kCoursAvantLiensEnUnePasse)
    LireLiensDuRun();
  if (textesRun.Actif && textesRun.LiensLus) {
    if (cours < textesRun.Nombre.size()) {
      const auto debut = textesRun.Liens.begin() + textesRun.Debut[cours];
      t_.liens_.insert(t_.liens_.end(), debut, debut + textesRun.Nombre[cours]);
    }
  } else if (TableRelationsCours != nullptr) {
    XiSauverPosition(TableRelationsCours);
    std::memset(static_cast<void*>(TableRelationsCours), 0, sizeof(TypeRelationCours));
    TableRelationsCours->Cours = cours;
    XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
    for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Cours == cours;
         b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
      t_.liens_.push_back({OctetsSemaines(TableRelationsCours->Semaines), TableRelationsCours->Ressource, TableRelationsCours->Genre});
    XiRestaurerPosition(TableRelationsCours);
  }
}

// An entry of model m over those weeks; its detail lists from the model's links meeting them, the
// detail of the model's entry before kept when it met the same links.
void TListeCours::AjouterEntree(uint32_t m, uint64_t semaines) { stock_.Explicites.push_back({semaines, m, DetailEntree(m, semaines)}); }

uint32_t TListeCours::DetailEntree(uint32_t m, uint64_t semaines) {
  Travail::ModeleTravail& mt = t_.modeles_[m];
  if (mt.LiensConstants && mt.DernierDetail != UINT32_MAX) return mt.DernierDetail;
  const uint32_t debut = mt.DebutLiens, fin = mt.FinLiens;
  const uint64_t s = semaines & kMasqueSemainesDomaine;
  uint64_t rencontres = 0;
  const bool memo = fin - debut <= 64;
  if (memo)
    for (uint32_t k = debut; k < fin; ++k)
      if ((t_.liens_[k].Semaines & s) != 0) rencontres |= uint64_t{1} << (k - debut);
  if (!memo || mt.DernierDetail == UINT32_MAX || mt.LiensDernierDetail != rencontres) {
    // Written straight into the stock's values, a list at a time, each resource once.
    std::vector<uint32_t>& v = stock_.Valeurs;
    const auto debutDetail = static_cast<uint32_t>(v.size());
    uint32_t liste = debutDetail;
    auto ajouter = [&](uint32_t r) {
      if (r != 0 && std::find(v.begin() + liste, v.end(), r) == v.end()) v.push_back(r);
    };
    auto parcourir = [&](auto&& lire) {
      for (uint32_t k = debut; k < fin; ++k)
        if ((t_.liens_[k].Semaines & s) != 0) lire(t_.liens_[k]);
    };
    auto division = [](uint8_t g) { return g == kGenreClasse || g == kGenreTD || g == kGenreOption; };
    if (Genre == shell::kGenreEnseignants) {
      // The groupings met are the teacher's; with the diplomas chosen, the detail: else the
      // classes and parts met.
      const bool diplomes = Opt(Options, 29);
      parcourir([&](const LienListe& l) {
        if (l.Genre != kGenreGroupe) return;
        Regroupements.push_back(l.Ressource);
        if (diplomes) ajouter(l.Ressource);
      });
      if (diplomes && v.size() == debutDetail)
        parcourir([&](const LienListe& l) {
          if (division(l.Genre)) ajouter(l.Ressource);
        });
    } else if (Opt(Options, 20)) {
      parcourir([&](const LienListe& l) {
        if (l.Genre == kGenreEnseignant) ajouter(l.Ressource);
      });
    }
    const auto debutSalles = static_cast<uint32_t>(v.size());
    liste = debutSalles;
    if (Opt(Options, 33))
      parcourir([&](const LienListe& l) {
        if (l.Genre == kGenreSalle) ajouter(l.Ressource);
      });
    const auto debutSites = static_cast<uint32_t>(v.size());
    liste = debutSites;
    if (Opt(Options, 48)) {
      // The sites of the rooms of those weeks, else the course's own.
      XiSauverPosition(TableRessources);
      for (uint32_t k = debutSalles; k < debutSites; ++k)
        if (XiAllerA(TableRessources, v[k]) && TableRessources->Salle.Site != 0) ajouter(TableRessources->Salle.Site);
      XiRestaurerPosition(TableRessources);
      const uint32_t site = stock_.Modeles[m].Site;
      if (v.size() == debutSites && site != 0) v.push_back(site);
    }
    DetailEntreeEmploi& d = stock_.Details.emplace_back();
    d.Debut = debutDetail;
    d.Ressources = static_cast<uint16_t>(debutSalles - debutDetail);
    d.Salles = static_cast<uint16_t>(debutSites - debutSalles);
    d.Sites = static_cast<uint16_t>(v.size() - debutSites);
    d.Lignes = StockEntreesEmploi::LignesDetail(d);
    mt.DernierDetail = static_cast<uint32_t>(stock_.Details.size() - 1);
    mt.LiensDernierDetail = rencontres;
  }
  return mt.DernierDetail;
}

namespace {

// Keys with their numbers (rising with their place) in the order of a list by subject or by place,
// equal keys in their place's order: each as one number when the fields fit in 64 bits together
// beside the place (a comparison then reads one number), else compared field by field.
void TrierCles(std::vector<std::pair<TListeCours::CleOrdre, uint32_t>>& cles, bool parPlace, std::vector<uint64_t>& nombres,
               std::vector<std::pair<TListeCours::CleOrdre, uint32_t>>& tampon) {
  using Cle = TListeCours::CleOrdre;
  if (cles.size() < 2) return;
  auto champs = [parPlace](const Cle& c) {
    return parPlace ? std::array<int32_t, 6>{c.Rang, c.Debut, c.Fin, c.Creneau, c.Semaines, c.Texte}
                    : std::array<int32_t, 6>{c.Rang, c.Texte, c.Debut, c.Fin, c.Creneau, c.Semaines};
  };
  std::array<uint32_t, 6> ou{};
  bool negatif = false;
  for (const auto& x : cles) {
    const std::array<int32_t, 6> f = champs(x.first);
    for (size_t k = 0; k < f.size(); ++k) {
      negatif = negatif || f[k] < 0;
      ou[k] |= static_cast<uint32_t>(f[k]);
    }
  }
  const auto bitsPlace = static_cast<int>(std::bit_width(cles.size() - 1));
  std::array<int, 6> bits{};
  int total = bitsPlace;
  for (size_t k = 0; k < bits.size(); ++k) total += bits[k] = static_cast<int>(std::bit_width(ou[k]));
  if (negatif || total > 64) {
    auto avant = [&champs](const Cle& a, const Cle& b) { return champs(a) < champs(b); };
    std::sort(cles.begin(), cles.end(), [&](const auto& a, const auto& b) {
      return avant(a.first, b.first) || (!avant(b.first, a.first) && a.second < b.second);
    });
    return;
  }
  nombres.resize(cles.size());
  for (size_t i = 0; i < cles.size(); ++i) {
    const std::array<int32_t, 6> f = champs(cles[i].first);
    uint64_t v = 0;
    for (size_t k = 0; k < f.size(); ++k) v = (v << bits[k]) | static_cast<uint32_t>(f[k]);
    nombres[i] = (v << bitsPlace) | i;
  }
  std::sort(nombres.begin(), nombres.end());
  const uint64_t masque = (uint64_t{1} << bitsPlace) - 1;
  tampon.clear();
  for (uint64_t v : nombres) tampon.push_back(cles[v & masque]);
  cles.swap(tampon);
}

}  // namespace

// The entries in print order. By subject: component, subject text, dates, slot, weeks; by place:
// component, dates, slot, weeks, subject text; equal entries in the order they were made (model by
// model, weeks rising).
void TListeCours::Ordonner(bool fusion) {
  const std::vector<ModeleEntreeEmploi>& modeles = stock_.Modeles;
  const std::vector<std::string>& textes = stock_.Textes;
  auto texte = [&](size_t m) -> const std::string& { return textes[modeles[m].TexteMatiere]; };
  const size_t nm = modeles.size();
  // The subject texts ranked once (case aside, equal texts sharing a rank): the comparisons then
  // read two numbers instead of comparing two texts letter by letter.
  std::vector<int32_t>& rangTexte = t_.rangTexte_;
  {
    // Most often every model has the same text: one rank.
    bool memes = true;
    for (size_t i = 1; i < nm && memes; ++i) memes = modeles[i].TexteMatiere == modeles[0].TexteMatiere || texte(i) == texte(0);
    std::vector<int32_t>& parTexte = t_.parTexte_;
    parTexte.resize(memes ? 0 : nm);
    for (size_t i = 0; i < parTexte.size(); ++i) parTexte[i] = static_cast<int32_t>(i);
    std::sort(parTexte.begin(), parTexte.end(), [&](int32_t a, int32_t b) {
      const std::string &x = texte(static_cast<size_t>(a)), &y = texte(static_cast<size_t>(b));
      const int c = x == y ? 0 : CompareTexte(x, y);
      return c != 0 ? c < 0 : a < b;
    });
    rangTexte.assign(nm, 0);
    int32_t rang = 0;
    for (size_t k = 0; k < parTexte.size(); ++k) {
      const std::string& x = texte(static_cast<size_t>(parTexte[k]));
      if (k > 0) {
        const std::string& y = texte(static_cast<size_t>(parTexte[k - 1]));
        if (x != y && CompareTexte(y, x) != 0) ++rang;
      }
      rangTexte[static_cast<size_t>(parTexte[k])] = rang;
    }
  }
  const bool parSemaine = Opt(Options, 11);
  const TParametresBase& p = ParametresDeLaBase();
  const int32_t premierOuvre = p.PremierJourOuvre(), dernierOuvre = p.DernierJourOuvre();
  // A week's days come before the next week's when every day used is a day of the week (1-7): an
  // entry of one week is then ordered by its week, then by its course's day and slot.
  bool joursDeSemaine = premierOuvre >= 1 && dernierOuvre <= 7;
  for (const ModeleEntreeEmploi& m : modeles) joursDeSemaine = joursDeSemaine && (!m.Placee || (m.Jour >= 1 && m.Jour <= 7));
  // The full order as numbers: component, subject rank, first and last day (from the print's
  // first week), slot, weeks counted.
  using Cle = CleOrdre;
  auto avant = [this](const Cle& a, const Cle& b) {
    if (a.Rang != b.Rang) return a.Rang < b.Rang;
    if (!ParPlace && a.Texte != b.Texte) return a.Texte < b.Texte;
    if (a.Debut != b.Debut) return a.Debut < b.Debut;
    if (a.Fin != b.Fin) return a.Fin < b.Fin;
    if (a.Creneau != b.Creneau) return a.Creneau < b.Creneau;
    if (a.Semaines != b.Semaines) return a.Semaines < b.Semaines;
    return ParPlace && a.Texte < b.Texte;
  };
  if (fusion && parSemaine && joursDeSemaine) {
    auto cleSemaine = [&](uint32_t m, int32_t w) {
      const ModeleEntreeEmploi& e = modeles[m];
      const int32_t d = e.Placee ? e.Jour : premierOuvre, f = e.Placee ? e.Jour : dernierOuvre;
      return Cle{e.RangComposant, rangTexte[m], d + 7 * (w - 1), f + 7 * (w - 1), e.Creneau, 0};
    };
    // The courses counted by sessions (one entry each, over their weeks) in order; the others in
    // their order within a week.
    std::vector<std::pair<Cle, uint32_t>>& seances = t_.cles_;
    std::vector<uint32_t>& semaine = t_.semaine_;
    for (uint32_t m = 0; m < nm; ++m) {
      if (!modeles[m].ParSeances) {
        semaine.push_back(m);
        continue;
      }
      const uint64_t s = t_.modeles_[m].Semaines & kMasqueSemainesDomaine;
      const int32_t premiere = s == 0 ? 0 : std::countr_zero(s), derniere = s == 0 ? 0 : 63 - std::countl_zero(s);
      seances.push_back({Cle{modeles[m].RangComposant, rangTexte[m], premierOuvre + 7 * (premiere - 1),
                             dernierOuvre + 7 * (derniere - 1), modeles[m].Creneau, std::popcount(s)},
                         m});
    }
    // Equal keys in the order the models were made.
    TrierCles(seances, ParPlace, t_.nombres_, t_.tamponCles_);
    {
      std::vector<std::pair<Cle, uint32_t>>& cles = t_.clesSemaine_;
      cles.clear();
      for (uint32_t m : semaine) cles.push_back({cleSemaine(m, 1), m});
      TrierCles(cles, ParPlace, t_.nombres_, t_.tamponCles_);
      for (size_t i = 0; i < cles.size(); ++i) semaine[i] = cles[i].second;
    }
    // One entry per session counted and per week of each other course: the weeks in which a
    // group's courses meet as the week before kept as the group's grid (see below).
    std::vector<EntreeCompacteEmploi>& entrees = stock_.Explicites;
    const size_t nSeances = seances.size();
    size_t k = 0;
    auto seancesAvant = [&](const Cle* cle) {
      for (; k < nSeances && (cle == nullptr || avant(seances[k].first, *cle)); ++k) {
        const uint32_t m = seances[k].second;
        entrees.push_back({t_.modeles_[m].Semaines, m, DetailEntree(m, t_.modeles_[m].Semaines)});
      }
    };
    // Weeks w..fin - 1 in which the same courses of a group meet, each with one detail (every
    // entry of it meeting the same links), kept as a grid when no entry counted by sessions falls
    // among theirs. Their keys rise week by week (a week's days come before the next week's): a
    // session's key before none of them is before none once it is not before the last.
    auto enGrille = [&](std::vector<Travail::ModeleSemaine>& groupe, int32_t w, int32_t fin) {
      const uint64_t bit = uint64_t{1} << w;
      const Travail::ModeleSemaine *premier = nullptr, *dernier = nullptr;
      for (const Travail::ModeleSemaine& x : groupe) {
        if ((x.Semaines & bit) == 0) continue;
        if (x.Detail == UINT32_MAX && !t_.modeles_[x.Modele].LiensConstants) return false;
        if (premier == nullptr) premier = &x;
        dernier = &x;
      }
      if (premier == nullptr) return false;
      if (k < nSeances) {
        const Cle cle = cleSemaine(premier->Modele, w);
        seancesAvant(&cle);
        const Cle derniere = cleSemaine(dernier->Modele, fin - 1);
        if (k < nSeances && avant(seances[k].first, derniere)) return false;
      }
      GrilleEntreesEmploi g;
      g.Debut = static_cast<uint32_t>(stock_.NombreEntrees());
      g.Explicites = static_cast<uint32_t>(entrees.size());
      g.Modeles = static_cast<uint32_t>(stock_.ModelesGrilles.size());
      g.Semaine = static_cast<uint32_t>(w);
      g.NombreSemaines = static_cast<uint32_t>(fin - w);
      for (Travail::ModeleSemaine& x : groupe) {
        if ((x.Semaines & bit) == 0) continue;
        if (x.Detail == UINT32_MAX) x.Detail = DetailEntree(x.Modele, bit);
        stock_.ModelesGrilles.push_back({x.Modele, x.Detail});
      }
      g.NombreModeles = static_cast<uint32_t>(stock_.ModelesGrilles.size()) - g.Modeles;
      stock_.Grilles.push_back(g);
      stock_.EntreesEnGrilles += g.Taille();
      return true;
    };
    // Group by group (a component, and by subject its subject), week by week, the courses in their
    // order within the week.
    for (size_t g = 0; g < semaine.size();) {
      const ModeleEntreeEmploi& tete = modeles[semaine[g]];
      size_t h = g;
      uint64_t union_ = 0;
      for (; h < semaine.size() && modeles[semaine[h]].RangComposant == tete.RangComposant &&
             (ParPlace || rangTexte[semaine[h]] == rangTexte[semaine[g]]);
           ++h)
        union_ |= t_.modeles_[semaine[h]].Semaines;
      // The group's models with their weeks, and their detail once it is the same for all their
      // entries, side by side for the walk of the weeks.
      std::vector<Travail::ModeleSemaine>& groupe = t_.groupeModeles_;
      groupe.clear();
      for (size_t i = g; i < h; ++i) groupe.push_back({t_.modeles_[semaine[i]].Semaines, semaine[i], UINT32_MAX});
      // By subject, a group whose courses share their subject and their detail's lines, every
      // entry of a course meeting the same links, makes a run of alike entries (unless an entry
      // counted by sessions falls among them).
      bool pareilles = !ParPlace;
      for (size_t i = g; i < h && pareilles; ++i) {
        const uint32_t m = semaine[i];
        pareilles = t_.modeles_[m].LiensConstants && modeles[m].Matiere == tete.Matiere;
      }
      if (pareilles) {
        uint16_t lignes = 0;
        for (Travail::ModeleSemaine& x : groupe) {
          x.Detail = DetailEntree(x.Modele, x.Semaines);
          const uint16_t l = stock_.Details[x.Detail].Lignes;
          if (lignes != 0 && l != lignes) pareilles = false;
          lignes = l;
        }
      }
      const size_t premiere = stock_.NombreEntrees(), seancesAvantGroupe = k;
      // The weeks in which the courses meeting differ from the week before.
      uint64_t changements = 0;
      for (const Travail::ModeleSemaine& x : groupe) changements |= x.Semaines ^ (x.Semaines << 1);
      for (uint64_t u = union_; u != 0;) {
        const int32_t w = std::countr_zero(u);
        // Weeks w..fin - 1: the same courses each week.
        const uint64_t apres = changements & ~((uint64_t{2} << w) - 1);
        const int32_t fin = apres == 0 ? 64 : std::countr_zero(apres);
        const uint64_t suite = (fin == 64 ? 0 : uint64_t{1} << fin) - (uint64_t{1} << w);
        u &= ~suite;
        if (fin - w >= 2 && enGrille(groupe, w, fin)) continue;
        for (uint64_t v = suite; v != 0; v &= v - 1) {
          const int32_t s = std::countr_zero(v);
          const uint64_t bit = uint64_t{1} << s;
          for (Travail::ModeleSemaine& x : groupe) {
            if ((x.Semaines & bit) == 0) continue;
            const uint32_t m = x.Modele;
            if (k < nSeances) {
              const Cle cle = cleSemaine(m, s);
              seancesAvant(&cle);
            }
            if (x.Detail != UINT32_MAX) {
              entrees.push_back({bit, m, x.Detail});
              continue;
            }
            entrees.push_back({bit, m, DetailEntree(m, bit)});
            if (t_.modeles_[m].LiensConstants) x.Detail = t_.modeles_[m].DernierDetail;
          }
        }
      }
      if (pareilles && k == seancesAvantGroupe && stock_.NombreEntrees() > premiere + 1)
        stock_.Suites.push_back({static_cast<uint32_t>(premiere), static_cast<uint32_t>(stock_.NombreEntrees())});
      g = h;
    }
    seancesAvant(nullptr);
    return;
  }
  // Made model by model, then sorted by their ranks.
  for (uint32_t m = 0; m < nm; ++m) {
    const uint64_t semaines = t_.modeles_[m].Semaines;
    if (modeles[m].ParSeances || !parSemaine) {
      if (modeles[m].ParSeances) {
        AjouterEntree(m, semaines);
        continue;
      }
      // One entry per run of consecutive weeks: the lowest run of set bits is the mask less the
      // mask with that run carried away.
      for (uint64_t s = semaines; s != 0;) {
        const uint64_t suite = s & ~(s + (s & (~s + 1)));
        AjouterEntree(m, suite);
        s &= ~suite;
      }
      continue;
    }
    for (uint64_t s = semaines; s != 0; s &= s - 1) AjouterEntree(m, s & (~s + 1));
  }
  std::vector<EntreeCompacteEmploi>& entrees = stock_.Explicites;
  if (fusion && joursDeSemaine) {
    // Sorted by their keys as numbers.
    std::vector<std::pair<Cle, uint32_t>>& cles = t_.cles_;
    cles.resize(entrees.size());
    for (size_t i = 0; i < entrees.size(); ++i) {
      const uint32_t m = entrees[i].Modele;
      const ModeleEntreeEmploi& e = modeles[m];
      const uint64_t s = entrees[i].Semaines & kMasqueSemainesDomaine;
      const int32_t premiere = std::countr_zero(s), derniere = 63 - std::countl_zero(s);
      cles[i] = {Cle{e.RangComposant, rangTexte[m], (e.Placee ? e.Jour : premierOuvre) + 7 * (premiere - 1),
                     (e.Placee ? e.Jour : dernierOuvre) + 7 * (derniere - 1), e.Creneau, e.ParSeances ? std::popcount(s) : 0},
                 static_cast<uint32_t>(i)};
    }
    TrierCles(cles, ParPlace, t_.nombres_, t_.tamponCles_);
    std::vector<EntreeCompacteEmploi>& triees = t_.triees_;
    triees.clear();
    for (const auto& c : cles) triees.push_back(entrees[c.second]);
    entrees.swap(triees);
    return;
  }
  std::vector<TDateTime> debut(entrees.size()), fin(entrees.size());
  std::vector<int32_t> nombre(entrees.size());
  for (size_t i = 0; i < entrees.size(); ++i) {
    debut[i] = stock_.DateDebut(i);
    fin[i] = stock_.DateFin(i);
    nombre[i] = stock_.NombreSemaines(i);
  }
  auto parMatiere = [&](uint32_t i, uint32_t j) {
    const ModeleEntreeEmploi &a = modeles[entrees[i].Modele], &b = modeles[entrees[j].Modele];
    if (a.RangComposant != b.RangComposant) return a.RangComposant < b.RangComposant;
    const int32_t ta = rangTexte[entrees[i].Modele], tb = rangTexte[entrees[j].Modele];
    if (ta != tb) return ta < tb;
    if (debut[i] != debut[j]) return debut[i] < debut[j];
    if (fin[i] != fin[j]) return fin[i] < fin[j];
    if (a.Creneau != b.Creneau) return a.Creneau < b.Creneau;
    return nombre[i] < nombre[j];
  };
  auto parPlace = [&](uint32_t i, uint32_t j) {
    const ModeleEntreeEmploi &a = modeles[entrees[i].Modele], &b = modeles[entrees[j].Modele];
    if (a.RangComposant != b.RangComposant) return a.RangComposant < b.RangComposant;
    if (debut[i] != debut[j]) return debut[i] < debut[j];
    if (fin[i] != fin[j]) return fin[i] < fin[j];
    if (a.Creneau != b.Creneau) return a.Creneau < b.Creneau;
    if (nombre[i] != nombre[j]) return nombre[i] < nombre[j];
    return rangTexte[entrees[i].Modele] < rangTexte[entrees[j].Modele];
  };
  std::vector<uint32_t> ordre(entrees.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<uint32_t>(i);
  if (ParPlace) std::stable_sort(ordre.begin(), ordre.end(), parPlace);
  else std::stable_sort(ordre.begin(), ordre.end(), parMatiere);
  std::vector<EntreeCompacteEmploi> triees;
  triees.reserve(entrees.size());
  for (uint32_t i : ordre) triees.push_back(entrees[i]);
  entrees = std::move(triees);
}

bool TListeCours::Suivant() {
  if (courant_ + 1 >= static_cast<int32_t>(stock_.NombreEntrees())) return false;
  ++courant_;
  return true;
}

// ---- The print rows -------------------------------------------------------------------------------

namespace {

uint32_t LignesParPageEmploi() {
  assert(EtatImpressionEmploi.LignesParPage >= 1);
  return std::max<uint32_t>(EtatImpressionEmploi.LignesParPage, 1);
}

std::string NomSite(uint32_t site) { return SitesDeLaBase().NomDuSite(site); }

// Where a page of a resource's part starts: `Decalage` rows into block `Bloc` (see `BlocEmploi`).
struct DebutPageEmploi {
  uint32_t Bloc = 0, Decalage = 0;
};

// One resource's part of a run: its entries, the choices it was filled with, where its pages start.
struct RessourceEmploi {
  StockEntreesEmploi Stock;
  OptionsCDR Options{};
  uint8_t Genre = 0;          // the kind printed
  uint8_t GenreDonnees = 0;   // the run's kind, which names the detail lines
  bool ParPlace = false, Plusieurs = false;
  bool Prologue = false;      // a grouping's own row first
  uint32_t Ressource = 0, Eleve = 0, Enseignant = 0;
  uint32_t PremiereLigne = 0, NombreLignes = 0;  // its rows: PremiereLigne + 1 .. PremiereLigne + NombreLignes
  uint32_t RangDebut = 0;     // the rank of its first row within its page
  int32_t Pages = 0;
  std::vector<uint32_t> Regroupements;  // a teacher's groupings, listed after the entries
  std::vector<DebutPageEmploi> DebutsPages;
  // The lines of an entry: its detail's, and a line more when counted by sessions and listed by
  // subject.
  uint32_t LignesEntree(const EntreeCompacteEmploi& e) const {
    return Stock.Details[e.Detail].Lignes + (Stock.Modeles[e.Modele].ParSeances && !ParPlace ? 1u : 0u);
  }
};

enum : uint8_t { kDrapeauSuite = 1, kDrapeauGroupe = 2, kDrapeauAvecNom = 4 };

// A row as its kind and what it shows: an entry of its resource's part of the run (with the line
// of a continuation row), a grouping (kind 5), nothing (kind 0).
struct LigneCompacteEmploi {
  uint32_t Entree = 0;
  uint8_t Genre = kLigneEmploiVide;
  uint8_t Drapeaux = 0;
  uint16_t Ligne = 0;
};

// A resource's rows come in blocks: block 0 a grouping's own row, block 1 + i those of entry i (the
// page before ended when they do not fit in it, then the headings, the entry row and its further
// lines), the last block a teacher's groupings; then blank rows to the end of the page. A block's
// rows follow from its entry and the rank of its first row within its page alone: the fill counts
// them and keeps where each page starts; a page's rows are laid out again from there when it is drawn.
struct BlocEmploi {
  uint32_t Vides = 0;     // blank rows ending the page before
  uint8_t Composant = 0;  // a component's heading: 1, continued: 2
  uint8_t Groupe = 0;     // a group's heading and a blank row: 1, continued: 2
  uint8_t Blanc = 0;      // a blank row before the groupings
  uint32_t Lignes = 0;    // the entry row and its further lines, or the grouping rows
  uint32_t Total() const {
    return Vides + (Composant != 0 ? 1u : 0u) + (Groupe != 0 ? 2u : 0u) + Blanc + Lignes;
  }
};

// Block b of r when its first row takes rank `rang` in its page.
[[gnu::always_inline]] inline BlocEmploi BlocDeRessourceEmploi(const RessourceEmploi& r, uint32_t b, uint32_t rang, uint32_t parPage) {
  BlocEmploi x;
  const StockEntreesEmploi& st = r.Stock;
  const size_t n = st.NombreEntrees();
  if (b == 0) {
    x.Lignes = r.Prologue ? 1 : 0;
    return x;
  }
  if (b > n) {
    const auto nr = static_cast<uint32_t>(r.Regroupements.size());
    if (nr == 0) return x;
    if (rang != 0 && nr + 1 <= parPage && parPage < nr + 1 + rang) {
      x.Vides = parPage - rang;
      rang = 0;
    }
    x.Blanc = rang != 0 ? 1 : 0;
    x.Lignes = nr;
    return x;
  }
  const size_t i = b - 1;
  const EntreeCompacteEmploi e = st.Compacte(i);
  const ModeleEntreeEmploi& m = st.Modeles[e.Modele];
  const ModeleEntreeEmploi* avant = i == 0 ? nullptr : &st.Modeles[st.Compacte(i - 1).Modele];
  const int32_t precedent = i == 0 ? -1 : avant->RangComposant;
  const bool change = m.RangComposant != precedent;
  // A group opens at the first entry, a component's (when several), by subject a subject's, by
  // place a period's.
  const bool nouveau = i == 0 || (r.Plusieurs && change) ||
                       (r.ParPlace ? st.NouvellePeriode(i) : avant->Matiere != m.Matiere);
  const uint32_t lignes = r.LignesEntree(e);
  const uint32_t entete = nouveau ? (r.Plusieurs ? 3 : 2) : 0;
  // An entry and its headings stay on one page: the page ended first when they do not fit.
  if (rang != 0 && parPage < lignes + rang + entete) {
    x.Vides = parPage - rang;
    rang = 0;
  }
  if (nouveau || rang == 0) {
    if (r.Plusieurs && (change || rang == 0)) x.Composant = change ? 1 : 2;
    x.Groupe = nouveau ? 1 : 2;
  }
  x.Lignes = lignes;
  return x;
}

// From block b (an entry's, not the first) to `fin`: the blocks of the entries that go on with
// the group of the entry before and fit on the page the rank `rang` is in, under no heading, hold
// their lines alone; their lines added to `lignes`, the first other block returned.
uint32_t SuiteDeGroupeEmploi(const RessourceEmploi& r, uint32_t b, uint32_t fin, uint32_t parPage, uint32_t& rangPage,
                             uint32_t& lignesFaites, size_t& suite) {
  const std::vector<SuiteEntreesEmploi>& suites = r.Stock.Suites;
  const StockEntreesEmploi& st = r.Stock;
  const ModeleEntreeEmploi* modeles = st.Modeles.data();
  uint32_t rang = rangPage, lignes = lignesFaites;
  const ModeleEntreeEmploi* p = &modeles[st.Compacte(b - 2).Modele];
  while (b < fin && rang != 0) {
    const EntreeCompacteEmploi e = st.Compacte(b - 1);
    const ModeleEntreeEmploi* m = &modeles[e.Modele];
    const uint32_t n = r.LignesEntree(e);
    if (m->Matiere != p->Matiere || m->RangComposant != p->RangComposant || rang + n > parPage) break;
    // The entries after it of the same group and lines, as many as the page still holds (those
    // of a run of alike entries known without reading them).
    const uint32_t place = std::min((parPage - rang) / n, fin - b);
    const uint32_t i = b - 1;
    while (suite < suites.size() && suites[suite].Fin <= i) ++suite;
    const bool pareille = suite < suites.size() && suites[suite].Debut <= i;
    uint32_t c = pareille ? std::min(place, suites[suite].Fin - i) : 1;
    for (; !pareille && c < place; ++c) {
      const EntreeCompacteEmploi x = st.Compacte(b + c - 1);
      const ModeleEntreeEmploi* y = &modeles[x.Modele];
      if (y->Matiere != m->Matiere || y->RangComposant != m->RangComposant || r.LignesEntree(x) != n) break;
    }
    lignes += c * n;
    rang += c * n;
    if (rang == parPage) rang = 0;
    b += c;
    p = m;
  }
  rangPage = rang;
  lignesFaites = lignes;
  return b;
}

// From block b (an entry's, not the first) within a run of alike entries, when its entry opens a
// page (the rank `rang` at 0, or too near the page's end for it): the whole pages of the run's
// entries, each under its continued headings with as many entries as it holds, their starts added
// to the part's, their rows to `lignes`; the first block after them returned with the rank it
// leaves (b itself when no page is whole).
uint32_t PagesDeSuiteEmploi(RessourceEmploi& r, uint32_t b, uint32_t parPage, uint32_t& rang, uint32_t& lignes, size_t& suite) {
  const std::vector<SuiteEntreesEmploi>& suites = r.Stock.Suites;
  const uint32_t i = b - 1;
  while (suite < suites.size() && suites[suite].Fin <= i) ++suite;
  if (suite >= suites.size() || suites[suite].Debut > i) return b;
  const uint32_t n = r.LignesEntree(r.Stock.Compacte(i));
  if (rang != 0 && (i == suites[suite].Debut || rang + n <= parPage)) return b;
  const uint32_t entete = r.Plusieurs ? 3 : 2;
  if (entete + n > parPage) return b;
  const uint32_t parPageEntrees = (parPage - entete) / n, pleine = entete + parPageEntrees * n;
  const uint32_t pages = (suites[suite].Fin - i) / parPageEntrees;
  if (pages == 0) return b;
  // A page starts with the blank rows ending the page before.
  const uint32_t vides = rang == 0 ? 0 : parPage - rang;
  for (uint32_t p = 0; p < pages; ++p) r.DebutsPages.push_back({b + p * parPageEntrees, p == 0 ? vides : parPage - pleine});
  lignes += vides + pleine + (pages - 1) * parPage;
  rang = pleine == parPage ? 0 : pleine;
  return b + pages * parPageEntrees;
}

// Row k of block b of r.
LigneCompacteEmploi LigneDuBlocEmploi(const RessourceEmploi& r, uint32_t b, const BlocEmploi& x, uint32_t k) {
  if (k < x.Vides) return {};
  k -= x.Vides;
  if (b == 0) return {r.Ressource, kLigneEmploiRegroupement, 0, 0};
  if (b > r.Stock.NombreEntrees()) {
    if (k < x.Blanc) return {};
    return {r.Regroupements[k - x.Blanc], kLigneEmploiRegroupement, kDrapeauAvecNom, 0};
  }
  const uint32_t entree = b - 1;
  if (x.Composant != 0) {
    if (k == 0) return {entree, kLigneEmploiEnTeteRessource, static_cast<uint8_t>(x.Composant == 2 ? kDrapeauSuite : 0), 0};
    --k;
  }
  if (x.Groupe != 0) {
    if (k == 0)
      return {entree, r.Plusieurs ? kLigneEmploiEnTeteGroupe : kLigneEmploiEnTeteRessource,
              static_cast<uint8_t>(kDrapeauGroupe | (x.Groupe == 2 ? kDrapeauSuite : 0)), 0};
    if (k == 1) return {};
    k -= 2;
  }
  if (k == 0) return {entree, kLigneEmploiEntree, 0, 0};
  return {entree, kLigneEmploiSuite, 0, static_cast<uint16_t>(k)};
}

// The rows of a run when they are made as they are drawn: the resources' parts, the rows of the
// page last laid out, the last two rows made.
struct RunEmploi {
  std::vector<RessourceEmploi> Ressources;
  uint32_t NombreLignes = 0;
  uint32_t LignesParPage = 1;
  size_t RessourcePage = SIZE_MAX;
  uint32_t PageFaite = 0;
  std::vector<LigneCompacteEmploi> LignesPage;
  std::array<TypeLigneImpEmploi, 2> Faites;
  std::array<uint32_t, 2> NumerosFaits{};
  size_t ProchaineFaite = 0;
  // Emptied for a run, or freed.
  void Vider(bool liberer);
} runEmploi;

// The course's own texts, read once for its entries when one of their columns is printed.
struct TextesCoursEmploi {
  uint32_t Cours = 0;
  std::string Ponderation, Typologie, Memo;
};

// The teachers (or for a teacher print the groups), the rooms and the sites of line k of entry i.
void TextesLigneEntree(const RessourceEmploi& r, size_t i, size_t k, TypeLigneImpEmploi& l) {
  const OptionsCDR& o = r.Options;
  const StockEntreesEmploi& st = r.Stock;
  const DetailEntreeEmploi& d = st.Details[st.Compacte(i).Detail];
  const uint32_t* v = st.Valeurs.data() + d.Debut;
  const bool enseignants = r.GenreDonnees == shell::kGenreEnseignants;
  if (k < d.Ressources) {
    const uint32_t x = v[k];
    l.TexteLigne = enseignants ? LibelleDiplome(x, Opt(o, 30), Opt(o, 31), Opt(o, 32))
                               : TexteRun(kTexteEnseignant, Choix({Opt(o, 21), Opt(o, 22), Opt(o, 23), Opt(o, 24)}), x, [&] {
                                   return LibelleEnseignantDe(x, Opt(o, 21), Opt(o, 22), Opt(o, 23), " ", Opt(o, 24));
                                 });
  }
  if (k < d.Salles) l.TexteSalles = LibelleSalleOptions(v[d.Ressources + k], o);
  if (k < d.Sites) l.TexteSites = NomSite(v[d.Ressources + d.Salles + k]);
  else if (k == 0 && Opt(o, 48) && d.Sites == 0) l.TexteSites = Traduire("EcrCoursAffSiteAucunAvecIncoh\xE9rence");
}

// A blank row appended and numbered, to be filled in place (rows are big to move).
TypeLigneImpEmploi& NouvelleLigneEmploi() {
  TypeLigneImpEmploi& l = TableLignesImpEmploi.emplace_back();
  l.Numero = static_cast<uint32_t>(TableLignesImpEmploi.size());
  return l;
}

// Room for `n` more rows in the table filled, growing by half at least (rows are big to move).
template <typename T>
void PrevoirLignes(std::vector<T>& t, size_t n) {
  if (t.capacity() - t.size() < n) t.reserve(std::max(t.size() + n, t.capacity() + t.capacity() / 2));
}

std::string TexteComposantesGroupe(uint32_t groupe, bool avecNom) {
  std::vector<uint32_t> c;
  ParcourirComposantesDuGroupe(groupe, &AjouterRessourceCourante, &c);
  std::vector<std::string> noms;
  for (uint32_t r : c) noms.push_back(NomRessource(r));
  std::string t = avecNom ? NomRessource(groupe) : Traduire(c.size() == 1 ? "SupConstComposante1" : "SupConstComposantes1");
  if (c.empty()) return t;
  return t + " : " + Joindre(noms, ", ");
}

// The time texts of a run, by place and duration.
std::map<std::pair<int32_t, int32_t>, std::string> horaires;
// The duration texts of a run, by duration in slots.
std::map<int32_t, std::string> durees;

std::string TexteDureeSeance(int32_t duree) {
  const auto lire = [duree] { return TCustomTime::MinutesEnTexte(static_cast<int32_t>(static_cast<int64_t>(duree) * 60 / ParHeure())); };
  if (!textesRun.Actif) return lire();
  auto [it, nouveau] = durees.try_emplace(duree);
  if (nouveau) it->second = lire();
  return it->second;
}

std::string TexteHoraireRun(int32_t place, int32_t duree) {
  if (!textesRun.Actif) return TexteHoraireEntree(place, duree);
  auto [it, nouveau] = horaires.try_emplace({place, duree});
  if (nouveau) it->second = TexteHoraireEntree(place, duree);
  return it->second;
}

// Row d of resource part r made whole (all but its number and page numbers).
void FaireLigneEmploi(const RessourceEmploi& r, const LigneCompacteEmploi& d, TypeLigneImpEmploi& l, TextesCoursEmploi& tc) {
  l.Genre = d.Genre;
  if (d.Genre == kLigneEmploiVide) return;
  l.Ressource = r.Ressource;
  l.Eleve = r.Eleve;
  l.Enseignant = r.Enseignant;
  if (d.Genre == kLigneEmploiRegroupement) {
    l.TexteEnTete = TexteComposantesGroupe(d.Entree, (d.Drapeaux & kDrapeauAvecNom) != 0);
    return;
  }
  const OptionsCDR& o = r.Options;
  const StockEntreesEmploi& st = r.Stock;
  const size_t i = d.Entree;
  const ModeleEntreeEmploi& e = st.Modele(i);
  const bool suite = (d.Drapeaux & kDrapeauSuite) != 0;
  auto texteSuite = [] { return " - (" + TraduireRun("SupImpressionSuite") + ")"; };
  if (d.Genre == kLigneEmploiEnTeteRessource || d.Genre == kLigneEmploiEnTeteGroupe) {
    if ((d.Drapeaux & kDrapeauGroupe) == 0) {
      // A component's heading.
      l.TexteEnTete = st.Textes[e.TexteRessource];
      if (suite) l.TexteEnTete += texteSuite();
      return;
    }
    l.Etat = e.Etat;
    l.Placee = e.Placee;
    l.ParSeances = e.ParSeances;
    l.Continuation = suite;
    if (r.ParPlace) {
      std::string t = TexteSemainesEntre(st.SemainesEntree(i), e.Placee, e.Jour, e.Placee && Opt(o, 11) ? "duau dd mmmm" : "duau dd mmm");
      if (e.ParSeances) t += " (" + TexteNombreSemaines(st.NombreSemaines(i)) + ")";
      if (!e.Placee) t += " - " + TraduireRun(kCleNonPlace3);
      l.TexteEnTete = PremiereMajuscule(t);
    } else {
      l.TexteEnTete = st.Textes[e.TexteMatiere];
      if (!suite) l.TexteHoraire = st.TexteDureeGroupe(i, o);
    }
    if (suite) l.TexteEnTete += texteSuite();
    return;
  }
  l.Etat = e.Etat;
  l.Placee = e.Placee;
  l.ParSeances = e.ParSeances;
  if (d.Genre == kLigneEmploiSuite) {
    if (d.Ligne == 1 && e.ParSeances && !r.ParPlace) {
      l.TexteEnTete = TexteNombreSemaines(st.NombreSemaines(i));
      l.TexteHoraire = TexteSeancesNonPlacees(e.NombreSeances, e.Cumulable);
    }
    TextesLigneEntree(r, i, d.Ligne, l);
    return;
  }
  // The entry row.
  l.Semaines = st.SemainesEntree(i);
  l.Place = e.Place;
  l.Duree = e.Duree;
  if (e.Placee) {
    l.Jour = static_cast<uint8_t>(e.Place / ParJour() + 1);
    l.JourSemaine = e.Jour;
    l.TexteHoraire = TexteHoraireRun(e.Place, e.Duree);
  } else if (e.ParSeances && r.ParPlace) {
    l.TexteHoraire = TexteSeancesNonPlacees(e.NombreSeances, e.Cumulable) + " " + TexteDureeSeance(e.Duree);
  } else {
    l.TexteHoraire = TraduireRun(kCleNonPlace3) + " " + TexteDureeSeance(e.Duree);
  }
  if (tc.Cours != e.Cours && (Opt(o, 45) || Opt(o, 46) || Opt(o, 47))) {
    tc = {e.Cours, {}, {}, {}};
    XiSauverPosition(TableCours);
    if (XiAllerA(TableCours, e.Cours)) {
      if (Opt(o, 46)) tc.Ponderation = TextePonderationCoursCourant(true);
      if (Opt(o, 47)) tc.Typologie = TexteTypologieCoursCourant().substr(0, 13);
      if (Opt(o, 45)) tc.Memo = TexteMemoCoursCourant(1, " ");
    }
    XiRestaurerPosition(TableCours);
  }
  l.TextePonderation = tc.Ponderation;
  l.TexteTypologie = tc.Typologie;
  l.TexteMemo = tc.Memo;
  l.TexteMatiere = st.Textes[e.TexteMatiere].substr(0, 30);
  l.NombreLignes = st.NombreLignesEntree(i) + (e.ParSeances && !r.ParPlace ? 1 : 0) - 1;
  TextesLigneEntree(r, i, 0, l);
}

void RunEmploi::Vider(bool liberer) {
  // The resources' entries keep their room for the next run's (given back with it when freed).
  if (!liberer)
    for (RessourceEmploi& r : Ressources) textesRun.RendreStock(std::move(r.Stock));
  Ressources.clear();
  LignesPage.clear();
  if (liberer) {
    Ressources.shrink_to_fit();
    LignesPage.shrink_to_fit();
  }
  NombreLignes = 0;
  RessourcePage = SIZE_MAX;
  NumerosFaits = {};
}

}  // namespace

void CreerTableLignesImpEmploi() {
  TableLignesImpEmploi.clear();
  textesRun.Vider(false);
  runEmploi.Vider(false);
  horaires.clear();
  durees.clear();
  textesRun.Actif = true;
}
void TerminerRemplissageEmploi() {
  textesRun.Vider(true);
  textesRun.Actif = false;
  horaires.clear();
  durees.clear();
}
void LibererTableLignesImpEmploi() {
  TerminerRemplissageEmploi();
  TableLignesImpEmploi.clear();
  TableLignesImpEmploi.shrink_to_fit();
  runEmploi.Vider(true);
}

uint32_t NombreLignesImpEmploi() { return static_cast<uint32_t>(TableLignesImpEmploi.size()) + runEmploi.NombreLignes; }

namespace {

// The rows of page k of resource part r laid out from where the fill found the page starts.
void DisposerPageEmploi(const RessourceEmploi& r, uint32_t k, uint32_t parPage, std::vector<LigneCompacteEmploi>& lignes) {
  lignes.clear();
  const uint32_t debut = k == 0 ? 0 : k * parPage - r.RangDebut;
  const uint32_t fin = std::min(k * parPage + parPage - r.RangDebut, r.NombreLignes);
  if (debut >= fin) return;
  const size_t voulues = fin - debut;
  const auto blocs = static_cast<uint32_t>(r.Stock.NombreEntrees() + 2);
  uint32_t b = blocs, decalage = 0, rang = 0;
  if (k < r.DebutsPages.size()) {
    b = r.DebutsPages[k].Bloc;
    decalage = r.DebutsPages[k].Decalage;
    rang = (r.RangDebut + debut - decalage) % parPage;
  }
  while (lignes.size() < voulues) {
    if (b >= blocs) {
      lignes.emplace_back();
      continue;
    }
    const BlocEmploi x = BlocDeRessourceEmploi(r, b, rang, parPage);
    const uint32_t t = x.Total();
    for (uint32_t j = decalage; j < t && lignes.size() < voulues; ++j) lignes.push_back(LigneDuBlocEmploi(r, b, x, j));
    rang = (rang + t) % parPage;
    decalage = 0;
    ++b;
  }
}

}  // namespace

const TypeLigneImpEmploi* LigneImpEmploi(uint32_t numero) {
  if (!TableLignesImpEmploi.empty())
    return numero >= 1 && numero <= TableLignesImpEmploi.size() ? &TableLignesImpEmploi[numero - 1] : nullptr;
  RunEmploi& run = runEmploi;
  if (numero < 1 || numero > run.NombreLignes) return nullptr;
  for (size_t k = 0; k < run.Faites.size(); ++k)
    if (run.NumerosFaits[k] == numero) return &run.Faites[k];
  // The resource part whose rows hold this one.
  const auto partie = std::upper_bound(run.Ressources.begin(), run.Ressources.end(), numero - 1,
                                       [](uint32_t n, const RessourceEmploi& x) { return n < x.PremiereLigne; });
  if (partie == run.Ressources.begin()) return nullptr;
  const RessourceEmploi& r = *(partie - 1);
  const auto indice = static_cast<size_t>(partie - 1 - run.Ressources.begin());
  const uint32_t q = numero - 1 - r.PremiereLigne, parPage = run.LignesParPage;
  const uint32_t page = (r.RangDebut + q) / parPage;
  if (run.RessourcePage != indice || run.PageFaite != page) {
    DisposerPageEmploi(r, page, parPage, run.LignesPage);
    run.RessourcePage = indice;
    run.PageFaite = page;
  }
  const uint32_t dans = q - (page == 0 ? 0 : page * parPage - r.RangDebut);
  const LigneCompacteEmploi d = dans < run.LignesPage.size() ? run.LignesPage[dans] : LigneCompacteEmploi{};
  const size_t k = run.ProchaineFaite;
  run.ProchaineFaite = (k + 1) % run.Faites.size();
  TypeLigneImpEmploi& l = run.Faites[k];
  l = TypeLigneImpEmploi{};
  l.Numero = numero;
  // Made while the page is drawn: the tables' positions are left as they were.
  TextesCoursEmploi textes;
  XiSauverPosition(TableRessources);
  FaireLigneEmploi(r, d, l, textes);
  XiRestaurerPosition(TableRessources);
  l.PageDansRessource = static_cast<int32_t>(q / parPage) + 1;
  l.PagesRessource = r.Pages;
  run.NumerosFaits[k] = numero;
  return &l;
}

TypeLigneImpEmploi ViderLigneImpEmploi() { return TypeLigneImpEmploi{}; }

uint32_t RangDansPage() { return NombreLignesImpEmploi() % LignesParPageEmploi(); }

uint32_t NumeroPage(uint32_t numero) { return numero == 0 ? 0 : (numero - 1) / LignesParPageEmploi() + 1; }

void AjouterLigneVideEmploi() {
  if (!EtatImpressionEmploi.LignesDifferees) {
    NouvelleLigneEmploi();
    return;
  }
  ++runEmploi.NombreLignes;
}

void CompleterPageEmploi() {
  while (RangDansPage() != 0) AjouterLigneVideEmploi();
}

std::string TexteHoraireEntree(int32_t place, int32_t duree) {
  const int32_t creneau = place % ParJour();
  return TraduireRun("SupConstDe") + " " + LibelleHeure(0, creneau) + " " + TraduireRun(kCleA1) + " " +
         LibelleHeure(1, creneau + duree - 1);
}

std::string TexteSeancesNonPlacees(int32_t n, bool cumulable) {
  const char* cle = cumulable ? (n < 2 ? "SupImpCoursDeRessourceSeanceCumulable" : "SupImpCoursDeRessourceSeancesCumulables")
                              : (n < 2 ? "SupImpCoursDeRessourceSeanceMobile" : "SupImpCoursDeRessourceSeancesMobiles");
  return std::to_string(n) + " " + TraduireRun(cle);
}

std::string TexteNombreSemaines(int32_t n) {
  return std::to_string(n) + " " + TraduireRun(n < 2 ? "SupConstSemaine" : "SupConstSemaines");
}

std::string TexteRessourceEmploi(uint8_t genre, uint32_t r, const OptionsCDR& o) {
  if (genre == shell::kGenreEleves) {
    if (TableEleves == nullptr) return {};
    XiSauverPosition(TableEleves);
    std::string t;
    if (XiAllerA(TableEleves, r)) t = NomCompletEleveCourant();
    XiRestaurerPosition(TableEleves);
    std::vector<uint32_t> classes;
    ParcourirClassesEleve(r, [](void* d) {
      static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
      return false;
    }, &classes);
    std::vector<std::string> noms;
    for (uint32_t c : classes) noms.push_back(NomRessource(c));
    if (!noms.empty()) t += " (" + Joindre(noms, ", ") + ")";
    return t;
  }
  if (genre == shell::kGenreEnseignants) return LibelleEnseignantDe(r, Opt(o, 14), Opt(o, 15), Opt(o, 16), " ", false);
  return LibelleDiplome(r, Opt(o, 17), Opt(o, 18), Opt(o, 19));
}

void ImprimerEmploiRessource(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines, uint32_t eleve,
                             uint32_t enseignant, TDateTime fin, TDateTime debut) {
  EtatImpEmploi& etat = EtatImpressionEmploi;
  const OptionsCDR& o = etat.Options;
  const bool differe = etat.LignesDifferees;
  TListeCours liste(genre, etat.ComptabiliserJoursFeries, o, fin, debut, semaines, ressource, differe);
  if (liste.EstVide()) return;
  const uint32_t parPage = LignesParPageEmploi();
  // Kept for the drawing when the rows are made then, else for the fill only.
  RessourceEmploi locale;
  RessourceEmploi& r = differe ? runEmploi.Ressources.emplace_back() : locale;
  runEmploi.LignesParPage = parPage;
  r.Stock = std::move(liste.Stock());
  r.Options = o;
  r.Genre = genre;
  r.GenreDonnees = etat.GenreDonnees;
  r.ParPlace = liste.ParPlace;
  r.Plusieurs = liste.PlusieursRessources;
  r.Prologue = genre == shell::kGenreRegroupements && Opt(o, 44);
  if (genre == shell::kGenreEnseignants && Opt(o, 44)) r.Regroupements = std::move(liste.Regroupements);
  r.Ressource = ressource;
  r.Eleve = eleve;
  r.Enseignant = enseignant;
  r.PremiereLigne = NombreLignesImpEmploi();
  r.RangDebut = RangDansPage();
  TextesCoursEmploi textesCours;
  const auto blocs = static_cast<uint32_t>(r.Stock.NombreEntrees() + 2);
  if (!differe) PrevoirLignes(TableLignesImpEmploi, 2 * blocs + 8);
  uint32_t lignes = 0, rang = r.RangDebut;
  size_t suite = 0;
  for (uint32_t b = 0; b < blocs; ++b) {
    // By subject, the entries that go on with the group before and fit on their page under no
    // heading are their lines alone.
    if (differe && !r.ParPlace && b >= 2 && b < blocs - 1) {
      b = SuiteDeGroupeEmploi(r, b, blocs - 1, parPage, rang, lignes, suite);
      if (b < blocs - 1) b = PagesDeSuiteEmploi(r, b, parPage, rang, lignes, suite);
      if (b == blocs - 1) {
        --b;
        continue;
      }
    }
    const BlocEmploi x = BlocDeRessourceEmploi(r, b, rang, parPage);
    const uint32_t t = x.Total();
    if (differe) {
      // The pages starting within the block (the part's first row starts one).
      for (uint32_t q = rang == 0 || r.DebutsPages.empty() ? 0 : parPage - rang; q < t; q += parPage) r.DebutsPages.push_back({b, q});
    } else {
      for (uint32_t k = 0; k < t; ++k) FaireLigneEmploi(r, LigneDuBlocEmploi(r, b, x, k), NouvelleLigneEmploi(), textesCours);
    }
    lignes += t;
    // The rank after the block (most blocks end on the page they start on).
    for (rang += t; rang >= parPage;) rang -= parPage;
  }
  // The last page completed.
  if (rang != 0) {
    const uint32_t vides = parPage - rang;
    if (!differe)
      for (uint32_t k = 0; k < vides; ++k) NouvelleLigneEmploi();
    lignes += vides;
  }
  if (differe) runEmploi.NombreLignes += lignes;
  // Page n of N within the resource.
  r.NombreLignes = NombreLignesImpEmploi() - r.PremiereLigne;
  r.Pages = static_cast<int32_t>(r.NombreLignes / parPage);
  if (differe) return;
  for (size_t i = r.PremiereLigne; i < TableLignesImpEmploi.size(); ++i) {
    TableLignesImpEmploi[i].PageDansRessource = static_cast<int32_t>((i - r.PremiereLigne) / parPage) + 1;
    TableLignesImpEmploi[i].PagesRessource = r.Pages;
  }
}

uint32_t LignesFixesEmploi(const TypeDomaineHebdomadaire& s, bool dates, bool numeros) {
  if (SemainesEnUneSuite(s)) return 3 + ((dates || numeros) ? 1 : 0);
  return 4 + 2 * (dates ? 1 : 0) + (numeros ? 1 : 0);
}

// ---- Columns --------------------------------------------------------------------------------------

namespace {

constexpr std::array<int32_t, 10> kLargeursEmploi = {50, 150, 200, 50, 75, 100, 100, 100, 100, 150};

std::array<bool, 10> ColonnesVisiblesEmploi(uint8_t genre, const OptionsCDR& o) {
  std::array<bool, 10> v{};
  const bool parPlace = Opt(o, 0);
  v[0] = v[2] = true;
  v[1] = !parPlace;
  v[3] = Opt(o, 46);
  v[4] = Opt(o, 47);
  v[5] = parPlace && Opt(o, 25);
  v[6] = genre == shell::kGenreEnseignants ? Opt(o, 29) : Opt(o, 20);
  v[7] = Opt(o, 33);
  v[8] = Opt(o, 48);
  v[9] = Opt(o, 45);
  return v;
}

// The band columns of the page being printed.
std::vector<int32_t> colonnesBandeEmploi;

const TypeLigneImpEmploi* LigneEmploi(uint32_t numero) { return LigneImpEmploi(numero); }

int32_t IndiceBandeEmploi(int32_t colonne) {
  const auto it = std::find(colonnesBandeEmploi.begin(), colonnesBandeEmploi.end(), colonne);
  return it == colonnesBandeEmploi.end() ? -1 : static_cast<int32_t>(it - colonnesBandeEmploi.begin());
}

void Ecrire(listes::TQRVCLBande& b, platform::Canevas& c, const platform::TRect& r, const std::string& t,
            rapports::TFontStyles style, unsigned format = listes::kTexteGauche) {
  b.DefinirPolice(c, platform::clBlack, style);
  c.Fond = platform::ModeFond::Transparent;
  platform::TRect z = r;
  z.Left += 2;
  z.Right -= 2;
  listes::TQRVCLBande::EcrireTexte(c, z, t, format, true, ".");
}

void DessinerTitreEmploi(listes::TQRVCLBande& b, platform::Canevas& c, const platform::TRect& r, uint32_t ligne) {
  // The page's first row: while the title rows are drawn, the report has consumed the rows of the
  // pages before (all bands are made before any is drawn, so nothing set per band would do).
  const TypeLigneImpEmploi* l = LigneEmploi(b.Rapport()->LigneCourante + 1);
  if (l == nullptr) return;
  const EtatImpEmploi& e = EtatImpressionEmploi;
  const int32_t h = r.Bottom - r.Top;
  platform::TRect zone = r;
  b.LimitesColonnes(zone, 1, static_cast<uint32_t>(colonnesBandeEmploi.size()));
  if (ligne == 0) {
    const bool attention = (l->Eleve != 0 && e.AttentionEleve) || (l->Enseignant != 0 && e.AttentionEnseignant);
    if (attention) {
      const std::string nom = l->Eleve != 0 ? TexteRessourceEmploi(shell::kGenreEleves, l->Eleve, e.Options)
                                            : LibelleEnseignantDe(l->Enseignant, false, true, true, " ", true);
      Ecrire(b, c, platform::Rect(zone.Left, zone.Top, zone.Right, zone.Top + h),
             Traduire("EcrImpressionEmploiALAttentionDe") + " " + nom, 0);
    }
    platform::TRect titre = platform::Rect(zone.Left, zone.Top + h, zone.Right, zone.Top + 2 * h);
    b.DefinirPolice(c, platform::clBlack, listes::kStyleGras);
    listes::TQRVCLBande::FixerTaillePolice(c, listes::TQRVCLBande::TaillePolice(c) + 2);
    c.Fond = platform::ModeFond::Transparent;
    listes::TQRVCLBande::EcrireTexte(c, titre, TexteRessourceEmploi(e.GenreDonnees, l->Ressource, e.Options),
                                     listes::kTexteGauche, true, ".");
    listes::TQRVCLBande::EcrireTexte(c, titre,
                                     std::to_string(l->PageDansRessource) + "/" + std::to_string(l->PagesRessource),
                                     listes::kTexteDroite, false, "");
    const uint32_t lf = b.Rapport()->LignesFixes;
    if ((e.Options[12] != 0 || e.Options[13] != 0) && lf > 3) {
      platform::TRect periode = platform::Rect(zone.Left, zone.Top + 2 * h, zone.Right, zone.Top + static_cast<int>(lf) * h);
      const EtatImpCumul& cumul = EtatImpressionCumul;
      DessinerEnTetePeriode(b, c, periode, cumul.IndexJourFin, cumul.IndexJourDebut, cumul.TexteJourFin,
                            cumul.TexteJourDebut, cumul.Semaines);
    }
  }
}

void DessinerCelluleEmploi(listes::TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, platform::Canevas& c,
                           platform::TRect& r, int32_t colonne) {
  listes::TQRVCLBande& b = *bande;
  const int32_t indice = IndiceBandeEmploi(colonne);
  const auto nombre = static_cast<uint32_t>(colonnesBandeEmploi.size());
  if (etat.LigneFixe) {
    if (indice == 0) DessinerTitreEmploi(b, c, r, ligne);
    return;
  }
  const TypeLigneImpEmploi* l = LigneEmploi(b.Rapport()->LigneCourante);
  if (!etat.LigneLue || l == nullptr || l->Genre == kLigneEmploiVide) return;
  const rapports::TFontStyles style1 = listes::kStyleGras, style2 = listes::kStyleItalique;
  switch (l->Genre) {
    case kLigneEmploiEnTeteRessource:
    case kLigneEmploiEnTeteGroupe: {
      const uint32_t premiere = l->Genre == kLigneEmploiEnTeteRessource ? 1 : 2;
      if (indice + 1 != static_cast<int32_t>(premiere)) return;
      platform::TRect z = r;
      b.LimitesColonnes(z, premiere, nombre);
      z.Top += (r.Bottom - r.Top) / 4;
      z.Bottom += (r.Bottom - r.Top) / 4;
      const bool nonPlace = Opt(EtatImpressionEmploi.Options, 0) && !l->Placee;
      b.DefinirPolice(c, platform::clBlack, nonPlace ? style2 : style1);
      listes::TQRVCLBande::FixerTaillePolice(c, listes::TQRVCLBande::TaillePolice(c) + 1);
      c.Fond = platform::ModeFond::Transparent;
      const int largeur = c.TextWidth(l->TexteEnTete);
      listes::TQRVCLBande::EcrireTexte(c, z, l->TexteEnTete, listes::kTexteGauche, true, ".");
      if (!l->TexteHoraire.empty()) {
        platform::TRect d = z;
        d.Left = std::min(z.Right, z.Left + largeur + 4);
        b.DefinirPolice(c, platform::clBlack, 0);
        listes::TQRVCLBande::EcrireTexte(c, d, l->TexteHoraire, listes::kTexteGauche, true, ".");
      }
      return;
    }
    case kLigneEmploiRegroupement: {
      if (indice != 0) return;
      platform::TRect z = r;
      b.LimitesColonnes(z, 1, nombre);
      Ecrire(b, c, z, l->TexteEnTete, 0);
      return;
    }
    default: break;
  }
  const bool entree = l->Genre == kLigneEmploiEntree;
  const rapports::TFontStyles styleHoraire = l->Genre == kLigneEmploiSuite || !l->Placee ? style2 : style1;
  switch (colonne) {
    case 0:
      if (entree) {
        // The entry framed in silver over its lines.
        platform::TRect z = r;
        z.Bottom = r.Top + (r.Bottom - r.Top) * (l->NombreLignes + 1);
        platform::TRect cadre = z;
        b.LimitesColonnes(cadre, 1, nombre);
        listes::TQRVCLBande::TracerBords(c, cadre, listes::kBordsTous, 0xC0C0C0);
      }
      break;
    case 1:
      if (entree) {
        std::string t = TexteSemainesEntre(l->Semaines, l->Placee, l->JourSemaine, "duau dd mmmm");
        const char* formats[] = {"duau dd mmm", "duau dd mm"};
        for (const char* f : formats) {
          b.DefinirPolice(c, platform::clBlack, styleHoraire);
          if (c.TextWidth(t) <= r.Right - r.Left - 4) break;
          t = TexteSemainesEntre(l->Semaines, l->Placee, l->JourSemaine, f);
        }
        Ecrire(b, c, r, t, styleHoraire);
      } else {
        Ecrire(b, c, r, l->TexteEnTete, styleHoraire);
      }
      break;
    case 2: {
      std::string t = l->TexteHoraire;
      if (entree && l->Placee) t = TJourTS::NomDuJour(l->Jour, true, false, true) + " " + t;
      Ecrire(b, c, r, t, styleHoraire);
      break;
    }
    case 3: Ecrire(b, c, r, l->TextePonderation, 0); break;
    case 4: Ecrire(b, c, r, l->TexteTypologie, 0); break;
    case 5: Ecrire(b, c, r, l->TexteMatiere, 0); break;
    case 6: Ecrire(b, c, r, l->TexteLigne, 0); break;
    case 7: Ecrire(b, c, r, l->TexteSalles, 0); break;
    case 8: Ecrire(b, c, r, l->TexteSites, 0); break;
    default:
      if (entree) {
        platform::TRect z = r;
        z.Bottom = r.Top + (r.Bottom - r.Top) * (l->NombreLignes + 1);
        b.DefinirPolice(c, platform::clBlack, 0);
        c.Fond = platform::ModeFond::Transparent;
        listes::TQRVCLBande::EcrireTexte(c, z, l->TexteMemo, platform::DT_LEFT | platform::DT_WORDBREAK, false, "");
      }
      break;
  }
}

}  // namespace

std::vector<ColonneEmploi> ColonnesEmploi(uint8_t genre, const OptionsCDR& o, double zone) {
  const std::array<bool, 10> v = ColonnesVisiblesEmploi(genre, o);
  int32_t somme = 0;
  for (size_t k = 1; k < v.size(); ++k)
    if (v[k]) somme += kLargeursEmploi[k];
  const double echelle = somme > 0 ? (zone * 10 - kLargeursEmploi[0]) / somme : 1;
  std::vector<ColonneEmploi> colonnes{{0, static_cast<double>(kLargeursEmploi[0])}};
  for (size_t k = 1; k < v.size(); ++k)
    if (v[k]) colonnes.push_back({static_cast<int32_t>(k), echelle * kLargeursEmploi[k]});
  return colonnes;
}

void DefinirColonnesEmploi(listes::TQRVCLReport& rapport, listes::TQRVCLBande& bande, uint8_t genre) {
  colonnesBandeEmploi.clear();
  for (const ColonneEmploi& c :
       ColonnesEmploi(genre, EtatImpressionEmploi.Options, rapport.LargeurPage() - rapport.MargeGauche - rapport.MargeDroite)) {
    colonnesBandeEmploi.push_back(c.Colonne);
    bande.AjouterColonneAvecDonnee(0, 255, c.Largeur, &DessinerCelluleEmploi, c.Colonne);
  }
}

}  // namespace velcor::impcours
