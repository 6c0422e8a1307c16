// The resource list prints in the program as main wires it: the member table screen by screen, the
// rows of a selection taken before the print sort, "all" that marks nothing and keeps an order
// received during the fill, the screen's offer of columns kept out of the catalogue, the password
// mark, the rooms' indent and site, the groups' components, read back from the fake printer's PDF
// by poppler; then the teachers page's print command and its window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "courses/DomainesPresence.h"
#include "commands/CommandesFichier.h"
#include "controls/OrzSelection.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Cp1252.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ImpressionContexte.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/lists/QRVCLListeParametrable.h"
#include "reports/resources/BrancherImpressionsRessources.h"
#include "reports/resources/EcrImpDiplomeDomaineDePresence.h"
#include "reports/resources/EcrImpDiplomeListe.h"
#include "reports/resources/EcrImpEnseignantDomaineDePresence.h"
#include "reports/resources/EcrImpEleveListe.h"
#include "reports/resources/EcrImpEnseignantListe.h"
#include "reports/resources/EcrImpGroupeListe.h"
#include "reports/resources/EcrImpSalleListe.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/ListeEnseignants.h"
#include "screens/resources/TrisListes.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/MotsPdf.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::ressources {
namespace {

using test::OutilPresent;
using test::SortieCommande;

// Stored text and dictionary titles are Windows-1252, while the Qt titles and the words poppler
// gives back are UTF-8, so an expected text passes through here before it is compared. "Pr\xE9nom"
// holds one byte for its accented letter; after the conversion that letter takes two bytes, and
// without it the two strings would not be equal.
std::string Utf8(const std::string& cp1252) { return platform::Cp1252VersUtf8(cp1252); }

using test::Mot;
using test::MotsPdf;
using test::OrdreImprime;
using test::MotsSansHeure;
// Null means the word is not on the page. A caller that reads the word found keeps its vector in a
// local; where a temporary vector is passed, the result is compared with null and then dropped.
const Mot* Chercher(const std::vector<Mot>& mots, const std::string& texte) { return test::ChercherMot(mots, texte); }

// A teacher print that keeps a copy of each row it makes (by row number: a page may read a row
// twice) and may run a routine when the fill takes its first row.
class EnseignantsEssai : public TFicheImpEnseignantListe {
 public:
  // A row made a second time replaces its first copy, so the number of entries is the number of
  // distinct rows. The map is sorted by row number, whatever order the pages ask for their rows
  // in.
  std::map<uint32_t, TypeLigneImpEnseignant> faites;
  // The same rows as a plain list, lowest row number first, so a test can write lignes[0] for the
  // first row printed.
  std::vector<TypeLigneImpEnseignant> lignes;
  // Runs at most once in the life of the object, not once per fill, and stands for something that
  // happens while the list is being read. Left empty, the class only records its rows.
  std::function<void()> pendantLeRemplissage;

  // The flag is up only while the base class fills. ElementPresent and AllerAElement may be called
  // at other moments too, and the routine must not start then.
  void RemplirLignesImpression() override {
    faites.clear();
    remplissage_ = true;
    TFicheImpEnseignantListe::RemplirLignesImpression();
    remplissage_ = false;
  }

 protected:
  // The fill's test of each element (the plain path's fill makes it current instead).
  bool ElementPresent(uint32_t element) const override {
    // The hook comes before the base test, so a change made by the routine is already in the
    // tables when the first element is judged.
    PendantLeRemplissage();
    return TFicheImpEnseignantListe::ElementPresent(element);
  }
  bool AllerAElement(uint32_t element) override {
    PendantLeRemplissage();
    return TFicheImpEnseignantListe::AllerAElement(element);
  }
  // The base class must fill the row first, because Numero, the key of the copy, is read from the
  // filled row. The row is copied by value, so a test can still read it once the print has
  // finished with its buffer.
  void RemplirLigne(void* ligne) override {
    TFicheImpEnseignantListe::RemplirLigne(ligne);
    const auto& l = *static_cast<const TypeLigneImpEnseignant*>(ligne);
    faites[l.Numero] = l;
    lignes.clear();
    for (const auto& [numero, faite] : faites) lignes.push_back(faite);
  }

 private:
  // Three things stop the routine: no fill under way, a routine that has already run, or none
  // given. fait_ is raised before the call, so a routine that leads back into the fill's tests
  // does not start itself again.
  void PendantLeRemplissage() const {
    if (!remplissage_ || fait_ || !pendantLeRemplissage) return;
    fait_ = true;
    pendantLeRemplissage();
  }
  bool remplissage_ = false;
  // Mutable because ElementPresent is const and still has to note that the routine has run.
  mutable bool fait_ = false;
};

// Gives each test four teachers, three of them in the extraction, and a fake printer that writes
// into a temporary folder. The access mode, sort criteria, print driver, column flags and shell
// state it touches are shared by the whole process, so SetUp saves what it replaces and TearDown
// puts the values back for the tests that follow.
class ImpressionListesRessources : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    // Saved before the next line overwrites it. Tests create and modify records, so they run in
    // modification mode.
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    // The two criteria and the column flags have to be read here, before the end of SetUp and the
    // tests change them; TearDown has no other source for the old values.
    critereEcran_ = ecrans::CritereTriEcran(ecrans::GenreTri::Enseignants);
    critereImpression_ = ecrans::CritereTriImpression(ecrans::GenreTri::Enseignants);
    drapeaux_ = DrapeauxCatalogue();
    // The codes run the other way from the names: the list (by code) and the print (by name) differ.
    aubert = Enseignant("Aubert", "ZZ", 1);
    bernard = Enseignant("Bernard", "YY", 2);
    caron = Enseignant("Caron", "XX", 3);
    dupont = Enseignant("Dupont", "WW", 4);
    ASSERT_TRUE(ChercherRelationPropre(dupont));
    // Takes Dupont out of the extraction through the relation that ChercherRelationPropre has just
    // made current. From here an "extraction" print has 3 rows and an "all" print 4, the counts
    // the window test reads on its choices.
    TableRelationsRessources->Extraite = 0;
    ASSERT_TRUE(XiModifier(TableRelationsRessources));
    ecrans::FixerCritereTriEcran(ecrans::GenreTri::Enseignants, colonnes::IndiceColonneEnseignant("ColProfCode"));
    ecrans::FixerCritereTriImpression(ecrans::GenreTri::Enseignants, colonnes::IndiceColonneEnseignant("ColProfNom"));
    // Applies the screen criterion set just above, so the list stands in code order: Dupont (WW),
    // Caron (XX), Bernard (YY), Aubert (ZZ). The print criterion is the name, which gives exactly
    // the reverse, so a print that used the wrong criterion shows at once.
    ecrans::TrierEnseignants(0, false, false);
  }
  void TearDown() override {
    ecrans::ModePresenceEnseignants() = false;
    ecrans::FixerCritereTriEcran(ecrans::GenreTri::Enseignants, critereEcran_);
    ecrans::FixerCritereTriImpression(ecrans::GenreTri::Enseignants, critereImpression_);
    // Only columns whose flags differ are written back, after moving to their record, because
    // EcrireColonneCourante writes whichever column is current.
    for (const auto& [numero, drapeaux] : drapeaux_)
      if (XiAllerA(TableCatalogueColonnes, numero) && TableCatalogueColonnes->Drapeaux != drapeaux) {
        TableCatalogueColonnes->Drapeaux = drapeaux;
        colonnes::EcrireColonneCourante();
      }
    listes::LibererTableParametresImpression();
    // The fake driver writes into dossier_, a member destroyed after TearDown, so the driver is
    // replaced while its folder still exists.
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    reseau::ModeAccesCourant = mode_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    shell::ZoneDonnees.DrapeauxListes[kGenreGroupe] = false;
    shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = false;
    ecrans::DonneeProfesseur.ModeCourant = 0;
    // Comes last, because the restoring above still reads and writes the tables.
    BaseProgramme::TearDown();
  }
  // Creates a teacher with its code and its own line in the list, and returns the resource number.
  // The record is made current again before the code is written, so that the code goes to this
  // teacher. The line pairing the resource with itself is the relation that Relation() looks for
  // later.
  uint32_t Enseignant(const std::string& nom, const std::string& code, int32_t ident) {
    const uint32_t n = Ressource(kGenreEnseignant, nom, ident);
    EXPECT_TRUE(XiAllerA(TableRessources, n));
    texte_court::Ecrire(TableRessources->Code, kLongueurCode, code);
    EXPECT_TRUE(XiModifier(TableRessources));
    LigneListe(n, n);
    return n;
  }
  // Turns a resource number into the number of its own relation, which is what Selection hands to
  // a print. It moves the current record of the relations table, so a routine that runs in the
  // middle of a walk must not call it without saving the position.
  static uint32_t Relation(uint32_t ressource) {
    EXPECT_TRUE(ChercherRelationPropre(ressource));
    return XiNumeroCourant(TableRelationsRessources);
  }
  // The catalogue's flags of every column of the resource prints, by record number.
  static std::map<uint32_t, uint8_t> DrapeauxCatalogue() {
    // Walks the whole catalogue and keeps the columns whose kind is one that a member of the
    // resource prints uses. The catalogue's position is saved and restored around the walk, so a
    // column the caller has made current stays current.
    std::map<uint32_t, uint8_t> d;
    colonnes::SauverPositionColonnes();
    for (bool ok = XiPremier(TableCatalogueColonnes, 0); ok; ok = XiSuivant(TableCatalogueColonnes, 0))
      for (const MembreListeRessources& m : MembresListesRessources())
        if (TableCatalogueColonnes->Genre == m.GenreImprime) d[XiNumeroCourant(TableCatalogueColonnes)] = TableCatalogueColonnes->Drapeaux;
    colonnes::RestaurerPositionColonnes();
    return d;
  }
  // Every relation's bytes, by record number.
  static std::map<uint32_t, std::string> Relations() {
    // Copying the full record, rather than chosen fields, lets a test notice a change in a field
    // it did not think of. The position is restored for the same reason as in DrapeauxCatalogue.
    std::map<uint32_t, std::string> m;
    SauverPositionRelationsRessources();
    for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0))
      m[XiNumeroCourant(TableRelationsRessources)] =
          std::string(reinterpret_cast<const char*>(TableRelationsRessources), sizeof(TypeRelationRessources));
    RestaurerPositionRelationsRessources();
    return m;
  }
  // Plays the user: shows the screen, picks what to print (selection, extraction or all), then
  // presses the print button. It expects exactly one more document from the fake printer and
  // returns the path of its PDF, or an empty string if none was made, so a failed print does not
  // return the PDF of an earlier one.
  std::string Imprimer(listes::TFicheImpression& f, int choix) {
    f.Montrer();
    f.Panneau().CliquerChoix(choix);
    const std::size_t avant = platform::DocumentsFactices().size();
    EXPECT_TRUE(f.ClickButton(2)) << "a print closes the screen";
    EXPECT_EQ(platform::DocumentsFactices().size(), avant + 1);
    return platform::DocumentsFactices().size() > avant ? platform::DocumentsFactices().back().Pdf : std::string();
  }
  uint32_t aubert = 0, bernard = 0, caron = 0, dupont = 0;
  // Holds the PDFs and the page images made from them, and goes away with the fixture.
  QTemporaryDir dossier_;

 private:
  std::map<uint32_t, uint8_t> drapeaux_;
  uint8_t mode_ = 0, critereEcran_ = 0, critereImpression_ = 0;
};

