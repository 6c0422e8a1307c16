// The apprenticeship-centre pages of the teachers in the program as main wires it: the teachers page
// offers them, each shows the centre's teacher list as the teachers' list of the data area with the
// columns of its context, the recapitulation switches between the statutory and the updated base and
// its options add their columns at once. Screenshots under build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/TextesRessources.h"
#include "screens/resources/TrisListes.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/Statuts.h"
#include "foundation/Calendrier.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/services/EcrAffSuiviHebdomadaireCFA.h"
#include "screens/services/EcrListeProfesseurCFA.h"
#include "screens/services/EcrParamSupervisionEcartsT3CFA.h"
#include "screens/services/SupervisionEcartsT3CFA.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/ColonnesCFA.h"
#include "screens/resources/EditionListes.h"
#include "data/base/ParametresUtilisateur.h"
#include "platform/core/Flux.h"
#include "commands/CommandesEditer.h"
#include "shell/EntreesEtatMenus.h"
#include "screens/services/ServicesCFA.h"
#include "screens/services/ImpressionsEnseignantsCFA.h"
#include "reports/resources/ImpressionEnseignantsCFA.h"
#include "reports/lists/ParametresImpression.h"
#include "platform/ui/ImprimanteFactice.h"
#include "platform/ui/Imprimante.h"
#include "commands/CommandesFichier.h"
#include "tests/support/OutilsFichiers.h"
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <optional>
#include "accounting/CumulsSousFamilles.h"
#include "accounting/QuotitesProfesseurs.h"
#include "accounting/ServiceCFA.h"
#include "accounting/TableauxValeurs.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "shell/CommandesMenus.h"
#include "controls/ChoixSelection.h"
#include "controls/EcrSelec.h"
#include "screens/resources/ParametresListes.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::services {
namespace {

// Lessons are accumulated in minutes while quotas are stored in hundredths of an hour, so the two
// scales must not be mixed: 30 * kHeureCFA is 1800 minutes, that is 30 hours, whereas a quota of
// 3500 reads 35h00.
constexpr int32_t kHeureCFA = 60;

// The mode button of the teachers page.
QToolButton* FicheAffichageDonneeProfesseurBouton(int mode) {
  // The mode number is itself the index into the button array, without an offset. The page is
  // dereferenced unchecked, so it must have been opened first, as Montrer does.
  return ecrans::FicheAffichageDonneeProfesseur->Boutons[static_cast<size_t>(mode)];
}

// Builds a small centre in the test base: five categories with one subject each, one status and
// two teachers whose hours are written straight into the totals. The screens under test share
// process-wide state (current records, display options, hooks, the selected period), so what a
// test may change is either saved in SetUp and put back in TearDown, or reset there to a fixed
// value.
class ApprentissageProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    // The values put back by TearDown are read before any of them is changed. The period is then
    // widened to the whole year, so that totals limited to the period shown still take in every
    // week given hours below.
    periode_ = SemainesPeriode;
    SemainesPeriode = kDomaineComplet;
    ParametresCFA = {};
    options_ = OptionsRecapitulatifAnnuelCFA();
    ecran_ = ecrans::Ecran;
    memorise_ = ecrans::DonneeProfesseur.ModeMemorise;
    actualisee_ = shell::AffichageCFA();
    // The year starts on Monday 1 September 2008. The weekly print relies on it: its first row is
    // expected to be labelled 01/09/2008 and its first month to be September.
    ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2008, 9, 1));
    ASSERT_TRUE(CreerFamille(kFamilleMatieres, "CFA"));
    // Each creation leaves the new record current, so its number must be read before the next
    // creation in the same table. The family's number is kept here because the loop ties each of
    // the five sub-families to it.
    const uint32_t cfa = XiNumeroCourant(TableFamilles);
    for (const char* categorie : {"T1", "T2", "T3", "A1", "A2"}) {
      ASSERT_TRUE(CreerSousFamille(categorie, cfa));
      const uint32_t sousFamille = XiNumeroCourant(TableSousFamilles);
      ASSERT_TRUE(CreerMatiere(categorie, categorie));
      // The category name gives the slot: T1, T2 and T3 go to 0, 1 and 2, A1 and A2 to 3 and 4.
      // For A2 the sum is 3 + '2' - '1' = 4. Heures takes these same indices as its category
      // argument.
      matieres_[categorie[0] == 'T' ? categorie[1] - '1' : 3 + categorie[1] - '1'] = XiNumeroCourant(TableMatieres);
      ASSERT_TRUE(CreerRelationFamille(sousFamille, XiNumeroCourant(TableMatieres)));
    }
    ViderCumuls();
    PreparerFamillesCFA();
    // The first figure is 1500 hours in hundredths. The follow-up test spreads it over 41 weeks to
    // find the contribution offered when an entry starts, so changing it here changes that
    // expected value.
    ASSERT_TRUE(CreerStatut("Formateur", 150000, 100000, 0));
    statut_ = XiNumeroCourant(TableStatuts);
    int32_t ident = 700;
    for (const char* nom : {"BERTIN", "VIDAL"}) {
      const uint32_t e = Ressource(kGenreEnseignant, nom, ident++);
      // The relation of a teacher with itself carries the marks that put it in the lists. It is
      // found again and marked visible and extracted, because the print scopes choose teachers by
      // these marks: without the second one a teacher drops out of the extraction scope.
      ASSERT_TRUE(CreerRelationRessources(e, e));
      ASSERT_TRUE(ChercherRelationPropre(e));
      TableRelationsRessources->Visible = 1;
      TableRelationsRessources->Extraite = 1;
      ASSERT_TRUE(XiModifier(TableRelationsRessources));
      // The setters work on the current teacher record, not on a number passed to them. The record
      // is sought again before each one, so that no setter depends on where the previous one left
      // the table.
      XiAllerA(TableRessources, e);
      ASSERT_TRUE(ModifierStatutRessource(statut_, false));
      XiAllerA(TableRessources, e);
      ASSERT_TRUE(ModifierQuotiteServiceRessource(150000));
      XiAllerA(TableRessources, e);
      // 80000 hundredths are the 800h00 of yearly T1 that many expectations read. VIDAL's 30 weeks
      // of 30 hours make 900 hours and pass it, while BERTIN's 20 hours stay far below, which
      // gives one teacher in red and one not.
      ASSERT_TRUE(ModifierQuotiteT1Ressource(80000));
      XiAllerA(TableRessources, e);
      ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(3500, kDomaineComplet));
      enseignants_.push_back(e);
    }
    // VIDAL has already given more T1 than the year holds.
    for (int semaine = 1; semaine <= 30; ++semaine) Heures(enseignants_[1], 0, semaine, 30 * kHeureCFA);
    // BERTIN's only hours fall in week 2, T1 and A1 together, so a test that selects week 2 finds
    // the whole of that teacher's 20h00 of T1 in the selection's total.
    Heures(enseignants_[0], 0, 2, 20 * kHeureCFA);
    Heures(enseignants_[0], 3, 2, 4 * kHeureCFA);
    // A bare widget stands for the main window, and the work area is given the same size by hand
    // because the page's layout reads it from there.
    page_ = new QWidget;
    page_->resize(1100, 500);
    shell::Travail.Largeur = 1100;
    shell::Travail.Hauteur = 500;
  }
  // Undoes SetUp in the order the objects need: the page's windows are closed while their parent
  // still exists, then the parent is deleted, then the shared settings go back.
  void TearDown() override {
    ecrans::FermerDonneeProfesseur();
    // Windows released by deleteLater go away only when their deferred deletion is delivered. It
    // is forced here, so that they are destroyed before the parent widget and before the next test
    // opens its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The teachers' page reopens on the mode it closed on: a centre mode, which a later test's
    // opening would show unasked.
    ecrans::DonneeProfesseur.ModeMemorise = memorise_;
    delete page_;
    FixerOptionsRecapitulatifAnnuelCFA(options_);
    // One test replaces the cell entry hook with a lambda that refers to its own local variable.
    // Putting the whole structure back drops that lambda, which would otherwise outlive the
    // variable.
    ecrans::Ecran = ecran_;
    SaisieApportSuivi = nullptr;
    ParametresUtilisateur().SetSemaineSuiviCFA(1);
    ParametresUtilisateur().SetVolumeEcartsT3(0);
    // The switch is made through the menu command, with 1 for the updated base and 0 for the
    // statutory one, and only when a test has left the other base shown.
    if (shell::FicheGlobales && shell::AffichageCFA() != actualisee_) shell::FicheGlobales->MenuAffichageCFAClick(actualisee_ ? 1 : 0);
    SemainesPeriode = periode_;
    ParametresCFA = {};
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }
  // The weekly print's settings with week 2 selected, BERTIN given a monthly quota. The hours stand
  // as they were accumulated: no total is computed again from the (absent) courses.
  TOptionsRealiseParSemaine RealiseMensuelPourBertin() {
    XiAllerA(TableRessources, enseignants_[0]);
    // EXPECT is used rather than ASSERT because this method returns a value, and a fatal assertion
    // can only return from a void function. The quota is 140 hours, in hundredths.
    EXPECT_TRUE(ModifierQuotiteMensuelleRessource(14000));
    ViderMiseAJour(MiseAJourRessources);
    TOptionsRealiseParSemaine o;
    o.Options = OptionsSuiviHebdomadaireParDefaut;
    o.SemainesSelectionnees = {2};
    return o;
  }
  // Adds lessons of one category in one week to a teacher's totals without creating any course.
  // The weekly and monthly arrays are each passed twice, so both kinds of total the accumulation
  // takes receive the same figure.
  void Heures(uint32_t enseignant, int categorie, int semaine, int32_t minutes) {
    TFixedArrayOfValeurHebdomadaire w;
    TFixedArrayOfValeurMensuelle m;
    w.ModifierValeur(semaine, minutes);
    // The amount goes to month 1 whatever the week, so the monthly arrays do not follow the weeks:
    // hours given to week 20 are also filed under the first month.
    m.ModifierValeur(1, minutes);
    CumulerHeuresCours(kGenreCumulEnseignant, enseignant, matieres_[categorie], w, w, m, m);
  }
  // The teachers page in a mode, as the user's button shows it.
  TFicheListeProfesseursCFA* Montrer(uint8_t mode) {
    // The modes must be set up before the page opens, and the page must be open before a mode is
    // activated. The result is the centre list then open, which is null when the mode shows none,
    // so callers assert it before use.
    ecrans::InitialiserModesEnseignant();
    ecrans::OuvrirDonneeProfesseur(page_);
    ecrans::ActiverModeEnseignant(mode);
    // Showing a mode closes the windows shown (the page stands for the main window here) and lays
    // the work area out from the main window, which the test has not.
    page_->show();
    // The work area is measured again from the widget once it is shown, size class included, and
    // only then is the page laid out. Events are processed last so that the new sizes are applied
    // before a test measures widths or takes a capture.
    shell::Travail.Largeur = page_->width();
    shell::Travail.ClasseLargeur = shell::ClasseTaille(shell::kPalliersLargeur, page_->width());
    shell::Travail.Hauteur = page_->height();
    ecrans::DimensionnerDonneeProfesseur();
    QApplication::processEvents();
    return ListeProfesseursCFAOuverte();
  }
  static std::vector<std::string> Colonnes(TFicheListeProfesseursCFA* l) {
    std::vector<std::string> ids;
    // Reads the columns actually displayed, by position from 1, so the result follows both the
    // context and the options in force.
    for (int pos = 1; pos <= l->ListeProfesseursCFA->Liste->ColCount(); ++pos)
      ids.push_back(l->ListeProfesseursCFA->NomColonneAffichee(pos));
    return ids;
  }
  // The cell of a column for a teacher, as the row draws it.
  static CelluleProfesseurCFA Cellule(TFicheListeProfesseursCFA* l, uint32_t enseignant, const char* id) {
    // Ranks count from 1 over the 24 described columns, while the table itself is indexed from 0.
    // An identifier that is not among them leaves rank 0, so a test must pass a name from that
    // table.
    int32_t rang = 0;
    for (int32_t r = 1; r <= 24; ++r)
      if (std::string(kColonnesProfesseursCFA[static_cast<size_t>(r - 1)].Identifiant) == id) rang = r;
    // The cell is computed for the current teacher, so the record is positioned just before the
    // call. This also means that Cellule moves the teacher table for whatever follows it.
    XiAllerA(TableRessources, enseignant);
    return CelluleColonneProfesseurCFA(rang, l->Etat());
  }

  QWidget* page_ = nullptr;
  TypeDomaineHebdomadaire periode_;
  // A copy of the whole editing structure, hooks included, as it stood before the test.
  ecrans::EcranEdition ecran_;
  int32_t options_ = 7;
  bool actualisee_ = false;
  uint8_t memorise_ = 0;
  uint32_t statut_ = 0;
  // Subject numbers by category, in the order T1, T2, T3, A1, A2.
  uint32_t matieres_[5] = {};
  // In creation order: BERTIN at 0, VIDAL at 1. The list sorts them the same way by name, so list
  // row 1 is index 0 and row 2 is index 1.
  std::vector<uint32_t> enseignants_;
};

