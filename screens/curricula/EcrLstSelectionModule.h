#pragma once
// The window that adds subjects, each with a course type, to the selected curricula or modules: the
// subjects under headings that open and close (by name, by code while the lists show subject codes,
// or by the sub-families of a family, chosen from the sort menu), the types with their structure, a
// box that keeps only the extracted subjects; Validate (offered once a subject and a type are ticked)
// makes every ticked subject with every ticked type a contribution of 0 hours of each element, the
// refusals counted and reported once. Its tables and rules are SelectionSujetsEtTypes'.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzStringList.h"
#include "platform/ui/Geometrie.h"

class QPainter;

namespace velcor::ecrans {

// What the window adds to: the elements (curricula or modules) and their contribution kind.
struct ArgumentSelectionSujets {
  std::vector<uint32_t> Elements;
  uint8_t GenreElement = 0;
};

class TFicheListeSelectionModule : public controls::TFicheModale {
 public:
  explicit TFicheListeSelectionModule(QWidget* parent = nullptr);
  ~TFicheListeSelectionModule() override;

  QWidget* PanelBouton;
  QPushButton* BtnValider;
  QPushButton* BtnAnnuler;
  QWidget* PanelFiltre;
  QCheckBox* CBUniquementLesExtraites;
  QWidget* PanelListes;
  controls::TOrzStringList* ListeSelectionMatiere;
  controls::TOrzStringList* ListeSelectionType;
  QLabel* PanelTitreType;
  QLabel* PanelTri;
  QLabel* ImageMenu;
  QMenu* PopUpTri;
  ArgumentSelectionSujets Argument;

  void DefinirColonnes();
  // Both lists given their rows again.
  void ActualiserFicheSelection();
  void MettreAJourBtnValider();
  void MettreAJourTitreLabelMenu();
  // The sort menu's items: their texts and tags (0 name, -1 code, n the family of rank n).
  std::vector<std::pair<std::string, int32_t>> EntreesMenuTri() const;
  void ChangerLeTriDeLaSelection(int32_t tag);
  // Rebuilds both tables (every tick lost) for the box and the sort.
  void Reconstruire();
  void ListeSelectionMatiereClick();
  void ListeSelectionTypeClick();
  void BtnValiderClick();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
};

using RemplissageSelectionSujets = std::function<void(TFicheListeSelectionModule&, const ArgumentSelectionSujets&)>;
// The filling both callers use: both tables, the caption, the columns.
void InitialiserSelectionSujetsEtTypes(TFicheListeSelectionModule& fiche, const ArgumentSelectionSujets& argument);
// Shows the window modally after the filling; answers its result (controls::mrCancel at once
// without a filling).
int ExecuterSelectionSujetsEtTypes(const ArgumentSelectionSujets& argument, const std::string& titre,
                                   const RemplissageSelectionSujets& remplir);
// The window open, nil when none.
TFicheListeSelectionModule* FicheListeSelectionModule();
// The tick of a ticked row, or of the title of a tick column, in a cell of a check list.
void DessinerCocheSelection(QPainter& p, const platform::TRect& r);
// The subjects added to the curricula selected in the curriculum list, the display refreshed after
// a validation.
int AjouterMatieresAuxCursusSelectionnes();

}  // namespace velcor::ecrans
