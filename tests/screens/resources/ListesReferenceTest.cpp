// The reference lists on a base of their own, applied locally: the weighting texts in their formats,
// the weighting entry (fraction, decimal, limits) and its window, the typology names and labels, the
// civility names, and the deletion dialogs for every record deletable, some, and none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/TextesCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/Civilites.h"
#include "data/tables/Ponderations.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/ListesReference.h"
#include "screens/resources/OptionsListes.h"
#include "screens/resources/SaisiePonderation.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

// Expected texts go through the same key lookup as the code under test, so the checks compare
// which text is chosen and not its wording in one language.
std::string T(const char* cle) { return TraduireCle(cle); }

// Weightings are whole numbers in which 36000 stands for 1, or one hour. The format number picks
// the writing: 54000 reads "3/2" in format 6, "1h30" in format 4 and "1,500" in format 10.
TEST(FormatsPonderation, ChaqueFormatDonneSonTexte) {
  // The mark follows a decimal text that three places cannot hold exactly. 12000/36000 is 0,333...
  // and gets it, while 54000/36000 is exactly 1,5 and does not.
  const std::string mark(1, kMarqueApproximation);
  struct Cas {
    uint32_t valeur;
    uint8_t format;
    std::string attendu;
  };
  // The unit shows in the long format: 36650 is 36000 + 600 + 50, read as 1 hour, 1 minute and 5
  // seconds, and five units more give 5,5 s. Zero keeps a text in the three formats tried with it,
  // and format 11 gives an empty one.
  const Cas cas[] = {
      {36000, 6, "1"},        {36000, 9, "1,000"},      {36000, 7, "1"},          {36000, 8, "1"},
      {36000, 3, "1h"},       {36000, 1, "36000"},      {36000, 2, "60"},         {36000, 10, "1,000"},
      {54000, 6, "3/2"},      {54000, 4, "1h30"},       {54000, 10, "1,500"},     {12000, 6, "1/3"},
      {12000, 10, "0,333" + mark}, {12000, 4, "0h20"},  {36650, 3, "1h, 1mn et 5 s"}, {36650, 10, "1,018" + mark},
      {36655, 3, "1h, 1mn et 5,5 s"}, {36655, 10, "1,018" + mark}, {18000, 2, "30"}, {18000, 5, "18000/36000"},
      {18000, 6, "1/2"},      {0, 6, "0"},              {0, 9, "0,000"},          {0, 3, "0h"},
      {360000, 6, "10"},      {360000, 8, "1"},         {360000, 11, ""},         {9000, 6, "1/4"},
  };
  // The format is widened to int for the failure message, because a uint8_t would be streamed as a
  // character.
  for (const Cas& c : cas)
    EXPECT_EQ(TexteFormatPonderation(c.valeur, c.format), c.attendu) << c.valeur << " format " << int{c.format};
}

TEST(FormatsPonderation, UnTexteDontLesDirectivesNeConviennentPasEstMontreTelQuel) {
  // A text that asks for a string where the weightings give integers is not read past its arguments.
  EXPECT_EQ(FormaterTexteListes("EntiteHtml_RS_EntiteHtmlInconnue_S", {int64_t{1}, int64_t{2}}),
            T("EntiteHtml_RS_EntiteHtmlInconnue_S"));
  // The counterpart with fitting directives: both integers are placed, and the minutes are padded
  // to two digits, 5 giving "05".
  EXPECT_EQ(FormaterTexteListes("SupAffPonderationFormatHM", {int64_t{1}, int64_t{5}}), "1h05");
}

