#pragma once
// The apprenticeship-centre service of the current teacher: week by week and month by month, the
// hours of the categories T1, T2, T3, A1 and A2 (the sub-families of the subject family "CFA"), the
// conventional T2 its T1 hours earn, the T2 each week's contribution leaves, weekly overtime, the T1
// limits per week and per cycle, the yearly values adjusted for A1 and A2, annual overtime and
// complementary hours. The results describe the teacher of the last computation: every reader
// computes for its teacher first. Durations are minutes, the teacher's yearly values and the base's
// parameters hundredths of an hour.
//
// The realised period ends with the previous week (mode 0), the current week (1) or the last working
// week of the week bar (2); the remaining volumes are what is already programmed after the period (0),
// the workload plan less what is done (1), or what is not yet programmed (2). Both modes are the
// user's, held here until the user parameters carry them.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/Calendrier.h"
#include "foundation/Domaine.h"

struct ParametresCFAType {
  int32_t PeriodeRealise = 1;
  int32_t VolumeRestant = 0;
};
extern ParametresCFAType ParametresCFA;

using SemainesCFA = std::array<int32_t, 52>;
using MoisCFA = std::array<int32_t, 13>;

struct ResultatsCFA {
  TypeDomaineHebdomadaire Periode;
  SemainesCFA T1{}, T2Prog{}, T3{}, A1{}, A2{}, T1T2{}, T2Conv{}, T2Reel{}, EcartT2{}, Total1{}, Total2{}, HSS{},
      Disponible{}, CycleT1{};
  TypeDomaineHebdomadaire DepassementT1Semaine, DepassementT1Cycle;
  MoisCFA MT1{}, MT3{}, MA1{}, MA2{}, MT2Conv{}, MT3Retenu{}, MTotal{}, HCM{};
  int32_t ST1 = 0, ST2Conv = 0, ST3 = 0, SA1 = 0, SA2 = 0;
  int32_t T1Ajuste = 0, T2Ajuste = 0, T3Ajuste = 0, ServiceAjuste = 0;  // hundredths
  int32_t T3Min = 0, T3Retenu = 0, TotalFait = 0, ResteT1 = 0, ResteT3 = 0, HSA = 0, HC = 0;
};
extern ResultatsCFA ServiceCFA;

// Recomputes every result for the current record of the resource table; nothing for a non-teacher.
// Asked again for the same teacher while no record, accumulated row, setting or realised period has
// changed, a whole computation keeps the results it made.
void CalculerServiceEnseignantCFA(bool reinitialiser);
// How many computations were made (not kept) since the program started.
uint64_t CalculsServiceCFAEffectues();
// While one lives, the realised period counts up to the day the clock gave at the first computation
// made under it, read once: the rows of one list, computed teacher after teacher, then all end their
// period on the same day, and the clock's local-time conversion is not paid per teacher. One made
// while another lives leaves the outer one's day in place.
class JourServiceCFA {
 public:
  JourServiceCFA();
  // Holds the day given (a list whose rows are made later than its fill keeps the fill's day).
  explicit JourServiceCFA(TDateTime jour);
  ~JourServiceCFA();
  JourServiceCFA(const JourServiceCFA&) = delete;
  JourServiceCFA& operator=(const JourServiceCFA&) = delete;

 private:
  bool exterieur_;
};
// The day the realised period counts up to now: the held day, else the clock's.
TDateTime JourCourantServiceCFA();
// The weeks over the teacher's T1 limit per cycle (or per week), after a computation for it.
TypeDomaineHebdomadaire DepassementT1EnseignantCourant(bool parCycle);

// Numbers (hundredths for the teacher's yearly values, minutes otherwise).
int32_t ApportEnseignantCFA(bool ajuste);
int32_t NombreMoisEnseignantCFA();
int32_t QuotiteMensuelleEnseignantCFA();
int32_t ModeCalculHSEnseignantCFA();
int32_t T1EnseignantCFA(bool ajuste);
int32_t T2EnseignantCFA(bool ajuste);
int32_t T3EnseignantCFA(bool ajuste);
int32_t T1MaxSemaineEnseignantCFA();
int32_t T1MaxCycleEnseignantCFA();
int32_t TotalT1CFA();
int32_t TotalT2ConventionnelCFA();
int32_t TotalT3CFA();
int32_t TotalA1CFA();
int32_t T3MinimumCFA();
int32_t TotalT3RetenuCFA();
int32_t TotalServiceCFA();
int32_t ResteT1CFA();
int32_t ResteT3CFA();
int32_t HeuresSupAnneeCFA();
int32_t HeuresComplementairesCFA();
int32_t HeuresSupSemainesCFA(const TypeDomaineHebdomadaire& semaines);
int32_t HeuresA2SemainesCFA(const TypeDomaineHebdomadaire& semaines);
int32_t T1RealiseCFA();
int32_t T2RealiseCFA();
int32_t T2ConventionnelRealiseCFA();
int32_t T3RealiseCFA();
int32_t A1RealiseCFA();
int32_t Total1RealiseCFA();
int32_t A2RealiseCFA();
int32_t EcartT2RealiseCFA();
int32_t TempsNonUtiliseRealiseCFA();
int32_t VolumeRestantT1CFA(int32_t genre);
int32_t VolumeRestantT2CFA(int32_t genre);
int32_t VolumeRestantT3CFA(int32_t genre);
int32_t VolumeRestantA1CFA(int32_t genre);
int32_t VolumeRestantA2CFA(int32_t genre);
int32_t VolumeRestantTotalCFA(int32_t genre);

// Texts.
std::string TexteApportEnseignantCFA(bool ajuste);
std::string TexteNombreMoisEnseignantCFA();
std::string TexteQuotiteMensuelleEnseignantCFA();
std::string TexteModeCalculHSEnseignantCFA();
std::string TexteCoefficientT2EnseignantCFA();
std::string TexteT1EnseignantCFA(bool ajuste);
std::string TexteT2EnseignantCFA(bool ajuste);
std::string TexteT3EnseignantCFA(bool ajuste);
std::string TexteT1MaxSemaineEnseignantCFA();
std::string TexteT1MaxCycleEnseignantCFA();
std::string TexteTotalT1CFA();
std::string TexteTotalT2ConventionnelCFA();
std::string TexteTotalT3RetenuCFA();
std::string TexteTotalA1CFA();
std::string TexteResteT1CFA();
std::string TexteResteT3CFA();
std::string TexteHeuresSupSemainesCFA(const TypeDomaineHebdomadaire& semaines);
std::string TexteHeuresA2Semaines(const TypeDomaineHebdomadaire& semaines);
std::string TexteHeuresSupAnneeCFA();
std::string TexteHeuresComplementairesCFA();
std::string TexteT1RealiseCFA();
std::string TexteT2RealiseCFA();
std::string TexteT3RealiseCFA();
std::string TexteA1RealiseCFA();
std::string TexteTotal1RealiseCFA();
std::string TexteA2RealiseCFA();
std::string TexteEcartT2RealiseCFA();
std::string TexteVolumeRestantT1CFA();
std::string TexteVolumeRestantT2CFA();
std::string TexteVolumeRestantT3CFA();
std::string TexteVolumeRestantA1CFA();
std::string TexteVolumeRestantA2CFA();
