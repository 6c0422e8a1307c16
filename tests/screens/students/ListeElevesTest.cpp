// The student list over a small base: the filter's marks and the title it gives, a creation that
// keeps or clears the filter, the sort that falls back to the surname when its column is hidden,
// the typed search, and the chained entry that goes down to the next row missing a value. Then the
// parts list of the selected students, and the windows drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "columns/TablesColonnes.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Collation.h"
#include "platform/core/TexteQt.h"
#include "screens/students/ColonnesEleves.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "screens/students/EcrAffDonneeGroupe.h"
#include "screens/students/EcrAffLstParties.h"
#include "screens/students/FicheListeEleves.h"
#include "screens/students/FiltresEleves.h"
#include "screens/students/LignesListeEleves.h"
#include "shell/ModesAffichage.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/TrisListes.h"
#include "screens/common/ServicesEleves.h"
#include "shell/FicheGlobales.h"
#include "shell/VisibiliteDonnees.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

class ListeEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copies of the global services are taken before anything is replaced, because TearDown
    // restores from them. googletest runs TearDown even when an ASSERT below stops SetUp, so the
    // copies have to be valid by then.
    liaison_ = Liaison;
    services_ = ServicesRessources;
    eleves_ = ServicesEleves;
    ecran_ = Ecran;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    test::CoursSansObstacle();
    ServicesRessources.GestionParEleves = [] { return true; };
    reseau::ModeAccesCourant = reseau::ModeModification;
    // Message boxes are answered at once with 1 and their text is kept, so a refused entry does
    // not wait for a user and the test can check what was said. The lambda holds this fixture,
    // which is why TearDown clears it.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 1;
    };
    // The list's state and the filter are globals that outlive a fixture; without this reset a
    // test would start with the filter left by the one before.
    EtatListeEleves = {};
    FiltresEleves = {};
    VersionBaseCourante();
    // The tables have to exist before the default calendars and resources are written into them,
    // and the classes before the partitions and parts that hang on them.
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    a = Ressource(kGenreClasse, "6A");
    b = Ressource(kGenreClasse, "6B");
    ASSERT_TRUE(CreerPartition("TD", a));
    // The part is attached to the partition that is current, the one just created for 6A. Creating
    // 6B's partition before this line would put G1 in 6B.
    g1 = Ressource(kGenreTD, "G1", XiNumeroCourant(TablePartitions));
    ASSERT_TRUE(CreerPartition("TD", b));
    h1 = Ressource(kGenreTD, "H1", XiNumeroCourant(TablePartitions));
    latin = Ressource(kGenreOption, "Latin", PartitionOptionsDeClasse(a));
    groupe = Ressource(kGenreGroupe, "Chorale");
    // DURAND (6A, G1), MARTIN (6A, G1, Latin; born), BERNARD (6B; born), ALBERT (no class).
    struct E {
      const char* nom;
      const char* prenom;
      double naissance;
    } const liste[] = {{"DURAND", "Zoe", 0}, {"MARTIN", "Adam", 40000}, {"BERNARD", "Lea", 39000}, {"ALBERT", "Max", 0}};
    // The numbers are pushed in the order of the table above, so eleves[0] is DURAND, [1] MARTIN,
    // [2] BERNARD and [3] ALBERT. The tests index by these positions; a new student belongs at the
    // end.
    for (const E& e : liste) {
      ASSERT_TRUE(CreerEleve(e.nom, e.prenom, e.naissance));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
    for (uint32_t e : {eleves[0], eleves[1]}) {
      ASSERT_TRUE(AjouterEleveARessourceUnique(e, a));
      ASSERT_TRUE(AjouterEleveARessourceUnique(e, g1));
    }
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[1], latin));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[2], b));
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    // These two sets live in the shell's global data area, not in the fixture, so they are
    // released here; otherwise a selection made by one test would still be there for the next.
    EnsembleLiberer(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises);
    EnsembleLiberer(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].SelectionARestaurer);
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
    ServicesEleves = eleves_;
    Ecran = ecran_;
  }
  // Gives the new resource's number, read from the record the creation left current, or 0 when the
  // creation is refused. A 0 is not reported here; it shows up later, when a student is added to
  // that resource.
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0) {
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // The surnames of the listed students, in the list's order.
  static std::vector<std::string> Listes(int32_t c1 = 1, int32_t c2 = 2) {
    TLignesListeEleves l;
    l.Remplir(true);
    l.Trier(c1, c2);
    std::vector<std::string> noms;
    for (int32_t n = 1; n <= l.Nombre(); ++n) noms.push_back(NomEleve(l.EleveDeLigne(n)));
    return noms;
  }
  // The item of a class or group in the resource box.
  static int32_t Item(uint32_t ressource) {
    for (size_t i = 0; i < RessourcesFiltreEleves.size(); ++i)
      if (RessourcesFiltreEleves[i] == ressource) return static_cast<int32_t>(i + 3);
    return -1;
  }
  // Replaces the shared selection of students instead of adding to it; an empty list therefore
  // means that nobody is selected.
  void Selectionner(std::initializer_list<uint32_t> liste) {
    EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises;
    EnsembleVider(s);
    for (uint32_t e : liste) EnsembleAjouter(e, s);
  }

  // The student list opened in a page of the data area's size.
  TFicheListeEleves& Ouvrir(QWidget& page) {
    // The whole width for the list, every column on screen.
    shell::Travail = shell::ZoneTravail{};
    // The work area is set before the opening, which lays the list out from it. The tests that
    // click need each column on screen, since a cell outside the view has no usable centre.
    shell::Travail.Largeur = 1270;
    shell::Travail.Hauteur = 560;
    page.resize(1280, 600);
    OuvrirListeEleves(&page);
    page.show();
    // Lets the pending layout and paint events run, so cell rectangles are final before a test
    // computes a click position from them. The reference returned is good until FermerListeEleves.
    QApplication::processEvents();
    return *FicheListeEleves;
  }
  // The centre of a cell of the list (grid row: 0 titles, 1 creation row, then the students).
  static QPoint Centre(TFicheListeEleves& f, const char* colonne, int row) {
    // PositionAffichage counts displayed columns from 1 and RectangleCellule from 0, hence the -1.
    // The position is the displayed one, so it follows a moved column, and the column must be
    // shown before this is called.
    const int col = f.ListeEleves->Liste->PositionAffichage(f.ListeEleves->NumeroColonne(colonne)) - 1;
    const platform::TRect r = f.ListeEleves->Liste->RectangleCellule(col, row);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // In-place entries answered from `saisies` in turn, each closed by Enter (the chain goes on).
  void SaisiesEnFile() {
    Ecran.Bip = [] {};
    Ecran.SaisirCellule = [this](controls::TOrzStringList*, int, int, int32_t, bool, bool, std::string& texte, bool& suite) {
      if (saisies.empty()) return false;
      texte = saisies.front();
      saisies.erase(saisies.begin());
      suite = true;
      return true;
    };
  }

  // The services as they were before the test; they are written in SetUp and read back in
  // TearDown.
  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  ServicesElevesType eleves_;
  EcranEdition ecran_;
  // Answers still to be given by the in-place editor, front first.
  std::vector<std::string> saisies;
  uint32_t a = 0, b = 0, g1 = 0, h1 = 0, latin = 0, groupe = 0;
  // Student numbers in creation order, which is neither the alphabetical order nor the list's.
  std::vector<uint32_t> eleves;
  std::vector<std::string> messages;
};

TEST_F(ListeEleves, TheFilterMarksTheStudentsItLetsThroughAndTitlesTheList) {
  // The group is given the Latin option and no student directly. MARTIN is the one student with
  // Latin, so the group cases below find him through that component.
  ASSERT_TRUE(AjouterComposanteAuGroupe(latin, groupe));
  const auto titre = [](const char* cle) { return TraduireCle(cle); };
  struct Cas {
    int32_t genre;
    // The two negative values are markers, turned into real items in the loop, since an item
    // number exists only once the box has been filled for the chosen kind.
    int32_t item;  // -2: the class 6A, -3: the group
    std::vector<std::string> listes;
    std::string libelle;
  };
  const std::vector<Cas> cas = {
      {0, 0, {"ALBERT", "BERNARD", "DURAND", "MARTIN"}, titre("EcrListeEleveConstEleves")},
      {0, 1, {"BERNARD", "DURAND", "MARTIN"}, titre("EcrListeEleveToutesLesClasses")},
      {0, 2, {"ALBERT"}, titre("EcrListeEleveElevesSansClasse")},
      {0, -2, {"DURAND", "MARTIN"}, titre("EcrListeEleveConstElevesDeLaClasse") + " 6A"},
      {1, 1, {"MARTIN"}, titre("EcrListeEleveTousLesGroupes")},
      {1, 2, {"ALBERT", "BERNARD", "DURAND"}, titre("EcrListeEleveElevesSansGroupe")},
      {1, -3, {"MARTIN"}, titre("EcrListeEleveConstElevesDuGroupe") + " Chorale"},
  };
  for (const Cas& c : cas) {
    // The kind is chosen before the item because Item looks the resource up in the list that goes
    // with the kind.
    ChoisirGenreFiltreEleves(c.genre);
    ChoisirFiltreEleves(c.item == -2 ? Item(a) : c.item == -3 ? Item(groupe) : c.item);
    EXPECT_EQ(Listes(), c.listes) << c.libelle;
    EXPECT_EQ(LibelleFiltreEleves(), c.libelle);
    // Guards the comparison above: if a translation key gave an empty text, both sides would be
    // empty and still be equal.
    EXPECT_FALSE(LibelleFiltreEleves().empty());
  }
  // The title: the caption, the rows and the visible students; only the counts when short of room.
  EXPECT_EQ(TexteTitreListeEleves(1, true), titre("EcrListeEleveConstElevesDuGroupe") + " Chorale : 1/4");
  EXPECT_EQ(TexteTitreListeEleves(1, false), "1/4");
}

// A new student has no class. He fits the filter on students without class, which can stay, but
// not a class filter, which would hide the row just created.
TEST_F(ListeEleves, CreatingAStudentKeepsTheFilterOnStudentsWithoutClassAndClearsAClassFilter) {
  ChoisirFiltreEleves(2);
  // The entry record is global and is cleared before each creation, so that no field of an earlier
  // entry slips into the new student.
  ReinitialiserEleveEnSaisie();
  texte_court::Ecrire(EleveEnSaisie.Nom, 25, "NOUVEAU");
  ASSERT_TRUE(CreerEleveEnSaisie());
  EXPECT_EQ(FiltresEleves.Item, 2) << "kept";
  EXPECT_EQ(Listes(), (std::vector<std::string>{"ALBERT", "NOUVEAU"}));

  // Fills the list of classes again so that Item can find 6A in it; the first half of the test
  // used a fixed item and did not need it.
  RemplirRessourcesFiltreEleves(false);
  ChoisirFiltreEleves(Item(a));
  ReinitialiserEleveEnSaisie();
  texte_court::Ecrire(EleveEnSaisie.Nom, 25, "AUTRE");
  ASSERT_TRUE(CreerEleveEnSaisie());
  EXPECT_EQ(FiltresEleves.Item, -1) << "cleared";
  EXPECT_EQ(FiltresEleves.Genre, -1);
  EXPECT_FALSE(FiltresEleves.Actif);
  EXPECT_EQ(LibelleFiltreEleves(), TraduireCle("EcrListeEleveConstEleves"));
  // Clearing the filter resets its choice and title but does not mark everyone again: the rows
  // stay those of 6A plus the new student, so BERNARD, ALBERT and NOUVEAU remain out.
  EXPECT_EQ(Listes(), (std::vector<std::string>{"AUTRE", "DURAND", "MARTIN"})) << "the new one listed too";
  // The same name and birth date again is refused.
  ReinitialiserEleveEnSaisie();
  texte_court::Ecrire(EleveEnSaisie.Nom, 25, "AUTRE");
  // AUTRE already exists with no first name and no birth date, so two missing dates count as the
  // same date.
  EXPECT_FALSE(CreerEleveEnSaisie());
}

TEST_F(ListeEleves, ASortOnAHiddenColumnFallsBackToSurnameThenFirstNames) {
  // A second DURAND with another first name, so that the fallback's second criterion has a tie to
  // settle. He has no class and makes five rows.
  ASSERT_TRUE(CreerEleve("DURAND", "Alain", 0));
  TLignesListeEleves l;
  l.Remplir(true);
  // By class first: 6A, then 6B, then the students without class.
  l.Trier(kColEleveClasse, kColEleveNom);
  // Rows 1 and 2 are DURAND Zoe and MARTIN of 6A, row 3 is BERNARD of 6B, then come the two
  // without class by surname: ALBERT, and DURAND Alain last.
  EXPECT_EQ(NomEleve(l.EleveDeLigne(3)), "BERNARD");
  EXPECT_EQ(NomEleve(l.EleveDeLigne(4)), "ALBERT");
  EXPECT_EQ(PrenomEleve(l.EleveDeLigne(l.Nombre())), "Alain");
  // The class column hidden: surname, then first names.
  l.Trier(kColEleveClasse, kColEleveFamille, [](int32_t c) { return c <= 2; });
  // The predicate declares only columns 1 and 2 shown. The hidden first criterion replaces the
  // whole pair: the family asked as second criterion is dropped too.
  EXPECT_EQ(l.Critere1(), kColEleveNom);
  EXPECT_EQ(l.Critere2(), kColElevePrenom);
  std::vector<std::string> ordre;
  for (int32_t n = 1; n <= l.Nombre(); ++n) ordre.push_back(NomEleve(l.EleveDeLigne(n)) + " " + PrenomEleve(l.EleveDeLigne(n)));
  EXPECT_EQ(ordre, (std::vector<std::string>{"ALBERT Max", "BERNARD Lea", "DURAND Alain", "DURAND Zoe", "MARTIN Adam"}));
  // Typed search: the first surname not below the text.
  EXPECT_EQ(l.Chercher("dur"), 3);
  // No surname begins with c, yet a row is found: the search is by order and not by prefix, and
  // DURAND on row 3 is the first surname after it.
  EXPECT_EQ(l.Chercher("c"), 3);
}

// Each column's key: the value cut to 40 characters; an empty value gives "zzzz" except for the
// surname, sex, family and owner; a missing birth date, a student the user does not see and a
// column outside the table give "zzzz".
TEST_F(ListeEleves, EachColumnsKeyFollowsTheStudentsKeyTable) {
  // Creates the visibility records first, so that the change made below for ALBERT has a record to
  // act on.
  shell::CompleterVisibilites(shell::ElementsVisibles::Eleves);
  const uint32_t durand = eleves[0], martin = eleves[1], albert = eleves[3];
  // Fields are written on the table's current record: go to the student, write, then XiModifier to
  // store. Moving to another record before XiModifier would put the change at risk.
  ASSERT_TRUE(XiAllerA(TableEleves, martin));
  texte_court::Ecrire(TableEleves->Email, 60, "adam.martin@ecole.fr");
  texte_court::Ecrire(TableEleves->NumeroNational, 16, "123456789AB");
  // Five characters more than a key holds, so the expected key of 40 shows the cut.
  texte_court::Ecrire(TableEleves->Identifiant, 80, std::string(45, 'I'));
  XiModifier(TableEleves);
  // ALBERT's first name emptied, and the user does not see him.
  ASSERT_TRUE(XiAllerA(TableEleves, albert));
  texte_court::Ecrire(TableEleves->Prenom, 25, "");
  XiModifier(TableEleves);
  EnsembleCardinaux seul;
  EnsembleInitialiser(seul);
  EnsembleAjouter(albert, seul);
  shell::FixerVisibiliteSelection(shell::ElementsVisibles::Eleves, seul, 0);
  EnsembleLiberer(seul);
  // DURAND's surname emptied: it stays empty.
  ASSERT_TRUE(XiAllerA(TableEleves, durand));
  texte_court::Ecrire(TableEleves->Nom, 25, "");
  XiModifier(TableEleves);
  struct Cas {
    uint32_t Eleve;
    const char* Colonne;
    std::string Cle;
  };
  const std::vector<Cas> cas = {
      {martin, "ColEleveNom", "MARTIN"},
      {durand, "ColEleveNom", ""},
      {martin, "ColElevePrenom", "Adam"},
      {albert, "ColElevePrenom", "zzzz"},
      {martin, "ColEleveNaissance", "20090706"},
      {durand, "ColEleveNaissance", "zzzz"},
      {martin, "ColEleveClasse", "6A"},
      {albert, "ColEleveClasse", "zzzz"},
      {albert, "ColEleveMajeur", "zzzz"},
      {martin, "ColEleveNoNation", "123456789AB"},
      {durand, "ColEleveNoNation", "zzzz"},
      {martin, "ColEleveFamille", ""},
      {albert, "ColEleveGroupes", "zzzz"},
      {martin, "ColEleveProprietaire", ""},
      {martin, "ColEleveVisible", ""},
      {albert, "ColEleveVisible", "zzzz"},
      {martin, "ColEleveEmail", "adam.martin@ecole.fr"},
      {durand, "ColEleveEmail", "zzzz"},
      {martin, "ColEleveIdentifiant", std::string(40, 'I')},
      {albert, "ColEleveIdentifiant", "zzzz"},
      {martin, "ColEleveBidon", "zzzz"},
      {martin, "ColProfNom", "zzzz"},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableEleves, c.Eleve));
    // Starts from a text that is no expected key. If a column left the string untouched, the cases
    // that expect an empty key would fail instead of passing by luck.
    std::string cle = "avant";
    CleTriEleve(c.Colonne, cle);
    EXPECT_EQ(cle, c.Cle) << c.Colonne << " of " << c.Eleve;
  }
  // The sex by its number: the short text the cell shows.
  std::string sexe;
  ASSERT_TRUE(XiAllerA(TableEleves, martin));
  // The same key asked by column number instead of column name. MARTIN was created without a sex
  // being given, which leaves the value shown as male.
  CleTriEleve(4, sexe);
  EXPECT_EQ(sexe, TexteSexeEleve(false));
  EXPECT_FALSE(sexe.empty());

  // The list sorts on those keys: the students without class, then without first name, last.
  TLignesListeEleves l;
  l.Remplir(false);
  l.Trier(kColEleveClasse, kColElevePrenom);
  std::vector<uint32_t> ordre;
  for (int32_t n = 1; n <= l.Nombre(); ++n) ordre.push_back(l.EleveDeLigne(n));
  // Adam and Zoe share 6A and are split by first name, BERNARD follows in 6B, and ALBERT's missing
  // class gives zzzz, after both.
  EXPECT_EQ(ordre, (std::vector<uint32_t>{martin, durand, eleves[2], albert}));
  l.Trier(kColElevePrenom, kColEleveNom);
  // The filler has to beat real names: ignoring case, zzzz and Zoe agree on the first letter, then
  // z comes after o.
  EXPECT_EQ(l.EleveDeLigne(l.Nombre()), albert) << "an empty first name goes last";
}

