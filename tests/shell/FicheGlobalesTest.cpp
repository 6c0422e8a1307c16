// The globals holder: the document file's events, the base marked modified only where a change is
// applied here, the automatic closing's schedule on an injected clock (beyond what a 32-bit timer
// holds) and the recent bases' captions.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <limits>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Familles.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "tests/controls/Capture.h"
#include "foundation/Registre.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "shell/BasesRecentes.h"
#include "shell/ClotureAutomatique.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "shell/TableNoms.h"
#include "foundation/Xi.h"
#include <QColorDialog>
#include "platform/ui/DialogueCouleur.h"

namespace velcor::shell {
namespace {

// Drives the globals holder and its neighbours with real Qt timers, menus and dialogs, while
// lambdas stand in for the clock, the server link and the editors. A test usually sets the state,
// calls the method a user action or timer would reach, then compares recorded calls, captions or
// stored values. Much of that state is shared by the whole process: access mode, Liaison hooks,
// base parameters, user configuration and clock functions. Tests that change it therefore put a
// neutral or earlier value back at their end. Dates are day counts in a double, the fraction being
// the time of day.
TEST(Fichier, EventsFireOnlyOnAChangeAndUnloadingAModifiedFileClearsTheMarkAfterTheLoadEvent) {
  TFichier f;
  std::vector<std::string> journal;
  // The handlers read the state from the file itself, so the journal also proves that the new
  // value is in place before the event fires.
  f.OnCharge = [&](TFichier& x) { journal.push_back(x.Charge() ? "charge" : "decharge"); };
  f.OnModifie = [&](TFichier& x) { journal.push_back(x.Modifie() ? "modifie" : "non modifie"); };
  f.OnNomFichier = [&](TFichier&) { journal.push_back("nom"); };
  // A new file is neither modified nor loaded, so both calls set the value already held and must
  // stay silent.
  f.SetModifie(false);
  f.SetCharge(false);
  EXPECT_TRUE(journal.empty());
  f.SetCharge(true);
  f.SetModifie(true);
  f.SetModifie(true);
  f.SetNomFichier("Lycee.Smp");
  f.SetNomFichier("Lycee.Smp");
  // The file is still marked modified here. The load handler runs first, and only then is the mark
  // cleared with its own event, hence "decharge" before "non modifie".
  f.SetCharge(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"charge", "modifie", "nom", "decharge", "non modifie"}));
  EXPECT_FALSE(f.Modifie());
}

TEST(Fichier, TheFolderLosesItsTrailingSeparatorExceptAtARoot) {
  struct Cas {
    const char* donne;
    const char* garde;
  };
  // Left is the folder given, right the one kept. A root keeps its separator because "C:" alone
  // means the drive's current folder and "/" would become an empty path.
  for (const Cas& c : {Cas{"/home/bases/", "/home/bases"}, Cas{"C:\\Bases\\", "C:\\Bases"}, Cas{"C:\\", "C:\\"},
                       Cas{"/", "/"}, Cas{"/home", "/home"}}) {
    TFichier f;
    int noms = 0;
    // A folder change is announced through the file name event; there is no separate counter for
    // folders.
    f.OnNomFichier = [&](TFichier&) { ++noms; };
    f.SetRepertoire(c.donne);
    EXPECT_EQ(f.Repertoire(), c.garde);
    EXPECT_EQ(noms, 1);
    // Giving the trimmed form again changes nothing, so the count stays at 1: "/home/bases/" and
    // "/home/bases" lead to the same stored folder.
    f.SetRepertoire(c.garde);
    EXPECT_EQ(noms, 1) << c.donne;
  }
}

TEST(FicheGlobales, TheBaseIsMarkedOnlyInExclusiveUseOutsideConsultation) {
  struct Cas {
    uint8_t mode;
    int32_t horsExclusif;
    bool marque;
  };
  // All four pairs of mode and exclusivity are covered; the mark needs modification mode together
  // with a hook answer of 0.
  const Cas cas[] = {{reseau::ModeModification, 0, true},
                     {reseau::ModeModification, 1, false},
                     {reseau::ModeConsultation, 0, false},
                     {reseau::ModeConsultation, 1, false}};
  for (const Cas& c : cas) {
    TFicheGlobales globales;
    globales.FichierOrz.SetCharge(true);
    reseau::ModeAccesCourant = c.mode;
    // The hook refers to the current row, so it is replaced on each pass and must not be called
    // after the loop.
    Liaison.EstHorsModeExclusif = [&] { return c.horsExclusif; };
    globales.MarquerBaseModifiee();
    EXPECT_EQ(globales.FichierOrz.Modifie(), c.marque) << +c.mode << " " << c.horsExclusif;
    EXPECT_EQ(globales.BaseAEnregistrer(), c.marque);
    // Clearing is also tried on rows that were never marked, where it must leave nothing to save.
    globales.EffacerModifications();
    EXPECT_FALSE(globales.BaseAEnregistrer());
  }
  // The last hook still refers to a row of this test; dropping it keeps later tests from calling
  // into a dead stack frame.
  Liaison.EstHorsModeExclusif = nullptr;
  reseau::ModeAccesCourant = 0;
}

