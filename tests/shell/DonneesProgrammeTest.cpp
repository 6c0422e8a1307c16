// The data floor as the program's units tie it: the rights come from the user base, the sites from
// their table, the calendars' and sites' uses from the resource units. Only the server (the data
// channel) and the message box stand in.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/Sites.h"
#include "data/tables/SousFamilles.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "courses/EnvironnementCours.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "tests/support/OutilsFichiers.h"

namespace {

namespace r = velcor::reseau;

// The current profile, the profile created in SetUp and both assignments carry this same number,
// which is what ties the two users' groups to the profile in force.
constexpr uint32_t kProfilDonnees = 710;

// Users CON (group "Consultation") and MOD (group "Modification", every right) on the current
// server profile; nobody is connected until a test says so.
class DonneesProgramme : public ::testing::Test {
 protected:
  // The order matters: the rights hooks first, then the data tables, which are created before they
  // are registered, then the user tables before any user, group or assignment goes into them.
  void SetUp() override {
    Liaison = {};
    // The subjects' and courses' rights as the course screens' wiring gives them, from the user base.
    EnvironnementCours.DroitCreerMatieres = r::DroitCreerMatieres;
    EnvironnementCours.DroitSupprimerMatieres = r::DroitSupprimerMatieres;
    EnvironnementCours.DroitModifierMatieres = r::DroitModifierMatieres;
    EnvironnementCours.DroitModifierCours = r::DroitModifierCours;
    EnvironnementCours.DroitSupprimerCours = r::DroitSupprimerCours;
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    r::CreerTablesUtilisateurs();
    r::CodeUtilisateurConnecte.clear();
    r::IdentProfilServeurCourant = kProfilDonnees;
    AjouterUtilisateur(1, "CON", 10, "Consultation", r::CP_Consultation);
    AjouterUtilisateur(2, "MOD", 11, "Modification", r::CP_Modification);
    r::TypeProfilServeur profil;
    r::InitialiserProfilServeur(profil);
    profil.Ident = kProfilDonnees;
    r::EcrireChaineCourte(profil.Nom, r::kLongueurNomProfil, "Lycee");
    // The assignments made just above already name profile 710, so the profile has to be created
    // with that very number for them to refer to it.
    ASSERT_TRUE(r::CreerProfilServeur(profil));
    ASSERT_TRUE(r::ChercherProfilServeurParId(kProfilDonnees));
  }
  // Liaison and MessageDlgDonnees may hold lambdas that refer to the fixture or to a test's local
  // variables, so both are dropped here before those calls could be reached again. The tables are
  // freed only after the hooks are gone.
  void TearDown() override {
    Liaison = {};
    MessageDlgDonnees = nullptr;
    r::CodeUtilisateurConnecte.clear();
    r::IdentProfilServeurCourant = 0;
    // The user tables are created anew, as in SetUp, since the next test adds users 1 and 2 and
    // groups 10 and 11 under the same numbers.
    r::CreerTablesUtilisateurs();
    LibererToutesLesTables();
    NomFichierBase.clear();
    std::error_code e;
    // The overload taking an error code does not throw, and a test that did not call Dossier has
    // an empty path here, for which nothing is removed.
    std::filesystem::remove_all(dossier_, e);
  }

