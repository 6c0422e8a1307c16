#pragma once
// The hours page of the establishment settings: one row per slot of the day with its start and end
// label, the screen and print flags of the starts, "Sans répercution", the reset from the grid's
// dimensions and a preview. The labels live in the page (THorairesPage, no widget) until the page
// closes, which sends the labels edited here and the flags through the hour-label setters.
//
// Editing a time shifts the later times of the same side by the same amount (unless "Sans
// répercution"): starts move when a start is edited, ends when an end is, ends only on slots whose
// start is a valid hour (the others are emptied). An empty label stays empty: it is shown "00h00"
// but is neither shifted nor stored unless the user gives it a time.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;
class QScrollArea;

namespace velcor::ecrans {

inline constexpr int kHauteurLigneHoraire = 48;

class THorairesPage {
 public:
  // Side of a label: 0 start, 1 end.
  static constexpr int kDebut = 0, kFin = 1;

  // Takes the labels and flags of the S slots (S and P from the grid's dimensions).
  void Charger();
  int NombreCreneaux() const { return static_cast<int>(textes_[0].size()); }
  const std::string& Texte(int cote, int creneau) const { return textes_[cote][static_cast<std::size_t>(creneau)]; }
  // The text a panel shows: "00h00" for an empty label.
  std::string TexteAffiche(int cote, int creneau) const;
  bool Edite(int cote, int creneau) const { return edites_[cote][static_cast<std::size_t>(creneau)]; }

  // The entry of a time, as typed: the first ":" becomes the hour separator, then it must be a valid
  // hour (blanks completed) or all blanks (empty). False when refused.
  static bool ValiderSaisie(std::string& texte);
  // Puts `nouveau` on the label (slot, side), shifting the later labels of that side when `repartir`
  // (see above). False when nothing changed.
  bool AppliquerHoraire(int creneau, int cote, const std::string& nouveau, bool repartir);
  // Every label from the grid's dimensions: the day starts at 8h00 when it lasts 16 hours or less,
  // else so that it ends at 24h00.
  void Reinitialiser();

  // Flags of the starts: screen and print; the end of the last slot has its own.
  bool VisibleEcran(int creneau) const { return ecran_[static_cast<std::size_t>(creneau)]; }
  bool VisibleImpression(int creneau) const { return impression_[static_cast<std::size_t>(creneau)]; }
  void FixerVisibleEcran(int creneau, bool v) { ecran_[static_cast<std::size_t>(creneau)] = v; }
  void FixerVisibleImpression(int creneau, bool v) { impression_[static_cast<std::size_t>(creneau)] = v; }
  bool FinVisibleEcran() const { return finEcran_; }
  bool FinVisibleImpression() const { return finImpression_; }

  // The preview's row titles: the S starts whose screen flag is set, then the last end when its own
  // flag is; empty otherwise.
  std::vector<std::string> TitresExemple() const;

  // Sends what the page holds: the labels edited here (administrators only), then the flags.
  void Stocker(bool administrateur) const;

 private:
  bool Remplacer(int cote, int creneau, const std::string& texte);
  std::array<std::vector<std::string>, 2> textes_;
  std::array<std::vector<bool>, 2> edites_;
  std::vector<bool> ecran_, impression_;
  bool finEcran_ = false, finImpression_ = false;
};

class TGrilleExempleHoraires;

// The page form; its main panel is docked into the tab.
class TFicheParametreEtablissementHoraires : public QWidget {
 public:
  explicit TFicheParametreEtablissementHoraires(QWidget* parent = nullptr);
  ~TFicheParametreEtablissementHoraires() override;

  QWidget* PanelHorairesEtab;
  QLabel* PanelSaisieHoraires;
  QLabel* PanelVisualisation;
  QScrollArea* ScrollBox;
  QWidget* GrilleSaisieHoraire;
  QLabel* LabelEcran;
  QLabel* LabelImpression;
  QFrame* DerniereLimite;
  QCheckBox* CheckRepartir;
  QPushButton* BtnReinitaliserLibellesHoraires;
  TGrilleExempleHoraires* GrilleExemple;
  std::array<QLabel*, 4> LabelMessages{};

  struct LigneHoraire {
    QFrame* Limite;
    QLabel* Debut;
    QLabel* Fin;
    QCheckBox* EcranDebut;
    QCheckBox* EcranFin;
    QCheckBox* ImpressionDebut;
    QCheckBox* ImpressionFin;
  };
  std::vector<LigneHoraire> Lignes;
  THorairesPage Page;

  void ConstruireLignesHoraires();
  void LibererLignesHoraires();
  // The double-click on a time panel (tag: slot, + 10000 for an end).
  void SaisirHoraire(QLabel* panneau);
  void ActualiserExempleHoraires();
  void BtnReinitaliserLibellesHorairesClick();
  // Sends the page (FermerPageHoraires).
  void Stocker();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void ActualiserPanneaux();
  bool construction_ = false;
};

}  // namespace velcor::ecrans
