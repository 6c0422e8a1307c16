/*
 * Builds one fixed table of course commands, each pairing a menu handler name and Tag with an
 * action and an enabled test, and serves it to callers that look up, run or list commands. A
 * lookup by name and Tag leads either to the action or to its test, while the context menu walks
 * the same table and keeps pointers into it. The tests hold no state of their own: they read the
 * access mode, the user's rights and the selected or extracted courses at each call. Separately,
 * installing fills the hooks through which the actions open their dialogs and other modules reach
 * the course selection, and removing clears those same hooks.
 */
#include "screens/courses/BrancherActionsCours.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>
#include <vector>

#include "controls/ChoixSelection.h"
#include "controls/SaisirMemo.h"
#include "controls/SaisirTexte.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Extraction.h"
#include "courses/RequetesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/TextesHeures.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/ActionsSelectionCours.h"
#include "screens/courses/EcrEtatCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/FicheProtection.h"
#include "screens/courses/PermutationRegroupements.h"
#include "screens/courses/RegroupementsSelection.h"
#include "screens/courses/SupAffCours.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

bool EnModificationBac() { return reseau::ModeAccesCourant == reseau::ModeModification; }
bool SelectionBac() { return !ListeCoursSelectionnes().Vide(); }
bool ExtraitsBac() { return NombreCoursExtraits() > 0; }
// The course floor's rights, which the program ties to the connected user's.
bool DroitModifierCoursBac() { return EnvironnementCours.DroitModifierCours && EnvironnementCours.DroitModifierCours(); }
// The right is a replaceable function pointer; while none is set the answer is no, so duplication
// stays disabled instead of calling through null.
bool DroitCreerCoursBac() { return ::DroitCreerCours != nullptr && ::DroitCreerCours(); }
// The cheap mode test comes first and the selection list is only built when mode and right both
// allow the change.
bool ModifierSelectionBac() { return EnModificationBac() && DroitModifierCoursBac() && SelectionBac(); }
bool ModifierExtraitsBac() { return EnModificationBac() && DroitModifierCoursBac() && ExtraitsBac(); }

// The state actions: one command for the selection, one for the extracted courses.
CommandeActionCours EtatBac(const char* gestionnaire, const char* cle, bool selection,
                            std::function<bool(bool selection)> action) {
  // The one `selection` flag picks both the argument given to the action and the enabled test, so
  // a command cannot test the selection and then act on the extracted courses. The action's result
  // is dropped, since a command reports nothing back.
  return {gestionnaire, -1, cle, [selection, action](QWidget*) { action(selection); },
          selection ? &ModifierSelectionBac : &ModifierExtraitsBac};
}

// One handler name serves several entries told apart by Tag. Tag 12 gives variable = true and
// session kind 2; Tag 1 gives variable = false and kind 1. The null caption keeps these entries
// out of the context menu.
CommandeActionCours ProprietesBac(int32_t tag) {
  return {"CmdModifierProprietesPlacementCoursClick", tag, nullptr,
          [tag](QWidget*) { ModifierProprietesPlacementSelection(false, tag >= 10, static_cast<uint8_t>(tag % 10)); },
          &ModifierSelectionBac};
}

