// The course list in the program as main wires it: its title counts, the cells of a split course,
// the sort fall-back, the reasons of failed courses, the edit guards, and the edits whose commands
// our test server on loopback captures; the placement detail, the headcount and grouping entries.
// The message box and the clock are the screen's, faked; the entry windows are driven as a user
// would, through their posted clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <set>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/ChoixSelection.h"
#include "controls/EcrSelec.h"
#include "controls/Fantome.h"
#include "controls/SaisieSurPlace.h"
#include "controls/SaisirMemo.h"
#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/FractionsCours.h"
#include "courses/MemosCours.h"
#include "courses/Matieres.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/TypologiesCours.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/CoursNonPlaces.h"
#include "screens/courses/DetailPlaceCours.h"
#include "screens/courses/ListeCours.h"
#include "screens/courses/ListeCoursRegles.h"
#include "screens/courses/SaisieEffectifCours.h"
#include "screens/courses/SupAffCours.h"
#include "screens/resources/TrisListes.h"
#include "screens/placement/FicheCalcul.h"
#include "shell/CommandesMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/peer/PairServeur.h"

namespace velcor::ecrans {
namespace {

using pair_essai::PairServeur;

// Each literal is split after \xE9 because a hexadecimal escape takes every hex digit that follows
// it: the d of "diter" and the digit 3 would otherwise become part of the escape. The two adjacent
// pieces are joined again by the compiler.
constexpr char kClePeutEditerEssai[] = "SupConstPeut_l\xE9" "diter_!4";
constexpr char kCleNonPlaceEssai[] = "SupConstNon_plac\xE9" "3";

// Runs the action on the entry field once a window's posted click has opened it.
// Once the selection pop-up shows, makes the row of `element` current (the caller's rows: its rank
// among `elements`; the candidates: the typology's row), saves a screenshot when asked, and
// validates it; `element` 0 closes it with Annuler.
void ValiderDansPopup(uint32_t element, const std::vector<uint32_t>& elements, const char* capture = nullptr) {
  // The timer is only queued here and fires once the pop-up's own event loop runs, so this helper
  // must be called before the call that opens the pop-up. The lambda copies elements, since a
  // caller may pass a temporary that is gone by then; capture is copied as a bare pointer and must
  // outlive the wait, as a string literal does.
  QTimer::singleShot(0, [element, elements, capture] {
    controls::TFicheSelection* f = controls::FicheSelection();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    if (capture != nullptr) {
      EXPECT_TRUE(f->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + QString::fromLatin1(capture)));
    }
    if (element == 0) {
      f->BoutonAnnulerClick();
      return;
    }
    // The rank counts from zero below the fixed rows. In the caller's rows, element 4 among
    // durations 1, 2, 3, 4 is at index 3. The selection table ranks from 1 and answers 0 for an
    // absent element, so subtracting 1 leaves -1 there, which the check below refuses.
    int32_t rang = -1;
    if (f->Genre == 0) {
      const auto it = std::find(elements.begin(), elements.end(), element);
      ASSERT_NE(it, elements.end());
      rang = static_cast<int32_t>(it - elements.begin());
    } else {
      rang = controls::TableSelection().RangElement(element) - 1;
    }
    ASSERT_GE(rang, 0);
    // The fixed rows come before the data in the list's numbering, so they are added to the rank.
    // The cell is made current first, then the click handler takes that choice, and only then is
    // it validated.
    f->ListeSelection->ChangerCelluleCourante(0, rang + f->ListeSelection->FixedRows(), true, true);
    f->ListeClic();
    f->BoutonValiderClick();
  });
}

// Looks every 5 ms for a visible entry field and queues itself again while it has tries left: with
// 200 tries that makes 201 looks, about one second. When the tries run out it stops without
// calling the action and without recording a failure. Like the other timer helpers it has to be
// queued before the window opens.
void QuandSaisieOuverte(const std::function<void(QWidget*)>& action, int essais = 200) {
  QTimer::singleShot(5, [action, essais] {
    QWidget* champ = controls::ChampSimpleCourant();
    if (champ != nullptr && champ->isVisible()) {
      action(champ);
    } else if (essais > 0) {
      QuandSaisieOuverte(action, essais - 1);
    }
  });
}

// Types the text into the open entry, validates it, then clicks the window's Valider.
template <class Fiche>
void TaperPuisValider(const std::string& texte, const std::function<void(Fiche&)>& avant = nullptr) {
  // The text and the callback are copied because the lambda runs later, inside the window's event
  // loop. The cast checks that the active modal window is of the type the test expects before a
  // key is typed. The callback comes before the typing, so it still sees the value the window
  // proposed.
  QuandSaisieOuverte([texte, avant](QWidget* champ) {
    auto* f = dynamic_cast<Fiche*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    if (avant) avant(*f);
    // Selecting everything first makes the typed text replace the proposed one instead of being
    // added to it. An empty text types no key, so Delete has to clear the selection.
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    if (texte.empty())
      QTest::keyClick(champ, Qt::Key_Delete);
    else
      QTest::keyClicks(champ, QString::fromLatin1(texte.c_str()));
    // Return closes the entry field, and the click on Valider is queued to come after that key has
    // been handled. The active window is looked up again at that moment rather than reusing f, so
    // nothing is clicked if the window has already closed.
    QTest::keyClick(champ, Qt::Key_Return);
    QTimer::singleShot(0, [] {
      if (auto* g = dynamic_cast<Fiche*>(QApplication::activeModalWidget())) g->BtnValider->Click();
    });
  });
}

// Fixture for the course list over the program's base. It builds small records, opens the list in
// a page of its own and puts back the two globals its tests change. The record helpers leave the
// table on the record they made or changed, and many tests read that current record straight away.
class ListeCoursProgramme : public essai::BaseProgramme {
 protected:
  // The globals are saved after the base class has set the program up, so TearDown gives back the
  // values it left. Edits need the modification mode. The faked message box answers 6, which is
  // Yes; a test that wants No sets 7.
  void SetUp() override {
    BaseProgramme::SetUp();
    etats_ = EtatsCoursProteges;
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    reponseMessage = 6;
  }
  // The list is deleted before the page that shows it, so the page has no child left to delete a
  // second time. Both steps accept a test that never opened the list: the form is looked up and
  // page_ is still null. The globals go back before the base class takes the program down.
  void TearDown() override {
    if (auto* f = FicheListeCours()) delete f;
    delete page_;
    EtatsCoursProteges = etats_;
    reseau::ModeAccesCourant = mode_;
    BaseProgramme::TearDown();
  }
  uint32_t Ressource(uint8_t genre, const char* nom, int32_t ident) { return BaseProgramme::Ressource(genre, nom, ident); }
  // Builds the stored form of a grouping in the table's own buffer: a length byte, then the
  // characters, so "G1" gives 2, 'G', '1'. The buffer is cleared first because it may still hold
  // an earlier record. The conversion to memory comes before the insertion, and the result is the
  // record number, not ident.
  uint32_t Regroupement(const char* nom, int32_t ident) {
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[kEmplacementRegroupementsCours]);
    auto* o = static_cast<uint8_t*>(d->TamponStocke);
    std::memset(o, 0, static_cast<size_t>(d->TailleStockee));
    o[0] = static_cast<uint8_t>(std::strlen(nom));
    std::memcpy(o + 1, nom, std::strlen(nom));
    EXPECT_TRUE(d->StockeVersMemoire(o, *d->VariableTable, ident, kOperationInsertion));
    EXPECT_TRUE(XiInserer(*d->VariableTable));
    return XiNumeroCourant(TableRegroupementsCours);
  }
  // Starts every course as still to be placed. A test that needs another state, flag or week set
  // changes it afterwards through Modifier. The result is the record number, while ident is the
  // identifier that the commands to the server carry.
  uint32_t Cours(int32_t ident, uint8_t genre = kGenreCoursSimple, uint32_t duree = 1) {
    return BaseProgramme::Cours(ident, genre, kEtatAPlacer, duree);
  }
  // The change works on the table's current record and is lost unless XiModifier writes it back.
  // The table stays on this course afterwards, which callers rely on when they next ask for a cell
  // or a failure reason without naming a course.
  void Modifier(uint32_t cours, const std::function<void(TypeCours&)>& changer) {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    changer(*TableCours);
    XiModifier(TableCours);
  }
  // The whole current record is replaced by a fresh structure, so no field of a previously read
  // weighting can slip into the new one. Ident is what commands send; the returned record number
  // is what courses and pop-ups refer to.
  uint32_t Ponderation(int32_t ident, uint32_t valeur) {
    TypePonderation p;
    p.Ident = ident;
    p.Valeur = valeur;
    *TablePonderations = p;
    EXPECT_TRUE(XiInserer(TablePonderations));
    return XiNumeroCourant(TablePonderations);
  }
  // The name is stored as a length byte followed by its characters, so it must fit the Nom field.
  // A structure of 0 means none, which is what keeps a typology out of the restricted chooser; 2
  // stands for parts.
  uint32_t Typologie(int32_t ident, const char* nom, uint8_t structure, uint32_t couleur) {
    TypeTypologieCours t;
    t.Ident = ident;
    t.Couleur = couleur;
    t.Nom[0] = static_cast<uint8_t>(std::strlen(nom));
    std::memcpy(t.Nom + 1, nom, std::strlen(nom));
    t.Duree = 2;
    t.Structure = structure;
    *TableTypologiesCours = t;
    EXPECT_TRUE(XiInserer(TableTypologiesCours));
    return XiNumeroCourant(TableTypologiesCours);
  }
  void Selectionner(std::initializer_list<uint32_t> cours) {
    TListeCours l;
    for (uint32_t c : cours) l.Ajouter(c);
    SelectionnerListeCours(l, true);
  }
  // A whole course of two fractions of durations 1 and 2.
  void CoursFractionne(uint32_t& entier, uint32_t& f1, uint32_t& f2) {
    // Identifiers 300, 301 and 302 are taken by this helper, so a test calls it once and numbers
    // its other courses differently. Results come back through references because the ASSERT
    // macros can only be used in a function returning void.
    entier = Cours(300, kGenreCoursEntier);
    f1 = Cours(301, kGenreFraction, 1);
    f2 = Cours(302, kGenreFraction, 2);
    ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
    ASSERT_TRUE(LierFractionAuCoursEntier(entier, f2));
  }
  // The list, shown in a page of the data window's size.
  TFicheListeCours* OuvrirListe() {
    // The page gets its size before the list is shown, so the title is first laid out over 1000
    // pixels. page_ remembers a single page, the one TearDown deletes, so a test opens the list
    // once. Callers check the returned form for null.
    page_ = new QWidget();
    page_->resize(1000, 360);
    AfficherListeCours(page_);
    page_->show();
    return FicheListeCours();
  }

