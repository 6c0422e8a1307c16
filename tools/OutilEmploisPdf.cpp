// outil_emplois_pdf BASE.SMP DOSSIER [GENRE [GRILLES_PAR_PAGE [SEMAINES [paysage]]]]
//
// Prints the timetables of every resource of the kind (0 teachers, 1 groupings, 2 diplomas, 5 rooms;
// 0 by default) of a stand-alone base, one grid for the period (a week-set text, "[1..52]" by
// default), GRILLES_PAR_PAGE grids a sheet (1 by default), in portrait unless "paysage" follows, on
// the 300-dot fake printer, which keeps the document in DOSSIER as NNN.pdf with its page images.
// Prints the PDF's path and its page count. Exits with 1 when the base cannot be read or the print
// fails.

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "courses/EnvironnementCours.h"
#include "courses/ModulesCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"
#include "foundation/TableModules.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/grid/ImprimableEmploi.h"
#include "reports/grid/SupImpression.h"
#include "tools/ModuleLangueOutil.h"
#include "tools/SectionGeneraleOutil.h"

int main(int argc, char** argv) {
  using namespace velcor;
  if (argc < 3 || argc > 7) {
    std::fprintf(stderr, "usage : outil_emplois_pdf BASE.SMP DOSSIER [GENRE [GRILLES_PAR_PAGE [SEMAINES [paysage]]]]\n");
    return 2;
  }
  const int genre = argc > 3 ? std::atoi(argv[3]) : 0;
  const int grilles = argc > 4 ? std::atoi(argv[4]) : 1;
  if (genre < 0 || genre > 5 || grilles < 1 || grilles > 64) {
    std::fprintf(stderr, "genre de 0 \xE0 5, de 1 \xE0 64 grilles par page\n");
    return 2;
  }
  QApplication application(argc, argv);
  platform::InstallerPolices();
  outils::ChoisirModuleLangue();
  InitialiserModules(DemarrageCours());
  InstallerSectionGeneraleOutil();
  int code = 0;
  if (!LireBaseFichiers(argv[1]) || TableRessources == nullptr) {
    std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
    code = 1;
  } else {
    try {
      platform::Imprimante imprimante(platform::PiloteFactice(argv[2]));
      const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisTexte(argc > 5 ? argv[5] : "[1..52]");
      rapports::TRapportEmploi rapport(imprimante, semaines, std::make_unique<rapports::TRessourcesGrilles>(static_cast<uint8_t>(genre)));
      rapport.Options().Orientation = argc > 6 && std::strcmp(argv[6], "paysage") == 0 ? rapports::poLandscape : rapports::poPortrait;
      rapport.Options().NomDuJob = "Emplois du temps";
      rapports::TImprimableEmploi& emploi = rapport.GetImprimableEmploi();
      emploi.GetOptionsEmploi().NbGrillesMaxParPage = grilles;
      emploi.DefinirIndicesRessources(rapports::EntreesDuGenre(static_cast<uint8_t>(genre)));
      rapport.Imprimer();
      const platform::DocumentFactice& d = platform::DocumentsFactices().back();
      std::printf("%s\t%d\n", d.Pdf.c_str(), d.NombrePages);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      code = 1;
    }
  }
  FinaliserModules();
  return code;
}
