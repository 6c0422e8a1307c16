// Feeds arbitrary bytes to the readers of the user base's serialised forms (users in clear and
// scrambled, scrambled groups), as a server sends them. The first byte chooses the reader (its
// value mod 3). A form cut short or announcing more than it holds must raise EReadError, never
// read past the bytes nor allocate what they announce; any fault the sanitizers see is a finding.

#include <cstdint>

#include "foundation/Formateur.h"
#include "network/ModulesReseau.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules(DemarrageReseau()), true);
  (void)demarre;
  if (taille == 0) return 0;
  velcor::platform::TMemoryStream flux;
  flux.WriteBuffer(donnees + 1, static_cast<int64_t>(taille - 1));
  flux.Seek(0, velcor::platform::OrigineFlux::Debut);
  TBinaryFormatter f(&flux);
  try {
    using namespace velcor::reseau;
    std::string motDePasse;
    TypeUtilisateur u;
    TypeGroupeUtilisateurs g;
    switch (donnees[0] % 3) {
      case 0: LireFormeUtilisateur(f, u, motDePasse); break;
      case 1: LireFormeUtilisateurCrypte(f, u, motDePasse); break;
      default: LireFormeGroupeCrypte(f, g); break;
    }
  } catch (const velcor::platform::EReadError&) {
  }
  return 0;
}
