// The links between diploma parts in the program as main wires it: the diplomas page's mode 11
// docks the links display beside the class list, which shows its parts while it is there; a double
// click on a row puts or removes its link (a compulsory one stays; a refused pair says why); the
// entry dialog links or unlinks many rows at once; the parameters dialog sets the two policies,
// showing the stored value again when a change is cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/OutilsCommandesRessources.h"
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
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ListeRessources.h"
#include "screens/diplomas/EcrAffLiens.h"
#include "screens/diplomas/EcrParamLiens.h"
#include "screens/diplomas/EcrSaisieLien.h"
#include "screens/diplomas/FichePartieElevesEnCommun.h"
#include "shell/ApplicationClient.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/OutilsFichiers.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/ImpressionContexte.h"
#include "reports/resources/EcrImpDiplomeLiens.h"
#include "data/tables/TexteCourt.h"
#include <QTemporaryDir>
#include <map>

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
  // A teacher takes no link; a group holding G2 and H1 keeps them apart from linking.
  const uint32_t prof = Creer(kGenreEnseignant, "DURAND", 0, 0);
  const uint32_t groupe = Creer(kGenreGroupe, "TOUS", 0, 0);
  for (uint32_t r : {g2, h1}) ASSERT_TRUE(CreerRelationRessources(groupe, r));
  struct Cas {
    uint32_t a, b;
    const char* message;  // nullptr: refused silently or made
    bool lie;
  } cas[] = {
      {c6, g1, "SupConstLien_impossible_:_les_ressources_apparti7", false},  // a class and its own part
      {g1, h1, "EcrAffLiensCoursCommun", false},                            // a common course
      {g1, g1, nullptr, false},                                             // the same resource
      {g1, prof, nullptr, false},                                           // a teacher (code 1)
      {c6, prof, nullptr, false},                                           // a class and a teacher
      {g2, h1, "SupConstLien_impossible_:_les_ressources_apparti7", false},  // one group holds both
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
  // In consultation the choices and their pictures are disabled and a picture changes nothing.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  TFicheParamLiens consultation;
  EXPECT_FALSE(consultation.RBNePasPrendreEnCompteEleves->isEnabled());
  for (QToolButton* image : {consultation.Image1, consultation.Image2, consultation.Image3, consultation.Image4})
    EXPECT_FALSE(image->isEnabled()) << image->objectName().toStdString();
  consultation.Image2->click();
  EXPECT_TRUE(LiensSelonElevesDeLaClasse(c6));
  reseau::ModeAccesCourant = reseau::ModeModification;
}

TEST_F(LiensPartiesProgramme, UnderAServerACancelledPolicySendsNothingAndTheRadioStays) {
  TFicheAffichageLiens* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  Selectionner({g1});
  TFicheParamLiens fiche;
  fiche.show();
  VersLePair();
  // The base is open (not being read): its settings go to the server.
  const bool chargement = ParametresDeLaBase().Chargement();
  ParametresDeLaBase().SetChargement(false);
  struct Remise {
    bool avant;
    ~Remise() { ParametresDeLaBase().SetChargement(avant); }
  } remise{chargement};
  // G1 and H1 share ALAIN without a link: the dialog of students in common asks; cancelled.
  ExecuterFichePartieElevesEnCommun = [](TFichePartieElevesEnCommun&) { return 2; };
  fiche.RBPrendreEnCompteEleves2->click();
  EXPECT_TRUE(Commandes(CM_MODIFIER_LIENSELONAUTRESCLASSES).empty()) << "the server keeps its policy";
  EXPECT_TRUE(Commandes(commandes_ressources::CM_MODIFIER_LIENSAUTRESCLASSE).empty());
  EXPECT_FALSE(LiensAutresDiplomesSelonEleves());
  EXPECT_TRUE(fiche.RBNePasPrendreEnCompteEleves2->isChecked());
}

