#pragma once
// The teachers list's columns set up from the column catalogue, and the list's selection read as
// resource relations and given back from them. The list control is reached through
// IListeEnseignants, so that these routines run without a window (a test drives them with a fake).
// Row r (from 1) of the list is the teachers' relation of rank r among the relations that are
// visible and extracted.
//
// The password column is offered only to an administrator of the server profile in use: for any
// other user it loses its offered flag, whatever the stored configuration says.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

namespace colonnes {

// What the set-up and the selection routines need of the teachers list control.
class IListeEnseignants {
 public:
  virtual ~IListeEnseignants() = default;
  virtual void Masquer() = 0;
  virtual void Montrer() = 0;
  // Whether the list has defined a column of this identifier.
  virtual bool ColonneDefinie(const std::string& identifiant) const = 0;
  // A defined column takes its width, display position and the three flags.
  virtual void ReglerColonne(const std::string& identifiant, int32_t largeur, uint32_t position, bool affichable,
                             bool affichee, bool modifiable) = 0;
  // Sort cursor 1 goes on that column, which orders the list.
  virtual void PlacerCurseurTri(const std::string& identifiant) = 0;
  virtual int32_t NombreLignes() const = 0;
  virtual bool MultiSelection() const = 0;
  virtual bool LigneSelectionnee(int32_t ligne) const = 0;
  virtual void ViderSelection() = 0;
  virtual void SelectionnerLigne(int32_t ligne) = 0;
  virtual void Repeindre() = 0;
};

// What floors above give the teachers list; each has a default.
struct ServicesListeEnseignants {
  // An administrator of the server profile in use. Default: the user base's answer.
  TCrochet<bool()> EstAdministrateur{"ServicesEnseignantsListe.EstAdministrateur", "shell/BrancherUtilisateurs", false};
  // A base is loaded. Default: false.
  TCrochet<bool()> BaseChargee{"ServicesEnseignantsListe.BaseChargee", "shell/EcranPrincipal", false};
  // Sorts the teachers (criterion: 0 screen, 1 print, 2 current; wait window; refresh of the list).
  // Default: nothing.
  TCrochet<void(uint8_t quel, bool avecAttente, bool rafraichir)> TrierEnseignants{"ServicesEnseignantsListe.TrierEnseignants", "screens/resources", SansEffet};
  // The main window's client width in pixels, which picks the width slot. Default: 1024.
  TCrochet<int32_t()> LargeurFenetrePrincipale{"ServicesEnseignantsListe.LargeurFenetrePrincipale", "shell/EcranPrincipal", int32_t{1024}};
};
extern ServicesListeEnseignants ServicesEnseignantsListe;

// The width slot (0 to 6) of a client width: the thresholds 640, 800, 1024, 1152, 1280 and 16000 it
// reaches.
int32_t IndiceLargeurEcranPour(int32_t largeur);

// The teachers' screen and print sort criteria kept in the configuration (3, the name, for 0).
uint8_t CritereTriEcranEnseignants();
uint8_t CritereTriImpressionEnseignants();

// Hides the list; unless `sansCatalogue`, walks the catalogue's columns of the teachers' screen list
// in display order: a column the list does not define is no longer offered; a defined one is offered
// (the password column only to an administrator), the presence weeks are shown, each record is
// written back and the list takes its width for the current slot, its position and its offered,
// shown and editable flags. Then a screen or print criterion whose column is not shown falls back to
// the name; with a base loaded the teachers are sorted by the screen criterion (wait window, no
// refresh); sort cursor 1 goes on the screen criterion's column and the list is shown.
void PreparerColonnesListeEnseignants(IListeEnseignants& liste, bool sansCatalogue);
// The relation record numbers of the selected rows (only the first one when the list does not
// select several) are added to `relations`.
void CollecterSelectionEnseignants(const IListeEnseignants& liste, EnsembleCardinaux& relations);
// Empties the list's selection, selects the rows of the relations of the set that are visible and
// extracted, and repaints.
void RestaurerSelectionEnseignants(IListeEnseignants& liste, const EnsembleCardinaux& relations);

}  // namespace colonnes
