/*
 * Builds the modal window that picks one state change for the selected courses and returns it to
 * the caller. A constant table drives the constructor, which makes one picture and one radio
 * button per row inside an exclusive group. ChoisirModificationEtatCours runs the whole sequence:
 * construct, restrict to the allowed set, run, then read the checked button, but only when the
 * result is mrOk. The restriction has to come before the run, because it both preselects a button
 * and disables the forbidden ones.
 */
#include "screens/courses/EcrEtatCours.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <array>
#include <string_view>

#include "controls/OrzSpeedButton.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"

namespace velcor::ecrans {

// Empty by default, in which case exec() runs the window. A callable stored here must return a
// modal result, since any value other than controls::mrOk counts as a cancel.
std::function<int(TFicheEtatCours&)> ExecuterFicheEtatCours;

namespace {

// One row of the window. Action also serves as the button's id in the group, Nom becomes the Qt
// object name, Cle is the translation key of the text, and Image names the picture.
struct LigneEtatCours {
  TypeModificationEtatCours Action;
  const char* Nom;
  const char* Cle;
  const char* Image;
};

// Top to bottom. Unplacing and making placeable share the picture of a course to place.
constexpr std::array<LigneEtatCours, 6> kLignesEtatCours{{
    {MEC_Depositionner, "BtnDepositionner", "EcrMenusDepositionner", "IMAGEAPOSER"},
    {MEC_Verrouiller, "BtnVerrouiller", "EcrEtatCoursVerrouillerRouge", "IMAGEIMPOSE"},
    {MEC_VerrouillerSouple, "BtnVerrouillerSouple", "EcrEtatCoursVerrouillerVert", "IMAGETJSPOSE"},
    {MEC_Deverrouiller, "BtnDeverrouiller", "EcrMenusDeverrouiller", "IMAGEPOSE"},
    {MEC_RendreNonPlacable, "BtnRenreNonPlacable", "EcrMenusRendreNonPlacable", "IMAGENONPLACABLE"},
    {MEC_RendrePlacable, "BtnRendrePlacable", "EcrMenusRendrePlacable", "IMAGEAPOSER"},
}};

// The picture of a state; the two locked states, whose pictures the program may not carry, get a
// padlock drawn in their colour (red locked at the same place, green locked always placed).
QPixmap ImageEtatCours(const char* nom) {
  const QImage image = platform::ChargerImageNommee(nom);
  // A missing picture has width 0 and so falls through to the drawing below, as does one narrower
  // than 16 pixels. Wider ones are forced to 16 by 16, whatever their proportions.
  if (image.width() >= 16) return QPixmap::fromImage(image).scaled(16, 16);
  QPixmap dessin(16, 16);
  dessin.fill(Qt::transparent);
  const bool rouge = std::string_view(nom) == "IMAGEIMPOSE";
  // Any other name gets a fully transparent picture, so the row stays aligned but shows no image.
  if (!rouge && std::string_view(nom) != "IMAGETJSPOSE") return dessin;
  QPainter p(&dessin);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor couleur = rouge ? QColor(200, 0, 0) : QColor(0, 150, 0);
  p.setPen(QPen(couleur, 2));
  // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is a half turn. It runs over the
  // top from (12, 6) to (4, 6), where the two vertical lines carry it down to the body at y = 8.
  p.drawArc(QRectF(4, 1, 8, 10), 0, 180 * 16);
  p.drawLine(QPointF(4, 6), QPointF(4, 8));
  p.drawLine(QPointF(12, 6), QPointF(12, 8));
  p.fillRect(QRectF(2, 8, 12, 7), couleur);
  return dessin;
}

}  // namespace

TFicheEtatCours::TFicheEtatCours(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheEtatCours"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrEtatCoursModificationEtatCours")));
  auto* groupe = new QButtonGroup(this);
  groupe->setExclusive(true);
  auto* grille = new QGridLayout();
  grille->setHorizontalSpacing(8);
  std::array<QRadioButton*, 6> boutons{};
  for (size_t i = 0; i < kLignesEtatCours.size(); ++i) {
    const LigneEtatCours& l = kLignesEtatCours[i];
    auto* image = new QLabel(this);
    image->setFixedSize(16, 16);
    image->setPixmap(ImageEtatCours(l.Image));
    auto* bouton = new QRadioButton(platform::VersQString(TraduireCle(l.Cle)), this);
    bouton->setObjectName(QString::fromLatin1(l.Nom));
    groupe->addButton(bouton, l.Action);
    grille->addWidget(image, static_cast<int>(i), 0);
    grille->addWidget(bouton, static_cast<int>(i), 1);
    boutons[i] = bouton;
  }
  // These indexes follow the row order of kLignesEtatCours. Moving a row there without changing
  // them here would bind a member to the wrong action.
  BtnDepositionner = boutons[0];
  BtnVerrouiller = boutons[1];
  BtnVerrouillerSouple = boutons[2];
  BtnDeverrouiller = boutons[3];
  BtnRenreNonPlacable = boutons[4];
  BtnRendrePlacable = boutons[5];
  BtnValider = controls::CreerBoutonDialogue(this, "BtnValider", TraduireCle("SupConstValider"), controls::mrOk);
  BtnValider->Default = true;
  BtnAnnule = controls::CreerBoutonDialogue(this, "BtnAnnule", TraduireCle("SupConstAnnuler"), controls::mrCancel);
  BtnAnnule->Cancel = true;
  auto* bas = new QHBoxLayout();
  bas->addStretch();
  bas->addWidget(BtnValider);
  bas->addWidget(BtnAnnule);
  auto* tout = new QVBoxLayout(this);
  tout->addLayout(grille);
  tout->addSpacing(8);
  tout->addLayout(bas);
  setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

