// The real program, started as a user would, closed by the system's end request (SIGTERM).
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

// True once the process has its SIGTERM handler installed (bit 15 of its caught signals).
bool TermineCapte(qint64 pid) {
  QFile statut(QStringLiteral("/proc/%1/status").arg(pid));
  if (!statut.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& ligne : statut.readAll().split('\n'))
    if (ligne.startsWith("SigCgt:")) return (ligne.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
  return false;
}

struct Fin {
  bool finie = false;
  QProcess::ExitStatus genre = QProcess::CrashExit;
  int code = -1;
  QString erreurs;
};

// Starts the program with the given platform, then asks it to end every half second (the first
// requests may come before its main window exists) until it does, within two minutes.
Fin LancerPuisFermer(const QString& plateforme) {
  QProcess programme;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), plateforme);
  programme.setProcessEnvironment(env);
  programme.start(QStringLiteral(VELCOR_CLIENT), {});
  Fin fin;
  if (!programme.waitForStarted(30000)) return fin;
  QElapsedTimer montre;
  montre.start();
  while (!programme.waitForFinished(500) && montre.elapsed() < 120000)
    if (TermineCapte(programme.processId())) ::kill(static_cast<pid_t>(programme.processId()), SIGTERM);
  if (programme.state() != QProcess::NotRunning) {
    programme.kill();
    programme.waitForFinished(10000);
    return fin;
  }
  fin.finie = true;
  fin.genre = programme.exitStatus();
  fin.code = programme.exitCode();
  fin.erreurs = QString::fromUtf8(programme.readAllStandardError());
  return fin;
}

TEST(ProgrammeClient, StartsOffscreenAndEndsNormallyWhenClosed) {
  const QString plateforme = qEnvironmentVariable("QT_QPA_PLATFORM");
  ASSERT_TRUE(plateforme.contains(QStringLiteral("configfile"))) << "run through scripts/test (1280 x 1024 screen)";
  const Fin fin = LancerPuisFermer(plateforme);
  ASSERT_TRUE(fin.finie);
  EXPECT_EQ(fin.genre, QProcess::NormalExit) << fin.erreurs.toStdString();
  EXPECT_EQ(fin.code, 0) << fin.erreurs.toStdString();
}

TEST(ProgrammeClient, ATooSmallScreenEndsTheRunWithAFailureStatusAndTheReasonInTheLog) {
  // The offscreen platform's own screen is 800 x 800.
  const Fin fin = LancerPuisFermer(QStringLiteral("offscreen"));
  ASSERT_TRUE(fin.finie);
  EXPECT_EQ(fin.genre, QProcess::NormalExit) << fin.erreurs.toStdString();
  EXPECT_EQ(fin.code, 1);
  EXPECT_TRUE(fin.erreurs.contains(QStringLiteral("Mauvaise r\u00e9solution"))) << fin.erreurs.toStdString();
}

}  // namespace
