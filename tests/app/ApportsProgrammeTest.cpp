// The subject contributions in the program as main wires it: the contribution rows of classes,
// parts and options under the headings of each order, the compatibility filter, the merged periods
// and checks of a class's parts, the view opened from the diplomas page's mode button with its
// settings and check-mark dialogs, and the course creation from the curriculum (its proposal, its
// strip edits and the courses it makes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QWidget>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/CommandesCours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VCLEdDom.h"
#include "data/base/ParametresBase.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/ListesReference.h"
#include "screens/curricula/CreationCoursCursus.h"
#include "screens/curricula/EcrApports.h"
#include "screens/curricula/ParametresApports.h"
#include "screens/curricula/TableApports.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/support/OutilsFichiers.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/resources/EcrImpDiplomeCursus.h"
#include "data/tables/TexteCourt.h"
#include <QImage>
#include <QTemporaryDir>

namespace velcor::ecrans {
namespace {

class ApportsProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    mode_ = reseau::ModeAccesCourant;
    reglages_ = LireReglagesApports();
    // The supervisor, signed in on a server profile: he holds every right.
    ConnecterSuperviseur();
    ASSERT_TRUE(reseau::DroitModifierTD());
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(ChercherCalendrierParNom(""));
    calendrier = XiNumeroCourant(TableCalendriers);
    ASSERT_TRUE(CreerMatieresParDefaut());
    cours = Typologie("Amphi", kStructureClasse, 4);
    td = Typologie("Groupe", kStructureParties, 2);
    opt = Typologie("Opt", kStructureOptions, 2);
    maths = Matiere("MA", "Maths");
    physique = Matiere("PH", "Physique");
    anglais = Matiere("AN", "Anglais");
    ASSERT_TRUE(CreerCursus("Bac pro", ""));
    cursus = XiNumeroCourant(TableCursus);
    ASSERT_TRUE(CreerModule("M1 Sciences"));
    module = XiNumeroCourant(TableModules);
    ASSERT_TRUE(LierModuleAuCursus(cursus, module));
    // The curriculum: 30 h of maths (class), 10 h of maths in TD (parts); its module: 20 h of
    // physics (class) and 6 h of English as an option.
    aMaths = Apport(3000, maths, cursus, kGenreApportCursus, cours);
    aMathsTD = Apport(1000, maths, cursus, kGenreApportCursus, td);
    aPhysique = Apport(2000, physique, module, kGenreApportModule, cours);
    aAnglais = Apport(600, anglais, module, kGenreApportModule, opt);
    classe = Ressource(kGenreClasse, "1A", 0);
    ASSERT_TRUE(CreerPartition("Groupes", classe));
    const uint32_t groupes = XiNumeroCourant(TablePartitions);
    g1 = Ressource(kGenreTD, "G1", groupes);
    g2 = Ressource(kGenreTD, "G2", groupes);
    latin = Ressource(kGenreOption, "Latin", PartitionOptionsDeClasse(classe));
  }
  void TearDown() override {
    shell::FermerDonneeClasse();
    ParametresDeLaBase().SetGestionModulesEtCursus(0);
    FermerApportsMatieres();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementsMemorises);
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    shell::DonneeClasse = shell::EtatDonneeClasse{};
    LibererLignesApportsMatieres();
    EcrireReglagesApports(reglages_);
    DeconnecterSuperviseur();
    reseau::ModeAccesCourant = mode_;
    BaseProgramme::TearDown();
  }
  static uint32_t Typologie(const std::string& nom, uint8_t structure, int32_t duree) {
    EXPECT_TRUE(CreerTypologieCours(nom, structure)) << nom;
    EXPECT_TRUE(ModifierDureeTypologieCours(duree));
    return XiNumeroCourant(TableTypologiesCours);
  }
  static uint32_t Matiere(const std::string& code, const std::string& nom) {
    EXPECT_TRUE(CreerMatiere(code, nom));
    EXPECT_TRUE(AllerAMatiereParLibelleEtCode(code, nom));
    return XiNumeroCourant(TableMatieres);
  }
  static uint32_t Apport(int32_t heures, uint32_t matiere, uint32_t element, uint8_t genre, uint32_t typologie) {
    EXPECT_TRUE(AjouterApportMatiere(heures, matiere, element, genre, typologie));
    EXPECT_TRUE(ChercherApportMatiere(genre, element, matiere, typologie));
    return XiNumeroCourant(TableApportsMatieres);
  }
  // A class (partition 0) or a part following the curriculum on the default calendar, shown in the
  // diplomas list.
  uint32_t Ressource(uint8_t genre, const std::string& nom, uint32_t partition) {
    if (genre != kGenreClasse) XiAllerA(TableRessources, classe);
    EXPECT_TRUE(CreerRessource(genre, "", nom, "", partition, true)) << nom;
    const uint32_t r = XiNumeroCourant(TableRessources);
    TableRessources->Classe.Cursus = cursus;
    TableRessources->Classe.Calendrier = calendrier;
    EXPECT_TRUE(XiModifier(TableRessources));
    return r;
  }
  // The classes' list selection the view reads: the rows of those resources.
  static void Selectionner(const std::vector<uint32_t>& ressources) {
    EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementsMemorises;
    EnsembleVider(s);
    for (uint32_t r : ressources) {
      if (!ChercherRelationPropre(r)) {
        ASSERT_TRUE(CreerRelationRessources(r, r));
      }
      ASSERT_TRUE(ChercherRelationPropre(r));
      EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), s);
    }
  }
  // The rows as "level:text" with the text of the row's own criterion (its subject for a contribution
  // row), in display order.
  static std::vector<std::string> Lignes() {
    std::vector<std::string> lignes;
    for (int32_t i : LignesApportsAffichees()) {
      const TypeLigneApportMatiere& l = TableApports.Lignes[static_cast<size_t>(i)];
      const uint8_t critere = l.Niveau < 3 ? TableApports.Criteres[static_cast<size_t>(l.Niveau)] : kCritereMatiere;
      std::string texte;
      switch (critere) {
        case kCritereRessource: texte = LibelleRessourceApport(l.Ressource, 0, false); break;
        case kCritereMatiere: texte = LibelleMatiere(l.Matiere); break;
        case kCritereType: texte = LibelleTypologie(l.Typologie, true); break;
        default: texte = l.Module == 0 ? "-" : LibelleModule(l.Module);
      }
      lignes.push_back(std::to_string(l.Niveau) + ":" + texte + (l.Incompatible ? "*" : ""));
    }
    return lignes;
  }
  static const TypeLigneApportMatiere& LigneDe(uint32_t ressource, uint32_t apport) {
    for (const auto& l : TableApports.Lignes)
      if (l.Niveau == 3 && l.Ressource == ressource && l.Apport == apport) return l;
    ADD_FAILURE() << "no row";
    return TableApports.Lignes.front();
  }
  TFicheAffichageApportMatiere* OuvrirVue() {
    ParametresDeLaBase().SetGestionModulesEtCursus(1);
    if (OuvrirPageDiplomes(page_, QSize(1100, 600), QRect(300, 40, 780, 540)) == nullptr) return nullptr;
    EXPECT_TRUE(shell::FicheAffichageDonneeClasse->Boutons[shell::kModeClasseApports]->isVisible());
    shell::FicheAffichageDonneeClasse->Boutons[shell::kModeClasseApports]->click();
    page_->show();
    QApplication::processEvents();
    return FicheAffichageApportMatiere;
  }
  static void Capture(QWidget* w, const char* nom) {
    QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
    EXPECT_TRUE(w->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + QString::fromLatin1(nom)));
  }

  uint32_t calendrier = 0, cours = 0, td = 0, opt = 0, maths = 0, physique = 0, anglais = 0, cursus = 0, module = 0;
  uint32_t aMaths = 0, aMathsTD = 0, aPhysique = 0, aAnglais = 0;
  uint32_t classe = 0, g1 = 0, g2 = 0, latin = 0;
  QWidget* page_ = nullptr;

 private:
  uint8_t mode_ = 0;
  TReglagesApports reglages_;
};

