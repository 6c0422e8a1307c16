#pragma once
// The incompatibilities between subjects, a display mode of the subjects page beside the subject
// list: for each displayed subject A in name order, one row per subject B that may not share a day
// with it. A subject's incompatibility with itself counts only while it has no maximum per day; with
// one, its row is struck out and grey. The creation row adds, for every subject chosen in a pop-up
// and every selected subject, the pair both ways; deleting a row deletes both directions after one
// confirmation. Adding and deleting need the right to modify subjects, not only the modification
// mode.
//
// The rows and the changes are plain functions a test drives; `TFicheAffichageContraintesMatiere`
// shows them.

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"

namespace velcor::ecrans {

struct LigneContrainteMatiere {
  int32_t Rang = 0;      // rank of A in the subjects' name index
  uint32_t A = 0;        // the displayed subject
  uint32_t B = 0;        // the subject incompatible with it
  uint32_t Relation = 0;  // the incompatibility record
};

// The rows for the displayed subjects (record numbers): by A in name order, then in the order of
// B's record numbers.
std::vector<LigneContrainteMatiere> ConstruireLignesContraintes(const std::vector<uint32_t>& matieres);
// A self-incompatibility that the subject's maximum per day makes ignored.
bool ContrainteIgnoree(const LigneContrainteMatiere& ligne);
// The title: with one displayed subject, the count of rows.
std::string TitreContraintesMatiere(int32_t selectionnees, int32_t lignes);
// Whether the user may add and delete incompatibilities.
bool ContraintesMatieresModifiables();
// Every chosen subject C with every selected subject S: (S, C) both ways. True when something was
// asked; nothing without the right.
bool AjouterIncompatibilites(const std::vector<uint32_t>& selectionnees, const std::vector<uint32_t>& choisies);
// Deletes the row's record and, between two subjects, the reverse one, after a confirmation that
// speaks of one constraint or of several. True when the user said Yes.
bool SupprimerContrainteAvecConfirmation(const LigneContrainteMatiere& ligne);

class TFicheAffichageContraintesMatiere : public QWidget {
 public:
  explicit TFicheAffichageContraintesMatiere(QWidget* parent = nullptr);

  QWidget* PanelAffichageContraintesMatiere;
  QLabel* LabelMessageAucuneSelection;
  QWidget* PanelFenetreContraintesMatiere;
  QLabel* TitreListeContraintesMatiere;
  controls::TOrzStringList* ListeContraintesMatiere;
  std::vector<LigneContrainteMatiere> Lignes;

  void Rafraichir();
  void Disposer();
  // The activation of column "1" from the creation row: the pop-up of subjects, then the pairs.
  bool AjouterDepuisCreation();
  void SupprimerLigneSelectionnee();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
};

// The four routines of mode 2 of the subjects page.
void AfficherContraintesMatiere(QWidget* parent, int32_t parametre);
void MasquerContraintesMatiere();
void RafraichirContraintesMatiere();
void DimensionnerContraintesMatiere();
TFicheAffichageContraintesMatiere* FicheContraintesMatiere();

}  // namespace velcor::ecrans
