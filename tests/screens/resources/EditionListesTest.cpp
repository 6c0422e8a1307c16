// The editing of the resource lists on a base of its own, applied locally: each edit routine on the
// rows where it must do nothing, duplicate codes and names taken back, the pop-up choices and their
// records, the selection commands (curriculum none, 0 rooms refused), the re-sort after a capacity
// change, the family matrix built and applied, and the rooms page's mode codes with the rights.
// The screen (in-place entries, pop-ups, entry windows) is faked; the rights are the program's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstring>
#include <string>
#include <vector>

#include "controls/SaisirTexte.h"
#include "controls/VclDialogue.h"
#include "controls/FicheModale.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/TypologiesCours.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/ChoixFamille.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/TrisListes.h"
#include "accounting/TotauxRessources.h"
#include "shell/BrancherUtilisateurs.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

// Runs the edit routines of the resource lists against a real base while scripted answers stand in
// for the user. The fixture swaps the functions held in Ecran and the message procedure for
// lambdas that take replies from its fields and record what was asked. A test sets those replies,
// makes a row context, calls a routine, then reads the base again to see what was stored. The
// context and the per-kind working copy go together, so loading another row of the same kind
// replaces that copy. Ecran, the message procedure, the access mode and the selections are shared
// by the whole program and are put back in TearDown.
std::string T(const char* cle) { return TraduireCle(cle); }

class EditionListesTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InitialiserModuleTrisListes();
    InitialiserParametresUtilisateur();
    shell::InstallerServicesUtilisateurs();
    // The real functions are saved first, because the lambdas below capture this fixture and must
    // not outlive it.
    sauve_ = Ecran;
    // Replies are used up in order. With none left the entry returns false, as when the user gives
    // it up, so a routine that asks once too often ends instead of looping.
    Ecran.SaisirCellule = [this](controls::TOrzStringList*, int, int, int32_t longueur, bool, bool, std::string& texte,
                                 bool& suite) {
      ++entrees;
      longueurs.push_back(longueur);
      if (reponses.empty()) return false;
      texte = reponses.front();
      reponses.erase(reponses.begin());
      // Stops the chain to the next cell, so one call of a routine edits one field.
      suite = false;
      return true;
    };
    // The answer is a row counted from 1, and 0 means the window was closed without a choice. The
    // number of rows offered is kept as well.
    Ecran.ChoisirLigne = [this](const std::string& titre, int32_t lignes, int32_t, const std::function<std::string(int32_t)>&) {
      titres.push_back(titre);
      nombreLignes = lignes;
      return ligneChoisie;
    };
    // This window is accepted whatever the number, which leaves the refusal of 0 to the calling
    // command.
    Ecran.SaisirNombre = [this](const std::string&, int32_t, int32_t& n) {
      n = nombreSaisi;
      return true;
    };
    Ecran.Bip = [this] { ++bips; };
    // Messages are recorded and answered with 1 at once, so no modal window blocks the run. A test
    // that needs yes or no installs its own procedure.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    Ecran = sauve_;
    // A test that stops while in consultation mode would otherwise pass that mode on to the next
    // one.
    reseau::ModeAccesCourant = reseau::ModeModification;
    shell::RetirerServicesUtilisateurs();
    FinaliserModuleTrisListes();
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    // The remembered selections hold relation numbers of this base, which mean nothing once it is
    // gone.
    for (auto& e : shell::ZoneDonnees.Emplacements) EnsembleVider(e.ElementsMemorises);
    AvecBasePlacement::TearDown();
  }

  // Stores a resource and its relation to itself, without which the resource has no row to select
  // or to sort. The rising order number keeps the creation order distinct, and the code is left
  // empty unless given, which matters for the twin check on names.
  uint32_t Ressource(uint8_t genre, const std::string& nom, const std::string& code = "", int32_t effectif = 0) {
    ++ordre_;
    const uint32_t r = test::InsererRessource(genre, nom, ordre_, 560 * static_cast<int32_t>(ordre_), genre == kGenreSalle ? 1 : 0);
    EXPECT_NE(r, 0u) << nom;
    // Go to the record before writing its fields: the table edits its current record and
    // XiModifier saves that one.
    XiAllerA(TableRessources, r);
    texte_court::Ecrire(TableRessources->Code, kLongueurCode, code);
    TableRessources->EffectifSaisi = effectif;
    EXPECT_TRUE(XiModifier(TableRessources));
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return r;
  }
  // A room under protection with the owner XYZ, whose name ends up in the access message the edit
  // routines show.
  uint32_t SalleProtegee(const std::string& nom) {
    const uint32_t r = Ressource(kGenreSalle, nom);
    XiAllerA(TableRessources, r);
    TableRessources->Salle.Protection = 1;
    texte_court::Ecrire(TableRessources->Proprietaire, kLongueurProprietaire, "XYZ");
    EXPECT_TRUE(XiModifier(TableRessources));
    return r;
  }
  // Makes the context of a row and loads that resource into the working copy of its kind. Resource
  // 0 stands for the creation row. Call it just before the routine, as a later call for the same
  // kind replaces the copy.
  static ContexteEdition Ligne(int32_t genre, uint32_t ressource) {
    ContexteEdition c;
    c.GenreListe = genre;
    c.Ressource = ressource;
    c.Row = 1;
    PrendreCopieDeTravail(genre, ressource);
    return c;
  }
  // The current kind of data and its selected rows (each resource's own relation).
  static void Selectionner(shell::TypeGenreDonnees genre, const std::vector<uint32_t>& ressources) {
    shell::ZoneDonnees.GenreCourant = genre;
    auto& e = shell::ZoneDonnees.Emplacements[genre].ElementsMemorises;
    EnsembleVider(e);
    // The selection stores relation numbers, not resource numbers; a resource without its own
    // relation is left out silently.
    for (uint32_t r : ressources)
      if (ChercherRelationPropre(r)) EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), e);
  }
  // Reads the name or code from the base and not from the working copy, so it shows what was
  // really saved. It moves the resource table to r as a side effect.
  static std::string Champ(uint32_t r, bool code) {
    XiAllerA(TableRessources, r);
    return code ? texte_court::Lire(TableRessources->Code, kLongueurCode) : texte_court::Lire(TableRessources->Nom, kLongueurNom);
  }
  // Walks the relations along the display index and keeps those whose first member is of the given
  // kind. The resources here have just their own relation, so each name comes once, in list order.
  static std::vector<std::string> Ordre(uint8_t genre) {
    std::vector<std::string> noms;
    for (bool ok = XiPremier(TableRelationsRessources, kIndexRelationAffichage); ok;
         ok = XiSuivant(TableRelationsRessources, kIndexRelationAffichage))
      if (TableRelationsRessources->GenrePremiere == genre)
        noms.push_back(texte_court::Lire(ChainePartagee(TableRelationsRessources->NomSeconde), kLongueurNom));
    return noms;
  }

  EcranEdition sauve_;
  std::vector<std::string> reponses, messages, titres;
  std::vector<int32_t> longueurs;
  int entrees = 0, bips = 0;
  int32_t ligneChoisie = 0, nombreLignes = 0, nombreSaisi = 0;
  uint32_t ordre_ = 0;
};

