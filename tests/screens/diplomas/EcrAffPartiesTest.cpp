// The partitions view of a diploma and the automatic creation window, offscreen: the three lists of
// a class, a partition chosen showing its TD parts, a duplicate name refused with the old one kept,
// a part created from the creation row, consultation taking away every creation row and entry, and
// the window opened from the view's button making its parts. Screenshots under build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzSpeedButton.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/EditionListes.h"
#include "screens/diplomas/EcrAffParties.h"
#include "screens/diplomas/EcrCrCom.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

std::string T(const char* cle) { return TraduireCle(cle); }

// Each test gets fresh tables holding one class, TS1, with partition Groupes (TD parts G1 and G2),
// an empty Langues, and Latin among its options. Message boxes and cell entries go through lambdas
// here, so nothing waits for a user: texts shown are gathered in messages, and answers to type are
// queued beforehand in saisies.
class VueParties : public ::testing::Test {
 protected:
  void SetUp() override {
    // These three globals are copied before the tests overwrite members in them; TearDown writes
    // the copies back, so one test's hooks do not reach the next.
    liaison_ = Liaison;
    services_ = ServicesRessources;
    ecran_ = Ecran;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    reseau::ModeAccesCourant = reseau::ModeModification;
    // A message is answered yes at once and its text kept. The lambda holds this, so TearDown has
    // to clear the pointer before the fixture is destroyed.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*,
                                         int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return controls::mrYes;
    };
    Ecran.Bip = [] {};
    // An entry takes the front of saisies and removes it. With an empty queue it returns false,
    // meaning nothing was entered, which differs from a queued empty text, an entry that was made.
    Ecran.SaisirCellule = [this](controls::TOrzStringList*, int, int, int32_t, bool, bool, std::string& texte, bool& suite) {
      if (saisies.empty()) return false;
      texte = saisies.front();
      saisies.erase(saisies.begin());
      suite = false;
      return true;
    };
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still runs;
    // panel is then still null, which delete accepts.
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    ASSERT_TRUE(CreerRessource(kGenreClasse, "TS1", "Terminale S", "", 0, true));
    // The new class's number is read from the table's current record, so it has to be taken before
    // another creation moves that record.
    classe = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerPartition("Groupes", classe));
    groupes = XiNumeroCourant(TablePartitions);
    ASSERT_TRUE(CreerPartition("Langues", classe));
    for (const char* nom : {"G1", "G2"}) Partie(groupes, nom, kGenreTD);
    // The options partition belongs to the class without being created here, which is why the
    // partition list shows three rows for two CreerPartition calls.
    Partie(PartitionOptionsDeClasse(classe), "Latin", kGenreOption);
    // The view takes its class from this place; a test that sets it to 0 before opening the view
    // gets the no-selection message.
    shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementCourant = classe;
    panel = new QWidget();
    panel->resize(620, 560);
  }
  void TearDown() override {
    // The view is taken down while its panel and the tables still exist. Widgets waiting for a
    // deferred delete are then destroyed at once, since no event loop runs here to do it, and the
    // tables are freed after that.
    MasquerParties();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete panel;
    shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementCourant = 0;
    // The lambda set by the creation window test refers to that test's local variables, so it must
    // not stay installed once the test has returned.
    ExecuterFicheCreationComposant = nullptr;
    controls::OrzMessageDlgProc = nullptr;
    reseau::ModeAccesCourant = reseau::ModeModification;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
    Ecran = ecran_;
  }
  // The class is made the current resource first, because creating the previous part left the
  // table on that part. Returns the new number, or 0 when the creation fails.
  uint32_t Partie(uint32_t partition, const std::string& nom, TypeGenreRessource genre) {
    XiAllerA(TableRessources, classe);
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // The reference stays good until MasquerParties in TearDown. Access mode and current class have
  // to be set before this call, as the consultation and no-class tests do.
  TFicheAffichageParties& Vue() {
    AfficherParties(panel, 0);
    panel->show();
    return *FicheAffichageParties;
  }
  // Rows count from 1 over the parts alone, without title or creation row. The call also moves
  // TableRessources to that part; a row that does not exist gives an empty name.
  static std::string NomTD(int ligne) {
    return AllerALigneTD(ligne) ? texte_court::Lire(TableRessources->Nom, kLongueurNom) : std::string();
  }
  void ChoisirPartition(TFicheAffichageParties& v, uint32_t partition) {
    v.ListePartition->ViderSelection();
    v.ListePartition->SelectionnerLigne(LigneDePartition(partition));
    // The selection handler is called explicitly, so the TD list follows the partition whether or
    // not selecting a row by code raises it.
    v.ListePartition->SurSelection(v.ListePartition);
  }
  // Runs a part cell's in-place entry (by its role) on a row of the TD list.
  static void Activer(TFicheAffichageParties& v, const std::string& role, int row) {
    controls::TypeToucheDeValidation touche{};
    bool continuer = false;
    // Here row is a grid row, fixed rows included, unlike the index of NomTD. With two fixed rows,
    // row 1 is the creation row, row 2 is G1 and row 3 is G2.
    v.ActiverPartie(true, role, 1, row, touche, continuer);
  }

  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  EcranEdition ecran_;
  QWidget* panel = nullptr;
  uint32_t classe = 0, groupes = 0;
  std::vector<std::string> messages;
  std::vector<std::string> saisies;
};

