#pragma once
// `TOrzCustomList`: the base of every list of the screens. It draws a grid of cells and stores no row
// data: while painting, it asks its owner to put a cursor on the record of the first visible row
// (`SurAccederAuPremier`) and to advance it (`SurAvancer`), and the cell drawing reads the record
// under that cursor; only the rows on screen are asked for. On the grid (fixed columns left and
// right, header rows, per-column widths and per-row heights, top-left scrolling) it keeps a
// multi-selection of data rows, asks before it selects, deletes or moves (requests) and tells after
// (notifications), and handles the keyboard, type-ahead and the drag gestures (delete by dragging a
// row out, move with Ctrl+Alt). Grid rows count from 0 with FixedRows header rows first; data rows
// count from 1 (grid row FixedRows shows data row 1). The rules are public operations taking cells,
// keys and times, so that a test drives them without mouse or screen.

#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/SaisieSurPlace.h"
#include "controls/StylesDefilement.h"
#include "foundation/EnsembleCardinaux.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Touches.h"

namespace velcor::controls {

struct TListCoord {
  std::int32_t X = 0;  // column
  std::int32_t Y = 0;  // row
  constexpr bool operator==(const TListCoord&) const = default;
};

using TListOptions = std::uint16_t;
inline constexpr TListOptions goFixedVertLine = 1 << 0;
inline constexpr TListOptions goFixedHorzLine = 1 << 1;
inline constexpr TListOptions goVertLine = 1 << 2;
inline constexpr TListOptions goHorzLine = 1 << 3;
inline constexpr TListOptions goRangeSelect = 1 << 4;
inline constexpr TListOptions goRowSizing = 1 << 5;
inline constexpr TListOptions goColSizing = 1 << 6;
inline constexpr TListOptions goRowMoving = 1 << 7;
inline constexpr TListOptions goColMoving = 1 << 8;
inline constexpr TListOptions goEditing = 1 << 9;
inline constexpr TListOptions goTabs = 1 << 10;
inline constexpr TListOptions goThumbTracking = 1 << 11;

using TOrzOptions = std::uint8_t;
inline constexpr TOrzOptions AvecMultiSelec = 1 << 0;
inline constexpr TOrzOptions AvecCreation = 1 << 1;
inline constexpr TOrzOptions AvecSuppression = 1 << 2;
inline constexpr TOrzOptions AvecModification = 1 << 3;
inline constexpr TOrzOptions SansSelection = 1 << 4;
inline constexpr TOrzOptions AvecToggle = 1 << 5;
inline constexpr TOrzOptions AvecDeplacement = 1 << 6;

using TListOrzDrawState = std::uint8_t;
inline constexpr TListOrzDrawState gdSelected = 1 << 0;
inline constexpr TListOrzDrawState gdFixed = 1 << 1;

enum TCreateBitmap : std::uint8_t { cbNone, cbIndicators, cbPlus, cbCustom };

class EInvalidListOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gesture modes.
inline constexpr std::uint8_t gmAucun = 0;
inline constexpr std::uint8_t gmCreation = 2;
inline constexpr std::uint8_t gmSuppression = 4;
inline constexpr std::uint8_t gmModification = 8;
inline constexpr std::uint8_t gmDeplacement = 64;

// What hit-testing, painting and scrolling work from, for one client size.
struct TInfosDessin {
  int LigneH = 0;  // width of the lines between columns
  int LigneV = 0;  // height of the lines between rows
  int LargeurFixe = 0;
  int HauteurFixe = 0;
  int BordDroit = 0;
  int BordBas = 0;
  int LimiteFixesDroite = 0;  // x where the right fixed columns begin
  int HauteurClient = 0;
  int LargeurClient = 0;
  int DerniereColonne = 0;  // last fully visible scrolling column
  int DerniereLigne = 0;    // last fully visible scrolling row
  int FinColonne = 0;       // x where it ends
  int FinLigne = 0;         // y where it ends
};

class TOrzCustomList;
using TRequeteEvent = std::function<bool(TOrzCustomList* sender, TListCoord cellule)>;
using TSelectEvent = std::function<void(TOrzCustomList* sender)>;
using TSizeEvent = std::function<void(TOrzCustomList* sender, int numero)>;
using TDeplacementEvent =
    std::function<void(TOrzCustomList* sender, Qt::MouseButton bouton, platform::TShiftState shift, int x, int y)>;
using TParseurEvent = std::function<int(TOrzCustomList* sender, const std::string& chaine)>;
using TColorEvent = std::function<void(TOrzCustomList* sender, platform::TColor& fond, platform::TColor& forme)>;
using TChaineEvent = std::function<std::string(TOrzCustomList* sender, int col, int row)>;
using TOrzContinuerEditionProc = std::function<void(TOrzCustomList* sender, TListCoord cellule,
                                                    TypeToucheDeValidation toucheFinale, TListCoord& offsetSuivant)>;
using TOrzTerminerEditionProc = std::function<void(TOrzCustomList* sender)>;
using TOrzTerminerCreationProc = std::function<bool(TOrzCustomList* sender)>;
// The hint text of a header cell (ShowOrzHint).
using THintEvent = std::function<std::string(TOrzCustomList* sender, int col, int row)>;

class TOrzCustomList : public QAbstractScrollArea {
 public:
  explicit TOrzCustomList(QWidget* parent = nullptr);
  ~TOrzCustomList() override;