TEST_F(EditionListesTest, EachRoutineDoesNothingOnTheRowsItMustLeaveAlone) {
  const uint32_t salle = Ressource(kGenreSalle, "B12", "S1", 30);
  const uint32_t protegee = SalleProtegee("Labo");
  const std::string acces = T("SupConstLacc\xE8s_\xE0_la_salle6") + " Labo " + T("SupConstEst_prot\xE9g\xE9._seul_lutilisateur7") +
                            " XYZ " + T("SupConstPeut_l\xE9" "diter_!4");
  // A real choice is ready, so a routine that opened a pop-up would get an answer and its change
  // would show.
  ligneChoisie = 2;
  struct Cas {
    const char* nom;
    RoutineEdition routine;
    bool entreeEnCreation;  // the creation row opens an entry (code and name only)
  };
  const Cas cas[] = {
      {"code", &EditerCodeRessource, true},          {"name", &EditerNomRessource, true},
      {"headcount", &EditerEffectifRessource, false}, {"max hours", &EditerMaxHeuresJour, false},
      {"rooms", &EditerNombreSalles, false},         {"site", &EditerSiteSalle, false},
      {"long label", &EditerLibelleLongSalle, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The creation row: only the code and the name take an entry, nothing is changed.
    entrees = 0;
    messages.clear();
    ContexteEdition creation = Ligne(kGenreSalle, 0);
    creation.Creation = true;
    reponses = {"Z9"};
    // An accepted entry still reports no change here, since on the creation row the text goes to
    // the working copy and no record exists yet.
    EXPECT_FALSE(c.routine(creation).Change);
    EXPECT_EQ(entrees, c.entreeEnCreation ? 1 : 0);
    // A protected room: the access message, no entry, nothing changed (its long label is not
    // protected: only the right to modify rooms guards it).
    if (c.routine == &EditerLibelleLongSalle) continue;
    entrees = 0;
    // The reply is queued again so that a wrongly opened entry would succeed and be seen, both in
    // the count and in the result.
    reponses = {"Z9"};
    const ResultatEdition r = c.routine(Ligne(kGenreSalle, protegee));
    EXPECT_FALSE(r.Change);
    EXPECT_FALSE(r.Continuer);
    EXPECT_EQ(entrees, 0);
    EXPECT_EQ(messages, std::vector<std::string>{acces});
  }
  // A component row of the groups list: no name, no headcount.
  ContexteEdition composante = Ligne(kGenreGroupe, salle);
  composante.Composante = true;
  entrees = 0;
  reponses = {"Autre"};
  EXPECT_FALSE(EditerNomRessource(composante).Change);
  EXPECT_FALSE(EditerEffectifRessource(composante).Change);
  EXPECT_EQ(entrees, 0);
  EXPECT_EQ(Champ(salle, false), "B12");
  // Consultation mode: no edit routine but the visibility toggle.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  for (const char* id : {"ColSalleCode", "ColSalleNom", "ColSalleEff", "ColSalleNb", "ColSalleSite", "ColProfMHJ",
                         "ColProfProprietaire", "ColClasseCursus"})
    EXPECT_EQ(RoutineEditionDeColonne(id), nullptr) << id;
  EXPECT_NE(RoutineEditionDeColonne("ColSalleVisible"), nullptr);
  reseau::ModeAccesCourant = reseau::ModeModification;
  EXPECT_NE(RoutineEditionDeColonne("ColSalleCode"), nullptr);
  // Without its window the owner edit does nothing.
  EXPECT_FALSE(EditerProprietaireRessource(Ligne(kGenreEnseignant, salle)).Change);
}

