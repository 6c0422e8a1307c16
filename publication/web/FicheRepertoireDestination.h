#pragma once
// The destination of the publication: the root folder and root page, and the follow-up of the
// base's changes. A new root page is chosen through the save dialog: in the same folder the root
// page is renamed; into a folder without a publication the publication is copied after a
// question; a folder that already holds one is taken as it is. Only an administrator of the
// server profile outside consultation changes them.

#include <QDialog>
#include <functional>
#include <string>

#include "publication/web/NomFichierComplet.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velcor::publication {

class TFicheRepertoireDestination : public QDialog {
 public:
  TFicheRepertoireDestination(QWidget* parent, TNomFichierCompletHTML& racine);

  void FormShow();
  void MettreAJourAffichage();
  void CheckBoxSuiviModificationClick();
  void BtnModifierClick();

  QLabel* LabelInfo1;
  QLabel* LabelInfo2;
  QLabel* LabelInfo3;
  QLabel* LabelRacine;
  QLineEdit* EditPath;
  QPushButton* BtnModifier;
  QCheckBox* CheckBoxSuiviModification;
  QPushButton* ButtonFermer;
  TNomFichierCompletHTML& NomFichierRacine;

  // The save dialog (name proposed and chosen, filter, default extension, initial folder,
  // title, OK caption); true when a file was chosen. Replaceable by tests.
  std::function<bool(std::string& nom, const std::string& filtre, const std::string& extension,
                     const std::string& dossier, const std::string& titre, const std::string& ok)>
      DemanderFichier;

 protected:
  // The first show runs FormShow.
  void showEvent(QShowEvent* e) override;

 private:
  bool montree_ = false;
};

// Opens the destination screen on the base's root page, modally, after the root check.
void OuvrirRepertoireDestination();

}  // namespace velcor::publication
