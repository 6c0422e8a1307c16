/*
 * Keeps one map from type name to parameter class, shared by the whole process and made by the
 * first registration. Writes fold the name to upper case and reads do not, so "Int64" is stored as
 * "INT64" and must be asked for that way.
 */
#include "kernel/AssociationNomClasse.h"

TAssociationNomClasse& TAssociationNomClasse::Detenteur() {
  static TAssociationNomClasse detenteur;
  return detenteur;
}

void TAssociationNomClasse::Enregistrer(const TClasse* classe, std::string_view nomType) {
  auto& association = Detenteur().association_;
  if (!association) association = std::make_unique<TAssociationStringClass>();
  association->Affecter(MajusculesNomType(nomType), classe);
}

const TClasse* TAssociationNomClasse::Classe(std::string_view nomType) {
  const auto& association = Detenteur().association_;
  if (!association) return nullptr;
  return association->Valeur(std::string(nomType));
}

// Lookups answer nullptr after this, and a later registration starts a fresh association.
void TAssociationNomClasse::Finaliser() { association_.reset(); }

std::string MajusculesNomType(std::string_view nomType) {
  std::string majuscules(nomType);
  for (char& c : majuscules)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return majuscules;
}

void EnregistrerClasseParametre(const TClasse* classe, std::string_view nomType) {
  TAssociationNomClasse::Enregistrer(classe, nomType);
}

const TClasse* ClasseParametreDeType(std::string_view nomType) { return TAssociationNomClasse::Classe(nomType); }
