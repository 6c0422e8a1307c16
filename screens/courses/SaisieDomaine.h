#pragma once
// The week-domain entry window `TFicheSaisieDomaine`: when a change typed in the week bar cannot be
// applied to one course as it is, the user chooses the course's weeks again — its week domain or
// number of lessons (mode 2), its placed weeks (mode 3) or a resource's presence weeks in it (mode 4) —
// or makes it cumulable, or takes the course (or the resource) away. It only collects the answer; the
// caller applies it. Which buttons may close it is `BoutonsSaisieDomaine`, a plain function that tests
// drive by mode.

#include <QDialog>
#include <cstdint>
#include <functional>

#include "controls/ObjetDomaine.h"
#include "foundation/Domaine.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace velcor::ecrans {

struct EntreesBoutonsSaisie {
  uint8_t Mode = 2;
  bool SemainesVides = false;
  bool Cumulable = false;
  // The trial check of the change (0 applies, 1 nothing to change, 2 or 3 refused), asked only when
  // the other rules have not decided.
  std::function<uint8_t()> Controle;
};
struct EtatBoutonsSaisie {
  bool Enlever = false;
  bool Valider = false;
};
EtatBoutonsSaisie BoutonsSaisieDomaine(const EntreesBoutonsSaisie& e);

class TFicheSaisieDomaine : public QDialog {
 public:
  explicit TFicheSaisieDomaine(QWidget* parent = nullptr);
  ~TFicheSaisieDomaine() override;

  void Initialiser(uint8_t mode, bool avecValeur, bool masquerEnlever, bool diagnostic,
                   const TypeDomaineHebdomadaire& bloquantes, const TypeDomaineHebdomadaire& autresMotifs,
                   const TypeDomaineHebdomadaire& feriees, const TypeDomaineHebdomadaire& semaines, int32_t valeur,
                   controls::TCustomDomaine* source);
  void VerifierValidationPossible();
  uint8_t Mode() const { return mode_; }
  bool Suppression() const { return suppression_ != 0; }

  QTextEdit* LabelMessage;
  controls::TObjetDomaine* DomaineEnSaisie;
  QCheckBox* CheckBoxRendreCumulable;
  QLabel* LabelAide;
  QLabel* Label1;
  QPushButton* BoutonAnnuler;
  QPushButton* BtnEnlever;
  QPushButton* BoutonValider;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void DisposerBoutons();
  uint8_t mode_ = 2;
  uint8_t suppression_ = 0;
};

// Opens the window modally; true when it closed with OK. Then `semaines` takes the first editor's
// weeks, and with `avecValeur` `valeur` its number and `cumulable` the check box; `suppression` tells
// whether the remove button closed it. On Cancel nothing is written.
bool EditerPeriode(uint8_t mode, bool avecValeur, controls::TCustomDomaine* source, bool& cumulable, bool& suppression,
                   bool masquerEnlever, bool diagnostic, const TypeDomaineHebdomadaire& bloquantes,
                   const TypeDomaineHebdomadaire& autresMotifs, const TypeDomaineHebdomadaire& feriees,
                   TypeDomaineHebdomadaire& semaines, int32_t& valeur);

// The window while it is open (tests drive it through this), nullptr otherwise; and what runs once it
// is shown (tests answer it there).
extern TFicheSaisieDomaine* FicheSaisieDomaine;
inline std::function<void(TFicheSaisieDomaine&)> SurFicheSaisieDomaineMontree;

}  // namespace velcor::ecrans
