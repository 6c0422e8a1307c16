#pragma once
// What the placement tests share: the units up to placement started once per program, a fresh base
// of every table per test with a small grid (days x slots), the placement weights at their defaults.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/Domaine.h"

struct TypeCours;

namespace velcor::test {

class AvecBasePlacement : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The grid's geometry: days, slots per day, half-day slot.
  static void Grille(int32_t jours, int32_t creneaux, int32_t demiJournee);
  // The run's and the resolver's exclusive use as a tool on a base without server asks it.
  static void UsageExclusifSansServeur();
};

inline TypeDomaineHebdomadaire S(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

// Inserts a stored resource (kind, name, order, rooms) as a base read does; its record number.
uint32_t InsererRessource(uint8_t genre, const std::string& nom, uint32_t ordre, int32_t ident, int32_t salles = 0);

// Inserts the course `c` as the caller filled it and links it to each resource over the course's
// weeks, the links' ids drawn from `ident`; the course's record number.
uint32_t InsererCoursEtLiens(const TypeCours& c, const std::vector<uint32_t>& ressources, int32_t& ident);
// Links the course to the resource over the weeks, the link's id drawn from `ident`.
void InsererLienCours(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines, int32_t& ident);
// Inserts an unavailability (kind 1) or a wish (kind 0) of a resource or of a whole course over
// places [premier, dernier] on the weeks, as a base read does.
void InsererIndisponibilite(bool ressource, uint32_t proprietaire, uint8_t genre, uint32_t premier, uint32_t dernier,
                            const char* semaines);
// Makes two subjects incompatible in the same day (both records; one for a subject with itself).
void InsererIncompatibilite(uint32_t a, uint32_t b);
// Inserts the subject "M" (id 40): a course shows only with a subject. Its record number, 0 when refused.
uint32_t InsererMatiereVisible();
// A simple course of `matiere` in state `etat` at `place` over weeks [1..4], placed on all of them when
// the state is a placed one, visible, in the period and the extraction; its id drawn from `ident`.
TypeCours CoursSimple(uint8_t etat, uint32_t place, uint32_t matiere, int32_t& ident, uint32_t duree = 1);

}  // namespace velcor::test
