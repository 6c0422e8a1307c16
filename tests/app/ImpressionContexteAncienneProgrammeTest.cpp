// The print in context of the older path through the program's wiring: the menus' print command on
// a planning or weekly planning display opens the dialog of the kind shown, out-of-bounds planning
// settings are reset first, a preview closed with "Fermer" brings the dialog back and a print ends
// the loop with one document on the fake printer; "Lancer l'impression" from a preview page prints
// the same settings once. The count texts of the dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "commands/CommandesFichier.h"
#include "data/base/FormatParametresImpression.h"
#include "data/base/LibellesHeures.h"
#include "data/tables/Ressources.h"
#include "courses/Cours.h"
#include "foundation/Xi.h"
#include "grid/FicheZoom.h"
#include "grid/Planning.h"
#include "grid/PlanningHebdomadaire.h"
#include "kernel/Traduction.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/engine/PatieImp.h"
#include "reports/legacy/EcrPParmPlanning.h"
#include "reports/legacy/EcrPlann.h"
#include "reports/legacy/EcrPrPre.h"
#include "reports/legacy/ImpressionContexteAncienne.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/ParametresImpressionPlannings.h"
#include "reports/legacy/PlanningImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/MotsPdf.h"

namespace velcor::essai {
namespace {

using namespace rapports::ancien;

// What a print command showed: each dialog (its class and family) and each preview page, each
// answered by the next gesture of the script.
struct Fenetre {
  std::string genre;
  int32_t tag = 0;
  std::string ressource;  // the timetable dialog's resource panel, when shown
};

class ImpressionContexteAncienneProgramme : public BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    OrzPrinter().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    OrzPrinter().SelectionnerImprimanteDefaut(1);
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    ParametresImpressionGrillesParDefaut();
    ParametresImpressionPlanningsParDefaut();
    rapports::ProcAttendreImpression = [](const std::string&, const std::function<void()>& routine, bool, bool) { routine(); };
  }
  void TearDown() override {
    MasquerPlanning();
    MasquerPlanningHebdomadaire();
    MasquerGrilleZoom();
    rapports::ProcAttendreImpression = nullptr;
    OrzCanvasDestination().SetSurImprimante(false);
    OrzPrinter().RemplacerPilote(platform::PiloteDuProcessus());
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    shell::ZoneDonnees.GenreRessourceListe = 0;
    BaseProgramme::TearDown();
  }
  // The kind of data and resource kind the data area shows.
  void Montrer(shell::TypeGenreDonnees genre, uint8_t genreRessource) {
    shell::ZoneDonnees.GenreCourant = genre;
    shell::ZoneDonnees.GenreRessourceListe = genreRessource;
  }
  // Runs the menus' print command; the script answers each window that comes up in turn (a
  // dialog's button name, or "Fermer" / "Lancer" for a preview page); what came up is recorded.
  std::vector<Fenetre> Imprimer(std::vector<std::string> script, int32_t tag = 0) {
    std::vector<Fenetre> vues;
    std::size_t pas = 0;
    // A window answered once: a dialog still closing is not answered again.
    QPointer<QWidget> derniere;
    QTimer minuteur;
    minuteur.setInterval(20);
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
      QWidget* modale = QApplication::activeModalWidget();
      if (modale == nullptr || !modale->isVisible() || modale == derniere) return;
      derniere = modale;
      const std::string geste = pas < script.size() ? script[pas] : std::string("BtnAnnuler");
      if (auto* d = dynamic_cast<TFicheParamImpORZPlanning*>(modale)) {
        auto* panneau = qobject_cast<QLabel*>(d->Widget("NomDeLaRessourceAImprimer"));
        const bool nomme = panneau != nullptr && panneau->isVisibleTo(d);
        vues.push_back({"emplois", d->Logique().Tag, nomme ? panneau->text().toStdString() : std::string()});
        if (nomme) {
          // The named resource, then the page set-up with the mock-up's day labels.
          auto* onglets = d->findChild<QTabWidget*>(QStringLiteral("Onglets"));
          Capturer(*d, "ancien-contexte-zoom-0");
          onglets->setCurrentIndex(1);
          Capturer(*d, "ancien-contexte-zoom-1");
          onglets->setCurrentIndex(0);
        }
        if (vues.size() == 1) Capturer(*d, "ancien-contexte-dialogue");
        ++pas;
        d->findChild<QPushButton*>(QString::fromStdString(geste == "BtnAnnuler" ? "BtnAnnuler" : geste))->click();
      } else if (auto* p = dynamic_cast<TFicheImprimerPlannings*>(modale)) {
        vues.push_back({"plannings", p->Logique().Tag});
        ++pas;
        p->findChild<QPushButton*>(QString::fromStdString(geste == "BtnAnnuler" ? "CancelBtn" : geste))->click();
      } else if (auto* apercu = dynamic_cast<TFichePrevoir*>(modale)) {
        vues.push_back({"apercu", 0});
        Capturer(*apercu, "ancien-contexte-apercu");
        ++pas;
        (geste == "Lancer" ? apercu->BtnLancerImpression : apercu->BtnTerminer)->click();
      }
    });
    minuteur.start();
    commandes::CrochetsCommandesFichier.ImprimerPlanningContexte(tag);
    minuteur.stop();
    return vues;
  }
  std::size_t Documents() const { return platform::DocumentsFactices().size(); }
  QTemporaryDir dossier_;
};