TEST_F(ApprentissageProgramme, TheStatutoryBaseAndTheRecapitulationAreTeacherModes) {
  TFicheListeProfesseursCFA* l = Montrer(11);
  ASSERT_NE(l, nullptr);
  for (uint8_t mode : {11, 12, 13, 14}) EXPECT_TRUE(ecrans::ModeEnseignantDisponible(mode)) << int(mode);
  EXPECT_TRUE(FicheAffichageDonneeProfesseurBouton(11)->isVisibleTo(page_)) << "its button on the teachers page";
  EXPECT_EQ(ContexteCFAAffiche(), ContexteCFA::Base);
  EXPECT_EQ(shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur.Liste, l);
  EXPECT_EQ(Colonnes(l).size(), 14u);
  EXPECT_EQ(l->ListeProfesseursCFA->RowCount(), 3 + 2) << "two title rows, the creation row, two teachers";
  EXPECT_TRUE(l->PanelSousTitre->isVisibleTo(l));
  EXPECT_FALSE(l->BtnParam->isVisibleTo(l));
  EXPECT_EQ(Cellule(l, enseignants_[0], "ColProfStatut").Texte, "Formateur");
  EXPECT_EQ(Cellule(l, enseignants_[0], "ColProfT1").Texte, "800h00");
  // Widths by the list size; the name and the first name share the room left under the title strip.
  const int32_t taille = std::clamp(shell::Travail.ClasseLargeur, 1, 4);
  // The widths come in the order of the 14 columns of this context, so the indices below are
  // column positions: 0 the civility, 1 the name, 8 the status, 13 the last one. The name is
  // expected to be wider than its computed width, since it stretches.
  const std::vector<int32_t> largeurs = LargeursColonnesProfesseursCFA(ColonnesProfesseursCFA(l->Etat()), l->Etat(), taille);
  controls::TOrzSortedStringList* liste = l->ListeProfesseursCFA;
  EXPECT_EQ(liste->LargeurColonneParNom("ColProfCivilite"), largeurs[0]);
  EXPECT_EQ(liste->LargeurColonneParNom("ColProfStatut"), largeurs[8]);
  EXPECT_EQ(liste->LargeurColonneParNom("ColProfT1MaxCycle"), largeurs[13]);
  EXPECT_GT(liste->LargeurColonneParNom("ColProfNom"), largeurs[1]);
  EXPECT_EQ(liste->LargeurColonneParNom("ColProfNom"), liste->LargeurColonneParNom("ColProfPrenom"));
  // Each takes half the room left less 4: the list ends 8 pixels short of the strip.
  EXPECT_NEAR(liste->Liste->LargeurTotale(), l->width() - 10 - 8, 1);
  Capturer(*page_, "apprentissage_base_statutaire");

  l = Montrer(14);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(ContexteCFAAffiche(), ContexteCFA::Recapitulatif);
  EXPECT_TRUE(l->BtnParam->isVisibleTo(l));
  // The recapitulation has 13 columns without options and gains one for each option that adds a
  // column. The options in force here add three, hence 16.
  EXPECT_EQ(Colonnes(l).size(), 16u);
  // VIDAL's realised T1 (900 h) is above its T1: red, and so is its negative available T1.
  EXPECT_TRUE(Cellule(l, enseignants_[1], "ColProfT1Annuel").Rouge);
  EXPECT_FALSE(Cellule(l, enseignants_[0], "ColProfT1Annuel").Rouge);
  EXPECT_TRUE(Cellule(l, enseignants_[1], "ColProfT1Disponible").Rouge);
  Capturer(*page_, "apprentissage_recapitulatif_annuel");
  // Mode 1 is the plain teacher list. Going back to it must destroy the centre list and clear its
  // context, since the menus and the print command decide what to offer from that context.
  ecrans::ActiverModeEnseignant(1);
  EXPECT_EQ(ListeProfesseursCFAOuverte(), nullptr) << "the list leaves with its page";
  EXPECT_EQ(ContexteCFAAffiche(), ContexteCFA::Aucun);
}

