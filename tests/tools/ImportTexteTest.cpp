// A planner imports subjects from the real program: the local server on a copy of the sample
// school, the client offscreen. On the subjects' page, Fichier > "Importer du texte..." asks for the
// file first, then opens the import screen on subjects with the preview of the file (the default
// format places code then label); Importer creates them through the server and reports it, and the
// screen closes. The screen is saved under build/screens/import/.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <fstream>
#include <string>

#include "tests/tools/ClientEtServeur.h"

namespace {

using essai_client::ServeurLocal;

const std::string kImport = VELCOR_BINARY_DIR "/screens/import/";

// The real program started on the file's text; the actions that open the import screen on it: on
// the subjects' page, Fichier > "Importer du texte..." and the file named in the dialog.
class ImportTexte : public ServeurLocal {
 protected:
  QStringList OuvrirImport(const char* texte) {
    const std::filesystem::path source = dossier / "matieres.txt";
    std::ofstream(source, std::ios::binary) << texte;
    Demarrer();
    return {
        QString::fromUtf8("onglet\tOngletDonnees\tMati\u00e8res"),
        "menu\t@QMenuBar\tFichier\tImporter du texte...",
        "voir\t@QFileDialog/fileNameEdit",
        "taper\t@QFileDialog/fileNameEdit\t" + QString::fromStdString(source.string()),
        "touche\t@QFileDialog/fileNameEdit\tReturn",
    };
  }
};

TEST_F(ImportTexte, FichierImporterDuTexteOuvreLEcranEtImporteLesMatieres) {
  QDir().mkpath(QString::fromStdString(kImport));
  const QStringList actions = OuvrirImport("PAL\tPal\xC3\xA9ographie\r\nSIG\tSigillographie\r\n\t\r\n") + QStringList{
      "voir\tFicheImport/AffListe",
      "clic\tFicheImport/SelTab",
      "texte\tFicheImport/CBChoixDonnees",
      "capture\t" + QString::fromStdString(kImport + "1-apercu.png") + "\tFicheImport",
      "clic\tFicheImport/BtnImporter",
      // Fermer asks to save the modified format (answered yes): the save dialog, then the main window.
      "clic\tFicheImport/BtnFermer",
      "voir\t@QFileDialog/fileNameEdit",
      "taper\t@QFileDialog/fileNameEdit\t" + QString::fromStdString((dossier / "Tabulations.FIM").string()),
      "touche\t@QFileDialog/fileNameEdit\tReturn",
      "actif\tEcranPrincipal",
  };
  int statut = -1;
  const std::string sortie = Client(actions, statut);
  EXPECT_EQ(statut, 0) << sortie;
  EXPECT_NE(sortie.find("texte=Mati\u00e8res"), std::string::npos) << sortie;
  // The messages come out as the program holds its texts (Windows-1252).
  EXPECT_NE(sortie.find("message=2 mati\xE8res cr\xE9\xE9" "es\r\nAucune mati\xE8re mise \xE0 jour\r\n\r\n1 ligne ignor\xE9" "e"),
            std::string::npos)
      << sortie;
  EXPECT_TRUE(std::filesystem::exists(dossier / "Tabulations.FIM")) << sortie;
  EXPECT_GT(QFileInfo(QString::fromStdString(kImport + "1-apercu.png")).size(), 0) << sortie;
}

// The data-type list takes the focus as it drops down: the planner clicks the preview first, then
// the list; while it shows its items the screen's focus is on the list, and stays there once
// Escape closes it. Under a real X server too (tour_x11.sh), where the pop-up is a window of its own.
TEST_F(ImportTexte, LaListeDesTypesPrendLeFocusEnSeDeroulant) {
  const QStringList actions = OuvrirImport("PAL\tPal\xC3\xA9ographie\r\n") + QStringList{
      "clic\tFicheImport/AffListe",
      "focus\tFicheImport",
      "clic\tFicheImport/CBChoixDonnees",
      "voir\t@QComboBoxPrivateContainer",
      "focus\tFicheImport",
      "touche\t@QComboBoxPrivateContainer/@QAbstractItemView\tEscape",
      "pause\t200",
      "focus\tFicheImport",
      "clic\tFicheImport/BtnFermer",
      "actif\tEcranPrincipal",
  };
  int statut = -1;
  const std::string sortie = Client(actions, statut);
  EXPECT_EQ(statut, 0) << sortie;
  const size_t grille = sortie.find("focus=AffListe popup=\n");
  const size_t deroulee = sortie.find("focus=CBChoixDonnees popup=QComboBoxPrivateContainer\n");
  const size_t fermee = sortie.find("focus=CBChoixDonnees popup=\n");
  EXPECT_NE(grille, std::string::npos) << sortie;
  EXPECT_NE(deroulee, std::string::npos) << sortie;
  EXPECT_NE(fermee, std::string::npos) << sortie;
  EXPECT_LT(grille, deroulee) << sortie;
  EXPECT_LT(deroulee, fermee) << sortie;
}

}  // namespace
