// The subjects in the program as main wires it: the subject list's creation row, checks and
// deletion, the maxima pop-ups, the incompatibilities between subjects, the subjects page host, and
// the window of the subjects taught by the selected teachers, reached through the teacher list's
// hook.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRect>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/EcrSelec.h"
#include "controls/FicheModale.h"
#include "controls/TableSelection.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Times.h"
#include "data/base/TextesCourts.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TexteQt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "columns/TablesColonnes.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/EcrAffContraintesMatiere.h"
#include "screens/resources/EcrAffDonneeMatiere.h"
#include "screens/resources/EcrMatiere.h"
#include "screens/resources/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeMatieres.h"
#include "screens/resources/OptionsListes.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"
#include "shell/VisibiliteDonnees.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

using namespace velcor::reseau;

// The texts travel in Windows-1252, as the program holds them.
std::string Cp(const char* utf8) { return platform::Utf8VersCp1252(utf8); }

// Once the program's pop-up selection shows the subjects, opens the headings of these subjects with
// a click, selects their rows, saves a screenshot and validates; with no subject it closes.
void ChoisirDansPopupMatieres(const std::vector<uint32_t>& matieres, const char* capture) {
  // The zero-delay timer runs its lambda when the event loop next turns. Callers therefore call
  // this helper before the blocking call that shows the pop-up, and the lambda then runs inside
  // that call. The arguments are captured by value because the helper has already returned by
  // then.
  QTimer::singleShot(0, [matieres, capture] {
    controls::TFicheSelection* f = controls::FicheSelection();
    // ASSERT macros need a function returning void, which this lambda is. A failure leaves the
    // lambda alone, not the test that queued it.
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    // An empty list plays the user who closes the pop-up without choosing, so the caller gets the
    // result of Cancel.
    if (matieres.empty()) {
      f->BoutonAnnulerClick();
      return;
    }
    controls::TTableSelection& t = controls::TableSelection();
    controls::TOrzStringList* l = f->ListeSelection;
    for (uint32_t m : matieres) {
      // RangElement counts from 1 and also covers rows folded under a closed heading: a rank above
      // NombreVisibles means the subject is not displayed yet, so its heading has to be clicked
      // first.
      const int32_t rang = t.RangElement(m);
      ASSERT_GT(rang, 0);
      if (rang <= t.NombreVisibles()) continue;
      // The integer division strips the part of the sort key that is proper to the row. A heading
      // and the subjects under it give the same quotient, which is how the loop below finds the
      // heading to open.
      const int32_t rubrique = t.Ligne(rang)->CleTri / controls::kFacteurRubrique;
      for (int32_t n = 1; n <= t.NombreVisibles(); ++n)
        if (t.Ligne(n)->Entete && t.Ligne(n)->CleTri / controls::kFacteurRubrique == rubrique) {
          // Ranks start at 1 and grid rows at 0 with the fixed rows first, hence n - 1 +
          // FixedRows. The current cell is moved before ListeClic because that call receives no
          // row.
          l->ChangerCelluleCourante(0, n - 1 + l->FixedRows(), true, true);
          f->ListeClic();
          break;
        }
      // Opening a heading shifts the rows below it, so the rank is asked again instead of reusing
      // rang.
      ASSERT_LE(t.RangElement(m), t.NombreVisibles()) << "its heading opened";
    }
    // Selecting waits until every heading is open, since each opening moves the rows.
    // SelectionnerLigne takes the rank as it is, while ChangerCelluleCourante below needs the grid
    // row with the fixed rows added.
    l->ViderSelection();
    for (uint32_t m : matieres) l->SelectionnerLigne(t.RangElement(m));
    l->ChangerCelluleCourante(0, t.RangElement(matieres.back()) - 1 + l->FixedRows(), false, false);
    // The click on the last row: the chosen rows are all subjects, so Validate is offered.
    f->ListeClic();
    EXPECT_TRUE(f->BoutonValider->isEnabled());
    // The repaint is requested and the pending events handled before the capture, so that the
    // picture shows the selection just made.
    l->viewport()->update();
    QApplication::processEvents();
    if (capture != nullptr) Capturer(*f, capture);
    f->BoutonValiderClick();
  });
}

// Fixture that replaces the user by scripted answers: text entries come from the saisies queue,
// row pop-ups answer with choix, and beeps are counted. What the program changes globally (access
// mode, screen hooks, code option, current kind) is put back after each test, as the tests share
// one process state.
class MatieresProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    // Five days of ten half-hour slots. The row counts expected from the maxima pop-ups, 11 and
    // 26, follow from this grid.
    GrilleCinqJoursDixCreneaux();
    // Saved before the next line overwrites it; TearDown gives it back. Tests start in
    // modification mode, and those about consultation switch by themselves.
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    // The whole set of hooks is copied before any is replaced. Besides the restoration, the maxima
    // test takes the program's real ChoisirLigne back from this copy.
    ecran_ = Ecran;
    Ecran.Bip = [this] { ++bips; };
    // An empty queue answers false, like an entry that was abandoned. Otherwise the first text is
    // consumed, so the size of saisies tells a test whether an entry was opened at all.
    Ecran.SaisirCellule = [this](controls::TOrzStringList*, int, int, int32_t, bool, bool, std::string& texte, bool& suite) {
      if (saisies.empty()) return false;
      texte = saisies.front();
      saisies.erase(saisies.begin());
      suite = true;
      return true;
    };
    // Keeps the title and the number of rows offered for the test to check, then answers choix: a
    // row counted from 1, or 0 for a pop-up closed without a choice.
    Ecran.ChoisirLigne = [this](const std::string& titre, int32_t lignes, int32_t, const std::function<std::string(int32_t)>&) {
      titres.push_back(titre);
      lignesProposees = lignes;
      return choix;
    };
    // A fatal failure in SetUp makes GoogleTest skip the test body, while TearDown still runs and
    // restores the globals.
    ASSERT_TRUE(CreerMatieresParDefaut());
  }
  void TearDown() override {
    // A test may leave here a lambda that captures its local variables by reference; it must not
    // outlive that test.
    ServicesChoixMatieres = {};
    // The hooks set in SetUp capture this, so they have to go before the fixture is destroyed.
    Ecran = ecran_;
    reseau::ModeAccesCourant = mode_;
    ParametresUtilisateur().SetCodeMatiereFacultatif(0);
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }
  // Creates the subject, then looks it up by the pair to get its record number. The table is left
  // on the new subject, and several tests rely on this when they call a function on the current
  // subject straight afterwards.
  uint32_t Matiere(const std::string& code, const std::string& nom) {
    EXPECT_TRUE(CreerMatiere(code, nom)) << nom;
    EXPECT_TRUE(AllerAMatiereParLibelleEtCode(code, nom));
    return XiNumeroCourant(TableMatieres);
  }
  static bool Existe(const std::string& code, const std::string& nom) {
    // The search moves the table, so the position is saved and restored on both outcomes. A test
    // can check for a subject without changing which one is current.
    XiSauverPosition(TableMatieres);
    const bool oui = AllerAMatiereParLibelleEtCode(code, nom);
    XiRestaurerPosition(TableMatieres);
    return oui;
  }
  // A teacher and its own relation, as the teacher list selects it.
  uint32_t Enseignant(const std::string& nom, int32_t ident, uint32_t& relation) {
    // Two numbers come out: the returned teacher record, used to check who teaches what, and the
    // teacher's relation with itself, which is what the subject chooser takes as its selection.
    // Swapping them would address another table.
    const uint32_t e = Ressource(kGenreEnseignant, nom, ident);
    EXPECT_TRUE(CreerRelationRessources(e, e));
    relation = XiNumeroCourant(TableRelationsRessources);
    return e;
  }
  int bips = 0;
  std::vector<std::string> saisies, titres;
  int32_t choix = 0, lignesProposees = 0;
  EcranEdition ecran_;  // the program's own, put back after each test

 private:
  uint8_t mode_ = 0;
};

