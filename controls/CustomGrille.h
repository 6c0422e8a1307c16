#pragma once
// `TCustomGrille`, the base of every cell grid that is not a list: a panel holding a scrolling
// container, a drawing surface exactly as large as all the cells, and two title frames (column titles
// above, row titles on the left) whose strips scroll with the cells. The grid keeps no cell data: it
// pulls what it paints from its owner through events — save the owner's pointers, go to the first
// painted row or cell, advance, restore — and asks only for the rows and cells that meet the area
// being painted, so a repaint costs what is visible, not the whole grid. It lays its cells out so that
// a requested number of columns and rows shows at once (the arithmetic is `CalculerDispositionGrille`),
// scrolls by whole cells when asked, draws full, half and third separators, keeps a selected row and
// column, reports mouse actions with cell coordinates and forwards left drags to an optional
// manual-creation object.

#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/DispositionGrille.h"
#include "controls/OrzPanel.h"
#include "platform/ui/CurseursEcran.h"

class QScrollBar;

namespace velcor::controls {

class TCustomGrille;
class TCadreLibelles;
class TShapeLibelles;
class TInfosLibelle;
class ICreationBlocManuelle;

using TShiftState = Qt::KeyboardModifiers;

using TGrilleDrawCellEvent =
    std::function<void(QWidget* sender, platform::Canevas& canevas, int col, int row, const TRect& rect)>;
// Answers ADraw: whether the handler drew a label whose rectangle is to be remembered.
using TGrilleDrawLabelTitreEvent =
    std::function<bool(QWidget* sender, platform::Canevas& canevas, TRect& rect, int indice, bool selectionne)>;
using TSauveRestaureEvent = std::function<void(QWidget* sender)>;
using TAccederEvent = std::function<void(QWidget* sender, TCoordonneeGrille celluleCourante)>;
using TGrilleMouseEvent = std::function<void(QWidget* sender, Qt::MouseButton bouton, TShiftState shift, int x, int y,
                                             TCoordonneeGrille coordonnees)>;
using TGrilleMouseMoveEvent =
    std::function<void(QWidget* sender, TShiftState shift, int x, int y, TCoordonneeGrille coordonnees)>;
using TShapeLibellesMouseMoveEvent =
    std::function<void(QWidget* sender, TShiftState shift, int x, int y, int caseTitre)>;
// Answers AInvalidate: whether the strip is to be repainted.
using TShapeLibellesDblClickOnLibelleEvent =
    std::function<bool(QWidget* sender, const TRect& rect, const TInfosLibelle* infos)>;
using TGrilleSelectionEvent = std::function<void(QWidget* sender, TCoordonneeGrille coordonnees)>;
using TGrilleTopLeftMovedEvent =
    std::function<void(QWidget* sender, TGrilleCoord ancien, TGrilleCoord nouveau)>;
using TSeparateurGrilleEvent =
    std::function<TSeparateurGrille(QWidget* sender, TDirectionStyle direction, TCoordonneeGrille coordonnees)>;
using TEscapeEvent = std::function<void(QWidget* sender, TEscapeOption action)>;
using TNotifyEvent = std::function<void(QWidget* sender)>;

// The drawing surface: ColCount × ColWidth + 2 by RowCount × RowHeight + 2 pixels.
class TGrille : public QWidget {
 public:
  TGrille(TCustomGrille* grille, QWidget* parent);
  TCustomGrille* Grille() const { return grille_; }
  std::function<void()> SurEntree;
  std::function<void()> SurSortie;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  bool event(QEvent* e) override;

 private:
  TCustomGrille* grille_;
};

// The scrolling container: handles the scroll-bar messages itself (whole cells with so_Increments).
class TGrilleScrollBox : public QScrollArea {
 public:
  TGrilleScrollBox(TCustomGrille* grille, QWidget* parent);
  TCustomGrille* Grille() const { return grille_; }
  // Told the part clicked (the container or its viewport).
  TNotifyEvent OnClick;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Message(QScrollBar* barre, MessageDefilement message);
  TCustomGrille* grille_;
};

class TCustomGrille : public TOrzCustomPanel {
 public:
  explicit TCustomGrille(QWidget* parent = nullptr);
  ~TCustomGrille() override;

