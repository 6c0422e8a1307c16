#pragma once
// The occupancy screen of the teachers, the classes or the rooms: a display mode of their pages that
// shows, beside the identification list (code, name, total), one column per week of the period with
// the week's rate, hour volume or room-group peak, under a ruler of the months. The two lists and a
// common scroll bar always show the same top row. While it is shown it is the kind's list in the data
// area (its slot: define the columns, lay out, refresh, hide). Every refresh recomputes everything,
// under the interruptible wait window; an interruption takes the page back to its list.
//
// The computation itself is `TauxOccupation`; the parameter window and the room page are
// `EcrParametresTauxOccupation` and `EcrParametresListeSalles`.

#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Domaine.h"
#include "screens/resources/TauxOccupation.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

class TFicheListeSallesTauxOccupation : public QWidget {
 public:
  explicit TFicheListeSallesTauxOccupation(GenreOccupation genre);
  ~TFicheListeSallesTauxOccupation() override;

  GenreOccupation Genre;
  QWidget* PanelFenetreSallesTauxOccupation;
  QWidget* PanelListeSallesTauxOccupation;
  QTableView* ListeSallesTauxOccupation2;  // code, name, total
  QTableView* ListeSallesTauxOccupation;   // the weeks
  QScrollBar* Scrollbar;                     // the common vertical scroll bar
  QWidget* PanelCacheTri;
  QWidget* PanelCacheTri2;
  QWidget* PanelBordureBlanche;
  QWidget* PanelTitreSallesTauxOccupation;
  QLabel* TitreSelectionListeSallesTauxOccupation;
  QToolButton* SButtonEditerColonnesSallesTauxOccupation;
  QWidget* TitreListeSallesTauxOccupation;
  QLabel* LabelTitreSallesTauxOccupation;
  QLabel* ImageOeil;
  QWidget* ImageComposantesClasses;
  QToolButton* BouttonDeployerComposantes;
  QWidget* PanelTitreTauxOccupation;
  QLabel* LabelTitreTauxOccupation;
  QWidget* PanelBtnParam;
  QToolButton* BtnParam;
  QWidget* PanelMois;

  TTableAffichageOccupation Table;
  TypeDomaineHebdomadaire Periode;
  int32_t LargeurSemaine = 44;
  // The identification list's sorted column: 0 code, 1 name, 2 total.
  int32_t ColonneTriee = 1;

  // Computes under the wait window (directly while the extraction runs); false when interrupted.
  bool CalculerOccupation();
  void DefinirColonnesOccupation();
  void DimensionnerOccupation();
  void Remplir();
  std::string TitreOccupation() const;
  std::string TitreTauxOccupation() const;
  // The resource of a row of the lists (0 outside).
  uint32_t RessourceDeLigne(int32_t ligne) const;
  void BtnParamClick();
  void SButtonEditerColonnesSallesTauxOccupationClick();
  void TrierSelonColonne(int32_t colonne);
  // The month ruler's painting, shifted by the week list's horizontal scroll.
  void PeindreMois(QPainter& p);
  // The hint over a week cell.
  std::string BulleSemaine(int32_t ligne, int32_t colonne) const;

 private:
  void SynchroniserSelection(QTableView* depuis, QTableView* vers);
  bool synchronisation_ = false;
};

// The screen shown, or nullptr.
TFicheListeSallesTauxOccupation* FicheTauxOccupation();
// The opener (the kind's list creator while the mode shows), the refresh and the hide routine.
void OuvrirOccupation(QWidget* hote, GenreOccupation genre);
void RafraichirOccupation(bool drapeau);
void MasquerOccupation();
// The extraction of the resources occupied over 100 % in some week ("Extraire les ressources
// occupées à plus de 100 %"): every resource of the kind enters, the occupancy is computed, and the
// extraction of the kind becomes exactly the over-occupied ones.
void ExtraireRessourcesSurOccupees();
bool OccupationAffichee();

// The picture and hint of a class list's components button after the show-components state of the
// classes ("FLEHAUTDEPLOIEMENT" while they are shown, "FLEBASDEPLOIEMENT" otherwise).
void AfficherBoutonDeploiement(QToolButton* bouton);

// The display mode of a page (rooms, diplomas, teachers); `retour` shows the page's list again after
// an interrupted computation.
shell::TModeAffichage ModeOccupation(GenreOccupation genre, std::function<void()> retour);

// The program's wiring: the modes of the rooms' and diplomas' pages, the sort by occupancy.
void InstallerOccupation();
void RetirerOccupation();

}  // namespace velcor::ecrans
