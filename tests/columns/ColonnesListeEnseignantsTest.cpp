/*
 * Runs the setting-up of the teachers' list, its sort criteria and its selection against a fake
 * control that only records calls. The preparation reads the column catalogue and the stored
 * criteria, passes settings to the control and writes flags back, so the tests look at both ends.
 * Catalogue, criteria, services and relations table are globals, which is why the fixture builds
 * them before each test and resets them after it. The selection test adds real relations and maps
 * list rows, counted from 1, to their record numbers and back.
 */
#include "columns/ColonnesListeEnseignants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/RelationsRessources.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

using namespace colonnes;

namespace {

// A teachers list control that records what it is told.
class ListeEnseignantsFactice : public IListeEnseignants {
 public:
  // Filled by brace initialisation in ReglerColonne, so the order of these fields must stay that
  // of the values there.
  struct Reglage {
    int32_t Largeur;
    uint32_t Position;
    bool Affichable, Affichee, Modifiable;
  };

  explicit ListeEnseignantsFactice(std::set<std::string> identifiants) : colonnes_(std::move(identifiants)) {}

  void Masquer() override { appels.push_back("Masquer"); }
  void Montrer() override { appels.push_back("Montrer"); }
  bool ColonneDefinie(const std::string& identifiant) const override { return colonnes_.count(identifiant) != 0; }
  void ReglerColonne(const std::string& identifiant, int32_t largeur, uint32_t position, bool affichable, bool affichee,
                     bool modifiable) override {
    // Fails the test if the preparation sets a column without having made sure that the control
    // defines it.
    EXPECT_TRUE(ColonneDefinie(identifiant)) << identifiant;
    // A second call for the same identifier replaces the first, so the size of the map counts
    // distinct columns, not calls.
    reglages[identifiant] = {largeur, position, affichable, affichee, modifiable};
  }
  void PlacerCurseurTri(const std::string& identifiant) override {
    appels.push_back("Tri " + identifiant);
  }
  int32_t NombreLignes() const override { return nombreLignes; }
  bool MultiSelection() const override { return multiSelection; }
  bool LigneSelectionnee(int32_t ligne) const override { return selection.count(ligne) != 0; }
  void ViderSelection() override { selection.clear(); }
  // Adds the row whatever multiSelection says: a limit to one row has to come from the code under
  // test.
  void SelectionnerLigne(int32_t ligne) override { selection.insert(ligne); }
  void Repeindre() override { appels.push_back("Repeindre"); }

  std::vector<std::string> appels;
  std::map<std::string, Reglage> reglages;
  int32_t nombreLignes = 0;
  bool multiSelection = true;
  std::set<int32_t> selection;

 private:
  std::set<std::string> colonnes_;
};

// The catalogue also knows ColProfEmail and ColProfBidon, left out here so that the tests can see
// what becomes of columns the control lacks.
const std::set<std::string> kColonnesListe = {"ColProfCivilite", "ColProfCode",       "ColProfNom",     "ColProfPrenom",
                                              "ColProfIdentifiant", "ColProfMotDePasse", "ColProfPresents", "ColProfVisible"};

// The search places the catalogue on the column's record, and the flags are then read from that
// current record. The call therefore moves the catalogue's position.
uint8_t DrapeauxCatalogue(const std::string& identifiant) {
  EXPECT_TRUE(ChercherColonne(GenreListeEnseignants, identifiant));
  return TableCatalogueColonnes->Drapeaux;
}

class ListeEnseignants : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserParametresUtilisateur();
    ConstruireCatalogueColonnes(false);
    // 800 is the lowest width of slot 2, so the tests that check a column width expect the value
    // of that slot.
    ServicesEnseignantsListe.LargeurFenetrePrincipale = [] { return 800; };
  }
  void TearDown() override {
    // Cleared first: some tests install lambdas that capture their local variables by reference,
    // and those are gone by now.
    ServicesEnseignantsListe = {};
    // Also runs for the tests that never created this table, since SelectionEnseignants inherits
    // this TearDown.
    LibererTableRelationsRessources();
    CreerCatalogueColonnes();
    CriteresTriParDefaut();
    InitialiserParametresUtilisateur();
  }
};