TEST_F(ImpressionListesRessources, TheMemberTableOpensEachScreenWithItsNumberKindColumnsAndSelection) {
  // One expected member of the table. The screen comes from a function, so that it is built only
  // when its turn in the loop comes.
  struct Attendu {
    uint32_t numero;
    colonnes::TypeGenreListe genre;
    std::vector<std::string> fixes;
    SourceSelection source;
    std::function<std::unique_ptr<TFicheImpRessourceListe>()> creer;
  };
  // The order of these rows counts: row i is compared with member i of the table, not looked up by
  // its number.
  const std::vector<Attendu> attendus{
      {20100, 5, {"ColProfNom"}, SourceSelection::ListeRessources,
       [] { return std::make_unique<TFicheImpEnseignantListe>(); }},
      {30100, 9, {"ColClasseNom"}, SourceSelection::ListeRessources,
       [] { return std::make_unique<TFicheImpDiplomeListe>(); }},
      {50100, 7, {"ColGroupeNom"}, SourceSelection::ListeRessources,
       [] { return std::make_unique<TFicheImpGroupeListe>(); }},
      {40100, 13, {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe"}, SourceSelection::ListeEleves,
       [] { return std::make_unique<TFicheImpEleveListe>(); }},
      {60100, 11, {"ColSalleNom"}, SourceSelection::ListeRessources,
       [] { return std::make_unique<TFicheImpSalleListe>(); }},
  };
  // An assertion that stops the test, because the loop uses one index for both lists.
  ASSERT_EQ(MembresListesRessources().size(), attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i) {
    const Attendu& a = attendus[i];
    const MembreListeRessources& m = MembresListesRessources()[i];
    // Compares addresses: the search by number must give the table's own element, not an equal
    // copy. The screen's Membre is held to the same rule below.
    EXPECT_EQ(MembreListeDeNumero(a.numero), &m) << a.numero;
    EXPECT_EQ(m.GenreImprime, a.genre) << a.numero;
    EXPECT_EQ(m.GenreEcran + 1, m.GenreImprime) << a.numero << ": the printed kind follows the screen's";
    EXPECT_EQ(m.ColonnesFixes, a.fixes) << a.numero;
    EXPECT_EQ(m.Selection, a.source) << a.numero;
    EXPECT_EQ(m.NombreTris, a.source == SourceSelection::ListeEleves ? 2 : 1) << a.numero;
    EXPECT_EQ(static_cast<int32_t>(colonnes::ColonnesStatiquesDuGenre(m.GenreImprime).size()), m.NombreIndices) << a.numero;
    // Its screen: the member's number, titles and fixed columns.
    std::unique_ptr<TFicheImpRessourceListe> f = a.creer();
    EXPECT_EQ(f->NumeroImpression(), a.numero);
    EXPECT_EQ(&f->Membre, &m);
    // A translation equal to its key counts as a missing entry.
    EXPECT_NE(Traduire(f->CleTitreFenetre()), f->CleTitreFenetre()) << a.numero << ": a key of the dictionary";
    EXPECT_NE(Traduire(f->CleTitrePage()), f->CleTitrePage()) << a.numero;
    for (const std::string& fixe : a.fixes) {
      ASSERT_TRUE(colonnes::ChercherColonne(a.genre, fixe)) << fixe;
      // PeutPasser takes a catalogue record number, and the ChercherColonne just before leaves the
      // column it found current. A fixed column may not be moved between the chooser's lists; the
      // member's ColonneVisible, tested after the loop, may.
      EXPECT_FALSE(f->PeutPasser(XiNumeroCourant(TableCatalogueColonnes))) << fixe;
    }
    ASSERT_TRUE(colonnes::ChercherColonne(a.genre, m.ColonneVisible)) << m.ColonneVisible;
    EXPECT_TRUE(f->PeutPasser(XiNumeroCourant(TableCatalogueColonnes)));
  }
}

TEST_F(ImpressionListesRessources, ASelectionPrintsTheSelectedTeachersWhateverThePrintSort) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  const std::vector<std::string> noms{"Aubert", "Bernard", "Caron", "Dupont"};
  TFicheImpEnseignantListe f;
  // Caron comes before Aubert on purpose. The print criterion is the name, so a print that sorted
  // its selection would give Aubert, Caron and the check below would fail. The selection is a
  // function, read when the print asks for it.
  f.Selection = [this] { return std::vector<uint32_t>{Relation(caron), Relation(aubert)}; };
  EXPECT_EQ(OrdreImprime(MotsPdf(Imprimer(f, listes::kChoixSelection)), noms), (std::vector<std::string>{"Caron", "Aubert"}))
      << "the rows selected, in selection order, not the ranks they had in the list";
  EXPECT_EQ(OrdreImprime(MotsPdf(Imprimer(f, listes::kChoixExtraction)), noms),
            (std::vector<std::string>{"Aubert", "Bernard", "Caron"}));
  EXPECT_EQ(OrdreImprime(MotsPdf(Imprimer(f, listes::kChoixTout)), noms), noms);
  // The prints above used the name order; the list on screen must be back on its code criterion
  // once they are done.
  EXPECT_EQ(ecrans::CritereTriCourant(ecrans::GenreTri::Enseignants), colonnes::IndiceColonneEnseignant("ColProfCode"))
      << "the list's own sort is back";
  // The list's extracted rows in its own order (by code) again.
  std::vector<uint32_t> lignes;
  // Walks the ranks until there is no further one. With 2 as second argument the ranks cover the
  // extracted rows, so Dupont is absent and the codes XX, YY, ZZ give Caron, Bernard, Aubert; the
  // later test that passes 1 finds all four teachers.
  for (int32_t rang = 1; AllerARelationDeRang(kGenreEnseignant, 2, rang); ++rang) lignes.push_back(TableRelationsRessources->Seconde);
  EXPECT_EQ(lignes, (std::vector<uint32_t>{caron, bernard, aubert}));
}

