#pragma once
// The print preview ("Aperçu avant impression"): the pages a report kept after its preview run,
// one page at a chosen zoom (20 to 240 %) in a scroll box that the mouse drags, a column of page
// thumbnails, page navigation, and by the target either a button that prints the chosen pages and
// copies on the printer or a button that runs the report's publication. It never lays anything
// out: every page it shows or prints is one the report recorded. The report is not owned; the
// caller runs `TRapport::Terminer` after the window closes and reads `Termine` and the copies.
//
// Keys are seen by the window before its controls: Page Up and Left go back a page, Page Down and
// Right forward, Up and Down zoom by 20; after these and Enter the focus goes to the close button,
// which applies a zoom or page being typed. The placement is kept per orientation under "Print".

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <cstdint>

#include "controls/FicheModale.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "platform/ui/Geometrie.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "reports/timetable/KvFlatBoutonImage.h"

namespace velcor::rapports {

inline constexpr uint8_t kCibleImpression = 1;
inline constexpr uint8_t kCiblePublication = 2;

class TFicheApercuImpression : public controls::TFicheModale {
 public:
  explicit TFicheApercuImpression(QWidget* parent = nullptr);
  ~TFicheApercuImpression() override;

  // Takes the report when it has pages (the print range becomes all of them); otherwise nothing.
  void DefinirRapport(TRapport* rapport);
  TRapport* Rapport() const { return rapport_; }

  uint8_t Cible = kCibleImpression;
  bool Termine = false;
  int32_t PageCourante = 1;
  int32_t PremierePageAImprimer = 1;
  int32_t DernierePageAImprimer = 1;
  uint8_t Zoom = 100;
  platform::TRect ZonePage;

  controls::TOrzPanel* PaletteOutil;
  TKvFlatBoutonImage* BoutonZoomAjuste;
  TKvFlatBoutonImage* BoutonZoom100;
  TKvFlatBoutonImage* BoutonZoomLargeur;
  TKvFlatBoutonImage* BoutonZoomMoins;
  QLineEdit* EditZoom;
  TKvFlatBoutonImage* BoutonZoomPlus;
  TKvFlatBoutonImage* BoutonPremierePage;
  TKvFlatBoutonImage* BoutonPagePrec;
  QLineEdit* EditPage;
  TKvFlatBoutonImage* BoutonPageSuiv;
  TKvFlatBoutonImage* BoutonDernierePage;
  QScrollArea* ScrollBox1;
  QLabel* Image1;
  controls::TOrzPanel* PanelImagesMiniatures;
  QTableWidget* ImagesMiniatures;
  QStatusBar* StatusBar1;
  QLabel* StatusPanneau0;
  QLabel* StatusPanneau1;
  controls::TOrzPanel* PaletteBouton;
  controls::TOrzPanel* PanelBoutonFermer;
  controls::TOrzSpeedButton* BoutonFermer;
  controls::TOrzPanel* PanelPublier;
  controls::TOrzSpeedButton* BoutonPublier;
  controls::TOrzPanel* PanelImprimer;
  controls::TOrzSpeedButton* BoutonImprimer;
  TKvFlatBoutonImage* BoutonOutilImpression;

  uint8_t ZoomPageEntiere();
  uint8_t ZoomLargeurPage();
  void AfficherPage(bool miniatures);
  void DefinirZoom(int zoom);
  void AllerALaPage(int32_t page);

  // The commands of the buttons and entries.
  void BoutonZoomMoinsClick();
  void BoutonZoomPlusClick();
  void BoutonZoom100Click();
  void BoutonZoomAjusteClick();
  void BoutonZoomLargeurClick();
  void BoutonPremierePageClick();
  void BoutonPagePrecClick();
  void BoutonPageSuivClick();
  void BoutonDernierePageClick();
  void EditZoomExit();
  void EditPageExit();
  void BoutonOutilImpressionClick();
  void BoutonImprimerClick();

  // The unprintable margins on the screen, in screen pixels.
  int32_t MargeEcranX() const;
  int32_t MargeEcranY() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void done(int resultat) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AppliquerTextes();
  // The window's keys; true when the key was one of them.
  bool Touche(int touche);
  // A resize keeps the zoom mode that is down: fitted page, 100 % or fitted width.
  void ZoomSelonMode();
  std::string SuffixeOrientation() const;
  void SauverPlacement();
  void ImprimerPages();
  void DessinerMiniature(QPainter& p, const QRect& cellule, int ligne);
  friend class DelegueMiniatures;

  TRapport* rapport_ = nullptr;
  bool glissement_ = false;
  QPoint pointGlissement_;
  int32_t ligneMiniature_ = 0;
  bool selectionInterne_ = false;
  bool placementSauve_ = false;
  QSize tailleBoite_;  // the scroll box's size the zoom mode was last applied at
};

// Fills the hook through which the list reports (reports/lists) open this preview on their pages.
void InstallerApercus();

}  // namespace velcor::rapports
