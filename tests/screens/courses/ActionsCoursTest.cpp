// The course action frame and the actions on a selection of courses, as the program wires them:
// the state changes with their allowed-actions table and state window, each action's refusals, the
// counts told to the user and the courses selected again, split courses through their fractions,
// the memo and the deletion counts, and the bytes of the list commands sent to a recording server,
// beside the same actions applied locally in exclusive use. The message box is the screen, faked.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/MemosCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ponderations.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "placement/CommandesPlacement.h"
#include "screens/courses/ActionsSelectionCours.h"
#include "screens/courses/BrancherActionsCours.h"
#include "screens/courses/BrancherCours.h"
#include "screens/courses/EcrEtatCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/courses/DroitsTousAccordes.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::test {

using namespace velcor::ecrans;

namespace {

struct MessageVu {
  std::string texte;
  controls::TypeGenreMessage genre;
  controls::TypeBoutonsMessage boutons;
};

// One command received by the recording server.
struct CommandeRecue {
  uint32_t commande;
  int32_t parametre;
  std::vector<uint8_t> payload;
};

std::vector<uint8_t> Octets(std::initializer_list<int> valeurs) {
  std::vector<uint8_t> v;
  for (int x : valeurs) v.push_back(static_cast<uint8_t>(x));
  return v;
}

void AjouterInt32(std::vector<uint8_t>& v, int32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * i)));
}

}  // namespace

class ActionsCours : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InstallerServicesCours();
    InstallerActionsCours();
    // The connected user of these tests may do everything, in modification.
    AccorderDroitsCours();
    ::DroitCreerCours = [] { return true; };
    ::DroitSupprimerCours = [] { return true; };
    modeAcces = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    if (DescriptionSelection == nullptr) {
      DescriptionSelection = AllouerDescriptionCours();
      descriptionPropre = true;
    }
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    matiere = InsererMatiereVisible();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    DefinirSemainesPeriode(kDomaineComplet);
    etatsProteges = EtatsCoursProteges;
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&,
                                         controls::TypeGenreMessage genre, controls::TypeBoutonsMessage boutons,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back({texte, genre, boutons});
      if (reponses.empty()) return 6;
      const int r = reponses.front();
      reponses.erase(reponses.begin());
      return r;
    };
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    reseau::ModeAccesCourant = modeAcces;
    ExecuterFicheEtatCours = nullptr;
    EtatsCoursProteges = etatsProteges;
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    if (descriptionPropre) DetruireDescriptionCours(DescriptionSelection);
    DefinirSemainesPeriode(kDomaineComplet);
    RetirerActionsCours();
    RetirerServicesCours();
    AvecBasePlacement::TearDown();
  }

  uint32_t Cours(uint8_t etat, uint8_t genre = kGenreCoursSimple, const char* semaines = "[1..4]") {
    TypeCours c = CoursSimple(etat, EtatPlace(etat) ? 3u : 50u, matiere, ident);
    c.Genre = genre;
    c.DomaineSemaines = S(semaines);
    c.SemainesPlacees = EtatPlace(etat) ? c.DomaineSemaines : kDomaineVide;
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    c.StatutPlace = 0;
    c.Ponderation = 0;
    return InsererCoursEtLiens(c, {prof}, ident);
  }
  // A split course: its whole course and fractions on the weeks given, each fraction in its state.
  uint32_t CoursFractionne(const std::vector<std::pair<uint8_t, const char*>>& fractions,
                           std::vector<uint32_t>* numeros = nullptr) {
    const uint32_t entier = Cours(fractions.front().first, kGenreCoursEntier, "[1..8]");
    for (const auto& [etat, semaines] : fractions) {
      const uint32_t f = Cours(etat, kGenreFraction, semaines);
      TableFractionsCours->Ident = ++ident * 8;
      TableFractionsCours->CoursEntier = entier;
      TableFractionsCours->Fraction = f;
      EXPECT_TRUE(XiInserer(TableFractionsCours));
      if (numeros) numeros->push_back(f);
    }
    return entier;
  }
  TypeCours& Aller(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
  uint8_t Etat(uint32_t c) { return XiAllerA(TableCours, c) ? TableCours->Etat : 0xFF; }
  void Selectionner(std::initializer_list<uint32_t> cours) { SelectionnerListeCours(TListeCours(cours), true); }
  // Every command goes to a server that answers each list command with the courses it was sent.
  void ServeurEnregistreur() {
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this](uint32_t commande, int32_t parametre, int32_t taille, const void* payload,
                                            bool, void* reponse, int32_t capacite) {
      const auto* p = static_cast<const uint8_t*>(payload);
      recues.push_back({commande, parametre, std::vector<uint8_t>(p, p + taille)});
      if (reponse != nullptr && capacite > 0) std::memset(reponse, 0, static_cast<size_t>(capacite));
      return uint8_t{1};
    };
  }
  std::string T(const char* cle) { return TraduireCle(cle); }

  uint32_t matiere = 0;
  uint32_t prof = 0;
  int32_t ident = 0;
  bool descriptionPropre = false;
  uint8_t etatsProteges = 0;
  uint8_t modeAcces = 0;
  std::vector<MessageVu> messages;
  std::vector<int> reponses;
  std::vector<CommandeRecue> recues;
};

