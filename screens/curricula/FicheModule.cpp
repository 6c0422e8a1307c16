/*
 * Merges the subject contributions of several modules into a two-level list, and changes or copies
 * the contributions behind its rows. Construire reads the contributions into lignes_ and keeps the
 * sort places in rangsTri_ at the same index. FixerNiveau and Basculer choose which rows show,
 * then call Trier, which puts those rows first so that a rank reaches them directly. The free
 * functions find a contribution again by module, subject and typology instead of keeping a record.
 * The current record of the contributions table is thus shared state, which the functions that
 * only read it save and restore.
 */
#include "screens/curricula/FicheModule.h"

#include <algorithm>
#include <array>

#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Comparai.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Collation.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/ListesReference.h"
#include "screens/curricula/ListeCursus.h"

namespace velcor::ecrans {

namespace {

// A copy of the fields needed from the table's current record, so that they survive later cursor
// moves. Heures is in hundredths of an hour.
struct ApportLu {
  uint32_t Numero;
  int32_t Heures;
  uint32_t Matiere;
  uint32_t Typologie;
};

std::vector<ApportLu> ApportsDuModule(uint32_t module) {
  std::vector<ApportLu> apports;
  if (TableApportsMatieres == nullptr) return apports;
  SauverPositionApportsMatieres();
  ParcourirApportsDElement(
      module, kGenreApportModule,
      [&apports](void*) {
        apports.push_back({XiNumeroCourant(TableApportsMatieres), TableApportsMatieres->Heures,
                           TableApportsMatieres->Matiere, TableApportsMatieres->Typologie});
        // False lets the walk go on to the next contribution.
        return false;
      },
      nullptr);
  RestaurerPositionApportsMatieres();
  return apports;
}

// Inserts a number into an ascending list without duplicates; the list must already be in that
// state. Into {2, 5, 9}, 7 goes before 9 and 5 changes nothing. It serves for contribution numbers
// as well as modules.
void AjouterModule(std::vector<uint32_t>& modules, uint32_t module) {
  // The rows are built module after module in ascending order: most additions go at the end.
  if (modules.empty() || modules.back() < module) {
    modules.push_back(module);
    return;
  }
  const auto place = std::lower_bound(modules.begin(), modules.end(), module);
  if (place == modules.end() || *place != module) modules.insert(place, module);
}

// The hours of the module's contribution of the row, or -1 when the module has none.
int32_t HeuresDuModule(const TypeLigneFicheModule& ligne, uint32_t module) {
  if (TableApportsMatieres == nullptr) return -1;
  SauverPositionApportsMatieres();
  // The search moves the table's current record, so the hours have to be read before the position
  // is restored. A contribution of 0 hours is a valid one, hence -1 for a missing one.
  const int32_t heures = ChercherApportMatiere(kGenreApportModule, module, ligne.Matiere, ligne.Typologie)
                             ? TableApportsMatieres->Heures
                             : -1;
  RestaurerPositionApportsMatieres();
  return heures;
}

// 150 hundredths of an hour, for instance, are written as 90 minutes, that is one hour and a half.
std::string TexteCentiemes(int32_t centiemes) {
  return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(centiemes));
}

// Each module of each row that is not a heading, with the record of its contribution made current
// when it exists.
template <class Action>
void PourChaqueApport(const std::vector<const TypeLigneFicheModule*>& lignes, Action action) {
  if (TableApportsMatieres == nullptr) return;
  for (const TypeLigneFicheModule* l : lignes) {
    if (l == nullptr || l->Entete()) continue;
    // The loop follows the row's own module list and searches afresh for each module, so an action
    // may change the record or move the cursor without disturbing the walk.
    for (uint32_t module : l->Modules)
      if (ChercherApportMatiere(kGenreApportModule, module, l->Matiere, l->Typologie)) action(*l, module);
  }
}

// The row (or label) of each key of a building: open addressing in a power-of-two table, doubled
// when three quarters full (keys are never 0: each carries a kind in its high bits).
class RangsDesCles {
 public:
  RangsDesCles() : cases_(32, {0, 0}) {}
  // The value of the key, or nullptr.
  const size_t* Trouver(uint64_t cle) const {
    // The mask wraps the probe to the start, which needs a power-of-two size. The search for an
    // absent key ends only at an empty slot, so the table must never fill up. The pointer returned
    // is good until the next Placer, which may replace the slots.
    for (size_t i = Case(cle);; i = (i + 1) & (cases_.size() - 1)) {
      if (cases_[i].first == cle) return &cases_[i].second;
      if (cases_[i].first == 0) return nullptr;
    }
  }
  // Gives a key not yet placed its value.
  void Placer(uint64_t cle, size_t valeur) {
    // With 32 slots the 24th key still fits (96 > 96 is false); the 25th doubles the table to 64.
    if (4 * (nombre_ + 1) > 3 * cases_.size()) {
      std::vector<std::pair<uint64_t, size_t>> anciennes(2 * cases_.size(), {0, 0});
      anciennes.swap(cases_);
      // The slot depends on the table size, so the old keys are placed again. Deposer is used
      // because they are already counted in nombre_.
      for (const auto& c : anciennes)
        if (c.first != 0) Deposer(c.first, c.second);
    }
    Deposer(cle, valeur);
    ++nombre_;
  }

