// The module list of the modules and curricula page in the program as main wires it: its table (the
// order of each sort column, the counts by mode under the list reduction, the selection kept to the
// modules shown and extracted), the deletions of modules and subject contributions after their
// question with the requests the server receives, the contribution trees merged over the selected
// modules and curricula, the list driven by keys and clicks (type-ahead, sort, Delete, the entries
// and their refusals, consultation mode), the curricula of the selected modules under it, and a
// screenshot under build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/ListesReference.h"
#include "screens/curricula/EcrAffModule.h"
#include "screens/curricula/EcrListeModules.h"
#include "screens/curricula/EcrModuleLstCursus.h"
#include "screens/curricula/FicheModule.h"
#include "screens/curricula/SuppressionsCursus.h"
#include "screens/curricula/TableListeCursus.h"
#include "screens/curricula/TablesFicheCursus.h"
#include "tests/app/FixtureCursus.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

class ModulesProgramme : public CursusProgramme {
 protected:
  void SetUp() override {
    CursusProgramme::SetUp();
    reponseMessage = controls::mrYes;
    tri_ = ColonneTriModules;
  }
  void TearDown() override {
    QuitterListeModules();
    ColonneTriModules = tri_;
    LibererTableListeModules();
    LibererTableCursusDesModules();
    CursusProgramme::TearDown();
  }
  static uint32_t ModuleCode(const std::string& nom, const std::string& code) {
    EXPECT_TRUE(CreerModuleAvecCode(nom, code)) << nom;
    return XiNumeroCourant(TableModules);
  }
  static std::string NomModule(uint32_t m) {
    XiSauverPosition(TableModules);
    const std::string n = XiAllerA(TableModules, m) ? LibelleModuleCourant() + (CodeModuleCourant().empty() ? "" : "/" + CodeModuleCourant()) : "";
    XiRestaurerPosition(TableModules);
    return n;
  }
  static std::vector<std::string> LignesModules() {
    std::vector<std::string> r;
    for (int32_t n = 1; n <= NombreLignesModules(2); ++n) r.push_back(NomModule(ModuleDeLaLigne(n)));
    return r;
  }
  static void Extraire(uint32_t m, bool dedans) {
    ASSERT_TRUE(XiAllerA(TableModules, m));
    TableModules->DansExtraction = dedans ? 1 : 0;
    ASSERT_TRUE(XiModifier(TableModules));
  }
  static void Masquer(uint32_t matiere) {
    ASSERT_TRUE(XiAllerA(TableMatieres, matiere));
    TableMatieres->Visible = 0;
    ASSERT_TRUE(XiModifier(TableMatieres));
  }
  TFicheListeModules* OuvrirModules() {
    OuvrirPageCursus();
    ActiverModeAffichageModuleCursus(kModeModules);
    // The work area of the page, as the main window's size gives it.
    shell::AjusterZoneDeTravail(1100, 732, true);
    QApplication::processEvents();
    return ListeModulesOuverte();
  }
  std::vector<int32_t> Parametres(uint32_t commande) const {
    std::vector<int32_t> p;
    for (const auto& q : requetes)
      if (q.commande == commande) p.push_back(q.parametre);
    return p;
  }
  static int32_t Ident(TypeCursus* table, uint32_t n) {
    return static_cast<const TypeCursus*>(XiEnregistrement(table, n))->Ident;
  }

 private:
  uint8_t tri_ = kTriCursusNom;
};

