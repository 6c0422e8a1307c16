/*
 * Checks translation from the module files and resource texts that feed it to the texts that
 * callers receive. Some tests write a module, name it in the configuration, call
 * InitialiserTraduction and then look keys up; others fill a local table directly through
 * TDictionnaire::ChargerChaines and ChargerDRC. The dictionary, its lock and the installed module
 * are shared by the whole process, so files and configuration must be in place before start-up. A
 * dictionary got from ObtenirDictionnaire stays held until RelacherDictionnaire, and tests that
 * take one give it back before they end.
 */
#include "kernel/Traduction.h"

#include "kernel/EntiteHtml.h"
#include "kernel/HooksTraduction.h"
#include "kernel/ModulesNoyau.h"
#include "kernel/Referentiel.h"
#include "kernel/TraductionTable.h"
#include "foundation/TableModules.h"
#include "OutilsLangue.h"

#include <thread>

using namespace velcor;
using namespace velcor::platform;
using namespace velcor::test;

namespace {

// Only handles opened through OuvrirModule are recorded here; modules opened by start-up or by a
// language change are not this fixture's to release.
class Traduction : public AvecRepertoireProgramme {
 protected:
  // A module file in the program directory; its handle when opened as data.
  HandleModule OuvrirModule(const std::string& nom, const std::string& chaines) {
    // The file is rewritten at each call, so one name can serve several contents in a loop, while
    // the handles opened earlier stay in the list until TearDown.
    EcrireFichier(Chemin(nom), Module(chaines));
    HandleModule h = ChargerModuleDonnees(Chemin(nom));
    ouverts_.push_back(h);
    return h;
  }
  void TearDown() override {
    for (HandleModule h : ouverts_) LibererModule(h);
    AvecRepertoireProgramme::TearDown();
  }
  std::vector<HandleModule> ouverts_;
};

// What a search of the table finds: the row's values, read from the copy it leaves.
struct Trouve {
  bool ok = false;
  std::string cle;
  std::int32_t id = 0;
  HandleModule module = 0;
  // The row's own text object, not a copy: tests compare its address with the one in the table, so
  // it is to be used only while that table lives.
  TChaineUnicode* chaine = nullptr;
};
// The search runs while the arguments are evaluated, so the transient row is already filled when
// the body starts. Its values must be taken before Liberer gives the row up. After a failed search
// only ok is meaningful.
Trouve Lire(bool ok, TTraduction* a) {
  Trouve t{ok, a->Cle(), a->IdRessource(), a->Module(), a->ChaineUnicode()};
  a->Liberer();
  return t;
}
Trouve ParCle(TTableTraductions& table, std::string_view cle) {
  TTraduction* a = TTraduction::Transitoire();
  return Lire(table.ChercherParCle(cle, *a), a);
}
Trouve ParRessource(TTableTraductions& table, std::int32_t id, HandleModule module) {
  TTraduction* a = TTraduction::Transitoire();
  return Lire(table.ChercherParRessource(id, module, *a), a);
}

}  // namespace

TEST_F(Traduction, KeysMatchInAnyCaseAndAbsentKeysGiveEmptyTexts) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("SupConstFermer", "Fermer") +
                                                 Element("Bonjour", "Bonjour %s, vous avez %d ans"))));
  Config("Defaut=fr.mlg\r\n");
  InitialiserTraduction();
  for (const char* cle : {"SupConstFermer", "SUPCONSTFERMER", "supconstfermer"}) EXPECT_EQ(TraduireCle(cle), "Fermer");
  EXPECT_EQ(Traduire("supConstFermer"), "Fermer");
  EXPECT_EQ(TraduireCle("Absente"), "");
  EXPECT_EQ(TraduireCleEnHtml("Absente", 20127), "");
  // An absent key has an empty format, so the arguments are never matched against it and nothing
  // is thrown.
  EXPECT_EQ(TraduireFormat("Absente", {1, "x"}), "");
  EXPECT_EQ(TraduireFormat("Bonjour", {"Paul", 12}), "Bonjour Paul, vous avez 12 ans");
  // A module text is never trusted to fit the arguments.
  EXPECT_THROW(TraduireFormat("Bonjour", {"Paul"}), EConvertError);
  // The right number of arguments is not enough: %s comes first and %d second, so the swapped pair
  // is refused too.
  EXPECT_THROW(TraduireFormat("Bonjour", {12, "Paul"}), EConvertError);
  EXPECT_THROW(TraduireCle("SupConstFermer", 1250), EConvertError);  // code page not installed
}

