#pragma once
// The supervision of the published pages: per kind (teachers, diplomas, rooms, one tab each
// sharing one panel) the timetables published in the publication folder, those the base's
// changes made stale in red; a filter (stale, up to date) and two sort levels; the regeneration
// of every stale timetable or of the selection, the deletion of the selection, and the kind's
// page in the browser. Regeneration and deletion change the base's follow-up and delete files:
// they are refused in consultation.
//
// The list's rows are the records of `TableParametresPublies` in the order of its second index:
// the shown records (`Affiche` 1) first, by `Cle1` then `Cle2`, each key taken from the sorted
// column by its own name ("Infos" newest first, "Nom" the label order, "DateD", "DateF" the
// period's first and last working days; 0 for any other).

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "publication/web/GestionnaireHTML.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace velcor::controls {
class TOrzSortedStringList;
class TOrzPanel;
class TFicheImpressionPatienter;
}  // namespace velcor::controls

namespace velcor::publication {

// Opens a page in the browser (a file URL); replaceable by tests. False when nothing opened.
extern std::function<bool(const std::string& url)> LanceurNavigateur;

// The sort key of a record by the name of the sorted column.
double CleTriEmploiPublie(const TypeEmploiPublie& e, int32_t rangIndex1, const std::string& colonne);
// The cell text of a record's column ("Infos", "Nom", "DateD", "DateF").
std::string TexteColonneEmploiPublie(const TypeEmploiPublie& e, const std::string& colonne);

class TFicheHTML : public QDialog {
 public:
  TFicheHTML(QWidget* parent, const TNomFichierCompletHTML& racine);
  ~TFicheHTML() override;

  void FormShow();
  void PageControlChange();
  void ActualiserListe();
  void ActualiserRecapitulatif();
  void DefinirColonnes();
  void ListeSurTrierColonnes();
  void ListeSurSelection();
  void MemoriserSelection();
  void RestaurerSelection();
  void CheckBoxModifiesClick();
  void CheckBoxAjourClick();
  void BtnVisualiserClick();
  void BtnButtonToutRegenererClick();
  void RegenererModifies(uint8_t genre, controls::TFicheImpressionPatienter& attente);
  void BtnGenererSelection2Click();
  void BtnSupprimerSelectionClick();
  void SupprimerSelection();
  void SelectionnerTout();
  // The record shown at data row n (from 1); nullptr outside.
  const TypeEmploiPublie* EmploiDeLigne(int ligne) const;
  int32_t NombreAffiches() const { return affiches_; }

  QTabWidget* PageControl;
  QWidget* OngletEnseignants;
  QWidget* OngletDiplomes;
  QWidget* OngletSalles;
  QWidget* PanelRessource;
  controls::TOrzSortedStringList* Liste;
  QCheckBox* CheckBoxModifies;
  QCheckBox* CheckBoxAjour;
  QLabel* TitreSelectionListe;
  QLabel* Panel3;
  QPushButton* BtnGenererSelection;
  QPushButton* BtnSupprimerSelection;
  QPushButton* BtnVisualiser;
  QLabel* Panel4;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label5;
  QLabel* LabelEnseigantModifies;
  QLabel* LabelClasseModifies;
  QLabel* LabelSalleModifies;
  QPushButton* BtnButtonToutRegenerer;
  QPushButton* Fermer;

  uint8_t GenreAffiche = 1;
  int32_t Modifies[3] = {0, 0, 0};  // teachers, diplomas, rooms
  const TNomFichierCompletHTML& NomFichierRacine;

 protected:
  // The first show runs FormShow.
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  bool Modification() const;
  // Runs a regeneration of `nombre` timetables under the printing wait window and its gauge.
  void RegenererSousAttente(uint32_t nombre, const std::function<void(controls::TFicheImpressionPatienter&)>& routine);
  void ClasserIndex2();
  void Terminer();
  std::vector<int32_t> index2_;        // records by rank in the second index
  std::vector<int32_t> selectionGardee_;  // record numbers, sorted
  int32_t affiches_ = 0;
  bool montree_ = false;
};

// The program's publication commands: after the root check, the timetable print screen in web mode
// on the current kind (teachers, diplomas, rooms), then the supervision when it published.
bool PublierPagesWeb();
// Opens the supervision on the base's root page, modally.
void GererPagesWeb();

}  // namespace velcor::publication
