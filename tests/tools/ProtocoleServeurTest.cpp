// The local server's protocol side driven by hand with the test peer's codec (the client's
// network code is not used): what does not read, and what comes before the authentication, is
// refused with a server message and the connection closed; a malformed command changes nothing.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/tools/ServeurManuel.h"

namespace {

using namespace essai_serveur;

TEST_F(ProtocoleServeur, AnUnreadableFrameIsRefusedAndTheConnectionClosed) {
  ConnexionManuelle c(port);
  c.Brut(std::string("\x07\x01\x05\x00\x00\x00garbage", 13));
  EXPECT_TRUE(MessageServeur(c, "illisible"));
  EXPECT_TRUE(c.Fermee());
  // A frame whose compressed body does not inflate.
  ConnexionManuelle d(port);
  d.Brut(std::string("\x01\x01\x04\x00\x00\x00zzzz", 10));
  EXPECT_TRUE(MessageServeur(d, "illisible"));
  EXPECT_TRUE(d.Fermee());
}

TEST_F(ProtocoleServeur, NothingBeyondTheIdentificationIsServedBeforeTheAuthentication) {
  for (uint32_t code : {0x50001u, 0x70001u, 0x40001u, 0x10002u, 0x60001u}) {
    SCOPED_TRACE(code);
    ConnexionManuelle c(port);
    c.Envoyer(code, std::string(1, '\0'));
    EXPECT_TRUE(MessageServeur(c, "identifi"));
    EXPECT_TRUE(c.Fermee());
  }
  // A wrong password gets no session.
  ConnexionManuelle c(port);
  EXPECT_FALSE(c.Connecter("ADM", "FAUX"));
}

TEST_F(ProtocoleServeur, AMalformedCommandChangesNothingAndClosesTheConnection) {
  const auto avant = fs::last_write_time(dossier / "Exemple.SMP");
  ConnexionManuelle c(port);
  ASSERT_TRUE(c.Connecter("ADM", motDePasse));
  // A course memo with a payload of 10 bytes instead of 263, then a well-formed one naming no course.
  std::string requete("\0\0", 2);
  Int32(requete, static_cast<int32_t>(0x8019020B));
  requete += std::string(5, '\0');
  Int32(requete, 102);
  Int32(requete, 10);
  requete += std::string(10, 'a');
  c.Envoyer(0x70001, requete);
  std::string r;
  ASSERT_TRUE(c.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(MessageServeur(c, "mal form"));
  EXPECT_TRUE(c.Fermee());

  ConnexionManuelle d(port);
  ASSERT_TRUE(d.Connecter("ADM", motDePasse));
  std::string autre("\0\0", 2);
  Int32(autre, static_cast<int32_t>(0x8019020B));
  autre += std::string(5, '\0');
  Int32(autre, 7);  // not a course's id
  Int32(autre, 263);
  autre += std::string(263, '\0');
  d.Envoyer(0x70001, autre);
  ASSERT_TRUE(d.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(d.Fermee());
  // A command the server does not apply is refused, the connection kept.
  ConnexionManuelle e(port);
  ASSERT_TRUE(e.Connecter("ADM", motDePasse));
  std::string inconnue("\0\0", 2);
  Int32(inconnue, static_cast<int32_t>(0x80FF0201));
  inconnue += std::string(5, '\0');
  Int32(inconnue, 0);
  Int32(inconnue, 0);
  e.Envoyer(0x70001, inconnue);
  ASSERT_TRUE(e.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(e.Ouverte(300));

  EXPECT_EQ(fs::last_write_time(dossier / "Exemple.SMP"), avant) << "nothing was written";
  EXPECT_FALSE(fs::exists(dossier / "Exemple_ancien.SMP"));
}


// Accepted commands come back to every client as orders on the course's record, before the
// answer; a reference to no record is malformed.
TEST_F(ProtocoleServeur, AcceptedCommandsComeBackAsOrdersToEveryClient) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  struct Cas {
    uint32_t commande;
    std::string donnees;
  };
  std::string effectif;
  Int32(effectif, 31);
  const Cas cas[] = {{0x80190282, ""},            // lock
                     {0x80190284, ""},            // unlock
                     {0x80190216, effectif},      // headcount
                     {0x80190209, std::string("\1\3ABC", 5)}};  // protection
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.commande);
    a.Envoyer(0x70001, Requete(c.commande, 102, c.donnees));
    std::string ordre, reponse;
    ASSERT_TRUE(a.Attendre(0x90001, ordre));
    ASSERT_TRUE(a.Attendre(0x70002, reponse));
    EXPECT_EQ(reponse.substr(0, 1), std::string(1, '\1'));
    EXPECT_EQ(ordre[0], 1) << "a change";
    EXPECT_EQ(LireInt32(ordre, 5), 102);
    ASSERT_TRUE(b.Attendre(0x90001, ordre));
    EXPECT_EQ(LireInt32(ordre, 5), 102);
  }
  // Typology id 7: no typology's id (they are multiples of its record size).
  const std::string typologie = std::string("\7\0\0\0", 4) + std::string(8, '\xFF');
  a.Envoyer(0x70001, Requete(0x80190205, 102, typologie));
  std::string r;
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(a.Fermee());
}

// A setting of the whole base goes back to every client, the sender included, as the command
// itself, which each client applies; the base is written, so it is served after a restart. A number
// the settings do not know is refused, the connection kept.
TEST_F(ProtocoleServeur, BaseSettingsComeBackAsTheCommandItselfAndAreWritten) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  std::string nom = std::string(1, '\x10') + "Lyc\xE9" "e du Vercors";
  nom.resize(256, '\0');
  // The end label of slot 3 (side 1): "10h45".
  std::string libelle("\1\0\0\0", 4);
  Int32(libelle, 3);
  libelle += std::string("\x05" "10h45", 6);
  libelle.resize(16, '\0');
  const std::string cas[] = {Requete(0x80010002, 0, nom), Requete(0x80040000, 0, libelle),
                             Requete(0x80010302, 2, "")};  // a teacher's minimum spacing, as the parameter
  for (const std::string& requete : cas) {
    SCOPED_TRACE(LireInt32(requete, 2));
    a.Envoyer(0x70001, requete);
    std::string renvoi, reponse;
    ASSERT_TRUE(a.Attendre(0x70001, renvoi));
    EXPECT_EQ(renvoi.substr(2, 4), requete.substr(2, 4));
    EXPECT_EQ(renvoi.substr(11), requete.substr(11)) << "parameter and payload as sent";
    ASSERT_TRUE(a.Attendre(0x70002, reponse));
    EXPECT_EQ(reponse, std::string(1, '\1'));
    ASSERT_TRUE(b.Attendre(0x70001, renvoi));
    EXPECT_EQ(renvoi.substr(11), requete.substr(11));
  }
  std::string r;
  a.Envoyer(0x70001, Requete(0x80010FFF, 0, std::string(4, '\0')));
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(a.Ouverte(300));
  EXPECT_TRUE(fs::exists(dossier / "Exemple_ancien.SMP")) << "written back";

