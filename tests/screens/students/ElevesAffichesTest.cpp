// The students of what the diplomas or groupings page selects, over a small base: 6A with a TD
// partition (G1, G2) and the option Latin, 6B, a group "Tous" made of 6A and Latin. Each student
// once over a group's components, the union and the lock with several elements, the keys and the
// birth-date sort, the removal's one question with its count, a part chosen in the partitions view
// losing its students while its class keeps them, and the panel drawn on both pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/common/ServicesEleves.h"
#include "screens/diplomas/EcrAffParties.h"
#include "screens/diplomas/SupAffParties.h"
#include "screens/students/AppartenancesEleves.h"
#include "screens/students/EcrAffEleves.h"
#include "screens/students/EcrLstSelection.h"
#include "screens/students/ElevesAffiches.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

class ElevesAffichesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three globals are copied before anything below replaces them, since TearDown restores
    // from these copies.
    liaison_ = Liaison;
    services_ = ServicesRessources;
    travail_ = shell::Travail;
    // The reset comes before the empty callback is installed; the other way round would wipe the
    // callback.
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    test::CoursSansObstacle();
    ServicesRessources.GestionParEleves = [] { return true; };
    reseau::ModeAccesCourant = reseau::ModeModification;
    // Stands in for the message box: it records the text and gives back the value reponse has at
    // the time of the call, so a test can change the answer between two calls. It captures this,
    // so TearDown must unhook it before the fixture is destroyed.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*,
                                         int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return reponse;
    };
    // The tables have to exist and be registered before the default calendars and resources, and
    // then the students, can be created in them.
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    a = Ressource(kGenreClasse, "6A");
    b = Ressource(kGenreClasse, "6B");
    ASSERT_TRUE(CreerPartition("TD", a));
    // Read at once, while the partition just created is still the current row.
    partitionTD = XiNumeroCourant(TablePartitions);
    g1 = Partie(partitionTD, "G1", kGenreTD);
    g2 = Partie(partitionTD, "G2", kGenreTD);
    // Latin goes in the partition that holds the class's options, not in TD. That is why ALAIN can
    // be in G1 and in Latin together, while G1 and G2 exclude each other.
    latin = Partie(PartitionOptionsDeClasse(a), "Latin", kGenreOption);
    tous = Ressource(kGenreGroupe, "Tous");
    // The group is defined by its relations to its two components. ALAIN is reached through both
    // 6A and Latin, which is what puts the "once only" rule to the test.
    ASSERT_TRUE(CreerRelationRessources(tous, a));
    ASSERT_TRUE(CreerRelationRessources(tous, latin));
    // ALAIN: 6A, G1, Latin; BRUNO: 6A, G2, born 19/03/2008; CLARA: 6B and Latin, born 02/01/2007;
    // DAVID: 6B, hidden from the lists.
    for (const char* nom : {"ALAIN", "BRUNO", "CLARA", "DAVID"}) {
      // The position in eleves follows this order: 0 ALAIN, 1 BRUNO, 2 CLARA, 3 DAVID. The
      // expected lists in the tests rely on it.
      ASSERT_TRUE(CreerEleve(nom, "x", 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
    for (uint32_t e : {eleves[0], eleves[1]}) ASSERT_TRUE(AjouterEleveARessourceUnique(e, a));
    for (uint32_t e : {eleves[2], eleves[3]}) ASSERT_TRUE(AjouterEleveARessourceUnique(e, b));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], g1));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[1], g2));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], latin));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[2], latin));
    Naissance(eleves[1], 2008, 3, 19);
    Naissance(eleves[2], 2007, 1, 2);
    // DAVID stays a member of 6B and only his Visible field drops to 0, so a list that leaves him
    // out does so by filtering and not because he has no class. The move comes first because the
    // field is written on the current row.
    XiAllerA(TableEleves, eleves[3]);
    TableEleves->Visible = 0;
    ASSERT_TRUE(XiModifier(TableEleves));
  }
  void TearDown() override {
    // The panels are closed while the tables still exist.
    MasquerElevesAffiches();
    MasquerParties();
    // Carries out pending deleteLater calls now; without an event loop running between tests they
    // would otherwise wait until after the tables are freed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The remembered selections are global. Left filled, they would carry row numbers of freed
    // tables into the next test.
    for (auto& e : shell::ZoneDonnees.Emplacements) {
      EnsembleVider(e.ElementsMemorises);
      e.ElementCourant = 0;
    }
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    controls::OrzMessageDlgProc = nullptr;
    // One test points ExecuterAvecPatienceProc at a lambda over its own locals, which must not be
    // called once that test has returned.
    controls::InstallerPatience2();
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
    shell::Travail = travail_;
    // The sort column is shared state too, and one test changes it to the birth date.
    ElevesAffiches.ColonneTri = "ColEleveNom";
  }
  // Returns the new resource's number, or 0 when the creation is refused. It cannot use
  // ASSERT_TRUE itself, since a fatal assertion needs a function returning void.
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& nom) {
    return CreerRessource(genre, "", nom, "", 0, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // Makes 6A the current resource before creating, so a must be set already. An argument such as
  // PartitionOptionsDeClasse(a) is evaluated before this move and cannot disturb it.
  uint32_t Partie(uint32_t partition, const std::string& nom, TypeGenreRessource genre) {
    XiAllerA(TableRessources, a);
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // The ASSERT_TRUE here ends only this helper, not the calling test, though the failure is still
  // recorded.
  static void Naissance(uint32_t eleve, int annee, int mois, int jour) {
    XiAllerA(TableEleves, eleve);
    TableEleves->DateNaissance = platform::EncoderDate(annee, mois, jour);
    ASSERT_TRUE(XiModifier(TableEleves));
  }
  // The page's selection: the rows standing for these resources (their relations with themselves).
  static void Selectionner(shell::TypeGenreDonnees genre, std::initializer_list<uint32_t> ressources) {
    // The set is emptied first, so a call replaces the page's selection and does not add to it.
    EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[genre].ElementsMemorises;
    EnsembleVider(s);
    for (uint32_t r : ressources) {
      // The search also leaves the relation found as the current row, which the next line reads. A
      // relation just created is therefore searched for again.
      if (!ChercherRelationPropre(r)) ASSERT_TRUE(CreerRelationRessources(r, r) && ChercherRelationPropre(r));
      // The set holds numbers of relation rows, not of resources; putting r itself in it would
      // select something else.
      EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), s);
    }
  }
  // Fills the shared rows from the selection of the given page and sorts them by name, so the
  // expected lists can be written in a fixed order. The empty second argument means there are no
  // selected students to follow through the sort.
  std::vector<uint32_t> Lignes(uint8_t hote) {
    ElevesAffiches.Lignes.RemplirElevesDesRessources(LireContenuElevesAffiches(hote).Ressources);
    ElevesAffiches.Lignes.Retrier("ColEleveNom", {});
    return ElevesAffiches.Lignes.Eleves();
  }
  // The kind is taken from the resource itself, so the same call serves classes, parts and
  // options.
  static bool Membre(uint32_t eleve, uint32_t ressource) {
    return ChercherRelationEleve(static_cast<uint8_t>(GenreDeLaRessource(ressource)), ressource, eleve);
  }

  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  shell::ZoneTravail travail_;
  // Yes by default: a removal goes through unless the test sets another answer.
  int reponse = controls::mrYes;
  uint32_t a = 0, b = 0, g1 = 0, g2 = 0, latin = 0, tous = 0, partitionTD = 0;
  std::vector<uint32_t> eleves;
  std::vector<std::string> messages;
};