// The students' sort request: nothing while its pending set is empty; a set asking for one level
// sorts that level on its criterion and keeps the other's column; the selected students stay
// selected where their rows went, and the set is emptied.
TEST_F(ListeEleves, TheStudentsSortDoesWhatItsPendingSetAsksAndKeepsTheSelectedStudents) {
  QWidget page;
  TFicheListeEleves& f = Ouvrir(page);
  const uint32_t durand = eleves[0], martin = eleves[1], bernard = eleves[2], albert = eleves[3];
  const auto ordre = [&f] {
    std::vector<uint32_t> v;
    for (int32_t n = 1; n <= f.Lignes.Nombre(); ++n) v.push_back(f.Lignes.EleveDeLigne(n));
    return v;
  };
  // Copies the numbers out before the set is freed, since the vector is built from the set's own
  // storage, and sorts them so that the comparison does not depend on row order.
  const auto selection = [&f] {
    EnsembleCardinaux s;
    EnsembleInitialiser(s);
    f.LireSelectionListeEleves(s);
    std::vector<uint32_t> v(s.Valeurs, s.Valeurs + s.Nombre);
    EnsembleLiberer(s);
    std::sort(v.begin(), v.end());
    return v;
  };
  ASSERT_EQ(ordre(), (std::vector<uint32_t>{albert, bernard, durand, martin}));
  EnsembleCardinaux choisis;
  EnsembleInitialiser(choisis);
  EnsembleAjouter(durand, choisis);
  EnsembleAjouter(martin, choisis);
  f.EcrireSelectionListeEleves(choisis);
  // The selection has been handed to the list, so the local set can be released; the checks that
  // follow read the selection back from the list.
  EnsembleLiberer(choisis);
  std::vector<uint32_t> attendus{durand, martin};
  std::sort(attendus.begin(), attendus.end());
  ASSERT_EQ(selection(), attendus);

  // The pending set is a bit set in which bit n asks for level n: 2 is level 1 and 4 is level 2.
  // Zero means no sort is waiting.
  EXPECT_EQ(AttenteTriEleves, 0) << "emptied by the sort the opening made";
  uint8_t attente = 0;
  // The criteria passed differ from the current ones, so an unchanged order proves that the empty
  // set stopped the sort, not that the criteria agreed.
  TrierEleves(attente, kColEleveNaissance, kColEleveClasse);
  EXPECT_EQ(ordre(), (std::vector<uint32_t>{albert, bernard, durand, martin})) << "nothing asked";

  // Asks for level 1 alone. The class passed for level 2 has to be ignored, leaving the first
  // names there.
  attente = 2;
  TrierEleves(attente, kColEleveNaissance, kColEleveClasse);
  EXPECT_EQ(attente, 0);
  EXPECT_EQ(f.Lignes.Critere1(), kColEleveNaissance);
  EXPECT_EQ(f.Lignes.Critere2(), kColElevePrenom) << "level 2 not asked keeps its column";
  // Born 2006, born 2009, then no date by first name (Max, Zoe).
  EXPECT_EQ(ordre(), (std::vector<uint32_t>{bernard, martin, albert, durand}));
  EXPECT_EQ(selection(), attendus);
  EXPECT_EQ(f.ListeEleves->ColonneTriee(1), "ColEleveNaissance");

  // Continues from the state just reached: level 1 is still the birth date, and the surname passed
  // for it has to be ignored.
  attente = 4;
  TrierEleves(attente, kColEleveNom, kColEleveClasse);
  EXPECT_EQ(f.Lignes.Critere1(), kColEleveNaissance) << "level 1 not asked keeps its column";
  EXPECT_EQ(f.Lignes.Critere2(), kColEleveClasse);
  // Among the students without a date: DURAND (6A) before ALBERT (no class, "zzzz").
  EXPECT_EQ(ordre(), (std::vector<uint32_t>{bernard, martin, durand, albert}));
  EXPECT_EQ(selection(), attendus);
  FermerListeEleves();
}

