#pragma once
// TParametreBooleen: the parameter of a boolean, one byte on streams. Registered under the type
// name "BOOLEAN".

#include "kernel/Parametre.h"

struct TraitsParametreBooleen {
  using Valeur = bool;
  static constexpr const char* Libelle = "BOOLEAN";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteBoolean(v); }
  static void Lire(IFormatter& f, Valeur& v) { format_tableau::Lu(f.ReadBoolean(v), 1); }
};

class TParametreBooleen : public TParametre<TraitsParametreBooleen> {
  VELCOR_CLASSE(TParametreBooleen, TParametre<TraitsParametreBooleen>)
 public:
  using TParametre<TraitsParametreBooleen>::TParametre;
};

void InitialiserModuleParametreBooleen();