TEST_F(ListeEnseignants, TheCatalogueSetsUpTheColumnsTheListDefines) {
  ServicesEnseignantsListe.EstAdministrateur = [] { return false; };
  ListeEnseignantsFactice liste(kColonnesListe);
  PreparerColonnesListeEnseignants(liste, false);

  // Must come before the lookups below: operator[] on a map adds a zeroed entry for a missing key,
  // and an absent column would then pass the EXPECT_FALSE checks.
  ASSERT_EQ(liste.reglages.size(), kColonnesListe.size());
  const auto& nom = liste.reglages["ColProfNom"];
  EXPECT_EQ(nom.Largeur, 205) << "the width of slot 2 (800 to 1023 pixels)";
  EXPECT_EQ(nom.Position, 3u);
  EXPECT_TRUE(nom.Affichable && nom.Affichee && nom.Modifiable);
  EXPECT_FALSE(liste.reglages["ColProfMotDePasse"].Affichable) << "not an administrator";
  EXPECT_TRUE(liste.reglages["ColProfPresents"].Affichee);
  EXPECT_FALSE(liste.reglages["ColProfIdentifiant"].Affichee);
  EXPECT_EQ(liste.reglages["ColProfVisible"].Position, 62u);
  // Written back: what the list lacks is no longer offered; the password column neither.
  EXPECT_EQ(DrapeauxCatalogue("ColProfEmail") & DrapeauColonneAffichable, 0);
  EXPECT_EQ(DrapeauxCatalogue("ColProfBidon") & DrapeauColonneAffichable, 0);
  EXPECT_EQ(DrapeauxCatalogue("ColProfMotDePasse") & DrapeauColonneAffichable, 0);
  // A column that the list defines and that has no rule of its own keeps all four flags.
  EXPECT_EQ(DrapeauxCatalogue("ColProfCode"), 0x0F);
  // The whole sequence is compared: the columns are changed while the list is hidden, and the sort
  // cursor is placed once, before it is shown again.
  EXPECT_EQ(liste.appels, (std::vector<std::string>{"Masquer", "Tri ColProfNom", "Montrer"}));
}

TEST_F(ListeEnseignants, OnlyAnAdministratorIsOfferedThePasswordColumn) {
  // The catalogue is not rebuilt between passes. The last true shows that the flag taken away for
  // the ordinary user is given back to an administrator.
  for (bool administrateur : {true, false, true}) {
    ServicesEnseignantsListe.EstAdministrateur = [administrateur] { return administrateur; };
    ListeEnseignantsFactice liste(kColonnesListe);
    PreparerColonnesListeEnseignants(liste, false);
    EXPECT_EQ(liste.reglages["ColProfMotDePasse"].Affichable, administrateur);
    EXPECT_EQ((DrapeauxCatalogue("ColProfMotDePasse") & DrapeauColonneAffichable) != 0, administrateur);
  }
  // The presence column is shown even when the user had hidden it.
  ModifierDrapeauxColonne(GenreListeEnseignants, "ColProfPresents", false, DrapeauColonneAffichee);
  ListeEnseignantsFactice liste(kColonnesListe);
  PreparerColonnesListeEnseignants(liste, false);
  EXPECT_TRUE(liste.reglages["ColProfPresents"].Affichee);
}

TEST_F(ListeEnseignants, SortCriteriaWhoseColumnIsNotShownFallBackToTheName) {
  struct Cas {
    uint8_t Ecran, Impression;
    uint8_t EcranAttendu, ImpressionAttendue;
  };
  // 4 first name (in the list), 5 e-mail (not in it), 63 identifier (hidden), 61 subjects (not in it);
  // 64 and 200 index no column of the teachers' table: the name.
  for (const Cas& c : {Cas{4, 2, 4, 2}, Cas{5, 61, 3, 3}, Cas{63, 4, 3, 4}, Cas{0, 0, 3, 3}, Cas{64, 200, 3, 3}}) {
    // Screen and print criteria live in different places and fall back separately: {63, 4} gives 3
    // for the screen but keeps 4 for printing. Zero falls back to 3 as well.
    FixerChampEnteteConfiguration(204, c.Ecran);
    FixerCritereTriImpression(kCritereTriImpressionEnseignants, c.Impression);
    ListeEnseignantsFactice liste(kColonnesListe);
    PreparerColonnesListeEnseignants(liste, false);
    EXPECT_EQ(CritereTriEcranEnseignants(), c.EcranAttendu) << int{c.Ecran};
    EXPECT_EQ(CritereTriImpressionEnseignants(), c.ImpressionAttendue) << int{c.Impression};
    // Entry 0 is "Masquer", so entry 1 is the sort cursor. It must follow the criterion after the
    // fallback, not the one stored above.
    EXPECT_EQ(liste.appels[1], "Tri " + IdentifiantColonneEnseignant(c.EcranAttendu));
  }
}

