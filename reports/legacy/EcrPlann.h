#pragma once
// The older path's planning print dialog (`TFicheImprimerPlannings`): grids of resources against the
// slots of the chosen days, from the planning display or the weekly planning display. It edits one
// slot of the planning print settings (0 teachers, 1 diplomas, 2 rooms, 3 general; the content
// boxes in their fixed elements), chooses the resources, the weeks and the days, and the
// destination. It prints nothing: its opener runs the planning driver after a modal result 1.
//
// Saving needs a checked day: closing with none leaves the record as it was. A change of the record
// marks the user configuration modified (the record is part of it, not of the base).

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "reports/legacy/DialogueAncien.h"
#include "reports/legacy/ParametresImpressionPlannings.h"
#include "reports/legacy/PlanningImpression.h"

namespace velcor::rapports::ancien {

class TLogiqueImprimerPlannings : public TLogiqueDialogueAncien {
 public:
  explicit TLogiqueImprimerPlannings(TContexteDialogueAncien contexte);

  void Creer() override;    // FormCreate
  void Montrer() override;  // FormShow
  void Fermer() override;   // SauvegarderParametresPlannings
  void Abandonner() override { Clic("CancelBtn"); }
  void Clic(const std::string& nom) override;
  void Change(const std::string& nom) override;

  void AffecterLesValeurs();
  void NomDuFontRemplir();
  int32_t NombreJoursCoches() const;
  bool PagePlanningPaysage() const { return Coche("BtnPaysagePlanning"); }

  std::vector<uint8_t> CopieParametresImpressionPlannings;

 private:
  void Declarer();
  void Disposer();
  void AfficherContenuFamille(bool visible);
  void ActiverBoutonImprimer();
  void Legendes(bool visibles);
  void Orientation(bool portrait);
  void TitreClic(const std::string& nom);
  TypeParametresImpressionPlannings p_;
};

class TFicheImprimerPlannings : public TFicheDialogueAncien {
 public:
  TFicheImprimerPlannings(std::unique_ptr<TLogiqueImprimerPlannings> logique, QWidget* parent = nullptr);
  TLogiqueImprimerPlannings& Plannings() { return static_cast<TLogiqueImprimerPlannings&>(Logique()); }
};

std::unique_ptr<TLogiqueImprimerPlannings> LogiqueImprimerPlannings(TContexteDialogueAncien contexte, int32_t tag);
// The dialog shown modally over what the main window shows; answers its modal result (1 print or
// preview, 2 back).
int32_t OuvrirImprimerPlannings(QWidget* parent, int32_t tag, const TContexteDialogueAncien& contexte);

}  // namespace velcor::rapports::ancien
