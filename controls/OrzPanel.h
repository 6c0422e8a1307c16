#pragma once
// The panel family under most controls and screens. `TOrzCustomPanel` draws two bevels with chosen
// light and shadow colours around a border in its own colour, has a colour while disabled, tells
// `OnPreResize` and `OnPostResize` around each realignment of its children, and hands its enabled
// state to its direct children. `TOrzPanel` aligns children inside its border and bevels;
// `TOrzPanelOmbre` draws a bordered face with a graded drop shadow at its right and bottom.

#include <QWidget>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Styles.h"

namespace velcor::controls {

using platform::TAlignment;
using platform::TBevelCut;
using platform::TBorderStyle;
using platform::TColor;
using platform::TRect;

class TOrzCustomPanel : public QWidget {
 public:
  using Notification = std::function<void(TOrzCustomPanel* sender)>;

  explicit TOrzCustomPanel(QWidget* parent = nullptr);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut b);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut b);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int w);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle s);
  TColor BevelInnerLightColor() const { return innerLight_; }
  void SetBevelInnerLightColor(TColor c) { Repeindre(innerLight_, c); }
  TColor BevelInnerShadowColor() const { return innerShadow_; }
  void SetBevelInnerShadowColor(TColor c) { Repeindre(innerShadow_, c); }
  TColor BevelOuterLightColor() const { return outerLight_; }
  void SetBevelOuterLightColor(TColor c) { Repeindre(outerLight_, c); }
  TColor BevelOuterShadowColor() const { return outerShadow_; }
  void SetBevelOuterShadowColor(TColor c) { Repeindre(outerShadow_, c); }
  TColor DisabledColor() const { return disabledColor_; }
  void SetDisabledColor(TColor c) { Repeindre(disabledColor_, c); }
  TColor Color() const { return color_; }
  void SetColor(TColor c) { Repeindre(color_, c); }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& texte);
  const platform::Police& Font() const { return font_; }
  void SetFont(const platform::Police& police);
  bool Locked = false;

  // While a stored form is being loaded, resizing tells neither notification.
  void SetChargement(bool enCours) { chargement_ = enCours; }

  Notification OnPreResize;
  Notification OnPostResize;

  // The zone where children are aligned, in client coordinates.
  virtual TRect ZoneEnfants() const;

 protected:
  virtual void AvantRetaillage();
  virtual void ApresRetaillage();
  // Realigns the children in `ZoneEnfants` and repaints.
  void Realigner();
  TRect RectangleClient() const;
  void DessinerLegende(platform::Canevas& canevas, TRect r) const;
  TColor CouleurFace() const;
  void Repeindre(TColor& champ, TColor valeur);
  void Remplacer(int& champ, int valeur);

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  TAlignment alignment_ = platform::taCenter;
  TBevelCut bevelInner_ = platform::bvNone;
  TBevelCut bevelOuter_ = platform::bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TBorderStyle borderStyle_ = platform::bsNone;
  TColor innerLight_ = platform::clBtnHighlight;
  TColor innerShadow_ = platform::clBtnShadow;
  TColor outerLight_ = platform::clBtnHighlight;
  TColor outerShadow_ = platform::clBtnShadow;
  TColor color_ = platform::clBtnFace;
  TColor disabledColor_ = platform::clBtnFace;
  std::string caption_;
  platform::Police font_;
  bool chargement_ = false;
};

class TOrzPanel : public TOrzCustomPanel {
 public:
  explicit TOrzPanel(QWidget* parent = nullptr) : TOrzCustomPanel(parent) {}
  TRect ZoneEnfants() const override;
};

class TOrzPanelOmbre : public TOrzCustomPanel {
 public:
  explicit TOrzPanelOmbre(QWidget* parent = nullptr);

  TColor BorderColor() const { return BevelInnerLightColor(); }
  void SetBorderColor(TColor c) { SetBevelInnerLightColor(c); }
  TColor LightShadowColor() const { return BevelOuterLightColor(); }
  void SetLightShadowColor(TColor c) { SetBevelOuterLightColor(c); }
  TColor DarkShadowColor() const { return BevelOuterShadowColor(); }
  void SetDarkShadowColor(TColor c) { SetBevelOuterShadowColor(c); }
  int ShadowWidth() const { return BevelWidth(); }
  void SetShadowWidth(int w) { SetBevelWidth(w); }

  TRect ZoneEnfants() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// Repaints every child control of a container: a child that knows how to refresh itself at once
// (a grid) does so through `RafraichirImmediat`, any other is invalidated.
void RafraichirControles(QWidget* conteneur);
// Set by the program to the grids' own refresh so that `RafraichirControles` repaints grids at once.
inline TCrochet<bool(QWidget*)> RafraichirImmediat{"RafraichirImmediat", "controls/CustomGrille", false};

}  // namespace velcor::controls
