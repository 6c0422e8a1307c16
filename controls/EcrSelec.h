#pragma once
// `TFicheSelection`: the pop-up selection list, one for the whole run. It pops up beside a cell or a
// field when the user must choose a subject, teachers, groups, classes, parts, options or rooms, or
// one of the caller's own rows (kind 0). The use is always: `Preparer` for a kind and a context, then
// the caller sets the caption, the cancel button's caption, the columns and the list's options, then
// `Afficher` beside the cell's screen rectangle shows it modally and answers its modal result (1 when
// the user validated). The candidates, their rubrics and filters are `TableSelection`'s; this form
// lays them out, places itself inside the main window and runs the user's clicks.
//
// Losing the focus closes it (Cancel unless a result was set) and remembers whether Ctrl was held, so
// that the next `Reafficher` shows it again.

#include <QDialog>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "controls/TableSelection.h"
#include "foundation/Crochet.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace velcor::controls {

struct ServicesFicheSelectionType {
  // The main window's frame on the screen, which the pop-up stays inside.
  TCrochet<QRect()> RectanglePrincipal{"ServicesFicheSelection.RectanglePrincipal", "shell/FicheSelection",
                                       Repli([] { return QRect(0, 0, 1024, 768); })};
  // The editor of a reference list (1 typologies, 2 weightings, 3 civilities, 4 the teacher statuses
  // in the list preferences, 7 the sites: the establishment settings on their sites page with a new
  // site), shown modally from the pop-up's "Nouveau" panel; true when it was shown. Unset, the
  // panel is not offered.
  TCrochet<bool(int32_t liste)> EditerListeReference{"ServicesFicheSelection.EditerListeReference",
                                                     "screens/resources/ParametresListes", false};
};
extern ServicesFicheSelectionType ServicesFicheSelection;

class TFicheSelection : public QDialog {
 public:
  explicit TFicheSelection(QWidget* parent = nullptr);
  ~TFicheSelection() override;

  QWidget* PanelCheckBox;
  QCheckBox* CheckBoxExtrait;
  QRadioButton* BtnTotalementLibre;
  QRadioButton* BtnPartiellementLibre;
  QLabel* LabelUniquement;
  QCheckBox* CheckBoxCursus;
  QCheckBox* CheckBoxCapacite;
  QCheckBox* CheckBoxSiteCompatible;
  QCheckBox* CheckBoxIntervenant;
  QCheckBox* CheckBoxNonIntervenant;
  QCheckBox* CheckBoxProfDeLaMatiere;
  QCheckBox* CheckBoxTypeAdequat;
  QWidget* PanelSeparateur;
  QWidget* PanelSeparateur2;
  QWidget* PanelTri;
  QLabel* ImageMenu;
  QLabel* LabelMenu;
  QLabel* PanelNouveau;
  TOrzStringList* ListeSelection;
  QWidget* PanelBoutons;
  QPushButton* BoutonAnnuler;
  QPushButton* BoutonValider;
  QMenu* PopUpTri;
  QMenu* PopupOccupation;

  // The callbacks of one display.
  std::function<int32_t(const std::string& texte)> Recherche;
  std::function<bool()> Validation;
  bool ForcerLargeur = false;
  bool ConsultationSeule = false;
  // Raised when the selection changes; cleared by each preparation.
  std::function<void()> SurChangementSelection;
  int32_t HauteurMinimale = 0;
  bool NouveauAffiche = false;
  bool InclureAucun = false;
  bool ModeDisponibilite = false;
  bool ContexteCours = false;
  TypeGenreSelection Genre = 0;
  int32_t ActionNouveau = 0;
  // The "Nouveau" panel was clicked: the pop-up closed so that its caller opens the editor and shows
  // the pop-up again.
  bool NouveauDemande = false;
  int32_t NombreLignesFixes = 0;
  int ModalResult = 0;

  void Preparer(TypeGenreSelection genre, bool inclureAucun, bool nouveauAffiche, bool modeDisponibilite,
                int32_t lignesFixes, bool contexteCours);
  int Afficher(const QRect& rectangle, int32_t lignes, std::function<bool()> validation,
               std::function<int32_t(const std::string&)> recherche, bool sansVerificationVide,
               bool permettreEnConsultation, bool consultationSeule);
  void Reafficher(int32_t lignes, int mode);
  void OuvrirRubriqueUnique();
  // Lays out the filter area for the kind's configuration, then sizes the window.
  void DisposerFiltres();
  void CalculTailleFenetre(bool placement);

  // A name column for the kind: the rubric captions on headers, the subject's or resource's name on
  // candidates, grey when not drawn selectable.
  void DefinirColonneNom(int largeur);

  // Handlers.
  void FiltreClique(QWidget* controle);
  void ChoisirTri(int32_t tag);
  void ListeClic();
  void BoutonValiderClick();
  void BoutonAnnulerClick();
  void Desactiver(bool ctrl);
  void ToucheVerticale();
  bool CtrlALaPerteDeFocus() const { return ctrlPerte_; }
  // The sort label's text for the kind's configuration.
  std::string TexteTri() const;
  // The candidate rows the user chose: the selected rows, or the current row when none is selected
  // (rows of the candidate table, headings included: the caller keeps what it can take).
  std::vector<const TypeElementSelection*> LignesChoisies() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Rafraichir(int32_t lignes);
  void PreparerMemesArguments();
  bool LignesChoisiesSelectionnables() const;
  void MenuTri();
  TPreparationSelection preparation_;
  TypeConfigurationSelection configAffichee_;
  bool ctrlPerte_ = false;
  bool disposition_ = false;
  bool enModal_ = false;
  int hauteurFiltres_ = 0;
};

// The one pop-up (created with the selection pop-ups at start-up); nullptr outside.
TFicheSelection* FicheSelection();
void CreerFicheSelection();
void LibererFicheSelection();
// The number of visible candidate rows, the row count callers give to Afficher.
int32_t NombreElementsSelection();
// The caption of a letter rubric header (row n of the list).
std::string LibelleRubrique(int32_t ligne);
// Hides the pop-up when it is shown.
void MasquerFicheSelection();

}  // namespace velcor::controls
