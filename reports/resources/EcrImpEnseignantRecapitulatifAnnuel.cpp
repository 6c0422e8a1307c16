/*
 * Builds the description of the annual recapitulation: its columns, two title groups and the
 * function that adds a teacher's row. The options are read once and drop the optional columns
 * whose bit is not set, so the widths, the column count and the end of the second group follow
 * from what remains. The list state is read at the same moment and carried into the row function.
 */
#include "reports/resources/EcrImpEnseignantRecapitulatifAnnuel.h"

#include "data/base/ConfigurationUtilisateur.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/services/ColonnesProfesseursCFA.h"
#include "screens/services/ServicesCFA.h"

namespace velcor::ressources {

namespace {
// The literal is cut so that the c and a after the escape are not read as hexadecimal digits.
constexpr const char* kCleRecapitulatif = "SupConstR\xE9""capitulatif_annuel3";
}  // namespace

TDescriptionImpressionCFA DescriptionRecapitulatifAnnuel() {
  TDescriptionImpressionCFA d =
      DescriptionDeLignes(services::kImpressionRecapitulatifAnnuel, "EcrImpEnseignantRecapitulatifAnnuelTitreFenetre", "EcrImpEnseignantRecapitulatifAnnuelTitrePage");
  const int32_t options = OptionsRecapitulatifAnnuelCFA();
  const services::EtatListeCFA e = services::EtatListeCFACourant(services::ContexteCFA::Recapitulatif);
  const bool actualisee = services::BaseActualiseeAffichee(e);
  const bool affiche = services::ContexteCFAAffiche() == services::ContexteCFA::Recapitulatif;
  struct Def {
    const char* cle;
    int32_t champ, rouge, option;
  };
  // Fields: first name, name, service, T1, T2, T3, then the ten results.
  static constexpr Def kDefs[16] = {
      {"SupConstNomProf", 1, -1, 0},          {"SupConstPr\xE9nom2", 0, -1, 0},   {"SupConstTotal1", 2, -1, 0},
      {"SupConstT12", 3, -1, 0},              {"SupConstT22", 4, -1, 0},          {"SupConstT32", 5, -1, 0},
      {"SupConstT12", 6, 0, 0},               {"SupConstT2_conv.5", 7, -1, 0},    {"SupConstT32", 8, -1, 0},
      {"SupConstA12", 9, -1, 0},              {"SupConstT1_dispo.5", 10, 1, 0},   {"EcrProfesseurT3Dispo", 11, 2, 0},
      {"SupConstHs/s4", 12, -1, 1},           {"SupConstHs/a4", 13, 3, 2},        {"SupConstA22", 14, -1, 0},
      {"SupConstHc2", 15, -1, 4}};
  const std::vector<int32_t> largeurs = services::LargeursRecapitulatifAnnuel(options);
  for (const Def& x : kDefs) {
    if (x.option != 0 && (options & x.option) == 0) continue;
    TColonneImpressionCFA c;
    // The widths are indexed by the number of columns added so far, not by the place in kDefs, so
    // they must be reduced by the same options: with options 4, field 14 is the thirteenth column
    // and takes largeurs[12].
    c.Largeur = largeurs[d.Colonnes.size()];
    c.Champ = x.champ;
    c.Rouge = x.rouge;
    c.Droite = x.champ >= 2;
    c.Titre = Traduire(x.cle);
    c.SurDeuxLignes = x.champ <= 1;
    d.Colonnes.push_back(c);
  }
  const int32_t derniere = static_cast<int32_t>(d.Colonnes.size());
  d.Groupes = {{3, 6, Traduire(actualisee ? "EcrProfesseurBaseAnnuelleActualisee" : "SupConstBase_annuelle_statutaire3")},
               {7, derniere, Traduire(kCleRecapitulatif)}};
  // The two flags are copied when the description is built, while the right is asked again at each
  // call.
  d.Ligne = [actualisee, affiche](services::TTableLignesCFA& t) {
    services::AjouterLigneRecapitulatifAnnuel(t, reseau::DroitConsulterOccupationEnseignants(), actualisee, affiche);
  };
  return d;
}

}  // namespace velcor::ressources
