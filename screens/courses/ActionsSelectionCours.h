#pragma once
// The bulk actions on the selected courses besides their state: duplicate them, group them under a
// named grouping or ungroup them, group the extracted courses automatically, change their duration,
// placement properties, memo, weighting, second weighting, typology, site or head-count, or delete
// them. Each follows the course action frame (screens/courses/SupAffCours.h): collect, confirm,
// keep what the action may change, one list command through the course table's setter, then the
// counts and the treated courses selected again. Every action answers true when a course changed
// (duplication: when the user confirmed).
//
// The value dialogs (duration, grouping name, memo, placement properties) are hooks, so that the
// course list and the menus open theirs and tests answer in their place.

#include <cstdint>
#include <string>

#include "foundation/Crochet.h"
#include "screens/courses/SupAffCours.h"

class QWidget;

namespace velcor::ecrans {

struct ServicesActionsSelectionType {
  // The duration pop-up under a control: true and the duration (slots) when one was chosen.
  TCrochet<bool(QWidget* controle, uint32_t& duree)> ChoisirDuree{"ServicesActionsSelection.ChoisirDuree",
                                                                  "screens/courses/BrancherActionsCours", false};
  // The grouping window, proposed the grouping of the list's current course: true and the name (an
  // empty name ungroups) when validated.
  TCrochet<bool(std::string& nom)> SaisirGroupementCours{"ServicesActionsSelection.SaisirGroupementCours",
                                                         "screens/courses/BrancherActionsCours", false};
  // The memo entry (title key, label key, at most 255 characters): true when validated.
  TCrochet<bool(std::string& texte)> SaisirMemo{"ServicesActionsSelection.SaisirMemo",
                                                "screens/courses/BrancherActionsCours", false};
  // The placement-properties window: may the place become variable, the session kinds allowed (bit
  // n: kind n), and the proposal in and the answer out; true when validated.
  TCrochet<bool(bool placeModifiable, uint8_t permises, bool& variable, uint8_t& seances)> ChoisirProprietesPlacement{
      "ServicesActionsSelection.ChoisirProprietesPlacement", "screens/placement/FichePlacement", false};
};
extern ServicesActionsSelectionType ServicesActionsSelection;

// ---- Duplication ----
bool DupliquerSelectionCours();
bool DupliquerListeCours(const TListeCours& liste);

// ---- Values chosen by the course list (the list already widened to fractions) ----
// Record numbers of the weighting, typology (0 none) or site.
bool ModifierPonderationCours(const TListeCours& liste, uint32_t ponderation);
bool ModifierPonderationT2Cours(const TListeCours& liste, uint32_t ponderation);
bool ModifierTypologieCours(const TListeCours& liste, uint32_t typologie);
bool ModifierSiteCours(const TListeCours& liste, uint32_t site);
bool ModifierEffectifCours(const TListeCours& liste, int32_t effectif);

// ---- Groupings ----
bool GrouperSelectionCours();
bool DegrouperSelectionCours();
// `regroupement`: record number of the grouping, 0 for none.
bool AffecterRegroupementCours(const TListeCours& liste, uint32_t regroupement);
bool GrouperCoursExtraitsAuto();
// The grouping's name cut to its first 8 characters, looked up and created when absent; its record
// number, 0 when it could not be made.
uint32_t RegroupementDeNom(const std::string& nom);

// ---- Duration ----
bool ModifierDureeSelection(QWidget* controle, bool silencieux);
// `mode` 1 when the grid resizes a block (no report), 0 from the menus; `cote` the resized side.
// The list's vanished courses are replaced by their whole courses afterwards.
bool AppliquerDureeCours(bool silencieux, uint8_t mode, TListeCours& liste, uint32_t duree, uint8_t cote);

// ---- Placement properties ----
// The tags of the five menu entries: variable place from 10, session kind = tag mod 10.
bool ModifierProprietesPlacementSelection(bool silencieux, bool variable, uint8_t seances);
bool ChoisirProprietesPlacementSelection(bool silencieux);
bool AppliquerProprietesPlacement(bool silencieux, const TListeCours& liste, bool variable, uint8_t seances);

// ---- Memo ----
bool AffecterMemoSelection(bool silencieux);
bool AppliquerMemoCours(bool silencieux, const TListeCours& liste, const std::string& texte);

// ---- Deletion ----
bool SupprimerCours(bool depuisSelection, bool silencieux);
bool SupprimerListeCours(bool silencieux, const TListeCours& liste);

// The message about protected courses left unchanged (nothing for 0).
void SignalerCoursProteges(int32_t nombre, const std::string& texteAdditionnel);
// A copy of the list with the fractions of each split course added (the split course stays).
TListeCours AjouterFractionsALaListe(const TListeCours& liste);

}  // namespace velcor::ecrans
