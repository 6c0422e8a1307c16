#pragma once
// The import screen: one data type at a time brought into the open base from delimited text, read
// from a file or from the clipboard. The user chooses the data type, sees a preview of the first 30
// lines (or all) whose cells are already read and checked, gives each column a field through the
// pop-up menu of its heading, chooses the separator and the options, saves or loads the mapping as
// an import format ("FIM"), and runs the import. The run is TImportLignes's (one importer component
// per data type); this form sets it up, checks that the mapping can identify the items, and shows
// the report the run hands it.
//
// Fermer and Escape close the screen with OK (a modified format is offered for saving when the user
// wants confirmations); the close box cancels and asks nothing. The cells of the preview that a
// reader noted or whose line was refused show their note in `TErreurHintWindow` (bold title, body).

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/KvHint.h"
#include "exchange/import/ImportLignes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProxyStyle;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace velcor::controls {
class TOrzStringList;
}

namespace velcor::echange {

class IPressePapier;
class TDonneeImportExport;

// The hint of a preview cell: the text up to the first CR LF as a bold title, the rest as the body
// below it (16 pixels from the top), both word-wrapped.
class TErreurHintWindow : public controls::TKvHintSansAnimation {
 public:
  explicit TErreurHintWindow(QWidget* parent = nullptr);
  // The wider of the bold title and the body (each wrapped within the width) + 6, the sum of their
  // heights + 4.
  QRect CalcHintRect(int largeurMax, const std::string& texte) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The lines of the refusal of an import whose columns cannot identify the items of the data type.
std::string LignesRefusImport(int32_t donnee);
// Whether the fields placed on the columns 1 to `nombreColonnes` of the data type can identify its
// items; `identifie` tells an identifier column among them (subjects, teachers, groups, classes,
// rooms, students). For courses and links between parts, `identifiants` gets the numbers of the
// identifier fields placed.
bool ColonnesImportSuffisantes(const TDonneeImportExport& donnee, int32_t nombreColonnes, bool& identifie,
                               std::vector<int32_t>& identifiants);
// Whether an existing item of the data type holds an identifier that the file, with the identifier
// columns given, cannot match.
bool IdentifiantsNonRapprochables(int32_t donnee, bool identifie, const std::vector<int32_t>& identifiants);
// The end-of-import report of the data type: its entries (created, updated, dependent items) and
// the counters of the pass. `trier` runs between the lines the run counts and those it appends (the
// main window's list sorted again and refreshed).
std::string MessageFinImport(int32_t donnee, const std::vector<TEntreeRapportImport>& entrees,
                             const TCompteursImport& compteurs, const std::function<void()>& trier = {});
// The data type proposed from what the main window shows.
int32_t DonneeImportProposee();

class TFicheImport : public QDialog {
 public:
  // Source 0 the file, 1 the clipboard.
  explicit TFicheImport(uint8_t source, QWidget* parent = nullptr);
  ~TFicheImport() override;

  // Prepares the screen; false when it is not to be shown (a clipboard without text, the file
  // dialog cancelled).
  bool QueryFormShow();
  void FormShow();
  void MettreAJourFormatImport();
  void InitialiserChamps();
  void PrevisualiserFichierImport(bool force);
  // One pass of the chosen type's importer (a limit of 0: none).
  void Importer(bool apercu, int32_t limite);
  TDonneeImportExport* ImportChoisi() const;
  void ConstruireMessageFinImport(int32_t donnee, const std::vector<TEntreeRapportImport>& entrees);
  void SignalerParametresModifies(bool modifie);

  // What the buttons and the menu do (the tests use the widgets, the dialogs answered below).
  void BtnChangerSourceClick();
  void BtnImporterClick();
  bool BtnSaveFormatClick();
  bool BtnLoadFormatClick();
  void ChoixChampClick(int tag);
  // The heading of a column (from 1) released: the pop-up of fields opens there, or the menu column
  // is cleared.
  void OuvrirMenuColonne(int colonne);
  // The smallest client size the screen keeps.
  QSize TailleMinimale() const;

  uint8_t Source = 0;
  std::string NomFichierSource;
  std::string NomFichierFormat;
  bool FormatModifie = false;
  int32_t NombreColonnesFichier = 0;
  int32_t ColonneMenu = 0;
  bool ParcoursAnnule = false;
  TImportLignes Run;

  // The dialogs (a test answers them): the source file chosen (empty: cancelled), the format file
  // to save or to load (empty: cancelled).
  std::function<std::string(const std::string& courant)> DemanderSource;
  std::function<std::string(bool enregistrer, const std::string& propose)> DemanderFormat;
  // The clipboard read (the system's unless a test gives its own).
  IPressePapier* PressePapier;

  QLabel *LabelTitreFichierAImporter, *LabelNomFichier, *LabelTitreTypeDonneesImport, *LabelNomFormat,
      *LabelMethodeImport, *LabelTitreVisualisation, *PanelListeVisualisation;
  QPushButton *BtnChangerSource, *BtnSaveFormat, *BtnLoadFormat, *BtnImporter, *BtnFermer;
  QComboBox* CBChoixDonnees;
  QRadioButton *SelTab, *SelVirgule, *SelEspace, *SelPointVirgule, *SelAutre;
  QLineEdit* EditAutre;
  QRadioButton *RBAjouterDonnees, *RBRemplacerPartiellementDonnees, *RBRemplacerTotalementDonnees;
  QCheckBox *ChampsPremiereLigne, *CBToutVisualiser, *CheckBoxFermerImport;
  QWidget *PanelLocalisationFichierImport, *PanelModeImportation, *PanelOptions, *PanelOptionPremiereLigne,
      *PanelBoutons, *PanelFormatImportEtSeparateur, *PanelSeparateurChamps;
  controls::TOrzStringList* AffListe;
  QMenu* PopupChoixColonne;
  TErreurHintWindow* BulleCellule;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void done(int resultat) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void InitialiserLeMenuPopUp();
  void MettreAJourPopupChoixColonne();
  void InitialiserLaListeImport(int32_t lignes, int32_t colonnes);
  void SeparateurChoisi(int tag);
  void SurvolerListe(QPoint point);
  void CacherBulle();
  void FinPasse(int32_t donnee);

  bool enAffichage_ = true;
  bool miseAJour_ = false;
  bool fermerApresPasse_ = false;
  int hauteurOptions_ = 0;
  int premiereLigneSauvee_ = 1, premiereColonneSauvee_ = 0;
  int colonneSurvolee_ = -1, ligneSurvolee_ = -1;
  QImage imageTitre_;
  std::unique_ptr<QProxyStyle> styleMenu_;
};

// Source 0 the file, 1 the clipboard: the screen made, shown modally when it is to be, and freed.
void ImporterDonnees(uint8_t source);
// Fichier > "Importer du texte..." (tag 1) and Editer > "Coller depuis le presse-papiers" (tag 2).
void InstallerCommandeImporter();

}  // namespace velcor::echange
