#include "placement/Contraintes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/BitsSemaines.h"
#include "foundation/Xi.h"
#include "courses/AccesLimitesCours.h"
#include "placement/ContraintesDeLaRessource.h"
#include "placement/ContraintesDuCours.h"
#include "placement/ContraintesSites.h"
#include "placement/ContributionsRessources.h"
#include "placement/CoursARecalculer.h"
#include "placement/Diagnostics.h"
#include "placement/EtatContraintes.h"
#include "placement/EvalRess.h"
#include "placement/PoidsPlacement.h"
#include "placement/Precharger.h"
#include "placement/ScoresMemorises.h"
#include "placement/ValPlaces.h"

EnvironnementPlacementHooks EnvironnementPlacement;

namespace {

// The records the walker gives, copied first so that the caller's routine may move any cursor.
std::vector<Indisponibilite> IndisponibilitesCollectees(bool ressource) {
  std::vector<Indisponibilite> v;
  for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite}) {
    auto copier = [](void* d) {
      auto& liste = *static_cast<std::pair<std::vector<Indisponibilite>*, bool>*>(d);
      const TypeIndisponibilite& r = liste.second ? *TableIndisponibilitesRessources : *TableIndisponibilitesCours;
      liste.first->push_back({r.Genre, static_cast<int32_t>(r.Premier), static_cast<int32_t>(r.Dernier), r.Semaines});
      return false;
    };
    std::pair<std::vector<Indisponibilite>*, bool> donnees{&v, ressource};
    if (ressource)
      ParcourirIndisponibilitesRessource(copier, &donnees, genre, kDomaineComplet, true);
    else
      ParcourirIndisponibilitesCours(copier, &donnees, genre, kDomaineComplet, true);
  }
  return v;
}

}  // namespace

// An empty table of unavailabilities has none for anyone: neither the owner nor the table is read.
void ParcourirIndisponibilitesDuCours(uint32_t cours, const RoutineIndisponibilite& routine) {
  if (TableIndisponibilitesCours == nullptr || TableCours == nullptr || cours == 0) return;
  if (XiNombre(TableIndisponibilitesCours) == 0) return;
  std::vector<Indisponibilite> v;
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours)) v = IndisponibilitesCollectees(false);
  RestaurerPointeurCours();
  for (const Indisponibilite& i : v) routine(i);
}

void ParcourirIndisponibilitesDeLaRessource(uint32_t ressource, const RoutineIndisponibilite& routine) {
  if (TableIndisponibilitesRessources == nullptr || TableRessources == nullptr || ressource == 0) return;
  if (XiNombre(TableIndisponibilitesRessources) == 0) return;
  std::vector<Indisponibilite> v;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressource)) v = IndisponibilitesCollectees(true);
  RestaurerPositionRessources();
  for (const Indisponibilite& i : v) routine(i);
}

bool MatieresIncompatibles(uint32_t a, uint32_t b) { return a != 0 && b != 0 && MatieresLiees(a, b); }

// Whether the subject is the first of some subject relation; a subject that is not is incompatible
// with none, and the occupying courses need not be read for it. The answer is kept for the subject
// while the relations table is unchanged; the table's cursor and buffer are left as they were.
bool MatiereAvecRelations(uint32_t matiere) {
  if (matiere == 0 || TableRelationsMatieres == nullptr || XiNombre(TableRelationsMatieres) == 0) return false;
  static const void* table = nullptr;
  static uint32_t version = 0, derniere = 0;
  static bool reponse = false;
  const uint32_t v = XiVersion(TableRelationsMatieres);
  if (table == TableRelationsMatieres && version == v && derniere == matiere) return reponse;
  const uint32_t courant = XiNumeroCourant(TableRelationsMatieres);
  const TypeRelationMatieres tampon = *TableRelationsMatieres;
  *TableRelationsMatieres = TypeRelationMatieres{0, matiere, 0};
  XiChercher(TableRelationsMatieres, kIndexPremiereSeconde);
  reponse = XiNumeroCourant(TableRelationsMatieres) != 0 && TableRelationsMatieres->Premiere == matiere;
  if (!XiAllerA(TableRelationsMatieres, courant)) *TableRelationsMatieres = tampon;
  table = TableRelationsMatieres;
  version = v;
  derniere = matiere;
  return reponse;
}
uint8_t EtatsFixes = 0;
bool PartsRessourcesPermises = false;
uint64_t ModificationsOuvertureChangement = ~uint64_t{0};
bool CollecterCoursOccupants = false;
std::set<uint32_t> CoursOccupantsCollectes;
bool EssaiDeplacementActif = false;
uint32_t DernierCoursEvalue = 0;
TypeDomaineHebdomadaire SemainesResolveur{};

namespace contraintes {

Etat e;
int32_t indispoPremiere = 0, indispoDerniere = 0;
std::vector<uint32_t> liensOccupantsEvaluation;

}  // namespace contraintes