TEST_F(EditionListesTest, ADuplicateCodeOrNameIsRefusedAndTheWorkingCopyTakesTheResourceBack) {
  const uint32_t a = Ressource(kGenreEnseignant, "Albert", "AL");
  const uint32_t b = Ressource(kGenreEnseignant, "Bernard", "BE");
  reponses = {"AL"};
  ContexteEdition c = Ligne(kGenreEnseignant, b);
  // The code is already Albert's, so the base keeps BE. The working copy is checked too, because a
  // refused text left in it could be saved by a later edit of the row.
  EXPECT_FALSE(EditerCodeRessource(c).Change);
  EXPECT_EQ(messages, std::vector<std::string>{T("EcrRessoCodeDejaDansListe")});
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(Champ(a, true), "AL");
  EXPECT_EQ(Champ(b, true), "BE");
  EXPECT_EQ(texte_court::Lire(CopieDeTravail(kGenreEnseignant).Code, kLongueurCode), "BE");
  // The entry is limited to the length of the stored field, so a longer text cannot be typed and
  // then cut.
  EXPECT_EQ(longueurs.back(), kLongueurCode);
  // A code is unique within its kind only: a room may take a teacher's code, another room not then.
  const uint32_t s1 = Ressource(kGenreSalle, "Salle 1", "S1");
  const uint32_t s2 = Ressource(kGenreSalle, "Salle 2", "S2");
  messages.clear();
  reponses = {"AL"};
  EXPECT_TRUE(EditerCodeRessource(Ligne(kGenreSalle, s1)).Change);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Champ(s1, true), "AL");
  // AL now belongs to a room as well, so the second room is refused by a resource of its own kind.
  reponses = {"AL"};
  EXPECT_FALSE(EditerCodeRessource(Ligne(kGenreSalle, s2)).Change);
  EXPECT_EQ(messages, std::vector<std::string>{T("EcrRessoCodeDejaDansListe")});
  EXPECT_EQ(Champ(s2, true), "S2");
  EXPECT_EQ(bips, 2);
  // The count restarts at 1; the twin name and the cleared name below add one beep each, which
  // gives the 3 checked further down.
  bips = 1;

  // A name is refused when the resource would then be another's twin (same kind, code, first name).
  const uint32_t d1 = Ressource(kGenreEnseignant, "Dupont");
  const uint32_t d2 = Ressource(kGenreEnseignant, "Durand");
  messages.clear();
  // Both teachers have an empty code, so the name alone makes them twins. The blanks around it
  // show that trimming comes before the comparison.
  reponses = {"  Dupont  "};
  EXPECT_FALSE(EditerNomRessource(Ligne(kGenreEnseignant, d2)).Change);
  EXPECT_EQ(messages, std::vector<std::string>{T("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10")});
  EXPECT_EQ(Champ(d1, false), "Dupont");
  EXPECT_EQ(Champ(d2, false), "Durand");
  EXPECT_EQ(texte_court::Lire(CopieDeTravail(kGenreEnseignant).Nom, kLongueurNom), "Durand");
  // The same name with another code is another resource: accepted.
  messages.clear();
  // Albert exists with the code AL while this teacher has BE, so they differ. The context c was
  // made earlier for Bernard, and the edit must land on him although Durand was loaded since.
  reponses = {"  Albert  "};
  EXPECT_TRUE(EditerNomRessource(c).Change);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Champ(b, false), "Albert") << "trimmed on both sides";

  // A cleared name beeps and keeps the old one; a new name is trimmed on both sides.
  messages.clear();
  // Trimming leaves nothing, and an empty name is refused with a beep but no message.
  reponses = {"   "};
  EXPECT_FALSE(EditerNomRessource(c).Change);
  EXPECT_EQ(bips, 3);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Champ(b, false), "Albert");
  reponses = {"  Berthe "};
  EXPECT_TRUE(EditerNomRessource(c).Change);
  EXPECT_EQ(Champ(b, false), "Berthe");
  EXPECT_EQ(longueurs.back(), kLongueurNom);
}

