// The rooms of a room group, as the program wires them: the rooms still needed, which rooms could
// join the group, moving rooms in and out, the extraction and the modified mark given back at the
// close, "Repartir les cours" behind its right and the user's word, and the rooms page's mode 10.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <QWidget>

#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "session/FicheNetClient.h"
#include "network/users/DroitsUtilisateur.h"
#include "placement/GroupesSalles.h"
#include "screens/admin/BrancherClient.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EcrGener.h"
#include "screens/resources/SupGener.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

// Turns a text such as "[1..4]" into a set of weeks, here weeks 1 to 4.
TypeDomaineHebdomadaire Semaines(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

// The tests share one set of records: a group and its members made through Salle, and courses
// placed in them through Occuper. Identifiers are chosen by hand, so each new room or course of a
// test needs one that the test has not used yet.
class GroupesSallesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    // The modified mark as the program keeps it.
    Liaison.MarquerBaseModifiee = [] {
      // The mark lives on FicheGlobales, so without that object the request is dropped instead of
      // going through a null pointer.
      if (shell::FicheGlobales) shell::FicheGlobales->MarquerBaseModifiee();
    };
    EffacerMarqueBaseModifiee();
    // Some tests switch to consultation. The mode is kept here and put back by TearDown, which
    // also runs when an assertion ends a test early.
    mode_ = reseau::ModeAccesCourant;
  }
  void TearDown() override {
    reseau::ModeAccesCourant = mode_;
    EffacerMarqueBaseModifiee();
    BaseProgramme::TearDown();
  }
  // A room seen, listed and extracted, of `unites` units and that capacity.
  uint32_t Salle(const std::string& nom, int32_t ident, int32_t unites = 1, int32_t effectif = 0) {
    // The fields are written on the table's current record, hence the move to the new room before
    // them and XiModifier after them. The relation of the room with itself is its row in the room
    // list; ChercherRelationPropre makes that row current, so the two flags go to it and not to
    // another relation.
    const uint32_t s = Ressource(kGenreSalle, nom, ident);
    XiAllerA(TableRessources, s);
    TableRessources->Salle.NombreSalles = unites;
    TableRessources->EffectifSaisi = effectif;
    XiModifier(TableRessources);
    EXPECT_TRUE(CreerVisibiliteRessource(s, 1));
    EXPECT_TRUE(CreerRelationRessources(s, s));
    EXPECT_TRUE(ChercherRelationPropre(s));
    TableRelationsRessources->Extraite = 1;
    TableRelationsRessources->Visible = 1;
    XiModifier(TableRelationsRessources);
    return s;
  }
  // A placed course of one slot at `place` on the weeks, in the room (or group).
  uint32_t Occuper(uint32_t salle, int32_t ident, int32_t place, const char* semaines = "[1..4]") {
    // The course is made first, then its link to the room, which repeats the same weeks. A place
    // counts slots from the start of the week at ten a day, so places 3 to 8 used below all fall
    // on the first day.
    const uint32_t c = Cours(ident, kGenreCoursSimple, kEtatPlace, 1);
    XiAllerA(TableCours, c);
    TableCours->Place = static_cast<uint32_t>(place);
    TableCours->SemainesPlacees = TableCours->DomaineSemaines = Semaines(semaines);
    XiModifier(TableCours);
    TypeRelationCours l{};
    // Counted by the fixture, so each link of a test has its own identifier whatever the course's.
    l.Identifiant = ++liens_;
    l.Cours = c;
    l.Ressource = salle;
    l.Genre = kGenreSalle;
    l.Semaines = Semaines(semaines);
    *TableRelationsCours = l;
    EXPECT_TRUE(XiInserer(TableRelationsCours));
    return c;
  }
  // The group of 4 rooms holding A and B, whose courses use 3 units at place 3.
  void GroupeQuatreSalles() {
    // Three one-slot courses share place 3 on the same weeks, which makes a peak of 3 units in a
    // group of 4 that has only two member rooms. In each membership relation the group comes first
    // and the member second.
    groupe_ = Salle("GROUPE", 510, 4, 20);
    a_ = Salle("A", 501);
    b_ = Salle("B", 502);
    for (uint32_t s : {a_, b_}) ASSERT_TRUE(CreerRelationRessources(groupe_, s));
    for (int i = 0; i < 3; ++i) coursGroupe_.push_back(Occuper(groupe_, 900 + i, 3));
  }
  // OuvrirGroupeSalles takes no argument: the group is handed over as the current record of
  // TableRessources, so the move must come just before it. A failed assertion here ends this
  // helper only, not the test that called it.
  void Ouvrir(TGroupeSalles& g) {
    ASSERT_TRUE(XiAllerA(TableRessources, groupe_));
    g.OuvrirGroupeSalles();
    ASSERT_TRUE(g.Ouvert());
  }
  // Reads the flag by moving TableCours to the course, so the table's current record is changed
  // for the caller.
  uint8_t Extraction(uint32_t cours) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    return TableCours->DansExtraction;
  }

  uint32_t groupe_ = 0, a_ = 0, b_ = 0;
  std::vector<uint32_t> coursGroupe_;
  int32_t liens_ = 0;
  uint8_t mode_ = 0;
};

