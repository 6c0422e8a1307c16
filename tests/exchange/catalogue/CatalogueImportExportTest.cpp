// The exchange catalogue: what the unit start builds, its lookups, the normalising of positions, the
// columns of a run, and the format files read back by Python's configparser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <tuple>
#include <map>
#include <string>
#include <vector>

#include "data/base/ConfigurationUtilisateur.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/catalogue/FichierIni.h"
#include "platform/core/Flux.h"
#include "tests/exchange/OutilsEchange.h"

namespace velcor::echange {
namespace {

using velcor::test::DossierEssai;
using velcor::test::EcrireFichierEntier;
using velcor::test::LireFichierEntier;

constexpr int32_t I = kSensImportation;
constexpr int32_t E = kSensExportation;

// A catalogue of its own, as the unit start builds it, in the state of a fresh format.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirDonneesImportExport(liste_);
    liste_.Reinitialiser();
  }
  TDonneeImportExport& Donnee(int32_t numero) { return *liste_.DonneeParNumero(numero); }
  TChampImportExport& Champ(int32_t donnee, int32_t numero) { return *ChampParNumero(Donnee(donnee), numero); }
  TListeDonneesImportExportTS liste_;
};

TEST_F(Catalogue, TheUnitStartBuildsThirteenDataTypesAndTheirFieldsWithTheirTexts) {
  ASSERT_NE(ListeImportExport, nullptr);
  ASSERT_EQ(ListeImportExport->Donnees.size(), 13u);
  int32_t lesDeux = 0, importSeul = 0, exportSeul = 0, groupes = 0;
  for (const auto& d : ListeImportExport->Donnees) {
    ParcourirChamps(*d, [&](TChampImportExport& c) {
      lesDeux += c.Utilisable[I] && c.Utilisable[E];
      importSeul += c.Utilisable[I] && !c.Utilisable[E];
      exportSeul += !c.Utilisable[I] && c.Utilisable[E];
      groupes += c.EstGroupe;
      // Import-only fields are 0 wide; every exportable one has a width a dBASE field can hold.
      EXPECT_EQ(c.Largeur == 0, !c.Utilisable[E]) << d->Nom << " " << c.Numero;
      EXPECT_LE(c.Largeur, c.Genre == kGenreTexte && c.Numero == 38 ? 800 : 255) << d->Nom << " " << c.Numero;
      return false;
    });
    // One slot in each direction that has fields.
    EXPECT_EQ(d->NombreEmplacements[I], d->NombreChampsActifs(I) > 0 ? 1 : 0) << d->Nom;
    EXPECT_EQ(d->NombreEmplacements[E], d->NombreChampsActifs(E) > 0 ? 1 : 0) << d->Nom;
  }
  EXPECT_EQ(lesDeux + importSeul + exportSeul, 249);
  EXPECT_EQ(lesDeux, 97);
  EXPECT_EQ(importSeul, 23);
  EXPECT_EQ(exportSeul, 129);
  EXPECT_EQ(groupes, 20);
  const TDonneeImportExport& matieres = *ListeImportExport->DonneeParNumero(kDonneeMatieres);
  EXPECT_EQ(matieres.NombreChampsActifs(I), 7);
  EXPECT_EQ(matieres.NombreChampsActifs(E), 8);
  // Texts looked up at start, in the program's code page; the family groups' formatted.
  EXPECT_EQ(matieres.Libelle, "Mati\xE8res");
  EXPECT_EQ(ChampParNumero(matieres, 2)->Intitule, "CODE");
  EXPECT_EQ(ChampParNumero(matieres, 3)->Libelle, "Libell\xE9");
  const TChampImportExport* famille3 = ChampParNumero(*ListeImportExport->DonneeParNumero(kDonneeServicesProfs), 103);
  EXPECT_EQ(famille3->Identifiant, "FAMILLE3");
  EXPECT_EQ(famille3->Libelle, "Famille 3");
  // Dates are told from durations, for the dBASE destination.
  for (const auto& [donnee, numero, date] : std::vector<std::tuple<int32_t, int32_t, bool>>{
           {kDonneeEnseignants, 17, true}, {kDonneeEleves, 4, true}, {kDonneeCours, 7, true},
           {kDonneeCours, 8, true}, {kDonneeCours, 2, false}, {kDonneeEnseignants, 9, false}}) {
    EXPECT_EQ(ChampParNumero(*ListeImportExport->DonneeParNumero(donnee), numero)->Date, date) << donnee << "/" << numero;
  }
}

