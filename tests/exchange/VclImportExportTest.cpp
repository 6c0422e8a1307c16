// The importer and the exporter of text: the lines, fields, limits, counts and codes of a run as
// a table of cases; awkward values written, read by Python's csv module and read back unchanged;
// the text, clipboard and dBASE destinations; failed writes leaving the former file.

#include "exchange/VclImportExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exchange/PressePapier.h"
#include "platform/core/CalendrierFrancais.h"
#include "tests/exchange/OutilsEchange.h"

namespace velcor::echange {
namespace {

namespace fs = std::filesystem;
using velcor::test::DossierEssai;
using velcor::test::EcrireFichierEntier;
using velcor::test::LireFichierEntier;

// A clipboard in memory. An empty optional stands for a clipboard without text, which is distinct
// here from one that holds an empty string.
class PressePapierEssai : public IPressePapier {
 public:
  std::optional<std::string> texte;
  bool ecrit = false;
  std::optional<std::string> LireTexte() override { return texte; }
  bool EcrireTexte(const std::string& t) override {
    texte = t;
    ecrit = true;
    return true;
  }
};

// ---------------------------------------------------------------------------------------------
// Import.

struct CasImport {
  // One run of the importer: the file's bytes, the settings, then the journal and the error code
  // expected. The defaults describe a two-column file separated by ";", so a case names just what
  // differs.
  const char* nom;
  std::string contenu;
  std::string separateur = ";";
  int colonnes = 2;
  bool entete = false;
  // The cases expect the column-count event with 0 and not with 1, where lines of any length go
  // straight to the columns.
  uint8_t visualisation = 1;
  // 0 sets no limit.
  int limite = 0;
  // The run as its events and routine calls tell it: D start, [ a line, n=field, ] its end,
  // E the column-count event, Un=field an undefined column, F the end. A field "stop" clears the
  // continue flag; the column-count event clears it on a line of "!" fields.
  std::string attendu;
  int code = 0;
};

// Spells line breaks as \r and \n, so that a value holding them stays readable in a one-line
// journal and CR can be told from LF.
std::string Visible(const std::string& t) {
  std::string v;
  for (const char c : t) v += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  return v;
}

// Sets up the columns, options and events of a case, runs the import and returns its journal. The
// caller chooses the source beforehand, file or clipboard. Former columns are removed first, so
// one object can serve several calls. The events refer to the local journal and to c: after the
// return they dangle, and the object must not run again without passing through here.
std::string Importer(TOrzFichierImport& import, const CasImport& c) {
  std::string journal;
  import.SupprimerColonnes();
  // Column numbers start at 1, as do those the routine receives.
  for (int i = 1; i <= c.colonnes; ++i)
    import.AjouterColonne("C" + std::to_string(i), kGenreTexte, 10, 0,
                          [&journal](TOrzFichierImportExport&, int32_t n, int32_t, int32_t, int32_t, bool& continuer,
                                     std::string& texte, bool&) {
                            journal += " " + std::to_string(n) + "=" + Visible(texte);
                            if (texte == "stop") continuer = false;
                          });
  import.FixerSeparateur(c.separateur);
  import.FixerEntete(c.entete);
  import.FixerVisualisation(c.visualisation);
  std::string derniereLigne;
  import.SurDebutImport = [&](TOrzFichierImportExport&, velcor::platform::TStream* flux) {
    // The start event is expected to bring a stream for the clipboard as well as for a file, as
    // both go through here.
    EXPECT_NE(flux, nullptr);
    journal += "D";
  };
  import.SurFinImport = [&](TOrzFichierImportExport&, velcor::platform::TStream*) { journal += " F"; };
  import.SurDebutDeLigne = [&](TOrzFichierImportExport&, velcor::platform::TStream*) { journal += " ["; };
  import.SurFinDeLigne = [&](TOrzFichierImportExport&, velcor::platform::TStream*) { journal += " ]"; };
  import.SurErreurNombreDeColonnes = [&](TOrzFichierImport& i, bool& continuer) {
    journal += " E" + std::to_string(i.NombreChampsLigne);
    // What really decides the refusal is the case itself: two columns, another number of fields,
    // and "E3 F" in the expected journal. "colonne en trop" has three columns, so its E4 leaves
    // the flag set and the line is still read.
    if (c.colonnes == 2 && i.NombreChampsLigne != 2 && c.attendu.find("E3 F") != std::string::npos) continuer = false;
  };
  import.SurColonneNonDefinie = [&](TOrzFichierImport&, int32_t n, bool&, std::string& texte) {
    // Reached by fields past the last column: "a;b;c;d" on three columns gives U4=d.
    journal += " U" + std::to_string(n) + "=" + Visible(texte);
  };
  import.ImporterFichier(c.limite);
  return journal;
}

TEST(Import, CasDeLecture) {
  // Some rules these cases fix: an empty line in the middle is one empty field, but at the end it
  // vanishes; a lone CR is dropped. The limit lets one line more than its value be read, heading
  // included: with 3, "h" then 1 to 3, or 1 to 4 without a heading. Quotes count when the
  // separator is a single character and when they open the field, so a"b stays as it is.
  const std::vector<CasImport> cas = {
      {.nom = "separateur", .contenu = "a;b\nc", .attendu = "D [ 1=a 2=b ] [ 1=c ] F"},
      {.nom = "separateur final", .contenu = "a;\n", .attendu = "D [ 1=a 2= ] F"},
      {.nom = "sans separateur", .contenu = "abc", .attendu = "D [ 1=abc ] F"},
      {.nom = "ligne vide finale", .contenu = "a\r\n\r\n", .attendu = "D [ 1=a ] F"},
      {.nom = "ligne vide au milieu", .contenu = "a\n\nb", .attendu = "D [ 1=a ] [ 1= ] [ 1=b ] F"},
      {.nom = "retour seul", .contenu = "a\rb", .attendu = "D [ 1=ab ] F"},
      {.nom = "vide", .contenu = "", .attendu = "D F"},
      {.nom = "separateur vide", .contenu = "a;b", .separateur = "", .attendu = "D [ 1=a;b ] F"},
      {.nom = "separateur long", .contenu = "a;;b", .separateur = ";;", .attendu = "D [ 1=a;;b ] F"},
      // The header under the column-count check only; clearing the flag there ends the run, code 0.
      {.nom = "entete refusee", .contenu = "x;y;z\na;b", .entete = true, .visualisation = 0, .attendu = "D E3 F"},
      {.nom = "entete en apercu", .contenu = "x;y;z\na;b", .entete = true, .attendu = "D [ 1=a 2=b ] F"},
      {.nom = "ligne refusee", .contenu = "a;b\nx;y;z\nc;d", .visualisation = 0, .attendu = "D [ 1=a 2=b ] E3 F", .code = 2},
      {.nom = "colonne en trop", .contenu = "a;b;c;d", .colonnes = 3, .visualisation = 0,
       .attendu = "D E4 [ 1=a 2=b 3=c U4=d ] F"},
      {.nom = "colonne en trop en apercu", .contenu = "a;b;c;d", .colonnes = 3, .attendu = "D [ 1=a 2=b 3=c U4=d ] F"},
      {.nom = "arret par une routine", .contenu = "a\nstop;b\nc", .attendu = "D [ 1=a ] [ 1=stop F", .code = 3},
      {.nom = "limite avec entete", .contenu = "h\n1\n2\n3\n4\n5", .entete = true, .limite = 3,
       .attendu = "D [ 1=1 ] [ 1=2 ] [ 1=3 ] F"},
      {.nom = "limite sans entete", .contenu = "1\n2\n3\n4\n5", .limite = 3,
       .attendu = "D [ 1=1 ] [ 1=2 ] [ 1=3 ] [ 1=4 ] F"},
      // Quoted fields: separators, line breaks and doubled quotes are the value's.
      {.nom = "guillemets", .contenu = "\"a;b\";\"c\"\"d\"\n\"l1\r\nl2\";x\r\n", .attendu = "D [ 1=a;b 2=c\"d ] [ 1=l1\\r\\nl2 2=x ] F"},
      {.nom = "guillemets vides", .contenu = "\"\";\"\"\"\"", .attendu = "D [ 1= 2=\" ] F"},
      {.nom = "guillemet dans un champ", .contenu = "a\"b;c\"", .attendu = "D [ 1=a\"b 2=c\" ] F"},
      {.nom = "guillemet non ferme", .contenu = "\"ab;c\nd", .attendu = "D [ 1=ab;c\\nd ] F"},
      {.nom = "compte avec guillemets", .contenu = "\"a;b\";\"c\"\"d;\"", .visualisation = 0,
       .attendu = "D [ 1=a;b 2=c\"d; ] F"},
      {.nom = "sans guillemets hors separateur simple", .contenu = "\"a\"", .separateur = "",
       .attendu = "D [ 1=\"a\" ] F"},
  };
  const fs::path d = DossierEssai("import-cas");
  for (const CasImport& c : cas) {
    SCOPED_TRACE(c.nom);
    EcrireFichierEntier(d / "f.txt", c.contenu);
    // A new object for each case, so that no option or error code carries over from the one
    // before.
    TOrzFichierImport import;
    import.FixerNomFichier((d / "f.txt").string());
    EXPECT_EQ(Importer(import, c), c.attendu);
    EXPECT_EQ(import.CodeErreur, c.code);
    // The same text from the clipboard.
    PressePapierEssai presse;
    presse.texte = c.contenu;
    TOrzFichierImport depuisPresse;
    depuisPresse.PressePapier = &presse;
    depuisPresse.FixerSource(1);
    // Empty content is left out here: an empty file is a valid run, "D F", while an empty
    // clipboard counts as a missing source, which SourceAbsente checks.
    if (!c.contenu.empty()) {
      EXPECT_EQ(Importer(depuisPresse, c), c.attendu);
    }
  }
}

// A missing source is expected to stop the run before its first event, hence the empty journal,
// without even the D. The same object then goes from file to clipboard.
TEST(Import, SourceAbsente) {
  const fs::path d = DossierEssai("import-absent");
  TOrzFichierImport import;
  import.FixerNomFichier((d / "absent.txt").string());
  EXPECT_EQ(Importer(import, {.nom = "absent", .contenu = "", .attendu = ""}), "");
  EXPECT_EQ(import.CodeErreur, kImportSourceAbsente);
  PressePapierEssai presse;
  import.PressePapier = &presse;
  import.FixerSource(1);
  EXPECT_EQ(Importer(import, {.nom = "presse absent", .contenu = "", .attendu = ""}), "");
  EXPECT_EQ(import.CodeErreur, kImportSourceAbsente);
  // From no text to empty text: both must end with the same code.
  presse.texte = "";
  EXPECT_EQ(Importer(import, {.nom = "presse vide", .contenu = "", .attendu = ""}), "");
  EXPECT_EQ(import.CodeErreur, kImportSourceAbsente);
}

// A line longer than the reader's block, and lines cut across blocks inside quotes.
TEST(Import, LignesAuDelaDUnBloc) {
  const fs::path d = DossierEssai("import-blocs");
  // 200000 bytes without a line break, to force the reader to join several pieces.
  const std::string longue(200000, 'x');
  // One quoted field that holds a doubled quote and a line break between two runs of 70000
  // letters. The quote state has to survive from one block to the next, or the break would end the
  // line.
  std::string cite = "\"" + std::string(70000, 'y') + "\"\"\n" + std::string(70000, 'z') + "\"";
  EcrireFichierEntier(d / "f.txt", longue + "\r\n" + cite + ";fin\n");
  TOrzFichierImport import;
  import.FixerNomFichier((d / "f.txt").string());
  import.FixerSeparateur(";");
  // Both columns add to the same list, in reading order.
  std::vector<std::string> champs;
  import.AjouterColonne("A", kGenreTexte, 0, 0, [&](auto&, int32_t, int32_t, int32_t, int32_t, bool&, std::string& t, bool&) {
    champs.push_back(t);
  });
  import.AjouterColonne("B", kGenreTexte, 0, 0, [&](auto&, int32_t, int32_t, int32_t, int32_t, bool&, std::string& t, bool&) {
    champs.push_back(t);
  });
  import.ImporterFichier(0);
  // One field on the first line and two on the second; a quoted line break taken for a line end
  // would give more.
  ASSERT_EQ(champs.size(), 3u);
  EXPECT_EQ(champs[0], longue);
  // The outer quotes are gone and the doubled one is single: 70000 + 2 + 70000 characters.
  EXPECT_EQ(champs[1], std::string(70000, 'y') + "\"\n" + std::string(70000, 'z'));
  EXPECT_EQ(champs[2], "fin");
}

// ---------------------------------------------------------------------------------------------
// Export.

// Elements given by rows of cells; a cell "-" clears the write flag, "stop" the continue flag.
struct SourceEssai {
  std::vector<std::vector<std::string>> lignes;
  size_t courante = 0;
  // One letter for each event: D start, S positions saved, R positions restored, F end.
  std::string journal;