TEST_F(MatieresProgramme, TheCreationRowAsksTheCodeUnlessItIsOptionalOrItsColumnHidden) {
  // The code is asked only when both conditions hold: its column is shown (the argument) and the
  // option does not make it optional.
  EXPECT_TRUE(CreationAvecCode(true));
  EXPECT_FALSE(CreationAvecCode(false));
  ParametresUtilisateur().SetCodeMatiereFacultatif(1);
  EXPECT_FALSE(CreationAvecCode(true));
  ParametresUtilisateur().SetCodeMatiereFacultatif(0);

  // The base already holds the default subjects made in SetUp, so the test compares with this
  // count instead of absolute numbers.
  const int32_t avant = NombreMatieres(0);
  // With the code step the name waits for its code.
  EXPECT_TRUE(ValiderNomCreationMatiere("  Maths ", true));
  EXPECT_EQ(NombreMatieres(0), avant);
  // Both texts are trimmed before being stored: "  Maths " and " MA " give the pair MA, Maths
  // checked below.
  ValiderCodeCreationMatiere(" MA ");
  ASSERT_TRUE(Existe("MA", "Maths"));
  AllerAMatiereParLibelleEtCode("MA", "Maths");
  const uint32_t maths = XiNumeroCourant(TableMatieres);
  EXPECT_EQ(TableMatieres->DansExtraction, 1);
  EXPECT_GT(LigneDeMatiere(maths), 0) << "the new subject shows in the list";
  // A subject made in a base without server is incompatible with itself.
  EXPECT_TRUE(MatieresLiees(maths, maths));

  // Without it the subject is made at once with an empty code; an empty name beeps.
  EXPECT_FALSE(ValiderNomCreationMatiere("Physique", false));
  // The false returned above means that no code step follows, not that the creation failed: the
  // empty name gets the same answer. Only the lookup, the beep and the count tell the two cases
  // apart.
  EXPECT_TRUE(Existe("", "Physique"));
  EXPECT_FALSE(ValiderNomCreationMatiere("   ", false));
  EXPECT_EQ(bips, 1);
  // Maths and Physique make two; the blank name added nothing.
  EXPECT_EQ(NombreMatieres(0), avant + 2);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MatieresProgramme, ANameAndCodePairAlreadyThereIsRefusedAtCreationRenamingAndCodeChange) {
  // The three subjects share a name or a code two by two but never both, and all are accepted:
  // only the pair has to be unique.
  const uint32_t ma = Matiere("MA", "Maths");
  const uint32_t mb = Matiere("MB", "Maths");
  const uint32_t pma = Matiere("MA", "Physique");
  const int32_t avant = NombreMatieres(0);
  const std::string refus = Cp("Ce nom est déjà dans la liste.");

  // The name step accepts Maths, since the pair is not known before the code. The refusal, with
  // its message and beep, comes at the code step.
  EXPECT_TRUE(ValiderNomCreationMatiere("Maths", true));
  ValiderCodeCreationMatiere("MA");
  EXPECT_EQ(NombreMatieres(0), avant);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), refus);

  ASSERT_TRUE(XiAllerA(TableMatieres, mb));
  // MB, Maths would become MA, Maths, which the first subject holds. Further down, renaming MA,
  // Physique to Maths runs into the same pair from the other side.
  EXPECT_FALSE(ChangerCodeMatiereCourante("MA"));
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(Existe("MB", "Maths"));

  ASSERT_TRUE(XiAllerA(TableMatieres, pma));
  EXPECT_FALSE(RenommerMatiereCourante("Maths"));
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages.back(), refus);
  EXPECT_TRUE(Existe("MA", "Physique"));
  // One beep for each of the three refusals so far: creation, code change and renaming.
  EXPECT_EQ(bips, 3);

  // The same pair on other subjects goes through.
  ASSERT_TRUE(XiAllerA(TableMatieres, ma));
  // Moving the first subject to MC frees the pair MA, Maths. The renaming below, refused a moment
  // ago, succeeds only because this comes first.
  EXPECT_TRUE(ChangerCodeMatiereCourante("MC"));
  ASSERT_TRUE(XiAllerA(TableMatieres, pma));
  EXPECT_TRUE(RenommerMatiereCourante("Maths"));
  EXPECT_TRUE(Existe("MA", "Maths"));
  // The reserved empty subject keeps its name.
  ASSERT_TRUE(AllerAMatiereVide());
  EXPECT_FALSE(RenommerMatiereCourante("Vide"));
  EXPECT_EQ(messages.back(), Cp("Cette matière est réservée : son nom ne peut pas être modifié."));
}

