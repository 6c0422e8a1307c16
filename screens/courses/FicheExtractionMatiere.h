#pragma once
// `TFicheExtractionMatiere`: the modal window that extracts subjects by family, sub-families and
// colours. It shows and forwards; what it shows and does is `TExtractionMatiere`.

#include <QImage>
#include <functional>
#include <memory>

#include "controls/FicheModale.h"
#include "foundation/Crochet.h"
#include "screens/courses/ExtractionMatiere.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace velcor::controls {
class TOrzDrawList;
class TOrzPanel;
class TOrzSpeedButton;
}  // namespace velcor::controls

namespace velcor::ecrans {

// What the window needs of the screens around it, each optional: the course sheet hidden while it
// shows, the description of the extraction criteria emptied when it shows and hides (the grid's),
// the pop-up selection hidden when it closes, and the current list's check that may hold it open
// (true: the window stays).
struct ServicesExtractionMatieresType {
  TCrochet<void()> CacherFicheCours{"ServicesExtractionMatieres.CacherFicheCours", "screens/courses", SansEffet};
  TCrochet<void()> ViderDescriptionCriteres{"ServicesExtractionMatieres.ViderDescriptionCriteres", "screens/courses", SansEffet};
  TCrochet<void()> CacherSelectionPopup{"ServicesExtractionMatieres.CacherSelectionPopup", "shell/FicheSelection", SansEffet};
  TCrochet<bool()> ListeCouranteRetientFermeture{"ServicesExtractionMatieres.ListeCouranteRetientFermeture", "screens/resources", false};
};
extern ServicesExtractionMatieresType ServicesExtractionMatieres;

// What every extraction window does when asked to close: hides the pop-up selection, then asks the
// current list whether it holds the window open (true: the window stays).
bool FermetureExtractionRetenue();

class TFicheExtractionMatiere : public controls::TFicheModale {
 public:
  // `pageDonnees`: the current data page of the main window (2 makes the sub-family list taller, 5
  // leaves the family out).
  explicit TFicheExtractionMatiere(QWidget* parent = nullptr, int pageDonnees = 0);
  ~TFicheExtractionMatiere() override;

  controls::TOrzPanel* PanelExtractionMatiere = nullptr;
  controls::TOrzSpeedButton* BtnExtraire = nullptr;
  controls::TOrzSpeedButton* BtnAjouter = nullptr;
  controls::TOrzSpeedButton* BtnEnlever = nullptr;
  controls::TOrzSpeedButton* BtnAnnuler = nullptr;
  controls::TOrzPanel* PanelFenetreFamille = nullptr;
  QLabel* LabelTitreListeFamille = nullptr;
  QComboBox* ComboBoxFamille = nullptr;
  QLabel* LabelTitreRubriques = nullptr;
  controls::TOrzDrawList* ListeSousFamille = nullptr;
  QCheckBox* BtnDepuisListeMatieres = nullptr;
  controls::TOrzPanel* PanelCouleurs = nullptr;
  QLabel* LabelCouleurs = nullptr;
  controls::TOrzDrawList* ListeCouleurs = nullptr;

  // Refreshes the list the main window shows, after an extraction (the shell sets it).
  std::function<void()> RafraichirListeCourante;

  TExtractionMatiere& Logique() { return *logique_; }
  // FormShow: the course sheet hidden, the shared criteria's family filter and minimums of teachers
  // and classes cleared, the weighting table on the neutral weighting, the criteria description
  // emptied, the choices cleared, the family box and the sub-family rows made.
  void Preparer();
  // FormCloseQuery: the pop-up selection hidden; the window closes unless the current list holds it.
  void done(int resultat) override;
  // The three extraction buttons (their Tag is the mode).
  void BtnExtraireClick(uint8_t tag);

 protected:
  void showEvent(QShowEvent* e) override;
  // FormHide: the criteria description emptied again, no extraction window open.
  void hideEvent(QHideEvent* e) override;

 private:
  void RafraichirSousFamilles();
  std::unique_ptr<TExtractionMatiere> logique_;
  QImage coche_;
};

// Opens the window modally from the main menu, with every extraction button, the limit cleared.
void OuvrirExtractionMatieres(QWidget* parent = nullptr, int pageDonnees = 0);

}  // namespace velcor::ecrans
