// The teacher list's own columns and the apprenticeship-centre hour columns on a base of their own:
// what the cells write (empty versus zero, red negatives, computed values on the shading versus the
// stored ones), the month entry's 1..12 rule, the weeks of a course detail, which columns the list
// defines for the rights and the mode, the password shown only as set, and the creation row's
// refusal of a name that exists. The screen's entries are faked; the rights are the program's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/ColonnesCFA.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeEnseignants.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/TrisListes.h"
#include "accounting/ServiceCFA.h"
#include "shell/BrancherUtilisateurs.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

// Expected messages and hints go through the same key lookup as the screens, so the assertions
// compare keys and not the wording of one language.
std::string T(const char* cle) { return TraduireCle(cle); }
using test::S;

// The fixture stands between the list code and the user: the hooks of Ecran and the message dialog
// are replaced by lambdas that feed prepared answers and record what was asked. A test fills
// reponses, calls an edit routine, then reads messages, bips, entrees or textesInitiaux.
// Googletest builds a new fixture for each test, so the counters start at zero each time.
class ColonnesEnseignantsTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InitialiserModuleTrisListes();
    InitialiserParametresUtilisateur();
    shell::InstallerServicesUtilisateurs();
    // The copy must be taken before the hooks below are replaced. They capture this, so TearDown
    // has to put the saved ones back before the fixture is destroyed.
    sauve_ = Ecran;
    // Plays the user typing in a cell: one answer is taken from the front of reponses per call.
    // The call is counted before anything else, so entrees also shows entries that were opened and
    // then declined.
    Ecran.SaisirCellule = [this](controls::TOrzStringList*, int, int, int32_t, bool, bool, std::string& texte,
                                 bool& suite) {
      ++entrees;
      // An empty queue acts as a declined entry: the text is left as it was received.
      if (reponses.empty()) return false;
      texte = reponses.front();
      reponses.erase(reponses.begin());
      suite = false;
      return true;
    };
    // The text received is recorded before it is overwritten, which is how a test sees what the
    // hidden entry was opened with.
    Ecran.SaisirMotDePasseCellule = [this](controls::TOrzStringList*, int, int, int32_t, std::string& texte,
                                           bool& suite) {
      textesInitiaux.push_back(texte);
      texte = "nouveau";
      suite = false;
      return true;
    };
    Ecran.Bip = [this] { ++bips; };
    // The text is kept and 1 is returned at once, so no dialog waits for a click during the run.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 1;
    };
  }
  // Undoes SetUp in the opposite order, the base last because the services above it were installed
  // on top of it.
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    // One test installs a lambda here that refers to its own local variable, so the hook must not
    // outlive that test.
    ServicesColonnesCFA.RecapitulatifAnnuelAffiche = nullptr;
    Ecran = sauve_;
    // Some tests end in consultation mode without leaving it; the mode is global and would refuse
    // the entries of the next test.
    reseau::ModeAccesCourant = reseau::ModeModification;
    shell::RetirerServicesUtilisateurs();
    FinaliserModuleTrisListes();
    AvecBasePlacement::TearDown();
  }

  // Adds a teacher and returns its record number, 0 being a failed insertion. The counter keeps
  // order and identifier distinct: the first teacher gets 1 and 701, the second 2 and 702.
  uint32_t Enseignant(const std::string& nom) {
    ++ordre_;
    const uint32_t r = test::InsererRessource(kGenreEnseignant, nom, ordre_, 700 + static_cast<int32_t>(ordre_));
    EXPECT_NE(r, 0u) << nom;
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return r;
  }
  // Sets fields of a teacher's record as a base read would.
  template <typename F>
  static void Modifier(uint32_t r, F&& f) {
    // f edits the table's current-record buffer, so the move to r has to come first and the write
    // after. The ASSERT macros return from the function they are in, hence a void helper: a
    // failure here ends the helper, not the calling test.
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    f(TableRessources->Enseignant);
    ASSERT_TRUE(XiModifier(TableRessources));
  }
  // CelluleColonneCFA receives a column and no teacher, so the record is made current again before
  // each cell is asked for.
  static CelluleCFA Cellule(uint32_t r, const char* id) {
    EXPECT_TRUE(XiAllerA(TableRessources, r));
    return CelluleColonneCFA(id);
  }
  // Builds the context an edit routine receives for a teacher's row. Row 2 comes after the two
  // fixed rows, titles and creation; for the creation row the callers pass 0 and set Creation
  // themselves.
  static ContexteEdition Ligne(uint32_t ressource) {
    ContexteEdition c;
    c.GenreListe = kGenreEnseignant;
    c.Ressource = ressource;
    c.Row = 2;
    return c;
  }

  EcranEdition sauve_;
  std::vector<std::string> reponses, messages, textesInitiaux;
  int entrees = 0, bips = 0;
  uint32_t ordre_ = 0;
};

