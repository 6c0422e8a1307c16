// The e-mail window of a list's people in the program as main wires it, against aiosmtpd on
// 127.0.0.1: the teachers of the selected rows mailed one by one (one without address counted out),
// the plain text arriving as typed once Python's email and html.parser have read the mail, the
// students of two selected diplomas that share one gathered once, the students picked in a students
// panel mailed alone, the students page with nobody to mail, the question before an empty subject and
// its box (kept in the user configuration), the descriptions of a set of recipients, and the
// remembered subject and text as their bytes, with the file's mode. Screenshots under build/screens/.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/MagasinReglages.h"
#include "platform/core/TexteQt.h"
#include "publication/CourrierHTML.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "grid/DescriptionCours.h"
#include "publication/EcrEnvoiMail.h"
#include "publication/EcrEnvoiMessAlerte.h"
#include "publication/EnvoiMail.h"
#include "publication/ParametresInternet.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "screens/students/EcrAffDonneeGroupe.h"
#include "screens/students/EcrAffEleves.h"
#include "screens/students/EcrLstSelectionEleves.h"
#include "shell/CommandesMenus.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/peer/ServeurSmtp.h"

namespace velcor::publication {
namespace {

// The text html.parser finds in an HTML body ("<BR>" as a line break, the source's line breaks
// dropped as a browser drops them), or the failure naming it.
std::string TexteHtml(const std::string& html) {
  const std::string fichier = std::filesystem::temp_directory_path() / ("velcor-html-" + std::to_string(::getpid()));
  std::ofstream(fichier) << html;
  const std::string commande =
      "/usr/bin/python3 -c \"import sys, html.parser\n"
      "class P(html.parser.HTMLParser):\n"
      "  t = ''\n"
      "  def handle_starttag(s, tag, a):\n"
      "    s.t += chr(10) if tag == 'br' else ''\n"
      "  def handle_data(s, d):\n"
      "    s.t += d.replace(chr(13), '').replace(chr(10), '')\n"
      "p = P(convert_charrefs=True); p.feed(open(sys.argv[1], encoding='utf-8').read()); sys.stdout.write(p.t)\" " +
      fichier;
  FILE* f = ::popen(commande.c_str(), "r");
  if (f == nullptr) return "html.parser (python3) missing";
  std::string sortie;
  char tampon[4096];
  for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) sortie.append(tampon, n);
  if (::pclose(f) != 0) return "html.parser (python3) missing";
  std::filesystem::remove(fichier);
  return sortie;
}

class EnvoiMailProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    dossier_ = std::filesystem::temp_directory_path() /
               ("velcor-envoimail-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dossier_);
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, dossier_ / "registre.ini");
    ::setenv("XDG_CACHE_HOME", (dossier_ / "cache").c_str(), 1);
    // No desktop keyring: the account's password is not looked for there.
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    confirmer_ = ConfirmerObjetVideConfiguration();
    fermer_ = FermerApresEnvoiConfiguration();
    // A server that does not answer is given up soon.
    ReglagesClientSmtp().AttenteSecondes = 2;
    ConnecterSuperviseur();
  }
  void TearDown() override {
    TCourrierHTML::Fermer();
    ReglagesClientSmtp() = ReglagesSmtp{};
    FixerConfirmerObjetVideConfiguration(confirmer_);
    FixerFermerApresEnvoiConfiguration(fermer_);
    for (auto& e : shell::ZoneDonnees.Emplacements) EnsembleVider(e.ElementsMemorises);
    DeconnecterSuperviseur();
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, {});
    std::filesystem::remove_all(dossier_);
    BaseProgramme::TearDown();
  }
  static void Compte(const test::ServeurSmtpTest& serveur) {
    TypeInfosInternet compte;
    compte.ServeurSmtp = "127.0.0.1";
    compte.PortSmtp = std::to_string(serveur.Port());
    compte.Email = "vie.scolaire@lycee.example";
    compte.Nom = "Vie scolaire";
    EcrireRegistreVelcor(compte);
  }
  uint32_t Enseignant(const std::string& nom, int32_t ident, const std::string& email) {
    const uint32_t r = Ressource(kGenreEnseignant, nom, ident);
    texte_court::Ecrire(TableRessources->Enseignant.Email, kLongueurEmail, email);
    EXPECT_TRUE(XiModifier(TableRessources));
    return r;
  }
  static uint32_t Eleve(const std::string& nom, const std::string& email) {
    EXPECT_TRUE(CreerEleve(nom, "Jean", 0));
    const uint32_t e = XiNumeroCourant(TableEleves);
    texte_court::Ecrire(TableEleves->Email, 60, email);
    TableEleves->Visible = 1;
    EXPECT_TRUE(XiModifier(TableEleves));
    return e;
  }
  // The row of a resource in its list: the selections of the resource lists hold rows.
  static uint32_t Ligne(uint32_t ressource) {
    LigneListe(ressource, ressource);
    EXPECT_TRUE(ChercherRelationPropre(ressource));
    return XiNumeroCourant(TableRelationsRessources);
  }
  static void Selectionner(shell::TypeGenreDonnees genre, const std::vector<uint32_t>& elements) {
    EnsembleCardinaux& e = shell::ZoneDonnees.Emplacements[genre].ElementsMemorises;
    EnsembleVider(e);
    for (uint32_t n : elements) EnsembleAjouter(n, e);
  }

  std::filesystem::path dossier_;

 private:
  bool confirmer_ = true, fermer_ = false;
};

