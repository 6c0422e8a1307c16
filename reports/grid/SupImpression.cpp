#include "reports/grid/SupImpression.h"

#include "controls/VclDialogue.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "foundation/Calendrier.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"

namespace velcor::rapports {

int32_t GenreImpressionDeGenreRessource(int32_t genre) { return genre >= 1 && genre <= 5 ? genre : 0; }

int32_t GenreGrilleDeGenreRessource(int32_t genre) { return GenreImpressionDeGenreRessource(genre); }

int32_t GenreImpressionDeGenreDonnees(int32_t genreDonnees) {
  switch (genreDonnees) {
    case 4:
      return 2;
    case 5:
      return 6;
    case 6:
      return 1;
    case 7:
      return 5;
    case 8: {
      const auto* r = TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 ? TableRessources : nullptr;
      return r != nullptr ? GenreImpressionDeGenreRessource(r->Genre) : 0;
    }
    default:
      return 0;
  }
}

void AnneeEtMoisDuMois(int32_t n, int32_t& annee, int32_t& mois) {
  const platform::DateCivile premier = platform::DecoderDate(ParametresDeLaBase().PremiereDate());
  annee = premier.Annee;
  mois = premier.Mois + n - 1;
  while (mois > 12) {
    mois -= 12;
    ++annee;
  }
}

void BornesMois(int32_t n, int32_t& annee, int32_t& mois, int32_t& dernierJour, int32_t& jour) {
  const platform::DateCivile premier = platform::DecoderDate(ParametresDeLaBase().PremiereDate());
  AnneeEtMoisDuMois(n, annee, mois);
  dernierJour = n == 13 ? premier.Jour - 1 : platform::NombreJoursDuMois(annee, mois);
  jour = n == 1 ? premier.Jour : 1;
}

void DomaineDuMois(int32_t n, TypeDomaineHebdomadaire& semaines) {
  semaines = kDomaineVide;
  if (n < 1 || n > 13) return;
  int premiere = 0, derniere = 0;
  TMethodesCalendrier::SemainesDuMois(n, premiere, ParametresDeLaBase().PremiereDate(), derniere, true);
  semaines.Inclure(std::max(premiere, kPremiereSemaineDomaine), std::min(derniere, kDerniereSemaineDomaine));
}

std::string TexteOptionsIncompatibles(uint8_t bits) {
  static constexpr const char* kCles[8] = {
      "SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine",
      "SupImpressionMsgOptionsIncompatiblesSuspendPeriodeCalendrier",
      "SupImpressionMsgOptionsIncompatiblesSuspendRenvoisAgencer",
      "SupImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille",
      "SupImpressionMsgOptionsIncompatiblesSuspendGroupementDuvane",
      "SupImpressionMsgOptionsIncompatiblesSuspendGroupementParties",
      "SupImpressionMsgOptionsIncompatiblesSuspendGroupementCours",
      "SupImpressionMsgOptionsIncompatiblesSuspendGroupementRappel",
  };
  if (bits == 0) return {};
  std::string texte = TraduireCle("SupImpressionMsgOptionsIncompatiblesCorps1") + "\r\n";
  bool premiere = true;
  for (int b = 0; b < 8; ++b) {
    if (((bits >> b) & 1) == 0) continue;
    if (!premiere) texte += "\r\n";
    texte += "  - " + TraduireCle(kCles[b]);
    premiere = false;
  }
  return texte;
}

void SignalerOptionsIncompatibles(uint8_t bits) {
  if (bits == 0) return;
  controls::OrzMessageDlg(true, TexteOptionsIncompatibles(bits), TraduireCle("SupImpressionMsgOptionsIncompatiblesTitre"),
                          controls::GM_Information, controls::mdbOk);
}

}  // namespace velcor::rapports
