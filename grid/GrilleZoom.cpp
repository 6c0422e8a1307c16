#include "grid/GrilleZoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QTransform>
#include <algorithm>

#include "controls/FicheModale.h"
#include "controls/FichePanelORZMessage.h"
#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/JoursOuvres.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/BlocShape.h"
#include "grid/CreationBlocManuelleCours.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/FicheZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "grid/PresenceRessource.h"
#include "grid/RechercheEchange.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "session/FicheNetClient.h"
#include "placement/CommandesPlacement.h"
#include "platform/core/TexteQt.h"
#include "placement/Diagnostics.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/Resoluteur.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

using velcor::controls::TCoordonneeGrille;
using velcor::controls::TShiftState;
using velcor::platform::Canevas;
using velcor::platform::TColor;
using velcor::platform::TRect;
namespace pf = velcor::platform;
namespace ct = velcor::controls;

CrochetsGrilleType CrochetsGrille;

TCelluleDiagnostic CalculerCelluleDiagnostic(const TypeDomaineHebdomadaire& w, int32_t n,
                                             const TypeDomaineHebdomadaire& h, const TypeDomaineHebdomadaire& t,
                                             bool placePossible, TColor fond, bool indisponible,
                                             TColor couleurIndisponible, bool dureeTient) {
  TCelluleDiagnostic d;
  const TypeDomaineHebdomadaire horsH = w - h;
  const TypeDomaineHebdomadaire libres = horsH - t;
  const int32_t nombreHorsH = TMethodesDomaine::NombreSemaines(horsH);
  const TColor repli = indisponible ? couleurIndisponible : fond;
  bool assez = false;
  if (n == 0) {
    d.Gauche = d.Droite = fond;
  } else if (placePossible) {
    d.Gauche = d.Droite = kCouleurCreme;
  } else if (nombreHorsH >= n) {
    assez = true;
    d.Gauche = kCouleurTolere;
    d.Droite = libres.EstVide() ? kCouleurTolere : kCouleurCreme;
  } else {
    d.Gauche = d.Droite = repli;
  }
  // Week counts tell how far a place falls short; a place with enough weeks shows its colours alone.
  const bool deuxCremes = d.Gauche == kCouleurCreme && d.Droite == kCouleurCreme;
  const bool deuxIndispos = indisponible && d.Gauche == couleurIndisponible && d.Droite == couleurIndisponible &&
                            couleurIndisponible == CouleurIndisponibleToutesSemaines;
  if (assez || deuxCremes || deuxIndispos || n == 0 || !dureeTient || (w - t).EstVide()) return d;
  const int32_t libresNombre = TMethodesDomaine::NombreSemaines(libres);
  int32_t extra = 0;
  if (libresNombre != 0)
    extra = std::min(TMethodesDomaine::NombreSemaines(horsH & t), n - libresNombre);
  else
    extra = std::min(n, nombreHorsH);
  if (libresNombre == n || extra == n || (libresNombre == 0 && extra == 0)) return d;
  d.Libres = libresNombre;
  d.Supplementaires = std::max(0, extra);
  d.AvecNombres = true;
  return d;
}

// ---- Creation -------------------------------------------------------------------------------------

TGrilleZoom::TGrilleZoom(QWidget* parent) : TCustomGrille(parent) {
  Description = DescriptionSelection;
  SetMargeDroite(10);
  SetMargeBasse(10);
  SetEpaisseurTitreColonnes(30);
  SetEpaisseurTitreLignes(40);
  SetGrilleBevelWidth(2);
  SetGrilleColor(pf::clGray);
  setGeometry(0, 0, 200, 200);
  InitialiserTitresGrille(*this, SemainesPeriode, DansZoom);
  gabaritMeilleurePlace_ = std::make_unique<TGabaritMultiple>(this, 3, nullptr);
  gabaritSelection_ = std::make_unique<TGabaritMultiple>(this, 1, nullptr);
  SetNombreRangees(Direction() == velcor::controls::ssVertical ? ColCount() : RowCount());
  SetSemaines(SemainesPeriode);
  // A new course is drawn with the mouse on an empty stretch of a row.
  SetCreationBlocManuelle(std::make_shared<TCreationBlocManuelleCours>(this));
  // The dates of the row's weeks for the day under the pointer, at once.
  SurGrilleMouseMove = [this](QWidget*, TShiftState, int x, int y, TCoordonneeGrille cellule) {
    if (cellule == derniereCelluleAide_) return;
    derniereCelluleAide_ = cellule;
    const std::string texte = TexteAideCellule(x, y);
    Surface()->setToolTip(velcor::platform::VersQString(texte));
    if (!texte.empty() && Surface()->isVisible())
      QToolTip::showText(Surface()->mapToGlobal(QPoint(x, y)), Surface()->toolTip(), Surface());
  };
  // A double click on a cell asks which courses could move there.
  if (Surface() != nullptr) Surface()->installEventFilter(this);
}

std::string TGrilleZoom::TexteAideCellule(int x, int y) const {
  TOrzJourneeRessource* rangee = nullptr;
  int32_t relatif = 0;
  if (!CreneauEnPoint(x, y, rangee, relatif) || rangee->PremierJour() < 0) return {};
  TParametresBase& parametres = ParametresDeLaBase();
  const int32_t parJour = std::max(1, rangee->CreneauxParJour());
  const int32_t jour = parametres.JoursOuvresBase().JourOuvreDIndice(rangee->PremierJour() + relatif / parJour);
  return TMethodesDomaineTS::TexteDomaineEntreJours(rangee->Semaines(), jour, "au dd mmm", jour,
                                                    parametres.PremiereDate());
}

bool TGrilleZoom::eventFilter(QObject* objet, QEvent* e) {
  if (objet == Surface() && e->type() == QEvent::MouseButtonDblClick) {
    auto* m = static_cast<QMouseEvent*>(e);
    TOrzJourneeRessource* rangee = nullptr;
    int32_t relatif = 0;
    const QPoint p = m->position().toPoint();
    if (m->button() == Qt::LeftButton && DansZoom && CreneauEnPoint(p.x(), p.y(), rangee, relatif)) {
      RechercherEchanges(0, rangee->PremierCreneau() + relatif, rangee);
      return true;
    }
  }
  return TCustomGrille::eventFilter(objet, e);
}

TGrilleZoom::~TGrilleZoom() {
  EnDestruction = true;
  SetCreationBlocManuelle(nullptr);
  DesinscrireGrilleAffichee(this);
  gabaritSelection_.reset();
  gabaritMeilleurePlace_.reset();
  RelacherCurseursGrille(*this);
  rangees_.clear();
}

// ---- Rows -----------------------------------------------------------------------------------------

void TGrilleZoom::SetNombreRangees(int32_t n) {
  CacherGabarits();
  rangees_.clear();
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const int32_t jours = std::max(1, (Direction() == velcor::controls::ssVertical ? RowCount() : ColCount()) / parJour);
  for (int32_t i = 0; i < n; ++i) {
    auto r = std::make_unique<TOrzJourneeRessource>(this);
    r->SetCreneauxParJour(parJour);
    r->SetNombreJours(jours);
    r->SetPremierJour(i);
    rangees_.push_back(std::move(r));
  }
}

