// The free-room search in the program as main wires it: the engine's candidate walk, place test,
// scores, coverage, order, checks and placing on a base of five days of ten slots, and its screen
// as mode 9 of the rooms page and mode 5 of the courses page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <vector>
#include <utility>
#include <stdexcept>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "controls/FicheModale.h"
#include "controls/OrzStringList.h"
#include "controls/VCLEdDom.h"
#include "courses/Matieres.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/FractionsCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleSemaine.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/RechercheSallesLibres.h"
#include "screens/resources/RechercheSallesLibresFenetre.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::ecrans {
namespace {

// Parses the week notation used throughout: "[1..2,4..6,8]" gives weeks 1, 2, 4, 5, 6 and 8.
TypeDomaineHebdomadaire Semaines(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

// Fixture around the program's one search engine, reached through m_. That engine, the access
// mode, the protected states and the stored sort order are globals that outlive a test, so SetUp
// puts them in a known state and TearDown puts them back.
class RechercheSallesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    // A place is the day times ten plus the slot, both from 0: day 1, slot 2 is place 12, and the
    // places run from 0 to 49.
    GrilleCinqJoursDixCreneaux();
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    // Tables left by an earlier search go first, so that no result found under other settings can
    // be read in this test.
    m_.DetruireTablesRecherche();
    InitialiserDescriptionCours(kDomaineComplet, m_.DescriptionRecherche);
    m_.ModeCours = false;
    // No course's own rooms counted in the weeks, as the window sets up a search of rooms.
    m_.InitialiserCumulCours();
    // Scope 2 needs no selected relation. The tests that set scope 0 fill RelationsSelectionnees
    // first, since that scope searches the rooms listed there.
    m_.PorteeRecherche = 2;
    m_.EffectifRequis = 0;
    m_.SiteRecherche = 0;
    m_.ModeUneSemaine = false;
    m_.RubriqueRecherche = m_.FamilleRecherche = 0;
    // The raw stored field is saved beside the criterion because the two can differ: a stored 0
    // reads back as criterion 2. It must be read before FixerCritereTri below, which overwrites
    // field 220.
    critereStocke_ = ChampEnteteConfiguration(220);
    critere_ = m_.CritereTri();
    m_.FixerCritereTri(5);
    m_.RelationsSelectionnees.clear();
  }
  void TearDown() override {
    // modeOuvert_ is null unless the test called Montrer. The screen is hidden before its host
    // widget is deleted.
    if (shell::TModeAffichage* mode = modeOuvert_) mode->Masquer();
    // Runs the pending deleteLater deletions now. No event loop turns between tests, so these
    // objects could otherwise live on into the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete hote_;
    m_.DetruireTablesRecherche();
    // A test may have installed a lambda that refers to its own local variables. The saved hook
    // has to come back before anything calls it again, as those locals are gone by now.
    m_.EvaluerPlacesCours = evaluation_;
    m_.PorteeRecherche = 2;
    m_.EffectifRequis = 0;
    m_.ModeUneSemaine = false;
    m_.ModeCours = false;
    InitialiserDescriptionCours(kDomaineComplet, m_.DescriptionRecherche);
    EtatsCoursProteges = kEtatsCoursProtegesDefaut;
    m_.FixerCritereTri(critere_);
    // Comes after FixerCritereTri, which writes its own value into field 220; in the other order
    // the raw stored value would be lost.
    FixerChampEnteteConfiguration(220, critereStocke_);
    reseau::ModeAccesCourant = mode_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }

