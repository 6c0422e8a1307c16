#pragma once
// `TFicheExtractionRessource`: the modal window "Extraire les ressources" of the current resource
// list (teachers, diplomas, groups or rooms): sub-families of a family, occupation painted on the
// slot grid (occupied by at least one course or entirely free), owner, access and sites for rooms,
// parts for diplomas; then the matching resources replace the list's extraction, join it or leave
// it. It shows and forwards; what it shows and does is `TExtractionRessource`.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/FicheModale.h"
#include "screens/courses/ExtractionRessource.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace velcor::controls {
class TCustomDomaine;
class TOrzDrawList;
class TOrzPanel;
class TOrzSpeedButton;
}  // namespace velcor::controls

class TGrilleSemaine;

namespace velcor::ecrans {

class TFicheExtractionRessource : public controls::TFicheModale {
 public:
  // `genre`: the resource kind of the current list.
  explicit TFicheExtractionRessource(int32_t genre, QWidget* parent = nullptr);
  ~TFicheExtractionRessource() override;

  controls::TOrzPanel* PanelExtraction = nullptr;
  controls::TOrzSpeedButton* BtnExtraire = nullptr;
  controls::TOrzSpeedButton* BtnAjouter = nullptr;
  controls::TOrzSpeedButton* BtnEnlever = nullptr;
  controls::TOrzSpeedButton* BtnAnnuler = nullptr;
  QCheckBox* BtnDepuisListeCrs = nullptr;
  QCheckBox* CBAvecParties = nullptr;
  controls::TOrzPanel* PanelFamille = nullptr;
  QComboBox* ComboBoxFamille = nullptr;
  controls::TOrzDrawList* ListeSousFamille = nullptr;
  QLabel* LabelOccupation = nullptr;
  controls::TOrzSpeedButton* SpeedBoutonOccupe = nullptr;
  controls::TOrzSpeedButton* SpeedBoutonLibre = nullptr;
  TGrilleSemaine* GrilleExtraction = nullptr;
  controls::TCustomDomaine* DomaineExtraction = nullptr;
  QComboBox* ComboBoxProprietaire = nullptr;
  QComboBox* ComboBoxAcces = nullptr;
  controls::TOrzPanel* PanelSites = nullptr;
  controls::TOrzDrawList* ListeSite = nullptr;

  // Refreshes the current resource list after an extraction (the program sets it).
  std::function<void()> RafraichirListeCourante;

  TExtractionRessource& Logique() { return *logique_; }
  // FormShow.
  void Preparer();
  void done(int resultat) override;
  void BtnExtraireClick(uint8_t tag);
  void SpeedBoutonOccupeClick();
  void SpeedBoutonLibreClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void MontrerMode();
  void RafraichirSousFamilles();
  std::unique_ptr<TExtractionRessource> logique_;
  QImage coche_;
};

// The window caption and the limit box's caption of a resource kind.
const char* CleTitreExtractionRessources(int32_t genre);
const char* CleLimiteExtractionRessources(int32_t genre);

// Opens the window modally for the kind, buttons enabled, limit and parts cleared; destroys it.
void OuvrirExtractionRessources(int32_t genre, QWidget* parent = nullptr);

}  // namespace velcor::ecrans
