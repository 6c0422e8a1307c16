// The list preferences window on a base of its own: the case table (titles, visible tabs, heights,
// default-values page), the remembered tab, the 150-pixel widening taken once and given back, a tab
// change refused while an in-place entry is open; the column editor's "Tous >" and "< Aucun" around
// the columns that cannot be removed, moves and default widths; the statuses' weeks changed across
// two statuses, the cycle length; screenshots of every tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/ChoixSelection.h"
#include "controls/EcrSelec.h"
#include "controls/Patience.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/Civilites.h"
#include "data/tables/Ponderations.h"
#include "data/tables/Statuts.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/ui/ListeImages.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/EditeurColonnes.h"
#include "screens/resources/EditeurReference.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ParametresListes.h"
#include "screens/resources/StatutsEnseignants.h"
#include "shell/BrancherUtilisateurs.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

using Visibles = std::array<bool, kNombreOngletsParametres>;

// The layout is worked out from the context alone, without a window or a base, so plain values are
// enough here.
TEST(CasParametresListes, TitresOngletsEtHauteursParCas) {
  struct Cas {
    // Visibles holds one flag per tab in tab order, and Hauteur the window height that goes with
    // the page of default values.
    ContexteParametresListes contexte;
    const char* titre;
    Visibles visibles;
    int32_t hauteur;
    PageValeurs page;
  };
  // The kind of data alone does not decide. For the teachers' kind the further context fields lead
  // to three other layouts: teachers without the columns tab at 410, services of diplomas at 350
  // and services of rooms at 280. Likewise a flag in the second courses case hides only the
  // columns tab.
  const Cas cas[] = {
      {{shell::kGenreCours}, "EcrParametresListesPreferencesCours", {1, 1, 0, 0, 0, 1, 1}, 410, PageValeurs::Cours},
      {{shell::kGenreCours, false, 0, false, true}, "EcrParametresListesPreferencesCours", {1, 0, 0, 0, 0, 1, 1}, 410, PageValeurs::Cours},
      {{shell::kGenreMatieres}, "EcrParametresListesPreferencesMatieres", {1, 1, 0, 0, 0, 0, 0}, 280, PageValeurs::Matieres},
      {{shell::kGenreEnseignants}, "EcrParametresListesPreferencesEnseignants", {1, 1, 1, 1, 0, 0, 0}, 410, PageValeurs::Enseignants},
      {{shell::kGenreDiplomes}, "EcrParametresListesPreferencesDiplomes", {1, 1, 0, 0, 0, 0, 0}, 350, PageValeurs::Classes},
      {{shell::kGenreEleves}, "EcrParametresListesPreferencesEleves", {0, 1, 0, 0, 0, 0, 0}, 280, PageValeurs::Eleves},
      {{shell::kGenreRegroupements}, "EcrParametresListesPreferencesGroupes", {1, 1, 0, 0, 0, 0, 0}, 280, PageValeurs::Groupes},
      {{shell::kGenreSalles}, "EcrParametresListesPreferencesSalles", {1, 1, 0, 0, 0, 0, 0}, 280, PageValeurs::Salles},
      {{shell::kGenreCursus}, "EcrParametresListesPreferencesModules", {1, 0, 0, 0, 0, 0, 1}, 280, PageValeurs::Cursus},
      {{shell::kGenreEnseignants, true, 1, true}, "EcrParametresListesPreferencesEnseignants", {1, 0, 1, 1, 0, 0, 0}, 410,
       PageValeurs::Enseignants},
      {{shell::kGenreEnseignants, true, 2, false}, "EcrParametresListesPreferencesServicesDiplomes", {1, 1, 0, 0, 0, 0, 0}, 350,
       PageValeurs::Services},
      {{shell::kGenreEnseignants, true, 3, false}, "EcrParametresListesPreferencesServicesSalles", {1, 1, 0, 0, 0, 0, 0}, 280,
       PageValeurs::Services},
  };
  for (const Cas& c : cas) {
    const CasParametresListes r = CasParametres(c.contexte);
    EXPECT_EQ(r.CleTitre, c.titre) << int{c.contexte.Genre};
    // Two cases share the courses title, and teachers appear under several, so the messages quote
    // both the title and the kind.
    EXPECT_EQ(r.Visibles, c.visibles) << c.titre << " " << int{c.contexte.Genre};
    EXPECT_EQ(r.Hauteur, c.hauteur) << c.titre;
    EXPECT_EQ(r.Page, c.page) << c.titre;
  }
}

