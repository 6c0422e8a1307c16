// The automatic creation of TD parts and options and the partitions' support: the counter and the
// generated names (within their lengths, the counter kept whole), the creation loop on a base
// without a server (numbering on from the parts a partition holds, passing over a name held), the
// right checked first, and the deletion dialogues that keep what a course uses, with their singular
// and plural questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/diplomas/CreationComposants.h"
#include "screens/diplomas/SupAffParties.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "tests/data/DroitsTousAccordes.h"
#include "tests/peer/PairServeur.h"

namespace velcor::ecrans {
namespace {

std::string T(const char* cle) { return TraduireCle(cle); }

TEST(CompteurComposants, TheCounterHasTwoDigitsAtLeastAndStaysWholeWhenTheTextIsCut) {
  EXPECT_EQ(TexteCompteurComposant(1), "01");
  EXPECT_EQ(TexteCompteurComposant(10), "10");
  EXPECT_EQ(TexteCompteurComposant(100), "100");
  struct Cas {
    std::string saisi, compteur, nom;
  };
  const std::string long28(28, 'x');
  const Cas cas[] = {
      {"TD##-Maths", "04", "TD04-Maths"},
      {"Maths", "01", "01Maths"},  // no "##": the counter in front
      {"Terminale scientifique TD##", "07", "Terminale scientifique TD07"},
      // The stem gives way so that the counter is kept: 28 + "##" would have lost it at 30.
      {long28 + "##", "12", long28 + "12"},
      {long28 + "TD##", "100", std::string(27, 'x') + "100"},
      {"A##" + long28, "05", "A05" + std::string(27, 'x')},
  };
  for (const Cas& c : cas) {
    const std::string nom = NomComposantGenere(c.saisi, c.compteur);
    EXPECT_EQ(nom, c.nom) << c.saisi;
    EXPECT_LE(nom.size(), 30u);
  }
  // Codes: the diploma's code stays as it is; another code takes the counter, within 16.
  EXPECT_EQ(CodeComposantGenere("TS1", "TS1", "03"), "TS1");
  EXPECT_EQ(CodeComposantGenere("G##", "TS1", "03"), "G03");
  EXPECT_EQ(CodeComposantGenere("GRP", "TS1", "03"), "GRP");
  EXPECT_EQ(CodeComposantGenere("CODE_TRES_LONG##", "TS1", "03"), "CODE_TRES_LONG03");
}

TEST(CompteurComposants, DefaultNamesKeepTheDiplomaWithin26Or27Characters) {
  const std::string diplome = "Terminale scientifique option SVT";
  const std::string td = NomParDefautComposants(true, diplome, "TS1", "Langues");
  EXPECT_EQ(td, diplome.substr(0, 26 - 3 - 7) + " Langues TD##");
  const std::string op = NomParDefautComposants(false, diplome, "TS1", "");
  EXPECT_EQ(op, diplome.substr(0, 27 - 3) + "  Op##");
  EXPECT_EQ(NomParDefautComposants(true, "6A", "6A", "TD"), "6A TD TD##");
}

TEST(CompteurComposants, TheFieldsTellTheirLimits) {
  struct Cas {
    ChampComposants champ;
    std::string avant, apres;
    const char* cle;
  };
  const Cas cas[] = {
      {ChampComposants::Code, "ABCDEFGHI", "ABCDEFGHI", nullptr},
      {ChampComposants::Code, "ABCDEFGHIJ", "ABCDEFGHI", "EcrCrComLimitationNBCaracteres"},
      {ChampComposants::Nom, std::string(31, 'n'), std::string(30, 'n'), "EcrCrComLimitationNBCaracteres2"},
      {ChampComposants::Nombre, "0", "0", "EcrCrComNBPartiesErrone"},
      {ChampComposants::Nombre, "120", "12", "EcrCrComNBMaxDeParties"},
      {ChampComposants::Nombre, "12", "12", nullptr},
  };
  for (const Cas& c : cas) {
    std::string texte = c.avant;
    const char* cle = ControlerSaisieComposants(c.champ, texte);
    EXPECT_EQ(texte, c.apres) << c.avant;
    EXPECT_EQ(cle == nullptr ? std::string() : std::string(cle), c.cle == nullptr ? std::string() : std::string(c.cle));
  }
}

class CreationComposants : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison_ = Liaison;
    services_ = ServicesRessources;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    reseau::ModeAccesCourant = reseau::ModeModification;
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*,
                                         int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return reponse;
    };
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    ASSERT_TRUE(CreerRessource(kGenreClasse, "TS1", "Terminale S", "", 0, true));
    classe = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerPartition("TD", classe));
    td = XiNumeroCourant(TablePartitions);
    options = PartitionOptionsDeClasse(classe);
    ASSERT_NE(options, 0u) << "every class has its options partition";
    ContexteParties = &contexte;
  }
  void TearDown() override {
    LibererContexteParties(contexte);
    ContexteParties = nullptr;
    controls::OrzMessageDlgProc = nullptr;
    reseau::ModeAccesCourant = reseau::ModeModification;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
  }
  uint32_t Partie(uint32_t partition, const std::string& nom, TypeGenreRessource genre = kGenreTD) {
    XiAllerA(TableRessources, classe);
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // The names of a partition's parts in name order.
  std::vector<std::string> Noms(uint32_t partition) {
    std::vector<std::string> noms;
    SauverPositionPartitions();
    XiAllerA(TablePartitions, partition);
    ParcourirPartiesDeLaPartition(
        [](void* d) {
          static_cast<std::vector<std::string>*>(d)->push_back(texte_court::Lire(TableRessources->Nom, kLongueurNom));
          return false;
        },
        &noms);
    RestaurerPositionPartitions();
    return noms;
  }
  BilanCreationComposants Creer(bool modeTD, const std::string& code, const std::string& nom, const std::string& nombre,
                                bool horsEnseignement = false) {
    DemandeCreationComposants d;
    d.ModeTD = modeTD;
    d.Classe = classe;
    d.Partition = td;
    d.Code = code;
    d.Nom = nom;
    d.Nombre = nombre;
    d.HorsEnseignement = horsEnseignement;
    return CreerComposants(d);
  }
  // A course of the part over weeks [1..4]: the part is then in use.
  void Occuper(uint32_t ressource) {
    static int32_t ident = 0;
    *TableCours = TypeCours{};
    TableCours->Identifiant = ++ident * 102;
    TableCours->Genre = kGenreCoursSimple;
    TableCours->Duree = 1;
    TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..4]");
    ASSERT_TRUE(XiInserer(TableCours));
    TypeRelationCours l{};
    l.Identifiant = ++ident * 16;
    l.Cours = XiNumeroCourant(TableCours);
    l.Ressource = ressource;
    l.Genre = static_cast<uint8_t>(GenreDeLaRessource(ressource));
    l.Semaines = TableCours->DomaineSemaines;
    *TableRelationsCours = l;
    ASSERT_TRUE(XiInserer(TableRelationsCours));
  }
  // Parts asked for on a served base: our test server answers the n-th creation request (from 1)
  // with a success when `accepte(n)`, a refusal otherwise; `commandes` counts the requests.
  BilanCreationComposants CreerSurServeur(const std::string& nombre, const std::function<bool(int)>& accepte,
                                          int& commandes) {
    pair_essai::PairServeur pair;
    reseau::TKvClient canal;
    auto tcp = std::make_unique<reseau::TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    EXPECT_TRUE(canal.ActiverCanaux(reseau::kCanalTcp));
    EXPECT_TRUE(pair_essai::PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    reseau::FixerCanalDonnees(&canal);
    commandes = 0;
    pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if (m.Code != reseau::CM_ENVOYER_REQUETE) return false;
      ++commandes;
      pair.Envoyer(c, reseau::CM_REPONDRE_REQUETE, std::string(1, accepte(commandes) ? '\x01' : '\0'));
      return true;
    };
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = reseau::EnvoyerCommandeServeur;
    const BilanCreationComposants b = Creer(true, "TS1", "TD##", nombre);
    reseau::FixerCanalDonnees(nullptr);
    return b;
  }
  static EnsembleCardinaux Ensemble(const std::vector<uint32_t>& v) {
    EnsembleCardinaux e;
    EnsembleInitialiser(e);
    for (uint32_t x : v) EnsembleAjouter(x, e);
    return e;
  }

  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  TContexteParties contexte;
  uint32_t classe = 0, td = 0, options = 0;
  std::vector<std::string> messages;
  int reponse = controls::mrYes;
};