TEST_F(ColonnesEnseignantsTest, CellsTellEmptyFromZeroAndPaintNegativesRed) {
  const uint32_t e = Enseignant("Martin");
  // The negative maximum checks that the cell tests for 0 or less, not just for 0: -150 must give
  // an empty text too.
  Modifier(e, [](TypeEnseignantRessource& t) {
    t.NombreMois = 0;
    t.QuotiteMensuelle = 0;
    t.MaxT1Hebdo = 0;
    t.MaxT1Cycle = -150;
  });
  ASSERT_TRUE(XiAllerA(TableRessources, e));
  // The computation runs first and the tests then overwrite fields of ServiceCFA; in the other
  // order it could replace the planted values.
  CalculerServiceEnseignantCFA(true);
  // The accounting's values of the row, as if computed from the teacher's courses.
  struct Cas {
    const char* colonne;
    int32_t reste;  // available T1 and T3 (minutes)
    std::string texte;
    bool rouge;
  };
  // The case of -5 minutes guards the sign: its whole hours are 0, so a sign carried by the hours
  // alone would be lost and the cell would read 0h05.
  const Cas cas[] = {
      {"ColProfNbMois", 0, "0", false},           // months: a zero is written
      {"ColProfQuotiteMensuelle", 0, "", false},  // quota and maxima: 0 or less is empty
      {"ColProfT1MaxHebdo", 0, "", false},
      {"ColProfT1MaxCycle", 0, "", false},
      {"ColProfT1Disponible", 0, "0h00", false},  // available hours: always written
      {"ColProfT1Disponible", -90, "-1h30", true},
      {"ColProfT3Disponible", -5, "-0h05", true},
      {"ColProfT3Disponible", 75, "1h15", false},
      {"ColProfHC", 0, "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.colonne) + " " + std::to_string(c.reste));
    // Both remainders get the same value, so a row needs no field to say which of the two its
    // column reads.
    ServiceCFA.ResteT1 = ServiceCFA.ResteT3 = c.reste;
    const CelluleCFA cellule = Cellule(e, c.colonne);
    EXPECT_EQ(cellule.Texte, c.texte);
    EXPECT_EQ(cellule.Rouge, c.rouge);
  }
  // The yearly overtime is red past what the base advises; the annual T1 when the computed T1 does
  // not reach it.
  ServiceCFA.HSA = TCustomTime::CentiemesEnMinutes(Reglages.MaxHSAProfesseur) + 1;
  EXPECT_TRUE(Cellule(e, "ColProfHSA").Rouge);
  ServiceCFA.HSA = TCustomTime::CentiemesEnMinutes(Reglages.MaxHSAProfesseur);
  EXPECT_FALSE(Cellule(e, "ColProfHSA").Rouge);
  // ST1 is in minutes and T1Ajuste in hundredths of an hour: 600 minutes are 10h00, while 999
  // hundredths are 599.4 minutes, just short of it.
  ServiceCFA.ST1 = 600;
  ServiceCFA.T1Ajuste = 999;  // 9h59 computed, below the year's 10h
  EXPECT_EQ(Cellule(e, "ColProfT1Annuel").Texte, "10h00");
  EXPECT_TRUE(Cellule(e, "ColProfT1Annuel").Rouge);
  // 1000 hundredths are exactly 600 minutes: equality counts as reached.
  ServiceCFA.T1Ajuste = 1000;
  EXPECT_FALSE(Cellule(e, "ColProfT1Annuel").Rouge);
}

// Hours done, their difference with the weekly volume and with the service due: red past the
// service due, green when a teacher with courses meets it exactly.
TEST_F(ColonnesEnseignantsTest, TheServiceCellsWriteTheHoursDoneAndColourTheDifferenceWithTheServiceDue) {
  // Reglages is shared with the other tests, so the value is kept here and put back at the end.
  const uint8_t annuel = Reglages.ApportProfesseurAnnuel;
  Reglages.ApportProfesseurAnnuel = 1;
  const uint32_t e = Enseignant("Martin");
  struct Cas {
    int32_t du;             // service due, hundredths of an hour
    int32_t fait, volume;   // minutes
    const char *ecart, *pond, *texteFait;
    bool rouge, vert;
  };
  // The first text is hours done less service due, the second hours done less weekly volume. In
  // the third case the 1000 hundredths due are 600 minutes: 480 - 600 = -120 gives -2h00, and 480
  // - 540 = -60 gives -1h00. Unlike the available hours of the other columns, a negative
  // difference is not red here.
  const Cas cas[] = {
      {1000, 720, 600, "2h00", "2h00", "12h00", true, false},
      {1000, 600, 600, "0h00", "0h00", "10h00", false, true},
      {1000, 480, 540, "-2h00", "-1h00", "8h00", false, false},
      {0, 0, 0, "0h00", "0h00", "0h00", false, false},  // nothing due, no course: no colour
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ecart);
    ASSERT_TRUE(XiAllerA(TableRessources, e));
    TableRessources->Enseignant.QuotiteService = c.du;
    TableRessources->Enseignant.ServiceRealise = c.fait;
    TableRessources->Volume = c.volume;
    ASSERT_TRUE(XiModifier(TableRessources));
    CelluleEnseignant ecart, pond, fait;
    // The cells are read from the current record, which still holds the values just written.
    ASSERT_TRUE(CelluleListeEnseignants("ColProfEcartAnnuel", ecart));
    ASSERT_TRUE(CelluleListeEnseignants("ColProfPond", pond));
    ASSERT_TRUE(CelluleListeEnseignants("ColProfOccPond", fait));
    EXPECT_EQ(ecart.Texte, c.ecart);
    EXPECT_EQ(ecart.Rouge, c.rouge);
    EXPECT_EQ(ecart.Vert, c.vert);
    EXPECT_TRUE(ecart.Droite);
    EXPECT_EQ(pond.Texte, c.pond);
    EXPECT_EQ(fait.Texte, c.texteFait);
  }
  Reglages.ApportProfesseurAnnuel = annuel;
}

