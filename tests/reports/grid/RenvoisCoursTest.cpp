// The course footnotes: numbering per grid with identical contents sharing a number, the widest
// number text, the items of a footnote as printed, and the HTML of entries 3 to 5 against the text
// written out by hand and read back by Python's HTML parser.
#include "reports/grid/RenvoisCours.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <fstream>

namespace velcor::rapports {
namespace {

const TypeInfosCours kMath = {{"Math", ElementEnsemble(fsBold), kInfoNouveauGroupe}, {"Dupont", 0, kInfoNouveauGroupe},
                              {"Durand", 0, kInfoMemeGroupe}};
const TypeInfosCours kHisto = {{"Histoire & g\xE9o", 0, kInfoNouveauGroupe}};

TEST(Renvois, NumerotationParGrilleEtContenusIdentiques) {
  TRenvoisCoursImp store;
  EXPECT_EQ(store.TexteNumeroMax(), "() ");
  TRenvoisCoursGrille& g = store.Creer(3, "Dupont");
  EXPECT_EQ(g.NumeroPour(kMath), 1u);
  EXPECT_EQ(g.NumeroPour(kHisto), 2u);
  EXPECT_EQ(g.NumeroPour(kMath), 1u);
  EXPECT_EQ(g.ListerNumeros(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(g.DernierNumero(), 2u);
  // The next grid restarts at 1 when the printable says so.
  store.RemettreNumeroAUn();
  TRenvoisCoursGrille& h = store.Creer(5, "Durand");
  for (int i = 0; i < 12; ++i) h.NumeroPour({{"Cours " + std::to_string(i), 0, kInfoNouveauGroupe}});
  EXPECT_EQ(h.PremierNumero, 1u);
  EXPECT_EQ(store.TexteNumeroMax(), "(88) ");
  EXPECT_EQ(store.PremiereGrilleEnAttente(), 3u);
  store.Retirer(3);
  EXPECT_EQ(store.RenvoisDe(3), nullptr);
  EXPECT_EQ(store.PremiereGrilleEnAttente(), 5u);
  EXPECT_EQ(store.NouveauNumero(), 1u);  // back to the removed grid's first number
  store.Vider();
  EXPECT_EQ(store.PremiereGrilleEnAttente(), 0u);
}

TEST(Renvois, ElementsImprimes) {
  TRenvoisCoursImp store;
  TRenvoisCoursGrille& g = store.Creer(1, "");
  g.NumeroPour(kMath);
  const TypeInfosCours items = g.ItemsRenvoi(1);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0], (TypeInfoCours{"(1) ", 0, kInfoNumero}));
  EXPECT_EQ(items[1].Genre, kInfoPremiere);
  EXPECT_EQ(items[3].Genre, kInfoMemeGroupe);
  EXPECT_EQ(items[4], (TypeInfoCours{" ; ", 0, kInfoFin}));
  EXPECT_TRUE(g.ItemsRenvoi(7).empty());
}

std::string Html(const std::string& texte) {
  std::string r;
  for (size_t i = 0; i < texte.size(); ++i) r += texte[i] == '\n' ? std::string("\r\n") : std::string(1, texte[i]);
  return r;
}

TEST(Renvois, HtmlDesEntrees3A5) {
  TRenvoisCoursImp store;
  store.Creer(3, "Dupont").NumeroPour(kMath);
  store.Creer(4, "Durand").NumeroPour(kHisto);
  store.Creer(6, "Martin").NumeroPour(kHisto);
  // A font name with a double quote stays inside its attribute.
  const TPoliceImpression police("Ari\"al", 9, 6);
  std::string html;
  RenvoisEnHtml(store, {3, 5}, true, police, html);
  const std::string table = "<table style=\"font-family:Ari&quot;al;font-size:9px\">";
  const std::string attendu = Html(
      "\n" + table +
      "\n<tr><td>\n<font style=\"font-weight:bold; \">\nDupont\n</font>\n</td></tr>"
      "\n<tr><td>\n" + table + "\n"
      "\n<tr><td width=\"20px\" valign=\"top\">(1)</td>\n<td>\n"
      "\n<font style=\"font-weight:bold; \">\nMath\n</font>\n - Dupont\n, Durand ; \n</td></tr>"
      "\n</td></tr></table>"
      "\n<tr><td>\n<font style=\"font-weight:bold; \">\nDurand\n</font>\n</td></tr>"
      "\n<tr><td>\n" + table + "\n"
      "\n<tr><td width=\"20px\" valign=\"top\">(2)</td>\n<td>\nHistoire &amp; g&eacute;o ; \n</td></tr>"
      "\n</td></tr></table>"
      "\n</table>");
  EXPECT_EQ(html, attendu);
  // The grids written are dropped; entry 6 was not asked for.
  EXPECT_EQ(store.RenvoisDe(3), nullptr);
  EXPECT_EQ(store.RenvoisDe(4), nullptr);
  EXPECT_NE(store.RenvoisDe(6), nullptr);
  std::string vide = "x";
  RenvoisEnHtml(store, {1, 2}, true, police, vide);
  EXPECT_EQ(vide, "");

  // Read back by an independent parser: the rows, cells and fonts as written.
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  ASSERT_FALSE(python.isEmpty()) << "python3 is missing: the HTML of the footnotes cannot be read back";
  const std::string chemin = std::string(VELCOR_BINARY_DIR) + "/renvois.html";
  std::ofstream(chemin, std::ios::binary) << html;
  QProcess p;
  p.start(python, {QStringLiteral("-c"), QStringLiteral(
      "import html.parser,sys,collections\n"
      "c=collections.Counter()\n"
      "class P(html.parser.HTMLParser):\n"
      "  def handle_starttag(s,t,a):\n"
      "    c[t]+=1\n"
      "    if t=='table': print(dict(a)['style'])\n"
      "  def handle_data(s,d):\n"
      "    if '&' in d or '\\u00e9' in d: print(ascii(d.strip()))\n"
      "P(convert_charrefs=True).feed(open(sys.argv[1],encoding='ascii').read())\n"
      "print(c['table'],c['tr'],c['td'],c['font'])\n"), QString::fromStdString(chemin)});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.readAllStandardOutput().toStdString(),
            "font-family:Ari\"al;font-size:9px\nfont-family:Ari\"al;font-size:9px\nfont-family:Ari\"al;font-size:9px\n"
            "'Histoire & g\\xe9o ;'\n3 6 8 3\n");
}

}  // namespace
}  // namespace velcor::rapports