TEST_F(ApportsProgramme, EachOrderWithAndWithoutModulesGroupsTheRowsUnderItsThreeCriteria) {
  struct Cas {
    int32_t ordre;
    bool modules;
    std::vector<std::string> attendu;
  } cas[] = {
      {1, true, {"0:1A", "1:M1 Sciences", "2:Anglais*", "3:Anglais*", "2:Physique", "3:Physique", "1:-", "2:Maths", "3:Maths", "3:Maths*"}},
      {1, false, {"0:1A", "1:Anglais*", "3:Anglais*", "1:Maths", "3:Maths", "3:Maths*", "1:Physique", "3:Physique"}},
      {0, true, {"0:M1 Sciences", "1:Anglais*", "2:Opt*", "3:Anglais*", "1:Physique", "2:Amphi", "3:Physique", "0:-",
                 "1:Maths", "2:Amphi", "3:Maths", "2:Groupe*", "3:Maths*"}},
      {0, false, {"0:Anglais*", "1:Opt*", "3:Anglais*", "0:Maths", "1:Amphi", "3:Maths", "1:Groupe*", "3:Maths*", "0:Physique",
                  "1:Amphi", "3:Physique"}},
      {2, true, {"0:1A", "1:M1 Sciences", "2:Amphi", "3:Physique", "2:Opt*", "3:Anglais*", "1:-", "2:Amphi", "3:Maths",
                 "2:Groupe*", "3:Maths*"}},
      {2, false, {"0:1A", "1:Amphi", "3:Maths", "3:Physique", "1:Groupe*", "3:Maths*", "1:Opt*", "3:Anglais*"}},
  };
  for (const Cas& c : cas) {
    ConstruireLignesApportsMatieres({classe}, {c.ordre, c.modules, 3, false});
    EXPECT_EQ(Lignes(), c.attendu) << "order " << c.ordre << (c.modules ? " with" : " without") << " modules";
  }
  // The headings carry the minutes of their rows: the class's 66 hours, 26 of them in the module
  // (the modules first, the contributions outside any module last).
  ConstruireLignesApportsMatieres({classe}, {1, true, 3, false});
  EXPECT_EQ(TableApports.Lignes[0].Duree, 66 * 60);
  EXPECT_EQ(TableApports.Lignes[1].Duree, 26 * 60);
  EXPECT_FALSE(TableApports.Lignes[0].Incompatible);
}

