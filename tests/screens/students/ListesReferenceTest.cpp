// The reference lists of the students (places, countries, admission modes) over a small base: the
// window's size for few and many rows, creating, renaming and deleting entries with their refusals,
// the rights they need, and the choice the openers give back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/students/EcrLstEdition.h"
#include "screens/students/ListesReference.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

class ListesReference : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison_ = Liaison;
    services_ = ServicesRessources;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    reseau::ModeAccesCourant = reseau::ModeModification;
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte + "|" + titre);
      return reponse;
    };
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
    reseau::ModeAccesCourant = reseau::ModeModification;
    reseau::CodeUtilisateurConnecte.clear();
  }
  void Lieux(int n, int premier = 100) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(CreerLieu("Ville " + std::to_string(premier + i)));
  }
  // Runs an opener and, while its window is shown, `pendant`, which closes it.
  static void Pendant(const std::function<void(TFicheListeEdition*)>& pendant) {
    QTimer::singleShot(0, [pendant] {
      ASSERT_NE(FicheListeEdition, nullptr);
      FicheListeEdition->show();
      QApplication::processEvents();
      pendant(FicheListeEdition);
      if (FicheListeEdition->isVisible()) FicheListeEdition->done(controls::mrCancel);
    });
  }
  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  std::vector<std::string> messages;
  int reponse = controls::mrYes;
};

TEST_F(ListesReference, ShowsEightToTwelveRowsAndAScrollBarPastTwelve) {
  EXPECT_EQ(LignesVisiblesReference(3), 8);
  EXPECT_EQ(LignesVisiblesReference(10), 10);
  EXPECT_EQ(LignesVisiblesReference(20), 12);
  Lieux(3);
  int largeurPeu = 0, hauteurPeu = 0;
  Pendant([&](TFicheListeEdition* f) {
    const int h = f->ListeEdition->DefaultRowHeight() + 1;
    EXPECT_EQ(f->LignesVisibles, 8);
    EXPECT_EQ(f->ListeEdition->FixedRows(), 1) << "the creation row";
    EXPECT_GE(f->ListeEdition->Liste->height(), 9 * h);
    EXPECT_LT(f->ListeEdition->Liste->height(), 10 * h);
    largeurPeu = f->width();
    hauteurPeu = f->height();
    Capturer(*f, "liste_reference_lieux");
  });
  EXPECT_FALSE(EditerLieux(QPoint(10, 10)));
  Lieux(17, 200);
  Pendant([&](TFicheListeEdition* f) {
    const int h = f->ListeEdition->DefaultRowHeight() + 1;
    EXPECT_EQ(f->LignesVisibles, 12);
    EXPECT_GE(f->ListeEdition->Liste->height(), 13 * h);
    EXPECT_LT(f->ListeEdition->Liste->height(), 14 * h);
    EXPECT_GT(f->width(), largeurPeu) << "a scroll bar beside the column";
    EXPECT_GT(f->height(), hauteurPeu);
  });
  EXPECT_FALSE(EditerLieux(QPoint(10, 10)));
}

TEST_F(ListesReference, RefusesADuplicateNameAndAddsNoRow) {
  Lieux(2);
  TListeReference l(GenreReference::Lieux);
  l.Construire();
  uint32_t cree = 0;
  EXPECT_EQ(l.Creer("ville 100", cree), ResultatReference::Refuse) << "names are unique without regard to case";
  EXPECT_EQ(l.Nombre(), 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("SupConstNomDejaDansListe") + "|");
  EXPECT_EQ(l.Creer("Arles", cree), ResultatReference::Fait);
  EXPECT_EQ(l.RangDe(cree), 1) << "in name order";
  EXPECT_EQ(l.Modifier(1, 0, "Ville 101"), ResultatReference::Refuse);
  EXPECT_EQ(l.Texte(1, 0), "Arles");

  TListeReference modes(GenreReference::Modalites);
  modes.Construire();
  EXPECT_EQ(modes.Creer("Mutation", cree), ResultatReference::Fait);
  EXPECT_EQ(modes.Creer("MUTATION", cree), ResultatReference::Refuse);
  EXPECT_EQ(modes.Nombre(), 1);

  // A country is made by its nationality, from the code and name typed before.
  TListeReference pays(GenreReference::Pays);
  pays.Construire();
  const int32_t avant = pays.Nombre();
  pays.CodeNouveau = "BEL";
  pays.NomNouveau = "Belgique";
  EXPECT_EQ(pays.Creer("belge", cree), ResultatReference::Fait);
  EXPECT_EQ(pays.Nombre(), avant + 1);
  EXPECT_EQ(CodePays(cree), "BEL");
  EXPECT_EQ(NationalitePays(cree), "belge");
  pays.CodeNouveau = "BE2";
  pays.NomNouveau = "Wallonie";
  EXPECT_EQ(pays.Creer("Belge", cree), ResultatReference::Refuse) << "the nationality is taken";
  EXPECT_EQ(pays.Nombre(), avant + 1);
}

