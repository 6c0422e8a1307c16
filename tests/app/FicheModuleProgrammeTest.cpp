// The modules mode of the modules and curricula page in the program as main wires it: the module
// list and the module sheet beside it, the rows merged over the selected modules (grey where a
// module lacks the row, "XXh00" with a hint of each module's hours where they differ), the two
// levels and the opening of a heading, the column swap, the hours through the pencil (equal hours
// left alone) and the type through its pop-up, the deletion after its question, and the copy of
// modules with their code and contributions, whose search of a free name ends on a refusal that is
// not about the name. Screenshot under build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListesReference.h"
#include "screens/common/EcrAppor.h"
#include "screens/curricula/EcrAffDonneeModuleCursus.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "screens/curricula/EcrAffModule.h"
#include "screens/curricula/EcrListeModules.h"
#include "screens/curricula/FicheModule.h"
#include "shell/CommandesMenus.h"
#include "shell/FicheDonnees.h"
#include "shell/ModesAffichage.h"
#include "tests/app/FixtureCursus.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

class FicheModuleProgramme : public CursusProgramme {
 protected:
  // Algebre: Maths/Cours 30h, Physique/TD 10h; Analyse: Maths/Cours 45h.
  void SetUp() override {
    CursusProgramme::SetUp();
    reponseMessage = controls::mrYes;
    matieres = {maths, physique};
    algebre = Module("Algebre");
    analyse = Module("Analyse");
    ASSERT_TRUE(AjouterApportMatiere(3000, maths, algebre, kGenreApportModule, cours));
    ASSERT_TRUE(AjouterApportMatiere(1000, physique, algebre, kGenreApportModule, td));
    ASSERT_TRUE(AjouterApportMatiere(4500, maths, analyse, kGenreApportModule, cours));
  }
  void TearDown() override {
    QuitterListeModules();
    ChoixTypologieFicheModule = nullptr;
    CursusProgramme::TearDown();
  }
  static int32_t Heures(uint32_t module, uint32_t matiere, uint32_t typologie) {
    return ChercherApportMatiere(kGenreApportModule, module, matiere, typologie) ? TableApportsMatieres->Heures : -1;
  }
  // The page in its modules mode, the modules selected in the list.
  TFicheAffichageModule* OuvrirModules(const std::vector<uint32_t>& modules) {
    OuvrirPageCursus();
    ActiverModeAffichageModuleCursus(kModeModules);
    // The work area of the page, as the main window's size gives it.
    shell::AjusterZoneDeTravail(1100, 732, true);
    QApplication::processEvents();
    TFicheListeModules* liste = ListeModulesOuverte();
    EXPECT_NE(liste, nullptr);
    if (liste == nullptr) return nullptr;
    liste->SelectionnerModules(modules);
    liste->SelectionChangee();
    QApplication::processEvents();
    return FicheAffichageModule();
  }
  // The shown rows as "first | second | hours", headings in brackets.
  static std::vector<std::string> Rangees(const TFicheAffichageModule& f) {
    std::vector<std::string> r;
    for (int32_t n = 1; n <= f.Lignes.NombreAffichees(); ++n) {
      const TypeLigneFicheModule* l = f.Lignes.Ligne(n);
      const std::string t = l->PremierTexte + " | " + l->SecondTexte + " | " + TexteDureeApport(l->Duree, l->Genre);
      r.push_back(l->Entete() ? "[" + t + "]" : t);
    }
    return r;
  }
  int RangDe(const TFicheAffichageModule& f, uint32_t matiere, uint32_t typologie) {
    for (int32_t n = 1; n <= f.Lignes.NombreAffichees(); ++n)
      if (!f.Lignes.Ligne(n)->Entete() && f.Lignes.Ligne(n)->Matiere == matiere && f.Lignes.Ligne(n)->Typologie == typologie)
        return n;
    return 0;
  }
  void Selectionner(TFicheAffichageModule& f, std::initializer_list<int> rangs) {
    f.ListeModule->ViderSelection();
    for (int r : rangs) f.ListeModule->SelectionnerLigne(r);
    f.ListeModule->SurSelection(f.ListeModule);
  }

