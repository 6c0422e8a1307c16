/*
 * Runs services in turns and ties their lifetime to their holders. A holder's Instance makes the
 * service, stores it, then registers it by level, which activates it; ExecuterTout later calls
 * Executer on one level after another, and Executer publishes what Traiter returns. Holders and
 * level lists store bare pointers, so a service that is destroyed takes itself out of both. The
 * event ids are 0 until InitialiserModuleServiceVelcor has run, so it must come before
 * subscriptions.
 */
#include "foundation/ServiceVelcor.h"

#include <algorithm>
#include <cstdio>

TypeEventId EventActivationService = 0;
TypeEventId EventResultatService = 0;

namespace {

void RapporterSurErreurStandard(TServiceVelcor& service, std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Service %s : %s\n", service.Nom().c_str(), e.what());
  } catch (...) {
    std::fprintf(stderr, "Service %s : exception\n", service.Nom().c_str());
  }
}

}  // namespace

TServicesApplication::RapporteurException TServicesApplication::Rapporteur = RapporterSurErreurStandard;

// ---------------------------------------------------------------------------------------
// TServiceVelcor

TServiceVelcor::TServiceVelcor(std::string nom, uint8_t niveau) : nom_(std::move(nom)), niveau_(niveau) {}

// The flag is cleared directly, without SetActif, so destruction publishes no activation event.
// Leaving the level lists here keeps ExecuterTout from reaching a freed service.
TServiceVelcor::~TServiceVelcor() {
  actif_ = false;
  TServicesApplication::Desenregistrer(this);
}

void TServiceVelcor::SetActif(bool actif) {
  if (actif == actif_) return;
  actif_ = actif;
  Notifier(EventActivationService, nullptr);
}

TObject* TServiceVelcor::Executer() {
  if (!actif_ || enCours_) return nullptr;
  enCours_ = true;
  // The guard lives until the function returns, so the running flag still covers the publication:
  // a subscriber that calls Executer again from EventResultatService gets nullptr instead of a
  // nested run.
  struct FinDeTravail {
    bool& enCours;
    ~FinDeTravail() { enCours = false; }
  } fin{enCours_};
  TObject* resultat = Traiter();
  if (resultat != nullptr) Notifier(EventResultatService, resultat);
  return resultat;
}

void TServiceVelcor::Terminer() {
  if (termine_) return;
  // Marked before the work, so a call to Terminer from inside that last run, or a second one
  // later, returns at once.
  termine_ = true;
  try {
    Executer();
  } catch (...) {  // a destructor lets nothing out
    if (TServicesApplication::Rapporteur != nullptr) TServicesApplication::Rapporteur(*this, std::current_exception());
  }
  actif_ = false;
}

void* TServiceVelcor::ObtenirInterface(const TGUID& iid) {
  if (iid == IServiceVelcor::IID) return static_cast<IServiceVelcor*>(this);
  return TObjetAbonnant::ObtenirInterface(iid);
}

// ---------------------------------------------------------------------------------------
// TServiceObjets

TServiceObjets::TServiceObjets(std::string nom, TServiceObjetsApp* proprietaire, uint8_t niveau,
                               bool possedeObjets)
    : TServiceVelcor(std::move(nom), niveau),
      proprietaire_(proprietaire),
      liste_(std::make_unique<TListeObjetsInterfacable>(possedeObjets)) {}

TServiceObjets::~TServiceObjets() {
  // The holder forgets its singleton first: objects freed with the list that take themselves
  // back from the service find no service.
  if (proprietaire_ != nullptr && proprietaire_->Service() == this) proprietaire_->SetService(nullptr);
  // unique_ptr::reset empties the pointer before it deletes the list, so an object that calls back
  // while being freed meets the null checks of Ajouter, Retirer and PositionDe.
  liste_.reset();
}

bool TServiceObjets::Ajouter(TObject* objet) {
  if (!liste_ || liste_->IndexOf(objet) >= 0) return false;
  liste_->Add(objet);
  return true;
}

bool TServiceObjets::Retirer(TObject* objet) {
  if (!liste_) return false;
  return liste_->Extract(objet) != nullptr;
}

int TServiceObjets::PositionDe(const TObject* objet) const {
  if (!liste_) return -2;
  return liste_->IndexOf(objet);
}

// ---------------------------------------------------------------------------------------
// TServiceInterfaces

TServiceInterfaces::TServiceInterfaces(std::string nom, TServiceInterfacesApp* proprietaire, uint8_t niveau)
    : TServiceVelcor(std::move(nom), niveau), proprietaire_(proprietaire) {}

TServiceInterfaces::~TServiceInterfaces() {
  if (proprietaire_ != nullptr && proprietaire_->Service() == this) proprietaire_->SetService(nullptr);
}

bool TServiceInterfaces::Ajouter(TObject* objet) {
  if (objet == nullptr || std::find(elements_.begin(), elements_.end(), objet) != elements_.end()) return false;
  elements_.push_back(objet);
  return true;
}

bool TServiceInterfaces::Retirer(TObject* objet) {
  const auto it = std::find(elements_.begin(), elements_.end(), objet);
  if (it == elements_.end()) return false;
  elements_.erase(it);
  return true;
}