TEST_F(CreationComposants, PartsAreNumberedOnFromThoseThePartitionHolds) {
  for (const char* nom : {"TD01-Maths", "TD02-Maths", "TD03-Maths"}) ASSERT_NE(Partie(td, nom), 0u);
  const BilanCreationComposants b = Creer(true, "TS1", "TD##-Maths", "2", true);
  EXPECT_EQ(b.Creees, 2);
  EXPECT_EQ(Noms(td), (std::vector<std::string>{"TD01-Maths", "TD02-Maths", "TD03-Maths", "TD04-Maths", "TD05-Maths"}));
  // The code equal to the diploma's is every part's code; the outside-teaching flag is set.
  ASSERT_TRUE(ChercherPartitionDeClasse(classe, "TD"));
  int marques = 0;
  ParcourirPartiesDeLaPartition(
      [](void* d) {
        if (texte_court::Lire(TableRessources->Code, kLongueurCode) == "TS1" && TableRessources->HorsEnseignement != 0)
          ++*static_cast<int*>(d);
        return false;
      },
      &marques);
  EXPECT_EQ(marques, 2);
  EXPECT_EQ(XiNumeroCourant(TableRessources), classe) << "left on the diploma";
  EXPECT_TRUE(TexteBilanCreationComposants(b).empty()) << "all made: nothing to tell";
}