 private:
  // The multiplication spreads the key's bits upwards and the shift keeps the top 24, so that
  // neighbouring numbers do not crowd into neighbouring slots.
  size_t Case(uint64_t cle) const { return static_cast<size_t>((cle * 0x9E3779B97F4A7C15ull) >> 40) & (cases_.size() - 1); }
  void Deposer(uint64_t cle, size_t valeur) {
    size_t i = Case(cle);
    while (cases_[i].first != 0) i = (i + 1) & (cases_.size() - 1);
    cases_[i] = {cle, valeur};
  }
  std::vector<std::pair<uint64_t, size_t>> cases_;
  size_t nombre_ = 0;
};

}  // namespace

void LignesFicheModule::Construire(const std::vector<uint32_t>& modules, bool typeEnPremier, uint8_t niveau) {
  lignes_.clear();
  rangsTri_.clear();
  modules_.clear();
  typeEnPremier_ = typeEnPremier;
  // The modules may come in any order and repeated; modules_ ends up ascending and distinct.
  for (uint32_t m : modules) AjouterModule(modules_, m);
  // The contributions of the named modules, in the modules' order, read in one pass.
  struct ApportDuModule {
    uint32_t Module;
    ApportLu Apport;
  };
  std::vector<ApportDuModule> apports;
  apports.reserve(16 * modules_.size());
  if (TableApportsMatieres != nullptr) {
    SauverPositionApportsMatieres();
    for (uint32_t module : modules_) {
      // A module without a label adds no contribution to the rows, though it stays in modules_.
      if (LibelleModule(module).empty()) continue;
      ParcourirApportsDElement(
          module, kGenreApportModule,
          [&apports, module](void*) {
            apports.push_back({module,
                               {XiNumeroCourant(TableApportsMatieres), TableApportsMatieres->Heures,
                                TableApportsMatieres->Matiere, TableApportsMatieres->Typologie}});
            return false;
          },
          nullptr);
    }
    RestaurerPositionApportsMatieres();
  }
  // A row per (subject, typology) and a heading per subject (or typology) at most.
  lignes_.reserve(2 * apports.size());
  RangsDesCles rangs;
  const auto cle = [](uint8_t genre, uint32_t matiere, uint32_t typologie) {
    // The kind takes the top two bits, the subject starts at bit 31 and the typology lies below.
    // Keys stay distinct as long as both numbers are under 2^31.
    return (static_cast<uint64_t>(genre) << 62) ^ (static_cast<uint64_t>(matiere) << 31) ^ typologie;
  };
  // The labels, each found once per building; each distinct one numbered for the sort (0 the
  // empty text of a heading's second column).
  std::vector<std::string> textes{std::string()};
  RangsDesCles matieres, types;
  const auto libelle = [&textes](RangsDesCles& cache, uint32_t n, auto lire) {
    // The high bit keeps the key different from 0, the mark of an empty slot, even for number 0.
    // Subjects and typologies have separate caches, since the same number can occur in both.
    const uint64_t cle = (uint64_t{1} << 62) | n;
    if (const size_t* texte = cache.Trouver(cle)) return static_cast<uint32_t>(*texte);
    textes.push_back(lire(n));
    cache.Placer(cle, textes.size() - 1);
    return static_cast<uint32_t>(textes.size() - 1);
  };
  const auto libelleMatiere = [&](uint32_t m) { return libelle(matieres, m, [](uint32_t x) { return LibelleMatiere(x); }); };
  const auto libelleType = [&](uint32_t t) { return libelle(types, t, [](uint32_t x) { return LibelleTypologie(x, true); }); };
  std::vector<std::array<uint32_t, 2>> numeros;  // the numbers of each row's two texts
  numeros.reserve(2 * apports.size());
  for (const auto& [module, a] : apports) {
    // A heading is identified by the grouping column alone, the other number being 0. Grouped by
    // subject, contributions (12, 3) and (12, 4) both fall under heading (12, 0).
    const uint32_t matiereEntete = typeEnPremier ? 0 : a.Matiere;
    const uint32_t typeEntete = typeEnPremier ? a.Typologie : 0;
    const uint64_t cleEntete = cle(kLigneModuleEntete, matiereEntete, typeEntete);
    const size_t* entete = rangs.Trouver(cleEntete);
    // The rank is copied out because Placer may move the slot that entete points to. A rank also
    // stays right when rows are added, where a pointer to the row might not.
    size_t rangEntete = entete != nullptr ? *entete : lignes_.size();
    if (entete == nullptr) {
      TypeLigneFicheModule e;
      e.Genre = kLigneModuleEntete;
      e.Matiere = matiereEntete;
      e.Typologie = typeEntete;
      e.Apport = a.Numero;
      e.Modules.reserve(modules_.size());
      const uint32_t premier = typeEnPremier ? libelleType(a.Typologie) : libelleMatiere(a.Matiere);
      e.PremierTexte = textes[premier];
      lignes_.push_back(std::move(e));
      numeros.push_back({premier, 0});
      rangs.Placer(cleEntete, rangEntete);
    }
    // A module with several contributions under the same heading is listed there once.
    AjouterModule(lignes_[rangEntete].Modules, module);
    const uint64_t cleLigne = cle(kLigneModuleApport, a.Matiere, a.Typologie);
    const size_t* ligne = rangs.Trouver(cleLigne);
    if (ligne == nullptr) {
      TypeLigneFicheModule r;
      r.Matiere = a.Matiere;
      r.Typologie = a.Typologie;
      r.Apport = a.Numero;
      r.Duree = a.Heures;
      r.Modules.reserve(4);
      r.Modules.push_back(module);
      const uint32_t matiere = libelleMatiere(a.Matiere);
      const uint32_t type = libelleType(a.Typologie);
      r.PremierTexte = textes[typeEnPremier ? type : matiere];
      r.SecondTexte = textes[typeEnPremier ? matiere : type];
      lignes_.push_back(std::move(r));
      numeros.push_back({typeEnPremier ? type : matiere, typeEnPremier ? matiere : type});
      rangs.Placer(cleLigne, lignes_.size() - 1);
      TypeLigneFicheModule& e = lignes_[rangEntete];
      // The heading adds up the hours of its distinct rows: 1000 and 500 give 1500. A further
      // module with the same hours on an existing row adds nothing, and a heading once mixed stays
      // mixed.
      if (e.Duree != DureeMelangee) e.Duree += a.Heures;
      continue;
    }
    TypeLigneFicheModule& l = lignes_[*ligne];
    AjouterModule(l.Modules, module);
    // Modules that disagree, 1000 against 1500 for example, leave the row without a single value,
    // and the heading's total with it.
    if (l.Duree != a.Heures && l.Duree != DureeMelangee) {
      l.Duree = DureeMelangee;
      lignes_[rangEntete].Duree = DureeMelangee;
    }
  }
  // Each distinct text's collation key made once; its place among them orders the rows (texts
  // of one key share their place).
  std::vector<std::string> clesTextes(textes.size());
  std::vector<uint32_t> ordreTextes(textes.size());
  for (size_t i = 0; i < textes.size(); ++i) {
    platform::AjouterCleTexteSansCasse(textes[i], clesTextes[i]);
    ordreTextes[i] = static_cast<uint32_t>(i);
  }
  std::sort(ordreTextes.begin(), ordreTextes.end(), [&](uint32_t x, uint32_t y) { return clesTextes[x] < clesTextes[y]; });
  // Four sorted texts whose second and third keys are equal get the places 0, 1, 1, 3. Rows then
  // compare by two integers instead of by strings, and labels with equal keys count as the same
  // text.
  std::vector<uint32_t> places(textes.size());
  for (size_t i = 0; i < ordreTextes.size(); ++i)
    places[ordreTextes[i]] =
        i > 0 && clesTextes[ordreTextes[i]] == clesTextes[ordreTextes[i - 1]] ? places[ordreTextes[i - 1]] : static_cast<uint32_t>(i);
  rangsTri_.reserve(numeros.size());
  // numeros received one entry with each row added, so rangsTri_ matches lignes_ index for index.
  // Trier relies on this and keeps it.
  for (const auto& [premier, second] : numeros) rangsTri_.push_back({places[premier], places[second]});
  FixerNiveau(niveau);
}

