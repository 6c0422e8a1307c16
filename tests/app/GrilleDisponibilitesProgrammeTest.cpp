// The availability mode in the program as main wires it: the diplomas', rooms' and courses' view
// entries show the grid of what the list chose (one resource, several merged, a course), a dragged
// rectangle reaches the base through the data floor's rectangle setter, Alt and a click holds an
// unavailability's weeks for the week bar, and the messages after a drag are composed whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleDisponibilites.h"
#include "grid/GrilleSemaine.h"
#include "grid/Intervalles.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "shell/BarreSemaines.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::shell {
namespace {

// A test makes its resources, adds intervals to them, sets the choice with Choisir and shows the
// grid with Afficher; Centre and Bouger then aim the mouse by day and slot. Intervals use places
// counted through the week, ten slots a day: day 2, slot 1 is place 21, and place 13 is day 1,
// slot 3.
class GrilleDisponibilitesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    hote_ = new QWidget;
    new QVBoxLayout(hote_);
    hote_->resize(560, 620);
  }
  // The grid lives inside hote_, so it is hidden and its pending deletions delivered before the
  // host is deleted. The choice is emptied too, since ZoneDonnees outlives the fixture.
  void TearDown() override {
    MasquerDonneeGrilleOrz();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete hote_;
    ZoneDonnees.GenreCourant = kGenreAucun;
    for (auto& e : ZoneDonnees.Emplacements) EnsembleVider(e.ElementsMemorises);
    BaseProgramme::TearDown();
  }
  // A resource of the kind with its relation to itself; answers the relation.
  uint32_t Ressource(uint8_t genre, const std::string& nom, int32_t ident) {
    // The base's method has the same name and is hidden by this one; without the qualifier the
    // call would come back here. The resource's own number goes into `ressources`, since the
    // return value is the relation's: the lists choose relations, while intervals are attached to
    // resources.
    const uint32_t r = BaseProgramme::Ressource(genre, nom, ident);
    ressources.push_back(r);
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return XiNumeroCourant(TableRelationsRessources);
  }
  // Adds to the kind's set without emptying it, so a second call for the same kind completes the
  // earlier choice instead of replacing it. An empty vector only makes the kind current.
  void Choisir(TypeGenreDonnees genre, std::vector<uint32_t> elements) {
    choisis_ = std::move(elements);
    ZoneDonnees.GenreCourant = genre;
    EnsembleCardinaux& e = ZoneDonnees.Emplacements[genre].ElementsMemorises;
    for (uint32_t v : choisis_) EnsembleAjouter(v, e);
  }
  // Uses the first view entry. What the grid shows follows the current kind set by Choisir, which
  // is why VuesDiplomes also serves for rooms and courses. The events are run before returning
  // because Centre measures cells on the laid-out grid.
  void Afficher(std::array<CrochetVue, kNombreModesClasse - 2>& vues) {
    vues[0]().Afficher(hote_, 0);
    hote_->show();
    QCoreApplication::processEvents();
  }
  TFicheAffichageDonneeGrilleOrz* Fiche() { return FicheDonneeGrilleOrz(); }
  QPoint Centre(int32_t jour, int32_t creneau) { return Fiche()->GrilleOrzRessource->RectangleCellule(jour, creneau).center(); }
  // A drag's move changes no button but reports the left one as held, hence NoButton followed by
  // LeftButton. sendEvent delivers it before returning, so a test can check the preview on the
  // next line.
  void Bouger(int32_t jour, int32_t creneau) {
    TGrilleSemaine* g = Fiche()->GrilleOrzRessource;
    QMouseEvent m(QEvent::MouseMove, Centre(jour, creneau), g->mapToGlobal(Centre(jour, creneau)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g, &m);
  }
  // The pictures are for looking at: the result of the save is not checked, so a picture that
  // cannot be written does not fail the test.
  void Capturer(const char* nom) {
    QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
    hote_->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + QString::fromLatin1(nom));
  }

  std::vector<uint32_t> ressources;
  std::vector<uint32_t> choisis_;
  QWidget* hote_ = nullptr;
};

