// Curricula and modules, their links, subject contributions and the contribution-period relations.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Arbre.h"
#include "foundation/Verification.h"
#include "foundation/Xi.h"

using velcor::test::Hex;

namespace {

struct EnvoiCursusApportsTest {
  uint32_t commande;
  int32_t parametre;
  std::string payload;
};

// Records of the given ids read as orders of the server; `remplir` writes the k-th stored record.
void InsererCursusApportsTest(int32_t emplacement, std::initializer_list<int32_t> idents,
             const std::function<void(uint8_t*, int)>& remplir = nullptr) {
  int k = 0;
  for (int32_t ident : idents) {
    NoticeModification notice;
    notice.Operation = kOperationInsertion;
    notice.NumeroTable = NumerosTables[emplacement];
    notice.Ident = ident;
    DescripteurTablePersistante* d = DescripteurTable(notice.NumeroTable);
    std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
    if (remplir) remplir(d->TamponStocke, k++);
    ASSERT_TRUE(AppliquerModificationTable(notice));
  }
}

// A resource of a kind, named, in a partition (by number), with a distinct order number.
void RessourceCursusApportsTest(uint8_t* o, uint8_t genre, const char* nom, uint32_t partition, int ordre) {
  o[81] = static_cast<uint8_t>(std::strlen(nom));
  std::memcpy(o + 82, nom, std::strlen(nom));
  o[132] = static_cast<uint8_t>(partition);
  o[176] = static_cast<uint8_t>(ordre);
  o[180] = genre;
}

uint32_t Typologie(const char* nom) {
  for (bool b = XiPremier(TableTypologiesCours, 0); b; b = XiSuivant(TableTypologiesCours, 0))
    if (NomTypologieCourante() == nom) return XiNumeroCourant(TableTypologiesCours);
  return 0;
}

void DonnerCursus(uint32_t ressource, uint32_t cursus) {
  ASSERT_TRUE(XiAllerA(TableRessources, ressource));
  TableRessources->Classe.Cursus = cursus;
  ASSERT_TRUE(XiModifier(TableRessources));
}

std::string Periodes() {
  std::string s;
  for (bool b = XiPremier(TableRelationsApportsPeriodes, 0); b; b = XiSuivant(TableRelationsApportsPeriodes, 0)) {
    const auto& r = *TableRelationsApportsPeriodes;
    s += std::to_string(r.Ressource) + ":" + std::to_string(r.Apport) + ":" + std::to_string(r.Calendrier) + ":" +
         std::to_string(r.Periode) + ":" + std::to_string(r.Coche) + " ";
  }
  return s;
}

// The messages of a verifier's error tree (table node, gathering node, one node per record).
std::vector<std::string> Messages(TErreur* erreur) {
  std::vector<std::string> messages;
  if (erreur == nullptr) return messages;
  for (int i = 0; i < erreur->NombreFils(); ++i) {
    TArbre* groupe = erreur->Fils(i);
    for (int j = 0; j < groupe->NombreFils(); ++j) messages.push_back(static_cast<TErreur*>(groupe->Fils(j))->Message());
  }
  delete erreur;
  return messages;
}

std::vector<std::string> Verifier(TVerificateurNetXi* verificateur, bool corriger) {
  TErreur* erreur = nullptr;
  verificateur->Verifier(corriger ? EnsembleOptions({OV_AvecCorrection}) : 0, erreur);
  return Messages(erreur);
}

// Resources: 1 the class "1A", 2 and 3 its TD parts "G1" and "G2" (partition 1), 4 the part "G3" of
// another curriculum, 5 an option "Latin" (partition 2), 6 a part without a name, 7 a teacher.
// Curricula 1 "Commerce" and 2 "Droit"; modules 1 "Compta" and 2 "Gestion"; subjects 1 and 2.
class CursusApports : public ::testing::Test {
 protected:
  void SetUp() override {
    cascades_ = CascadesRessources;
    Liaison = {};
    ServicesCursus = {};
    velcor::test::AccorderTousLesDroits();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    InstallerCascadesApports();
    ASSERT_TRUE(CreerTypologiesCoursParDefaut());
    cours = Typologie("Cours");
    td = Typologie("TD");
    tp = Typologie("TP");
    option = Typologie("Option");
    aucun = Typologie("Aucun");
    InsererCursusApportsTest(kEmplacementMatieres, {228, 456});
    InsererCursusApportsTest(kEmplacementRessources, {560, 1120, 1680, 2240, 2800, 3360, 3920}, [](uint8_t* o, int k) {
      static const struct {
        uint8_t genre;
        const char* nom;
        uint32_t partition;
      } r[] = {{2, "1A", 0},   {3, "G1", 1},    {3, "G2", 1}, {3, "G3", 1},
               {4, "Latin", 2}, {3, "", 1},     {0, "Prof", 0}};
      RessourceCursusApportsTest(o, r[k].genre, r[k].nom, r[k].partition, k + 1);
    });
    // Partition 1 "T" (the TD groups) and partition 2, unnamed (the options), of the class 560.
    InsererCursusApportsTest(kEmplacementPartitions, {44, 88}, [](uint8_t* o, int k) {
      if (k == 0) {
        o[0] = 1;
        o[1] = 'T';
      }
      o[32] = static_cast<uint8_t>(k + 1);
      o[36] = 0x30;
      o[37] = 0x02;
    });
    ASSERT_TRUE(CreerCursus("Commerce", "C1"));
    ASSERT_TRUE(CreerCursus("Droit", ""));
    ASSERT_TRUE(CreerModule("Compta"));
    ASSERT_TRUE(CreerModuleAvecCode("Gestion", "G"));
    for (uint32_t r : {1u, 2u, 3u, 5u, 6u}) DonnerCursus(r, 1);
    DonnerCursus(4, 2);
  }
  // The cascades as the program filled them, given back for the tests after these.
  decltype(CascadesRessources) cascades_;
  void TearDown() override {
    Liaison = {};
    ServicesCursus = {};
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = cascades_;
    TypologieUtiliseeParApports = nullptr;
    SupprimerPeriodesDesApportsDeLaTypologie = nullptr;
    LibererToutesLesTables();
    VersionBaseCourante();
  }
  void VersLeServeur(int32_t reponse = 0) {
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this, reponse](uint32_t c, int32_t p, int32_t n, const void* d, bool, void* r,
                                                     int32_t capacite) -> uint8_t {
      envois.push_back({c, p, std::string(static_cast<const char*>(d), static_cast<size_t>(n))});
      if (r != nullptr && capacite >= 4) std::memcpy(r, &reponse, 4);
      return 1;
    };
  }
  static void Lire(int32_t emplacement, const std::string& enregistrements) {
    const int32_t taille = DescripteurTable(NumerosTables[emplacement])->TailleStockee;
    const std::string octets = std::string(static_cast<size_t>(taille), '\xFF') + enregistrements;
    LireEnregistrementsTable(NumerosTables[emplacement], reinterpret_cast<const uint8_t*>(octets.data()),
                             octets.size());
  }
  static std::string Ecrire(int32_t emplacement) {
    std::vector<uint8_t> octets;
    EcrireEnregistrementsTable(NumerosTables[emplacement], octets);
    const int32_t taille = DescripteurTable(NumerosTables[emplacement])->TailleStockee;
    return std::string(octets.begin() + taille, octets.end());
  }
  uint32_t ApportCourant() const { return XiNumeroCourant(TableApportsMatieres); }