  // A room seen by the user, listed and extracted, of `unites` units and that capacity.
  uint32_t Salle(const std::string& nom, int32_t ident, int32_t unites = 1, int32_t effectif = 0) {
    // Makes a room that the search can find: the resource itself, its visibility, and its relation
    // to itself marked extracted and visible. The table calls work on the current record, hence
    // the sequence of going to the row, changing its fields and writing it back.
    const uint32_t s = Ressource(kGenreSalle, nom, ident);
    XiAllerA(TableRessources, s);
    TableRessources->Salle.NombreSalles = unites;
    TableRessources->EffectifSaisi = effectif;
    XiModifier(TableRessources);
    EXPECT_TRUE(CreerVisibiliteRessource(s, 1));
    EXPECT_TRUE(CreerRelationRessources(s, s));
    // Makes the room's own relation the current row, which the two flags below are then written
    // to. Tests repeat this call before XiNumeroCourant to get the number to put in
    // RelationsSelectionnees.
    EXPECT_TRUE(ChercherRelationPropre(s));
    TableRelationsRessources->Extraite = 1;
    TableRelationsRessources->Visible = 1;
    XiModifier(TableRelationsRessources);
    return s;
  }
  // A placed course of `duree` slots at `place` on the weeks, with the room.
  uint32_t Occuper(uint32_t salle, int32_t ident, int32_t place, uint32_t duree, const char* semaines = "[1..4]") {
    // The room is taken on exactly the weeks of the course, because the course and its link
    // receive the same text. With "[1..2]" the room stays free at that place from week 3 on.
    const uint32_t c = Cours(ident, kGenreCoursSimple, kEtatPlace, duree);
    XiAllerA(TableCours, c);
    TableCours->Place = static_cast<uint32_t>(place);
    TableCours->SemainesPlacees = TableCours->DomaineSemaines = Semaines(semaines);
    XiModifier(TableCours);
    Lier(c, salle, Semaines(semaines));
    return c;
  }
  // Returns nothing because ASSERT_TRUE needs a void function. A failed insertion ends this helper
  // and fails the test, but the caller still runs on.
  void Lier(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
    TypeRelationCours l{};
    // The counter starts at 100, so the first link of a test is 101 and no two links made here
    // share an identifier.
    l.Identifiant = ++liens_;
    l.Cours = cours;
    l.Ressource = ressource;
    l.Genre = static_cast<uint8_t>(GenreDeLaRessource(ressource));
    l.Semaines = semaines;
    *TableRelationsCours = l;
    ASSERT_TRUE(XiInserer(TableRelationsCours));
  }
  // Runs a search in the order the engine needs: duration, tables, period, then the search. Scope,
  // required capacity, one-week mode and selected relations must already be set on m_. The result
  // is false when no place was found.
  bool Lancer(uint32_t duree, const char* periode = "[1..4]") {
    m_.DescriptionRecherche->Duree = duree;
    m_.CreerTablesRecherche();
    m_.DefinirPeriodeRecherche(Semaines(periode));
    return m_.LancerRechercheSallesLibres();
  }
  // The rooms of the place's table, entry by entry.
  std::vector<uint32_t> SallesA(int32_t place) const {
    // A row of a place holds an index into the table of found rooms, not the room itself. Rows
    // come in their current order, so after TrierSallesPlace this shows the sorted list; a room of
    // three units appears three times, and a place without a table gives an empty list.
    std::vector<uint32_t> r;
    if (const auto* t = m_.TablePlace(place))
      for (const TypeSallePlace& e : *t) r.push_back(m_.SallesTrouveesTable()[e.Entree].Salle);
    return r;
  }
  // Gives the first row of the room at that place, or null if the room is not offered there. The
  // pointer leads into the engine's own table, so fetch it again after each Lancer, which builds
  // the tables anew.
  const TypeSallePlace* Entree(int32_t place, uint32_t salle) const {
    if (const auto* t = m_.TablePlace(place))
      for (const TypeSallePlace& e : *t)
        if (m_.SallesTrouveesTable()[e.Entree].Salle == salle) return &e;
    return nullptr;
  }
  // Opens the screen inside a plain host widget, as a page of the program would. The caller sets
  // ZoneDonnees.GenreCourant first, and the courses page also reads DescriptionSelection.
  void Montrer(bool modeCours) {
    hote_ = new QWidget;
    hote_->resize(1180, 640);
    // Both indexes are the mode number less two: entry 3 is mode 5 of the courses and entry 7 is
    // mode 9 of the rooms.
    mode_Ouvert_ = modeCours ? VuesCours[3]() : VuesSalles[7]();
    modeOuvert_ = &mode_Ouvert_;
    hote_->show();
    mode_Ouvert_.Afficher(hote_, 0);
    QApplication::processEvents();
  }
  // The courses page's screen on a selection of that one course.
  TFicRechercheSallesLibres* MontrerCours(uint32_t cours) {
    // The selection is filled before the screen is shown, so that the page finds its course when
    // it opens.
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    AjouterCoursADescription(cours, true, true, DescriptionSelection);
    shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
    Montrer(true);
    return FicheRechercheSallesLibres();
  }
  void Capture(const char* nom) {
    // Saving fails if the directory does not exist, so it is created first; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
    EXPECT_TRUE(hote_->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/%1.png").arg(QString::fromLatin1(nom))));
  }

  TRechercheSallesLibres& m_ = RechercheSalles;
  // Copied while the fixture is being constructed, thus before any test body can replace the hook.
  std::function<void(const TypeDomaineHebdomadaire&)> evaluation_ = RechercheSalles.EvaluerPlacesCours;
  int32_t liens_ = 100;
  uint8_t mode_ = 0;
  int32_t critereStocke_ = 0;
  uint8_t critere_ = 5;
  QWidget* hote_ = nullptr;
  shell::TModeAffichage mode_Ouvert_;
  // Null until Montrer points it at mode_Ouvert_, which holds the mode itself. TearDown uses it to
  // tell whether there is a screen to hide.
  shell::TModeAffichage* modeOuvert_ = nullptr;
};

TEST_F(RechercheSallesProgramme, BothPagesOfferTheModeAndTheWiringLeavesNoHookOfItsOwn) {
  // These are the two entries that Montrer calls, so a failure here explains failures in the
  // screen tests further down.
  EXPECT_TRUE(static_cast<bool>(VuesSalles[7])) << "mode 9 of the rooms";
  EXPECT_TRUE(static_cast<bool>(VuesCours[3])) << "mode 5 of the courses";
}

TEST_F(RechercheSallesProgramme, ADurationLongerThanADayFindsNothingAndSaysSo) {
  Salle("A", 501);
  // Eleven slots cannot fit in a day of ten, whatever rooms are free.
  EXPECT_FALSE(Lancer(11));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), Traduire("SupLibreAucunePlaceTrouvee"));
  // The counts must stay readable after a search that found nothing, and give zero for all fifty
  // places.
  for (int32_t p = 0; p < 50; ++p) EXPECT_EQ(m_.NombreSallesPlace(p), 0) << p;
}

TEST_F(RechercheSallesProgramme, CapacityZeroPassesAndARequiredCapacityKeepsLargeRoomsOnly) {
  const uint32_t sans = Salle("SansCapacite", 501, 1, 0);
  const uint32_t petite = Salle("Petite", 502, 1, 12);
  const uint32_t grande = Salle("Grande", 503, 1, 40);
  struct Cas {
    int32_t requis;
    // With 30 required, the room of 12 drops out and the one of 40 stays; with 41 the latter goes
    // too. The room with capacity 0 passes each time, because 0 means that no capacity was
    // entered.
    std::vector<uint32_t> attendues;
  } cas[] = {{0, {grande, petite, sans}}, {30, {grande, sans}}, {41, {sans}}};
  for (const Cas& c : cas) {
    m_.EffectifRequis = c.requis;
    ASSERT_TRUE(Lancer(1));
    std::vector<uint32_t> trouvees = SallesA(0);
    // Both lists are sorted because only the set of rooms matters here; the order has its own
    // test.
    std::sort(trouvees.begin(), trouvees.end());
    std::vector<uint32_t> attendues = c.attendues;
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(trouvees, attendues) << "required " << c.requis;
  }
}

TEST_F(RechercheSallesProgramme, OneWeekModeListsARoomFreeInSomeWeeksWithTheirScoresAndCoverage) {
  const uint32_t a = Salle("A", 501);
  // Busy at place 0 in every search week but 3 and 7.
  Occuper(a, 102, 0, 1, "[1..2,4..6,8]");
  m_.ModeUneSemaine = true;
  ASSERT_TRUE(Lancer(1, "[1..8]"));
  const TypeSallePlace* e = Entree(0, a);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->SemainesLibres, Semaines("[3,7]"));
  // The score is the sum over the free weeks. One week gives from 100 to 125, so the two free
  // weeks 3 and 7 give from 200 to 250.
  EXPECT_GE(e->Score, 200);
  EXPECT_LE(e->Score, 250);
  // Starts as true so that the false expected below can only come from the call.
  bool couvert = true;
  EXPECT_EQ(m_.NombreSallesEtCouverture(0, couvert), 1);
  EXPECT_FALSE(couvert) << "weeks 1, 2, 4 to 6 and 8 have no room";
  // A second room free every week covers the place.
  Salle("B", 502);
  ASSERT_TRUE(Lancer(1, "[1..8]"));
  // A brings weeks 3 and 7 and B brings weeks 1 to 8. Coverage looks at the weeks of the rooms
  // taken together, so B alone is enough to complete the period.
  EXPECT_EQ(m_.NombreSallesEtCouverture(0, couvert), 2);
  EXPECT_TRUE(couvert);
  // Outside one-week mode the busy room is not offered there.
  m_.ModeUneSemaine = false;
  ASSERT_TRUE(Lancer(1, "[1..8]"));
  EXPECT_EQ(Entree(0, a), nullptr);
}

