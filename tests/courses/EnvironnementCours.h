#pragma once
// What the course tests share: the units up to the courses started once per program with the
// French texts of the built language module, a fresh base of every table per test, and bytes
// written by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace velcor::test {

// Every table created and registered for the current version; hooks and links emptied.
class AvecBaseCours : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// "FF 00 0C" and the like.
std::string Octets(const std::string& texte);
// Inserts a stored record into the slot's table as the reading of a base does, with the id given.
bool InsererStocke(int32_t emplacement, const std::string& stocke, int32_t ident);

}  // namespace velcor::test
