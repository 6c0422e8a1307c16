/*
 * Lays a report out as a flow of rectangular blocks on recorded pages, which are kept for preview,
 * sent to the printer or turned into GIF images. A run applies the printer settings, builds the
 * unit converter, opens a page and computes the body zone; each printable then loops, asking the
 * report for a block, drawing in it and giving it back. The printables share one block object, one
 * row cursor and one zone, so a block must be returned before the next is requested. A successful
 * preview keeps its pages and converter until Terminer releases them.
 */
#include "reports/engine/ImpressionMecanisme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/ImageGif.h"
#include "platform/ui/Systeme.h"
#include "reports/engine/ConvertisseurUnitesImp.h"
#include "reports/engine/DessinImp.h"

namespace velcor::rapports {

using platform::Canevas;
using platform::PageEnregistree;
using platform::TRect;

namespace {

// A null converter gives default resolutions, so the text helpers can be called while the global
// converter is not set.
TResolutionsImp ResolutionsDe(const TConvertisseurUnitesImp* c) {
  if (c == nullptr) return {};
  return {c->ResolutionImprimanteX(), c->ResolutionImprimanteY(), c->ResolutionEcranX(), c->ResolutionEcranY()};
}

}  // namespace

// ---- Blocks -------------------------------------------------------------------------------------------

void TBlocImpression::Initialiser(Canevas* canvas, const TRect& zone) {
  // The report reuses one block object, so the state of the previous block must be wiped here.
  // Until a line height is chosen, the whole block counts as one line.
  Canvas = canvas;
  Zone = zone;
  Largeur = zone.Right - zone.Left;
  Hauteur = zone.Bottom - zone.Top;
  HauteurLigne = Hauteur;
  HauteurUtilisee = 0;
  NombreLignes = 0;
  HauteurReservee = 0;
  Colonnes = nullptr;
}

void TBlocImpression::DefinirColonnes(TColonnesImprimable* colonnes) {
  Colonnes = colonnes;
  if (Colonnes) Colonnes->DefinirLargeur(Largeur);
}

// -1 gives the line all the height still free above the reserved foot: in a block of 1000 with 100
// reserved and 300 used, the line is 600 high.
void TBlocImpression::DefinirHauteurLigne(int32_t hauteur) {
  HauteurLigne = hauteur == -1 ? Hauteur - HauteurReservee - HauteurUtilisee : hauteur;
}

// The division drops the remainder, so the n lines fit in the free height: 605 shared among 4
// gives 151 each. A zero or negative n leaves the line height as it was.
void TBlocImpression::RepartirHauteurRestante(int32_t n) {
  if (n > 0) HauteurLigne = (Hauteur - HauteurReservee - HauteurUtilisee) / n;
}

int32_t TBlocImpression::NombreLignesRestantes() const {
  return HauteurLigne > 0 ? (Hauteur - HauteurReservee - HauteurUtilisee) / HauteurLigne : 0;
}

void TBlocImpression::AvancerLignes(int32_t n, bool compter) {
  HauteurUtilisee += n * HauteurLigne;
  if (compter) NombreLignes += n;
}

void TBlocImpression::AllerAuPied() {
  HauteurUtilisee = Hauteur - HauteurReservee;
  NombreLignes = 0;
  HauteurLigne = HauteurReservee;
}

void TBlocImpression::RectangleCellule(int32_t ligne, int32_t colonne, TRect& r, int32_t etendueColonnes,
                                       int32_t etendueLignes) {
  r.Top = Zone.Top + HauteurUtilisee + (ligne - NombreLignes) * HauteurLigne;
  r.Bottom = r.Top + etendueLignes * HauteurLigne;
  if (Colonnes == nullptr) {
    // Without a column layout only the whole width exists.
    r.Left = Zone.Left;
    r.Right = Zone.Right;
    return;
  }
  r.Left = Zone.Left + Colonnes->PositionColonne(colonne);
  // A negative span runs to the right edge of the block; otherwise the cell ends where the column
  // after the span begins.
  r.Right = etendueColonnes < 0 ? Zone.Right : Zone.Left + Colonnes->PositionColonne(colonne + etendueColonnes);
}

void TBlocImpression::RectanglePlage(int32_t premiereLigne, int32_t premiereColonne, TRect& r, int32_t derniereColonne,
                                     int32_t derniereLigne) {
  RectangleCellule(premiereLigne, premiereColonne, r, derniereColonne - premiereColonne + 1,
                   derniereLigne - premiereLigne + 1);
}

void TBlocImpression::RectangleCase(int32_t ligne, int32_t colonne, TRect& r) { RectangleCellule(ligne, colonne, r, 1, 1); }

void TBlocImpression::RectangleLignes(int32_t ligne, int32_t n, TRect& r) {
  // Without columns, RectangleCellule takes the full width from Zone.Left, wherever column 0
  // begins. They must be put back, or later cells would span the whole width too.
  TColonnesImprimable* colonnes = Colonnes;
  Colonnes = nullptr;
  RectangleCellule(ligne, 0, r, -1, n);
  Colonnes = colonnes;
}

void TBlocImpression::Encadrer(const TRect& r, int cotes) {
  if (cotes != 0 && Canvas) TDessinImp::TracerCotes(*Canvas, r, cotes);
}

// ---- Printables ---------------------------------------------------------------------------------------

TImprimable::TImprimable(TRapport* rapport) : rapport_(rapport), options_(std::make_unique<TOptionsImprimable>()) {
  // The report deletes the printables still registered when it is destroyed, so a printable given
  // a report must be allocated with new. One deleted earlier takes itself off the list.
  if (rapport_) rapport_->AjouterImprimable(this);
}

TImprimable::~TImprimable() {
  if (rapport_) rapport_->RetirerImprimable(this);
}

void TImprimable::DefinirOptions(TOptionsImprimable* options) {
  // Takes ownership. The test matters because resetting a unique_ptr to the pointer it already
  // holds would delete the options and leave it dangling.
  if (options != options_.get()) options_.reset(options);
}

void TImprimable::ImprimerRenvois(TBlocImpression&, bool) {}

void TImprimable::DemanderTailleBloc(bool, bool, TSize& taille, uint8_t& drapeaux) {
  // By default a printable asks for the whole zone in one block. The flag makes Imprimer skip
  // ValiderBloc, so the row keeps the full requested height.
  drapeaux = kBlocHauteurEntiere;
  rapport_->CalculerTailleBloc(1, 1, taille, &options_->GouttieresBlocs);
}

void TImprimable::MesurerComplement(TBlocImpression&, int32_t& hauteur, int32_t& lignes) {
  hauteur = 0;
  lignes = 0;
}

void TImprimable::ImprimerComplement() {}

// Imprimer calls this at the start of each run. A printable that keeps a position must rewind it
// in Reinitialiser, or a second run would find it already finished.
void TImprimable::Demarrer() {
  rapport_->InitialiserProgression(0);
  Reinitialiser();
}

void TImprimable::Reinitialiser() {}
// The defaults describe a printable with nothing to print: finished at once and with no renvois
// pending, so the loop in Imprimer does not run.
bool TImprimable::EstTermine() { return true; }
bool TImprimable::ARenvoisEnAttente() { return false; }

// Decides whether the next block goes to the renvois. Cumulated ones wait until the data are
// finished, while the two cases above them accept pending ones at once.
bool TImprimable::DoitImprimerRenvois() {
  if (!ARenvoisEnAttente() || options_->RenvoisSontDelegues) return false;
  switch (options_->GestionRenvois) {
    case impRenvoisSousBloc:
    case impRenvoisApresPage: return true;
    case impRenvoisCumulesALaFin: return EstTermine();
    default: return false;
  }
}

void TImprimable::ImprimerPied(TBlocImpression&, platform::TPoint&, TSize&) {}

void TImprimable::LireProprietes(const TProprietes& arbre) {
  ValeurPropriete v;
  arbre.Lire("OptionsImprimable", v);
  options_->LireProprietes(*EnProprietes(v));
}

void TImprimable::EcrireProprietes(TProprietes& arbre) { options_->EcrireProprietes(AjouterSousArbre(arbre, "OptionsImprimable")); }

// Delegated renvois must not hold the loop open: DoitImprimerRenvois refuses them, so it would
// wait for work it does not do.
bool TImprimable::Continuer() {
  return !EstTermine() || (ARenvoisEnAttente() && !options_->RenvoisSontDelegues);
}

// Returns true if at least one block was accepted. Each turn sizes a block, gets it from the
// report, draws, then keeps the space or gives it back. No page break is made while frais is true,
// since a new page would offer this printable nothing more.
bool TImprimable::Imprimer() {
  TRapport& r = *rapport_;
  bool resultat = false;
  TBlocImpression* bloc = nullptr;
  bool imprime = true;
  bool frais = true;  // no block of this printable accepted on this page yet
  bool renvois = false;
  const TGouttieres* gouttieres = &options_->GouttieresBlocs;
  // RendreBloc sets bloc to null, so calling this again, as the catch block may do, has no effect.
  auto rendre = [&](bool annuler) {
    if (bloc) r.RendreBloc(bloc, annuler);
  };
  try {
    Demarrer();
    while (Continuer()) {
      TSize taille;
      uint8_t drapeaux = 0;
      DemanderTailleBloc(frais, renvois, taille, drapeaux);
      // Moves on without asking for any space. Clearing imprime lets the end of the method drop a
      // page on which nothing was accepted.
      if ((drapeaux & kBlocSauter) && !renvois && !EstTermine()) {
        imprime = false;
        Avancer();
        continue;
      }
      bloc = r.DemanderBloc(gouttieres, taille, (drapeaux & kBlocNouvelleLigne) != 0);
      // The data are finished, nothing of this printable is on the page and renvois are due. The
      // block just obtained was sized for data, so it is cancelled, which restores the cursor, and
      // one sized for renvois is requested.
      if (EstTermine() && frais && DoitImprimerRenvois()) {
        rendre(true);
        renvois = true;
        DemanderTailleBloc(frais, true, taille, drapeaux);
        bloc = r.DemanderBloc(gouttieres, taille, (drapeaux & kBlocNouvelleLigne) != 0);
      } else if (!frais && (bloc == nullptr || (drapeaux & kBlocNouvellePage))) {
        // Either no room is left or the printable asked for a new page. The old cursor need not be
        // restored, because EnteteEtPied resets it. The size is asked for again, since the answer
        // may differ at the top of a page or for renvois.
        rendre(false);
        r.NouvellePage();
        frais = true;
        renvois = DoitImprimerRenvois();
        DemanderTailleBloc(true, renvois, taille, drapeaux);
        bloc = r.DemanderBloc(gouttieres, taille, (drapeaux & kBlocNouvelleLigne) != 0);
      }
      if (bloc == nullptr) {
        // When the wanted size does not fit, the whole zone is tried as a single block.
        r.CalculerTailleBloc(1, 1, taille, gouttieres);
        bloc = r.DemanderBloc(gouttieres, taille, false);
      }
      // A block larger than the whole free area of a fresh page has nowhere to go: said, rather
      // than handed to the printable as nothing to draw on.
      if (bloc == nullptr) throw EExceptionImpressionAnnoncee(Traduire("ImpressionMecanismePasDePlacePourLeBloc"));
      bloc->Canvas->Font.Nom = options_->Police.Nom;
      if (renvois) {
        ImprimerRenvois(*bloc, !options_->EstRenvoisParBloc);
        imprime = true;
      } else if (EstTermine()) {
        imprime = true;
      } else {
        // Avancer runs even when ImprimerBloc returns false: the space is given back, but the
        // refused piece is not tried again.
        imprime = ImprimerBloc(*bloc, frais);
        Avancer();
      }
      if (imprime) {
        resultat = true;
        frais = false;
        // Must come before the block is returned, because returning it clears the pointer.
        if (!(drapeaux & kBlocHauteurEntiere)) r.ValiderBloc(*bloc);
        rendre(false);
      } else {
        rendre(true);
      }
    }
    // The page started for this printable holds nothing of it.
    if (!imprime && frais) r.SupprimerDernierePage();
  } catch (...) {
    // Unlocks the report; otherwise its next DemanderBloc would throw because of a block nobody
    // holds.
    rendre(false);
    throw;
  }
  return resultat;
}

// Margin indices are 0 left, 1 top, 2 right, 3 bottom. Margins too large for the rectangle
// collapse it instead of turning it inside out: from 0 to 10 with 8 on each side, left becomes 8
// and right 2, then right is raised to 8.
void TImprimable::AppliquerMargesTexte(TRect& r) const {
  const TResolutionsImp res = ResolutionsDe(ConvertisseurUnitesImp);
  const TMarges& m = options_->MargesTexte;
  r.Right -= m.EnPixels(2, res);
  r.Left += m.EnPixels(0, res);
  if (r.Right < r.Left) r.Right = r.Left;
  r.Top += m.EnPixels(1, res);
  r.Bottom -= m.EnPixels(3, res);
  if (r.Bottom < r.Top) r.Bottom = r.Top;
}

int TImprimable::HauteurMinPixels(int hauteurMin) const {
  if (hauteurMin != 0) return hauteurMin;
  const TResolutionsImp res = ResolutionsDe(ConvertisseurUnitesImp);
  return options_->Police.HauteurMin(res);
}

int TImprimable::HauteurTexteAjustee(Canevas& c, const TRect& r, std::string_view texte) const {
  // Margins are taken off a copy, so the caller's rectangle keeps its full size. The text methods
  // below do the same.
  TRect z = r;
  AppliquerMargesTexte(z);
  return TDessinImp::HauteurPoliceAjustee(c, z, texte);
}

void TImprimable::EcrireTexteAjuste(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir, int alignV,
                                    int alignH, int hauteurMin, std::string_view texte) const {
  TRect z = r;
  AppliquerMargesTexte(z);
  TDessinImp::EcrireTexteAjuste(c, z, suffixe, raccourcir, alignV, alignH, HauteurMinPixels(hauteurMin), texte);
}

void TImprimable::EcrireTexteVerticalAjuste(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir,
                                            int alignV, int alignH, int hauteurMin, std::string_view texte) const {
  TRect z = r;
  AppliquerMargesTexte(z);
  TDessinImp::EcrireTexteVerticalAjuste(c, z, suffixe, raccourcir, alignV, alignH, HauteurMinPixels(hauteurMin), texte);
}

void TImprimable::EcrireTexte(Canevas& c, const TRect& r, std::string_view suffixe, bool raccourcir, int alignV,
                              int alignH, std::string_view texte) const {
  TRect z = r;
  AppliquerMargesTexte(z);
  TDessinImp::EcrireTexte(c, z, suffixe, raccourcir, alignV, alignH, texte);
}

// Shrinks around the centre: with a width of 200 and a ratio of 0.8, 20 comes off each side and
// 160 remains. A ratio above 1 enlarges the rectangle, and sides that would cross are brought
// together.
void TImprimable::ReduireRectangle(TRect& r, double rapport) {
  const auto a = static_cast<int32_t>(std::lround((1 - rapport) * (r.Right - r.Left) / 2));
  r.Left += a;
  r.Right -= a;
  if (r.Right < r.Left) r.Right = r.Left;
  const auto b = static_cast<int32_t>(std::lround((1 - rapport) * (r.Bottom - r.Top) / 2));
  r.Top += b;
  r.Bottom -= b;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
}

void TImprimable::DefinirHauteurLigneTexte(TBlocImpression& bloc, double interligne) const {
  const TResolutionsImp res = ResolutionsDe(ConvertisseurUnitesImp);
  const TMarges& m = options_->MargesTexte;
  // The font height may be negative, hence the absolute value, and the font must be set before
  // this call. A font of 20 with margins of 2 above and below and a spacing of 1.5 gives lines of
  // 36; a spacing under 1 counts as 1.
  const int hauteur = bloc.Canvas ? std::abs(bloc.Canvas->Font.Hauteur) : 0;
  bloc.DefinirHauteurLigne(
      static_cast<int32_t>(std::floor(std::max(interligne, 1.0) * (hauteur + m.EnPixels(1, res) + m.EnPixels(3, res)) + 0.5)));
}

// ---- The report ---------------------------------------------------------------------------------------

TRapport::TRapport() : TRapport(platform::ImprimanteDuProgramme()) {}

TRapport::TRapport(platform::Imprimante& imprimante)
    : imprimante_(imprimante), options_(std::make_unique<TOptionsRapport>()) {}

TRapport::~TRapport() {
  // A printable's destructor takes it off the list: walk a copy.
  const std::vector<TImprimable*> imprimables = imprimables_;
  for (TImprimable* p : imprimables) delete p;
  imprimables_.clear();
  ViderPages(false);
  pageCellule_.reset();
  LibererConvertisseur();
  // An exception leaving a destructor would end the program, so a failure to restore the printer
  // is dropped here.
  try {
    RestaurerImprimante();
  } catch (...) {
  }
}

void TRapport::DefinirOptions(TOptionsRapport* options) {
  if (options != options_.get()) options_.reset(options);
}

void TRapport::AjouterImprimable(TImprimable* p) {
  // A printable listed twice would be deleted twice by the destructor.
  if (std::find(imprimables_.begin(), imprimables_.end(), p) == imprimables_.end()) imprimables_.push_back(p);
}

void TRapport::RetirerImprimable(TImprimable* p) {
  imprimables_.erase(std::remove(imprimables_.begin(), imprimables_.end(), p), imprimables_.end());
  // EnteteEtPied calls the current printable whenever this is set, so it must not point to one
  // being destroyed.
  if (ImprimableCourant == p) ImprimableCourant = nullptr;
}

TImprimable* TRapport::GetImprimable(int i) const {
  return i >= 0 && i < static_cast<int>(imprimables_.size()) ? imprimables_[static_cast<std::size_t>(i)] : nullptr;
}

int32_t TRapport::NombrePages() {
  if (Mode == 0) return static_cast<int32_t>(pages_.size());
  // Direct printing records one page at a time, so pages_ cannot give the number. The page in
  // progress comes after the one the printer is on, except that the first is 1 until it has been
  // sent.
  if (Mode == 1) return PremierePageImprimante ? 1 : imprimante_.NumeroPage() + 1;
  return 0;
}

PageEnregistree* TRapport::PageMetafile(int32_t n) {
  return n >= 1 && n <= static_cast<int32_t>(pages_.size()) ? pages_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

Canevas& TRapport::CanvasCourant() {
  // While a cell is being recorded, drawing goes to it instead of the sheet, so callers need not
  // know whether the page will be repeated.
  if (pageCellule_ && pageCellule_->EnEnregistrement()) return pageCellule_->Canvas();
  if (pages_.empty()) throw EExceptionImpression("aucune page");
  return pages_.back()->Canvas();
}

TResolutionsImp TRapport::Resolutions() const {
  return ResolutionsDe(convertisseur_.get());
}

// Fills a row from left to right, then opens another under its lowest block. In a zone 1000 wide
// with gutters of 10, blocks of 300 land at 0, 310 and 620; a fourth would end at 1230, so it
// starts a new row at 0. When that row does not fit either, the result is null and the cursor has
// not moved.
TBlocImpression* TRapport::DemanderBloc(const TGouttieres* gouttieres, const TSize& taille, bool nouvelleLigne) {
  if (BlocVerrouille) throw EExceptionImpression(kBlocVerrouille);
  // Lets RendreBloc undo this request. One saved position is enough, as the lock allows a single
  // block out at a time.
  sauveCurseurX_ = CurseurX;
  sauveHautLigne_ = HautLigne;
  sauveBasLigne_ = BasLigne;
  const TResolutionsImp res = Resolutions();
  const int32_t gh = gouttieres ? gouttieres->EnPixels(0, res) : 0;
  const int32_t gv = gouttieres ? gouttieres->EnPixels(1, res) : 0;
  const int32_t droiteZone = OrigineX + LargeurZone;
  const int32_t basZone = OrigineY + HauteurZone;
  TRect r;
  // Gutters separate blocks from each other, so none is added against the left or top edge of the
  // zone.
  r.Left = CurseurX + (gouttieres && CurseurX > OrigineX ? gh : 0);
  r.Top = HautLigne + (gouttieres && HautLigne > OrigineY ? gv : 0);
  r.Right = r.Left + taille.cx;
  r.Bottom = r.Top + taille.cy;
  if (!nouvelleLigne && r.Right <= droiteZone && r.Bottom <= basZone) {
    CurseurX = r.Right;
    BasLigne = std::max(BasLigne, r.Bottom);
  } else {
    r.Left = OrigineX;
    r.Top = BasLigne + (gouttieres && BasLigne > OrigineY ? gv : 0);
    r.Right = r.Left + taille.cx;
    r.Bottom = r.Top + taille.cy;
    if (r.Right > droiteZone || r.Bottom > basZone) {
      // -1 tells RendreBloc that there is nothing to undo.
      sauveBasLigne_ = -1;
      return nullptr;
    }
    CurseurX = r.Right;
    // HautLigne takes the bottom of the previous row without the gutter. The next request in this
    // row adds the gutter itself and so lines up with this block.
    HautLigne = BasLigne;
    BasLigne = r.Bottom;
  }
  Canevas& c = CanvasCourant();
  c.Peintre().setClipping(false);
  bloc_.Initialiser(&c, r);
  BlocVerrouille = true;
  return &bloc_;
}

void TRapport::RendreBloc(TBlocImpression*& bloc, bool annuler) {
  BlocVerrouille = false;
  bloc = nullptr;
  // Cancelling frees the space for the next request. Accepting forgets the saved position, so the
  // cursor cannot be moved back over what was drawn.
  if (annuler && sauveBasLigne_ != -1) {
    CurseurX = sauveCurseurX_;
    HautLigne = sauveHautLigne_;
    BasLigne = sauveBasLigne_;
  } else {
    sauveBasLigne_ = -1;
  }
}

// Ends the row at the bottom the block reports as used rather than the one requested, so the next
// row follows what was drawn.
void TRapport::ValiderBloc(const TBlocImpression& bloc) { BasLigne = bloc.BasUtilise(); }

// Three columns in a zone of 1000 with gutters of 10 give (1000 - 20) / 3 = 326. Rounding down
// keeps blocks and gutters within the zone. Counts below 1 are taken as 1.
void TRapport::CalculerTailleBloc(int32_t colonnes, int32_t lignes, TSize& taille, const TGouttieres* gouttieres) {
  const TResolutionsImp res = Resolutions();
  const int32_t gh = gouttieres ? gouttieres->EnPixels(0, res) : 0;
  const int32_t gv = gouttieres ? gouttieres->EnPixels(1, res) : 0;
  colonnes = std::max(1, colonnes);
  lignes = std::max(1, lignes);
  taille.cx = (LargeurZone - gh * (colonnes - 1)) / colonnes;
  taille.cy = (HauteurZone - gv * (lignes - 1)) / lignes;
}

void TRapport::ReinitialiserCurseur() {
  CurseurX = OrigineX;
  HautLigne = BasLigne = OrigineY;
  sauveBasLigne_ = -1;
}

// ImprimerPied may change the zone of a page, and RepeterPage widens it to the sheet. This returns
// to the body computed by Executer.
void TRapport::RestaurerCorps() {
  OrigineX = OrigineCorpsX;
  OrigineY = OrigineCorpsY;
  LargeurZone = LargeurCorps;
  HauteurZone = HauteurCorps;
}

void TRapport::CreerConvertisseur() {
  const platform::GeometrieImpression g = imprimante_.Geometrie();
  convertisseur_ = std::make_unique<TConvertisseurUnitesImp>(
      g.ResolutionX, g.ResolutionY, platform::MetriqueSysteme(platform::Metrique::ResolutionEcranX),
      platform::MetriqueSysteme(platform::Metrique::ResolutionEcranY));
  ConvertisseurUnitesImp = convertisseur_.get();
}

void TRapport::LibererConvertisseur() {
  // Another report may have published its own converter since, so the global is cleared only if it
  // is this one, and before the object goes, so as not to dangle.
  if (convertisseur_ && ConvertisseurUnitesImp == convertisseur_.get()) ConvertisseurUnitesImp = nullptr;
  convertisseur_.reset();
}

// ---- Pages --------------------------------------------------------------------------------------------

void TRapport::AjouterPage() {
  const platform::ReferenceImpression& reference = imprimante_.Reference();
  pages_.push_back(std::make_unique<PageEnregistree>(reference));
  // pagesTerminees_ runs parallel to pages_: whatever adds or removes a page must do so in both.
  pagesTerminees_.push_back(false);
}

void TRapport::SupprimerDernierePage() {
  if (!pages_.empty()) {
    pages_.pop_back();
    pagesTerminees_.pop_back();
  }
}

void TRapport::ViderPages(bool garderPages) {
  for (auto& page : pages_) page->Terminer();
  if (!garderPages) {
    pages_.clear();
    pagesTerminees_.clear();
  }
}

void TRapport::NouvellePage() {
  if (Mode == 0) {
    if (!pages_.empty()) TerminerPage();
    AjouterPage();
    // The first page gets no header here, because Executer has yet to compute the zones; it calls
    // EnteteEtPied itself.
    if (pages_.size() > 1) EnteteEtPied();
    return;
  }
  if (pages_.empty()) {
    AjouterPage();
    return;
  }
  TerminerPage();
  // Direct printing ends the recording, replays it on the printer and drops it before opening the
  // next page, so a long report does not pile up in memory.
  ViderPages(true);
  if (PremierePageImprimante)
    PremierePageImprimante = false;
  else
    imprimante_.NouvellePage();
  pages_.back()->Dessiner(imprimante_.Peintre(), 0, 0);
  ViderPages(false);
  AjouterPage();
  EnteteEtPied();
}

platform::Police TRapport::PoliceEntete() const {
  platform::Police p;
  if (!options_->PoliceEnteteEtPied.Nom.empty()) p.Nom = options_->PoliceEnteteEtPied.Nom;
  return p;
}

void TRapport::EnteteEtPied() {
  const TOptionsRapport& o = *options_;
  const TResolutionsImp res = Resolutions();
  if (o.NbRepetitionsPourMassicotage > 1) {
    // The page is recorded as one cell, repeated over the sheet when it ends.
    pageCellule_ = std::make_unique<PageEnregistree>(imprimante_.Reference());
  }
  RestaurerCorps();
  // Taken after the cell is created, so that with repetitions the header is recorded in the cell.
  Canevas& c = CanvasCourant();
  if (!o.PoliceEnteteEtPied.Nom.empty()) c.Font.Nom = o.PoliceEnteteEtPied.Nom;
  const int32_t souhaitee = o.PoliceEnteteEtPied.HauteurSouhaitee(0, res);
  if (souhaitee > 0) c.Font.Hauteur = souhaitee;
  std::vector<std::string> parties;
  if (o.AvecDate)
    parties.push_back(platform::DepuisQString(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))));
  if (o.AvecPage) parties.push_back(Traduire("ImpressionMecanismePage") + " " + std::to_string(NombrePages()));
  if (o.AvecBase && !o.NomBase.empty()) parties.push_back(o.NomBase);
  std::string droite;
  for (const std::string& p : parties) {
    // Skipping empty parts avoids a doubled separator: A, nothing, B gives A - B.
    if (p.empty()) continue;
    if (!droite.empty()) droite += " - ";
    droite += p;
  }
  const std::string gauche = o.AvecEtab ? o.EnteteGauche : std::string();
  // The header goes in the band just above the body, which Executer set aside by moving OrigineY
  // down.
  const int32_t hauteurEntete = o.TaillesEnteteEtPied.EnPixels(1, res);
  if (!gauche.empty() || !droite.empty())
    TDessinImp::EcrireDeuxTextes(c, platform::Rect(OrigineX, OrigineY - hauteurEntete, OrigineX + LargeurZone, OrigineY),
                                 kCentreV, o.PoliceEnteteEtPied.HauteurMin(res), gauche, droite);
  ReinitialiserCurseur();
  if (ImprimableCourant) {
    // The current printable is offered the whole body and may change origine and taille; the
    // result becomes the zone its blocks flow in on this page. The request used up the whole zone,
    // so the cursor is reset afterwards.
    TSize taille{LargeurZone, HauteurZone};
    TBlocImpression* bloc = DemanderBloc(nullptr, taille, false);
    if (bloc) {
      platform::TPoint origine{OrigineX, OrigineY};
      try {
        ImprimableCourant->ImprimerPied(*bloc, origine, taille);
      } catch (...) {
        RendreBloc(bloc, false);
        throw;
      }
      RendreBloc(bloc, false);
      OrigineX = origine.X;
      OrigineY = origine.Y;
      LargeurZone = taille.cx;
      HauteurZone = taille.cy;
    }
    ReinitialiserCurseur();
  }
}

