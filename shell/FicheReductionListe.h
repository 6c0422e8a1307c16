#pragma once
// The data filtering screen: the connected user switches the filtering of the lists on or off and
// chooses, per user profile and for the supervisor, whether the data they create start visible for
// him. Clicking a row inverts that default and gives every item created within the row the new
// value; the lists are then shown again with the visibility applied. The form is either built into
// the list page of the general preferences (its panel docked into the page) or shown alone, modal.
//
// The rows' logic is plain functions over the visibility tables, so that a test or a benchmark can
// drive it without the window.

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace velcor::shell {

// One row: a user profile (kind 0) or the supervisor (kind 1), its name (the profile's name or the
// user's code), its default visibility and whether some item created within it differs from it.
struct LigneReductionListe {
  uint8_t Genre = 0;
  uint32_t Ident = 0;
  std::string Nom;
  uint8_t Visible = 0;
  bool Personnalise = false;
};

// The rows from the default records: profiles first, then the supervisor, each by name without
// case; consultation profiles get none.
std::vector<LigneReductionListe> ConstruireLignesReductionListe();
// Inverts the row's default and gives every subject, student and resource created within it the
// new value (not visible when the default was visible, else visible); the lists are re-applied.
void InverserLigneReductionListe(const LigneReductionListe& ligne);
// The filtering switch: stored, then the visibility applied again to the lists.
void FixerFiltrageDonnees(bool actif);

class TFicheReductionListe : public QDialog {
 public:
  explicit TFicheReductionListe(bool integree, QWidget* parent = nullptr);

  // The rows rebuilt and drawn again; the customised-display label follows.
  void Reconstruire();
  const std::vector<LigneReductionListe>& Lignes() const { return lignes_; }
  // What a click on a row does.
  void SelectionnerLigne(int rang);

  QWidget* panelbouton = nullptr;
  QGroupBox* GroupeFiltrage = nullptr;
  QCheckBox* CBRessourcesVisualisables = nullptr;
  QLabel* LabelCommentaireFiltrage4 = nullptr;
  QLabel* ImageOeil = nullptr;
  QLabel* LabelCommentaireFiltrage = nullptr;
  QLabel* LabelCommentaireFiltrage2 = nullptr;
  QLabel* LabelAffichagePersonnalise = nullptr;
  QTableWidget* ListeGroupesUtilisateurs = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  bool integree_;
  std::vector<LigneReductionListe> lignes_;
};

// Built into a panel of the preferences (once: a second call does nothing) and taken out again:
// the panel goes back to the form, which is freed later.
void OuvrirFiltrageDonnees(QWidget* panel);
void FermerFiltrageDonnees();
// The form built into the preferences, nullptr when none.
TFicheReductionListe* FiltrageDonneesIntegre();
// The modal dialog of the Extraire menu.
void CmdReduireContenuListes();
// The Extraire menu's item and the menu state's filtering switch (the program's wiring).
void InstallerReductionListe();
void RetirerReductionListe();

}  // namespace velcor::shell
