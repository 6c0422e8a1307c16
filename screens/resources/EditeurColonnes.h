#pragma once
// The column editor: which catalogue columns a screen list shows, in which order, and their widths
// put back to their defaults. It edits one list kind at a time, the edited kind, which follows the
// data shown; every change is written into the catalogue at once and applied to the list on screen
// through its kind's slot (define the columns, apply the catalogue).
//
// The rules are plain functions over the catalogue (the elements are its record numbers); the form
// `TFicheEditionDesListes` only lays out the two-list selection and forwards its events. The form
// is not a window of its own: its main panel is docked in a host panel.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "columns/TablesColonnes.h"
#include "controls/OrzSelection.h"
#include "foundation/Crochet.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// What the editor asks of the teaching services, a floor above: the family duration columns of the
// services view by teacher (0 none, 1 by subject family, 2 by diploma family), read and set, the
// services on screen computed again with the new choice. Unset, the two boxes are not offered.
struct ServicesEditeurColonnesType {
  TCrochet<uint8_t()> DureesParFamille{"ServicesEditeurColonnes.DureesParFamille", "screens/services/BrancherServices",
                                       uint8_t{0}};
  TCrochet<void(uint8_t choix)> FixerDureesParFamille{"ServicesEditeurColonnes.FixerDureesParFamille",
                                                      "screens/services/BrancherServices", SansEffet};
  // The services on screen lay their columns out again from the catalogue (a column shown, hidden
  // or moved in the editor). Unset, they keep their columns until their next refresh.
  TCrochet<void()> RedisposerServices{"ServicesEditeurColonnes.RedisposerServices", "screens/services/BrancherServices",
                                      SansEffet};
};
extern ServicesEditeurColonnesType ServicesEditeurColonnes;

// The family duration choice after a click on a box: the subject box (tag 1) gives 1 unless the
// choice was 1, then 0; the diploma box gives 0 when it was 2, else 2.
uint8_t ChoixDureesParFamilleApresClic(uint8_t choix, bool caseMatiere);

// The edited kind (process-wide; subjects at start).
colonnes::TypeGenreListe GenreEditeColonnes();
void FixerGenreEditeColonnes(colonnes::TypeGenreListe genre);
// The list kind of the data shown (subjects 0, teachers 4, diplomas 8, students 12, groups 6, rooms 10,
// courses 14); false for data without one, the edited kind then staying as it was.
bool GenreListeDeGenreDonnees(shell::TypeGenreDonnees donnees, colonnes::TypeGenreListe& genre);
// The edited kind follows the current kind of data.
void ChoisirGenreEdite();

// The offered columns of the edited kind from position 1 in display order, hidden and shown.
struct ColonnesEditees {
  std::vector<uint32_t> Cachees;
  std::vector<uint32_t> Affichees;
};
ColonnesEditees ColonnesDuGenreEdite();
// A column may leave the shown list only when it is removable.
bool ColonnePeutPasser(uint32_t numero);
// The two lists applied: each hidden column loses its shown flag, each shown one gets it, and the
// list on screen takes the catalogue again.
void AppliquerColonnesEditees(const std::vector<uint32_t>& cachees, const std::vector<uint32_t>& affichees);
// Two shown columns that changed places (`haut` now above `bas`): their positions are exchanged, and
// the shown columns are renumbered when needed so that the order kept is the order shown.
void EchangerColonnesEditees(uint32_t haut, uint32_t bas, const std::vector<uint32_t>& affichees);
// Every column of the kind's static table present in the catalogue takes back its default widths.
void LargeursParDefautColonnes(colonnes::TypeGenreListe genre);
// The captions of a catalogue record.
std::string TitreCourtColonne(uint32_t numero);
std::string TitreLongColonne(uint32_t numero);

class TFicheEditionDesListes : public QWidget {
 public:
  TFicheEditionDesListes();

  QWidget* PanelPrincipal;
  QWidget* Panel1;
  QWidget* PanelBouton;
  QWidget* PanelCheckBoxFamille;
  QCheckBox* CheckBoxMatiere;
  QCheckBox* CheckBoxClasse;
  QLabel* PanelTitreOrigine;
  QLabel* PanelTitreDestination;
  controls::TOrzSelection* OrzSelectionColonnes;
  QPushButton* LargeursParDefaut;

  // Refills both lists from the catalogue.
  void RemplirEditionDesListes();
  void OrzSelectionColonnesListeChange();
  void OrzSelectionColonnesClic(uint32_t haut, uint32_t bas);
  void LargeursParDefautClick();
  // Either family box clicked: the choice changes, the base is marked modified, the services are
  // computed again and the lists refilled.
  void CheckBoxClasseMouseUp(bool caseMatiere);
  void PanelPrincipalPostResize();

 private:
  void AjouterColonnesListe(controls::TOrzStringList* liste, bool destination);
  bool remplissage_ = false;
};

// Docks the editor's main panel in the host (once) and gives it back.
void OuvrirEditionDesListes(QWidget* hote);
void FermerEditionDesListes();
TFicheEditionDesListes* FicheEditionDesListes();

}  // namespace velcor::ecrans
