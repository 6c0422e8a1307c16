/*
 * Sets and clears the extracted flag on subjects, modules and curricula, and puts courses in or
 * out of the extraction by their subject. The bulk operations walk a table in record order between
 * a save and a restore of its position, and the per-record helpers act on whichever record the
 * walk has made current. A flag is written when its value differs, and the base is marked modified
 * after such a write. Callbacks in Extraction are tested before use, so the work also runs with no
 * window attached.
 */
#include "courses/ExtractionMatieres.h"

#include <algorithm>

#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "foundation/Xi.h"

namespace {

bool ContientNumeroExtraction(const std::vector<uint32_t>& v, uint32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

bool MatiereSatisfaitCriteres(const TCriteresMatieres& k) {
  // A null table or a current number of 0 means there is no subject to judge, so the answer is
  // false before any field is read.
  if (TableMatieres == nullptr || XiNumeroCourant(TableMatieres) == 0) return false;
  if (EstMatiereReservee()) return true;
  if (k.FiltreFamille()) {
    const uint32_t sousFamille =
        TableRelationsFamilles == nullptr ? 0 : SousFamilleDeLElement(k.Famille, XiNumeroCourant(TableMatieres));
    // Sub-family 0 stands for no membership in the chosen family. With SousFamilles {4, 7} and
    // SansSousFamille false, a subject in 7 goes on to the colour test, while one in 5 or in none
    // is refused.
    const bool famille = sousFamille == 0 ? k.SansSousFamille : ContientNumeroExtraction(k.SousFamilles, sousFamille);
    if (!famille) return false;
  }
  if (!k.Couleurs.empty() &&
      std::find(k.Couleurs.begin(), k.Couleurs.end(), TableMatieres->Couleur) == k.Couleurs.end())
    return false;
  return true;
}

bool ModifierExtractionMatiere(bool valeur) {
  if (TableMatieres == nullptr || XiNumeroCourant(TableMatieres) == 0) return false;
  const uint8_t v = valeur ? 1 : 0;
  // Returning before the write keeps an unchanged subject from marking the base modified, and lets
  // TraiterMatieres count real changes.
  if (TableMatieres->DansExtraction == v) return false;
  TableMatieres->DansExtraction = v;
  XiModifier(TableMatieres);
  MarquerBaseModifiee();
  return true;
}

namespace {

// Each record of the list's table in record order takes the flag the routine answers for it (its
// record number, whether it is in); only the flags that change are written, the table's position
// is kept. False when the table does not exist.
template <class Valeur>
bool PourChaqueElement(uint8_t elements, Valeur valeur) {
  // The generic lambda serves the three table types, which share a DansExtraction field. Each case
  // below pairs it with the save and restore of its own table.
  auto parcourir = [&valeur](auto* table) {
    bool change = false;
    for (bool b = XiPremier(table, 0); b; b = XiSuivant(table, 0)) {
      const uint8_t v = valeur(XiNumeroCourant(table), table->DansExtraction != 0) ? 1 : 0;
      if (table->DansExtraction == v) continue;
      table->DansExtraction = v;
      XiModifier(table);
      change = true;
    }
    if (change) MarquerBaseModifiee();
  };
  switch (elements) {
    case kElementsMatieres:
      if (TableMatieres == nullptr) return false;
      SauverPointeurs();
      parcourir(TableMatieres);
      RestaurerPointeurs();
      return true;
    case kElementsModules:
      if (TableModules == nullptr) return false;
      SauverPositionModules();
      parcourir(TableModules);
      RestaurerPositionModules();
      return true;
    case kElementsCursus:
      if (TableCursus == nullptr) return false;
      SauverPositionCursus();
      parcourir(TableCursus);
      RestaurerPositionCursus();
      return true;
    default: return false;
  }
}

// Takes its argument by value, so the caller's selection keeps its order. Contient relies on the
// ascending result for its binary search.
std::vector<uint32_t> Trie(std::vector<uint32_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}
bool Contient(const std::vector<uint32_t>& trie, uint32_t n) { return std::binary_search(trie.begin(), trie.end(), n); }

// The first subject in record order (0 for the other lists or without subjects).
uint32_t PremierElementGarde(uint8_t elements) {
  // The 0 answered here matches no visited record, so the caller then keeps nothing beyond the
  // selection.
  if (elements != kElementsMatieres || TableMatieres == nullptr) return 0;
  SauverPointeurs();
  const uint32_t premiere = XiPremier(TableMatieres, 0) ? XiNumeroCourant(TableMatieres) : 0;
  RestaurerPointeurs();
  return premiere;
}

}  // namespace

void ExtraireTousLesElements(uint8_t elements) {
  if (!PourChaqueElement(elements, [](uint32_t, bool) { return true; })) return;
  if (elements == kElementsMatieres && Extraction.TrierListeMatieres) Extraction.TrierListeMatieres();
}

void ExtraireSelectionElements(uint8_t elements, const std::vector<uint32_t>& selection) {
  const uint32_t garde = PremierElementGarde(elements);
  const std::vector<uint32_t> choisis = Trie(selection);
  // With subjects 1 to 4 and selection {3}, subjects 1 and 3 end at 1, and 2 and 4 at 0. For
  // modules garde is 0, so 3 alone stays.
  PourChaqueElement(elements, [&](uint32_t n, bool) { return n == garde || Contient(choisis, n); });
}

void EnleverSelectionElements(uint8_t elements, const std::vector<uint32_t>& selection) {
  const std::vector<uint32_t> choisis = Trie(selection);
  // Requiring dedans means this can take records out but not bring one in. The first subject has
  // no exemption here: it leaves if selected.
  if (!PourChaqueElement(elements, [&](uint32_t n, bool dedans) { return dedans && !Contient(choisis, n); })) return;
  if (Extraction.ViderSelectionListe) Extraction.ViderSelectionListe();
}

int32_t TraiterMatieres(const TCriteresMatieres& k, uint8_t mode, bool limite) {
  if (TableMatieres == nullptr) return 0;
  int32_t changees = 0;
  SauverPointeurs();
  for (bool b = XiPremier(TableMatieres, 0); b; b = XiSuivant(TableMatieres, 0)) {
    bool valeur = false;
    // ValeurSelonMode answers whether the flag is to be set at all and puts the new value in
    // valeur; the short circuit leaves the subject alone otherwise.
    if (ValeurSelonMode(mode, limite, TableMatieres->DansExtraction != 0, [&k] { return MatiereSatisfaitCriteres(k); },
                        valeur) &&
        ModifierExtractionMatiere(valeur))
      ++changees;
  }
  RestaurerPointeurs();
  return changees;
}

void ExtraireCoursDesMatieres(uint8_t mode, const std::vector<uint32_t>& matieres) {
  if (TableCours == nullptr || mode > kModeEnlever) return;
  const bool patience = mode != kModeEnlever;
  if (patience && Extraction.MontrerPatience) Extraction.MontrerPatience("SupConstExtraction_en_cours_...7");
  // Emptying comes before the walk, so mode kModeExtraire with no matching course leaves an empty
  // extraction, whereas adding keeps what was there.
  if (mode == kModeExtraire) DefinirExtractionCours({});
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    if (ContientNumeroExtraction(matieres, TableCours->Matiere)) ModifierExtractionCoursCourant(mode != kModeEnlever, false);
  RestaurerPointeurCours();
  if (patience && Extraction.CacherPatience) Extraction.CacherPatience();
  if (Extraction.RafraichirCours) Extraction.RafraichirCours();
  if (Extraction.MontrerOngletCours) Extraction.MontrerOngletCours();
}
