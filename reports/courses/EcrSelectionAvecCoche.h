#pragma once
// A small modal dialog listing rows with a check mark column: a click on a row toggles it through
// the caller's routine, "Valider" runs the caller's validation (the dialog closes when it accepts),
// "Fermer", Escape or the close box drop everything. A header with the box "Uniquement les
// extraits" may show only the rows marked for it. The rows live in a small table created before
// the dialog shows and freed after it (`CreerTableSelectionAvecCoche`,
// `LibererTableSelectionAvecCoche`); they are shown in display order, the rows shown with only the
// extracted ones first when the box is ticked.

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace velcor::impcours {

struct TypeLigneSelectionAvecCoche {
  int32_t Element = 0;  // unique
  int32_t Ordre = 0;    // display order
  uint8_t Coche = 0;
  uint8_t Change = 0;  // changed since the dialog opened
  uint8_t AvecExtraitsSeuls = 0;
};

// The rows of the dialog, nil outside `CreerTableSelectionAvecCoche` .. `LibererTableSelectionAvecCoche`.
std::vector<TypeLigneSelectionAvecCoche>* TableSelectionAvecCoche();
void CreerTableSelectionAvecCoche();
void LibererTableSelectionAvecCoche();
void InsererLigneSelectionAvecCoche(const TypeLigneSelectionAvecCoche& ligne);

class TFicheSelectionAvecCoche;

// The rows the list shows: all in display order, or with only the extracted ones, those marked for
// it (their order kept).
class TListeSelectionAvecCoche : public QWidget {
 public:
  TListeSelectionAvecCoche(TFicheSelectionAvecCoche& fiche, QWidget* parent);
  static constexpr int kHauteurLigne = 17;
  // The painter of a cell (column 0 or 1) of a row.
  std::function<void(QPainter& p, int colonne, const QRect& r, const TypeLigneSelectionAvecCoche& ligne)> DessinerCellule;
  std::vector<int> LargeursColonnes{25, 180};

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  TFicheSelectionAvecCoche& fiche_;
};

class TFicheSelectionAvecCoche : public QDialog {
 public:
  explicit TFicheSelectionAvecCoche(QWidget* parent);

  QWidget* PanelEntete;
  QCheckBox* CheckBoxExtrait;
  TListeSelectionAvecCoche* ListeSelection;
  QWidget* PanelBoutons;
  QPushButton* BoutonAnnuler;
  QPushButton* BoutonValider;

  // Shows the dialog modally with the caller's routines; answers 1 (validated) or 2 (cancelled).
  int Afficher(std::function<void()> surEntete, std::function<void(TypeLigneSelectionAvecCoche&)> basculer,
               std::function<bool()> valider, bool enteteVisible);
  // The rows shown, and the row at a rank from 1 of them (nil outside).
  int32_t NombreLignes() const;
  TypeLigneSelectionAvecCoche* LigneDeRang(int32_t rang) const;
  // A click on a row (rank from 1).
  void ListeSelectionSurSelection(int32_t rang);
  void BoutonValiderClick();

 private:
  std::vector<TypeLigneSelectionAvecCoche*> LignesAffichees() const;
  void AjusterLargeur();
  std::function<void()> surEntete_;
  std::function<void(TypeLigneSelectionAvecCoche&)> basculer_;
  std::function<bool()> valider_;
};

}  // namespace velcor::impcours
