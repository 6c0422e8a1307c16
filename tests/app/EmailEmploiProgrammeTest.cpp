// E-mailed timetables in the program as main wires it, against aiosmtpd on 127.0.0.1: page images
// given by a fake engine (small GIFs, as the report engine's image generation calls its page
// callback) grouped by resource and queued to the teacher, the student, or a diploma's teaching
// team and students, each once; captions by mode; the real engine's pages through the print
// screens' hook; the options window per kind, with screenshots under build/screens/.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <filesystem>
#include <map>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/MagasinReglages.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/ImageGif.h"
#include "platform/ui/ImprimanteFactice.h"
#include "publication/CourrierHTML.h"
#include "publication/EmailEmploi.h"
#include "publication/FicheEmailEmploi.h"
#include "publication/ParametresInternet.h"
#include "reports/engine/RapportEssai.h"
#include "screens/resources/SupEquipePedagogique.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/peer/ServeurSmtp.h"

namespace velcor::publication {
namespace {

// What PIL reads in a file: "GIF 40x20", or the failure naming the tool.
std::string LuParPil(const std::string& fichier) {
  // im.load() decodes the pixels, so a GIF cut short fails here where open alone would read just
  // its header. 2>&1 puts Python's errors in the same pipe as the answer, which lets the returned
  // text explain a failure. The path stands between single quotes and so must contain none.
  const std::string commande = "/usr/bin/python3 -c \"import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]); "
                               "im.load(); print(im.format, '%dx%d' % im.size)\" '" + fichier + "' 2>&1";
  FILE* f = ::popen(commande.c_str(), "r");
  if (f == nullptr) return "python3-pil missing";
  std::string sortie;
  char tampon[512];
  for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) sortie.append(tampon, n);
  // popen still succeeds when the interpreter or PIL is absent, because it only starts a shell.
  // Such failures, like a refused image, show up as a non-zero exit status here, and the text
  // gathered so far is returned so that the caller's EXPECT_EQ prints it.
  if (::pclose(f) != 0) return "python3-pil missing or refused the image: " + sortie;
  while (!sortie.empty() && sortie.back() == '\n') sortie.pop_back();
  return sortie;
}

TypeDomaineHebdomadaire Semaines(int premiere, int derniere) {
  TypeDomaineHebdomadaire d;
  d.Inclure(premiere, derniere);
  return d;
}

// Gives each test its own folder, holding the user settings file and, in the hook test, the fake
// printer's directory. The settings path and the SMTP client settings are shared by the whole
// process, so what SetUp changes in them TearDown must put back, or the next test would inherit
// it.
class EmailEmploiProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    // Process number and test name together keep test programs running side by side out of each
    // other's folder.
    dossier_ = std::filesystem::temp_directory_path() /
               ("velcor-emailemploi-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process number can come round again, so a folder left by an interrupted run is cleared
    // before use.
    std::filesystem::remove_all(dossier_);
    // Must come before Compte, which writes the mail account into the registry settings.
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, dossier_ / "registre.ini");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ReglagesClientSmtp().AttenteSecondes = 3;
    GrilleCinqJoursDixCreneaux();
  }
  void TearDown() override {
    TCourrierHTML::Fermer();
    // The function returns a reference to the shared settings, so assigning a default object
    // resets every field, the shortened wait included.
    ReglagesClientSmtp() = ReglagesSmtp{};
    ecrans::LibererEquipePedagogique();
    // The empty path ends the redirection while the folder still exists; the folder is removed
    // just after.
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, {});
    std::filesystem::remove_all(dossier_);
    BaseProgramme::TearDown();
  }
  // Needs a server already constructed, since the account stores its port. Each new server needs a
  // new call before anything is sent.
  static void Compte(const test::ServeurSmtpTest& serveur) {
    TypeInfosInternet compte;
    compte.ServeurSmtp = "127.0.0.1";
    compte.PortSmtp = std::to_string(serveur.Port());
    compte.Email = "vie.scolaire@lycee.example";
    compte.Nom = "Vie scolaire";
    EcrireRegistreVelcor(compte);
  }
  uint32_t Enseignant(const std::string& nom, const std::string& prenom, int32_t ident, const std::string& email) {
    const uint32_t r = Ressource(kGenreEnseignant, nom, ident);
    // The two Ecrire calls fill the table's current record, so the resource must be made current
    // first, and nothing is kept until XiModifier.
    EXPECT_TRUE(XiAllerA(TableRessources, r));
    texte_court::Ecrire(TableRessources->Enseignant.Email, kLongueurEmail, email);
    texte_court::Ecrire(TableRessources->Prenom, kLongueurNom, prenom);
    EXPECT_TRUE(XiModifier(TableRessources));
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return r;
  }
  // Relies on CreerEleve leaving the new student as the current record: its number is read from
  // there, and the address and visibility are written to that same record before it is linked to
  // the class.
  static uint32_t Etudiant(const std::string& nom, const std::string& email, uint32_t classe) {
    EXPECT_TRUE(CreerEleve(nom, "Jean", 0));
    const uint32_t e = XiNumeroCourant(TableEleves);
    texte_court::Ecrire(TableEleves->Email, 60, email);
    TableEleves->Visible = 1;
    EXPECT_TRUE(XiModifier(TableEleves));
    EXPECT_TRUE(AjouterEleveARessource(classe, e));
    return e;
  }
  // The fake engine: pages 1 to n, each a small GIF of its own width, then page 0.
  static void GenererImages(TEmailEmploi& email, int32_t pages) {
    rapports::TRapport rapport;  // only handed to the callback
    // One turn more than there are pages: with pages = 3, p runs from 1 to 4 and n takes 1, 2, 3,
    // then 0, the end signal.
    for (int32_t p = 1; p <= pages + 1; ++p) {
      const int32_t n = p <= pages ? p : 0;
      // Reset on each turn, so a callback that supplies no stream is caught by the assertion
      // instead of reusing the previous page's.
      platform::TStream* flux = nullptr;
      email.TraiterPageImage(rapport, n, flux);
      if (n == 0) break;
      // A fatal assertion in a helper leaves only the helper; the calling test goes on to its own
      // checks.
      ASSERT_NE(flux, nullptr);
      // Page 1 is 11x8, page 2 is 12x8 and so on, so a page put in the wrong place can be told by
      // its width. The mailing test relies on 11x8 for the first image.
      QImage image(10 + p, 8, QImage::Format_RGB32);
      image.fill(Qt::white);
      platform::EcrireImageGif(image, *flux);
    }
  }
  // Page -> resource, each resource's entries numbered as its pages.
  static TSourcePagesRapport Source(const std::map<uint32_t, uint32_t>& ressourceDePage) {
    // The lambdas hold their own copies of the map, so a caller may pass a temporary, as the hook
    // test does.
    TSourcePagesRapport s;
    // A page missing from the map belongs to no resource and gives an empty list, not an error.
    s.RessourcesDePage = [ressourceDePage](uint32_t page) {
      const auto i = ressourceDePage.find(page);
      return i == ressourceDePage.end() ? std::vector<uint32_t>{} : std::vector<uint32_t>{i->second};
    };
    // Entry numbers equal page numbers, so the digits in a caption tell which pages it covers.
    s.EntreesDePage = [](uint32_t page) { return std::vector<uint32_t>{page}; };
    s.PartiesDePage = s.RessourcesDePage;
    // std::map iterates by ascending key, so the entries come in page order: a resource on pages
    // 1, 2 and 3 gives {1, 2, 3}.
    s.EntreesDeRessource = [ressourceDePage](uint32_t r) {
      std::vector<uint32_t> v;
      for (const auto& [page, ressource] : ressourceDePage)
        if (ressource == r) v.push_back(page);
      return v;
    };
    // Stands in for the real cross-reference table with text that can be compared: entries 1 and 2
    // give "<table>(1)(2)</table>". The other opening tag makes a call without titles fail the
    // comparison.
    s.TableRenvoisHTML = [](const std::vector<uint32_t>& entrees, bool avecTitres) {
      std::string t = avecTitres ? "<table>" : "<table notitles>";
      for (uint32_t e : entrees) t += "(" + std::to_string(e) + ")";
      return t + "</table>";
    };
    return s;
  }
  std::filesystem::path dossier_;
};