// One entry object runs through the whole test, so each step starts from the value the previous
// one left.
TEST(SaisiePonderation, FractionDecimalEtLimites) {
  TSaisiePonderation s(36000);
  // The numerator is given first and the denominator completes the fraction: 36000 x 1 / 3 =
  // 12000.
  s.SaisirNumerateur("1");
  ASSERT_TRUE(s.SaisirDenominateur("3"));
  EXPECT_EQ(s.Valeur(), 12000u);
  // The simplified fraction is the typed one: no preview.
  EXPECT_FALSE(s.ApercuVisible());
  // 1/3 has no exact decimal writing, so the entry reports itself as approximate although the
  // stored 12000 is exact.
  EXPECT_TRUE(s.Approchee());

  // A denominator 0 changes nothing.
  EXPECT_FALSE(s.SaisirDenominateur("0"));
  // The refused zero must leave both the value and the denominator text as they were, so the entry
  // still reads 1/3.
  EXPECT_EQ(s.Valeur(), 12000u);
  EXPECT_EQ(s.Denominateur(), "3");

  // The leading blank is accepted. 2/6 gives 36000 x 2 / 6 = 12000, the same value as 1/3 under
  // another writing, which is what makes the preview appear.
  s.SaisirNumerateur(" 2");
  ASSERT_TRUE(s.SaisirDenominateur("6"));
  EXPECT_EQ(s.Valeur(), 12000u);
  EXPECT_TRUE(s.ApercuVisible());  // 2/6 shows its simplified 1/3
  EXPECT_EQ(s.NumerateurSimplifie() + "/" + s.DenominateurSimplifie(), "1/3");

  // A decimal entry also rewrites the fraction fields: 0,25 x 36000 = 9000, shown as 1/4. The
  // comma and the point are both taken as separator.
  ASSERT_TRUE(s.SaisirDecimal("0,25"));
  EXPECT_EQ(s.Valeur(), 9000u);
  EXPECT_EQ(s.Numerateur() + "/" + s.Denominateur(), "1/4");
  ASSERT_TRUE(s.SaisirDecimal("0.5"));
  EXPECT_EQ(s.Valeur(), 18000u);
  // Text that is not a number is reported by the result and leaves the last good value, 18000.
  EXPECT_FALSE(s.SaisirDecimal("abc"));
  EXPECT_EQ(s.Valeur(), 18000u);

  // 360000, ten times the neutral 36000, is the highest valid value. One unit more is still
  // displayed, but it makes the entry invalid and turns the preview red.
  s.Afficher(360000);
  EXPECT_TRUE(s.Valide());
  EXPECT_TRUE(s.ApercuVisible());  // the integer form
  s.Afficher(360001);
  EXPECT_FALSE(s.Valide());
  EXPECT_TRUE(s.ApercuRouge());
  s.SaisirNumerateur("999999");
  EXPECT_FALSE(s.Valide());
}

// Fixture for the tests that need tables. It replaces the message dialog by a recorder, so a
// refusal or a question can be checked without a window waiting for a click.
class ListesReferenceTest : public test::AvecBasePlacement {
 protected:
  // The base comes up first, then the user settings, and the recorder last, so the texts and
  // titles collected are those of the test body.
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InitialiserParametresUtilisateur();
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage boutons, QWidget*,
                                         int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      titres.push_back(titre);
      // A box offering Yes gets the answer the test has chosen in reponse; a box without it is
      // simply acknowledged with 1.
      return (boutons & controls::mdbYes) != 0 ? reponse : 1;
    };
  }
  void TearDown() override {
    // The recorder captures this fixture, so it is taken out before the fixture goes; a later
    // message would otherwise write into a destroyed object.
    controls::OrzMessageDlgProc = nullptr;
    AvecBasePlacement::TearDown();
  }

  // Walks the name index and compares the stored name, not the translated label. It returns the
  // record number, or 0 when no name matches, and leaves the table's current record moved. Since 0
  // asks NommerTypologie for a creation, check the result before passing it on.
  uint32_t Typologie(const char* nom) {
    for (bool b = XiPremier(TableTypologiesCours, kIndexNomTypologie); b; b = XiSuivant(TableTypologiesCours, kIndexNomTypologie))
      if (NomTypologieCourante() == nom) return XiNumeroCourant(TableTypologiesCours);
    return 0;
  }
  // The same walk on the value index, with the same 0 for a value that is absent and the same
  // moved current record.
  uint32_t Ponderation(uint32_t valeur) {
    for (bool b = XiPremier(TablePonderations, kIndexValeurPonderation); b;
         b = XiSuivant(TablePonderations, kIndexValeurPonderation))
      if (TablePonderations->Valeur == valeur) return XiNumeroCourant(TablePonderations);
    return 0;
  }

  std::vector<std::string> messages, titres;
  // 6 answers Yes and 7 answers No; Yes is the default, so a test that wants a refusal sets 7
  // before the call.
  int reponse = 6;
};

