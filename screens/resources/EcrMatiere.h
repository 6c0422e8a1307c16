#pragma once
// The subject list, the list mode of the subjects page: one row per subject that is visible and in
// the extraction, under a title bar (selected rows, the column preferences button, "Matières :
// shown / all" and the eye of the list reduction), with the twelve subject columns of the catalogue
// in the catalogue's order, widths and flags, and a creation row above the rows. Every cell that can
// change is changed in place through the list logic (ListeMatieres.h); the visibility cell is the
// user's own and stays editable in consultation.
//
// The data area's sets of the subjects hold subject record numbers; the current element is the
// first displayed subject, whose record the creation buffer copies.

#include <QEvent>
#include <QLabel>
#include <QRect>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzSortedStringList.h"
#include "foundation/EnsembleCardinaux.h"
#include "platform/ui/Geometrie.h"

namespace velcor::ecrans {

class TFicheListeMatieres : public QWidget {
 public:
  explicit TFicheListeMatieres(QWidget* parent);
  ~TFicheListeMatieres() override;

  QWidget* PanelTitreMatieres;
  QLabel* TitreSelectionListeMatieres;
  QToolButton* SButtonEditerColonnesMatieres;
  QLabel* LabelTitreMatieres;
  QLabel* ImageOeil;
  controls::TOrzSortedStringList* ListeMatieres;

  // The slot's routines.
  void DefinirColonnesMatieres();
  void AppliquerCatalogueMatieres(bool triSeul);
  void DimensionnerListeMatieres();
  std::vector<uint32_t> CollecterSelectionMatieres() const;
  void RestaurerSelectionMatieres(const std::vector<uint32_t>& matieres);
  void RafraichirListeMatieres(bool avecChangementSelection);
  void AfficherTitreListeMatieres();
  // Whether the creation row asks for the code after the name.
  bool CreationAvecCodeMatiere() const;
  // The text of a data cell (display column from 0, grid row), empty for a picture column.
  std::string TexteCelluleMatiere(int col, int row) const;
  // Runs the activation of a column on a grid row, as a click or the creation chain does.
  bool ActiverColonneMatiere(const std::string& identifiant, int row);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void ApresSelectionMatieres();
  void GarderLargeurColonne(int numero);
  void GarderOrdreColonnes();
  void TrierSelonCurseur();
  platform::TRect CelluleEcran(int col, int row) const;
  bool remplissage_ = false;
  bool appliquant_ = false;
  bool placementCurseur_ = false;
};

// The open list, nil when closed.
TFicheListeMatieres* ListeMatieresOuverte();
// The subjects' creator: a list left from a previous opening freed, the list made in the host
// panel and its slot copied into the subjects' entry.
void OuvrirListeMatieres(QWidget* parent);
// Select all (the menu command while the subjects are shown).
void SelectionnerToutesMatieres();
// The deletion of the selected subjects (the list's deletion and the main delete command).
bool SupprimerMatieresSelectionnees();
// The subjects selected in the list (record numbers).
std::vector<uint32_t> MatieresSelectionnees();

// How the subjects' pop-up selection is presented: its title and close-button keys, the widths of
// its code column "1" and name column "2", and whether several subjects may be chosen.
struct PresentationChoixMatiere {
  const char* CleTitre = "SupConstMati\xE8res2";
  const char* CleFermer = "SupConstFermer";
  int LargeurCode = 200;
  int LargeurNom = 310;
  bool Plusieurs = false;
};
// Shows the program's pop-up selection prepared for subjects beside a screen rectangle: the
// subjects under their headings, heading rows yellow with the heading in the name column, grid
// lines. Answers the modal result (controls::mrOk when confirmed) and, then, the chosen subjects'
// record numbers (the current row when none is selected), headings left out.
int MontrerChoixMatiere(const PresentationChoixMatiere& presentation, const QRect& rectangle,
                        std::vector<uint32_t>& choisies);
// The subjects' pop-up of the other screens: with `plusieurs`, the rank in the subjects' name index
// of each chosen subject is added to `rangs`; with one, the subject table is left on the chosen
// subject. Answers the modal result (controls::mrOk when confirmed).
int ChoisirMatiere(bool plusieurs, EnsembleCardinaux& rangs, const QRect& rectangle);

}  // namespace velcor::ecrans
