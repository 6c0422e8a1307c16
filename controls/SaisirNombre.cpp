/*
 * Shows a 32-bit number in a panel and lets the user change it through an in-place entry opened by
 * a left click. `SaisirNombre` hands the mask, data type and starting number to the dialog, runs
 * it, and copies `Nombre` back on mrOk. The event filter on the panel leads to
 * `PanelSaisieNombreClick`, which parses the entered text and passes a valid value to
 * `FixerNombre`.
 */
#include "controls/SaisirNombre.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::controls {

using namespace platform;

TFicheSaisieNombre::TFicheSaisieNombre(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheSaisieNombre"));
  setFixedSize(309, 87);
  PanelSaisieNombre = new TOrzPanel(this);
  PanelSaisieNombre->setObjectName(QStringLiteral("PanelSaisieNombre"));
  PanelSaisieNombre->SetBorderStyle(bsSingle);
  PanelSaisieNombre->SetBevelOuter(bvLowered);
  PanelSaisieNombre->SetColor(clWindow);
  // The 285 pixels of the panel and a margin of 12 on each side make up the dialog's width of 309.
  PanelSaisieNombre->setGeometry(12, 12, 285, 26);
  PanelSaisieNombre->installEventFilter(this);
  BtnAnnuler = CreerBoutonDialogue(this, "BtnAnnuler", TexteCle("SaisirNombreAnnuler"), mrCancel);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->move(140, 52);
  BtnValider = CreerBoutonDialogue(this, "BtnValider", TexteCle("SaisirNombreOk"), mrOk);
  BtnValider->Default = true;
  BtnValider->move(222, 52);
  FixerNombre(0);
}

// Keeps the stored number and the panel's caption in step; assigning `Nombre` directly would leave
// the old digits on show.
void TFicheSaisieNombre::FixerNombre(std::int32_t nombre) {
  Nombre = nombre;
  PanelSaisieNombre->SetCaption(std::to_string(nombre));
}

void TFicheSaisieNombre::PanelSaisieNombreClick() {
  // A click while a numeric field is current is ignored, so that no second entry opens over the
  // first.
  if (ChampNumeriqueCourant()) return;
  std::string texte = std::to_string(Nombre);
  TypeToucheDeValidation finale = tvAucune;
  if (SaisieSurPlaceNombre(PanelSaisieNombre, static_cast<TNumericDataType>(TypeDonnee),
                           PanelSaisieNombre->ZoneEnfants(), true, texte, finale, ValiderSurEntree, true, true, false,
                           Masque)) {
    std::string chiffres;
    // Spaces are dropped before parsing, so "1 234" is read as 1234.
    for (char c : texte)
      if (c != ' ') chiffres += c;
    try {
      std::size_t lus = 0;
      const long long valeur = std::stoll(chiffres, &lus);
      // `lus` must cover the whole text: "12.5" stops after 2 of 4 characters and is refused.
      // 3000000000 parses but exceeds INT32_MAX, and is refused as well.
      if (lus == chiffres.size() && valeur >= INT32_MIN && valeur <= INT32_MAX)
        FixerNombre(static_cast<std::int32_t>(valeur));
    } catch (const std::exception&) {
      // not a whole number within 32 bits: the number stays as it was
    }
  }
  BtnValider->setFocus();
}

bool TFicheSaisieNombre::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelSaisieNombre && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    PanelSaisieNombreClick();
    return true;
  }
  return TFicheModale::eventFilter(objet, e);
}

bool SaisirNombre(const std::string& caption, const std::string& masque, std::uint8_t typeDonnee, std::int32_t& nombre) {
  TFicheSaisieNombre fiche;
  fiche.setWindowTitle(VersQString(caption));
  fiche.Masque = masque;
  fiche.TypeDonnee = typeDonnee;
  fiche.FixerNombre(nombre);
  CentrerSur(&fiche);
  if (fiche.exec() != mrOk) return false;
  nombre = fiche.Nombre;
  return true;
}

}  // namespace velcor::controls