TEST_F(VueParties, AChosenPartitionShowsItsPartsAndADuplicateNameIsRefused) {
  TFicheAffichageParties& v = Vue();
  EXPECT_EQ(v.ListePartition->RowCount() - v.ListePartition->FixedRows(), 3) << "options, Groupes, Langues";
  EXPECT_EQ(v.ListePartition->FixedRows(), 2) << "with its creation row";
  EXPECT_EQ(v.ListeTD->RowCount() - v.ListeTD->FixedRows(), 0);
  EXPECT_EQ(v.ListeTD->FixedRows(), 1) << "no creation row before a partition is chosen";
  EXPECT_EQ(v.ListeOption->RowCount() - v.ListeOption->FixedRows(), 1);
  ChoisirPartition(v, groupes);
  ASSERT_EQ(v.ListeTD->RowCount() - v.ListeTD->FixedRows(), 2);
  EXPECT_EQ(v.ListeTD->FixedRows(), 2);
  EXPECT_TRUE(v.TitreListeTD->text().endsWith(QStringLiteral("<Groupes>")));
  Capturer(*panel, "partitions_diplome");

  // G2 renamed G1: refused, G2 kept.
  saisies = {"G1"};
  Activer(v, "nom", v.ListeTD->FixedRows() + 1);
  EXPECT_EQ(messages, std::vector<std::string>{T("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10")});
  EXPECT_EQ(NomTD(2), "G2");

  // A part typed in the creation row is made in the chosen partition.
  saisies = {"G3"};
  // Grid row 2 - 1 = 1 is the creation row. The name typed there becomes a part when
  // SurTerminerCreation is called, taking the partition from two parts to three; G3 sorts after
  // G2, so it is row 3.
  Activer(v, "nom", v.ListeTD->FixedRows() - 1);
  EXPECT_TRUE(v.ListeTD->SurTerminerCreation(v.ListeTD));
  ASSERT_EQ(NombrePartiesDeLaPartition(groupes), 3);
  EXPECT_EQ(NomTD(3), "G3");

  // An empty headcount entry sets 0; a number sets it.
  saisies = {"24"};
  Activer(v, "effectif", v.ListeTD->FixedRows());
  // The table is put back on the part before its field is read, so the check does not depend on
  // where the entry left the current record.
  ASSERT_TRUE(AllerALigneTD(1));
  EXPECT_EQ(TableRessources->EffectifSaisi, 24);
  saisies = {""};
  Activer(v, "effectif", v.ListeTD->FixedRows());
  ASSERT_TRUE(AllerALigneTD(1));
  EXPECT_EQ(TableRessources->EffectifSaisi, 0);

  // The outside-teaching column toggles the flag.
  Activer(v, "he", v.ListeTD->FixedRows());
  // The queue is empty by now, so the flag can change only if this column asks for no text.
  ASSERT_TRUE(AllerALigneTD(1));
  EXPECT_NE(TableRessources->HorsEnseignement, 0);
}

TEST_F(VueParties, TypingStandsOnTheFirstPartNotBelowTheTypedLetter) {
  for (const char* nom : {"Anglais", "Physique"}) Partie(groupes, nom, kGenreTD);
  TFicheAffichageParties& v = Vue();
  ChoisirPartition(v, groupes);
  std::vector<std::string> noms;
  // The loop ends at the first row AllerALigneTD refuses, so noms holds the parts in the order the
  // list shows them.
  for (int ligne = 1; AllerALigneTD(ligne); ++ligne) noms.push_back(NomTD(ligne));
  ASSERT_EQ(noms, (std::vector<std::string>{"Anglais", "G1", "G2", "Physique"}));
  struct Cas {
    char touche;
    int ligne;
  };
  // Each key more than a second after the previous one starts a new search; bytes compare, so a
  // lower-case letter is past every capital and goes to the last row.
  uint64_t instant = 0;
  // The row chosen is the first whose name is not below the key. No name starts with H, so it
  // lands on Physique, row 4; '0' sorts before 'A' and gives row 1; 'z' is past every name and
  // stays on the last row.
  for (const Cas c : {Cas{'G', 2}, Cas{'A', 1}, Cas{'H', 4}, Cas{'0', 1}, Cas{'z', 4}}) {
    instant += 2000;
    v.ListeTD->ToucheTapee(c.touche, instant);
    EXPECT_EQ(v.ListeTD->LigneSelectionnee(1), c.ligne) << c.touche;
  }
}