TEST_F(ImpressionListesRessources, AllMarksNothingAndKeepsAnOrderReceivedDuringTheFill) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // Byte copies of the relations before the print, so that a mark written on a relation and left
  // there shows in the comparison at the end.
  const auto avant = Relations();
  EnseignantsEssai f;
  // An order received while the fill pumps: Bernard leaves the extraction.
  const uint32_t relationBernard = Relation(bernard);
  // The fill is reading the relations table when this runs, so the routine saves the position,
  // makes its change and restores the position. Without that the fill would go on from Bernard's
  // relation.
  f.pendantLeRemplissage = [relationBernard] {
    SauverPositionRelationsRessources();
    ASSERT_TRUE(XiAllerA(TableRelationsRessources, relationBernard));
    TableRelationsRessources->Extraite = 0;
    ASSERT_TRUE(XiModifier(TableRelationsRessources));
    RestaurerPositionRelationsRessources();
  };
  const std::vector<Mot> mots = MotsPdf(Imprimer(f, listes::kChoixTout));
  // The count holds both ways: Dupont, outside the extraction from the start, is printed, and
  // Bernard, taken out of it during the fill, is not lost.
  EXPECT_EQ(f.lignes.size(), 4u) << "every teacher, the one outside the extraction included";
  EXPECT_NE(Chercher(mots, "Dupont"), nullptr);
  const auto apres = Relations();
  // Checked first because the loop looks up each old number with at(), which throws if a relation
  // has gone.
  ASSERT_EQ(apres.size(), avant.size());
  for (const auto& [numero, octets] : avant) {
    if (numero == relationBernard) {
      // The new value must survive the print. A print that set Extraite on the rows for its own
      // use and then put back the old values would bring the 1 back and undo the order received.
      EXPECT_EQ(reinterpret_cast<const TypeRelationRessources*>(apres.at(numero).data())->Extraite, 0)
          << "the order received is kept";
      continue;
    }
    EXPECT_EQ(apres.at(numero), octets) << "relation " << numero << " unchanged";
  }
}

TEST_F(ImpressionListesRessources, RowsMadeWhenTheirPageIsDrawnPrintAsRowsMadeAtTheFill) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // Every column of the teachers printed, a password and an e-mail set.
  for (const auto& c : colonnes::ColonnesStatiquesDuGenre(5))
    if (colonnes::ChercherColonne(5, c.Identifiant)) colonnes::ModifierDrapeauxColonne(5, c.Identifiant, true, colonnes::DrapeauColonneAffichee);
  // Caron alone gets a password and an e-mail, so the compared pages hold both filled and empty
  // cells in those columns.
  ASSERT_TRUE(XiAllerA(TableRessources, caron));
  texte_court::Ecrire(TableRessources->Enseignant.MotDePasse, kLongueurMotDePasse, "x");
  texte_court::Ecrire(TableRessources->Enseignant.Email, kLongueurEmail, "c@ecole.fr");
  ASSERT_TRUE(XiModifier(TableRessources));
  const uint32_t classe = Ressource(kGenreClasse, "6A", 50);
  LigneListe(classe, classe);
  for (const char* nom : {"MARTIN", "ALAIN", "DURAND"}) {
    ASSERT_TRUE(CreerEleve(nom, "x", 0));
    // ALAIN is left without a class, so the student pages compared contain both kinds of row.
    if (std::string(nom) != "ALAIN") ASSERT_TRUE(AjouterEleveARessource(classe, XiNumeroCourant(TableEleves)));
  }
  struct Cas {
    const char* quoi;
    std::function<std::unique_ptr<TFicheImpRessourceListe>()> creer;
    // A word that must be on the page. Two empty prints would also be equal, so equality alone
    // would prove nothing.
    const char* present;
    std::vector<int> choix;
  };
  for (const Cas& cas : std::vector<Cas>{
           {"teachers", [] { return std::make_unique<TFicheImpEnseignantListe>(); }, "Caron",
            {listes::kChoixTout, listes::kChoixExtraction}},
           {"students", [] { return std::make_unique<TFicheImpEleveListe>(); }, "DURAND", {listes::kChoixTout}},
           {"diplomas", [] { return std::make_unique<TFicheImpDiplomeListe>(); }, "6A", {listes::kChoixTout}},
       }) {
    for (int choix : cas.choix) {
      std::vector<std::string> pages[2];
      // The bool doubles as the index: pages[0] gets the rows made at the fill, pages[1] the rows
      // made when their page is drawn. Each run has a new screen, so nothing is carried from one
      // to the other.
      for (bool differees : {false, true}) {
        std::unique_ptr<TFicheImpRessourceListe> f = cas.creer();
        f->Selection = [] { return std::vector<uint32_t>{}; };
        f->LignesDifferees = differees;
        pages[differees] = MotsSansHeure(Imprimer(*f, choix));
      }
      EXPECT_EQ(pages[1], pages[0]) << cas.quoi << ", choice " << choix;
      // rfind with position 0 is a "starts with" test. The words are compared as their text
      // followed by "@", so including the "@" demands the whole word: a longer word that merely
      // begins with "Caron" would not match.
      if (choix == listes::kChoixTout)
        EXPECT_TRUE(std::any_of(pages[1].begin(), pages[1].end(),
                                [&](const std::string& m) { return m.rfind(std::string(cas.present) + "@", 0) == 0; }))
            << cas.quoi;
    }
  }
}

// The print's order worked out in memory is the order a sort by the print criterion gives the
// list, for every criterion of the teachers, the groups and the rooms (a room group with its room,
// a group with its components, ties on equal values), and the list keeps its own order. The name
// criteria, ordered by counting on the name ranks, give the comparison sort's order.
TEST_F(ImpressionListesRessources, ThePrintOrderInMemoryIsTheSortedListsOrderForEveryCriterion) {
  // The resources of this test are created out of alphabetical order, so a name criterion has real
  // work to do among them.
  const uint32_t bloc = Ressource(kGenreSalle, "Bloc", 20);
  const uint32_t labo = Ressource(kGenreSalle, "Labo", 21);
  const uint32_t atelier = Ressource(kGenreSalle, "Atelier", 22);
  for (uint32_t s : {bloc, labo, atelier}) LigneListe(s, s);
  // Labo now has two rows, its own and one under Bloc. The two rows read the same resource, which
  // gives the equal keys that the reversed list is used to test further down.
  LigneListe(bloc, labo);
  const uint32_t langues = Ressource(kGenreGroupe, "Langues", 23);
  const uint32_t arts = Ressource(kGenreGroupe, "Arts", 24);
  const uint32_t terminale = Ressource(kGenreClasse, "Terminale", 25);
  const uint32_t premiere = Ressource(kGenreClasse, "Premiere", 26);
  for (uint32_t r : {langues, arts, terminale, premiere}) LigneListe(r, r);
  // Terminale ends up under both Langues and Arts, so a component has to stay with the right group
  // even though its name is the same in both places.
  for (uint32_t c : {terminale, premiere}) LigneListe(langues, c);
  LigneListe(arts, terminale);
  // The other group and diploma tests that expect component rows raise the same flag for their
  // kind. TearDown lowers it again.
  shell::ZoneDonnees.DrapeauxListes[kGenreGroupe] = true;
  // Equal and unequal values for the criteria that read them.
  for (const auto& [r, heures] : std::initializer_list<std::pair<uint32_t, int32_t>>{{aubert, 4}, {bernard, 4}, {caron, 2}, {atelier, 3}, {labo, 3}}) {
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    // Aubert and Bernard tie at 4 with Caron at 2, and Atelier and Labo tie at 3. A criterion that
    // reads this field therefore meets equal and different values among both teachers and rooms.
    TableRessources->MaxHeuresJour = heures;
    ASSERT_TRUE(XiModifier(TableRessources));
  }
  struct Cas {
    ecrans::GenreTri tri;
    int32_t genre;
    void (*trier)(uint8_t, bool, bool);
  };
  for (const Cas& cas : {Cas{ecrans::GenreTri::Enseignants, kGenreEnseignant, &ecrans::TrierEnseignants},
                         Cas{ecrans::GenreTri::Groupes, kGenreGroupe, &ecrans::TrierGroupes},
                         Cas{ecrans::GenreTri::Salles, kGenreSalle, &ecrans::TrierSalles}}) {
    // Calling the sort with 0 orders the list by the screen criterion and with 1 by the print
    // criterion. Each kind starts from its screen order.
    cas.trier(0, false, false);
    const uint8_t impression = ecrans::CritereTriImpression(cas.tri);
    int essais = 0;
    // Tries the numbers from 0 to 63 and skips those that are not criteria of this kind. The count
    // checked after the loop makes sure that the skipping did not leave the test with almost
    // nothing to compare.
    for (int32_t critere = 0; critere < 64; ++critere) {
      if (!ecrans::CritereTriValide(cas.tri, critere)) continue;
      ++essais;
      ecrans::FixerCritereTriImpression(cas.tri, static_cast<uint8_t>(critere));
      for (bool extraites : {false, true}) {
        // Read while the list is in screen order. It is the input of the order in memory and also
        // the reference that shows the list has not moved.
        const std::vector<uint32_t> liste = RelationsListeRessources(cas.genre, extraites, true);
        // The name ranks are read for all resources only when the rows are many enough.
        if (critere == ecrans::CritereTriParDefaut(cas.tri))
          ASSERT_GE(liste.size() * 8, static_cast<std::size_t>(XiNombre(TableRessources)));
        const std::vector<uint32_t> enMemoire = ecrans::OrdreTriImpression(cas.tri, liste);
        // With false as last argument the rows are ordered by comparison; by default the name
        // ranks may be used. Both ways have to agree on the full order, ties included.
        EXPECT_EQ(ecrans::OrdreTriImpression(cas.tri, liste, false), enMemoire) << "criterion " << critere;
        // Rows whose keys tie (a room and its group's row of it) given against the list's order.
        const std::vector<uint32_t> inverse(liste.rbegin(), liste.rend());
        // Where keys tie, the order given in decides. With the rows handed over in reverse, an
        // ordering by ranks that broke ties its own way would part from the comparison here, even
        // if the two agreed on the natural order.
        EXPECT_EQ(ecrans::OrdreTriImpression(cas.tri, inverse), ecrans::OrdreTriImpression(cas.tri, inverse, false))
            << "criterion " << critere;
        EXPECT_EQ(RelationsListeRessources(cas.genre, extraites, true), liste) << "the list keeps its order";
        // Only now is the list itself sorted by the print criterion, to serve as the reference for
        // the order worked out in memory.
        cas.trier(1, false, false);
        EXPECT_EQ(enMemoire, RelationsListeRessources(cas.genre, extraites, true)) << "criterion " << critere;
        // Back to the screen order before the next turn, which reads its input from the list.
        cas.trier(0, false, false);
      }
    }
    EXPECT_GT(essais, 5);
    ecrans::FixerCritereTriImpression(cas.tri, impression);
  }
}

