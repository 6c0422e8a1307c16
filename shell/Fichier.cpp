/*
 * Keeps the state of an open document and reports its changes through optional callbacks. Each
 * setter stores the new value before it calls the callback, so a handler reads the new state and
 * may set the same value again without looping.
 */
#include "shell/Fichier.h"

namespace velcor::shell {

std::string NormaliserRepertoire(const std::string& dossier) {
  // Must come first: back() on an empty string is undefined.
  if (dossier.empty()) return dossier;
  const char dernier = dossier.back();
  if (dernier != '/' && dernier != '\\') return dossier;
  // "/" and drive roots of three characters ("C:\") keep their separator.
  if (dossier.size() == 1 || (dossier.size() == 3 && dossier[1] == ':')) return dossier;
  // One separator goes, not a run of them: "data//" becomes "data/".
  return dossier.substr(0, dossier.size() - 1);
}

void TFichier::SetCharge(bool valeur) {
  if (valeur == charge_) return;
  charge_ = valeur;
  if (OnCharge) OnCharge(*this);
  if (!valeur) SetModifie(false);
}

void TFichier::SetModifie(bool valeur) {
  if (valeur == modifie_) return;
  modifie_ = valeur;
  if (OnModifie) OnModifie(*this);
}

void TFichier::SetActive(bool valeur, int argument) {
  if (valeur == active_) return;
  active_ = valeur;
  if (OnActivation) OnActivation(*this, valeur, argument);
}

void TFichier::SetRepertoire(const std::string& valeur) {
  // Normalised before the comparison, so "/data/" given after "/data" fires no event.
  const std::string dossier = NormaliserRepertoire(valeur);
  if (dossier == repertoire_) return;
  repertoire_ = dossier;
  if (OnNomFichier) OnNomFichier(*this);
}

void TFichier::SetNomFichier(const std::string& valeur) {
  if (valeur == nomFichier_) return;
  nomFichier_ = valeur;
  if (OnNomFichier) OnNomFichier(*this);
}

}  // namespace velcor::shell
