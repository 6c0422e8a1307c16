// The curriculum sheet and the insertion of modules in the program as main wires it: the rows merged
// over the selected curricula (differing hours marked, what only some curricula hold in grey), the
// expansion levels and the opening of a row, the type and hours changes with their one report, the
// removal of modules and the deletion of contributions after their question, the candidates of the
// module insertion and the links it makes, counted and reported once; the sheet shown beside the
// curriculum list and the insertion window opened from its modules list's creation row.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <type_traits>

#include "controls/ChampsSaisieDuree.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "screens/resources/ListesReference.h"
#include "screens/common/EcrAppor.h"
#include "screens/curricula/ActionsFicheCursus.h"
#include "screens/curricula/FicheCursus.h"
#include "screens/curricula/FicheInsertionModules.h"
#include "screens/curricula/InsertionModules.h"
#include "screens/curricula/TablesFicheCursus.h"
#include "tests/app/FixtureCursus.h"

namespace velcor::ecrans {
namespace {

class FicheCursusProgramme : public CursusProgramme {
 protected:
  void TearDown() override {
    LibererTablesAffichageCursus();
    LibererModulesAInserer();
    DispositionCursus = {};
    MatiereTroisiemeInsertion = true;
    ChoixTypologieFicheCursus = nullptr;
    for (int32_t item : {kItemNiveauModulesCursus, kItemNiveauHorsModulesCursus, kItemNiveauModulesAInserer})
      FixerPetitConfiguration(item, 0);
    CursusProgramme::TearDown();
  }
  // The record number of the row of the key in a sheet table, 0 when absent.
  template <class L>
  static uint32_t Ligne(L* table, int32_t niveau, uint32_t matiere, uint32_t typologie, uint32_t module = 0) {
    const uint32_t haut = XiPlusHautNumero(table);
    for (uint32_t n = 1; n <= haut; ++n) {
      const auto* l = static_cast<const L*>(XiEnregistrement(table, n));
      if (l == nullptr || l->Niveau != niveau || l->Matiere != matiere || l->Typologie != typologie) continue;
      if constexpr (std::is_same_v<L, TypeLigneModulesCursus>) {
        if (l->Module != module) continue;
      }
      return n;
    }
    return 0;
  }
  static int32_t Heures(uint32_t cursus, uint32_t matiere, uint32_t typologie) {
    return ChercherApportMatiere(kGenreApportCursus, cursus, matiere, typologie) ? TableApportsMatieres->Heures : -1;
  }
};

TEST_F(FicheCursusProgramme, RowsMergeOverTheCurriculaMarkDifferingHoursAndGreyWhatOnlySomeHold) {
  const uint32_t a = Cursus("Commerce"), b = Cursus("Vente");
  const uint32_t accueil = Module("Accueil"), vitrine = Module("Vitrine");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, a, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(2000, maths, b, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1000, physique, b, kGenreApportCursus, td));
  ASSERT_TRUE(AjouterApportMatiere(1500, physique, accueil, kGenreApportModule, cours));
  ASSERT_TRUE(AjouterApportMatiere(500, maths, accueil, kGenreApportModule, td));
  ASSERT_TRUE(AjouterApportMatiere(1000, physique, vitrine, kGenreApportModule, td));
  ASSERT_TRUE(LierModuleAuCursus(a, accueil));
  ASSERT_TRUE(LierModuleAuCursus(b, accueil));
  ASSERT_TRUE(LierModuleAuCursus(a, vitrine));