TEST_F(GrilleDisponibilitesProgramme, NothingChosenShowsOnlyTheKindsText) {
  Choisir(kGenreDiplomes, {});
  Afficher(VuesDiplomes);
  ASSERT_NE(Fiche(), nullptr);
  // isVisible is true only when every parent is shown too. Afficher has shown the host, so the two
  // false answers below come from the grid mode and not from a hidden window.
  EXPECT_TRUE(Fiche()->LabelMessageAucuneSelection->isVisible());
  EXPECT_FALSE(Fiche()->GrilleOrzRessource->isVisible());
  EXPECT_FALSE(Fiche()->TitreGrilleOrz->isVisible());
  EXPECT_EQ(Fiche()->LabelMessageAucuneSelection->text().toStdString().empty(), false);
}

// A page places its panel after the grid mode has laid itself out (the courses page does): the grid
// follows the panel instead of keeping the size it had when made.
TEST_F(GrilleDisponibilitesProgramme, TheGridFillsThePanelItsPagePlacesAfterMakingIt) {
  Choisir(kGenreCours, {});
  QWidget page;
  page.resize(1000, 700);
  auto* panneau = new QWidget(&page);
  page.show();
  ecrans::VuesCours[0]().Afficher(panneau, 0);
  ASSERT_NE(Fiche(), nullptr);
  // The panel still has the size it was given by default, and the grid takes it at once.
  EXPECT_EQ(Fiche()->size(), panneau->size());
  // A child's geometry is relative to its parent, so the panel's offset of 400 and 30 must not
  // appear in the grid's rectangle: only the size, 600 by 670, carries over.
  panneau->setGeometry(400, 30, 600, 670);
  QApplication::processEvents();
  EXPECT_EQ(Fiche()->geometry(), QRect(0, 0, 600, 670));
  EXPECT_GT(Fiche()->LabelMessageAucuneSelection->width(), 500) << "the hint spans the panel";
  EXPECT_TRUE(page.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/page_cours_grille.png")));
  // Needed although TearDown hides the grid too: `page` is destroyed at the end of this body,
  // before TearDown, and would take with it the panel that holds the grid.
  MasquerDonneeGrilleOrz();
}

TEST_F(GrilleDisponibilitesProgramme, OneResourceIsShownAndADragReachesTheBase) {
  const uint32_t relation = Ressource(kGenreClasse, "6A", 600);
  const uint32_t classe = ressources.back();
  AjouterIntervalleLocal(classe, kEmplacementIndisponibilitesRessources, 2, 3, kDomaineComplet, kGenreIndisponibilite);
  AjouterIntervalleLocal(classe, kEmplacementIndisponibilitesRessources, 5, 5, TMethodesDomaine::DepuisTexte("[1..5]"),
                         kGenreIndisponibilite);
  AjouterIntervalleLocal(classe, kEmplacementIndisponibilitesRessources, 7, 8, kDomaineComplet, kGenreVoeu);
  Choisir(kGenreDiplomes, {relation});
  Afficher(VuesDiplomes);
  TGrilleDisponibilites& l = Fiche()->Logique;
  EXPECT_TRUE(l.Edition);
  // An unavailability on every week (slot 2) fills the cell with its colour. One limited to weeks
  // 1 to 5 (slot 5) keeps the grey ground and appears as a stripe.
  EXPECT_EQ(l.Couleurs(2).Fond, CouleurIndisponibleToutesSemaines);
  EXPECT_EQ(l.Couleurs(5).Fond, CouleurCreneauGrise);
  EXPECT_EQ(l.Couleurs(5).Hachure1, CouleurIndisponibleToutesSemaines);
  EXPECT_EQ(l.Couleurs(7).Fond, CouleurVoeuToutesSemaines);
  Capturer("disponibilites-une-ressource.png");

  // Wishes from slot 2 (unavailable on every week: it stays so) down to slot 4, then back to 3.
  Fiche()->BtnIndispClick(0);
  TGrilleSemaine* g = Fiche()->GrilleOrzRessource;
  QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, Centre(0, 2));
  Bouger(0, 4);
  // Compared whole and not bit by bit, so a wish bit added by the preview on this slot would fail
  // the test.
  EXPECT_EQ(l.MotsCreneaux[2], kBitIndispo | kBitIndispoToutesSemaines);
  EXPECT_NE(l.MotsCreneaux[4] & kBitVoeu, 0u);
  Bouger(0, 3);
  // The rectangle runs from the pressed cell to the current one. Coming back to slot 3 shrinks it,
  // and the preview has to give slot 4 its former word back.
  EXPECT_EQ(l.MotsCreneaux[4] & kBitVoeu, 0u);
  QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, Centre(0, 3));
  // Nothing to add: both slots are unavailable on every week.
  std::vector<IntervalleLu> apres = IntervallesDe(classe, kEmplacementIndisponibilitesRessources);
  // The same three intervals as were inserted at the start.
  EXPECT_EQ(apres.size(), 3u);

  // Unavailability over days 1 and 2, slots 0 and 1: one interval a day on the active weeks.
  Fiche()->BtnIndispClick(1);
  // The rectangle covers two days, whose places do not follow one another: day 1 gives 10 to 11
  // and day 2 gives 20 to 21, hence two intervals rather than one from 10 to 21.
  QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, Centre(1, 0));
  Bouger(2, 1);
  QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, Centre(2, 1));
  // Read from the services the drag itself uses, so the expected weeks follow the base's settings
  // instead of being written out here.
  const TypeDomaineHebdomadaire actives = ServicesDisponibilites.Entrees().SemainesActives;
  apres = IntervallesDe(classe, kEmplacementIndisponibilitesRessources);
  // Searched by value, so the test does not depend on the order in which the intervals are read
  // back.
  EXPECT_NE(std::find(apres.begin(), apres.end(), IntervalleLu{kGenreIndisponibilite, 10, 11, actives}), apres.end());
  EXPECT_NE(std::find(apres.begin(), apres.end(), IntervalleLu{kGenreIndisponibilite, 20, 21, actives}), apres.end());
  EXPECT_EQ(l.Couleurs(10).Fond, CouleurIndisponibleToutesSemaines);  // shown again from the base
  EXPECT_TRUE(messages.empty());

  // Alt and a click: the weeks of the unavailability under the slot, for the week bar.
  QTest::mousePress(g, Qt::LeftButton, Qt::AltModifier, Centre(0, 5));
  // Has to be read between the press and the release, as the slot is held only while the button is
  // down.
  const CreneauDisponibilites tenu = CreneauSousLaSouris();
  EXPECT_TRUE(tenu.Tenu);
  EXPECT_EQ(tenu.Semaines, TMethodesDomaine::DepuisTexte("[1..5]"));
  QTest::mouseRelease(g, Qt::LeftButton, Qt::AltModifier, Centre(0, 5));
  EXPECT_FALSE(CreneauSousLaSouris().Tenu);
}