// ---- The allowed actions and the state window ----------------------------------------------------

// Six states by the protected locked states: the buttons enabled and the one preselected.
TEST_F(ActionsCours, StateWindowOffersWhatTheStateAllows) {
  constexpr uint8_t D = BitAction(MEC_Depositionner), V = BitAction(MEC_Verrouiller),
                    DV = BitAction(MEC_Deverrouiller), NP = BitAction(MEC_RendreNonPlacable),
                    P = BitAction(MEC_RendrePlacable), VS = BitAction(MEC_VerrouillerSouple);
  struct Cas {
    uint8_t etat, proteges, actions;
    TypeModificationEtatCours preselection;
  };
  const uint8_t aucun = 0, un = BitEtat(1), cinq = BitEtat(5), deux = BitEtat(1) | BitEtat(5);
  const Cas cas[] = {
      {0, aucun, D, MEC_Depositionner},
      {0, deux, D, MEC_Depositionner},
      {1, aucun, uint8_t(DV | VS | D), MEC_Depositionner},
      {1, un, uint8_t(DV | VS), MEC_VerrouillerSouple},
      {1, cinq, uint8_t(DV | VS | D), MEC_Depositionner},
      {1, deux, uint8_t(DV | VS), MEC_VerrouillerSouple},
      {2, deux, uint8_t(D | V | VS), MEC_Depositionner},
      {3, aucun, NP, MEC_RendreNonPlacable},
      {4, deux, P, MEC_RendrePlacable},
      {5, aucun, uint8_t(V | DV | D), MEC_Depositionner},
      {5, cinq, uint8_t(V | DV), MEC_Verrouiller},
      {5, un, uint8_t(V | DV | D), MEC_Depositionner},
      {6, aucun, 0, MEC_Depositionner},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << "state " << int(k.etat) << " protected " << int(k.proteges));
    EXPECT_EQ(ActionsAutoriseesEtat(k.etat, k.proteges), k.actions);
    TFicheEtatCours fiche;
    fiche.SetActionsAutorisees(k.actions);
    EXPECT_EQ(fiche.GetActionSelectionnee(), k.preselection);
    const std::pair<QRadioButton*, TypeModificationEtatCours> boutons[] = {
        {fiche.BtnDepositionner, MEC_Depositionner},       {fiche.BtnVerrouiller, MEC_Verrouiller},
        {fiche.BtnVerrouillerSouple, MEC_VerrouillerSouple}, {fiche.BtnDeverrouiller, MEC_Deverrouiller},
        {fiche.BtnRenreNonPlacable, MEC_RendreNonPlacable}, {fiche.BtnRendrePlacable, MEC_RendrePlacable}};
    for (const auto& [bouton, action] : boutons)
      EXPECT_EQ(bouton->isEnabled(), (k.actions & BitAction(action)) != 0) << bouton->objectName().toStdString();
  }
}