TEST_F(ApportsProgramme, ThePartsOwnContributionStandsForTheCurriculums) {
  // G1 brings 12 h of maths in TD itself: only its own row is listed for that pair.
  const uint32_t propre = Apport(1200, maths, g1, kGenreApportRessource, td);
  ConstruireLignesApportsMatieres({g1}, {1, false, 3, false});
  int32_t lignesMathsTD = 0;
  for (const auto& l : TableApports.Lignes)
    if (l.Niveau == 3 && l.Matiere == maths && l.Typologie == td) {
      ++lignesMathsTD;
      EXPECT_EQ(l.Apport, propre);
    }
  EXPECT_EQ(lignesMathsTD, 1);
}

TEST_F(ApportsProgramme, WithTheFilterATDContributionListedForAClassIsHiddenAndItsHoursLeaveTheHeadings) {
  ConstruireLignesApportsMatieres({classe}, {1, false, 3, false});
  EXPECT_EQ(TableApports.Lignes[0].Duree, 66 * 60);
  AppliquerFiltreApports(true);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"0:1A", "1:Maths", "3:Maths", "1:Physique", "3:Physique"}));
  EXPECT_EQ(TableApports.Lignes[0].Duree, 50 * 60) << "the TD maths and the English option leave the class's total";
  AppliquerFiltreApports(false);
  EXPECT_EQ(Lignes().size(), 8u);
  EXPECT_EQ(TableApports.Lignes[0].Duree, 66 * 60);
  // Built with the filter on, the same.
  ConstruireLignesApportsMatieres({classe}, {1, false, 3, true});
  EXPECT_EQ(Lignes().size(), 5u);
  EXPECT_EQ(TableApports.Lignes[0].Duree, 50 * 60);
}

TEST_F(ApportsProgramme, ExpansionLevelsAndOneHeadingsToggle) {
  ConstruireLignesApportsMatieres({classe}, {1, true, 1, false});
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"0:1A", "1:M1 Sciences", "1:-"}));
  // Opening the module heading shows its subjects, closing the class hides everything under it.
  const auto index = LignesApportsAffichees();
  ASSERT_TRUE(BasculerTeteApports(index[1]));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"0:1A", "1:M1 Sciences", "2:Anglais*", "2:Physique", "1:-"}));
  ASSERT_TRUE(BasculerTeteApports(index[0]));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"0:1A"}));
  EXPECT_FALSE(BasculerTeteApports(static_cast<int32_t>(TableApports.Lignes.size()) - 1)) << "a contribution row";
  // Without modules, a subject heading opens straight on its contribution rows.
  ConstruireLignesApportsMatieres({classe}, {1, false, 1, false});
  ASSERT_TRUE(BasculerTeteApports(LignesApportsAffichees()[1]));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"0:1A", "1:Anglais*", "3:Anglais*", "1:Maths", "1:Physique"}));
}

TEST_F(ApportsProgramme, AClassShowsItsPartsPeriodMergedAndTheirChecks) {
  ConstruireLignesApportsMatieres({classe, g1, latin}, {1, false, 3, false});
  const auto periode = [&] { return PeriodeLigneApport(LigneDe(classe, aMathsTD)); };
  const std::string p1 = [&] {
    XiAllerA(TableCalendriers, calendrier);
    return NomPeriodeCalendrier(0);
  }();
  const std::string p2 = [&] {
    XiAllerA(TableCalendriers, calendrier);
    return NomPeriodeCalendrier(1);
  }();
  EXPECT_EQ(periode(), "") << "no part has a period";
  ASSERT_TRUE(PlacerApportDansPeriode(g1, aMathsTD, calendrier, 1));
  EXPECT_EQ(periode(), "XXX") << "one part has one, the other none";
  ASSERT_TRUE(PlacerApportDansPeriode(g2, aMathsTD, calendrier, 2));
  EXPECT_EQ(periode(), "XXX") << "two periods";
  ASSERT_TRUE(PlacerApportDansPeriode(g2, aMathsTD, calendrier, 1));
  EXPECT_EQ(periode(), p1);
  // The class's own contribution: its period; a part shows its class's.
  ASSERT_TRUE(PlacerApportDansPeriode(classe, aMaths, calendrier, 2));
  EXPECT_EQ(PeriodeLigneApport(LigneDe(classe, aMaths)), p2);
  EXPECT_EQ(PeriodeLigneApport(LigneDe(g1, aMaths)), p2);
  EXPECT_EQ(PeriodeLigneApport(LigneDe(latin, aMathsTD)), "") << "an option's row of a parts contribution";
  // Assigning by row on a class's parts contribution goes to the parts and counts as done.
  EXPECT_TRUE(AffecterPeriodeLigneApport(LigneDe(classe, aMathsTD), 2));
  EXPECT_EQ(periode(), p2);

  // Checks: the class's own contribution always; its parts' by how many of them have it.
  EXPECT_EQ(CocheLigneApport(LigneDe(classe, aMaths)), 1);
  ASSERT_TRUE(CocherApport(g1, aMathsTD, 0));
  ASSERT_TRUE(CocherApport(g2, aMathsTD, 0));
  EXPECT_EQ(CocheLigneApport(LigneDe(classe, aMathsTD)), 0);
  ASSERT_TRUE(CocherApport(g1, aMathsTD, 1));
  EXPECT_EQ(CocheLigneApport(LigneDe(classe, aMathsTD)), 2) << "grey: some";
  EXPECT_EQ(CocheLigneApport(LigneDe(g1, aMathsTD)), 1);
  ASSERT_TRUE(CocherApport(g2, aMathsTD, 1));
  EXPECT_EQ(CocheLigneApport(LigneDe(classe, aMathsTD)), 1) << "green: all";
  EXPECT_TRUE(LigneCochable(LigneDe(g1, aMathsTD)));
  EXPECT_FALSE(LigneCochable(LigneDe(classe, aMathsTD))) << "a class is checked through its parts";
  EXPECT_FALSE(LigneCochable(LigneDe(g1, aMaths))) << "incompatible for a part";
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_FALSE(LigneCochable(LigneDe(g1, aMathsTD)));
  EXPECT_FALSE(LignePeriodeModifiable(LigneDe(classe, aMaths)));
}