TOrzJourneeRessource* TGrilleZoom::Rangee(int32_t i) const {
  return i >= 0 && i < NombreRangees() ? rangees_[static_cast<size_t>(i)].get() : nullptr;
}

int32_t TGrilleZoom::IndiceRangee(const TOrzJourneeRessource* rangee) const {
  for (size_t i = 0; i < rangees_.size(); ++i)
    if (rangees_[i].get() == rangee) return static_cast<int32_t>(i);
  return -1;
}

void TGrilleZoom::SetGenreRangee(int32_t i, uint8_t genre) {
  if (TOrzJourneeRessource* r = Rangee(i)) {
    if (r->Genre() == genre) r->Reconstruire();
    else r->SetGenre(genre);
  }
}
uint8_t TGrilleZoom::GenreRangee(int32_t i) const { return Rangee(i) != nullptr ? Rangee(i)->Genre() : 0; }

void TGrilleZoom::SetRessourceRangee(int32_t i, uint32_t ressource) {
  if (TOrzJourneeRessource* r = Rangee(i)) {
    if (r->Ressource() == ressource) r->Reconstruire();
    else r->SetRessource(ressource);
  }
}
uint32_t TGrilleZoom::RessourceRangee(int32_t i) const { return Rangee(i) != nullptr ? Rangee(i)->Ressource() : 0; }

void TGrilleZoom::SetJourRangee(int32_t i, int32_t jour) {
  if (TOrzJourneeRessource* r = Rangee(i)) {
    if (r->PremierJour() == jour) r->Reconstruire();
    else r->SetPremierJour(jour);
  }
}

void TGrilleZoom::SetSemainesRangee(int32_t i, const TypeDomaineHebdomadaire& semaines) {
  if (TOrzJourneeRessource* r = Rangee(i)) {
    r->SetSemaines(semaines);
    r->Reconstruire();
  }
}
TypeDomaineHebdomadaire TGrilleZoom::SemainesRangee(int32_t i) const {
  return Rangee(i) != nullptr ? Rangee(i)->Semaines() : kDomaineVide;
}

void TGrilleZoom::SetGenreRangees(uint8_t genre) {
  for (int32_t i = 0; i < NombreRangees(); ++i) SetGenreRangee(i, genre);
}

void TGrilleZoom::SetRessource(uint32_t ressource) {
  CacherGabarits();
  for (auto& r : rangees_) {
    if (r->Ressource() == ressource) r->Reconstruire();
    else r->SetRessource(ressource);
  }
  MarquerCoursSelectionnes(Description);
}

void TGrilleZoom::SetSemaines(const TypeDomaineHebdomadaire& semaines) {
  for (auto& r : rangees_) {
    r->SetSemaines(semaines);
    r->Reconstruire();
  }
  InitialiserTitresGrille(*this, semaines, DansZoom);
}

uint8_t TGrilleZoom::GenrePremiereRangee() const { return NombreRangees() > 0 ? rangees_[0]->Genre() : 0; }
uint32_t TGrilleZoom::RessourcePremiereRangee() const { return NombreRangees() > 0 ? rangees_[0]->Ressource() : 0; }
TypeDomaineHebdomadaire TGrilleZoom::Semaines() const { return NombreRangees() > 0 ? rangees_[0]->Semaines() : kDomaineVide; }

int32_t TGrilleZoom::PlaceDeCellule(int32_t colonne, int32_t ligne) const {
  int32_t place = 0;
  uint32_t ressource = 0;
  RangeeEtPlaceDeCellule(colonne, ligne, place, ressource);
  return place;
}

TOrzJourneeRessource* TGrilleZoom::RangeeEtPlaceDeCellule(int32_t colonne, int32_t ligne, int32_t& place,
                                                          uint32_t& ressource) const {
  const bool colonnes = Direction() == velcor::controls::ssVertical;
  TOrzJourneeRessource* r = Rangee(colonnes ? colonne : ligne);
  place = 0;
  ressource = 0;
  if (r == nullptr) return nullptr;
  place = r->PremierCreneau() + (colonnes ? ligne : colonne);
  ressource = r->Genre() == kGenreRangeeEleve ? 0 : r->Ressource();
  return r;
}

