#pragma once
// `TFicheProtection`: the access-rights window ("Droits d'accès") of the selected courses or of the
// selected rooms of the current list. It shows the owner box, the protection box and the users and
// user groups that may change the protected items, and forwards every change to its logic
// (screens/courses/DroitsAcces.h), which also writes what the user validates.
//
// `ModifierDroitsAcces` is the menus' "Modifier les droits d'accès ..." of the course and room
// pages; `EditerDroitsSalle` and `EditerDroitsCours` open the window on one room or course from its
// list's access or owner column;
// `ChoisirDroitsCreation` opens it in creation mode for the course creation window.

#include <QPoint>
#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/FicheModale.h"
#include "foundation/Crochet.h"
#include "screens/courses/DroitsAcces.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace velcor::controls {
class TOrzDrawList;
class TOrzPanel;
class TOrzSpeedButton;
}  // namespace velcor::controls

namespace velcor::ecrans {

class TFicheProtection : public controls::TFicheModale {
 public:
  explicit TFicheProtection(QWidget* parent = nullptr);

  // Reads the items and lays the window out (the form's show).
  void Preparer(const std::vector<uint32_t>& elements, bool pourRessources, bool creation, bool lectureSeule);

  controls::TOrzPanel* PanelPrincipal;
  QLabel* LabelProprietaire;
  QComboBox* ComboBoxProprietaire;
  QCheckBox* CheckProtege;
  controls::TOrzPanel* PanelUtilisateurs;
  QLabel* LabelUtilisateurs;
  controls::TOrzDrawList* ListeUtilisateurs;
  controls::TOrzPanel* PanelBoutons;
  controls::TOrzSpeedButton* BtnValider;
  controls::TOrzSpeedButton* BtnAnnuler;

  TDroitsAcces Logique;

  // The window's events, as the user would raise them.
  void ProtectionChange();
  void ComboBoxProprietaireChange();
  void ListeUtilisateursSurSelection(int32_t ligne);
  void BtnValiderClick();
  // Buttons' texts and state from the logic.
  void ValiderModification();

 private:
  void DisposerPanneaux();
  QImage coche_, cocheGrise_;
  bool miseAJour_ = false;
};

// Replaces how the window is run once prepared (tests drive it offscreen); unset, it is shown
// modally. Answers the modal result.
extern std::function<int(TFicheProtection&)> ExecuterFicheProtection;

// What the window asks of the screens above it, filled by the program's wiring.
struct ServicesProtectionType {
  // The rooms list sorted again when it is sorted on the protection column.
  TCrochet<void()> TrierSallesSurProtection{"ServicesProtection.TrierSallesSurProtection",
                                            "screens/resources/TrisListes", SansEffet};
};
extern ServicesProtectionType ServicesProtection;

// The access rights of the selection's courses (`pourCours`) or of the current list's selected
// resources; true when the user validated.
bool ModifierDroitsAcces(bool pourCours);
// The access rights of one room (read-only unless `modifiable`), the window's top-left corner at a
// screen point; true when it closed with its validate (or next) button.
bool EditerDroitsSalle(uint32_t salle, bool modifiable, QPoint coin);
// The same on one course, from the course list's owner column: read-only unless the user administers
// the base or owns the course.
bool EditerDroitsCours(uint32_t cours, QPoint coin);
// The window in creation mode: true when validated; the owner and rows are then in
// `DroitsDeCreation`.
bool ChoisirDroitsCreation();

}  // namespace velcor::ecrans