// Over the statutory base, the list's column button and the menu's list preferences edit the
// teacher statuses: the window opens on their tab, without the column editor's; elsewhere the menu
// opens the usual window.
TEST_F(ApprentissageProgramme, TheCentresColumnButtonAndTheMenuOpenTheListPreferencesOnTheStatuses) {
  // The starting values are the opposite of what the statutory base must give: no tab, the column
  // editor visible, the statuses hidden. If the window does not open, the expectations fail
  // instead of passing on leftovers.
  struct Vu {
    int Onglet = -1;
    bool Compositions = true, Statuts = false;
  };
  // The action opens a modal window and returns only once it is closed, so the observer has to be
  // armed first. The zero-delay timer fires inside the window's own event loop, notes the tabs and
  // clicks the close button, which lets the action return.
  auto ouvrir = [](const std::function<void()>& action) {
    Vu vu;
    QTimer::singleShot(0, [&vu] {
      auto* f = dynamic_cast<ecrans::TFicheParametresListes*>(QApplication::activeModalWidget());
      if (f == nullptr) return;
      vu.Onglet = f->OngletParametres->currentIndex();
      vu.Compositions = f->OngletParametres->isTabVisible(ecrans::kTabCompositions);
      vu.Statuts = f->OngletParametres->isTabVisible(ecrans::kTabStatuts);
      f->BtnFermer->click();
    });
    action();
    return vu;
  };
  const auto menu = shell::CommandeMenuInstallee("CmdPersonnaliserListeClick");
  ASSERT_TRUE(static_cast<bool>(menu));
  TFicheListeProfesseursCFA* l = Montrer(11);
  ASSERT_NE(l, nullptr);
  // The menus work on the current kind of data, so the teachers must be made current before the
  // menu entries are read.
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  shell::EntreesMenus entrees;
  shell::LireEntreesMenus(entrees);
  EXPECT_TRUE(entrees.VueStatutaire) << "the menus see the statutory base shown";
  EXPECT_FALSE(entrees.VueRecapAnnuel);
  Vu vu = ouvrir([l] { l->SButtonEditerColonnesProfesseurs->click(); });
  EXPECT_EQ(vu.Onglet, ecrans::kTabStatuts);
  EXPECT_TRUE(vu.Statuts);
  EXPECT_FALSE(vu.Compositions);
  vu = ouvrir([&menu] { menu(0); });
  EXPECT_EQ(vu.Onglet, ecrans::kTabStatuts) << "from the menu over the statutory base";
  EXPECT_FALSE(vu.Compositions);

  // The status pop-up's "Nouveau": the statuses' tab, then the pop-up again.
  int32_t popups = 0;
  // Drives two alternating modal windows from one polling function. On the first pop-up it presses
  // the new-entry panel, on the preferences window it notes the tab and closes it, and on the
  // second pop-up it cancels and stops polling. Each pass schedules the next 20 ms later, and the
  // counter of 300 ends the polling after about six seconds.
  std::function<void(int)> etape = [&](int essais) {
    QWidget* modale = QApplication::activeModalWidget();
    controls::TFicheSelection* f = controls::FicheSelection();
    if (auto* p = dynamic_cast<ecrans::TFicheParametresListes*>(modale); p != nullptr && p->isVisible()) {
      vu.Onglet = p->OngletParametres->currentIndex();
      vu.Compositions = p->OngletParametres->isTabVisible(ecrans::kTabCompositions);
      p->BtnFermer->click();
    } else if (f != nullptr && f->isVisible() && modale == f) {
      // The count tells the two appearances of the pop-up apart: the first leads to the
      // preferences, the second shows that closing them brings the pop-up back.
      if (++popups == 1) {
        EXPECT_TRUE(f->PanelNouveau->isVisible());
        QTest::mousePress(f->PanelNouveau, Qt::LeftButton);
      } else {
        f->BoutonAnnulerClick();
        return;
      }
    }
    if (essais > 0) QTimer::singleShot(20, [&etape, essais] { etape(essais - 1); });
  };
  // The earlier result is erased first, so the values checked below can only come from the window
  // opened through the pop-up.
  vu = {};
  QTimer::singleShot(20, [&etape] { etape(300); });
  uint32_t statut = statut_;
  // False because the second pop-up is cancelled: going through the preferences does not count as
  // a choice.
  EXPECT_FALSE(controls::ChoisirStatut(l->ListeProfesseursCFA, statut));
  EXPECT_EQ(popups, 2);
  EXPECT_EQ(vu.Onglet, ecrans::kTabStatuts);
  EXPECT_FALSE(vu.Compositions);

  ecrans::ActiverModeEnseignant(1);
  ASSERT_EQ(ListeProfesseursCFAOuverte(), nullptr);
  vu = ouvrir([&menu] { menu(0); });
  // This check is needed beside the next one: the column editor's flag starts as true, so on its
  // own it would also pass if no window had opened.
  EXPECT_NE(vu.Onglet, -1) << "the window opened";
  EXPECT_TRUE(vu.Compositions) << "the plain teacher list keeps its column editor";
}

TEST_F(ApprentissageProgramme, TheUpdatedBaseShowsOnlyInTheRecapitulation) {
  ASSERT_NE(shell::FicheGlobales, nullptr);
  // A weekly A1 makes the adjusted T1 differ from the stored one.
  for (int semaine = 1; semaine <= 10; ++semaine) Heures(enseignants_[0], 3, semaine, 10 * kHeureCFA);
  // The updated base is switched on before the statutory page is opened, which shows that this
  // page ignores the switch and not merely that it was off.
  shell::FicheGlobales->MenuAffichageCFAClick(1);
  TFicheListeProfesseursCFA* l = Montrer(11);
  ASSERT_NE(l, nullptr);
  const std::string statutaire = Cellule(l, enseignants_[0], "ColProfT1").Texte;
  EXPECT_EQ(statutaire, "800h00") << "the base page always shows the stored values";
  l = Montrer(14);
  ASSERT_NE(l, nullptr);
  XiAllerA(TableRessources, enseignants_[0]);
  // The service is computed for the current teacher, and the adjusted T1 text is read from that
  // result, hence the positioning just before. The comparison with the statutory text then makes
  // sure that the two bases really differ here; if they did not, the check on the cell would prove
  // nothing.
  CalculerServiceEnseignantCFA(true);
  EXPECT_EQ(Cellule(l, enseignants_[0], "ColProfT1").Texte, TexteT1EnseignantCFA(true));
  EXPECT_NE(TexteT1EnseignantCFA(true), statutaire);
  Capturer(*page_, "apprentissage_recapitulatif_base_actualisee");
  shell::FicheGlobales->MenuAffichageCFAClick(0);
  // The same list is asked again without being reopened, so the switch must act on the page
  // already shown.
  EXPECT_EQ(Cellule(l, enseignants_[0], "ColProfT1").Texte, statutaire);
}

TEST_F(ApprentissageProgramme, TheRecapitulationOptionsAddTheirColumnAtOnce) {
  // The options are cleared before the page opens, so the count starts from the columns that no
  // option controls.
  FixerOptionsRecapitulatifAnnuelCFA(0);
  TFicheListeProfesseursCFA* l = Montrer(14);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(Colonnes(l).size(), 13u) << "six base columns and seven computed ones";
  TFicheParamRecapitulatifAnnuelCFA fiche;
  EXPECT_FALSE(fiche.CheckBoxHSA->isChecked());
  fiche.CheckBoxHSA->click();
  EXPECT_EQ(OptionsRecapitulatifAnnuelCFA(), kOptionRecapHSA);
  // The list is asked for again after the click instead of reusing the earlier pointer, because
  // the option changes the list's columns while it is shown. One option takes the count from 13 to
  // 14.
  l = ListeProfesseursCFAOuverte();
  ASSERT_NE(l, nullptr);
  EXPECT_GT(l->ListeProfesseursCFA->NumeroColonne("ColProfHSA"), 0);
  EXPECT_EQ(Colonnes(l).size(), 14u);
  fiche.show();
  QApplication::processEvents();
  Capturer(fiche, "apprentissage_options_recapitulatif");
}

// The teachers picked in the list, by row (from 1).
void Choisir(TFicheListeProfesseursCFA* l, std::initializer_list<int> lignes) {
  // Rows are selected in code, so the selection handler is called by hand afterwards, once for the
  // final selection. An empty list of rows clears the selection and still notifies, which is how
  // the no-selection message is tested.
  l->ListeProfesseursCFA->ViderSelection();
  for (int ligne : lignes) l->ListeProfesseursCFA->SelectionnerLigne(ligne);
  if (l->ListeProfesseursCFA->SurSelection) l->ListeProfesseursCFA->SurSelection(l->ListeProfesseursCFA);
  QApplication::processEvents();
}

// Gives the contribution of one week in hundredths of an hour, 3000 for 30h00. A teacher without
// quotas gives 0, which cannot be told apart from a stored contribution of zero. The current
// teacher changes.
int32_t Apport(uint32_t enseignant, int32_t semaine) {
  XiAllerA(TableRessources, enseignant);
  return AllerAuxQuotitesEnseignantCourant() ? QuotiteSemaineCourante(semaine) : 0;
}

TEST_F(ApprentissageProgramme, TheFollowUpShowsTheSelectedTeachersAndGivesThemTheirContributions) {
  TFicheListeProfesseursCFA* l = Montrer(12);
  ASSERT_NE(l, nullptr);
  TFicheSuiviHebdomadaireCFA* f = FicheSuiviHebdomadaireCFA();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(l->Rangs().size(), 3u) << "the list only serves to pick teachers";
  Choisir(l, {});
  EXPECT_TRUE(f->LabelMessageAucuneSelection->isVisibleTo(f));
  EXPECT_FALSE(f->PanelFenetreSuiviHebdomadaireCFA->isVisibleTo(f));
  // The menu command needs both answers: the follow-up is shown here, but nothing is selected, so
  // the two together must be false.
  EXPECT_FALSE(commandes::CrochetsCommandesEditer.SuiviHebdomadaireAffiche() && shell::EntreesMenusCrochets.SelectionSuivi());

  // Week 10 differs between the two teachers.
  XiAllerA(TableRessources, enseignants_[1]);
  TypeDomaineHebdomadaire dix;
  dix.Inclure(10, 10);
  // Only VIDAL's week 10 changes, to 20h00 against BERTIN's 35h00. With both selected, a week
  // whose contributions differ shows xx and a week where they agree shows the common value.
  ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(2000, dix));
  Choisir(l, {1, 2});
  EXPECT_FALSE(f->LabelMessageAucuneSelection->isVisibleTo(f));
  EXPECT_EQ(f->Enseignants.size(), 2u);
  EXPECT_EQ(TexteApportSemaineSuivi(f->Affichage, 10), "xx");
  EXPECT_EQ(TexteApportSemaineSuivi(f->Affichage, 11), "35h00");
  EXPECT_FALSE(f->AvecHCM) << "the monthly column is one teacher's";
  // Its entry starts from the first teacher's status share: 1500 h over the status's 41 weeks.
  EXPECT_EQ(ApportInitialSuivi(f->Affichage, 10, f->Enseignants.front()), 150000 / 41);
  int32_t depart = -1;
  // Stands in for typing in the cell: it notes the value offered and answers 30 hours. This hook
  // works in minutes, so 1800 must come back from the base as 3000 hundredths, for both selected
  // teachers.
  ecrans::Ecran.SaisirDureeCellule = [&depart](controls::TOrzStringList*, int, int, int32_t, int32_t& minutes, bool& suite) {
    depart = minutes;
    minutes = 30 * 60;
    suite = false;
    return true;
  };
  f->ModifierApportCelluleSuivi(10, 1, 10);
  EXPECT_EQ(depart, TCustomTime::CentiemesEnMinutes(150000 / 41));
  EXPECT_EQ(Apport(enseignants_[0], 10), 3000);
  EXPECT_EQ(Apport(enseignants_[1], 10), 3000);
  EXPECT_EQ(TexteApportSemaineSuivi(f->Affichage, 10), "30h00");

  // The Editer menu's command gives the selected weeks a contribution.
  f->ListeSuiviHebdomadaireCFA->ViderSelection();
  for (int w : {3, 4}) f->ListeSuiviHebdomadaireCFA->SelectionnerLigne(w);
  EXPECT_TRUE(commandes::CrochetsCommandesEditer.SuiviHebdomadaireAffiche());
  EXPECT_TRUE(shell::EntreesMenusCrochets.SelectionSuivi());
  // Unlike the cell's entry hook, this one answers directly in hundredths of an hour: 1200 is
  // 12h00 and is stored as it stands. It is cleared right after the command, and TearDown clears
  // it again in case the test stops early.
  SaisieApportSuivi = [](int32_t& valeur) {
    valeur = 1200;
    return true;
  };
  commandes::CmdAffecterUnApportClick(1);
  SaisieApportSuivi = nullptr;
  for (uint32_t e : enseignants_)
    for (int w : {3, 4}) EXPECT_EQ(Apport(e, w), 1200) << e << " " << w;
  // Week 5 lies just outside the selected weeks and keeps its 35h00, so the command has not
  // spilled over.
  EXPECT_EQ(Apport(enseignants_[0], 5), 3500);
}