TOrzJourneeRessource* TGrilleZoom::RangeeDuCoursCourant() const {
  if (NombreRangees() == 0 || TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return nullptr;
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  auto rangeeDeLaPlace = [&](int32_t place) -> TOrzJourneeRessource* {
    for (auto& r : rangees_)
      if (place >= r->PremierCreneau() && place < r->PremierCreneau() + r->NombreCreneaux()) return r.get();
    return nullptr;
  };
  if (EtatPlace(TableCours->Etat))
    if (TOrzJourneeRessource* r = rangeeDeLaPlace(static_cast<int32_t>(TableCours->Place))) return r;
  if (TableCours->MeilleurePlace < static_cast<uint32_t>(CreneauxParSemaine())) {
    if (TOrzJourneeRessource* r = rangeeDeLaPlace(static_cast<int32_t>(TableCours->MeilleurePlace))) return r;
    return Rangee(static_cast<int32_t>(TableCours->MeilleurePlace) / parJour);
  }
  return rangees_[0].get();
}

TRect TGrilleZoom::RectangleCreneaux(const TOrzJourneeRessource* rangee, int32_t relatif, int32_t longueur) const {
  const int32_t i = std::max(0, IndiceRangee(rangee));
  const int cw = ColWidth(), rh = RowHeight();
  longueur = std::max(1, longueur);
  if (Direction() == velcor::controls::ssVertical)
    return TRect{i * cw + 1, relatif * rh + 1, (i + 1) * cw, (relatif + longueur) * rh};
  return TRect{relatif * cw + 1, i * rh + 1, (relatif + longueur) * cw, (i + 1) * rh};
}

TCoordonneeGrille TGrilleZoom::CelluleDeCreneau(const TOrzJourneeRessource* rangee, int32_t relatif) const {
  const int32_t i = std::max(0, IndiceRangee(rangee));
  return Direction() == velcor::controls::ssVertical ? TCoordonneeGrille{i, relatif} : TCoordonneeGrille{relatif, i};
}

bool TGrilleZoom::CreneauEnPoint(int x, int y, TOrzJourneeRessource*& rangee, int32_t& relatif) const {
  if (x < 0 || y < 0 || ColWidth() <= 0 || RowHeight() <= 0) return false;
  const int32_t c = x / ColWidth(), l = y / RowHeight();
  if (c >= ColCount() || l >= RowCount()) return false;
  const bool colonnes = Direction() == velcor::controls::ssVertical;
  rangee = Rangee(colonnes ? c : l);
  relatif = colonnes ? l : c;
  return rangee != nullptr && relatif < rangee->NombreCreneaux();
}

void TGrilleZoom::InvaliderRangee(const TOrzJourneeRessource* rangee) {
  const int32_t i = IndiceRangee(rangee);
  if (i < 0) return;
  const int32_t n = std::max(1, rangee->NombreCreneaux());
  InvaliderZone(Direction() == velcor::controls::ssVertical ? TRect{i, 0, i, n - 1} : TRect{0, i, n - 1, i});
}

// ---- Courses and blocks -------------------------------------------------------------------------

void TGrilleZoom::RedessinerBlocs() {
  for (auto& r : rangees_)
    for (auto& b : r->Blocs()) b->Redessiner();
}

void TGrilleZoom::RedessinerCours(const EnsembleCardinaux& cours) {
  EnsembleCardinaux numeros;
  EnsembleInitialiser(numeros);
  for (auto& r : rangees_)
    for (int32_t k = 0; k < cours.Nombre; ++k) {
      BlocsContenantCours(cours.Valeurs[k], *r, numeros);
      for (int32_t i = 0; i < numeros.Nombre; ++i) r->Blocs()[numeros.Valeurs[i] - 1]->Redessiner();
    }
  EnsembleLiberer(numeros);
}

void TGrilleZoom::MarquerCoursSelectionnes(TDescriptionCours*) {
  for (auto& r : rangees_)
    for (auto& b : r->Blocs())
      if (b->Shape != nullptr) b->Shape->Boutons->MontrerSelection();
}

void TGrilleZoom::MontrerBlocsCours(uint32_t cours, bool visible) {
  const auto etendues = EtenduesDuCours(cours);
  for (auto& r : rangees_)
    for (auto& b : r->Blocs())
      for (const auto& [debut, fin] : etendues)
        if (b->PremierCreneau < fin && debut < b->PremierCreneau + b->Longueur) {
          b->SetVisible(visible);
          break;
        }
}

bool TGrilleZoom::AjouterCoursRangees(uint32_t cours, CoursLiesRessources* lies) {
  bool change = false;
  for (auto& r : rangees_) change = r->AjouterCours(cours, lies) || change;
  return change;
}

bool TGrilleZoom::RetirerCoursRangees(uint32_t cours) {
  const std::vector<uint32_t> fractions = FractionsSiEntier(cours);
  bool change = false;
  for (auto& r : rangees_) change = r->RetirerCours(cours, fractions) || change;
  return change;
}

void TGrilleZoom::DisposerBlocsEnAttente() {
  for (auto& r : rangees_) r->DisposerBlocsEnAttente();
}

bool TGrilleZoom::ContientCours(uint32_t cours) const {
  for (auto& r : rangees_)
    for (auto& b : r->Blocs())
      if (b->RangCours(cours) > 0) return true;
  return false;
}

void TGrilleZoom::CacherGabarits() {
  for (TGabaritMultiple* g : {gabaritMeilleurePlace_.get(), gabaritSelection_.get()}) {
    if (g == nullptr) continue;
    g->SetVisible(false);
    g->ViderCours();
    g->ViderPaires();
  }
  MarquerGabaritVerrouille(0);
  gabaritSelectionAffiche_ = false;
  diagnostic_.Valide = false;
}

void TGrilleZoom::RafraichirRangee(int32_t i) {
  if (TOrzJourneeRessource* r = Rangee(i)) r->Reconstruire();
}

void TGrilleZoom::RafraichirRangees() {
  for (auto& r : rangees_) r->Reconstruire();
  MarquerCoursSelectionnes(Description);
}

void TGrilleZoom::RafraichirRangeesDuCours(uint32_t) {
  // The diagnosis colours of every row may change with the course's templates.
  for (auto& r : rangees_) InvaliderRangee(r.get());
}

std::vector<uint32_t> TGrilleZoom::CoursDesBlocsSelectionnes() const {
  std::vector<uint32_t> cours;
  for (auto& r : rangees_)
    for (auto& b : r->Blocs()) {
      if (b->Shape == nullptr) continue;
      const EnsembleCardinaux& s = b->Shape->Boutons->Selectionnes;
      for (int32_t i = 0; i < s.Nombre; ++i) {
        const uint32_t c = b->NiemeCours(static_cast<int32_t>(s.Valeurs[i]));
        if (c != 0 && std::find(cours.begin(), cours.end(), c) == cours.end()) cours.push_back(c);
      }
    }
  std::sort(cours.begin(), cours.end());
  return cours;
}

// ---- Selection and templates -------------------------------------------------------------------

void TGrilleZoom::SelectionnerCours(TBloc* bloc, uint32_t cours, bool montrer, TShiftState shift) {
  EnsembleVider(CoursToleresGrille);
  const bool ctrl = (shift & Qt::ControlModifier) != 0, alt = (shift & Qt::AltModifier) != 0;
  if ((ctrl && alt) || TableCours == nullptr || Description == nullptr || cours == 0) return;
  for (TGrilleZoom* g : GrillesAffichees()) g->CacherGabarits();
  CacherGabarits();
  SauverPointeurCours();
  if (!XiAllerA(TableCours, cours)) {
    RestaurerPointeurCours();
    return;
  }
  const bool parent = TableCours->Genre == kGenreCoursEntier;
  // An Alt-click searches exchanges for the course already selected alone; on another course it only
  // selects it.
  const bool seulDejaSelectionne = Description->Cours.Nombre == 1 && Description->Cours.Valeurs[0] == cours;
  int32_t position = 0;
  if (ctrl) {
    if (EnsembleChercher(cours, Description->Cours, position)) RetirerCoursDeDescription(cours, true, true, Description);
    else AjouterCoursADescription(cours, true, true, Description);
    MarquerCoursSelectionnes(Description);
    for (TGrilleZoom* g : GrillesAffichees())
      if (g != this) g->MarquerCoursSelectionnes(Description);
  } else if (!(Description->Cours.Nombre == 1 && Description->Cours.Valeurs[0] == cours)) {
    XiAllerA(TableCours, cours);
    AjouterCoursCourantADescription(true, SemainesPeriode, true, true, Description);
    MarquerCoursSelectionnes(Description);
    for (TGrilleZoom* g : GrillesAffichees())
      if (g != this) g->MarquerCoursSelectionnes(Description);
  }
  XiAllerA(TableCours, cours);
  if ((!ctrl || parent) && Description->Cours.Nombre == 1 && Description->Cours.Valeurs[0] == cours && alt) {
    if (seulDejaSelectionne && DansZoom && !RechercheEchangeEnCours) {
      TOrzJourneeRessource* rangee = bloc != nullptr && bloc->Journee != nullptr ? bloc->Journee : RangeeDuCoursCourant();
      RechercherEchanges(cours, static_cast<int32_t>(TableCours->Place), rangee);
    }
  } else if ((!ctrl || parent) && Description->Cours.Nombre == 1 && Description->Cours.Valeurs[0] == cours && !alt) {
    const TypeCours c = *TableCours;
    const bool mobile = c.Mobile != 0;
    const bool aucuneSemaine = c.SemainesPlacees.EstVide() &&
                               (mobile ? c.DomaineSemaines.EstVide() : SemainesConsiderees.EstVide());
    if (!aucuneSemaine && !parent) {
      GenreAction = EtatPlace(c.Etat) ? TGenreActionPlacement::Deplacement : TGenreActionPlacement::Placement;
      CalculerValeursPlacesCours(SemainesConsiderees, true, true, false, OptionsPlacementCalcul.JoursFeriesAutorises);
      XiAllerA(TableCours, cours);
      TOrzJourneeRessource* rangee = bloc != nullptr && bloc->Journee != nullptr ? bloc->Journee : RangeeDuCoursCourant();
      // The best place, marked possible or not.
      if (TableCours->MeilleurePlace < static_cast<uint32_t>(CreneauxParSemaine())) {
        const auto meilleure = static_cast<int32_t>(TableCours->MeilleurePlace);
        auto contient = [meilleure](const TOrzJourneeRessource* r) {
          return r != nullptr && meilleure >= r->PremierCreneau() && meilleure < r->PremierCreneau() + r->NombreCreneaux();
        };
        // The course's row when it holds the best place (rows of weeks all do), else the first that does.
        TOrzJourneeRessource* rm = RangeeDuCoursCourant();
        if (!contient(rm))
          for (auto& r : rangees_)
            if (contient(r.get())) {
              rm = r.get();
              break;
            }
        gabaritMeilleurePlace_->Journee = rm;
        gabaritMeilleurePlace_->Shape->Journee = rm;
        gabaritMeilleurePlace_->AjouterCours(cours);
        gabaritMeilleurePlace_->PremierCreneau = meilleure;
        gabaritMeilleurePlace_->Longueur = static_cast<int32_t>(TableCours->Duree);
        gabaritMeilleurePlace_->SetValide(ValeursPlaces != nullptr && ValeursPlaces->PlacePossible(meilleure) ? 1 : 0);
        gabaritMeilleurePlace_->Positionner();
        if (rm != nullptr) {
          gabaritMeilleurePlace_->SetVisible(true);
          CreerFormesGabaritMeilleurePlace(rm->Semaines(), cours);
        }
      }
      PositionnerGabaritSelection(bloc);
      // A course locked in a state the user keeps protected: its template shows the padlock.
      XiAllerA(TableCours, cours);
      if ((TableCours->Etat == kEtatVerrouille || TableCours->Etat == kEtatVerrouilleSouple) &&
          (EtatsCoursProteges & (1u << TableCours->Etat)) != 0)
        MarquerGabaritVerrouille(TableCours->Etat);
      (void)rangee;
      RecopierGabaritMeilleurePlace();
      RecopierGabaritSelection();
      if (montrer && gabaritSelection_->Shape != nullptr && gabaritSelection_->Visible()) {
        const TCoordonneeGrille cellule = gabaritSelection_->Shape->Cellule;
        RendreCelluleVisible(cellule);
      }
    }
  }
  RestaurerPointeurCours();
}

void TGrilleZoom::RechercherEchanges(uint32_t cours, int32_t place, const TOrzJourneeRessource* rangee) {
  if (RechercheEchangeEnCours || TableCours == nullptr || TableRessources == nullptr || Description == nullptr ||
      rangee == nullptr || rangee->Ressource() == 0)
    return;
  // In a student's grid the search runs for each of his classes.
  std::vector<uint32_t> ressources;
  if (rangee->Genre() == kGenreRangeeEleve) {
    ParcourirClassesEleve(
        rangee->Ressource(),
        [](void* v) {
          static_cast<std::vector<uint32_t>*>(v)->push_back(XiNumeroCourant(TableRessources));
          return false;
        },
        &ressources);
  } else {
    ressources.push_back(rangee->Ressource());
  }
  RechercheEchangeEnCours = true;
  for (TGrilleZoom* g : GrillesAffichees()) g->CacherGabarits();
  CacherGabarits();
  if (cours == 0) {
    // The courses shown so far are set aside: the description will hold what the search finds.
    EnsembleCardinaux anciens{};
    EnsembleCopier(Description->Cours, anciens);
    InitialiserDescriptionCours(SemainesPeriode, Description);
    for (TGrilleZoom* g : GrillesAffichees()) g->RedessinerCours(anciens);
    RedessinerCours(anciens);
    EnsembleLiberer(anciens);
    CrochetsFicheCours.Masquer();
  }
  EnsembleVider(CoursToleresGrille);
  EnsembleCardinaux trouves, toleres, tous;
  EnsembleInitialiser(trouves);
  EnsembleInitialiser(toleres);
  EnsembleInitialiser(tous);
  {
    std::unique_ptr<ct::TPatience2> attente(
        ct::TPatience2::CreerAvecMessage(nullptr, Traduire("SupConstRecherche_en_cours_...7")));
    // The search puts every course back where it was: the shown grids keep their blocks meanwhile
    // (the clicked block among them, whose handler is still running).
    struct GrillesFigees {
      decltype(EnvironnementPose.RafraichirCoursDansGrilles) Garde = EnvironnementPose.RafraichirCoursDansGrilles;
      GrillesFigees() { EnvironnementPose.RafraichirCoursDansGrilles = nullptr; }
      ~GrillesFigees() { EnvironnementPose.RafraichirCoursDansGrilles = Garde; }
    } figees;
    SauverPointeurCours();
    SauverPositionRessources();
    for (uint32_t r : ressources) {
      if (!XiAllerA(TableRessources, r)) continue;
      ChercherCoursEchangeables(cours, place, trouves, toleres);
      EnsembleUnion(trouves, tous);
      EnsembleUnion(toleres, CoursToleresGrille);
    }
    RestaurerPositionRessources();
    RestaurerPointeurCours();
  }
  for (int32_t i = 0; i < tous.Nombre; ++i) AjouterCoursADescription(tous.Valeurs[i], false, false, Description);
  CalculerDomainesDescription(Description);
  for (TGrilleZoom* g : GrillesAffichees()) {
    g->RedessinerCours(tous);
    g->MarquerCoursSelectionnes(Description);
  }
  RedessinerCours(tous);
  MarquerCoursSelectionnes(Description);
  EnsembleLiberer(trouves);
  EnsembleLiberer(toleres);
  EnsembleLiberer(tous);
  RechercheEchangeEnCours = false;
  CrochetsFicheCours.Afficher(false);
  if (velcor::reseau::CrochetsNet.RafraichirAffichageCourant) velcor::reseau::CrochetsNet.RafraichirAffichageCourant();
}

void TGrilleZoom::PositionnerGabaritMeilleurePlace() {
  if (Description == nullptr || Description->Cours.Nombre == 0) return;
  SelectionnerCours(nullptr, Description->Cours.Valeurs[0], false, {});
}

bool TGrilleZoom::PositionnerGabaritSelection(TBloc* bloc) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  TOrzJourneeRessource* rangee = bloc != nullptr && bloc->Journee != nullptr ? bloc->Journee : RangeeDuCoursCourant();
  if (rangee == nullptr) return false;
  const uint32_t cours = XiNumeroCourant(TableCours);
  gabaritSelection_->ViderCours();
  gabaritSelection_->Journee = rangee;
  gabaritSelection_->Shape->Journee = rangee;
  gabaritSelection_->AjouterCours(cours);
  XiAllerA(TableCours, cours);
  gabaritSelection_->SetVisible(true);
  CreerFormesGabaritSelection(rangee->Semaines(), cours);
  XiAllerA(TableCours, cours);
  gabaritSelection_->SetRedimensionnable(false);
  gabaritSelection_->AuPremierPlan();
  gabaritSelectionAffiche_ = true;
  CalculerCacheDiagnostic();
  for (auto& r : rangees_) InvaliderRangee(r.get());
  return true;
}

