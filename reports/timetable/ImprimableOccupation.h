#pragma once
// The occupation print: for each resource it is given, a week grid whose cells show occupation
// marks rather than course blocks. Its printable draws the title, the grid with its marks and the
// grid foot text, one grid per call, never skipping an empty grid and keeping no footnote or
// complementary text under it; everything else is the timetable's (reports/grid/ImprimableEmploi.h).

#include <memory>

#include "reports/grid/ImprimableEmploi.h"

namespace velcor::rapports {

class TImprimableOccupation : public TImprimableEmploi {
  VELCOR_CLASSE(TImprimableOccupation, TImprimableEmploi)
 public:
  using TImprimableEmploi::TImprimableEmploi;
  bool ImprimerBloc(TBlocImpression& bloc, bool premier) override;
};

class TRapportOccupation : public TRapportEmploi {
  VELCOR_CLASSE(TRapportOccupation, TRapportEmploi)
 public:
  TRapportOccupation(const TypeDomaineHebdomadaire& semaines, std::unique_ptr<TRessourcesGrilles> source);
  TRapportOccupation(platform::Imprimante& imprimante, const TypeDomaineHebdomadaire& semaines,
                     std::unique_ptr<TRessourcesGrilles> source);
  TImprimableEmploi* CreerImprimable(std::unique_ptr<TRessourcesGrilles> source) override;
  // The first printable; nullptr without one, std::bad_cast when it is of another class.
  TImprimableOccupation* GetImprimableOccupation() const;
};

}  // namespace velcor::rapports
