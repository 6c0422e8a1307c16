// Language modules and "Config.lng", both downloaded or copied beside the program. The first
// byte chooses the file (even: a language module, odd: "Config.lng"); the rest is the file.
// A module is opened as data and its texts ("CHAINES", "DRC" and numbered strings) loaded
// into a translation table; "Config.lng" is asked for the module of a few locales and the
// download prefix.

#include "foundation/TableModules.h"
#include "fuzz/DossierProcessus.h"
#include "kernel/ChangementDeLangue.h"
#include "kernel/ModulesNoyau.h"
#include "kernel/Traduction.h"
#include "kernel/TraductionTable.h"
#include "platform/core/ConteneurRessources.h"
#include "platform/core/Modules.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The process's folder, as the prefix its file names are joined to.
const std::string& Dossier() {
  static const std::string dossier = DossierProcessus("fuzz-langue").string() + "/";
  return dossier;
}

void Ecrire(const std::string& chemin, const uint8_t* donnees, size_t taille) {
  std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
  flux.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  namespace pf = velcor::platform;
  // The translation table is a kernel table: the kernel runs for the whole process.
  static const bool demarre = (InitialiserModules({ModulesFondation(), ModulesNoyau()}), true);
  (void)demarre;
  if (taille == 0) return 0;
  if ((donnees[0] & 1) == 0) {
    const std::string fichier = Dossier() + "module.mlg";
    Ecrire(fichier, donnees + 1, taille - 1);
    const pf::HandleModule module = pf::ChargerModuleDonnees(fichier);
    if (module == 0) return 0;
    TTableTraductions table;
    TDictionnaire::ChargerChaines(module, table);
    if (auto drc = pf::RessourceModule(module, pf::kTypeDonnees, "DRC")) TDictionnaire::ChargerDRC(table, *drc, module);
    for (uint32_t identifiant : {0u, 1u, 65193u}) pf::ChargerChaineNumerotee(module, identifiant);
    pf::LibererModule(module);
  } else {
    Ecrire(Dossier() + "Config.lng", donnees + 1, taille - 1);
    DefinirRepertoireProgramme(Dossier());
    FinaliserChangementDeLangue();  // forgets the text read for the previous input
    for (int locale : {0x040C, 0x0409, 0x0407, 0x0C0C}) FichierPourLangue(locale);
    CheminMiseAJourLangue();
  }
  return 0;
}
