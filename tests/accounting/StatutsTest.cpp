// The teacher statuses: their stored layouts read from hand-written bytes and written back, the
// predefined statuses, the T2 coefficient and its rounding, the nearest status, the refusals
// (duplicate names without regard to case, empty weeks, rights) and the deletion that reassigns the
// teachers, on the local road and as commands sent to the server.

#include "data/tables/Statuts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BaseCalcul.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "accounting/QuotitesProfesseurs.h"

namespace {

using velcor::test::Octets;

class Statuts : public velcor::test::AvecBaseCalcul {
 protected:
  // The stored records given end to end after the all-0xFF record 0, as a table file holds them.
  static void Lire(const std::vector<std::vector<uint8_t>>& enregistrements) {
    LibererToutesLesTables();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    const DescripteurTablePersistante* d = DescripteurTable(NumeroTableStatuts());
    ASSERT_NE(d, nullptr);
    const size_t taille = static_cast<size_t>(d->TailleStockee);
    std::vector<uint8_t> octets(taille, 0xFF);
    for (const auto& e : enregistrements) {
      ASSERT_EQ(e.size(), taille);
      octets.insert(octets.end(), e.begin(), e.end());
    }
    LireEnregistrementsTable(NumeroTableStatuts(), octets.data(), octets.size());
  }
  static std::vector<uint8_t> Nom(const char* nom, size_t taille) {
    std::vector<uint8_t> o(taille, 0);
    o[0] = static_cast<uint8_t>(std::strlen(nom));
    std::memcpy(o.data() + 1, nom, std::strlen(nom));
    return o;
  }
  static void Entier(std::vector<uint8_t>& o, size_t position, int32_t v) { std::memcpy(o.data() + position, &v, 4); }
  static TypeDomaineHebdomadaire Semaines(int a, int b) {
    TypeDomaineHebdomadaire d;
    d.Inclure(a, b);
    return d;
  }
};

TEST_F(Statuts, ANewBaseHoldsTheSixPredefinedStatusesInOrderWithPegTheDefault) {
  std::vector<std::string> noms;
  for (bool b = XiPremier(TableStatuts, 0); b; b = XiSuivant(TableStatuts, 0)) {
    noms.push_back(NomStatutCourant());
    EXPECT_EQ(TableStatuts->ApportHebdomadaire, 3500);
    EXPECT_EQ(TableStatuts->DomaineApplication, Semaines(1, 41));
    EXPECT_EQ(TableStatuts->T2Forfait, 0);
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"PEG", "PETT", "PEPTP \xE9lectricit\xE9", "PEPTP autre", "Formateur EPS",
                                            "Educateur sportif"}));
  ASSERT_TRUE(AllerAuStatutParDefaut());
  EXPECT_EQ(NomStatutCourant(), "PEG");
  EXPECT_NEAR(CoefficientT2StatutNumero(StatutNomme("PEG")), 0.48869, 1e-5);
  // Predefined by exact name: a status "peg" would not be.
  EXPECT_TRUE(StatutPredefini(StatutNomme("PEG")));
  EXPECT_TRUE(CreerStatut("Autre", 143500, 84000, 18450));
  EXPECT_FALSE(StatutPredefini(StatutNomme("Autre")));
  // What the resources read of a status through their hooks.
  EXPECT_EQ(ServicesRessources.StatutParDefaut(), StatutNomme("PEG"));
  StatutEnseignant s;
  ASSERT_TRUE(LireStatut(StatutNomme("PEPTP autre"), s));
  EXPECT_EQ(s.Quotite, 143500);
  EXPECT_EQ(s.T1, 92400);
  EXPECT_EQ(ServicesTextes.NomStatut(StatutNomme("PETT")), "PETT");
}