  // Values of EtatsCoursProteges and of the access mode as SetUp found them, and the page holding
  // the list, null until OuvrirListe.
  uint8_t etats_ = 0, mode_ = 0;
  QWidget* page_ = nullptr;
};

// Checks the title's wording on given counts, then the counting itself on four courses, then the
// eye picture beside the duration label. The counts are, in order, the allowed courses, those in
// the working weeks and those extracted; {3, 2, 1} reads "1 / 2   (3)".
TEST_F(ListeCoursProgramme, TheTitleCountsExtractedOverWorkingWeeksOverAllowed) {
  struct Cas {
    int32_t tous, dansSemaines, extraits;
    std::string attendu, court;
  };
  const std::string cours = TraduireCle("SupConstCours1");
  const Cas cas[] = {
      {0, 0, 0, TraduireCle("EcrCoursAucunCoursCree"), "0/0"},
      {3, 2, 0, TraduireCle("EcrCoursAucunCoursExtraitSur") + " 3.", "0/3"},
      {3, 2, 1, cours + " : 1 / 2   (3)", cours + " : 1 / 2   (3)"},
  };
  // With no course created the short form is 0/0, and with none extracted it is 0 over the allowed
  // courses, 3 here, not over the 2 in the weeks. Once a course is extracted the short and long
  // forms are the same.
  for (const Cas& c : cas) {
    ComptesListeCours comptes{c.tous, c.dansSemaines, c.extraits};
    EXPECT_EQ(TexteLabelTitreListeCours(comptes, false), c.attendu);
    EXPECT_EQ(TexteLabelTitreListeCours(comptes, true), c.court);
  }
  // Counted from the table: a hidden course is not allowed, one outside the weeks is not in them.
  Cours(10);
  // Course 10 counts everywhere. Course 11 is out of the extraction but still allowed and in the
  // weeks. Course 12 is outside the weeks, so it is allowed only, even though it is still marked
  // as extracted. Course 13 is not visible and counts nowhere. That gives 3, 2 and 1.
  Modifier(Cours(11), [](TypeCours& c) { c.DansExtraction = 0; });
  Modifier(Cours(12), [](TypeCours& c) { c.DansPeriode = 0; });
  Modifier(Cours(13), [](TypeCours& c) { c.Visible = 0; });
  const ComptesListeCours lu = CompterCoursListe();
  EXPECT_EQ(lu.Tous, 3);
  EXPECT_EQ(lu.DansSemaines, 2);
  EXPECT_EQ(lu.Extraits, 1);
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  // The row count includes the fixed rows, so they are taken off before comparing with the single
  // extracted course.
  EXPECT_EQ(liste->ListeCours->RowCount() - liste->ListeCours->FixedRows(), 1);
  EXPECT_EQ(liste->LabelTitreCours->text().toStdString(), TexteTitreListeCours(lu));
  // The eye follows the title while the lists hold only the visible data.
  EXPECT_FALSE(liste->ImageOeil->isVisibleTo(liste));
  // Changing the option does not redraw anything by itself: the title has to be refreshed, and the
  // pending events handled, before visibility and positions are read. The option is a global, so
  // it is put back to 0 below.
  OptionDonneesVisibles = 1;
  liste->MettreAJourTitre();
  QApplication::processEvents();
  EXPECT_TRUE(liste->ImageOeil->isVisibleTo(liste));
  EXPECT_EQ(liste->ImageOeil->toolTip().toStdString(), platform::VersQString(TraduireCle("SupConstReductionContenuListesActive")).toStdString());
  EXPECT_EQ(liste->LabelTitreDuree->text().toStdString(), platform::VersQString(TraduireCle("SupConstDur\xE9" "e")).toStdString());
  EXPECT_EQ(liste->ImageOeil->x() - (liste->LabelTitreDuree->x() + liste->LabelTitreDuree->width()), 4)
      << "right after the \"Dur\xE9" "e\" label, its picture one pixel in";
  EXPECT_TRUE(liste->PanelTitreCours->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/liste_cours_titre_oeil.png")));
  OptionDonneesVisibles = 0;
  liste->MettreAJourTitre();
  EXPECT_FALSE(liste->ImageOeil->isVisibleTo(liste));
}

// Checks the layout rule on its own with an artificial text measure, which makes each limit exact
// to the pixel, then watches the same behaviour in a real window that is narrowed and widened
// again.
TEST_F(ListeCoursProgramme, ATitleThatDoesNotFitHidesTheCounterAndTheSentenceShortens) {
  // Ten pixels a character.
  const auto largeur = [](const std::string& t) { return static_cast<int32_t>(t.size()) * 10; };
  const std::string titre = TexteTitreListeCours({3, 2, 1});
  const std::string aucun = TraduireCle("EcrCoursAucunCoursExtraitSur") + " 3.";
  struct Cas {
    const char* nom;
    ComptesListeCours comptes;
    int32_t place, texteCompteur;
    bool compteur;
    int32_t largeurCompteur;
    std::string texte;
  };
  // A title exactly as wide as its room still fits; one pixel less changes the layout. With
  // courses extracted the counter then goes and the text stays whole, while with none extracted
  // the counter stays and the sentence shortens. The counter is 40 wide for a text of 7, and 45
  // for a text of 35, ten more than the text.
  const Cas cas[] = {
      {"room for the title", {3, 2, 1}, largeur(titre), 7, true, 40, titre},
      {"a wide counter", {3, 2, 1}, largeur(titre), 35, true, 45, titre},
      {"the title cut", {3, 2, 1}, largeur(titre) - 1, 7, false, 0, titre},
      {"none extracted", {3, 2, 0}, largeur(aucun), 7, true, 40, aucun},
      {"none extracted, short", {3, 2, 0}, largeur(aucun) - 1, 7, true, 40, "0/3"},
      {"none created, short", {0, 0, 0}, largeur(TexteTitreListeCours({0, 0, 0})), 7, true, 40, "0/0"},
  };
  for (const Cas& c : cas) {
    const TitreListeCoursDispose d = DisposerTitreListeCours(c.comptes, c.place, c.texteCompteur, largeur);
    EXPECT_EQ(d.CompteurVisible, c.compteur) << c.nom;
    // A hidden counter has no meaningful width; the 0 in its case is only a filler and is not
    // compared.
    if (c.compteur) {
      EXPECT_EQ(d.LargeurCompteur, c.largeurCompteur) << c.nom;
    }
    EXPECT_EQ(d.Texte, c.texte) << c.nom;
  }
  // In the window: narrowed, the counter goes and the column button comes first.
  Cours(10);
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(liste->TitreSelectionListeCours->isVisibleTo(liste));
  EXPECT_GT(liste->SButtonEditerColonnesCours->x(), liste->TitreSelectionListeCours->x());
  // The list is given the narrowed page's rectangle explicitly, and the events are handled before
  // reading positions. At 150 pixels the counter disappears and the column button moves to the
  // left edge. Widening again shows that the hiding is not permanent.
  page_->resize(150, 360);
  liste->setGeometry(page_->rect());
  QApplication::processEvents();
  EXPECT_FALSE(liste->TitreSelectionListeCours->isVisibleTo(liste));
  EXPECT_EQ(liste->SButtonEditerColonnesCours->x(), 0);
  EXPECT_EQ(liste->LabelTitreCours->text().toStdString(), platform::VersQString(TexteTitreListeCours(CompterCoursListe())).toStdString());
  page_->resize(1000, 360);
  liste->setGeometry(page_->rect());
  QApplication::processEvents();
  EXPECT_TRUE(liste->TitreSelectionListeCours->isVisibleTo(liste));
}

// Follows the duration cell of a split course while its fractions last 1 and 2 slots, then while
// both last 1. The cell function reads the current course, so each check first moves the table to
// the row it is about.
TEST_F(ListeCoursProgramme, ASplitCourseWhoseFractionsDifferShowsTheirValuesOnTheFractionRows) {
  uint32_t entier = 0, f1 = 0, f2 = 0;
  CoursFractionne(entier, f1, f2);
  // The difference flag does not decide the duration text alone: it stays set to the end of this
  // test, yet the whole course shows its duration again as soon as both fractions last the same.
  Modifier(entier, [](TypeCours& c) { c.DifferencesFractions = kDifferenceDureeMatiereRessources; });
  Modifier(f1, [](TypeCours& c) { c.Etat = kEtatEchec; });
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  const CelluleCours e = CelluleListeCours("ColCoursDuree", false);
  EXPECT_TRUE(e.Texte.empty()) << "the durations differ: the whole course shows none";
  EXPECT_TRUE(e.Italique);
  EXPECT_EQ(e.Fond, 0x5913EA) << "its fractions differ in duration";
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  const CelluleCours a = CelluleListeCours("ColCoursDuree", false);
  EXPECT_FALSE(a.Texte.empty());
  EXPECT_EQ(a.Fond, 0xE8B753);
  EXPECT_EQ(a.Decalage, 10);
  EXPECT_EQ(CelluleListeCours("ColCoursMatiere", false).Fond, kFondFraction);
  // Colours are held in blue, green, red order, so 255 is pure red and 0xFF0000 pure blue. The
  // fraction's state chooses the text colour: f1 was set to failed above, while f2 keeps the state
  // to be placed that every new course has.
  EXPECT_EQ(a.CouleurTexte, 255) << "a failed fraction is red";
  ASSERT_TRUE(XiAllerA(TableCours, f2));
  const CelluleCours b = CelluleListeCours("ColCoursDuree", false);
  EXPECT_NE(b.Texte, a.Texte);
  EXPECT_EQ(b.CouleurTexte, 0xFF0000) << "a fraction to place is blue";
  EXPECT_TRUE(CelluleListeCours("ColCoursRegroupement", false).Texte.empty()) << "fraction rows are only filled";
  // Once both last the same, the whole course shows it and the fractions none.
  Modifier(f2, [](TypeCours& c) { c.Duree = 1; });
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_FALSE(CelluleListeCours("ColCoursDuree", false).Texte.empty());
  ASSERT_TRUE(XiAllerA(TableCours, f2));
  EXPECT_TRUE(CelluleListeCours("ColCoursDuree", false).Texte.empty());
  // A named grouping on the list sorted by grouping: white and bold on its stored colour.
  const uint32_t g = Regroupement("G1", 77);
  // The course refers to its grouping by record number, not by identifier 77. The grouping's
  // colour fills the cell only when the second argument says that the list is sorted by grouping;
  // otherwise the background is -1, meaning that the cell sets none.
  const uint32_t simple = Cours(20);
  Modifier(simple, [g](TypeCours& c) {
    c.Regroupement = g;
    c.CouleurRegroupement = kCouleurRegroupementB;
  });
  const CelluleCours r = CelluleListeCours("ColCoursRegroupement", true);
  EXPECT_EQ(r.Texte, "G1");
  EXPECT_EQ(r.Fond, kCouleurRegroupementB);
  EXPECT_TRUE(r.Gras);
  EXPECT_EQ(CelluleListeCours("ColCoursRegroupement", false).Fond, -1);
  // The list with the split course: a screenshot to look at.
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(page_->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/liste_cours.png")));
}

// Checks two cells that are worked out from a course's rooms: whether their places together hold
// the headcount, and which site they are on. Sites are ranked by name, so Nord has rank 1 although
// Sud was created first.
TEST_F(ListeCoursProgramme, TheRoomsCellMarksRoomsTooSmallAndTheSiteCellNamesRoomsOnDifferentSites) {
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Sud", 0x00FF00));
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 0x0000FF));
  const uint32_t nord = SitesDeLaBase().SiteDeRang(1), sud = SitesDeLaBase().SiteDeRang(2);
  // Relies on the resource helper leaving the new room as the current record. For a room,
  // EffectifSaisi is its number of places.
  const auto salle = [&](const char* nom, int32_t ident, int32_t places, uint32_t site) {
    const uint32_t r = Ressource(kGenreSalle, nom, ident);
    TableRessources->EffectifSaisi = places;
    TableRessources->Salle.Site = site;
    XiModifier(TableRessources);
    return r;
  };
  const uint32_t b12 = salle("B12", 560, 20, nord), c3 = salle("C3", 561, 15, sud), d1 = salle("D1", 562, 40, nord);
  const uint32_t entier = Cours(300, kGenreCoursEntier);
  struct Cas {
    const char* nom;
    std::vector<uint32_t> salles;
    int32_t effectif;
    bool inferieur;
    std::string site;
    uint32_t carre;  // the site whose square is drawn, 0 none
  };
  const std::string incoherents = TraduireCle("EcrCoursAffSiteAucunAvecIncoh\xE9rence");
  // Places are added up over the course's rooms: B12 alone has 20 for 30 pupils and is too small,
  // while B12 and C3 have 20 + 15 = 35 and are enough. A headcount of 0 never marks the rooms. B12
  // is on Nord and C3 on Sud, so that case names the rooms instead of a site and draws no square.
  const Cas cas[] = {
      {"too small", {b12}, 30, true, "Nord", nord},
      {"large enough", {d1}, 30, false, "Nord", nord},
      {"two rooms hold it together", {b12, c3}, 30, false, incoherents + " <<B12, C3>>", 0},
      {"no headcount", {b12}, 0, false, "Nord", nord},
  };
  int32_t ident = 20;
  for (const Cas& c : cas) {
    const uint32_t cours = Cours(ident++);
    // The course is left without a site of its own, so that the site cell has to take it from the
    // rooms linked just below.
    Modifier(cours, [&](TypeCours& k) {
      k.Effectif = c.effectif;
      k.Site = TSites::SiteNonDefini();
    });
    // ident has already moved on here, so the first course, 20, passes 16 * 21 = 336 and the next
    // one 352. Each course's links therefore start from a number of their own.
    LierCours(cours, c.salles, "[1..4]", 16 * ident);
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    const CelluleCours salles = CelluleListeCours("ColCoursSalle", false);
    EXPECT_EQ(salles.Inferieur, c.inferieur) << c.nom;
    EXPECT_EQ(salles.Decalage, 13) << "the rooms start after the marker's room";
    const CelluleCours site = CelluleListeCours("ColCoursSite", false);
    EXPECT_EQ(site.Texte, c.site) << c.nom;
    EXPECT_EQ(site.Site, c.carre) << c.nom;
  }
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_FALSE(CelluleListeCours("ColCoursSalle", false).Inferieur) << "a whole course is judged by its fractions' rows";
  // Drawn: the marker before the rooms, the site after its square.
  SitesDeLaBase().FixerGestionSitesActive(1, true);
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(page_->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/liste_cours_salles_sites.png")));
  SitesDeLaBase().FixerGestionSitesActive(0, true);
}

// A room moved to another site: a course without a site of its own sorts by its rooms' site, so its
// key follows at once, as keyed alone on the new site, and the course is redrawn.
TEST_F(ListeCoursProgramme, ARoomMovedToAnotherSiteGivesItsCoursesTheirNewSiteKey) {
  // The key is first computed with the room on Sud. The room is then moved to Nord, and the test
  // checks that the course's stored key changed without a new sort. Criterion 16 is the one that
  // orders courses by site.
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Sud", 0x00FF00));
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 0x0000FF));
  const uint32_t nord = SitesDeLaBase().SiteDeRang(1), sud = SitesDeLaBase().SiteDeRang(2);
  const uint32_t salle = Ressource(kGenreSalle, "B12", 560);
  TableRessources->Salle.Site = sud;
  XiModifier(TableRessources);
  const uint32_t cours = Cours(20);
  Modifier(cours, [](TypeCours& k) { k.Site = TSites::SiteNonDefini(); });
  LierCours(cours, {salle});
  // The chosen criterion outlives this test, so it is kept here and put back on the last line.
  const uint8_t critere = CritereTriEcran(GenreTri::Cours, 0);
  FixerCritereTriEcran(GenreTri::Cours, 16);
  uint8_t attente = 2;
  TrierCours(attente, 0, false, false, false);
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  const int32_t avant = TableCours->ClesTri[0];
  // Emptied just before the room moves, so that finding the course in the set afterwards can only
  // be the effect of that move.
  EnsembleVider(CoursARedessiner);
  ASSERT_TRUE(XiAllerA(TableRessources, salle));
  // The site change applies to the current resource, hence the move to the room just before it.
  // The course is then read again, because its key in the table may have changed since avant was
  // taken.
  ASSERT_TRUE(ModifierSiteRessource(nord));
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  EXPECT_NE(TableCours->ClesTri[0], avant);
  EXPECT_EQ(TableCours->ClesTri[0], CleTriCours(16, 1));
  int32_t position = 0;
  EXPECT_TRUE(EnsembleChercher(cours, CoursARedessiner, position));
  FixerCritereTriEcran(GenreTri::Cours, critere);
}