namespace {

using contraintes::CoursLimite;
using contraintes::DebutPlage;
using contraintes::e;
using contraintes::Etat;
using contraintes::EstPartieTD;
using contraintes::EvaluerIndisposCours;
using contraintes::EvaluerIndisposRessource;
using contraintes::EvaluerJoursFeries;
using contraintes::EvaluerPartiesDivision;
using contraintes::EvaluerPauseDejeuner;
using contraintes::FeriesNonAutorises;
using contraintes::indispoDerniere;
using contraintes::indispoPremiere;
using contraintes::Jours;
using contraintes::liensOccupantsEvaluation;
using contraintes::PauseConcerne;
using contraintes::Places;
using contraintes::Refuser;
using contraintes::Toujours;
using contraintes::Valoriser;
using contraintes::W;

std::vector<TContrainte> groupeA, groupeB, groupeC;

// What every evaluation reuses rather than makes afresh: the links of the occupying courses of the
// resource being evaluated (liensOccupantsEvaluation), the two counter tables of a constraint, and the
// day evaluator, kept while the grid and the sections of the day (lunch break, half-day) stay the same.
// Beside each link, what the occupation reads of it and of its course: the course's place and
// duration, and the weeks it holds there (its placed weeks, the link's and the evaluation's), as the
// walk met them, so that the occupation need not read both records again.
struct OccupationEvaluation {
  uint32_t Place, Duree;
  TypeDomaineHebdomadaire Semaines;
};
std::vector<OccupationEvaluation> occupationsEvaluation;
std::unique_ptr<TValPlaces> compteursContrainte, refusContrainte;
std::unique_ptr<TValPlaces> tablePart;  // one resource's part, computed apart
struct CleEvaluateur {
  int32_t Places, Creneaux, DemiJournee;
  uint8_t Pause;
  uint32_t DebutPause;
  int32_t FinPause;
  friend bool operator==(const CleEvaluateur&, const CleEvaluateur&) = default;
};
std::unique_ptr<TEvalRess> evaluateurGarde;
CleEvaluateur cleEvaluateurGarde{};
// The kept evaluator as one that takes a course by its place and duration (the kept walk's way),
// null when it is not one: cast once when it is made, not at every resource's walk.
TEvalOldRess* evaluateurGardeParPlaces = nullptr;

TEvalRess* EvaluateurDuJour() {
  const CleEvaluateur cle{Geometrie.PlacesParSemaine, Geometrie.CreneauxParJour, Reglages.PlaceDemiJournee,
                          PauseDejeuner.Activation, PauseDejeuner.Debut,         PauseDejeuner.Fin};
  if (!evaluateurGarde || !(cle == cleEvaluateurGarde)) {
    evaluateurGarde = CreerEvaluateurRessource();
    evaluateurGardeParPlaces = dynamic_cast<TEvalOldRess*>(evaluateurGarde.get());
    cleEvaluateurGarde = cle;
  }
  return evaluateurGarde.get();
}

// A kind-1 table of the grid's places, counters at `v` and no week refused: what a fresh table
// filled with `v` holds for the counters' use. While a part is computed for some days only, only
// their places are: the counters of a day's places refuse starts on that day alone, and the part
// takes nothing from the places of the other days.
TValPlaces& TableCompteurs(std::unique_ptr<TValPlaces>& table, uint8_t v) {
  if (!table || table->NombrePlaces() != Places()) table = std::make_unique<TValPlaces>(Places(), 1);
  table->RemettreCompteurs(v, e.JoursCalcules, W());
  return *table;
}

bool EstGroupeSalles() { return e.Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1; }
bool EstClasseOuPartie() { return e.Genre >= kGenreClasse && e.Genre <= kGenreOption; }

// Lowers the counters at q and writes the weeks that ran out there into `epuisees`. Written where the
// caller keeps them: a set answered by value went through copies on the stack, each read back over
// the two overlapping writes that made the one before, which the processor cannot forward (a wait at
// every place an occupying course takes).
void Epuiser(int32_t q, const TypeDomaineHebdomadaire& s, int32_t quantite, TypeDomaineHebdomadaire& epuisees) {
  if (e.Compteurs != nullptr)
    e.Compteurs->Decompter(q, s, quantite, epuisees);
  else
    epuisees = kDomaineVide;
}

// The links of a course, in the link table's course order.
std::vector<uint32_t> LiensDuCours(uint32_t cours) {
  std::vector<uint32_t> v;
  if (TableRelationsCours == nullptr) return v;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    v.push_back(XiNumeroCourant(TableRelationsCours));
  RestaurerPointeurRelations();
  return v;
}

// ---- Group C --------------------------------------------------------------------------------

uint8_t CodeOccupation() {
  if (!e.Diagnostic) return 0;
  if (EstGroupeSalles()) return MD_Occupation;
  const TypeCours& o = *TableCours;
  if (o.Etat == kEtatVerrouille) return MD_OccupationVerrouille;
  if (o.Etat == kEtatVerrouilleSouple) return MD_OccupationVerrouilleSouple;
  if (CoursLimite())
    return MD_OccupationAccesLimite;
  return MD_Occupation;
}

// Whether the occupying course (record number `numero`) may be displaced by the evaluated course.
bool Deplacable(const TypeCours& o, uint32_t numero, const TypeDomaineHebdomadaire& semaines) {
  if (!EssaiDeplacementActif) return false;
  if (o.Etat == kEtatVerrouille || o.Etat == kEtatVerrouilleSouple) return false;
  const bool fixe = !o.Mobile && o.StatutPlace == 0 && !OptionsPlacementCalcul.TraiterFixesSurFiltre &&
                    !(o.DomaineSemaines & SemainesResolveur).EstVide();
  if (!fixe && !(semaines - SemainesResolveur).EstVide()) return false;
  return PeutDeplacerCoursOccupant(e.Cours, o, numero);
}

// The occupying course's slots take one unit of the counters each; the starts of the evaluated
// course that meet an exhausted slot are refused on those weeks.
void OccuperPlaces(uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines, uint8_t code, bool groupe) {
  const auto p = static_cast<int32_t>(place), l = static_cast<int32_t>(duree);
  for (int32_t q = p; q <= p + l - 1 && q < Places(); ++q) {
    TypeDomaineHebdomadaire epuisees;
    Epuiser(q, semaines, 1, epuisees);
    if (epuisees.EstVide()) continue;
    Refuser(*e.Refus, DebutPlage(q), q, epuisees, code);
    if (groupe && e.Diagnostic && Diagnostics != nullptr)
      for (int32_t i = std::max(0, DebutPlage(q)); i <= q; ++i)
        Diagnostics->Ajouter(i, epuisees, MD_GroupeSallesComplet, true, e.Ressource, e.Lien);
  }
}
void OccuperPlaces(const TypeCours& o, const TypeDomaineHebdomadaire& semaines, uint8_t code, bool groupe) {
  OccuperPlaces(o.Place, o.Duree, semaines, code, groupe);
}

// The occupying course `o` (record number `numero`) on the weeks: its slots taken, or in the second
// try, where it may be displaced, a cost of its order score on the starts that meet it.
void OccuperOuCouter(const TypeCours& o, uint32_t numero, const TypeDomaineHebdomadaire& semaines, uint8_t code) {
  const auto p = static_cast<int32_t>(o.Place), l = static_cast<int32_t>(o.Duree);
  if (Deplacable(o, numero, semaines)) {
    int64_t valeur = o.ScoreOrdre / (100 * std::max<int64_t>(1, l));
    valeur = valeur > 0 ? 0 : std::max<int64_t>(valeur, -32768);
    for (int32_t i = std::max(0, DebutPlage(p)); i <= p + l - 1 && i < Places(); ++i) Valoriser(i, semaines, code, valeur, true);
    return;
  }
  OccuperPlaces(o, semaines, code, EstGroupeSalles());
}

void EvaluerOccupation(TValPlaces&, const TypeDomaineHebdomadaire& semaines) {
  OccuperOuCouter(*TableCours, XiNumeroCourant(TableCours), semaines, CodeOccupation());
}

uint8_t InitialOccupation() {
  return EstGroupeSalles() ? static_cast<uint8_t>(std::min(255, TableRessources->Salle.NombreSalles + 1)) : 1;
}

// The evaluated course's own links to the group or to its rooms each take one room.
void PreparerOccupation(TValPlaces& compteurs) {
  if (!EstGroupeSalles()) return;
  const uint32_t groupe = e.Ressource;
  TypeDomaineHebdomadaire epuisees{};
  SauverPointeurRelations();
  for (uint32_t lien : LiensDuCours(e.Cours)) {
    if (!XiAllerA(TableRelationsCours, lien) || TableRelationsCours->Genre != kGenreSalle) continue;
    const uint32_t salle = TableRelationsCours->Ressource;
    if (salle != groupe && !ChercherRelationRessources(groupe, salle)) continue;
    TypeDomaineHebdomadaire ep{};
    compteurs.Decompter(0, TableRelationsCours->Semaines & e.SemainesEval, 1, ep);
    epuisees |= ep;
  }
  RestaurerPointeurRelations();
  compteurs.Repliquer();
  if (!epuisees.EstVide()) Refuser(*e.Refus, 0, Places() - 1, epuisees, MD_GroupeSallesComplet);
}

bool GroupeDiagnostique(uint32_t) { return e.Diagnostic && EstGroupeSalles(); }
bool Verrouille(uint32_t) { return TableCours->Etat == kEtatVerrouille; }
bool VerrouilleSouple(uint32_t) { return TableCours->Etat == kEtatVerrouilleSouple; }
bool AccesLimite(uint32_t) { return CoursLimite(); }

void DetailGroupe(const TypeDomaineHebdomadaire& semaines, TypeMotifDiagnostic code) {
  const auto p = static_cast<int32_t>(TableCours->Place), l = static_cast<int32_t>(TableCours->Duree);
  for (int32_t q = p; q <= p + l - 1 && q < Places(); ++q) {
    TypeDomaineHebdomadaire ep;
    Epuiser(q, semaines, 1, ep);
    Refuser(*e.Refus, DebutPlage(q), q, ep, code);
  }
}
void EvaluerDetailVerrouille(TValPlaces&, const TypeDomaineHebdomadaire& s) { DetailGroupe(s, MD_OccupationVerrouille); }
void EvaluerDetailAccesLimite(TValPlaces&, const TypeDomaineHebdomadaire& s) { DetailGroupe(s, MD_OccupationAccesLimite); }
void EvaluerDetailSouple(TValPlaces&, const TypeDomaineHebdomadaire& s) { DetailGroupe(s, MD_OccupationVerrouilleSouple); }

int32_t Espacement() {
  if (e.Genre == kGenreEnseignant) return EspacementMinimum(true);
  if (EstClasseOuPartie()) return EspacementMinimum(false);
  return 0;
}
bool EspacementConcerne(uint32_t) { return Espacement() >= 1; }

void EvaluerEspacement(TValPlaces& v, const TypeDomaineHebdomadaire& semaines) {
  const int32_t es = Espacement();
  if (es < 1) return;
  const auto p = static_cast<int32_t>(TableCours->Place), l = static_cast<int32_t>(TableCours->Duree);
  const int32_t c = p % W(), d = e.Duree;
  if (c > 0) Refuser(v, p - std::min(es + d - 1, c), p - d, semaines, MD_Intercours);
  if (c + l < W()) Refuser(v, p + l, p + l + std::min(es, W() - c - l) - 1, semaines, MD_Intercours);
}

int32_t MaxMatiere(bool parJour) {
  if (TableMatieres == nullptr || e.Evalue.Matiere == 0) return 0;
  SauverPointeurs();
  int32_t m = 0;
  if (XiAllerA(TableMatieres, e.Evalue.Matiere)) m = parJour ? TableMatieres->MaxHeuresJour : TableMatieres->MaxHeuresHebdo;
  RestaurerPointeurs();
  return m;
}
uint8_t Initiale(int32_t max) {
  return static_cast<uint8_t>(max > e.Duree ? std::min(255, max - e.Duree + 1) : 1);
}
bool MatiereParJourConcerne(uint32_t) { return MaxMatiere(true) > 0 && EstClasseOuPartie(); }
bool MatiereParSemaineConcerne(uint32_t) { return MaxMatiere(false) > 0 && EstClasseOuPartie(); }
bool MemeMatiere(uint32_t) { return TableCours->Matiere == e.Evalue.Matiere; }
uint8_t InitialeMatiereJour() { return Initiale(MaxMatiere(true)); }
uint8_t InitialeMatiereSemaine() { return Initiale(MaxMatiere(false)); }

// Every place of the day (or week) outside the start range of [p, p + l - 1], lowered by `a`.
template <typename F>
void HorsPlage(bool memeJour, F action) {
  const auto p = static_cast<int32_t>(TableCours->Place), l = static_cast<int32_t>(TableCours->Duree);
  const int32_t debut = DebutPlage(p), fin = p + l - 1;
  const int32_t de = memeJour ? p / W() * W() : 0, a = memeJour ? de + W() : Places();
  for (int32_t i = de; i < a && i < Places(); ++i)
    if (i < debut || i > fin) action(i);
}

void Limiter(const TypeDomaineHebdomadaire& s, bool memeJour, int32_t quantite, TypeMotifDiagnostic code) {
  HorsPlage(memeJour, [&](int32_t i) {
    TypeDomaineHebdomadaire epuisees;
    Epuiser(i, s, quantite, epuisees);
    Refuser(*e.Refus, i, i, epuisees, code);
  });
}

void EvaluerMatiereParJour(TValPlaces&, const TypeDomaineHebdomadaire& s) {
  const auto p = static_cast<int32_t>(TableCours->Place), l = static_cast<int32_t>(TableCours->Duree);
  const int64_t w8 = Poids(kPoidsRepartitionMatieres);
  HorsPlage(true, [&](int32_t i) {
    Valoriser(i, s, MD_MatiereParJour, 8 * w8 * l, true);
    TypeDomaineHebdomadaire epuisees;
    Epuiser(i, s, l, epuisees);
    Refuser(*e.Refus, i, i, epuisees, MD_MatiereParJour);
  });
  const int32_t jour = p / W();
  for (int32_t autre : {jour - 1, jour + 1}) {
    if (autre < 0 || autre >= Jours()) continue;
    for (int32_t i = autre * W(); i < (autre + 1) * W() && i < Places(); ++i)
      Valoriser(i, s, MD_MatiereParJour, w8 * l, true);
  }
}

void EvaluerMatiereParSemaine(TValPlaces&, const TypeDomaineHebdomadaire& s) {
  Limiter(s, false, static_cast<int32_t>(TableCours->Duree), MD_MatiereParSemaine);
}

bool Incompatible(uint32_t) { return MatieresIncompatibles(e.Evalue.Matiere, TableCours->Matiere); }
uint8_t Un() { return 1; }
void EvaluerIncompatibilite(TValPlaces&, const TypeDomaineHebdomadaire& s) { Limiter(s, true, 1, MD_IncompatibiliteMatiere); }

bool GenreLimite() { return e.Genre == kGenreEnseignant || EstClasseOuPartie(); }
bool RessourceParJourConcerne(uint32_t) { return TableRessources->MaxHeuresJour > 0 && GenreLimite(); }
bool RessourceParSemaineConcerne(uint32_t) { return TableRessources->MaxHeuresHebdo > 0 && GenreLimite(); }
uint8_t InitialeRessourceJour() { return Initiale(TableRessources->MaxHeuresJour); }
uint8_t InitialeRessourceSemaine() { return Initiale(TableRessources->MaxHeuresHebdo); }
void EvaluerRessourceParJour(TValPlaces&, const TypeDomaineHebdomadaire& s) {
  Limiter(s, true, static_cast<int32_t>(TableCours->Duree), MD_RessourceParJour);
}
void EvaluerRessourceParSemaine(TValPlaces&, const TypeDomaineHebdomadaire& s) {
  Limiter(s, false, static_cast<int32_t>(TableCours->Duree), MD_RessourceParSemaine);
}
bool ClasseOuPartie(uint32_t) { return EstClasseOuPartie(); }

// ---- The walk -------------------------------------------------------------------------------

// Whether a course (its state, kind and whole course) occupies the resource for the evaluated course.
bool Occupe(uint8_t etat, uint8_t genre, uint32_t entier) {
  bool occupe = etat == kEtatVerrouille || etat == kEtatPlace || etat == kEtatVerrouilleSouple;
  if (occupe && genre == kGenreFraction && entier == e.Cours) {
    occupe = etat == kEtatVerrouille || etat == kEtatVerrouilleSouple;
    if (occupe && e.HorsSemaines) occupe = ((EtatsFixes >> etat) & 1) != 0;
  }
  return occupe;
}

// An occupying course met by the walk (its link, its days, place and duration, the weeks it shares
// with the evaluation): noted, and accounted in the gaps of the days; `accounter` adds it to the gap
// evaluator.
// The week sets come as words (bits_semaines::Brut), as the kept walk reads them.
template <typename F>
void NoterOccupant(uint32_t numero, uint32_t lien, uint32_t jours, uint32_t place, uint32_t duree, uint64_t inter,
                   uint64_t placees, F accounter) {
  const uint64_t communes = inter & placees;
  const bool vides = (communes & bits_semaines::kSemaines) == 0;
  if (e.JoursOccupants != ~0u && (jours & e.JoursOccupants) == 0) {
    // It acts on none of the days computed: passed over, the gap evaluator's last link moving on as
    // if it had been counted.
    if (e.TrousRessource && e.Evaluateur && lien != e.DernierLienEvaluateur && !vides) e.DernierLienEvaluateur = lien;
    return;
  }
  liensOccupantsEvaluation.push_back(lien);
  // The week set written once, where it is kept (see AjouterPart): a set made apart and copied in is
  // read back at once over the two overlapping writes that made it, which the processor cannot
  // forward.
  OccupationEvaluation& o = occupationsEvaluation.emplace_back();
  o.Place = place;
  o.Duree = duree;
  bits_semaines::EcrireBrut(o.Semaines, communes);
  if (CollecterCoursOccupants) CoursOccupantsCollectes.insert(numero);
  if (e.TrousRessource && e.Evaluateur && lien != e.DernierLienEvaluateur && !vides) {
    accounter(bits_semaines::Domaine(communes));
    e.DernierLienEvaluateur = lien;
  }
}

bool CollecterCoursOccupant(void*) {
  const TypeCours& o = *TableCours;
  const uint32_t numero = XiNumeroCourant(TableCours);
  if (o.Genre == kGenreCoursEntier || numero == e.Cours) return false;
  const TypeDomaineHebdomadaire inter = e.SemainesEval & TableRelationsCours->Semaines;
  if (inter.EstVide()) return false;
  bool occupe = o.Etat == kEtatVerrouille || o.Etat == kEtatPlace || o.Etat == kEtatVerrouilleSouple;
  if (occupe && o.Genre == kGenreFraction && CoursEntierDe(numero) == e.Cours) {
    occupe = o.Etat == kEtatVerrouille || o.Etat == kEtatVerrouilleSouple;
    if (occupe && e.HorsSemaines) occupe = ((EtatsFixes >> o.Etat) & 1) != 0;
  }
  if (!occupe) return false;
  NoterOccupant(numero, XiNumeroCourant(TableRelationsCours), JoursDuCours(o), o.Place, o.Duree,
                bits_semaines::Brut(inter), bits_semaines::Brut(o.SemainesPlacees),
                [](const TypeDomaineHebdomadaire& s) { e.Evaluateur->AjouterCours(s); });
  return false;
}

// What the kept walk holds of an occupying course's record.
void GarderCoursOccupant(OccupantGarde& g, const TypeCours& o) {
  g.SemainesCours = o.DomaineSemaines;
  g.SemainesPlacees = o.SemainesPlacees;
  g.Place = o.Place;
  g.Duree = o.Duree;
  g.Jours = JoursDuCours(o);
  g.Genre = o.Genre;
  g.Etat = o.Etat;
  g.Entier = g.Genre == kGenreFraction ? CoursEntierDe(g.Cours) : 0;
}

bool GarderOccupant(void* d) {
  auto& k = *static_cast<OccupantsRessource*>(d);
  const uint32_t numero = XiNumeroCourant(TableCours);
  if (numero == 0 || TableRelationsCours->Cours != numero) k.Utilisable = false;
  OccupantGarde g;
  g.Lien = XiNumeroCourant(TableRelationsCours);
  g.Cours = numero;
  g.SemainesLien = TableRelationsCours->Semaines;
  GarderCoursOccupant(g, *TableCours);
  k.Entrees.push_back(g);
  return false;
}

// The kept walk made good again from the records of its courses, when the links are those it
// walked (the link table's version): the walk would meet the same links in the same order, and only
// what it reads of their courses may have changed. False when a course is gone (the walk is made).
bool ReprendreOccupantsGardes(OccupantsRessource& k) {
  // The records lie apart: all are asked for before the first is read.
  for (const OccupantGarde& g : k.Entrees)
    if (const void* o = XiEnregistrement(TableCours, g.Cours); o != nullptr)
      PrechargerOctets(o, offsetof(TypeCours, Duree) + sizeof(uint32_t));
  for (OccupantGarde& g : k.Entrees) {
    const auto* o = static_cast<const TypeCours*>(XiEnregistrement(TableCours, g.Cours));
    if (o == nullptr) return false;
    GarderCoursOccupant(g, *o);
  }
  return true;
}

// The kept walk's entries of each day (OccupantsRessource::ParJour), when it has few enough and no
// link comes twice.
void IndexerOccupantsParJour(OccupantsRessource& k) {
  k.ParJourValide = false;
  std::fill(std::begin(k.ParJour), std::end(k.ParJour), 0);
  if (k.Entrees.size() > 64) return;
  uint32_t liens[64];
  for (size_t i = 0; i < k.Entrees.size(); ++i) {
    const OccupantGarde& o = k.Entrees[i];
    liens[i] = o.Lien;
    for (int32_t d = 0; d < kJoursSuivis; ++d)
      if (((o.Jours >> d) & 1) != 0) k.ParJour[d] |= uint64_t{1} << i;
  }
  std::sort(liens, liens + k.Entrees.size());
  k.ParJourValide = std::adjacent_find(liens, liens + k.Entrees.size()) == liens + k.Entrees.size();
}

}  // namespace

