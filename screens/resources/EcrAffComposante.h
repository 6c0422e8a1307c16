#pragma once
// The components of the one selected group (its classes, parts and options) with their headcounts,
// shown beside the groups list as a display mode of the groupings page. The creation row adds
// components chosen in the pop-up selection (classes with their parts and options as a tree);
// deleting rows takes the components out of the group after the user confirms. Both are refused in
// consultation mode, where the list has no creation row and no deletion.
//
// The rows are the composition's (data/tables/CompositionGroupe.h), rebuilt at each refresh from
// the groups list's selection: exactly one group gives its rows, anything else shows the message
// "select one group" in place of the list.

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzSortedStringList.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

class TFicheAffichageComposantes : public QWidget {
 public:
  TFicheAffichageComposantes();
  QWidget* PanelAffichageComposantes;
  QWidget* PanelListeComposantes;  // the list window: title over the list
  QLabel* TitreListeComposantes;
  controls::TOrzSortedStringList* ListeComposantes;
  QLabel* LabelMessageAucuneSelection;

  void DefinirColonnes();
  void Rafraichir();
  void Disposer();
  // The component (resource record number) of a data row (from 1); 0 outside.
  uint32_t ComposanteDeLigne(int32_t ligne) const;
};

// The form while the display is shown; nullptr otherwise.
TFicheAffichageComposantes* FicheAffichageComposantes();

// The display-mode entries.
void AfficherComposantes(QWidget* hote, int32_t element);
void MasquerComposantes();
void RafraichirComposantes(bool argument = false);
void DimensionnerComposantes();
shell::TModeAffichage ModeComposantes();

// The title of the list: the group's name when exactly one group is selected, else "Composantes".
std::string TitreComposantes(bool unGroupe, const std::string& nomGroupe);

// Adds the chosen components (resource record numbers) to the shown group, each through the group
// commands (a refused one explains itself and the others are still tried); when any was added, the
// base is marked modified, the display refreshed, the groups' extraction re-applied and the groups
// sorted again. Answers the number added.
int32_t AjouterComposantesAuGroupe(const std::vector<uint32_t>& composantes);
// Takes the components of the selected rows out of the shown group after the user confirms.
// Answers the number removed.
int32_t RetirerComposantesSelectionnees();

}  // namespace velcor::ecrans