TEST_F(Catalogue, LookupsAnswerTheirFieldOrTypeAndNoneOrTheirFallbackBeyond) {
  TChampImportExport* groupe = ChampParNumero(Donnee(kDonneeServicesProfs), 101);
  ASSERT_NE(groupe, nullptr);
  EXPECT_EQ(NatureChamp(*groupe), 1);
  EXPECT_EQ(groupe->Champs.Count(), 0);
  EXPECT_EQ(NatureChamp(Champ(kDonneeMatieres, 2)), 0);
  // A sub-field under a group is found depth first, and cleared with its holder's list.
  AjouterSousChampExport(*groupe, 101 * 256, false, "Sous", "SOUS", "Sous", kGenreDate, false, {}, 10, {0});
  EXPECT_EQ(NatureChamp(*ChampParNumero(Donnee(kDonneeServicesProfs), 101 * 256)), 2);
  EXPECT_EQ(ChampParNom(Donnee(kDonneeServicesProfs), "Sous")->Numero, 101 * 256);
  ViderChamps(*groupe);
  EXPECT_EQ(ChampParNumero(Donnee(kDonneeServicesProfs), 101 * 256), nullptr);

  EXPECT_EQ(liste_.DonneeDisponible(E, 2)->Numero, kDonneeEnseignants);
  EXPECT_EQ(liste_.DonneeDisponible(I, 9)->Numero, kDonneeLiensParties);
  EXPECT_EQ(liste_.DonneeDisponible(I, 0)->Numero, kDonneeMatieres);
  EXPECT_EQ(liste_.DonneeDisponible(I, 10), nullptr);
  EXPECT_EQ(liste_.NombreDonnees(I), 9);
  EXPECT_EQ(liste_.NombreDonnees(E), 11);
  EXPECT_EQ(liste_.RangDonnee(I, kDonneeLiensParties), 8);
  EXPECT_EQ(liste_.RangDonnee(E, kDonneeEleves), 3);
  // A type not available there: the last rank, and the availability test the screens use.
  EXPECT_EQ(liste_.RangDonnee(E, kDonneeModules), 10);
  EXPECT_FALSE(liste_.DonneeEstDisponible(E, kDonneeModules));
  EXPECT_TRUE(liste_.DonneeEstDisponible(I, kDonneeModules));
  EXPECT_FALSE(liste_.DonneeEstDisponible(E, 99));
  std::vector<TElementListeDonnees> elements(3);
  liste_.RemplirListe(I, elements);
  ASSERT_EQ(elements.size(), 9u);
  EXPECT_EQ(elements[1].Donnee->Numero, kDonneeModules);
  EXPECT_EQ(elements[1].Texte, elements[1].Donnee->Libelle);

  const TDonneeImportExport& matieres = Donnee(kDonneeMatieres);
  EXPECT_EQ(matieres.ChampActif(E, 0), nullptr);
  EXPECT_EQ(matieres.ChampActif(E, 1)->Numero, 1);
  EXPECT_EQ(matieres.ChampActif(I, 1)->Numero, 2);
  EXPECT_EQ(matieres.ChampActif(E, 9), nullptr);
  // The default format of the subjects: the code first, the number unplaced.
  EXPECT_EQ(matieres.ChampEnPosition(E, 0, 1)->Identifiant, "ColMatiereCode");
  EXPECT_EQ(matieres.ChampNonPositionne(E, 0, 1)->Identifiant, "Num\xE9ro");
  EXPECT_EQ(matieres.NombreChampsPositionnes(E, 0), 7);
  EXPECT_EQ(matieres.NombreChampsNonPositionnes(E, 0), 1);
  EXPECT_EQ(matieres.PositionMax(E, 0), 7);
  EXPECT_EQ(ChampParNom(matieres, "colmatierecode"), nullptr);  // case counts
  EXPECT_EQ(TexteChamp(nullptr, 1, I), "<ignor\xE9>");
  TChampImportExport& code = Champ(kDonneeMatieres, 2);
  code.Obligatoire[I] = 1;
  EXPECT_EQ(TexteChamp(&code, 1, I), "* CODE");
  EXPECT_EQ(TexteChamp(&code, 1, E), "CODE");
  EXPECT_EQ(TexteChamp(&code, 0, I), "ColMatiereCode");
}

