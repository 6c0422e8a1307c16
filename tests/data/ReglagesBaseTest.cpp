// The base settings and their dispatcher, the hour labels and the placement options.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Commandes.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "platform/core/MagasinReglages.h"

namespace {

// One request as the fake server saw it. The defaulted equality compares all four fields, which
// lets a test check that two sends were identical.
struct EnvoiReglagesBaseTest {
  uint32_t commande;
  int32_t parametre;
  std::string payload;
  bool attente;
  bool operator==(const EnvoiReglagesBaseTest&) const = default;
};

// A server that records what it is sent and answers `resultat`.
class Reglages : public ::testing::Test {
 protected:
  // The settings, options, geometry and labels are globals shared by the whole process, so each
  // test starts by putting them back to their defaults. No sending function is installed here:
  // until a test calls Serveur(), setters apply their change locally and the base is marked
  // through the counter.
  void SetUp() override {
    ReglagesParDefaut();
    OptionsParDefaut();
    GeometrieParDefaut();
    LibellesHeuresParDefaut();
    ParametresDeLaBase().SetChargement(false);
    Liaison = {};
    Liaison.MarquerBaseModifiee = [this] { ++marques; };
  }
  // Liaison is emptied first because its lambdas hold `this`, which dies with the fixture. The two
  // group hooks are cleared as well, since a test may have filled them with lambdas that refer to
  // its own local variables.
  void TearDown() override {
    Liaison = {};
    ParametresDeLaBase().SetChargement(true);
    ReglagesParDefaut();
    OptionsParDefaut();
    GeometrieParDefaut();
    LibellesHeuresParDefaut();
    RecalculerEffectifsGroupes = nullptr;
    SupprimerLiensPartiesEntreRessources = nullptr;
  }
  // Switches the test to server mode: a changed value is sent rather than applied, and the global
  // keeps its old value until an echo is dispatched.
  void Serveur() {
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this](uint32_t c, int32_t p, int32_t t, const void* o, bool a, void*,
                                            int32_t) -> uint8_t {
      // The payload is copied by its length, so zero bytes inside it are kept. The request is
      // recorded before the answer is given, so refused requests count in `envois` too.
      envois.push_back({c, p, std::string(static_cast<const char*>(o), static_cast<size_t>(t)), a});
      return resultat;
    };
  }
  std::vector<EnvoiReglagesBaseTest> envois;
  uint8_t resultat = 1;
  int marques = 0;
};

TEST_F(Reglages, AnEqualValueAnswersFalseAndSendsNothing) {
  Serveur();
  // These three values equal the defaults, so nothing is sent and no command is left on the stack,
  // even where the last argument is true.
  EXPECT_FALSE(ModifierSeuilHSSProfesseur(3500, false));
  EXPECT_FALSE(ModifierNomEtablissementBase("", false));
  EXPECT_FALSE(ModifierGestionEffectif(1, true));
  EXPECT_TRUE(envois.empty());
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);

  EXPECT_TRUE(ModifierSeuilHSSProfesseur(3600, false));
  // The leading :: is needed because inside the test the plain name Reglages means the fixture
  // class, not the global settings.
  EXPECT_EQ(::Reglages.SeuilHSSProfesseur, 3500) << "unchanged until the echo";
  resultat = 0;
  EXPECT_FALSE(ModifierMaxHSSProfesseur(1, false)) << "a refused request";
  EXPECT_FALSE(SupprimerJournauxInutiles(1, false));
  resultat = 1;
  EXPECT_TRUE(SupprimerJournauxInutiles(1, false)) << "sent again, with no equality test";
  // The four are the accepted 3600, the refused maximum and both log clean-ups, the last two being
  // the identical pair at indexes 2 and 3.
  ASSERT_EQ(envois.size(), 4u);
  EXPECT_EQ(envois[2], envois[3]);
  EXPECT_EQ(marques, 0);
}

TEST_F(Reglages, TheContributionFollowsItsUnit) {
  ASSERT_TRUE(ModifierApportProfesseurParDefaut(100, false));
  // The setup call above may have marked the base, so the count restarts here to measure the unit
  // change alone.
  marques = 0;
  ASSERT_TRUE(ModifierApportProfesseurAnnuel(0, false));
  // The results fit whole-number conversion by 52: 100 / 52 gives 1, and 1 * 52 gives 52. Going to
  // the other unit and back therefore does not restore 100.
  EXPECT_EQ(::Reglages.ApportProfesseurParDefaut, 1);
  EXPECT_EQ(marques, 1) << "only the contribution's change marks the base";
  ASSERT_TRUE(ModifierApportProfesseurAnnuel(1, false));
  EXPECT_EQ(::Reglages.ApportProfesseurParDefaut, 52);
  EXPECT_TRUE(SupprimerJournauxInutiles(0, false)) << "nothing to do locally";
}