namespace contraintes {

OccupantsRessource& OccupantsAJour(uint32_t ressource) {
  OccupantsRessource& k = OccupantsGardes(ressource);
  if (!k.Valide || !RessourceInchangeeDepuis(ressource, k.Generation)) {
    const uint32_t liens = XiVersion(TableRelationsCours);
    const bool memesLiens = k.Valide && k.Utilisable && k.VersionLiens == liens;
    k.Generation = GenerationScores();
    k.VersionLiens = liens;
    k.Valide = true;
    if (!memesLiens || !ReprendreOccupantsGardes(k)) {
      k.Entrees.clear();
      k.Utilisable = true;
      ParcourirCoursRessourceCouranteIntacte(GarderOccupant, &k, true, kDomaineComplet, true);
    }
    IndexerOccupantsParJour(k);
  }
  return k;
}

}  // namespace contraintes

namespace {

// The occupying courses of the resource as its walk gives them, from the walk kept (made again
// after a change of one of its courses); false when it cannot be kept.
bool CollecterOccupantsGardes(uint32_t ressource) {
  OccupantsRessource& k = contraintes::OccupantsAJour(ressource);
  if (!k.Utilisable) return false;
  if (e.SemainesEval.EstVide()) return true;
  TEvalOldRess* jours = e.Evaluateur == evaluateurGarde.get() ? evaluateurGardeParPlaces
                                                             : dynamic_cast<TEvalOldRess*>(e.Evaluateur);
  const uint64_t evaluees = bits_semaines::Brut(e.SemainesEval);
  // The walk's own filter (the link's weeks, the evaluation's and the course's) and whether the
  // course occupies the resource; `inter` the weeks the link and the evaluation share.
  auto retenu = [&](const OccupantGarde& o, uint64_t& inter) {
    inter = evaluees & bits_semaines::Brut(o.SemainesLien);
    if ((inter & bits_semaines::Mot(o.SemainesCours)) == 0) return false;
    return o.Genre != kGenreCoursEntier && o.Cours != e.Cours && Occupe(o.Etat, o.Genre, o.Entier);
  };
  auto noter = [&](const OccupantGarde& o, uint64_t inter) {
    NoterOccupant(o.Cours, o.Lien, o.Jours, o.Place, o.Duree, inter, bits_semaines::Brut(o.SemainesPlacees),
                  [&](const TypeDomaineHebdomadaire& s) {
                    if (jours != nullptr) {
                      jours->AjouterCoursA(o.Place, o.Duree, s);
                      return;
                    }
                    SauverPointeurCours();
                    if (XiAllerA(TableCours, o.Cours)) e.Evaluateur->AjouterCours(s);
                    RestaurerPointeurCours();
                  });
  };
  const size_t n = k.Entrees.size();
  if (e.JoursOccupants == ~0u || !k.ParJourValide) {
    for (const OccupantGarde& o : k.Entrees)
      if (uint64_t inter; retenu(o, inter)) noter(o, inter);
    return true;
  }
  // Some days only: the entries that act on none of them are passed over unread. Passing one over
  // moves the gap evaluator's last link on to its own when it shares placed weeks with the evaluation
  // (NoterOccupant). As no link comes twice in the walk, that decides nothing within it, except for an
  // entry whose link is the last one met before it (another walk's), compared then with those passed
  // over before it; and the last link left behind is the last entry's that moves it on.
  const bool trous = e.TrousRessource && e.Evaluateur;
  const uint32_t avant = e.DernierLienEvaluateur;
  // The last entry before `fin` that moves the last link on.
  auto dernierLien = [&](size_t fin) {
    for (size_t i = fin; i-- > 0;)
      if (uint64_t inter; retenu(k.Entrees[i], inter) &&
                          (inter & bits_semaines::Brut(k.Entrees[i].SemainesPlacees) & bits_semaines::kSemaines) != 0) {
        e.DernierLienEvaluateur = k.Entrees[i].Lien;
        return;
      }
  };
  uint64_t lues = 0;
  for (int32_t d = 0; d < kJoursSuivis; ++d)
    if (((e.JoursOccupants >> d) & 1) != 0) lues |= k.ParJour[d];
  // The entries lie apart and the work of each is long: all are asked for before the first is read.
  for (uint64_t b = lues; b != 0; b &= b - 1) {
    const OccupantGarde* o = &k.Entrees[static_cast<size_t>(std::countr_zero(b))];
    PrechargerOctets(o, sizeof *o);
  }
  for (; lues != 0; lues &= lues - 1) {
    const auto i = static_cast<size_t>(std::countr_zero(lues));
    const OccupantGarde& o = k.Entrees[i];
    uint64_t inter;
    if (!retenu(o, inter)) continue;
    if (trous && avant != 0 && o.Lien == avant && e.DernierLienEvaluateur == avant) dernierLien(i);
    noter(o, inter);
  }
  if (trous) dernierLien(n);
  return true;
}

void CollecterCoursRessourceCourante();

bool CollecterSalle(void*) {
  NoterRessourceLue(XiNumeroCourant(TableRessources));
  ParcourirCoursRessourceCouranteIntacte(CollecterCoursOccupant, nullptr, true, e.SemainesEval, false);
  return false;
}

// The occupying courses of the current resource; a room group also walks its rooms.
void CollecterCoursRessourceCourante() {
  NoterRessourceLue(XiNumeroCourant(TableRessources));
  // A part's walk of a resource that is no room group is kept, and so is the second try's: it comes
  // right after the course's evaluation from the parts, which left the kept walks as they stand.
  if ((e.DansPart || EssaiDeplacementActif) && !EstGroupeDeSalles() &&
      CollecterOccupantsGardes(XiNumeroCourant(TableRessources)))
    return;
  ParcourirCoursRessourceCouranteIntacte(CollecterCoursOccupant, nullptr, true, e.SemainesEval, false);
  if (EstGroupeDeSalles()) ParcourirSallesDuGroupe(CollecterSalle, nullptr);
}

// The current resource and what the walk of linked resources gives for it: a class's parts, a
// part's classes and the parts joined to it by part links (which share its students, of any class),
// a group's components. Each resource is walked once.
void CollecterOccupants() {
  liensOccupantsEvaluation.clear();
  occupationsEvaluation.clear();
  ParcourirRessourceEtLiees(
      true, true,
      [](void*) {
        CollecterCoursRessourceCourante();
        return false;
      },
      nullptr);
}

// Each occupying course made current in turn: the caller keeps the course and link cursors around
// all the constraints it applies (`CurseursOccupants`).
void AppliquerContrainteAuxCours(const TContrainte& c, TValPlaces& v) {
  // The occupation outside diagnosis and displacement reads only the occupying course's place,
  // duration and weeks and its link's weeks, noted beside the links by the walk (nothing changes a
  // record while a resource is evaluated): neither record is read again.
  if (c.Evaluer == EvaluerOccupation && !e.Diagnostic && !EssaiDeplacementActif) {
    for (const OccupationEvaluation& o : occupationsEvaluation) OccuperPlaces(o.Place, o.Duree, o.Semaines, 0, false);
    return;
  }
  // The second try's occupation reads more of the occupying course (its state and order score, what
  // decides whether it may be displaced): both records are read where they are stored. They lie apart
  // and the kept walk read neither: the links are asked for first, then their courses, all before the
  // first is read, so that their reads overlap.
  if (c.Evaluer == EvaluerOccupation && !e.Diagnostic) {
    static std::vector<std::pair<const TypeRelationCours*, const TypeCours*>> lus;
    lus.clear();
    for (uint32_t lien : liensOccupantsEvaluation) XiPrelireEnregistrement(TableRelationsCours, lien);
    for (uint32_t lien : liensOccupantsEvaluation) {
      const auto* l = static_cast<const TypeRelationCours*>(XiEnregistrement(TableRelationsCours, lien));
      const auto* o = l != nullptr ? static_cast<const TypeCours*>(XiEnregistrement(TableCours, l->Cours)) : nullptr;
      if (o == nullptr) continue;
      PrechargerOctets(o, sizeof(TypeCours));
      lus.emplace_back(l, o);
    }
    for (const auto& [l, o] : lus) OccuperOuCouter(*o, l->Cours, o->SemainesPlacees & e.SemainesEval & l->Semaines, 0);
    return;
  }
  for (uint32_t lien : liensOccupantsEvaluation) {
    if (!XiAllerA(TableRelationsCours, lien) || !XiAllerA(TableCours, TableRelationsCours->Cours)) continue;
    if (c.ConcerneCours && !c.ConcerneCours(e.Cours)) continue;
    const TypeDomaineHebdomadaire s = TableCours->SemainesPlacees & e.SemainesEval & TableRelationsCours->Semaines;
    c.Evaluer(v, s);
  }
}

// The course and link cursors kept while the constraints of group C walk the occupying courses, and
// put back once after them all; with no occupying course nothing moves them.
struct CurseursOccupants {
  const bool Gardes = !liensOccupantsEvaluation.empty();
  CurseursOccupants() {
    if (!Gardes) return;
    SauverPointeurRelations();
    SauverPointeurCours();
  }
  ~CurseursOccupants() {
    if (!Gardes) return;
    RestaurerPointeurCours();
    RestaurerPointeurRelations();
  }
  CurseursOccupants(const CurseursOccupants&) = delete;
  CurseursOccupants& operator=(const CurseursOccupants&) = delete;
};

void EvaluerContrainteRessource(const TContrainte& c) {
  if (c.ConcerneRessource && !c.ConcerneRessource(e.Cours)) return;
  // No occupying course can be incompatible with a subject in no relation: its counters would stay
  // empty and refuse nothing.
  if (c.Evaluer == EvaluerIncompatibilite && !MatiereAvecRelations(e.Evalue.Matiere)) return;
  if (c.Evaluer == EvaluerMatiereParSemaine || c.Evaluer == EvaluerRessourceParSemaine)
    e.Portee = PorteeContribution::Semaine;
  else if (c.Evaluer == EvaluerMatiereParJour && e.Portee == PorteeContribution::Jour)
    e.Portee = PorteeContribution::JoursVoisins;
  if (!c.AvecCompteurs) {
    AppliquerContrainteAuxCours(c, *e.Principal);
    return;
  }
  TValPlaces& compteurs = TableCompteurs(compteursContrainte, c.ValeurInitiale ? c.ValeurInitiale() : 0);
  TValPlaces& refus = TableCompteurs(refusContrainte, 0);
  e.Compteurs = &compteurs;
  e.Refus = &refus;
  if (c.Preparer) c.Preparer(compteurs);
  AppliquerContrainteAuxCours(c, compteurs);
  e.Principal->Fusionner(refus);
  e.Compteurs = e.Refus = nullptr;
}

// What the current resource (`e.Ressource`, its link `e.Lien`, its weeks `e.SemainesEval`) adds to
// the table `e.Principal` points to.
void EvaluerRessourceCourante() {
  e.TrousRessource = e.CoutsTrous && (e.Genre == kGenreEnseignant || e.Genre == kGenreClasse || e.Genre == kGenreTD);
  e.DernierLienEvaluateur = 0;
  // A part computed for some days asks the costs of those days' starts only.
  if (e.TrousRessource) e.Evaluateur->ReinitialiserJours(e.Genre, e.JoursCalcules);
  CollecterOccupants();
  for (const TContrainte& c : groupeB)
    if (!c.ConcerneRessource || c.ConcerneRessource(e.Cours)) c.Evaluer(*e.Principal, e.SemainesEval);
  {
    const CurseursOccupants curseurs;
    for (const TContrainte& c : groupeC) EvaluerContrainteRessource(c);
  }
  if (e.Sites) e.Sites(e.SemainesEval);
  // A room of a room group: the group's occupations count for it too.
  if (EstSalleSimple()) {
    const uint32_t groupe = GroupeDeSallesCourant();
    if (groupe != 0) {
      const uint32_t salle = e.Ressource;
      SauverPositionRessources();
      if (XiAllerA(TableRessources, groupe)) {
        e.Ressource = groupe;
        e.Genre = kGenreSalle;
        CollecterOccupants();
        const CurseursOccupants curseurs;
        for (int k = 0; k < 4; ++k) EvaluerContrainteRessource(groupeC[static_cast<size_t>(k)]);
      }
      RestaurerPositionRessources();
      e.Ressource = salle;
    }
  }
  if (e.TrousRessource) e.Principal->AjouterCoutsTrous(*e.Evaluateur, e.SemainesEval, e.Duree, e.JoursCalcules, W());
}

// Whether the current resource's part may be shared between courses: a room group, or a room of
// one, reads the evaluated course's own rooms.
bool PartPartageable() {
  if (EstGroupeSalles()) return false;
  return !EstSalleSimple() || GroupeDeSallesCourant() == 0;
}

uint64_t MotBrut(const TypeDomaineHebdomadaire& d) { return bits_semaines::Brut(d); }
// The values a part's place holds week by week: one for each week the resource is evaluated on.
size_t ValeursParPlace() { return static_cast<size_t>(bits_semaines::Nombre(bits_semaines::Mot(e.SemainesEval))); }

// While a part of a kept resource of the course is computed: its link, the evaluated course and the
// resource made current as the walk of the course's resources makes them, and put back after.
class PositionDifferee {
 public:
  explicit PositionDifferee(const RessourceDuCoursGardee* r) : r_(r) {
    if (r_ == nullptr) return;
    indicateur_ = IndicateurGroupeDeSalles;
    SauverPositionRessources();
    SauverPointeurRelations();
    SauverPointeurCours();
    XiAllerA(TableRelationsCours, r_->Lien);
    XiAllerA(TableCours, e.NumeroEvalue);
    XiAllerA(TableRessources, r_->Ressource);
    IndicateurGroupeDeSalles = EstGroupeDeSalles() ? 1 : 0;
  }
  ~PositionDifferee() {
    if (r_ == nullptr) return;
    RestaurerPointeurCours();
    RestaurerPointeurRelations();
    RestaurerPositionRessources();
    IndicateurGroupeDeSalles = indicateur_;
  }
  PositionDifferee(const PositionDifferee&) = delete;
  PositionDifferee& operator=(const PositionDifferee&) = delete;

