// The period and resource changes of a list of courses as they travel to the data server: the bytes
// of the three commands, the answer read back into the record and the lists, and answers that do
// not hold together taken as refusals. The server is a recording fake that answers what each test
// scripts; without a server every course is refused and stays as it was.

#include <gtest/gtest.h>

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

// Without a server the changes are not applied here: every course is refused and left as it was,
// and the report tells the user that none of them changed.
TEST_F(ModificationPeriode_, WithoutAServerEveryCourseIsRefused) {
  const uint32_t a = Cours();
  const TypeCours avant = [&] { XiAllerA(TableCours, a); return *TableCours; }();
  ModificationPeriode m;
  m.RetraitPlacees = S("[1]");
  TListeCours liste{a}, refuses;
  EXPECT_FALSE(ModifierPeriodeListe(m, liste, refuses, true));
  EXPECT_TRUE(liste.Vide());
  EXPECT_EQ(refuses.Valeurs(), (std::vector<uint32_t>{a}));
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_EQ(TableCours->SemainesPlacees, avant.SemainesPlacees);
  EXPECT_EQ(messages.size(), 1u);
  ModificationRessource r;
  r.SemainesAjout = S("[1]");
  TListeCours l2{a}, r2;
  EXPECT_FALSE(ModifierRessourceListe(prof, r, l2, r2, false));
  EXPECT_EQ(r.NombreTraites, 0);
}

}  // namespace velcor::test