TEST_F(EditionListesTest, TheFirstCurriculumRowRemovesTheCurriculumOfEverySelectedClass) {
  const uint32_t c1 = Ressource(kGenreClasse, "3e A");
  const uint32_t c2 = Ressource(kGenreClasse, "3e B");
  ASSERT_TRUE(CreerCursus("Brevet", "BR"));
  const uint32_t cursus = XiNumeroCourant(TableCursus);
  for (uint32_t c : {c1, c2}) {
    XiAllerA(TableRessources, c);
    TableRessources->Classe.Cursus = cursus;
    ASSERT_TRUE(XiModifier(TableRessources));
  }
  // One curriculum gives two rows, since the first row is the choice of none.
  EXPECT_EQ(NombreChoixCursus(), 2);
  EXPECT_EQ(TexteChoixCursus(0), T("SupConstAucun1"));
  EXPECT_EQ(TexteChoixCursus(1), LibelleCursus(cursus));
  // Texts are numbered from 0 but choices from 1: the curriculum is text 1 and choice 2.
  EXPECT_EQ(CursusDuChoix(2), cursus);
  Selectionner(shell::kGenreDiplomes, {c1, c2});
  // Choice 1 is the row of none, which is stored as curriculum 0.
  ligneChoisie = 1;
  EXPECT_TRUE(AffecterCursusSelection());
  for (uint32_t c : {c1, c2}) {
    XiAllerA(TableRessources, c);
    EXPECT_EQ(TableRessources->Classe.Cursus, 0u);
  }
  // A single title shows that the window opened once for the whole selection, not once for each
  // class.
  EXPECT_EQ(titres, std::vector<std::string>{T("SupConstCursus1")});
  // Closed without a choice: nothing.
  ligneChoisie = 0;
  EXPECT_FALSE(AffecterCursusSelection());
}

TEST_F(EditionListesTest, ACurriculumBringingWhatTheClassReceivesIsAskedForFirst) {
  const uint32_t classe = Ressource(kGenreClasse, "3e A");
  const uint32_t matiere = test::InsererMatiereVisible();
  ASSERT_NE(matiere, 0u);
  ASSERT_TRUE(CreerTypologieCours("Cours", kStructureClasse));
  const uint32_t typologie = XiNumeroCourant(TableTypologiesCours);
  ASSERT_TRUE(CreerCursus("Ancien", "AN"));
  const uint32_t ancien = XiNumeroCourant(TableCursus);
  ASSERT_TRUE(CreerCursus("Nouveau", "NO"));
  const uint32_t nouveau = XiNumeroCourant(TableCursus);
  // Both curricula bring the same subject with the same typology, so moving from one to the other
  // overlaps what the class already receives. That overlap is what calls for the confirmation.
  ASSERT_TRUE(AjouterApportMatiere(3000, matiere, ancien, kGenreApportCursus, typologie));
  ASSERT_TRUE(AjouterApportMatiere(3000, matiere, nouveau, kGenreApportCursus, typologie));
  XiAllerA(TableRessources, classe);
  TableRessources->Classe.Cursus = ancien;
  ASSERT_TRUE(XiModifier(TableRessources));
  ligneChoisie = 0;
  // The new curriculum's row is looked up so as not to depend on the order of the list. The search
  // starts at 2 because row 1 is none.
  for (int32_t r = 2; r <= NombreChoixCursus(); ++r)
    if (CursusDuChoix(r) == nouveau) ligneChoisie = r;
  ASSERT_NE(ligneChoisie, 0);
  // Answered no: the curriculum stays, the row still counts as changed.
  int32_t reponse = controls::mrNo;
  // The procedure reads reponse by reference, so the same one answers no first and yes later.
  // TearDown removes it before a later message could reach the local variables.
  controls::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage genre,
                                    controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
    messages.push_back(texte);
    EXPECT_EQ(genre, controls::GM_Confirmation);
    return reponse;
  };
  // The result reports a change even when the answer is no, so callers cannot take it as proof
  // that the curriculum was replaced; the record is read again for that.
  EXPECT_TRUE(EditerCursusClasse(Ligne(kGenreClasse, classe)).Change);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], T("SupConstLeDiplome") + " 3e A " + T("EcrRessoMessageConfirmationModificationCursus") + "\n" +
                             T("SupConstConfirmez-vous_cette_modification_?6"));
  XiAllerA(TableRessources, classe);
  EXPECT_EQ(TableRessources->Classe.Cursus, ancien);
  reponse = controls::mrYes;
  // Ligne loads the class again, so the second try starts from the stored old curriculum.
  EXPECT_TRUE(EditerCursusClasse(Ligne(kGenreClasse, classe)).Change);
  XiAllerA(TableRessources, classe);
  EXPECT_EQ(TableRessources->Classe.Cursus, nouveau);
  // Back to none: nothing to ask.
  messages.clear();
  ligneChoisie = 1;
  EXPECT_TRUE(EditerCursusClasse(Ligne(kGenreClasse, classe)).Change);
  EXPECT_TRUE(messages.empty());
  XiAllerA(TableRessources, classe);
  EXPECT_EQ(TableRessources->Classe.Cursus, 0u);
}

