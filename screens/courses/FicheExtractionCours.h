#pragma once
// `TFicheExtractionCours`: the modal window "Extraire les cours" that describes courses by their
// states, kinds, placement properties, weeks, slots, duration, weighting, owner, access, typologies,
// groupings, counts of teachers and classes, subjects and resources and sites, then replaces the
// extraction by the matching courses, adds them or removes them. It shows and forwards; what it
// shows and does is `TExtractionCours`.

#include <QImage>
#include <functional>
#include <memory>

#include "controls/FicheModale.h"
#include "screens/courses/ExtractionCours.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QGroupBox;

namespace velcor::controls {
class TCustomDomaine;
class TOrzDrawList;
class TOrzPanel;
class TOrzSpeedButton;
}  // namespace velcor::controls

class TGrilleSemaine;

namespace velcor::ecrans {

class TFicheExtractionCours : public controls::TFicheModale {
 public:
  explicit TFicheExtractionCours(QWidget* parent = nullptr);
  ~TFicheExtractionCours() override;

  controls::TOrzPanel* PanelExtraction = nullptr;
  controls::TOrzSpeedButton* BtnExtraire = nullptr;
  controls::TOrzSpeedButton* BtnAjouter = nullptr;
  controls::TOrzSpeedButton* BtnEnlever = nullptr;
  controls::TOrzSpeedButton* BtnAnnuler = nullptr;
  QCheckBox* BtnDepuisListeCrs = nullptr;
  QGroupBox* GroupeEtats = nullptr;
  QCheckBox* CheckBoxVerouilles = nullptr;
  QCheckBox* CheckBoxPlaces = nullptr;
  QCheckBox* CheckBoxNonPlaces = nullptr;
  QCheckBox* CheckBoxNonPlacables = nullptr;
  QCheckBox* CheckBoxEnEchec = nullptr;
  QCheckBox* CheckBoxFractionnes = nullptr;
  QCheckBox* CheckBoxNonFractionnes = nullptr;
  QGroupBox* GroupePlacement = nullptr;
  QCheckBox* CheckBoxFixe = nullptr;
  QCheckBox* CheckBoxMobiliteFixe = nullptr;
  QCheckBox* CheckBoxNonMobiliteFixe = nullptr;
  QCheckBox* CheckBoxVariable = nullptr;
  QCheckBox* CheckBoxMobiliteVariable = nullptr;
  QCheckBox* CheckBoxCumulVariable = nullptr;
  QCheckBox* CheckBoxDeterminesVariable = nullptr;
  QComboBox* ComboBoxDuree = nullptr;
  QComboBox* ComboBoxPonderation = nullptr;
  QComboBox* ComboBoxProprietaire = nullptr;
  QComboBox* ComboBoxAcces = nullptr;
  QLineEdit* EditAuMoinsUnProf = nullptr;
  QLineEdit* EditAuMoinsUneClasse = nullptr;
  controls::TOrzDrawList* ListeTypologie = nullptr;
  controls::TOrzDrawList* ListeRegroupementCours = nullptr;
  controls::TOrzPanel* PanelSites = nullptr;
  controls::TOrzDrawList* ListeSite = nullptr;
  TGrilleSemaine* GrilleExtraction = nullptr;
  QGroupBox* RadioGroupChevauchement = nullptr;
  QRadioButton* RadioChevauchants = nullptr;
  QRadioButton* RadioDansLaPlage = nullptr;
  controls::TCustomDomaine* DomaineExtraction = nullptr;
  // The seven lists of subjects and resources (subjects, teachers, groups, diplomas, TD, options,
  // rooms), each under a button of its kind that adds to it.
  controls::TOrzSpeedButton* BoutonsListes[kNombreListesExtraction] = {};
  controls::TOrzDrawList* MultiListesExtraction[kNombreListesExtraction] = {};
  QRadioButton* BtnRadioToutesLesRessources = nullptr;
  QRadioButton* BtnRadioAuMoinsUneRessource = nullptr;
  QLabel* LabelRessource = nullptr;

  // Refreshes the course list after an extraction (the program sets it).
  std::function<void()> RafraichirListeCours;

  TExtractionCours& Logique() { return *logique_; }
  // FormShow.
  void Preparer();
  void done(int resultat) override;
  void BtnExtraireClick(uint8_t tag);
  // The seven lists and the all/at-least-one choice from the description.
  void ActualiserRessourcesExtraction();
  // Adds a subject or resource to the list through the pop-up selection.
  void AjouterAListe(int liste);

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void LireBoites();
  void MontrerBoites();
  std::unique_ptr<TExtractionCours> logique_;
  QImage coche_;
  bool initialisee_ = false;
};

// Opens the window modally (the menu's "Définir une extraction..." on the course list) with every
// extraction button enabled and the limit cleared, and destroys it afterwards.
void OuvrirExtractionCours(QWidget* parent = nullptr);

}  // namespace velcor::ecrans
