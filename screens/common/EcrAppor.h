#pragma once
// `TFicheApport`: a small modal dialog that asks one value and gives it to every selected element
// of the current data page. On the teachers page it sets, by its mode, the annual contribution, the
// annual T1 or T3, the months of work, the maximum T1 per week or per cycle or the monthly
// contribution of each selected teacher through the teacher setters (values in hundredths of an
// hour, the months as a number 1..12); on the modules and curricula page it hands the hours to the
// sheet that opened it (`SaisirDureeApports`). A teacher a setter refuses (not a teacher, no right,
// server refusal) is left as he is, silently.
//
// `SaisieApport` is the dialog's logic without widgets: the initial value of a mode, its texts, the
// months' range check and the teachers' setters; the form shows it and runs the in-place entries.

#include <QLabel>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"

namespace velcor::ecrans {

// The modes (1 is the weekly follow-up's own entry, not this dialog's).
inline constexpr uint8_t kApportAnnuel = 0;
inline constexpr uint8_t kApportT1 = 2;
inline constexpr uint8_t kApportT3 = 3;
inline constexpr uint8_t kApportNombreMois = 4;
inline constexpr uint8_t kApportT1MaxSemaine = 5;
inline constexpr uint8_t kApportT1MaxCycle = 6;
inline constexpr uint8_t kApportMensuel = 7;
inline constexpr uint8_t kApportDureeApports = 8;

class SaisieApport {
 public:
  uint8_t Mode = kApportAnnuel;
  // Minutes in every mode but the months', where it is the number of months.
  int32_t Valeur = 0;

  // The value the mode starts from: the default status's contributions (hundredths read as
  // minutes; 0 without a default status), the base's default months of work, else 0.
  void Initialiser();
  std::string Titre() const;
  std::string Libelle() const;
  // The value as the box shows it: a duration text, or the number of months.
  std::string TexteValeur() const;
  bool EnMois() const { return Mode == kApportNombreMois; }
  // A validated number of months: refused outside 1..12 with "EcrApporNBMoisFourchette" (the value
  // stays); true when taken.
  bool PrendreMois(int32_t mois);
  // The mode's setter on the current resource (the resource table on it); true when it changed.
  bool AppliquerEnseignantCourant() const;
  // For each relation of the teachers list, the resource made current and the setter called; the
  // number of teachers changed.
  int32_t AppliquerEnseignants(const std::vector<uint32_t>& relations) const;
};

class TFicheApport : public controls::TFicheModale {
 public:
  explicit TFicheApport(QWidget* parent = nullptr);

  QWidget* PanelApportService;
  QWidget* PanelPrincipal;
  QLabel* LabelAffecter;
  controls::TOrzPanel* PanelApport;
  controls::TOrzSpeedButton* BtnValider;
  controls::TOrzSpeedButton* BtnAnnuler;

  SaisieApport Saisie;
  // What the modules and curricula page does with the validated hours (minutes), given by the sheet
  // that opened the dialog; nothing is changed there without it.
  std::function<void(int32_t minutes)> AppliquerDuree;

  // The mode's initial value and texts.
  void FormShow();
  // The in-place entry over the value box; Escape ends the entry, not the dialog.
  void PanelApportClick();
  // Gives the value to the selection of the current page, then closes with OK.
  void BtnValiderClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AfficherTextes();
};

// The teachers page's entry in a mode (-1: the dialog's default), modal.
void SaisirApportEnseignants(int32_t mode);
// The hours of the selected contributions of a sheet: the dialog in its hours mode, whose validation
// calls `appliquer` with the minutes entered and refreshes the current view. True when validated.
bool SaisirDureeApports(const std::function<void(int32_t minutes)>& appliquer);

}  // namespace velcor::ecrans
