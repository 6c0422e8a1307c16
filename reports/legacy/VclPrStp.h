#pragma once
// "Sélectionner une imprimante": the printer set-up of the older print path, on the program's
// printer object. The installed printers, the one selected, a button that selects the highlighted
// one with its driver's settings and one that opens the driver's settings. Nothing is answered:
// the choice is in the printer object when the dialog closes; the close button reads "Annuler"
// until something was chosen or configured, "Fermer" afterwards.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace velcor::rapports::ancien {

class TOrzPrinter;

class TFicheCnfImpression : public QDialog {
 public:
  explicit TFicheCnfImpression(QWidget* parent = nullptr, TOrzPrinter* imprimante = nullptr);

  QGroupBox* GroupBox1;
  QLabel* LabelImprimanteSelection;
  QGroupBox* GroupBox2;
  QListWidget* ListeImprimantes;
  QPushButton* BoutonDefaut;
  QPushButton* BoutonFermer;
  QPushButton* BoutonConfigurer;
  bool Modifie = false;

  void Rafraichir();
  void BoutonDefautClick();
  void BoutonConfigurerClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  TOrzPrinter& imprimante_;
};

class TOrzPrinterSetup {
 public:
  // Shows the dialog modally on the program's printer object and frees it.
  void Execute(QWidget* parent = nullptr);
  // The dialog while it is shown, none otherwise.
  TFicheCnfImpression* Fiche() const { return fiche_; }

 private:
  TFicheCnfImpression* fiche_ = nullptr;
};

}  // namespace velcor::rapports::ancien