  std::vector<EnvoiCursusApportsTest> envois;
  uint32_t cours = 0, td = 0, tp = 0, option = 0, aucun = 0;
};

TEST_F(CursusApports, LabelsShowTheCodeOnlyWhenAskedAndPresent) {
  EXPECT_EQ(LibelleCursus(1), "Commerce");
  ServicesCursus.AfficherCodesCursus = [] { return true; };
  EXPECT_EQ(LibelleCursus(1), "C1 - Commerce");
  EXPECT_EQ(LibelleCursus(2), "Droit");  // no code
  EXPECT_EQ(LibelleCursus(9), "");
  EXPECT_EQ(LibelleModule(2), "Gestion");  // the modules have their own parameter
  ServicesCursus.AfficherCodesModules = [] { return true; };
  EXPECT_EQ(LibelleModule(2), "G - Gestion");

  // Cut to 30 and 20 characters; a label-and-code pair is unique without regard to case.
  ASSERT_TRUE(CreerCursus(std::string(35, 'x'), std::string(25, 'y')));
  EXPECT_EQ(LibelleCursusCourant(), std::string(30, 'x'));
  EXPECT_EQ(CodeCursusCourant(), std::string(20, 'y'));
  EXPECT_FALSE(CreerCursus("COMMERCE", "c1"));
  EXPECT_TRUE(CreerCursus("Commerce", "C2"));
  EXPECT_FALSE(ModifierCodeCursus("C1"));  // would repeat (Commerce, C1)
  EXPECT_EQ(CodeCursusCourant(), "C2");

  // Searching by label stays in the extraction, else lands on the last record.
  ASSERT_TRUE(ChercherCursusParLibelle("D"));
  EXPECT_EQ(LibelleCursusCourant(), "Droit");
  ASSERT_TRUE(ChercherCursusParLibelle("zz"));
  EXPECT_EQ(LibelleCursusCourant(), std::string(30, 'x'));
}