TEST_F(Reglages, ManagementSwitchesRecomputeTheGroups) {
  // Both counts are cumulative. Each of the three switches adds one recalculation, while the links
  // are removed only when management by pupils goes from 1 to 0.
  int recalculs = 0, liens = 0;
  RecalculerEffectifsGroupes = [&] { ++recalculs; };
  SupprimerLiensPartiesEntreRessources = [&] { ++liens; };
  EXPECT_TRUE(ModifierGestionParEleves(1, false));
  EXPECT_EQ(std::make_pair(recalculs, liens), std::make_pair(1, 0));
  EXPECT_TRUE(ModifierGestionParEleves(0, false));
  EXPECT_EQ(std::make_pair(recalculs, liens), std::make_pair(2, 1));
  EXPECT_TRUE(ModifierGestionEffectif(0, false));
  EXPECT_EQ(std::make_pair(recalculs, liens), std::make_pair(3, 1));
}

TEST_F(Reglages, EchoesRunTheSetterForced) {
  Serveur();
  // A length byte of 5, five characters and 250 zeros make a 256-byte payload. The literal is
  // split before the last "e" because \xE9e would be read as one longer hex escape.
  const std::string nom = std::string("\x05") + "Lyc\xE9" "e" + std::string(250, '\0');
  // The value travels either in `parametre` with an empty payload, or in the payload itself.
  // Payloads holding zeros are built with an explicit length, since a plain literal would stop at
  // the first zero. `traitee` is false for commands this dispatcher leaves alone, and for the
  // maximum sent with only two bytes.
  struct Cas {
    uint32_t commande;
    int32_t parametre;
    std::string payload;
    bool traitee;
  } cas[] = {
      {CM_MODIFIER_NOMETABLISSEMENTSPR, 0, nom, true},
      {CM_MODIFIER_SEUILHSAPROFESSEUR, 0, std::string("\x10\x27\0\0", 4), true},
      {CM_MODIFIER_PLACEDEMIJOURNEE, 9, "", true},
      {CM_MODIFIER_ESPACEMENTMINIMUM_PROFESSEUR, 2, "", true},
      {CM_MODIFIER_CONSERVERTRACE, 0, std::string("\x01", 1), true},
      {CM_MODIFIER_FICHIERRACINEHTML, 0, std::string("\x09index.ht"), true},
      {CM_MODIFIER_CLOTUREAUTOMATIQUE, 0, std::string("\x01", 1), true},
      {CM_MODIFIER_MAXHSAPROFESSEUR, 0, std::string("\x01\x02", 2), false},
      {0x80010003, 0, std::string("\x01", 1), false},
      {CM_MODIFIER_JOURSOUVRES, 0, std::string("\x3E", 1), false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TraiterCommandeParametresBase(c.commande, c.parametre, static_cast<int32_t>(c.payload.size()),
                                            c.payload.data()),
              c.traitee)
        << std::hex << c.commande;
  EXPECT_TRUE(envois.empty()) << "an echo is never sent back";
  EXPECT_EQ(::Reglages.NomEtablissement, "Lyc\xE9" "e");
  // Bytes 10 27 00 00 read in little-endian order give 0x2710, which is 10000.
  EXPECT_EQ(::Reglages.SeuilHSAProfesseur, 10000);
  EXPECT_EQ(::Reglages.PlaceDemiJournee, 9);
  EXPECT_EQ(::Reglages.EspacementMinimumProfesseur, 2);
  EXPECT_EQ(::Reglages.ConserverTrace, 1);
  // The length byte announces 9 characters but only 8 follow, so the reader must stop at the end
  // of the payload.
  EXPECT_EQ(ParametresDeLaBase().RacineHTML, "index.ht") << "the short text within the payload received";
  EXPECT_EQ(ParametresDeLaBase().ClotureAutomatique(), 1);
  // The two-byte payload was not handled, so the earlier value stays.
  EXPECT_EQ(::Reglages.MaxHSAProfesseur, 13000);
  // Puts the flag back to 0 by the same route, because the object is shared with the tests that
  // follow.
  ParametresDeLaBase().TraiterCommande(CM_MODIFIER_CLOTUREAUTOMATIQUE, "\x00", 1);
}

TEST_F(Reglages, HourLabelForms) {
  // Minutes carry into hours and hours wrap over 24: 23h75 becomes 24h15, then 00h15, and -30
  // hours becomes 18. The last argument pads the hour only; minutes always get a zero.
  EXPECT_EQ(FormerLibelleHoraire(23, 75, '0'), "00h15");
  EXPECT_EQ(FormerLibelleHoraire(0, -10, ' '), "23h50");
  EXPECT_EQ(FormerLibelleHoraire(7, 5, ' '), " 7h05");
  EXPECT_EQ(FormerLibelleHoraire(-30, 0, '0'), "18h00");
  struct Lu {
    const char* libelle;
    int32_t heures, minutes;
  } lus[] = {{"9", 9, 0}, {"h30", 0, 30}, {" 8h", 8, 0}, {"10h45", 10, 45}, {"xxhyy", 0, 0}};
  for (const Lu& l : lus) {
    // Starting from -1 shows that both outputs are written, even when a part is missing or is not
    // a number and reads as 0.
    int32_t h = -1, m = -1;
    LireLibelleHoraire(l.libelle, h, m);
    EXPECT_EQ(h, l.heures) << l.libelle;
    EXPECT_EQ(m, l.minutes) << l.libelle;
  }
  EXPECT_TRUE(EstLibelleHoraire("08h00"));
  EXPECT_TRUE(EstLibelleHoraire(" 8h00"));
  EXPECT_FALSE(EstLibelleHoraire("8h00"));
  EXPECT_FALSE(EstLibelleHoraire("08:00"));
  EXPECT_FALSE(EstLibelleHoraire(""));
}

TEST_F(Reglages, GeneratedLabelsShowWholeHours) {
  // The first index picks the side, 0 for a slot's start and 1 for its end. With half-hour slots
  // from 08h00, slot 19 starts at 17h30 and ends at 18h00. Labels on the half hour, such as the
  // end of slot 0, are hidden.
  EXPECT_EQ(LibelleHeure(0, 0), "08h00");
  EXPECT_EQ(LibelleHeure(1, 0), "08h30");
  EXPECT_EQ(LibelleHeure(0, 1), "08h30");
  EXPECT_EQ(LibelleHeure(1, 19), "18h00");
  EXPECT_EQ(LibellesHeures[0][0].VisibleEcran, 1);
  EXPECT_EQ(LibellesHeures[0][1].VisibleEcran, 0);
  EXPECT_EQ(LibellesHeures[1][0].VisibleImpression, 0);
  EXPECT_EQ(LibellesHeures[1][1].VisibleImpression, 1);

  // The geometry must be set before generating, as it fixes the step. With one slot an hour and
  // slot 2 starting at 13h15, slot 9 starts at 20h15 and ends at 21h15.
  Geometrie.CreneauxParHeure = 1;
  Geometrie.CreneauxParJour = 10;
  GenererLibellesHeures(2, "13h15");
  EXPECT_EQ(LibelleHeure(0, 2), "13h15");
  EXPECT_EQ(LibelleHeure(1, 9), "21h15");
  for (int i = 2; i < 10; ++i)
    EXPECT_TRUE(LibellesHeures[0][i].VisibleEcran && LibellesHeures[1][i].VisibleImpression) << i;

  // The end labels follow the next start labels.
  LibellesHeures[0][0].VisibleEcran = 0;
  // Hiding the start of slot 5 must hide the end of slot 4, the same moment. The first start and
  // the last end have no such neighbour and are made visible again.
  LibellesHeures[0][5].VisibleEcran = 0;
  LibellesHeures[1][9].VisibleImpression = 0;
  CompleterVisibiliteFins();
  EXPECT_EQ(LibellesHeures[0][0].VisibleEcran, 1);
  EXPECT_EQ(LibellesHeures[1][4].VisibleEcran, 0);
  EXPECT_EQ(LibellesHeures[1][9].VisibleImpression, 1);
}

TEST_F(Reglages, LabelAndOptionSetters) {
  EXPECT_FALSE(ModifierLibelleHeure(0, 0, "08h00", false));
  EXPECT_TRUE(ModifierLibelleHeure(0, 0, "07h45min", false));
  // The label is cut to six characters.
  EXPECT_EQ(LibelleHeure(0, 0), "07h45m");
  EXPECT_FALSE(ModifierLibelleHeure(2, 0, "x", true));
  EXPECT_FALSE(ModifierLibelleHeure(0, 21, "x", true)) << "past the slots of the day";
  EXPECT_FALSE(ModifierVisibleEcranLibelleHeure(0, 0, 1, false));
  // The end of slot 2 is 09h30, hidden by default, so showing it is a real change.
  EXPECT_TRUE(ModifierVisibleImpressionLibelleHeure(1, 2, 1, false));

  EXPECT_FALSE(ModifierOption(2, -10, true));
  EXPECT_TRUE(ModifierOption(2, -20, true));
  EXPECT_FALSE(ModifierOption(9, 1, true));
  EXPECT_TRUE(MettreOptionsParDefaut(false));
  EXPECT_TRUE(MettreOptionsParDefaut(false)) << "always applied locally";
  EXPECT_EQ(OptionsPlacement[2], -10);

  // Echoes: a side, slot or index out of range is handled and changes nothing.
  Serveur();
  // Layout: side and slot as four-byte little-endian integers, then a length byte, the text and
  // padding, 16 bytes in all. The slot here is 0x7FFFFFFF, the largest signed value.
  const std::string hors = velcor::test::Hex("00 00 00 00 FF FF FF 7F 05 30 39 68 30 30 00 00");
  EXPECT_TRUE(TraiterCommandeLibellesHeures(CM_MODIFIER_HORAIRELIBELLEHEURE, hors.data(), 16));
  const std::string cote = velcor::test::Hex("07 00 00 00 01 00 00 00 05 30 39 68 30 30 00 00");
  EXPECT_TRUE(TraiterCommandeLibellesHeures(CM_MODIFIER_HORAIRELIBELLEHEURE, cote.data(), 16));
  const std::string bon = velcor::test::Hex("01 00 00 00 01 00 00 00 05 30 39 68 30 30 00 00");
  EXPECT_TRUE(TraiterCommandeLibellesHeures(CM_MODIFIER_HORAIRELIBELLEHEURE, bon.data(), 16));
  EXPECT_EQ(LibelleHeure(1, 1), "09h00");
  const std::string drapeau = velcor::test::Hex("01 00 00 00 01 00 00 00 00 00 00 00");
  EXPECT_TRUE(TraiterCommandeLibellesHeures(CM_MODIFIER_VISIBLEECRANLIBELLEHEURE, drapeau.data(), 12));
  EXPECT_EQ(LibellesHeures[1][1].VisibleEcran, 0);
  EXPECT_FALSE(TraiterCommandeLibellesHeures(0x80040003, bon.data(), 16));
  // The setter answers false for index 9, yet its echo answers true: the dispatcher reports that
  // it knows the command, not that a value changed. Index 8 is accepted.
  const std::string option = velcor::test::Hex("09 00 00 00 05 00 00 00");
  EXPECT_TRUE(TraiterCommandeOptions(CM_MODIFIER_OPTION, option.data(), 8));
  const std::string option8 = velcor::test::Hex("08 00 00 00 05 00 00 00");
  EXPECT_TRUE(TraiterCommandeOptions(CM_MODIFIER_OPTION, option8.data(), 8));
  EXPECT_EQ(OptionsPlacement[8], 5);
  EXPECT_TRUE(TraiterCommandeOptions(CM_METTRE_OPTIONS_PAR_DEFAUT, nullptr, 0));
  EXPECT_EQ(OptionsPlacement[8], -10);
  EXPECT_FALSE(TraiterCommandeOptions(0x80050002, nullptr, 0));
  EXPECT_TRUE(envois.empty());
}

// The apprenticeship-centre variant is read from the machine's settings: only the integer 1 turns it on.
TEST(VarianteCFA, OnlyTheIntegerOneInTheMachinesSettingsTurnsItOn) {
  using namespace velcor::platform;
  // The process number in the name keeps test runs going on at the same time from sharing a file;
  // removing any leftover makes the first read find no setting.
  const std::filesystem::path fichier =
      std::filesystem::temp_directory_path() / ("variante-cfa-" + std::to_string(::getpid()) + ".ini");
  std::filesystem::remove(fichier);
  DefinirFichierReglages(PorteeReglages::Machine, fichier);
  EXPECT_FALSE(LireVarianteCFAInstallation());
  struct Cas {
    ValeurReglage valeur;
    bool attendu;
  };
  ValeurReglage texte;
  texte.type = TypeReglage::Texte;
  texte.octets = "1";
  ValeurReglage un, deux, zero;
  un.type = deux.type = zero.type = TypeReglage::Entier;
  un.entier = 1;
  deux.entier = 2;
  // The cases overwrite the same key in turn, starting with the one that turns the variant on, so
  // the later false answers also show that the setting is read afresh on each call. The text "1"
  // is not converted to a number.
  for (const Cas& c : {Cas{un, true}, Cas{zero, false}, Cas{deux, false}, Cas{texte, false}}) {
    ASSERT_EQ(EcrireReglage(PorteeReglages::Machine, kCleInstallation, kValeurVarianteCFA, c.valeur), ResultatReglage::Ok);
    EXPECT_EQ(LireVarianteCFAInstallation(), c.attendu) << static_cast<int>(c.valeur.type) << " " << c.valeur.entier;
  }
  DefinirFichierReglages(PorteeReglages::Machine, {});
  std::filesystem::remove(fichier);
}

}  // namespace