// The sample school with one class's courses extracted: the calculation window's run displaces
// courses of other classes, which join the extraction; the list then counts and shows them all.
TEST_F(ListeCoursProgramme, AfterACalculationTheListCountsTheCoursesTheRunBroughtIntoTheExtraction) {
  ConnecterSuperviseur();
  ASSERT_TRUE(LireBaseFichiers(VELCOR_EXEMPLE));
  // Every course is made visible and put in the working period, so that from here on the counts
  // depend on the extraction alone.
  for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0)) {
    TableCours->Visible = TableCours->DansPeriode = 1;
    XiModifier(TableCours);
  }
  // The walk stops at the first class with this name. Zero serves as "not found" and is refused
  // below, so a sample without the class fails here rather than extracting nothing.
  uint32_t classe = 0;
  for (bool ok = XiPremier(TableRessources, 0); ok && classe == 0; ok = XiSuivant(TableRessources, 0))
    if (TableRessources->Genre == kGenreClasse && texte_court::Lire(TableRessources->Nom, kLongueurNom) == "5e E")
      classe = XiNumeroCourant(TableRessources);
  ASSERT_NE(classe, 0u);
  // The class's courses are found through the links, not through the courses themselves; a course
  // linked twice to the class would appear twice in this list.
  std::vector<uint32_t> cours;
  for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiSuivant(TableRelationsCours, 0))
    if (TableRelationsCours->Ressource == classe) cours.push_back(TableRelationsCours->Cours);
  ExtraireSelectionCours(cours);
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  const auto lignes = [&] { return liste->ListeCours->RowCount() - liste->ListeCours->FixedRows(); };
  const int32_t avant = CompterCoursListe().Extraits;
  ASSERT_EQ(lignes(), avant);
  TFicheCalcul* calcul = OuvrirFicheCalcul(false);
  ASSERT_NE(calcul, nullptr);
  // The button's handler is called directly and the pending events are handled before counting, so
  // that the list can take in the changes of the run. The growth checked below depends on the
  // sample: the run must displace at least one course from outside the extraction.
  calcul->BoutonLancerCalculClick();
  QApplication::processEvents();
  const ComptesListeCours apres = CompterCoursListe();
  EXPECT_GT(apres.Extraits, avant) << "the run displaced courses of other classes";
  EXPECT_EQ(lignes(), apres.Extraits);
  EXPECT_EQ(liste->LabelTitreCours->text().toStdString(), platform::VersQString(TexteTitreListeCours(apres)).toStdString());
  delete calcul;
  DeconnecterSuperviseur();
}

