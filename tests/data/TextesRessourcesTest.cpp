// Texts and labels of resources, and the composition of a group with its messages.

#include "data/tables/TextesRessources.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/CompositionGroupe.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TextesHeures.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace {

// Builds small sets of resources, relations, partitions and families in empty tables, then
// compares the texts computed from them. Most text functions read the current record of the
// resource table, so tests choose it with Sur, or rely on Ajouter and Partie leaving it on the new
// resource. Preferences, weeks, courses and subjects come through the global hooks in
// ServicesTextes, and group commands through ServicesComposition. The second fixture builds on the
// first to test a group's rows and the messages around adding and removing components.
class TextesRessources : public ::testing::Test {
 protected:
  // The hook structures are globals, so they are emptied before the tables are rebuilt. Rights are
  // granted after ServicesRessources is emptied, and SequenceRessources returns to 0 so that
  // resources rank from 1 in each test.
  void SetUp() override {
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    ServicesTextes = {};
    ServicesComposition = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    SequenceRessources = 0;
  }
  // Hooks set by the tests, here and in the derived fixture, may hold the fixture's address, so
  // they are emptied before it goes away. The geometry is put back because some tests change the
  // slots per day.
  void TearDown() override {
    ServicesTextes = {};
    ServicesComposition = {};
    MessageDlgDonnees = nullptr;
    Liaison = {};
    LibererToutesLesTables();
    GeometrieParDefaut();
  }
  // Fills the table's record, inserts it and adds the relation of the resource to itself. The
  // table is placed on the new record before returning, so a caller can go on writing fields and
  // call XiModifier. The checks use EXPECT because a GoogleTest ASSERT needs a function returning
  // void.
  uint32_t Ajouter(TypeGenreRessource genre, const std::string& nom, const std::string& code = "",
                   int32_t salles = 1) {
    DefautsRessource(genre);
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
    EcrireChaineCourte(TableRessources->Code, kLongueurCode, code);
    if (genre == kGenreSalle) TableRessources->Salle.NombreSalles = salles;
    TableRessources->Ordre = ++SequenceRessources;
    EXPECT_TRUE(XiInserer(TableRessources)) << nom;
    const uint32_t r = XiNumeroCourant(TableRessources);
    EXPECT_TRUE(CreerRelationRessources(r, r));
    EXPECT_TRUE(XiAllerA(TableRessources, r));
    return r;
  }
  // A part of the class in a named partition (or the unnamed one of options).
  uint32_t Partie(TypeGenreRessource genre, uint32_t classe, const std::string& partition, const std::string& nom,
                  const std::string& code = "") {
    // A part takes the number of its partition. For a TD it is the class's partition of the given
    // name, created at first use; otherwise it is the class's unnamed partition for options, and
    // the name passed is not used.
    int32_t numero = 0;
    if (genre == kGenreTD) {
      if (PartitionDeClasse(classe, partition) == 0) EXPECT_TRUE(CreerPartition(partition, classe));
      EXPECT_TRUE(XiAllerA(TablePartitions, PartitionDeClasse(classe, partition)));
      numero = TablePartitions->Numero;
    } else {
      if (!ChercherPartitionOptions(classe)) EXPECT_TRUE(CreerPartition("", classe));
      EXPECT_TRUE(ChercherPartitionOptions(classe));
      numero = TablePartitions->Numero;
    }
    DefautsRessource(genre);
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
    EcrireChaineCourte(TableRessources->Code, kLongueurCode, code);
    TableRessources->NumeroPartition = static_cast<uint32_t>(numero);
    TableRessources->Ordre = ++SequenceRessources;
    EXPECT_TRUE(XiInserer(TableRessources)) << nom;
    const uint32_t r = XiNumeroCourant(TableRessources);
    EXPECT_TRUE(CreerRelationRessources(r, r));
    EXPECT_TRUE(CreerRelationRessources(classe, r));
    EXPECT_TRUE(XiAllerA(TableRessources, r));
    return r;
  }
  void Sur(uint32_t r) { ASSERT_TRUE(XiAllerA(TableRessources, r)); }
};

