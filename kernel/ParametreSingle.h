#pragma once
// TParametreSingle: the parameter of a 4-byte float. Streams carry it widened to an 8-byte
// float, and reading narrows it back, so a value read equals the single value written.
// Registered under the type name "Single".

#include "kernel/Parametre.h"

struct TraitsParametreSingle {
  using Valeur = float;
  static constexpr const char* Libelle = "Single";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteDouble(static_cast<double>(v)); }
  static void Lire(IFormatter& f, Valeur& v) {
    double large = static_cast<double>(v);
    large = format_tableau::LireDouble(f);
    v = static_cast<float>(large);
  }
};

class TParametreSingle : public TParametre<TraitsParametreSingle> {
  VELCOR_CLASSE(TParametreSingle, TParametre<TraitsParametreSingle>)
 public:
  using TParametre<TraitsParametreSingle>::TParametre;
};

void InitialiserModuleParametreSingle();