TEST_F(ModulesProgramme, TheTableOrdersByEachSortColumnAndCountsByModeUnderTheReduction) {
  const uint32_t a = ModuleCode("Algebre", "Z1");
  const uint32_t b = ModuleCode("Algebre", "A9");
  const uint32_t vide = Module("Vide");
  const uint32_t chimie = ModuleCode("Chimie", "C");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, a, kGenreApportModule, cours));
  ASSERT_TRUE(AjouterApportMatiere(1000, physique, b, kGenreApportModule, td));
  ASSERT_TRUE(AjouterApportMatiere(500, physique, chimie, kGenreApportModule, cours));
  struct Cas {
    uint8_t tri;
    std::vector<std::string> ordre;
  };
  const Cas cas[] = {
      {kTriCursusNom, {"Algebre/A9", "Algebre/Z1", "Chimie/C", "Vide"}},  // same names: by code
      {0, {"Algebre/A9", "Algebre/Z1", "Chimie/C", "Vide"}},              // a stored 0 sorts by name
      {kTriCursusCode, {"Vide", "Algebre/A9", "Chimie/C", "Algebre/Z1"}},
      {kTriCursusDuree, {"Vide", "Chimie/C", "Algebre/A9", "Algebre/Z1"}},
  };
  for (const Cas& c : cas) {
    ColonneTriModules = c.tri;
    RemplirTableListeModules();
    EXPECT_EQ(LignesModules(), c.ordre) << int(c.tri);
  }
  ColonneTriModules = kTriCursusNom;
  RemplirTableListeModules();
  ASSERT_TRUE(AllerALigneListeModules(4));
  EXPECT_EQ(TableListeModules->Cursus, vide);
  EXPECT_EQ(DureeLigneModuleEnTexte(false), "0000000") << "no contribution: duration 0";
  EXPECT_EQ(texte_court::Lire(TableListeModules->TexteTri, kLongueurTexteTriCursus), "Vide  0000000");
  EXPECT_EQ(NombreLignesModules(1), 4) << "reduction off: every row shown";
  EXPECT_EQ(NombreLignesModules(7), 0) << "no such mode";

  // The reduction hides Physique: b and Chimie leave the shown rows; Vide stays shown; then Vide
  // leaves the extraction.
  Masquer(physique);
  OptionDonneesVisibles = 1;
  Extraire(vide, false);
  RemplirTableListeModules();
  EXPECT_FALSE(ModuleVisibleParReduction(b));
  EXPECT_TRUE(ModuleVisibleParReduction(vide));
  EXPECT_EQ(NombreLignesModules(0), 4);
  EXPECT_EQ(NombreLignesModules(1), 2);
  EXPECT_EQ(NombreLignesModules(2), 1);
  EXPECT_EQ(TexteTitreListeModules(), TraduireCle("SupConstModules") + " : 1 / 2");
  EXPECT_EQ(LignesDesModules({vide, b, a, chimie}), std::vector<int32_t>{1}) << "only a is shown and extracted";

  // A curriculum is hidden by a module's hidden subject even when its own subjects show.
  const uint32_t cursus = Cursus("Sciences");
  ASSERT_TRUE(AjouterApportMatiere(100, maths, cursus, kGenreApportCursus, cours));
  ASSERT_TRUE(LierModuleAuCursus(cursus, chimie));
  RemplirTableListeCursus();
  EXPECT_EQ(NombreCursusListe(0), 1);
  EXPECT_EQ(NombreCursusListe(1), 0);
}