TEST_F(CursusApports, RightsAreCheckedBeforeAnythingIsSent) {
  VersLeServeur();
  ServicesCursus.DroitCreerCursus = [] { return false; };
  ServicesCursus.DroitModifierCursus = [] { return false; };
  ServicesCursus.DroitSupprimerCursus = [] { return false; };
  ASSERT_TRUE(XiAllerA(TableCursus, 2));
  ASSERT_TRUE(XiAllerA(TableModules, 1));
  EXPECT_FALSE(CreerCursus("Neuf", ""));
  EXPECT_FALSE(CreerModule("Neuf"));
  EXPECT_FALSE(ModifierLibelleCursus("Autre"));
  EXPECT_FALSE(SupprimerCursus());
  EXPECT_FALSE(SupprimerModule());
  EXPECT_FALSE(LierModuleAuCursus(1, 1));
  EXPECT_FALSE(AjouterApportMatiere(100, 1, 1, kGenreApportCursus, cours));
  EXPECT_TRUE(envois.empty());
}

TEST_F(CursusApports, UsedCurriculaAndModulesAreNotDeletedAndDeletionCascades) {
  ASSERT_TRUE(XiAllerA(TableCursus, 1));
  EXPECT_TRUE(CursusUtilise(1));  // the class 1A follows it
  EXPECT_FALSE(SupprimerCursus());
  EXPECT_FALSE(CursusUtilise(2));  // only a part follows Droit
  EXPECT_TRUE(RessourceACursus(4));
  EXPECT_FALSE(RessourceACursus(7));

  ASSERT_TRUE(LierModuleAuCursus(2, 1));
  ASSERT_TRUE(XiAllerA(TableModules, 1));
  EXPECT_TRUE(ModuleUtilise(1));
  EXPECT_FALSE(SupprimerModule());

  ASSERT_TRUE(AjouterApportMatiere(3000, 1, 2, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1500, 2, 1, kGenreApportModule, td));
  EXPECT_EQ(HeuresApportsDuCursus(2), 4500);
  EXPECT_EQ(HeuresApportsDuModule(1), 1500);
  std::vector<std::pair<uint32_t, int32_t>> familles;
  ServicesCursus.SupprimerRelationsFamilleDeLElement = [&](uint32_t e, int32_t g) { familles.push_back({e, g}); };
  ASSERT_TRUE(XiAllerA(TableCursus, 2));
  ASSERT_TRUE(SupprimerCursus());
  EXPECT_EQ(XiNombre(TableCursus), 1);
  EXPECT_EQ(XiNombre(TableRelationsCursusModules), 0);
  EXPECT_EQ(NombreApportsDElement(2, kGenreApportCursus), 0);
  EXPECT_EQ(NombreApportsDElement(1, kGenreApportModule), 1);  // the module's own stay
  ASSERT_TRUE(XiAllerA(TableModules, 1));
  ASSERT_TRUE(SupprimerModule());  // no longer included
  EXPECT_EQ(XiNombre(TableApportsMatieres), 0);
  EXPECT_EQ(familles, (std::vector<std::pair<uint32_t, int32_t>>{{2, 5}, {1, 6}}));
}