// The same three students are reached by two routes. Over the group, 6A gives ALAIN and BRUNO,
// Latin gives ALAIN and CLARA; over the two classes, 6A gives ALAIN and BRUNO, 6B gives CLARA and
// hides DAVID.
TEST_F(ElevesAffichesTest, AGroupListsItsComponentsStudentsOnceAndSeveralElementsLockAdding) {
  // ALAIN is in 6A and in Latin; CLARA only in Latin; the hidden DAVID is nowhere to be seen.
  Selectionner(shell::kGenreRegroupements, {tous});
  TContenuElevesAffiches c = LireContenuElevesAffiches(1);
  EXPECT_EQ(c.Ressource, tous);
  EXPECT_EQ(c.Genre, kGenreGroupe);
  // The group has two components but is one selected element, and the lock depends on the number
  // of selected elements.
  EXPECT_FALSE(c.AjoutVerrouille);
  EXPECT_EQ(c.Titre, TraduireCle("EcrAffPartiesElevesDuGroupe") + " Tous");
  EXPECT_EQ(Lignes(1), (std::vector<uint32_t>{eleves[0], eleves[1], eleves[2]}));

  Selectionner(shell::kGenreDiplomes, {a, b});
  c = LireContenuElevesAffiches(2);
  EXPECT_TRUE(c.AjoutVerrouille);
  EXPECT_EQ(c.Titre, TraduireCle("EcrAffPartiesElevesDeLaSelection"));
  EXPECT_EQ(Lignes(2), (std::vector<uint32_t>{eleves[0], eleves[1], eleves[2]}));
  // Removing is not offered over a selection: nothing asked, nothing removed.
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(eleves[0], s);
  // ALAIN really is in 6A and the default answer is yes, so only a refusal made before the
  // question explains both the false result and the empty message list.
  EXPECT_FALSE(RetirerElevesAffiches(c, s));
  EnsembleLiberer(s);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Membre(eleves[0], a));

  // An emptied selection is reported by AvecSelection.
  EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementsMemorises);
  EXPECT_FALSE(LireContenuElevesAffiches(2).AvecSelection);
}