void TRapport::TerminerPage() {
  // A page ends once: the last page is ended by the layout, then again by the direct print that
  // sends it, and a page left behind by a printable that removed its own empty one.
  if (pages_.empty() || pagesTerminees_.back()) return;
  // Set before drawing, so that a failure halfway does not lead a later call to draw the foot
  // again.
  pagesTerminees_.back() = true;
  const TOptionsRapport& o = *options_;
  const TResolutionsImp res = Resolutions();
  Canevas& c = CanvasCourant();
  const platform::Police garde = c.Font;
  try {
    RestaurerCorps();
    c.Font.Nom = PoliceEntete().Nom;
    c.Font.Hauteur = ConvertisseurUnitesImp ? ConvertisseurUnitesImp->PointsEnPixels(std::max(1, o.PoliceEnteteEtPied.TailleMin))
                                            : c.Font.Hauteur;
    c.Font.Couleur = platform::clBlack;
    if (!o.Pied.empty()) {
      c.Font.Hauteur = o.PoliceEnteteEtPied.HauteurSouhaitee(0, res);
      const int32_t t =
          std::min(TDessinImp::HauteurLignesAjustee(c, LargeurZone, o.Pied), o.PoliceEnteteEtPied.HauteurMin(res));
      c.Font.Hauteur = t;
      // Lines are stacked upwards from the bottom of the foot band. With bas at 2000, t at 30 and
      // 3 lines, the first covers 1910 to 1940 and the last ends at 2000.
      const int32_t bas = OrigineY + HauteurZone + HauteurPied;
      const auto n = static_cast<int32_t>(o.Pied.size());
      for (int32_t i = 0; i < n; ++i)
        TDessinImp::EcrireTexte(c, platform::Rect(OrigineX, bas - t * (n - i), OrigineX + LargeurZone, bas - t * (n - i - 1)),
                                ".", true, kCentreV, kGauche, o.Pied[static_cast<std::size_t>(i)]);
    }
  } catch (...) {
    c.Font = garde;
    throw;
  }
  c.Font = garde;
  // Comes after the font is put back, because c may be the canvas of the cell, which RepeterPage
  // destroys.
  RepeterPage();
}

