// What a change typed in the week bar does to the selected courses: the question's wording from the
// effect flags, the checks of each course before it, the period of work with the selection kept aside,
// the calendar presets, and the week-domain entry window's buttons by mode.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <cstring>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Calendriers.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/BrancherActionsCours.h"
#include "screens/courses/BrancherCours.h"
#include "screens/courses/DomaineCours.h"
#include "screens/courses/SaisieDomaine.h"
#include "shell/BarreSemaines.h"
#include "shell/EcranPrincipal.h"
#include "shell/ReglesMenus.h"
#include "tests/controls/Capture.h"
#include "tests/courses/DroitsTousAccordes.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::test {

using namespace velcor::ecrans;

// The expected strings are built from the same translation keys the function uses, so this checks
// how the sentence is assembled, not its wording. With no effect only the confirmation remains. A
// single effect follows the "va" phrase on one line, while the replacing case with two effects
// uses its own heading and puts each effect on a "   - " line.
TEST(DomaineCoursQuestion, LeLibelleSuitLesDrapeaux) {
  const std::string confirmer = Traduire("SupConstConfirmez-vous_cette_modification_?6");
  // Both sides of each comparison go through Traduire, so an empty translation could match itself;
  // this stops the test before that can happen.
  ASSERT_FALSE(confirmer.empty());
  const std::string va = Traduire("SupAffDomaineTessalyVa");
  struct Cas {
    uint8_t effets;
    bool remplacer, place;
    std::string attendu;
  } cas[] = {
      {0, false, false, confirmer},
      {kEffetUneSeanceNonPlacee, false, false,
       va + " " + Traduire("SupAffDomaineAjouterUneSeanceNonPlacee") + "\r\n" + confirmer},
      {kEffetSeancesPlacees, false, true,
       va + " " + Traduire("SupAffDomainePlacerPlusieursSeancesSupplementaires") + " " +
           Traduire("SupAffDomaineALaPlaceDiagnostiquee") + ".\r\n" + confirmer},
      {kEffetSeancesNonPlacees | kEffetUneSeancePlacee, true, false,
       Traduire("SupAffDomaineTessalyVaRemplacer") + "\r\n   - " + Traduire("SupAffDomaineCreantDesSeancesNonPlacees") +
           "\r\n   - " + Traduire("SupAffDomainePlacantUneSeance") + ".\r\n" + confirmer},
      {kEffetUneSeanceFeriee, false, false,
       va + " " + Traduire("SupAffDomaineUneSeanceSurJourFerie") + "\r\n" + confirmer},
      {kEffetSeancesFeriees, false, false,
       va + " " + Traduire("SupAffDomaineCertainesSeancesSurJourFerie") + "\r\n" + confirmer},
  };
  // The cast makes a failure print the flags as a number; a uint8_t would be streamed as a
  // character.
  for (const Cas& c : cas) EXPECT_EQ(TexteQuestionSemaines(c.effets, c.remplacer, c.place), c.attendu) << int(c.effets);
}

// Empty weeks win over everything else: in modes 2, 3 and 4 they turn Remove on and Validate off,
// even when cumulable. With weeks present Remove is off and Validate depends on the check: mode 2
// accepts results 0 and 1 but not 2, mode 3 lets a result of 3 through when cumulable, and mode 4
// validates even on 2.
TEST(DomaineCoursSaisie, BoutonsSelonLeMode) {
  // The inner lambda holds its own copy of r, so the callback stays valid after this helper
  // returns and gives the same fixed result however often it is called.
  auto controle = [](uint8_t r) { return [r] { return r; }; };
  struct Cas {
    const char* nom;
    uint8_t mode;
    bool vides, cumulable;
    uint8_t essai;
    bool enlever, valider;
  } cas[] = {
      {"mode 2 vide, meme cumulable", 2, true, true, 0, true, false},
      {"mode 3 vide", 3, true, false, 0, true, false},
      {"mode 2 accepte", 2, false, false, 0, false, true},
      {"mode 2 rien a changer", 2, false, false, 1, false, true},
      {"mode 2 refuse", 2, false, false, 2, false, false},
      {"mode 3 refuse mais cumulable", 3, false, true, 3, false, true},
      {"mode 4 choisi", 4, false, false, 2, false, true},
      {"mode 4 vide", 4, true, false, 0, true, false},
  };
  for (const Cas& c : cas) {
    EntreesBoutonsSaisie e;
    e.Mode = c.mode;
    e.SemainesVides = c.vides;
    e.Cumulable = c.cumulable;
    e.Controle = controle(c.essai);
    const EtatBoutonsSaisie r = BoutonsSaisieDomaine(e);
    EXPECT_EQ(r.Enlever, c.enlever) << c.nom;
    EXPECT_EQ(r.Valider, c.valider) << c.nom;
  }
}

