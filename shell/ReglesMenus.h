#pragma once
// The menu state's rules as plain functions: from one record of the client's state
// (`EntreesMenus`, filled once per idle turn by the menus form from the data area, the views, the
// lists, the course selection and the user's rights), `CalculerEtatsMenus` gives every item of the
// inventory its visibility, enabled state, tick, caption and shortcut for this turn, group by
// group and mode by mode (modification or consultation). Nothing here reads a table or a widget:
// a test builds the record and reads the answer.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velcor::shell {

// The rights the rules read, one bit each.
enum DroitMenu : uint8_t {
  DroitActiverUsageExclusifM,
  DroitReserverSallesEnCreantCoursM,
  DroitRechercherSallesCoursExistantsM,
  DroitConsulterEnseignantsM,
  DroitConsulterCoursM,
  DroitConsulterServicesMatieresM,
  DroitConsulterServicesEnseignantsM,
  DroitConsulterServicesDiplomesM,
  DroitConsulterServicesSallesM,
  DroitSupprimerMatieresM,
  DroitModifierMatieresM,
  DroitSupprimerEnseignantsM,
  DroitModifierEnseignantsM,
  DroitSupprimerDiplomesM,
  DroitModifierDiplomesM,
  DroitSupprimerTDM,
  DroitModifierTDM,
  DroitSupprimerElevesM,
  DroitModifierElevesM,
  DroitSupprimerSallesM,
  DroitModifierSallesM,
  DroitCreerCoursM,
  DroitSupprimerCoursM,
  DroitModifierCoursM,
  DroitLancerPlacementAutomatiqueM,
  DroitVisualiserReservationSallesM,
  DroitEnvoyerMailsM,
  DroitCreerCursusM,
  DroitSupprimerCursusM,
  DroitModifierCursusM,
  kNombreDroitsMenus
};

// The state of the whole client the rules read, taken once per idle turn.
struct EntreesMenus {
  // Base, access and connection.
  bool BaseChargee = false;      // the base document file is loaded
  bool BaseModifiee = false;     // it has changes to save
  bool BaseRecue = false;        // a base stream came since the identification window was validated
  bool Consultation = false;     // the access mode is consultation
  bool ConsultationTemporaire = false;
  bool ControleurPerdu = false;
  bool PeutChangerMotDePasse = false;
  bool Administrateur = false;
  bool UsageExclusifTenu = false;       // a client holds the exclusive use of the data server
  bool ModeExclusifModifiable = false;  // neither the server's nor the client's lock is set
  uint64_t Droits = 0;                  // bits of DroitMenu

  // Data area: the current kind K (0..9), the data tab's page, the current display mode of each kind.
  uint8_t Genre = 0;
  uint8_t Page = 2;
  std::array<uint8_t, 10> ModeGenre{};

  // Views shown.
  bool VueServices = false;
  uint8_t GenreServices = 0;  // 0 subjects, 1 teachers, 2 diplomas, 3 rooms
  bool SelectionServices = false;
  bool GrilleZoom = false;
  bool Planning = false;
  bool PlanningHebdo = false;
  bool VueCoursRessource = false;
  bool VuePresence = false;
  bool VueOccupation = false;
  bool ListeOccupation = false;
  bool VueStatutaire = false;
  bool VueSuiviHebdo = false;
  bool VueEcartsT3 = false;
  bool VueRecapAnnuel = false;

  // Lists: selected rows of each kind's list; whether K's list exists and has every data row
  // selected; the diploma selection holds a class; one room selected standing for several and
  // not in limited access; the selected groupings lead to a group; the follow-up list's selection;
  // the course list window exists.
  std::array<int32_t, 10> SelectionListe{};
  bool ToutSelectionne = false;
  bool ClasseDansSelection = false;
  bool SalleMultipleSelectionnee = false;
  bool RegroupementsAvecGroupe = false;
  bool SelectionSuivi = false;
  bool ListeCoursExiste = false;

