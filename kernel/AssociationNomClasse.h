#pragma once
// The registry of parameter classes: a type name (as published properties spell their types)
// answers the class of parameter that holds a value of that type. Names are stored in upper
// case and looked up exactly as given, so callers pass upper-case names; a later registration
// under the same name replaces the earlier one, and registering no class removes the name.

#include "foundation/Association.h"
#include "foundation/RegistreClasses.h"

#include <memory>
#include <string>
#include <string_view>

class TAssociationNomClasse : public TClasseFinalisable {
  VELCOR_CLASSE(TAssociationNomClasse, TClasseFinalisable)
 public:
  static TAssociationNomClasse& Detenteur();

  // Sets the entry of the upper-case name to the class (nullptr removes it); makes the
  // association on first use.
  static void Enregistrer(const TClasse* classe, std::string_view nomType);
  // The class registered under exactly this name; nullptr when absent or never made.
  static const TClasse* Classe(std::string_view nomType);

  void Finaliser() override;  // frees the association

 private:
  std::unique_ptr<TAssociationStringClass> association_;
};

// The type name in upper case, letters a to z only: type names are plain ASCII identifiers.
std::string MajusculesNomType(std::string_view nomType);

void EnregistrerClasseParametre(const TClasse* classe, std::string_view nomType);
const TClasse* ClasseParametreDeType(std::string_view nomType);
