#pragma once
// The two teacher-status pages of the list preferences: the statuses (name, yearly quota, T1, flat
// T2, T3, the T2 coefficient, the weekly contribution, the T1 maxima per week and per cycle, the weeks
// of application of the selected statuses, the default status, the length of the T1 cycle) and the
// overtime thresholds. Every change goes through the status table's and the base parameters' setters.
// The rules are plain functions; the pages show and forward.

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "controls/VCLEdDom.h"
#include "foundation/Domaine.h"
#include "screens/resources/ListesReference.h"

namespace velcor::ecrans {

// The statuses in name order.
std::vector<uint32_t> StatutsParNom();
// The union of the weeks of application of the statuses.
TypeDomaineHebdomadaire SemainesDesStatuts(const std::vector<uint32_t>& statuts);
// The weekly contribution is drawn red when weeks x weekly contribution + flat T2 is not the quota.
bool ApportHebdomadaireIncoherent(uint32_t statut);
// The weeks chosen in the editor for the selected statuses, the editor having shown `montrees`: an
// empty choice is refused with its message; otherwise each status gets its weeks plus the added ones
// less the removed ones (weeks 1..52 not chosen). True when applied.
bool AppliquerSemainesStatuts(const std::vector<uint32_t>& selection, const TypeDomaineHebdomadaire& montrees,
                              const TypeDomaineHebdomadaire& choisies);
// The T1 cycle typed: blanks removed, the previous value when not a number; above 52 refused with its
// message. True when the value changed.
bool AppliquerCycleT1(const std::string& saisie);
// The name typed for a status (0: the creation row, which takes the quota, T1 and T3 of the default
// status); a name already used is refused with its message.
ResultatReference NommerStatut(uint32_t numero, const std::string& saisie);
// A duration column of a status changed (hundredths of an hour): "Quotité", "T1", "T2forf", "T3",
// "App.h", "T1Max/s", "T1Max/c". True when the setter took it.
bool ModifierColonneStatut(uint32_t numero, const std::string& colonne, int32_t centiemes);
// The text of a status's cell.
std::string TexteCelluleStatut(uint32_t numero, const std::string& colonne);

// The five overtime thresholds, in their panels' order: weekly threshold, weekly maximum, yearly
// threshold, advised yearly overtime, T3 minimum.
inline constexpr int32_t kNombreSeuilsDuvane = 5;
int32_t ValeurSeuilDuvane(int32_t i);
// A threshold typed as hours and minutes; true when the setter took it.
bool AppliquerSeuilDuvane(int32_t i, const std::string& saisie);

class TFicheParametreDuvaneStatutsEnseignants : public QWidget {
 public:
  TFicheParametreDuvaneStatutsEnseignants();

  QWidget* PanelParametresDuvaneStatuts;
  controls::TOrzStringList* ListeStatuts;
  QWidget* PanelBas;
  QLabel* LabelStatutCFA;
  QLabel* LabelCycleT1CFA;
  QLabel* LabelCommentaire;
  QLabel* PanelSaisieStatutCFA;
  QLineEdit* PanelSaisieCycleT1CFA;
  controls::TCustomDomaine* DomaineApplication;

  std::vector<uint32_t> Statuts;
  uint32_t StatutDeLigne(int row) const;
  std::vector<uint32_t> Selection() const;
  int LignesFixes() const;
  void Rafraichir();
  // The week editor shows the weeks of the selection.
  void MontrerSemaines();
  void DomaineApplicationSurPostModificationDomaine();
  void PanelSaisieCycleT1CFAValide();
  void PanelSaisieStatutCFAClick();
  bool ActiverCellule(int col, int row);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  TypeDomaineHebdomadaire montrees_;
};

class TFicheParametreDuvaneHeuresSup : public QWidget {
 public:
  TFicheParametreDuvaneHeuresSup();
  QWidget* PanelDuvaneHeuresSup;
  QLineEdit* Panels[kNombreSeuilsDuvane] = {};
  void Montrer();
};

void DockerPageStatuts(QWidget* hote);
void DockerPageHeuresSup(QWidget* hote);
void LibererPagesStatuts();
QWidget* PageStatutsDockee();

}  // namespace velcor::ecrans
