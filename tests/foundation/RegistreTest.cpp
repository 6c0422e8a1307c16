/*
 * Tests the settings registry with its machine and user roots redirected to two files in a
 * temporary folder. Poser and Lu go straight to the platform layer, so stored values are set up
 * and checked without the code under test. Most tests call Initialiser first, because the program
 * key and the session and window functions depend on the version routine it passes. The cases
 * cover the fallback from machine to user, damaged values, and the placing of windows.
 */
#include "foundation/Registre.h"

#include "foundation/Noyau.h"
#include "tests/foundation/FenetresFactices.h"
#include "tests/support/Demarrage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace velcor;
namespace fs = std::filesystem;
using velcor::test::FenetresFactices;

namespace {

const char* const Session = "Software\\Velcor\\TESSALY\\5.0\\Session";
const char* const FenetrePrincipale = "Software\\Velcor\\TESSALY\\5.0\\Main Window";

class RegistreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and test name keep tests running at the same time out of each other's
    // files.
    dossier_ = fs::temp_directory_path() /
               ("registre-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process number can be reused, so a folder left by an interrupted run is removed first.
    fs::remove_all(dossier_);
    platform::DefinirFichierReglages(RacineMachine, dossier_ / "machine.ini");
    platform::DefinirFichierReglages(RacineUtilisateur, dossier_ / "user.ini");
  }
  void TearDown() override {
    // The registry is closed while its files are still in place. Only then are the roots reset and
    // the folder deleted.
    FinaliserRegistre();
    platform::DefinirFichierReglages(RacineMachine, {});
    platform::DefinirFichierReglages(RacineUtilisateur, {});
    fs::remove_all(dossier_);
  }
  static void Initialiser() {
    // Only the name and the first two numbers enter the program key: TESSALY, 5, 0 gives
    // TESSALY\5.0.
    InitialiserRegistre([] { return TypeVersion{"TESSALY", 5, 0, 6, 1}; });
  }
  // The machine's settings made read-only, as for an ordinary account.
  void MachineEnLectureSeule() {
    fs::create_directories(dossier_ / "bloque");
    // An ordinary file stands where the path of m.ini needs a folder, so creating the settings
    // fails even for an administrator, whom read-only permissions would not stop.
    std::ofstream(dossier_ / "bloque" / "fichier") << "x";
    platform::DefinirFichierReglages(RacineMachine, dossier_ / "bloque" / "fichier" / "m.ini");
  }
  static void Poser(TypeRacineRegistre r, const std::string& cle, const std::string& nom,
                    const std::string& valeur) {
    // A failed ASSERT leaves this helper only. The calling test records the failure but carries
    // on.
    ASSERT_EQ(platform::EcrireReglage(r, cle, nom, {platform::TypeReglage::Texte, valeur, 0}),
              platform::ResultatReglage::Ok);
  }
  static std::string Lu(TypeRacineRegistre r, const std::string& cle, const std::string& nom) {
    platform::ValeurReglage v;
    // The marker tells a missing value from one stored empty, which several tests rely on.
    return platform::LireReglage(r, cle, nom, v) == platform::ResultatReglage::Ok ? v.octets
                                                                                 : "<absent>";
  }
  fs::path dossier_;
};

}  // namespace

