// A school's administrator gives a teacher read-only access through the real program: the local
// server on a copy of the sample school, the client program offscreen, driven by the test's input
// plugin. The administrator makes the account in the users administration (Fichier), the server
// writes it to its accounts, and the account logs in, in consultation, before and after a
// restart of the server.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/ClientEtServeur.h"

namespace {

using essai_client::ServeurLocal;

class Consultation : public ServeurLocal {
 protected:
  void SetUp() override {
    ServeurLocal::SetUp();
    journal = true;
  }
  // The output of a client that ran its script to its end (status 0).
  std::string Session(const QStringList& actions, const std::string& mot = "", const std::string& code = "adm") {
    int statut = -1;
    const std::string sortie = Client(actions, statut, mot, code);
    EXPECT_EQ(statut, 0) << sortie;
    return sortie;
  }
  static bool Contient(const std::string& texte, const std::string& morceau) {
    return texte.find(morceau) != std::string::npos;
  }
  std::string Comptes() const {
    std::ifstream f(dossier / "Exemple.comptes");
    std::stringstream t;
    t << f.rdbuf();
    return t.str();
  }
  // The users administration opened from the File menu, the administrator's password confirmed.
  QStringList Administration() const {
    return {"menu\t@QMenuBar\tFichier\tAdministration des utilisateurs...",
            "taper\tPasswordDlg/EditMotDePasse\t" + QString::fromStdString(motDePasse),
            "clic\tPasswordDlg/OKBtn",
            "voir\tListeUtilisateurs/qt_scrollarea_viewport"};
  }
};

// The users list: rows of 18 pixels under the creation row, columns code (40), name (150),
// administrator (32), password (100).
TEST_F(Consultation, AnAccountMadeInTheUsersAdministrationLogsInForConsultation) {
  Demarrer();
  QStringList administrateur = Administration();
  administrateur << "clic\tListeUtilisateurs/qt_scrollarea_viewport\t20\t9\tdouble"
                 << "taper\tListeUtilisateurs/@QLineEdit\tco"
                 << "touche\tListeUtilisateurs/@QLineEdit\tReturn"
                 << "taper\tListeUtilisateurs/@QLineEdit\tLecteur"
                 << "touche\tListeUtilisateurs/@QLineEdit\tReturn"
                 // A password too short for the server is refused; the one of 12 characters holds.
                 << "clic\tListeUtilisateurs/qt_scrollarea_viewport\t272\t45\tdouble"
                 << "taper\tListeUtilisateurs/@QLineEdit\tcourt"
                 << "touche\tListeUtilisateurs/@QLineEdit\tReturn"
                 << "clic\tListeUtilisateurs/qt_scrollarea_viewport\t272\t45\tdouble"
                 << "taper\tListeUtilisateurs/@QLineEdit\tconsulte2027"
                 << "touche\tListeUtilisateurs/@QLineEdit\tReturn"
                 << "clic\tFicheAffectationUtilisateurs/BtnFermer"
                 << "actif\tEcranPrincipal";
  const std::string sortie = Session(administrateur);
  EXPECT_FALSE(Contient(sortie, "aucun droit")) << sortie;
  const std::string comptes = Comptes();
  EXPECT_TRUE(Contient(comptes, "[CO]\nNom=Lecteur\nMotDePasse=CONSULTE2027\nDroits=consultation\n")) << comptes;
  EXPECT_TRUE(Contient(comptes, "[ADM]\nNom=Administrateur\nMotDePasse=" + motDePasse + "\nDroits=administrateur\n"))
      << comptes;

  // The reader opens a teacher's week on the zoom window and drags a course of it to Monday 8:00
  // (free for the teacher, the class and the room), then double-clicks it there: no place is
  // painted as possible, nothing is asked and nothing reaches the server.
  const QStringList consultation = {
      "onglet\tOngletDonnees\tEnseignants",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffDonneeEnListe",
      "clic\tListeRessources0/qt_scrollarea_viewport\t150\t83",
      "clic\tPanelBoutonsDonneeProfesseur/BtnAffGrilleZoom",
      "voir\tGrilleZoom1/LabelTitre",
      "clic\tGrilleZoom1/Grille\tc0\t6",
      "glisser\tGrilleZoom1/Grille\tc0\t6\tc0\t0",
      "couleur\tGrilleZoom1/Grille\tc0\t0",
      "clic\tGrilleZoom1/Grille\tc0\t0\tdouble",
      "actif\tEcranPrincipal",
      // The courses page shows the reader what it shows the administrator: a chosen course's
      // availability grid, then the timetable it lies in.
      "onglet\tOngletDonnees\tCours",
      "clic\tPanelBoutonsDonneeCours/BtnAffDonneeGrilleOrz",
      "clic\tFicheListeCours/ListeCours\tc0\t2",
      "texte\tFicheAffichageDonneeGrilleOrz/TitreGrilleOrz\tDisponibilités du cours",
      "clic\tPanelBoutonsDonneeCours/BtnAffGrilleZoom",
      "texte\tGrilleZoom1/LabelTitre\tEmploi du temps de",
      // The establishment's name, reached by the menu letters, takes no typing from the reader.
      "touche\tEcranPrincipal\tAlt+O",
      "touche\tOptions1\tH",
      "clic\tFicheParametresPrincipale/EditNomEtablissement",
      "taper\tFicheParametresPrincipale/EditNomEtablissement\tXYZ",
      "texte\tFicheParametresPrincipale/EditNomEtablissement",
      "touche\tFicheParametresPrincipale\tEscape",
      "actif\tEcranPrincipal",
  };
  const size_t avant = JournalServeur().size();
  std::string lecteur = Session(consultation, "CONSULTE2027", "co");
  EXPECT_TRUE(Contient(lecteur, "etat=26")) << lecteur;
  EXPECT_TRUE(Contient(lecteur, "couleur=")) << lecteur;
  EXPECT_FALSE(Contient(lecteur, "couleur=#fffbf0")) << lecteur;
  EXPECT_FALSE(Contient(lecteur, "message=Confirmez-vous")) << lecteur;
  EXPECT_TRUE(Contient(lecteur, "texte= Disponibilités du cours")) << lecteur;
  EXPECT_TRUE(Contient(lecteur, "texte= Emploi du temps de ")) << lecteur;
  EXPECT_TRUE(Contient(lecteur, "texte=\u00c9tablissement\n")) << lecteur;
  EXPECT_FALSE(Contient(lecteur, "XYZ")) << lecteur;
  EXPECT_FALSE(Contient(JournalServeur().substr(avant), "commande ")) << JournalServeur();
  // The account outlives the server.
  Arreter();
  Demarrer();
  lecteur = Session({"texte\tOngletDonnees"}, "CONSULTE2027", "co");
  EXPECT_TRUE(Contient(lecteur, "etat=26")) << lecteur;
}

}  // namespace
