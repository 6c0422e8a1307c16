// The database stream and the user-information stream: streams written by hand, the renumbering of
// a written base, and truncated or inconsistent streams that load nothing.

#include "data/base/FluxBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsRessources.h"
#include "foundation/NetBases.h"
#include "kernel/Traduction.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

using velcor::test::Hex;

namespace {

std::string Bloc(const std::string& octets) {
  const auto n = static_cast<int32_t>(octets.size());
  return std::string(reinterpret_cast<const char*>(&n), 4) + octets;
}

std::string NomBloc(const std::string& nom) {
  std::string b(kTailleBlocNomBase, '\0');
  b[0] = static_cast<char>(nom.size());
  b.replace(1, nom.size(), nom);
  return b;
}

std::string Section() {
  velcor::platform::TMemoryStream s;
  EcrireGlobalesBase(s);
  return std::string(s.Octets().begin(), s.Octets().end());
}

// A stream whose civilities block is given and whose other tables are empty blocks.
std::string Flux(const std::string& civilites, const std::string& section = Section()) {
  std::string f = NomBloc("Ecole") + Bloc(section);
  for (int32_t e = 0; e < kNombreEmplacements; ++e) f += Bloc(e == kEmplacementCivilites ? civilites : "");
  return f;
}

bool LireFluxBaseTest(const std::string& octets, std::string* message = nullptr) {
  velcor::platform::TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  return LireBaseDepuisFlux(flux, message);
}

std::vector<std::pair<int32_t, std::string>> CivilitesFluxBaseTest() {
  std::vector<std::pair<int32_t, std::string>> v;
  if (TableCivilites == nullptr) return v;
  for (bool b = XiPremier(TableCivilites, 0); b; b = XiSuivant(TableCivilites, 0))
    v.push_back({TableCivilites->Ident, NomCiviliteCourante()});
  return v;
}

const std::string kVide = Hex("FF FF FF FF FF FF");
const std::string kM = Hex("01 4D 00 00 00 00");
const std::string kMme = Hex("03 4D 6D 65 00 00");

class FluxDeLaBase : public ::testing::Test {
 protected:
  void SetUp() override {
    lire_ = LireInfosUtilisateur;
    ecrire_ = EcrireInfosUtilisateur;
    defauts_ = InfosUtilisateurParDefaut;
  }
  void TearDown() override {
    LibererToutesLesTables();
    VersionBaseCourante();
    GeometrieParDefaut();
    InitialiserParametresGlobaux();
    NomFichierBase.clear();
    MessageDlgDonnees = nullptr;
    LireInfosUtilisateur = lire_;
    EcrireInfosUtilisateur = ecrire_;
    InfosUtilisateurParDefaut = defauts_;
  }
  std::function<void(velcor::platform::TStream&)> lire_, ecrire_;
  std::function<void()> defauts_;
};

TEST_F(FluxDeLaBase, RecordsAreTakenAtTheirPlacesAndEmptyPlacesSkipped) {
  ParametresDeLaBase().RacineHTML.clear();
  std::vector<int32_t> progression;
  ProgressionFluxBase = [&](int32_t total, int32_t position) {
    EXPECT_EQ(total, 41);
    progression.push_back(position);
  };
  ASSERT_TRUE(LireFluxBaseTest(Flux(kVide + kM + kVide + kMme)));
  ProgressionFluxBase = nullptr;
  EXPECT_EQ(CivilitesFluxBaseTest(), (std::vector<std::pair<int32_t, std::string>>{{6, "M"}, {18, "Mme"}}));
  EXPECT_EQ(NomFichierBase, "Ecole");
  EXPECT_NE(ParametresDeLaBase().RacineHTML.find("/Velcor/Dossier_HTML/Ecole/index.htm"), std::string::npos)
      << "a blank HTML root is named after the stream's base";
  EXPECT_EQ(progression.size(), 42u);
  EXPECT_EQ(progression.back(), 41);
  EXPECT_EQ(NombreTablesPersistantes(), kNombreEmplacements);
  // Only record 0; one record and 5 stray bytes.
  ASSERT_TRUE(LireFluxBaseTest(Flux(kVide)));
  EXPECT_TRUE(CivilitesFluxBaseTest().empty());
  ASSERT_TRUE(LireFluxBaseTest(Flux(kVide + kM + "abcde")));
  EXPECT_EQ(CivilitesFluxBaseTest(), (std::vector<std::pair<int32_t, std::string>>{{6, "M"}}));
}

// While the base is read, a table already read answers the record read at an id's position (records
// numbered from 1 as read, the empty places skipped), which is how references of later tables find
// their records; nothing once the reading ends, for an id between positions, or for a table whose
// unique index dropped a record (its numbers moved).
TEST_F(FluxDeLaBase, ReferencesFindTheRecordsReadAtTheirPositions) {
  std::vector<std::vector<uint32_t>> vus;
  ProgressionFluxBase = [&](int32_t, int32_t position) {
    const int32_t civilites = NumerosTables[kEmplacementCivilites];
    if (position == kEmplacementCivilites + 1)
      vus.push_back({NumeroLuParIdent(civilites, 6), NumeroLuParIdent(civilites, 12), NumeroLuParIdent(civilites, 18),
                     NumeroLuParIdent(civilites, 7), NumeroLuParIdent(civilites, 24)});
  };
  ASSERT_TRUE(LireFluxBaseTest(Flux(kVide + kM + kVide + kMme)));
  ASSERT_TRUE(LireFluxBaseTest(Flux(kVide + kM + kM + kMme)));
  ProgressionFluxBase = nullptr;
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0], (std::vector<uint32_t>{1, 0, 2, 0, 0}));
  ASSERT_EQ(XiNombre(TableCivilites), 2) << "the second M dropped by the unique name";
  EXPECT_EQ(vus[1], (std::vector<uint32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(NumeroLuParIdent(NumerosTables[kEmplacementCivilites], 6), 0u) << "the reading is over";
}

// A table read whole answers for every id without a search, an absent one included (0, as the
// search finds), so that a reference to a record the stream lacks costs no search either; an id
// between positions, a table not read yet, a table whose numbers moved and a finished reading are
// left to the search.
TEST_F(FluxDeLaBase, ATableReadWholeAnswersForEveryId) {
  using Reponse = std::pair<bool, uint32_t>;
  std::vector<std::vector<Reponse>> vus;
  ProgressionFluxBase = [&](int32_t, int32_t position) {
    if (position != kEmplacementCivilites + 1) return;
    std::vector<Reponse> r;
    for (const auto& [numero, ident] : std::vector<std::pair<int32_t, int32_t>>{
             {NumerosTables[kEmplacementCivilites], 18},
             {NumerosTables[kEmplacementCivilites], 12},
             {NumerosTables[kEmplacementCivilites], 600},
             {NumerosTables[kEmplacementCivilites], 0},
             {NumerosTables[kEmplacementCivilites], -6},
             {NumerosTables[kEmplacementCivilites], 7},
             {NumerosTables[kEmplacementRessources], 560}}) {
      uint32_t lu = 99;
      const bool connu = NumeroLu(numero, ident, lu);
      r.push_back({connu, lu});
    }
    vus.push_back(r);
  };
  ASSERT_TRUE(LireFluxBaseTest(Flux(kVide + kM + kVide + kMme)));
  ASSERT_TRUE(LireFluxBaseTest(Flux(kVide + kM + kM + kMme)));
  ProgressionFluxBase = nullptr;
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0], (std::vector<Reponse>{{true, 2}, {true, 0}, {true, 0}, {true, 0}, {true, 0}, {false, 0}, {false, 0}}));
  EXPECT_EQ(vus[1], (std::vector<Reponse>{{false, 0}, {false, 0}, {false, 0}, {false, 0}, {false, 0}, {false, 0}, {false, 0}}))
      << "the second M dropped by the unique name: the numbers moved";
  uint32_t lu = 0;
  EXPECT_FALSE(NumeroLu(NumerosTables[kEmplacementCivilites], 6, lu)) << "the reading is over";
}

