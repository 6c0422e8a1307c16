#pragma once
// The menus form: a form that is never shown itself. It owns the two main menus of the main window
// (`MenuDebut` while no base is loaded, `MenuCharge` once one is), built from the inventory, the
// tool strip moved onto the main window, the clock, the exclusive-use panel, the two timers, the
// pop-up list of remembered bases and the two image lists of the menus. Every idle turn of the
// steady state, `MettreAJourEtatMenus` reads the client's state once (`LireEntreesMenus`), computes
// every item (`CalculerEtatsMenus`) and shows the answer; an item whose handler is not installed
// (`CommandesMenus.h`) stays disabled whatever the rules say.

#include <QWidget>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/ListeImages.h"
#include "shell/ReglesMenus.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;

namespace velcor::shell {

class TFicheMenus : public QWidget {
 public:
  explicit TFicheMenus(QWidget* parent = nullptr);
  ~TFicheMenus() override;

  QWidget* SpeedPanel;
  QWidget* PanelCommandes;
  QWidget* PanelDonnees;
  QLabel* LabelEtatServeur;
  QToolButton* Btn1024;
  QLabel* LabelResolution;
  QToolButton* BtnDuvane;
  QLabel* PanelHeure;
  QWidget* PanelModeExclusif;
  QPushButton* BtnModeFonctionnement;
  QTimer* TimerHeure;
  QTimer* TimerException;
  QMenu* PopupReouvrir;

  // An item of the inventory by its name (nullptr for an unknown name), a menu or sub-menu, a
  // tool button.
  QAction* Element(const std::string& nom) const;
  QMenu* Menu(const std::string& nom) const;
  QToolButton* Bouton(const std::string& nom) const;
  // The top-level menus of MenuDebut and of MenuCharge, in order.
  const std::vector<QMenu*>& MenuDebut() const { return menuDebut_; }
  const std::vector<QMenu*>& MenuCharge() const { return menuCharge_; }

  // The main window's menu bar shows MenuCharge (true) or MenuDebut.
  void AfficherMenus(bool charge);
  bool MenuChargeAffiche() const { return chargeAffiche_; }

  // Steps 2 to 9 of the idle update: the menu SortieEditionListe disabled is enabled again, the
  // state is read and every item, tool button and the section titles of Editer are shown; then
  // the exclusive-use panel, the week bar, the planning buttons and the course creation window.
  void MettreAJourEtatMenus();
  // The state computed by the last turn.
  const EtatsMenus& DerniersEtats() const { return etats_; }
  const EntreesMenus& DernieresEntrees() const { return entrees_; }

  // A top-level menu of MenuCharge opened: an open in-place entry is ended (validated) and the
  // menu stays closed and disabled until the next idle turn.
  void SortieEditionListe(QMenu* menu);
  // The clock: "hh:mm", except when the main window is 640 pixels wide.
  void MettreAJourHeure();
  // Ticks the language item of the language module's locale.
  void MarquerLangue();
  // Builds the three lists of remembered bases again.
  void ConstruireBasesRecentes();
  void AfficherResolution(const std::string& texte);

 private:
  void CreerMenus();
  void CreerBarreOutils();
  void CreerImages();
  void Cliquer(int rang);
  void Appliquer();
  void MarquerLettresMenus();
  void PresenterTitresDeSection(QMenu* menu);

  std::vector<QAction*> actions_;                       // by rank in the inventory
  std::unordered_map<std::string, QMenu*> menus_;       // sub-menus and top-level menus
  std::vector<QMenu*> menuDebut_, menuCharge_;
  std::vector<QToolButton*> boutons_;                   // by rank in BoutonsOutils()
  std::vector<bool> aGestionnaire_;                     // the item has a handler name
  std::vector<bool> actifRegle_;                        // enabled as its design and the rules say
  std::vector<bool> boutonActifRegle_;
  std::unique_ptr<platform::ListeImages> imagesCharge_, imagesProprietes_;
  std::vector<std::vector<QAction*>> basesRecentes_;    // RechargerBase, RechargerBaseDebut, PopupReouvrir
  QToolBar* barre_ = nullptr;
  QMenu* menuARetablir_ = nullptr;
  bool chargeAffiche_ = false;
  EntreesMenus entrees_;
  EtatsMenus etats_;
  // The last caption written into each section title, and the widest caption it was framed for.
  std::unordered_map<QAction*, std::pair<std::string, int>> titres_;
};

// The menus form of the run, nullptr outside it.
inline TFicheMenus* FicheMenus = nullptr;

// The application's form hook (created after the splash, freed first) and the hooks the form
// fills: the steady state's idle update, the main window's size label and menu switch.
void CreerFicheMenus();
void LibererFicheMenus();
// The program's wiring: the form's creation hook, the handlers built in the shell, the idle update.
void InstallerFicheMenus();
void RetirerFicheMenus();

// The idle update's items (set while the form exists); the steady state calls it every turn.
void RafraichirMenusForme();

}  // namespace velcor::shell