void TRapport::RepeterPage() {
  if (!pageCellule_) return;
  // Moving the cell out of the member makes CanvasCourant return the sheet again; otherwise the
  // cell would be drawn onto itself.
  std::unique_ptr<PageEnregistree> cellule = std::move(pageCellule_);
  const platform::GeometrieImpression g = imprimante_.Geometrie();
  int32_t colonnes = 1, lignes = 1;
  DispositionRepetitions(options_->NbRepetitionsPourMassicotage, options_->Orientation == poLandscape, colonnes, lignes);
  // The cells divide the whole printable page, not the body, since the header, margins and foot
  // are already inside the recording.
  OrigineX = OrigineY = 0;
  LargeurZone = g.LargeurPage;
  HauteurZone = g.HauteurPage;
  const TSize taille{LargeurZone / colonnes, HauteurZone / lignes};
  ReinitialiserCurseur();
  cellule->Terminer();
  // DemanderBloc does the tiling: it moves along the row, then down, and returns null when the
  // sheet is full. With 2 columns and 3 rows, the cell is drawn 6 times.
  for (;;) {
    TBlocImpression* bloc = DemanderBloc(nullptr, taille, false);
    if (bloc == nullptr) break;
    cellule->Dessiner(bloc->Canvas->Peintre(), bloc->Zone.Left, bloc->Zone.Top);
    RendreBloc(bloc, false);
  }
}

