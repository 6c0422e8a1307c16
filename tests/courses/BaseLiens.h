#pragma once
// The fixture of the link and compaction tests: resources held as stored records, courses made
// placed on given weeks, links listed per course.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "foundation/Xi.h"

namespace velcor::test {

namespace liens {

// A stored resource: its name (a short text at 81), order (176), kind (180) and room count (184);
// the resource table's unique indexes want distinct names within a kind and distinct orders.
inline std::string Ressource(uint8_t genre, const std::string& nom, uint32_t ordre, int32_t salles = 0) {
  std::string r(560, '\0');
  r[81] = static_cast<char>(nom.size());
  r.replace(82, nom.size(), nom);
  std::memcpy(&r[176], &ordre, 4);
  r[180] = static_cast<char>(genre);
  std::memcpy(&r[184], &salles, 4);
  return r;
}

inline TypeDomaineHebdomadaire S(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

}  // namespace liens
using liens::S;
using liens::Ressource;

// Resources: teacher (id 560, record 1), a room standing for 3 rooms (1120, 2), a class (1680, 3),
// a group (2240, 4), a room (2800, 5). Courses are made by `Cours`.
class LiensCours : public AvecBaseCours {
 protected:
  void SetUp() override {
    AvecBaseCours::SetUp();
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(0, "PROF", 1), 560));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(5, "LABOS", 2, 3), 1120));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(2, "6A", 3), 1680));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(1, "G1", 4), 2240));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(5, "B12", 5, 1), 2800));
    Liaison.MarquerBaseModifiee = [this] { ++modifiee; };
  }
  // A course of id `ident` placed on the weeks (or mobile), made current.
  uint32_t Cours(int32_t ident, const char* placees, bool mobile = false, uint8_t genre = kGenreCoursSimple) {
    EXPECT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), ident));
    TableCours->Genre = genre;
    TableCours->Etat = kEtatPlace;
    TableCours->SemainesPlacees = S(placees);
    TableCours->DomaineSemaines = S(placees);
    TableCours->Mobile = mobile;
    XiModifier(TableCours);
    return XiNumeroCourant(TableCours);
  }
  std::vector<std::string> Liens(uint32_t cours) {
    std::vector<std::string> v;
    for (bool b = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); b;
         b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
      if (TableRelationsCours->Cours == cours)
        v.push_back(std::to_string(TableRelationsCours->Ressource) + TMethodesDomaine::EnTexte(TableRelationsCours->Semaines));
    return v;
  }
  int modifiee = 0;
};

}  // namespace velcor::test