// These tests work on process-wide state: the access mode, the selection description, the
// message-box hook and the installed course services. SetUp replaces or fills each one and
// TearDown undoes it, so a new global touched here needs its counterpart there.
class DomaineCours_ : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InstallerServicesCours();
    InstallerActionsCours();
    AccorderDroitsCours();
    // The previous mode has to be read before the next line overwrites it, because TearDown puts
    // this saved value back.
    modeAcces = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    // The selection description may already exist. It is allocated only when null, and the flag
    // remembers that this fixture owns it, so TearDown destroys only what was allocated here.
    if (DescriptionSelection == nullptr) {
      DescriptionSelection = AllouerDescriptionCours();
      descriptionPropre = true;
    }
    // Starts each test with no course selected. Tests call the same reset midway when they need to
    // choose a different selection.
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    matiere = InsererMatiereVisible();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    // Stands in for the modal message box, which would wait for a user. Each text is kept in order
    // for the assertions, and the fixed answer 6 is taken as Yes by the confirmations below.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 6;
    };
  }
  void TearDown() override {
    // The hook captured this fixture's address, so it must be gone before the fixture is
    // destroyed.
    controls::OrzMessageDlgProc = nullptr;
    reseau::ModeAccesCourant = modeAcces;
    // Done even when the description is not owned here, so that a shared one does not keep course
    // numbers from this test's records.
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    if (descriptionPropre) DetruireDescriptionCours(DescriptionSelection);
    // Taken down in the reverse order of SetUp, with the parent's part last.
    RetirerActionsCours();
    RetirerServicesCours();
    AvecBasePlacement::TearDown();
  }
  // Every course made here sits at place 3 with the same subject and teacher; only its state and
  // its number of weeks vary. Two of them therefore share a teacher and a place, which matters to
  // any test that looks at conflicts. Returns the record number, not the identifier sent to the
  // server.
  uint32_t Cours(uint8_t etat, uint32_t semaines) {
    TypeCours c = CoursSimple(etat, 3u, matiere, ident);
    c.NombreSemaines = semaines;
    return InsererCoursEtLiens(c, {prof}, ident);
  }

  // Turns a record number into the identifier that commands carry, or 0 when the record is not
  // found. It moves the current record of TableCours as a side effect.
  int32_t Id(uint32_t c) { return XiAllerA(TableCours, c) ? TableCours->Identifiant : 0; }
  // A server that records each command and answers its request unchanged (every course changed).
  void Serveur() {
    // TearDown does not clear the two hooks set here, and the second captures this fixture, so a
    // test that calls Serveur() sets both back to nullptr at its end.
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this](uint32_t commande, int32_t, int32_t taille, const void* payload, bool,
                                            void* r, int32_t capacite) {
      const auto* p = static_cast<const uint8_t*>(payload);
      // The bytes are copied because the assertions read them after the call has returned.
      recues.push_back({commande, std::vector<uint8_t>(p, p + taille)});
      // Zeroing the whole answer first covers a request shorter than the buffer. The copy is
      // bounded by the smaller size: a 56-byte request with room for 40 returns its first 40
      // bytes.
      std::memset(r, 0, static_cast<size_t>(capacite));
      std::memcpy(r, p, std::min<size_t>(static_cast<size_t>(taille), static_cast<size_t>(capacite)));
      return uint8_t{1};
    };
  }
  struct Recue {
    uint32_t commande;
    std::vector<uint8_t> payload;
  };
  std::vector<Recue> recues;

  uint32_t matiere = 0, prof = 0;
  int32_t ident = 0;
  bool descriptionPropre = false;
  uint8_t modeAcces = 0;
  std::vector<std::string> messages;
};

