#pragma once
// What the grid tests share: the program's units up to the grid started once (with the French texts
// of the built language module), and per test a fresh base of every table on a grid of 5 days of
// 10 slots, with resources, courses, links and intervals put in as the reading of a base puts them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "courses/Cours.h"
#include "foundation/Domaine.h"

namespace velcor::test {

inline TypeDomaineHebdomadaire S(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

class AvecBaseGrille : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A resource of the kind (rooms: the number of rooms it stands for); its record number.
  uint32_t Ressource(uint8_t genre, const std::string& nom, int32_t salles = 1);
  // A subject (its code also its identifier and label) of a colour; its record number.
  uint32_t Matiere(const std::string& code, int32_t couleur = 0);
  // A course placed at `place` for `duree` slots on the weeks (state 2, in the period and the
  // extraction, allowed by the filter); its record number, left current.
  uint32_t Cours(uint32_t matiere, const char* semaines, uint32_t place = 0, uint32_t duree = 2,
                 uint8_t etat = kEtatPlace, uint8_t genre = kGenreCoursSimple);
  // A link of the course to the resource on the weeks (the course's placed weeks when null).
  uint32_t Lien(uint32_t cours, uint32_t ressource, const char* semaines = nullptr);
  // An interval of the resource: kind 1 unavailability / 0 wish, places premier..dernier.
  void Intervalle(uint32_t ressource, uint8_t genre, uint32_t premier, uint32_t dernier, const char* semaines);
  // The fraction joins the whole course (both of the right kinds already).
  void Fraction(uint32_t entier, uint32_t fraction);
  // A student of that name; his record number.
  uint32_t Eleve(const std::string& nom);
  // The student belongs to the class, TD part or option.
  void Membre(uint32_t eleve, uint32_t ressource);

  int32_t prochainIdent_ = 100;
};

}  // namespace velcor::test
