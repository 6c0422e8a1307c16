/*
 * Lets the user draw a new course on the timetable grid. The pressed cell is checked first, then a
 * temporary course is created and shown under the selection template, lengthened or shortened as
 * the pointer moves, and at the end replaced by a real course that goes through the ordinary
 * placement. The steps share the row, resource, subject, start, length and weeks kept in the
 * object, so each relies on what the earlier ones stored. The temporary course is a real record of
 * the course table, which lets the placement calculations work on it; ending, cancelling and
 * destroying the object all have to remove it.
 */
#include "grid/CreationBlocManuelleCours.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "controls/KvHint.h"
#include "controls/Patienc2.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/BlocShape.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "placement/Contraintes.h"
#include "placement/PoidsPlacement.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

namespace ct = velcor::controls;

namespace {

std::string TexteCreationImpossible(const char* seconde) {
  return Traduire("SupCreationBlocManuelleCreationImpossiblePE") + "\r\n" + Traduire(seconde);
}

// The walk moves the current record of `TableRessources`, which the callback reads, so the
// position is saved and restored around it. Returning false lets the walk go on to the next
// component.
std::vector<uint32_t> ComposantesCreationBloc(uint32_t groupe) {
  std::vector<uint32_t> composantes;
  SauverPositionRessources();
  ParcourirComposantesDuGroupe(
      groupe,
      [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
        return false;
      },
      &composantes);
  RestaurerPositionRessources();
  return composantes;
}

// The first subject the teacher teaches, 0 when none.
uint32_t PremiereMatiereEnseignant(uint32_t enseignant) {
  if (TableRelationsRessourcesMatieres == nullptr) return 0;
  uint32_t matiere = 0;
  ParcourirMatieresDeRessource(
      kGenreEnseignant, enseignant,
      [](void* d) {
        *static_cast<uint32_t*>(d) = TableRelationsRessourcesMatieres->Matiere;
        // True ends the walk at the first subject found.
        return true;
      },
      &matiere);
  return matiere;
}

bool MatiereReserveeCreation(uint32_t matiere) {
  if (TableMatieres == nullptr) return true;
  SauverPointeurs();
  // `EstMatiereReservee` looks at the current record, so the move must succeed first. A subject
  // that cannot be found counts as reserved, which sends the caller to its default subject.
  const bool reservee = !XiAllerA(TableMatieres, matiere) || EstMatiereReservee();
  RestaurerPointeurs();
  return reservee;
}

}  // namespace

// The state outranks the placement reasons, and in each group the first match decides, so a single
// message comes out. With both at 0 there is no refusal and no text.
std::string TexteRefusCreation(int32_t motifs, uint8_t etat, int32_t genreRessource) {
  if (motifs == 0 && etat == 0) return {};
  if (etat != 0) {
    if (etat & kRefusCreationPeriodeCloturee) return TexteCreationImpossible("SupCreationBlocManuellePeriodeCloturee");
    if (etat & kRefusCreationPeriodeVide) return TexteCreationImpossible("SupCreationBlocManuellePeriodeVide");
    if (etat & kRefusCreationEleve)
      return Traduire("SupCreationBlocManuelleCreationImpossible") + Traduire("SupCreationBlocManuelleAPartirEleve");
    if (etat & kRefusCreationRegroupementVide)
      return Traduire("SupCreationBlocManuelleCreationImpossible") + "\r\n" +
             Traduire("SupCreationBlocManuelleRegroupementVide");
    // A refusal without words: the drawing does not start and no message is given.
    if (etat & kRefusCreationSansTexte) return {};
    return TexteCreationImpossible("SupCreationBlocManuelleRessourceProtegee");
  }
  // The lowest code that has a text wins. With bits 7 and 15 set, 7 has none and is passed over,
  // so the public holiday message is returned.
  for (int32_t code = 0; code <= 23; ++code) {
    if ((motifs & (1 << code)) == 0) continue;
    // One set of reasons, worded by the kind of resource drawn on. A kind of -1, for no resource,
    // takes the default wording.
    if (code >= 1 && code <= 4) {
      switch (genreRessource) {
        case kGenreGroupe: return TexteCreationImpossible("SupCreationBlocManuellePresenceCoursDeComposante");
        case kGenreClasse: return TexteCreationImpossible("SupCreationBlocManuellePresenceCoursDePartie");
        case kGenreTD:
        case kGenreOption: return TexteCreationImpossible("SupCreationBlocManuellePresenceCoursClasseEtPartie");
        case kGenreSalle: return TexteCreationImpossible("SupCreationBlocManuellePicOccupation");
        default: return TexteCreationImpossible("SupCreationBlocManuellePresenceCours");
      }
    }
    if (code == 5) return TexteCreationImpossible("SupCreationBlocManuellePicOccupation");
    if (code == 6) return TexteCreationImpossible("SupCreationBlocManuelleRespectIntercours");
    if (code == 8) return TexteCreationImpossible("SupCreationBlocManuelleIndisponibilite");
    if (code == 14) return TexteCreationImpossible("SupCreationBlocManuelleCreationRespectPauseDejeuner");
    if (code == 15) return TexteCreationImpossible("SupCreationBlocManuelleJourFerie");
  }
  // Reached when no set bit has a text of its own.
  return TexteCreationImpossible("SupCreationBlocManuellePresenceCours");
}