TEST_F(ListesReferenceTest, LesTypologiesPredefiniesGardentLeurNomEtLeNomTraduitDuDefautEstRefuse) {
  ASSERT_TRUE(CreerTypologiesCoursParDefaut());
  // The table holds short fixed names such as "Cours" and "TD", and the label turns them into
  // translated texts. With the second argument true, "Aucun" gives an empty label instead of its
  // translation.
  EXPECT_EQ(LibelleTypologie(Typologie("Cours"), false), T("SupAffTypologieCoursParDefaut"));
  EXPECT_EQ(LibelleTypologie(Typologie("TD"), false), T("SupTypologieCoursTD"));
  EXPECT_EQ(LibelleTypologie(Typologie("Aucun"), true), "");
  EXPECT_EQ(LibelleTypologie(Typologie("Aucun"), false), T("SupConstAucun1"));
  // Normalising goes the other way, from a translated label to the stored name. Case is ignored,
  // accented letters included, so the Latin-1 capital \xC9 matches its small form. A name that is
  // not predefined comes back unchanged.
  EXPECT_EQ(NormaliserNomTypologie("travaux DIRIG\xC9S"), NormaliserNomTypologie(T("SupTypologieCoursTD")));
  EXPECT_EQ(NormaliserNomTypologie(T("SupTypologieCoursTD")), "TD");
  EXPECT_EQ(NormaliserNomTypologie("Atelier"), "Atelier");

  // Renaming "TD" is refused with its message and the name stays.
  EXPECT_EQ(NommerTypologie(Typologie("TD"), "Dirigés").Etat, ResultatReference::Refusee);
  // Exactly one message so far: neither the lookups nor the normalising above may show anything.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), T("EcrEtatModifImpossibleDefaut"));
  EXPECT_NE(Typologie("TD"), 0u);

  // The translated default name, whatever its case, cannot be created once the table holds others.
  EXPECT_EQ(NommerTypologie(0, "PAR D\xC9" "FAUT").Etat, ResultatReference::Refusee);
  // The refusal is the ordinary duplicate message. The typed name is compared through its
  // translation, although the table stores the default under another name.
  EXPECT_EQ(messages.back(), T("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"));

  // A new name is trimmed and takes the structure of "Aucun"; blanks alone do nothing.
  const int32_t avant = XiNombre(TableTypologiesCours);
  EXPECT_EQ(NommerTypologie(0, "   ").Etat, ResultatReference::Rien);
  EXPECT_EQ(NommerTypologie(0, "  Atelier ").Etat, ResultatReference::Faite);
  // Of the two calls only "  Atelier " adds a record; the blank name returns Rien and leaves the
  // count alone.
  EXPECT_EQ(XiNombre(TableTypologiesCours), avant + 1);
  const uint32_t atelier = Typologie("Atelier");
  ASSERT_NE(atelier, 0u);
  EXPECT_EQ(StructureTypologieCours(atelier), StructureTypologieParDefaut());
  // Giving a record the name it already has is accepted, so the duplicate test must leave out the
  // record itself. The name "TP", held by another record, is refused.
  EXPECT_EQ(NommerTypologie(atelier, "Atelier").Etat, ResultatReference::Faite);
  EXPECT_EQ(NommerTypologie(atelier, "TP").Etat, ResultatReference::Refusee);
}

