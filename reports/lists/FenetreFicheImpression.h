#pragma once
// The modal window of a report screen: a page-setup tab (page title, orientation, black and white,
// separator lines), the choice of the elements printed with its three counts, and the buttons
// "Aperçu", "Imprimer" and "Fermer" numbered 1, 2 and 3 for the screen's logic
// (FicheImpression.h). Every change is kept at once under the screen's print number. A screen adds
// its own tabs (the column selector of the column lists) with `AjouterOnglet`.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

#include "reports/lists/FicheImpression.h"

namespace velcor::listes {

class TFenetreFicheImpression : public QDialog {
 public:
  TFenetreFicheImpression(TFicheImpression& fiche, QWidget* parent);

  QTabWidget* Onglets;
  QLineEdit* EditTitre;
  QRadioButton* RBPortrait;
  QRadioButton* RBPaysage;
  QCheckBox* CBNoirEtBlanc;
  QCheckBox* CBTraits;
  std::array<QRadioButton*, 3> RBChoix{};
  QPushButton* BoutonApercu;
  QPushButton* BoutonImprimer;
  QPushButton* BoutonFermer;

  // A tab of the screen's own, after the page setup.
  QWidget* AjouterOnglet(const char* cleLegende);
  // The button's run; the window closes when the screen says so.
  void Cliquer(uint32_t bouton);
  // The controls show the screen's settings and counts again.
  void Actualiser();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void Noter();
  TFicheImpression& fiche_;
  bool actualisant_ = false;
};

// Shows the screen modally in that window (the launcher's way of showing a report screen).
void MontrerFicheImpression(TFicheImpression& fiche, const std::function<void(TFenetreFicheImpression&)>& preparer);

}  // namespace velcor::listes