  a.Fermer();
  b.Fermer();
  serveur.terminate();
  ASSERT_TRUE(serveur.waitForFinished(10000));
  Demarrer();
  ConnexionManuelle c(port);
  ASSERT_TRUE(c.Connecter("ADM", motDePasse));
  const std::string servie = Inflater(c.Telecharger());
  EXPECT_NE(servie.find("\x10Lyc\xE9" "e du Vercors"), std::string::npos);
  EXPECT_NE(servie.find("\x05" "10h45"), std::string::npos);
}

std::string Date(double jour) {
  std::string r(8, '\0');
  std::memcpy(r.data(), &jour, 8);
  return r;
}

// Sites and holidays change through their tables' own setters: a new site answers its id, which
// the next commands name; each change comes back as orders to every client; a range of holidays
// that ends before it starts is malformed.
TEST_F(ProtocoleServeur, SitesAndHolidaysChangeThroughTheirTables) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  auto accepter = [&](const std::string& requete) {
    a.Envoyer(0x70001, requete);
    std::string ordre, reponse;
    EXPECT_TRUE(a.Attendre(0x90001, ordre));
    EXPECT_TRUE(a.Attendre(0x70002, reponse));
    EXPECT_TRUE(b.Attendre(0x90001, ordre));
    EXPECT_FALSE(reponse.empty());
    EXPECT_EQ(reponse.substr(0, 1), std::string(1, '\1'));
    return reponse;
  };
  std::string site = std::string(1, '\x07') + "Annexe ";
  site.resize(32, '\0');
  Int32(site, 0x4080C0);
  const std::string reponse = accepter(Requete(0x80300100, 0, site));
  ASSERT_EQ(reponse.size(), 5u) << "the new site's id";
  const int32_t ident = LireInt32(reponse, 1);
  std::string nom = std::string(1, '\x09') + "Annexe Sud";
  nom.resize(31, '\0');
  accepter(Requete(0x80300201, ident, nom));
  std::string couleur;
  Int32(couleur, 0x102030);
  accepter(Requete(0x80300203, ident, couleur));
  accepter(Requete(0x80090101, 0, Date(46300) + Date(46302)));  // three days of holidays
  accepter(Requete(0x80090301, 0, Date(46301)));                // less the middle one

  a.Envoyer(0x70001, Requete(0x80090101, 0, Date(46310) + Date(46305)));
  std::string r;
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(a.Fermee());
}