// 2026-09-07 is a Monday; the school year starts then.
const double kPremierLundi = platform::EncoderDate(2026, 9, 7);

// The deadline lies on a later Monday than today's date, never on the same day, and not before the
// first Monday of the year.
TEST(ClotureAutomatique, TheNextClosingIsAtOneInTheMorningOfTheNextMonday) {
  struct Cas {
    double maintenant;
    double echeance;
  };
  // One unit is a day, so an hour is 1/24.
  const double uneHeure = 1.0 / 24.0;
  const Cas cas[] = {
      // A Sunday evening: the next day.
      {platform::EncoderDate(2026, 10, 18) + 0.9, platform::EncoderDate(2026, 10, 19) + uneHeure},
      // A Monday, even before 01:00: the following Monday.
      {platform::EncoderDate(2026, 10, 19) + 0.01, platform::EncoderDate(2026, 10, 26) + uneHeure},
      {platform::EncoderDate(2026, 10, 19) + 0.5, platform::EncoderDate(2026, 10, 26) + uneHeure},
      // Before the year: its first Monday; two months before, the wait exceeds 2^31 - 1 ms.
      {platform::EncoderDate(2026, 7, 7) + 0.5, kPremierLundi + uneHeure},
  };
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(EcheanceClotureAutomatique(c.maintenant, kPremierLundi), c.echeance);
  // From 7 July at noon to 7 September at 01:00 there are 61 days and 13 hours, or 5,317,200,000
  // ms, against a 32-bit maximum of 2,147,483,647. The wait must therefore be computed in 64 bits.
  EXPECT_GT(MillisecondesJusqua(cas[3].maintenant, cas[3].echeance), std::numeric_limits<int32_t>::max());
  // 0.9 of a day is 21:36, so 01:00 the next day is 3 h 24 min away: 12,240 seconds.
  EXPECT_EQ(MillisecondesJusqua(cas[0].maintenant, cas[0].echeance), int64_t{12240} * 1000);
}

TEST(ClotureAutomatique, TheTimerIsArmedAtMostADayAheadAndClosesOnlyAtTheDeadline) {
  QTimer timer;
  TClotureAutomatique cloture(&timer);
  double maintenant = platform::EncoderDate(2026, 7, 7) + 0.5;
  int clotures = 0;
  // The callbacks are set before Programmer, which needs the clock and the first Monday to work
  // out the deadline. Changing maintenant afterwards moves the clock without waiting.
  cloture.Maintenant = [&] { return maintenant; };
  cloture.PremiereDate = [] { return kPremierLundi; };
  cloture.CloturerSemainesPassees = [&] { ++clotures; };
  // Scheduling closes the past weeks at once, which is why the count is already 1 before any
  // deadline, and then arms the timer.
  cloture.Programmer();
  EXPECT_EQ(clotures, 1);
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), kArmementMaximalMs);
  // A day later the deadline is still two months away: armed again, nothing closed.
  maintenant += 1;
  // Called directly in place of the timer's expiry, as no event loop runs here. Each call compares
  // the clock with the deadline and either rearms or closes.
  cloture.Declencher();
  EXPECT_EQ(clotures, 1);
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), kArmementMaximalMs);
  // The last stretch is armed for what is left.
  maintenant = kPremierLundi - 0.5;
  cloture.Declencher();
  // Sunday noon to Monday 01:00 is 13 hours, or 46,800,000 ms; being under the one-day cap, it is
  // armed exactly.
  EXPECT_EQ(timer.interval(), (12 + 1) * 3600 * 1000);
  // At the deadline: closed, and scheduled for the Monday after.
  maintenant = kPremierLundi + 1.0 / 24.0;
  // A clock equal to the deadline counts as reached. The closing runs and the next deadline is
  // computed from this moment, giving 14 September at 01:00.
  cloture.Declencher();
  EXPECT_EQ(clotures, 2);
  EXPECT_DOUBLE_EQ(cloture.Echeance(), kPremierLundi + 7 + 1.0 / 24.0);
  cloture.Arreter();
  EXPECT_FALSE(timer.isActive());
  cloture.Declencher();
  EXPECT_EQ(clotures, 2);
}