// The lookup a reference by slot makes first (NumeroLuPositionnable) answers as the positions do
// while the table read is there, and leaves the reference to its caller's checks once its variable
// no longer holds it (a table freed meanwhile, whose numbers are no record's), and after the reading.
TEST_F(FluxDeLaBase, ThePositionsAnswerOnlyWhileTheTableIsThere) {
  using Reponse = std::pair<bool, uint32_t>;
  std::vector<Reponse> vus;
  auto lire = [&](int32_t ident) {
    uint32_t lu = 99;
    const bool connu = NumeroLuPositionnable(NumerosTables[kEmplacementCivilites], ident, lu);
    vus.push_back({connu, lu});
  };
  ProgressionFluxBase = [&](int32_t, int32_t position) {
    if (position != kEmplacementCivilites + 1) return;
    lire(18);
    lire(12);
    auto* table = TableCivilites;
    TableCivilites = nullptr;
    lire(18);
    TableCivilites = table;
  };
  ASSERT_TRUE(LireFluxBaseTest(Flux(kVide + kM + kVide + kMme)));
  ProgressionFluxBase = nullptr;
  lire(18);
  EXPECT_EQ(vus, (std::vector<Reponse>{{true, 2}, {true, 0}, {false, 0}, {false, 0}}));
}