// Missing rooms are the peak less the members: 3 - 2 = 1. The list therefore has 3 lines, one
// placeholder and two rooms, and not 4 as the group's unit count alone would give.
TEST_F(GroupesSallesProgramme, ThePeakAboveTheMembersLeavesPlaceholdersFirstAndTheDistributionOff) {
  GroupeQuatreSalles();
  TGroupeSalles g;
  Ouvrir(g);
  EXPECT_EQ(g.SallesNecessaires, 4);
  EXPECT_EQ(g.SallesMembres, 2);
  EXPECT_EQ(g.PicOccupationTravail, 3u);
  EXPECT_EQ(g.SallesManquantes, 1);
  ASSERT_EQ(g.NombreLignes(), 3);
  // Lines are counted from 1, and a placeholder answers with room number 0.
  EXPECT_EQ(g.SalleALaLigne(1), 0u) << "the room still needed comes first";
  EXPECT_EQ(g.SalleALaLigne(2), a_);
  EXPECT_EQ(g.SalleALaLigne(3), b_);
  EXPECT_FALSE(g.AucunCoursAGenerer);
  // A free room of no group fills the placeholder and absorbs the missing unit.
  const uint32_t c = Salle("C", 503);
  // C was made after the group was opened, so the candidates are collected now for it to be among
  // them.
  g.CollecterSallesDisponibles(false);
  ASSERT_EQ(g.SallesTotales(), (std::vector<uint32_t>{c}));
  ASSERT_TRUE(g.AjouterSalleAuGroupe(c));
  // Rooms added since the opening have their own count, apart from SallesMembres. With C the peak
  // of 3 is covered: 3 - 3 = 0 missing.
  EXPECT_EQ(g.SallesAjoutees, 1);
  EXPECT_EQ(g.SallesManquantes, 0);
  EXPECT_EQ(g.SalleALaLigne(1), c);
  EXPECT_EQ(GroupeDeSallesDe(c), groupe_) << "the membership is applied at once";
  // Full: a fifth room is refused and nothing changes.
  const uint32_t d = Salle("D", 504);
  // D was never collected as a candidate: adding a room does not require it to be in the lists. It
  // brings the group to its 4 units.
  ASSERT_TRUE(g.AjouterSalleAuGroupe(d));
  EXPECT_TRUE(g.GroupePlein());
  EXPECT_FALSE(g.AjouterSalleAuGroupe(Salle("E", 505)));
  EXPECT_EQ(g.NombreLignes(), 4);
}

