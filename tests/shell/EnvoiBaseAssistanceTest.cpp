// The support sending: the record's check, the mail's lines (typed texts escaped), the padding.
#include <gtest/gtest.h>

#include "shell/EnvoiBaseAssistance.h"

namespace velcor::shell {
namespace {

// A record that passes every check. It is returned by value, so each test alters its own copy.
TypeInfosEnvoiBase Complet() {
  TypeInfosEnvoiBase i;
  i.FichierBase = "/support/Lycee.orz";
  i.Description = {"ligne"};
  i.NomEtablissement = "Lycee";
  i.NomExpediteur = "Dupont";
  i.Telephone = "0102030405";
  i.Destinataire = "sav@example.org";
  return i;
}

TEST(EnvoiBaseAssistance, TheFirstMissingFieldIsAnswered) {
  // Stands in for the disk and knows a single path, so any other base file counts as missing.
  const auto existe = [](const std::string& f) { return f == "/support/Lycee.orz"; };
  EXPECT_EQ(VerifierInfosEnvoiBase(Complet(), existe), 0);
  struct Cas {
    std::function<void(TypeInfosEnvoiBase&)> oter;
    int code;
  };
  // Each row spoils one field of a complete record; codes 1 to 6 follow the order of the checks,
  // and 0 means that nothing is missing.
  const Cas cas[] = {
      {[](TypeInfosEnvoiBase& i) { i.FichierBase = "/ailleurs.orz"; }, 1},
      {[](TypeInfosEnvoiBase& i) { i.Description.clear(); }, 2},
      {[](TypeInfosEnvoiBase& i) { i.NomEtablissement.clear(); }, 3},
      {[](TypeInfosEnvoiBase& i) { i.NomExpediteur.clear(); }, 4},
      {[](TypeInfosEnvoiBase& i) { i.Telephone.clear(); }, 5},
      {[](TypeInfosEnvoiBase& i) { i.Destinataire.clear(); }, 6},
  };
  for (const Cas& c : cas) {
    TypeInfosEnvoiBase i = Complet();
    c.oter(i);
    EXPECT_EQ(VerifierInfosEnvoiBase(i, existe), c.code);
  }
}

TEST(EnvoiBaseAssistance, TheMailEscapesTypedTextsAndDropsTheCustomerWithoutReference) {
  TypeInfosEnvoiBase i = Complet();
  i.NomContact = "<b>Chef</b>";
  i.NomExpediteur = "Dupont & fils";
  i.Description = {"<a href=\"http://x\">ici</a>", "2 > 1"};
  // 0 puts the "Standard" key after the telephone number.
  i.GenreTelephone = 0;
  // Gives each key back as its own text, so the expected lines do not depend on a translation.
  const auto cle = [](const char* c) { return std::string(c); };
  // The literal is cut after \xE9 because the d that follows is a hexadecimal digit and would be
  // read as part of the escape.
  const std::vector<std::string> attendu = {
      "SupEnvoiBaseAssistanceNomContact &lt;b&gt;Chef&lt;/b&gt;<br>",
      "SupEnvoiBaseAssistanceVersion 5.0.6.1<br>",
      "SupEnvoiBaseAssistanceNomEtablissement Lycee<br>",
      "SupEnvoiBaseAssistanceNomExp\xE9" "diteur Dupont &amp; fils<br>",
      "SupEnvoiBaseAssistanceT\xE9l\xE9phone 0102030405 SupEnvoiBaseAssistanceStandard<br>",
      "<br>",
      "<br>",
      "SupEnvoiBaseAssistanceDescription<br>",
      "<br>",
      "&lt;a href=&quot;http://x&quot;&gt;ici&lt;/a&gt;<br>",
      "2 &gt; 1<br>",
  };
  EXPECT_EQ(CorpsMailAssistance(i, "5.0.6.1", cle), attendu);
  i.ReferenceClient = "12<34";
  const std::vector<std::string> avecClient = CorpsMailAssistance(i, "5.0.6.1", cle);
  // With a reference the customer's line comes second, between the contact and the version, and
  // its text is escaped like the others.
  EXPECT_EQ(avecClient[1], "SupEnvoiBaseAssistanceClient 12&lt;34<br>");

  std::string destinataire, sujet, piece;
  i.PieceJointe = "/tmp/base.zip";
  EXPECT_TRUE(EnvoyerMailAssistance(i, "v", cle,
                                    [&](const std::string& d, const std::string& s, const std::vector<std::string>&,
                                        const std::string& p) {
                                      destinataire = d, sujet = s, piece = p;
                                      return true;
                                    }));
  EXPECT_EQ(destinataire, "sav@example.org");
  EXPECT_EQ(sujet, "SupEnvoiBaseAssistanceEnvoiAutomatique");
  EXPECT_EQ(piece, "/tmp/base.zip");
  // Without a sending routine the answer is false, and no call is attempted.
  EXPECT_FALSE(EnvoyerMailAssistance(i, "v", cle, nullptr));
}

TEST(EnvoiBaseAssistance, PreparedRecordAndTextRoutines) {
  SourcesEnvoiBase s;
  // Only the folder's key has a translation here; any other key comes back unchanged, which is why
  // the recipient below is a key. The folder and the open base's name are joined to make the path.
  s.Traduire = [](const char* c) { return std::string(c) == "EcrAffEnvoiBaseAssitanceRepertoire" ? "/support/" : c; };
  s.BaseChargee = [] { return true; };
  s.NomFichierBaseOuverte = [] { return std::string("Lycee.orz"); };
  s.FichierExiste = [](const std::string& f) { return f == "/support/Lycee.orz"; };
  s.NomEtablissement = [] { return std::string("Lycee Nord"); };
  TypeInfosEnvoiBase i = PreparerInfosEnvoiBase(s);
  EXPECT_EQ(i.FichierBase, "/support/Lycee.orz");
  EXPECT_EQ(i.NomEtablissement, "Lycee Nord");
  EXPECT_EQ(i.ReferenceClient, "00000");
  EXPECT_EQ(i.GenreTelephone, 1);
  EXPECT_EQ(i.Destinataire, "SupEnvoiBaseAssitanceEmailSAV");
  // When the file is not found the establishment's name stays empty too, although its source would
  // still give one.
  s.FichierExiste = [](const std::string&) { return false; };
  i = PreparerInfosEnvoiBase(s);
  EXPECT_TRUE(i.FichierBase.empty());
  EXPECT_TRUE(i.NomEtablissement.empty());

  // Pads with blanks on the right up to 12 characters: "ABC" gets 9. An empty text stays empty,
  // and one of 13 characters is not cut.
  EXPECT_EQ(CompleterA12("ABC"), "ABC         ");
  EXPECT_EQ(CompleterA12(""), "");
  EXPECT_EQ(CompleterA12("ABCDEFGHIJKLM"), "ABCDEFGHIJKLM");
  // Blanks inside the text go as well as those at both ends.
  EXPECT_EQ(SupprimerBlancs(" 01 02 03 "), "010203");
  EXPECT_EQ(SupprimerCaractere("01.02.03", '.'), "010203");
}

}  // namespace
}  // namespace velcor::shell
