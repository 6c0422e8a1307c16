#pragma once
// `TOrzSortedStringList`: a named-column list under a strip of up to two sort cursors (`TCurseurTri`).
// The user drags a cursor along the strip and drops it over a column header; the list sorts nothing
// itself: it tells its owner which levels changed (`SurTrierColonnes`) or that a cursor went back to
// its own column to reverse the order (`SurInverserTri`). The rules live in `TEtatTris`; everything
// else (columns, rows, selection, editing) is the inner list's, whose events come back with this
// control as Sender (the three chain events keep the inner list).

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "controls/EtatTris.h"
#include "controls/OrzPanel.h"
#include "controls/OrzStringList.h"

namespace velcor::controls {

class TOrzSortedStringList;

class TCurseurTri : public TOrzCustomPanel {
 public:
  TCurseurTri(TOrzSortedStringList* liste, int niveau, QWidget* parent);

  int Niveau() const { return niveau_; }
  const QImage& Image() const { return image_; }
  QLabel* Libelle;
  bool EnGlissement() const { return glissement_; }

  // The gesture as rules, in the strip's coordinates: a press at `x` (false when it only ended an
  // open in-place entry or missed the picture), moves and the release; a double click.
  bool Presser(int x);
  void Deplacer(int x);
  void Relacher(int x);
  void DoubleCliquer();
  // Lays the picture and caption out at the strip's height.
  void Disposer(int hauteur);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  // The picture's centre kept on the strip; scrolls the list one column at either end.
  int Borner(int centre, bool defiler);

  TOrzSortedStringList* liste_;
  int niveau_;
  QImage image_;
  bool glissement_ = false;
  int decalage_ = 0;  // from the press to the picture's centre
};

class TOrzSortedStringList : public QWidget, private IColonnesTri {
 public:
  template <class R, class... A>
  using Evenement = std::function<R(TOrzSortedStringList* sender, A...)>;
  using TTrisChangesEvent = Evenement<void, TypeTrisChanges>;

  explicit TOrzSortedStringList(QWidget* parent = nullptr);
  ~TOrzSortedStringList() override;

  TOrzPanel* Bande;
  TCurseurTri* Curseur1;
  TCurseurTri* Curseur2;
  TOrzStringList* Liste;
  TOrzStringList* GetListe() const { return Liste; }

  int NombreTris() const { return etat_.NombreTris(); }
  void SetNombreTris(int n);
  void SetColonneTriee(int niveau, const std::string& nom);
  std::string ColonneTriee(int niveau) const;
  void SetLibelleTri(int niveau, const std::string& texte);
  TCurseurTri* Curseur(int niveau) const { return niveau == 1 ? Curseur1 : niveau == 2 ? Curseur2 : nullptr; }
  const TEtatTris& Etat() const { return etat_; }

  // Lays the strip and the list out and re-places the cursors on their columns.
  void Disposer();
  // The list's horizontal scroll in pixels (what scrolling columns have moved left).
  int DefilementHorizontal() const;
  // A cursor dragged to the picture centre `x` (strip coordinates) is dropped on the column there.
  void DeposerCurseur(int niveau, int x);
  void DoubleCliquerCurseur(int niveau) { etat_.DoubleClic(niveau); }

  TTrisChangesEvent SurTrierColonnes, SurInverserTri;

  // ---- forwarded properties ----
  int ColCount() const { return Liste->ColCount(); }
  void SetColCount(int n) { Liste->SetColCount(n); }
  int RowCount() const { return Liste->RowCount(); }
  void SetRowCount(int n) { Liste->SetRowCount(n); }
  int FixedCols() const { return Liste->FixedCols(); }
  void SetFixedCols(int n) { Liste->SetFixedCols(n); }
  int FixedRows() const { return Liste->FixedRows(); }
  void SetFixedRows(int n) { Liste->SetFixedRows(n); }
  int RightFixedCols() const { return Liste->RightFixedCols(); }
  void SetRightFixedCols(int n) { Liste->SetRightFixedCols(n); }
  int DefaultColWidth() const { return Liste->DefaultColWidth(); }
  void SetDefaultColWidth(int w) { Liste->SetDefaultColWidth(w); }
  int DefaultRowHeight() const { return Liste->DefaultRowHeight(); }
  void SetDefaultRowHeight(int h) { Liste->SetDefaultRowHeight(h); }
  int DefaultMinColWidth() const { return Liste->DefaultMinColWidth(); }
  void SetDefaultMinColWidth(int w) { Liste->SetDefaultMinColWidth(w); }
  int ListLineWidth() const { return Liste->ListLineWidth(); }
  void SetListLineWidth(int w) { Liste->SetListLineWidth(w); }
  TListOptions Options() const { return Liste->Options(); }
  void SetOptions(TListOptions o) { Liste->SetOptions(o); }
  TOrzOptions OrzOptions() const { return Liste->OrzOptions(); }
  void SetOrzOptions(TOrzOptions o) { Liste->SetOrzOptions(o); }
  TScrollStyle ScrollBars() const { return Liste->ScrollBars(); }
  void SetScrollBars(TScrollStyle s) { Liste->SetScrollBars(s); }
  platform::TBorderStyle BorderStyle() const { return Liste->BorderStyle(); }
  void SetBorderStyle(platform::TBorderStyle b) { Liste->SetBorderStyle(b); }