  // Makes three linked records: the user, its group, and the assignment joining the two on profile
  // 710. For CON this gives user 1, group 10 and assignment 101; for MOD user 2, group 11 and
  // assignment 102. An ASSERT that fails in here ends this helper only, while the test is still
  // marked as failed.
  void AjouterUtilisateur(uint32_t id, const std::string& code, uint32_t groupe, const std::string& nomGroupe,
                          uint8_t categorie) {
    r::TypeUtilisateur u;
    u.Ident = id;
    r::EcrireChaineCourte(u.Nom, r::kLongueurNomUtilisateur, "Nom " + code);
    r::EcrireChaineCourte(u.Code, r::kLongueurCodeUtilisateur, code);
    r::EcrireChaineCourte(u.Identifiant, r::kLongueurIdentifiant, "id" + code);
    u.Presence = 1;
    ASSERT_TRUE(r::CreerUtilisateur(u, "x"));
    r::TypeGroupeUtilisateurs g;
    g.Ident = groupe;
    r::EcrireChaineCourte(g.Nom, r::kLongueurNomGroupe, nomGroupe);
    g.Categorie = categorie;
    g.Presence = 1;
    // A complete rights set: every bit, masked by the group's category.
    r::EnsembleDroits e{};
    // Bits 1 to 254 are added for both groups alike, so what CON and MOD may do differs through
    // Categorie and not through the bits given here.
    for (int b = 1; b < 255; ++b) r::AjouterBitDroit(e, b);
    // The whole of e is copied, so Droits must hold at least as many elements as EnsembleDroits.
    std::copy(e.begin(), e.end(), std::begin(g.Droits));
    ASSERT_TRUE(r::CreerGroupe(g));
    r::TypeAffectation a;
    a.Ident = 100 + id;
    a.ProfilServeur = kProfilDonnees;
    a.Groupe = groupe;
    a.Utilisateur = id;
    ASSERT_TRUE(r::CreerAffectation(a));
  }

  // The data channel of a server: every command is recorded and accepted.
  void Serveur() {
    // Both hooks stay in Liaison until TearDown. A test that does not call this works with no
    // server at all, as the saving of a stand-alone base does.
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this](uint32_t commande, int32_t, int32_t, const void*, bool, void*, int32_t) {
      // Just the command number is kept, in order of sending; the parameters and the data are
      // ignored. Returning 1 is the server's acceptance.
      envoyees.push_back(commande);
      return uint8_t{1};
    };
  }

  // The process number and the test's name keep runs side by side out of each other's folder.
  // Leftovers are removed before the folder is created, and the path comes back without a final
  // slash, so callers add their own.
  std::string Dossier() {
    dossier_ = std::filesystem::temp_directory_path() /
               ("velcor_donnees_programme_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dossier_);
    std::filesystem::create_directories(dossier_);
    return dossier_.string();
  }

  std::vector<uint32_t> envoyees;
  std::filesystem::path dossier_;
};

TEST_F(DonneesProgramme, AConsultationUserChangesNoStudentCurriculumNorLabelAndNothingGoesOut) {
  Serveur();
  ASSERT_NE(TableRessources, nullptr);
  // The class is written straight into the table's record and inserted, not made through a
  // creation command, so that envoyees is still empty when the refused changes are tried.
  DefautsRessource(kGenreClasse);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "6A");
  ASSERT_TRUE(XiInserer(TableRessources));
  const uint32_t classe = XiNumeroCourant(TableRessources);

  struct Cas {
    const char* quoi;
    // A plain function pointer takes only lambdas without captures, so the class's number is
    // handed over as a parameter.
    bool (*faire)(uint32_t classe);
  };
  const Cas cas[] = {
      {"a student", [](uint32_t) { return CreerEleve("Durand", "Paul", 40000.0); }},
      {"a curriculum", [](uint32_t) { return CreerCursus("Bac pro", "BP"); }},
      {"a class's label", [](uint32_t c) { return AffecterLibelleClasse(c, "Sixieme A"); }},
  };
  r::CodeUtilisateurConnecte = "CON";
  for (const Cas& c : cas) {
    // A change may leave the table on another record, so each case starts again with the class as
    // the current one.
    ASSERT_TRUE(XiAllerA(TableRessources, classe));
    EXPECT_FALSE(c.faire(classe)) << c.quoi;
  }
  EXPECT_TRUE(envoyees.empty()) << "a refused change sends nothing";

