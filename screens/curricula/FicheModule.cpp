#include "screens/curricula/FicheModule.h"

#include <algorithm>
#include <unordered_map>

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
        return false;
      },
      nullptr);
  RestaurerPositionApportsMatieres();
  return apports;
}

void AjouterModule(std::vector<uint32_t>& modules, uint32_t module) {
  const auto place = std::lower_bound(modules.begin(), modules.end(), module);
  if (place == modules.end() || *place != module) modules.insert(place, module);
}

// The hours of the module's contribution of the row, or -1 when the module has none.
int32_t HeuresDuModule(const TypeLigneFicheModule& ligne, uint32_t module) {
  if (TableApportsMatieres == nullptr) return -1;
  SauverPositionApportsMatieres();
  const int32_t heures = ChercherApportMatiere(kGenreApportModule, module, ligne.Matiere, ligne.Typologie)
                             ? TableApportsMatieres->Heures
                             : -1;
  RestaurerPositionApportsMatieres();
  return heures;
}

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
    for (uint32_t module : l->Modules)
      if (ChercherApportMatiere(kGenreApportModule, module, l->Matiere, l->Typologie)) action(*l, module);
  }
}

}  // namespace

void LignesFicheModule::Construire(const std::vector<uint32_t>& modules, bool typeEnPremier, uint8_t niveau) {
  lignes_.clear();
  modules_.clear();
  typeEnPremier_ = typeEnPremier;
  for (uint32_t m : modules) AjouterModule(modules_, m);
  // The rows by (kind, subject, typology) and the labels, each found once per building.
  std::unordered_map<uint64_t, size_t> rangs;
  const auto cle = [](uint8_t genre, uint32_t matiere, uint32_t typologie) {
    return (static_cast<uint64_t>(genre) << 62) ^ (static_cast<uint64_t>(matiere) << 31) ^ typologie;
  };
  std::unordered_map<uint32_t, std::string> matieres, types;
  const auto libelleMatiere = [&matieres](uint32_t m) -> const std::string& {
    auto it = matieres.find(m);
    if (it == matieres.end()) it = matieres.emplace(m, LibelleMatiere(m)).first;
    return it->second;
  };
  const auto libelleType = [&types](uint32_t t) -> const std::string& {
    auto it = types.find(t);
    if (it == types.end()) it = types.emplace(t, LibelleTypologie(t, true)).first;
    return it->second;
  };
  for (uint32_t module : modules_) {
    if (LibelleModule(module).empty()) continue;
    for (const ApportLu& a : ApportsDuModule(module)) {
      const uint32_t matiereEntete = typeEnPremier ? 0 : a.Matiere;
      const uint32_t typeEntete = typeEnPremier ? a.Typologie : 0;
      auto entete = rangs.find(cle(kLigneModuleEntete, matiereEntete, typeEntete));
      if (entete == rangs.end()) {
        TypeLigneFicheModule e;
        e.Genre = kLigneModuleEntete;
        e.Matiere = matiereEntete;
        e.Typologie = typeEntete;
        e.Apport = a.Numero;
        e.PremierTexte = typeEnPremier ? libelleType(a.Typologie) : libelleMatiere(a.Matiere);
        lignes_.push_back(e);
        entete = rangs.emplace(cle(kLigneModuleEntete, matiereEntete, typeEntete), lignes_.size() - 1).first;
      }
      const size_t rangEntete = entete->second;
      AjouterModule(lignes_[rangEntete].Modules, module);
      const auto ligne = rangs.find(cle(kLigneModuleApport, a.Matiere, a.Typologie));
      if (ligne == rangs.end()) {
        TypeLigneFicheModule r;
        r.Matiere = a.Matiere;
        r.Typologie = a.Typologie;
        r.Apport = a.Numero;
        r.Duree = a.Heures;
        r.Modules.push_back(module);
        const std::string& matiere = libelleMatiere(a.Matiere);
        const std::string& type = libelleType(a.Typologie);
        r.PremierTexte = typeEnPremier ? type : matiere;
        r.SecondTexte = typeEnPremier ? matiere : type;
        lignes_.push_back(r);
        rangs.emplace(cle(kLigneModuleApport, a.Matiere, a.Typologie), lignes_.size() - 1);
        TypeLigneFicheModule& e = lignes_[rangEntete];
        if (e.Duree != DureeMelangee) e.Duree += a.Heures;
        continue;
      }
      TypeLigneFicheModule& l = lignes_[ligne->second];
      AjouterModule(l.Modules, module);
      if (l.Duree != a.Heures && l.Duree != DureeMelangee) {
        l.Duree = DureeMelangee;
        lignes_[rangEntete].Duree = DureeMelangee;
      }
    }
  }
  FixerNiveau(niveau);
}

void LignesFicheModule::FixerNiveau(uint8_t niveau) {
  for (TypeLigneFicheModule& l : lignes_) l.Affiche = niveau >= l.Genre ? 1 : 0;
  Trier();
}

void LignesFicheModule::Trier() {
  // Each text's collation key made once: the sort compares bytes.
  struct Cles {
    std::string Premier, Second;
  };
  std::vector<Cles> cles(lignes_.size());
  std::vector<size_t> ordre(lignes_.size());
  for (size_t i = 0; i < lignes_.size(); ++i) {
    ordre[i] = i;
    platform::AjouterCleTexteSansCasse(lignes_[i].PremierTexte, cles[i].Premier);
    platform::AjouterCleTexteSansCasse(lignes_[i].SecondTexte, cles[i].Second);
  }
  std::stable_sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) {
    const TypeLigneFicheModule &a = lignes_[x], &b = lignes_[y];
    if (a.Affiche != b.Affiche) return a.Affiche > b.Affiche;
    if (const int c = cles[x].Premier.compare(cles[y].Premier); c != 0) return c < 0;
    if (a.Genre != b.Genre) return a.Genre < b.Genre;  // the heading first, even under an empty label
    return cles[x].Second < cles[y].Second;
  });
  std::vector<TypeLigneFicheModule> triees;
  triees.reserve(lignes_.size());
  for (size_t i : ordre) triees.push_back(std::move(lignes_[i]));
  lignes_ = std::move(triees);
}

