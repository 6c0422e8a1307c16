// The import of subjects, teachers, groups and rooms in the program as main wires it: an empty base
// opened without a server, the supervisor signed in, the catalogue's fields placed on the columns of
// a file of a few lines, and one pass of the data type's importer. Each case of the table gives the
// items already there, the lines, the counts of the pass and what the base holds after it. Then a
// preview that changes nothing, and the commands a pass sends to the test server: none for a line
// that changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "courses/Matieres.h"
#include "data/tables/TypologiesCours.h"
#include "data/tables/Ponderations.h"
#include "courses/RelationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/ModePlacementCours.h"
#include "courses/Cours.h"
#include "data/base/FluxBase.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Civilites.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/LiensParties.h"
#include "data/tables/OutilsCommandesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/SousFamilles.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/ImportLignes.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Flux.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::essai {
namespace {

namespace fs = std::filesystem;
using echange::TImportLignes;

// The literals in these tests are UTF-8, while the import file and the names read back are handled
// as CP1252 bytes. An accented name such as «Lefèvre» goes through here both when it is written to
// the file and when it is looked up, or the two would not compare equal.
std::string Cp(const char* utf8) { return platform::Utf8VersCp1252(utf8); }

// Fixture around one importer and one temporary file. A test fills the base with the helpers,
// calls Importer, then reads the counts in `run.Compteurs` and the records in the global tables.
// Most helpers leave the record they found or made current, so the lines after them depend on call
// order.
class ImportLignesProgramme : public BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    ConnecterSuperviseur();
    echange::ListeImportExport->Reinitialiser();
    // The importer is attached to the catalogue after its reset. The fields that Importer later
    // places are looked up in this same catalogue.
    run.Attacher(*echange::ListeImportExport);
    // The process id keeps two test processes running at once from writing the same file. Within
    // one process the path is the same for each pass, and each pass overwrites it.
    fichier = fs::temp_directory_path() / ("import-lignes-" + std::to_string(::getpid()) + ".txt");
  }
  // Undoes SetUp in reverse order, the base fixture last. The table test also calls this pair by
  // hand between its cases, so both must stand being run several times in one test.
  void TearDown() override {
    fs::remove(fichier);
    echange::ListeImportExport->Reinitialiser();
    DeconnecterSuperviseur();
    BaseProgramme::TearDown();
  }

  // One pass of the data type over `lignes` (";" between cells), the fields named in `champs`
  // placed on columns 1, 2, ...
  void Importer(int32_t numero, const std::vector<std::string>& champs, const std::string& lignes, bool apercu = false,
                uint8_t mode = 0) {
    // The ASSERT checks of this helper leave only the helper when they fail. The calling test goes
    // on and then reads counters that do not come from the pass it asked for, so the first failure
    // reported is the one to look at.
    echange::TDonneeImportExport* donnee = echange::ListeImportExport->DonneeParNumero(numero);
    ASSERT_NE(donnee, nullptr);
    // Position 0 takes a field off the columns. The catalogue outlives a pass, so without this a
    // field placed by an earlier call in the same test would still be tied to a column of the new
    // file.
    echange::ParcourirChamps(*donnee, [](echange::TChampImportExport& champ) {
      echange::FixerPosition(champ, echange::kSensImportation, 0, 0);
      return false;
    });
    // The index in `champs` decides the column, counted from 1. With {"#3", "#4", "#6"}, the third
    // entry gives stoi("6"), so field number 6 is placed on column 3.
    for (size_t i = 0; i < champs.size(); ++i) {
      // "#n" names the field by its number.
      echange::TChampImportExport* champ = champs[i][0] == '#' ? echange::ChampParNumero(*donnee, std::stoi(champs[i].substr(1)))
                                                               : echange::ChampParNom(*donnee, champs[i]);
      ASSERT_NE(champ, nullptr) << champs[i];
      echange::FixerActif(*champ, echange::kSensImportation, true);
      echange::FixerPosition(*champ, echange::kSensImportation, 0, static_cast<int32_t>(i + 1));
    }
    {
      // The inner block closes the stream, so that the whole content is on disk before the
      // importer opens the file. Opening it this way also drops the lines of the previous pass,
      // and an empty `lignes` gives an empty file.
      std::ofstream f(fichier, std::ios::binary);
      f << lignes;
    }
    echange::TOrzFichierImport* c = run.Composant(numero);
    ASSERT_NE(c, nullptr);
    c->FixerNomFichier(fichier.string());
    c->FixerSeparateur(";");
    // No header: the first line of `lignes` is already data and counts in the results.
    c->FixerEntete(false);
    c->FixerSource(0);
    c->Mode = mode;
    // The last argument is the number of columns placed. A pass is expected to end normally even
    // when it refuses lines: refusals show only in `run.Compteurs.NbLignesIgnorees`, never in this
    // result.
    EXPECT_EQ(run.Importer(*donnee, apercu, 0, static_cast<int32_t>(champs.size())), echange::kImportExportTermine);
  }

  // The identifier is written to the current resource, so it must follow the creation directly,
  // which leaves the new teacher current. The checks are EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  static uint32_t Enseignant(const std::string& code, const std::string& nom, const std::string& prenom,
                             const std::string& ident = "") {
    EXPECT_TRUE(CreerRessource(kGenreEnseignant, code, nom, prenom, 0, true)) << nom;
    if (!ident.empty()) EXPECT_TRUE(ModifierIdentifiantRessource(ident));
    return XiNumeroCourant(TableRessources);
  }
  // Works as Enseignant does, on the subjects table. The code comes before the label, whereas the
  // columns of the subject lines have the label before the code.
  static uint32_t Matiere(const std::string& code, const std::string& libelle, const std::string& ident = "") {
    EXPECT_TRUE(CreerMatiere(code, libelle)) << libelle;
    if (!ident.empty()) EXPECT_TRUE(ModifierIdentifiantMatiere(ident));
    return XiNumeroCourant(TableMatieres);
  }
  // For groups, rooms and classes. The new resource stays current, and several tests rely on it by
  // copying `*TableRessources` right after the call.
  static uint32_t AutreRessource(uint8_t genre, const std::string& code, const std::string& nom) {
    EXPECT_TRUE(CreerRessource(genre, code, nom, "", 0, true)) << nom;
    return XiNumeroCourant(TableRessources);
  }
  // The field of the resource of that kind and name (exactly), the resource made current.
  static bool Ressource(uint8_t genre, const std::string& nom) {
    // Stops on the first match and leaves it current for the caller to read. Where two resources
    // of a kind share a name, as the two Martins do, this cannot tell them apart and the tests use
    // ChercherRessourceExacte instead.
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      if (TableRessources->Genre == genre && NomRessourceCourante() == nom) return true;
    return false;
  }
  // Walks the whole table and so moves the current record. Fields of a resource found earlier must
  // be read before this call, as the Martin case does with the e-mail.
  static int32_t NombreDuGenre(uint8_t genre) {
    int32_t n = 0;
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0)) n += TableRessources->Genre == genre;
    return n;
  }
  // The whole base as bytes, so that one string comparison shows whether anything at all has
  // changed, including records a test would not think of checking.
  static std::string Flux() {
    platform::TMemoryStream flux;
    EXPECT_TRUE(EcrireBaseDansFlux(flux));
    return std::string(flux.Octets().begin(), flux.Octets().end());
  }

  // Its counters start again at each pass: after a second import they hold the figures of that
  // import alone. A reference taken to `run.Compteurs` therefore shows the latest pass, not the
  // one that preceded the reference.
  TImportLignes run;
  fs::path fichier;
};

