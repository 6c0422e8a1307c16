#pragma once
// The program's flat tool button: it shows one of five images cut from a horizontal strip (normal,
// disabled, pressed, down, under the mouse), with an optional caption drawn over it. Buttons of one
// parent that share a group number (`GroupIndex` other than 0) behave like radio buttons: putting
// one down puts the others up, and one that is down goes up on a click only when `AllowAllUp`.
// Its size follows its strip: the strip's height, a fifth of its width. A new button is 20 x 20.
//
// The image shown, by priority: disabled (1), down (3), pressed (2), under the mouse (4), normal (0).
// Pressed lasts from a left press accepted by the button to the release; the click runs before the
// release is handled, so it still sees the button pressed.

#include <QImage>
#include <QWidget>
#include <bitset>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Canevas.h"

namespace velcor::rapports {

class TKvFlatBoutonImage : public QWidget {
 public:
  using TNotifyEvent = std::function<void(TKvFlatBoutonImage* sender)>;

  explicit TKvFlatBoutonImage(QWidget* parent = nullptr);

  bool EstEnfonce() const { return etats_[kEnfonce]; }
  bool EstSurvole() const { return etats_[kSurvole]; }
  bool EstAppuye() const { return etats_[kAppuye]; }
  // Puts a button of a group down (the others going up), or any button up. A button without a group
  // is never put down.
  void DefinirEnfonce(bool enfonce);

  // The strip of five images; nullptr removes it. A picture with an alpha channel (a PNG picture) is
  // flattened on `TransparentColor` first when `Transparent`.
  void DefinirImage(const QImage* image);
  // The strip of that name among the program's pictures.
  void ChargerImage(const std::string& nom);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int groupe) { groupIndex_ = groupe; }
  bool AllowAllUp() const { return allowAllUp_; }
  // Changed, it is given to the whole group.
  void SetAllowAllUp(bool permis);
  platform::TColor TransparentColor() const { return couleurTransparente_; }
  void SetTransparentColor(platform::TColor couleur);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const platform::Police& Font() const { return police_; }
  // Shown at the next redraw of the state image.
  void SetFont(const platform::Police& police) { police_ = police; }

  TNotifyEvent OnClick, OnMouseEnter, OnMouseLeave;

  // The image of the current state as painted (its transparent colour made clear).
  QImage ImageEtat();
  // The image number the state shows (0 to 4).
  int NumeroImage() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  enum Etat { kNormal, kDesactive, kAppuye, kEnfonce, kSurvole, kNombreEtats };

  void DessinerEtat();
  void Click();
  void MettreAJourGroupe();
  void RecevoirBoutonPresse(int groupe, TKvFlatBoutonImage* bouton);

  std::bitset<kNombreEtats> etats_;
  std::optional<QImage> imageBandeau_;
  std::optional<QImage> imageEtat_;
  bool captureSouris_ = false;
  bool clicEnCours_ = false;  // a left press received, which a release on the button makes a click
  bool transparent_ = true;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  platform::TColor couleurTransparente_ = platform::RGB(0xFF, 0x00, 0xFF);
  std::string caption_;
  platform::Police police_;
};

}  // namespace velcor::rapports