// Checks which sort criterion the course list takes when the wanted one has no column, given the
// other criterion already in use.
TEST_F(ListeCoursProgramme, ACriterionWhoseColumnIsMissingFallsBackToSubjectsOrTeachers) {
  // The returned function holds its own vector, because the storage behind an initializer list
  // does not outlive the call that received it.
  const auto presentes = [](std::initializer_list<uint8_t> c) {
    std::vector<uint8_t> v(c);
    return [v](uint8_t x) { return std::find(v.begin(), v.end(), x) != v.end(); };
  };
  struct Cas {
    uint8_t critere, autre, attendu;
  };
  // Criterion 5 (dates) has its column, 17 (headcount) not.
  const Cas cas[] = {{5, 13, 5}, {17, 1, 12}, {17, 13, 12}, {17, 12, 13}, {12, 13, 12}};
  for (const Cas& c : cas)
    EXPECT_EQ(CritereListeCoursAvecRepli(c.critere, c.autre, presentes({5, 12, 13})), c.attendu)
        << int(c.critere) << " with " << int(c.autre);
}

// Checks the sentence built from a failed course's stored reason and, for reasons 3 and 4, the
// name of the resource concerned. The expected sentences are French texts in Latin-1 bytes.
TEST_F(ListeCoursProgramme, AFailedCourseTellsWhyPlacementFoundNoSolution) {
  const uint32_t salle = Ressource(kGenreSalle, "B12", 560);
  const uint32_t classe = Ressource(kGenreClasse, "3A", 561);
  struct Cas {
    uint8_t etat, raison;
    uint32_t ressource;
    std::string attendu;
  };
  // Reason 1 joins two translated texts with a space, and reason 2 needs no resource. Reason 0
  // gives no text. The last case shows that the state comes first: a stored reason and room say
  // nothing while the course is only waiting to be placed.
  const Cas cas[] = {
      {kEtatEchec, 1, 0, TraduireCle("EcrCoursAucuneSolutionRaison1") + " " + TraduireCle("EcrCoursAucuneSolutionRaison2")},
      {kEtatEchec, 2, 0, "Aucune plage libre ne peut contenir le cours."},
      {kEtatEchec, 3, salle, "Pas assez de places disponibles pour la salle B12."},
      {kEtatEchec, 4, classe, "Le maximum d'heures par semaine de la classe 3A serait d\xE9pass\xE9."},
      {kEtatEchec, 0, 0, ""},
      {kEtatAPlacer, 3, salle, ""},
  };
  const uint32_t c = Cours(30);
  // One course is reused for all cases, so each case sets all three fields again. The reason is
  // read from the current course, which Modifier has just left in place.
  for (const Cas& k : cas) {
    Modifier(c, [&k](TypeCours& x) {
      x.Etat = k.etat;
      x.CauseEchec = k.raison;
      x.RessourceEchec = k.ressource;
    });
    EXPECT_EQ(RaisonAucuneSolution(), k.attendu) << int(k.raison);
  }
  // Reason 1 marks the state cell red, the others green.
  Modifier(c, [](TypeCours& x) {
    x.Etat = kEtatEchec;
    x.CauseEchec = 1;
  });
  EXPECT_EQ(CelluleListeCours("ColCoursEtat", false).ImageSecondaire, ImageCelluleCours::InfoRouge);
  Modifier(c, [](TypeCours& x) { x.CauseEchec = 2; });
  EXPECT_EQ(CelluleListeCours("ColCoursEtat", false).ImageSecondaire, ImageCelluleCours::InfoVerte);
}

