/*
 * Shows the mail panel of TFicheParametreInternet in a small dialog of its own, borrowing the
 * panel while its window stays hidden. Closing goes through done(), which asks PeutFermer first
 * and then destroys the settings window.
 */
#include "publication/FicheMessagerieElectronique.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FicheModale.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "publication/FicheParametreInternet.h"

namespace velcor::publication {

TFicheMessagerieElectronique::TFicheMessagerieElectronique(QWidget* parent) : QDialog(parent) {
  setWindowTitle(platform::VersQString(controls::TexteCle("EcrParametreInternetMessagerieParametreEmail")));
  PanelInternetMessagerie = new QWidget(this);
  Button1 = new QPushButton(platform::VersQString(controls::TexteCle("SupConstFermer")), this);
  connect(Button1, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  // The settings window is never shown: its controls live here.
  parametres_ = new TFicheParametreInternet();
  parametres_->Panel7->setFixedHeight(8);
  parametres_->Panel8->setFixedHeight(8);
  auto* dedans = new QVBoxLayout(PanelInternetMessagerie);
  dedans->setContentsMargins(10, 10, 10, 10);
  // The layout makes Panel6 a child of this dialog, which is why it is handed back before the
  // settings window is deleted.
  dedans->addWidget(parametres_->Panel6);
  auto* fenetre = new QVBoxLayout(this);
  fenetre->setContentsMargins(0, 0, 0, 8);
  fenetre->addWidget(PanelInternetMessagerie, 1);
  fenetre->addWidget(Button1, 0, Qt::AlignHCenter);
  resize(460, 436);
}

// Covers a dialog destroyed without passing through done(); `parametres_` has no parent to delete
// it.
TFicheMessagerieElectronique::~TFicheMessagerieElectronique() {
  if (parametres_) {
    parametres_->Panel6->setParent(parametres_);
    delete parametres_;
  }
}

void TFicheMessagerieElectronique::done(int r) {
  if (parametres_) {
    if (!parametres_->PeutFermer()) return;
    // Released now, so the settings are stored as the window closes.
    parametres_->Panel6->setParent(parametres_);
    delete parametres_;
    // Tells the destructor and closeEvent that the release has been done.
    parametres_ = nullptr;
  }
  QDialog::done(r);
}

void TFicheMessagerieElectronique::closeEvent(QCloseEvent* e) {
  if (parametres_ && !parametres_->PeutFermer()) {
    e->ignore();
    return;
  }
  // Qt's handler rejects a visible dialog, which leads to done() above.
  QDialog::closeEvent(e);
}

void MontrerMessagerieElectronique(QWidget* parent) {
  TFicheMessagerieElectronique fiche(parent);
  fiche.exec();
}

}  // namespace velcor::publication