TEST_F(ListesReference, AUsedCountryIsKeptUntilNoStudentHasIt) {
  TListeReference pays(GenreReference::Pays);
  pays.CodeNouveau = "ITA";
  pays.NomNouveau = "Italie";
  uint32_t italie = 0;
  ASSERT_EQ(pays.Creer("italienne", italie), ResultatReference::Fait);
  ASSERT_TRUE(CreerEleve("ROSSI", "Anna", 0));
  const uint32_t eleve = XiNumeroCourant(TableEleves);
  ASSERT_TRUE(ModifierPaysEleve(italie));
  const int32_t rang = pays.RangDe(italie);
  EXPECT_EQ(pays.Supprimer(rang), ResultatReference::EnUtilisation);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("EcrLstSelectionSuppressionImpossible2") + "|" +
                             TraduireCle("EcrLstSelectionSuppressionImpossible3"));
  EXPECT_NE(pays.RangDe(italie), 0);
  ASSERT_TRUE(XiAllerA(TableEleves, eleve));
  ASSERT_TRUE(ModifierPaysEleve(0));
  reponse = controls::mrNo;
  EXPECT_EQ(pays.Supprimer(pays.RangDe(italie)), ResultatReference::Annule);
  EXPECT_NE(pays.RangDe(italie), 0);
  reponse = controls::mrYes;
  EXPECT_EQ(pays.Supprimer(pays.RangDe(italie)), ResultatReference::Fait);
  EXPECT_EQ(pays.RangDe(italie), 0);
  EXPECT_EQ(messages.back(), TraduireCle("EcrLstSelectionSupprimerPays") + "|");
}

TEST_F(ListesReference, ChangesNeedTheRightToModifyStudentsOutsideConsultation) {
  Lieux(1);
  TListeReference l(GenreReference::Lieux);
  l.Construire();
  uint32_t cree = 0;
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_EQ(l.Creer("Nîmes", cree), ResultatReference::Ignore);
  EXPECT_EQ(l.Modifier(1, 0, "Nîmes"), ResultatReference::Ignore);
  EXPECT_EQ(l.Supprimer(1), ResultatReference::Ignore);
  EXPECT_EQ(XiNombre(TableLieux), 1);
  EXPECT_EQ(LibelleLieu(l.Element(1)), "Ville 100");
  Pendant([](TFicheListeEdition* f) {
    EXPECT_EQ(f->ListeEdition->OrzOptions() & controls::AvecCreation, 0) << "no creation row in consultation";
    EXPECT_EQ(f->ListeEdition->FixedRows(), 0);
  });
  EditerLieux(QPoint(0, 0));
  reseau::ModeAccesCourant = reseau::ModeModification;
  // A connected user the user base does not know holds the consultation rights only.
  reseau::CodeUtilisateurConnecte = "ZZZ";
  EXPECT_FALSE(TListeReference::Modifiable());
  EXPECT_EQ(l.Creer("Nîmes", cree), ResultatReference::Ignore);
  EXPECT_TRUE(messages.empty()) << "nothing said, nothing sent";
}

TEST_F(ListesReference, ValidatingGivesTheSelectedRowOnlyAndDrawsTheCountries) {
  ASSERT_TRUE(CreerModalite("Admission directe"));
  ASSERT_TRUE(CreerModalite("Passerelle"));
  Pendant([](TFicheListeEdition* f) {
    EXPECT_EQ(f->ElementChoisi(), 0u);
    f->BtnValider->click();
  });
  EXPECT_FALSE(EditerModalitesAdmission(QPoint(0, 0))) << "validated without a selected row";
  uint32_t passerelle = 0;
  Pendant([&](TFicheListeEdition* f) {
    f->ListeEdition->SelectionnerLigne(2);
    passerelle = f->ElementChoisi();
    f->BtnValider->click();
  });
  ASSERT_TRUE(EditerModalitesAdmission(QPoint(0, 0)));
  EXPECT_EQ(NomModalite(passerelle), "Passerelle");
  EXPECT_EQ(XiNumeroCourant(TableModalites), passerelle) << "the table on the chosen mode";

  TListeReference pays(GenreReference::Pays);
  pays.CodeNouveau = "ESP";
  pays.NomNouveau = "Espagne";
  uint32_t cree = 0;
  ASSERT_EQ(pays.Creer("espagnole", cree), ResultatReference::Fait);
  Pendant([](TFicheListeEdition* f) {
    EXPECT_EQ(f->ListeEdition->FixedRows(), 2) << "titles and the creation row";
    EXPECT_EQ(f->ListeEdition->NombreColonnes(), 3);
    f->Reference.CodeNouveau = "POR";
    f->ListeEdition->SelectionnerLigne(1);
    f->ListeEdition->Liste->viewport()->repaint();
    Capturer(*f, "liste_reference_pays");
  });
  EXPECT_FALSE(EditerNationalites(QPoint(0, 0)));
}

}  // namespace
}  // namespace velcor::ecrans
