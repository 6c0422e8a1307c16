#pragma once
// `TGrilleZoomAvecLabel`: one of the zoom window's timetable grids under a title bar. The bar holds
// the title (asked from the window), the components button of a group, class or class part (whether
// the grid shows that resource alone or with what is linked to it) and, while the grid is the
// current one, the settings button that opens the course display choices. A hidden day-header strip
// can be shown under the grid.

#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/OrzPanel.h"

class TGrilleZoom;
class TGrilleZoomAvecLabel;

// The three kinship switches of the grids (a part, a class, a group shown alone), kept across the
// grids' lives: a grid made takes the values the last grid destroyed left.
struct SwitchesGrilles {
  bool PartieSeule = false;
  bool ClasseSeule = false;
  bool GroupeSeul = false;
};
extern SwitchesGrilles SwitchesGrillesParDefaut;

class TGrilleZoomAvecLabel : public velcor::controls::TOrzCustomPanel {
 public:
  explicit TGrilleZoomAvecLabel(QWidget* parent = nullptr);
  ~TGrilleZoomAvecLabel() override;

  QWidget* PanelInterieur;
  QLabel* LabelTitre;
  QToolButton* BtnComposantes;
  QToolButton* BtnParametres;
  QWidget* PanelJours;
  std::array<QWidget*, 7> PanelsJours{};
  TGrilleZoom* Grille;
  int32_t Numero = 0;

  velcor::platform::TColor CouleurNormale = velcor::platform::clBtnShadow;
  velcor::platform::TColor CouleurCourante = velcor::platform::clWhite;

  // The title of the grid's resource; unset, the resource's name.
  std::function<std::string(TGrilleZoomAvecLabel*)> SurDemandeTitre;
  // The settings button: the display choices (the window gives its own, which repaints every grid).
  std::function<void(TGrilleZoomAvecLabel*)> SurChoisirAffichage;
  // A click on the grid or its title.
  std::function<void(TGrilleZoomAvecLabel*)> SurClic;
  // After the components switch changed (the window copies it to every grid and refreshes).
  std::function<void(TGrilleZoomAvecLabel*)> SurBasculerComposantes;

  virtual void SetRessource(uint32_t ressource);
  virtual void SetGenre(uint8_t genre);
  virtual void Disposer();
  void Vider() { SetRessource(0); }
  uint32_t Ressource() const;
  uint8_t Genre() const;
  bool Courante() const { return courante_; }
  void SetCourante(bool courante);
  void SetCouleurNormale(velcor::platform::TColor c);
  void SetCouleurCourante(velcor::platform::TColor c);
  void SetApresPlacement(std::function<void()> routine);
  // Empties the grid when its resource no longer exists, then updates the button and the rows.
  void Rafraichir();
  void ActualiserBoutonComposantes();
  void BasculerComposantes();
  void ChoisirAffichage();
  void SetJoursVisibles(bool visibles);
  void AppliquerSwitches(const SwitchesGrilles& s);
  SwitchesGrilles Switches() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void MettreAJourTitre();
  bool courante_ = false;
};

// The title of a resource in a zoom grid: a teacher's full name, a class part's label, otherwise
// the resource's name; on a student's grid (row kind 6), the student's name.
std::string NomRessourceGrilleZoom(uint32_t ressource, uint8_t genreRangee = 0);
// The kinship button's two pictures, shared by the zoom grids and the plannings: one square (the
// resource alone) or a square over three small ones (with its components or its class).
QIcon IconeComposantes(bool seul);