// Each course's effect joins the others': the last course read does not hide that an earlier one
// leaves a session unplaced.
TEST_F(DomaineCours_, LesEffetsDeTousLesCoursSontReunis) {
  const uint32_t a = Cours(kEtatPlace, 3), b = Cours(kEtatPlace, 5);
  ModificationPeriode m;
  m.NombreSemaines = 4;  // one more for a, fewer for b
  m.EtatsVerrouillesModifiables = 0x22;
  TListeCours liste{a, b}, refuses;
  uint8_t effets = 0;
  EXPECT_TRUE(ConfirmerModificationSemaines(m, liste, refuses, &effets));
  EXPECT_EQ(effets, kEffetUneSeanceNonPlacee | kEffetSeancesNonPlacees);
  // One question is asked for the whole list, built from the joined flags, rather than one per
  // course.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TexteQuestionSemaines(effets, false, false));
  EXPECT_EQ(liste.Nombre(), 2);
}

// The list is both input and output: courses that cannot be changed move from it into the refused
// list, and the call succeeds as long as one course remains. This is why each call below gets
// fresh lists.
TEST_F(DomaineCours_, UnCoursVerrouilleEstRefuseSaufEtatAutorise) {
  const uint32_t a = Cours(kEtatPlace, 4), v = Cours(kEtatVerrouille, 4);
  ModificationPeriode m;
  m.RetraitDomaine = S("[4]");
  m.EtatsVerrouillesModifiables = 0;
  TListeCours liste{a, v}, refuses;
  EXPECT_TRUE(ConfirmerModificationSemaines(m, liste, refuses));
  EXPECT_EQ(liste.Valeurs(), (std::vector<uint32_t>{a}));
  EXPECT_EQ(refuses.Valeurs(), (std::vector<uint32_t>{v}));
  // Only the locked course: nothing is left, the user is told.
  messages.clear();
  TListeCours seul{v}, r2;
  EXPECT_FALSE(ConfirmerModificationSemaines(m, seul, r2));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Traduire("SupAffDomaineAucunCoursSelectionnesNePeutEtreModifies"));
  // The same locked course passes once the mask allows it, so the refusal came from the mask and
  // not from the locked state alone.
  m.EtatsVerrouillesModifiables = 0x22;
  TListeCours permis{v}, r3;
  EXPECT_TRUE(ConfirmerModificationSemaines(m, permis, r3));
  // No course at all.
  messages.clear();
  TListeCours vide, r4;
  EXPECT_FALSE(ConfirmerModificationSemaines(m, vide, r4));
  // An empty list has its own message, distinct from the one for courses that were all refused.
  // Using at() makes a missing message fail the test instead of reading past the end.
  EXPECT_EQ(messages.at(0), Traduire("SupAffDomaineAucunCoursAModifier"));
}

TEST_F(DomaineCours_, UnePeriodeVideGardeLaSelectionEtLaRendEnsuite) {
  const uint32_t a = Cours(kEtatPlace, 4);
  // The period is global, so it is kept here and put back by the last line of the test.
  const TypeDomaineHebdomadaire avant = SemainesPeriode;
  AjouterCoursADescription(a, true, false, DescriptionSelection);
  ASSERT_EQ(DescriptionSelection->Cours.Nombre, 1);
  AppliquerSemainesPeriode(kDomaineVide);
  EXPECT_TRUE(SemainesPeriode.EstVide());
  // Giving the period weeks again is what brings back the selection set aside by the empty one;
  // the checks below expect the same single course.
  AppliquerSemainesPeriode(S("[1..20]"));
  EXPECT_EQ(SemainesPeriode, S("[1..20]"));
  ASSERT_EQ(DescriptionSelection->Cours.Nombre, 1);
  EXPECT_EQ(DescriptionSelection->Cours.Valeurs[0], a);
  AppliquerSemainesPeriode(avant);
}