TEST_F(ElevesAffichesTest, KeysPutEmptyValuesLastAndTheSortKeepsTheSelection) {
  struct Cas {
    uint32_t Eleve;
    const char* Colonne;
    std::string Cle;
  };
  // Keys are compared as text. A date is written year first, so "20070102" < "20080319", and
  // "zzzz" stands for an empty value because it sorts after digits and capital letters.
  const std::vector<Cas> cas = {
      {eleves[1], "ColEleveNaissance", "20080319"},
      {eleves[0], "ColEleveNaissance", "zzzz"},
      {eleves[0], "ColEleveNom", "ALAIN"},
      {eleves[0], "ColEleveClasse", "6A"},
      {eleves[1], "55", "zzzz"},
      {eleves[0], "ColEleveEmail", "zzzz"},
  };
  for (const Cas& c : cas) {
    // The key is computed for the current student, hence the move before each case.
    XiAllerA(TableEleves, c.Eleve);
    EXPECT_EQ(CleTriEleveAffiche(c.Colonne), c.Cle) << c.Colonne;
  }
  XiAllerA(TableEleves, eleves[0]);
  // The key is searched for G1, not compared whole, so this case holds only that ALAIN's part is
  // in it.
  EXPECT_NE(CleTriEleveAffiche("44").find("G1"), std::string::npos);
  // A long text is cut to 40 characters: ALAIN's classes "6A, <28 letters>" make 32, one more 62.
  for (char lettre : {'P', 'Q'}) {
    const uint32_t longue = Ressource(kGenreClasse, std::string(28, lettre));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], longue));
  }
  // Both the key and ListeClassesEleveCourant read the current student, so ALAIN is made current
  // again after the creations.
  XiAllerA(TableEleves, eleves[0]);
  EXPECT_EQ(CleTriEleveAffiche("ColEleveClasse"), ListeClassesEleveCourant().substr(0, 40));
  // substr returns the whole text when it is shorter than 40, so the equality above would also
  // hold for a list too short to be cut. The length proves the cut took place.
  EXPECT_EQ(CleTriEleveAffiche("ColEleveClasse").size(), 40u);

  Selectionner(shell::kGenreDiplomes, {a, b});
  // A separate holder, so that the keys it keeps between sorts start empty and owe nothing to the
  // shared rows.
  TElevesAffiches t;
  t.RemplirElevesDesRessources(LireContenuElevesAffiches(2).Ressources);
  // CLARA (2007), BRUNO (2008), then ALAIN without a date; ALAIN stays selected.
  const std::vector<int32_t> choisies = t.Retrier("ColEleveNaissance", {eleves[0]});
  EXPECT_EQ(t.Eleves(), (std::vector<uint32_t>{eleves[2], eleves[1], eleves[0]}));
  // Retrier returns where the given students stand after the sort, counted from 1: ALAIN is at
  // index 2 of the list, so on row 3.
  EXPECT_EQ(choisies, std::vector<int32_t>{3});
  // By name the order is ALAIN, BRUNO, CLARA, so the two students asked for are on rows 1 and 3.
  EXPECT_EQ(t.Retrier("ColEleveNom", {eleves[0], eleves[2]}), (std::vector<int32_t>{1, 3}));

  // The keys are kept between sorts, but an edit of a student is seen by the next one: ALAIN
  // renamed ZOE goes last by name, CLARA's date removed puts her after BRUNO.
  ASSERT_TRUE(ModifierNomEleveDe(eleves[0], "ZOE"));
  EXPECT_EQ(t.Retrier("ColEleveNom", {eleves[0]}), std::vector<int32_t>{3});
  EXPECT_EQ(t.Eleves(), (std::vector<uint32_t>{eleves[1], eleves[2], eleves[0]}));
  XiAllerA(TableEleves, eleves[2]);
  // The change applies to the current student, and 0 stands for no date.
  ASSERT_TRUE(ModifierDateNaissanceEleve(0));
  t.Retrier("ColEleveNaissance", {});
  // Two students now share the empty key. They are expected in their order of creation, not in the
  // CLARA, ZOE order that the previous sort by name left.
  EXPECT_EQ(t.Eleves(), (std::vector<uint32_t>{eleves[1], eleves[0], eleves[2]}));
}