TEST_F(CreationComposants, ANameWithoutMarkGetsTheCounterInFrontAndOptionsGoToTheOptionsPartition) {
  EXPECT_EQ(Creer(false, "TS1", "Latin", "2").Creees, 2);
  EXPECT_EQ(Noms(options), (std::vector<std::string>{"01Latin", "02Latin"}));
  EXPECT_TRUE(Noms(td).empty());
}

TEST_F(CreationComposants, CountersPassTenAndAHundredAndANameHeldIsPassedOver) {
  for (int i = 1; i <= 9; ++i) ASSERT_NE(Partie(td, "G" + TexteCompteurComposant(i)), 0u);
  EXPECT_EQ(Creer(true, "TS1", "G##", "1").Creees, 1);
  EXPECT_EQ(Noms(td).back(), "G10");
  for (int i = 11; i <= 99; ++i) ASSERT_NE(Partie(td, "G" + std::to_string(i)), 0u);
  // "G100" exists already (made by hand): the loop numbers on to "G101".
  ASSERT_NE(Partie(options, "X"), 0u);
  ASSERT_NE(Partie(td, "G100"), 0u);
  // 100 parts in the partition now: the counter starts at 101.
  EXPECT_EQ(Creer(true, "TS1", "G##", "1").Creees, 1);
  const std::vector<std::string> noms = Noms(td);
  EXPECT_NE(std::find(noms.begin(), noms.end(), "G101"), noms.end());
}

TEST_F(CreationComposants, TheRightIsCheckedFirstAndTheInputsBeforeAnything) {
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  BilanCreationComposants b = Creer(true, "TS1", "TD##", "3");
  EXPECT_EQ(b.Creees, 0);
  ASSERT_NE(b.Erreur, nullptr);
  EXPECT_TRUE(Noms(td).empty());
  reseau::ModeAccesCourant = reseau::ModeModification;
  EXPECT_STREQ(Creer(true, "TS1", "", "3").Erreur, "EcrCrComNomPartiesErrone");
  EXPECT_STREQ(Creer(true, "TS1", "TD##", "trois").Erreur, "EcrCrComNBPartiesErrone");
  EXPECT_TRUE(Noms(td).empty());
}