// The window in French with a locked course's actions, saved for a person to look at.
TEST_F(ActionsCours, StateWindowScreenshot) {
  TFicheEtatCours fiche;
  fiche.SetActionsAutorisees(ActionsAutoriseesEtat(kEtatVerrouille, 0));
  fiche.show();
  QApplication::processEvents();
  EXPECT_EQ(fiche.windowTitle().toStdString(), "Modifier l'\xC3\xA9tat du cours");
  EXPECT_EQ(fiche.BtnVerrouillerSouple->text().toStdString(), "Verrouiller toujours plac\xC3\xA9");
  const QImage image = Capturer(fiche, "etat_cours");
  EXPECT_GT(image.width(), 200);
}

// The state window's route: with several courses it offers the union of what they allow, and each
// course still passes the chosen action's refusals.
TEST_F(ActionsCours, SeveralCoursesOfferTheUnionOfTheirActions) {
  const uint32_t place = Cours(kEtatPlace), aPlacer = Cours(kEtatAPlacer);
  Selectionner({place, aPlacer});
  TypeSetModificationsEtatCours offertes = 0;
  ExecuterFicheEtatCours = [&](TFicheEtatCours& f) {
    offertes = uint8_t((f.BtnDepositionner->isEnabled() ? BitAction(MEC_Depositionner) : 0) |
                       (f.BtnRenreNonPlacable->isEnabled() ? BitAction(MEC_RendreNonPlacable) : 0) |
                       (f.BtnRendrePlacable->isEnabled() ? BitAction(MEC_RendrePlacable) : 0));
    f.BtnRenreNonPlacable->setChecked(true);
    return int(controls::mrOk);
  };
  EXPECT_TRUE(ModifierEtatSelection(false));
  EXPECT_EQ(offertes, BitAction(MEC_Depositionner) | BitAction(MEC_RendreNonPlacable));
  EXPECT_EQ(Etat(aPlacer), kEtatNonPlacable);
  EXPECT_EQ(Etat(place), kEtatPlace) << "a placed course is refused by making not placeable";
}

// One course whose state allows nothing is told so, and the window does not open.
TEST_F(ActionsCours, ACourseThatAllowsNothingIsTold) {
  const uint32_t c = Cours(kEtatPlace);
  Aller(c).Etat = 7;
  XiModifier(TableCours);
  Selectionner({c});
  bool ouverte = false;
  ExecuterFicheEtatCours = [&](TFicheEtatCours&) { ouverte = true; return int(controls::mrOk); };
  EXPECT_FALSE(ModifierEtatSelection(false));
  EXPECT_FALSE(ouverte);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, T("SupAffCoursModificationPorprietesPlacementImpossible"));
}

// ---- Refusals of the six actions -----------------------------------------------------------------

// Each action on one course of each state, locally: the state it leaves.
TEST_F(ActionsCours, EachActionChangesOnlyTheStatesItAccepts) {
  struct Cas {
    TypeModificationEtatCours action;
    uint8_t filtre;
    uint8_t apres[6];
  };
  const Cas cas[] = {
      {MEC_Verrouiller, 0, {0, 1, 1, 3, 4, 1}},
      {MEC_VerrouillerSouple, 0, {0, 5, 5, 3, 4, 5}},
      {MEC_VerrouillerSouple, BitEtat(2), {0, 1, 5, 3, 4, 5}},
      {MEC_Deverrouiller, 0, {0, 2, 2, 3, 4, 2}},
      {MEC_Deverrouiller, BitEtat(1), {0, 2, 2, 3, 4, 5}},
      {MEC_Deverrouiller, BitEtat(5), {0, 1, 2, 3, 4, 2}},
      {MEC_RendreNonPlacable, 0, {4, 1, 2, 4, 4, 5}},
      {MEC_RendrePlacable, 0, {0, 1, 2, 3, 3, 5}},
      {MEC_Depositionner, 0, {3, 1, 3, 3, 4, 5}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << "action " << int(k.action) << " filter " << int(k.filtre));
    std::vector<uint32_t> cours;
    TListeCours liste;
    for (uint8_t etat = 0; etat < 6; ++etat) {
      cours.push_back(Cours(etat));
      liste.Ajouter(cours.back());
    }
    Selectionner({});
    AppliquerModificationEtat(k.action, true, liste, k.filtre, 0);
    for (uint8_t etat = 0; etat < 6; ++etat) EXPECT_EQ(Etat(cours[etat]), k.apres[etat]) << "from state " << int(etat);
  }
}

