// The identity and schooling sheets of the students page over a small base: the student shown
// among several selected, the fields' changes and their refusals, the drop-down lists' empty first
// item, the parts and options under their class headings, and both sheets drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Partitions.h"
#include "data/tables/Pays.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/students/EcrAffInfosEleve.h"
#include "screens/students/EcrLstEdition.h"
#include "screens/students/InfosEleve.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

// Three students are selected, and the functions under test act on the one shown, the first of the
// selection in name order. Nothing passes that student as a parameter, so changing a surname can
// change who the next call acts on; the tests keep numbers in eleves to check a given person. The
// sheets are drawn only in the last test, the others calling the field functions directly.
class InfosEleve : public ::testing::Test {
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
    // Read once, so that the birth-date checks compare with one fixed day.
    aujourdhui = AujourdhuiEleve();
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      // Records each message and answers at once, so no dialog waits for a user.
      messages.push_back(texte);
      return 1;
    };
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    // Selected: MARTIN, DUBOIS Zoé and DUBOIS Anne, in that order of creation.
    for (auto [nom, prenom] : {std::pair{"MARTIN", "Paul"}, {"DUBOIS", "Zo\xE9"}, {"DUBOIS", "Anne"}}) {
      ASSERT_TRUE(CreerEleve(nom, prenom, 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
    Selectionner(eleves);
  }
  void TearDown() override {
    // The sheets are closed before the tables they read are freed, and the global selection is
    // emptied for the next test.
    MasquerInfosEleve();
    Selectionner({});
    controls::OrzMessageDlgProc = nullptr;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
  }
  // Here the set holds the students' own numbers. It is emptied first, so an empty list means
  // nobody is selected.
  static void Selectionner(const std::vector<uint32_t>& v) {
    EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises;
    EnsembleVider(s);
    for (uint32_t e : v) EnsembleAjouter(e, s);
  }
  // A class takes no partition, hence the default 0; a part or an option passes the number of its
  // own. Returns 0 when the creation is refused.
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0) {
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  std::vector<uint32_t> eleves;
  std::vector<std::string> messages;
  TDateTime aujourdhui = 0;
};

TEST_F(InfosEleve, ShowsTheFirstSelectedStudentInNameOrderAndChangesOnlyHim) {
  // Created last but shown first: DUBOIS comes before MARTIN, and Anne before Zoé.
  EXPECT_EQ(EleveAffiche(), eleves[2]) << "DUBOIS Anne";
  // The displayed text carries a leading space that is not part of the stored name.
  EXPECT_EQ(TexteChampEleve(ChampEleve::Prenoms), " Anne");
  EXPECT_EQ(ModifierChampEleve(ChampEleve::Email, "anne@exemple.fr"), ResultatEleve::Fait);
  EXPECT_EQ(TexteChampEleve(ChampEleve::Email), " anne@exemple.fr");
  EXPECT_EQ(ModifierChampEleve(ChampEleve::Nom, "   "), ResultatEleve::Ignore) << "an empty surname changes nothing";
  // Spaces around the name are trimmed before it is stored, as the next check by number shows.
  EXPECT_EQ(ModifierChampEleve(ChampEleve::Nom, "  DURAND "), ResultatEleve::Fait);
  EXPECT_EQ(NomEleve(eleves[2]), "DURAND");
  // DUBOIS Zoé is now first.
  EXPECT_EQ(EleveAffiche(), eleves[1]);
  // Zoé becomes a second Anne, still DUBOIS, so she remains the student shown. Taking the surname
  // DURAND would then make her the double of the student renamed above.
  EXPECT_EQ(ModifierChampEleve(ChampEleve::Prenoms, "Anne"), ResultatEleve::Fait);
  EXPECT_EQ(ModifierChampEleve(ChampEleve::Nom, "DURAND"), ResultatEleve::Refuse)
      << "a second DURAND Anne without birth date";
  // In consultation mode a change is ignored, which is a different result from a refusal.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_EQ(ModifierChampEleve(ChampEleve::Email, "x"), ResultatEleve::Ignore);
  reseau::ModeAccesCourant = reseau::ModeModification;
  Selectionner({});
  EXPECT_EQ(EleveAffiche(), 0u);
  // With nobody shown there is no student to change, and the call reports it the same way.
  EXPECT_EQ(ModifierChampEleve(ChampEleve::Email, "x"), ResultatEleve::Ignore);
}

TEST_F(InfosEleve, RefusesAFutureBirthDateAndATakenNationalNumber) {
  const TDateTime naissance = platform::EncoderDate(2010, 5, 3);
  EXPECT_EQ(ModifierDateNaissanceAffichee(naissance, aujourdhui), ResultatEleve::Fait);
  EXPECT_EQ(TexteChampEleve(ChampEleve::DateNaissance), " 03/05/2010");
  // Dates count in days, so + 1 is tomorrow, the first date refused.
  EXPECT_EQ(ModifierDateNaissanceAffichee(aujourdhui + 1, aujourdhui), ResultatEleve::DateFuture);
  EXPECT_EQ(TexteChampEleve(ChampEleve::DateNaissance), " 03/05/2010") << "kept";
  // Today is accepted but clears the field: the date of 2010 is gone afterwards.
  EXPECT_EQ(ModifierDateNaissanceAffichee(aujourdhui, aujourdhui), ResultatEleve::Fait);
  EXPECT_EQ(TexteChampEleve(ChampEleve::DateNaissance), "") << "today stands for no date";

  // The number is given to MARTIN through the current row, while the student shown is still DUBOIS
  // Anne. The clash below is therefore between two different students.
  ASSERT_TRUE(XiAllerA(TableEleves, eleves[0]));
  ASSERT_TRUE(ModifierNumeroNationalEleve("123456789AB"));
  EXPECT_EQ(ModifierChampEleve(ChampEleve::NumeroNational, "123456789AB"), ResultatEleve::NumeroExistant);
  // Only the leading space is left, so the refused number was not stored.
  EXPECT_EQ(TexteChampEleve(ChampEleve::NumeroNational), " ");
  EXPECT_EQ(ModifierChampEleve(ChampEleve::NumeroNational, "123456789AC"), ResultatEleve::Fait);
  // The search for a duplicate must leave out the student being edited, or validating an unchanged
  // field would be refused.
  EXPECT_EQ(ModifierChampEleve(ChampEleve::NumeroNational, "123456789AC"), ResultatEleve::Fait) << "his own number";
}

TEST_F(InfosEleve, TheEmptyFirstItemClearsAField) {
  ASSERT_TRUE(CreerLieu("Nantes"));
  ASSERT_TRUE(CreerLieu("Angers"));
  // Angers was created last, so it is the current row.
  const uint32_t angers = XiNumeroCourant(TableLieux);
  ASSERT_TRUE(CreerModalite("Mutation"));
  // The towns come sorted by name, not in order of creation, and the list does not include the
  // empty first item.
  EXPECT_EQ(ItemsListeEleve(ListeDeroulanteEleve::Ville), (std::vector<std::string>{"Angers", "Nantes"}));
  // Item numbers count that empty item as 0, so item 1 is Angers, at index 0 of the list above.
  EXPECT_EQ(ChoisirItemEleve(ListeDeroulanteEleve::Ville, 1), ResultatEleve::Fait);
  EXPECT_EQ(ElementEleveAffiche(ListeDeroulanteEleve::Ville), angers);
  // The way back, from the stored number to the item to select, gives the same 1.
  EXPECT_EQ(ItemElementEleve(ListeDeroulanteEleve::Ville, angers), 1);
  EXPECT_EQ(ChoisirItemEleve(ListeDeroulanteEleve::ModaliteAdmission, 1), ResultatEleve::Fait);
  EXPECT_NE(ElementEleveAffiche(ListeDeroulanteEleve::ModaliteAdmission), 0u);
  for (ListeDeroulanteEleve l : {ListeDeroulanteEleve::Ville, ListeDeroulanteEleve::ModaliteAdmission}) {
    // Both fields were filled just above, so the 0 read back shows a real clearing.
    EXPECT_EQ(ChoisirItemEleve(l, 0), ResultatEleve::Fait);
    EXPECT_EQ(ElementEleveAffiche(l), 0u);
  }
  EXPECT_EQ(ChoisirSexeEleve(1), ResultatEleve::Fait);
  EXPECT_EQ(SexeEleveAffiche(), 1);
  EXPECT_EQ(ChoisirRedoublantEleve(true), ResultatEleve::Fait);
  EXPECT_TRUE(RedoublantEleveAffiche());
}

TEST_F(InfosEleve, PartsAndOptionsStandUnderTheirClassesAndBothSheetsAreDrawn) {
  const uint32_t a = Ressource(kGenreClasse, "6A"), b = Ressource(kGenreClasse, "5B");
  ASSERT_TRUE(CreerPartition("Langues", a));
  // The partition's number is taken as an argument right after its creation, while it is the
  // current row.
  const uint32_t g1 = Ressource(kGenreTD, "G1", XiNumeroCourant(TablePartitions));
  ASSERT_TRUE(CreerPartition("Sport", b));
  const uint32_t s2 = Ressource(kGenreTD, "S2", XiNumeroCourant(TablePartitions));
  const uint32_t latin = Ressource(kGenreOption, "Latin", PartitionOptionsDeClasse(a));
  const uint32_t anne = eleves[2];
  for (uint32_t r : {a, b, g1, s2, latin}) ASSERT_TRUE(AjouterEleveARessourceUnique(anne, r));
  // False asks for the parts. Four lines come out: 6A, G1 under it, 5B, S2 under it; Latin is left
  // to the other list.
  const std::vector<LignePartieEleve> parties = LignesPartiesEleve(false);
  ASSERT_EQ(parties.size(), 4u);
  // 6A was made first, so it comes first in the display order.
  EXPECT_EQ(parties[0].Genre, 2);
  EXPECT_EQ(parties[0].Texte, "6A");
  EXPECT_EQ(parties[1].Texte, "  <Langues> G1");
  EXPECT_EQ(parties[2].Texte, "5B");
  EXPECT_EQ(parties[3].Ressource, s2);
  const std::vector<LignePartieEleve> options = LignesPartiesEleve(true);
  // The heading 6A and Latin. 5B has no option for this student, so its heading does not appear.
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[1].Texte, "  Latin");

  // The literal is split after \xE7 because a hexadecimal escape takes every hex digit that
  // follows, and the a of "aise" is one.
  ASSERT_TRUE(CreerPays("France", "fran\xE7""aise", "FRA"));
  // The two changes below apply to the current student, so Anne is made current first.
  ASSERT_TRUE(XiAllerA(TableEleves, anne));
  ASSERT_TRUE(ModifierPaysEleve(XiNumeroCourant(TablePays)));
  ASSERT_TRUE(ModifierCursusEleve("Bac pro"));
  QWidget page;
  page.resize(1000, 600);
  shell::Travail.Largeur = 1000;
  shell::Travail.Hauteur = 600;
  shell::Travail.ClasseLargeur = 4;
  AfficherInfosEleve(&page, 0);
  ASSERT_NE(FicheInfosEleve(), nullptr);
  TFicheAffichageInfosEleveIdent* ident = FicheInfosEleve()->Identite;
  ASSERT_NE(ident, nullptr);
  EXPECT_TRUE(ident->PanelTitreEleveIdent->text().contains(QStringLiteral("DUBOIS Anne")));
  EXPECT_EQ(ident->OrzPanelNom->text(), QStringLiteral(" DUBOIS"));
  EXPECT_EQ(ident->CBNationalite->currentText(), platform::VersQString("fran\xE7""aise"));
  EXPECT_EQ(ident->CBNationalite->itemText(0), QString()) << "the empty first item";
  EXPECT_TRUE(ident->PanelEleveIdent->isEnabled());
  // The "..." beside the town: the towns' list, whose validated row becomes the student's town.
  ASSERT_TRUE(CreerLieu("Quimper"));
  const uint32_t quimper = XiNumeroCourant(TableLieux);
  // Queued before the click, since the list opens as a modal window and the click returns only
  // once it is closed.
  QTimer::singleShot(0, [] {
    ASSERT_NE(FicheListeEdition, nullptr);
    // Quimper is the only town in this base, hence row 1.
    FicheListeEdition->ListeEdition->SelectionnerLigne(1);
    FicheListeEdition->BtnValider->click();
  });
  ident->BtnVille->click();
  EXPECT_EQ(ElementEleveAffiche(ListeDeroulanteEleve::Ville), quimper);
  EXPECT_EQ(ident->CBVille->currentText(), QStringLiteral("Quimper")) << "the list refilled on the student's town";
  // The empty item and Quimper.
  EXPECT_EQ(ident->CBVille->count(), 2);
  page.show();
  QApplication::processEvents();
  Capturer(page, "infos_eleve_identite");
  // Changing tab builds the schooling sheet and drops the identity one, so ident must not be used
  // from here on.
  FicheInfosEleve()->OngletInfosEleve->setCurrentIndex(1);
  TFicheAffichageInfosEleveScola* scola = FicheInfosEleve()->Scolarite;
  ASSERT_NE(scola, nullptr);
  EXPECT_EQ(FicheInfosEleve()->Identite, nullptr) << "one sheet at a time";
  EXPECT_EQ(scola->LignesParties.size(), 4u);
  EXPECT_EQ(scola->OrzPanelCursus->text(), QStringLiteral(" Bac pro"));
  // The grid has to be tall enough for the four lines, each one row height plus one pixel.
  EXPECT_GE(scola->ListeParties->height(), 4 * (scola->ListeParties->DefaultRowHeight() + 1));
  EXPECT_EQ(scola->ListeParties->width(), 219 + 5);
  QApplication::processEvents();
  Capturer(page, "infos_eleve_scolarite");
  MasquerInfosEleve();
  // The sheet is reopened with nobody selected, to show the message in place of the fields.
  Selectionner({});
  AfficherInfosEleve(&page, 0);
  // The schooling page was the last shown.
  ASSERT_NE(FicheInfosEleve()->Scolarite, nullptr);
  // isVisibleTo tells whether the widget would show if the page did, so it takes every parent
  // below the page into account.
  EXPECT_TRUE(FicheInfosEleve()->Scolarite->LabelMessageAucuneSelection->isVisibleTo(&page));
  EXPECT_FALSE(FicheInfosEleve()->Scolarite->PanelEleveScola->isVisibleTo(&page));
  // The last tab is remembered between openings, so the identity tab is put back for whatever
  // opens the sheets next.
  FicheInfosEleve()->OngletInfosEleve->setCurrentIndex(0);
  // The host outlives the mode shown on it.
  MasquerInfosEleve();
}

}  // namespace
}  // namespace velcor::ecrans
