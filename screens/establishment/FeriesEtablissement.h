#pragma once
// The first Monday and public holidays page of the establishment settings. The year runs from its
// first Monday F to F + 363. A month calendar of 42 days (6 weeks from the Monday on or before the
// month's first day) shows the holidays; a click or a drag over days makes them holidays or working
// days again, one command per week row of the dragged rectangle; the periods are listed by first
// date and one can be deleted; the first Monday can be moved, with a warning when holidays would
// fall outside the new year; a box holds the user's own choice to place courses on holidays.
// TFeriesPage is the page without widgets; the form shows it and forwards the mouse.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Calendrier.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabBar;
class QTableWidget;

namespace velcor::ecrans {

inline constexpr int kJoursCalendrierFeries = 42;

struct PeriodeFeriee {
  int32_t Ident = 0;
  TDateTime Debut = 0, Fin = 0;
};

class TFeriesPage {
 public:
  // Takes the first Monday and today.
  void Charger(TDateTime aujourdhui);
  TDateTime PremiereDate() const { return premiere_; }

  // The months of the tabs (1..12), from the month of F to December, then January to that month
  // when it is not January (13 tabs; 12 for a year starting in January), and the tab of today.
  const std::vector<int>& MoisOnglets() const { return mois_; }
  int OngletAujourdhui() const { return ongletAujourdhui_; }
  int Onglet() const { return onglet_; }
  void ChoisirOnglet(int onglet);
  // The first day shown: the Monday on or before the first day of the tab's month.
  TDateTime PremierJourAffiche() const;
  TDateTime DateCellule(int colonne, int ligne) const { return PremierJourAffiche() + 7 * ligne + colonne; }
  // Whether the day shown in a cell is a holiday (from the drag in progress, else the table).
  bool EstFerieAffiche(int colonne, int ligne) const;
  // A date of the year: from F to F + 363.
  bool DansLAnnee(TDateTime date) const { return date >= premiere_ && date <= premiere_ + 363; }
  // The tab showing the month of a date (capped at the last tab).
  int OngletDeLaDate(TDateTime date) const;

  // The mouse over the calendar. A press on a day of the year starts a drag that gives every day of
  // the rectangle the pressed day's opposite state; the release sends one command per week row.
  bool Presser(int colonne, int ligne);
  void Deplacer(int colonne, int ligne);
  void Relacher(int colonne, int ligne);
  bool EnGlissement() const { return glissement_; }

  // The periods in the order of their first dates.
  static std::vector<PeriodeFeriee> Periodes();
  // Deletes a period by its identifier; false when it is gone.
  static bool SupprimerPeriode(int32_t ident);

  // The first-Monday change to the week of `date`: D is its Monday (the next one from a Friday).
  // When holidays would be lost, `confirmer` gets the two dates to show and must answer true to go
  // on. Answers whether the first date was set; `lundi` receives D.
  bool ChangerPremierLundi(TDateTime date, const std::function<bool(TDateTime, TDateTime)>& confirmer,
                           TDateTime& lundi);

 private:
  void CalculerEtats(std::array<uint8_t, kJoursCalendrierFeries>& etats) const;
  TDateTime premiere_ = 0;
  std::vector<int> mois_;
  int ongletAujourdhui_ = 0, onglet_ = 0;
  bool glissement_ = false;
  std::array<uint8_t, kJoursCalendrierFeries> copie_{}, etats_{};
  int ancreColonne_ = 0, ancreLigne_ = 0, colonne_ = -1, ligne_ = -1;
  uint8_t nouvelEtat_ = 0;
};

class TGrilleJoursFeries;

class TFicheParametreEtablissementFeries : public QWidget {
 public:
  explicit TFicheParametreEtablissementFeries(QWidget* parent = nullptr);

  QWidget* PanelCalendrierEtPeriodes;
  QLabel* PanelTitre;
  QLabel* Label1erLundi;
  QLineEdit* Edit1erLundi;
  QLabel* LabelMessageNoirGras;
  QTabBar* TabSetMois;
  TGrilleJoursFeries* GrilleJoursFeries;
  QTableWidget* ListeJoursFeries;
  QCheckBox* CheckPlacementSurJourFerie;
  TFeriesPage Page;

  void RemplirOngletsMois();
  // The periods again (mode 1: the list rebuilt; 2: refreshed), then the month of the selection.
  void ActualiserListeJoursFeries(int mode);
  void SynchroniserMoisJourFerie();
  void ListeJoursFeriesSurSuppression();
  void CheckPlacementSurJourFerieClick();
  // The first-Monday entry (a click on the edit): a date picker, then the change.
  void Edit1erLundiClick();
  // The change itself, once a date is chosen.
  void ChoisirPremierLundi(TDateTime date);

  // Gives the focus to the window's close button (set by the window).
  std::function<void()> FocusBoutonFermer;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  std::vector<PeriodeFeriee> periodes_;
};

}  // namespace velcor::ecrans
