#pragma once
// The options window of the courses of a resource: the order of the list (chronological or by
// course), the grouping of the totals (course typology or family of subjects, offered under each
// order and kept as one option), the optional columns and the three counting options. Every control
// writes its option the moment it changes (the user parameters, or the occupancy settings of the
// user configuration, which then mark the base modified); the display refreshes when it closes.
//
// Which controls a kind of data offers: students and groups only the room column; teachers the
// weighting, total and quota columns; classes the curriculum column, under the by-course typology
// choice and enabled only there.

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstdint>

namespace velcor::ecrans {

// Whether the curriculum (classes) or quota (teachers) box is enabled for the options.
bool CursusCoursDeRessourceActif(uint8_t genreDonnees, uint8_t ordre, uint8_t regroupement);

class TFicheParamCoursDeRessource : public QDialog {
 public:
  TFicheParamCoursDeRessource(uint8_t genreDonnees, QWidget* parent = nullptr);

  QPushButton* BtnFermer;
  QLabel* LabelColonnes;
  QLabel* LabelAfficher;
  QGroupBox* GB_Colonnes;
  QGroupBox* GB_Options;
  QCheckBox* CheckBoxComptabiliserJoursFeries;
  QCheckBox* CheckBoxComptabiliserCoursNonPlaces;
  QCheckBox* CheckBoxComptabiliserCoursExtrait;
  QCheckBox* CheckBoxColSalle;
  QCheckBox* CheckBoxColPonderation;
  QCheckBox* CheckBoxTotal;
  QCheckBox* CheckBoxCursus;
  QWidget* PanelChoixAffichage1;
  QWidget* PanelChoixAffichage2;
  QRadioButton* RBOrdreChrono;
  QRadioButton* RBTypologie1;
  QRadioButton* RBFamille1;
  QRadioButton* RBFamille2;
  QRadioButton* RBTypologie2;
  QRadioButton* RBParCumul;

  uint8_t Genre;

  void RBTypeAffichageClick(int tag);
  void RBNiveauClick(int tag);
  void CheckBoxColonneClick(uint8_t bit, bool coche);
  // The counting boxes: the option stored and the base marked modified.
  void CheckBoxComptabiliserJoursFeriesMouseUp();
  void CheckBoxComptabiliserCoursNonPlacesMouseUp();
  void CheckBoxComptabiliserCoursExtraitMouseUp();

 private:
  void CocherRegroupements();
  void ActiverCursus();
  void Disposer();
};

}  // namespace velcor::ecrans