TEST_F(EditionListesTest, ZeroRoomsIsRefusedInTheCommandAndInTheCellWhichOpensAgain) {
  const uint32_t s1 = Ressource(kGenreSalle, "B12");
  const uint32_t s2 = Ressource(kGenreSalle, "B13");
  Selectionner(shell::kGenreSalles, {s1, s2});
  nombreSaisi = 0;
  // The command refuses before it touches a room: the number stays at the 1 given on insertion.
  EXPECT_FALSE(AffecterNombreSallesSelection());
  EXPECT_EQ(messages, std::vector<std::string>{T("EcrRessoValeurSaisieSupZero")});
  XiAllerA(TableRessources, s1);
  EXPECT_EQ(TableRessources->Salle.NombreSalles, 1);

  messages.clear();
  // The first reply is refused and the second taken by the entry that opens again; the blank
  // before the 3 is ignored.
  reponses = {"0", " 3"};
  const ResultatEdition r = EditerNombreSalles(Ligne(kGenreSalle, s2));
  EXPECT_EQ(messages, std::vector<std::string>{T("EcrSalleValeurSaisieSupZero")});
  // The command above asks through the number window, which is not counted here, so both entries
  // come from the cell.
  EXPECT_EQ(entrees, 2) << "the entry opened again on the cell";
  EXPECT_TRUE(r.Change);
  XiAllerA(TableRessources, s2);
  EXPECT_EQ(TableRessources->Salle.NombreSalles, 3);
  EXPECT_EQ(longueurs.back(), 2);
}

TEST_F(EditionListesTest, ACapacityChangeSortsTheRoomsAgainWhenTheyAreSortedOnCapacity) {
  Ressource(kGenreSalle, "Amphi", "", 200);
  const uint32_t b = Ressource(kGenreSalle, "B12", "", 30);
  Ressource(kGenreSalle, "C1", "", 20);
  // Criterion 6 sorts on the capacity. TrierSalles must follow, since setting the criterion alone
  // does not prove that the rows were moved.
  FixerCritereTriEcran(GenreTri::Salles, 6);
  TrierSalles(0, false, false);
  const std::vector<std::string> avant = Ordre(kGenreSalle);
  // With 30, B12 lies between C1 at 20 and Amphi at 200, whichever way the sort runs. With 500 it
  // passes them both and must move to an end.
  reponses = {"500"};
  ContexteEdition c = Ligne(kGenreSalle, b);
  EXPECT_TRUE(EditerEffectifRessource(c).Change);
  XiAllerA(TableRessources, b);
  EXPECT_EQ(TableRessources->EffectifSaisi, 500);
  EXPECT_NE(Ordre(kGenreSalle), avant);
  // Either end is accepted, so the test does not depend on a rising or a falling sort.
  EXPECT_EQ(Ordre(kGenreSalle).back() == "B12" || Ordre(kGenreSalle).front() == "B12", true)
      << "B12 moved to an end of the order";
  // Not sorted on capacity: the order stays.
  FixerCritereTriEcran(GenreTri::Salles, 2);
  TrierSalles(0, false, false);
  const std::vector<std::string> parNom = Ordre(kGenreSalle);
  // A capacity of 1 would put B12 below both other rooms, so an order that stays the same shows
  // that no sort on capacity took place.
  reponses = {"1"};
  EXPECT_TRUE(EditerEffectifRessource(c).Change);
  EXPECT_EQ(Ordre(kGenreSalle), parNom);
}

// Adds one family with two sub-families to the base: R1 and R3 are in A, R2 is in B. Pairs of
// rooms can thus agree or differ, which is what the ticked and grey cells express.
class ChoixFamilleTest : public EditionListesTest {
 protected:
  void SetUp() override {
    EditionListesTest::SetUp();
    r1 = Ressource(kGenreSalle, "R1");
    r2 = Ressource(kGenreSalle, "R2");
    r3 = Ressource(kGenreSalle, "R3");
    ASSERT_TRUE(CreerFamille(kFamilleSalles, "Batiment"));
    bat = XiNumeroCourant(TableFamilles);
    ASSERT_TRUE(CreerSousFamille("A", bat));
    a = XiNumeroCourant(TableSousFamilles);
    ASSERT_TRUE(CreerSousFamille("B", bat));
    b = XiNumeroCourant(TableSousFamilles);
    ASSERT_TRUE(CreerRelationFamille(a, r1));
    ASSERT_TRUE(CreerRelationFamille(b, r2));
    ASSERT_TRUE(CreerRelationFamille(a, r3));
  }
  uint32_t r1 = 0, r2 = 0, r3 = 0, bat = 0, a = 0, b = 0;
};