TEST_F(FluxDeLaBase, WritingRenumbersRecordsToTheirPositions) {
  ASSERT_TRUE(LireFluxBaseTest(Flux(kVide + kVide + kVide + kM + kVide + kVide + kVide + kMme)));
  EXPECT_EQ(CivilitesFluxBaseTest(), (std::vector<std::pair<int32_t, std::string>>{{18, "M"}, {42, "Mme"}}));
  velcor::platform::TMemoryStream ecrit;
  ASSERT_TRUE(EcrireBaseDansFlux(ecrit));
  const std::string octets(ecrit.Octets().begin(), ecrit.Octets().end());
  // No name block: the section's block first, then the civilities' block.
  const std::string section = Section();
  ASSERT_GT(octets.size(), 4 + section.size());
  EXPECT_EQ(octets.substr(0, 4 + section.size()), Bloc(section));
  EXPECT_EQ(octets.substr(4 + section.size(), 4 + 18), Bloc(kVide + kM + kMme));
  ASSERT_TRUE(LireFluxBaseTest(NomBloc("") + octets));
  EXPECT_EQ(NomFichierBase, "") << "a name of length 0";
  EXPECT_EQ(CivilitesFluxBaseTest(), (std::vector<std::pair<int32_t, std::string>>{{6, "M"}, {12, "Mme"}}));
}

TEST_F(FluxDeLaBase, TheBaseNameIsANameNeverAPath) {
  // Only the file-name part of the server's name is kept, whatever its folders.
  const struct {
    const char* recu;
    const char* garde;
  } kNoms[] = {{"../../../../elsewhere/Evasion.SMP", "Evasion.SMP"},
               {"D:\\Bases\\Lycee Nord.SMP", "Lycee Nord.SMP"},
               {"C:Lycee.SMP", "Lycee.SMP"},
               {"/var/bases/Ecole", "Ecole"}};
  for (const auto& n : kNoms) {
    NomFichierBase = "avant";
    ASSERT_TRUE(LireFluxBaseTest(NomBloc(n.recu) + Flux(kVide).substr(kTailleBlocNomBase))) << n.recu;
    EXPECT_EQ(NomFichierBase, n.garde) << n.recu;
  }
  // A name that stays a path or holds a control character: nothing is loaded.
  MessageDlgDonnees = [](const std::string&, uint8_t, uint8_t) { return 0; };
  for (const std::string& nom : {std::string("Bases/.."), std::string("Ecole\\."), std::string("Eco\nle.SMP"), std::string("Ecole\x7F"),
                                std::string("a\0b", 3)}) {
    std::string message;
    EXPECT_FALSE(LireFluxBaseTest(NomBloc(nom) + Flux(kVide + kM).substr(kTailleBlocNomBase), &message)) << nom;
    EXPECT_EQ(message, TraduireCle("SupConstFluxBaseIllisible"));
    EXPECT_TRUE(CivilitesFluxBaseTest().empty());
  }
}