TEST_F(ApportsProgramme, TheCheckEntryRemovesEveryMarkEvenHiddenButLeavesClassesAndIncompatibleRows) {
  ASSERT_TRUE(CocherApport(g1, aMathsTD, 1));
  ASSERT_TRUE(CocherApport(latin, aAnglais, 1));
  ConstruireLignesApportsMatieres({classe, g1, latin}, {1, true, 0, false});
  ASSERT_EQ(Lignes().size(), 3u) << "only the resources' headings shown";
  {
    TFicheSaisieCoche fiche({});
    fiche.RBEnleverTous->setChecked(true);
    EXPECT_EQ(fiche.BtnValiderClick(), 2);
  }
  EXPECT_FALSE(ApportCochePour(g1, aMathsTD));
  EXPECT_FALSE(ApportCochePour(latin, aAnglais));
  // Putting the mark on a selection: only the part's compatible rows take it.
  ConstruireLignesApportsMatieres({classe, g1}, {1, true, 3, false});
  std::vector<int32_t> tout;
  for (size_t i = 0; i < TableApports.Lignes.size(); ++i) tout.push_back(static_cast<int32_t>(i));
  TFicheSaisieCoche fiche(tout);
  fiche.show();
  EXPECT_EQ(fiche.BtnValiderClick(), 1);
  EXPECT_TRUE(ApportCochePour(g1, aMathsTD));
  EXPECT_FALSE(ChercherRelationApportPeriode(g1, aMaths)) << "the part's class contribution stays unmarked";
  EXPECT_FALSE(ChercherRelationApportPeriode(classe, aMathsTD));
  Capture(&fiche, "apports_saisie_coche.png");
}

TEST_F(ApportsProgramme, TheDiplomasPagesModeTenShowsTheViewWithItsSettings) {
  ASSERT_TRUE(static_cast<bool>(shell::VuesDiplomes[10 - 2])) << "the program gives the diplomas page its mode 10";
  ASSERT_TRUE(CocherApport(g1, aMathsTD, 1));
  ASSERT_TRUE(PlacerApportDansPeriode(g1, aMathsTD, calendrier, 1));
  Selectionner({classe, g1});
  EcrireReglagesApports({1, true, 3, false});
  TFicheAffichageApportMatiere* vue = OuvrirVue();
  ASSERT_NE(vue, nullptr);
  // The page's list takes the selection as it opens: the rows the user selects in it.
  Selectionner({classe, g1});
  vue->Rafraichir();
  EXPECT_TRUE(vue->PanelAffichageApportMatiere->isVisible());
  EXPECT_FALSE(vue->LabelMessageAucuneSelection->isVisible());
  EXPECT_FALSE(vue->BtnCreationCours->isEnabled()) << "two selected resources";
  const int lignes = vue->ListeApportMatiere->RowCount() - vue->ListeApportMatiere->FixedRows();
  EXPECT_EQ(lignes, static_cast<int>(LignesApportsAffichees().size()));
  EXPECT_EQ(vue->ListeApportMatiere->NomColonneAffichee(1), "1");
  EXPECT_EQ(vue->ListeApportMatiere->NomColonneAffichee(2), "6");
  EXPECT_EQ(vue->ListeApportMatiere->NomColonneAffichee(5), "8") << "the check after the four grouping columns";
  Capture(page_, "apports_vue.png");

  // The settings: by type without modules regroups the view at once.
  TFicheParamApportMatiere parametres(vue);
  parametres.show();
  EXPECT_TRUE(parametres.RadioBtnDiplome->isChecked());
  Capture(&parametres, "apports_parametres.png");
  parametres.CheckBoxModule->click();
  EXPECT_FALSE(LireReglagesApports().AvecModules);
  EXPECT_EQ(parametres.RadioBtnType->text().toStdString(),
            platform::VersQString(TraduireCle("EcrParamApportMatiereCumul_par_Type2")).toStdString());
  parametres.RadioBtnType->click();
  EXPECT_EQ(LireReglagesApports().Ordre, 2);
  ASSERT_EQ(FicheAffichageApportMatiere, vue);
  EXPECT_FALSE(vue->ListeApportMatiere->ColonneVisible("6"));
  EXPECT_EQ(vue->ListeApportMatiere->NomColonneAffichee(2), "5") << "the type before the subject";
  // The columns follow the screen's width class.
  const int32_t classe0 = shell::Travail.ClasseLargeur;
  shell::Travail.ClasseLargeur = 2;
  vue->AjusterColonnesApportsMatieres();
  const int etroite = vue->ListeApportMatiere->LargeurColonneParNom("1");
  shell::Travail.ClasseLargeur = 6;
  vue->AjusterColonnesApportsMatieres();
  EXPECT_GT(vue->ListeApportMatiere->LargeurColonneParNom("1"), etroite);
  shell::Travail.ClasseLargeur = classe0;
  vue->AjusterColonnesApportsMatieres();

  // One class: the creation button; no selection: the message.
  Selectionner({classe});
  vue->Rafraichir();
  EXPECT_TRUE(vue->BtnCreationCours->isEnabled());
  Selectionner({});
  vue->Rafraichir();
  EXPECT_TRUE(vue->LabelMessageAucuneSelection->isVisible());
  EXPECT_FALSE(vue->BtnCreationCours->isVisible());
}