TEST(ComparaisonListeEleves, TheShortcutForPlainTextsKeepsTheLocalesOrder) {
  // Random texts over letters of both cases, digits, blanks and a few others (accents, hyphen,
  // apostrophe, punctuation), compared both ways.
  const std::string alphabet = std::string("aAbBzZ09 5") + "\xE9\xC9-'.:_";
  // A fixed seed gives the same texts on each run, so a failure can be reproduced. The generator
  // relies on unsigned arithmetic wrapping around.
  uint32_t graine = 12345;
  const auto suivant = [&] { return graine = graine * 1103515245u + 12345u; };
  for (int n = 0; n < 20000; ++n) {
    std::string a, b;
    for (uint32_t i = suivant() % 6; i > 0; --i) a += alphabet[suivant() % alphabet.size()];
    // The second text starts with a random part of the first, which makes equal texts, prefixes
    // and late differences frequent. The +1 lets the whole text be taken and avoids a modulo by
    // zero when the first is empty.
    b = a.substr(0, suivant() % (a.size() + 1));
    for (uint32_t i = suivant() % 4; i > 0; --i) b += alphabet[suivant() % alphabet.size()];
    const int attendu = platform::ComparerTexteSansCasse(a, b);
    // Compares the exact result, not just its sign, so the shortcut has to return the same values
    // as the full comparison.
    EXPECT_EQ(ComparerCleListeEleves(a, b), attendu) << "[" << a << "] [" << b << "]";
    // Stops at the first difference, as one broken rule could otherwise print thousands of
    // failures.
    if (ComparerCleListeEleves(a, b) != attendu) break;
  }
}

