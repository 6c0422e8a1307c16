// The commands of the calendars, holidays, base parameters and settings, hour labels, placement options
// and working days as the data server receives them: each setter sends over loopback to the test
// peer, which checks command, parameter and payload bytes against bytes written by hand.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "platform/core/CalendrierFrancais.h"
#include "tests/peer/PairServeur.h"

namespace {

using namespace velcor::reseau;
using pair_essai::PairServeur;
using velcor::test::Hex;

struct RequeteReglagesPairTest {
  uint32_t commande;
  int32_t parametre;
  std::string payload;
};

class ReglagesPair : public ::testing::Test {
 protected:
  void SetUp() override {
    // QCoreApplication keeps a reference to argc and uses argv as long as it lives, so both are
    // static and outlast this function. Only one application object may exist in a process, hence
    // the test of instance() before one is made.
    static int argc = 1;
    static char nom[] = "test_data";
    static char* argv[] = {nom, nullptr};
    if (QCoreApplication::instance() == nullptr) application_ = std::make_unique<QCoreApplication>(argc, argv);
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    // The channel owns the TCP client from here on. Address and port are set first, because tcp is
    // empty after the move.
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
    CreerToutesLesTables();
    InscrireToutesLesTables();
    // The base as loaded: a default calendar of id 111, defaults everywhere.
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetPremiereDate(velcor::platform::EncoderDate(2026, 8, 31));
    ParametresDeLaBase().SetDomaineVerrouillage(kDomaineVide);
    ParametresDeLaBase().SetJoursOuvres(kJoursOuvresParDefaut);
    ParametresDeLaBase().JoursOuvresBase().FixerEnTraitement(false);
    ParametresDeLaBase().SetChargement(false);
    ReglagesParDefaut();
    OptionsParDefaut();
    LibellesHeuresParDefaut();
    CreerCalendriersParDefaut();
    // The id goes into the current record's buffer and reaches the table with XiModifier. The
    // calendar commands must then carry 111 as their parameter, which shows that the id is sent
    // and not the record number.
    ASSERT_TRUE(XiPremier(TableCalendriers, 0));
    TableCalendriers->Ident = 111;
    XiModifier(TableCalendriers);
    // Set last: from here a setter sends a command instead of changing the tables, so the default
    // calendar and settings above had to be made first.
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = velcor::reseau::EnvoyerCommandeServeur;
    MarquerBaseRecue();
    pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if (m.Code != CM_ENVOYER_REQUETE) return false;
      // The command is at byte 2 and the parameter at byte 11, four bytes each; the payload runs
      // from byte 19 to the end. A message of exactly 19 bytes gives an empty payload, as for
      // commands whose value travels in the parameter.
      requetes.push_back({static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2)),
                          pair_essai::LireInt32(m.Donnees, 11), m.Donnees.substr(19)});
      if (requetes.back().commande == CM_CREER_CALENDRIER) {
        // The server's broadcast of the new calendar (on the default periods) comes before its answer.
        std::string ordre(1, '\0');
        // After the zero byte and the table number come the id 222 and a whole calendar record:
        // the 11-byte name taken from the request, five periods of 7 bytes and five period names
        // of 13 bytes, 111 bytes in all.
        pair_essai::Int32(ordre, NumeroTableCalendriers());
        pair_essai::Int32(ordre, 222);
        ordre += requetes.back().payload +
                 Hex("FE FF FF FF FF FF 1F  FE 3F 00 00 00 00 00  00 C0 FF 07 00 00 00  00 00 00 F8 FF 00 00  "
                     "00 00 00 00 00 FF 1F") +
                 std::string(65, '\0');
        RecevoirOrdreModification(ordre.data(), static_cast<int32_t>(ordre.size()));
      }
      std::string reponse(1, '\x01');
      pair_essai::Int32(reponse, 222);  // the id of a created record
      pair.Envoyer(c, CM_REPONDRE_REQUETE, reponse);
      return true;
    };
  }
  void TearDown() override {
    // The data layer must let go of the channel here, because canal is a member and is destroyed
    // after this function. The settings reset below are shared by the tests, so changed values
    // would otherwise reach the next one.
    FixerCanalDonnees(nullptr);
    Liaison = {};
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().JoursOuvresBase().FixerEnTraitement(true);
    ReglagesParDefaut();
    LibellesHeuresParDefaut();
    LibererToutesLesTables();
  }

  PairServeur pair;
  TKvClient canal;
  std::vector<RequeteReglagesPairTest> requetes;

 private:
  std::unique_ptr<QCoreApplication> application_;
};

