// outil_apercu_essai [--pages N] [--blocs N] [--imprimante N] [--capture FICHIER.png]
//
// Opens the print preview on a test report (reports/engine/RapportEssai.h): N pages (3 by
// default) of numbered blocks (10 a page by default), laid out and recorded on the chosen printer
// (the Nth of the print layer's list, else the default one) as every report is, then shown in the
// preview window, from which the pages can be printed. With VELCOR_IMPRIMANTE_FACTICE naming a
// folder, the printers are the two fake ones, which keep what they print in that folder.
// With --capture the window is saved as a picture once shown, then closed.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "kernel/ChangementDeLangue.h"
#include "tools/ModuleLangueOutil.h"
#include "foundation/TableModules.h"
#include "kernel/ModulesNoyau.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Imprimante.h"
#include "reports/engine/RapportEssai.h"
#include "reports/timetable/FicheImpressionApercuLib.h"

namespace {

using namespace velcor;

int Usage() {
  std::fprintf(stderr, "usage : outil_apercu_essai [--pages N] [--blocs N] [--imprimante N] [--capture FICHIER.png]\n");
  return 2;
}


}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::InstallerPolices();
  int pages = 3, blocs = 10, indice = -1;
  std::string capture;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--pages") == 0 && i + 1 < argc)
      pages = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--blocs") == 0 && i + 1 < argc)
      blocs = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--imprimante") == 0 && i + 1 < argc)
      indice = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--capture") == 0 && i + 1 < argc)
      capture = argv[++i];
    else
      return Usage();
  }
  velcor::outils::ChoisirModuleLangue();
  InitialiserModules(DemarrageNoyau());
  try {
    platform::ImprimanteDuProgramme().DefinirIndiceImprimante(indice);
    auto rapport = rapports::CreerRapportEssai(pages, blocs);
    rapport->Previsualiser();
    rapports::TFicheApercuImpression apercu;
    apercu.DefinirRapport(rapport.get());
    apercu.Cible = rapports::kCibleImpression;
    if (!capture.empty()) {
      QTimer::singleShot(0, &apercu, [&] {
        apercu.grab().save(QString::fromLocal8Bit(capture.c_str()));
        apercu.reject();
      });
    }
    apercu.exec();
    std::printf("%d page(s), %s\n", rapport->NombrePages(), apercu.Termine ? "imprim\xE9" "es" : "non imprim\xE9" "es");
    rapport->Terminer();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