TEST_F(ApportsProgramme, ProposalsFromTheContributionHoursTheExistingOnesAndTheTypesLength) {
  struct Cas {
    int32_t heures, duree, existant;
    int32_t seances, exemplaires, ecart;
    bool coche;
  } cas[] = {
      {3000, 200, 0, 15, 1, 0, true},       // 30 h in sessions of 2 h
      {3000, 200, 500, 12, 1, -100, true},  // 5 h given already: 12 sessions, 1 h short
      {3000, 200, 3000, 1, 0, 0, true},     // covered: 1 session, no copy
      {3000, 200, 4000, 1, 0, 1000, true},  // more than covered
      {3000, 0, 0, 1, 0, -3000, false},     // no length: no division, nothing proposed
  };
  for (const Cas& c : cas) {
    TAffichageCreationCoursDuCursus l;
    l.HeuresCursus = c.heures;
    l.Duree = c.duree;
    l.Existant = c.existant;
    ProposerLigneCreation(l);
    EXPECT_EQ(l.NombreSeances, c.seances) << c.heures << "/" << c.duree << "-" << c.existant;
    EXPECT_EQ(l.NombreExemplaires, c.exemplaires);
    EXPECT_EQ(l.Total, c.duree * c.seances * c.exemplaires);
    EXPECT_EQ(l.Ecart, c.ecart);
    EXPECT_EQ(l.Coche, c.coche);
  }
}

TEST_F(ApportsProgramme, ExistingHoursCountEachCourseOnceAndNotTheWholeOfASplitCourse) {
  GrilleCinqJoursDixCreneaux();
  const auto semaines = TMethodesDomaine::DepuisTexte("[1..10]");
  for (uint32_t seances : {10u, 4u}) {
    ASSERT_TRUE(CreerCours(maths, 2, seances, semaines, semaines, false));
    TableCours->Typologie = cours;
    TableCours->NombreSemaines = seances;
    XiModifier(TableCours);
    ASSERT_TRUE(AjouterRessourceAuCours(XiNumeroCourant(TableCours), classe, semaines));
  }
  // A whole course split into fractions counts through its fractions only.
  ASSERT_TRUE(CreerCours(maths, 2, 10, semaines, semaines, false));
  TableCours->Typologie = cours;
  TableCours->Genre = kGenreCoursEntier;
  XiModifier(TableCours);
  ASSERT_TRUE(AjouterRessourceAuCours(XiNumeroCourant(TableCours), classe, semaines));
  const auto existants = CreneauxExistantsParApport(classe);
  ASSERT_EQ(existants.count({maths, cours}), 1u);
  EXPECT_EQ(existants.at({maths, cours}), 2 * 10 + 2 * 4);
  // In the window, 28 slots at two an hour: 14 h of the 30 given.
  TListeAffichage liste;
  ConstruireLignesCreation(classe, liste);
  bool vue = false;
  for (int32_t i = 0; i < liste.Nombre(); ++i)
    if (liste.Ligne(i)->Matiere == maths && liste.Ligne(i)->Typologie == cours) {
      vue = true;
      EXPECT_EQ(liste.Ligne(i)->Existant, 1400);
      EXPECT_EQ(liste.Ligne(i)->NombreSeances, (3000 - 1400) / 200);
    }
  EXPECT_TRUE(vue);
}