TEST_F(ListeEleves, TheSortKeepsTheLocalesOrderOverPlainAndAccentedNamesOfAnyLength) {
  // Surnames and first names that share long prefixes, end where others go on, differ past the
  // eighth character, or carry accents, hyphens and apostrophes; some students in two classes.
  const std::string alphabet = std::string("abzAZ09  ") + "\xE9\xC9-'";
  uint32_t graine = 777;
  const auto suivant = [&] { return graine = graine * 1103515245u + 12345u; };
  for (int n = 0; n < 300; ++n) {
    // DUPONTEL has exactly eight characters and DUPONT six, so the random endings fall on both
    // sides of the eighth character. The last third has no fixed prefix.
    std::string nom = n % 3 == 0 ? "DUPONTEL" : n % 3 == 1 ? "DUPONT" : "";
    for (uint32_t i = suivant() % 5; i > 0; --i) nom += alphabet[suivant() % alphabet.size()];
    std::string prenom = n % 2 ? "Jean-Marc" : "Jean";
    for (uint32_t i = suivant() % 3; i > 0; --i) prenom += alphabet[suivant() % alphabet.size()];
    // A repeated surname and first name, both without a birth date, is refused as a duplicate;
    // that draw is skipped. An empty surname becomes X.
    if (!CreerEleve(nom.empty() ? "X" : nom, prenom, 0)) continue;
    const uint32_t e = XiNumeroCourant(TableEleves);
    // Remainder 0 leaves the student without a class, 1 puts him in 6A, 2 and 3 in 6B.
    if (n % 4 != 0) ASSERT_TRUE(AjouterEleveARessourceUnique(e, n % 4 == 1 ? a : b));
    // These have remainder 3 by four as well, so they are already in 6B: with n = 3 or 11 the
    // student ends up in two classes.
    if (n % 8 == 3) ASSERT_TRUE(AjouterEleveARessourceUnique(e, a));
  }
  // Moves the table's current record to the student and returns both names by value, so a later
  // call for another student does not change them.
  const auto noms = [](uint32_t e) {
    XiAllerA(TableEleves, e);
    return std::pair(texte_court::Lire(TableEleves->Nom, 25), texte_court::Lire(TableEleves->Prenom, 25));
  };
  const auto classes = [](uint32_t e) {
    XiAllerA(TableEleves, e);
    std::string cle;
    CleTriEleve(kColEleveClasse, cle);
    return cle;
  };
  for (const auto& [c1, c2] : {std::pair(kColEleveNom, kColElevePrenom), std::pair(kColEleveClasse, kColEleveNom),
                               std::pair(kColElevePrenom, kColEleveNom)}) {
    TLignesListeEleves l;
    l.Remplir(true);
    l.Trier(c1, c2);
    // Checking each row against the next is enough: if no neighbours are out of order, the whole
    // list is in order.
    for (int32_t n = 1; n < l.Nombre(); ++n) {
      const uint32_t x = l.EleveDeLigne(n), y = l.EleveDeLigne(n + 1);
      const auto [nx, px] = noms(x);
      const auto [ny, py] = noms(y);
      // Holds the first comparison that is not zero; each later key is tried only while the rows
      // are still equal.
      int c = 0;
      if (c1 == kColEleveClasse) c = platform::ComparerTexteSansCasse(classes(x), classes(y));
      const std::string& ax = c1 == kColElevePrenom ? px : nx;
      const std::string& ay = c1 == kColElevePrenom ? py : ny;
      // The second key is the surname when sorting by class or first names, and the first names
      // when sorting by surname.
      const std::string& bx = c1 == kColElevePrenom ? nx : c1 == kColEleveNom ? px : nx;
      const std::string& by = c1 == kColElevePrenom ? ny : c1 == kColEleveNom ? py : ny;
      if (c == 0 && c1 != kColEleveClasse) c = platform::ComparerTexteSansCasse(ax, ay);
      if (c == 0) c = platform::ComparerTexteSansCasse(bx, by);
      // With the class as first criterion and the surname as second, the first names still settle
      // what remains equal.
      if (c == 0 && c1 == kColEleveClasse) c = platform::ComparerTexteSansCasse(px, py);
      // Zero is accepted: two rows may be equal on these keys, and their relative order is then
      // not checked.
      EXPECT_LE(c, 0) << "criteria " << c1 << "," << c2 << " row " << n << ": [" << nx << " " << px << "] before [" << ny
                      << " " << py << "]";
      if (c > 0) break;
    }
  }
}