// Several courses never unplace a locked one, whatever the user protects; one locked course alone
// is unplaced when its state is not protected, after the locked-course warning.
TEST_F(ActionsCours, OnlyALoneLockedCourseIsUnplaced) {
  EtatsCoursProteges = 0;
  const uint32_t verrouille = Cours(kEtatVerrouille), souple = Cours(kEtatVerrouilleSouple), place = Cours(kEtatPlace);
  Selectionner({verrouille, souple, place});
  EXPECT_TRUE(DepositionnerCours(true, false));
  EXPECT_EQ(Etat(verrouille), kEtatVerrouille);
  EXPECT_EQ(Etat(souple), kEtatVerrouilleSouple);
  EXPECT_EQ(Etat(place), kEtatAPlacer);

  messages.clear();
  Selectionner({verrouille});
  EXPECT_TRUE(DepositionnerCours(true, false));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].texte, T("SupConstAttention,_ce_cours_est_verrouill\xE9_!9") + "\r\n" +
                                   T("SupAffCoursConfirmationDepositionCoursVerrouille"));
  EXPECT_EQ(Etat(verrouille), kEtatAPlacer);

  EtatsCoursProteges = BitEtat(5);
  messages.clear();
  Selectionner({souple});
  EXPECT_FALSE(DepositionnerCours(true, false));
  EXPECT_EQ(Etat(souple), kEtatVerrouilleSouple);
  EXPECT_EQ(messages.back().texte, T("SupAffCoursAucunCoursPouvoirEtreDepositionne"));
}

// ---- Counts and reselection ----------------------------------------------------------------------

