/*
 * Builds once, on first call, the fixed description of the room services print, which its class
 * returns from Membre().
 */
#include "reports/resources/EcrImpServiceSalle.h"

#include "accounting/TableServices.h"

namespace velcor::ressources {

const MembreServices& MembreServicesSalles() {
  static const MembreServices m = [] {
    MembreServices m;
    m.Vue = kVueServicesSalles;
    m.ListeEcran = 22;
    m.ListeImpression = 23;
    m.Numero = kNumeroImpressionServicesSalles;
    m.CleTitreFenetre = "EcrImpServiceSalleTitreFenetre";
    m.CleTitrePage = "EcrImpServiceSalleTitrePage";
    m.TailleGroupe = 0;
    m.Totaux = false;
    m.RefuseVide = false;
    // The five text columns take numbers 1 to 5, so Enseignee and Durees go on from 6.
    m.Textes = {1, 2, 3, 4, 5};
    m.Enseignee = 6;
    m.Feries = 0;
    m.Durees = {7, 8};
    m.Ponderee = m.Apport = m.Ecart = -1;
    m.LargeurTexte = 260;
    m.LargeurDuree = 200;
    return m;
  }();
  return m;
}

}  // namespace velcor::ressources