TEST_F(GroupesSallesProgramme, TheScreenShowsThePlaceholderAndItsButtonsOnTheRoomsPage) {
  GroupeQuatreSalles();
  const uint32_t c = Salle("C", 503);
  // C is protected: its access cell shows the padlock picture.
  ASSERT_TRUE(XiAllerA(TableRessources, c));
  TableRessources->Salle.Protection = 1;
  XiModifier(TableRessources);
  // Mode 10 of the rooms page is the program's.
  ASSERT_TRUE(VuesSalles[10 - 2]);
  // The table of views is indexed by mode number less 2, so mode 10 is entry 8.
  const shell::TModeAffichage mode = VuesSalles[10 - 2]();
  ASSERT_TRUE(mode.Afficher);
  // The work area is shared by the whole program. It is copied here and put back at the end, so
  // the sizes set for this page do not reach later tests.
  const shell::ZoneTravail travail = shell::Travail;
  QWidget page;
  page.resize(1200, 560);
  shell::Travail.Largeur = 1200;
  shell::Travail.Hauteur = 560;
  shell::Travail.ClasseLargeur = 5;
  shell::Travail.ClasseHauteur = 3;
  mode.Afficher(&page, 0);
  page.show();
  TFicheGeneration* f = FicheGeneration();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->LabelMessageAucuneSelection->isVisible()) << "no group chosen in the list";
  // The group chosen alone in the room list.
  auto& slot = shell::ZoneDonnees.Emplacements[shell::kGenreSalles];
  // The list's selection holds numbers of TableRelationsRessources, not of rooms: the group's own
  // relation is made current first, and its number is what goes into the set.
  ASSERT_TRUE(ChercherRelationPropre(groupe_));
  const uint32_t ligne = XiNumeroCourant(TableRelationsRessources);
  EnsembleCardinaux choix;
  EnsembleInitialiser(choix);
  EnsembleAjouter(ligne, choix);
  // The list's callback may be empty, so it is tested before the call. The choice is also stored
  // in SelectionARestaurer, whose former content is released before the copy; the local set is
  // released once copied.
  if (slot.Descripteur.SelectionnerEnsemble) slot.Descripteur.SelectionnerEnsemble(choix);
  EnsembleLiberer(slot.SelectionARestaurer);
  EnsembleCopier(choix, slot.SelectionARestaurer);
  EnsembleLiberer(choix);
  mode.Dimensionner();
  mode.Rafraichir(true);
  QApplication::processEvents();
  ASSERT_TRUE(f->Groupe.Ouvert());
  EXPECT_FALSE(f->LabelMessageAucuneSelection->isVisible());
  // The three rows are the placeholder, A and B, while the label counts rooms only: 2 members for
  // 4 units.
  EXPECT_EQ(f->ListeSallesDuGroupe->RowCount(), 3);
  EXPECT_EQ(f->LabelNombreSallesDuGroupe->text().trimmed(), QStringLiteral("2/4"));
  EXPECT_FALSE(f->BtnGenerer->isEnabled()) << "a room is still needed";
  // C alone is offered: A and B are already members, and the group cannot join itself.
  EXPECT_EQ(f->ListeSallesTotales->RowCount(), 1);
  Capturer(page, "groupe_salles");
  {
    // The padlock's golden body in C's row.
    const QImage image = f->ListeSallesTotales->viewport()->grab().toImage();
    // C is the only candidate, so it is on the first row after the fixed ones. The rectangle spans
    // every column, so the check does not depend on where the access column stands.
    const int ligne = f->ListeSallesTotales->FixedRows();
    const platform::TRect r = f->ListeSallesTotales->RectangleZone(0, ligne, f->ListeSallesTotales->ColCount() - 1, ligne);
    int dores = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < std::min(r.Right, image.width()); ++x) {
        const QColor p = image.pixelColor(x, y);
        // A golden pixel is strong in red, middling in green and weak in blue: (220, 160, 40)
        // counts, white fails on green and blue, grey on blue. Asking for more than 10 keeps a few
        // stray edge pixels from passing as the picture.
        if (p.red() > 190 && p.green() > 140 && p.green() < 200 && p.blue() < 80) ++dores;
      }
    EXPECT_GT(dores, 10) << "the protected room's padlock";
  }
  // Choosing C and dragging it onto the group's list adds it.
  f->ListeSallesTotales->SelectionnerLigne(1);
  // The selection is made by code, so the handler that updates the buttons is called by hand. The
  // drag is played the same way, through its two handlers: the first shows the marker with the
  // room's name, the second hides it and adds the room.
  f->AFaireSurSelection(f->ListeSallesTotales);
  EXPECT_TRUE(f->BtnAjouterSalleTotale->isEnabled());
  f->FaireSurDragOver(f->ListeSallesTotales, f->ListeSallesDuGroupe, QPoint(100, 100));
  EXPECT_TRUE(f->Marqueur->isVisible());
  EXPECT_EQ(f->Marqueur->text(), QStringLiteral("C"));
  f->FaireSurOnEndDrag(f->ListeSallesTotales, f->ListeSallesDuGroupe);
  EXPECT_FALSE(f->Marqueur->isVisible());
  EXPECT_EQ(GroupeDeSallesDe(c), groupe_);
  QApplication::processEvents();
  EXPECT_EQ(f->LabelNombreSallesDuGroupe->text().trimmed(), QStringLiteral("3/4"));
  Capturer(page, "groupe_salles_ajout");
  mode.Masquer();
  EXPECT_EQ(FicheGeneration(), nullptr);
  // This set belongs to the program, not to the page: left filled, it would carry the chosen group
  // into a later test.
  EnsembleVider(slot.SelectionARestaurer);
  shell::Travail = travail;
  // Qt's processEvents leaves deleteLater deletions waiting when no event loop is running, so they
  // are carried out here explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GroupesSallesProgramme, EachCandidateIsOfferedWhollyPartlyOrNotAtAll) {
  GroupeQuatreSalles();
  const uint32_t libre = Salle("LIBRE", 520, 1, 0);          // capacity 0: offered whatever the group's
  const uint32_t petite = Salle("PETITE", 521, 1, 10);       // below the group's 20
  const uint32_t auPic = Salle("AUPIC", 522, 1, 30);         // its own course where the group peaks
  const uint32_t ailleurs = Salle("AILLEURS", 523, 1, 30);   // its own course where the group is idle
  const uint32_t site = Salle("SITE", 524, 1, 30);           // another site
  const uint32_t autreGroupe = Salle("AUTRE", 525, 2, 30);   // itself a group
  const uint32_t membreAutre = Salle("MEMBRE", 526, 1, 30);  // in another group
  const uint32_t indispo = Salle("INDISPO", 527, 1, 30);     // unavailable where the group is free
  Occuper(auPic, 950, 3);
  Occuper(ailleurs, 951, 8);
  XiAllerA(TableRessources, site);
  TableRessources->Salle.Site = 7;
  XiModifier(TableRessources);
  ASSERT_TRUE(CreerRelationRessources(autreGroupe, membreAutre));
  *TableIndisponibilitesRessources = TypeIndisponibilite{};
  // The record was zeroed just before, so the fields not set here keep nothing from an earlier use
  // of the table's buffer.
  TableIndisponibilitesRessources->Ident = 77;
  TableIndisponibilitesRessources->Genre = kGenreIndisponibilite;
  TableIndisponibilitesRessources->Proprietaire = indispo;
  TableIndisponibilitesRessources->Premier = 0;
  TableIndisponibilitesRessources->Dernier = 1;
  TableIndisponibilitesRessources->Semaines = Semaines("[1..52]");
  ASSERT_TRUE(XiInserer(TableIndisponibilitesRessources));
  struct Cas {
    int32_t unites;
    uint32_t salle;
    EvaluationSalle attendue;
    const char* pourquoi;
  } cas[] = {
      {4, libre, kSalleTotale, "free, no capacity"},
      {4, petite, kSalleNonProposee, "too small"},
      {4, auPic, kSallePartielle, "busy where the group is at its peak, below its 4 units"},
      {4, ailleurs, kSalleTotale, "busy where the group is idle"},
      {4, site, kSalleNonProposee, "another site"},
      {4, autreGroupe, kSalleNonProposee, "a group itself"},
      {4, membreAutre, kSalleNonProposee, "a member of another group"},
      {4, indispo, kSalleNonProposee, "unavailable where the group is available"},
      {4, a_, kSalleNonProposee, "already a member"},
      {3, auPic, kSalleNonProposee, "busy where the group uses all its 3 units"},
  };
  // The group's unit count is written before each opening because the answer depends on it. AUPIC
  // is busy at place 3, where the group uses 3 units: with 4 units one is spare and the room is
  // partly usable, with 3 none is and it is not offered.
  for (const Cas& k : cas) {
    XiAllerA(TableRessources, groupe_);
    TableRessources->Salle.NombreSalles = k.unites;
    XiModifier(TableRessources);
    TGroupeSalles g;
    Ouvrir(g);
    // EvaluerSalle judges the current record of TableRessources, and Ouvrir left the group there,
    // so the table is moved to the candidate. The 20 passed is the group's capacity.
    ASSERT_TRUE(XiAllerA(TableRessources, k.salle));
    EXPECT_EQ(g.EvaluerSalle(20, 0), k.attendue) << k.pourquoi;
  }
  // The lists take each room by its answer, in name order.
  XiAllerA(TableRessources, groupe_);
  // The last case left the group at 3 units, with which AUPIC would be missing from the partial
  // list.
  TableRessources->Salle.NombreSalles = 4;
  XiModifier(TableRessources);
  TGroupeSalles g;
  Ouvrir(g);
  g.CollecterSallesDisponibles(false);
  // LIBRE was made before AILLEURS, so this order can only come from sorting by name.
  EXPECT_EQ(g.SallesTotales(), (std::vector<uint32_t>{ailleurs, libre}));
  EXPECT_EQ(g.SallesPartielles(), (std::vector<uint32_t>{auPic}));
}

