#pragma once
// What the module list and the curriculum list share: their window's frame (the title bar with the
// selected rows, the column preferences button, the title and the eye of the list reduction; the
// list in the upper two thirds, a panel in the lower third) and its lay-out, the creation row's
// invitation, the column headings, the catalogue of their columns (list kind 2), the sort kind of a
// sorted column, the hint of a cut cell and the family menu of the family heading.

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/OrzSortedStringList.h"
#include "controls/OrzStringList.h"
#include "data/tables/Familles.h"
#include "platform/ui/Canevas.h"

namespace velcor::ecrans {

// The frame of a module or curriculum list window; its parts are named after the kind ("Modules",
// "Cursus"): PanelTitre<kind>, TitreSelectionListe<kind>, SButtonEditerColonnes<kind>,
// TitreListe<kind>, LabelTitre<kind>, ImageOeil, PanelFenetre<kind>, PanelListe<kind>, the lower
// panel as named, and the list Liste<kind>: several selected rows, a creation row with the right to
// create (never in consultation), modification and deletion outside consultation (deletion with its
// right).
struct CadreListeModuleCursus {
  QWidget* PanelTitre;
  QLabel* TitreSelection;
  QToolButton* BoutonColonnes;
  QWidget* Titre;
  QLabel* LabelTitre;
  QLabel* ImageOeil;
  QWidget* PanelFenetre;
  QWidget* PanelListe;
  QWidget* PanelBas;
  controls::TOrzSortedStringList* Liste;
};
CadreListeModuleCursus ConstruireCadreListeModuleCursus(QWidget* fiche, const std::string& genre, const std::string& nomBas,
                                                      bool consultation);
// The fonts, row height and column widths of the work area's classes, then the window as wide as
// the columns need within the work area, laid out.
void AjusterCadreListeModuleCursus(QWidget* fiche, const CadreListeModuleCursus& c);
// The title bar on top, the list over two thirds of the rest, the lower panel under it.
void DisposerCadreListeModuleCursus(QWidget* fiche, const CadreListeModuleCursus& c);

// The creation row's invitation: the list's creation colour, the text (none: the colour alone) in
// bold navy at the size of the screen class, on the left.
void DessinerInvitationCreation(controls::TOrzStringList* l, const platform::TRect& r, const std::string& texte);

// A heading of "ColModuleCode", "ColModuleLibelle", "ColModuleDuree" (its title for the width) or
// "ColModuleFamille" (the families' picture, then the name of the family the column shows, or
// "SupConstFamille1" when none).
void DessinerTitreColonneModuleCursus(controls::TOrzStringList* l, const platform::TRect& r, const std::string& id,
                                      TypeGenreElementFamille famille);

// The sort kind of a column (code 1, family 3, duration 4, any other 2) and the column of a kind.
uint8_t GenreTriDeColonneModuleCursus(const std::string& id);
const char* ColonneDuGenreTriModuleCursus(uint8_t genre);

// The catalogue of list kind 2 applied to the list. Unless `garderDisposition`, each entry from
// "ColModuleBidon" on is marked offered (bit 0) when the list defines its column and not offered
// otherwise, written back, and the list's column takes its width for the work area's width class,
// its position, and shown and modifiable from bits 1 and 2 (never modifiable in consultation). Then
// the chained entry: the name after the code when the code shows, else the name alone.
void AppliquerColonnesModuleCursus(controls::TOrzSortedStringList* l, bool garderDisposition, bool consultation);

// Each column takes its catalogue width for the work area's width class.
void LargeursColonnesModuleCursus(controls::TOrzSortedStringList* l);

// The hint of the cell under the mouse: its text when wider than the column less 4 pixels, none
// otherwise.
void BulleCelluleModuleCursus(controls::TOrzStringList* l, const QMouseEvent& souris, const std::string& texte, int col);
// A left click on the family heading pops the kind's family menu (with its "new" entry) at the
// heading's bottom-left corner, the list's own hint off meanwhile. True when it was that heading.
bool MenuFamillesDuTitre(controls::TOrzSortedStringList* l, const QMouseEvent& souris, TypeGenreElementFamille famille);

}  // namespace velcor::ecrans
