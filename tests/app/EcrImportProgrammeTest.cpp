// The import screen in the program as main wires it, through its widgets, with the French texts: an
// empty base without a server, the supervisor signed in, a source file (or a clipboard of our own)
// and the dialogs answered by the test. How it opens (clipboard without text, file dialog cancelled,
// the ".TXT" rule, students not managed), the refusal of a mapping that cannot identify the items,
// the identifier question, fields placed through the headings' pop-up, a second import without a
// new preview, a format load that refreshes the grid, the end report per data type, the close box
// against Fermer and Escape, and the preview with its notes and the hint of a noted cell.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "controls/VclDialogue.h"
#include "courses/ExtractionRessources.h"
#include "courses/Matieres.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "exchange/PressePapier.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/import/CellulesImport.h"
#include "exchange/import/EcrImport.h"
#include "foundation/Registre.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Cp1252.h"
#include "shell/CommandesMenus.h"
#include "shell/FichePreferencesGenerales.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::echange {
namespace {

namespace fs = std::filesystem;
// Turns a literal of this source, which is UTF-8, into code page 1252, the encoding the screen's
// messages are compared in. The comparisons are byte for byte, so an expected text with an accent
// must pass through here; plain ASCII such as "Latin" is the same in both encodings.
std::string Cp(const char* utf8) { return platform::Utf8VersCp1252(utf8); }

// A clipboard held in memory, so that the tests neither read nor overwrite the system's one. An
// empty optional stands for a clipboard without text, which is not the same as one holding an
// empty string.
class PressePapierEssai : public IPressePapier {
 public:
  std::optional<std::string> texte;
  std::optional<std::string> LireTexte() override { return texte; }
  bool EcrireTexte(const std::string& t) override {
    texte = t;
    return true;
  }
};

// Fixture for the import screen: SetUp keeps the session preferences and the global settings the
// tests change, and TearDown gives them back in full, since they outlive a test. Tests call Ouvrir
// for a screen already mapped and shown, then read the dialogs' texts in messages and choose the
// answers through reponses.
class EcrImportProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    ConnecterSuperviseur();
    ListeImportExport->Reinitialiser();
    // The process number in the name keeps two test processes running at once from sharing a
    // folder, which matters because TearDown deletes it with all it holds.
    dossier = fs::temp_directory_path() / ("ecran-import-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    for (const char* nom : {"Fichier Import", "Format Import"}) {
      // emplace_back returns the new string, which the call fills with the old value. TearDown
      // relies on the order of the loop: index 0 is the file, index 1 the format.
      LirePreferenceSession(nom, preferences_.emplace_back());
      EcrirePreferenceSession(nom, "");
    }
    // Must follow the loop: set earlier, this path would be kept as the user's own preference,
    // then blanked.
    EcrirePreferenceSession("Fichier Import", (dossier / "source.txt").string());
    genre_ = shell::ZoneDonnees.GenreCourant;
    gestion_ = Reglages.GestionParEleves;
    confirmation_ = shell::Preferences.MessagesConfirmation;
    fermer_ = ParametresUtilisateur().FermerFenetreImportExport();
    shell::ZoneDonnees.GenreCourant = shell::kGenreMatieres;
  }
  void TearDown() override {
    EcrirePreferenceSession("Fichier Import", preferences_[0]);
    EcrirePreferenceSession("Format Import", preferences_[1]);
    shell::ZoneDonnees.GenreCourant = genre_;
    Reglages.GestionParEleves = gestion_;
    shell::Preferences.MessagesConfirmation = confirmation_;
    // The screen's box writes the user's choice, which the export screen shares.
    ParametresUtilisateur().SetFermerFenetreImportExport(fermer_);
    fs::remove_all(dossier);
    // The catalogue is global, so the positions and separator a test leaves in it would otherwise
    // reach the next one.
    ListeImportExport->Reinitialiser();
    DeconnecterSuperviseur();
    BaseProgramme::TearDown();
  }

  // The source file's lines (";" between cells).
  fs::path Source(const std::string& lignes, const std::string& nom = "source.txt") {
    const fs::path f = dossier / nom;
    // Binary mode keeps each "\r\n" as written. The temporary stream closes at the end of the
    // statement, so the file is complete on disk before its path is returned.
    std::ofstream(f, std::ios::binary) << lignes;
    return f;
  }
  // No field of any data type placed.
  static void RienPlace() {
    for (const auto& d : ListeImportExport->Donnees)
      ParcourirChamps(*d, [](TChampImportExport& c) {
        // Position 0 means on no column; real columns count from 1.
        FixerPosition(c, kSensImportation, 0, 0);
        return false;
      });
  }
  // The screen on the file, the data type of the current page proposed, opened as the menu opens it;
  // the fields named placed on columns 1, 2, ... (nothing placed without any).
  // "#n" names a field by its number; a data type given is chosen in the list first.
  std::unique_ptr<TFicheImport> Ouvrir(const fs::path& source, const std::vector<std::string>& champs = {},
                                       int32_t donnee = -1) {
    ListeImportExport->Separateur = ';';
    auto f = std::make_unique<TFicheImport>(0);
    // The source is captured by value because the screen keeps this function after Ouvrir has
    // returned and its parameters are gone.
    f->DemanderSource = [source](const std::string&) { return source.string(); };
    // The format goes through this and is read when the dialog is asked for, so a test can set it
    // after the screen is open, as the format test does before saving.
    f->DemanderFormat = [this](bool, const std::string&) { return format.string(); };
    EXPECT_TRUE(f->QueryFormShow());
    // The format the screen loaded ("Defaut.FIM", absent) leaves the catalogue's default positions.
    RienPlace();
    // Set again because QueryFormShow has loaded a format in between; the source lines of these
    // tests are cut at ";" whatever that step left.
    ListeImportExport->Separateur = ';';
    if (donnee >= 0) {
      const int i = f->CBChoixDonnees->findData(donnee);
      EXPECT_GE(i, 0);
      f->CBChoixDonnees->setCurrentIndex(i);
      // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
      // the signal is emitted by hand for the screen to react as it would to a click.
      emit f->CBChoixDonnees->activated(i);
    }
    if (TDonneeImportExport* d = f->ImportChoisi())
      for (size_t i = 0; i < champs.size(); ++i) {
        // "#4" looks up field number 4, while "ColProfNom" looks up the field of that name. A name
        // must not be empty, since its first character decides.
        TChampImportExport* c = champs[i][0] == '#' ? ChampParNumero(*d, std::stoi(champs[i].substr(1)))
                                                    : ChampParNom(*d, champs[i]);
        EXPECT_NE(c, nullptr) << champs[i];
        // The order of the names gives the columns: {"ColProfIdentifiant", "ColProfNom",
        // "ColProfPrenom"} go to 1, 2 and 3. An unknown name fails the test but still uses up its
        // column.
        if (c != nullptr) FixerPosition(*c, kSensImportation, 0, static_cast<int32_t>(i + 1));
      }
    f->resize(900, 600);
    // Comes after the fields are placed, so that the first preview is already made with the test's
    // mapping.
    f->FormShow();
    f->show();
    return f;
  }
  // The heading of a column (from 1) clicked and the pop-up's field of that number chosen (0: the
  // column not imported).
  static void Choisir(TFicheImport& f, int colonne, int numero) {
    // The tests count columns from 1 and the grid from 0, with the headings on row 0: column 2 is
    // cell (1, 0). The click goes to the centre of that cell, in the viewport's coordinates.
    const platform::TRect r = f.AffListe->RectangleCellule(colonne - 1, 0);
    QTest::mouseClick(f.AffListe->viewport(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    ASSERT_TRUE(f.PopupChoixColonne->isVisible()) << "the heading opens the pop-up of fields";
    // An item carries its data type's number times 256 plus its field's number, so that fields of
    // the same number in two types stay apart; dividing by 256 gives the type back. 0 is kept for
    // "not imported".
    const int tag = numero == 0 ? 0 : f.ImportChoisi()->Numero * 256 + numero;
    // Separators are passed over first: one without data would also read as 0 and be taken for the
    // "not imported" item.
    for (QAction* a : f.PopupChoixColonne->actions())
      if (!a->isSeparator() && a->data().toInt() == tag) {
        ASSERT_TRUE(a->isVisible());
        a->trigger();
        // trigger runs the action without closing the menu. Left open, the pop-up would make the
        // visibility check of the next call pass without its click having opened anything.
        f.PopupChoixColonne->hide();
        return;
      }
    FAIL() << "no item " << tag;
  }
  static int32_t Position(TFicheImport& f, int numero) {
    // The qualified name reaches the catalogue's function, which this helper's own name hides
    // inside the class.
    return echange::Position(*ChampParNumero(*f.ImportChoisi(), numero), kSensImportation, 0);
  }

  fs::path dossier;
  // What the format dialog answers. It stays empty until a test gives it a path.
  fs::path format;

 private:
  std::vector<std::string> preferences_;
  shell::TypeGenreDonnees genre_ = 0;
  uint8_t gestion_ = 0, confirmation_ = 1, fermer_ = 0;
};

TEST_F(EcrImportProgramme, OpeningFromTheMenusClipboardFileDialogAndTypes) {
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdImporterClick", 1)) << "Fichier > the import of a file";
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdImporterClick", 2)) << "Editer > the paste from the clipboard";
  // Declared before the screen that is given its address, so that it outlives it.
  PressePapierEssai presse;
  {
    // Mode 1 reads the clipboard and mode 0 a file. These are not the command numbers checked
    // above, where 1 is the file and 2 the paste.
    TFicheImport f(1);
    f.PressePapier = &presse;
    EXPECT_FALSE(f.QueryFormShow()) << "a clipboard without text: no screen";
    presse.texte = "Latin;LAT\r\n";
    EXPECT_TRUE(f.QueryFormShow());
    f.FormShow();
    // This screen is not shown, so isVisible would be false for any panel; isVisibleTo tells
    // whether the panel would appear once its window does.
    EXPECT_FALSE(f.PanelLocalisationFichierImport->isVisibleTo(&f)) << "no file panel for the clipboard";
    EXPECT_EQ(f.ImportChoisi()->Numero, kDonneeMatieres) << "the subjects' page proposes subjects";
    EXPECT_GT(XiNombre(CellulesImport), 0) << "the clipboard is previewed";
  }
  EXPECT_TRUE(messages.empty()) << "and nothing is said";

  const fs::path csv = Source("Latin\r\n", "x.csv");
  const fs::path txt = Source("Latin\r\n", "a.txt");
  struct CasSource {
    const char* choisi;  // null: the dialog cancelled
    std::string source;
  };
  // The extension is added to the name and does not replace the one there: "x.csv" becomes
  // "x.csv.TXT". "a.txt" stays as it is, so case does not count. No "x.csv.TXT" exists on disk,
  // and the screen still opens on that name.
  for (const CasSource& c : std::vector<CasSource>{{nullptr, ""},
                                                   {csv.c_str(), csv.string() + ".TXT"},
                                                   {txt.c_str(), txt.string()}}) {
    TFicheImport f(0);
    // An empty answer is how a cancelled dialog is told to the screen.
    f.DemanderSource = [&](const std::string&) { return c.choisi != nullptr ? std::string(c.choisi) : std::string(); };
    EXPECT_EQ(f.QueryFormShow(), c.choisi != nullptr);
    if (c.choisi == nullptr) continue;
    EXPECT_EQ(f.NomFichierSource, c.source);
    EXPECT_EQ(f.LabelNomFichier->text().toStdString(), c.source);
    std::string preference;
    LirePreferenceSession("Fichier Import", preference);
    EXPECT_EQ(preference, c.source);
  }

  // Students not managed: absent from the list, and proposed by the students' page, nothing chosen.
  Reglages.GestionParEleves = 0;
  shell::ZoneDonnees.GenreCourant = shell::kGenreEleves;
  {
    TFicheImport f(0);
    f.DemanderSource = [&](const std::string&) { return txt.string(); };
    // Checked before QueryFormShow: the list is already filled by the constructor, so the
    // management setting has to be changed before a screen is made, and each setting gets a screen
    // of its own.
    EXPECT_EQ(f.CBChoixDonnees->findData(kDonneeEleves), -1);
    ASSERT_TRUE(f.QueryFormShow());
    EXPECT_EQ(f.CBChoixDonnees->currentIndex(), -1);
    EXPECT_EQ(f.ImportChoisi(), nullptr);
  }
  Reglages.GestionParEleves = 1;
  {
    TFicheImport f(0);
    f.DemanderSource = [&](const std::string&) { return txt.string(); };
    ASSERT_TRUE(f.QueryFormShow());
    ASSERT_NE(f.ImportChoisi(), nullptr);
    EXPECT_EQ(f.ImportChoisi()->Numero, kDonneeEleves);
  }
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  {
    TFicheImport f(0);
    f.DemanderSource = [&](const std::string&) { return txt.string(); };
    ASSERT_TRUE(f.QueryFormShow());
    EXPECT_EQ(f.ImportChoisi()->Numero, kDonneeCours);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(EcrImportProgramme, NothingMappedIsRefusedWithTheLinesOfEachType) {
  const std::string tete = Cp("Pour importer ces données, le fichier doit contenir au moins les colonnes suivantes :\r\n");
  struct CasRefus {
    shell::TypeGenreDonnees genre;
    int32_t donnee;  // chosen in the list when the page does not propose it
    std::string lignes;
  };
  // Texts are compared whole, so the space that ends some of these lines is part of what is
  // expected. The links between parts are the type that has to be picked in the list on the
  // diplomas' page.
  const std::vector<CasRefus> cas = {
      {shell::kGenreMatieres, kDonneeMatieres, Cp("- \"Libellé\" ou \"Identifiant\"")},
      {shell::kGenreEnseignants, kDonneeEnseignants, "- \"Nom\" ou \"Identifiant\""},
      {shell::kGenreCours, kDonneeCours,
       Cp("- \"Nom matière\" ou \"Identifiant matière\"\r\net\r\n- \"Ressource - Identifiant\" ou \"Ressource - Nom\" ")},
      {shell::kGenreDiplomes, kDonneeLiensParties,
       Cp("- \"Identifiant partie 1\" ou \"Nom diplôme\", \"Nom partition 1\", \"Nom partie 1\"\r\net\r\n"
          "- \"Identifiant partie 2\" ou \"Nom diplôme\", \"Nom partition 2\", \"Nom partie 2\"")},
      {shell::kGenreModules, kDonneeModules, Cp("- \"Nom cursus\" \r\net\r\n- \"Nom matière\" ou \"Identifiant matière\"")},
  };
  const fs::path source = Source("Latin;LAT\r\nGrec;GRE\r\n");
  for (const CasRefus& c : cas) {
    shell::ZoneDonnees.GenreCourant = c.genre;
    auto f = Ouvrir(source);
    if (f->ImportChoisi()->Numero != c.donnee) {
      const int i = f->CBChoixDonnees->findData(c.donnee);
      ASSERT_GE(i, 0);
      f->CBChoixDonnees->setCurrentIndex(i);
      emit f->CBChoixDonnees->activated(i);
    }
    EXPECT_EQ(f->PanelModeImportation->isVisibleTo(f.get()), c.donnee == kDonneeLiensParties)
        << "the links' mode panel shows for the links alone";
    // Cleared after the opening and the choice of type, so that the count below is about the click
    // alone.
    messages.clear();
    QTest::mouseClick(f->BtnImporter, Qt::LeftButton);
    // A single message shows that the refusal stopped the import before its end report. It is an
    // ASSERT because the next line reads the first element.
    ASSERT_EQ(messages.size(), 1u) << c.donnee;
    EXPECT_EQ(messages[0], tete + c.lignes) << c.donnee;
  }

  // Curricula and modules: one column of any field is enough; the line then goes to the run.
  shell::ZoneDonnees.GenreCourant = shell::kGenreModules;
  auto f = Ouvrir(Source("Latin\r\n"), {"CodeModule"});
  messages.clear();
  QTest::mouseClick(f->BtnImporter, Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  // Finding the report's text, even for nothing created, is what tells that the mapping was
  // accepted and the run took place.
  EXPECT_NE(messages[0].find(Cp("Aucun cursus créé")), std::string::npos) << messages[0];
}

TEST_F(EcrImportProgramme, IdentifierQuestionAndASecondImportWithoutPreview) {
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  // This teacher, with its identifier, is what brings the question up: a base with identifiers
  // meets a file that has no column for them. The identifier is set on the resource just created,
  // so the two calls stay together.
  ASSERT_TRUE(CreerRessource(kGenreEnseignant, "DU", "Dupont", "Jean", 0, true));
  ASSERT_TRUE(ModifierIdentifiantRessource("P1"));
  const std::string question = Cp(
      "Des éléments de la base ont un identifiant que le fichier ne contient pas : ils ne pourront être reconnus que "
      "par leur nom.\r\nVoulez-vous continuer l'import ?");
  // Counts by walking the table, which moves its current record; do not rely on the record that
  // was current before a call.
  const auto nombre = [] {
    int32_t n = 0;
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0)) n += TableRessources->Genre == kGenreEnseignant;
    return n;
  };
  const int32_t avant = nombre();
  {
    // A name column without identifier: asked; No imports nothing.
    auto f = Ouvrir(Source("Martin;Paul\r\n"), {"ColProfNom", "ColProfPrenom"});
    messages.clear();
    // With No, the question is the only message: no end report follows and the count of teachers
    // does not move.
    reponses = {controls::mrNo};
    QTest::mouseClick(f->BtnImporter, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], question);
    EXPECT_EQ(nombre(), avant);
  }
  {
    // With the identifier column, never asked: the report follows at once.
    auto f = Ouvrir(Source("P2;Martin;Paul\r\n"), {"ColProfIdentifiant", "ColProfNom", "ColProfPrenom"});
    // Unticked so that the screen stays open for the second click.
    f->CheckBoxFermerImport->setChecked(false);
    messages.clear();
    QTest::mouseClick(f->BtnImporter, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Cp("1 enseignant créé\r\nAucun enseignant mis à jour\r\n"));
    EXPECT_EQ(nombre(), avant + 1);
    // A second click without a new preview checks and imports with the last preview's 3 columns:
    // the same line now updates nothing.
    messages.clear();
    QTest::mouseClick(f->BtnImporter, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    // P2 is now in the base under the same name and first name, so the line is recognised and
    // brings no change: neither created nor updated.
    EXPECT_EQ(messages[0], Cp("Aucun enseignant créé\r\nAucun enseignant mis à jour\r\n"));
    EXPECT_EQ(f->NombreColonnesFichier, 3);
  }
}

TEST_F(EcrImportProgramme, FieldsPlacedThroughTheHeadingsPopupAndAFormatLoadRefreshesTheGrid) {
  auto f = Ouvrir(Source("M1;Latin;LAT\r\nM2;Grec;GRE\r\n"));
  ASSERT_EQ(f->AffListe->ColCount(), 3) << "three columns read, none imported";
  EXPECT_FALSE(f->FormatModifie);
  // The pop-up shows the subjects' fields only, after the "not imported" item.
  int visibles = 0;
  for (QAction* a : f->PopupChoixColonne->actions()) {
    if (a->isSeparator() || a->data().toInt() == 0) continue;
    // Every type's fields are in the one menu, and the choice of a type only shows or hides them.
    // The count below then checks that the visible ones are as many as the subjects' active import
    // fields.
    EXPECT_EQ(a->isVisible(), a->data().toInt() / 256 == kDonneeMatieres) << a->text().toStdString();
    visibles += a->isVisible();
  }
  EXPECT_EQ(visibles, ListeImportExport->DonneeParNumero(kDonneeMatieres)->NombreChampsActifs(kSensImportation));

  Choisir(*f, 2, 3);  // the label
  EXPECT_EQ(Position(*f, 3), 2);
  EXPECT_TRUE(f->FormatModifie);
  EXPECT_TRUE(f->BtnSaveFormat->isEnabled());
  EXPECT_EQ(TexteCellule([] {
              TypeCelluleImport c;
              EXPECT_TRUE(CelluleImport(1, 2, c));
              return c;
            }()),
            "Latin");
  // The same field on its own column changes nothing; on another column it moves there.
  f->SignalerParametresModifies(false);
  // The modified mark was cleared just before, so finding it still clear shows that choosing a
  // field where it already stands is not taken as a change.
  Choisir(*f, 2, 3);
  EXPECT_EQ(Position(*f, 3), 2);
  EXPECT_FALSE(f->FormatModifie);
  // A field holds one column at a time: the label goes from 2 to 1 and leaves 2 without a field.
  Choisir(*f, 1, 3);
  EXPECT_EQ(Position(*f, 3), 1);
  EXPECT_EQ(f->ImportChoisi()->ChampEnPosition(kSensImportation, 0, 2), nullptr) << "its former column is empty";
  Choisir(*f, 3, 8);  // the identifier
  // Clears column 1 only: the label falls to position 0 while the identifier keeps column 3.
  Choisir(*f, 1, 0);
  EXPECT_EQ(Position(*f, 3), 0) << "\"not imported\" clears the column";
  EXPECT_EQ(Position(*f, 8), 3);

  // Saved with the identifier on 3, the label placed on 2, then the saved format loaded: the grid is
  // read again with the loaded positions (the label's cells no longer imported).
  format = dossier / "Profs.FIM";
  // The state to be saved is the label on 2 and the identifier on 3.
  Choisir(*f, 2, 3);
  ASSERT_TRUE(f->BtnSaveFormatClick());
  // The label shows the file's name without folder or extension: "Profs.FIM" gives "Profs".
  EXPECT_EQ(f->LabelNomFormat->text().toStdString(), "Profs");
  EXPECT_FALSE(f->FormatModifie);
  std::string preference;
  LirePreferenceSession("Format Import", preference);
  EXPECT_EQ(preference, format.string());
  // Moves the screen away from the saved state, so that the load below has something to bring
  // back. The cell is checked as not imported first, or its return would prove nothing.
  Choisir(*f, 2, 0);
  TypeCelluleImport c;
  ASSERT_TRUE(CelluleImport(1, 2, c));
  EXPECT_EQ(c.NonImportee, 1);
  ASSERT_TRUE(f->BtnLoadFormatClick());
  EXPECT_EQ(Position(*f, 3), 2);
  ASSERT_TRUE(CelluleImport(1, 2, c));
  EXPECT_EQ(c.NonImportee, 0) << "the preview follows the loaded format";
  EXPECT_FALSE(f->FormatModifie);
}

TEST_F(EcrImportProgramme, TheReportPerTypeForNoneOneAndThreeItems) {
  using E = std::vector<TEntreeRapportImport>;
  // Each entry holds a count, the singular key, the plural key and the key for none. The first two
  // are the report's main lines; the others come under "Ont aussi été créés". With an empty key
  // for none, an entry at 0 is left out: matieres(1, 0) gives one sub-family and no mention of
  // families.
  const auto matieres = [](int32_t n, int32_t familles) {
    return E{{n, "EcrImportFormatMessageFinMatieresS", "EcrImportFormatMessageFinMatieresP", "EcrImportAucuneMatiere"},
             {n, "EcrImportFormatMessageFinMatieresModS", "EcrImportFormatMessageFinMatieresModP", "EcrImportAucuneMatiereMAJ"},
             {familles, "EcrImportFamillesS", "EcrImportFamillesP", ""},
             {n, "EcrImportSousFamillesS", "EcrImportSousFamillesP", ""}};
  };
  // Countries use one key for singular and plural, hence "1 pays créé(s)" and "3 pays créé(s)".
  // The second entry stays at 0 to show the text for none beside a count that is not.
  const auto eleves = [](int32_t n) {
    return E{{n, "EcrImportFormatMessageFinElevesS", "EcrImportFormatMessageFinElevesP", "EcrImportAucunEleve"},
             {0, "EcrImportFormatMessageFinElevesModS", "EcrImportFormatMessageFinElevesModP", "EcrImportAucunEleveMAJ"},
             {n, "EcrImportPaysS", "EcrImportPaysS", ""}};
  };
  // Makes counters from their defaults with a few changed, so that a case names just the ones it
  // is about.
  const auto avec = [](auto modifier) {
    TCompteursImport n;
    modifier(n);
    return n;
  };
  // An empty expected text marks the case checked piece by piece in the loop instead of as a
  // whole.
  struct CasRapport {
    const char* nom;
    int32_t donnee;
    E entrees;
    TCompteursImport compteurs;
    std::string attendu;
  };
  // Main lines end with a line break and the dependent list ends with a point. The notes on
  // national numbers, sites and ignored lines bring their own break in front, which gives a blank
  // line after main lines but a plain new line after the dependent list.
  const std::vector<CasRapport> cas = {
      {"none", kDonneeMatieres, matieres(0, 0), {}, Cp("Aucune matière créée\r\nAucune matière mise à jour\r\n")},
      {"one: singular, with the dependent part", kDonneeMatieres, matieres(1, 0), {},
       Cp("1 matière créée\r\n1 matière mise à jour\r\nOnt aussi été créés :\r\n1 sous-famille créée.")},
      {"three: plural, dependent entries in order", kDonneeMatieres, matieres(3, 1), {},
       Cp("3 matières créées\r\n3 matières mises à jour\r\nOnt aussi été créés :\r\n1 famille créée,\r\n3 sous-familles "
          "créées.")},
      {"countries whatever their count", kDonneeEleves, eleves(3), {},
       Cp("3 élèves créés\r\nAucun élève mis à jour\r\nOnt aussi été créés :\r\n3 pays créé(s).")},
      {"one country, one national number, one ignored line", kDonneeEleves, eleves(1),
       avec([](TCompteursImport& n) { n.NbNumerosNationauxIgnores = 1, n.NbLignesIgnorees = 1; }),
       Cp("1 élève créé\r\nAucun élève mis à jour\r\nOnt aussi été créés :\r\n1 pays créé(s).\r\nNuméro national non "
          "enregistré pour 1 élève : un autre élève le porte déjà.\r\n1 ligne ignorée")},
      {"three national numbers, sites and ignored lines", kDonneeSalles,
       E{{0, "EcrImportFormatMessageFinSallesS", "EcrImportFormatMessageFinSallesP", "EcrImportAucuneSalle"},
         {0, "EcrImportFormatMessageFinSallesModS", "EcrImportFormatMessageFinSallesModP", "EcrImportAucuneSalleMAJ"}},
       avec([](TCompteursImport& n) { n.NbNumerosNationauxIgnores = 3, n.NbSitesCrees = 3, n.NbLignesIgnorees = 3; }),
       Cp("Aucune salle créée\r\nAucune salle mise à jour\r\n\r\nNuméro national non enregistré pour 3 élèves : un autre "
          "élève le porte déjà.\r\n3 sites créés\r\n3 lignes ignorées")},
      {"one site", kDonneeSalles,
       E{{1, "EcrImportFormatMessageFinSallesS", "EcrImportFormatMessageFinSallesP", "EcrImportAucuneSalle"},
         {0, "EcrImportFormatMessageFinSallesModS", "EcrImportFormatMessageFinSallesModP", "EcrImportAucuneSalleMAJ"}},
       avec([](TCompteursImport& n) { n.NbSitesCrees = 1; }), Cp("1 salle créée\r\nAucune salle mise à jour\r\n\r\n1 site créé")},
      {"diplomas: the parts updated", kDonneeDiplomes,
       E{{0, "EcrImportFormatMessageFinClassesS", "EcrImportFormatMessageFinClassesP", "EcrImportAucuneClasse"},
         {1, "EcrImportFormatMessageFinClassesModS", "EcrImportFormatMessageFinClassesModP", "EcrImportAucuneClasseMAJ"}},
       avec([](TCompteursImport& n) { n.NbPartiesModifiees = 3; }),
       Cp("Aucune classe créée\r\n1 classe mise à jour\r\n3 parties mises à jour\r\n")},
      {"curricula: their lines", kDonneeModules,
       E{{1, "EcrImportFormatMessageFinCursusS", "EcrImportFormatMessageFinCursusP", "EcrImportAucunCursus"},
         {0, "EcrImportFormatMessageFinCursusModS", "EcrImportFormatMessageFinCursusModP", "EcrImportAucunModuleMAJ"}},
       avec([](TCompteursImport& n) { n.NbCursusCrees = 3, n.CursusMisAJour = {4}; }), ""},
  };
  for (const CasRapport& c : cas) {
    if (c.attendu.empty()) {
      const std::string m = MessageFinImport(c.donnee, c.entrees, c.compteurs);
      EXPECT_EQ(m.substr(0, m.find("\r\n")), TraduireFormat("EcrImportFormatMessageFinCursusS", {1}));
      EXPECT_NE(m.find("\r\n3 " + TraduireCle("EcrImportCursusCrees") + "\r\n"), std::string::npos) << m;
      // The updated curricula are counted by the elements of their collection: {4} holds one
      // element, so the report says 1 and not 4.
      EXPECT_NE(m.find("\r\n1 " + TraduireCle("EcrImportCursusMAJ") + "\r\n"), std::string::npos) << m;
      continue;
    }
    bool trie = false;
    // The last argument is a function the report has to call, even when nothing was created; the
    // curricula case above does without it.
    EXPECT_EQ(MessageFinImport(c.donnee, c.entrees, c.compteurs, [&] { trie = true; }), c.attendu) << c.nom;
    EXPECT_TRUE(trie) << c.nom;
  }

  // Through the screen: three subjects of four lines, one without label nor identifier ignored; the
  // report's title, then the screen closed when asked.
  auto f = Ouvrir(Source("Latin;LAT\r\nGrec;GRE\r\n;\r\nHistoire;HIS\r\n"), {"ColMatiereLibelle", "ColMatiereCode"});
  f->CheckBoxFermerImport->setChecked(true);
  messages.clear();
  QTest::mouseClick(f->BtnImporter, Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  // The third source line, ";", has both its cells empty and is the one ignored; the other three
  // make three subjects. No dependent item was created, hence the blank line before the ignored
  // one.
  EXPECT_EQ(messages[0], Cp("3 matières créées\r\nAucune matière mise à jour\r\n\r\n1 ligne ignorée"));
  EXPECT_FALSE(f->isVisible()) << "closed after the import";
  EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(EcrImportProgramme, TheCloseBoxNeverAsksFermerAndEscapeAskForAModifiedFormat) {
  const fs::path source = Source("Latin\r\n");
  format = dossier / "Sauve.FIM";
  const std::string question = Cp("Le format d'import a été modifié. Voulez-vous l'enregistrer ?");
  // One way of closing with the state it starts from: whether the format is marked modified,
  // whether confirmations are on, and whether the question is expected.
  struct CasFermeture {
    const char* nom;
    int geste;  // 0 the close box, 1 Fermer, 2 Escape
    bool modifie, preference;
    bool demande;
  };
  for (const CasFermeture& c : std::vector<CasFermeture>{{"close box", 0, true, true, false},
                                                         {"Fermer", 1, true, true, true},
                                                         {"Escape", 2, true, true, true},
                                                         {"Fermer, not modified", 1, false, true, false},
                                                         {"Escape, confirmations off", 2, true, false, false}}) {
    shell::Preferences.MessagesConfirmation = c.preference ? 1 : 0;
    auto f = Ouvrir(source);
    // Set after the opening, in both directions, so that the case does not depend on the mark the
    // opening and the placing of fields left.
    f->SignalerParametresModifies(c.modifie);
    messages.clear();
    reponses = {controls::mrNo};
    if (c.geste == 0) f->close();
    if (c.geste == 1) QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    // Escape where a planner's focus is after placing fields: on the grid.
    // (Sent to the grid itself: a widget another test left grabbing the keyboard would take a
    // simulated key first.)
    if (c.geste == 2) {
      QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      // sendEvent delivers the key to the grid at once; the screen must then close although the
      // key was not sent to the dialog itself.
      QApplication::sendEvent(f->AffListe, &echap);
    }
    EXPECT_FALSE(f->isVisible()) << c.nom;
    // The result tells the ways of closing apart: the close box rejects, while Fermer and Escape
    // accept, even when the answer to the question is No.
    EXPECT_EQ(f->result(), c.geste == 0 ? QDialog::Rejected : QDialog::Accepted) << c.nom;
    EXPECT_EQ(messages, c.demande ? std::vector<std::string>{question} : std::vector<std::string>{}) << c.nom;
  }
  // Yes saves the format.
  shell::Preferences.MessagesConfirmation = 1;
  auto f = Ouvrir(source);
  f->SignalerParametresModifies(true);
  reponses = {controls::mrYes};
  QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
  EXPECT_TRUE(fs::exists(format));
}

TEST_F(EcrImportProgramme, PartsTheLinksImportCreatesBringTheirClassIntoTheExtraction) {
  ASSERT_TRUE(CreerRessource(kGenreClasse, "", "T1", "", 0, true));
  // The number is kept because the import moves the tables' current records; the class is found
  // again by it afterwards.
  const uint32_t classe = XiNumeroCourant(TableRessources);
  ModifierExtractionRessourceCourante(0);
  ASSERT_TRUE(ChercherRelationPropre(classe));
  // Checks the starting point: with the class already in the extraction, the final check would
  // pass without the import having done anything.
  ASSERT_EQ(TableRelationsRessources->Extraite, 0);
  shell::ZoneDonnees.GenreCourant = shell::kGenreDiplomes;
  // The fields go to columns 1 to 5 in this order: "T1" to #3, "Groupes" to #4, "G1" to #6,
  // "Groupes" to #7 and "G2" to #9.
  auto f = Ouvrir(Source("T1;Groupes;G1;Groupes;G2\r\n"), {"#3", "#4", "#6", "#7", "#9"}, kDonneeLiensParties);
  f->CheckBoxFermerImport->setChecked(false);
  messages.clear();
  QTest::mouseClick(f->BtnImporter, Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  // "Groupes" is named twice for the same class and makes one partition; G1 and G2 make the two
  // parts, joined by one link.
  EXPECT_EQ(messages[0], Cp("1 lien entre parties créé\r\nAucune donnée mise à jour\r\nOnt aussi été créés :\r\n1 partition créée,\r\n2 "
                            "parties créées."));
  // Searched again, since the search makes the relation the current record of its table and the
  // line below reads that record.
  ASSERT_TRUE(ChercherRelationPropre(classe));
  EXPECT_EQ(TableRelationsRessources->Extraite, 1) << "the new parts brought their class in";
}

TEST_F(EcrImportProgramme, APreviewWithNotesAndTheHintOfANotedCell) {
  // Teachers: a line without name nor identifier refused, an e-mail without "@" noted.
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  auto f = Ouvrir(Source("Dupont;Jean;jean.dupont\r\n;Paul;paul@lycee.fr\r\nMartin;Luc;luc@lycee.fr\r\n"),
                  {"ColProfNom", "ColProfPrenom", "ColProfEmail"});
  // Three source lines plus the row of headings.
  ASSERT_EQ(f->AffListe->RowCount(), 4);
  TypeCelluleImport c;
  ASSERT_TRUE(CelluleImport(1, 3, c));
  EXPECT_EQ(c.Signalee, 1);
  ASSERT_TRUE(CelluleImport(2, 1, c));
  EXPECT_EQ(c.LigneIgnoree, 1);
  // Lets the waiting paint and layout events run, so that the picture shows the finished grid.
  QApplication::processEvents();
  Capturer(*f, "import-apercu");

  // The mouse over the noted e-mail: its note in the hint window, title in bold then the body.
  const platform::TRect r = f->AffListe->RectangleCellule(2, 1);
  // Column 2, row 1 of the grid is the cell CelluleImport calls (1, 3), the address without "@".
  // The move is sent straight to the viewport, so the test does not depend on where the real
  // pointer is.
  QMouseEvent survol(QEvent::MouseMove, QPointF((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2),
                     f->AffListe->viewport()->mapToGlobal(QPointF((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f->AffListe->viewport(), &survol);
  ASSERT_TRUE(f->BulleCellule->isVisible());
  ASSERT_TRUE(CelluleImport(1, 3, c));
  EXPECT_EQ(f->BulleCellule->Caption(), MessageCellule(c));
  EXPECT_NE(MessageCellule(c).find("\r\n"), std::string::npos) << "a title and a body";
  // The hint must have exactly the size computed for this text at a maximum width of 300, so the
  // same width has to be used here and in the screen.
  const QRect taille = f->BulleCellule->CalcHintRect(300, MessageCellule(c));
  EXPECT_EQ(f->BulleCellule->size(), taille.size());
  Capturer(*f->BulleCellule, "import-bulle");
  // A cell without note clears the hint.
  const platform::TRect r2 = f->AffListe->RectangleCellule(0, 1);
  // Three pixels inside the top left corner of the cell holding "Dupont", which has no note.
  QMouseEvent ailleurs(QEvent::MouseMove, QPointF(r2.Left + 3, r2.Top + 3), f->AffListe->viewport()->mapToGlobal(QPointF(r2.Left + 3, r2.Top + 3)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f->AffListe->viewport(), &ailleurs);
  EXPECT_FALSE(f->BulleCellule->isVisible());
}

}  // namespace
}  // namespace velcor::echange
