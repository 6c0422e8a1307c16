// A planner prints timetables from the real program: the local server on a copy of the sample
// school, the client offscreen. On the teachers page, a teacher's timetable shown, Fichier >
// Imprimer opens the timetable print dialog on the selected teacher, whose "Aperçu" opens the
// preview; on the rooms page, a room's. Each preview is saved under build/screens/impression/.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <string>

#include "tests/tools/ClientEtServeur.h"

namespace {

using essai_client::ServeurLocal;

const std::string kImpression = VELCOR_BINARY_DIR "/screens/impression/";

class ImpressionEmploi : public ServeurLocal {
 protected:
  void SetUp() override {
    ServeurLocal::SetUp();
    QDir().mkpath(QString::fromStdString(kImpression));
    attenteClient = 180000;  // the pages of every teacher of the extraction laid out in a sanitized build
    // The client prints on the fake printers, which keep their documents here.
    qputenv("VELCOR_IMPRIMANTE_FACTICE", QByteArray::fromStdString(kImpression));
  }
  void TearDown() override {
    qunsetenv("VELCOR_IMPRIMANTE_FACTICE");
    ServeurLocal::TearDown();
  }
  static QString Image(const char* nom) { return QString::fromStdString(kImpression + nom); }
};

TEST_F(ImpressionEmploi, FichierImprimerOuvreLApercu) {
  Demarrer();
  const QStringList actions = {
      "onglet\tOngletDonnees\tEnseignants",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffDonneeEnListe",
      "clic\tListeRessources0/qt_scrollarea_viewport\t150\t83",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffGrilleZoom",
      "voir\tGrilleZoom1/LabelTitre",
      "menu\t@QMenuBar\tFichier\tImprimer...",
      "voir\t@QDialog/ButtonApercu",
      "clic\t@QDialog/ButtonApercu",
      "voir\tFicheApercuImpression",
      "capture\t" + Image("1-apercu-enseignant.png") + "\tFicheApercuImpression",
      "clic\tFicheApercuImpression/BoutonFermer",
      "clic\t@QDialog/ButtonFermer",
      "onglet\tOngletDonnees\tSalles",
      "clic\tPanelBoutonsDonneeSalle/BtnAffDonneeEnListe",
      "clic\tListeRessources5/qt_scrollarea_viewport\t150\t83",
      "clic\tPanelBoutonsDonneeSalle/BtnAffGrilleZoom",
      "menu\t@QMenuBar\tFichier\tImprimer...",
      "voir\t@QDialog/ButtonApercu",
      "clic\t@QDialog/ButtonApercu",
      "voir\tFicheApercuImpression",
      "capture\t" + Image("2-apercu-salle.png") + "\tFicheApercuImpression",
      "clic\tFicheApercuImpression/BoutonFermer",
      "clic\t@QDialog/ButtonFermer",
      "actif\tEcranPrincipal",
  };
  int statut = -1;
  const std::string sortie = Client(actions, statut);
  EXPECT_EQ(statut, 0) << sortie;
  for (const char* nom : {"1-apercu-enseignant.png", "2-apercu-salle.png"}) {
    EXPECT_GT(QFileInfo(Image(nom)).size(), 0) << nom << "\n" << sortie;
  }
}

}  // namespace
