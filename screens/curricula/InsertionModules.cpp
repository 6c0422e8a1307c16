/*
 * Fills the table of modules that may be inserted into the selected curricula, keeps the user's
 * ticks and links what is ticked. RemplirModulesAInserer first reads from the curriculum sheet's
 * tables what the curricula already share, then puts each module through the exclusion test before
 * the row builder adds it. The ticks live apart from the table, in a set of module numbers emptied
 * whenever the table is refilled or freed. InsererModulesCoches works from that set alone, so it
 * has to run before LibererModulesAInserer.
 */
#include "screens/curricula/InsertionModules.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace velcor::ecrans {

TypeLigneModulesCursus* TableModulesAInserer = nullptr;
bool MatiereTroisiemeInsertion = true;

namespace {

constexpr platform::TColor kFondModuleInsertion = 0xBBBF80;
constexpr platform::TColor kFondRubriqueInsertion = 0xFFFFC1;
constexpr platform::TColor kFondGrisInsertion = 0xE1E1E1;

// Holds module numbers rather than row numbers, so a tick does not depend on where its row is
// displayed. The set's own order is what makes ModulesCoches ascending.
std::set<uint32_t> modulesCochesInsertion;

using PaireApportInsertion = std::pair<uint32_t, uint32_t>;  // subject, typology

// The list reduction hides a module one of whose contributions is on a hidden subject.
bool ModuleReduitInsertion(uint32_t module) {
  // With the reduction off, or no subject table to ask, no module counts as hidden.
  if (OptionDonneesVisibles == 0 || TableMatieres == nullptr) return false;
  return ParcourirApportsDElement(
      module, kGenreApportModule,
      [](void*) {
        // The walk leaves the contributions table on the contribution being visited, and its
        // subject is looked up from there. A subject without a record does not count as hidden;
        // answering true ends the walk at the first hidden one.
        const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, TableApportsMatieres->Matiere));
        return m != nullptr && m->Visible == 0;
      },
      nullptr);
}

// What the sheet's tables say of the selected curricula: the modules every one of them holds, and
// the subjects and types they all bring already. A pair is common when the rows that bring it, own
// contributions or modules' ones, cover every curriculum between them; a grouping row common to
// every curriculum counts as its subject and type as they stand (a subject heading with no type).
struct CommunsInsertion {
  std::set<uint32_t> Modules;
  std::set<PaireApportInsertion> Paires;
};

CommunsInsertion LireCommunsInsertion() {
  CommunsInsertion communs;
  std::map<PaireApportInsertion, std::set<uint32_t>> cursusDesPaires;
  // Collects curricula in a set, so one that brings the same pair by several rows counts once.
  // With three curricula, an own contribution in the first and a module row covering the other two
  // give a set of 3: the pair is common although no single row is.
  auto couvrir = [&cursusDesPaires](PaireApportInsertion paire, const EnsembleCardinaux& cursus) {
    std::set<uint32_t>& s = cursusDesPaires[paire];
    for (int32_t i = 0; i < cursus.Nombre; ++i) s.insert(cursus.Valeurs[i]);
  };
  if (TableModulesCursus != nullptr) {
    const uint32_t haut = XiPlusHautNumero(TableModulesCursus);
    for (uint32_t n = 1; n <= haut; ++n) {
      const TypeLigneModulesCursus* l = LigneModulesCursus(n);
      if (l == nullptr) continue;
      const bool commune = LigneCommuneFicheCursus(l->Cursus);
      if (l->Niveau == kNiveauModule && commune) communs.Modules.insert(l->Module);
      // The pair is taken as the row holds it: a common heading on subject 12 without type adds
      // {12, 0}, which matches a module's contribution {12, 0} but not {12, 3}.
      if (l->Niveau == kNiveauRegroupement && commune) communs.Paires.insert({l->Matiere, l->Typologie});
      if (l->Niveau == kNiveauApportModule) couvrir({l->Matiere, l->Typologie}, l->Cursus);
    }
  }
  if (TableHorsModulesCursus != nullptr) {
    const uint32_t haut = XiPlusHautNumero(TableHorsModulesCursus);
    for (uint32_t n = 1; n <= haut; ++n)
      if (const TypeLigneHorsModulesCursus* l = LigneHorsModulesCursus(n); l != nullptr && l->Niveau == kNiveauApportCursus)
        couvrir({l->Matiere, l->Typologie}, l->Cursus);
  }
  // Decided only after both tables are read, since the coverage of a pair may be split between
  // module rows and own contributions.
  for (const auto& [paire, cursus] : cursusDesPaires)
    if (static_cast<int32_t>(cursus.size()) >= NombreCursusFicheCursus()) communs.Paires.insert(paire);
  return communs;
}