  // The same changes by a user whose group may make them go to the server.
  r::CodeUtilisateurConnecte = "MOD";
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableRessources, classe));
    // The result is not looked at: this pass checks what goes out, and the comparison below wants
    // exactly one command for each case, in the order of the table.
    c.faire(classe);
  }
  EXPECT_EQ(envoyees, (std::vector<uint32_t>{CM_CREER_ELEVE, CM_CREER_CURSUS, CM_AFFECTER_LIBELLE_CLASSE}));
}

TEST_F(DonneesProgramme, ACurriculumShowsItsCodeWhenTheUserAsksForIt) {
  ASSERT_TRUE(CreerCursus("Bac pro", "BP"));
  const uint32_t cursus = XiNumeroCourant(TableCursus);
  // The preference is set on both sides of the comparison and put back to 0 at the end, because it
  // is shared by the whole program and TearDown does not touch it.
  ParametresUtilisateur().SetCodesCursus(0);
  const std::string sansCode = LibelleCursus(cursus);
  ParametresUtilisateur().SetCodesCursus(1);
  const std::string avecCode = LibelleCursus(cursus);
  ParametresUtilisateur().SetCodesCursus(0);
  // The name "Bac pro" does not contain "BP" in capitals, so finding "BP" in the label can only
  // come from the code.
  EXPECT_EQ(sansCode.find("BP"), std::string::npos) << sansCode;
  EXPECT_NE(avecCode.find("BP"), std::string::npos) << avecCode;
}

TEST_F(DonneesProgramme, ARoomsSiteSurvivesTheSaveAndTheReadingOfAStandAloneBase) {
  const std::string base = Dossier() + "/Ecole";
  ASSERT_TRUE(OuvrirBase(base, 1, true));
  TSites& sites = SitesDeLaBase();
  ASSERT_TRUE(CreerSitesParDefaut());
  ASSERT_TRUE(sites.CreerSite("Annexe", 0));
  // Two numbers are in play for the site: this one finds its record in the table, while NumeroSite
  // gives the one that is written to the file.
  const uint32_t annexe = XiNumeroCourant(sites.TableSites());
  ASSERT_TRUE(CreerRessourcesParDefaut());
  ASSERT_TRUE(CreerRessource(kGenreSalle, "S1", "B12", "", 0, true));
  // No resource is named in the call: it applies to the current one, the room just created, so
  // nothing may move TableRessources in between.
  ASSERT_TRUE(ModifierSiteRessource(annexe));
  const int32_t numeroAnnexe = static_cast<int32_t>(sites.NumeroSite(annexe));
  // A number of 0 could not be told from a field left blank in the file, and the check at offset
  // 192 would then prove nothing.
  ASSERT_NE(numeroAnnexe, 0);
  ASSERT_TRUE(SauvegarderBase());

  // The room is the 7th record of the resources' file (after the 0xFF record and the six blank
  // resources): its site's number at offset 192 of its record.
  const std::string fichier = velcor::test::LireFichierEntier(base + ".RES");
  const size_t taille = static_cast<size_t>(kTailleRessourceStockee);
  // One 0xFF record, six blank resources and the room make 8 records, numbered 0 to 7, hence the
  // room's start at 7 times the record size.
  ASSERT_EQ(fichier.size(), 8 * taille);
  int32_t ecrit = 0;
  // Copying the 4 bytes avoids reading an integer through a pointer that may not be aligned for
  // it.
  std::memcpy(&ecrit, fichier.data() + 7 * taille + 192, 4);
  EXPECT_EQ(ecrit, numeroAnnexe);

  // With the tables freed first, whatever is found after the reading can only come from the files.
  LibererToutesLesTables();
  ASSERT_TRUE(LireBaseFichiers(base));
  ASSERT_TRUE(ChercherRessourceCodeNom(kGenreSalle, "S1", "B12"));
  // The search has made the room the current record. The site is compared by name, since the
  // number of its record before the save need not hold after the reading.
  EXPECT_EQ(SitesDeLaBase().NomDuSite(TableRessources->Salle.Site), "Annexe");
}

