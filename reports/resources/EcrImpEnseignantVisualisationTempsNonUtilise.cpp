/*
 * Builds the fourteen columns, three title groups and row function of the print of unused time,
 * taking widths and title keys by rank from the services tables.
 */
#include "reports/resources/EcrImpEnseignantVisualisationTempsNonUtilise.h"

#include "accounting/ServiceCFA.h"
#include "courses/PeriodeTravail.h"
#include "kernel/Traduction.h"
#include "screens/services/SupervisionEcartsT3CFA.h"

namespace velcor::ressources {

TDescriptionImpressionCFA DescriptionTempsNonUtilise() {
  TDescriptionImpressionCFA d =
      DescriptionDeLignes(services::kImpressionTempsNonUtilise, "EcrImpEnseignantVisualisationTempsNonUtiliseTitreFenetre", "EcrImpEnseignantVisualisationTempsNonUtiliseTitrePage");
  const std::vector<int32_t> largeurs = services::LargeursTempsNonUtilise();
  for (int32_t rang = 1; rang <= 14; ++rang) {
    TColonneImpressionCFA c;
    c.Largeur = largeurs[static_cast<size_t>(rang - 1)];
    // From rank 3 on, the field is the rank less one: rank 3 reads field 2 and rank 14 reads field
    // 13.
    c.Champ = rang == 1 ? 1 : rang == 2 ? 0 : rang - 1;  // the row holds the first name first
    c.Droite = rang > 2;
    // The last five ranks use the red flags 0 to 4, rank 10 the first and rank 14 the last.
    c.Rouge = rang >= 10 ? rang - 10 : -1;
    c.Titre = Traduire(services::kColonnesEcartsT3CFA[static_cast<size_t>(rang - 1)].Cle);
    c.SurDeuxLignes = rang <= 2;
    if (rang == 9) {
      // The gap's two title cells read as one.
      c.Titre = "- " + Traduire("EcrImpEnseignantVisualisationTempsNonUtiliseT2Conv");
      c.CotesTitre0 = 13;
      c.CotesTitre1 = 7;
    }
    d.Colonnes.push_back(c);
  }
  // Ranks 1 and 2 stand outside the groups and have their titles on two rows instead.
  d.Groupes = {{3, 8, services::TitreGroupeRealiseEcartsT3(ParametresCFA.PeriodeRealise, SemainesPeriode)},
               {9, 9, Traduire("EcrImpEnseignantVisualisationTempsNonUtiliseT2Real")},
               {10, 14, services::TitreGroupeRestantEcartsT3(ParametresCFA.VolumeRestant)}};
  d.Ligne = [](services::TTableLignesCFA& t) { services::AjouterLigneTempsNonUtilise(t); };
  return d;
}

}  // namespace velcor::ressources