// One shared pair is enough to drop the whole module: with {8, 2} common, a module contributing
// {5, 1} and {8, 2} is not offered. Both tests walk the contributions and move their cursor, which
// the caller must save.
bool ModuleExcluInsertion(uint32_t module, const CommunsInsertion& communs) {
  if (ModuleReduitInsertion(module) || communs.Modules.count(module) != 0) return true;
  return ParcourirApportsDElement(
      module, kGenreApportModule,
      [&communs](void*) {
        const TypeApportMatiere& a = *TableApportsMatieres;
        return communs.Paires.count({a.Matiere, a.Typologie}) != 0;
      },
      nullptr);
}

std::vector<uint32_t> ModulesEnOrdreInsertion() {
  std::vector<uint32_t> modules;
  if (TableModules == nullptr) return modules;
  ParcourirModules(
      [&modules](void*) {
        // Only the number is kept; answering false lets the walk go on to the next module.
        modules.push_back(XiNumeroCourant(TableModules));
        return false;
      },
      nullptr);
  return modules;
}

}  // namespace

int32_t NiveauModulesAInserer() {
  // A stored value outside 1 to 3, such as 0 or 7, reads as 1, whereas the setter brings 7 back to
  // 3 before writing it.
  const int32_t n = PetitConfiguration(kItemNiveauModulesAInserer);
  return n >= 1 && n <= 3 ? n : 1;
}

void FixerNiveauModulesAInserer(int32_t niveau) { FixerPetitConfiguration(kItemNiveauModulesAInserer, std::clamp(niveau, 1, 3)); }

void RemplirModulesAInserer(const std::vector<uint32_t>& cursus) {
  // The table is remade and the ticks dropped before the early return, so an empty selection
  // leaves no candidates or ticks from the previous one. That return also protects cursus.front()
  // below.
  CreerTableLignesModules(TableModulesAInserer);
  modulesCochesInsertion.clear();
  if (cursus.empty() || TableApportsMatieres == nullptr) return;
  const CommunsInsertion communs = LireCommunsInsertion();
  TConstructeurLignesModules lignes(TableModulesAInserer, MatiereTroisiemeInsertion, NiveauModulesAInserer());
  // The exclusion tests move the contributions cursor, so its position is saved around the whole
  // loop and given back to whoever was using it.
  SauverPositionApportsMatieres();
  for (uint32_t module : ModulesEnOrdreInsertion())
    if (!ModuleExcluInsertion(module, communs)) lignes.AjouterModule(module, cursus.front());
  RestaurerPositionApportsMatieres();
}

void LibererModulesAInserer() {
  LibererTableLignesModules(TableModulesAInserer);
  modulesCochesInsertion.clear();
}

bool ModuleCandidat(uint32_t module) {
  if (TableModulesAInserer == nullptr) return false;
  const uint32_t haut = XiPlusHautNumero(TableModulesAInserer);
  for (uint32_t n = 1; n <= haut; ++n)
    if (const TypeLigneModulesCursus* l = LigneDeTable(TableModulesAInserer, n);
        l != nullptr && l->Niveau == kNiveauModule && l->Module == module)
      return true;
  return false;
}