  // ---- Virtual operations -------------------------------------------------------------------
  virtual TGrilleScrollBox* CreerScrollBox(QWidget* owner);
  virtual TGrilleScrollBox* GetScrollBox() const { return scrollBox_; }
  virtual void InitialiserScrollBox();
  virtual void ApresCreationGrille() {}
  virtual int PositionDefilement(bool horizontal) const;
  virtual TGrilleCoord GetTopLeft() const;
  virtual bool BarreVisible(bool horizontal) const;
  virtual void SetBarreVisible(bool horizontal, bool visible);
  virtual int IncrementDefilement(bool horizontal) const;
  virtual void SetIncrementDefilement(bool horizontal, int valeur);
  virtual int LargeurBarreVerticale(bool horizontal) const;
  virtual int HauteurBarreHorizontale(bool horizontal) const;
  virtual void SetPositionDefilement(bool horizontal, int valeur);
  virtual void SetTopLeft(int col, int row);

  // ---- Public operations ---------------------------------------------------------------------
  void RendreCelluleVisible(TCoordonneeGrille cellule);
  // Zone as (Left, Top, Right, Bottom) cell coordinates.
  void RendreZoneVisible(const TRect& zone);
  TRect RectangleCellule(TCoordonneeGrille cellule) const;
  TRect RectangleZone(const TRect& zone) const;
  TCoordonneeGrille CelluleEnPoint(int x, int y) const;
  TRect ZoneDeRectangle(const TRect& rect) const;
  void InvaliderZone(const TRect& zone);
  void RafraichirGrille();
  void FixerDirection(TDirectionStyle direction);
  TDirectionStyle Direction() const { return direction_; }
  void SelectionnerLigne(int row);
  void SelectionnerColonne(int col);
  int LigneSelectionnee() const { return ligneSelectionnee_; }
  int ColonneSelectionnee() const { return colonneSelectionnee_; }
  bool Enfonce() const { return enfonce_; }
  // The click handler of the grid's parts; a derived grid routes the clicks of its own controls here.
  void ClicGrille(QWidget* source);
  // Runs the layout again (also run by every property that moves the parts, and by resizing).
  void Disposer();

  TGrille* Surface() const { return surface_; }
  QWidget* PanelInterieur() const { return panel_; }
  TCadreLibelles* CadreColonnes() const { return cadreColonnes_; }
  TCadreLibelles* CadreLignes() const { return cadreLignes_; }
  int Biseaux() const;

