/*
 * Keeps two program-wide tables, the classes to finalise and the classes known by name, each made
 * on its first registration. InitialiserModuleRegistreClasses puts the name table's holder on the
 * finalisation list, so running that list at the end also empties the name table.
 */
#include "foundation/RegistreClasses.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<std::vector<TClasseFinalisable*>> listeFinalisation;
// Holds pointers only, so a registered TClasse must outlive its entry.
std::unique_ptr<std::map<std::string, const TClasse*, std::less<>>> registre;

}  // namespace

void EnregistrerClasseFinalisable(TClasseFinalisable* classe) {
  if (classe == nullptr) return;
  if (!listeFinalisation) listeFinalisation = std::make_unique<std::vector<TClasseFinalisable*>>();
  if (std::find(listeFinalisation->begin(), listeFinalisation->end(), classe) == listeFinalisation->end())
    listeFinalisation->push_back(classe);
}

void FinaliserClasses() {
  if (!listeFinalisation) return;
  const size_t limite = listeFinalisation->size() + 101;
  for (size_t appels = 0; appels < limite && !listeFinalisation->empty(); ++appels) {
    TClasseFinalisable* classe = listeFinalisation->front();
    // Off the list before its call, because Finaliser may register classes and so move the
    // vector's contents. The limit stops a class that keeps registering itself again: a list of 3
    // allows 104 calls.
    listeFinalisation->erase(listeFinalisation->begin());
    classe->Finaliser();
  }
  listeFinalisation.reset();
}

TGestionnaireNomsDeClasse& TGestionnaireNomsDeClasse::Detenteur() {
  static TGestionnaireNomsDeClasse detenteur;
  return detenteur;
}

void TGestionnaireNomsDeClasse::Enregistrer(const TClasse& classe) {
  if (!registre) registre = std::make_unique<std::map<std::string, const TClasse*, std::less<>>>();
  (*registre)[classe.Nom] = &classe;
}

const TClasse* TGestionnaireNomsDeClasse::TrouverClasse(std::string_view nom) {
  if (!registre) return nullptr;
  const auto it = registre->find(nom);
  return it == registre->end() ? nullptr : it->second;
}

void TGestionnaireNomsDeClasse::Finaliser() { registre.reset(); }

void InitialiserModuleRegistreClasses() {
  EnregistrerClasseFinalisable(&TGestionnaireNomsDeClasse::Detenteur());
}

void FinaliserModuleRegistreClasses() { FinaliserClasses(); }