// One row of a test table. `donnee` chooses the importer, and `crees` and `modifies` are the
// counts expected for that kind of item only; items made along the way, such as the subjects of a
// teacher, are not covered by them.
struct Cas {
  const char* nom;
  int32_t donnee;
  std::function<void()> avant;
  std::vector<std::string> champs;
  std::string lignes;
  int32_t crees, modifies, ignorees;
  std::function<void()> apres;
};

// Picks the counter that belongs to the data type of the row. Any type without a case of its own
// reads the room counter, so a new type in the table needs a case here and in Modifies.
int32_t Crees(const echange::TCompteursImport& n, int32_t donnee) {
  switch (donnee) {
    case echange::kDonneeMatieres: return n.NbMatieresCreees;
    case echange::kDonneeEnseignants: return n.NbEnseignantsCrees;
    case echange::kDonneeRegroupements: return n.NbGroupesCrees;
    default: return n.NbSallesCreees;
  }
}
int32_t Modifies(const echange::TCompteursImport& n, int32_t donnee) {
  switch (donnee) {
    case echange::kDonneeMatieres: return n.NbMatieresModifiees;
    case echange::kDonneeEnseignants: return n.NbEnseignantsModifies;
    case echange::kDonneeRegroupements: return n.NbGroupesModifies;
    default: return n.NbSallesModifiees;
  }
}