TEST(CasParametresListes, OngletMontreEtElargissementUneFois) {
  const Visibles eleves{0, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(OngletAMontrer(eleves, 0), kTabCompositions);  // the students' lists open on their columns
  // A remembered tab is kept while it is visible. When it is hidden, the first visible one is
  // taken: for courses the statuses tab gives way to the default values, and with only the last
  // flag set it gives way to the course types.
  const Visibles cours{1, 0, 0, 0, 0, 1, 1};
  EXPECT_EQ(OngletAMontrer(cours, kTabTypeCours), kTabTypeCours);
  EXPECT_EQ(OngletAMontrer(cours, kTabStatuts), kTabValeurs);
  EXPECT_EQ(OngletAMontrer({0, 0, 0, 0, 0, 0, 1}, kTabStatuts), kTabTypeCours);

  // The state remembers whether the window is already widened. Entering either of the two wide
  // tabs adds 150 once, moving between them adds nothing, and leaving them takes the 150 back, so
  // the steps sum to 0.
  EtatOngletsParametres e;
  EXPECT_EQ(ElargissementPourOnglet(e, kTabStatuts), 150);
  EXPECT_EQ(ElargissementPourOnglet(e, kTabHeuresSup), 0);
  EXPECT_EQ(ElargissementPourOnglet(e, kTabStatuts), 0);
  EXPECT_EQ(ElargissementPourOnglet(e, kTabValeurs), -150);
  EXPECT_EQ(ElargissementPourOnglet(e, kTabCompositions), 0);
  EXPECT_FALSE(e.Elargie);
}

class ParametresListesTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    controls::InstallerPatiences();  // what the controls' start installs
    InitialiserParametresUtilisateur();
    shell::InstallerServicesUtilisateurs();
    // These answers are set before the catalogue is built on the next lines, so that they are in
    // place if the building asks for them.
    colonnes::ServicesCatalogueColonnes.ModeConsultation = [] { return false; };
    colonnes::ServicesCatalogueColonnes.ComptabiliserJoursFeries = [] { return false; };
    colonnes::ConstruireCatalogueColonnes(false);
    // The control code asks this hook whether an entry is open, so a test opens or closes one just
    // by changing saisieOuverte.
    controls::TestSaisieEnCours = [this] { return saisieOuverte; };
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 1;
    };
    // The tab state is shared by the windows and survives them. Without this reset, the tab or the
    // widening left by one test would decide how the next window opens.
    EtatOnglets() = {};
    // The column editor works on one kind of list at a time, held outside the window; the tests
    // here expect the teachers' list.
    FixerGenreEditeColonnes(colonnes::GenreListeEnseignants);
  }
  // The editor is closed first, while the catalogue it displays still exists. The two hooks that
  // capture the fixture are cleared before it goes, and the base is taken down last.
  void TearDown() override {
    FermerEditionDesListes();
    controls::OrzMessageDlgProc = nullptr;
    controls::TestSaisieEnCours = nullptr;
    colonnes::DetruireCatalogueColonnes();
    colonnes::ServicesCatalogueColonnes = {};
    shell::RetirerServicesUtilisateurs();
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    AvecBasePlacement::TearDown();
  }

  // Looks a column up by its identifier and returns its record number, or 0 when it is missing.
  // The search moves the catalogue's current record, so the position is saved before and restored
  // after, and the number has to be read in between.
  static uint32_t Colonne(colonnes::TypeGenreListe genre, const char* id) {
    colonnes::SauverPositionColonnes();
    const uint32_t n = colonnes::ChercherColonne(genre, id) ? XiNumeroCourant(TableCatalogueColonnes) : 0;
    colonnes::RestaurerPositionColonnes();
    return n;
  }

  bool saisieOuverte = false;
  std::vector<std::string> messages;
};

