// The HTML publication in the program as main wires it: two teachers and a diploma published from
// a fake engine of small GIFs (pages handed to the manager as the report engine's image generation
// hands them), then the navigation pages produced: pages read by Python's html.parser, parameter
// files by xmllint and by position, the root, a list and an image page rendered by headless
// Chromium (screenshots under build/screens/, the banner's colour read by PIL); the edge cases of
// republishing, weeks and months side by side, an interrupted run, deletions (the only timetable,
// a planted name deleting nothing), a root page without version and an empty kind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "controls/FicheImpressionPatienter.h"
#include "controls/FicheModale.h"
#include "controls/OrzSortedStringList.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "courses/PeriodeTravail.h"
#include "network/users/DroitsUtilisateur.h"
#include "shell/FicheMenus.h"
#include "shell/ModesAffichage.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Flux.h"
#include "platform/ui/ImageGif.h"
#include "platform/ui/ImprimanteFactice.h"
#include "data/base/ParametresBase.h"
#include "reports/engine/RapportEssai.h"
#include "publication/web/FicheHTML.h"
#include "publication/web/FicheRepertoireDestination.h"
#include "publication/web/GestionnaireHTML.h"
#include "publication/web/ProducteurPagesHTML.h"
#include "publication/web/RapportEmploiHTML.h"
#include "reports/timetable/EcrImpressionEmploi.h"
#include "reports/engine/OptionsGrille.h"
#include "reports/grid/SupImpression.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::publication {
namespace {

namespace fs = std::filesystem;

std::string Sortie(const std::string& commande, int* code = nullptr) {
  FILE* f = ::popen((commande + " 2>&1").c_str(), "r");
  if (f == nullptr) return "(no shell)";
  std::string sortie;
  char tampon[4096];
  for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) sortie.append(tampon, n);
  const int r = ::pclose(f);
  if (code) *code = r;
  return sortie;
}

std::string LireFichier(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// What html.parser reads: one line per start tag with its attributes, "TEXT " + data inside an
// option.
std::string Lu(const fs::path& page) {
  const std::string script =
      "import sys, html.parser\n"
      "class P(html.parser.HTMLParser):\n"
      "  o = False\n"
      "  def handle_starttag(s, t, a):\n"
      "    s.o = t == 'option'\n"
      "    print(t, ' '.join('%s=%s' % (k, v) for k, v in a))\n"
      "  def handle_data(s, d):\n"
      "    if s.o and d.strip(): print('TEXT', d.strip())\n"
      "P(convert_charrefs=True).feed(open(sys.argv[1], encoding='ascii').read())\n";
  const fs::path fichier = fs::temp_directory_path() / ("velcor-lu-" + std::to_string(::getpid()) + ".py");
  std::ofstream(fichier) << script;
  int code = 0;
  const std::string s = Sortie("/usr/bin/python3 '" + fichier.string() + "' '" + page.string() + "'", &code);
  fs::remove(fichier);
  return code == 0 ? s : "html.parser (python3) failed: " + s;
}

size_t Compter(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

TypeDomaineHebdomadaire Semaine(int s) {
  TypeDomaineHebdomadaire d{};
  d.Inclure(s);
  return d;
}

class PublicationHTMLProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    dossier_ = fs::temp_directory_path() / ("velcor-pubhtml-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    racine_.NomFichier = (dossier_ / "pub" / "index.htm").string();
    // The page images take their size from the program's printer: a fake one.
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice((dossier_ / "imprimante").string()));
  }
  void TearDown() override {
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    fs::remove_all(dossier_);
    BaseProgramme::TearDown();
  }
  uint32_t Personne(uint8_t genre, const std::string& nom, const std::string& prenom, int32_t ident) {
    const uint32_t r = Ressource(genre, nom, ident);
    EXPECT_TRUE(XiAllerA(TableRessources, r));
    texte_court::Ecrire(TableRessources->Prenom, kLongueurNom, prenom);
    EXPECT_TRUE(XiModifier(TableRessources));
    return r;
  }
  static int32_t Numero(uint32_t r) {
    return static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, r))->Numero;
  }
  // Publishes pages as the engine hands them: page n of `pages` is (resource, week or month);
  // stops before page `arret` (0: never).
  void Publier(const std::vector<std::pair<uint32_t, int>>& pages, bool parMois, const TypeDomaineHebdomadaire& semaines,
               TypeEnsembleMois mois, size_t arret = 0) {
    TypeParametresEmploi p;
    p.Semaines = semaines;
    p.Mois = mois;
    TSourcePagesWeb s;
    s.ParMois = parMois;
    s.RessourcesDePage = [pages](uint32_t n) { return std::vector<uint32_t>{pages[n - 1].first}; };
    s.EntreesDePage = [](uint32_t n) { return std::vector<uint32_t>{n}; };
    s.DomainesDePage = [pages](uint32_t n) { return std::vector<TypeDomaineHebdomadaire>{Semaine(pages[n - 1].second)}; };
    s.MoisDePage = [pages](uint32_t n) { return std::vector<uint8_t>{static_cast<uint8_t>(pages[n - 1].second)}; };
    s.TableRenvoisHTML = [](const std::vector<uint32_t>& e, bool) { return "<table><tr><td>(1) renvoi " + std::to_string(e[0]) + "</td></tr></table>"; };
    TGestionnaireHTML g(racine_, p, s);
    rapports::TRapport rapport;
    for (size_t n = 1; n <= pages.size() && n != arret; ++n) {
      platform::TStream* flux = nullptr;
      g.TraiterPage(rapport, static_cast<int32_t>(n), flux);
      ASSERT_NE(flux, nullptr);
      QImage image(120, 60, QImage::Format_RGB32);
      image.fill(n % 2 ? Qt::yellow : Qt::cyan);
      platform::EcrireImageGif(image, *flux);
    }
    platform::TStream* flux = nullptr;
    g.TraiterPage(rapport, 0, flux);
    const uint32_t premiere = pages.front().first;
    g.ProduirePages(static_cast<uint8_t>(GenrePublie(static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, premiere))->Genre)));
  }
  fs::path Dossier(const char* genre) const { return dossier_ / "pub" / genre; }
  fs::path dossier_;
  TNomFichierCompletHTML racine_;
};

