#pragma once
// TParametreReal: the parameter of an 8-byte float, eight bytes on streams. Registered under the
// type name "Real".

#include "kernel/Parametre.h"

struct TraitsParametreReal {
  using Valeur = double;
  static constexpr const char* Libelle = "Real";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteDouble(v); }
  static void Lire(IFormatter& f, Valeur& v) { v = format_tableau::LireDouble(f); }
};

class TParametreReal : public TParametre<TraitsParametreReal> {
  VELCOR_CLASSE(TParametreReal, TParametre<TraitsParametreReal>)
 public:
  using TParametre<TraitsParametreReal>::TParametre;
};

void InitialiserModuleParametreReal();
