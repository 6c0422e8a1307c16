/*
 * Tracks resources whose totals have become stale and recomputes them later, singly or in a full
 * flush. The adding functions put record numbers into an object's set;
 * MettreAJourRessourceCourante takes out the current one, while MettreAJourRessources empties the
 * set step by step and then restores the table position saved at its start. The program's own
 * object recomputes through the accounting hook of ServicesRessources, which is tested at each
 * call, so it may be installed after this module starts.
 */
#include "data/tables/RessourcesAMettreAJour.h"

#include <memory>

#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

TMiseAJourRessources* MiseAJourRessources = nullptr;
TMiseAJourRessources* MiseAJourCourante = nullptr;
TCrochet<void(const std::string&, int32_t, const std::function<void()>&)> PatienterAvecCompteurMiseAJour{"PatienterAvecCompteurMiseAJour", "controls/Patienc3", SansEffet};

namespace {

std::unique_ptr<TMiseAJourRessources> objetProgramme;

uint32_t Courante() { return TableRessources != nullptr ? XiNumeroCourant(TableRessources) : 0; }

// One step of the flush: the highest stale number, recomputed when the resource still exists.
void Etape(TMiseAJourRessources* objet) {
  EnsembleCardinaux& e = objet->Ensemble;
  if (e.Nombre == 0) return;
  const uint32_t numero = e.Valeurs[e.Nombre - 1];
  if (TableRessources != nullptr && XiAllerA(TableRessources, numero) && objet->Routine) objet->Routine(0);
  // The number leaves the set even when its resource is gone or no routine is set; otherwise the
  // loop that runs until the set is empty would never end.
  EnsembleRetirer(numero, e);
}

}  // namespace

void ViderMiseAJour(TMiseAJourRessources* objet) {
  if (objet != nullptr) EnsembleLiberer(objet->Ensemble);
}

void ReinitialiserMiseAJour(TMiseAJourRessources* objet) {
  if (objet == nullptr) return;
  EnsembleLiberer(objet->Ensemble);
  EnsembleInitialiser(objet->Ensemble);
}

void AjouterRessourceAMettreAJour(uint32_t ressource, TMiseAJourRessources* objet) {
  if (objet != nullptr && ressource != 0) EnsembleAjouter(ressource, objet->Ensemble);
}

void AjouterRessourceCouranteAMettreAJour(TMiseAJourRessources* objet) {
  AjouterRessourceAMettreAJour(Courante(), objet);
}

bool AjouterRessourceEtGroupeAMettreAJour(void* objet) {
  auto* o = static_cast<TMiseAJourRessources*>(objet);
  AjouterRessourceCouranteAMettreAJour(o);
  if (SalleDansGroupeDeSalles()) AjouterRessourceAMettreAJour(GroupeDeSallesCourant(), o);
  return false;
}

void RetirerRessourceCouranteAMettreAJour(TMiseAJourRessources* objet) {
  if (objet != nullptr) EnsembleRetirer(Courante(), objet->Ensemble);
}

void MettreAJourRessourceCourante(TMiseAJourRessources* objet) {
  if (objet == nullptr || !objet->Routine || Courante() == 0) return;
  // The removal doubles as the staleness test: a second request for the same resource does nothing
  // until a change adds it again.
  if (EnsembleRetirer(Courante(), objet->Ensemble)) objet->Routine(0);
}

void MettreAJourRessources(TMiseAJourRessources* objet, bool avecFenetre) {
  if (objet == nullptr) return;
  SauverPositionRessources();
  // Kept so that a flush started inside another one hands MiseAJourCourante back to the outer
  // object.
  TMiseAJourRessources* precedent = MiseAJourCourante;
  MiseAJourCourante = objet;
  if (objet->Ensemble.Nombre > 0) {
    if (avecFenetre && PatienterAvecCompteurMiseAJour) {
      PatienterAvecCompteurMiseAJour(TraduireCle("SupMAJRessourceA") + " " + objet->Nom, objet->Ensemble.Nombre,
                                     [objet] { Etape(objet); });
    } else if (avecFenetre) {
      // The number of steps is fixed at the start, so entries added by the routine meanwhile can
      // leave the set non-empty; the loop without a window goes on until nothing is left.
      for (int32_t n = objet->Ensemble.Nombre; n > 0; --n) Etape(objet);
    } else {
      while (objet->Ensemble.Nombre > 0) Etape(objet);
    }
  }
  MiseAJourCourante = precedent;
  RestaurerPositionRessources();
}

void InitialiserModuleRessourcesAMettreAJour() {
  objetProgramme = std::make_unique<TMiseAJourRessources>();
  // "mettre à jour" in the system's code page.
  objetProgramme->Nom = "mettre \xE0 jour";
  objetProgramme->Routine = [](int32_t) {
    if (ServicesRessources.CalculerTotauxRessourceCourante) {
      ServicesRessources.CalculerTotauxRessourceCourante();
    }
  };
  EnsembleInitialiser(objetProgramme->Ensemble);
  MiseAJourRessources = objetProgramme.get();
}

void FinaliserModuleRessourcesAMettreAJour() {
  if (objetProgramme) EnsembleLiberer(objetProgramme->Ensemble);
  // Both global pointers are cleared before the owner releases the object, so neither is left
  // dangling.
  MiseAJourRessources = nullptr;
  MiseAJourCourante = nullptr;
  objetProgramme.reset();
}