TEST_F(ParametresListesTest, TousEtAucunLaissentLesColonnesNonRetirablesAffichees) {
  OuvrirEditionDesListes(nullptr);
  TFicheEditionDesListes* f = FicheEditionDesListes();
  ASSERT_NE(f, nullptr);
  // The name column stands for those that must stay displayed: ColonnePeutPasser refuses to let it
  // cross to the hidden side.
  const uint32_t nom = Colonne(colonnes::GenreListeEnseignants, "ColProfNom");
  ASSERT_NE(nom, 0u);
  EXPECT_FALSE(ColonnePeutPasser(nom));

  // The button's handler moves what may move. What remains displayed must then consist of fixed
  // columns alone, and must not be empty.
  f->OrzSelectionColonnes->Aucun();
  ColonnesEditees c = ColonnesDuGenreEdite();
  EXPECT_FALSE(c.Affichees.empty());
  for (uint32_t n : c.Affichees) EXPECT_FALSE(ColonnePeutPasser(n)) << TitreLongColonne(n);
  EXPECT_NE(std::find(c.Affichees.begin(), c.Affichees.end(), nom), c.Affichees.end());
  // The first-name column is an ordinary one, so it has to be gone; this shows that the command
  // did remove something.
  EXPECT_FALSE(colonnes::ColonneEstAffichee(colonnes::GenreListeEnseignants, "ColProfPrenom"));
  // The lists show what the catalogue holds.
  EXPECT_EQ(f->OrzSelectionColonnes->Destination.Nombre, static_cast<int32_t>(c.Affichees.size()));

  f->OrzSelectionColonnes->Tous();
  c = ColonnesDuGenreEdite();
  // After "Tous >" no column is left hidden, and the first name is displayed again.
  EXPECT_TRUE(c.Cachees.empty());
  EXPECT_TRUE(colonnes::ColonneEstAffichee(colonnes::GenreListeEnseignants, "ColProfPrenom"));
  // A fixed size gives the list the same room on every run before the screenshot is taken.
  f->resize(520, 300);
  Capturer(*f->PanelPrincipal, "EditeurColonnesEnseignants");

  // The visibility column reads by its eye, 5 pixels in, not by a caption.
  const uint32_t visible = Colonne(colonnes::GenreListeEnseignants, "ColProfVisible");
  ASSERT_NE(visible, 0u);
  // Destination is a plain array with a count. When the search finds nothing, it returns the end
  // pointer and rang equals Nombre, which the assertion below catches before the row is used.
  const EnsembleCardinaux& shown = f->OrzSelectionColonnes->Destination;
  const int rang = static_cast<int>(std::find(shown.Valeurs, shown.Valeurs + shown.Nombre, visible) - shown.Valeurs);
  ASSERT_LT(rang, shown.Nombre);
  controls::TOrzStringList* l = f->OrzSelectionColonnes->ListeDestination;
  // The row is scrolled to the top so that it is surely painted in the capture. Fixed rows come
  // first in the list's numbering, hence the offset added to the rank.
  l->SetTopRow(rang + l->FixedRows());
  QApplication::processEvents();
  const QImage vue = Capturer(*l, "EditeurColonnesOeil");
  // White is masked out of the image, leaving the eye itself opaque and its background
  // transparent.
  const QImage oeil = platform::ImageMasquee(platform::ChargerImageNommee("OEIL"), platform::clWhite);
  ASSERT_FALSE(oeil.isNull());
  for (int col = 0; col < 2; ++col) {
    // The cells lie inside the list's frame.
    const platform::TRect r = l->RectangleCellule(col, rang + l->FixedRows());
    // The expected corner lies 5 pixels in from the cell's left edge and is centred in its height.
    // With a cell 20 high and an image 12 high, for example, it starts (20 - 12) / 2 = 4 pixels
    // down.
    const int x0 = l->contentsRect().left() + r.Left + 5;
    const int y0 = l->contentsRect().top() + r.Top + (r.Hauteur() - oeil.height()) / 2;
    int pareils = 0, opaques = 0;
    for (int y = 0; y < oeil.height(); ++y)
      for (int x = 0; x < oeil.width(); ++x) {
        const QColor o = oeil.pixelColor(x, y);
        // Transparent pixels show the cell's own background, whose colour is not under test, so
        // they are left out of the comparison.
        if (o.alpha() < 255) continue;
        ++opaques;
        pareils += vue.pixelColor(x0 + x, y0 + y).rgb() == o.rgb();
      }
    // Without an opaque pixel the equality below would hold as 0 = 0 and prove nothing.
    EXPECT_GT(opaques, 0);
    EXPECT_EQ(pareils, opaques) << "column " << col;
  }
}