TEST_F(ListeEnseignants, TeachersAreSortedOnlyWithABaseLoaded) {
  std::vector<std::string> tris;
  bool base = false;
  // Captured by reference, so setting base to true further down changes the answer without
  // installing the service again.
  ServicesEnseignantsListe.BaseChargee = [&] { return base; };
  ServicesEnseignantsListe.TrierEnseignants = [&](uint8_t quel, bool attente, bool rafraichir) {
    tris.push_back(std::to_string(quel) + (attente ? " attente" : "") + (rafraichir ? " rafraichir" : ""));
  };
  ListeEnseignantsFactice liste(kColonnesListe);
  PreparerColonnesListeEnseignants(liste, false);
  EXPECT_TRUE(tris.empty());
  base = true;
  PreparerColonnesListeEnseignants(liste, false);
  // One entry in all: the first preparation added none, and the second sorted kind 0 with the wait
  // flag and without the refresh flag.
  EXPECT_EQ(tris, std::vector<std::string>{"0 attente"});
}

TEST_F(ListeEnseignants, KeepingTheLayoutLeavesTheCatalogueAndTheColumnsAlone) {
  // With a single column defined, a normal preparation would withdraw ColProfEmail from the
  // catalogue. Its untouched 0x0F below proves that the step was skipped.
  ListeEnseignantsFactice liste({"ColProfNom"});
  PreparerColonnesListeEnseignants(liste, true);
  EXPECT_TRUE(liste.reglages.empty());
  EXPECT_EQ(DrapeauxCatalogue("ColProfEmail"), 0x0F);
  EXPECT_EQ(liste.appels, (std::vector<std::string>{"Masquer", "Tri ColProfNom", "Montrer"}));
}

TEST_F(ListeEnseignants, PrintCriteriaAreReadWholeOrAllTakeTheirDefaults) {
  velcor::platform::TMemoryStream flux;
  const uint8_t blocs[] = {1, 0, 0, 0, 7, 1, 0, 0, 0, 9};  // two blocks, then the stream ends
  flux.Write(blocs, sizeof blocs);
  // Writing leaves the position at the end, so the stream is rewound before it is read.
  flux.SetPosition(0);
  // 12 is neither the default of criterion 0 (3) nor the value in the stream (7), so the loop
  // below can tell a reset from a value left over or half read.
  FixerCritereTriImpression(0, 12);
  EXPECT_FALSE(LireCriteresTri(flux));
  const uint8_t defauts[] = {3, 3, 2, 2, 1, 2, 2, 6, 13};
  for (int32_t i = 0; i < kNombreCriteresTri; ++i) EXPECT_EQ(CritereTriImpression(i), defauts[i]) << i;

  velcor::platform::TMemoryStream complet;
  for (uint8_t v = 1; v <= 9; ++v) {
    const uint8_t bloc[] = {1, 0, 0, 0, v};
    complet.Write(bloc, sizeof bloc);
  }
  complet.SetPosition(0);
  EXPECT_TRUE(LireCriteresTri(complet));
  // The blocks carry 1 to 9 in order, so criterion i receives i + 1: the teachers' criterion, at
  // index 1, reads 2 and index 8 reads 9.
  EXPECT_EQ(CritereTriImpressionEnseignants(), 2);
  EXPECT_EQ(CritereTriImpression(8), 9);
}

