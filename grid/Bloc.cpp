/*
 * Keeps a run of slots, held as a first place and a length, in step with the widgets that show it
 * on the zoom grid. Adding courses leads to Recalculer, which reads places and durations from
 * TableCours, stores the extent in the block and its shape, and ends in Positionner, which has the
 * grid turn it into pixels. These steps are virtual, so on a TGabaritMultiple the same calls also
 * reach the paired shapes. TableCours has one current record, so code here that seeks in it saves
 * the position first and restores it afterwards. Without a grid there is no shape, and the block
 * is plain data.
 */
#include "grid/Bloc.h"

#include <algorithm>

#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"
#include "grid/BlocShape.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "grid/ManipulationCours.h"
#include "grid/MotsCreneaux.h"
#include "grid/PrecisionsCours.h"
#include "placement/PoidsPlacement.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

TBloc::TBloc(TGrilleZoom* grille, TOrzJourneeRessource* journee) : Journee(journee), Grille(grille) {
  EnsembleInitialiser(Cours);
  if (grille != nullptr) {
    Shape = new TBlocShape(this, grille->Surface());
    Shape->Journee = journee;
  }
}

TBloc::~TBloc() {
  if (Shape != nullptr) {
    Shape->hide();
    delete Shape;
    Shape = nullptr;
  }
  EnsembleLiberer(Cours);
}

// Counts from 1: with 7 and 9 stored in that order, n = 1 gives 7 and n = 2 gives 9, while 0 and 3
// give 0 without touching the array.
uint32_t TBloc::NiemeCours(int32_t n) const { return n >= 1 && n <= Cours.Nombre ? Cours.Valeurs[n - 1] : 0; }

int32_t TBloc::RangCours(uint32_t cours) const {
  int32_t position = 0;
  return EnsembleChercher(cours, Cours, position) ? position : -1;
}

// When EnsembleAjouter returns false the extent is left alone, which saves the table reads;
// AjouterEnsembleCours recomputes on each call.
void TBloc::AjouterCours(uint32_t cours) {
  if (EnsembleAjouter(cours, Cours)) Recalculer();
}

void TBloc::AjouterEnsembleCours(const EnsembleCardinaux& cours) {
  EnsembleUnion(cours, Cours);
  Recalculer();
}

void TBloc::ViderCours() { EnsembleVider(Cours); }

void TBloc::SetPremierCreneau(int32_t creneau) {
  if (creneau == PremierCreneau) return;
  PremierCreneau = creneau;
  Positionner();
}

void TBloc::SetLongueur(int32_t n) {
  if (n == Longueur) return;
  Longueur = n;
  Positionner();
}

bool TBloc::Visible() const { return Shape != nullptr && Shape->isVisible(); }

void TBloc::SetProportion(int32_t pourcent) {
  if (Shape != nullptr) Shape->Proportion = pourcent;
}

void TBloc::Redessiner() {
  if (Shape != nullptr) Shape->update();
}

void TBloc::Rafraichir() {
  if (Shape != nullptr) Shape->repaint();
}

// An empty set or a missing table leaves start, length and shape as they were, so emptying the
// courses does not reset the extent. If the first course is not found, the shape still receives
// the stored values.
void TBloc::Recalculer() {
  if (Cours.Nombre == 0 || TableCours == nullptr) return;
  const int32_t places = CreneauxParSemaine();
  SauverPointeurCours();
  if (XiAllerA(TableCours, Cours.Valeurs[0])) {
    Longueur = static_cast<int32_t>(TableCours->Duree);
    const int32_t premierRangee = Journee != nullptr ? Journee->PremierCreneau() : 0;
    if (static_cast<int32_t>(TableCours->Place) >= places || !EtatPlace(TableCours->Etat)) {
      CalculerValeursPlacesCoursEtFils(SemainesConsiderees, false, OptionsPlacementCalcul.JoursFeriesAutorises);
      // The course is sought again because the calculation may have moved the table's current
      // record, and MeilleurePlace must come from this course.
      XiAllerA(TableCours, Cours.Valeurs[0]);
      int32_t p = TableCours->MeilleurePlace < static_cast<uint32_t>(places) ? static_cast<int32_t>(TableCours->MeilleurePlace)
                                                                           : premierRangee;
      const int32_t parJour = Journee != nullptr ? Journee->CreneauxParJour() : Geometrie.CreneauxParJour;
      if (p < premierRangee || p > premierRangee + parJour) p = premierRangee;
      PremierCreneau = p;
      if (Shape != nullptr) Shape->PlaceGrille = places;
    } else {
      // The first course seeds the extent and the others widen it: a course at place 10 lasting 2
      // gives 10 to 12, then one at place 9 lasting 4 gives 9 to 13, so the length is 4. Courses
      // no longer in the table are skipped.
      PremierCreneau = static_cast<int32_t>(TableCours->Place);
      int32_t fin = PremierCreneau + Longueur;
      for (int32_t i = 1; i < Cours.Nombre; ++i) {
        if (!XiAllerA(TableCours, Cours.Valeurs[i])) continue;
        const auto place = static_cast<int32_t>(TableCours->Place);
        PremierCreneau = std::min(PremierCreneau, place);
        const int32_t f = place + static_cast<int32_t>(TableCours->Duree);
        if (f > fin || fin > places) fin = f;
      }
      Longueur = fin - PremierCreneau;
      if (Shape != nullptr) Shape->PlaceGrille = PremierCreneau;
    }
  }
  RestaurerPointeurCours();
  if (Shape != nullptr) {
    Shape->PremierCreneau = PremierCreneau;
    Shape->LongueurInitiale = Shape->LongueurCourante = Longueur;
    Shape->setCursor(Qt::ArrowCursor);
  }
  Positionner();
}