TEST_F(ListesReferenceTest, LesCivilitesNeDepassentPasCinqCaracteresEtRestentUniques) {
  ASSERT_TRUE(CreerCivilitesParDefaut());
  // The name is cut to five characters and not refused: "Docteur" is stored as "Docte", which the
  // loop below looks for.
  EXPECT_EQ(NommerCivilite(0, "Docteur").Etat, ResultatReference::Faite);
  uint32_t docteur = 0;
  for (bool b = XiPremier(TableCivilites, kIndexNomCivilite); b; b = XiSuivant(TableCivilites, kIndexNomCivilite))
    if (NomCiviliteCourante() == "Docte") docteur = XiNumeroCourant(TableCivilites);
  EXPECT_NE(docteur, 0u);
  // The duplicate check ignores case, so "docte" collides with the shortened "Docte".
  EXPECT_EQ(NommerCivilite(0, "docte").Etat, ResultatReference::Refusee);
  EXPECT_EQ(messages.back(), T("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"));
}

TEST_F(ListesReferenceTest, LaPonderationNeutreNeChangePasEtUneValeurEnDoubleEstRefusee) {
  ASSERT_TRUE(CreerPonderationsParDefaut());
  // 36000 is the neutral weighting, a factor of 1. The assertion matters because a number of 0
  // would turn the next call into a creation.
  const uint32_t neutre = Ponderation(36000);
  ASSERT_NE(neutre, 0u);
  EXPECT_EQ(ValeurPonderationSaisie(neutre, 18000).Etat, ResultatReference::Refusee);
  EXPECT_EQ(messages.back(), T("EcrEtatModifImpossiblePonderation"));
  // With record number 0 the call creates a weighting. The same value given a second time is
  // refused, since a value may stand only once in the table.
  EXPECT_EQ(ValeurPonderationSaisie(0, 12000).Etat, ResultatReference::Faite);
  EXPECT_EQ(ValeurPonderationSaisie(0, 12000).Etat, ResultatReference::Refusee);
  EXPECT_EQ(messages.back(), T("EcrEtatValeurDejaDansListe"));
  const uint32_t tiers = Ponderation(12000);
  ASSERT_NE(tiers, 0u);
  // Moving past the one-hour weighting puts it at a later rank.
  const ResultatReference r = ValeurPonderationSaisie(tiers, 90000);
  EXPECT_EQ(r.Etat, ResultatReference::Faite);
  // Mouvement tells the list which way the row went. From 12000 to 90000 the record passes 36000
  // in value order, hence 1.
  EXPECT_EQ(r.Mouvement, 1);
  // 90000/36000 = 5/2. The last argument blanks the neutral weighting when true; with false it is
  // written out as "1,000".
  EXPECT_EQ(LibellePonderation(tiers, 6, false), "5/2");
  EXPECT_EQ(LibellePonderation(neutre, 6, true), "");
  EXPECT_EQ(LibellePonderation(neutre, 10, false), "1,000");
}

