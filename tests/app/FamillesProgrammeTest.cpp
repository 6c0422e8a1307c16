// The family editor in the program as main wires it: the kind it edits by the services view or the
// data page, the creation of a family chaining the creation of its sub-families until an entry is
// left by Escape, names cut to 13 characters, the chain going on after a rename that moves a family
// up, the "CFA" family and its five categories refusing both a new name and deletion, the family
// chosen for the kind's columns kept right after a deletion, and the editor opened from a family
// menu's new-family entry and from the family choice window. Screenshot under build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/tables/Familles.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/ChoixFamille.h"
#include "screens/resources/EditionListes.h"
#include "screens/common/EcrFamil.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

// An entry's answer: the text typed, whether it was validated and whether by a key.
struct Saisie {
  std::string texte;
  bool valide = true;
  bool suite = true;
};

class FamillesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    ecran_ = Ecran;
    cfa_ = ServicesRessources.VarianteCFA;
    for (int g = 0; g < kNombreGenresFamille; ++g) rangs_[g] = RangsFamillesAffichees[g];
    // The installation is an apprenticeship centre's (a machine setting).
    ServicesRessources.VarianteCFA = [] { return true; };
    Ecran.SaisirCellule = [this](controls::TOrzStringList*, int, int, int32_t, bool, bool, std::string& texte, bool& suite) {
      vus.push_back(texte);
      if (reponses.empty()) return false;
      const Saisie r = reponses.front();
      reponses.erase(reponses.begin());
      texte = r.texte;
      suite = r.suite;
      return r.valide;
    };
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return controls::mrYes;
    };
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    Ecran = ecran_;
    ServicesRessources.VarianteCFA = cfa_;
    for (int g = 0; g < kNombreGenresFamille; ++g) RangsFamillesAffichees[g] = rangs_[g];
    BaseProgramme::TearDown();
  }
  static uint32_t Famille(uint8_t genre, const std::string& nom) {
    EXPECT_TRUE(CreerFamille(genre, nom)) << nom;
    return XiNumeroCourant(TableFamilles);
  }
  static uint32_t SousFamille(uint32_t famille, const std::string& nom) {
    EXPECT_TRUE(CreerSousFamille(nom, famille)) << nom;
    return XiNumeroCourant(TableSousFamilles);
  }
  static std::vector<std::string> Familles(const EditeurFamilles& e) {
    std::vector<std::string> noms;
    for (int32_t r = 1; r <= e.NombreFamilles(); ++r) noms.push_back(e.NomFamille(r));
    return noms;
  }
  static std::vector<std::string> SousFamilles(const EditeurFamilles& e) {
    std::vector<std::string> noms;
    for (int32_t r = 1; r <= static_cast<int32_t>(e.SousFamilles.size()); ++r) noms.push_back(e.NomSousFamille(r));
    return noms;
  }
  SaisieNomFamille Saisir() {
    return [](std::string& texte, bool& suite) { return Ecran.SaisirCellule(nullptr, 0, 0, 13, false, true, texte, suite); };
  }

  std::vector<Saisie> reponses;
  std::vector<std::string> vus, messages;

 private:
  EcranEdition ecran_;
  std::function<bool()> cfa_;
  int32_t rangs_[kNombreGenresFamille] = {};
};

TEST(GenreEditeurFamilles, TheServicesViewComesFirstThenTheDataPage) {
  struct Cas {
    bool services;
    uint8_t vue, page, genrePage, demande, attendu;
  };
  const Cas cas[] = {
      {true, 3, 0, kFamilleMatieres, kFamilleMatieres, kFamilleSalles},  // rooms view over the subjects page
      {true, 0, 2, kFamilleEnseignants, kFamilleEnseignants, kFamilleMatieres},
      {true, 2, 6, kFamilleSalles, kFamilleSalles, kFamilleClasses},
      {false, 3, 0, kFamilleMatieres, kFamilleSalles, kFamilleMatieres},
      {false, 0, 1, kFamilleModules, kFamilleModules, kFamilleModules},
      {false, 0, 1, kFamilleCursus, kFamilleModules, kFamilleCursus},
      {false, 0, 5, kFamilleEnseignants, kFamilleClasses, kFamilleClasses},  // groupings: the caller's kind
      {false, 0, 7, kFamilleEnseignants, kFamilleSalles, kFamilleSalles},    // courses
  };
  for (const Cas& c : cas)
    EXPECT_EQ(GenreEditeurFamilles(c.services, c.vue, c.page, c.genrePage, c.demande), c.attendu)
        << c.services << " " << int(c.vue) << " " << int(c.page);
}