TEST_F(CursusApports, APairIsBroughtOnceByACurriculumAndItsModules) {
  ASSERT_TRUE(AjouterApportMatiere(3000, 1, 1, kGenreApportCursus, td));
  ASSERT_TRUE(AjouterApportMatiere(1000, 1, 1, kGenreApportCursus, td));  // hours added
  EXPECT_EQ(TableApportsMatieres->Heures, 4000);
  EXPECT_FALSE(AjouterApportMatiere(0, 1, 1, kGenreApportCursus, td));
  EXPECT_EQ(XiNombre(TableApportsMatieres), 1);
  EXPECT_FALSE(AjouterApportMatiere(100, 9, 1, kGenreApportCursus, td));  // no such subject
  EXPECT_FALSE(AjouterApportMatiere(100, 1, 9, kGenreApportModule, td));  // no such module

  // A module bringing (subject 1, TD) cannot join the curriculum; with (subject 1, TP) it can.
  ASSERT_TRUE(AjouterApportMatiere(500, 1, 1, kGenreApportModule, td));
  EXPECT_FALSE(LierModuleAuCursus(1, 1));
  ASSERT_TRUE(AjouterApportMatiere(500, 1, 2, kGenreApportModule, tp));
  ASSERT_TRUE(LierModuleAuCursus(1, 2));
  EXPECT_FALSE(LierModuleAuCursus(1, 2));  // already linked
  // Once included, the module cannot receive what the curriculum brings, nor the curriculum what
  // the module brings.
  EXPECT_FALSE(AjouterApportMatiere(500, 1, 2, kGenreApportModule, td));
  EXPECT_FALSE(AjouterApportMatiere(500, 1, 1, kGenreApportCursus, tp));
  // A second module repeating the first one's pair is refused too.
  ASSERT_TRUE(CreerModule("Marketing"));
  ASSERT_TRUE(AjouterApportMatiere(500, 1, 3, kGenreApportModule, tp));
  EXPECT_FALSE(LierModuleAuCursus(1, 3));

  std::vector<uint32_t> vus;
  ParcourirApportsDuCursusEtModules(1, [&](void*) {
    vus.push_back(ApportCourant());
    return false;
  }, nullptr);
  EXPECT_EQ(vus.size(), 2u);
  EXPECT_EQ(NombreModulesDuCursus(1), 1);
}

// The uniqueness check of a change follows the contribution's own module, whatever module is current
// in the modules table.
TEST_F(CursusApports, AChangeIsCheckedAgainstTheCurriculaOfTheRecordsOwnModule) {
  ASSERT_TRUE(AjouterApportMatiere(3000, 1, 1, kGenreApportCursus, td));
  ASSERT_TRUE(AjouterApportMatiere(500, 1, 1, kGenreApportModule, tp));
  ASSERT_TRUE(LierModuleAuCursus(1, 1));
  ASSERT_TRUE(XiAllerA(TableModules, 2));  // another module, in no curriculum, is current
  ASSERT_TRUE(ChercherApportMatiere(kGenreApportModule, 1, 1, tp));
  TypeApportMatiere change = *TableApportsMatieres;
  change.Typologie = td;
  EXPECT_FALSE(ModifierApportMatiere(change));
  EXPECT_EQ(TableApportsMatieres->Typologie, tp);
  change.Typologie = option;
  EXPECT_TRUE(ModifierApportMatiere(change));
}

