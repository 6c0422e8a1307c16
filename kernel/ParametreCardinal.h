#pragma once
// TParametreCardinal: the parameter of an unsigned 32-bit number, four bytes on streams.
// Registered under the type names "CARDINAL", "LONGCARD", "UINT32".

#include <cstdint>

#include "kernel/Parametre.h"

struct TraitsParametreCardinal {
  using Valeur = uint32_t;
  static constexpr const char* Libelle = "CARDINAL";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteCardinal(v); }
  static void Lire(IFormatter& f, Valeur& v) { format_tableau::Lu(f.ReadCardinal(v), 4); }
};

class TParametreCardinal : public TParametre<TraitsParametreCardinal> {
  VELCOR_CLASSE(TParametreCardinal, TParametre<TraitsParametreCardinal>)
 public:
  using TParametre<TraitsParametreCardinal>::TParametre;
};

void InitialiserModuleParametreCardinal();
