#pragma once
// What the placement tests share: the units up to placement started once per program, a fresh base
// of every table per test with a small grid (days x slots), the placement weights at their defaults.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "foundation/Domaine.h"

struct TypeCours;

namespace velcor::test {

class AvecBasePlacement : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The grid's geometry: days, slots per day, half-day slot.
  static void Grille(int32_t jours, int32_t creneaux, int32_t demiJournee);
};

inline TypeDomaineHebdomadaire S(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

// Inserts a stored resource (kind, name, order, rooms) as a base read does; its record number.
uint32_t InsererRessource(uint8_t genre, const std::string& nom, uint32_t ordre, int32_t ident, int32_t salles = 0);

// Inserts the course `c` as the caller filled it and links it to each resource over the course's
// weeks, the links' ids drawn from `ident`; the course's record number.
uint32_t InsererCoursEtLiens(const TypeCours& c, std::initializer_list<uint32_t> ressources, int32_t& ident);

}  // namespace velcor::test
