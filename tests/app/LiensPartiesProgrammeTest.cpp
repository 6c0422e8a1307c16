// The links between diploma parts in the program as main wires it: the diplomas page's mode 11
// docks the links display beside the class list, which shows its parts while it is there; a double
// click on a row puts or removes its link (a compulsory one stays; a refused pair says why); the
// entry dialog links or unlinks many rows at once; the parameters dialog sets the two policies,
// showing the stored value again when a change is cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/ListeRessources.h"
#include "screens/diplomas/EcrAffLiens.h"
#include "screens/diplomas/EcrParamLiens.h"
#include "screens/diplomas/EcrSaisieLien.h"
#include "screens/diplomas/FichePartieElevesEnCommun.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

class LiensPartiesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    mode_ = reseau::ModeAccesCourant;
    ConnecterSuperviseur();
    Reglages.GestionParEleves = 1;
    travail_ = shell::Travail;
    composantes_ = shell::ZoneDonnees.DrapeauxListes[kGenreClasse];
    shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = false;
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    c6 = Creer(kGenreClasse, "6A", 0, 0);
    ASSERT_TRUE(CreerPartition("TD", c6));
    g1 = Creer(kGenreTD, "G1", XiNumeroCourant(TablePartitions), c6);
    g2 = Creer(kGenreTD, "G2", XiNumeroCourant(TablePartitions), c6);
    lv2 = Creer(kGenreOption, "LV2", PartitionOptionsDeClasse(c6), c6);
    c5 = Creer(kGenreClasse, "5B", 0, 0);
    ASSERT_TRUE(CreerPartition("Groupes", c5));
    h1 = Creer(kGenreTD, "H1", XiNumeroCourant(TablePartitions), c5);
    for (uint32_t c : {c6, c5}) ASSERT_TRUE(ModifierLiensSelonElevesClasseDe(c, false));
    for (const char* nom : {"ALAIN", "BRUNO"}) {
      ASSERT_TRUE(CreerEleve(nom, "x", 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
    // ALAIN: 6A, G1, and in the other diploma 5B and H1; BRUNO: 6A, G2.
    for (uint32_t r : {c6, g1, c5, h1}) ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], r));
    for (uint32_t r : {c6, g2}) ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[1], r));
    for (uint32_t a : {c6, g1, g2, lv2, c5, h1})
      for (uint32_t b : {c6, g1, g2, lv2, c5, h1})
        if (a < b && PartiesLiees(a, b)) ASSERT_TRUE(SupprimerLienParties(a, b, true));
    for (uint32_t r : {c6, c5}) LigneListe(r, r);
    for (uint32_t r : {g1, g2, lv2}) LigneListe(c6, r);
    LigneListe(c5, h1);
    ParametresDeLaBase().SetLiensSelonAutresClasses(0);
    messages.clear();
  }
  void TearDown() override {
    ExecuterFichePartieElevesEnCommun = nullptr;
    shell::FermerDonneeClasse();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementsMemorises);
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    shell::DonneeClasse = shell::EtatDonneeClasse{};
    shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = composantes_;
    shell::Travail = travail_;
    Reglages.GestionParEleves = 0;
    DeconnecterSuperviseur();
    reseau::ModeAccesCourant = mode_;
    BaseProgramme::TearDown();
  }
  static uint32_t Creer(TypeGenreRessource genre, const std::string& nom, uint32_t partition, uint32_t classe) {
    if (classe != 0) XiAllerA(TableRessources, classe);
    EXPECT_TRUE(CreerRessource(genre, "", nom, "", partition, true)) << nom;
    return XiNumeroCourant(TableRessources);
  }
  // The diplomas page in mode 11, opened by its button.
  TFicheAffichageLiens* OuvrirVue() {
    shell::Travail.Largeur = 1100;
    shell::Travail.Hauteur = 650;
    if (OuvrirPageDiplomes(page_, QSize(1100, 650), QRect(420, 40, 660, 590)) == nullptr) return nullptr;
    shell::FicheAffichageDonneeClasse->Boutons[11]->click();
    // The class list on the left, the display on the right (the page's own layout needs the main
    // window).
    if (TListeRessources* l = ListeRessourcesOuverte(kGenreClasse)) l->setGeometry(0, 30, 410, 600);
    QApplication::processEvents();
    return FicheAffichageLiens;
  }
  // Selects the rows of those resources in the class list, then refreshes the display.
  static void Selectionner(const std::vector<uint32_t>& ressources) {
    TListeRessources* l = ListeRessourcesOuverte(kGenreClasse);
    ASSERT_NE(l, nullptr);
    l->Liste->ViderSelection();
    for (uint32_t r : ressources) {
      const uint32_t classe = GenreDeLaRessource(r) == kGenreClasse ? r : RessourceDeRattachementDe(r);
      ASSERT_TRUE(ChercherRelationRessources(classe, r));
      const int32_t ligne = l->LigneDeRelation(XiNumeroCourant(TableRelationsRessources));
      ASSERT_GT(ligne, 0) << NomRessource(r);
      l->Liste->SelectionnerLigne(ligne);
    }
    RafraichirLiens();
    QApplication::processEvents();
  }
  // The row of the other side in a list (data row from 1), 0 when absent.
  static int32_t Ligne(ListeLiensDiplome liste, uint32_t autre) {
    const int32_t n = liste == ListeLiensDiplome::Diplome ? NombreLignesLiensClasse() : NombreLignesLiensEleves();
    for (int32_t i = 1; i <= n; ++i) {
      LigneLienClasse c{};
      LigneLienEleves e{};
      const uint32_t r = liste == ListeLiensDiplome::Diplome ? (LireLigneLiensClasse(i, c), c.R) : (LireLigneLiensEleves(i, e), e.R);
      if (r == autre) return i;
    }
    return 0;
  }
  // A double click on the link cell of that row.
  static void DoubleClic(controls::TOrzStringList* l, int32_t ligne) {
    l->Presser({1, ligne + l->FixedRows() - 1}, 0, true, QPoint());
    QApplication::processEvents();
  }
  // Shown in the display (whatever the page around it).
  static bool Vu(const QWidget* w) { return FicheAffichageLiens && w->isVisibleTo(FicheAffichageLiens->PanelAffichageLiens); }
  static bool Obligatoire(uint32_t a, uint32_t b) {
    uint8_t o = 0;
    return PartiesLieesObligatoire(a, b, o) && o != 0;
  }

  uint32_t c6 = 0, g1 = 0, g2 = 0, lv2 = 0, c5 = 0, h1 = 0;
  std::vector<uint32_t> eleves;
  QWidget* page_ = nullptr;

 private:
  uint8_t mode_ = 0;
  bool composantes_ = false;
  shell::ZoneTravail travail_;
};

