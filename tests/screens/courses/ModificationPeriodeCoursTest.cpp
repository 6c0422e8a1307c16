// The period and resource changes of a list of courses as they travel to the data server: the bytes
// of the three commands, the answer read back into the record and the lists, and answers that do
// not hold together taken as refusals. The server is a recording fake that answers what each test
// scripts. Without a server (exclusive use) the changes are applied to the tables here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/BrancherActionsCours.h"
#include "screens/courses/BrancherCours.h"
#include "screens/courses/ModificationPeriodeCours.h"
#include "screens/courses/ModificationPeriodeLocale.h"
#include "courses/RelationsCours.h"
#include "courses/FractionsCours.h"
#include "data/tables/RelationsRessources.h"
#include "tests/courses/DroitsTousAccordes.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::test {

using namespace velcor::ecrans;

namespace {

struct CommandePeriodeRecue {
  uint32_t commande;
  int32_t parametre;
  std::vector<uint8_t> payload;
};

void Int32Periode(std::vector<uint8_t>& v, int32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * i)));
}
// A length-prefixed id list.
void AjouterListe(std::vector<uint8_t>& v, const std::vector<int32_t>& ids) {
  Int32Periode(v, 4 + 4 * static_cast<int32_t>(ids.size()));
  Int32Periode(v, static_cast<int32_t>(ids.size()));
  for (int32_t id : ids) Int32Periode(v, id);
}

}  // namespace

class ModificationPeriode_ : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InstallerServicesCours();
    InstallerActionsCours();
    AccorderDroitsCours();
    modeAcces = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    if (DescriptionSelection == nullptr) {
      DescriptionSelection = AllouerDescriptionCours();
      descriptionPropre = true;
    }
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    matiere = InsererMatiereVisible();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 6;
    };
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    reseau::ModeAccesCourant = modeAcces;
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    if (descriptionPropre) DetruireDescriptionCours(DescriptionSelection);
    RetirerActionsCours();
    RetirerServicesCours();
    AvecBasePlacement::TearDown();
  }
  uint32_t Cours() {
    TypeCours c = CoursSimple(kEtatPlace, 3u, matiere, ident);
    return InsererCoursEtLiens(c, {prof}, ident);
  }
  int32_t Id(uint32_t c) { return XiAllerA(TableCours, c) ? TableCours->Identifiant : 0; }
  // A server that records each command and answers `reponse` (cut to the room given) with `resultat`.
  void Serveur(uint8_t resultat = 1) {
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this, resultat](uint32_t commande, int32_t parametre, int32_t taille,
                                                      const void* payload, bool, void* r, int32_t capacite) {
      const auto* p = static_cast<const uint8_t*>(payload);
      recues.push_back({commande, parametre, std::vector<uint8_t>(p, p + taille)});
      std::memset(r, 0, static_cast<size_t>(capacite));
      std::memcpy(r, reponse.data(), std::min<size_t>(reponse.size(), static_cast<size_t>(capacite)));
      return resultat;
    };
  }

  uint32_t matiere = 0, prof = 0;
  int32_t ident = 0;
  bool descriptionPropre = false;
  uint8_t modeAcces = 0;
  std::vector<std::string> messages;
  std::vector<CommandePeriodeRecue> recues;
  std::vector<uint8_t> reponse;
};

