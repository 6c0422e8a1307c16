#pragma once
// The printable of timetable grids: one grid per block, several blocks per sheet, one grid for each
// entry of its grid source. For each entry it lays the grid's courses out (CoursDansGrille.h), draws
// the title, the grid's headings, hour legends and lines, the course blocks, an optional foot line,
// an optional complementary text and, when asked, the footnotes of the courses whose content did
// not fit, under the grid or later in footnote blocks (RenvoisCours.h). It decides how many grids
// share a sheet and when a new resource starts a new page.
//
// A grid with footnotes kept under it is drawn several times: once to learn that footnotes exist,
// then with 1, 2 ... reserved lines; each drawing paints the block white first, so only the last
// one stays on the page. The title, the complementary text, the cell marks and the hour-sequence
// labels are the timetable printable's (ImprimableEmploi.h).
//
// Units: printer pixels of the running report's converter.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "reports/engine/ImpressionMecanisme.h"
#include "reports/engine/OptionsGrille.h"
#include "reports/grid/CoursDansGrille.h"
#include "reports/grid/RenvoisCours.h"
#include "reports/grid/RessourcesGrilles.h"

namespace velcor::rapports {

// One legend column (column 0) followed by n columns of equal width.
class TColonnesImprimableGrille : public TColonnesImprimable {
  VELCOR_CLASSE(TColonnesImprimableGrille, TColonnesImprimable)
 public:
  int32_t NombreColonnes() override { return NombreColonnesGrille + 1; }
  int32_t PositionColonne(int32_t j) override { return j <= 0 ? 0 : (j - 1) * LargeurColonnes + LargeurPremiereColonne; }
  int32_t LargeurColonne(bool autres) override { return autres ? LargeurColonnes : LargeurPremiereColonne; }
  // At least one grid column.
  void DefinirLargeur(int32_t w) override;
  void DefinirNombreColonnes(int32_t n);

  int32_t LargeurPremiereColonne = 0;
  int32_t LargeurColonnes = 0;
  int32_t NombreColonnesGrille = 0;
  int32_t LargeurTotale = 0;
};

// The grid blocks of the current page, for footnotes printed block by block.
struct TypeInfosContenuBlocRenvois {
  struct Bloc {
    uint8_t Drapeaux = 0;
    uint32_t Entree = 0;
  };
  int32_t Largeur = 0, Hauteur = 0;
  std::vector<Bloc> Blocs;
  void Ajouter(uint8_t drapeaux, uint32_t entree, const TSize& taille);
  void RetirerDernier();
  void Vider();
};

class TImprimableGrille : public TImprimable {
  VELCOR_CLASSE(TImprimableGrille, TImprimable)
 public:
  // Registers with the report; owns the source.
  TImprimableGrille(TRapport* rapport, std::unique_ptr<TRessourcesGrilles> source);
  ~TImprimableGrille() override;

  bool ImprimerBloc(TBlocImpression& bloc, bool premier) override;
  void ImprimerRenvois(TBlocImpression& bloc, bool toutDUnCoup) override;
  void DemanderTailleBloc(bool premier, bool renvois, TSize& taille, uint8_t& drapeaux) override;
  void Demarrer() override;
  void Reinitialiser() override;
  void Avancer() override { SourceGrilles->Suivant(); }
  bool EstTermine() override { return SourceGrilles->EstTermine(); }
  bool ARenvoisEnAttente() override { return RenvoisCours.PremiereGrilleEnAttente() != 0; }
  void ImprimerPied(TBlocImpression& bloc, platform::TPoint& origine, TSize& taille) override;
  // The base's "OptionsImprimable", then "OptionsGrille" (the tree's "not found" error when missing).
  void LireProprietes(const TProprietes& arbre) override;
  void EcrireProprietes(TProprietes& arbre) override;

  // The label of hour sequence n.
  virtual void TexteComplementaire(int32_t n, std::string& texte) = 0;
  // Draws the current grid's title at the top of the block and moves below it.
  virtual void ImprimerTitre(TBlocImpression& bloc) = 0;
  // The lines under every page header; none here.
  virtual void LignesPied(std::vector<std::string>& lignes) { lignes.clear(); }
  virtual void ImprimerGrilleHeuresEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  virtual void ImprimerGrilleTranchesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  virtual void ImprimerDisponibilites(bool heuresEnLignes, bool avantLignes, const TypeMatriceDisponibilitesOrdonnees& matrice,
                                      TBlocImpression& bloc) = 0;
  virtual int32_t NombreLignesPiedGrille() { return OptionsGrille->PiedGrilles.empty() ? 0 : 1; }
  virtual void ImprimerPiedGrille(TBlocImpression& bloc);
  // The complementary text under the grid, in the reserved zone laid out in its columns.
  virtual void ImprimerComplementGrille(TBlocImpression&) {}
  // One course block: background, frame and content fitted, or the footnote marker.
  virtual void ImprimerCours(TCoursDansGrille& grille, platform::Canevas& c, const platform::TRect& r);

  void DefinirIndicesRessources(const std::vector<int32_t>& entrees);
  const std::vector<int32_t>& IndicesRessources() const { return indicesRessources_; }
  void SetOptionsGrille(TOptionsImprimableEmploi* options);
  void Vider();
  // The height kept at the bottom of a block for n comment or footnote lines.
  int32_t HauteurLignesCommentaire(int32_t n) const;
  int32_t NombreGrillesPage();
  void ImprimerGrilleSelonSens(TBlocImpression& bloc, TCoursDansGrille& grille);
  // The footnote number of a content in the current grid.
  uint32_t NumeroRenvoi(const TypeInfosCours& items);
  // All footnotes of the current grid in n lines under it; false when they do not fit.
  bool ImprimerRenvoisSousBloc(TBlocImpression& bloc, int32_t n);
  // The pixel resolutions of the running report.
  static TResolutionsImp Resolutions();

  std::unique_ptr<TOptionsImprimableEmploi> OptionsGrille;
  TColonnesImprimableGrille ColonnesGrille;
  std::unique_ptr<TRessourcesGrilles> SourceGrilles;
  int32_t GrillesParFeuille = 0;
  TRenvoisCoursImp RenvoisCours;
  TypeInfosContenuBlocRenvois BlocsRenvois;
  int32_t NumeroBloc = 0;
  bool AvertissementRenvoiAffiche = false;
  // Counted for the tests and benchmarks: how many times a grid was drawn in this run.
  int64_t DessinsGrille = 0;

 protected:
  // The grid of a block with hours as rows or as columns, shared by both orientations.
  void ImprimerLegendesHorairesLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  void ImprimerLegendesHorairesColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  void ImprimerEntetesTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  void ImprimerLibellesJours(bool heuresEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  void TracerQuadrillage(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool verticales, bool horizontales);
  void ImprimerAucunCours(platform::Canevas& c, const platform::TRect& r, bool vertical);
  // After the headings and legends: the holiday labels, the cells' marks, the grid lines and the
  // half-board lines.
  void TerminerGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool heuresEnLignes);
  // The lines of the half-board and the break, on rows (hours as rows) or on columns.
  void TracerDemiPension(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool heuresEnLignes);
  // The tranche labels of the grid and the height they are drawn at (all long or all short).
  std::vector<std::string> LibellesTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coords, const platform::TRect& l,
                                            int32_t& hauteur);
  // Font of `PoliceHoraires`.
  void PoliceHoraires(platform::Canevas& c, int32_t hauteur) const;

 private:
  std::vector<int32_t> indicesRessources_;
};

}  // namespace velcor::rapports