TEST_F(ChoixFamilleTest, TheMatrixTicksWhatAllHoldAndGreysWhatSomeHold) {
  // Etat takes the family's column, then the sub-family's row, both from 1. A is held by R1 alone
  // and B by R2 alone, so neither is shared by the two rooms and both cells are grey.
  const EtatsFamilles deux = ConstruireEtatsFamilles(kFamilleSalles, {r1, r2});
  ASSERT_EQ(deux.Familles, std::vector<uint32_t>{bat});
  EXPECT_EQ(deux.Lignes, 2);
  EXPECT_EQ(deux.Etat(1, 1), kCellulePartielle);
  EXPECT_EQ(deux.Etat(1, 2), kCellulePartielle);
  const EtatsFamilles memes = ConstruireEtatsFamilles(kFamilleSalles, {r1, r3});
  // Both rooms are in A, so its cell is ticked, and B is held by neither.
  EXPECT_EQ(memes.Etat(1, 1), kCelluleCochee);
  EXPECT_EQ(memes.Etat(1, 2), kCelluleVide);
  // One of two elements holding a sub-family, the other none: grey.
  const uint32_t r4 = Ressource(kGenreSalle, "R4");
  EXPECT_EQ(ConstruireEtatsFamilles(kFamilleSalles, {r1, r4}).Etat(1, 1), kCellulePartielle);
  EXPECT_EQ(ConstruireEtatsFamilles(kFamilleSalles, {r4}).Etat(1, 1), kCelluleVide);
  // A click clears a (grey) tick; on an empty cell it ticks it and clears the family's others.
  EtatsFamilles e = deux;
  e.Basculer(1, 1);
  EXPECT_EQ(e.Etat(1, 1), kCelluleVide);
  // The first click left B grey. This one ticks A and must clear B, because an element has one
  // sub-family at most in a family.
  e.Basculer(1, 1);
  EXPECT_EQ(e.Etat(1, 1), kCelluleCochee);
  EXPECT_EQ(e.Etat(1, 2), kCelluleVide);
  // One element is named in the title; with several the general title is used and still ends with
  // a blank.
  EXPECT_EQ(TitreChoixFamille(kFamilleSalles, {r1}), T("EcrChFamFamilleDeLaSalle") + " R1");
  EXPECT_EQ(TitreChoixFamille(kFamilleSalles, {r1, r2}), T("EcrChFamFamilleSalles") + " ");
}

TEST_F(ChoixFamilleTest, ApplyingLeavesGreyCellsClearsRemovesAndTicksMove) {
  // Grey cells untouched: nothing changes.
  EXPECT_TRUE(AppliquerEtatsFamilles(ConstruireEtatsFamilles(kFamilleSalles, {r1, r2})));
  EXPECT_EQ(SousFamilleDeLElement(bat, r1), a);
  EXPECT_EQ(SousFamilleDeLElement(bat, r2), b);
  // A cleared grey cell removes that sub-family from those that held it.
  EtatsFamilles e = ConstruireEtatsFamilles(kFamilleSalles, {r1, r2});
  // One click turns the grey A into an empty cell. B stays grey, which is why R2 keeps it while R1
  // loses A.
  e.Basculer(1, 1);
  EXPECT_TRUE(AppliquerEtatsFamilles(e));
  EXPECT_EQ(SousFamilleDeLElement(bat, r1), 0u);
  EXPECT_EQ(SousFamilleDeLElement(bat, r2), b);
  // A tick moves every element to it.
  e = ConstruireEtatsFamilles(kFamilleSalles, {r1, r2, r3});
  e.Basculer(1, 2);
  // Two clicks are needed, since the first clears the grey B and the second ticks it and clears A.
  // Applying then moves R3 from A to B and gives B to R1.
  e.Basculer(1, 2);
  ASSERT_EQ(e.Etat(1, 2), kCelluleCochee);
  ASSERT_EQ(e.Etat(1, 1), kCelluleVide);
  EXPECT_TRUE(AppliquerEtatsFamilles(e));
  for (uint32_t r : {r1, r2, r3}) EXPECT_EQ(SousFamilleDeLElement(bat, r), b) << r;
}

TEST_F(ChoixFamilleTest, TheWindowStaysBesideTheCellAndJumpsOffItWhenMovedOverIt) {
  // The cell runs from x 100 to 192 and from y 200 to 220. Without a remembered position the
  // window opens at its right edge, level with its top.
  const platform::TRect cellule{100, 200, 192, 220};
  const QRect principale(0, 0, 1024, 768);
  const QSize taille(303, 125);
  EXPECT_EQ(TFicheChoixFamille::PositionFenetre(taille, cellule, false, {}, principale), QPoint(192, 200));
  // Remembered over the cell's left edge: ends at it; starting inside the cell: starts after it.
  EXPECT_EQ(TFicheChoixFamille::PositionFenetre(taille, cellule, true, {50, 150}, principale), QPoint(100 - 303, 150));
  // The start at 120 lies between 100 and 192, so the window moves right to 192 and keeps its y of
  // 190.
  EXPECT_EQ(TFicheChoixFamille::PositionFenetre(taille, cellule, true, {120, 190}, principale), QPoint(192, 190));
  // Away from the cell: kept.
  EXPECT_EQ(TFicheChoixFamille::PositionFenetre(taille, cellule, true, {500, 500}, principale), QPoint(500, 500));
  // The window with its matrix, one column per family.
  ASSERT_TRUE(CreerFamille(kFamilleSalles, "Etage"));
  const uint32_t etage = XiNumeroCourant(TableFamilles);
  for (const char* n : {"1er", "2e", "Sous-sol"}) ASSERT_TRUE(CreerSousFamille(n, etage));
  TFicheChoixFamille fiche(kFamilleSalles, {r1, r2});
  EXPECT_EQ(fiche.ListeFamille->NombreColonnes(), 2);
  fiche.show();
  QApplication::processEvents();
  Capturer(fiche, "choix_famille");
  EXPECT_TRUE(fiche.BtnValider->isEnabled());
  EXPECT_TRUE(fiche.PanelAucuneFamille->isHidden());
  // No family of this kind was created, so there is nothing to choose: the panel replaces the
  // matrix and validation is disabled.
  TFicheChoixFamille vide(kFamilleEnseignants, {r1});
  EXPECT_FALSE(vide.BtnValider->isEnabled());
  EXPECT_FALSE(vide.PanelAucuneFamille->isHidden());
}

