// Image mails sent to aiosmtpd on 127.0.0.1 and read back by Python's email package (no defect),
// their GIF parts decoded by PIL: the message's layout (divisions, sections, boundaries, Content-IDs
// built safe, Reply-To after From, the HTML part quoted-printable), the envelope sender, one
// connection for a queue, the outcome shown once, refusals listed ten at most, a server gone in
// the middle of a queue, and the report queue's images supplied by key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "platform/core/Flux.h"
#include "platform/core/MagasinReglages.h"
#include "platform/ui/ImageGif.h"
#include "publication/CourrierHTML.h"
#include "publication/CourrierImageHTML.h"
#include "publication/ParametresInternet.h"
#include "publication/ProducteurPage.h"
#include "tests/peer/ServeurSmtp.h"

namespace velcor::publication {
namespace {

using test::MailLu;
using test::OptionsServeurSmtp;
using test::ServeurSmtpTest;

// Draws a white picture crossed by one coloured diagonal and returns its GIF bytes. The height
// must not be zero, since it divides the column number. The bytes are copied into a string because
// the stream dies with the function.
std::string Gif(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The diagonal starts again at the top when it reaches the bottom: in a 40x20 picture, column 25
  // colours row 5.
  for (int x = 0; x < largeur; ++x) image.setPixel(x, x % hauteur, qRgb(0, 0x66, 0x99));
  platform::TMemoryStream flux;
  platform::EcrireImageGif(image, flux);
  const auto o = flux.Octets();
  return std::string(reinterpret_cast<const char*>(o.data()), o.size());
}

// What PIL reads in a file: "GIF 40x20", or the failure naming the tool.
std::string LuParPil(const std::string& fichier) {
  // The file name stands between single quotes in the shell command, so it must hold none itself.
  // Errors join the normal output, which lets a failed comparison show Python's own message.
  const std::string commande =
      "/usr/bin/python3 -c \"import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]); im.load(); "
      "print(im.format, '%dx%d' % im.size)\" '" + fichier + "' 2>&1";
  FILE* f = ::popen(commande.c_str(), "r");
  if (f == nullptr) return "python3-pil missing";
  std::string sortie;
  char tampon[512];
  // The output is read to its end before pclose, so Python is not cut off while still writing.
  for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) sortie.append(tampon, n);
  // A missing module and an unreadable image both give a non-zero exit status. Either way the text
  // returned differs from the expected "GIF 40x20" and carries the reason into the test report.
  if (::pclose(f) != 0) return "python3-pil missing or refused the image: " + sortie;
  while (!sortie.empty() && sortie.back() == '\n') sortie.pop_back();
  return sortie;
}

TEST(CourrierImage, TemplatesBase64AndFailureList) {
  // The value given for A is itself written as a tag. If the result were scanned again, the
  // replacement would never settle or would change.
  const auto valeur = [](const std::string& b, const std::string& p) { return b == "A" ? "<#A>" : "[" + b + "|" + p + "]"; };
  EXPECT_EQ(ProduirePage("x<#A>y<#B k=1>z<#C", valeur), "x<#A>y[B|k=1]z<#C") << "a value adds no tag; an open tag is text";
  // Three octets make four characters, so 54 octets fill a line of 72. With 55, one octet is left
  // and makes a second line of 4. With 52 or 53 the padding still fills the 72, and a full last
  // line is followed by an empty one. 51 octets give 68 characters and no empty line; no octet at
  // all gives one empty line.
  const struct {
    size_t octets;
    std::vector<size_t> lignes;  // lengths of the lines, each ended by CR LF
  } cas[] = {{55, {72, 4}}, {54, {72, 0}}, {53, {72, 0}}, {52, {72, 0}}, {51, {68}}, {0, {0}}, {108, {72, 72, 0}}, {107, {72, 72, 0}}};
  for (const auto& c : cas) {
    const std::string b64 = Base64EnLignes(std::string(c.octets, '\xFB'));
    std::vector<size_t> lignes;
    // Walks from one CR LF to the next. The assertion inside means that the last line must be
    // ended too, otherwise the search finds nothing.
    for (size_t d = 0, f; d < b64.size(); d = f + 2) {
      f = b64.find("\r\n", d);
      ASSERT_NE(f, std::string::npos) << c.octets;
      lignes.push_back(f - d);
    }
    EXPECT_EQ(lignes, c.lignes) << c.octets;
  }
  // The two octets give the six-bit values 62, 63 and 60, hence "+", "/" and "8": the standard
  // alphabet, not the one for web addresses.
  EXPECT_EQ(Base64EnLignes("\xFB\xFF"), "+/8=\r\n");
  // Skips the first line of 72 and its CR LF. The 55th letter is then coded alone, with two
  // padding signs.
  EXPECT_EQ(Base64EnLignes(std::string(55, 'a')).substr(72 + 2, 4), "YQ==");
  EXPECT_EQ(FormaterAdresse("", "a@b.example"), "<a@b.example>");
  // CR and LF are dropped from the name, so what follows them stays inside the quotes and cannot
  // begin a header of its own.
  EXPECT_EQ(FormaterAdresse("Jean\r\nBcc: x", "a@b.example"), "\"JeanBcc: x\" <a@b.example>");
  std::vector<std::string> onze;
  for (int i = 1; i <= 11; ++i) onze.push_back("m" + std::to_string(i));
  EXPECT_EQ(ListeEchecs({}), "");
  EXPECT_EQ(ListeEchecs({"a"}), " - a");
  const std::string liste = ListeEchecs(onze);
  EXPECT_EQ(liste.substr(0, 12), " - m1\r\n - m2");
  // Eleven characters: the six of the tenth entry, its line end and the three dots. The eleventh
  // name gives way to the dots.
  EXPECT_EQ(liste.substr(liste.size() - 11), " - m10\r\n...");
  EXPECT_EQ(liste.find("m11"), std::string::npos);
  // The blank, the slash, CR, LF and ">" become one underscore apiece, which is why three stand
  // together before the extension.
  EXPECT_EQ(NomImageSur("a b/c\r\n>.gif"), "a_b_c___.gif");
  // Quoted-printable: lines of 76 at most, "=" and 8-bit bytes coded, a blank ending a line coded.
  const std::string qp = EnQuotedPrintable(std::string(200, 'x') + "\r\n=\xE9 \r\nfin");
  // The 200 letters force the text to be folded. The last line has no CR LF, so its end is the end
  // of the text.
  for (size_t d = 0, f; d < qp.size(); d = f + 2) {
    f = qp.find("\r\n", d);
    if (f == std::string::npos) f = qp.size();
    EXPECT_LE(f - d, 76u);
  }
  // The blank before the line end is coded as =20 because mail relays may strip trailing blanks.
  EXPECT_NE(qp.find("\r\n=3D=E9=20\r\nfin"), std::string::npos) << qp;
  // The comparison stops after the year, leaving out the hour and the zone.
  EXPECT_EQ(DateRfc822(0).substr(0, 16), "Thu, 1 Jan 1970 ") << "English day and month";
}

// Gives each test its own folder and settings file, and catches the dialogues in a list instead of
// showing them. A test starts a server, writes the account with Compte, then fills a queue and
// sends it.
class CourrierImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test name keep runs made at the same time out of each other's
    // folder.
    dossier_ = std::filesystem::temp_directory_path() /
               ("velcor-courrier-image-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dossier_);
    // User settings are sent to a file of the test before Compte writes an account, so the
    // settings of the person running the tests are left alone.
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, dossier_ / "registre.ini");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // A short wait keeps the case of the lost server from holding up the run.
    ReglagesClientSmtp().AttenteSecondes = 3;
    // The dialogue hands over the text first, but the pair is stored title first. Answering mrOk
    // lets the sending go on without a window.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*, int32_t,
                                         int32_t, int32_t, bool) {
      messages.push_back({titre, texte});
      return controls::mrOk;
    };
  }
  // The dialogue hook holds a pointer to this fixture, so it must be cleared before the fixture
  // goes. The SMTP settings are shared by the whole program and return to their defaults for the
  // next test.
  void TearDown() override {
    TCourrierHTML::Fermer();
    ReglagesClientSmtp() = ReglagesSmtp{};
    controls::OrzMessageDlgProc = nullptr;
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, {});
    std::filesystem::remove_all(dossier_);
  }
  // Must run after the server has started, because the port comes from it, and before the sending,
  // which reads the account.
  static void Compte(const ServeurSmtpTest& serveur, const std::string& repondreA = std::string()) {
    TypeInfosInternet compte;
    compte.ServeurSmtp = "127.0.0.1";
    compte.PortSmtp = std::to_string(serveur.Port());
    compte.Email = "vie.scolaire@lycee.example";
    compte.Nom = "Vie scolaire";
    compte.RepondreA = repondreA;
    EcrireRegistreVelcor(compte);
  }
  // The structure takes the caption, the alternative text, the file name and then the bytes, while
  // this helper takes the name first. The bytes are shared by pointer, so the structure can be
  // copied without copying the image.
  static TypeImage Image(const std::string& nom, const std::string& octets, const std::string& legende = "") {
    return TypeImage{legende, "", nom, std::make_shared<const std::string>(octets), 0};
  }
  std::filesystem::path dossier_;
  std::vector<std::pair<std::string, std::string>> messages;  // title, text
};