TEST_F(RegistreTest, ObjectReadsWritesAndReportsErrors) {
  TRegistre r;
  // The letter e is written \x65 because a hex escape takes as many hex digits as follow: \xE9e
  // would be read as one oversized character.
  r.EcrireUtilisateur("Nom", "Lyc\xE9\x65 \"Jean\"", "Software\\Velcor\\Essai");
  EXPECT_FALSE(r.Erreur());
  std::string v = "ancien";
  // Name and path are given in lower case here, so the lookup must ignore case.
  r.LireUtilisateur("nom", v, "software\\velcor\\essai");
  EXPECT_EQ(v, "Lyc\xE9\x65 \"Jean\"");
  r.LireMachine("Nom", v, "Software\\Velcor\\Essai");
  EXPECT_TRUE(r.Erreur());
  // A failed read empties the output, which still held the text read just before.
  EXPECT_EQ(v, "");
  EXPECT_EQ(r.MessageErreur(), "OpenKey failed for path \"Software\\Velcor\\Essai\"");
  // This path exists under the user root but the name does not, hence a message other than the one
  // for a path that cannot be opened.
  r.LireUtilisateur("Autre", v, "Software\\Velcor\\Essai");
  EXPECT_EQ(r.MessageErreur(), "Key \"Autre\" not found in path \"Software\\Velcor\\Essai\"");
  // 16383 characters read back; one more is refused.
  r.EcrireUtilisateur("Long", std::string(16383, 'x'), "K");
  r.LireUtilisateur("Long", v, "K");
  EXPECT_FALSE(r.Erreur());
  EXPECT_EQ(v.size(), 16383u);
  r.EcrireUtilisateur("Long", std::string(16384, 'x'), "K");
  // The error belongs to the read, since each operation replaces the state left by the one before
  // it.
  r.LireUtilisateur("Long", v, "K");
  EXPECT_TRUE(r.Erreur());
  MachineEnLectureSeule();
  r.EcrireMachine("Nom", "x", "K");
  EXPECT_TRUE(r.Erreur());
  EXPECT_EQ(r.MessageErreur(), "CreateKey failed for path \"K\"");
  r.LireUtilisateur("Nom", v, "Software\\Velcor\\Essai");
  EXPECT_FALSE(r.Erreur());  // the error describes the last operation only
}

TEST_F(RegistreTest, ProgramKeyAndRememberedBaseCount) {
  Initialiser();
  // Ends with a backslash, so section names can be appended directly.
  EXPECT_EQ(CleProgramme(), "Software\\Velcor\\TESSALY\\5.0\\");
  EXPECT_EQ(NombreBasesMemorisees(), 5);
  EXPECT_EQ(Lu(RacineMachine, Session, "NombreBasesMemorisees"), "5");  // written back
  FinaliserRegistre();
  EXPECT_EQ(CleProgramme(), "");

  // A damaged or out-of-range count is taken as absent: start-up goes on with the default.
  for (const char* mauvais : {"abc", "7x", "", "99999999999", " ", "-7", "0", "21", "2147483647"}) {
    // Set before Initialiser, which is when the count is read. The list covers trailing letters,
    // blanks, a number too big for 32 bits, and 0 and 21, just outside the accepted 1 to 20.
    Poser(RacineMachine, Session, "NombreBasesMemorisees", mauvais);
    Initialiser();
    EXPECT_EQ(NombreBasesMemorisees(), 5) << mauvais;
    FinaliserRegistre();
  }
  // 1 and 20 are the two ends of the accepted range.
  for (int bon : {1, 8, 20}) {
    Poser(RacineMachine, Session, "NombreBasesMemorisees", std::to_string(bon));
    Initialiser();
    EXPECT_EQ(NombreBasesMemorisees(), bon);
    FinaliserRegistre();
  }
}

// The program installs its version routine before its units start; a test of a lower floor
// installs none and gets no registry.
TEST_F(RegistreTest, TheUnitOpensTheRegistryOnlyWithAnInstalledVersionRoutine) {
  {
    // The braces end this start-up before the routine is installed, so the second start-up begins
    // anew.
    velcor::test::Demarrage demarrage(DemarrageFondation());
    EXPECT_EQ(Registre(), nullptr);
  }
  InstallerRoutineVersion([] { return TypeVersion{"TESSALY", 5, 0, 6, 1}; });
  {
    velcor::test::Demarrage demarrage(DemarrageFondation());
    EXPECT_NE(Registre(), nullptr);
    EXPECT_EQ(CleProgramme(), "Software\\Velcor\\TESSALY\\5.0\\");
  }
  // The routine is held for the whole process. Left installed, it would give a registry to later
  // tests that expect none.
  InstallerRoutineVersion(nullptr);
  EXPECT_EQ(Registre(), nullptr);
  EXPECT_EQ(CleProgramme(), "");
}

TEST_F(RegistreTest, SessionPreferencesFallBackFromMachineToUser) {
  Initialiser();
  // Present under both roots with different paths, so the result shows that the machine's value
  // wins.
  Poser(RacineMachine, Session, "Base 1", "/machine/a.SMP");
  Poser(RacineUtilisateur, Session, "Base 1", "/user/a.SMP");
  Poser(RacineUtilisateur, Session, "Base 2", "/user/b.SMP");
  Poser(RacineMachine, Session, "Base 3", "");
  Poser(RacineUtilisateur, Session, "Base 3", "/user/c.SMP");
  std::string v;
  LireBaseMemorisee(1, v);
  EXPECT_EQ(v, "/machine/a.SMP");
  LireBaseMemorisee(2, v);
  EXPECT_EQ(v, "/user/b.SMP");
  LireBaseMemorisee(3, v);
  EXPECT_EQ(v, "/user/c.SMP");  // empty under the machine
  // Filled beforehand, to show that a base found under neither root empties the output.
  v = "x";
  LireBaseMemorisee(4, v);
  EXPECT_EQ(v, "");
  EXPECT_TRUE(Registre()->Erreur());

  EcrirePreferenceSession("Fichier Export", "/tmp/e.txt");
  EXPECT_EQ(Lu(RacineMachine, Session, "Fichier Export"), "/tmp/e.txt");
}

