#pragma once
// The interfaces through which network orders are processed and exchanged. Each processing
// operation answers an error tree (TErreur) or nullptr for success.

#include "foundation/ObjetInterfacable.h"

class TErreur;

// Processes an order here.
class ITraitementLocal {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E120}");
  virtual TErreur* TraiterLocalement(TObject* ordre) = 0;

 protected:
  ~ITraitementLocal() = default;
};

// Processes an order with each of its interlocutors.
class IOrdreParDefaut {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E121}");
  virtual TErreur* TraiterParDefaut() = 0;

 protected:
  ~IOrdreParDefaut() = default;
};

// Sends an order as a request and answers its error.
class IEnvoiRequete {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E122}");
  virtual TErreur* EnvoyerOrdreRequete(TObject* ordre) = 0;

 protected:
  ~IEnvoiRequete() = default;
};

// The party that really sends orders (the client-server component).
class IInterlocuteurReseau {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E123}");
  // The order's error after the exchange; the caller owns it (an unadopted error tree goes
  // with the collector).
  virtual TErreur* EnvoyerOrdreReseauSynchrone(TObject* ordre) = 0;
  // Sends and returns at once.
  virtual void EnvoyerOrdreReseauAsynchrone(TObject* ordre) = 0;

 protected:
  ~IInterlocuteurReseau() = default;
};