// Each row runs on a base of its own and sends one small file through the importer. The rows come
// in near pairs, where one cell or one existing item changes the outcome between created, updated
// and ignored.
TEST_F(ImportLignesProgramme, LinesMatchCreateUpdateOrAreIgnored) {
  using namespace echange;
  // This is the order of the cells in the lines, not that of the catalogue: "X1;Math;M2" is
  // identifier X1, label Math, code M2.
  const std::vector<std::string> matieres = {"ColMatiereIdentifiant", "ColMatiereLibelle", "ColMatiereCode"};
  const std::vector<std::string> profs = {"ColProfIdentifiant", "ColProfNom", "ColProfCode", "ColProfPrenom",
                                          "ColProfEmail"};
  const std::vector<Cas> cas = {
      {"a subject by an unknown identifier alone is ignored", kDonneeMatieres, [] {}, matieres, "X9;;\n", 0, 0, 1,
       [] { EXPECT_FALSE(ChercherMatiereParIdentifiant("X9")); }},
      {"with a label it is created with both", kDonneeMatieres, [] {}, matieres, "X9;Latin;\n", 1, 0, 0,
       [] {
         ASSERT_TRUE(ChercherMatiereParIdentifiant("X9"));
         EXPECT_EQ(LibelleMatiereCourante(), "Latin");
       }},
      {"identifier of Maths (M1), label Math, code M2: a conflict", kDonneeMatieres,
       [] { Matiere("M1", "Maths", "X1"); }, matieres, "X1;Math;M2\n", 0, 0, 1,
       [] {
         // X1 leads to the subject M1 Maths, but the label and the code of the line both disagree
         // with it. The line is refused as a whole, so the label must still be the old one.
         ASSERT_TRUE(ChercherMatiereParIdentifiant("X1"));
         EXPECT_EQ(LibelleMatiereCourante(), "Maths");
       }},
      {"identifier of Maths (M1), label Math without code: relabelled", kDonneeMatieres,
       [] { Matiere("M1", "Maths", "X1"); }, matieres, "X1;Math;\n", 0, 1, 0,
       [] {
         ASSERT_TRUE(ChercherMatiereParIdentifiant("X1"));
         EXPECT_EQ(LibelleMatiereCourante(), "Math");
         // The empty code cell neither blocks the match nor erases the code: only the label was
         // replaced.
         EXPECT_EQ(CodeMatiereCourante(), "M1");
       }},
      {"ANGLAIS without code matches neither Anglais A1 nor A2", kDonneeMatieres,
       [] {
         Matiere("A1", "Anglais");
         Matiere("A2", "Anglais");
       },
       matieres, ";ANGLAIS;\n", 1, 0, 0,
       [] {
         EXPECT_TRUE(ChercherMatiereParCodeEtLibelle("", "ANGLAIS"));
         // The count ignores case: the two «Anglais» made before the pass and the new «ANGLAIS»
         // give 3. The line above finds the new one by its empty code.
         EXPECT_EQ(CompterMatieresMemeLibelle("anglais"), 3);
       }},
      {"an identifier alone against a teacher with code and first name: two differences", kDonneeEnseignants,
       [] { Enseignant("DU", "Dupont", "Jean", "P1"); }, profs, "P1;;;;x@y.fr\n", 0, 0, 1,
       [] {
         ASSERT_TRUE(Ressource(kGenreEnseignant, "Dupont"));
         // The e-mail was the only new value in the line. Its absence shows that a refused line is
         // not applied in part.
         EXPECT_EQ(LireChaineCourte(TableRessources->Enseignant.Email, kLongueurEmail), "");
       }},
      {"Martin with the code MA updates Anne, not Paul", kDonneeEnseignants,
       [] {
         // Paul is created first, so a search by name alone that stops at the first Martin would
         // land on him. Only the code of the line leads to Anne.
         Enseignant("MP", "Martin", "Paul");
         Enseignant("MA", "Martin", "Anne");
       },
       profs, ";Martin;MA;;anne@lycee.fr\n", 0, 1, 0,
       [] {
         // Searching with the first name too shows that the empty first name cell left «Anne» in
         // place.
         ASSERT_TRUE(ChercherRessourceExacte(kGenreEnseignant, "MA", "Martin", "Anne"));
         EXPECT_EQ(LireChaineCourte(TableRessources->Enseignant.Email, kLongueurEmail), "anne@lycee.fr");
         EXPECT_EQ(NombreDuGenre(kGenreEnseignant), 2);
       }},
      {"Martin without code or first name is a new teacher", kDonneeEnseignants,
       [] {
         Enseignant("MP", "Martin", "Paul");
         Enseignant("MA", "Martin", "Anne");
       },
       profs, ";Martin;;;\n", 1, 0, 0, [] { EXPECT_EQ(NombreDuGenre(kGenreEnseignant), 3); }},
      {"Martin Paul without code updates Paul", kDonneeEnseignants,
       [] {
         Enseignant("MP", "Martin", "Paul");
         Enseignant("MA", "Martin", "Anne");
       },
       profs, ";Martin;;Paul;paul@lycee.fr\n", 0, 1, 0,
       [] {
         // Here the first name decides between the two Martins, and finding him under MP shows
         // that the empty code cell did not clear his code.
         ASSERT_TRUE(ChercherRessourceExacte(kGenreEnseignant, "MP", "Martin", "Paul"));
         EXPECT_EQ(LireChaineCourte(TableRessources->Enseignant.Email, kLongueurEmail), "paul@lycee.fr");
       }},
      {"a group line with head count 0 keeps the head count", kDonneeRegroupements,
       [] {
         AutreRessource(kGenreGroupe, "G", "Germanistes");
         TypeRessource r = *TableRessources;
         // A value other than 0, so that a 0 taken from the file would be noticed. The record is
         // copied, changed and written back while the group is still the current resource.
         r.EffectifSaisi = 12;
         EXPECT_TRUE(ModifierRessource(r));
       },
       {"ColGroupeNom", "ColGroupeCode", "ColGroupeEffSaisi", "ColGroupeIdentifiant"}, "Germanistes;G;0;GR7\n", 0, 1,
       0,
       [] {
         ASSERT_TRUE(Ressource(kGenreGroupe, "Germanistes"));
         EXPECT_EQ(TableRessources->EffectifSaisi, 12);
         // The identifier is the change that makes the line count as an update, and it shows that
         // the line was applied although its head count was passed over.
         EXPECT_EQ(LireChaineCourte(TableRessources->Identifiant, kLongueurIdentifiant), "GR7");
       }},
      {"rooms without a number column: 1 when created, kept when updated", kDonneeSalles,
       [] {
         AutreRessource(kGenreSalle, "S1", "Labo");
         TypeRessource r = *TableRessources;
         // 3 differs from the 1 given to a new room, so a default wrongly applied to an update
         // would show.
         r.Salle.NombreSalles = 3;
         EXPECT_TRUE(ModifierRessource(r));
       },
       {"ColSalleNom", "ColSalleCode", "ColSalleEff"}, "Labo;S1;24\nGymnase;S2;\n", 1, 1, 0,
       [] {
         ASSERT_TRUE(Ressource(kGenreSalle, "Labo"));
         EXPECT_EQ(TableRessources->Salle.NombreSalles, 3);
         EXPECT_EQ(TableRessources->EffectifSaisi, 24);
         ASSERT_TRUE(Ressource(kGenreSalle, "Gymnase"));
         EXPECT_EQ(TableRessources->Salle.NombreSalles, 1);
       }},
      {"a line without name nor identifier is refused", kDonneeSalles, [] {},
       {"ColSalleNom", "ColSalleCode", "ColSalleEff"}, ";S3;10\n", 0, 0, 1,
       [] { EXPECT_EQ(NombreDuGenre(kGenreSalle), 0); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The test framework has already run SetUp once, so the loop starts by undoing it. The calls
    // stay paired: the last SetUp of the loop is undone by the framework's own TearDown. Each row
    // thus gets an empty base and a catalogue with no field left placed.
    TearDown();
    SetUp();
    ASSERT_TRUE(CreerMatieresParDefaut());
    c.avant();
    // An ASSERT failing in `avant`, `apres` or the import leaves only that function, so the
    // remaining rows still run, each named by the trace set above.
    Importer(c.donnee, c.champs, c.lignes);
    EXPECT_EQ(Crees(run.Compteurs, c.donnee), c.crees);
    EXPECT_EQ(Modifies(run.Compteurs, c.donnee), c.modifies);
    EXPECT_EQ(run.Compteurs.NbLignesIgnorees, c.ignorees);
    c.apres();
  }
}

TEST_F(ImportLignesProgramme, TeachersSubjectsListsAndFamilies) {
  ASSERT_TRUE(CreerMatieresParDefaut());
  // The quotes keep the semicolons inside one cell. The subject cell splits at ";" and at "+" into
  // Maths, Physique and Chimie, and the code cell ";PH;" splits into an empty code, PH and an
  // empty code. The two lists pair up by position, which gives PH to Physique alone.
  Importer(echange::kDonneeEnseignants,
           {"ColProfNom", "ColProfMatiere", "ColProfCodeMatiere", "ColProfFamille", "ColProfCivilite"},
           Cp("Durand;\"Maths; Physique+Chimie\";\";PH;\";Sciences;Mme\nLefèvre;Maths;;<Sciences>;Mme\n"));
  const echange::TCompteursImport& n = run.Compteurs;
  EXPECT_EQ(n.NbEnseignantsCrees, 2);
  EXPECT_EQ(n.NbMatieresCreees, 3) << "Maths, Physique (PH) and Chimie, each once";
  // Both lines carry «Mme»; the second finds the title made by the first.
  EXPECT_EQ(n.NbCivilitesCreees, 1);
  EXPECT_EQ(n.NbFamillesCreees, 2) << "the default family and Sciences";
  EXPECT_EQ(n.NbSousFamillesCreees, 1);
  ASSERT_TRUE(ChercherMatiereParCodeEtLibelle("PH", "Physique"));
  EXPECT_TRUE(ChercherMatiereParCodeEtLibelle("", "Chimie"));
  ASSERT_TRUE(ChercherMatiereParCodeEtLibelle("", "Maths"));
  const uint32_t maths = XiNumeroCourant(TableMatieres);
  ASSERT_TRUE(Ressource(kGenreEnseignant, "Durand"));
  // Kept as a number because the search for Lefèvre moves the current resource.
  const uint32_t durand = XiNumeroCourant(TableRessources);
  EXPECT_EQ(NomCivilite(TableRessources->Enseignant.Civilite), "Mme");
  // «Sciences» without brackets is taken as a sub-family, and its family is the default one, whose
  // name is a translated text and so is looked up by its key.
  ASSERT_TRUE(ChercherFamille(kFamilleEnseignants, TraduireCle("EcrImportFamilleNonDesigne")));
  const uint32_t sousFamille = SousFamilleDeLElement(XiNumeroCourant(TableFamilles), durand);
  EXPECT_EQ(NomSousFamille(sousFamille), "Sciences");
  EXPECT_TRUE(RelationMatiereRessourceExiste(maths, durand));
  ASSERT_TRUE(Ressource(kGenreEnseignant, Cp("Lefèvre")));
  const uint32_t lefevre = XiNumeroCourant(TableRessources);
  EXPECT_TRUE(RelationMatiereRessourceExiste(maths, lefevre)) << "the subject found, not created again";
  // In «<Sciences>» the brackets name a family with nothing after them: the family is made, but
  // there is no sub-family to put the teacher in, hence the 0 below.
  ASSERT_TRUE(ChercherFamille(kFamilleEnseignants, "Sciences"));
  EXPECT_EQ(SousFamilleDeLElement(XiNumeroCourant(TableFamilles), lefevre), 0u) << "«<Sciences>» attaches nothing";
}

TEST_F(ImportLignesProgramme, AnUnchangedFileSendsNothingAndAPreviewChangesNothing) {
  ASSERT_TRUE(CreerMatieresParDefaut());
  const std::vector<std::string> champs = {"ColProfIdentifiant", "ColProfNom", "ColProfCode", "ColProfPrenom",
                                           "ColProfEmail", "ColProfMatiere", "ColProfFamille"};
  const std::string lignes = "P1;Dupont;DU;Jean;jean@lycee.fr;Maths;Lettres\nP2;Durand;DA;Anne;;Maths;Lettres\n";
  // This first pass creates both teachers, their subject and their family, so that the same lines
  // can later be read again as unchanged.
  Importer(echange::kDonneeEnseignants, champs, lignes);
  EXPECT_EQ(run.Compteurs.NbEnseignantsCrees, 2);
  // Taken after the creating pass and before the preview, whose line differs from the base by the
  // e-mail only.
  const std::string avant = Flux();
  Importer(echange::kDonneeEnseignants, champs, "P1;Dupont;DU;Jean;autre@lycee.fr;Maths;Lettres\n", true);
  EXPECT_EQ(Flux(), avant) << "a preview changes nothing";
  EXPECT_EQ(run.Compteurs.NbEnseignantsModifies, 0);

  // Called after the creating pass, so `requetes` holds only the commands of the two passes below.
  // The first must leave it empty, which lets the second be checked as exactly one command.
  VersLePair();
  Importer(echange::kDonneeEnseignants, champs, lignes);
  EXPECT_EQ(run.Compteurs.NbEnseignantsModifies, 0);
  // A line that matches and changes nothing is neither an update nor an ignored line: it appears
  // in none of these counts.
  EXPECT_EQ(run.Compteurs.NbLignesIgnorees, 0);
  EXPECT_TRUE(requetes.empty()) << requetes.size() << " commands for lines that change nothing";
  Importer(echange::kDonneeEnseignants, champs, "P1;Dupont;DU;Jean;autre@lycee.fr;Maths;Lettres\n");
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].commande, commandes_ressources::CM_MODIFIER_RESSOURCE);
  // The command carries the whole stored record, even though one e-mail changed.
  EXPECT_EQ(requetes[0].payload.size(), static_cast<size_t>(kTailleRessourceStockee));
}

