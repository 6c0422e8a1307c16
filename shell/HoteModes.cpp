/*
 * Carries a mode button's click through to the display of that mode, and lays out the page around
 * it. BtnAfficherClick ends any entry in progress, then hands over to the host's ChoisirMode;
 * ChoisirModeHote is the shared switch, which calls ChangerModeHote, lays out the work area and
 * sets the buttons again. The sizing routines read and write the shared Travail record, so their
 * order matters.
 */
#include "shell/HoteModes.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <algorithm>

#include "controls/SaisieSurPlace.h"
#include "foundation/Fiches.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "shell/ImagesModes.h"

namespace velcor::shell {

// The current mode is kept by reference, so the host's variable must outlive this window.
TFicheHoteModes::TFicheHoteModes(const char* nom, const char* nomPanel, const char* nomPanelBoutons,
                                 std::span<const TBoutonMode> boutons, const uint8_t& modeCourant,
                                 TDispositionBoutons disposition)
    : modeCourant_(modeCourant), disposition_(disposition) {
  setObjectName(QString::fromLatin1(nom));
  PanelDonnee = new QWidget(this);
  PanelDonnee->setObjectName(QString::fromLatin1(nomPanel));
  PanelBoutons = new QWidget(this);
  PanelBoutons->setObjectName(QString::fromLatin1(nomPanelBoutons));
  PanelBoutons->setFixedHeight(disposition_.Taille + 1);
  PanelDonnee->hide();
  PanelBoutons->hide();
  Boutons.assign(boutons.size(), nullptr);
  // Entry 0 stays null, so every loop over Boutons must start at 1.
  for (std::size_t mode = 1; mode < boutons.size(); ++mode) {
    const TBoutonMode& b = boutons[mode];
    auto* bouton = new QToolButton(PanelBoutons);
    bouton->setObjectName(QString::fromLatin1(b.Nom));
    bouton->setProperty("Tag", static_cast<int>(mode));
    bouton->setCheckable(true);
    bouton->setAutoRaise(true);
    bouton->setFixedSize(disposition_.Taille, disposition_.Taille);
    bouton->setIcon(QIcon(QPixmap::fromImage(ImageModeAffichage(b.Image))));
    bouton->setToolTip(platform::VersQString(Traduire(b.Cle)));
    connect(bouton, &QToolButton::clicked, this, [this, bouton] { BtnAfficherClick(bouton); });
    Boutons[mode] = bouton;
  }
}

void TFicheHoteModes::PlacerBoutons() {
  // Starts one gap short, so that the first button lands at 3 whatever the gap: with Ecart 6, -3 +
  // 6 = 3.
  int droite = 3 - disposition_.Ecart;
  for (std::size_t mode = 1; mode < Boutons.size(); ++mode) {
    QToolButton* b = Boutons[mode];
    // isHidden is true only for a button hidden itself. isVisible would also be false while the
    // strip is hidden, and the buttons would then get no place.
    if (b->isHidden()) continue;
    const int gauche = droite + disposition_.Ecart;
    b->move(gauche, disposition_.Haut);
    droite = gauche + b->width();
  }
  PanelBoutons->setFixedWidth(std::max(droite + disposition_.Fin, 1));
}

void TFicheHoteModes::FixerBoutonsEnfonces() {
  for (std::size_t mode = 1; mode < Boutons.size(); ++mode) Boutons[mode]->setChecked(mode == modeCourant_);
}

void TFicheHoteModes::BtnAfficherClick(QToolButton* bouton) {
  MemoriserVueRetour();
  // The click has already toggled the button, so an entry that stays open needs the buttons set
  // back to the current mode.
  if (controls::TerminerSaisieSurPlace(disposition_.AnnulerSaisie)) {
    // The entry could not be ended: the page stays as it is.
    FixerBoutonsEnfonces();
    return;
  }
  const auto mode = static_cast<uint8_t>(bouton->property("Tag").toInt());
  // A click on the button already down has just raised it; this presses it again.
  if (!PresseParSonAffichage(mode)) bouton->setChecked(true);
  ChoisirMode(mode);
}

void TFicheHoteModes::Docker(QWidget* page) {
  PanelDonnee->hide();
  PanelBoutons->hide();
  if (page) {
    PanelDonnee->setParent(page);
    PanelBoutons->setParent(page);
  }
}

// Needed after Docker, because setParent hides a Qt widget.
void TFicheHoteModes::Montrer() {
  PanelDonnee->show();
  PanelBoutons->show();
  PanelBoutons->raise();
}

void TFicheHoteModes::Cacher() {
  PanelDonnee->hide();
  PanelBoutons->hide();
}

// Panels left in the page would be destroyed with it, and this window would keep dangling
// pointers.
void TFicheHoteModes::Reprendre() {
  PanelDonnee->setParent(this);
  PanelBoutons->setParent(this);
}

void ChangerModeHote(const TVueHoteModes& h, uint8_t mode, int32_t element) {
  if (mode >= h.Modes.size()) return;
  if (mode == h.ModeCourant && element == h.Modes[mode].Element) return;
  FermerToutesLesFiches();
  for (std::size_t m = 1; m < h.Modes.size(); ++m)
    if (m != mode && h.Modes[m].Masquer) h.Modes[m].Masquer();
  // Set before the notification and before Afficher, so code called from either already finds the
  // new mode.
  h.ModeCourant = mode;
  NotifierModeAffichage(h.CodeDeMode(mode));
  if (mode == 0) return;
  ZoneDonnees.GenreCourant = h.Genre;
  TModeAffichage& m = h.Modes[mode];
  if (h.GarderElement) m.Element = element;
  if (m.Afficher) m.Afficher(h.Fiche ? h.Fiche->PanelDonnee : nullptr, element);
  if (h.Fiche) h.Fiche->PanelBoutons->raise();
}

void ChoisirModeHote(const TVueHoteModes& h, uint8_t mode) {
  if (mode < h.Modes.size() && mode != h.ModeCourant) {
    ChangerModeHote(h, mode, h.Modes[mode].Element);
    AjusterZoneDeTravail(true);
  }
  // Also runs when the mode did not change or was out of range, so the buttons always end up
  // matching ModeCourant.
  if (h.Fiche) h.Fiche->FixerBoutonsEnfonces();
}

void RafraichirModeHote(const TVueHoteModes& h, bool argument) {
  const TModeAffichage& m = h.Modes[h.ModeCourant];
  if (m.Rafraichir) m.Rafraichir(argument);
}

QRect PanelADroiteDeLaListe(const ZoneTravail& t) {
  return {t.Largeur - t.LargeurPanelListe, 30, std::max(t.LargeurPanelListe, 1), std::max(t.Hauteur - 30, 1)};
}

void DimensionnerHote(const TVueHoteModes& h, int32_t retraitListe, PlacePanelHote place) {
  ZoneTravail& t = Travail;
  t.HauteurPanelListe = t.Hauteur - retraitListe;
  const bool toutLeLarge = place == PlacePanelHote::ToutLeLarge;
  // A panel over the whole width is placed first: the mode lays itself out inside it.
  if (h.Fiche && toutLeLarge) h.Fiche->PanelDonnee->setGeometry(0, 30, std::max(t.Largeur, 1), std::max(t.Hauteur - 30, 1));
  const TModeAffichage& m = h.Modes[h.ModeCourant];
  if (m.Dimensionner) m.Dimensionner();
  const int32_t reste = t.Largeur - t.LargeurPanelListe;
  // With Largeur 1000 and LargeurPanelListe 600, 400 remain: LargeurReste and LargeurGrille are
  // 390. With only 8 left, LargeurReste is 8 and LargeurGrille 0.
  t.LargeurReste = reste > 10 ? reste - 10 : reste;
  t.LargeurGrille = reste > 10 ? t.LargeurReste : 0;
  t.HauteurGrille = t.HauteurReste;
  if (TFicheHoteModes* f = h.Fiche) {
    f->PlacerBoutons();
    f->PanelBoutons->move(t.Largeur - f->PanelBoutons->width() - 5, 0);
    if (!toutLeLarge) f->PanelDonnee->setGeometry(PanelADroiteDeLaListe(t));
  }
  // The kind's own sizing comes last because the list, rest and grid measures are final only now.
  const auto dimensionner = ZoneDonnees.Emplacements[h.Genre].Descripteur.Dimensionner;
  if (dimensionner) dimensionner();
}

}  // namespace velcor::shell
