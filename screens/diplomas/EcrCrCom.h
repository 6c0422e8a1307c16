#pragma once
// The window that creates in one go a number of TD parts in a partition of the diploma, or of
// options, with generated codes and names (CreationComposants.h does the work). Its partition list
// may also create and rename partitions. It works with its own partitions context and gives the
// partitions view's back when it closes.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/FicheModale.h"
#include "controls/OrzStringList.h"
#include "screens/diplomas/CreationComposants.h"
#include "screens/diplomas/SupAffParties.h"

namespace velcor::ecrans {

// TD mode (true) or options (false), kept from one window to the next while the program runs.
bool& ModeTDCreationComposants();

class TFicheCreationComposant : public controls::TFicheModale {
 public:
  // The diploma (resource record number), the partition selected in the partitions view (0 none)
  // and what tells the view which partition is chosen.
  TFicheCreationComposant(uint32_t classe, uint32_t partitionVue, std::function<void(uint32_t)> marquerPartition,
                          QWidget* parent = nullptr);
  ~TFicheCreationComposant() override;

  QGroupBox* GroupeChoixGenre;
  QRadioButton* RadBtnOption;
  QRadioButton* RadBtnTD;
  QGroupBox* GroupBox1;
  QLabel* LabelCode;
  QLabel* LabelNom;
  QLabel* LabelNombre;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* EditCode;
  QLineEdit* EditNom;
  QLineEdit* EditNombre;
  QCheckBox* CheckBoxHorsEnseignement;
  QLabel* CheckBoxHorsEnseignement2;
  QLabel* CheckBoxHorsEnseignement3;
  QLabel* ImageCroix;
  QWidget* BtnValider;
  QWidget* BtnAnnuler;
  QWidget* Panel1;
  QLabel* Label4;
  controls::TOrzStringList* ListeChoixPartition;

  void FormShow();
  void RadBtnOptionClick();
  void ConfigurerListeChoix();
  void AppliquerChoixPartition();
  void BtnValiderClick();
  uint32_t PartitionChoisie() const { return partitionChoisie_; }
  // What the last creation did.
  const BilanCreationComposants& Bilan() const { return bilan_; }

 private:
  std::string NomDiplome() const;
  std::string CodeDiplome() const;
  std::string NomParDefaut() const;
  void ControlerChamp(QLineEdit* champ, ChampComposants genre);
  void SaisirNomPartition(int row, bool& continuer);

  uint32_t classe_;
  uint32_t partitionVue_;
  uint32_t partitionChoisie_ = 0;
  std::function<void(uint32_t)> marquerPartition_;
  TContexteParties contexte_;
  TContexteParties* contexteAvant_ = nullptr;
  BilanCreationComposants bilan_;
  bool controle_ = false;
};

// Opens the window modally for a diploma; true unless it was cancelled.
bool ExecuterCreationComposants(uint32_t classe, uint32_t partitionVue, std::function<void(uint32_t)> marquerPartition);
// The window's run (a test replaces it to drive the window); unset, the window is shown modally.
inline std::function<int(TFicheCreationComposant&)> ExecuterFicheCreationComposant;

}  // namespace velcor::ecrans
