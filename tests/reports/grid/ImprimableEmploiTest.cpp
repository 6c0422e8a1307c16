// Timetables printed from the sample school on the fake printer: how many grids a sheet holds
// (fixed layout, fitted to what is left, a new page for each resource, copies cut apart, empty grids
// left out), how many times a grid is drawn with and without footnotes under it, the phantom
// tranches, headings all long or all short, the bands of a period with gaps,
// the title sizes by block width, the line under every page header read back by pdftotext, the
// print tool's PDF read by pdfinfo and its first pages against reference pictures.
#include "reports/grid/ImprimableEmploi.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <typeinfo>

#include "../../support/Demarrage.h"
#include "courses/EnvironnementCours.h"
#include "courses/ModulesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/grid/SupImpression.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::rapports {
namespace {

using platform::DocumentsFactices;
using platform::Imprimante;
using platform::PiloteFactice;
using test::OutilPresent;
using test::SortieCommande;

constexpr const char* kExemple = VELCOR_BINARY_DIR "/tools/exemple/Exemple.SMP";

// A grid printed: its page, its block and its resource.
struct Grille {
  int32_t page;
  platform::TRect zone;
  uint32_t ressource;
  int64_t dessins;  // how many times it was drawn
};

class EmploiEssai : public TImprimableEmploi {
 public:
  using TImprimableEmploi::TImprimableEmploi;
  bool ImprimerBloc(TBlocImpression& bloc, bool premier) override {
    const uint32_t ressource = SourceGrilles->Entree().Ressource;
    const int64_t dessins = DessinsGrille;
    const bool imprime = TImprimableEmploi::ImprimerBloc(bloc, premier);
    if (imprime) grilles.push_back({Rapport()->NombrePages(), bloc.Zone, ressource, DessinsGrille - dessins});
    return imprime;
  }
  void ImprimerGrilleHeuresEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords) override {
    TImprimableEmploi::ImprimerGrilleHeuresEnLignes(bloc, coords);
    colonnes = ColonnesGrille.NombreColonnesGrille;
  }
  std::vector<Grille> grilles;
  int32_t colonnes = 0;
};

class RapportEssai : public TRapportEmploi {
 public:
  RapportEssai(platform::Imprimante& imprimante, const std::string& semaines, uint8_t genre) : TRapportEmploi(imprimante) {
    Construire(TMethodesDomaine::DepuisTexte(semaines), std::make_unique<TRessourcesGrilles>(genre));
    Options().Orientation = poPortrait;
  }
  TImprimableEmploi* CreerImprimable(std::unique_ptr<TRessourcesGrilles> source) override {
    return new EmploiEssai(this, std::move(source));
  }
  EmploiEssai& Emploi() { return static_cast<EmploiEssai&>(GetImprimableEmploi()); }
};

class EmploisImprimes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demarrage_ = new test::Demarrage(DemarrageCours());
    LireSectionGeneraleBase = LireGlobalesBase;
    EcrireSectionGeneraleBase = EcrireGlobalesBase;
    charge_ = LireBaseFichiers(kExemple);
  }
  static void TearDownTestSuite() {
    LibererToutesLesTables();
    LireSectionGeneraleBase = nullptr;
    EcrireSectionGeneraleBase = nullptr;
    delete demarrage_;
  }
  void SetUp() override { ASSERT_TRUE(charge_) << kExemple; }

  // The relation entries of the first n resources of the kind.
  static std::vector<int32_t> Entrees(uint8_t genre, size_t n) {
    std::vector<int32_t> entrees = EntreesDuGenre(genre);
    if (entrees.size() > n) entrees.resize(n);
    return entrees;
  }
  // The text of the last document, by pdftotext.
  static std::string Texte() { return SortieCommande("pdftotext -enc UTF-8 '" + DocumentsFactices().back().Pdf + "' -"); }
  static size_t Occurrences(const std::string& texte, const std::string& motif) {
    size_t n = 0;
    for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
    return n;
  }

  QTemporaryDir dossier_;
  Imprimante imprimante_{PiloteFactice(dossier_.path().toStdString())};

 private:
  static inline test::Demarrage* demarrage_ = nullptr;
  static inline bool charge_ = false;
};

