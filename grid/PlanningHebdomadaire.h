#pragma once
// The weekly planning display mode (`TFicheAffichagePlanningHebdomadaire`): the timetable of the list's
// current resource week after week, one line per week shown, each holding the days shown slot by
// slot. Days run down the rows and weeks across when the orientation preference `JoursVerticaux` is
// set, the other way otherwise. A week title tells the week's dates in a hint, once per title.

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <cstdint>

#include "grid/DispositionPlanning.h"

class TGrilleZoom;

class TFicheAffichagePlanningHebdomadaire : public QWidget {
 public:
  TFicheAffichagePlanningHebdomadaire();
  ~TFicheAffichagePlanningHebdomadaire() override;

  QWidget* PanelPlanningHebdomadaire;
  QLabel* TitrePlanningHebdomadaire;
  QLabel* LabelMessageAucuneSelection;
  QToolButton* BtnConfigurer;
  QToolButton* FBtnAfficherParente;
  QPushButton* BtnCoursNonPlaces;
  TGrilleZoom* Grille;

  uint32_t RessourceAffichee = 0;
  uint8_t GenreRessourceAffichee = 0;
  TSuiviTitreSemaine SuiviAide;

  void AfficherSemainesRessource(uint32_t ressource);
  void TitresJoursHebdomadaire();
  void MettreAJourTitreHebdomadaire();
  void MettreAJourBoutonParente();
  void MettreAJourBoutonCoursNonPlaces();
  void PanelPlanningHebdomadairePreResize();
  void AfficherParenteOnClick();
  void BtnConfigurerClick();
  // The hint of a week title (its line), told only when the pointer reaches another title; the text
  // shown, empty when none.
  std::string SurvolTitreSemaine(int32_t titre);
  // The week of a line (0 when out of range).
  int32_t SemaineDeLigne(int32_t ligne) const;
  // The kinship preferences written back and the grid freed, at once when the mode is hidden.
  void Liberer();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::vector<int32_t> semaines_;
};

void AfficherPlanningHebdomadaire(QWidget* parent);
void MasquerPlanningHebdomadaire();
void RafraichirPlanningHebdomadaire();
void DimensionnerPlanningHebdomadaire();
bool PlanningHebdomadaireAffiche();
TFicheAffichagePlanningHebdomadaire* FichePlanningHebdomadaire();
// The week text of a hint: "Semaine", the week's label and the dates of its working days.
std::string TexteSemainePlanning(int32_t semaine);