TEST_F(ListeEleves, AChainedEntryGoesDownToTheNextRowMissingItsValue) {
  TLignesListeEleves l;
  l.Remplir(true);
  l.Trier(kColEleveNom, kColElevePrenom);  // ALBERT, BERNARD (born), DURAND, MARTIN (born)
  // The number given is the row just filled and the search begins below it, so ALBERT on row 1 is
  // not returned although he has no birth date either. Rows count from 1, which leaves 0 free to
  // mean the end.
  EXPECT_EQ(l.LigneSuivante(kColEleveNaissance, 1), 3) << "past BERNARD, who has a birth date";
  EXPECT_EQ(l.LigneSuivante(kColEleveNaissance, 3), 0) << "MARTIN has one too: the entry ends";
  EXPECT_EQ(l.LigneSuivante(kColEleveClasse, 1), 0) << "everyone after ALBERT has a class";
  EXPECT_EQ(l.LigneSuivante(kColEleveFamille, 1), 2) << "the next row, whatever it holds";
  // Row 4 is the last one, so there is nothing below it, even for a column that accepts the next
  // row whatever it holds.
  EXPECT_EQ(l.LigneSuivante(kColEleveFamille, 4), 0);
  EXPECT_EQ(l.LigneSuivante(12, 1), 0) << "the e-mail ends the entry";
}