TEST_F(ImportLignesProgramme, RoomsKeepTheirOwnerWhenTheColumnIsNotRead) {
  ASSERT_TRUE(CreerMatieresParDefaut());
  AutreRessource(kGenreSalle, "S1", "Labo");
  TypeRessource r = *TableRessources;
  // «ZZZ» is written straight into the record, a value found nowhere in the files below, so that a
  // later reading of it can only come from here.
  EcrireChaineCourte(r.Proprietaire, kLongueurProprietaire, "ZZZ");
  ASSERT_TRUE(ModifierRessource(r));
  const std::vector<std::string> champs = {"ColSalleNom", "ColSalleCode", "ColSalleAcces", "ColSalleEff"};
  // An administrator of the profile: the column is read, an unknown code replaced by his own.
  Importer(echange::kDonneeSalles, champs, "Atelier;S2;XYZ;12\n");
  ASSERT_TRUE(Ressource(kGenreSalle, "Atelier"));
  EXPECT_EQ(LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire), reseau::kCodeSuperviseur);
  // Out of the profile the column is not read: the new room is the user's, the existing one keeps its owner.
  reseau::IdentProfilServeurCourant = 0;
  // Both lines carry the owner ABC, which must end up nowhere: Labo exists and Cave is new, so one
  // pass covers both outcomes.
  Importer(echange::kDonneeSalles, champs, "Labo;S1;ABC;31\nCave;S3;ABC;5\n");
  EXPECT_EQ(run.Compteurs.NbSallesCreees, 1);
  EXPECT_EQ(run.Compteurs.NbSallesModifiees, 1);
  ASSERT_TRUE(Ressource(kGenreSalle, "Labo"));
  EXPECT_EQ(LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire), "ZZZ");
  // The new head count proves that the line was written, so the owner was kept during a real
  // update and not because the line was skipped.
  EXPECT_EQ(TableRessources->EffectifSaisi, 31);
  ASSERT_TRUE(Ressource(kGenreSalle, "Cave"));
  EXPECT_EQ(LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire), reseau::kCodeSuperviseur);
}