// Tries to edit cells that must refuse and checks three things for each: the answer is false, the
// message is the right one or absent, and no request has reached the test server by the end.
TEST_F(ListeCoursProgramme, TheGuardsRefuseEditsWithTheirMessagesAndSendNothing) {
  uint32_t entier = 0, f1 = 0, f2 = 0;
  CoursFractionne(entier, f1, f2);
  const uint32_t verrouille = Cours(40);
  Modifier(verrouille, [](TypeCours& c) { c.Etat = kEtatVerrouille; });
  const uint32_t protege = Cours(41);
  // The owner is a length byte and three characters, which makes the four bytes copied. Together
  // with the protection level it gives the refusal that names XYZ.
  Modifier(protege, [](TypeCours& c) {
    c.NiveauProtection = 1;
    std::memcpy(c.Proprietaire, "\x03XYZ", 4);
  });
  // Protection applies only to the states listed in this global, so it is set to its default
  // rather than left to whatever ran before. TearDown puts the earlier value back.
  EtatsCoursProteges = kEtatsCoursProtegesDefaut;
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  VersLePair();
  struct Cas {
    uint32_t cours;
    const char* colonne;
    std::string message;  // empty: refused silently
  };
  const Cas cas[] = {
      {verrouille, "ColCoursDuree",
       TraduireCle("EcrCoursPasEditerCoursVerouille") + "\n" + TraduireCle("EcrCoursIlVousFaudraDeverouiller")},
      {protege, "ColCoursEff",
       TraduireCle("EcrCoursAccesProtege") + " XYZ " + TraduireCle(kClePeutEditerEssai)},
      {protege, "ColCoursRegroupement",
       TraduireCle("EcrCoursAccesProtege") + " XYZ " + TraduireCle(kClePeutEditerEssai)},
      {f1, "ColCoursRegroupement", ""},
      {f1, "ColCoursMobile", ""},
      {entier, "ColCoursEtat", ""},
      {f1, "ColCoursMatiere", ""},
      {protege, "ColCoursTypologie",
       TraduireCle("EcrCoursAccesProtege") + " XYZ " + TraduireCle(kClePeutEditerEssai)},
      {protege, "ColCoursPond",
       TraduireCle("EcrCoursAccesProtege") + " XYZ " + TraduireCle(kClePeutEditerEssai)},
      {protege, "ColCoursSite",
       TraduireCle("EcrCoursAccesProtege") + " XYZ " + TraduireCle(kClePeutEditerEssai)},
  };
  // The messages are cleared for each case, so none is inherited from the one before. Row 0 is not
  // a course row, hence the strict comparison. The call to front in the failure text is safe for
  // an empty list, since gtest evaluates that text only when the check fails.
  for (const Cas& c : cas) {
    messages.clear();
    const int32_t ligne = liste->LigneDuCours(c.cours);
    ASSERT_GT(ligne, 0);
    EXPECT_FALSE(liste->EditerCellule(c.colonne, ligne)) << c.colonne;
    if (c.message.empty())
      EXPECT_TRUE(messages.empty()) << c.colonne << ": " << messages.front();
    else
      EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.colonne;
  }
  EXPECT_TRUE(requetes.empty());
  // In consultation nothing is edited.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_FALSE(liste->EditerCellule("ColCoursEff", liste->LigneDuCours(f2)));
  EXPECT_TRUE(requetes.empty());
}

