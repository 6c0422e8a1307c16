// The teachers' weekly contributions: stored rows of every size read from hand-written bytes, rows of
// unknown teachers dropped, the default contributions from the status, the spreading of an annual
// service, the right to modify teachers, and the commands sent to the server.

#include "accounting/QuotitesProfesseurs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BaseCalcul.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Statuts.h"
#include "foundation/Xi.h"

namespace {

using velcor::test::Octets;

// Both ends are included: weeks 1 to 2 give the two bits checked in the command payload further
// down.
TypeDomaineHebdomadaire SemainesQuotites(int a, int b) {
  TypeDomaineHebdomadaire d;
  d.Inclure(a, b);
  return d;
}

class QuotitesProfesseurs : public velcor::test::AvecBaseCalcul {
 protected:
  // A stored row: the teacher's id, week w holding w x 100, then `reste` bytes of 0x77.
  static std::vector<uint8_t> Ligne(int32_t professeur, size_t reste = 0) {
    // 212 bytes are a 4-byte teacher id followed by 52 weeks of 4 bytes each.
    std::vector<uint8_t> o(212, 0);
    std::memcpy(o.data(), &professeur, 4);
    for (int32_t w = 1; w <= 52; ++w) {
      const int32_t v = w * 100;
      // The id fills the first four bytes, so week w starts at 4 x w: week 1 at byte 4, week 52 at
      // byte 208, ending exactly at 212.
      std::memcpy(o.data() + 4 * w, &v, 4);
    }
    o.insert(o.end(), reste, 0x77);
    return o;
  }
  static void Lire(const std::vector<std::vector<uint8_t>>& lignes) {
    const DescripteurTablePersistante* d = DescripteurTable(NumeroTableQuotites());
    ASSERT_NE(d, nullptr);
    // The table's data starts with one block of a record's size before the first row; it is filled
    // with 0xFF here, which must not show up as a row.
    std::vector<uint8_t> octets(static_cast<size_t>(d->TailleStockee), 0xFF);
    for (const auto& l : lignes) {
      // The stored size follows the registered base version, so a row built with the wrong `reste`
      // stops here. ASSERT leaves only this helper, and the calling test goes on.
      ASSERT_EQ(l.size(), static_cast<size_t>(d->TailleStockee));
      octets.insert(octets.end(), l.begin(), l.end());
    }
    LireEnregistrementsTable(NumeroTableQuotites(), octets.data(), octets.size());
  }
  // Every table again for the base version, the teachers kept as they were read.
  void Reinscrire(int majeure, int mineure, int release) {
    // The version must be set before the tables are registered, because the stored row size that
    // Lire checks is taken from that registration.
    VersionBase.Majeure = majeure;
    VersionBase.Mineure = mineure;
    VersionBase.Release = release;
    InscrireToutesLesTables();
  }
};

TEST_F(QuotitesProfesseurs, StoredRowsOfEverySizeReadAsTheCurrentLayoutAndOrphansDropped) {
  const uint32_t dupont = CreerEnseignant("DUPONT");
  const uint32_t martin = CreerEnseignant("MARTIN");
  // Records made here get their ids when the base is written.
  std::vector<uint8_t> ressources;
  EcrireEnregistrementsTable(NumeroTableRessources(), ressources);
  const int32_t identDupont = NumeroRessource(dupont);
  const int32_t identMartin = NumeroRessource(martin);
  ASSERT_NE(identDupont, 0);
  struct Cas {
    int majeure, mineure, release;
    size_t reste;
  };
  // The rows are 212, 420 and 216 bytes long. The extra bytes of the last two are 0x77, so they
  // would be visible if they were taken for weeks.
  for (const Cas& c : {Cas{5, 0, 6, 0}, Cas{4, 0, 98, 208}, Cas{2, 0, 107, 4}}) {
    SCOPED_TRACE(c.reste);
    CreerTableQuotites();
    Reinscrire(c.majeure, c.mineure, c.release);
    // The count of dropped rows carries over from one case to the next, so only the difference is
    // compared.
    const int32_t orphelines = NombreQuotitesOrphelinesIgnorees();
    // Two rows of a teacher that is not in the base: both dropped, neither left with teacher 0.
    Lire({Ligne(identDupont, c.reste), Ligne(999999, c.reste), Ligne(identMartin, c.reste), Ligne(888888, c.reste)});
    EXPECT_EQ(NombreQuotitesOrphelinesIgnorees(), orphelines + 2);
    ASSERT_EQ(XiNombre(TableQuotites), 2);
    ASSERT_TRUE(AllerAuxQuotitesProfesseur(martin));
    EXPECT_EQ(QuotiteSemaineCourante(1), 100);
    // Weeks 1 and 52 are the two ends of the row; a layout shifted by one field would give another
    // value at one of them.
    EXPECT_EQ(QuotiteSemaineCourante(52), 5200);
    ASSERT_TRUE(AllerAuxQuotitesProfesseur(dupont));
    EXPECT_EQ(QuotiteSemaineCourante(17), 1700);
  }
  // Written back in the current layout: the teacher's id, then the 52 weeks.
  Reinscrire(5, 0, 6);
  std::vector<uint8_t> ecrit;
  EcrireEnregistrementsTable(NumeroTableQuotites(), ecrit);
  // Two rows and the leading block make 3 x 212 = 636 bytes.
  ASSERT_EQ(ecrit.size(), 3u * 212);
  XiPremier(TableQuotites, 0);
  const std::vector<uint8_t> premiere(ecrit.begin() + 212, ecrit.begin() + 424);
  // Either teacher may come first, so the expected id is chosen from the row in memory. There
  // Professeur holds the record number, while the stored bytes hold the id.
  EXPECT_EQ(premiere, Ligne(TableQuotites->Professeur == dupont ? identDupont : identMartin));
}

TEST_F(QuotitesProfesseurs, APegTeacherOwes35HoursOnWeeks1To41WhenContributionsAreAnnual) {
  Reglages.ApportProfesseurAnnuel = 1;
  const uint32_t e = CreerEnseignant("DURAND");
  ASSERT_TRUE(ModifierStatutRessource(StatutNomme("PEG"), false));
  // In hundredths of an hour, 143500 over 41 weeks is 3500 a week, or 35 hours.
  ASSERT_TRUE(ModifierQuotiteServiceRessource(143500));
  // The row made with the teacher has to go first, since creation refuses a second one.
  SupprimerQuotitesProfesseur(e);
  ASSERT_FALSE(AllerAuxQuotitesProfesseur(e));
  ASSERT_TRUE(CreerQuotitesProfesseur(e));
  ASSERT_TRUE(AllerAuxQuotitesProfesseur(e));
  for (int w = 1; w <= 52; ++w) EXPECT_EQ(QuotiteSemaineCourante(w), w <= 41 ? 3500 : 0) << w;
  // A teacher has one row only.
  EXPECT_FALSE(CreerQuotitesProfesseur(e));
  EXPECT_EQ(XiNombre(TableQuotites), 1);
  // Weekly contributions: the row of the default status spread by its weeks.
  PreparerQuotitesParDefaut(0);
  EXPECT_EQ(TableQuotites->Quotites->Valeur(41), 3500);
  EXPECT_EQ(TableQuotites->Quotites->Valeur(42), 0);
}

TEST_F(QuotitesProfesseurs, AnAnnualServiceGoesToTheWeeksThatHaveAContributionOrToAll) {
  Reglages.ApportProfesseurAnnuel = 1;
  const uint32_t e = CreerEnseignant("LEROY");
  ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(0, kDomaineComplet));
  ASSERT_TRUE(AllerAuxQuotitesProfesseur(e));
  EXPECT_EQ(TableQuotites->Quotites->SommeSurDomaine(kDomaineComplet), 0);
  XiAllerA(TableRessources, e);
  // The service is written straight into the record, so the weeks checked below come from the
  // explicit spreading call.
  TableRessources->Enseignant.QuotiteService = 100000;
  XiModifier(TableRessources);
  ASSERT_TRUE(AffecterQuotitesDuProfesseur(100000));
  AllerAuxQuotitesProfesseur(e);
  // No week has a contribution, so all 52 receive the share. The divisor stays 41 and the division
  // drops the remainder: 100000 / 41 = 2439.
  for (int w = 1; w <= 52; ++w) EXPECT_EQ(QuotiteSemaineCourante(w), 100000 / 41) << w;
  XiAllerA(TableRessources, e);
  ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(0, kDomaineComplet));
  // The 1 only marks weeks 2 to 40 as having a contribution; spreading replaces it with 2439. The
  // share is still a 41st of the service, although 39 weeks receive it.
  ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(1, SemainesQuotites(2, 40)));
  ASSERT_TRUE(AffecterQuotitesDuProfesseur(100000));
  AllerAuxQuotitesProfesseur(e);
  for (int w = 1; w <= 52; ++w) EXPECT_EQ(QuotiteSemaineCourante(w), w >= 2 && w <= 40 ? 2439 : 0) << w;
  // Contributions counted weekly: the service itself.
  Reglages.ApportProfesseurAnnuel = 0;
  // The spreading call takes no teacher: it works on the current resource record, which must be
  // selected first.
  XiAllerA(TableRessources, e);
  ASSERT_TRUE(AffecterQuotitesDuProfesseur(100000));
  AllerAuxQuotitesProfesseur(e);
  EXPECT_EQ(QuotiteSemaineCourante(2), 100000);
}

