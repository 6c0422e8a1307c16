#pragma once
// Mode 2 of the students page: the identity and the schooling of the first selected student on two
// tabs. The identity sheet shows his names, birth, nationality, national number, sex, e-mail,
// address and telephones; the schooling sheet his classes, parts and options, repeating year,
// curriculum text and admission mode. Texts and dates are edited in place by a double click, the
// sex, the repeating year and the drop-down lists directly; the "..." buttons beside the lists open
// the editable reference lists. What each change does is InfosEleve's; these forms show and forward.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/OrzStringList.h"
#include "screens/students/InfosEleve.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Fills a drop-down list with an empty first item then every record in name order, and puts it on
// a record's item (item 0 for none).
void RemplirListeEleve(QComboBox* combo, ListeDeroulanteEleve liste);
void SelectionnerListeEleve(QComboBox* combo, ListeDeroulanteEleve liste, uint32_t element);

class TFicheAffichageInfosEleveIdent : public QWidget {
 public:
  TFicheAffichageInfosEleveIdent();

  QWidget* PanelInfosEleveIdent;
  QLabel* PanelTitreEleveIdent;
  QWidget* PanelEleveIdent;
  QLabel* LabelMessageAucuneSelection;
  QLabel *LabelNom, *LabelNomJF, *LabelPrenoms, *LabelDateNaissance, *LabelLieuNaissance, *LabelNationalite,
      *LabelNumeroNational, *LabelEmail, *LabelAdresse, *LabelCodePostal, *LabelVille, *LabelTelephone,
      *LabelTelephonePort;
  QLabel *OrzPanelNom, *OrzPanelNomJF, *OrzPanelPrenoms, *OrzPanelDateNaissance, *OrzPanelNumeroNational,
      *OrzPanelEmail, *OrzPanelAdresse1, *OrzPanelAdresse2, *OrzPanelCodePostal, *OrzPanelTelephone,
      *OrzPanelTelephonePort;
  QComboBox *CBLieuNaissance, *CBNationalite, *CBVille;
  QPushButton *BtnLieuNaissance, *BtnNationalite, *BtnVille;
  QGroupBox* GroupBoxSexe;
  QRadioButton *RBMasculin, *RBFeminin;

  void Rafraichir();
  void Dimensionner();
  void EditerChamp(ChampEleve champ);
  void ChoisirDansListe(ListeDeroulanteEleve liste, int item);
  void BoutonListe(ListeDeroulanteEleve liste);
  void RBSexeClick(uint8_t sexe);
  QLabel* PanelDuChamp(ChampEleve champ) const;
  QComboBox* ComboDeListe(ListeDeroulanteEleve liste) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  bool remplissage_ = false;
};

class TFicheAffichageInfosEleveScola : public QWidget {
 public:
  TFicheAffichageInfosEleveScola();

  QWidget* PanelInfosEleveScola;
  QLabel* PanelTitreEleveScola;
  QWidget* PanelEleveScola;
  QLabel* LabelMessageAucuneSelection;
  QGroupBox* GroupBoxAnneeEnCours;
  QLabel *LabelClasseAC, *OrzPanelClasse, *LabelParties, *LabelOptions;
  controls::TOrzStringList *ListeParties, *ListeOptions;
  QCheckBox* CBEleveRedoublant;
  QGroupBox* GroupBoxFormation;
  QLabel *LabelCursus, *OrzPanelCursus;
  QGroupBox* GroupBoxAdmission;
  QLabel* LabelAdmission;
  QComboBox* CBModaliteAdmission;
  QPushButton* BtnModaliteAdmission;

  std::vector<LignePartieEleve> LignesParties, LignesOptions;

  void Rafraichir();
  void Dimensionner();
  void OrzPanelCursusDblClick();
  void CBModaliteAdmissionChange(int item);
  void BtnModaliteAdmissionClick();
  void CBEleveRedoublantClick();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  bool remplissage_ = false;
};

class TFicheAffichageInfosEleve : public QWidget {
 public:
  TFicheAffichageInfosEleve();

  QWidget* PanelInfosEleve;
  QTabWidget* OngletInfosEleve;
  QWidget* PanelIdentiteEleve;
  QWidget* PanelScolariteEleve;
  TFicheAffichageInfosEleveIdent* Identite = nullptr;
  TFicheAffichageInfosEleveScola* Scolarite = nullptr;

  void OngletInfosEleveChange();
  void FermerFeuilles();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
};

TFicheAffichageInfosEleve* FicheInfosEleve();

// The display-mode entries: show on a host panel at a page (0 identity, 1 schooling), hide,
// refresh, size; and the mode itself for the students page.
void AfficherInfosEleve(QWidget* hote, int32_t page);
void MasquerInfosEleve();
void RafraichirInfosEleve(bool argument);
void DimensionnerInfosEleve();
shell::TModeAffichage ModeInfosEleve();

}  // namespace velcor::ecrans