TEST_F(Traduction, TextsComeInTheAskedCodePage) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("Eleve", "\xC3\x89l\xC3\xA8ve <b>\xE2\x82\xAC</b>"))));
  Config("Defaut=fr.mlg\r\n");
  InitialiserTraduction();
  // With no code page given the text comes in Windows-1252, where the euro sign is the single byte
  // 0x80.
  EXPECT_EQ(TraduireCle("Eleve"), "\xC9l\xE8ve <b>\x80</b>");
  EXPECT_EQ(TraduireCle("Eleve", 65001), "\xC3\x89l\xC3\xA8ve <b>\xE2\x82\xAC</b>");
  // 20127 is US-ASCII: a plain lookup falls back to unaccented letters and a question mark, so the
  // accents are lost.
  EXPECT_EQ(TraduireCle("Eleve", 20127), "Eleve <b>?</b>");
  // Markup passes unchanged; what US-ASCII cannot hold becomes an entity.
  EXPECT_EQ(TraduireCleEnHtml("Eleve", 20127), "&Eacute;l&egrave;ve <b>&euro;</b>");
  EXPECT_EQ(TraduireCleEnHtml("ELEVE", 1252), "\xC9l\xE8ve <b>\x80</b>");
}

TEST_F(Traduction, ChainesKeysAndTextsAreUnescapedInOrder) {
  const HandleModule h = OuvrirModule(
      "m.mlg", Chaines(Element("a&amp;lt;b", "x") + Element("&quot;cit&eacute;&quot;", "y") +
                       Element(" blanc ", "&amp;gt; &lt;&amp;&gt; &quot;ok&quot;") +
                       Element("\xC3\xA9t\xC3\xA9", "ligne1\nligne2\rligne3\r\nfin")));
  TTableTraductions table;
  TDictionnaire::ChargerChaines(h, table);
  ASSERT_EQ(table.NombreArticles(), 4);
  EXPECT_EQ(table.Traduction(1)->Cle(), "a<b");               // "&amp;" then "lt;" ends as "<"
  EXPECT_EQ(table.Traduction(2)->Cle(), "\"cit&eacute;\"");  // only the four entities are known
  EXPECT_EQ(table.Traduction(3)->Cle(), " blanc ");           // stored untrimmed
  // A text, unlike a key, keeps its escaped double quotes. The ampersand is decoded before the
  // angle brackets, which is why the doubly escaped first character ends as a plain >.
  EXPECT_EQ(table.Traduction(3)->ChaineUnicode()->UTF8(), "> <&> &quot;ok&quot;");
  EXPECT_EQ(table.Traduction(4)->Cle(), "\xE9t\xE9");         // UTF-8 key to Windows-1252
  // A lone LF and a lone CR each become CR LF, and a pair already there is not doubled.
  EXPECT_EQ(table.Traduction(4)->ChaineUnicode()->UTF8(), "ligne1\r\nligne2\r\nligne3\r\nfin");
  // Case is ignored for accented letters as well: the search gives 0xC9 where the stored key has
  // 0xE9.
  EXPECT_EQ(ParCle(table, "\xC9T\xC9").chaine, table.Traduction(4)->ChaineUnicode());
  EXPECT_FALSE(ParCle(table, "blanc").ok);
}