TEST_F(ImpressionContexteAncienneProgramme, LeDialogueDuGenreAffiche) {
  GrilleCinqJoursDixCreneaux();
  const uint32_t salle = Ressource(kGenreSalle, "A101", 701);
  Ressource(kGenreEnseignant, "DUPONT", 801);
  (void)salle;
  QWidget hote;
  hote.resize(900, 600);
  // Nothing shown: the test mode declines and nothing opens.
  EXPECT_FALSE(ImprimerContextePlanning(0, true));
  EXPECT_TRUE(Imprimer({}).empty());
  struct Cas {
    const char* nom;
    shell::TypeGenreDonnees genre;
    uint8_t genreRessource;
    bool semaine;
    int32_t tag;
    std::vector<std::pair<std::string, int32_t>> attendu;
  };
  const Cas cas[] = {
      {"salles, planning de la semaine", shell::kGenreSalles, kGenreSalle, true, 0, {{"emplois", 3}}},
      {"salles, planning", shell::kGenreSalles, kGenreSalle, false, 0, {{"plannings", 3}}},
      {"enseignants, planning de la semaine", shell::kGenreEnseignants, kGenreEnseignant, true, 0, {{"emplois", 1}}},
      {"diplômes, planning", shell::kGenreDiplomes, kGenreClasse, false, 0, {{"plannings", 2}}},
      {"planning général", shell::kGenreAucun, 0, false, 0, {{"plannings", 1}}},
      {"étiquette 1", shell::kGenreSalles, kGenreSalle, true, 1, {}},
  };
  for (const Cas& c : cas) {
    Montrer(c.genre, c.genreRessource);
    if (c.semaine)
      AfficherPlanningHebdomadaire(&hote);
    else
      AfficherPlanning(&hote);
    EXPECT_EQ(ImprimerContextePlanning(c.tag, true), c.tag == 0) << c.nom;
    std::vector<std::pair<std::string, int32_t>> vus;
    for (const Fenetre& f : Imprimer({}, c.tag)) vus.emplace_back(f.genre, f.tag);
    EXPECT_EQ(vus, c.attendu) << c.nom;
    MasquerPlanning();
    MasquerPlanningHebdomadaire();
  }
}