TEST_F(GroupesSallesProgramme, ARemovedMemberAddedBackIsAMemberAgain) {
  GroupeQuatreSalles();
  TGroupeSalles g;
  Ouvrir(g);
  // Removal takes a line of the list, not a room number, hence the lookup by PositionDeSalle.
  ASSERT_TRUE(g.RetirerSalleDuGroupe(g.PositionDeSalle(a_)));
  EXPECT_EQ(g.SallesMembres, 1);
  EXPECT_TRUE(g.DansSallesRetirees(a_));
  EXPECT_EQ(GroupeDeSallesDe(a_), 0u) << "it left the group in the base";
  // One member is left for a peak of 3: 3 - 1 = 2.
  EXPECT_EQ(g.SallesManquantes, 2);
  g.CollecterSallesDisponibles(false);
  ASSERT_EQ(g.SallesTotales(), (std::vector<uint32_t>{a_})) << "free again for the group";
  ASSERT_TRUE(g.AjouterSalleAuGroupe(a_));
  EXPECT_EQ(g.SallesMembres, 2);
  // A returning member goes back to the members' count: it is not an addition, and it leaves the
  // removed rooms.
  EXPECT_EQ(g.SallesAjoutees, 0);
  EXPECT_EQ(g.SallesRetirees.Nombre, 0);
  EXPECT_EQ(GroupeDeSallesDe(a_), groupe_);
  // In consultation nothing moves.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_FALSE(g.RetirerSalleDuGroupe(g.PositionDeSalle(b_)));
  EXPECT_EQ(GroupeDeSallesDe(b_), groupe_);
}

