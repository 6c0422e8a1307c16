#pragma once
// Temporary objects and the collector. An object that nobody keeps yet (a visitor, an error
// tree not yet adopted) is handed to the collector, a level-1 application service that frees,
// at each turn of the main loop, every object it holds, in the order they were handed over.
// An object adopted meanwhile takes itself back; every temporary object takes itself back
// when it is freed, so nothing is freed twice.

#include "foundation/ServiceVelcor.h"

#include <memory>

class IRamassable {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{397ECA05-205C-468F-B884-4B81E979DA40}");
  virtual void Ramasser() = 0;       // hands the object to the collector
  virtual void NePlusRamasser() = 0; // takes it back, without freeing it
  virtual bool EstRamasse() = 0;     // true while the collector holds it

 protected:
  ~IRamassable() = default;
};

// An object handed to the collector at its creation when asked.
class TObjetTemporaire : public TObjetInterfacable {
  VELCOR_CLASSE(TObjetTemporaire, TObjetInterfacable)
 public:
  explicit TObjetTemporaire(bool ramasser);
  ~TObjetTemporaire() override;

  void Ramasser();
  void NePlusRamasser();
  bool EstRamasse() const;
};

// The collector's service: "TRamasseMiettes", level 1, owning the objects it holds.
class TServiceRamasseMiettes : public TServiceObjets {
  VELCOR_CLASSE(TServiceRamasseMiettes, TServiceObjets)
 public:
  explicit TServiceRamasseMiettes(TServiceObjetsApp* proprietaire);
  ~TServiceRamasseMiettes() override;

  // Frees the held objects, first handed first, until none is left (objects handed over by
  // the destructors it triggers included); answers nullptr.
  TObject* Traiter() override;
};

// The collector's holder class.
class TRamasseMiettes : public TServiceObjetsApp {
  VELCOR_CLASSE(TRamasseMiettes, TServiceObjetsApp)
 public:
  static TRamasseMiettes& Detenteur();

  TServiceObjets* CreerService() override;
  TServiceObjets* Service() const override { return service_; }
  void SetService(TServiceObjets* service) override { service_ = service; }
  // Makes the collector on first use; a collectable handed over stops collecting.
  bool Ajouter(TObject* objet) override;

 private:
  TServiceObjets* service_ = nullptr;
};

// Who frees what a function returns: a raw pointer to an object the function made is a
// temporary handed to the collector, which the caller may use until the next turn of the main
// loop and never frees as such; a caller that keeps it longer adopts it, which takes it back
// from the collector and gives it to the caller. (A std::unique_ptr result is the caller's; a
// pointer to an object that already existed is a loan.)
template <class T>
std::unique_ptr<T> Adopter(T* temporaire) {
  if (temporaire != nullptr) temporaire->NePlusRamasser();
  return std::unique_ptr<T>(temporaire);
}
