// outil_calcul BASE.SMP [--resoudre] [--arret-premier-echec]
//
// Opens the stand-alone base (its ".SMP" file, beside its table files) through the tables' own code,
// runs the automatic placement over the weeks considered, without window, with a progress line on
// the terminal (optionally stopping at the first failure; with --resoudre, the run resolves each
// failure in two passes and the failures left are then resolved together without a pass limit, as
// the resolver window's start does), saves the base, then prints the placed courses and the failed
// ones with their causes, read from the saved base so that each goes by the id it keeps there.
// Without screens there is no working selection: every course of the base takes part and shows.
// The causes' texts come from the program's language module: beside the tool, or in the build
// tree's app/ folder beside tools/.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"
#include "tools/ModuleLangueOutil.h"
#include "placement/CauseEchec.h"
#include "placement/ModulesPlacement.h"
#include "placement/PlacementAuto.h"
#include "placement/PoidsPlacement.h"
#include "placement/Resoluteur.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

std::string Texte(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d); }

void Progression() {
  const BilanCalcul& b = BilanDernierCalcul;
  std::fprintf(stderr, "\rPlac\xE9s %d, \xE9" "checs %d, recalculs %d", b.Places, b.Echecs, b.Recalculs);
  std::fflush(stderr);
}

std::string NomRessource(uint32_t numero) {
  if (numero == 0 || TableRessources == nullptr) return {};
  SauverPositionRessources();
  std::string nom = XiAllerA(TableRessources, numero) ? NomRessourceCourante() : std::string();
  RestaurerPositionRessources();
  return nom;
}

void ToutExtraire() {
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) numeros.push_back(XiNumeroCourant(TableCours));
  for (uint32_t n : numeros) {
    if (!XiAllerA(TableCours, n)) continue;
    TableCours->DansExtraction = 1;
    TableCours->Visible = 1;
    XiModifier(TableCours);
  }
}

void Imprimer() {
  std::vector<uint32_t> places, echecs;
  for (bool b = XiPremier(TableCours, kIndexCoursIdent); b; b = XiSuivant(TableCours, kIndexCoursIdent)) {
    if (TableCours->Genre == kGenreCoursEntier) continue;
    if (EtatPlace(TableCours->Etat)) places.push_back(XiNumeroCourant(TableCours));
    if (TableCours->Etat == kEtatEchec) echecs.push_back(XiNumeroCourant(TableCours));
  }
  const int32_t creneaux = Geometrie.CreneauxParJour > 0 ? Geometrie.CreneauxParJour : 1;
  std::printf("%zu cours plac\xE9s\n", places.size());
  for (uint32_t n : places) {
    if (!XiAllerA(TableCours, n)) continue;
    const TypeCours& c = *TableCours;
    std::printf("  cours %d : place %u (jour %u, cr\xE9neau %u), semaines %s\n", c.Identifiant, c.Place,
                c.Place / static_cast<uint32_t>(creneaux), c.Place % static_cast<uint32_t>(creneaux),
                Texte(c.SemainesPlacees).c_str());
  }
  std::printf("%zu cours en \xE9" "chec\n", echecs.size());
  for (uint32_t n : echecs) {
    if (!XiAllerA(TableCours, n)) continue;
    // The cause is not stored with the course: the analysis names it again, else the resources whose
    // courses hold its places.
    std::string noms;
    if (TableCours->CauseEchec == 0) {
      if (!AnalyserCauseEchec() && XiAllerA(TableCours, n)) NommerPlacesOccupees();
      XiAllerA(TableCours, n);
    }
    if (TableCours->CauseEchec == kCauseEchecPlacesOccupees) {
      for (uint32_t r : RessourcesOccupantLesPlaces()) noms += (noms.empty() ? "" : ", ") + NomRessource(r);
      XiAllerA(TableCours, n);
    }
    const TypeCours& c = *TableCours;
    const int32_t genre = c.RessourceEchec != 0 ? GenreDeLaRessource(c.RessourceEchec) : -1;
    if (noms.empty()) noms = NomRessource(c.RessourceEchec);
    std::printf("  cours %d : cause %u %s\n", c.Identifiant, c.CauseEchec, TexteCauseEchec(c.CauseEchec, genre, noms).c_str());
  }
}


}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage : outil_calcul BASE.SMP [--resoudre] [--arret-premier-echec]\n");
    return 2;
  }
  int32_t passes = 0;
  bool arret = false;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--resoudre") == 0) {
      passes = 2;
    } else if (std::strcmp(argv[i], "--arret-premier-echec") == 0) {
      arret = true;
    } else {
      std::fprintf(stderr, "Option inconnue : %s\n", argv[i]);
      return 2;
    }
  }
  velcor::outils::ChoisirModuleLangue();
  InitialiserModules(DemarragePlacement());
  InstallerSectionGeneraleOutil();
  int code = 0;
  if (!LireBaseFichiers(argv[1])) {
    std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
    code = 1;
  } else {
    OptionsPlacementCalcul.ArretPremierEchec = arret;
    OptionsPlacementCalcul.ResoudreEnDeuxPasses = passes > 0;
    // A base opened without a server: its changes are applied here, the exclusive use is held.
    EnvironnementCalcul.DemanderUsageExclusif = UsageExclusifLocal;
    EnvironnementResolution.DemanderUsageExclusif = UsageExclusifLocal;
    EnvironnementCalcul.FenetreExiste = [] { return true; };
    EnvironnementCalcul.ActualiserCompteurs = Progression;
    OptionDonneesVisibles = 0;
    ToutExtraire();
    ExecuterCalcul(passes);
    if (const uint32_t echecs = passes > 0 ? CompterCoursEnEchec() : 0; echecs > 0) {
      LancerResolutionEchecs(0, 0);
      BilanDernierCalcul.Places += static_cast<int32_t>(echecs - std::min(echecs, NombreEchecsResolution));
      BilanDernierCalcul.Echecs = static_cast<int32_t>(NombreEchecsResolution);
    }
    Progression();
    std::fprintf(stderr, "\n");
    // The courses the run split hold provisional ids until the base is saved: the report reads the
    // saved base again, so that it names every course by the id the base keeps.
    if (!SauvegarderBase()) {
      std::fprintf(stderr, "Enregistrement impossible : %s\n", argv[1]);
      code = 1;
      Imprimer();
    } else if (!LireBaseFichiers(argv[1])) {
      std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
      code = 1;
    } else {
      Imprimer();
    }
  }
  FinaliserModules();
  return code;
}
