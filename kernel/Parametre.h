#pragma once
// TParametre<Tr>: the parameter template, one member class per value type (TParametreInteger,
// TParametreString, ...). A member holds one value, copies it from a parameter of its own
// class only (another class raises std::bad_cast after the name is copied), traces it as a
// "Parametre" block and streams it after the base part in its type's binary form.
//
// The traits Tr give:
//   using Valeur = ...;                                   // the held value
//   static constexpr const char* Libelle;                 // label of the trace block
//   static void TracerValeur(const Valeur&, TCustomTraceur&, std::string& texte);
//   static void Ecrire(IFormatter&, const Valeur&);
//   static void Lire(IFormatter&, Valeur&);                // read whole, or EReadError

#include "foundation/Formateur.h"
#include "kernel/CustomParametre.h"
#include "kernel/FormatTableau.h"

#include <string>
#include <typeinfo>

template <class Tr>
class TParametre : public TCustomParametre {
 public:
  using TypeValeur = typename Tr::Valeur;

  static const TClasse& ClasseStatique() {
    static const TClasse classe{"_PARAMETRE_CLASS_", &TCustomParametre::ClasseStatique(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  TParametre() = default;
  TParametre(std::string nom, bool ramasser) : TCustomParametre(std::move(nom), ramasser) {}

  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override {
    TCustomParametre::Serialize(formateur, serialiseur);
    Tr::Ecrire(formateur, valeur_);
  }
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override {
    TCustomParametre::Deserialize(formateur, serialiseur);
    Tr::Lire(formateur, valeur_);
  }

  void Assigner(const TCustomParametre& source) override {
    TCustomParametre::Assigner(source);
    const auto& meme = dynamic_cast<const TParametre&>(source);
    SetValeur(meme.Valeur());
  }

  std::string TracerProprietes(TCustomTraceur* traceur) override {
    std::string texte = TCustomParametre::TracerProprietes(traceur);
    if (!TraceActive()) return texte;
    if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
    // A member may leave out the whole value block for some values (a null reference).
    if constexpr (requires(const TypeValeur& v) { Tr::BlocVisible(v); })
      if (!Tr::BlocVisible(valeur_)) return texte;
    texte += traceur->Ouvrir("Parametre", Tr::Libelle);
    traceur->SetNiveau(traceur->Niveau() + 1);
    Tr::TracerValeur(valeur_, *traceur, texte);
    traceur->SetNiveau(traceur->Niveau() - 1);
    texte += traceur->Fermer("Parametre");
    return texte;
  }

  virtual TypeValeur Valeur() const { return valeur_; }
  virtual void SetValeur(const TypeValeur& valeur) { valeur_ = valeur; }

 private:
  TypeValeur valeur_{};
};
