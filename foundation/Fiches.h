#pragma once
// Secondary forms are created with CreerFiche and released with DetruireFiche; their objects,
// and any object handed to DifererLiberation, are freed one step late, at the next CreerFiche,
// so that a form may ask for its own destruction from inside its event handlers.
// The service remembers the variables (references) that hold the forms, never the forms alone:
// a reference must outlive its registration (a member or a global, not a local).
// FermerToutesLesFiches closes every open form through the window services of platform/core.

#include "platform/core/Fenetres.h"

namespace velcor {

namespace fiches {
// Type-erased entry points behind the templates below; `variable` is the address of a T*
// reference and `liberer` frees *variable as a T and sets it to nullptr.
using Liberateur = void (*)(void* variable);
void Enregistrer(void* variable);
bool Oublier(void* variable);
bool Differer(void* variable, bool tientObjet, Liberateur liberer);
bool Annuler(void* variable, bool tientObjet);

template <class T>
void Liberer(void* variable) {
  T*& reference = *static_cast<T**>(variable);
  T* objet = reference;
  reference = nullptr;
  delete objet;
}
}  // namespace fiches

// Frees every object listed for deferred freeing, the last listed first, setting each
// reference to nullptr.
void LibererDifferes();

// First LibererDifferes; then creates the form into the reference when it holds none, and
// records the reference among the form variables.
template <class T>
void CreerFiche(T*& reference) {
  LibererDifferes();
  if (!reference) reference = new T();
  fiches::Enregistrer(&reference);
}

// True when the reference was recorded: it is forgotten and its form left for deferred freeing.
template <class T>
bool DetruireFiche(T*& reference) {
  if (!fiches::Oublier(&reference)) return false;
  fiches::Differer(&reference, reference != nullptr, &fiches::Liberer<T>);
  return true;
}

// True when added; false when the reference holds no object or is already listed.
template <class T>
bool DifererLiberation(T*& reference) {
  return fiches::Differer(&reference, reference != nullptr, &fiches::Liberer<T>);
}

// True when the reference was listed and is taken off (the caller frees the object itself).
template <class T>
bool AnnulerLiberationDifferee(T*& reference) {
  return fiches::Annuler(&reference, reference != nullptr);
}

// Gives every form of the screen the cancel result (2) and hides those not shown modally,
// except the form named "FicheProfile", the kept form (the main form when nullptr) and hidden
// forms other than "AttenteReponseServeur". True when at least one form was closed.
bool FermerToutesLesFiches(platform::Fenetre* conservee = nullptr);

}  // namespace velcor
