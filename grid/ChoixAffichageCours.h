#pragma once
// The two course display choice windows, hosted by a dialog that moves their `PanelParent` into a
// panel of its own while it shows:
// - `TFicheChoixAffichageCoursAffichage`: the colour of course blocks (subject, typology, site while
//   site management is active), the days' orientation of the weekly planning (shown only from it)
//   and the lesson order numbers;
// - `TFicheChoixAffichageCoursOrdre`: for each resource kind, which informations a block shows and
//   in which order (a tick column and the names, two arrow buttons).
// Every change is applied at once (`OrdreInformations`).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <cstdint>

class TFicheChoixAffichageCoursAffichage : public QWidget {
 public:
  // `avecJours`: opened from the weekly planning, whose orientation it shows.
  TFicheChoixAffichageCoursAffichage(bool sitesActifs, bool avecJours);

  QWidget* PanelParent;
  QLabel* LabelAfficherCouleur;
  QRadioButton* RadioBtnCouleurMatiere;
  QRadioButton* RadioBtnCouleurTypologie;
  QRadioButton* RadioBtnCouleurSite;
  QWidget* PanelJours;
  QLabel* LabelAfficherJours;
  QRadioButton* RadioBtnJoursHorizontaux;
  QRadioButton* RadioBtnJoursVerticaux;
  QWidget* PanelNumeroOrdreSession;
  QCheckBox* CheckBoxNumeroOrdreSession;
  QLabel* ImageNumeroOrdreSession;
};

class TFicheChoixAffichageCoursOrdre : public QWidget {
 public:
  // `genreRessource`: the current resource kind of the lists (groupings, diplomas or rooms select
  // their own entries; any other kind the teachers').
  TFicheChoixAffichageCoursOrdre(bool sitesActifs, uint8_t genreRessource);

  QWidget* PanelParent;
  QLabel* Label1;
  QLabel* Label2;
  QComboBox* ComboChoixRessource;
  QTableWidget* ListGenres;
  QToolButton* BtnUp;
  QToolButton* BtnDown;

  // The kind of the combo's item (0 teachers, 1 groupings, 2 diplomas, 5 rooms).
  uint8_t GenreChoisi() const;
  // The selected row (from 1), 0 when none or several.
  int32_t LigneSelectionnee() const;
  void SelectionnerLigne(int32_t ligne);
  void ActualiserListeGenre();
  void MiseAJourBoutons();
  void BtnUpClick();
  void BtnDownClick();
  // A click on a row's tick cell.
  void BasculerLigne(int32_t ligne);

 private:
  bool sitesActifs_;
};
