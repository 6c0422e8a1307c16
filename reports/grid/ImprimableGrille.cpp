/*
 * Draws timetable grids block by block on the report's canvas, with their title, legends, lines,
 * courses, foot text and footnotes. Demarrer prepares the source, DemanderTailleBloc settles the
 * grids per page and the block size, and ImprimerBloc then draws the source's current entry
 * without moving the source on. Drawing a course may ask NumeroRenvoi for a number, which fills
 * RenvoisCours, so footnotes are known only once a grid has been drawn and ImprimerBloc may have
 * to draw it again. BlocsRenvois remembers which entry each block held, for ImprimerRenvois.
 * ColonnesGrille is shared by the drawing steps: each sets the first column's width, then the
 * column count, then hands it to the block.
 */
#include "reports/grid/ImprimableGrille.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduction.h"
#include "reports/engine/ConvertisseurUnitesImp.h"
#include "reports/engine/DessinImp.h"
#include "reports/grid/FormatteurContenu.h"

namespace velcor::rapports {

using platform::Canevas;
using platform::TRect;

namespace {

// The canvas's pen width and font at entry, given back on every way out.
class GardeCanevas {
 public:
  // Copies the whole font but only the width of the pen, so a method that changes another pen
  // attribute has to put it back itself.
  explicit GardeCanevas(Canevas& c) : c_(c), largeur_(c.Pen.Largeur), police_(c.Font) {}
  ~GardeCanevas() {
    c_.Pen.Largeur = largeur_;
    c_.Font = police_;
  }
  // Copying is barred because each copy would restore the canvas in its own destructor, possibly
  // in the middle of the other's drawing.
  GardeCanevas(const GardeCanevas&) = delete;
  GardeCanevas& operator=(const GardeCanevas&) = delete;

