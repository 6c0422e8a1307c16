#pragma once
// The general application classes between the root and the client: TApplicationDBVelcor listens
// to the verifiable objects' service, TApplicationCommuneVelcor shows errors and waits through
// the program's own message box and wait window, TApplicationTs adds nothing of its own.

#include "shell/ApplicationVelcor.h"

namespace velcor::shell {

class TApplicationDBVelcor : public TApplicationVelcor {
  VELCOR_CLASSE(TApplicationDBVelcor, TApplicationVelcor)
 public:
  // Subscribes to every event of the verifiable objects' service.
  TApplicationDBVelcor();
  ~TApplicationDBVelcor() override;

  // The service's error and change events go to the two reactions below (empty in this program).
  bool SurNotification(TObject* editeur, TypeEventId id, TObject* donnee) override;
  virtual void ReagirErreurVerifiables(TObject*) {}
  virtual void ReagirChangementVerifiables(TObject*) {}

 private:
  IObjetAbonnant* service_ = nullptr;
};

class TApplicationCommuneVelcor : public TApplicationDBVelcor {
  VELCOR_CLASSE(TApplicationCommuneVelcor, TApplicationDBVelcor)
 public:
  // The program's message box: interactive, Information, OK, shown at once.
  void AfficherErreur(const std::string& titre, const std::string& texte) override;
  // The program's wait window captioned with the program name, the title in its text panel and
  // the text in its trace, until the user presses its button (turned into "Fermer").
  void AfficherAttente(const std::string& titre, const std::string& texte) override;
};

class TApplicationTs : public TApplicationCommuneVelcor {
  VELCOR_CLASSE(TApplicationTs, TApplicationCommuneVelcor)
};

}  // namespace velcor::shell
