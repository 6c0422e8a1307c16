#pragma once
// The base of the courses-of-a-resource benchmarks: teachers, classes and rooms, and placed courses
// each linked to a teacher, a class and a room in turn, on a run of weeks.

#include <cstdint>
#include <vector>

#include "BaseBench.h"
#include "accounting/ModulesCalcul.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "foundation/Xi.h"
#include "data/tables/Ressources.h"

namespace bench {

struct BaseCoursDeRessource {
  // `enseignants` teachers, `autres` classes and as many rooms, `cours` courses; course i is placed
  // at place i mod 98 on `semaines` weeks from week `premiere(i)`.
  BaseCoursDeRessource(int nombreEnseignants, int autres, int cours, int semaines, int (*premiere)(int)) {
    Demarrer(DemarrageCalcul);
    PreparerBaseVide(5, 20);
    for (int r = 1; r <= nombreEnseignants; ++r) enseignants.push_back(Ressource(kGenreEnseignant, r));
    for (int r = 1; r <= autres; ++r) {
      classes.push_back(Ressource(kGenreClasse, nombreEnseignants + r));
      salles.push_back(Ressource(kGenreSalle, nombreEnseignants + autres + r));
    }
    int32_t lien = 0;
    for (int i = 1; i <= cours; ++i) {
      const int debut = premiere(i);
      TypeCours c = CoursPlace(102 * i, static_cast<uint32_t>(1 + i % 3), static_cast<uint32_t>(i % 98), debut, debut + semaines - 1);
      c.DansExtraction = 1;
      const uint32_t ressources[3] = {enseignants[static_cast<size_t>(i % nombreEnseignants)],
                                      classes[static_cast<size_t>(i % autres)],
                                      salles[static_cast<size_t>((i * 7) % autres)]};
      InsererCours(c, ressources, {kGenreEnseignant, kGenreClasse, kGenreSalle}, lien);
    }
  }
  ~BaseCoursDeRessource() { LibererBaseCours(); }
  // The courses' subject 1 made printable when missing (the timetable list leaves out a course
  // whose subject is not found).
  static void MatiereImprimable() {
    if (TableMatieres == nullptr || XiAllerA(TableMatieres, 1)) return;
    *TableMatieres = TypeMatiere{};
    TableMatieres->Identifiant = 40;
    TableMatieres->Libelle[0] = 1;
    TableMatieres->Libelle[1] = 'M';
    XiInserer(TableMatieres);
  }
  std::vector<uint32_t> enseignants, classes, salles;
};

}  // namespace bench