// Resets the state of all rows, including those opened or closed one by one with Basculer. A level
// equal to the heading's kind shows the headings alone.
void LignesFicheModule::FixerNiveau(uint8_t niveau) {
  for (TypeLigneFicheModule& l : lignes_) l.Affiche = niveau >= l.Genre ? 1 : 0;
  Trier();
}

void LignesFicheModule::Trier() {
  std::vector<size_t> ordre(lignes_.size());
  for (size_t i = 0; i < lignes_.size(); ++i) ordre[i] = i;
  // Equal rows keep their order (the last key).
  std::sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) {
    const TypeLigneFicheModule &a = lignes_[x], &b = lignes_[y];
    // Shown rows come first, so ranks 1 to NombreAffichees() are exactly the visible ones, in
    // display order.
    if (a.Affiche != b.Affiche) return a.Affiche > b.Affiche;
    if (rangsTri_[x][0] != rangsTri_[y][0]) return rangsTri_[x][0] < rangsTri_[y][0];
    if (a.Genre != b.Genre) return a.Genre < b.Genre;  // the heading first, even under an empty label
    if (rangsTri_[x][1] != rangsTri_[y][1]) return rangsTri_[x][1] < rangsTri_[y][1];
    return x < y;
  });
  std::vector<TypeLigneFicheModule> triees;
  std::vector<std::array<uint32_t, 2>> rangs;
  triees.reserve(lignes_.size());
  rangs.reserve(lignes_.size());
  for (size_t i : ordre) {
    // The rows are moved into a new array: pointers obtained from Ligne before a sort must not be
    // used after it.
    triees.push_back(std::move(lignes_[i]));
    rangs.push_back(rangsTri_[i]);
  }
  lignes_ = std::move(triees);
  rangsTri_ = std::move(rangs);
}