  // ---- Properties ----------------------------------------------------------------------------
  int ColCount() const { return colCount_; }
  void SetColCount(int n);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int n);
  int VisibleCol() const { return visibleCol_; }
  int VisibleColDemande() const { return visibleColDemande_; }
  void SetVisibleCol(int n);
  int VisibleRow() const { return visibleRow_; }
  int VisibleRowDemande() const { return visibleRowDemande_; }
  void SetVisibleRow(int n);
  int ColWidth() const { return colWidth_; }
  void SetColWidth(int w) { Changer(colWidth_, w); }
  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int h) { Changer(rowHeight_, h); }
  int MinColWidth() const { return minColWidth_; }
  void SetMinColWidth(int w) { Changer(minColWidth_, w); }
  int MinRowHeight() const { return minRowHeight_; }
  void SetMinRowHeight(int h) { Changer(minRowHeight_, h); }
  int MargeDroite() const { return margeDroite_; }
  void SetMargeDroite(int m) { Changer(margeDroite_, m); }
  int MargeBasse() const { return margeBasse_; }
  void SetMargeBasse(int m) { Changer(margeBasse_, m); }
  int CellulesParLigne() const { return cellulesParLigne_; }
  void SetCellulesParLigne(int n);
  int CellulesParColonne() const { return cellulesParColonne_; }
  void SetCellulesParColonne(int n);
  bool CellulesAvantLignes() const { return cellulesAvantLignes_; }
  void SetCellulesAvantLignes(bool b);
  bool Cell3D() const { return cell3D_; }
  void SetCell3D(bool b);
  bool UneSeuleInfo() const { return uneSeuleInfo_; }
  void SetUneSeuleInfo(bool b) { uneSeuleInfo_ = b; }
  TGrilleOption GrilleOption() const { return grilleOption_; }
  void SetGrilleOption(TGrilleOption o);
  TEscapeOptions EscapeOptions() const { return escapeOptions_; }
  void SetEscapeOptions(TEscapeOptions o) { escapeOptions_ = o; }
  TScrollingOption ScrollingOption() const { return scrollingOption_; }
  void SetScrollingOption(TScrollingOption o) { scrollingOption_ = o; }
  TCadreStyle CadrePrioritaire() const { return cadrePrioritaire_; }
  void SetCadrePrioritaire(TCadreStyle s);
  TPrioriteAffichage PrioriteAffichage() const { return prioriteAffichage_; }
  void SetPrioriteAffichage(TPrioriteAffichage p) { prioriteAffichage_ = p; }
  int GrilleBevelWidth() const { return grilleBevelWidth_; }
  void SetGrilleBevelWidth(int w);
  TColor GrilleColor() const { return grilleColor_; }
  void SetGrilleColor(TColor c);
  TColor LinesColor() const { return linesColor_; }
  void SetLinesColor(TColor c);
  int GrilleCursor() const { return grilleCursor_; }
  void SetGrilleCursor(int c);
  const std::vector<std::string>& TitreColonnes() const;
  void SetTitreColonnes(const std::vector<std::string>& titres);
  const std::vector<std::string>& TitreLignes() const;
  void SetTitreLignes(const std::vector<std::string>& titres);
  int EpaisseurTitreColonnes() const;
  void SetEpaisseurTitreColonnes(int e);
  int EpaisseurTitreLignes() const;
  void SetEpaisseurTitreLignes(int e);
  bool TitreColonnesTransparent() const;
  void SetTitreColonnesTransparent(bool b);
  bool TitreLignesTransparent() const;
  void SetTitreLignesTransparent(bool b);
  bool SeparateurTitreColonne() const { return separateurTitreColonne_; }
  void SetSeparateurTitreColonne(bool b);
  bool SeparateurTitreLigne() const { return separateurTitreLigne_; }
  void SetSeparateurTitreLigne(bool b);
  TCadreAdjust HorzCadreAdjust() const;
  void SetHorzCadreAdjust(TCadreAdjust a);
  TCadreAdjust VertCadreAdjust() const;
  void SetVertCadreAdjust(TCadreAdjust a);
  int VertCadreOrientation() const;
  void SetVertCadreOrientation(int angle);
  const std::shared_ptr<ICreationBlocManuelle>& CreationBlocManuelle() const { return creation_; }
  void SetCreationBlocManuelle(std::shared_ptr<ICreationBlocManuelle> creation) { creation_ = std::move(creation); }

  // ---- Events --------------------------------------------------------------------------------
  TGrilleDrawCellEvent OnDrawCell;
  TGrilleDrawLabelTitreEvent OnDrawLabelTitreLigne, OnDrawLabelTitreColonne;
  TNotifyEvent OnPreResize, OnPostResize, OnPrePaint, OnPostPaint, OnExit, OnClick;
  TSauveRestaureEvent SurSauverPointeursLigne, SurSauverPointeursColonne;
  TAccederEvent SurAccederAuPremierLigne, SurAccederAuPremierColonne, SurAvancerLigne, SurAvancerColonne;
  TSauveRestaureEvent SurRestaurerPointeursLigne, SurRestaurerPointeursColonne;
  TGrilleSelectionEvent SurGrilleRightClick;
  TGrilleMouseEvent SurGrilleMouseDown, SurGrilleMouseUp;
  TGrilleMouseMoveEvent SurGrilleMouseMove;
  TNotifyEvent SurGrilleEnter, SurGrilleLeave;
  TGrilleSelectionEvent SurRowSelectionChange, SurColSelectionChange;
  TNotifyEvent OnTopLeftChanged;
  TGrilleTopLeftMovedEvent OnTopLeftMoved;
  TSeparateurGrilleEvent SurRequeteSeparateurGrille;
  TEscapeEvent SurEscape;
  TShapeLibellesMouseMoveEvent SurTitreColonneMouseMove, SurTitreLigneMouseMove;
  TShapeLibellesDblClickOnLibelleEvent SurTitreColonneDblClickOnLibelle, SurTitreLigneDblClickOnLibelle;

  // ---- Overridable steps (each default fires the event of the same name) ---------------------
  virtual void AvantDessin();
  virtual void ApresDessin();
  virtual void AvantRetaillageGrille();
  virtual void ApresRetaillageGrille();
  virtual void NombreColonnesChange() {}
  virtual void NombreLignesChange() {}
  virtual void TopLeftChange();
  // Reads the new first cell, tells OnTopLeftMoved (even when unchanged) and, when it changed, TopLeftChange.
  virtual void TopLeftDeplace(TGrilleCoord ancien);
  virtual void DessinerCellule(QWidget* sender, platform::Canevas& canevas, int col, int row, const TRect& rect);
  virtual void SauverPointeursLigne(QWidget* sender);
  virtual void SauverPointeursColonne(QWidget* sender);
  virtual void AccederAuPremierLigne(QWidget* sender, TCoordonneeGrille cellule);
  virtual void AccederAuPremierColonne(QWidget* sender, TCoordonneeGrille cellule);
  virtual void AvancerLigne(QWidget* sender, TCoordonneeGrille cellule);
  virtual void AvancerColonne(QWidget* sender, TCoordonneeGrille cellule);
  virtual void RestaurerPointeursLigne(QWidget* sender);
  virtual void RestaurerPointeursColonne(QWidget* sender);

  // Paints the surface's area `zone` (surface coordinates); called by the surface's paint.
  void PeindreSurface(platform::Canevas& canevas, const TRect& zone);

  // Mouse actions of the surface (surface coordinates).
  void SourisBasSurface(Qt::MouseButton bouton, Qt::MouseButtons boutons, TShiftState shift, int x, int y);
  void SourisDeplaceeSurface(TShiftState shift, int x, int y);
  void SourisHautSurface(Qt::MouseButton bouton, TShiftState shift, int x, int y);
  // The surface lost the mouse while the left button was still down.
  void CaptureSurfacePerdue();
  // The surface moved in its container: the title strips follow it.
  void SurfaceDeplacee();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool) override { return false; }
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Changer(int& champ, int valeur);
  void PeindreCellules(platform::Canevas& canevas, const TRect& zone);
  void PeindreSeparateurs(platform::Canevas& canevas, const TRect& zone, bool entreLignes);
  void PeindreCadre(platform::Canevas& canevas);
  void SurveillerClics(QWidget* partie);

  QWidget* panel_ = nullptr;
  TGrilleScrollBox* scrollBox_ = nullptr;
  TGrille* surface_ = nullptr;
  TCadreLibelles* cadreColonnes_ = nullptr;
  TCadreLibelles* cadreLignes_ = nullptr;
  std::shared_ptr<ICreationBlocManuelle> creation_;

  int colCount_ = 6, rowCount_ = 20;
  int visibleCol_ = 6, visibleRow_ = 6, visibleColDemande_ = 6, visibleRowDemande_ = 6;
  int colWidth_ = 50, rowHeight_ = 10;
  int minColWidth_ = 0, minRowHeight_ = 0, margeDroite_ = 0, margeBasse_ = 0;
  int cellulesParLigne_ = 2, cellulesParColonne_ = 1;
  bool cellulesAvantLignes_ = true, cell3D_ = true, uneSeuleInfo_ = false;
  TGrilleOption grilleOption_ = go_NoSelection;
  TEscapeOptions escapeOptions_ = 0;
  TScrollingOption scrollingOption_ = so_Continu;
  TCadreStyle cadrePrioritaire_ = ssHorizontal;
  TPrioriteAffichage prioriteAffichage_ = paLignes;
  int grilleBevelWidth_ = 1;
  TColor grilleColor_ = platform::clBtnFace;
  TColor linesColor_ = platform::clWhite;
  int grilleCursor_ = platform::crDefault;
  bool separateurTitreColonne_ = false, separateurTitreLigne_ = false;
  int ligneSelectionnee_ = 0, colonneSelectionnee_ = 0;
  bool enfonce_ = false;
  TDirectionStyle direction_ = ssVertical;
  bool enDisposition_ = false;
  std::vector<TraitSeparateur> traits_;  // reused by every paint
};

}  // namespace velcor::controls
