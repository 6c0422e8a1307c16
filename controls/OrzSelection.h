#pragma once
// `TOrzSelection`: a panel with two lists, the elements that can be chosen (`Origine`, kept sorted) and
// the chosen ones (`Destination`, in the order they were chosen), with buttons that move the selected
// or all elements from one to the other and move a chosen element up or down. Elements are opaque
// 32-bit values; the owner paints the rows through the lists' row events and may refuse an element
// (`SurRequetePassage`) or a whole move (`SurRequeteTransfert`).

#include <QPushButton>

#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "controls/OrzStringList.h"
#include "foundation/EnsembleCardinaux.h"

namespace velcor::controls {

class TOrzSelection : public TOrzPanel {
 public:
  explicit TOrzSelection(QWidget* parent = nullptr);
  ~TOrzSelection() override;

  EnsembleCardinaux Origine{};
  EnsembleCardinaux Destination{};

  TOrzPanel* PanelOrigine;
  TOrzPanel* PanelBoutons;
  TOrzPanel* PanelUpDown;
  TOrzPanel* PanelDestination;
  TOrzStringList* ListeOrigine;
  TOrzStringList* ListeDestination;
  QPushButton* BtnAjouter;
  QPushButton* BtnEnlever;
  QPushButton* BtnTous;
  QPushButton* BtnAucun;
  TOrzSpeedButton* BtnHaut;
  TOrzSpeedButton* BtnBas;

  bool BtnEnleverAutorise = true;
  bool ValiderPassageSurDblClick = true;
  bool AvecRetaillage = true;
  int FenetreOrigineWidth() const { return largeurOrigine_; }
  void SetFenetreOrigineWidth(int largeur);

  std::function<void(TOrzSelection*)> OnListeChange;
  std::function<bool(TOrzSelection*, std::uint32_t element)> SurRequetePassage;
  std::function<bool(TOrzSelection*, int selectionnes, int passants)> SurRequeteTransfert;
  std::function<void(TOrzSelection*, const EnsembleCardinaux& passes)> SurPassageVersDestination, SurPassageVersOrigine;
  std::function<void(TOrzSelection*, std::uint32_t haut, std::uint32_t bas)> OnClicUp, OnClicDown;
  std::function<bool(TOrzSelection*)> SurAutoriserBoutonHaut, SurAutoriserBoutonBas;
  std::function<void(TOrzSelection*)> SurSelectionOrigine, SurSelectionDestination;
  // The row events of the two lists, raised with the panel as Sender.
  using TRequeteListe = std::function<bool(TOrzSelection*, TListCoord)>;
  using TNotificationListe = std::function<void(TOrzSelection*)>;
  using TInfoFantomeListe = std::function<std::string(TOrzSelection*, int col, int row)>;
  TRequeteListe SurAccederAuPremierOrigine, SurAvancerOrigine, SurAccederAuPremierDestination,
      SurAvancerDestination;
  TNotificationListe SurSauverOrigine, SurRestaurerOrigine, SurSuppressionOrigine, SurSauverDestination,
      SurRestaurerDestination, SurSuppressionDestination;
  TInfoFantomeListe SurAccederInfoFantomeOrigine, SurAccederInfoFantomeDestination;

  // Published look: the up-down panel and each button shown or not, the captions (set only when
  // different), the lists' fonts.
  bool PanelUpDownVisible() const { return !PanelUpDown->isHidden(); }
  void SetPanelUpDownVisible(bool v) { PanelUpDown->setVisible(v); }
  bool BtnAjouterVisible() const { return !BtnAjouter->isHidden(); }
  void SetBtnAjouterVisible(bool v) { BtnAjouter->setVisible(v); }
  bool BtnEnleverVisible() const { return !BtnEnlever->isHidden(); }
  void SetBtnEnleverVisible(bool v) { BtnEnlever->setVisible(v); }
  bool BtnTousVisible() const { return !BtnTous->isHidden(); }
  void SetBtnTousVisible(bool v) { BtnTous->setVisible(v); }
  bool BtnAucunVisible() const { return !BtnAucun->isHidden(); }
  void SetBtnAucunVisible(bool v) { BtnAucun->setVisible(v); }
  std::string BtnAjouterCaption() const { return Legende(BtnAjouter); }
  void SetBtnAjouterCaption(const std::string& t) { FixerLegende(BtnAjouter, t); }
  std::string BtnEnleverCaption() const { return Legende(BtnEnlever); }
  void SetBtnEnleverCaption(const std::string& t) { FixerLegende(BtnEnlever, t); }
  std::string BtnTousCaption() const { return Legende(BtnTous); }
  void SetBtnTousCaption(const std::string& t) { FixerLegende(BtnTous, t); }
  std::string BtnAucunCaption() const { return Legende(BtnAucun); }
  void SetBtnAucunCaption(const std::string& t) { FixerLegende(BtnAucun, t); }
  QFont FontOrigine() const { return ListeOrigine->font(); }
  void SetFontOrigine(const QFont& f) { ListeOrigine->setFont(f); }
  QFont FontDestination() const { return ListeDestination->font(); }
  void SetFontDestination(const QFont& f) { ListeDestination->setFont(f); }

  void AjouterElement(std::uint32_t element, bool destination);
  void Ajouter();
  void Enlever();
  void Tous();
  void Aucun();
  void Monter();
  void Descendre();
  void MettreAJourBoutons();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Moves the elements of the source rows (all when `tout`) to the other list.
  void Passer(bool versDestination, bool tout);
  void Echanger(int sens);
  bool Accepte(std::uint32_t element);
  static std::string Legende(const QPushButton* b);
  static void FixerLegende(QPushButton* b, const std::string& texte);
  // Binds a list's row events to the panel's events of that list.
  void Relayer(TOrzStringList* liste, TRequeteListe& premier, TRequeteListe& avancer, TNotificationListe& sauver,
               TNotificationListe& restaurer, TNotificationListe& suppression, TInfoFantomeListe& info);
  int largeurOrigine_ = 113;
  bool premierRetaillage_ = true;
};

// True when the window stays above the others.
bool EstFenetreAuPremierPlan(const QWidget* fenetre);

}  // namespace velcor::controls
