#pragma once
// The criteria page: the weights w1..w8 of the placement criteria in two columns, the label with its
// range and the weight as shown (w2 and w3 negated). A typed weight is read as an integer (the weight
// stays when the text is not one), clamped to its range and changed through the weights' command;
// "Valeurs par défaut" sets the nine weights back. Its panel is lent to the window that shows it.

#include <QWidget>

class QTableWidget;
class QTableWidgetItem;
class QPushButton;

namespace velcor::ecrans {

class TFicheParametresPlacementCriteres : public QWidget {
 public:
  explicit TFicheParametresPlacementCriteres(QWidget* parent = nullptr);
  void AutoriserCriteres(bool actif);
  bool CriteresModifiables() const { return actif_; }
  // The value cells show the weights again.
  void Relire();
  // A value typed in the cell of the weight's row (row r holds weight r + 1).
  void SaisirValeur(int rangee, const QString& texte);
  void ButtonDefautClick();

  QTableWidget* GrilleCriteres = nullptr;
  QPushButton* ButtonDefaut = nullptr;

 private:
  void ValeurChangee(QTableWidgetItem* item);
  bool actif_ = true;
  bool relecture_ = false;
};

}  // namespace velcor::ecrans