 private:
  const RessourceDuCoursGardee* r_;
  uint8_t indicateur_ = 0;
};

// Brings the current resource's part up to date on the days of `masque` (every day: the whole
// part), computing again only the days a change reached since it was kept; `portee` is the reach of
// an occupying course while the part has never been computed. The part's other days are left empty.
void MettreAJourPart(ContributionRessource& c, uint32_t masque, PorteeContribution portee) {
  const uint32_t tous = TousLesJours();
  const bool restreinte = masque != tous;
  const uint32_t generation = GenerationScores();
  uint32_t jours = JoursAMettreAJour(c);
  if (restreinte) jours &= masque;
  // The days outside the mask are never read: once the days of the mask that their changes reach
  // are computed again (below), those changes are accounted.
  auto horsMasqueAJour = [&] {
    if (!restreinte) return;
    for (int32_t d = 0; d < kJoursSuivis; ++d)
      if (((masque >> d) & 1) == 0) c.Generations[d] = c.Verifiees[d] = generation;
    c.VerifieeA = generation;
  };
  if (jours == 0) {
    if (c.Valide) horsMasqueAJour();
    ++StatsContributions.Reprises;
    for (uint32_t r : c.Ressources) NoterRessourceLue(r);
    return;
  }
  // The records the part's positions move onto are asked for now, their lines come while the table
  // is made ready.
  if (e.Differee != nullptr) {
    XiPrelireEnregistrement(TableRelationsCours, e.Differee->Lien);
    XiPrelireEnregistrement(TableRessources, e.Differee->Ressource);
  }
  // The resource's kept walk is read once the table is ready: asked for now, its lines come meanwhile.
  PrechargerOccupantsGardes(e.Ressource);
  if (!tablePart || tablePart->NombrePlaces() != Places()) tablePart = std::make_unique<TValPlaces>(Places(), 2);
  TValPlaces& t = *tablePart;
  // A part kept (or one kept on some days only) is computed on those days: only their places are
  // cleared and exported.
  const bool partiel = (c.Valide || restreinte) && Jours() <= kJoursSuivis;
  if (partiel) t.ViderJours(jours, W());
  else t.Remplir(0);
  // The starts that run past the day are refused for the evaluated course anyway: no gap cost there.
  // Only the days computed: the others are neither read nor exported.
  for (int32_t jour = 0; jour < Jours(); ++jour) {
    if (partiel && ((jours >> jour) & 1) == 0) continue;
    for (int32_t s = W() - e.Duree + 1; s < W(); ++s) t.BloquerSemaines(jour * W() + s, e.SemainesEval, 0, 0, false, MD_FinDeJournee);
  }
  TValPlaces* principal = e.Principal;
  e.Principal = &t;
  e.JoursCalcules = partiel ? jours : ~0u;
  e.JoursOccupants = partiel ? JoursAtteignant(jours, c.Valide ? c.Portee : portee) : ~0u;
  e.Portee = PorteeContribution::Jour;
  e.DansPart = true;
  // The resources read are gathered apart, then kept with the part.
  static std::vector<uint32_t> lues;
  lues.clear();
  CapturerRessourcesLues(&lues);
  {
    const PositionDifferee position(e.Differee);
    EvaluerRessourceCourante();
  }
  CapturerRessourcesLues(nullptr);
  e.Principal = principal;
  e.JoursCalcules = e.JoursOccupants = ~0u;
  e.DansPart = false;
  static std::vector<PlacePart> places;
  static std::vector<int16_t> valeurs;
  t.ExporterContribution(e.SemainesEval, places, valeurs, partiel ? jours : ~0u, W());
  c.Portee = e.Portee;
  ContributionCalculee(c, partiel ? jours : tous, generation, W(), Places(), ValeursParPlace(), places, valeurs, lues,
                       MotBrut(e.SemainesEval));
  horsMasqueAJour();
}

// Checking: a part brought up to date against the same part computed afresh, on the days of the mask.
void VerifierPart(const ContributionRessource& c, uint32_t masque, PorteeContribution portee) {
  // Made and freed here (checking only): the parts' room holds nothing once the parts are freed.
  ContributionRessource frais;
  const StatistiquesContributions stats = StatsContributions;
  MettreAJourPart(frais, masque, portee);
  StatsContributions = stats;
  if (!MemesJours(c, frais, masque, W(), ValeursParPlace())) ++StatsScoresMemorises.Ecarts;
}

// A part's values week by week as its addition takes them (nullptr: none).
const int16_t* ValeursDe(const ContributionRessource& c) { return c.Valeurs.empty() ? nullptr : c.Valeurs.data(); }

struct PartListee {
  const ContributionRessource* Part;
  uint32_t Jours;
  TypeDomaineHebdomadaire Semaines;
};
std::vector<PartListee> partsAjoutees;

void AjouterPart(const ContributionRessource& c, uint32_t jours) {
  if (e.ListerParts) {
    // Written field by field where it is kept: an entry made whole apart and copied in would be read
    // back at once over the narrower writes of its week set, which the processor cannot forward.
    PartListee& a = partsAjoutees.emplace_back();
    a.Part = &c;
    a.Jours = jours;
    a.Semaines = e.SemainesEval;
    return;
  }
  e.Principal->AjouterContribution(e.SemainesEval, c.Places.data(), c.Places.size(), ValeursDe(c), jours, W(),
                                   c.Places.Index());
}

// What the evaluation's places depend on besides the parts: the weeks and duration, the grid, and
// what the course's own unavailabilities and the holidays read.
EvaluationCoursGardee::Dependances DependancesEvaluation() {
  return {MotBrut(e.Semaines),
          static_cast<uint32_t>(e.Duree),
          static_cast<uint32_t>(Places()),
          static_cast<uint32_t>(W()),
          TableIndisponibilitesCours != nullptr ? XiVersion(TableIndisponibilitesCours) : 0,
          TableJoursFeries != nullptr ? XiVersion(TableJoursFeries) : 0,
          ParametresDeLaBase().PremiereDate(),
          e.HorsSemaines,
          e.FeriesAutorises};
}

// Whether the parts listed are those the kept evaluation added, on the same days.
bool MemesParts(const EvaluationCoursGardee& g) {
  if (g.NombreParts != partsAjoutees.size()) return false;
  for (size_t i = 0; i < partsAjoutees.size(); ++i)
    if (g.Parts[i] != partsAjoutees[i].Part || g.JoursParts[i] != partsAjoutees[i].Jours) return false;
  return true;
}

// The parts listed, added on the days where the course's last evaluation does not stand: those some
// part computed again since; every day when it is not kept, added other parts or on other days, or
// depended on something else.
void AjouterPartsListees(EvaluationCoursGardee& g) {
  const uint32_t tous = TousLesJours();
  const EvaluationCoursGardee::Dependances avec = DependancesEvaluation();
  const bool reprise = g.Valide && g.Choix.Valide && g.Avec == avec && MemesParts(g);
  uint32_t changes = tous;
  if (reprise) {
    changes = 0;
    // A part none of whose days was computed since changes none (most parts, most evaluations).
    for (const PartListee& a : partsAjoutees)
      if (a.Part->DerniereVersion > g.Version)
        for (int32_t d = 0; d < Jours(); ++d)
          if (((a.Jours >> d) & 1) != 0 && a.Part->Versions[d] > g.Version) changes |= uint32_t{1} << d;
  }
  // Kept again once the evaluation is known exact (GarderEvaluationCours).
  g.Valide = false;
  g.Avec = avec;
  e.Gardee = partsAjoutees.size() <= EvaluationCoursGardee::kPartsGardees ? &g : nullptr;
  e.JoursChanges = e.Gardee != nullptr ? changes : tous;
  e.Reprise = reprise && e.Gardee != nullptr;
  for (const PartListee& a : partsAjoutees) {
    const uint32_t jours = a.Jours & e.JoursChanges;
    if (jours == 0) continue;
    const ContributionRessource& c = *a.Part;
    e.Principal->AjouterContribution(a.Semaines, c.Places.data(), c.Places.size(), ValeursDe(c),
                                     jours == tous ? a.Jours : jours, W(), c.Places.Index());
  }
}

// After the evaluation's sums are known exact: kept for the course, the parts left out of the days
// that stand as it last left them until the place values are read there, and the choice to come reads
// those days from the kept one.
void GarderEvaluationCours() {
  EvaluationCoursGardee& g = *e.Gardee;
  const uint32_t tous = TousLesJours();
  g.Valide = true;
  g.Version = VersionParts();
  g.NombreParts = static_cast<uint32_t>(partsAjoutees.size());
  static std::vector<PartDifferee> differees;
  differees.clear();
  const uint32_t gardes = tous & ~e.JoursChanges;
  for (size_t i = 0; i < partsAjoutees.size(); ++i) {
    const PartListee& a = partsAjoutees[i];
    g.Parts[i] = a.Part;
    g.JoursParts[i] = a.Jours;
    if ((a.Jours & gardes) != 0)
      differees.push_back({a.Part->Places.data(), a.Part->Places.size(), ValeursDe(*a.Part), MotBrut(a.Semaines),
                           a.Jours & gardes, a.Part->Places.Index()});
  }
  StatsContributions.JoursGardes += bits_semaines::Nombre(gardes);
  const bool repris = e.Reprise && g.Choix.Valide;
  g.Choix.Valide = false;
  e.Principal->DifererJours(gardes, differees.data(), differees.size(), &g.Choix, repris);
}

// The part of the key, from the kept resource's entry when it holds that key (nullptr: searched).
// Inline where the parts of every evaluation are found: the key's comparison is a few words.
[[gnu::always_inline]] inline ContributionRessource& PartDe(const CleContribution& cle, CleContribution* cleGardee, ContributionRessource** gardee) {
  if (gardee == nullptr) return ContributionDe(cle);
  if (*gardee == nullptr || !(*cleGardee == cle)) {
    *gardee = &ContributionDe(cle);
    *cleGardee = cle;
  }
  return **gardee;
}

// No course: what a part shared by every course is computed for.
constexpr uint32_t kAucunCours = ~0u;

// The current resource's part, kept or computed apart (only the days a change reached, when it was
// kept), added to the evaluation. A course that stands among the resource's occupants (placed, or
// holding a place) differs from the others only on the days its own occupation reaches: there it
// has a part of its own, computed without itself; elsewhere it shares the part of every course.
void AjouterPartRessource() {
  const bool parmiOccupants = e.Evalue.Etat == kEtatVerrouille || e.Evalue.Etat == kEtatPlace ||
                              e.Evalue.Etat == kEtatVerrouilleSouple || static_cast<int32_t>(e.Evalue.Place) < Places();
  const uint32_t tous = TousLesJours();
  CleContribution cle =
      CleContribution::De(e.Ressource, 0, e.Evalue.Duree, e.Evalue.Matiere, MotBrut(e.SemainesEval), e.HorsSemaines);
  const RessourceDuCoursGardee* g = e.Differee;
  CleContribution* cleCommune = g != nullptr ? &g->CleCommune : nullptr;
  ContributionRessource** commune_ = g != nullptr ? &g->Commune : nullptr;
  if (!parmiOccupants || Jours() > kJoursSuivis) {
    cle.Exclu = parmiOccupants ? e.Cours : 0;
    ContributionRessource& c = PartDe(cle, cleCommune, commune_);
    MettreAJourPart(c, tous, PorteeContribution::Jour);
    if (VerifierScoresMemorises) VerifierPart(c, tous, PorteeContribution::Jour);
    AjouterPart(c, ~0u);
    return;
  }
  ContributionRessource& commune = PartDe(cle, cleCommune, commune_);
  {
    const uint32_t cours = e.Cours;
    e.Cours = kAucunCours;
    MettreAJourPart(commune, tous, PorteeContribution::Jour);
    if (VerifierScoresMemorises) VerifierPart(commune, tous, PorteeContribution::Jour);
    e.Cours = cours;
  }
  const uint32_t propres = JoursAtteignant(JoursDuCours(e.Evalue), commune.Portee);
  cle.Exclu = e.Cours;
  ContributionRessource& propre =
      PartDe(cle, g != nullptr ? &g->ClePropre : nullptr, g != nullptr ? &g->Propre : nullptr);
  // The course moved to other days since its part was kept: computed afresh on its new days.
  if (propre.Valide && propre.JoursPropres != propres) propre.Valide = false;
  MettreAJourPart(propre, propres, commune.Portee);
  propre.JoursPropres = propres;
  if (VerifierScoresMemorises) VerifierPart(propre, propres, commune.Portee);
  if (propres == tous) {
    AjouterPart(propre, ~0u);
    return;
  }
  AjouterPart(commune, ~propres);
  AjouterPart(propre, propres);
}

// Whether two evaluations refuse the same weeks at every place and give the others the same values.
bool MemesValeursPlaces(const TValPlaces& a, const TValPlaces& b) {
  for (int32_t p = 0; p < Places(); ++p) {
    const TypeDomaineHebdomadaire refusees = a.SemainesRefusees(p);
    if (!(refusees == b.SemainesRefusees(p))) return false;
    for (int w = 1; w <= 52; ++w)
      if (!refusees.Contient(w) && a.ValeurSemaine(p, w) != b.ValeurSemaine(p, w)) return false;
  }
  return true;
}

// The weeks a resource is evaluated on for the course, from its link's weeks.
TypeDomaineHebdomadaire SemainesEvaluees(const TypeDomaineHebdomadaire& lienSemaines) {
  return e.HorsSemaines ? e.Semaines & (lienSemaines | (kDomaineComplet - e.Evalue.DomaineSemaines))
                        : e.Semaines & lienSemaines;
}

bool EvaluerRessourceDuCours(void*) {
  ++e.NombreRessources;
  e.Ressource = XiNumeroCourant(TableRessources);
  e.Genre = TableRessources->Genre;
  e.Lien = XiNumeroCourant(TableRelationsCours);
  if (e.Genre == kGenreGroupe) return false;
  e.SemainesEval = SemainesEvaluees(TableRelationsCours->Semaines);
  if (e.ParParts && PartPartageable())
    AjouterPartRessource();
  else
    EvaluerRessourceCourante();
  return false;
}

bool GarderRessourceDuCours(void* d) {
  e.Genre = TableRessources->Genre;
  static_cast<RessourcesDuCoursGardees*>(d)->Liste.push_back(
      {XiNumeroCourant(TableRelationsCours), XiNumeroCourant(TableRessources), TableRessources->Genre,
       e.Genre != kGenreGroupe && PartPartageable(), TableRelationsCours->Semaines});
  return false;
}

// The evaluation from the parts: the course's resources as kept (walked again after a change of the
// links, the resources or their relations), each made current only when its part is computed or
// when it has no part to share.
void EvaluerRessourcesGardees() {
  RessourcesDuCoursGardees& g = RessourcesGardees(e.NumeroEvalue);
  const uint32_t liens = XiVersion(TableRelationsCours), ressources = XiVersion(TableRessources);
  const uint32_t relations = TableRelationsRessources != nullptr ? XiVersion(TableRelationsRessources) : 0;
  if (!g.Valide || g.VersionLiens != liens || g.VersionRessources != ressources || g.VersionRelations != relations ||
      !(g.Semaines == e.Evalue.DomaineSemaines)) {
    g.Liste.clear();
    ParcourirRessourcesCoursCourant(GarderRessourceDuCours, &g, false, e.Evalue.DomaineSemaines, false);
    g.Valide = true;
    g.VersionLiens = liens;
    g.VersionRessources = ressources;
    g.VersionRelations = relations;
    g.Semaines = e.Evalue.DomaineSemaines;
  }
  // The parts last taken for these resources are usually the ones taken now: their lines are asked
  // for together.
  PrechargerRessourcesGardees(e.NumeroEvalue, 2);
  PrechargerRessourcesGardees(e.NumeroEvalue, 3);
  // When every resource has a part, their sums do not depend on the order of their additions: they are
  // added once all are up to date, on the days where the course's last evaluation does not stand.
  e.ListerParts = Jours() <= kJoursSuivis && Jours() * W() == Places() &&
                  std::all_of(g.Liste.begin(), g.Liste.end(),
                              [](const RessourceDuCoursGardee& r) { return r.Partageable || r.Genre == kGenreGroupe; });
  partsAjoutees.clear();
  for (const RessourceDuCoursGardee& r : g.Liste) {
    ++e.NombreRessources;
    e.Ressource = r.Ressource;
    e.Genre = r.Genre;
    e.Lien = r.Lien;
    if (e.Genre == kGenreGroupe) continue;
    e.SemainesEval = SemainesEvaluees(r.SemainesLien);
    if (r.Partageable) {
      e.Differee = &r;
      AjouterPartRessource();
      e.Differee = nullptr;
    } else {
      const PositionDifferee position(&r);
      EvaluerRessourceCourante();
    }
  }
  if (e.ListerParts) {
    e.ListerParts = false;
    AjouterPartsListees(g.Evaluation);
  }
}

}  // namespace