TEST_F(MatieresProgramme, CoefficientsAreTypedWithEitherSeparatorFromZeroToAHundred) {
  // One typed text with the expected verdict and value in hundredths: "1,5" gives 150 and the
  // upper bound 100 gives 10000, so "100.01" would be 10001 and is out of range.
  struct Cas {
    const char* texte;
    LectureCoefficient lecture;
    int32_t centiemes;
  };
  for (const Cas c : {Cas{"1.5", LectureCoefficient::Correct, 150}, Cas{"1,5", LectureCoefficient::Correct, 150},
                      Cas{"100", LectureCoefficient::Correct, 10000}, Cas{" 2,25 ", LectureCoefficient::Correct, 225},
                      Cas{"", LectureCoefficient::Correct, 0}, Cas{"100.01", LectureCoefficient::HorsBornes, -1},
                      Cas{"-1", LectureCoefficient::HorsBornes, -1}, Cas{"1,2,3", LectureCoefficient::MalForme, -1},
                      Cas{"douze", LectureCoefficient::MalForme, -1}, Cas{",", LectureCoefficient::MalForme, -1}}) {
    // Starts at -1, a value no accepted text gives, to show that a refused text leaves the
    // caller's variable untouched.
    int32_t centiemes = -1;
    EXPECT_EQ(LireCoefficientMatiere(c.texte, centiemes), c.lecture) << c.texte;
    EXPECT_EQ(centiemes, c.centiemes) << c.texte;
  }
  Matiere("MA", "Maths");
  EXPECT_TRUE(ChangerCoefficientMatiereCourante("1,5"));
  EXPECT_EQ(TableMatieres->CoefficientDuvane, 150);
  // The cell shows the locale's separator; the entry starts with a full stop.
  EXPECT_EQ(TexteCoefficientMatiere(150), "1" + SeparateurDecimal + "5");
  EXPECT_EQ(TexteSaisieCoefficientMatiere(150), "1.5");
  EXPECT_EQ(TexteCoefficientMatiere(0), "-");
  EXPECT_EQ(TexteCoefficientMatiere(10000), "100");
  EXPECT_FALSE(ChangerCoefficientMatiereCourante("100.01"));
  EXPECT_EQ(messages.back(), Cp("Le coefficient doit être compris entre 0 et 100."));
  EXPECT_FALSE(ChangerCoefficientMatiereCourante("1.5.0"));
  EXPECT_EQ(messages.back(), "La valeur saisie n'est pas un nombre.");
  // The two refused entries, one out of range and one malformed, left the earlier 1.5 in the
  // record.
  EXPECT_EQ(TableMatieres->CoefficientDuvane, 150);
  EXPECT_TRUE(ChangerCoefficientMatiereCourante("100"));
  EXPECT_EQ(TableMatieres->CoefficientDuvane, 10000);
}

TEST_F(MatieresProgramme, TheMaximaPopUpsOfferADayOfSlotsOrTheWeeksHoursAndRowZeroRemovesTheMaximum) {
  // Ten half-hour slots a day, five days.
  EXPECT_EQ(NombreLignesMaxHeures(true), 11);
  EXPECT_EQ(NombreLignesMaxHeures(false), 26);
  // Rows count from 0 here and values are in slots. Row 3 of the daily list is three slots; row 3
  // of the weekly list is three hours, so six half-hour slots.
  EXPECT_EQ(ValeurLigneMaxHeures(true, 3), 3);
  EXPECT_EQ(ValeurLigneMaxHeures(false, 3), 6);
  const uint32_t m = Matiere("MA", "Maths");
  choix = 4;  // the fourth row: three slots
  EXPECT_TRUE(ChoisirMaxHeuresMatiereCourante(true));
  EXPECT_EQ(lignesProposees, 11);
  ASSERT_TRUE(XiAllerA(TableMatieres, m));
  EXPECT_EQ(TableMatieres->MaxHeuresJour, 3);
  const std::string h = TraduireCle("SupConstH");
  // Three half-hour slots are 1 h 30, or 1,50 in the decimal form asked for with true. The leading
  // space pads the hours to two places.
  EXPECT_EQ(TexteMaxHeuresJourMatiere(), " 1" + h + "30") << "hours on two places";
  EXPECT_EQ(TexteMaxHeuresJourMatiere(true), " 1,50");
  // The first row is row zero, whose value 0 stands for no maximum. It differs from choix = 0
  // further down, which is a pop-up closed without a choice and changes nothing.
  choix = 1;
  EXPECT_TRUE(ChoisirMaxHeuresMatiereCourante(true));
  ASSERT_TRUE(XiAllerA(TableMatieres, m));
  EXPECT_EQ(TableMatieres->MaxHeuresJour, 0);
  EXPECT_EQ(RognerTexte(TexteMaxHeuresJourMatiere()), "0" + h + "00");
  // Closed without a choice: nothing.
  choix = 0;
  EXPECT_FALSE(ChoisirMaxHeuresMatiereCourante(false));

  // A weekly maximum on a selection: the third row is two hours.
  const uint32_t p = Matiere("PH", "Physique");
  // The third row has index 2, so two hours, stored as four slots in both subjects.
  choix = 3;
  EXPECT_TRUE(AffecterMaxHeuresMatieres(false, {m, p}));
  EXPECT_EQ(lignesProposees, 26);
  EXPECT_EQ(titres.back().front(), ' ');
  for (uint32_t n : {m, p}) {
    ASSERT_TRUE(XiAllerA(TableMatieres, n));
    EXPECT_EQ(TableMatieres->MaxHeuresHebdo, 4);
  }

  // The program's own chooser: the selection pop-up, one 140-pixel column, titled with the column.
  ASSERT_TRUE(static_cast<bool>(ecran_.ChoisirLigne));
  // From here a real window opens and blocks the call, so the lambda that drives it has to be
  // queued before ChoisirMaxHeuresMatiereCourante is called.
  Ecran.ChoisirLigne = ecran_.ChoisirLigne;
  QTimer::singleShot(0, [] {
    controls::TFicheSelection* f = controls::FicheSelection();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), platform::VersQString(TraduireCle("SupConstMhj3")));
    controls::TOrzStringList* l = f->ListeSelection;
    EXPECT_EQ(l->LargeurColonneParNom("1"), 140);
    EXPECT_EQ(l->RowCount() - l->FixedRows(), 11);
    l->ViderSelection();
    // Row 5 counted from 1 has index 4, so four slots. The next line names the same row as a grid
    // row, counted from 0 after the fixed rows.
    l->SelectionnerLigne(5);
    l->ChangerCelluleCourante(0, 4 + l->FixedRows(), false, false);
    l->viewport()->update();
    Capturer(*f, "maximum_journalier_matiere");
    f->BoutonValiderClick();
  });
  ASSERT_TRUE(XiAllerA(TableMatieres, m));
  EXPECT_TRUE(ChoisirMaxHeuresMatiereCourante(true));
  ASSERT_TRUE(XiAllerA(TableMatieres, m));
  EXPECT_EQ(TableMatieres->MaxHeuresJour, 4) << "the fifth row: four slots";
}

