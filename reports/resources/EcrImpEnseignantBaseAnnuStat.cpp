/*
 * Describes the statutory base print as data: fourteen columns with their widths, titles and
 * source fields, a group heading, and the function that adds a row.
 */
#include "reports/resources/EcrImpEnseignantBaseAnnuStat.h"

#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/services/ColonnesProfesseursCFA.h"

namespace velcor::ressources {

TDescriptionImpressionCFA DescriptionBaseAnnuStat() {
  TDescriptionImpressionCFA d =
      DescriptionDeLignes(services::kImpressionBaseAnnuStat, "EcrImpEnseignantBaseAnnuStatTitreFenetre", "EcrImpEnseignantBaseAnnuStatTitrePage");
  // Columns in print order; the row's fields are civility, first name, name, then the base.
  static constexpr int32_t kChamps[14] = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const std::vector<int32_t> largeurs = services::LargeursBaseAnnuStat();
  for (int32_t i = 0; i < 14; ++i) {
    TColonneImpressionCFA c;
    // The widths are indexed without a check, so LargeursBaseAnnuStat must give at least fourteen.
    c.Largeur = largeurs[static_cast<size_t>(i)];
    c.Champ = kChamps[i];
    // Columns 0 to 2, 6 and 8 are left-aligned, the others right-aligned.
    c.Droite = !(i <= 2 || i == 6 || i == 8);
    c.Titre = Traduire(services::kColonnesProfesseursCFA[static_cast<size_t>(i)].Cle);
    c.SurDeuxLignes = i <= 2;
    d.Colonnes.push_back(c);
  }
  d.Groupes = {{4, 14, Traduire("SupConstBase_annuelle_statutaire3")}};
  d.Ligne = [](services::TTableLignesCFA& t) {
    // The user's right is read at each call, not when the description is built.
    services::AjouterLigneBaseAnnuStat(t, reseau::DroitConsulterOccupationEnseignants());
  };
  return d;
}

}  // namespace velcor::ressources