TEST_F(EnvoiMailProgramme, TheSelectedTeachersAreMailedOneByOneAndThePlainTextArrivesAsTyped) {
  test::ServeurSmtpTest serveur;
  Compte(serveur);
  const uint32_t a = Enseignant("Martin", 101, "martin@lycee.example");
  const uint32_t b = Enseignant("Durand", 102, "");
  const uint32_t c = Enseignant("Petit", 103, "petit@lycee.example");
  // Rows made in another order than the teachers: what is mailed is the rows' teachers.
  Selectionner(shell::kGenreEnseignants, {Ligne(c), Ligne(a), Ligne(b), Ligne(a)});
  std::unique_ptr<TFicheEnvoiMail> f = PreparerEnvoiMail(1);
  EXPECT_EQ(f->Enseignants[0].Nombre(), 3) << "each once";
  EXPECT_EQ(f->Enseignants[0].NombreAvecAdresse(), 2);
  EXPECT_EQ(platform::DepuisQString(f->RadioButtonSelection->text()),
            TraduireCle("EcrEnvoiMails\xE9lectionn\xE9s") + " (3)");
  ASSERT_TRUE(f->RadioButtonSelection->isChecked());
  f->EditObjet->setText(QStringLiteral("R\u00e9union"));
  f->MemoCorpsMessage->setPlainText(QStringLiteral("a < b & c\n\"20 \u20ac\""));
  f->show();
  Capturer(*f, "envoi_mail");
  f->ButtonProfesseurEleveClick();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), TraduireCle("EcrEnvoiMessAlerteEnseignants") + " : 2 / 3");
  const std::vector<test::MailLu> lus = serveur.Lus();
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].Destinataires, std::vector<std::string>{"martin@lycee.example"});
  EXPECT_EQ(lus[1].Destinataires, std::vector<std::string>{"petit@lycee.example"});
  EXPECT_EQ(lus[0].Entete("Subject"), "R\xC3\xA9union");
  ASSERT_FALSE(lus[0].Parties.empty());
  EXPECT_EQ(TexteHtml(lus[0].Parties[0].Texte), "a < b & c\n\"20 \xE2\x82\xAC\"\n");
}

