#pragma once
// Application services: named objects whose work (Traiter) runs once per turn of the main
// loop while they are active. Each is the singleton of a holder class, made on first use by
// the holder's Instance and registered by level in TServicesApplication, whose ExecuterTout
// runs every level-0 service, then level 1, then level 2. A service publishes its activation
// changes and the objects its work produces.

#include "foundation/ObjetAbonnant.h"
#include "foundation/RegistreClasses.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

// Allocated at the unit's initialisation, in this order.
extern TypeEventId EventActivationService;  // the active flag changed; no object
extern TypeEventId EventResultatService;    // the work produced the published object

class IServiceVelcor {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual const std::string& Nom() const = 0;
  virtual uint8_t Niveau() const = 0;
  virtual bool Actif() const = 0;
  virtual void SetActif(bool actif) = 0;
  virtual TObject* Executer() = 0;

 protected:
  ~IServiceVelcor() = default;
};

class TServiceVelcor : public TObjetAbonnant, public IServiceVelcor {
  VELCOR_CLASSE(TServiceVelcor, TObjetAbonnant)
 public:
  // Inactive and not running.
  TServiceVelcor(std::string nom, uint8_t niveau);
  ~TServiceVelcor() override;

  const std::string& Nom() const override { return nom_; }
  uint8_t Niveau() const override { return niveau_; }
  bool Actif() const override { return actif_; }
  bool EnCours() const { return enCours_; }
  // Publishes EventActivationService when the flag changes.
  void SetActif(bool actif) override;
  // Nothing (nullptr) when inactive or already running; otherwise runs Traiter and publishes
  // its object. The running flag is cleared however Traiter ends.
  TObject* Executer() override;

  // The service's work; its answer, if any, is published and left to the subscribers.
  virtual TObject* Traiter() = 0;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
  // The last run of a service that goes: Executer once more (an active collector frees what it
  // still holds), then inactive without publishing. The destructor of every concrete service
  // calls it first, while its own Traiter still exists.
  void Terminer();

 private:
  std::string nom_;
  uint8_t niveau_;
  bool enCours_ = false;
  bool actif_ = false;
  bool termine_ = false;
};

class TServiceObjetsApp;
class TServiceInterfacesApp;

// A service over a list of objects, owned when asked at creation.
class TServiceObjets : public TServiceVelcor {
  VELCOR_CLASSE(TServiceObjets, TServiceVelcor)
 public:
  TServiceObjets(std::string nom, TServiceObjetsApp* proprietaire, uint8_t niveau, bool possedeObjets);
  ~TServiceObjets() override;

  TServiceObjetsApp* Proprietaire() const { return proprietaire_; }
  // Adds unless present; true when added.
  virtual bool Ajouter(TObject* objet);
  // Takes out without freeing; true when it was there.
  virtual bool Retirer(TObject* objet);
  // Its position, -1 when absent, -2 when the service has no list.
  int PositionDe(const TObject* objet) const;

 protected:
  TListeObjetsInterfacable* Liste() { return liste_.get(); }

 private:
  TServiceObjetsApp* proprietaire_;
  std::unique_ptr<TListeObjetsInterfacable> liste_;
};

// A service over a list of objects reached by their interfaces; never owned.
class TServiceInterfaces : public TServiceVelcor {
  VELCOR_CLASSE(TServiceInterfaces, TServiceVelcor)
 public:
  TServiceInterfaces(std::string nom, TServiceInterfacesApp* proprietaire, uint8_t niveau);
  ~TServiceInterfaces() override;

  TServiceInterfacesApp* Proprietaire() const { return proprietaire_; }
  virtual bool Ajouter(TObject* objet);
  virtual bool Retirer(TObject* objet);
  int Nombre() const { return static_cast<int>(elements_.size()); }
  TObject* Element(int index) const;  // nullptr outside 0..Nombre-1

 private:
  TServiceInterfacesApp* proprietaire_;
  std::vector<TObject*> elements_;
};

// Holder classes: never instantiated for themselves; the one object of each concrete holder
// stands for the class (Detenteur) and keeps the program-wide singleton of its service. Both
// kinds of holder share this body over their kind of service.
template <class S>
class TDetenteurService : public TClasseFinalisable {
 public:
  void Finaliser() override;  // frees the singleton
  virtual S* CreerService() = 0;
  virtual S* Service() const = 0;
  virtual void SetService(S* service) = 0;
  // The singleton, made, registered and activated on first use.
  S* Instance();
  virtual bool Ajouter(TObject* objet);
  virtual bool Retirer(TObject* objet);  // false when there is no singleton
};

class TServiceObjetsApp : public TDetenteurService<TServiceObjets> {
  VELCOR_CLASSE(TServiceObjetsApp, TClasseFinalisable)
 public:
  int PositionDe(const TObject* objet) const;  // -3 when there is no singleton
};

class TServiceInterfacesApp : public TDetenteurService<TServiceInterfaces> {
  VELCOR_CLASSE(TServiceInterfacesApp, TClasseFinalisable)
};

// The registered services by level, run by the main loop.
class TServicesApplication : public TClasseFinalisable {
  VELCOR_CLASSE(TServicesApplication, TClasseFinalisable)
 public:
  static constexpr int kNiveaux = 3;
  static TServicesApplication& Detenteur();

  // Into the list of its level (out of the others); activates it when added. True when added.
  static bool Enregistrer(TServiceVelcor* service);
  // Takes the service out of every level (a service does it when it goes).
  static void Desenregistrer(TServiceVelcor* service);
  // Runs each level's services, 0 then 1 then 2, over the count of each level taken when the
  // level starts. An exception of one service's work goes to the reporter and the turn goes on.
  static void ExecuterTout();
  // Deactivates every registered service (the main loop's end).
  static void DesactiverTout();
  static const std::vector<TServiceVelcor*>& Niveau(int niveau);

  void Finaliser() override;  // forgets the lists

  // Receives an exception raised by a service's work; the default writes it on stderr. The
  // application installs its own exception handler here.
  using RapporteurException = void (*)(TServiceVelcor& service, std::exception_ptr exception);
  static RapporteurException Rapporteur;

 private:
  std::unique_ptr<std::array<std::vector<TServiceVelcor*>, kNiveaux>> niveaux_;
};

void InitialiserModuleServiceVelcor();
void FinaliserModuleServiceVelcor();