void InitialiserContraintes() {
  LibererContraintes();
  groupeA = {
      {0, Toujours, nullptr, EvaluerIndisposCours, nullptr, nullptr},
      {0, FeriesNonAutorises, nullptr, EvaluerJoursFeries, nullptr, nullptr},
  };
  groupeB = {
      {0, nullptr, Toujours, EvaluerIndisposRessource, nullptr, nullptr},
      {0, nullptr, EstPartieTD, EvaluerPartiesDivision, nullptr, nullptr},
      {0, nullptr, PauseConcerne, EvaluerPauseDejeuner, nullptr, nullptr},
  };
  groupeC = {
      {1, Toujours, Toujours, EvaluerOccupation, InitialOccupation, PreparerOccupation},
      {1, Verrouille, GroupeDiagnostique, EvaluerDetailVerrouille, InitialOccupation, PreparerOccupation},
      {1, AccesLimite, GroupeDiagnostique, EvaluerDetailAccesLimite, InitialOccupation, PreparerOccupation},
      {1, VerrouilleSouple, GroupeDiagnostique, EvaluerDetailSouple, InitialOccupation, PreparerOccupation},
      {0, Toujours, EspacementConcerne, EvaluerEspacement, nullptr, nullptr},
      {1, MemeMatiere, MatiereParJourConcerne, EvaluerMatiereParJour, InitialeMatiereJour, nullptr},
      {1, MemeMatiere, MatiereParSemaineConcerne, EvaluerMatiereParSemaine, InitialeMatiereSemaine, nullptr},
      {1, Incompatible, ClasseOuPartie, EvaluerIncompatibilite, Un, nullptr},
      {1, Toujours, RessourceParJourConcerne, EvaluerRessourceParJour, InitialeRessourceJour, nullptr},
      {1, Toujours, RessourceParSemaineConcerne, EvaluerRessourceParSemaine, InitialeRessourceSemaine, nullptr},
  };
  CollecterCoursOccupants = false;
  PlacesIndisponibiliteCourante = [](int32_t& premiere, int32_t& derniere) {
    premiere = indispoPremiere;
    derniere = indispoDerniere;
    return true;
  };
}