TCreationBlocManuelleCours::TCreationBlocManuelleCours(TGrilleZoom* grille)
    : TCreationBlocManuelle(grille), grilleZoom_(grille) {
  SetClasseFenetreAide([](QWidget* parent) { return std::make_unique<ct::TKvHintArrondiBlancAvecTitre>(parent); });
}

TCreationBlocManuelleCours::~TCreationBlocManuelleCours() {
  // A grid freed while a course is being drawn leaves no temporary course behind.
  SupprimerTemporaire();
}

// Three conditions must hold together: the user's right to create courses, the right to modify
// them in the current environment, and an access mode other than consultation.
bool TCreationBlocManuelleCours::PeutCreer() {
  return velcor::reseau::DroitCreerCours() && EnvironnementCours.DroitModifierCours() &&
         velcor::reseau::ModeAccesCourant != velcor::reseau::ModeConsultation;
}

uint32_t TCreationBlocManuelleCours::MatiereDeNom(const std::string& nom) {
  if (TableMatieres == nullptr) return 0;
  // The cut to 30 bytes comes before both search and creation, so a long name finds the subject an
  // earlier call created instead of adding another.
  const std::string libelle = nom.substr(0, 30);
  SauverPointeurs();
  uint32_t matiere = 0;
  // After a creation the subject is searched for again to make it the current record, whose number
  // is read next. If that fails the result stays 0.
  if (AllerAMatiereParLibelleEtCode("", libelle) || (CreerMatiere("", libelle) && AllerAMatiereParLibelleEtCode("", libelle)))
    matiere = XiNumeroCourant(TableMatieres);
  RestaurerPointeurs();
  return matiere;
}

// A room gets the reservation subject, a teacher the first subject taught unless it is reserved,
// and the rest the subject to be specified. Although const, this can add a subject to the table
// through `MatiereDeNom`.
uint32_t TCreationBlocManuelleCours::ChoisirMatiere() const {
  auto nomOuDefaut = [](const char* cle, const char* defaut) {
    const std::string texte = Traduire(cle);
    return texte.empty() ? std::string(defaut) : texte;
  };
  const int32_t genre = ressource_ != 0 ? GenreDeLaRessource(ressource_) : -1;
  uint32_t matiere = 0;
  if (genre == kGenreSalle) {
    matiere = MatiereDeNom(nomOuDefaut("SupMatiereR\xE9servationSalles", "R\xE9servation de salles"));
  } else if (genre == kGenreEnseignant) {
    matiere = PremiereMatiereEnseignant(ressource_);
    if (matiere != 0 && MatiereReserveeCreation(matiere)) matiere = 0;
  }
  // Also catches a teacher without a usable subject and a room whose own subject could not be
  // found or created.
  if (matiere == 0) matiere = MatiereDeNom(nomOuDefaut("SupMatiereMatiereAPreciser", "Mati\xE8re \xE0 preciser"));
  return matiere;
}

