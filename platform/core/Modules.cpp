/*
 * Keeps opened containers, the program's resource suppliers, numbered strings and the module list
 * in one process-wide state behind one mutex. A resource request looks among the opened containers
 * first and turns to the suppliers only when the handle is not one of them. A numbered string is
 * sought in its own table, then, for a container, as a resource named by the number in decimal.
 * The mutex is not recursive, so a function that takes it must release it before calling another
 * that does, or before running a supplier.
 */
#include "platform/core/Modules.h"

#include "platform/core/ConteneurRessources.h"
#include "platform/core/Flux.h"

#include <map>
#include <memory>
#include <mutex>

namespace velcor::platform {
namespace {

struct ModuleDonnees {
  std::string fichier;
  std::vector<RessourceConteneur> ressources;
};

struct RessourceProgramme {
  std::uint32_t type;
  std::string nom;
  std::function<std::string()> fournisseur;
};

struct Etat {
  std::mutex verrou;
  std::vector<EntreeListeModules> liste{{kModuleProgramme, 0}};
  std::map<HandleModule, ModuleDonnees> donnees;
  // Container handles count up from here and a closed one is not handed out again, so a stale
  // handle finds nothing instead of another file. The start lies far above kModuleProgramme, which
  // is 1.
  HandleModule prochain = 0x10000;
  std::vector<RessourceProgramme> ressourcesProgramme;
  std::map<std::pair<HandleModule, std::uint32_t>, std::string> chaines;
};

Etat& E() {
  static Etat* etat = new Etat;  // lives to the end of the process: used by late finalisations
  return *etat;
}

// Folds only the ASCII letters: 'a' (97) becomes 'A' (65), while accented bytes must match
// exactly.
bool MemeNom(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// Reads the list without locking: the caller must already hold the mutex.
bool EstModuleProgramme(const Etat& e, HandleModule module) {
  for (const EntreeListeModules& m : e.liste)
    if (m.Instance == module) return true;
  return false;
}

}  // namespace

std::vector<EntreeListeModules>& ListeModules() { return E().liste; }

void AjouterModuleProgramme(HandleModule instance) {
  std::lock_guard garde(E().verrou);
  E().liste.push_back({instance, 0});
}

void ReinitialiserListeModules() {
  std::lock_guard garde(E().verrou);
  E().liste = {{kModuleProgramme, 0}};
}

HandleModule ChargerModuleDonnees(const std::string& fichier) {
  // Reading and decoding happen before the lock is taken, and a failure in either uses up no
  // handle.
  const std::optional<std::string> octets = LireFichierBorne(fichier, kTailleMaximaleModuleDonnees);
  if (!octets) return 0;
  auto ressources = DecoderConteneur(*octets);
  if (!ressources) return 0;
  std::lock_guard garde(E().verrou);
  HandleModule h = E().prochain++;
  E().donnees[h] = ModuleDonnees{fichier, std::move(*ressources)};
  return h;
}

bool LibererModule(HandleModule module) {
  std::lock_guard garde(E().verrou);
  return E().donnees.erase(module) > 0;
}

std::size_t NombreModulesDonneesOuverts() {
  std::lock_guard garde(E().verrou);
  return E().donnees.size();
}

std::string NomFichierModule(HandleModule module) {
  std::lock_guard garde(E().verrou);
  auto it = E().donnees.find(module);
  return it == E().donnees.end() ? std::string() : it->second.fichier;
}

void DefinirRessourceProgramme(std::uint32_t type, std::string nom, std::function<std::string()> fournisseur) {
  std::lock_guard garde(E().verrou);
  // Replacing in place keeps at most one supplier for a type and name, whatever the case of the
  // name.
  for (RessourceProgramme& r : E().ressourcesProgramme)
    if (r.type == type && MemeNom(r.nom, nom)) {
      r.fournisseur = std::move(fournisseur);
      return;
    }
  E().ressourcesProgramme.push_back({type, std::move(nom), std::move(fournisseur)});
}

void DefinirChaineNumerotee(HandleModule module, std::uint32_t identifiant, std::string texte) {
  std::lock_guard garde(E().verrou);
  E().chaines[{module, identifiant}] = std::move(texte);
}

std::optional<std::string> RessourceModule(HandleModule module, std::uint32_t type, std::string_view nom) {
  std::function<std::string()> fournisseur;
  {
    std::lock_guard garde(E().verrou);
    auto it = E().donnees.find(module);
    if (it != E().donnees.end()) {
      for (const RessourceConteneur& r : it->second.ressources)
        if (r.type == type && MemeNom(r.nom, nom)) return r.octets;
      // An opened container answers for itself alone: a resource it lacks is not sought among the
      // program's.
      return std::nullopt;
    }
    if (!EstModuleProgramme(E(), module)) return std::nullopt;
    // The supplier is copied out so that it can be called once the lock is gone. Modules added by
    // AjouterModuleProgramme pass the check above but get nothing here.
    for (const RessourceProgramme& r : E().ressourcesProgramme)
      if (module == kModuleProgramme && r.type == type && MemeNom(r.nom, nom)) fournisseur = r.fournisseur;
  }
  // The supplier runs outside the lock: it may itself ask for resources.
  if (!fournisseur) return std::nullopt;
  return fournisseur();
}

std::string ChargerChaineNumerotee(HandleModule module, std::uint32_t identifiant) {
  {
    std::lock_guard garde(E().verrou);
    auto it = E().chaines.find({module, identifiant});
    if (it != E().chaines.end()) return it->second;
    // Only containers go on to the resource lookup, so a program module's strings come from the
    // table alone.
    if (!E().donnees.count(module)) return {};
  }
  return RessourceModule(module, kTypeChaines, std::to_string(identifiant)).value_or(std::string());
}

}  // namespace velcor::platform