// A course row held down shows the deletion ghost and asks nothing, however long the hand stays
// (a slow click, or a press whose release comes late); the question comes when the ghost is dropped
// outside the list, or with the Delete key, and never when it is dropped back on the list.
TEST_F(ListeCoursProgramme, AHeldRowAsksNothingUntilItsGhostIsDroppedOutsideTheList) {
  // Two gestures start from the same row: the first is released on the list and must ask nothing,
  // the second outside it and must ask once. The Delete key is tried last, and the answer No keeps
  // the course throughout.
  const uint32_t cours = Cours(102);
  Cours(204);
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  auto* grille = static_cast<controls::TOrzCustomList*>(liste->ListeCours->Liste);
  QWidget* vue = grille->viewport();
  const int32_t ligne = liste->LigneDuCours(cours);
  ASSERT_GT(ligne, 0);
  // The press falls in the middle of a real cell of the row, so it does not depend on row heights
  // or column widths. The outside point keeps the same horizontal position, 40 pixels below the
  // grid's bottom edge.
  const platform::TRect r = grille->RectangleCellule(1, ligne);
  const QPoint presse((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  const QPoint dehors(presse.x(), grille->height() + 40);
  const std::string question = TraduireCle("SupConstVoulez-vous_supprimer3");
  reponseMessage = 7;  // "Non": nothing is deleted
  struct Cas {
    QPoint lache;
    bool question;
  };
  for (const Cas& c : {Cas{presse, false}, Cas{dehors, true}}) {
    messages.clear();
    QTest::mousePress(vue, Qt::LeftButton, Qt::NoModifier, presse);
    // Keeps the button down with events running, long enough for the ghost to appear. No message
    // may have come by then, which shows that time alone never raises the question.
    QTest::qWait(600);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NE(controls::Fantome, nullptr);
    EXPECT_TRUE(controls::Fantome->isVisible());
    QTest::mouseMove(vue, c.lache);
    QTest::mouseRelease(vue, Qt::LeftButton, Qt::NoModifier, c.lache);
    if (c.question) {
      ASSERT_EQ(messages.size(), 1u);
      // Searching backwards from position 0 can only match at the very start, so this tests that
      // the message begins with the question, whatever follows it.
      EXPECT_EQ(messages[0].rfind(question, 0), 0u) << messages[0];
    } else {
      EXPECT_TRUE(messages.empty()) << messages.front();
    }
  }
  messages.clear();
  QTest::keyClick(grille, Qt::Key_Delete);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind(question, 0), 0u) << messages[0];
  EXPECT_TRUE(XiAllerA(TableCours, cours)) << "answered No: the course stays";
}

// Goes through the grouping, headcount and subject edits and compares the captured commands by
// their code. The bodies carry the server's identifiers, not record numbers, so the tests look for
// values such as 77 in their four-byte form.
TEST_F(ListeCoursProgramme, EditsInTheListSendTheirCourseCommands) {
  const uint32_t g = Regroupement("G1", 77);
  const uint32_t a = Cours(102), b = Cours(204);
  Modifier(a, [g](TypeCours& c) { c.Regroupement = g; });
  const uint32_t entier = Cours(300, kGenreCoursEntier);
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  // Both numbers of the new subject are read while it is still the current record: the record
  // number picks its row in the pop-up, the identifier is what the command must contain.
  const int32_t identMatiere = TableMatieres->Identifiant;
  const uint32_t maths = XiNumeroCourant(TableMatieres);
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  VersLePair();
  // The grouping window: the same name validated for one course is not worth applying; for two
  // courses it is.
  std::string nom;
  // The second argument is the number of courses concerned. With one course, validating its
  // present name answers false and leaves the result empty. With two, the same name is accepted,
  // since the second course may have another grouping.
  TaperPuisValider<TFicheSaisieGroupementCours>("G1");
  EXPECT_FALSE(SaisirNomRegroupement("G1", 1, nom));
  EXPECT_TRUE(nom.empty());
  TaperPuisValider<TFicheSaisieGroupementCours>("G1", [](TFicheSaisieGroupementCours& f) {
    EXPECT_EQ(f.Nom, "G1") << "the first course's grouping is proposed";
    EXPECT_TRUE(f.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/saisie_groupement_cours.png")));
  });
  EXPECT_TRUE(SaisirNomRegroupement("G1", 2, nom));
  EXPECT_EQ(nom, "G1");
  EXPECT_TRUE(requetes.empty());
  // The grouping cell of a course without one: the name typed is set on it.
  TaperPuisValider<TFicheSaisieGroupementCours>("G1");
  // Course b has no grouping, so giving it G1 is a real change. The name typed matches an existing
  // grouping, and the command ends with that grouping's identifier, 77.
  EXPECT_TRUE(EditerRegroupementCoursListe(b, 1));
  ASSERT_EQ(Commandes(0x80190218u).size(), 1u);
  EXPECT_EQ(Commandes(0x80190218u)[0].substr(Commandes(0x80190218u)[0].size() - 4), essai::Int32Octets(77));
  // The headcount typed in the cell.
  TaperPuisValider<TFicheSaisieEffectifCours>("25");
  EXPECT_TRUE(EditerEffectifCoursListe(b));
  ASSERT_EQ(Commandes(0x80190216u).size(), 1u);
  EXPECT_EQ(Commandes(0x80190216u)[0].substr(Commandes(0x80190216u)[0].size() - 4), essai::Int32Octets(25));
  // The subject of a split course's whole course, chosen in the subject pop-up (its one rubric open).
  ValiderDansPopup(maths, {}, "choix_matiere_liste_cours.png");
  // No rows are passed to the helper because this pop-up's rows are found through the selection
  // table. The identifier is searched anywhere in the body, so the check does not depend on its
  // position.
  EXPECT_TRUE(liste->EditerCellule("ColCoursMatiere", liste->LigneDuCours(entier)));
  ASSERT_EQ(Commandes(0x8019020Eu).size(), 1u);
  EXPECT_NE(Commandes(0x8019020Eu)[0].find(essai::Int32Octets(identMatiere)), std::string::npos) << "the subject by its id";
  // A simple course's subject cell does nothing.
  EXPECT_FALSE(liste->EditerCellule("ColCoursMatiere", liste->LigneDuCours(b)));
  EXPECT_EQ(Commandes(0x8019020Eu).size(), 1u);
}

// Text that is not a number is accepted and gives 0, which is shown as "-". The starting value 12
// proves that it was replaced rather than kept. The second window starts from that 0, shows "-",
// and takes 31.
TEST_F(ListeCoursProgramme, LettersTypedAsAHeadcountGiveNoHeadcount) {
  TaperPuisValider<TFicheSaisieEffectifCours>("abc");
  int32_t effectif = 12;
  EXPECT_TRUE(SaisirEffectifCours(effectif));
  EXPECT_EQ(effectif, 0);
  EXPECT_EQ(TexteEffectifSaisi(effectif), "-");
  TaperPuisValider<TFicheSaisieEffectifCours>("31", [](TFicheSaisieEffectifCours& f) {
    EXPECT_EQ(f.PanelSaisieEffectif->Caption(), "-");
    EXPECT_TRUE(f.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/saisie_effectif_cours.png")));
  });
  EXPECT_TRUE(SaisirEffectifCours(effectif));
  EXPECT_EQ(effectif, 31);
}

// Checks the rule for a Ctrl selection on plain sets of numbers, without the list. Each entry of
// parents is a whole course followed by its fractions.
TEST_F(ListeCoursProgramme, CtrlCompletesOrGivesUpSplitCoursesAsAWhole) {
  const std::vector<CoursParent> parents = {{10, {11, 12}}, {20, {21, 22, 23}}, {30, {31}}};
  struct Cas {
    std::set<uint32_t> selection, attendu;
  };
  // In the second case two rows are selected, 11 and 5. The row of 10 is not, so both its
  // fractions 11 and 12 are taken, and likewise 21, 22 and 23 for 20. Course 30 has a single
  // fraction and adds nothing; 5 belongs to no split course and stays.
  const Cas cas[] = {
      // Whole course 10 selected without all of its fractions: its row goes; 20's row is not
      // selected among several rows: its fractions come.
      {{10, 11}, {11, 21, 22, 23}},
      {{11, 5}, {5, 11, 12, 21, 22, 23}},
      // Alone, nothing is completed; a whole course with one fraction is left as it is.
      {{5}, {5}},
      {{10, 11, 12, 20, 21, 22, 23}, {10, 11, 12, 20, 21, 22, 23}},
  };
  for (const Cas& c : cas) EXPECT_EQ(CompleterSelectionCtrl(c.selection, parents), c.attendu);
}

// Checks the rows of the placement detail for a long simple course and for a split course placed
// only in part, then the same sorting through the window.
TEST_F(ListeCoursProgramme, ThePlacementDetailListsLessonsAndCountsByPlaceAndDuration) {
  // The number of places in a week has to agree with the other two values: 5 days of 20 slots make
  // 100.
  Geometrie.JoursParSemaine = 5;
  Geometrie.CreneauxParJour = 20;
  Geometrie.PlacesParSemaine = 100;
  // 60 lessons over every week: the walk goes on from week 1 after week 52.
  const uint32_t c = Cours(50, kGenreCoursSimple, 2);
  Modifier(c, [](TypeCours& k) {
    k.Etat = kEtatPlace;
    k.Place = 22;
    k.SemainesPlacees = kDomaineComplet;
    k.NombreSemaines = 60;
  });
  // The 60 lessons each have a row and one summary row closes them, 61 in all. Rows count from 0,
  // so row 52 is the 53rd lesson, the first one after the 52 weeks have been used up.
  std::vector<LigneDetailPlace> lignes = RemplirDetailPlace(c);
  ASSERT_EQ(lignes.size(), 61u);
  EXPECT_EQ(lignes.back().Seances, 60);
  EXPECT_EQ(lignes[52].Date, lignes[0].Date) << "week 1 again";
  // Two fractions at one place with different durations, and one unplaced.
  uint32_t entier = 0, f1 = 0, f2 = 0;
  CoursFractionne(entier, f1, f2);
  const uint32_t f3 = Cours(303, kGenreFraction, 1);
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f3));
  // Both fractions take the same place, so only their durations, 1 and 2, separate their
  // summaries. The third fraction stays unplaced.
  for (uint32_t f : {f1, f2})
    Modifier(f, [](TypeCours& k) {
      k.Etat = kEtatPlace;
      k.Place = 3;
      k.SemainesPlacees = k.DomaineSemaines;
    });
  lignes = RemplirDetailPlace(entier);
  int32_t resumes = 0;
  for (const LigneDetailPlace& l : lignes) resumes += l.Resume() ? 1 : 0;
  EXPECT_EQ(resumes, 3) << "two durations at one place, and the unplaced lessons";
  // The two placed fractions have 4 lessons each, so 8 dated rows, plus 3 summaries, make 11. The
  // unplaced lessons appear only as their summary of 4. Sorted on the dates, the two placed
  // summaries go, which leaves 9. The returned number is the count of rows to show.
  EXPECT_EQ(TrierDetailPlace(lignes, 1), 11);
  EXPECT_TRUE(lignes.front().Resume()) << "the unplaced summary first, then each place's summaries";
  EXPECT_EQ(TexteJourEtHeureDetail(lignes.front(), 1), TraduireCle(kCleNonPlaceEssai));
  EXPECT_EQ(TexteDateDetail(lignes.front()), "4 " + TraduireCle("SupConstSeances"));
  // On the dates the placed summaries hide; the unplaced one stays.
  EXPECT_EQ(TrierDetailPlace(lignes, 2), 9);
  // An unplaced simple course has no detail.
  EXPECT_TRUE(RemplirDetailPlace(Cours(60)).empty());
  // The window starts with all 11 rows. Clicking column 3 sorts on column 2 and drops to the 9
  // rows of the date order; returning to column 1 brings the summaries back before the screenshot.
  TFicheDetailPlaceCours fiche(entier);
  fiche.show();
  EXPECT_EQ(fiche.ListeDetail->rowCount(), 11);
  fiche.ListeDetailSurTrierColonnes(3);
  EXPECT_EQ(fiche.ColonneTri(), 2) << "the filler column sorts on the dates";
  EXPECT_EQ(fiche.ListeDetail->rowCount(), 9);
  fiche.ListeDetailSurTrierColonnes(1);
  QApplication::processEvents();
  EXPECT_TRUE(fiche.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/detail_place_cours.png")));
}

// Checks which of a room's courses count as unplaced, then that choosing one selects it, even from
// outside the extraction. The hook tested first is the one the zoom window calls, set when the
// program is wired.
TEST_F(ListeCoursProgramme, TheUnplacedCoursesOfAResourceOpenFromTheZoomWindowAndSelectTheChosenOne) {
  ASSERT_TRUE(ServicesZoom.AfficherCoursNonPlacesDe) << "the zoom window's button reaches the list";
  const uint32_t salle = Ressource(kGenreSalle, "B12", 560);
  const auto lier = [salle](uint32_t cours, int32_t ident) {
    TypeRelationCours l{};
    l.Identifiant = ident;
    l.Cours = cours;
    l.Ressource = salle;
    l.Genre = kGenreSalle;
    l.Semaines = TMethodesDomaine::DepuisTexte("[1..4]");
    *TableRelationsCours = l;
    ASSERT_TRUE(XiInserer(TableRelationsCours));
  };
  // One course for each situation: placed, to be placed, failed, whole course, and to be placed
  // but out of the extraction. The last must still be listed, because the question is about the
  // resource and not about what the list currently shows.
  const uint32_t place = Cours(70), aPlacer = Cours(71), echec = Cours(72), entier = Cours(73, kGenreCoursEntier);
  const uint32_t horsExtraction = Cours(74);
  Modifier(place, [](TypeCours& c) {
    c.Etat = kEtatPlace;
    c.SemainesPlacees = c.DomaineSemaines;
  });
  Modifier(echec, [](TypeCours& c) { c.Etat = kEtatEchec; });
  Modifier(horsExtraction, [](TypeCours& c) { c.DansExtraction = 0; });
  lier(place, 16);
  lier(aPlacer, 32);
  lier(echec, 48);
  lier(entier, 64);
  lier(horsExtraction, 80);
  std::vector<uint32_t> attendus{aPlacer, echec, horsExtraction};
  std::vector<uint32_t> lus = CoursNonPlacesDe(salle);
  // Only the content matters, so the result is sorted before it is compared with the expected
  // numbers, which are already in creation order.
  std::sort(lus.begin(), lus.end());
  EXPECT_EQ(lus, attendus) << "neither the placed course nor the whole course";
  EXPECT_EQ(TitreCoursNonPlacesDe(salle), TraduireCle("EcrCoursNonPlacesDe") + " B12");
  // Chosen in the pop-up: a course outside the extraction comes into it and becomes the selection.
  QTimer::singleShot(0, [horsExtraction] {
    auto* f = dynamic_cast<TFicheCoursNonPlaces*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/cours_non_places.png")));
    // The window's courses are in the order of its rows, so the position found here is the row to
    // validate. The timer was queued beforehand because the call that opens the window does not
    // return until it closes.
    const auto& c = f->Cours();
    const auto it = std::find(c.begin(), c.end(), horsExtraction);
    ASSERT_NE(it, c.end());
    f->ValiderLigne(static_cast<int>(it - c.begin()));
  });
  ServicesZoom.AfficherCoursNonPlacesDe(salle);
  ASSERT_TRUE(XiAllerA(TableCours, horsExtraction));
  EXPECT_EQ(TableCours->DansExtraction, 1);
  EXPECT_EQ(ListeCoursSelectionnes().Valeurs(), std::vector<uint32_t>{horsExtraction});
}

// Checks the rows, texts and order of each chooser, then the filtering of typologies, the empty
// chooser, and what cancelling and validating do to the value passed in.
TEST_F(ListeCoursProgramme, TheChoosersOfTheSelectionPopupListTheirRowsInOrder) {
  using controls::GenreChoixSelection;
  using controls::ElementsChoixSelection;
  using controls::TextesChoixSelection;
  // Weightings by value, each with its label in the default format (a fraction) and what an hour so
  // weighted counts for.
  const uint32_t demi = Ponderation(91, 54000), heure = Ponderation(90, kPonderationUneHeure);
  EXPECT_EQ(ElementsChoixSelection(GenreChoixSelection::Ponderation), (std::vector<uint32_t>{heure, demi}));
  EXPECT_EQ(TextesChoixSelection(GenreChoixSelection::Ponderation, demi), (std::vector<std::string>{"3/2", "1h30"}));
  EXPECT_EQ(TextesChoixSelection(GenreChoixSelection::Ponderation, heure)[1], "1h");
  // Periods: none then the five of the calendar; structures: none, class, parts, option.
  const std::vector<uint32_t> periodes = ElementsChoixSelection(GenreChoixSelection::Periode);
  // The first row is none, element 0, so element n is the calendar's period n - 1: element 5 shows
  // the name of period 4.
  ASSERT_EQ(periodes.size(), 6u);
  EXPECT_EQ(TextesChoixSelection(GenreChoixSelection::Periode, 0)[0], TraduireCle("SupConstAucun1"));
  EXPECT_EQ(TextesChoixSelection(GenreChoixSelection::Periode, 5)[0], NomPeriodeCalendrier(4));
  EXPECT_EQ(ElementsChoixSelection(GenreChoixSelection::Structure).size(), 4u);
  EXPECT_EQ(TextesChoixSelection(GenreChoixSelection::Structure, 2)[0], TraduireCle("SupConstParties"));
  // One duration per slot of a day, row n lasting n slots.
  const std::vector<uint32_t> durees = ElementsChoixSelection(GenreChoixSelection::Duree);
  ASSERT_EQ(static_cast<int32_t>(durees.size()), Geometrie.CreneauxParJour);
  EXPECT_EQ(durees.front(), 1u);
  // The row of 3 slots shows the text for 6, since a slot lasts two of the units that TexteHeure
  // takes here.
  EXPECT_EQ(TextesChoixSelection(GenreChoixSelection::Duree, 3)[0], TexteHeure(6));
  // Sites in name order, after the row of none when it is asked for.
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Sud", 0x00FF00));
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 0x0000FF));
  const std::vector<uint32_t> sites = ElementsChoixSelection(GenreChoixSelection::SiteOuAucun);
  ASSERT_EQ(sites.size(), 3u);
  EXPECT_EQ(sites[0], TSites::SiteNonDefini());
  EXPECT_EQ(TextesChoixSelection(GenreChoixSelection::Site, sites[1])[0], "Nord");
  EXPECT_EQ(ElementsChoixSelection(GenreChoixSelection::Site), (std::vector<uint32_t>{sites[1], sites[2]}));
  // Typologies: kind 11 lists them all, kind 10 only those taught to a class, parts or an option.
  const uint32_t td = Typologie(81, "TD", 2, 0x00C0FF), visite = Typologie(82, "Visite", 0, 0xFF00FF);
  controls::CreerFicheSelection();
  controls::TFicheSelection* f = controls::FicheSelection();
  ASSERT_NE(f, nullptr);
  // Each call to Preparer fills the selection table again, so the ranks must be read before the
  // next one. A rank of 0 means that the element is absent: Visite has structure 0 and drops out
  // when the kind changes from 11 to 10, while TD has structure 2 and stays.
  f->Preparer(11, false, false, false, 1, false);
  EXPECT_NE(controls::TableSelection().RangElement(visite), 0);
  EXPECT_NE(controls::TableSelection().RangElement(td), 0);
  f->Preparer(10, false, false, false, 1, false);
  EXPECT_EQ(controls::TableSelection().RangElement(visite), 0) << "no structure";
  EXPECT_NE(controls::TableSelection().RangElement(td), 0);
  // A chooser with nothing to choose tells so and answers false.
  messages.clear();
  uint32_t regroupement = 0;
  EXPECT_FALSE(controls::ChoisirRegroupement(nullptr, regroupement));
  EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcrSelecPasElementCorrespondantSelection")});
  // Closed without validating, the value stays.
  uint32_t duree = 2;
  // Element 0 closes the pop-up with Annuler: the answer is false and the duration keeps its 2.
  // The next pair validates 4, which replaces it.
  ValiderDansPopup(0, durees);
  EXPECT_FALSE(controls::ChoisirDuree(nullptr, duree));
  EXPECT_EQ(duree, 2u);
  ValiderDansPopup(4, durees, "choix_duree.png");
  EXPECT_TRUE(controls::ChoisirDuree(nullptr, duree));
  EXPECT_EQ(duree, 4u);
}

