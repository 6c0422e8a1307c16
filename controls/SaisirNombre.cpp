#include "controls/SaisirNombre.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QMouseEvent>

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

void TFicheSaisieNombre::FixerNombre(std::int32_t nombre) {
  Nombre = nombre;
  PanelSaisieNombre->SetCaption(std::to_string(nombre));
}

void TFicheSaisieNombre::PanelSaisieNombreClick() {
  if (saisie_) return;
  saisie_ = new QLineEdit(PanelSaisieNombre);
  saisie_->setObjectName(QStringLiteral("SaisieSurPlaceNombre"));
  saisie_->setValidator(new QIntValidator(saisie_));
  saisie_->setFrame(false);
  saisie_->setGeometry(VersQRect(PanelSaisieNombre->ZoneEnfants()));
  saisie_->setText(QString::number(Nombre));
  saisie_->selectAll();
  saisie_->installEventFilter(this);
  saisie_->show();
  saisie_->setFocus();
}

void TFicheSaisieNombre::FermerSaisie(bool prendre) {
  if (!saisie_) return;
  QLineEdit* saisie = saisie_;
  saisie_ = nullptr;
  bool valide = false;
  const int valeur = saisie->text().toInt(&valide);
  if (prendre && valide) FixerNombre(valeur);
  saisie->removeEventFilter(this);
  saisie->hide();
  saisie->deleteLater();
  BtnValider->setFocus();
}

bool TFicheSaisieNombre::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelSaisieNombre && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    PanelSaisieNombreClick();
    return true;
  }
  if (saisie_ && objet == saisie_) {
    if (e->type() == QEvent::KeyPress) {
      const int touche = static_cast<QKeyEvent*>(e)->key();
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Escape) {
        FermerSaisie(touche != Qt::Key_Escape);
        return true;
      }
    } else if (e->type() == QEvent::FocusOut) {
      FermerSaisie(true);
    }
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
