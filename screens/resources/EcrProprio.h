#pragma once
// The owner window: sets the owner (the 3-character code of a user) of the selected subjects (mode
// 0), students (1) or resources of the teacher, diploma and group lists (2). The owner changes at
// once each time the chosen code is a user's code; "Valider" and "Annuler" only close the window.
//
// `TProprio` holds what the window does without a widget (the codes offered, the current owner, the
// change on the selection) so a test drives it; `TFicheProprio` shows it.

#include <QComboBox>
#include <QLabel>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "foundation/Crochet.h"

namespace velcor::ecrans {

inline constexpr uint8_t kProprioMatieres = 0;
inline constexpr uint8_t kProprioEleves = 1;
inline constexpr uint8_t kProprioRessources = 2;

class TProprio {
 public:
  explicit TProprio(uint8_t mode) : mode_(mode) {}
  uint8_t Mode() const { return mode_; }
  // The users' codes in the users' first order, without the guest and without the users limited to
  // consultation on the server profile in use.
  static std::vector<std::string> CodesProposes();
  // The owner of the first selected item.
  std::string ProprietaireCourant() const;
  // Whether the connected user may choose (he administers the server profile in use).
  static bool Modifiable();
  // The selected items of the mode (record numbers of subjects, students or resources).
  std::vector<uint32_t> Selection() const;
  // A text that is a user's code becomes the owner of every selected item; false otherwise.
  bool Changer(const std::string& code);

 private:
  uint8_t mode_;
};

class TFicheProprio : public controls::TFicheModale {
 public:
  explicit TFicheProprio(uint8_t mode, QWidget* parent = nullptr);
  TProprio Logique;
  QLabel* LabelProprietaire;
  QComboBox* ComboBoxProprietaire;
  QWidget* BtnValider;
  QWidget* BtnAnnuler;
  void FormShow();
  void ComboBoxProprietaireChange();

 private:
  bool remplissage_ = false;
};

// What the students' screens give: the list of the students of a part sorted again (after an
// owner change when the students are sorted by owner). Unset, there is no such list to sort.
struct ServicesProprioType {
  TCrochet<void()> RetrierEleves{"ServicesProprio.RetrierEleves", "screens/students", SansEffet};
};
extern ServicesProprioType ServicesProprio;

// The screen criterion of the subjects' and students' owner columns.
inline constexpr uint8_t kCritereProprietaireMatieres = 10;
inline constexpr uint8_t kCritereProprietaireEleves = 10;

// The mode of a kind of data: subjects 0, students 1, any other 2.
uint8_t ModeProprioDuGenre(uint8_t genreDonnees);
// The menu command: nothing without a selection of the current kind or in consultation mode;
// otherwise the window, then the teachers, diplomas and groups sorted again, and the subjects and
// the students when their first criterion is their owner.
void OuvrirProprietaire();
// The owner column of the teacher, diploma and group lists: the window in mode 2 at `coin` (screen
// point); true when closed with "Valider".
bool EditerProprietaireListe(QPoint coin);

}  // namespace velcor::ecrans