void TGrilleZoom::MarquerGabaritVerrouille(uint8_t etat) {
  if (gabaritSelection_ == nullptr || gabaritSelection_->Shape == nullptr) return;
  gabaritSelection_->Shape->EtatVerrouille = etat;
  gabaritSelection_->Shape->update();
  if (auto* paires = gabaritSelection_->Paires())
    for (auto& p : *paires) {
      p->Shape->EtatVerrouille = etat;
      p->Shape->update();
    }
}

void TGrilleZoom::CreerFormesGabarit(TGabaritMultiple& gabarit, const TypeDomaineHebdomadaire& semaines, uint32_t cours) {
  gabarit.ViderPaires();
  if (gabarit.Shape == nullptr || gabarit.Shape->isHidden() || TableCours == nullptr) return;
  SauverPointeurCours();
  TypeDomaineHebdomadaire duCours{};
  if (XiAllerA(TableCours, cours))
    duCours = TableCours->Mobile != 0 && !EtatPlace(TableCours->Etat) ? TableCours->DomaineSemaines : TableCours->SemainesPlacees;
  RestaurerPointeurCours();
  const TBlocShape& principale = *gabarit.Shape;
  for (auto& r : rangees_) {
    TOrzJourneeRessource* rangee = r.get();
    const TypeDomaineHebdomadaire siennes = rangee->Semaines();
    if (rangee == gabarit.Journee || (siennes & duCours).EstVide() || siennes == semaines) continue;
    // The template's place must lie within the row's days.
    if (gabarit.PremierCreneau < rangee->PremierCreneau() ||
        gabarit.PremierCreneau + gabarit.Longueur > rangee->PremierCreneau() + rangee->NombreCreneaux())
      continue;
    auto paire = std::make_unique<TPaireBlocShapeOrzJourneeRessource>();
    paire->Shape = std::make_unique<TBlocShape>(&gabarit, Surface());
    paire->Journee = rangee;
    paire->Shape->Journee = rangee;
    paire->Shape->CouleurCadre = principale.CouleurCadre;
    paire->Shape->Proportion = principale.Proportion;
    paire->Shape->EtatVerrouille = principale.EtatVerrouille;
    paire->Shape->PlaceGrille = principale.PlaceGrille;
    paire->Shape->LongueurInitiale = principale.LongueurInitiale;
    paire->Shape->LongueurCourante = principale.LongueurCourante;
    gabarit.AjouterPaire(std::move(paire));
  }
  gabarit.Positionner();
  if (auto* paires = gabarit.Paires())
    for (auto& p : *paires) {
      p->Shape->show();
      p->Shape->raise();
    }
}