TEST_F(ListesReferenceTest, LesMessagesDeSuppressionSelonLeNombreSupprimable) {
  // n is the number of records chosen and k how many of them can be deleted. defaut says that a
  // predefined record is among the chosen ones, and question whether the user is asked or merely
  // told.
  struct Cas {
    ListeReference liste;
    int32_t n, k;
    bool defaut;
    bool question;
    std::string texte, titre;
  };
  const std::string nl = "\r\n";
  // The messages count the records in use, n - k: 5 chosen and 2 deletable give "3 ... 5", and 3
  // chosen with 2 deletable take the singular text. Literals such as "utilis\xE9" "e_" are split
  // because a hexadecimal escape would otherwise swallow the following e.
  const Cas cas[] = {
      {ListeReference::Ponderations, 1, 1, false, true,
       T("SupConstVoulez-vous_supprimer3") + " " + T("SupAffPonderationLaPonderationSelectionnee"), ""},
      {ListeReference::Civilites, 3, 3, false, true,
       T("SupConstVoulez-vous_supprimer3") + " " + T("SupAffCiviliteSuppressionLesCivilites"), ""},
      {ListeReference::Ponderations, 2, 2, true, false, T("SupAffPonderationSuppressionImpossible"), ""},
      {ListeReference::Typologies, 3, 2, false, true,
       T("SupAffTypologieCoursUnTypoSur") + " 3 " + T("SupConstEst_utilis\xE9" "e_!4") + nl +
           T("SupConstVoulez-vous_supprimer_les_autres_?7"),
       ""},
      {ListeReference::Ponderations, 5, 2, false, true,
       "3 " + T("SupAffPonderationPonderationsSur") + " 5 " + T("SupConstSont_utilis\xE9" "es_!4") + nl +
           T("SupConstVoulez-vous_supprimer_les_autres_?7"),
       ""},
      {ListeReference::Civilites, 1, 0, false, false,
       T("SupConstSuppression_impossible_:4") + " " + nl + T("SupAffCiviliteLaCiviliteEstUtilisee"), ""},
      {ListeReference::Typologies, 2, 0, false, false,
       T("SupConstSuppression_impossible_:4") + " " + nl + T("SupAffTypologieCoursTyposUtilisees"), ""},
      {ListeReference::Typologies, 2, 0, true, false,
       T("SupConstSuppression_impossible_:4") + " " + nl + T("SupAffTypologieCoursSuppressionImpossibleDefaut"),
       T("SupEditeSuppressionImpossible")},
  };
  for (const Cas& c : cas) {
    const MessageSuppressionReference m = PreparerSuppressionReference(c.liste, c.n, c.k, c.defaut);
    EXPECT_EQ(m.Question, c.question) << c.n << " " << c.k;
    EXPECT_EQ(m.Texte, c.texte) << c.n << " " << c.k;
    EXPECT_EQ(m.Titre, c.titre) << c.n << " " << c.k;
    // Expected and actual texts come from the same translations, so two empty texts would compare
    // equal; this check rules that out.
    EXPECT_FALSE(m.Texte.empty());
  }
}

TEST_F(ListesReferenceTest, SupprimerUnMelangeNeSupprimeQueCeQuiNEstPasUtilise) {
  ASSERT_TRUE(CreerPonderationsParDefaut());
  ASSERT_TRUE(CreerPonderation(12000));
  ASSERT_TRUE(CreerPonderation(90000));  // beside the defaults, 0 to 72000 by 3000
  const uint32_t tiers = Ponderation(12000), deux = Ponderation(90000), neutre = Ponderation(36000);
  const uint32_t matiere = test::InsererMatiereVisible();
  int32_t ident = 100;
  TypeCours c = test::CoursSimple(3, 0, matiere, ident);
  // The course makes the 12000 weighting a used one. The pair chosen below is then one used and
  // one free record, which leads to the question about deleting the others.
  c.Ponderation = tiers;
  test::InsererCoursEtLiens(c, {}, ident);
  const int32_t avant = XiNombre(TablePonderations);

  // No: nothing goes.
  reponse = 7;
  EXPECT_FALSE(SupprimerPonderationsChoisies({tiers, deux}));
  EXPECT_EQ(XiNombre(TablePonderations), avant);
  // The count shows that the No answer ends the matter: one question and no further message.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages.back().find(T("SupConstVoulez-vous_supprimer_les_autres_?7")), std::string::npos);

  // Yes: only the weighting no course uses goes.
  reponse = 6;
  // The answer Yes covers the free records only. 90000 disappears, while 12000 stays because the
  // course still refers to it.
  EXPECT_TRUE(SupprimerPonderationsChoisies({tiers, deux}));
  EXPECT_EQ(XiNombre(TablePonderations), avant - 1);
  EXPECT_EQ(Ponderation(90000), 0u);
  EXPECT_NE(Ponderation(12000), 0u);

  // The one-hour weighting chosen last: refused, with its message.
  EXPECT_FALSE(SupprimerPonderationsChoisies({neutre}));
  // The count is unchanged from the previous deletion, so the refusal removed nothing.
  EXPECT_EQ(XiNombre(TablePonderations), avant - 1);
  EXPECT_EQ(messages.back(), T("SupAffPonderationSuppressionImpossible"));
}