 private:
  Canevas& c_;
  int largeur_;
  platform::Police police_;
};

// Sets all four flags from the set, so a style of 0 clears every one of them. Name, height and
// colour stay as they were.
void StylePolice(platform::Police& p, TFontStyles style) {
  p.Gras = (style & ElementEnsemble(fsBold)) != 0;
  p.Italique = (style & ElementEnsemble(fsItalic)) != 0;
  p.Souligne = (style & ElementEnsemble(fsUnderline)) != 0;
  p.Barre = (style & ElementEnsemble(fsStrikeOut)) != 0;
}

// A short line at height y from the rectangle's right edge to its middle.
void TraitCourt(Canevas& c, const TRect& r, int32_t y) {
  // Starts at the right edge, where the legend column meets the grid: for a legend from 0 to 200
  // the line runs from 200 back to 100.
  c.MoveTo(r.Right, y);
  c.LineTo((r.Left + r.Right) / 2, y);
}

// A margin that rounds to 0 pixels, or a negative value, still gives a row of 1 pixel, so the row
// heights computed with it stay positive.
int32_t LigneOuUn(int32_t v) { return v > 0 ? v : 1; }

// The runs of consecutive rows of one day (the tranche's own day when the hour axis holds no days):
// their first and last rows.
std::vector<std::pair<int32_t, int32_t>> PlagesJours(const TCoordsUtilesGrille& coords, int32_t tranche) {
  // Rows of days 0, 0, 0, 1, 1 give {0, 2} and {3, 4}. A day that comes back after another one
  // starts a new run, and a grid without rows gives an empty list.
  std::vector<std::pair<int32_t, int32_t>> plages;
  const int32_t m = coords.NombreLignes();
  for (int32_t j = 0; j < m;) {
    const int32_t jour = coords.JourDeLigne(tranche, j);
    int32_t fin = j;
    while (fin + 1 < m && coords.JourDeLigne(tranche, fin + 1) == jour) ++fin;
    plages.emplace_back(j, fin);
    j = fin + 1;
  }
  return plages;
}

// A value taken to the nearest integer, halves to even.
int32_t Arrondi(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

// ---- Columns and footnote blocks ----------------------------------------------------------------------

void TColonnesImprimableGrille::DefinirLargeur(int32_t w) {
  // LargeurPremiereColonne must be set before this, since it is taken off the width first. The
  // division drops the remainder: 2000 wide with a first column of 200 and 7 columns gives 257
  // each, leaving 1 unused at the right. A count of 0 or less becomes 1, which avoids dividing by
  // zero.
  LargeurTotale = w;
  Largeur = w;
  if (NombreColonnesGrille <= 0) NombreColonnesGrille = 1;
  LargeurColonnes = (w - LargeurPremiereColonne) / NombreColonnesGrille;
}

// Recomputes the column width from the total width already stored, so callers change
// LargeurPremiereColonne just before calling this and pass the columns to the block just after.
void TColonnesImprimableGrille::DefinirNombreColonnes(int32_t n) {
  NombreColonnesGrille = n;
  DefinirLargeur(LargeurTotale);
}

// Each block keeps its own flags and entry, but there is one size for the whole list, and the last
// one added replaces it.
void TypeInfosContenuBlocRenvois::Ajouter(uint8_t drapeaux, uint32_t entree, const TSize& taille) {
  Blocs.push_back({drapeaux, entree});
  Largeur = taille.cx;
  Hauteur = taille.cy;
}

// Leaves the stored size alone and does nothing on an empty list, so ImprimerBloc can call it even
// when the blocks are not being recorded.
void TypeInfosContenuBlocRenvois::RetirerDernier() {
  if (!Blocs.empty()) Blocs.pop_back();
}

void TypeInfosContenuBlocRenvois::Vider() {
  Blocs.clear();
  Largeur = Hauteur = 0;
}

// ---- The printable ------------------------------------------------------------------------------------

TImprimableGrille::TImprimableGrille(TRapport* rapport, std::unique_ptr<TRessourcesGrilles> source)
    : TImprimable(rapport), SourceGrilles(std::move(source)) {}

// Vider dereferences SourceGrilles, so the printable must still own a source when it is destroyed.
TImprimableGrille::~TImprimableGrille() { Vider(); }

// Without a converter the result is a default-constructed set of resolutions, so callers need no
// null check of their own.
TResolutionsImp TImprimableGrille::Resolutions() {
  const TConvertisseurUnitesImp* c = ConvertisseurUnitesImp;
  if (c == nullptr) return {};
  return {c->ResolutionImprimanteX(), c->ResolutionImprimanteY(), c->ResolutionEcranX(), c->ResolutionEcranY()};
}

// The entries are kept sorted and without duplicates: {5, 2, 5} becomes {2, 5}. Demarrer hands
// them to the source, so a change made after it has no effect on the run in progress.
void TImprimableGrille::DefinirIndicesRessources(const std::vector<int32_t>& entrees) {
  indicesRessources_ = entrees;
  std::sort(indicesRessources_.begin(), indicesRessources_.end());
  indicesRessources_.erase(std::unique(indicesRessources_.begin(), indicesRessources_.end()), indicesRessources_.end());
}

// Takes ownership of the options. The test matters because resetting a unique_ptr to the pointer
// it already holds would delete the object and keep a dangling pointer.
void TImprimableGrille::SetOptionsGrille(TOptionsImprimableEmploi* options) {
  if (options != OptionsGrille.get()) OptionsGrille.reset(options);
}

void TImprimableGrille::Vider() {
  SourceGrilles->Vider();
  RenvoisCours.Vider();
}

void TImprimableGrille::Reinitialiser() {
  Vider();
  TImprimable::Reinitialiser();
}

// Puts the per-run state back to its start, so that the same printable can run twice. The options
// and the chosen entries must be in place before, because the source is prepared from them here.
void TImprimableGrille::Demarrer() {
  TImprimable::Demarrer();
  const int32_t n = SourceGrilles->Preparer(indicesRessources_, *OptionsGrille);
  // Copies meant to be cut apart carry one grid a sheet. DemanderTailleBloc leaves this value
  // alone in that case and may recompute it in the others.
  GrillesParFeuille = Rapport()->Options().NbRepetitionsPourMassicotage > 1 ? 1 : OptionsGrille->NbGrillesMaxParPage;
  RenvoisCours.Vider();
  Rapport()->InitialiserProgression(n);
  AvertissementRenvoiAffiche = false;
  DessinsGrille = 0;
  NumeroBloc = 0;
  BlocsRenvois.Vider();
}

// Height of n comment lines with their top and bottom text margins, plus one gap above the group.
// With a font of 12, margins of 1 and 1 and a gap of 5, two lines take 2 * 14 + 5 = 33 pixels;
// zero lines take 0, without the gap. Printing a line must use up the same heights that are
// reserved here.
int32_t TImprimableGrille::HauteurLignesCommentaire(int32_t n) const {
  const TResolutionsImp res = Resolutions();
  const TOptionsImprimable& o = Options();
  int32_t h = n * (o.PoliceCommentaire.HauteurSouhaitee(0, res) + o.MargesTexte.EnPixels(1, res) + o.MargesTexte.EnPixels(3, res));
  if (h > 0) h += o.MargeCommentaire.EnPixels(1, res);
  return h;
}

// Looks ahead in the source to count the grids the next page will hold, then comes back to where
// it was. The result is 0 only when the source has ended or when every entry looked at was an
// empty grid to be ignored.
int32_t TImprimableGrille::NombreGrillesPage() {
  TRessourcesGrilles& s = *SourceGrilles;
  if (s.EstTermine()) return 0;
  const uint32_t memorise = s.Courant();
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  int32_t i = 0;
  for (;;) {
    bool compter = true;
    if (o.IgnorerGrillesVides) {
      // The entry has to be filled to know whether it is empty. This grid serves the count alone;
      // ImprimerBloc builds its own and skips the same empty entries, so they must not take a
      // place on the page here.
      std::unique_ptr<TCoursDansGrille> g = s.CreerCoursDansGrille(o);
      g->Remplir(o, true);
      compter = !g->EstVide();
    }
    if (compter) ++i;
    s.Suivant();
    // With at most 4 grids a page and a new resource after the third, the count is 3 when early
    // page breaks are allowed, and goes on to 4 when they are not. An ignored empty grid does not
    // bring the count nearer the maximum.
    if (s.EstTermine() || (o.AutoriserSautPageAnticipe && s.NouvelleRessource()) || i >= o.NbGrillesMaxParPage) break;
  }
  // The caller still has to print from the entry the count began at.
  s.Positionner(memorise);
  return i;
}

// Serves two rounds over a page: first the grid blocks, each recorded when footnotes go by block,
// then the footnote blocks, which read those records back. NumeroBloc restarts at 0 with the first
// block of either round, and that is what pairs a footnote block with its grid.
void TImprimableGrille::DemanderTailleBloc(bool premier, bool renvois, TSize& taille, uint8_t& drapeaux) {
  NumeroBloc = premier ? 0 : NumeroBloc + 1;
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  if (renvois) {
    if (!Options().EstRenvoisParBloc) {
      TImprimable::DemanderTailleBloc(premier, renvois, taille, drapeaux);
      return;
    }
    // Each footnote block of the page after the grids takes the place of the grid it belongs to.
    if (NumeroBloc < GrillesParFeuille && NumeroBloc < static_cast<int32_t>(BlocsRenvois.Blocs.size()))
      drapeaux = BlocsRenvois.Blocs[static_cast<size_t>(NumeroBloc)].Drapeaux;
    // The footnote blocks all take the size of the last grid block recorded.
    taille = {BlocsRenvois.Largeur, BlocsRenvois.Hauteur};
    return;
  }
  // Copies cut apart hold one grid each, whatever the layout asks.
  if (Rapport()->Options().NbRepetitionsPourMassicotage <= 1) {
    // Without optimisation the page is divided for the maximum, even if fewer grids remain. With
    // it, the count is made once, at the first block, and holds for the rest of the page so that
    // its blocks share one size.
    if (!o.OptimiserNbGrillesParPage)
      GrillesParFeuille = o.NbGrillesMaxParPage;
    else if (premier)
      GrillesParFeuille = NombreGrillesPage();
  }
  // A count of 0 means there is nothing to print, and the block is skipped.
  drapeaux = GrillesParFeuille == 0 ? kBlocSauter : kBlocHauteurEntiere;
  // A new resource starts a new page only when early breaks are allowed and repeated grids are
  // not. The first block is left out because it already opens a page.
  if (!premier && !o.AutoriserRepetitionGrilles && SourceGrilles->NouvelleRessource() && o.AutoriserSautPageAnticipe)
    drapeaux |= kBlocNouvellePage;
  int32_t colonnes = 1, lignes = 1;
  Rapport()->DispositionRepetitions(GrillesParFeuille, Rapport()->Options().Orientation == poLandscape, colonnes, lignes);
  Rapport()->CalculerTailleBloc(colonnes, lignes, taille, &Options().GouttieresBlocs);
  // Recorded before the block is printed, so ImprimerBloc has to take the record back when the
  // grid turns out to be empty and ignored.
  if (Options().EstRenvoisParBloc) {
    if (premier) BlocsRenvois.Vider();
    BlocsRenvois.Ajouter(drapeaux, SourceGrilles->Courant(), taille);
  }
}

void TImprimableGrille::ImprimerGrilleSelonSens(TBlocImpression& bloc, TCoursDansGrille& grille) {
  if (OptionsGrille->RenduGrille.HorairesEnLignes)
    ImprimerGrilleHeuresEnLignes(bloc, grille.Coordonnees());
  else
    ImprimerGrilleTranchesEnLignes(bloc, grille.Coordonnees());
}

// Finds the current entry's footnote set, or creates it under the grid's title at the first
// request. A grid whose courses never ask for a number therefore has no set, and ImprimerBloc
// reads that as having no footnotes.
uint32_t TImprimableGrille::NumeroRenvoi(const TypeInfosCours& items) {
  const uint32_t entree = SourceGrilles->Courant();
  TRenvoisCoursGrille* g = RenvoisCours.RenvoisDe(entree);
  if (g == nullptr) {
    std::string titre;
    SourceGrilles->TexteTitre(*OptionsGrille, 0, titre, false);
    g = &RenvoisCours.Creer(entree, titre);
  }
  return g->NumeroPour(items);
}

void TImprimableGrille::ImprimerCours(TCoursDansGrille& grille, Canevas& c, const TRect& r) {
  const TResolutionsImp res = Resolutions();
  TParametresFormatteur p = ParametresFormatteur(Options(), *OptionsGrille, res);
  // The formatter calls back here while it lays out a course, so drawing a course can add
  // footnotes to RenvoisCours as a side effect.
  p.NumeroRenvoi = [this](const TypeInfosCours& contenu) { return NumeroRenvoi(contenu); };
  c.Font.Nom = Options().Police.Nom;
  rapports::ImprimerCours(grille, c, r, *OptionsGrille, ParametresEtiquettes(*OptionsGrille, res), p);
}

// Draws one grid in one or more passes, because the footnotes are known only after the courses are
// drawn and the room they take shrinks the grid. Returns false when an empty grid was ignored and
// nothing was drawn.
bool TImprimableGrille::ImprimerBloc(TBlocImpression& bloc, bool) {
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  TRessourcesGrilles& s = *SourceGrilles;
  std::unique_ptr<TCoursDansGrille> grille = s.CreerCoursDansGrille(o);
  grille->Remplir(o, false);
  bool imprime = false;
  if (!(o.IgnorerGrillesVides && grille->EstVide())) {
    grille->Preparer(o);
    imprime = true;
    Canevas& c = *bloc.Canvas;
    // The title sets the comment size the reserved heights are measured in.
    ImprimerTitre(bloc);
    // f is the number of foot lines under the grid and q the most footnote lines that may go under
    // the block: 3 with one grid a page, 2 with two and 0 beyond, less f. One grid a page with one
    // foot line leaves q at 2.
    const int32_t f = NombreLignesPiedGrille();
    int32_t q = 0;
    if (Options().GestionRenvois == impRenvoisSousBloc) {
      q = o.NbGrillesMaxParPage == 1 ? 3 : o.NbGrillesMaxParPage == 2 ? 2 : 0;
      q = std::max(0, q - f);
    }
    enum class Issue { EnAttente, Encore, Fait };
    Issue issue = Issue::EnAttente;
    // Pass r reserves r footnote lines. With q at 2, pass 0 finds the footnotes, pass 1 tries one
    // line and pass 2 tries two; if that still fails, q drops to 0 and pass 3 draws the grid at
    // full height and keeps the footnotes for later. The loop ends because q falls to 0 once r
    // reaches it.
    for (int32_t r = 0;; ++r) {
      // Each pass lays the block out from nothing. Heights left from the pass before would push
      // the new title and grid down.
      bloc.HauteurReservee = 0;
      bloc.HauteurUtilisee = 0;
      bloc.NombreLignes = 0;
      bloc.Colonnes = nullptr;
      // Paints over the drawing of the pass before, which would otherwise show through the resized
      // grid.
      TDessinImp::RemplirAgrandi(c, bloc.Zone, 50, platform::clWhite);
      ++DessinsGrille;
      ImprimerTitre(bloc);
      // The foot, footnote and complement heights are all reserved before the grid is drawn, since
      // the grid spreads its rows over the height that remains. Each part gives its share back
      // once it is printed.
      if (f > 0) bloc.HauteurReservee += HauteurLignesCommentaire(f);
      if (q > 0) bloc.HauteurReservee += HauteurLignesCommentaire(r);
      int32_t hComplement = 0, colonnesComplement = 0;
      // The complement under the grid is measured only when the page holds a single grid that is
      // not repeated. Otherwise its height and column count stay 0.
      if (o.NbGrillesMaxParPage == 1 && !o.AutoriserRepetitionGrilles) {
        MesurerComplement(bloc, hComplement, colonnesComplement);
        if (hComplement > 0) bloc.HauteurReservee += hComplement;
      }
      ImprimerGrilleSelonSens(bloc, *grille);

      // The course blocks over the grid.
      grille->Premier();
      // The course rectangles rely on the columns and row height the grid drawing has just left in
      // the block, so this loop must run after it and before the foot replaces the columns.
      while (grille->Suivant()) {
        TGeometrieCours g;
        grille->GeometrieCourante(g);
        TRect rc;
        const auto d = static_cast<int32_t>(g.Longueur);
        if (o.RenduGrille.HorairesEnLignes) {
          // The added 1 steps over the legend column, or the legend row's counterpart in the other
          // direction is already passed by the block. The cell first covers the whole tranche and
          // the course's length in rows.
          bloc.RectangleCellule(g.Ligne, g.Tranche + 1, rc, 1, d);
          const int32_t largeur = rc.Right - rc.Left;
          // Debut and Largeur are shares of the full tranche width, measured before Left moves, so
          // that courses side by side divide the same width. In a cell of 101 pixels, a course at
          // 0.5 with width 0.5 starts at 50 and ends at 100, since 50.5 rounds to the even 50.
          rc.Left += Arrondi(largeur * g.Debut);
          rc.Right = rc.Left + Arrondi(largeur * g.Largeur);
        } else {
          bloc.RectangleCellule(g.Tranche, g.Ligne + 1, rc, d, 1);
          const int32_t hauteur = rc.Bottom - rc.Top;
          // The same sharing turned by a quarter: here a tranche is a row, so simultaneous courses
          // split its height instead of its width.
          rc.Top += Arrondi(hauteur * g.Debut);
          rc.Bottom = rc.Top + Arrondi(hauteur * g.Largeur);
        }
        c.Pen.Largeur = 1;
        ImprimerCours(*grille, c, rc);
      }

      if (f > 0) {
        // The foot text spans the full width, hence no first column and a single one after it.
        // From here on the block no longer has the grid's columns.
        bloc.AllerAuPied();
        ColonnesGrille.LargeurPremiereColonne = 0;
        ColonnesGrille.DefinirNombreColonnes(1);
        bloc.DefinirColonnes(&ColonnesGrille);
        ImprimerPiedGrille(bloc);
        bloc.HauteurReservee -= HauteurLignesCommentaire(f);
      }

      const uint32_t entree = s.Courant();
      TRenvoisCoursGrille* renvois = RenvoisCours.RenvoisDe(entree);
      if (renvois == nullptr || renvois->Nombre() == 0 || q == 0) {
        issue = Issue::EnAttente;
      } else if (r == 0) {
        // Footnotes have turned up but no line was reserved for them in this pass, so the grid is
        // redrawn with one.
        issue = Issue::Encore;
      } else if (ImprimerRenvoisSousBloc(bloc, r)) {
        issue = Issue::Fait;
      } else {
        issue = Issue::Encore;
        // The last allowed number of lines was not enough. With q at 0 the next pass reserves
        // nothing and is accepted as it stands.
        if (r >= q) q = 0;
      }
      // Before another pass the set is dropped because redrawing the courses will build it again
      // through NumeroRenvoi. After a successful print it is dropped so that these footnotes do
      // not come out a second time.
      if (issue != Issue::EnAttente) RenvoisCours.Retirer(entree);
      // Printed on the accepted pass alone. The foot and the printed footnotes have already given
      // back their shares, so what is still reserved here is the complement's height.
      if (issue != Issue::Encore && bloc.HauteurReservee > 0) {
        bloc.AllerAuPied();
        ColonnesGrille.LargeurPremiereColonne = 0;
        // A complement that was not measured, or reported no columns, still gets one.
        ColonnesGrille.DefinirNombreColonnes(std::max(colonnesComplement, 1));
        bloc.DefinirColonnes(&ColonnesGrille);
        ImprimerComplementGrille(bloc);
      }
      if (issue != Issue::Encore) break;
    }
    if (issue == Issue::EnAttente) RenvoisCours.RemettreNumeroAUn();
    s.MemoriserTexte(static_cast<uint32_t>(Rapport()->NombrePages()));
  }
  // Progress also advances for an ignored empty grid, because the entry has been dealt with.
  Rapport()->Progresser();
  if (!imprime) {
    // Undoes what DemanderTailleBloc did for this block, so the next grid takes the same number
    // and the records still match the grids really drawn. After a first block the number becomes
    // -1, and the next request brings it back to 0.
    BlocsRenvois.RetirerDernier();
    --NumeroBloc;
  }
  return imprime;
}

// Tries to fit the footnotes of the current entry in n lines. On false the reserve is left whole
// and the caller redraws the grid; on true the share of n lines is given back, so n must be the
// number the caller reserved.
bool TImprimableGrille::ImprimerRenvoisSousBloc(TBlocImpression& bloc, int32_t n) {
  TRenvoisCoursGrille* renvois = RenvoisCours.RenvoisDe(SourceGrilles->Courant());
  if (renvois == nullptr || n <= 0) return false;
  const TResolutionsImp res = Resolutions();
  const TOptionsImprimable& o = Options();
  Canevas& c = *bloc.Canvas;
  GardeCanevas garde(c);
  bloc.AllerAuPied();
  ColonnesGrille.LargeurPremiereColonne = 0;
  ColonnesGrille.DefinirNombreColonnes(1);
  bloc.DefinirColonnes(&ColonnesGrille);
  bloc.DefinirHauteurLigne(LigneOuUn(o.MargeCommentaire.EnPixels(1, res)));
  bloc.AvancerLignes(1, false);
  TZoneRenvois zone;
  zone.HauteurLigne = LigneOuUn(o.HauteurLigneCommentaire(0, res));
  bloc.RectangleCellule(0, 1, zone.Rect, 1, n);
  const int32_t hauteur = o.PoliceCommentaire.HauteurSouhaitee(0, res);
  c.Font.Nom = o.PoliceCommentaire.Nom;
  c.Font.Hauteur = hauteur;
  if (!ImprimerRenvoisSousGrille(*renvois, c, zone, hauteur, n, c.TextWidth(" "))) return false;
  bloc.HauteurReservee -= HauteurLignesCommentaire(n);
  return true;
}

// Prints the footnotes kept back by ImprimerBloc, either in one go, with entree left at 0, or for
// the single entry whose grid stood in this block.
void TImprimableGrille::ImprimerRenvois(TBlocImpression& bloc, bool toutDUnCoup) {
  const TResolutionsImp res = Resolutions();
  Canevas& c = *bloc.Canvas;
  GardeCanevas garde(c);
  c.Font.Nom = Options().Police.Nom;
  c.Font.Hauteur = Options().Police.HauteurSouhaitee(0, res);
  StylePolice(c.Font, 0);
  uint32_t entree = 0;
  if (!toutDUnCoup) {
    // A page may ask for more footnote blocks than it had grids, and a grid may have no footnotes
    // left. Either way the block stays blank.
    if (NumeroBloc < 0 || NumeroBloc >= static_cast<int32_t>(BlocsRenvois.Blocs.size())) return;
    entree = BlocsRenvois.Blocs[static_cast<size_t>(NumeroBloc)].Entree;
    if (RenvoisCours.RenvoisDe(entree) == nullptr) return;
  }
  DefinirHauteurLigneTexte(bloc, 1);
  TZoneRenvois zone;
  // Takes the space between what the block has already used and what is still reserved at its
  // bottom.
  zone.Rect = {bloc.Zone.Left, bloc.BasUtilise(), bloc.Zone.Right, bloc.Zone.Bottom - bloc.HauteurReservee};
  // The number column is as wide as the widest number text, so the footnote texts line up across
  // blocks.
  zone.LargeurNumero = c.TextWidth(RenvoisCours.TexteNumeroMax());
  zone.HauteurLigne = LigneOuUn(bloc.HauteurLigne);
  ImprimerRenvoisBloc(RenvoisCours, c, zone, c.Font.Hauteur, entree, AvertissementRenvoiAffiche, nullptr);
}

// Expects the block already moved to its foot with a single full-width column. It uses one gap row
// and then one text row, the layout HauteurLignesCommentaire(1) counts.
void TImprimableGrille::ImprimerPiedGrille(TBlocImpression& bloc) {
  const TResolutionsImp res = Resolutions();
  const TOptionsImprimable& o = Options();
  Canevas& c = *bloc.Canvas;
  GardeCanevas garde(c);
  bloc.DefinirHauteurLigne(LigneOuUn(o.MargeCommentaire.EnPixels(1, res)));
  bloc.AvancerLignes(1, false);
  bloc.DefinirHauteurLigne(o.HauteurLigneCommentaire(0, res));
  c.Font.Nom = o.PoliceCommentaire.Nom;
  c.Font.Hauteur = o.PoliceCommentaire.HauteurSouhaitee(0, res);
  c.Font.Couleur = platform::clBlack;
  StylePolice(c.Font, ElementEnsemble(fsBold));
  TRect r;
  bloc.RectangleCase(0, 1, r);
  EcrireTexte(c, r, ".", true, kCentreV, kDroite, OptionsGrille->PiedGrilles);
}

// Prints the lines at the top of the block, then moves the origin down and shortens the remaining
// height by the same amount, so that what follows starts below them. Two lines of 20 with a gap of
// 5 move it by 45. With no lines, origin and size stay untouched.
void TImprimableGrille::ImprimerPied(TBlocImpression& bloc, platform::TPoint& origine, TSize& taille) {
  std::vector<std::string> lignes;
  LignesPied(lignes);
  if (lignes.empty()) return;
  const TResolutionsImp res = Resolutions();
  const TOptionsImprimable& o = Options();
  Canevas& c = *bloc.Canvas;
  bloc.HauteurUtilisee = 0;
  ColonnesGrille.LargeurPremiereColonne = 0;
  ColonnesGrille.DefinirNombreColonnes(1);
  bloc.DefinirColonnes(&ColonnesGrille);
  bloc.DefinirHauteurLigne(o.HauteurLigneTexte(0, res));
  {
    GardeCanevas garde(c);
    c.Font.Nom = o.Police.Nom;
    c.Font.Hauteur = o.Police.HauteurSouhaitee(0, res);
    c.Font.Couleur = platform::clBlack;
    StylePolice(c.Font, 0);
    for (size_t i = 0; i < lignes.size(); ++i) {
      TRect r;
      bloc.RectangleCase(static_cast<int32_t>(i), 1, r);
      EcrireTexte(c, r, ".", true, kCentreV, kGauche, lignes[i]);
    }
  }
  bloc.AvancerLignes(static_cast<int32_t>(lignes.size()), false);
  // The gap is a row of its own height, added after the text rows have been counted at theirs;
  // changing the height before AvancerLignes would count the text rows at the gap's height.
  bloc.DefinirHauteurLigne(LigneOuUn(o.MargeCommentaire.EnPixels(1, res)));
  bloc.AvancerLignes(1, false);
  origine.Y += bloc.HauteurUtilisee;
  taille.cy -= bloc.HauteurUtilisee;
}

// The grid options sit in a subtree of their own, under the key EcrireProprietes writes. They are
// read into the existing object, so OptionsGrille must be set before.
void TImprimableGrille::LireProprietes(const TProprietes& arbre) {
  TImprimable::LireProprietes(arbre);
  ValeurPropriete v;
  arbre.Lire("OptionsGrille", v);
  OptionsGrille->LireProprietes(*EnProprietes(v));
}

void TImprimableGrille::EcrireProprietes(TProprietes& arbre) {
  TImprimable::EcrireProprietes(arbre);
  OptionsGrille->EcrireProprietes(AjouterSousArbre(arbre, "OptionsGrille"));
}

// ---- Grid drawing -------------------------------------------------------------------------------------

void TImprimableGrille::PoliceHoraires(Canevas& c, int32_t hauteur) const {
  c.Font.Nom = OptionsGrille->PoliceHoraires.Nom;
  c.Font.Hauteur = hauteur;
  c.Font.Couleur = platform::clBlack;
  StylePolice(c.Font, OptionsGrille->StylePoliceLegendes);
}

// Measures every heading, long and short, against the same cell and returns one set with one
// height, so the headings look alike. With 12 wanted and a minimum of 8, a long name that fits
// only at 7 turns them all short. The canvas must already have the legend font, and the caller has
// to apply the height returned.
std::vector<std::string> TImprimableGrille::LibellesTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coords,
                                                             const TRect& l, int32_t& hauteur) {
  const TResolutionsImp res = Resolutions();
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  const int32_t voulue = o.PoliceHoraires.HauteurSouhaitee(0, res), minimum = o.PoliceHoraires.HauteurMin(res);
  Canevas& c = *bloc.Canvas;
  std::vector<std::string> longs, courts;
  int32_t hLong = voulue, hCourt = voulue;
  for (int32_t i = 0; i < coords.NombreTranches(); ++i) {
    const auto t = static_cast<int32_t>(coords.TranchesAffichees.Element(i));
    std::string texte;
    SourceGrilles->LibelleLigne(t, true, texte, o);
    hLong = std::min(hLong, TDessinImp::HauteurPoliceAjustee(c, l, texte));
    longs.push_back(texte);
    SourceGrilles->LibelleLigne(t, false, texte, o);
    hCourt = std::min(hCourt, TDessinImp::HauteurPoliceAjustee(c, l, texte));
    courts.push_back(texte);
  }
  // Every heading long, or every heading short when one long name does not fit at the minimum.
  if (hLong < minimum) {
    // The size does not go below the minimum even if a short name is still too wide for the cell.
    hauteur = std::max(minimum, hCourt);
    return courts;
  }
  hauteur = hLong;
  return longs;
}

// Lays the grid out with one column a tranche and one row an hour slot. The order is fixed: the
// headings use the first row, the remaining height is then shared among the hour rows, and the
// legends and TerminerGrille rely on that row height.
void TImprimableGrille::ImprimerGrilleHeuresEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  Canevas& c = *bloc.Canvas;
  GardeCanevas garde(c);
  const TResolutionsImp res = Resolutions();
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  const TRenduGrille& g = o.RenduGrille;
  const int32_t voulue = o.PoliceHoraires.HauteurSouhaitee(0, res), minimum = o.PoliceHoraires.HauteurMin(res);
  PoliceHoraires(c, voulue);
  DefinirHauteurLigneTexte(bloc, static_cast<double>(o.GonflageLegendeHaut));