// The table is built on the first call and never changes afterwards. The spans, command pointers
// and menu connections handed out rely on this: adding or removing entries at run time could leave
// them dangling.
const std::vector<CommandeActionCours>& TableCommandesBac() {
  // Entry order is also the order of the context menu. Most tests are the shared ones, with some
  // exceptions: the state change also needs at least one action allowed on the selected courses,
  // duplication asks for the creation right instead of the modification right, deletion checks
  // just mode and selection, and access rights check the mode alone. Plain and soft unlocking run
  // the same function and differ by the state bit passed, 1 or 5.
  static const std::vector<CommandeActionCours> table = {
      {"CmdModifierEtatSelectionClick", -1, "EcrEtatCoursModificationEtatCours",
       [](QWidget*) { ModifierEtatSelection(false); },
       [] { return ModifierSelectionBac() && ActionsAutoriseesListe(ListeCoursSelectionnes()) != 0; }},
      EtatBac("CmdDepositionnerSelectionClick", "EcrMenusDepositionnerSelection", true,
              [](bool s) { return DepositionnerCours(s, false); }),
      EtatBac("CmdDepositionnerExtraitsClick", nullptr, false, [](bool s) { return DepositionnerCours(s, false); }),
      EtatBac("CmdVerrouillerSelectionClick", "EcrMenusVerrouilleSelection", true,
              [](bool s) { return VerrouillerCours(s, false, 0); }),
      EtatBac("CmdVerrouillerExtraitsClick", nullptr, false, [](bool s) { return VerrouillerCours(s, false, 0); }),
      EtatBac("CmdDeverrouillerSelectionClick", "EcrMenusDeverrouilleSelection", true,
              [](bool s) { return DeverrouillerCours(s, false, BitEtat(1)); }),
      EtatBac("CmdDeverrouillerExtraitsClick", nullptr, false,
              [](bool s) { return DeverrouillerCours(s, false, BitEtat(1)); }),
      EtatBac("CmdVerrouillerSoupleSelectionClick", "EcrMenusVerrouilleSoupleSelection", true,
              [](bool s) { return VerrouillerSoupleCours(s, false, BitEtat(2)); }),
      EtatBac("CmdVerrouillerSoupleExtraitsClick", nullptr, false,
              [](bool s) { return VerrouillerSoupleCours(s, false, BitEtat(2)); }),
      EtatBac("CmdDeverrouillerSoupleSelectionClick", "EcrMenusDeverrouilleSoupleSelection", true,
              [](bool s) { return DeverrouillerCours(s, false, BitEtat(5)); }),
      EtatBac("CmdDeverrouillerSoupleExtraitsClick", nullptr, false,
              [](bool s) { return DeverrouillerCours(s, false, BitEtat(5)); }),
      EtatBac("CmdNonPlacableSelectionClick", "EcrMenusRendreNonPlacable", true,
              [](bool s) { return RendreNonPlacablesCours(s, false); }),
      EtatBac("CmdNonPlacableExtraitsClick", nullptr, false, [](bool s) { return RendreNonPlacablesCours(s, false); }),
      EtatBac("CmdPlacableSelectionClick", "EcrMenusRendrePlacable", true,
              [](bool s) { return RendrePlacablesCours(s, false); }),
      EtatBac("CmdPlacableExtraitsClick", nullptr, false, [](bool s) { return RendrePlacablesCours(s, false); }),
      {"CmdDupliquerCoursClick", -1, "SupConstDupliquer1", [](QWidget*) { DupliquerSelectionCours(); },
       [] { return EnModificationBac() && DroitCreerCoursBac() && SelectionBac(); }},
      {"CmdGrouperSelectionCoursClick", -1, "SupConstGrouper_les_cours_s\xE9lectionn\xE9s6",
       [](QWidget*) { GrouperSelectionCours(); }, &ModifierSelectionBac},
      {"CmdDegrouperSelectionCoursClick", -1, "EcrMenusDegrouperSelectionCours",
       [](QWidget*) { DegrouperSelectionCours(); }, &ModifierSelectionBac},
      {"CmdGrouperCoursExtraitsAutoClick", -1, "EcrMenusGrouperCoursExtraitsAuto",
       [](QWidget*) { GrouperCoursExtraitsAuto(); }, &ModifierExtraitsBac},
      {"CmdModifierDureeClick", -1, "EcrMenusModifierDureeSipossible",
       [](QWidget* controle) { ModifierDureeSelection(controle, false); }, &ModifierSelectionBac},
      {"CmdAffecterUnMemoClick", -1, "EcrMenusAffecterUnMemo", [](QWidget*) { AffecterMemoSelection(false); },
       &ModifierSelectionBac},
      ProprietesBac(0),
      ProprietesBac(1),
      ProprietesBac(10),
      ProprietesBac(11),
      ProprietesBac(12),
      // The access rights of the selected courses, or of the rooms list's selected rooms.
      {"CmdModifierProtectionClick", -1, nullptr,
       [](QWidget*) { ModifierDroitsAcces(shell::ZoneDonnees.GenreCourant == shell::kGenreCours); },
       [] { return EnModificationBac(); }},
      {"CmdNommerRegroupementClick", -1, nullptr, [](QWidget*) { CreerRegroupementSelection(); },
       &ModifierSelectionBac},
      {"CmdModifierNomGroupeClick", -1, nullptr, [](QWidget*) { RenommerRegroupementSelection(); },
       &ModifierSelectionBac},
      // Kept hidden by the menus.
      {"CmdPermuterGroupesClick", -1, nullptr, [](QWidget*) { PermuterRegroupements(); }, &ModifierSelectionBac},
      {"CmdSupprimerCoursClick", -1, "EcrMenusSupprimerCours", [](QWidget*) { SupprimerCours(true, false); },
       [] { return EnModificationBac() && SelectionBac(); }},
  };
  return table;
}

