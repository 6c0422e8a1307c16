#pragma once
// The pages of the list preferences window: the default values of each kind (classes, courses,
// students, groups, subjects, curricula and modules, teachers), the weightings and the course types.
// Each option is written the moment its control changes; options kept in the user configuration
// mark the base modified. The rooms' page, the column editor and the teacher-status pages are
// units of their own, docked the same way.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "screens/resources/ListesReference.h"
#include "screens/resources/ParametresListes.h"

namespace velcor::ecrans {

// The counting options of occupancy shared by the classes', groups' and teachers' pages (the rooms'
// page has its own): mode, public holidays, unplaced courses; `genre` tells whose slot defines its
// columns again after a change.
class TGroupeOccupationListes : public QGroupBox {
 public:
  TGroupeOccupationListes(QWidget* parent, shell::TypeGenreDonnees genre, bool joursFeriesSeulement);
  QRadioButton* RadioBtnOccupationTotale = nullptr;
  QRadioButton* RadioBtnOccupationPartielle = nullptr;
  QCheckBox* CheckBoxOccupationJoursFeries = nullptr;
  QCheckBox* CheckBoxOccupationCoursNonPlaces = nullptr;

 private:
  void Apres();
  shell::TypeGenreDonnees genre_;
};

// A page of default values: its main panel holds what the case shows. The services page is the
// counting and display settings of the teaching services for the view `vueServices` (0 subjects,
// 1 teachers, 2 diplomas, 3 rooms); each of its boxes sets its setting when clicked and the services
// shown are computed again.
class TFicheParametresListeValeurs : public QWidget {
 public:
  explicit TFicheParametresListeValeurs(PageValeurs page, uint8_t vueServices = 1);
  PageValeurs Page;
  uint8_t VueServicesPage;
  QWidget* PanelParametres;
  // Classes
  QLineEdit* PanelSaisieEffectifParDefaut = nullptr;
  QRadioButton* RBDiplomePartitionNom = nullptr;
  QRadioButton* RBDiplomeNom = nullptr;
  QRadioButton* RBNom = nullptr;
  // Courses
  QRadioButton* RadioButtonAffichagePonderationFraction = nullptr;
  QRadioButton* RadioButtonAffichagePonderationDecimal = nullptr;
  QCheckBox* CheckBoxNumeroOrdreSession = nullptr;
  QCheckBox* CheckBoxAfficherTousLesFils = nullptr;
  // Subjects
  QCheckBox* CheckBoxCodeMatFacultatif = nullptr;
  QCheckBox* CheckBoxAfficherCodeMatiere = nullptr;
  // Curricula and modules
  QCheckBox* CheckBoxAfficherCodeCursus = nullptr;
  QCheckBox* CheckBoxAfficherCodeModules = nullptr;
  // Teachers
  QLineEdit* PanelSaisieQuotiteProf = nullptr;
  TGroupeOccupationListes* GBCalculTauxOccup = nullptr;
  // Services
  QGroupBox* GB_Options = nullptr;
  QGroupBox* GB_Options2 = nullptr;
  QCheckBox* CheckBoxUniquementDesCoursExtraits = nullptr;
  QCheckBox* CheckBoxComptabiliserJoursFeries = nullptr;  // not for rooms
  QCheckBox* CBCompterCoursnonPlaces = nullptr;
  QCheckBox* CheckBoxPasSansRubrique = nullptr;
  QCheckBox* CheckBoxSansColonneMatiere = nullptr;  // subjects only

  void PanelSaisieEffectifParDefautValide();
  void RadioPartiesClick();
  void PanelSaisieQuotiteProfValide();

 private:
  void PageClasses();
  void PageCours();
  void PageMatieres();
  void PageCursus();
  void PageEnseignants();
  void PageServices();
};

// The effect of the entries, without widgets. The default headcount typed (blanks removed; the
// previous value when it is not a number); its new value.
int32_t AppliquerSaisieEffectifClasse(const std::string& saisie);
// The default yearly contribution typed as hours and minutes; false when refused or unchanged.
bool AppliquerSaisieApportParDefaut(const std::string& saisie);
// The weightings' display changed: the course list shown again; false when unchanged.
bool AppliquerAffichagePonderations(uint8_t format);

// The weightings page and the course types page: a reference list (first order of its table) with
// its creation row, edits and deletion.
class TFicheParametresListeReference : public QWidget {
 public:
  explicit TFicheParametresListeReference(ListeReference liste);
  ListeReference Liste;
  QLabel* PanelTitre;
  controls::TOrzStringList* ListeReferences;
  QToolButton* BtnCrayonDuree = nullptr;
  QToolButton* BtnCrayonStructure = nullptr;

  // The records in the list's order (rebuilt at each refresh).
  std::vector<uint32_t> Elements;
  void Rafraichir();
  std::vector<uint32_t> Selection() const;
  // The record of a row (0 for the fixed rows).
  uint32_t ElementDeLigne(int row) const;
  int LignesFixes() const;
  // The edits of a cell, `creation` on the creation row; answer whether the chain goes on.
  bool ActiverCellule(int col, int row);
  void SupprimerSelection();
  void BtnCrayonDureeClick();
  void BtnCrayonStructureClick();

 private:
  void Colonnes();
};

// Docks a page in the host (only one at a time) and gives every page back.
void DockerPageValeurs(PageValeurs page, QWidget* hote);
// The services page of a view (0 subjects, 1 teachers, 2 diplomas, 3 rooms).
void DockerPageServices(uint8_t vue, QWidget* hote);
void DockerPageReference(ListeReference liste, QWidget* hote);
void LibererPagesParametres();
QWidget* PageParametresDockee();

}  // namespace velcor::ecrans
