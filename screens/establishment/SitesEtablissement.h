#pragma once
// The sites page of the establishment settings: the sites (a name and a colour; the default site
// keeps its name and cannot go), the travel delay of every ordered pair of sites, edited in a small
// dialog, site management on or off, when a change of site is allowed (at any time, or only at up
// to three pauses, each at the start of a slot 1 .. S - 1) and the daily maxima of site changes.
// Every change goes at once through the sites object of the base.
// TSitesPage holds the page's rules without widgets; TDelaiTrajet the delay dialog's.

#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace velcor::ecrans {

class TSitesPage {
 public:
  // The slots a pause's list offers (pauses 1 to 3), in increasing order; empty for a pause 2 or 3
  // that is off.
  static std::vector<int> CreneauxPause(int pause);
  // The item of a pause's list chosen: the later pauses move after it, none beyond S - 1; a later
  // pause that no longer fits there is switched off.
  static void ChoisirPause(int pause, int item);
  // A click on the panel of pause 2 or 3: switches it on or off (pause 3 only after pause 2 is on,
  // pause 2 only off after pause 3).
  static bool BasculerPause(int pause);
  // The largest daily maximum offered: min(S - 1, 3).
  static int MaximumChangementsOffert();
  // The mode from the radio buttons: 1 at any time, 2 at the pauses (which makes pause 1 active).
  static void ChoisirMode(uint8_t mode);
  // Site creation and renaming from the name entry: trimmed, an empty text changes nothing. False
  // when refused.
  static bool NommerSite(uint32_t site, const std::string& texte);
};

// The delay dialog's value: the stored delay of a trip and the value being edited.
class TDelaiTrajet {
 public:
  explicit TDelaiTrajet(int32_t stocke) : stocke_(stocke), valeur_(stocke) {}
  int32_t Valeur() const { return valeur_; }
  bool Different() const { return valeur_ != stocke_; }
  // 0 none, 1 hours, 2 days, 3 weeks, and the choice within the unit (-1 when none matches).
  int Unite(int& choix) const;
  void ChoisirAucun() { valeur_ = 0; }
  void Choisir(int unite, int choix);
 private:
  int32_t stocke_, valeur_;
};

class TFicheDelaiTrajetSite : public QDialog {
 public:
  TFicheDelaiTrajetSite(QWidget* parent, int32_t delaiStocke);
  QRadioButton *RBAucun, *RBHeure, *RBJour, *RBSemaine;
  QComboBox *ComboBoxHeure, *ComboBoxJour, *ComboBoxSemaine;
  QPushButton *BtnAnnule, *BtnValider;
  TDelaiTrajet Delai;
  void Actualiser();
};

// Opens the dialog for a trip next to a cell (screen rectangle); true when a new delay was stored.
bool EditerDelaiTrajet(uint32_t trajet, const QRect& cellule);
// Runs once the dialog shows, before the user acts: tests drive it through it.
inline std::function<void(TFicheDelaiTrajetSite&)> SurDelaiTrajetAffiche;

class TFicheParametreEtablissementSites : public QWidget {
 public:
  TFicheParametreEtablissementSites(QWidget* parent, uint8_t nouveauSite);

  QWidget* PanelSites;
  QCheckBox* ActiveSite;
  QGroupBox* GBGestionSite;
  QTableWidget* ListeSite;
  QLabel* PanelTrajet;
  QTableWidget* ListeTrajetSite;
  QGroupBox* GBTitreOptions;
  QRadioButton* RBToutMoment;
  QRadioButton* RBSurPauses;
  std::array<QLabel*, 3> PanelPauses{};
  std::array<QComboBox*, 3> ComboBoxPauses{};
  QComboBox* ComboMaxProfs;
  QComboBox* ComboMaxEleves;
  std::vector<uint32_t> Trajets;
  uint8_t NouveauSite = 0;

  void AfficherEtatSites();
  void AfficherPauses();
  void RemplirPauses();
  void ActualiserListeSites();
  void ActualiserListeTrajets();
  void ActiveSiteClick();
  // The name entry of a row (0 the creation row); the entry's text is given, or asked in place
  // when `texte` is null. True when a site was created or renamed.
  bool SaisirNomSite(int ligne, const std::string* texte = nullptr);
  void ChoisirCouleurSite(int ligne);
  void ListeSiteSurSuppression();
  void EditerDelai(int ligne);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  uint32_t SiteDeLigne(int ligne) const;
  void ApresModification();
  bool construction_ = false;
};

}  // namespace velcor::ecrans