TEST_F(MatieresProgramme, DeletingUsedAndUnusedSubjectsTogetherAsksOnceAndKeepsTheUsedOnes) {
  const uint32_t utilisee = Matiere("MA", "Maths");
  const uint32_t libre1 = Matiere("PH", "Physique");
  const uint32_t libre2 = Matiere("CH", "Chimie");
  Cours(300);
  // The field is set in the current record's buffer and XiModifier writes it to the table. This
  // course is what makes Maths a used subject, the one the deletion must keep.
  TableCours->Matiere = utilisee;
  XiModifier(TableCours);

  // A single answer is prepared for the whole batch, and the message count below confirms that
  // there is one question for three subjects.
  reponses = {controls::mrYes};
  // True means that something was deleted, even though Maths stays. The refusals and the No
  // further down return false.
  EXPECT_TRUE(SupprimerMatieresAvecConfirmation({utilisee, libre1, libre2}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Cp("Une matière sur 3 est utilisée !\nVoulez-vous supprimer les autres ?"));
  EXPECT_TRUE(Existe("MA", "Maths"));
  EXPECT_FALSE(Existe("PH", "Physique"));
  EXPECT_FALSE(Existe("CH", "Chimie"));

  // Nothing deletable: said, and nothing asked.
  EXPECT_FALSE(SupprimerMatieresAvecConfirmation({utilisee}));
  EXPECT_EQ(messages.back(), Cp("Suppression impossible : \nla matière sélectionnée est utilisée par des cours."));
  EXPECT_FALSE(SupprimerMatieresAvecConfirmation({NumeroMatiereVide()}));
  EXPECT_EQ(messages.back(), Cp("Cette matière est réservée : elle ne peut pas être supprimée."));

  // All deletable, the user says No: nothing goes.
  const uint32_t libre3 = Matiere("BI", "Biologie");
  reponses = {controls::mrNo};
  EXPECT_FALSE(SupprimerMatieresAvecConfirmation({libre3}));
  EXPECT_EQ(messages.back(), Cp("Voulez-vous supprimer la matière sélectionnée ?"));
  EXPECT_TRUE(Existe("BI", "Biologie"));
  (void)libre1;
  (void)libre2;
}

TEST_F(MatieresProgramme, TwoChosenSubjectsForTwoSelectedMakeFourPairsBothWaysAndARowDeletesBoth) {
  const uint32_t s = Matiere("S", "Sciences"), t = Matiere("T", "Technologie");
  const uint32_t x = Matiere("X", "Xylographie"), y = Matiere("Y", "Yoga");
  // The two sets are crossed with each other: S-X, S-Y, T-X and T-Y, each recorded both ways.
  // Subjects of the same set are not linked together, as the check on S and T shows.
  EXPECT_TRUE(AjouterIncompatibilites({s, t}, {x, y}));
  for (uint32_t a : {s, t})
    for (uint32_t b : {x, y}) {
      EXPECT_TRUE(MatieresLiees(a, b)) << a << " " << b;
      EXPECT_TRUE(MatieresLiees(b, a)) << b << " " << a;
    }
  EXPECT_FALSE(MatieresLiees(s, t));
  // The rows of S: itself, then X and Y in record order.
  std::vector<LigneContrainteMatiere> lignes = ConstruireLignesContraintes({s});
  // S was never paired with itself here: that row comes from its creation, which makes a subject
  // incompatible with itself.
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0].B, s);
  EXPECT_EQ(lignes[1].B, x);
  EXPECT_EQ(lignes[2].B, y);
  EXPECT_NE(TitreContraintesMatiere(1, 3).find(" 3"), std::string::npos);
  EXPECT_EQ(TitreContraintesMatiere(2, 6).find(" 6"), std::string::npos) << "no count for several subjects";
  // Rows of several subjects come by A in name order.
  lignes = ConstruireLignesContraintes({t, s});
  // Two subjects with three rows each. They are passed as T then S so that the order by name
  // cannot be mistaken for the order of the argument.
  ASSERT_EQ(lignes.size(), 6u);
  EXPECT_EQ(lignes.front().A, s);
  EXPECT_EQ(lignes.back().A, t);

  reponses = {controls::mrYes, controls::mrYes};
  // Row 1 is S with X. Both directions go at once, hence the plural in the question, while T with
  // X stays. The rows are built again for each deletion because the previous one changes them; row
  // 0 remains S with itself, a single record, and the question turns singular.
  EXPECT_TRUE(SupprimerContrainteAvecConfirmation(ConstruireLignesContraintes({s})[1]));
  EXPECT_EQ(messages.back(), "Voulez-vous supprimer ces contraintes ?");
  EXPECT_FALSE(MatieresLiees(s, x));
  EXPECT_FALSE(MatieresLiees(x, s));
  EXPECT_TRUE(MatieresLiees(t, x));
  EXPECT_TRUE(SupprimerContrainteAvecConfirmation(ConstruireLignesContraintes({s})[0]));
  EXPECT_EQ(messages.back(), "Voulez-vous supprimer cette contrainte ?");
  EXPECT_FALSE(MatieresLiees(s, s));
}

TEST_F(MatieresProgramme, ASelfIncompatibilityUnderADailyMaximumIsStruckOutAndIgnored) {
  const uint32_t s = Matiere("S", "Sciences");
  // The row is built before the maximum is set and is not rebuilt. ContrainteIgnoree changes its
  // answer for the same row, so it depends on the subject's present state and not on what the row
  // held when it was made.
  const std::vector<LigneContrainteMatiere> lignes = ConstruireLignesContraintes({s});
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_FALSE(ContrainteIgnoree(lignes[0]));
  ASSERT_TRUE(XiAllerA(TableMatieres, s));
  ASSERT_TRUE(ModifierMaxHeuresJourMatiere(2));
  EXPECT_TRUE(ContrainteIgnoree(lignes[0]));
  // MatieresLiees keeps the same rule: the subject, incompatible with itself since its creation,
  // no longer counts as such once a daily maximum of two slots is set.
  EXPECT_FALSE(MatieresLiees(s, s));
}