// One step of a position case: the field and the position it gets (or, for a check, has).
struct Pose {
  int32_t Numero;
  int32_t Position;
};

struct CasPositions {
  const char* Nom;
  int32_t Donnee;
  int32_t Sens;
  std::string Format;           // INI text loaded in the direction (after Reinitialiser)
  std::vector<Pose> Attendues;  // positions of slot 0 afterwards
  std::vector<int32_t> Sans;    // fields left unplaced
};

TEST_F(Catalogue, LoadedPositionsAreNormalisedAsTheDirectionWants) {
  const std::vector<CasPositions> cas = {
      {"export renumbered", kDonneeMatieres, E,
       "[Groupe0]\nCol1_0=0\nCol2_0=3\nCol3_0=7\nCol4_0=9\nCol5_0=0\nCol6_0=0\nCol7_0=0\nCol8_0=0\n",
       {{2, 1}, {3, 2}, {4, 3}}, {1, 5, 6, 7, 8}},
      {"import keeps its gaps", kDonneeMatieres, I,
       "[Groupe0]\nCol2_0=3\nCol3_0=7\nCol4_0=9\nCol5_0=0\nCol6_0=0\nCol7_0=0\nCol8_0=0\n", {{2, 3}, {3, 7}, {4, 9}},
       {5, 6, 7, 8}},
      {"contested: the first registered keeps it", kDonneeMatieres, I, "[groupe0]\ncol3_0=2\nCOL8_0=2\n",
       {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}}, {8}},
      {"absent keys keep the default, unreadable ones too", kDonneeMatieres, E, "[Groupe0]\nCol2_0=x\nCol1_0=9\n",
       {{2, 1}, {3, 2}, {8, 7}, {1, 8}}, {}},
      {"import-only keys of an export format are ignored", kDonneeEnseignants, E, "[Groupe1]\nCol28_0=1\n",
       {{2, 1}, {6, 22}}, {28}},
      {"Cap Valley fields keep their defaults", kDonneeCours, E, "", {{20, 33}, {22, 34}, {38, 36}}, {1}},
  };
  for (const CasPositions& c : cas) {
    liste_.Reinitialiser();
    TFichierIni ini;
    ini.LireTexte(c.Format);
    liste_.LireFormat(c.Sens, ini);
    for (const Pose& p : c.Attendues) {
      EXPECT_EQ(Position(Champ(c.Donnee, p.Numero), c.Sens, 0), p.Position) << c.Nom << ", field " << p.Numero;
    }
    for (int32_t n : c.Sans) EXPECT_TRUE(EstNonPositionne(Champ(c.Donnee, n), c.Sens, 0)) << c.Nom << ", field " << n;
  }

  // A field switched off loses its positions, is neither written nor read; on again, it stays unplaced.
  liste_.Reinitialiser();
  TChampImportExport& libelle = Champ(kDonneeMatieres, 3);
  FixerActif(libelle, E, false);
  EXPECT_EQ(Position(libelle, E, 0), 0);
  TFichierIni ecrit;
  liste_.EcrireFormat(E, ecrit);
  EXPECT_FALSE(ecrit.Lire("Groupe0", "Col3_0").has_value());
  TFichierIni lu;
  lu.LireTexte("[Groupe0]\nCol3_0=1\n");
  Donnee(kDonneeMatieres).LirePositions(E, lu);
  EXPECT_EQ(Position(libelle, E, 0), 0);
  FixerActif(libelle, E, true);
  EXPECT_EQ(Position(libelle, E, 0), 0);
  // Switching a direction off leaves the other as it was.
  EXPECT_EQ(Position(libelle, I, 0), 2);

  // A position of a field not usable in the direction is cleared by the normalising.
  TChampImportExport& numero = Champ(kDonneeMatieres, 1);
  FixerPosition(numero, I, 0, 4);
  Donnee(kDonneeMatieres).NormaliserPositions(I, 0);
  EXPECT_EQ(Position(numero, I, 0), 0);
  // RetablirPosition gives each usable direction its default, or 0 when told off.
  RetablirPosition(numero, 0, true);
  EXPECT_EQ(Position(numero, E, 0), 0);
  RetablirPosition(Champ(kDonneeMatieres, 4), 0, true);
  EXPECT_EQ(Position(Champ(kDonneeMatieres, 4), E, 0), 3);
  RetablirPosition(Champ(kDonneeMatieres, 4), 0, false);
  EXPECT_EQ(Position(Champ(kDonneeMatieres, 4), I, 0), 0);
  EXPECT_EQ(Position(Champ(kDonneeMatieres, 4), E, 0), 0);
}