TEST_F(FluxDeLaBase, TruncatedStreamAtEveryBlockBoundaryLoadsNothing) {
  const std::string complet = Flux(kVide + kM);
  // Every block's end (and the name block's), and a cut inside the size of each block.
  std::vector<size_t> coupes{0, 100, kTailleBlocNomBase};
  size_t position = kTailleBlocNomBase;
  for (int32_t b = 0; b < 1 + kNombreEmplacements; ++b) {
    int32_t taille = 0;
    std::memcpy(&taille, complet.data() + position, 4);
    coupes.push_back(position + 2);
    if (taille > 0) coupes.push_back(position + 4 + static_cast<size_t>(taille) - 1);
    position += 4 + static_cast<size_t>(taille);
    if (position < complet.size()) coupes.push_back(position);
  }
  ASSERT_EQ(position, complet.size());
  int32_t messages = 0;
  MessageDlgDonnees = [&](const std::string& texte, uint8_t, uint8_t) {
    EXPECT_FALSE(texte.empty());
    ++messages;
    return 0;
  };
  for (size_t coupe : coupes) {
    ASSERT_TRUE(LireFluxBaseTest(complet));
    std::string message;
    EXPECT_FALSE(LireFluxBaseTest(complet.substr(0, coupe), &message)) << coupe;
    EXPECT_EQ(message, "Le flux de la base re\xE7u est tronqu\xE9 ou incoh\xE9rent : la base n'est pas charg\xE9" "e.");
    EXPECT_EQ(NombreTablesPersistantes(), 0) << coupe;
    EXPECT_EQ(TableCivilites, nullptr) << "nothing loaded half-way";
    velcor::platform::TMemoryStream ecrit;
    EXPECT_FALSE(EcrireBaseDansFlux(ecrit)) << "a failed load is never written back";
    EXPECT_EQ(ecrit.Size(), 0);
  }
  EXPECT_EQ(messages, static_cast<int32_t>(coupes.size()));
  // A block size larger than what follows, and a negative one.
  std::string incoherent = complet;
  const int32_t enorme = 0x7FFFFFFF;
  std::memcpy(incoherent.data() + kTailleBlocNomBase, &enorme, 4);
  EXPECT_FALSE(LireFluxBaseTest(incoherent));
  const int32_t negatif = -4;
  std::memcpy(incoherent.data() + kTailleBlocNomBase, &negatif, 4);
  EXPECT_FALSE(LireFluxBaseTest(incoherent));
}

TEST_F(FluxDeLaBase, SectionEndingEarlyOrUnusableGridIsRefused) {
  std::string section = Section();
  EXPECT_FALSE(LireFluxBaseTest(Flux(kVide + kM, section.substr(0, 100))));
  EXPECT_EQ(TableCivilites, nullptr);
  section[10] = 0;  // hours per day
  section[11] = 0;
  std::string message;
  EXPECT_FALSE(LireFluxBaseTest(Flux(kVide + kM, section), &message));
  EXPECT_NE(message.find("grille"), std::string::npos) << message;
  EXPECT_EQ(NombreTablesPersistantes(), 0);
  EXPECT_EQ(Geometrie.HeuresParJour, 10) << "the defaults, not the refused grid";
}