TEST_F(ParametresListesTest, MonterUneColonneGardeLOrdreMontreEtLesLargeursReviennent) {
  ColonnesEditees c = ColonnesDuGenreEdite();
  ASSERT_GE(c.Affichees.size(), 3u);
  // Equal positions before the move: the order shown is kept all the same.
  colonnes::SauverPositionColonnes();
  // Both columns receive position 7. Merely exchanging their two positions would then change
  // nothing, which is why the move is also given the whole order shown.
  for (uint32_t n : {c.Affichees[1], c.Affichees[2]}) {
    XiAllerA(TableCatalogueColonnes, n);
    TableCatalogueColonnes->Position = 7;
    colonnes::EcrireColonneCourante();
  }
  colonnes::RestaurerPositionColonnes();
  // The order is read again because the equal positions may have changed how the columns are
  // sorted.
  c = ColonnesDuGenreEdite();
  std::vector<uint32_t> montrees = c.Affichees;
  // montrees is a copy of that order, so i is 2 here; the assertion protects the i - 1 that
  // follows.
  const auto i = std::find(montrees.begin(), montrees.end(), c.Affichees[2]) - montrees.begin();
  ASSERT_GT(i, 0);
  // The exchange is first made in the local list, which serves both as the order handed to the
  // move and as the result expected from it.
  std::swap(montrees[static_cast<size_t>(i)], montrees[static_cast<size_t>(i - 1)]);
  EchangerColonnesEditees(montrees[static_cast<size_t>(i - 1)], montrees[static_cast<size_t>(i)], montrees);
  EXPECT_EQ(ColonnesDuGenreEdite().Affichees, montrees);

  // Default widths: every column of the static table takes its widths back, on screen and on paper.
  colonnes::ChercherColonne(colonnes::GenreListeEnseignants, "ColProfNom");
  // Every width is spoiled with 3, so a width that the reset forgets shows up in the comparison.
  for (int32_t& l : TableCatalogueColonnes->Largeurs) l = 3;
  colonnes::EcrireColonneCourante();
  LargeursParDefautColonnes(colonnes::GenreListeEnseignants);
  for (const colonnes::LigneColonneStatique& ligne : colonnes::ColonnesStatiquesDuGenre(colonnes::GenreListeEnseignants)) {
    // A column of the static table may be absent from the catalogue, in which case there is no
    // current record to compare.
    if (!colonnes::ChercherColonne(colonnes::GenreListeEnseignants, ligne.Identifiant)) continue;
    // Slots 0 to 6 hold the screen widths and slot 7 the printed width, which the static table
    // keeps in a field of its own.
    for (int s = 0; s < 7; ++s) EXPECT_EQ(TableCatalogueColonnes->Largeurs[s], ligne.Largeurs[s]) << ligne.Identifiant;
    EXPECT_EQ(TableCatalogueColonnes->Largeurs[7], ligne.Impression) << ligne.Identifiant;
  }
}