TEST_F(RegistreTest, UnwritableMachineSettingsAreKeptForTheUser) {
  // Called before Initialiser, so that even the count written back at start-up has to go to the
  // user's settings.
  MachineEnLectureSeule();
  Initialiser();
  EXPECT_EQ(Lu(RacineUtilisateur, Session, "NombreBasesMemorisees"), "5");
  EcrirePreferenceSession("Format Export", "CSV");
  std::string v;
  // The same fallback works for reading: the machine root cannot be opened, so the value comes
  // from the user's.
  LirePreferenceSession("Format Export", v);
  EXPECT_EQ(v, "CSV");
}

TEST_F(RegistreTest, MainWindowBounds) {
  FenetresFactices s;
  auto& f = s.Nouvelle("EcranPrincipal");
  Initialiser();
  // Nothing stored: bounds kept, maximised.
  RestaurerFenetrePrincipale(FenetresFactices::F(f));
  EXPECT_EQ(f.bornes, (platform::RectangleFenetre{100, 50, 500, 350}));
  EXPECT_TRUE(f.agrandie);

  f.agrandie = false;
  // Bounds are left, top, right, bottom, but the registry stores sizes: 810 - 10 = 800 wide and
  // 620 - 20 = 600 high.
  f.bornes = {10, 20, 810, 620};
  SauverFenetrePrincipale(FenetresFactices::F(f));
  EXPECT_EQ(Lu(RacineMachine, FenetrePrincipale, "FullSize"), "0");
  EXPECT_EQ(Lu(RacineMachine, FenetrePrincipale, "Left"), "10");
  EXPECT_EQ(Lu(RacineMachine, FenetrePrincipale, "Top"), "20");
  EXPECT_EQ(Lu(RacineMachine, FenetrePrincipale, "Width"), "800");
  EXPECT_EQ(Lu(RacineMachine, FenetrePrincipale, "Height"), "600");
  // Bounds and flag are both changed, so that the restore has to bring each of them back.
  f.bornes = {0, 0, 100, 100};
  f.agrandie = true;
  RestaurerFenetrePrincipale(FenetresFactices::F(f));
  EXPECT_EQ(f.bornes, (platform::RectangleFenetre{10, 20, 810, 620}));
  EXPECT_FALSE(f.agrandie);

  // Maximised: only the flag is written.
  f.agrandie = true;
  // The bounds of a maximised window are not stored. Left stays 10, and the last normal position
  // survives.
  f.bornes = {1, 2, 3, 4};
  SauverFenetrePrincipale(FenetresFactices::F(f));
  EXPECT_EQ(Lu(RacineMachine, FenetrePrincipale, "FullSize"), "1");
  EXPECT_EQ(Lu(RacineMachine, FenetrePrincipale, "Left"), "10");

  // Damaged bounds keep the form's own values; a user-only value is found.
  Poser(RacineMachine, FenetrePrincipale, "Left", "douze");
  Poser(RacineMachine, FenetrePrincipale, "Width", "");
  Poser(RacineUtilisateur, FenetrePrincipale, "Width", "640");
  Poser(RacineMachine, FenetrePrincipale, "FullSize", "0");
  f.bornes = {5, 6, 105, 106};
  RestaurerFenetrePrincipale(FenetresFactices::F(f));
  // Each value is judged alone. Left is damaged, so 5 is kept; Top is 20; the empty machine Width
  // gives way to the user's 640, so right is 5 + 640 = 645; Height is still 600, so bottom is 20 +
  // 600 = 620.
  EXPECT_EQ(f.bornes, (platform::RectangleFenetre{5, 20, 645, 620}));
  EXPECT_FALSE(f.agrandie);

  // Bounds far off any screen are damaged too: the window's right edge is never an overflow.
  Poser(RacineMachine, FenetrePrincipale, "Left", "2147483000");
  // With the stored Left, right would be 2147483000 + 5000, beyond the largest 32-bit integer.
  Poser(RacineMachine, FenetrePrincipale, "Width", "5000");
  Poser(RacineMachine, FenetrePrincipale, "Top", "-2147483000");
  Poser(RacineMachine, FenetrePrincipale, "Height", "-1");
  f.bornes = {5, 6, 105, 106};
  RestaurerFenetrePrincipale(FenetresFactices::F(f));
  // Left, Top and Height are refused and the form's own 5, 6 and 100 are used. Width 5000 is
  // accepted, giving a right edge of 5005.
  EXPECT_EQ(f.bornes, (platform::RectangleFenetre{5, 6, 5005, 106}));
}