TEST_F(ApprentissageProgramme, TheFollowUpsWeeksHaveTheirDatesAsHintsCategoriesAreClickedAndTheTotalsScrollAlong) {
  TFicheListeProfesseursCFA* l = Montrer(12);
  ASSERT_NE(l, nullptr);
  TFicheSuiviHebdomadaireCFA* f = FicheSuiviHebdomadaireCFA();
  ASSERT_NE(f, nullptr);
  Choisir(l, {1});
  // Cell rows are counted with the header rows, so week w sits at fixes + w - 1: the fifth week is
  // fixes + 4.
  const int fixes = f->ListeSuiviHebdomadaireCFA->Liste->FixedRows();
  // Finds a column by its meaning, since its position depends on the options shown. A column that
  // is not displayed gives the number of columns, which is no valid position.
  auto colonne = [f](ColonneSuivi c) {
    return static_cast<int>(std::find(f->Colonnes.begin(), f->Colonnes.end(), c) - f->Colonnes.begin());
  };
  // The week column's hint is the week with its dates; the other cells and the header have none.
  EXPECT_EQ(f->BulleSuivi(colonne(ColonneSuivi::Semaine), fixes + 4), TexteSemaine(5));
  EXPECT_FALSE(TexteSemaine(5).empty());
  EXPECT_EQ(f->BulleSuivi(colonne(ColonneSuivi::T1), fixes + 4), "");
  EXPECT_EQ(f->BulleSuivi(colonne(ColonneSuivi::Semaine), 0), "");
  // The five categories' cells open courses, with one teacher shown only.
  for (ColonneSuivi c : {ColonneSuivi::T1, ColonneSuivi::T3, ColonneSuivi::A1, ColonneSuivi::A2})
    EXPECT_TRUE(f->CelluleCliquableSuivi(colonne(c), fixes)) << static_cast<int>(c);
  for (ColonneSuivi c : {ColonneSuivi::Semaine, ColonneSuivi::Quotite, ColonneSuivi::Total1})
    EXPECT_FALSE(f->CelluleCliquableSuivi(colonne(c), fixes)) << static_cast<int>(c);
  // The hand shows over a category's cell and goes away elsewhere.
  QWidget* vue = f->ListeSuiviHebdomadaireCFA->Liste->viewport();
  // Sends a mouse move to the centre of a cell through the viewport, where the list receives its
  // mouse events. The event is delivered directly, so the cursor can be checked as soon as the
  // call returns.
  auto survoler = [vue](int col, int row, controls::TOrzStringList* liste) {
    const platform::TRect r = liste->RectangleCellule(col, row);
    const QPointF p((r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0);
    QMouseEvent e(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &e);
  };
  // The first week is scrolled to the top so that the row hovered below is on screen and its
  // rectangle is a real place in the viewport.
  f->ListeSuiviHebdomadaireCFA->Liste->SetTopRow(fixes);
  survoler(colonne(ColonneSuivi::T1), fixes + 1, f->ListeSuiviHebdomadaireCFA->Liste);
  EXPECT_EQ(vue->cursor().shape(), Qt::PointingHandCursor);
  survoler(colonne(ColonneSuivi::Semaine), fixes + 1, f->ListeSuiviHebdomadaireCFA->Liste);
  EXPECT_NE(vue->cursor().shape(), Qt::PointingHandCursor);
  Choisir(l, {1, 2});
  EXPECT_FALSE(f->CelluleCliquableSuivi(colonne(ColonneSuivi::T1), fixes)) << "several teachers: no course list";

  // Scrolled sideways, the totals keep their columns under the weeks'.
  f->resize(260, f->height());
  QApplication::processEvents();
  f->ListeSuiviHebdomadaireCFA->SetLeftCol(3);
  QApplication::processEvents();
  // Without this check the next comparison could hold with both lists still at column 0.
  ASSERT_GT(f->ListeSuiviHebdomadaireCFA->Liste->TopLeft().X, 0) << "the week list scrolls at this width";
  EXPECT_EQ(f->ListeTotauxSuiviHebdomadaireCFA->Liste->TopLeft().X, f->ListeSuiviHebdomadaireCFA->Liste->TopLeft().X);
}

TEST_F(ApprentissageProgramme, AContributionChangeNeedsTheRightToModifyTeachers) {
  TFicheListeProfesseursCFA* l = Montrer(12);
  ASSERT_NE(l, nullptr);
  Choisir(l, {1});
  // The connected user's code is process-wide. It is put back as soon as the refusal has been
  // checked, before the following cases, which need the normal rights.
  const std::string avant = reseau::CodeUtilisateurConnecte;
  // A user the base does not know holds the consultation rights only.
  reseau::CodeUtilisateurConnecte = "INCONNU";
  ASSERT_FALSE(reseau::DroitModifierEnseignants());
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(6, 7);
  EXPECT_FALSE(AffecterApportSuivi(FicheSuiviHebdomadaireCFA()->Enseignants, 100, semaines));
  reseau::CodeUtilisateurConnecte = avant;
  EXPECT_EQ(Apport(enseignants_[0], 6), 3500) << "nothing changed";
  // The second reason to refuse, tested with the usual user connected again: in consultation mode
  // the change is turned down whatever the user's rights. The last call, in modification mode,
  // shows that the same request is otherwise accepted.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_FALSE(AffecterApportSuivi(FicheSuiviHebdomadaireCFA()->Enseignants, 100, semaines));
  reseau::ModeAccesCourant = reseau::ModeModification;
  EXPECT_TRUE(AffecterApportSuivi(FicheSuiviHebdomadaireCFA()->Enseignants, 100, semaines));
  EXPECT_EQ(Apport(enseignants_[0], 6), 100);
}

TEST_F(ApprentissageProgramme, TheMonthlyColumnIsForATeacherWithAMonthlyQuota) {
  XiAllerA(TableRessources, enseignants_[0]);
  ASSERT_TRUE(ModifierQuotiteMensuelleRessource(14000));
  // 200 hours in a single week are well above the monthly quota of 140 hours, so that the monthly
  // column has something to show and its sum is not zero.
  Heures(enseignants_[0], 2, 5, 200 * kHeureCFA);
  TFicheListeProfesseursCFA* l = Montrer(12);
  ASSERT_NE(l, nullptr);
  TFicheSuiviHebdomadaireCFA* f = FicheSuiviHebdomadaireCFA();
  Choisir(l, {2});
  EXPECT_FALSE(f->AvecHCM) << "VIDAL has no monthly quota";
  Choisir(l, {1});
  EXPECT_TRUE(f->AvecHCM);
  EXPECT_GT(f->ListeSuiviHebdomadaireCFA->NumeroColonne("HCM"), 0);
  // One merged cell per month, the weeks of the year covered once.
  const std::vector<MoisSuiviCFA> mois = MoisHCMSuivi();
  // At least 12 and not exactly 12, because weeks do not fall evenly into months. What matters is
  // that the months join up from week 1 to week 52 with neither a gap nor an overlap.
  ASSERT_GE(mois.size(), 12u);
  EXPECT_EQ(mois.front().Premiere, 1);
  EXPECT_EQ(mois.back().Derniere, 52);
  for (size_t i = 1; i < mois.size(); ++i) EXPECT_EQ(mois[i].Premiere, mois[i - 1].Derniere + 1);
  int32_t hcm = 0;
  for (const MoisSuiviCFA& m : mois) hcm += m.HCM;
  EXPECT_GT(hcm, 0);
  page_->resize(1250, 700);
  shell::Travail.Largeur = 1250;
  shell::Travail.Hauteur = 700;
  ecrans::DimensionnerDonneeProfesseur();
  QApplication::processEvents();
  Capturer(*page_, "apprentissage_suivi_hebdomadaire");
  // A category's cell opens that week's courses of the category for the teacher shown.
  uint32_t rubrique = 0, enseignant = 0;
  bool suivi = false;
  TypeDomaineHebdomadaire semaines;
  // The service is kept and put back straight after the call, because the replacement writes into
  // local variables of this test. It opens nothing and only records what it was asked for.
  const auto detail = ecrans::ServicesColonnesCFA.OuvrirDetailCours;
  ecrans::ServicesColonnesCFA.OuvrirDetailCours = [&](uint32_t r, const TypeDomaineHebdomadaire& s, uint32_t e, bool f) {
    rubrique = r;
    semaines = s;
    enseignant = e;
    suivi = f;
  };
  f->OuvrirDetailSuivi("T1", f->ListeSuiviHebdomadaireCFA->Liste, 2, 2);
  ecrans::ServicesColonnesCFA.OuvrirDetailCours = detail;
  EXPECT_EQ(rubrique, ecrans::RubriqueCFA("T1"));
  EXPECT_EQ(enseignant, enseignants_[0]);
  EXPECT_EQ(TMethodesDomaine::EnTexte(semaines), "[2]");
  EXPECT_TRUE(suivi) << "the detail in its weekly follow-up form";
  TFicheParamSuiviHebdomadaireCFA param;
  param.show();
  QApplication::processEvents();
  Capturer(param, "apprentissage_parametres_suivi");
}

TEST_F(ApprentissageProgramme, TheFollowUpOptionsAreUpgradedFromOlderFiles) {
  // What an empty configuration gives, then the header and items 1 to 3 of older files.
  InitialiserParametresUtilisateur();
  EXPECT_EQ(OptionsSuiviHebdomadaire(), OptionsSuiviHebdomadaireParDefaut);
  // Writes a configuration in memory and reads it back through the normal loader. It holds a
  // 256-byte header with three integers at offsets 0, 4 and 8, then three blocks of 7, 64 and 4
  // bytes, the last one being the follow-up options. Each block is preceded by its length on 4
  // bytes, so the whole is 256 + 11 + 68 + 8 = 343 bytes.
  auto lire = [](int32_t a, int32_t b, int32_t c, int32_t suivi) {
    std::string o(256, '\0');
    std::memcpy(o.data(), &a, 4);
    std::memcpy(o.data() + 4, &b, 4);
    std::memcpy(o.data() + 8, &c, 4);
    auto bloc = [&o](const std::string& d) {
      const auto n = static_cast<int32_t>(d.size());
      o.append(reinterpret_cast<const char*>(&n), 4);
      o += d;
    };
    bloc(std::string(7, '\0'));
    bloc(std::string(64, '\0'));
    bloc(std::string(reinterpret_cast<const char*>(&suivi), 4));
    platform::TMemoryStream flux;
    flux.Write(o.data(), static_cast<int64_t>(o.size()));
    // Writing leaves the position at the end of the stream, so it is taken back to the start
    // before loading.
    flux.SetPosition(0);
    LireConfigurationUtilisateur(flux);
    return OptionsSuiviHebdomadaire();
  };
  const int32_t totaux = kSuiviTotalRealise | kSuiviTotalAnnee;
  // The header decides which T2 options are added to the two stored ones. With 24 as its third
  // number all four are added, with 30 only the gap and the programmed T2, and with 1 as its
  // second number the stored options are kept as they are.
  EXPECT_EQ(lire(3, 0, 24, totaux), totaux | kSuiviT2Theorique | kSuiviT2Realise | kSuiviEcartT2 | kSuiviT2Programme);
  EXPECT_EQ(lire(3, 0, 30, totaux), totaux | kSuiviEcartT2 | kSuiviT2Programme);
  EXPECT_EQ(lire(3, 1, 0, totaux), totaux);
  // The loader has replaced the settings of the whole program, so the defaults are put back for
  // the tests that follow.
  InitialiserParametresUtilisateur();
}

TEST_F(ApprentissageProgramme, TheSupervisionListsRemainingVolumesByTheKindChosen) {
  // The modes as the teachers page sets them up when it is first opened.
  ecrans::InitialiserModesEnseignant();
  EXPECT_TRUE(ecrans::ModeEnseignantDisponible(13));
  TFicheListeProfesseursCFA* l = Montrer(13);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(ContexteCFAAffiche(), ContexteCFA::Supervision);
  EXPECT_EQ(l->ListeProfesseursCFA->Liste->ColCount(), 14);
  EXPECT_TRUE(l->BtnParam->isVisibleTo(l));
  // The key of column 11 depends on the remaining-volume kind: kinds 0 and 2 share one title and
  // only kind 1 has its own.
  EXPECT_EQ(CleColonneEcartsT3(11, 0), "SupConstT22");
  EXPECT_EQ(CleColonneEcartsT3(11, 2), "SupConstT22");
  EXPECT_EQ(CleColonneEcartsT3(11, 1), "SupConstT2_conv.5");
  // The remaining-volume kind is the user's, given by the settings window.
  TFicheParamSupervisionEcartsT3CFA param;
  struct Cas {
    QRadioButton* bouton;
    uint8_t genre;
    const char* cle;
  };
  // Kind 0 is tried last because it is the value TearDown leaves behind. Clicked first, its button
  // could already be checked and the click would prove nothing. Each click must reach both the
  // user's stored setting and the value the list works from.
  for (const Cas& c : {Cas{param.RBVolumeRestantTheorique, 1, "EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant"},
                       Cas{param.RBVolumeRestantTheoriqueNonProgramme, 2,
                           "EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant"},
                       Cas{param.RBVolumeRestantProgramme, 0, "EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant"}}) {
    c.bouton->click();
    EXPECT_EQ(ParametresUtilisateur().VolumeEcartsT3(), c.genre);
    EXPECT_EQ(ParametresCFA.VolumeRestant, c.genre);
    EXPECT_EQ(TitreGroupeRestantEcartsT3(c.genre), TraduireCle(c.cle));
  }
  // VIDAL's realised T1 is above its year's T1: its remaining T1 is negative, in red, in kinds 1 and 2.
  for (uint8_t genre : {1, 2}) {
    ParametresCFA.VolumeRestant = genre;
    // The cell is computed for the current teacher, so VIDAL is made current before it is read.
    // Column 10 is the remaining T1.
    XiAllerA(TableRessources, enseignants_[1]);
    const CelluleEcartsT3CFA c = CelluleColonneEcartsT3(10);
    EXPECT_TRUE(c.Rouge) << int(genre);
    EXPECT_EQ(c.Texte.substr(0, 1), "-") << int(genre);
  }
  // The realised period ending with the period shown: nothing shown while it is empty.
  EXPECT_EQ(TitreGroupeRealiseEcartsT3(2, TypeDomaineHebdomadaire{}), "");
  EXPECT_NE(TitreGroupeRealiseEcartsT3(2, kDomaineComplet), "");
  // The loop ended on kind 2. The field is written directly here, not through the settings window,
  // so the list is not told and a repaint has to be requested before the capture.
  ParametresCFA.VolumeRestant = 1;
  l->ListeProfesseursCFA->Liste->viewport()->update();
  QApplication::processEvents();
  Capturer(*page_, "apprentissage_supervision_ecarts_t3");
  param.show();
  QApplication::processEvents();
  Capturer(param, "apprentissage_parametres_supervision");
}


// ---- The teacher prints' rows ----

// Every relation record's bytes, in record order.
std::vector<std::string> OctetsRelations() {
  // Copies the records as raw bytes, so a change to any field shows, even one that no accessor
  // would read. The walk moves the current relation record.
  std::vector<std::string> o;
  for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0))
    o.emplace_back(reinterpret_cast<const char*>(TableRelationsRessources), sizeof(TypeRelationRessources));
  return o;
}