// The duration pop-up under the control, on the first selected course's duration.
bool ChoisirDureeBac(QWidget* controle, uint32_t& duree) {
  const TListeCours selection = ListeCoursSelectionnes();
  duree = 0;
  // With no selection, no table or no record found, the pop-up still opens, on a duration of 0.
  if (!selection.Vide() && TableCours != nullptr) {
    if (const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, selection[0]))) duree = c->Duree;
  }
  return controls::ChoisirDuree(controle, duree);
}

// The grouping of the first selected course, proposed in the grouping window.
std::string RegroupementProposeBac() {
  const TListeCours selection = ListeCoursSelectionnes();
  if (selection.Vide() || TableCours == nullptr || TableRegroupementsCours == nullptr) return {};
  // Reading a grouping means moving the course table's current record, which other code may be
  // using. The position is saved first and restored before any return below, so the caller finds
  // the table where it left it.
  SauverPointeurCours();
  uint32_t regroupement = XiAllerA(TableCours, selection[0]) ? TableCours->Regroupement : 0;
  RestaurerPointeurCours();
  // 0 means the course has no grouping, so the proposal is empty and the grouping table is never
  // moved.
  if (regroupement == 0) return {};
  SauverPositionRegroupementsCours();
  std::string nom;
  // The name is read from the current record, so it has to be copied before the position is
  // restored. If the record is not found the name stays empty.
  if (XiAllerA(TableRegroupementsCours, regroupement)) nom = NomRegroupementCourant();
  RestaurerPositionRegroupementsCours();
  return nom;
}

}  // namespace

std::span<const CommandeActionCours> CommandesActionsCours() { return TableCommandesBac(); }

const CommandeActionCours* CommandeActionCoursDe(const std::string& gestionnaire, int32_t tag) {
  // The first matching entry wins, and an entry with Tag -1 accepts whatever Tag is passed.
  // "CmdDupliquerCoursClick" with Tag 7 is therefore found, whereas
  // "CmdModifierProprietesPlacementCoursClick" with Tag 2 matches none of 0, 1, 10, 11 and 12 and
  // gives nullptr.
  for (const CommandeActionCours& c : TableCommandesBac())
    if (gestionnaire == c.Gestionnaire && (c.Tag == -1 || c.Tag == tag)) return &c;
  return nullptr;
}

bool CommandeActionCoursPermise(const std::string& gestionnaire, int32_t tag) {
  const CommandeActionCours* c = CommandeActionCoursDe(gestionnaire, tag);
  // An unknown command counts as not permitted.
  return c != nullptr && c->Permise();
}

bool ExecuterCommandeActionCours(const std::string& gestionnaire, int32_t tag, QWidget* controle) {
  const CommandeActionCours* c = CommandeActionCoursDe(gestionnaire, tag);
  if (c == nullptr) return false;
  // The enabled test is not consulted here. The true returned below means the command was found
  // and called, not that a course changed.
  c->Executer(controle);
  return true;
}

