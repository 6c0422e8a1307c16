#pragma once
// `TMultiListes`: a panel stacking `ListCount` lists (`TMListe`) with the same columns, widths and
// options, sharing one selection (selecting in one list empties the others) and dividing its height
// between them by their rows (`DispositionMultiListes`). It relays its lists' deletion, ghost and
// painting events to its owner with the member list as Sender, so the owner knows which list is
// concerned. Lists are numbered from 1, except in `SurListeMouseMove`, which counts them from 0.

#include <QWidget>
#include <memory>
#include <vector>

#include "controls/OrzStringList.h"
#include "foundation/ObjetInterfacable.h"

namespace velcor::controls {

class TMultiListes;

class TMListe : public TOrzStringList {
 public:
  explicit TMListe(TMultiListes* panneau);
  ~TMListe() override;

  // Objects the owner hangs on the list, freed with it.
  std::vector<std::unique_ptr<TObject>> Objets;
  // Rows the panel gave the list at its last layout.
  int Part = 0;

  // Empties the selection, has the panel re-laid and takes the focus.
  virtual void ViderEtActiver();
  virtual void Installer(TMultiListes* panneau);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  TMultiListes* panneau_ = nullptr;
};

class TMultiListes : public QWidget {
 public:
  using TMultilisteMouseEvent =
      std::function<void(TMListe* sender, platform::TShiftState shift, int noListe, int x, int y)>;
  using TRowEvent = std::function<void(TMultiListes* sender, int noListe, int valeur)>;
  using TColSizeEvent = std::function<void(TMultiListes* sender, int noListe, int numCol)>;
  using TMultilisteNotifyEvent = std::function<void(TOrzCustomList* sender, int noListe)>;

  explicit TMultiListes(QWidget* parent = nullptr);
  ~TMultiListes() override;

  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool b);
  int ColCount() const { return colCount_; }
  void SetColCount(int n);
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int w);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int h);
  int ListCount() const { return static_cast<int>(listes_.size()); }
  void SetListCount(int n);
  TListOptions Options() const;
  void SetOptions(TListOptions o);
  TOrzOptions OrzOptions() const;
  void SetOrzOptions(TOrzOptions o);
  void SetSurAccederCouleursFantome(TColorEvent e);

  TMListe* GetListe(int n) const;
  int NumeroListe(const TOrzCustomList* liste) const;
  int NombreLignes(int n) const;
  void FixerNombreLignes(int n, int nombre);
  int AjouterColonne(const std::string& nom, int largeur, TDessinColonne entete, TDessinColonne creation,
                     TDessinColonne cellule, TActivationColonne activation);
  void SupprimerColonnes();
  int LargeurColonne(int n) const;
  void FixerLargeurColonne(int n, int largeur);
  void AfficherColonne(const std::string& nom, bool afficher);
  void ViderSelections();
  int NombreSelectionnesTotal() const;
  void InvaliderListes();
  // Lays the lists out: shares of the height in rows, then stacked in their numbering order.
  void Disposer();
  // The lists in layout order (numbers from 1).
  std::vector<int> OrdreDisposition() const;

  TMultilisteMouseEvent SurListeMouseMove;
  TSelectEvent SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurRequeteSuppression;
  TChaineEvent SurAccederInfoFantome;
  TRowEvent SurNombreLignesChange;
  TColSizeEvent SurRetaillerColonne;
  TMultilisteNotifyEvent SurTopLeftChange;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class TMListe;
  void SelectionMembre(TOrzCustomList* liste);
  void CalculerOrdre();

  int colCount_ = 2;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  bool showHint_ = false;
  std::vector<TMListe*> listes_;  // by number - 1, children of the panel
  std::vector<int> ordre_;        // list indexes in layout order
  TColorEvent couleursFantome_;
};

}  // namespace velcor::controls
