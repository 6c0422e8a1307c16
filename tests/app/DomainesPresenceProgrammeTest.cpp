// The presence-weeks display of the teachers page (mode 10) and of the diplomas page (mode 12) in
// the program as main wires it: the page's list shows its presence columns with the strips of the
// weeks each teacher or class has placed courses, without creation row or sort cursor, and the
// list mode comes back whole when another mode is chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/AffichagesDomaines.h"
#include "courses/Cours.h"
#include "courses/DomainesPresence.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/Calendriers.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EcrAffDomaineDePresence.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/ListeEnseignants.h"
#include "screens/resources/ListeRessources.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

class DomainesPresenceProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    periode_ = SemainesPeriode;
    SemainesPeriode = kDomaineComplet;
    memorise_ = DonneeProfesseur.ModeMemorise;
    travail_ = shell::Travail;
    page_ = new QWidget;
    page_->resize(1000, 600);
    prof_ = Ressource(kGenreEnseignant, "DUPONT", 300);
    libre_ = Ressource(kGenreEnseignant, "MARTIN", 301);
    classe_ = Ressource(kGenreClasse, "6A", 302);
    for (uint32_t r : {prof_, libre_, classe_}) LigneListe(r, r);
    // DUPONT and 6A have a course placed on weeks 1 to 4, MARTIN none.
    const uint32_t cours = Cours(102, kGenreCoursSimple, kEtatPlace, 2);
    LierCours(cours, {prof_, classe_});
  }
  void TearDown() override {
    FermerDonneeProfesseur();
    shell::FermerDonneeClasse();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    DonneeProfesseur.ModeMemorise = memorise_;
    SemainesPeriode = periode_;
    shell::Travail = travail_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }
  static std::vector<std::string> Colonnes(const TListeRessources& l) {
    std::vector<std::string> ids;
    for (int n = 1; n <= l.Liste->NombreColonnes(); ++n)
      if (l.Liste->ColonneVisible(l.Liste->NomColonneAffichee(n))) ids.push_back(l.Liste->NomColonneAffichee(n));
    return ids;
  }
  static TypeDomaineHebdomadaire Presence(uint32_t ressource) {
    SauverPositionRessources();
    XiAllerA(TableRessources, ressource);
    const TypeDomaineHebdomadaire d = DomainePresenceRessourceCourante();
    RestaurerPositionRessources();
    return d;
  }
  // The strips' title is a panel of its own over the list, as wide as it, not a row of the list.
  static void TitreSemainesAuDessusDeLaListe(TListeRessources& l) {
    QApplication::processEvents();
    // The page around the list is not on screen here: its layout is run by hand.
    l.layout()->setGeometry(l.rect());
    const QLabel* titre = l.PanelTitreSemainePresence;
    ASSERT_TRUE(titre->isVisibleTo(&l));
    EXPECT_EQ(platform::DepuisQString(titre->text()), " " + TraduireCle("SupConstSemaines_de_pr\xE9sence4"));
    EXPECT_FALSE(titre->text().trimmed().isEmpty());
    EXPECT_LE(titre->geometry().bottom(), l.Liste->geometry().top());
    EXPECT_EQ(titre->width(), l.Liste->width());
  }
  QWidget* page_ = nullptr;
  TypeDomaineHebdomadaire periode_;
  uint8_t memorise_ = 0;
  shell::ZoneTravail travail_;
  uint32_t prof_ = 0, libre_ = 0, classe_ = 0;
};

