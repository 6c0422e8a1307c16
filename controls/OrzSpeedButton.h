#pragma once
// `TOrzSpeedButton`: the speed button of every form. Glyph and caption are placed independently or as
// a group (`CalculerDisposition`, a plain function), the frame has two bevels of chosen widths and
// colours, each state has its fill colour, buttons of one non-zero group under one parent are
// exclusive, and the button acts as a dialog button (Default answers Enter, Cancel answers Escape,
// ModalResult closes the dialog it is on).

#include <QWidget>
#include <functional>
#include <string>

#include "controls/ButtonGlyph.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Styles.h"

class QKeyEvent;

namespace velcor::controls {

using platform::TRect;

enum TOrzButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum TOrzButtonAlign { baLeft, baRight, baTop, baBottom, baCenter };

struct ParametresDisposition {
  QSize Client;
  QSize Glyphe;  // empty: no glyph
  TOrzButtonLayout Layout = blGlyphLeft;
  TOrzButtonAlign GlyphAlign = baCenter;
  TOrzButtonAlign CaptionAlign = baCenter;
  int CaptionHorizMargin = -1;
  int CaptionVertMargin = -1;
  int GlyphHorizMargin = -1;
  int GlyphVertMargin = -1;
  int Spacing = 4;
  bool DroiteAGauche = false;
  QPoint Decalage;  // client origin plus the pressed offset
};

struct DispositionBouton {
  QPoint Glyphe;
  TRect Legende;
};

// `mesurer` answers the caption's size when laid in the given zone (empty caption: 0 by 0).
DispositionBouton CalculerDisposition(const ParametresDisposition& p, const std::function<QSize(const TRect&)>& mesurer);

class TOrzSpeedButton : public QWidget {
 public:
  explicit TOrzSpeedButton(QWidget* parent = nullptr);
  ~TOrzSpeedButton() override;

  const QImage& Glyph() const { return glyph_.Glyph(); }
  void SetGlyph(const QImage& image);
  int NumGlyphs() const { return glyph_.NumGlyphs(); }
  void SetNumGlyphs(int n);
  platform::TColor GlyphTransparentColor() const { return glyph_.TransparentColor; }
  void SetGlyphTransparentColor(platform::TColor c);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& texte);
  platform::Police Font;

  ParametresDisposition Disposition;  // layout, alignments, margins and spacing
  void SetDisposition(const ParametresDisposition& d);
  platform::TAlignment CaptionAlignment = platform::taLeftJustify;
  bool WordWrap = false;
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);
  platform::TColor ColorBtn(TButtonState etat) const { return couleurs_[static_cast<std::size_t>(etat)]; }
  void SetColorBtn(TButtonState etat, platform::TColor c);
  platform::TBorderStyle BorderStyle = platform::bsSingle;
  int BevelOuterWidth = 1;
  int BevelInnerWidth = 0;
  platform::TColor BevelOuterLightColor = platform::clBtnHighlight;
  platform::TColor BevelInnerLightColor = platform::clBtnHighlight;
  platform::TColor BevelOuterShadowColor = platform::clBtnShadow;
  platform::TColor BevelInnerShadowColor = platform::clBtnShadow;
  bool Flat() const { return flat_; }
  void SetFlat(bool f);
  bool WithFontDisabled = true;

  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int g);
  bool Down() const { return down_; }
  void SetDown(bool d);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool a);
  bool Default = false;
  bool Cancel = false;
  int ModalResult = 0;

  TButtonState Etat() const { return etat_; }
  void Click();

  std::function<void(TOrzSpeedButton*)> OnClick;
  std::function<void(TOrzSpeedButton*)> OnDblClick;

  // Where a form routes the keys its controls leave: Enter to its Default button, Escape to its Cancel
  // button (no Shift, Ctrl or Alt), a caption's accelerator letter to its button. True when handled.
  static bool TraiterToucheDialogue(QWidget* fiche, QKeyEvent* touche);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void PrevenirGroupe();
  void RelacherParGroupe(const TOrzSpeedButton* envoyeur);
  void DessinerCadre(platform::Canevas& canevas, bool enfonce) const;
  bool EstDedans(QPoint p) const;

  TButtonGlyph glyph_;
  std::string caption_;
  bool transparent_ = true;
  std::array<platform::TColor, 4> couleurs_{platform::clBtnFace, platform::clBtnFace, platform::clBtnFace,
                                            platform::clBtnFace};
  bool flat_ = false;
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  TButtonState etat_ = bsUp;
  bool presse_ = false;
  bool survol_ = false;
};

}  // namespace velcor::controls
