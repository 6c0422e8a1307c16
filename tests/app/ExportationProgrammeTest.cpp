// The export run on the sample school, driven as the export screen drives it: columns chosen and
// moved, the preview, the destination's name, the row walks of subjects, classes and courses, and
// the files read back by Python's csv module and dbfread.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "accounting/TableServices.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/export/EtatExport.h"
#include "exchange/PressePapier.h"
#include "exchange/export/Exportation.h"
#include "foundation/Xi.h"
#include "tests/app/EcoleExempleExport.h"
#include "tests/exchange/OutilsEchange.h"

namespace velcor::echange {
namespace {

class ExportationProgramme : public essai::EcoleExempleExport {
 protected:
  void SetUp() override {
    EcoleExempleExport::SetUp();
    considerees_ = SemainesConsiderees;
    SemainesConsiderees = TypeDomaineHebdomadaire();
    SemainesConsiderees.Inclure(1, 52);
  }
  void TearDown() override {
    SemainesConsiderees = considerees_;
    EcoleExempleExport::TearDown();
  }
  static std::vector<std::string> Colonnes(const std::string& ligne, const std::string& separateur) {
    std::vector<std::string> c;
    size_t debut = 0;
    for (size_t fin; (fin = ligne.find(separateur, debut)) != std::string::npos; debut = fin + separateur.size()) {
      c.push_back(ligne.substr(debut, fin - debut));
    }
    c.push_back(ligne.substr(debut));
    return c;
  }