TEST_F(ListeEleves, ThePartsListMarksWhatOnlySomeSelectedStudentsHaveAndListsPartsOutsideTheirClasses) {
  // DURAND and MARTIN share 6A and G1; only MARTIN has Latin. MARTIN also sits in H1 of 6B.
  ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[1], h1));
  const std::vector<LignePartiesEleves> lignes = ConstruireLignesPartiesEleves({eleves[0], eleves[1]});
  std::vector<std::string> vues;
  for (const LignePartiesEleves& l : lignes)
    vues.push_back((l.Entete ? "# " : "  ") + (l.Ressource ? NomRessource(l.Ressource) : std::string("-")) + " " +
                   std::to_string(l.Nombre));
  // A heading with no resource, shown as a dash, gathers the parts outside the students' classes.
  // Counts are students: Latin and H1 have 1 because only MARTIN has them, while 6A and G1 have
  // both.
  EXPECT_EQ(vues, (std::vector<std::string>{"# 6A 2", "  G1 2", "  Latin 1", "# - 1", "  H1 1"}));
}

TEST_F(ListeEleves, TheListAndThePartsModeDrawInThePage) {
  shell::Travail.Largeur = 1000;
  shell::Travail.Hauteur = 560;
  QWidget page;
  page.resize(1000, 600);
  OuvrirListeEleves(&page);
  ASSERT_NE(FicheListeEleves, nullptr);
  TFicheListeEleves& f = *FicheListeEleves;
  EXPECT_EQ(f.Lignes.Nombre(), 4);
  EXPECT_EQ(f.ListeEleves->RowCount(), 2 + 4) << "title, creation row and the students";
  f.ListeEleves->SelectionnerLigne(3);
  // Called directly so that the count beside the title is refreshed before it is read, without
  // waiting for events.
  f.SelectionListeElevesChangee();
  EXPECT_EQ(f.TitreSelectionListeEleves->text(), QStringLiteral("1"));
  page.show();
  QApplication::processEvents();
  Capturer(page, "liste_eleves");
  // A narrow title shows only the counts.
  f.TitreListeEleves->resize(60, 20);
  f.AfficherTitreListeEleves();
  EXPECT_EQ(f.LabelEleves->text(), QStringLiteral("4/4"));

  // The parts of the two selected students, in the page's mode area.
  Selectionner({eleves[0], eleves[1]});
  // Declared after the page, so it is destroyed first and leaves its parent's children; in the
  // reverse order the page would delete an object that lives on the stack.
  QWidget hote(&page);
  hote.setGeometry(560, 30, 420, 500);
  shell::Travail.ClasseLargeur = 4;
  AfficherPartiesEleves(nullptr);
  ASSERT_NE(FicheAffLstParties, nullptr);
  // The panel is moved into the host so that it is drawn inside the page and appears in the
  // capture.
  FicheAffLstParties->PanelPartie->setParent(&hote);
  FicheAffLstParties->PanelPartie->setGeometry(hote.rect());
  FicheAffLstParties->PanelPartie->show();
  RafraichirPartiesEleves();
  hote.show();
  QApplication::processEvents();
  EXPECT_EQ(FicheAffLstParties->NombreEleves, 2);
  EXPECT_TRUE(FicheAffLstParties->PanelDiplomeEleve->text().contains(
      platform::VersQString(TraduireCle("FicheAffLstPartiesDiplomeTDOptionDeLaSelection"))));
  Capturer(page, "liste_eleves_parties");
  Selectionner({});
  RafraichirPartiesEleves();
  // isVisibleTo tells whether the label would show once the panel does, so the check does not
  // depend on the windows around it being on screen.
  EXPECT_TRUE(FicheAffLstParties->LabelCommentaire->isVisibleTo(FicheAffLstParties->PanelPartie));
  EXPECT_FALSE(FicheAffLstParties->PanelDiplomeEleve->isVisibleTo(FicheAffLstParties->PanelPartie));
  MasquerPartiesEleves();
  FermerListeEleves();
}