bool LignesFicheModule::Basculer(int32_t rang) {
  const TypeLigneFicheModule* entete = Ligne(rang);
  if (entete == nullptr || !entete->Entete()) return false;
  // Copied before the sort moves the heading. The rows under it are those sharing its value in the
  // grouping column; FixerNiveau gave them one common state, so they flip together.
  const uint32_t matiere = entete->Matiere, typologie = entete->Typologie;
  for (TypeLigneFicheModule& l : lignes_)
    if (!l.Entete() && (typeEnPremier_ ? l.Typologie == typologie : l.Matiere == matiere)) l.Affiche = l.Affiche ? 0 : 1;
  Trier();
  return true;
}

int32_t LignesFicheModule::NombreAffichees() const {
  return static_cast<int32_t>(std::count_if(lignes_.begin(), lignes_.end(), [](const auto& l) { return l.Affiche != 0; }));
}

// Ranks start at 1. Hidden rows are reachable too, after the shown ones; 0 or a rank past the end
// gives nullptr.
const TypeLigneFicheModule* LignesFicheModule::Ligne(int32_t rang) const {
  return rang >= 1 && rang <= static_cast<int32_t>(lignes_.size()) ? &lignes_[static_cast<size_t>(rang - 1)] : nullptr;
}

// A merged row keeps only the number of the first contribution read for it, so those of its other
// modules give 0. A heading carries the same number as the first row created under it, and the
// first match wins. The rank may be that of a hidden row.
int32_t LignesFicheModule::RangDeLApport(uint32_t apport) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Apport == apport) return static_cast<int32_t>(i + 1);
  return 0;
}