TEST_F(Traduction, ChainesScanStopsAtAnElementWithoutItsEnd) {
  struct Cas {
    std::string chaines;
    std::vector<std::string> cles;
  };
  // The first two cases lack the closing tag and the closing quote of the key: the row read before
  // them is kept and the broken element gives none. The third has nothing complete, so the table
  // stays empty. The last shows that enclosing and foreign elements are passed over.
  const Cas cas[] = {
      {Element("a", "A") + "<chaine cle=\"b\">B sans fin", {"a"}},
      {Element("a", "A") + "<chaine cle=\"b sans fin de cl\xC3\xA9", {"a"}},
      {"<chaine cle=\"seule\">", {}},
      {"<racine>" + Element("x", "X") + "<autre/>" + Element("y", "Y") + "</racine>", {"x", "y"}},
  };
  for (const Cas& c : cas) {
    const HandleModule h = OuvrirModule("m.mlg", c.chaines);
    TTableTraductions table;
    TDictionnaire::ChargerChaines(h, table);
    // A wrong count must end the test here, since the loop below reads the rows by position, from
    // 1 in the table against 0 in the vector.
    ASSERT_EQ(table.NombreArticles(), static_cast<int32_t>(c.cles.size())) << c.chaines;
    for (size_t i = 0; i < c.cles.size(); ++i) EXPECT_EQ(table.Traduction(static_cast<int32_t>(i) + 1)->Cle(), c.cles[i]);
  }
}

TEST_F(Traduction, FirstOfDuplicateKeysWinsAndAloneTakesTheResourceString) {
  // The two keys differ only in case, so a search takes them for the same key, yet both rows are
  // stored.
  const HandleModule h = OuvrirModule(
      "m.mlg", Chaines(Element("EntiteHtml_RS_EntiteHtmlInconnue_S", "premier %s") +
                       Element("entitehtml_rs_entitehtmlinconnue_s", "second %s")));
  TTableTraductions table;
  TDictionnaire::ChargerChaines(h, table);
  // This has to follow ChargerChaines: finding the key already present, it leaves the module's
  // text alone and only gives the row its identifier and module. Resource strings whose key is
  // missing get a row of their own.
  TDictionnaire::ChargerDRC(table, TexteDRCProgramme(), kModuleProgramme);
  TTraduction* premier = table.Traduction(1);
  ASSERT_EQ(premier->ChaineUnicode()->UTF8(), "premier %s");
  EXPECT_EQ(premier->IdRessource(), 65196);
  EXPECT_EQ(premier->Module(), kModuleProgramme);
  EXPECT_EQ(table.Traduction(2)->IdRessource(), 0);
  EXPECT_EQ(ParCle(table, "ENTITEHTML_RS_ENTITEHTMLINCONNUE_S").chaine, premier->ChaineUnicode());
  EXPECT_EQ(ParRessource(table, 65196, kModuleProgramme).chaine, premier->ChaineUnicode());
  // The other resource strings get rows with their default texts.
  const Trouve locale = ParRessource(table, 65193, kModuleProgramme);
  ASSERT_TRUE(locale.ok);
  EXPECT_EQ(locale.cle, "ChangementDeLangue_RS_LocaleModuleDeRessources");
  EXPECT_EQ(locale.chaine->Texte(0), "1036");
  // No two rows for one identifier and module: the refused row's text is freed with it.
  const int32_t avant = table.NombreArticles();
  TTraduction* doublon = TTraduction::Transitoire();
  doublon->SetCle("Autre");
  // The key is new, so the refusal below can only come from the identifier and module, which the
  // row found above already holds.
  doublon->SetIdRessource(65193);
  doublon->SetModule(kModuleProgramme);
  doublon->SetChaineUnicode(new TChaineUnicode);
  EXPECT_FALSE(table.Ajouter(*doublon));
  // Ajouter disposes of the text even when it refuses the row and leaves the pointer null, so the
  // caller must not delete the text itself.
  EXPECT_EQ(doublon->ChaineUnicode(), nullptr);
  doublon->Liberer();
  EXPECT_EQ(table.NombreArticles(), avant);
  // Rows of identifier and module 0 are never duplicates of each other.
  EXPECT_EQ(ParRessource(table, 0, 0).cle, "entitehtml_rs_entitehtmlinconnue_s");
}