  const int32_t nT = coords.NombreTranches();
  // The legend column has a fixed width here, unlike the other direction, where it is fitted to
  // the headings. It has to be set before the count, which divides what is left.
  ColonnesGrille.LargeurPremiereColonne = 200;
  // With 2 tranches and a minimum of 5, the width is cut in 5 and the last 3 columns stay blank,
  // so that a few tranches do not become overly wide.
  ColonnesGrille.DefinirNombreColonnes(std::max(nT, o.NbMinTranchesFantomes));
  bloc.DefinirColonnes(&ColonnesGrille);
  TRect derniere;
  bloc.RectangleCase(0, std::max(nT, 1), derniere);
  // Right edge of the last real tranche. The day separators stop there and do not cross the blank
  // columns.
  const int32_t droite = derniere.Right;

  // Tranche headings.
  TRect l;
  bloc.RectangleCase(0, 1, l);
  AppliquerMargesTexte(l);
  int32_t hauteur = voulue;
  const std::vector<std::string> libelles = LibellesTranches(bloc, coords, l, hauteur);
  c.Font.Hauteur = hauteur;
  TRect dernierUtilise, dernierEntete;
  for (int32_t i = 0; i < nT; ++i) {
    TRect r;
    bloc.RectangleCase(0, i + 1, r);
    EcrireTexte(c, r, ".", true, kHaut, kCentreH, libelles[static_cast<size_t>(i)]);
    bloc.Encadrer(r, kCoteGauche | kCoteDroit | (g.EncadrerTranches ? kCoteHaut : 0));
    dernierEntete = dernierUtilise = r;
  }
  // The headings may have been shrunk to fit; the legends start again from the wanted size.
  PoliceHoraires(c, voulue);
  bloc.AvancerLignes(1, false);