TEST_F(VueParties, ConsultationTakesAwayCreationRowsAndEntries) {
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  TFicheAffichageParties& v = Vue();
  ChoisirPartition(v, groupes);
  for (controls::TOrzStringList* l : {v.ListePartition, v.ListeTD, v.ListeOption}) {
    EXPECT_EQ(l->FixedRows(), 1) << l->objectName().toStdString();
    EXPECT_FALSE(l->OrzOptions() & controls::AvecCreation);
    EXPECT_FALSE(l->OrzOptions() & controls::AvecSuppression);
  }
  EXPECT_FALSE(v.BtnCreer->isEnabled());
  saisies = {"X"};
  Activer(v, "nom", v.ListeTD->FixedRows());
  EXPECT_EQ(NomTD(1), "G1") << "no entry in consultation";
  // The queued text is still there, so the entry was never asked for, rather than asked for and
  // then dropped.
  EXPECT_EQ(saisies.size(), 1u);
}

TEST_F(VueParties, WithoutAClassTheViewSaysSo) {
  shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementCourant = 0;
  TFicheAffichageParties& v = Vue();
  EXPECT_FALSE(v.LabelMessageAucuneSelection->isHidden());
  EXPECT_TRUE(v.PanelFondSuperieur->isHidden());
}

TEST_F(VueParties, TheButtonOpensTheCreationWindowWhichMakesItsParts) {
  TFicheAffichageParties& v = Vue();
  ChoisirPartition(v, groupes);
  int fenetres = 0;
  // Stands in for running the window: it is called from within BtnCreerClick, works the controls
  // itself and returns the window's result. The count in fenetres shows that it ran once.
  ExecuterFicheCreationComposant = [&](TFicheCreationComposant& f) {
    ++fenetres;
    f.resize(f.sizeHint());
    f.show();
    EXPECT_TRUE(f.RadBtnTD->isChecked()) << "a partition is chosen in the view";
    EXPECT_EQ(f.PartitionChoisie(), groupes);
    EXPECT_EQ(f.EditCode->text(), QStringLiteral("TS1"));
    EXPECT_EQ(f.EditNom->text(), QStringLiteral("Terminale S Groupes TD##"));
    EXPECT_TRUE(f.CheckBoxHorsEnseignement->isEnabled());
    Capturer(f, "creation_automatique_td");
    f.EditNom->setText(QStringLiteral("TD##-Maths"));
    f.EditNombre->setText(QStringLiteral("2"));
    static_cast<controls::TOrzSpeedButton*>(f.BtnValider)->Click();
    // Options: the box is unchecked and disabled, the list empty.
    QTest::mouseClick(f.RadBtnOption, Qt::LeftButton);
    EXPECT_FALSE(f.CheckBoxHorsEnseignement->isEnabled());
    EXPECT_EQ(f.ListeChoixPartition->RowCount() - f.ListeChoixPartition->FixedRows(), 0);
    return f.result();
  };
  v.BtnCreerClick();
  EXPECT_EQ(fenetres, 1);
  EXPECT_EQ(NombrePartiesDeLaPartition(groupes), 4);
  ASSERT_EQ(v.ListeTD->RowCount() - v.ListeTD->FixedRows(), 4) << "the view shows them";
  // The new parts sort after G1 and G2, so row 3 is the first of them. Its 03 shows that ## is
  // replaced by a two-digit number that goes on from the two parts already there.
  EXPECT_EQ(NomTD(3), "TD03-Maths");
  EXPECT_EQ(ContexteParties, &v.Contexte) << "the view's context is back";
}

TEST_F(VueParties, TheDiplomaHostShowsTheViewAsItsPartitionsMode) {
  InstallerPartitions();
  // The view is reached through the entry that InstallerPartitions sets up, not by a direct call
  // to AfficherParties. RetirerPartitions at the end undoes the installation for later tests.
  const shell::TModeAffichage m = shell::VuesDiplomes[7]();
  ASSERT_TRUE(m.Afficher);
  m.Afficher(panel, 0);
  EXPECT_NE(FicheAffichageParties, nullptr);
  m.Masquer();
  EXPECT_EQ(FicheAffichageParties, nullptr);
  EXPECT_EQ(ContexteParties, nullptr);
  RetirerPartitions();
}

}  // namespace
}  // namespace velcor::ecrans