TEST_F(ParametresListesTest, LaFenetreSElargitUneFoisEtRefuseDeChangerDOngletPendantUneSaisie) {
  ContexteParametresListes contexte;
  contexte.Genre = shell::kGenreEnseignants;
  TFicheParametresListes fiche(contexte);
  fiche.show();
  QApplication::processEvents();
  // The width is measured after the window is shown and its events handled, as the reference for
  // the 150 pixels added and taken back below.
  const int largeur = fiche.width();
  // The first showing opens the remembered tab, the default values at start.
  EXPECT_EQ(fiche.OngletParametres->currentIndex(), kTabValeurs);
  EXPECT_NE(fiche.PageDockee(), nullptr);
  // Choosing a tab creates its page and docks it in the window; the column editor exists only from
  // this point.
  fiche.OngletParametres->setCurrentIndex(kTabCompositions);
  EXPECT_NE(FicheEditionDesListes(), nullptr);

  fiche.OngletParametres->setCurrentIndex(kTabStatuts);
  EXPECT_EQ(fiche.width(), largeur + 150);
  EXPECT_EQ(FicheEditionDesListes(), nullptr);  // one page docked at a time
  EXPECT_NE(PageStatutsDockee(), nullptr);
  Capturer(fiche, "ParametresListesStatuts");
  fiche.OngletParametres->setCurrentIndex(kTabHeuresSup);
  // The overtime tab needs the same wide window, so coming from the statuses adds nothing more.
  EXPECT_EQ(fiche.width(), largeur + 150);
  Capturer(fiche, "ParametresListesHeuresSup");
  fiche.OngletParametres->setCurrentIndex(kTabValeurs);
  // Back on a narrow tab, the window returns exactly to its starting width.
  EXPECT_EQ(fiche.width(), largeur);
  Capturer(fiche, "ParametresListesEnseignants");

  // An entry open: it is ended and the tab stays.
  saisieOuverte = true;
  // The tab control itself would accept the change, so the window has to bring the old tab back;
  // the index read afterwards is still that of the default values.
  fiche.OngletParametres->setCurrentIndex(kTabCompositions);
  EXPECT_EQ(fiche.OngletParametres->currentIndex(), kTabValeurs);
  saisieOuverte = false;
  fiche.OngletParametres->setCurrentIndex(kTabCompositions);
  EXPECT_EQ(fiche.OngletParametres->currentIndex(), kTabCompositions);
  Capturer(fiche, "ParametresListesColonnes");
  fiche.hide();
  // Hiding the window is what stores the current tab for the next opening. It also undocks the
  // page, leaving none behind in the closed window.
  EXPECT_EQ(EtatOnglets().Position, kTabCompositions);
  EXPECT_EQ(fiche.PageDockee(), nullptr);
}

TEST_F(ParametresListesTest, ChaqueCasMontreSesPages) {
  // The weighting and course type tabs list records, so their default rows are created before the
  // screenshots.
  CreerPonderationsParDefaut();
  CreerTypologiesCoursParDefaut();
  const struct {
    shell::TypeGenreDonnees genre;
    int32_t onglet;
    const char* image;
  } cas[] = {
      {shell::kGenreCours, kTabValeurs, "ParametresListesCours"},
      {shell::kGenreCours, kTabPonderationCours, "ParametresListesPonderations"},
      {shell::kGenreCours, kTabTypeCours, "ParametresListesTypes"},
      {shell::kGenreDiplomes, kTabValeurs, "ParametresListesDiplomes"},
      {shell::kGenreMatieres, kTabValeurs, "ParametresListesMatieres"},
      {shell::kGenreCursus, kTabValeurs, "ParametresListesModules"},
      {shell::kGenreRegroupements, kTabValeurs, "ParametresListesGroupes"},
      {shell::kGenreSalles, kTabValeurs, "ParametresListesSalles"},
  };
  for (const auto& c : cas) {
    // The state is cleared and the wanted tab planted as the remembered one, so the window opens
    // directly on it. The tab must be visible for its kind of data, or another would be shown
    // instead.
    EtatOnglets() = {};
    EtatOnglets().Position = c.onglet;
    ContexteParametresListes contexte;
    contexte.Genre = c.genre;
    TFicheParametresListes fiche(contexte);
    fiche.show();
    QApplication::processEvents();
    EXPECT_EQ(fiche.OngletParametres->currentIndex(), c.onglet) << c.image;
    EXPECT_NE(fiche.PageDockee(), nullptr) << c.image;
    Capturer(fiche, c.image);
    // Hiding undocks the page before the next case builds a window of its own.
    fiche.hide();
  }
}

