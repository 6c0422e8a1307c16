#include "foundation/ObjetAbonnant.h"

#include <algorithm>

namespace {

bool Contient(const TypeListeEventId& liste, TypeEventId id) {
  return std::find(liste.begin(), liste.end(), id) != liste.end();
}

bool EstTous(const TypeListeEventId& liste) {
  return ComparerListesEventId(liste, ListeEventIdTous()) == 0;
}

TypeEventId compteurEventId = 0;

}  // namespace

const TypeListeEventId& ListeEventIdVide() {
  static const TypeListeEventId vide;
  return vide;
}

const TypeListeEventId& ListeEventIdTous() {
  static const TypeListeEventId tous{-1};
  return tous;
}

int ComparerListesEventId(const TypeListeEventId& a, const TypeListeEventId& b) {
  for (TypeEventId id : a)
    if (!Contient(b, id)) return 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// ---- TObjetAbonnant -----------------------------------------------------------------------

TypeEventId TObjetAbonnant::NouvelEventId() { return ++compteurEventId; }

void TObjetAbonnant::Abonner(TObject* abonne, std::span<const TypeEventId> ids) {
  TypeListeEventId nouvelle(ids.begin(), ids.end());
  if (!abonnements_) abonnements_ = std::make_unique<TAssociationObjetTypeListeEventId>();
  const TypeListeEventId actuelle = abonnements_->Valeur(abonne);
  if (!EstTous(actuelle)) {
    TypeListeEventId union_ = actuelle;
    for (TypeEventId id : nouvelle)
      if (!Contient(union_, id)) union_.push_back(id);
    nouvelle.swap(union_);
  }
  abonnements_->Affecter(abonne, nouvelle);
}

void TObjetAbonnant::Desabonner(TObject* abonne) {
  if (abonnements_) abonnements_->SupprimerCle(abonne);
}

void TObjetAbonnant::Notifier(TypeEventId id, TObject* donnee) {
  if (!abonnements_) return;
  // Each step looks up the subscriber after the one just called, so a subscriber may
  // subscribe, unsubscribe (itself or another) or publish from its SurNotification: nobody
  // is called twice, and a subscriber removed meanwhile is not called.
  TObject* abonne = nullptr;
  TypeListeEventId liste;
  bool encore = abonnements_->EntreeApres(nullptr, abonne, liste);
  while (encore) {
    if (Contient(liste, id) || EstTous(liste)) {
      IObjetAbonne* interface = Supports<IObjetAbonne>(abonne);
      if (interface != nullptr && !interface->RecevoirNotification(this, id, donnee)) return;
    }
    TObject* precedent = abonne;
    encore = abonnements_->EntreeApres(&precedent, abonne, liste);
  }
}

bool TObjetAbonnant::AAbonnes() const { return abonnements_ && abonnements_->NombreCles() > 0; }

TypeListeEventId TObjetAbonnant::Abonnements(TObject* abonne) const {
  return abonnements_ ? abonnements_->Valeur(abonne) : ListeEventIdVide();
}

void* TObjetAbonnant::ObtenirInterface(const TGUID& iid) {
  if (iid == IObjetAbonnant::IID) return static_cast<IObjetAbonnant*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}

// ---- TObjetAbonne -------------------------------------------------------------------------

void TObjetAbonne::SAbonner(IObjetAbonnant* editeur, std::span<const TypeEventId> ids) {
  if (editeur != nullptr) editeur->Abonner(this, ids);
}

void TObjetAbonne::SeDesabonner(IObjetAbonnant* editeur) {
  if (editeur != nullptr) editeur->Desabonner(this);
}

bool TObjetAbonne::SurNotification(TObject*, TypeEventId, TObject*) { return true; }

void* TObjetAbonne::ObtenirInterface(const TGUID& iid) {
  if (iid == IObjetAbonne::IID) return static_cast<IObjetAbonne*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}