TEST_F(FluxDeLaBase, UserInformationStream) {
  int32_t defauts = 0;
  std::string lu;
  InfosUtilisateurParDefaut = [&] { ++defauts; };
  LireInfosUtilisateur = [&](velcor::platform::TStream& flux) {
    lu.resize(static_cast<size_t>(flux.Size()));
    flux.ReadBuffer(lu.data(), flux.Size());
  };
  EcrireInfosUtilisateur = [](velcor::platform::TStream& flux) { flux.WriteBuffer("abc", 3); };
  auto lire = [](const std::string& octets) {
    velcor::platform::TMemoryStream flux;
    flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
    flux.SetPosition(0);
    return LireInfosUtilisateurDepuisFlux(flux);
  };
  EXPECT_TRUE(lire(Hex("00 00 00 00")));
  EXPECT_EQ(defauts, 1) << "an empty block gives the defaults";
  EXPECT_TRUE(lire(Hex("02 00 00 00 41 42")));
  EXPECT_EQ(lu, "AB");
  EXPECT_FALSE(lire(Hex("05 00 00 00 41 42")));
  EXPECT_EQ(defauts, 2);
  velcor::platform::TMemoryStream ecrit;
  EXPECT_TRUE(EcrireInfosUtilisateurDansFlux(ecrit));
  EXPECT_EQ(std::string(ecrit.Octets().begin(), ecrit.Octets().end()), Hex("03 00 00 00 61 62 63"));
}

}  // namespace

namespace {

// A record of `taille` zero bytes with an int32 at offset 0 and a short text at `decalageNom`.
std::string EnregistrementFluxBaseTest(int32_t taille, int32_t valeur, int32_t decalageNom, const std::string& nom) {
  std::string r(static_cast<size_t>(taille), '\0');
  std::memcpy(r.data(), &valeur, 4);
  r[static_cast<size_t>(decalageNom)] = static_cast<char>(nom.size());
  r.replace(static_cast<size_t>(decalageNom) + 1, nom.size(), nom);
  return r;
}

}  // namespace

// A base read then written gives back the bytes it was read from: resources of every kind, relations
// between them (each resource to itself and to others), students and courses, every record at its
// place so that the writing gives each the id it was read with, and every other table empty (its
// record 0 only). The general section is written as the base now holds it (its HTML root named after
// the base), and that written stream read and written again is the same to the byte.
TEST_F(FluxDeLaBase, ABaseReadThenWrittenGivesBackItsBytes) {
  // Students enough for their pages to be taken in one large block as they are read, and for their
  // block to be written in several pieces.
  constexpr int32_t kRessources = 90, kEleves = 4100, kCours = 50;
  std::string flux = NomBloc("Ecole") + Bloc(Section());
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    const int32_t taille = Emplacement(e).TailleStockee;
    std::string b;
    if (e == kEmplacementRessources) {
      b.assign(static_cast<size_t>(taille), '\xFF');
      for (int32_t i = 0; i < kRessources; ++i) {
        std::string r = EnregistrementFluxBaseTest(taille, 0, 81, "R" + std::to_string(i));
        const uint32_t ordre = static_cast<uint32_t>(i + 1);
        std::memcpy(r.data() + 176, &ordre, 4);
        r[180] = static_cast<char>(i % 6);
        b += r;
      }
    } else if (e == kEmplacementRelationsRessources) {
      b.assign(static_cast<size_t>(taille), '\xFF');
      for (int32_t k = 0; k < 3; ++k)
        for (int32_t i = 0; i < kRessources; ++i) {
          const int32_t a = (i + 1) * Emplacement(kEmplacementRessources).TailleStockee;
          const int32_t c = ((i + k * 37) % kRessources + 1) * Emplacement(kEmplacementRessources).TailleStockee;
          std::string r(static_cast<size_t>(taille), '\0');
          std::memcpy(r.data(), &a, 4);
          std::memcpy(r.data() + 4, &c, 4);
          r[8] = static_cast<char>((i + k) % 3);
          b += r;
        }
    } else if (e == kEmplacementEleves) {
      b.assign(static_cast<size_t>(taille), '\xFF');
      for (int32_t i = 0; i < kEleves; ++i) b += EnregistrementFluxBaseTest(taille, i + 1, 85, "E" + std::to_string(i));
    } else if (e == kEmplacementCours) {
      b.assign(static_cast<size_t>(taille), '\xFF');
      for (int32_t i = 0; i < kCours; ++i) {
        std::string r(static_cast<size_t>(taille), '\0');
        const int32_t valeur = i + 1;
        std::memcpy(r.data(), &valeur, 4);
        b += r;
      }
    } else {
      b.assign(static_cast<size_t>(taille), '\xFF');
    }
    flux += Bloc(b);
  }
  ASSERT_TRUE(LireFluxBaseTest(flux));
  ASSERT_EQ(XiNombre(TableRelationsRessources), 3 * kRessources);
  velcor::platform::TMemoryStream ecrit;
  ASSERT_TRUE(EcrireBaseDansFlux(ecrit));
  const std::string octets(ecrit.Octets().begin(), ecrit.Octets().end());
  const std::string attendu = flux.substr(kTailleBlocNomBase);
  // Block by block, so that a difference names its table; the section's block is the base's own.
  size_t position = 0, positionEcrite = 0;
  for (int32_t b = -1; b < kNombreEmplacements && position + 4 <= attendu.size(); ++b) {
    int32_t taille = 0, tailleEcrite = -1;
    std::memcpy(&taille, attendu.data() + position, 4);
    if (positionEcrite + 4 <= octets.size()) std::memcpy(&tailleEcrite, octets.data() + positionEcrite, 4);
    if (b >= 0) {
      EXPECT_EQ(tailleEcrite, taille) << "block " << b;
      if (tailleEcrite == taille)
        EXPECT_TRUE(octets.compare(positionEcrite, 4 + static_cast<size_t>(taille), attendu, position,
                                   4 + static_cast<size_t>(taille)) == 0)
            << "block " << b;
    }
    position += 4 + static_cast<size_t>(taille);
    positionEcrite += 4 + static_cast<size_t>(std::max(tailleEcrite, 0));
  }
  EXPECT_EQ(position, attendu.size());
  EXPECT_EQ(positionEcrite, octets.size());
  ASSERT_TRUE(LireFluxBaseTest(NomBloc("Ecole") + octets));
  velcor::platform::TMemoryStream encore;
  ASSERT_TRUE(EcrireBaseDansFlux(encore));
  EXPECT_TRUE(std::string(encore.Octets().begin(), encore.Octets().end()) == octets);
}