QRadioButton* TFicheEtatCours::BoutonDe(TypeModificationEtatCours action) const {
  switch (action) {
    case MEC_Depositionner: return BtnDepositionner;
    case MEC_Verrouiller: return BtnVerrouiller;
    case MEC_Deverrouiller: return BtnDeverrouiller;
    case MEC_RendreNonPlacable: return BtnRenreNonPlacable;
    case MEC_RendrePlacable: return BtnRendrePlacable;
    case MEC_VerrouillerSouple: return BtnVerrouillerSouple;
  }
  // Reached only for a value outside the six enumerators, so the callers can use the result
  // without a null test.
  return BtnDepositionner;
}

void TFicheEtatCours::SetActionsAutorisees(TypeSetModificationsEtatCours actions) {
  constexpr TypeModificationEtatCours kOrdre[] = {MEC_RendrePlacable, MEC_RendreNonPlacable, MEC_Deverrouiller,
                                                  MEC_Verrouiller,    MEC_VerrouillerSouple, MEC_Depositionner};
  // Checking a button unchecks the previous one, because the group is exclusive. With unlock and
  // unplace both allowed, unlock is checked first and unplace then replaces it. An empty set
  // checks nothing and the next loop disables all six buttons.
  for (TypeModificationEtatCours a : kOrdre)
    if (actions & BitAction(a)) BoutonDe(a)->setChecked(true);
  for (TypeModificationEtatCours a : kOrdre) BoutonDe(a)->setEnabled((actions & BitAction(a)) != 0);
}

TypeModificationEtatCours TFicheEtatCours::GetActionSelectionnee() const {
  if (BtnVerrouillerSouple->isChecked()) return MEC_VerrouillerSouple;
  if (BtnVerrouiller->isChecked()) return MEC_Verrouiller;
  if (BtnDeverrouiller->isChecked()) return MEC_Deverrouiller;
  if (BtnRenreNonPlacable->isChecked()) return MEC_RendreNonPlacable;
  if (BtnRendrePlacable->isChecked()) return MEC_RendrePlacable;
  // Also the answer when no button is checked, as after an empty set of allowed actions.
  return MEC_Depositionner;
}

bool ChoisirModificationEtatCours(TypeSetModificationsEtatCours autorisees, TypeModificationEtatCours& choisie) {
  TFicheEtatCours fiche;
  fiche.SetActionsAutorisees(autorisees);
  const int resultat = ExecuterFicheEtatCours ? ExecuterFicheEtatCours(fiche) : fiche.exec();
  // On any result but mrOk, choisie keeps the value the caller gave it.
  if (resultat != controls::mrOk) return false;
  choisie = fiche.GetActionSelectionnee();
  return true;
}

}  // namespace velcor::ecrans