TEST(ClotureAutomatique, TheHolderLocksThePastWeeksOfTheBase) {
  TFicheGlobales globales;
  // The parameters are written with SetChargement on, and the lock domain starts from a default
  // value, so the weeks found in it below come from the closing.
  ParametresDeLaBase().SetChargement(true);
  ParametresDeLaBase().SetPremiereDate(kPremierLundi);
  ParametresDeLaBase().SetDomaineVerrouillage(TypeDomaineHebdomadaire{});
  ParametresDeLaBase().SetChargement(false);
  // Week 3 of the year: weeks 1 and 2 lock (applied here: no channel).
  const auto horloge = MaintenantGlobales;
  // 7 September plus 15 days is Tuesday the 22nd, in the week starting on the 21st, hence week 3.
  // Both clocks must name the same day; the second adds noon.
  DateDuJour = [] { return kPremierLundi + 15; };
  MaintenantGlobales = [] { return kPremierLundi + 15.5; };
  globales.ProgrammerClotureAutomatique();
  const TypeDomaineHebdomadaire& verrou = ParametresDeLaBase().DomaineVerrouillage();
  EXPECT_TRUE(verrou.Contient(1));
  EXPECT_TRUE(verrou.Contient(2));
  EXPECT_FALSE(verrou.Contient(3));
  EXPECT_TRUE(globales.TimerClotureAuto->isActive());
  // Both clocks and the lock domain are shared by the process, so the fixed day and the locked
  // weeks must not outlive this test.
  DateDuJour = nullptr;
  MaintenantGlobales = horloge;
  ParametresDeLaBase().SetChargement(true);
  ParametresDeLaBase().SetDomaineVerrouillage(TypeDomaineHebdomadaire{});
  ParametresDeLaBase().SetChargement(false);
}

TEST(BasesRecentes, TwelveKeptBasesGetALeadingBlankUpToTheNinthAndHiddenOnesAreRewritten) {
  std::vector<std::string> chemins;
  for (int n = 1; n <= 12; ++n) chemins.push_back("/bases/b" + std::to_string(n) + ".Smp");
  // The callback decides which paths are shown. Twelve shown bases need two-digit numbers, so
  // positions 1 to 9 are padded to line up with 10 and beyond.
  ResultatBasesRecentes r = CalculerBasesRecentes(chemins, [](const std::string&) { return true; });
  ASSERT_EQ(r.Libelles.size(), 12u);
  EXPECT_EQ(r.Libelles[0], " 1:  /bases/b1.Smp");
  EXPECT_EQ(r.Libelles[8], " 9:  /bases/b9.Smp");
  EXPECT_EQ(r.Libelles[9], "10:  /bases/b10.Smp");
  // Nothing was dropped or moved, so the stored list needs no rewriting.
  EXPECT_FALSE(r.Reecrire);
  // An empty entry and one not shown: the others move up, positions count the shown ones only.
  chemins[1] = " ";
  // Twelve entries less the blank one and b4 leave ten: b1, b3, then b5 to b12. So b3 takes
  // position 2 and b12 position 10, and ten shown bases still call for the padding.
  r = CalculerBasesRecentes(chemins, [](const std::string& c) { return c != "/bases/b4.Smp"; });
  EXPECT_TRUE(r.Reecrire);
  EXPECT_EQ(r.Libelles[1], " 2:  /bases/b3.Smp");
  EXPECT_EQ(r.Libelles[9], "10:  /bases/b12.Smp");
  EXPECT_EQ(r.Libelles[10], "");
  EXPECT_EQ(r.Valeurs[2], "/bases/b5.Smp");
  // A freed slot at the end has an empty caption, but its value to store is a single blank, the
  // same form as the empty entry given above.
  EXPECT_EQ(r.Valeurs[10], " ");
  // Fewer than ten: no leading blank.
  r = CalculerBasesRecentes({"/a.Smp"}, [](const std::string&) { return true; });
  EXPECT_EQ(r.Libelles[0], "1:  /a.Smp");
}