  ConstruireTablesAffichageCursus({a, b});
  // Outside modules: Maths in both with 30 and 20 hours, Physique in Vente alone.
  const TypeLigneHorsModulesCursus* rubrique = LigneHorsModulesCursus(Ligne(TableHorsModulesCursus, kNiveauRubrique, maths, 0));
  const TypeLigneHorsModulesCursus* ligne = LigneHorsModulesCursus(Ligne(TableHorsModulesCursus, kNiveauApportCursus, maths, cours));
  const TypeLigneHorsModulesCursus* seule = LigneHorsModulesCursus(Ligne(TableHorsModulesCursus, kNiveauApportCursus, physique, td));
  ASSERT_NE(rubrique, nullptr);
  ASSERT_NE(ligne, nullptr);
  ASSERT_NE(seule, nullptr);
  EXPECT_EQ(TexteCelluleHorsModulesCursus(*ligne, "3"), "XXh00");
  EXPECT_EQ(TexteCelluleHorsModulesCursus(*rubrique, "3"), "") << "the heading of a marked row shows no hours";
  EXPECT_EQ(StyleCelluleHorsModulesCursus(*ligne, "3").Texte, platform::clWindowText) << "both hold it: black";
  EXPECT_EQ(StyleCelluleHorsModulesCursus(*seule, "3").Texte, platform::clGray);
  EXPECT_EQ(TexteCelluleHorsModulesCursus(*seule, "3"), "10h00");
  EXPECT_EQ(NombreLignesHorsModulesAffichees(), 4) << "level 2 by default: headings and rows";

  // Modules: Accueil in both, Vitrine in Commerce alone; a module's hours are its contributions'.
  const TypeLigneModulesCursus* commun = LigneModulesCursus(Ligne(TableModulesCursus, kNiveauModule, 0, 0, accueil));
  const TypeLigneModulesCursus* partiel = LigneModulesCursus(Ligne(TableModulesCursus, kNiveauModule, 0, 0, vitrine));
  ASSERT_NE(commun, nullptr);
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(TexteCelluleModulesCursus(*commun, "4"), "20h00");
  EXPECT_EQ(StyleCelluleModulesCursus(*commun, "1").Texte, platform::clWindowText);
  EXPECT_EQ(StyleCelluleModulesCursus(*partiel, "1").Texte, platform::clGray);
  EXPECT_EQ(NombreLignesModulesAffichees(), 8) << "level 3 by default: 2 modules, 3 groupings, 3 contributions";
  const TypeLigneModulesCursus* premier = LigneModulesCursus(NumeroLigneModulesCursus(1));
  const TypeLigneModulesCursus* deuxieme = LigneModulesCursus(NumeroLigneModulesCursus(2));
  ASSERT_NE(deuxieme, nullptr);
  EXPECT_EQ(premier->Module, accueil);
  EXPECT_EQ(deuxieme->Niveau, kNiveauRegroupement);
  EXPECT_EQ(deuxieme->Matiere, maths) << "grouped by subject, in label order";

  // Level 1: modules only; a click opens a module on its groupings, a second closes it whole.
  FixerNiveauModulesCursus(1);
  AppliquerNiveauModulesCursus(NiveauModulesCursus());
  EXPECT_EQ(NombreLignesModulesAffichees(), 2);
  ASSERT_TRUE(DeployerLigneModulesCursus(1));
  EXPECT_EQ(NombreLignesModulesAffichees(), 4);
  EXPECT_EQ(LigneModulesCursus(NumeroLigneModulesCursus(2))->Niveau, kNiveauRegroupement);
  ASSERT_TRUE(DeployerLigneModulesCursus(2)) << "a grouping opens on its contribution";
  EXPECT_EQ(NombreLignesModulesAffichees(), 5);
  ASSERT_TRUE(DeployerLigneModulesCursus(1));
  EXPECT_EQ(NombreLignesModulesAffichees(), 2);
  EXPECT_FALSE(DeployerLigneModulesCursus(3)) << "no third row at level 1";
  // The levels live in the user configuration.
  FixerNiveauHorsModulesCursus(1);
  ConstruireTablesAffichageCursus({a, b});
  EXPECT_EQ(NombreLignesModulesAffichees(), 2);
  EXPECT_EQ(NombreLignesHorsModulesAffichees(), 2);

