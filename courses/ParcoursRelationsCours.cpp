/*
 * Copies a chosen set of links into a private table, then visits them one by one, moving the
 * global tables onto each before the caller's routine runs. Loading searches the global table from
 * a key set in its buffer and copies records while that key holds. A vector indexed by copy number
 * keeps the global id of each link, which lets a visit recognise a record number that now belongs
 * to another link. Loading comes before walking, and successive loads add to the same private
 * table.
 */
#include "courses/ParcoursRelationsCours.h"

#include <cstring>

#include "courses/Cours.h"
#include "foundation/Xi.h"

TParcoursRelationsCours::TParcoursRelationsCours(bool fusionnerDoublons) {
  CreerTableRelationsCours(table_, fusionnerDoublons);
}

TParcoursRelationsCours::~TParcoursRelationsCours() {
  if (table_ != nullptr) XiDetruireTable(table_);
}

int32_t TParcoursRelationsCours::Nombre() const { return XiNombre(table_); }

void TParcoursRelationsCours::CopierRelation() {
  const TypeRelationCours& globale = *TableRelationsCours;
  *table_ = globale;
  // The copy's id field is reused for the global record number; the link's real id goes into
  // identsOrigine_ at the copy's own number.
  table_->Identifiant = static_cast<int32_t>(XiNumeroCourant(TableRelationsCours));
  if (XiInserer(table_)) {
    const uint32_t copie = XiNumeroCourant(table_);
    if (identsOrigine_.size() <= copie) identsOrigine_.resize(copie + 1);
    identsOrigine_[copie] = globale.Identifiant;
    return;
  }
  // Refused by the unique index 2: the copy already made for that course and resource takes the
  // union of the weeks.
  table_->Ressource = globale.Ressource;
  table_->Cours = globale.Cours;
  table_->Genre = globale.Genre;
  // The search brings the earlier copy into the buffer, so the union applies to its weeks and not
  // to those of the refused record. Links with weeks 1 to 10 and 8 to 20 end as one copy with
  // weeks 1 to 20, which keeps the record number and id of the first.
  XiChercher(table_, kIndexRelationCoursGenre);
  if (StatutXi == XiTrouve) {
    table_->Semaines |= globale.Semaines;
    XiModifier(table_);
  }
}

namespace {

template <typename Filtre>
void Charger(TypeRelationCours* copie, int32_t index, Filtre garder, const std::function<void()>& copier) {
  (void)copie;
  if (TableRelationsCours == nullptr) return;
  // Saving stacks just the record number, so the key the caller has put in the buffer is still
  // there for the search.
  SauverPointeurRelations();
  XiChercher(TableRelationsCours, index);
  // XiTrouveDifferent is accepted because the key may be a lower bound and not an existing record;
  // garder then rejects a landing outside the wanted links.
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && garder();
       b = XiSuivant(TableRelationsCours, index))
    copier();
  RestaurerPointeurRelations();
}

}  // namespace

void TParcoursRelationsCours::ChargerRelationsCours(uint32_t cours) {
  if (TableRelationsCours == nullptr) return;
  SauverPointeurRelations();
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = 0;
  TableRelationsCours->Ressource = 0;
  Charger(table_, kIndexRelationCoursGenre, [&] { return TableRelationsCours->Cours == cours; },
          [&] { CopierRelation(); });
  RestaurerPointeurRelations();
}

void TParcoursRelationsCours::ChargerRelationsRessource(uint32_t ressource) {
  if (TableRelationsCours == nullptr) return;
  SauverPointeurRelations();
  TableRelationsCours->Ressource = ressource;
  TableRelationsCours->Cours = 0;
  Charger(table_, kIndexRelationRessourceCours, [&] { return TableRelationsCours->Ressource == ressource; },
          [&] { CopierRelation(); });
  RestaurerPointeurRelations();
}

void TParcoursRelationsCours::ChargerRelationsRessourceCours(uint32_t ressource, uint32_t cours) {
  if (TableRelationsCours == nullptr) return;
  SauverPointeurRelations();
  TableRelationsCours->Ressource = ressource;
  TableRelationsCours->Cours = cours;
  Charger(table_, kIndexRelationRessourceCours,
          [&] { return TableRelationsCours->Ressource == ressource && TableRelationsCours->Cours == cours; },
          [&] { CopierRelation(); });
  RestaurerPointeurRelations();
}

uint8_t TParcoursRelationsCours::Parcourir(int32_t index, Routine routine, void* donnee) {
  // A routine given here stays stored and takes precedence over RoutineMethode in Visiter; a null
  // one leaves the earlier setting in force.
  if (routine != nullptr) RoutineSimple = routine;
  std::vector<uint32_t> copies;
  for (bool b = XiPremier(table_, index); b; b = XiSuivant(table_, index)) copies.push_back(XiNumeroCourant(table_));
  for (uint32_t copie : copies) {
    if (!XiAllerA(table_, copie)) continue;
    donnee_ = donnee;
    const uint8_t reponse = Visiter(copie);
    if (reponse != 0) return reponse;
  }
  return 0;
}

uint8_t TParcoursRelationsCours::Visiter(uint32_t copie) {
  const TypeRelationCours c = *table_;
  // With ToutesSemaines off and a filter of weeks 10 to 12, a link on weeks 1 to 5 is passed over,
  // and one without weeks is visited only if AccepterSansSemaines is set. The answer 0 lets the
  // walk go on.
  if (!ToutesSemaines && (c.Semaines & Filtre).EstVide() && !(AccepterSansSemaines && c.Semaines.EstVide()))
    return 0;
  bool lienPousse = false, ressourcePoussee = false, coursPousse = false;
  bool reussi = true;
  if (AllerARelation) {
    // A link freed since it was copied (its number perhaps given to another link) is not visited.
    const auto numero = static_cast<uint32_t>(c.Identifiant);
    if (SauverRelation) {
      SauverPointeurRelations();
      lienPousse = true;
    }
    // The course and resource are compared too, so a link that the routine has moved to another
    // course or resource before its turn is also passed over.
    const bool present = XiAllerA(TableRelationsCours, numero) && copie < identsOrigine_.size() &&
                         TableRelationsCours->Identifiant == identsOrigine_[copie] &&
                         TableRelationsCours->Cours == c.Cours && TableRelationsCours->Ressource == c.Ressource;
    if (!present) {
      // The position saved above has to be taken off the stack on this early exit as well, or
      // later restores would be out of step.
      if (lienPousse) RestaurerPointeurRelations();
      return 0;
    }
  }
  if (reussi && AllerARessource) {
    ressourcePoussee = SauverRessource;
    if (ressourcePoussee) SauverPositionRessourceCourante();
    // The :: is needed: inside the class, the flag of the same name hides the function.
    reussi = ::AllerARessource(c.Ressource);
  }
  if (reussi && AllerACours) {
    coursPousse = SauverCours;
    if (coursPousse) SauverPointeurCours();
    reussi = TableCours != nullptr && XiAllerA(TableCours, c.Cours);
  }
  // When the resource or course cannot be reached, the routine is not called and this value is the
  // answer; a non-zero ReponseEchec therefore ends the walk there.
  uint8_t reponse = ReponseEchec;
  if (reussi) {
    if (RoutineSimple != nullptr) {
      reponse = RoutineSimple(donnee_);
    } else if (RoutineMethode) {
      reponse = RoutineMethode(donnee_);
    } else {
      reponse = 0;
    }
  }
  if (lienPousse) RestaurerPointeurRelations();
  if (ressourcePoussee) RestaurerPositionRessourceCourante();
  if (coursPousse) RestaurerPointeurCours();
  return reponse;
}