// A course is created (its id answered) and takes a room then gives it back, each change through the
// course table's own setters and back to every client as orders; a room id that names no resource
// is malformed.
TEST_F(ProtocoleServeur, ACourseIsCreatedAndTakesAndGivesBackARoom) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  auto accepter = [&](const std::string& requete) {
    a.Envoyer(0x70001, requete);
    std::string ordre, reponse;
    EXPECT_TRUE(a.Attendre(0x90001, ordre));
    EXPECT_TRUE(a.Attendre(0x70002, reponse));
    EXPECT_TRUE(b.Attendre(0x90001, ordre));
    EXPECT_FALSE(reponse.empty());
    EXPECT_EQ(reponse.substr(0, 1), std::string(1, '\1'));
    return reponse;
  };
  const std::string semaines("\x0E\0\0\0\0\0\0", 7);  // weeks 1 to 3
  std::string creation;
  Int32(creation, 0);  // no subject
  Int32(creation, 2);
  Int32(creation, 3);
  creation += semaines + semaines + std::string(2, '\0');  // domain and placed weeks
  const std::string reponse = accepter(Requete(0x80190100, 0, creation));
  ASSERT_EQ(reponse.size(), 5u) << "the new course's id";
  const int32_t cours = LireInt32(reponse, 1);
  // The sample's first room after the six blank resources: position 7 of 560-byte records.
  std::string ajout;
  Int32(ajout, 7 * 560);
  ajout += semaines + std::string(17, '\0');
  accepter(Requete(0x80190501, cours, ajout));
  std::string retrait;
  Int32(retrait, 7 * 560);
  retrait += semaines + std::string("\xFE\xFF\xFF\xFF\xFF\xFF\x1F", 7) + std::string(10, '\0');
  accepter(Requete(0x80190503, cours, retrait));

  std::string inconnue;
  Int32(inconnue, 7 * 560 + 1);
  inconnue += semaines + std::string(17, '\0');
  a.Envoyer(0x70001, Requete(0x80190501, cours, inconnue));
  std::string r;
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(a.Fermee());
}

// A course's subject (the sample's third subject: position 3 of 228-byte records, the first being the
// default subject and the second the course's own), on the weeks
// considered or whole, and its place made variable, each through the course table's own setters and
// back to every client as orders on the course.
TEST_F(ProtocoleServeur, ACoursesSubjectAndPlacementModeChangeThroughItsTable) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  const std::string toutes("\xFE\xFF\xFF\xFF\xFF\xFF\x1F", 7);
  std::string matiere, autre;
  Int32(matiere, 3 * 228);
  matiere += toutes + std::string(1, '\0');
  Int32(autre, 4 * 228);
  autre += toutes + std::string(1, '\0');
  for (const std::string& requete :
       {Requete(0x8019020D, 102, matiere), Requete(0x8019020E, 102, autre), Requete(0x80190207, 102, "\1")}) {
    SCOPED_TRACE(LireInt32(requete, 2));
    a.Envoyer(0x70001, requete);
    std::string ordre, reponse;
    ASSERT_TRUE(a.Attendre(0x90001, ordre));
    EXPECT_EQ(LireInt32(ordre, 5), 102);
    ASSERT_TRUE(a.Attendre(0x70002, reponse));
    EXPECT_EQ(reponse.substr(0, 1), std::string(1, '\1'));
    ASSERT_TRUE(b.Attendre(0x90001, ordre));
  }
  // A subject id that names no subject is malformed.
  std::string aucune;
  Int32(aucune, 2 * 228 + 5);
  aucune += toutes + std::string(1, '\0');
  a.Envoyer(0x70001, Requete(0x8019020E, 102, aucune));
  std::string r;
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(a.Fermee());
}