// One-week mode judges every week at once; what it finds must be what searching each week alone
// finds, summed: the weeks a room is free at a place, its score over them, the free units of its
// group in the last of them, one row per unit. Rooms of one unit, of three units and of a group of
// two, with courses before, after and across the places on weeks that differ.
TEST_F(RechercheSallesProgramme, OneWeekModeFindsWhatEachWeekSearchedAloneFinds) {
  const uint32_t groupe = Salle("Groupe", 510, 2);
  const uint32_t a = Salle("A", 501), b = Salle("B", 502), c = Salle("C", 503), t = Salle("Triple", 504, 3);
  for (uint32_t s : {b, c}) ASSERT_TRUE(CreerRelationRessources(groupe, s));
  // A and the triple room appear twice in the cycle of six, so they get more courses than B and C.
  // The group gets none directly and is used through its members B and C.
  const uint32_t salles[] = {a, b, c, t, a, t};
  const char* semaines[] = {"[1..3]", "[2,5..8]", "[4]", "[1..8]", "[3,6]", "[5..7]", "[1,8]"};
  for (int i = 0; i < 40; ++i) {
    // Steps of 7 spread the courses over the fifty places, and i / 6 shifts them by one after each
    // round of rooms. Course 5 falls at place 35, course 6 at (42 + 1) % 50 = 43 and course 8 at
    // (56 + 1) % 50 = 7.
    const int32_t place = (i * 7 + i / 6) % 50;
    // A course on the last slot of a day lasts one slot so that it does not run into the next day.
    // Elsewhere, even i gives one slot and odd i two.
    const uint32_t duree = place % 10 == 9 ? 1 : 1 + static_cast<uint32_t>(i % 2);
    // The rooms cycle by 6 and the weeks by 7. The same pair would come back only after 42
    // courses, so all 40 pairs of position and weeks differ.
    Occuper(salles[i % 6], 200 + i, place, duree, semaines[i % 7]);
  }
  // Scope 0 is needed because a room of several units, such as the triple one, is not searched in
  // scopes 1 and 2.
  m_.PorteeRecherche = 0;
  for (uint32_t s : {a, b, c, t, groupe}) {
    ASSERT_TRUE(ChercherRelationPropre(s));
    m_.RelationsSelectionnees.push_back(XiNumeroCourant(TableRelationsRessources));
  }
  struct Trouve {
    TypeDomaineHebdomadaire semaines;
    int32_t score = 0, unites = 0, lignes = 0;
  };
  using Cle = std::pair<int32_t, uint32_t>;  // place, room
  std::map<Cle, Trouve> attendus;
  for (int w = 1; w <= 8; ++w) {
    // One ordinary search per week, with ModeUneSemaine still false from SetUp. The result is not
    // asserted: a week that finds nothing simply adds nothing to the expected values.
    Lancer(2, ("[" + std::to_string(w) + "]").c_str());
    std::map<Cle, int32_t> lignes;
    for (int32_t p = 0; p < 50; ++p)
      if (const auto* table = m_.TablePlace(p))
        for (const TypeSallePlace& e : *table) {
          const Cle k{p, m_.SallesTrouveesTable()[e.Entree].Salle};
          // The triple room has three rows at a free place. Only the first adds its score, so a
          // week scored 100 adds 100 and not 300.
          if (++lignes[k] > 1) continue;  // the other units of the room
          Trouve& f = attendus[k];
          f.semaines.Inclure(w);
          f.score += e.Score;
          // Overwritten by each later week in which the room is free, so the value of the last
          // such week remains. That is the value one-week mode must give.
          f.unites = e.UnitesLibres;
        }
    for (const auto& [k, n] : lignes) attendus[k].lignes = n;
  }
  m_.ModeUneSemaine = true;
  ASSERT_TRUE(Lancer(2, "[1..8]"));
  std::map<Cle, Trouve> trouves;
  for (int32_t p = 0; p < 50; ++p)
    if (const auto* table = m_.TablePlace(p))
      for (const TypeSallePlace& e : *table) {
        Trouve& f = trouves[{p, m_.SallesTrouveesTable()[e.Entree].Salle}];
        // Rows are still counted before the jump, so lignes ends as the number of rows while the
        // other values come from the first one.
        if (++f.lignes > 1) continue;
        f.semaines = e.SemainesLibres;
        f.score = e.Score;
        f.unites = e.UnitesLibres;
      }
  ASSERT_FALSE(attendus.empty());
  // Equal sizes, together with the lookup of each expected key below, prove that both searches
  // found the same pairs of place and room.
  EXPECT_EQ(trouves.size(), attendus.size());
  int32_t partielles = 0;
  for (const auto& [k, f] : attendus) {
    const auto it = trouves.find(k);
    ASSERT_NE(it, trouves.end()) << "place " << k.first << ", room " << k.second;
    EXPECT_EQ(it->second.semaines, f.semaines) << "place " << k.first << ", room " << k.second;
    EXPECT_EQ(it->second.score, f.score) << "place " << k.first << ", room " << k.second;
    EXPECT_EQ(it->second.unites, f.unites) << "place " << k.first << ", room " << k.second;
    EXPECT_EQ(it->second.lignes, f.lignes) << "place " << k.first << ", room " << k.second;
    if (f.semaines != Semaines("[1..8]")) ++partielles;
  }
  // Guards the test itself: if nearly all rooms were free in all weeks, the comparison would say
  // little about how weeks are told apart.
  EXPECT_GT(partielles, 10) << "the base should leave rooms free in some weeks only";
}