TEST_F(PublicationHTMLProgramme, TwoTeachersAndADiplomaPublishedAndBrowsed) {
  const uint32_t a = Personne(kGenreEnseignant, "MARTIN", "Paul", 123);
  const uint32_t b = Personne(kGenreEnseignant, "ABEL", "Lea", 124);
  const uint32_t d = Personne(kGenreClasse, "BTS1_T12345", "", 300);
  TypeDomaineHebdomadaire deux{};
  deux.Inclure(1, 2);
  Publier({{a, 1}, {a, 2}, {b, 1}}, false, deux, 0);
  Publier({{d, 1}}, false, Semaine(1), 0);
  const std::string ia1 = NomPublie('E', Numero(a), false, Semaine(1), 0), ia2 = NomPublie('E', Numero(a), false, Semaine(2), 0);
  const std::string ib1 = NomPublie('E', Numero(b), false, Semaine(1), 0);
  EXPECT_EQ(ia1, "E0000000123S0000000000001");
  for (const std::string& i : {ia1, ia2, ib1}) {
    EXPECT_TRUE(fs::exists(Dossier("enseignants") / (i + ".gif"))) << i;
    EXPECT_TRUE(fs::exists(Dossier("enseignants") / (i + ".htm"))) << i;
  }
  // Parameter files: well formed for xmllint, the images by position.
  const fs::path xa = Dossier("enseignants") / (NomPublie('E', Numero(a), false, deux, 0) + ".xml");
  int code = 0;
  const std::string xmllint = Sortie("xmllint --noout '" + xa.string() + "'", &code);
  EXPECT_EQ(code, 0) << "xmllint (libxml2-utils): " << xmllint;
  EXPECT_EQ(ImagesDesParametres(LireFichier(xa)), (std::vector<std::string>{ia1, ia2}));
  EXPECT_EQ(LireFichier(xa).rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone =\"yes\"?>", 0), 0u);

  // The list page: the first option, then each teacher once, in label order.
  const std::string liste = Lu(Dossier("enseignants") / "_enseignants.htm");
  EXPECT_NE(liste.find("option value=about:blank"), std::string::npos) << liste;
  const size_t pAbel = liste.find("option value=E0000000124.htm"), pMartin = liste.find("option value=E0000000123.htm");
  ASSERT_NE(pAbel, std::string::npos) << liste;
  EXPECT_LT(pAbel, pMartin) << "label order";
  EXPECT_EQ(Compter(liste, "option value=E0000000123.htm"), 1u);
  // Period pages: two periods with the blank choice; one period shown at once by onload.
  const std::string pa = Lu(Dossier("enseignants") / "E0000000123.htm");
  EXPECT_EQ(Compter(pa, "option "), 3u) << pa;
  EXPECT_NE(pa.find("option value=" + ia2 + ".htm"), std::string::npos);
  const std::string pb = Lu(Dossier("enseignants") / "E0000000124.htm");
  EXPECT_EQ(Compter(pb, "option "), 1u) << pb;
  EXPECT_NE(pb.find("onload=Afficher('" + ib1 + ".htm')"), std::string::npos) << pb;
  // The image page and its footnotes; the diploma's label loses its "_T" and five characters.
  const std::string img = Lu(Dossier("enseignants") / (ia2 + ".htm"));
  EXPECT_NE(img.find("img src=" + ia2 + ".gif"), std::string::npos) << img;
  EXPECT_NE(LireFichier(Dossier("enseignants") / (ia2 + ".htm")).find("(1) renvoi 2"), std::string::npos);
  const std::string ld = Lu(Dossier("diplomes") / "_diplomes.htm");
  EXPECT_NE(ld.find("TEXT BTS1\n"), std::string::npos) << ld;
  // The banner links both kinds; the root frames it; every page is plain ASCII.
  const std::string bandeau = Lu(dossier_ / "pub" / "_bandeau.htm");
  EXPECT_NE(bandeau.find("a href=enseignants.htm"), std::string::npos) << bandeau;
  EXPECT_NE(bandeau.find("a href=diplomes.htm"), std::string::npos);
  EXPECT_NE(bandeau.find("body bgcolor=#006699"), std::string::npos);
  EXPECT_NE(Lu(dossier_ / "pub" / "index.htm").find("frame name=bandeau src=_bandeau.htm"), std::string::npos);
  EXPECT_NE(Lu(dossier_ / "pub" / "enseignants.htm").find("src=enseignants/_enseignants.htm"), std::string::npos);
  std::string version;
  EXPECT_TRUE(LireVersionRacine(racine_, version));
  EXPECT_FALSE(version.empty());

  // Headless Chromium: the root (its banner frame), a list and an image page.
  ASSERT_EQ(Sortie("command -v chromium").empty(), false) << "chromium (scripts/packages.txt) is missing";
  const std::string drapeaux = std::string("--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking "
                                           "--disable-component-update --disable-sync --window-size=800,300 ") +
                               (::geteuid() == 0 ? "--no-sandbox " : "") + "--user-data-dir='" + (dossier_ / "chromium").string() + "' ";
  fs::create_directories(fs::path(VELCOR_BINARY_DIR) / "screens");
  const struct {
    fs::path page;
    const char* capture;
  } vues[] = {{dossier_ / "pub" / "index.htm", "publication_racine"},
              {Dossier("enseignants") / "_enseignants.htm", "publication_liste"},
              {Dossier("enseignants") / (ia2 + ".htm"), "publication_image"}};
  for (const auto& v : vues) {
    const fs::path png = fs::path(VELCOR_BINARY_DIR) / "screens" / (std::string(v.capture) + ".png");
    fs::remove(png);
    Sortie("chromium " + drapeaux + "--screenshot='" + png.string() + "' 'file://" + v.page.string() + "'");
    ASSERT_TRUE(fs::exists(png)) << v.capture;
  }
  const std::string pixel = Sortie("/usr/bin/python3 -c \"from PIL import Image; print('%02x%02x%02x' % Image.open('" +
                                   (fs::path(VELCOR_BINARY_DIR) / "screens" / "publication_racine.png").string() +
                                   "').convert('RGB').getpixel((790, 10)))\"");
  EXPECT_EQ(pixel, "006699\n") << "the banner's colour (python3-pil)";
}