TEST_F(Catalogue, OptionBytesKeepEightBitsAndAbsentKeysTheirDefaults) {
  TFichierIni ini;
  ini.LireTexte("[GENERAL]\r\nSeparateur=300\r\nType = 1 \r\nAvecEntete=-5\r\nFormatNomsProfs=abc\r\nExportCapValley=2\r\n");
  liste_.LireFormat(I, ini);
  EXPECT_EQ(liste_.Separateur, 44);
  EXPECT_EQ(liste_.Type, 1);
  EXPECT_EQ(liste_.AvecEntete, 1);
  EXPECT_EQ(liste_.FormatNomsProfs, 3);
  EXPECT_EQ(liste_.ExportCapValley, 1);
  EXPECT_EQ(liste_.ModeImport, 0);
}

TEST_F(Catalogue, ColumnsOfARunFollowThePositionsAndNameTheGapsByTheirNumber) {
  TOrzFichierImport importateur;
  TOrzFichierExport exportateur;
  TDonneeImportExport& matieres = Donnee(kDonneeMatieres);
  matieres.Importateur = &importateur;
  matieres.Exportateur = &exportateur;
  TFichierIni ini;
  ini.LireTexte("[Groupe0]\nCol2_0=3\nCol3_0=7\nCol4_0=9\nCol5_0=0\nCol6_0=0\nCol7_0=0\nCol8_0=0\n");
  liste_.LireFormat(I, ini);
  bool nonLueAppelee = false;
  const TRoutineColonne nonLue = [&](TOrzFichierImportExport&, int32_t, int32_t, int32_t, int32_t, bool&, std::string&,
                                     bool&) { nonLueAppelee = true; };

  const auto noms = [](TOrzFichierImportExport& c) {
    std::vector<std::string> n;
    for (int32_t i = 1; i <= c.NombreColonnes(); ++i) n.push_back(c.Colonne(i).Nom);
    return n;
  };
  matieres.PreparerColonnes(I, 10, nonLue, 0);
  EXPECT_EQ(noms(importateur), (std::vector<std::string>{"1", "2", "CODE", "4", "5", "6", "LIBELLE", "8", "FAMILLE", "10"}));
  EXPECT_EQ(importateur.Colonne(1).Genre, kGenreTexte);
  bool continuer = true, ecrire = true;
  std::string texte;
  importateur.Colonne(4).Routine(importateur, 4, kGenreTexte, 0, 0, continuer, texte, ecrire);
  EXPECT_TRUE(nonLueAppelee);
  matieres.PreparerColonnes(I, -1, nonLue, 0);
  EXPECT_EQ(importateur.NombreColonnes(), 9);
  matieres.PreparerColonnes(I, 0, nonLue, 0);
  EXPECT_EQ(importateur.NombreColonnes(), 0);

  // Export: the placed fields with their kind and width, then trailing columns beyond the last.
  liste_.Reinitialiser();
  matieres.PreparerColonnes(E, 9, nonLue, 5);
  ASSERT_EQ(exportateur.NombreColonnes(), 9);
  EXPECT_EQ(exportateur.Colonne(1).Nom, "CODE");
  EXPECT_EQ(exportateur.Colonne(4).Genre, kGenreDate);
  EXPECT_EQ(exportateur.Colonne(4).Largeur, 6);
  EXPECT_FALSE(exportateur.Colonne(4).Date);
  EXPECT_EQ(exportateur.Colonne(8).Nom, "8");
  EXPECT_EQ(exportateur.Colonne(9).Largeur, 5);
  // A date column tells the component so.
  TDonneeImportExport& cours = Donnee(kDonneeCours);
  cours.Exportateur = &exportateur;
  cours.PreparerColonnes(E, -1, nonLue, 0);
  EXPECT_TRUE(exportateur.Colonne(4).Date);
  liste_.OublierComposants();
  EXPECT_EQ(matieres.Importateur, nullptr);
  EXPECT_EQ(cours.Exportateur, nullptr);
}