  const int32_t m = coords.NombreLignes();
  // Without hour rows each tranche gets a single cell with the no-course text, and TerminerGrille
  // is not called.
  if (m == 0) {
    bloc.DefinirHauteurLigne(-1);
    for (int32_t i = 0; i < nT; ++i) {
      TRect r;
      bloc.RectangleCase(0, i + 1, r);
      bloc.Encadrer(r, kCadre);
      ImprimerAucunCours(c, r, true);
    }
    return;
  }
  bloc.RepartirHauteurRestante(m);

  // Day names turned along the legend column, a separator across the grid at each new day.
  if (coords.AvecJours()) {
    // The -1 asks for the day of the hour axis itself, as no particular tranche is meant.
    for (const auto& [j, fin] : PlagesJours(coords, -1)) {
      const int32_t jour = coords.JourDeLigne(-1, j);
      TRect r;
      bloc.RectanglePlage(j, 0, r, 0, fin);
      std::string texte;
      coords.LibelleJour(jour, true, texte);
      TRect z = r;
      AppliquerMargesTexte(z);
      // The long name gives way to the short one as soon as it would need a smaller font. The name
      // chosen may then still shrink, down to the minimum.
      if (TDessinImp::HauteurPoliceAjusteeOrientee(c, z, true, texte) < voulue) coords.LibelleJour(jour, false, texte);
      c.Font.Hauteur = voulue;
      EcrireTexteVerticalAjuste(c, r, ".", true, kCentreV, kGauche, minimum, texte);
      bloc.Encadrer(r, kCoteHaut | kCoteBas | kCoteGauche);
      c.MoveTo(r.Left, r.Top);
      c.LineTo(droite, r.Top);
      dernierUtilise = r;
    }
  }

