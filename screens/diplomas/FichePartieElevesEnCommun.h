#pragma once
// `TFichePartieElevesEnCommun`: the window of the parts with students in common. Above, the pairs
// by class heading with the link cell a double click changes; below, the students of the selected
// pair, where a click in a part's column takes a student of both parts out of that part (or gives
// him back). "Valider" stays disabled while a pair blocks, then applies the decisions. The logic is
// `TPartiesElevesEnCommun`; this window only shows it and forwards the clicks.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "screens/diplomas/PartiesElevesEnCommun.h"

namespace velcor::ecrans {

class TFichePartieElevesEnCommun : public QDialog {
 public:
  TFichePartieElevesEnCommun(TPartiesElevesEnCommun& logique, TBilanAffectation& bilan, QWidget* parent = nullptr);

  QLabel* PremiereLigne = nullptr;
  QLabel* DeuxiemeLigne = nullptr;
  QLabel* TroisiemeLigne = nullptr;
  QLabel* TroisiemeLigneSuite = nullptr;
  QLabel* QuatriemeLigne = nullptr;
  QLabel* CinquiemeLigne = nullptr;
  QLabel* TitreListeDePartie = nullptr;
  QTableWidget* ListeDeParties = nullptr;
  QLabel* TitreEleveConcerne = nullptr;
  QTableWidget* ListeEleves = nullptr;
  QPushButton* BoutonValider = nullptr;
  QPushButton* BoutonAnnuler = nullptr;
  bool Valide = false;

  // The row of the pairs list shown selected (a pair row), and the students listed for it.
  int32_t PaireSelectionnee() const { return paire_; }
  void SelectionnerPaire(int32_t paire);
  void ListeDePartiesDoubleClic(int32_t ligne, int32_t colonne);
  void ListeElevesClic(int32_t ligne, int32_t colonne);
  void BoutonValiderClick();

 private:
  void RemplirParties();
  void RemplirEleves();
  TPartiesElevesEnCommun& logique_;
  TBilanAffectation& bilan_;
  int32_t paire_ = -1;
  std::vector<int32_t> lignesEleves_;
};

// The whole check: collects, shows the window when there are at least two rows (a heading and a
// pair), and fills the report (its counters, sets and cancelled flag). True when the window was shown.
bool VerifierPartiesElevesEnCommun(const std::vector<uint32_t>& classes, bool tousLesDiplomes,
                                   TBilanAffectation& bilan);
// Fills the links-by-students check of the resource table: the check over the classes given, every
// class taken (the caller is about to make their links follow their students); a cancelled window
// is a problem, otherwise the report of what the validation changed is shown.
void InstallerPartiesElevesEnCommun();

// Runs the window modally; a test replaces it to drive the window, then answers its result.
extern std::function<int(TFichePartieElevesEnCommun&)> ExecuterFichePartieElevesEnCommun;

}  // namespace velcor::ecrans