// Teachers' relations as the list shows them: visible and extracted, in key order.
class SelectionEnseignants : public ListeEnseignants {
 protected:
  void SetUp() override {
    ListeEnseignants::SetUp();
    CreerTableRelationsRessources();
    // Keys 10, 20, 30 shown; 15 not extracted; a room in between.
    relations_[0] = Inserer(kGenreEnseignant, 10, 1, 1);
    // These are record numbers, not keys. The rows follow the keys of the shown teachers, so
    // relations_[0], [2] and [4] are rows 1, 2 and 3, while [1] and [3] have no row.
    relations_[1] = Inserer(kGenreEnseignant, 15, 1, 0);
    relations_[2] = Inserer(kGenreEnseignant, 20, 1, 1);
    relations_[3] = Inserer(kGenreSalle, 12, 1, 1);
    relations_[4] = Inserer(kGenreEnseignant, 30, 1, 1);
  }

  uint32_t Inserer(uint8_t genre, int32_t cle, uint8_t visible, uint8_t extraite) {
    TypeRelationRessources& r = *TableRelationsRessources;
    // The record buffer is shared by all insertions; clearing it keeps fields of the previous
    // relation out of this one.
    std::memset(&r, 0, sizeof r);
    r.Ident = cle;
    // Both ends name the same resource: the relation stands for that one teacher or room.
    r.GenrePremiere = r.GenreSeconde = genre;
    r.Premiere = r.Seconde = static_cast<uint32_t>(cle);
    r.CleGroupe = cle;
    r.Visible = visible;
    r.Extraite = extraite;
    EXPECT_TRUE(XiInserer(TableRelationsRessources));
    // Read straight after the insertion, while the table is still on the new record.
    return XiNumeroCourant(TableRelationsRessources);
  }

  uint32_t relations_[5] = {};
};

TEST_F(SelectionEnseignants, SelectedRowsGiveTheirRelationsAndRelationsGiveBackTheirRows) {
  ListeEnseignantsFactice liste(kColonnesListe);
  liste.nombreLignes = 3;
  liste.selection = {2, 3};
  // Parks the cursor on the room's relation, which no row uses, so a cursor left on a collected
  // teacher would show below.
  ASSERT_TRUE(XiAllerA(TableRelationsRessources, relations_[3]));
  EnsembleCardinaux relations;
  EnsembleInitialiser(relations);
  CollecterSelectionEnseignants(liste, relations);
  ASSERT_EQ(relations.Nombre, 2);
  // The set gives its values in ascending order, whereas record numbers need not follow the order
  // of insertion, hence min and max.
  EXPECT_EQ(relations.Valeurs[0], std::min(relations_[2], relations_[4]));
  EXPECT_EQ(relations.Valeurs[1], std::max(relations_[2], relations_[4]));
  EXPECT_EQ(XiNumeroCourant(TableRelationsRessources), relations_[3]) << "the relations' cursor is kept";

  // Rows 2 and 3 are both still selected in the fake, yet only the first of them, row 2, is
  // collected.
  liste.multiSelection = false;
  EnsembleVider(relations);
  CollecterSelectionEnseignants(liste, relations);
  ASSERT_EQ(relations.Nombre, 1);
  EXPECT_EQ(relations.Valeurs[0], relations_[2]);

  // Back: the relation not extracted and the room's have no row.
  EnsembleVider(relations);
  for (uint32_t r : relations_) EnsembleAjouter(r, relations);
  liste.selection = {1};
  RestaurerSelectionEnseignants(liste, relations);
  // multiSelection is still false here: restoring selects a row for each relation that has one,
  // whatever that setting.
  EXPECT_EQ(liste.selection, (std::set<int32_t>{1, 2, 3}));
  EnsembleVider(relations);
  EnsembleAjouter(relations_[4], relations);
  EnsembleAjouter(relations_[1], relations);
  RestaurerSelectionEnseignants(liste, relations);
  // Rows 1 and 2 were selected just before, so the old selection is cleared first; relations_[1],
  // not extracted, adds nothing.
  EXPECT_EQ(liste.selection, (std::set<int32_t>{3}));
  EXPECT_EQ(liste.appels.back(), "Repeindre");
  EnsembleLiberer(relations);
}

}  // namespace