// Checks that need no placement calculation come first and set `etat`; only when they all pass
// does the diagnosis fill `motifs`. At most one of the two is therefore non-zero.
bool TCreationBlocManuelleCours::VerifierCreation(int32_t& motifs, uint8_t& etat) {
  motifs = 0;
  etat = 0;
  if (rangee_ == nullptr || rangee_->Ressource() == 0) {
    etat = kRefusCreationSansTexte;
    return false;
  }
  // Tested before the resource checks, because `AccepterDebut` leaves `ressource_` at 0 on a
  // student's row.
  if (rangee_->Genre() == kGenreRangeeEleve) {
    etat = kRefusCreationEleve;
    return false;
  }
  if (RessourceEnAccesLimiteCours(ressource_)) {
    etat = kRefusCreationRessourceProtegee;
    return false;
  }
  if (GenreDeLaRessource(ressource_) == kGenreGroupe && ComposantesCreationBloc(ressource_).empty()) {
    etat = kRefusCreationRegroupementVide;
    return false;
  }
  if (SemainesPeriode.EstVide()) {
    etat = kRefusCreationPeriodeVide;
    return false;
  }
  // The period is known not to be empty here. If the row's weeks are 3 and 4 and both are locked,
  // nothing remains and creation is refused; with only week 3 locked, the check passes.
  if (SemainesConsiderees.EstVide() || (rangee_->Semaines() - SemainesVerrouilleesBase()).EstVide()) {
    etat = kRefusCreationPeriodeCloturee;
    return false;
  }
  // These weeks are kept for later: the temporary course and the final one are both built on them.
  semaines_ = SemainesConsiderees;
  int32_t trouves = 0;
  const bool accepte = DiagnostiquerPlaceCours(ressource_, matiere_, debut_, duree_, semaines_,
                                              OptionsPlacementCalcul.JoursFeriesAutorises, trouves,
                                              kMasqueMotifsCreationBloc);
  // The mask given to the diagnosis is applied again, so `motifs` holds no bit outside it.
  motifs = trouves & kMasqueMotifsCreationBloc;
  return accepte;
}

bool TCreationBlocManuelleCours::AccepterDebut(const ct::TPositionBloc& position, std::string& refus) {
  refus.clear();
  int32_t place = 0;
  uint32_t ressource = 0;
  rangee_ = grilleZoom_->RangeeEtPlaceDeCellule(position.Col, position.Row, place, ressource);
  // A student's row keeps its student as its resource; the course needs a resource.
  ressource_ = rangee_ != nullptr && rangee_->Genre() != kGenreRangeeEleve ? rangee_->Ressource() : 0;
  debut_ = place;
  duree_ = 1;
  // The subject is chosen before the check, since the placement diagnosis takes it as an argument.
  matiere_ = rangee_ != nullptr && ressource_ != 0 ? ChoisirMatiere() : 0;
  int32_t motifs = 0;
  uint8_t etat = 0;
  if (VerifierCreation(motifs, etat)) return true;
  refus = TexteRefusCreation(motifs, etat, ressource_ != 0 ? GenreDeLaRessource(ressource_) : -1);
  return false;
}

// Uses what `AccepterDebut` stored and creates nothing when the row, resource, subject, course
// table or description is missing.
bool TCreationBlocManuelleCours::CommencerBloc(const ct::TPositionBloc&) {
  if (rangee_ == nullptr || ressource_ == 0 || matiere_ == 0 || TableCours == nullptr ||
      grilleZoom_->Description == nullptr)
    return false;
  if (!CreerCoursTemporaire(matiere_, duree_, semaines_, temporaire_, ressource_)) return false;
  const uint32_t cours = temporaire_.Cours;
  TDescriptionCours* d = grilleZoom_->Description;
  // The course cursor moves to the temporary course below, because the description takes its
  // course from the current record; it is put back once the templates are ready.
  SauverPointeurCours();
  InitialiserDescriptionCours(semaines_, d);
  XiAllerA(TableCours, cours);
  AjouterCoursCourantADescription(false, semaines_, true, true, d);
  grilleZoom_->SelectionnerCours(nullptr, cours, false, {});
  grilleZoom_->GenreAction = TGenreActionPlacement::PremierPlacement;
  // The selection template stands on the drawn stretch.
  TGabaritMultiple* g = grilleZoom_->GabaritSelection();
  // The template may still hold the courses and pairs of an earlier selection, so it is emptied
  // before it gets the row, start and length of the drawing.
  g->ViderCours();
  g->ViderPaires();
  g->Journee = rangee_;
  if (g->Shape != nullptr) g->Shape->Journee = rangee_;
  g->AjouterCours(cours);
  g->PremierCreneau = debut_;
  g->Longueur = duree_;
  // The start is compared with the number of places before `PlacePossible` is asked: with 50
  // places, valid starts are 0 to 49.
  g->SetValide(ValeursPlaces != nullptr && debut_ < ValeursPlaces->NombrePlaces() && ValeursPlaces->PlacePossible(debut_) ? 1 : 0);
  g->Positionner();
  g->SetVisible(true);
  g->AuPremierPlan();
  grilleZoom_->SetGabaritSelectionAffiche(true);
  grilleZoom_->RecopierGabaritSelection();
  RestaurerPointeurCours();
  CrochetsFicheCours.BlocDeplacement(nullptr);
  CrochetsFicheCours.Afficher(false);
  return true;
}

