/*
 * Keeps the application object subscribed to the verifiable objects' service between its
 * construction and destruction, and sends errors and waits to the program's own dialogs.
 * Notifications enter through SurNotification, which calls the matching reaction and then passes
 * them up to the base class.
 */
#include "shell/ApplicationCommune.h"

#include "controls/EcranPatience.h"
#include "controls/VclDialogue.h"
#include "foundation/ServiceVelcor.h"
#include "foundation/Verification.h"

namespace velcor::shell {

namespace {

TServiceVelcor* ServiceVerifiables(bool creer) {
  TServiceVerifiablesApplication& detenteur = TServiceVerifiablesApplication::Detenteur();
  return creer ? detenteur.Instance() : detenteur.Service();
}

}  // namespace

TApplicationDBVelcor::TApplicationDBVelcor() {
  if (TServiceVelcor* service = ServiceVerifiables(true)) {
    service->Abonner(this, ListeEventIdTous());
    service_ = service;
  }
}

TApplicationDBVelcor::~TApplicationDBVelcor() {
  // The service may have gone first, at the end of the program: only the one still there is told.
  TServiceVelcor* service = ServiceVerifiables(false);
  // service_ is compared and not dereferenced, so it may point to a service already gone. A
  // different service found here was never subscribed to by this object, so it is left alone.
  if (service && static_cast<IObjetAbonnant*>(service) == service_) service->Desabonner(this);
}

bool TApplicationDBVelcor::SurNotification(TObject* editeur, TypeEventId id, TObject* donnee) {
  // A reaction does not consume the event: the base class receives it too, and its answer is the
  // one returned.
  if (id == EventErreurVerification) ReagirErreurVerifiables(donnee);
  if (id == EventActivationService) ReagirChangementVerifiables(donnee);
  return TApplicationVelcor::SurNotification(editeur, id, donnee);
}

void TApplicationCommuneVelcor::AfficherErreur(const std::string& titre, const std::string& texte) {
  controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk, nullptr, 0, 0, 0, true);
}

void TApplicationCommuneVelcor::AfficherAttente(const std::string& titre, const std::string& texte) {
  controls::AfficherRapportFinTraitement(NomProgramme(), titre, texte);
}

}  // namespace velcor::shell