TEST_F(RegistreTest, WindowPlacementKeptInsideTheDesktop) {
  FenetresFactices s;
  auto& principale = s.Nouvelle("EcranPrincipal");
  principale.bornes = {200, 100, 1000, 700};
  s.principale = &principale;
  auto& f = s.Nouvelle("FicheOptions");
  // The class name plus the suffix forms the value name, here TFicheOptions_2, and the section
  // names become nested keys under Windows.
  f.classe = "TFicheOptions";
  Initialiser();
  const std::string cle = "Software\\Velcor\\TESSALY\\5.0\\Windows\\Grille\\Cours";

  f.bornes = {40, 60, 440, 360};
  SauverPlacementFenetre(FenetresFactices::F(f), {"Grille", "Cours"}, "_2");
  // The fields are flag, top, left, bottom, right. Top comes before left, unlike in
  // RectangleFenetre.
  EXPECT_EQ(Lu(RacineUtilisateur, cle, "TFicheOptions_2"), "0;60;40;360;440");
  EXPECT_EQ(Lu(RacineMachine, cle, "TFicheOptions_2"), "<absent>");
  f.bornes = {0, 0, 400, 300};
  // Mode 4 would centre the form, but a usable stored placement takes precedence over the mode.
  EXPECT_TRUE(RestaurerPlacementFenetre(FenetresFactices::F(f), 4, {"Grille", "Cours"}, "_2"));
  EXPECT_EQ(f.bornes, (platform::RectangleFenetre{40, 60, 440, 360}));

  struct Cas {
    // A placement with flag 0 must lie inside the desktop: a top of 10 is above its first row, 30,
    // and is refused. With flag 1 even a left of -900 is accepted.
    const char* valeur;
    // Used when the stored text is refused. Mode 0 keeps the form's own bounds, 4 to 7 centre it,
    // and 2 and 9 put it at the origin with its size unchanged.
    int mode;
    bool applique;
    // Centring a 400x300 form: on the screen (1280 - 400) / 2 = 440 and (1024 - 300) / 2 = 362; on
    // the desktop, 994 high, (994 - 300) / 2 = 347; on the main form 200 + (800 - 400) / 2 = 400
    // and 100 + (600 - 300) / 2 = 250.
    platform::RectangleFenetre attendu;
    bool agrandie;
  };
  // Form size 400x300; desktop (0,30)-(1280,1024); screen 1280x1024; main form 800x600 at (200,100).
  const Cas cas[] = {
      {"0;60;40;360;440", 0, true, {40, 60, 440, 360}, false},
      {"2;60;40;360;440", 0, true, {40, 60, 440, 360}, true},       // low byte not 0: maximised
      {"256;60;40;360;440", 0, true, {40, 60, 440, 360}, false},    // low byte 0
      {"0;10;40;310;440", 0, false, {7, 8, 407, 308}, false},       // leaves the desktop: mode 0
      {"1;10;-900;310;-500", 0, true, {-900, 10, -500, 310}, true}, // flag 1: applied anyway
      {"0;10;40;310;440", 4, false, {440, 362, 840, 662}, false},   // centred on the screen
      {"0;10;40;310;440", 5, false, {440, 347, 840, 647}, false},   // desktop, no offset added
      {"0;10;40;310;440", 6, false, {400, 250, 800, 550}, false},   // on the main form
      {"0;10;40;310;440", 7, false, {400, 250, 800, 550}, false},   // no owner: main form
      {"0;10;40;310;440", 2, false, {0, 0, 400, 300}, false},
      {"0;10;40;310;440", 9, false, {0, 0, 400, 300}, false},
      {"0;60;40;360", 0, false, {7, 8, 407, 308}, false},           // four fields
      {"0;60;40;360;440;1", 0, false, {7, 8, 407, 308}, false},     // six fields
      {"0; 60;40;360;440", 0, false, {7, 8, 407, 308}, false},      // blank kept: not a number
      {"0;6O;40;360;440", 0, false, {7, 8, 407, 308}, false},
      {"0;60;40;60;440", 0, false, {7, 8, 407, 308}, false},        // empty rectangle
      {"1;-2147483000;40;2147483000;440", 0, false, {7, 8, 407, 308}, false},  // far off any screen
  };
  for (const Cas& c : cas) {
    Poser(RacineUtilisateur, cle, "TFicheOptions_2", c.valeur);
    f.bornes = {7, 8, 407, 308};
    // Reset for each row, since an earlier one may have left the form maximised.
    f.agrandie = false;
    EXPECT_EQ(RestaurerPlacementFenetre(FenetresFactices::F(f), c.mode, {"Grille", "Cours"}, "_2"),
              c.applique)
        << c.valeur << " mode " << c.mode;
    EXPECT_EQ(f.bornes, c.attendu) << c.valeur << " mode " << c.mode;
    EXPECT_EQ(f.agrandie, c.agrandie) << c.valeur;
  }

  // Nothing stored: the mode places it; a form centred on a small owner stays on the desktop.
  auto& proprietaire = s.Nouvelle("Petit");
  // Centring on this owner would give 50 - 200 = -150 and 50 - 150 = -100, so the form is moved to
  // the desktop's corner at (0, 30).
  proprietaire.bornes = {0, 0, 100, 100};
  f.proprietaire = &proprietaire;
  EXPECT_FALSE(RestaurerPlacementFenetre(FenetresFactices::F(f), 7, {"Autre"}, ""));
  EXPECT_EQ(f.bornes, (platform::RectangleFenetre{0, 30, 400, 330}));
  // With neither main form nor owner, mode 6 falls back to the centre of the screen, the same
  // place as mode 4.
  s.principale = nullptr;
  f.proprietaire = nullptr;
  EXPECT_FALSE(RestaurerPlacementFenetre(FenetresFactices::F(f), 6, {"Autre"}, ""));
  EXPECT_EQ(f.bornes, (platform::RectangleFenetre{440, 362, 840, 662}));
}

