// velcorpilote: a Qt input plugin ("generic" plugin) that a test loads into the client program
// itself, velcor-client unchanged, the way a keyboard driver is loaded:
//   QT_PLUGIN_PATH=<this folder's parent> QT_QPA_GENERIC_PLUGINS=velcorpilote velcor-client
// It reads its script on the program's standard input (never on a command line nor in a file):
// the user code, the password, then one action per line, fields separated by tabs. When the
// identification window shows, it types code and password into its fields with Qt's test events,
// moving on with Enter as a user does, and clicks its validation button. Once the base is loaded
// it runs its actions through the program's own functions (the program exports its symbols),
// then ends the program through SIGTERM as a user's Ctrl+C would. Only the screen is stood in
// for: each message box is answered "yes" and written on the standard output as "message=<text>".
//
// Actions (courses counted by id, from 0):
//   memo K TEXT      the memo of course K set through the server ("memo=1" when accepted)
//   memos K N        N memos "m1".."mN" on course K, one request each ("memo i" after each)
//   lire K           prints "lu=<memo of course K>"
//   attendre K TEXT  waits (30 s at most) until course K's memo is TEXT, then prints "vu=1"
//   etablissement NAME          the establishment's name set through the server ("etablissement=1"
//                               when accepted)
//   attendre-etablissement NAME waits (30 s at most) until the establishment's name is NAME, then
//                               prints "vu-etablissement=1"
//   cours            prints "cours=<courses> places=<placed> echecs=<failed>" and the classes
//   diplomes         the diplomas page in list mode, as a user clicks it ("classes=<rows>")
//   ecran FILE.png   the main window saved as a picture
// Prints "etat=26" once loaded and "fin=<status>" last: 0 done, 3 a message came before the base
// was loaded (the log-in refused) or no base was loaded within 30 s (a machine under load starts
// a sanitized program slowly), 4 an action failed.

#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/MemosCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/resources/ListeRessources.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheDonnees.h"

namespace {

// How long another client's change may take to come back: the server writes the base back before
// it sends the change on, which a loaded machine can stretch well past a few seconds.
constexpr qint64 kAttenteChangement = 30000;

using namespace velcor;

void Dire(const std::string& ligne) {
  std::printf("%s\n", ligne.c_str());
  std::fflush(stdout);
}

// A message shown before the base is loaded: the log-in was refused.
bool messageAvantChargement = false;

int EtatClient() { return ecrans::EcranClientNouveau ? ecrans::EcranClientNouveau->EtatClient() : -1; }

std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> r;
  std::string champ;
  std::istringstream in(ligne);
  while (std::getline(in, champ, '\t')) r.push_back(champ);
  return r;
}

// Course k by id, made current; false when there are fewer.
bool AllerAuCours(const std::string& texte) {
  int k = std::atoi(texte.c_str());
  if (TableCours == nullptr) return false;
  for (bool b = XiPremier(TableCours, kIndexCoursIdent); b; b = XiSuivant(TableCours, kIndexCoursIdent))
    if (k-- == 0) return true;
  return false;
}

bool Executer(const std::vector<std::string>& a) {
  const std::string& nom = a[0];
  auto arg = [&](size_t i) { return i < a.size() ? a[i] : std::string(); };
  if (nom == "memo") {
    if (!AllerAuCours(arg(1))) return false;
    SemainesConsiderees = kDomaineComplet;
    const bool fait = ModifierMemoCoursCourant(arg(2));
    Dire("memo=" + std::string(fait ? "1" : "0"));
    return fait;
  }
  if (nom == "memos") {
    const int n = std::atoi(arg(2).c_str());
    for (int i = 1; i <= n; ++i) {
      if (!AllerAuCours(arg(1))) return false;
      SemainesConsiderees = kDomaineComplet;
      if (!ModifierMemoCoursCourant("m" + std::to_string(i))) return false;
      Dire("memo " + std::to_string(i));
    }
    return true;
  }
  if (nom == "lire") {
    if (!AllerAuCours(arg(1))) return false;
    Dire("lu=" + TexteMemoCours());
    return true;
  }
  if (nom == "attendre") {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kAttenteChangement) {
      if (AllerAuCours(arg(1)) && TexteMemoCours() == arg(2)) {
        Dire("vu=1");
        return true;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(10);
    }
    return false;
  }
  if (nom == "etablissement") {
    const bool fait = ModifierNomEtablissementBase(arg(1), false);
    Dire("etablissement=" + std::string(fait ? "1" : "0"));
    return fait;
  }
  if (nom == "attendre-etablissement") {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kAttenteChangement) {
      if (Reglages.NomEtablissement == arg(1)) {
        Dire("vu-etablissement=1");
        return true;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(10);
    }
    return false;
  }
  if (nom == "cours") {
    int n = 0, places = 0, echecs = 0;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      ++n;
      places += EtatPlace(TableCours->Etat) ? 1 : 0;
      echecs += TableCours->Etat == kEtatEchec ? 1 : 0;
    }
    Dire("cours=" + std::to_string(n) + " places=" + std::to_string(places) + " echecs=" + std::to_string(echecs));
    std::string classes;
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      if (TableRessources->Genre == kGenreClasse) classes += NomRessourceCourante() + ",";
    Dire("classes=" + classes);
    return true;
  }
  if (nom == "diplomes") {
    if (shell::FicheDonnees == nullptr) return false;
    QTabWidget* onglets = shell::FicheDonnees->OngletDonnees;
    QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(3).center());
    QApplication::processEvents();
    if (shell::FicheAffichageDonneeClasse == nullptr) return false;
    QTest::mouseClick(shell::FicheAffichageDonneeClasse->Boutons[1], Qt::LeftButton);
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ecrans::TListeRessources* liste = ecrans::ListeRessourcesOuverte(kGenreClasse);
    Dire("classes=" + std::to_string(liste ? liste->Liste->RowCount() - liste->Liste->FixedRows() : -1));
    return liste != nullptr;
  }
  if (nom == "ecran")
    return shell::EcranPrincipal != nullptr && shell::EcranPrincipal->grab().save(QString::fromStdString(arg(1)));
  return false;
}