TEST_F(EnvoiMailProgramme, AStudentOfTwoSelectedDiplomasIsGatheredOnceAndTheSetsAreDescribed) {
  const uint32_t a = Ressource(kGenreClasse, "BTS 1", 201);
  const uint32_t b = Ressource(kGenreClasse, "BTS 2", 202);
  const uint32_t commun = Eleve("Commun", "commun@eleve.example");
  const uint32_t seul = Eleve("Seul", "");
  ASSERT_TRUE(AjouterEleveARessource(a, commun));
  ASSERT_TRUE(AjouterEleveARessource(b, commun));
  ASSERT_TRUE(AjouterEleveARessource(b, seul));
  Selectionner(shell::kGenreDiplomes, {Ligne(b), Ligne(a)});
  std::unique_ptr<TFicheEnvoiMail> f = PreparerEnvoiMail(4);
  EXPECT_EQ(f->Etudiants[0].Nombre(), 2);
  EXPECT_EQ(f->Etudiants[0].NombreAvecAdresse(), 1);
  EXPECT_EQ(f->Comptes[0].Diplomes, 2);
  EXPECT_EQ(f->Comptes[0].Legende, 2) << "the parts not shown: the diplomas alone";

  struct Cas {
    int32_t regroupements, diplomes, td, options, etudiants;
    bool parties;
    std::string texte;
  };
  const std::string T = "";
  const Cas cas[] = {
      {2, 1, 0, 0, 0, true,
       "2 " + TraduireCle("SupConstRegroupements") + ", 1 " + TraduireCle("SupConstDiplome1") + " (" +
           TraduireCle("EcrEnvoiMailAucunEtudiant") + ")"},
      {0, 0, 0, 0, 1, true, " 1 " + TraduireCle("SupConstEtudiant")},
      {2, 1, 3, 1, 4, false, " 4 " + TraduireCle("SupConstEtudiants")},
      {0, 2, 1, 2, 7, true,
       "2 " + TraduireCle("SupConstDiplomes1") + ", 1 " + TraduireCle("SupConstTd2") + ", 2 " +
           TraduireCle("SupConstOptions2") + " (7 " + TraduireCle("SupConstEtudiants") + ")"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DecrireDestinataires(c.regroupements, c.diplomes, c.td, c.options, c.etudiants, c.parties), c.texte);
}

TEST_F(EnvoiMailProgramme, AnEmptySubjectIsAskedAboutUntilTheBoxIsTicked) {
  int questions = 0;
  controls::OrzMessageDlgProc = [&questions](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget* panneau,
                                             int32_t, int32_t, int32_t, bool) {
    ++questions;
    // The box under the question, ticked, then Yes.
    if (panneau != nullptr)
      for (QCheckBox* b : panneau->findChildren<QCheckBox*>()) b->click();
    return static_cast<int32_t>(controls::mrYes);
  };
  EXPECT_TRUE(ConfirmerEnvoiSansObjet("Sortie")) << "a subject: no question";
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(ConfirmerEnvoiSansObjet(""));
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(ConfirmerObjetVideConfiguration()) << "kept in the user configuration";
  EXPECT_TRUE(ConfirmerEnvoiSansObjet(""));
  EXPECT_EQ(questions, 1) << "the box turned the question off";
}

TEST_F(EnvoiMailProgramme, TheRememberedMessageIsTheUsersOwnFileOfTwoLengthPrefixedTexts) {
  EXPECT_EQ(OctetsMessageMemorise("Sortie", "A 9h"),
            std::string("\x06\x00\x00\x00Sortie\x04\x00\x00\x00" "A 9h", 18));
  ASSERT_TRUE(EcrireMessageMemorise("Sortie", "A 9h"));
  const std::string chemin = FichierMessageMemorise();
  EXPECT_EQ(chemin, (dossier_ / "cache" / "Velcor" / ("TSMel" + reseau::CodeUtilisateurConnecte.substr(0, 3) + ".txt")).string());
  struct stat s {};
  ASSERT_EQ(::stat(chemin.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  std::ifstream lu(chemin, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), OctetsMessageMemorise("Sortie", "A 9h"));
  std::string objet, texte;
  ASSERT_TRUE(LireMessageMemorise(objet, texte));
  EXPECT_EQ(objet + "|" + texte, "Sortie|A 9h");
  // A link in its place is not followed; a file cut short gives what it held.
  std::filesystem::remove(chemin);
  std::filesystem::create_symlink(dossier_ / "ailleurs.txt", chemin);
  std::ofstream(dossier_ / "ailleurs.txt", std::ios::binary) << OctetsMessageMemorise("Ailleurs", "x");
  objet.clear();
  EXPECT_FALSE(LireMessageMemorise(objet, texte));
  EXPECT_TRUE(objet.empty());
  EXPECT_TRUE(LireOctetsMessageMemorise(OctetsMessageMemorise("a", "b"), objet, texte));
  EXPECT_FALSE(LireOctetsMessageMemorise(std::string("\x06\x00\x00\x00Sor", 7), objet, texte));
  // The window writes the file anew when it goes, and the next one starts from it.
  std::filesystem::remove(chemin);
  {
    TFicheEnvoiMail f;
    f.EditObjet->setText(QStringLiteral("Conseil"));
    f.MemoCorpsMessage->setPlainText(QStringLiteral("Mardi"));
  }
  TFicheEnvoiMail suivante;
  EXPECT_EQ(platform::DepuisQString(suivante.EditObjet->text()), "Conseil");
  EXPECT_EQ(platform::DepuisQString(suivante.MemoCorpsMessage->toPlainText()), "Mardi");
}

// The students panel: the students picked in the groupings page's students mode, else those picked
// in the students list under the diplomas' list; none while neither shows.
TEST_F(EnvoiMailProgramme, TheStudentsPickedInAStudentsPanelAreTheFourthSetAndAloneMailed) {
  test::ServeurSmtpTest serveur;
  Compte(serveur);
  const uint8_t gestion = Reglages.GestionParEleves;
  Reglages.GestionParEleves = 1;
  const uint32_t classe = Ressource(kGenreClasse, "6A", 300);
  const uint32_t groupe = Ressource(kGenreGroupe, "Tous", 301);
  const uint32_t ligneClasse = Ligne(classe), ligneGroupe = Ligne(groupe);
  LigneListe(groupe, classe);
  const uint32_t alain = Eleve("ALAIN", "alain@eleve.example");
  const uint32_t bruno = Eleve("BRUNO", "bruno@eleve.example");
  const uint32_t carl = Eleve("CARL", "");
  for (uint32_t e : {alain, bruno, carl}) {
    ASSERT_TRUE(AjouterEleveARessource(classe, e));
    ASSERT_TRUE(XiAllerA(TableEleves, e));
    TableEleves->Marque = 1;
    ASSERT_TRUE(XiModifier(TableEleves));
  }
  const auto trie = [](std::vector<uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  };

  // The groupings page in its students mode, BRUNO and CARL picked (rows 2 and 3 by name).
  Selectionner(shell::kGenreRegroupements, {ligneGroupe});
  ecrans::InitialiserModesGroupe();
  ecrans::DonneeGroupe.ModeMemorise = 6;
  QWidget page;
  page.resize(1000, 600);
  shell::CrochetsZone.Hotes[5]().Ouvrir(&page);
  ASSERT_NE(ecrans::FicheAffEleves, nullptr);
  EXPECT_EQ(ecrans::FicheAffEleves->ListeEleve->RowCount() - ecrans::FicheAffEleves->ListeEleve->FixedRows(), 3);
  ecrans::FicheAffEleves->ListeEleve->SelectionnerLigne(2);
  ecrans::FicheAffEleves->ListeEleve->SelectionnerLigne(3);
  std::unique_ptr<TFicheEnvoiMail> f = PreparerEnvoiMail(3);
  EXPECT_EQ(trie(f->Etudiants[3].Elements()), trie({bruno, carl}));
  EXPECT_EQ(f->Etudiants[2].Nombre(), 3);
  EXPECT_FALSE(f->RadioButtonSelectionEtudiants->isHidden());
  EXPECT_TRUE(f->RadioButtonSelectionEtudiants->isEnabled());
  EXPECT_EQ(platform::DepuisQString(f->RadioButtonSelectionEtudiants->text()),
            " ... " + TraduireCle("EcrEnvoiMailDontNomSelectionn\xE9s") + " (2)");
  EXPECT_TRUE(f->RadioButtonRessource->isChecked());
  f->show();
  Capturer(*f, "envoi_mail_panneau");
  f->RadioButtonSelectionEtudiants->click();
  EXPECT_FALSE(f->RadioButtonTout->isEnabled());
  f->EditObjet->setText(QStringLiteral("Sortie"));
  messages.clear();
  f->ButtonProfesseurEleveClick();
  const std::vector<test::MailLu> lus = serveur.Lus();
  EXPECT_EQ(lus.size(), 1u) << "BRUNO alone: CARL has no address, ALAIN was not picked";
  if (!lus.empty()) EXPECT_EQ(lus[0].Destinataires, std::vector<std::string>{"bruno@eleve.example"});
  EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcrEnvoiMessAlerteEtudiants") + " : 1 / 2"});
  f.reset();
  ecrans::FermerDonneeGroupe();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ecrans::DonneeGroupe = ecrans::EtatDonneeGroupe{};

  // The students list under the diplomas' list, ALAIN picked.
  shell::ZoneDonnees.GenreCourant = shell::kGenreDiplomes;
  Selectionner(shell::kGenreDiplomes, {ligneClasse});
  QWidget hote;
  hote.resize(400, 300);
  ecrans::OuvrirPanneauEleves(&hote);
  ecrans::RemplirPanneauEleves(false);
  EXPECT_NE(ecrans::FicheListeElevesSelection, nullptr);
  if (ecrans::FicheListeElevesSelection != nullptr) ecrans::FicheListeElevesSelection->SelectionnerEleves({alain});
  EXPECT_EQ(PreparerEnvoiMail(4)->Etudiants[3].Elements(), std::vector<uint32_t>{alain});
  ecrans::FermerPanneauEleves();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Neither shows: the set is empty and its buttons hidden.
  f = PreparerEnvoiMail(4);
  EXPECT_EQ(f->Etudiants[3].Nombre(), 0);
  EXPECT_TRUE(f->RadioButtonSelectionEtudiants->isHidden());
  EXPECT_TRUE(f->RadioButtonRessource->isHidden());
  shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
  Reglages.GestionParEleves = gestion;
}

// The students page in its list mode, where nobody visible has an address: the tool strip's mail
// command is offered, and says there is nobody to mail instead of opening the window.
TEST_F(EnvoiMailProgramme, TheStudentsPageWithNobodyToMailSaysSoAndOpensNoWindow) {
  const uint8_t gestion = Reglages.GestionParEleves;
  Reglages.GestionParEleves = 1;
  Eleve("SANS", "");
  Eleve("AUCUNE", "");
  const uint8_t memorise = ecrans::DonneeEleve.ModeMemorise;
  ecrans::InitialiserModesEleve();
  ecrans::DonneeEleve.ModeMemorise = ecrans::kModeEleveListe;
  QWidget page;
  page.resize(1000, 600);
  shell::CrochetsZone.Hotes[4]().Ouvrir(&page);
  EXPECT_EQ(shell::ZoneDonnees.GenreCourant, shell::kGenreEleves);
  EXPECT_TRUE(shell::EntreesMenusCrochets.EnvoiMailContexte()) << "offered: visible students";
  const shell::CommandeMenu commande = shell::CommandeMenuInstallee("MailBtnClick");
  EXPECT_TRUE(static_cast<bool>(commande));
  bool fenetre = false;
  // Bound to the page: with no window opened, nothing runs the timer here, and a later test's
  // window must not be closed by it.
  QTimer::singleShot(0, &page, [&] {
    if (QWidget* modale = QApplication::activeModalWidget()) {
      fenetre = true;
      modale->close();
    }
  });
  messages.clear();
  if (commande) commande(0);
  EXPECT_FALSE(fenetre) << "no mail window";
  EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("SupMailAucunDestinataireAvecAdresse")});
  ecrans::FermerDonneeEleve();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ecrans::DonneeEleve.ModeMemorise = memorise;
  shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
  Reglages.GestionParEleves = gestion;
}