  // ---- forwarded operations ----
  int AjouterColonne(const std::string& nom, int largeur, TDessinColonne entete, TDessinColonne creation,
                     TDessinColonne cellule, TActivationColonne activation, const std::string& info) {
    return Liste->AjouterColonne(nom, largeur, std::move(entete), std::move(creation), std::move(cellule),
                                 std::move(activation), info);
  }
  void SupprimerColonnes() { Liste->SupprimerColonnes(); }
  void FixerOrdreSaisie(int numero, int etape) { Liste->FixerOrdreSaisie(numero, etape); }
  int NombreColonnes() const override { return Liste->NombreColonnes(); }
  int NumeroColonne(const std::string& nom) const { return Liste->NumeroColonne(nom); }
  std::string NomColonne(int numero) const { return Liste->NomColonne(numero); }
  int ColonneAffichee(int position) const { return Liste->ColonneAffichee(position); }
  std::string NomColonneAffichee(int position) const { return Liste->NomColonneAffichee(position); }
  int RangColonne(int numero) const override { return Liste->RangColonne(numero); }
  int RangColonneParNom(const std::string& nom) const { return Liste->RangColonneParNom(nom); }
  void DeplacerColonne(const std::string& nom, int position) { Liste->DeplacerColonne(nom, position); }
  int LargeurColonne(int numero) const { return Liste->LargeurColonne(numero); }
  void FixerLargeurColonne(int numero, int largeur) { Liste->FixerLargeurColonne(numero, largeur); }
  int LargeurColonneParNom(const std::string& nom) const { return Liste->LargeurColonneParNom(nom); }
  void FixerLargeurColonneParNom(const std::string& nom, int l) { Liste->FixerLargeurColonneParNom(nom, l); }
  bool ColonneVisible(const std::string& nom) const { return Liste->ColonneVisible(nom); }
  void AfficherColonne(const std::string& nom, bool afficher) { Liste->AfficherColonne(nom, afficher); }
  void SetColonneAffichable(const std::string& nom, bool a) { Liste->SetColonneAffichable(nom, a); }
  void SetColonneModifiable(const std::string& nom, bool m) { Liste->SetColonneModifiable(nom, m); }
  int LargeurTotale() const { return Liste->LargeurTotale(); }
  int LigneSelectionnee(int n) const { return Liste->LigneSelectionnee(n); }
  int NombreSelectionnes() const { return Liste->NombreSelectionnes(); }
  bool SelectionnerLigne(int ligne) { return Liste->SelectionnerLigne(ligne); }
  bool DeselectionnerLigne(int ligne) { return Liste->DeselectionnerLigne(ligne); }
  void ViderSelection() { Liste->ViderSelection(); }
  void ActualiserLignes(int n, int mode, int top) { Liste->ActualiserLignes(n, mode, top); }
  void InvaliderLigne(int row) { Liste->InvaliderLigne(row); }
  TInfosDessin CalculerInfosDessin() const { return Liste->CalculerInfosDessin(); }
  TListCoord CelluleEnPoint(int x, int y, const TInfosDessin& i) const { return Liste->CelluleEnPoint(x, y, i); }
  QPainter* GetCanvas() const { return Liste->Canvas(); }
  int GetColWidths(int col) const { return Liste->GetColWidths(col); }
  int GetRowHeights(int row) const { return Liste->GetRowHeights(row); }
  void FixerHauteurLigne(int row, int hauteur) { Liste->FixerHauteurLigne(row, hauteur); }
  int GetTopRow() const { return Liste->TopLeft().Y; }
  void SetLeftCol(int col) { Liste->SetLeftCol(col); }

  // ---- forwarded events (Sender: this control) ----
  Evenement<bool, TListCoord> SurRequeteSelection, SurRequeteCreation, SurRequeteModification, SurRequeteSuppression,
      SurRequeteDeplacement, SurAccederAuPremier, SurAvancer;
  Evenement<void> SurModification, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs, SurAfficherInfos,
      SurSelection, OnClick, OnDblClick, OnColWidthsChanged, OnRowHeightsChanged, OnTopLeftChanged,
      OnRowCountChanged;
  Evenement<void, Qt::MouseButton, platform::TShiftState, int, int> SurDeplacement;
  Evenement<std::string, int, int> SurAccederInfoFantome;
  Evenement<void, platform::TColor&, platform::TColor&> SurAccederCouleursFantome;
  Evenement<int, const std::string&> SurParseur;
  Evenement<void, int> SurTailleColonneChangee;
  Evenement<void, int, int> OnColumnMoved, OnRowMoved;
  Evenement<void, int, int, platform::TRect&, TListOrzDrawState> OnDrawCell;
  Evenement<void, int, int, bool&> OnSelectCell;
  Evenement<void, TListCoord, TListCoord> OnPreTopLeftChanged;
  // These three keep the inner list as Sender.
  TOrzContinuerEditionProc SurContinuerEdition;
  TOrzTerminerEditionProc SurTerminerEdition;
  TOrzTerminerCreationProc SurTerminerCreation;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  int NombreColonnesGrille() const override { return Liste->ColCount(); }
  int NumeroColonneAuRang(int rang) const override { return Liste->NumeroColonneAuRang(rang); }
  bool EstAffichee(int numero) const override { return Liste->EstAffichee(numero); }
  void PlacerCurseur(int niveau);
  void Relier();

  TEtatTris etat_{*this};
};

}  // namespace velcor::controls
