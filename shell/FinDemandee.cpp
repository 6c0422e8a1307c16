#include "shell/FinDemandee.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>

#include "foundation/Fiches.h"
#include "shell/EcranPrincipal.h"

namespace velcor::shell {

namespace {

int tube[2] = {-1, -1};

// Only what a signal handler may do: one write to the pipe.
void SurSignal(int) {
  const char octet = 1;
  [[maybe_unused]] const ssize_t n = ::write(tube[1], &octet, 1);
}

// Once the main window has closed, the windows the program still opens on its way out (a print
// that goes on after its preview was closed, a dialog shown again after its print) are cancelled
// in turn: each one's modal loop would otherwise keep the program from ending.
QTimer* suite = nullptr;

void TraiterDemande() {
  char octets[64];
  while (::read(tube[0], octets, sizeof octets) > 0) {
  }
  FermerToutesLesFiches(nullptr);
  if (EcranPrincipal) EcranPrincipal->close();
  if (suite == nullptr && EcranPrincipal && !EcranPrincipal->isVisible()) {
    suite = new QTimer(QCoreApplication::instance());
    suite->setInterval(100);
    QObject::connect(suite, &QTimer::timeout, [] { FermerToutesLesFiches(nullptr); });
    suite->start();
  }
}

}  // namespace

void InstallerFinDemandee() {
  if (tube[0] < 0) {
    if (::pipe(tube) != 0) return;
    for (int fd : tube) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
      ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction action = {};
    action.sa_handler = &SurSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
  }
  static QSocketNotifier* notificateur = nullptr;
  if (!notificateur && QCoreApplication::instance()) {
    notificateur = new QSocketNotifier(tube[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificateur, &QSocketNotifier::activated, [] { TraiterDemande(); });
  }
}

}  // namespace velcor::shell