 private:
  TypeDomaineHebdomadaire considerees_;
};

TEST_F(ExportationProgramme, ColumnsAreChosenMovedAndRemovedAndThePreviewFollows) {
  TExportation x;
  ASSERT_TRUE(x.ChoisirDonnee(kDonneeMatieres));
  // The default format: seven columns, the number left available.
  EXPECT_EQ(x.NombreChoisis(), 7);
  EXPECT_EQ(x.NombreDisponibles(), 1);
  const size_t matieres = static_cast<size_t>(XiNombre(TableMatieres) - 1);  // the "no subject" entry aside
  ASSERT_EQ(x.Previsualisation().size(), matieres) << "every subject, no header line";
  EXPECT_EQ(Colonnes(x.Previsualisation()[0], "->").size(), 7u) << "a tab shows as ->";
  // A custom order, then "Tous >": the catalogue's order.
  x.Monter(1);
  EXPECT_EQ(x.LibelleChoisi(0), ChampParNumero(*x.ExportChoisi(), 3)->Libelle);
  EXPECT_TRUE(x.FormatModifie);
  x.Tous();
  EXPECT_EQ(x.NombreChoisis(), 8);
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(x.LibelleChoisi(i), x.ExportChoisi()->ChampActif(kSensExportation, i + 1)->Libelle);
  // Removing a column moves the later ones up; removing the last leaves nothing to export.
  x.Supprimer(0);
  EXPECT_EQ(x.LibelleChoisi(0), ChampParNumero(*x.ExportChoisi(), 2)->Libelle);
  x.Aucun();
  x.Ajouter(0);
  EXPECT_EQ(x.NombreChoisis(), 1);
  x.Supprimer(0);
  EXPECT_EQ(x.NombreChoisis(), 0);
  EXPECT_EQ(x.Exporter(1, 0), ResultatExportation::Annule);
  EXPECT_TRUE(x.Previsualisation().empty());
  // A type that is not exported selects nothing.
  EXPECT_FALSE(x.ChoisirDonnee(kDonneeModules));
  EXPECT_EQ(x.ExportChoisi(), nullptr);
}

TEST_F(ExportationProgramme, TheDestinationTakesTheExtensionOfItsFormat) {
  TExportation x;
  ASSERT_TRUE(x.ChoisirDonnee(kDonneeMatieres));
  x.NomFichierExport = "/tmp/EXP_MAT.TXT";
  x.FixerType(0);
  EXPECT_EQ(x.NomFichierExport, "/tmp/EXP_MAT");
  EXPECT_EQ(x.NomDestination(x.NomFichierExport), "/tmp/EXP_MAT.DBF");
  EXPECT_EQ(x.NomDestination("/tmp/a.dbf"), "/tmp/a.DBF");
  x.NomFichierExport = "/tmp/b.DBF";
  x.FixerType(2);
  EXPECT_EQ(x.NomFichierExport, "/tmp/b");
  EXPECT_EQ(x.NomDestination("/tmp/x.csv"), "/tmp/x.csv.TXT");
  EXPECT_EQ(x.NomDestination("/tmp/x.txt"), "/tmp/x.TXT");
}

TEST_F(ExportationProgramme, FilesAreReadBackByPythonAndAFailedWriteSaysSo) {
  if (!velcor::test::ModulePython("dbfread", "python3-dbfread")) return;
  const std::filesystem::path dossier = velcor::test::DossierEssai("exportation");
  TExportation x;
  ASSERT_TRUE(x.ChoisirDonnee(kDonneeMatieres));
  x.FixerOption(ListeImportExport->AvecEntete, true);
  x.NomFichierExport = (dossier / "EXP_MAT.TXT").string();
  ASSERT_EQ(x.Exporter(0, 0), ResultatExportation::Termine);
  const std::string lu = velcor::test::ExecuterPython(
      "import csv, sys\n"
      "rows = list(csv.reader(open(sys.argv[1], encoding='cp1252', newline=''), delimiter='\\t'))\n"
      "print(len(rows), len(rows[0]), rows[0][0], rows[1][0] != '')\n",
      {x.NomFichierExport});
  const int64_t matieres = XiNombre(TableMatieres) - 1;
  EXPECT_EQ(lu, std::to_string(matieres + 1) + " 7 CODE True\n");
  // The same as a dBASE table.
  x.FixerType(0);
  x.NomFichierExport = (dossier / "EXP_MAT.DBF").string();
  ASSERT_EQ(x.Exporter(0, 0), ResultatExportation::Termine);
  const std::string dbf = velcor::test::ExecuterPython(
      "import dbfread, sys\n"
      "t = dbfread.DBF(sys.argv[1], encoding='cp850')\n"
      "print(len(list(t)), t.field_names[0])\n",
      {x.NomFichierExport});
  EXPECT_EQ(dbf, std::to_string(matieres) + " CODE\n");
  // Courses in decimal hours: a numeric field holding 1.00 for a one-hour course.
  TExportation cours;
  ASSERT_TRUE(cours.ChoisirDonnee(kDonneeCours));
  cours.Aucun();
  cours.Ajouter(1);  // the duration, after the unplaced number
  cours.FixerType(0);
  cours.FixerOption(ListeImportExport->DureesEnDecimal, true);
  cours.NomFichierExport = (dossier / "EXP_CRS.DBF").string();
  ASSERT_EQ(cours.Exporter(0, 0), ResultatExportation::Termine);
  const std::string duree = velcor::test::ExecuterPython(
      "import dbfread, sys\n"
      "t = dbfread.DBF(sys.argv[1])\n"
      "f = t.fields[0]\n"
      "print(f.type, f.decimal_count, next(iter(t))[f.name])\n",
      {cours.NomFichierExport});
  EXPECT_EQ(duree, "N 2 1.0\n");
  ListeImportExport->DureesEnDecimal = 0;
  // The preview of a dBASE export shows the columns' names.
  ASSERT_FALSE(x.Previsualisation().empty());
  EXPECT_EQ(x.Previsualisation()[0].rfind("CODE", 0), 0u) << x.Previsualisation()[0];
  // Replacing asks first; a refusal writes nothing.
  bool demande = false;
  x.Remplacer = [&](const std::string&) { return demande = true, false; };
  EXPECT_EQ(x.Exporter(0, 0), ResultatExportation::Annule);
  EXPECT_TRUE(demande);
  // A folder that does not exist: not written.
  x.NomFichierExport = (dossier / "absent" / "x.DBF").string();
  EXPECT_EQ(x.Exporter(0, 0), ResultatExportation::NonEcrit);
}

// A clipboard in memory.
class PressePapierEssai : public IPressePapier {
 public:
  std::optional<std::string> LireTexte() override { return Texte; }
  bool EcrireTexte(const std::string& texte) override {
    Texte = texte;
    return true;
  }
  std::string Texte;
};

TEST_F(ExportationProgramme, TheCopyOfAShownListTakesItsColumnsAndLeavesTheCatalogueAsItWas) {
  const std::filesystem::path dossier = velcor::test::DossierEssai("copie-liste");
  // The user's own format: a custom order of fixed-width columns without a header.
  TExportation x;
  ASSERT_TRUE(x.ChoisirDonnee(kDonneeMatieres));
  x.Monter(1);
  x.FixerType(1);
  ListeImportExport->AvecEntete = 0;
  ASSERT_TRUE(ListeImportExport->SauverFormat(kSensExportation, (dossier / "avant.FEX").string()));
  const int32_t choisis = x.NombreChoisis();
  const std::string premier = x.LibelleChoisi(0);

  // The shown list: the label, a column the catalogue has no field for, the code.
  PressePapierEssai presse;
  x.PressePapier = &presse;
  ASSERT_EQ(x.CopierListeAffichee(kDonneeMatieres, {"ColMatiereLibelle", "ColSansChamp", "ColMatiereCode"}, -1),
            ResultatExportation::Termine);
  const std::filesystem::path copie = dossier / "copie.txt";
  velcor::test::EcrireFichierEntier(copie, presse.Texte);
  const std::string lu = velcor::test::ExecuterPython(
      "import csv, sys\n"
      "rows = list(csv.reader(open(sys.argv[1], encoding='cp1252', newline=''), delimiter='\\t'))\n"
      "print(len(rows), set(len(r) for r in rows), rows[0])\n",
      {copie.string()});
  const int64_t matieres = XiNombre(TableMatieres) - 1;
  const std::string entete = "['" + ChampParNumero(*x.ExportChoisi(), 3)->Intitule + "', '" +
                             ChampParNumero(*x.ExportChoisi(), 2)->Intitule + "']";
  EXPECT_EQ(lu, std::to_string(matieres + 1) + " {2} " + entete + "\n") << presse.Texte.substr(0, 200);

  // The catalogue afterwards: the format saved again is the same file, the columns the same.
  ASSERT_TRUE(ListeImportExport->SauverFormat(kSensExportation, (dossier / "apres.FEX").string()));
  EXPECT_EQ(velcor::test::LireFichierEntier(dossier / "apres.FEX"), velcor::test::LireFichierEntier(dossier / "avant.FEX"));
  EXPECT_EQ(x.NombreChoisis(), choisis);
  EXPECT_EQ(x.LibelleChoisi(0), premier);
  EXPECT_EQ(ListeImportExport->Type, 1);

  // A type that is not exported copies nothing.
  presse.Texte.clear();
  EXPECT_EQ(x.CopierListeAffichee(kDonneeLiensParties, {"ColMatiereCode"}, -1), ResultatExportation::Annule);
  EXPECT_EQ(presse.Texte, "");
}

// The family columns of the services by teacher follow the services' durations by family: one per
// existing family of the kind, with a sub-column per sub-family; none without that setting.
TEST_F(ExportationProgramme, TheServicesByTeacherHaveAColumnPerFamilyAndSubFamily) {
  const uint8_t avant = ReglagesServices.DureesParFamille;
  const TDonneeImportExport& services = *ListeImportExport->DonneeParNumero(kDonneeServicesProfs);
  const auto groupe = [&](int32_t numero) -> const TChampImportExport& {
    for (const auto& c : services.Champs)
      if (c->Numero == numero) return *c;
    ADD_FAILURE() << numero;
    return *services.Champs[0];
  };
  ReglagesServices.DureesParFamille = 1;
  DefinirChampsFamillesExportServicesProfs();
  const int32_t familles = NombreFamillesDuGenre(kFamilleMatieres);
  ASSERT_EQ(familles, 3);
  const TChampImportExport& premier = groupe(kPremierGroupeFamille);
  EXPECT_EQ(premier.Actif[kSensExportation], 1);
  EXPECT_EQ(premier.Libelle, NomFamilleDeRang(1, kFamilleMatieres));
  ASSERT_GT(premier.Champs.Count(), 0);
  const TChampImportExport& sous = *premier.Champs[0];
  EXPECT_EQ(sous.Numero, kPremierGroupeFamille * 256);
  EXPECT_EQ(sous.Identifiant, premier.Libelle + "/" + sous.Intitule);
  EXPECT_EQ(sous.Libelle, sous.Intitule + " (" + premier.Libelle + ")");
  EXPECT_TRUE(static_cast<bool>(sous.RoutineExport));
  EXPECT_EQ(groupe(kPremierGroupeFamille + familles).Actif[kSensExportation], 0) << "no fourth family";
  // Offered in the field lists like any other field.
  TExportation x;
  x.ChoisirDonnee(kDonneeServicesProfs);
  bool offert = false;
  for (int32_t i = 0; i < x.NombreDisponibles(); ++i) offert = offert || x.LibelleDisponible(i) == sous.Libelle;
  EXPECT_TRUE(offert);

  ReglagesServices.DureesParFamille = 0;
  DefinirChampsFamillesExportServicesProfs();
  EXPECT_EQ(groupe(kPremierGroupeFamille).Actif[kSensExportation], 0);
  EXPECT_EQ(groupe(kPremierGroupeFamille).Champs.Count(), 0);
  ReglagesServices.DureesParFamille = avant;
}

TEST_F(ExportationProgramme, ClassesNumberTheirPartsFromOneInEveryRun) {
  TExportation x;
  ASSERT_TRUE(x.ChoisirDonnee(kDonneeDiplomes));
  x.Aucun();
  x.Ajouter(0);  // the number
  x.FixerSeparateur(59);
  const std::vector<std::string> premier = x.Previsualisation();
  ASSERT_GE(premier.size(), 4u);
  EXPECT_EQ(premier[0], "1");
  EXPECT_EQ(premier[1], "1.1.1") << "the options partition first, its Latin option";
  x.Previsualiser();
  EXPECT_EQ(x.Previsualisation(), premier);
}

TEST_F(ExportationProgramme, CoursesBySessionAndDeployedGiveOneLinePerSessionAndTeacher) {
  // The first placed course gets a second teacher; three weeks are considered.
  uint32_t cours = 0;
  for (bool ok = XiPremier(TableCours, 0); ok && cours == 0; ok = XiSuivant(TableCours, 0)) {
    if (TableCours->Etat == kEtatPlace) cours = XiNumeroCourant(TableCours);
  }
  ASSERT_NE(cours, 0u);
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  SemainesConsiderees = TypeDomaineHebdomadaire();
  for (int s = 1, n = 0; s <= 52 && n < 3; ++s) {
    if (TableCours->SemainesPlacees.Contient(s)) SemainesConsiderees.Inclure(s), ++n;
  }
  // Only this course is extracted.
  for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0)) {
    TableCours->DansExtraction = XiNumeroCourant(TableCours) == cours ? 1 : 0;
    XiModifier(TableCours);
  }
  std::vector<uint32_t> lies;
  for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiSuivant(TableRelationsCours, 0)) {
    if (TableRelationsCours->Cours == cours) lies.push_back(TableRelationsCours->Ressource);
  }
  uint32_t autre = 0;
  for (bool ok = XiPremier(TableRessources, 0); ok && autre == 0; ok = XiSuivant(TableRessources, 0)) {
    const uint32_t r = XiNumeroCourant(TableRessources);
    if (TableRessources->Genre == kGenreEnseignant && TableRessources->Nom[0] != 0 &&
        std::find(lies.begin(), lies.end(), r) == lies.end()) {
      autre = r;
    }
  }
  TypeDomaineHebdomadaire tout;
  tout.Inclure(1, 52);
  ASSERT_TRUE(AjouterRessourceAuCours(cours, autre, tout));

  TExportation x;
  ASSERT_TRUE(x.ChoisirDonnee(kDonneeCours));
  x.Aucun();
  x.Ajouter(0);                                       // the number
  const int32_t nom = [&] {
    for (int32_t i = 0; i < x.NombreDisponibles(); ++i) {
      if (x.LibelleDisponible(i) == ChampParNumero(*x.ExportChoisi(), 28)->Libelle) return i;
    }
    return -1;
  }();
  ASSERT_GE(nom, 0);
  x.Ajouter(nom);                                     // the teachers' names
  x.FixerSeparateur(59);
  x.FixerOption(ListeImportExport->CoursParSeance, true);
  x.FixerOption(ListeImportExport->CoursDeployes, true);
  const std::vector<std::string>& l = x.Previsualisation();
  ASSERT_EQ(l.size(), 6u);
  const std::vector<std::string> numeros = {"1.01.1", "1.01.2", "1.02.1", "1.02.2", "1.03.1", "1.03.2"};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Colonnes(l[i], ";")[0], numeros[i]);
    EXPECT_FALSE(Colonnes(l[i], ";")[1].empty()) << l[i];
  }
  // No course in the weeks considered: no row.
  SemainesConsiderees = TypeDomaineHebdomadaire();
  x.Previsualiser();
  EXPECT_TRUE(x.Previsualisation().empty());
}

}  // namespace
}  // namespace velcor::echange