TEST_F(TextesRessources, LabelsOfTeachers) {
  ASSERT_TRUE(CreerCivilite("M."));
  const uint32_t civilite = XiNumeroCourant(TableCivilites);
  const uint32_t dupont = Ajouter(kGenreEnseignant, "DUPONT", "DUP");
  // The blanks around the first name stay in the field and in PrenomRessource, but the labels
  // below show it trimmed.
  EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "  Jean ");
  TableRessources->Enseignant.Civilite = civilite;
  XiModifier(TableRessources);
  const uint32_t sansCode = Ajouter(kGenreEnseignant, "MARTIN");
  const uint32_t salle = Ajouter(kGenreSalle, "B12");
  struct Cas {
    uint32_t ressource;
    bool code, civilite, complet;
    const char* separateur;
    bool prenom;
    const char* libelle;
  };
  // The order in a label is code, separator, civility, name, first name. The separator is set
  // between blanks, and an empty one leaves a single blank: DUP DUPONT.
  const Cas cas[] = {
      {dupont, true, false, true, "-", true, "DUP - DUPONT Jean"},
      {dupont, true, true, true, "-", true, "DUP - M. DUPONT Jean"},
      {dupont, true, false, true, "", false, "DUP DUPONT"},
      {dupont, true, false, false, "-", true, "DUP"},          // the code alone
      {dupont, false, false, true, "-", true, "DUPONT Jean"},
      {sansCode, true, false, true, "-", true, "MARTIN"},      // an empty code: the name alone
      {sansCode, true, false, false, "-", true, "MARTIN"},     // asked for the code, none: the name
      {sansCode, false, false, false, "-", true, ""},
      {salle, true, true, true, "-", true, ""},                // teachers only
  };
  for (const Cas& c : cas) {
    // Each case starts from the room, so the check after the call shows that reading another
    // resource puts the table back where it was.
    Sur(salle);
    EXPECT_EQ(LibelleEnseignantDe(c.ressource, c.code, c.civilite, c.complet, c.separateur, c.prenom), c.libelle)
        << c.libelle;
    EXPECT_EQ(XiNumeroCourant(TableRessources), salle) << "cursor kept";
  }
  Sur(dupont);
  EXPECT_EQ(NomCompletEnseignant(true, false), "M. DUPONT");
  EXPECT_EQ(CiviliteRessource(dupont), "M.");
  EXPECT_EQ(PrenomRessource(), "  Jean ");
  EXPECT_EQ(LibelleEnseignantDe(999, true, true, true, "-", true), "") << "missing record";
}