TEST_F(Catalogue, AFormatSavedAfterResettingReadsBackInPythonAsTheDefaultFormat) {
  if (!velcor::test::ModulePython("configparser", "python3")) return;
  const std::filesystem::path dossier = DossierEssai("catalogue-format");
  const std::string fichier = (dossier / "defaut.FEX").string();
  ASSERT_TRUE(liste_.SauverFormat(E, fichier));
  const std::string sortie = velcor::test::ExecuterPython(
      "import configparser, sys\n"
      "p = configparser.ConfigParser()\n"
      "p.optionxform = str\n"
      "p.read(sys.argv[1], encoding='cp1252')\n"
      "for s in p.sections():\n"
      "    print('[' + s + '] ' + ' '.join(k + '=' + v for k, v in p[s].items()))\n",
      {fichier});
  std::vector<std::string> lignes;
  for (size_t debut = 0, fin; (fin = sortie.find('\n', debut)) != std::string::npos; debut = fin + 1) {
    lignes.push_back(sortie.substr(debut, fin - debut));
  }
  ASSERT_EQ(lignes.size(), 12u) << sortie;
  EXPECT_EQ(lignes[0],
            "[General] AvecEntete=0 Type=2 Separateur=9 ModeImport=0 NomsComplets=0 DureesEnDecimal=0 CoursParSeance=0 "
            "CoursDeployes=0 DiplomeSeulement=0 FormatNomsProfs=3 ExportToutesFamilles=0 ExportCapValley=0");
  EXPECT_EQ(lignes[1], "[Groupe0] Col1_0=0 Col2_0=1 Col3_0=2 Col4_0=3 Col5_0=4 Col6_0=5 Col7_0=6 Col8_0=7");
  std::string ordre;
  for (const std::string& l : lignes) ordre += l.substr(0, l.find(']') + 1);
  EXPECT_EQ(ordre, "[General][Groupe0][Groupe1][Groupe3][Groupe12][Groupe2][Groupe4][Groupe5][Groupe11][Groupe8][Groupe9]["
                   "Groupe10]");
  // The family groups of the teacher services are written with the other active fields.
  EXPECT_NE(lignes[9].find(" Col101_0=0"), std::string::npos) << lignes[9];
  EXPECT_NE(lignes[7].find(" Col20_0=33 Col22_0=34"), std::string::npos) << lignes[7];

  // The same file loaded for import: its settings, and the sections of the importable types.
  liste_.Separateur = 59;
  FixerPosition(Champ(kDonneeMatieres, 2), I, 0, 5);
  ASSERT_TRUE(liste_.ChargerFormat(I, fichier));
  EXPECT_EQ(liste_.Separateur, 9);
  EXPECT_EQ(Position(Champ(kDonneeMatieres, 2), I, 0), 1);
  EXPECT_EQ(Position(Champ(kDonneeEnseignants, 28), I, 0), 22);  // import-only: its default
  // An absent file loads as an empty one; a folder in its place cannot be read.
  liste_.Separateur = 59;
  EXPECT_TRUE(liste_.ChargerFormat(I, (dossier / "absent.FIM").string()));
  EXPECT_EQ(liste_.Separateur, 9);
  liste_.Separateur = 59;
  EXPECT_FALSE(liste_.ChargerFormat(I, dossier.string()));
  EXPECT_EQ(liste_.Separateur, 9);
}

