#pragma once
// The links display of the diplomas page (mode 11 of the diploma host): for the one row selected in
// the class list, the other parts and options of its diploma with the state of each link, and, with
// students managed, the classes, parts and options of other diplomas that share its students. A
// double click on a row puts or removes the link (LiensDiplome.h: BasculerLien); the pencils open
// the entry dialog for many rows at once (EcrSaisieLien.h), the parameter button and the student
// pictures the policies' dialog (EcrParamLiens.h). No row or several selected, or a diploma row
// without students managed: a centred message instead of the lists. While the mode shows, the class
// list shows its parts and options and its components button is disabled; both come back after.
//
// Lists, three columns each: the selected resource, the link cell, the other resource (rows from
// TablesLiens.h, rebuilt at every refresh). In consultation nothing changes a link: the pencils are
// disabled and a row's activation does nothing; the hints still show.

#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "screens/diplomas/LiensDiplome.h"
#include "screens/diplomas/TablesLiens.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

class TFicheAffichageLiens : public QWidget {
 public:
  TFicheAffichageLiens();
  ~TFicheAffichageLiens() override;

  QWidget* PanelAffichageLiens;
  QLabel* TitreListeLiens;
  QWidget* PanelImage1;
  QLabel* Image1;
  QToolButton* BtnParam;
  QWidget* PanelFenetreLiens;
  QLabel* TitreListeClasses;
  QWidget* PanelImage2;
  QToolButton* Image2;
  controls::TOrzStringList* ListeLiens;
  QLabel* TitreListeAutresClasses;
  QWidget* PanelImage3;
  QToolButton* Image3;
  controls::TOrzStringList* ListePartiesAutresClasses;
  QLabel* LabelMessageAucuneSelection;
  QWidget* PanelCrayonClasse;
  QToolButton* BtnCrayonClasse;
  QWidget* PanelCrayonAutre;
  QToolButton* BtnCrayonAutre;

  TContexteLiens Contexte;
  // The selected row is a diploma (a class).
  bool LigneDiplome = false;

  void DefinirColonnes();
  void Rafraichir();
  void MasquerContenu();
  void PanelAffichageLiensPreResize();
  void PanelFenetreLiensPreResize();
  // A row's activation (data row from 1): the link put or removed, then the display refreshed.
  void ActiverLigne(ListeLiensDiplome liste, int32_t ligne);
  // The hint of a data cell (column and data row from 1).
  std::string BulleCellule(ListeLiensDiplome liste, int colonne, int32_t ligne);
  void BtnParamClick();
  void BtnCrayonClick(ListeLiensDiplome liste);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AjouterColonnes(controls::TOrzStringList* l, ListeLiensDiplome liste);
  void LargeursColonnes(controls::TOrzStringList* l);
  void PlacerCrayon(controls::TOrzStringList* l, QWidget* panel);
  uint32_t Classe_ = 0;
};

// The display while it shows, nil otherwise.
inline TFicheAffichageLiens* FicheAffichageLiens = nullptr;

// The link cell's state of a list's row (from 1), as the list paints it: the pair's link check and
// whether it shares students read from the rows' table, worked out once per refresh.
EtatCelluleLien EtatCelluleLigneLiens(ListeLiensDiplome liste, int32_t ligne, bool choisie);
// The class list's selected rows (relations of the resource relations table).
std::vector<uint32_t> RelationsSelectionneesClasses();
// The rows of a list selected (data rows from 1).
std::vector<int32_t> LignesSelectionneesLiens(ListeLiensDiplome liste);

void AfficherLiens(QWidget* hote, int32_t element);
void MasquerLiens();
void RafraichirLiens(bool argument = false);
void DimensionnerLiens();
// The display mode the diploma host shows as its mode 11.
shell::TModeAffichage ModeLiens();
// Gives the diploma host its links display, and takes it back.
void InstallerLiens();
void RetirerLiens();

}  // namespace velcor::ecrans
