#pragma once
// TParametreInteger: the parameter of a signed 32-bit number, four bytes on streams. Registered
// under the type names "INTEGER", "LongInt".

#include <cstdint>

#include "kernel/Parametre.h"

struct TraitsParametreInteger {
  using Valeur = int32_t;
  static constexpr const char* Libelle = "INTEGER";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteInteger(v); }
  static void Lire(IFormatter& f, Valeur& v) { v = format_tableau::LireEntier(f); }
};

class TParametreInteger : public TParametre<TraitsParametreInteger> {
  VELCOR_CLASSE(TParametreInteger, TParametre<TraitsParametreInteger>)
 public:
  using TParametre<TraitsParametreInteger>::TParametre;
};

void InitialiserModuleParametreInteger();
