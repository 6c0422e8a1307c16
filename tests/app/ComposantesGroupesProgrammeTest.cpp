// The components of the selected group as the groupings page shows them (its mode 5) in the
// program as main wires it: one group gives its components under its name, anything else the
// message; components are added and removed through the group commands; consultation mode offers
// neither.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <vector>

#include "data/tables/CompositionGroupe.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EcrAffComposante.h"
#include "screens/resources/ListeRessources.h"
#include "screens/students/EcrAffDonneeGroupe.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

// Opens the groupings page on its components mode with the program's own wiring, then checks what
// the page shows and what the group commands change in the relations. SetUp makes two classes and
// two groups, where 6A is the one component of Tous and Vide has none. A test selects groups,
// opens the page with Ouvrir, then selects them again: with no groups list open the selection goes
// to the page's remembered rows, and afterwards to the list that the components follow. The rows
// are read back through Lignes, Titre and ComposanteDeLigne, and TearDown puts the shared shell
// state back.
class ComposantesGroupesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    travail_ = shell::Travail;
    mode_ = reseau::ModeAccesCourant;
    page_ = new QWidget;
    page_->resize(1000, 600);
    classe_ = Ressource(kGenreClasse, "6A", 300);
    autre_ = Ressource(kGenreClasse, "6B", 303);
    groupe_ = Ressource(kGenreGroupe, "Tous", 301);
    vide_ = Ressource(kGenreGroupe, "Vide", 302);
    // A resource appears in a list through a relation to itself, which Selectionner later looks up
    // with ChercherRelationPropre. The next line links 6A under Tous.
    for (uint32_t r : {classe_, autre_, groupe_, vide_}) LigneListe(r, r);
    LigneListe(groupe_, classe_);
  }
  void TearDown() override {
    FermerDonneeGroupe();
    // Runs the deletions that Qt has put off until an event loop turns, while page_ still exists;
    // the page itself is deleted just after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    DonneeGroupe = EtatDonneeGroupe{};
    // The remembered rows are shared and hold relation numbers written by Selectionner; left
    // filled, they would be the selection the next test starts from.
    EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreRegroupements].ElementsMemorises);
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    shell::Travail = travail_;
    reseau::ModeAccesCourant = mode_;
    BaseProgramme::TearDown();
  }
  // The groups selected: the rows of their own relations in the open groups list (the components
  // follow the list's selection), else the page's remembered rows.
  static void Selectionner(const std::vector<uint32_t>& groupes) {
    std::vector<uint32_t> relations;
    for (uint32_t g : groupes) {
      // The search leaves the table on the relation found, whose number the next line reads, so
      // the two stay together. A failed ASSERT_TRUE leaves this helper alone, not the test that
      // called it.
      ASSERT_TRUE(ChercherRelationPropre(g));
      relations.push_back(XiNumeroCourant(TableRelationsRessources));
    }
    if (TListeRessources* l = ListeRessourcesOuverte(kGenreGroupe)) {
      l->SelectionnerRelations(relations);
      return;
    }
    EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[shell::kGenreRegroupements].ElementsMemorises;
    EnsembleVider(s);
    for (uint32_t r : relations) EnsembleAjouter(r, s);
  }
  // The groupings page opened on its components mode.
  TFicheAffichageComposantes* Ouvrir() {
    InitialiserModesGroupe();
    // Set before the page opens, because opening takes up the remembered mode; the check on
    // ModeCourant below confirms it.
    DonneeGroupe.ModeMemorise = 5;
    EXPECT_TRUE(ModeGroupeDisponible(5)) << "the program gives the groupings page its components";
    page_->show();
    shell::CrochetsZone.Hotes[5]().Ouvrir(page_);
    // The working area gets page_'s own size by hand before the call that lays the page out.
    shell::Travail.Largeur = 1000;
    shell::Travail.Hauteur = 600;
    DimensionnerDonneeGroupe();
    EXPECT_EQ(DonneeGroupe.ModeCourant, 5);
    return FicheAffichageComposantes();
  }
  static int Lignes(const TFicheAffichageComposantes& f) {
    // The fixed rows hold titles, not components: with one fixed row and one component, RowCount
    // is 2 and the result 1. Component rows are therefore numbered from 1.
    return f.ListeComposantes->RowCount() - f.ListeComposantes->FixedRows();
  }
  static std::string Titre(const TFicheAffichageComposantes& f) {
    return platform::DepuisQString(f.TitreListeComposantes->text());
  }
  QWidget* page_ = nullptr;
  shell::ZoneTravail travail_;
  uint8_t mode_ = 0;
  uint32_t classe_ = 0, autre_ = 0, groupe_ = 0, vide_ = 0;
};