// The course alert: a course of one teacher in weeks 1 to 10 and one outside them, and two classes
// of 25 and 2 students sharing one (20 addresses among the 25).
class MessageAlerteProgramme : public EnvoiMailProgramme {
 protected:
  void SetUp() override {
    EnvoiMailProgramme::SetUp();
    gestion_ = Reglages.GestionParEleves;
    Reglages.GestionParEleves = 1;
    periode.Inclure(1, 10);
    dedans = Enseignant("Dedans", 301, "dedans@lycee.example");
    dehors = Enseignant("Dehors", 302, "dehors@lycee.example");
    grande = Ressource(kGenreClasse, "BTS 1", 311);
    petite = Ressource(kGenreClasse, "BTS 2", 312);
    for (int i = 0; i < 25; ++i) {
      const uint32_t e = Eleve("Eleve" + std::to_string(i), i < 20 ? "e" + std::to_string(i) + "@eleve.example" : "");
      EXPECT_TRUE(AjouterEleveARessource(grande, e));
      if (i == 0) EXPECT_TRUE(AjouterEleveARessource(petite, e));
    }
    EXPECT_TRUE(AjouterEleveARessource(petite, Eleve("Autre", "")));
  }
  void TearDown() override {
    DetruireNoeuds(premier_);
    Reglages.GestionParEleves = gestion_;
    EnvoiMailProgramme::TearDown();
  }
  // The nodes of the course: (kind, resource, first week, last week).
  TNoeudRessource* Noeuds(std::initializer_list<std::tuple<uint8_t, uint32_t, int, int>> noeuds) {
    DetruireNoeuds(premier_);
    TNoeudRessource** suite = &premier_;
    for (const auto& [genre, ressource, debut, fin] : noeuds) {
      TNoeudRessource* n = CreerNoeud(false);
      n->Genre = genre;
      n->Ressource = ressource;
      n->SemainesCours.Inclure(debut, fin);
      *suite = n;
      suite = &n->Suivant;
    }
    return premier_;
  }
  TypeDomaineHebdomadaire periode;
  uint32_t dedans = 0, dehors = 0, grande = 0, petite = 0;

