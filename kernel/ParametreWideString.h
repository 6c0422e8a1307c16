#pragma once
// TParametreWideString: the parameter of a 16-bit text (int32 count of characters, then two
// bytes each, on streams), traced in the system's 8-bit code page. Registered under the type
// name "WideString".

#include "kernel/Parametre.h"

struct TraitsParametreWideString {
  using Valeur = std::u16string;
  static constexpr const char* Libelle = "WideString";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteWideString(v); }
  static void Lire(IFormatter& f, Valeur& v) { v = format_tableau::LireTexteLarge(f); }
};

class TParametreWideString : public TParametre<TraitsParametreWideString> {
  VELCOR_CLASSE(TParametreWideString, TParametre<TraitsParametreWideString>)
 public:
  using TParametre<TraitsParametreWideString>::TParametre;
};

void InitialiserModuleParametreWideString();