TEST_F(ComposantesGroupesProgramme, OneGroupShowsItsComponentsUnderItsNameAndAnythingElseTheMessage) {
  Selectionner({groupe_});
  TFicheAffichageComposantes* f = Ouvrir();
  ASSERT_NE(f, nullptr);
  Selectionner({groupe_});
  ASSERT_NE(ListeRessourcesOuverte(kGenreGroupe), nullptr) << "the groups list shows beside the components";
  EXPECT_EQ(Titre(*f), " " + TraduireCle("EcrAffComposanteComposantesDe") + " Tous");
  // isHidden looks at the widget's own hidden state, so the answer does not depend on its parents
  // being on screen.
  EXPECT_TRUE(!f->PanelListeComposantes->isHidden());
  EXPECT_FALSE(!f->LabelMessageAucuneSelection->isHidden());
  ASSERT_EQ(Lignes(*f), 1);
  EXPECT_EQ(f->ComposanteDeLigne(1), classe_);
  EXPECT_EQ(f->ListeComposantes->FixedRows(), 1) << "the creation row carries the titles";
  EXPECT_TRUE(f->ListeComposantes->OrzOptions() & controls::AvecCreation);
  EXPECT_TRUE(f->ListeComposantes->OrzOptions() & controls::AvecSuppression);
  // Lets pending layout events run, so that the geometries compared below are the final ones.
  QApplication::processEvents();
  const QRect liste = ListeRessourcesOuverte(kGenreGroupe)->geometry();
  EXPECT_LE(liste.right(), f->PanelAffichageComposantes->geometry().left()) << "beside the groups list, not over it";
  Capturer(*page_, "composantes_groupe");

  // Two groups, or a group without components.
  const auto cas = std::vector<std::pair<std::vector<uint32_t>, bool>>{{{vide_}, true}, {{groupe_, vide_}, false}};
  // An empty group is still one group: the panel stays, titled Vide, with no row. Two groups bring
  // the message and the general title instead.
  for (const auto& [groupes, unGroupe] : cas) {
    Selectionner(groupes);
    EXPECT_EQ(!f->PanelListeComposantes->isHidden(), unGroupe);
    EXPECT_EQ(!f->LabelMessageAucuneSelection->isHidden(), !unGroupe);
    EXPECT_EQ(Lignes(*f), 0);
    EXPECT_EQ(Titre(*f), unGroupe ? " " + TraduireCle("EcrAffComposanteComposantesDe") + " Vide"
                                  : " " + TraduireCle("SupConstComposantes1"));
  }
  // The last case left two groups selected, so the command has no single group to add to.
  EXPECT_EQ(AjouterComposantesAuGroupe({autre_}), 0) << "no group shown: nothing added to a former one";

  // Another mode hides the display and frees its rows.
  ChangerModeGroupe(1, 0);
  EXPECT_EQ(FicheAffichageComposantes(), nullptr);
  EXPECT_EQ(GroupeDeLaComposition(), 0u);
}

TEST_F(ComposantesGroupesProgramme, ComponentsAreAddedAndRemovedThroughTheGroupCommands) {
  Selectionner({groupe_});
  TFicheAffichageComposantes* f = Ouvrir();
  ASSERT_NE(f, nullptr);
  Selectionner({groupe_});
  ASSERT_EQ(Lignes(*f), 1);
  // 6A is already a component: refused with its message, 6B still added.
  messages.clear();
  // The result counts what was added: two classes given, one refused, so 1.
  EXPECT_EQ(AjouterComposantesAuGroupe({classe_, autre_}), 1);
  EXPECT_EQ(messages.size(), 1u) << "the refusal explained";
  ASSERT_EQ(Lignes(*f), 2);
  EXPECT_TRUE(ChercherRelationRessources(groupe_, autre_));

  // The user refuses the removal, then confirms it.
  int ligne6B = f->ComposanteDeLigne(1) == autre_ ? 1 : 2;
  // The row of 6B was found by its content, as it may be row 1 or 2; clearing first leaves that
  // row alone in the selection.
  f->ListeComposantes->ViderSelection();
  f->ListeComposantes->SelectionnerLigne(ligne6B);
  // The confirmation is asked inside the command, so its answer must be queued beforehand: 7
  // refuses, 6 agrees.
  reponses = {7};
  EXPECT_EQ(RetirerComposantesSelectionnees(), 0);
  EXPECT_EQ(Lignes(*f), 2);
  f->ListeComposantes->SelectionnerLigne(ligne6B);
  reponses = {6};
  EXPECT_EQ(RetirerComposantesSelectionnees(), 1);
  ASSERT_EQ(Lignes(*f), 1);
  EXPECT_EQ(f->ComposanteDeLigne(1), classe_);
  EXPECT_FALSE(ChercherRelationRessources(groupe_, autre_));
}

TEST_F(ComposantesGroupesProgramme, InConsultationTheListHasNoCreationRowAndRemovesNothing) {
  // Set before the page opens, so that the list is built in consultation mode.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  Selectionner({groupe_});
  TFicheAffichageComposantes* f = Ouvrir();
  ASSERT_NE(f, nullptr);
  Selectionner({groupe_});
  EXPECT_FALSE(f->ListeComposantes->OrzOptions() & controls::AvecCreation);
  EXPECT_FALSE(f->ListeComposantes->OrzOptions() & controls::AvecSuppression);
  f->ListeComposantes->SelectionnerLigne(1);
  // An agreement is queued, so the 0 below comes from the access mode and not from a refused
  // confirmation.
  reponses = {6};
  EXPECT_EQ(RetirerComposantesSelectionnees(), 0);
  EXPECT_EQ(AjouterComposantesAuGroupe({autre_}), 0);
  EXPECT_EQ(Lignes(*f), 1);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace velcor::ecrans
