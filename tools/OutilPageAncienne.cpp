// outil_page_ancienne BASE.SMP DOSSIER [CODE_ENSEIGNANT [SEMAINES [grille]]]
//
// Prints one teacher's week of a stand-alone base through the older print path (the course blocks
// with their fitted texts and numbered marks, then the legend pages), laid out by a test driver
// from the page alone, on the fake printer, which keeps the document in DOSSIER as NNN.pdf with its
// page images. The teacher is the one of that code, else the first named teacher; the weeks a week-set
// text ("[1..52]" by default); with "grille" the week is drawn as the timetable grid (day and hour
// axes, blocks in their colours with start and end times, the frame). Prints the PDF's path and its page count. Exits with 1 when the base
// cannot be read, has no such teacher, or the print fails.

#include <QApplication>
#include <cstdio>
#include <string>

#include "courses/ModulesCours.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "tools/ModuleLangueOutil.h"
#include "tests/reports/legacy/PageAncienneEssai.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

uint32_t Enseignant(const std::string& code) {
  uint32_t trouve = 0;
  for (bool b = XiPremier(TableRessources, 1); b && trouve == 0; b = XiSuivant(TableRessources, 1))
    if (TableRessources->Genre == kGenreEnseignant && !LireChaineCourte(TableRessources->Nom, kLongueurNom).empty() &&
        (code.empty() || LireChaineCourte(TableRessources->Code, kLongueurCode) == code))
      trouve = XiNumeroCourant(TableRessources);
  return trouve;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velcor;
  if (argc < 3 || argc > 6) {
    std::fprintf(stderr, "usage : outil_page_ancienne BASE.SMP DOSSIER [CODE_ENSEIGNANT [SEMAINES [grille]]]\n");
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
  } else if (const uint32_t enseignant = Enseignant(argc > 3 ? argv[3] : ""); enseignant == 0) {
    std::fprintf(stderr, "Enseignant introuvable\n");
    code = 1;
  } else {
    try {
      rapports::ancien::OrzPrinter().RemplacerPilote(platform::PiloteFactice(argv[2]));
      rapports::ancien::OrzPrinter().SelectionnerImprimanteDefaut(1);
      rapports::ancien::OrzCanvasDestination().SetSurImprimante(true);
      const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisTexte(argc > 4 ? argv[4] : "[1..52]");
      const bool grille = argc > 5 && std::string(argv[5]) == "grille";
      const int32_t pages = rapports::ancien::test::ImprimerPageAncienneEssai(enseignant, semaines, false, grille);
      rapports::ancien::OrzCanvasDestination().SetSurImprimante(false);
      std::printf("%s\t%d\n", platform::DocumentsFactices().back().Pdf.c_str(), pages);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      code = 1;
    }
  }
  FinaliserModules();
  return code;
}
