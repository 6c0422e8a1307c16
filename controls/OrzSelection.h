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
  int largeurOrigine_ = 113;
  bool premierRetaillage_ = true;
};

// True when the window stays above the others.
bool EstFenetreAuPremierPlan(const QWidget* fenetre);

}  // namespace velcor::controls