TEST_F(EmailEmploiProgramme, PagesGroupedByResourceAndMailedToEachPersonOnce) {
  // The blanks around the address are deliberate: the expected recipient has none, so they must be
  // trimmed on the way.
  const uint32_t a = Enseignant("MARTIN", "Paul", 501, " martin@lycee.example ");
  // An address of blanks alone must count as no address, which is why this teacher's pages 4 and 5
  // produce no mail.
  const uint32_t b = Enseignant("DURAND", "Anne", 502, "  ");
  const uint32_t p1 = Enseignant("PETIT", "Luc", 503, "petit@lycee.example");
  const uint32_t p2 = Enseignant("ROUX", "Eve", 504, "roux@lycee.example");
  const uint32_t classe = Ressource(kGenreClasse, "BTS1", 505);
  ASSERT_TRUE(CreerRelationRessources(classe, classe));
  // This course is what ties PETIT and ROUX to the class: they share it in weeks 1 to 4, the same
  // weeks the mailing is given, and so form the teaching team.
  const uint32_t c = Cours(900, kGenreCoursSimple, kEtatPlace, 4);
  for (uint32_t r : {classe, p1, p2}) ASSERT_TRUE(AjouterRessourceAuCours(c, r, Semaines(1, 4)));
  Etudiant("ALAIN", "alain@lycee.example", classe);
  Etudiant("BRUNO", "", classe);
  Etudiant("CLAIRE", "claire@lycee.example", classe);
  const std::string objet = TraduireCle("EcrEnvoiOrzParEMailTitre");
  const std::string objetDiplome = TraduireCle("SupEmailEmploiORZDiplome") + " BTS1";

  // One mailing per row. The addresses are in the expected order of the mails, for a diploma the
  // team first and then the students; images and legendes run in parallel and hold for each mail
  // of the row.
  const struct Cas {
    const char* nom;
    uint8_t genre, mode;
    std::map<uint32_t, uint32_t> pages;
    // Per mail: address, subject, image names, captions.
    std::vector<std::string> adresses;
    std::string sujet;
    std::vector<std::string> images, legendes;
  } cas[] = {
      {"un enseignant sur 3 pages, un second sans adresse, legende en fin", kEmailEmploiEnseignants,
       kLegendeFinRessource, {{1, a}, {2, a}, {3, a}, {4, b}, {5, b}}, {"martin@lycee.example"}, objet,
       {TEmailEmploi::NomImagePage(0, a, 1), TEmailEmploi::NomImagePage(0, a, 2), TEmailEmploi::NomImagePage(0, a, 3)},
       {"", "", "<table>(1)(2)(3)</table>"}},
      {"legende par page", kEmailEmploiEnseignants, kLegendeParPage, {{1, a}, {2, a}}, {"martin@lycee.example"}, objet,
       {TEmailEmploi::NomImagePage(0, a, 1), TEmailEmploi::NomImagePage(0, a, 2)},
       {"<table>(1)</table>", "<table>(2)</table>"}},
      {"un diplome a son equipe et a ses etudiants", kEmailEmploiDiplomes, kLegendeAucune, {{1, classe}, {2, classe}},
       {"petit@lycee.example", "roux@lycee.example", "alain@lycee.example", "claire@lycee.example"}, objetDiplome,
       {TEmailEmploi::NomImagePage(2, classe, 1), TEmailEmploi::NomImagePage(2, classe, 2)}, {"", ""}},
  };
  // Fixes the format itself, since the rows build their names with the same function: the resource
  // is padded to ten digits, the last number is not padded.
  EXPECT_EQ(TEmailEmploi::NomImagePage(0, 123, 3), "E0000000123_3.gif");
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // A new server for each row, so that Lus returns this row's mails alone.
    test::ServeurSmtpTest serveur;
    Compte(serveur);
    messages.clear();
    TEmailEmploi email(k.genre, Semaines(1, 4), OptionsEmailParDefaut(), Source(k.pages));
    email.ModeLegende = k.mode;
    GenererImages(email, static_cast<int32_t>(k.pages.size()));
    const TListeCourrierImageHTML& liste = email.Liste();
    // Fatal, because the loop below uses the same index in k.adresses.
    ASSERT_EQ(liste.Nombre(), static_cast<int32_t>(k.adresses.size()));
    for (int32_t i = 0; i < liste.Nombre(); ++i) {
      const auto& m = liste.Mail(i);
      EXPECT_EQ(m.Adresse, k.adresses[static_cast<size_t>(i)]);
      EXPECT_EQ(m.Sujet, k.sujet);
      ASSERT_EQ(m.Images.size(), k.images.size());
      for (size_t j = 0; j < m.Images.size(); ++j) {
        EXPECT_EQ(m.Images[j].NomFichier, k.images[j]);
        EXPECT_EQ(m.Images[j].Legende, k.legendes[j]);
        // Only the diploma row really tests this, having four mails; in the others the single mail
        // is compared with itself.
        EXPECT_EQ(m.Images[j].Donnees, liste.Mail(0).Images[j].Donnees) << "the same image, held once";
      }
    }
    if (k.genre == kEmailEmploiDiplomes) {
      EXPECT_EQ(liste.Mail(0).TexteHtml, TraduireCle("SupEmailEmploiLabelTexteCourrierVeuillez") + " " +
                                             TraduireCle("SupConstDu") + " " + TraduireCle("SupConstDiplome1") + " BTS1.");
      EXPECT_EQ(liste.Mail(0).Prenom, "Luc");
    }
    ASSERT_TRUE(email.Envoyer());
    const std::vector<test::MailLu> lus = serveur.Lus();
    ASSERT_EQ(lus.size(), k.adresses.size());
    for (size_t i = 0; i < lus.size(); ++i) {
      EXPECT_EQ(lus[i].Destinataires, std::vector<std::string>{k.adresses[i]});
      EXPECT_TRUE(lus[i].Defauts.empty());
      // The first part is the body, so three images make four parts and the first page's image is
      // at index 1.
      ASSERT_EQ(lus[i].Parties.size(), k.images.size() + 1);
      EXPECT_EQ(LuParPil(lus[i].Parties[1].Fichier), "GIF 11x8");
    }
  }
}