TEST_F(ListeEleves, TheStudentWindowTradesModeCodesAndFirstShowsTheTimetable) {
  const struct {
    uint8_t mode, code;
  } codes[] = {{1, 1}, {2, 0}, {3, 13}, {4, 3}, {5, 6}};
  for (const auto& c : codes) EXPECT_EQ(CodeDeModeEleve(c.mode), c.code);
  EXPECT_EQ(DonneeEleve.ModeMemorise, kModeEleveGrille) << "the timetable at the first showing";
  for (const auto& c : codes) {
    // Mode 2 has code 0, which stands for no code of its own and cannot be turned back into a
    // mode, so it is left out of the return trip.
    if (c.code != 0) {
      EXPECT_EQ(ModeEleveDeCode(c.code), c.mode);
    }
  }
  EXPECT_EQ(ModeEleveDeCode(17), kModeEleveGrille) << "another code keeps the last mode";
  // Takes a code and not a mode: 13 is the code of mode 3 in the table above.
  MemoriserModeEleve(13);
  EXPECT_EQ(DonneeEleve.ModeMemorise, kModeEleveParties);
  // Code 3 is mode 4 in the table above. The remembered mode is global and TearDown does not reset
  // it, so this is the mode later tests in the same run find.
  MemoriserModeEleve(3);
}

TEST_F(ListeEleves, TheGroupWindowTradesModeCodesAndHidesTheStudentsWithoutTheirManagement) {
  const struct {
    uint8_t mode, code;
  } codes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 6}, {5, 13}, {6, 17}};
  for (const auto& c : codes) {
    EXPECT_EQ(CodeDeModeGroupe(c.mode), c.code);
    EXPECT_EQ(ModeGroupeDeCode(c.code), c.mode);
  }
  EXPECT_EQ(ModeGroupeDeCode(9), DonneeGroupe.ModeMemorise) << "another code keeps the remembered mode";
  // With every view given, the students' button depends on the management by students only.
  InitialiserModesGroupe();
  // Gives modes 5 and 6 a view that does nothing, so a button cannot be hidden merely for lack of
  // a view and the check isolates the management by students.
  DonneeGroupe.Modes[6].Afficher = [](QWidget*, int32_t) {};
  DonneeGroupe.Modes[5].Afficher = [](QWidget*, int32_t) {};
  {
    // Its own block destroys this window before the setting changes; a second one is then built to
    // see the new setting.
    TFicheAffichageDonneeGroupe f;
    EXPECT_FALSE(f.Boutons[6]->isHidden());
  }
  ServicesRessources.GestionParEleves = [] { return false; };
  TFicheAffichageDonneeGroupe f;
  EXPECT_TRUE(f.Boutons[6]->isHidden());
  EXPECT_FALSE(f.Boutons[2]->isHidden());
  // The visible buttons from left 3, 6 pixels apart.
  EXPECT_EQ(f.Boutons[2]->x(), 3);
  // Left margin 3, one button 25 wide, then the gap of 6: the next visible button stands at 34.
  EXPECT_EQ(f.Boutons[3]->x(), 3 + 25 + 6);
  // Drops the two views given above, since this state is global and not restored by TearDown.
  DonneeGroupe = EtatDonneeGroupe{};
}

TEST(SaisieSexeEleve, OnlyOneLetterMOrFOfEitherCaseGivesASex) {
  const struct {
    const char* texte;
    bool lu;
    uint8_t sexe;
  } cas[] = {{"M", true, 0}, {"m", true, 0}, {"F", true, 1}, {" f ", true, 1}, {"x", false, 0}, {"", false, 0}, {"MF", false, 0}};
  for (const auto& c : cas) {
    uint8_t sexe = 9;
    EXPECT_EQ(LireSexeSaisi(c.texte, sexe), c.lu) << "[" << c.texte << "]";
    // The value is checked only when the text was read; for a refused text the test promises
    // nothing about it.
    if (c.lu) EXPECT_EQ(sexe, c.sexe) << "[" << c.texte << "]";
  }
  EXPECT_FALSE(FixerSexeEleveCree(1)) << "no creation under way";
}

TEST_F(ListeEleves, TheCreationRowEndsOnTheSexAfterTheBirthDateAndRefusesAnyOtherLetter) {
  SaisiesEnFile();
  // In the order asked: surname, first names, an empty birth date, which is accepted, then a
  // refused letter and the right one. The refusal asks for the sex again instead of ending the
  // creation.
  saisies = {"NOUVEAU", "Paul", "", "x", "f"};
  QWidget page;
  TFicheListeEleves& f = Ouvrir(page);
  // One click on the creation row runs the whole chain, because each answer is marked as
  // continued; all five texts are used before the call returns.
  QTest::mouseClick(f.ListeEleves->Liste->viewport(), Qt::LeftButton, {}, Centre(f, "ColEleveNom", 1));
  EXPECT_TRUE(saisies.empty()) << "surname, first names, birth date, then the sex twice";
  EXPECT_EQ(messages, (std::vector<std::string>{"x " + TraduireCle("SupAffEleveNEstPasValide")}));
  ASSERT_EQ(f.Lignes.Nombre(), 5);
  uint32_t nouveau = 0;
  // Searches by surname, since the sort and not the order of creation decides the new student's
  // row.
  for (int32_t n = 1; n <= f.Lignes.Nombre(); ++n)
    if (NomEleve(f.Lignes.EleveDeLigne(n)) == "NOUVEAU") nouveau = f.Lignes.EleveDeLigne(n);
  ASSERT_NE(nouveau, 0u);
  ASSERT_TRUE(XiAllerA(TableEleves, nouveau));
  EXPECT_EQ(TableEleves->Sexe, 1) << "female";
  EXPECT_EQ(EleveCreeEnSaisie(), 0u) << "the creation ended there";
  EXPECT_EQ(texte_court::Lire(EleveEnSaisie.Nom, 25), "");
  FermerListeEleves();
}

