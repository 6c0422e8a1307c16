/*
 * Works out how the menus and tool buttons should look: it turns one set of inputs into
 * visibility, enabled state, caption, tick, shortcut and button position. CalculerEtatsMenus
 * clears the result, derives the flags with CalculerDrapeaux and passes inputs, flags and result
 * to the routines in a Ctx. In editing mode, Appliquer runs tables of rules row by row; in
 * consultation mode, dedicated functions write mostly fixed states through Fixer. The extraction
 * rules and the tool buttons then finish both modes. Order matters throughout, because later rows,
 * shortcuts and separators read states already written, and -1 stands for a state left as it is.
 */
#include "shell/ReglesMenus.h"

#include <span>
#include <stdexcept>
#include <string>

#include "shell/InventaireMenus.h"

namespace velcor::shell {

namespace {

// Bundles one computation: the inputs, the flags derived from them and the result being filled.
// All three are held by reference, so they must outlive it. Rules receive it as const, yet through
// Vis they see what earlier rules wrote into the result.
struct Ctx {
  const EntreesMenus& e;
  const DrapeauxMenus& d;
  EtatsMenus& r;
  uint8_t K() const { return e.Genre; }
  // Rights form a bit set indexed by the DroitMenu value. With Droits equal to binary 100, right 2
  // is held and rights 0 and 1 are not.
  bool Droit(DroitMenu droit) const { return (e.Droits >> droit) & 1u; }
  bool KDans(std::initializer_list<int> genres) const {
    for (int g : genres)
      if (e.Genre == g) return true;
    return false;
  }
  // States can hold 1, 0 or -1 for undecided. Comparing with 1 makes an undecided item count as
  // not visible.
  bool Vis(int rang) const { return r.Elements[static_cast<std::size_t>(rang)].Visible == 1; }
  bool Act(int rang) const { return r.Elements[static_cast<std::size_t>(rang)].Actif == 1; }
};
using C = const Ctx&;

using Predicat = bool (*)(C);
using PredicatVis = bool (*)(C, bool vis);
using Legende = const char* (*)(C);

// One rule: the items it governs ("A|B|C"), their visibility, their enabled state given the
// visibility just computed, their caption key; a null routine leaves that state as it is.
struct Regle {
  // The first name has a special role: when Visible is null, its stored visibility is the one
  // passed to Actif for the whole group.
  const char* Noms;
  Predicat Visible;
  PredicatVis Actif;
  Legende Texte = nullptr;
};

// A rule whose names have become inventory ranks, so the name search is done once per table and
// not at each refresh of the menus.
struct RegleResolue {
  std::vector<int> Rangs;
  Predicat Visible;
  PredicatVis Actif;
  Legende Texte;
};

// Turns a negative lookup result into an exception, so a misspelt name in a table stops the
// computation at once instead of becoming a negative index into Elements.
int Rang(const char* nom) {
  const int r = RangElementMenu(nom);
  if (r < 0) throw std::logic_error(std::string("menu item unknown to the inventory: ") + nom);
  return r;
}

// Splits on the bar and treats the final null as one more separator: "A|B" yields the rank of A at
// the bar and the rank of B at the end. The result has at least one rank or the call throws, which
// is what lets Appliquer use front() without a test.
std::vector<int> Rangs(const char* noms) {
  std::vector<int> rangs;
  std::string n;
  for (const char* p = noms;; ++p) {
    if (*p == '|' || *p == '\0') {
      rangs.push_back(Rang(n.c_str()));
      n.clear();
      if (*p == '\0') break;
    } else {
      n.push_back(*p);
    }
  }
  return rangs;
}

// Keeps the rows in table order. Appliquer depends on that, since some rows read the visibility
// written by rows above them.
std::vector<RegleResolue> Resoudre(std::span<const Regle> regles) {
  std::vector<RegleResolue> r;
  r.reserve(regles.size());
  for (const Regle& g : regles) r.push_back({Rangs(g.Noms), g.Visible, g.Actif, g.Texte});
  return r;
}

// Runs the rules in order. For each one, visibility is decided first because the enabled routine
// takes it as an argument, then the caption, and the three results are copied to the items of the
// group.
void Appliquer(const std::vector<RegleResolue>& regles, Ctx& c) {
  for (const RegleResolue& g : regles) {
    // The routine's bool becomes 1 or 0, while a null routine gives -1, the mark for not touching
    // the stored value.
    const int8_t vis = g.Visible ? static_cast<int8_t>(g.Visible(c)) : int8_t{-1};
    // With no visibility routine, the first item's stored state speaks for the group. If that
    // state is still -1, Vis answers false and an item enabled through CommeVis ends up disabled.
    const bool visible = vis == -1 ? c.Vis(g.Rangs.front()) : vis == 1;
    const int8_t act = g.Actif ? static_cast<int8_t>(g.Actif(c, visible)) : int8_t{-1};
    const char* texte = g.Texte ? g.Texte(c) : nullptr;
    // The routines have already run once for the whole group, so its items get the same decisions
    // and none of them can influence a sibling.
    for (int rang : g.Rangs) {
      EtatElementMenu& s = c.r.Elements[static_cast<std::size_t>(rang)];
      if (vis != -1) s.Visible = vis;
      if (act != -1) s.Actif = act;
      if (texte) s.Legende = texte;
    }
  }
}

// Writes constant states to a list of items, with -1 meaning keep. Fixer(c, {...}, 0, -1) hides
// items and leaves their enabled state alone. Names are looked up at each call, and an unknown one
// throws from Rang.
void Fixer(Ctx& c, std::initializer_list<const char*> noms, int8_t visible, int8_t actif) {
  for (const char* n : noms) {
    EtatElementMenu& s = c.r.Elements[static_cast<std::size_t>(Rang(n))];
    if (visible != -1) s.Visible = visible;
    if (actif != -1) s.Actif = actif;
  }
}

// Gives direct access to one item's state by name. The reference stays valid while Elements keeps
// its size, which holds once CalculerEtatsMenus has done its assign.
EtatElementMenu& Element(Ctx& c, const char* nom) {
  return c.r.Elements[static_cast<std::size_t>(Rang(nom))];
}

// ---- Shared predicates ------------------------------------------------------------------------------

bool Jamais(C) { return false; }
// Not the same as a null routine: this one writes 1 over whatever was stored, while null writes
// nothing.
bool Toujours(C) { return true; }
bool JamaisA(C, bool) { return false; }
bool ToujoursA(C, bool) { return true; }
// Enabled exactly when visible. Used where being shown already implies that the command can run.
bool CommeVis(C, bool v) { return v; }
bool Administrateur(C c) { return c.e.Administrateur; }
bool AdministrateurA(C c, bool) { return c.e.Administrateur; }
bool BaseRecueA(C c, bool) { return c.e.BaseRecue; }
bool PeutChangerMotDePasse(C c) { return c.e.PeutChangerMotDePasse; }
bool PeutChangerMotDePasseA(C c, bool) { return c.e.PeutChangerMotDePasse; }

// Either right is enough, so a user who holds just DroitModifierTDM can still use the diploma
// commands that ask for this.
bool DiplomesModifiables(C c) { return c.Droit(DroitModifierDiplomesM) || c.Droit(DroitModifierTDM); }
// True when none of these four views is on. Several teacher commands require it because those
// views have commands of their own, such as CmdAffecterUnApportHebdo for VueSuiviHebdo.
bool AucuneVueCfa(C c) {
  const EntreesMenus& e = c.e;
  return !e.VueStatutaire && !e.VueSuiviHebdo && !e.VueEcartsT3 && !e.VueRecapAnnuel;
}

// ---- Fichier ----------------------------------------------------------------------------------------

const Regle kFichier[] = {
    {"NouvelleBaseDebut", Administrateur, nullptr},
    {"CmdNouvelleBase|CmdConvertirunebase", Jamais, nullptr},
    {"CmdChargerBase|RechercherBase|RechargerBase|CmdRecupererBase|CmdArchiverCompacterBase|CmdRecupererBaseDebut|"
     "CmdArchiverCompacterBaseDebut",
     Jamais, BaseRecueA},
    {"ChargerBaseDebut|RechercherBase2|RechargerBaseDebut", nullptr, BaseRecueA},
    {"ConvertirUneBaseDebut", Administrateur, nullptr},
    {"CmdVerifierBase", Administrateur, CommeVis},
    {"CmdFusionnerAvec", Jamais, JamaisA},
    {"CmdChargerUneBaseOrz|Trait1Fichier", Jamais, nullptr},
    {"CmdEnregistrer", [](C c) { return c.d.EnregistrementPossible; },
     [](C c, bool v) { return v && c.d.EnregistrementPossible && c.e.BaseChargee && c.e.BaseModifiee; }},
    {"CmdEnregistrerSous", Jamais, JamaisA},
    {"CmdCreerCopieBase", Administrateur, AdministrateurA},
    {"Trait3Fichier",
     [](C c) {
       // The separator shows if at least one of these three items does. It reads states written by
       // the rows above, so this row must stay below them. For an administrator, CmdCreerCopieBase
       // alone is enough to show it.
       static const int a = Rang("CmdEnregistrer"), b = Rang("CmdEnregistrerSous"), d = Rang("CmdCreerCopieBase");
       return c.Vis(a) || c.Vis(b) || c.Vis(d);
     },
     nullptr},
    {"CmdImporterASCII", Toujours, [](C c, bool) { return !c.e.VueServices; }},
    {"CmdExporterASCII", Toujours, ToujoursA},
    {"CmdExporterVersMarquel", Toujours, [](C c, bool) { return c.Droit(DroitActiverUsageExclusifM); }},
    {"CmdExporterAutoVersMarquel", Jamais, JamaisA},
    // The plannings dialog prints what a planning display shows.
    {"Planning1", Toujours, [](C c, bool v) { return v && c.e.BaseChargee && c.e.Planning; }},
    {"CmdImprimerSp",
     [](C c) { return (c.KDans({3, 4, 6, 7}) && !c.e.VueServices) || c.K() == 8 || c.e.Planning; },
     [](C c, bool v) { return v && (c.K() == 8 || c.e.GrilleZoom) && c.d.SelectionCours; }},
    {"CmdModifierMotDePasseDebut", PeutChangerMotDePasse, PeutChangerMotDePasseA},
    {"CmdModifierMotDePasse", PeutChangerMotDePasse,
     [](C c, bool) { return c.e.PeutChangerMotDePasse && !c.e.ControleurPerdu; }},
    {"cmdAdminUtilisateursDebut", Administrateur, nullptr},
    {"cmdAdminUtilisateurs", Administrateur, [](C c, bool v) { return v && !c.e.ControleurPerdu; }},
    {"CmdChangerDeConnectionDebut|CmdChangerDeConnection", nullptr, ToujoursA},
    {"cmdModeFonctionnement",
     [](C c) { return c.Droit(DroitActiverUsageExclusifM) && !c.e.ConsultationTemporaire; },
     [](C c, bool v) { return v && c.e.BaseChargee && c.e.ModeExclusifModifiable; },
     [](C c) -> const char* {
       // Without the right the item is hidden, and returning null keeps whatever caption it had.
       // With it, the caption names the action that the next click performs or the mode it returns
       // to, according to UsageExclusifTenu.
       if (!c.Droit(DroitActiverUsageExclusifM)) return nullptr;
       return c.e.UsageExclusifTenu ? "SupConstQuitter_le_mode_\"usage_exclusif\"8" : "EcrMenusBtnModeNormal";
     }},
};

// File menu in consultation mode, written directly instead of through kFichier. One list is
// hidden, part of it is also disabled, and the loading and password items then take their state
// from the inputs.
void MettreAJourMenuFichierConsultation(Ctx& c) {
  Fixer(c,
        {"NouvelleBaseDebut", "CmdNouvelleBase", "RechargerBase", "RechargerBaseDebut", "CmdRecupererBase",
         "CmdArchiverCompacterBase", "CmdRecupererBaseDebut", "CmdArchiverCompacterBaseDebut", "ConvertirUneBaseDebut",
         "CmdConvertirunebase", "CmdFusionnerAvec", "CmdVerifierBase", "Trait1Fichier", "CmdEnregistrer",
         "CmdEnregistrerSous", "CmdCreerCopieBase", "Trait3Fichier", "CmdImporterASCII", "CmdExporterASCII",
         "CmdExporterVersMarquel", "CmdExporterAutoVersMarquel", "CmdImprimerSp", "cmdAdminUtilisateursDebut",
         "cmdAdminUtilisateurs", "cmdModeFonctionnement", "CmdChargerUneBaseOrz"},
        0, -1);
  // Visibility is passed as -1 here so that the 0 written by the previous call stays in place.
  Fixer(c,
        {"CmdArchiverCompacterBase", "CmdArchiverCompacterBaseDebut", "CmdEnregistrer", "CmdImporterASCII",
         "CmdExporterASCII", "CmdExporterVersMarquel", "CmdExporterAutoVersMarquel", "CmdImprimerSp"},
        -1, 0);
  // Loading commands become usable once the list of bases has been received. RechargerBase and
  // CmdRecupererBase are in the hidden list too: they get this enabled state but remain hidden.
  const int8_t recue = c.e.BaseRecue ? 1 : 0;
  Fixer(c,
        {"ChargerBaseDebut", "CmdChargerBase", "RechargerBase", "RechargerBaseDebut", "CmdRecupererBase",
         "CmdRecupererBaseDebut", "RechercherBase", "RechercherBase2"},
        -1, recue);
  c.r.Boutons[2].Actif = recue;  // CmdRechercherBase
  // One value drives both states, so the password items are either shown and enabled or hidden and
  // disabled.
  const int8_t mdp = c.e.PeutChangerMotDePasse ? 1 : 0;
  Fixer(c, {"CmdModifierMotDePasseDebut", "CmdModifierMotDePasse"}, mdp, mdp);
  Fixer(c, {"CmdChangerDeConnectionDebut", "CmdChangerDeConnection"}, -1, 1);
}

// ---- Editer -----------------------------------------------------------------------------------------

const char* LegendeSection(C c) {
  // A planning shown with kind 0 has no kind of its own to name, so it takes the courses caption.
  // This must come before the switch, where kind 0 would fall to the default.
  if (c.d.Cours || (c.e.Planning && c.K() == 0)) return "SupConstCours5";
  switch (c.K()) {
    case 1: return "SupConstMatieres8";
    case 2: return "SupConstModules";
    case 3: return "SupConstEnseignants11";
    case 4: return "SupConstDiplomes8";
    case 5: return "SupConstEleves";
    case 6: return "SupConstRegroupements13";
    case 7: return "SupConstSalles6";
    case 8: return "SupConstCours5";
    case 9: return "SupConstCursus1";
    // Reached by kind 0 without a planning and by kinds above 9.
    default: return "????";
  }
}

// Outside the services view this is true for kinds 1 to 9: Ressources covers 3, 4, 6 and 7, Eleves
// covers 5, Cours covers 8 and the list gives 1, 2 and 9. Kind 0 gives false.
bool SelectionnerToutVisible(C c) {
  return !c.e.VueServices && (c.d.Ressources || c.d.Eleves || c.KDans({1, 2, 9}) || c.d.Cours);
}
const char* SelectionnerToutLegende(C c) {
  // A hidden item returns null and keeps its caption. After this test a zoomed grid wins over the
  // kind, because the caption must then say that the selection is made in the list.
  if (!SelectionnerToutVisible(c)) return nullptr;
  if (c.e.GrilleZoom) return "EcrMenusToutSelectionnerSurlaListe";
  // For a course list the caption depends on ToutSelectionne: once everything is selected, the
  // same item proposes the simple and child courses instead.
  if (c.K() == 8 && c.e.ListeCoursExiste)
    return c.e.ToutSelectionne ? "EcrMenusToutSelectionnerSimplesEtFils" : "EcrMenusToutSelectionner";
  return "EcrMenusToutSelectionner";
}

const char* PersonnaliserLegende(C c) {
  // The services view numbers its kinds differently from the main lists: teachers are 1 here but 3
  // in the switch below, and rooms are 3 here but 7 below. The two switches must not be merged.
  if (c.e.VueServices) {
    switch (c.e.GenreServices) {
      case 0: return "EcrParametresListesPreferencesMatieres";
      case 1: return "EcrParametresListesPreferencesEnseignants";
      case 2: return "EcrParametresListesPreferencesDiplomes";
      case 3: return "EcrParametresListesPreferencesSalles";
      default: return nullptr;
    }
  }
  switch (c.K()) {
    case 1: return "EcrParametresListesPreferencesMatieres";
    case 2: case 9: return "EcrParametresListesPreferencesModules";
    case 3: return "EcrParametresListesPreferencesEnseignants";
    case 4: return "EcrParametresListesPreferencesDiplomes";
    case 5: return "EcrParametresListesPreferencesEleves";
    case 6: return "EcrParametresListesPreferencesGroupes";
    case 7: return "EcrParametresListesPreferencesSalles";
    case 8: return "EcrParametresListesPreferencesCours";
    default: return nullptr;
  }
}

// Decides the visibility of the reduction separator and its three commands in editing mode. Kinds
// 2, 8 and 9 are left out.
bool ReductionVisible(C c) {
  return c.KDans({1, 3, 4, 5, 6, 7}) && !c.e.VueServices && !c.e.VuePresence && !c.e.VueOccupation;
}
// The consultation variant excludes kinds instead of listing them, and does not look at the
// presence or occupation views. Kind 3 with VuePresence is therefore true here and false in
// ReductionVisible.
bool ReductionVisibleConsultation(C c) { return !c.e.VueServices && !c.KDans({2, 8, 9}); }
// Of no use when the list is limited to visible elements, since a hidden one could not then be in
// the selection. The visibility argument is ignored.
bool RendreVisibleActif(C c, bool) { return !c.e.OptionVisiblesSeuls && c.e.NonVisibleDansSelection; }
bool RendreNonVisibleActif(C c, bool) { return c.e.VisibleDansSelection; }
bool RendreTousActif(C c, bool) { return c.e.ExisteNonVisible; }
// Kinds without this command return null, which leaves the stored caption in place.
const char* RendreTousLegende(C c) {
  switch (c.K()) {
    case 1: return "EcrMenusAfficherToutesLesMatieres";
    case 3: return "EcrMenusAfficherTousLesEnseignants";
    case 4: return "EcrMenusAfficherTousLesDiplomes";
    case 5: return "EcrMenusAfficherTousLesEleves";
    case 6: return "EcrMenusAfficherTousLesRegroupements";
    case 7: return "EcrMenusAfficherToutesLesSalles";
    default: return nullptr;
  }
}

bool SupprimerSelectionActif(C c, bool v) {
  // A hidden item is disabled at once, which also settles the views excluded by its visibility
  // rule.
  if (!v) return false;
  const EntreesMenus& e = c.e;
  const DrapeauxMenus& d = c.d;
  // Resource kinds are settled entirely in this block. They need a selection in the current list
  // first, then the right that matches the kind.
  if (d.Ressources) {
    if (!d.SelectionListe) return false;
    switch (c.K()) {
      case 3: return c.Droit(DroitSupprimerEnseignantsM);
      // Either deletion right is enough here. The check does not look at which sort of element is
      // selected.
      case 4: return c.Droit(DroitSupprimerDiplomesM) || c.Droit(DroitSupprimerTDM);
      case 7: return c.Droit(DroitSupprimerSallesM);
      default: return true;  // groupings: no right asked
    }
  }
  // The selection flags for subjects, modules and cursus come from their own lists whatever the
  // kind shown, so each is paired with a test of the kind. Without it, a selection left in the
  // subjects list would enable deletion while another kind is displayed. Courses rely on
  // DernierCoursSupprimable instead of a right.
  return (d.Cours && d.SelectionCours && e.DernierCoursSupprimable) ||
         (d.Eleves && d.SelectionEleves && c.Droit(DroitSupprimerElevesM)) ||
         (c.K() == 2 && d.SelectionModules && c.Droit(DroitSupprimerCursusM)) ||
         (c.K() == 9 && d.SelectionCursus && c.Droit(DroitSupprimerCursusM)) ||
         (c.K() == 1 && d.SelectionMatieres && c.Droit(DroitSupprimerMatieresM));
}
// Follows the same split as SupprimerSelectionActif: resources first, then the other kinds. Kind
// 0, or a resource kind in the services view, returns null and keeps the caption.
const char* SupprimerSelectionLegende(C c) {
  if (c.d.Ressources) return c.K() == 6 ? "EcrMenusSupprimerNomDuGroupe" : "EcrMenusSupprimerRessourceSelectionnee";
  if (c.d.Eleves) return "EcrMenusSupprimerEleves";
  if (c.K() == 1) return "EcrMenusSupprimerMatiereSelectionnee";
  if (c.d.Cours) return "EcrMenusSupprimerCoursSelectionnee";
  if (c.K() == 2) return "EcrMenusSupprimerModuleSelectionne";
  if (c.K() == 9) return "EcrMenusSupprimerCursusSelectionne";
  return nullptr;
}

// Places where courses can be picked: the course list, a zoomed grid or a planning.
bool CoursOuGrilles(C c) { return c.d.Cours || c.e.GrilleZoom || c.e.Planning; }
// In the course list a selection and the right are enough. On a grid or planning ToutPlace is
// needed as well, so a selection made there with an unplaced course disables the commands.
bool SurCoursPlaces(C c, bool v) {
  return v && c.d.SelectionCours && c.Droit(DroitModifierCoursM) && (c.d.Cours || c.e.ToutPlace);
}
bool CoursSeuls(C c) { return c.d.Cours; }
// Lighter than SurCoursPlaces: placement is not asked for, because the rules that use it are
// visible in the course list alone.
bool SelectionModifiable(C c, bool v) { return v && c.d.SelectionCours && c.Droit(DroitModifierCoursM); }

const Regle kEditer[] = {
    {"EditerSepRessources", Toujours, nullptr, LegendeSection},
    {"CmdGrilleStandard", [](C c) { return c.KDans({3, 4}); }, CommeVis,
     [](C c) -> const char* {
       // Kinds other than 3 and 4 hide this item, so null just keeps the caption.
       return c.K() == 3 ? "EcrMenusGrilleStandardProfs" : c.K() == 4 ? "EcrMenusGrilleStandardClasses" : nullptr;
     }},
    {"EditerSepSelection", [](C c) { return c.KDans({3, 4}); }, nullptr},
    {"CmdSelectionnerTout", SelectionnerToutVisible, CommeVis, SelectionnerToutLegende},
    {"CmdToutSelectionnerSurGrille", [](C c) { return c.d.Cours && c.e.GrilleZoom; }, CommeVis},
    {"CmdSupprimerSelection",
     [](C c) {
       // The kind is not tested here. With kind 0 the item can be visible, and
       // SupprimerSelectionActif then finds no matching case and disables it.
       const EntreesMenus& e = c.e;
       return !e.VueServices && !e.VuePresence && !e.ListeOccupation && !e.PlanningHebdo && !e.Planning;
     },
     SupprimerSelectionActif, SupprimerSelectionLegende},
    {"CmdGenererSalles", [](C c) { return c.K() == 7 && !c.e.VueServices && !c.e.ListeOccupation; },
     [](C c, bool v) { return v && c.e.SalleMultipleSelectionnee; }},
    {"CmdDupliquerSelectionRessource",
     [](C c) {
       // Hidden with a zoomed grid or a planning because CmdDupliquerCours is shown there. For
       // kind 4 this also keeps Ctrl+D on a single item, as RaccourcisEditer gives it to whichever
       // is visible.
       const EntreesMenus& e = c.e;
       return c.K() == 4 && !e.VueServices && !e.VuePresence && !e.ListeOccupation && !e.GrilleZoom && !e.Planning;
     },
     [](C c, bool v) { return v && c.e.ClasseDansSelection; }},
    {"CmdExporterVersPressePapier", [](C c) { return c.K() != 0 && !c.e.ListeOccupation; },
     [](C c, bool) { return !c.KDans({2, 9}); }},
    {"CmdImporterPressePapier", Toujours, [](C c, bool) { return c.e.PressePapierTexte && !c.e.VueServices; }},
    {"EditerSepModificationRessource",
     [](C c) { return c.K() == 8 && !c.e.VueServices && !c.e.ListeOccupation && !c.e.Planning; }, nullptr},
    {"CmdAffecterCouleur", [](C c) { return c.K() == 1 && !c.e.VueServices; },
     [](C c, bool v) { return v && c.d.SelectionMatieres && c.Droit(DroitModifierMatieresM); }},
    {"CmdAffecterCivilite",
     [](C c) {
       const EntreesMenus& e = c.e;
       return c.K() == 3 && !e.VuePresence && !e.VueRecapAnnuel && !e.VueEcartsT3 && !e.ListeOccupation &&
              !e.VueServices;
     },
     [](C c, bool v) { return v && c.d.SelectionListe && c.Droit(DroitModifierEnseignantsM); }},
    {"CmdAffecterMaxHeuresJour|CmdAffecterMaxHeuresHebdo",
     [](C c) {
       const EntreesMenus& e = c.e;
       return c.KDans({1, 3, 4}) && !e.VuePresence && AucuneVueCfa(c) && !e.ListeOccupation && !e.VueServices;
     },
     [](C c, bool v) {
       // Leaving early matters for the default case below: a visible item means kind 1, 3 or 4, so
       // default can stand for kind 4.
       if (!v) return false;
       switch (c.K()) {
         case 1: return c.d.SelectionMatieres && c.Droit(DroitModifierMatieresM);
         case 3: return c.d.SelectionListe && c.Droit(DroitModifierEnseignantsM);
         default: return c.d.SelectionListe && DiplomesModifiables(c);
       }
     }},
    {"CmdAffecterCalendrier|CmdAffecterCursus",
     [](C c) { return c.K() == 4 && !c.e.VueServices && !c.e.ListeOccupation && !c.e.VuePresence; },
     [](C c, bool v) { return v && c.d.SelectionListe && DiplomesModifiables(c); }},
    {"CmdGererLiens|CmdPrendreEnCompteEleves|CmdNePasPrendreEnCompteEleves",
     [](C c) { return c.K() == 4 && !c.e.VueServices && !c.e.ListeOccupation && !c.e.VuePresence; },
     [](C c, bool v) { return v && c.d.SelectionListe && c.Droit(DroitModifierDiplomesM); }},
    {"CmdAffecterFamille",
     [](C c) {
       const EntreesMenus& e = c.e;
       return c.KDans({1, 2, 3, 4, 5, 7, 9}) && !e.VuePresence && AucuneVueCfa(c) && !e.ListeOccupation &&
              !e.VueServices;
     },
     [](C c, bool v) {
       if (!v) return false;
       const DrapeauxMenus& d = c.d;
       if (d.Ressources) {
         if (!d.SelectionListe) return false;
         switch (c.K()) {
           case 3: return c.Droit(DroitModifierEnseignantsM);
           case 4: return DiplomesModifiables(c);
           case 7: return c.Droit(DroitModifierSallesM);
           // Kind 6 would land here, but the visibility rule leaves it out, so a grouping cannot
           // reach this case with the item visible.
           default: return false;
         }
       }
       // Kinds that are not resources, each with its own selection flag and right. Pupils ask for
       // a selection but no right.
       return (c.K() == 1 && d.SelectionMatieres && c.Droit(DroitModifierMatieresM)) ||
              (c.K() == 9 && d.SelectionCursus && c.Droit(DroitModifierCursusM)) ||
              (c.K() == 2 && d.SelectionModules && c.Droit(DroitModifierCursusM)) || (d.Eleves && d.SelectionListe);
     }},
    {"CmdModifierProtectionSalles", [](C c) { return c.K() == 7 && !c.e.VueServices && !c.e.ListeOccupation; },
     [](C c, bool v) { return v && c.d.SelectionListe && c.Droit(DroitModifierSallesM); }},
    {"CmdModifierProprio",
     [](C c) {
       const EntreesMenus& e = c.e;
       return c.KDans({1, 3, 4, 5, 6}) && !e.VueServices && !e.VuePresence && AucuneVueCfa(c) && !e.ListeOccupation;
     },
     [](C c, bool v) {
       // SelectionListe is the selection of the current kind, so this one test serves the five
       // kinds for which the item is visible.
       if (!v || !c.d.SelectionListe) return false;
       switch (c.K()) {
         case 1: return c.Droit(DroitModifierMatieresM);
         case 3: return c.Droit(DroitModifierEnseignantsM);
         case 4: return DiplomesModifiables(c);
         case 5: return c.Droit(DroitModifierElevesM);
         // Kind 6 is the one left among the visible kinds, and it asks for no right.
         default: return true;
       }
     }},
    {"CmdAffecterUnApportHebdo", [](C c) { return c.K() == 3 && c.e.VueSuiviHebdo; },
     [](C c, bool v) {
       return v && c.d.SelectionListe && c.Droit(DroitModifierEnseignantsM) && c.e.SelectionSuivi;
     }},
    {"CmdAffecterUnApportT1|CmdAffecterUnApportT3",
     [](C c) { return c.K() == 3 && (c.e.VueStatutaire || c.e.VueRecapAnnuel); },
     [](C c, bool v) { return v && c.Droit(DroitModifierEnseignantsM) && c.d.SelectionListe; }},
    {"CmdAffecterApport",
     [](C c) {
       const EntreesMenus& e = c.e;
       return c.K() == 3 && !e.VueServices && !e.VuePresence && !e.VueSuiviHebdo && !e.ListeOccupation &&
              !e.VueEcartsT3;
     },
     [](C c, bool v) { return v && c.Droit(DroitModifierEnseignantsM) && c.d.SelectionListe; },
     [](C c) -> const char* {
       // The caption follows the unit in which contributions are held, annual or weekly. The
       // command itself is the same.
       return c.e.ApportsAnnuels ? "EcrMenusAffecterApportAnnuel" : "EcrMenusAffecterApportHebdo";
     }},
    {"CmdAffecterApportMensuel|CmdAffecterNombreMoisSurSelection|CmdAffecterUnApportT1MaxHebdo|"
     "CmdAffecterUnApportT1MaxCycle",
     [](C c) { return c.K() == 3 && c.e.VueStatutaire; },
     [](C c, bool v) { return v && c.Droit(DroitModifierEnseignantsM) && c.d.SelectionListe; }},
    {"CmdAffecterMotDePasse",
     [](C c) {
       const EntreesMenus& e = c.e;
       return c.K() == 3 && e.Administrateur && !e.VuePresence && AucuneVueCfa(c) && !e.ListeOccupation &&
              !e.VueServices;
     },
     [](C c, bool v) { return v && c.d.SelectionListe; }},
    {"CmdAffecterNbSalles", [](C c) { return c.K() == 7 && !c.e.ListeOccupation && !c.e.VueServices; },
     [](C c, bool v) { return v && c.Droit(DroitModifierSallesM) && c.d.SelectionListe; }},
    {"CmdModifierUnSiteSalle",
     [](C c) { return c.K() == 7 && !c.e.ListeOccupation && !c.e.VueServices && c.e.SitesUtilises; },
     [](C c, bool v) { return v && c.Droit(DroitModifierSallesM) && c.d.SelectionListe; }},
    {"CmdAffecterEffectif",
     [](C c) { return c.KDans({4, 6, 7}) && !c.e.VueServices && !c.e.ListeOccupation && !c.e.VuePresence; },
     [](C c, bool v) {
       if (!v) return false;
       // Groupings are judged on RegroupementsAvecGroupe alone, so this must come before the list
       // selection test, which would otherwise disable them when nothing is selected.
       if (c.K() == 6) return c.e.RegroupementsAvecGroupe;
       if (!c.d.SelectionListe) return false;
       // What remains is kind 4 or 7. The rooms right applies to 7, where the caption speaks of
       // capacity instead of headcount.
       return c.K() == 4 ? DiplomesModifiables(c) : c.Droit(DroitModifierSallesM);
     },
     [](C c) -> const char* { return c.K() == 7 ? "EcrMenusAffecterCapacite" : "EcrMenusAffecterEffectif"; }},
    {"CmdModifierClasse", [](C c) { return c.d.Eleves; },
     [](C c, bool v) { return v && c.Droit(DroitModifierElevesM) && c.d.SelectionListe; }},
    {"CmdModifierMatiere", [](C c) { return c.K() == 3 && !c.e.VueOccupation && !c.e.VueServices; },
     [](C c, bool v) { return v && c.Droit(DroitModifierEnseignantsM) && c.d.SelectionListe; }},
    {"CmdDupliquerModule", [](C c) { return c.K() == 2; },
     [](C c, bool v) { return v && c.d.SelectionModules && c.Droit(DroitCreerCursusM); }},
    {"CmdDupliquerCursus", [](C c) { return c.K() == 9; },
     [](C c, bool v) { return v && c.d.SelectionCursus && c.Droit(DroitCreerCursusM); }},
    {"CmdEffacerlesidentifiants",
     [](C c) {
       return c.KDans({1, 3, 4, 5, 6, 7}) && !c.e.VuePresence && !c.e.VueOccupation && !c.e.VueServices;
     },
     [](C c, bool) { return !c.e.VuePresence && !c.e.VueOccupation && !c.e.VueServices && c.d.SelectionListe; }},
    {"EditerSepReduction", ReductionVisible, nullptr, [](C) -> const char* { return "SupConstReductionListe"; }},
    {"CmdRendreVisible", ReductionVisible, RendreVisibleActif},
    {"CmdRendreNonVisible", ReductionVisible, RendreNonVisibleActif},
    {"CmdRendreTousElementsVisible", ReductionVisible, RendreTousActif, RendreTousLegende},
    {"EditerSepCours", [](C c) { return c.K() != 0 && c.K() != 8 && !c.e.VueServices; }, nullptr,
     [](C) -> const char* { return "SupConstCours5"; }},
    {"CmdNouveauCours", [](C c) { return !c.e.VueServices; },
     [](C c, bool v) { return v && c.e.NombreCoursTable < c.e.LimiteCours && c.Droit(DroitCreerCoursM); }},
    {"CmdDupliquerCours", CoursOuGrilles,
     [](C c, bool v) { return v && c.d.SelectionCours && (c.d.Cours || c.e.ToutPlace) && c.Droit(DroitCreerCoursM); },
     [](C c) -> const char* { return c.d.Cours ? "SupConstDupliquer1" : "EcrMenusDupliquerLesCours"; }},
    {"CmdSupprimerCours", [](C c) { return !c.d.Cours && (c.e.GrilleZoom || c.e.Planning); },
     [](C c, bool v) { return v && c.d.SelectionCours && c.e.ToutPlace && c.Droit(DroitSupprimerCoursM); }},
    {"CmdSelectionnerLesCoursDeLaGrille", [](C c) { return c.e.GrilleZoom && !c.d.Cours; }, CommeVis},
    {"EditerSepOperationsSallesCours", [](C c) { return !c.e.VueServices; }, nullptr},
    {"EditerSepModificationCours", [](C c) { return (c.K() == 8 && !c.e.VueServices) || c.e.GrilleZoom; }, nullptr},
    {"CmdModifierMatiereCoursPere", CoursSeuls,
     [](C c, bool) { return c.e.NombrePeres > 0 && c.Droit(DroitModifierCoursM); }},
    {"CmdModifierPonderation|CmdModifierPonderationT2|CmdModifierDuree", CoursOuGrilles, SurCoursPlaces},
    {"CmdModifierUnetypologie|CmdModifierEffectifCours|CmdAffecterUnMemo", CoursSeuls, SelectionModifiable},
    {"CmdModifierUnSiteCours", [](C c) { return c.d.Cours && c.e.SitesUtilises; }, SelectionModifiable},
    {"CmdModifierProprietesPlacementCours|CmdModifierProtectionCours", CoursSeuls,
     [](C c, bool v) { return SelectionModifiable(c, v) && !c.d.SeulementFils; }},
    {"EditerSepGroupementCours|EditerSepRegroupementCours", CoursSeuls, nullptr},
    {"CmdGrouperSelectionCours|CmdDegrouperSelectionCours", CoursSeuls,
     [](C c, bool v) { return v && c.e.NombreCours != c.e.NombreFilsSeuls; }},
    {"CmdGrouperCoursExtraitsAuto", Jamais, JamaisA},
    {"CmdNommerRegroupement", CoursSeuls,
     [](C c, bool v) {
       // Needs a single course that is not a child course, its form open, and exactly one grouping
       // that gathers enough. Three classes with one grouping enable it; two classes with at most
       // one part on each count do not.
       const EntreesMenus& e = c.e;
       return v && c.d.SelectionCours && e.FicheCoursVisible && c.d.UnSeulCours && !c.d.SeulementFils &&
              e.Regroupements == 1 && (e.Classes > 2 || e.Parties1 > 1 || e.Parties2 > 1);
     }},
    {"CmdModifierNomGroupe", CoursSeuls,
     [](C c, bool v) {
       // Same conditions as CmdNommerRegroupement except that exactly two groupings are required,
       // so the two commands are not enabled together.
       const EntreesMenus& e = c.e;
       return v && c.d.SelectionCours && e.FicheCoursVisible && c.d.UnSeulCours && !c.d.SeulementFils &&
              e.Regroupements == 2;
     }},
    {"CmdPermuterGroupes", Jamais, nullptr},
    {"EditerSepPersonnalisationListe", Toujours, nullptr},
    {"CmdPersonnaliserListe", [](C c) { return !c.e.VuePresence; }, CommeVis, PersonnaliserLegende},
};

// Shortcuts that follow the state: the clipboard keys are left to an open entry field, and the
// duplicate and extraction keys are carried only by the visible item.
void RaccourcisEditer(Ctx& c) {
  // While an entry field is open, Ctrl+C and Ctrl+V must reach the field, so the menu gives them
  // up. The items stay usable with the mouse.
  const bool saisie = c.e.SaisieOuverte;
  Element(c, "CmdExporterVersPressePapier").Raccourci = saisie ? "" : "Ctrl+C";
  Element(c, "CmdImporterPressePapier").Raccourci = saisie ? "" : "Ctrl+V";
  // Reads the visibility just written, so it has to run after the rules or after the consultation
  // lists. In consultation the four items are hidden and none of them keeps Ctrl+D.
  for (const char* n : {"CmdDupliquerSelectionRessource", "CmdDupliquerModule", "CmdDupliquerCursus", "CmdDupliquerCours"}) {
    EtatElementMenu& s = Element(c, n);
    s.Raccourci = s.Visible == 1 ? "Ctrl+D" : "";
  }
}

// A disabled visibility item shows no picture.
void ImagesVisibilite(Ctx& c) {
  for (const char* n : {"CmdRendreVisible", "CmdRendreNonVisible", "CmdRendreTousElementsVisible"}) {
    EtatElementMenu& s = Element(c, n);
    // An undecided state leaves the picture setting alone. Must run once the enabled states are
    // final, or the picture would match an older decision.
    if (s.Actif != -1) s.AvecImage = s.Actif;
  }
}

// Edit menu in consultation mode: the commands that change data are hidden by name, then
// selection, list customisation and reduction are computed with the same helpers as in editing
// mode.
void MettreAJourMenuEditerConsultation(Ctx& c) {
  static const std::vector<RegleResolue> regles = Resoudre(std::span<const Regle>(kEditer));
  Element(c, "Editer1").Actif = 1;
  Element(c, "EditerSepRessources").Visible = 1;
  Element(c, "EditerSepRessources").Legende = LegendeSection(c);
  Fixer(c,
        {"EditerSepCours", "CmdGrilleStandard", "EditerSepSelection", "CmdExporterVersPressePapier",
         "CmdImporterPressePapier", "CmdImporterASCII", "CmdAffecterCouleur", "CmdAffecterCivilite",
         "CmdAffecterMaxHeuresJour", "CmdAffecterMaxHeuresHebdo", "CmdAffecterCalendrier", "CmdGererLiens",
         "CmdPrendreEnCompteEleves", "CmdNePasPrendreEnCompteEleves", "CmdAffecterFamille", "CmdAffecterCursus",
         "CmdAffecterEffectif", "CmdAffecterNbSalles", "CmdModifierUnSiteSalle", "EditerSepGroupementCours",
         "CmdGrouperSelectionCours", "CmdGrouperCoursExtraitsAuto", "CmdDegrouperSelectionCours",
         "EditerSepRegroupementCours", "CmdNouveauCours", "CmdDupliquerCours", "CmdSupprimerCours",
         "CmdDupliquerModule", "CmdDupliquerCursus", "CmdSupprimerSelection", "CmdModifierMatiere",
         "CmdEffacerlesidentifiants", "CmdAffecterUnApportT1", "CmdAffecterUnApportT3",
         "CmdAffecterNombreMoisSurSelection", "CmdGenererSalles", "CmdDupliquerSelectionRessource",
         "EditerSepOperationsSallesCours", "CmdModifierEffectifCours", "CmdAffecterUnMemo",
         "CmdModifierMatiereCoursPere", "CmdModifierPonderation", "CmdModifierPonderationT2", "CmdModifierDuree",
         "CmdModifierUnetypologie", "CmdModifierUnSiteCours", "CmdModifierProprietesPlacementCours",
         "CmdModifierProtectionSalles", "CmdModifierProprio", "CmdAffecterUnApportHebdo", "CmdAffecterApport",
         "CmdAffecterApportMensuel", "CmdAffecterUnApportT1MaxHebdo", "CmdAffecterUnApportT1MaxCycle",
         "CmdAffecterMotDePasse", "CmdModifierProtectionCours", "EditerSepModificationRessource",
         "CmdNommerRegroupement", "CmdModifierNomGroupe", "CmdPermuterGroupes"},
        0, -1);
  // These are also in the hidden list above. The -1 keeps them hidden while their enabled state is
  // cleared.
  Fixer(c,
        {"CmdImporterPressePapier", "CmdGrouperSelectionCours", "CmdGrouperCoursExtraitsAuto",
         "CmdDegrouperSelectionCours", "CmdNouveauCours", "CmdDupliquerCours", "CmdSupprimerCours", "CmdDupliquerModule",
         "CmdDupliquerCursus", "CmdAffecterUnApportT1", "CmdAffecterUnApportT3", "CmdAffecterNombreMoisSurSelection"},
        -1, 0);
  EtatElementMenu& tout = Element(c, "CmdSelectionnerTout");
  const bool vis = SelectionnerToutVisible(c);
  tout.Visible = vis;
  // Stricter than the editing rule, where the item is enabled whenever it is visible: here it is
  // also disabled once everything is selected.
  tout.Actif = vis && !c.e.ToutSelectionne;
  if (const char* l = SelectionnerToutLegende(c)) tout.Legende = l;
  // Reuses the last two rows of kEditer, the customisation separator and its command. They must
  // stay at the end of the table; a row added after them would be applied here in their place.
  static const std::vector<RegleResolue> personnalisation = Resoudre(std::span<const Regle>(kEditer).last(2));
  Appliquer(personnalisation, c);
  EtatElementMenu& reduction = Element(c, "EditerSepReduction");
  const bool visRed = ReductionVisibleConsultation(c);
  reduction.Visible = visRed;
  reduction.Legende = "SupConstReductionListe";
  // The one visibility result serves the separator and the three commands, so the separator cannot
  // show without them.
  Fixer(c, {"CmdRendreVisible", "CmdRendreNonVisible", "CmdRendreTousElementsVisible"}, visRed ? 1 : 0, -1);
  // These routines ignore the visibility passed to them, so the enabled states follow the
  // selection even when the items are hidden.
  Element(c, "CmdRendreVisible").Actif = RendreVisibleActif(c, visRed);
  Element(c, "CmdRendreNonVisible").Actif = RendreNonVisibleActif(c, visRed);
  Element(c, "CmdRendreTousElementsVisible").Actif = RendreTousActif(c, visRed);
  if (const char* l = RendreTousLegende(c)) Element(c, "CmdRendreTousElementsVisible").Legende = l;
  (void)regles;
}

// ---- Données ----------------------------------------------------------------------------------------

struct SousMenuDonnees {
  // A submenu and the pages that tick it. A submenu for one page repeats the number;
  // CmdDonneesModulesCursus covers two, so page 1 or page 8 ticks it.
  const char* Nom;
  int Page1, Page2;
};
const SousMenuDonnees kSousMenusDonnees[] = {
    {"CmdDonneesMatieres", 0, 0}, {"CmdDonneesModulesCursus", 1, 8}, {"CmdDonneesProfesseurs", 2, 2},
    {"CmdDonneesClasses", 3, 3},  {"CmdDonneeEleves", 4, 4},         {"CmdDonneesGroupes", 5, 5},
    {"CmdDonneesSalles", 6, 6},   {"CmdDonneesCours", 7, 7},
};

// Data menu for both modes: ticks first, then visibility from the rights and the options of the
// base. It runs whether or not a base is loaded.
void MettreAJourMenuDonnees(Ctx& c, bool consultation) {
  const EntreesMenus& e = c.e;
  Element(c, "CmdDonneesProfesseurs").Visible = c.Droit(DroitConsulterEnseignantsM);
  Element(c, "CmdDonneesCours").Visible = c.Droit(DroitConsulterCoursM);
  for (const SousMenuDonnees& s : kSousMenusDonnees)
    Element(c, s.Nom).Coche = e.Page == s.Page1 || e.Page == s.Page2;
  // Leaves: ticked by their kind's display mode (Tag 1000 + 100 × kind + view).
  static const std::vector<int> feuilles = [] {
    // Built once, as it depends on the inventory and not on the inputs. A leaf is recognised by a
    // tag above 1000 and by its handler name, and a null handler is replaced before it is made
    // into a string.
    std::vector<int> f;
    const auto elements = ElementsMenus();
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
      if (elements[static_cast<std::size_t>(i)].Tag > 1000 &&
          std::string(elements[static_cast<std::size_t>(i)].Gestionnaire ? elements[static_cast<std::size_t>(i)].Gestionnaire : "") ==
              "CmdAfficherClick")
        f.push_back(i);
    return f;
  }();
  const auto elements = ElementsMenus();
  for (int rang : feuilles) {
    // A tag of 1302 becomes 302, that is kind 3 and view 2, and the leaf is ticked when
    // ModeGenre[3] is 2. Views must stay below 100, and the kind must be an index that ModeGenre
    // holds.
    const int tag = elements[static_cast<std::size_t>(rang)].Tag - 1000;
    const int genre = tag / 100, vue = tag % 100;
    c.r.Elements[static_cast<std::size_t>(rang)].Coche = e.ModeGenre[static_cast<std::size_t>(genre)] == vue;
  }
  // The four views below are ticked for a resource kind alone, so a view flag still set while
  // another kind is displayed does not leave a stray tick.
  Element(c, "CmdAfficherBaseStatutaireCFA").Coche = c.d.Ressources && e.VueStatutaire;
  Element(c, "CmdAfficherSuiviHebdomadaireCFA").Coche = c.d.Ressources && e.VueSuiviHebdo;
  Element(c, "CmdAfficherSupervisionEcartsT3CFA").Coche = c.d.Ressources && e.VueEcartsT3;
  Element(c, "CmdAfficherRecapitulatifAnnuelCFA").Coche = c.d.Ressources && e.VueRecapAnnuel;

  Element(c, "CmdSalleGroupe").Visible = 1;
  Element(c, "CmdServicesParMatiere").Visible = c.Droit(DroitConsulterServicesMatieresM);
  Element(c, "CmdServicesParEnseignant").Visible = c.Droit(DroitConsulterServicesEnseignantsM);
  Element(c, "CmdServicesParClasse").Visible = c.Droit(DroitConsulterServicesDiplomesM);
  Element(c, "CmdServicesParSalle").Visible = c.Droit(DroitConsulterServicesSallesM);
  Fixer(c, {"CmdDonneeEleves", "CmdDonneeGroupeEleve", "CmdDonneeClasseEleve"}, e.ElevesGeres ? 1 : 0, -1);
  // One value hides and disables the four views in consultation and shows and enables them
  // otherwise.
  const int8_t cfa = consultation ? 0 : 1;
  Fixer(c,
        {"CmdAfficherBaseStatutaireCFA", "CmdAfficherSuiviHebdomadaireCFA", "CmdAfficherSupervisionEcartsT3CFA",
         "CmdAfficherRecapitulatifAnnuelCFA"},
        cfa, cfa);
  // The free rooms item depends on a different right in each mode: viewing reservations in
  // consultation, reserving while creating a course in editing. The search for existing courses is
  // hidden in consultation.
  if (consultation) {
    Element(c, "CmdSalleLibre").Visible = c.Droit(DroitVisualiserReservationSallesM);
    Element(c, "CmdSalleLibreCours").Visible = 0;
  } else {
    Element(c, "CmdPlanningGeneral").Visible = 1;
    Element(c, "CmdSalleLibre").Visible = c.Droit(DroitReserverSallesEnCreantCoursM);
    Element(c, "CmdSalleLibreCours").Visible = c.Droit(DroitRechercherSallesCoursExistantsM);
    Fixer(c, {"CmdDonneesModulesCursus", "CmdApportsMatiereClasses"}, e.ModulesCursus ? 1 : 0, -1);
  }
}

// ---- Extraire ---------------------------------------------------------------------------------------

bool ExtraireSelectionActif(C c, bool) {
  // Each term pairs a kind with its own selection flag, since the flags for subjects, modules,
  // pupils and cursus are set whatever kind is displayed.
  const DrapeauxMenus& d = c.d;
  return (d.Cours && d.SelectionCours) || (d.Ressources && d.SelectionListe) || (d.Eleves && d.SelectionEleves) ||
         (c.K() == 2 && d.SelectionModules) || (c.K() == 9 && d.SelectionCursus) || (c.K() == 1 && d.SelectionMatieres);
}
// Kinds whose selected elements can lead to courses. Modules, cursus and the courses themselves
// are absent, so those kinds give false.
bool CoursDeSelectionBase(C c) {
  const DrapeauxMenus& d = c.d;
  return (d.Ressources && d.SelectionListe) || (d.Eleves && d.SelectionEleves) || (c.K() == 1 && d.SelectionMatieres);
}
bool PresentesVisible(C c) { return c.KDans({3, 4}) && !c.e.VueServices; }

const Regle kExtraire[] = {
    {"Extraire1", nullptr, ToujoursA},
    {"N2", [](C c) { return !c.e.VueServices; }, nullptr},
    {"CmdDefinirExtraction",
     [](C c) { return !c.d.Eleves && !c.KDans({2, 9}) && !(c.e.Planning && c.K() == 0); }, CommeVis},
    {"CmdToutExtraire", [](C c) { return !(c.e.Planning && c.K() == 0); }, CommeVis},
    {"CmdExtraireSelection|CmdEnleverSelection", [](C c) { return c.K() != 0; }, ExtraireSelectionActif},
    {"CmdAjouterSelection",
     [](C c) {
       // Reads what the CmdExtraireSelection row just above decided, so this row must stay after
       // it.
       static const int extraire = Rang("CmdExtraireSelection");
       return c.Vis(extraire) && c.d.Cours;
     },
     [](C c, bool) { return c.e.GrilleZoom && c.e.SelectionSurGrille && c.d.SelectionCours; }},
    {"CmdExtraireRessourcesPresentes", PresentesVisible, CommeVis,
     [](C c) -> const char* {
       // The item is visible for kinds 3 and 4 alone, so a kind other than 4 means teachers here.
       return c.K() == 4 ? "EcrMenusExtraireDiplomesPresentes" : "EcrMenusExtraireEnseignantsPresents";
     }},
    {"CmdExtraireRessourcesALadateDuJour", PresentesVisible, CommeVis,
     [](C c) -> const char* {
       return c.K() == 4 ? "EcrMenusExtraireDiplomesALaDateDuJour" : "EcrMenusExtraireEnseignantsALaDateDuJour";
     }},
    {"CmdExtraireSallesOccupees", [](C c) { return c.K() == 7; }, CommeVis},
    {"CmdExtraireRessourcesOccupeesPlusDe100", [](C c) { return c.KDans({3, 4, 7}) && c.e.ListeOccupation; },
     CommeVis,
     [](C c) -> const char* {
       return c.K() == 3   ? "EcrMenusExtraireProfsOccupes100"
              : c.K() == 4 ? "EcrMenusExtraireClassesOccupes100"
                           : "EcrMenusExtraireSallesOccupes100";
     }},
    {"CmdExtraireEnseignantsMaxT1|CmdExtraireEnseignantsMaxT1Hebdomadaire",
     [](C c) { return c.d.Ressources && c.K() == 3; }, CommeVis},
    {"CmdExtraireEnseignantsMaxT1ParCycle", [](C c) { return c.d.Ressources && c.K() == 3; },
     [](C c, bool v) { return v && c.e.LongueurCycle > 0; }},
    {"CmdExtraireCoursDeSelection|CmdEnleverCoursDeSelection",
     [](C c) { return c.d.Ressources || c.K() == 1 || c.d.Eleves || c.e.VueServices; },
     [](C c, bool) {
       // The right to consult courses is needed in both cases, because the result is a list of
       // courses. In the services view the selection is the one made in that view, not in a list.
       return c.Droit(DroitConsulterCoursM) &&
              (CoursDeSelectionBase(c) || (c.e.VueServices && c.e.SelectionServices));
     }},
    {"CmdAjouterCoursDeSelection", [](C c) { return c.d.Ressources || c.K() == 1 || c.d.Eleves; },
     [](C c, bool) { return c.Droit(DroitConsulterCoursM) && CoursDeSelectionBase(c); }},
    {"CmdExtraireRessourcesDeSelection", [](C c) { return c.d.Cours || c.e.VueServices; },
     [](C c, bool) {
       // The reverse direction: from selected courses, or from a selection in the services view,
       // to the resources they use. No right is asked.
       return (c.d.Cours && c.d.SelectionCours) || (c.e.VueServices && c.e.SelectionServices);
     }},
    {"Nommerlextraction1|Choisirlextraction1", CoursSeuls, nullptr},
    {"CmdChoisirCrsDepositionner|CmdExtraireCoursPartages", Jamais, nullptr},
    {"CmdExtrairelescoursdujour", Toujours,
     [](C c, bool) { return c.Droit(DroitConsulterCoursM) && c.e.NombreCoursTable > 0; }},
    {"CmdExtraireCoursSurFeries|CmdExtraireCoursAvecPbCapacite|CmdExtraireCoursSansRessource|"
     "CmdExtraireCoursComplexes",
     Toujours, [](C c, bool) { return c.Droit(DroitConsulterCoursM); }},
    {"N5", Toujours, nullptr},
};

void RaccourcisExtraire(Ctx& c) {
  // Ctrl+X is left to an open entry field, where it cuts text.
  Element(c, "CmdExtraireSelection").Raccourci = c.e.SaisieOuverte ? "" : "Ctrl+X";
  EtatElementMenu& cours = Element(c, "CmdExtraireCoursDeSelection");
  cours.Raccourci = cours.Visible == 1 ? "Ctrl+U" : "";
  EtatElementMenu& ressources = Element(c, "CmdExtraireRessourcesDeSelection");
  // Two items share Ctrl+U. In the services view both are visible and the courses one keeps the
  // key; in the course list the other is the one visible and takes it. Both visibilities must be
  // final before this runs.
  ressources.Raccourci = ressources.Visible == 1 && !c.e.VueServices ? "Ctrl+U" : "";
}

// ---- Etat -------------------------------------------------------------------------------------------

bool PartieListe(C c) { return c.d.Cours; }
// False in the course list, so this and PartieListe cannot both be true. That is what keeps the
// two families of commands in kEtat from being offered together.
bool PartieGrille(C c) {
  const EntreesMenus& e = c.e;
  return !c.d.Cours && (e.GrilleZoom || e.Planning || e.PlanningHebdo || e.VueServices || e.VueCoursRessource);
}
// Tests one bit of EtatsVerrouilles, the bit number being the state: with the value 2, state 1 is
// locked and state 5 is not.
bool Verrouille(C c, int etat) { return (c.e.EtatsVerrouilles >> etat) & 1u; }

// Commands on the state of courses. Rows ending in Selection leave visibility alone and enable a
// command when the selection holds a course it can act on; rows ending in ResPlanning do the same
// for grids and plannings and also decide visibility.
const Regle kEtat[] = {
    {"MenuEtat",
     [](C c) {
       // The places listed are those of PartieListe and PartieGrille together, so the menu shows
       // exactly where one of its halves applies, provided courses may be modified.
       const EntreesMenus& e = c.e;
       return c.Droit(DroitModifierCoursM) && (c.d.Cours || e.GrilleZoom || e.Planning || e.PlanningHebdo ||
                                                e.VueServices || e.VueCoursRessource);
     },
     CommeVis},
    {"TitreVerrouillage|TitreVerrouillageSouple|TitreNonPlacable", PartieListe, nullptr},
    {"CmdDepositionner|CmdVerrouiller|CmdDeverrouiller|CmdVerrouillerSouple|CmdDeverrouillerSouple|"
     "CmdRendreNonPlacable|CmdRendrePlacable",
     PartieListe, [](C c, bool) { return PartieListe(c) && c.d.SelectionCours; }},
    {"CmdDepositionnerSelection", nullptr,
     [](C c, bool) {
       // A placed or failed course is enough. Otherwise there must be exactly one locked course
       // whose state 1 is not locked, or exactly one always placed course whose state 5 is not.
       // With no placed or failed course and Verrouilles at 2, the first alternative no longer
       // holds.
       const EntreesMenus& e = c.e;
       return PartieListe(c) && c.d.SelectionCours &&
              (e.Places + e.EnEchec > 0 || (e.Verrouilles == 1 && !Verrouille(c, 1)) ||
               (e.ToujoursPlaces == 1 && !Verrouille(c, 5)));
     }},
    {"CmdVerrouillerSelection", nullptr,
     [](C c, bool) { return PartieListe(c) && c.d.SelectionCours && c.e.Places + c.e.ToujoursPlaces > 0; }},
    {"CmdVerrouillerSoupleSelection", nullptr,
     [](C c, bool) { return PartieListe(c) && c.d.SelectionCours && c.e.Places > 0; }},
    {"CmdDeverrouillerSelection", nullptr,
     [](C c, bool) { return PartieListe(c) && c.d.SelectionCours && c.e.Verrouilles > 0; }},
    {"CmdDeverrouillerSoupleSelection", nullptr,
     [](C c, bool) { return PartieListe(c) && c.d.SelectionCours && c.e.ToujoursPlaces > 0; }},
    {"CmdNonPlacableSelection", nullptr,
     [](C c, bool) { return PartieListe(c) && c.d.SelectionCours && c.e.NonPlaces > 0; }},
    {"CmdPlacableSelection", nullptr,
     [](C c, bool) { return PartieListe(c) && c.d.SelectionCours && c.e.NonPlacables > 0; }},
    {"TitreResVerrouillage|TitreResVerrouillageSouple", PartieGrille, nullptr},
    {"CmdDepositionnerResPlanning", PartieGrille,
     [](C c, bool) { return PartieGrille(c) && c.d.SelectionCours && c.e.Places > 0; }},
    {"CmdVerrouillerResPlanning", PartieGrille,
     [](C c, bool) { return PartieGrille(c) && c.d.SelectionCours && c.e.Places + c.e.ToujoursPlaces > 0; }},
    {"CmdDeverrouillerResPlanning", PartieGrille,
     [](C c, bool) { return PartieGrille(c) && c.d.SelectionCours && c.e.Verrouilles > 0; }},
    {"CmdVerrouillerSoupleResPlanning", PartieGrille,
     [](C c, bool) { return PartieGrille(c) && c.d.SelectionCours && c.e.Places + c.e.Verrouilles > 0; }},
    {"CmdDeverrouillerSoupleResPlanning", PartieGrille,
     [](C c, bool) { return PartieGrille(c) && c.d.SelectionCours && c.e.ToujoursPlaces > 0; }},
};

// ---- Placement --------------------------------------------------------------------------------------

void MettreAJourMenuPlacement(Ctx& c) {
  // Starts from a closed menu, with the calculation commands hidden or disabled, then opens again
  // what the right to automatic placement allows. The order cannot be reversed, as the lists would
  // undo what was opened.
  const EntreesMenus& e = c.e;
  EtatElementMenu& menu = Element(c, "MenuPlacement");
  menu.Visible = 1;
  menu.Actif = !e.Consultation && e.NombreCoursTable > 0;
  Fixer(c, {"CmdTrouverUneSolution", "CmdOptimiserOrz", "N1", "CmdLancerMultiCalcul", "CmdResultats",
            "CmdPlacerAmenager", "N4"},
        0, -1);
  Fixer(c, {"CmdTrouverUneSolution", "CmdOptimiserOrz", "CmdChercherDepositionner1", "CmdChercherDepositionner2",
            "CmdChercherDepositionner3", "CmdPlacerAmenager", "CmdLancerUnCalcul", "CmdResoudreCoursEnEchec"},
        -1, 0);
  Element(c, "CmdModifierCriteresPlacement").Actif = 1;
  // Manual placement works on a single course picked in the course list or on a planning. It does
  // not depend on the automatic placement right.
  Element(c, "CmdPlacementManuel").Actif = (c.d.Cours || e.Planning) && c.d.UnSeulCours;
  if (c.Droit(DroitLancerPlacementAutomatiqueM)) {
    EtatElementMenu& amenager = Element(c, "CmdPlacerAmenager");
    amenager.Visible = 1;
    // Needs exactly one selected course, a parent that is not split and a template standing on one
    // place. The item is visible with the right even when these fail.
    amenager.Actif = c.d.UnSeulCours && !e.PereFractionne && e.GabaritSurUnePlace;
    Fixer(c, {"CmdLancerUnCalcul", "CmdModifierCriteresPlacement", "CmdResoudreCoursEnEchec"}, -1, 1);
  }
  // Follows the item it accompanies, so it must come after the block that may show that item.
  Element(c, "N4").Visible = Element(c, "CmdPlacerAmenager").Visible;
}

// ---- WEB --------------------------------------------------------------------------------------------

void MettreAJourMenuWeb(Ctx& c) {
  // Web menu in editing mode. Administrator items use one value for both states, and page creation
  // is opened for kinds 3, 4 and 7.
  const int8_t admin = c.e.Administrateur ? 1 : 0;
  Fixer(c, {"MenuWebDebut"}, admin, admin);
  Element(c, "MenuWeb").Visible = 1;
  Element(c, "CmdMessagerieElectronique").Actif = c.Droit(DroitEnvoyerMailsM);
  EtatElementMenu& html = Element(c, "CmdPublicationHTML1");
  html.Visible = 1;
  const int8_t pages = c.KDans({3, 4, 7}) ? 1 : 0;
  Fixer(c, {"CmdCreationHTML2", "CmdGestionHTML2"}, -1, pages);
  Element(c, "CmdRepertoireDestination").Actif = 1;
  Fixer(c, {"CmdPublicationNet"}, admin, admin);
  // A submenu is enabled when something inside it is. The destination item was enabled just above,
  // so this holds whatever the kind.
  html.Actif = html.Actif == 1 || Element(c, "CmdRepertoireDestination").Actif == 1 ||
               Element(c, "CmdCreationHTML2").Actif == 1;
}

// ---- Tool buttons -----------------------------------------------------------------------------------

enum { kOpen, kReouvre, kRechercher, kSave, kPrint, kMail };

// Sets the button states for both modes, then places the buttons from left to right. The k
// constants index Boutons and BoutonsOutils() alike, so their order must match the inventory of
// buttons.
void MettreAJourBoutonsOutils(Ctx& c) {
  auto& b = c.r.Boutons;
  const EntreesMenus& e = c.e;
  for (int i : {kOpen, kReouvre, kRechercher}) b[static_cast<std::size_t>(i)].Visible = b[static_cast<std::size_t>(i)].Actif = 0;
  // Same conditions as the CmdEnregistrer rule, repeated because consultation does not run
  // kFichier. There EnregistrementPossible is false, so the button is hidden and disabled.
  b[kSave].Visible = c.d.EnregistrementPossible;
  b[kSave].Actif = c.d.EnregistrementPossible && e.BaseChargee && e.BaseModifiee;
  b[kPrint].Actif = e.BaseChargee && e.ImpressionContexte;
  // Copies the button's state to the menu item, so the two cannot disagree about printing.
  Element(c, "CmdImprimer1").Actif = b[kPrint].Actif;
  if (c.Droit(DroitEnvoyerMailsM)) {
    b[kMail].Visible = 1;
    b[kMail].Actif = e.EnvoiMailContexte;
  } else {
    b[kMail].Visible = b[kMail].Actif = 0;
  }
  // Left to right; the print button is visible by design.
  int x = BoutonsOutils()[kOpen].Gauche + (b[kOpen].Visible == 1 ? 44 : 0);
  // A hidden button takes no room. With this one hidden and the save button shown, save stands at
  // the starting position, print 28 further and mail 56 further.
  b[kRechercher].Gauche = static_cast<int16_t>(x);
  if (b[kRechercher].Visible == 1) x += 28;
  b[kSave].Gauche = static_cast<int16_t>(x);
  if (b[kSave].Visible == 1) x += 28;
  b[kPrint].Gauche = static_cast<int16_t>(x);
  // Tests against 0 and not for 1, so an undecided print button still counts as taking its place.
  b[kMail].Gauche = static_cast<int16_t>(b[kPrint].Visible != 0 ? x + 28 : x);
}

}  // namespace

// Derives from the inputs alone the conditions that many rules share. The rules read these flags,
// so they must be computed before a table is applied.
DrapeauxMenus CalculerDrapeaux(const EntreesMenus& e) {
  DrapeauxMenus d;
  d.Cours = e.Genre == 8;
  // Resources and pupils are switched off in the services view, but Cours is not: kind 8 with
  // VueServices keeps Cours true. A course rule that must be off there has to test the view
  // itself.
  d.Ressources = !e.VueServices && (e.Genre == 3 || e.Genre == 4 || e.Genre == 6 || e.Genre == 7);
  d.Eleves = !e.VueServices && e.Genre == 5;
  d.SelectionCours = e.NombreCours > 0;
  // The test on the kind comes first to protect the subscript: a kind of 10 or more gives false
  // without reading the array.
  d.SelectionListe = e.Genre < 10 && e.SelectionListe[e.Genre] > 0;
  // The next flags read fixed lists, whatever the current kind, unlike SelectionListe. That is why
  // the rules pair them with a test of the kind.
  d.SelectionMatieres = e.SelectionListe[1] > 0;
  d.SelectionModules = e.SelectionListe[2] > 0;
  d.SelectionEleves = e.SelectionListe[5] > 0;
  d.SelectionCursus = e.SelectionListe[9] > 0;
  // Saving needs a loaded base, exclusive use, an administrator and editing mode, all at once.
  d.EnregistrementPossible = e.BaseChargee && e.UsageExclusifTenu && e.Administrateur && !e.Consultation;
  // True when the selected courses are child courses and nothing else: 3 selected with 3 children
  // gives true, 3 with 2 gives false. The first test keeps an empty selection from counting, as 0
  // equals 0.
  d.SeulementFils = e.NombreCours > 0 && e.NombreCours == e.NombreFilsSeuls;
  d.UnSeulCours = e.NombreCours == 1;
  return d;
}

// Entry point: fills the result from the inputs. The previous content of etats is discarded, so
// the outcome depends on the inputs and not on earlier calls.
void CalculerEtatsMenus(const EntreesMenus& e, EtatsMenus& etats) {
  // The tables are resolved at the first call and kept. If a name is unknown the exception leaves
  // the static uninitialised, and the next call tries again.
  static const std::vector<RegleResolue> fichier = Resoudre(kFichier);
  static const std::vector<RegleResolue> editer = Resoudre(kEditer);
  static const std::vector<RegleResolue> extraire = Resoudre(kExtraire);
  static const std::vector<RegleResolue> etat = Resoudre(kEtat);
  // Both vectors take the size of their inventory before a rule runs, because ranks are used as
  // indexes without a check.
  etats.Elements.assign(ElementsMenus().size(), EtatElementMenu{});
  etats.Boutons.assign(BoutonsOutils().size(), EtatElementMenu{});
  etats.Drapeaux = CalculerDrapeaux(e);
  // Holds references into etats, including to the flags stored there, so Elements and Boutons must
  // not be resized from here on.
  Ctx c{e, etats.Drapeaux, etats};

  Element(c, "FichierDebut").Actif = 1;
  if (!e.Consultation) {
    // Applied before the lines that follow, which read the visibility it gives to RechargerBase.
    Appliquer(fichier, c);
    // The remembered bases' button follows its menu.
    etats.Boutons[kReouvre].Actif = Element(c, "RechargerBase").Visible == 1;
    etats.Boutons[kRechercher].Actif = e.BaseRecue;
    // Without a base the Edit menu is skipped and its items keep the state given by the reset.
    if (e.BaseChargee) {
      Element(c, "Editer1").Actif = 1;
      Appliquer(editer, c);
      RaccourcisEditer(c);
      ImagesVisibilite(c);
    }
    MettreAJourMenuDonnees(c, false);
    Appliquer(etat, c);
    MettreAJourMenuPlacement(c);
    MettreAJourMenuWeb(c);
  } else {
    // Consultation writes its own states for the File and Edit menus, then calls the same shortcut
    // and picture passes as editing mode.
    MettreAJourMenuFichierConsultation(c);
    if (e.BaseChargee) {
      MettreAJourMenuEditerConsultation(c);
      RaccourcisEditer(c);
      ImagesVisibilite(c);
    }
    MettreAJourMenuDonnees(c, true);
    // The state, placement and web menus have no consultation version: their top items are closed
    // and their contents are not computed.
    Fixer(c, {"MenuEtat", "MenuPlacement", "MenuWeb"}, 0, 0);
  }
  // Both modes: the establishment pages, the assistance and the extraction.
  static const char* const pages[] = {"CmdParamAdminHoraires", "CmdParamAdminJoursFeries", "CmdParamAdminPension",
                                      "CmdVerrouillerPeriode", "CmdParamAdminSites"};
  // Ticks the item whose position in the array equals the current page. A page outside 0 to 4
  // ticks none.
  for (int i = 0; i < 5; ++i) Element(c, pages[i]).Coche = e.PageEtablissement == i;
  const int8_t admin = e.Administrateur ? 1 : 0;
  Fixer(c, {"MenuAssistanceDebut", "MenuAssistance"}, -1, admin);
  // Both modes share one set of extraction rules, and the shortcuts come after them because they
  // depend on the visibility these rules write.
  Appliquer(extraire, c);
  RaccourcisExtraire(c);
  // Comes last so that its button states are the final ones, whichever mode was run.
  MettreAJourBoutonsOutils(c);
}

}  // namespace velcor::shell