TEST_F(GrilleDisponibilitesProgramme, TwoResourcesMerge) {
  const uint32_t r1 = Ressource(kGenreSalle, "B12", 600);
  const uint32_t s1 = ressources.back();
  const uint32_t r2 = Ressource(kGenreSalle, "B14", 601);
  const uint32_t s2 = ressources.back();
  // The first unavailable on weeks 1 to 10 only, the second on every week: filled.
  AjouterIntervalleLocal(s1, kEmplacementIndisponibilitesRessources, 20, 22, TMethodesDomaine::DepuisTexte("[1..10]"), 1);
  // Only slot 20 is common to both rooms; 21 and 22 belong to the first alone.
  AjouterIntervalleLocal(s2, kEmplacementIndisponibilitesRessources, 20, 20, kDomaineComplet, 1);
  // The first unavailable on every week, the second on none: striped.
  AjouterIntervalleLocal(s1, kEmplacementIndisponibilitesRessources, 30, 30, kDomaineComplet, 1);
  // The choice takes the two relations, while the intervals above were attached to the rooms' own
  // numbers.
  Choisir(kGenreSalles, {r1, r2});
  std::array<CrochetVue, kNombreModesClasse - 2>& vues = VuesDiplomes;
  Afficher(vues);
  TGrilleDisponibilites& l = Fiche()->Logique;
  EXPECT_EQ(l.Couleurs(20).Fond, CouleurIndisponibleToutesSemaines);
  EXPECT_EQ(l.Couleurs(30).Hachure1, CouleurIndisponibleToutesSemaines);
  // One room free on slot 30 is enough to keep the grey ground, even though the other is
  // unavailable there on every week.
  EXPECT_EQ(l.Couleurs(30).Fond, CouleurCreneauGrise);
  // The title tells how many resources are merged.
  EXPECT_NE(Fiche()->TitreGrilleOrz->text().indexOf(QStringLiteral("(2)")), -1);
  Capturer("disponibilites-deux-ressources.png");
}

