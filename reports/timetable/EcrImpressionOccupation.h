#pragma once
// The occupation-grid print dialog: one week grid per room whose cells carry occupation marks,
// previewed or printed. Every control edits the options of its report (`TRapportOccupation`)
// directly; the settings are one property tree (rooms, print) in set 2 of the grid print settings
// store, read when the dialog is made and written whenever it closes.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "controls/FicheModale.h"
#include "foundation/Domaine.h"
#include "platform/ui/Imprimante.h"
#include "reports/timetable/EcrImpressionEmploi.h"
#include "reports/timetable/ImprimableOccupation.h"
#include "reports/timetable/KvMemo.h"
#include "reports/timetable/VclPrevi.h"

namespace velcor::controls {
class TObjetDomaine;
}

namespace velcor::rapports {

class TFicheImpressionOccupation : public controls::TFicheModale, public TControlesImpressionGrille {
 public:
  // `imprimante` null: the program's printer. The kind of data is not used (rooms only).
  TFicheImpressionOccupation(QWidget* owner, const TypeDomaineHebdomadaire& periode, bool semainesCalendaires,
                             uint8_t genreDonnees, platform::Imprimante* imprimante = nullptr);
  ~TFicheImpressionOccupation() override;

  bool AQuelqueChoseAImprimer() const { return NombresRessources[1][0] != 0; }
  // The rooms the data window has selected (relation entries), counted again and shown.
  void DefinirSelection(const std::vector<int32_t>& entrees);
  std::vector<int32_t> EntreesDuChoix(uint8_t choix) const;
  TRapportOccupation& Rapport() { return *Rapport_; }
  TOptionsImprimableEmploi& OptionsEmploi() { return Rapport_->GetImprimableEmploi().GetOptionsEmploi(); }
  TOptionsImprimable& OptionsImp() { return Rapport_->GetImprimableEmploi().Options(); }

  // Runs the preview (ButtonApercu) or the print (ButtonImprimer) as its click does.
  void ButtonApercuOuImprimerClick(QPushButton* bouton);
  void DefinirNombreCopies(int32_t n);
  void MargeSaisie(int cote);  // 0 left, 1 right, 2 top, 3 bottom
  void ComboBoxNombreGrilleParPageChange();
  void DisposerOngletDisposition();

  // State.
  uint8_t ChoixDonnees = 3;
  int32_t NombresRessources[4][2] = {};
  int32_t NumeroOnglet = 0;
  bool SemainesCalendaires = false;
  int32_t NbGrillesParPage = 1;
  bool SautPageChaqueRessource = false, RepeterMemeGrille = false, MaximiserGrilles = false;
  bool HorairesEnLignes = true;
  uint8_t Tache = 0;
  int32_t NbMaxLignesPied = 0;

  // Controls (the form's names).
  QGroupBox* GroupBoxParSemaine;
  controls::TObjetDomaine* DomaineImp;
  QGroupBox* GroupBoxTitre;
  QCheckBox *CheckBoxTitreNumeroSemaine, *CheckBoxTitreCode, *CheckBoxTitreNom, *CheckBoxTitreLibelleLong,
      *CheckBoxTitreDate, *CheckBoxTitreCapacite;
  QGroupBox* GroupBoxDispoBlocs;
  QRadioButton *RadioButtonGrilleParPeriode, *RadioButtonGrilleParSemaine;
  QLabel* LabelNombreParPage;
  QComboBox* ComboBoxNombreGrilleParPage;
  QCheckBox *CheckBoxSautPageChaqueRessource, *CheckBoxMaximiserGrille, *CheckBoxRepeterMemeGrille;
  QLabel* LabelPiedGrille;
  QLineEdit* EditPiedGrille;
  QPushButton *ButtonImprimer, *ButtonApercu, *ButtonFermer;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int resultat) override;

 private:
  void Construire();
  void TraduireLibelles();
  void LireProprietesStockees();
  void CompterRessources();
  void AfficherNombresRessources();
  void AfficherOptions();
  void AfficherImprimante();
  void MettreAJourApercu();
  void RelireCases();
  void TitreClick(QCheckBox* c);
  void ChoisirGrille(TypeGrilleImprimer grille);
  long double& Marge(int cote);
  void ReinitialiserMarges();

  std::unique_ptr<TRapportOccupation> Rapport_;
  bool fermetureFaite_ = false;
  bool avecSelection_ = false;
  // The choice read from the settings, shown again once the selection is known.
  uint8_t choixStocke_ = 3;
  std::vector<int32_t> selection_;
  bool affichageEnCours_ = false;
};

}  // namespace velcor::rapports