TEST_F(DonneesProgramme, ACalendarInUseIsNotDeletedAndADeletedOneLeavesNoClassOnIt) {
  std::vector<std::string> messages;
  // Stands in for the message box: it keeps the text and answers yes, so a refusal below cannot
  // come from the user's answer.
  MessageDlgDonnees = [&](const std::string& texte, uint8_t, uint8_t) {
    messages.push_back(texte);
    return int32_t{kResultatOui};
  };
  ASSERT_TRUE(CreerCalendriersParDefaut());
  ASSERT_TRUE(CreerCalendrier("Semestres", 0));
  const uint32_t semestres = XiNumeroCourant(TableCalendriers);
  ASSERT_TRUE(CreerCalendrier("Trimestres", 0));
  const uint32_t trimestres = XiNumeroCourant(TableCalendriers);
  ASSERT_TRUE(CreerRessourcesParDefaut());
  ASSERT_TRUE(CreerRessource(kGenreClasse, "6A", "6A", "", 0, true));
  const uint32_t classe = XiNumeroCourant(TableRessources);
  // Applies to the current resource, class 6A, and has to come before G1 is created, because the
  // part takes its class's calendar at its creation.
  ASSERT_TRUE(ModifierCalendrierRessource(semestres));
  ASSERT_TRUE(CreerPartition("Groupes", classe));
  ASSERT_TRUE(CreerRessource(kGenreTD, "G1", "G1", "", XiNumeroCourant(TablePartitions), true));
  const uint32_t groupe = XiNumeroCourant(TableRessources);
  ASSERT_EQ(TableRessources->Classe.Calendrier, semestres) << "a part takes its class's calendar";

  // The calendar screen's deletion: the one in use is refused with its message, the other goes.
  EXPECT_TRUE(CalendrierUtilise(semestres));
  EXPECT_FALSE(CalendrierUtilise(trimestres));
  EnsembleCardinaux choix;
  // The set is initialised before its first use and freed by hand once the last deletion is done.
  EnsembleInitialiser(choix);
  EnsembleAjouter(semestres, choix);
  // With nothing but the calendar in use in the set, no deletion takes place: the answer is false
  // and one message is shown.
  EXPECT_FALSE(SupprimerCalendriersSelectionnes(choix));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(NomCalendrier(semestres), "Semestres");
  // The set still holds the calendar in use. With both in it, one is kept and one deleted, and the
  // answer is true: a single deletion is enough.
  EnsembleAjouter(trimestres, choix);
  EXPECT_TRUE(SupprimerCalendriersSelectionnes(choix));
  EnsembleLiberer(choix);
  EXPECT_EQ(NomCalendrier(semestres), "Semestres");
  EXPECT_EQ(NomCalendrier(trimestres), "") << "the unused one is deleted";

  // Deleted all the same (the server's road does this by its own order), the class and its part
  // are moved to the default calendar first.
  ASSERT_TRUE(SupprimerCalendrier(semestres));
  EXPECT_EQ(NomCalendrier(semestres), "");
  for (uint32_t r : {classe, groupe}) {
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    EXPECT_EQ(NomCalendrier(TableRessources->Classe.Calendrier), "") << "the default calendar";
    // A deleted calendar's name also reads back as empty, so the name alone would not tell the
    // default calendar from a dangling number; this comparison does.
    EXPECT_NE(TableRessources->Classe.Calendrier, semestres);
  }
}