TEST_F(ApprentissageProgramme, ThePrintScopesWalkTheListWithoutTouchingTheRelations) {
  const uint32_t bertin = enseignants_[0], vidal = enseignants_[1];
  // AUBRY is created last but expected first, so the orders checked below can only come from the
  // list's sort by name and not from the order of creation.
  const uint32_t aubry = Ressource(kGenreEnseignant, "AUBRY", 650);
  essai::BaseProgramme::LigneListe(aubry, aubry);
  ASSERT_TRUE(ChercherRelationPropre(vidal));
  TableRelationsRessources->Extraite = 0;  // VIDAL is visible but not extracted
  ASSERT_TRUE(XiModifier(TableRelationsRessources));
  EXPECT_EQ(EnseignantsPorteeCFA(kPorteeExtractionCFA, {}), (std::vector<uint32_t>{aubry, bertin}));
  EXPECT_EQ(EnseignantsPorteeCFA(kPorteeSelectionCFA, {bertin, aubry}), (std::vector<uint32_t>{aubry, bertin}))
      << "the selection in the list's order";
  EXPECT_EQ(EnseignantsPorteeCFA(kPorteeToutCFA, {}), (std::vector<uint32_t>{aubry, bertin, vidal}));
  // A fill for all teachers leaves every relation as it was, byte for byte (the list sorted by its
  // current criterion, as the print leaves it).
  ecrans::TrierEnseignants(0, false, true);
  const std::vector<std::string> avant = OctetsRelations();
  TTableLignesCFA t(kImpressionBaseAnnuStat);
  // The walk makes each teacher current and then calls the function, which therefore takes no
  // teacher as argument. It adds one row per call, in list order: AUBRY, BERTIN, VIDAL.
  ParcourirEnseignantsCFA(kPorteeToutCFA, {}, [&] { AjouterLigneBaseAnnuStat(t, true); });
  EXPECT_EQ(OctetsRelations(), avant);
  ASSERT_EQ(t.NombreLignes(), 3);
  EXPECT_EQ(t.Ligne(3)->Textes[2], "VIDAL");
  EXPECT_EQ(t.Ligne(2)->Textes[7], "800h00") << "the statutory T1";
  EXPECT_EQ(t.Ligne(2)->Textes[8], "Formateur");
  // Without the right to consult the occupation only the civility and the names are written.
  TTableLignesCFA sansDroit(kImpressionBaseAnnuStat);
  XiAllerA(TableRessources, bertin);
  AjouterLigneBaseAnnuStat(sansDroit, false);
  EXPECT_EQ(sansDroit.Ligne(1)->Textes[2], "BERTIN");
  for (size_t i = 3; i < 14; ++i) EXPECT_EQ(sansDroit.Ligne(1)->Textes[i], "") << i;
}