TEST_F(ModulesProgramme, DeletionsAskOnceSendOneRequestPerFreeElementAndTellRefusalsByReason) {
  const uint32_t libre1 = Module("Libre 1");
  const uint32_t libre2 = Module("Libre 2");
  const uint32_t pris = Module("Pris");
  const uint32_t cursus = Cursus("Bac");
  ASSERT_TRUE(LierModuleAuCursus(cursus, pris));
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, libre1, kGenreApportModule, cours));
  const uint32_t apport1 = XiNumeroCourant(TableApportsMatieres);
  ASSERT_TRUE(AjouterApportMatiere(1000, physique, libre1, kGenreApportModule, td));
  const uint32_t apport2 = XiNumeroCourant(TableApportsMatieres);
  const int32_t idApport1 = static_cast<const TypeApportMatiere*>(XiEnregistrement(TableApportsMatieres, apport1))->Ident;
  const int32_t idApport2 = static_cast<const TypeApportMatiere*>(XiEnregistrement(TableApportsMatieres, apport2))->Ident;
  VersLePair();
  const std::string question = TraduireCle("SupConstVoulez-vous_supprimer3") + " ";
  struct Cas {
    const char* nom;
    bool (*operation)(const std::vector<uint32_t>&);
    std::vector<uint32_t> elements;
    bool reponse;
    std::string message;  // the last one shown; empty: none
    uint32_t commande;
    std::vector<int32_t> envoyes;
  };
  const Cas cas[] = {
      {"one used module", &SupprimerModulesAvecConfirmation, {pris}, false,
       TraduireCle("SupAffModuleSuppressionImpossible"), CM_SUPPRIMER_MODULE, {}},
      {"empty set", &SupprimerModulesAvecConfirmation, {}, false, "", CM_SUPPRIMER_MODULE, {}},
      {"three, one used", &SupprimerModulesAvecConfirmation, {libre1, pris, libre2}, true,
       TraduireCle("SupAffModuleCertainsModulesOccupes") + question +
           TraduireCle("SupAffModuleVoulezVousSupprimerLesModulesSelec"),
       CM_SUPPRIMER_MODULE, {Ident(TableModules, libre1), Ident(TableModules, libre2)}},
      {"two contributions", &SupprimerApportsModuleAvecConfirmation, {apport1, apport2}, true,
       question + TraduireCle("SupAffModuleLesApportsMatieresSelec"), 0x80160300u, {idApport1, idApport2}},
  };
  for (const Cas& c : cas) {
    messages.clear();
    requetes.clear();
    EXPECT_EQ(c.operation(c.elements), c.reponse) << c.nom;
    if (c.message.empty()) EXPECT_TRUE(messages.empty()) << c.nom;
    else if (!messages.empty()) EXPECT_EQ(messages.back(), c.message) << c.nom;
    else ADD_FAILURE() << c.nom << ": no message";
    EXPECT_EQ(Parametres(c.commande), c.envoyes) << c.nom;
  }
  // The user loses the right between the question and the setter: nothing is sent, the answer is
  // false and the refusal tells its reason.
  messages.clear();
  requetes.clear();
  reseau::CodeUtilisateurConnecte = "INCONNU";
  EXPECT_FALSE(SupprimerModulesAvecConfirmation({libre2}));
  EXPECT_TRUE(requetes.empty());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages.back(), TraduireCle("SupAffModuleCursusSuppressionSansDroit"));
}

TEST_F(ModulesProgramme, TreesMergeEqualHoursMarkDifferingOnesAndFollowTheDepth) {
  const uint32_t m1 = Module("M1"), m2 = Module("M2"), m3 = Module("M3"), m4 = Module("M4");
  ASSERT_TRUE(AjouterApportMatiere(200, maths, m1, kGenreApportModule, cours));
  ASSERT_TRUE(AjouterApportMatiere(200, maths, m2, kGenreApportModule, cours));
  ASSERT_TRUE(AjouterApportMatiere(300, maths, m3, kGenreApportModule, cours));
  ASSERT_TRUE(AjouterApportMatiere(100, physique, m4, kGenreApportModule, 0));
  auto rangees = [](const LignesFicheModule& l) {
    std::vector<std::string> r;
    for (const TypeLigneFicheModule& x : l.Lignes())
      r.push_back(std::to_string(x.Modules.size()) + " " + x.PremierTexte + "|" + x.SecondTexte + "|" +
                  TexteDureeApport(x.Duree, x.Genre) + "|" + TexteTypeApport(x.Typologie, x.Matiere) +
                  (x.Affiche ? "" : " (hidden)"));
    return r;
  };
  const std::string C = LibelleTypologie(cours, true);
  struct Cas {
    const char* nom;
    std::vector<uint32_t> modules;
    bool typeEnPremier;
    uint8_t niveau;
    std::vector<std::string> lignes;
  };
  const Cas cas[] = {
      {"2h00 shared", {m1, m2}, false, 2, {"2 Maths||2h00|", "2 Maths|" + C + "|2h00|" + C}},
      {"2h00 vs 3h00", {m1, m3}, false, 2, {"2 Maths|||", "2 Maths|" + C + "|XXh00|" + C}},
      {"no typology, type first", {m4}, true, 2,
       {"1 ||1h00|" + TraduireCle("SupConstAucun1"), "1 |Physique|1h00|"}},
      {"depth 0", {m1}, false, 0, {"1 Maths||2h00| (hidden)", "1 Maths|" + C + "|2h00|" + C + " (hidden)"}},
  };
  for (const Cas& c : cas) {
    LignesFicheModule l;
    l.Construire(c.modules, c.typeEnPremier, c.niveau);
    EXPECT_EQ(rangees(l), c.lignes) << c.nom;
  }

  // Two curricula holding the same module: its rows through modules name both, hours unchanged.
  const uint32_t a = Cursus("A"), b = Cursus("B");
  ASSERT_TRUE(LierModuleAuCursus(a, m1));
  ASSERT_TRUE(LierModuleAuCursus(b, m1));
  ConstruireTablesAffichageCursus({a, b});
  AppliquerNiveauModulesCursus(3);
  ASSERT_EQ(NombreLignesModulesAffichees(), 3) << "module, grouping, contribution";
  for (int32_t n = 1; n <= NombreLignesModulesAffichees(); ++n) {
    const TypeLigneModulesCursus* r = LigneModulesCursus(NumeroLigneModulesCursus(n));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Cursus.Nombre, 2u) << n;
    EXPECT_EQ(r->Duree, 200) << n;
  }
  LibererTablesAffichageCursus();
}

