// TOrzCustomList's gestures as rules (OrzCustomList.h): presses, drags and releases, the editing
// chains they start, the sizing and moving of columns and rows, the keys.
#include "controls/OrzCustomList.h"

#include <QPointer>
#include <algorithm>

#include "controls/Curseurs.h"
#include "controls/Fantome.h"
#include "platform/ui/CurseursEcran.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

namespace {

// The cast is needed because char may be signed: a byte of 0xC0 or more would then be negative and
// fail the last test. Those upper bytes, where the one-byte Latin code pages keep their accented
// letters, count as letters here.
bool EstAlphaNum(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0xC0;
}

}  // namespace

// ---- mouse rules ----

void TOrzCustomList::Presser(TListCoord cellule, TShiftState shift, bool doubleClic, QPoint pointEcran) {
  // A press outside the cells changes nothing, not even the search text being typed; a press on a
  // cell, header included, restarts that search.
  if (cellule.X < 0 || cellule.Y < 0) return;
  tampon_.clear();
  const bool donnee = cellule.Y >= fixedRows_ && cellule.X >= fixedCols_;
  const bool sansModif = !(shift & (ssShift | ssCtrl | ssAlt));
  // Only the row is tested, so a double click in a fixed column edits too. The branch returns even
  // when the request is refused, so a double click never arms a deletion.
  if ((orzOptions_ & AvecModification) && Editable && doubleClic && sansModif && cellule.Y >= fixedRows_) {
    if (!LigneEstSelectionnee(cellule.Y - fixedRows_ + 1) && !SelectionnerSeule(cellule.Y, cellule)) return;
    if (RequeteModification(cellule)) {
      DeclencherModification();
      LancerChaineModification(cellule);
    }
    return;
  }
  if (!donnee) {
    // The last fixed row, just above the data, is the creation row: with fixedRows_ at 2 it is row
    // 1. A refused creation counts as a plain click.
    if ((orzOptions_ & AvecCreation) && Editable && cellule.Y == fixedRows_ - 1) {
      if (RequeteCreation(cellule)) LancerChaineCreation(cellule);
      else if (OnClick) OnClick(this);
    }
    return;
  }
  modeGeste_ = gmAucun;
  options_ = static_cast<TListOptions>((options_ & ~goEditing) | goRangeSelect);
  // Selection numbers are 1-based and skip the fixed rows: with fixedRows_ at 2, grid row 5 is
  // number 4. The way back is number + fixedRows_ - 1.
  const int ligne = cellule.Y - fixedRows_ + 1;
  // The selection is copied before it changes so that SelectionChangee can compare old with new.
  // No path below may return before EnsembleLiberer.
  EnsembleCardinaux avant{};
  EnsembleCopier(selection_, avant);
  bool change = false;
  // The hold that starts a gesture is timed from when the press has been dealt with: a selection
  // change can take a while (the course sheet follows it), and a hand that has already let go
  // must not find a deletion under way.
  int delaiGeste = -1;
  // Ctrl+Alt has to be tested before Ctrl alone, which would otherwise toggle the row. Without
  // AvecDeplacement the press leaves the selection as it is.
  if ((shift & ssCtrl) && (shift & ssAlt)) {
    if (orzOptions_ & AvecDeplacement) {
      modeGeste_ = gmDeplacement;
      pointPresse_ = pointEcran;
      cellulePresse_ = cellule;
      gesteArme_ = true;
      delaiGeste = 10;
    }
  } else if ((shift & ssShift) && (orzOptions_ & AvecMultiSelec)) {
    // Reads the first and last values as the bounds, so the set must stay in ascending order. With
    // rows 3 and 5 selected, a press on 8 gives 3 to 8, on 1 gives 1 to 5, and on 4 gives 4 to 5.
    // Each row of the range still has to pass RequeteSelection.
    if (selection_.Nombre > 0 && !LigneEstSelectionnee(ligne)) {
      const int plusPetite = static_cast<int>(selection_.Valeurs[0]);
      const int plusGrande = static_cast<int>(selection_.Valeurs[selection_.Nombre - 1]);
      const int de = ligne > plusGrande ? plusPetite : ligne;
      const int a = ligne > plusGrande ? ligne : plusGrande;
      EnsembleVider(selection_);
      for (int l = de; l <= a; ++l)
        if (RequeteSelection({cellule.X, l + fixedRows_ - 1})) SelectionnerLigne(l);
      change = true;
    }
  } else if (((shift & ssCtrl) || (orzOptions_ & AvecToggle)) &&
             ((orzOptions_ & AvecMultiSelec) || LigneEstSelectionnee(ligne))) {
    // Without AvecMultiSelec this branch is reached only for a row already selected, which it
    // deselects; another row goes to the single selection below.
    if (LigneEstSelectionnee(ligne)) {
      DeselectionnerLigne(ligne);
      change = true;
    } else if (RequeteSelection(cellule)) {
      SelectionnerLigne(ligne);
      change = true;
    }
  } else {
    // A refusal keeps the old selection and arms no deletion.
    if (RequeteSelection(cellule)) {
      EnsembleVider(selection_);
      SelectionnerLigne(ligne);
      // The pressed cell becomes the current one, as on any grid: what the owner reads of the
      // current row (a pop-up's header opened or a row validated) is the row clicked.
      if (cellule.X < colCount_ && cellule.Y < rowCount_) ChangerCelluleCourante(cellule.X, cellule.Y, true, false);
      change = true;
      if (Editable && (orzOptions_ & AvecSuppression)) {
        modeGeste_ = gmSuppression;
        pointPresse_ = pointEcran;
        cellulePresse_ = cellule;
        gesteArme_ = true;
        delaiGeste = 400;
      }
    }
  }
  if (change) SelectionChangee(avant);
  EnsembleLiberer(avant);
  // The OnClick handler may destroy the list, hence the guarded pointer before any member is read
  // again. It may also let the release be handled, which clears gesteArme_, and the timer must
  // then not start.
  const QPointer<TOrzCustomList> garde(this);
  if (OnClick) OnClick(this);
  if (garde && delaiGeste >= 0 && gesteArme_) minuterie_.start(delaiGeste);
}