TEST_F(ColonnesEnseignantsTest, T1AndT3ShowComputedValuesShadedOnlyWithTheDisplayAndTheRecapitulation) {
  const uint32_t e = Enseignant("Martin");
  // Stored and computed values differ on purpose, so the text tells which was used: 150 and 50
  // hundredths read 1h30 and 0h30, while 1000 and 200 read 10h00 and 2h00.
  Modifier(e, [](TypeEnseignantRessource& t) {
    t.QuotiteT1 = 150;  // 1h30 stored
    t.QuotiteT3 = 50;
  });
  ASSERT_TRUE(XiAllerA(TableRessources, e));
  CalculerServiceEnseignantCFA(true);
  ServiceCFA.T1Ajuste = 1000;
  ServiceCFA.T3Ajuste = 200;
  bool recap = false;
  // Captured by reference, so the loop switches the answer by setting recap without installing the
  // hook again.
  ServicesColonnesCFA.RecapitulatifAnnuelAffiche = [&] { return recap; };
  struct Cas {
    bool affichage, recapitulatif;
    const char *t1, *t3;
    bool ombre;
  };
  const Cas cas[] = {
      {false, false, "1h30", "0h30", false},
      {true, false, "1h30", "0h30", false},
      {false, true, "1h30", "0h30", false},
      {true, true, "10h00", "2h00", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.affichage) + std::to_string(c.recapitulatif));
    FixerChampEnteteConfiguration(shell::kOffsetAffichageCFA, c.affichage ? 1 : 0);
    recap = c.recapitulatif;
    EXPECT_EQ(Cellule(e, "ColProfT1").Texte, c.t1);
    EXPECT_EQ(Cellule(e, "ColProfT1").Ombre, c.ombre);
    EXPECT_EQ(Cellule(e, "ColProfT3").Texte, c.t3);
    EXPECT_EQ(Cellule(e, "ColProfT3").Ombre, c.ombre);
  }
  // Consultation mode shades nothing.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  // The display flag and recap are both still on from the last case, so the missing shade can only
  // come from the mode.
  EXPECT_FALSE(Cellule(e, "ColProfT1").Ombre);
  EXPECT_FALSE(Cellule(e, "ColProfCoefficient").Ombre);
  FixerChampEnteteConfiguration(shell::kOffsetAffichageCFA, 0);
}

