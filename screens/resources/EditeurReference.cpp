/*
 * Builds a small modal window around the reference list page, titled after the list it was given
 * and closed by one button. EditerListeReference creates the window on the stack and blocks in
 * exec until it is closed, so the edits themselves happen inside the embedded page.
 */
#include "screens/resources/EditeurReference.h"

#include <QVBoxLayout>
#include <string>

#include "controls/SaisieSurPlace.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

TFicheEdition::TFicheEdition(ListeReference liste, QWidget* parent) : QDialog(parent), Liste(liste) {
  setObjectName(QStringLiteral("FicheEdition"));
  // A list that is neither the typologies nor the weightings takes the civilities title.
  const char* cle = liste == ListeReference::Typologies     ? "EcrEditionTypes"
                    : liste == ListeReference::Ponderations ? "SupConstPond\xE9rations2"
                                                            : "SupConstCivilit\xE9s2";
  setWindowTitle(platform::VersQString(TraduireCle(cle)));
  auto* cadre = new QVBoxLayout(this);
  cadre->setContentsMargins(10, 6, 10, 6);
  ListeParametresDonnees = new TFicheParametresListeReference(liste);
  // Parenting hands the page to the window, which then deletes it along with its other children.
  ListeParametresDonnees->setParent(this);
  ListeParametresDonnees->PanelTitre->hide();
  cadre->addWidget(ListeParametresDonnees, 1);
  BoutonValider = new QPushButton(platform::VersQString(TraduireCle("EcrEditionQuitterEdition")), this);
  BoutonValider->setObjectName(QStringLiteral("BoutonValider"));
  cadre->addWidget(BoutonValider);
  connect(BoutonValider, &QPushButton::clicked, this, &QDialog::accept);
  // The client width follows the list's columns.
  setFixedWidth(ListeParametresDonnees->ListeReferences->width() + 20);
  resize(width(), 320);
}

bool EditerListeReference(ListeReference liste) {
  // An entry still open is given up first.
  controls::TerminerSaisieSurPlace(true);
  TFicheEdition fiche(liste);
  fiche.exec();
  return true;
}

}  // namespace velcor::ecrans
