#pragma once
// Weekly and monthly value arrays of the hour accounting: one signed 32-bit value per week of the
// school year (1..52) or per month of the school year (1..13, month 1 being the calendar month of a
// reference date in week 1). They are the kernel's fixed array of integers with the few operations
// the accounting needs; additions are plain 32-bit additions. A week or month outside its range
// reads 0 and is not written.

#include <cstdint>

#include "foundation/Calendrier.h"
#include "foundation/Domaine.h"
#include "kernel/ArrayOfInteger.h"

inline constexpr int32_t kNombreSemainesValeurs = 52;
inline constexpr int32_t kNombreMoisValeurs = 13;

class TFixedArrayOfValeurHebdomadaire : public TFixedArrayOfInteger {
 public:
  TFixedArrayOfValeurHebdomadaire() : TFixedArrayOfInteger(kNombreSemainesValeurs) {}

  int32_t Valeur(int32_t semaine) const;
  void ModifierValeur(int32_t semaine, int32_t valeur);
  // The weeks of the set get the value, every other week 0.
  void RemplirSurDomaine(int32_t valeur, const TypeDomaineHebdomadaire& semaines);
  void Assigner(const TFixedArrayOfValeurHebdomadaire& autre);
  // Adds the other array's value of each week of the set.
  void AjouterSurDomaine(const TFixedArrayOfValeurHebdomadaire& autre, const TypeDomaineHebdomadaire& semaines);
  int32_t SommeSurDomaine(const TypeDomaineHebdomadaire& semaines) const;
  // The weeks of the set whose value is above 0 (the result is cleared first).
  void DomaineValeursPositives(const TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& resultat) const;
  // The smallest of the 52 values.
  int32_t Minimum() const;

 private:
  // The slots themselves: the accounting reads and writes them by the million.
  int32_t& V(int32_t i) { return this->slots_[static_cast<size_t>(i)].v; }
  int32_t V(int32_t i) const { return this->slots_[static_cast<size_t>(i)].v; }
};

class TFixedArrayOfValeurMensuelle : public TFixedArrayOfInteger {
 public:
  TFixedArrayOfValeurMensuelle() : TFixedArrayOfInteger(kNombreMoisValeurs) {}

  int32_t Valeur(int32_t mois) const;
  void ModifierValeur(int32_t mois, int32_t valeur);
  // Every month to 0; then, unless the day offset is negative, the value added to the month of each
  // week of the set, a week's date being first date + offset + 7 x (week - 1) and its month counted
  // from the calendar month of first date + offset.
  void RemplirDepuisSemaines(int32_t valeur, const TypeDomaineHebdomadaire& semaines, int32_t decalageJours,
                             TDateTime premiereDate);
  void Assigner(const TFixedArrayOfValeurMensuelle& autre);
  void AjouterSurMois(const TFixedArrayOfValeurMensuelle& autre, TypeEnsembleMois mois);
  int32_t SommeSurMois(TypeEnsembleMois mois) const;

 private:
  int32_t& V(int32_t i) { return this->slots_[static_cast<size_t>(i)].v; }
  int32_t V(int32_t i) const { return this->slots_[static_cast<size_t>(i)].v; }
};

// The monthly arrays of the resources' hour totals: the same array.
class TFixedArrayOfValeurMensuelleTS : public TFixedArrayOfValeurMensuelle {};