TObject* TServiceInterfaces::Element(int index) const {
  if (index < 0 || index >= Nombre()) return nullptr;
  return elements_[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------------------
// Holders

template <class S>
void TDetenteurService<S>::Finaliser() {
  // Read, forget, then delete: the service's destructor finds that the holder no longer names it,
  // and code that asks the holder meanwhile gets no half-destroyed service.
  S* service = this->Service();
  SetService(nullptr);
  delete service;
}

template <class S>
S* TDetenteurService<S>::Instance() {
  if (S* service = this->Service()) return service;
  S* service = CreerService();
  // Stored before registration because Enregistrer activates the service and so publishes an
  // event; a subscriber that calls Instance at that moment gets this service, not a second one.
  SetService(service);
  TServicesApplication::Enregistrer(service);
  EnregistrerClasseFinalisable(this);
  return service;
}

template <class S>
bool TDetenteurService<S>::Ajouter(TObject* objet) {
  return Instance()->Ajouter(objet);
}

template <class S>
bool TDetenteurService<S>::Retirer(TObject* objet) {
  S* service = this->Service();
  return service != nullptr && service->Retirer(objet);
}

// The template bodies live in this unit, so both kinds are instantiated here; a holder over
// another service type needs its own line to link.
template class TDetenteurService<TServiceObjets>;
template class TDetenteurService<TServiceInterfaces>;

int TServiceObjetsApp::PositionDe(const TObject* objet) const {
  const TServiceObjets* service = Service();
  return service != nullptr ? service->PositionDe(objet) : -3;
}


// ---------------------------------------------------------------------------------------
// TServicesApplication

TServicesApplication& TServicesApplication::Detenteur() {
  static TServicesApplication detenteur;
  return detenteur;
}

bool TServicesApplication::Enregistrer(TServiceVelcor* service) {
  if (service == nullptr) return false;
  TServicesApplication& d = Detenteur();
  if (!d.niveaux_) {
    EnregistrerClasseFinalisable(&d);
    d.niveaux_ = std::make_unique<std::array<std::vector<TServiceVelcor*>, kNiveaux>>();
  }
  // Levels past the last share the last list: a service of level 7 goes to min(7, 2) = 2.
  const int niveau = std::min<int>(service->Niveau(), kNiveaux - 1);
  for (int n = 0; n < kNiveaux; ++n) {
    if (n == niveau) continue;
    auto& liste = (*d.niveaux_)[static_cast<size_t>(n)];
    liste.erase(std::remove(liste.begin(), liste.end(), service), liste.end());
  }
  auto& liste = (*d.niveaux_)[static_cast<size_t>(niveau)];
  // A service already in its list keeps its place and its flag: registering it again does not wake
  // one that was deactivated.
  if (std::find(liste.begin(), liste.end(), service) != liste.end()) return false;
  liste.push_back(service);
  service->SetActif(true);
  return true;
}

void TServicesApplication::Desenregistrer(TServiceVelcor* service) {
  TServicesApplication& d = Detenteur();
  if (!d.niveaux_) return;
  for (auto& liste : *d.niveaux_) liste.erase(std::remove(liste.begin(), liste.end(), service), liste.end());
}

void TServicesApplication::ExecuterTout() {
  TServicesApplication& d = Detenteur();
  if (!d.niveaux_) return;
  for (auto& liste : *d.niveaux_) {
    // A service registered in this level during the walk waits for the next turn, while one added
    // to a higher level still runs in this turn. Indexing, unlike iterators, survives the growth
    // of the vector.
    const size_t nombre = liste.size();
    // A service that goes during the walk leaves the list: the bound is checked each time.
    for (size_t i = 0; i < nombre && i < liste.size(); ++i) {
      TServiceVelcor* service = liste[i];
      try {
        service->Executer();
      } catch (...) {
        if (Rapporteur != nullptr) Rapporteur(*service, std::current_exception());
      }
    }
  }
}

void TServicesApplication::DesactiverTout() {
  TServicesApplication& d = Detenteur();
  if (!d.niveaux_) return;
  for (auto& liste : *d.niveaux_)
    for (size_t i = 0; i < liste.size(); ++i) liste[i]->SetActif(false);
}

// Returns the live list, not a copy: it changes as services come and go, and dies with Finaliser.
// An unknown level gets a shared empty list, so the reference stays valid.
const std::vector<TServiceVelcor*>& TServicesApplication::Niveau(int niveau) {
  static const std::vector<TServiceVelcor*> vide;
  TServicesApplication& d = Detenteur();
  if (!d.niveaux_ || niveau < 0 || niveau >= kNiveaux) return vide;
  return (*d.niveaux_)[static_cast<size_t>(niveau)];
}

// Destroys the lists, not the services; a service that goes afterwards finds no lists and
// Desenregistrer returns at once.
void TServicesApplication::Finaliser() { niveaux_.reset(); }

void InitialiserModuleServiceVelcor() {
  EventActivationService = TObjetAbonnant::NouvelEventId();
  EventResultatService = TObjetAbonnant::NouvelEventId();
}

void FinaliserModuleServiceVelcor() {}
