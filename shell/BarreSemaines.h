#pragma once
// What the main window's week bar and the menus form's exclusive-use panel show, brought up to date
// on every idle turn after the menu items. The bar's rows: the work filter, the potential weeks of
// the selection (only when it has some), its course period with its number of lessons, and a
// resource's (or an availability slot's) weeks. The selection's week summary is remembered from one
// turn to the next: nothing is refilled while it is unchanged and no redraw is asked, so an idle turn
// costs a comparison. In the teachers' list of an apprenticeship-centre base (T1 mode) the two upper
// rows show the weeks over the teacher's T1 maximum per cycle and per week instead.
//
// The rules are plain functions over the turn's inputs (`EtatPanneauExclusif`, `ModeT1Actif`,
// `CalculerEtatsLignes`), driven by tests as tables; `TBarreSemaines` applies them to the bar.

#include <QTimer>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "grid/RecapitulatifSemaines.h"
#include "shell/ReglesMenus.h"

namespace velcor::controls {
class TObjetDomaine;
class TCustomDomaine;
}  // namespace velcor::controls

namespace velcor::shell {

// The rows of the bar (editor numbers of its panel; -1 when the bar has no such row).
struct LignesBarreSemaines {
  int Aucune = 0, Filtre = 1, Potentiel = -1, Periode = 2, Ressource = 3;
};
extern LignesBarreSemaines LignesBarre;
void NumeroterLignesBarreSemaines(bool avecPotentiel);

// The row the user is editing: 0 none, 1 work filter, 2 potential, 3 course period, 4 resource.
enum LigneEditee : int { EditionAucune = 0, EditionFiltre = 1, EditionPotentiel = 2, EditionPeriode = 3, EditionRessource = 4 };
extern int LigneEnEdition;

// The slot held under the mouse on the availability grid, and the weeks the grid reports for it.
struct CreneauDisponibilites {
  bool Tenu = false;
  bool Valide = false;
  std::string Texte;
  TypeDomaineHebdomadaire Semaines;
};
// Unset, no slot is held.
inline TCrochet<CreneauDisponibilites()> CreneauSousLaSouris{"CreneauSousLaSouris", "grid/GrilleDisponibilites",
                                                             CreneauDisponibilites{}};
// What the course sheet shows that the bar follows: whether it is there with its lists, whether its
// first list (the subject) has no selected row, and the one resource row chosen in it (its resource
// and the link of the course to it; 0 when none or several are chosen).
struct FicheCoursPourBarre {
  bool AvecListes = false;
  bool PremiereListeSansSelection = false;
  uint32_t Ressource = 0;
  uint32_t Lien = 0;
};
// Unset, there is no course sheet.
inline TCrochet<FicheCoursPourBarre()> FicheCoursBarre{"FicheCoursBarre", "screens/courses/DomaineCours",
                                                       FicheCoursPourBarre{}};
// The week-domain entry window is open: the bar is left alone meanwhile.
extern bool SaisieDomaineOuverte;

// ---- Exclusive-use panel --------------------------------------------------------------------------

struct EtatPanneau {
  bool Visible = false;
  bool Vert = false;             // green with its caption, else button face and no caption
  bool BoutonVisible = false;
  bool BoutonRouge = false;      // red "leave", else green "normal"
  bool BoutonColore = false;     // the button's colours and caption follow the exclusive use
  bool BoutonActif = false;
};
EtatPanneau EtatPanneauExclusif(const EntreesMenus& e);

// ---- Week bar rules ----------------------------------------------------------------------------------

// T1 mode: a base loaded, the teachers' list shown, and no grid, planning or availability display.
bool ModeT1Actif(const EntreesMenus& e, const DrapeauxMenus& d, bool grilleDisponibilites);

struct EntreesLignes {
  bool ModeT1 = false;
  bool T1SemaineVide = true, T1CycleVide = true;
  bool SelectionCours = false;  // the description holds a course
  bool ContexteCours = false;   // courses, zoom grid, resource courses, planning or weekly planning
  bool ServicesAvecSelection = false;
  bool AvecPotentiel = false;
  bool Consultation = false;
  bool FicheAvecListes = false;            // the course sheet's panel holds lists
  bool PremiereListeSansSelection = false; // and its first list has no selected row
  bool SourisTenue = false;                // the mouse is held on the availability grid
};
struct EtatsLignes {
  bool Filtre = true, Potentiel = false, Periode = false, Ressource = false;
  // The row to make active when an enabled state changed: a row number of LignesBarre, 0 for none.
  int Active = 0;
};
EtatsLignes CalculerEtatsLignes(const EntreesLignes& e, const LignesBarreSemaines& lignes);

// The place under the zoom grid's placement template (the first grid whose template stands on a
// place), -1 for none; and the markings of that place for a single selected course: its tolerated,
// other-reason and blocking weeks there (less the weeks its sister fractions hold), the weeks it could
// still be placed on, and for a placed course the weeks its day falls on a public holiday.
// With potential weeks, the potential row shows the weeks the selection would take if moved to that
// place on the work filter (none when the move is refused). The resource row shows the diagnostics at
// that place of the resource chosen in the course sheet. `MarquerPlace` does it for a given place.
int32_t PlaceSousGabarit();
void MarquerPlaceSousGabarit(controls::TCustomDomaine* potentiel, controls::TCustomDomaine* periode,
                             controls::TCustomDomaine* ressource, bool avecPotentiel);
void MarquerPlace(int32_t place, controls::TCustomDomaine* potentiel, controls::TCustomDomaine* periode,
                  controls::TCustomDomaine* ressource, bool avecPotentiel);

// T1 mode's two week sets for the teacher of a teachers' list row (a relation record number): the
// weeks over its T1 maximum per cycle and per week, from its service computed afresh when its data
// changed. False (both empty) when the row leads to no resource. The resource table is left where it was.
bool SemainesT1Enseignant(uint32_t relation, TypeDomaineHebdomadaire& parCycle, TypeDomaineHebdomadaire& parSemaine);

// ---- The updater ------------------------------------------------------------------------------------

class TBarreSemaines {
 public:
  // The bar's panel and the window around it (rebuilt for 3 or 4 rows by `reconstruire`).
  struct Cibles {
    controls::TObjetDomaine* Barre = nullptr;
    QWidget* PanelFocus = nullptr;
    std::function<void(bool avecPotentiel, bool editable, int valeur)> Reconstruire;
    QTimer* TimerException = nullptr;
  };
  void MettreAJour(const Cibles& c, const EntreesMenus& e, const DrapeauxMenus& d);
  // What TimerException does when it fires: the work filter back, the edit ended.
  void RestaurerFiltre(const Cibles& c);
  bool ModeT1() const { return modeT1_; }
  // How many times the rows were refilled (a turn with nothing changed refills nothing).
  int Remplissages() const { return remplissages_; }
  void Oublier() { avecMemo_ = false; }

 private:
  void Remplir(const Cibles& c, const EntreesMenus& e, const DrapeauxMenus& d, bool selectionContexte);
  bool modeT1_ = false;
  TypeDomaineHebdomadaire t1Cycle_, t1Semaine_;
  TRecapitulatifSemaines memo_{};
  bool avecMemo_ = false;
  int remplissages_ = 0;
};
extern TBarreSemaines BarreSemaines;

// Fills the menus' idle hooks for the exclusive-use panel and the week bar; empties them.
void InstallerBarreSemaines();
// What the network module asks of the bar once a base is loaded (its work filter and calendars).
void BrancherFiltreSemainesReseau();
void RetirerBarreSemaines();

}  // namespace velcor::shell
