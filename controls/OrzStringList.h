#pragma once
// `TOrzStringList`: the list of nearly every screen. Its grid columns are named columns the owner
// defines once, each with a width, four callbacks (header, creation row, data cell, activation) and an
// info text. Columns are addressed by number (their order of definition, from 1) or by name, never by
// grid position. The column order holds every column; the display order the shown ones, always a
// subsequence of it; grid column i shows display position i + 1. The activation callbacks are the
// cells' in-place editors, chained over a row to create a record or to modify one.

#include <QCursor>
#include <functional>
#include <string>
#include <vector>

#include "controls/OrzDrawList.h"
#include "foundation/Crochet.h"

namespace velcor::controls {

class TOrzStringList;
using TDessinColonne =
    std::function<void(TOrzStringList* liste, int col, int row, const platform::TRect& rect, TListOrzDrawState etat)>;
using TActivationColonne = std::function<void(TOrzStringList* liste, int col, int row,
                                              TypeToucheDeValidation& toucheFinale, bool& continuer)>;

struct TColonneListe {
  std::int32_t Numero = 0;
  std::int32_t Largeur = 0;
  std::string Nom;  // at most 30 characters
  bool Affichable = true;
  bool Modifiable = true;
  TDessinColonne DessinEntete;
  TDessinColonne DessinCreation;
  TDessinColonne DessinCellule;
  TActivationColonne Activation;
  std::string Info;  // at most 255 characters
  // Its data cells' painter draws inside the cell it is given and leaves the painter as it found
  // it (its own saves restored): the list draws those cells without a clip and state save each.
  bool DessinDansCellule = false;
};

// A test's stand-in for the warnings about empty and duplicate column names (not a hook of the
// program: unset, the message box shows them).
inline std::function<void(const std::string&)> AvertissementColonne;

class TOrzStringList : public TOrzDrawList {
 public:
  explicit TOrzStringList(QWidget* parent = nullptr);
  ~TOrzStringList() override;

  int AjouterColonne(const std::string& nom, int largeur, TDessinColonne entete, TDessinColonne creation,
                     TDessinColonne cellule, TActivationColonne activation, const std::string& info);
  void SupprimerColonnes();
  int NombreColonnes() const { return static_cast<int>(colonnes_.size()); }
  int NumeroColonne(const std::string& nom) const;
  std::string NomColonne(int numero) const;
  int ColonneAffichee(int position) const;
  std::string NomColonneAffichee(int position) const { return NomColonne(ColonneAffichee(position)); }
  int NumeroColonneAuRang(int rang) const;
  int RangColonne(int numero) const;
  int RangColonneParNom(const std::string& nom) const;
  int PositionAffichage(int numero) const;
  void DeplacerColonneNumero(int numero, int position);
  void DeplacerColonne(const std::string& nom, int position);
  int LargeurColonne(int numero) const;
  void FixerLargeurColonne(int numero, int largeur);
  int LargeurColonneParNom(const std::string& nom) const;
  void FixerLargeurColonneParNom(const std::string& nom, int largeur);
  bool EstAffichee(int numero) const { return PositionAffichage(numero) > 0; }
  bool ColonneVisible(const std::string& nom) const;
  void AfficherColonneNumero(int numero, bool afficher);
  void AfficherColonne(const std::string& nom, bool afficher);
  bool EstAffichable(int numero) const;
  void FixerAffichable(int numero, bool affichable);
  void SetColonneAffichable(const std::string& nom, bool affichable);
  void FixerModifiable(int numero, bool modifiable);
  void SetColonneModifiable(const std::string& nom, bool modifiable);
  // Says of a column's data cell painter that it draws inside its cell only (TColonneListe).
  void FixerDessinDansCellule(int numero, bool dedans);
  bool EstModifiable(int numero) const;
  // Whether grid column `col` is shown, editable and has an in-place editor.
  bool ColonneGrilleEditable(int col) const { return Editable(ColonneAffichee(col + 1)); }
  void FixerOrdreSaisie(int numero, int etape);
  int OrdreSaisie(int etape) const;
  bool ColonneAvecInfo(int position) const;
  void FixerInfoColonne(int position, const std::string& texte);
  std::string InfoColonne(int numero) const;
  std::string NomColonneAuPoint(int x) const;
  int PositionXColonne(const std::string& nom) const;
  int LargeurTotale() const;
  void ReconstruireColonnes();

  int HintCursor;

  // The header's hint ghost (ShowOrzHint), as rules in the viewport's coordinates: hovering sets the
  // hint cursor over a header cell with a hint; a right press there shows the ghost with the cell's
  // text (false when the cell has none); moves follow it; the release or leaving the control ends it.
  bool CelluleAvecBulle(TListCoord cellule) const;
  void SurvolerBulle(QPoint point);
  bool PresserBulle(QPoint point);
  void DeplacerBulle(QPoint point);
  void TerminerBulle();
  bool BulleMontree() const { return bulleMontree_; }
  std::string TexteBulle(int col, int row) override;

 protected:
  void DessinerCellule(int col, int row, const platform::TRect& rect, TListOrzDrawState etat) override;
  bool DessinDansLaCellule(int col, int row) const override;
  void LargeursColonnesChangees() override;
  void ColonneDeplacee(int de, int a) override;
  void LancerChaineCreation(TListCoord cellule) override;
  void LancerChaineModification(TListCoord cellule) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  const TColonneListe* Colonne(int numero) const;
  TColonneListe* Colonne(int numero);
  bool Editable(int numero) const;
  // Runs the activation of a column over a cell with the entry flags set, cleared even on failure.
  // With `sansBulles`, hints are suspended for the call too.
  void Activer(int numero, int col, int row, TypeToucheDeValidation& touche, bool& continuer, bool sansBulles = false);
  void PlacerBulle(TListCoord cellule);

  std::vector<TColonneListe> colonnes_;  // by number - 1
  std::vector<int> ordreColonnes_;       // column numbers, every column
  std::vector<int> ordreAffichage_;      // column numbers, displayed columns
  std::vector<int> ordreSaisie_;         // column number by step - 1
  bool reconstruction_ = false;
  bool bulleMontree_ = false;
  bool curseurBulle_ = false;  // the hint cursor is on, the saved one kept
  QCursor curseurSauve_;
  TListCoord celluleBulle_{-1, -1};
};

}  // namespace velcor::controls