// The print's order computes first the stale totals of the resources whose keys it reads, as a
// sort does, on either way of ordering; the others stay stale.
TEST_F(ImpressionListesRessources, ThePrintOrderComputesTheStaleTotalsOfItsRowsFirst) {
  ASSERT_NE(MiseAJourRessources, nullptr);
  // Kept so that the real routine can be put back after the loop; the set of resources to update
  // is shared by the process.
  const auto routine = MiseAJourRessources->Routine;
  for (bool parRangs : {true, false}) {
    std::vector<uint32_t> calcules;
    // Replaces the computation by a record of which resources it was asked for. The resource to
    // compute is the current record of the table, so the number is taken from there and the
    // argument is ignored.
    MiseAJourRessources->Routine = [&](int32_t) { calcules.push_back(XiNumeroCourant(TableRessources)); };
    // Each pass starts from an empty set and the same three stale resources, so the second way of
    // ordering cannot profit from what the first has computed.
    ReinitialiserMiseAJour(MiseAJourRessources);
    for (uint32_t r : {caron, dupont, aubert}) AjouterRessourceAMettreAJour(r, MiseAJourRessources);
    // Dupont is out of the extraction.
    const std::vector<uint32_t> ordre =
        ecrans::OrdreTriImpression(ecrans::GenreTri::Enseignants, RelationsListeRessources(kGenreEnseignant, true, false), parRangs);
    // Bernard is not stale and still takes his place in name order; Dupont, outside the
    // extraction, is not in the rows at all.
    EXPECT_EQ(ordre, (std::vector<uint32_t>{Relation(aubert), Relation(bernard), Relation(caron)})) << parRangs;
    // The order of the computations is not part of the rule, so both sides are put in ascending
    // record number before they are compared.
    std::sort(calcules.begin(), calcules.end());
    EXPECT_EQ(calcules, (std::vector<uint32_t>{std::min(aubert, caron), std::max(aubert, caron)})) << parRangs;
    // Dupont is the one left: his key was not read, so his total was not computed. The size is
    // asserted first because the next line reads the first element.
    ASSERT_EQ(MiseAJourRessources->Ensemble.Nombre, 1) << parRangs;
    EXPECT_EQ(MiseAJourRessources->Ensemble.Valeurs[0], dupont) << parRangs;
  }
  // The last recorder refers to a vector local to the loop, so the real routine goes back in
  // before anything else can ask for an update.
  MiseAJourRessources->Routine = routine;
  ReinitialiserMiseAJour(MiseAJourRessources);
}

// A teacher print whose list is sorted again, and one teacher renamed, between the fill and the
// drawing of the pages.
class EnseignantsRetries : public TFicheImpEnseignantListe {
 public:
  std::function<void()> apresRemplissage;
  // The routine runs once the base class has settled which rows there are, and before the pages
  // are drawn from them.
  void RemplirLignesImpression() override {
    TFicheImpEnseignantListe::RemplirLignesImpression();
    if (apresRemplissage) apresRemplissage();
  }
};

TEST_F(ImpressionListesRessources, ARowDrawnAfterTheListIsSortedAgainPrintsItsOwnTeacher) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  EnseignantsRetries f;
  f.apresRemplissage = [this] {
    // Sorted by name: every rank now holds another teacher than the fill's order by code.
    ecrans::FixerCritereTriEcran(ecrans::GenreTri::Enseignants, colonnes::IndiceColonneEnseignant("ColProfNom"));
    // Turns the list round. Rank 1, which was Dupont at the fill, is now Aubert, so a row that
    // kept a rank instead of its record would print the wrong teacher.
    ecrans::TrierEnseignants(0, false, false);
    std::vector<uint32_t> rangs;
    for (int32_t rang = 1; AllerARelationDeRang(kGenreEnseignant, 1, rang); ++rang) rangs.push_back(TableRelationsRessources->Seconde);
    EXPECT_EQ(rangs, (std::vector<uint32_t>{aubert, bernard, caron, dupont}));
    // Made when drawn: the name as it is then.
    ASSERT_TRUE(XiAllerA(TableRessources, bernard));
    // Bernard becomes Bertin after the fill. The new name on the page, with the old one nowhere,
    // proves that the row's text is read when the row is drawn.
    texte_court::Ecrire(TableRessources->Nom, kLongueurNom, "Bertin");
    ASSERT_TRUE(XiModifier(TableRessources));
  };
  // The print's order by code, the list's by name: the fill reads the rows by code.
  ecrans::FixerCritereTriImpression(ecrans::GenreTri::Enseignants, colonnes::IndiceColonneEnseignant("ColProfCode"));
  // The fill reads the codes in the order WW, XX, YY, ZZ, hence Dupont, Caron, Bertin (formerly
  // Bernard), Aubert. The list sorted by name would have given the reverse.
  const std::vector<Mot> mots = MotsPdf(Imprimer(f, listes::kChoixTout));
  EXPECT_EQ(OrdreImprime(mots, {"Aubert", "Bertin", "Caron", "Dupont"}),
            (std::vector<std::string>{"Dupont", "Caron", "Bertin", "Aubert"}))
      << "each row its own teacher, in the order of the fill";
  EXPECT_EQ(Chercher(mots, "Bernard"), nullptr);
}

// A run reads its band's columns once; the next run of the same screen reads them again.
TEST_F(ImpressionListesRessources, EachRunOfAScreenPrintsTheColumnsChosenThen) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  TFicheImpEnseignantListe f;
  // On, off, then on again with the same screen object. Columns kept from the run before would
  // show in the second turn as a heading too many, and in the third as a heading missing.
  for (bool imprimee : {true, false, true}) {
    colonnes::ModifierDrapeauxColonne(5, "ColProfPrenom", imprimee, colonnes::DrapeauColonneAffichee);
    const std::vector<Mot> mots = MotsPdf(Imprimer(f, listes::kChoixTout));
    EXPECT_EQ(Chercher(mots, Utf8("Pr\xE9nom")) != nullptr, imprimee);
    EXPECT_NE(Chercher(mots, "Dupont"), nullptr);
  }
}