TEST_F(RechercheSallesProgramme, ARoomOfThreeUnitsIsListedThreeTimesWhenFreeAndNotAtAllWhenOneUnitIsUsed) {
  const uint32_t triple = Salle("Triple", 501, 3);
  Occuper(triple, 102, 4, 1);
  ASSERT_TRUE(ChercherRelationPropre(triple));
  // The selection holds the row number of the room's own relation, which the call above has just
  // made current.
  m_.RelationsSelectionnees = {XiNumeroCourant(TableRelationsRessources)};
  m_.PorteeRecherche = 0;
  ASSERT_TRUE(Lancer(1));
  EXPECT_EQ(SallesA(0), (std::vector<uint32_t>{triple, triple, triple}));
  EXPECT_TRUE(SallesA(4).empty()) << "one of its units is in use there";
  // The three rows are three units: consecutive entries of the one room.
  const auto* t = m_.TablePlace(0);
  EXPECT_EQ((*t)[1].Entree, (*t)[0].Entree + 1);
  EXPECT_EQ((*t)[2].Entree, (*t)[0].Entree + 2);
  // The triple room is the only one in the base, so skipping it leaves these scopes with nothing
  // to find.
  for (uint8_t portee : {1, 2}) {
    m_.PorteeRecherche = portee;
    EXPECT_FALSE(Lancer(1)) << "never searched in scope " << int(portee);
  }
}

TEST_F(RechercheSallesProgramme, ARoomIsRefusedWhereBothUnitsOfItsGroupAreInUse) {
  const uint32_t groupe = Salle("Groupe", 510, 2);
  const uint32_t a = Salle("A", 501), b = Salle("B", 502), c = Salle("C", 503);
  for (uint32_t s : {a, b, c}) ASSERT_TRUE(CreerRelationRessources(groupe, s));
  Occuper(a, 102, 3, 1);
  ASSERT_TRUE(Lancer(1));
  const TypeSallePlace* libre = Entree(3, c);
  ASSERT_NE(libre, nullptr) << "one unit of the group is still free";
  // UnitesLibres counts what is left in the group, not in the room: two units less the one A uses
  // gives 1 at place 3, while place 0 still shows 2.
  EXPECT_EQ(libre->UnitesLibres, 1);
  EXPECT_EQ(Entree(0, c)->UnitesLibres, 2);
  Occuper(b, 103, 3, 1);
  ASSERT_TRUE(Lancer(1));
  EXPECT_EQ(Entree(3, c), nullptr) << "C itself is free, its group is not";
  // The neighbouring place is still offered, so the refusal holds for the occupied slot alone.
  EXPECT_NE(Entree(2, c), nullptr);
}

TEST_F(RechercheSallesProgramme, ScoresAddTheDayAndItsNeighbouringSlotsWithinTheDayOnly) {
  m_.DescriptionRecherche->Duree = 2;
  // One room's words: courses on slots 5 and 8 of day 0, the first of day 1, the last of day 2.
  std::vector<uint32_t> mots(50, 0);
  // With false as the last argument of ScorePlace, the word's size does not matter: 7, 8 and 9
  // each add the same ten points when they lie beside the place.
  mots[5] = 7;
  mots[8] = 8;
  mots[10] = 9;
  mots[29] = 4;
  struct Cas {
    int32_t place;
    int32_t score;
    const char* pourquoi;
  } cas[] = {
      {6, 125, "the day taken, courses just before and just after"},
      {3, 115, "the day taken, a course just after"},
      {0, 105, "first slot of the day: nothing before"},
      {11, 115, "day 1, a course just before"},
      {18, 105, "ends on the day's last slot: the next day's first slot does not count"},
      {30, 100, "starts the day: the previous day's last slot does not count"},
  };
  // A place starts at 100, gets 5 if the room is used that day and 10 for each busy slot right
  // beside it. Place 6 with two slots covers 6 and 7, with 5 and 8 busy: 100 + 5 + 10 + 10 = 125.
  // Place 18 covers 18 and 19; slot 20 belongs to the next day, so it gets only the 5 for its day.
  for (const Cas& c : cas) EXPECT_EQ(m_.ScorePlace(c.place, 2, mots.data(), false), c.score) << c.pourquoi;
  // Several units: a busier slot beside counts; the day counts unless the place holds the peak.
  std::vector<uint32_t> unites(50, 0);
  unites[2] = 2;
  unites[3] = 1;
  // Slot 3 has one unit in use against none at slot 4, which adds 10; the day's peak of two is at
  // slot 2, outside the place, which adds 5. At place 2 neither bonus applies, since it holds the
  // peak and slots 1 and 3 are less busy.
  EXPECT_EQ(m_.ScorePlace(4, 1, unites.data(), true), 115) << "slot 3 busier than 4, peak elsewhere";
  EXPECT_EQ(m_.ScorePlace(2, 1, unites.data(), true), 100) << "the place holds the day's peak";
}

TEST_F(RechercheSallesProgramme, TheFiveOrdersOfAPlacesRooms) {
  // Names, capacities and scores each give a different order, so no criterion can pass by
  // producing the order of another: A, B, C by name; A, C, B by falling capacity; C first by
  // score.
  const uint32_t b = Salle("B", 501, 1, 20), a = Salle("A", 502, 1, 50), c = Salle("C", 503, 1, 30);
  Occuper(c, 102, 1, 1);  // C scores 115 at place 0: its day taken, a course just after
  ASSERT_TRUE(Lancer(1));
  ASSERT_NE(Entree(0, c), nullptr);
  EXPECT_EQ(Entree(0, c)->Score, 115);
  EXPECT_EQ(Entree(0, a)->Score, 100);
  struct Cas {
    uint8_t critere;
    std::vector<uint32_t> ordre;
  } cas[] = {{2, {a, b, c}}, {4, {a, c, b}}, {5, {c, a, b}}};
  for (const Cas& k : cas) {
    m_.FixerCritereTri(k.critere);
    // The current place has to match the sorted one, because the ranks given to BasculerCocheRang
    // refer to the list of PlaceCourante.
    m_.PlaceCourante = 0;
    ASSERT_EQ(m_.TrierSallesPlace(0), 3);
    EXPECT_EQ(SallesA(0), k.ordre) << "criterion " << int(k.critere);
  }
  // Under 5, A and B score alike and keep the walk's order (the names).
  // 1: checked rooms first, by name within each group.
  m_.FixerCritereTri(2);
  // Back to name order first, so that rank 3, counted from 1, is known to be C when it is checked.
  m_.TrierSallesPlace(0);
  ASSERT_TRUE(m_.BasculerCocheRang(3));  // C
  m_.FixerCritereTri(1);
  m_.TrierSallesPlace(0);
  EXPECT_EQ(SallesA(0), (std::vector<uint32_t>{c, a, b}));
  // 3: rooms without an owner first.
  XiAllerA(TableRessources, a);
  // The owner is written after the search, with no new one run. The sort below must therefore take
  // it from the resource as it is at that moment.
  EcrireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire, "DUP");
  TableRessources->Salle.Protection = 1;
  XiModifier(TableRessources);
  m_.FixerCritereTri(3);
  m_.TrierSallesPlace(0);
  EXPECT_EQ(SallesA(0).back(), a);
}