// The lunch break's first and last slots are marked for the people it is kept for (here teachers
// only; courses always), the afternoon's first slot for everyone else; never on the week's first place.
TEST_F(GrilleDisponibilitesProgramme, TheLunchLinesFollowThePeopleShownElseTheAfternoonsLineShows) {
  // Both settings are global, so they are kept here and put back at the end. The checks between
  // are EXPECTs, which do not leave the body, so the restoring lines are reached even when one
  // fails.
  const ReglagesPauseDejeuner pause = PauseDejeuner;
  const int32_t demiJournee = Reglages.PlaceDemiJournee;
  // The end is excluded: from 3 to 5 means slots 3 and 4. The last value is a mask with one bit
  // per kind of resource, here the teachers' alone.
  PauseDejeuner = ReglagesPauseDejeuner{1, 3, 5, 1, 1u << kGenreEnseignant};  // slots 3 and 4
  Reglages.PlaceDemiJournee = 5;
  const uint32_t enseignant = Ressource(kGenreEnseignant, "PROF", 700);
  const uint32_t classe = Ressource(kGenreClasse, "6A", 701);
  Choisir(kGenreDiplomes, {classe});
  Afficher(VuesDiplomes);
  struct Cas {
    TypeGenreDonnees genre;
    uint32_t element;
    int32_t place;
    uint8_t attendus;
  };
  // Day 1 starts at place 10, so 13 and 14 are the lunch slots and 15 the afternoon's first. The
  // teacher gets the two lunch marks and nothing at 15; the class gets nothing at 13 and the
  // afternoon's mark at 15. Place 5 is the same slot on day 0, and place 0 stays bare.
  const Cas cas[] = {
      {kGenreEnseignants, enseignant, 13, kRepereDebutPause}, {kGenreEnseignants, enseignant, 14, kRepereFinPause},
      {kGenreEnseignants, enseignant, 15, 0},                 {kGenreDiplomes, classe, 13, 0},
      {kGenreDiplomes, classe, 15, kRepereApresMidi},         {kGenreDiplomes, classe, 0, 0},
      {kGenreDiplomes, classe, 5, kRepereApresMidi},
  };
  for (const Cas& c : cas) {
    Choisir(c.genre, {c.element});
    // The logic reads the current choice again, so one window serves all the cases without being
    // shown anew.
    Fiche()->Logique.Rafraichir();
    EXPECT_EQ(Fiche()->Logique.ReperesEn(c.place), c.attendus) << int(c.genre) << " place " << c.place;
  }
  Choisir(kGenreDiplomes, {classe});
  Fiche()->RafraichirDonneeGrilleOrz();
  Capturer("disponibilites-apres-midi.png");
  // One slot of lunch: both lines on it.
  PauseDejeuner.Fin = 4;
  Choisir(kGenreEnseignants, {enseignant});
  Fiche()->RafraichirDonneeGrilleOrz();
  // With the end brought to 4, slot 3 is both the first and the last of the break, so its word
  // carries the two bits. Place 23 is that slot on day 2.
  EXPECT_EQ(Fiche()->Logique.ReperesEn(23), kRepereDebutPause | kRepereFinPause);
  Capturer("disponibilites-pause.png");
  PauseDejeuner = pause;
  Reglages.PlaceDemiJournee = demiJournee;
}

