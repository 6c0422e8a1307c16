#include "foundation/Collectable.h"

#include "foundation/Arbre.h"

namespace {
const char* const kNomsOptionsCollecte[4] = {"OC_Globale", "OC_AvecDestruction", "OC_AvecTrace", "OC_AvecMessage"};
}

std::string TexteEnsembleOptions(uint8_t ensemble, const char* const (&noms)[4]) {
  std::string texte = "[";
  bool premier = true;
  for (int i = 0; i < 4;) {
    if ((ensemble & (1u << i)) == 0) {
      ++i;
      continue;
    }
    int fin = i;
    while (fin + 1 < 4 && (ensemble & (1u << (fin + 1))) != 0) ++fin;
    if (!premier) texte += ',';
    premier = false;
    texte += noms[i];
    if (fin > i) {
      texte += "..";
      texte += noms[fin];
    }
    i = fin + 1;
  }
  return texte + "]";
}

std::string TChaineCollectable::NomOption(int option) {
  if (option < 0 || option > 3) return "Inconnu";
  return kNomsOptionsCollecte[option];
}

std::string TChaineCollectable::TexteOptions(TypeOptionsCollecte options) {
  return TexteEnsembleOptions(options, kNomsOptionsCollecte);
}

void RassemblerErreur(TErreur*& racine, TErreur* erreurPartie, const char* operation) {
  if (erreurPartie == nullptr) return;
  if (racine == nullptr) racine = new TErreur(operation);
  racine->AjouterFils(erreurPartie);
}

TCustomCollectable::TCustomCollectable(bool possedeParties) : TListeObjetsInterfacable(possedeParties) {}

void TCustomCollectable::SetCollecteActive(bool active) {
  if (active == collecteActive_) return;
  collecteActive_ = active;
  if (SurChangementCollecte) SurChangementCollecte(this);
}

void TCustomCollectable::AjouterOptions(TypeOptionsCollecte options) {
  options_ = static_cast<TypeOptionsCollecte>(options_ | options);
  PropagerOptions(*this, &ICollectable::AjouterOptions, options);
}

void TCustomCollectable::RetirerOptions(TypeOptionsCollecte options) {
  options_ = static_cast<TypeOptionsCollecte>(options_ & ~options);
  PropagerOptions(*this, &ICollectable::RetirerOptions, options);
}

void TCustomCollectable::Collecter(TypeOptionsCollecte options, TErreur*& erreur) {
  if (!collecteActive_) return;
  const auto effectives = static_cast<TypeOptionsCollecte>(options & options_);
  if (effectives == 0) return;
  PasserLesParties(*this, &ICollectable::Collecter, effectives, erreur, "TCustomCollectable.Collecter");
  if (erreur != nullptr && SurErreur) SurErreur(this, erreur);
}

std::string TCustomCollectable::TracerProprietes(TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = traceur->EcrirePaire("Options", TChaineCollectable::TexteOptions(options_));
  return texte + traceur->EcrirePaire("CollecteActive", collecteActive_ ? "True" : "False");
}

std::string TCustomCollectable::TracerElements(bool detail, TCustomTraceur* traceur) {
  std::string texte;
  for (int i = 0; i < Count(); ++i) texte += TracerObjet(Items(i), detail, traceur);
  return texte;
}

std::string TCustomCollectable::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  return TracerBloc(
      *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
      [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
}

std::string TCustomCollectable::TexteCourt() { return TraceActive() ? Tracer(false, ObtenirTraceurParDefaut()) : std::string(); }

void* TCustomCollectable::ObtenirInterface(const TGUID& iid) {
  if (iid == ITracable::IID) return static_cast<ITracable*>(&Delegue());
  if (iid == ICollectable::IID) return static_cast<ICollectable*>(this);
  return TListeObjetsInterfacable::ObtenirInterface(iid);
}