// ---- Layout -------------------------------------------------------------------------------------------

void TRapport::DispositionRepetitions(int32_t copies, bool paysage, int32_t& colonnes, int32_t& lignes) {
  struct Plage {
    int32_t jusqua, c, l;
  };
  // Each entry is a number of copies, then columns and rows. The first entry large enough is
  // taken, so 5 copies use the layout for 6, 2 by 3, which landscape turns into 3 by 2. Counts
  // outside 2 to 64 give a single cell.
  static constexpr Plage kTable[] = {{1, 1, 1},  {2, 1, 2},  {3, 1, 3},  {4, 2, 2},  {6, 2, 3},  {8, 2, 4},
                                     {9, 3, 3},  {10, 2, 5}, {12, 3, 4}, {15, 3, 5}, {16, 4, 4}, {18, 3, 6},
                                     {20, 4, 5}, {25, 5, 5}, {36, 6, 6}, {49, 7, 7}, {64, 8, 8}};
  colonnes = lignes = 1;
  if (copies >= 2 && copies <= 64) {
    for (const Plage& p : kTable)
      if (copies <= p.jusqua) {
        colonnes = p.c;
        lignes = p.l;
        break;
      }
  }
  if (paysage) std::swap(colonnes, lignes);
}

const std::vector<int32_t>& TRapport::RepetitionsPossibles() {
  // These are the counts of the table in DispositionRepetitions, the ones that fill their grid
  // exactly; the two lists must be kept in step.
  static const std::vector<int32_t> valeurs{1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64};
  return valeurs;
}

