#pragma once
// The subject contributions view of the diplomas page (mode 10 of the diploma host): for the
// classes, parts and options selected in the class list, their contributions cumulated under
// headings (TableApports.h) in the columns' order that the settings choose, with the expansion
// buttons, the one-heading toggle, the compatibility filter, the period of each contribution (the
// pop-up of periods on a click, or for the selected rows with the pencil), the check marks of parts
// and options (a click, or the check-mark entry), and the course creation from the curriculum of the
// one selected resource. The class list stays on the left of the page while the view shows.
//
// Rights: periods and checks of a class need the diplomas' modify right, of a part or option the
// parts' modify right; nothing is changed in consultation; the creation button needs the right to
// create courses, one selected resource and its curriculum.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "screens/curricula/TableApports.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

class TFicheAffichageApportMatiere : public QWidget {
 public:
  TFicheAffichageApportMatiere();
  ~TFicheAffichageApportMatiere() override;

  QWidget* PanelPrincipal;
  QWidget* PanelAffichageApportMatiere;
  QLabel* LabelMessageAucuneSelection;
  QWidget* PanelListeApportMatiere;
  controls::TOrzStringList* ListeApportMatiere;
  QWidget* TitreApportMatiere;
  QLabel* LabelTitrePrincipal;
  QWidget* PanelDeploiement;
  std::array<QToolButton*, 4> BtnDeploiement{};  // BtnDeploiementNiv1 to BtnDeploiementNiv4, tags 0 to 3
  QWidget* PanelBtnParam;
  QToolButton* BtnParam;
  QCheckBox* CheckBoxUECompatible;
  QPushButton* BtnCreationCours;
  QWidget* PanelCrayonPeriode;
  QToolButton* BtnCrayonPeriode;
  QWidget* PanelCrayonCoche;
  QToolButton* BtnCrayonCoche;

  // The resources the view shows: those of the class list's selected rows.
  static std::vector<uint32_t> RessourcesSelectionnees();
  void DefinirColonnes();
  void Rafraichir();
  void Remplir();
  void AjusterColonnesApportsMatieres();
  // The row of the table shown at a data row of the list (1-based), nullptr past the end.
  const TypeLigneApportMatiere* LigneAffichee(int32_t rang) const;
  int32_t IndexAffiche(int32_t rang) const;
  // The table rows of the list's selected rows.
  std::vector<int32_t> IndexSelectionnes() const;

  void BtnDeploiementClick(int32_t tag);
  void CheckBoxUECompatibleClick();
  // A click on a data row's cell of a column (by name): a heading's toggle, a period or a check.
  void CliquerCellule(int32_t rang, const std::string& colonne);
  // The period chosen for a data row (the pop-up's answer): false when refused.
  bool AffecterPeriode(int32_t rang, int32_t periode);
  // The period chosen with the pencil, for every qualifying selected row.
  void AffecterPeriodeSelection(int32_t periode);
  bool BasculerCoche(int32_t rang);
  void BtnParamClick();
  void BtnCrayonPeriodeClick();
  void BtnCrayonCocheClick();
  void BtnCreationCoursClick();
  // Whether the pencil of the checks may open: some contribution row is compatible or a class's.
  bool CocheSaisissable() const;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Disposer();
  void PlacerCrayons();
  std::vector<int32_t> affichees_;
  std::vector<uint32_t> ressources_;
};

// The green check picture (or the grey one) centred in a cell, a drawn tick when the picture is
// missing; the creation window draws its checks with it too.
void DessinerCocheApports(QPainter& p, const platform::TRect& r, bool verte);

// The view while it shows, nil otherwise.
inline TFicheAffichageApportMatiere* FicheAffichageApportMatiere = nullptr;

void OuvrirApportsMatieres(QWidget* hote, int32_t element);
void FermerApportsMatieres();
void RafraichirApportsMatieres(bool argument);
void DimensionnerApportsMatieres();
// The display mode the diploma host shows as its mode 10.
shell::TModeAffichage ModeApportsMatieres();

}  // namespace velcor::ecrans