// Runs once the press has been held long enough. Disarming first makes the request go out once per
// press; a refusal is remembered in gesteRefuse_ until RelacherGeste consumes it.
void TOrzCustomList::DemarrerGeste() {
  minuterie_.stop();
  if (!gesteArme_) return;
  gesteArme_ = false;
  const bool suppression = modeGeste_ == gmSuppression;
  const bool accepte = suppression ? RequeteSuppression(cellulePresse_) : RequeteDeplacement(cellulePresse_);
  if (!accepte) {
    gesteRefuse_ = true;
    return;
  }
  ProprietesFantome proprietes;
  proprietes.Suppression = suppression;
  proprietes.LargeurColonne = defaultColWidth_;
  proprietes.HauteurLigne = defaultRowHeight_;
  TFantome* f = CreerFantomeListe(proprietes);
  f->Color = suppression ? clRed : clGreen;
  std::string texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, cellulePresse_.X, cellulePresse_.Y) : "";
  // An empty text becomes twelve spaces, so the caption is never empty when the ghost is first
  // shown.
  f->Caption = texte.empty() ? std::string(12, ' ') : texte;
  fantomeMontre_ = true;
  celluleFantome_ = cellulePresse_;
  const QPoint client = viewport()->mapFromGlobal(pointPresse_);
  // The same test picks the placement in DeplacerGeste; the two must agree or the ghost would
  // change its way of being placed at the first move.
  if (ShowOrzLigne && SurAccederInfoFantome) PlacerFantomeCible(pointPresse_, client, width(), height());
  else PlacerFantome(pointPresse_, false);
  f->show();
}

void TOrzCustomList::DeplacerGeste(QPoint point) {
  if (!fantomeMontre_ || !Fantome) return;
  const QPoint ecran = viewport()->mapToGlobal(point);
  if (ShowOrzLigne && SurAccederInfoFantome) {
    const TListCoord c = CelluleSousSouris(point.x(), point.y());
    // The text is asked for again only when the pointer enters another cell, not at each mouse
    // move.
    if (!(c == celluleFantome_)) {
      celluleFantome_ = c;
      Fantome->Caption = SurAccederInfoFantome(this, c.X, c.Y);
    }
    PlacerFantomeCible(ecran, point, width(), height());
    return;
  }
  TColor fond, forme = clWhite;
  const bool dedans = viewport()->rect().contains(point);
  // Navy tells that a release here would fall inside the viewport; outside it the ghost takes back
  // the colour of its gesture.
  fond = dedans ? clNavy : (modeGeste_ == gmSuppression ? clRed : clGreen);
  if (SurAccederCouleursFantome) SurAccederCouleursFantome(this, fond, forme);
  Fantome->Color = fond;
  Fantome->Font.Couleur = forme;
  PlacerFantome(ecran, false);
  Fantome->update();
}

