#include "kernel/ProprietesDeclarees.h"

#include <map>

namespace {

std::map<const TClasse*, TFonctionProprietes>& Declarations() {
  static std::map<const TClasse*, TFonctionProprietes> declarations;
  return declarations;
}

}  // namespace

std::string NomTypeKind(uint8_t kind) {
  static const char* const noms[] = {"tkUnknown", "tkInteger", "tkChar",   "tkEnumeration", "tkFloat",
                                     "tkString",  "tkSet",     "tkClass",  "tkMethod",      "tkWChar",
                                     "tkLString", "tkWString", "tkVariant", "tkArray",      "tkRecord",
                                     "tkInterface", "tkInt64", "tkDynArray"};
  return kind < std::size(noms) ? noms[kind] : std::string();
}

void DeclarerProprietes(const TClasse& classe, TFonctionProprietes proprietes) {
  Declarations()[&classe] = proprietes;
}

std::span<const TDeclarationPropriete> ProprietesDeclarees(const TClasse& classe) {
  const auto it = Declarations().find(&classe);
  if (it == Declarations().end() || it->second == nullptr) return {};
  return it->second();
}

std::vector<const TDeclarationPropriete*> ProprietesPubliees(const TClasse& classe) {
  std::vector<const TClasse*> lignee;
  for (const TClasse* c = &classe; c != nullptr; c = c->Parent) lignee.push_back(c);
  std::vector<const TDeclarationPropriete*> resultat;
  for (auto it = lignee.rbegin(); it != lignee.rend(); ++it)
    for (const auto& p : ProprietesDeclarees(**it)) resultat.push_back(&p);
  return resultat;
}