void LibererContraintes() {
  liensOccupantsEvaluation = {};
  occupationsEvaluation = {};
  compteursContrainte.reset();
  refusContrainte.reset();
  tablePart.reset();
  evaluateurGarde.reset();
  evaluateurGardeParPlaces = nullptr;
  groupeA.clear();
  groupeB.clear();
  groupeC.clear();
  PlacesIndisponibiliteCourante = nullptr;
}

const std::vector<TContrainte>& ContraintesGroupe(char groupe) {
  return groupe == 'A' ? groupeA : groupe == 'B' ? groupeB : groupeC;
}

bool EvaluerPlacesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool diagnostiquer, bool coutsTrous,
                               bool horsSemainesPropres, bool joursFeriesAutorises, int32_t& nombreRessources) {
  nombreRessources = 0;
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  OublierDernierScoreRepris();
  if (groupeC.empty()) InitialiserContraintes();
  if (ValeursPlaces == nullptr || ValeursPlaces->NombrePlaces() != Places()) CreerValeursPlaces(Places());
  if (diagnostiquer && (Diagnostics == nullptr || Diagnostics->NombrePlaces() != Places())) CreerDiagnostics(Places());
  const bool diagnosticAvant = e.Diagnostic, trousAvant = e.CoutsTrous;
  const bool diagnosticPrecedent = EvaluationDiagnostiquee;
  e = Etat{};
  e.Cours = XiNumeroCourant(TableCours);
  e.NumeroEvalue = e.Cours;
  e.Evalue = *TableCours;
  e.Duree = static_cast<int32_t>(e.Evalue.Duree);
  e.Parent = e.Evalue.Genre == kGenreCoursEntier;
  e.Diagnostic = diagnostiquer;
  e.CoutsTrous = coutsTrous;
  e.HorsSemaines = horsSemainesPropres;
  e.FeriesAutorises = joursFeriesAutorises;
  e.Semaines = semaines;
  e.Principal = ValeursPlaces;
  EvaluationDiagnostiquee = diagnostiquer;
  if (diagnostiquer) {
    Diagnostics->Reinitialiser(e.Parent);
    Diagnostics->DefinirFiltres(e.Evalue.SemainesPlacees, e.Evalue.DomaineSemaines);
  }
  TValPlaces& v = *ValeursPlaces;
  v.Remplir(0);
  v.SemainesCours = e.Evalue.DomaineSemaines;
  const int32_t Wj = W();
  if (e.Duree > Wj || e.Duree < 1) {
    // Longer than a day (or empty): refused everywhere, never evaluated against another day.
    for (int32_t p = 0; p < Places(); ++p) v.BloquerSemaines(p, semaines, 0, 0, false, MD_FinDeJournee);
  } else {
    for (int32_t jour = 0; jour < Jours(); ++jour)
      for (int32_t s = Wj - e.Duree + 1; s < Wj; ++s)
        v.BloquerSemaines(jour * Wj + s, semaines, 0, 0, false, MD_FinDeJournee);
    SauverPointeurCours();
    for (const TContrainte& c : groupeA)
      if (!c.ConcerneCours || c.ConcerneCours(e.Cours)) c.Evaluer(v, semaines);
    e.Evaluateur = EvaluateurDuJour();
    if (XiAllerA(TableCours, e.Cours)) {
      if (auto sites = TContraintesSites::CreerContraintesSitesRessource(v, semaines, EtatsFixes, horsSemainesPropres)) {
        std::shared_ptr<TContraintesSitesRessource> partage(std::move(sites));
        e.Sites = [partage](const TypeDomaineHebdomadaire& s) { partage->Appliquer(s); };
      }
      // The sites read the course's own resources: its parts are not shared. While a placement's
      // change is open, the parts hold only until it writes a table.
      e.ParParts = PartsRessourcesPermises && !e.Sites && !diagnostiquer && coutsTrous &&
                   e.Evalue.Genre == kGenreCoursSimple &&
                   (!ChangementPlacementOuvert() || ModificationsOuvertureChangement == XiCompteurModifications());
      // The parts an evaluation reads stay where they are until it ends: the budget is held before.
      if (e.ParParts) {
        TenirBudgetContributions();
        EvaluerRessourcesGardees();
      } else {
        ParcourirRessourcesCoursCourant(EvaluerRessourceDuCours, nullptr, false, e.Evalue.DomaineSemaines, false);
      }
    }
    e.Evaluateur = nullptr;
    e.Sites = nullptr;
    RestaurerPointeurCours();
  }
  nombreRessources = e.NombreRessources;
  if (e.ParParts) {
    // The parts' sums may have met saturation, whose result depends on the order; checking compares
    // them with the usual evaluation. Either way the course is evaluated again the usual way, whose
    // values are left.
    const bool depassee = v.BorneDepassee();
    // The days left as kept hold their refusals and wishes only, whose bounds are no larger than
    // those of the whole places, found within them when kept.
    if (!depassee && e.Gardee != nullptr) GarderEvaluationCours();
    if (depassee || VerifierScoresMemorises) {
      std::optional<TValPlaces> parParts;
      if (depassee) {
        ++StatsContributions.Depassements;
        e.ParParts = false;
      } else {
        parParts.emplace(*ValeursPlaces);
      }
      const bool permises = PartsRessourcesPermises;
      PartsRessourcesPermises = false;
      e.Diagnostic = diagnosticAvant;
      e.CoutsTrous = trousAvant;
      EvaluationDiagnostiquee = diagnosticPrecedent;
      const bool ok = EvaluerPlacesCoursCourant(semaines, diagnostiquer, coutsTrous, horsSemainesPropres,
                                                joursFeriesAutorises, nombreRessources);
      PartsRessourcesPermises = permises;
      if (parParts && !MemesValeursPlaces(*parParts, *ValeursPlaces)) ++StatsScoresMemorises.Ecarts;
      return ok;
    }
  }
  DernierCoursEvalue = e.Cours;
  e.Diagnostic = diagnosticAvant;
  e.CoutsTrous = trousAvant;
  EvaluationDiagnostiquee = diagnosticPrecedent;
  return true;
}