 private:
  TNoeudRessource* premier_ = nullptr;
  uint8_t gestion_ = 0;
};

TEST_F(MessageAlerteProgramme, RecipientsFollowThePeriodAndEachStudentIsMailedOnce) {
  test::ServeurSmtpTest serveur;
  Compte(serveur);
  TFicheEnvoiMessAlerte f;
  f.RemplirDestinataires(Noeuds({{kGenreNoeudEnseignant, dedans, 1, 10},
                                 {kGenreNoeudEnseignant, dehors, 40, 45},
                                 {kGenreNoeudClasse, grande, 1, 10},
                                 {kGenreNoeudClasse, petite, 5, 6}}),
                         periode);
  EXPECT_EQ(f.Mail.Enseignants.Elements(), std::vector<uint32_t>{dedans}) << "the teacher outside the period is left out";
  EXPECT_EQ(f.Mail.NombreEtudiants(), 26) << "the student of both classes once";
  EXPECT_TRUE(f.EstActivable());
  EXPECT_TRUE(f.DestinataireValideDisponible());
  f.Preparer();
  EXPECT_FALSE(f.ButtonEnvoyerProfesseurEleve->isHidden());
  EXPECT_TRUE(f.ButtonEnvoyerProfesseurEleve->isEnabled());
  f.EditObjet->setText(QStringLiteral("Sortie"));
  f.EnvoyerAuxEtudiants();
  EXPECT_EQ(serveur.Lus().size(), 20u);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), TraduireCle("EcrEnvoiMessAlerteEtudiants") + " : 20 / 26");

  // Students not managed: the teachers' button alone.
  Reglages.GestionParEleves = 0;
  f.RemplirDestinataires(Noeuds({{kGenreNoeudEnseignant, dedans, 1, 10}, {kGenreNoeudClasse, grande, 1, 10}}), periode);
  EXPECT_EQ(f.Mail.NombreEtudiants(), 0);
  f.Preparer();
  EXPECT_FALSE(f.ButtonEnvoyerProfesseur->isHidden());
  EXPECT_TRUE(f.ButtonEnvoyerEleve->isHidden());
  EXPECT_TRUE(f.ButtonEnvoyerProfesseurEleve->isHidden());
  f.show();
  Capturer(f, "message_alerte");
}