TEST_F(ParametresListesTest, LesSemainesDeDeuxStatutsEtLaDureeDuCycle) {
  CreerStatutsParDefaut();
  const std::vector<uint32_t> statuts = StatutsParNom();
  ASSERT_GE(statuts.size(), 2u);
  const uint32_t a = statuts[0], b = statuts[1];
  // The weeks overlap on purpose: 1 to 10 for the first status and 5 to 20 for the second. A
  // change can then be told apart from a copy of the union.
  TypeDomaineHebdomadaire sa, sb;
  sa.Inclure(1, 10);
  sb.Inclure(5, 20);
  // The modifying functions act on the table's current record, so the status is positioned first
  // each time.
  XiAllerA(TableStatuts, a);
  ModifierDomaineApplicationStatut(sa);
  XiAllerA(TableStatuts, b);
  ModifierDomaineApplicationStatut(sb);

  // The editor shows the union; week 30 added and week 7 taken off for both.
  const TypeDomaineHebdomadaire montrees = SemainesDesStatuts({a, b});
  // The union of 1 to 10 and 5 to 20 is weeks 1 to 20.
  EXPECT_EQ(montrees, sa | sb);
  TypeDomaineHebdomadaire choisies = montrees;
  choisies.Inclure(30);
  choisies.Exclure(7);
  // Both the weeks shown and the weeks chosen are passed, because only their difference is applied
  // to each status. Writing the chosen set itself would give both statuses the same weeks.
  ASSERT_TRUE(AppliquerSemainesStatuts({a, b}, montrees, choisies));
  // Expected results: weeks 1 to 6, 8 to 10 and 30 for the first status, and weeks 5, 6, 8 to 20
  // and 30 for the second.
  TypeDomaineHebdomadaire attenduA = sa, attenduB = sb;
  attenduA.Inclure(30);
  attenduA.Exclure(7);
  attenduB.Inclure(30);
  attenduB.Exclure(7);
  EXPECT_EQ(SemainesDesStatuts({a}), attenduA);  // weeks 11..20 stay out of a's
  EXPECT_EQ(SemainesDesStatuts({b}), attenduB);  // weeks 1..4 stay out of b's

  // No week at all: refused with its message.
  EXPECT_FALSE(AppliquerSemainesStatuts({a, b}, choisies, kDomaineVide));
  EXPECT_EQ(messages.back(), "Le domaine d'application du statut doit contenir au moins une semaine !");
  // The refusal comes before any writing, so the first status still has the weeks of the previous
  // change.
  EXPECT_EQ(SemainesDesStatuts({a}), attenduA);

  // The weekly contribution turns red when the weeks no longer make the quota.
  XiAllerA(TableStatuts, a);
  // The figures are chosen to balance: 3500 a week over 40 weeks makes 140000, the quota. Without
  // week 40 the sum is 39 x 3500 = 136500, and the status is reported as inconsistent.
  ModifierApportStatut(40 * 3500);
  ModifierT2ForfaitStatut(0);
  ModifierApportHebdomadaireStatut(3500);
  TypeDomaineHebdomadaire quarante;
  quarante.Inclure(1, 40);
  ModifierDomaineApplicationStatut(quarante);
  EXPECT_FALSE(ApportHebdomadaireIncoherent(a));
  quarante.Exclure(40);
  // The consistency check may have moved the current record, so the status is positioned again
  // before it is modified.
  XiAllerA(TableStatuts, a);
  ModifierDomaineApplicationStatut(quarante);
  EXPECT_TRUE(ApportHebdomadaireIncoherent(a));

  // The T1 cycle: 53 refused, 52 taken.
  const size_t avant = messages.size();
  EXPECT_FALSE(AppliquerCycleT1("53"));
  // One message for the refused 53, which is above the limit of 52 weeks. The setting must not
  // have taken the value either.
  EXPECT_EQ(messages.size(), avant + 1);
  EXPECT_EQ(messages.back(), TraduireCle("EcrEtatNBSemainesInferieureEgal"));
  EXPECT_NE(Reglages.CycleT1Professeur, 53);
  // The leading blank is ignored, and 52 itself is allowed.
  EXPECT_TRUE(AppliquerCycleT1(" 52"));
  EXPECT_EQ(Reglages.CycleT1Professeur, 52);
  EXPECT_FALSE(AppliquerCycleT1("abc"));  // not a number: the value stays
  EXPECT_EQ(Reglages.CycleT1Professeur, 52);

  // A new status takes the default status's values; its name must be free.
  EXPECT_EQ(NommerStatut(0, "  Vacataire ").Etat, ResultatReference::Faite);
  // The first name was stored trimmed as "Vacataire", and the comparison ignores case, so the
  // second is a duplicate. The count below confirms that a single status was added.
  EXPECT_EQ(NommerStatut(0, "vacataire").Etat, ResultatReference::Refusee);
  EXPECT_EQ(StatutsParNom().size(), statuts.size() + 1);
}