// ---- Placing -----------------------------------------------------------------------------------

namespace {

int MessageGrille(const std::string& texte, const std::string& titre, int genre) {
  return ct::OrzMessageDlg(true, texte, titre, static_cast<ct::TypeGenreMessage>(genre), ct::mdbOk);
}

bool TousEnAccesLimite(const TDescriptionCours* d) {
  return d != nullptr && d->Cours.Nombre > 0 && d->NombreCoursAccesLimite >= d->Cours.Nombre;
}

}  // namespace

void TGrilleZoom::PlacerOuDeplacerCours(int32_t place) {
  TypeDomaineHebdomadaire w = SemainesConsiderees;
  bool forcer = false;
  if (ConfirmerPlacement(place, w, forcer)) ExecuterPlacement(place, w, forcer);
  if (ApresPlacement) ApresPlacement();
}

bool TGrilleZoom::ConfirmerPlacement(int32_t place, TypeDomaineHebdomadaire& semaines, bool& forcer) {
  forcer = false;
  if (TableCours == nullptr || Description == nullptr || Description->Cours.Nombre == 0) return false;
  SauverPointeurCours();
  const uint32_t cours = Description->Cours.Valeurs[0];
  if (!XiAllerA(TableCours, cours)) {
    RestaurerPointeurCours();
    return false;
  }
  const TypeCours c = *TableCours;
  bool confirme = false;
  if (place < 0 || place + static_cast<int32_t>(c.Duree) > CreneauxParSemaine()) {
    // A place that would run past the end of the week is refused without a word.
  } else if (TousEnAccesLimite(Description)) {
    MessageGrille(Traduire("SupGrillAccesProtegeAuCoursInterditChangerDePlace"), Traduire("SupConstPlacementImpossible"), 3);
  } else if (!EnvironnementCours.DroitModifierCours()) {
    MessageGrille(Traduire("SupRessourceSuppressionImpossibleDroitUtilisateur"), Traduire("SupConstPlacementImpossible"), 3);
  } else {
    TPlaceDuree r{place, static_cast<int32_t>(c.Duree), {}};
    bool deplacement = false;
    const uint8_t resultat = TManipulationCours::VerifierPlacement(semaines, r, deplacement);
    XiAllerA(TableCours, cours);
    if (resultat != kPlacementPossible) {
      std::string texte, titre;
      int genre = 3;
      MessageRefusPlacement(resultat, texte, titre, genre);
      MessageGrille(texte, titre, genre);
    } else {
      semaines = r.Semaines;
      const int32_t nombre = TMethodesDomaine::NombreSemaines(semaines);
      const bool moins = nombre < static_cast<int32_t>(c.NombreSemaines);
      const TQualificatifSemaines qualificatif = QualifierSemaines(place, semaines, forcer);
      const std::string texte =
          TexteConfirmationPlacement(GenreAction, c.Etat == kEtatVerrouille, deplacement,
                                     moins && c.Genre == kGenreCoursSimple, moins, nombre, qualificatif);
      confirme = ct::DemanderConfirmation(texte, "", false, "") == ct::mrYes;
    }
  }
  RestaurerPointeurCours();
  return confirme;
}

