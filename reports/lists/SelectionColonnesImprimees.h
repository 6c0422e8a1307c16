#pragma once
// The two-list column selector of the list reports' print panels over the column catalogue
// (columns/CatalogueColonnes.h): the right-hand list holds the printed columns in print order (a
// catalogue record's flag "shown" and its position), the left-hand one the other columns that may
// be printed (flag "offered"). Elements of the selector are catalogue record numbers. The moves of
// the up and down buttons renumber the print order, and applying writes the two lists back into the
// catalogue (and, for list reports, into the report's column chooser).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "columns/TablesColonnes.h"
#include "controls/EtatTris.h"
#include "platform/ui/Geometrie.h"

namespace velcor::controls {
class TOrzSelection;
class TOrzSortedStringList;
class TOrzStringList;
}  // namespace velcor::controls

namespace velcor::listes {

class TQRVCLImprimante;
class TQRVCLListeParametrable;

// `offre`, when given, decides from a column's identifier and the catalogue's offered and printed
// bits whether the selector lists it (nothing: not listed) and in which list (true: printed), for
// a screen that keeps its offer in memory and leaves the catalogue as it is; without it, the
// offered columns, in the list their printed bit says.
using TOffreColonne = std::function<std::optional<bool>(const std::string& identifiant, bool offerte, bool imprimee)>;
void RemplirSelectionColonnes(controls::TOrzSelection& selection, colonnes::TypeGenreListe genre,
                              const TOffreColonne& offre = {});
// The events of the selector's buttons: `inferieur` the element now lower in the printed list,
// `superieur` the one now above it.
void DescendreColonneImprimee(controls::TOrzSelection& selection, uint32_t inferieur, uint32_t superieur);
void MonterColonneImprimee(controls::TOrzSelection& selection, uint32_t inferieur, uint32_t superieur);
// False (nothing changed, the message shown) when the printed list is empty; the selector is
// refilled in both cases.
bool AppliquerColonnesImprimees(controls::TOrzSelection& selection, colonnes::TypeGenreListe genre);
bool AppliquerColonnesImprimeesListe(controls::TOrzSelection& selection, controls::TOrzSortedStringList& choix,
                                     colonnes::TypeGenreListe genre);

// The selector of a report screen's print panel over the catalogue's print kind `genre`: two columns
// per list (short and long captions, 45 and 205 pixels, 45 and 203 on the printed side), a column
// that may not leave the printed list (`PeutPasser` false) written in red there; `DessinerCellule`
// may draw a column's cell itself (true when it did). The panel's events move and apply the lists;
// `ApresChangement` runs after each application.
struct SelecteurColonnes {
  colonnes::TypeGenreListe Genre = 0;
  std::function<bool(uint32_t element)> PeutPasser;
  std::function<bool(controls::TOrzStringList* liste, const std::string& identifiant, const platform::TRect& r)>
      DessinerCellule;
  std::function<void()> ApresChangement;
};
// The kind's columns not placed yet take the places after the others, then the lists are filled.
void RemplirSelecteurColonnes(controls::TOrzSelection& s, colonnes::TypeGenreListe genre);
bool AppliquerSelecteurColonnes(controls::TOrzSelection& s, colonnes::TypeGenreListe genre);
void PreparerListesSelecteur(controls::TOrzSelection& s, const SelecteurColonnes& selecteur);
void PreparerSelecteurColonnes(TQRVCLImprimante& panneau, const SelecteurColonnes& selecteur);

// The column chooser of a list report over the catalogue's print kind `Genre`: one chooser column
// per record of the kind in print order, named by its identifier, at its print width, held when
// the offer says so and shown when printed; the sort cursors (one per criterion) stand on the
// columns whose number (`Indice`) is the print's criterion of their level, labelled by the texts
// of `ClesTris`. Titles are bold: the long caption when it fits the title less 8 pixels, else the
// short one, unless the screen draws the title itself. A cursor dropped on another column gives
// the new criterion of its level (`SurTri`, level from 1, the column's number); moving or sizing
// a column writes every chooser column's position and width back into its catalogue record.
struct ChoixColonnes {
  colonnes::TypeGenreListe Genre = 0;
  TOffreColonne Offre;  // as the selector's; nothing: the catalogue's bits
  std::function<uint8_t(const std::string& identifiant)> Indice;
  std::vector<uint8_t> Criteres;
  std::vector<const char*> ClesTris;
  std::function<bool(controls::TOrzStringList* liste, const std::string& identifiant, const platform::TRect& r)>
      DessinerTitre;
  std::function<void(int niveau, uint8_t critere)> SurTri;
  // After the user moved a column in the chooser (the selector follows the new order).
  std::function<void()> ApresDeplacement;
};
// A chooser's column title drawn as a named picture in the title's centred square; always true, so
// that a `DessinerTitre` can answer with it.
bool DessinerImageTitre(controls::TOrzStringList* liste, const platform::TRect& r, const char* image);
// The chooser's columns and cursors built from the catalogue (the window's creation).
void DefinirColonnesChoix(TQRVCLListeParametrable& choix, const ChoixColonnes& c);
// Every chooser column's position and width into its catalogue record.
void EnregistrerColonnesChoix(const TQRVCLListeParametrable& choix, colonnes::TypeGenreListe genre);
// The criteria of the levels that changed, from the columns under their cursors.
void TrierColonnesChoix(const TQRVCLListeParametrable& choix, controls::TypeTrisChanges changes, const ChoixColonnes& c);
// The chooser's events bound to the three above.
void PreparerChoixColonnes(TQRVCLListeParametrable& choix, const ChoixColonnes& c);

}  // namespace velcor::listes
