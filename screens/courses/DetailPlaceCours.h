#pragma once
// `TFicheDetailPlaceCours`: every lesson date of the course list's current course with its day and
// times, and per place and duration how many lessons are there (and how many are still unplaced).
// A split course's whole course lists all its fractions. Sorted on the place column the summary rows
// come first in each place, bold on light yellow; sorted on the dates the summaries of placed lessons
// are hidden and the unplaced one stays. The rows are computed by `RemplirDetailPlace` and ordered by
// `TrierDetailPlace`, which a test drives without the window.

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace velcor::ecrans {

struct LigneDetailPlace {
  uint32_t Cours = 0;     // 0 on a summary row
  double Date = 0;        // 0 on a summary row
  int32_t Place = 0;      // day x slots per day + slot; the week's slot count: unplaced
  int32_t Duree = 0;      // slots
  int32_t Seances = 0;    // summary rows: the number of lessons
  bool Montree = true;
  double CleA = 0, CleB = 0;
  bool Resume() const { return Cours == 0; }
};

// The rows of a course: its dated lessons (or its fractions' for a whole course) and one summary row
// per place and duration; empty for an unplaced simple course or fraction.
std::vector<LigneDetailPlace> RemplirDetailPlace(uint32_t cours);
// Column 1 (place) or 2 (date): each row's keys and shown flag; the shown rows first in key order.
// Answers the number of shown rows.
int32_t TrierDetailPlace(std::vector<LigneDetailPlace>& lignes, int32_t colonne);
// The texts of a row's two columns when sorted on `colonne`.
std::string TexteJourEtHeureDetail(const LigneDetailPlace& l, int32_t colonne);
std::string TexteDateDetail(const LigneDetailPlace& l);

class TFicheDetailPlaceCours : public QDialog {
 public:
  TFicheDetailPlaceCours(uint32_t cours, QWidget* parent = nullptr);
  QTableWidget* ListeDetail;
  QPushButton* BtnFermer;
  int32_t ColonneTri() const { return colonne_; }
  void ListeDetailSurTrierColonnes(int32_t colonne);
  const std::vector<LigneDetailPlace>& Lignes() const { return lignes_; }

 private:
  void Afficher();
  std::vector<LigneDetailPlace> lignes_;
  int32_t colonne_ = 1;
};

// The window, modal, for the course.
void AfficherDetailPlaceCours(uint32_t cours);

}  // namespace velcor::ecrans