TEST_F(LiensPartiesProgramme, ModeElevenShowsAPartsLinksAndADoubleClickTogglesThem) {
  ASSERT_TRUE(static_cast<bool>(shell::VuesDiplomes[11 - 2])) << "the program gives the diplomas page its mode 11";
  TFicheAffichageLiens* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  EXPECT_EQ(shell::DonneeClasse.ModeCourant, 11);
  // The class list shows its parts and options, its components button held.
  EXPECT_TRUE(shell::ZoneDonnees.DrapeauxListes[kGenreClasse]);
  TListeRessources* classes = ListeRessourcesOuverte(kGenreClasse);
  ASSERT_NE(classes, nullptr);
  EXPECT_FALSE(classes->BoutonDeployerComposantes->isEnabled());

  // No row, then two rows: only the message.
  for (const std::vector<uint32_t>& s : {std::vector<uint32_t>{}, std::vector<uint32_t>{g1, g2}}) {
    Selectionner(s);
    EXPECT_TRUE(Vu(vue->LabelMessageAucuneSelection)) << s.size();
    EXPECT_FALSE(Vu(vue->ListeLiens));
    EXPECT_FALSE(Vu(vue->ListePartiesAutresClasses));
  }

  // G1: the other parts of 6A, and the resources of 5B where ALAIN also sits.
  Selectionner({g1});
  EXPECT_FALSE(Vu(vue->LabelMessageAucuneSelection));
  EXPECT_TRUE(Vu(vue->ListeLiens));
  EXPECT_EQ(vue->ListeLiens->RowCount() - vue->ListeLiens->FixedRows(), 2);
  EXPECT_GT(Ligne(ListeLiensDiplome::Diplome, g2), 0);
  EXPECT_GT(Ligne(ListeLiensDiplome::Diplome, lv2), 0);
  EXPECT_EQ(vue->ListePartiesAutresClasses->RowCount() - vue->ListePartiesAutresClasses->FixedRows(), 2);
  EXPECT_GT(Ligne(ListeLiensDiplome::AutresDiplomes, c5), 0);
  EXPECT_GT(Ligne(ListeLiensDiplome::AutresDiplomes, h1), 0);
  EXPECT_TRUE(Vu(vue->PanelCrayonClasse));
  EXPECT_TRUE(vue->BtnCrayonClasse->isEnabled());

  // A double click puts the link, another takes it away.
  DoubleClic(vue->ListeLiens, Ligne(ListeLiensDiplome::Diplome, g2));
  EXPECT_TRUE(PartiesLiees(g1, g2));
  EXPECT_TRUE(PartiesLiees(g2, g1)) << "a link is held both ways";
  DoubleClic(vue->ListeLiens, Ligne(ListeLiensDiplome::Diplome, g2));
  EXPECT_FALSE(PartiesLiees(g1, g2));
  // A part with another diploma that shares its students.
  DoubleClic(vue->ListePartiesAutresClasses, Ligne(ListeLiensDiplome::AutresDiplomes, h1));
  EXPECT_TRUE(PartiesLiees(g1, h1));
  EXPECT_EQ(vue->BulleCellule(ListeLiensDiplome::AutresDiplomes, 2, Ligne(ListeLiensDiplome::AutresDiplomes, h1)),
            TraduireCle("EcrAffLiensCommentaire5"));

  // A compulsory link stays, without a message; its cell is grey and says why.
  ASSERT_TRUE(CreerLienParties(g1, g2, true));
  Selectionner({g1});
  DoubleClic(vue->ListeLiens, Ligne(ListeLiensDiplome::Diplome, g2));
  EXPECT_TRUE(Obligatoire(g1, g2));
  EXPECT_TRUE(messages.empty());
  const EtatCelluleLien e = EtatCelluleLienDe(ListeLiensDiplome::Diplome, true, g1, g2, false, true, false);
  EXPECT_TRUE(e.Grise);
  EXPECT_STREQ(e.Image, "LIEN");
  EXPECT_EQ(vue->BulleCellule(ListeLiensDiplome::Diplome, 2, Ligne(ListeLiensDiplome::Diplome, g2)),
            TraduireCle("EcrAffLiensCommentaire2"));
  EXPECT_EQ(vue->BulleCellule(ListeLiensDiplome::Diplome, 1, Ligne(ListeLiensDiplome::Diplome, g2)), "")
      << "only the link cell has a hint";
  vue->ListeLiens->ViderSelection();
  QApplication::processEvents();
  Capturer(*page_, "liens_parties");

  // Consultation: nothing changes a link.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  DoubleClic(vue->ListeLiens, Ligne(ListeLiensDiplome::Diplome, lv2));
  vue->ActiverLigne(ListeLiensDiplome::Diplome, Ligne(ListeLiensDiplome::Diplome, lv2));
  EXPECT_FALSE(PartiesLiees(g1, lv2));
  reseau::ModeAccesCourant = reseau::ModeModification;

  // The diploma row: only the other diplomas' list, the own-parts window folded.
  Selectionner({c6});
  EXPECT_TRUE(vue->LigneDiplome);
  EXPECT_EQ(vue->PanelFenetreLiens->height(), 0);
  EXPECT_TRUE(Vu(vue->ListePartiesAutresClasses));
  EXPECT_FALSE(Vu(vue->PanelCrayonClasse));
  EXPECT_TRUE(Vu(vue->PanelCrayonAutre));
  // Without students managed, a diploma row has nothing to show.
  Reglages.GestionParEleves = 0;
  RafraichirLiens();
  EXPECT_TRUE(Vu(vue->LabelMessageAucuneSelection));
  EXPECT_EQ(platform::DepuisQString(vue->LabelMessageAucuneSelection->text()),
            TraduireCle("EcrAffLiensAucuneSelectionSansDiplome"));
  Reglages.GestionParEleves = 1;

  // Another mode gives the class list its components state back.
  shell::FicheAffichageDonneeClasse->Boutons[9]->click();
  QApplication::processEvents();
  EXPECT_EQ(FicheAffichageLiens, nullptr);
  EXPECT_FALSE(shell::ZoneDonnees.DrapeauxListes[kGenreClasse]);
}