TEST_F(ApportsProgramme, TheCreationRowsByModuleTheirChecksAndTheStripsRefusals) {
  ASSERT_TRUE(PlacerApportDansPeriode(classe, aMaths, calendrier, 2));
  TListeAffichage liste;
  ConstruireLignesCreation(classe, liste);
  // The module's heading and its physics, then outside modules the maths; a class takes neither the
  // TD nor the option.
  ASSERT_EQ(liste.Nombre(), 4);
  EXPECT_EQ(liste.Ligne(0)->Genre, kGenreLigneCreationTete);
  EXPECT_EQ(liste.Ligne(1)->Matiere, physique);
  EXPECT_EQ(liste.Ligne(2)->Genre, kGenreLigneCreationTete);
  EXPECT_EQ(liste.Ligne(2)->Module, 0u);
  TAffichageCreationCoursDuCursus& m = *liste.Ligne(3);
  EXPECT_EQ(m.Matiere, maths);
  EXPECT_EQ(m.NombreSemaines, 13) << "the default calendar's second period";
  EXPECT_EQ(m.NombreSeances, 15) << "30 h in sessions of 4 slots, two slots an hour";
  EXPECT_EQ(m.ModeSeances, 2) << "more sessions than weeks: cumulable";
  EXPECT_EQ(m.GenrePlace, 1);
  EXPECT_TRUE(liste.Ligne(1)->SansPeriode);
  EXPECT_EQ(liste.TextePeriode(1, classe), TraduireCle("EcrLstCreationCoursDuCursusPersoARenseigner"));
  const std::string nom = liste.TextePeriode(3, classe);
  EXPECT_NE(nom.find("(13)"), std::string::npos);

  // Checks: a row unchecked leaves its heading partly checked; the heading checks them all again.
  CliquerCocheCreation(liste, 1);
  EXPECT_FALSE(liste.Ligne(0)->Coche);
  EXPECT_FALSE(liste.Ligne(0)->PartiellementCoche) << "its only row: all unchecked";
  CliquerCocheCreation(liste, 0);
  EXPECT_TRUE(liste.Ligne(1)->Coche);

  // The strip: a mobile row may not fall below its sessions, no row may be left without weeks.
  m.ModeSeances = 1;
  m.NombreSeances = 7;
  TypeDomaineHebdomadaire avant = m.Semaines;
  TypeDomaineHebdomadaire apres = TMethodesDomaine::DepuisTexte("[1..5]");
  EXPECT_EQ(ModifierSemainesCreation(liste, {3}, avant, apres), "EcrLstCreationCoursDuCursusAlerte1");
  EXPECT_EQ(m.NombreSemaines, 13);
  m.ModeSeances = 2;
  EXPECT_EQ(ModifierSemainesCreation(liste, {3}, avant, kDomaineVide), "EcrLibreDomaineDoitPasEtreVide");
  EXPECT_EQ(m.NombreSemaines, 13);
  EXPECT_EQ(ModifierSemainesCreation(liste, {3}, avant, apres), "");
  EXPECT_EQ(m.NombreSemaines, 5);
  EXPECT_EQ(liste.TextePeriode(3, classe), TraduireCle("EcrLstCreationCoursDuCursusPerso") + " (5)");
  // The period's own weeks again: its name again.
  EXPECT_EQ(ModifierSemainesCreation(liste, {3}, apres, avant), "");
  EXPECT_EQ(liste.TextePeriode(3, classe), nom);
  // 999 changes nothing; without mobile or cumulable sessions the count is the weeks'.
  EXPECT_EQ(SaisirSeancesCreation(liste, {3}, 999), "");
  EXPECT_EQ(m.NombreSeances, 7);
  m.ModeSeances = 0;
  EXPECT_EQ(SaisirSeancesCreation(liste, {3}, 3), "EcrLstCreationCoursDuCursusDomaineEgalNbSeance");
}

TEST_F(ApportsProgramme, TwoCopiesOfARowMakeTwoSelectedCoursesOutsideTheLockedWeeks) {
  GrilleCinqJoursDixCreneaux();
  ASSERT_TRUE(PlacerApportDansPeriode(classe, aMaths, calendrier, 2));
  TParametresBase& p = ParametresDeLaBase();
  const TypeDomaineHebdomadaire verrou = p.DomaineVerrouillage();
  p.SetDomaineVerrouillage(TMethodesDomaine::DepuisTexte("[1..2]"));
  TListeAffichage liste;
  ConstruireLignesCreation(classe, liste);
  ASSERT_EQ(liste.Nombre(), 4);
  liste.Ligne(1)->Coche = true;  // physics: checked without weeks, an error
  FixerExemplairesCreation(liste, {3}, 2);
  const int32_t avant = XiNombre(TableCours);
  const TResultatCreationCursus r = CreerCoursDesLignes(liste, classe, true);
  EXPECT_EQ(r.Erreurs, 1) << "the physics row has no week";
  ASSERT_EQ(r.Cours.size(), 2u);
  EXPECT_EQ(XiNombre(TableCours), avant + 2);
  for (uint32_t c : r.Cours) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    EXPECT_EQ(TableCours->Matiere, maths);
    EXPECT_EQ(TableCours->Typologie, cours);
    EXPECT_EQ(TableCours->Duree, 4u);
    EXPECT_FALSE(TableCours->DomaineSemaines.Contient(1)) << "locked";
    EXPECT_TRUE(TableCours->DomaineSemaines.Contient(3));
  }
  ASSERT_NE(DescriptionSelection, nullptr);
  EXPECT_EQ(DescriptionSelection->Cours.Nombre, 2u);
  p.SetDomaineVerrouillage(verrou);
}

TEST_F(ApportsProgramme, TheCreationWindowShowsTheRowsAndRefusesToValidateWithoutACheck) {
  ASSERT_TRUE(PlacerApportDansPeriode(classe, aMaths, calendrier, 2));
  TFicheListeCreationCoursDuCursus fiche(classe);
  fiche.InitialiserListeCreationCoursDuCursus();
  fiche.show();
  QApplication::processEvents();
  EXPECT_TRUE(fiche.BtnValider->isEnabled());
  EXPECT_EQ(fiche.ListeCreationCoursDuCursus->RowCount() - fiche.ListeCreationCoursDuCursus->FixedRows(), 4);
  Capture(&fiche, "apports_creation_cours.png");
  for (int32_t i : {0, 2}) CliquerCocheCreation(fiche.Liste, i);
  fiche.MettreAJourBtnValider();
  EXPECT_FALSE(fiche.BtnValider->isEnabled());
  // A part without checked contributions: nothing to create, the message.
  messages.clear();
  EXPECT_EQ(ExecuterCreationCoursDuCursus(nullptr, g2), controls::mrCancel);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(TraduireCle("EcrLstCreationCoursDuCursusAuTdSelectionne")), std::string::npos);
}