TEST_F(QuotitesProfesseurs, ChangesNeedTheRightToModifyTeachersAndTravelAsCommands) {
  const uint32_t e = CreerEnseignant("PETIT");
  std::vector<uint8_t> ressources;
  // Commands name the teacher by his stored id, not by his record number, so he needs one before
  // anything is sent.
  EcrireEnregistrementsTable(NumeroTableRessources(), ressources);
  const int32_t ident = NumeroRessource(e);
  ASSERT_NE(ident, 0);
  // Only this one right is refused, so the three failures below depend on it alone.
  ServicesRessources.Droit = [](DroitRessource d) { return d != DroitRessource::ModifierEnseignants; };
  EXPECT_FALSE(ModifierQuotiteHebdomadaireProfesseur(500, kDomaineComplet));
  EXPECT_FALSE(AffecterQuotitesDuProfesseur(500));
  EXPECT_FALSE(CreerQuotitesProfesseur(e));
  AllerAuxQuotitesProfesseur(e);
  EXPECT_EQ(QuotiteSemaineCourante(1), 0);
  ServicesRessources.Droit = [](DroitRessource) { return true; };
  Connecter(41);
  XiAllerA(TableRessources, e);
  ASSERT_TRUE(ModifierQuotiteHebdomadaireProfesseur(3500, SemainesQuotites(1, 2)));
  ASSERT_TRUE(AffecterQuotitesDuProfesseur(143500));
  // True here although the teacher already has a row: once connected, the request goes out as a
  // command instead of being refused locally as a duplicate.
  ASSERT_TRUE(CreerQuotitesProfesseur(e));
  ASSERT_TRUE(AllerAuxQuotitesProfesseur(e));
  const int32_t ligne = TableQuotites->Ident;
  // False does not mean that nothing was sent: the deletion is the fourth recorded command, and
  // the local row stays.
  EXPECT_FALSE(SupprimerQuotitesCourantes());
  EXPECT_TRUE(EnvoyerQuotitesParDefaut());
  const std::vector<uint8_t> identOctets(reinterpret_cast<const uint8_t*>(&ident),
                                         reinterpret_cast<const uint8_t*>(&ident) + 4);
  // One command for each of the five calls, in call order; moving to a row sends nothing.
  ASSERT_EQ(envoyees_.size(), 5u);
  EXPECT_EQ(envoyees_[0].Commande, 0x80220201u);
  EXPECT_EQ(envoyees_[0].Parametre, ident);
  // AC 0D 00 00 is 3500 in little-endian order. The other eight bytes are the weeks, with bit w
  // for week w: 06 sets bits 1 and 2.
  EXPECT_EQ(envoyees_[0].Payload, Octets("AC 0D 00 00 06 00 00 00 00 00 00 00"));
  EXPECT_EQ(envoyees_[1].Commande, 0x80220202u);
  // 0x0002308C is 143500, the whole service; it is sent undivided.
  EXPECT_EQ(envoyees_[1].Payload, Octets("8C 30 02 00"));
  EXPECT_EQ(envoyees_[2].Commande, 0x80220100u);
  // Creation carries the teacher's id in the payload and leaves the parameter at 0, unlike the
  // weekly change above.
  EXPECT_EQ(envoyees_[2].Parametre, 0);
  EXPECT_EQ(envoyees_[2].Payload, identOctets);
  EXPECT_EQ(envoyees_[3].Commande, 0x80220300u);
  EXPECT_EQ(envoyees_[3].Parametre, ligne);
  EXPECT_TRUE(envoyees_[3].Payload.empty());
  EXPECT_EQ(envoyees_[4].Commande, 0x80220000u);
  // Nothing changed here: the row is the one made at the teacher's creation.
  AllerAuxQuotitesProfesseur(e);
  EXPECT_EQ(QuotiteSemaineCourante(1), 0);
}

TEST_F(QuotitesProfesseurs, ATeacherTakesItsRowAlongWhenDeleted) {
  const uint32_t e = CreerEnseignant("MOREAU");
  // Checked before the deletion, so that the failed search afterwards shows the row was removed
  // with its teacher.
  ASSERT_TRUE(AllerAuxQuotitesProfesseur(e));
  ASSERT_TRUE(SupprimerRessourceDe(e));
  EXPECT_FALSE(AllerAuxQuotitesProfesseur(e));
  EXPECT_EQ(XiNombre(TableQuotites), 0);
}

}  // namespace