TEST_F(LiensPartiesProgramme, ARefusedPairSaysWhyAndLinksNothing) {
  // A course of G1 that has H1 among its resources.
  const uint32_t cours = Cours(200);
  LierCours(cours, {g1, h1});
  struct Cas {
    uint32_t a, b;
    const char* message;  // nullptr: refused silently or made
    bool lie;
  } cas[] = {
      {c6, g1, "SupConstLien_impossible_:_les_ressources_apparti7", false},  // a class and its own part
      {g1, h1, "EcrAffLiensCoursCommun", false},                            // a common course
      {g1, g1, nullptr, false},                                             // the same resource
      {g1, lv2, nullptr, true},                                             // two parts of 6A
      {c6, c5, nullptr, true},                                              // two classes
  };
  for (const Cas& c : cas) {
    messages.clear();
    EXPECT_EQ(BasculerLien(c.a, c.b), c.lie) << NomRessource(c.a) << "-" << NomRessource(c.b);
    EXPECT_EQ(PartiesLiees(c.a, c.b), c.lie);
    if (c.message) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0], TraduireCle(c.message));
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
  // A link with an option is never compulsory, even asked so; the impossible pair is grey, no picture.
  ASSERT_TRUE(CreerLienParties(g2, lv2, true));
  EXPECT_FALSE(Obligatoire(g2, lv2));
  const EtatCelluleLien e = EtatCelluleLienDe(ListeLiensDiplome::AutresDiplomes, false, g1, h1, false, true, false);
  EXPECT_TRUE(e.Grise);
  EXPECT_EQ(e.Image, nullptr);
}