TEST_F(MatieresProgramme, IncompatibilitiesAndTaughtSubjectsNeedTheModifyRightNotOnlyTheMode) {
  const uint32_t s = Matiere("S", "Sciences"), x = Matiere("X", "Xylographie");
  uint32_t r = 0;
  const uint32_t e = Enseignant("DUPONT", 501, r);
  // A user signed in without a group on the profile in use holds the consultation rights only,
  // though the session is in modification.
  CreerTablesUtilisateurs();
  TypeUtilisateur u;
  u.Ident = 1;
  EcrireChaineCourte(u.Code, kLongueurCodeUtilisateur, "LEC");
  EcrireChaineCourte(u.Nom, kLongueurNomUtilisateur, "LEC");
  EcrireChaineCourte(u.Identifiant, kLongueurIdentifiant, "LEC");
  u.Presence = 1;
  ASSERT_TRUE(CreerUtilisateur(u, kSansMotDePasse));
  TypeProfilServeur profil;
  // Initialised first, then the identifier and the name are filled in; the other way round the
  // initialisation could wipe them.
  InitialiserProfilServeur(profil);
  profil.Ident = 5;
  EcrireChaineCourte(profil.Nom, kLongueurNomProfil, "Lycee");
  ASSERT_TRUE(CreerProfilServeur(profil));
  // The rights checked below depend on the profile in use together with the signed-in code, so
  // both are set once the user and the profile exist.
  reseau::IdentProfilServeurCourant = 5;
  CodeUtilisateurConnecte = "LEC";
  // These two checks make sure that the rights are really missing while the mode is still
  // modification. Without them the refusals below could have another cause.
  EXPECT_FALSE(reseau::DroitModifierMatieres());
  EXPECT_FALSE(reseau::DroitModifierEnseignants());

  EXPECT_FALSE(ContraintesMatieresModifiables());
  EXPECT_FALSE(AjouterIncompatibilites({s}, {x}));
  EXPECT_FALSE(MatieresLiees(s, x));
  EXPECT_FALSE(SupprimerContrainteAvecConfirmation(ConstruireLignesContraintes({s})[0]));
  EXPECT_TRUE(messages.empty());
  // This local choix hides the fixture's integer of the same name for the rest of the test.
  TChoixMatieresEnseignants choix;
  ASSERT_TRUE(choix.Remplir({r}, false));
  choix.ChoisirTri(kTriMatieresParNom);
  choix.Basculer(0);  // opens the first heading
  // Basculer acts according to the row: on a heading it opens or closes it, on a subject it
  // changes the mark. Row 1 exists only because the heading above it was opened first.
  choix.Basculer(1);
  // A refused Appliquer writes nothing but keeps the marks, so the same object can be applied
  // again below without being filled anew.
  EXPECT_FALSE(choix.Appliquer());
  EXPECT_FALSE(RelationMatiereRessourceExiste(s, e));

  // The code, the profile and the user tables are all put back, so the access mode is the only
  // thing left that can refuse.
  CodeUtilisateurConnecte.clear();
  reseau::IdentProfilServeurCourant = 0;
  CreerTablesUtilisateurs();
  // Back to every right, the consultation mode alone still refuses.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_FALSE(AjouterIncompatibilites({s}, {x}));
  EXPECT_FALSE(choix.Appliquer());
  reseau::ModeAccesCourant = reseau::ModeModification;
  EXPECT_TRUE(choix.Appliquer());
  EXPECT_TRUE(RelationMatiereRessourceExiste(s, e));
}

TEST_F(MatieresProgramme, TaughtSubjectMarksGoGreyThenNoneThenAllAndUntouchedGreyRowsStay) {
  uint32_t r1 = 0, r2 = 0;
  const uint32_t e1 = Enseignant("DUPONT", 501, r1), e2 = Enseignant("MARTIN", 502, r2);
  const uint32_t xylo = Matiere("XY", "Xylographie"), yoga = Matiere("YO", "Yoga"), zinc = Matiere("", "Zinc");
  // The first teacher has all three subjects and the second only Zinc. Xylographie and Yoga are
  // thus partial for the pair, shown grey, and Zinc is fully checked.
  for (uint32_t m : {xylo, yoga, zinc}) ASSERT_TRUE(CreerRelationRessourceMatiere(e1, m, 0));
  ASSERT_TRUE(CreerRelationRessourceMatiere(e2, zinc, 0));

  // The teacher list's hook opens the window; the user opens the heading X, clicks Xylographie
  // twice and validates.
  ASSERT_TRUE(ServicesEdition.ChoisirMatieresEnseignants);
  std::vector<std::string> vus;
  // Takes the place of the window's modal run: it gets the window already filled for the selected
  // teachers, plays the clicks, and its result says whether the choice was validated.
  ServicesChoixMatieres.Executer = [&](TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant& fiche) {
    TChoixMatieresEnseignants& c = fiche.Choix;
    fiche.ChoisirTri(kTriMatieresParNom);
    EXPECT_EQ(c.NombreLignes(), 3) << "the headings X, Y and Z, closed";
    fiche.ListeSelectionSurSelection(0);
    EXPECT_EQ(c.NombreLignes(), 4);
    // This reference is read only before the next click. After each click the row is fetched
    // again, since clicks change the rows.
    const LigneChoixMatiere& x = c.Ligne(1);
    EXPECT_EQ(x.Matiere, xylo);
    EXPECT_TRUE(x.Partiel);
    // Starting from grey, the first click clears the mark and the second checks it, hence "rien"
    // then "coche" in vus.
    fiche.ListeSelectionSurSelection(1);
    vus.push_back(c.Ligne(1).Coche ? "coche" : c.Ligne(1).Partiel ? "gris" : "rien");
    fiche.ListeSelectionSurSelection(1);
    vus.push_back(c.Ligne(1).Coche ? "coche" : c.Ligne(1).Partiel ? "gris" : "rien");
    // Zinc, taught by both, is checked.
    fiche.ListeSelectionSurSelection(3);
    EXPECT_TRUE(c.Ligne(c.NombreLignes() - 1).Coche);
    fiche.show();
    fiche.CalculTailleFenetre();
    QApplication::processEvents();
    Capturer(fiche, "choix_matieres_enseignants");
    fiche.BoutonValiderClick();
    return fiche.result() == QDialog::Accepted;
  };
  EXPECT_TRUE(ServicesEdition.ChoisirMatieresEnseignants({r1, r2}));
  EXPECT_EQ(vus, (std::vector<std::string>{"rien", "coche"}));
  EXPECT_TRUE(RelationMatiereRessourceExiste(xylo, e2)) << "given to every chosen teacher";
  EXPECT_TRUE(RelationMatiereRessourceExiste(xylo, e1));
  EXPECT_TRUE(RelationMatiereRessourceExiste(yoga, e1)) << "an untouched grey row stays as it was";
  // Yoga was grey and never clicked, so validating neither takes it from the first teacher nor
  // gives it to the second.
  EXPECT_FALSE(RelationMatiereRessourceExiste(yoga, e2));
  EXPECT_TRUE(RelationMatiereRessourceExiste(zinc, e2));

  // Cleared and validated: taken from both.
  TChoixMatieresEnseignants choix;
  // Both teachers now have Xylographie, so it starts fully checked and one click is enough to
  // clear it, where the grey row above needed two to become checked.
  ASSERT_TRUE(choix.Remplir({r1, r2}, false));
  choix.ChoisirTri(kTriMatieresParNom);
  choix.Basculer(0);
  choix.Basculer(1);
  EXPECT_FALSE(choix.Ligne(1).Coche);
  EXPECT_TRUE(choix.Appliquer());
  EXPECT_FALSE(RelationMatiereRessourceExiste(xylo, e1));
  EXPECT_FALSE(RelationMatiereRessourceExiste(xylo, e2));
}