// The same content and the same set of students serve both calls, so the answer alone makes the
// difference between keeping and removing them.
TEST_F(ElevesAffichesTest, RemovingAsksOnceWithTheCountAndTakesThemFromTheClassShown) {
  Selectionner(shell::kGenreDiplomes, {a});
  const TContenuElevesAffiches c = LireContenuElevesAffiches(2);
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(eleves[0], s);
  EnsembleAjouter(eleves[1], s);
  reponse = controls::mrNo;
  EXPECT_FALSE(RetirerElevesAffiches(c, s));
  EXPECT_TRUE(Membre(eleves[0], a));
  reponse = controls::mrYes;
  // Cleared so that the count below covers the accepted removal only: one question for two
  // students.
  messages.clear();
  EXPECT_TRUE(RetirerElevesAffiches(c, s));
  EnsembleLiberer(s);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireFormat("EcrAffElevesConfirmationSuppression", {2}));
  // The expected text comes from the same translation call, so the line above would still pass if
  // the translated text had lost its count. This one would not.
  EXPECT_NE(messages[0].find('2'), std::string::npos);
  EXPECT_FALSE(Membre(eleves[0], a));
  EXPECT_FALSE(Membre(eleves[1], a));
  // CLARA was neither in the set nor in the class shown.
  EXPECT_TRUE(Membre(eleves[2], b));
}

