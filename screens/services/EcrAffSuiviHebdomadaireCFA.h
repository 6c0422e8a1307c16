#pragma once
// The weekly follow-up page of the teachers (mode 12): beside the centre's teacher list, where the
// teachers are picked, one row per week of the year with the week's contribution and the hours of
// each category of the first selected teacher, the month cells of the monthly complementary hours,
// and under it the total rows chosen in its settings. A week's contribution is typed in its cell;
// the Editer menu's command gives one contribution to the selected weeks. Both change the
// contributions of every selected teacher. What it shows is computed by SuiviHebdomadaireCFA.

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzSortedStringList.h"
#include "foundation/Domaine.h"
#include "screens/services/SuiviHebdomadaireCFA.h"

class QCheckBox;
class QGroupBox;

namespace velcor::services {

class TFicheSuiviHebdomadaireCFA : public QWidget {
 public:
  explicit TFicheSuiviHebdomadaireCFA(QWidget* parent);

  QLabel* LabelMessageAucuneSelection;
  QWidget* PanelFenetreSuiviHebdomadaireCFA;
  QLabel* PanelTitreSuiviHebdomadaireCFA;
  QToolButton* BtnParam;
  controls::TOrzSortedStringList* ListeSuiviHebdomadaireCFA;
  controls::TOrzSortedStringList* ListeTotauxSuiviHebdomadaireCFA;

  std::vector<uint32_t> Enseignants;  // the selected teachers, in selection order
  TypeAffichageSuiviHebdomadaireProfesseur Affichage;
  std::vector<ColonneSuivi> Colonnes;
  std::vector<int32_t> LignesTotaux;
  bool AvecHCM = false;

  // Reads the teachers picked in the list and shows them again.
  void Rafraichir();
  void InitialiserListes();
  // The weeks of the selected rows of the week list.
  TypeDomaineHebdomadaire SemainesSelectionnees() const;
  // The first selected teacher current and its accounting computed (false without one).
  bool CalculerSuiviEnseignantSelectionne() const;
  // The in-place change of a week's contribution, and the entry for the selected weeks.
  bool ModifierApportCelluleSuivi(int32_t semaine, int col, int row);
  void AffecterApportSemainesSelectionnees();
  // The courses of a category of the centre in the week of a row (one teacher shown).
  void OuvrirDetailSuivi(const std::string& categorie, controls::TOrzStringList* l, int col, int row);
  void BtnParamClick();
  // The hint of a cell of the week list (the week's dates on the week column, nothing elsewhere) and
  // whether a click on it opens courses (a category's value cell, one teacher shown).
  std::string BulleSuivi(int col, int row) const;
  bool CelluleCliquableSuivi(int col, int row) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DessinerCellule(controls::TOrzStringList* l, int row, const platform::TRect& r, controls::TListOrzDrawState etat,
                       ColonneSuivi c);
  void DessinerTotal(controls::TOrzStringList* l, int row, const platform::TRect& r, ColonneSuivi c);
  void Disposer();
  bool relaisSouris_ = false;
};

// The settings of the follow-up: its optional columns, its total rows and where the realised period
// ends.
class TFicheParamSuiviHebdomadaireCFA : public controls::TFicheModale {
 public:
  explicit TFicheParamSuiviHebdomadaireCFA(QWidget* parent = nullptr);
  QGroupBox* GB_Options;
  QCheckBox *CheckBoxRealise, *CheckBoxSelection, *CheckBoxTotal, *CheckBoxT2Th, *CheckBoxT2Realise, *CheckBoxEcartT2,
      *CheckBoxT2Programme;
  QRadioButton *RBSemainePrecedente, *RBSemaineCourante, *RBSemaineFiltre;
  QWidget* BtnFermer;
  void BasculerOption(int32_t bit, bool coche);
  void ChoisirPeriodeRealise(uint8_t periode);
};

// A contribution typed in a small window (hundredths); true when validated.
bool SaisirApport(int32_t& valeur);
// The window, replaceable where no one can answer it.
extern std::function<bool(int32_t& valeur)> SaisieApportSuivi;

class TFicheSaisieQuotite : public controls::TFicheModale {
 public:
  explicit TFicheSaisieQuotite(int32_t valeur, QWidget* parent = nullptr);
  QLabel* PanelSaisieQuotite;
  QWidget *BtnAnnuler, *BtnValider;
  int32_t Valeur;
  // The in-place entry over the panel.
  void SaisirSurPanel();
};

// The page shown, or nullptr.
TFicheSuiviHebdomadaireCFA* FicheSuiviHebdomadaireCFA();
// The week of the first selected row of the follow-up's week list when `liste` is that list; 0 else.
int32_t SemaineSuiviDeListe(const controls::TOrzStringList* liste);

}  // namespace velcor::services