class TPilote : public QObject {
 public:
  TPilote() {
    std::string ligne;
    if (std::getline(std::cin, ligne)) code_ = ligne;
    if (std::getline(std::cin, ligne)) motDePasse_ = ligne;
    while (std::getline(std::cin, ligne))
      if (!ligne.empty()) actions_.push_back(Champs(ligne));
    horloge_.start();
    QTimer::singleShot(50, this, [this] { Suivre(); });
  }

 private:
  void Terminer(int statut) {
    Dire("fin=" + std::to_string(statut));
    std::raise(SIGTERM);
  }

  // The identification window as a user meets it: its fields found by name, each filled by keys.
  bool Taper() {
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
      if (!fenetre->isVisible()) continue;
      auto* login = fenetre->findChild<QLineEdit*>(QStringLiteral("EditLogin"));
      auto* mot = fenetre->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"));
      auto* valider = fenetre->findChild<QWidget*>(QStringLiteral("BtnValider"));
      if (login == nullptr || mot == nullptr || valider == nullptr || !login->isVisible()) continue;
      login->setFocus();
      QTest::keyClicks(login, QString::fromStdString(code_));
      QTest::keyClick(login, Qt::Key_Return);
      QTest::keyClicks(mot, QString::fromStdString(motDePasse_));
      QTest::keyClick(mot, Qt::Key_Return);
      motDePasse_.assign(motDePasse_.size(), '\0');
      QTest::mouseClick(valider, Qt::LeftButton);
      return true;
    }
    return false;
  }

  void Suivre() {
    if (occupe_) return;
    occupe_ = true;
    if (!installe_) {
      // The screen stood in for: the program's wiring has set its message boxes by now.
      controls::OrzMessageDlgProc = [](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                       controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
        if (EtatClient() != 26) messageAvantChargement = true;
        Dire("message=" + texte);
        return static_cast<int>(controls::mrYes);
      };
      controls::OrzMessageTemporiseProc = [](const std::string& texte, const std::string&, uint32_t,
                                             controls::TypeGenreMessage, controls::TypeBoutonsMessage, int32_t,
                                             bool) {
        if (EtatClient() != 26) messageAvantChargement = true;
        Dire("message=" + texte);
      };
      installe_ = true;
    }
    const int etat = EtatClient();
    if (!tape_) {
      tape_ = Taper();
    } else if (etat == 26) {
      Dire("etat=26");
      for (const auto& a : actions_)
        if (!Executer(a)) {
          Dire("echec " + a[0]);
          Terminer(4);
          return;
        }
      Terminer(0);
      return;
    }
    if (horloge_.elapsed() > 30000 || (tape_ && messageAvantChargement && etat != 26)) {
      Dire("etat=" + std::to_string(etat));
      Terminer(3);
      return;
    }
    occupe_ = false;
    QTimer::singleShot(50, this, [this] { Suivre(); });
  }

  std::string code_, motDePasse_;
  std::vector<std::vector<std::string>> actions_;
  QElapsedTimer horloge_;
  bool installe_ = false, tape_ = false, occupe_ = false;
};

}  // namespace

class TPluginPilote : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "pilote.json")

 public:
  QObject* create(const QString& cle, const QString&) override {
    return cle.compare(QLatin1String("velcorpilote"), Qt::CaseInsensitive) == 0 ? new TPilote : nullptr;
  }
};

#include "PiloteClient.moc"