TEST_F(Traduction, DrcTextsAreReadWithTheirEscapes) {
  // Covers the possible states of a definition: two with a text, one with a number but no text,
  // and one whose value is not a number. The first line only resembles a definition. Three rows
  // are expected, as SansTexte gets an empty text and SansIdentifiant gets no row.
  const std::string drc =
      "/* #defin\xE9 rien */\r\n"
      "#define Premier 65001\r\n"
      "#define Second 65002\r\n"
      "#define SansTexte 65003\r\n"
      "#define SansIdentifiant x\r\n"
      "STRINGTABLE\r\nBEGIN\r\n"
      "\tPremier,\t\"a\\\"b\\nc\"\r\n"
      "\tSecond,\t\"d\\\\e\\rf\\tg\xE9\"\r\n"
      "END\r\n";
  // The position is both input and output: a hit moves it just past the closing quote, a miss
  // leaves it where it was. The search does not start again from the top, so texts have to be
  // asked for in the order of the file.
  size_t position = 0;
  EXPECT_EQ(TDictionnaire::LireTexteDRC("Premier", drc, position), "a\"b\r\nc");
  const size_t apresPremier = position;
  EXPECT_EQ(drc.substr(apresPremier, 2), "\r\n");
  EXPECT_EQ(TDictionnaire::LireTexteDRC("Premier", drc, position), "");  // sought from after its text
  EXPECT_EQ(position, apresPremier);

  TTableTraductions table;
  // The 7 is simply recorded in the rows as their module; the test opens no module with that
  // handle.
  TDictionnaire::ChargerDRC(table, drc, 7);
  ASSERT_EQ(table.NombreArticles(), 3);
  EXPECT_EQ(ParRessource(table, 65001, 7).chaine->Texte(0), "a\"b\r\nc");
  // Both \r and \n in the source give a full CR LF. \t is not turned into a tab: the backslash
  // goes and the letter t stays.
  EXPECT_EQ(ParRessource(table, 65002, 7).chaine->Texte(0), "d\\e\r\nftg\xE9");
  EXPECT_EQ(ParRessource(table, 65003, 7).chaine->Texte(0), "");
  // Identifier and module are matched together, so the same identifier under another module is not
  // found.
  EXPECT_FALSE(ParRessource(table, 65001, 8).ok);
  EXPECT_FALSE(ParCle(table, "SansIdentifiant").ok);
}

TEST_F(Traduction, WithoutConfigOnlyResourceStringsHaveTexts) {
  InitialiserTraduction();
  EXPECT_EQ(TraduireCle("SupConstFermer"), "");
  EXPECT_EQ(TraduireCle("ChangementDeLangue_RS_LocaleModuleDeRessources"), "1036");
  EXPECT_EQ(LoadResString(EntiteHtml_RS_EntiteHtmlInconnue_S), "L'entit\xE9 HTML '%s' est inconnue");
  // The same string in two encodings: LoadResString answers in Windows-1252, with one byte for the
  // accented letter, TraduireRessource in UTF-8, with two.
  EXPECT_EQ(TraduireRessource(65196, kModuleProgramme), "L'entit\xC3\xA9 HTML '%s' est inconnue");
  EXPECT_EQ(ListeModules()[0].ResInstance, kModuleProgramme);  // its own resource module
}

TEST_F(Traduction, ModuleTextReplacesAResourceString) {
  // The key is written in capitals to show that a module's text is tied to its resource string
  // whatever the case.
  EcrireFichier(Chemin("fr.mlg"),
                Module(Chaines(Element("ENTITEHTML_RS_ENTITEHTMLINCONNUE_S", "Entit\xC3\xA9 inconnue : %s"))));
  Config("Defaut=fr.mlg\r\n");
  InitialiserTraduction();
  EXPECT_EQ(LoadResString(EntiteHtml_RS_EntiteHtmlInconnue_S), "Entit\xE9 inconnue : %s");
  try {
    // Goes through kernel code that raises an error, to show that the replaced text reaches the
    // message, with the unknown entity put in place of %s.
    EntitesHtmlParDefaut().NommeesVersNumeriques("&zzz;");
    // Without this the test would pass when nothing is thrown.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Entit\xE9 inconnue : &zzz;");
  }
}