TEST_F(LiensPartiesProgramme, UnderAServerAnAcceptedPolicyAppliesTheLinksFirstThenSendsTheSetting) {
  TFicheAffichageLiens* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  Selectionner({g1});
  // Every pair across diplomas that shares ALAIN is linked already: nothing to ask.
  for (uint32_t a : {c6, g1})
    for (uint32_t b : {c5, h1}) {
      ASSERT_TRUE(CreerLienParties(a, b, false));
    }
  TFicheParamLiens fiche;
  fiche.show();
  VersLePair();
  // The base is open (not being read): its settings go to the server.
  const bool chargement = ParametresDeLaBase().Chargement();
  ParametresDeLaBase().SetChargement(false);
  struct Remise {
    bool avant;
    ~Remise() { ParametresDeLaBase().SetChargement(avant); }
  } remise{chargement};
  int fenetres = 0;
  ExecuterFichePartieElevesEnCommun = [&](TFichePartieElevesEnCommun&) {
    ++fenetres;
    return 2;
  };
  // Accepted: the links' command goes first, then the policy's.
  fiche.RBPrendreEnCompteEleves2->click();
  const std::vector<std::string> politique = Commandes(CM_MODIFIER_LIENSELONAUTRESCLASSES);
  std::string vues;
  for (const auto& r : requetes) vues += std::to_string(r.commande) + " ";
  EXPECT_EQ(fenetres, 0);
  ASSERT_EQ(politique.size(), 1u) << vues;
  EXPECT_EQ(politique[0].substr(0, 1), std::string(1, '\x01'));
  ASSERT_EQ(Commandes(commandes_ressources::CM_MODIFIER_LIENSAUTRESCLASSE).size(), 1u);
  std::size_t liens = requetes.size(), parametre = requetes.size();
  for (std::size_t i = 0; i < requetes.size(); ++i) {
    if (requetes[i].commande == commandes_ressources::CM_MODIFIER_LIENSAUTRESCLASSE && liens == requetes.size()) liens = i;
    if (requetes[i].commande == CM_MODIFIER_LIENSELONAUTRESCLASSES) parametre = i;
  }
  EXPECT_LT(liens, parametre);
}