// Classes and their parts: a part of a partition with its codes creates its class and partition; an
// option needs the class's partition without name; a class text alone updates the class by its code.
TEST_F(ImportLignesProgramme, ClassesPartsAndOptions) {
  ASSERT_TRUE(CreerMatieresParDefaut());
  const std::vector<std::string> champs = {"ColClasseNom", "ColClasseCode", "ColClasseEffSaisi"};
  // The name cell and the code cell have the same nesting and are read level by level: class T1
  // with code T1C, partition Groupes with code GR, part G1 with code G1C. The head count 12
  // belongs to the innermost element, the part.
  Importer(echange::kDonneeDiplomes, champs, "<T1><Groupes>G1;<T1C><GR>G1C;12\n");
  EXPECT_EQ(run.Compteurs.NbClassesCreees, 1);
  EXPECT_EQ(run.Compteurs.NbPartitionsCreees, 1);
  EXPECT_EQ(run.Compteurs.NbTDCrees, 1);
  ASSERT_TRUE(Ressource(kGenreClasse, "T1"));
  EXPECT_EQ(CodeRessourceCourante(), "T1C");
  const uint32_t t1 = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(Ressource(kGenreTD, "G1"));
  EXPECT_EQ(CodeRessourceCourante(), "G1C");
  EXPECT_EQ(TableRessources->EffectifSaisi, 12);
  // The part holds the number of its partition, so this follows the link from G1 to «Groupes»
  // instead of only checking that such a partition exists.
  EXPECT_EQ(LireNomPartition(static_cast<int32_t>(TableRessources->NumeroPartition)), "Groupes");

  // An option goes to the class's partition without name (made with the class); «<T1>» names none.
  ASSERT_NE(PartitionOptionsDeClasse(t1), 0u);
  // Three lines, one outcome each: the first makes the option Latin, the second names no option
  // and adds nothing to the counts, and the third updates the class, giving the single modified
  // class and the head count 30.
  Importer(echange::kDonneeDiplomes, champs, "<T1>Latin;<T1C>;\n<T1>;;\nT1;T1C;30\n");
  EXPECT_EQ(run.Compteurs.NbOptionsCreees, 1);
  EXPECT_TRUE(Ressource(kGenreOption, "Latin"));
  EXPECT_EQ(run.Compteurs.NbClassesCreees, 0);
  EXPECT_EQ(run.Compteurs.NbClassesModifiees, 1);
  ASSERT_TRUE(Ressource(kGenreClasse, "T1"));
  EXPECT_EQ(TableRessources->EffectifSaisi, 30);
}

// The student of that name and first name (exactly), made current.
bool Eleve(const std::string& nom, const std::string& prenom) { return ChercherEleveNomPrenomExact(nom, prenom); }