// A part chosen in the partitions view takes over from the class list: the panel shows and removes
// from G1 although 6A is still the selected class.
TEST_F(ElevesAffichesTest, APartChosenInThePartitionsViewLosesItsStudentsWhileItsClassKeepsThem) {
  // The class list has 6A selected; the partitions view of 6A has G1 chosen.
  Selectionner(shell::kGenreDiplomes, {a});
  // The class is set as the current element as well as in the selection, before the view opens.
  shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementCourant = a;
  QWidget panel;
  panel.resize(620, 560);
  AfficherParties(&panel, 0);
  ASSERT_NE(FicheAffichageParties, nullptr);
  TFicheAffichageParties& v = *FicheAffichageParties;
  v.ListePartition->ViderSelection();
  v.ListePartition->SelectionnerLigne(LigneDePartition(partitionTD));
  // The selection handler is called by hand so that the TD list is filled for this partition
  // before its rows are searched.
  v.ListePartition->SurSelection(v.ListePartition);
  // Rows count from 1, so 0 means that G1 was not found. AllerALigneTD makes the resource of a row
  // current, and the number is compared only when that move succeeds.
  int ligneG1 = 0;
  for (int l = 1; l <= v.ListeTD->RowCount() - v.ListeTD->FixedRows(); ++l)
    if (AllerALigneTD(l) && XiNumeroCourant(TableRessources) == g1) ligneG1 = l;
  ASSERT_GT(ligneG1, 0);
  v.ListeTD->SelectionnerLigne(ligneG1);
  // Everything below depends on the view naming G1 as the chosen part, so the test stops here if
  // it does not.
  ASSERT_EQ(PartieChoisieDansPartitions(), g1);

  const TContenuElevesAffiches c = LireContenuElevesAffiches(2);
  EXPECT_TRUE(c.PiloteParPartitions);
  EXPECT_EQ(c.Ressource, g1);
  EXPECT_EQ(c.ClasseDeLaPartie, a);
  // 6A alone would give ALAIN and BRUNO; the single row shows that the list comes from the part.
  EXPECT_EQ(Lignes(2), std::vector<uint32_t>{eleves[0]});
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(eleves[0], s);
  EXPECT_TRUE(RetirerElevesAffiches(c, s));
  EnsembleLiberer(s);
  EXPECT_FALSE(Membre(eleves[0], g1));
  EXPECT_TRUE(Membre(eleves[0], a)) << "the class selected in the class list keeps its student";
  EXPECT_TRUE(Membre(eleves[0], latin));
  // Closed here and not left to TearDown, because panel is a local widget, destroyed as soon as
  // the test body ends.
  MasquerParties();
}

// One student who cannot join blocks the whole set: CLARA is refused along with ALAIN, then
// accepted when the same set is tried again without him.
TEST_F(ElevesAffichesTest, AddingToAPartTakesEveryStudentOrNone) {
  // ALAIN sits in G1, of the same partition as G2: with him nobody joins G2.
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(eleves[0], s);
  EnsembleAjouter(eleves[2], s);
  EXPECT_FALSE(ecrans::AjouterElevesARessource(s, g2));
  EXPECT_FALSE(Membre(eleves[2], g2));
  EXPECT_EQ(s.Nombre, 2) << "the caller's set is left as it was";
  EnsembleRetirer(eleves[0], s);
  EXPECT_TRUE(ecrans::AjouterElevesARessource(s, g2));
  EnsembleLiberer(s);
  EXPECT_TRUE(Membre(eleves[2], g2));
}

// Follows the whole adding path: the modal list opens, the timer answers it, and the membership is
// written inside the wait window's routine.
TEST_F(ElevesAffichesTest, TheCreationRowAddsTheStudentsPickedInTheSelectionListUnlessSeveralElementsShow) {
  ASSERT_TRUE(CreerEleve("EMILE", "x", 0));
  const uint32_t emile = XiNumeroCourant(TableEleves);
  QWidget hote;
  hote.resize(800, 400);
  // 6B shows one row at first, CLARA, since DAVID is hidden.
  Selectionner(shell::kGenreDiplomes, {b});
  AfficherElevesAffiches(2, &hote);
  ASSERT_NE(FicheAffEleves, nullptr);
  TFicheAffEleves& f = *FicheAffEleves;
  EXPECT_EQ(f.ListeEleve->FixedRows(), 2) << "the creation row";
  bool montree = false;
  // Queued before AjouterEleves because that call blocks in the list's own event loop, where the
  // timer fires. Started afterwards, nobody would validate the list and the test would hang.
  QTimer::singleShot(0, [&] {
    // The user picks EMILE, who has no class yet, and validates.
    montree = FicheListeSelection != nullptr;
    if (!montree) return;
    FicheListeSelection->SelectionnerEleves({emile});
    FicheListeSelection->Valider(controls::mrOk);
  });
  // The adding runs under the wait window.
  std::vector<std::string> attentes;
  bool membreSousAttente = false;
  // The replacement must run the routine itself, or nobody is added. Membership is read straight
  // after it and still inside the hook, which proves that the adding happens there and not once
  // the wait is over.
  controls::ExecuterAvecPatienceProc = [&](const std::string& texte, const std::function<void()>& routine) {
    attentes.push_back(texte);
    routine();
    membreSousAttente = Membre(emile, b);
  };
  f.AjouterEleves();
  // Put back as soon as the call returns, since the lambda refers to locals of this test.
  controls::InstallerPatience2();
  EXPECT_TRUE(montree);
  EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("SupConstTraitement_en_cours_...7")});
  EXPECT_TRUE(membreSousAttente);
  EXPECT_TRUE(Membre(emile, b));
  EXPECT_EQ(f.ListeEleve->RowCount() - f.ListeEleve->FixedRows(), 2) << "CLARA and EMILE";

  // Two classes shown: adding is locked, no list opens.
  Selectionner(shell::kGenreDiplomes, {a, b});
  // The selection was changed directly in the shared state, so the open panel has to be told to
  // read it again.
  RafraichirElevesAffiches();
  EXPECT_TRUE(f.AjoutElevesVerrouille());
  EXPECT_FALSE(f.ListeEleve->SurRequeteCreation(f.ListeEleve, {0, 1}));
  f.AjouterEleves();
  // The list may have been destroyed or merely hidden; both count as not open.
  EXPECT_EQ(FicheListeSelection == nullptr || !FicheListeSelection->isVisible(), true);
  MasquerElevesAffiches();
}