// A resource's name, code, maximum hours and typed headcount (the sample's first room, position 7
// of 560-byte records) change through the resource table's own setters and come back as orders; a
// negative number is malformed.
TEST_F(ProtocoleServeur, AResourceChangesThroughItsTable) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  const int32_t salle = 7 * 560;
  std::string nom = std::string(1, '\x10') + "Salle des cartes";
  nom.resize(31, '\0');
  std::string code = std::string(1, '\x03') + "S1C";
  code.resize(17, '\0');
  std::string heures, effectif;
  Int32(heures, 12);
  Int32(effectif, 32);
  for (const std::string& requete : {Requete(0x80110201, salle, nom), Requete(0x80110202, salle, code),
                                     Requete(0x80110203, salle, heures), Requete(0x80110204, salle, heures),
                                     Requete(0x8011021A, salle, effectif)}) {
    SCOPED_TRACE(LireInt32(requete, 2));
    a.Envoyer(0x70001, requete);
    std::string ordre, reponse;
    ASSERT_TRUE(a.Attendre(0x90001, ordre));
    ASSERT_TRUE(a.Attendre(0x70002, reponse));
    EXPECT_EQ(reponse.substr(0, 1), std::string(1, '\1'));
    ASSERT_TRUE(b.Attendre(0x90001, ordre));
  }
  std::string negatif;
  Int32(negatif, -1);
  a.Envoyer(0x70001, Requete(0x8011021A, salle, negatif));
  std::string r;
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(a.Fermee());
}

// The selection variants: each course of the selection goes through the single course's setter,
// the answer names the courses changed, and an id naming no course is malformed.
TEST_F(ProtocoleServeur, ASelectionOfCoursesChangesCourseByCourse) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  std::string selection;
  Int32(selection, 2);
  Int32(selection, 102);
  Int32(selection, 204);
  std::string effectif;
  Int32(effectif, 20);
  for (const std::string& requete : {Requete(0x80190283, 0, selection), Requete(0x80190217, 0, effectif + selection)}) {
    SCOPED_TRACE(LireInt32(requete, 2));
    a.Envoyer(0x70001, requete);
    std::string ordre, reponse;
    ASSERT_TRUE(a.Attendre(0x90001, ordre));
    ASSERT_TRUE(a.Attendre(0x70002, reponse));
    EXPECT_EQ(reponse, std::string(1, '\1') + selection) << "both courses changed";
    ASSERT_TRUE(b.Attendre(0x90001, ordre));
  }
  // Locked already: nothing changes, an empty selection comes back.
  a.Envoyer(0x70001, Requete(0x80190283, 0, selection));
  std::string r;
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string("\1\0\0\0\0", 5));

  std::string inconnue;
  Int32(inconnue, 1);
  Int32(inconnue, 103);
  a.Envoyer(0x70001, Requete(0x80190283, 0, inconnue));
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(a.Fermee());
}

// A subject is created (its id answered), renamed, recoloured and limited through the subject
// table's own setters, each change back to every client as orders; a label longer than its field
// is malformed.
TEST_F(ProtocoleServeur, ASubjectIsCreatedAndChangedThroughItsTable) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  auto accepter = [&](const std::string& requete) {
    a.Envoyer(0x70001, requete);
    std::string ordre, reponse;
    EXPECT_TRUE(a.Attendre(0x90001, ordre));
    EXPECT_TRUE(a.Attendre(0x70002, reponse));
    EXPECT_TRUE(b.Attendre(0x90001, ordre));
    EXPECT_EQ(reponse.substr(0, 1), std::string(1, '\1'));
    return reponse;
  };
  std::string creation = std::string(1, '\x03') + "CHI";
  creation.resize(17, '\0');
  creation += std::string(1, '\x07') + "Chinois";
  creation.resize(48, '\0');
  const std::string reponse = accepter(Requete(0x800E0100, 0, creation));
  ASSERT_EQ(reponse.size(), 5u) << "the new subject's id";
  const int32_t matiere = LireInt32(reponse, 1);
  std::string libelle = std::string(1, '\x10') + "Chinois mandarin";
  libelle.resize(31, '\0');
  accepter(Requete(0x800E0202, matiere, libelle));
  std::string couleur, heures;
  Int32(couleur, 0x2040A0);
  Int32(heures, 4);
  accepter(Requete(0x800E0206, matiere, couleur));
  accepter(Requete(0x800E0205, matiere, heures));

  std::string long_ = std::string(1, '\x1F') + std::string(30, 'x');
  a.Envoyer(0x70001, Requete(0x800E0202, matiere, long_));
  std::string r;
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(a.Fermee());
}

