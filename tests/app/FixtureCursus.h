/*
 * SetUp copies the globals a test may change (access mode, edition hooks, work area, list order),
 * signs the supervisor in, then fills the base. The static helpers create records through the
 * program's own commands and answer the number of the table's current record, so that number has
 * to be read before anything moves the table. A test queues texts in `saisies` before it triggers
 * an entry, calls OuvrirPageCursus when it needs the window, and reads the shown names back with
 * Lignes. TearDown takes the window and page down first, puts the globals back next and closes
 * with the base.
 */
#pragma once
// The fixture of the curricula's program tests: an empty base opened as the program opens one, the
// supervisor signed in on a server profile (he holds the curricula's rights), the subjects "Maths"
// and "Physique", the types "Cours" and "TD", the in-place entries answered from `saisies`, and the
// modules and curricula page opened in its curricula mode as its button asks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "commands/AffichageMenus.h"
#include "commands/CommandesEditer.h"
#include "courses/Matieres.h"
#include "data/base/ParametresBase.h"
#include "controls/FicheModale.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TypologiesCours.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EditionListes.h"
#include "screens/curricula/DiplomesDesCursus.h"
#include "screens/curricula/EcrAffDonneeModuleCursus.h"
#include "screens/curricula/EcrDiplomesDesCursus.h"
#include "screens/curricula/EcrListeCursus.h"
#include "screens/curricula/EcrLstSelectionModule.h"
#include "screens/curricula/ListeCursus.h"
#include "screens/curricula/SuppressionsCursus.h"
#include "screens/curricula/SelectionSujetsEtTypes.h"
#include "screens/curricula/TableListeCursus.h"
#include "shell/CommandesMenus.h"
#include "shell/FicheDonnees.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {

// An accented literal takes two bytes in UTF-8 and one in CP1252 (é is C3 A9 against E9), so it is
// converted here before it meets CP1252 text.
inline std::string Cp(const char* utf8) { return platform::Utf8VersCp1252(utf8); }

class CursusProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    mode_ = reseau::ModeAccesCourant;
    // The supervisor, signed in on a server profile: he holds the curricula's rights.
    reseau::CreerTablesUtilisateurs();
    reseau::TypeUtilisateur u;
    u.Ident = 1;
    reseau::EcrireChaineCourte(u.Code, reseau::kLongueurCodeUtilisateur, reseau::kCodeSuperviseur);
    reseau::EcrireChaineCourte(u.Nom, reseau::kLongueurNomUtilisateur, reseau::kCodeSuperviseur);
    u.Presence = 1;
    ASSERT_TRUE(reseau::CreerUtilisateur(u, reseau::kSansMotDePasse));
    reseau::TypeProfilServeur profil;
    reseau::InitialiserProfilServeur(profil);
    profil.Ident = 7;
    reseau::EcrireChaineCourte(profil.Nom, reseau::kLongueurNomProfil, "Lycee");
    ASSERT_TRUE(reseau::CreerProfilServeur(profil));
    reseau::IdentProfilServeurCourant = 7;
    reseau::CodeUtilisateurConnecte = reseau::kCodeSuperviseur;
    reseau::ModeAccesCourant = reseau::ModeModification;
    // Stops the set-up when the sign-in above does not yield this right, so that a failure points
    // to the sign-in and not to a later creation.
    ASSERT_TRUE(reseau::DroitCreerCursus());
    // Copied whole before two hooks are replaced. The lambdas capture this fixture, so TearDown
    // has to put the copy back: a call after the fixture's destruction would reach freed memory.
    ecran_ = Ecran;
    Ecran.Bip = [this] { ++bips; };
    // Answers play in order: with "A" and "B" queued, the first call gives "A", the second "B",
    // and the third returns false with `texte` and `suite` untouched.
    Ecran.SaisirCellule = [this](controls::TOrzStringList*, int, int, int32_t, bool, bool, std::string& texte, bool& suite) {
      if (saisies.empty()) return false;
      texte = saisies.front();
      saisies.erase(saisies.begin());
      suite = false;
      return true;
    };
    travail_ = shell::Travail;
    tri_ = GenreTriListeCursus;
    ASSERT_TRUE(CreerMatieresParDefaut());
    ASSERT_TRUE(CreerTypologieCours("Cours", 1));
    // Read between the two creations, because the second one moves the table's current record to
    // "TD".
    cours = XiNumeroCourant(TableTypologiesCours);
    ASSERT_TRUE(CreerTypologieCours("TD", 2));
    td = XiNumeroCourant(TableTypologiesCours);
    maths = Matiere("MA", "Maths");
    physique = Matiere("PH", "Physique");
  }
  void TearDown() override {
    // Cleared before LireVisibilitePages is called below, so that the visibility applied to the
    // window no longer counts the modules and curricula tab.
    ParametresDeLaBase().SetGestionModulesEtCursus(0);
    if (page_ != nullptr && shell::FicheDonnees != nullptr) {
      // The data window the program made stays, as it was, and hidden: its pages set back while it
      // shows, so that no page they bring back stays shown for the tests after.
      shell::FicheDonnees->AppliquerVisibilitePages(shell::LireVisibilitePages());
      shell::FicheDonnees->Masquer();
      if (!ficheAvant_) shell::LibererFicheDonnees();
    }
    QuitterListeCursus();
    // Objects given to deleteLater go only when their DeferredDelete event is delivered; no event
    // loop runs here, so the events are sent by hand, before the page itself is deleted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    // These selections are global and hold record numbers of this test's base, which would
    // designate other records in the next one.
    for (auto& e : shell::ZoneDonnees.Emplacements) {
      EnsembleVider(e.ElementsMemorises);
      EnsembleVider(e.SelectionARestaurer);
      e.ElementCourant = 0;
    }
    DonneeModuleCursus = EtatDonneeModuleCursus{};
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    LibererTableListeCursus();
    LibererTableDiplomesDesCursus();
    GenreTriListeCursus = tri_;
    OptionDonneesVisibles = 0;
    Ecran = ecran_;
    shell::Travail = travail_;
    reseau::CodeUtilisateurConnecte.clear();
    reseau::IdentProfilServeurCourant = 0;
    reseau::CreerTablesUtilisateurs();
    reseau::ModeAccesCourant = mode_;
    BaseProgramme::TearDown();
  }
  // Looks the subject up by name and code before reading its number, so the answer does not depend
  // on where the creation leaves the table.
  static uint32_t Matiere(const std::string& code, const std::string& nom) {
    EXPECT_TRUE(CreerMatiere(code, nom));
    EXPECT_TRUE(AllerAMatiereParLibelleEtCode(code, nom));
    return XiNumeroCourant(TableMatieres);
  }
  // ASSERT cannot be used in a function that returns a value. A failed EXPECT is reported and the
  // helper goes on, answering the number of whatever record is current.
  static uint32_t Cursus(const std::string& nom, const std::string& code = "") {
    EXPECT_TRUE(CreerCursus(nom, code)) << nom;
    return XiNumeroCourant(TableCursus);
  }
  static uint32_t Module(const std::string& nom) {
    EXPECT_TRUE(CreerModule(nom)) << nom;
    return XiNumeroCourant(TableModules);
  }
  // A class following a curriculum.
  static uint32_t Classe(const std::string& nom, const std::string& code, uint32_t cursus) {
    EXPECT_TRUE(CreerRessource(kGenreClasse, code, nom, "", 0, true)) << nom;
    // Kept before the record is changed: the creation takes no curriculum, so the field is set on
    // the current record and written in a second step.
    const uint32_t classe = XiNumeroCourant(TableRessources);
    TableRessources->Classe.Cursus = cursus;
    EXPECT_TRUE(XiModifier(TableRessources));
    return classe;
  }
  // Saves and restores the table's position, so reading a name does not move the caller's current
  // record. An unknown number gives an empty name.
  static std::string Nom(uint32_t cursus) {
    XiSauverPosition(TableCursus);
    const std::string nom = XiAllerA(TableCursus, cursus) ? LibelleCursusCourant() : std::string();
    XiRestaurerPosition(TableCursus);
    return nom;
  }
  static std::vector<std::string> Lignes() {
    std::vector<std::string> noms;
    // Lines count from 1 and the last is included: three lines give three names, in the list's
    // order.
    for (int32_t n = 1; n <= NombreCursusListe(2); ++n) noms.push_back(Nom(CursusDeLigne(n)));
    return noms;
  }
  // The data window's modules and curricula tab, shown in the curricula mode as its button (or
  // the menu item "Les cursus" of Afficher > Modules et cursus) asks.
  TFicheListeCursus* OuvrirPageCursus() {
    // Made without a parent, so no widget owns it and TearDown deletes it.
    page_ = new QWidget;
    page_->resize(1100, 700);
    ParametresDeLaBase().SetGestionModulesEtCursus(1);
    // Noted before the next call can make the window: TearDown frees the window only when it did
    // not exist here.
    ficheAvant_ = shell::FicheDonnees != nullptr;
    shell::CreerFicheDonnees();
    shell::ZoneDonnees.Onglets[1] = shell::CrochetsZone.OngletDonnees;
    shell::FicheDonnees->AppliquerVisibilitePages(shell::LireVisibilitePages());
    shell::FicheDonnees->Afficher(page_, 1);
    EXPECT_EQ(shell::ZoneDonnees.PageDonnees, 1) << "the tab shows with the base's modules and curricula";
    EXPECT_TRUE(commandes::AffichagePresent(1202)) << "the curricula item is enabled";
    EXPECT_TRUE(commandes::AffichagePresent(1201)) << "the modules' item too";
    ActiverModeAffichageModuleCursus(kModeCursus);
    page_->show();
    shell::AjusterZoneDeTravail(1100, 732, true);
    QApplication::processEvents();
    return ListeCursusOuverte();
  }

  uint32_t cours = 0, td = 0, maths = 0, physique = 0;
  int bips = 0;
  std::vector<std::string> saisies;
  // Stays null until OuvrirPageCursus runs, which is how TearDown knows whether there is a window
  // to hide.
  QWidget* page_ = nullptr;

 private:
  bool ficheAvant_ = false;
  uint8_t mode_ = 0;
  uint8_t tri_ = kTriCursusNom;
  EcranEdition ecran_;
  shell::ZoneTravail travail_;
};

}  // namespace velcor::ecrans
