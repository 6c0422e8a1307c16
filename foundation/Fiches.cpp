/*
 * Tracks two program-wide lists of reference addresses: those holding created forms, and those
 * whose objects await freeing, each with its freeing routine. Destroying a form moves its
 * reference from the first list to the second, which LibererDifferes empties. Closing the open
 * forms is separate and goes through the window services without touching either list.
 */
#include "foundation/Fiches.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace velcor {

namespace {

struct Differe {
  // Address of the reference, not of the object: the object is looked up through it only when
  // freed.
  void* variable;
  fiches::Liberateur liberer;
};

// Both lists exist only while they hold something, as the program expects of them.
std::unique_ptr<std::vector<void*>> variablesFiches;
std::unique_ptr<std::vector<Differe>> differes;

constexpr int ResultatAnnuler = 2;

}  // namespace

namespace fiches {

void Enregistrer(void* variable) {
  if (!variablesFiches) variablesFiches = std::make_unique<std::vector<void*>>();
  // A reference created into twice stays recorded once, so one DetruireFiche releases it.
  if (std::find(variablesFiches->begin(), variablesFiches->end(), variable) ==
      variablesFiches->end())
    variablesFiches->push_back(variable);
}

bool Oublier(void* variable) {
  if (!variablesFiches) return false;
  auto it = std::find(variablesFiches->begin(), variablesFiches->end(), variable);
  if (it == variablesFiches->end()) return false;
  variablesFiches->erase(it);
  if (variablesFiches->empty()) variablesFiches.reset();
  return true;
}

// Duplicates are recognised by the reference's address, so the object it holds plays no part in
// the comparison.
bool Differer(void* variable, bool tientObjet, Liberateur liberer) {
  if (!tientObjet) return false;
  if (!differes) differes = std::make_unique<std::vector<Differe>>();
  for (const Differe& d : *differes)
    if (d.variable == variable) return false;
  differes->push_back({variable, liberer});
  return true;
}

bool Annuler(void* variable, bool tientObjet) {
  if (!tientObjet || !differes) return false;
  auto it = std::find_if(differes->begin(), differes->end(),
                         [variable](const Differe& d) { return d.variable == variable; });
  if (it == differes->end()) return false;
  differes->erase(it);
  if (differes->empty()) differes.reset();
  return true;
}

}  // namespace fiches

void LibererDifferes() {
  // The list is taken first: a destructor may itself defer or create.
  std::unique_ptr<std::vector<Differe>> liste = std::move(differes);
  // Whatever is deferred during the loop below goes into a new list and waits for the next call.
  if (!liste) return;
  for (auto it = liste->rbegin(); it != liste->rend(); ++it) it->liberer(it->variable);
}

bool FermerToutesLesFiches(platform::Fenetre* conservee) {
  platform::ServicesFenetres* services = platform::Fenetres();
  if (!services) return false;
  // Without a main form either, conservee stays null and spares no form.
  if (!conservee) conservee = services->FichePrincipale();
  bool fermee = false;
  for (platform::Fenetre* f : services->Fiches()) {
    if (f == conservee) continue;
    const std::string nom = services->Nom(f);
    if (nom == "FicheProfile") continue;
    if (!services->EstVisible(f) && nom != "AttenteReponseServeur") continue;
    // Read before the result is set, so the decision to hide rests on the state the form had on
    // arrival.
    const bool modale = services->EstModale(f);
    services->DefinirResultatModal(f, ResultatAnnuler);
    if (!modale) services->Masquer(f);
    fermee = true;
  }
  return fermee;
}

}  // namespace velcor
