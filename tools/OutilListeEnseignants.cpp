// outil_liste_enseignants BASE.SMP [--apercu] [--imprimante N]
//
// Prints the list of a stand-alone base's teachers (code, name, first name) through the list
// report (reports/lists/QRVCLReport.h): a framed table with its title row, the page header (title,
// date and page number, the base's name) and its footer, on the chosen printer (the Nth of the
// print layer's list, else the default one), or in the print preview with --apercu. With
// VELCOR_IMPRIMANTE_FACTICE naming a folder, the printers are the two fake ones, which keep what
// they print in that folder. Prints the number of teachers and of pages.

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/base/ModulesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"
#include "tools/ModuleLangueOutil.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Imprimante.h"
#include "reports/lists/QRVCLReport.h"
#include "reports/timetable/FicheImpressionApercuLib.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

using namespace velcor;

struct Enseignant {
  std::string Code, Nom, Prenom;
};
std::vector<Enseignant> g_enseignants;
const Enseignant* g_courant = nullptr;


void Cellule(listes::TQRVCLBande* bande, uint32_t, listes::TEtatLigne& etat, platform::Canevas& c, platform::TRect& r,
             int32_t colonne) {
  static const char* const kTitres[] = {"Code", "Nom", "Pr\xE9nom"};
  std::string texte;
  if (etat.LigneFixe)
    texte = kTitres[colonne];
  else if (etat.LigneLue && g_courant)
    texte = colonne == 0 ? g_courant->Code : colonne == 1 ? g_courant->Nom : g_courant->Prenom;
  bande->DessinerCellule(c, r, texte, platform::DT_VCENTER, 0, etat.LigneFixe ? 0xD9D9D9 : platform::clWhite,
                         etat.LigneFixe ? rapports::ElementEnsemble(rapports::fsBold) : 0, platform::clBlack, true);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::InstallerPolices();
  if (argc < 2) {
    std::fprintf(stderr, "usage : outil_liste_enseignants BASE.SMP [--apercu] [--imprimante N]\n");
    return 2;
  }
  bool apercu = false;
  int indice = -1;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--apercu") == 0) {
      apercu = true;
    } else if (std::strcmp(argv[i], "--imprimante") == 0 && i + 1 < argc) {
      indice = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "Option inconnue : %s\n", argv[i]);
      return 2;
    }
  }
  velcor::outils::ChoisirModuleLangue();
  InitialiserModules(DemarrageDonnees());
  InstallerSectionGeneraleOutil();
  if (!LireBaseFichiers(argv[1])) {
    std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
    FinaliserModules();
    return 1;
  }
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
    if (TableRessources->Genre == 0)
      g_enseignants.push_back({CodeRessourceCourante(), NomRessourceCourante(),
                               LireChaineCourte(TableRessources->Prenom, kLongueurNom)});
  int code = 0;
  try {
    platform::ImprimanteDuProgramme().DefinirIndiceImprimante(indice);
    rapports::InstallerApercus();
    listes::TQRVCLReport liste;
    liste.TitrePage = "Enseignants";
    liste.NomBase = std::filesystem::path(argv[1]).stem().string();
    liste.ImprimeNomBaseEnTete = true;
    liste.PiedPage = liste.NomBase;
    liste.NomDuJob = "Enseignants";
    liste.Encadrer = liste.TraitsEntreColonnes = liste.TraitsEntreLignes = true;
    liste.CoeffHauteurLigne = 1.2;
    liste.OnDefinirColonne = [](listes::TQRVCLReport*, listes::TQRVCLBande*& b) {
      b->ViderColonnes();
      b->AjouterColonneAvecDonnee(0, 255, 300, Cellule, 0);
      b->AjouterColonneAvecDonnee(0, 255, 700, Cellule, 1);
      b->AjouterColonneAvecDonnee(0, 255, 600, Cellule, 2);
    };
    liste.OnLire = [](listes::TQRVCLReport*, uint32_t ligne) {
      g_courant = ligne >= 1 && ligne <= g_enseignants.size() ? &g_enseignants[ligne - 1] : nullptr;
      return g_courant != nullptr;
    };
    liste.CalculerEspaceImpression();
    if (liste.PreparerImpression(static_cast<uint32_t>(g_enseignants.size()), true)) {
      liste.ApercuOuImprimer(apercu);
      std::printf("%zu enseignants, %u page(s)\n", g_enseignants.size(), liste.NombrePages);
    }
    liste.LibererBandes();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    code = 1;
  }
  FinaliserModules();
  return code;
}
