#pragma once
// TParametreDouble: the parameter of an 8-byte float, eight bytes on streams. Registered under
// the type name "Double".

#include "kernel/Parametre.h"

struct TraitsParametreDouble {
  using Valeur = double;
  static constexpr const char* Libelle = "Double";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteDouble(v); }
  static void Lire(IFormatter& f, Valeur& v) { v = format_tableau::LireDouble(f); }
};

class TParametreDouble : public TParametre<TraitsParametreDouble> {
  VELCOR_CLASSE(TParametreDouble, TParametre<TraitsParametreDouble>)
 public:
  using TParametre<TraitsParametreDouble>::TParametre;
};

void InitialiserModuleParametreDouble();