TEST_F(DomaineCours_, UnCalendrierChoisiDonneSesPeriodesAuxBoutons) {
  ASSERT_TRUE(CreerCalendriersParDefaut());
  controls::TObjetDomaine panel;
  const TypeDomaineHebdomadaire p2 = panel.BoutonDomaine(controls::BoutonP2);
  // The button is moved away from its initial value so that both outcomes show: index -1 must
  // leave week 7 in place, and index 0 must overwrite it with the calendar's period.
  panel.SetBoutonDomaine(controls::BoutonP2, S("[7]"));
  AppliquerCalendrierAuDomaine(&panel, -1);
  EXPECT_EQ(panel.BoutonDomaine(controls::BoutonP2), S("[7]"));
  AppliquerCalendrierAuDomaine(&panel, 0);
  EXPECT_EQ(panel.BoutonDomaine(controls::BoutonP2), p2);
  EXPECT_EQ(panel.BoutonDomaine(controls::BoutonT), kDomaineComplet);
  EXPECT_TRUE(panel.BoutonDomaine(controls::BoutonR).EstVide());
  EXPECT_NE(CalendrierChoisi, 0u);
}

// One course selected: the week bar takes its class's calendar, unless it already shows one of them.
TEST_F(DomaineCours_, OneSelectedCourseBringsItsClasssCalendarIntoTheBar) {
  ASSERT_TRUE(CreerCalendriersParDefaut());
  ASSERT_TRUE(CreerCalendrier("Lycee", 0));
  // Reads the number of the calendar just created, which is still the current record; moving in
  // TableCalendriers before this line would return another one.
  const uint32_t lycee = XiNumeroCourant(TableCalendriers);
  const uint32_t classe = InsererRessource(kGenreClasse, "2A", 2, 561);
  // The class record must be current before its calendar is assigned, since XiModifier takes only
  // the table and writes the record it stands on.
  ASSERT_TRUE(XiAllerA(TableRessources, classe));
  TableRessources->Classe.Calendrier = lycee;
  XiModifier(TableRessources);
  TypeCours c = CoursSimple(kEtatPlace, 3u, matiere, ident);
  const uint32_t cours = InsererCoursEtLiens(c, {prof, classe}, ident);
  // This course has the teacher but no class, so it offers no calendar to follow.
  const uint32_t autre = Cours(kEtatPlace, 4);
  shell::TEcranPrincipalClient fenetre;
  shell::TEcranPrincipalClient* avant = shell::EcranPrincipal;
  // The local window becomes the global main screen for this test. The previous pointer is
  // restored at the end, before the window goes out of scope.
  shell::EcranPrincipal = &fenetre;
  InstallerDomaineCours();
  fenetre.RafraichirCalendriers(NombreCalendriers(), 1);
  const uint32_t defaut = CalendrierChoisi;
  // If the bar already showed the class's calendar, the switch expected below could not be
  // observed.
  ASSERT_NE(defaut, lycee);
  // Two courses, or one without class calendar: the bar keeps its calendar.
  AjouterCoursADescription(cours, true, false, DescriptionSelection);
  AjouterCoursADescription(autre, true, false, DescriptionSelection);
  EXPECT_FALSE(SuivreCalendrierSelection());
  InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
  AjouterCoursADescription(autre, true, false, DescriptionSelection);
  EXPECT_FALSE(SuivreCalendrierSelection());
  EXPECT_EQ(CalendrierChoisi, defaut);
  InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
  AjouterCoursADescription(cours, true, false, DescriptionSelection);
  EXPECT_TRUE(SuivreCalendrierSelection());
  EXPECT_EQ(CalendrierChoisi, lycee);
  // The rank in the name index counts from 1 and the list from 0, so a calendar of rank 2 is
  // expected at item 1.
  EXPECT_EQ(fenetre.ObjetDomaine->ItemIndexCalendriers(), XiRangDuNumero(TableCalendriers, lycee, kIndexNomCalendrier) - 1);
  EXPECT_FALSE(SuivreCalendrierSelection()) << "already the class's";
  RetirerDomaineCours();
  shell::EcranPrincipal = avant;
}