TEST_F(ImpressionListesRessources, TheOfferIsTheScreensAndTheCatalogueStaysAsTheUserLeftIt) {
  // Taken before the presence view is switched on, so the last check covers the questions about
  // the offer as well as the print.
  const auto avant = DrapeauxCatalogue();
  ecrans::ModePresenceEnseignants() = true;
  EnseignantsEssai f;
  // Stands in for the user's right. It is changed again below on the same screen, which shows that
  // ColonneOfferte asks at each call: ColProfT1Periode goes from refused to offered with nothing
  // else changed.
  f.DroitOccupation = [] { return false; };
  struct Cas {
    const char* colonne;
    bool offerte;
  };
  for (const Cas& c : std::initializer_list<Cas>{{"ColProfEmail", false},
                                                 {"ColProfMotDePasse", false},
                                                 {"ColProfFamille", false},
                                                 {"ColProfOccAnnuel", false},
                                                 {"ColProfT1Periode", false},
                                                 {"ColProfT1", false},
                                                 {"ColProfNom", true},
                                                 {"ColProfPresents", true}})
    EXPECT_EQ(f.ColonneOfferte(c.colonne), c.offerte) << c.colonne << " in the presence-weeks view";
  f.DroitOccupation = [] { return true; };
  EXPECT_TRUE(f.ColonneOfferte("ColProfT1Periode")) << "with the right";
  // The printed e-mail column of the catalogue does not print in this view.
  for (const listes::ColonneImprimable& c : f.ColonnesDeLaBande()) EXPECT_NE(c.Identifiant, "ColProfEmail");
  // The document itself is not examined. The print is run so that the comparison at the end covers
  // whatever it might write to the catalogue.
  Imprimer(f, listes::kChoixTout);
  // ColProfPresents and ColProfEmail now swap their answers, because the view is also read at the
  // moment of the question.
  ecrans::ModePresenceEnseignants() = false;
  EXPECT_FALSE(f.ColonneOfferte("ColProfPresents")) << "outside the view";
  EXPECT_TRUE(f.ColonneOfferte("ColProfEmail"));
  EXPECT_EQ(DrapeauxCatalogue(), avant) << "no offered or printed bit changed";
}

TEST_F(ImpressionListesRessources, APasswordPrintsAsAFixedMarkAndTheEmailAsStored) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(XiAllerA(TableRessources, aubert));
  texte_court::Ecrire(TableRessources->Enseignant.MotDePasse, kLongueurMotDePasse, "s3cretPass");
  texte_court::Ecrire(TableRessources->Enseignant.Email, kLongueurEmail, "a.aubert@ecole.fr");
  ASSERT_TRUE(XiModifier(TableRessources));
  ASSERT_TRUE(colonnes::ChercherColonne(5, "ColProfMotDePasse"));
  EnseignantsEssai f;
  // One teacher with a password and one without, in that order, so the two rows show the mark and
  // its absence.
  f.Selection = [this] { return std::vector<uint32_t>{Relation(aubert), Relation(bernard)}; };
  const std::string pdf = Imprimer(f, listes::kChoixSelection);
  ASSERT_EQ(f.lignes.size(), 2u);
  // The password set has ten characters and the mark five, so the mark does not give away the
  // length.
  EXPECT_EQ(Champ(f.lignes[0].MotDePasse), "*****");
  EXPECT_EQ(Champ(f.lignes[1].MotDePasse), "") << "no password, no mark";
  EXPECT_EQ(Champ(f.lignes[0].Email), "a.aubert@ecole.fr");
  // The "-" makes pdftotext write to its output, which is searched as a whole. Only the beginning
  // of the password is looked for, so a value cut short by the column's width would be found too.
  EXPECT_EQ(SortieCommande("pdftotext '" + pdf + "' -").find("s3cret"), std::string::npos);
}

TEST_F(ImpressionListesRessources, RoomsOfARoomGroupAreIndentedAndARoomWithoutSiteShowsItsMark) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  const uint32_t bloc = Ressource(kGenreSalle, "Bloc", 20);
  ASSERT_TRUE(XiAllerA(TableRessources, bloc));
  TableRessources->Salle.NombreSalles = 2;
  ASSERT_TRUE(XiModifier(TableRessources));
  const uint32_t b1 = Ressource(kGenreSalle, "Labo", 21);
  const uint32_t seule = Ressource(kGenreSalle, "Atelier", 22);
  for (uint32_t s : {bloc, b1, seule}) LigneListe(s, s);
  // Adds a second row for Labo, as a member of Bloc, beside the own row it got in the loop above.
  LigneListe(bloc, b1);
  // The site column is offered only while sites are managed. The setting is switched off again at
  // the end, where the same screen must stop offering the column.
  ASSERT_TRUE(SitesDeLaBase().FixerGestionSitesActive(1, true));
  TFicheImpSalleListe f;
  EXPECT_TRUE(f.ColonneOfferte("ColSalleSite"));
  const std::vector<Mot> mots = MotsPdf(Imprimer(f, listes::kChoixTout));
  const Mot* atelier = Chercher(mots, "Atelier");
  ASSERT_NE(atelier, nullptr);
  // "Labo" prints twice (its own row and under its group): the indented one is 5 mm further in.
  std::vector<double> labos;
  for (const Mot& m : mots)
    if (m.texte == "Labo") labos.push_back(m.x0);
  // The largest of these positions is dereferenced next, so an empty list has to stop the test
  // here.
  ASSERT_FALSE(labos.empty());
  // The rightmost Labo is the one under its group. Atelier belongs to no group, so its left edge
  // marks where an ordinary row begins.
  const double retrait = *std::max_element(labos.begin(), labos.end()) - atelier->x0;
  // PDF positions are in points, 72 to the inch, and an inch is 25.4 mm: 5 mm is 5 / 25.4 * 72 =
  // 14.17 points. One point of tolerance absorbs rounding.
  EXPECT_NEAR(retrait, 5 / 25.4 * 72, 1.0);
  // The page's words are compared in the escaped form in which they are read back, so the mark
  // <<>> is looked for with its angle brackets as entities.
  EXPECT_NE(Chercher(mots, "&lt;&lt;&gt;&gt;"), nullptr) << "the site of a room without one";
  ASSERT_TRUE(SitesDeLaBase().FixerGestionSitesActive(0, true));
  EXPECT_FALSE(f.ColonneOfferte("ColSalleSite")) << "sites not managed";
}

TEST_F(ImpressionListesRessources, GroupsAreBoldWithTheirComponentsIndented) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdffonts")) << "pdffonts (poppler-utils) is missing";
  const uint32_t groupe = Ressource(kGenreGroupe, "Langues", 30);
  // A group with no component, so the print also meets a group row with nothing under it.
  const uint32_t vide = Ressource(kGenreGroupe, "Vide", 31);
  const uint32_t classe = Ressource(kGenreClasse, "Terminale", 32);
  for (uint32_t r : {groupe, vide, classe}) LigneListe(r, r);
  LigneListe(groupe, classe);
  shell::ZoneDonnees.DrapeauxListes[kGenreGroupe] = true;
  TFicheImpGroupeListe f;
  const std::string pdf = Imprimer(f, listes::kChoixTout);
  const std::vector<Mot> mots = MotsPdf(pdf);
  const Mot* langues = Chercher(mots, "Langues");
  const Mot* terminale = Chercher(mots, "Terminale");
  ASSERT_NE(langues, nullptr);
  ASSERT_NE(terminale, nullptr);
  // Vertical positions grow downwards, so the larger y0 is the lower line.
  EXPECT_GT(terminale->y0, langues->y0) << "the component under its group";
  EXPECT_NEAR(terminale->x0 - langues->x0, 5 / 25.4 * 72, 1.0);
  // Shows that the document uses a bold font somewhere; pdffonts does not say for which words.
  EXPECT_NE(SortieCommande("pdffonts '" + pdf + "'").find("Bold"), std::string::npos) << "the groups in bold";
}

