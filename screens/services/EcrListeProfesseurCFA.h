#pragma once
// The apprenticeship-centre teacher list, shown by four pages of the teachers (the statutory base,
// the weekly follow-up, where it only serves to pick teachers, the annual recapitulation, and the T3
// gaps supervision, whose columns are its own, SupervisionEcartsT3CFA): the
// columns of ColonnesProfesseursCFA for the page's context under two title rows (group titles over
// them) and a creation row, its rows the visible teachers. While it shows it is the teachers' list
// of the data area (its slot: define the columns, lay out, collect and restore the selection,
// refresh, leave). The recapitulation's button opens its options; a click on the base's group title
// there chooses the statutory or the updated annual base.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzSortedStringList.h"
#include "screens/resources/EditionListes.h"
#include "screens/services/ColonnesProfesseursCFA.h"

namespace velcor::services {

class TFicheListeProfesseursCFA : public QWidget {
 public:
  TFicheListeProfesseursCFA(QWidget* parent, ContexteCFA contexte);
  ~TFicheListeProfesseursCFA() override;

  ContexteCFA Contexte;
  QWidget* PanelTitreProfesseursCFA;
  QLabel* TitreSelectionListeProfesseursCFA;
  QToolButton* SButtonEditerColonnesProfesseurs;
  QLabel* LabelTitreProfesseursCFA;
  QLabel* ImageOeil;
  QWidget* PanelSousTitre;
  QLabel* LabelSousTitre;
  QToolButton* BtnParam;
  controls::TOrzSortedStringList* ListeProfesseursCFA;

  EtatListeCFA Etat() const;
  // The ranks of the columns defined, in their order.
  const std::vector<int32_t>& Rangs() const { return rangs_; }
  void DefinirColonnesProfesseursCFA(bool disposer);
  void DisposerListeProfesseursCFA();
  void ActualiserListeProfesseursCFA(bool garderSelection);
  std::vector<uint32_t> RelationsSelectionnees() const;
  void SelectionnerRelations(const std::vector<uint32_t>& relations);
  // The teachers (record numbers) of the selected rows, in row order.
  std::vector<uint32_t> EnseignantsSelectionnes() const;
  void MettreAJourTitre();
  // A left click on title row 0 at a display position (the choice of base in the recapitulation).
  void CliquerTitre(int32_t position, QPoint ecran);
  void BtnParamClick();

  // Called after the selection changed (the page that shows the list follows it).
  std::function<void()> SurSelectionChangee;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  bool PositionnerLigne(int32_t ligne) const;
  // The T3 gaps supervision's columns.
  void DefinirColonnesEcartsT3();
  // The teachers sorted on the column under the sort cursor; a column's width kept for the lists.
  void TrierSelonColonne();
  void GarderLargeurColonne(int numero);
  controls::TActivationColonne ActivationCFA(ecrans::RoutineEdition routine);
  int32_t LigneDeRelation(uint32_t relation) const;
  void SelectionChangee();
  bool TerminerCreation();
  void DessinerTitre(controls::TOrzStringList* l, int col, int row, int32_t rang);
  std::vector<int32_t> rangs_;
  bool remplissage_ = false;
};

// The list shown, or nullptr.
TFicheListeProfesseursCFA* ListeProfesseursCFAOuverte();
// The teachers' list creator of the three pages: makes the list in the parent and installs it as
// the teachers' slot of the data area.
void CreerListeProfesseursCFA(QWidget* parent, ContexteCFA contexte);

// The options of the recapitulation: weekly overtime, annual overtime and complementary hours.
class TFicheParamRecapitulatifAnnuelCFA : public controls::TFicheModale {
 public:
  explicit TFicheParamRecapitulatifAnnuelCFA(QWidget* parent = nullptr);
  QGroupBox* GB_Options;
  QCheckBox* CheckBoxHSS;
  QCheckBox* CheckBoxHSA;
  QCheckBox* CheckBoxHC;
  QWidget* BtnFermer;
  // A box ticked or cleared: its bit is stored and the list shows its column at once.
  void BasculerOption(int32_t bit, bool coche);
};

}  // namespace velcor::services