// The request's bytes, field by field, and the server's answer read back: the record as it returns
// and the courses it moved to the refused list.
TEST_F(ModificationPeriode_, PeriodChangeTravelsAndItsAnswerIsReadBack) {
  const uint32_t a = Cours(), b = Cours();
  ModificationPeriode m;
  m.AjoutPlacees = S("[3]");
  m.RetraitDomaine = S("[52]");
  m.Remplacer = true;
  m.NombreSemaines = 6;
  m.Retirer = true;
  m.EtatsVerrouillesModifiables = 0x22;
  m.FeriesAutorises = true;
  m.Place = 10;
  std::vector<uint8_t> record = {0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0x10,  // add, remove week set
                                 8, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0,     // add, remove placed
                                 1, 0, 0, 0,  6, 0, 0, 0,  1, 0x22, 1, 0,  10, 0, 0, 0};
  ASSERT_EQ(record.size(), 44u);
  // The server answers the record with 5 weeks, course a changed and b refused.
  reponse = record;
  reponse[32] = 5;
  AjouterListe(reponse, {Id(a)});
  AjouterListe(reponse, {Id(b)});
  Serveur();
  TListeCours liste{a, b}, refuses;
  EXPECT_TRUE(ModifierPeriodeListe(m, liste, refuses, false));
  ASSERT_EQ(recues.size(), 1u);
  EXPECT_EQ(recues[0].commande, 0x801C0200u);
  EXPECT_EQ(recues[0].parametre, 0);
  std::vector<uint8_t> attendu = record;
  AjouterListe(attendu, {Id(a), Id(b)});
  AjouterListe(attendu, {});
  EXPECT_EQ(recues[0].payload, attendu);
  EXPECT_EQ(liste.Valeurs(), (std::vector<uint32_t>{a}));
  EXPECT_EQ(refuses.Valeurs(), (std::vector<uint32_t>{b}));
  EXPECT_EQ(m.NombreSemaines, 5);
  EXPECT_TRUE(m.Remplacer);
  EXPECT_EQ(m.Place, 10);
}