TEST_F(CursusApports, AChangeOfStructureDropsTheContributionsPeriods) {
  ASSERT_TRUE(AjouterApportMatiere(3000, 1, 1, kGenreApportCursus, td));
  const uint32_t apport = ApportCourant();
  ASSERT_TRUE(CocherApport(2, apport, 1));
  TypeApportMatiere change = *TableApportsMatieres;
  change.Typologie = tp;  // same structure
  ASSERT_TRUE(ModifierApportMatiere(change));
  EXPECT_EQ(Periodes(), "2:1:0:0:1 ");
  change.Typologie = option;
  ASSERT_TRUE(ModifierApportMatiere(change));
  EXPECT_EQ(Periodes(), "");

  // A typology whose structure changes drops the periods of its contributions too.
  ASSERT_TRUE(CocherApport(5, apport, 1));
  ASSERT_TRUE(XiAllerA(TableTypologiesCours, option));
  int32_t raison = -1;
  EXPECT_TRUE(TypologieNonSupprimable(option, raison));
  ASSERT_TRUE(CreerTypologieCours("Atelier", kStructureOptions));
  const uint32_t atelier = XiNumeroCourant(TableTypologiesCours);
  ASSERT_TRUE(XiAllerA(TableApportsMatieres, apport));
  change = *TableApportsMatieres;
  change.Typologie = atelier;
  ASSERT_TRUE(ModifierApportMatiere(change));
  EXPECT_EQ(Periodes(), "5:1:0:0:1 ");
  ASSERT_TRUE(XiAllerA(TableTypologiesCours, atelier));
  ASSERT_TRUE(ModifierStructureTypologieCours(kStructureParties));
  EXPECT_EQ(Periodes(), "");
  EXPECT_FALSE(ModifierStructureTypologieCours(kStructureAucune));  // a contribution uses it

  // Deleting the contribution deletes its periods first.
  ASSERT_TRUE(CocherApport(2, apport, 1));
  ASSERT_TRUE(XiAllerA(TableApportsMatieres, apport));
  ASSERT_TRUE(SupprimerApportMatiere());
  EXPECT_EQ(Periodes(), "");
}

TEST_F(CursusApports, PlacingAClassContributionGoesToItsNamedPartsOfTheSameCurriculum) {
  ASSERT_TRUE(AjouterApportMatiere(3000, 1, 1, kGenreApportCursus, td));
  const uint32_t apportTD = ApportCourant();
  ASSERT_TRUE(AjouterApportMatiere(2000, 2, 1, kGenreApportCursus, option));
  const uint32_t apportOption = ApportCourant();
  ASSERT_TRUE(AjouterApportMatiere(1000, 2, 1, kGenreApportCursus, cours));
  const uint32_t apportCours = ApportCourant();

  // G1 and G2 receive it; G3 follows another curriculum, the nameless part is skipped, not the class.
  EXPECT_FALSE(PlacerApportDansPeriode(1, apportTD, 1, 2));
  EXPECT_EQ(Periodes(), "2:1:1:2:0 3:1:1:2:0 ");
  EXPECT_FALSE(PlacerApportDansPeriode(1, apportTD, 1, 3));  // the period is replaced
  EXPECT_EQ(Periodes(), "2:1:1:3:0 3:1:1:3:0 ");
  EXPECT_FALSE(PlacerApportDansPeriode(1, apportOption, 0, 4));  // options; no calendar, no period
  EXPECT_EQ(Periodes(), "2:1:1:3:0 3:1:1:3:0 5:2:0:0:0 ");
  EXPECT_TRUE(PlacerApportDansPeriode(1, apportCours, 1, 1));  // the whole class
  EXPECT_EQ(Periodes(), "2:1:1:3:0 3:1:1:3:0 5:2:0:0:0 1:3:1:1:0 ");

  // A tick changes only the tick; removing the calendar keeps the relations.
  ASSERT_TRUE(CocherApport(2, apportTD, 1));
  ASSERT_TRUE(OterCalendrierDesPeriodes(1));
  EXPECT_EQ(Periodes(), "2:1:0:0:1 3:1:0:0:0 5:2:0:0:0 1:3:0:0:0 ");

  // Walks: the class gets its class contributions, the part the ticked TD ones, the option none.
  auto apportsDe = [&](uint32_t ressource, uint32_t matiere) {
    std::vector<uint32_t> vus;
    auto noter = [&](void*) {
      vus.push_back(ApportCourant());
      return false;
    };
    if (matiere == 0)
      ParcourirApportsDeRessource(ressource, noter, nullptr);
    else
      ParcourirApportsDeRessourcePourMatiere(ressource, matiere, noter, nullptr);
    return vus;
  };
  EXPECT_EQ(apportsDe(1, 0), (std::vector<uint32_t>{apportCours}));
  EXPECT_EQ(apportsDe(2, 0), (std::vector<uint32_t>{apportTD}));
  EXPECT_EQ(apportsDe(2, 2), (std::vector<uint32_t>{}));
  EXPECT_EQ(apportsDe(3, 0), (std::vector<uint32_t>{}));
  EXPECT_EQ(apportsDe(5, 0), (std::vector<uint32_t>{}));

  // A resource's deletion and its curriculum change go through the resource commands' cascade.
  ASSERT_TRUE(XiAllerA(TableRessources, 3));
  CascadesRessources.SupprimerPeriodesDeLaRessource();
  EXPECT_EQ(Periodes(), "2:1:0:0:1 5:2:0:0:0 1:3:0:0:0 ");
  ASSERT_TRUE(SupprimerPeriodesDeLApport(apportOption));
  EXPECT_EQ(Periodes(), "2:1:0:0:1 1:3:0:0:0 ");
}