// A stream in memory gives back each table's bytes once that table is read: when a table's reading
// begins, everything up to the end of the table before is released (the general section and the
// blocks of the tables read), and at the end the whole stream; the bytes passed cannot be read
// again. The students' block spans several large pages, so that the pages really go back.
TEST_F(FluxDeLaBase, AStreamInMemoryIsReleasedTableByTableAsItIsRead) {
  constexpr int32_t kEleves = 9000;
  std::string flux = NomBloc("Ecole") + Bloc(Section());
  std::vector<int64_t> fins;  // the end of each table's block
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    const int32_t taille = Emplacement(e).TailleStockee;
    std::string b(static_cast<size_t>(taille), '\xFF');
    if (e == kEmplacementEleves)
      for (int32_t i = 0; i < kEleves; ++i) b += EnregistrementFluxBaseTest(taille, i + 1, 85, "E" + std::to_string(i));
    flux += Bloc(b);
    fins.push_back(static_cast<int64_t>(flux.size()));
  }
  velcor::platform::TMemoryStream m;
  m.Write(flux.data(), static_cast<int64_t>(flux.size()));
  m.SetPosition(0);
  std::vector<int64_t> marques;
  ProgressionFluxBase = [&](int32_t, int32_t) { marques.push_back(m.MarqueLiberee()); };
  const bool lu = LireBaseDepuisFlux(m);
  ProgressionFluxBase = nullptr;
  ASSERT_TRUE(lu);
  EXPECT_EQ(XiNombre(TableEleves), kEleves);
  ASSERT_EQ(marques.size(), fins.size());
  EXPECT_EQ(marques[0], 0);
  for (size_t e = 1; e < marques.size(); ++e) EXPECT_EQ(marques[e], fins[e - 1]) << "table " << e;
  EXPECT_EQ(m.MarqueLiberee(), static_cast<int64_t>(flux.size()));
  EXPECT_THROW(m.SetPosition(0), velcor::platform::EReadError);
}