namespace {

// The temporary course: from the course defaults, placed weeks and week set = the weeks, wanted
// weeks their number, in the period, the extraction and visible, not mobile.
uint32_t InsererCoursTemporaire(uint32_t matiere, int32_t duree, const TypeDomaineHebdomadaire& semaines) {
  TypeCours c{};
  c.Identifiant = IdentProvisoireCours();
  c.Genre = kGenreCoursSimple;
  c.Etat = kEtatAPlacer;
  c.Matiere = matiere;
  c.Duree = static_cast<uint32_t>(std::max(0, duree));
  c.SemainesPlacees = c.DomaineSemaines = semaines;
  c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(semaines));
  c.DansPeriode = c.DansExtraction = c.Visible = 1;
  c.Mobile = 0;
  c.Place = c.MeilleurePlace = static_cast<uint32_t>(Places());
  *TableCours = c;
  return XiInserer(TableCours) ? XiNumeroCourant(TableCours) : 0;
}

}  // namespace

bool CreerCoursDiagnostic(uint32_t matiere, int32_t duree, const TypeDomaineHebdomadaire& semaines,
                          uint32_t ressource, uint32_t& cours) {
  cours = 0;
  if (TableCours == nullptr || TableRelationsCours == nullptr) return false;
  const uint32_t nouveau = InsererCoursTemporaire(matiere, duree, semaines);
  if (nouveau == 0) return false;
  std::vector<uint32_t> ressources{ressource};
  if (GenreDeLaRessource(ressource) == kGenreGroupe)
    ParcourirComposantesDuGroupe(
        ressource,
        [](void* d) {
          static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
          return false;
        },
        &ressources);
  for (uint32_t r : ressources) {
    const int32_t genre = GenreDeLaRessource(r);
    TypeRelationCours& l = *TableRelationsCours;
    l = TypeRelationCours{};
    l.Identifiant = IdentProvisoireRelation();
    l.Cours = nouveau;
    l.Ressource = r;
    l.Genre = static_cast<uint8_t>(genre < 0 ? 0 : genre);
    l.Semaines = semaines;
    if (genre < 0 || !XiInserer(TableRelationsCours)) {
      SupprimerCoursDiagnostic(nouveau);
      return false;
    }
  }
  cours = nouveau;
  XiAllerA(TableCours, cours);
  return true;
}