// Week 5 added to the placed weeks of the selected course in the bar's course-period row: the change
// leaves for the server as one period command once the user said Yes.
TEST_F(DomaineCours_, UneSemaineAjouteeDansLaBarrePartAuServeur) {
  const uint32_t a = Cours(kEtatPlace, 4);
  AjouterCoursADescription(a, true, false, DescriptionSelection);
  Serveur();
  // Row numbers in LignesBarre are assigned by this call, so it must come before any use of
  // LignesBarre.Periode.
  shell::NumeroterLignesBarreSemaines(false);
  controls::TObjetDomaine panel;
  panel.SetNombreDomaines(3);
  controls::TCustomDomaine* periode = panel.GetDomaine(shell::LignesBarre.Periode);
  periode->SetDomaineActif(kDomaineComplet);
  periode->SetDomaine(S("[1..4]"));
  panel.SetItemIndexDomaines(shell::LignesBarre.Periode);
  // Entering the row fixes the value that leaving it compares against. The row therefore gets
  // weeks 1 to 4 before this call and weeks 1 to 5 after it, and the difference, week 5, is what
  // gets sent.
  EntrerEditeurSemaines(&panel, shell::LignesBarre.Periode);
  EXPECT_EQ(shell::LigneEnEdition, shell::EditionPeriode);
  periode->SetDomaine(S("[1..5]"));
  QuitterEditeurSemaines(&panel);
  // On failure the last message shown to the user is printed, which usually tells why nothing was
  // sent.
  ASSERT_EQ(recues.size(), 1u) << (messages.empty() ? std::string() : messages.back());
  EXPECT_EQ(recues[0].commande, CM_MODIFIER_PERIODE_COURS);
  const std::vector<uint8_t>& p = recues[0].payload;
  // The sizes cover what is read below: a 44-byte head, then 8 bytes of list and a 4-byte
  // identifier. A week domain takes 7 bytes with week w at bit w % 8 of byte w / 8, so week 5 is
  // 0x20 in the first byte.
  ASSERT_GE(p.size(), 44u + 12u);
  // Placed weeks added: week 5 alone; nothing else asked.
  EXPECT_EQ(std::vector<uint8_t>(p.begin() + 14, p.begin() + 21), (std::vector<uint8_t>{0x20, 0, 0, 0, 0, 0, 0}));
  // The head begins with four 7-byte domains at 0, 7, 14 and 21. Only the one at 14 may hold
  // weeks; the other three must be zero.
  for (int i : {0, 7, 21})
    EXPECT_EQ(std::vector<uint8_t>(p.begin() + i, p.begin() + i + 7), std::vector<uint8_t>(7, 0)) << i;
  // The course list: one course, by its id.
  int32_t id = 0;
  std::memcpy(&id, p.data() + 44 + 8, 4);
  // The command carries the course's identifier, not the record number that the selection holds.
  EXPECT_EQ(id, Id(a));
  EXPECT_EQ(messages.front().substr(0, Traduire("SupAffDomaineTessalyVa").size()), Traduire("SupAffDomaineTessalyVa"));
  EXPECT_EQ(shell::LigneEnEdition, shell::EditionAucune);
  Liaison.EstHorsModeExclusif = nullptr;
  Liaison.EnvoyerCommandeServeur = nullptr;
}