  // Grouped by type the headings are the types.
  DispositionCursus.MatierePremiereHorsModules = false;
  ConstruireTablesAffichageCursus({a, b});
  EXPECT_NE(Ligne(TableHorsModulesCursus, kNiveauRubrique, 0, cours), 0u);
  EXPECT_NE(Ligne(TableHorsModulesCursus, kNiveauRubrique, 0, td), 0u);
}

TEST_F(FicheCursusProgramme, RemovingAModuleOnlyOneCurriculumHoldsUnlinksThatCurriculumAfterOneQuestion) {
  const uint32_t a = Cursus("Commerce"), b = Cursus("Vente");
  const uint32_t accueil = Module("Accueil"), vitrine = Module("Vitrine");
  ASSERT_TRUE(LierModuleAuCursus(a, accueil));
  ASSERT_TRUE(LierModuleAuCursus(b, accueil));
  ASSERT_TRUE(LierModuleAuCursus(a, vitrine));
  ConstruireTablesAffichageCursus({a, b});
  const uint32_t ligneVitrine = Ligne(TableModulesCursus, kNiveauModule, 0, 0, vitrine);
  const uint32_t ligneAccueil = Ligne(TableModulesCursus, kNiveauModule, 0, 0, accueil);

  reponseMessage = controls::mrNo;
  EXPECT_FALSE(SupprimerModulesDesCursus({a, b}, {ligneVitrine}));
  EXPECT_TRUE(ChercherRelationCursusModule(a, vitrine)) << "No removes nothing";
  reponseMessage = controls::mrYes;
  EXPECT_TRUE(SupprimerModulesDesCursus({a, b}, {ligneVitrine}));
  EXPECT_EQ(messages.back(), TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                                 TraduireCle("SupAffModuleVoulezVousSupprimerLeModuleSelec"));
  EXPECT_FALSE(ChercherRelationCursusModule(a, vitrine));
  EXPECT_EQ(ModulesDuCursus(a), std::vector<uint32_t>{accueil});
  EXPECT_EQ(ModulesDuCursus(b), std::vector<uint32_t>{accueil});

  // The common module: one relation per curriculum, one question for both.
  EXPECT_TRUE(SupprimerModulesDesCursus({a, b}, {ligneAccueil}));
  EXPECT_EQ(messages.back(), TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                                 TraduireCle("SupAffModuleVoulezVousSupprimerLesModulesSelec"));
  EXPECT_EQ(NombreModulesDuCursus(a) + NombreModulesDuCursus(b), 0);
  EXPECT_TRUE(XiAllerA(TableModules, accueil)) << "the module itself stays";

  // Contributions: the row stands for each curriculum's own; a heading deletes nothing.
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, a, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(2000, maths, b, kGenreApportCursus, cours));
  ConstruireTablesAffichageCursus({a, b});
  messages.clear();
  EXPECT_FALSE(SupprimerApportsDesCursus({a, b}, {Ligne(TableHorsModulesCursus, kNiveauRubrique, maths, 0)}));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(SupprimerApportsDesCursus({a, b}, {Ligne(TableHorsModulesCursus, kNiveauApportCursus, maths, cours)}));
  EXPECT_EQ(messages.back(), TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                                 TraduireCle("SupAffCursusLesApportsMatieresSelec"));
  EXPECT_EQ(NombreApportsDElement(a, kGenreApportCursus) + NombreApportsDElement(b, kGenreApportCursus), 0);
}

