#pragma once
// TParametreTDateTime: the parameter of a date and time (a day count, 8 bytes on streams),
// traced as the short date followed, unless it is midnight, by the time "hh:nn:ss".
// Registered under the type name "TDateTime".

#include "kernel/Parametre.h"

struct TraitsParametreTDateTime {
  using Valeur = double;  // days from 30 December 1899, the fraction the time of day
  static constexpr const char* Libelle = "TDateTime";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteDouble(v); }
  static void Lire(IFormatter& f, Valeur& v) { v = format_tableau::LireDouble(f); }
};

class TParametreTDateTime : public TParametre<TraitsParametreTDateTime> {
  VELCOR_CLASSE(TParametreTDateTime, TParametre<TraitsParametreTDateTime>)
 public:
  using TParametre<TraitsParametreTDateTime>::TParametre;
};

void InitialiserModuleParametreTDateTime();