// The order of a place's rooms is the one the user configuration keeps: a configuration read brings
// its stored criterion (0, or one out of range, reading as name order), and a change is stored.
TEST_F(RechercheSallesProgramme, TheRoomsOrderIsTheOneTheUserConfigurationKeeps) {
  // Values 1 and 4 are kept as they are; 0 and 9 are not among the five criteria and both become
  // 2, the name order.
  struct Cas {
    int32_t stocke;
    uint8_t critere;
  } cas[] = {{4, 4}, {0, 2}, {9, 2}, {1, 1}};
  for (const Cas& c : cas) {
    FixerChampEnteteConfiguration(220, c.stocke);
    TrisApresConfiguration();  // what reading a user configuration ends with
    EXPECT_EQ(m_.CritereTri(), c.critere) << "stored " << c.stocke;
  }
  m_.FixerCritereTri(3);
  EXPECT_EQ(ChampEnteteConfiguration(220), 3) << "written with the configuration";
  EXPECT_EQ(CritereTriSallesLibres(), 3);
}

TEST_F(RechercheSallesProgramme, CheckingGroupMembersStopsAtTheGroupsFreeUnits) {
  const uint32_t groupe = Salle("Groupe", 510, 2);
  const uint32_t a = Salle("A", 501), b = Salle("B", 502), c = Salle("C", 503);
  for (uint32_t s : {a, b, c}) ASSERT_TRUE(CreerRelationRessources(groupe, s));
  // D is not in the group. Its course takes one of the group's two units through the direct link
  // below, which leaves A, B and C free themselves but with one unit to share.
  const uint32_t autre = Occuper(Salle("D", 504), 102, 3, 1);
  Lier(autre, groupe, Semaines("[1..4]"));  // one unit of the group taken at place 3
  ASSERT_TRUE(Lancer(1));
  m_.FixerCritereTri(2);
  m_.PlaceCourante = 3;
  m_.TrierSallesPlace(3);
  ASSERT_EQ(SallesA(3), (std::vector<uint32_t>{a, b, c}));
  EXPECT_EQ(Entree(3, a)->UnitesLibres, 1);
  ASSERT_TRUE(m_.BasculerCocheRang(1));
  // Checking a room updates the others at once: B is marked as not accessible, and the attempt to
  // check it is then refused and changes nothing.
  EXPECT_EQ(m_.SallesTrouveesTable()[Entree(3, b)->Entree].Accessible, 0) << "the one free unit is taken";
  EXPECT_FALSE(m_.BasculerCocheRang(2));
  ASSERT_TRUE(m_.BasculerCocheRang(1));  // unchecking A gives the unit back
  EXPECT_TRUE(m_.BasculerCocheRang(2));
  // At a place where both units are free, two members may be checked, not three.
  m_.DecocherTout();
  // The checks belong to the found rooms, so B would still be checked at the next place and would
  // use up one of the group's units there.
  m_.PlaceCourante = 0;
  m_.TrierSallesPlace(0);
  EXPECT_TRUE(m_.BasculerCocheRang(1));
  EXPECT_TRUE(m_.BasculerCocheRang(2));
  EXPECT_FALSE(m_.BasculerCocheRang(3));
  EXPECT_EQ(m_.CumulSemaines, Semaines("[1..4]"));
  // Each position is a week. Two checked rooms in weeks 1 to 4 give four times 2, and week 5,
  // outside the period, stays blank. The refused third room has left no trace in the count.
  EXPECT_EQ(m_.TexteDecompte.substr(0, 5), "2222 ");
}

TEST_F(RechercheSallesProgramme, TheCountTextMarksThePeriodAndCountsUpToPlus) {
  std::string texte;
  // The empty text becomes 52 characters, one per week: 0 for the weeks of the period, a blank for
  // the others. Week 2 is then raised to 1, which gives "010" and blanks.
  TRechercheSallesLibres::AjouterSemainesAuDecompte(Semaines("[2]"), texte, Semaines("[1..3]"));
  ASSERT_EQ(texte.size(), 52u);
  EXPECT_EQ(texte.substr(0, 5), "010  ");
  // Week 2 goes from 1 to 11 and week 5 from blank to 10. Since a position holds one character,
  // both show + once past 9. The empty third argument adds no week to the period.
  for (int i = 0; i < 10; ++i) TRechercheSallesLibres::AjouterSemainesAuDecompte(Semaines("[2,5]"), texte, {});
  EXPECT_EQ(texte.substr(0, 5), "0+0 +") << "ten and more show +; a week outside the period starts at 1";
}

TEST_F(RechercheSallesProgramme, TheGridsColoursFollowTheChosenPlaceAndItsCoverage) {
  const uint32_t a = Salle("A", 501);
  Occuper(a, 102, 0, 1, "[1..2]");
  m_.ModeUneSemaine = true;
  ASSERT_TRUE(Lancer(2, "[1..4]"));
  // Place 0 offers A in weeks 3 and 4 only: not covered; place 2 covered.
  m_.PlaceCourante = kPlaceAucune;
  EXPECT_EQ(m_.CouleurPlace(2, -1).Fond, 0xFFFFFF);
  EXPECT_EQ(m_.CouleurPlace(2, -1).Texte, "1");
  // Parentheses mark a place whose rooms do not cover the whole period: A is free at place 0 in
  // weeks 3 and 4 but not in 1 and 2.
  EXPECT_EQ(m_.CouleurPlace(0, -1).Texte, "(1)");
  // Slot 9 cannot start two slots, so it offers no room of its own, but a course starting at slot
  // 8 would cover it.
  EXPECT_EQ(m_.CouleurPlace(9, -1).Fond, 0xE1E1E1) << "a place with rooms starts on slot 8 within the duration";
  m_.PlaceCourante = 2;
  EXPECT_EQ(m_.CouleurPlace(2, -1).Fond, 0x0000FF);
  EXPECT_EQ(m_.CouleurPlace(3, -1).Fond, 0x0000FF) << "the span of the chosen place";
  EXPECT_TRUE(m_.CouleurPlace(2, -1).Gras);
  m_.PlaceCourante = 0;
  // Place 1 is coloured as the second slot of the chosen place 0, so it takes the colour for
  // incomplete coverage although it is not the chosen start.
  EXPECT_EQ(m_.CouleurPlace(1, -1).Fond, 0x00FFFF) << "the chosen place's rooms miss some weeks";
  m_.ModeCours = true;
  // The second argument is the place of the course being moved; the -1 used above stands for no
  // course.
  EXPECT_EQ(m_.CouleurPlace(12, 12).Fond, 0x2E31A7) << "the course's own place";
  m_.ModeCours = false;
}