TEST_F(ApprentissageProgramme, TheWeeklyPrintGivesEachTeacherItsWeeksTotalsAndAPage) {
  TOptionsRealiseParSemaine o = RealiseMensuelPourBertin();
  TTableLignesCFA t(kImpressionRealiseParSemaine);
  std::vector<TPageRealise> pages;
  // Each call adds one teacher's rows and returns the description of its page. The last argument
  // is the page length in rows: a teacher's 55 rows are padded with 5 blank ones, so the next
  // teacher starts at row 61.
  ParcourirEnseignantsCFA(kPorteeToutCFA, {}, [&] { pages.push_back(AjouterLignesRealiseParSemaine(t, o, 60)); });
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].Mensuel) << "BERTIN has a monthly quota";
  // The two extra columns are the month's name and its HCM, so a teacher without a monthly quota
  // has 13 columns instead of 15.
  EXPECT_EQ(pages[0].Colonnes, 15);
  EXPECT_FALSE(pages[1].Mensuel);
  EXPECT_EQ(pages[1].Colonnes, 13);
  ASSERT_EQ(t.NombreLignes(), 120) << "52 weeks and 3 totals rows, padded to a page of 60, per teacher";
  const TLigneImpressionCFA& s1 = *t.Ligne(1);
  EXPECT_EQ(s1.Textes[kRpsLibelle], "01/09/2008") << "week 1 is labelled with the year's first day";
  EXPECT_EQ(t.Ligne(2)->Textes[kRpsLibelle], "2");
  EXPECT_EQ(t.Ligne(2)->Textes[kRpsT1], "20h00");
  EXPECT_NE(t.Ligne(2)->Textes[kRpsEnseignant].find("BERTIN"), std::string::npos);
  // September 2008: weeks 1 to 4 (or 5); every week row of a month spans the same rows.
  EXPECT_EQ(s1.LignesDessus, 0);
  // A month's first row knows how many rows follow it in the same month. With 4 weeks it has 3
  // below, so the month ends on row 4, which has none below and 3 above, and row 5 starts the next
  // month.
  const int32_t fin = s1.LignesDessous + 1;
  EXPECT_EQ(t.Ligne(fin)->LignesDessous, 0);
  EXPECT_EQ(t.Ligne(fin)->LignesDessus, fin - 1);
  EXPECT_EQ(t.Ligne(fin + 1)->LignesDessus, 0) << "the next month starts";
  EXPECT_FALSE(s1.Textes[kRpsNomMois].empty());
  EXPECT_EQ(t.Ligne(53)->Genre, kLigneTotauxCFA);
  EXPECT_EQ(t.Ligne(54)->Textes[kRpsT1], "20h00") << "the selection row over week 2";
  EXPECT_EQ(t.Ligne(56)->Genre, kLigneBlancheCFA);
  EXPECT_NE(t.Ligne(61)->Textes[kRpsEnseignant].find("VIDAL"), std::string::npos);
  EXPECT_TRUE(t.Ligne(61)->Textes[kRpsNomMois].empty()) << "no month columns for VIDAL";
  // VIDAL's 30 hours of T1 a week over 30 weeks pass its adjusted T1 on the year's total row.
  EXPECT_EQ(t.Ligne(60 + 55)->Rouges[kRougeTotauxT1], 1);
  EXPECT_EQ(t.Ligne(54)->Rouges[kRougeTotauxT1], 0);

  // Only the selected weeks: in the selection's order, only the selection's totals row, no months.
  o.SeulementSelection = true;
  o.SemainesSelectionnees = {5, 2};
  TTableLignesCFA s(kImpressionRealiseParSemaine);
  XiAllerA(TableRessources, enseignants_[0]);
  // Two weeks and one totals row make three rows, and a page length of 4 adds one blank. The total
  // is still 20h00, since BERTIN has hours in week 2 and none in week 5.
  const TPageRealise p = AjouterLignesRealiseParSemaine(s, o, 4);
  EXPECT_FALSE(p.Mensuel);
  ASSERT_EQ(s.NombreLignes(), 4);
  EXPECT_EQ(s.Ligne(1)->Textes[kRpsLibelle], "5");
  EXPECT_EQ(s.Ligne(2)->Textes[kRpsLibelle], "2");
  EXPECT_EQ(s.Ligne(3)->Genre, kLigneTotauxCFA);
  EXPECT_EQ(s.Ligne(3)->Textes[kRpsT1], "20h00");
  EXPECT_EQ(s.Ligne(4)->Genre, kLigneBlancheCFA);
}

TEST_F(ApprentissageProgramme, TheWeeklyRowsReadAsTheFollowUpsCellsOfTheirOwnTeacher) {
  // The week rows keep numbers and write their texts when read: read after the last teacher's
  // computation, each teacher's rows still show that teacher's cells as the follow-up writes them.
  XiAllerA(TableRessources, enseignants_[0]);
  ASSERT_TRUE(ModifierQuotiteMensuelleRessource(14000));
  ViderMiseAJour(MiseAJourRessources);
  TOptionsRealiseParSemaine o;
  o.Options = OptionsSuiviHebdomadaireParDefaut;
  TTableLignesCFA t(kImpressionRealiseParSemaine);
  // The program's clock is wrapped to count how often it is read. The wrapper refers to local
  // variables, so the real clock is put back right after the walk, before any assertion can leave
  // the test.
  const TCrochet<TDateTime()> horloge = DateDuJour;
  int lectures = 0;
  DateDuJour = [&] {
    ++lectures;
    return horloge();
  };
  std::vector<TPageRealise> pages;
  ParcourirEnseignantsCFA(kPorteeToutCFA, {}, [&] { pages.push_back(AjouterLignesRealiseParSemaine(t, o, 60)); });
  DateDuJour = horloge;
  EXPECT_EQ(lectures, 1) << "one day for the whole walk";
  ASSERT_EQ(t.NombreLignes(), 120);
  ASSERT_EQ(pages.size(), 2u);
  // This order must match the row's text fields from kRpsT1 on, because the loop below uses the
  // same index for both.
  const std::vector<ColonneSuivi> valeurs{ColonneSuivi::T1,     ColonneSuivi::T2Th, ColonneSuivi::T2,
                                          ColonneSuivi::T2Realise, ColonneSuivi::EcartT2, ColonneSuivi::T3,
                                          ColonneSuivi::A1,     ColonneSuivi::Total1, ColonneSuivi::HSS,
                                          ColonneSuivi::A2,     ColonneSuivi::Total2};
  const TDateTime premier = ParametresDeLaBase().PremiereDate();
  int32_t ecrits = 0;
  for (size_t k = 0; k < 2; ++k) {
    const uint32_t e = enseignants_[k];
    XiAllerA(TableRessources, e);
    const TypeAffichageSuiviHebdomadaireProfesseur a = PreparerApportsSuiviHebdomadaire({e});
    // The teacher is made current again because preparing the contributions may move the table.
    // The service is then computed for this teacher alone: the follow-up's cell texts are read
    // from that shared result, so the expected values are right only until the next teacher is
    // computed.
    XiAllerA(TableRessources, e);
    CalculerServiceEnseignantCFA(true);
    for (int32_t w = 1; w <= 52; ++w) {
      // Each teacher takes 60 rows, so week w of the second teacher is row 60 + w.
      const TLigneImpressionCFA& l = *t.Ligne(static_cast<int32_t>(60 * k) + w);
      EXPECT_EQ(l.Textes[kRpsEnseignant], NomCompletEnseignant(true, true));
      EXPECT_EQ(l.Textes[kRpsLibelle],
                w == 1 ? platform::DateCourte(premier)
                       : TMethodesCalendrier::LibelleSemaine(w, SemainesCalendairesUtilisateur(), premier));
      EXPECT_EQ(l.Textes[kRpsApport], TexteApportSemaineSuivi(a, w)) << k << " " << w;
      for (size_t i = 0; i < valeurs.size(); ++i) {
        EXPECT_EQ(l.Textes[kRpsT1 + i], TexteCelluleSuivi(valeurs[i], w)) << k << " " << w << " " << NomColonneSuivi(valeurs[i]);
        ecrits += l.Textes[kRpsT1 + i].empty() ? 0 : 1;
      }
      EXPECT_EQ(l.Rouges[kRougeSemaineT1], CelluleSuiviRouge(ColonneSuivi::T1, w, a) ? 1 : 0) << k << " " << w;
      EXPECT_EQ(l.Rouges[kRougeSemaineTotal2],
                TexteCelluleSuivi(ColonneSuivi::Total2, w) != TexteApportSemaineSuivi(a, w) ? 1 : 0)
          << k << " " << w;
      int premiere = 0, scolaire = 0, calendaire = 0, derniere = 0;
      TMethodesCalendrier::MoisDeLaSemaine(w, premiere, scolaire, calendaire, derniere, premier);
      // The school month can go from 1 to 13 and indexes an array that starts at 0. Anything
      // outside gives no hours, and the row is then expected to be blank.
      const int32_t hcm = scolaire >= 1 && scolaire <= 13 ? ::ServiceCFA.HCM[static_cast<size_t>(scolaire - 1)] : 0;
      EXPECT_EQ(l.Textes[kRpsNomMois], pages[k].Mensuel ? TMethodesCalendrier::NomDuMois(calendaire, false, false) : "");
      EXPECT_EQ(l.Textes[kRpsHCM], pages[k].Mensuel && hcm > 0 ? TCustomTime::MinutesEnTexte(hcm) : std::string()) << w;
    }
  }
  // 104 is two teachers times 52 weeks. More texts than rows means that the comparisons above were
  // not merely between empty strings.
  EXPECT_GT(ecrits, 104) << "the fixture writes values";
}