void TBloc::PositionnerForme(TBlocShape* forme, TOrzJourneeRessource* rangee, int32_t premier) {
  // A place equal to the slots of the week means none, so the upper bound is exclusive. When a
  // check fails the shape keeps its former bounds, row and slot.
  if (forme == nullptr || Grille == nullptr || Grille->EnDestruction || rangee == nullptr || Longueur <= 0 ||
      premier < 0 || premier >= CreneauxParSemaine())
    return;
  // The grid wants a slot relative to the row: place 23 on a row that starts at place 20 is slot
  // 3.
  const velcor::platform::TRect r = Grille->RectangleCreneaux(rangee, premier - rangee->PremierCreneau(), Longueur);
  // Row and slot are set before the geometry, so handlers that Qt runs inside setGeometry already
  // see the new values.
  forme->Journee = rangee;
  forme->PremierCreneau = premier;
  forme->setGeometry(r.Left, r.Top, std::max(1, r.Largeur()), std::max(1, r.Hauteur()));
  forme->Boutons->SetNombreCours(Cours.Nombre);
  forme->CalculerEpaisseur();
}

void TBloc::Positionner() { PositionnerForme(Shape, Journee, PremierCreneau); }

void TBloc::SetVisible(bool visible) {
  if (Shape == nullptr || Shape->isVisible() == visible) return;
  if (visible) {
    Shape->Boutons->MontrerSelection();
    Shape->show();
    if (Grille != nullptr) {
      for (TGabaritMultiple* g : {Grille->GabaritMeilleurePlace(), Grille->GabaritSelection()})
        if (g != nullptr && g->Visible()) g->AuPremierPlan();
    }
  } else {
    Shape->hide();
  }
}

// A null row leaves the block empty, with start and length 0. The shape does not move until
// Positionner is called.
void TBloc::CalerSurCreneau(TOrzJourneeRessource* rangee, int32_t creneau) {
  ViderCours();
  int32_t premier = 0;
  int32_t longueur = 0;
  if (rangee != nullptr) EtendueBloc(*rangee, creneau, premier, Cours, longueur);
  PremierCreneau = premier;
  Longueur = longueur;
}

namespace {

// The rank of week n: when n is in the set, the number of its weeks from 1 to n; otherwise the number
// of weeks from 1 to n that are not in it.
int32_t RangSemaineBloc(int32_t n, const TypeDomaineHebdomadaire& semaines) {
  const bool dedans = semaines.Contient(n);
  int32_t rang = 0;
  // With weeks 2, 3 and 5 in the set, week 5 has rank 3, while week 4 has rank 2 because weeks 1
  // and 4 are outside it.
  for (int32_t s = 1; s <= n; ++s)
    if (semaines.Contient(s) == dedans) ++rang;
  return rang;
}

}  // namespace

// ---- TGabaritMultiple -------------------------------------------------------------------------------

TPaireBlocShapeOrzJourneeRessource::~TPaireBlocShapeOrzJourneeRessource() = default;

TGabaritMultiple::TGabaritMultiple(TGrilleZoom* grille, uint8_t style, TOrzJourneeRessource* journee)
    : TBloc(grille, journee) {
  if (Shape != nullptr) Shape->Style = style;
}

// The pairs and their shapes go first; the shape that is the main one at that moment, which
// EchangerForme may have changed, is left to the base destructor.
TGabaritMultiple::~TGabaritMultiple() { paires_.reset(); }