// Goes through one panel's states in turn on the same host widget: a class, then nothing selected,
// then the group on the other page.
TEST_F(ElevesAffichesTest, ThePanelShowsTheTitleCountAndTheNoSelectionText) {
  QWidget page;
  page.resize(900, 520);
  QWidget* hote = new QWidget(&page);
  hote->setGeometry(0, 30, 900, 490);
  // The work area's dimensions are global; TearDown restores them from travail_.
  shell::Travail.Largeur = 900;
  shell::Travail.Hauteur = 500;
  shell::Travail.ClasseLargeur = 4;
  Selectionner(shell::kGenreDiplomes, {a});
  AfficherElevesAffiches(2, hote);
  ASSERT_NE(FicheAffEleves, nullptr);
  TFicheAffEleves& f = *FicheAffEleves;
  EXPECT_EQ(f.ListeEleve->RowCount() - f.ListeEleve->FixedRows(), 2);
  EXPECT_EQ(f.PanelTitreEleve->text(),
            platform::VersQString(" " + TraduireCle("SupAffEleveElevesDe") + " 6A (2) "));
  EXPECT_FALSE(f.AjoutElevesVerrouille());
  page.show();
  QApplication::processEvents();
  Capturer(page, "eleves_de_partie");
  // Selecting a row and sorting by birth date keeps the student selected.
  f.ListeEleve->SelectionnerLigne(1);
  // The student is read from the panel, not assumed from the row, because the check is about
  // following a person. By birth date BRUNO comes before ALAIN, who has no date, so the rows may
  // swap.
  const uint32_t choisi = f.ElevesSelectionnes().at(0);
  ElevesAffiches.ColonneTri = "ColEleveNaissance";
  f.Retrier();
  ASSERT_EQ(f.ElevesSelectionnes(), std::vector<uint32_t>{choisi});

  EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementsMemorises);
  RafraichirElevesAffiches();
  // isHidden reads the label's own state, whether or not its parents are on screen.
  EXPECT_FALSE(f.LabelMessageAucuneSelection->isHidden());
  EXPECT_EQ(f.LabelMessageAucuneSelection->text(),
            platform::VersQString(TraduireCle("EcrAffPartiesSelectionnezUneClasseOuPartie")));
  MasquerElevesAffiches();
  EXPECT_FALSE(ElevesAffiches.Ouvert);

  Selectionner(shell::kGenreRegroupements, {tous});
  AfficherElevesAffiches(1, hote);
  ASSERT_NE(FicheAffEleves, nullptr);
  // ALAIN, BRUNO and CLARA again, ALAIN once despite his two components. The sort column is still
  // the birth date here, which does not affect the count.
  EXPECT_EQ(FicheAffEleves->ListeEleve->RowCount() - FicheAffEleves->ListeEleve->FixedRows(), 3);
  QApplication::processEvents();
  Capturer(page, "eleves_de_regroupement");
  MasquerElevesAffiches();
}

}  // namespace
}  // namespace velcor::ecrans