TEST_F(MatieresProgramme, TheChooserGroupsByNameCodeOrFamilyAndFiltersOnTheExtraction) {
  uint32_t r = 0;
  Enseignant("DUPONT", 501, r);
  const uint32_t sans = Matiere("", "Zinc");
  Matiere("AL", "Allemand");
  Matiere("AN", "Anglais");
  TChoixMatieresEnseignants choix;
  ASSERT_TRUE(choix.Remplir({r}, false));
  // Captures the chooser by reference, so each call gives the rows as they stand at that moment,
  // with the text of the sort in use.
  auto textes = [&choix] {
    std::vector<std::string> t;
    for (int32_t i = 0; i < choix.NombreLignes(); ++i)
      t.push_back(TexteLigneChoixMatiere(choix.Ligne(i), TChoixMatieresEnseignants::Critere));
    return t;
  };
  choix.ChoisirTri(kTriMatieresParCode);
  // Subjects without a code are grouped under "...", which comes before the letters; the others go
  // under the first letter of their code.
  EXPECT_EQ(textes(), (std::vector<std::string>{"...", "A"}));
  choix.Basculer(0);
  EXPECT_EQ(textes(), (std::vector<std::string>{"...", "... Zinc", "A"}));
  EXPECT_EQ(choix.Ligne(1).Matiere, sans);
  // Index 2, not 1: opening the first heading inserted Zinc above the heading A.
  choix.Basculer(2);
  EXPECT_EQ(textes(), (std::vector<std::string>{"...", "... Zinc", "A", "AL Allemand", "AN Anglais"}));
  // A heading closes again; a change of sort closes every heading.
  choix.Basculer(0);
  EXPECT_EQ(textes(), (std::vector<std::string>{"...", "A", "AL Allemand", "AN Anglais"}));
  choix.ChoisirTri(kTriMatieresParNom);
  EXPECT_EQ(textes(), (std::vector<std::string>{"A", "Z"}));
  // By a family none of them belongs to: one heading without sub-family.
  choix.ChoisirTri(999);
  ASSERT_EQ(choix.NombreLignes(), 1);
  EXPECT_EQ(TexteEnteteChoixMatiere(choix.Ligne(0)), "Sans rubrique");
  // Only the extracted subjects, with none extracted: the headings alone.
  choix.ChoisirTri(kTriMatieresParNom);
  // The walk moves the table through every subject, so its position is kept around it.
  XiSauverPosition(TableMatieres);
  for (bool ok = XiPremier(TableMatieres, kIndexMatiereLibelleCode); ok; ok = XiSuivant(TableMatieres, kIndexMatiereLibelleCode)) {
    TableMatieres->DansExtraction = 0;
    XiModifier(TableMatieres);
  }
  XiRestaurerPosition(TableMatieres);
  choix.FiltrerExtraits(true);
  // The toggle is there to show that an opened heading adds no row when the filter leaves it no
  // subject.
  choix.Basculer(0);
  EXPECT_EQ(textes(), (std::vector<std::string>{"A", "Z"}));
  // Nothing to choose from: the message, and no window.
  EXPECT_FALSE(ChoisirMatieresEnseignants({}));
}

TEST_F(MatieresProgramme, TheSubjectLabelsFollowTheCodeOptionWhereverTeachersShowThem) {
  const uint32_t m = Matiere("MA", Cp("Mathématiques"));
  // The display option is global to the program, so its former value is kept and put back before
  // the hook is checked.
  const bool avant = AfficherCodeMatiereListes();
  FixerAfficherCodeMatiereListes(true);
  EXPECT_EQ(LibelleMatiere(m), Cp("MA - Mathématiques"));
  FixerAfficherCodeMatiereListes(false);
  EXPECT_EQ(LibelleMatiere(m), Cp("Mathématiques"));
  FixerAfficherCodeMatiereListes(avant);
  ASSERT_TRUE(ServicesTextes.LibelleMatiere);
  // LibelleMatiere follows the option, whereas this hook is told the form by its second argument:
  // 0 gives code and name, 1 the name, 3 the code. Subject number 0 gives an empty text.
  EXPECT_EQ(ServicesTextes.LibelleMatiere(m, 0), Cp("MA - Mathématiques"));
  EXPECT_EQ(ServicesTextes.LibelleMatiere(m, 1), Cp("Mathématiques"));
  EXPECT_EQ(ServicesTextes.LibelleMatiere(m, 3), "MA");
  EXPECT_EQ(ServicesTextes.LibelleMatiere(0, 0), "");
}

TEST_F(MatieresProgramme, TypingANamePrefixGoesToTheFirstExtractedSubjectNotBeforeIt) {
  Matiere("AL", "Allemand");
  const uint32_t anglais = Matiere("AN", "Anglais");
  const uint32_t biologie = Matiere("BI", "Biologie");
  const uint32_t chimie = Matiere("CH", "Chimie");
  ASSERT_TRUE(XiAllerA(TableMatieres, biologie));
  TableMatieres->DansExtraction = 0;
  XiModifier(TableMatieres);
  // The list is sorted again after the extraction mark is changed, so that its rows leave Biologie
  // out.
  TrierMatieres(0, false, false);
  // LigneDeMatiere counts from 1 and keeps 0 for a subject that is not in the list, while
  // ChercherLigneMatiere counts from 0, hence the - 1. The prefix is typed in small letters and
  // still finds Anglais.
  EXPECT_EQ(ChercherLigneMatiere("an"), LigneDeMatiere(anglais) - 1);
  EXPECT_EQ(LigneDeMatiere(biologie), 0) << "out of the extraction, not a row";
  EXPECT_EQ(ChercherLigneMatiere("B"), LigneDeMatiere(chimie) - 1) << "the subject out of the extraction is passed";
  EXPECT_EQ(ChercherLigneMatiere("Zoologie"), NombreMatieres(2)) << "after every name: the end of the list";
  EXPECT_EQ(MatiereDeLigne(LigneDeMatiere(chimie)), chimie);
}

