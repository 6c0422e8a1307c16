/*
 * Edits a printer's settings block in a modal dialog and hands the changed block back. The
 * constructor copies the block and the paper list and sets the controls from them; `Reglages`
 * later lays the controls' state over that copy. `ProprietesDuPilote` runs both around `exec` and
 * writes to the caller's block after acceptance. The combo box row is the index into the copied
 * paper list, so the two must keep the same order.
 */
#include "reports/legacy/ProprietesPilote.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"

namespace velcor::rapports::ancien {

using controls::TexteCle;
using platform::VersQString;

TFicheProprietesPilote::TFicheProprietesPilote(QWidget* parent, const std::string& imprimante,
                                               const std::vector<platform::FormatPapier>& formats,
                                               const platform::ReglagesImprimante& reglages)
    : QDialog(parent), reglages_(reglages), formats_(formats) {
  setObjectName(QStringLiteral("FicheProprietesPilote"));
  setWindowTitle(VersQString(TexteCle("ProprietesPiloteCaption") + " " + imprimante));
  auto* colonne = new QVBoxLayout(this);
  auto* grille = new QFormLayout();
  // The two radio buttons share the dialog as parent, which makes them exclusive in Qt; `Reglages`
  // relies on it when it reads the landscape button alone.
  RadioPortrait = new QRadioButton(VersQString(TexteCle("ProprietesPilotePortrait")), this);
  RadioPortrait->setObjectName(QStringLiteral("RadioPortrait"));
  RadioPaysage = new QRadioButton(VersQString(TexteCle("ProprietesPilotePaysage")), this);
  RadioPaysage->setObjectName(QStringLiteral("RadioPaysage"));
  (reglages.Orientation == platform::kOrientationPaysage ? RadioPaysage : RadioPortrait)->setChecked(true);
  auto* orientation = new QHBoxLayout();
  orientation->addWidget(RadioPortrait);
  orientation->addWidget(RadioPaysage);
  grille->addRow(VersQString(TexteCle("ProprietesPiloteOrientation")), orientation);
  ListePapiers = new QComboBox(this);
  ListePapiers->setObjectName(QStringLiteral("ListePapiers"));
  for (const platform::FormatPapier& f : formats) {
    ListePapiers->addItem(VersQString(f.Nom));
    // The row just added is the last one, hence `count() - 1`. When no number matches, the first
    // row stays current, as Qt selects it when an empty box gets its first item.
    if (f.Numero == reglages.FormatPapier) ListePapiers->setCurrentIndex(ListePapiers->count() - 1);
  }
  grille->addRow(VersQString(TexteCle("ProprietesPilotePapier")), ListePapiers);
  EditCopies = new QSpinBox(this);
  EditCopies->setObjectName(QStringLiteral("EditCopies"));
  EditCopies->setRange(1, 999);
  // A block with 0 copies shows 1, and OK then stores 1; a count above 999 is clamped by the spin
  // box.
  EditCopies->setValue(std::max(1, reglages.Copies));
  grille->addRow(VersQString(TexteCle("ProprietesPiloteCopies")), EditCopies);
  colonne->addLayout(grille);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BoutonOk = new QPushButton(VersQString(TexteCle("ProprietesPiloteOk")), this);
  BoutonOk->setObjectName(QStringLiteral("BoutonOk"));
  BoutonOk->setDefault(true);
  BoutonAnnuler = new QPushButton(VersQString(TexteCle("ProprietesPiloteAnnuler")), this);
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  boutons->addWidget(BoutonOk);
  boutons->addWidget(BoutonAnnuler);
  colonne->addLayout(boutons);
  connect(BoutonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

platform::ReglagesImprimante TFicheProprietesPilote::Reglages() const {
  // Starting from the copy keeps the settings that have no control here.
  platform::ReglagesImprimante r = reglages_;
  r.Orientation = RadioPaysage->isChecked() ? platform::kOrientationPaysage : platform::kOrientationPortrait;
  const int papier = ListePapiers->currentIndex();
  // An empty paper list gives index -1, and the block then keeps its paper number.
  if (papier >= 0 && papier < static_cast<int>(formats_.size())) r.FormatPapier = formats_[static_cast<std::size_t>(papier)].Numero;
  r.Copies = EditCopies->value();
  return r;
}

bool ProprietesDuPilote(QWidget* parent, const std::string& imprimante, const std::vector<platform::FormatPapier>& formats,
                        platform::ReglagesImprimante& reglages) {
  TFicheProprietesPilote fiche(parent, imprimante, formats, reglages);
  if (fiche.exec() != QDialog::Accepted) return false;
  reglages = fiche.Reglages();
  return true;
}

}  // namespace velcor::rapports::ancien
