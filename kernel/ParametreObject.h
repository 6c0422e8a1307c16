#pragma once
// TParametreObject: the parameter of an object reference, which it does not own. Streams
// carry the object's own record (class name, serializer, body); the object read back has no
// owner yet and is handed to the collector, from which its new user takes it back. Traced as
// the object's own trace. Registered under the type name "TObject" (network objects register
// their own member under that name later).

#include "kernel/Parametre.h"

struct TraitsParametreObject {
  using Valeur = TObject*;
  static constexpr const char* Libelle = "TObject";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v);
  static void Lire(IFormatter& f, Valeur& v);
};

class TParametreObject : public TParametre<TraitsParametreObject> {
  VELCOR_CLASSE(TParametreObject, TParametre<TraitsParametreObject>)
 public:
  using TParametre<TraitsParametreObject>::TParametre;
};

void InitialiserModuleParametreObject();