TEST_F(ImpressionListesRessources, DiplomaPartsAreIndentedWithTheirPartitionsSquare) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  const uint32_t classe = Ressource(kGenreClasse, "Terminale", 40);
  const uint32_t partie = Ressource(kGenreTD, "Groupe1", 41);
  ASSERT_TRUE(CreerPartition("TD", classe));
  // CreerPartition leaves the new partition current, so its number and colour can be read and set
  // at once. The number then links the part to the partition.
  const auto numero = static_cast<uint32_t>(TablePartitions->Numero);
  // A colour holds its red part in the low byte, so this value is pure red and not blue.
  TablePartitions->Couleur = 0x0000FF;  // red
  ASSERT_TRUE(XiModifier(TablePartitions));
  ASSERT_TRUE(XiAllerA(TableRessources, partie));
  TableRessources->NumeroPartition = numero;
  ASSERT_TRUE(XiModifier(TableRessources));
  LigneListe(classe, classe);
  LigneListe(classe, partie);
  shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = true;
  TFicheImpDiplomeListe f;
  const std::string pdf = Imprimer(f, listes::kChoixTout);
  shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = false;
  const std::vector<Mot> mots = MotsPdf(pdf);
  const Mot* tete = Chercher(mots, "Terminale");
  const Mot* composante = Chercher(mots, "Groupe1");
  ASSERT_NE(tete, nullptr);
  ASSERT_NE(composante, nullptr);
  EXPECT_GT(composante->y0, tete->y0);
  const double millimetres = 72 / 25.4;
  EXPECT_NEAR(composante->x0 - tete->x0, 5 * millimetres, 1.0) << "the part 5 mm further in";
  // The square, in the indent, in the partition's colour.
  const std::string racine = dossier_.path().toStdString() + "/diplomes";
  // At 144 dots per inch a point is two pixels, which is why the word positions are multiplied by
  // 2 when the image is scanned. The first page's image takes the suffix -1.
  SortieCommande("pdftoppm -r 144 -png -f 1 -l 1 '" + pdf + "' '" + racine + "'");
  QImage image(QString::fromStdString(racine + "-1.png"));
  ASSERT_FALSE(image.isNull()) << "pdftoppm gave no image";
  int rouges = 0;
  // Scans only the indent, from the left edge of the class name to that of the part, over the
  // height of the part's line. The strip is about 28 pixels wide, and no text of either name lies
  // in it.
  for (int x = static_cast<int>(tete->x0 * 2); x < static_cast<int>(composante->x0 * 2); ++x)
    for (int y = static_cast<int>(composante->y0 * 2); y <= static_cast<int>(composante->y1 * 2); ++y) {
      const QColor p = image.pixelColor(x, y);
      if (p.red() > 200 && p.green() < 60 && p.blue() < 60) ++rouges;
    }
  EXPECT_GT(rouges, 4) << "the partition's square";
}

TEST_F(ImpressionListesRessources, StudentsPrintInThePrintsOrderAndOneWithoutClassInRedItalics) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  const uint32_t classe = Ressource(kGenreClasse, "6A", 50);
  LigneListe(classe, classe);
  // Created in an order that is not alphabetical, so the sorted page cannot come from the order of
  // creation.
  for (const char* nom : {"MARTIN", "ALAIN", "DURAND"}) {
    ASSERT_TRUE(CreerEleve(nom, "x", 0));
    if (std::string(nom) != "ALAIN") {
      ASSERT_TRUE(AjouterEleveARessource(classe, XiNumeroCourant(TableEleves)));
    }
  }
  TFicheImpEleveListe f;
  const std::string pdf = Imprimer(f, listes::kChoixTout);
  const std::vector<Mot> mots = MotsPdf(pdf);
  EXPECT_EQ(OrdreImprime(mots, {"MARTIN", "ALAIN", "DURAND"}), (std::vector<std::string>{"ALAIN", "DURAND", "MARTIN"}));
  const Mot* alain = Chercher(mots, "ALAIN");
  const Mot* durand = Chercher(mots, "DURAND");
  ASSERT_NE(alain, nullptr);
  ASSERT_NE(durand, nullptr);
  const std::string racine = dossier_.path().toStdString() + "/eleves";
  SortieCommande("pdftoppm -r 144 -png -f 1 -l 1 '" + pdf + "' '" + racine + "'");
  QImage image(QString::fromStdString(racine + "-1.png"));
  ASSERT_FALSE(image.isNull()) << "pdftoppm gave no image";
  // Counts the red pixels in a word's box, again at two pixels per point. The limits are looser
  // than for the partition's square because the thin strokes of letters blend with the white paper
  // at their edges.
  const auto rouges = [&image](const Mot& m) {
    int n = 0;
    for (int x = static_cast<int>(m.x0 * 2); x <= static_cast<int>(m.x1 * 2); ++x)
      for (int y = static_cast<int>(m.y0 * 2); y <= static_cast<int>(m.y1 * 2); ++y) {
        const QColor p = image.pixelColor(x, y);
        if (p.red() > 150 && p.green() < 80 && p.blue() < 80) ++n;
      }
    return n;
  };
  EXPECT_GT(rouges(*alain), 4) << "no class: red";
  EXPECT_EQ(rouges(*durand), 0);
  const std::string polices = SortieCommande("pdffonts '" + pdf + "'");
  // Font families name their slanted style either Oblique or Italic, so either will do.
  EXPECT_TRUE(polices.find("Oblique") != std::string::npos || polices.find("Italic") != std::string::npos) << "in italics";
}

TEST_F(ImpressionListesRessources, TheTeacherListPrintsThroughThePrintCommandAndItsWindow) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  ecrans::DonneeProfesseur.ModeCourant = shell::kCodeListe;
  // The print command is available only where the current page and mode have a print, so both are
  // set before the hook is asked.
  EXPECT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the list mode has its print";
  bool vu = false;
  const std::size_t avant = platform::DocumentsFactices().size();
  // The command below opens a modal window and returns only when it closes. The timer is armed
  // beforehand and fires inside the window's own event loop, which is the one moment when the test
  // can act on it. vu tells afterwards that these checks really ran.
  QTimer::singleShot(0, [&vu] {
    auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(fenetre, nullptr) << "the report screen is shown";
    vu = true;
    EXPECT_EQ(fenetre->windowTitle().toStdString(), Utf8(Traduire("EcrImpEnseignantListeTitreFenetre")));
    listes::TQRVCLImprimante& panneau = *fenetre->QRVCLImprimante1;
    // The numbers come from the fixture: 3 teachers in the extraction, 4 in all.
    EXPECT_EQ(panneau.Choix[1]->text().toStdString(), Utf8(Traduire("VclQrImprimanteExtraction")) + " (3)");
    EXPECT_EQ(panneau.Choix[2]->text().toStdString(), Utf8(Traduire("VclQrImprimanteTout")) + " (4)");
    Capturer(*fenetre, "impression_enseignants_mise_en_page");
    panneau.Onglets->setCurrentIndex(1);
    controls::TOrzSelection* s = panneau.Selection();
    ASSERT_NE(s, nullptr);
    // The apprenticeship centre's columns are not offered to this print.
    ASSERT_TRUE(colonnes::ChercherColonne(5, "ColProfT1"));
    const uint32_t t1 = XiNumeroCourant(TableCatalogueColonnes);
    int32_t position = 0;
    // The column must be in neither side of the chooser, the columns still available or those
    // chosen. position is an output the search requires and is not used here.
    EXPECT_FALSE(EnsembleChercherLineaire(t1, s->Origine, position));
    EXPECT_FALSE(EnsembleChercherLineaire(t1, s->Destination, position));
    Capturer(*fenetre, "impression_enseignants_contenu");
    panneau.Choix[2]->click();
    // Printing closes the window, which lets the command below return.
    panneau.Imprimer->click();
  });
  commandes::CmdImpressionContexteClick(0);
  EXPECT_TRUE(vu);
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "the print made one document";
  EXPECT_NE(Chercher(MotsPdf(platform::DocumentsFactices().back().Pdf), "Dupont"), nullptr);
}