TEST_F(GroupesSallesProgramme, OpeningAndClosingGiveBackTheExtractionAndTheModifiedMarkTheyFound) {
  GroupeQuatreSalles();
  const uint32_t duGroupe = coursGroupe_.front();
  const uint32_t autre = Occuper(Salle("X", 530), 960, 5);
  const uint32_t horsExtraction = Occuper(Salle("Y", 531), 961, 6);
  XiAllerA(TableCours, horsExtraction);
  // With one course out of the extraction beforehand, a close that simply extracted every course
  // would be told apart from one that gives back each flag.
  TableCours->DansExtraction = 0;
  XiModifier(TableCours);
  // Making the rooms and courses has marked the base, so the mark is cleared for the checks to see
  // only what opening and closing do.
  EffacerMarqueBaseModifiee();
  {
    TGroupeSalles g;
    Ouvrir(g);
    EXPECT_EQ(Extraction(duGroupe), 1) << "the group's courses alone are extracted";
    EXPECT_EQ(Extraction(autre), 0);
    EXPECT_FALSE(BaseMarqueeModifiee()) << "opening marks nothing";
    g.FermerGroupeSalles();
    EXPECT_EQ(Extraction(autre), 1);
    EXPECT_EQ(Extraction(horsExtraction), 0);
    EXPECT_FALSE(BaseMarqueeModifiee()) << "closing marks nothing either";
  }
  {
    // A course made while the screen is open keeps its own flag, and the base its mark.
    TGroupeSalles g;
    Ouvrir(g);
    const uint32_t nouveau = Occuper(Salle("Z", 532), 962, 7);
    EXPECT_EQ(Extraction(nouveau), 1);
    // The mark was absent at the opening and comes from the new records; closing must not put back
    // the unmarked state it found.
    ASSERT_TRUE(BaseMarqueeModifiee());
    g.FermerGroupeSalles();
    EXPECT_EQ(Extraction(nouveau), 1);
    EXPECT_TRUE(BaseMarqueeModifiee());
  }
  EffacerMarqueBaseModifiee();
  // A membership changed meanwhile keeps the base's mark through the close.
  TGroupeSalles g;
  Ouvrir(g);
  ASSERT_TRUE(g.RetirerSalleDuGroupe(g.PositionDeSalle(b_)));
  ASSERT_TRUE(BaseMarqueeModifiee());
  g.FermerGroupeSalles();
  EXPECT_TRUE(BaseMarqueeModifiee()) << "the change to save is not forgotten";
}

