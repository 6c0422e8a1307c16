#pragma once
// The sub-family hour accumulation of teachers: for each teacher, one row per sub-family of the
// subject family "CFA" (exact name) holding the weighted and the T2-weighted minutes of its courses,
// week by week and month by month, and one family-level row (sub-family 0) holding the conventional
// T2 the teacher's "T1" hours entitle to. Filled while the hour totals are computed; kept in memory
// only, never stored nor sent.
//
// Readers name the family and the sub-family by their first 13 characters without regard to case;
// the converted T2 is added only for the sub-family named exactly "T1".

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Domaine.h"
#include "accounting/TableauxValeurs.h"

inline constexpr uint8_t kGenreCumulEnseignant = 1;
// Months 1 to 13 as a month set.
inline constexpr TypeEnsembleMois kTousLesMoisCumuls = 0x3FFE;

// Moves at every change of the rows or of the family list, so that a reader may keep what it drew.
uint64_t GenerationCumuls();
// Every row removed and the family list emptied (a base closed or computed afresh).
void ViderCumuls();
// Forgets what the accumulation keeps of the families' and sub-families' tables between courses.
void OublierCachesCumuls();
// The family list: the subject family named "CFA", or nothing.
void PreparerFamillesCFA();
// The rows of the current teacher of the resource table keep their keys and get zero arrays.
void ReinitialiserCumulsEnseignant();
void CumulerHeuresCoursEnseignant(uint32_t matiere, const TFixedArrayOfValeurHebdomadaire& semaines,
                                  const TFixedArrayOfValeurHebdomadaire& semainesT2,
                                  const TFixedArrayOfValeurMensuelle& mois, const TFixedArrayOfValeurMensuelle& moisT2);
void CumulerHeuresCours(uint8_t genre, uint32_t enseignant, uint32_t matiere, const TFixedArrayOfValeurHebdomadaire& semaines,
                        const TFixedArrayOfValeurHebdomadaire& semainesT2, const TFixedArrayOfValeurMensuelle& mois,
                        const TFixedArrayOfValeurMensuelle& moisT2);
// Adds round-half-even(x x T2-weighted value) week by week and month by month to the family-level row.
void CumulerT2Converti(uint8_t genre, uint32_t enseignant, uint32_t famille, double x,
                       const TFixedArrayOfValeurHebdomadaire& semainesT2, const TFixedArrayOfValeurMensuelle& moisT2);

// Readers for the current teacher: new arrays, zero where nothing is found, holding only the weeks
// (months) of the set.
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> CumulSousFamilleHebdo(const TypeDomaineHebdomadaire& semaines,
                                                                        const std::string& famille,
                                                                        const std::string& sousFamille);
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> CumulSousFamilleHebdoPondereT2(const TypeDomaineHebdomadaire& semaines,
                                                                                 const std::string& famille,
                                                                                 const std::string& sousFamille);
std::unique_ptr<TFixedArrayOfValeurMensuelle> CumulSousFamilleMensuel(TypeEnsembleMois mois, const std::string& famille,
                                                                       const std::string& sousFamille);
std::unique_ptr<TFixedArrayOfValeurMensuelle> CumulSousFamilleMensuelPondereT2(TypeEnsembleMois mois,
                                                                                const std::string& famille,
                                                                                const std::string& sousFamille);
// The family-level row of (kind, the current teacher unless the kind is 0, family).
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> CumulT2ConvertiHebdo(uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                                                       const std::string& famille);
std::unique_ptr<TFixedArrayOfValeurMensuelle> CumulT2ConvertiMensuel(uint8_t genre, TypeEnsembleMois mois,
                                                                      const std::string& famille);
// The stored arrays of a row themselves, for a reader taking a whole row (every week, every month):
// all null when there is no such row. Good until the next accumulation or reset.
struct LigneCumulLue {
  const TFixedArrayOfValeurHebdomadaire* Semaines = nullptr;
  const TFixedArrayOfValeurHebdomadaire* SemainesT2 = nullptr;
  const TFixedArrayOfValeurMensuelle* Mois = nullptr;
  const TFixedArrayOfValeurMensuelle* MoisT2 = nullptr;
};
// The current teacher's row of the sub-family; the family-level row of (kind, the current teacher
// unless the kind is 0, family).
LigneCumulLue LigneCumulSousFamille(const std::string& famille, const std::string& sousFamille);
LigneCumulLue LigneCumulT2Converti(uint8_t genre, const std::string& famille);
int32_t NombreLignesCumuls();
