/*
 * Applies the curriculum sheet's edits to the subject contributions and to the curriculum-module
 * links. The two changes copy the contribution rows, then move TableApportsMatieres to the
 * matching record of each curriculum, edit a copy of it and hand that to ModifierApportMatiere.
 * The two deletions first gather record numbers into an EnsembleCardinaux, then give them to a
 * helper that asks for the confirmation. The searches move the tables' shared cursors, so each of
 * these four functions saves the cursor before its loop and restores it after, and it marks the
 * base modified only after a success.
 */
#include "screens/curricula/ActionsFicheCursus.h"

#include <string>

#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsCursusModules.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/curricula/SuppressionsCursus.h"
#include "screens/curricula/TablesFicheCursus.h"

namespace velcor::ecrans {

namespace {

// The curriculum's own contribution of the row's subject and type, made current; false when the
// curriculum has no such contribution.
bool AllerAApportDeLigne(uint32_t cursus, const TypeLigneHorsModulesCursus& ligne) {
  return ChercherApportMatiere(kGenreApportCursus, cursus, ligne.Matiere, ligne.Typologie);
}

// A null Valeurs gives an empty vector, so such a row simply leads to no contribution.
std::vector<uint32_t> CursusDeLaLigne(const TypeLigneHorsModulesCursus& ligne) {
  return ligne.Cursus.Valeurs != nullptr ? std::vector<uint32_t>(ligne.Cursus.Valeurs, ligne.Cursus.Valeurs + ligne.Cursus.Nombre)
                                         : std::vector<uint32_t>{};
}

// The contribution rows among the rows, copied: a change may rebuild nothing, but the copies stay
// good whatever the tables do meanwhile.
std::vector<TypeLigneHorsModulesCursus> LignesApportsCursus(const std::vector<uint32_t>& lignes) {
  std::vector<TypeLigneHorsModulesCursus> copies;
  // Numbers without a row and rows of another level drop out here, so the callers need no test of
  // their own.
  for (uint32_t n : lignes)
    if (const TypeLigneHorsModulesCursus* l = LigneHorsModulesCursus(n); l != nullptr && l->Niveau == kNiveauApportCursus)
      copies.push_back(*l);
  return copies;
}

std::vector<uint32_t> ValeursEnsemble(const EnsembleCardinaux& e) {
  return e.Valeurs != nullptr ? std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre) : std::vector<uint32_t>{};
}

}  // namespace

int32_t ChangerTypeLignesHorsModules(const std::vector<uint32_t>& lignes, uint32_t typologie) {
  if (TableApportsMatieres == nullptr) return 0;
  // Counts contributions, not rows: one row standing for 3 curricula can add up to 3.
  int32_t refus = 0;
  SauverPositionApportsMatieres();
  for (const TypeLigneHorsModulesCursus& ligne : LignesApportsCursus(lignes))
    for (uint32_t c : CursusDeLaLigne(ligne)) {
      // A curriculum without this subject and type is passed over and is not a refusal.
      if (!AllerAApportDeLigne(c, ligne)) continue;
      TypeApportMatiere apport = *TableApportsMatieres;
      apport.Typologie = typologie;
      if (ModifierApportMatiere(apport))
        MarquerBaseModifiee();
      else
        ++refus;
    }
  RestaurerPositionApportsMatieres();
  return refus;
}

void SignalerRefusTypeFicheCursus(int32_t refus, int32_t lignes) {
  if (refus <= 0) return;
  // The short text needs exactly one refusal over one row; 2 refusals over 5 rows end the long one
  // with " : 2/5.".
  const std::string texte = refus == 1 && lignes == 1
                                ? TraduireCle("EcrAffModuleModificationTypeImpossible")
                                : TraduireCle("EcrAffModuleCertaineModificationTypeImpossible") + " : " +
                                      std::to_string(refus) + "/" + std::to_string(lignes) + ".";
  controls::OrzMessageDlg(true, texte, TraduireCle("EcrArchivageEtSauvegardeModificationImpossible"),
                          controls::GM_Information, controls::mdbOk);
}

bool ChangerDureeLignesHorsModules(const std::vector<uint32_t>& lignes, int32_t minutes) {
  if (TableApportsMatieres == nullptr) return false;
  // Rows and records both hold hundredths of an hour, so the entry is converted once before any
  // comparison: 90 minutes become 150.
  const int32_t heures = TCustomTime::MinutesEnCentiemes(minutes);
  bool change = false;
  SauverPositionApportsMatieres();
  for (const TypeLigneHorsModulesCursus& ligne : LignesApportsCursus(lignes)) {
    if (ligne.Duree == heures) continue;
    for (uint32_t c : CursusDeLaLigne(ligne)) {
      // The row's figure was tested above; each record's own is tested too, so a record already at
      // the value is not rewritten and does not make the result true.
      if (!AllerAApportDeLigne(c, ligne) || TableApportsMatieres->Heures == heures) continue;
      TypeApportMatiere apport = *TableApportsMatieres;
      apport.Heures = heures;
      // A refusal of the hours is not reported: the row shows the hours it kept.
      if (ModifierApportMatiere(apport)) {
        MarquerBaseModifiee();
        change = true;
      }
    }
  }
  RestaurerPositionApportsMatieres();
  return change;
}

bool SupprimerModulesDesCursus(const std::vector<uint32_t>& cursus, const std::vector<uint32_t>& lignesModules) {
  if (TableRelationsCursusModules == nullptr || !DroitModifierCursusAccorde()) return false;
  EnsembleCardinaux relations;
  EnsembleInitialiser(relations);
  SauverPositionRelationsCursusModules();
  for (uint32_t c : cursus)
    for (uint32_t n : lignesModules) {
      const TypeLigneModulesCursus* l = LigneModulesCursus(n);
      // The search leaves the cursor on the link found, which is the record XiNumeroCourant then
      // reads.
      if (l != nullptr && l->Niveau == kNiveauModule && ChercherRelationCursusModule(c, l->Module))
        EnsembleAjouter(XiNumeroCourant(TableRelationsCursusModules), relations);
    }
  // The removal works from the collected numbers, so the cursor can go back before the
  // confirmation is asked.
  RestaurerPositionRelationsCursusModules();
  const bool supprimes = RetirerModulesDuCursusAvecConfirmation(ValeursEnsemble(relations));
  EnsembleLiberer(relations);
  if (supprimes) MarquerBaseModifiee();
  return supprimes;
}

bool SupprimerApportsDesCursus(const std::vector<uint32_t>& cursus, const std::vector<uint32_t>& lignes) {
  if (TableApportsMatieres == nullptr || !DroitModifierCursusAccorde()) return false;
  EnsembleCardinaux apports;
  EnsembleInitialiser(apports);
  SauverPositionApportsMatieres();
  // The curricula received are used here, not each row's own set: 2 curricula and 3 contribution
  // rows give 6 searches, and the pairs without a contribution add nothing.
  for (uint32_t c : cursus)
    for (const TypeLigneHorsModulesCursus& ligne : LignesApportsCursus(lignes))
      if (AllerAApportDeLigne(c, ligne)) EnsembleAjouter(XiNumeroCourant(TableApportsMatieres), apports);
  RestaurerPositionApportsMatieres();
  const bool supprimes = SupprimerApportsCursusAvecConfirmation(ValeursEnsemble(apports));
  // ValeursEnsemble has copied the numbers, so the set is freed whether the deletion was confirmed
  // or not.
  EnsembleLiberer(apports);
  if (supprimes) MarquerBaseModifiee();
  return supprimes;
}

}  // namespace velcor::ecrans