// The print screens' hook with the real engine: each page of a report rendered to a GIF and
// mailed; unset, the hook sends nothing.
TEST_F(EmailEmploiProgramme, TheReportEnginesPagesThroughThePrintScreensHook) {
  const uint32_t a = Enseignant("MARTIN", "Paul", 501, "martin@lycee.example");
  test::ServeurSmtpTest serveur;
  Compte(serveur);
  platform::Imprimante imprimante{platform::PiloteFactice((dossier_ / "imprimante").string())};
  rapports::TRapport rapport(imprimante);
  rapport.Options().Orientation = rapports::poPortrait;
  // The pointer is not kept: the report given to the constructor is the only link to this object
  // from here on.
  new rapports::TImprimableEssai(&rapport, 2, 10);
  ASSERT_TRUE(rapports::CrochetsImpressionEmail.MailerEmplois(kEmailEmploiEnseignants, Semaines(1, 4),
                                                              OptionsEmailParDefaut(), kLegendeAucune, rapport,
                                                              Source({{1, a}, {2, a}})));
  const std::vector<test::MailLu> lus = serveur.Lus();
  ASSERT_EQ(lus.size(), 1u);
  ASSERT_EQ(lus[0].Parties.size(), 3u);
  // A4 portrait on the 300-dot printer, at 96 dpi.
  for (size_t i = 1; i < 3; ++i) EXPECT_EQ(LuParPil(lus[0].Parties[i].Fichier), "GIF 761x1090");
  // A single message sums up the whole mailing, and the text sought in it reads one mail out of
  // one.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("1 " + TraduireCle("CourrierImageHTMLErrMsgEmailSur") + " 1"), std::string::npos);
}

