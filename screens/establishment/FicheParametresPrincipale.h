#pragma once
// The establishment settings window: a modal dialog whose bottom strip holds the establishment name
// printed in reports and whose page host docks one page at a time: 0 hours of the day, 1 first
// Monday and public holidays, 2 lunch break, 3 locked period, 4 sites (which receives the new-site
// byte). A page form is made when its tab becomes current and released when
// another tab becomes current or the window closes; the hours page sends its labels then. While an
// in-place entry is open the tab does not change (the click ends the entry) and the window does not
// close. The close button, or Escape, closes with OK: the name is applied and the display redrawn.

#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velcor::ecrans {

class TFicheParametreEtablissementHoraires;
class TFicheParametreEtablissementFeries;
class TFicheParametreEtablissementPauseDejeuner;
class TFicheParametreEtablissementVerrouPeriode;
class TFicheParametreEtablissementSites;

inline constexpr int kNombrePagesEtablissement = 5;

// The page host.
class TFicheEtablissement : public QWidget {
 public:
  explicit TFicheEtablissement(QWidget* parent, uint8_t nouveauSite);
  ~TFicheEtablissement() override;

  QTabWidget* OngletEtablissement;
  std::array<QWidget*, kNombrePagesEtablissement> Panels{};
  uint8_t NouveauSite = 0;
  std::unique_ptr<TFicheParametreEtablissementHoraires> PageHoraires;
  std::unique_ptr<TFicheParametreEtablissementFeries> PageFeries;
  std::unique_ptr<TFicheParametreEtablissementPauseDejeuner> PagePause;
  std::unique_ptr<TFicheParametreEtablissementVerrouPeriode> PageVerrou;
  std::unique_ptr<TFicheParametreEtablissementSites> PageSites;

  // The first visible page from `page` on, wrapping to page 0.
  int PageVisibleDepuis(int page) const;
  // Refused (the entry ended, the tab kept) while an in-place entry was open.
  bool OngletEtablissementChanging();
  void OngletEtablissementChange(int page);
  void FermerPages();

 private:
  bool changementEnCours_ = false;
  int precedent_ = -1;
};

class TFicheParametresPrincipale : public QDialog {
 public:
  explicit TFicheParametresPrincipale(QWidget* parent = nullptr);
  ~TFicheParametresPrincipale() override;

  QWidget* PanelEtablissement;
  QWidget* PanelNomEtab;
  QLabel* LabelNomEtablissement;
  QLineEdit* EditNomEtablissement;
  QPushButton* BtnFermer;
  TFicheEtablissement* Etablissement = nullptr;

  // Docks the page host on a page; nothing when it is docked already.
  void OuvrirFicheEtablissement(int page, uint8_t nouveauSite);
  void FermerFicheEtablissement();
  void ValiderNomEtablissement();
  // Whether the window may close now (no in-place entry open), with the redraw of the data area.
  bool FormCloseQuery();
  // Escape presses the close button unless an entry switched that role off.
  bool AnnulationActive = true;

  void done(int resultat) override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  bool parCaseFermeture_ = false;
};

// The window of the run while it is open (nullptr otherwise), and the page shown last.
inline TFicheParametresPrincipale* FicheParametresPrincipale = nullptr;
inline int PageEtablissementCourante = 0;

// Runs the window modally on a page (0..4) with the new-site byte (1 only from the selection
// pop-up). Answers the modal result.
int EditerParametresEtablissement(uint8_t page, uint8_t nouveauSite);

// Called by the program's wiring: the Options menu's entries open the window.
void InstallerParametresEtablissement();
void RetirerParametresEtablissement();

}  // namespace velcor::ecrans
