#pragma once
// TParametreInterface: the parameter of an interface, held as the object that answers it
// (interfaces are not counted, so the parameter neither keeps nor frees it). Nothing of it
// travels on streams: reading gives nullptr. Its trace block holds no value line. It has no
// type name.

#include "kernel/Parametre.h"

struct TraitsParametreInterface {
  using Valeur = TObjetInterfacable*;
  static constexpr const char* Libelle = "Interface";
  static void TracerValeur(const Valeur&, TCustomTraceur&, std::string&) {}
  static void Ecrire(IFormatter&, const Valeur&) {}
  static void Lire(IFormatter&, Valeur& v) { v = nullptr; }
};

class TParametreInterface : public TParametre<TraitsParametreInterface> {
  VELCOR_CLASSE(TParametreInterface, TParametre<TraitsParametreInterface>)
 public:
  using TParametre<TraitsParametreInterface>::TParametre;
};

void InitialiserModuleParametreInterface();
