/*
 * Makes, recognises and deletes a provisional course, held as a record number paired with the
 * identifier read from that record at creation. Deletion first repeats the recognition test, so a
 * number that has come to name another record deletes nothing.
 */
#include "placement/CoursTemporaire.h"

#include "courses/Cours.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"

bool CreerCoursTemporaire(uint32_t matiere, int32_t duree, const TypeDomaineHebdomadaire& semaines,
                          TCoursTemporaire& cours, uint32_t ressource) {
  cours = TCoursTemporaire{};
  uint32_t numero = 0;
  if (!CreerCoursDiagnostic(matiere, duree, semaines, ressource, numero) || numero == 0) return false;
  cours.Cours = numero;
  cours.Ident = XiAllerA(TableCours, numero) ? TableCours->Identifiant : 0;
  return true;
}

bool CoursTemporaireExiste(const TCoursTemporaire& cours) {
  if (TableCours == nullptr || cours.Cours == 0) return false;
  // XiAllerA moves the course cursor, so the caller's position is saved before the lookup and
  // restored before answering.
  SauverPointeurCours();
  const bool existe = XiAllerA(TableCours, cours.Cours) && TableCours->Identifiant == cours.Ident;
  RestaurerPointeurCours();
  return existe;
}

void SupprimerCoursTemporaire(TCoursTemporaire& cours) {
  if (CoursTemporaireExiste(cours)) {
    SauverPointeurCours();
    SupprimerCoursDiagnostic(cours.Cours);
    RestaurerPointeurCours();
  }
  cours = TCoursTemporaire{};
}