TEST_F(GrilleDisponibilitesProgramme, ACoursesOwnSetsAndPicture) {
  const uint32_t relation = Ressource(kGenreEnseignant, "PROF", 600);
  (void)relation;
  const uint32_t prof = ressources.back();
  AjouterIntervalleLocal(prof, kEmplacementIndisponibilitesRessources, 0, 9, kDomaineComplet, 1);
  // Zeroed first, so the fields not set below have a known value when the record is inserted.
  TypeCours c{};
  c.Identifiant = 300;
  c.Genre = kGenreCoursSimple;
  c.Etat = kEtatPlace;
  // Two slots from place 12: the picture has to cover 12 and 13 and stop before 14.
  c.Place = 12;
  c.Duree = 2;
  c.DomaineSemaines = c.SemainesPlacees = kDomaineComplet;
  c.NombreSemaines = 52;
  c.DansPeriode = c.DansExtraction = c.Visible = 1;
  *TableCours = c;
  ASSERT_TRUE(XiInserer(TableCours));
  const uint32_t cours = XiNumeroCourant(TableCours);
  AjouterIntervalleLocal(cours, kEmplacementIndisponibilitesCours, 30, 31, kDomaineComplet, 1);
  AjouterIntervalleLocal(cours, kEmplacementIndisponibilitesCours, 40, 41, kDomaineComplet, 0);
  // The grid takes a course's sets from the selection's description, which is filled by hand here.
  // The two loading calls receive no course number: they work on the table's current course, so
  // the table must not be moved before them.
  InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
  AjouterCoursADescription(cours, true, true, DescriptionSelection);
  ChargerCreneauxCoursCourant(DescriptionSelection->IndisponibilitesCours, 1);
  ChargerCreneauxCoursCourant(DescriptionSelection->VoeuxCours, 0);
  // A course is chosen by its own number, where a resource is chosen by its relation.
  Choisir(kGenreCours, {cours});
  Afficher(VuesDiplomes);
  TGrilleDisponibilites& l = Fiche()->Logique;
  EXPECT_EQ(l.Couleurs(30).Fond, CouleurIndisponibleToutesSemaines);
  EXPECT_EQ(l.Couleurs(40).Fond, CouleurVoeuToutesSemaines);
  EXPECT_TRUE(l.ImageCoursEn(12));
  EXPECT_TRUE(l.ImageCoursEn(13));
  EXPECT_FALSE(l.ImageCoursEn(14));
  EXPECT_FALSE(Fiche()->LabelAide->isVisible());
  Capturer("disponibilites-cours.png");

  // A drag adds the course's unavailability on every week.
  TGrilleSemaine* g = Fiche()->GrilleOrzRessource;
  Fiche()->BtnIndispClick(1);
  // Day 4, slots 0 and 1 are places 40 and 41, which hold the course's wish: the drag puts an
  // unavailability over it.
  QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, Centre(4, 0));
  Bouger(4, 1);
  QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, Centre(4, 1));
  const std::vector<IntervalleLu> apres = IntervallesDe(cours, kEmplacementIndisponibilitesCours);
  EXPECT_NE(std::find(apres.begin(), apres.end(), IntervalleLu{1, 40, 41, kDomaineComplet}), apres.end());
  // The description is checked as well as the base, because the grid draws from it: it has to
  // follow the drag without being loaded again.
  EXPECT_TRUE(ContientCreneau(41, DescriptionSelection->IndisponibilitesCours));
}