TEST_F(ParametresListesTest, LEditeurDesCivilitesCacheLaCiviliteVideEtCreeCeQuOnTape) {
  CreerCivilitesParDefaut();
  // Ecran is a shared set of screen functions. The copy is put back at the end, because the
  // replacement below refers to local variables of this test.
  const EcranEdition sauve = Ecran;
  std::vector<int32_t> longueurs;
  std::vector<std::string> reponses{"Dr"};
  // Takes the place of typing in a cell. It records the length allowed, hands out "Dr" once and
  // then answers false, as for an entry given up. Setting suite to false keeps the editor from
  // going on to another entry.
  Ecran.SaisirCellule = [&](controls::TOrzStringList*, int, int, int32_t longueur, bool, bool, std::string& texte, bool& suite) {
    longueurs.push_back(longueur);
    if (reponses.empty()) return false;
    texte = reponses.front();
    reponses.erase(reponses.begin());
    suite = false;
    return true;
  };
  TFicheEdition fiche(ListeReference::Civilites);
  TFicheParametresListeReference* page = fiche.ListeParametresDonnees;
  const size_t avant = page->Elements.size();
  // The table holds one record more than the page shows: the civility without a name, which the
  // user must not edit.
  EXPECT_EQ(avant + 1, static_cast<size_t>(XiNombre(TableCivilites)));  // the empty one is not a row
  for (uint32_t n : page->Elements) EXPECT_FALSE(NomCivilite(n).empty());
  EXPECT_EQ(page->LignesFixes(), 1);
  EXPECT_FALSE(page->ActiverCellule(0, 0));  // the creation row: "Dr" made, the chain stops with Enter off
  // One entry was asked for, limited to five characters, and it added one row to the page.
  ASSERT_EQ(longueurs.size(), 1u);
  EXPECT_EQ(longueurs[0], 5);
  EXPECT_EQ(page->Elements.size(), avant + 1);
  fiche.show();
  QApplication::processEvents();
  Capturer(fiche, "EditeurCivilites");
  // Restored before the local vectors go out of scope, as the replaced function would otherwise
  // write into them.
  Ecran = sauve;
}

TEST_F(ParametresListesTest, NouveauDansLaSelectionDesPonderationsOuvreLEditeurPuisLaSelectionRevient) {
  CreerPonderationsParDefaut();
  std::vector<int32_t> listes;
  int32_t montrees = 0;
  // Stands in for the editor that "Nouveau" opens. It notes which list was asked for and answers
  // true, after which the pop-up is shown again.
  controls::ServicesFicheSelection.EditerListeReference = [&](int32_t liste) {
    listes.push_back(liste);
    // The pop-up comes back with the list as the editor left it; it is closed this time.
    QTimer::singleShot(100, [&montrees] {
      if (auto* f = controls::FicheSelection(); f != nullptr && f->isVisible()) {
        // Counts the second showing, then rejects the pop-up so that the blocking choice below can
        // return.
        ++montrees;
        f->reject();
      }
    });
    return true;
  };
  // The pop-up's wait window pumps events before it shows: the click waits for the pop-up on screen.
  std::function<void(int)> cliquer = [&](int essais) {
    auto* f = controls::FicheSelection();
    // The window may not exist yet or may still be hidden, so the step tries again every 20
    // milliseconds until its attempts run out. The function is held in a std::function so that it
    // can schedule itself.
    if (f == nullptr || !f->isVisible() || !f->PanelNouveau->isVisible()) {
      if (essais > 0) QTimer::singleShot(20, [&cliquer, essais] { cliquer(essais - 1); });
      return;
    }
    ++montrees;
    QTest::mousePress(f->PanelNouveau, Qt::LeftButton);
  };
  // Scheduled before the choice is opened, because ChoisirPonderation does not return until its
  // window is closed.
  QTimer::singleShot(20, [&cliquer] { cliquer(100); });
  QWidget controle;
  controle.show();
  uint32_t ponderation = 0;
  // The rejected pop-up makes the choice answer false, even though the editor was opened in
  // between.
  EXPECT_FALSE(controls::ChoisirPonderation(&controle, ponderation));
  // The editor was asked for once, for list 2, and the pop-up was seen twice: before "Nouveau" and
  // after the editor.
  EXPECT_EQ(listes, std::vector<int32_t>{2});
  EXPECT_EQ(montrees, 2);
  controls::ServicesFicheSelection.EditerListeReference = nullptr;
}

