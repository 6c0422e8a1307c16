/*
 * Checks where the program's texts come from once a language module is in place. The tests write a
 * module file and name it in the configuration, then call InitialiserTraduction, which takes both
 * into account, so that order matters. After it, resource strings give the module's text or else
 * their default, while numbered strings and components stay with the program's own. Registered
 * strings are also checked in the DRC text generated for translators' tables.
 */
#include "kernel/HooksTraduction.h"

#include "kernel/EntiteHtml.h"
#include "OutilsLangue.h"

using namespace velcor;
using namespace velcor::platform;
using namespace velcor::test;

namespace {

class HooksTraduction : public AvecRepertoireProgramme {};

// Asks for a resource string while the dictionary is being built by another one.
class LecteurPendantConstruction : public INotifiableChangementDeLangue {
 public:
  bool Preparer(HandleModule) override {
    lu = LoadResString(ChangementDeLangue_RS_LocaleModuleDeRessources);
    return true;
  }
  void Valider(HandleModule) override {}
  // A starting value that differs from both expected texts, so a Preparer that is never called
  // cannot pass for a lookup.
  std::string lu = "non appel\xE9";
};

// The text holds quotes, a line break and a backslash, the characters that must be escaped in the
// DRC text.
constexpr TChaineRessource kEssai{"Essai_RS_Guillemets", 64800, "dit \"oui\"\r\nc:\\dossier"};
// Same number as kEssai under another name, which registration must refuse.
constexpr TChaineRessource kEssaiBis{"Essai_RS_Autre", 64800, "x"};
constexpr TChaineRessource kEssaiCourt{"Essai_RS_Court", 999, "x"};

}  // namespace

TEST_F(HooksTraduction, ResourceStringsComeFromTheModuleOrTheirDefault) {
  EcrireFichier(Chemin("fr.mlg"),
                Module(Chaines(Element("ChangementDeLangue_RS_LocaleModuleDeRessources", "2057"))));
  Config("Defaut=fr.mlg\r\n");
  LecteurPendantConstruction lecteur;
  TChangementDeLangue::Abonner(&lecteur);
  InitialiserTraduction();
  // While the dictionary was being built, the lookup took the program's own table.
  EXPECT_EQ(lecteur.lu, "1036");
  // The subscription holds the address of a local object, so it has to end before the test
  // returns.
  TChangementDeLangue::Desabonner(&lecteur);
  EXPECT_EQ(LoadResString(ChangementDeLangue_RS_LocaleModuleDeRessources), "2057");
  // The module has no entry for this string, so its default is used.
  EXPECT_EQ(LoadResString(EntiteHtml_RS_EntiteHtmlInconnue_S), "L'entit\xE9 HTML '%s' est inconnue");
  EXPECT_EQ(FindResourceHInstance(kModuleProgramme), ListeModules()[0].ResInstance);
  EXPECT_EQ(NomFichierModule(FindResourceHInstance(kModuleProgramme)), Chemin("fr.mlg"));
}

TEST_F(HooksTraduction, NumberedStringsAndComponentsIgnoreTheLanguageModule) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("a", "b")),
                                         {{kTypeChaines, "4001", "dans le module de langue"},
                                          {kTypeDonnees, "TFICHEESSAI", "fiche traduite"}}));
  Config("Defaut=fr.mlg\r\n");
  DefinirChaineNumerotee(kModuleProgramme, 4000, "%d fiches");
  DefinirRessourceProgramme(kTypeDonnees, "TFICHEESSAI", [] { return std::string("fiche du programme"); });
  InitialiserTraduction();
  const HandleModule langue = FindResourceHInstance(kModuleProgramme);
  EXPECT_EQ(ChargerChaineNumerotee(langue, 4001), "dans le module de langue");
  // The same number was found just above through the language module's handle. LoadStr looks in
  // the program's table, which has only 4000, and a missing number gives an empty string.
  EXPECT_EQ(LoadStr(4001), "");
  EXPECT_EQ(LoadStr(4000), "%d fiches");
  EXPECT_EQ(FmtLoadStr(4000, {3}), "3 fiches");
  EXPECT_THROW(FmtLoadStr(4000, {"trois"}), EConvertError);
  // The resource was registered as "TFICHEESSAI" and is found whatever the case of the class name
  // asked for.
  EXPECT_EQ(InternalReadComponentRes("TFicheEssai", kModuleProgramme).value_or(""), "fiche du programme");
  EXPECT_FALSE(InternalReadComponentRes("Absente", kModuleProgramme));
}

TEST_F(HooksTraduction, ProgramDrcDescribesEveryResourceString) {
  const TChaineRessource* chaines[] = {&kEssai};
  EnregistrerChainesRessources(chaines);
  EnregistrerChainesRessources(chaines);  // once only
  const TChaineRessource* doublon[] = {&kEssaiBis};
  // Registering the same string again is accepted; another string with its number is not.
  EXPECT_THROW(EnregistrerChainesRessources(doublon), std::logic_error);
  const TChaineRessource* court[] = {&kEssaiCourt};
  EXPECT_THROW(EnregistrerChainesRessources(court), std::logic_error);

  const std::string drc = TexteDRCProgramme();
  EXPECT_NE(drc.find("\r\n#define ChangementDeLangue_RS_LocaleModuleDeRessources 65193\r\n"), std::string::npos);
  EXPECT_NE(drc.find("\r\n#define EntiteHtml_RS_EntiteHtmlInconnue_S 65196\r\n"), std::string::npos);
  EXPECT_NE(drc.find("\tEntiteHtml_RS_EntiteHtmlInconnue_S,\t\"L'entit\xE9 HTML '%s' est inconnue\"\r\n"),
            std::string::npos);
  // Each special character is written as an escape: a quote as \", the line break as \r\n spelt
  // out, a backslash as two.
  EXPECT_NE(drc.find("\tEssai_RS_Guillemets,\t\"dit \\\"oui\\\"\\r\\nc:\\\\dossier\"\r\n"), std::string::npos);
  EXPECT_LT(drc.find("#define Essai_RS_Guillemets"), drc.find("STRINGTABLE\r\nBEGIN\r\n"));
  EXPECT_EQ(drc.substr(drc.size() - 5), "END\r\n");
  InitialiserTraduction();
  // Escaping concerns the DRC text only; the string itself loads unchanged.
  EXPECT_EQ(LoadResString(kEssai), "dit \"oui\"\r\nc:\\dossier");
}

TEST_F(HooksTraduction, LowerFloorResourceStringsTakeTheModuleTextByName) {
  // The entry is in lower case while the string is declared as Essai_RS_Traduite: names match
  // without regard to case.
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("essai_rs_traduite", "traduite"))));
  Config("Defaut=fr.mlg\r\n");
  // The literal is split because f and a are hexadecimal digits and would otherwise be read as
  // part of the \xE9 escape.
  constexpr ChaineRessource kTraduite{"Essai_RS_Traduite", "d\xE9" "faut"};
  constexpr ChaineRessource kAbsente{"Essai_RS_Absente", "d\xE9" "faut"};
  EXPECT_EQ(ChargerChaineRessource(kTraduite), "d\xE9" "faut");  // before the unit starts
  InitialiserTraduction();
  EXPECT_EQ(ChargerChaineRessource(kTraduite), "traduite");
  EXPECT_EQ(ChargerChaineRessource(kAbsente), "d\xE9" "faut");
}