TEST_F(EmailEmploiProgramme, TheOptionsWindowByKind) {
  // Expected state of the window for each kind: which panels and send boxes show, and the height
  // that results.
  const struct Cas {
    const char* capture;
    uint8_t genre;
    bool envoi;
    bool enseignants, etudiants, caseEnseignant, caseEtudiant, messagerie;
    int hauteur;
  } cas[] = {
      {"email_emploi_enseignants", kEmailEmploiEnseignants, true, true, false, false, false, true, 190},
      {"email_emploi_diplomes", kEmailEmploiDiplomes, true, true, true, true, true, true, 400},
      {"email_emploi_etudiants", kEmailEmploiEtudiants, false, false, true, false, false, false, 135},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.capture);
    TypeOptionsEmailEmploi options = OptionsEmailParDefaut();
    // Choices count from 0, so 2 must tick the third student button, checked below even for the
    // kind whose student panel is hidden.
    options[5] = 2;
    TFicheEmailEmploi fiche(nullptr, c.genre, options, c.envoi);
    // Qt reports a child as not visible until its window is shown, so the visibility checks need
    // this first.
    fiche.show();
    EXPECT_EQ(platform::DepuisQString(fiche.windowTitle()), TraduireCle("SupImpressionImprimerMailer"));
    EXPECT_EQ(fiche.PanelEnseignant->isVisible(), c.enseignants);
    EXPECT_EQ(fiche.PanelEtudiant->isVisible(), c.etudiants);
    EXPECT_EQ(fiche.CheckBoxEnseignant->isVisible(), c.caseEnseignant);
    EXPECT_EQ(fiche.CheckBoxEtudiant->isVisible(), c.caseEtudiant);
    EXPECT_EQ(fiche.PanelMessagerie->isVisible(), c.messagerie);
    EXPECT_EQ(fiche.height(), c.hauteur);
    EXPECT_TRUE(fiche.RadioButtonOption3Etudiant->isChecked());
    Capturer(fiche, c.capture);
    fiche.CheckBoxReduireImage->setChecked(true);
    fiche.RadioButtonOption2Enseignant->setChecked(true);
    // Hidden boxes can be set too, so the same steps serve the three kinds. With the student box
    // still ticked, OK stays enabled.
    fiche.CheckBoxEnseignant->setChecked(false);
    EXPECT_TRUE(fiche.ButtonOK->isEnabled());
    fiche.CheckBoxEtudiant->setChecked(false);
    EXPECT_FALSE(fiche.ButtonOK->isEnabled()) << "both send boxes unticked";
    // click() does nothing on a disabled button, so one box must be ticked again before the window
    // can be accepted.
    fiche.CheckBoxEtudiant->setChecked(true);
    fiche.ButtonOK->click();
    EXPECT_EQ(fiche.result(), QDialog::Accepted);
    // The same result is expected for each kind, so the controls a kind hides still supply their
    // values; the 2 at index 5 is the choice set before the window was built.
    EXPECT_EQ(fiche.Options(), (TypeOptionsEmailEmploi{0, 1, 0, 1, 1, 2, 0, 1}));
  }
}

}  // namespace
}  // namespace velcor::publication
