#pragma once
// `TFicheImpressionPatienter`: the wait window shown while reports are printed or files generated,
// with a picture, an optional text over a red gauge, and an interrupt button that asks for
// confirmation. The printing code drives it through `IProgression`.

#include <QLabel>
#include <string>

#include "controls/FicheAttente.h"
#include "controls/KvPatience.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "controls/VclJauge.h"

namespace velcor::controls {

class TFicheImpressionPatienter : public TFicheAttente, public IProgression {
 public:
  TFicheImpressionPatienter(QWidget* owner, const std::string& texte, bool avecJauge);
  ~TFicheImpressionPatienter() override;

  TOrzPanel* Panel;
  QLabel* Image1;
  TOrzPanel* PanelInterrompre;
  TOrzSpeedButton* Interrompre;
  TOrzPanel* PanelJauge;
  QLabel* LabelGeneration;
  TJauge* Jauge;

  // Asks whether to interrupt (once the answer was Yes, further clicks do nothing).
  void InterrompreClick();

  bool Interrompu() override { return interrompu_; }
  void FixerTexte(const std::string& texte) override;
  void FixerProgression(std::uint32_t valeur) override { Jauge->SetProgress(valeur); }
  void FixerDepart(std::uint32_t valeur) override { Jauge->SetDepart(valeur); }
  void FixerArrivee(std::uint32_t valeur) override { Jauge->SetArrive(valeur); }
  void Avancer(std::uint32_t pas) override { Jauge->SetProgress(Jauge->Progress() + pas); }
  void Afficher() override { AfficherEtPeindre(); }
  void Cacher() override { hide(); }

 private:
  bool interrompu_ = false;
};

}  // namespace velcor::controls