TEST_F(LiensPartiesProgramme, TheEntryDialogLinksOrUnlinksEveryRowAndKeepsTheCompulsoryOnes) {
  TFicheAffichageLiens* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  Selectionner({g1});
  {
    // No row selected: only the choices of every row.
    TFicheSaisieLien fiche(ListeLiensDiplome::Diplome);
    EXPECT_FALSE(fiche.RBMettreSelection->isEnabled());
    EXPECT_TRUE(fiche.RBMettreTous->isChecked());
    fiche.show();
    Capturer(fiche, "liens_saisie");
    EXPECT_EQ(fiche.BtnValiderClick(), 2);
  }
  EXPECT_TRUE(PartiesLiees(g1, g2));
  EXPECT_TRUE(PartiesLiees(g1, lv2));
  ASSERT_TRUE(ModifierObligatoireLienParties(g1, g2, true));
  {
    TFicheSaisieLien fiche(ListeLiensDiplome::Diplome);
    fiche.RBEnleverTous->setChecked(true);
    EXPECT_EQ(fiche.BtnValiderClick(), 1);
  }
  EXPECT_TRUE(Obligatoire(g1, g2)) << "the students impose it";
  EXPECT_FALSE(PartiesLiees(g1, lv2));
  // The selected rows of the other diplomas' list only.
  vue->ListePartiesAutresClasses->SelectionnerLigne(Ligne(ListeLiensDiplome::AutresDiplomes, c5));
  {
    TFicheSaisieLien fiche(ListeLiensDiplome::AutresDiplomes);
    ASSERT_TRUE(fiche.RBMettreSelection->isEnabled());
    fiche.RBMettreSelection->setChecked(true);
    EXPECT_EQ(fiche.BtnValiderClick(), 1);
  }
  EXPECT_TRUE(PartiesLiees(g1, c5));
  EXPECT_FALSE(PartiesLiees(g1, h1));
  EXPECT_TRUE(messages.empty());
  // A diploma without other parts: every row of an empty list changes nothing.
  Selectionner({h1});
  {
    TFicheSaisieLien fiche(ListeLiensDiplome::Diplome);
    EXPECT_EQ(fiche.BtnValiderClick(), 0);
  }
  EXPECT_TRUE(messages.empty());

  // The pencil opens the dialog from the display.
  Selectionner({g1});
  bool ouverte = false;
  QTimer::singleShot(0, [&] {
    QWidget* modale = QApplication::activeModalWidget();
    ouverte = modale != nullptr && modale->objectName() == QStringLiteral("FicheSaisieLien");
    if (modale) static_cast<QDialog*>(modale)->reject();
  });
  vue->BtnCrayonClasse->click();
  EXPECT_TRUE(ouverte);
}

TEST_F(LiensPartiesProgramme, TheParametersDialogSetsThePoliciesAndShowsACancelledOneAsItWas) {
  TFicheAffichageLiens* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  Selectionner({g1});
  TFicheParamLiens fiche;
  ASSERT_EQ(fiche.Classe, c6);
  EXPECT_TRUE(fiche.RBNePasPrendreEnCompteEleves->isChecked());
  EXPECT_TRUE(fiche.RBNePasPrendreEnCompteEleves2->isChecked());
  fiche.show();
  // The class's own links follow its students.
  fiche.RBPrendreEnCompteEleves->click();
  EXPECT_TRUE(LiensSelonElevesDeLaClasse(c6));
  EXPECT_TRUE(fiche.RBPrendreEnCompteEleves->isChecked());
  Capturer(fiche, "liens_parametres");
  // Across diplomas: G1 and H1 share ALAIN without a link; the user cancels the check.
  int fenetres = 0;
  ExecuterFichePartieElevesEnCommun = [&](TFichePartieElevesEnCommun&) {
    ++fenetres;
    return 2;
  };
  fiche.RBPrendreEnCompteEleves2->click();
  EXPECT_EQ(fenetres, 1);
  EXPECT_FALSE(LiensAutresDiplomesSelonEleves());
  EXPECT_TRUE(fiche.RBNePasPrendreEnCompteEleves2->isChecked()) << "the stored value shows again";
  // In consultation the choices are disabled and a picture changes nothing.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  TFicheParamLiens consultation;
  EXPECT_FALSE(consultation.RBNePasPrendreEnCompteEleves->isEnabled());
  EXPECT_TRUE(consultation.Image2->isEnabled());
  consultation.Image2->click();
  EXPECT_TRUE(LiensSelonElevesDeLaClasse(c6));
  reseau::ModeAccesCourant = reseau::ModeModification;
}

}  // namespace
}  // namespace velcor::ecrans
