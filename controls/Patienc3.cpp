/*
 * Adds a count-down figure to the right of the strip's text. There are two separate ways to drive
 * it: a caller sets the count and lowers it with Decrementer, or the hook's loop writes the figure
 * itself and leaves the stored count and step alone.
 */
#include "controls/Patienc3.h"

namespace velcor::controls {

using namespace platform;

TPatienceCompteur::TPatienceCompteur(QWidget* /*owner*/, const std::string& texte) : TPatience2(268, 150, texte) {
  setObjectName(QStringLiteral("PatienceCompteur"));
  Compteur = new QLabel(Panel);
  Compteur->setObjectName(QStringLiteral("Compteur"));
  Compteur->setGeometry(196, 0, 68, Panel->height());
  Compteur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Police police;
  police.Nom = "Arial";
  police.Hauteur = 21;
  police.Gras = true;
  Compteur->setFont(police.VersQFont());
  Compteur->setPalette(Texte->palette());
  Compteur->setText(QStringLiteral("0"));
}

void TPatienceCompteur::FixerCompteur(std::uint32_t nombre) {
  restant_ = nombre;
  Compteur->setText(QString::number(nombre));
  Compteur->repaint();
}

void TPatienceCompteur::FixerPas(std::uint32_t pas) {
  if (pas != 0) pas_ = pas;
}

// With a count of 25 and a step of 10, the figure is repainted at once at 20, 10 and 0. The step
// starts at 10 and FixerPas refuses 0, so the remainder is always defined.
void TPatienceCompteur::Decrementer() {
  if (restant_ == 0) return;
  --restant_;
  Compteur->setText(QString::number(restant_));
  if (restant_ % pas_ == 0) Compteur->repaint();
}

void InstallerPatienceCompteur() {
  PatienterAvecCompteurProc = [](const std::string& t, const std::function<void()>& r, std::uint32_t n) {
    auto fiche = std::make_unique<TPatienceCompteur>(nullptr, t);
    // Taken before the move below, which empties the unique_ptr; the loop still needs the window.
    TPatienceCompteur* compteur = fiche.get();
    compteur->Compteur->setText(QString::number(n));
    ExecuterSous(std::move(fiche), [&] {
      // The count is unsigned, so the loop stops at 1; with n at 0 the routine is not called.
      for (std::uint32_t i = n; i >= 1; --i) {
        compteur->Compteur->setText(QString::number(i));
        if (i % 10 == 0) compteur->repaint();
        r();
      }
    });
  };
}

void PatienterAvecCompteur(const std::string& texte, const std::function<void()>& routine, std::uint32_t nombre) {
  PatienterAvecCompteurProc(texte, routine, nombre);
}

}  // namespace velcor::controls