TEST_F(CursusApports, VerifiersReportAndRepair) {
  ASSERT_TRUE(AjouterApportMatiere(3000, 1, 1, kGenreApportCursus, td));
  const uint32_t apportTD = ApportCourant();
  ASSERT_TRUE(AjouterApportMatiere(1000, 2, 1, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1000, 2, 1, kGenreApportCursus, aucun));  // typology "Aucun"
  ASSERT_TRUE(AjouterApportMatiere(1000, 2, 1, kGenreApportRessource, cours));  // a resource's
  EXPECT_EQ(Verifier(VerificateurApportsMatieres(), false),
            (std::vector<std::string>{"Erreur sur l apport mati\xE8re numero = 3",
                                      "Erreur sur l apport mati\xE8re numero = 4"}));
  EXPECT_EQ(XiNombre(TableApportsMatieres), 4);
  Verifier(VerificateurApportsMatieres(), true);
  EXPECT_EQ(XiNombre(TableApportsMatieres), 2);
  EXPECT_TRUE(Verifier(VerificateurApportsMatieres(), false).empty());

  // Ticks: on a class, and on a part for a contribution of the whole class, are faults; on a part
  // for a TD contribution it is valid. A relation of a teacher is deleted.
  ASSERT_TRUE(CocherApport(1, apportTD, 1));
  ASSERT_TRUE(CocherApport(2, apportTD, 1));
  ASSERT_TRUE(CocherApport(3, 2, 1));
  ASSERT_TRUE(PlacerApportDansPeriode(7, apportTD, 0, 0));
  EXPECT_EQ(Verifier(VerificateurRelationsApportsPeriodes(), false),
            (std::vector<std::string>{"Erreur sur la RelationApportPeriode numero = 1",
                                      "Erreur sur la RelationApportPeriode numero = 3",
                                      "Erreur sur la RelationApportPeriode numero = 4"}));
  Verifier(VerificateurRelationsApportsPeriodes(), true);
  EXPECT_EQ(Periodes(), "1:1:0:0:0 2:1:0:0:1 3:2:0:0:0 ");

  // A link whose module is gone.
  ASSERT_TRUE(LierModuleAuCursus(1, 2));
  ASSERT_TRUE(XiAllerA(TableModules, 2));
  XiSupprimer(TableModules);
  EXPECT_EQ(Verifier(VerificateurRelationsCursusModules(), true),
            (std::vector<std::string>{"Erreur sur la RelationCursusModule numero = 1"}));
  EXPECT_EQ(XiNombre(TableRelationsCursusModules), 0);
}

