#pragma once
// The partitions view of the diplomas page (mode 9 of the diploma host): for the current diploma,
// the list of its partitions (its options partition among them), the TD parts of the selected
// partition and its options, each list with its creation row, its in-place entries (names, codes,
// entered headcounts, the outside-teaching toggle of a TD part) and its deletion, which keeps what
// courses use (SupAffParties.h); the button that opens the automatic creation window (EcrCrCom.h).
// The class list stays on the left of the page while the view shows.
//
// Consultation access, or a missing right, takes away what it forbids: no creation row without the
// right to create TD parts, no deletion without the right to delete them, no entry at all in
// consultation.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/OrzStringList.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "screens/diplomas/SupAffParties.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

class TFicheAffichageParties : public QWidget {
 public:
  TFicheAffichageParties();
  ~TFicheAffichageParties() override;

  QWidget* PanelParties;
  QWidget* TitreGeneralPartitions;
  QLabel* LabelNomDiplome;
  QWidget* PanelFondSuperieur;
  QWidget* PanelFenetrePartition;
  QLabel* TitreListePartition;
  controls::TOrzStringList* ListePartition;
  QWidget* PanelFenetreTD;
  QLabel* TitreListeTD;
  controls::TOrzStringList* ListeTD;
  QPushButton* BtnCreer;
  QWidget* PanelFondInferieur;
  QWidget* PanelFenetreOptions;
  QLabel* TitreListeOptions;
  controls::TOrzStringList* ListeOption;
  QLabel* LabelMessageAucuneSelection;

  TContexteParties Contexte;
  EnsembleCardinaux PartitionsSelectionnees{};
  TypeRessource TamponTD{};
  TypeRessource TamponOptions{};

  // The diploma the view shows (0 none): the current element of the diplomas page, a part's class.
  static uint32_t ClasseCourante();
  void ConfigurerColonnesParties();
  void Rafraichir();
  void AppliquerSelectionPartition();
  void ActualiserTDParties();
  void ActualiserOptionsParties();
  void PanelPartiesPreResize();
  void BtnCreerClick();
  // The deletion of the selected row of a list (partitions, TD parts or options).
  void SupprimerSelection(controls::TOrzStringList* liste);
  // The creation row's end: the part typed in the buffer is made.
  bool TerminerCreationPartie(bool td);
  // The in-place entries: a partition's name (a row of the partitions list, the creation row
  // included), and a part's cell by its role ("code", "nom", "effectif", "he").
  void ActiverPartition(int row, controls::TypeToucheDeValidation& touche, bool& continuer);
  void ActiverPartie(bool td, const std::string& role, int col, int row, controls::TypeToucheDeValidation& touche,
                     bool& continuer);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AjouterColonnesPartie(controls::TOrzStringList* liste, bool td);
  void SelectionPartie(bool td);
  // Type-ahead in a parts list: the first row (1-based) whose name begins with a character not
  // below the typed text's first one, by byte value; the last row when none does.
  int LigneParseurPartie(bool td, const std::string& texte);
  void LargeursColonnes(controls::TOrzStringList* liste);
  void ApresChangementPartie();
  bool applique_ = false;
};

// The view while it shows, nil otherwise.
inline TFicheAffichageParties* FicheAffichageParties = nullptr;

void AfficherParties(QWidget* panel, int32_t element);
void MasquerParties();
void RafraichirParties(bool argument);
void DimensionnerParties();
// The display mode the diploma host shows as its mode 9.
shell::TModeAffichage ModePartitions();
// Gives the diploma host its partitions view, and takes it back.
void InstallerPartitions();
void RetirerPartitions();

}  // namespace velcor::ecrans
