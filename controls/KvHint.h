#pragma once
// Hint windows plainer or rounder than the toolkit's tooltip: `TKvHintSansAnimation` shows at once,
// without the system's fade or slide; `TKvHintArrondi` is a borderless rounded bubble framed in black
// with its text centred and word-wrapped; `TKvHintArrondiBlanc` the same in white;
// `TKvHintArrondiBlancAvecTitre` writes the text's first line (up to CR LF) as a bold title.

#include <QWidget>
#include <string>

namespace velcor::controls {

class TKvHintSansAnimation : public QWidget {
 public:
  explicit TKvHintSansAnimation(QWidget* parent = nullptr);

  // The rectangle (at 0, 0) the hint needs for the text within the maximum width.
  virtual QRect CalcHintRect(int largeurMax, const std::string& texte);
  // Shows the hint over the rectangle (screen coordinates) with the text, the tooltip animation
  // switched off meanwhile.
  virtual void ActivateHint(const QRect& rect, const std::string& texte);
  const std::string& Caption() const { return texte_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  std::string texte_;
};

class TKvHintArrondi : public TKvHintSansAnimation {
 public:
  explicit TKvHintArrondi(QWidget* parent = nullptr);

  QRect CalcHintRect(int largeurMax, const std::string& texte) override;
  void ActivateHint(const QRect& rect, const std::string& texte) override;
  int Rayon() const { return rayon_; }
  bool RegionEnAttente() const { return regionEnAttente_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  virtual void DessinerTexteBulle(QPainter& p, QRect rect);
  QColor couleur_;
  int rayon_ = 8;
  bool regionEnAttente_ = false;
};

class TKvHintArrondiBlanc : public TKvHintArrondi {
 public:
  explicit TKvHintArrondiBlanc(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TKvHintArrondiBlancAvecTitre : public TKvHintArrondiBlanc {
 public:
  explicit TKvHintArrondiBlancAvecTitre(QWidget* parent = nullptr);
  QRect CalcHintRect(int largeurMax, const std::string& texte) override;

 protected:
  void DessinerTexteBulle(QPainter& p, QRect rect) override;
};

// The title (up to the first CR LF) and the rest (after it); a text without CR LF is all title.
void SeparerTitre(const std::string& texte, std::string& titre, std::string& reste);

}  // namespace velcor::controls