  void Brancher(TOrzFichierExport& e) {
    // Saving and restoring are just noted; courante is left where the run stopped, which lets a
    // test see how far it went.
    e.SurSauverPointeurs = [this](TOrzFichierExport&) { journal += "S"; };
    e.SurRestaurerPointeurs = [this](TOrzFichierExport&) { journal += "R"; };
    // Going back to the first row lets one source serve several exports. The answer is false when
    // there are no rows.
    e.SurAccederAuPremier = [this](TOrzFichierExport&) {
      courante = 0;
      return courante < lignes.size();
    };
    // The position moves even when the answer is false: after the last row courante equals the
    // number of rows, and Routine must not be called then.
    e.SurAvancer = [this](TOrzFichierExport&) { return ++courante < lignes.size(); };
    e.SurDebutExport = [this](TOrzFichierImportExport&, velcor::platform::TStream* flux) {
      // Unlike the import, the export's start event is expected without a stream.
      EXPECT_EQ(flux, nullptr);
      journal += "D";
    };
    e.SurFinExport = [this](TOrzFichierImportExport&, velcor::platform::TStream*) { journal += "F"; };
  }
  // One function fits all columns, since n, counted from 1, picks the cell. The text is set
  // whichever flag is cleared: "stop" is itself written before the rest of its line is given up.
  TRoutineColonne Routine() {
    return [this](TOrzFichierImportExport&, int32_t n, int32_t, int32_t, int32_t, bool& continuer, std::string& texte,
                  bool& ecrire) {
      const std::string& cellule = lignes[courante][static_cast<size_t>(n - 1)];
      if (cellule == "-") ecrire = false;
      if (cellule == "stop") continuer = false;
      texte = cellule;
    };
  }
};

// The width matters to fixed-width text and to dBASE fields. Without a routine the column is still
// declared, but nothing supplies its value.
struct Colonne {
  std::string nom;
  int largeur = 0;
  bool routine = true;
};

// One export: columns, rows and options, then the exact bytes expected in the file.
struct CasExport {
  const char* nom;
  std::vector<Colonne> colonnes;
  std::vector<std::vector<std::string>> lignes;
  std::string separateur = ";";
  bool entete = false;
  // 0 sets no limit.
  int limite = 0;
  std::string attendu;
};

TEST(Export, CasDEcriture) {
  // Some rules these cases fix: a cell whose write flag is cleared goes with its separator
  // ("a;c"), whereas a column without routine stays as an empty field ("a;;c"). An empty separator
  // means fixed widths, which cut and pad: "abcd" on 2 then "x" on 3 gives "abx  ". Here the limit
  // counts the heading: 3 gives the heading and two rows, or three rows without one. A stopped row
  // does not stop the next one.
  const std::vector<CasExport> cas = {
      {.nom = "colonne laissee", .colonnes = {{"A"}, {"B"}, {"C"}}, .lignes = {{"a", "-", "c"}, {"-", "b", "c"}},
       .attendu = "a;c\r\nb;c\r\n"},
      {.nom = "largeur fixe", .colonnes = {{"Nom", 2}, {"X", 3}}, .lignes = {{"abcd", "x"}}, .separateur = "",
       .entete = true, .attendu = "NoX  \r\nabx  \r\n"},
      {.nom = "blancs finaux", .colonnes = {{"A"}, {"B"}}, .lignes = {{"  a  ", "b \t"}}, .attendu = "  a;b\r\n"},
      {.nom = "limite avec entete", .colonnes = {{"A"}}, .lignes = {{"1"}, {"2"}, {"3"}, {"4"}}, .entete = true,
       .limite = 3, .attendu = "A\r\n1\r\n2\r\n"},
      {.nom = "limite sans entete", .colonnes = {{"A"}}, .lignes = {{"1"}, {"2"}, {"3"}, {"4"}}, .limite = 3,
       .attendu = "1\r\n2\r\n3\r\n"},
      {.nom = "sans routine", .colonnes = {{"A"}, {"B", 4, false}, {"C"}}, .lignes = {{"a", "", "c"}},
       .attendu = "a;;c\r\n"},
      {.nom = "sans routine en largeur fixe", .colonnes = {{"A", 1}, {"B", 3, false}, {"C", 1}}, .lignes = {{"a", "", "c"}},
       .separateur = "", .attendu = "a   c\r\n"},
      {.nom = "ligne arretee", .colonnes = {{"A"}, {"B"}, {"C"}}, .lignes = {{"a", "stop", "c"}, {"d", "e", "f"}},
       .attendu = "a;stop\r\nd;e;f\r\n"},
      {.nom = "cellules citees", .colonnes = {{"A;B"}, {"C"}}, .lignes = {{"x;y", "\"q\" r"}, {"l1\nl2", "q \"r\""}},
       .entete = true, .attendu = "\"A;B\";C\r\n\"x;y\";\"\"\"q\"\" r\"\r\n\"l1\nl2\";q \"r\"\r\n"},
      {.nom = "largeur fixe sans citation", .colonnes = {{"A", 4}}, .lignes = {{"a;\"b"}}, .separateur = "",
       .attendu = "a;\"b\r\n"},
      {.nom = "separateur long", .colonnes = {{"A"}, {"B"}}, .lignes = {{"a", "b"}}, .separateur = " | ",
       .attendu = "a | b\r\n"},
      {.nom = "aucun element", .colonnes = {{"A"}}, .lignes = {}, .entete = true, .attendu = "A\r\n"},
  };
  const fs::path d = DossierEssai("export-cas");
  for (const CasExport& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new source for each case, so the journal compared below belongs to this run alone.
    SourceEssai source;
    source.lignes = c.lignes;
    TOrzFichierExport e;
    source.Brancher(e);
    for (const Colonne& col : c.colonnes)
      e.AjouterColonne(col.nom, kGenreTexte, col.largeur, 0, col.routine ? source.Routine() : nullptr);
    e.FixerSeparateur(c.separateur);
    e.FixerEntete(c.entete);
    e.FixerNomFichier((d / "f.txt").string());
    e.FixerDestination(0);
    e.ExporterFichier(0, c.limite);
    EXPECT_EQ(e.CodeErreur, 0);
    EXPECT_EQ(LireFichierEntier(d / "f.txt"), c.attendu);
    // The positions are put back before the end event, so that event finds them restored.
    EXPECT_EQ(source.journal, "DSRF");
    // The name under which the file is written must not remain once the export has succeeded.
    EXPECT_FALSE(fs::exists(d / "f.txt.en-cours"));

    // The text destination: the header whatever the option, each line in turn.
    source.journal.clear();
    // A second exporter on the same source, with no file name: its lines are collected through
    // SurAvancer and must add up to what the file held.
    TOrzFichierExport t;
    source.Brancher(t);
    for (const Colonne& col : c.colonnes)
      t.AjouterColonne(col.nom, kGenreTexte, col.largeur, 0, col.routine ? source.Routine() : nullptr);
    t.FixerSeparateur(c.separateur);
    t.FixerEntete(c.entete);
    std::string lignes;
    // A copy of the source's own move, taken before it is replaced. The wrapper has to call it, or
    // the run would stay on the first row.
    const auto avancer = t.SurAvancer;
    t.SurAvancer = [&](TOrzFichierExport& x) {
      // LigneTexte carries no line end, so the one a file would have is added for the comparison.
      lignes += x.LigneTexte() + "\r\n";
      return avancer(x);
    };
    // SurAvancer reads each element's line, the last one's included (when it answers none).
    t.ExporterFichier(0, c.limite);
    const std::string entete = t.EnteteTexte() + "\r\n";
    // EnteteTexte is filled even with the option off, so the test adds it just where the file has
    // a heading. Runs with a limit are not compared.
    if (c.limite == 0) {
      EXPECT_EQ(c.entete ? entete + lignes : lignes, c.attendu);
    }
  }
}

// Without a column the export does nothing at all: no event, no file, and no error either.
TEST(Export, SansColonneRienNEstCree) {
  const fs::path d = DossierEssai("export-sans-colonne");
  SourceEssai source;
  TOrzFichierExport e;
  source.Brancher(e);
  e.FixerNomFichier((d / "f.txt").string());
  e.FixerDestination(0);
  e.ExporterFichier(0, 0);
  EXPECT_EQ(e.CodeErreur, 0);
  EXPECT_FALSE(fs::exists(d / "f.txt"));
  EXPECT_EQ(source.journal, "");
}

TEST(Export, AjoutEtPressePapier) {
  const fs::path d = DossierEssai("export-ajout");
  SourceEssai source;
  // A byte above 127, to check that accented text leaves the exporter unchanged.
  source.lignes = {{"a", "\xE9"}};
  TOrzFichierExport e;
  source.Brancher(e);
  e.AjouterColonne("A", kGenreTexte, 0, 0, source.Routine());
  e.AjouterColonne("B", kGenreTexte, 0, 0, source.Routine());
  e.FixerSeparateur("\t");
  e.FixerEntete(true);
  e.FixerNomFichier((d / "f.txt").string());
  e.FixerDestination(0);
  e.ExporterFichier(1, 0);  // absent: created
  // Mode 1 adds to the existing file and writes the heading again, so it appears twice.
  e.ExporterFichier(1, 0);
  EXPECT_EQ(LireFichierEntier(d / "f.txt"), "A\tB\r\na\t\xE9\r\nA\tB\r\na\t\xE9\r\n");
  // Mode 0 replaces: what the two appends left must be gone.
  e.ExporterFichier(0, 0);
  EXPECT_EQ(LireFichierEntier(d / "f.txt"), "A\tB\r\na\t\xE9\r\n");

  PressePapierEssai presse;
  e.PressePapier = &presse;
  // Destination 2 is the clipboard, which receives the same text as the file, heading included.
  e.FixerDestination(2);
  e.ExporterFichier(0, 0);
  EXPECT_EQ(e.CodeErreur, 0);
  EXPECT_EQ(presse.texte, "A\tB\r\na\t\xE9\r\n");

  // A file that cannot be made: code 4, no end event.
  source.journal.clear();
  e.FixerDestination(0);
  // The parent folder does not exist, so the file cannot be opened.
  e.FixerNomFichier((d / "absent" / "f.txt").string());
  e.ExporterFichier(0, 0);
  EXPECT_EQ(e.CodeErreur, kImportExportErreurFichier);
  // The failure comes before the positions are saved, so there is no S and nothing to restore.
  EXPECT_EQ(source.journal, "D");
}

// Values that a plain separated file would shift: Python's csv reader with the same delimiter
// reads them back, and so does our importer, unchanged (a cell is at most 3000 characters).
TEST(Export, ValeursDifficilesRelues) {
  // Each value tries one difficulty: the separator, quotes inside, an opening quote never closed,
  // a line break, accents, nothing, one character too many, leading blanks. "fin" comes last to
  // show any shift of the fields before it.
  const std::vector<std::string> valeurs = {"a;b", "dit \"oui\"", "\"en t\xEAte", "l1\r\nl2", "\xE9t\xE9", "",
                                            std::string(3001, 'x'), "  devant", "fin"};
  std::vector<std::string> attendues = valeurs;
  // Index 6 is the value of 3001 characters, expected cut to 3000; the others must come back
  // whole.
  attendues[6].resize(3000);
  const fs::path d = DossierEssai("export-difficiles");
  SourceEssai source;
  // The same row twice: a field badly closed in the first would spoil the second.
  source.lignes = {valeurs, valeurs};
  TOrzFichierExport e;
  source.Brancher(e);
  for (size_t i = 0; i < valeurs.size(); ++i) e.AjouterColonne("C" + std::to_string(i + 1), kGenreTexte, 0, 0, source.Routine());
  e.FixerSeparateur(";");
  e.FixerEntete(true);
  e.FixerNomFichier((d / "f.csv").string());
  e.FixerDestination(0);
  e.ExporterFichier(0, 0);
  ASSERT_EQ(e.CodeErreur, 0);

  // If Python is missing the test fails, yet the reading by our own importer below still takes
  // place.
  if (velcor::test::ModulePython("csv", "python3")) {
    // Cells are printed in hexadecimal and joined by commas. Hexadecimal holds neither comma nor
    // line break, so the output can be split plainly although the values contain both.
    const std::string script = R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    for ligne in csv.reader(f, delimiter=';'):
        print(','.join(c.encode('cp1252').hex() for c in ligne))
)";
    int statut = -1;
    const std::string sortie = velcor::test::ExecuterPython(script, {(d / "f.csv").string()}, &statut);
    ASSERT_EQ(statut, 0) << sortie;
    std::vector<std::vector<std::string>> lues;
    for (size_t p = 0; p < sortie.size();) {
      const size_t f = sortie.find('\n', p);
      std::vector<std::string> ligne;
      const std::string texte = sortie.substr(p, f - p);
      // The bound is <= so that an empty last cell is kept: "61," gives "61" and "". When no comma
      // is left, v is the size and q passes it, which ends the loop.
      for (size_t q = 0; q <= texte.size();) {
        const size_t v = std::min(texte.find(',', q), texte.size());
        ligne.push_back(velcor::test::DepuisHexa(texte.substr(q, v - q)));
        q = v + 1;
      }
      lues.push_back(ligne);
      p = f == std::string::npos ? sortie.size() : f + 1;
    }
    // The heading and the two rows.
    ASSERT_EQ(lues.size(), 3u);
    EXPECT_EQ(lues[0][0], "C1");
    EXPECT_EQ(lues[1], attendues);
    EXPECT_EQ(lues[2], attendues);
  }

