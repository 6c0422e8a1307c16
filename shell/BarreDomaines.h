#pragma once
// The main window's week bar: week-set editors stacked in a bar along the bottom of the window,
// sharing their fonts, first day and left edge, the first one carrying the month strip. The
// presets, calendar choice and editing buttons of the full week-set panel are not part of it.

#include <QWidget>
#include <string>
#include <vector>

#include "controls/VCLEdDom.h"
#include "platform/ui/Canevas.h"

namespace velcor::shell {

class TBarreDomaines : public QWidget {
 public:
  explicit TBarreDomaines(QWidget* parent = nullptr);

  // Recreates that many editors (ignored when unchanged or not positive); no editor is active.
  void SetNombreDomaines(int n);
  int NombreDomaines() const { return static_cast<int>(domaines_.size()); }
  // The n-th editor, 1-based; nullptr outside the range.
  controls::TCustomDomaine* GetDomaine(int n) const;
  // Editor titles, line j for editor j + 1.
  void SetLibelleDomaines(const std::vector<std::string>& libelles);
  std::vector<std::string> LibelleDomaines() const;
  void SetLeftDomaines(int x);
  int LeftDomaines() const { return leftDomaines_; }
  // First day of the school year as a short date text; a text that is not a date is ignored.
  void SetPremierJour(const std::string& texte);
  void SetFeriesSurCroixSouples(bool b);
  void SetSur1Chiffre(bool b);
  void SetPolice(const platform::Police& p);
  void SetPoliceMois(const platform::Police& p);
  void SetPoliceNombres(const platform::Police& p);
  const platform::Police& Police() const { return police_; }
  const platform::Police& PoliceNombres() const { return policeNombres_; }
  void SetCouleurFondMois(platform::TColor c);
  // Calendars of the base (the panel keeps their count and the chosen one, -1 for none).
  void SetNombreCalendriers(int n);
  int NombreCalendriers() const { return nombreCalendriers_; }
  void SetItemIndexCalendriers(int n);
  int ItemIndexCalendriers() const { return itemIndexCalendriers_; }
  int ItemIndexDomaines() const { return itemIndexDomaines_; }

  // The events of every editor, with the editor's 1-based number.
  std::function<void(int)> SurPreModificationDomaine, SurPostModificationDomaine, SurSaisieValeurHorsInterval;
  std::function<std::string(int domaine, int semaine)> SurAccederInfoFantome;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  std::vector<controls::TCustomDomaine*> domaines_;
  std::vector<std::string> libelles_;
  platform::Police police_, policeMois_, policeNombres_;
  platform::TColor couleurFondMois_ = 8454143;
  std::string premierJour_;
  int leftDomaines_ = 125;
  bool feriesSurCroixSouples_ = false, sur1Chiffre_ = false;
  int nombreCalendriers_ = 0, itemIndexCalendriers_ = -1, itemIndexDomaines_ = -1;
};

}  // namespace velcor::shell
