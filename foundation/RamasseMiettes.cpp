/*
 * Holds objects in the collector's list and frees them in turn, working through the one
 * TRamasseMiettes that Detenteur builds on first use. TObjetTemporaire joins that list and leaves
 * it through the holder, its destructor included, while Traiter empties it from the front.
 */
#include "foundation/RamasseMiettes.h"

#include "foundation/Collectable.h"

TObjetTemporaire::TObjetTemporaire(bool ramasser) {
  if (ramasser) Ramasser();
}

TObjetTemporaire::~TObjetTemporaire() { NePlusRamasser(); }

void TObjetTemporaire::Ramasser() { TRamasseMiettes::Detenteur().Ajouter(this); }

void TObjetTemporaire::NePlusRamasser() { TRamasseMiettes::Detenteur().Retirer(this); }

bool TObjetTemporaire::EstRamasse() const { return TRamasseMiettes::Detenteur().PositionDe(this) >= 0; }

TServiceRamasseMiettes::TServiceRamasseMiettes(TServiceObjetsApp* proprietaire)
    : TServiceObjets("TRamasseMiettes", proprietaire, 1, true) {}

TServiceRamasseMiettes::~TServiceRamasseMiettes() { Terminer(); }

TObject* TServiceRamasseMiettes::Traiter() {
  TListeObjetsInterfacable* liste = Liste();
  while (liste != nullptr && liste->Count() > 0) {
    TObject* objet = liste->First();
    // Taken out of the list before it is freed, since a destructor such as TObjetTemporaire's
    // reaches back into the collector.
    liste->Extract(objet);
    delete objet;
  }
  return nullptr;
}

TRamasseMiettes& TRamasseMiettes::Detenteur() {
  static TRamasseMiettes detenteur;
  return detenteur;
}

TServiceObjets* TRamasseMiettes::CreerService() { return new TServiceRamasseMiettes(this); }

bool TRamasseMiettes::Ajouter(TObject* objet) {
  if (ICollectable* collectable = Supports<ICollectable>(objet)) collectable->SetCollecteActive(false);
  return TServiceObjetsApp::Ajouter(objet);
}