// Edits three cells of a split course and then uses the course menu. A command must carry the
// chosen value by its identifier and the courses changed, which for a split course are its
// fractions.
TEST_F(ListeCoursProgramme, TheTypologyWeightingAndSiteCellsOpenTheirPopupsAndSendTheirCommands) {
  const uint32_t heure = Ponderation(90, kPonderationUneHeure), demi = Ponderation(91, 54000);
  const uint32_t td = Typologie(81, "TD", 2, 0x00C0FF);
  Typologie(82, "Visite", 0, 0xFF00FF);
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 0x0000FF));
  const uint32_t nord = SitesDeLaBase().SiteDeRang(1);
  // Reads the identifier straight from the site's record. The record number chooses the row in the
  // pop-up, while the command is expected to carry this identifier.
  const int32_t identNord = static_cast<const TypeSite*>(XiEnregistrement(SitesDeLaBase().TableSites(), nord))->Ident;
  uint32_t entier = 0, f1 = 0, f2 = 0;
  CoursFractionne(entier, f1, f2);
  const uint32_t simple = Cours(20);
  Modifier(simple, [heure](TypeCours& c) { c.Ponderation = heure; });
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  // The split course selected: its fractions take the value, the whole course does not.
  Selectionner({entier});
  VersLePair();
  // The server tells how many courses it changed.
  Reponse = [](uint32_t, const std::string&) { return essai::Int32Octets(1); };
  // Builds the expected end of a command: four bytes per course, its identifier, in the order
  // given.
  const auto idents = [](std::initializer_list<uint32_t> cours) {
    std::string s;
    for (uint32_t c : cours) s += essai::Int32Octets(static_cast<const TypeCours*>(XiEnregistrement(TableCours, c))->Identifiant);
    return s;
  };
  ValiderDansPopup(td, {}, "choix_typologie.png");
  EXPECT_TRUE(liste->EditerCellule("ColCoursTypologie", liste->LigneDuCours(entier)));
  ASSERT_EQ(Commandes(0x80190206u).size(), 1u);
  // The typology's identifier takes the first four bytes, and the last eight are the two
  // fractions' identifiers. An added identifier for the whole course at the end would break the
  // comparison.
  const std::string typologie = Commandes(0x80190206u)[0];
  EXPECT_EQ(typologie.substr(0, 4), essai::Int32Octets(81)) << "the typology by its id";
  EXPECT_EQ(typologie.substr(typologie.size() - 8), idents({f1, f2})) << "the fractions, not the whole course";
  ValiderDansPopup(demi, controls::ElementsChoixSelection(controls::GenreChoixSelection::Ponderation), "choix_ponderation.png");
  EXPECT_TRUE(liste->EditerCellule("ColCoursPondT2", liste->LigneDuCours(entier)));
  ASSERT_EQ(Commandes(0x80190204u).size(), 1u);
  EXPECT_EQ(Commandes(0x80190204u)[0].substr(0, 4), essai::Int32Octets(91));
  // The rows passed must be those of the chooser that opens. This one starts with the row of no
  // site, so Nord is at rank 1; the list without that row would give 0 and choose none.
  ValiderDansPopup(nord, controls::ElementsChoixSelection(controls::GenreChoixSelection::SiteOuAucun));
  EXPECT_TRUE(liste->EditerCellule("ColCoursSite", liste->LigneDuCours(entier)));
  ASSERT_EQ(Commandes(0x8019021Eu).size(), 1u);
  EXPECT_EQ(Commandes(0x8019021Eu)[0].substr(0, 4), essai::Int32Octets(identNord));
  // Closing the pop-up sends nothing.
  ValiderDansPopup(0, {});
  // This is the plain weighting column, whose command has a different code from that of
  // ColCoursPondT2 above, so its list of commands must still be empty.
  EXPECT_FALSE(liste->EditerCellule("ColCoursPond", liste->LigneDuCours(entier)));
  EXPECT_TRUE(Commandes(0x80190202u).empty());
  // From the course menu: the pop-up, then the question with the active weeks, then the command.
  Selectionner({simple});
  messages.clear();
  ValiderDansPopup(demi, controls::ElementsChoixSelection(controls::GenreChoixSelection::Ponderation));
  // From the menu the value is chosen first and confirmed after. The message box still answers 6
  // from SetUp, so the command goes, and it ends with the only selected course.
  EXPECT_TRUE(ModifierPonderationSelection(nullptr));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind(TraduireCle("EcrCoursVVChangerPonderationSelection"), 0), 0u) << messages[0];
  ASSERT_EQ(Commandes(0x80190202u).size(), 1u);
  EXPECT_EQ(Commandes(0x80190202u)[0].substr(Commandes(0x80190202u)[0].size() - 4), idents({simple}));
  // Said No to, nothing goes.
  reponseMessage = 7;
  ValiderDansPopup(td, {});
  EXPECT_FALSE(ModifierTypologieSelection(nullptr));
  EXPECT_EQ(Commandes(0x80190206u).size(), 1u);
  // The menu items are the program's.
  for (const char* g : {"CmdModifierUneTypologieClick", "CmdModifierPonderationClick", "CmdModifierPonderationT2Click",
                        "CmdModifierUnSiteCoursClick"})
    EXPECT_TRUE(shell::CommandeMenuPresente(g)) << g;
}


