/*
 * Asks for a course headcount or a grouping name, in small modal windows or directly in a list
 * cell. In both windows a panel stands for the field: its event filter turns a left click into an
 * entry in place, and showing the window posts such a click so that typing can start at once. The
 * text typed goes through FixerEffectif or FixerNom, which keep the value and the panel's caption
 * in step. The free functions at the end of each part run the window and hand the answer to the
 * caller.
 */
#include "screens/courses/SaisieEffectifCours.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <charconv>

#include "controls/OrzStringList.h"
#include "controls/SaisieSurPlace.h"
#include "data/tables/RegroupementsCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::ecrans {

namespace {

// Length given to the headcount entries in the window and in the cell; five digits stay well
// within int32_t.
constexpr int kLongueurEffectif = 5;

// A click (press then release of the left button) posted to a widget at (1, 1), so that an entry
// window opens its field once it shows.
void PosterClicSaisie(QWidget* cible) {
  const QPointF point(1, 1);
  const QPointF global = cible->mapToGlobal(point);
  // Posted events wait in the queue until the show event has returned, whereas sent ones would
  // open the field in the middle of it. The queue takes ownership of both events, hence the new
  // without a delete.
  QCoreApplication::postEvent(cible, new QMouseEvent(QEvent::MouseButtonPress, point, global, Qt::LeftButton,
                                                     Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(cible, new QMouseEvent(QEvent::MouseButtonRelease, point, global, Qt::LeftButton,
                                                     Qt::NoButton, Qt::NoModifier));
}

// The release counts, not the press, so one click opens the field once.
bool EstClicGaucheSaisie(QObject* objet, QWidget* panel, QEvent* e) {
  return objet == panel && e->type() == QEvent::MouseButtonRelease &&
         static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
}

}  // namespace

// Spaces at both ends are dropped, then the whole remainder must be a number. " 28 " gives 28,
// while "28a", "-3", "+5", an empty text and a number too big for int32_t all give 0, which stands
// for no headcount.
int32_t EffectifDeTexte(const std::string& texte) {
  size_t debut = texte.find_first_not_of(' ');
  size_t fin = texte.find_last_not_of(' ');
  if (debut == std::string::npos) return 0;
  int32_t valeur = 0;
  const char* premier = texte.data() + debut;
  const char* dernier = texte.data() + fin + 1;
  const auto [fini, erreur] = std::from_chars(premier, dernier, valeur);
  if (erreur != std::errc() || fini != dernier || valeur < 0) return 0;
  return valeur;
}

// The dash shown for 0 reads back as 0 through EffectifDeTexte, so the two functions agree.
std::string TexteEffectifSaisi(int32_t effectif) { return effectif == 0 ? std::string("-") : std::to_string(effectif); }

// ---- Headcount window -----------------------------------------------------------------------------

TFicheSaisieEffectifCours::TFicheSaisieEffectifCours(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheSaisieEffectifCours"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrEffectifCoursSaisissezEffectif")));
  setFixedSize(300, 96);
  MsgAide = new QLabel(platform::VersQString(TraduireCle("EcrEffectifCoursNouvelEffectif")), this);
  MsgAide->setObjectName(QStringLiteral("MsgAide"));
  MsgAide->setGeometry(12, 14, 170, 20);
  PanelSaisieEffectif = new controls::TOrzPanel(this);
  PanelSaisieEffectif->setObjectName(QStringLiteral("PanelSaisieEffectif"));
  PanelSaisieEffectif->SetBorderStyle(platform::bsSingle);
  PanelSaisieEffectif->SetBevelOuter(platform::bvLowered);
  PanelSaisieEffectif->SetColor(platform::clWindow);
  PanelSaisieEffectif->setGeometry(188, 10, 98, 26);
  PanelSaisieEffectif->installEventFilter(this);
  BtnAnnuler = controls::CreerBoutonDialogue(this, "BtnAnnuler", TraduireCle("SupConstAnnuler1"), controls::mrCancel);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->move(122, 56);
  BtnValider = controls::CreerBoutonDialogue(this, "BtnValider", TraduireCle("SupConstValider1"), controls::mrOk);
  BtnValider->Default = true;
  BtnValider->move(206, 56);
  // Comes last because it writes the caption of the panel created above.
  FixerEffectif(0);
}

void TFicheSaisieEffectifCours::FixerEffectif(int32_t effectif) {
  Effectif = effectif;
  PanelSaisieEffectif->SetCaption(TexteEffectifSaisi(effectif));
}

