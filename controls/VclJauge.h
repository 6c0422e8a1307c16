#pragma once
// `TJauge`: a bar between a start and an end value, with optional figures for the start, the end,
// the current value and the rest. A value outside the range is refused, not clipped. Its parts are
// laid out again (`Disposer`) after every change and resize, so that each paint shows them in place.

#include <QLabel>
#include <cstdint>

#include "controls/OrzPanel.h"

namespace velcor::controls {

class TJauge : public TOrzCustomPanel {
 public:
  explicit TJauge(QWidget* parent = nullptr);

  platform::TColor CouleurDroite() const { return couleurDroite_; }
  void SetCouleurDroite(platform::TColor c);
  platform::TColor CouleurFond() const { return couleurFond_; }
  void SetCouleurFond(platform::TColor c);
  platform::TColor CouleurGauche() const { return couleurGauche_; }
  void SetCouleurGauche(platform::TColor c);
  std::uint32_t Depart() const { return depart_; }
  void SetDepart(std::uint32_t v);
  std::uint32_t Arrive() const { return arrive_; }
  void SetArrive(std::uint32_t v);
  std::uint32_t Progress() const { return progress_; }
  void SetProgress(std::uint32_t v);
  bool DepartVisible() const { return departVisible_; }
  void SetDepartVisible(bool b);
  bool ArriveVisible() const { return arriveVisible_; }
  void SetArriveVisible(bool b);
  bool ProgressVisible() const { return progressVisible_; }
  void SetProgressVisible(bool b);
  bool ResteVisible() const { return resteVisible_; }
  void SetResteVisible(bool b);

  void Disposer();

  // Parts, owned by the gauge.
  TOrzPanel* Cadre;
  TOrzPanel* PartieFaite;
  TOrzPanel* PartieReste;
  TOrzPanel* Marqueur;
  QLabel* ChiffreDepart;
  QLabel* ChiffreArrive;
  QLabel* ChiffreProgress;
  QLabel* ChiffreReste;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Actualiser();
  void Colorer();
  void Montrer(QLabel* chiffre, bool visible, std::uint32_t valeur);
  platform::TColor couleurDroite_ = platform::clBlack;
  platform::TColor couleurFond_;
  platform::TColor couleurGauche_ = platform::clBlack;
  std::uint32_t depart_ = 0;
  std::uint32_t arrive_ = 10;
  std::uint32_t progress_ = 0;
  bool departVisible_ = true;
  bool arriveVisible_ = true;
  bool progressVisible_ = false;
  bool resteVisible_ = false;
};

}  // namespace velcor::controls