void TRapport::Executer() {
  // Needs the converter and a first page, which Previsualiser and Imprimer create beforehand: the
  // converter is used directly, and CanvasCourant throws when there is no page.
  TOptionsRapport& o = *options_;
  TResolutionsImp res = Resolutions();
  // A missing header or foot size is replaced by the wanted text height, for both bands. This is
  // written into the options, so it outlasts the run.
  if (o.TaillesEnteteEtPied.Haut() == 0 || o.TaillesEnteteEtPied.Bas() == 0) {
    const int32_t h = o.PoliceEnteteEtPied.HauteurSouhaitee(0, res);
    o.TaillesEnteteEtPied.Haut() = h;
    o.TaillesEnteteEtPied.Bas() = h;
    o.TaillesEnteteEtPied.Unite = impPixel;
  }
  const platform::GeometrieImpression g = imprimante_.Geometrie();
  LargeurZone = g.LargeurPage;
  HauteurZone = g.HauteurPage;
  LargeurPapier = convertisseur_->PixelsEnDixiemesMmX(g.LargeurPhysique);
  HauteurPapier = convertisseur_->PixelsEnDixiemesMmY(g.HauteurPhysique);
  MargesImprimante.Unite = impPixel;
  MargesImprimante.Gauche() = g.DecalageX;
  MargesImprimante.Haut() = g.DecalageY;
  MargesImprimante.Droite() = g.LargeurPhysique - g.LargeurPage - g.DecalageX;
  MargesImprimante.Bas() = g.HauteurPhysique - g.HauteurPage - g.DecalageY;
  const auto ig = static_cast<int32_t>(MargesImprimante.Gauche()), ih = static_cast<int32_t>(MargesImprimante.Haut());
  const auto id = static_cast<int32_t>(MargesImprimante.Droite()), ib = static_cast<int32_t>(MargesImprimante.Bas());
  int32_t colonnes = 1, lignes = 1;
  DispositionRepetitions(o.NbRepetitionsPourMassicotage, o.Orientation == poLandscape, colonnes, lignes);
  const int32_t largeurCellule = g.LargeurPhysique / colonnes, hauteurCellule = g.HauteurPhysique / lignes;
  // Margins are divided like the sheet, so they shrink with the cell: with 2 columns, a left
  // margin of 100 pixels becomes 50.
  const int32_t gauche = o.MargesPage.EnPixels(0, res) / colonnes, droite = o.MargesPage.EnPixels(2, res) / colonnes;
  const int32_t haut = o.MargesPage.EnPixels(1, res) / lignes, bas = o.MargesPage.EnPixels(3, res) / lignes;
  const int32_t limiteDroite = largeurCellule - std::max(droite, id);
  const int32_t limiteBas = hauteurCellule - std::max(bas, ib);
  // Coordinates start at the printable area, so the part of the margin the printer already leaves
  // is taken off. On a sheet 2480 wide with 2400 printable, 40 unprintable on each side and
  // margins of 100, the origin is 60 and the width 2380 - (40 + 60) = 2280.
  OrigineX = std::max(0, gauche - ig);
  OrigineY = std::max(0, haut - ih);
  LargeurZone = std::min(g.LargeurPage, limiteDroite - (ig + OrigineX));
  HauteurZone = std::min(g.HauteurPage, limiteBas - (ih + OrigineY));

  // CanvasCourant prefers a cell being recorded, so one left from an earlier run must go before
  // text is measured on the page.
  pageCellule_.reset();
  Canevas& c = CanvasCourant();
  const int32_t min = o.PoliceEnteteEtPied.HauteurMin(res);
  c.Font.Hauteur = o.PoliceEnteteEtPied.TailleMin < 1 ? convertisseur_->PointsEnPixels(1) : min;
  const int32_t n = TDessinImp::HauteurLignesAjustee(c, LargeurZone, o.Pied);
  const int32_t hautBande = o.TaillesEnteteEtPied.EnPixels(1, res);
  HauteurPied = std::max(o.TaillesEnteteEtPied.EnPixels(3, res),
                         n * static_cast<int32_t>(o.Pied.size()) + o.MargePiedPage.EnPixels(1, res));
  OrigineY += hautBande;
  HauteurZone -= hautBande + HauteurPied;
  // Kept for RestaurerCorps, which starts each page from these values.
  OrigineCorpsX = OrigineX;
  OrigineCorpsY = OrigineY;
  LargeurCorps = LargeurZone;
  HauteurCorps = HauteurZone;
  ReinitialiserCurseur();

  bool imprime = false;
  for (std::size_t i = 0; i < imprimables_.size(); ++i) {
    ImprimableCourant = imprimables_[i];
    // Done here rather than before the loop, because EnteteEtPied lets the current printable draw
    // on the page and adjust its zone.
    if (i == 0) EnteteEtPied();
    // The call stands first, so that each printable runs even after an earlier one has printed.
    imprime = ImprimableCourant->Imprimer() || imprime;
  }
  if (!imprime) throw EExceptionImpressionAnnoncee(Traduire("ImpressionMecanismeAucuneDonneeAImprimer"));
  if (!pages_.empty()) TerminerPage();
}

