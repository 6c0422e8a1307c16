// outil_impressions_cfa BASE.SMP
//
// Reads a stand-alone base through the tables' own code, computes the hour totals of every resource
// and prints, as text, the four row tables of the apprenticeship-centre teacher prints for every
// teacher of the base in the order of the resource table: the statutory base, the weekly realised
// hours (every week and the three totals rows), the time not yet used and the annual recapitulation.
// One line per row: the table's print number, the row number, its kind, its texts separated by "|"
// and its red marks as digits.

#include <cstdio>
#include <string>

#include "accounting/TotauxRessources.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "screens/services/ImpressionsEnseignantsCFA.h"
#include "screens/services/SuiviHebdomadaireCFA.h"
#include "tools/ModuleLangueOutil.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

using namespace velcor::services;

void Ecrire(const TTableLignesCFA& t) {
  for (int32_t n = 1; n <= t.NombreLignes(); ++n) {
    const TLigneImpressionCFA& l = *t.Ligne(n);
    std::string ligne = std::to_string(t.Impression()) + " " + std::to_string(l.Numero) + " " + std::to_string(l.Genre);
    for (size_t i = 0; i < l.Textes.size(); ++i) ligne += " |" + l.Textes[i];
    ligne += " | ";
    for (uint8_t r : l.Rouges) ligne += static_cast<char>('0' + (r != 0));
    std::printf("%s\n", ligne.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : outil_impressions_cfa BASE.SMP\n");
    return 2;
  }
  velcor::outils::ChoisirModuleLangue();
  InitialiserModules(DemarrageDonnees());
  InstallerSectionGeneraleOutil();
  if (!LireBaseFichiers(argv[1])) {
    std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
    FinaliserModules();
    return 1;
  }
  CalculerTotauxRessources();
  TTableLignesCFA base(kImpressionBaseAnnuStat), realise(kImpressionRealiseParSemaine),
      temps(kImpressionTempsNonUtilise), recap(kImpressionRecapitulatifAnnuel);
  TOptionsRealiseParSemaine o;
  o.Options = OptionsSuiviHebdomadaireParDefaut;
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0)) {
    if (TableRessources->Genre != kGenreEnseignant) continue;
    const uint32_t e = XiNumeroCourant(TableRessources);
    AjouterLigneBaseAnnuStat(base, true);
    XiAllerA(TableRessources, e);
    AjouterLignesRealiseParSemaine(realise, o, 0);
    XiAllerA(TableRessources, e);
    AjouterLigneTempsNonUtilise(temps);
    XiAllerA(TableRessources, e);
    AjouterLigneRecapitulatifAnnuel(recap, true, false, true);
    XiAllerA(TableRessources, e);
  }
  for (const TTableLignesCFA* t : {&base, &realise, &temps, &recap}) Ecrire(*t);
  FinaliserModules();
  return 0;
}
