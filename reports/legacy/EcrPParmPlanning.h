#pragma once
// The older path's timetable print dialog (`TFicheParamImpORZPlanning`): one grid per resource and
// per week for the teachers, diplomas or rooms a planning display shows. It edits the slot of the
// printed kind in the timetable print settings (the course-block content boxes in their fixed
// slots: teachers 0, diplomas 1 and 2, "TD" 3, options 4, rooms 5), chooses the resources (the
// selection, the extraction or all) and the weeks, and the destination (printer or preview). It
// prints nothing: its opener runs the timetable driver after a modal result 1.
//
// Closing it by any button saves the controls into the record and the print state; when the record
// then differs from its copy taken at showing, the user configuration is marked modified (the
// record is not part of the base).

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "reports/legacy/DialogueAncien.h"
#include "reports/legacy/ParametresImpressionGrilles.h"

namespace velcor::rapports::ancien {

class TLogiqueParamImpORZPlanning : public TLogiqueDialogueAncien {
 public:
  explicit TLogiqueParamImpORZPlanning(TContexteDialogueAncien contexte);

  void Creer() override;      // FormCreate
  void Montrer() override;    // FormShow
  void Fermer() override;     // FormSauvegarde
  void Abandonner() override { Clic("BtnAnnuler"); }
  void Clic(const std::string& nom) override;
  void Change(const std::string& nom) override;

  void AffecterLesValeurs();
  void NomDuFontRemplir();
  int32_t Slot() const;

  // The record's bytes when the form was shown.
  std::vector<uint8_t> CopieParametresImpressionGrilles;

 private:
  void Declarer();
  void ChargerBoites(int32_t slotDiplomes);
  void SauverBoites();
  void DependancesContenu();
  void NFoisMChange();
  void AvecLigneClick();
  void BtnParSemaineClick();
  void Orientation(bool portrait);
  void TitreClic(const std::string& nom);
  TypeParametresImpressionGrilles g_;
};

class TFicheParamImpORZPlanning : public TFicheDialogueAncien {
 public:
  TFicheParamImpORZPlanning(std::unique_ptr<TLogiqueParamImpORZPlanning> logique, QWidget* parent = nullptr);
  TLogiqueParamImpORZPlanning& Parametres() { return static_cast<TLogiqueParamImpORZPlanning&>(Logique()); }
};

// The logic over a context for the family `tag`.
std::unique_ptr<TLogiqueParamImpORZPlanning> LogiqueParamImpORZPlanning(TContexteDialogueAncien contexte, int32_t tag);
// The dialog shown modally for the family `tag` (1 teachers, 2 diplomas, 3 rooms) over what the main
// window shows; answers its modal result (1 print or preview, 2 back). The printer set-up button
// opens the older path's set-up dialog; a change marks the program's user configuration.
int32_t OuvrirParamImpORZPlanning(QWidget* parent, int32_t tag, const TContexteDialogueAncien& contexte);

}  // namespace velcor::rapports::ancien
