// A planner publishes the teachers' timetables as web pages from the real program: the local
// server on a copy of the sample school, the client offscreen. On the teachers page, Internet >
// Publication HTML > "Création des pages web..." opens the timetable print screen in web mode,
// whose button publishes them and opens the supervision; the supervision and the destination
// screen open again from their own items. Each screen is saved under build/screens/publication/.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <string>

#include "tests/tools/ClientEtServeur.h"

namespace {

using essai_client::ServeurLocal;

const std::string kPublication = VELCOR_BINARY_DIR "/screens/publication/";

class PublicationWeb : public ServeurLocal {
 protected:
  void SetUp() override {
    ServeurLocal::SetUp();
    QDir().mkpath(QString::fromStdString(kPublication));
    attenteClient = 300000;  // every teacher's pages laid out in a sanitized build
    qputenv("VELCOR_IMPRIMANTE_FACTICE", QByteArray::fromStdString(kPublication));
  }
  void TearDown() override {
    qunsetenv("VELCOR_IMPRIMANTE_FACTICE");
    ServeurLocal::TearDown();
  }
  static QString Image(const char* nom) { return QString::fromStdString(kPublication + nom); }
};

TEST_F(PublicationWeb, LesMenusPublientSupervisentEtReglentLaDestination) {
  Demarrer();
  const QString menu = QStringLiteral("menu\t@QMenuBar\tInternet\tPublication HTML\t");
  const QStringList actions = {
      "onglet\tOngletDonnees\tEnseignants",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffDonneeEnListe",
      menu + QString::fromUtf8("Création des pages web..."),
      "voir\t@QDialog/ButtonImprimer",
      "capture\t" + Image("0-impression-web.png"),
      "clic\t@QDialog/ButtonImprimer",
      "voir\tFicheHTML",
      "texte\tFicheHTML/LabelEnseigantModifies",
      "capture\t" + Image("1-supervision-apres-publication.png") + "\tFicheHTML",
      "clic\tFicheHTML/Fermer",
      "actif\tEcranPrincipal",
      menu + QString::fromUtf8("Gérer les pages web..."),
      "voir\tFicheHTML",
      "onglet\tPageControl\tSalles",
      "capture\t" + Image("2-supervision-salles.png") + "\tFicheHTML",
      "clic\tFicheHTML/Fermer",
      "actif\tEcranPrincipal",
      menu + QString::fromUtf8("Paramètres des pages web..."),
      "voir\tFicheRepertoireDestination",
      "texte\tFicheRepertoireDestination/LabelRacine",
      "capture\t" + Image("3-destination.png") + "\tFicheRepertoireDestination",
      "clic\tFicheRepertoireDestination/ButtonFermer",
      "actif\tEcranPrincipal",
  };
  int statut = -1;
  const std::string sortie = Client(actions, statut);
  EXPECT_EQ(statut, 0) << sortie;
  EXPECT_NE(sortie.find("texte=index.htm\n"), std::string::npos) << sortie;
  // The server took each published teacher's follow-up: none is left stale.
  EXPECT_NE(sortie.find("texte=0\n"), std::string::npos) << sortie;
  for (const char* nom : {"0-impression-web.png", "1-supervision-apres-publication.png", "2-supervision-salles.png", "3-destination.png"})
    EXPECT_GT(QFileInfo(Image(nom)).size(), 0) << nom << "\n" << sortie;
}

}  // namespace