TEST_F(Traduction, StartUpInstallsAModuleWithoutChainesButAMenuSwitchRefusesIt) {
  // Three kinds of module: one with no strings resource, one whose resource is empty, and one with
  // a usable text. Start-up accepts the first, while the switch below refuses the second.
  EcrireFichier(Chemin("vide.mlg"), Module(""));
  EcrireFichier(Chemin("sans.mlg"), Module(Chaines("")));
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("SupConstFermer", "Fermer"))));
  // Basque and Galician: lines the tests' pinned locale (C.UTF-8, set by scripts/test) does not take.
  Config("eu=sans.mlg\r\ngl=fr.mlg\r\nDefaut=vide.mlg\r\n");
  InitialiserTraduction();
  const HandleModule installe = ListeModules()[0].ResInstance;
  EXPECT_EQ(NomFichierModule(installe), Chemin("vide.mlg"));  // installed all the same
  EXPECT_EQ(TraduireCle("SupConstFermer"), "");
  EXPECT_EQ(TraduireCle("ChangementDeLangue_RS_LocaleModuleDeRessources"), "1036");

  EXPECT_TRUE(TChangementDeLangue::ChangerLangue(1110));  // gl
  EXPECT_EQ(TraduireCle("SupConstFermer"), "Fermer");
  const HandleModule galicien = ListeModules()[0].ResInstance;
  // Counted after the successful switch, so that a module left open by the refused one would show
  // as a difference.
  const size_t ouverts = NombreModulesDonneesOuverts();
  EXPECT_FALSE(TChangementDeLangue::ChangerLangue(1069));  // eu: "CHAINES" without elements
  EXPECT_EQ(ListeModules()[0].ResInstance, galicien);
  EXPECT_EQ(NombreModulesDonneesOuverts(), ouverts);  // the refused module was closed
  EXPECT_EQ(TraduireCle("SupConstFermer"), "Fermer");
}

TEST_F(Traduction, PreparedTableServesOnlyAfterValider) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("Cle", "ancien"))));
  Config("Defaut=fr.mlg\r\n");
  InitialiserTraduction();
  const HandleModule nouveau = OuvrirModule("nv.mlg", Chaines(Element("Cle", "nouveau")));
  // Held until the end of the test. The lookups made meanwhile on the same thread still get
  // through, because the lock can be entered again by its holder.
  TDictionnaire* d = ObtenirDictionnaire();
  // The texts' version moves when the new table is adopted, not when it is prepared, nor by lookups.
  const std::uint64_t version = VersionTraductions();
  // Builds the new table beside the one in use, so lookups go on answering from the old one until
  // Valider swaps them.
  ASSERT_TRUE(d->Preparer(nouveau));
  EXPECT_EQ(TraduireCle("Cle"), "ancien");
  EXPECT_EQ(VersionTraductions(), version);
  d->Valider(nouveau);
  EXPECT_EQ(TraduireCle("Cle"), "nouveau");
  EXPECT_EQ(d->ModuleRessources(), nouveau);
  const std::uint64_t adoptee = VersionTraductions();
  // Only a difference is checked: callers can rely on the version moving, not on the size of the
  // step.
  EXPECT_NE(adoptee, version);
  EXPECT_EQ(TraduireCle("Cle"), "nouveau");
  d->Valider(nouveau);  // nothing prepared
  EXPECT_EQ(VersionTraductions(), adoptee);
  RelacherDictionnaire();
}

TEST_F(Traduction, LookupAfterFinalisationBuildsAndFreesTheDictionary) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("Cle", "texte"))));
  Config("Defaut=fr.mlg\r\n");
  InitialiserTraduction();
  EXPECT_TRUE(DictionnaireExiste());
  // Taken only to keep a lookup open, so that the finalisation that follows has to put off the
  // destruction.
  TDictionnaire* d = ObtenirDictionnaire();
  FinaliserDictionnaire();
  EXPECT_TRUE(DictionnaireExiste());  // a lookup is in progress
  const std::uint64_t version = VersionTraductions();
  // The last release carries out the pending destruction, so d must not be used from here on.
  RelacherDictionnaire();
  EXPECT_FALSE(DictionnaireExiste());
  (void)d;
  // Freed, then made and freed again by the lookup: the texts' version moves each time.
  const std::uint64_t liberee = VersionTraductions();
  EXPECT_NE(liberee, version);
  // Once finalised, the dictionary is built for this one lookup and destroyed when it ends,
  // instead of staying for the next.
  EXPECT_EQ(TraduireCle("Cle"), "texte");
  EXPECT_FALSE(DictionnaireExiste());
  EXPECT_NE(VersionTraductions(), liberee);
}

