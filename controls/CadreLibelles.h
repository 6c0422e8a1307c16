#pragma once
// The title frames of a grid: `TCadreLibelles` above the cells (column titles) and on their left (row
// titles). Each holds a strip (`TShapeLibelles`) as long as all the cells, moved with the drawing
// surface so that the titles follow the cells when they scroll, and clipped by an inner panel to the
// visible part. The strip draws one title per column or row (one per line between two cells with
// caBarre), optionally through the owner, underlines the selected one, may draw separators between
// labelled titles, remembers where each title's text went so that a double click on it is reported,
// and selects a column or row on a plain click.

#include <memory>
#include <string>
#include <vector>

#include "controls/CustomGrille.h"

namespace velcor::controls {

// Where one title's text was drawn (strip coordinates) and the title's number from 0.
class TInfosLibelle {
 public:
  TRect Rectangle;
  int Numero = 0;
};

class TShapeLibelles : public TOrzCustomPanel {
 public:
  TShapeLibelles(TCadreLibelles* cadre, TCustomGrille* grille, QWidget* parent);
  TCadreLibelles* Cadre() const { return cadre_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void Peindre(platform::Canevas& canevas, const TRect& zone);
  void DessinerSeparateur(platform::Canevas& canevas, int& precedent, int courant);
  bool Horizontal() const;
  TCadreLibelles* cadre_;
  TCustomGrille* grille_;
};

class TCadreLibelles : public TOrzCustomPanel {
 public:
  TCadreLibelles(TCustomGrille* grille, TDirectionStyle direction, QWidget* parent);
  ~TCadreLibelles() override;

  // Places the inner panel and the strip after the grid's layout or a scroll.
  void Disposer();
  const TInfosLibelle* InfosLibelle(int n) const;
  TRect RectangleLibelle(int n) const;
  void FixerRectangleLibelle(int n, const TRect& rect);
  // The first title (from 0) whose remembered rectangle holds the point, −1 when none.
  int LibelleEnPoint(int x, int y) const;
  void ViderLibelles();

  const std::vector<std::string>& Titres() const { return titres_; }
  void SetTitres(const std::vector<std::string>& titres);
  TDirectionStyle Direction() const { return direction_; }
  void SetDirection(TDirectionStyle d);
  TCadreAdjust Ajustement() const { return ajustement_; }
  void SetAjustement(TCadreAdjust a);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool b);
  int Orientation() const { return orientation_; }
  void SetOrientation(int angle);

  TCustomGrille* Grille() const { return grille_; }
  QWidget* PanelInterieur() const { return panel_; }
  TShapeLibelles* Shape() const { return shape_; }

 protected:
  void AvantRetaillage() override;

 private:
  TCustomGrille* grille_;
  QWidget* panel_;
  TShapeLibelles* shape_;
  std::vector<std::string> titres_;
  std::vector<std::unique_ptr<TInfosLibelle>> infos_;  // parallel to the titles, created on demand
  TDirectionStyle direction_;
  TCadreAdjust ajustement_ = caLeft;
  bool transparent_ = false;
  int orientation_ = 0;
  bool enDisposition_ = false;
};

}  // namespace velcor::controls
