#pragma once
// TParametreDuree: the parameter of a stored duration (a day count). Only the 8-byte double
// travels on streams; the trace shows the duration's debugging text. Registered under the
// type name "TypeDureeStockee".

#include "foundation/Duree.h"
#include "kernel/Parametre.h"

struct TraitsParametreDuree {
  using Valeur = TypeDureeStockee;
  static constexpr const char* Libelle = "Duree";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteDouble(v.Valeur()); }
  static void Lire(IFormatter& f, Valeur& v) {
    double jours = v.Valeur();
    jours = format_tableau::LireDouble(f);
    v.Initialiser(jours);
  }
};

class TParametreDuree : public TParametre<TraitsParametreDuree> {
  VELCOR_CLASSE(TParametreDuree, TParametre<TraitsParametreDuree>)
 public:
  using TParametre<TraitsParametreDuree>::TParametre;
};

void InitialiserModuleParametreDuree();