bool CocherModuleAInserer(int32_t ligne) {
  // The list row is first turned into a record number, because the display order need not be that
  // of the records.
  const TypeLigneModulesCursus* l = LigneDeTable(TableModulesAInserer, NumeroLigneAffichee(TableModulesAInserer, ligne));
  if (l == nullptr || l->Niveau != kNiveauModule) return false;
  // erase answers 0 when the module was not ticked, and only then is it inserted: one call inverts
  // the tick either way.
  if (!modulesCochesInsertion.erase(l->Module)) modulesCochesInsertion.insert(l->Module);
  return true;
}

bool ModuleAInsererCoche(uint32_t module) { return modulesCochesInsertion.count(module) != 0; }

std::vector<uint32_t> ModulesCoches() { return {modulesCochesInsertion.begin(), modulesCochesInsertion.end()}; }

BilanInsertionModules InsererModulesCoches(const std::vector<uint32_t>& cursus) {
  BilanInsertionModules bilan;
  // The ticks are copied once and not cleared here; they last until the table is refilled or
  // freed.
  const std::vector<uint32_t> modules = ModulesCoches();
  for (uint32_t c : cursus)
    for (uint32_t m : modules) {
      // Counts pairs, not modules: 2 curricula and 3 ticked modules make 6 attempts. A refusal
      // does not stop the loop, and the links already made stay.
      ++bilan.Essais;
      if (LierModuleAuCursus(c, m))
        MarquerBaseModifiee();
      else
        ++bilan.Refus;
    }
  if (bilan.Refus > 0)
    controls::OrzMessageDlg(true, TexteRefusInsertionModules(cursus, bilan),
                            TraduireCle("EcrLstSelectionModificationImpossible"), controls::GM_Information,
                            controls::mdbOk);
  return bilan;
}

// Only a single curriculum is named; otherwise the general wording is used. With 2 refusals out of
// 6 attempts the text ends in " : 2/6".
std::string TexteRefusInsertionModules(const std::vector<uint32_t>& cursus, const BilanInsertionModules& bilan) {
  std::string texte = TraduireCle("EcrLstSelectionCursuMessageEchec") + " ";
  if (cursus.size() == 1)
    texte += TraduireCle("EcrLstSelectionCursusMessageEchecMono") + " " + LibelleCursus(cursus.front());
  else
    texte += TraduireCle("EcrLstSelectionCursusMessageEchecMulti");
  return texte + " : " + std::to_string(bilan.Refus) + "/" + std::to_string(bilan.Essais);
}

StyleCelluleFicheCursus StyleCelluleModuleAInserer(const TypeLigneModulesCursus& ligne, const std::string& colonne) {
  // Column "3" is black on the grouping row and grey on the rows beneath it when the grouping is
  // by subject, and the reverse when it is by type. The repeated label is thus dimmed.
  const bool s = MatiereTroisiemeInsertion;
  const platform::TColor noir = platform::clWindowText, gris = platform::clGray;
  switch (ligne.Niveau) {
    case kNiveauModule: return {true, kFondModuleInsertion, noir};
    case kNiveauRegroupement:
      if (colonne == "2") return {true, kFondGrisInsertion, gris};
      if (colonne == "3") return {true, kFondRubriqueInsertion, s ? noir : gris};
      return {true, kFondRubriqueInsertion, noir};
    default:
      // Contribution rows: columns "3" and "4" swap black and grey with the grouping, so exactly
      // one of them stands out.
      if (colonne == "2") return {false, kFondGrisInsertion, gris};
      if (colonne == "3") return {false, kFondGrisInsertion, s ? gris : noir};
      if (colonne == "4") return {false, kFondGrisInsertion, s ? noir : gris};
      return {false, kFondGrisInsertion, noir};
  }
}

}  // namespace velcor::ecrans