// All the cases go into one queue and are sent together, then checked one by one. That is what
// allows a single connection and a single final message to be expected for three mails.
TEST_F(CourrierImageTest, MessagesAsTheEmailPackageReadsThem) {
  ServeurSmtpTest serveur;
  Compte(serveur, "secretariat@lycee.example");
  // Two different sizes, so that images arriving in the wrong order would be noticed.
  const std::string gif1 = Gif(40, 20), gif2 = Gif(30, 10);
  // Each case: one mail of the queue, then what arrives.
  const struct Cas {
    const char* nom;
    std::string prenom, nomFamille, adresse, sujet, html;
    TTableauImage images;
    // Receives the mail as parsed and its raw text. The raw text is needed for boundaries, line
    // lengths and header order, which parsing hides.
    std::function<void(const MailLu&, const std::string& brut)> verifier;
  } cas[] = {
      {"deux images", "Jean", "Martin", "martin@lycee.example", "Emploi", "<p>Bonjour</p>",
       {Image("E0000000123_1.gif", gif1, "<b>(1) Maths</b>"), Image("E0000000123_2.gif", gif2)},
       [&](const MailLu& m, const std::string& brut) {
         EXPECT_EQ(m.Entete("To"), "Jean Martin <martin@lycee.example>");
         ASSERT_EQ(m.Parties.size(), 3u);
         EXPECT_EQ(m.Parties[0].Type, "text/html");
         const std::string& html = m.Parties[0].Texte;
         EXPECT_NE(html.find("<p>Bonjour</p>"), std::string::npos);
         size_t divisions = 0;
         for (size_t p = html.find("<div>"); p != std::string::npos; p = html.find("<div>", p + 1)) ++divisions;
         EXPECT_EQ(divisions, 2u);
         EXPECT_NE(html.find("src=\"cid:E0000000123_1.gif\""), std::string::npos);
         // The caption keeps its bold tag: it is taken as HTML, unlike the alternative text, which
         // is escaped in the third case.
         EXPECT_NE(html.find("><b>(1) Maths</b>\r\n    </div>"), std::string::npos) << "the caption after the image";
         EXPECT_EQ(LuParPil(m.Parties[1].Fichier), "GIF 40x20");
         EXPECT_EQ(LuParPil(m.Parties[2].Fichier), "GIF 30x10");
         // 25 is the length of the searched text, from "boundary" to the end of "NouvelleSection".
         // The 14 characters after it are the part of the boundary that this test does not know
         // beforehand.
         const std::string id = brut.substr(brut.find("boundary=\"NouvelleSection") + 25, 14);
         size_t ouvertures = 0;
         // The CR LF straight after the identifier keeps the closing boundary, which has two
         // dashes there, out of the count.
         for (size_t p = brut.find("\r\n--NouvelleSection" + id + "\r\n"); p != std::string::npos;
              p = brut.find("\r\n--NouvelleSection" + id + "\r\n", p + 1))
           ++ouvertures;
         EXPECT_EQ(ouvertures, 3u) << "the HTML part and two sections";
         EXPECT_NE(brut.find("\r\n--NouvelleSection" + id + "--\r\n"), std::string::npos);
         // The same name stands in the "cid:" source of the HTML, which is how a mail reader finds
         // the image for its place.
         EXPECT_NE(brut.find("\r\nContent-ID: <E0000000123_2.gif>\r\n"), std::string::npos);
         EXPECT_NE(brut.find("Content-Transfer-Encoding: quoted-printable"), std::string::npos);
         // Reply-To right after From.
         EXPECT_NE(brut.find("From: \"Vie scolaire\" <vie.scolaire@lycee.example>\r\nReply-To: secretariat@lycee.example\r\n"),
                   std::string::npos);
         EXPECT_EQ(m.Expediteur, "vie.scolaire@lycee.example") << "MAIL FROM names the account";
       }},
      {"sans nom, une ligne de HTML longue", "", "", "anonyme@lycee.example", "Sans nom",
       "<p>" + std::string(3000, 'a') + "</p>", {},
       [](const MailLu& m, const std::string& brut) {
         EXPECT_NE(brut.find("\r\nTo: <anonyme@lycee.example>\r\n"), std::string::npos);
         ASSERT_EQ(m.Parties.size(), 1u);
         EXPECT_NE(m.Parties[0].Texte.find("<p>" + std::string(3000, 'a') + "</p>"), std::string::npos);
         // 998 characters, without CR LF, is the longest line that Internet mail allows. The
         // paragraph of 3000 letters must be folded on the way and still come back whole, as
         // checked just above.
         for (size_t d = 0, f; (f = brut.find("\r\n", d)) != std::string::npos; d = f + 2) ASSERT_LE(f - d, 998u);
       }},
      {"noms, sujet et image hors de leur place", "\xC9lise\r\nBcc: espion@ailleurs.example", "Dupont",
       "dupont@lycee.example", "Emploi \xE9t\xE9\r\nBcc: espion@ailleurs.example", "",
       {TypeImage{"", "a \"b\" <c>", "x>\r\nBcc: y.gif", std::make_shared<const std::string>(gif2), 1}},
       [](const MailLu& m, const std::string& brut) {
         // The same line break and "Bcc:" are placed in the first name, the subject and the image
         // name. None of them may become a header, nor add a recipient to the envelope.
         EXPECT_FALSE(m.A("Bcc"));
         EXPECT_EQ(m.Destinataires, std::vector<std::string>{"dupont@lycee.example"});
         // In a subject CR and LF become a blank each, hence the two blanks, whereas a name loses
         // them. The single byte E9 arrives as the two UTF-8 bytes of the same letter.
         EXPECT_EQ(m.Entete("Subject"), "Emploi \xC3\xA9t\xC3\xA9  Bcc: espion@ailleurs.example");
         // The headers end at the first empty line; accented letters before it must have been
         // encoded.
         for (unsigned char c : brut.substr(0, brut.find("\r\n\r\n"))) ASSERT_LT(c, 0x80u);
         // ">", CR and LF give the three underscores, the colon and the blank the two others.
         EXPECT_NE(brut.find("\r\nContent-ID: <x___Bcc__y.gif>\r\n"), std::string::npos);
         ASSERT_EQ(m.Parties.size(), 2u);
         EXPECT_NE(m.Parties[0].Texte.find("alt=\"a &quot;b&quot; &lt;c&gt;\""), std::string::npos);
         EXPECT_NE(m.Parties[0].Texte.find("width = \"100%\""), std::string::npos);
         EXPECT_NE(m.Parties[0].Texte.find("<title>Emploi \xC3\xA9t\xC3\xA9"), std::string::npos);
       }},
  };
  TListeCourrierImageHTML liste("Tessaly", "Tessaly 2007 - 0.6.1");
  // AjouterImages takes no mail as argument: the images go to the one just added, so the two calls
  // must stay in this order.
  for (const Cas& c : cas) {
    liste.Ajouter(c.prenom, c.nomFamille, c.adresse, c.sujet, c.html);
    liste.AjouterImages(c.images);
  }
  EXPECT_TRUE(liste.Envoyer());
  EXPECT_EQ(liste.Nombre(), 0) << "emptied";
  const std::vector<MailLu> lus = serveur.Lus();
  // The loop below pairs mails and cases by position, so a different count has to stop the test
  // here.
  ASSERT_EQ(lus.size(), std::size(cas));
  for (size_t i = 0; i < lus.size(); ++i) {
    SCOPED_TRACE(cas[i].nom);
    EXPECT_TRUE(lus[i].Defauts.empty());
    EXPECT_EQ(lus[i].Entete("X-Mailer"), "Tessaly 2007 - 0.6.1");
    cas[i].verifier(lus[i], serveur.Messages()[i]);
  }
  EXPECT_EQ(serveur.Connexions(), 1) << "one connection for the queue";
  ASSERT_EQ(messages.size(), 1u) << "the outcome once";
  EXPECT_EQ(messages[0].first, TraduireCle("CourrierImageHTMLEnvoiEmailReussi"));
  // The first number is the mails sent, the second the mails queued; the case of eleven refusals
  // reads 0 and 11.
  EXPECT_EQ(messages[0].second, "3 " + TraduireCle("CourrierImageHTMLErrMsgEmailSur") + " 3 " +
                                    TraduireCle("CourrierImageHTMLErrMsgEnvoyes"));
}

