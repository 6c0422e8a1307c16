/*
 * Runs five kinds of deletion through one routine, SupprimerAvecConfirmation, which is driven by a
 * GenreSuppression record. Each public function only supplies its table, its in-use test if it has
 * one, its message keys, its setter and its right. The routine counts the elements in use, asks
 * once, then gives each element to SupprimerUnElement, which makes it the current record before
 * calling the setter.
 */
#include "screens/curricula/SuppressionsCursus.h"

#include <string>

#include "controls/VclDialogue.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsCursusModules.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace velcor::ecrans {

namespace {

// What differs between the five deletions.
struct GenreSuppression {
  // A function and not a pointer value, because the records below are static: the table pointer
  // has to be read at each deletion, not fixed at the first call.
  const void* (*Table)();      // the table the numbers are records of
  bool (*Utilise)(uint32_t);   // nil: no in-use test
  // This key and the next are read only when an element was found in use, so they may be null for
  // a kind without Utilise.
  const char* CleImpossible;   // every element in use
  const char* CleOccupes;      // some in use
  const char* CleUn;
  const char* ClePlusieurs;
  bool (*Supprimer)();         // the setter of the current record
  // Serves only to choose the wording after a refusal; it does not stop the deletion from being
  // tried.
  bool (*Droit)();             // the right the setter asks for
};

// The setter takes no number and works on the current record, so it is called only if XiAllerA
// found the element. The former position is restored whether the deletion succeeded or not.
bool SupprimerUnElement(const GenreSuppression& g, uint32_t numero) {
  const void* table = g.Table();
  if (table == nullptr) return false;
  XiSauverPosition(table);
  const bool fait = XiAllerA(table, numero) && g.Supprimer();
  XiRestaurerPosition(table);
  return fait;
}

bool SupprimerAvecConfirmation(const GenreSuppression& g, const std::vector<uint32_t>& elements) {
  // Needed before the comparison below: with an empty list, 0 in use would equal 0 elements and
  // the message that all are in use would appear.
  if (elements.empty()) return false;
  size_t utilises = 0;
  if (g.Utilise != nullptr)
    for (uint32_t e : elements)
      if (g.Utilise(e)) ++utilises;
  if (utilises == elements.size()) {
    controls::OrzMessageDlg(true, TraduireCle(g.CleImpossible), "", controls::GM_InformationOuConfirmation,
                            controls::mdbOk);
    return false;
  }
  // The warning comes in front of the question. With 1 of 3 modules in use, the text is
  // CleOccupes, then the common question, then ClePlusieurs, since the wording follows the number
  // selected and not the number that can be deleted.
  std::string question = utilises > 0 ? TraduireCle(g.CleOccupes) : std::string();
  question += TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
              TraduireCle(elements.size() == 1 ? g.CleUn : g.ClePlusieurs);
  if (controls::OrzMessageDlg(true, question, "", controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) !=
      controls::mrYes)
    return false;
  // Read after the user has answered, just before the deletions it helps to explain.
  const bool droit = g.Droit();
  size_t faits = 0, refuses = 0;
  for (uint32_t e : elements) {
    // A used element is refused by its setter, as the question said.
    const bool utilise = g.Utilise != nullptr && g.Utilise(e);
    if (SupprimerUnElement(g, e)) ++faits;
    else if (!utilise) ++refuses;
  }
  if (refuses > 0)
    controls::OrzMessageDlg(true, TraduireCle(droit ? "SupAffModuleCursusSuppressionRefusee" : "SupAffModuleCursusSuppressionSansDroit"),
                            "", controls::GM_Information, controls::mdbOk);
  // True as soon as one element went through, even if others were refused.
  return faits > 0;
}

bool ModuleUtiliseParCursus(uint32_t module) { return ModuleUtilise(module); }
bool CursusSuiviParDiplome(uint32_t cursus) { return CursusUtilise(cursus); }

}  // namespace

bool SupprimerModulesAvecConfirmation(const std::vector<uint32_t>& modules) {
  static const GenreSuppression g{[]() -> const void* { return TableModules; }, &ModuleUtiliseParCursus,
                                  "SupAffModuleSuppressionImpossible", "SupAffModuleCertainsModulesOccupes",
                                  "SupAffModuleVoulezVousSupprimerLeModuleSelec",
                                  "SupAffModuleVoulezVousSupprimerLesModulesSelec", &SupprimerModule,
                                  &DroitSupprimerCursusAccorde};
  return SupprimerAvecConfirmation(g, modules);
}

bool SupprimerCursusAvecConfirmation(const std::vector<uint32_t>& cursus) {
  static const GenreSuppression g{[]() -> const void* { return TableCursus; }, &CursusSuiviParDiplome,
                                  "SupAffCursusSuppressionImpossible", "SupAffCursusCertainsCursussOccupes",
                                  "SupAffCursusVoulezVousSupprimerLeCursusSelec",
                                  "SupAffCursusVoulezVousSupprimerLesCursussSelec", &SupprimerCursus,
                                  &DroitSupprimerCursusAccorde};
  return SupprimerAvecConfirmation(g, cursus);
}

bool SupprimerApportsModuleAvecConfirmation(const std::vector<uint32_t>& apports) {
  // Contributions have no in-use test, so the count stays at 0 and the two null keys are not
  // reached.
  static const GenreSuppression g{[]() -> const void* { return TableApportsMatieres; }, nullptr, nullptr, nullptr,
                                  "SupAffModuleLApportMatiereSelec", "SupAffModuleLesApportsMatieresSelec",
                                  &SupprimerApportMatiere, &DroitModifierCursusAccorde};
  return SupprimerAvecConfirmation(g, apports);
}

bool SupprimerApportsCursusAvecConfirmation(const std::vector<uint32_t>& apports) {
  static const GenreSuppression g{[]() -> const void* { return TableApportsMatieres; }, nullptr, nullptr, nullptr,
                                  "SupAffCursusLApportMatiereSelec", "SupAffCursusLesApportsMatieresSelec",
                                  &SupprimerApportMatiere, &DroitModifierCursusAccorde};
  return SupprimerAvecConfirmation(g, apports);
}

// The numbers are those of relation records, not of modules: the setter is given the link between
// a curriculum and a module.
bool RetirerModulesDuCursusAvecConfirmation(const std::vector<uint32_t>& relations) {
  static const GenreSuppression g{[]() -> const void* { return TableRelationsCursusModules; }, nullptr, nullptr,
                                  nullptr, "SupAffModuleVoulezVousSupprimerLeModuleSelec",
                                  "SupAffModuleVoulezVousSupprimerLesModulesSelec", &SupprimerRelationCursusModule,
                                  &DroitModifierCursusAccorde};
  return SupprimerAvecConfirmation(g, relations);
}

}  // namespace velcor::ecrans