  uint32_t algebre = 0, analyse = 0;
  std::vector<uint32_t> matieres;
};

TEST_F(FicheModuleProgramme, RowsMergeOverTheSelectedModulesWithTheHoursOfEachAsHint) {
  const std::string C = LibelleTypologie(cours, true), T = LibelleTypologie(td, true);
  TFicheAffichageModule* f = OuvrirModules({algebre, analyse});
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(shell::ZoneDonnees.GenreCourant, shell::kGenreModules);
  EXPECT_EQ(f->Lignes.NombreModules(), 2);
  EXPECT_EQ(Rangees(*f), (std::vector<std::string>{"[Maths |  | ]", "Maths | " + C + " | XXh00", "[Physique |  | 10h00]",
                                                   "Physique | " + T + " | 10h00"}));
  const int maths = RangDe(*f, matieres[0], cours), physique = RangDe(*f, matieres[1], td);
  EXPECT_TRUE(LigneModuleComplete(*f->Lignes.Ligne(maths), 2)) << "both modules hold it: black";
  EXPECT_FALSE(LigneModuleComplete(*f->Lignes.Ligne(physique), 2)) << "only Algebre holds it: grey";
  EXPECT_EQ(f->BulleCellule(2, maths - 1 + f->ListeModule->FixedRows()),
            "Algebre :      30h00\r\nAnalyse :      45h00");
  EXPECT_EQ(f->BulleCellule(2, physique - 1 + f->ListeModule->FixedRows()), "") << "same hours: no hint";
  EXPECT_EQ(platform::DepuisQString(f->TitreListeModule->text()),
            " " + TraduireCle("EcrAffModuleTitreListeModule") + " " + TraduireCle("EcrAffModuleTitreListeModuleMultiSelection"));
  Capturer(*page_, "fiche_module");

  // Level 1: the headings alone; a click on a heading's subject cell opens it.
  f->BtnNiveauClick(1);
  EXPECT_EQ(Rangees(*f), (std::vector<std::string>{"[Maths |  | ]", "[Physique |  | 10h00]"}));
  EXPECT_EQ(PetitConfiguration(59), 1) << "the level goes with the user configuration";
  f->Rafraichir();
  EXPECT_EQ(Rangees(*f), (std::vector<std::string>{"[Maths |  | ]", "[Physique |  | 10h00]"}));
  f->CliquerColonne(kColonneModuleMatiere, f->ListeModule->FixedRows());
  EXPECT_EQ(Rangees(*f), (std::vector<std::string>{"[Maths |  | ]", "Maths | " + C + " | XXh00", "[Physique |  | 10h00]"}));
  f->BtnNiveauClick(2);

  // The swap groups by type.
  f->BtnInverserClick();
  EXPECT_EQ(f->ListeModule->NomColonneAffichee(1), kColonneModuleType);
  EXPECT_EQ(Rangees(*f), (std::vector<std::string>{"[" + C + " |  | ]", C + " | Maths | XXh00", "[" + T + " |  | 10h00]",
                                                   T + " | Physique | 10h00"}));
  f->BtnInverserClick();
  EXPECT_EQ(f->ListeModule->NomColonneAffichee(1), kColonneModuleMatiere);

  // One module: its own hours, its name in the title.
  TFicheListeModules* liste = ListeModulesOuverte();
  liste->SelectionnerModules({analyse});
  liste->SelectionChangee();
  EXPECT_EQ(Rangees(*f), (std::vector<std::string>{"[Maths |  | 45h00]", "Maths | " + C + " | 45h00"}));
  EXPECT_EQ(platform::DepuisQString(f->TitreListeModule->text()),
            " " + TraduireCle("EcrAffModuleTitreListeModule") + " Analyse");
  // The family cell of a module's row opens the family choice of modules for that module.
  uint8_t genre = 0;
  std::vector<uint32_t> elements;
  Ecran.ChoisirFamilles = [&](uint8_t g, const std::vector<uint32_t>& e, const platform::TRect&) {
    genre = g;
    elements = e;
    return false;
  };
  liste->ActiverColonne("ColModuleFamille", liste->ListeModules->FixedRows() + 1);
  EXPECT_EQ(genre, kFamilleModules);
  EXPECT_EQ(elements, std::vector<uint32_t>{analyse});
  liste->SelectionnerModules({});
  liste->SelectionChangee();
  EXPECT_TRUE(f->LabelMessageAucuneSelection->isVisibleTo(page_));
  EXPECT_FALSE(f->PanelListeModule->isVisibleTo(page_));
}