OptionsServeurSmtp Options(std::vector<std::string> reponses, std::vector<std::string> arrets) {
  OptionsServeurSmtp o;
  o.Reponses = std::move(reponses);
  o.Arrets = std::move(arrets);
  return o;
}

// Two ways to fail. Refused recipients do not stop the queue and are listed at the end; a lost
// server ends it, and the text then asks to check the connection instead of listing mails.
TEST_F(CourrierImageTest, RefusalsAndAServerGoneMidQueue) {
  const struct Cas {
    const char* nom;
    OptionsServeurSmtp options;
    int mails;
    size_t recus;
    // A translation key, turned into the displayed title when compared.
    std::string titre;
    std::function<void(const std::string& texte)> verifier;
  } cas[] = {
      {"onze refus", Options({"RCPT=550 5.1.1 Inconnu"}, {}), 11, 0,
       "CourrierImageHTMLErrMsgErreurEnvoiEmail",
       [](const std::string& texte) {
         EXPECT_EQ(texte.substr(0, texte.find("\r\n")), "0 " + TraduireCle("CourrierImageHTMLErrMsgEmailSur") + " 11 " +
                                                            TraduireCle("CourrierImageHTMLErrMsgEnvoyes"));
         // Failures are listed with name and address in the order of the queue, so the tenth is
         // the last one before the dots.
         EXPECT_NE(texte.find(" - \"P1 N1\" <m1@lycee.example>"), std::string::npos);
         EXPECT_NE(texte.find(" - \"P10 N10\" <m10@lycee.example>\r\n..."), std::string::npos);
         EXPECT_EQ(texte.find("m11@"), std::string::npos);
       }},
      {"serveur parti au troisieme de cinq", Options({}, {"RSET@2"}), 5, 2,
       "CourrierImageHTMLErrMsgEnvoiEmailImpossible",
       [](const std::string& texte) {
         // The whole text is compared: neither a count nor a list is given, although two mails had
         // already been accepted.
         EXPECT_EQ(texte, TraduireCle("CourrierImageHTMLErrMsgVerifiez") + "\r\n" +
                              TraduireCle("CourrierImageHTMLErrMsgEtatConnexion") + "\r\n" +
                              TraduireCle("CourrierImageHTMLErrMsgConfigurationCompte"));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The fixture's list lasts for the whole test, so the messages of the previous case must go.
    messages.clear();
    // Each case has its own server and port, hence the account written again just after.
    ServeurSmtpTest serveur(c.options);
    Compte(serveur);
    TListeCourrierImageHTML liste("Tessaly", "v");
    for (int i = 1; i <= c.mails; ++i) {
      const std::string n = std::to_string(i);
      liste.Ajouter("P" + n, "N" + n, "m" + n + "@lycee.example", "Emploi", "");
      // The bare GIF signature is enough, since no image is decoded in this test.
      liste.AjouterImages({Image("a.gif", "GIF89a")});
    }
    EXPECT_FALSE(liste.Envoyer());
    // The queue is emptied after a failure too: calling Envoyer again would not retry these mails.
    EXPECT_EQ(liste.Nombre(), 0);
    EXPECT_EQ(serveur.Lus().size(), c.recus);
    ASSERT_EQ(messages.size(), 1u) << "one message, under its title";
    EXPECT_EQ(messages[0].first, TraduireCle(c.titre.c_str()));
    c.verifier(messages[0].second);
  }
}

// Images are first declared by key, then their bytes arrive and reach the mails that declared that
// key.
TEST_F(CourrierImageTest, ReportQueueImagesSuppliedByKey) {
  ServeurSmtpTest serveur;
  Compte(serveur);
  TListeCourrierImageHTMLQrReport liste("Tessaly", "v");
  liste.DeclarerImage(1, "x", "y");  // no mail yet: nothing
  liste.Ajouter("A", "Un", "un@lycee.example", "Cours", "");
  // A declaration goes to the last mail added. The first mail therefore holds keys 1 and 2, the
  // second holds key 2 alone.
  liste.DeclarerImage(1, "<i>p1</i>", "page 1");
  liste.DeclarerImage(2, "", "page 2");
  liste.Ajouter("B", "Deux", "deux@lycee.example", "Cours", "");
  liste.DeclarerImage(2, "", "page 2");
  const std::string gif = Gif(12, 12);
  liste.FournirImage(0, &gif, "zero.gif", false);
  liste.FournirImage(2, nullptr, "rien.gif", false);
  for (int i = 0; i < liste.Nombre(); ++i)
    for (const TypeImage& image : liste.Mail(i).Images) EXPECT_FALSE(image.Donnees) << "key 0 or no stream change nothing";
  // One call serves both mails: key 2 is the second image of the first mail and the sole image of
  // the second.
  liste.FournirImage(2, &gif, "page2.gif", true);
  ASSERT_EQ(liste.Mail(0).Images.size(), 2u);
  EXPECT_FALSE(liste.Mail(0).Images[0].Donnees);
  EXPECT_EQ(liste.Mail(0).Images[1].NomFichier, "page2.gif");
  // Compares the pointers, not the bytes: both mails must share one copy in memory.
  EXPECT_EQ(liste.Mail(0).Images[1].Donnees, liste.Mail(1).Images[0].Donnees) << "held once";
  EXPECT_TRUE(liste.Envoyer());
  const std::vector<MailLu> lus = serveur.Lus();
  ASSERT_EQ(lus.size(), 2u);
  for (const MailLu& m : lus) {
    EXPECT_TRUE(m.Defauts.empty());
    // The first mail declared two images, but key 1 never received its bytes, so one image follows
    // the HTML part.
    ASSERT_EQ(m.Parties.size(), 2u) << "the image without data left out";
    EXPECT_EQ(LuParPil(m.Parties[1].Fichier), "GIF 12x12");
  }
}

}  // namespace
}  // namespace velcor::publication
