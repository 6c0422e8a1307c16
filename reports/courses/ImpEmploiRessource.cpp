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
  // The weeks whose seven days are holidays, and those whose day j (1..7) is one, over every week;
  // read again when the holidays' table changes.
  bool FeriesLus = false;
  uint32_t VersionFeries = 0;
  TDateTime PremiereDateFeries = 0;
  TypeDomaineHebdomadaire SemainesFeriees;
  std::array<TypeDomaineHebdomadaire, 8> SemainesFerieesJour{};
  // Every course's links, read in one pass of the link index once a run has searched the links of
  // enough courses one by one: a course's links are Liens[Debut[c]..Debut[c] + Nombre[c]). A change
  // of the links' table drops them.
  int32_t CoursCherches = 0;
  bool LiensLus = false;
  uint32_t VersionLiens = 0;
  std::vector<uint32_t> Debut, Nombre;
  std::vector<TListeCours::LienListe> Liens;

  void Vider() {
    Textes.clear();
    Imprimables.clear();
    Traductions.clear();
    FeriesLus = false;
    CoursCherches = 0;
    LiensLus = false;
    Debut.clear();
    Nombre.clear();
    Liens.clear();
    Liens.shrink_to_fit();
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
  auto [it, nouveau] = textesRun.Imprimables.try_emplace(matiere);
  if (nouveau) it->second = lire();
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
  auto [it, nouveau] = textesRun.Textes.try_emplace(cle);
  if (nouveau) it->second = lire();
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

// The weeks of a set as a mask (bit w for week w), and its first and last week (0 when empty).
uint64_t MasqueSemaines(const TypeDomaineHebdomadaire& s) {
  uint64_t m = 0;
  for (int i = 0; i < kTailleDomaine; ++i) m |= static_cast<uint64_t>(s.Octets[i]) << (8 * i);
  return m & (((uint64_t{1} << (kDerniereSemaineDomaine + 1)) - 1) & ~uint64_t{1});
}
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

TDateTime DateDuJour(int32_t jour, int32_t semaine) {
  return TJourTS::DateDuJourDeSemaine(jour, semaine, ParametresDeLaBase().PremiereDate());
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
    textesRun.Liens.push_back({TableRelationsCours->Ressource, TableRelationsCours->Genre, TableRelationsCours->Semaines});
  }
  XiRestaurerPosition(TableRelationsCours);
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

TListeCours::TListeCours(uint8_t genre, bool feries, const OptionsCDR& options, TDateTime fin, TDateTime debut,
                         const TypeDomaineHebdomadaire& semaines, uint32_t ressource)
    : Genre(genre), Ressource(ressource), Options(options), Semaines(semaines), DateDebut(debut), DateFin(fin),
      ComptabiliserJoursFeries(feries) {
  ParPlace = Opt(Options, 0);
  if (TableCours == nullptr || TableRessources == nullptr || semaines.EstVide()) return;
  const bool eleve = genre == shell::kGenreEleves;
  const std::vector<uint32_t> ressources = RessourcesAImprimer(ressource, Options, eleve);
  PlusieursRessources = ressources.size() > 1;
  const bool composants = PlusieursRessources && (genre == shell::kGenreDiplomes || genre == shell::kGenreRegroupements);
  XiSauverPosition(TableCours);
  for (size_t i = 0; i < ressources.size(); ++i) {
    std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> liens;
    ParcourirRelationsRessource(ressources[i], [](void* d) -> uint8_t {
      auto& l = *static_cast<std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>*>(d);
      if (!l.empty() && l.back().first == TableRelationsCours->Cours) l.back().second |= TableRelationsCours->Semaines;
      else l.emplace_back(TableRelationsCours->Cours, TableRelationsCours->Semaines);
      return 0;
    }, &liens, false, false, false, semaines);
    for (const auto& [cours, lien] : liens)
      AjouterCours(ressources[i], composants ? static_cast<int32_t>(i) + 1 : 0, cours, lien);
  }
  XiRestaurerPosition(TableCours);
  std::sort(Regroupements.begin(), Regroupements.end());
  Regroupements.erase(std::unique(Regroupements.begin(), Regroupements.end()), Regroupements.end());
  // The subject texts ranked once (case aside, equal texts sharing a rank): the comparisons then
  // read two numbers instead of comparing two texts letter by letter.
  std::vector<int32_t> rangTexte(entrees_.size());
  {
    std::unordered_map<std::string_view, int32_t> distincts;
    std::vector<std::string_view> textes;
    for (size_t i = 0; i < entrees_.size(); ++i) {
      auto [it, nouveau] = distincts.try_emplace(entrees_[i].TexteMatiere, static_cast<int32_t>(textes.size()));
      if (nouveau) textes.push_back(it->first);
      rangTexte[i] = it->second;
    }
    std::vector<int32_t> parTexte(textes.size());
    for (size_t i = 0; i < parTexte.size(); ++i) parTexte[i] = static_cast<int32_t>(i);
    std::sort(parTexte.begin(), parTexte.end(), [&](int32_t a, int32_t b) {
      return CompareTexte(textes[static_cast<size_t>(a)], textes[static_cast<size_t>(b)]) < 0;
    });
    std::vector<int32_t> rangDuTexte(textes.size());
    int32_t rang = 0;
    for (size_t k = 0; k < parTexte.size(); ++k) {
      if (k > 0 && CompareTexte(textes[static_cast<size_t>(parTexte[k - 1])], textes[static_cast<size_t>(parTexte[k])]) != 0) ++rang;
      rangDuTexte[static_cast<size_t>(parTexte[k])] = rang;
    }
    for (int32_t& r : rangTexte) r = rangDuTexte[static_cast<size_t>(r)];
  }
  auto parMatiere = [&](uint32_t i, uint32_t j) {
    const TypeEntreeListeCours &a = entrees_[i], &b = entrees_[j];
    if (a.RangComposant != b.RangComposant) return a.RangComposant < b.RangComposant;
    if (rangTexte[i] != rangTexte[j]) return rangTexte[i] < rangTexte[j];
    if (a.DateDebut != b.DateDebut) return a.DateDebut < b.DateDebut;
    if (a.DateFin != b.DateFin) return a.DateFin < b.DateFin;
    if (a.Creneau != b.Creneau) return a.Creneau < b.Creneau;
    return a.NombreSemaines < b.NombreSemaines;
  };
  auto parPlace = [&](uint32_t i, uint32_t j) {
    const TypeEntreeListeCours &a = entrees_[i], &b = entrees_[j];
    if (a.RangComposant != b.RangComposant) return a.RangComposant < b.RangComposant;
    if (a.DateDebut != b.DateDebut) return a.DateDebut < b.DateDebut;
    if (a.DateFin != b.DateFin) return a.DateFin < b.DateFin;
    if (a.Creneau != b.Creneau) return a.Creneau < b.Creneau;
    if (a.NombreSemaines != b.NombreSemaines) return a.NombreSemaines < b.NombreSemaines;
    return rangTexte[i] < rangTexte[j];
  };
  // Sorted by their ranks, then moved once into that order (an entry is too big to be moved at
  // every step of the sort).
  std::vector<uint32_t> ordre(entrees_.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<uint32_t>(i);
  if (ParPlace) std::stable_sort(ordre.begin(), ordre.end(), parPlace);
  else std::stable_sort(ordre.begin(), ordre.end(), parMatiere);
  std::vector<TypeEntreeListeCours> triees;
  triees.reserve(entrees_.size());
  for (uint32_t i : ordre) triees.push_back(std::move(entrees_[i]));
  entrees_ = std::move(triees);
}

void TListeCours::AjouterCours(uint32_t ressource, int32_t rang, uint32_t cours, const TypeDomaineHebdomadaire& lien) {
  if (!XiAllerA(TableCours, cours)) return;
  const TypeCours c = *TableCours;
  if (c.Genre == kGenreCoursEntier) return;  // the parent of a split course: its fractions are listed
  if (c.Etat > 5 || ((Options[58] >> c.Etat) & 1u) == 0) return;
  if (!MatiereImprimable(c.Matiere)) return;
  const TParametresBase& p = ParametresDeLaBase();
  const bool placee = EtatPlace(c.Etat) && c.Place < static_cast<uint32_t>(std::max(0, Geometrie.PlacesParSemaine));
  const bool parSeances = !placee && c.Mobile != kModeFixe;
  TypeDomaineHebdomadaire semaines;
  if (parSeances) {
    // Counted by sessions: only when all its weeks lie inside the print weeks.
    if (!(c.DomaineSemaines - Semaines).EstVide()) return;
    semaines = c.DomaineSemaines & Semaines;
  } else if (Genre != shell::kGenreRegroupements) {
    // The resource's own links in the course, as the walk that found the course read them.
    semaines = lien & (placee ? c.SemainesPlacees : c.DomaineSemaines) & Semaines;
  } else {
    semaines = SemainesPresenceRessourceCours(ressource, cours, placee, true, false) & Semaines;
  }
  const int32_t jour = placee ? p.JourDuCreneau(static_cast<int32_t>(c.Place)) : 0;
  if (!ComptabiliserJoursFeries && !parSeances) {
    semaines -= SemainesToutesFeriees(semaines);
    if (placee) semaines -= SemainesFerieesLeJour(jour, semaines);
  }
  if (placee) {
    const int32_t premiere = PremiereSemaine(semaines);
    if (premiere != 0 && DateDebut != 0 && DateDebut > DateDuJour(jour, premiere)) semaines.Exclure(premiere);
    const int32_t derniere = DerniereSemaine(semaines);
    if (derniere != 0 && DateFin != 0 && DateFin < DateDuJour(jour, derniere)) semaines.Exclure(derniere);
  }
  if (semaines.EstVide()) return;
  TypeEntreeListeCours e;
  e.RangComposant = rang;
  e.Cours = cours;
  e.Matiere = c.Matiere;
  e.TexteMatiere = TexteMatiereComplet(c.Matiere, Opt(Options, 26), Opt(Options, 27), Opt(Options, 28));
  if (Genre == shell::kGenreDiplomes || Genre == shell::kGenreRegroupements)
    e.TexteRessource = LibelleDiplome(ressource, Opt(Options, 17), Opt(Options, 18), Opt(Options, 19));
  e.Place = static_cast<int32_t>(c.Place);
  e.Duree = static_cast<int32_t>(c.Duree);
  e.Placee = placee;
  e.ParSeances = parSeances;
  e.Cumulable = c.Mobile == kModeCumulatif;
  e.Etat = c.Etat;
  e.Jour = jour;
  e.Creneau = placee ? e.Place % ParJour() : 0;
  e.Coefficient = ecrans::CoefficientPonderationCDR(c.Ponderation);
  if (parSeances) e.NombreSeances = static_cast<int32_t>(c.NombreSemaines);
  e.Site = c.Site;
  if (parSeances || !Opt(Options, 11)) {
    if (parSeances) {
      AjouterEntree(ressource, e, semaines);
      return;
    }
    // One entry per run of consecutive weeks: the lowest run of set bits is the mask less the
    // mask with that run carried away.
    for (uint64_t m = MasqueSemaines(semaines); m != 0;) {
      const uint64_t suite = m & ~(m + (m & (~m + 1)));
      AjouterEntree(ressource, e, DomaineDuMasque(suite));
      m &= ~suite;
    }
    return;
  }
  for (uint64_t m = MasqueSemaines(semaines); m != 0; m &= m - 1) {
    TypeDomaineHebdomadaire une;
    une.Inclure(std::countr_zero(m));
    AjouterEntree(ressource, e, une);
  }
}

void TListeCours::AjouterEntree(uint32_t ressource, const TypeEntreeListeCours& modele, const TypeDomaineHebdomadaire& s) {
  TypeEntreeListeCours e = modele;
  e.Semaines = s;
  const int32_t premiere = PremiereSemaine(s), derniere = DerniereSemaine(s);
  if (e.Placee) {
    e.DateDebut = DateDuJour(e.Jour, premiere);
    e.DateFin = DateDuJour(e.Jour, derniere);
  } else {
    e.DateDebut = ecrans::PremierJourOuvreSemaine(premiere);
    e.DateFin = ecrans::DernierJourOuvreSemaine(derniere);
  }
  if (e.ParSeances) e.NombreSemaines = std::popcount(MasqueSemaines(s));
  // The detail lists from the course's links of the entry's weeks (read once per course).
  const bool enseignants = Genre == shell::kGenreEnseignants;
  std::vector<uint32_t>& groupes = groupes_;
  std::vector<uint32_t>& divisions = divisions_;
  groupes.clear();
  divisions.clear();
  if (liensCours_ != e.Cours) {
    liensCours_ = e.Cours;
    liens_.clear();
    if (textesRun.LiensLus && (TableRelationsCours == nullptr || XiVersion(TableRelationsCours) != textesRun.VersionLiens)) {
      textesRun.LiensLus = false;
      textesRun.CoursCherches = 0;
    }
    if (textesRun.Actif && !textesRun.LiensLus && TableRelationsCours != nullptr &&
        ++textesRun.CoursCherches > kCoursAvantLiensEnUnePasse)
      LireLiensDuRun();
    if (textesRun.Actif && textesRun.LiensLus) {
      if (e.Cours < textesRun.Nombre.size()) {
        const auto debut = textesRun.Liens.begin() + textesRun.Debut[e.Cours];
        liens_.assign(debut, debut + textesRun.Nombre[e.Cours]);
      }
    } else if (TableRelationsCours != nullptr) {
      XiSauverPosition(TableRelationsCours);
      std::memset(static_cast<void*>(TableRelationsCours), 0, sizeof(TypeRelationCours));
      TableRelationsCours->Cours = e.Cours;
      XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
      for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Cours == e.Cours;
           b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
        liens_.push_back({TableRelationsCours->Ressource, TableRelationsCours->Genre, TableRelationsCours->Semaines});
      XiRestaurerPosition(TableRelationsCours);
    }
  }
  for (const LienListe& lien : liens_) {
    if ((lien.Semaines & s).EstVide()) continue;
    const uint32_t r = lien.Ressource;
    switch (lien.Genre) {
      case kGenreEnseignant:
        if (!enseignants && Opt(Options, 20)) AjouterUnique(e.RessourcesDetail, r);
        break;
      case kGenreGroupe:
        AjouterUnique(groupes, r);
        if (enseignants) Regroupements.push_back(r);
        break;
      case kGenreClasse:
      case kGenreTD:
      case kGenreOption: AjouterUnique(divisions, r); break;
      case kGenreSalle:
        if (Opt(Options, 33)) AjouterUnique(e.Salles, r);
        break;
      default: break;
    }
  }
  if (enseignants && Opt(Options, 29)) e.RessourcesDetail = groupes.empty() ? divisions : groupes;
  if (Opt(Options, 48)) {
    // The sites of the rooms of those weeks, else the course's own.
    XiSauverPosition(TableRessources);
    for (uint32_t salle : e.Salles)
      if (XiAllerA(TableRessources, salle) && TableRessources->Salle.Site != 0) AjouterUnique(e.Sites, TableRessources->Salle.Site);
    XiRestaurerPosition(TableRessources);
    if (e.Sites.empty() && e.Site != 0) e.Sites.push_back(e.Site);
  }
  (void)ressource;
  entrees_.push_back(std::move(e));
}

bool TListeCours::Suivant() {
  if (courant_ + 1 >= static_cast<int32_t>(entrees_.size())) return false;
  ++courant_;
  return true;
}

bool TListeCours::NouveauComposant() const {
  return courant_ > 0 && PlusieursRessources &&
         entrees_[static_cast<size_t>(courant_)].RangComposant != entrees_[static_cast<size_t>(courant_ - 1)].RangComposant;
}

bool TListeCours::NouveauGroupe() const {
  if (courant_ <= 0) return true;
  if (NouveauComposant()) return true;
  const TypeEntreeListeCours& a = entrees_[static_cast<size_t>(courant_ - 1)];
  const TypeEntreeListeCours& b = entrees_[static_cast<size_t>(courant_)];
  if (!ParPlace) return a.Matiere != b.Matiere;
  return a.DateDebut != b.DateDebut || a.DateFin != b.DateFin || a.ParSeances != b.ParSeances ||
         a.NombreSeances != b.NombreSeances;
}

int32_t TListeCours::NombreLignesEntree() const {
  const TypeEntreeListeCours& e = LireEntree();
  return std::max<int32_t>({1, static_cast<int32_t>(e.RessourcesDetail.size()), static_cast<int32_t>(e.Salles.size()),
                            static_cast<int32_t>(e.Sites.size())});
}

std::string TListeCours::TexteDureeGroupe() const {
  int64_t minutes = 0, ponderees = 0;
  auto ajouter = [&](const TypeEntreeListeCours& e) {
    const int64_t seance = static_cast<int64_t>(e.Duree) * 60 / ParHeure();
    const int64_t n = e.NombreSeances != 0 ? e.NombreSeances : static_cast<int64_t>(std::popcount(MasqueSemaines(e.Semaines)));
    minutes += n * seance;
    // The weighted minutes, in 64 bits: minutes x coefficient overflows 32 bits for long courses.
    ponderees += n * (seance * e.Coefficient / 36000);
  };
  const size_t fin = entrees_.size();
  size_t debut = static_cast<size_t>(courant_);
  // The group's first entry, then every entry until the next group.
  while (debut > 0 && entrees_[debut - 1].Matiere == entrees_[debut].Matiere &&
         entrees_[debut - 1].RangComposant == entrees_[debut].RangComposant)
    --debut;
  for (size_t i = debut; i < fin; ++i) {
    if (i > debut && (entrees_[i].Matiere != entrees_[debut].Matiere || entrees_[i].RangComposant != entrees_[debut].RangComposant))
      break;
    ajouter(entrees_[i]);
  }
  auto borne = [](int64_t m) { return static_cast<int32_t>(std::clamp<int64_t>(m, INT32_MIN, INT32_MAX)); };
  std::string t = " (" + TraduireRun(kCleDuree2) + " : " + TCustomTime::MinutesEnTexte(borne(minutes));
  if (Opt(Options, 46) && ponderees != minutes) {
    const int64_t ecart = ponderees - minutes;
    t += " - " + TraduireRun("SupConstPond\xE9ration2") + " : " + (ecart > 0 ? "+" : "-") +
         TCustomTime::MinutesEnTexte(borne(ecart > 0 ? ecart : -ecart));
  }
  return t + ")";
}

// ---- The print rows -------------------------------------------------------------------------------

namespace {

uint32_t LignesParPageEmploi() {
  assert(EtatImpressionEmploi.LignesParPage >= 1);
  return std::max<uint32_t>(EtatImpressionEmploi.LignesParPage, 1);
}



std::string NomSite(uint32_t site) { return SitesDeLaBase().NomDuSite(site); }

// The teachers (or for a teacher print the groups), the rooms and the sites of line k of an entry.
void TextesLigneEntree(const TypeEntreeListeCours& e, size_t k, TypeLigneImpEmploi& l) {
  const OptionsCDR& o = EtatImpressionEmploi.Options;
  const bool enseignants = EtatImpressionEmploi.GenreDonnees == shell::kGenreEnseignants;
  if (k < e.RessourcesDetail.size()) {
    const uint32_t r = e.RessourcesDetail[k];
    l.TexteLigne = enseignants ? LibelleDiplome(r, Opt(o, 30), Opt(o, 31), Opt(o, 32))
                               : TexteRun(kTexteEnseignant, Choix({Opt(o, 21), Opt(o, 22), Opt(o, 23), Opt(o, 24)}), r, [&] {
                                   return LibelleEnseignantDe(r, Opt(o, 21), Opt(o, 22), Opt(o, 23), " ", Opt(o, 24));
                                 });
  }
  if (k < e.Salles.size()) l.TexteSalles = LibelleSalleOptions(e.Salles[k], o);
  if (k < e.Sites.size()) l.TexteSites = NomSite(e.Sites[k]);
  else if (k == 0 && Opt(o, 48) && e.Sites.empty()) l.TexteSites = Traduire("EcrCoursAffSiteAucunAvecIncoh\xE9rence");
}

// A blank row appended and numbered, to be filled in place (rows are big to move).
TypeLigneImpEmploi& NouvelleLigneEmploi() {
  TypeLigneImpEmploi& l = TableLignesImpEmploi.emplace_back();
  l.Numero = static_cast<uint32_t>(TableLignesImpEmploi.size());
  return l;
}

// Room for `n` more rows, the table growing by half at least (rows are big to move).
void PrevoirLignes(size_t n) {
  std::vector<TypeLigneImpEmploi>& t = TableLignesImpEmploi;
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

}  // namespace

namespace {
// The time texts of a run, by place and duration.
std::map<std::pair<int32_t, int32_t>, std::string> horaires;
// The duration texts of a run, by duration in slots.
std::map<int32_t, std::string> durees;
}  // namespace

void CreerTableLignesImpEmploi() {
  TableLignesImpEmploi.clear();
  horaires.clear();
  durees.clear();
  textesRun.Vider();
  textesRun.Actif = true;
}
void TerminerRemplissageEmploi() {
  textesRun.Vider();
  textesRun.Actif = false;
  horaires.clear();
  durees.clear();
}
void LibererTableLignesImpEmploi() {
  TerminerRemplissageEmploi();
  horaires.clear();
  durees.clear();
  TableLignesImpEmploi.clear();
  TableLignesImpEmploi.shrink_to_fit();
}

TypeLigneImpEmploi ViderLigneImpEmploi() { return TypeLigneImpEmploi{}; }

uint32_t RangDansPage() { return static_cast<uint32_t>(TableLignesImpEmploi.size()) % LignesParPageEmploi(); }

uint32_t NumeroPage(uint32_t numero) { return numero == 0 ? 0 : (numero - 1) / LignesParPageEmploi() + 1; }

void AjouterLigneVideEmploi() { NouvelleLigneEmploi(); }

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
  TListeCours liste(genre, etat.ComptabiliserJoursFeries, o, fin, debut, semaines, ressource);
  if (liste.EstVide()) return;
  const uint32_t parPage = LignesParPageEmploi();
  const size_t premiereLigne = TableLignesImpEmploi.size();
  // Each row is filled where it is appended, before the next one is.
  auto modele = [&]() -> TypeLigneImpEmploi& {
    TypeLigneImpEmploi& l = NouvelleLigneEmploi();
    l.Ressource = ressource;
    l.Eleve = eleve;
    l.Enseignant = enseignant;
    return l;
  };
  if (genre == shell::kGenreRegroupements && Opt(o, 44)) {
    TypeLigneImpEmploi& l = modele();
    l.Genre = kLigneEmploiRegroupement;
    l.TexteEnTete = TexteComposantesGroupe(ressource, false);
  }
  const std::string suite = " - (" + TraduireRun("SupImpressionSuite") + ")";
  const std::string nonPlace = TraduireRun(kCleNonPlace3);
  struct TextesCours {
    uint32_t Cours;
    std::string Ponderation, Typologie, Memo;
  } textesCours{0, {}, {}, {}};
  const bool plusieurs = liste.PlusieursRessources;
  PrevoirLignes(2 * liste.Entrees().size() + 8);
  int32_t composantPrecedent = -1;
  liste.AvantPremier();
  while (liste.Suivant()) {
    const TypeEntreeListeCours& e = liste.LireEntree();
    const bool nouveau = liste.NouveauGroupe();
    const int32_t lignes = liste.NombreLignesEntree() + (e.ParSeances && !liste.ParPlace ? 1 : 0);
    const int32_t entete = nouveau ? (plusieurs ? 3 : 2) : 0;
    // An entry and its headings stay on one page: the page ended first when they do not fit.
    if (RangDansPage() != 0 && parPage < static_cast<uint32_t>(lignes) + RangDansPage() + static_cast<uint32_t>(entete))
      CompleterPageEmploi();
    const bool hautDePage = RangDansPage() == 0;
    if (nouveau || hautDePage) {
      const bool continuation = !nouveau;
      const bool composantChange = e.RangComposant != composantPrecedent;
      if (plusieurs && (composantChange || hautDePage)) {
        TypeLigneImpEmploi& l = modele();
        l.Genre = kLigneEmploiEnTeteRessource;
        l.TexteEnTete = e.TexteRessource;
        if (!composantChange) l.TexteEnTete += suite;
      }
      TypeLigneImpEmploi& g = modele();
      g.Genre = plusieurs ? kLigneEmploiEnTeteGroupe : kLigneEmploiEnTeteRessource;
      g.Etat = e.Etat;
      g.Placee = e.Placee;
      g.ParSeances = e.ParSeances;
      g.Continuation = continuation;
      if (liste.ParPlace) {
        std::string t = TexteSemainesEntre(e.Semaines, e.Placee, e.Jour, e.Placee && Opt(o, 11) ? "duau dd mmmm" : "duau dd mmm");
        if (e.ParSeances) t += " (" + TexteNombreSemaines(e.NombreSemaines) + ")";
        if (!e.Placee) t += " - " + nonPlace;
        g.TexteEnTete = PremiereMajuscule(t);
      } else {
        g.TexteEnTete = e.TexteMatiere;
        if (!continuation) g.TexteHoraire = liste.TexteDureeGroupe();
      }
      if (continuation) g.TexteEnTete += suite;
      AjouterLigneVideEmploi();
    }
    composantPrecedent = e.RangComposant;
    // The entry row.
    TypeLigneImpEmploi& l = modele();
    l.Genre = kLigneEmploiEntree;
    l.Semaines = e.Semaines;
    l.Place = e.Place;
    l.Duree = e.Duree;
    l.Etat = e.Etat;
    l.Placee = e.Placee;
    l.ParSeances = e.ParSeances;
    auto [texteDuree, nouvelleDuree] = durees.try_emplace(e.Duree);
    if (nouvelleDuree)
      texteDuree->second = TCustomTime::MinutesEnTexte(static_cast<int32_t>(static_cast<int64_t>(e.Duree) * 60 / ParHeure()));
    const std::string& duree = texteDuree->second;
    if (e.Placee) {
      l.Jour = static_cast<uint8_t>(e.Place / ParJour() + 1);
      l.JourSemaine = e.Jour;
      auto [horaire, nouveau] = horaires.try_emplace({e.Place, e.Duree});
      if (nouveau) horaire->second = TexteHoraireEntree(e.Place, e.Duree);
      l.TexteHoraire = horaire->second;
    } else if (e.ParSeances && liste.ParPlace) {
      l.TexteHoraire = TexteSeancesNonPlacees(e.NombreSeances, e.Cumulable) + " " + duree;
    } else {
      l.TexteHoraire = nonPlace + " " + duree;
    }
    if (textesCours.Cours != e.Cours && (Opt(o, 45) || Opt(o, 46) || Opt(o, 47))) {
      // The course's own texts, read once for its entries, when one of their columns is printed.
      textesCours = {e.Cours, {}, {}, {}};
      if (XiAllerA(TableCours, e.Cours)) {
        if (Opt(o, 46)) textesCours.Ponderation = TextePonderationCoursCourant(true);
        if (Opt(o, 47)) textesCours.Typologie = TexteTypologieCoursCourant().substr(0, 13);
        if (Opt(o, 45)) textesCours.Memo = TexteMemoCoursCourant(1, " ");
      }
    }
    l.TextePonderation = textesCours.Ponderation;
    l.TexteTypologie = textesCours.Typologie;
    l.TexteMemo = textesCours.Memo;
    l.TexteMatiere = e.TexteMatiere.substr(0, 30);
    l.NombreLignes = lignes - 1;
    TextesLigneEntree(e, 0, l);
    // Continuation rows: the further lines.
    for (int32_t k = 1; k < lignes; ++k) {
      TypeLigneImpEmploi& s = modele();
      s.Genre = kLigneEmploiSuite;
      s.Etat = e.Etat;
      s.Placee = e.Placee;
      s.ParSeances = e.ParSeances;
      if (k == 1 && e.ParSeances && !liste.ParPlace) {
        s.TexteEnTete = TexteNombreSemaines(e.NombreSemaines);
        s.TexteHoraire = TexteSeancesNonPlacees(e.NombreSeances, e.Cumulable);
      }
      TextesLigneEntree(e, static_cast<size_t>(k), s);
    }
  }
  if (genre == shell::kGenreEnseignants && Opt(o, 44) && !liste.Regroupements.empty()) {
    const auto n = static_cast<uint32_t>(liste.Regroupements.size());
    if (RangDansPage() != 0 && n + 1 <= parPage && parPage < n + 1 + RangDansPage()) CompleterPageEmploi();
    if (RangDansPage() != 0) AjouterLigneVideEmploi();
    for (uint32_t g : liste.Regroupements) {
      TypeLigneImpEmploi& l = modele();
      l.Genre = kLigneEmploiRegroupement;
      l.TexteEnTete = TexteComposantesGroupe(g, true);
    }
  }
  CompleterPageEmploi();
  // Page n of N within the resource.
  const auto pages = static_cast<int32_t>((TableLignesImpEmploi.size() - premiereLigne) / parPage);
  for (size_t i = premiereLigne; i < TableLignesImpEmploi.size(); ++i) {
    TableLignesImpEmploi[i].PageDansRessource = static_cast<int32_t>((i - premiereLigne) / parPage) + 1;
    TableLignesImpEmploi[i].PagesRessource = pages;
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

const TypeLigneImpEmploi* LigneEmploi(uint32_t numero) {
  return numero >= 1 && numero <= TableLignesImpEmploi.size() ? &TableLignesImpEmploi[numero - 1] : nullptr;
}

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
