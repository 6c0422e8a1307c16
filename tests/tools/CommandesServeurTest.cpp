// The course and resource commands the local server applies through the tables' own setters,
// driven by hand with the test peer's codec: two clients logged in, one sending; what it changes
// comes back to both as modification orders before the answer, the answer names the records as the
// client's setter reads them, and a malformed command changes nothing and closes the connection.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/tools/ServeurManuel.h"

namespace {

using namespace essai_serveur;

// Weeks 1 to 52, and weeks 1 to 3.
const std::string kToutes("\xFE\xFF\xFF\xFF\xFF\xFF\x1F", 7);
const std::string kTrois("\x0E\0\0\0\0\0\0", 7);
// Records of the sample school by their ids (position × stored size): two placed courses, a room.
constexpr int32_t kCours = 102, kAutreCours = 204, kSalle = 7 * 560;

std::string Entier(int32_t v) {
  std::string s;
  Int32(s, v);
  return s;
}

std::string Selection(const std::vector<int32_t>& ids) {
  std::string s = Entier(static_cast<int32_t>(ids.size()));
  for (int32_t id : ids) Int32(s, id);
  return s;
}

struct Echange {
  bool Accepte = false;
  std::string Reponse;  // after the result byte
  std::vector<std::string> Ordres;
};

class CommandesServeur : public ProtocoleServeur {
 protected:
  void SetUp() override {
    ProtocoleServeur::SetUp();
    a = std::make_unique<ConnexionManuelle>(port);
    b = std::make_unique<ConnexionManuelle>(port);
    ASSERT_TRUE(a->Connecter("ADM", motDePasse));
    ASSERT_TRUE(b->Connecter("ADM", motDePasse));
  }
  // Client a sends the command; what it receives up to the answer. Accepted, b receives the same
  // orders.
  Echange Envoyer(uint32_t commande, int32_t ident, const std::string& donnees) {
    Echange e;
    std::string r;
    a->Envoyer(0x70001, Requete(commande, ident, donnees));
    if (!a->Attendre(0x70002, r, &e.Ordres) || r.empty()) return e;
    e.Accepte = r[0] == 1;
    e.Reponse = r.substr(1);
    for (const std::string& ordre : e.Ordres) {
      std::string recu;
      EXPECT_TRUE(b->Attendre(0x90001, recu));
      EXPECT_EQ(recu, ordre);
    }
    return e;
  }
  // Accepted with orders; its answer.
  std::string Accepter(uint32_t commande, int32_t ident, const std::string& donnees) {
    SCOPED_TRACE(commande);
    const Echange e = Envoyer(commande, ident, donnees);
    EXPECT_TRUE(e.Accepte);
    EXPECT_FALSE(e.Ordres.empty());
    return e.Reponse;
  }
  // Malformed: refused, the connection closed, nothing sent to the other client.
  void Refuser(uint32_t commande, int32_t ident, const std::string& donnees) {
    SCOPED_TRACE(commande);
    const Echange e = Envoyer(commande, ident, donnees);
    EXPECT_FALSE(e.Accepte);
    EXPECT_TRUE(e.Ordres.empty());
    EXPECT_TRUE(a->Fermee());
  }
  // The operations of the orders on the table, in order (0 insert, 1 change, 2 delete).
  static std::vector<int> Operations(const std::vector<std::string>& ordres, int32_t ident) {
    std::vector<int> ops;
    for (const std::string& o : ordres)
      if (LireInt32(o, 5) == ident) ops.push_back(o[0]);
    return ops;
  }
  std::unique_ptr<ConnexionManuelle> a, b;
};

// A course copied (the copy's id answered), part of the copy placed by force, then the copy deleted
// whole; a placed course
// unplaced on every week, then its selection: each through the placement's own commands.
TEST_F(CommandesServeur, CoursesAreCopiedPlacedUnplacedAndDeleted) {
  const std::string copie = Accepter(0x80190101, kCours, kToutes);
  ASSERT_EQ(copie.size(), 4u) << "the copy's id";
  const int32_t ident = LireInt32(copie, 0);
  EXPECT_NE(ident, kCours);

  // At the first place of the grid, placed, on weeks 1-3 of its 52, forced: those weeks become a
  // fraction of their own, which the answer names.
  std::string placer = Entier(0) + std::string(1, '\2') + kTrois + kToutes + std::string("\0\1\1\0\0", 5);
  const int32_t fraction = LireInt32(Accepter(0x80190213, ident, placer), 0);
  EXPECT_NE(fraction, 0);
  EXPECT_NE(fraction, ident);

  const Echange suppression = Envoyer(0x80190300, ident, std::string("\1\x3F", 2) + kToutes + std::string(7, '\0'));
  EXPECT_TRUE(suppression.Accepte);
  const std::vector<int> ops = Operations(suppression.Ordres, ident);
  EXPECT_NE(std::find(ops.begin(), ops.end(), 2), ops.end()) << "the copy deleted";
  EXPECT_FALSE(Operations(suppression.Ordres, fraction).empty()) << "with its fractions";

  const std::string deplacer = std::string("\0\0", 2) + kToutes;
  EXPECT_EQ(LireInt32(Accepter(0x80190280, kCours, deplacer), 0), kCours);
  // Unplaced already, a selection of it and another placed course: the two courses come back.
  EXPECT_EQ(Accepter(0x80190281, 0, deplacer + Selection({kCours, kAutreCours})), Selection({kCours, kAutreCours}));

  // A place beyond the grid is malformed.
  Refuser(0x80190213, kCours, Entier(100000) + placer.substr(4));
}

// A course split on weeks 1-3 (both fractions answered) and compacted back; a weighting, a room put
// in and a grouping given to a selection of courses, each answering the courses changed; a
// grouping created and deleted. A split asking more than 52 weeks is malformed.
TEST_F(CommandesServeur, SplitCompactionAndSelectionsOfCourses) {
  const std::string fractions = Accepter(0x80190402, kCours, kTrois + std::string(1, '\0') + Entier(3));
  ASSERT_EQ(fractions.size(), 8u);
  EXPECT_NE(LireInt32(fractions, 0), 0);
  EXPECT_NE(LireInt32(fractions, 4), 0);
  EXPECT_EQ(Accepter(0x80190400, kCours, "").size(), 4u) << "the course standing for the fractions";

  const std::string ponderation = Accepter(0x80070100, 0, Entier(75000));
  const std::string pondere = Accepter(0x80190202, 0, ponderation + kToutes + std::string(1, '\0') +
                                                          Selection({kCours, kAutreCours}));
  EXPECT_EQ(pondere, Entier(2) + Selection({kCours, kAutreCours})) << "both changed, then which";

  // Nothing taken out, the room put in, one pass over all weeks.
  const std::string entete = Entier(0) + std::string(1, '\0') + kToutes + std::string(4, '\0') + Entier(1) +
                             std::string(4, '\0');
  EXPECT_EQ(Accepter(0x80190502, 0, entete + Selection({kCours}) + Selection({kSalle})), Selection({kCours}));

  const std::string regroupement = Accepter(0x80180100, 0, std::string("\2G1", 3) + std::string(6, '\0'));
  ASSERT_EQ(regroupement.size(), 4u);
  const int32_t idRegroupement = LireInt32(regroupement, 0);
  Accepter(0x80190218, kCours, regroupement);
  EXPECT_EQ(Accepter(0x80190219, idRegroupement, Selection({kAutreCours})), Selection({kAutreCours}));
  Accepter(0x80180300, idRegroupement, "");

  // Mobile, for a selection of it alone.
  EXPECT_EQ(Accepter(0x80190215, 0, std::string(1, '\1') + Selection({kCours})), Selection({kCours}));

  Refuser(0x80190402, kCours, kTrois + std::string(1, '\0') + Entier(53));
}

// The weeks of a list of courses: the record, then the courses to change and those refused, each a
// byte length and a selection.
std::string Periode(const std::string& enregistrement, const std::vector<int32_t>& cours,
                    const std::vector<int32_t>& refuses) {
  std::string s = enregistrement;
  for (const auto* l : {&cours, &refuses}) s += Entier(static_cast<int32_t>(4 + 4 * l->size())) + Selection(*l);
  return s;
}

// A period change: week 5 taken from the placed weeks of a placed course comes back to both clients
// as orders, the answer giving the record as sent, the course changed and none refused; taking a
// week it does not have changes nothing and is refused; a list whose byte length does not match its
// ids is malformed.
TEST_F(CommandesServeur, ThePeriodOfCoursesChangesAndAnswersBothLists) {
  std::string retrait(44, '\0');
  retrait[21] = '\x20';  // week 5 out of the placed weeks
  EXPECT_EQ(Accepter(0x801C0200, 0, Periode(retrait, {kCours}, {})), Periode(retrait, {kCours}, {}));

  const Echange e = Envoyer(0x801C0200, 0, Periode(retrait, {kCours}, {}));
  EXPECT_FALSE(e.Accepte) << "week 5 is no longer there";
  EXPECT_TRUE(e.Ordres.empty());

  std::string faux = Periode(retrait, {kCours}, {});
  faux[44] = '\x0C';
  Refuser(0x801C0200, 0, faux);
}

std::string Texte(const std::string& t, size_t largeur) {
  std::string s(1, static_cast<char>(t.size()));
  s += t;
  s.resize(largeur + 1, '\0');
  return s;
}

// A creation record: kind, name, second label, code, partition id, default headcount, link flag.
std::string CreationRessource(char genre, const std::string& nom, const std::string& code) {
  return std::string(1, genre) + Texte(nom, 30) + Texte("", 30) + Texte(code, 16) + Entier(0) + Entier(24) +
         std::string("\1\0\0\0", 4);
}

// A new room added to a placed course on every week: the link comes back as an insertion whose id
// the answer gives; adding it again is refused (one room stands for one), a resource id naming no
// record is malformed.
TEST_F(CommandesServeur, AResourceIsAddedToACourse) {
  const int32_t salle = LireInt32(Accepter(0x80110100, 0, CreationRessource(5, "Salle neuve", "SN1")), 0);
  ASSERT_NE(salle, 0);
  const std::string ajout = Entier(kCours) + Entier(salle) + kToutes + std::string(9, '\0');
  const Echange e = Envoyer(0x801A0100, 0, ajout);
  EXPECT_TRUE(e.Accepte);
  ASSERT_EQ(e.Reponse.size(), 4u);
  const std::vector<int> ops = Operations(e.Ordres, LireInt32(e.Reponse, 0));
  EXPECT_NE(std::find(ops.begin(), ops.end(), 0), ops.end()) << "the new link inserted";

  const Echange encore = Envoyer(0x801A0100, 0, ajout);
  EXPECT_FALSE(encore.Accepte);
  EXPECT_TRUE(encore.Ordres.empty());

  Refuser(0x801A0100, 0, Entier(kCours) + Entier(12345) + kToutes + std::string(9, '\0'));
}

// Resources created (their ids answered), copied, protected and deleted; a class given a new
// calendar; a room made a group of three, joined by another room, then letting it go; a class added
// to a group of students and taken out again; a teacher's unavailabilities copied onto the new room
// and cleared there. A kind that is not one is malformed.
TEST_F(CommandesServeur, ResourcesRoomGroupsCompositionAndIntervals) {
  const int32_t salle = LireInt32(Accepter(0x80110100, 0, CreationRessource(5, "Salle neuve", "SN1")), 0);
  ASSERT_NE(salle, 0);
  const int32_t copie = LireInt32(Accepter(0x80110101, salle, Entier(0)), 0);
  ASSERT_NE(copie, 0);
  EXPECT_NE(copie, salle);
  Accepter(0x80110215, copie, std::string(1, '\1') + Texte("ADM", 3));
  const Echange suppression = Envoyer(0x80110300, copie, "");
  EXPECT_TRUE(suppression.Accepte);
  EXPECT_EQ(Operations(suppression.Ordres, copie), std::vector<int>{2});

  const int32_t classe = LireInt32(Accepter(0x80110100, 0, CreationRessource(2, "Seconde 9", "2NDE9")), 0);
  const int32_t calendrier = LireInt32(Accepter(0x80080100, 0, Texte("Stages", 10)), 0);
  Accepter(0x80110213, classe, Entier(calendrier));

  Accepter(0x80110214, salle, Entier(3));
  Accepter(0x80240100, kSalle, Entier(salle));
  Accepter(0x80240500, salle, "");

  const int32_t groupe = LireInt32(Accepter(0x80110100, 0, CreationRessource(1, "Chorale", "CHO")), 0);
  const std::string composante = Entier(classe) + Entier(groupe) + kToutes + std::string(1, '\0');
  Accepter(0x80230400, 0, composante);
  Accepter(0x80230500, 0, composante);

  // The sample's first teacher (after the six blank resources and the 36 rooms) is away on
  // Wednesday afternoons.
  const int32_t enseignant = 43 * 560;
  Accepter(0x801F0101, 0, std::string("\x1E\0\0\0", 4) + Entier(enseignant) + Entier(salle));
  Accepter(0x801F0301, 0, Entier(salle) + std::string("\x1E\0\0\0", 4));
  // The teacher's e-mail and service.
  Accepter(0x80110218, enseignant, Texte("prof@lycee.example", 50));
  Accepter(0x80110208, enseignant, Entier(1080));
  // A publication's follow-up: the room's stale weeks cleared, weeks 1 to 3 marked stale, then
  // taken off again as a publication of them does.
  EXPECT_TRUE(Envoyer(0x80110400, salle, std::string(1, '\0') + kToutes).Accepte);
  EXPECT_EQ(Operations(Envoyer(0x80110400, salle, std::string(1, '\1') + kTrois).Ordres, salle), std::vector<int>{1});
  EXPECT_EQ(Operations(Envoyer(0x80110400, salle, std::string(1, '\0') + kTrois).Ordres, salle), std::vector<int>{1});

  Refuser(0x80110100, 0, CreationRessource(6, "Nulle part", "X"));
}

std::string Jour(double jour) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &jour, 8);
  return s;
}