// A single room of a room group cannot be less available than its group: the drag's preview paints
// only where the group is unavailable, and the data floor's refusal comes back as the room's message.
TEST_F(GrilleDisponibilitesProgramme, ASingleRoomOfAGroupIsToldItsGroupsRule) {
  const uint32_t relationSalle = Ressource(kGenreSalle, "B12", 600);
  const uint32_t salle = ressources.back();
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[kEmplacementRessources]);
  auto* o = static_cast<uint8_t*>(d->TamponStocke);
  // The group is written in the table's stored form, field by field at its byte offsets. Clearing
  // the buffer comes first, so that what is not written is zero. The two letters of the name
  // follow a byte holding their count.
  std::memset(o, 0, static_cast<size_t>(d->TailleStockee));
  o[81] = 2;
  std::memcpy(o + 82, "GB", 2);
  const int32_t ordre = 601, nombre = 2;
  std::memcpy(o + 176, &ordre, 4);
  o[180] = kGenreSalle;
  std::memcpy(o + 184, &nombre, 4);
  // Turns the stored bytes into the table's current record, which the insertion then writes; the
  // order cannot be reversed.
  ASSERT_TRUE(d->StockeVersMemoire(o, *d->VariableTable, 601, kOperationInsertion));
  ASSERT_TRUE(XiInserer(*d->VariableTable));
  // Read at once, as both relations below and the group's interval need this number.
  const uint32_t groupe = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(CreerRelationRessources(groupe, groupe));
  // This relation puts the room in the group; without it the group's rule would not bear on the
  // drag.
  ASSERT_TRUE(CreerRelationRessources(groupe, salle));
  // The group is unavailable on Monday's slot 0 only.
  AjouterIntervalleLocal(groupe, kEmplacementIndisponibilitesRessources, 0, 0, kDomaineComplet, kGenreIndisponibilite);
  Choisir(kGenreSalles, {relationSalle});
  Afficher(VuesDiplomes);
  TGrilleDisponibilites& l = Fiche()->Logique;
  TGrilleSemaine* g = Fiche()->GrilleOrzRessource;
  Fiche()->BtnIndispClick(1);
  QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, Centre(0, 0));
  // The drag covers slots 0 to 2 while the group is unavailable on slot 0 alone, so the preview
  // may paint the first of the three only.
  Bouger(0, 2);
  EXPECT_NE(l.MotsCreneaux[0] & kBitIndispo, 0u);
  EXPECT_EQ(l.MotsCreneaux[1] & kBitIndispo, 0u) << "the group is free there";
  QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, Centre(0, 2));
  ASSERT_EQ(messages.size(), 1u);
  // The key is CP1252 text, where EA is ê. The escape ends at the t, which is not a hexadecimal
  // digit.
  EXPECT_EQ(messages[0], TraduireCle("SupConstCette_salle_ne_peut_pas_\xEAtre_moins_dispo9"));
  const std::vector<IntervalleLu> apres = IntervallesDe(salle, kEmplacementIndisponibilitesRessources);
  // The refusal does not cancel the whole drag: slot 0, where the group is unavailable too, is
  // still written, and nothing beyond it.
  ASSERT_EQ(apres.size(), 1u);
  EXPECT_EQ(std::make_pair(apres[0].Premier, apres[0].Dernier), std::make_pair(0u, 0u));
}

// Composing the messages needs no window and no record, so this is a plain test without the
// fixture.
TEST(MessagesDisponibilites, RefusalsAndProtectedResourcesMakeOneMessage) {
  const std::string ligne = "\r\n";
  const std::string compat = TraduireCle("EcrAffDonneeGrilleOrzAlerteCompatibiliteGroupeSalle") + ligne +
                             TraduireCle("EcrAffDonneeGrilleOrzAlerteModifsNomPrisesEnCompte");
  // One refusal and two protected resources: the general wording about the group comes first, then
  // a blank line, then the protected ones with their count and in the plural.
  EXPECT_EQ(MessageRectangleRessources(1, 2, 3, true),
            compat + ligne + TraduireCle("EcrAffDonneeGrilleOrzDePlus") + " " +
                TraduireCle("SupConstVous_navez_pas_de_droit_dacc\xE9s_sur8") + " 2 " +
                TraduireCle("EcrAffDonneeGrilleOrzRessourcesProtegeesNonTraitees"));
  // With a single resource the message speaks of it directly, and the last argument decides
  // between the room's wording and the group's.
  EXPECT_EQ(MessageRectangleRessources(1, 0, 1, true), TraduireCle("SupConstCette_salle_ne_peut_pas_\xEAtre_moins_dispo9"));
  EXPECT_EQ(MessageRectangleRessources(1, 0, 1, false), TraduireCle("SupConstCe_groupe_ne_peut_pas_\xEAtre_plus_disponib9"));
  // With no refusal the protected part stands alone, without the linking words, and a count of one
  // takes the singular.
  EXPECT_EQ(MessageRectangleRessources(0, 1, 2, true),
            TraduireCle("EcrAffDonneeGrilleOrzUne") + " " + TraduireCle("EcrAffDonneeGrilleOrzRessourceProtegeeNonTraitee"));
  EXPECT_EQ(MessageRectangleRessources(0, 0, 4, true), "");
  EXPECT_EQ(MessageRectangleCours(1), TraduireCle("EcrAffDonneeGrilleOrzAlerteCoursProtege"));
  // Makes sure that a key used above has a text, since two empty translations would compare equal
  // and prove nothing.
  EXPECT_FALSE(TraduireCle("EcrAffDonneeGrilleOrzDePlus").empty());
}

}  // namespace
}  // namespace velcor::shell