// A weighting, a typology and a calendar are created (their ids answered), changed and deleted
// through their tables' own setters, each change back to every client as orders; a weighting of 0
// is malformed.
TEST_F(ProtocoleServeur, WeightingsTypologiesAndCalendarsChangeThroughTheirTables) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  auto accepter = [&](const std::string& requete) {
    a.Envoyer(0x70001, requete);
    std::string ordre, reponse;
    EXPECT_TRUE(a.Attendre(0x90001, ordre));
    EXPECT_TRUE(a.Attendre(0x70002, reponse));
    EXPECT_TRUE(b.Attendre(0x90001, ordre));
    EXPECT_EQ(reponse.substr(0, 1), std::string(1, '\1'));
    return reponse;
  };
  std::string valeur, autre;
  Int32(valeur, 75000);  // not among the sample's
  Int32(autre, 78000);
  std::string reponse = accepter(Requete(0x80070100, 0, valeur));
  ASSERT_EQ(reponse.size(), 5u);
  const int32_t ponderation = LireInt32(reponse, 1);
  accepter(Requete(0x80070201, ponderation, autre));
  accepter(Requete(0x80070300, ponderation, ""));

  std::string typologie(8, '\0');
  typologie += std::string(1, '\x07') + "Atelier";
  typologie.resize(24, '\0');
  Int32(typologie, 2);
  typologie.resize(32, '\0');
  reponse = accepter(Requete(0x800D0100, 0, typologie));
  ASSERT_EQ(reponse.size(), 5u);
  const int32_t ident = LireInt32(reponse, 1);
  std::string nom = std::string(1, '\x09') + "Ateliers2";
  nom.resize(14, '\0');
  accepter(Requete(0x800D0201, ident, nom));
  accepter(Requete(0x800D0300, ident, ""));

  // A calendar made from none, renamed, deleted.
  std::string calendrier = std::string(1, '\x07') + "Stages ";
  calendrier.resize(11, '\0');
  reponse = accepter(Requete(0x80080100, 0, calendrier));
  ASSERT_EQ(reponse.size(), 5u);
  const int32_t idCalendrier = LireInt32(reponse, 1);
  std::string autreNom = std::string(1, '\x06') + "Stages";
  autreNom.resize(11, '\0');
  accepter(Requete(0x80080201, idCalendrier, autreNom));
  accepter(Requete(0x80080300, idCalendrier, ""));

  a.Envoyer(0x70001, Requete(0x80070100, 0, std::string(4, '\0')));
  std::string r;
  ASSERT_TRUE(a.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  EXPECT_TRUE(a.Fermee());
}

std::string Deflater(const std::string& octets) {
  uLongf n = compressBound(static_cast<uLong>(octets.size()));
  std::string sortie(n, '\0');
  compress2(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(octets.data()),
            static_cast<uLong>(octets.size()), Z_DEFAULT_COMPRESSION);
  sortie.resize(n);
  return sortie;
}

