#pragma once
// `TSrvFicheSelection`: a small form showing one list with Cancel and Validate, sized to its content.
// The owner fills the list (its columns and row events), gives a parser and a validation function,
// and shows the form; Validate hides it when the validation accepts (or is skipped), Cancel and a
// click elsewhere hide it too. The sizes are computed by `DisposerFicheSelection`, a plain function
// of the window metrics, so that a test checks them without a screen.

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <string>

#include "controls/OrzPanel.h"
#include "controls/OrzStringList.h"

namespace velcor::controls {

// The system metrics the sizes depend on, and the screen.
struct MesuresFenetre {
  int HauteurTitre = 0;    // caption bar
  int CadreLargeur = 0;    // dialog frame, each side
  int CadreHauteur = 0;
  int LargeurDefilement = 0;
  int HauteurEcran = 0;
};

// The wanted outer height of the form for `lignes` rows of `hauteurLigne`, its top at `haut`.
int HauteurFicheSelection(int hauteurLigne, int lignes, int hauteurPanneau, int haut, const MesuresFenetre& m);

struct DispositionFicheSelection {
  int Hauteur = 0;  // outer
  int Largeur = 0;
  platform::TRect Liste;    // in client coordinates
  platform::TRect Panneau;  // the buttons panel
  int LargeurAnnuler = 0;   // Validate takes the rest of the panel
};

// The layout for an outer height (raised to 200), the columns' total width and the rows' total height.
DispositionFicheSelection DisposerFicheSelection(int hauteur, int largeurColonnes, int hauteurLignes,
                                                 int hauteurPanneau, const MesuresFenetre& m);

class TSrvFicheSelection : public QDialog {
 public:
  explicit TSrvFicheSelection(QWidget* parent = nullptr);

  TOrzPanel* PanelBoutons;
  QPushButton* BoutonAnnuler;
  QPushButton* BoutonValider;
  TOrzStringList* SrvListeSelection;

  std::function<int(const std::string& texte)> Parseur;
  std::function<bool()> Validation;
  bool SansValidation = false;
  int ModalResult = 0;
  bool CtrlEnfonce = false;  // Ctrl was held when the form lost the focus

  // Sizes the form to its list.
  void CalculTailleFenetre();
  // Outer size as the sizes count it (client plus caption and frames).
  int HauteurExterieure() const;
  int LargeurExterieure() const;

  // The form's handlers.
  void Montrer();
  void BoutonValiderClick();
  void BoutonAnnulerClick();
  void Desactiver(bool ctrl);
  void SrvListeSelectionClick();
  // The list handlers the owner connects.
  void SrvListeSelectionSurModification(TOrzCustomList* sender);
  bool SrvListeSelectionSurRequeteModification(TOrzCustomList* sender, TListCoord cellule);
  int SrvListeSelectionSurParseur(TOrzCustomList* sender, const std::string& texte);

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  MesuresFenetre Mesures() const;
  // Lays the children out for an outer height; the form takes the answered outer size.
  void Disposer(int hauteur);
  bool disposition_ = false;
};

// The program's one small drop-down selection, kept from the start of the client to its end like
// the pop-up selection: created on first call of `CreerFicheSrvSelection`, nil before and after.
void CreerFicheSrvSelection();
void LibererFicheSrvSelection();
TSrvFicheSelection* FicheSrvSelection();

}  // namespace velcor::controls
