#pragma once
// The reference list editor: one modal window over the typologies, the weightings or the civilities,
// in which records are created, renamed or changed and deleted (the list page of the preferences,
// with its checks and messages), closed by its one button.

#include <QDialog>
#include <QPushButton>

#include "screens/resources/ListesReference.h"
#include "screens/resources/PagesParametresListes.h"

namespace velcor::ecrans {

class TFicheEdition : public QDialog {
 public:
  explicit TFicheEdition(ListeReference liste, QWidget* parent = nullptr);
  ListeReference Liste;
  TFicheParametresListeReference* ListeParametresDonnees;
  QPushButton* BoutonValider;
};

// Shows the editor of a list modally; true when it was shown.
bool EditerListeReference(ListeReference liste);

}  // namespace velcor::ecrans