TEST_F(CursusApports, StoredRecordsAreReadAndWrittenByIds) {
  // Curricula and modules: label (31 bytes) then code (21 bytes).
  const std::string commerce = Hex("08 43 6F 6D 6D 65 72 63 65") + std::string(22, '\0') + Hex("02 43 31") +
                               std::string(18, '\0');
  EXPECT_EQ(Ecrire(kEmplacementCursus).substr(0, 52), commerce);
  LibererToutesLesTables();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  Lire(kEmplacementCursus, commerce + Hex("FF") + std::string(51, '\xFF') + Hex("05 44 72 6F 69 74") +
                               std::string(46, '\0'));
  ASSERT_EQ(XiNombre(TableCursus), 2);
  EXPECT_TRUE(PositionnerCursus(156));  // third place: the empty one in between is skipped
  EXPECT_EQ(LibelleCursusCourant(), "Droit");
  Lire(kEmplacementModules, Hex("06 43 6F 6D 70 74 61") + std::string(45, '\0'));
  Lire(kEmplacementTypologiesCours, Hex("05 43 6F 75 72 73") + std::string(10, '\0') +
                                        Hex("0F 00 00 FF 02 00 00 00 01 00 00 00"));
  InsererCursusApportsTest(kEmplacementMatieres, {228});

  // A contribution of curriculum 52, subject 228, typology 28 (Cours); a module's; a resource's is
  // not read; nor one whose typology is 0.
  Lire(kEmplacementApportsMatieres,
       Hex("B8 0B 00 00 E4 00 00 00 00 00 00 00 34 00 00 00 1C 00 00 00") +
           Hex("64 00 00 00 E4 00 00 00 02 00 00 00 34 00 00 00 1C 00 00 00") +
           Hex("64 00 00 00 E4 00 00 00 01 00 00 00 34 00 00 00 1C 00 00 00") +
           Hex("64 00 00 00 E4 00 00 00 00 00 00 00 34 00 00 00 00 00 00 00"));
  ASSERT_EQ(XiNombre(TableApportsMatieres), 2);
  ASSERT_TRUE(PositionnerApportMatiere(20));
  EXPECT_EQ(TableApportsMatieres->Heures, 3000);
  EXPECT_EQ(TableApportsMatieres->Element, 1u);
  EXPECT_EQ(TableApportsMatieres->Typologie, 1u);
  EXPECT_EQ(HeuresApportsDuModule(1), 100);
  EXPECT_EQ(Ecrire(kEmplacementApportsMatieres),
            Hex("B8 0B 00 00 E4 00 00 00 00 00 00 00 34 00 00 00 1C 00 00 00") +
                Hex("64 00 00 00 E4 00 00 00 02 00 00 00 34 00 00 00 1C 00 00 00"));

  // Links and period relations.
  Lire(kEmplacementRelationsCursusModules, Hex("34 00 00 00 34 00 00 00") + Hex("34 00 00 00 68 00 00 00"));
  EXPECT_EQ(XiNombre(TableRelationsCursusModules), 1);  // module 104 is missing
  InsererCursusApportsTest(kEmplacementRessources, {560}, [](uint8_t* o, int) { RessourceCursusApportsTest(o, 2, "1A", 0, 1); });
  Lire(kEmplacementRelationsApportsPeriodes,
       Hex("30 02 00 00 14 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00") +
           Hex("30 02 00 00 28 00 00 00 6F 00 00 00 02 00 00 00 00 00 00 00"));
  EXPECT_EQ(Periodes(), "1:1:0:0:1 ");  // the calendar 111 is missing
  EXPECT_EQ(Ecrire(kEmplacementRelationsApportsPeriodes),
            Hex("30 02 00 00 14 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00"));
}