TEST_F(Statuts, CurrentLayoutReadFromBytesAndWrittenBack) {
  // "X", 1000.00 h, T1 600.00 h, flat T2 10.00 h, T3 100.00 h, default, 30.00 h a week, limits 20 h
  // and 60 h, weeks 2..3; then "Y" with an empty week set.
  const std::vector<uint8_t> x = Octets(
      "01 58 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "A0 86 01 00 60 EA 00 00 E8 03 00 00 10 27 00 00 01 00 00 00 B8 0B 00 00 D0 07 00 00 70 17 00 00 "
      "0C 00 00 00 00 00 00 00");
  std::vector<uint8_t> y = Nom("Y", 72);
  Entier(y, 32, 500);
  Lire({x, y});
  ASSERT_EQ(XiNombre(TableStatuts), 2);
  ASSERT_TRUE(XiPremier(TableStatuts, 0));
  EXPECT_EQ(NomStatutCourant(), "X");
  EXPECT_EQ(TableStatuts->Apport, 100000);
  EXPECT_EQ(TableStatuts->T1, 60000);
  EXPECT_EQ(TableStatuts->T2Forfait, 1000);
  EXPECT_EQ(TableStatuts->T3, 10000);
  EXPECT_EQ(TableStatuts->Defaut, 1);
  EXPECT_EQ(TableStatuts->ApportHebdomadaire, 3000);
  EXPECT_EQ(TableStatuts->MaxT1Semaine, 2000);
  EXPECT_EQ(TableStatuts->MaxT1Cycle, 6000);
  EXPECT_EQ(TableStatuts->DomaineApplication, Semaines(2, 3));
  ASSERT_TRUE(XiSuivant(TableStatuts, 0));
  EXPECT_EQ(TableStatuts->DomaineApplication, Semaines(1, 41));
  // Written back: the same bytes for X; Y's weeks now stored as 1..41.
  std::vector<uint8_t> ecrit;
  EcrireEnregistrementsTable(NumeroTableStatuts(), ecrit);
  ASSERT_EQ(ecrit.size(), 3u * 72);
  EXPECT_EQ(std::vector<uint8_t>(ecrit.begin() + 72, ecrit.begin() + 144), x);
  EXPECT_EQ(std::vector<uint8_t>(ecrit.begin() + 144 + 64, ecrit.begin() + 144 + 71),
            Octets("FE FF FF FF FF 03 00"));
}

TEST_F(Statuts, OlderLayoutsReadTheirFirst45BytesWithTheDefaults) {
  struct Cas {
    int majeure, mineure, release, taille;
  };
  for (const Cas& c : {Cas{3, 1, 5, 48}, Cas{5, 0, 2, 68}}) {
    SCOPED_TRACE(c.taille);
    VersionBase.Majeure = c.majeure;
    VersionBase.Mineure = c.mineure;
    VersionBase.Release = c.release;
    Globales.AnciensDefautsStatuts[0] = 2100;
    Globales.AnciensDefautsStatuts[1] = 6300;
    std::vector<uint8_t> o = Nom("Ancien", static_cast<size_t>(c.taille));
    Entier(o, 32, 143500);
    Entier(o, 36, 84000);
    Entier(o, 40, 18450);
    o[44] = 1;
    for (size_t i = 45; i < o.size(); ++i) o[i] = 0x5A;  // ignored
    Lire({o});
    ASSERT_TRUE(XiPremier(TableStatuts, 0));
    EXPECT_EQ(NomStatutCourant(), "Ancien");
    EXPECT_EQ(TableStatuts->Apport, 143500);
    EXPECT_EQ(TableStatuts->T1, 84000);
    EXPECT_EQ(TableStatuts->T3, 18450);
    EXPECT_EQ(TableStatuts->T2Forfait, 0);
    EXPECT_EQ(TableStatuts->Defaut, 1);
    EXPECT_EQ(TableStatuts->ApportHebdomadaire, 3500);
    EXPECT_EQ(TableStatuts->MaxT1Semaine, 2100);
    EXPECT_EQ(TableStatuts->MaxT1Cycle, 6300);
    EXPECT_EQ(TableStatuts->DomaineApplication, Semaines(1, 41));
    Globales.AnciensDefautsStatuts[0] = Globales.AnciensDefautsStatuts[1] = 0;
  }
}

TEST_F(Statuts, CoefficientAndConventionalT2RoundHalvesToEven) {
  ASSERT_TRUE(CreerStatut("Sans T1", 1000, 0, 0));
  EXPECT_EQ(CoefficientT2Statut(), 0.0);
  EXPECT_EQ(T2ConventionnelStatut(5000), 0);
  struct Cas {
    int32_t reste, n, attendu;
  };
  // T1 800: remainder 100 is 0.125 (12.5 → 12), remainder 300 is 0.375 (37.5 → 38).
  for (const Cas& c : {Cas{100, 100, 12}, Cas{300, 100, 38}, Cas{100, 300, 38}, Cas{100, -100, -12}}) {
    ASSERT_TRUE(ModifierApportStatut(800 + c.reste));
    ASSERT_TRUE(ModifierT1Statut(800));
    EXPECT_EQ(T2ConventionnelStatut(c.n), c.attendu) << c.reste << " " << c.n;
  }
  // The teacher setters use the same rounding.
  StatutEnseignant s;
  s.Quotite = 900;
  s.T1 = 800;
  EXPECT_EQ(T2DuStatut(s, 100), 12);
}