TEST_F(Traduction, LockIsReentrantAndSerialisesThreads) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("Cle", "texte"))));
  Config("Defaut=fr.mlg\r\n");
  InitialiserTraduction();
  VerrouTraductionEntrer();
  // A lock that its own thread could not enter again would block here for good.
  VerrouTraductionEntrer();
  EXPECT_EQ(TraduireCle("Cle"), "texte");
  // As many exits as entries are needed; with one too few, the threads started below would wait
  // forever.
  VerrouTraductionSortir();
  VerrouTraductionSortir();
  std::vector<std::thread> fils;
  std::atomic<int> erreurs{0};
  for (int t = 0; t < 4; ++t)
    fils.emplace_back([&] {
      // Alternates code pages 65001 and 0 and asks for the key in capitals. The text is pure
      // ASCII, so both give the same bytes and one comparison serves for both.
      for (int i = 0; i < 200; ++i)
        if (TraduireCle("CLE", i % 2 ? 65001 : 0) != "texte") ++erreurs;
    });
  // The threads use erreurs by reference, so they must all have ended before it is read and goes
  // out of scope.
  for (auto& f : fils) f.join();
  EXPECT_EQ(erreurs, 0);
}

TEST_F(Traduction, TheDictionaryIsAKernelTableOfTheReferential) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("Cle", "texte"))));
  Config("Defaut=fr.mlg\r\n");
  InitialiserTraduction();
  TDictionnaire* d = ObtenirDictionnaire();
  TTableTraductions& table = d->TableCourante();
  const std::vector<TCustomTable*> tables = TReferentiel::TablesDeClasse(TTraduction::ClasseArticleStatique(), nullptr);
  EXPECT_NE(std::find(tables.begin(), tables.end(), &table), tables.end());
  EXPECT_EQ(table.Index(table.IndexParCle())->Nom(), "IDX_TraductionParCle");
  EXPECT_EQ(table.Index(table.IndexParIdRessource())->Nom(), "IDX_TraductionParIdRessource");
  // Uniqueness is waived for null keys, which lets several rows without a resource string, all
  // with identifier and module 0, stand side by side.
  EXPECT_EQ(table.Index(table.IndexParIdRessource())->Regle(), ruiCleUniqueSiNonNulle);
  // An HTML lookup writes the row's fragment back once.
  EXPECT_EQ(TraduireCleEnHtml("cle", 1252), "texte");
  TFragmentHtml* fragment = d->FragmentParCle("CLE");
  // The same address for another spelling of the key shows that the fragment is kept and not built
  // again.
  EXPECT_EQ(d->FragmentParCle("Cle"), fragment);
  EXPECT_EQ(table.Traduction(1)->FragmentHtml(), fragment);
  // After a language change the new table stands in the referential.
  const HandleModule nouveau = OuvrirModule("nv.mlg", Chaines(Element("Cle", "nouveau")));
  ASSERT_TRUE(d->Preparer(nouveau));
  d->Valider(nouveau);
  const std::vector<TCustomTable*> apres = TReferentiel::TablesDeClasse(TTraduction::ClasseArticleStatique(), nullptr);
  // The current table is asked for again, because the reference taken at the start names the table
  // that Valider has replaced.
  EXPECT_NE(std::find(apres.begin(), apres.end(), &d->TableCourante()), apres.end());
  RelacherDictionnaire();
}

TEST_F(Traduction, OutsideTheKernelStartUpLookupsAnswerEmptyTexts) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("Cle", "texte"))));
  Config("Defaut=fr.mlg\r\n");
  FinaliserModules();
  EXPECT_EQ(TraduireCle("Cle"), "");
  // A null result means that nothing is held, so no RelacherDictionnaire follows.
  EXPECT_EQ(ObtenirDictionnaire(), nullptr);
  EXPECT_FALSE(DictionnaireExiste());
  // The checks above are EXPECT and not ASSERT, so a failure still reaches this restart. It picks
  // up the configuration written at the top, which is why the key has its text without a call to
  // InitialiserTraduction.
  InitialiserModules(DemarrageNoyau());  // back to the program's state for the other tests
  EXPECT_EQ(TraduireCle("Cle"), "texte");
}
