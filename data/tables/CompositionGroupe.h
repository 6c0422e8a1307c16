#pragma once
// The composition of a group as its list shows it (one row per resource below the group, in the
// resources' first index order, with its label and headcount), and the adding and removing of a
// group's components with the messages that explain a refusal and the notice about the courses in
// limited access that keep their former components.
//
// The group commands themselves (test, add, may remove, remove), the collection of the group's
// courses in limited access, the notice and the rebuilding of the current course's description
// belong to other units: they come through `ServicesComposition`.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/EnsembleCardinaux.h"
#include "foundation/Crochet.h"

// A composition message through the data floor's message box.
int32_t MessageCompositionParDefaut(const std::string& titre, const std::string& texte, uint8_t genre, uint8_t boutons);

struct ServicesCompositionGroupeType {
  // 0 when the component may be added; 2 it is linked, 3 it would have a course twice, 4 its
  // unavailabilities forbid it; any other value a refusal without a message (1 while unset).
  TCrochet<uint8_t(uint32_t groupe, uint32_t composante)> TesterAjoutComposanteAuGroupe{
      "ServicesComposition.TesterAjoutComposanteAuGroupe", "data/tables/CompositionGroupe", uint8_t{1}};
  TCrochet<bool(uint32_t groupe, uint32_t composante)> AjouterComposanteAuGroupe{
      "ServicesComposition.AjouterComposanteAuGroupe", "data/tables/CompositionGroupe", NonBranche};
  TCrochet<bool(uint32_t groupe, uint32_t composante)> PeutSoustraireComposanteDuGroupe{
      "ServicesComposition.PeutSoustraireComposanteDuGroupe", "data/tables/CompositionGroupe", false};
  TCrochet<bool(uint32_t groupe, uint32_t composante)> SoustraireComposanteDuGroupe{
      "ServicesComposition.SoustraireComposanteDuGroupe", "data/tables/CompositionGroupe", NonBranche};
  // The group's courses in limited access for the connected user, added to the set.
  TCrochet<void(uint32_t groupe, EnsembleCardinaux& cours)> CollecterCoursEnAccesLimite{
      "ServicesComposition.CollecterCoursEnAccesLimite", "courses/AccesLimitesCours", SansEffet};
  // The notice naming how many of the group's courses kept their former components.
  TCrochet<void(int32_t nombreCours, const std::string& texte)> AvertirCoursNonModifies{
      "ServicesComposition.AvertirCoursNonModifies", "screens/admin/BrancherClient", SansEffet};
  // Unset, no description is rebuilt (there is no selection to show).
  TCrochet<void()> RecalculerDescriptionCours{"ServicesComposition.RecalculerDescriptionCours", "grid/ModulesGrille",
                                              SansEffet};
  // The message box with its title; unset, the data units' box (no title).
  TCrochet<int32_t(const std::string& titre, const std::string& texte, uint8_t genre, uint8_t boutons)> Message{
      "ServicesComposition.Message", "screens/admin/BrancherClient", Repli(&MessageCompositionParDefaut)};
};
extern ServicesCompositionGroupeType ServicesComposition;

// The unit's start gives the composition the group commands of the resource units
// (data/tables/ComposantesGroupes.h, which take the component first); its end takes them back.
void InitialiserModuleCompositionGroupe();
void FinaliserModuleCompositionGroupe();

// Rows of the composition: true when the selection (resource record numbers) holds exactly one
// resource and it is a group; its rows are then rebuilt and the group remembered.
bool PreparerCompositionGroupe(const EnsembleCardinaux& selection);
// No rows and no group (a selection that is not one group, or the display hidden).
void ViderCompositionGroupe();
uint32_t GroupeDeLaComposition();
int32_t NombreLignesComposition();
// Rows from 1: the resource table is left on the row's resource. A TD group reads "<class> <partition>
// code name", an option "<class> code name", any other kind its name; empty for a row out of range.
std::string LibelleLigneComposition(int32_t ligne);
std::string EffectifLigneComposition(int32_t ligne);

// Answer whether the component was added (removed); refusals are explained by a message.
bool AjouterComposanteAuGroupeAvecMessages(uint32_t groupe, uint32_t composante);
bool RetirerComposanteDuGroupeAvecMessages(uint32_t groupe, uint32_t composante);
// The selection holds record numbers of the resource relations (group, component). After the user
// confirms, every selected component is removed from its group; answers the number removed.
int32_t ConfirmerRetraitComposantes(const EnsembleCardinaux& relations);
