#pragma once
// The application object at the root of the class chain: the life of the process in one
// object. Executer runs Initialiser, then the run loop Boucler, and always Finaliser. Initialiser
// and Finaliser nest: only the outermost pair does the work. The run loop is the program's own:
// each turn it runs the registered services (the collector among them), calls the application's
// idle event when no message waits, then handles one message; when none was there it calls the
// idle routine (the main window's connection state machine) and sleeps until the next message,
// unless the idle routine asked to be called again at once. An exception of a message goes to
// the application's exception handler and the loop goes on. An exception that leaves
// Initialiser or the loop ends the run: it is written to the log and shown, and Executer
// answers a failure status for the process.
// TInstanceApplicationVelcor holds the one application object, made from the registered class
// on first use and freed by the class finalisation at the end of the program.

#include <QWidget>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjetAbonnant.h"
#include "foundation/RegistreClasses.h"
#include "shell/SourceMessages.h"

namespace velcor::shell {

// Raised by a start-up check that has already told the user why (the message is not shown
// twice); the run still ends with a failure status.
class EDemarrageRefuse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program as a system service. The client names no service, so the mode is always off:
// the service dispatcher of the system, which nothing stands in for here, is never started.
class TServiceNTVelcor : public TObject {
  VELCOR_CLASSE(TServiceNTVelcor, TObject)
 public:
  std::string NomService;
  std::string NomAffichage;
  std::string TexteStatut;
  bool StatutArrete = false;

  bool ModeService() const { return modeService_; }
  // On only when a name is set and the command line carries "-svc" or "/svc" (any case).
  void DeciderMode(const std::vector<std::string>& arguments);
  static bool CommutateurService(const std::vector<std::string>& arguments);

 private:
  bool modeService_ = false;
};

class TApplicationVelcor : public TObjetAbonne {
  VELCOR_CLASSE(TApplicationVelcor, TObjetAbonne)
 public:
  // Records the program name and the command line, and creates the service object.
  TApplicationVelcor();
  ~TApplicationVelcor() override;

  // The rest of the virtual constructor, once the whole object exists (the holder calls it):
  // names the service (InitialiserService) and decides its mode.
  virtual void Creer();
  // Names no service.
  virtual void InitialiserService() {}
  // The plain message of the class library.
  virtual void AfficherErreur(const std::string& titre, const std::string& texte);
  virtual void AfficherAttente(const std::string& titre, const std::string& texte);

  // Initialiser, then Boucler; Finaliser in every case. 0 for a normal end, 1 when an
  // exception left Initialiser, Boucler or Finaliser (written to the log and shown).
  int Executer();
  virtual void Initialiser();
  virtual void Finaliser();
  virtual void Boucler();

  // Ends the run loop after the current turn.
  void Terminer() { termine_ = true; }
  bool Termine() const { return termine_; }

  std::int32_t CompteurInitialisation() const { return compteur_; }
  const std::string& NomProgramme() const { return nomProgramme_; }
  TServiceNTVelcor& Service() { return *service_; }
  // The command line after the program's own name.
  const std::vector<std::string>& Arguments() const { return arguments_; }
  void DefinirArguments(std::vector<std::string> arguments) { arguments_ = std::move(arguments); }

  // The class library's main form (the first form created) and whether the loop shows it.
  QWidget* FichePrincipale = nullptr;
  bool AfficherFichePrincipale = true;

  // The application's own idle event, called when no message waits; nothing in the client sets it.
  std::function<void(TApplicationVelcor&)> SurInactiviteApplication;
  // The idle routine, called when a turn found no message; `fini` false asks for another turn
  // at once instead of sleeping until the next message.
  std::function<void(bool& fini)> SurInactivite;
  // Where the run loop takes its messages (Qt's queue unless a test gives another).
  void DefinirSourceMessages(std::unique_ptr<ISourceMessages> source) { source_ = std::move(source); }

  // Called after Executer has caught an exception and written it to the log; the default shows it
  // through AfficherErreur.
  virtual void SignalerEchec(const std::string& texte);
  // The log of the run's failures (standard error unless a test replaces it).
  std::function<void(const std::string&)> Journal;

 protected:
  // One turn of the run loop.
  void Tour();

 private:
  std::int32_t compteur_ = 0;
  std::string nomProgramme_;
  std::unique_ptr<TServiceNTVelcor> service_;
  std::vector<std::string> arguments_;
  std::unique_ptr<ISourceMessages> source_;
  bool termine_ = false;
};

// The class-level holder of the one application object.
class TInstanceApplicationVelcor : public TClasseFinalisable {
  VELCOR_CLASSE(TInstanceApplicationVelcor, TClasseFinalisable)
 public:
  static TInstanceApplicationVelcor& Detenteur();
  // The class to make on first use (a descendant of TApplicationVelcor).
  static void DefinirClasse(const TClasse* classe);
  static const TClasse* ClasseInstanciee();
  // The one object: made on first use from the registered class, with the holder registered for
  // the class finalisation that frees it. nullptr when no class is registered.
  static TApplicationVelcor* Instance();
  static bool Existe();

  void Finaliser() override;  // frees the object

 private:
  const TClasse* classe_ = nullptr;
  std::unique_ptr<TApplicationVelcor> instance_;
};

}  // namespace velcor::shell