// A student created (its id answered), renamed, put in a class and taken out of it again, then
// deleted; a family of teachers with a sub-family taking in a teacher; a class's label given and
// taken back; limited access of a room and of a course given and taken back. A student's name
// longer than its field is malformed.
TEST_F(CommandesServeur, StudentsFamiliesLabelsAndLimitedAccess) {
  const int32_t eleve = LireInt32(Accepter(0x802A0001, 0, Texte("Roy", 25) + Texte("Ana", 25) + Entier(0) + Jour(36526)), 0);
  ASSERT_NE(eleve, 0);
  Accepter(0x802A0200, eleve, Texte("Royer", 25));
  Accepter(0x802A0206, eleve, std::string(1, '\1'));
  const int32_t classe = LireInt32(Accepter(0x80110100, 0, CreationRessource(2, "Seconde 9", "2NDE9")), 0);
  EXPECT_EQ(Accepter(0x802B0002, 0, Entier(classe) + Entier(0) + Selection({eleve})), Selection({eleve}));
  EXPECT_EQ(Accepter(0x802B0302, 0, Entier(0) + Entier(classe) + Selection({eleve})), Selection({eleve}));

  const int32_t famille = LireInt32(Accepter(0x800B0100, 0, std::string(1, '\1') + Texte("Langues", 13)), 0);
  ASSERT_NE(famille, 0);
  const int32_t sousFamille =
      LireInt32(Accepter(0x800C0100, 0, Entier(famille) + Texte("Anglais", 13) + std::string(2, '\0')), 0);
  const int32_t enseignant = 43 * 560;
  const int32_t appartenance = LireInt32(Accepter(0x80130100, 0, Entier(enseignant) + Entier(sousFamille)), 0);
  ASSERT_NE(appartenance, 0);
  Accepter(0x80130300, appartenance, "");
  Accepter(0x800B0201, famille, Texte("Langues viv.", 13));
  Accepter(0x800B0300, famille, "");

  Accepter(0x80170100, 0, Texte("Seconde neuf", 72) + std::string(3, '\0') + Entier(classe));
  Accepter(0x80170300, classe, "");

  const int32_t accesSalle = LireInt32(Accepter(0x80200100, kSalle, std::string(1, '\1') + Texte("DUP", 32)), 0);
  ASSERT_NE(accesSalle, 0);
  Accepter(0x80200300, accesSalle, "");
  const int32_t accesCours = LireInt32(Accepter(0x80210100, kCours, std::string(1, '\0') + Texte("Profs", 32)), 0);
  ASSERT_NE(accesCours, 0);
  Accepter(0x80210300, accesCours, "");

  const Echange suppression = Envoyer(0x802A0300, eleve, std::string(1, '\0'));
  EXPECT_TRUE(suppression.Accepte);
  EXPECT_FALSE(Operations(suppression.Ordres, eleve).empty());

  const int32_t autre = LireInt32(Accepter(0x802A0001, 0, Texte("Roux", 25) + Texte("L\xE9" "a", 25) + Entier(0) + Jour(36600)), 0);
  Refuser(0x802A0200, autre, std::string(1, '\x1E') + std::string(25, 'x'));
}