// A mixed heading shows nothing, while a mixed row shows a placeholder in place of its hours.
std::string TexteDureeApport(int32_t duree, uint8_t genre) {
  if (duree == DureeMelangee) return genre == kLigneModuleEntete ? std::string() : "XXh00";
  return TexteCentiemes(duree);
}

// Without a typology, the word for "none" appears only if the subject is 0 too, as in a heading
// grouped by typology. With a subject the cell stays empty.
std::string TexteTypeApport(uint32_t typologie, uint32_t matiere) {
  if (typologie != 0) return LibelleTypologie(typologie, true);
  return matiere == 0 ? TraduireCle("SupConstAucun1") : std::string();
}

// Only a row with differing hours needs the detail per module. The hours are read from the table
// at the time of the call, and a module whose contribution is no longer found is passed over.
std::string BulleLigneModule(const TypeLigneFicheModule& ligne) {
  if (ligne.Entete() || ligne.Duree != DureeMelangee) return {};
  std::string bulle;
  for (uint32_t module : ligne.Modules) {
    const int32_t heures = HeuresDuModule(ligne, module);
    if (heures < 0) continue;
    // Two blanks stand for each missing digit of the hours, to line up the values: 950 (under 10
    // hours) gets six, 1250 gets four, 12000 gets two.
    const int blancs = heures < 1000 ? 6 : heures <= 9999 ? 4 : heures <= 99999 ? 2 : 0;
    if (!bulle.empty()) bulle += "\r\n";
    bulle += LibelleModule(module) + " :  " + std::string(static_cast<size_t>(blancs), ' ') + TexteCentiemes(heures);
  }
  return bulle;
}

// Comparing counts is enough because Modules holds no duplicates; the number passed must likewise
// count distinct modules.
bool LigneModuleComplete(const TypeLigneFicheModule& ligne, int32_t modulesSelectionnes) {
  return static_cast<int32_t>(ligne.Modules.size()) == modulesSelectionnes;
}

std::vector<uint32_t> ApportsDesLignes(const std::vector<const TypeLigneFicheModule*>& lignes) {
  std::vector<uint32_t> apports;
  // Without the right to modify curricula the answer is empty, just as when the rows have no
  // contribution.
  if (TableApportsMatieres == nullptr || !DroitModifierCursusAccorde()) return apports;
  SauverPositionApportsMatieres();
  PourChaqueApport(lignes, [&](const TypeLigneFicheModule&, uint32_t) {
    AjouterModule(apports, XiNumeroCourant(TableApportsMatieres));
  });
  RestaurerPositionApportsMatieres();
  return apports;
}