// The memo cell's own entry starts from the course's memo, or, for a fraction sharing its whole
// course's memo, from the whole course's while that is selected; the trimmed text goes to the
// selection's fractions.
TEST_F(ListeCoursProgramme, TheMemoCellStartsFromTheSharedMemoAndGivesTheTrimmedTextToTheFractions) {
  // Gives the whole course, one fraction and a simple course different memos, so the starting text
  // tells which record it came from. The first part asks for that text directly; the second opens
  // the entry and looks at the command.
  uint32_t entier = 0, f1 = 0, f2 = 0;
  CoursFractionne(entier, f1, f2);
  const uint32_t simple = Cours(20);
  for (auto [c, t] : {std::pair{entier, "Labo"}, {f1, "Propre"}, {simple, "Seul"}}) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    ASSERT_TRUE(ModifierTexteMemoCours(t));
    XiModifier(TableCours);
  }
  struct Cas {
    uint32_t cours;
    std::vector<uint32_t> selection;
    uint8_t differences;
    std::string attendu;
  } cas[] = {
      {simple, {}, 0, "Seul"},
      {entier, {entier, f1, f2}, 0, "Labo"},
      {f1, {entier, f1, f2}, 0, "Labo"},  // shares its whole course's memo
      {f1, {f1}, 0, ""},                  // ... which is not selected
      {f1, {f1}, kDifferenceProprietes, "Propre"},
      {f1, {entier, f1}, kDifferenceProprietes, "Propre"},
  };
  for (const Cas& c : cas) {
    // The flag on f1 is set again for each case and decides whether its own memo counts. Without
    // it, f1 selected alone starts from an empty text although "Propre" is stored in its record.
    Modifier(f1, [&c](TypeCours& k) { k.DifferencesFractions = c.differences; });
    TListeCours selection;
    for (uint32_t s : c.selection) selection.Ajouter(s);
    EXPECT_EQ(MemoDepartCoursListe(c.cours, selection), c.attendu) << c.cours << " " << int(c.differences);
    // Finding a fraction's memo can mean reading its whole course, so this checks that the current
    // course is put back for the caller.
    EXPECT_EQ(XiNumeroCourant(TableCours), c.cours) << "the course table stays on the course";
  }
  Modifier(f1, [](TypeCours& k) { k.DifferencesFractions = 0; });
  TFicheListeCours* liste = OuvrirListe();
  ASSERT_NE(liste, nullptr);
  Selectionner({entier});
  VersLePair();
  Reponse = [](uint32_t, const std::string&) { return essai::Int32Octets(2); };
  std::string titre, depart;
  // The variables can be captured by reference because EditerCellule returns only once the memo
  // window has closed, while they still exist. They are compared after the call, outside the
  // timer.
  QTimer::singleShot(20, [&] {
    auto* f = dynamic_cast<controls::TFicheMemo*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    titre = platform::DepuisQString(f->windowTitle());
    depart = platform::DepuisQString(f->MemoTexte->toPlainText());
    f->MemoTexte->setPlainText("  Salle 12 ");
    f->BtnValider->Click();
  });
  EXPECT_TRUE(liste->EditerCellule("ColCoursMemo", liste->LigneDuCours(f1)));
  EXPECT_EQ(titre, TraduireCle("EcrCoursModificationMemoTitre"));
  EXPECT_EQ(depart, "Labo");
  ASSERT_EQ(Commandes(0x8019020Cu).size(), 1u);
  const std::string envoi = Commandes(0x8019020Cu)[0];
  // The text is looked for with and without its leading spaces, because finding "Salle 12" alone
  // would also succeed if the spaces had been sent.
  EXPECT_NE(envoi.find("Salle 12"), std::string::npos);
  EXPECT_EQ(envoi.find("  Salle 12"), std::string::npos) << "trimmed";
  for (uint32_t c : {f1, f2})
    EXPECT_NE(envoi.find(essai::Int32Octets(static_cast<const TypeCours*>(XiEnregistrement(TableCours, c))->Identifiant)),
              std::string::npos);
  EXPECT_EQ(envoi.find(essai::Int32Octets(300)), std::string::npos) << "not the whole course";
}

// When the server closes a batch that changed courses, the course list takes the courses the shared
// description holds as its selection, through the channel's end-of-batch hook the program installs.
TEST_F(ListeCoursProgramme, AServerBatchLeavesTheDescriptionsCoursesSelectedInTheList) {
  const uint32_t a = Cours(500), b = Cours(501);
  OuvrirListe();
  const uint8_t genre = shell::ZoneDonnees.GenreCourant;
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  // The list's selection is b while the description is given a. The two differ on purpose: ending
  // with a alone proves that the selection was taken from the description and not simply kept.
  Selectionner({b});
  ASSERT_TRUE(XiAllerA(TableCours, a));
  AjouterCoursCourantADescription(true, SemainesPeriode, true, true, DescriptionSelection);
  ASSERT_NE(reseau::CrochetFinRequete, nullptr);
  // The change is made between the opening and closing of the batch, as when the server sends it,
  // and a is put among the courses to redraw. Closing the batch runs the hook, which is expected
  // to reselect the courses and leave the redraw set empty.
  reseau::DebutTraitementServeur();
  EnsembleAjouter(a, CoursARedessiner);
  Modifier(a, [](TypeCours& c) { c.Duree = 2; });
  reseau::FinTraitementServeur();
  EXPECT_EQ(ListeCoursSelectionnes().Valeurs(), std::vector<uint32_t>{a});
  EXPECT_EQ(CoursARedessiner.Nombre, 0);
  // The current kind of data was changed for this test only, so the kind found at the start is put
  // back.
  shell::ZoneDonnees.GenreCourant = genre;
}

}  // namespace
}  // namespace velcor::ecrans
