#pragma once
// The student parts list, mode 3 of the students page: the classes, TD parts and options of the
// selected students, in black those that every selected student has, in grey those that only some
// have; parts of classes none of them is in come last, under a heading of their own. Its creation
// row opens the membership check-box list for the selected students.
//
// Rows are sorted by four keys (class name, class of a part outside the students' classes,
// partition name, part name; 38 letters "z" sort after every name: the options' partition and the
// heading of the parts outside), then headings first, then by resource.

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"

namespace velcor::ecrans {

struct LignePartiesEleves {
  std::string Cles[4];
  int32_t Nombre = 0;
  uint32_t Ressource = 0;  // none on the heading of the parts outside
  bool Option = false;
  bool Entete = false;
  uint32_t ClasseDeLaPartie = 0;
};

// The rows for the students.
std::vector<LignePartiesEleves> ConstruireLignesPartiesEleves(const std::vector<uint32_t>& eleves);

class TFicheAffLstParties : public QWidget {
 public:
  TFicheAffLstParties();
  QWidget* PanelPartie;
  QLabel* LabelCommentaire;
  QWidget* PanelListePartie;
  controls::TOrzStringList* ListePartie;
  QLabel* PanelDiplomeEleve;
  std::vector<LignePartiesEleves> Lignes;
  int32_t NombreEleves = 0;

  void Rafraichir();
  void Disposer();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
};

inline TFicheAffLstParties* FicheAffLstParties = nullptr;

// The four routines of the mode.
void AfficherPartiesEleves(QWidget* hote);
void MasquerPartiesEleves();
void RafraichirPartiesEleves();
void DimensionnerPartiesEleves();

}  // namespace velcor::ecrans