// ---- The three outputs --------------------------------------------------------------------------------

void TRapport::Previsualiser() {
  try {
    Mode = 0;
    // The settings come first because they can change the page geometry, from which the converter
    // takes its resolutions.
    AppliquerOptionsImprimante();
    CreerConvertisseur();
    NouvellePage();
    Executer();
    ViderPages(true);
  } catch (...) {
    Terminer();
    throw;
  }
}

void TRapport::Imprimer() {
  try {
    if (imprimante_.Impression()) imprimante_.Abandonner();
    AppliquerOptionsImprimante();
    CreerConvertisseur();
    imprimante_.Commencer(options_->NomDuJob);
    try {
      Mode = 1;
      PremierePageImprimante = true;
      NouvellePage();
      Executer();
      // The last page is recorded but not yet sent; NouvellePage sends it as a side effect. The
      // page it then opens is discarded by ViderPages below.
      if (pages_.size() == 1) NouvellePage();
      imprimante_.Terminer();
    } catch (...) {
      // The job has to be closed first: RestaurerImprimante forgets the saved settings in any
      // case, but puts them back only when no job is running.
      if (imprimante_.Impression()) imprimante_.Abandonner();
      throw;
    }
  } catch (...) {
    ViderPages(false);
    pageCellule_.reset();
    LibererConvertisseur();
    RestaurerImprimante();
    Mode = 0;
    throw;
  }
  ViderPages(false);
  LibererConvertisseur();
  RestaurerImprimante();
  Mode = 0;
}