void TFicheSaisieEffectifCours::PanelSaisieEffectifClick() {
  // A click while a field is already open must not open a second one over it.
  if (controls::ChampSimpleCourant() != nullptr && controls::ChampSimpleCourant()->isVisible()) return;
  // The field starts empty for 0, so the user does not have to erase a dash or a zero. If the
  // entry is abandoned the former headcount stays.
  std::string texte = Effectif == 0 ? std::string() : std::to_string(Effectif);
  controls::TypeToucheDeValidation finale = controls::tvAucune;
  if (controls::SaisieSurPlaceTexte(PanelSaisieEffectif, platform::sftString, PanelSaisieEffectif->ZoneEnfants(),
                                    kLongueurEffectif, true, false, false, controls::ValiderSurEntree, finale, texte))
    FixerEffectif(EffectifDeTexte(texte));
  // Focus returns to the validation button after an entry, kept or not, so the keyboard can go on
  // to close the window.
  BtnValider->setFocus();
}

void TFicheSaisieEffectifCours::showEvent(QShowEvent* e) {
  TFicheModale::showEvent(e);
  BtnValider->setFocus();
  PosterClicSaisie(PanelSaisieEffectif);
}

bool TFicheSaisieEffectifCours::eventFilter(QObject* objet, QEvent* e) {
  if (EstClicGaucheSaisie(objet, PanelSaisieEffectif, e)) {
    PanelSaisieEffectifClick();
    // Returning true ends the handling of the release here; other events go on to the base class.
    return true;
  }
  return TFicheModale::eventFilter(objet, e);
}

bool SaisirEffectifCours(int32_t& effectif) {
  TFicheSaisieEffectifCours fiche;
  fiche.FixerEffectif(effectif);
  platform::CentrerSur(&fiche);
  const bool ok = fiche.exec() == controls::mrOk;
  // The number is copied out whichever button closed the window, so the caller must go by the
  // returned value to know whether to use it.
  effectif = fiche.Effectif;
  return ok;
}

// Same entry as in the window, opened over the cell's rectangle in the list's viewport and with
// its font. Unlike SaisirEffectifCours, it leaves effectif untouched when the entry is abandoned
// or there is no list.
bool SaisirEffectifCellule(controls::TOrzStringList* liste, int col, int row, int32_t& effectif) {
  if (liste == nullptr) return false;
  std::string texte = effectif == 0 ? std::string() : std::to_string(effectif);
  controls::TypeToucheDeValidation finale = controls::tvAucune;
  const platform::TRect r = liste->RectangleCellule(col, row);
  if (!controls::SaisieSurPlaceZone(liste->viewport(), platform::sftString, r, liste->font(), r.Bottom - r.Top,
                                    kLongueurEffectif, true, false, false, controls::ValiderSurEntree, finale, texte))
    return false;
  effectif = EffectifDeTexte(texte);
  return true;
}

// ---- Grouping window ------------------------------------------------------------------------------

TFicheSaisieGroupementCours::TFicheSaisieGroupementCours(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheSaisieGroupementCours"));
  setWindowTitle(platform::VersQString(TraduireCle("SupConstGrouper_les_cours_s\xE9lectionn\xE9s6")));
  setFixedSize(330, 100);
  LabelAide = new QLabel(platform::VersQString(TraduireCle("EcrSaisieGroupementCoursLabelAideCaption")), this);
  LabelAide->setObjectName(QStringLiteral("LabelAide"));
  LabelAide->setGeometry(12, 14, 170, 20);
  PanelSaisie = new controls::TOrzPanel(this);
  PanelSaisie->setObjectName(QStringLiteral("PanelSaisie"));
  PanelSaisie->SetBorderStyle(platform::bsSingle);
  PanelSaisie->SetBevelOuter(platform::bvLowered);
  PanelSaisie->SetColor(platform::clWindow);
  PanelSaisie->setGeometry(186, 10, 100, 26);
  PanelSaisie->installEventFilter(this);
  BtnSelectionGroupementCours = new controls::TOrzSpeedButton(this);
  BtnSelectionGroupementCours->setObjectName(QStringLiteral("BtnSelectionGroupementCours"));
  BtnSelectionGroupementCours->SetCaption("...");
  BtnSelectionGroupementCours->setGeometry(290, 10, 28, 26);
  BtnSelectionGroupementCours->OnClick = [this](controls::TOrzSpeedButton*) { BtnSelectionGroupementCoursClick(); };
  BtnAnnuler = controls::CreerBoutonDialogue(this, "BtnAnnuler", TraduireCle("SupConstAnnuler"), controls::mrCancel);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->move(152, 60);
  BtnValider = controls::CreerBoutonDialogue(this, "BtnValider", TraduireCle("SupConstValider"), controls::mrOk);
  BtnValider->Default = true;
  BtnValider->move(236, 60);
}