TEST_F(Catalogue, AFailedSaveKeepsTheFormerFileAndAnswersFalse) {
  const std::filesystem::path dossier = DossierEssai("catalogue-sauvegarde");
  const std::string fichier = (dossier / "ancien.FEX").string();
  EcrireFichierEntier(fichier, "[General]\r\nSeparateur=59\r\n");
  liste_.Separateur = 44;
  {
    // No file may grow: the new text cannot be written (a full disk).
    velcor::test::LimiteTailleFichiers limite(0);
    EXPECT_FALSE(liste_.SauverFormat(E, fichier));
  }
  EXPECT_EQ(LireFichierEntier(fichier), "[General]\r\nSeparateur=59\r\n");
  if (::geteuid() != 0) {
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(liste_.SauverFormat(E, fichier));
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_all);
    EXPECT_EQ(LireFichierEntier(fichier), "[General]\r\nSeparateur=59\r\n");
  }
  // Nothing is left beside it, and a save that can write replaces it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier), std::filesystem::directory_iterator()), 1);
  ASSERT_TRUE(liste_.SauverFormat(E, fichier));
  EXPECT_NE(LireFichierEntier(fichier).find("Separateur=44\r\n"), std::string::npos);
}

TEST(FichierIni, NamesCompareWithoutCaseAndTextsKeepTheirBytesAndOrder) {
  TFichierIni ini;
  ini.LireTexte("; note\nhors=1\n[Sect\xC9]\nCl\xE9=caf\xE9\nCLE=1\ncle=2\n[autre]\nx\n[sect\xE9]\nb=3\n");
  EXPECT_EQ(ini.Lire("SECT\xC9", "CL\xC9"), std::optional<std::string>("caf\xE9"));
  EXPECT_EQ(ini.LireEntier("sect\xE9", "cle"), 1);  // the first line of a key
  EXPECT_EQ(ini.LireEntier("sect\xE9", "b"), 3);    // a section opened twice is one
  EXPECT_FALSE(ini.Lire("autre", "x").has_value());
  for (const char* faux : {"", "-", "1.5", "2147483648", " 12a"}) {
    ini.Ecrire("n", "v", faux);
    EXPECT_FALSE(ini.LireEntier("n", "v").has_value()) << faux;
  }
  ini.Ecrire("n", "v", "-2147483648");
  EXPECT_EQ(ini.LireEntier("n", "v"), INT32_MIN);
  TFichierIni ecrit;
  ecrit.EcrireEntier("B", "k", 2);
  ecrit.EcrireBooleen("A", "k", true);
  ecrit.EcrireEntier("b", "K", 7);
  EXPECT_EQ(ecrit.Texte(), "[B]\r\nk=7\r\n[A]\r\nk=1\r\n");
}

TEST(CatalogueRoutines, InstalledRoutinesAreBoundToTheFieldsThatNameThemAndTheRestListed) {
  ASSERT_NE(ListeImportExport, nullptr);
  const std::vector<std::string> avant = ChampsSansRoutine(E);
  // Every field not bound yet is listed by type, number and identifier.
  std::cout << "Fields with no export value yet: " << avant.size() << "\n";
  for (const std::string& s : ChampsSansRoutine(I)) std::cout << "  no reader: " << s << "\n";
  TChampImportExport* numero = ChampParNumero(*ListeImportExport->DonneeParNumero(kDonneeSalles), 1);
  const bool dejaLie = static_cast<bool>(numero->RoutineExport);
  InstallerValeurExport(kDonneeSalles, 1, [](TOrzFichierImportExport&, int32_t, int32_t, int32_t, int32_t, bool&,
                                             std::string& texte, bool&) { texte = "essai"; });
  ASSERT_TRUE(numero->RoutineExport);
  EXPECT_EQ(ChampsSansRoutine(E).size(), avant.size() - (dejaLie ? 0 : 1));
  // Every field that names a reader and every exportable field is listed until its routine is installed.
  TChampImportExport* code = ChampParNumero(*ListeImportExport->DonneeParNumero(kDonneeMatieres), 2);
  if (!code->RoutineImport) {
    EXPECT_NE(std::find(ChampsSansRoutine(I).begin(), ChampsSansRoutine(I).end(), "0/2 ColMatiereCode"),
              ChampsSansRoutine(I).end());
  }
}