  // Hour legends.
  switch (o.HorairesAffiches) {
    case impHorairesSurGrille:
      ImprimerLegendesHorairesLignes(bloc, coords);
      break;
    case impHorairesDansCours: {
      std::string texte;
      if (coords.AvecJours()) {
        // Each day shows just the start of its first slot, at the top, and the end of its last
        // slot, at the bottom.
        for (const auto& [debut, fin] : PlagesJours(coords, -1)) {
          TRect r;
          bloc.RectangleCase(debut, 0, r);
          coords.LibelleHoraire(false, coords.PlaceDeLigne(debut), texte, true);
          EcrireTexte(c, r, ".", true, kHaut, kDroite, texte);
          bloc.RectangleCase(fin, 0, r);
          coords.LibelleHoraire(true, coords.PlaceDeLigne(fin), texte, true);
          EcrireTexte(c, r, ".", true, kBas, kDroite, texte);
          dernierUtilise = r;
        }
      } else {
        TRect r;
        bloc.RectanglePlage(0, 0, r, 0, m - 1);
        coords.LibelleHoraire(false, coords.PremierePlace(), texte, true);
        EcrireTexte(c, r, ".", true, kHaut, kDroite, texte);
        coords.LibelleHoraire(true, coords.DernierePlace(), texte, true);
        EcrireTexte(c, r, ".", true, kBas, kDroite, texte);
        if (g.EncadrerHoraires) {
          bloc.Encadrer(r, kCoteHaut | kCoteBas | kCoteGauche);
        } else {
          TraitCourt(c, r, r.Top);
          TraitCourt(c, r, r.Bottom);
        }
        dernierUtilise = r;
      }
      break;
    }
    case impHorairesParSequence: {
      const int32_t tph = std::max(g.TranchesParHeure, 1);
      for (int32_t j = 0; j < m; ++j) {
        const auto h = static_cast<int32_t>(coords.HoraireDeLigne(j));
        // One label per group of tph rows, placed on the row where the slot divides evenly. With 4
        // slots an hour, slot 32 opens a cell of 4 rows labelled by TexteComplementaire(8), and
        // slots 33 to 35 are passed over.
        if (h % tph != 0) continue;
        TRect r;
        bloc.RectangleCellule(j, 0, r, 1, tph);
        std::string texte;
        TexteComplementaire(h / tph, texte);
        EcrireTexte(c, r, ".", true, kCentreV, kCentreH, texte);
        // An override may return an empty text, and then the cell gets no closing line either.
        if (!texte.empty()) TraitCourt(c, r, r.Bottom);
        dernierUtilise = r;
      }
      break;
    }
  }
  // Legends drawn on the grid close their own ranges, so the short line goes under the headings.
  // In the other modes it closes the last legend cell used.
  const TRect& fin = o.HorairesAffiches == impHorairesSurGrille ? dernierEntete : dernierUtilise;
  TraitCourt(c, fin, fin.Bottom);

  TerminerGrille(bloc, coords, true);
}

// The same grid turned: one row a tranche, one column an hour slot. The day row and the hour row
// are laid first and each is passed with AvancerLignes, since ImprimerEntetesTranches shares
// whatever height is left among the tranches.
void TImprimableGrille::ImprimerGrilleTranchesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  Canevas& c = *bloc.Canvas;
  GardeCanevas garde(c);
  const TResolutionsImp res = Resolutions();
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  const TRenduGrille& g = o.RenduGrille;
  const int32_t voulue = o.PoliceHoraires.HauteurSouhaitee(0, res), minimum = o.PoliceHoraires.HauteurMin(res);
  PoliceHoraires(c, voulue);
  DefinirHauteurLigneTexte(bloc, static_cast<double>(o.GonflageLegendeHaut));

  // The first column is as wide as the widest long heading plus its side margins. It is measured
  // in the wanted font, so the legend font must be set on the canvas before.
  int32_t large = 0;
  for (int32_t i = 0; i < coords.NombreTranches(); ++i) {
    std::string texte;
    SourceGrilles->LibelleLigne(static_cast<int32_t>(coords.TranchesAffichees.Element(i)), true, texte, o);
    large = std::max(large, c.TextWidth(texte));
  }
  ColonnesGrille.LargeurPremiereColonne =
      Options().MargesTexte.EnPixels(0, res) + large + Options().MargesTexte.EnPixels(2, res);

