#pragma once
// What the module sheet does without its window: the rows of the subject contributions of the
// modules selected in the module list, merged over them, and the changes a user makes from the
// sheet (hours, type, deletion, subjects added) and the copy of the selected modules.
//
// Rows: one per (subject, type) that a selected module contributes, under a heading per subject
// (when the subject column is first) or per type. A row lists the modules that hold it; its hours
// are the modules' hours, or DureeMelangee when they differ between the modules; a heading
// sums its rows (DureeMelangee when one of them has it). The display order is (shown first,
// first text, second text): the first text is the label of the grouping column, the second the
// other column's (empty on a heading), so a heading precedes its rows. Level 1 shows the headings
// only, level 2 the rows as well.
//
// The copy looks for a free name as the curricula's copy does (ListeCursus: "Copie de " + name,
// then " (2)", " (3)"... over the end of a long name; a name already taken is skipped, a free name
// refused for another reason ends the search) and the modules that could not be copied are named
// in one message.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/curricula/TablesFicheCursus.h"  // DureeMelangee, the marker both sheets use

namespace velcor::ecrans {
inline constexpr uint8_t kLigneModuleEntete = 1;
inline constexpr uint8_t kLigneModuleApport = 2;

struct TypeLigneFicheModule {
  std::vector<uint32_t> Modules;  // ascending
  uint32_t Typologie = 0;         // 0 on a subject heading
  uint32_t Matiere = 0;           // 0 on a type heading
  uint32_t Apport = 0;            // the first contribution met: the row's identity across rebuilds
  int32_t Duree = 0;              // hundredths of an hour
  uint8_t Affiche = 0;
  std::string PremierTexte, SecondTexte;
  uint8_t Genre = kLigneModuleApport;
  bool Entete() const { return Genre == kLigneModuleEntete; }
};

class LignesFicheModule {
 public:
  // Rebuilds the rows from the modules (those with an empty name left out), grouped by type when
  // `typeEnPremier`, shown by the level (1 or 2).
  void Construire(const std::vector<uint32_t>& modules, bool typeEnPremier, uint8_t niveau);
  // The shown flag of every row recomputed for a level.
  void FixerNiveau(uint8_t niveau);
  // Expand/collapse: the rows under the heading at display rank `rang` (from 1) are shown or hidden
  // (each one's flag inverted); false on a row that is no heading.
  bool Basculer(int32_t rang);

  // Rows in display order; the shown ones first.
  const std::vector<TypeLigneFicheModule>& Lignes() const { return lignes_; }
  int32_t NombreAffichees() const;
  // The row at display rank n (from 1), nil outside.
  const TypeLigneFicheModule* Ligne(int32_t rang) const;
  // The display rank of the row of a contribution, 0 when none.
  int32_t RangDeLApport(uint32_t apport) const;
  int32_t NombreModules() const { return static_cast<int32_t>(modules_.size()); }
  const std::vector<uint32_t>& Modules() const { return modules_; }
  bool TypeEnPremier() const { return typeEnPremier_; }

 private:
  void Trier();
  std::vector<TypeLigneFicheModule> lignes_;
  // Beside each row, the places of its two texts in the collation order of the rows' texts.
  std::vector<std::array<uint32_t, 2>> rangsTri_;
  std::vector<uint32_t> modules_;
  bool typeEnPremier_ = false;
};

// The texts of the cells: the duration (empty for the marker on a heading, "XXh00" on a row) and
// the type (the typology's label; "SupConstAucun1" on the heading of the contributions without
// type; empty on a row without type).
std::string TexteDureeApport(int32_t duree, uint8_t genre);
std::string TexteTypeApport(uint32_t typologie, uint32_t matiere);
// The hint of a row whose hours differ: per module, its label, " :  ", the hours right-aligned by
// leading blanks; empty for any other row.
std::string BulleLigneModule(const TypeLigneFicheModule& ligne);
// Whether a row is drawn in black: it is held by every selected module.
bool LigneModuleComplete(const TypeLigneFicheModule& ligne, int32_t modulesSelectionnes);

// The contributions behind the rows: (subject, module, type) for each module of each row that is
// not a heading.
std::vector<uint32_t> ApportsDesLignes(const std::vector<const TypeLigneFicheModule*>& lignes);
// The hours of the rows' contributions (minutes, written in hundredths) where they differ; the base
// marked modified for each change. The number of contributions changed.
int32_t ModifierDureeLignesModule(const std::vector<const TypeLigneFicheModule*>& lignes, int32_t minutes);
// The type of the rows' contributions changed; the number of contributions refused.
int32_t ModifierTypeLignesModule(const std::vector<const TypeLigneFicheModule*>& lignes, uint32_t typologie);
// Copies each module (ascending numbers) with its code and contributions; the new modules.
std::vector<uint32_t> DupliquerModules(std::vector<uint32_t> modules);

}  // namespace velcor::ecrans
