#pragma once
// A resource list window (teachers, diplomas, groups, rooms): one sorted list control under a title,
// opened by its kind's creator in the data area. It copies its slot into the kind's entry (the list,
// then define the columns, apply the catalogue, lay out, collect the selection, restore it, an
// empty entry, refresh, hide) and puts the empty slot back when it closes. Its columns are the
// catalogue's columns of the list kind that the frame knows how to draw (code, name, first name,
// e-mail, identifier, owner, maxima, headcounts, number of rooms, long label, occupancy, visible),
// in the catalogue's order, widths and flags; its rows are pulled by rank from the relations of the
// list's resource kind that are visible and extracted, in the order the sorts keyed; the sort cursor
// sorts the list by the column it is dropped on.
//
// The data area's sets hold the selected rows' relations, the kind's current element the first
// one's resource.

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "columns/TablesColonnes.h"
#include "foundation/Crochet.h"
#include "controls/OrzSortedStringList.h"
#include "screens/resources/EditionListes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// The panel of the students of the selected rows that the groups' and classes' lists can show
// under their rows (its owner builds it above this floor). Unset, the panel is never offered.
struct CrochetsPanneauElevesType {
  TCrochet<void(QWidget* hote)> Ouvrir{"CrochetsPanneauEleves.Ouvrir", "screens/students/EcrLstSelectionEleves",
                                       SansEffet};
  TCrochet<void()> Fermer{"CrochetsPanneauEleves.Fermer", "screens/students/EcrLstSelectionEleves", SansEffet};
  // Filled again from the list's selection, keeping its own selected students when asked.
  TCrochet<void(bool garderSelection)> Remplir{"CrochetsPanneauEleves.Remplir",
                                               "screens/students/EcrLstSelectionEleves", SansEffet};
};
extern CrochetsPanneauElevesType CrochetsPanneauEleves;

// Whether the groups' and classes' lists offer their student panel: the base manages students and
// a timetable grid or a planning is shown (and the panel is given).
bool PanneauElevesDisponible();
// The user's wish to see it, by resource kind (groups 1, classes 2), kept while the program runs.
extern std::array<bool, 6> PanneauElevesVoulu;

class TListeRessources : public QWidget {
 public:
  TListeRessources(QWidget* parent, int32_t genreRessource);
  ~TListeRessources() override;

  int32_t GenreRessource() const { return genreRessource_; }
  shell::TypeGenreDonnees GenreDonnees() const;
  colonnes::TypeGenreListe GenreListe() const;

  QWidget* TitreListe;  // the coloured title panel holding the title and the eye
  QLabel* LabelTitre;
  QLabel* TitreSelection;  // the number of selected rows
  QLabel* ImageOeil;       // shown while the lists hold only the visible data
  // The title of the week strips over the list, shown in presence mode only.
  QLabel* PanelTitreSemainePresence;
  controls::TOrzSortedStringList* Liste;
  // The groups' and classes' lists: the button showing or hiding their components.
  QToolButton* BoutonDeployerComposantes = nullptr;
  void MettreAJourBoutonComposantes();
  // The groups' and classes' lists: the button showing or hiding their students, and the panel
  // that receives them (null for the other kinds).
  QPushButton* BtnAfficherMasquerEleves = nullptr;
  QWidget* PanelListeEleve = nullptr;
  // Shows or hides the button and the panel as the wish and the conditions say.
  void MettreAJourPanneauEleves();

  // The slot's routines.
  void DefinirColonnes();
  void AppliquerCatalogue();
  void Dimensionner();
  void Rafraichir(bool garderSelection);
  // The relations of the selected rows, and the rows of these relations selected.
  std::vector<uint32_t> RelationsSelectionnees() const;
  void SelectionnerRelations(const std::vector<uint32_t>& relations);
  // The title: the kind's caption, shown / all.
  std::string TexteTitre() const;
  // The row of a relation (0 when it is not a row of the list).
  int32_t LigneDeRelation(uint32_t relation) const;
  // Runs a column's edit routine on a cell (the creation row above the data rows).
  ResultatEdition ActiverCellule(RoutineEdition routine, controls::TOrzStringList* liste, int col, int row);
  // The list's own menu of the selection commands, at a point of its rows.
  void MenuSelection(QPoint point);
  // The end of the creation row's chain: the room typed is created (true: the chain is over).
  bool TerminerCreation();
  // The full text of a data cell and whether it fits its column (the hint of a truncated cell).
  std::string TexteCompletCellule(int col, int row, bool& tient) const;
  // The list shows its presence weeks (the presence-weeks display of its page).
  bool EnModePresence() const;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  bool PositionnerLigne(int32_t ligne) const;
  bool AvecCreation() const;
  void GarderLargeurColonne(int numero);
  void GarderOrdreColonnes();
  void DefinirColonnesDuCatalogue();
  void AppliquerCatalogueDeLaListe();
  void SelectionChangee();
  void TrierSelonCurseur();
  int32_t genreRessource_;
  bool remplissage_ = false;
  bool appliquant_ = false;  // the catalogue is being applied: its changes are not the user's
  bool placementCurseur_ = false;
  bool panneauOuvert_ = false;  // the student panel shows in PanelListeEleve
};

// The open list of each resource kind (teachers 0, groups 1, classes 2, rooms 5); nil when closed.
TListeRessources* ListeRessourcesOuverte(int32_t genreRessource);

// Switches whether the current list kind shows its components (the parts and options under each
// class, the components under each group), brings the extraction's lines in line and refreshes the
// open list keeping its selection.
void BasculerAffichageComposantes();

// The kind's creator: frees a list left from a previous opening, makes the list in the parent,
// copies the slot into the kind's entry and sets the extraction's current list kind.
void OuvrirListeRessources(QWidget* parent, int32_t genreRessource);

// When the current kind of data is the rooms or the courses, their list defines its columns again and
// applies the catalogue (both lists have a site column, which follows the sites being switched on or
// off); true then, false for any other kind.
bool RedefinirListeSallesOuCours();

// The hint of a list's column title (the rooms' site, family, capacity, number of rooms, occupancy,
// access and visibility columns); empty for a column without one.
std::string BulleColonneListe(int32_t genreRessource, const std::string& identifiant);

// The long caption of a catalogue column when its width on the painter's font fits the rectangle's
// width, else the short one.
std::string TitreColonneSelonLargeur(const QFontMetrics& mesure, int32_t largeur, colonnes::TypeGenreListe genre,
                                     const std::string& identifiant);

}  // namespace velcor::ecrans