void TCreationBlocManuelleCours::EtendreBloc(const ct::TPositionBloc& position) {
  if (!CoursTemporaireExiste(temporaire_) || rangee_ == nullptr) return;
  const int32_t place = grilleZoom_->PlaceDeCellule(position.Col, position.Row);
  // The minimum of 1 avoids a division by zero. With 10 slots a day and a start at 8, place 9 is
  // on the same day, while place 10 falls on the next one and is ignored.
  const int32_t parJour = std::max(1, rangee_->CreneauxParJour());
  // Never across a day.
  if (place < debut_ || place / parJour != debut_ / parJour) return;
  const int32_t longueur = LongueurBloc(position, debut_, place);
  if (longueur == duree_ || longueur < 1) return;
  // `VerifierCreation` reads `duree_`, so the new length is set first and the old one put back on
  // refusal; the block then keeps its last accepted length.
  const int32_t ancienne = duree_;
  duree_ = longueur;
  int32_t motifs = 0;
  uint8_t etat = 0;
  if (!VerifierCreation(motifs, etat)) {
    duree_ = ancienne;
    return;
  }
  SauverPointeurCours();
  if (XiAllerA(TableCours, temporaire_.Cours)) {
    TableCours->Duree = static_cast<uint32_t>(duree_);
    XiModifier(TableCours);
    // The record is made current again after the update, as the calculation below takes no course
    // number.
    XiAllerA(TableCours, temporaire_.Cours);
    CalculerValeursPlacesCours(semaines_, true, true, false, OptionsPlacementCalcul.JoursFeriesAutorises);
  }
  RestaurerPointeurCours();
  TGabaritMultiple* g = grilleZoom_->GabaritSelection();
  g->Longueur = duree_;
  // The place values were just recalculated for the new length, so a start that was possible may
  // no longer be, or the reverse.
  g->SetValide(ValeursPlaces != nullptr && debut_ < ValeursPlaces->NombrePlaces() && ValeursPlaces->PlacePossible(debut_) ? 1 : 0);
  g->Positionner();
  g->AuPremierPlan();
  grilleZoom_->RecopierGabaritSelection();
  if (grilleZoom_->Description != nullptr) grilleZoom_->Description->Duree = static_cast<uint32_t>(duree_);
  // The drawing grid is updated separately, whether or not it is in the list. `update` only
  // schedules a repaint, so a double request costs little.
  for (TGrilleZoom* grille : GrillesAffichees()) grille->Surface()->update();
  grilleZoom_->Surface()->update();
  CrochetsFicheCours.Rafraichir();
}