TEST_F(Statuts, TheNearestStatusIsStrictlyNearestEarliestFirstAndNeverOfCoefficientZero) {
  LibererToutesLesTables();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  EXPECT_EQ(StatutLePlusProche(4887), 0u);
  ASSERT_TRUE(CreerStatut("Zero", 1000, 1000, 0));  // coefficient 0
  EXPECT_EQ(StatutLePlusProche(4887), 0u);
  ASSERT_TRUE(CreerStatut("A", 1500, 1000, 0));  // 0.5
  ASSERT_TRUE(CreerStatut("B", 1500, 1000, 0 + 0));
  // Same distance: the earliest record.
  EXPECT_EQ(StatutLePlusProche(4887), StatutNomme("A"));
  ASSERT_TRUE(CreerStatut("C", 1480, 1000, 0));  // 0.48, nearer
  EXPECT_EQ(StatutLePlusProche(4887), StatutNomme("C"));
  EXPECT_EQ(ServicesRessources.StatutDeRatioProche(5000), StatutNomme("A"));
}

TEST_F(Statuts, NamesAreUniqueWithoutRegardToCaseAndWeeksNeverEmpty) {
  EXPECT_FALSE(CreerStatut("peg", 1, 1, 1));
  ASSERT_TRUE(CreerStatut("Nouveau statut dont le nom passe trente caract\xE8res", 1, 1, 1));
  EXPECT_EQ(NomStatutCourant(), "Nouveau statut dont le nom pas");
  EXPECT_FALSE(ModifierNomStatut("petT"));
  EXPECT_EQ(NomStatutCourant(), "Nouveau statut dont le nom pas");
  EXPECT_TRUE(ModifierNomStatut("Vacataire"));
  EXPECT_FALSE(ModifierDomaineApplicationStatut(TypeDomaineHebdomadaire{}));
  EXPECT_EQ(TableStatuts->DomaineApplication, Semaines(1, 41));
  // Several statuses: (weeks + added) - removed, except where nothing would be left.
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  const uint32_t vacataire = XiNumeroCourant(TableStatuts);
  ASSERT_TRUE(ModifierDomaineApplicationStatut(Semaines(45, 46)));
  EnsembleAjouter(vacataire, selection);
  EnsembleAjouter(StatutNomme("PEG"), selection);
  XiAllerA(TableStatuts, vacataire);
  EXPECT_TRUE(ModifierDomainesApplicationStatuts(Semaines(50, 50), Semaines(1, 41), selection));
  EXPECT_EQ(XiNumeroCourant(TableStatuts), vacataire);
  EXPECT_EQ(TableStatuts->DomaineApplication, Semaines(45, 46) | Semaines(50, 50));
  XiAllerA(TableStatuts, StatutNomme("PEG"));
  EXPECT_EQ(TableStatuts->DomaineApplication, Semaines(50, 50));
  // Nothing would be left: each keeps its weeks.
  EXPECT_TRUE(ModifierDomainesApplicationStatuts(TypeDomaineHebdomadaire{}, kDomaineComplet, selection));
  EXPECT_EQ(TableStatuts->DomaineApplication, Semaines(50, 50));
  EnsembleLiberer(selection);
}

TEST_F(Statuts, ChangesNeedTheAdministratorOfTheServerProfile) {
  const uint32_t peg = StatutNomme("PEG");
  XiAllerA(TableStatuts, peg);
  Utilisateur("ABC", false);
  EXPECT_FALSE(DroitModifierStatuts());
  EXPECT_FALSE(CreerStatut("Refus\xE9", 1, 1, 1));
  EXPECT_FALSE(ModifierApportStatut(1));
  EXPECT_FALSE(ModifierDefautStatut(false));
  Connecter();
  EXPECT_FALSE(ModifierT1Statut(1));
  EXPECT_TRUE(envoyees_.empty());
  Utilisateur("ABC", true);
  EXPECT_TRUE(ModifierT1Statut(1));
  EXPECT_EQ(envoyees_.size(), 1u);
  // The user base not connected: refused.
  ServicesAccesLimites.UtilisateurCourantEstAdministrateur = nullptr;
  EXPECT_FALSE(DroitModifierStatuts());
}