TEST_F(CursusApports, OlderBasesConvertTheirContributionsAndCurricula) {
  LibererToutesLesTables();
  VersionBase = {"", 4, 0, 50, 0};
  CreerToutesLesTables();
  InscrireToutesLesTables();
  ASSERT_TRUE(CreerTypologiesCoursParDefaut());
  InsererCursusApportsTest(kEmplacementMatieres, {228});
  Lire(kEmplacementCursus, Hex("05 44 72 6F 69 74") + std::string(25, '\0'));
  ASSERT_TRUE(XiPremier(TableCursus, 0));
  EXPECT_EQ(LibelleCursusCourant(), "Droit");
  EXPECT_EQ(CodeCursusCourant(), "");
  Lire(kEmplacementApportsMatieres, Hex("B8 0B 00 00 E4 00 00 00 00 00 00 00 1F 00 00 00"));
  ASSERT_EQ(XiNombre(TableApportsMatieres), 1);
  ASSERT_TRUE(XiPremier(TableApportsMatieres, 0));
  EXPECT_EQ(TableApportsMatieres->Typologie, Typologie("Cours"));
  EXPECT_EQ(TableApportsMatieres->Heures, 3000);

  LibererToutesLesTables();
  VersionBase = {"", 2, 0, 10, 0};
  CreerToutesLesTables();
  InscrireToutesLesTables();
  InsererCursusApportsTest(kEmplacementMatieres, {228});
  InsererCursusApportsTest(kEmplacementRessources, {560}, [](uint8_t* o, int) { RessourceCursusApportsTest(o, 0, "Prof", 0, 1); });
  std::string ancien(112, '\0');
  ancien.replace(0, 8, Hex("E4 00 00 00 30 02 00 00"));
  ancien.replace(108, 4, Hex("64 00 00 00"));
  Lire(kEmplacementApportsMatieres, ancien);
  ASSERT_TRUE(XiPremier(TableApportsMatieres, 0));
  EXPECT_EQ(TableApportsMatieres->GenreElement, kGenreApportRessource);
  EXPECT_EQ(TableApportsMatieres->Heures, 100);
}

TEST_F(CursusApports, TheServerRoadSendsIdsAndChangesNothing) {
  ASSERT_TRUE(XiAllerA(TableCursus, 1));
  TableCursus->Ident = 52;
  ASSERT_TRUE(XiModifier(TableCursus));
  ASSERT_TRUE(XiAllerA(TableTypologiesCours, cours));
  TableTypologiesCours->Ident = 56;
  ASSERT_TRUE(XiModifier(TableTypologiesCours));
  // Every creation is answered with the id 52: present for a curriculum, not (yet) for the others.
  VersLeServeur(52);
  EXPECT_TRUE(CreerCursus("Neuf", "N"));
  EXPECT_EQ(LibelleCursusCourant(), "Commerce");
  EXPECT_TRUE(ModifierCodeCursus("X"));
  EXPECT_FALSE(CreerModule("Mod"));
  EXPECT_FALSE(AjouterApportMatiere(3000, 1, 1, kGenreApportCursus, cours));
  EXPECT_TRUE(SupprimerApportsDElement(1, kGenreApportCursus));
  EXPECT_FALSE(CocherApport(2, 1, 1));
  EXPECT_EQ(XiNombre(TableApportsMatieres), 0);
  EXPECT_EQ(XiNombre(TableCursus), 2);
  ASSERT_EQ(envois.size(), 6u);
  EXPECT_EQ(envois[0].commande, CM_CREER_CURSUS);
  EXPECT_EQ(envois[0].payload, Hex("04 4E 65 75 66") + std::string(26, '\0') + Hex("01 4E") + std::string(19, '\0'));
  EXPECT_EQ(envois[1].commande, CM_MODIFIER_CODE_CURSUS);
  EXPECT_EQ(envois[1].parametre, 52);
  EXPECT_EQ(envois[1].payload, Hex("01 58") + std::string(19, '\0'));
  EXPECT_EQ(envois[2].commande, CM_CREER_MODULE);
  EXPECT_EQ(envois[2].payload.size(), 31u);
  // Creation payload: hours, subject id, typology id, element id, kind.
  EXPECT_EQ(envois[3].payload, Hex("B8 0B 00 00 E4 00 00 00 38 00 00 00 34 00 00 00 00 00 00 00"));
  EXPECT_EQ(envois[4].commande, CM_SUPPRIMER_APPORTS_MATIERE_ELEMENT_DU_GENRE);
  EXPECT_EQ(envois[4].payload, Hex("00 00 00 00 34 00 00 00"));
  EXPECT_EQ(envois[5].commande, CM_CREER_RELATION_APPORT_PERIODE_COCHE);
  EXPECT_EQ(envois[5].payload, Hex("60 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00"));
}

}  // namespace