// Answers the number of contributions really changed. Those that already have the hours are not
// written again, and a refused change is left out of the count.
int32_t ModifierDureeLignesModule(const std::vector<const TypeLigneFicheModule*>& lignes, int32_t minutes) {
  const int32_t centiemes = TCustomTime::MinutesEnCentiemes(minutes);
  int32_t changes = 0;
  PourChaqueApport(lignes, [&](const TypeLigneFicheModule&, uint32_t) {
    if (TableApportsMatieres->Heures == centiemes) return;
    // The change is made on a copy, and the table's record is left to ModifierApportMatiere.
    TypeApportMatiere apport = *TableApportsMatieres;
    apport.Heures = centiemes;
    if (!ModifierApportMatiere(apport)) return;
    MarquerBaseModifiee();
    ++changes;
  });
  return changes;
}

// Answers the number of refusals, unlike ModifierDureeLignesModule, which counts changes. The rows
// keep the old typology, by which contributions are searched, so they have to be built again
// before further use.
int32_t ModifierTypeLignesModule(const std::vector<const TypeLigneFicheModule*>& lignes, uint32_t typologie) {
  int32_t refus = 0;
  PourChaqueApport(lignes, [&](const TypeLigneFicheModule&, uint32_t) {
    if (TableApportsMatieres->Typologie == typologie) return;
    TypeApportMatiere apport = *TableApportsMatieres;
    apport.Typologie = typologie;
    if (ModifierApportMatiere(apport)) MarquerBaseModifiee();
    else ++refus;
  });
  return refus;
}

std::vector<uint32_t> DupliquerModules(std::vector<uint32_t> modules) {
  std::vector<uint32_t> nouveaux;
  if (TableModules == nullptr) return nouveaux;
  std::sort(modules.begin(), modules.end());
  // A module named twice is copied once; unique needs the sort before it.
  modules.erase(std::unique(modules.begin(), modules.end()), modules.end());
  const std::string prefixe = TraduireCle("SupConstCopieDe") + " ";
  std::vector<std::string> refuses;
  for (uint32_t source : modules) {
    if (!XiAllerA(TableModules, source)) continue;
    const std::string nom = LibelleModuleCourant();
    const std::string code = CodeModuleCourant();
    // What the copy takes, read before the creation moves the cursors.
    const std::vector<ApportLu> apports = ApportsDuModule(source);
    // The first function tells whether a name is taken, the second creates the module and answers
    // its number, or 0 on failure. A final 0 means no copy was made: the name joins the refusals
    // and the next module is tried.
    const uint32_t copie = CreerCopieSousNomLibre(
        prefixe, nom, [](const std::string& n) { return LibellePris(TableModules, &ParcourirModules, n); },
        [](const std::string& n) { return CreerModule(n) ? XiNumeroCourant(TableModules) : 0u; });
    if (copie == 0) {
      refuses.push_back(nom);
      continue;
    }
    nouveaux.push_back(copie);
    if (!code.empty()) {
      // The code is written to the current module, so the copy is made current again first.
      XiAllerA(TableModules, copie);
      ModifierCodeModule(code);
    }
    // The contributions are created anew with the copy as their owner; the source keeps its own.
    for (const ApportLu& a : apports) AjouterApportMatiere(a.Heures, a.Matiere, copie, kGenreApportModule, a.Typologie);
  }
  if (!nouveaux.empty()) MarquerBaseModifiee();
  SignalerCopiesImpossibles("SupAffModuleCopieImpossible", refuses);
  return nouveaux;
}

}  // namespace velcor::ecrans