// Students: matched by identifier, name, first name and birth date; the memberships of every element
// of the list that results; «f» and «o» as «F» and «O»; a national number held by another student
// left out and counted; an update without the sex column keeps the student's.
TEST_F(ImportLignesProgramme, StudentsAndTheirMemberships) {
  using namespace echange;
  ASSERT_TRUE(CreerMatieresParDefaut());
  // The class exists before the pass, without a code, so the memberships below must find it by
  // name. Only the part G1 and its partition are left for the import to create.
  AutreRessource(kGenreClasse, "", "T1");
  // The class and identifier columns hold lists that pair up by position. For Jules "T1;" and
  // ";ZZ" give two elements: the class named T1, then an element without name whose identifier is
  // ZZ.
  const std::vector<std::string> champs = {"ColEleveIdentifiant", "ColEleveNom", "ColElevePrenom", "ColEleveNaissance",
                                           "ColEleveSexe", "Redoublant", "ColEleveClasse", "IdentDiplome",
                                           "ColEleveNoNation"};
  Importer(kDonneeEleves, champs,
           Cp("E1;Dupont;Lina;01/02/2008;f;o;\"T1; <T1><Groupes>G1\";;N1\n"
              "E2;Petit;Jules;03/04/2009;F;N;\"T1;\";\";ZZ\";N1\n"
              ";Martin;Paul;;M;;;;\n"));
  const TCompteursImport& n = run.Compteurs;
  EXPECT_EQ(n.NbElevesCrees, 3);
  EXPECT_EQ(n.NbNumerosNationauxIgnores, 1) << "N1 is Lina's";
  EXPECT_EQ(n.NbTDCrees, 1);
  EXPECT_EQ(n.NbPartitionsCreees, 1);
  ASSERT_TRUE(ChercherEleveParIdentifiant("E1"));
  // Kept for the membership checks and for the last row of the table below, which captures it to
  // return to her by number.
  const uint32_t lina = XiNumeroCourant(TableEleves);
  EXPECT_EQ(TableEleves->Sexe, 1) << "«f» is female";
  EXPECT_EQ(TableEleves->Redoublant, 1) << "«o» is repeating";
  EXPECT_EQ(LireChaineCourte(TableEleves->NumeroNational, 16), "N1");
  ASSERT_TRUE(Ressource(kGenreClasse, "T1"));
  const uint32_t t1 = XiNumeroCourant(TableRessources);
  EXPECT_TRUE(EstEleveDeLaClasse(lina, t1));
  ASSERT_TRUE(Ressource(kGenreTD, "G1"));
  EXPECT_TRUE(EstEleveDeLaPartie(lina, XiNumeroCourant(TableRessources)));
  // Jules: his list's last element (an identifier nobody holds) fails, T1 is still written.
  ASSERT_TRUE(ChercherEleveParIdentifiant("E2"));
  // His line also carried N1, already taken by the line before. He is still created, with the
  // number left empty.
  EXPECT_EQ(LireChaineCourte(TableEleves->NumeroNational, 16), "");
  EXPECT_TRUE(EstEleveDeLaClasse(XiNumeroCourant(TableEleves), t1));

  // Durand Léa born on two dates.
  ASSERT_TRUE(CreerEleve("Durand", Cp("Léa"), 39498));
  ASSERT_TRUE(CreerEleve("Durand", Cp("Léa"), 39900));
  const std::vector<std::string> nomDate = {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "EMail"};
  // These rows share one base and follow one another on the students made above. The loop uses no
  // `avant`, which is why it is empty in each of them.
  const std::vector<Cas> cas = {
      {"an identifier alone, first name and birth date differing: ignored", kDonneeEleves, [] {},
       {"ColEleveIdentifiant", "ColEleveNom"}, "E1;\n", 0, 0, 1, [] {}},
      {"Durand Léa with one of her dates updates her", kDonneeEleves, [] {}, nomDate,
       Cp("Durand;Léa;20/02/2008;lea@lycee.fr\n"), 0, 1, 0,
       [] {
         ASSERT_TRUE(ChercherEleveExact("Durand", Cp("Léa"), 39498));
         EXPECT_EQ(LireChaineCourte(TableEleves->Email, 60), "lea@lycee.fr");
       }},
      {"with another date both match by name and first name: ignored", kDonneeEleves, [] {}, nomDate,
       Cp("Durand;Léa;05/06/2010;x@y.fr\n"), 0, 0, 1, [] {}},
      {"without the sex column an update keeps her female", kDonneeEleves, [] {},
       {"ColEleveIdentifiant", "ColEleveNom", "ColElevePrenom", "EMail"}, Cp("E1;Dupont;Lina;e1@lycee.fr\n"), 0, 1, 0,
       [lina] {
         ASSERT_TRUE(XiAllerA(TableEleves, lina));
         // The value 1 was set by the «f» of the first import. No column of this row carries the
         // sex, so a default written by the update would show here.
         EXPECT_EQ(TableEleves->Sexe, 1);
         EXPECT_EQ(LireChaineCourte(TableEleves->Email, 60), "e1@lycee.fr");
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Importer(c.donnee, c.champs, c.lignes);
    EXPECT_EQ(run.Compteurs.NbElevesCrees, c.crees);
    EXPECT_EQ(run.Compteurs.NbElevesModifies, c.modifies);
    EXPECT_EQ(run.Compteurs.NbLignesIgnorees, c.ignorees);
    c.apres();
  }
}

// Links between parts: created in the class of the line with its partitions and parts; in mode 1
// the links of a class are deleted once, before its first line (T1, T2, then T1 again); in mode 2 a
// file without a line to apply leaves every link; parts of two classes are not linked.
TEST_F(ImportLignesProgramme, LinksBetweenPartsByMode) {
  using namespace echange;
  ASSERT_TRUE(CreerMatieresParDefaut());
  // Class, first partition, first part, second partition, second part; then the part identifiers.
  const std::vector<std::string> champs = {"#3", "#4", "#6", "#7", "#9", "#11", "#12"};
  // Finds a part by class and name together, since T1 and T2 both have a G1 and a D1. The class
  // number is kept first because the scan moves the current resource. The part found stays
  // current; 0 means there is none.
  const auto partie = [this](const std::string& classe, const std::string& nom) {
    EXPECT_TRUE(Ressource(kGenreClasse, classe));
    const uint32_t c = XiNumeroCourant(TableRessources);
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      if (TableRessources->Genre == kGenreTD && NomRessourceCourante() == nom && RessourceDeRattachementDe(XiNumeroCourant(TableRessources)) == c)
        return XiNumeroCourant(TableRessources);
    // Written 0u because a lambda with a deduced return type needs all its returns to have the
    // same type.
    return 0u;
  };
  // Nothing but the default subjects exists yet, so this one line has to make the class, the two
  // partitions, the two parts and the link.
  Importer(kDonneeLiensParties, champs, "T1;Groupes;G1;Demi;D1;;\n");
  EXPECT_EQ(run.Compteurs.NbLiensCrees, 1);
  EXPECT_EQ(run.Compteurs.NbClassesCreees, 1);
  EXPECT_EQ(run.Compteurs.NbPartitionsCreees, 2);
  EXPECT_EQ(run.Compteurs.NbTDCrees, 2);
  EXPECT_TRUE(PartiesLiees(partie("T1", "G1"), partie("T1", "D1")));

  const std::string avant = Flux();
  // Two ways for a file to bring nothing to apply: no line at all, then a line that is refused.
  // The comparison of the whole base also shows that the refused line created none of the items it
  // names.
  Importer(kDonneeLiensParties, champs, "", false, 2);
  Importer(kDonneeLiensParties, champs, ";Groupes;;Demi;D1;;\n", false, 2);
  EXPECT_EQ(run.Compteurs.NbLignesIgnorees, 1) << "refused: no class, no first part";
  EXPECT_EQ(Flux(), avant) << "no line applied: the links stay";

  // T1 starts with the link G1-D1. Its first line clears that and makes G1-D2; T2 then gets its
  // own link; the third line returns to T1 and adds G2-D1. If T1 were cleared again there, G1-D2
  // would be lost.
  Importer(kDonneeLiensParties, champs, "T1;Groupes;G1;Demi;D2;;\nT2;Groupes;G1;Demi;D1;;\nT1;Groupes;G2;Demi;D1;;\n",
           false, 1);
  EXPECT_EQ(run.Compteurs.NbLiensCrees, 3);
  EXPECT_FALSE(PartiesLiees(partie("T1", "G1"), partie("T1", "D1"))) << "T1's links cleared before its first line";
  EXPECT_TRUE(PartiesLiees(partie("T1", "G1"), partie("T1", "D2"))) << "and kept after its second block";
  EXPECT_TRUE(PartiesLiees(partie("T1", "G2"), partie("T1", "D1")));
  EXPECT_TRUE(PartiesLiees(partie("T2", "G1"), partie("T2", "D1")));

  // The first part by its identifier in T1, the second named in T2: made there, linked with nothing.
  ASSERT_TRUE(XiAllerA(TableRessources, partie("T1", "G2")));
  ASSERT_TRUE(ModifierIdentifiantRessource("G2T1"));
  // The first partition and part cells are empty and the identifier G2T1 stands in for them, but
  // it belongs to a part of T1 while the line is for T2. D9 is made in T2, no link follows, and
  // the line is still not counted as ignored.
  Importer(kDonneeLiensParties, champs, "T2;;;Demi;D9;G2T1;\n");
  EXPECT_EQ(run.Compteurs.NbLiensCrees, 0);
  EXPECT_EQ(run.Compteurs.NbLignesIgnorees, 0);
  EXPECT_EQ(run.Compteurs.NbTDCrees, 1);
  EXPECT_NE(partie("T2", "D9"), 0u);
}

// Courses: one per line with its subject, weeks and sessions, typology, weightings and resources.
TEST_F(ImportLignesProgramme, CoursesWithTheirWeeksSessionsAndResources) {
  using namespace echange;
  ASSERT_TRUE(CreerMatieresParDefaut());
  ASSERT_TRUE(CreerTypologiesCoursParDefaut());
  ASSERT_TRUE(CreerPonderationsParDefaut());
  SemainesConsiderees = TypeDomaineHebdomadaire();
  // Weeks 1 to 30 are what a course receives when its line gives no weeks, which the last check of
  // this test reads back.
  SemainesConsiderees.Inclure(1, 30);
  // Subject, subject identifier, week numbers, sessions, typology, teacher, class, room.
  const std::vector<std::string> champs = {"#6", "#32", "#37", "#9", "#4", "#28", "#14", "#15"};
  // Goes to the course at that rank, counted from 0 in the order of the table. EXPECT_LT does not
  // stop the lambda, so the test after it is what prevents reading past the end of the list.
  const auto cours = [](int rang) {
    std::vector<uint32_t> numeros;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) numeros.push_back(XiNumeroCourant(TableCours));
    EXPECT_LT(static_cast<size_t>(rang), numeros.size());
    if (static_cast<size_t>(rang) < numeros.size()) XiAllerA(TableCours, numeros[static_cast<size_t>(rang)]);
  };
  // Taken before the import because the base already holds the default weightings; only the
  // difference can be compared with the counter.
  const int32_t ponderations = XiNombre(TablePonderations);
  Importer(kDonneeCours, champs,
           Cp("Maths;;1..5,8;;;Dupont;;\n"
              "Maths;;1..5;3;;;T1;\n"
              "Maths;;1..5;10;") + TexteTypologieParDefaut() + ";;;Labo\n" +
               ";X9;;;;Dupont;;\n"
               "Maths;;;;;Dupont;;\n"
               "Maths;;;;;;;\n");
  const TCompteursImport& n = run.Compteurs;
  EXPECT_EQ(n.NbCoursCrees, 4);
  EXPECT_EQ(n.NbLignesIgnorees, 2) << "an identifier nobody holds without label; no resource";
  EXPECT_EQ(n.NbMatieresCreees, 1);
  EXPECT_EQ(n.NbEnseignantsCrees, 1) << "Dupont once";
  EXPECT_EQ(n.NbClassesCreees, 1);
  EXPECT_EQ(n.NbSallesCreees, 1);
  EXPECT_EQ(n.NbTypologiesCreees, 0) << "the default typology's name in another case is «Cours»";
  EXPECT_EQ(XiNombre(TablePonderations), ponderations + n.NbPonderationsCreees);
  EXPECT_LE(n.NbPonderationsCreees, 1) << "36000 found or created once";
  cours(0);
  EXPECT_EQ(TMethodesDomaine::EnTexte(TableCours->DomaineSemaines), "[1..5,8]");
  // Weeks 1 to 5 make five and week 8 one more. The line gives no number of sessions, so there is
  // one per week and the course is not mobile.
  EXPECT_EQ(TableCours->NombreSemaines, 6u);
  EXPECT_EQ(TableCours->Mobile, 0);
  ASSERT_TRUE(Ressource(kGenreEnseignant, "Dupont"));
  EXPECT_TRUE(AllerARelationRessourceCours(XiNumeroCourant(TableCours), XiNumeroCourant(TableRessources), 1));
  cours(1);
  // This field holds the number of sessions asked for, not the number of weeks open to the course:
  // 3 here, and 10 for the next course, both over weeks 1 to 5.
  EXPECT_EQ(TableCours->NombreSemaines, 3u);
  EXPECT_EQ(TableCours->Mobile, 1) << "3 sessions over 5 weeks differ";
  cours(2);
  EXPECT_EQ(TableCours->NombreSemaines, 10u);
  EXPECT_EQ(ModeMobiliteCoursCourant(), 2) << "more sessions than weeks: mobile, then cumulable";
  EXPECT_EQ(NomTypologieCourante().empty(), false);
  cours(3);
  EXPECT_EQ(TMethodesDomaine::EnTexte(TableCours->DomaineSemaines), "[1..30]") << "no week column: the weeks considered";
}

// Curricula and modules: the cases of a line, a contribution of the typology «td» written as TD,
// and the same contribution again sending nothing.
TEST_F(ImportLignesProgramme, CurriculaModulesAndContributions) {
  using namespace echange;
  ASSERT_TRUE(CreerMatieresParDefaut());
  ASSERT_TRUE(CreerTypologiesCoursParDefaut());
  // Makes sure a typology is there to be found before the import, whether the table is empty or
  // the search fails.
  if (XiNombre(TableTypologiesCours) == 0 || !ChercherTypologieCours()) ASSERT_TRUE(CreerTypologieCours("Cours", 1));
  // Curriculum, module, subject label, type, hours.
  const std::vector<std::string> champs = {"#9", "#2", "#4", "#6", "#7"};
  // The four lines cover a module within a curriculum, a curriculum with a subject and no module,
  // a contribution with nothing to attach it to, which is refused, and a contribution to the
  // module M1 made by the first line.
  Importer(kDonneeModules, champs, "C1;M1;;;\nC2;;Maths;;\n;;Maths;td;2h00\n;M1;Maths;td;2h00\n");
  const TCompteursImport& n = run.Compteurs;
  EXPECT_EQ(n.NbCursusCrees, 2) << "C1 with M1 in it, C2 alone";
  EXPECT_EQ(n.NbModulesCrees, 1);
  EXPECT_EQ(n.CursusMisAJour.size(), 1u);
  EXPECT_EQ(n.ModulesMisAJour.size(), 1u);
  EXPECT_EQ(n.NbLignesIgnorees, 1) << "a subject and a type without names";
  EXPECT_EQ(n.NbMatieresCreees, 1);
  ASSERT_TRUE(ChercherModuleParLibelle("M1"));
  const uint32_t m1 = XiNumeroCourant(TableModules);
  ASSERT_TRUE(ChercherMatiereParCodeEtLibelle("", "Maths"));
  const uint32_t maths = XiNumeroCourant(TableMatieres);
  uint32_t td = 0;
  // The name is compared with its capitals, while the line wrote «td». The number stays 0 if no
  // typology has that name, and the check after the loop stops the test there.
  for (bool b = XiPremier(TableTypologiesCours, 0); b; b = XiSuivant(TableTypologiesCours, 0))
    if (NomTypologieCourante() == "TD") td = XiNumeroCourant(TableTypologiesCours);
  ASSERT_NE(td, 0u);
  // A contribution is found by its kind, the module, the subject and the typology together, so the
  // three numbers are gathered first.
  ASSERT_TRUE(ChercherApportMatiere(kGenreApportModule, m1, maths, td));
  EXPECT_EQ(TableApportsMatieres->Heures, 200) << "two hours in hundredths";
  // Repeats the last line of the first import alone. The list of updated modules held M1 then and
  // must be empty now, since the stored hours already equal those of the line.
  Importer(kDonneeModules, champs, ";M1;Maths;td;2h00\n");
  EXPECT_EQ(run.Compteurs.ModulesMisAJour.size(), 0u) << "the same contribution is not sent again";
}

}  // namespace
}  // namespace velcor::essai