TEST_F(MatieresProgramme, InConsultationTheListIsReadOnlyButTheUsersOwnVisibility) {
  const uint32_t m = Matiere("MA", "Maths");
  // Set after the subject is created and before the list is opened, as the creation row and the
  // list's options checked below depend on the mode.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  QWidget page;
  page.resize(900, 500);
  OuvrirListeMatieres(&page);
  TFicheListeMatieres* l = ListeMatieresOuverte();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->ListeMatieres->FixedRows(), 1) << "no creation row";
  EXPECT_EQ(l->ListeMatieres->OrzOptions() & (controls::AvecCreation | controls::AvecSuppression), 0);
  // Gives the column's place among those displayed, counted from 0 as the grid does although
  // NomColonneAffichee counts from 1, or -1 when the column is not shown.
  auto colonne = [l](const std::string& id) {
    for (int p = 1; p <= l->ListeMatieres->NombreColonnes(); ++p)
      if (l->ListeMatieres->NomColonneAffichee(p) == id) return p - 1;
    return -1;
  };
  const int code = colonne("ColMatiereCode");
  ASSERT_GE(code, 0);
  EXPECT_FALSE(l->ListeMatieres->SurRequeteModification(l->ListeMatieres, {code, 1}));
  // The visibility column may not be among those displayed, in which case there is no cell to
  // question and the check is passed over.
  if (const int visible = colonne("ColMatiereVisible"); visible >= 0) {
    EXPECT_TRUE(l->ListeMatieres->SurRequeteModification(l->ListeMatieres, {visible, 1}));
  }
  // The visibility changes without a command; a code entry does nothing.
  const uint8_t avant = shell::MatiereVisible(m);
  // Turns the list rank, counted from 1, into a grid row, counted from 0 after the fixed rows.
  const int ligne = LigneDeMatiere(m) + l->ListeMatieres->FixedRows() - 1;
  l->ActiverColonneMatiere("ColMatiereVisible", ligne);
  EXPECT_NE(shell::MatiereVisible(m), avant);
  // An entry is ready on purpose: had the code cell opened, it would have been consumed, so
  // finding it still queued proves that nothing was asked.
  saisies = {"XX"};
  EXPECT_FALSE(l->ActiverColonneMatiere("ColMatiereCode", ligne));
  EXPECT_TRUE(Existe("MA", "Maths"));
  EXPECT_EQ(saisies.size(), 1u) << "no entry opened";
  shell::ZoneDonnees.Emplacements[shell::kGenreMatieres].Descripteur.Quitter();
  // Qt carries out deleteLater when a DeferredDelete event is delivered, which normally takes a
  // return to the event loop. Sending these events here clears such widgets while page still
  // exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MatieresProgramme, TheSubjectsPopUpLeavesTheTableOnTheChosenSubjectOrGivesTheRanksOfSeveral) {
  Matiere("AL", "Allemand");
  const uint32_t anglais = Matiere("AN", "Anglais"), zinc = Matiere("", "Zinc");
  const QRect rectangle(300, 200, 100, 20);
  EnsembleCardinaux rangs;
  EnsembleInitialiser(rangs);
  // One subject: the table is left on it.
  ASSERT_TRUE(XiPremier(TableMatieres, kIndexMatiereLibelleCode));
  ChoisirDansPopupMatieres({zinc}, "choix_matiere");
  EXPECT_EQ(ChoisirMatiere(false, rangs, rectangle), controls::mrOk);
  EXPECT_EQ(XiNumeroCourant(TableMatieres), zinc);
  // In single choice the answer is the table's position alone; the caller's set is not filled.
  EXPECT_EQ(rangs.Nombre, 0);
  const controls::TFicheSelection* f = controls::FicheSelection();
  // The key is written in Windows-1252 like the other texts, with \xE8 as the one-byte è. The
  // pop-up's title and columns can still be read after it has closed.
  EXPECT_EQ(f->windowTitle(), platform::VersQString(TraduireCle("SupConstMati\xE8res2")));
  EXPECT_EQ(f->ListeSelection->NumeroColonne("1"), 1);
  EXPECT_EQ(f->ListeSelection->LargeurColonneParNom("2"), 310);
  // Several: their ranks in the name index are added to the caller's set.
  ChoisirDansPopupMatieres({anglais, zinc}, nullptr);
  EXPECT_EQ(ChoisirMatiere(true, rangs, rectangle), controls::mrOk);
  ASSERT_EQ(rangs.Nombre, 2);
  // The set holds ranks, not record numbers, so each is converted through the same index before
  // comparing. Anglais comes before Zinc, as in that index.
  EXPECT_EQ(XiNumeroAuRang(TableMatieres, static_cast<int32_t>(rangs.Valeurs[0]), kIndexMatiereLibelleCode), anglais);
  EXPECT_EQ(XiNumeroAuRang(TableMatieres, static_cast<int32_t>(rangs.Valeurs[1]), kIndexMatiereLibelleCode), zinc);
  // Closed: its result, and nothing added.
  ChoisirDansPopupMatieres({}, nullptr);
  EXPECT_NE(ChoisirMatiere(true, rangs, rectangle), controls::mrOk);
  // The two ranks are those of the previous choice: cancelling neither adds to the set nor empties
  // it.
  EXPECT_EQ(rangs.Nombre, 2);
  EnsembleLiberer(rangs);
}

