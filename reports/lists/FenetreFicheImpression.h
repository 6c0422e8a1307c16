#pragma once
// The modal window of a report screen: the print panel (reports/lists/QRVCLImprimante.h) over the
// whole window, its buttons "Aperçu", "Imprimer" and "Fermer" handed to the screen's logic
// (FicheImpression.h) as 1, 2 and 3. After a print the window closes; after a preview it stays.
// A list report adds its column chooser under the panel.

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <string>
#include <functional>

#include "reports/lists/FicheImpression.h"
#include "reports/lists/QRVCLImprimante.h"
#include "reports/lists/QRVCLListeParametrable.h"

namespace velcor::listes {

class TFenetreFicheImpression : public QDialog {
 public:
  TFenetreFicheImpression(TFicheImpression& fiche, QWidget* parent);
  ~TFenetreFicheImpression() override;

  TQRVCLImprimante* QRVCLImprimante1;
  // The column chooser under the panel, nil until a list report asks for it.
  TQRVCLListeParametrable* QRVCLListeParametrable1 = nullptr;
  // Adds the chooser under the panel (before `CreerPanneau`): its printed zone follows the panel's
  // page, its columns are made when the panel's window is.
  TQRVCLListeParametrable& AjouterChoixColonnes();

  // The button's run; the window closes when the screen says so.
  void Cliquer(uint32_t bouton);
  // The panel's window made (its settings read or its first-use defaults), then the screen's
  // counts and options; `preparer` sets the panel's content first (the column selector).
  void CreerPanneau(const std::function<void(TFenetreFicheImpression&)>& preparer);

 protected:
  void changeEvent(QEvent* e) override;

 private:
  TFicheImpression& fiche_;
};

// A group of options on the panel's layout tab (its caption " " + the text of `cle` + " "), and
// a check box in it that calls `surClic` with its state when clicked. Before the panel is made.
QGroupBox* AjouterGroupeOptions(TFenetreFicheImpression& f, const char* nom, const char* cle);
QCheckBox* AjouterCaseOption(QGroupBox* groupe, const char* nom, const char* cle, const std::function<void(bool)>& surClic);

// Shows the screen modally in that window (the launcher's way of showing a report screen).
void MontrerFicheImpression(TFicheImpression& fiche, const std::function<void(TFenetreFicheImpression&)>& preparer);

}  // namespace velcor::listes