TEST_F(Statuts, CommandsSentWithTheirPayloadsAndNothingChangedLocally) {
  Connecter(77);
  ASSERT_TRUE(CreerStatut("PEG2", 143500, 84000, 18450));
  ASSERT_EQ(envoyees_.size(), 1u);
  EXPECT_EQ(envoyees_[0].Commande, 0x80250100u);
  EXPECT_EQ(envoyees_[0].Parametre, 0);
  EXPECT_EQ(envoyees_[0].Payload,
            Octets("04 50 45 47 32 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                   "8C 30 02 00 20 48 01 00 12 48 00 00"));
  EXPECT_EQ(StatutNomme("PEG2"), 0u);
  // Several statuses: added weeks, removed weeks, then the ids of the selection; with the wait window.
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  EnsembleAjouter(StatutNomme("PETT"), selection);
  XiAllerA(TableStatuts, StatutNomme("PETT"));
  const int32_t ident = TableStatuts->Ident;
  ASSERT_TRUE(ModifierDomainesApplicationStatuts(Semaines(42, 43), Semaines(1, 1), selection));
  ASSERT_EQ(envoyees_.size(), 2u);
  EXPECT_EQ(envoyees_[1].Commande, 0x80250209u);
  EXPECT_EQ(envoyees_[1].Parametre, 0);
  EXPECT_TRUE(envoyees_[1].Attente);
  std::vector<uint8_t> attendu = Octets("00 00 00 00 00 0C 00  02 00 00 00 00 00 00  01 00 00 00");
  attendu.insert(attendu.end(), reinterpret_cast<const uint8_t*>(&ident), reinterpret_cast<const uint8_t*>(&ident) + 4);
  EXPECT_EQ(envoyees_[1].Payload, attendu);
  EnsembleLiberer(selection);
  // A single change names the status by its id; an empty week set is sent as it is.
  ASSERT_TRUE(ModifierDomaineApplicationStatut(TypeDomaineHebdomadaire{}));
  EXPECT_EQ(envoyees_[2].Parametre, ident);
  EXPECT_EQ(envoyees_[2].Payload, Octets("00 00 00 00 00 00 00"));
  EXPECT_EQ(TableStatuts->DomaineApplication, Semaines(1, 41));
  // Deleting a predefined status sends nothing.
  EXPECT_FALSE(SupprimerStatut());
  EXPECT_EQ(envoyees_.size(), 3u);
}

TEST_F(Statuts, DeletingTheDefaultStatusMovesItsTeachersToTheNearestWhichBecomesDefault) {
  Reglages.ApportProfesseurAnnuel = 1;
  ASSERT_TRUE(CreerStatut("Contractuel", 120000, 70000, 10000));
  const uint32_t contractuel = XiNumeroCourant(TableStatuts);
  ASSERT_TRUE(ModifierDomaineApplicationStatut(Semaines(1, 30)));
  DefinirStatutParDefaut(contractuel);
  EXPECT_EQ(ServicesRessources.StatutParDefaut(), contractuel);
  const uint32_t dupont = CreerEnseignant("DUPONT");
  ASSERT_NE(dupont, 0u);
  EXPECT_EQ(TableRessources->Enseignant.Statut, contractuel);
  const uint32_t martin = CreerEnseignant("MARTIN");
  ASSERT_TRUE(ModifierStatutRessource(StatutNomme("PETT"), true));
  EXPECT_TRUE(StatutNonSupprimable(contractuel));
  // A status of teachers can still be deleted through the setter: they move.
  XiAllerA(TableStatuts, contractuel);
  ASSERT_TRUE(SupprimerStatut());
  const uint32_t peg = StatutNomme("PEG");
  EXPECT_EQ(StatutNomme("Contractuel"), 0u);
  EXPECT_EQ(ServicesRessources.StatutParDefaut(), peg);
  XiAllerA(TableRessources, dupont);
  EXPECT_EQ(TableRessources->Enseignant.Statut, peg);
  EXPECT_EQ(TableRessources->Enseignant.QuotiteT1, 84000);
  // Its weekly contributions follow the new status: 35.00 h on weeks 1..41, 0 after.
  ASSERT_TRUE(AllerAuxQuotitesProfesseur(dupont));
  EXPECT_EQ(QuotiteSemaineCourante(41), 3500);
  EXPECT_EQ(QuotiteSemaineCourante(42), 0);
  XiAllerA(TableRessources, martin);
  EXPECT_EQ(TableRessources->Enseignant.Statut, StatutNomme("PETT"));
}

}  // namespace