void TCreationBlocManuelleCours::TerminerBloc() {
  if (!CoursTemporaireExiste(temporaire_)) {
    Annuler();
    return;
  }
  // Confirmation and placement work on this copy, while `CreerCoursDessine` still reads
  // `semaines_`.
  TypeDomaineHebdomadaire semaines = semaines_;
  bool forcer = false;
  if (!grilleZoom_->ConfirmerPlacement(debut_, semaines, forcer)) {
    Annuler();
    return;
  }
  // The temporary course leaves the description and the templates before it is deleted.
  if (grilleZoom_->Description != nullptr) RetirerCoursDeDescription(temporaire_.Cours, true, true, grilleZoom_->Description);
  for (TGrilleZoom* g : GrillesAffichees()) g->CacherGabarits();
  grilleZoom_->CacherGabarits();
  uint32_t cours = 0;
  {
    // The inner block limits the wait window to the replacement of the course: it is destroyed at
    // the closing brace, before the placement runs.
    std::unique_ptr<ct::TPatience2> attente(
        ct::TPatience2::CreerAvecMessage(nullptr, Traduire("SupConstTraitement_en_cours_...7")));
    // The temporary course goes first, so the resource does not hold both courses at once.
    SupprimerTemporaire();
    cours = CreerCoursDessine();
  }
  // When creation fails the course sheet is hidden and nothing is placed, but `ApresPlacement`
  // below is still called.
  if (cours == 0) CrochetsFicheCours.Masquer();
  if (cours != 0 && grilleZoom_->Description != nullptr) {
    SauverPointeurCours();
    if (XiAllerA(TableCours, cours)) AjouterCoursCourantADescription(true, SemainesPeriode, true, true, grilleZoom_->Description);
    RestaurerPointeurCours();
    grilleZoom_->GenreAction = TGenreActionPlacement::PremierPlacement;
    grilleZoom_->ExecuterPlacement(debut_, semaines, forcer);
  }
  if (grilleZoom_->ApresPlacement) grilleZoom_->ApresPlacement();
}

void TCreationBlocManuelleCours::Annuler() {
  TCreationBlocManuelle::Annuler();
  // Read before the removal below, since the rest of the method depends on whether a course was
  // being drawn.
  const bool dessinait = static_cast<bool>(temporaire_);
  if (dessinait && grilleZoom_->Description != nullptr)
    RetirerCoursDeDescription(temporaire_.Cours, true, true, grilleZoom_->Description);
  SupprimerTemporaire();
  // With nothing drawn, the course sheet and the grids are left as they are.
  if (!dessinait) return;
  CrochetsFicheCours.Masquer();
  for (TGrilleZoom* g : GrillesAffichees()) {
    g->CacherGabarits();
    g->Surface()->update();
  }
  grilleZoom_->CacherGabarits();
  grilleZoom_->Surface()->update();
}

// Called on ending, on cancelling and from the destructor, so it also runs when no course was
// drawn.
void TCreationBlocManuelleCours::SupprimerTemporaire() { SupprimerCoursTemporaire(temporaire_); }

uint32_t TCreationBlocManuelleCours::CreerCoursDessine() {
  if (ressource_ == 0 || matiere_ == 0) return 0;
  TDescriptionCours* d = AllouerDescriptionCours();
  InitialiserDescriptionCours(semaines_, d);
  AjouterRessourceADescription(matiere_, 0, 0, kGenreNoeudMatiere, kDomaineVide, kDomaineVide, 0, false, d);
  std::vector<uint32_t> ressources{ressource_};
  // A grouping is added together with its components: one with two components gives three
  // resources.
  if (GenreDeLaRessource(ressource_) == kGenreGroupe) {
    const auto composantes = ComposantesCreationBloc(ressource_);
    ressources.insert(ressources.end(), composantes.begin(), composantes.end());
  }
  for (uint32_t r : ressources) {
    const int32_t genre = GenreDeLaRessource(r);
    // Skipped before the cast below, which would turn -1 into kind 255.
    if (genre < 0) continue;
    AjouterRessourceADescription(r, 0, 0, GenreNoeudDeGenreRessource(static_cast<uint8_t>(genre)), semaines_, semaines_,
                                 0, true, d);
  }
  d->Duree = static_cast<uint32_t>(duree_);
  // One session for each week: weeks 3, 4 and 5 give 3 sessions.
  d->NombreSeances = TMethodesDomaine::NombreSemaines(semaines_);
  d->SemainesDomaine = d->SemainesPlacees = semaines_;
  TResultatCreationCours resultat;
  CreerCoursDepuisDescription(d, false, &resultat);
  // The description belongs to this method; no return stands between its allocation and this line,
  // so keep it that way or free it on the new path.
  DetruireDescriptionCours(d);
  return resultat.Cours;
}