TEST_F(FicheCursusProgramme, TypeChangesReportTheirRefusalsOnceAndHoursAlreadyHeldAreLeftAlone) {
  const uint32_t a = Cursus("Commerce"), b = Cursus("Vente");
  const uint32_t module = Module("Accueil");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, a, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1200, physique, a, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(2000, maths, b, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(500, maths, module, kGenreApportModule, td));
  ASSERT_TRUE(LierModuleAuCursus(b, module));

  // One row, one refusal (Vente brings Maths as TD through its module): the short message.
  ConstruireTablesAffichageCursus({a, b});
  const int32_t refus = ChangerTypeLignesHorsModules({Ligne(TableHorsModulesCursus, kNiveauApportCursus, maths, cours)}, td);
  EXPECT_EQ(refus, 1);
  SignalerRefusTypeFicheCursus(refus, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("EcrAffModuleModificationTypeImpossible"));
  EXPECT_EQ(Heures(a, maths, td), 3000) << "Commerce's contribution took the type";
  EXPECT_EQ(Heures(b, maths, cours), 2000);

  // Two rows, one refusal: the long message with both counts.
  ConstruireTablesAffichageCursus({a, b});
  const int32_t refus2 = ChangerTypeLignesHorsModules(
      {Ligne(TableHorsModulesCursus, kNiveauApportCursus, maths, cours), Ligne(TableHorsModulesCursus, kNiveauApportCursus, physique, cours)},
      td);
  EXPECT_EQ(refus2, 1);
  SignalerRefusTypeFicheCursus(refus2, 2);
  EXPECT_EQ(messages.back(), TraduireCle("EcrAffModuleCertaineModificationTypeImpossible") + " : 1/2.");
  EXPECT_EQ(Heures(a, physique, td), 1200);
  SignalerRefusTypeFicheCursus(0, 2);
  EXPECT_EQ(messages.size(), 2u) << "no refusal, no message";

  // Hours: the marked row (30 and 20 hours) set to 30 hours changes Vente's only; set again, nothing.
  ASSERT_TRUE(AjouterApportMatiere(2000, physique, b, kGenreApportCursus, td));
  ConstruireTablesAffichageCursus({a, b});
  const uint32_t ligne = Ligne(TableHorsModulesCursus, kNiveauApportCursus, physique, td);
  ASSERT_EQ(LigneHorsModulesCursus(ligne)->Duree, DureeMelangee);
  EXPECT_TRUE(ChangerDureeLignesHorsModules({ligne}, 12 * 60));
  EXPECT_EQ(Heures(a, physique, td), 1200);
  EXPECT_EQ(Heures(b, physique, td), 1200);
  ConstruireTablesAffichageCursus({a, b});
  VersLePair();
  EXPECT_FALSE(ChangerDureeLignesHorsModules({Ligne(TableHorsModulesCursus, kNiveauApportCursus, physique, td)}, 12 * 60));
  EXPECT_TRUE(Commandes(CM_MODIFIER_APPORT_MATIERE).empty()) << "a row that holds the hours sends nothing";
}