bool LignesFicheModule::Basculer(int32_t rang) {
  const TypeLigneFicheModule* entete = Ligne(rang);
  if (entete == nullptr || !entete->Entete()) return false;
  const uint32_t matiere = entete->Matiere, typologie = entete->Typologie;
  for (TypeLigneFicheModule& l : lignes_)
    if (!l.Entete() && (typeEnPremier_ ? l.Typologie == typologie : l.Matiere == matiere)) l.Affiche = l.Affiche ? 0 : 1;
  Trier();
  return true;
}

int32_t LignesFicheModule::NombreAffichees() const {
  return static_cast<int32_t>(std::count_if(lignes_.begin(), lignes_.end(), [](const auto& l) { return l.Affiche != 0; }));
}

const TypeLigneFicheModule* LignesFicheModule::Ligne(int32_t rang) const {
  return rang >= 1 && rang <= static_cast<int32_t>(lignes_.size()) ? &lignes_[static_cast<size_t>(rang - 1)] : nullptr;
}

int32_t LignesFicheModule::RangDeLApport(uint32_t apport) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Apport == apport) return static_cast<int32_t>(i + 1);
  return 0;
}

std::string TexteDureeApport(int32_t duree, uint8_t genre) {
  if (duree == DureeMelangee) return genre == kLigneModuleEntete ? std::string() : "XXh00";
  return TexteCentiemes(duree);
}

std::string TexteTypeApport(uint32_t typologie, uint32_t matiere) {
  if (typologie != 0) return LibelleTypologie(typologie, true);
  return matiere == 0 ? TraduireCle("SupConstAucun1") : std::string();
}

std::string BulleLigneModule(const TypeLigneFicheModule& ligne) {
  if (ligne.Entete() || ligne.Duree != DureeMelangee) return {};
  std::string bulle;
  for (uint32_t module : ligne.Modules) {
    const int32_t heures = HeuresDuModule(ligne, module);
    if (heures < 0) continue;
    const int blancs = heures < 1000 ? 6 : heures <= 9999 ? 4 : heures <= 99999 ? 2 : 0;
    if (!bulle.empty()) bulle += "\r\n";
    bulle += LibelleModule(module) + " :  " + std::string(static_cast<size_t>(blancs), ' ') + TexteCentiemes(heures);
  }
  return bulle;
}

bool LigneModuleComplete(const TypeLigneFicheModule& ligne, int32_t modulesSelectionnes) {
  return static_cast<int32_t>(ligne.Modules.size()) == modulesSelectionnes;
}

std::vector<uint32_t> ApportsDesLignes(const std::vector<const TypeLigneFicheModule*>& lignes) {
  std::vector<uint32_t> apports;
  if (TableApportsMatieres == nullptr || !DroitModifierCursusAccorde()) return apports;
  SauverPositionApportsMatieres();
  PourChaqueApport(lignes, [&](const TypeLigneFicheModule&, uint32_t) {
    AjouterModule(apports, XiNumeroCourant(TableApportsMatieres));
  });
  RestaurerPositionApportsMatieres();
  return apports;
}

int32_t ModifierDureeLignesModule(const std::vector<const TypeLigneFicheModule*>& lignes, int32_t minutes) {
  const int32_t centiemes = TCustomTime::MinutesEnCentiemes(minutes);
  int32_t changes = 0;
  PourChaqueApport(lignes, [&](const TypeLigneFicheModule&, uint32_t) {
    if (TableApportsMatieres->Heures == centiemes) return;
    TypeApportMatiere apport = *TableApportsMatieres;
    apport.Heures = centiemes;
    if (!ModifierApportMatiere(apport)) return;
    MarquerBaseModifiee();
    ++changes;
  });
  return changes;
}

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
  modules.erase(std::unique(modules.begin(), modules.end()), modules.end());
  const std::string prefixe = TraduireCle("SupConstCopieDe") + " ";
  std::vector<std::string> refuses;
  for (uint32_t source : modules) {
    if (!XiAllerA(TableModules, source)) continue;
    const std::string nom = LibelleModuleCourant();
    const std::string code = CodeModuleCourant();
    // What the copy takes, read before the creation moves the cursors.
    const std::vector<ApportLu> apports = ApportsDuModule(source);
    const uint32_t copie = CreerCopieSousNomLibre(
        prefixe, nom, [](const std::string& n) { return LibellePris(TableModules, &ParcourirModules, n); },
        [](const std::string& n) { return CreerModule(n) ? XiNumeroCourant(TableModules) : 0u; });
    if (copie == 0) {
      refuses.push_back(nom);
      continue;
    }
    nouveaux.push_back(copie);
    if (!code.empty()) {
      XiAllerA(TableModules, copie);
      ModifierCodeModule(code);
    }
    for (const ApportLu& a : apports) AjouterApportMatiere(a.Heures, a.Matiere, copie, kGenreApportModule, a.Typologie);
  }
  if (!nouveaux.empty()) MarquerBaseModifiee();
  SignalerCopiesImpossibles("SupAffModuleCopieImpossible", refuses);
  return nouveaux;
}

}  // namespace velcor::ecrans
