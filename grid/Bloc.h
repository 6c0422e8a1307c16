#pragma once
// Course blocks and templates. A `TBloc` stands for the courses a row shows over a run of contiguous
// slots of one day: it owns the set of those courses, its first slot (an absolute place) and its
// length; its visible part is a `TBlocShape` over the grid's drawing surface (none without a grid).
// A `TGabaritMultiple` is a block without courses of its own that the grid uses as the selection
// template (dragged to a new place, stretched to a new duration) or the best-place template (a
// coloured frame); it can stand on several rows at once through pairs (shape, row), which it owns.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/EnsembleCardinaux.h"

class TBlocShape;
class TGrilleZoom;
class TOrzJourneeRessource;

class TBloc {
 public:
  TBloc(TGrilleZoom* grille, TOrzJourneeRessource* journee);
  virtual ~TBloc();
  TBloc(const TBloc&) = delete;
  TBloc& operator=(const TBloc&) = delete;

  TBlocShape* Shape = nullptr;
  int32_t PremierCreneau = 0;  // a place; the number of places of the week means none
  int32_t Longueur = 0;
  EnsembleCardinaux Cours;
  uint8_t Valide = 1;
  TOrzJourneeRessource* Journee;
  TGrilleZoom* Grille;

  // First slot and length from the courses (the first course's place and duration, widened by the
  // others'); an unplaced course takes its best place, else the row's first slot.
  virtual void Recalculer();
  virtual void SetProportion(int32_t pourcent);
  virtual void Deplace() {}
  virtual void Redessiner();
  virtual void Rafraichir();
  virtual void Positionner();
  virtual void SetVisible(bool visible);

  int32_t NombreCours() const { return Cours.Nombre; }
  uint32_t NiemeCours(int32_t n) const;
  int32_t RangCours(uint32_t cours) const;
  void AjouterCours(uint32_t cours);
  void AjouterEnsembleCours(const EnsembleCardinaux& cours);
  void ViderCours();
  void SetPremierCreneau(int32_t creneau);
  void SetLongueur(int32_t n);
  void SetValide(uint8_t valide) { Valide = valide; }
  bool Visible() const;
  // Empties the courses, then takes the run of slots of the row around the slot (relative) that share
  // courses: its courses, first slot (relative) and length.
  void CalerSurCreneau(TOrzJourneeRessource* rangee, int32_t creneau);

 protected:
  // The shape's bounds for a row: the cells of first slot .. first slot + length - 1.
  void PositionnerForme(TBlocShape* forme, TOrzJourneeRessource* rangee, int32_t premier);
};

struct TPaireBlocShapeOrzJourneeRessource {
  std::unique_ptr<TBlocShape> Shape;
  TOrzJourneeRessource* Journee = nullptr;
  ~TPaireBlocShapeOrzJourneeRessource();
};

class TGabaritMultiple : public TBloc {
 public:
  // Styles: 1 selection template, 3 best-place template.
  TGabaritMultiple(TGrilleZoom* grille, uint8_t style, TOrzJourneeRessource* journee);
  ~TGabaritMultiple() override;

  void Recalculer() override;
  void SetProportion(int32_t pourcent) override;
  void Deplace() override;
  void Redessiner() override;
  void Rafraichir() override;
  void Positionner() override;
  void SetVisible(bool visible) override;

  void SetMultiple(bool multiple);
  bool EstMultiple() const { return paires_ != nullptr; }
  void AjouterPaire(std::unique_ptr<TPaireBlocShapeOrzJourneeRessource> paire);
  void ViderPaires();
  std::vector<std::unique_ptr<TPaireBlocShapeOrzJourneeRessource>>* Paires() { return paires_.get(); }
  void AuPremierPlan();
  int32_t PremierCreneauForme() const;
  void SetPremierCreneauForme(int32_t creneau);
  // The shape (or the shape standing on the row) becomes the main one, the main one taking its place.
  bool EchangerForme(TBlocShape* forme);
  bool EchangerJournee(TOrzJourneeRessource* journee);
  // Edge permissions of every shape; with `reinitialiser` none may move.
  void SetRedimensionnable(bool reinitialiser);
  // The week rank labels of the shapes (the weeks the template's place offers the course).
  void AfficherRangSemaine();
  // Moves the template (main shape and pairs) to the first slot, on the main shape's row.
  void DeplacerVers(int32_t premier);

 private:
  std::unique_ptr<std::vector<std::unique_ptr<TPaireBlocShapeOrzJourneeRessource>>> paires_;
};