TEST_F(FicheCursusProgramme, CandidatesLeaveOutModulesEveryCurriculumHoldsOrWhosePairsTheyAllBring) {
  const uint32_t a = Cursus("Commerce"), b = Cursus("Vente");
  const uint32_t commun = Module("Commun"), partiel = Module("Partiel"), doublon = Module("Doublon"),
                 libre = Module("Libre"), porteur = Module("Porteur"), cache = Module("Cache");
  ASSERT_TRUE(LierModuleAuCursus(a, commun));
  ASSERT_TRUE(LierModuleAuCursus(b, commun));
  ASSERT_TRUE(LierModuleAuCursus(a, partiel));
  // (Maths, Cours): Commerce's own, Vente's through Porteur; (Physique, TD) Commerce's alone.
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, a, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1000, maths, porteur, kGenreApportModule, cours));
  ASSERT_TRUE(LierModuleAuCursus(b, porteur));
  ASSERT_TRUE(AjouterApportMatiere(1000, physique, a, kGenreApportCursus, td));
  ASSERT_TRUE(AjouterApportMatiere(800, maths, doublon, kGenreApportModule, cours));
  ASSERT_TRUE(AjouterApportMatiere(800, physique, libre, kGenreApportModule, td));
  ASSERT_TRUE(AjouterApportMatiere(800, physique, cache, kGenreApportModule, cours));
  XiAllerA(TableMatieres, physique);
  TableMatieres->Visible = 0;
  ASSERT_TRUE(XiModifier(TableMatieres));

  ConstruireTablesAffichageCursus({a, b});
  RemplirModulesAInserer({a, b});
  const std::pair<uint32_t, bool> attendus[] = {
      {commun, false},  // in every selected curriculum
      {partiel, true},  // in one of them
      {doublon, false}, // brings a pair both bring, one of them through a module
      {libre, true},    // a pair only one brings: its link there will be refused
      {porteur, false}, // in Vente, and its pair is brought by both
      {cache, true},    // hidden subject, but the reduction is off
  };
  for (const auto& [module, offert] : attendus) EXPECT_EQ(ModuleCandidat(module), offert) << LibelleModule(module);
  OptionDonneesVisibles = 1;
  RemplirModulesAInserer({a, b});
  EXPECT_FALSE(ModuleCandidat(cache)) << "the reduction hides it";
  EXPECT_FALSE(ModuleCandidat(libre));
  OptionDonneesVisibles = 0;

  // Level 1 shows the modules; a tick only on a module row.
  RemplirModulesAInserer({a, b});
  EXPECT_EQ(NombreLignesAffichees(TableModulesAInserer), 3);
  ASSERT_TRUE(DeployerLigneModules(TableModulesAInserer, 1));
  EXPECT_EQ(NombreLignesAffichees(TableModulesAInserer), 4) << "Cache opens on its grouping";
  EXPECT_FALSE(CocherModuleAInserer(2)) << "a grouping row takes no tick";
  EXPECT_TRUE(ModulesCoches().empty());
}

TEST_F(FicheCursusProgramme, TwoTickedModulesAndThreeCurriculaMakeSixAttemptsReportedOnce) {
  const uint32_t a = Cursus("Commerce"), b = Cursus("Vente"), c = Cursus("Gestion");
  const uint32_t accueil = Module("Accueil"), vitrine = Module("Vitrine");
  ASSERT_TRUE(LierModuleAuCursus(a, accueil));
  ASSERT_TRUE(AjouterApportMatiere(800, maths, vitrine, kGenreApportModule, cours));
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, c, kGenreApportCursus, cours));
  ConstruireTablesAffichageCursus({a, b, c});
  RemplirModulesAInserer({a, b, c});
  for (int32_t ligne = 1; ligne <= NombreLignesAffichees(TableModulesAInserer); ++ligne) {
    const TypeLigneModulesCursus* l = LigneDeTable(TableModulesAInserer, NumeroLigneAffichee(TableModulesAInserer, ligne));
    if (l->Niveau == kNiveauModule) EXPECT_TRUE(CocherModuleAInserer(ligne));
  }
  ASSERT_EQ(ModulesCoches(), (std::vector<uint32_t>{accueil, vitrine}));

  const BilanInsertionModules bilan = InsererModulesCoches({a, b, c});
  EXPECT_EQ(bilan.Essais, 6);
  EXPECT_EQ(bilan.Refus, 2) << "Accueil is in Commerce already, Gestion brings Maths as Cours";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("EcrLstSelectionCursuMessageEchec") + " " +
                                 TraduireCle("EcrLstSelectionCursusMessageEchecMulti") + " : 2/6");
  EXPECT_EQ(ModulesDuCursus(b), (std::vector<uint32_t>{accueil, vitrine}));
  EXPECT_EQ(ModulesDuCursus(c), std::vector<uint32_t>{accueil});

  messages.clear();
  EXPECT_EQ(InsererModulesCoches({b}).Refus, 2);
  EXPECT_EQ(messages.back(), TraduireCle("EcrLstSelectionCursuMessageEchec") + " " +
                                 TraduireCle("EcrLstSelectionCursusMessageEchecMono") + " Vente : 2/2");
}