TEST_F(CreationComposants, RefusalsInARowEndTheLoopAndTheReportSaysHowManyWereMade) {
  // The setter refuses every creation for want of the right, though the screen's check passed.
  ServicesRessources.Droit = [](DroitRessource d) { return d != DroitRessource::CreerTD; };
  const BilanCreationComposants b = Creer(true, "TS1", "TD##", "4");
  EXPECT_TRUE(b.Interrompue);
  EXPECT_EQ(b.Creees, 0);
  EXPECT_EQ(TexteBilanCreationComposants(b),
            TraduireFormat("EcrCrComBilanCreation", {std::string("0"), std::string("4")}));
}

TEST_F(CreationComposants, TheContextRowsFollowNameOrderAndTheOptionsPartitionShowsItsText) {
  ASSERT_TRUE(CreerPartition("Langues", classe));
  const uint32_t langues = XiNumeroCourant(TablePartitions);
  Partie(td, "B");
  Partie(td, "A");
  Partie(options, "Latin", kGenreOption);
  ConstruireTablePartitions(classe);
  ASSERT_EQ(NombreLignesPartitions(), 3);
  // The options partition's empty name sorts first.
  EXPECT_EQ(TexteNomPartition(PartitionDeLigne(1)), T("SupConstOption1"));
  EXPECT_EQ(TexteNomPartition(PartitionDeLigne(2)), "Langues");
  EXPECT_EQ(TexteNomPartition(PartitionDeLigne(3)), "TD");
  EXPECT_EQ(LigneDePartition(langues), 2);
  EXPECT_EQ(LigneDePartition(td), 3);
  EnsembleCardinaux choix = Ensemble({td});
  ConstruireTableTD(choix);
  EnsembleLiberer(choix);
  ASSERT_EQ(NombreLignesTD(), 2);
  ASSERT_TRUE(AllerALigneTD(1));
  EXPECT_EQ(texte_court::Lire(TableRessources->Nom, kLongueurNom), "A");
  ConstruireTableOptions(classe);
  EXPECT_EQ(NombreLignesOptions(), 1);
  ContexteParties = nullptr;
  ConstruireTableOptions(classe);  // no active context: nothing happens
  ContexteParties = &contexte;
  EXPECT_EQ(NombreLignesOptions(), 1);
}

