#pragma once
// The resources whose hour totals are stale. The totals in the transient fields of the resource
// records are costly to compute, so they are recomputed on demand: every change that can alter a
// resource's hours adds the resource to the set, a routine about to read a total asks for the
// recomputation of the current resource first, and the course screens can flush the whole set.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

// One update object: its name, its recomputation routine (called with 0 while the resource table
// stands on the resource) and the sorted set of stale resource record numbers.
struct TMiseAJourRessources {
  std::string Nom;
  std::function<void(int32_t)> Routine;
  EnsembleCardinaux Ensemble;
};

// The program's object (named "mettre à jour" at start-up, its routine the hour accounting's).
extern TMiseAJourRessources* MiseAJourRessources;
// The object being flushed, or nil.
extern TMiseAJourRessources* MiseAJourCourante;
// The counting wait window: shows the text and runs the step `nombre` times, counting down. With
// nothing installed the steps run without a window.
extern TCrochet<void(const std::string& texte, int32_t nombre, const std::function<void()>& etape)>
    PatienterAvecCompteurMiseAJour;

void ViderMiseAJour(TMiseAJourRessources* objet);
void ReinitialiserMiseAJour(TMiseAJourRessources* objet);
void AjouterRessourceCouranteAMettreAJour(TMiseAJourRessources* objet);
void AjouterRessourceAMettreAJour(uint32_t ressource, TMiseAJourRessources* objet);
// Walk routine (data: the object): the current resource and, for a room in a room group, the group.
bool AjouterRessourceEtGroupeAMettreAJour(void* objet);
void RetirerRessourceCouranteAMettreAJour(TMiseAJourRessources* objet);
// Calls the routine when the object has one, the current resource exists and was stale.
void MettreAJourRessourceCourante(TMiseAJourRessources* objet);
// Recomputes every stale resource, highest record number first; a resource deleted meanwhile is
// dropped without a call.
void MettreAJourRessources(TMiseAJourRessources* objet, bool avecFenetre);

void InitialiserModuleRessourcesAMettreAJour();
void FinaliserModuleRessourcesAMettreAJour();