void TGrilleZoom::ExecuterPlacement(int32_t place, const TypeDomaineHebdomadaire& semaines, bool forcer) {
  if (TableCours == nullptr || Description == nullptr || Description->Cours.Nombre == 0) return;
  std::unique_ptr<ct::TPatience2> attente(ct::TPatience2::CreerAvecMessage(nullptr, Traduire("SupConstTraitement_en_cours_...7")));
  for (TGrilleZoom* g : GrillesAffichees()) g->CacherGabarits();
  CacherGabarits();
  SauverPointeurCours();
  const uint32_t cours = Description->Cours.Valeurs[0];
  if (XiAllerA(TableCours, cours)) {
    PlacerCoursCourant(place, EtatCoursPlacesMain, semaines, OptionsPlacementCalcul.JoursFeriesAutorises ? 1 : 0,
                       forcer, forcer);
    const uint32_t resultat = XiNumeroCourant(TableCours) != 0 ? XiNumeroCourant(TableCours) : cours;
    if (XiAllerA(TableCours, resultat)) {
      CalculerValeursPlacesCoursEtFils(SemainesConsiderees, false, OptionsPlacementCalcul.JoursFeriesAutorises);
      XiAllerA(TableCours, resultat);
      AjouterCoursCourantADescription(true, SemainesPeriode, true, true, Description);
    }
    // Locally applied, the course moved in the table: the rows follow it at once.
    if (EstHorsModeExclusif() == 0) RafraichirCoursDansGrilles(resultat, true);
    if (!ContientCours(resultat)) {
      RetirerCoursRangees(resultat);
      AjouterCoursRangees(resultat);
    }
    MontrerBlocsCours(resultat, true);
    // The course list selects what the description now holds (a split's new course among them).
    ServicesZoom.SelectionnerListeCours(
        std::vector<uint32_t>(Description->Cours.Valeurs, Description->Cours.Valeurs + Description->Cours.Nombre));
    MarquerCoursSelectionnes(Description);
    if (velcor::reseau::CrochetsNet.RafraichirAffichageCourant) velcor::reseau::CrochetsNet.RafraichirAffichageCourant();
    MarquerBaseModifiee();
  }
  RestaurerPointeurCours();
}

void TGrilleZoom::ChangerDureeCours(bool premierDeplace) {
  if (Description == nullptr || Description->Cours.Nombre == 0 || TableCours == nullptr) return;
  if (TousEnAccesLimite(Description)) {
    MessageGrille(Traduire("SupGrillLAccesProtegeAuCours"), "", 3);
  } else {
    std::string texte;
    SauverPointeurCours();
    if (Description->Cours.Nombre == 1 && XiAllerA(TableCours, Description->Cours.Valeurs[0]) &&
        TableCours->Etat == kEtatVerrouille)
      texte = Traduire("SupConstAttention,_ce_cours_est_verrouill\xE9_!9") + "\r\n";
    RestaurerPointeurCours();
    texte += Traduire("SupGrillNouvelleDureeCours");
    if (ct::DemanderConfirmation(texte, "", false, "") == ct::mrYes) {
      const int32_t longueur = gabaritSelection_->Shape != nullptr ? gabaritSelection_->Shape->LongueurCourante
                                                                     : gabaritSelection_->Longueur;
      const uint32_t cours = gabaritSelection_->NiemeCours(1);
      CacherGabarits();
      RafraichirCoursDansGrilles(cours, false);
      EnsembleCardinaux selection{};  // a released set: the copy takes it over
      EnsembleCopier(Description->Cours, selection);
      ModifierDureeSelectionCours(selection, static_cast<uint32_t>(std::max(1, longueur)), premierDeplace, true);
      EnsembleLiberer(selection);
      RafraichirCoursDansGrilles(cours, true);
      SauverPointeurCours();
      if (XiAllerA(TableCours, cours)) {
        CalculerValeursPlacesCoursEtFils(SemainesConsiderees, false, OptionsPlacementCalcul.JoursFeriesAutorises);
        XiAllerA(TableCours, cours);
        AjouterCoursCourantADescription(true, SemainesPeriode, true, true, Description);
        MarquerCoursSelectionnes(Description);
        if (velcor::reseau::CrochetsNet.RafraichirAffichageCourant) velcor::reseau::CrochetsNet.RafraichirAffichageCourant();
      }
      RestaurerPointeurCours();
    }
  }
  CacherGabarits();
}

void TGrilleZoom::PlacerEtAmenagerALaPlaceDuGabarit() {
  if (Description == nullptr || gabaritSelection_->NombreCours() == 0 || TableCours == nullptr) return;
  const uint32_t cours = gabaritSelection_->NiemeCours(1);
  const int32_t place = gabaritSelection_->PremierCreneau;
  if (TousEnAccesLimite(Description)) {
    MessageGrille(Traduire("SupGrillAccesProtegeAuCoursInterditChangerDePlace"), Traduire("SupConstPlacementImpossible"), 3);
    return;
  }
  if (Description->NombreCoursRessourceAccesLimite > 0) {
    MessageGrille(Traduire("SupGrillPresenceRessProtegeeDansCours"), "", 3);
    return;
  }
  const std::string question =
      Traduire("SupGrillConfirmationPlacerEtAmenager") + "\r\n" + Traduire("SupGrillConfirmationPlacerEtAmenager2");
  if (ct::DemanderConfirmation(question, "", false, Traduire("SupConstPlacerEtAmenager")) != ct::mrYes) return;
  if (!CrochetsGrille.PrendreUsageExclusif()) return;
  SauverPointeurCours();
  bool reussi = false;
  if (XiAllerA(TableCours, cours)) reussi = PlacerEtAmenagerCours(place);
  CacherGabarits();
  RafraichirRangees();
  if (XiAllerA(TableCours, cours)) AjouterCoursCourantADescription(true, SemainesPeriode, true, true, Description);
  RestaurerPointeurCours();
  if (reussi) {
    MarquerBaseModifiee();
    MessageGrille(Traduire("SupGrillPlacementEffectueAvecSucces"), Traduire("SupConstPlacerEtAmenager"), 3);
  } else {
    MessageGrille(Traduire("SupGrillPasSolutionCoursPasPlace") + "\r\n" + Traduire("SupGrillPasSolutionCoursPasPlace2"), "", 3);
  }
}

// ---- Painting -----------------------------------------------------------------------------------

bool TGrilleZoom::EnConsultation() { return velcor::reseau::ModeAccesCourant == velcor::reseau::ModeConsultation; }

bool TGrilleZoom::PlacementPermis() { return !EnConsultation() && EnvironnementCours.DroitModifierCours(); }

void TGrilleZoom::CalculerCacheDiagnostic() {
  CacheDiagnostic& c = diagnostic_;
  c = CacheDiagnostic{};
  // A user who cannot place is shown no place as possible or refused.
  if (!PlacementPermis()) return;
  if (Description == nullptr || Description->Cours.Nombre != 1 || TableCours == nullptr) return;
  const uint32_t cours = Description->Cours.Valeurs[0];
  const TypeDomaineHebdomadaire actives = SemainesConsiderees;
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours)) {
    c.W = TableCours->DomaineSemaines & actives;
    c.Duree = static_cast<int32_t>(TableCours->Duree);
    auto compter = [&](const TypeCours& k) {
      if (EtatPlace(k.Etat)) return TMethodesDomaine::NombreSemaines(k.SemainesPlacees & actives);
      return std::min<int32_t>(TMethodesDomaine::NombreSemaines(k.DomaineSemaines & actives),
                               static_cast<int32_t>(k.NombreSemaines));
    };
    if (TableCours->Genre == kGenreCoursEntier) {
      for (uint32_t f : FractionsDuCours(cours))
        if (XiAllerA(TableCours, f)) c.N += compter(*TableCours);
    } else {
      c.N = compter(*TableCours);
    }
  }
  RestaurerPointeurCours();
  for (auto& r : rangees_) c.Rangees.push_back(RangeePrendPart(*r, cours) ? 1 : 0);
  c.Valide = true;
}