  const int32_t m = coords.NombreLignes();
  if (m == 0) {
    ColonnesGrille.DefinirNombreColonnes(1);
    bloc.DefinirColonnes(&ColonnesGrille);
    ImprimerEntetesTranches(bloc, coords);
    for (int32_t i = 0; i < coords.NombreTranches(); ++i) {
      TRect r;
      bloc.RectangleCase(i, 1, r);
      bloc.Encadrer(r, kCadre);
      ImprimerAucunCours(c, r, false);
    }
    return;
  }
  ColonnesGrille.DefinirNombreColonnes(m);
  bloc.DefinirColonnes(&ColonnesGrille);

  std::vector<TRect> jours;
  if (coords.AvecJours()) {
    for (const auto& [j, fin] : PlagesJours(coords, -1)) {
      const int32_t jour = coords.JourDeLigne(-1, j);
      TRect r;
      bloc.RectangleCellule(0, j + 1, r, fin - j + 1, 1);
      std::string texte;
      coords.LibelleJour(jour, true, texte);
      if (HauteurTexteAjustee(c, r, texte) < voulue) coords.LibelleJour(jour, false, texte);
      c.Font.Hauteur = voulue;
      EcrireTexteAjuste(c, r, ".", true, kHaut, kCentreH, minimum, texte);
      bloc.Encadrer(r, kCoteGauche | kCoteDroit | (g.EncadrerHoraires ? kCoteHaut : 0));
      // Kept for the day separators, which can be drawn only once the tranche rows have their
      // height and the bottom of the grid is known.
      jours.push_back(r);
    }
    bloc.AvancerLignes(1, false);
  }

  switch (o.HorairesAffiches) {
    case impHorairesSurGrille:
      ImprimerLegendesHorairesColonnes(bloc, coords);
      break;
    case impHorairesDansCours: {
      std::string texte;
      if (coords.AvecJours()) {
        for (const auto& [debut, fin] : PlagesJours(coords, -1)) {
          TRect r;
          bloc.RectangleCase(0, debut + 1, r);
          coords.LibelleHoraire(false, coords.PlaceDeLigne(debut), texte, true);
          EcrireTexte(c, r, ".", true, kHaut, kGauche, texte);
          bloc.Encadrer(r, kCoteGauche);
          bloc.RectangleCase(0, fin + 1, r);
          coords.LibelleHoraire(true, coords.PlaceDeLigne(fin), texte, true);
          EcrireTexte(c, r, ".", true, kHaut, kDroite, texte);
          // A day's right side is closed by the left side of the next day, so the last day alone
          // needs its own.
          if (fin == m - 1) bloc.Encadrer(r, kCoteDroit);
        }
      } else {
        TRect r;
        bloc.RectangleCellule(0, 1, r, m, 1);
        coords.LibelleHoraire(false, coords.PremierePlace(), texte, true);
        EcrireTexte(c, r, ".", true, kHaut, kGauche, texte);
        coords.LibelleHoraire(true, coords.DernierePlace(), texte, true);
        EcrireTexte(c, r, ".", true, kHaut, kDroite, texte);
        bloc.Encadrer(r, kCoteGauche | kCoteDroit | (g.EncadrerHoraires ? kCoteHaut : 0));
      }
      break;
    }
    case impHorairesParSequence: {
      const int32_t tph = std::max(g.TranchesParHeure, 1);
      for (int32_t j = 0; j < m; ++j) {
        const auto h = static_cast<int32_t>(coords.HoraireDeLigne(j));
        // As with hours in rows, a slot that divides evenly by tph opens a cell, here tph columns
        // wide.
        if (h % tph != 0) continue;
        TRect r;
        bloc.RectangleCellule(0, j + 1, r, tph, 1);
        std::string texte;
        TexteComplementaire(h / tph, texte);
        EcrireTexte(c, r, ".", true, kHaut, kCentreH, texte);
        bloc.Encadrer(r, kCoteGauche | kCoteDroit);
      }
      break;
    }
  }
  bloc.AvancerLignes(1, false);
  ImprimerEntetesTranches(bloc, coords);

  TRect bas;
  // Bottom of the last real tranche, so the separators do not run through the blank rows kept for
  // the minimum.
  bloc.RectangleCase(std::max(coords.NombreTranches(), 1) - 1, 1, bas);
  for (const TRect& r : jours) {
    c.MoveTo(r.Left, r.Top);
    c.LineTo(r.Left, bas.Bottom);
  }

  TerminerGrille(bloc, coords, false);
}

// The order decides what covers what: the pale day names and the first availability marks go under
// the lines, the second marks and the break lines over them. The courses come later still, from
// ImprimerBloc.
void TImprimableGrille::TerminerGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool heuresEnLignes) {
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  const bool fond = o.RenduGrille.QuadrillerFond;
  ImprimerLibellesJours(heuresEnLignes, bloc, coords);
  TypeMatriceDisponibilitesOrdonnees matrice;
  SourceGrilles->RemplirDisponibilites(o, coords, matrice);
  // The matrix is filled once and passed twice; avantLignes tells the override which of the two
  // layers is being asked for.
  ImprimerDisponibilites(heuresEnLignes, true, matrice, bloc);
  // Between tranches always, between hours only with the background grid.
  TracerQuadrillage(bloc, coords, heuresEnLignes || fond, !heuresEnLignes || fond);
  ImprimerDisponibilites(heuresEnLignes, false, matrice, bloc);
  TracerDemiPension(bloc, coords, heuresEnLignes);
}

void TImprimableGrille::ImprimerEntetesTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  Canevas& c = *bloc.Canvas;
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  const int32_t voulue = o.PoliceHoraires.HauteurSouhaitee(0, Resolutions());
  PoliceHoraires(c, voulue);
  const int32_t nT = coords.NombreTranches();
  // Shares the height among at least the minimum number of tranches: 2 tranches with a minimum of
  // 6 take a third of it, and the rest stays blank.
  bloc.RepartirHauteurRestante(std::max({nT, o.NbMinTranchesFantomes, 1}));
  // Moves the text clear of the left frame line. The same shift is applied to the cell used for
  // measuring, otherwise a heading that just fits would overrun.
  const int32_t decalage = o.RenduGrille.EncadrerTranches ? 5 : 0;
  TRect l;
  bloc.RectangleCase(0, 0, l);
  AppliquerMargesTexte(l);
  l.Left += decalage;
  int32_t hauteur = voulue;
  const std::vector<std::string> libelles = LibellesTranches(bloc, coords, l, hauteur);
  c.Font.Hauteur = hauteur;
  for (int32_t i = 0; i < nT; ++i) {
    TRect r;
    bloc.RectangleCase(i, 0, r);
    TRect t = r;
    t.Left += decalage;
    EcrireTexte(c, t, ".", true, kCentreV, kGauche, libelles[static_cast<size_t>(i)]);
    bloc.Encadrer(r, kCoteHaut | kCoteBas | (o.RenduGrille.EncadrerTranches ? kCoteGauche : 0));
  }
  c.Font.Hauteur = voulue;
}