TEST_F(GroupesSallesProgramme, DistributingAsksTheRightAndTheUserBeforeTakingTheBase) {
  GroupeQuatreSalles();
  const uint32_t c = Salle("C", 503);
  TGroupeSalles g;
  Ouvrir(g);
  // With C the group has 3 rooms for a peak of 3, so no missing room stands in the way of the
  // distribution.
  ASSERT_TRUE(g.AjouterSalleAuGroupe(c));
  reseau::TFicheNetClient* module = ModuleConnexion();
  ASSERT_NE(module, nullptr);
  // In consultation: nothing asked, nothing done.
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_FALSE(g.RepartirCours());
  EXPECT_TRUE(messages.empty());
  reseau::ModeAccesCourant = mode_;
  // The right depends on the user the program runs as. The consultation check above needs no such
  // right, so it has already run when the rest is skipped.
  if (!g.RepartitionPermise()) GTEST_SKIP() << "the stand-alone user may not distribute rooms";
  // No: the base is neither taken nor changed.
  reponses = {controls::mrNo};
  // A marker value: if it is still -1 after the call, no distribution has written its report.
  BilanDerniereDistribution.Parcours = -1;
  EXPECT_FALSE(g.RepartirCours());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(TraduireCle("EcrGenerVoulezVousRepartirCours")), std::string::npos) << messages[0];
  EXPECT_EQ(BilanDerniereDistribution.Parcours, -1) << "nothing distributed";
  EXPECT_FALSE(module->ClientDonnees.ModeExclusifClient());
  // Yes: distributed, and the base is not left taken.
  reponses = {controls::mrYes};
  EXPECT_TRUE(g.RepartirCours());
  EXPECT_NE(BilanDerniereDistribution.Parcours, -1);
  // The exclusive mode is read after the call, so this checks that the base was released, not that
  // it was taken.
  EXPECT_FALSE(module->ClientDonnees.ModeExclusifClient());
}

}  // namespace
}  // namespace velcor::ecrans