// Leaving a row whose value did not change applies nothing, unless it had hatched weeks on entry:
// then the change is worked out (and confirmed) all the same.
TEST_F(DomaineCours_, QuitterUneLigneSansChangementAvecOuSansHachures) {
  const uint32_t a = Cours(kEtatPlace, 4);
  AjouterCoursADescription(a, true, false, DescriptionSelection);
  Serveur();
  shell::NumeroterLignesBarreSemaines(false);
  controls::TObjetDomaine panel;
  panel.SetNombreDomaines(3);
  controls::TCustomDomaine* periode = panel.GetDomaine(shell::LignesBarre.Periode);
  periode->SetDomaineActif(kDomaineComplet);
  periode->SetDomaine(S("[1..4]"));
  panel.SetItemIndexDomaines(shell::LignesBarre.Periode);
  EntrerEditeurSemaines(&panel, shell::LignesBarre.Periode);
  QuitterEditeurSemaines(&panel);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(recues.empty());
  // The value stays at weeks 1 to 4; only the hatching differs from the first pass. It is set
  // before the row is entered again because the state on entry is what counts.
  periode->SetSemainesHachurees(S("[3]"));
  EntrerEditeurSemaines(&panel, shell::LignesBarre.Periode);
  QuitterEditeurSemaines(&panel);
  EXPECT_FALSE(messages.empty());
  Liaison.EstHorsModeExclusif = nullptr;
  Liaison.EnvoyerCommandeServeur = nullptr;
}

// A resource's presence weeks typed for the selected courses: emptied for two courses, the change is
// refused with the problem message; a week taken away goes to the server as a resource change.
TEST_F(DomaineCours_, LaPresenceDUneRessourcePourLesCoursSelectionnes) {
  const uint32_t a = Cours(kEtatPlace, 4), b = Cours(kEtatPlace, 4);
  AjouterCoursADescription(a, true, false, DescriptionSelection);
  AjouterCoursADescription(b, true, false, DescriptionSelection);
  Serveur();
  TNoeudRessource* n = DescriptionSelection->PremierNoeud;
  while (n != nullptr && !(n->Ressource == prof && n->Genre == kGenreNoeudEnseignant)) n = n->Suivant;
  // The walk ends on null when no node matches, and the node is passed on just below.
  ASSERT_NE(n, nullptr);
  EXPECT_FALSE(AppliquerPresenceNoeud(n, kDomaineVide, kDomaineComplet, kDomaineVide));
  // Comparing the whole list shows that the refusal is the only message: no confirmation is asked
  // for a change that cannot be made.
  EXPECT_EQ(messages, (std::vector<std::string>{Traduire("SupAffDomaineUnCoursPoseProbleme")}));
  EXPECT_TRUE(recues.empty());
  messages.clear();
  AppliquerPresenceNoeud(n, S("[1..3]"), kDomaineComplet, kDomaineVide);
  // Both selected courses travel in a single command.
  ASSERT_EQ(recues.size(), 1u);
  EXPECT_EQ(recues[0].commande, CM_MODIFIER_RESSOURCE_LISTE_COURS);
  // The payload opens with two 7-byte domains, weeks added then weeks taken away. Going from weeks
  // 1 to 4 down to 1 to 3 leaves the first empty and sets bit 4, 0x10, in the first byte of the
  // second, which is byte 7.
  ASSERT_GE(recues[0].payload.size(), 24u);
  // Weeks added: none; weeks taken away: week 4.
  EXPECT_EQ(std::vector<uint8_t>(recues[0].payload.begin(), recues[0].payload.begin() + 14),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0}));
  Liaison.EstHorsModeExclusif = nullptr;
  Liaison.EnvoyerCommandeServeur = nullptr;
}