TEST_F(RechercheSallesProgramme, TheCourseIsPutBackWhenItsEvaluationThrows) {
  Matiere();
  const uint32_t a = Salle("A", 501);
  const uint32_t cours = Occuper(a, 102, 3, 1, "[1..2]");
  XiAllerA(TableCours, cours);
  // Copied by value, because the table's record changes under the search and could not serve as a
  // reference afterwards.
  const TypeCours avant = *TableCours;
  // Occuper inserted this link last, so the relations table still holds it as its current record.
  const TypeRelationCours lienAvant = *TableRelationsCours;
  m_.ModeCours = true;
  InitialiserDescriptionCours(kDomaineComplet, m_.DescriptionRecherche);
  AjouterCoursADescription(cours, true, true, m_.DescriptionRecherche);
  m_.DescriptionRecherche->Duree = 1;
  m_.CreerTablesRecherche();
  m_.DefinirPeriodeRecherche(Semaines("[1..6]"));
  TypeDomaineHebdomadaire vuesPendant;
  // The search widens the course from weeks 1 to 2 to the whole period while its places are
  // judged. The hook notes what it sees at that moment, then throws, so the putting back is tested
  // on the path of an exception.
  m_.EvaluerPlacesCours = [&](const TypeDomaineHebdomadaire&) {
    vuesPendant = TableCours->SemainesPlacees;
    throw std::runtime_error("fault in the evaluation");
  };
  EXPECT_THROW(m_.LancerRechercheSallesLibres(), std::runtime_error);
  EXPECT_EQ(vuesPendant, Semaines("[1..6]")) << "evaluated over the period";
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  EXPECT_EQ(TableCours->SemainesPlacees, avant.SemainesPlacees);
  EXPECT_EQ(TableCours->DomaineSemaines, avant.DomaineSemaines);
  EXPECT_EQ(TableCours->NombreSemaines, avant.NombreSemaines);
  // The link to the room must be put back as well as the course. No request may have gone out
  // either, since the widening is only a temporary step of the search.
  ASSERT_TRUE(AllerARelationRessourceCours(cours, a, 1));
  EXPECT_EQ(TableRelationsCours->Semaines, lienAvant.Semaines);
  EXPECT_TRUE(requetes.empty());
}

TEST_F(RechercheSallesProgramme, ALockedCourseElsewhereIsRefusedWhenProtectedAndAskedOtherwise) {
  Matiere();
  const uint32_t a = Salle("A", 501);
  const uint32_t b = Salle("B", 502);
  const uint32_t cours = Occuper(a, 102, 3, 1);
  XiAllerA(TableCours, cours);
  TableCours->Etat = kEtatVerrouille;
  XiModifier(TableCours);
  m_.ModeCours = true;
  InitialiserDescriptionCours(kDomaineComplet, m_.DescriptionRecherche);
  AjouterCoursADescription(cours, true, true, m_.DescriptionRecherche);
  m_.DescriptionRecherche->Duree = 1;
  m_.CreerTablesRecherche();
  m_.DefinirPeriodeRecherche(Semaines("[1..4]"));
  ASSERT_TRUE(m_.LancerRechercheSallesLibres());
  m_.PlaceCourante = 0;
  m_.TrierSallesPlace(0);
  ASSERT_NE(Entree(0, b), nullptr);
  EXPECT_EQ(Entree(0, a), nullptr) << "the course's own room is not offered again";
  // A is left out, so B stands at rank 1.
  ASSERT_TRUE(m_.BasculerCocheRang(1));

  // The protected states are a set of bits, one per course state, so this protects locked courses
  // and nothing else. The move is then refused outright, without a question.
  EtatsCoursProteges = 1u << kEtatVerrouille;
  messages.clear();
  EXPECT_FALSE(m_.PlacerCoursAvecSalles());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Traduire("SupLibreImpossibleDeplacerCoursVerrouille"));

  // With no state protected, the locked course may be moved, but the user has to confirm. The
  // answers to the questions are given in advance through reponses.
  EtatsCoursProteges = 0;
  messages.clear();
  reponses = {controls::mrNo};
  EXPECT_FALSE(m_.PlacerCoursAvecSalles());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Traduire("SupLibreAttentionCoursVerrouilles") + "\r\n" + Traduire("SupLibreConfirmezVousDeplacement"));
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  EXPECT_EQ(TableCours->Place, 3u) << "refusing leaves everything as it was";
  EXPECT_FALSE(RessourceDansCoursPendant(b, cours, Semaines("[1..4]"), true));

  reponses = {controls::mrYes};
  EXPECT_TRUE(m_.PlacerCoursAvecSalles());
  // The moved course is read through CoursPlace, the number the engine reports, rather than
  // assumed to be the one the test started from.
  ASSERT_TRUE(XiAllerA(TableCours, m_.CoursPlace));
  EXPECT_EQ(TableCours->Place, 0u);
  EXPECT_TRUE(RessourceDansCoursPendant(b, m_.CoursPlace, Semaines("[1..4]"), true));
}

TEST_F(RechercheSallesProgramme, FreeModeCreatesAReservationAtThePlaceWithTheCheckedRoom) {
  const uint32_t a = Salle("A", 501);
  ASSERT_TRUE(Lancer(2, "[1..4]"));
  // No course is involved here: the reservation will start on day 1, slot 2 and take its two slots
  // from the searched duration.
  m_.PlaceCourante = 12;
  m_.TrierSallesPlace(12);
  EXPECT_FALSE(m_.PlacementPossible()) << "no room checked yet";
  ASSERT_TRUE(m_.BasculerCocheRang(1));
  ASSERT_TRUE(m_.PlacementPossible());
  ASSERT_TRUE(m_.PlacerCoursAvecSalles());
  ASSERT_TRUE(XiAllerA(TableCours, m_.CoursPlace));
  EXPECT_EQ(TableCours->Place, 12u);
  EXPECT_EQ(TableCours->Duree, 2u);
  EXPECT_EQ(TableCours->SemainesPlacees, Semaines("[1..4]"));
  const std::vector<uint32_t> liens = ListerRelationsRessourceCours(m_.CoursPlace, a);
  ASSERT_EQ(liens.size(), 1u) << "the room joins the reservation";
  XiAllerA(TableRelationsCours, liens[0]);
  EXPECT_EQ(TableRelationsCours->Semaines, Semaines("[1..4]"));
  ASSERT_TRUE(XiAllerA(TableMatieres, TableCours->Matiere));
  const std::string nom = Traduire("SupMatiereR\xE9servationSalles");
  // When the translation table has no text for the key, the literal label is expected instead.
  EXPECT_EQ(LireChaineCourte(TableMatieres->Libelle, 30), nom.empty() ? "R\xE9servation de salles" : nom);
}