bool TGrilleZoom::RangeePrendPart(const TOrzJourneeRessource& r, uint32_t cours) const {
  if (r.Ressource() == 0) return false;
  if (r.Genre() == kGenreRangeeEleve) return EleveSuitCours(r.Ressource(), kDomaineComplet, cours);
  const int32_t g = GenreDeLaRessource(r.Ressource());
  const bool partieParClasse = (g == kGenreTD || g == kGenreOption) && !PartieSeule;
  return RessourceOccupeeALaPlace(g == kGenreGroupe, partieParClasse, r.Ressource(), kDomaineComplet, cours);
}

void TGrilleZoom::RecopierGabarit(bool selection) {
  TGabaritMultiple* source = selection ? gabaritSelection_.get() : gabaritMeilleurePlace_.get();
  if (!DansZoom || source == nullptr || !source->Visible() || source->NombreCours() == 0) return;
  const uint32_t cours = source->NiemeCours(1);
  const int32_t indice = std::max(0, IndiceRangee(source->Journee));
  for (TGrilleZoom* g : GrillesAffichees()) {
    if (g == this || !g->DansZoom || g->NombreRangees() == 0 || g->Rangee(0)->Ressource() == 0) continue;
    TOrzJourneeRessource* rangee = g->Rangee(std::min(indice, g->NombreRangees() - 1));
    TGabaritMultiple* copie = selection ? g->gabaritSelection_.get() : g->gabaritMeilleurePlace_.get();
    if (copie == nullptr) continue;
    // Only the grids whose resource takes part in the course show where it stands or may go.
    if (!g->RangeePrendPart(*g->Rangee(0), cours)) {
      copie->SetVisible(false);
      continue;
    }
    copie->ViderCours();
    copie->ViderPaires();
    copie->Journee = rangee;
    if (copie->Shape != nullptr) copie->Shape->Journee = rangee;
    copie->AjouterCours(cours);
    copie->PremierCreneau = source->PremierCreneau;
    copie->Longueur = source->Longueur;
    copie->SetValide(source->Valide);
    copie->Positionner();
    if (selection) copie->SetRedimensionnable(false);
    copie->SetVisible(true);
    copie->AuPremierPlan();
    if (selection) {
      g->gabaritSelectionAffiche_ = true;
      g->CalculerCacheDiagnostic();
      for (auto& r : g->rangees_) g->InvaliderRangee(r.get());
    }
  }
}

bool TGrilleZoom::DiagnosticActif(const TOrzJourneeRessource* rangee) const {
  if (!gabaritSelectionAffiche_ || !diagnostic_.Valide) return false;
  const int32_t i = IndiceRangee(rangee);
  return i >= 0 && i < static_cast<int32_t>(diagnostic_.Rangees.size()) && diagnostic_.Rangees[static_cast<size_t>(i)] != 0;
}

TCelluleDiagnostic TGrilleZoom::DiagnosticCellule(int32_t place, TColor fond, bool indisponible,
                                                  TColor couleurIndisponible) const {
  TCelluleDiagnostic vide{fond, fond};
  if (!diagnostic_.Valide || Diagnostics == nullptr || place < 0 || place >= Diagnostics->NombrePlaces()) return vide;
  const TypeDomaineHebdomadaire& w = diagnostic_.W;
  const TypeDomaineHebdomadaire h = Diagnostics->SemainesMotifs(place, kMasqueMotifsOccupation | kMasqueMotifFerie, w);
  const TypeDomaineHebdomadaire t = Diagnostics->SemainesMotifs(place, kMasqueMotifsToleres, w) - h;
  const bool possible = ValeursPlaces != nullptr && place < ValeursPlaces->NombrePlaces() && ValeursPlaces->PlacePossible(place);
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  return CalculerCelluleDiagnostic(w, diagnostic_.N, h, t, possible, fond, indisponible, couleurIndisponible,
                                   place % parJour + diagnostic_.Duree <= parJour);
}

void TGrilleZoom::DessinerCellule(QWidget*, Canevas& c, int col, int row, const TRect& rect) {
  canevasPeinture_ = &c;
  int32_t place = 0;
  uint32_t ressource = 0;
  TOrzJourneeRessource* rangee = RangeeEtPlaceDeCellule(col, row, place, ressource);
  TColor fond = GrilleColor();
  if (rangee == nullptr) {
    c.Brush.Couleur = fond;
    c.FillRect(rect);
    return;
  }
  const int32_t relatif = place - rangee->PremierCreneau();
  const int32_t parJour = std::max(1, rangee->CreneauxParJour());
  const TypeMotCreneau mot = rangee->MotJour(relatif / parJour, relatif % parJour);
  int32_t valeur = 0;
  bool indispo = false, indispoToutes = false, voeu = false, voeuToutes = false;
  DecoderMotCreneau(mot, valeur, indispo, indispoToutes, voeu, voeuToutes);
  const TColor couleurIndispo = indispoToutes ? CouleurIndisponibleToutesSemaines : CouleurIndisponibleCertainesSemaines;
  if (indispo) fond = couleurIndispo;
  else if (voeu) fond = voeuToutes ? CouleurVoeuToutesSemaines : CouleurVoeuCertainesSemaines;
  c.Brush.Couleur = fond;
  c.FillRect(rect);
  if (DiagnosticActif(rangee)) {
    const TCelluleDiagnostic d = DiagnosticCellule(place, GrilleColor(), indispo, couleurIndispo);
    const int w = rect.Largeur(), h = rect.Hauteur();
    int iw = w * 6 / 10;
    if (iw <= 0) iw = w;
    int mx = (w - iw) / 2;
    if (mx == 1 && w >= 6) mx = 2;
    int ih = h * 8 / 10;
    if (ih <= 0) ih = h;
    int my = (h - ih) / 2;
    if (my == 1 && h >= 6) my = 2;
    const TRect interieur{rect.Left + mx, rect.Top + my, rect.Right - mx, rect.Bottom - my};
    const int milieu = (interieur.Left + interieur.Right) / 2;
    c.Brush.Couleur = d.Gauche;
    c.FillRect(TRect{interieur.Left, interieur.Top, milieu, interieur.Bottom});
    c.Brush.Couleur = d.Droite;
    c.FillRect(TRect{milieu, interieur.Top, interieur.Right, interieur.Bottom});
    if (d.AvecNombres) {
      c.Font.Nom = "Arial";
      const int hl = RowHeight();
      c.Font.Hauteur = hl >= 16 ? 11 : hl >= 12 ? 9 : 8;
      c.Font.Gras = hl < 16;
      c.Fond = pf::ModeFond::Transparent;
      if (d.Libres != 0) {
        c.Font.Couleur = kCouleurCreme;
        TRect bande{interieur.Right, rect.Top, rect.Right, rect.Bottom};
        c.DrawText(bande, std::to_string(d.Libres), pf::DT_CENTER | pf::DT_VCENTER | pf::DT_SINGLELINE);
      }
      if (d.Supplementaires != 0) {
        c.Font.Couleur = kCouleurTolere;
        TRect bande{rect.Left, rect.Top, interieur.Left, rect.Bottom};
        c.DrawText(bande, std::to_string(d.Supplementaires), pf::DT_CENTER | pf::DT_VCENTER | pf::DT_SINGLELINE);
      }
    }
  }
  const bool colonnes = Direction() == velcor::controls::ssVertical;
  const int32_t creneau = relatif % parJour;
  if (creneau == 0) {
    if (rangee->NombreJours() > 1 && relatif > 0) {
      c.Brush.Couleur = pf::clYellow;
      c.FillRect(colonnes ? TRect{rect.Left, rect.Top - 1, rect.Right, rect.Top + 2}
                          : TRect{rect.Left - 1, rect.Top, rect.Left + 2, rect.Bottom});
    }
    return;
  }
  // The lunch break for the people the grid shows (teachers, or classes and their parts and groups),
  // else the start of the afternoon.
  const uint8_t premiere = GenrePremiereRangee();
  uint8_t genres = 0;
  if (premiere == kGenreRangeeEnseignant) genres = 1u << kGenreEnseignant;
  else if (premiere == kGenreRangeeGroupe || premiere == kGenreRangeeClasse || premiere == kGenreRangeePartie ||
           premiere == kGenreRangeeEleve)
    genres = (1u << kGenreClasse) | (1u << kGenreTD) | (1u << kGenreOption);
  const bool pause = PauseDejeuner.Activation != 0 && (PauseDejeuner.Genres & genres) != 0;
  if (pause) {
    c.Brush.Couleur = pf::clLime;
    const int e = colonnes ? 2 : 1;
    if (creneau == static_cast<int32_t>(PauseDejeuner.Debut))
      c.FillRect(colonnes ? TRect{rect.Left, rect.Top + 2, rect.Right, rect.Top + 2 + e}
                          : TRect{rect.Left + 2, rect.Top, rect.Left + 2 + e, rect.Bottom});
    if (creneau == PauseDejeuner.Fin)
      c.FillRect(colonnes ? TRect{rect.Left, rect.Bottom - 2 - e, rect.Right, rect.Bottom - 2}
                          : TRect{rect.Right - 2 - e, rect.Top, rect.Right - 2, rect.Bottom});
  } else if (creneau == Reglages.PlaceDemiJournee) {
    c.Brush.Couleur = pf::clFuchsia;
    c.FillRect(colonnes ? TRect{rect.Left, rect.Top, rect.Right, rect.Top + 2}
                        : TRect{rect.Left + 1, rect.Top, rect.Left + 2, rect.Bottom});
  }
}