TEST_F(FamillesProgramme, ANewFamilyChainsItsSubFamiliesUntilEscape) {
  EditeurFamilles e(kFamilleSalles);
  reponses = {{"  Batiments tres anciens  "}, {"Nord"}, {"Sud"}, {"Ouest", false, false}};
  EXPECT_FALSE(e.SaisirNomFamille(0, Saisir(), Saisir()));
  EXPECT_EQ(Familles(e), (std::vector<std::string>{"Batiments tre"})) << "trimmed and cut to 13";
  EXPECT_EQ(SousFamilles(e), (std::vector<std::string>{"Nord", "Sud"}));
  EXPECT_EQ(vus, (std::vector<std::string>{"", "", "", ""})) << "every creation entry starts empty";
  // A sub-family closed by leaving the field is made, but the chain ends there.
  reponses = {{"Est", true, false}, {"Centre"}};
  EXPECT_FALSE(e.SaisirNomSousFamille(0, Saisir()));
  EXPECT_EQ(SousFamilles(e), (std::vector<std::string>{"Est", "Nord", "Sud"}));
  // A name of blanks changes nothing; a name taken is refused with its message.
  reponses = {{"   "}};
  EXPECT_FALSE(e.SaisirNomFamille(0, Saisir(), Saisir()));
  reponses = {{"batiments tre"}};
  EXPECT_FALSE(e.SaisirNomFamille(0, Saisir(), Saisir()));
  EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10")}));
  EXPECT_EQ(e.NombreFamilles(), 1);
}

TEST_F(FamillesProgramme, ARenameThatMovesAFamilyUpGoesOnAndOneThatMovesItDownStops) {
  Famille(kFamilleMatieres, "B");
  Famille(kFamilleMatieres, "D");
  EditeurFamilles e(kFamilleMatieres);
  reponses = {{"A", true, false}};  // D becomes A: up the list
  EXPECT_TRUE(e.SaisirNomFamille(2, Saisir(), Saisir()));
  EXPECT_EQ(vus.back(), "D");
  reponses = {{"Z", true, true}};  // A becomes Z: down
  EXPECT_FALSE(e.SaisirNomFamille(1, Saisir(), Saisir()));
  EXPECT_EQ(Familles(e), (std::vector<std::string>{"B", "Z"}));
}

TEST_F(FamillesProgramme, TheCFAFamilyAndItsFiveCategoriesRefuseNamesAndDeletion) {
  const uint32_t cfa = Famille(kFamilleMatieres, "CFA");
  for (const char* c : {"T1", "T2", "T3", "A1", "A2"}) SousFamille(cfa, c);
  SousFamille(cfa, "Divers");
  EditeurFamilles e(kFamilleMatieres);
  reponses = {{"Autre"}};
  EXPECT_FALSE(e.SaisirNomFamille(1, Saisir(), Saisir()));
  EXPECT_FALSE(e.SupprimerFamille(1));
  EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcrFamilleNonEditable"), TraduireCle("EcrFamilleNonSupprimable")}));
  EXPECT_TRUE(vus.empty()) << "no entry opened";
  e.SelectionnerFamille(1);
  ASSERT_EQ(SousFamilles(e), (std::vector<std::string>{"A1", "A2", "Divers", "T1", "T2", "T3"}));
  messages.clear();
  for (int32_t rang : {1, 2, 4, 5, 6}) {
    EXPECT_FALSE(e.SaisirNomSousFamille(rang, Saisir())) << rang;
    EXPECT_FALSE(e.SupprimerSousFamille(rang)) << rang;
  }
  EXPECT_EQ(messages.size(), 10u);
  EXPECT_EQ(messages[0], TraduireCle("EcrFamilleRubriqueNonEditable"));
  EXPECT_EQ(messages[1], TraduireCle("EcrFamilleRubriqueNonSupprimable"));
  // Its other sub-families take both.
  reponses = {{"Annexe"}};
  e.SaisirNomSousFamille(3, Saisir());
  EXPECT_EQ(SousFamilles(e), (std::vector<std::string>{"A1", "A2", "Annexe", "T1", "T2", "T3"}));
  EXPECT_TRUE(e.SupprimerSousFamille(3));
  EXPECT_EQ(SousFamilles(e).size(), 5u);
  EXPECT_EQ(Familles(e), (std::vector<std::string>{"CFA"}));
}

