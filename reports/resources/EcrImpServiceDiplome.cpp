/*
 * Gives the shared services print the catalogue kinds, column numbers and widths of the diplomas'
 * view, built on the first call and returned by reference afterwards.
 */
#include "reports/resources/EcrImpServiceDiplome.h"

#include "accounting/TableServices.h"
#include "data/tables/Familles.h"

namespace velcor::ressources {

const MembreServices& MembreServicesDiplomes() {
  static const MembreServices m = [] {
    MembreServices m;
    m.Vue = kVueServicesDiplomes;
    m.ListeEcran = 20;
    m.ListeImpression = 21;
    m.Numero = kNumeroImpressionServicesDiplomes;
    m.CleTitreFenetre = "EcrImpServiceDiplomeTitreFenetre";
    m.CleTitrePage = "EcrImpServiceDiplomeTitrePage";
    m.TailleGroupe = 4;
    m.Totaux = false;
    m.Textes = {1, 2, 4, 5};
    m.Enseignee = 6;
    m.Feries = 7;
    m.Durees = {8, 9};
    m.Masquee = 3;
    // CellulesService compares these with numbers of 0 or more, so -1 matches no cell.
    m.Ponderee = m.Apport = m.Ecart = -1;
    m.LargeurTexte = 176;
    m.LargeurDuree = 120;
    m.GenreFamilles = [] { return static_cast<uint8_t>(kFamilleMatieres); };
    return m;
  }();
  return m;
}

}  // namespace velcor::ressources