// The civilities' pop-up of the teacher list and of the civility command, through the program's
// pop-up and editor: "Nouveau" opens the civilities' editor, a civility typed there is offered when
// the pop-up comes back, and choosing it answers its row.
TEST_F(ParametresListesTest, NouveauDansLaSelectionDesCivilitesCreeUneCiviliteQueLaSelectionOffreEnsuite) {
  CreerCivilitesParDefaut();
  InstallerParametresListes();
  const EcranEdition sauve = Ecran;
  // The real screen functions are installed first and the typing alone is replaced afterwards; in
  // the other order the assignment would erase the replacement.
  Ecran = EcranEditionReel();
  std::vector<std::string> reponses{"Dr"};
  Ecran.SaisirCellule = [&](controls::TOrzStringList*, int, int, int32_t, bool, bool, std::string& texte, bool& suite) {
    if (reponses.empty()) return false;
    texte = reponses.front();
    reponses.erase(reponses.begin());
    suite = false;
    return true;
  };
  // The number of choices before the creation; the pop-up must show this many rows the first time
  // and one more the second.
  const int32_t avant = NombreChoixCivilites();
  std::vector<int32_t> lignesMontrees;
  int32_t editeurs = 0;
  // Each step waits for its window on screen: the pop-up, the editor, the pop-up again.
  std::function<void(int)> etape = [&](int essais) {
    // The active modal window tells which step has been reached, since the pop-up and the editor
    // take turns in front.
    QWidget* modale = QApplication::activeModalWidget();
    auto* editeur = dynamic_cast<TFicheEdition*>(modale);
    controls::TFicheSelection* f = controls::FicheSelection();
    if (editeur != nullptr && editeur->isVisible()) {
      ++editeurs;
      editeur->ListeParametresDonnees->ActiverCellule(0, 0);  // the creation row: "Dr" typed
      editeur->BoutonValider->click();
    } else if (f != nullptr && f->isVisible() && modale == f) {
      controls::TOrzStringList* l = f->ListeSelection;
      // The fixed rows are not choices, so they are taken off before the count is compared.
      lignesMontrees.push_back(l->RowCount() - l->FixedRows());
      if (lignesMontrees.size() == 1) {
        EXPECT_TRUE(f->PanelNouveau->isVisible());
        QTest::mousePress(f->PanelNouveau, Qt::LeftButton);
      } else {
        // The new civility's place depends on the order of the list, so it is looked up by its
        // text and not assumed to be last.
        int32_t dr = -1;
        for (int32_t n = 0; n < NombreChoixCivilites(); ++n)
          if (TexteChoixCivilite(n) == "Dr") dr = n;
        EXPECT_GE(dr, 0);
        // The previous selection is cleared, then the row is both selected and made current, so
        // that validation finds the same row either way.
        l->ViderSelection();
        l->SelectionnerLigne(dr + 1);
        l->ChangerCelluleCourante(0, dr + l->FixedRows(), false, false);
        f->BoutonValiderClick();
        // The choice is made, so no further step is scheduled.
        return;
      }
    }
    // While the expected window is not in front, or after a step that opens the next one, the
    // function runs again 20 milliseconds later, up to 300 times.
    if (essais > 0) QTimer::singleShot(20, [&etape, essais] { etape(essais - 1); });
  };
  QTimer::singleShot(20, [&etape] { etape(300); });
  // Blocks until the pop-up is validated; the steps above run from timers inside its event loop.
  const int32_t choix = ChoisirCivilite();
  EXPECT_EQ(editeurs, 1);
  ASSERT_EQ(lignesMontrees.size(), 2u);
  EXPECT_EQ(lignesMontrees[0], avant);
  EXPECT_EQ(lignesMontrees[1], avant + 1) << "the civility typed in the editor is offered";
  // A real choice is numbered from 1. CiviliteDuChoix turns it into a record number, whose name
  // must be the one typed in the editor.
  ASSERT_GE(choix, 1);
  EXPECT_EQ(NomCivilite(CiviliteDuChoix(choix)), "Dr");
  // The typing function refers to the local answers, so the shared functions are restored before
  // the test ends, and the pop-up is then disconnected from the editor.
  Ecran = sauve;
  RetirerParametresListes();
}

}  // namespace
}  // namespace velcor::ecrans
