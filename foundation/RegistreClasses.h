#pragma once
// Class-level state torn down in order, and classes found by name. A TClasseFinalisable is
// the one object that stands for a class holding program-wide state (a registry, a service
// singleton); it puts itself on the finalisation list, and FinaliserClasses runs the list's
// finalisations in registration order when the program ends. TGestionnaireNomsDeClasse
// answers a class from its name, so that a stream can name the class of the object it holds.

#include "foundation/ObjetInterfacable.h"

#include <string_view>

class TClasseFinalisable : public TObjetInterfacable {
  VELCOR_CLASSE(TClasseFinalisable, TObjetInterfacable)
 public:
  // The class-level finalisation: frees what the class holds for the whole program.
  virtual void Finaliser() {}
};

// Appends the class to the finalisation list unless it is there already.
void EnregistrerClasseFinalisable(TClasseFinalisable* classe);
// Takes each class off the list, first registered first, and runs its finalisation; classes
// registered meanwhile are finalised in turn, within N + 101 calls (N the length at the
// start). Runs at the end of the unit that holds the list, after every unit using it.
void FinaliserClasses();

class TGestionnaireNomsDeClasse : public TClasseFinalisable {
  VELCOR_CLASSE(TGestionnaireNomsDeClasse, TClasseFinalisable)
 public:
  static TGestionnaireNomsDeClasse& Detenteur();

  // Registers the class under its own name; a later class of the same name replaces it.
  static void Enregistrer(const TClasse& classe);
  // The class registered under `nom` (exact bytes, case-sensitive), or nullptr.
  static const TClasse* TrouverClasse(std::string_view nom);

  void Finaliser() override;  // forgets every registration
};

void InitialiserModuleRegistreClasses();
void FinaliserModuleRegistreClasses();