TEST_F(DomainesPresenceProgramme, TheTeachersPageShowsItsListWithThePresenceStripsAndComesBackToItsList) {
  DonneeProfesseur.ModeMemorise = 10;
  InitialiserModesEnseignant();
  ASSERT_TRUE(ModeEnseignantDisponible(10)) << "the program gives the teachers page its presence weeks";
  page_->show();
  OuvrirDonneeProfesseur(page_);
  shell::Travail.Largeur = 1000;
  shell::Travail.Hauteur = 600;
  DimensionnerDonneeProfesseur();
  ASSERT_EQ(DonneeProfesseur.ModeCourant, 10);
  EXPECT_TRUE(ModePresenceEnseignants());
  EXPECT_TRUE(DomaineDePresenceAffiche());
  TListeRessources* l = ListeRessourcesOuverte(kGenreEnseignant);
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->EnModePresence());
  const std::vector<std::string> colonnes = Colonnes(*l);
  for (const char* id : {"ColProfCode", "ColProfNom", "ColProfNbJoursPresent", "ColProfPresents"})
    EXPECT_NE(std::find(colonnes.begin(), colonnes.end(), id), colonnes.end()) << id;
  for (const char* id : {"ColProfEmail", "ColProfFamille", "ColProfT1Periode", "ColProfProprietaire"})
    EXPECT_EQ(std::find(colonnes.begin(), colonnes.end(), id), colonnes.end()) << id;
  EXPECT_EQ(l->Liste->FixedRows(), 2) << "captions, then the months over the strips";
  EXPECT_FALSE(l->Liste->OrzOptions() & controls::AvecCreation);
  EXPECT_EQ(l->Liste->NombreTris(), 0);
  EXPECT_EQ(l->Liste->GetRowHeights(2), l->Liste->GetRowHeights(0) + 10) << "a strip's row is 10 pixels higher";
  TitreSemainesAuDessusDeLaListe(*l);
  // The cache holds each teacher's weeks with placed courses.
  EXPECT_EQ(Presence(prof_), TMethodesDomaine::DepuisTexte("[1..4]"));
  EXPECT_TRUE(Presence(libre_).EstVide());
  QApplication::processEvents();
  const QImage image = Capturer(*page_, "presence_enseignants");
  // DUPONT's strip shows weeks in the presence colour, MARTIN's none.
  // The pixels of the presence colour in a row's band.
  const auto compteCyan = [&](int row) {
    const platform::TRect c = l->Liste->Liste->RectangleCellule(0, row);
    const QPoint origine = l->Liste->Liste->viewport()->mapTo(page_, QPoint(0, 0));
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
      for (int y = origine.y() + c.Top; y < origine.y() + c.Bottom && y < image.height(); ++y) {
        const QColor p = image.pixelColor(x, y);
        if (p.red() < 80 && p.green() > 200 && p.blue() > 200) ++n;
      }
    return n;
  };
  int ligneDupont = 0, ligneMartin = 0;
  for (int ligne = 1; ligne <= 2; ++ligne) {
    ASSERT_TRUE(AllerARelationDeRang(kGenreEnseignant, 2, ligne));
    (TableRelationsRessources->Seconde == prof_ ? ligneDupont : ligneMartin) = ligne + 1;
  }
  EXPECT_GT(compteCyan(ligneDupont), 0);
  EXPECT_EQ(compteCyan(ligneMartin), 0);
  // Over a strip, the hint names the week under the pointer.
  const int colonne = [&] {
    for (int col = 0; col < l->Liste->NombreColonnes(); ++col)
      if (l->Liste->NomColonneAffichee(col + 1) == "ColProfPresents") return col;
    return -1;
  }();
  ASSERT_GE(colonne, 0);
  const platform::TRect c = l->Liste->Liste->RectangleCellule(colonne, ligneDupont);
  QWidget* vue = l->Liste->Liste->viewport();
  for (const int semaine : {1, 3}) {
    const int largeur = (c.Right - c.Left - 2 - 1) / 52;
    const QPoint p(c.Left + 1 + 1 + (semaine - 1) * largeur + largeur / 2, (c.Top + c.Bottom) / 2);
    QMouseEvent survol(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &survol);
    EXPECT_EQ(platform::DepuisQString(QToolTip::text()), TexteSemaine(semaine)) << semaine;
  }
  QToolTip::hideText();

  // The list mode: its columns, creation row and sort cursor again; the cache is gone.
  ActiverModeEnseignant(1);
  EXPECT_FALSE(ModePresenceEnseignants());
  EXPECT_FALSE(DomaineDePresenceAffiche());
  EXPECT_EQ(DomainesPresenceAttaches(), nullptr);
  l = ListeRessourcesOuverte(kGenreEnseignant);
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->EnModePresence());
  const std::vector<std::string> liste = Colonnes(*l);
  EXPECT_EQ(std::find(liste.begin(), liste.end(), "ColProfPresents"), liste.end());
  // Every column of the list mode is drawn: the hours done and due, the period's and the
  // presence days' counts, the subjects taught.
  for (const char* id : {"ColProfPond", "ColProfOccPond", "ColProfEcartAnnuel", "ColProfOccPeriode",
                         "ColProfNbJoursPresent", "ColProfMatiere"})
    EXPECT_NE(std::find(liste.begin(), liste.end(), id), liste.end()) << id;
  EXPECT_EQ(l->Liste->NombreTris(), 1);
  EXPECT_FALSE(l->PanelTitreSemainePresence->isVisibleTo(l)) << "no strip title in list mode";
}

TEST_F(DomainesPresenceProgramme, TheDiplomasPageShowsItsClassesWithTheirStrips) {
  ASSERT_TRUE(static_cast<bool>(shell::VuesDiplomes[12 - 2])) << "mode 12 of the diplomas";
  page_->show();
  shell::Travail.Largeur = 1000;
  shell::Travail.Hauteur = 600;
  shell::InitialiserModesClasse();
  shell::DonneeClasse.ModeMemorise = 12;
  shell::CrochetsZone.Hotes[3]().Ouvrir(page_);
  shell::DimensionnerDonneeClasse();
  ASSERT_EQ(shell::DonneeClasse.ModeCourant, 12);
  EXPECT_EQ(GenreDomaineDePresence(), kGenreClasse);
  TListeRessources* l = ListeRessourcesOuverte(kGenreClasse);
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->EnModePresence());
  const std::vector<std::string> colonnes = Colonnes(*l);
  EXPECT_NE(std::find(colonnes.begin(), colonnes.end(), "ColClassePresents"), colonnes.end());
  EXPECT_NE(std::find(colonnes.begin(), colonnes.end(), "ColClasseNbJoursPresent"), colonnes.end());
  EXPECT_EQ(l->Liste->FixedRows(), 2);
  EXPECT_EQ(Presence(classe_), TMethodesDomaine::DepuisTexte("[1..4]"));
  QApplication::processEvents();
  TitreSemainesAuDessusDeLaListe(*l);
  Capturer(*page_, "presence_diplomes");
}

}  // namespace
}  // namespace velcor::ecrans