// Each case calls one function and holds the command, parameter and payload expected from it. The
// cases run in order on one base; calendar creation is the one that also brings back an order and
// adds a record.
TEST_F(ReglagesPair, PayloadsAsTheServerReadsThem) {
  using velcor::platform::EncoderDate;
  // A copy of the current calendar, so the edits below do not touch the table's buffer. Byte 0 of
  // a name is its length: 2, 'S', '1' gives 02 53 31, and zeros fill the field up to 11 bytes.
  TypeCalendrier modifie = *TableCalendriers;
  modifie.Nom[0] = 2;
  modifie.Nom[1] = 'S';
  modifie.Nom[2] = '1';
  modifie.Periodes[0] = TypeDomaineHebdomadaire{};
  // Inclure(n) sets bit n mod 8 of byte n / 8 in a seven-byte set: 1 gives 02 in the first byte,
  // and the 8 of verrou below gives 01 in the second.
  modifie.Periodes[0].Inclure(1);
  modifie.NomsPeriodes[4][0] = 1;
  modifie.NomsPeriodes[4][1] = 'Z';
  TypeDomaineHebdomadaire verrou{};
  verrou.Inclure(8);
  // In the 24-byte payload Actif is at byte 4, Octet at 5, Heure at 8 as a double (0.5 ends in E0
  // 3F) and Nombre at 16. The text of Dossier does not appear there.
  TParametresExportAutoMarquel exportAuto;
  exportAuto.Dossier = "/srv/export";
  exportAuto.Actif = true;
  exportAuto.Octet = 3;
  exportAuto.Heure = 0.5;
  exportAuto.Nombre = 7;

  struct Cas {
    const char* nom;
    std::function<bool()> appel;
    uint32_t commande;
    int32_t parametre;
    // Text is sent in Latin-1 after a length byte and cut to its field: "Semestres en alternance"
    // becomes 0A and the ten characters "Semestres ". Integers are little-endian, so 3600 (0x0E10)
    // gives 10 0E 00 00 and -25 gives E7 FF FF FF.
    std::string payload;
  } cas[] = {
      {"calendar on the default model", [] { return CreerCalendrier("Semestres en alternance", 1); }, 0x80080100, 111,
       Hex("0A 53 65 6D 65 73 74 72 65 73 20")},
      {"calendar record",
       [&] {
         // Goes back to the calendar of id 111, since the case before added another one and the
         // command takes its parameter from the current record.
         XiPremier(TableCalendriers, 0);
         return ModifierCalendrier(modifie);
       },
       0x80080200, 111,
       Hex("02 53 31 00 00 00 00 00 00 00 00  02 00 00 00 00 00 00  FE 3F 00 00 00 00 00  00 C0 FF 07 00 00 00  "
           "00 00 00 F8 FF 00 00  00 00 00 00 00 FF 1F") +
           std::string(52, '\0') + Hex("01 5A") + std::string(11, '\0')},
      {"calendar name",
       [] {
         XiPremier(TableCalendriers, 0);
         return RenommerCalendrier("BTS");
       },
       0x80080201, 111, Hex("03 42 54 53 00 00 00 00 00 00 00")},
      {"one holiday", [] { return AjouterJourFerie(EncoderDate(2026, 5, 1)); }, 0x80090100, 0,
       Hex("00 00 00 00 E0 87 E6 40")},
      {"holiday range", [] { return SupprimerJoursFeries(EncoderDate(2026, 5, 1), EncoderDate(2026, 5, 5)); },
       0x80090302, 0, Hex("00 00 00 00 E0 87 E6 40 00 00 00 00 60 88 E6 40")},
      {"first date",
       [] {
         // Dates travel as doubles that count days from 30 December 1899: 4 May 2026 is 46146, or
         // 00 00 00 00 40 88 E6 40. The lambda returns true by itself, so for this setter the
         // request alone is checked.
         ParametresDeLaBase().SetPremiereDate(EncoderDate(2026, 5, 4));
         return true;
       },
       0x80010000, 0, Hex("00 00 00 00 40 88 E6 40")},
      {"locked weeks",
       [&] {
         ParametresDeLaBase().SetDomaineVerrouillage(verrou);
         return true;
       },
       0x80010001, 0, Hex("00 01 00 00 00 00 00")},
      {"export settings",
       [&] {
         ParametresDeLaBase().SetExportAutoMarquel(exportAuto);
         return true;
       },
       0x80010C00, 0, Hex("00 00 00 00 01 03 00 00 00 00 00 00 00 00 E0 3F 07 00 00 00 00 00 00 00")},
      {"working days",
       [] {
         ParametresDeLaBase().SetJoursOuvres(62);
         return true;
       },
       0x80020000, 0, Hex("3E")},
      {"establishment", [] { return ModifierNomEtablissementBase("Coll\xE8ge", false); }, 0x80010002, 0,
       Hex("07 43 6F 6C 6C E8 67 65") + std::string(248, '\0')},
      {"weekly threshold", [] { return ModifierSeuilHSSProfesseur(3600, false); }, 0x80010209, 0, Hex("10 0E 00 00")},
      {"half-day place", [] { return ModifierPlaceDemiJournee(9, false); }, 0x80010300, 9, ""},
      {"management by students", [] { return ModifierGestionParEleves(1, false); }, 0x80010500, 0, Hex("01")},
      {"hour label", [] { return ModifierLibelleHeure(1, 3, "10h15", false); }, 0x80040000, 0,
       Hex("01 00 00 00 03 00 00 00 05 31 30 68 31 35 00 00")},
      {"print flag", [] { return ModifierVisibleImpressionLibelleHeure(0, 1, 1, false); }, 0x80040002, 0,
       Hex("00 00 00 00 01 00 00 00 01 00 00 00")},
      {"placement weight", [] { return ModifierOption(8, -25, false); }, 0x80050001, 0,
       Hex("08 00 00 00 E7 FF FF FF")},
      {"default weights", [] { return MettreOptionsParDefaut(false); }, 0x80050000, 0, ""},
  };
  for (const Cas& c : cas) {
    // Exactly one more request must have arrived by the assertion below. It stops the test
    // otherwise, because back() would then be another case's request.
    const size_t avant = requetes.size();
    EXPECT_TRUE(c.appel()) << c.nom;
    ASSERT_EQ(requetes.size(), avant + 1) << c.nom;
    const RequeteReglagesPairTest& r = requetes.back();
    EXPECT_EQ(r.commande, c.commande) << c.nom;
    EXPECT_EQ(r.parametre, c.parametre) << c.nom;
    EXPECT_EQ(r.payload, c.payload) << c.nom;
  }
  // Nothing changed here: every change waits for the server's echo.
  EXPECT_EQ(NombreCalendriers(), 2) << "the created calendar came as the server's order";
  ASSERT_TRUE(XiPremier(TableCalendriers, 0));
  EXPECT_EQ(NomCalendrierCourant(), "") << "the default calendar is unchanged";
  EXPECT_EQ(ParametresDeLaBase().JoursOuvres(), kJoursOuvresParDefaut);
  // 3600 was sent for this threshold, 62 for the working days, "10h15" for the label and -25 for
  // weight 8, yet the values read here are the ones from before.
  EXPECT_EQ(::Reglages.SeuilHSSProfesseur, 3500);
  EXPECT_EQ(LibelleHeure(1, 3), "10h00");
  EXPECT_EQ(OptionsPlacement[8], -10);
}

