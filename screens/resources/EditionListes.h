#pragma once
// The editing of the resource lists: the edit routines that the lists install on their columns
// (code, name, family, owner, taught subjects, visibility, student links, maximum hours, headcount,
// long label, curriculum, calendar), and the eleven commands that give one value to every selected
// row at once (family, civility, subjects, maximum hours, curriculum, calendar, counting of
// students, password, number of rooms, site, capacity or headcount).
//
// An edit routine works on the row's resource (the resource table is on it) and answers two
// things: whether the entry chain goes on to the next cell, and whether the row changed. Each list
// keeps a working copy of its current row's record, taken when the selection changes; the code and
// name entries start from it and, when a setter refuses, take the resource's value back. After an
// edit the list is sorted again when it is sorted on the edited column and the chain stopped (or
// the last row was edited); after a command, at once.
//
// What the routines show (the in-place entries, the pop-up choices, the entry windows) goes
// through `EcranEdition`, the real widgets by default, which a test replaces as it fakes the screen.

#include <QPoint>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "data/tables/Ressources.h"
#include "foundation/Crochet.h"
#include "platform/ui/Geometrie.h"

namespace velcor::ecrans {

struct EcranEdition {
  // An in-place text entry on a list cell (at most `longueur` characters; `requis`: an empty entry is
  // not validated; `selection`: the text selected). True when validated; `suite`: the chain goes on
  // (closed by Enter or Tab).
  std::function<bool(controls::TOrzStringList* liste, int col, int row, int32_t longueur, bool requis, bool selection,
                     std::string& texte, bool& suite)>
      SaisirCellule;
  // A pop-up choice of `lignes` rows (titled, one column `largeur` pixels wide), each row's text
  // given by its index from 0; the chosen row from 1, 0 when closed without a choice.
  std::function<int32_t(const std::string& titre, int32_t lignes, int32_t largeur,
                        const std::function<std::string(int32_t)>& texte)>
      ChoisirLigne;
  // The same pop-up over the rows of a reference list (`liste`: 1 typologies, 2 weightings,
  // 3 civilities) with its "Nouveau"; `controls::kNouveauDemande` when that was clicked.
  std::function<int32_t(const std::string& titre, int32_t lignes, int32_t largeur,
                        const std::function<std::string(int32_t)>& texte, int32_t liste)>
      ChoisirLigneListe;
  // A password entry window (echo hidden), at most `longueur` characters; true when validated.
  std::function<bool(const std::string& titre, int32_t longueur, std::string& texte)> SaisirMotDePasse;
  // A number entry window, at most `maximum`; true when validated.
  std::function<bool(const std::string& titre, int32_t maximum, int32_t& nombre)> SaisirNombre;
  // The family choice window beside a cell (screen rectangle); true when closed with OK.
  std::function<bool(uint8_t genre, const std::vector<uint32_t>& elements, const platform::TRect& cellule)>
      ChoisirFamilles;
  std::function<void()> Bip;
  // An in-place password entry on a cell (echo hidden, starting empty, at most `longueur`
  // characters). True when validated; `suite` as for SaisirCellule.
  std::function<bool(controls::TOrzStringList* liste, int col, int row, int32_t longueur, std::string& texte,
                     bool& suite)>
      SaisirMotDePasseCellule;
  // An in-place duration entry on a cell, in minutes from `minutes`, at most `maximum`. True when
  // validated; `suite` as for SaisirCellule, false also when the entry was left without a key.
  std::function<bool(controls::TOrzStringList* liste, int col, int row, int32_t maximum, int32_t& minutes, bool& suite)>
      SaisirDureeCellule;
};
extern EcranEdition Ecran;
// The real widgets.
EcranEdition EcranEditionReel();

// The windows of other screens that the routines open.
struct ServicesEditionListes {
  // The owner window of a resource (mode 2), at the list's right edge; true when closed with OK.
  TCrochet<bool(uint32_t ressource)> EditerProprietaire{"ServicesEditionListes.EditerProprietaire",
                                                        "screens/resources/EcrProprio", false};
  // The taught-subjects window for teacher relations; true when subjects changed.
  // The access-rights window of a room (resource mode, read-only unless `modifiable`), its top-left
  // corner at a screen point; true when closed with OK.
  TCrochet<bool(uint32_t salle, bool modifiable, QPoint coin)> EditerAccesSalle{
      "ServicesEditionListes.EditerAccesSalle", "screens/courses/FicheProtection", false};
  TCrochet<bool(const std::vector<uint32_t>& relations)> ChoisirMatieresEnseignants{
      "ServicesEditionListes.ChoisirMatieresEnseignants", "screens/resources/ListeMatieres", false};
};
extern ServicesEditionListes ServicesEdition;

// Where an in-place edit runs: the list and cell, the list's resource kind, the row's resource, and
// how the row is being entered.
struct ContexteEdition {
  controls::TOrzStringList* Liste = nullptr;
  int Col = 0, Row = 0;
  int32_t GenreListe = kGenreSalle;  // the list's resource kind (teachers 0, groups 1, classes 2, rooms 5)
  uint32_t Ressource = 0;            // the row's resource, 0 on the creation row
  bool Creation = false;             // the creation row is being entered
  bool Composante = false;           // a component row of the groups list (its relation's two kinds differ)
  bool DerniereLigne = false;        // the edited row is the list's last row
  bool Annoncer = true;              // refusals are shown
  platform::TRect CelluleEcran;      // the cell on the screen (for windows opened beside it)
};

struct ResultatEdition {
  bool Continuer = false;  // the entry chain goes on
  bool Change = false;     // the row changed
};

// The working copy of a list kind's current row (also the creation row's buffer).
TypeRessource& CopieDeTravail(int32_t genreListe);
// Takes the copy of a resource's record (zeros for 0).
void PrendreCopieDeTravail(int32_t genreListe, uint32_t ressource);

// The in-place edit routines.
ResultatEdition EditerCodeRessource(const ContexteEdition& c);
ResultatEdition EditerNomRessource(const ContexteEdition& c);
ResultatEdition EditerFamilleRessource(const ContexteEdition& c);
ResultatEdition EditerProprietaireRessource(const ContexteEdition& c);
ResultatEdition EditerMatieresEnseignant(const ContexteEdition& c);
ResultatEdition EditerVisibiliteRessource(const ContexteEdition& c);
ResultatEdition EditerLiensElevesClasse(const ContexteEdition& c);
// A TD part's outside-teaching flag, switched (other rows: nothing).
ResultatEdition EditerHorsEnseignementPartie(const ContexteEdition& c);
ResultatEdition EditerMaxHeuresJour(const ContexteEdition& c);
ResultatEdition EditerMaxHeuresHebdo(const ContexteEdition& c);
ResultatEdition EditerEffectifRessource(const ContexteEdition& c);
ResultatEdition EditerLibelleLongClasse(const ContexteEdition& c);
ResultatEdition EditerCursusClasse(const ContexteEdition& c);
ResultatEdition EditerCalendrierClasse(const ContexteEdition& c);
// The rooms' own: long label, number of rooms (0 refused, the entry opening again), site.
ResultatEdition EditerLibelleLongSalle(const ContexteEdition& c);
ResultatEdition EditerNombreSalles(const ContexteEdition& c);
ResultatEdition EditerSiteSalle(const ContexteEdition& c);
// The access window of a room; the chain goes on when it closes with OK.
ResultatEdition EditerAccesSalle(const ContexteEdition& c);

// The edit routine of a column, by its identifier; empty for a column without one. In consultation
// mode only the visibility columns have one.
using RoutineEdition = ResultatEdition (*)(const ContexteEdition&);
RoutineEdition RoutineEditionDeColonne(const std::string& identifiant);

// A room in limited access for the user: with `annoncer`, the access message; true when refused.
// The resource table is on the room.
bool RefuserSalleProtegee(bool annoncer);
// The message of a room's protection (the room's name and its owner).
std::string TexteSalleProtegee();

// Row texts of the pop-up choices (row index from 0).
std::string TexteChoixCivilite(int32_t n);
std::string TexteChoixDureeCreneaux(int32_t n);
std::string TexteChoixDureeHeures(int32_t n);
std::string TexteChoixCursus(int32_t n);
std::string TexteChoixCalendrier(int32_t n);
std::string TexteChoixSite(int32_t n);
int32_t NombreChoixCivilites();
// The civilities' pop-up (caption "SupConstCivilités2", one 140-pixel column): the chosen row from
// 1, 0 when closed. Its "Nouveau" opens the civilities' editor; the pop-up then shows again with
// the civilities the editor left.
int32_t ChoisirCivilite();
int32_t NombreChoixCursus();
int32_t NombreChoixCalendriers();
int32_t NombreChoixSites();
// The record a chosen row (from 1) names: the civility or calendar of rank r, the curriculum of
// rank r - 1 (0 for none, r = 1), the site of the row (0 for the head row).
uint32_t CiviliteDuChoix(int32_t r);
uint32_t CursusDuChoix(int32_t r);
uint32_t CalendrierDuChoix(int32_t r);
uint32_t SiteDuChoix(int32_t r);

// The selection commands, on the current kind of data's selected rows. Each answers whether it
// changed something.
bool AffecterFamilleSelection();
bool AffecterCiviliteSelection();
bool AffecterMatieresSelection();
bool AffecterMaxHeuresSelection(bool parJour);
bool AffecterCursusSelection();
bool AffecterCalendrierSelection();
bool PrendreEnCompteElevesSelection(bool oui);
bool AffecterMotDePasseSelection();
bool AffecterNombreSallesSelection();
bool AffecterSiteSelection();
bool AffecterEffectifSelection();

// One selection command as the menus show it: its label key, whether it applies now, and its run.
struct CommandeSelection {
  const char* Cle;
  std::function<bool()> Permise;
  std::function<bool()> Executer;
};
// The commands of the current kind of data (the teachers, diplomas, groups or rooms page), in the
// menus' order; empty for another kind.
std::vector<CommandeSelection> CommandesSelectionCourantes();

// The same commands as the menus reach them: the menu item's handler name, its run for the item's
// Tag, and whether the handler serves that Tag (the program installs them in the menus).
struct CommandeMenuListe {
  const char* Gestionnaire;
  std::function<void(int32_t tag)> Executer;
  std::function<bool(int32_t tag)> Presente;
};
std::vector<CommandeMenuListe> CommandesMenusListes();

// The resources of the current kind's selected rows (record numbers of the resource table).
std::vector<uint32_t> RessourcesSelectionnees();

}  // namespace velcor::ecrans
