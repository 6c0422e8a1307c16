/*
 * Feeds the print mechanism with numbered blocks. Page breaks and printed numbers all derive from
 * courant_, a count from 0. Drawing does not change it, only Avancer and Reinitialiser do, so a
 * block drawn twice keeps its number.
 */
#include "reports/engine/RapportEssai.h"

#include <string>

#include "reports/engine/DessinImp.h"

namespace velcor::rapports {

namespace {
constexpr int32_t kColonnes = 5;
}

// At least one block per page, because the count is a divisor below.
TImprimableEssai::TImprimableEssai(TRapport* rapport, int32_t pages, int32_t blocsParPage)
    : TImprimable(rapport), pages_(pages), blocsParPage_(std::max(1, blocsParPage)) {}

void TImprimableEssai::DemanderTailleBloc(bool, bool, TSize& taille, uint8_t& drapeaux) {
  // Rounds up: 12 blocks make (12 + 4) / 5 = 3 rows.
  const int32_t lignes = (blocsParPage_ + kColonnes - 1) / kColonnes;
  Rapport()->CalculerTailleBloc(kColonnes, lignes, taille, &Options().GouttieresBlocs);
  drapeaux = kBlocHauteurEntiere;
  // Each page starts with its own first block, whatever room the last page had left.
  if (courant_ > 0 && courant_ % blocsParPage_ == 0) drapeaux |= kBlocNouvellePage;
}

bool TImprimableEssai::ImprimerBloc(TBlocImpression& bloc, bool) {
  platform::Canevas& c = *bloc.Canvas;
  TDessinImp::TracerCotes(c, bloc.Zone, kCadre);
  platform::TRect r = bloc.Zone;
  r.Bottom = r.Top + bloc.Hauteur / 2;
  // With 12 blocks per page, courant_ 13 prints "Bloc 14" above "Page 2, bloc 2".
  EcrireTexteAjuste(c, r, ".", true, kCentreV, kCentreH, 0, "Bloc " + std::to_string(courant_ + 1));
  r.Top = r.Bottom;
  r.Bottom = bloc.Zone.Bottom;
  EcrireTexte(c, r, ".", true, kCentreV, kCentreH,
              "Page " + std::to_string(courant_ / blocsParPage_ + 1) + ", bloc " +
                  std::to_string(courant_ % blocsParPage_ + 1));
  return true;
}

std::unique_ptr<TRapport> CreerRapportEssai(int32_t pages, int32_t blocsParPage) {
  auto rapport = std::make_unique<TRapport>();
  rapport->Options().Orientation = poPortrait;
  rapport->Options().NomDuJob = "Rapport d'essai";
  rapport->Options().Pied = {"Rapport d'essai"};
  new TImprimableEssai(rapport.get(), pages, blocsParPage);
  return rapport;
}

}  // namespace velcor::rapports
