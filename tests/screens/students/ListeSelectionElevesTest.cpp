// The pop-up list of the students to add to a class or part, over a small base: a class 6A with a
// partition of two TD parts G1 and G2 and an option, a class 6B, and students in them or in none.
// Who is offered, the box of the students without a class, the sort on two columns, the keys, the
// typed surname, validation and cancellation, and the window drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/students/EcrLstSelection.h"
#include "screens/students/LignesSelectionEleves.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

class ListeSelectionEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison_ = Liaison;
    services_ = ServicesRessources;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    test::CoursSansObstacle();
    ServicesRessources.GestionParEleves = [] { return true; };
    reseau::ModeAccesCourant = reseau::ModeModification;
    OptionsSelection = OptionsSelectionEleves{};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    a = Ressource(kGenreClasse, "6A");
    b = Ressource(kGenreClasse, "6B");
    ASSERT_TRUE(CreerPartition("TD", a));
    g1 = Ressource(kGenreTD, "G1", XiNumeroCourant(TablePartitions));
    g2 = Ressource(kGenreTD, "G2", XiNumeroCourant(TablePartitions));
    latin = Ressource(kGenreOption, "Latin", PartitionOptionsDeClasse(a));
    // ALAIN in 6A and G1; BRUNO in 6A; CLARA in 6B; DAVID in no class; EMMA in 6A, hidden.
    for (const char* nom : {"BRUNO", "ALAIN", "DAVID", "CLARA", "EMMA"}) {
      ASSERT_TRUE(CreerEleve(nom, std::string("p") + nom, 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
    bruno = eleves[0], alain = eleves[1], david = eleves[2], clara = eleves[3], emma = eleves[4];
    for (uint32_t e : {alain, bruno, emma}) ASSERT_TRUE(AjouterEleveARessourceUnique(e, a));
    ASSERT_TRUE(AjouterEleveARessourceUnique(clara, b));
    ASSERT_TRUE(AjouterEleveARessourceUnique(alain, g1));
    ASSERT_TRUE(XiAllerA(TableEleves, emma));
    TableEleves->Visible = 0;
    XiModifier(TableEleves);
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
    OptionsSelection = OptionsSelectionEleves{};
  }
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0) {
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  static std::vector<uint32_t> Offerts(uint32_t cible) {
    TLignesSelectionEleves l;
    l.Remplir(cible, true);
    std::vector<uint32_t> r;
    for (int32_t n = 1; n <= l.Nombre(); ++n) r.push_back(l.EleveDeLigne(n));
    return r;
  }
  // Shows the pop-up for the target and runs `pendant` on the shown window.
  int Montrer(uint32_t cible, const std::function<void(TFicheListeSelection*)>& pendant) {
    QTimer::singleShot(0, [pendant] {
      ASSERT_NE(FicheListeSelection, nullptr);
      pendant(FicheListeSelection);
    });
    return AfficherListeSelection(static_cast<int32_t>(cible), QPoint(300, 200), TraduireCle("EcrLstSelectionSelectionnez"),
                                  nullptr, true, nullptr, &ConfigurerSelectionEleves, "");
  }
  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  uint32_t a = 0, b = 0, g1 = 0, g2 = 0, latin = 0;
  uint32_t alain = 0, bruno = 0, clara = 0, david = 0, emma = 0;
  std::vector<uint32_t> eleves;
};

TEST_F(ListeSelectionEleves, OffersVisibleAdmissibleNonMembersOnly) {
  // The class: its members and the hidden student are not offered; by surname.
  EXPECT_EQ(Offerts(a), (std::vector<uint32_t>{clara, david}));
  // G2: ALAIN is in G1, a part of the same partition; BRUNO may join.
  EXPECT_EQ(Offerts(g2), (std::vector<uint32_t>{bruno, clara, david}));
  EXPECT_EQ(Offerts(g1), (std::vector<uint32_t>{bruno, clara, david})) << "ALAIN is a member already";
  EXPECT_EQ(Offerts(latin), (std::vector<uint32_t>{alain, bruno, clara, david}));
  OptionsSelection.AfficherElevesSansClasse = false;
  EXPECT_EQ(Offerts(latin), (std::vector<uint32_t>{alain, bruno, clara})) << "DAVID has no class";
  TLignesSelectionEleves consultation;
  consultation.Remplir(latin, false);
  EXPECT_EQ(consultation.Nombre(), 0) << "lists that may not change offer nobody";
}

TEST_F(ListeSelectionEleves, SortsOnTwoColumnsWithEmptyValuesLastAndFindsATypedSurname) {
  TLignesSelectionEleves l;
  l.Remplir(latin, true);
  // On the classes first: DAVID has none and comes last; then the surnames.
  l.Trier(kColonneSelectionDiplome, kColonneSelectionNom);
  std::vector<uint32_t> ordre;
  for (int32_t n = 1; n <= l.Nombre(); ++n) ordre.push_back(l.EleveDeLigne(n));
  EXPECT_EQ(ordre, (std::vector<uint32_t>{alain, bruno, clara, david}));
  l.Trier(kColonneSelectionNom, kColonneSelectionPrenom);
  EXPECT_EQ(l.Chercher("br"), 2);
  EXPECT_EQ(l.Chercher("C"), 3);
  EXPECT_EQ(l.Chercher("Z"), -1);
}

TEST_F(ListeSelectionEleves, ValidatesTheSelectedStudentsAndDrawsTheWindow) {
  const int r = Montrer(g2, [](TFicheListeSelection* f) {
    EXPECT_EQ(f->windowTitle().toStdString(), platform::VersQString(TraduireCle("EcrLstSelectionEleves")).toStdString());
    EXPECT_EQ(f->NombreLignes, 3);
    EXPECT_FALSE(f->BtnValider->isEnabled()) << "nothing selected yet";
    EXPECT_GE(f->height(), 300);
    QCheckBox* boite = f->PanelFiltre->findChild<QCheckBox*>();
    ASSERT_NE(boite, nullptr);
    EXPECT_TRUE(boite->isChecked());
    // Down selects the first row, then the next; Up goes back.
    EXPECT_TRUE(f->ToucheListe(0x28));
    EXPECT_EQ(f->ListeSelection->LigneSelectionnee(1), 1);
    f->ToucheListe(0x28);
    f->ToucheListe(0x28);
    f->ToucheListe(0x28);
    EXPECT_EQ(f->ListeSelection->LigneSelectionnee(1), 3) << "the last row stops Down";
    f->ToucheListe(0x26);
    EXPECT_EQ(f->ListeSelection->LigneSelectionnee(1), 2);
    EXPECT_TRUE(f->BtnValider->isEnabled());
    f->ListeSelection->SelectionnerLigne(3);
    f->ListeSelection->Liste->viewport()->repaint();
    Capturer(*f, "liste_selection_eleves");
    f->BtnValider->click();
  });
  EXPECT_EQ(r, controls::mrOk);
  const EnsembleCardinaux& choisis = ElevesChoisisListeSelection();
  std::vector<uint32_t> attendus{clara, david};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(std::vector<uint32_t>(choisis.Valeurs, choisis.Valeurs + choisis.Nombre), attendus) << "a sorted set";
}

TEST_F(ListeSelectionEleves, TheBoxRefillsAndKeepsTheSelectionAndADoubleClickValidates) {
  const int r = Montrer(latin, [this](TFicheListeSelection* f) {
    f->SelectionnerEleves({bruno, david});
    QCheckBox* boite = f->PanelFiltre->findChild<QCheckBox*>();
    ASSERT_NE(boite, nullptr);
    boite->click();
    EXPECT_FALSE(OptionsSelection.AfficherElevesSansClasse);
    EXPECT_EQ(f->NombreLignes, 3) << "DAVID left";
    EXPECT_EQ(f->ElevesSelectionnes(), (std::vector<uint32_t>{bruno}));
    f->DoubleClicListe();
  });
  EXPECT_EQ(r, controls::mrOk);
  EXPECT_EQ(ElevesChoisisListeSelection().Nombre, 1);
}

TEST_F(ListeSelectionEleves, EscapeCancelsAndAnEmptyListIsNotShownUnlessAsked) {
  const int r = Montrer(a, [](TFicheListeSelection* f) {
    f->ListeSelection->SelectionnerLigne(1);
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f->ListeSelection->Liste, &echap);
  });
  EXPECT_EQ(r, controls::mrCancel);
  EXPECT_EQ(ElevesChoisisListeSelection().Nombre, 0);
  // Every visible student with a class in 6B already, the box unticked: nobody to offer.
  OptionsSelection.AfficherElevesSansClasse = false;
  for (uint32_t e : {alain, bruno}) ASSERT_TRUE(AjouterEleveARessourceUnique(e, b));
  int32_t nonAffichee = -1;
  const int vide = AfficherListeSelection(static_cast<int32_t>(b), QPoint(0, 0), "", [&](int32_t arg, int32_t) { nonAffichee = arg; },
                                          false, nullptr, &ConfigurerSelectionEleves, "");
  EXPECT_EQ(vide, controls::mrCancel);
  EXPECT_EQ(nonAffichee, static_cast<int32_t>(b));
  EXPECT_EQ(AfficherListeSelection(0, QPoint(0, 0), "", nullptr, true, nullptr, nullptr, ""), controls::mrCancel)
      << "no configuration";
}

}  // namespace
}  // namespace velcor::ecrans
