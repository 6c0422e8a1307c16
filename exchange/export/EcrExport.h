#pragma once
// The export screen: the data type of the current display, its columns in two lists, the file
// format and separator, the options of the values, the preview in a fixed-pitch list, the format
// files (FEX) and the export to a file. The logic is TExportation's; this form shows it and passes
// the user's choices on. Fermer and Escape close it with OK (a modified format is offered for
// saving); the close box cancels and asks nothing.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "exchange/export/Exportation.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace velcor::echange {

class ModeleChamps;

class TFicheExport : public QDialog {
 public:
  explicit TFicheExport(QWidget* parent = nullptr);
  ~TFicheExport() override;

  // Mode 0: the window on the data type of the current display.
  void Initialiser(uint8_t mode);
  TExportation& Exportation() { return exportation_; }

  // What the buttons do (the tests click them through the widgets).
  void CBTypeDonneesOnChange(int rang);
  void MettreAJourFormatExport();
  void InitialiserListe();
  bool BtnSaveFormatClick(const std::string& fichier);
  bool BtnLoadFormatClick(const std::string& fichier);
  void BtnExporterClick();

  QComboBox* CBTypeDonnees;
  QListView* ListChampsDisponibles;
  QListView* ListChampsAExporter;
  QPushButton *BtnAjouterChamps, *BtnSupprimerChamps, *BtnTous, *BtnAucun, *BtnUp, *BtnDown;
  QRadioButton *RBExportDBase, *RBExportTexteFixe, *RBExportTexteAvecSeparateur;
  QRadioButton *RBSeparateurTabulation, *RBSeparateurEspace, *RBSeparateurVirgule, *RBSeparateurPointVirgule,
      *RBSeparateurAutre;
  QLineEdit* EditAutre;
  QCheckBox *CBChampsPremiereLigne, *CBDureeEnDecimales, *CBCoursDeployes, *CBDetaillerParSeances,
      *CBNomsCompletsParties, *CBExtraireLesDiplomes, *CheckBoxExportCapValley, *CBExporterToutesFamilles;
  QCheckBox *CBNomsProfsAvecCivilite, *CBNomsProfsAvecNom, *CBNomsProfsAvecPrenom;
  QCheckBox *CBToutVisualiser, *CheckBoxFermerExport;
  QListWidget* AffListe;
  QLabel* LabelNomFichierFormat;
  QLabel* LabelFormatNomsProfs;
  QPushButton *BtnLoadFormat, *BtnSaveFormat, *BtnExporter, *ButtonFermer;

  std::string NomFichierFormat;
  // The destination asked of the user (empty: cancelled); a test gives its own.
  std::function<std::string(const std::string& propose)> DemanderDestination;
  std::function<std::string(bool enregistrer)> DemanderFormat;

 protected:
  void keyPressEvent(class QKeyEvent* e) override;
  void done(int resultat) override;

 private:
  void MettreAJourOptions();
  void MettreAJourBoutons();
  void Recompter();
  void SignalerParametresModifies(bool modifie);
  void AppliquerColonnesCapValley();
  void OptionCochee(QCheckBox* boite, uint8_t& option);
  int32_t SelectionDisponible() const;
  int32_t SelectionChoisie() const;

  TExportation exportation_;
  std::unique_ptr<ModeleChamps> disponibles_;
  std::unique_ptr<ModeleChamps> choisis_;
  int rangTypePrecedent_ = -1;
  bool miseAJour_ = false;
  bool previsualisationSuspendue_ = true;
};

// Mode 0 opens the export screen on the current display's data type; mode 2 copies the shown list
// (its columns in display order, a header line, tabulations) to the clipboard without a window.
void ExporterDonnees(uint8_t mode);
// The identifiers of the shown list's columns in display order: the services display's when it is
// open, else those of the list of the current kind of data.
std::vector<std::string> ColonnesListeAffichee();
// Fichier > "Exporter en texte..." (tag 1) and Editer > "Copier vers le presse-papiers" (tag 2).
void InstallerCommandeExporter();

}  // namespace velcor::echange