TEST_F(EmploisImprimes, GrillesParFeuille) {
  struct Cas {
    const char* nom;
    size_t enseignants;
    int32_t maxParPage;
    bool optimiser, saut;
    int32_t repetitions;
    TypeGrilleImprimer grille;
    const char* semaines;
    std::vector<size_t> parPage;  // grids on each page
  };
  const std::vector<Cas> cas = {
      {"one a page", 3, 1, false, false, 1, impUneGrillePourPeriode, "[1..20]", {1, 1, 1}},
      {"four a page, fixed layout", 5, 4, false, false, 1, impUneGrillePourPeriode, "[1..20]", {4, 1}},
      {"four a page, fitted to the three left", 7, 4, true, false, 1, impUneGrillePourPeriode, "[1..20]", {4, 3}},
      {"a new page for each resource", 3, 4, true, true, 1, impUneGrilleParSemaine, "[3..5]", {3, 3, 3}},
      {"copies cut apart hold one grid", 3, 4, false, false, 4, impUneGrillePourPeriode, "[1..20]", {1, 1, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    RapportEssai r(imprimante_, c.semaines, 0);
    r.Options().NbRepetitionsPourMassicotage = c.repetitions;
    EmploiEssai& e = r.Emploi();
    TOptionsImprimableEmploi& o = e.GetOptionsEmploi();
    o.NbGrillesMaxParPage = c.maxParPage;
    o.OptimiserNbGrillesParPage = c.optimiser;
    o.AutoriserSautPageAnticipe = c.saut;
    o.GrilleAImprimer = c.grille;
    e.DefinirIndicesRessources(Entrees(0, c.enseignants));
    r.Previsualiser();
    ASSERT_EQ(r.NombrePages(), static_cast<int32_t>(c.parPage.size()));
    std::map<int32_t, std::vector<Grille>> pages;
    for (const Grille& g : e.grilles) pages[g.page].push_back(g);
    for (size_t p = 0; p < c.parPage.size(); ++p) {
      const std::vector<Grille>& sur = pages[static_cast<int32_t>(p + 1)];
      EXPECT_EQ(sur.size(), c.parPage[p]) << "page " << p + 1;
      std::set<uint32_t> ressources;
      for (const Grille& g : sur) ressources.insert(g.ressource);
      if (c.saut) EXPECT_EQ(ressources.size(), 1u) << "page " << p + 1;
    }
    const platform::TRect& premiere = e.grilles.front().zone;
    const platform::TRect& derniere = e.grilles.back().zone;
    if (c.optimiser && !c.saut)
      EXPECT_NE(derniere.Hauteur(), premiere.Hauteur()) << "the last page is laid out for the grids left";
    else
      EXPECT_EQ(derniere.Hauteur(), premiere.Hauteur());
    r.Terminer();
  }
}

TEST_F(EmploisImprimes, GrillesVidesIgnoreesOuNon) {
  // No course in the summer's last week: left out, every block given back; kept, five grids.
  for (bool ignorer : {true, false}) {
    RapportEssai r(imprimante_, "[52]", 0);
    EmploiEssai& e = r.Emploi();
    e.GetOptionsEmploi().IgnorerGrillesVides = ignorer;
    e.GetOptionsEmploi().NbGrillesMaxParPage = 2;
    e.GetOptionsEmploi().OptimiserNbGrillesParPage = true;
    e.DefinirIndicesRessources(Entrees(0, 5));
    if (ignorer) {
      // Every entry skipped: the report says it has nothing to print.
      EXPECT_THROW(r.Previsualiser(), EExceptionImpressionAnnoncee);
      EXPECT_TRUE(e.grilles.empty());
    } else {
      r.Previsualiser();
      EXPECT_EQ(e.grilles.size(), 5u);
      EXPECT_EQ(r.NombrePages(), 3);
    }
    r.Terminer();
  }
}

TEST_F(EmploisImprimes, DessinsSelonLesRenvois) {
  struct Cas {
    const char* nom;
    int32_t maxParPage;
    bool renvois;  // a font too large for any block: every course goes to the footnotes
    std::string pied;
    int64_t dessinsMin, dessinsMax;  // of each grid
  };
  const std::vector<Cas> cas = {
      {"no footnote: drawn once", 1, false, "Pied", 1, 1},
      // Learnt at the first drawing, then tried with one line kept, then two (the foot line takes
      // the third), then drawn once more without when two are not enough.
      {"footnotes under the grid", 1, true, "Pied", 2, 4},
      // Three grids a page keep no line: the footnotes wait for a footnote block.
      {"footnotes in a later block", 3, true, "", 1, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    RapportEssai r(imprimante_, "[1..20]", 0);
    EmploiEssai& e = r.Emploi();
    e.GetOptionsEmploi().NbGrillesMaxParPage = c.maxParPage;
    e.GetOptionsEmploi().PiedGrilles = c.pied;
    e.Options().GestionRenvois = impRenvoisSousBloc;
    if (c.renvois) e.Options().Police.Assign(TPoliceImpression("Arial", 30, 30));
    e.DefinirIndicesRessources(Entrees(0, 3));
    r.Previsualiser();
    ASSERT_EQ(e.grilles.size(), 3u);
    for (const Grille& g : e.grilles) {
      EXPECT_GE(g.dessins, c.dessinsMin);
      EXPECT_LE(g.dessins, c.dessinsMax);
    }
    EXPECT_FALSE(e.ARenvoisEnAttente()) << "every footnote printed";
    r.Terminer();
  }
}

TEST_F(EmploisImprimes, TranchesFantomes) {
  // Five days and seven columns asked: two phantom columns; fewer asked: the five days.
  for (int32_t fantomes : {7, 3}) {
    RapportEssai r(imprimante_, "[1..20]", 0);
    r.Emploi().GetOptionsEmploi().NbMinTranchesFantomes = fantomes;
    r.Emploi().DefinirIndicesRessources(Entrees(0, 1));
    r.Previsualiser();
    EXPECT_EQ(r.Emploi().colonnes, std::max(fantomes, 5));
    r.Terminer();
  }
}

TEST_F(EmploisImprimes, TitresBandesEtPied) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  struct Cas {
    const char* semaines;
    bool bandes;
  };
  for (const Cas& c : {Cas{"[1..4,10..12]", true}, Cas{"[1..20]", false}, Cas{"[3]", false}}) {
    SCOPED_TRACE(c.semaines);
    RapportEssai r(imprimante_, c.semaines, 0);
    r.Emploi().DefinirIndicesRessources(Entrees(0, 2));
    r.Emploi().DefinirTextePied(c.bandes ? "  " : "Sous le titre");
    r.Imprimer();
    const std::string texte = Texte();
    EXPECT_EQ(std::regex_search(texte, std::regex("\\d{4} - \\d{4}")), c.bandes) << "the school year over the months";
    // A blank text prints nothing under the header; another, a line on every page.
    EXPECT_EQ(Occurrences(texte, "Sous le titre"), c.bandes ? 0u : 2u);
  }
}

TEST(TaillesTitre, SelonLaLargeurDuBloc) {
  struct Cas {
    int32_t dixiemesMm;
    TypePica titre, commentaire;
  };
  TRapport rapport;
  TImprimableEmploi e(&rapport, std::make_unique<TRessourcesGrilles>(0));
  for (const Cas& c : {Cas{1600, 11, 7}, Cas{650, 8, 6}, Cas{700, 8, 6}, Cas{701, 9, 6}, Cas{2001, 12, 8}, Cas{500, 8, 5}}) {
    e.AjusterTailleTitre(c.dixiemesMm);
    e.AjusterTailleCommentaire(c.dixiemesMm);
    EXPECT_EQ(e.Options().RenduTitre.Police.TailleSouhaitee, c.titre) << c.dixiemesMm;
    EXPECT_EQ(e.Options().PoliceCommentaire.TailleSouhaitee, c.commentaire) << c.dixiemesMm;
  }
  e.DefinirTextePied(" \t ");
  std::vector<std::string> lignes{"x"};
  e.LignesPied(lignes);
  EXPECT_TRUE(lignes.empty());
}

// The print tool, with the program's texts: the PDF it keeps.
std::string PdfOutil(const QString& dossier, const QStringList& arguments) {
  QProcess p;
  p.start(QStringLiteral(VELCOR_BINARY_DIR "/tools/outil_emplois_pdf"), QStringList{QString::fromUtf8(kExemple), dossier} + arguments);
  if (!p.waitForFinished(300000) || p.exitCode() != 0) {
    ADD_FAILURE() << p.readAllStandardError().toStdString();
    return {};
  }
  const QStringList sortie = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().split('\t');
  return sortie.size() == 2 ? sortie[0].toStdString() : std::string();
}

TEST_F(EmploisImprimes, EntetesLongsOuCourts) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // The day names all long on a whole page, all short on a 16th of it (every grid's all five).
  const std::vector<std::string> jours = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"};
  for (const char* parPage : {"1", "16"}) {
    SCOPED_TRACE(parPage);
    const std::string pdf = PdfOutil(dossier_.path(), {"0", parPage, "[1..20]"});
    ASSERT_FALSE(pdf.empty());
    const std::string texte = SortieCommande("pdftotext -enc UTF-8 -f 1 -l 1 '" + pdf + "' -");
    size_t longs = 0;
    for (const std::string& j : jours) longs += texte.find(j) != std::string::npos ? 1 : 0;
    EXPECT_EQ(longs, std::string(parPage) == "1" ? jours.size() : 0u) << texte;
    if (longs == 0) EXPECT_EQ(Occurrences(texte, "Lun. Mar. Mer. Jeu. Ven."), 16u) << texte;
  }
}

// The share of pixels of two pictures of one size that differ by more than 48 in a channel; 1 when
// their sizes differ.
double PartDifferente(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 1;
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  int64_t differents = 0;
  for (int j = 0; j < x.height(); ++j) {
    const auto* lx = reinterpret_cast<const QRgb*>(x.constScanLine(j));
    const auto* ly = reinterpret_cast<const QRgb*>(y.constScanLine(j));
    for (int i = 0; i < x.width(); ++i)
      if (std::abs(qRed(lx[i]) - qRed(ly[i])) > 48 || std::abs(qGreen(lx[i]) - qGreen(ly[i])) > 48 ||
          std::abs(qBlue(lx[i]) - qBlue(ly[i])) > 48)
        ++differents;
  }
  return static_cast<double>(differents) / (static_cast<double>(x.width()) * x.height());
}

// The first page of the sample school's teachers and rooms, portrait and landscape, against its
// picture kept in tests/reports/grid/images/ (the date of the header differs from run to run: at
// most 0.5 % of the pixels may differ). A picture that is missing is written, and the test fails.
TEST_F(EmploisImprimes, PagesDeReference) {
  struct Cas {
    const char* image;
    QStringList arguments;
  };
  for (const Cas& c : {Cas{"enseignant-portrait.png", {"0", "1", "[1..20]"}},
                       Cas{"salles-paysage.png", {"5", "4", "[1..4,10..12]", "paysage"}}}) {
    SCOPED_TRACE(c.image);
    const std::string pdf = PdfOutil(dossier_.path(), c.arguments);
    ASSERT_FALSE(pdf.empty());
    const QString page = QString::fromStdString(pdf.substr(0, pdf.size() - 4) + "-1.png");
    const QString reference = QStringLiteral(VELCOR_SOURCE_DIR "/tests/reports/grid/images/") + QString::fromLatin1(c.image);
    const QImage obtenue(page), attendue(reference);
    ASSERT_FALSE(obtenue.isNull()) << page.toStdString();
    if (attendue.isNull()) {
      obtenue.save(reference);
      ADD_FAILURE() << "no reference picture: written " << reference.toStdString();
      continue;
    }
    EXPECT_LE(PartDifferente(obtenue, attendue), 0.005) << page.toStdString();
  }
}

TEST_F(EmploisImprimes, OutilEmploisPdf) {
  ASSERT_TRUE(OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  const std::string pdf = PdfOutil(dossier_.path(), {"0", "4", "[1..20]", "paysage"});
  ASSERT_FALSE(pdf.empty());
  const std::string info = SortieCommande("pdfinfo '" + pdf + "'");
  const size_t enseignants = Entrees(0, 100000).size();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) << info;
  EXPECT_EQ(std::stoul(m[1]), (enseignants + 3) / 4);
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size:\\s+([\\d.]+) x ([\\d.]+)"))) << info;
  EXPECT_GT(std::stod(m[1]), std::stod(m[2])) << "landscape";
}

}  // namespace
}  // namespace velcor::rapports
