// outil_entrees_impression BASE.SMP [GENRE [MISE_EN_PAGE [SEMAINES]]]
//
// Lists the entries that a timetable print of a stand-alone base prints for every resource of the
// kind (0 teachers, 1 groupings, 2 diplomas, 3 TD parts, 4 options, 5 rooms, 6 the visible
// students; 0 by default), by
// the layout (0 one grid for the period, 1 one per different timetable, 2 one per week, 3 lines
// per week, 4 one per month; 0 by default) over the weeks (a week-set text, "[1..52]" by default;
// every month with layout 4): one line per entry, its number, its weeks or month and its title,
// separated by tabs, in the base's Windows-1252 texts. Exits with 1 when the base cannot be read.

#include <cstdio>
#include <string>
#include <vector>

#include "courses/EnvironnementCours.h"
#include "courses/ModulesCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"
#include "foundation/TableModules.h"
#include "reports/grid/RessourcesGrilles.h"
#include "reports/grid/SupImpression.h"
#include "tools/SectionGeneraleOutil.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 5) {
    std::fprintf(stderr, "usage : outil_entrees_impression BASE.SMP [GENRE [MISE_EN_PAGE [SEMAINES]]]\n");
    return 2;
  }
  const int genre = argc > 2 ? std::atoi(argv[2]) : 0;
  const int miseEnPage = argc > 3 ? std::atoi(argv[3]) : 0;
  if (genre < 0 || genre > 6 || miseEnPage < 0 || miseEnPage > 4) {
    std::fprintf(stderr, "genre de 0 \xE0 6, mise en page de 0 \xE0 4\n");
    return 2;
  }
  InitialiserModules(DemarrageCours());
  InstallerSectionGeneraleOutil();
  int code = 0;
  if (!LireBaseFichiers(argv[1]) || TableRessources == nullptr) {
    std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
    code = 1;
  } else {
    using namespace velcor::rapports;
    TOptionsImprimableEmploi options;
    options.GrilleAImprimer = static_cast<TypeGrilleImprimer>(miseEnPage);
    options.DefinirSemaines(TMethodesDomaine::DepuisTexte(argc > 4 ? argv[4] : "[1..52]"));
    options.MoisAImprimer = 0x3FFE;  // months 1 to 13
    std::vector<int32_t> entrees;
    if (genre == kGenreEleveGrille)
      RemplirIndicesRessourcesAImprimer(1, 5, entrees);
    else
      entrees = EntreesDuGenre(static_cast<uint8_t>(genre));
    TRessourcesGrilles source(static_cast<uint8_t>(genre));
    source.Preparer(entrees, options);
    for (; !source.EstTermine(); source.Suivant()) {
      const TypeEntreeGrille& e = source.Entree();
      std::string titre;
      source.TexteTitre(options, 0, titre, options.EstUneLigneParSemaine());
      const std::string periode = e.Mois != 0 ? "mois " + std::to_string(e.Mois) : TMethodesDomaine::EnTexte(e.Semaines);
      std::printf("%u\t%s\t%s\n", source.Courant(), periode.c_str(), titre.c_str());
    }
  }
  FinaliserModules();
  return code;
}