TEST_F(MatieresProgramme, TheSubjectsPageShowsTheIncompatibilitiesFirstAndTheListMode) {
  const uint32_t s = Matiere("S", "Sciences");
  const uint32_t t = Matiere("T", "Technologie");
  const uint32_t x = Matiere("X", "Xylographie"), y = Matiere("Y", "Yoga");
  // The page's state is global and remembers the last mode, so it is reset to check what a first
  // showing gives.
  DonneeMatiere = EtatDonneeMatiere{};
  // The work area is global too; this copy is put back on the last line of the test.
  const shell::ZoneTravail travail = shell::Travail;
  ASSERT_TRUE(shell::CrochetsZone.Hotes[0]);
  const shell::HotePageDonnees hote = shell::CrochetsZone.Hotes[0]();
  ASSERT_TRUE(hote.Ouvrir);
  QWidget page;
  page.resize(1100, 600);
  hote.Initialiser();
  hote.Ouvrir(&page);
  page.show();
  // The main window normally fills in these sizes and classes. They must be set before
  // Dimensionner, which lays the page out from them.
  shell::Travail.Largeur = 1100;
  shell::Travail.Hauteur = 600;
  shell::Travail.ClasseLargeur = 4;
  shell::Travail.ClasseHauteur = 3;
  shell::Travail.EmplacementColonne = 3;
  hote.Dimensionner();
  QApplication::processEvents();
  TFicheAffichageDonneeMatiere* f = FicheAffichageDonneeMatiere;
  ASSERT_NE(f, nullptr);
  // The modes seen in this test are 1 for the list, 2 for the incompatibilities and 3 for the hour
  // accounts.
  EXPECT_EQ(DonneeMatiere.ModeCourant, 2) << "the incompatibilities at the first showing";
  EXPECT_EQ(shell::ZoneDonnees.GenreCourant, shell::kGenreMatieres);
  EXPECT_TRUE(f->BtnAffDonneeContrainte->isChecked());
  // The hour accounts are the teaching-services window's subjects view, as the program gives it.
  EXPECT_FALSE(f->BtnAffServices->isHidden());
  EXPECT_TRUE(f->BtnAffDonneeCursus->isHidden());
  ASSERT_NE(ListeMatieresOuverte(), nullptr);
  ASSERT_NE(FicheContraintesMatiere(), nullptr);
  // Selecting Sciences in the list shows its row beside it.
  TFicheListeMatieres* l = ListeMatieresOuverte();
  l->RestaurerSelectionMatieres({s});
  l->RafraichirListeMatieres(true);
  // The incompatibilities beside the list follow its selection through the host's refresh, so this
  // comes after the list has its selection back.
  hote.Rafraichir(true);
  QApplication::processEvents();
  EXPECT_EQ(FicheContraintesMatiere()->Lignes.size(), 1u);

  // With Sciences and Technologie selected, the creation row's pop-up: Xylographie and Yoga chosen
  // under their headings give the four pairs, each both ways.
  l->RestaurerSelectionMatieres({s, t});
  l->RafraichirListeMatieres(true);
  // Queued before AjouterDepuisCreation, which blocks on the pop-up until this lambda validates
  // it. The same order is needed for the cancelled pass below.
  ChoisirDansPopupMatieres({x, y}, "choix_matieres_incompatibles");
  EXPECT_TRUE(FicheContraintesMatiere()->AjouterDepuisCreation());
  EXPECT_EQ(controls::FicheSelection()->windowTitle(), platform::VersQString(TraduireCle("SupConstMati\xE8re2")));
  for (uint32_t a : {s, t})
    for (uint32_t b : {x, y}) {
      EXPECT_TRUE(MatieresLiees(a, b)) << a << " " << b;
      EXPECT_TRUE(MatieresLiees(b, a)) << b << " " << a;
    }
  EXPECT_EQ(FicheContraintesMatiere()->Lignes.size(), 6u) << "each subject itself, then X and Y";
  // Closed without a choice: nothing.
  ChoisirDansPopupMatieres({}, nullptr);
  EXPECT_FALSE(FicheContraintesMatiere()->AjouterDepuisCreation());
  QApplication::processEvents();
  Capturer(page, "hote_matieres_incompatibilites");

  // The list mode; the mode left is the next default.
  f->BtnAffDonneeEnListe->click();
  // The click lays the work area out from the main window, which the test has not.
  shell::Travail.Largeur = 1100;
  shell::Travail.Hauteur = 600;
  shell::Travail.ClasseLargeur = 4;
  shell::Travail.ClasseHauteur = 3;
  shell::Travail.EmplacementColonne = 3;
  hote.Dimensionner();
  QApplication::processEvents();
  EXPECT_EQ(DonneeMatiere.ModeCourant, 1);
  EXPECT_EQ(FicheContraintesMatiere(), nullptr);
  ASSERT_NE(ListeMatieresOuverte(), nullptr);
  // The list is asked for again rather than reached through l, because changing mode closes and
  // opens windows; the incompatibilities' one is already gone.
  TFicheListeMatieres* liste = ListeMatieresOuverte();
  EXPECT_TRUE(liste->LabelTitreMatieres->text().startsWith(QStringLiteral("Matières :")));
  // The rows and the font by the work area's classes, as every list.
  EXPECT_EQ(liste->ListeMatieres->Liste->DefaultRowHeight(), HauteurLigneListe(shell::Travail.ClasseHauteur));
  EXPECT_EQ(liste->ListeMatieres->Liste->font().pointSize(), TaillePoliceListe(shell::Travail.ClasseLargeur, false));
  // The creation chain: name, code, colour, identifier.
  const controls::TOrzStringList* l2 = liste->ListeMatieres->Liste;
  EXPECT_EQ(l2->OrdreSaisie(1), l2->NumeroColonne("ColMatiereLibelle"));
  EXPECT_EQ(l2->OrdreSaisie(2), l2->NumeroColonne("ColMatiereCode"));
  EXPECT_EQ(l2->OrdreSaisie(3), l2->NumeroColonne("ColMatiereCouleur"));
  EXPECT_EQ(l2->OrdreSaisie(4), l2->NumeroColonne("ColMatiereIdentifiant"));
  Capturer(page, "hote_matieres_liste");
  // A sort criterion of the screen or of the prints whose column is hidden falls back to the name.
  const uint8_t code = colonnes::IndiceColonneMatiere("ColMatiereCode");
  // Both criteria are put on the code while its column is still shown. AppliquerCatalogueMatieres,
  // called once the column is hidden, is what moves them back to the name.
  FixerCritereTriEcran(GenreTri::Matieres, code);
  FixerCritereTriImpression(GenreTri::Matieres, code);
  liste->ListeMatieres->AfficherColonne("ColMatiereCode", false);
  liste->AppliquerCatalogueMatieres(true);
  EXPECT_EQ(CritereTriEcran(GenreTri::Matieres), colonnes::IndiceColonneMatiere("ColMatiereLibelle"));
  EXPECT_EQ(CritereTriImpression(GenreTri::Matieres), colonnes::IndiceColonneMatiere("ColMatiereLibelle"));
  liste->ListeMatieres->AfficherColonne("ColMatiereCode", true);
  f->BtnAffServices->click();
  QApplication::processEvents();
  EXPECT_EQ(DonneeMatiere.ModeCourant, 3) << "the subjects' hour accounts";
  // Going back to the list before closing matters for the check below: the mode in use at Fermer,
  // 1, is the one kept as the default.
  f->BtnAffDonneeEnListe->click();
  QApplication::processEvents();
  hote.Fermer();
  EXPECT_EQ(DonneeMatiere.ModeParDefaut, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Codes chosen on other pages move the default mode.
  FixerModeParDefautMatiere(shell::kCodeGrilleDisponibilite);
  EXPECT_EQ(DonneeMatiere.ModeParDefaut, 2);
  // The default is already 2 from the previous call, and the timetable's code leaves it there.
  FixerModeParDefautMatiere(shell::kCodeEmploiDuTemps);
  EXPECT_EQ(DonneeMatiere.ModeParDefaut, 2);
  EXPECT_EQ(CodeDeModeMatiere(2), kCodeContraintesMatiere);
  EXPECT_EQ(CodeDeModeMatiere(3), shell::kCodeDecomptes);
  shell::Travail = travail;
}

}  // namespace
}  // namespace velcor::ecrans