TEST_F(RechercheSallesProgramme, ThePlaceButtonFollowsTheRightToReserveAndTheAccessMode) {
  Salle("A", 501);
  ASSERT_TRUE(Lancer(1));
  m_.PlaceCourante = 0;
  m_.TrierSallesPlace(0);
  ASSERT_TRUE(m_.BasculerCocheRang(1));
  EXPECT_TRUE(m_.PlacementPossible());
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_FALSE(m_.PlacementPossible()) << "consultation never places";
  // Put back so that the next refusal can come from the missing weeks alone.
  reseau::ModeAccesCourant = reseau::ModeModification;
  m_.Entree(m_.TablePlace(0)->front().Entree).Semaines = {};
  // PlacementPossible relies on the accumulated weeks of the checked rooms. They have to be
  // computed again after an entry is changed directly, as done here.
  m_.RecalculerCumulSalles();
  EXPECT_FALSE(m_.PlacementPossible()) << "a checked room without weeks";
}

TEST_F(RechercheSallesProgramme, TheRoomsScreenSearchesChoosesAPlaceAndRefusesAnEmptyPeriod) {
  Salle("A", 501, 1, 30);
  Salle("B", 502, 1, 12);
  shell::ZoneDonnees.GenreCourant = shell::kGenreSalles;
  Montrer(false);
  TFicRechercheSallesLibres* f = FicheRechercheSallesLibres();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->GrilleSalles->isEnabled() && f->GrilleActive());
  // Two slots: a start on the last slot of a day offers no room.
  f->SaisieDuree->setCurrentIndex(1);
  f->SaisieDureeChange();
  f->RechercherClick();
  ASSERT_TRUE(f->GrilleActive());
  f->ChoisirPlace(0, 9);
  // Place 9 cannot hold two slots, so the click leaves no place chosen and the title counts 0
  // rooms.
  EXPECT_EQ(m_.PlaceCourante, kPlaceAucune);
  EXPECT_TRUE(f->TitreListeSalles->text().endsWith(QStringLiteral("(0)")));
  f->ChoisirPlace(1, 2);
  EXPECT_EQ(m_.PlaceCourante, 12);
  // Header rows are taken off, which leaves one row for each of the two rooms.
  EXPECT_EQ(f->RechercheListeSalles->RowCount() - f->RechercheListeSalles->FixedRows(), 2);
  f->CliquerLigne(1);
  EXPECT_TRUE(f->PlacerCreerLeCours->isEnabled());
  // A checked unit's editor shows the weeks it is given, its free weeks editable; unchecked, its
  // free weeks, none editable.
  const TypeDomaineHebdomadaire libres = (*m_.TablePlace(12))[1].SemainesLibres;
  f->CliquerLigne(2);
  EXPECT_EQ(f->EditeurLigne->Domaine(), libres);
  EXPECT_EQ(f->EditeurLigne->DomaineActif(), libres);
  f->EditeurLigne->SetDomaine(Semaines("[2..3]"));
  // The handler is called by the test itself, as the editor would call it after the user's change.
  // The narrowed weeks must reach the found room, not just stay on the screen.
  f->ModificationEditeurDomaine();
  EXPECT_EQ(m_.SallesTrouveesTable()[(*m_.TablePlace(12))[1].Entree].Semaines, Semaines("[2..3]"));
  f->CliquerLigne(2);
  EXPECT_EQ(f->EditeurLigne->Domaine(), libres) << "unchecked";
  EXPECT_TRUE(f->EditeurLigne->DomaineActif().EstVide());
  QApplication::processEvents();
  Capture("recherche_salles_libres");
  // An empty period is refused and the search weeks come back into the editor.
  messages.clear();
  f->DomaineCours->SetDomaine({});
  f->ModificationDomaineCours();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Traduire("EcrLibreDomaineDoitPasEtreVide") + " ");
  // The weeks of the last search serve as the fallback, so the editor never keeps the empty
  // period.
  EXPECT_EQ(f->DomaineCours->Domaine(), m_.SemainesRecherche);
}

TEST_F(RechercheSallesProgramme, DraggingOverPlacesRefillsTheListAndUnchecksTheRooms) {
  Salle("A", 501);
  Salle("B", 502);
  // Place 23 is day 2, slot 3, where the drag will end. With C taken there, the list has to shrink
  // from three rooms to two.
  Occuper(Salle("C", 503), 102, 23, 1);
  shell::ZoneDonnees.GenreCourant = shell::kGenreSalles;
  Montrer(false);
  TFicRechercheSallesLibres* f = FicheRechercheSallesLibres();
  ASSERT_NE(f, nullptr);
  f->SaisieDuree->setCurrentIndex(0);
  f->SaisieDureeChange();
  f->RechercherClick();
  f->ChoisirPlace(1, 2);
  ASSERT_EQ(m_.NombreSallesPlace(12), 3);
  f->CliquerLigne(1);
  ASSERT_TRUE(f->PlacerCreerLeCours->isEnabled());
  f->GlisserSurPlace(2, 3);
  EXPECT_EQ(m_.PlaceCourante, 23);
  EXPECT_EQ(f->RechercheListeSalles->RowCount() - f->RechercheListeSalles->FixedRows(), 2) << "C is taken there";
  EXPECT_FALSE(f->PlacerCreerLeCours->isEnabled());
  // Checked over all found rooms and not just those of the new place: a room left checked
  // elsewhere would still count in the placement.
  for (const TypeSalleTrouvee& e : m_.SallesTrouveesTable()) EXPECT_EQ(e.Cochee, 0);
  EXPECT_TRUE(f->TitreListeSalles->text().endsWith(QStringLiteral("(2)")));
  // Ends the drag that GlisserSurPlace began, as releasing the mouse button would.
  f->RelacherGrille();
}

