/*
 * Asks for the placement properties of a course in a modal dialog and explains them in a second
 * one. The boxes hold no decision of their own: a click goes to `Etat`, which works out what is
 * checked and enabled, and `Montrer` copies that back to the boxes. `ChoisirProprietesPlacement`
 * builds the dialog, runs it and reads the answers from `Etat` after an OK. A separate helper
 * empties pop-up menus.
 */
#include "screens/placement/FichePlacement.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "platform/ui/Ressources.h"

namespace velcor::ecrans {

using controls::TexteCle;
using platform::VersQString;

namespace {

QPixmap ImageCours(const char* nom) { return QPixmap::fromImage(platform::ChargerImageNommee(nom)); }

// The handlers are connected to `clicked`, which `setChecked` does not emit, so copying the state
// to a box cannot start a handler again.
void AppliquerCase(QAbstractButton* bouton, const CaseProprietes& c) {
  bouton->setChecked(c.Cochee);
  bouton->setEnabled(c.Active);
}

// Both literals are cut after `\xE9` because the `a` that follows is a hex digit and would be read
// as part of the escape.
const char* const kCleMobiles = "SupConstS\xE9" "ances_mobiles3";
const char* const kCleCumulables = "SupConstS\xE9" "ances_cumulables3";

}  // namespace

TFichePlacement::TFichePlacement(bool placeModifiable, uint8_t permises, bool placeVariable, uint8_t mobilite,
                                 QWidget* parent)
    : TFicheModale(parent), Etat(placeModifiable, permises, placeVariable, mobilite) {
  setObjectName(QStringLiteral("FichePlacement"));
  setWindowTitle(VersQString(TexteCle("SupConstPropri\xE9t\xE9s_de_placement5")));
  setFixedSize(330, 230);
  IconeFixe = new QLabel(this);
  IconeFixe->setGeometry(12, 12, 32, 32);
  IconeFixe->setPixmap(ImageCours("COURSFIXE"));
  BtnPlaceFixe = new QRadioButton(VersQString(TexteCle("SupConstPlace_fixe2")), this);
  BtnPlaceFixe->setGeometry(52, 12, 260, 22);
  CheckBoxMobilesFixe = new QCheckBox(VersQString(TexteCle(kCleMobiles)), this);
  CheckBoxMobilesFixe->setGeometry(72, 38, 240, 22);
  PanelSeparateur = new QWidget(this);
  PanelSeparateur->setGeometry(12, 70, 306, 2);
  PanelSeparateur->setStyleSheet(QStringLiteral("background-color: gray;"));
  IconeVariable = new QLabel(this);
  IconeVariable->setGeometry(12, 82, 32, 32);
  IconeVariable->setPixmap(ImageCours("COURSVARIABLE"));
  BtnPlaceVariable = new QRadioButton(VersQString(TexteCle("SupConstPlace_variable2")), this);
  BtnPlaceVariable->setGeometry(52, 82, 260, 22);
  CheckBoxMobilesVariable = new QCheckBox(VersQString(TexteCle(kCleMobiles)), this);
  CheckBoxMobilesVariable->setGeometry(72, 108, 240, 22);
  CheckBoxCumulables = new QCheckBox(VersQString(TexteCle(kCleCumulables)), this);
  CheckBoxCumulables->setGeometry(72, 132, 240, 22);
  BtnAideProprietesPlacement = new QPushButton(QStringLiteral("?"), this);
  BtnAideProprietesPlacement->setGeometry(12, 190, 28, 28);
  BtnValider = new QPushButton(VersQString(TexteCle("SupConstValider")), this);
  BtnValider->setGeometry(136, 190, 88, 28);
  BtnValider->setDefault(true);
  BtnAnnule = new QPushButton(VersQString(TexteCle("SupConstAnnuler")), this);
  BtnAnnule->setGeometry(230, 190, 88, 28);
  connect(BtnPlaceFixe, &QRadioButton::clicked, this, [this] { BtnPlaceFixeClick(); });
  connect(BtnPlaceVariable, &QRadioButton::clicked, this, [this] { BtnPlaceVariableClick(); });
  connect(CheckBoxMobilesVariable, &QCheckBox::clicked, this, [this] { CheckBoxMobilesVariableClick(); });
  connect(CheckBoxCumulables, &QCheckBox::clicked, this, [this] { CheckBoxCumulablesClick(); });
  // This click is only recorded in the state; the other boxes are not drawn again.
  connect(CheckBoxMobilesFixe, &QCheckBox::clicked, this,
          [this] { Etat.CliquerMobilesFixe(CheckBoxMobilesFixe->isChecked()); });
  connect(BtnAideProprietesPlacement, &QPushButton::clicked, this, [this] { BtnAideProprietesPlacementClick(); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnAnnule, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  // The state prepares its first picture before the private `Montrer` copies it to the boxes, so
  // the order of the two calls matters.
  Etat.Montrer();
  Montrer();
}

// Qt refuses to uncheck the checked button of an exclusive group. With exclusivity left on, a
// state in which neither place is chosen could not be shown, and the result would depend on which
// button was set first.
void TFichePlacement::Montrer() {
  // The radio buttons are exclusive among themselves; both are set from the state.
  BtnPlaceFixe->setAutoExclusive(false);
  BtnPlaceVariable->setAutoExclusive(false);
  AppliquerCase(BtnPlaceFixe, Etat.PlaceFixe);
  AppliquerCase(BtnPlaceVariable, Etat.PlaceVariableChoisie);
  // Turned on again for the user's own clicks, where choosing one button must release the other.
  BtnPlaceFixe->setAutoExclusive(true);
  BtnPlaceVariable->setAutoExclusive(true);
  AppliquerCase(CheckBoxMobilesFixe, Etat.MobilesFixe);
  AppliquerCase(CheckBoxMobilesVariable, Etat.MobilesVariable);
  AppliquerCase(CheckBoxCumulables, Etat.Cumulables);
}

// All the boxes are drawn again after the click, since the choice of place also bears on which of
// the session boxes can be used.
void TFichePlacement::BtnPlaceFixeClick() {
  Etat.CliquerPlaceFixe();
  Montrer();
}

void TFichePlacement::BtnPlaceVariableClick() {
  Etat.CliquerPlaceVariable();
  Montrer();
}

// This box and the cumulable one both feed the single mobility value the dialog returns, so a
// click on either redraws both from the state.
void TFichePlacement::CheckBoxMobilesVariableClick() {
  Etat.CliquerMobilesVariable(CheckBoxMobilesVariable->isChecked());
  Montrer();
}

void TFichePlacement::CheckBoxCumulablesClick() {
  Etat.CliquerCumulables(CheckBoxCumulables->isChecked());
  Montrer();
}

void TFichePlacement::BtnAideProprietesPlacementClick() {
  TFicheInfosProprietesPlacement aide(this);
  aide.exec();
}

void TFichePlacement::BtnValiderClick() {
  // The state is settled before the dialog ends, because `ChoisirProprietesPlacement` reads its
  // answers from `Etat` as soon as `exec` returns.
  Etat.Valider();
  done(controls::mrOk);
}

// Builds the help as five blocks of picture, title and text, stacked from the top. Translated
// texts differ in length, so each block is placed from the measured height of the one before, and
// the window takes its size from the last.
TFicheInfosProprietesPlacement::TFicheInfosProprietesPlacement(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheInfosProprietesPlacement"));
  setWindowTitle(VersQString(TexteCle("EcrInfosProprietesPlacementTitre")));
  struct Bloc {
    const char* Image;
    const char* Titre;
    const char* Texte;
  };
  // The mobile sessions appear twice with the same text, once under the fixed place and once under
  // the variable one. The order matters: the separator goes after index 1.
  const Bloc blocs[5] = {
      {"COURSFIXE", "SupConstPlace_fixe2", "EcrInfosProprietesPlacementPlaceFixe"},
      {"COURSMOBILE", kCleMobiles, "EcrInfosProprietesPlacementSeancesMobiles"},
      {"COURSVARIABLE", "SupConstPlace_variable2", "EcrInfosProprietesPlacementPlaceVariable"},
      {"COURSMOBILE", kCleMobiles, "EcrInfosProprietesPlacementSeancesMobiles"},
      {"COURSCUMULABLE", kCleCumulables, "EcrInfosProprietesPlacementPlaceVariableSeancesCumulables"},
  };
  constexpr int kLargeurTexte = 350;
  PanelSeparateur = new QWidget(this);
  PanelSeparateur->setStyleSheet(QStringLiteral("background-color: gray;"));
  BtnFermer = new QPushButton(VersQString(TexteCle("SupConstFermer")), this);
  BtnFermer->resize(88, 28);
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(controls::mrOk); });
  int y = 12;
  for (int i = 0; i < 5; ++i) {
    Images[i] = new QLabel(this);
    Images[i]->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee(blocs[i].Image)));
    Images[i]->setGeometry(12, y, 32, 32);
    Titres[i] = new QLabel(VersQString(TexteCle(blocs[i].Titre)), this);
    QFont gras = Titres[i]->font();
    gras.setBold(true);
    Titres[i]->setFont(gras);
    Titres[i]->setGeometry(52, y, kLargeurTexte, 18);
    Textes[i] = new QLabel(VersQString(TexteCle(blocs[i].Texte)), this);
    Textes[i]->setWordWrap(true);
    // The width is fixed before `adjustSize`, so that the wrapped text is measured at 350 pixels
    // and only its height varies.
    Textes[i]->setFixedWidth(kLargeurTexte);
    Textes[i]->adjustSize();
    // `QRect::bottom()` is the last row inside the rectangle, hence the first + 1. The first title
    // starts at 12 and is 18 high, so its bottom is 29 and its text starts at 31. A text 40 high
    // then ends at 70, `basTexte` is 71 and the next block starts at 81.
    Textes[i]->move(52, Titres[i]->geometry().bottom() + 1 + 1);
    const int basTexte = Textes[i]->geometry().bottom() + 1;
    // After the fixed-place blocks, the separator 20 pixels below, and the variable place 20 below it.
    if (i == 1) {
      // The line runs from 12 to 402, which is also the right edge of the texts (52 + 350).
      PanelSeparateur->setGeometry(12, basTexte + 20, kLargeurTexte + 40, 2);
      y = basTexte + 20 + 2 + 20;
    } else {
      y = basTexte + 10;
    }
  }
  const int bas = Textes[4]->geometry().bottom() + 1;
  // This gives 52 + 350 + 12 = 414, so the 88-pixel button starts at 314 and keeps a margin of 12
  // on the right. The height leaves 10 pixels above the button and 10 below.
  const int largeur = 52 + kLargeurTexte + 12;
  BtnFermer->move(largeur - 12 - BtnFermer->width(), bas + 10);
  setFixedSize(largeur, bas + BtnFermer->height() + 20);
}