TEST_F(FamillesProgramme, TheChosenFamilyStaysRightAfterADeletion) {
  Famille(kFamilleEnseignants, "Anciennete");
  Famille(kFamilleEnseignants, "Contrat");
  Famille(kFamilleEnseignants, "Statut");
  EditeurFamilles e(kFamilleEnseignants);
  RangsFamillesAffichees[kFamilleEnseignants] = 3;  // Statut
  EXPECT_TRUE(e.SupprimerFamille(1));
  EXPECT_EQ(RangsFamillesAffichees[kFamilleEnseignants], 2) << "Statut, one rank up";
  EXPECT_TRUE(e.SupprimerFamille(2));  // Statut itself
  EXPECT_EQ(RangsFamillesAffichees[kFamilleEnseignants], 1) << "the first family";
  EXPECT_TRUE(e.SupprimerFamille(1));
  EXPECT_EQ(RangsFamillesAffichees[kFamilleEnseignants], 0) << "none is left";
  EXPECT_EQ(e.NombreFamilles(), 0);
}

TEST_F(FamillesProgramme, TheEditorOpensFromTheFamilyMenuAndTheChoiceWindow) {
  Famille(kFamilleSalles, "Batiment");
  shell::ZoneDonnees.PageDonnees = 6;  // the rooms page
  bool vu = false;
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<TFicheFamille*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    vu = true;
    EXPECT_EQ(f->Editeur.Genre, kFamilleSalles);
    EXPECT_TRUE(f->LabelMessageAucuneSelection->isVisible()) << "no family selected";
    EXPECT_FALSE(f->PanelFenetreRubrique->isVisible());
    EXPECT_FALSE(f->ListeRubriques->OrzOptions() & controls::AvecCreation);
    Capturer(*f, "editeur_familles_vide");
    // A new family from the creation row, one sub-family, then Escape.
    reponses = {{"Etage"}, {"RDC"}, {"", false, false}};
    f->SaisirNomFamille(1);
    EXPECT_TRUE(f->PanelFenetreRubrique->isVisible());
    EXPECT_EQ(f->ListeRubriques->RowCount() - f->ListeRubriques->FixedRows(), 1);
    Capturer(*f, "editeur_familles");
    f->BtnFermer->Click();
  });
  ASSERT_TRUE(shell::CrochetsFicheGlobales.EditerFamilles);
  EXPECT_TRUE(shell::CrochetsFicheGlobales.EditerFamilles(kFamilleSalles));
  EXPECT_TRUE(vu);
  EditeurFamilles e(kFamilleSalles);
  EXPECT_EQ(Familles(e), (std::vector<std::string>{"Batiment", "Etage"}));
  EXPECT_EQ(RangsFamillesAffichees[kFamilleSalles], 2) << "opened from the family menu: the new family is chosen";

  vu = false;
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<TFicheFamille*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    vu = true;
    reponses = {{"Aile"}, {"", false, false}};
    f->SaisirNomFamille(1);
    f->BtnFermer->Click();
  });
  ASSERT_TRUE(ServicesFamilles.EditerFamilles);
  EXPECT_TRUE(ServicesFamilles.EditerFamilles(kFamilleSalles));
  EXPECT_TRUE(vu);
  EXPECT_EQ(RangsFamillesAffichees[kFamilleSalles], 2) << "from the choice window the chosen family stays";
  shell::ZoneDonnees.PageDonnees = 2;
}

}  // namespace
}  // namespace velcor::ecrans
