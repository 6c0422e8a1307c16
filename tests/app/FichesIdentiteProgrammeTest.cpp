// The identity sheets of teachers and students in the program as main wires it: the students'
// parts and options side by side under their classes, the rows that depend on their content (the
// maiden name, the repetition line, the second address line), one sheet per page read back with
// poppler, the grid's columns by `pdftotext -bbox`, and the teachers page's identity view printing
// through Fichier > Imprimer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "commands/CommandesFichier.h"
#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Cp1252.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/resources/EcrImpEleveFicheIdent.h"
#include "reports/resources/EcrImpEnseignantFicheIdent.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/MotsPdf.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::ressources {
namespace {

using test::Mot;
using test::MotsPdf;
using test::OutilPresent;
using test::SortieCommande;

// A sheet screen that keeps a copy of every row of its run.
template <class Fiche>
class Essai : public Fiche {
 public:
  // Rows pile up here by value and are not cleared, so an object that prints twice would hold both
  // runs. The tests create a new one for each print.
  std::vector<TypeLigneFicheIdent> lignes;
  // The base class builds the rows first. The loop then visits them from 1 to NombreLignes()
  // inclusive, and LireLigne(i) has to come before TableLignes() is read, because that pointer
  // gives the row just loaded.
  void RemplirLignesImpression() override {
    Fiche::RemplirLignesImpression();
    for (uint32_t i = 1; i <= this->NombreLignes(); ++i) {
      this->LireLigne(i);
      lignes.push_back(*static_cast<const TypeLigneFicheIdent*>(this->TableLignes()));
    }
  }
  // The rows of a kind with their texts A and D (and C), in order.
  std::vector<std::string> Textes(uint8_t genre) const {
    // The texts are joined as A|C|D, and empty ones keep their bars, so a row with A alone reads
    // "DURAND||". Expected values must be written in that order.
    std::vector<std::string> t;
    for (const TypeLigneFicheIdent& l : lignes)
      if (l.Genre == genre) t.push_back(listes::LireChamp(l.A) + "|" + listes::LireChamp(l.C) + "|" + listes::LireChamp(l.D));
    return t;
  }
};

// The tests fill the tables through the helpers, print through a fake printer driver and check
// either the captured rows or the PDF it made. The access mode, the printer driver and the current
// page are globals, so whatever a test changes there must be put back in TearDown.
class FichesIdentite : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    // The mode is saved before it is overwritten, since TearDown restores it from this copy.
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    // From here on prints go to the temporary directory, and each one is listed in
    // DocumentsFactices().
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
  }
  void TearDown() override {
    listes::LibererTableParametresImpression();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    reseau::ModeAccesCourant = mode_;
    // The print command test sets these three globals by hand. Left as they are, they would carry
    // its page and view into the next test.
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    ecrans::DonneeProfesseur.ModeCourant = 0;
    ecrans::DonneeEleve.ModeCourant = 0;
    BaseProgramme::TearDown();
  }
  // A part (or option) of a class in a partition of its own name.
  uint32_t Partie(uint8_t genre, const std::string& nom, int32_t ident, uint32_t classe, const std::string& partition) {
    // Returns the record number of the part, not that of its partition. CreerPartition leaves the
    // new partition current, which is where its number is read. The part is then made current
    // again so that the number goes into the right record.
    const uint32_t p = Ressource(genre, nom, ident);
    EXPECT_TRUE(CreerPartition(partition, classe));
    const auto numero = static_cast<uint32_t>(TablePartitions->Numero);
    EXPECT_TRUE(XiAllerA(TableRessources, p));
    TableRessources->NumeroPartition = numero;
    EXPECT_TRUE(XiModifier(TableRessources));
    return p;
  }
  // CreerEleve leaves the new student current, so the fields are set directly and stored by
  // XiModifier. Male students get the maiden name "Leroy" too: its absence from their sheet then
  // comes from the sheet's own rule and not from an empty field.
  uint32_t Eleve(const std::string& nom, const std::string& prenom, bool feminin, bool redoublant) {
    EXPECT_TRUE(CreerEleve(nom, prenom, 0));
    TableEleves->Sexe = feminin ? 1 : 0;
    TableEleves->Redoublant = redoublant ? 1 : 0;
    texte_court::Ecrire(TableEleves->NomJeuneFille, 25, "Leroy");
    EXPECT_TRUE(XiModifier(TableEleves));
    return XiNumeroCourant(TableEleves);
  }
  // Returns the number of the teacher's own relation, not of the resource, because the teachers'
  // sheet takes relation numbers in its Selection. An empty adresse2 gives a teacher without a
  // second address line.
  uint32_t Enseignant(const std::string& nom, int32_t ident, const std::string& adresse2) {
    const uint32_t n = Ressource(kGenreEnseignant, nom, ident);
    EXPECT_TRUE(XiAllerA(TableRessources, n));
    texte_court::Ecrire(TableRessources->Enseignant.Adresse1, kLongueurAdresse, "1 rue Haute");
    texte_court::Ecrire(TableRessources->Enseignant.Adresse2, kLongueurAdresse, adresse2);
    texte_court::Ecrire(TableRessources->Enseignant.CodePostal, kLongueurCodePostal, "69001");
    texte_court::Ecrire(TableRessources->Enseignant.NomJeuneFille, kLongueurNom, "Morel");
    EXPECT_TRUE(XiModifier(TableRessources));
    LigneListe(n, n);
    // This search makes the relation current, and the return below reads its number from there.
    EXPECT_TRUE(ChercherRelationPropre(n));
    return XiNumeroCourant(TableRelationsRessources);
  }
  // Prints the records given by f.Selection, which must be set beforehand, and returns the path of
  // the PDF, or an empty string if no document was added. The checks are EXPECT because the ASSERT
  // macros cannot be used in a function that returns a value.
  std::string Imprimer(listes::TFicheImpression& f) {
    f.Montrer();
    f.Panneau().CliquerChoix(listes::kChoixSelection);
    const std::size_t avant = platform::DocumentsFactices().size();
    EXPECT_TRUE(f.ClickButton(2)) << "a print closes the screen";
    EXPECT_EQ(platform::DocumentsFactices().size(), avant + 1);
    return platform::DocumentsFactices().size() > avant ? platform::DocumentsFactices().back().Pdf : std::string();
  }
  // The directory is deleted with the fixture object, after TearDown, so the PDFs stay readable
  // for the whole test.
  QTemporaryDir dossier_;

 private:
  uint8_t mode_ = 0;
};