TEST_F(RegistreTest, BaseMaskFromTheFirstRememberedBase) {
  Initialiser();
  // The folder is created with a UTF-8 name, while the strings given to the registry functions
  // hold the single byte \xE9. The file is found only if the path is converted on the way to the
  // disk.
  fs::create_directories(dossier_ / "Bases \xC3\xA9t\xC3\xA9");
  std::ofstream(dossier_ / "Bases \xC3\xA9t\xC3\xA9" / "Lyc\xC3\xA9\x65.SMP") << "x";
  const std::string bases = dossier_.string() + "/Bases \xE9t\xE9/";
  std::string nom;
  MasqueFichierBase("SMP", "", nom);  // nothing remembered: the program's folder
  EXPECT_EQ(nom, RepertoireProgramme() + "*.SMP");
  // The extension is accepted with or without its dot.
  MasqueFichierBase(".SMP", "Exemples\\Absent\\", nom);
  EXPECT_EQ(nom, "*.SMP");  // that folder does not exist

  // A remembered path is kept if the file exists or has the wanted extension, whatever its case.
  // With another extension its folder is kept with a mask, and without a usable folder the bare
  // mask remains.
  struct Cas {
    std::string base;
    std::string attendu;
  };
  const Cas cas[] = {
      {bases + "Lyc\xE9\x65.SMP", bases + "Lyc\xE9\x65.SMP"},  // exists
      {bases + "autre.smp", bases + "autre.smp"},                // same extension, not there
      {bases + "notes.txt", bases + "*.SMP"},                    // another extension
      {dossier_.string() + "/absent/x.txt", "*.SMP"},            // its folder is gone
      {" ", "*.SMP"},                                            // an emptied entry
  };
  for (const Cas& c : cas) {
    Poser(RacineMachine, Session, "Base 1", c.base);
    MasqueFichierBase("SMP", "Exemples\\", nom);
    EXPECT_EQ(nom, c.attendu) << c.base;
  }
}