  // Courses: the table's count and limit, then the selection's description.
  uint32_t NombreCoursTable = 0;
  uint32_t LimiteCours = 4294967294u;
  int32_t NombreCours = 0;
  int32_t NombrePeres = 0;      // split (parent) courses
  int32_t NombreFilsSeuls = 0;  // child courses selected on their own
  int32_t EnEchec = 0, Verrouilles = 0, Places = 0, NonPlacables = 0, ToujoursPlaces = 0, NonPlaces = 0;
  int32_t Regroupements = 0, Classes = 0, Parties1 = 0, Parties2 = 0;
  bool ToutPlace = false;             // every selected course in state 1, 2 or 5 (the walk)
  bool DernierCoursSupprimable = false;  // the last course of the walk: right or owner
  bool SelectionSurGrille = false;    // the selection was made on the zoom grid
  bool FicheCoursVisible = false;
  uint8_t EtatsVerrouilles = (1u << 1) | (1u << 5);  // bit s: locks of state s are enforced
  bool GabaritSurUnePlace = false;    // the grid's placement template stands on a place
  bool PereFractionne = false;        // the single selected course is the parent of a split course

  // Various.
  bool SaisieOuverte = false;
  bool PressePapierTexte = false;
  bool OptionVisiblesSeuls = false;
  bool NonVisibleDansSelection = false;
  bool VisibleDansSelection = false;
  bool ExisteNonVisible = false;
  bool ApportsAnnuels = false;
  int32_t LongueurCycle = 3;
  bool ElevesGeres = false;
  bool ModulesCursus = false;
  bool SitesUtilises = false;
  bool ImpressionContexte = false;
  bool EnvoiMailContexte = false;
  int32_t PageEtablissement = -1;
};

// The flags computed at the start of every turn from the record (also read by the week bar).
struct DrapeauxMenus {
  bool Cours = false;       // K = 8
  bool Ressources = false;  // not services and K in 3, 4, 6, 7
  bool Eleves = false;      // not services and K = 5
  bool SelectionCours = false;
  bool SelectionListe = false;
  bool SelectionMatieres = false, SelectionModules = false, SelectionEleves = false, SelectionCursus = false;
  bool EnregistrementPossible = false;
  bool SeulementFils = false;
  bool UnSeulCours = false;
};
DrapeauxMenus CalculerDrapeaux(const EntreesMenus& e);

// One item's answer for the turn; -1 leaves the state as it is.
struct EtatElementMenu {
  int8_t Visible = -1;
  int8_t Actif = -1;
  int8_t Coche = -1;
  int8_t AvecImage = -1;
  const char* Legende = nullptr;  // a key to look up, nullptr: unchanged
  const char* Raccourci = nullptr;  // "Ctrl+D", "" for none, nullptr: unchanged
  int16_t Gauche = -1;              // a tool button's left in its panel, -1: unchanged
};

// The answers, one per item of ElementsMenus() and then one per tool button of BoutonsOutils().
struct EtatsMenus {
  std::vector<EtatElementMenu> Elements;
  std::vector<EtatElementMenu> Boutons;
  DrapeauxMenus Drapeaux;
};

// Steps 5 to 7 of the idle update (flags, the groups of the access mode, the tool buttons): what
// every item shows this turn.
void CalculerEtatsMenus(const EntreesMenus& e, EtatsMenus& etats);

// The section-title framing of the Editer menu: "-----  " + caption + "  -----", then single
// spaces alternately at the front and at the back, front first, until `largeur(titre)` reaches
// `largeurMax`.
template <typename Mesure>
std::string CadrerTitreSection(const std::string& legende, int largeurMax, Mesure largeur) {
  std::string t = "-----  " + legende + "  -----";
  bool devant = true;
  while (largeur(t) < largeurMax) {
    if (devant) t.insert(t.begin(), ' ');
    else t.push_back(' ');
    devant = !devant;
  }
  return t;
}

}  // namespace velcor::shell