void TOrzCustomList::RelacherGeste(Qt::MouseButton bouton, TShiftState shift, QPoint point) {
  minuterie_.stop();
  gesteArme_ = false;
  // The mode is kept in a local and the state reset before anything is triggered, so the handlers
  // called below find no gesture under way.
  const std::uint8_t mode = modeGeste_;
  modeGeste_ = gmAucun;
  if (gesteRefuse_) {
    gesteRefuse_ = false;
    return;
  }
  // A release before the hold has run out ends here: the timer is stopped, no ghost was shown, and
  // the press remains a click.
  if (!fantomeMontre_) return;
  LibererFantome();
  if (mode == gmDeplacement) {
    DeclencherDeplacement(bouton, shift, point.x(), point.y());
  } else if (mode == gmSuppression) {
    // rect() is in the control's coordinates and the point in the viewport's, hence the mapping.
    // Deletion needs a release outside the whole control; letting go inside, scroll bars included,
    // cancels it.
    const QPoint dansControle = viewport()->mapTo(this, point);
    if (!rect().contains(dansControle)) DeclencherSuppression();
  }
}

std::string TOrzCustomList::TexteBulle(int col, int row) { return OnOrzHint ? OnOrzHint(this, col, row) : std::string(); }

void TOrzCustomList::SuspendreBulles() {
  // Calls nest: only the outermost one saves ShowHint, otherwise a second suspension would save
  // the false set by the first and the hints would stay off.
  if (suspensionBulles_++ == 0) {
    showHintSauve_ = ShowHint;
    ShowHint = false;
  }
}

void TOrzCustomList::RestaurerBulles() {
  // A restore without a matching suspension is ignored, so the count cannot go below zero.
  if (suspensionBulles_ > 0 && --suspensionBulles_ == 0) ShowHint = showHintSauve_;
}

void TOrzCustomList::LibererFantome() {
  if (!fantomeMontre_) return;
  fantomeMontre_ = false;
  DetruireFantome();
}

// ---- editing chains ----

TListCoord TOrzCustomList::OffsetSuivantCreation(TypeToucheDeValidation touche) {
  // Offsets are {columns, rows}. During a creation only Return moves on, one cell to the right;
  // the other keys stay put.
  return touche == tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
}

// Page, Home and End keys step a single cell here, like the arrows: they do not jump to the end of
// the row or the list.
TListCoord TOrzCustomList::OffsetSuivantModification(TypeToucheDeValidation touche) {
  switch (touche) {
    case tvRetour:
    case tvFlecheBas:
    case tvPageBas: return {0, 1};
    case tvFlecheHaut:
    case tvPageHaut: return {0, -1};
    case tvTabulationArriere:
    case tvDebut:
    case tvFlecheGauche: return {-1, 0};
    case tvTabulationAvant:
    case tvFin:
    case tvFlecheDroite: return {1, 0};
    default: return {0, 0};
  }
}

TListCoord TOrzCustomList::OffsetSuivantParDefaut(TypeToucheDeValidation touche) const {
  return modeGeste_ == gmCreation ? OffsetSuivantCreation(touche) : OffsetSuivantModification(touche);
}

// goEditing and goRangeSelect exclude each other: one is set as the other is cleared, and the
// remaining options are kept. Set modeGeste_ through here when a chain starts, or the options no
// longer match it.
void TOrzCustomList::FixerModeGeste(std::uint8_t mode) {
  modeGeste_ = mode;
  if (mode == gmCreation || mode == gmModification)
    options_ = static_cast<TListOptions>((options_ | goEditing) & ~goRangeSelect);
  else
    options_ = static_cast<TListOptions>((options_ & ~goEditing) | goRangeSelect);
}

void TOrzCustomList::ViderSelectionAvecEvenements() {
  EnsembleCardinaux avant{};
  EnsembleCopier(selection_, avant);
  EnsembleVider(selection_);
  SelectionChangee(avant);
  EnsembleLiberer(avant);
}

void TOrzCustomList::LancerChaineCreation(TListCoord cellule) {
  // The selection events go out before the mode changes, and goEditing is set before the current
  // cell moves.
  ViderSelectionAvecEvenements();
  FixerModeGeste(gmCreation);
  ChangerCelluleCourante(cellule.X, cellule.Y, true, false);
  if (OnClick) OnClick(this);
}