TEST_F(ReglagesPair, SitesListsAndLunchBreakPayloads) {
  // A base with two sites (ids 40 and 80, numbers 1 and 2), their travel records and one country
  // (id 66) and one place (id 36), made here before the server takes the changes.
  Liaison.EstHorsModeExclusif = [] { return 0; };
  TSites& s = SitesDeLaBase();
  // The counter is shared by the tests; starting it at 0 gives the sites the numbers 1 and 2,
  // which the travel record command sends in place of the ids 40 and 80.
  CompteursSequence[kCompteurSites] = 0;
  ASSERT_TRUE(CreerSitesParDefaut());
  ASSERT_TRUE(s.CreerSite("Nord", 1));
  const uint32_t defaut = s.SiteParDefautOuAucun(0);
  const uint32_t nord = XiNumeroCourant(s.TableSites());
  // The site functions take record numbers, while the ids set here are what goes out: a call on
  // nord must send the parameter 80.
  for (auto [site, ident] : {std::pair{defaut, 40}, std::pair{nord, 80}}) {
    XiAllerA(s.TableSites(), site);
    s.TableSites()->Ident = ident;
    XiModifier(s.TableSites());
  }
  const uint32_t trajet = s.TrajetEntre(nord, defaut);
  XiAllerA(s.TableTrajets(), trajet);
  s.TableTrajets()->Ident = 32;
  XiModifier(s.TableTrajets());
  // The literal is in two pieces because 'a' is a hexadecimal digit and would otherwise be read as
  // part of the \xE7 escape.
  ASSERT_TRUE(CreerPays("France", "fran\xE7" "aise", "FRA"));
  const uint32_t france = XiNumeroCourant(TablePays);
  TablePays->Ident = 66;
  XiModifier(TablePays);
  ASSERT_TRUE(CreerLieu("Lyon"));
  TableLieux->Ident = 36;
  XiModifier(TableLieux);
  ValiderPauseDejeuner(0);
  // Until here the creations changed the tables directly; from here the same functions send
  // commands.
  Liaison.EstHorsModeExclusif = [] { return 1; };

  struct Cas {
    const char* nom;
    std::function<bool()> appel;
    uint32_t commande;
    int32_t parametre;
    // A site's name takes 32 bytes in front of the colour but 31 when sent alone. A country goes
    // out as code, name, then the second argument of CreerPays, which is not the order of the
    // arguments.
    std::string payload;
  } cas[] = {
      {"site", [&] { return s.CreerSite("Sud", 0x0000FF); }, 0x80300100, 0,
       Hex("03 53 75 64") + std::string(28, '\0') + Hex("FF 00 00 00")},
      {"site name", [&] { return s.RenommerSite(nord, "Nord-Est"); }, 0x80300201, 80,
       Hex("08 4E 6F 72 64 2D 45 73 74") + std::string(22, '\0')},
      {"site colour", [&] { return s.ModifierCouleurSite(nord, 0x112233); }, 0x80300203, 80, Hex("33 22 11 00")},
      {"site deletion", [&] { return s.SupprimerSite(nord); }, 0x80300300, 80, ""},
      {"travel record", [&] { return CreerTrajet(defaut, nord, -3); }, 0x80310100, 0,
       Hex("01 00 00 00 02 00 00 00 FD FF FF FF")},
      {"travel delay", [&] { return s.ModifierDelaiTrajet(trajet, kQuinzaineProchaine); }, 0x80310201, 32,
       Hex("02 00 00 80")},
      {"travel deletion",
       [&] {
         // SupprimerTrajetCourant is given no record and works on the current one. The travel
         // record is still there although the deletion of nord was sent before, since that command
         // changed nothing locally.
         XiAllerA(s.TableTrajets(), trajet);
         return SupprimerTrajetCourant();
       },
       0x80310300, 32, ""},
      {"site management", [&] { return s.FixerGestionSitesActive(1, false); }, 0x80320201, 0, Hex("01")},
      {"second pause", [&] { return s.FixerPositionPause(2, 6, false); }, 0x80320206, 6, ""},
      {"students' site changes", [&] { return s.FixerMaxChangementsSite(3, 2, false); }, 0x80320209, 2, ""},
      {"lunch start", [] { return ModifierDebutPauseDejeuner(7, false); }, 0x80030001, 7, ""},
      {"lunch kinds", [] { return ModifierGenresPauseDejeuner(1, false); }, 0x80030004, 0, Hex("01")},
      {"country", [] { return CreerPays("Suisse", "suisse", "CHE"); }, 0x80280100, 0,
       Hex("03 43 48 45 06 53 75 69 73 73 65") + std::string(24, '\0') + Hex("06 73 75 69 73 73 65") +
           std::string(24, '\0')},
      {"country name",
       [&] {
         XiAllerA(TablePays, france);
         return ModifierNomPays("R\xE9publique");
       },
       0x80280202, 66, Hex("0A 52 E9 70 75 62 6C 69 71 75 65") + std::string(20, '\0')},
      {"place's country", [&] { return ModifierPaysLieu(france); }, 0x80290201, 36, Hex("42 00 00 00")},
      {"place's country cleared", [] { return ModifierPaysLieu(0); }, 0x80290201, 36, Hex("00 00 00 00")},
      {"modality", [] { return CreerModalite("Concours"); }, 0x802E0100, 0,
       Hex("08 43 6F 6E 63 6F 75 72 73") + std::string(52, '\0')},
  };
  for (const Cas& c : cas) {
    const size_t avant = requetes.size();
    c.appel();
    ASSERT_EQ(requetes.size(), avant + 1) << c.nom;
    const RequeteReglagesPairTest& r = requetes.back();
    EXPECT_EQ(r.commande, c.commande) << c.nom;
    EXPECT_EQ(r.parametre, c.parametre) << c.nom;
    EXPECT_EQ(r.payload, c.payload) << c.nom;
  }
  EXPECT_EQ(s.NombreSites(), 2) << "nothing changes here until the server's orders";
  EXPECT_EQ(s.NomDuSite(nord), "Nord");
  // 7 was sent as the new start of the break.
  EXPECT_EQ(PauseDejeuner.Debut, 8u);
  EXPECT_EQ(s.GestionSitesActive(), 0);
}

}  // namespace