  TOrzFichierImport import;
  import.FixerNomFichier((d / "f.csv").string());
  import.FixerSeparateur(";");
  import.FixerEntete(true);
  import.FixerVisualisation(0);
  std::vector<std::vector<std::string>> relues;
  for (size_t i = 0; i < valeurs.size(); ++i)
    import.AjouterColonne("C", kGenreTexte, 0, 0, [&](auto&, int32_t n, int32_t, int32_t, int32_t, bool&, std::string& t, bool&) {
      // Fields arrive in column order, so number 1 opens a new row; the later ones go to that row.
      if (n == 1) relues.emplace_back();
      relues.back().push_back(t);
    });
  // With the preview off the importer checks the number of fields, so this flag shows whether a
  // quoted separator was counted as a real one.
  bool erreurColonnes = false;
  import.SurErreurNombreDeColonnes = [&](TOrzFichierImport&, bool&) { erreurColonnes = true; };
  import.ImporterFichier(0);
  EXPECT_EQ(import.CodeErreur, 0);
  EXPECT_FALSE(erreurColonnes);
  ASSERT_EQ(relues.size(), 2u);
  EXPECT_EQ(relues[0], attendues);
  EXPECT_EQ(relues[1], attendues);
}

// A write that fails (the file size limit of the system) after some lines: code 4, no end
// event, the positions put back, the former file in place.
TEST(Export, EcritureEchoueeRendLeFichierPrecedent) {
  const fs::path d = DossierEssai("export-echec");
  SourceEssai source;
  // A text line takes 200 + 1 + 4 + 2 = 207 bytes, so 1000 of them, 207000 bytes, go far beyond
  // the 10500 allowed below.
  source.lignes.assign(1000, {std::string(200, 'x'), "12,5"});
  for (const uint8_t format : {uint8_t{0}, uint8_t{1}}) {
    for (const uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
      if (format == 1 && mode == 1) continue;
      SCOPED_TRACE(std::to_string(format) + "/" + std::to_string(mode));
      const fs::path f = d / (format == 1 ? "f.dbf" : "f.txt");
      // Known former content, written again for each combination because the export works on the
      // same name.
      EcrireFichierEntier(f, "ancien\r\n");
      fs::remove(d / "f.BAK");
      TOrzFichierExport e;
      source.journal.clear();
      source.Brancher(e);
      e.AjouterColonne("Texte", kGenreTexte, 200, 0, source.Routine());
      e.AjouterColonne("Prix", kGenreReel, 6, 0, source.Routine());
      e.FixerSeparateur(";");
      e.FixerNomFichier(f.string());
      e.FixerDestination(0);
      e.FormatFichier = format;
      {
        // The limit holds for the whole process, hence the block: it must be lifted before the
        // checks and before the next file is prepared. The value is 50 * 210 = 10500 bytes.
        velcor::test::LimiteTailleFichiers limite(50 * 210);
        e.ExporterFichier(mode, 0);
      }
      EXPECT_EQ(e.CodeErreur, kImportExportErreurFichier);
      // R without F: the positions are put back after the failure, but the end is not announced.
      EXPECT_EQ(source.journal, "DSR");
      // More than 50 moves were made, so the failure did come in the middle of the rows and not on
      // opening.
      EXPECT_GT(source.courante, 50u);
      // True in append mode too: the former file must not keep part of the new lines.
      EXPECT_EQ(LireFichierEntier(f), "ancien\r\n");
      EXPECT_FALSE(fs::exists(d / "f.txt.en-cours"));
    }
  }
}

// The dBASE destination: field names from the headings, kinds to field types, "," to "." in
// real numbers, dates as dates and other kind-7 values as text; read by dbfread.
TEST(Export, TableDBase) {
  const fs::path d = DossierEssai("export-dbase");
  SourceEssai source;
  // One row with a value for every kind, then one almost empty, to see how each type of field
  // stores the absence of a value.
  source.lignes = {{"Dupont", "Andr\xE9", "7", "2,5", "01/09/2005", "10:00", "a;b"},
                   {"Martin", "", "", "", "", "", ""}};
  TOrzFichierExport e;
  source.Brancher(e);
  e.AjouterColonne("Nom", kGenreTexte, 20, 0, source.Routine());
  e.AjouterColonne("Nom", kGenreTexte, 10, 0, source.Routine());
  e.AjouterColonne("Quantit\xE9", kGenreEntier, 6, 0, source.Routine());
  e.AjouterColonne("Prix unitaire", kGenreReel, 8, 2, source.Routine());
  e.AjouterColonne("Date de naissance", kGenreDate, 10, 0, source.Routine(), true);
  // The literal is in two pieces because a hexadecimal escape takes all the hex digits that
  // follow: "\xE9e" would be read as one number. Without the last argument given above, this
  // column of the same kind becomes text.
  e.AjouterColonne("Dur\xE9" "e", kGenreDate, 5, 0, source.Routine());
  e.AjouterColonne("Liste", kGenreTexte, 0, 0, source.Routine());
  e.FixerNomFichier((d / "T.DBF").string());
  e.FormatFichier = 1;
  e.ExporterFichier(0, 0);
  ASSERT_EQ(e.CodeErreur, 0);
  EXPECT_EQ(source.journal, "DSRF");
  if (!velcor::test::ModulePython("dbfread", "python3-dbfread")) return;
  // The first line lists the fields as name:type, length and decimals. The rows print repr, which
  // tells the number 7 from the text '7' and a date from its text, then go to hexadecimal for the
  // accents.
  const std::string script = R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp850', char_decode_errors='strict')
print(','.join('%s:%s%d.%d' % (f.name, f.type, f.length, f.decimal_count) for f in t.fields))
for r in t:
    print('|'.join(repr(v) for v in r.values()).encode('cp1252').hex())
)";
  int statut = -1;
  const std::string sortie = velcor::test::ExecuterPython(script, {(d / "T.DBF").string()}, &statut);
  ASSERT_EQ(statut, 0) << sortie;
  const size_t l1 = sortie.find('\n');
  const size_t l2 = sortie.find('\n', l1 + 1);
  // A repeated heading takes a number (NOM_2), accents are removed, spaces become underscores and
  // names stop at 10 characters. The width 0 of "Liste" becomes 1, so "a;b" is stored as "a".
  EXPECT_EQ(sortie.substr(0, l1), "NOM:C20.0,NOM_2:C10.0,QUANTITE:N6.0,PRIX_UNITA:N8.2,DATE_DE_NA:D8.0,DUREE:C5.0,LISTE:C1.0");
  EXPECT_EQ(velcor::test::DepuisHexa(sortie.substr(l1 + 1, l2 - l1 - 1)),
            "'Dupont'|'Andr\xE9'|7|2.5|datetime.date(2005, 9, 1)|'10:00'|'a'");
  // Empty cells read back as None in number and date fields, and as empty text in the others.
  EXPECT_EQ(velcor::test::DepuisHexa(sortie.substr(l2 + 1, sortie.find('\n', l2 + 1) - l2 - 1)),
            "'Martin'|''|None|None|None|''|''");

  // The same real column in a text export keeps its comma.
  e.FormatFichier = 0;
  e.FixerDestination(1);
  e.FixerSeparateur(";");
  std::string premiere;
  // Copied before the replacement, as the wrapper below still needs the source's own move.
  const auto avancer = e.SurAvancer;
  e.SurAvancer = [&](TOrzFichierExport& x) {
    // SurAvancer runs once a row's line is ready; just the first is kept.
    if (premiere.empty()) premiere = x.LigneTexte();
    return avancer(x);
  };
  e.ExporterFichier(0, 0);
  // In text, "a;b" is whole again, as a width does not cut separated fields, and it is quoted for
  // its separator.
  EXPECT_EQ(premiere, "Dupont;Andr\xE9;7;2,5;01/09/2005;10:00;\"a;b\"");
  // The last line stays available after the run, although the source has already moved past its
  // last row: seven columns, so six separators.
  EXPECT_EQ(e.LigneTexte(), "Martin;;;;;;");
}

}  // namespace
}  // namespace velcor::echange