TEST_F(ImpressionListesRessources, TheChoosersSortCursorOrdersThePrintAndItsWidthsGoToTheCatalogue) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  ecrans::DonneeProfesseur.ModeCourant = shell::kCodeListe;
  ASSERT_TRUE(colonnes::ChercherColonne(5, "ColProfCode"));
  const uint32_t code = XiNumeroCourant(TableCatalogueColonnes);
  // The old width is kept because this test changes the catalogue itself, and TearDown restores
  // only the flags.
  const int32_t largeur = TableCatalogueColonnes->Largeurs[colonnes::kNombreLargeurs - 1];
  int32_t tapee = -1;
  bool vu = false;
  const std::size_t avant = platform::DocumentsFactices().size();
  // The locals are captured by reference, which holds because the timer fires while the command
  // below is still running in this same scope.
  QTimer::singleShot(0, [&vu, &tapee] {
    auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(fenetre, nullptr) << "the report screen is shown";
    vu = true;
    listes::TQRVCLImprimante& panneau = *fenetre->QRVCLImprimante1;
    listes::TQRVCLListeParametrable* choix = fenetre->QRVCLListeParametrable1;
    ASSERT_NE(choix, nullptr) << "the column chooser under the panel";
    controls::TOrzSortedStringList& l = *choix->Liste;
    EXPECT_EQ(l.NombreTris(), 1);
    EXPECT_EQ(l.ColonneTriee(1), "ColProfNom") << "the cursor stands on the print's criterion";
    // The cursor dropped over the code column, as its release does.
    int debut = -1, fin = -1;
    // Finds the code column by asking for the column at each pixel across the list, since its
    // place depends on the widths in force. The first and last hits give its extent, and the
    // cursor is dropped in the middle, away from both edges.
    for (int x = 0; x < l.width(); ++x)
      if (l.Liste->NomColonneAuPoint(x) == "ColProfCode") {
        if (debut < 0) debut = x;
        fin = x;
      }
    ASSERT_GE(debut, 0) << "the code column is shown";
    l.DeposerCurseur(1, (debut + fin) / 2);
    EXPECT_EQ(l.ColonneTriee(1), "ColProfCode");
    // The dropped cursor changes the print criterion at once, before anything is printed.
    EXPECT_EQ(ecrans::CritereTriImpression(ecrans::GenreTri::Enseignants), colonnes::IndiceColonneEnseignant("ColProfCode"));
    // A width typed in millimetres goes to the catalogue with the column's place.
    EXPECT_TRUE(choix->EditerLargeurColonne(l.NumeroColonne("ColProfCode"), "25", true));
    // The width is read back from the list in the list's own unit, not in millimetres, so that it
    // can be compared with what the catalogue holds after the print.
    tapee = l.LargeurColonne(l.NumeroColonne("ColProfCode"));
    Capturer(*fenetre, "impression_enseignants_choix_colonnes");
    panneau.Choix[2]->click();
    panneau.Imprimer->click();
  });
  commandes::CmdImpressionContexteClick(0);
  EXPECT_TRUE(vu);
  // The prints may have left another column current. Moving back to the code column is needed both
  // to read its width and to put the old one back in the right record.
  ASSERT_TRUE(XiAllerA(TableCatalogueColonnes, code));
  EXPECT_EQ(TableCatalogueColonnes->Largeurs[colonnes::kNombreLargeurs - 1], tapee);
  EXPECT_NE(tapee, largeur);
  TableCatalogueColonnes->Largeurs[colonnes::kNombreLargeurs - 1] = largeur;
  colonnes::EcrireColonneCourante();
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "the print made one document";
  const std::vector<Mot> mots = MotsPdf(platform::DocumentsFactices().back().Pdf);
  EXPECT_EQ(OrdreImprime(mots, {"Aubert", "Bernard", "Caron", "Dupont"}),
            (std::vector<std::string>{"Dupont", "Caron", "Bernard", "Aubert"}))
      << "printed in the order of the column under the cursor (the codes)";
  const Mot* ww = Chercher(mots, "WW");
  const Mot* dupont = Chercher(mots, "Dupont");
  ASSERT_NE(ww, nullptr);
  ASSERT_NE(dupont, nullptr);
  // 25 mm is 25 * 72 / 25.4 = 70.9 points. WW is Dupont's code, on the same line, and the name
  // column follows the code column, so the distance between their left edges is the width printed.
  EXPECT_NEAR(dupont->x0 - ww->x0, 25 * 72 / 25.4, 3) << "the code column printed 25 mm wide";
}

// ---- The presence-weeks prints

TEST(PresenceImpression, MonthBandsFollowTheYearsDaysOnAStripOfWholeWeeks) {
  // A year from Monday 4 September 2023 on a strip of 52 weeks of 10 pixels from x = 100.
  const auto bandes = BandesMoisPresence(100, 10, platform::EncoderDate(2023, 9, 4));
  // Stops the test if a band is missing, since the cases index up to 11.
  ASSERT_EQ(bandes.size(), 12u) << "September to August";
  struct Cas {
    size_t indice;
    int32_t gauche, droite, mois;
  };
  // Scale: MulDiv(520, 1000, 363) = 1433 pixels per 1000 days; 1 October is 27 days in.
  for (const Cas& c : std::initializer_list<Cas>{{0, 101, 139, 9}, {1, 140, 183, 10}, {11, 577, 620, 8}}) {
    // October starts 27 days in: 27 * 1433 / 1000 rounds to 39, so September ends at 139 and
    // October begins at 140. November starts 58 days in, 83 pixels, so October ends at 183. 1
    // August 2024 is 332 days in, 476 pixels, so the last band begins at 577.
    EXPECT_EQ(bandes[c.indice].Gauche, c.gauche) << c.indice;
    EXPECT_EQ(bandes[c.indice].Mois, c.mois) << c.indice;
    // The last band has no following month to end it. Its right edge is that of the strip, 100 +
    // 52 * 10 = 620, and is checked after the loop.
    if (c.indice < 11) EXPECT_EQ(bandes[c.indice].Droite, c.droite) << c.indice;
  }
  EXPECT_EQ(bandes.back().Droite, 620) << "the last band stops at the strip's right";
}

TEST(PresenceImpression, ColoursAreStoredAtTheirThreeOffsets) {
  std::array<uint8_t, 12> zone{};
  EcrireCouleursPresence(CouleursPresenceParDefaut(), zone.data());
  EXPECT_EQ(zone, (std::array<uint8_t, 12>{0x00, 0xFF, 0xFF, 0x00, 0x14, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x80}));
  // Three different colours, so that two exchanged offsets would show. Each takes four bytes with
  // the low byte first: the bytes 01 02 03 of the last one come back as 0x030201.
  const std::array<uint8_t, 12> autres{0xFF, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x01, 0x02, 0x03, 0x00};
  const TCouleursPresence lues = LireCouleursPresence(autres.data());
  EXPECT_EQ(lues.Semaine, static_cast<platform::TColor>(0x0000FF));
  EXPECT_EQ(lues.Fond1, static_cast<platform::TColor>(0x008000));
  EXPECT_EQ(lues.Fond2, static_cast<platform::TColor>(0x030201));
}

TEST(PresenceImpression, ARowsSidesFollowItsPlaceOnThePage) {
  using listes::kBordBas;
  using listes::kBordDroit;
  using listes::kBordGauche;
  using listes::kBordHaut;
  struct Cas {
    bool premiere, dernierePage, derniereRapport;
    uint8_t cotes;
  };
  // Left and right are drawn for each row. The first row adds the top, and the last row of a page
  // or of the report adds the bottom, so the box is closed on each page even when the report goes
  // on.
  for (const Cas& c : std::initializer_list<Cas>{
           {false, false, false, kBordGauche | kBordDroit},
           {true, false, false, kBordGauche | kBordDroit | kBordHaut},
           {false, true, false, kBordGauche | kBordDroit | kBordBas},
           {true, false, true, kBordGauche | kBordDroit | kBordHaut | kBordBas},  // a one-row report
       }) {
    listes::TEtatLigne etat;
    etat.PremiereLigneDonnee = c.premiere;
    etat.DerniereLignePage = c.dernierePage;
    etat.DerniereLigneRapport = c.derniereRapport;
    EXPECT_EQ(TFicheImpDomaineDePresence::CotesLigne(etat), c.cotes) << c.premiere << c.dernierePage << c.derniereRapport;
  }
}

TEST_F(ImpressionListesRessources, DiplomasPrintTheirPartsUnderAllAndGrayWeeksInBlackAndWhite) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  const uint32_t classe = Ressource(kGenreClasse, "Terminale", 40);
  const uint32_t partie = Ressource(kGenreTD, "Groupe1", 41);
  ASSERT_TRUE(CreerPartition("TD", classe));
  const auto numero = static_cast<uint32_t>(TablePartitions->Numero);
  ASSERT_TRUE(XiAllerA(TableRessources, partie));
  TableRessources->NumeroPartition = numero;
  ASSERT_TRUE(XiModifier(TableRessources));
  LigneListe(classe, classe);
  LigneListe(classe, partie);
  TCacheDomainesPresence cache;
  // Attaches the address of a local cache, so it has to be detached before the test ends; this is
  // done right after the print, before the checks that can stop the test early.
  AttacherDomainesPresence(&cache);
  // AjouterDomainePresence takes no resource and works on the current one, so the class is made
  // current first.
  ASSERT_TRUE(XiAllerA(TableRessources, classe));
  AjouterDomainePresence(TMethodesDomaine::DepuisTexte("[1..52]"));
  shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = true;
  TFicheImpDiplomeDomaineDePresence f;
  // The screen is shown here so that the box can be ticked. Imprimer shows it a second time, so
  // the tick has to outlast that.
  f.Montrer();
  f.Panneau().Cocher(listes::kCaseNoirEtBlanc, true);
  const std::string pdf = Imprimer(f, listes::kChoixTout);
  AttacherDomainesPresence(nullptr);
  shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = false;
  const std::vector<Mot> mots = MotsPdf(pdf);
  const Mot* tete = Chercher(mots, "Terminale");
  const Mot* composante = Chercher(mots, "Groupe1");
  ASSERT_NE(tete, nullptr);
  ASSERT_NE(composante, nullptr) << "the part printed under \"all\"";
  EXPECT_GT(composante->y0, tete->y0);
  // The class's weeks in gray, nothing in colour.
  const std::string racine = dossier_.path().toStdString() + "/presence_nb";
  // At 72 dots per inch a point is one pixel, so the word positions serve as pixel positions
  // without a factor.
  SortieCommande("pdftoppm -r 72 -png -f 1 -l 1 '" + pdf + "' '" + racine + "'");
  QImage image(QString::fromStdString(racine + "-1.png"));
  ASSERT_FALSE(image.isNull()) << "pdftoppm gave no image";
  int gris = 0, couleurs = 0;
  // One line of pixels through the middle of the class's row, followed from the end of its name to
  // the right edge, crosses the boxes of its weeks.
  const int y = static_cast<int>((tete->y0 + tete->y1) / 2);
  for (int x = static_cast<int>(tete->x1); x < image.width(); ++x) {
    const QColor p = image.pixelColor(x, y);
    if (std::abs(p.red() - 128) < 20 && std::abs(p.green() - 128) < 20 && std::abs(p.blue() - 128) < 20) ++gris;
  }
  for (int x = 0; x < image.width(); ++x)
    for (int yy = 0; yy < image.height(); ++yy) {
      const QColor p = image.pixelColor(x, yy);
      // A gray of any level has equal red, green and blue, so the gap between the largest and the
      // smallest tells colour from gray. The limit of 40 leaves room for rounding, and the whole
      // page is searched.
      if (std::max({p.red(), p.green(), p.blue()}) - std::min({p.red(), p.green(), p.blue()}) > 40) ++couleurs;
    }
  EXPECT_GT(gris, 20) << "the presence weeks gray";
  EXPECT_EQ(couleurs, 0) << "no colour in black and white";
}