// The exclusive use: to one client at a time, told to every client, refused to the others with
// their commands, given back when its holder leaves.
TEST_F(ProtocoleServeur, TheExclusiveUseGoesToOneClientAtATime) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  std::string demande(1, '\1');
  demande += std::string(1, '\4') + "Calc";
  demande.resize(202, '\0');
  a.Envoyer(0x60001, demande);
  std::string r;
  ASSERT_TRUE(a.Attendre(0x60002, r));
  EXPECT_EQ(r, std::string(1, '\1'));
  ASSERT_TRUE(b.Attendre(0x60005, r));
  ASSERT_EQ(r.size(), 212u);
  EXPECT_EQ(r[1], 1) << "taken";
  EXPECT_EQ(r.substr(9, 4), "Calc");
  b.Envoyer(0x60001, demande);
  ASSERT_TRUE(b.Attendre(0x60002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  // A command of another client is refused while the exclusive use is held.
  std::string memo("\0\0", 2);
  Int32(memo, static_cast<int32_t>(0x8019020B));
  memo += std::string(5, '\0');
  Int32(memo, 102);
  Int32(memo, 263);
  memo += std::string(1, '\1') + "x" + std::string(261, '\xFF');
  b.Envoyer(0x70001, memo);
  ASSERT_TRUE(b.Attendre(0x70002, r));
  EXPECT_EQ(r, std::string(1, '\0'));
  // Its holder leaves: the others hear it is released.
  a.Fermer();
  ASSERT_TRUE(b.Attendre(0x60005, r));
  EXPECT_EQ(r[1], 0) << "released";
}

// The base its holder sends back when it saves replaces the server's; the others are told to
// reload; a later client gets the new base.
TEST_F(ProtocoleServeur, TheBaseSavedUnderExclusiveUseReplacesTheServersBase) {
  ConnexionManuelle a(port), b(port);
  ASSERT_TRUE(a.Connecter("ADM", motDePasse));
  ASSERT_TRUE(b.Connecter("ADM", motDePasse));
  const std::string servie = Inflater(a.Telecharger());
  ASSERT_GT(servie.size(), 256u);
  std::string demande(202, '\0');
  a.Envoyer(0x60001, demande);
  std::string r;
  ASSERT_TRUE(a.Attendre(0x60002, r));
  ASSERT_EQ(r, std::string(1, '\1'));
  // The client's stream has no name block.
  EXPECT_TRUE(a.Sauvegarder(Deflater(servie.substr(256))));
  EXPECT_TRUE(MessageServeur(b, "remplac"));
  EXPECT_TRUE(b.Fermee());
  EXPECT_TRUE(fs::exists(dossier / "Exemple_ancien.SMP")) << "written back";
  ConnexionManuelle c(port);
  ASSERT_TRUE(c.Connecter("ADM", motDePasse));
  EXPECT_EQ(Inflater(c.Telecharger()).size(), servie.size());
  // A stream that does not read is refused and changes nothing.
  EXPECT_FALSE(a.Sauvegarder(Deflater(std::string(300, 'x'))));
  EXPECT_TRUE(a.Fermee());
  ConnexionManuelle d(port);
  ASSERT_TRUE(d.Connecter("ADM", motDePasse));
  EXPECT_EQ(Inflater(d.Telecharger()).size(), servie.size());
}

class ControleurServeur : public ProtocoleServeur {
 protected:
  void SetUp() override {
    options = {"--port-controleur", "0", "--port-udp", "0"};
    ProtocoleServeur::SetUp();
  }
};

// Discovery over UDP finds the controller, whose one server profile is the base's.
TEST_F(ControleurServeur, DiscoveryFindsTheControllerWhichListsTheBase) {
  QUdpSocket udp;
  ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
  auto demander = [&](uint32_t code, std::string& message) {
    const std::string t = TrameClaire(Message(code, 0, ""));
    udp.writeDatagram(t.data(), static_cast<qint64>(t.size()), QHostAddress::LocalHost,
                      static_cast<quint16>(std::stoi(portDecouverte)));
    if (!PairServeur::Attendre([&] { return udp.hasPendingDatagrams(); })) return false;
    const QByteArray d = udp.receiveDatagram().data();
    message = Inflater(std::string(d.constData() + 6, static_cast<size_t>(d.size() - 6)));
    return message.size() >= 15;
  };
  std::string m;
  ASSERT_TRUE(demander(1, m));
  EXPECT_EQ(LireInt32(m, 2), 2) << "presence answered";
  ASSERT_TRUE(demander(3, m));
  ASSERT_EQ(LireInt32(m, 2), 6);
  const std::string host = m.substr(15);
  ASSERT_GE(host.size(), 85u);
  EXPECT_EQ(static_cast<uint8_t>(host[83]) | static_cast<uint8_t>(host[84]) << 8, std::stoi(portControleur));

  ConnexionManuelle controleur(portControleur);
  controleur.Envoyer(0xD0001, "");
  std::string profil;
  ASSERT_TRUE(controleur.Attendre(0xD0002, profil));
  ASSERT_EQ(profil.size(), 640u);
  EXPECT_EQ(profil.substr(5, static_cast<uint8_t>(profil[4])), "Exemple");
  EXPECT_EQ(profil.substr(38, static_cast<uint8_t>(profil[37])), port);
  // It serves no base: a stream asked there is refused and the connection closed.
  controleur.Envoyer(0x50001, std::string(1, '\0'));
  EXPECT_TRUE(controleur.Fermee());
}

}  // namespace