// What an import sends beyond the commands above: a teacher's and a subject's whole records, a
// subject's identifier, a place, a country, an admission mode, a subject taught, a class's
// partitions and the link between two parts, curricula, modules, their links and contributions,
// each applied and told to both clients; a record that names another kind than the resource's is
// malformed.
TEST_F(CommandesServeur, TheCommandsOfAnImportAreApplied) {
  const int32_t enseignant = LireInt32(Accepter(0x80110100, 0, CreationRessource('\0', "Import", "IM")), 0);
  std::string ressource(560, '\0');
  ressource.replace(0, 3, Texte("P1", 80).substr(0, 3));
  ressource.replace(81, 7, Texte("Import", 30).substr(0, 7));
  ressource.replace(112, 3, Texte("IM", 16).substr(0, 3));
  ressource.replace(164, 7, kToutes);
  ressource.replace(290, 7, Texte("a@b.fr", 50).substr(0, 7));
  EXPECT_FALSE(Operations(Envoyer(0x80110200, enseignant, ressource).Ordres, enseignant).empty());

  const int32_t matiere = LireInt32(Accepter(0x800E0100, 0, Texte("IX", 16) + Texte("Import", 30)), 0);
  std::string enregistrement(228, '\0');
  enregistrement.replace(0, 3, Texte("IX", 16).substr(0, 3));
  enregistrement.replace(98, 9, Texte("Importee", 30).substr(0, 9));
  enregistrement[208] = 4;  // at most 4 slots a week
  EXPECT_FALSE(Operations(Envoyer(0x800E0200, matiere, enregistrement).Ordres, matiere).empty());
  Accepter(0x800E020F, matiere, Texte("S1", 80));
  EXPECT_EQ(Accepter(0x80290001, 0, Texte("Lyon", 30)).size(), 4u);
  EXPECT_EQ(Accepter(0x80280100, 0, Texte(" ", 3) + Texte("Italie", 30) + Texte("Italie", 30)).size(), 4u);
  EXPECT_EQ(Accepter(0x802E0100, 0, Texte("Apprentissage", 60)).size(), 4u);
  EXPECT_EQ(Accepter(0x80330100, 0, std::string(4, '\0') + Entier(enseignant) + Entier(matiere)).size(), 4u);

  // A class's two partitions, a part in each (made without links), linked, then the link deleted.
  const int32_t classe = LireInt32(Accepter(0x80110100, 0, CreationRessource('\2', "Import", "IC")), 0);
  const auto partition = [&](const std::string& nom) {
    return LireInt32(Accepter(0x80120100, 0, Texte(nom, 30) + std::string(1, '\0') + Entier(classe)), 0);
  };
  const auto partie = [&](const std::string& nom, int32_t dans) {
    std::string c = CreationRessource('\3', nom, "");
    c.replace(80, 4, Entier(dans));
    c[88] = 0;
    return LireInt32(Accepter(0x80110100, 0, c), 0);
  };
  const int32_t g1 = partie("G1", partition("Groupes")), d1 = partie("D1", partition("Demi"));
  Accepter(0x802F0101, 0, Entier(g1) + Entier(d1) + std::string(4, '\0'));
  Accepter(0x802F0302, 0, Entier(g1) + Entier(d1) + std::string(4, '\0'));

  // A curriculum and a module with their codes, the module put in the curriculum, and two hours of
  // the subject in a new typology (structure 1) brought to the curriculum.
  const int32_t cursus = LireInt32(Accepter(0x80100100, 0, Texte("C1", 30) + Texte("CC1", 20)), 0);
  const int32_t module = LireInt32(Accepter(0x80340101, 0, Texte("M1", 30) + Texte("CM1", 20)), 0);
  EXPECT_EQ(Accepter(0x80350100, 0, Entier(cursus) + Entier(module)).size(), 4u);
  std::string typologie(32, '\0');
  typologie.replace(8, 14, Texte("Atelier", 13));
  typologie[24] = 2;
  typologie[28] = 1;
  const int32_t atelier = LireInt32(Accepter(0x800D0100, 0, typologie), 0);
  EXPECT_EQ(Accepter(0x80160100, 0, Entier(200) + Entier(matiere) + Entier(atelier) + Entier(cursus) + std::string(4, '\0')).size(),
            4u);

  ressource[180] = 5;
  Refuser(0x80110200, enseignant, ressource);
}

}  // namespace