TEST_F(TextesRessources, LabelsOfGroupsPartsAndRooms) {
  const uint32_t classe = Ajouter(kGenreClasse, "C", "3e");
  const uint32_t td1 = Partie(kGenreTD, classe, "P", "TD1", "T1");
  const uint32_t sansNom = Partie(kGenreTD, classe, "", "TD2");
  const uint32_t option = Partie(kGenreOption, classe, "", "Latin", "LAT");
  const uint32_t groupe = Ajouter(kGenreGroupe, "Chorale", "CH");
  const uint32_t labos = Ajouter(kGenreSalle, "Labos", "LB", 2);
  const uint32_t labo1 = Ajouter(kGenreSalle, "Labo 1", "L1");
  ASSERT_TRUE(CreerRelationRessources(labos, labo1));
  ASSERT_TRUE(AffecterLibelleClasse(classe, "Troisieme generale"));
  ASSERT_TRUE(AffecterLibelleSalle(labo1, "Laboratoire de chimie"));
  struct Cas {
    uint32_t ressource;
    bool code, partition, classe;
    const char* libelle;
  };
  // For a TD the order is class, partition, code, name. Flags that do not apply are ignored, as
  // with the group, which has neither class nor partition here, and a room gives an empty text.
  const Cas cas[] = {
      {td1, false, true, true, "<C> <P> TD1"},
      {td1, true, true, false, "<P> T1 TD1"},
      {td1, false, false, false, "TD1"},
      {option, true, true, true, "<C> LAT Latin"},  // an option has no partition in its label
      {groupe, true, true, true, "CH Chorale"},
      {classe, false, true, true, "C"},
      {labo1, true, true, true, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(LibelleGroupeOuPartieDe(c.ressource, c.code, c.partition, c.classe), c.libelle);
  Sur(sansNom);
  EXPECT_EQ(TextePartitionDeLaPartie(), TraduireCle("SupConstOption1"));
  Sur(td1);
  EXPECT_EQ(TexteClasseDeLaPartie(), "C");
  // The code is appended to what the caller passes: x followed by T1.
  std::string code = "x";
  TexteCodeGroupeOuPartie(code);
  EXPECT_EQ(code, "xT1");

  Sur(classe);
  // The flags add the code, the name and the long label given by AffecterLibelleClasse, joined by
  // the separator between blanks. A piece left out takes its separator with it.
  EXPECT_EQ(LibelleGroupeOuPartieComplet(true, true, true, "-", true, true), "3e - C - Troisieme generale");
  EXPECT_EQ(LibelleGroupeOuPartieComplet(true, false, true, "-", true, true), "3e - Troisieme generale");
  EXPECT_EQ(LibelleGroupeOuPartieComplet(false, false, false, "-", true, true), "C") << "nothing else: the name";
  Sur(td1);
  EXPECT_EQ(LibelleGroupeOuPartieComplet(false, false, false, "-", true, true), "TD1")
      << "a new user configuration writes the part's name only";
  // Two hooks carry the preferences for partition and class. Before they are set the result is
  // TD1; with partition yes and class no it is <P> TD1.
  ServicesTextes.ListeClassesAvecPartition = [] { return true; };
  ServicesTextes.ListeClassesAvecClasse = [] { return false; };
  EXPECT_EQ(LibelleGroupeOuPartieComplet(false, false, false, "-", true, true), "<P> TD1")
      << "the class list's preference hides the class";

  EXPECT_EQ(LibelleSalleDe(labo1, true), "Labo 1 (Labos)");
  EXPECT_EQ(LibelleSalleDe(labos, true), "Labos");
  Sur(labo1);
  EXPECT_EQ(NomGroupeDeSallesDeLaSalle(), "Labos");
  EXPECT_EQ(LibelleSalleComplet(true, true, true, "/", true), "L1 / Labo 1 (Labos) / Laboratoire de chimie");
  EXPECT_EQ(LibelleSalleComplet(false, false, true, "/", false), "Laboratoire de chimie");
}

TEST_F(TextesRessources, FieldsHeadcountsAndHourTexts) {
  const uint32_t prof = Ajouter(kGenreEnseignant, "DURAND");
  EcrireChaineCourte(TableRessources->Enseignant.Email, kLongueurEmail, "d@x.fr");
  TableRessources->MaxHeuresJour = 13;  // slots of half an hour
  TableRessources->Enseignant.QuotiteService = 0;
  TableRessources->EffectifSaisi = 0;
  XiModifier(TableRessources);
  Sur(prof);
  EXPECT_EQ(TexteIdentifiant(), " ");
  EXPECT_EQ(TexteEmailMasque(true), "******");
  EXPECT_EQ(TexteEmailDe(prof), "d@x.fr");
  EXPECT_EQ(TexteServiceAnnuel(false, false), "-");
  EXPECT_EQ(TexteEffectif(), "");
  EXPECT_EQ(TexteEffectifAffiche(), "0");
  // 13 slots of half an hour are 6.5 hours, shown as 6h30 or, with the first flag, as 6,50.
  EXPECT_EQ(TexteMaxHeuresJour(false, false, "h"), "6h30");
  EXPECT_EQ(TexteMaxHeuresJour(true, false), "6,50");
  TableRessources->Enseignant.QuotiteService = 1850;  // 18.5 hours
  TableRessources->Enseignant.ServiceRealise = 20 * 60;
  XiModifier(TableRessources);
  EXPECT_EQ(TexteServiceAnnuel(false, false, "h"), "18h30");
  // The quota is in hundredths of an hour and the service done in minutes: 1850 is 1110 minutes,
  // and 1200 - 1110 = 90 minutes, or 150 hundredths.
  EXPECT_EQ(EcartServiceCentiemes(), 150);
  ServicesTextes.ServiceHebdomadaire = [] { return true; };
  ServicesTextes.SemainesFiltre = [] { return TMethodesDomaine::DepuisTexte("[1..2]"); };
  // By week, the quota counts once for each week of the filter: 1200 - 2 x 1110 = -1020 minutes,
  // which is -1700 hundredths.
  EXPECT_EQ(EcartServiceCentiemes(), (1200 - 2 * 1110) * 100 / 60);
  ServicesTextes.SemainesFiltre = [] { return kDomaineVide; };
  EXPECT_EQ(EcartServiceCentiemes(), 0) << "weekly and no week considered";

  const uint32_t salle = Ajouter(kGenreSalle, "B12");
  TableRessources->Volume = 85;
  XiModifier(TableRessources);
  // The same field reads as a percentage for a single room and as a plain number for a group of
  // several rooms, 85 % against 7.
  EXPECT_EQ(TexteVolumeRessource(false, false), " 85 %");
  const uint32_t groupeSalles = Ajouter(kGenreSalle, "Labos", "", 3);
  TableRessources->Volume = 7;
  XiModifier(TableRessources);
  EXPECT_EQ(TexteVolumeRessource(false, false), " 7");
  EXPECT_EQ(TexteNombreSalles(), "3");
  const uint32_t classe = Ajouter(kGenreClasse, "6A");
  TableRessources->Classe.Calendrier = 1;
  XiModifier(TableRessources);
  Sur(classe);
  // The literal is split after the escape, because f and a are hexadecimal digits and would be
  // read as part of it.
  EXPECT_EQ(TexteCalendrierRessource(), "D\xE9" "faut") << "the default calendar is named by its key";
  (void)salle;
  (void)groupeSalles;
}

// The unit's start reads the ratio of a teacher's status from the status values of the resource units.
TEST_F(TextesRessources, TheStatusRatioComesFromTheStatusValues) {
  // Status 9 has no values, as the false answer says, and only status 2 has a T1 other than 0.
  // This gives the ratio three paths: a real division, a zero divisor and a failed reading.
  ServicesRessources.LireStatut = [](uint32_t statut, StatutEnseignant& v) {
    if (statut == 9) return false;
    v = StatutEnseignant{};
    v.Quotite = 1800;
    v.T1 = statut == 2 ? 1200 : 0;
    v.T3 = 200;
    v.T2Forfaitaire = 100;
    return true;
  };
  InitialiserModuleTextesRessources();
  const uint32_t prof = Ajouter(kGenreEnseignant, "DURAND");
  // The ratio is (T3 + T2Forfaitaire) / T1, so (200 + 100) / 1200 = 0.25 for status 2. With T1 at
  // 0 the result is 0.
  for (auto [statut, ratio] : {std::pair{2u, 300.0 / 1200}, {3u, 0.0}, {9u, 0.0}}) {
    Sur(prof);
    TableRessources->Enseignant.Statut = statut;
    XiModifier(TableRessources);
    EXPECT_DOUBLE_EQ(RatioStatutRessource(), ratio) << "status " << statut;
  }
  Ajouter(kGenreSalle, "B12");
  EXPECT_EQ(RatioStatutRessource(), 0) << "not a teacher";
  ServicesRessources = {};
  velcor::test::AccorderTousLesDroits();
}

// The unit's start gives the sub-family headings from the families and the service mode from the
// base's setting of the teachers' contribution.
TEST_F(TextesRessources, TheUnitsStartGivesSubFamilyHeadingsAndTheServiceMode) {
  InitialiserModuleTextesRessources();
  const uint32_t salle = Ajouter(kGenreSalle, "B12");
  const uint32_t prof = Ajouter(kGenreEnseignant, "DURAND");
  ASSERT_TRUE(CreerFamille(kFamilleEnseignants, "Statut"));
  const uint32_t famille = XiNumeroCourant(TableFamilles);
  ASSERT_TRUE(CreerSousFamille("Titulaires", famille));
  ASSERT_TRUE(CreerRelationFamille(XiNumeroCourant(TableSousFamilles), prof));
  ASSERT_TRUE(CreerFamille(kFamilleSalles, "Batiment"));
  // Creating the rooms' family left the table on that family. Going back to the teachers' family
  // gives the check below a known record to find again.
  XiAllerA(TableFamilles, famille);
  const int32_t premieres[7] = {1, 1, 1, 1, 1, 1, 1};
  const int32_t deuxiemes[7] = {2, 2, 2, 2, 2, 2, 2};
  Sur(prof);
  EXPECT_EQ(SousFamilleRessourceCourante(premieres), "Titulaires");
  EXPECT_EQ(XiNumeroCourant(TableFamilles), famille) << "the families' record is kept";
  EXPECT_EQ(SousFamilleRessourceCourante(deuxiemes), "") << "no second family of teachers";
  Sur(salle);
  EXPECT_EQ(SousFamilleRessourceCourante(premieres), "") << "the room is in no sub-family";

  Sur(prof);
  TableRessources->Enseignant.QuotiteService = 1850;
  TableRessources->Enseignant.ServiceRealise = 20 * 60;
  XiModifier(TableRessources);
  // An empty set of weeks tells the two modes apart: by year it plays no part and the gap is 150,
  // by week it brings the gap to 0.
  ServicesTextes.SemainesFiltre = [] { return kDomaineVide; };
  Reglages.ApportProfesseurAnnuel = 1;
  EXPECT_EQ(EcartServiceCentiemes(), 150) << "per year";
  Reglages.ApportProfesseurAnnuel = 0;
  EXPECT_EQ(EcartServiceCentiemes(), 0) << "per week, and no week considered";
  Reglages.ApportProfesseurAnnuel = 1;
  FinaliserModuleTextesRessources();
  EXPECT_FALSE(ServicesTextes.EnteteSousFamille);
}

TEST_F(TextesRessources, SubjectsOfAResourceInTheSubjectsOrder) {
  const uint32_t prof = Ajouter(kGenreEnseignant, "DURAND");
  for (uint32_t matiere : {7u, 3u, 9u}) {
    *TableRelationsRessourcesMatieres = TypeRelationRessourceMatiere{0, kGenreEnseignant, prof, matiere};
    ASSERT_TRUE(XiInserer(TableRelationsRessourcesMatieres));
  }
  ServicesTextes.LibelleMatiere = [](uint32_t m, int32_t forme) {
    return std::string(forme == 3 ? "C" : "N") + std::to_string(m);
  };
  // The ranks are 1 for subject 9, 13 for 3 and 17 for 7, an order that differs from both the
  // insertion, 7, 3, 9, and the numbers themselves.
  ServicesTextes.RangMatiere = [](uint32_t m) { return m == 9 ? 1 : static_cast<int32_t>(m) + 10; };
  Sur(prof);
  EXPECT_EQ(TexteCodesMatieresRessource(), "C9, C3, C7");
  EXPECT_EQ(TexteNomsMatieresRessource(), "N9, N3, N7");
  const uint32_t salle = Ajouter(kGenreSalle, "B12");
  Sur(salle);
  EXPECT_EQ(TexteMatieresRessource(), "");
}

TEST_F(TextesRessources, PresenceDaysCountEachDayAndWeekOnce) {
  const uint32_t classe = Ajouter(kGenreClasse, "C");
  const uint32_t td = Partie(kGenreTD, classe, "P", "TD1");
  // With 10 slots a day and places counted from 0, places 3 and 5 fall on Monday, and 12, 14 and
  // 15 on Tuesday.
  Geometrie.CreneauxParJour = 10;
  // Place, state, kind, weeks: by resource.
  ServicesTextes.ParcourirCoursRessource = [=](uint32_t r, const auto& visite) {
    auto S = [](const char* t) { return TMethodesDomaine::DepuisTexte(t); };
    if (r == td) {
      visite(3, 2, 2, S("[1..4]"));    // Monday, weeks 1 to 4
      visite(5, 1, 1, S("[3..6]"));    // Monday again: weeks 5 and 6 added
      visite(12, 3, 2, S("[1..10]"));  // to place: not counted
      visite(14, 2, 0, S("[1..10]"));  // the whole course of a split course: not counted
    }
    // Given for the class and not for the TD: the part's presence also counts the courses of its
    // class.
    if (r == classe) visite(15, 5, 2, S("[1..2]"));  // Tuesday, weeks 1 and 2
  };
  Sur(td);
  // Monday's two courses cover weeks 1 to 6 once the overlap is merged, which gives 6 days; the
  // class's Tuesday adds weeks 1 and 2. The filter on weeks 2 and 3 then leaves two Mondays and
  // one Tuesday, 3 days.
  EXPECT_EQ(NombreJoursPresence(), 6 + 2);
  ServicesTextes.SemainesFiltre = [] { return TMethodesDomaine::DepuisTexte("[2..3]"); };
  EXPECT_EQ(TexteNombreJoursPresence(), "3");
}

TEST_F(TextesRessources, SlotLabelsAndTimes) {
  Geometrie.CreneauxParJour = 20;
  LibellesHeuresParDefaut();
  const std::string lundi = TJourTS::NomDuJour(1, true, false, false);
  const std::string mardi = TJourTS::NomDuJour(2, true, false, false);
  EXPECT_EQ(LibelleCreneau(2, 0), lundi + " " + LibelleHeure(0, 2));
  // Place 21 is slot 1 of the second day. The end label is that of the last slot occupied, 1 + 3 -
  // 1 = 3. For place 19 and length 2 that slot is 20, which wraps to 0.
  EXPECT_EQ(LibelleCreneau(21, 3), mardi + " " + LibelleHeure(0, 1) + "-" + LibelleHeure(1, 3));
  EXPECT_EQ(LibelleCreneau(19, 2), lundi + " " + LibelleHeure(0, 19) + "-" + LibelleHeure(1, 0))
      << "the end wraps within the day";
}

// Adds a group made of a TD, an option and a class, with hooks that record messages, notices and
// removals. The class 6A stays out of the group although two of its parts are in it, and the
// refusal test uses it. The inherited TearDown empties the hooks set here.
class Composition : public TextesRessources {
 protected:
  void SetUp() override {
    TextesRessources::SetUp();
    classe = Ajouter(kGenreClasse, "6A");
    td = Partie(kGenreTD, classe, "Langues", "Anglais", "ANG");
    option = Partie(kGenreOption, classe, "", "Latin", "LAT");
    groupe = Ajouter(kGenreGroupe, "Chorale");
    autre = Ajouter(kGenreClasse, "5B");
    TableRessources->EffectifSaisi = 24;
    XiModifier(TableRessources);
    for (uint32_t c : {td, option, autre}) ASSERT_TRUE(CreerRelationRessources(groupe, c));
    MessageDlgDonnees = [this](const std::string& texte, uint8_t genre, uint8_t boutons) {
      messages.push_back(texte);
      // Only a yes/no question gets the answer chosen by the test; a plain message gets 1.
      return genre == kGenreMessageConfirmation && boutons == kBoutonsOuiNon ? reponse : 1;
    };
    // The count is read at call time, so a test can change coursLimites between two additions.
    ServicesComposition.CollecterCoursEnAccesLimite = [this](uint32_t, EnsembleCardinaux& cours) {
      for (uint32_t c = 1; c <= coursLimites; ++c) EnsembleAjouter(c, cours);
    };
    ServicesComposition.AvertirCoursNonModifies = [this](int32_t n, const std::string& texte) {
      avertissements.emplace_back(n, texte);
    };
    ServicesComposition.PeutSoustraireComposanteDuGroupe = [](uint32_t, uint32_t) { return true; };
    ServicesComposition.SoustraireComposanteDuGroupe = [this](uint32_t g, uint32_t c) {
      retraits.emplace_back(g, c);
      return true;
    };
    Liaison.MarquerBaseModifiee = [this] { ++modifiee; };
  }
  uint32_t classe = 0, td = 0, option = 0, groupe = 0, autre = 0;
  std::vector<std::string> messages;
  std::vector<std::pair<int32_t, std::string>> avertissements;
  std::vector<std::pair<uint32_t, uint32_t>> retraits;
  int32_t reponse = kResultatOui;
  uint32_t coursLimites = 0;
  int modifiee = 0;
};

TEST_F(Composition, RowsOfTheGroupInTheResourcesOrder) {
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  EnsembleAjouter(classe, selection);
  EXPECT_FALSE(PreparerCompositionGroupe(selection)) << "not a group";
  EnsembleVider(selection);
  EnsembleAjouter(groupe, selection);
  ASSERT_TRUE(PreparerCompositionGroupe(selection));
  EXPECT_EQ(GroupeDeLaComposition(), groupe);
  // Three rows, although Ajouter also gave the group a relation to itself: that relation is not
  // shown as a component.
  ASSERT_EQ(NombreLignesComposition(), 3);
  std::vector<std::string> lignes;
  for (int32_t l = 1; l <= 3; ++l) lignes.push_back(LibelleLigneComposition(l) + "|" + EffectifLigneComposition(l));
  // Index 1 orders by kind first: the class 5B, then the TD group, then the option.
  EXPECT_EQ(lignes, (std::vector<std::string>{"5B|24", "<6A> <Langues> ANG Anglais|0", "<6A> LAT Latin|0"}));
  EXPECT_EQ(LibelleLigneComposition(4), "");
  EnsembleAjouter(classe, selection);
  EXPECT_FALSE(PreparerCompositionGroupe(selection)) << "two resources";
  EnsembleLiberer(selection);
}

TEST_F(Composition, AddingExplainsRefusalsAndWarnsAboutProtectedCourses) {
  ServicesComposition.TesterAjoutComposanteAuGroupe = [this](uint32_t, uint32_t c) -> uint8_t { return c == classe ? 3 : 0; };
  std::vector<uint32_t> ajouts;
  ServicesComposition.AjouterComposanteAuGroupe = [&](uint32_t, uint32_t c) {
    ajouts.push_back(c);
    return true;
  };
  EXPECT_FALSE(AjouterComposanteAuGroupeAvecMessages(groupe, classe));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("SupAffGroupeAjoutImpossibleComposanteAvoirCours1"));
  EXPECT_FALSE(AjouterComposanteAuGroupeAvecMessages(groupe, 999)) << "missing component";
  EXPECT_TRUE(ajouts.empty());

  const uint32_t nouvelle = Ajouter(kGenreClasse, "4C");
  // Reset after the new class is created, so that only the three additions that follow are
  // counted.
  modifiee = 0;
  EXPECT_TRUE(AjouterComposanteAuGroupeAvecMessages(groupe, nouvelle));
  EXPECT_TRUE(avertissements.empty()) << "no course in limited access: no notice";
  coursLimites = 2;
  // The same component goes in again because the test's hooks accept it. Only the number of
  // limited courses matters here: 2 gives the plural text, 1 the singular.
  EXPECT_TRUE(AjouterComposanteAuGroupeAvecMessages(groupe, nouvelle));
  coursLimites = 1;
  EXPECT_TRUE(AjouterComposanteAuGroupeAvecMessages(groupe, nouvelle));
  ASSERT_EQ(avertissements.size(), 2u);
  const std::string suite = " " + TraduireCle("SupAffGroupeConserverLesComposantes");
  EXPECT_EQ(avertissements[0], std::make_pair(2, TraduireCle("SupAffGroupeIlsOnt") + suite));
  EXPECT_EQ(avertissements[1], std::make_pair(1, TraduireCle("SupAffGroupeIlA") + suite));
  EXPECT_EQ(modifiee, 3);
  EXPECT_EQ(ajouts.size(), 3u);
}

TEST_F(Composition, ConfirmedRemovalRemovesEverySelectedComponent) {
  EnsembleCardinaux relations;
  EnsembleInitialiser(relations);
  for (uint32_t c : {td, autre}) {
    // The selection holds numbers of relations, not of resources; the removal finds the group and
    // the component from them.
    ASSERT_TRUE(ChercherRelationRessources(groupe, c));
    EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), relations);
  }
  reponse = 7;  // No
  EXPECT_EQ(ConfirmerRetraitComposantes(relations), 0);
  EXPECT_TRUE(retraits.empty());
  reponse = kResultatOui;
  // The result is the number of components removed. The earlier no gave 0 and removed nothing, but
  // its question was recorded, so this second question is messages[1].
  EXPECT_EQ(ConfirmerRetraitComposantes(relations), 2);
  EXPECT_EQ(retraits, (std::vector<std::pair<uint32_t, uint32_t>>{{groupe, td}, {groupe, autre}}));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                             TraduireCle("SupAffGroupeDesComposantesSelectionnees"));
  ServicesComposition.PeutSoustraireComposanteDuGroupe = [](uint32_t, uint32_t) { return false; };
  EnsembleVider(relations);
  ASSERT_TRUE(ChercherRelationRessources(groupe, option));
  EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), relations);
  EXPECT_EQ(ConfirmerRetraitComposantes(relations), 0);
  // Two earlier questions, then the question in the singular and the refusal: the user hears that
  // the removal is impossible only after having agreed to it.
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[2], TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                             TraduireCle("SupAffGroupeComposanteSelectionnee"));
  EXPECT_EQ(messages[3], TraduireCle("SupAffGroupeSuppressionComposanteImpossible"));
  EnsembleLiberer(relations);
}

// The unit's start gives the composition the group commands themselves, which take the component
// first: the component joins the group, a second time is refused with its reason, and it leaves.
TEST_F(Composition, TheUnitsStartWiresTheGroupCommands) {
  // The fixture's own hooks are dropped first, so that what runs below is what the unit installs.
  ServicesComposition = {};
  InitialiserModuleCompositionGroupe();
  const uint32_t nouvelle = Ajouter(kGenreClasse, "4C");
  EXPECT_TRUE(AjouterComposanteAuGroupeAvecMessages(groupe, nouvelle));
  EXPECT_TRUE(ChercherRelationRessources(groupe, nouvelle));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(AjouterComposanteAuGroupeAvecMessages(groupe, nouvelle));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("SupAffGroupeAjoutImpossibleComposanteLiee"));
  EXPECT_TRUE(RetirerComposanteDuGroupeAvecMessages(groupe, nouvelle));
  EXPECT_FALSE(ChercherRelationRessources(groupe, nouvelle));
  EXPECT_TRUE(ChercherRelationRessources(groupe, td)) << "the other components stay";
  FinaliserModuleCompositionGroupe();
  EXPECT_FALSE(ServicesComposition.AjouterComposanteAuGroupe);
}

}  // namespace