// Every field of two tables' rows: kind, number, every text, red marks, the month's rows above and
// below.
void AttendreLignesEgales(const TTableLignesCFA& attendu, const TTableLignesCFA& t, const std::string& cas) {
  // The counts are asserted first because the loops index both tables by the expected one's sizes.
  // A fatal failure here leaves only this helper, and the calling test goes on with its next case.
  ASSERT_EQ(t.NombreLignes(), attendu.NombreLignes()) << cas;
  for (int32_t n = 1; n <= attendu.NombreLignes(); ++n) {
    const TLigneImpressionCFA& a = *attendu.Ligne(n);
    const TLigneImpressionCFA& l = *t.Ligne(n);
    const std::string ou = cas + ", row " + std::to_string(n);
    EXPECT_EQ(l.Numero, n) << ou;
    EXPECT_EQ(l.Genre, a.Genre) << ou;
    ASSERT_EQ(l.Textes.size(), a.Textes.size()) << ou;
    for (size_t i = 0; i < a.Textes.size(); ++i) EXPECT_EQ(l.Textes[i], a.Textes[i]) << ou << ", field " << i;
    // With both ends given, the comparison also fails when the two rows hold different numbers of
    // marks.
    EXPECT_TRUE(std::equal(l.Rouges.begin(), l.Rouges.end(), a.Rouges.begin(), a.Rouges.end())) << ou;
    EXPECT_EQ(l.LignesDessus, a.LignesDessus) << ou;
    EXPECT_EQ(l.LignesDessous, a.LignesDessous) << ou;
  }
}

TEST_F(ApprentissageProgramme, TheWeeklyRowsMadeWhenReadAreTheRowsMadeAtTheFill) {
  // BERTIN has the month columns, VIDAL not; hours of every category, contributions that change
  // over the year and a weekly T1 limit give red marks, gaps of both signs and empty cells.
  XiAllerA(TableRessources, enseignants_[0]);
  ASSERT_TRUE(ModifierQuotiteMensuelleRessource(14000));
  XiAllerA(TableRessources, enseignants_[0]);
  // A weekly limit of 15 hours of T1, which BERTIN's 20 hours in week 2 exceed: this gives the
  // fixture a red mark on a week row.
  ASSERT_TRUE(ModifierMaxT1HebdoRessource(1500));
  TypeDomaineHebdomadaire automne;
  automne.Inclure(5, 14);
  XiAllerA(TableRessources, enseignants_[0]);
  ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(2000, automne));
  XiAllerA(TableRessources, enseignants_[1]);
  ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(0, automne));
  for (int semaine : {3, 9, 20, 33, 47}) {
    Heures(enseignants_[0], 1, semaine, 6 * kHeureCFA);
    Heures(enseignants_[0], 2, semaine, 3 * kHeureCFA);
    Heures(enseignants_[1], 4, semaine, 5 * kHeureCFA);
    // BERTIN's A2 falls one week after the T2 and T3 hours, so some weeks have only part of the
    // categories filled and the rows hold empty cells among written ones.
    Heures(enseignants_[0], 4, semaine + 1, 2 * kHeureCFA);
  }
  ViderMiseAJour(MiseAJourRessources);
  struct Cas {
    const char* nom;
    int32_t options, optionsSecond;  // the second teacher's settings may differ
    bool seulementSelection;
    std::vector<int32_t> semaines;
    int32_t lignesParPage;
    int32_t periodeSecond;  // the second teacher's realised period mode
    bool ligneAvant;        // a row stored before the teachers' rows
  };
  const int32_t tout = OptionsSuiviHebdomadaireParDefaut;
  const int32_t sansTotaux = tout & ~(kSuiviTotalRealise | kSuiviTotalSelection | kSuiviTotalAnnee);
  const std::vector<Cas> cas{
      {"all weeks", tout, tout, false, {}, 60, 1, false},
      {"a selection, all weeks", tout, tout, false, {9, 2}, 60, 1, false},
      {"the selected weeks only", tout, tout, true, {9, 2, 33}, 4, 1, false},
      {"pages shorter than a teacher", tout, tout, false, {2}, 7, 1, true},
      {"no totals, no page", sansTotaux, sansTotaux, false, {}, 0, 1, false},
      {"settings changed between teachers", tout, kSuiviTotalAnnee, false, {2}, 60, 1, true},
      {"another realised period for the second", tout, tout, false, {}, 60, 0, false},
      {"another realised period, the year only", kSuiviTotalRealise | kSuiviTotalAnnee, kSuiviTotalRealise, false, {}, 60, 2,
       false},
  };
  for (const Cas& c : cas) {
    TTableLignesCFA attendu(kImpressionRealiseParSemaine), t(kImpressionRealiseParSemaine);
    // Both tables are filled by the same calls with the same settings and differ only in whether
    // the rows are made when read. The settings are changed between the two teachers, so deferred
    // rows that took their settings from the moment of reading would give the wrong texts for the
    // first teacher.
    for (TTableLignesCFA* table : {&attendu, &t}) {
      // A day within the year: the realised period's modes give different weeks.
      const JourServiceCFA jour(platform::EncoderDate(2008, 11, 17));
      if (c.ligneAvant) table->Ajouter(kLigneEnseignantCFA, {"Titre"});
      TOptionsRealiseParSemaine o;
      o.SeulementSelection = c.seulementSelection;
      o.SemainesSelectionnees = c.semaines;
      o.LignesDifferees = table == &t;
      for (size_t k = 0; k < enseignants_.size(); ++k) {
        o.Options = k == 0 ? c.options : c.optionsSecond;
        ParametresCFA.PeriodeRealise = k == 0 ? 1 : c.periodeSecond;
        XiAllerA(TableRessources, enseignants_[k]);
        const TPageRealise p = AjouterLignesRealiseParSemaine(*table, o, c.lignesParPage);
        EXPECT_EQ(p.Mensuel, k == 0 && !c.seulementSelection) << c.nom;
      }
      // The title row stored before the teachers' rows shifts them by one, so the page is
      // completed to one row more than the page length.
      if (c.ligneAvant) table->CompleterPage(c.lignesParPage + 1);
      ParametresCFA.PeriodeRealise = 1;
    }
    AttendreLignesEgales(attendu, t, c.nom);
  }
  // The fixture gives what the comparison needs: red marks of both kinds, month spans, blank rows.
  TTableLignesCFA t(kImpressionRealiseParSemaine);
  TOptionsRealiseParSemaine o;
  o.Options = tout;
  ParcourirEnseignantsCFA(kPorteeToutCFA, {}, [&] { AjouterLignesRealiseParSemaine(t, o, 60); });
  int32_t rougesSemaine = 0, rougesTotaux = 0, blanches = 0, etendues = 0;
  for (int32_t n = 1; n <= t.NombreLignes(); ++n) {
    const TLigneImpressionCFA& l = *t.Ligne(n);
    rougesSemaine += l.Genre == kLigneEnseignantCFA ? l.Rouges[kRougeSemaineT1] : 0;
    rougesTotaux += l.Genre == kLigneTotauxCFA ? l.Rouges[kRougeTotauxT1] + l.Rouges[kRougeTotauxA2] : 0;
    blanches += l.Genre == kLigneBlancheCFA ? 1 : 0;
    etendues += l.LignesDessus > 0 ? 1 : 0;
  }
  EXPECT_GT(rougesSemaine, 0);
  EXPECT_GT(rougesTotaux, 0);
  // Each teacher has 52 weeks and 3 totals, 55 rows padded to 60, so 5 blank rows each. Only
  // BERTIN has month spans: 52 weeks cut into 12 months leave 40 rows with others of their month
  // above, well over the 20 asked for.
  EXPECT_EQ(blanches, 10);
  EXPECT_GT(etendues, 20);
}

