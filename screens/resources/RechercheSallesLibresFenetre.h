#pragma once
// The free-room search screen: a display mode of the rooms page (mode 9) and of the courses page
// (mode 5), never a window of its own. Left, the criteria (period, duration in free mode, which
// rooms, capacity, family and heading, site, one-week option) and the results of the chosen place
// (four lists side by side: check, name, access and capacity; the weeks each unit is given; the
// check again at the right edge when the rows scroll; the weeks cumulated under them); right, the
// week grid showing how many rooms each place offers. The engine (RechercheSallesLibres) does the
// search and the placing; this screen shows and forwards.

#include <QWidget>
#include <cstdint>
#include <string>

#include "foundation/Domaine.h"
#include "shell/ModesAffichage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TGrilleSemaine;

namespace velcor::controls {
class TCustomDomaine;
class TOrzStringList;
}  // namespace velcor::controls

namespace velcor::ecrans {

class TFicRechercheSallesLibres : public QWidget {
 public:
  // `modeCours`: opened from the courses page (the selection's courses are placed); else free mode.
  explicit TFicRechercheSallesLibres(bool modeCours, QWidget* parent = nullptr);
  ~TFicRechercheSallesLibres() override;

  QWidget* PanelSalleLibre = nullptr;
  QLabel* LabelChoixPlace = nullptr;
  QLabel* LabelCritereRecherche = nullptr;
  QLabel* LabelChoixSalles = nullptr;
  QGroupBox* GroupBoxPeriodeConcernee = nullptr;
  controls::TCustomDomaine* DomaineCours = nullptr;
  QLabel* LabelDuree = nullptr;
  QComboBox* SaisieDuree = nullptr;
  QGroupBox* GroupeRechercheSalle = nullptr;
  QRadioButton* SallesSelectionnees = nullptr;
  QRadioButton* SallesExtraites = nullptr;
  QRadioButton* ToutesLesSalles = nullptr;
  QLabel* LabelEffectif = nullptr;
  QLineEdit* Effectif = nullptr;
  QLabel* LabelFamille = nullptr;
  QComboBox* CBFamille = nullptr;
  QLabel* LabelRubrique = nullptr;
  QComboBox* CBRubrique = nullptr;
  QLabel* LabelSite = nullptr;
  QComboBox* CBSite = nullptr;
  QCheckBox* LibresAuMoinsUneSemaine = nullptr;
  QPushButton* Rechercher = nullptr;
  TGrilleSemaine* GrilleSalles = nullptr;
  QWidget* PanelRechercheListeSalles = nullptr;
  QLabel* TitreListeSalles = nullptr;
  controls::TOrzStringList* RechercheListeSalles = nullptr;
  controls::TOrzStringList* RechercheListeSalles2 = nullptr;
  controls::TOrzStringList* RechercheListeSalles3 = nullptr;
  controls::TOrzStringList* RechercheListeSalles4 = nullptr;
  controls::TCustomDomaine* DomaineCumul = nullptr;
  QLabel* PanelLabelCumul = nullptr;
  QPushButton* PlacerCreerLeCours = nullptr;
  QWidget* LabelMessageAucuneSelection = nullptr;
  QLabel* LabelMessageAucuneSelection2 = nullptr;
  // The weeks of the unit being edited, over its row's weeks cell.
  controls::TCustomDomaine* EditeurLigne = nullptr;

  bool ModeCours() const { return modeCours_; }
  bool GrilleActive() const { return grilleActive_; }
  int32_t PlaceCoursCourant() const { return placeCours_; }

  void FormShow();
  void ToutReinitialiser();
  void Rafraichir();
  void Disposer();
  void RechercherClick();
  void PlacerCreerLeCoursClick();
  void SaisieDureeChange();
  void EffectifExit();
  void CBFamilleChange();
  void SaisieSiteChange();
  void ModificationDomaineCours();
  // The grid: press, drag and release over the cell of a day and a slot.
  void ChoisirPlace(int32_t jour, int32_t creneau);
  void GlisserSurPlace(int32_t jour, int32_t creneau);
  void RelacherGrille();
  // A press on a result row (data row from 1): checks or unchecks its unit.
  void CliquerLigne(int32_t ligne);
  // The unit's weeks edited in its row's editor.
  void ModificationEditeurDomaine();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AfficherLignes(int32_t n);
  void AfficherCumul();
  void MettreAJourBoutonPlacer();
  void RemplirListeSites(uint32_t siteCours);
  void PlacerEditeurLigne(int32_t ligne);
  std::string TitreSalles(int32_t n) const;
  bool modeCours_;
  bool grilleActive_ = false;
  bool glissement_ = false;
  int32_t placeCours_ = -1;
  int32_t ligneEditee_ = 0;
  uint32_t siteSurligne_ = 0;
};

// The display modes: the rooms page's free-room search (a reservation) and the courses page's
// (the selected courses'); the screen shown, nil when neither is.
shell::TModeAffichage ModeRechercheSallesLibres(bool modeCours);
TFicRechercheSallesLibres* FicheRechercheSallesLibres();
// Gives both pages their mode; called by the resource lists' wiring.
void InstallerRechercheSallesLibres();

}  // namespace velcor::ecrans