void TGrilleZoom::ApresDessin() {
  if (canevasPeinture_ != nullptr) DessinerFeries(*canevasPeinture_);
  canevasPeinture_ = nullptr;
  TCustomGrille::ApresDessin();
}

void TGrilleZoom::DessinerFeries(Canevas& c) {
  TParametresBase& parametres = ParametresDeLaBase();
  const std::string texte = Traduire("SupGrilleFerie");
  if (texte.empty()) return;
  const bool colonnes = Direction() == velcor::controls::ssVertical;
  for (auto& r : rangees_) {
    if (TMethodesDomaine::NombreSemaines(r->Semaines()) != 1 || r->NombreJours() < 1 || r->PremierJour() < 0) continue;
    const int32_t semaine = TMethodesDomaine::PremiereSemaine(r->Semaines());
    for (int32_t i = 0; i < r->NombreJours(); ++i) {
      const int32_t jour = parametres.JoursOuvresBase().JourOuvreDIndice(r->PremierJour() + i);
      if (!EstJourFerie(TJourTS::DateDuJourDeSemaine(jour, semaine, parametres.PremiereDate()))) continue;
      const TRect zone = RectangleCreneaux(r.get(), i * r->CreneauxParJour(), r->CreneauxParJour());
      c.Font.Nom = "Arial";
      c.Font.Gras = true;
      c.Font.Couleur = 0xE1E1E1;
      c.Fond = pf::ModeFond::Transparent;
      // The largest font that leaves at least 5 pixels along the day.
      const int longueur = colonnes ? zone.Hauteur() : zone.Largeur();
      int hauteur = std::max(4, (colonnes ? zone.Largeur() - 9 : zone.Hauteur() - 4));
      for (c.Font.Hauteur = hauteur; c.Font.Hauteur > 4 && c.TextWidth(texte) > longueur - 5; --c.Font.Hauteur) {
      }
      QPainter& p = c.Peintre();
      p.save();
      if (colonnes) {
        // Written upwards along the day's column.
        p.translate((zone.Left + zone.Right) / 2.0, (zone.Top + zone.Bottom) / 2.0);
        p.rotate(-90);
        TRect t{-longueur / 2, -zone.Largeur() / 2, longueur / 2, zone.Largeur() / 2};
        c.DrawText(t, texte, pf::DT_CENTER | pf::DT_VCENTER | pf::DT_SINGLELINE);
      } else {
        TRect t = zone;
        c.DrawText(t, texte, pf::DT_CENTER | pf::DT_VCENTER | pf::DT_SINGLELINE);
      }
      p.restore();
    }
  }
}

void TGrilleZoom::ApresRetaillageGrille() {
  const bool affiche = gabaritSelectionAffiche_;
  for (auto& r : rangees_) r->PositionnerBlocs();
  for (TGabaritMultiple* g : {gabaritMeilleurePlace_.get(), gabaritSelection_.get()})
    if (g != nullptr && g->NombreCours() > 0) g->Positionner();
  gabaritSelectionAffiche_ = affiche;
  TCustomGrille::ApresRetaillageGrille();
}

void TGrilleZoom::TopLeftChange() {
  TCustomGrille::TopLeftChange();
  if (!AffichagePartiel) return;
  const bool colonnes = Direction() == velcor::controls::ssVertical;
  const TCoordonneeGrille premier = GetTopLeft();
  const int32_t debut = colonnes ? premier.X : premier.Y;
  const int32_t nombre = colonnes ? VisibleCol() : VisibleRow();
  for (int32_t i = 0; i < NombreRangees(); ++i) rangees_[static_cast<size_t>(i)]->SetVisible(i >= debut && i < debut + nombre);
  MarquerCoursSelectionnes(Description);
}

void TGrilleZoom::NombreColonnesChange() { AjusterRangees(); }
void TGrilleZoom::NombreLignesChange() { AjusterRangees(); }

void TGrilleZoom::AjusterRangees() {
  if (rangees_.empty()) return;
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const int32_t travers = Direction() == velcor::controls::ssVertical ? RowCount() : ColCount();
  const int32_t nombre = Direction() == velcor::controls::ssVertical ? ColCount() : RowCount();
  if (nombre != NombreRangees()) {
    const uint8_t genre = GenrePremiereRangee();
    const uint32_t ressource = RessourcePremiereRangee();
    const TypeDomaineHebdomadaire semaines = Semaines();
    SetNombreRangees(nombre);
    for (auto& r : rangees_) {
      r->SetSemaines(semaines);
      r->SetGenre(genre);
      r->SetRessource(ressource);
    }
  }
  for (auto& r : rangees_) {
    r->SetCreneauxParJour(parJour);
    r->SetNombreJours(std::max(1, travers / parJour));
    r->Reconstruire();
  }
}
