#pragma once
// The document properties of a printer, as its driver offers them: orientation, paper and copies
// of the settings block. It stands for the driver's own dialog, which the system gives elsewhere;
// the printer object shows it on the block it holds. Its logic is the block it edits: OK gives the
// changed copy back, Cancel leaves the caller's block as it was.

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <string>
#include <vector>

#include "platform/ui/Imprimante.h"

namespace velcor::rapports::ancien {

class TFicheProprietesPilote : public QDialog {
 public:
  TFicheProprietesPilote(QWidget* parent, const std::string& imprimante, const std::vector<platform::FormatPapier>& formats,
                         const platform::ReglagesImprimante& reglages);

  QRadioButton* RadioPortrait;
  QRadioButton* RadioPaysage;
  QComboBox* ListePapiers;
  QSpinBox* EditCopies;
  QPushButton* BoutonOk;
  QPushButton* BoutonAnnuler;

  // The block with the choices shown.
  platform::ReglagesImprimante Reglages() const;

 private:
  platform::ReglagesImprimante reglages_;
  std::vector<platform::FormatPapier> formats_;
};

// Shows the dialog modally; true with the block changed when accepted.
bool ProprietesDuPilote(QWidget* parent, const std::string& imprimante, const std::vector<platform::FormatPapier>& formats,
                        platform::ReglagesImprimante& reglages);

}  // namespace velcor::rapports::ancien