bool ChoisirProprietesPlacement(bool placeModifiable, uint8_t permises, bool& placeVariable, uint8_t& mobilite) {
  // `permises` has one bit per mobility, and the course's own is added: with only bit 1 set and a
  // mobility of 2, binary 010 becomes 110. A mobility above 2 adds bit 0 instead, which also keeps
  // the shift small.
  TFichePlacement fiche(placeModifiable, static_cast<uint8_t>(permises | (1u << (mobilite > 2 ? 0 : mobilite))),
                        placeVariable, mobilite);
  platform::CentrerSur(&fiche);
  const int resultat = ExecuterFichePlacement ? ExecuterFichePlacement(fiche) : fiche.exec();
  // Leaves before the two references are written, so a cancelled dialog changes nothing for the
  // caller.
  if (resultat != controls::mrOk) return false;
  placeVariable = fiche.Etat.PlaceVariable();
  mobilite = fiche.Etat.Mobilite();
  return true;
}

// Does nothing for a null menu. The list is read again on each turn because the removal shortens
// it. The actions are deleted whoever created them, so an action that is also used elsewhere must
// not be in the menu.
void ViderMenuSurgissant(QMenu* menu) {
  if (menu == nullptr) return;
  while (!menu->actions().isEmpty()) {
    QAction* action = menu->actions().first();
    menu->removeAction(action);
    delete action;
  }
}

}  // namespace velcor::ecrans
