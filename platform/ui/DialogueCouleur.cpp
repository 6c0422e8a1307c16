/*
 * Runs Qt's widget colour dialog modally between two copies of the custom colours, first into Qt's
 * process-wide slots and then back into the caller's table. The chosen colour is written only on
 * acceptance.
 */
#include "platform/ui/DialogueCouleur.h"

#include <QColorDialog>
#include <QTimer>

namespace velcor::platform {

std::function<void(QWidget* dialogue)> SurDialogueCouleurAffiche;

bool ChoisirCouleur(QWidget* parent, TColor& couleur, CouleursPersonnalisees& personnalisees) {
  // Qt keeps the custom colours for the process: they are the table's only while this dialog runs.
  const int nombre = std::min<int>(QColorDialog::customCount(), static_cast<int>(personnalisees.size()));
  for (int i = 0; i < nombre; ++i) {
    const TColor c = personnalisees[static_cast<std::size_t>(i)];
    QColorDialog::setCustomColor(i, c < 0 ? QColor(Qt::white) : VersQColor(c));
  }
  QColorDialog dialogue(VersQColor(couleur), parent);
  dialogue.setOption(QColorDialog::DontUseNativeDialog);
  if (SurDialogueCouleurAffiche) {
    const auto surAffiche = SurDialogueCouleurAffiche;
    // The zero delay makes the hook run from inside exec()'s event loop; called directly here it
    // would precede the dialog's showing.
    QTimer::singleShot(0, &dialogue, [&dialogue, surAffiche] { surAffiche(&dialogue); });
  }
  const bool choisie = dialogue.exec() == QDialog::Accepted;
  for (int i = 0; i < nombre; ++i) {
    const TColor avant = personnalisees[static_cast<std::size_t>(i)];
    const QColor shown = avant < 0 ? QColor(Qt::white) : VersQColor(avant);
    const QColor apres = QColorDialog::customColor(i);
    // Compared with what was shown: a -1 slot left white stays -1 instead of becoming 0x00FFFFFF.
    if (apres.rgb() != shown.rgb()) personnalisees[static_cast<std::size_t>(i)] = DepuisQColor(apres);
  }
  if (choisie) couleur = DepuisQColor(dialogue.selectedColor());
  return choisie;
}

}  // namespace velcor::platform