// The recorded size is in hundredths of a millimetre: 21000 is 210 mm, or 8.27 inches, which at 96
// dots per inch gives 793 pixels after rounding down.
int32_t LargeurPageEcran(const PageEnregistree& page, int32_t resolutionEcran) {
  return static_cast<int32_t>(std::floor(page.LargeurCentiemesMm() / 100.0 / 25.4 * resolutionEcran));
}

int32_t HauteurPageEcran(const PageEnregistree& page, int32_t resolutionEcran) {
  return static_cast<int32_t>(std::floor(page.HauteurCentiemesMm() / 100.0 / 25.4 * resolutionEcran));
}

// The callback supplies the stream for each page from 1 to n. A last call with page 0 and a null
// stream marks the end, after success or failure, and comes once the report has been released.
// Streams are not deleted here.
void TRapport::GenererImages(const TSurImagePage& surPage) {
  platform::TStream* flux = nullptr;
  try {
    Previsualiser();
    AfficherEtape(Traduire("ImpressionMecanismeTxtCibleGenerationImage"));
    const int32_t n = NombrePages();
    InitialiserProgression(n);
    const int32_t ecranX = convertisseur_->ResolutionEcranX(), ecranY = convertisseur_->ResolutionEcranY();
    for (int32_t p = 1; p <= n; ++p) {
      Progresser();
      // Each page starts without a stream: a callback that sets none skips the page.
      flux = nullptr;
      surPage(*this, p, flux);
      if (flux == nullptr) continue;
      PageEnregistree& page = *PageMetafile(p);
      platform::EcrireImageGif(page.Image(LargeurPageEcran(page, ecranX), HauteurPageEcran(page, ecranY)), *flux);
    }
  } catch (...) {
    Terminer();
    flux = nullptr;
    surPage(*this, 0, flux);
    throw;
  }
  Terminer();
  flux = nullptr;
  surPage(*this, 0, flux);
}