TEST_F(EditionListesTest, TheCreationRowMakesTheRoomTypedAndRefusesOneThatExists) {
  Ressource(kGenreSalle, "B12", "S1");
  TListeRessources liste(nullptr, kGenreSalle);
  EXPECT_EQ(liste.Liste->FixedRows(), 2) << "titles, then the creation row";
  // The row selected before leaves nothing in the new row: its code entry starts empty.
  PrendreCopieDeTravail(kGenreSalle, 1);
  ContexteEdition creation = Ligne(kGenreSalle, 0);
  creation.Creation = true;
  // Loaded again because Ligne took resource 0 just before. The copy now holds another row's data,
  // which the new row must not inherit.
  PrendreCopieDeTravail(kGenreSalle, 1);
  reponses = {" Amphi 2 "};
  // Until TerminerCreation runs, the typed name is kept in the working copy alone.
  EXPECT_FALSE(EditerNomRessource(creation).Change) << "nothing is made before the chain ends";
  reponses = {"A2"};
  // A mark that no code uses, so an entry that never opened is not taken for one that started
  // empty.
  std::string codeInitial = "?";
  // Replaces the scripted entry in order to catch the text before the reply overwrites it, which
  // the common one does not record.
  Ecran.SaisirCellule = [&](controls::TOrzStringList*, int, int, int32_t, bool, bool, std::string& texte, bool& suite) {
    codeInitial = texte;
    texte = "A2";
    suite = false;
    return true;
  };
  EditerCodeRessource(creation);
  EXPECT_EQ(codeInitial, "");
  // Makes the record from the name and code gathered in the working copy, then clears that copy so
  // the next creation starts blank.
  EXPECT_TRUE(liste.TerminerCreation());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Ordre(kGenreSalle), (std::vector<std::string>{"Amphi 2", "B12"}));
  EXPECT_EQ(texte_court::Lire(CopieDeTravail(kGenreSalle).Nom, kLongueurNom), "") << "the buffer is cleared";
  // The same room again (name and code): a beep and the message, nothing made.
  texte_court::Ecrire(CopieDeTravail(kGenreSalle).Nom, kLongueurNom, "B12");
  texte_court::Ecrire(CopieDeTravail(kGenreSalle).Code, kLongueurCode, "S1");
  // The result is true for a refused room as well, so the refusal shows in the message, the beep
  // and the unchanged number of rooms.
  EXPECT_TRUE(liste.TerminerCreation());
  EXPECT_EQ(messages, std::vector<std::string>{T("EcrSalleRessourceExistante")});
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(Ordre(kGenreSalle).size(), 2u);
}

TEST_F(EditionListesTest, TheRoomColumnTitlesHintsAndTheTitlesEyeWhileOnlyVisibleDataShow) {
  EXPECT_EQ(BulleColonneListe(kGenreSalle, "ColSalleEff"), T("EcrSalleHintEffectif"));
  EXPECT_EQ(BulleColonneListe(kGenreSalle, "ColSalleNb"), T("EcrSalleHintNBSalle1") + " " + T("EcrSalleHintNBSalle2"));
  EXPECT_EQ(BulleColonneListe(kGenreSalle, "ColSalleNom"), "");
  // The occupancy's hint names the counting mode in force when the columns were defined.
  const bool totale = ReglagesOccupation.OccupationTotale;
  for (bool mode : {true, false}) {
    ReglagesOccupation.OccupationTotale = mode;
    // The text is built at each call, so the same column gives two different hints as the mode
    // changes.
    EXPECT_EQ(BulleColonneListe(kGenreSalle, "ColSalleOcc"),
              T("EcrSalleHintOcc1") + " " +
                  T(mode ? "EcrParametrePreferenceDonneesApportOccTotale" : "EcrParametrePreferenceDonneesApportOccPartielle") +
                  "\n" + T("EcrSalleHintOcc2") + " " + T("EcrSalleHintOcc3"));
  }
  ReglagesOccupation.OccupationTotale = totale;
  EXPECT_EQ(BulleColonneListe(kGenreEnseignant, "ColSalleEff"), "") << "the rooms' hints only";
  for (const char* id : {"ColSalleSite", "ColSalleFamille", "ColSalleAcces", "ColSalleVisible"})
    EXPECT_FALSE(BulleColonneListe(kGenreSalle, id).empty()) << id;
  // The eye follows the reduction of the lists to the visible data.
  TListeRessources liste(nullptr, kGenreSalle);
  const uint8_t option = OptionDonneesVisibles;
  OptionDonneesVisibles = 1;
  // The option takes effect on the list at the next refresh, hence one after each change.
  liste.Rafraichir(false);
  // The list is not shown by the test, so the explicit hidden state is checked rather than the
  // visibility.
  EXPECT_FALSE(liste.ImageOeil->isHidden());
  OptionDonneesVisibles = 0;
  liste.Rafraichir(false);
  EXPECT_TRUE(liste.ImageOeil->isHidden());
  OptionDonneesVisibles = option;
}