TEST_F(ListeEleves, TheVisibilityCellTogglesTheUsersOwnViewOfTheStudent) {
  // Every student gets his visibility record, as after reading the configuration.
  shell::CompleterVisibilites(shell::ElementsVisibles::Eleves);
  QWidget page;
  TFicheListeEleves& f = Ouvrir(page);
  // The column has to be shown before Centre can find its position.
  f.ListeEleves->AfficherColonne("ColEleveVisible", true);
  const uint32_t premier = f.Lignes.EleveDeLigne(1);
  ASSERT_TRUE(XiAllerA(TableEleves, premier));
  const uint8_t avant = shell::EleveCourantVisible();

  // Grid row 2 is the first student, list row 1, because the titles and the creation row come
  // first.
  QTest::mouseDClick(f.ListeEleves->Liste->viewport(), Qt::LeftButton, {}, Centre(f, "ColEleveVisible", 2));
  // EleveCourantVisible reads the current record, and handling the double click may have moved it,
  // so the student is made current again.
  ASSERT_TRUE(XiAllerA(TableEleves, premier));
  EXPECT_NE(shell::EleveCourantVisible(), avant);
  QApplication::processEvents();
  Capturer(page, "liste_eleves_visibilite");
  FermerListeEleves();
}

TEST_F(ListeEleves, ACutCellShowsItsWholeTextAndTheFamilyTitleOpensTheStudentsFamilyMenu) {
  QWidget page;
  TFicheListeEleves& f = Ouvrir(page);
  const int nom = f.ListeEleves->NumeroColonne("ColEleveNom");
  // Twenty pixels cannot hold the surname, which forces the hint; at 200 below it fits and the
  // hint is empty.
  f.ListeEleves->FixerLargeurColonne(nom, 20);
  f.MontrerBulle(Centre(f, "ColEleveNom", 2), QPoint(100, 100));
  EXPECT_EQ(f.Bulle, NomEleve(f.Lignes.EleveDeLigne(1)));
  f.ListeEleves->FixerLargeurColonne(nom, 200);
  f.MontrerBulle(Centre(f, "ColEleveNom", 2), QPoint(100, 100));
  EXPECT_EQ(f.Bulle, "") << "the whole surname fits";
  f.MontrerBulle(Centre(f, "ColEleveNom", 0), QPoint(100, 100));
  EXPECT_EQ(f.Bulle, "") << "no cell hint over the titles";

  shell::TFicheGlobales globales;
  // The family menu belongs to this global window. The pointer aims at a local object, so it is
  // set back to null before the test ends.
  shell::FicheGlobales = &globales;
  f.ListeEleves->AfficherColonne("ColEleveFamille", true);
  EXPECT_FALSE(f.OuvrirMenuFamilles(Centre(f, "ColEleveNom", 0)));
  EXPECT_TRUE(f.OuvrirMenuFamilles(Centre(f, "ColEleveFamille", 0)));
  EXPECT_EQ(globales.GenreMenuFamilles, kFamilleEleves);
  globales.PopUpListe->hide();
  shell::FicheGlobales = nullptr;
  FermerListeEleves();
}

TEST_F(ListeEleves, AResizedOrMovedColumnIsKeptInTheCatalogueForTheNextShowing) {
  ASSERT_NE(TableCatalogueColonnes, nullptr);
  QWidget page;
  TFicheListeEleves& f = Ouvrir(page);
  const int prenom = f.ListeEleves->NumeroColonne("ColElevePrenom");
  f.ListeEleves->FixerLargeurColonne(prenom, 133);
  // Changing the grid's width does not itself record it here; this call does, as
  // GarderOrdreColonnes does for the order.
  f.GarderLargeurColonne(prenom);
  f.ListeEleves->DeplacerColonne("ColElevePrenom", 1);
  f.GarderOrdreColonnes();
  FermerListeEleves();
  // The first reference is finished once the list is closed. The second opening builds its columns
  // from the catalogue, which is what proves that width and order were kept.
  TFicheListeEleves& g = Ouvrir(page);
  EXPECT_EQ(g.ListeEleves->LargeurColonne(g.ListeEleves->NumeroColonne("ColElevePrenom")), 133);
  EXPECT_EQ(g.ListeEleves->NomColonneAffichee(1), "ColElevePrenom");
  FermerListeEleves();
}

// The short-valued columns' fixed widths hold, at every width class's font, the bold short title
// and a whole value (a date, a sex, "Oui", a national number).
TEST_F(ListeEleves, TheFixedWidthColumnsHoldTheirShortTitleAndValueAtEveryWidthClass) {
  ASSERT_NE(TableCatalogueColonnes, nullptr);
  struct Cas {
    int32_t colonne;
    const char* valeur;
  };
  for (int32_t classe = 1; classe <= 7; ++classe) {
    QFont police;
    police.setPointSize(TaillePoliceListe(classe, false));
    QFont gras = police;
    gras.setBold(true);
    for (const Cas& c : {Cas{3, "30/12/2008"}, Cas{4, "M"}, Cas{6, "Oui"}, Cas{7, "1234567890123"}}) {
      // Also makes the column's catalogue record current, from which the short title is read on
      // the next line.
      ASSERT_TRUE(colonnes::ChercherColonne(colonnes::GenreListeEleves, kColonnesEleves[c.colonne]));
      const std::string court = texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
      const int largeur = LargeurFixeColonneEleve(c.colonne, classe);
      // The title is measured in bold, its widest form here, with 8 pixels left for the margins; a
      // value is measured in the plain font with 4.
      EXPECT_LE(QFontMetrics(gras).horizontalAdvance(platform::VersQString(court)), largeur - 8)
          << kColonnesEleves[c.colonne] << " class " << classe;
      EXPECT_LE(QFontMetrics(police).horizontalAdvance(QString::fromLatin1(c.valeur)), largeur - 4)
          << kColonnesEleves[c.colonne] << " class " << classe;
    }
  }
  // The list gives them those widths.
  QWidget page;
  TFicheListeEleves& f = Ouvrir(page);
  EXPECT_EQ(f.ListeEleves->LargeurColonne(f.ListeEleves->NumeroColonne("ColEleveNaissance")),
            LargeurFixeColonneEleve(3, shell::Travail.ClasseLargeur));
  FermerListeEleves();
}

}  // namespace
}  // namespace velcor::ecrans