// A record that asks for nothing changes nothing and sends nothing.
TEST_F(ModificationPeriode_, AnEmptyPeriodRecordSendsNothing) {
  const uint32_t a = Cours();
  Serveur();
  ModificationPeriode m;
  m.NombreSemaines = -1;
  TListeCours liste{a}, refuses;
  EXPECT_TRUE(ModifierPeriodeListe(m, liste, refuses, true));
  EXPECT_TRUE(recues.empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(liste.Valeurs(), (std::vector<uint32_t>{a}));
}

// An answer whose list lengths run past it or disagree with their id counts is a refusal, as is the
// server's own refusal: every course sent ends refused and the record stays as sent.
TEST_F(ModificationPeriode_, AMalformedAnswerIsARefusal) {
  const uint32_t a = Cours(), b = Cours();
  std::vector<uint8_t> record(44, 0);
  record[14] = 8;
  record[40] = 10;
  struct Cas {
    const char* nom;
    std::function<void(std::vector<uint8_t>&)> corrompre;
    uint8_t resultat;
  };
  const Cas cas[] = {
      {"well formed but refused", [](std::vector<uint8_t>&) {}, 0},
      {"first length past the answer", [](std::vector<uint8_t>& r) { r[44] = 0xF0; r[45] = 0xFF; }, 1},
      {"negative first length", [](std::vector<uint8_t>& r) { r[47] = 0x80; }, 1},
      {"first length longer than its count", [](std::vector<uint8_t>& r) { r[44] = 12; }, 1},
      {"count larger than its length", [](std::vector<uint8_t>& r) { r[48] = 3; }, 1},
      {"second length past the answer", [](std::vector<uint8_t>& r) { r[56] = 0xFF; r[57] = 0xFF; r[58] = 0xFF; }, 1},
      {"second count negative", [](std::vector<uint8_t>& r) { r[63] = 0xFF; }, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    reponse = record;
    reponse[32] = 9;  // a record the server changed: not to be believed
    AjouterListe(reponse, {Id(a)});
    AjouterListe(reponse, {Id(b)});
    c.corrompre(reponse);
    Serveur(c.resultat);
    ModificationPeriode m;
    m.AjoutPlacees = S("[3]");
    m.Place = 10;
    TListeCours liste{a, b}, refuses;
    EXPECT_FALSE(ModifierPeriodeListe(m, liste, refuses, false));
    EXPECT_TRUE(liste.Vide());
    EXPECT_EQ(refuses.Valeurs(), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(m.NombreSemaines, 0);
  }
}

// The resource commands carry the resource's id and the 24-byte record; the count comes back from
// the server, and a list change with nothing treated answers false.
TEST_F(ModificationPeriode_, ResourceChangesTravelWithTheResourceId) {
  const uint32_t a = Cours(), b = Cours();
  ModificationRessource m;
  m.SemainesAjout = S("[1..2]");
  m.SemainesRetrait = S("[9]");
  m.AjouterSiAbsente = true;
  m.GarderLibres = true;
  const std::vector<uint8_t> record = {6, 0, 0, 0, 0, 0, 0,  0, 2, 0, 0, 0, 0, 0,  1, 1, 0, 0, 0, 0,  0, 0, 0, 0};
  reponse = record;
  reponse[20] = 2;
  AjouterListe(reponse, {Id(a), Id(b)});
  AjouterListe(reponse, {});
  Serveur();
  TListeCours liste{a, b}, refuses;
  EXPECT_TRUE(ModifierRessourceListe(prof, m, liste, refuses, false));
  EXPECT_EQ(m.NombreTraites, 2);
  ASSERT_EQ(recues.size(), 1u);
  EXPECT_EQ(recues[0].commande, 0x801C0201u);
  EXPECT_EQ(recues[0].parametre, 560);
  std::vector<uint8_t> attendu = record;
  AjouterListe(attendu, {Id(a), Id(b)});
  AjouterListe(attendu, {});
  EXPECT_EQ(recues[0].payload, attendu);

  // The current course: the list holds it alone; the server treats none of it.
  recues.clear();
  reponse = record;
  AjouterListe(reponse, {});
  AjouterListe(reponse, {Id(b)});
  Serveur();
  ASSERT_TRUE(XiAllerA(TableCours, b));
  m.NombreTraites = 0;
  m.SansControleDerniere = true;
  EXPECT_FALSE(ModifierRessourceCoursCourant(prof, m, false));
  ASSERT_EQ(recues.size(), 1u);
  EXPECT_EQ(recues[0].commande, 0x801C0202u);
  EXPECT_EQ(recues[0].parametre, 560);
  attendu = record;
  attendu[16] = 1;
  AjouterListe(attendu, {Id(b)});
  AjouterListe(attendu, {});
  EXPECT_EQ(recues[0].payload, attendu);
  EXPECT_EQ(m.NombreTraites, 0);
}

// ---- Applied here, in exclusive use --------------------------------------------------------------

namespace {

TypeCours LireCoursTest(uint32_t c) {
  EXPECT_TRUE(XiAllerA(TableCours, c));
  return *TableCours;
}

// The presence weeks of each relation of the course with the resource, by rank.
std::vector<TypeDomaineHebdomadaire> Presences(uint32_t cours, uint32_t ressource) {
  std::vector<TypeDomaineHebdomadaire> v;
  for (uint32_t l : ListerRelationsRessourceCours(cours, ressource))
    if (XiAllerA(TableRelationsCours, l)) v.push_back(TableRelationsCours->Semaines);
  return v;
}

std::string Texte(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d); }

}  // namespace

// The dry run on one course answers 0 to 3, cuts the record to what would change, and never touches
// the course; without `garder` the record comes back as it was.
TEST_F(ModificationPeriode_, TheDryRunAnswersAndLeavesTheCourseWhole) {
  const uint32_t fixe = Cours();
  TypeCours m = CoursSimple(kEtatPlace, 3u, matiere, ident);
  m.Mobile = 1;
  m.NombreSemaines = 2;
  m.SemainesPlacees = S("[1..2]");
  const uint32_t mobile = InsererCoursEtLiens(m, {prof}, ident);
  TypeCours v = CoursSimple(kEtatVerrouille, 3u, matiere, ident);
  const uint32_t verrouille = InsererCoursEtLiens(v, {prof}, ident);
  struct Cas {
    const char* nom;
    uint32_t cours;
    std::function<void(ModificationPeriode&)> remplir;
    uint8_t attendu;
    const char* coupees;  // the weeks to remove from (or add to) the placed weeks left in the record
  };
  const Cas cas[] = {
      {"nothing asked", fixe, [](ModificationPeriode&) {}, 1, "[]"},
      {"remove a placed week", fixe, [](ModificationPeriode& p) { p.RetraitPlacees = S("[2, 9]"); }, 0, "[2]"},
      {"remove weeks it does not have", fixe, [](ModificationPeriode& p) { p.RetraitPlacees = S("[9]"); }, 2, ""},
      {"remove every placed week", fixe, [](ModificationPeriode& p) { p.RetraitPlacees = S("[1..4]"); }, 3, ""},
      {"add placed weeks", fixe, [](ModificationPeriode& p) { p.AjoutPlacees = S("[3..6]"); }, 0, "[5..6]"},
      {"add weeks already placed", fixe, [](ModificationPeriode& p) { p.AjoutPlacees = S("[1]"); }, 2, ""},
      {"week set of a fixed course", fixe, [](ModificationPeriode& p) { p.AjoutDomaine = S("[8]"); }, 2, ""},
      {"more weeks than its week set", mobile, [](ModificationPeriode& p) { p.NombreSemaines = 5; }, 3, ""},
      {"fewer weeks", mobile, [](ModificationPeriode& p) { p.NombreSemaines = 1; }, 0, ""},
      {"its whole week set removed", mobile, [](ModificationPeriode& p) { p.RetraitDomaine = S("[1..4]"); }, 3, ""},
      {"week set leaving too few weeks", mobile, [](ModificationPeriode& p) { p.RetraitDomaine = S("[1..3]"); }, 3,
       ""},
      {"week set widened", mobile, [](ModificationPeriode& p) { p.AjoutDomaine = S("[4..6]"); }, 0, ""},
      {"more placed weeks than its week set", mobile,
       [](ModificationPeriode& p) { p.AjoutPlacees = S("[5..7]"); }, 3, ""},
      {"locked", verrouille, [](ModificationPeriode& p) { p.RetraitPlacees = S("[2]"); }, 2, ""},
      {"locked, its state allowed", verrouille,
       [](ModificationPeriode& p) { p.RetraitPlacees = S("[2]"); p.EtatsVerrouillesModifiables = 0x22; }, 0, "[2]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TypeCours avant = LireCoursTest(c.cours);
    const std::vector<TypeDomaineHebdomadaire> presences = Presences(c.cours, prof);
    ModificationPeriode p;
    c.remplir(p);
    const ModificationPeriode donne = p;
    ASSERT_TRUE(XiAllerA(TableCours, c.cours));
    EXPECT_EQ(TesterModificationPeriode(p, false), c.attendu);
    EXPECT_EQ(Texte(p.RetraitPlacees), Texte(donne.RetraitPlacees));
    EXPECT_EQ(Texte(p.AjoutPlacees), Texte(donne.AjoutPlacees));
    if (c.attendu == 0 && *c.coupees != 0) {
      EXPECT_EQ(TesterModificationPeriode(p, true), 0);
      EXPECT_EQ(Texte(p.RetraitPlacees | p.AjoutPlacees), Texte(S(c.coupees)));
    }
    EXPECT_EQ(XiNumeroCourant(TableCours), c.cours);
    const TypeCours apres = LireCoursTest(c.cours);
    EXPECT_EQ(std::memcmp(&avant, &apres, sizeof avant), 0);
    EXPECT_EQ(Presences(c.cours, prof), presences);
  }
}

// A placed course gains placed weeks: taken off its place, it goes back on its place on the weeks it
// had and the added ones, and its teacher follows; weeks removed with the withdraw flag leave the
// teacher too. A list answers whether any course changed, the refused ones listed apart.
TEST_F(ModificationPeriode_, APlacedCourseIsPlacedAgainOnItsNewWeeks) {
  const uint32_t a = Cours();
  TypeCours v = CoursSimple(kEtatVerrouille, 5u, matiere, ident);
  const uint32_t verrouille = InsererCoursEtLiens(v, {prof}, ident);
  ModificationPeriode p;
  p.AjoutPlacees = S("[5..6]");
  p.Place = static_cast<int32_t>(NombrePlacesSemaine());
  TListeCours liste{a, verrouille}, refuses;
  EXPECT_TRUE(ModifierPeriodeListe(p, liste, refuses, false));
  EXPECT_EQ(liste.Valeurs(), (std::vector<uint32_t>{a}));
  EXPECT_EQ(refuses.Valeurs(), (std::vector<uint32_t>{verrouille}));
  TypeCours c = LireCoursTest(a);
  EXPECT_EQ(c.Etat, kEtatPlace);
  EXPECT_EQ(c.Place, 3u);
  EXPECT_EQ(Texte(c.SemainesPlacees), "[1..6]");
  EXPECT_EQ(c.NombreSemaines, 6u);
  EXPECT_EQ(Presences(a, prof), (std::vector<TypeDomaineHebdomadaire>{S("[1..6]")}));
  EXPECT_EQ(Texte(LireCoursTest(verrouille).SemainesPlacees), "[1..4]");

  ModificationPeriode q;
  q.RetraitPlacees = S("[2]");
  q.Retirer = true;
  TListeCours l2{a}, r2;
  EXPECT_TRUE(ModifierPeriodeListe(q, l2, r2, false));
  c = LireCoursTest(a);
  EXPECT_EQ(Texte(c.SemainesPlacees), "[1,3..6]");
  EXPECT_EQ(c.NombreSemaines, 5u);
  EXPECT_EQ(Presences(a, prof), (std::vector<TypeDomaineHebdomadaire>{S("[1,3..6]")}));

  // Nothing changed at all: false.
  TListeCours l3{verrouille}, r3;
  EXPECT_FALSE(ModifierPeriodeListe(q, l3, r3, false));
  EXPECT_EQ(r3.Valeurs(), (std::vector<uint32_t>{verrouille}));
}

// With the replace flag the course keeps none of its placed weeks: it is placed on the added weeks
// that are free at its place, a week blocked there (the teacher's unavailability) left out; the weeks
// not placed stay with the course, which is split between them.
TEST_F(ModificationPeriode_, ReplacingPlacesOnlyOnTheFreeAddedWeeks) {
  const uint32_t a = Cours();
  InsererIndisponibilite(true, prof, 1, 3, 3, "[7]");
  ModificationPeriode p;
  p.AjoutPlacees = S("[6..8]");
  p.Remplacer = true;
  p.Place = static_cast<int32_t>(NombrePlacesSemaine());
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_TRUE(ModifierPeriodeCoursCourant(p));
  const TypeCours c = LireCoursTest(a);
  EXPECT_EQ(c.Genre, kGenreCoursEntier);
  EXPECT_EQ(Texte(c.DomaineSemaines), "[1..4,6..8]");
  std::vector<std::string> fractions;
  for (uint32_t f : FractionsDuCours(a)) {
    const TypeCours x = LireCoursTest(f);
    fractions.push_back(std::to_string(x.Etat) + "@" + std::to_string(x.Place) + Texte(x.SemainesPlacees));
  }
  std::sort(fractions.begin(), fractions.end());
  EXPECT_EQ(fractions, (std::vector<std::string>{"2@3[6,8]", "3@50[1..4,7]"}));
}

// Withdrawing weeks from a class takes them from the course's grouping linked to it; a relation left
// without weeks is deleted on a simple course.
TEST_F(ModificationPeriode_, WithdrawnWeeksLeaveTheLinkedGroupingAndEmptyRelationsGo) {
  const uint32_t classe = InsererRessource(kGenreClasse, "C", 2, 600);
  const uint32_t groupe = InsererRessource(kGenreGroupe, "G", 3, 640);
  TypeRelationRessources& rr = *TableRelationsRessources;
  rr = TypeRelationRessources{};
  rr.Ident = 7000;
  rr.GenrePremiere = kGenreGroupe;
  rr.Premiere = groupe;
  rr.GenreSeconde = kGenreClasse;
  rr.Seconde = classe;
  ASSERT_TRUE(XiInserer(TableRelationsRessources));
  ASSERT_TRUE(RessourcesLiees(groupe, classe));
  TypeCours m = CoursSimple(kEtatPlace, 3u, matiere, ident);
  const uint32_t a = InsererCoursEtLiens(m, {prof, classe, groupe}, ident);
  // The teacher alone is on week 4 only.
  for (uint32_t l : ListerRelationsRessourceCours(a, prof))
    if (XiAllerA(TableRelationsCours, l)) {
      TableRelationsCours->Semaines = S("[4]");
      ASSERT_TRUE(XiModifier(TableRelationsCours));
    }
  ASSERT_TRUE(XiAllerA(TableCours, a));
  ASSERT_TRUE(XiAllerA(TableRelationsCours, ListerRelationsRessourceCours(a, classe).front()));
  ModificationPeriode p;
  p.RetraitPlacees = S("[4]");
  p.Retirer = true;
  ASSERT_TRUE(XiAllerA(TableCours, a));
  AjusterPresenceRelation(ListerRelationsRessourceCours(a, classe).front(), p);
  EXPECT_EQ(Presences(a, classe), (std::vector<TypeDomaineHebdomadaire>{S("[1..3]")}));
  EXPECT_EQ(Presences(a, groupe), (std::vector<TypeDomaineHebdomadaire>{S("[1..3]")}));
  ASSERT_TRUE(XiAllerA(TableCours, a));
  AjusterPresenceRelation(ListerRelationsRessourceCours(a, prof).front(), p);
  EXPECT_TRUE(Presences(a, prof).empty());
}

// A fraction's new number of weeks must fit, with its sisters' numbers, in the whole course's weeks;
// a mobile fraction placing weeks takes them out of its sister's week set.
TEST_F(ModificationPeriode_, AFractionCountsItsSistersWeeks) {
  TypeCours e = CoursSimple(kEtatAPlacer, 3u, matiere, ident);
  e.Genre = kGenreCoursEntier;
  e.Mobile = 1;
  e.DomaineSemaines = S("[1..6]");
  e.NombreSemaines = 4;
  const uint32_t entier = InsererCoursEtLiens(e, {}, ident);
  TypeCours f = CoursSimple(kEtatPlace, 3u, matiere, ident);
  f.Genre = kGenreFraction;
  f.Mobile = 1;
  f.DomaineSemaines = S("[1..6]");
  f.SemainesPlacees = S("[1..2]");
  f.NombreSemaines = 2;
  const uint32_t f1 = InsererCoursEtLiens(f, {prof}, ident);
  TypeCours g = CoursSimple(kEtatAPlacer, 3u, matiere, ident);
  g.Genre = kGenreFraction;
  g.Mobile = 1;
  g.DomaineSemaines = S("[3..6]");
  g.NombreSemaines = 2;
  const uint32_t f2 = InsererCoursEtLiens(g, {prof}, ident);
  for (uint32_t x : {f1, f2}) {
    ASSERT_TRUE(XiAllerA(TableCours, entier));
    ASSERT_TRUE(LierFractionAuCoursEntier(entier, x));
  }
  ASSERT_TRUE(XiAllerA(TableCours, f2));
  ModificationPeriode p;
  p.NombreSemaines = 5;
  EXPECT_EQ(TesterModificationPeriode(p, false), 3);  // 5 + 2 > 6 weeks
  p.NombreSemaines = 4;
  EXPECT_EQ(TesterModificationPeriode(p, false), 0);

  // The first fraction places week 3 too: its sister loses it.
  ModificationPeriode q;
  q.AjoutPlacees = S("[3]");
  q.Place = static_cast<int32_t>(NombrePlacesSemaine());
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_TRUE(ModifierPeriodeCoursCourant(q));
  EXPECT_FALSE(LireCoursTest(f2).DomaineSemaines.Contient(3));
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_TRUE(TableCours->SemainesPlacees.Contient(3));
}

// The forecast for an unplaced course without a place: one week 0x01, several 0x02; on a place,
// the placed and blocked sessions, gathered over every fraction of a split course.
TEST_F(ModificationPeriode_, TheForecastOfAddedWeeks) {
  TypeCours n = CoursSimple(kEtatAPlacer, 3u, matiere, ident);
  const uint32_t a = InsererCoursEtLiens(n, {prof}, ident);
  const int32_t sansPlace = static_cast<int32_t>(NombrePlacesSemaine());
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_EQ(ConsequencesAjoutSemaines(sansPlace, S("[5]"), false), 0x01);
  EXPECT_EQ(ConsequencesAjoutSemaines(sansPlace, S("[5..6]"), false), 0x02);
  const uint32_t b = Cours();
  InsererIndisponibilite(true, prof, 1, 3, 3, "[6]");
  ASSERT_TRUE(XiAllerA(TableCours, b));
  EXPECT_EQ(ConsequencesAjoutSemaines(3, S("[5..7]"), false), 0x01 | 0x08);
}

// A split course's forecast gathers what each fraction would do: the first fraction, whose teacher
// is away on week 6, loses a session there; the second, without a teacher, places them all. The
// answer keeps the first fraction's lost session.
TEST_F(ModificationPeriode_, TheForecastOfASplitCourseGathersEveryFraction) {
  TypeCours e = CoursSimple(kEtatAPlacer, 3u, matiere, ident);
  e.Genre = kGenreCoursEntier;
  const uint32_t entier = InsererCoursEtLiens(e, {}, ident);
  TypeCours f = CoursSimple(kEtatPlace, 3u, matiere, ident);
  f.Genre = kGenreFraction;
  const uint32_t f1 = InsererCoursEtLiens(f, {prof}, ident);
  const uint32_t f2 = InsererCoursEtLiens(f, {}, ident);
  for (uint32_t x : {f1, f2}) {
    ASSERT_TRUE(XiAllerA(TableCours, entier));
    ASSERT_TRUE(LierFractionAuCoursEntier(entier, x));
  }
  InsererIndisponibilite(true, prof, 1, 3, 3, "[6]");
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_EQ(ConsequencesAjoutSemaines(3, S("[5..7]"), false), 0x01 | 0x08);
  ASSERT_TRUE(XiAllerA(TableCours, f2));
  EXPECT_EQ(ConsequencesAjoutSemaines(3, S("[5..7]"), false), 0x08);
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_EQ(ConsequencesAjoutSemaines(3, S("[5..7]"), false), 0x01 | 0x08);
}

// A room standing for two rooms is booked at most twice a week: a course already holding both
// bookings gets no third one, and a course with one booking gets its second.
TEST_F(ModificationPeriode_, RoomGroupBookingsStopAtTheirNumberOfRooms) {
  const uint32_t groupe = InsererRessource(kGenreSalle, "S", 4, 800, 2);
  TypeCours m = CoursSimple(kEtatPlace, 3u, matiere, ident);
  const uint32_t a = InsererCoursEtLiens(m, {prof, groupe}, ident);
  ModificationRessource r;
  r.SemainesAjout = S("[1..4]");
  r.AjouterSiAbsente = true;
  r.GarderLibres = true;
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_TRUE(ModifierRessourceCoursCourant(groupe, r, false));
  EXPECT_EQ(Presences(a, groupe), (std::vector<TypeDomaineHebdomadaire>{S("[1..4]"), S("[1..4]")}));
  ASSERT_TRUE(XiAllerA(TableCours, a));
  ModifierRessourceCoursCourant(groupe, r, false);
  EXPECT_EQ(Presences(a, groupe).size(), 2u);
}

// The last resource of a course does not leave it unless the record says so; with keep-free clear a
// week in which the resource is busy refuses the course, with it set the free weeks are added.
TEST_F(ModificationPeriode_, LastResourceAndFreeWeeks) {
  const uint32_t a = Cours();
  ModificationRessource r;
  r.SemainesRetrait = S("[1..4]");
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_FALSE(ModifierRessourceCoursCourant(prof, r, false));
  EXPECT_EQ(Presences(a, prof).size(), 1u);
  r.SansControleDerniere = true;
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_TRUE(ModifierRessourceCoursCourant(prof, r, false));
  EXPECT_EQ(r.NombreTraites, 1);
  EXPECT_TRUE(Presences(a, prof).empty());

  // A second teacher busy at the same place on week 2 through another course.
  const uint32_t autre = InsererRessource(kGenreEnseignant, "Q", 5, 900);
  TypeCours x = CoursSimple(kEtatPlace, 3u, matiere, ident);
  x.DomaineSemaines = x.SemainesPlacees = S("[2]");
  x.NombreSemaines = 1;
  InsererCoursEtLiens(x, {autre}, ident);
  ModificationRessource ajout;
  ajout.SemainesAjout = S("[1..4]");
  ajout.AjouterSiAbsente = true;
  TListeCours liste{a}, refuses;
  EXPECT_FALSE(ModifierRessourceListe(autre, ajout, liste, refuses, false));
  EXPECT_TRUE(Presences(a, autre).empty());
  ajout.GarderLibres = true;
  EXPECT_TRUE(ModifierRessourceListe(autre, ajout, liste, refuses, false));
  EXPECT_EQ(Presences(a, autre), (std::vector<TypeDomaineHebdomadaire>{S("[1, 3..4]")}));
}

}  // namespace velcor::test