TEST_F(MessageAlerteProgramme, ToBothAnUnusableAccountTriesNobody) {
  // An account whose server does not answer: one message, nobody tried.
  TypeInfosInternet muet;
  muet.ServeurSmtp = "127.0.0.1";
  muet.PortSmtp = "1";
  muet.Email = "vie.scolaire@lycee.example";
  muet.Nom = "Vie scolaire";
  EcrireRegistreVelcor(muet);
  TFicheEnvoiMessAlerte f;
  f.RemplirDestinataires(Noeuds({{kGenreNoeudEnseignant, dedans, 1, 10}, {kGenreNoeudClasse, petite, 1, 10}}), periode);
  f.EditObjet->setText(QStringLiteral("Sortie"));
  messages.clear();
  f.EnvoyerAuxDeux();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("EcrEnvoiMessAlerteVerifierParametres"));

}

TEST_F(MessageAlerteProgramme, ToBothTheStudentsFollowATeachersRefusal) {
  TFicheEnvoiMessAlerte f;
  f.EditObjet->setText(QStringLiteral("Sortie"));
  // A teacher's address the client refuses: the students are still mailed, and the message says
  // both counts.
  test::ServeurSmtpTest serveur;
  Compte(serveur);
  const uint32_t refuse = Enseignant("Refuse", 303, "refus\xE9@lycee.example");
  f.RemplirDestinataires(Noeuds({{kGenreNoeudEnseignant, dedans, 1, 10},
                                 {kGenreNoeudEnseignant, refuse, 1, 10},
                                 {kGenreNoeudClasse, grande, 1, 10}}),
                         periode);
  messages.clear();
  f.EnvoyerAuxDeux();
  EXPECT_EQ(serveur.Lus().size(), 21u) << "one teacher and the 20 students with an address";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("EcrEnvoiMessAlerteEnseignants") + " : 1 / 2\r\n" +
                                 TraduireCle("EcrEnvoiMessAlerteEtudiants") + " : 20 / 25");
}

}  // namespace
}  // namespace velcor::publication
