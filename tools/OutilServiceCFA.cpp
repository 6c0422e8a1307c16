// outil_service_cfa BASE.SMP NOM_ENSEIGNANT
//
// Reads a stand-alone base through the tables' own code, computes the hour totals of every resource,
// then the apprenticeship-centre service of the teacher of that name, and prints its weekly table:
// for each week, the contribution, the hours of T1, programmed T2, conventional T2, realised T2, T3,
// A1 and A2, Total 1, weekly overtime and the time left; then the year's totals, the adjusted yearly
// values, annual overtime and complementary hours. Durations are hours and minutes.

#include <cstdio>
#include <string>

#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "accounting/ModulesCalcul.h"
#include "accounting/QuotitesProfesseurs.h"
#include "accounting/ServiceCFA.h"
#include "accounting/TotauxRessources.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

std::string H(int32_t minutes) { return TCustomTime::MinutesEnTexte(minutes); }

void Imprimer() {
  const ResultatsCFA& r = ServiceCFA;
  std::printf("Enseignant %s | statut %d | apport %s | T1 %s | T2 %s | T3 %s\n", NomRessourceCourante().c_str(),
              static_cast<int>(TableRessources->Enseignant.Statut), TexteApportEnseignantCFA(false).c_str(),
              TexteT1EnseignantCFA(false).c_str(), TexteT2EnseignantCFA(false).c_str(), TexteT3EnseignantCFA(false).c_str());
  std::printf("Sem | Apport | T1 | T2 prog | T2 conv | T2 r\xE9" "el | T3 | A1 | A2 | Total 1 | HSS | Disponible\n");
  const bool quotites = AllerAuxQuotitesEnseignantCourant();
  for (size_t i = 0; i < 52; ++i) {
    const int w = static_cast<int>(i) + 1;
    const int32_t apport = quotites ? TCustomTime::CentiemesEnMinutes(QuotiteSemaineCourante(w)) : 0;
    std::printf("%3d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s\n", w, H(apport).c_str(), H(r.T1[i]).c_str(),
                H(r.T2Prog[i]).c_str(), H(r.T2Conv[i]).c_str(), H(r.T2Reel[i]).c_str(), H(r.T3[i]).c_str(),
                H(r.A1[i]).c_str(), H(r.A2[i]).c_str(), H(r.Total1[i]).c_str(), H(r.HSS[i]).c_str(),
                H(r.Disponible[i]).c_str());
  }
  std::printf("Totaux | T1 %s | T2 conv %s | T3 %s | T3 retenu %s | A1 %s | service %s\n", H(TotalT1CFA()).c_str(),
              H(TotalT2ConventionnelCFA()).c_str(), H(TotalT3CFA()).c_str(), H(TotalT3RetenuCFA()).c_str(),
              H(TotalA1CFA()).c_str(), H(TotalServiceCFA()).c_str());
  std::printf("Ajust\xE9 | apport %s | T1 %s | T2 %s | T3 %s | reste T1 %s | reste T3 %s\n",
              TexteApportEnseignantCFA(true).c_str(), TexteT1EnseignantCFA(true).c_str(),
              TexteT2EnseignantCFA(true).c_str(), TexteT3EnseignantCFA(true).c_str(), H(ResteT1CFA()).c_str(),
              H(ResteT3CFA()).c_str());
  std::printf("HSA %s | HC %s\n", H(HeuresSupAnneeCFA()).c_str(), H(HeuresComplementairesCFA()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage : outil_service_cfa BASE.SMP NOM_ENSEIGNANT\n");
    return 2;
  }
  InitialiserModules(DemarrageCalcul());
  InstallerSectionGeneraleOutil();
  int code = 0;
  if (!LireBaseFichiers(argv[1])) {
    std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
    code = 1;
  } else {
    CalculerTotauxRessources();
    if (!ChercherRessourceNomPrenom(kGenreEnseignant, argv[2], "")) {
      std::fprintf(stderr, "Enseignant introuvable : %s\n", argv[2]);
      code = 1;
    } else {
      CalculerServiceEnseignantCFA(true);
      Imprimer();
    }
  }
  FinaliserModules();
  return code;
}