// May be called twice, as when Previsualiser fails inside GenererImages: the second call finds no
// pages, no converter and no saved settings.
void TRapport::Terminer() {
  ViderPages(false);
  pageCellule_.reset();
  BlocVerrouille = false;
  LibererConvertisseur();
  RestaurerImprimante();
}

// ---- Printer settings ---------------------------------------------------------------------------------

void TRapport::AppliquerOptionsImprimante() {
  const TOptionsRapport& o = *options_;
  platform::ReglagesImprimante r = imprimante_.Reglages();
  // Saved once, so that applying options again before a restore does not replace the original
  // settings with the report's own.
  if (modeImprimanteSauve_.Vide()) {
    modeImprimanteSauve_ = imprimante_.Sauver();
    orientationSauvee_ = r.Orientation;
  }
  // Zero copies, quality or paper format leaves the printer's current value in place.
  if (o.NbCopies > 0) r.Copies = o.NbCopies;
  if (o.QualiteImpression != 0) r.Qualite = o.QualiteImpression;
  r.CopiesTriees = o.CopiesTriees;
  if (o.FormatPapier != 0) r.FormatPapier = o.FormatPapier;
  r.Orientation = o.Orientation == poLandscape ? platform::kOrientationPaysage : platform::kOrientationPortrait;
  imprimante_.DefinirReglages(r);
  const platform::GeometrieImpression g = imprimante_.Geometrie();
  // The report's own converter is created after this call, from the geometry set here, so a
  // temporary one does the conversion.
  const TConvertisseurUnitesImp temporaire(g.ResolutionX, g.ResolutionY, 96, 96);
  LargeurPapier = temporaire.PixelsEnDixiemesMmX(g.LargeurPhysique);
  HauteurPapier = temporaire.PixelsEnDixiemesMmY(g.HauteurPhysique);
}

void TRapport::RestaurerImprimante() {
  if (modeImprimanteSauve_.Vide()) return;
  const platform::InstantaneImprimante sauve = modeImprimanteSauve_;
  // Cleared before restoring, so that if Restaurer throws, a later clean-up does not try again.
  modeImprimanteSauve_ = {};
  if (!imprimante_.Impression()) imprimante_.Restaurer(sauve);
}

void TRapport::LireOptionsImprimante(bool& formatChange) {
  const platform::ReglagesImprimante r = imprimante_.Reglages();
  TOptionsRapport& o = *options_;
  o.NbCopies = r.Copies;
  o.QualiteImpression = static_cast<int16_t>(r.Qualite);
  o.CopiesTriees = r.CopiesTriees;
  // Compared before the next assignment overwrites the old format.
  formatChange = r.FormatPapier != o.FormatPapier;
  o.FormatPapier = static_cast<int16_t>(r.FormatPapier);
  ListerFormatsPapier(o.FormatsPapier);
  const platform::GeometrieImpression g = imprimante_.Geometrie();
  const TConvertisseurUnitesImp temporaire(g.ResolutionX, g.ResolutionY, 96, 96);
  LargeurPapier = temporaire.PixelsEnDixiemesMmX(g.LargeurPhysique);
  HauteurPapier = temporaire.PixelsEnDixiemesMmY(g.HauteurPhysique);
}

void TRapport::ListerFormatsPapier(std::vector<std::pair<std::string, int32_t>>& liste) {
  const std::vector<platform::FormatPapier> formats = imprimante_.FormatsPapier();
  // A printer that lists no formats leaves the previous list untouched.
  if (formats.empty()) return;
  liste.clear();
  for (const platform::FormatPapier& f : formats) liste.emplace_back(f.Nom, f.Numero);
  std::sort(liste.begin(), liste.end());
}

// ---- Progress -----------------------------------------------------------------------------------------

void TRapport::InitialiserProgression(int32_t n) {
  if (!Progression) return;
  Progression->FixerDepart(0);
  Progression->FixerProgression(0);
  // A negative count would become a huge unsigned one, hence the floor of 0.
  Progression->FixerArrivee(static_cast<uint32_t>(std::max(0, n)));
}

void TRapport::Progresser() {
  if (!Progression) return;
  // An interruption leaves by exception, so the clean-up of the running output takes place. Events
  // are processed after each step so that the request can arrive; it is noticed at the next call.
  if (Progression->Interrompu()) throw EExceptionImpressionInterruption(kInterruptionUtilisateur);
  Progression->Avancer(1);
  QCoreApplication::processEvents();
}

void TRapport::AfficherEtape(const std::string& texte) {
  if (Progression) Progression->FixerTexte(texte);
}

// ---- Property trees -----------------------------------------------------------------------------------

bool TRapport::LireProprietes(const TProprietes& arbre) {
  ValeurPropriete v;
  arbre.Lire("OptionsRapport", v);
  options_->LireProprietes(*EnProprietes(v));
  for (std::size_t i = 0; i < imprimables_.size(); ++i) {
    ValeurPropriete s;
    // Subtrees are named by position, counting from 1, so the printables must be registered in the
    // same order as when the tree was written.
    arbre.Lire("Imprimable" + std::to_string(i + 1), s);
    imprimables_[i]->LireProprietes(*EnProprietes(s));
  }
  return true;
}

bool TRapport::EcrireProprietes(TProprietes& arbre) {
  // A failure is reported as false, and the tree may then hold the subtrees written before it.
  try {
    options_->EcrireProprietes(AjouterSousArbre(arbre, "OptionsRapport"));
    for (std::size_t i = 0; i < imprimables_.size(); ++i)
      imprimables_[i]->EcrireProprietes(AjouterSousArbre(arbre, "Imprimable" + std::to_string(i + 1)));
    return true;
  } catch (...) {
    return false;
  }
}

CrochetsImpressionEmailType CrochetsImpressionEmail;
CrochetsImpressionWebType CrochetsImpressionWeb;

}  // namespace velcor::rapports
