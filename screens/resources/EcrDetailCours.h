#pragma once
// The course detail of a heading (a sub-family of the subjects' families): for a teacher, or for
// everybody, over a week set, the courses whose subject belongs to the heading with their durations
// over the period. Opened from the apprenticeship-centre category cells of the teacher lists.
//
// The rows are gathered without a widget (`LignesDetailCours`, which a test drives): the courses of
// every subject of the heading, a course that is the parent of a split course never listed; a
// placed course kept when its placed weeks meet the weeks, an unplaced one when its domain does;
// with a teacher, only the weeks in which the teacher takes part count. Rows are ordered by the
// courses' first two display keys. `TFicheDetailCours` shows them modally.

#include <QLabel>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzSortedStringList.h"
#include "foundation/Domaine.h"

struct TypeCours;

namespace velcor::ecrans {

struct LigneDetailCours {
  uint32_t Cours = 0;
  int32_t Cle1 = 0, Cle2 = 0;  // the course's first two display keys
  int32_t Total = 0;           // minutes over the weeks met
};

// The rows of a heading's detail over the weeks, for a teacher (0: everybody).
std::vector<LigneDetailCours> LignesDetailCours(uint32_t rubrique, const TypeDomaineHebdomadaire& semaines,
                                                uint32_t enseignant);

// The weekly average of a mobile course that is not placed (minutes), over a window of weeks: its
// duration times its wanted number of weeks spread over its domain; the first weeks of the domain
// carry the remainder's extra minute, counted when the window is one of them alone. -1 for a placed
// or not mobile course.
int32_t MoyenneNonPlaceeCours(const TypeCours& cours, const TypeDomaineHebdomadaire& semaines);

// The columns of the window, in their order (the teachers' column only without a teacher); the
// hint of a column in either form.
std::vector<std::string> ColonnesDetailCours(bool avecEnseignant);
std::string BulleColonneDetailCours(const std::string& colonne, bool suivi);

class TFicheDetailCours : public controls::TFicheModale {
 public:
  // `suivi`: the weekly follow-up's form (the unplaced mobile courses' weekly average beside the
  // durations of the others).
  TFicheDetailCours(uint32_t rubrique, const TypeDomaineHebdomadaire& semaines, uint32_t enseignant,
                    bool suivi = false, QWidget* parent = nullptr);
  controls::TOrzSortedStringList* ListeDetail;
  QWidget* BtnFermer;
  const std::vector<LigneDetailCours>& Lignes() const { return lignes_; }
  // The text of a data cell (row from 1) of a column.
  std::string TexteCellule(const std::string& colonne, int32_t ligne) const;

 private:
  bool PositionnerLigne(int32_t ligne) const;
  uint32_t rubrique_, enseignant_;
  bool suivi_;
  TypeDomaineHebdomadaire semaines_;
  std::vector<LigneDetailCours> lignes_;
};

// Creates the window, shows it modally and frees it.
void OuvrirDetailCours(uint32_t rubrique, const TypeDomaineHebdomadaire& semaines, uint32_t enseignant, bool suivi);

}  // namespace velcor::ecrans