// Turning the mode on again keeps the existing pairs; turning it off destroys them with their
// shapes.
void TGabaritMultiple::SetMultiple(bool multiple) {
  if (multiple && !paires_) paires_ = std::make_unique<std::vector<std::unique_ptr<TPaireBlocShapeOrzJourneeRessource>>>();
  if (!multiple) paires_.reset();
}

// Takes ownership and switches to multiple mode if needed. The pair must hold a shape, since
// Recalculer, SetProportion, Redessiner, Rafraichir and SetVisible use it unchecked.
void TGabaritMultiple::AjouterPaire(std::unique_ptr<TPaireBlocShapeOrzJourneeRessource> paire) {
  SetMultiple(true);
  if (paire->Shape && Shape != nullptr) paire->Shape->Style = Shape->Style;
  paires_->push_back(std::move(paire));
}

// The empty list stays, so EstMultiple still answers true, unlike after SetMultiple(false).
void TGabaritMultiple::ViderPaires() {
  if (paires_) paires_->clear();
}

void TGabaritMultiple::AuPremierPlan() {
  if (Shape != nullptr) Shape->raise();
  if (paires_)
    for (auto& p : *paires_)
      if (p->Shape) p->Shape->raise();
}

int32_t TGabaritMultiple::PremierCreneauForme() const { return Shape != nullptr ? Shape->PremierCreneau : PremierCreneau; }

// Changes the shape's slot only; the block's own start and the position on screen stay until
// DeplacerVers or Positionner.
void TGabaritMultiple::SetPremierCreneauForme(int32_t creneau) {
  if (Shape != nullptr) Shape->PremierCreneau = creneau;
}

bool TGabaritMultiple::EchangerForme(TBlocShape* forme) {
  if (!paires_ || forme == Shape) return false;
  for (auto& p : *paires_) {
    if (p->Shape.get() != forme) continue;
    TBlocShape* ancienne = Shape;
    TOrzJourneeRessource* ancienneJournee = Journee;
    // The pair must release its shape before it is given the old one, or reset would delete the
    // shape that has just become the main one. Rows travel with their shapes, and nothing is
    // repositioned.
    Shape = p->Shape.release();
    Journee = p->Journee;
    p->Shape.reset(ancienne);
    p->Journee = ancienneJournee;
    return true;
  }
  return false;
}

bool TGabaritMultiple::EchangerJournee(TOrzJourneeRessource* journee) {
  if (!paires_ || journee == Journee) return false;
  for (auto& p : *paires_)
    if (p->Journee == journee) return EchangerForme(p->Shape.get());
  return false;
}

void TGabaritMultiple::Recalculer() {
  // For a template without courses the base call does nothing, and the loop below then only copies
  // the main shape's values to the pairs.
  TBloc::Recalculer();
  if (!paires_ || Shape == nullptr) return;
  for (auto& p : *paires_) {
    p->Shape->PlaceGrille = Shape->PlaceGrille;
    p->Shape->PremierCreneau = Shape->PremierCreneau;
    p->Shape->LongueurInitiale = Shape->LongueurInitiale;
    p->Shape->LongueurCourante = Shape->LongueurCourante;
  }
}

void TGabaritMultiple::SetProportion(int32_t pourcent) {
  TBloc::SetProportion(pourcent);
  if (paires_)
    for (auto& p : *paires_) p->Shape->Proportion = pourcent;
}

// Tests the first course of the grid's description, not of this block. ValeursPlaces is read as it
// stands, so it must already have been computed for that course. If the course is not found,
// Valide keeps its previous value.
void TGabaritMultiple::Deplace() {
  if (Shape == nullptr || !Shape->isVisible() || Grille == nullptr || TableCours == nullptr) return;
  TDescriptionCours* d = Grille->Description;
  if (d == nullptr || d->Cours.Nombre == 0) return;
  SauverPointeurCours();
  if (XiAllerA(TableCours, d->Cours.Valeurs[0])) {
    const int32_t premier = Shape->PremierCreneau;
    SetValide(ValeursPlaces != nullptr && premier >= 0 && premier < ValeursPlaces->NombrePlaces() &&
                      ValeursPlaces->PlacePossible(premier)
                  ? 1
                  : 0);
  }
  RestaurerPointeurCours();
  Redessiner();
}

void TGabaritMultiple::Redessiner() {
  TBloc::Redessiner();
  if (paires_)
    for (auto& p : *paires_) p->Shape->update();
}

void TGabaritMultiple::Rafraichir() {
  TBloc::Rafraichir();
  if (paires_)
    for (auto& p : *paires_) p->Shape->repaint();
}

