#pragma once
// Drawing a new block over consecutive cells of a grid by hand. The grid forwards its left presses,
// the moves while the button is held and the release to the object it holds; `TCreationBlocManuelle`
// keeps the state machine and the geometry — whether the start cell is accepted (a refusal may be
// explained in a hint 300 ms later), whether the pointer has moved far enough along the grid's
// direction, then a provisional block that follows the pointer and is made final on release — and
// leaves what a block is to its descendant through the abstract operations.
//
// States: 0 idle → 1 start accepted → 2 checking an extension → 3 block under way → 4 finishing → 0;
// a refused check goes back from 2 to 1; `Annuler` goes back to 0 from any state.

#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/CurseursEcran.h"
#include "controls/KvHint.h"

class QTimer;

namespace velcor::controls {

class TCustomGrille;

// The class of the hint window that explains a refused start: a factory standing in for the class
// reference (the grid views give a rounded white hint with a title).
using TClasseFenetreAide = std::function<std::unique_ptr<TKvHintSansAnimation>(QWidget* parent)>;
TClasseFenetreAide ClasseFenetreAideStandard();

// Where the pointer stands relative to the block being drawn.
struct TPositionBloc {
  std::int32_t X = 0, Y = 0, Row = 0, Col = 0;
  // 0: the start point and the pointer lie on either side of the cell's midline across the block's
  // direction; 1: both before it; 2: both after it.
  std::uint8_t Cote = 0;
  // 1 when the pointer has passed the middle of the cell along the block's direction.
  std::uint8_t SecondeMoitie = 0;
};

class ICreationBlocManuelle {
 public:
  virtual ~ICreationBlocManuelle() = default;
  virtual void SourisBas(int x, int y, int row, int col) = 0;
  virtual void SourisDeplacee(int x, int y, int row, int col) = 0;
  virtual void SourisHaut(int x, int y, int row, int col) = 0;
  virtual bool PeutCreer() = 0;
  virtual bool AccepterDebut(const TPositionBloc& position, std::string& refus) = 0;
  virtual bool AccepterExtension(const TPositionBloc& position) = 0;
  virtual bool CommencerBloc(const TPositionBloc& position) = 0;
  virtual void EtendreBloc(const TPositionBloc& position) = 0;
  virtual void TerminerBloc() = 0;
  virtual void ApresCreation() = 0;
  virtual void Annuler() = 0;
  virtual bool EnCours() const = 0;  // state 2, 3 or 4
  virtual bool Actif() const = 0;    // state not 0
  virtual void SetClasseFenetreAide(TClasseFenetreAide classe) = 0;
};

class TCreationBlocManuelle : public ICreationBlocManuelle {
 public:
  // The hint timer belongs to the grid (300 ms, stopped).
  explicit TCreationBlocManuelle(TCustomGrille* grille);
  ~TCreationBlocManuelle() override;

  void SourisBas(int x, int y, int row, int col) override;
  void SourisDeplacee(int x, int y, int row, int col) override;
  void SourisHaut(int x, int y, int row, int col) override;
  // Last − first, plus one when the pointer is in the second half of its cell or when last − first ≤ 0.
  virtual int LongueurBloc(const TPositionBloc& position, int premier, int dernier) const;
  void Annuler() override;
  void ApresCreation() override {}
  bool EnCours() const override { return etat_ >= 2 && etat_ <= 4; }
  bool Actif() const override { return etat_ != 0; }
  void SetClasseFenetreAide(TClasseFenetreAide classe) override { classeAide_ = std::move(classe); }

  std::uint8_t Etat() const { return etat_; }
  TCustomGrille* Grille() const { return grille_; }
  QTimer* MinuterieAide() const { return minuterie_; }
  TKvHintSansAnimation* FenetreAide() const { return fenetreAide_.get(); }
  int DebutX() const { return debutX_; }
  int DebutY() const { return debutY_; }
  int LigneDebut() const { return ligneDebut_; }
  int ColonneDebut() const { return colonneDebut_; }

 protected:
  // Stops the hint timer, frees the hint window and gives the screen back the saved cursor.
  void ArreterAide();

 private:
  bool ValiderPosition(int x, int y, int row, int col, TPositionBloc& position) const;
  void AfficherAide();

  std::uint8_t etat_ = 0;
  int debutX_ = 0, debutY_ = 0, ligneDebut_ = 0, colonneDebut_ = 0;
  TCustomGrille* grille_;
  int curseurSauve_ = platform::crDefault;
  QPointer<QTimer> minuterie_;
  int aideX_ = 0, aideY_ = 0;
  std::string texteAide_;
  TClasseFenetreAide classeAide_;
  std::unique_ptr<TKvHintSansAnimation> fenetreAide_;
};

}  // namespace velcor::controls