TEST_F(EditionListesTest, OneSelectedRoomStandingForSeveralRoomsSetsTheRoomGroupFlag) {
  const uint32_t labo = Ressource(kGenreSalle, "Labo");
  const uint32_t b1 = Ressource(kGenreSalle, "B1");
  XiAllerA(TableRessources, labo);
  // One record stands for three rooms, while B1 keeps the single room it was inserted with.
  TableRessources->Salle.NombreSalles = 3;
  ASSERT_TRUE(XiModifier(TableRessources));
  std::vector<uint32_t> relations;
  for (uint32_t r : {labo, b1}) {
    ASSERT_TRUE(ChercherRelationPropre(r));
    // The relation is marked visible and extracted before the list is filled, so that the row is
    // there to be selected.
    TableRelationsRessources->Visible = 1;
    TableRelationsRessources->Extraite = 1;
    ASSERT_TRUE(XiModifier(TableRelationsRessources));
    relations.push_back(XiNumeroCourant(TableRelationsRessources));
  }
  TListeRessources liste(nullptr, kGenreSalle);
  liste.Rafraichir(true);
  // The list selects by relation number, as the remembered selections do, not by resource number.
  liste.SelectionnerRelations({relations[0]});
  EXPECT_TRUE(shell::ZoneDonnees.AvecNombreSalles);
  EXPECT_EQ(shell::ZoneDonnees.NombreSallesListe, 3);
  // The title counts selected rows: 1 here, although the row stands for three rooms.
  EXPECT_EQ(liste.TitreSelection->text().toStdString(), "1");
  liste.SelectionnerRelations(relations);
  EXPECT_FALSE(shell::ZoneDonnees.AvecNombreSalles) << "two rooms never do";
  // A single row is not enough, since B1 is one room: the flag needs one row and several rooms
  // together.
  liste.SelectionnerRelations({relations[1]});
  EXPECT_FALSE(shell::ZoneDonnees.AvecNombreSalles);
}

TEST_F(EditionListesTest, ThePasswordWindowHidesWhatIsTyped) {
  // Starts as Normal, so the check at the end fails unless the window was found and read.
  QLineEdit::EchoMode echo = QLineEdit::Normal;
  // Queued before the call, because the password window blocks until it is closed; the timer fires
  // inside its event loop.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<controls::TFicheTexte*>(w); f != nullptr && f->isVisible()) {
        echo = f->EditTexte->echoMode();
        // Closing by reject ends the modal loop and makes the entry return false, as Cancel would.
        f->reject();
      }
  });
  std::string texte;
  // Uses the real screen and not the scripted one, since the echo mode belongs to the actual
  // window.
  EXPECT_FALSE(EcranEditionReel().SaisirMotDePasse("Mot de passe", 30, texte));
  EXPECT_EQ(echo, QLineEdit::Password);
}

TEST_F(EditionListesTest, TheRoomModeCodesGoBothWaysWithTheRights) {
  // Indexed by mode, with gaps in the codes: mode 6 has code 7 and mode 9 has code 16. The first
  // and last entries are 0, so that code cannot be turned back into one mode.
  const uint8_t codes[kNombreModesSalle] = {0, 1, 2, 3, 4, 5, 7, 8, 15, 16, 0};
  // The mode is printed as an int because a uint8_t would be written as a character.
  for (uint8_t mode = 0; mode < kNombreModesSalle; ++mode) EXPECT_EQ(CodeDeModeSalle(mode), codes[mode]) << int(mode);
  DonneeSalle.DernierModeSalle = 3;
  // Modes 1 to 9 have distinct codes and must come back unchanged.
  for (uint8_t mode : {1, 2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(ModeSalleDeCode(CodeDeModeSalle(mode)), mode) << int(mode);
  EXPECT_EQ(ModeSalleDeCode(0), 3) << "no view: the last mode";
  // Code 13 belongs to no mode and falls back on the last one, just as 0 does.
  EXPECT_EQ(ModeSalleDeCode(13), 3);
  // A consultation user without the right to view room reservations: the free-room code gives the list.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  const bool voir = reseau::DroitVisualiserReservationsSalles();
  // The expected mode depends on the right the program reports, so both outcomes are covered: mode
  // 9 with the right, the list as mode 1 without it.
  EXPECT_EQ(ModeSalleDeCode(16), voir ? 9 : 1);
  reseau::ModeAccesCourant = reseau::ModeModification;
  // What is stored is the mode and not the code: code 7 is kept as mode 6.
  MemoriserCodeModeSalle(7);
  EXPECT_EQ(DonneeSalle.DernierModeSalle, 6);
  // The last mode is a global that TearDown leaves alone, so the value 6 is not passed on to later
  // tests.
  DonneeSalle.DernierModeSalle = 2;
}

}  // namespace
}  // namespace velcor::ecrans