// The check of the base runs on the server for a client without the exclusive use: once repaired,
// the base checks clean (answer 0, nothing sent); a protected course without owner is a fault the
// check finds without changing anything, and the repair mends it, tells every client and names it.
TEST_F(CommandesServeur, TheCheckOfTheBaseRunsOnTheServer) {
  const auto verifier = [this](uint8_t mode, bool avecCours) {
    return Envoyer(0x80260000, 0, std::string{static_cast<char>(mode), static_cast<char>(avecCours ? 1 : 0)});
  };
  verifier(0, false);
  Echange e = verifier(1, false);
  EXPECT_FALSE(e.Accepte) << "no fault left";
  EXPECT_TRUE(e.Ordres.empty());

  Accepter(0x80190209, kCours, std::string("\2\0\0\0\0", 5));
  e = verifier(1, false);
  EXPECT_TRUE(e.Accepte) << "the ownerless protection found";
  EXPECT_TRUE(e.Ordres.empty()) << "a check changes nothing";

  e = verifier(0, true);
  EXPECT_TRUE(e.Accepte);
  EXPECT_EQ(e.Reponse, Selection({kCours}));
  EXPECT_FALSE(Operations(e.Ordres, kCours).empty()) << "the repair goes to every client";
  EXPECT_FALSE(verifier(1, false).Accepte) << "clean after the repair";

  Refuser(0x80260000, 0, std::string("\7\0", 2));
}