TEST_F(ColonnesEnseignantsTest, PeriodSumsAreEmptyAtZeroAndTheContributionWritesZero) {
  const uint32_t e = Enseignant("Martin");
  ASSERT_TRUE(XiAllerA(TableRessources, e));
  CalculerServiceEnseignantCFA(true);
  ServiceCFA.T1 = {};
  ServiceCFA.T1[2] = 60;  // week 3
  ServiceCFA.T1[3] = 30;  // week 4
  EXPECT_EQ(TexteT1PeriodeEnseignant(S("[1..2]"), false, true, {}), "") << "a zero sum is no duration";
  // The list's form pads the hours to two places ("#0"), so that the cells line up.
  EXPECT_EQ(TexteT1PeriodeEnseignant(S("[3..4]"), false, true, {}), " 1h30");
  // Weeks 3 and 4 add up to 60 + 30 = 90 minutes. Without the list's form the hours are not
  // padded, and the separator given replaces the h.
  EXPECT_EQ(TexteT1PeriodeEnseignant(S("[3..4]"), false, false, ":"), "1:30");
  // The first flag writes the same 90 minutes as decimal hours, 90 / 60 = 1,50.
  EXPECT_EQ(TexteT1PeriodeEnseignant(S("[3..4]"), true, false, {}), "1,50");
  EXPECT_EQ(TexteT1PeriodeEnseignant(S("[3]"), false, true, {}), " 1h00");
  EXPECT_EQ(TexteApportPeriodeEnseignant(S("[1..52]")), TCustomTime::CentiemesEnTexte(0, false, true, {}))
      << "no weekly contributions: a zero duration, not an empty cell";
  // The comparison above would also hold if both sides were empty, so the text is checked on its
  // own.
  EXPECT_FALSE(TexteApportPeriodeEnseignant(S("[1..52]")).empty());
}

TEST_F(ColonnesEnseignantsTest, TheMonthEntryTakes1To12AndRefusesTheRestWithItsMessage) {
  struct Cas {
    const char* saisi;
    int32_t attendu;
  };
  // The second argument is the present value, 7. Spaces are dropped, so " 1 2" reads 12; a number
  // outside 1..12 gives 0, the sign of a refusal; a text that is no number gives back 7.
  const Cas cas[] = {{"12", 12}, {"1", 1}, {" 1 2", 12}, {"13", 0}, {"0", 0}, {"-3", 0}, {"x", 7}};
  for (const Cas& c : cas) EXPECT_EQ(NombreMoisSaisi(c.saisi, 7), c.attendu) << c.saisi;

  const uint32_t e = Enseignant("Martin");
  Modifier(e, [](TypeEnseignantRessource& t) { t.NombreMois = 10; });
  reponses = {"13"};
  EXPECT_FALSE(EditerNbMoisEnseignant(Ligne(e)).Change);
  EXPECT_EQ(messages, std::vector<std::string>{T("EcrRessoNBMoisDeTravail")});
  ASSERT_TRUE(XiAllerA(TableRessources, e));
  EXPECT_EQ(TableRessources->Enseignant.NombreMois, 10) << "the setter is not called";
  // Emptied so that the check after the valid entry sees only what that entry produced.
  messages.clear();
  reponses = {"12"};
  EXPECT_TRUE(EditerNbMoisEnseignant(Ligne(e)).Change);
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(XiAllerA(TableRessources, e));
  EXPECT_EQ(TableRessources->Enseignant.NombreMois, 12);
  // Nothing while the creation row is entered.
  ContexteEdition creation = Ligne(0);
  creation.Creation = true;
  // The counter still holds the two entries above. It is the real check here: with no answer left,
  // an entry wrongly opened would be declined and Change would be false all the same.
  entrees = 0;
  EXPECT_FALSE(EditerNbMoisEnseignant(creation).Change);
  EXPECT_EQ(entrees, 0);
}

