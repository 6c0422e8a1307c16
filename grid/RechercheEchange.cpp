#include "grid/RechercheEchange.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/Diagnostics.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

uint32_t CoursExamineEchange = 0;
uint64_t NombreEvaluationsEchange = 0;

namespace {

// A course known by its identifier: placing may give it another record number.
struct CoursSuiviEchange {
  int32_t Ident = 0;
  uint8_t Etat = 0;
  uint8_t DansExtraction = 0;
  int32_t Place = 0;
  TypeDomaineHebdomadaire Semaines{};  // placed weeks within the active weeks: what is evaluated
  TypeDomaineHebdomadaire Placees{};   // all its placed weeks: what is moved, so that nothing splits
};

struct CollecteEchange {
  TypeDomaineHebdomadaire Actives;
  std::vector<uint32_t> Candidats;
};

uint8_t CandidatDuLienEchange(void* d) {
  auto* c = static_cast<CollecteEchange*>(d);
  const uint32_t cours = TableRelationsCours->Cours;
  if ((TableRelationsCours->Semaines & c->Actives).EstVide() || cours == CoursExamineEchange) return 0;
  if (std::find(c->Candidats.begin(), c->Candidats.end(), cours) != c->Candidats.end()) return 0;
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours) && TableCours->Genre != kGenreCoursEntier && EtatPlace(TableCours->Etat) &&
      !(TableCours->SemainesPlacees & c->Actives).EstVide())
    c->Candidats.push_back(cours);
  RestaurerPointeurCours();
  return 0;
}

bool CandidatsDeRessourceEchange(void* d) {
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  if (GenreDeLaRessource(ressource) == kGenreGroupe) return false;
  auto* c = static_cast<CollecteEchange*>(d);
  ParcourirRelationsRessource(ressource, &CandidatDuLienEchange, c, false, false, false, c->Actives);
  return false;
}

CoursSuiviEchange SuivreCoursEchange(const TypeDomaineHebdomadaire& actives) {
  CoursSuiviEchange s;
  s.Ident = TableCours->Identifiant;
  s.Etat = TableCours->Etat;
  s.DansExtraction = TableCours->DansExtraction;
  s.Place = static_cast<int32_t>(TableCours->Place);
  s.Semaines = TableCours->SemainesPlacees & actives;
  s.Placees = TableCours->SemainesPlacees;
  return s;
}

// Places (or, with a state that is not placed, unplaces) the followed course on all its placed weeks,
// split courses' compaction held off so that the fractions stay as they were. Moving the whole course
// rather than its active weeks splits nothing, and changes no evaluation: those run over the active
// weeks only, where both agree.
void PoserCoursEchange(const CoursSuiviEchange& c, uint8_t etat, int32_t place, bool feries) {
  if (!PositionnerCours(c.Ident)) return;
  SuspendreCompactage();
  PoserCoursCourant(etat, c.DansExtraction, EtatPlace(etat) ? place : Geometrie.PlacesParSemaine, c.Placees, feries,
                    nullptr, false);
  ReprendreCompactage();
}

int32_t MotifsEchange(int32_t place, const TypeDomaineHebdomadaire& semaines, bool avecRessources) {
  if (Diagnostics == nullptr || place < 0 || place >= Diagnostics->NombrePlaces()) return 0;
  int32_t motifs = Diagnostics->MotifsCours(place, semaines);
  if (avecRessources) motifs |= Diagnostics->MotifsRessources(place, semaines);
  return motifs & ~kMasqueMotifsIgnoresEchange;
}

bool RefuseEchange(int32_t motifs) { return (motifs & ~kMasqueMotifsToleresEchange) != 0; }

// The reason codes 0 to 23 that rule an exchange out.
constexpr int32_t kMasqueMotifsBloquantsEchange =
    0x00FFFFFF & ~kMasqueMotifsIgnoresEchange & ~kMasqueMotifsToleresEchange;

// While the search runs, every change is made in memory and none is sent: the tries are undone before
// anyone could see them. With no request under way no message is pumped either, so the server's
// orders wait in the channel until the table is back as it was.
class TravailLocalEchange {
 public:
  TravailLocalEchange() : sauvee_(Liaison) {
    Liaison.EstHorsModeExclusif = [] { return 0; };
    Liaison.EnvoyerCommandeServeur = [](uint32_t, int32_t, int32_t, const void*, bool, void*, int32_t) -> uint8_t {
      return 0;
    };
    Liaison.MarquerBaseModifiee = [] {};
  }
  ~TravailLocalEchange() { Liaison = sauvee_; }
  TravailLocalEchange(const TravailLocalEchange&) = delete;
  TravailLocalEchange& operator=(const TravailLocalEchange&) = delete;

 private:
  LiaisonServeur sauvee_;
};

}  // namespace