TEST_F(ImpressionContexteAncienneProgramme, ReglagesRemisApercuPuisImpression) {
  ASSERT_TRUE(velcor::test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // A teacher of the list with a placed course on weeks 1 to 4.
  const uint32_t dupont = Ressource(kGenreEnseignant, "DUPONT", 801);
  LigneListe(dupont, dupont);
  const uint32_t cours = Cours(901, kGenreCoursSimple, kEtatPlace, 2);
  XiAllerA(TableCours, cours);
  TableCours->Matiere = Matiere();
  XiModifier(TableCours);
  LierCours(cours, {dupont});
  Montrer(shell::kGenreEnseignants, kGenreEnseignant);
  QWidget hote;
  hote.resize(900, 600);
  AfficherPlanningHebdomadaire(&hote);
  // A planning font size of 0 resets every planning setting before the dialog opens.
  const int32_t zero = 0;
  std::memcpy(ParametresImpressionPlannings + format_impression::plannings::kTaillePoliceStandard, &zero, 4);
  // Preview, closed with "Fermer": the dialog again; then a print ends the loop.
  std::size_t avant = Documents();
  const std::vector<Fenetre> vues = Imprimer({"BtnPrevoir", "Fermer", "BtnImprimer"});
  EXPECT_EQ(ParametresPlannings().TaillePoliceStandard[0], 6);
  ASSERT_GE(vues.size(), 3u);
  EXPECT_EQ(vues[0].genre, "emplois");
  EXPECT_EQ(vues[1].genre, "apercu");
  EXPECT_EQ(vues.back().genre, "emplois");
  EXPECT_EQ(std::count_if(vues.begin(), vues.end(), [](const Fenetre& f) { return f.genre == "emplois"; }), 2);
  ASSERT_EQ(Documents(), avant + 1);
  // The printed page names the teacher.
  const auto mots = velcor::test::MotsPdf(platform::DocumentsFactices().back().Pdf, 1);
  EXPECT_NE(velcor::test::ChercherMot(mots, "DUPONT"), nullptr);
  // "Lancer l'impression" from the preview page: one print of the same settings, the dialog does
  // not come back.
  avant = Documents();
  const std::vector<Fenetre> lancer = Imprimer({"BtnPrevoir", "Lancer"});
  ASSERT_EQ(lancer.size(), 2u);
  EXPECT_EQ(lancer[1].genre, "apercu");
  EXPECT_EQ(Documents(), avant + 1);
  EXPECT_FALSE(OrzPrinter().Impression());
}

TEST_F(ImpressionContexteAncienneProgramme, TextesDesNombres) {
  QWidget hote;
  hote.resize(900, 600);
  Montrer(shell::kGenreAucun, 0);
  AfficherPlanning(&hote);
  // 0 and 1 take the singular word.
  for (const int32_t n : {0, 1})
    EXPECT_EQ(TexteNombreRessources(n, false), "(" + std::to_string(n) + " " + TraduireCle("EcrCfImpRessource")) << n;
  EXPECT_EQ(TexteNombreRessources(2, false), "(2 " + TraduireCle("EcrCfImpRessources"));
  MasquerPlanning();
  Montrer(shell::kGenreEleves, 0);
  EXPECT_EQ(TexteNombreRessources(1, false), "(1 " + TraduireCle("SupConstEtudiant") + ")");
  EXPECT_EQ(TexteNombreRessources(3, false), "(3 " + TraduireCle("SupPrLSpEleves") + ")");
  Montrer(shell::kGenreCours, 0);
  EXPECT_EQ(TexteNombreRessources(3, false), "(3 " + TraduireCle("EcrCfImpCours"));
}

TEST_F(ImpressionContexteAncienneProgramme, GrilleZoomDesCoursNommeLaRessource) {
  const uint32_t dupont = Ressource(kGenreEnseignant, "DUPONT", 801);
  const uint32_t salle = Ressource(kGenreSalle, "A101", 701);
  QWidget hote;
  hote.resize(900, 600);
  // The courses of the teachers' list with the zoom grid and the weekly planning shown; the data
  // area holds DUPONT as its current teacher, the resources table stands on the room.
  Montrer(shell::kGenreCours, kGenreEnseignant);
  shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].ElementCourant = dupont;
  AfficherGrilleZoom(&hote);
  AfficherPlanningHebdomadaire(&hote);
  ASSERT_TRUE(GrilleZoomAffichee());
  ASSERT_TRUE(XiAllerA(TableRessources, salle));
  std::vector<Fenetre> vues = Imprimer({});
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0].genre, "emplois");
  EXPECT_NE(vues[0].ressource.find("DUPONT"), std::string::npos) << vues[0].ressource;
  // The look-up left the table where it stood.
  EXPECT_EQ(XiNumeroCourant(TableRessources), salle);
  // Without the zoom grid the panel stays hidden.
  MasquerGrilleZoom();
  vues = Imprimer({});
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0].ressource, "");
  shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].ElementCourant = 0;
}

}  // namespace
}  // namespace velcor::essai
