// outil_placement BASE.SMP COURSE_ID
//
// Opens the stand-alone base (its ".SMP" file, beside its table files) through the tables' own code,
// evaluates the course of that id over its own weeks with diagnosis and gap costs, as automatic
// placement does, and prints: the course's best place, chosen weeks, best value and order score;
// then one line per place of the week (day, slot, value, free weeks, refused weeks) and, under each
// place with refused weeks, one line per reason with its weeks.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "placement/Diagnostics.h"
#include "placement/ModulesPlacement.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

std::string Texte(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d); }

int Evaluer(int32_t ident) {
  if (!PositionnerCours(ident)) {
    std::fprintf(stderr, "Aucun cours d'identifiant %d.\n", ident);
    return 1;
  }
  const uint32_t numero = XiNumeroCourant(TableCours);
  const TypeDomaineHebdomadaire semaines = TableCours->DomaineSemaines;
  CalculerValeursPlacesCours(semaines, true, true, false, false);
  XiAllerA(TableCours, numero);
  const TypeCours& c = *TableCours;
  std::printf("Cours %d : dur\xE9" "e %u, semaines %s\n", c.Identifiant, c.Duree, Texte(semaines).c_str());
  std::printf("Meilleure place %u, semaines %s, valeur %d, score %d\n", c.MeilleurePlace,
              Texte(c.SemainesMeilleurePlace).c_str(), c.MeilleureValeur, c.ScoreOrdre);
  if (ValeursPlaces == nullptr || Diagnostics == nullptr) return 0;
  const int32_t creneaux = Geometrie.CreneauxParJour > 0 ? Geometrie.CreneauxParJour : 1;
  for (int32_t p = 0; p < ValeursPlaces->NombrePlaces(); ++p) {
    const TypeDomaineHebdomadaire refusees = ValeursPlaces->SemainesRefusees(p) & semaines;
    std::printf("place %3d (jour %d, cr\xE9neau %2d) valeur %6d libres %s refus\xE9" "es %s\n", p, p / creneaux,
                p % creneaux, ValeursPlaces->ValeurPlace(p), Texte(semaines - refusees).c_str(), Texte(refusees).c_str());
    if (refusees.EstVide()) continue;
    for (int32_t m = 0; m < kNombreMotifsDiagnostic; ++m) {
      const TypeDomaineHebdomadaire s = Diagnostics->SemainesMotifs(p, 1 << m, semaines);
      if (!s.EstVide()) std::printf("    %-30s %s\n", NomMotifDiagnostic(m), Texte(s).c_str());
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage : outil_placement BASE.SMP IDENTIFIANT_COURS\n");
    return 2;
  }
  char* fin = nullptr;
  const long ident = std::strtol(argv[2], &fin, 10);
  if (fin == argv[2] || *fin != '\0') {
    std::fprintf(stderr, "Identifiant de cours invalide : %s\n", argv[2]);
    return 2;
  }
  InitialiserModules(DemarragePlacement());
  InstallerSectionGeneraleOutil();
  int code = 0;
  if (!LireBaseFichiers(argv[1])) {
    std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
    code = 1;
  } else {
    code = Evaluer(static_cast<int32_t>(ident));
  }
  FinaliserModules();
  return code;
}