TEST_F(ImpressionListesRessources, PresenceWeeksPrintTheirStripAndLeaveTheListPrintsColumnsAlone) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  const auto avant = DrapeauxCatalogue();
  TCacheDomainesPresence cache;
  AttacherDomainesPresence(&cache);
  ASSERT_TRUE(XiAllerA(TableRessources, aubert));
  AjouterDomainePresence(TMethodesDomaine::DepuisTexte("[1..4]"));
  // The strip printed wide enough for its month names (its width put back after).
  ASSERT_TRUE(colonnes::ChercherColonne(5, "ColProfPresents"));
  const uint32_t colonne = XiNumeroCourant(TableCatalogueColonnes);
  // A reference into the current catalogue record: it means this column's width only as long as
  // the column stays current, and the change is kept by the write that follows.
  int32_t& largeur = TableCatalogueColonnes->Largeurs[colonnes::kNombreLargeurs - 1];
  const int32_t largeurAvant = largeur;
  largeur = 300;
  colonnes::EcrireColonneCourante();
  // Puts the width back when the test's scope ends, even if an assertion leaves it early. The
  // destructor finds the column again by its number because the print may have moved the current
  // record.
  struct Remise {
    uint32_t colonne;
    int32_t largeur;
    ~Remise() {
      if (XiAllerA(TableCatalogueColonnes, colonne)) {
        TableCatalogueColonnes->Largeurs[colonnes::kNombreLargeurs - 1] = largeur;
        colonnes::EcrireColonneCourante();
      }
    }
  } remise{colonne, largeurAvant};
  // A school year from Monday 4 September 2023.
  const TDateTime premiere = ParametresDeLaBase().PremiereDate();
  ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2023, 9, 4));
  // Restores the year's first day in the same way. Both objects are destroyed before TearDown,
  // while the tables are still there.
  struct RemiseDate {
    TDateTime date;
    ~RemiseDate() { ParametresDeLaBase().SetPremiereDate(date); }
  } remiseDate{premiere};
  TFicheImpEnseignantDomaineDePresence f;
  f.Selection = [this] { return std::vector<uint32_t>{Relation(aubert)}; };
  // The colours kept under the print number at 1004, 1008 and 1012.
  f.Montrer();
  // Changes only the first of the three colours, and the settings are read back before any print:
  // a change is stored at once.
  f.ChangerCouleur(0, static_cast<platform::TColor>(0x0000FF));
  const auto stocke = listes::ChercherParametresImpression(kNumeroImpressionPresenceEnseignants);
  ASSERT_TRUE(stocke.has_value());
  // Twelve bytes, from 1004 up to but not including 1016. The first four hold the new colour and
  // the other eight are still the default ones.
  EXPECT_EQ(std::vector<uint8_t>(stocke->begin() + 1004, stocke->begin() + 1016),
            (std::vector<uint8_t>{0xFF, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x80}));
  const std::string pdf = Imprimer(f, listes::kChoixSelection);
  AttacherDomainesPresence(nullptr);
  EXPECT_TRUE(std::regex_search(SortieCommande("pdfinfo '" + pdf + "'"), std::regex("Pages: +1\n")));
  const std::vector<Mot> mots = MotsPdf(pdf);
  const Mot* nom = Chercher(mots, "Aubert");
  ASSERT_NE(nom, nullptr);
  // Over the strip, the long month names that fit their band, else the short ones.
  EXPECT_NE(Chercher(mots, "juin"), nullptr);
  // October's band is too narrow for "octobre" at this width and falls back to the short form,
  // while "juin" fits in full. Both outcomes are needed to show that the choice is made band by
  // band.
  EXPECT_NE(Chercher(mots, "oct."), nullptr);
  EXPECT_EQ(Chercher(mots, "octobre"), nullptr);
  const Mot* septembre = Chercher(mots, "se.");
  ASSERT_NE(septembre, nullptr) << "the first band, 4 to 30 September, is September's";
  const Mot* aout = Chercher(mots, "ao.");
  ASSERT_NE(aout, nullptr);
  EXPECT_LT(septembre->x0, aout->x0);

  // The first week's box, red, on Aubert's line: the strip's boxes are the printed column's last.
  const std::string racine = dossier_.path().toStdString() + "/presence";
  SortieCommande("pdftoppm -r 72 -png -f 1 -l 1 '" + pdf + "' '" + racine + "'");
  QImage image(QString::fromStdString(racine + "-1.png"));
  ASSERT_FALSE(image.isNull()) << "pdftoppm gave no image";
  const int y = static_cast<int>((nom->y0 + nom->y1) / 2);
  int rouges = 0;
  // Starts after the name, so that its letters do not count, and follows the middle of Aubert's
  // line across the strip.
  for (int x = static_cast<int>(nom->x1); x < image.width(); ++x) {
    const QColor p = image.pixelColor(x, y);
    if (p.red() > 200 && p.green() < 60 && p.blue() < 60) ++rouges;
  }
  EXPECT_GT(rouges, 4) << "the presence weeks in the chosen colour";
  EXPECT_EQ(DrapeauxCatalogue(), avant) << "the list prints' offered and printed bits are left alone";
}


TEST_F(ImpressionListesRessources, ThePresenceViewOfTheTeachersPrintsThroughItsWindowWithItsColourBox) {
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  // The same page as in the list test but in another mode, so the command has to choose the print
  // by the view shown.
  ecrans::DonneeProfesseur.ModeCourant = kVuePresenceEnseignants;
  EXPECT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the presence-weeks view has its print";
  bool vu = false;
  const std::size_t avant = platform::DocumentsFactices().size();
  // As in the list test, armed before the command because the command does not return while its
  // window is open.
  QTimer::singleShot(0, [&vu] {
    auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(fenetre, nullptr) << "the report screen is shown";
    vu = true;
    EXPECT_EQ(fenetre->windowTitle().toStdString(), Utf8(Traduire("EcrImpDiplomeDomaineDePresenceTitreFenetre")));
    auto* boite = fenetre->findChild<QWidget*>("GroupColorBox");
    ASSERT_NE(boite, nullptr) << "the colour box on the options tab";
    EXPECT_NE(fenetre->findChild<QPushButton*>("Panel3"), nullptr);
    listes::TQRVCLImprimante& panneau = *fenetre->QRVCLImprimante1;
    // Opens the tab that contains the colour box, found through its widgets rather than by a fixed
    // index, so the captured image shows the box.
    for (int i = 0; i < panneau.Onglets->count(); ++i)
      if (panneau.Onglets->widget(i)->isAncestorOf(boite)) panneau.Onglets->setCurrentIndex(i);
    Capturer(*fenetre, "impression_presence_enseignants_options");
    panneau.Choix[2]->click();
    panneau.Imprimer->click();
  });
  commandes::CmdImpressionContexteClick(0);
  EXPECT_TRUE(vu);
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "the print made one document";
  const std::string pdf = platform::DocumentsFactices().back().Pdf;
  const std::string racine = dossier_.path().toStdString() + "/presence_page";
  SortieCommande("pdftoppm -r 60 -png -f 1 -l 1 '" + pdf + "' '" + racine + "'");
  // Saves the first page as an image beside the screen captures; nothing is checked on it.
  QImage(QString::fromStdString(racine + "-1.png")).save(QStringLiteral(VELCOR_BINARY_DIR "/screens/impression_presence_enseignants_page.png"));
}

}  // namespace
}  // namespace velcor::ressources