void ChercherCoursEchangeables(uint32_t cours, int32_t place, EnsembleCardinaux& trouves, EnsembleCardinaux& toleres) {
  EnsembleVider(trouves);
  EnsembleVider(toleres);
  if (TableCours == nullptr || TableRessources == nullptr || TableRelationsCours == nullptr ||
      XiNumeroCourant(TableRessources) == 0)
    return;
  const bool feries = OptionsPlacementCalcul.JoursFeriesAutorises;
  const TravailLocalEchange local;
  CollecteEchange collecte{SemainesConsiderees, {}};
  CoursExamineEchange = cours;
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  const int32_t genre = GenreDeLaRessource(ressource);
  if (genre == kGenreGroupe || genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption)
    ParcourirRessourceEtLiees(true, false, &CandidatsDeRessourceEchange, &collecte);
  else
    CandidatsDeRessourceEchange(&collecte);

  // The records of every course the search may move, whole, to be written back at the end: marks,
  // place values and scores come back with the places.
  std::vector<std::pair<uint32_t, TypeCours>> enregistrements;
  SauverPointeurCours();
  if (cours != 0 && XiAllerA(TableCours, cours)) enregistrements.emplace_back(cours, *TableCours);
  for (uint32_t k : collecte.Candidats)
    if (XiAllerA(TableCours, k)) enregistrements.emplace_back(k, *TableCours);
  RestaurerPointeurCours();

  std::vector<CoursSuiviEchange> candidats;
  std::vector<bool> toleresCandidats;
  CoursSuiviEchange examine;
  const bool avecCours = cours != 0 && XiAllerA(TableCours, cours) && EtatPlace(TableCours->Etat);
  int32_t nombreRessources = 0;
  if (avecCours) {
    examine = SuivreCoursEchange(collecte.Actives);
    place = examine.Place;
    // One evaluation of the course rules out most candidates before the costly exchanges.
    ++NombreEvaluationsEchange;
    EvaluerPlacesCoursCourant(examine.Semaines, true, false, false, feries, nombreRessources);
    for (uint32_t k : collecte.Candidats) {
      if (!XiAllerA(TableCours, k) || (examine.Semaines & TableCours->SemainesPlacees).EstVide()) continue;
      const CoursSuiviEchange suivi = SuivreCoursEchange(collecte.Actives);
      const int32_t motifs = MotifsEchange(suivi.Place, examine.Semaines, false);
      if (RefuseEchange(motifs)) continue;
      candidats.push_back(suivi);
      toleresCandidats.push_back(motifs != 0);
    }
    PoserCoursEchange(examine, kEtatAPlacer, 0, feries);
  } else {
    for (uint32_t k : collecte.Candidats)
      if (XiAllerA(TableCours, k)) {
        candidats.push_back(SuivreCoursEchange(collecte.Actives));
        toleresCandidats.push_back(false);
      }
  }

  std::vector<int32_t> gardes, gardesToleres;
  for (size_t i = 0; i < candidats.size(); ++i) {
    const CoursSuiviEchange& k = candidats[i];
    int32_t motifs = 0;
    bool examinePose = false;
    if (avecCours) {
      PoserCoursEchange(k, kEtatAPlacer, 0, feries);
      if (PositionnerCours(examine.Ident)) {
        // Blocked for the course at the candidate's place: the weeks a reason neither ignored nor
        // tolerated refuses there (what the course would only tolerate was told by the first pass).
        ++NombreEvaluationsEchange;
        EvaluerPlacesCoursCourant(examine.Semaines, true, false, false, feries, nombreRessources);
        const bool bloque = Diagnostics == nullptr || k.Place >= Diagnostics->NombrePlaces() ||
                            !Diagnostics
                                 ->SemainesMotifs(k.Place, kMasqueMotifsBloquantsEchange, examine.Semaines)
                                 .EstVide();
        if (bloque) {
          motifs = 1 << MD_Occupation;
        } else {
          PoserCoursEchange(examine, examine.Etat, k.Place, feries);
          examinePose = true;
        }
      }
    }
    if (motifs == 0 && PositionnerCours(k.Ident)) {
      ++NombreEvaluationsEchange;
      EvaluerPlacesCoursCourant(k.Semaines, true, false, false, feries, nombreRessources);
      motifs = MotifsEchange(place, k.Semaines, true);
    }
    if (avecCours) {
      if (examinePose) PoserCoursEchange(examine, kEtatAPlacer, 0, feries);
      PoserCoursEchange(k, k.Etat, k.Place, feries);
    }
    if (RefuseEchange(motifs)) continue;
    gardes.push_back(k.Ident);
    if (motifs != 0 || toleresCandidats[i]) gardesToleres.push_back(k.Ident);
  }

  if (avecCours && PositionnerCours(examine.Ident)) {
    CalculerValeursPlacesCours(collecte.Actives, false, true, false, feries);
    PoserCoursEchange(examine, examine.Etat, examine.Place, feries);
  }
  for (const auto& [numero, enregistrement] : enregistrements)
    if (XiAllerA(TableCours, numero) && TableCours->Identifiant == enregistrement.Identifiant) {
      *TableCours = enregistrement;
      XiModifier(TableCours);
    }
  for (int32_t ident : gardes)
    if (PositionnerCours(ident)) EnsembleAjouter(XiNumeroCourant(TableCours), trouves);
  for (int32_t ident : gardesToleres)
    if (PositionnerCours(ident)) EnsembleAjouter(XiNumeroCourant(TableCours), toleres);
  CoursExamineEchange = 0;
}