TEST_F(ColonnesEnseignantsTest, TheDetailWeeksAreTheFollowUpRowsWeekTheYearOrTheWorkingWeeks) {
  // The working weeks are neither the year nor week 7, so each rule gives a different answer. The
  // first argument counts only as a week from 1 to 52; 0 and 53 fall through to the next rule.
  const TypeDomaineHebdomadaire travail = S("[10..20]");
  EXPECT_EQ(SemainesDetailCFA(7, true, travail), S("[7]")) << "the follow-up row's week comes first";
  EXPECT_EQ(SemainesDetailCFA(0, true, travail), S("[1..52]"));
  EXPECT_EQ(SemainesDetailCFA(0, false, travail), travail);
  EXPECT_EQ(SemainesDetailCFA(53, false, travail), travail) << "no such week";
  // Without the "CFA" family nothing opens.
  EXPECT_EQ(RubriqueCFA("T1"), 0u);
  int ouvertures = 0;
  // A counting opener is installed so that zero openings means the missing heading stopped the
  // call, and not an empty hook.
  ServicesColonnesCFA.OuvrirDetailCours = [&](uint32_t, const TypeDomaineHebdomadaire&, uint32_t, bool) { ++ouvertures; };
  const uint32_t e = Enseignant("Martin");
  EXPECT_FALSE(OuvrirDetailT1(Ligne(e)).Continuer);
  EXPECT_EQ(ouvertures, 0);
  // The lambda refers to the local counter and TearDown does not clear this hook, so it is removed
  // here.
  ServicesColonnesCFA.OuvrirDetailCours = nullptr;
}

TEST_F(ColonnesEnseignantsTest, TheListDefinesItsColumnsByModeAndOccupationRight) {
  struct Cas {
    const char* colonne;
    // Expected results for the plain list with the occupation right, the plain list without it,
    // and the presence mode, which is tried with the right only.
    bool liste, listeSansDroit, presence;
  };
  // The period and service columns depend on the right, while the identity columns do not.
  // ColProfPresents is the reverse of the others, defined in presence mode alone; the last two are
  // defined in none of the three.
  const Cas cas[] = {
      {"ColProfCivilite", true, true, true},         {"ColProfNom", true, true, true},
      {"ColProfIdentifiant", true, true, true},      {"ColProfNbJoursPresent", true, true, true},
      {"ColProfMotDePasse", true, true, false},      {"ColProfEmail", true, true, false},
      {"ColProfFamille", true, true, false},         {"ColProfProprietaire", true, true, false},
      {"ColProfT1Periode", true, false, false},      {"ColProfT3RealisePeriode", true, false, false},
      {"ColProfMHJ", true, false, false},            {"ColProfApportAnnuel", true, false, false},
      {"ColProfEcartAnnuel", true, false, false},    {"ColProfOccPeriode", true, false, false},
      {"ColProfPresents", false, false, true},      {"ColProfNbMois", false, false, false},
      {"ColProfT1", false, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ColonneListeEnseignantsDefinie(c.colonne, false, true), c.liste) << c.colonne;
    EXPECT_EQ(ColonneListeEnseignantsDefinie(c.colonne, false, false), c.listeSansDroit) << c.colonne;
    EXPECT_EQ(ColonneListeEnseignantsDefinie(c.colonne, true, true), c.presence) << c.colonne;
  }
  // The titles' hints, one of them a key holding "=".
  EXPECT_EQ(BulleColonneEnseignant("ColProfT2ThPeriode"), T("SupConstT2_conventionnel_=_t1_*_coeff._du_statut15"));
  EXPECT_FALSE(BulleColonneEnseignant("ColProfT2ThPeriode").empty());
  EXPECT_EQ(BulleColonneEnseignant("ColProfMHJ"), T("EcrProfesseurHintMH"));
  EXPECT_EQ(BulleColonneEnseignant("ColProfNom"), "");
  // Consultation mode: the teacher's own cells take no entry, the family title has no hint.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  // A null routine is how a column takes no entry. ColProfNbMois is included because the rule also
  // covers the hour columns.
  for (const char* id : {"ColProfPrenom", "ColProfEmail", "ColProfMotDePasse", "ColProfCivilite", "ColProfNbMois"})
    EXPECT_EQ(RoutineEditionEnseignant(id), nullptr) << id;
  EXPECT_NE(RoutineEditionEnseignant("ColProfT1Periode"), nullptr) << "a detail changes nothing";
  EXPECT_EQ(BulleColonneEnseignant("ColProfFamille"), "");
}