TEST_F(FichesIdentite, PartsAndOptionsGoSideBySideUnderTheirClassesAndContentRowsFollowTheStudent) {
  const uint32_t x = Ressource(kGenreClasse, "XA", 10), y = Ressource(kGenreClasse, "YB", 11);
  const uint32_t g1 = Partie(kGenreTD, "G1", 12, x, "P"), g2 = Partie(kGenreTD, "G2", 13, x, "P2");
  const uint32_t h1 = Partie(kGenreTD, "H1", 14, y, "Q");
  const uint32_t latin = Partie(kGenreOption, "Latin", 15, x, "Opt");
  // G2 in a partition of the same name keeps the example's two parts of X under one class line.
  ASSERT_TRUE(XiAllerA(TableRessources, g1));
  // The table holds one current record at a time, so the number of G1's partition is copied before
  // moving to G2.
  const uint32_t partitionP = TableRessources->NumeroPartition;
  ASSERT_TRUE(XiAllerA(TableRessources, g2));
  TableRessources->NumeroPartition = partitionP;
  ASSERT_TRUE(XiModifier(TableRessources));
  const uint32_t marie = Eleve("MARTIN", "Marie", true, true);
  const uint32_t paul = Eleve("DURAND", "Paul", false, false);
  // Marie joins both classes, the three parts and the option. Paul joins nothing, which covers the
  // sheet with no side-by-side row.
  for (uint32_t r : {x, y, g1, g2, h1, latin}) ASSERT_TRUE(AjouterEleveARessource(r, marie));

  struct Cas {
    uint32_t eleve;
    bool feminin, redoublant;
    std::vector<std::string> cotes;  // the side-by-side rows: A|C|D with the bold flags of A and D
  };
  // The two sides fill independently, and the longer one sets the number of rows. For Marie the
  // left side has five entries (XA, G1, G2, YB, H1) and the right side two (XA, Latin), so D is
  // empty from the third row on. Parts carry their partition in angle brackets, the option does
  // not. "XA||XA 11" means A and D both bold; "   <P> G2|| 01" means A plain, with the bold flag
  // still set on the empty D.
  const std::vector<Cas> cas = {
      {marie, true, true,
       {"XA||XA 11", "   <P> G1||   Latin 00", "   <P> G2|| 01", "YB|| 11", "   <Q> H1|| 01"}},
      {paul, false, false, {}},
  };
  for (const Cas& c : cas) {
    Essai<TFicheImpEleveFicheIdent> f;
    // The lambda holds a reference to c, which is valid because f is destroyed before the loop
    // moves to the next case.
    f.Selection = [&c] { return std::vector<uint32_t>{c.eleve}; };
    Imprimer(f);
    ASSERT_FALSE(f.lignes.empty());
    // Between the labels of the parts and options and the spacing row before the admission mode.
    const std::string td = Traduire("EcrImpEleveFicheIdentTD");
    std::vector<std::string> cotes;
    // Collecting starts after the label row whose text A is the parts label and stops at the first
    // row that is not of the kFicheValeurs1 kind. For Paul that stop comes at once, so the list
    // stays empty.
    bool dedans = false;
    for (const TypeLigneFicheIdent& l : f.lignes) {
      if (l.Genre == kFicheLibelles1 && listes::LireChamp(l.A) == td) {
        dedans = true;
        continue;
      }
      if (!dedans) continue;
      if (l.Genre != kFicheValeurs1) break;
      cotes.push_back(listes::LireChamp(l.A) + "|" + listes::LireChamp(l.C) + "|" + listes::LireChamp(l.D) + " " +
                      std::to_string(l.GrasA) + std::to_string(l.GrasD));
    }
    EXPECT_EQ(cotes, c.cotes) << c.eleve;
    // The maiden name only for a female student, label and value.
    const std::vector<std::string> noms = f.Textes(kFicheValeurs2);
    ASSERT_FALSE(noms.empty());
    // The first row of this kind is the name row: the surname is in A and the maiden name in C.
    // Paul's C must be empty although "Leroy" is stored for him.
    EXPECT_EQ(noms[0], c.feminin ? "MARTIN|Leroy|" : "DURAND||") << c.eleve;
    const std::vector<std::string> libelles = f.Textes(kFicheLibelles2);
    // The size is tested first so that a sheet without such rows counts as "label absent" instead
    // of reading past the end.
    EXPECT_EQ(libelles.size() > 0 && libelles[0].find(Traduire("EcrImpEleveFicheIdentNomJF")) != std::string::npos, c.feminin);
    // The repetition line and its spacing row only for a student who repeats the year.
    int repetitions = 0;
    for (const std::string& t : f.Textes(kFicheValeurs1))
      if (t == Traduire("SupAffEleveRedoublant") + "||") ++repetitions;
    EXPECT_EQ(repetitions, c.redoublant ? 1 : 0) << c.eleve;
    EXPECT_EQ(f.lignes.front().Genre, kFicheEntete);
    // The title puts the first name before the surname, the reverse of the order in which Eleve()
    // takes them.
    EXPECT_EQ(listes::LireChamp(f.lignes.front().Titre), c.feminin ? "Marie MARTIN" : "Paul DURAND");
  }
}