TEST_F(PublicationHTMLProgramme, RepublishingDeletingAndTheRootCheck) {
  const uint32_t a = Personne(kGenreEnseignant, "MARTIN", "Paul", 123);
  const uint32_t b = Personne(kGenreEnseignant, "ABEL", "Lea", 124);
  TypeDomaineHebdomadaire deux{};
  deux.Inclure(1, 2);
  const fs::path ens = Dossier("enseignants");
  const std::string ia1 = NomPublie('E', 123, false, Semaine(1), 0), ia2 = NomPublie('E', 123, false, Semaine(2), 0);
  const fs::path xa = ens / (NomPublie('E', 123, false, deux, 0) + ".xml");
  // Each case changes the folder, then checks it.
  const struct Cas {
    const char* nom;
    std::function<void()> faire;
    std::function<void()> verifier;
  } cas[] = {
      {"une publication interrompue apres une page liste ce qui est ecrit",
       [&] { Publier({{a, 1}, {a, 2}}, false, deux, 0, 2); },
       [&] {
         EXPECT_EQ(ImagesDesParametres(LireFichier(xa)), std::vector<std::string>{ia1});
         EXPECT_FALSE(fs::exists(ens / (ia2 + ".gif")));
       }},
      {"republier la meme periode remplace les images de la premiere",
       [&] {
         std::ofstream(ens / (ia1 + ".gif")) << "ancienne";
         Publier({{a, 2}}, false, deux, 0);
       },
       [&] {
         EXPECT_FALSE(fs::exists(ens / (ia1 + ".gif")));
         EXPECT_TRUE(fs::exists(ens / (ia2 + ".gif")));
         EXPECT_EQ(ImagesDesParametres(LireFichier(xa)), std::vector<std::string>{ia2});
       }},
      {"semaines et mois cote a cote",
       [&] { Publier({{a, 3}}, true, {}, static_cast<TypeEnsembleMois>(1 << 3)); },
       [&] {
         EXPECT_TRUE(fs::exists(xa));
         EXPECT_TRUE(fs::exists(ens / "E0000000123M0000000000004.xml"));
         EXPECT_TRUE(fs::exists(ens / "E0000000123M0000000000004.gif"));
         EXPECT_EQ(Compter(Lu(ens / "E0000000123.htm"), "option "), 3u) << "two periods and the blank choice";
       }},
      {"un nom plante dans le fichier de parametres ne supprime rien",
       [&] {
         std::ofstream(dossier_ / "x.gif") << "x";
         Publier({{b, 1}}, false, Semaine(1), 0);
         const fs::path xb = ens / "E0000000124S0000000000001.xml";
         std::string x = LireFichier(xb);
         x.replace(x.find("<FichierGIF"), 0, "<FichierGIF nom=\"../../x\"/><FichierGIF nom=\"" + ia2 + "\"/>");
         std::ofstream(xb, std::ios::trunc) << x;
         TGestionnaireHTML(racine_, {}, {}).SupprimerEmploiPublie(0, xb.string());
       },
       [&] {
         EXPECT_TRUE(fs::exists(dossier_ / "x.gif"));
         EXPECT_TRUE(fs::exists(ens / (ia2 + ".gif"))) << "another teacher's image stays";
         EXPECT_FALSE(fs::exists(ens / "E0000000124S0000000000001.gif"));
         EXPECT_FALSE(fs::exists(ens / "E0000000124.htm")) << "its period page";
       }},
      {"le seul emploi du temps supprime disparait des listes",
       [&] {
         const TGestionnaireHTML g(racine_, {}, {});
         for (const auto& f : fs::directory_iterator(ens))
           if (f.path().extension() == ".xml") g.SupprimerEmploiPublie(0, f.path().string());
         g.ProduirePages(0);
       },
       [&] {
         EXPECT_EQ(Compter(Lu(ens / "_enseignants.htm"), "option "), 1u) << "the first option alone: " << Lu(ens / "_enseignants.htm");
         EXPECT_FALSE(fs::exists(ens / (ia2 + ".gif")));
         EXPECT_EQ(ScannerParametresPublies(racine_, 0), 0);
       }},
      {"un genre vide garde sa page de liste et son lien",
       [&] { TGestionnaireHTML(racine_, {}, {}).ProduirePages(5); },
       [&] {
         EXPECT_EQ(Compter(Lu(Dossier("salles") / "_salles.htm"), "option "), 1u);
         EXPECT_NE(Lu(dossier_ / "pub" / "_bandeau.htm").find("a href=salles.htm"), std::string::npos);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.faire();
    c.verifier();
  }
  // The stale count: a change in a published week of the teacher.
  Publier({{a, 1}}, false, Semaine(1), 0);
  EXPECT_EQ(CompterEmploisModifies(racine_, 0), 0);
  ASSERT_TRUE(XiAllerA(TableRessources, a));
  TableRessources->DomaineModifie = Semaine(1);
  ASSERT_TRUE(XiModifier(TableRessources));
  EXPECT_EQ(CompterEmploisModifies(racine_, 0), 1);

  // A root page without version: asked; No publishes nothing and moves nothing, Yes moves it aside.
  std::ofstream(racine_.NomFichier, std::ios::trunc) << "<html>fait ailleurs</html>";
  reponses = {controls::mrNo};
  EXPECT_FALSE(VerifierRacinePublication(racine_));
  EXPECT_TRUE(fs::exists(racine_.NomFichier));
  reponses = {controls::mrYes};
  EXPECT_TRUE(VerifierRacinePublication(racine_));
  EXPECT_FALSE(fs::exists(dossier_ / "pub"));
  EXPECT_TRUE(fs::exists(dossier_ / "pub_Ancien" / "index.htm"));
  // A lone page in a folder the program never laid out is left alone, unasked.
  fs::create_directories(dossier_ / "pub");
  std::ofstream(racine_.NomFichier) << "<html></html>";
  messages.clear();
  EXPECT_FALSE(VerifierRacinePublication(racine_));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(fs::exists(racine_.NomFichier));
}

// The print screen's hook with the real engine on the base's root page: each page a GIF the
// size of the page at screen resolution, then the kind's pages.
TEST_F(PublicationHTMLProgramme, TheReportEnginesPagesThroughThePrintScreensHook) {
  const uint32_t a = Personne(kGenreEnseignant, "MARTIN", "Paul", 123);
  const std::string avant = ParametresDeLaBase().RacineHTML;
  ParametresDeLaBase().RacineHTML = racine_.NomFichier;
  platform::Imprimante imprimante{platform::PiloteFactice((dossier_ / "imprimante").string())};
  rapports::TRapport rapport(imprimante);
  rapport.Options().Orientation = rapports::poPortrait;
  new rapports::TImprimableEssai(&rapport, 2, 10);
  TypeParametresEmploi p;
  p.Semaines.Inclure(1, 2);
  TSourcePagesWeb s;
  s.RessourcesDePage = [a](uint32_t) { return std::vector<uint32_t>{a}; };
  s.DomainesDePage = [](uint32_t n) { return std::vector<TypeDomaineHebdomadaire>{Semaine(static_cast<int>(n))}; };
  EXPECT_TRUE(rapports::CrochetsImpressionWeb.PublierEmplois(rapport, p, s, 0));
  ParametresDeLaBase().RacineHTML = avant;
  const fs::path gif = Dossier("enseignants") / "E0000000123S0000000000002.gif";
  EXPECT_EQ(Sortie("/usr/bin/python3 -c \"from PIL import Image; im = Image.open('" + gif.string() +
                   "'); print(im.format, '%dx%d' % im.size)\""),
            "GIF 761x1090\n") << "python3-pil";
  EXPECT_NE(Lu(Dossier("enseignants") / "E0000000123.htm").find("E0000000123S0000000000002.htm"), std::string::npos);
}

// The print screen's report made through the wiring for a teacher's weeks 1 and 2, one grid a
// week: two images and one parameter file naming both weeks; then the timetable published again
// from that file alone (the GIFs deleted first come back, the stored grid layout kept), and a file
// without its three trees publishing nothing.
TEST_F(PublicationHTMLProgramme, TheWebReportPublishesAndRegeneratesFromItsParameterFile) {
  const uint32_t a = Personne(kGenreEnseignant, "MARTIN", "Paul", 123);
  LigneListe(a, a);
  const std::string avant = ParametresDeLaBase().RacineHTML;
  ParametresDeLaBase().RacineHTML = racine_.NomFichier;
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(1, 2);
  std::vector<int32_t> entrees;
  rapports::AjouterEntreeRessource(a, entrees);
  std::unique_ptr<rapports::TRapport> rapport;
  ASSERT_TRUE(rapports::CrochetsImpressionWeb.CreerRapport(semaines, 0, entrees, rapport));
  auto& web = dynamic_cast<TRapportEmploiHTML&>(*rapport);
  EXPECT_EQ(web.Parametres.Ressources, std::vector<uint32_t>{a});
  web.Options().Orientation = rapports::poPortrait;
  web.GetImprimableEmploi().OptionsGrille->GrilleAImprimer = rapports::impUneGrilleParSemaine;
  web.GetImprimableEmploi().OptionsGrille->NbGrillesMaxParPage = 4;
  rapport->Generer();
  const fs::path xml = Dossier("enseignants") / "E0000000123S0000000000003.xml";
  const fs::path gif1 = Dossier("enseignants") / "E0000000123S0000000000001.gif";
  const fs::path gif2 = Dossier("enseignants") / "E0000000123S0000000000002.gif";
  ASSERT_TRUE(fs::exists(xml));
  EXPECT_TRUE(fs::exists(gif1) && fs::exists(gif2)) << "one grid a page, whatever the screen asked";
  const std::string contenu = LireFichier(xml);
  EXPECT_EQ(ImagesDesParametres(contenu),
            (std::vector<std::string>{"E0000000123S0000000000001", "E0000000123S0000000000002"}));
  // The footnotes delegated after the page and one grid a page, as stored for the regeneration.
  EXPECT_NE(contenu.find("nom=\"GestionRenvois\" val=\"2\""), std::string::npos) << contenu;
  EXPECT_NE(contenu.find("nom=\"NbGrillesMaxParPage\" val=\"1\""), std::string::npos);

  fs::remove(gif1);
  fs::remove(gif2);
  TGestionnaireHTML::Regenerer(0, a, contenu, 0, semaines);
  EXPECT_TRUE(fs::exists(gif1) && fs::exists(gif2));
  EXPECT_EQ(ImagesDesParametres(LireFichier(xml)), ImagesDesParametres(contenu));
  EXPECT_NE(Lu(Dossier("enseignants") / "E0000000123.htm").find("E0000000123S0000000000002.htm"), std::string::npos);

  for (const std::string& mauvais : {std::string("<Document/>"), std::string("pas du xml"),
                                     std::string("<Document><a/><ParametrePublication><Rapport/></ParametrePublication></Document>")}) {
    SCOPED_TRACE(mauvais);
    fs::remove(gif1);
    EXPECT_ANY_THROW(TGestionnaireHTML::Regenerer(0, a, mauvais, 0, semaines));
    EXPECT_FALSE(fs::exists(gif1));
  }
  ParametresDeLaBase().RacineHTML = avant;
}

// The supervision on a folder the fake engine filled: two teachers (one stale), no room. Its edge
// cases in turn on one screen: the empty kind, both boxes cleared, the sort by each column's own
// name, Ctrl+A then delete, a failing regeneration closing its window, consultation, the browser.
TEST_F(PublicationHTMLProgramme, TheSupervisionListsFiltersSortsRegeneratesAndDeletes) {
  const uint32_t a = Personne(kGenreEnseignant, "MARTIN", "Paul", 123);
  const uint32_t b = Personne(kGenreEnseignant, "ABEL", "Lea", 124);
  LigneListe(a, a);
  LigneListe(b, b);
  TypeDomaineHebdomadaire deux{};
  deux.Inclure(1, 2);
  Publier({{a, 1}, {a, 2}}, false, deux, 0);
  Publier({{b, 1}}, false, Semaine(1), 0);
  ASSERT_TRUE(XiAllerA(TableRessources, a));
  TableRessources->DomaineModifie = Semaine(2);
  ASSERT_TRUE(XiModifier(TableRessources));
  const std::string avant = ParametresDeLaBase().RacineHTML;
  ParametresDeLaBase().RacineHTML = racine_.NomFichier;
  ParametresUtilisateur().SetHtmlModifiees(1);
  ParametresUtilisateur().SetHtmlAJour(1);
  const uint8_t mode = reseau::ModeAccesCourant;
  reseau::ModeAccesCourant = reseau::ModeModification;

  TFicheHTML fiche(nullptr, racine_);
  fiche.show();
  EXPECT_EQ(fiche.GenreAffiche, 0);
  EXPECT_EQ(fiche.NombreAffiches(), 2);
  EXPECT_EQ(fiche.LabelEnseigantModifies->text().toStdString(), "1");
  EXPECT_TRUE(fiche.BtnButtonToutRegenerer->isEnabled());
  EXPECT_TRUE(fiche.BtnVisualiser->isEnabled());
  EXPECT_FALSE(fiche.BtnSupprimerSelection->isEnabled()) << "nothing selected";
  ASSERT_NE(fiche.EmploiDeLigne(1), nullptr);
  EXPECT_EQ(fiche.EmploiDeLigne(1)->Ressource, static_cast<int32_t>(b)) << "the newest file first";
  EXPECT_EQ(fiche.EmploiDeLigne(2)->Modifie, 1);
  EXPECT_TRUE(fiche.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/supervision_html.png")));

  // The sort follows the column's own name, whatever its title says.
  fiche.Liste->SetColonneTriee(1, "Nom");
  fiche.ListeSurTrierColonnes();
  EXPECT_EQ(fiche.EmploiDeLigne(1)->Ressource, static_cast<int32_t>(b)) << "ABEL before MARTIN";
  const TypeEmploiPublie& e = *fiche.EmploiDeLigne(2);
  EXPECT_EQ(CleTriEmploiPublie(e, 7, "Nom"), 7);
  EXPECT_EQ(CleTriEmploiPublie(e, 7, "5"), 0);
  EXPECT_LT(CleTriEmploiPublie(e, 7, "DateD"), CleTriEmploiPublie(e, 7, "DateF"));
  EXPECT_EQ(CleTriEmploiPublie(e, 7, "Infos"), platform::EncoderDate(3000, 12, 31) - e.DateFichier);
  EXPECT_EQ(TexteColonneEmploiPublie(e, "Nom"), "MARTIN Paul");

  // Only the stale ones, then none: the counts stay in the captions; a kept selection survives.
  fiche.Liste->SelectionnerLigne(2);
  fiche.CheckBoxAjour->click();
  EXPECT_EQ(fiche.NombreAffiches(), 1);
  EXPECT_EQ(fiche.Liste->NombreSelectionnes(), 1) << "MARTIN, stale, still selected";
  fiche.CheckBoxModifies->click();
  EXPECT_EQ(fiche.NombreAffiches(), 0);
  EXPECT_NE(fiche.CheckBoxModifies->text().toStdString().find("(1)"), std::string::npos);
  EXPECT_NE(fiche.CheckBoxAjour->text().toStdString().find("(1)"), std::string::npos);
  EXPECT_EQ(ParametresUtilisateur().HtmlModifiees(), 0);
  fiche.CheckBoxModifies->click();
  fiche.CheckBoxAjour->click();

  // The rooms: nothing published.
  fiche.PageControl->setCurrentIndex(2);
  EXPECT_EQ(fiche.GenreAffiche, 5);
  EXPECT_EQ(fiche.NombreAffiches(), 0);
  EXPECT_FALSE(fiche.BtnVisualiser->isEnabled());
  EXPECT_FALSE(fiche.BtnGenererSelection->isEnabled());
  fiche.PageControl->setCurrentIndex(0);

  // The browser gets the kind's page as a file URL.
  std::string url;
  const auto lanceur = LanceurNavigateur;
  LanceurNavigateur = [&url](const std::string& u) { return url = u, true; };
  fiche.BtnVisualiser->click();
  LanceurNavigateur = lanceur;
  EXPECT_EQ(url, "file://" + (dossier_ / "pub" / "enseignants.htm").string());

  // A regeneration of every stale one failing on an unreadable parameter file: its window is
  // closed and the list and summary refreshed.
  const fs::path xa = Dossier("enseignants") / (NomPublie('E', 123, false, deux, 0) + ".xml");
  const std::string bon = LireFichier(xa);
  std::ofstream(xa, std::ios::trunc) << "<Document>illisible";
  messages.clear();
  fiche.BtnButtonToutRegenerer->click();
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(dynamic_cast<controls::TFicheImpressionPatienter*>(w) != nullptr && w->isVisible()) << "wait window left open";
  EXPECT_FALSE(messages.empty()) << "the failure is told";
  EXPECT_EQ(fiche.NombreAffiches(), 2);
  // Restored, it regenerates: the stale weeks are cleared.
  std::ofstream(xa, std::ios::trunc) << bon;
  fs::remove(Dossier("enseignants") / (NomPublie('E', 123, false, Semaine(2), 0) + ".gif"));
  fiche.BtnButtonToutRegenererClick();
  EXPECT_EQ(fiche.LabelEnseigantModifies->text().toStdString(), "0");
  EXPECT_FALSE(fiche.BtnButtonToutRegenerer->isEnabled());

  // Consultation: neither regeneration nor deletion.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  fiche.Liste->SelectionnerLigne(1);
  fiche.ListeSurSelection();
  EXPECT_FALSE(fiche.BtnSupprimerSelection->isEnabled());
  EXPECT_FALSE(fiche.BtnGenererSelection->isEnabled());
  reseau::ModeAccesCourant = reseau::ModeModification;

  // Ctrl+A, then the selection regenerated until the wait window's interruption, after the first.
  QTest::keyClick(fiche.Liste->Liste, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(fiche.Liste->NombreSelectionnes(), 2);
  for (const auto& f : fs::directory_iterator(Dossier("enseignants")))
    if (f.path().extension() == ".gif") fs::remove(f.path());
  reponses = {controls::mrYes};
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* attente = dynamic_cast<controls::TFicheImpressionPatienter*>(w); attente && attente->isVisible())
        attente->InterrompreClick();
  });
  fiche.BtnGenererSelection->click();
  std::set<std::string> regeneres;
  for (const auto& f : fs::directory_iterator(Dossier("enseignants")))
    if (f.path().extension() == ".gif") regeneres.insert(f.path().filename().string().substr(0, 11));
  EXPECT_EQ(regeneres.size(), 1u) << "stopped after the first timetable";

  // Ctrl+A then delete after one question: every timetable of the kind goes, the list page stays.
  QTest::keyClick(fiche.Liste->Liste, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(fiche.Liste->NombreSelectionnes(), 2);
  EXPECT_TRUE(fiche.BtnSupprimerSelection->isEnabled());
  reponses = {controls::mrYes};
  fiche.BtnSupprimerSelection->click();
  EXPECT_EQ(fiche.NombreAffiches(), 0);
  size_t restants = 0;
  for (const auto& f : fs::directory_iterator(Dossier("enseignants"))) restants += f.path().filename() != "_enseignants.htm";
  EXPECT_EQ(restants, 0u);
  EXPECT_EQ(Compter(Lu(Dossier("enseignants") / "_enseignants.htm"), "option "), 1u);

  reseau::ModeAccesCourant = mode;
  ParametresDeLaBase().RacineHTML = avant;
}

// The destination: a new folder without a publication gets a copy after Yes; a new name in the
// same folder renames the root page; without the administration of the profile nothing changes.
TEST_F(PublicationHTMLProgramme, TheDestinationScreenCopiesRenamesAndNeedsTheAdministrator) {
  const uint32_t a = Personne(kGenreEnseignant, "MARTIN", "Paul", 123);
  Publier({{a, 1}}, false, Semaine(1), 0);
  std::ofstream(racine_.NomFichier) << "<html><meta name=\"versionts\" content=\"5\" /></html>";
  const std::string avant = ParametresDeLaBase().RacineHTML;
  ParametresDeLaBase().RacineHTML = racine_.NomFichier;
  const uint8_t mode = reseau::ModeAccesCourant;
  reseau::ModeAccesCourant = reseau::ModeModification;
  TNomFichierCompletHTML racine(ParametresDeLaBase().RacineHTML);
  {
    TFicheRepertoireDestination fiche(nullptr, racine);
    fiche.FormShow();
    EXPECT_FALSE(fiche.BtnModifier->isEnabled()) << "nobody administers the profile";
    EXPECT_FALSE(fiche.CheckBoxSuiviModification->isEnabled());
  }
  ConnecterSuperviseur();
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  {
    TFicheRepertoireDestination fiche(nullptr, racine);
    fiche.FormShow();
    EXPECT_FALSE(fiche.BtnModifier->isEnabled()) << "an administrator in consultation";
  }
  reseau::ModeAccesCourant = reseau::ModeModification;
  TFicheRepertoireDestination fiche(nullptr, racine);
  fiche.show();
  EXPECT_TRUE(fiche.BtnModifier->isEnabled());
  EXPECT_EQ(fiche.EditPath->text().toStdString(), (dossier_ / "pub").string());
  EXPECT_EQ(fiche.LabelRacine->text().toStdString(), "index.htm");
  EXPECT_TRUE(fiche.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/destination_html.png")));

  std::string choix;
  fiche.DemanderFichier = [&choix](std::string& nom, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const std::string&) {
    if (choix.empty()) return false;
    nom = choix;
    return true;
  };
  // Cancelled: nothing changes.
  fiche.BtnModifier->click();
  EXPECT_EQ(ParametresDeLaBase().RacineHTML, racine_.NomFichier);

  // A new folder: copied after Yes, the old one stays.
  const fs::path neuf = dossier_ / "neuf" / "web";
  choix = (neuf / "index.htm").string();
  reponses = {controls::mrYes};
  fiche.BtnModifier->click();
  EXPECT_EQ(ParametresDeLaBase().RacineHTML, choix);
  EXPECT_EQ(fiche.EditPath->text().toStdString(), neuf.string());
  std::vector<std::string> copies;
  for (const auto& f : fs::recursive_directory_iterator(neuf)) copies.push_back(fs::relative(f.path(), neuf).string());
  std::sort(copies.begin(), copies.end());
  EXPECT_EQ(copies, (std::vector<std::string>{"_bandeau.htm", "enseignants", "enseignants.htm", "enseignants/E0000000123.htm",
                                              "enseignants/E0000000123S0000000000001.gif",
                                              "enseignants/E0000000123S0000000000001.htm",
                                              "enseignants/E0000000123S0000000000001.xml", "enseignants/_enseignants.htm",
                                              "index.htm"}));
  EXPECT_TRUE(fs::exists(racine_.NomFichier)) << "the old publication stays";

  // Only the file name in the same folder: the root page is renamed, nothing copied.
  choix = (neuf / "accueil.htm").string();
  fiche.BtnModifier->click();
  EXPECT_TRUE(fs::exists(neuf / "accueil.htm"));
  EXPECT_FALSE(fs::exists(neuf / "index.htm"));
  EXPECT_EQ(fiche.LabelRacine->text().toStdString(), "accueil.htm");

  // A root folder missing when the dialog opens is made for it, then removed when unused.
  ParametresDeLaBase().RacineHTML = racine.NomFichier = (dossier_ / "absent" / "x" / "index.htm").string();
  choix.clear();
  fiche.BtnModifier->click();
  EXPECT_FALSE(fs::exists(dossier_ / "absent"));

  DeconnecterSuperviseur();
  reseau::ModeAccesCourant = mode;
  ParametresDeLaBase().RacineHTML = avant;
}

// Internet > Publication HTML > "Gérer les pages web..." opens the supervision on the base's root.
TEST_F(PublicationHTMLProgramme, TheMenusOpenTheSupervisionAndTheDestination) {
  ASSERT_NE(shell::FicheMenus, nullptr);
  const std::string avant = ParametresDeLaBase().RacineHTML;
  ParametresDeLaBase().RacineHTML = racine_.NomFichier;
  for (const char* element : {"CmdGestionHTML2", "CmdRepertoireDestination"}) {
    SCOPED_TRACE(element);
    QAction* item = shell::FicheMenus->Element(element);
    ASSERT_NE(item, nullptr);
    const bool actif = item->isEnabled(), visible = item->isVisible();
    item->setEnabled(true);
    item->setVisible(true);
    std::string ouverte;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
      auto* w = dynamic_cast<QDialog*>(QApplication::activeModalWidget());
      if (w == nullptr) return;
      ouverte = w->objectName().toStdString();
      if (auto* f = dynamic_cast<TFicheHTML*>(w)) EXPECT_EQ(f->GenreAffiche, 0);
      EXPECT_TRUE(w->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + w->objectName() + QStringLiteral("_menu.png")));
      w->reject();
    });
    minuteur.start(20);
    item->trigger();
    minuteur.stop();
    EXPECT_EQ(ouverte, std::string(element) == "CmdGestionHTML2" ? "FicheHTML" : "FicheRepertoireDestination");
    item->setEnabled(actif);
    item->setVisible(visible);
  }
  ParametresDeLaBase().RacineHTML = avant;
}