// Types the keys into the in-place entry once it is open (a simple or a numeric field), then Enter.
void TaperDansSaisie(const QString& touches, int essais = 200) {
  QTimer::singleShot(5, [touches, essais] {
    QWidget* champ = controls::ChampNumeriqueCourant();
    if (champ == nullptr || !champ->isVisible()) champ = controls::ChampSimpleCourant();
    if (champ == nullptr || !champ->isVisible()) {
      if (essais > 0) TaperDansSaisie(touches, essais - 1);
      return;
    }
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(champ, touches);
    QTest::keyClick(champ, Qt::Key_Return);
  });
}

TEST_F(ApportsProgramme, TheCreationWindowTakesSessionsAndCopiesInPlaceColoursItsStripAndHintsCutCells) {
  ASSERT_TRUE(PlacerApportDansPeriode(classe, aMaths, calendrier, 2));
  TFicheListeCreationCoursDuCursus fiche(classe);
  fiche.InitialiserListeCreationCoursDuCursus();
  fiche.show();
  QApplication::processEvents();
  controls::TOrzStringList* l = fiche.ListeCreationCoursDuCursus;
  const int ligneMaths = 3 + l->FixedRows();
  TAffichageCreationCoursDuCursus& m = *fiche.Liste.Ligne(3);
  ASSERT_EQ(m.ModeSeances, 2) << "cumulable: the session count may be typed";
  l->SelectionnerLigne(3 + 1);  // the fourth data row
  fiche.ListeCreationCoursDuCursusSurSelection();
  ASSERT_TRUE(fiche.EditNbSemaine->isEnabled());
  EXPECT_EQ(fiche.EditNbSemaine->text(), QStringLiteral("15"));
  EXPECT_EQ(fiche.DomainePotentiel->CouleurSelection(), platform::TColor{0xBD7C42});

  // The session count typed over its box.
  TaperDansSaisie(QStringLiteral("6"));
  QTest::mouseClick(fiche.EditNbSemaine, Qt::LeftButton);
  EXPECT_EQ(m.NombreSeances, 6);
  EXPECT_EQ(fiche.EditNbSemaine->text(), QStringLiteral("6"));

  // The copies typed over the row's cell.
  const auto centre = [&](const char* colonne) {
    const platform::TRect r = l->RectangleCellule(l->PositionAffichage(l->NumeroColonne(colonne)) - 1, ligneMaths);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  // The check clicked is the row's own, not the list's current row's.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centre("1"));
  EXPECT_FALSE(m.Coche);
  EXPECT_TRUE(fiche.Liste.Ligne(0)->Coche) << "the first row is the list's current one";
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centre("1"));
  ASSERT_TRUE(m.Coche);
  TaperDansSaisie(QStringLiteral("3"));
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centre("9"));
  EXPECT_EQ(m.NombreExemplaires, 3);
  EXPECT_EQ(m.Total, 6 * m.Duree * 3);

  // Without any session mode among the selected rows the strip shows the courses' weeks, in green.
  m.ModeSeances = 0;
  fiche.ListeCreationCoursDuCursusSurSelection();
  EXPECT_EQ(fiche.DomainePotentiel->CouleurSelection(), platform::clLime);
  EXPECT_FALSE(fiche.EditNbSemaine->isEnabled());
  // Its longer title has room beside the strip, not only its first letter.
  QFont gras = fiche.DomainePotentiel->FontLibelle().VersQFont();
  gras.setBold(true);
  EXPECT_GT(fiche.DomainePotentiel->LeftDomaine(),
            QFontMetrics(gras).horizontalAdvance(platform::VersQString(TraduireCle("SupConstPeriodeCours"))));
  QApplication::processEvents();
  Capture(&fiche, "apports_creation_cours_periode.png");

  // A cut cell gives its whole text as hint; a cell wide enough gives none.
  const int colonneMatiere = l->PositionAffichage(l->NumeroColonne("2")) - 1;
  l->FixerLargeurColonneParNom("2", 12);
  EXPECT_EQ(fiche.BulleCellule(colonneMatiere, ligneMaths), LibelleMatiere(maths));
  l->FixerLargeurColonneParNom("2", 300);
  EXPECT_EQ(fiche.BulleCellule(colonneMatiere, ligneMaths), "");
  fiche.hide();
}


// The print of the contributions of diplomas: its rows as the view's table gives them, with the
// texts, periods, marks and italics of the print, and the fake printer's PDF.
class ReleveApports : public ressources::TFicheImpDiplomeCursus {
 public:
  std::vector<ressources::TypeLigneImpApportsDiplomes> lignes;
  void RemplirLignesImpression() override {
    TFicheImpDiplomeCursus::RemplirLignesImpression();
    lignes.clear();
    for (bool ok = XiPremier(TableLignes(), 1); ok; ok = XiSuivant(TableLignes(), 1))
      lignes.push_back(*static_cast<const ressources::TypeLigneImpApportsDiplomes*>(TableLignes()));
  }
  const ressources::TypeLigneImpApportsDiplomes* Ligne(const std::string& diplome, const std::string& matiere,
                                                       const std::string& type) const {
    for (const auto& l : lignes)
      if (l.Genre == 3 && texte_court::Lire(l.Diplome, 49) == diplome && texte_court::Lire(l.Matiere, 49) == matiere &&
          texte_court::Lire(l.Type, 13) == type)
        return &l;
    return nullptr;
  }
};

