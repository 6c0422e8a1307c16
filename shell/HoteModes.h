#pragma once
// What every page host of the data window does the same way: a strip of mode buttons at the top
// right of the page over one panel where the current display mode draws itself; switching modes
// (close the open windows, hide the other modes, tell the other pages the new mode's code, show
// the mode in the panel); the refresh and sizing of the current mode; docking the panels into the
// page and taking them back when the page closes.
//
// A host keeps its own state (names, remembered mode, rights) and describes it to the routines
// below with a TVueHoteModes; its window derives from TFicheHoteModes, which builds the buttons
// from the host's table and owns both panels (they live in the page while it is shown and come
// back to the window, which is freed one step late, when it closes).
//
// The strip: the first visible button 3 pixels from the left, the next ones Ecart pixels after
// the previous one's right edge, the strip Fin pixels wider than the last; hidden buttons take no
// room. Example with buttons of 25 and Ecart 6, Fin 6: three visible buttons at 3, 34 and 65, the
// strip 96 wide; none visible: the strip 3 wide.

#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/Fiches.h"
#include "shell/ModesAffichage.h"

namespace velcor::shell {

// One mode button: its object name, picture, hint key and the mode's display-mode code.
struct TBoutonMode {
  const char* Nom;
  const char* Image;
  const char* Cle;
  uint8_t Code;
};

struct TDispositionBoutons {
  int Taille = 25;
  int Ecart = 6;
  int Fin = 6;
  int Haut = 0;
  // The argument of TerminerSaisieSurPlace before a mode button acts: true cancels an open entry.
  bool AnnulerSaisie = true;
};

class TFicheHoteModes : public QWidget {
 public:
  // `boutons` is indexed by mode (entry 0 unused); `modeCourant` is the host's current mode, read
  // when the pressed button is set.
  TFicheHoteModes(const char* nom, const char* nomPanel, const char* nomPanelBoutons,
                  std::span<const TBoutonMode> boutons, const uint8_t& modeCourant, TDispositionBoutons disposition = {});

  QWidget* PanelDonnee;
  QWidget* PanelBoutons;
  std::vector<QToolButton*> Boutons;  // by mode, index 0 null

  void PlacerBoutons();
  void FixerBoutonsEnfonces();
  void BtnAfficherClick(QToolButton* bouton);

  // Opening: both panels moved into the page, hidden until the mode is shown.
  void Docker(QWidget* page);
  // After the mode is shown: both panels visible, the strip over the mode.
  void Montrer();
  // Closing, before the mode is left: both panels hidden.
  void Cacher();
  // Closing, after: both panels taken back into this window.
  void Reprendre();

 protected:
  // The host's switch to the mode of a pressed button.
  virtual void ChoisirMode(uint8_t mode) = 0;
  // A mode whose showing presses its own button (the button stays up until then).
  virtual bool PresseParSonAffichage(uint8_t) const { return false; }

 private:
  const uint8_t& modeCourant_;
  TDispositionBoutons disposition_;
};

// What the shared routines need of one host, made anew at each call: the host's kind, its modes
// (entry 0 is "no mode"), its current mode, the code of a mode, and its window (null while closed).
struct TVueHoteModes {
  TypeGenreDonnees Genre;
  std::span<TModeAffichage> Modes;
  uint8_t& ModeCourant;
  uint8_t (*CodeDeMode)(uint8_t mode);
  TFicheHoteModes* Fiche;
  // Whether the element shown is kept in the mode's entry (shown again when the button comes back).
  bool GarderElement = true;
};

// Switches to `mode` showing `element`; nothing when the mode is already shown with that element
// or is out of range. Mode 0 hides every mode.
void ChangerModeHote(const TVueHoteModes& h, uint8_t mode, int32_t element);
// A mode button's switch: the mode with its kept element, the work area laid out again.
void ChoisirModeHote(const TVueHoteModes& h, uint8_t mode);
void RafraichirModeHote(const TVueHoteModes& h, bool argument);

// How the panel lies in the page: the whole width, or right of the list panel (laid out after the
// mode has sized the list).
enum class PlacePanelHote : uint8_t { ToutLeLarge, ADroiteDeLaListe };
// Lays the page out: the list's height (the page less `retraitListe`), the mode's own sizing, what
// is left beside the list, the strip at the top right, the panel 30 pixels down, then the kind's
// list.
void DimensionnerHote(const TVueHoteModes& h, int32_t retraitListe, PlacePanelHote place);
// Where a page placing its mode right of the list puts the mode's panel: as wide as the list panel
// width the mode gave, along the right edge, 30 pixels down.
QRect PanelADroiteDeLaListe(const ZoneTravail& t);

// The host's window made anew at an opening (one still waiting to be freed is freed first).
template <class F>
F* RecreerFicheHote(F*& fiche) {
  if (AnnulerLiberationDifferee(fiche)) {
    delete fiche;
    fiche = nullptr;
  }
  fiche = new F();
  return fiche;
}

// The host's window handed back at a closing: panels taken back, the window freed one step late.
template <class F>
void RelacherFicheHote(F*& fiche) {
  if (!fiche) return;
  fiche->Reprendre();
  DifererLiberation(fiche);
}

}  // namespace velcor::shell
