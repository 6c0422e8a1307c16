#pragma once
// A target over a list of class names: the first byte chooses the formatter (bit 0) and the
// class (the other bits, modulo the names registered); the rest is the body of the record.

#include "fuzz/Objets.h"
#include "foundation/RegistreClasses.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace fuzz {

inline int LireCorpsDeClasse(const std::vector<std::string>& noms, const uint8_t* donnees, size_t taille) {
  if (taille == 0 || noms.empty()) return 0;
  const std::string& classe = noms[static_cast<size_t>(donnees[0] >> 1) % noms.size()];
  LireObjetDeClasse((donnees[0] & 1) != 0, classe, donnees + 1, taille - 1);
  return 0;
}

// The names that are registered, in the given order.
inline std::vector<std::string> NomsEnregistres(std::initializer_list<const char*> noms) {
  std::vector<std::string> enregistres;
  for (const char* nom : noms)
    if (TGestionnaireNomsDeClasse::TrouverClasse(nom) != nullptr) enregistres.emplace_back(nom);
  return enregistres;
}

}  // namespace fuzz
