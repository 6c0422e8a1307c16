#pragma once
// The group-room screen: a display mode of the rooms page (mode 10), beside the room list. For the
// one room group selected in the list: its rooms (placeholders first for the rooms still needed),
// the rooms wholly or partly free for it, the buttons and drags that move rooms in and out (each
// move applied to the base at once), and "Repartir les cours", which gives the group's placed
// courses real rooms. What it computes is TGroupeSalles (SupGener.h); this form shows and forwards.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <string>

#include "screens/resources/SupGener.h"
#include "shell/ModesAffichage.h"

namespace velcor::controls {
class TOrzStringList;
}  // namespace velcor::controls

namespace velcor::ecrans {

// The floating marker of a drag: the room's name on one line, navy, green over a list that takes it.
class TObjetFantome : public QLabel {
 public:
  explicit TObjetFantome(QWidget* parent);
  void Colorer(bool accepte);
};

class TFicheGeneration : public QWidget {
 public:
  explicit TFicheGeneration(QWidget* parent = nullptr);
  ~TFicheGeneration() override;

  TGroupeSalles Groupe;

  QWidget* PanelGenererSalle;
  QLabel* PanelNomGroupe;
  QLabel* PanelProtection;
  QLabel* ImageProtection;
  QWidget* PanelSallesDuGroupe;
  QWidget* PanelTitreListeSallesDuGroupe;
  QLabel* LabelTitreListeSallesDuGroupe;
  QLabel* LabelNombreSallesDuGroupe;
  QLabel* LabelNombreSallesNecessaires;
  controls::TOrzStringList* ListeSallesDuGroupe;
  QWidget* PanelTitreDispo;
  QCheckBox* CheckBoxSallesExtraites;
  QWidget* PanelSallesTotales;
  QLabel* LabelLibreTotal;
  QLabel* LabelNombreSallesTotales;
  controls::TOrzStringList* ListeSallesTotales;
  QWidget* PanelSallesPartielles;
  QLabel* LabelLibrePartiel;
  QLabel* LabelNombreSallesPartielles;
  controls::TOrzStringList* ListeSallesPartielles;
  QPushButton* BtnAjouterSalleTotale;
  QPushButton* BtnAjouterSallePartielle;
  QPushButton* BtnSupprimerSalleTotale;
  QPushButton* BtnGenerer;
  QWidget* LabelMessageAucuneSelection;
  QLabel* LabelMessageAucuneSelection2;
  TObjetFantome* Marqueur;

  // The screen for the room group selected alone in the room list, or the message.
  void RafraichirGroupeSalles();
  void OuvrirGroupeSalles();
  void FermerGroupeSalles();
  void RemplirListesGroupe(uint32_t salle, bool versGroupe);
  void ActualiserBoutonsGroupe();
  void AfficherNombresGroupe();

  // The buttons and the double clicks.
  void BtnAjouterClick(controls::TOrzStringList* source);
  void BtnSupprimerSalleTotaleClick();
  void BtnGenererClick();
  void CheckBoxSallesExtraitesClick();
  // A drag from a list: over a list (or elsewhere when `cible` is nil), then dropped.
  void FaireSurDragOver(controls::TOrzStringList* source, QWidget* cible, QPoint pointDansFiche);
  void FaireSurOnEndDrag(controls::TOrzStringList* source, QWidget* cible);
  void AFaireSurSelection(controls::TOrzStringList* liste);

  // The room of a data row (from 1) of a list; 0 for an empty position.
  uint32_t SalleDeLigne(const controls::TOrzStringList* liste, int32_t ligne) const;
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  controls::TOrzStringList* CreerListe(QWidget* parent, const char* nom);
  void DefinirColonnes(controls::TOrzStringList* liste, bool groupe, int largeurNom);
  void AppliquerEtRafraichir();
  void DisposerColonnesGroupe();
  bool AccesLimiteGroupe() const;
  controls::TOrzStringList* ListeSous(QWidget* cible) const;

  bool rafraichissement_ = false;
  controls::TOrzStringList* sourceGlisser_ = nullptr;
  QPoint pointPresse_;
  bool glissement_ = false;
  bool activation_ = false;
};

// The screen shown, nil otherwise.
TFicheGeneration* FicheGeneration();
void DimensionnerGroupeSalles();
shell::TModeAffichage ModeGroupeSalles();
// Gives the rooms page its group-room mode, and takes it back.
void InstallerGroupeSalles();
void RetirerGroupeSalles();

}  // namespace velcor::ecrans
