// outil_catalogue [--import | --export] [FORMAT]
//
// Without a format file, lists the exchange catalogue: each data type with its number, name and
// directions, then its fields (number, identifier, directions, kind, width, default import and
// export positions, heading). With a format file (FEX or FIM), loads it in the direction given
// (export by default) and prints its general settings and, for each data type available in that
// direction, the fields by position. Texts are written in Windows-1252, as the catalogue holds
// them. Exits with 1 when the format file cannot be read.

#include <cstdio>
#include <filesystem>
#include <string>

#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/ModulesCatalogueEchange.h"
#include "foundation/TableModules.h"
#include "kernel/ChangementDeLangue.h"
#include "tools/ModuleLangueOutil.h"

namespace {

using namespace velcor::echange;

const char* Sens(const uint8_t (&utilisable)[2]) {
  if (utilisable[0] && utilisable[1]) return "I E";
  return utilisable[0] ? "I" : utilisable[1] ? "E" : "-";
}

void ListerCatalogue() {
  for (const auto& d : ListeImportExport->Donnees) {
    std::printf("%d %s [%s] %s\n", d->Numero, d->Nom.c_str(), Sens(d->Disponible), d->Libelle.c_str());
    ParcourirChamps(*d, [](TChampImportExport& c) {
      std::printf("  %d %s [%s] genre %d largeur %d positions %d %d %s%s\n", c.Numero, c.Identifiant.c_str(),
                  Sens(c.Utilisable), c.Genre, c.Largeur, c.PositionsDefaut[0][0], c.PositionsDefaut[1][0],
                  c.Intitule.c_str(), c.EstGroupe ? " (groupe)" : "");
      return false;
    });
  }
}

void ImprimerFormat(int32_t sens) {
  const TListeDonneesImportExportTS& l = *ListeImportExport;
  std::printf("AvecEntete %d Type %d Separateur %d ModeImport %d\n", l.AvecEntete, l.Type, l.Separateur,
              l.ModeImport);
  std::printf("NomsComplets %d DureesEnDecimal %d CoursParSeance %d CoursDeployes %d DiplomeSeulement %d "
              "FormatNomsProfs %d ExportToutesFamilles %d ExportCapValley %d\n",
              l.NomsComplets, l.DureesEnDecimal, l.CoursParSeance, l.CoursDeployes, l.DiplomeSeulement,
              l.FormatNomsProfs, l.ExportToutesFamilles, l.ExportCapValley);
  for (const auto& d : l.Donnees) {
    if (!d->Disponible[sens]) continue;
    std::printf("%d %s\n", d->Numero, d->Nom.c_str());
    d->ParcourirColonnes(sens, 0, -1, [](int32_t p, TChampImportExport* c) {
      if (c != nullptr) std::printf("  %d %d %s\n", p, c->Numero, c->Identifiant.c_str());
      return false;
    });
  }
}


}  // namespace

int main(int argc, char** argv) {
  int32_t sens = kSensExportation;
  std::string format;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--import") {
      sens = kSensImportation;
    } else if (a == "--export") {
      sens = kSensExportation;
    } else if (format.empty() && a.rfind("--", 0) != 0) {
      format = a;
    } else {
      std::fprintf(stderr, "usage : outil_catalogue [--import | --export] [FORMAT]\n");
      return 2;
    }
  }
  velcor::outils::ChoisirModuleLangue();
  InitialiserModules(DemarrageCatalogueEchange());
  int code = 0;
  if (format.empty()) {
    ListerCatalogue();
  } else if (!std::filesystem::is_regular_file(format) || !ListeImportExport->ChargerFormat(sens, format)) {
    std::fprintf(stderr, "Lecture impossible : %s\n", format.c_str());
    code = 1;
  } else {
    ImprimerFormat(sens);
  }
  FinaliserModules();
  return code;
}