void TOrzCustomList::LancerChaineModification(TListCoord cellule) {
  FixerModeGeste(gmModification);
  EnsembleCardinaux avant{};
  EnsembleCopier(selection_, avant);
  EnsembleVider(selection_);
  SelectionnerLigne(cellule.Y - fixedRows_ + 1);
  // The selection is replaced here without SelectionChangee, so the rows that were selected must
  // be invalidated by hand or they would keep their highlight.
  for (int k = 0; k < avant.Nombre; ++k) InvaliderLigne(static_cast<int>(avant.Valeurs[k]) + fixedRows_ - 1);
  InvaliderLigne(cellule.Y);
  EnsembleLiberer(avant);
  ChangerCelluleCourante(cellule.X, cellule.Y, true, false);
  AmenerSelectionEnVue();
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

// ---- sizing and moving ----

int TOrzCustomList::ColonneATailler(QPoint point) const {
  const TInfosDessin i = CalculerInfosDessin();
  if (point.y() >= i.HauteurFixe || point.x() < i.LargeurFixe) return -1;
  const auto zone = [&](int bord) {
    // A thin line is hard to hit, so its zone is widened to 7 pixels around it: a 1-pixel line at
    // 100 answers from 97 to 103.
    if (i.LigneH < 7) {
      const int debut = bord - (7 - i.LigneH) / 2;
      return point.x() >= debut && point.x() < debut + 7;
    }
    return point.x() >= bord && point.x() < bord + i.LigneH;
  };
  // The first visible column may be partly scrolled out, so its left edge starts pixelOffset_
  // before the fixed width.
  int x = i.LargeurFixe - pixelOffset_;
  for (int c = topLeft_.X; c < colCount_ - rightFixedCols_ && x < i.LimiteFixesDroite; ++c) {
    x += GetColWidths(c);
    if (zone(x)) return c;
    x += i.LigneH;
  }
  return -1;
}

// Returns true when the press starts a grid gesture. etatGrille_ is 0 at rest, 3 while sizing a
// column, 4 while moving a row and 5 while moving a column. Sizing is tried first because its
// zones overlap the header cells that start a column move.
bool TOrzCustomList::PresserGrille(QPoint point) {
  const TInfosDessin i = CalculerInfosDessin();
  if (options_ & goColSizing) {
    const int c = ColonneATailler(point);
    if (c >= 0) {
      etatGrille_ = 3;
      numeroGrille_ = c;
      const int bord = ColX(c, i) + GetColWidths(c);
      // Keeps the gap between pointer and border so that the border does not jump. Pressed at 98
      // for a border at 100, the gap is 2; a release at 120 puts the border at 122, a width of 82
      // if the column starts at 40.
      decalageTaille_ = bord - point.x();
      positionGrille_ = bord;
      viewport()->update();
      return true;
    }
  }
  const TListCoord cellule = CelluleEnPoint(point.x(), point.y(), i);
  if (cellule.X < 0) return false;
  if ((options_ & goRowMoving) && cellule.X < fixedCols_ && cellule.Y >= fixedRows_) {
    etatGrille_ = 4;
    numeroGrille_ = positionGrille_ = cellule.Y;
    return true;
  }
  if ((options_ & goColMoving) && cellule.Y < fixedRows_ && cellule.X >= fixedCols_ &&
      cellule.X < colCount_ - rightFixedCols_) {
    etatGrille_ = 5;
    numeroGrille_ = positionGrille_ = cellule.X;
    return true;
  }
  return false;
}

void TOrzCustomList::DeplacerGrille(QPoint point) {
  if (etatGrille_ == 0) {
    viewport()->setCursor(ColonneATailler(point) >= 0 && (options_ & goColSizing) ? CurseurEcran(crHSplit)
                                                                                 : CurseurEcran(crDefault));
    return;
  }
  const TInfosDessin i = CalculerInfosDessin();
  if (etatGrille_ == 3) {
    positionGrille_ = point.x() + decalageTaille_;
  } else {
    // A pointer dragged outside is brought back to the nearest edge, so the drag still finds a
    // target cell. The inner max keeps the clamp range valid when the client area is empty.
    const QPoint borne(std::clamp(point.x(), 0, std::max(0, i.LargeurClient - 1)),
                       std::clamp(point.y(), 0, std::max(0, i.HauteurClient - 1)));
    const TListCoord c = CelluleEnPoint(borne.x(), borne.y(), i);
    // Targets stay among the movable rows and columns, never in the fixed ones; when no cell is
    // found the last target stands.
    if (etatGrille_ == 4 && c.Y >= 0) positionGrille_ = std::max(c.Y, fixedRows_);
    if (etatGrille_ == 5 && c.X >= 0) positionGrille_ = std::clamp(c.X, fixedCols_, colCount_ - rightFixedCols_ - 1);
  }
  viewport()->update();
}

namespace {

// The number `n` after the entry `de` moved to `a`.
int Renumeroter(int n, int de, int a) {
  if (n == de) return a;
  if (de < a && n > de && n <= a) return n - 1;
  if (de > a && n >= a && n < de) return n + 1;
  return n;
}

// An empty vector has no entry to move and stays empty; otherwise `de` must be a valid index.
// Since the entry is erased first, inserting at `a` gives its final place in both directions: A B
// C D with 0 moved to 2 becomes B C A D.
template <class T>
void DeplacerEntree(std::vector<T>& v, int de, int a) {
  if (v.empty()) return;
  const T valeur = v[static_cast<std::size_t>(de)];
  v.erase(v.begin() + de);
  v.insert(v.begin() + a, valeur);
}

}  // namespace

void TOrzCustomList::RelacherGrille(QPoint point) {
  const std::uint8_t etat = etatGrille_;
  etatGrille_ = 0;
  viewport()->update();
  if (etat == 3) {
    const TInfosDessin i = CalculerInfosDessin();
    const int largeur = point.x() + decalageTaille_ - ColX(numeroGrille_, i);
    // A width of 1 or less is ignored and the column keeps its former size.
    if (largeur > 1) FixerLargeurColonneGrille(numeroGrille_, largeur);
    return;
  }
  if ((etat != 4 && etat != 5) || positionGrille_ == numeroGrille_) return;
  const int de = numeroGrille_, a = positionGrille_;
  if (etat == 5) {
    DeplacerEntree(largeurs_, de, a);
    // The current cell and the anchor follow their content to its new number, before
    // ColonneDeplacee is called.
    current_.X = Renumeroter(current_.X, de, a);
    ancre_.X = Renumeroter(ancre_.X, de, a);
    ColonneDeplacee(de, a);
    LargeursColonnesChangees();
  } else {
    DeplacerEntree(hauteurs_, de, a);
    current_.Y = Renumeroter(current_.Y, de, a);
    ancre_.Y = Renumeroter(ancre_.Y, de, a);
    if (!hauteurs_.empty()) HauteursLignesChangees();
    LigneDeplacee(de, a);
  }
}

// ---- keyboard rules ----

void TOrzCustomList::TerminerNavigation(int ligne, TListCoord courante, TListCoord tl, bool avecSelection,
                                        TShiftState shift) {
  // The typed search and the selecting keys pass here. SelectionnerSeule may refuse, but the
  // scrolling still goes on; a row outside the view becomes the top one.
  if (avecSelection) {
    tampon_.clear();
    SelectionnerSeule(ligne, {current_.X, ligne});
    const TInfosDessin i = CalculerInfosDessin();
    if (ligne < tl.Y || ligne > i.DerniereLigne) tl.Y = ligne;
  }
  const TListCoord max = MaxTopLeft({colCount_ - 1, rowCount_ - 1});
  // The inner max keeps the lower bound from exceeding the upper, which std::clamp does not allow.
  // The row clamp below relies on the callers having checked that rowCount_ exceeds fixedRows_.
  tl.X = std::clamp(tl.X, fixedCols_, std::max(fixedCols_, max.X));
  tl.Y = std::clamp(tl.Y, fixedRows_, std::max(fixedRows_, max.Y));
  FixerTopLeft(tl.X, tl.Y);
  courante.X = std::clamp(courante.X, fixedCols_, colCount_ - 1);
  courante.Y = std::clamp(courante.Y, fixedRows_, rowCount_ - 1);
  // While PeutEditer holds, a change of row alone does not move the current cell; a change of
  // column does.
  if (courante.X != current_.X || (courante.Y != current_.Y && !PeutEditer())) {
    ChangerCelluleCourante(courante.X, courante.Y, !(shift & ssShift), false);
    if (OnClick) OnClick(this);
  }
  if (focusPolicy() != Qt::NoFocus && isVisible()) setFocus();
}

void TOrzCustomList::ToucheEnfoncee(std::uint16_t touche, TShiftState shift) {
  shiftClavier_ = shift;
  if (!AccepterTouche(touche, shift)) return;
  TListCoord courante = current_, tl = topLeft_;
  const TInfosDessin i = CalculerInfosDessin();
  // Rows in view, at least one so that a page key always moves: top row 3 and last row 12 make a
  // page of 10.
  const int page = std::max(1, i.DerniereLigne - topLeft_.Y + 1);
  // With Ctrl, the keys move the view or the current cell and leave the selection alone. The steps
  // on tl.Y need no bounds here, as TerminerNavigation clamps them.
  if (shift & ssCtrl) {
    switch (touche) {
      case VK_PRIOR: courante.Y = tl.Y; break;
      case VK_NEXT: courante.Y = i.DerniereLigne; break;
      case VK_END: courante = {colCount_ - 1, rowCount_ - 1}; break;
      case VK_HOME: courante = {fixedCols_, fixedRows_}; break;
      case VK_UP: --tl.Y; break;
      case VK_DOWN: ++tl.Y; break;
      default: return;
    }
    if (rowCount_ <= fixedRows_) return;
    TerminerNavigation(courante.Y, courante, tl, false, shift);
    return;
  }
  // Plain keys start from the first selected row, which may differ from the current cell's row.
  if (selection_.Nombre > 0) courante.Y = LigneSelectionnee(1) + fixedRows_ - 1;
  bool navigation = true;
  switch (touche) {
    case VK_ESCAPE:
      if (PeutEditer() && modeGeste_ == gmCreation) {
        if (SurSelection) SurSelection(this);
        if (SurAfficherInfos) SurAfficherInfos(this);
      }
      return;
    case VK_PRIOR: courante.Y = std::max(fixedRows_, courante.Y - page); break;
    case VK_NEXT: courante.Y = std::min(rowCount_ - 1, courante.Y + page); break;
    case VK_END: courante.Y = rowCount_ - 1; break;
    case VK_HOME: courante.Y = fixedRows_; break;
    case VK_UP:
      if (courante.Y > fixedRows_) --courante.Y;
      break;
    case VK_DOWN:
      // With nothing selected, Down does not step: the current row itself gets selected first.
      if (courante.Y < rowCount_ - 1 && selection_.Nombre > 0) ++courante.Y;
      break;
    case VK_DELETE:
      // Only the first selected row is put to RequeteSuppression, even when several are selected.
      if (selection_.Nombre > 0 && RequeteSuppression({fixedCols_, LigneSelectionnee(1) + fixedRows_ - 1}))
        DeclencherSuppression();
      return;
    default: navigation = false;
  }
  if (!navigation || rowCount_ <= fixedRows_) return;
  TerminerNavigation(courante.Y, courante, tl, true, shift);
}

void TOrzCustomList::ToucheTapee(char c, std::uint64_t instant) {
  if (c == '\r' && PeutEditer()) return;
  if (!SurParseur) return;
  if (!(EstAlphaNum(c) || c == 8 || c == ' ')) return;
  // A pause of more than 1000 between keys starts a new search; the test comes before the key is
  // added, so that key opens the new text.
  if (instant - instantTouche_ > 1000) tampon_.clear();
  instantTouche_ = instant;
  if (c == 8) {
    if (!tampon_.empty()) tampon_.pop_back();
  } else if (tampon_.size() < 20) {
    tampon_ += c;
  }
  const int n = SurParseur(this, tampon_);
  // A negative answer means no row matches. Others are 1-based row numbers, clamped to the data
  // rows: with fixedRows_ at 1 and 10 grid rows, 25 leads to row 9.
  if (n < 0 || rowCount_ <= fixedRows_) return;
  const int ligne = std::clamp(n + fixedRows_ - 1, fixedRows_, rowCount_ - 1);
  const int actuelle = selection_.Nombre > 0 ? LigneSelectionnee(1) + fixedRows_ - 1 : current_.Y;
  if (ligne == actuelle && selection_.Nombre > 0) return;
  // TerminerNavigation clears tampon_ when it selects, so the text is set aside and put back
  // afterwards.
  const std::string garde = tampon_;
  TerminerNavigation(ligne, {current_.X, ligne}, topLeft_, true, 0);
  tampon_ = garde;  // the search goes on with the next key
}

}  // namespace velcor::controls