TEST_F(LiensPartiesProgramme, TheDisplayLaysItselfOutBySelectionAndStudentManagement) {
  TFicheAffichageLiens* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  const int P = vue->PanelAffichageLiens->width(), H = vue->PanelAffichageLiens->height();
  ASSERT_GT(H, 300);
  struct Cas {
    const char* nom;
    std::vector<uint32_t> selection;
    bool eleves;
    const char* message;  // nullptr: the lists show
    bool diplome;
  };
  const Cas cas[] = {
      {"a part, students managed", {g1}, true, nullptr, false},
      {"a part, no students", {g1}, false, nullptr, false},
      {"a diploma, students managed", {c6}, true, nullptr, true},
      {"a diploma, no students", {c6}, false, "EcrAffLiensAucuneSelectionSansDiplome", true},
      {"nothing selected", {}, true, "EcrAffLiensAucuneSelection", false},
      {"two rows", {g1, h1}, true, "EcrAffLiensAucuneSelection", false},
      {"two rows, no students", {g1, h1}, false, "EcrAffLiensAucuneSelectionSansDiplome", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Reglages.GestionParEleves = c.eleves ? 1 : 0;
    Selectionner(c.selection);
    // The title line and its parameter button at its right end.
    const int w = P - 12;
    EXPECT_EQ(vue->TitreListeLiens->geometry(), QRect(0, 0, w - vue->BtnParam->width() - 1, 20));
    EXPECT_EQ(vue->BtnParam->x(), vue->TitreListeLiens->width());
    if (c.message != nullptr) {
      EXPECT_TRUE(Vu(vue->LabelMessageAucuneSelection));
      EXPECT_EQ(platform::DepuisQString(vue->LabelMessageAucuneSelection->text()), TraduireCle(c.message));
      EXPECT_EQ(vue->LabelMessageAucuneSelection->geometry(), QRect(4, (H - 32) / 2, P - 8, 32));
      for (QWidget* cache : std::initializer_list<QWidget*>{vue->TitreListeLiens, vue->BtnParam, vue->PanelFenetreLiens,
                                                            vue->ListePartiesAutresClasses, vue->TitreListeAutresClasses})
        EXPECT_FALSE(Vu(cache)) << cache->objectName().toStdString();
      continue;
    }
    EXPECT_FALSE(Vu(vue->LabelMessageAucuneSelection));
    EXPECT_EQ(vue->LigneDiplome, c.diplome);
    EXPECT_EQ(Vu(vue->BtnParam), c.eleves);
    EXPECT_EQ(Vu(vue->PanelImage2), c.eleves && !c.diplome);
    EXPECT_EQ(Vu(vue->PanelImage3), c.eleves);
    EXPECT_EQ(Vu(vue->PanelCrayonClasse), !c.diplome);
    EXPECT_EQ(Vu(vue->PanelCrayonAutre), c.eleves);
    const QRect fenetre = vue->PanelFenetreLiens->geometry();
    const QRect autres = vue->ListePartiesAutresClasses->geometry();
    if (!c.eleves) {
      // The diploma's own window fills the panel under the title.
      EXPECT_TRUE(Vu(vue->PanelFenetreLiens));
      EXPECT_EQ(fenetre.bottom() + 1, H - 3);
      EXPECT_FALSE(Vu(vue->ListePartiesAutresClasses) && autres.height() > 0);
    } else if (c.diplome) {
      // Only the other diplomas' list, from under the title down to the bottom.
      EXPECT_EQ(fenetre.height(), 0);
      EXPECT_EQ(vue->TitreListeAutresClasses->y(), 27);
      EXPECT_EQ(autres.top(), 50);
      EXPECT_EQ(autres.bottom() + 1, H);
    } else {
      EXPECT_EQ(fenetre, QRect(0, 27, w, H - 20 - 234));
      EXPECT_EQ(autres.top(), H - 197);
      EXPECT_EQ(autres.bottom() + 1, H);
    }
    if (Vu(vue->PanelFenetreLiens) && fenetre.height() > 0) {
      // The title of the diploma's window names the class; its picture comes 5 pixels after the text.
      EXPECT_EQ(platform::DepuisQString(vue->TitreListeClasses->text()),
                " " + TraduireCle("EcrAffLiensTitreClasses") + " 6A");
      EXPECT_EQ(vue->ListeLiens->geometry(), QRect(0, 20, fenetre.width(), fenetre.height() - 20));
    }
  }
  Reglages.GestionParEleves = 1;
  // The lists take the data window's font and row height of the screen's size class.
  shell::Travail.ClasseLargeur = 1;
  shell::Travail.ClasseHauteur = 1;
  vue->PanelAffichageLiensPreResize();
  for (controls::TOrzStringList* l : {vue->ListeLiens, vue->ListePartiesAutresClasses}) {
    EXPECT_EQ(l->font().pointSize(), TaillePoliceListe(1, !shell::PolicesNormales));
    EXPECT_EQ(l->DefaultRowHeight(), HauteurLigneListe(1));
  }
}

TEST_F(LiensPartiesProgramme, ALinkCellsLookAndHintFollowItsPair) {
  // CHARLES sits in G1 and LV2: the pair shares a student.
  ASSERT_TRUE(CreerEleve("CHARLES", "x", 0));
  const uint32_t charles = XiNumeroCourant(TableEleves);
  for (uint32_t r : {c6, g1, lv2}) ASSERT_TRUE(AjouterEleveARessourceUnique(charles, r));
  for (uint32_t b : {g2, lv2, c5, h1})
    if (PartiesLiees(g1, b)) ASSERT_TRUE(SupprimerLienParties(g1, b, true));
  TFicheAffichageLiens* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  struct Cas {
    const char* nom;
    ListeLiensDiplome liste;
    uint32_t autre;
    int lien;  // 0 none, 1 by hand, 2 compulsory
    bool grise;
    const char* image;
    const char* bulle;  // the key, "" for none
  };
  const Cas cas[] = {
      {"no link, no student shared", ListeLiensDiplome::Diplome, g2, 0, false, nullptr, ""},
      {"no link, a student shared", ListeLiensDiplome::Diplome, lv2, 0, false, "LIENETUDIANTSSANSLIEN",
       "EcrAffLiensCommentaire3"},
      {"linked by hand, no student shared", ListeLiensDiplome::Diplome, g2, 1, false, "LIEN", ""},
      {"linked by hand, a student shared", ListeLiensDiplome::Diplome, lv2, 1, false, "LIENAVECETUDIANTS",
       "EcrAffLiensCommentaire3"},
      {"compulsory", ListeLiensDiplome::Diplome, g2, 2, true, "LIEN", "EcrAffLiensCommentaire2"},
      {"other diploma, no link", ListeLiensDiplome::AutresDiplomes, h1, 0, false, "LIENETUDIANTSSANSLIEN",
       "EcrAffLiensCommentaire5"},
      {"other diploma, linked", ListeLiensDiplome::AutresDiplomes, h1, 1, false, "LIENAVECETUDIANTS",
       "EcrAffLiensCommentaire5"},
      {"other diploma, compulsory", ListeLiensDiplome::AutresDiplomes, h1, 2, true, "LIENAVECETUDIANTS",
       "EcrAffLiensCommentaire4"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (PartiesLiees(g1, c.autre)) ASSERT_TRUE(SupprimerLienParties(g1, c.autre, true));
    if (c.lien > 0) ASSERT_TRUE(CreerLienParties(g1, c.autre, c.lien == 2));
    Selectionner({g1});
    const int32_t ligne = Ligne(c.liste, c.autre);
    ASSERT_GT(ligne, 0);
    const EtatCelluleLien e = EtatCelluleLigneLiens(c.liste, ligne, false);
    EXPECT_EQ(e.Grise, c.grise);
    EXPECT_EQ(std::string(e.Image ? e.Image : ""), std::string(c.image ? c.image : ""));
    // The hint, as the mouse over the link cell shows it; the other cells have none.
    controls::TOrzStringList* l = c.liste == ListeLiensDiplome::Diplome ? vue->ListeLiens : vue->ListePartiesAutresClasses;
    const auto survoler = [l](int colonne, int32_t rang) {
      const QPoint p = platform::VersQRect(l->RectangleCellule(colonne, rang + l->FixedRows() - 1)).center();
      QMouseEvent mouvement(QEvent::MouseMove, p, l->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                            Qt::NoModifier);
      QApplication::sendEvent(l->viewport(), &mouvement);
      return platform::DepuisQString(l->toolTip());
    };
    EXPECT_EQ(survoler(1, ligne), *c.bulle ? TraduireCle(c.bulle) : std::string());
    EXPECT_EQ(survoler(2, ligne), "");
    // In consultation the hints still show.
    reseau::ModeAccesCourant = reseau::ModeConsultation;
    EXPECT_EQ(survoler(1, ligne), *c.bulle ? TraduireCle(c.bulle) : std::string());
    reseau::ModeAccesCourant = reseau::ModeModification;
  }
  // The pair of the class and its own part (code 2) would be grey, but a class is never a row of
  // its own parts' list: an impossible pair of other diplomas is grey with no picture while no
  // student is shared.
  const EtatCelluleLien impossible = EtatCelluleLienDe(ListeLiensDiplome::AutresDiplomes, false, c6, g1, false, true, false);
  EXPECT_TRUE(impossible.Grise);
  EXPECT_EQ(impossible.Image, nullptr);
  const EtatCelluleLien choisie = EtatCelluleLienDe(ListeLiensDiplome::AutresDiplomes, false, c6, g1, true, true, true);
  EXPECT_FALSE(choisie.Grise) << "a selected row takes the selection's colour";
  EXPECT_STREQ(choisie.Image, "LIENETUDIANTSSANSLIENBLANC");
  Selectionner({g1});
  Capturer(*page_, "liens_parties_bulles");
}

TEST_F(LiensPartiesProgramme, EachPencilOpensTheEntryDialogWithItsListsWording) {
  struct Cas {
    ListeLiensDiplome liste;
    const char* selection;
    const char* tous;
  } cas[] = {
      {ListeLiensDiplome::Diplome, "EcrSaisieLienEntreSelection", "EcrSaisieLienEntreTous"},
      {ListeLiensDiplome::AutresDiplomes, "EcrSaisieLienEntreSelectionDiplome", "EcrSaisieLienEntreTousDiplome"},
  };
  TFicheAffichageLiens* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  Selectionner({g1});
  for (const Cas& c : cas) {
    const bool diplome = c.liste == ListeLiensDiplome::Diplome;
    SCOPED_TRACE(diplome ? "own parts" : "other diplomas");
    QToolButton* crayon = diplome ? vue->BtnCrayonClasse : vue->BtnCrayonAutre;
    ASSERT_TRUE(Vu(crayon));
    ASSERT_TRUE(crayon->isEnabled());
    std::string titre, selection, tous, enlever;
    bool selectionPossible = true, valider = false;
    QTimer::singleShot(0, [&] {
      QWidget* modale = QApplication::activeModalWidget();
      auto* f = dynamic_cast<TFicheSaisieLien*>(modale);
      if (f == nullptr) {
        if (auto* d = qobject_cast<QDialog*>(modale)) d->reject();
        return;
      }
      titre = platform::DepuisQString(f->windowTitle());
      selection = platform::DepuisQString(f->RBMettreSelection->text());
      tous = platform::DepuisQString(f->RBMettreTous->text());
      enlever = platform::DepuisQString(f->RBEnleverTous->text());
      selectionPossible = f->RBMettreSelection->isEnabled();
      valider = f->BtnValider->text() == platform::VersQString(TraduireCle("SupConstValider"));
      // Putting every link of the list, then the dialog closes.
      f->BtnValider->click();
    });
    crayon->click();
    EXPECT_EQ(titre, TraduireCle("EcrSaisieLienTitre"));
    EXPECT_EQ(selection, TraduireCle(c.selection));
    EXPECT_EQ(tous, TraduireCle(c.tous));
    EXPECT_EQ(enlever, TraduireCle(c.tous));
    EXPECT_FALSE(selectionPossible) << "no row selected in the list";
    EXPECT_TRUE(valider);
    EXPECT_FALSE(crayon->isDown());
    // Every row of that list got its link; the display shows them.
    const std::vector<uint32_t> autres = diplome ? std::vector<uint32_t>{g2, lv2} : std::vector<uint32_t>{c5, h1};
    for (uint32_t r : autres) {
      EXPECT_TRUE(PartiesLiees(g1, r)) << NomRessource(r);
      LigneLienClasse lc{};
      LigneLienEleves le{};
      const int32_t ligne = Ligne(c.liste, r);
      EXPECT_EQ(diplome ? (LireLigneLiensClasse(ligne, lc), lc.Lien) : (LireLigneLiensEleves(ligne, le), le.Lien), 1);
    }
  }
  // In consultation, a display opened then has both pencils disabled.
  shell::FicheAffichageDonneeClasse->Boutons[9]->click();
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  shell::FicheAffichageDonneeClasse->Boutons[11]->click();
  QApplication::processEvents();
  ASSERT_NE(FicheAffichageLiens, nullptr);
  EXPECT_FALSE(FicheAffichageLiens->BtnCrayonClasse->isEnabled());
  EXPECT_FALSE(FicheAffichageLiens->BtnCrayonAutre->isEnabled());
  reseau::ModeAccesCourant = reseau::ModeModification;
}

TEST_F(LiensPartiesProgramme, LeavingTheModeGivesTheClassListItsComponentsStateBack) {
  for (const bool avant : {false, true}) {
    SCOPED_TRACE(avant ? "components shown before" : "components hidden before");
    if (TListeRessources* l = ListeRessourcesOuverte(kGenreClasse)) {
      if (shell::ZoneDonnees.DrapeauxListes[kGenreClasse] != avant) {
        shell::ZoneDonnees.GenreRessourceListe = static_cast<uint8_t>(kGenreClasse);
        BasculerAffichageComposantes();
        l->MettreAJourBoutonComposantes();
      }
    } else {
      shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = avant;
    }
    if (FicheAffichageLiens == nullptr) {
      if (page_ == nullptr) {
        ASSERT_NE(OuvrirVue(), nullptr);
      } else {
        shell::FicheAffichageDonneeClasse->Boutons[11]->click();
        QApplication::processEvents();
      }
    }
    ASSERT_NE(FicheAffichageLiens, nullptr);
    TListeRessources* classes = ListeRessourcesOuverte(kGenreClasse);
    ASSERT_NE(classes, nullptr);
    EXPECT_TRUE(shell::ZoneDonnees.DrapeauxListes[kGenreClasse]);
    EXPECT_FALSE(classes->BoutonDeployerComposantes->isEnabled());
    shell::FicheAffichageDonneeClasse->Boutons[9]->click();
    QApplication::processEvents();
    EXPECT_EQ(FicheAffichageLiens, nullptr);
    EXPECT_EQ(shell::ZoneDonnees.DrapeauxListes[kGenreClasse], avant);
    ASSERT_NE(ListeRessourcesOuverte(kGenreClasse), nullptr);
    EXPECT_TRUE(ListeRessourcesOuverte(kGenreClasse)->BoutonDeployerComposantes->isEnabled());
  }
}

// The links print: its rows as the display's tables give them, per resource, and its pages.
class ReleveLiens : public ressources::TFicheImpDiplomeLiens {
 public:
  uint32_t margeBas = 0;
  std::vector<ressources::TypeLigneImpLiens> lignes;
  void AvantCalcul() override {
    if (margeBas != 0) Rapport.MargeBas = margeBas;
  }
  void RemplirLignesImpression() override {
    TFicheImpDiplomeLiens::RemplirLignesImpression();
    lignes.clear();
    for (bool ok = XiPremier(TableLignes(), 1); ok; ok = XiSuivant(TableLignes(), 1))
      lignes.push_back(*static_cast<const ressources::TypeLigneImpLiens*>(TableLignes()));
  }
  std::string Genres() const {
    std::string g;
    for (const auto& l : lignes) g += static_cast<char>('0' + l.Genre);
    return g;
  }
  // The link kinds of the link rows by the other side's label.
  std::map<std::string, int> Liens() const {
    std::map<std::string, int> m;
    for (const auto& l : lignes)
      if (l.Genre == 2) m[texte_court::Lire(l.Texte2, 50)] = l.GenreLien;
    return m;
  }
};

TEST_F(LiensPartiesProgramme, TheLinksPrintGivesEachResourceItsBlocksLinkKindsAndPages) {
  QTemporaryDir dossier;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  struct Fin {
    ~Fin() {
      listes::LibererTableParametresImpression();
      platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    }
  } fin;
  TFicheAffichageLiens* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  EXPECT_TRUE(listes::ChoisirImpressionContexte(true)) << "mode 11 has its print";
  ASSERT_TRUE(CreerLienParties(g1, g2, false));
  ASSERT_TRUE(CreerLienParties(g1, c5, false));
  Selectionner({g1});
  const int32_t lignesAvant = NombreLignesLiensClasse(), autresAvant = NombreLignesLiensEleves();

  ReleveLiens f;
  f.Montrer();
  f.Panneau().CliquerChoix(listes::kChoixSelection);
  ASSERT_GT(f.PreparerPages(), 0u);
  // G1 alone: title, header of its diploma, its two rows, a blank.
  EXPECT_EQ(f.Genres(), "01223");
  const auto liens = f.Liens();
  EXPECT_EQ(liens.size(), 2u);
  EXPECT_EQ(liens.count("G2") ? liens.at("G2") : -1, 1);
  EXPECT_EQ(liens.count("LV2") ? liens.at("LV2") : -1, 0);
  EXPECT_EQ(NombreLignesLiensClasse(), lignesAvant) << "the display's rows are back";
  EXPECT_EQ(NombreLignesLiensEleves(), autresAvant);

  // With the other diplomas: the linked 5B is a link between parts sharing ALAIN (2), H1 shares
  // him without a link (3). A class without its other diplomas prints nothing.
  f.AvecAutresDiplomes = true;
  f.PreparerPages();
  EXPECT_EQ(f.Genres(), "0122" "3" "122" "3");
  ASSERT_GT(f.lignes.size(), 5u);
  EXPECT_EQ(f.lignes[5].Bloc, 1);
  std::string vus;
  for (const auto& [texte, genre] : f.Liens()) vus += texte + "=" + std::to_string(genre) + " ";
  EXPECT_EQ(f.Liens().count("5B") ? f.Liens().at("5B") : -1, 2) << vus;
  EXPECT_EQ(f.Liens().count("<5B> <Groupes> H1") ? f.Liens().at("<5B> <Groupes> H1") : -1, 3) << vus;
  f.AvecAutresDiplomes = false;
  Selectionner({c6});
  messages.clear();
  EXPECT_EQ(f.PreparerPages(), 0u) << "nothing to print";
  EXPECT_EQ(messages.size(), 1u);

  // Without student management no row shares students.
  Reglages.GestionParEleves = 0;
  Selectionner({g1});
  f.AvecAutresDiplomes = true;
  f.PreparerPages();
  for (const auto& l : f.lignes) {
    EXPECT_LT(l.GenreLien, 2);
  }
  Reglages.GestionParEleves = 1;

  // Pages: every resource, on a short page; a block opens where three rows are left, a page begun
  // inside a block has the continued title and a header.
  Selectionner({g1, g2, lv2, h1});
  f.margeBas = 245;
  f.PreparerPages();
  const uint32_t p = f.NombreLignesParPage;
  ASSERT_GE(p, 4u);
  ASSERT_LT(p, 9u) << "rows per page";
  const std::string suite = " " + Traduire("SupConstSuiteEntreParentheses");
  for (std::size_t i = 0; i < f.lignes.size(); ++i) {
    const auto& l = f.lignes[i];
    const std::string titre = texte_court::Lire(l.Texte1, 47);
    if (l.Genre == 0 && titre.find(suite) == std::string::npos) {
      EXPECT_LE(i % p + 3, p) << i;
    }
    if (i % p == 0 && i > 0 && l.Genre != 3) {
      EXPECT_EQ(l.Genre, 0) << i;
      if (i + 1 < f.lignes.size()) {
        EXPECT_EQ(f.lignes[i + 1].Genre, 1) << i;
      }
    }
  }
  // Fewer than four rows per page are refused before the fill.
  f.margeBas = 262;
  messages.clear();
  EXPECT_EQ(f.PreparerPages(), 0u);
  EXPECT_EQ(messages.size(), 1u);

  // In black and white the link cells are symbols.
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "poppler-utils (pdftotext) is needed";
  f.margeBas = 10;
  Selectionner({g1});
  f.Panneau().ImprimerNoirEtBlanc = true;
  ASSERT_TRUE(f.ClickButton(2));
  ASSERT_FALSE(platform::DocumentsFactices().empty());
  const std::string texte = test::SortieCommande("pdftotext -layout '" + platform::DocumentsFactices().back().Pdf + "' -");
  EXPECT_NE(texte.find("<--->"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<-X->"), std::string::npos) << texte;
  EXPECT_NE(texte.find(" X "), std::string::npos) << texte;
  EXPECT_NE(texte.find("G2"), std::string::npos);
  // The first page in colour kept under build/screens/ for a person to look at.
  f.Panneau().ImprimerNoirEtBlanc = false;
  ASSERT_TRUE(f.ClickButton(2));
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  test::SortieCommande("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + platform::DocumentsFactices().back().Pdf + "' '" VELCOR_BINARY_DIR
                       "/screens/impression_liens'");
}

}  // namespace
}  // namespace velcor::ecrans