TEST_F(FichesIdentite, EachTeacherHasHisPagesAndTheGridPlacesLabelsAndValues) {
  ASSERT_TRUE(OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdffonts")) << "pdffonts (poppler-utils) is missing";
  // A braced list is evaluated from left to right, so the teachers are created, and expected on
  // the pages, in this order.
  const std::vector<uint32_t> relations = {Enseignant("Aubert", 1, "Bat B"), Enseignant("Bernard", 2, ""),
                                           Enseignant("Caron", 3, "Esc 4")};
  Essai<TFicheImpEnseignantFicheIdent> f;
  f.Selection = [&relations] { return relations; };
  const std::string pdf = Imprimer(f);
  std::smatch m;
  // The output needs a name of its own: the match m keeps iterators into this string and is read
  // after the search.
  const std::string info = SortieCommande("pdfinfo '" + pdf + "'");
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+([0-9]+)")));
  EXPECT_EQ(std::stoi(m[1]), 3) << "one page per teacher";
  const std::vector<std::string> noms = {"Aubert", "Bernard", "Caron"};
  for (int page = 1; page <= 3; ++page) {
    std::vector<Mot> mots = MotsPdf(pdf, page);
    // The page number's line aside.
    if (const Mot* numero = test::ChercherMot(mots, "Page")) {
      // The height is copied first because erase_if shifts the words while it runs. A word less
      // than one point away from it counts as being on the same line.
      const double y = numero->y0;
      std::erase_if(mots, [y](const Mot& m) { return std::abs(m.y0 - y) < 1; });
    }
    ASSERT_FALSE(mots.empty());
    EXPECT_EQ(mots.front().texte, noms[static_cast<size_t>(page - 1)]) << "page " << page << " starts with its heading";
  }
  // Without a second address line the postal code follows the first line.
  std::vector<std::string> adresses;
  for (const std::string& t : f.Textes(kFicheValeurs1))
    if (t.find("rue") != std::string::npos || t.find("69001") != std::string::npos || t.find("Bat") != std::string::npos ||
        t.find("Esc") != std::string::npos)
      adresses.push_back(t.substr(0, t.find('|')));
  // Three teachers give 3 + 2 + 3 lines, Bernard being the one without a second line. The cut at
  // the first bar keeps text A alone, including the space that follows the postal code.
  EXPECT_EQ(adresses, (std::vector<std::string>{"1 rue Haute", "Bat B", "69001 ", "1 rue Haute", "69001 ", "1 rue Haute",
                                                "Esc 4", "69001 "}));
  // Labels: civility in column 3, name in column 4 (40 mm on), maiden name over 6 and 7 (88 mm on).
  const std::vector<Mot> mots = MotsPdf(pdf, 1);
  // Translations are in Cp1252 and the words read from the PDF are in UTF-8, so the label is
  // converted before the search.
  const Mot* civilite = test::ChercherMot(mots, platform::Cp1252VersUtf8(Traduire("EcrImpEnseignantFicheIdentCivilite")));
  const Mot* morel = test::ChercherMot(mots, "Morel");
  const Mot* jeune = test::ChercherMot(mots, "jeune");
  const Mot* titre = test::ChercherMot(mots, "Aubert");
  ASSERT_NE(civilite, nullptr);
  ASSERT_NE(morel, nullptr);
  ASSERT_NE(jeune, nullptr);
  ASSERT_NE(titre, nullptr);
  // PDF coordinates are in points, 72 to the inch, so 88 mm is about 249.4 points and the
  // tolerance of 1.5 points is about half a millimetre.
  const double mm = 72 / 25.4;
  EXPECT_NEAR(morel->x0 - civilite->x0, 88 * mm, 1.5) << "the maiden name over columns 6 and 7";
  // Heights grow downwards from the top of the page in these coordinates, so the larger y0 is the
  // lower row.
  EXPECT_GT(morel->y0, jeune->y0) << "the value row under its label";
  // The heading is centred over the grid (10 mm before column 3, 190 mm in all).
  const double centre = civilite->x0 - 10 * mm + 95 * mm;
  EXPECT_NEAR((titre->x0 + titre->x1) / 2 - centre, 0, 25) << "heading centred (its first name before it)";
  EXPECT_NE(SortieCommande("pdffonts '" + pdf + "'").find("Bold"), std::string::npos) << "values and headings in bold";
}

TEST_F(FichesIdentite, TheTeachersIdentityViewPrintsItsSheetsThroughThePrintCommand) {
  ASSERT_TRUE(OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  Enseignant("Aubert", 1, "");
  Enseignant("Bernard", 2, "");
  // The print hook and the print command depend on the current page and its view, so both are set
  // before either is called.
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  ecrans::DonneeProfesseur.ModeCourant = ecrans::kModeEnseignantIdentite;
  EXPECT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the identity view has its print";
  // Set inside the timer's function once the window has the expected type. Without it, a window
  // that never opened would leave those checks silently unrun.
  bool vu = false;
  const std::size_t avant = platform::DocumentsFactices().size();
  // Queued before the command because the command blocks in a modal window, whose event loop then
  // runs this function. An ASSERT that fails in here leaves the function only, not the test.
  QTimer::singleShot(0, [&vu] {
    auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(fenetre, nullptr) << "the sheets' screen is shown";
    vu = true;
    EXPECT_EQ(fenetre->windowTitle().toStdString(),
              platform::Cp1252VersUtf8(Traduire("EcrImpEnseignantImpressionFicheEnseignants")));
    listes::TQRVCLImprimante& panneau = *fenetre->QRVCLImprimante1;
    EXPECT_FALSE(panneau.Paysage->isEnabled()) << "no landscape";
    EXPECT_FALSE(panneau.Date->isVisibleTo(fenetre)) << "no header and footer group";
    Capturer(*fenetre, "fiches_enseignants");
    panneau.Choix[2]->click();
    // This click comes last: the print closes the window, which lets the command below return.
    panneau.Imprimer->click();
  });
  commandes::CmdImpressionContexteClick(0);
  EXPECT_TRUE(vu);
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "the print made one document";
  const std::string info = SortieCommande("pdfinfo '" + platform::DocumentsFactices().back().Pdf + "'");
  // The word boundary keeps a count such as 20 from passing for 2, one page for each of the two
  // teachers.
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+2\\b"))) << info;
  // The students' view is only asked whether it has a print; nothing is printed for it here.
  shell::ZoneDonnees.GenreCourant = shell::kGenreEleves;
  ecrans::DonneeEleve.ModeCourant = ecrans::kModeEleveIdentite;
  EXPECT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the students' identity view has its print";
}

}  // namespace
}  // namespace velcor::ressources
