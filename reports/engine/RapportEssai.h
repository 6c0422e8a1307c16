#pragma once
// A report of numbered blocks to try the mechanism on: `Pages` pages of `BlocsParPage` blocks
// each (a grid of 5 columns), every block framed with its number and a line of text. The print
// commands of tools/ open it in the preview, print it and write its page images; the benchmarks
// time it.

#include <cstdint>

#include "reports/engine/ImpressionMecanisme.h"

namespace velcor::rapports {

class TImprimableEssai : public TImprimable {
 public:
  TImprimableEssai(TRapport* rapport, int32_t pages, int32_t blocsParPage);
  bool ImprimerBloc(TBlocImpression& bloc, bool premier) override;
  void DemanderTailleBloc(bool premier, bool renvois, TSize& taille, uint8_t& drapeaux) override;
  void Avancer() override { ++courant_; }
  bool EstTermine() override { return courant_ >= pages_ * blocsParPage_; }
  void Reinitialiser() override { courant_ = 0; }

 private:
  int32_t pages_;
  int32_t blocsParPage_;
  int32_t courant_ = 0;
};

// A report on the program's printer holding one such printable.
std::unique_ptr<TRapport> CreerRapportEssai(int32_t pages, int32_t blocsParPage);

}  // namespace velcor::rapports