  // ---- properties (writers keep the invariants; errors raise EInvalidListOperation) ----
  int ColCount() const { return colCount_; }
  void SetColCount(int n);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n);
  int RightFixedCols() const { return rightFixedCols_; }
  void SetRightFixedCols(int n);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int w);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int h);
  int DefaultMinColWidth() const { return defaultMinColWidth_; }
  void SetDefaultMinColWidth(int w);
  int ListLineWidth() const { return lineWidth_; }
  void SetListLineWidth(int w);
  TListOptions Options() const { return options_; }
  void SetOptions(TListOptions o);
  TOrzOptions OrzOptions() const { return orzOptions_; }
  void SetOrzOptions(TOrzOptions o);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);
  platform::TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(platform::TBorderStyle b);
  platform::TColor FixedColor = platform::clBtnFace;
  platform::TColor CreateColor = 0xFFFF80;
  platform::TColor Color = platform::clWindow;
  TCreateBitmap CreateBitmap = cbIndicators;
  bool DefaulTOrzDrawing = true;
  // How a paint fills: grouped (true), each row's cells by one fill and the lines between cells once
  // for a zone, the viewport's background only where the cells do not cover it; false fills cell by
  // cell over the whole viewport filled first. Both give the same pixels.
  bool PeintureGroupee = true;
  // The colour the list's own drawing filled a cell of this state with before its column's painter
  // draws it (a cell of a data or heading row, not the creation row), none when it did not fill it
  // (or filled it with the selection's colour): a painter filling the whole cell with that colour
  // again would change no pixel.
  std::optional<platform::TColor> FondDessine(TListOrzDrawState etat) const;
  bool Editable = true;
  bool ShowOrzHint = false;
  bool ShowOrzLigne = false;
  bool ShowHint = false;  // the control's own hints; suspended while a hint ghost or an entry is shown

  TListCoord TopLeft() const { return topLeft_; }
  TListCoord Current() const { return current_; }
  int VisibleColCount() const;
  int VisibleRowCount() const;
  int PixelOffset() const { return pixelOffset_; }
  std::uint8_t ModeGeste() const { return modeGeste_; }
  const std::string& Tampon() const { return tampon_; }
  bool SaisieOuverte = false;  // an in-place entry of a chain is open

  int GetColWidths(int col) const;
  int GetRowHeights(int row) const;
  void FixerLargeurColonneGrille(int col, int largeur);
  void FixerHauteurLigne(int row, int hauteur);
  bool AvecLargeurs() const { return !largeurs_.empty(); }

  // ---- geometry ----
  TInfosDessin CalculerInfosDessin() const;
  TInfosDessin CalculerInfosDessin(int largeurClient, int hauteurClient) const;
  TListCoord CelluleEnPoint(int x, int y, const TInfosDessin& infos) const;
  TListCoord CelluleSousSouris(int x, int y) const { return CelluleEnPoint(x, y, CalculerInfosDessin()); }
  platform::TRect RectangleZone(int gauche, int haut, int droite, int bas) const;
  platform::TRect RectangleCellule(int col, int row) const { return RectangleZone(col, row, col, row); }
  TListCoord MaxTopLeft(TListCoord cellule) const;
  void AmenerEnVue(TListCoord cellule);
  void FixerTopLeft(int col, int row);
  void SetLeftCol(int col) { FixerTopLeft(col, topLeft_.Y); }
  void SetTopRow(int row) { FixerTopLeft(topLeft_.X, row); }
  void ChangerCelluleCourante(int col, int row, bool deplacerAncre, bool montrer);
  void AmenerSelectionEnVue();
  void InvaliderLigne(int row);
  // Scroll messages: a bar (vertical or not), an action (QAbstractSlider::SliderAction) and the
  // thumb position for the thumb actions.
  void ModifierBarreDefilement(bool vertical, int action, int position = 0);
  void MettreAJourBarres();

  // ---- selection ----
  int NombreSelectionnes() const { return selection_.Nombre; }
  int LigneSelectionnee(int n) const;  // 1-based
  bool SelectionnerLigne(int ligne);
  bool DeselectionnerLigne(int ligne);
  bool LigneEstSelectionnee(int ligne) const;
  void ViderSelection();
  // Number of data rows N; T ≠ 0 makes data row T the top row; mode 2 brings the selection into view.
  void ActualiserLignes(int n, int mode, int top);

  // ---- gestures as rules ----
  // A left press on a cell with the shift state; `doubleClic` for the second press of a double click.
  void Presser(TListCoord cellule, platform::TShiftState shift, bool doubleClic, QPoint pointEcran);
  void ToucheEnfoncee(std::uint16_t touche, platform::TShiftState shift);
  // A typed character at a time in milliseconds.
  void ToucheTapee(char c, std::uint64_t instant);
  // Starts the armed drag gesture (what the timer or a move of more than 5 pixels does).
  void DemarrerGeste();
  // Moves the ghost; the release ends the gesture at the point (client coordinates).
  void DeplacerGeste(QPoint pointClient);
  void RelacherGeste(Qt::MouseButton bouton, platform::TShiftState shift, QPoint pointClient);
  bool GesteArme() const { return minuterie_.isActive() || gesteArme_; }
  // Column sizing and row or column moving, from a press to its release (client coordinates).
  // A press that starts neither answers false.
  bool PresserGrille(QPoint point);
  void DeplacerGrille(QPoint point);
  void RelacherGrille(QPoint point);
  // 0 normal, 3 column sizing, 4 row moving, 5 column moving.
  std::uint8_t EtatGrille() const { return etatGrille_; }
  // The column whose right-edge grab zone holds the point, -1 when none.
  int ColonneATailler(QPoint point) const;
  int DelaiGeste() const { return minuterie_.interval(); }

  // ---- events ----
  TRequeteEvent SurRequeteSelection, SurRequeteCreation, SurRequeteModification, SurRequeteSuppression,
      SurRequeteDeplacement, SurAccederAuPremier, SurAvancer;
  TSelectEvent SurModification, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs, SurAfficherInfos,
      SurSelection, OnClick, OnDblClick, OnColWidthsChanged, OnRowHeightsChanged, OnTopLeftChanged;
  TDeplacementEvent SurDeplacement;
  TChaineEvent SurAccederInfoFantome;
  TColorEvent SurAccederCouleursFantome;
  TParseurEvent SurParseur;
  TSizeEvent SurTailleColonneChangee;
  TOrzContinuerEditionProc SurContinuerEdition;
  TOrzTerminerEditionProc SurTerminerEdition;
  TOrzTerminerCreationProc SurTerminerCreation;
  THintEvent OnOrzHint;

  // The hint text of a header cell: OnOrzHint's answer.
  virtual std::string TexteBulle(int col, int row);

  // Offsets to the next cell of an editing chain for the closing key: the creation chain moves to the
  // next step on Enter only; the modification chain follows the key's direction.
  TListCoord OffsetSuivantParDefaut(TypeToucheDeValidation touche) const;
  static TListCoord OffsetSuivantCreation(TypeToucheDeValidation touche);
  static TListCoord OffsetSuivantModification(TypeToucheDeValidation touche);

  // Draws the cell `DessinerCellule` is asked for on this painter.
  QPainter* Canvas() const { return peintre_; }

 protected:
  // Paints one cell from the record under the owner's cursor.
  virtual void DessinerCellule(int col, int row, const platform::TRect& rect, TListOrzDrawState etat) = 0;
  // Whether the cell's drawing stays inside its rectangle and leaves the painter as it found it:
  // such a cell is drawn without a clip of its own and a save and restore of the painter around it
  // (the cost of most cells' drawing). False unless the list knows it of its cell's painter.
  virtual bool DessinDansLaCellule(int, int) const { return false; }
  virtual bool SelectionnerCellule(int col, int row);
  virtual bool PeutEditer() const;
  virtual void NombreLignesChange() {}
  virtual void DeclencherModification();
  virtual void DeclencherSuppression();
  virtual void DeclencherDeplacement(Qt::MouseButton bouton, platform::TShiftState shift, int x, int y);
  virtual bool RequeteSuppression(TListCoord cellule);
  virtual bool RequeteDeplacement(TListCoord cellule);
  virtual bool RequeteSelection(TListCoord cellule);
  virtual bool RequeteCreation(TListCoord cellule);
  virtual bool RequeteModification(TListCoord cellule);
  virtual void AvantChangementTopLeft(TListCoord, TListCoord) {}
  virtual bool AccepterTouche(std::uint16_t, platform::TShiftState) { return true; }
  virtual void TopLeftChange();
  virtual void LargeursColonnesChangees();
  virtual void HauteursLignesChangees();
  // The editing chains started by a press on the creation row and a double click on a data row; without
  // named columns they only prepare the list (selection, current cell, editing mode).
  virtual void LancerChaineCreation(TListCoord cellule);
  virtual void LancerChaineModification(TListCoord cellule);
  void FixerModeGeste(std::uint8_t mode);
  // Hints off (the value kept) and back; nested calls restore only at the outermost.
  void SuspendreBulles();
  void RestaurerBulles();
  void ViderSelectionAvecEvenements();
  virtual void ColonneDeplacee(int, int) {}
  virtual void LigneDeplacee(int, int) {}

  // Qt side.
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void scrollContentsBy(int, int) override {}

  // The selection changed: repaint the rows that changed and tell the owner.
  void SelectionChangee(const EnsembleCardinaux& avant);
  bool SelectionnerSeule(int ligne, TListCoord cellule);
  void TerminerNavigation(int ligne, TListCoord nouvelleCourante, TListCoord nouveauTopLeft, bool avecSelection,
                          platform::TShiftState shift);
  void ReinitialiserPositions();
  void ChangerTaille(int colonnes, int lignes);
  void Repeindre();
  void LibererFantome();

  EnsembleCardinaux selection_{};

 private:
  int ColX(int col, const TInfosDessin& infos) const;  // left edge of a visible column, -1 when hidden
  int RowY(int row, const TInfosDessin& infos) const;
  void PeindreZone(QPainter& p, const QRect& clip, int col0, int col1, int x0, int xMax, int row0, int row1, int y0,
                   int yMax, bool colonnesFixes, bool lignesFixes, const TInfosDessin& infos);
  // What a zone's fills and lines cover, empty when a width or height is negative.
  QRect EtendueZone(int col0, int col1, int x0, int xMax, int row0, int row1, int y0, int yMax,
                    const TInfosDessin& infos) const;
  std::vector<std::pair<int, int>> positionsZone_;  // left edge and width of a zone's columns, while painting
  std::vector<std::pair<int, int>> bandesZone_;     // top and bottom of a zone's rows not filled by its scanline
  QImage ligneZone_;                                // a zone's scanline: its rows' colour, the lines' in the gaps

  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, rightFixedCols_ = 0, fixedRows_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24, defaultMinColWidth_ = 5, lineWidth_ = 1;
  TListOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking;
  TOrzOptions orzOptions_ = AvecMultiSelec;
  TScrollStyle scrollBars_ = ssBoth;
  platform::TBorderStyle borderStyle_ = platform::bsSingle;
  std::vector<std::int32_t> largeurs_;  // empty: every column at the default
  std::vector<std::int32_t> hauteurs_;
  TListCoord topLeft_, current_, ancre_;
  int pixelOffset_ = 0;
  std::string tampon_;
  std::uint64_t instantTouche_ = 0;
  std::uint8_t modeGeste_ = gmAucun;
  QTimer minuterie_;
  bool gesteArme_ = false;
  bool fantomeMontre_ = false;
  bool gesteRefuse_ = false;
  QPoint pointPresse_;
  TListCoord cellulePresse_;
  TListCoord celluleFantome_{-1, -1};
  platform::TShiftState shiftClavier_ = 0;
  QPainter* peintre_ = nullptr;
  bool majBarres_ = false;
  std::uint8_t etatGrille_ = 0;
  int numeroGrille_ = 0;    // column sized, or row or column moved
  int positionGrille_ = 0;  // x of the sizing line, or drop position
  int decalageTaille_ = 0;
  bool showHintSauve_ = false;
  int suspensionBulles_ = 0;
};

// In-place entries over a cell of a list: a simple field without border in the list's font, in
// black, at the row's height.
bool SaisieSurPlaceCellule(TOrzCustomList* liste, platform::TSimpleDataType type, int col, int row, int maxLength,
                           bool autoSelect, bool requis, const TFonctionValidationTouche& fonction,
                           TypeToucheDeValidation& toucheFinale, std::string& texte);
bool SaisieSurPlaceMotDePasse(TOrzCustomList* liste, platform::TSimpleDataType type, int col, int row, int maxLength,
                              bool requis, const TFonctionValidationTouche& fonction,
                              TypeToucheDeValidation& toucheFinale, std::string& texte);

}  // namespace velcor::controls