TEST_F(FicheCursusProgramme, SelectingCurriculaShowsTheirSheetBesideTheListAndItsCreationRowInsertsModules) {
  const uint32_t a = Cursus("Commerce", "C1"), b = Cursus("Vente", "V1");
  const uint32_t accueil = Module("Accueil"), vitrine = Module("Vitrine");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, a, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(2000, maths, b, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1000, physique, b, kGenreApportCursus, td));
  ASSERT_TRUE(AjouterApportMatiere(1500, physique, accueil, kGenreApportModule, cours));
  ASSERT_TRUE(AjouterApportMatiere(600, maths, vitrine, kGenreApportModule, cours));
  ASSERT_TRUE(LierModuleAuCursus(a, accueil));

  TFicheListeCursus* liste = OuvrirPageCursus();
  ASSERT_NE(liste, nullptr);
  TFicheAffichageCursus* fiche = FicheCursusOuverte();
  ASSERT_NE(fiche, nullptr) << "the program gives the page its sheet";
  EXPECT_TRUE(fiche->LabelMessageAucuneSelection->isVisibleTo(fiche->PanelFenetreCursus));
  EXPECT_FALSE(fiche->PanelFenetreCursusMod->isVisibleTo(fiche->PanelFenetreCursus)) << "no curriculum selected";

  liste->SelectionnerCursusListe({a, b});
  liste->ListeCursus->SurSelection(liste->ListeCursus);
  EXPECT_FALSE(fiche->LabelMessageAucuneSelection->isVisibleTo(fiche->PanelFenetreCursus));
  EXPECT_EQ(platform::DepuisQString(fiche->TitreListeCursusHorsMod->text()),
            " " + TraduireCle("EcrAffCursusTitreListeCursusMultiSelection"));
  controls::TOrzStringList* horsMod = fiche->ListeCursusHorsMod;
  EXPECT_EQ(horsMod->FixedRows(), 3) << "two title rows and the creation row";
  EXPECT_EQ(horsMod->RowCount() - horsMod->FixedRows(), 4);
  EXPECT_EQ(fiche->TexteCelluleHorsMod(0, 3), "Maths");
  EXPECT_EQ(fiche->TexteCelluleHorsMod(2, 4), "XXh00");
  EXPECT_FALSE(fiche->BtnCrayonType->isEnabled());

  // The type pencil over the selected row: Maths becomes TD in both.
  horsMod->SelectionnerLigne(2);
  horsMod->SurSelection(horsMod);
  EXPECT_TRUE(fiche->BtnCrayonType->isEnabled());
  ChoixTypologieFicheCursus = [this](QWidget*, uint32_t& t) {
    t = td;
    return true;
  };
  fiche->BtnCrayonTypeClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Heures(a, maths, td), 3000);
  EXPECT_EQ(Heures(b, maths, td), 2000);
  EXPECT_EQ(fiche->ApportsSelectionnes().size(), 1u) << "the selection outlives the rebuild";
  EXPECT_EQ(horsMod->NombreSelectionnes(), 1);
  // The hours pencil: the entry dialog's hours go to the selected row in both curricula.
  ASSERT_TRUE(fiche->BtnCrayonDuree->isEnabled());
  bool saisie = false;
  QTimer::singleShot(0, [&saisie] {
    auto* f = dynamic_cast<TFicheApport*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    saisie = f->Saisie.Mode == kApportDureeApports;
    QTimer::singleShot(0, [] {
      controls::TChampsSaisieDuree* duree = controls::ChampSaisieDuree();
      ASSERT_NE(duree, nullptr);
      duree->setText(QStringLiteral("0012h00"));
      QTest::keyClick(duree, Qt::Key_Return);
    });
    f->PanelApportClick();
    f->BtnValider->Click();
  });
  fiche->BtnCrayonDureeClick();
  EXPECT_TRUE(saisie);
  EXPECT_EQ(Heures(a, maths, td), 1200);
  EXPECT_EQ(Heures(b, maths, td), 1200);

  // The modules list: Accueil in grey (Commerce alone); a click on it closes it.
  controls::TOrzStringList* mod = fiche->ListeCursusMod;
  EXPECT_EQ(mod->RowCount() - mod->FixedRows(), 3);
  EXPECT_EQ(fiche->TexteCelluleMod(0, mod->FixedRows()), "Accueil");
  fiche->CliquerCelluleMod("1", mod->FixedRows());
  EXPECT_EQ(mod->RowCount() - mod->FixedRows(), 1);
  fiche->BtnNiveauModClick(3);
  EXPECT_EQ(NiveauModulesCursus(), 3);
  QApplication::processEvents();
  Capturer(*page_, "cursus_fiche");

  // Its creation row: the insertion window offers Accueil and Vitrine; Vitrine ticked and validated.
  bool vue = false;
  QTimer::singleShot(0, [&vue, vitrine] {
    TFicheListeSelectionCursus* f = FicheListeSelectionCursus();
    ASSERT_NE(f, nullptr);
    vue = true;
    EXPECT_FALSE(f->BtnValider->isEnabled());
    controls::TOrzStringList* l = f->ListeSelectionCursus;
    EXPECT_EQ(l->RowCount() - l->FixedRows(), 2) << "level 1: the two modules";
    const int row = l->FixedRows() + 1;
    l->SelectionnerLigne(2);
    f->ListeSelectionCursusClick(1, row);
    EXPECT_FALSE(f->BtnValider->isEnabled()) << "only the tick column ticks";
    f->ListeSelectionCursusDblClick(row);
    EXPECT_EQ(l->RowCount() - l->FixedRows(), 3) << "Vitrine opened on its grouping";
    f->ListeSelectionCursusClick(0, row);
    EXPECT_EQ(ModulesCoches(), std::vector<uint32_t>{vitrine});
    EXPECT_TRUE(f->BtnValider->isEnabled());
    QApplication::processEvents();
    Capturer(*f, "cursus_insertion_modules");
    f->BtnValiderClick();
  });
  fiche->CliquerCelluleMod("1", mod->FixedRows() - 1);
  EXPECT_TRUE(vue);
  EXPECT_TRUE(ChercherRelationCursusModule(a, vitrine));
  EXPECT_TRUE(ChercherRelationCursusModule(b, vitrine));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(mod->RowCount() - mod->FixedRows(), 6) << "the sheet shows the new module";

  // The hours cell of Vente's Physique: the entry starts from its hours and sets Vente's.
  Ecran.SaisirDureeCellule = [](controls::TOrzStringList*, int, int, int32_t, int32_t& minutes, bool& suite) {
    EXPECT_EQ(minutes, 10 * 60);
    minutes = 25 * 60;
    suite = false;
    return true;
  };
  fiche->CliquerCelluleHorsMod("3", horsMod->FixedRows() + 3);
  EXPECT_EQ(Heures(b, physique, td), 2500);
  // The swap: the types head the lower list from its first column.
  fiche->BtnInverserClick();
  EXPECT_EQ(horsMod->NomColonneAffichee(1), "2");
  EXPECT_EQ(fiche->TexteCelluleHorsMod(0, horsMod->FixedRows()), LibelleTypologie(td, true));
  EXPECT_EQ(fiche->TexteCelluleHorsMod(1, horsMod->FixedRows() + 1), "Maths");
  // Delete on the selected module row, after its question: Accueil leaves Commerce.
  mod->ViderSelection();
  mod->SelectionnerLigne(1);
  reponseMessage = controls::mrYes;
  EXPECT_TRUE(fiche->SupprimerDansListeMod());
  EXPECT_FALSE(ChercherRelationCursusModule(a, accueil));
  EXPECT_TRUE(ChercherRelationCursusModule(a, vitrine));
}

}  // namespace
}  // namespace velcor::ecrans