TEST_F(FicheModuleProgramme, HoursAndTypesChangeInEveryModuleOfTheSelectedRows) {
  TFicheAffichageModule* f = OuvrirModules({algebre, analyse});
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->BtnCrayonDuree->isEnabled()) << "no row selected";
  Selectionner(*f, {RangDe(*f, matieres[0], cours), RangDe(*f, matieres[1], td)});
  ASSERT_TRUE(f->BtnCrayonDuree->isEnabled());
  // The hours pencil: the entry in its hours mode; 10h00 is what Physique/TD holds already.
  QTimer::singleShot(0, [] {
    auto* d = dynamic_cast<TFicheApport*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Saisie.Mode, kApportDureeApports);
    d->Saisie.Valeur = 600;
    d->BtnValider->Click();
  });
  ASSERT_TRUE(ChercherApportMatiere(kGenreApportModule, algebre, matieres[1], td));
  const int32_t identPhysique = TableApportsMatieres->Ident;
  f->BtnCrayonDureeClick();
  EXPECT_EQ(Heures(algebre, matieres[0], cours), 1000);
  EXPECT_EQ(Heures(analyse, matieres[0], cours), 1000);
  EXPECT_EQ(Heures(algebre, matieres[1], td), 1000);
  ASSERT_TRUE(ChercherApportMatiere(kGenreApportModule, algebre, matieres[1], td));
  EXPECT_EQ(TableApportsMatieres->Ident, identPhysique);
  EXPECT_EQ(ModifierDureeLignesModule({f->Lignes.Ligne(RangDe(*f, matieres[1], td))}, 600), 0)
      << "equal hours leave the contribution untouched";

  // The type pencil: Maths/Cours becomes Maths/TD in both modules.
  ChoixTypologieFicheModule = [this](uint32_t& t) {
    t = td;
    return true;
  };
  f->Rafraichir();
  Selectionner(*f, {RangDe(*f, matieres[0], cours)});
  f->BtnCrayonTypeClick();
  EXPECT_EQ(Heures(algebre, matieres[0], td), 1000);
  EXPECT_EQ(Heures(analyse, matieres[0], td), 1000);
  EXPECT_TRUE(messages.empty());
  // Back to Cours by a click on the type cell, while Algebre holds Maths/Cours again: its change is
  // refused and reported, the other module's is made.
  ASSERT_TRUE(AjouterApportMatiere(500, matieres[0], algebre, kGenreApportModule, cours));
  f->Rafraichir();
  ChoixTypologieFicheModule = [this](uint32_t& t) {
    t = cours;
    return true;
  };
  f->CliquerColonne(kColonneModuleType, RangDe(*f, matieres[0], td) - 1 + f->ListeModule->FixedRows());
  ASSERT_EQ(messages.size(), 1u) << "Algebre already has Maths/Cours";
  EXPECT_EQ(messages[0], TraduireCle("EcrAffModuleModificationTypeImpossible"));
  EXPECT_EQ(Heures(analyse, matieres[0], cours), 1000) << "the other module changed";
  EXPECT_EQ(Heures(algebre, matieres[0], td), 1000) << "the refused one kept its type";
}