TEST_F(ActionsCours, CountsAreToldOnlyWhenSomethingWasLeft) {
  // None changed: the action's message.
  const uint32_t a = Cours(kEtatAPlacer), b = Cours(kEtatPlace), c = Cours(kEtatPlace);
  EXPECT_FALSE(AppliquerVerrouillage(true, TListeCours{a}, 0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, T("SupAffCoursAucunCoursNePeutEtreVerouille"));
  EXPECT_EQ(messages[0].genre, controls::GM_Information);
  // Some of them: the counts.
  messages.clear();
  EXPECT_TRUE(AppliquerVerrouillage(true, TListeCours{a, b}, 0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, T("SupAffCoursCoursModifies") + " (1 / 2).");
  // All of them: nothing to tell.
  messages.clear();
  EXPECT_TRUE(AppliquerVerrouillage(true, TListeCours{c}, 0));
  EXPECT_TRUE(messages.empty());
  // An empty selection: the menu asks its question, then does nothing and shows nothing more.
  messages.clear();
  Selectionner({});
  EXPECT_FALSE(DeverrouillerCours(true, false, BitEtat(1)));
  EXPECT_EQ(messages.size(), 1u);
}

// Above 500 courses the user is asked whether to select them again; No empties the selection.
TEST_F(ActionsCours, ManyCoursesAskBeforeSelectingAgain) {
  TListeCours liste;
  for (int i = 0; i < 501; ++i) liste.Ajouter(Cours(kEtatPlace));
  SelectionnerListeCours(liste, true);
  ASSERT_EQ(DescriptionSelection->Cours.Nombre, 501);
  reponses = {7};
  EXPECT_TRUE(AppliquerVerrouillage(true, liste, 0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].genre, controls::GM_Confirmation);
  EXPECT_EQ(messages[0].texte,
            T("SupAffCoursVoulezVousRestaurerCoursTraites") + "\r\n" + T("SupAffCoursAttentionTraitementLong"));
  EXPECT_EQ(DescriptionSelection->Cours.Nombre, 0);
  EXPECT_EQ(shell::ZoneDonnees.Emplacements[shell::kGenreCours].ElementsMemorises.Nombre, 0);
  EXPECT_EQ(Etat(liste[500]), kEtatVerrouille);
}

// A split course is acted on through its fractions in the working weeks; the one outside them is
// left and does not count as asked.
TEST_F(ActionsCours, ASplitCourseIsTreatedThroughItsFractions) {
  std::vector<uint32_t> f;
  const uint32_t entier = CoursFractionne({{kEtatPlace, "[1..4]"}, {kEtatPlace, "[5..8]"}}, &f);
  DefinirSemainesPeriode(S("[1..4]"));
  EXPECT_TRUE(AppliquerVerrouillage(true, TListeCours{entier}, 0));
  EXPECT_EQ(Etat(f[0]), kEtatVerrouille);
  EXPECT_EQ(Etat(f[1]), kEtatPlace);
  EXPECT_TRUE(messages.empty()) << "one asked, one changed";
}

// ---- Memo and deletion ---------------------------------------------------------------------------

TEST_F(ActionsCours, AnEqualMemoCountsAsDone) {
  const uint32_t a = Cours(kEtatPlace), b = Cours(kEtatPlace);
  for (uint32_t c : {a, b}) {
    Aller(c);
    ASSERT_TRUE(ModifierMemoCoursCourant("Salle propre"));
  }
  EXPECT_TRUE(AppliquerMemoCours(true, TListeCours{a, b}, "Salle propre"));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(AppliquerMemoCours(true, TListeCours{a, b}, "Autre"));
  Aller(b);
  EXPECT_EQ(TexteUneLigneMemoCoursCourant(), "Autre");
}

// Deletion counts each fraction of a split course as asked; a locked course is refused in a
// longer list, and alone it is refused before any question.
TEST_F(ActionsCours, DeletionCountsFractionsAndRefusesLockedCourses) {
  std::vector<uint32_t> f;
  const uint32_t entier = CoursFractionne({{kEtatPlace, "[1..4]"}, {kEtatAPlacer, "[5..8]"}}, &f);
  const uint32_t verrouille = Cours(kEtatVerrouille);
  EXPECT_TRUE(SupprimerListeCours(true, TListeCours{entier, verrouille}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, T("SupAffCoursCoursSupprimes") + " (2 / 3).");
  EXPECT_FALSE(XiAllerA(TableCours, f[0]));
  EXPECT_TRUE(XiAllerA(TableCours, verrouille));

  messages.clear();
  Selectionner({verrouille});
  EXPECT_FALSE(SupprimerCours(true, false));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, T("SupAffCoursSuppressionCoursVerrouilleImpossible"));
}

// Duplicating courses whose weeks all miss the active weeks says so without any question; a
// declined duplication still selects the duplicable courses again.
TEST_F(ActionsCours, DuplicationAsksOnlyWhenSomethingCanBeCopied) {
  const uint32_t c = Cours(kEtatPlace);
  SemainesConsiderees = S("[10..12]");
  EXPECT_FALSE(DupliquerListeCours(TListeCours{c}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, T("SupAffCoursAucunCoursNaPuEtreDuplique"));
  SemainesConsiderees = kDomaineComplet;
  messages.clear();
  reponses = {2};
  const int32_t avant = XiNombre(TableCours);
  EXPECT_FALSE(DupliquerListeCours(TListeCours{c}));
  EXPECT_EQ(XiNombre(TableCours), avant);
  EXPECT_EQ(messages[0].boutons, controls::mdbYes | controls::mdbCancel);
  EXPECT_EQ(DescriptionSelection->Cours.Nombre, 1);
  EXPECT_TRUE(DupliquerListeCours(TListeCours{c}));
  EXPECT_EQ(XiNombre(TableCours), avant + 1);
}

// What the bulk actions refuse, course by course: a copy without the right to create courses, a
// duration of 0 or longer than a day, a deletion without the right nor being the owner.
TEST_F(ActionsCours, BulkActionsRefuseCourseByCourse) {
  const uint32_t c = Cours(kEtatPlace);
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    std::function<bool()> agir;
    std::string message;
  };
  const std::vector<Cas> cas = {
      {"copy without the right", [] { ::DroitCreerCours = [] { return false; }; },
       [c] { return DupliquerListeCours(TListeCours{c}); }, T("SupAffCoursAucunCoursNaPuEtreDuplique")},
      {"duration 0", [] {},
       [c] {
         TListeCours l{c};
         return AppliquerDureeCours(true, 0, l, 0, 0);
       },
       T("SupAffCoursAucunCoursEtreModifie")},
      {"duration above a day", [] {},
       [c] {
         TListeCours l{c};
         return AppliquerDureeCours(true, 0, l, 11, 0);
       },
       T("SupAffCoursAucunCoursEtreModifie")},
      {"deletion without the right nor being the owner",
       [this, c] {
         EnvironnementCours.DroitSupprimerCours = [] { return false; };
         std::memcpy(Aller(c).Proprietaire, "\x03" "ABC", 4);
         XiModifier(TableCours);
       },
       [c] { return SupprimerListeCours(true, TListeCours{c}); },
       T("SupConstAucun_cours_na_pu_\xEAtre_supprim\xE9_!10")},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    messages.clear();
    k.preparer();
    EXPECT_FALSE(k.agir());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, k.message);
    AccorderDroitsCours();
    ::DroitCreerCours = [] { return true; };
  }
  EXPECT_EQ(Aller(c).Duree, 1u);
  EXPECT_TRUE(XiAllerA(TableCours, c));
}

// The placement properties reach only courses whose properties change; making fixed courses fixed
// again changes none and tells the rule of determined courses.
TEST_F(ActionsCours, PlacementPropertiesChangeOnlyWhatDiffers) {
  const uint32_t fixe = Cours(kEtatAPlacer), autre = Cours(kEtatAPlacer);
  Selectionner({fixe, autre});
  EXPECT_FALSE(ModifierProprietesPlacementSelection(true, false, 0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            T("SupAffCoursAucunCoursEtreModifie") + "\r\n" + T("SupAffCoursVerifierRegleRendreCoursDetermine"));
  messages.clear();
  EXPECT_TRUE(ModifierProprietesPlacementSelection(true, true, 1));
  EXPECT_EQ(Aller(fixe).StatutPlace, 1);
  EXPECT_EQ(Aller(autre).Mobile, 1);
  EXPECT_TRUE(messages.empty());
}

// A course of the selection merged away during an action gives way to its remembered whole course.
TEST_F(ActionsCours, VanishedCoursesGiveWayToTheirWholeCourse) {
  std::vector<uint32_t> f;
  const uint32_t entier = CoursFractionne({{kEtatPlace, "[1..4]"}, {kEtatPlace, "[5..8]"}}, &f);
  const uint32_t seul = Cours(kEtatPlace);
  TListeCours selection{f[0], seul};
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(selection);
  ASSERT_TRUE(XiAllerA(TableCours, f[0]));
  ASSERT_TRUE(XiSupprimer(TableCours));
  RemplacerCoursDisparus(selection, entiers);
  EXPECT_EQ(selection.Valeurs(), (std::vector<uint32_t>{entier, seul}));
}

// The automatic grouping sends the extracted courses that are not fractions, up to the first course
// of the list's order that is not visible, in the working weeks and extracted.
TEST_F(ActionsCours, AutomaticGroupingStopsAtTheFirstCourseNotExtracted) {
  const uint32_t a = Cours(kEtatPlace), b = Cours(kEtatPlace), horsExtraction = Cours(kEtatPlace);
  std::vector<uint32_t> f;
  const uint32_t entier = CoursFractionne({{kEtatPlace, "[1..4]"}, {kEtatPlace, "[5..8]"}}, &f);
  Aller(horsExtraction).DansExtraction = 0;
  TableCours->ClesTri[0] = -5;  // first of the list but for the extraction flags
  XiModifier(TableCours);
  ServeurEnregistreur();
  EXPECT_TRUE(GrouperCoursExtraitsAuto());
  ASSERT_EQ(recues.size(), 1u);
  EXPECT_EQ(recues[0].commande, 0x8019021Au);
  std::vector<uint8_t> attendu;
  AjouterInt32(attendu, 3);
  for (uint32_t c : {a, b, entier}) AjouterInt32(attendu, Aller(c).Identifiant);
  EXPECT_EQ(recues[0].payload, attendu);
}

// A grouping name is looked up and made on its first 8 characters.
TEST_F(ActionsCours, AGroupingNameIsCutToEightCharacters) {
  const uint32_t a = Cours(kEtatPlace), b = Cours(kEtatPlace);
  Selectionner({a, b});
  ServicesActionsSelection.SaisirGroupementCours = [](std::string& nom) {
    nom = "Groupement du lundi";
    return true;
  };
  EXPECT_TRUE(GrouperSelectionCours());
  const uint32_t r = Aller(a).Regroupement;
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Aller(b).Regroupement, r);
  EXPECT_EQ(RegroupementDeNom("Groupement"), r);
  EXPECT_EQ(messages[0].texte, T("EcrCoursConfirmerChangerRegroupement") + " 'Groupeme' ?");
}

// ---- The list commands on the wire and locally ---------------------------------------------------

// The bytes of each list command sent to the server, head then the courses' ids.
TEST_F(ActionsCours, ListCommandsCarryTheirHeadThenTheIds) {
  const uint32_t a = Cours(kEtatPlace), b = Cours(kEtatPlace);
  const int32_t idA = Aller(a).Identifiant, idB = Aller(b).Identifiant;
  TablePonderations->Ident = 36;
  TablePonderations->Valeur = 54000;
  ASSERT_TRUE(XiInserer(TablePonderations));
  const uint32_t ponderation = XiNumeroCourant(TablePonderations);
  SemainesConsiderees = S("[1..4]");
  Selectionner({a, b});
  ServeurEnregistreur();
  const TListeCours liste{a, b};
  AppliquerDepositionnement(true, 1, liste);
  ModifierPonderationCours(liste, ponderation);
  AppliquerMemoCours(true, liste, "Hi");
  TListeCours duree = liste;
  AppliquerDureeCours(true, 0, duree, 2, 0);
  SupprimerListeCours(true, liste);

  auto ids = [&](std::vector<uint8_t> v) {
    AjouterInt32(v, 2);
    AjouterInt32(v, idA);
    AjouterInt32(v, idB);
    return v;
  };
  const std::vector<uint8_t> semaines = Octets({0x1E, 0, 0, 0, 0, 0, 0});
  std::vector<uint8_t> depositionner = Octets({1, 0x22});
  depositionner.insert(depositionner.end(), semaines.begin(), semaines.end());
  std::vector<uint8_t> ponderer = Octets({36, 0, 0, 0});
  ponderer.insert(ponderer.end(), semaines.begin(), semaines.end());
  ponderer.push_back(0);
  std::vector<uint8_t> memo(256, 0);
  memo[0] = 2;
  memo[1] = 'H';
  memo[2] = 'i';
  memo.insert(memo.end(), semaines.begin(), semaines.end());
  std::vector<uint8_t> durer = Octets({2, 0, 0, 0, 0, 0});
  durer.insert(durer.end(), semaines.begin(), semaines.end());
  durer.insert(durer.end(), {0, 0, 0});
  std::vector<uint8_t> supprimer = Octets({0, 0});
  supprimer.insert(supprimer.end(), semaines.begin(), semaines.end());
  supprimer.insert(supprimer.end(), {0, 0, 0, 0, 0, 0, 0});
  const std::vector<std::pair<uint32_t, std::vector<uint8_t>>> attendues = {
      {0x80190281, ids(depositionner)}, {0x80190202, ids(ponderer)}, {0x8019020C, ids(memo)},
      {0x80190212, ids(durer)},         {0x80190301, ids(supprimer)}};
  for (const auto& [commande, octets] : attendues) {
    SCOPED_TRACE(testing::Message() << std::hex << commande);
    const CommandeRecue* trouvee = nullptr;
    for (const CommandeRecue& r : recues)
      if (r.commande == commande) trouvee = &r;
    ASSERT_NE(trouvee, nullptr);
    EXPECT_EQ(trouvee->parametre, 0);
    EXPECT_EQ(trouvee->payload, octets);
  }
  SemainesConsiderees = kDomaineComplet;
}

// The same actions without a server change the tables here.
TEST_F(ActionsCours, TheSameActionsApplyLocallyInExclusiveUse) {
  const uint32_t a = Cours(kEtatPlace), b = Cours(kEtatPlace), c = Cours(kEtatPlace);
  TablePonderations->Ident = 36;
  TablePonderations->Valeur = 54000;
  ASSERT_TRUE(XiInserer(TablePonderations));
  const uint32_t ponderation = XiNumeroCourant(TablePonderations);
  Selectionner({a, b});
  EXPECT_TRUE(AppliquerDepositionnement(true, 1, TListeCours{a}));
  EXPECT_EQ(Etat(a), kEtatAPlacer);
  EXPECT_TRUE(ModifierPonderationCours(TListeCours{a, b}, ponderation));
  EXPECT_EQ(Aller(b).Ponderation, ponderation);
  EXPECT_TRUE(AppliquerMemoCours(true, TListeCours{b}, "Hi"));
  Aller(b);
  EXPECT_EQ(TexteUneLigneMemoCoursCourant(), "Hi");
  TListeCours duree{a};
  EXPECT_TRUE(AppliquerDureeCours(true, 0, duree, 2, 0));
  EXPECT_EQ(Aller(a).Duree, 2u);
  EXPECT_TRUE(SupprimerListeCours(true, TListeCours{c}));
  EXPECT_FALSE(XiAllerA(TableCours, c));
  EXPECT_TRUE(messages.empty());
}

// ---- Commands for the menus and the courses page ---------------------------------------------------

// The menus' handlers run the actions and are enabled only with something to act on.
TEST_F(ActionsCours, MenuHandlersRunTheActions) {
  const uint32_t a = Cours(kEtatPlace);
  Selectionner({});
  EXPECT_FALSE(CommandeActionCoursPermise("CmdVerrouillerSelectionClick", 2));
  Selectionner({a});
  EXPECT_TRUE(CommandeActionCoursPermise("CmdVerrouillerSelectionClick", 2));
  EXPECT_TRUE(ExecuterCommandeActionCours("CmdVerrouillerSelectionClick", 2));
  EXPECT_EQ(Etat(a), kEtatVerrouille);
  EXPECT_TRUE(ExecuterCommandeActionCours("CmdVerrouillerSoupleSelectionClick", 0));
  EXPECT_EQ(Etat(a), kEtatVerrouille) << "the menu locks always placed only placed courses";
  EXPECT_TRUE(ExecuterCommandeActionCours("CmdDeverrouillerSoupleSelectionClick", 0));
  EXPECT_EQ(Etat(a), kEtatVerrouille) << "each unlock entry unlocks its own lock state";
  EXPECT_TRUE(ExecuterCommandeActionCours("CmdDeverrouillerSelectionClick", 4));
  EXPECT_EQ(Etat(a), kEtatPlace);
  EXPECT_EQ(CommandeActionCoursDe("CmdModifierProprietesPlacementCoursClick", 12)->Tag, 12);
  // The courses page's context menu offers them, enabled by the same tests.
  QMenu menu;
  RemplirMenuActionsCours(menu, nullptr);
  QAction* etat = menu.findChild<QAction*>(QStringLiteral("CmdModifierEtatSelectionClick"));
  ASSERT_NE(etat, nullptr);
  EXPECT_EQ(etat->text().toStdString(), "Modifier l'\xC3\xA9tat du cours");
  EXPECT_TRUE(etat->isEnabled());
  QAction* auto_ = menu.findChild<QAction*>(QStringLiteral("CmdGrouperCoursExtraitsAutoClick"));
  ASSERT_NE(auto_, nullptr);
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  QMenu consultation;
  RemplirMenuActionsCours(consultation, nullptr);
  for (QAction* a : consultation.actions()) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_EQ(CommandeActionCoursDe("CmdInconnuClick", 0), nullptr);
}

}  // namespace velcor::test