TEST_F(ApportsProgramme, ThePrintOfTheContributionsGivesTheTextsMarksAndItalicsOfEachRow) {
  QTemporaryDir dossier;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  struct Fin {
    ~Fin() {
      listes::LibererTableParametresImpression();
      platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    }
  } fin;
  // The class's own 10 h of maths over the curriculum's 30 h; a class without curriculum.
  Apport(1000, maths, classe, kGenreApportRessource, cours);
  XiAllerA(TableRessources, classe);
  ASSERT_TRUE(CreerRessource(kGenreClasse, "", "2B", "", 0, true));
  const uint32_t seule = XiNumeroCourant(TableRessources);
  Apport(500, physique, seule, kGenreApportRessource, cours);
  Selectionner({classe, g1, g2, seule});
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    uint8_t fait;
  } cas[] = {
      {"done in one part: grey", [&] { ASSERT_TRUE(CocherApport(g1, aMathsTD, 1)); }, 2},
      {"done in both: green", [&] { ASSERT_TRUE(CocherApport(g2, aMathsTD, 1)); }, 1},
      {"done in none: no mark", [&] {
         ASSERT_TRUE(CocherApport(g1, aMathsTD, 0));
         ASSERT_TRUE(CocherApport(g2, aMathsTD, 0));
       }, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.preparer();
    EcrireReglagesApports({0, false, 3, false});
    ReleveApports f;
    f.Montrer();
    f.Panneau().CliquerChoix(listes::kChoixSelection);
    ASSERT_GT(f.PreparerPages(), 0u);
    // Order 0 puts the diploma last, each row with its curriculum.
    const auto* propre = f.Ligne("1A (Bac pro)", "Maths", "Amphi");
    std::string vues;
    for (const auto& l : f.lignes)
      vues += std::to_string(l.Genre) + ":" + texte_court::Lire(l.Diplome, 49) + "/" + texte_court::Lire(l.Matiere, 49) + "/" +
              texte_court::Lire(l.Type, 13) + "/" + texte_court::Lire(l.Duree, 10) + " ";
    ASSERT_NE(propre, nullptr) << vues;
    EXPECT_EQ(texte_court::Lire(propre->Duree, 10), "10h00") << "the own contribution stands for the curriculum's";
    EXPECT_EQ(propre->Fait, 1) << "a class's own contribution for the whole class";
    EXPECT_NE(f.Ligne("2B", "Physique", "Amphi"), nullptr) << "no \" ()\" after a diploma without curriculum";
    const auto* td = f.Ligne("1A (Bac pro)", "Maths", "Groupe");
    ASSERT_NE(td, nullptr);
    EXPECT_EQ(td->Style, 2) << "a parts contribution on the class prints in italics";
    EXPECT_EQ(td->Fait, c.fait);
    ASSERT_NE(f.Ligne("G1 (Bac pro)", "Maths", "Groupe"), nullptr);
    EXPECT_EQ(f.Ligne("G1 (Bac pro)", "Maths", "Groupe")->Style, 0);
    EXPECT_EQ(f.Ligne("G1 (Bac pro)", "Maths", "Amphi")->Style, 2) << "a class contribution on a part";
  }

  // Black and white: " V " heads the mark column and marks the done rows.
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "poppler-utils (pdftotext) is needed";
  ASSERT_TRUE(test::OutilPresent("pdftoppm")) << "poppler-utils (pdftoppm) is needed";
  ASSERT_TRUE(CocherApport(g1, aMathsTD, 1));
  EcrireReglagesApports({1, true, 3, false});
  const auto imprimer = [](bool noirEtBlanc) {
    ReleveApports f;
    f.Montrer();
    f.Panneau().CliquerChoix(listes::kChoixSelection);
    f.Panneau().ImprimerNoirEtBlanc = noirEtBlanc;
    EXPECT_TRUE(f.ClickButton(2));
    return platform::DocumentsFactices().empty() ? std::string() : platform::DocumentsFactices().back().Pdf;
  };
  const std::string nb = imprimer(true);
  const std::string texte = test::SortieCommande("pdftotext -layout '" + nb + "' -");
  EXPECT_GE(std::count(texte.begin(), texte.end(), 'V'), 2) << texte;
  EXPECT_NE(texte.find("Hors module"), std::string::npos) << texte;
  // In colour the marks are pictures: green and grey pixels in the page, none in black and white.
  const auto verts = [&dossier](const std::string& pdf) {
    const std::string base = dossier.path().toStdString() + "/page";
    test::SortieCommande("pdftoppm -r 60 -f 1 -l 1 -png '" + pdf + "' '" + base + "'");
    QImage image(QString::fromStdString(base + "-1.png"));
    if (image.isNull()) image.load(QString::fromStdString(base + "-01.png"));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor p = image.pixelColor(x, y);
        if (p.green() > 120 && p.red() < 100 && p.blue() < 100) ++n;
      }
    return n;
  };
  EXPECT_EQ(verts(nb), 0);
  const std::string couleur = imprimer(false);
  EXPECT_GT(verts(couleur), 0);
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  test::SortieCommande("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + couleur + "' '" VELCOR_BINARY_DIR "/screens/impression_apports'");
}

}  // namespace
}  // namespace velcor::ecrans