// Goes through the ranges twice, once to find a font height that suits every label and once to
// draw, so the labels share one size. The walk keeps its position in coords, hence the rewind
// before each round.
void TImprimableGrille::ImprimerLegendesHorairesLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  Canevas& c = *bloc.Canvas;
  const TResolutionsImp res = Resolutions();
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  const int32_t ecart = Options().EpaisseurTrait(res);
  int32_t h = o.PoliceHoraires.HauteurSouhaitee(0, res);
  TRect l;
  bloc.RectangleCase(0, 0, l);
  // When days are shown, their turned names take a strip one font height wide at the left of the
  // legend column, and the hours have to fit beside it.
  if (coords.AvecJours()) l.Left += ecart + h;
  AppliquerMargesTexte(l);
  int32_t premiere = 0, derniere = 0, drapeaux = 0;
  std::string fin, debut;
  coords.Rembobiner();
  while (coords.PlageSuivante(premiere, derniere, drapeaux, fin, debut)) {
    if (!debut.empty()) h = std::min(h, TDessinImp::HauteurPoliceAjustee(c, l, debut));
    if (!fin.empty()) h = std::min(h, TDessinImp::HauteurPoliceAjustee(c, l, fin));
  }
  h = std::max(h, o.PoliceHoraires.HauteurMin(res));
  c.Font.Hauteur = h;
  // Uses the wanted height again and not h, which the fitting may have reduced, because the day
  // names were written at the wanted size.
  const int32_t gauche = coords.AvecJours() ? ecart + o.PoliceHoraires.HauteurSouhaitee(0, res) : 0;

  // One label in its rectangle: at its corner when it fits inside the gap, else centred and fitted.
  auto ecrire = [&](TRect r, const std::string& texte, int alignV) {
    r.Left += ecart;
    r.Right -= ecart;
    TRect serre = r;
    serre.Top += ecart;
    serre.Bottom -= ecart;
    TRect z = serre;
    AppliquerMargesTexte(z);
    // The text must fit with its margins in both directions to sit at the end of its range. A very
    // short range fails on height and gets a centred, shrunken label.
    if (c.TextWidth(texte) <= z.Right - z.Left && c.TextHeight(texte) <= z.Bottom - z.Top)
      EcrireTexte(c, serre, ".", false, alignV, kDroite, texte);
    else
      EcrireTexteAjuste(c, r, ".", false, kCentreV, kDroite, 10, texte);
  };
  coords.Rembobiner();
  while (coords.PlageSuivante(premiere, derniere, drapeaux, fin, debut)) {
    TRect r;
    bloc.RectanglePlage(premiere, 0, r, 0, derniere);
    r.Left += gauche;
    TRect haut = r, basR = r;
    // With two labels the start has the upper half and the end the lower half, so they cannot
    // overlap. A label on its own has the whole range.
    haut.Bottom = basR.Top = (r.Top + r.Bottom) / 2;
    if (!debut.empty()) ecrire(fin.empty() ? r : haut, debut, kHaut);
    if (!fin.empty()) ecrire(debut.empty() ? r : basR, fin, kBas);
    TraitCourt(c, r, r.Top);
    TraitCourt(c, r, r.Bottom);
    if (o.RenduGrille.EncadrerHoraires) {
      int cotes = kCoteGauche;
      if (drapeaux & kPlagePremiere) cotes |= kCoteHaut;
      // The last row closes the frame at the bottom even when its range is not flagged as the
      // last.
      if (drapeaux & kPlageDerniere || derniere == coords.NombreLignes() - 1) cotes |= kCoteBas;
      bloc.Encadrer(r, cotes);
    }
  }
}

// Writes the hour labels above narrow columns, dropping a label to a lower level when the one
// before it overflows. It runs in four steps that depend on each other: common font height, number
// of levels, height of the heading row, then drawing.
void TImprimableGrille::ImprimerLegendesHorairesColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  Canevas& c = *bloc.Canvas;
  const TResolutionsImp res = Resolutions();
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  int32_t h = o.PoliceHoraires.HauteurSouhaitee(0, res);
  // With breaks in the hours a range may carry both an end and a start label, so each is fitted to
  // half the width.
  const bool ruptures = coords.AvecRuptures();
  const int32_t max = std::max(o.NbMaxNiveauHoraireEnColonne, 1);
  int32_t premiere = 0, derniere = 0, drapeaux = 0;
  std::string fin, debut;
  // Captures by reference, so it gives the cell of the range that PlageSuivante returned last.
  auto cellule = [&](TRect& r) { bloc.RectangleCellule(0, premiere + 1, r, derniere - premiere + 1, 1); };

  coords.Rembobiner();
  while (coords.PlageSuivante(premiere, derniere, drapeaux, fin, debut)) {
    TRect r;
    cellule(r);
    if (ruptures) r.Left = (r.Left + r.Right) / 2;
    AppliquerMargesTexte(r);
    if (!debut.empty()) h = std::min(h, TDessinImp::HauteurPoliceAjustee(c, r, debut));
    if (!fin.empty()) h = std::min(h, TDessinImp::HauteurPoliceAjustee(c, r, fin));
  }
  h = std::max(h, o.PoliceHoraires.HauteurMin(res));
  c.Font.Hauteur = h;

  // Levels: a start label too wide for its range pushes the next one a level down.
  int32_t q = 1, niveau = 1;
  // q counts the levels needed and niveau is the level of the current label. Three ranges whose
  // first two labels are too wide use levels 1, 2 and 3, so q becomes 3; a label that fits sends
  // the next one back to level 1.
  coords.Rembobiner();
  while (q < max && coords.PlageSuivante(premiere, derniere, drapeaux, fin, debut)) {
    TRect r;
    cellule(r);
    AppliquerMargesTexte(r);
    const int32_t largeur = r.Right - r.Left, hauteur = r.Bottom - r.Top;
    if (!fin.empty()) {
      // Start and end share one cell. If they are too wide side by side and too tall one above the
      // other, another level is needed: at level 1 of 1, a height of 30 with text 20 high gives 30
      // <= 40, and q becomes 2.
      if (!debut.empty() && c.TextWidth(debut) + c.TextWidth(fin) >= largeur &&
          hauteur * (q - niveau + 1) / q <= 2 * c.TextHeight(debut))
        q = std::max(q, niveau + 1);
      niveau = 1;
    } else if (c.TextWidth(debut) <= largeur) {
      niveau = 1;
    } else {
      ++niveau;
      q = std::max(q, niveau);
    }
  }
  q = std::min(q, max);

  // The heading row grows by tenths of the spacing until the levels fit, at most a third of the block.
  double interligne = static_cast<double>(o.GonflageLegendeHaut);
  const int32_t ecart = Options().EpaisseurTrait(res);
  for (;;) {
    TRect r;
    bloc.RectangleCase(0, 1, r);
    // Stops the growth even if the levels still do not fit, so the heading cannot take over the
    // grid.
    if (r.Bottom - r.Top > bloc.Hauteur / 3) break;
    AppliquerMargesTexte(r);
    // Each level takes a text height and a line's thickness separates them: 2 levels of 20 with a
    // thickness of 1 need 41 pixels.
    if (c.TextHeight("X") * q + ecart * (q - 1) <= r.Bottom - r.Top) break;
    interligne += 0.1;
    // The fitted font height is kept across the change of row height, so the next turn measures
    // the same text as before.
    const int32_t hauteur = c.Font.Hauteur;
    DefinirHauteurLigneTexte(bloc, interligne);
    c.Font.Hauteur = hauteur;
  }

  niveau = 1;
  const int32_t hX = c.TextHeight("X");
  coords.Rembobiner();
  while (coords.PlageSuivante(premiere, derniere, drapeaux, fin, debut)) {
    TRect cel;
    cellule(cel);
    const TRect fixe = cel;
    TRect t = cel;
    AppliquerMargesTexte(t);
    if (!fin.empty()) {
      // An end label too wide for its range is aligned left, which keeps its beginning in its own
      // cell.
      EcrireTexte(c, cel, ".", false, kBas, c.TextWidth(fin) > t.Right - t.Left ? kGauche : kDroite, fin);
      bloc.Encadrer(fixe, kCoteDroit);
    }
    const bool cote = c.TextWidth(debut) + c.TextWidth(fin) <= t.Right - t.Left;
    // A start label is lowered only if two text heights remain from its level down. In a height of
    // 60 with 3 levels, level 2 leaves 60 * 2 / 3 = 40, enough for text 20 high, and the label
    // moves down by 60 * 1 / 3 = 20.
    if ((fin.empty() || (!debut.empty() && (niveau != max || cote))) && (t.Bottom - t.Top) * (q - niveau + 1) / q >= 2 * hX) {
      const int32_t dt = (t.Bottom - t.Top) * (niveau - 1) / q;
      const int32_t dc = (cel.Bottom - cel.Top) * (niveau - 1) / q;
      t.Top += dt;
      cel.Top += dc;
    }
    if (!debut.empty()) {
      TRect z = cel;
      z.Top = t.Top - Options().MargesTexte.EnPixels(1, res);
      EcrireTexte(c, z, ".", false, kHaut, kGauche, debut);
    }
    int cotes = kCoteGauche;
    if (drapeaux & kPlageDerniere) cotes |= kCoteDroit;
    // When days are shown, their headings stand just above and carry the top frame, so the hours
    // leave it out.
    if (o.RenduGrille.EncadrerHoraires && !coords.AvecJours()) cotes |= kCoteHaut;
    bloc.Encadrer(fixe, cotes);
    // Applies the overflow rule of the counting round, but goes back to level 1 at the maximum,
    // where the count also stops.
    niveau = (c.TextWidth(debut) > t.Right - t.Left && niveau < max && fin.empty()) ? niveau + 1 : 1;
  }
}