void RemplirMenuActionsCours(QMenu& menu, QWidget* controle) {
  for (const CommandeActionCours& c : TableCommandesBac()) {
    if (c.CleLegende == nullptr) continue;
    QAction* a = menu.addAction(platform::VersQString(TraduireCle(c.CleLegende)));
    a->setObjectName(QString::fromLatin1(c.Gestionnaire));
    // The test runs once, while the menu is being filled, so a menu kept open or reused would show
    // outdated states.
    a->setEnabled(c.Permise());
    // `c` refers to the table entry itself, so this address outlives the loop and the menu. The
    // lambda copies the pointer and not the command.
    const CommandeActionCours* commande = &c;
    // With the menu as context object, the connection ends when the menu is destroyed. `controle`
    // is kept as a bare pointer and must still exist when an entry is clicked.
    QObject::connect(a, &QAction::triggered, &menu, [commande, controle] { commande->Executer(controle); });
  }
}

// Call it once per widget: each call adds another connection, and a second one would open a second
// menu after the first closes.
void AttacherMenuActionsCours(QWidget* widget) {
  if (widget == nullptr) return;
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [widget](const QPoint& point) {
    // A new menu is built for each request, which keeps the enabled states current. `exec` blocks
    // until the menu closes, so the local menu lives long enough for the chosen action to run.
    QMenu menu(widget);
    RemplirMenuActionsCours(menu, widget);
    menu.exec(widget->mapToGlobal(point));
  });
}

// Must run before an action needs one of these dialogs. The placement-properties hook is not
// filled here; its declaration names another module for it.
void InstallerActionsCours() {
  ServicesActionsCours.ChoisirModificationEtatCours = &ChoisirModificationEtatCours;
  ServicesActionsSelection.ChoisirDuree = &ChoisirDureeBac;
  ServicesActionsSelection.SaisirGroupementCours = [](std::string& nom) {
    // Whatever the caller passed in `nom` is overwritten by the proposal, and the text entry then
    // edits it in place. After a cancel `nom` is not meaningful, so callers must test the result
    // first.
    nom = RegroupementProposeBac();
    if (!controls::SaisirTexte(TraduireCle("SupConstGrouper_les_cours_s\xE9lectionn\xE9s6"), std::string(), nom))
      return false;
    // A shorter name passes unchanged, and so does an empty one, which must get through because it
    // asks for ungrouping.
    nom = nom.substr(0, kLongueurNomRegroupement);
    return true;
  };
  ServicesActionsSelection.SaisirMemo = [](std::string& texte) {
    return controls::SaisirMemo(TraduireCle("SupAffCoursModificationMemoTitre"),
                                TraduireCle("SupAffCoursModificationMemoLabel"), 0, 0, 255, texte);
  };
  // What the course floor and the current list ask of the course selection.
  Extraction.SelectionnerCours = [](const std::vector<uint32_t>& cours) {
    // The record numbers are copied one by one, in the order received, into the list type the
    // selection works with.
    TListeCours liste;
    for (uint32_t c : cours) liste.Ajouter(c);
    SelectionnerListeCours(liste, true);
  };
  // Same call as the deletion command of the table, so deleting from the list acts on the course
  // selection and is not silent.
  shell::CrochetsListeCourante.SupprimerCoursListe = [] { return SupprimerCours(true, false); };
  // Select all over the courses of a resource selects courses, not list rows.
  shell::CrochetsListeCourante.VueCoursAffichee = [] { return shell::VuesDuModeCourant().CoursRessource; };
  shell::CrochetsListeCourante.SelectionnerCoursRessourceEtLiees = &SelectionnerCoursRessourceEtLiees;
}

// Mirror of the installation: a hook added there needs its reset here, or it would keep pointing
// at these functions after removal.
void RetirerActionsCours() {
  ServicesActionsCours.ChoisirModificationEtatCours = nullptr;
  ServicesActionsSelection.ChoisirDuree = nullptr;
  ServicesActionsSelection.SaisirGroupementCours = nullptr;
  ServicesActionsSelection.SaisirMemo = nullptr;
  Extraction.SelectionnerCours = nullptr;
  shell::CrochetsListeCourante.SupprimerCoursListe = nullptr;
  shell::CrochetsListeCourante.VueCoursAffichee = nullptr;
  shell::CrochetsListeCourante.SelectionnerCoursRessourceEtLiees = nullptr;
}

}  // namespace velcor::ecrans
