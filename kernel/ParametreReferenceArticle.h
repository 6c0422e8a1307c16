#pragma once
// TParametreReferenceArticle: the parameter of a row reference. A reference means nothing
// outside the running base, so nothing of it travels on streams: reading gives the null
// reference. Its value block ("Table" and "IndiceArticle") is traced only for a reference
// that has a table and a row. It has no type name.

#include "kernel/Parametre.h"
#include "kernel/TypeDBNoyau.h"

struct TraitsParametreReferenceArticle {
  using Valeur = TypeReferenceArticle;
  static constexpr const char* Libelle = "TypeReferenceArticle";
  static bool BlocVisible(const Valeur& v) { return v.Table != nullptr && v.NumeroArticle != MaxInt; }
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter&, const Valeur&) {}
  static void Lire(IFormatter&, Valeur& v) { v = ReferenceArticleNulle; }
};

class TParametreReferenceArticle : public TParametre<TraitsParametreReferenceArticle> {
  VELCOR_CLASSE(TParametreReferenceArticle, TParametre<TraitsParametreReferenceArticle>)
 public:
  using TParametre<TraitsParametreReferenceArticle>::TParametre;
};

void InitialiserModuleParametreReferenceArticle();
