#pragma once
// TParametreString: the parameter of an 8-bit text (int32 length and bytes on streams).
// Registered under the type name "STRING".

#include "kernel/Parametre.h"

struct TraitsParametreString {
  using Valeur = std::string;
  static constexpr const char* Libelle = "STRING";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteString(v); }
  static void Lire(IFormatter& f, Valeur& v) { v = format_tableau::LireTexte(f); }
};

class TParametreString : public TParametre<TraitsParametreString> {
  VELCOR_CLASSE(TParametreString, TParametre<TraitsParametreString>)
 public:
  using TParametre<TraitsParametreString>::TParametre;
};

void InitialiserModuleParametreString();