// Cuts the name to the permitted length, counted in bytes of the string, before keeping it. Names
// typed, picked from the menu or given at the start all pass here, so Nom never exceeds the limit.
void TFicheSaisieGroupementCours::FixerNom(const std::string& nom) {
  Nom = nom.substr(0, kLongueurNomRegroupement);
  PanelSaisie->SetCaption(Nom);
}

void TFicheSaisieGroupementCours::PanelSaisieClick() {
  if (controls::ChampSimpleCourant() != nullptr && controls::ChampSimpleCourant()->isVisible()) return;
  std::string texte = Nom;
  controls::TypeToucheDeValidation finale = controls::tvAucune;
  if (controls::SaisieSurPlaceTexte(PanelSaisie, platform::sftString, PanelSaisie->ZoneEnfants(),
                                    kLongueurNomRegroupement, true, false, false, controls::ValiderSurEntree, finale,
                                    texte))
    FixerNom(texte);
  BtnValider->setFocus();
}

void TFicheSaisieGroupementCours::BtnSelectionGroupementCoursClick() {
  // An entry still open is ended first, so that it does not compete with the name picked from the
  // menu.
  controls::TerminerSaisieSurPlace(false);
  if (TableRegroupementsCours == nullptr) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("MenuRegroupements"));
  // Listing the names moves the table's current record; the position is saved before the walk and
  // restored before the menu opens, so other users of the table find it where it was.
  SauverPositionRegroupementsCours();
  for (bool ok = XiPremier(TableRegroupementsCours, kIndexNomRegroupement); ok;
       ok = XiSuivant(TableRegroupementsCours, kIndexNomRegroupement)) {
    const std::string nom = NomRegroupementCourant();
    QAction* a = menu.addAction(platform::VersQString(nom));
    // The name is captured by value because the loop variable is gone by the time an item is
    // chosen.
    QObject::connect(a, &QAction::triggered, this, [this, nom] { FixerNom(nom); });
  }
  RestaurerPositionRegroupementsCours();
  menu.exec(PanelSaisie->mapToGlobal(QPoint(0, PanelSaisie->height())));
}

void TFicheSaisieGroupementCours::showEvent(QShowEvent* e) {
  TFicheModale::showEvent(e);
  PanelSaisie->setFocus();
  PosterClicSaisie(PanelSaisie);
}

bool TFicheSaisieGroupementCours::eventFilter(QObject* objet, QEvent* e) {
  if (EstClicGaucheSaisie(objet, PanelSaisie, e)) {
    PanelSaisieClick();
    return true;
  }
  return TFicheModale::eventFilter(objet, e);
}

// Answers true if the name changed or if several courses are selected. Starting from "G1" and
// validating it unchanged gives false and an empty nom for one course, but true and "G1" for
// three. An erased name is a change too: it gives true with an empty nom.
bool SaisirNomRegroupement(const std::string& depart, int32_t nombreSelectionnes, std::string& nom) {
  // A drag still holding the mouse ends before the window takes it.
  if (QWidget* capture = QWidget::mouseGrabber()) {
    const QPointF point(0, 0);
    QMouseEvent relache(QEvent::MouseButtonRelease, point, capture->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Sent, not posted: the release is handled before the next line runs, and the event can live
    // on the stack.
    QCoreApplication::sendEvent(capture, &relache);
  }
  TFicheSaisieGroupementCours fiche;
  fiche.FixerNom(depart);
  platform::CentrerSur(&fiche);
  const bool ok = fiche.exec() == controls::mrOk;
  // Ends an entry left open while the window that carries its panel still exists.
  controls::TerminerSaisieSurPlace(false);
  // The starting name is cut as FixerNom cut it; compared in full, a long name left alone would
  // look changed.
  if (ok && (fiche.Nom != depart.substr(0, kLongueurNomRegroupement) || nombreSelectionnes > 1)) {
    nom = fiche.Nom;
    return true;
  }
  nom.clear();
  return false;
}

}  // namespace velcor::ecrans