TEST(BasesRecentes, AFileOnAFixedVolumeIsShownAMissingOneIsNot) {
  // The configured build folder holds this file, which gives a path known to exist without
  // creating one.
  EXPECT_TRUE(BaseRecenteMontrable(std::string(VELCOR_BINARY_DIR) + "/CMakeCache.txt"));
  EXPECT_FALSE(BaseRecenteMontrable(std::string(VELCOR_BINARY_DIR) + "/absente.Smp"));
  // A drive letter names no volume here: kept for when it comes back.
  EXPECT_TRUE(BaseRecenteMontrable("E:\\Bases\\Lycee.Smp"));
}

}  // namespace
}  // namespace velcor::shell

namespace velcor::shell {
namespace {

TEST(BasesRecentes, TheMenuHasAnItemPerKeptBaseASeparatorAndTheCountWindow) {
  const int avant = NombreBasesMemorisees();
  // The count is fixed at 3 so that the menu has a known size: three bases, a separator and the
  // count window make five items. The earlier count is written back at the end.
  EcrireNombreBasesMemorisees(3);
  QMenu menu;
  std::vector<QAction*> items;
  std::vector<int> ouvertes;
  int reconstructions = 0;
  CreerMenuBasesRecentes(items, &menu, [&](int n) { ouvertes.push_back(n); }, [&] { ++reconstructions; });
  ASSERT_EQ(items.size(), 5u);
  EXPECT_TRUE(items[3]->isSeparator());
  EXPECT_EQ(platform::DepuisQString(items[4]->text()), Traduire("ReouvertureBasesParametrage") + "...");
  // Entries are hidden until they are given a shown path.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(items[static_cast<std::size_t>(i)]->isVisible());
  // The second item passes 2 to the callback: positions count from 1 while the vector counts from
  // 0. The item is triggered while still hidden.
  items[1]->trigger();
  EXPECT_EQ(ouvertes, (std::vector<int>{2}));
  // Made again, the previous items are freed first.
  CreerMenuBasesRecentes(items, &menu, nullptr, nullptr);
  EXPECT_EQ(menu.actions().size(), 5);

  // The count window: Valider only for another count, which it stores.
  TFicheNombreBases fiche([&] { ++reconstructions; });
  EXPECT_EQ(fiche.ListeNombres->count(), 20);
  // Row n stands for the count n + 1: the stored 3 selects row 2, and row 11 below means 12.
  EXPECT_EQ(fiche.ListeNombres->currentRow(), 2);
  EXPECT_FALSE(fiche.BtnValider->isEnabled());
  fiche.ListeNombres->setCurrentRow(11);
  EXPECT_TRUE(fiche.BtnValider->isEnabled());
  fiche.show();
  Capturer(fiche, "nombre_bases_recentes");
  fiche.Valider();
  EXPECT_EQ(NombreBasesMemorisees(), 12);
  // The counter is shared with the menu's own callback, so 1 also shows that building and
  // rebuilding the menu did not call it.
  EXPECT_EQ(reconstructions, 1);
  EcrireNombreBasesMemorisees(avant);
}

TEST(FicheGlobales, TheFamilyMenuListsTheKindsFamiliesAndOnlyAnEditedFamilyMarksTheBase) {
  TFicheGlobales globales;
  globales.FichierOrz.SetCharge(true);
  reseau::ModeAccesCourant = reseau::ModeModification;
  Liaison.EstHorsModeExclusif = [] { return 0; };
  // This call also sets the kind that MenuFamilleClick works on, since the click receives only a
  // rank. The menu must be shown before a click is simulated.
  globales.AfficherMenuFamilles(kFamilleSalles, true, QPoint(10, 10));
  // No family table here: the "new" entry alone.
  ASSERT_EQ(globales.PopUpListe->actions().size(), 1);
  EXPECT_EQ(globales.PopUpListe->actions().front()->data().toInt(), 0);
  globales.PopUpListe->hide();
  // Without the family editor nothing is changed, so nothing is marked.
  globales.MenuFamilleClick(0);
  EXPECT_FALSE(globales.FichierOrz.Modifie());
  uint8_t editee = 0xFF;
  // The comma expression records the kind received, then returns true to report that a family was
  // edited; that answer is what leads to the mark.
  CrochetsFicheGlobales.EditerFamilles = [&](uint8_t genre) { return editee = genre, true; };
  globales.MenuFamilleClick(0);
  EXPECT_EQ(editee, kFamilleSalles);
  EXPECT_TRUE(globales.FichierOrz.Modifie());
  // A family chosen becomes the kind's shown family.
  globales.MenuFamilleClick(2);
  // The shown rank is kept per kind in a global table, so it is set to 1 again before leaving.
  EXPECT_EQ(RangsFamillesAffichees[kFamilleSalles], 2);
  RangsFamillesAffichees[kFamilleSalles] = 1;
  CrochetsFicheGlobales = {};
  Liaison.EstHorsModeExclusif = nullptr;
  reseau::ModeAccesCourant = 0;
  // In consultation there is no "new" entry.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  // The second argument is still true, as in the first call, so it is the consultation mode that
  // removes the entry.
  globales.AfficherMenuFamilles(kFamilleSalles, true, QPoint(10, 10));
  EXPECT_TRUE(globales.PopUpListe->actions().isEmpty());
  globales.PopUpListe->hide();
  reseau::ModeAccesCourant = 0;
}

}  // namespace
}  // namespace velcor::shell