TEST_F(ModulesProgramme, TheListIsDrivenByKeysAndClicksAndRefusesEachEntryForItsOwnReason) {
  const uint32_t algebre = ModuleCode("Algebre", "ALG");
  const uint32_t analyse = Module("Analyse");
  Module("Zoologie");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, algebre, kGenreApportModule, cours));
  const uint32_t bac = Cursus("Bac");
  ASSERT_TRUE(LierModuleAuCursus(bac, algebre));
  TFicheListeModules* l = OuvrirModules();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->ListeModules->FixedRows(), 2) << "a creation row";
  EXPECT_EQ(platform::DepuisQString(l->LabelTitreModules->text()), TraduireCle("SupConstModules") + " : 3 / 3");
  EXPECT_FALSE(l->ImageOeil->isVisibleTo(l));
  // The list reduction on, Physique hidden: Zoologie (Physique only) leaves; the eye follows the title.
  const uint32_t zoologie = ModuleDeLaLigne(3);
  ASSERT_TRUE(AjouterApportMatiere(100, physique, zoologie, kGenreApportModule, cours));
  Masquer(physique);
  OptionDonneesVisibles = 1;
  l->RafraichirListeModules(false);
  EXPECT_EQ(platform::DepuisQString(l->LabelTitreModules->text()), TraduireCle("SupConstModules") + " : 2 / 2");
  EXPECT_TRUE(l->ImageOeil->isVisibleTo(l));
  OptionDonneesVisibles = 0;
  l->RafraichirListeModules(false);

  // Type-ahead: "an" goes to Analyse.
  l->ListeModules->Liste->setFocus();
  QTest::keyClicks(l->ListeModules->Liste, "an");
  QApplication::processEvents();
  EXPECT_EQ(l->CollecterSelection(), std::vector<uint32_t>{analyse});

  // The creation row: an empty name makes nothing; the name of a module without code is taken; the
  // name of a module that has a code is free (names and codes are unique as pairs).
  bips = 0;
  saisies = {"   "};
  l->ActiverColonne("ColModuleLibelle", 1);
  EXPECT_TRUE(messages.empty());
  saisies = {"Analyse"};
  l->ActiverColonne("ColModuleLibelle", 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), Cp("Ce nom est déjà dans la liste."));
  EXPECT_EQ(bips, 1);
  saisies = {"Algebre"};
  l = ListeModulesOuverte();
  l->ActiverColonne("ColModuleLibelle", 1);
  EXPECT_EQ(messages.size(), 1u) << "Algebre/ALG leaves the pair Algebre/'' free";
  EXPECT_EQ(NombreLignesModules(0), 4);
  // A rename loses its blanks; a code entry on a module row.
  l = ListeModulesOuverte();
  saisies = {"  Analyse 2  "};
  l->ActiverColonne("ColModuleLibelle", LigneDuModule(analyse) + l->ListeModules->FixedRows() - 1);
  EXPECT_EQ(NomModule(analyse), "Analyse 2");
  l = ListeModulesOuverte();
  saisies = {" AN "};
  l->ActiverColonne("ColModuleCode", LigneDuModule(analyse) + l->ListeModules->FixedRows() - 1);
  EXPECT_EQ(NomModule(analyse), "Analyse 2/AN");

  // Sorting by the code column.
  l = ListeModulesOuverte();
  l->ListeModules->SetColonneTriee(1, "ColModuleCode");
  l->TrierListeModules();
  EXPECT_EQ(ColonneTriModules, kTriCursusCode);
  EXPECT_EQ(LignesModules().front(), "Algebre") << "empty codes first";

  // Without the right, the entry's refusal tells that, not a taken name.
  messages.clear();
  reseau::CodeUtilisateurConnecte = "INCONNU";
  EXPECT_FALSE(RenommerModuleDeLaListe(analyse, "Autre"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("EcrModuleModificationSansDroit"));
  reseau::CodeUtilisateurConnecte = reseau::kCodeSuperviseur;

  // Delete on a selected row: the used module is refused before any question.
  l = ListeModulesOuverte();
  l->SelectionnerModules({algebre});
  l->SelectionChangee();
  messages.clear();
  l->ListeModules->Liste->setFocus();
  QTest::keyClick(l->ListeModules->Liste, Qt::Key_Delete);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("SupAffModuleSuppressionImpossible"));
  // Editer > "Tout sélectionner", then the deletion of the selection: the free ones go.
  shell::ToutSelectionnerListeCourante();
  EXPECT_EQ(ModulesSelectionnes().size(), 4u);
  messages.clear();
  EXPECT_TRUE(shell::SupprimerSelectionPageCourante());
  EXPECT_EQ(NombreLignesModules(0), 1);

  // Consultation: no creation row, no entry, no deletion.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  shell::RafraichirAffichageCourant(true, true, true, false);
  ActiverModeAffichageModuleCursus(kModeCursus);
  ActiverModeAffichageModuleCursus(kModeModules);
  l = ListeModulesOuverte();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->ListeModules->FixedRows(), 1);
  EXPECT_FALSE(l->ListeModules->SurRequeteSuppression);
  saisies = {"Nouveau nom"};
  l->ActiverColonne("ColModuleLibelle", 1);
  EXPECT_EQ(NomModule(algebre), "Algebre/ALG");
  EXPECT_FALSE(SupprimerModulesSelectionnes());
}

