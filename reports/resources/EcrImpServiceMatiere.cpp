/*
 * Builds once, on first call, the fixed description that the subject services print returns from
 * Membre(), and hands out the same object ever after.
 */
#include "reports/resources/EcrImpServiceMatiere.h"

#include "accounting/TableServices.h"

namespace velcor::ressources {

const MembreServices& MembreServicesMatieres() {
  static const MembreServices m = [] {
    MembreServices m;
    m.Vue = kVueServicesMatieres;
    m.ListeEcran = 16;
    m.ListeImpression = 17;
    m.Numero = kNumeroImpressionServicesMatieres;
    m.CleTitreFenetre = "EcrImpServiceMatiereTitreFenetre";
    m.CleTitrePage = "EcrImpServiceMatiereTitrePage";
    m.TailleGroupe = 0;
    m.Totaux = false;
    m.Textes = {1, 2, 3, 4};
    m.Enseignee = 5;
    m.Feries = 6;
    m.Durees = {7, 8, 9};
    // Same number as the second entry of Durees, so renumbering changes both.
    m.Ponderee = 8;
    m.Apport = m.Ecart = -1;
    m.LargeurTexte = 240;
    m.LargeurDuree = 120;
    return m;
  }();
  return m;
}

}  // namespace velcor::ressources