// Internet > Publication HTML > "Création des pages web..." on the teachers' page: the timetable
// print screen in web mode publishes over the period of work, then the supervision lists them.
TEST_F(PublicationHTMLProgramme, TheCreationCommandPublishesTheKindThenOpensTheSupervision) {
  ASSERT_NE(shell::FicheMenus, nullptr);
  const uint32_t a = Personne(kGenreEnseignant, "MARTIN", "Paul", 123);
  LigneListe(a, a);
  const std::string avant = ParametresDeLaBase().RacineHTML;
  ParametresDeLaBase().RacineHTML = racine_.NomFichier;
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  const TypeDomaineHebdomadaire periode = SemainesPeriode;
  TypeDomaineHebdomadaire deux{};
  deux.Inclure(1, 2);
  DefinirSemainesPeriode(deux);
  QAction* item = shell::FicheMenus->Element("CmdCreationHTML2");
  ASSERT_NE(item, nullptr);
  const bool actif = item->isEnabled(), visible = item->isVisible();
  item->setEnabled(true);
  item->setVisible(true);
  int32_t listes = -1;
  QTimer minuteur;
  int32_t dialogues = 0;
  QObject::connect(&minuteur, &QTimer::timeout, [&] {
    // The print screen in web mode publishes with its own button, then the supervision shows.
    if (auto* d = dynamic_cast<rapports::TFicheImpressionEmploi*>(QApplication::activeModalWidget())) {
      ++dialogues;
      EXPECT_TRUE(d->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/impression_emploi_web.png")));
      d->ButtonImprimer->click();
      return;
    }
    auto* f = dynamic_cast<TFicheHTML*>(QApplication::activeModalWidget());
    if (f == nullptr) return;
    listes = f->NombreAffiches() + (f->CheckBoxModifies->isChecked() && f->CheckBoxAjour->isChecked() ? 0 : 100);
    f->reject();
  });
  ParametresUtilisateur().SetHtmlModifiees(1);
  ParametresUtilisateur().SetHtmlAJour(1);
  struct Essai {
    shell::TypeGenreDonnees Genre;
    uint8_t Mode;
  };
  // Subjects publish nothing; nor does a consultation user who reaches the command.
  const Essai essais[] = {{shell::kGenreMatieres, reseau::ModeModification},
                          {shell::kGenreEnseignants, reseau::ModeConsultation},
                          {shell::kGenreEnseignants, reseau::ModeModification}};
  const uint8_t mode = reseau::ModeAccesCourant;
  for (const Essai& e : essais) {
    shell::ZoneDonnees.GenreCourant = e.Genre;
    reseau::ModeAccesCourant = e.Mode;
    minuteur.start(20);
    item->trigger();
    minuteur.stop();
  }
  reseau::ModeAccesCourant = mode;
  EXPECT_EQ(dialogues, 1) << "the print screen opened for the teachers in modification only";
  EXPECT_EQ(listes, 1) << "opened once, after the teachers' publication";
  EXPECT_TRUE(fs::exists(Dossier("enseignants") / "E0000000123S0000000000003.xml"));
  EXPECT_TRUE(fs::exists(Dossier("enseignants") / "E0000000123S0000000000003.gif")) << "one grid for the period";
  EXPECT_TRUE(fs::exists(dossier_ / "pub" / "index.htm"));
  item->setEnabled(actif);
  item->setVisible(visible);
  shell::ZoneDonnees.GenreCourant = genre;
  DefinirSemainesPeriode(periode);
  ParametresDeLaBase().RacineHTML = avant;
}

TEST_F(PublicationHTMLProgramme, ARootPageNamedHtmlGivesHtmlPages) {
  const uint32_t a = Personne(kGenreEnseignant, "MARTIN", "Paul", 123);
  racine_.NomFichier = (dossier_ / "pub" / "accueil.html").string();
  Publier({{a, 1}}, false, Semaine(1), 0);
  EXPECT_TRUE(fs::exists(dossier_ / "pub" / "_bandeau.html"));
  EXPECT_TRUE(fs::exists(Dossier("enseignants") / "_enseignants.html"));
  EXPECT_NE(Lu(dossier_ / "pub" / "enseignants.html").find("src=enseignants/_enseignants.html"), std::string::npos);
}

}  // namespace
}  // namespace velcor::publication
