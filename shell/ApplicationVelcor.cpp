/*
 * Runs the process from start-up to exit status and owns the single application object.
 * TInstanceApplicationVelcor makes that object from the registered class and calls Creer on it;
 * Executer then takes it through Initialiser, Boucler and Finaliser, turning escaped exceptions
 * into a log line, a message and status 1. Boucler repeats Tour until Terminer sets the shared end
 * flag.
 */
#include "shell/ApplicationVelcor.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "controls/ExceptionApplication.h"
#include "foundation/ServiceVelcor.h"
#include "platform/core/Programme.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/ServicesFenetresQt.h"

namespace velcor::shell {

namespace {

// Lowers the ASCII letters only, which is enough for the switch it is compared with and does not
// depend on the locale.
std::string SansCasse(std::string texte) {
  for (char& c : texte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texte;
}

std::string TexteException(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Exception inconnue";
  }
}

void JournalErreurStandard(const std::string& ligne) {
  const QByteArray utf8 = platform::VersQString(ligne).toUtf8();
  std::fprintf(stderr, "%s\n", utf8.constData());
  std::fflush(stderr);
}

}  // namespace

bool TServiceNTVelcor::CommutateurService(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments)
    if (argument.size() == 4 && (argument[0] == '-' || argument[0] == '/') && SansCasse(argument.substr(1)) == "svc")
      return true;
  return false;
}

void TServiceNTVelcor::DeciderMode(const std::vector<std::string>& arguments) {
  // The account a named service runs under cannot be asked of this system: the switch decides.
  modeService_ = (!NomService.empty() || !NomAffichage.empty()) && CommutateurService(arguments);
}

TApplicationVelcor::TApplicationVelcor() : service_(std::make_unique<TServiceNTVelcor>()) {
  std::string chemin = platform::CheminProgramme();
  const std::size_t barre = chemin.rfind('/');
  // Cuts the path to a bare name: "/opt/app/client.bin" gives "client" and "a.b.c" gives "a.b". A
  // dot in first position is not an extension, so ".client" stays whole.
  if (barre != std::string::npos) chemin.erase(0, barre + 1);
  const std::size_t point = chemin.rfind('.');
  nomProgramme_ = point == std::string::npos || point == 0 ? chemin : chemin.substr(0, point);
  // Without a Qt application object the argument list stays empty. Index 0 is skipped because it
  // holds the program's own name.
  if (QCoreApplication::instance()) {
    const QStringList liste = QCoreApplication::arguments();
    for (qsizetype i = 1; i < liste.size(); ++i) arguments_.push_back(platform::DepuisQString(liste[i]));
  }
  Journal = JournalErreurStandard;
}

TApplicationVelcor::~TApplicationVelcor() = default;

void TApplicationVelcor::Creer() {
  InitialiserService();
  service_->DeciderMode(arguments_);
}

void TApplicationVelcor::AfficherErreur(const std::string& titre, const std::string& texte) {
  QMessageBox::information(nullptr, platform::VersQString(titre), platform::VersQString(texte));
}

void TApplicationVelcor::AfficherAttente(const std::string& titre, const std::string& texte) {
  QMessageBox::information(nullptr, platform::VersQString(titre), platform::VersQString(texte));
}

void TApplicationVelcor::SignalerEchec(const std::string& texte) {
  try {
    AfficherErreur(nomProgramme_, texte);
  } catch (...) {
    // The failure is in the log already; a message that cannot be shown changes nothing.
  }
}

int TApplicationVelcor::Executer() {
  int statut = 0;
  // Shared by both catch blocks below. The exception is rethrown once just to learn its type:
  // EDemarrageRefuse is still logged and still gives status 1, but opens no second message.
  auto echec = [this, &statut](std::exception_ptr exception) {
    statut = 1;
    bool dejaMontre = false;
    try {
      std::rethrow_exception(exception);
    } catch (const EDemarrageRefuse&) {
      dejaMontre = true;
    } catch (...) {
    }
    const std::string texte = TexteException(exception);
    if (Journal) Journal(nomProgramme_ + " : " + texte);
    if (!dejaMontre) SignalerEchec(texte);
  };
  try {
    Initialiser();
    Boucler();
  } catch (...) {
    echec(std::current_exception());
  }
  // A separate try, so the clean-up runs after a failed start or loop too, and its own failure is
  // reported as well as the first one.
  try {
    Finaliser();
  } catch (...) {
    echec(std::current_exception());
  }
  return statut;
}

void TApplicationVelcor::Initialiser() {
  // The service mode is always off in this program (no service is named), and Qt has no
  // reaction of its own to the end of the session that would need to be held back.
  if (compteur_++ == 0 && QCoreApplication::instance()) platform::InstallerServicesFenetresQt();
}

void TApplicationVelcor::Finaliser() {
  // The count is tested before it goes down, so 1 means the outermost pair is closing. The guard
  // on the next line keeps it from going negative when Initialiser failed before counting.
  if (compteur_ == 1 && service_) service_->TexteStatut.clear();
  if (compteur_ > 0) --compteur_;
}

void TApplicationVelcor::Tour() {
  // This call stands outside the try: an exception it lets through ends the run, while one from a
  // message or an idle routine goes to the handler and the loop continues.
  TServicesApplication::ExecuterTout();
  try {
    if (source_->FileVide() && SurInactiviteApplication) SurInactiviteApplication(*this);
    if (!source_->TraiterMessage()) {
      bool fini = true;
      if (SurInactivite) SurInactivite(fini);
      // fini starts true, so without an idle routine the loop sleeps. The termine_ test matters
      // when the idle routine itself ended the run: waiting then could block until some later
      // message.
      if (fini && !termine_) source_->AttendreMessage();
    }
  } catch (...) {
    controls::TraiterExceptionApplication(std::current_exception());
  }
}

void TApplicationVelcor::Boucler() {
  // A local object does this in its destructor so that the services are deactivated on a normal
  // end and on an exception alike.
  struct Desactivation {
    ~Desactivation() { TServicesApplication::DesactiverTout(); }
  } desactivation;
  if (!source_) source_ = CreerSourceMessagesQt();
  if (FichePrincipale && AfficherFichePrincipale) {
    if (FichePrincipale->windowState() & Qt::WindowMinimized)
      FichePrincipale->showMinimized();
    else
      FichePrincipale->show();
  }
  while (!termine_) Tour();
}

TInstanceApplicationVelcor& TInstanceApplicationVelcor::Detenteur() {
  static TInstanceApplicationVelcor detenteur;
  return detenteur;
}

void TInstanceApplicationVelcor::DefinirClasse(const TClasse* classe) { Detenteur().classe_ = classe; }

const TClasse* TInstanceApplicationVelcor::ClasseInstanciee() { return Detenteur().classe_; }

TApplicationVelcor* TInstanceApplicationVelcor::Instance() {
  TInstanceApplicationVelcor& d = Detenteur();
  if (!d.instance_) {
    if (!d.classe_ || !d.classe_->HeriteDe(TApplicationVelcor::ClasseStatique()) || !d.classe_->CreerVierge)
      return nullptr;
    // The object is stored before Creer runs, so code in Creer that asks for the instance gets
    // this one and does not start making another.
    d.instance_.reset(static_cast<TApplicationVelcor*>(d.classe_->CreerVierge()));
    d.instance_->Creer();
    EnregistrerClasseFinalisable(&d);
  }
  return d.instance_.get();
}

bool TInstanceApplicationVelcor::Existe() { return Detenteur().instance_ != nullptr; }

void TInstanceApplicationVelcor::Finaliser() { instance_.reset(); }

}  // namespace velcor::shell