// The bar for one selected course with potential weeks (four rows), and the markings of a place:
// its teacher is held there on weeks 1 to 4 by a locked course, so those weeks are marked on the
// course-period row, not offered among the placeable ones, and not among the weeks the potential row
// says a move there would take.
TEST_F(DomaineCours_, LaBarreMarqueLesSemainesDUnePlace) {
  const uint32_t occupant = Cours(kEtatVerrouille, 4);  // at place 3, weeks 1 to 4
  ASSERT_NE(occupant, 0u);
  // The selected course sits at place 10 on weeks 5 to 8, away from the locked one at place 3, and
  // its potential weeks 1 to 12 are wider than its placed ones. That leaves weeks 9 to 12 neither
  // blocked by the teacher nor already used.
  TypeCours c = CoursSimple(kEtatPlace, 10u, matiere, ident);
  c.Mobile = 1;
  c.DomaineSemaines = S("[1..12]");
  c.SemainesPlacees = S("[5..8]");
  c.NombreSemaines = 4;
  const uint32_t cours = InsererCoursEtLiens(c, {prof}, ident);
  AjouterCoursADescription(cours, true, false, DescriptionSelection);
  const TypeDomaineHebdomadaire periodeAvant = SemainesPeriode;
  SemainesPeriode = S("[1..30]");

  shell::TEcranPrincipalClient fenetre;
  fenetre.resize(1100, 300);
  fenetre.show();
  shell::TBarreSemaines::Cibles cibles;
  cibles.Barre = fenetre.ObjetDomaine;
  cibles.PanelFocus = fenetre.PanelFocus;
  cibles.Reconstruire = [&fenetre](bool p, bool e, int v) { fenetre.InitialiserObjetDomaine(p, e, v); };
  shell::EntreesMenus entrees;
  entrees.BaseChargee = true;
  entrees.Genre = 8;
  // A fresh bar object keeps rows and state left by earlier tests out of this update.
  shell::BarreSemaines = shell::TBarreSemaines{};
  shell::NumeroterLignesBarreSemaines(false);
  shell::BarreSemaines.MettreAJour(cibles, entrees, shell::CalculerDrapeaux(entrees));
  // The rows are fetched only after the update, which rebuilds the bar through the callback, and
  // the count is asserted first because all the row numbers used below depend on it.
  ASSERT_EQ(fenetre.ObjetDomaine->NombreDomaines(), 4);
  controls::TCustomDomaine* potentiel = fenetre.ObjetDomaine->GetDomaine(shell::LignesBarre.Potentiel);
  controls::TCustomDomaine* periode = fenetre.ObjetDomaine->GetDomaine(shell::LignesBarre.Periode);
  controls::TCustomDomaine* ressource = fenetre.ObjetDomaine->GetDomaine(shell::LignesBarre.Ressource);
  EXPECT_EQ(periode->Domaine(), S("[5..8]"));
  EXPECT_EQ(potentiel->Domaine(), S("[1..12]"));

  shell::MarquerPlace(3, potentiel, periode, ressource, true);
  const controls::TEtatDomaine& e = periode->Etat();
  // A blocked week may carry a hard or a soft cross, so both sets are joined. The comparison is
  // then limited to the potential weeks, leaving marks beyond week 12 out of it.
  const TypeDomaineHebdomadaire genees = e.SemainesCroix | e.SemainesCroixSouples;
  EXPECT_EQ(genees & S("[1..12]"), S("[1..4]")) << TMethodesDomaine::EnTexte(genees);
  // Without this check, the next one would also pass if no week at all were highlighted.
  EXPECT_FALSE(e.SemainesSurlignees.EstVide());
  EXPECT_TRUE((e.SemainesSurlignees & (S("[1..8]"))).EstVide()) << TMethodesDomaine::EnTexte(e.SemainesSurlignees);
  EXPECT_TRUE((potentiel->Etat().SemainesSurlignees & S("[1..4]")).EstVide())
      << TMethodesDomaine::EnTexte(potentiel->Etat().SemainesSurlignees);
  // A place off the grid marks nothing.
  shell::MarquerPlace(-1, potentiel, periode, ressource, true);
  EXPECT_TRUE(periode->Etat().SemainesCroix.EstVide());
  // Puts the marks back for the capture, and the pending events are processed so that they are
  // painted first.
  shell::MarquerPlace(3, potentiel, periode, ressource, true);
  QApplication::processEvents();
  Capturer(fenetre, "barre_semaines_marques");

  // Period, bar, row numbering and redraw flag are global, so they are reset while the local
  // window still exists.
  SemainesPeriode = periodeAvant;
  shell::BarreSemaines = shell::TBarreSemaines{};
  shell::NumeroterLignesBarreSemaines(false);
  RedessinerBarreSemaines = false;
}