TEST_F(ColonnesEnseignantsTest, APasswordIsShownOnlyAsSetAndTypedInAHiddenEntryThatStartsEmpty) {
  const uint32_t e = Enseignant("Martin");
  ASSERT_TRUE(XiAllerA(TableRessources, e));
  texte_court::Ecrire(TableRessources->Enseignant.MotDePasse, kLongueurMotDePasse, "secret");
  ASSERT_TRUE(XiModifier(TableRessources));
  CelluleEnseignant cellule;
  ASSERT_TRUE(CelluleListeEnseignants("ColProfMotDePasse", cellule));
  EXPECT_FALSE(cellule.Texte.empty());
  // The cell must show that a password exists without containing it.
  EXPECT_EQ(cellule.Texte.find("secret"), std::string::npos);
  EXPECT_EQ(TexteMotDePasseEnseignant(TableRessources->Enseignant.MotDePasse), cellule.Texte);
  EXPECT_TRUE(EditerMotDePasseEnseignant(Ligne(e)).Change);
  EXPECT_EQ(textesInitiaux, std::vector<std::string>{""}) << "the stored password is never put in the entry";
  ASSERT_TRUE(XiAllerA(TableRessources, e));
  EXPECT_EQ(texte_court::Lire(TableRessources->Enseignant.MotDePasse, kLongueurMotDePasse), "nouveau");
  // The mark is the same for "secret", six letters, and "nouveau", seven, so it does not give away
  // the length either.
  EXPECT_EQ(TexteMotDePasseEnseignant(TableRessources->Enseignant.MotDePasse), cellule.Texte) << "the same mark";
  // Only the buffer is changed, with no write to the base: the function takes the field itself, so
  // that is enough.
  texte_court::Ecrire(TableRessources->Enseignant.MotDePasse, kLongueurMotDePasse, "");
  EXPECT_EQ(TexteMotDePasseEnseignant(TableRessources->Enseignant.MotDePasse), "");
}

TEST_F(ColonnesEnseignantsTest, TheCreationRowMakesTheTeacherWithItsFirstNameAndRefusesAnExistingName) {
  Enseignant("Martin");
  TListeRessources liste(nullptr, kGenreEnseignant);
  EXPECT_EQ(liste.Liste->FixedRows(), 2) << "titles, then the creation row";
  ContexteEdition creation = Ligne(0);
  creation.Creation = true;
  // What is typed in the creation row goes to this working copy, taken for record 0; the teacher
  // is looked up in the base only after TerminerCreation.
  PrendreCopieDeTravail(kGenreEnseignant, 0);
  reponses = {"Durand"};
  EditerNomRessource(creation);
  // The surrounding spaces check that the first name is trimmed before it is stored.
  reponses = {" Alice "};
  EditerPrenomEnseignant(creation);
  EXPECT_EQ(texte_court::Lire(CopieDeTravail(kGenreEnseignant).Prenom, kLongueurNom), "Alice");
  // The result is true here and again for the refused name below, so it does not tell the two
  // apart; the messages and the base do.
  EXPECT_TRUE(liste.TerminerCreation());
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(ChercherRessourceNomPrenom(kGenreEnseignant, "Durand", "Alice"));
  EXPECT_EQ(texte_court::Lire(TableRessources->Prenom, kLongueurNom), "Alice");
  // The same name again: a beep and the teachers' message; what was typed stays.
  texte_court::Ecrire(CopieDeTravail(kGenreEnseignant).Nom, kLongueurNom, "Martin");
  EXPECT_TRUE(liste.TerminerCreation());
  EXPECT_EQ(messages, std::vector<std::string>{T("EcrProfesseurRessourceExistante")});
  EXPECT_EQ(bips, 1);
  // The copy keeps the refused name, so the user can correct it instead of typing the row again.
  EXPECT_EQ(texte_court::Lire(CopieDeTravail(kGenreEnseignant).Nom, kLongueurNom), "Martin");
}

}  // namespace
}  // namespace velcor::ecrans