TEST_F(CreationComposants, DeletionsKeepWhatCoursesUseAndAskInTheSingularOrPlural) {
  ASSERT_TRUE(CreerPartition("Langues", classe));
  const uint32_t langues = XiNumeroCourant(TablePartitions);
  const uint32_t g1 = Partie(td, "G1"), g2 = Partie(td, "G2"), g3 = Partie(td, "G3");
  const uint32_t anglais = Partie(langues, "Anglais");
  Occuper(g1);
  const std::string question = T("SupConstVoulez-vous_supprimer3") + " ";

  // Partitions: the occupied one is kept, the free one deleted after a question that says so.
  EnsembleCardinaux e = Ensemble({td, langues});
  reponse = controls::mrNo;
  EXPECT_FALSE(SupprimerPartitionsSelection(e));
  EXPECT_EQ(NombrePartiesDeLaPartition(langues), 1) << "No deletes nothing";
  reponse = controls::mrYes;
  messages.clear();
  EXPECT_TRUE(SupprimerPartitionsSelection(e));
  EnsembleLiberer(e);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], T("SupAffPartiesCertainesPartitionsOccupees") + question +
                             T("SupAffPartiesVoulezVousSupprimerLesPartitionsSelec"));
  EXPECT_FALSE(RessourceUtiliseeDe(anglais) || XiAllerA(TablePartitions, langues));
  EXPECT_TRUE(XiAllerA(TablePartitions, td));

  // Every partition occupied: told, nothing asked.
  messages.clear();
  e = Ensemble({td});
  EXPECT_FALSE(SupprimerPartitionsSelection(e));
  EnsembleLiberer(e);
  EXPECT_EQ(messages, std::vector<std::string>{T("SupAffPartiesSuppressionImpossible")});

  // Three TD parts, one occupied: the plural question, two deleted.
  messages.clear();
  e = Ensemble({g1, g2, g3});
  EXPECT_TRUE(SupprimerTDSelection(e));
  EnsembleLiberer(e);
  EXPECT_EQ(messages, std::vector<std::string>{T("SupAffPartiesCertainsTDsOccupes") + question +
                                               T("SupAffPartiesVoulezVousSupprimerLesTdsSelec")});
  EXPECT_EQ(Noms(td), std::vector<std::string>{"G1"});

  // One free option: the singular question, without the occupied notice.
  const uint32_t latin = Partie(options, "Latin", kGenreOption);
  messages.clear();
  e = Ensemble({latin});
  EXPECT_TRUE(SupprimerOptionsSelection(e));
  EnsembleLiberer(e);
  EXPECT_EQ(messages, std::vector<std::string>{question + T("SupAffPartiesVoulezVousSupprimerOptionSelec")});
  EXPECT_TRUE(Noms(options).empty());

  // The occupied TD alone: nothing can go.
  messages.clear();
  e = Ensemble({g1});
  EXPECT_FALSE(SupprimerTDSelection(e));
  EnsembleLiberer(e);
  EXPECT_EQ(messages, std::vector<std::string>{T("SupAffPartiesSuppressionImpossible2")});
}

TEST_F(CreationComposants, APartitionNameHeldByTheClassIsRefusedAndAGoneDiplomaIsTold) {
  uint32_t faite = 0;
  EXPECT_EQ(EnregistrerNomPartition(classe, 0, "Langues", faite), ResultatNomPartition::Fait);
  EXPECT_NE(faite, 0u);
  messages.clear();
  EXPECT_EQ(EnregistrerNomPartition(classe, faite, "TD", faite), ResultatNomPartition::Refuse);
  EXPECT_EQ(messages, std::vector<std::string>{T("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10")});
  EXPECT_EQ(EnregistrerNomPartition(classe, 0, "", faite), ResultatNomPartition::SansChangement);
  messages.clear();
  EXPECT_EQ(EnregistrerNomPartition(99999, 0, "X", faite), ResultatNomPartition::DiplomeAbsent);
  EXPECT_EQ(messages, std::vector<std::string>{T("SupConstLe_dipl\xF4me_nexiste_plus5")});
}

// On a served base each creation is a command to the data server; a server that refuses them all
// ends the loop after as many refusals as parts were asked for, where it used to ask forever.
TEST_F(CreationComposants, AServerRefusingEveryCreationEndsTheLoop) {
  int commandes = 0;
  const BilanCreationComposants b = CreerSurServeur("3", [](int) { return false; }, commandes);
  EXPECT_TRUE(b.Interrompue);
  EXPECT_EQ(b.Creees, 0);
  EXPECT_EQ(commandes, 3);
  EXPECT_TRUE(Noms(td).empty()) << "nothing changes here on a served base";
}

// The loop stops on as many refusals in a row as parts were asked for, not on as many in all: a
// server refusing one creation in two lets each part asked for be made. A part made sends its
// creation, then its outside-teaching flag: the server refuses requests 1, 4 and 7 (creations)
// and accepts the others.
TEST_F(CreationComposants, OnlyRefusalsInARowEndTheLoop) {
  int commandes = 0;
  const BilanCreationComposants b = CreerSurServeur("3", [](int n) { return n % 3 != 1; }, commandes);
  EXPECT_FALSE(b.Interrompue);
  EXPECT_EQ(b.Creees, 3);
  EXPECT_EQ(commandes, 9) << "refused, made and flagged, three times";
}

}  // namespace
}  // namespace velcor::ecrans