// The window in its three modes, answered by its buttons.
TEST_F(DomaineCours_, FenetreDeSaisieDansSesTroisModes) {
  const uint32_t a = Cours(kEtatAPlacer, 4);
  // EditerPeriode is given no course, so the course is made the current record beforehand.
  ASSERT_TRUE(XiAllerA(TableCours, a));
  controls::TObjetDomaine barre;
  barre.SetNombreDomaines(1);
  barre.GetDomaine(1)->SetDomaineActif(kDomaineComplet);
  for (uint8_t mode : {uint8_t{2}, uint8_t{3}, uint8_t{4}}) {
    bool cumulable = false, suppression = false;
    TypeDomaineHebdomadaire semaines = S("[1..6]");
    int32_t valeur = 4;
    // The hook runs while EditerPeriode is still waiting on its window, so it must end by clicking
    // a button that closes it. It copies the mode, and its checks follow the order of the user's
    // actions: opening, emptying, retyping, validating.
    SurFicheSaisieDomaineMontree = [mode](TFicheSaisieDomaine& f) {
      EXPECT_EQ(f.Mode(), mode);
      EXPECT_EQ(f.BtnEnlever->isEnabled(), false);
      // isVisibleTo asks whether the box would show within the form, whether or not the form
      // itself is on screen.
      EXPECT_EQ(f.CheckBoxRendreCumulable->isVisibleTo(&f), mode != 4);
      if (mode == 4) {
        EXPECT_TRUE(f.BoutonValider->isEnabled());
      }
      // Emptying the weeks enables the remove button and disables Validate.
      f.DomaineEnSaisie->GetDomaine(1)->SetDomaine(kDomaineVide);
      // The weeks are set by code, so the button state is recomputed explicitly instead of relying
      // on a user event.
      f.VerifierValidationPossible();
      EXPECT_TRUE(f.BtnEnlever->isEnabled());
      EXPECT_FALSE(f.BoutonValider->isEnabled());
      f.DomaineEnSaisie->GetDomaine(1)->SetDomaine(S("[2..5]"));
      f.CheckBoxRendreCumulable->setChecked(mode != 4);
      f.VerifierValidationPossible();
      EXPECT_TRUE(f.BoutonValider->isEnabled());
      Capturer(f, "saisie_domaine_mode" + std::to_string(mode));
      f.BoutonValider->click();
    };
    ASSERT_TRUE(EditerPeriode(mode, mode != 4, barre.GetDomaine(1), cumulable, suppression, false, mode == 3,
                              S("[9]"), S("[10]"), S("[11]"), semaines, valeur));
    // Validate writes the window's weeks back through the reference: 1 to 6 went in, 2 to 5 come
    // out. The removal flag stays false because Remove was not the button used.
    EXPECT_EQ(semaines, S("[2..5]"));
    EXPECT_FALSE(suppression);
    EXPECT_EQ(cumulable, mode != 4);
  }
  // Cancel writes nothing back.
  SurFicheSaisieDomaineMontree = [](TFicheSaisieDomaine& f) { f.BoutonAnnuler->click(); };
  bool cumulable = false, suppression = false;
  TypeDomaineHebdomadaire semaines = S("[1..6]");
  int32_t valeur = 4;
  EXPECT_FALSE(EditerPeriode(2, true, barre.GetDomaine(1), cumulable, suppression, false, false, {}, {}, {}, semaines,
                             valeur));
  EXPECT_EQ(semaines, S("[1..6]"));
  EXPECT_EQ(valeur, 4);
  // With the remove button hidden in mode 4, Cancel sits beside Validate.
  SurFicheSaisieDomaineMontree = [](TFicheSaisieDomaine& f) {
    EXPECT_FALSE(f.BtnEnlever->isVisibleTo(&f));
    // Checks the layout in pixels: Cancel's right edge plus a gap of 10 must meet Validate's left
    // edge, so no hole remains where the hidden button was.
    EXPECT_EQ(f.BoutonAnnuler->x() + f.BoutonAnnuler->width() + 10, f.BoutonValider->x());
    f.BoutonAnnuler->click();
  };
  EditerPeriode(4, false, barre.GetDomaine(1), cumulable, suppression, true, false, {}, {}, {}, semaines, valeur);
  // The hook is global; left in place, it would close the next entry window opened by another
  // test.
  SurFicheSaisieDomaineMontree = nullptr;
}

}  // namespace velcor::test