void SupprimerCoursDiagnostic(uint32_t cours) {
  if (cours == 0) return;
  if (TableRelationsCours != nullptr)
    for (uint32_t lien : LiensDuCours(cours))
      if (XiAllerA(TableRelationsCours, lien)) XiSupprimer(TableRelationsCours);
  if (TableCours != nullptr && XiAllerA(TableCours, cours)) XiSupprimer(TableCours);
}

bool DiagnostiquerPlaceCours(uint32_t ressource, uint32_t matiere, int32_t place, int32_t duree,
                             const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises, int32_t& motifs,
                             int32_t masqueMotifs) {
  motifs = 0;
  if (duree > W() || duree < 1 || TableCours == nullptr || TableRelationsCours == nullptr) return false;
  SauverPointeurCours();
  SauverPointeurRelations();
  TValPlaces* valeurs = ValeursPlaces;
  TDiagnostics* diagnostics = Diagnostics;
  ValeursPlaces = new TValPlaces(Places(), 2);
  Diagnostics = new TDiagnostics(Places());
  bool reponse = false;
  uint32_t cours = 0;
  // When a link cannot be made the course goes with its links; a course without resources is
  // evaluated instead.
  if (!CreerCoursDiagnostic(matiere, duree, semaines, ressource, cours))
    cours = InsererCoursTemporaire(matiere, duree, semaines);
  {
    if (cours != 0 && XiAllerA(TableCours, cours)) {
      int32_t n = 0;
      EvaluerPlacesCoursCourant(semaines, true, true, false, joursFeriesAutorises, n);
      motifs = Diagnostics->Motifs(place, semaines);
      reponse = !(semaines - Diagnostics->SemainesMotifs(place, masqueMotifs, semaines)).EstVide();
    }
  }
  if (cours != 0) SupprimerCoursDiagnostic(cours);
  delete ValeursPlaces;
  delete Diagnostics;
  ValeursPlaces = valeurs;
  Diagnostics = diagnostics;
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
  return reponse;
}

bool CoursEnAccesLimiteParTable() { return CoursEnAccesLimite(); }