void TGabaritMultiple::Positionner() {
  TBloc::Positionner();
  // Every shape gets the same absolute place; PositionnerForme subtracts each row's own first
  // slot.
  if (paires_)
    for (auto& p : *paires_) PositionnerForme(p->Shape.get(), p->Journee, PremierCreneau);
}

// Replaces the base version without its early return, so showing a visible template again still
// raises its shapes and refreshes the grid.
void TGabaritMultiple::SetVisible(bool visible) {
  if (Shape == nullptr) return;
  if (visible) {
    Shape->show();
    Shape->raise();
  } else {
    Shape->hide();
  }
  if (paires_)
    for (auto& p : *paires_) {
      p->Shape->setVisible(visible);
      if (visible) p->Shape->raise();
    }
  if (Shape->Style == 1 || Shape->Style == 2) {
    if (Grille != nullptr) {
      if (!visible) Grille->SetGabaritSelectionAffiche(false);
      if (Cours.Nombre > 0) Grille->RafraichirRangeesDuCours(Cours.Valeurs[0]);
    }
    if (Journee != nullptr && Grille != nullptr)
      Shape->Cellule = Grille->CelluleDeCreneau(Journee, PremierCreneau - Journee->PremierCreneau());
  }
}

// Without a row both maxima stay 0, so no edge can lengthen, though a template longer than one
// slot may still shrink.
void TGabaritMultiple::SetRedimensionnable(bool reinitialiser) {
  auto fixer = [&](TBlocShape* s, int32_t maxDebut, int32_t maxFin, int32_t min) {
    if (s == nullptr) return;
    s->AllongerDebut = !reinitialiser && Longueur < maxDebut;
    s->AllongerFin = !reinitialiser && Longueur < maxFin;
    s->RetrecirDebut = s->RetrecirFin = !reinitialiser && min < Longueur;
  };
  // The largest durations by moving the start or the end stop at the day's bounds.
  int32_t maxDebut = 0, maxFin = 0;
  if (!reinitialiser && Journee != nullptr) {
    const int32_t parJour = Journee->CreneauxParJour();
    // With 10 slots a day, start 23 and length 2, the slot in the day is 3: moving the start
    // allows up to 5 slots, moving the end up to 7. At start 28 the end maximum is 2, so the end
    // cannot lengthen.
    const int32_t dansJour = parJour > 0 ? PremierCreneau % parJour : 0;
    maxDebut = std::min(parJour, dansJour + Longueur);
    maxFin = std::min(parJour, parJour - dansJour);
  }
  fixer(Shape, maxDebut, maxFin, 1);
  if (paires_)
    for (auto& p : *paires_) fixer(p->Shape.get(), maxDebut, maxFin, 1);
}

void TGabaritMultiple::AfficherRangSemaine() {
  if (Grille == nullptr || Shape == nullptr || TableCours == nullptr) return;
  TDescriptionCours* d = Grille->Description;
  // Stays empty without a course or when the placement is refused, and the labels are then
  // cleared.
  TypeDomaineHebdomadaire offertes{};
  if (d != nullptr && d->Cours.Nombre > 0) {
    SauverPointeurCours();
    if (XiAllerA(TableCours, d->Cours.Valeurs[0])) {
      TPlaceDuree r{Shape->PremierCreneau, Shape->LongueurCourante, {}};
      bool deplacement = false;
      if (TManipulationCours::VerifierPlacement(SemainesPeriode, r, deplacement) == kPlacementPossible)
        offertes = r.Semaines;
    }
    RestaurerPointeurCours();
  }
  auto libeller = [&](TBlocShape* s, TOrzJourneeRessource* j) {
    if (s == nullptr) return;
    s->CouleurCadre = 0x00BF00;
    s->Libelle.clear();
    // With weeks 2, 3 and 5 offered, a row for week 5 alone shows "3"; a row for week 4 alone
    // shows nothing.
    if (j != nullptr && TMethodesDomaine::NombreSemaines(j->Semaines() & offertes) == 1)
      s->Libelle = std::to_string(RangSemaineBloc(TMethodesDomaine::PremiereSemaine(j->Semaines()), offertes));
    s->update();
  };
  libeller(Shape, Journee);
  if (paires_)
    for (auto& p : *paires_) libeller(p->Shape.get(), p->Journee);
}

void TGabaritMultiple::DeplacerVers(int32_t premier) {
  // Set here as well because PositionnerForme leaves the shape's slot alone when it rejects the
  // place or the row.
  if (Shape != nullptr) Shape->PremierCreneau = premier;
  PremierCreneau = premier;
  Positionner();
}