namespace velcor::shell {
namespace {

TEST(FicheGlobales, TheApprenticeshipDisplayItemStoresAChangeMarksTheBaseAndRefreshesTheTeachersList) {
  TFicheGlobales globales;
  InitialiserParametresUtilisateur();
  reseau::ModeAccesCourant = reseau::ModeModification;
  Liaison.EstHorsModeExclusif = [] { return 0; };
  int configures = 0, rafraichis = 0;
  // This tab, page and kind together make the teachers list the one on screen, the condition for a
  // refresh.
  ZoneDonnees.OngletCourant = 1;
  ZoneDonnees.PageDonnees = 2;
  ZoneDonnees.GenreCourant = kGenreEnseignants;
  // A reference into the global zone: the callbacks set on it capture this test's counters, so the
  // descriptor is emptied before the test returns.
  TypeDescripteurListe& d = ZoneDonnees.Emplacements[kGenreEnseignants].Descripteur;
  d.Configurer = [&] { ++configures; };
  d.Rafraichir = [&](bool suivre) {
    EXPECT_FALSE(suivre);
    ++rafraichis;
  };

  EXPECT_FALSE(AffichageCFA());
  globales.MenuAffichageCFAClick(0);  // unchanged: nothing
  EXPECT_FALSE(globales.FichierOrz.Modifie());
  EXPECT_EQ(rafraichis, 0);
  globales.MenuAffichageCFAClick(1);
  EXPECT_TRUE(AffichageCFA());
  // The choice is written to the configuration header as well, not just reported by AffichageCFA.
  EXPECT_EQ(ChampEnteteConfiguration(kOffsetAffichageCFA), 1);
  EXPECT_TRUE(globales.FichierOrz.Modifie());
  EXPECT_EQ(configures, 1);
  EXPECT_EQ(rafraichis, 1);
  // Another page shown: stored, no list touched.
  ZoneDonnees.PageDonnees = 3;
  globales.MenuAffichageCFAClick(0);
  EXPECT_FALSE(AffichageCFA());
  EXPECT_EQ(rafraichis, 1);

  d = TypeDescripteurListe{};
  ZoneDonnees.OngletCourant = 0;
  ZoneDonnees.GenreCourant = kGenreAucun;
  Liaison.EstHorsModeExclusif = nullptr;
  reseau::ModeAccesCourant = 0;
  InitialiserParametresUtilisateur();
}

TEST(FicheGlobales, TheColourDialogTakesAndGivesBackTheConfigurationsCustomColoursEvenWhenCancelled) {
  TFicheGlobales globales;
  InitialiserParametresUtilisateur();
  std::array<int32_t, 16> couleurs{};
  // Greys from 0x000000 to 0x0F0F0F give the entries distinct values, so a shifted index would
  // show.
  for (int i = 0; i < 16; ++i) couleurs[static_cast<std::size_t>(i)] = 0x010101 * i;
  couleurs[3] = 0x0000FF;  // red, stored blue-green-red
  ListeVersCouleursPersonnalisees(couleurs);

  QRgb vuDansLeDialogue = 0;
  // The hook runs once the dialog is displayed and drives it like a user, then closes it so that
  // the modal call can return.
  platform::SurDialogueCouleurAffiche = [&](QWidget* w) {
    auto* dialogue = static_cast<QColorDialog*>(w);
    // Read while the dialog is open, this shows that the configuration's colours were handed over
    // before it was displayed.
    vuDansLeDialogue = QColorDialog::customColor(3).rgb();
    // Qt keeps custom colours in static storage rather than in the dialog, so this change survives
    // the rejection below.
    QColorDialog::setCustomColor(5, QColor(0, 128, 255));
    // A different current colour is picked before cancelling, so an unchanged couleur proves that
    // the rejected choice was ignored.
    dialogue->setCurrentColor(QColor(0, 255, 0));
    dialogue->reject();
  };
  platform::TColor couleur = platform::clRed;
  EXPECT_FALSE(globales.ChoisirCouleur(couleur));
  EXPECT_EQ(couleur, platform::clRed);
  EXPECT_EQ(vuDansLeDialogue, qRgb(255, 0, 0));
  std::array<int32_t, 16> apres{};
  CouleursPersonnaliseesVersListe(apres);
  // Red 0, green 128, blue 255 become 0xFF8000, as blue takes the high byte and red the low one.
  EXPECT_EQ(apres[5], 0xFF8000);  // the changed custom colour came back although cancelled
  EXPECT_EQ(apres[3], 0x0000FF);

  platform::SurDialogueCouleurAffiche = [](QWidget* w) {
    auto* dialogue = static_cast<QColorDialog*>(w);
    dialogue->setCurrentColor(QColor(0, 0, 255));
    dialogue->accept();
  };
  EXPECT_TRUE(globales.ChoisirCouleur(couleur));
  EXPECT_EQ(couleur, 0xFF0000);
  platform::SurDialogueCouleurAffiche = nullptr;
  InitialiserParametresUtilisateur();
}

// Walks an index by rank from 1 until positioning fails. Each success loads the record into t, so
// its content is overwritten. The name's first byte is its length and the characters follow, hence
// the explicit size.
std::vector<std::string> NomsDansLOrdre(TypeEnregistrementNom* t, int32_t index) {
  std::vector<std::string> noms;
  for (int32_t rang = 1; XiPositionner(t, index, rang); ++rang)
    noms.emplace_back(reinterpret_cast<const char*>(t->Nom + 1), t->Nom[0]);
  return noms;
}

TEST(TableNoms, ThreeOrdersNameIntegerAndNameDescendingWithoutCase) {
  TypeEnregistrementNom* t = nullptr;
  CreerTableNoms(t);
  ASSERT_NE(t, nullptr);
  struct Ligne {
    std::string nom;
    int32_t entier;
  };
  // The literal is split after \xe9 because the following c is a hexadecimal digit and would be
  // absorbed into the escape.
  for (const Ligne& l : {Ligne{"\xe9" "cole", 3}, Ligne{"Dupont", -5}, Ligne{"dupont", 7}, Ligne{"Abel", 0}, Ligne{"Fran", 2}}) {
    // One buffer serves every row: its fields are filled, then XiInserer adds it as a record.
    FixerNomTable(*t, l.nom.data(), static_cast<int32_t>(l.nom.size()));
    t->Entier = l.entier;
    t->Mot = 0xFFFFFFFFu;
    ASSERT_TRUE(XiInserer(t));
  }
  // "é" sorts beside "e"; a case difference decides last, lower case first.
  EXPECT_EQ(NomsDansLOrdre(t, kIndexNomsParNom),
            (std::vector<std::string>{"Abel", "dupont", "Dupont", "\xe9" "cole", "Fran"}));
  std::vector<int32_t> entiers;
  for (int32_t rang = 1; XiPositionner(t, kIndexNomsParEntier, rang); ++rang) entiers.push_back(t->Entier);
  EXPECT_EQ(entiers, (std::vector<int32_t>{-5, 0, 2, 3, 7}));
  const std::vector<std::string> decroissant = NomsDansLOrdre(t, kIndexNomsParNomDecroissant);
  // The size is checked first because front and back need elements. Just the two ends are
  // compared, so the relative order of "Dupont" and "dupont" is left open in this index.
  ASSERT_EQ(decroissant.size(), 5u);
  EXPECT_EQ(decroissant.front(), "Fran");
  EXPECT_EQ(decroissant.back(), "Abel");
  // A name is cut to 123 characters.
  const std::string long_(200, 'x');
  FixerNomTable(*t, long_.data(), 200);
  // The length byte holds the shortened size, 123, rather than the 200 given.
  EXPECT_EQ(t->Nom[0], 123);
  LibererTableNoms(t);
  EXPECT_EQ(t, nullptr);
  // Releasing sets the pointer to null, and a second release on null must do nothing.
  LibererTableNoms(t);
}

}  // namespace
}  // namespace velcor::shell