TEST_F(ModulesProgramme, ThePanelListsEachCurriculumOfTheSelectedModulesOnceGreyingPartialOnes) {
  const uint32_t m1 = Module("Algebre"), m2 = Module("Analyse"), seul = Module("Seul");
  const uint32_t deux = Cursus("Bac"), un = Cursus("BTS"), jumeau = Cursus("BTS", "B2");
  ASSERT_TRUE(LierModuleAuCursus(deux, m1));
  ASSERT_TRUE(LierModuleAuCursus(deux, m2));
  ASSERT_TRUE(LierModuleAuCursus(un, m1));
  ASSERT_TRUE(LierModuleAuCursus(jumeau, m1));
  TFicheListeModules* l = OuvrirModules();
  ASSERT_NE(l, nullptr);
  l->SelectionnerModules({m1, m2});
  l->ListeModules->SurSelection(l->ListeModules);
  TFicheListeModuleSelectionCursus* p = CursusDesModulesAffiches();
  ASSERT_NE(p, nullptr);
  // Two curricula labelled "BTS" (codes hidden) keep a row each.
  ASSERT_EQ(NombreCursusDesModules(), 3);
  EXPECT_FALSE(p->LigneGrisee(1)) << "Bac holds both";
  EXPECT_TRUE(p->LigneGrisee(2));
  EXPECT_TRUE(p->LigneGrisee(3));
  EXPECT_EQ(platform::DepuisQString(p->LabelModuleSelectionCursus->text()),
            TraduireCle("EcrModuleLstCursusTitreMultiSelection") + " : 3");
  page_->resize(1100, 700);
  QApplication::processEvents();
  Capturer(*page_, "liste_modules");

  l->SelectionnerModules({seul});
  l->ListeModules->SurSelection(l->ListeModules);
  EXPECT_EQ(NombreCursusDesModules(), 0);
  EXPECT_EQ(platform::DepuisQString(p->LabelModuleSelectionCursus->text()),
            TraduireCle("EcrModuleLstCursusTitre") + " Seul : 0");
}

}  // namespace
}  // namespace velcor::ecrans
