#pragma once
// The course creation window (`TFicheCreation`, caption "EcrCreatTitreFenetre"): modal, it composes
// `DescriptionCreation` in seven resource lists, a week panel of two or three editors (the period, or
// the potential and the session count; then the current resource's presence weeks), a grid of the
// course's own unavailabilities and wishes painted by dragging rectangles, the duration, typology,
// weighting, site, headcount, placement properties, protection, copies and memo, then creates the
// copies. What it decides lives in `CreationCours`; the widgets only show and forward.

#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"
#include "grid/MotsCreneaux.h"
#include "screens/courses/CreationCours.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velcor::controls {
class TMultiListes;
class TObjetDomaine;
class TOrzStringList;
}  // namespace velcor::controls

namespace velcor::ecrans {

// The grid of the course's unavailabilities and wishes: a column per day, a row per slot.
class TGrilleCreation : public QWidget {
 public:
  explicit TGrilleCreation(QWidget* parent);
  TDescriptionCours* Description = nullptr;
  // 1 unavailabilities, 0 wishes.
  uint8_t ModeEdition = 1;
  bool SourisActive = true;
  // The place under a point of the widget, -1 outside the cells.
  int32_t PlaceEn(const QPoint& p) const;
  QRect RectangleCellule(int32_t jour, int32_t creneau) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int32_t Jours() const;
  int32_t Creneaux() const;
  TypeEnsembleCreneaux Ensemble() const;
  int32_t ancre_ = -1, courant_ = -1;
  bool ajouter_ = true;
  TypeEnsembleCreneaux copie_ = nullptr;
};

// Applies the rectangle between two places of a week grid to the set: added, or taken off.
void AppliquerRectangleCreneaux(TypeEnsembleCreneaux ensemble, int32_t ancre, int32_t courant, bool ajouter);

class TFicheCreation : public QDialog {
 public:
  TFicheCreation();
  ~TFicheCreation() override;

  // ---- Controls (their published names) ----
  QWidget* PanelCreationCours;
  QWidget* OrzPanelDomaines;
  controls::TObjetDomaine* DomaineCreation;
  QWidget* OrzPanel1;
  std::array<QLabel*, 3> LabelInfoSection{};
  std::array<QLabel*, 3> LabelInfo{};
  QWidget* OrzPanelIndisponibilites;
  QLabel* TitreGrilleCreation;
  TGrilleCreation* GrilleCreation;
  QWidget* PanelDisponibilites;
  QWidget* PanelBtnIndisp;
  QWidget* PanelBtnVoeux;
  QRadioButton* BtnIndisp;
  QRadioButton* BtnVoeux;
  QWidget* OrzPanelRessources;
  QLabel* TitreRessources;
  QWidget* PanelFicheCours;
  controls::TMultiListes* MultiListesCreation;
  QWidget* GroupDureeEtPeriode;
  QLabel* LabelDuree;
  QComboBox* ComboBoxDuree;
  QLabel* LabelTypologie;
  QLabel* PanelTypologie;
  QToolButton* BtnAccesType;
  QLabel* LabelPonderation;
  QComboBox* ComboBoxPonderation;
  QLabel* LabelEffectif;
  QLabel* PanelEffectif;
  QLabel* LabelEffectifCalcule;
  QLabel* PanelEffectifCalcule;
  QLabel* LabelSite;
  QComboBox* ComboBoxSite;
  QWidget* PanelPlacement;
  QLabel* LabelProprietesPlacement;
  QRadioButton* BtnPlaceFixe;
  QCheckBox* CheckBoxMobilesFixe;
  QRadioButton* BtnPlaceVariable;
  QCheckBox* CheckBoxMobilesVariable;
  QCheckBox* CheckBoxCumulables;
  QToolButton* BtnAideProprietesPlacement;
  QCheckBox* CheckBoxNonPlacable;
  QCheckBox* CheckBoxProtection;
  QWidget* PanelAccesLimite;
  QRadioButton* RBUtilisateurGroupe;
  QRadioButton* RBPersonnalise;
  QPushButton* BtnAccesLimite;
  QLabel* LabelNombre;
  QComboBox* ComboBoxExemplaire;
  QLabel* LabelMemo;
  QLineEdit* MemoTexte;
  QPushButton* BtnCreer;
  QPushButton* BtnAnnuler;

  // ---- State ----
  TDescriptionCours* Description;
  TProprietesPlacementCreation Proprietes;
  uint32_t Typologie = 0;
  // The edit phase of the week panel: 0 none, 2 potential or period (with mobile sessions), 3 the
  // period or the session count, 4 the resource.
  int PhaseEdition = 0;
  // The sites of the combo in name order (item n is site n - 1; item 0 none).
  std::vector<uint32_t> Sites;
  std::vector<uint32_t> Ponderations;

  // Fills the fields for an opening (after `PreparerCreationCours`), with the node to make current.
  void InitialiserChamps(TNoeudRessource* courant);
  // The node of a list's row (lists 1 to 7, rows from 1).
  TNoeudRessource* NoeudDeLigne(int32_t liste, int32_t ligne) const;
  TNoeudRessource* NoeudCourant() const;
  void FixerNoeudCourant(TNoeudRessource* noeud);
  // Row counts, computed headcount, constraints and grid after the description changed.
  void Rafraichir();
  void MettreAJourDomaineCreation();
  void MettreAJourEditeurs();
  void VerifierCreationPossible();
  // The changes of the week panel, by the editor's number.
  void DomaineAvantModification(int numero);
  void DomaineApresModification(int numero);
  // The entered headcount (empty or not a number: 0).
  void SaisirEffectif(const std::string& texte);
  int32_t EffectifSaisi() const { return effectif_; }
  void ChoisirPlaceFixe();
  void ChoisirPlaceVariable();
  void AppliquerProprietes();
  // The creation: the copies made; the window is accepted.
  void BtnCreerClick();
  // The list's edit row: adds (title row or none) or replaces with a resource or a subject chosen in
  // the pop-up. `ressource` given (tests) skips the pop-up.
  void EditerLigne(int32_t liste, uint32_t ressource = 0);
  void SupprimerNoeudCourant();
  // The list of the current node's kind selects its row (the others none).
  void SelectionnerNoeudCourant();
  // The typology pop-up under its panel; true when a typology was chosen.
  bool ChoisirTypologie();
  // The site of the combo (0 none).
  uint32_t SiteChoisi() const;
  TParametresCreation Parametres() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void CreerListes();
  void CreerDomaines();
  void CreerGrille();
  void CreerChamps();
  void Disposer();
  void DessinerTitre(controls::TOrzStringList* l, const QRect& r);
  void DessinerNom(controls::TOrzStringList* l, int row, const QRect& r, bool selectionne);
  void MettreAJourAide();
  TNoeudRessource* courant_ = nullptr;
  int32_t effectif_ = 0;
  bool remplissage_ = false;
  // What the idle update last wrote to the editors.
  TypeDomaineHebdomadaire dernierDomaine_, dernierePeriode_;
  int32_t dernieresSeances_ = -1;
  bool premiereMiseAJour_ = true;
  TypeDomaineHebdomadaire avantModification_;
  int32_t seancesAvant_ = 0;
};

// The one open window (nullptr while closed).
TFicheCreation* FicheCreation();
// The menu command: refuses without an active week, else opens the window modally and creates the
// courses when the user validates.
void LancerCreationCours();
// Fills the menu command, the pop-up's filter and the menu state's update.
void InstallerCreationCours();
void RetirerCreationCours();

}  // namespace velcor::ecrans