TEST_F(ListesReferenceTest, LesCrochetsDesOptionsDonnentLibellesPrefixesEtEffectif) {
  // Installing fills the service hooks through which other modules ask for labels, list prefixes
  // and the default class size. The checks below call those hooks and not the option functions
  // behind them.
  InstallerOptionsListes();
  ASSERT_TRUE(CreerPonderationsParDefaut());
  EXPECT_EQ(ServicesTextesCours.LibellePonderation(Ponderation(42000)), "7/6");
  FixerFormatPonderationParDefaut(kFormatPonderationDecimal);
  // The chosen default format is kept in field 96 of the configuration header. The label hook
  // follows it at once: 42000/36000 = 7/6 becomes 1,167, rounded up from 1,1666..., with the
  // approximation mark.
  EXPECT_EQ(ChampEnteteConfiguration(96), 10);
  EXPECT_EQ(ServicesTextesCours.LibellePonderation(Ponderation(42000)), std::string("1,167") + kMarqueApproximation);

  EXPECT_FALSE(ServicesTextes.ListeClassesAvecClasse());
  // The result tells whether the setting changed, so the same choice made again returns false. The
  // two prefix hooks read this one setting.
  EXPECT_TRUE(FixerEcriturePartiesListes(EcritureParties::DiplomePartitionNom));
  EXPECT_TRUE(ServicesTextes.ListeClassesAvecClasse());
  EXPECT_TRUE(ServicesTextes.ListeClassesAvecPartition());
  EXPECT_FALSE(FixerEcriturePartiesListes(EcritureParties::DiplomePartitionNom));  // unchanged
  EXPECT_TRUE(FixerEcriturePartiesListes(EcritureParties::DiplomeNom));
  EXPECT_FALSE(ServicesTextes.ListeClassesAvecPartition());

  FixerEffectifClasseParDefautListes(28);
  EXPECT_EQ(ServicesRessources.EffectifClasseParDefaut(), 28);
  // The hooks and the default format outlive the test, so both are put back for those that follow.
  RetirerOptionsListes();
  FixerFormatPonderationParDefaut(kFormatPonderationFraction);
}

TEST(FichePonderation, LaFenetreRefuseUneValeurTropGrandeEtMontreSonApercu) {
  std::vector<std::string> messages;
  // This test has no fixture and installs its own recorder. It captures the local vector by
  // reference, so the hook is cleared on the last line, before the vector goes.
  controls::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                    controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
    messages.push_back(texte);
    return 1;
  };
  TFichePonderation fiche;
  fiche.AfficherPonderation(54000);
  fiche.show();
  // 54000/36000 = 3/2, spread over the two entry fields.
  EXPECT_EQ(fiche.PanelNumerateurSaisi->text(), QStringLiteral("3"));
  EXPECT_EQ(fiche.PanelDenominateurSaisi->text(), QStringLiteral("2"));
  // Setting the text only fills the field; the handler called next is what reads and checks it. A
  // zero is reported, and the weighting stays at 54000.
  fiche.PanelDenominateurSaisi->setText(QStringLiteral("0"));
  fiche.PanelDenominateurValide();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), T("EcrSaisiePonderationDivisionParZero"));
  EXPECT_EQ(fiche.Saisie.Valeur(), 54000u);
  fiche.PanelValeurDecimaleSaisie->setText(QStringLiteral("0,333"));
  fiche.PanelValeurDecimaleValide();
  // The decimal is taken as typed: 0,333 x 36000 = 11988, not the 12000 of an exact third.
  EXPECT_EQ(fiche.Saisie.Valeur(), 11988u);
  Capturer(fiche, "FichePonderation");
  fiche.AfficherPonderation(360001);
  // One unit above the limit, validation shows its message and keeps the window open. With 360000,
  // the limit itself, it closes as accepted.
  fiche.BtnValiderClick();
  EXPECT_EQ(messages.back(), T("EcrSaisiePonderationValeurTropGrande"));
  EXPECT_TRUE(fiche.isVisible());
  fiche.AfficherPonderation(360000);
  fiche.BtnValiderClick();
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  controls::OrzMessageDlgProc = nullptr;
}

}  // namespace
}  // namespace velcor::ecrans
