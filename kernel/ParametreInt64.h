#pragma once
// TParametreInt64: the parameter of a signed 64-bit number, eight bytes on streams. Registered
// under the type name "Int64".

#include <cstdint>

#include "kernel/Parametre.h"

struct TraitsParametreInt64 {
  using Valeur = int64_t;
  static constexpr const char* Libelle = "Int64";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteInt64(v); }
  static void Lire(IFormatter& f, Valeur& v) { format_tableau::Lu(f.ReadInt64(v), 8); }
};

class TParametreInt64 : public TParametre<TraitsParametreInt64> {
  VELCOR_CLASSE(TParametreInt64, TParametre<TraitsParametreInt64>)
 public:
  using TParametre<TraitsParametreInt64>::TParametre;
};

void InitialiserModuleParametreInt64();
