#pragma once
// What the course tests share: the units up to the courses started once per program with the
// French texts of the built language module, a fresh base of every table per test, and bytes
// written by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velcor::test {

// Every table created and registered for the current version; hooks and links emptied.
class AvecBaseCours : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Every right on resources, students, curricula, modules and labels, as the user base gives the
// user of a base opened without a server (the program's wiring asks the user base; an unset right
// is refused). Each base of AvecBaseCours starts with them.
void AccorderTousLesDroits();

// "FF 00 0C" and the like.
std::string Octets(const std::string& texte);
// Inserts a stored record into the slot's table as the reading of a base does, with the id given.
bool InsererStocke(int32_t emplacement, const std::string& stocke, int32_t ident);
// The course table's whole courses and fractions read, at each call, from the list of (fraction,
// whole course) record numbers, which must outlive the hooks.
void FractionsDepuisListe(const std::vector<std::pair<uint32_t, uint32_t>>& fractions);

}  // namespace velcor::test