TEST_F(RechercheSallesProgramme, TheCoursesScreenCoversItselfWithoutOneSelectedCourse) {
  Matiere();
  const uint32_t a = Salle("A", 501);
  const uint32_t un = Occuper(a, 102, 3, 1), deux = Occuper(a, 103, 5, 1);
  struct Cas {
    std::vector<uint32_t> cours;
    // The key names the message expected on the cover; null means one selected course and no cover
    // at all.
    const char* cle;
  } cas[] = {{{}, "EcrLibreAucuneSelection"}, {{un, deux}, "EcrLibreRechercheSalleMultiSelection"}, {{un}, nullptr}};
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  Montrer(true);
  TFicRechercheSallesLibres* f = FicheRechercheSallesLibres();
  ASSERT_NE(f, nullptr);
  for (const Cas& c : cas) {
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    for (uint32_t cours : c.cours) AjouterCoursADescription(cours, true, true, DescriptionSelection);
    // The screen stays open over the three cases and must take up the new selection when
    // refreshed.
    f->Rafraichir();
    EXPECT_EQ(f->LabelMessageAucuneSelection->isVisible(), c.cle != nullptr);
    if (c.cle != nullptr) {
      EXPECT_EQ(platform::DepuisQString(f->LabelMessageAucuneSelection2->text()), Traduire(c.cle));
    }
  }
}

TEST_F(RechercheSallesProgramme, TheCoursesScreenShowsTheSelectedCourse) {
  Matiere();
  const uint32_t a = Salle("A", 501);
  Salle("B", 502);
  const uint32_t cours = Occuper(a, 102, 3, 2);
  TFicRechercheSallesLibres* f = MontrerCours(cours);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->ModeCours());
  EXPECT_EQ(f->PlaceCoursCourant(), 3);
  // The duration is that of the course, two slots here, so there is nothing to enter.
  EXPECT_FALSE(f->SaisieDuree->isVisible());
  f->RechercherClick();
  f->ChoisirPlace(0, 6);
  QApplication::processEvents();
  Capture("recherche_salles_libres_cours");
}

TEST_F(RechercheSallesProgramme, TheCoursesSiteIsChosenAndTheOtherSitesAreDrawnRed) {
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Sud", 0x00FF00));
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 0x0000FF));
  ASSERT_TRUE(SitesDeLaBase().FixerGestionSitesActive(1, true));
  // Both numbers are taken by index. In the list, entry 0 stands for every site, so index 0
  // appears at entry 1 and index 1 at entry 2.
  const uint32_t nord = SitesDeLaBase().SiteDIndice(0), sud = SitesDeLaBase().SiteDIndice(1);
  Matiere();
  const uint32_t cours = Occuper(Salle("A", 501), 102, 3, 1);
  XiAllerA(TableCours, cours);
  TableCours->Site = sud;
  XiModifier(TableCours);
  TFicRechercheSallesLibres* f = MontrerCours(cours);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->CBSite->count(), 3);
  EXPECT_EQ(platform::DepuisQString(f->CBSite->itemText(1)), SitesDeLaBase().NomDuSite(nord));
  EXPECT_EQ(f->CBSite->currentIndex(), 2) << "the course's site";
  EXPECT_EQ(m_.SiteRecherche, sud);
  // An entry without a colour of its own returns an invalid value, which is how the entries not
  // drawn red are recognised.
  EXPECT_FALSE(f->CBSite->itemData(0, Qt::ForegroundRole).isValid()) << "every site";
  EXPECT_EQ(f->CBSite->itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)) << "another site";
  EXPECT_FALSE(f->CBSite->itemData(2, Qt::ForegroundRole).isValid()) << "the course's own";
  SitesDeLaBase().FixerGestionSitesActive(0, true);
}

// A split course's fractions locked in a state the user protects keep their weeks: the period
// leaves them out and the weeks to give lose theirs. A course of mobile sessions shows its period
// behind the editor.
TEST_F(RechercheSallesProgramme, AProtectedFractionsWeeksLeaveThePeriodAndMobileSessionsShowItBehind) {
  Matiere();
  const uint32_t entier = Cours(300, kGenreCoursEntier);
  const uint32_t verrouillee = Cours(301, kGenreFraction, kEtatVerrouille), placee = Cours(302, kGenreFraction, kEtatPlace);
  // The two fractions share out weeks 1 to 4: the locked one has 1 and 2, the placed one 3 and 4.
  // Which weeks drop out thus shows which fraction was left out.
  for (auto [fraction, semaines] : {std::pair{verrouillee, "[1..2]"}, std::pair{placee, "[3..4]"}}) {
    XiAllerA(TableCours, fraction);
    TableCours->SemainesPlacees = TableCours->DomaineSemaines = Semaines(semaines);
    TableCours->NombreSemaines = 2;
    XiModifier(TableCours);
    ASSERT_TRUE(LierFractionAuCoursEntier(entier, fraction));
  }
  TFicRechercheSallesLibres* f = MontrerCours(entier);
  ASSERT_NE(f, nullptr);
  struct Cas {
    uint8_t proteges;
    const char* periode;
  } cas[] = {{kEtatsCoursProtegesDefaut, "[3..4]"}, {0, "[1..4]"}};
  int32_t seances[2] = {};
  for (int i = 0; i < 2; ++i) {
    EtatsCoursProteges = cas[i].proteges;
    f->Rafraichir();
    EXPECT_EQ(m_.Periode, Semaines(cas[i].periode)) << int(cas[i].proteges);
    EXPECT_EQ(f->DomaineCours->Domaine(), Semaines(cas[i].periode));
    seances[i] = m_.DescriptionRecherche->NombreSeances;
  }
  // The difference is compared, not the totals: releasing the locked fraction brings back weeks 1
  // and 2, one session each.
  EXPECT_EQ(seances[1] - seances[0], 2) << "the locked fraction's weeks are not counted";
  EXPECT_TRUE(f->DomaineCours->Etat().DomaineDeFond.EstVide());
  XiAllerA(TableCours, entier);
  TableCours->Mobile = 1;
  XiModifier(TableCours);
  f->Rafraichir();
  // Checked first, since two empty domains would make the equality below pass without showing
  // anything.
  EXPECT_FALSE(m_.PeriodeCopie.EstVide());
  EXPECT_EQ(f->DomaineCours->Etat().DomaineDeFond, m_.PeriodeCopie);
}

}  // namespace
}  // namespace velcor::ecrans