TEST(TextesMemorises, TheUserConfigurationCarriesThemAndClearsThemBeforeReading) {
  TexteMemorise1 = "premier \xE9";
  TexteMemorise2 = std::string(300, 'x');
  velcor::platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  const std::string octets(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
  // The two blocks after the thirteen before them: each a size, a length byte and the text.
  size_t p = kTailleEnteteConfiguration;
  for (size_t taille : {7, 64, 4, 4, 256, 64, 6, 36, 2844, 7808, 4428, 604, 6}) p += 4 + taille;
  ASSERT_GE(octets.size(), p + 2 * 260);
  EXPECT_EQ(octets.substr(p, 4), std::string("\x00\x01\x00\x00", 4));
  EXPECT_EQ(octets.substr(p + 4, 11), std::string("\x09premier \xE9\0", 11));
  EXPECT_EQ(static_cast<uint8_t>(octets[p + 264]), 255);

  EffacerTextesMemorises();
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
  EXPECT_EQ(TexteMemorise1, "premier \xE9");
  EXPECT_EQ(TexteMemorise2, std::string(255, 'x'));
  // A configuration too short to hold them leaves them empty, not as they were.
  velcor::platform::TMemoryStream court;
  court.Write(octets.data(), 300);
  court.SetPosition(0);
  LireConfigurationUtilisateur(court);
  EXPECT_EQ(TexteMemorise1, "");
  EXPECT_EQ(TexteMemorise2, "");
}

}  // namespace
}  // namespace velcor::echange

namespace velcor::echange {
namespace {

TEST(OutilCatalogue, ListsTheCatalogueAndPrintsAFormatFilesPositions) {
  const std::string outil = std::string(VELCOR_BINARY_DIR) + "/tools/outil_catalogue";
  int statut = -1;
  const std::string liste = velcor::test::SortieCommande("'" + outil + "'", &statut);
  ASSERT_EQ(statut, 0);
  EXPECT_EQ(std::count(liste.begin(), liste.end(), '\n'), 13 + 249);
  EXPECT_NE(liste.find("5 Cours [I E] "), std::string::npos);
  EXPECT_NE(liste.find("  101 FAMILLE1 [E] genre 7 largeur 10 positions 0 0 FAMILLE1 (groupe)\n"), std::string::npos);

  const std::filesystem::path dossier = DossierEssai("outil-catalogue");
  EcrireFichierEntier(dossier / "f.FEX", "[General]\r\nSeparateur=59\r\n[Groupe0]\r\nCol3_0=2\r\nCol2_0=1\r\nCol4_0=0\r\n");
  const std::string format = velcor::test::SortieCommande("'" + outil + "' --export '" + (dossier / "f.FEX").string() + "'", &statut);
  ASSERT_EQ(statut, 0);
  EXPECT_EQ(format.substr(0, format.find('\n')), "AvecEntete 0 Type 2 Separateur 59 ModeImport 0");
  EXPECT_NE(format.find("0 MATIERE\n  1 2 ColMatiereCode\n  2 3 ColMatiereLibelle\n  3 5 ColMatiereMHJ\n"), std::string::npos)
      << format;
  velcor::test::SortieCommande("'" + outil + "' '" + (dossier / "absent.FEX").string() + "' 2>/dev/null", &statut);
  EXPECT_EQ(statut, 1 << 8);
}

}  // namespace
}  // namespace velcor::echange