TEST_F(FicheModuleProgramme, DeletingRowsAsksFirstAndDeletesInEveryModule) {
  const std::string T = LibelleTypologie(td, true);
  TFicheAffichageModule* f = OuvrirModules({algebre, analyse});
  ASSERT_NE(f, nullptr);
  Selectionner(*f, {RangDe(*f, matieres[0], cours)});
  reponseMessage = controls::mrNo;
  f->SupprimerLignesSelectionnees();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("SupConstVoulez-vous_supprimer3") + " " + TraduireCle("SupAffModuleLesApportsMatieresSelec"));
  EXPECT_EQ(Heures(algebre, matieres[0], cours), 3000) << "No deletes nothing";
  reponseMessage = controls::mrYes;
  f->SupprimerLignesSelectionnees();
  EXPECT_EQ(Heures(algebre, matieres[0], cours), -1);
  EXPECT_EQ(Heures(analyse, matieres[0], cours), -1);
  EXPECT_EQ(Heures(algebre, matieres[1], td), 1000);
  EXPECT_EQ(Rangees(*f), (std::vector<std::string>{"[Physique |  | 10h00]", "Physique | " + T + " | 10h00"}));
}

TEST_F(FicheModuleProgramme, ACopyTakesTheCodeAndContributionsAndAThirtyCharacterNameEndsWithItsNumber) {
  const std::string trente = "Mathematiques appliquees 2e an";
  ASSERT_EQ(trente.size(), 30u);
  const uint32_t long30 = Module(trente);
  ASSERT_TRUE(ModifierCodeModule("M30"));
  ASSERT_TRUE(AjouterApportMatiere(2000, matieres[1], long30, kGenreApportModule, cours));
  const std::vector<uint32_t> copies = DupliquerModules({algebre, long30});
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(LibelleModule(copies[0]), TraduireCle("SupConstCopieDe") + " Algebre");
  EXPECT_EQ(LibelleModule(copies[1]), trente.substr(0, 26) + " (2)");
  XiAllerA(TableModules, copies[1]);
  EXPECT_EQ(CodeModuleCourant(), "M30");
  EXPECT_EQ(Heures(copies[0], matieres[0], cours), 3000);
  EXPECT_EQ(Heures(copies[0], matieres[1], td), 1000);
  EXPECT_EQ(Heures(copies[1], matieres[1], cours), 2000);
  EXPECT_TRUE(messages.empty());
  // A second copy of Algebre: "(2)" after the first copy's name.
  const std::vector<uint32_t> encore = DupliquerModules({algebre});
  ASSERT_EQ(encore.size(), 1u);
  EXPECT_EQ(LibelleModule(encore[0]), TraduireCle("SupConstCopieDe") + " Algebre (2)");

  // Without the right to create, the first free name is refused: the search stops there and the
  // module is named once in the report.
  reseau::CodeUtilisateurConnecte = "INCONNU";
  ASSERT_FALSE(reseau::DroitCreerCursus());
  EXPECT_TRUE(DupliquerModules({analyse}).empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("SupAffModuleCopieImpossible") + " Analyse");
}

TEST_F(FicheModuleProgramme, TheMenuCopySelectsTheNewModules) {
  const std::string C = LibelleTypologie(cours, true);
  TFicheAffichageModule* f = OuvrirModules({analyse});
  ASSERT_NE(f, nullptr);
  const shell::CommandeMenu commande = shell::CommandeMenuInstallee("CmdDupliquerModuleClick", 0);
  ASSERT_TRUE(commande);
  commande(0);  // the question answered Yes
  ASSERT_EQ(messages.size(), 1u);
  const std::vector<uint32_t> selection = ModulesSelectionnes();
  ASSERT_EQ(selection.size(), 1u);
  EXPECT_EQ(LibelleModule(selection[0]), TraduireCle("SupConstCopieDe") + " Analyse");
  EXPECT_EQ(Rangees(*f), (std::vector<std::string>{"[Maths |  | 45h00]", "Maths | " + C + " | 45h00"}));
}

}  // namespace
}  // namespace velcor::ecrans