TEST_F(ApprentissageProgramme, AWeeklyPrintShowsItsFillsValuesWhenATeacherChangesBeforeItsRowsAreRead) {
  TOptionsRealiseParSemaine o = RealiseMensuelPourBertin();
  TTableLignesCFA t(kImpressionRealiseParSemaine), avant(kImpressionRealiseParSemaine),
      apres(kImpressionRealiseParSemaine);
  ParcourirEnseignantsCFA(kPorteeToutCFA, {}, [&] { AjouterLignesRealiseParSemaine(t, o, 60); });
  // The first table was filled with deferred rows and is not read until the data has changed. This
  // one makes its rows at once, before the change, and so keeps the texts that the first must
  // still give.
  o.LignesDifferees = false;
  ParcourirEnseignantsCFA(kPorteeToutCFA, {}, [&] { AjouterLignesRealiseParSemaine(avant, o, 60); });
  // Between the fill and the drawing: hours, contributions and the monthly quota change.
  Heures(enseignants_[0], 0, 2, 5 * kHeureCFA);
  Heures(enseignants_[1], 4, 3, 2 * kHeureCFA);
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(1, 10);
  XiAllerA(TableRessources, enseignants_[0]);
  ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(1000, semaines));
  XiAllerA(TableRessources, enseignants_[0]);
  ASSERT_TRUE(ModifierQuotiteMensuelleRessource(7000));
  ViderMiseAJour(MiseAJourRessources);
  ParcourirEnseignantsCFA(kPorteeToutCFA, {}, [&] { AjouterLignesRealiseParSemaine(apres, o, 60); });
  AttendreLignesEgales(avant, t, "read after the change");
  int32_t differents = 0;
  for (int32_t n = 1; n <= avant.NombreLignes(); ++n)
    for (size_t i = 0; i < avant.Ligne(n)->Textes.size(); ++i)
      differents += avant.Ligne(n)->Textes[i] != apres.Ligne(n)->Textes[i] ? 1 : 0;
  // Without this count the test would also pass if the changes had no effect on the print at all.
  EXPECT_GT(differents, 10) << "a fill after the change shows it";
}

TEST_F(ApprentissageProgramme, TheRecapitulationAndTimeNotUsedRowsAreTheListsCells) {
  XiAllerA(TableRessources, enseignants_[1]);
  TTableLignesCFA recap(kImpressionRecapitulatifAnnuel);
  // The first flag is the right to see the teacher's base and the last one says whether the
  // recapitulation is the mode shown. The two calls use them in opposite ways, so the base columns
  // and the results are each seen present once and empty once.
  AjouterLigneRecapitulatifAnnuel(recap, false, false, true);
  const TLigneImpressionCFA& r = *recap.Ligne(1);
  EXPECT_EQ(r.Textes[1], "VIDAL");
  for (size_t i = 2; i < 6; ++i) EXPECT_EQ(r.Textes[i], "") << "no base without the right " << i;
  EXPECT_EQ(r.Textes[6], "900h00") << "the realised T1 is still written";
  EXPECT_EQ(r.Rouges[0], 1) << "past the T1 of the year";
  TTableLignesCFA horsMode(kImpressionRecapitulatifAnnuel);
  AjouterLigneRecapitulatifAnnuel(horsMode, true, false, false);
  EXPECT_EQ(horsMode.Ligne(1)->Textes[3], "800h00");
  EXPECT_EQ(horsMode.Ligne(1)->Textes[6], "") << "the results only from the recapitulation mode";
  TTableLignesCFA temps(kImpressionTempsNonUtilise);
  AjouterLigneTempsNonUtilise(temps);
  EXPECT_EQ(temps.Ligne(1)->Textes[1], "VIDAL");
  EXPECT_EQ(temps.Ligne(1)->Rouges.size(), 5u);
}


// The report screens print through the fake printer; the PDF is read back by poppler.
class ImpressionsCFAProgramme : public ApprentissageProgramme {
 protected:
  // Adds a printer that writes its documents into a temporary directory, so the reports run
  // through the real print path without a device.
  void SetUp() override {
    ApprentissageProgramme::SetUp();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    ViderMiseAJour(MiseAJourRessources);
    // The centre prints start from no print settings kept, as on first use.
    parametres_.emplace();
  }
  void TearDown() override {
    parametres_.reset();
    // The process's own printer driver is put back here, while the temporary directory still
    // exists: that directory is a member and goes away only after TearDown.
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    ApprentissageProgramme::TearDown();
  }
  // Prints the report of the mode for every teacher; the PDF's path, empty when nothing printed.
  std::string Imprimer(int32_t mode) {
    std::unique_ptr<ressources::TFicheImpressionEnseignantCFA> f = ressources::CreerImpressionEnseignantCFA(mode, nullptr);
    if (f == nullptr) return {};
    // A run can end without producing a document, so the number of documents is compared before
    // and after. Otherwise the last document of an earlier print could be taken for this one.
    const size_t avant = platform::DocumentsFactices().size();
    if (!f->Execution.Executer(kPorteeToutCFA, {}, false)) return {};
    f->Execution.Liberer();
    if (platform::DocumentsFactices().size() == avant) return {};
    const platform::DocumentFactice& d = platform::DocumentsFactices().back();
    if (!d.Pages.empty()) {
      QImage image(QString::fromStdString(d.Pages.front()));
      std::filesystem::create_directories("screens");
      image.save(QString::fromStdString("screens/impression_cfa_" + std::to_string(mode) + ".png"));
    }
    return d.Pdf;
  }
  static std::string Page(const std::string& pdf, int page) {
    // With -bbox every word is written in an element of its own, so a search in the result must be
    // for a single word such as BERTIN or 20h00. A text of several words would not be found in one
    // piece.
    return test::SortieCommande("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " -bbox '" + pdf + "' -");
  }
  static int Pages(const std::string& pdf) {
    // The number follows the six characters of the label, and atoi skips the blanks between them.
    // Output without the label gives -1, which no expected page count equals.
    const std::string info = test::SortieCommande("pdfinfo '" + pdf + "'");
    const size_t i = info.find("Pages:");
    return i == std::string::npos ? -1 : std::atoi(info.c_str() + i + 6);
  }
  QTemporaryDir dossier_;
  std::optional<essai::ParametresImpressionMisDeCote> parametres_;
};

TEST_F(ImpressionsCFAProgramme, EachCentrePagePrintsItsReport) {
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(test::OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  ConnecterSuperviseur();
  XiAllerA(TableRessources, enseignants_[0]);
  ASSERT_TRUE(ModifierQuotiteMensuelleRessource(14000));
  ViderMiseAJour(MiseAJourRessources);
  // The weekly print: a page per teacher, the teacher named in the page's title.
  Montrer(12);
  const std::string hebdo = Imprimer(12);
  ASSERT_FALSE(hebdo.empty());
  EXPECT_EQ(Pages(hebdo), 2);
  const std::string p1 = Page(hebdo, 1), p2 = Page(hebdo, 2);
  EXPECT_NE(p1.find("BERTIN"), std::string::npos);
  // Absence is checked as well as presence: rows of the second teacher running over onto the first
  // page would be caught here.
  EXPECT_EQ(p1.find("VIDAL"), std::string::npos);
  EXPECT_NE(p1.find("20h00"), std::string::npos) << "BERTIN's T1 of week 2";
  EXPECT_NE(p2.find("VIDAL"), std::string::npos);
  EXPECT_NE(p2.find("30h00"), std::string::npos);
  EXPECT_NE(p1.find(TMethodesCalendrier::NomDuMois(9, false, false)), std::string::npos) << "BERTIN's month column";
  // The row prints: one page for both teachers.
  for (int32_t mode : {11, 13, 14}) {
    Montrer(static_cast<uint8_t>(mode));
    const std::string pdf = Imprimer(mode);
    ASSERT_FALSE(pdf.empty()) << mode;
    EXPECT_EQ(Pages(pdf), 1) << mode;
    const std::string texte = Page(pdf, 1);
    EXPECT_NE(texte.find("BERTIN"), std::string::npos) << mode;
    EXPECT_NE(texte.find("VIDAL"), std::string::npos) << mode;
    if (mode == 11) EXPECT_NE(texte.find("Formateur"), std::string::npos);
    if (mode == 14) EXPECT_NE(texte.find("900h"), std::string::npos) << "VIDAL's realised T1";
  }
  DeconnecterSuperviseur();
}

TEST_F(ImpressionsCFAProgramme, ThePrintCommandOpensTheReportOfThePageShown) {
  Montrer(11);
  ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the command is enabled on a centre page";
  std::string titre;
  // Armed before the command because the print panel is modal and the command returns only when it
  // is closed. If no window opens, the title stays empty and the comparison below fails.
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      titre = w->windowTitle().toStdString();
      Capturer(*w, "impression_cfa_panneau");
      w->close();
    }
  });
  EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
  EXPECT_EQ(titre, Traduire("EcrImpEnseignantBaseAnnuStatTitreFenetre"));
  ecrans::FermerDonneeProfesseur();
  QApplication::processEvents();
  EXPECT_FALSE(shell::EntreesMenusCrochets.ImpressionContexte()) << "no centre page shown";
}

TEST_F(ImpressionsCFAProgramme, TheWeeklyOptionIsStoredInItsPrintSettings) {
  listes::CreerTableParametresImpression();
  EXPECT_FALSE(ressources::LireOptionLignesSelection()) << "no record: off";
  ressources::EcrireOptionLignesSelection(true);
  const auto e = listes::ChercherParametresImpression(21000);
  ASSERT_TRUE(e.has_value());
  // The record starts with its own number, low byte first: 21000 is 0x5208, hence 08 52 00 00.
  EXPECT_EQ(std::vector<uint8_t>(e->begin(), e->begin() + 4), (std::vector<uint8_t>{0x08, 0x52, 0x00, 0x00}));
  // The option is the single byte at offset 1004 of the record, 1 when on and 0 when off. It is
  // read directly, so a change of the record's layout is noticed even if writing and reading still
  // agree with each other.
  EXPECT_EQ((*e)[1004], 1);
  EXPECT_TRUE(ressources::LireOptionLignesSelection());
  ressources::EcrireOptionLignesSelection(false);
  EXPECT_EQ((*listes::ChercherParametresImpression(21000))[1004], 0);
  EXPECT_EQ(listes::NombreParametresImpression(), 1) << "rewritten, not added";
}

}  // namespace
}  // namespace velcor::services