TEST_F(DonneesProgramme, ADeletedRoomOrSubjectLeavesNoLabelCourseLinkNorRelation) {
  ASSERT_TRUE(CreerRessourcesParDefaut());
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  const uint32_t maths = XiNumeroCourant(TableMatieres);
  ASSERT_TRUE(CreerMatiere("FR", "Francais"));
  const uint32_t francais = XiNumeroCourant(TableMatieres);
  EXPECT_TRUE(MatieresLiees(maths, maths)) << "a new subject is related to itself";
  // Links the two different subjects, so that deleting one has a relation to take away beyond the
  // subject's relation with itself.
  ASSERT_TRUE(CreerRelationMatieres(maths, francais));
  ASSERT_TRUE(CreerRessource(kGenreSalle, "S1", "B12", "", 0, true));
  const uint32_t salle = XiNumeroCourant(TableRessources);
  EXPECT_EQ(XiNombre(TableLibellesSalles), 1) << "a new room gets its empty label";
  ASSERT_TRUE(CreerCours(maths, 2, 1, kDomaineComplet, TypeDomaineHebdomadaire{}, true));
  const uint32_t cours = XiNumeroCourant(TableCours);
  ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, kDomaineComplet));
  ASSERT_EQ(XiNombre(TableRelationsCours), 1);

  // The room is still linked to a course at this point; the deletion goes through and takes the
  // link with it.
  ASSERT_TRUE(SupprimerRessourceDe(salle));
  EXPECT_EQ(XiNombre(TableLibellesSalles), 0) << "its label";
  EXPECT_EQ(XiNombre(TableRelationsCours), 0) << "its course link";

  ASSERT_TRUE(SupprimerMatiere(maths));
  // Asking with the number of a deleted subject is answered by false.
  EXPECT_FALSE(MatieresLiees(francais, maths));
  EXPECT_EQ(XiNombre(TableRelationsMatieres), 1) << "only French's relation with itself is left";
}

// A subject joining a sub-family may change how its courses count: the teacher and the room of its
// course go back to the resources whose totals are recomputed, the other teacher does not.
TEST_F(DonneesProgramme, ASubjectChangingFamilyHasTheResourcesOfItsCoursesRecomputed) {
  ASSERT_NE(MiseAJourRessources, nullptr);
  ASSERT_TRUE(CreerRessourcesParDefaut());
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  const uint32_t maths = XiNumeroCourant(TableMatieres);
  ASSERT_TRUE(CreerRessource(kGenreEnseignant, "DUPONT", "DU", "", 0, true));
  const uint32_t professeur = XiNumeroCourant(TableRessources);
  // The control: created like the first teacher but not added to the course, so it shows that the
  // recomputing is limited to the course's own resources.
  ASSERT_TRUE(CreerRessource(kGenreEnseignant, "MARTIN", "MA", "", 0, true));
  const uint32_t autre = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(CreerRessource(kGenreSalle, "S1", "B12", "", 0, true));
  const uint32_t salle = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(CreerCours(maths, 2, 1, kDomaineComplet, TypeDomaineHebdomadaire{}, true));
  const uint32_t cours = XiNumeroCourant(TableCours);
  ASSERT_TRUE(AjouterRessourceAuCours(cours, professeur, kDomaineComplet));
  ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, kDomaineComplet));
  ASSERT_TRUE(CreerFamille(kFamilleMatieres, "Pole"));
  const uint32_t famille = XiNumeroCourant(TableFamilles);
  ASSERT_TRUE(CreerSousFamille("Sciences", famille));
  const uint32_t sciences = XiNumeroCourant(TableSousFamilles);
  // Creating the resources and the course may itself have listed them for recomputing. Emptied
  // here, the list holds only what the new relation adds.
  ViderMiseAJour(MiseAJourRessources);

  ASSERT_TRUE(CreerRelationFamille(sciences, maths));
  // EnsembleChercher also gives a position back, which is not needed here; only whether the
  // resource was found counts.
  auto aRecalculer = [](uint32_t ressource) {
    int32_t position = 0;
    return EnsembleChercher(ressource, MiseAJourRessources->Ensemble, position);
  };
  EXPECT_TRUE(aRecalculer(professeur));
  EXPECT_TRUE(aRecalculer(salle));
  EXPECT_FALSE(aRecalculer(autre));
  ViderMiseAJour(MiseAJourRessources);
}

}  // namespace
