#pragma once
// The two dialogs that host the course display choices (`ChoixAffichageCours`):
// - `TFicheChoixAffichagePlanning` ("Informations dans les cours"), opened by a timetable grid's
//   settings button: the two choice windows one under the other and a close button;
// - `TFicheConfigurerPlanning` ("Configurer le planning"), opened by the plannings: the first and last
//   days shown and how many at once, with the two choice windows side by side. Its close button is
//   the default and the cancel button and ends it with the OK result; only the window's frame
//   cancels (the three day choices are then to be discarded by the caller; the other choices are
//   already applied).

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

class TFicheChoixAffichageCoursAffichage;
class TFicheChoixAffichageCoursOrdre;

class TFicheChoixAffichagePlanning : public QDialog {
 public:
  // `zoom`: opened from the zoom window (its own title).
  TFicheChoixAffichagePlanning(bool zoom, bool sitesActifs, uint8_t genreRessource, QWidget* parent = nullptr);
  ~TFicheChoixAffichagePlanning() override;

  QWidget* PanelChoixAffichageCoursAffichage;
  QWidget* PanelChoixAffichageCoursOrdre;
  QPushButton* BtnFermer;
  TFicheChoixAffichageCoursAffichage* ChoixAffichage;
  TFicheChoixAffichageCoursOrdre* ChoixOrdre;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  bool parCadre_ = false;
};

class TFicheConfigurerPlanning : public QDialog {
 public:
  // `zoom`: the timetable display mode is shown; `avecJours`: opened from the weekly planning.
  TFicheConfigurerPlanning(bool zoom, bool avecJours, bool sitesActifs, uint8_t genreRessource,
                           QWidget* parent = nullptr);
  ~TFicheConfigurerPlanning() override;

  QComboBox* PremierJour;
  QComboBox* DernierJour;
  QComboBox* NombreJours;
  QGroupBox* GroupBox1;
  QLabel* JourAAfficher;
  QLabel* Label22;
  QLabel* Label21;
  QWidget* PanelChoixAffichageCoursAffichage;
  QWidget* PanelChoixAffichageCoursOrdre;
  QPushButton* BtnFermer;
  TFicheChoixAffichageCoursAffichage* ChoixAffichage;
  TFicheChoixAffichageCoursOrdre* ChoixOrdre;

  void PremierJourChange();
  void DernierJourChange();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  bool parCadre_ = false;
};