#include <QImage>
#include <QPainter>

#include "reports/engine/ImpressionMecanisme.h"

namespace velcor::rapports {
namespace {

class BlocsDeRenvois : public ::testing::Test {
 protected:
  BlocsDeRenvois() : image_(500, 400, QImage::Format_RGB32), peintre_(&image_), c_(peintre_) {
    image_.fill(Qt::white);
    c_.Font.Nom = "DejaVu Sans";
  }
  TZoneRenvois Zone(int32_t lignes, int32_t largeur = 480) {
    c_.Font.Hauteur = 12;
    return TZoneRenvois{platform::TRect{10, 10, 10 + largeur, 10 + lignes * 18}, c_.TextWidth(store_.TexteNumeroMax()), 18};
  }
  QImage image_;
  QPainter peintre_;
  platform::Canevas c_;
  TRenvoisCoursImp store_;
};

TEST_F(BlocsDeRenvois, DouzeRenvoisDansDesBlocsDeHuitLignes) {
  TRenvoisCoursGrille& g = store_.Creer(2, "Dupont");
  for (int i = 1; i <= 12; ++i) g.NumeroPour({{"Cours " + std::to_string(i), 0, kInfoNouveauGroupe}});
  const TZoneRenvois zone = Zone(8);
  bool averti = false;
  // The title and footnotes 1 to 7, one a line; the rest waits for the next block.
  ImprimerRenvoisBloc(store_, c_, zone, 12, 0, averti, nullptr);
  ASSERT_NE(store_.RenvoisDe(2), nullptr);
  EXPECT_EQ(g.NumeroAImprimer, 8u);
  // The next block: the title with the continuation text, then 8 to 12; the grid is done.
  EXPECT_EQ(g.LignesTitre(c_, zone, 12, true).size(), 1u);
  ImprimerRenvoisBloc(store_, c_, zone, 12, 0, averti, nullptr);
  EXPECT_EQ(store_.RenvoisDe(2), nullptr);
  EXPECT_FALSE(averti);
  image_.save(QStringLiteral(VELCOR_BINARY_DIR "/screens/renvois-bloc.png"));
}

TEST_F(BlocsDeRenvois, RenvoiReparti) {
  TRenvoisCoursGrille& g = store_.Creer(1, "Durand");
  g.NumeroPour({{"Math\xE9matiques appliqu\xE9" "es \xE0 la gestion", 0, kInfoNouveauGroupe},
                {"M. Dupont", 0, kInfoNouveauGroupe},
                {"Salle B104", 0, kInfoNouveauGroupe}});
  // The number column is as wide as "(8) "; in a narrow block the first item is shortened and the
  // others go to the next lines, item by item.
  EXPECT_EQ(store_.TexteNumeroMax(), "(8) ");
  const TZoneRenvois etroite = Zone(6, 150);
  EXPECT_EQ(g.NombreLignesRenvoi(1, c_, etroite, 12, 0), 2);
  const TZoneRenvois large = Zone(6);
  EXPECT_EQ(g.NombreLignesRenvoi(1, c_, large, 12, 0), 0);
}

TEST_F(BlocsDeRenvois, BlocTropPetitAvertitUneFois) {
  store_.Creer(1, "Dupont").NumeroPour({{"Math", 0, kInfoNouveauGroupe}});
  store_.Creer(2, "Durand").NumeroPour({{"Math", 0, kInfoNouveauGroupe}});
  const TZoneRenvois vide = Zone(0);
  int questions = 0;
  const auto continuer = [&] {
    ++questions;
    return false;
  };
  bool averti = false;
  // Not even the title fits: the grid's footnotes are dropped after the warning.
  ImprimerRenvoisBloc(store_, c_, vide, 12, 0, averti, continuer);
  EXPECT_EQ(store_.RenvoisDe(1), nullptr);
  ImprimerRenvoisBloc(store_, c_, vide, 12, 0, averti, continuer);
  EXPECT_EQ(store_.RenvoisDe(2), nullptr);
  EXPECT_EQ(questions, 1);
  // The user stops the print.
  store_.Creer(3, "Martin").NumeroPour({{"Math", 0, kInfoNouveauGroupe}});
  bool nouveau = false;
  EXPECT_THROW(ImprimerRenvoisBloc(store_, c_, vide, 12, 0, nouveau, [] { return true; }), EExceptionImpressionInterruption);
}

TEST_F(BlocsDeRenvois, RenvoisSousLaGrille) {
  TRenvoisCoursGrille& g = store_.Creer(1, "Dupont");
  for (int i = 1; i <= 6; ++i) g.NumeroPour({{"Cours " + std::to_string(i), 0, kInfoNouveauGroupe}});
  const int32_t largeur = g.LargeurRenvoi(1, c_, 12), blanc = 5;
  // Three footnotes a line: the fourth would reach the line's end.
  const TZoneRenvois zone{platform::TRect{10, 10, 10 + 3 * (largeur + blanc) + largeur / 2, 10 + 3 * 18}, 0, 18};
  const auto encre = [&](int32_t ligne) {
    int n = 0;
    for (int y = zone.HautLigne(ligne); y < zone.HautLigne(ligne) + 18; ++y)
      for (int x = zone.Rect.Left; x < zone.Rect.Right; ++x) n += qGray(image_.pixel(x, y)) < 128 ? 1 : 0;
    return n;
  };
  EXPECT_TRUE(ImprimerRenvoisSousGrille(g, c_, zone, 12, 3, blanc));
  EXPECT_GT(encre(0), 0);
  EXPECT_GT(encre(1), 0);
  EXPECT_EQ(encre(2), 0);
  // One line is not enough: the rest is not drawn.
  image_.fill(Qt::white);
  EXPECT_FALSE(ImprimerRenvoisSousGrille(g, c_, zone, 12, 1, blanc));
  EXPECT_GT(encre(0), 0);
  EXPECT_EQ(encre(1), 0);
  // A footnote wider than a whole line overflows its own line rather than leaving one empty.
  image_.fill(Qt::white);
  const TZoneRenvois etroite{platform::TRect{10, 10, 10 + largeur / 2, 10 + 18}, 0, 18};
  TRenvoisCoursGrille& seul = store_.Creer(2, "Durand");
  seul.NumeroPour({{"Cours", 0, kInfoNouveauGroupe}});
  EXPECT_TRUE(ImprimerRenvoisSousGrille(seul, c_, etroite, 12, 1, blanc));
}

}  // namespace
}  // namespace velcor::rapports