// Lines between tranches and the outer edges are drawn whatever the flags say; a line between
// hours needs its flag and a slot that starts an hour. It reads the row height and the columns the
// grid left in place, so it must run before either is changed.
void TImprimableGrille::TracerQuadrillage(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool verticales,
                                          bool horizontales) {
  Canevas& c = *bloc.Canvas;
  const bool heuresEnLignes = OptionsGrille->RenduGrille.HorairesEnLignes;
  const int32_t tph = std::max(OptionsGrille->RenduGrille.TranchesParHeure, 1);
  // The minimum count widens the grid only when tranches are columns. When they are rows, the
  // lines stop at the last real tranche.
  const int32_t nT = std::max(coords.NombreTranches(), OptionsGrille->NbMinTranchesFantomes);
  const int32_t m = heuresEnLignes ? coords.NombreLignes() : std::max(coords.NombreTranches(), 1);
  const int32_t n = heuresEnLignes ? nT : coords.NombreLignes();
  if (m <= 0 || n <= 0) return;
  TRect premier, dernier;
  bloc.RectangleCase(0, 1, premier);
  bloc.RectangleCase(m - 1, n, dernier);
  const int32_t gauche = premier.Left, droite = dernier.Right, haut = premier.Top, bas = dernier.Bottom;
  for (int32_t i = 0; i <= m; ++i) {
    bool tracer = i == 0 || i == m;
    // With 2 slots an hour and rows at slots 16, 17 and 18, lines fall above 16 and 18 and not
    // above 17.
    if (!tracer) tracer = heuresEnLignes ? horizontales && coords.HoraireDeLigne(i) % static_cast<uint32_t>(tph) == 0 : true;
    if (!tracer) continue;
    const int32_t y = haut + i * bloc.HauteurLigne;
    c.MoveTo(gauche, y);
    c.LineTo(droite, y);
  }
  for (int32_t j = 1; j <= n + 1; ++j) {
    bool tracer = j == 1 || j == n + 1;
    if (!tracer) tracer = heuresEnLignes ? true : verticales && coords.HoraireDeLigne(j - 1) % static_cast<uint32_t>(tph) == 0;
    if (!tracer) continue;
    // Column n + 1 lies past the last one, and its position serves as the grid's right edge.
    const int32_t x = bloc.Zone.Left + ColonnesGrille.PositionColonne(j);
    c.MoveTo(x, haut);
    c.LineTo(x, bas);
  }
}

// Thickens the edges of the half-board and recreation periods. The pen width is left changed here;
// the guard of the grid method that called TerminerGrille puts it back.
void TImprimableGrille::TracerDemiPension(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool heuresEnLignes) {
  const TRenduGrille& g = OptionsGrille->RenduGrille;
  if (!g.DemiPension && !g.Recreation) return;
  Canevas& c = *bloc.Canvas;
  const int32_t nT = std::max(coords.NombreTranches(), OptionsGrille->NbMinTranchesFantomes);
  const int32_t nTranches = std::max(coords.NombreTranches(), 1);
  auto largeur = [&](int32_t s, int32_t debutDP, int32_t debutR) {
    // When both periods meet on the same edge, the half-board width wins. A result of 0 means
    // there is no line to draw.
    if (g.DemiPension && s == debutDP) return g.PenWidthDemiPension;
    if (g.Recreation && s == debutR) return g.PenWidthRecreation;
    return 0;
  };
  for (int32_t j = 0; j < coords.NombreLignes(); ++j) {
    const auto s = static_cast<int32_t>(coords.HoraireDeLigne(j));
    TRect r;
    if (heuresEnLignes)
      bloc.RectangleCellule(j, 1, r, nT, 1);
    else
      bloc.RectangleCellule(0, j + 1, r, 1, nTranches);
    const int32_t wDebut = largeur(s, g.DebutDemiPension, g.DebutRecreation);
    if (wDebut > 0) {
      c.Pen.Largeur = wDebut;
      bloc.Encadrer(r, heuresEnLignes ? kCoteHaut : kCoteGauche);
    }
    // The end bounds are exclusive: with an end at slot 28, the row of slot 27 gets the line on
    // its far edge. Testing s + 1 also finds an end that lies beyond the last row shown.
    const int32_t wFin = largeur(s + 1, g.FinDemiPension, g.FinRecreation);
    if (wFin > 0) {
      c.Pen.Largeur = wFin;
      bloc.Encadrer(r, heuresEnLignes ? kCoteBas : kCoteDroit);
    }
  }
}

// Writes each day's name in pale letters across its run of slots within a tranche. TerminerGrille
// calls it first, so that the marks, the lines and the courses come on top.
void TImprimableGrille::ImprimerLibellesJours(bool heuresEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  Canevas& c = *bloc.Canvas;
  const platform::Police police = c.Font;
  for (int32_t k = 1; k <= coords.NombreTranches(); ++k) {
    const auto t = static_cast<int32_t>(coords.TranchesAffichees.Element(k - 1));
    for (const auto& [j, fin] : PlagesJours(coords, t)) {
      const int32_t jour = coords.JourDeLigne(t, j);
      std::string texte;
      SourceGrilles->LibelleJour(t, jour, texte, *OptionsGrille);
      if (!texte.empty()) {
        TRect r;
        if (heuresEnLignes)
          bloc.RectanglePlage(j, k, r, k, fin);
        else
          bloc.RectanglePlage(k - 1, j + 1, r, fin + 1, k - 1);
        // Leaves a border around the name, since the font is then made as large as the rectangle
        // permits.
        ReduireRectangle(r, 0.9);
        c.Font.Couleur = platform::clSilver;
        c.Font.Hauteur = TDessinImp::HauteurPoliceAjusteeOrientee(c, r, heuresEnLignes, texte);
        if (heuresEnLignes)
          TDessinImp::EcrireTexteVertical(c, r, "", false, kCentreV, kCentreH, texte);
        else
          TDessinImp::EcrireTexte(c, r, "", false, kCentreV, kCentreH, texte);
        // Given back after each label, because the next one is measured with the canvas font.
        c.Font = police;
      }
    }
  }
}

// The text is turned when the tranches are columns, whose cells are tall and narrow, and stays
// level when they are rows. The font is given back for the next cell.
void TImprimableGrille::ImprimerAucunCours(Canevas& c, const TRect& rectangle, bool vertical) {
  const platform::Police police = c.Font;
  const std::string texte = Traduire("ImprimableGrilleAucunCours");
  TRect r = rectangle;
  ReduireRectangle(r, 0.9);
  c.Font.Couleur = platform::clSilver;
  c.Font.Hauteur = TDessinImp::HauteurPoliceAjusteeOrientee(c, r, vertical, texte);
  if (vertical)
    TDessinImp::EcrireTexteVertical(c, r, "", false, kCentreV, kCentreH, texte);
  else
    TDessinImp::EcrireTexte(c, r, "", false, kCentreV, kCentreH, texte);
  c.Font = police;
}

}  // namespace velcor::rapports
