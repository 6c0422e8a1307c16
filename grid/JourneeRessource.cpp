/*
 * Fills a grid row with the courses its resource or student follows and turns the occupied slots
 * into blocks. Reconstruire reads the tables afresh: EtapeJour puts courses in the per-slot sets
 * and merges slot words, then DisposerBlocs cuts blocks from those sets. AjouterCours and
 * RetirerCours change one course instead: they take away the blocks concerned, correct the sets,
 * then have the span laid out again, at once or, while layouts are deferred, in
 * DisposerBlocsEnAttente. The slot sets are the source and the blocks are derived from them, so
 * sets are corrected before any layout. Table cursors are shared, hence the save and restore pairs
 * around moves.
 */
#include "grid/JourneeRessource.h"

#include <algorithm>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/Eleves.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/GrilleZoom.h"
#include "grid/PresenceRessource.h"
#include "grid/PrecisionsCours.h"

namespace {

// Lets CoursDuCreneau return a reference even for a slot outside the row.
const EnsembleCardinaux kEnsembleVideJournee{};

}  // namespace

// Moves the course cursor to read the kind and puts it back, so a caller in the middle of a course
// record keeps its place. The list is also empty when the table is closed or the record cannot be
// reached.
std::vector<uint32_t> FractionsSiEntier(uint32_t cours) {
  std::vector<uint32_t> fractions;
  if (TableCours == nullptr) return fractions;
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours) && TableCours->Genre == kGenreCoursEntier) fractions = FractionsDuCours(cours);
  RestaurerPointeurCours();
  return fractions;
}

namespace {

// Whether the course (or, for a whole split course, one of its fractions) is one of the block's.
bool BlocTientCours(const TBloc& bloc, uint32_t cours, const std::vector<uint32_t>& fractions) {
  // Ranks count from 1, so a rank that is not positive means the block does not hold the course.
  if (bloc.RangCours(cours) > 0) return true;
  for (uint32_t f : fractions)
    if (bloc.RangCours(f) > 0) return true;
  return false;
}

// The slots of the course (or of its fractions) that lie in the row, as absolute [debut, fin) spans.
std::vector<std::pair<int32_t, int32_t>> EtenduesCoursJournee(uint32_t cours) {
  // Unplaced courses give no span. A course at place 44 lasting 3 slots gives [44, 47).
  std::vector<std::pair<int32_t, int32_t>> etendues;
  if (TableCours == nullptr) return etendues;
  SauverPointeurCours();
  auto ajouter = [&](uint32_t c) {
    if (XiAllerA(TableCours, c) && EtatPlace(TableCours->Etat))
      etendues.emplace_back(static_cast<int32_t>(TableCours->Place),
                            static_cast<int32_t>(TableCours->Place + TableCours->Duree));
  };
  // For a whole split course the record's own place is not used: each placed fraction gives its
  // span, so the result may hold several spans or none.
  if (XiAllerA(TableCours, cours) && TableCours->Genre == kGenreCoursEntier) {
    for (uint32_t f : FractionsDuCours(cours)) ajouter(f);
  } else {
    ajouter(cours);
  }
  RestaurerPointeurCours();
  return etendues;
}


// Carries the row and the scratch words through the `void*` of the table walks, whose callbacks
// capture nothing.
struct EtapeJourContexte {
  TOrzJourneeRessource* Rangee;
  TypeMotsCreneaux Travail;
};

}  // namespace

// The sets are released by hand here; copying is deleted in the class, so two objects cannot
// release the same ones.
CoursLiesRessources::~CoursLiesRessources() {
  for (auto& [ressource, cours] : lus_) EnsembleLiberer(cours);
}

// The reference points into `lus_`: asking for another resource may grow the vector and leave it
// dangling, so use it before the next call. A resource without links is remembered too, as an
// empty set, and is not read again.
const EnsembleCardinaux& CoursLiesRessources::Lies(uint32_t ressource) {
  for (const auto& [r, cours] : lus_)
    if (r == ressource) return cours;
  lus_.emplace_back(ressource, EnsembleCardinaux{});
  EnsembleCardinaux& cours = lus_.back().second;
  EnsembleInitialiser(cours);
  if (TableRelationsCours != nullptr) {
    SauverPointeurRelations();
    // The links by resource, then course: the resource's own from its first.
    TableRelationsCours->Ressource = ressource;
    // Course 0 aims the search at the start of the resource's links, so an inexact match is
    // accepted as a starting point as well.
    TableRelationsCours->Cours = 0;
    XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
    if (StatutXi == XiTrouve || StatutXi == XiTrouveDifferent)
      XiPourChaqueDepuis(TableRelationsCours, kIndexRelationRessourceCours, [&] {
        // The walk goes on into the next resource's links unless stopped. With links (7,12),
        // (7,40), (9,3), resource 7 collects 12 and 40 and stops at 9.
        if (TableRelationsCours->Ressource != ressource) return false;
        EnsembleAjouter(TableRelationsCours->Cours, cours);
        return true;
      });
    RestaurerPointeurRelations();
  }
  return cours;
}

bool CoursLiesRessources::Lie(uint32_t ressource, uint32_t cours) {
  // Resource 0 bypasses the kept answer, because the remembered numbers start at 0 and would match
  // before anything had been searched.
  if (ressource != dernierRessource_ || cours != dernierCours_ || ressource == 0) {
    int32_t position = 0;
    dernierLie_ = EnsembleChercher(cours, Lies(ressource), position);
    dernierRessource_ = ressource;
    dernierCours_ = cours;
  }
  return dernierLie_;
}

// `visible_` is settled before any course can be put in the row. Allouer then sizes it with the
// default of 1 day of 20 slots until the grid sets its own.
TOrzJourneeRessource::TOrzJourneeRessource(TGrilleZoom* grille) : grille_(grille) {
  visible_ = grille == nullptr || !grille->AffichagePartiel;
  EnsembleInitialiser(tenus_);
  Allouer();
}

// Blocks hold a pointer to the row, so they are hidden and destroyed while its slots still exist.
TOrzJourneeRessource::~TOrzJourneeRessource() {
  ViderBlocs();
  Liberer();
  EnsembleLiberer(tenus_);
}

void TOrzJourneeRessource::NoterCoursTenu(uint32_t cours) { EnsembleAjouter(cours, tenus_); }

// Expects both vectors empty: outside the constructor each call comes after Liberer. Two days of
// 20 slots give 40 course sets, but the words are kept by day, as 2 vectors of 20.
void TOrzJourneeRessource::Allouer() {
  const int32_t n = std::max(0, NombreCreneaux());
  coursParCreneau_.resize(static_cast<size_t>(n));
  for (EnsembleCardinaux& e : coursParCreneau_) EnsembleInitialiser(e);
  motsJours_.assign(static_cast<size_t>(std::max(0, nombreJours_)),
                    std::vector<TypeMotCreneau>(static_cast<size_t>(std::max(0, creneauxParJour_)), 0));
}

void TOrzJourneeRessource::Liberer() {
  for (EnsembleCardinaux& e : coursParCreneau_) EnsembleLiberer(e);
  coursParCreneau_.clear();
  motsJours_.clear();
}

// Each block is hidden before the vector destroys it.
void TOrzJourneeRessource::ViderBlocs() {
  for (auto& b : blocs_)
    if (b) b->SetVisible(false);
  blocs_.clear();
}

// The resource number is read in TableEleves for a student's row and in TableRessources otherwise,
// so it is dropped before the kind changes; kept, it would name an unrelated record.
void TOrzJourneeRessource::SetGenre(uint8_t genre) {
  if (genre == genre_) return;
  SetRessource(0);
  genre_ = genre;
}

void TOrzJourneeRessource::SetRessource(uint32_t ressource) {
  if (ressource == ressource_) return;
  ressource_ = ressource;
  Reconstruire();
}

void TOrzJourneeRessource::SetPremierJour(int32_t jour) {
  if (jour == premierJour_) return;
  premierJour_ = jour;
  Reconstruire();
}

// Leaves the row empty at its new size. The courses come back with the next Reconstruire, and
// setting the same resource or first day again does not trigger one, since those setters return
// early on an equal value.
void TOrzJourneeRessource::SetNombreJours(int32_t n) {
  if (n == nombreJours_ || n < 0) return;
  ViderBlocs();
  Liberer();
  nombreJours_ = n;
  Allouer();
}

// Like SetNombreJours, empties the row without rebuilding. `premierCreneau_` is still counted with
// the former slots per day until Reconstruire computes it again.
void TOrzJourneeRessource::SetCreneauxParJour(int32_t n) {
  if (n == creneauxParJour_ || n < 0) return;
  ViderBlocs();
  Liberer();
  creneauxParJour_ = n;
  Allouer();
}

// Reconstruire runs in both directions: for a row being hidden it returns after its clearing part,
// which leaves no course and no block.
void TOrzJourneeRessource::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  ViderBlocs();
  Liberer();
  Allouer();
  Reconstruire();
}

void TOrzJourneeRessource::SetSemaines(const TypeDomaineHebdomadaire& semaines) {
  if (!(semaines == semaines_)) semaines_ = semaines;
}

// `creneau` is relative to the row: with a first slot of 40, absolute place 44 is asked for as 4.
const EnsembleCardinaux& TOrzJourneeRessource::CoursDuCreneau(int32_t creneau) const {
  if (creneau < 0 || creneau >= static_cast<int32_t>(coursParCreneau_.size())) return kEnsembleVideJournee;
  return coursParCreneau_[static_cast<size_t>(creneau)];
}

TypeMotCreneau TOrzJourneeRessource::MotJour(int32_t jour, int32_t creneau) const {
  if (jour < 0 || jour >= static_cast<int32_t>(motsJours_.size()) || creneau < 0 || creneau >= creneauxParJour_)
    return 0;
  return motsJours_[static_cast<size_t>(jour)][static_cast<size_t>(creneau)];
}

bool TOrzJourneeRessource::ClasseSeule() const { return grille_ == nullptr || grille_->ClasseSeule; }
bool TOrzJourneeRessource::PartieSeule() const { return grille_ == nullptr || grille_->PartieSeule; }
bool TOrzJourneeRessource::GroupeSeul() const { return grille_ == nullptr || grille_->GroupeSeul; }

// The whole course has to fit. In a row covering places 20 to 39, place 38 with duration 2 ends at
// 40 and is accepted; with duration 3 it is refused.
bool TOrzJourneeRessource::CoursDansLaRangee(int32_t place, int32_t duree) const {
  return place >= premierCreneau_ && duree > 0 && place + duree <= premierCreneau_ + NombreCreneaux();
}

// Clears everything first and then fills, so each early return leaves a consistent empty row
// rather than the former resource's courses.
void TOrzJourneeRessource::Reconstruire() {
  // Day 2 with 20 slots per day starts the row at place 40. A negative first day means none is set
  // and gives 0.
  premierCreneau_ = std::max(0, premierJour_) * creneauxParJour_;
  if (premierJour_ < 0) premierCreneau_ = 0;
  for (auto& b : blocs_)
    if (b) b->SetVisible(false);
  for (EnsembleCardinaux& e : coursParCreneau_) EnsembleVider(e);
  for (auto& jour : motsJours_) std::fill(jour.begin(), jour.end(), 0);
  blocs_.clear();
  EnsembleVider(tenus_);
  // A span waiting for layout is dropped, since the whole row is laid out below.
  attenteDebut_ = attenteFin_ = 0;
  // The days shown must also fit in the week: with 140 slots in the week and 20 per day, first day
  // 6 with 2 days would end at 160, so the row stays empty.
  if (!visible_ || ressource_ == 0 || premierJour_ < 0 || premierJour_ >= 7 ||
      premierCreneau_ + NombreCreneaux() > CreneauxParSemaine() || TableRessources == nullptr)
    return;
  if (genre_ == kGenreRangeeEleve && TableEleves == nullptr) return;
  // One scratch array serves every EtapeJour of this rebuild, which clears it at its start.
  TypeMotsCreneaux travail = AllouerMotsCreneaux();
  SauverPositionRessources();
  if (genre_ == kGenreRangeeEleve) {
    // A student's row: the day step for each class, TD part and option he belongs to.
    SauverPositionEleves();
    if (XiAllerA(TableEleves, ressource_)) {
      EtapeJourContexte ctx{this, travail};
      ParcourirRessourcesEleve(
          ressource_,
          [](void* d) {
            auto* c = static_cast<EtapeJourContexte*>(d);
            // The walk works through the cursor of TableRessources, so the resource to process is
            // read from there.
            c->Rangee->EtapeJour(XiNumeroCourant(TableRessources), c->Travail);
            return false;
          },
          &ctx);
    }
    RestaurerPositionEleves();
  } else if (XiAllerA(TableRessources, ressource_)) {
    const int32_t g = GenreDeLaRessource(ressource_);
    // When the matching switch is on, the row shows the resource's own courses; otherwise the walk
    // below also brings in the resources linked to it.
    const bool seule = (g == kGenreClasse && ClasseSeule()) ||
                       ((g == kGenreTD || g == kGenreOption) && PartieSeule()) || (g == kGenreGroupe && GroupeSeul());
    if (seule) {
      EtapeJour(ressource_, travail);
    } else {
      EtapeJourContexte ctx{this, travail};
      ParcourirRessourceEtLiees(
          true, false,
          [](void* d) {
            auto* c = static_cast<EtapeJourContexte*>(d);
            c->Rangee->EtapeJour(XiNumeroCourant(TableRessources), c->Travail);
            return false;
          },
          &ctx);
    }
  }
  RestaurerPositionRessources();
  LibererMotsCreneaux(travail);
  // Calls DisposerBlocs rather than Disposer: a rebuild lays its blocks out at once, even while
  // layouts are deferred.
  DisposerBlocs(premierCreneau_, NombreCreneaux());
  if (grille_ != nullptr) grille_->InvaliderRangee(this);
  for (auto& b : blocs_) b->SetVisible(true);
}

// Adds one resource's contribution to the row. It may run several times in one rebuild, so it adds
// to the slot sets and day words and does not clear them.
void TOrzJourneeRessource::EtapeJour(uint32_t ressource, TypeMotsCreneaux travail) {
  if (nombreJours_ <= 0 || TableCours == nullptr) return;
  ViderMotsCreneaux(travail);
  // This call is not given the resource: both paths of Reconstruire come here with the
  // TableRessources cursor moved to `ressource`.
  AjouterIndisponibilitesRessourceAuxMots(travail, semaines_);
  struct Contexte {
    TOrzJourneeRessource* Rangee;
  } ctx{this};
  SauverPointeurCours();
  ParcourirRelationsRessource(
      ressource,
      [](void* d) -> uint8_t {
        auto* c = static_cast<Contexte*>(d);
        TOrzJourneeRessource& r = *c->Rangee;
        const uint32_t cours = TableRelationsCours->Cours;
        const TypeDomaineHebdomadaire lien = TableRelationsCours->Semaines;
        // The callback moves the course cursor for each link, so it restores it before giving
        // control back to the walk.
        SauverPointeurCours();
        // Whole split courses are passed over. The row's weeks, the placed weeks and the link's
        // weeks must share one week: with row weeks 1 to 10, placed weeks 5 to 20 and link weeks
        // 15 to 20, each pair may meet but the three do not, and the course is left out.
        if (XiAllerA(TableCours, cours) && TableCours->Genre != kGenreCoursEntier && EtatPlace(TableCours->Etat) &&
            !(r.Semaines() & TableCours->SemainesPlacees & lien).EstVide() &&
            r.CoursDansLaRangee(static_cast<int32_t>(TableCours->Place), static_cast<int32_t>(TableCours->Duree)))
          r.AjouterCoursCreneaux(cours, static_cast<int32_t>(TableCours->Place), static_cast<int32_t>(TableCours->Duree));
        RestaurerPointeurCours();
        return 0;
      },
      &ctx, false, false, false, semaines_);
  RestaurerPointeurCours();
  for (int32_t i = 0; i < nombreJours_; ++i) {
    auto& jour = motsJours_[static_cast<size_t>(i)];
    const int32_t debut = premierCreneau_ + i * creneauxParJour_;
    // The second bound keeps the read inside the week's words.
    for (int32_t s = 0; s < creneauxParJour_ && debut + s < CreneauxParSemaine(); ++s) {
      const TypeMotCreneau source = travail[debut + s];
      TypeMotCreneau& d = jour[static_cast<size_t>(s)];
      // Flag bits accumulate by OR over the resources. The value bits go apart through
      // FusionnerValeurMot, because OR would mix two values into a third: 1 and 2 would read as 3.
      d = FusionnerValeurMot(d | (source & ~kMasqueValeurMot), source & kMasqueValeurMot);
    }
  }
}

// Mirrors, for the presence test, the class and part switches that Reconstruire applies. If the
// two disagreed, a course added singly could be refused by a row that shows it after a rebuild.
void TOrzJourneeRessource::PresenceElargie(bool& avecLiees, bool& avecClasseOuParties) const {
  const int32_t g = GenreDeLaRessource(ressource_);
  avecLiees = grille_ != nullptr && grille_->GenrePremiereRangee() == kGenreRangeeGroupe;
  avecClasseOuParties = (g == kGenreClasse && !ClasseSeule()) || ((g == kGenreTD || g == kGenreOption) && !PartieSeule());
}

// A student is not a record of TableRessources, so his row needs its own test.
bool TOrzJourneeRessource::ConcerneCours(uint32_t cours) const {
  if (ressource_ == 0) return false;
  if (genre_ == kGenreRangeeEleve) return EleveSuitCours(ressource_, semaines_, cours);
  bool avecLiees = false, avecClasseOuParties = false;
  PresenceElargie(avecLiees, avecClasseOuParties);
  return RessourceOccupeeALaPlace(avecLiees, avecClasseOuParties, ressource_, semaines_, cours);
}

// Adds slots without clearing former ones: a course that has moved must first go through
// RetirerCours, or it would also stay in the slots of its old place.
bool TOrzJourneeRessource::AjouterCours(uint32_t cours, CoursLiesRessources* lies) {
  if (!visible_ || TableCours == nullptr) return false;
  // Without linked resources, parts or class, the presence test finds only the course's links to the
  // row's resource (none when no link of the resource names the course).
  if (lies != nullptr && genre_ != kGenreRangeeEleve && ressource_ != 0) {
    // Valid just for the narrow test: once linked resources, classes or parts count, a course may
    // concern the row without any link to its own resource.
    bool avecLiees = false, avecClasseOuParties = false;
    PresenceElargie(avecLiees, avecClasseOuParties);
    if (!avecLiees && !avecClasseOuParties && !lies->Lie(ressource_, cours)) return false;
  }
  bool change = false;
  SauverPointeurCours();
  // The course's own record first: most rows of a grid do not hold its place, and the presence test
  // walks the links.
  if (XiAllerA(TableCours, cours) && TableCours->Genre != kGenreCoursEntier && EtatPlace(TableCours->Etat) &&
      CoursDansLaRangee(static_cast<int32_t>(TableCours->Place), static_cast<int32_t>(TableCours->Duree)) &&
      ConcerneCours(cours) && XiAllerA(TableCours, cours)) {
    // The condition ends by returning to the course because ConcerneCours may have moved the
    // cursor, and these lines read the current record.
    const auto place = static_cast<int32_t>(TableCours->Place);
    const auto duree = static_cast<int32_t>(TableCours->Duree);
    int32_t premier = 0;
    int32_t longueur = 0;
    RetirerBlocsCours(cours, *this, premier, longueur);
    AjouterCoursCreneaux(cours, place, duree);
    // The new layout covers both the removed blocks and the course. Blocks over 24 to 27 (premier
    // 24, longueur 4) and a course at 27 lasting 3 give debut 24 and a length of 30 - 24 = 6.
    const int32_t debut = std::min(premier, place);
    Disposer(debut, std::max(premier + longueur, place + duree) - debut);
    change = true;
  }
  RestaurerPointeurCours();
  return change;
}

bool TOrzJourneeRessource::RetirerCours(uint32_t cours) { return RetirerCours(cours, FractionsSiEntier(cours)); }

// Works from what the row holds, not from where the course stands now, so it still succeeds after
// the course's record has been moved or unplaced. True means the row may have held the course and
// was processed.
bool TOrzJourneeRessource::RetirerCours(uint32_t cours, const std::vector<uint32_t>& fractions) {
  if (!visible_ || TableCours == nullptr) return false;
  int32_t position = 0;
  // `position` is required by the search but its value is not used.
  if (!EnsembleChercher(cours, tenus_, position) &&
      std::none_of(fractions.begin(), fractions.end(), [&](uint32_t f) { return EnsembleChercher(f, tenus_, position); }))
    return false;
  // Every slot holding a course lies in a block: a row without a block of the course holds none of it
  // (but while blocks wait to be laid out, a course may stand in slots whose block went with another).
  const bool enAttente = attenteDebut_ < attenteFin_;
  if (!enAttente &&
      std::none_of(blocs_.begin(), blocs_.end(), [&](const auto& b) { return BlocTientCours(*b, cours, fractions); }))
    return false;
  SauverPointeurCours();
  int32_t premier = 0;
  int32_t longueur = 0;
  // Blocks go first, then the slots, then the layout: if the course were still in a slot when
  // Disposer runs, it would come back in a new block.
  RetirerBlocsCours(cours, *this, premier, longueur);
  // The course leaves every slot where the row holds it, wherever it stands now.
  for (EnsembleCardinaux& e : coursParCreneau_) EnsembleRetirer(cours, e);
  for (uint32_t f : fractions)
    for (EnsembleCardinaux& e : coursParCreneau_) EnsembleRetirer(f, e);
  if (longueur > 0) Disposer(premier, longueur);
  // Off every slot, and off every block (those that held it are gone, the new ones come from slots).
  EnsembleRetirer(cours, tenus_);
  for (uint32_t f : fractions) EnsembleRetirer(f, tenus_);
  RestaurerPointeurCours();
  return true;
}

// All or nothing: a course leaving the row is not cut to fit. With a first slot of 40, place 44
// and n = 3 fill relative slots 4 to 6.
void TOrzJourneeRessource::AjouterCoursCreneaux(uint32_t cours, int32_t place, int32_t n) {
  if (cours == 0 || n <= 0) return;
  const int32_t debut = place - premierCreneau_;
  if (debut < 0 || debut + n > static_cast<int32_t>(coursParCreneau_.size())) return;
  for (int32_t s = debut; s < debut + n; ++s) EnsembleAjouter(cours, coursParCreneau_[static_cast<size_t>(s)]);
  // RetirerCours rejects a course missing from `tenus_` straight away, so a course put in a slot
  // without this could not be taken off again.
  EnsembleAjouter(cours, tenus_);
}

// Leaves `tenus_` alone, as the course may still be in other slots or blocks; that set may name
// too many courses but must not miss one.
void TOrzJourneeRessource::RetirerCoursCreneaux(uint32_t cours, int32_t place, int32_t n) {
  if (cours == 0 || n <= 0) return;
  const int32_t debut = place - premierCreneau_;
  if (debut < 0 || debut + n > static_cast<int32_t>(coursParCreneau_.size())) return;
  for (int32_t s = debut; s < debut + n; ++s) EnsembleRetirer(cours, coursParCreneau_[static_cast<size_t>(s)]);
}

// Existing blocks are not looked at: one left over the span would get a second beside it. The new
// blocks are not shown here; that is left to the caller.
void TOrzJourneeRessource::DisposerBlocs(int32_t premier, int32_t nombre) {
  // Absolute places become relative and are cut to the row: with a first slot of 40, places 38 to
  // 45 scan slots 0 to 5.
  int32_t s = std::max(0, premier - premierCreneau_);
  const int32_t fin = std::min(premier - premierCreneau_ + nombre, NombreCreneaux());
  // A block is a widget: one is made only for a slot that starts one.
  std::unique_ptr<TBloc> bloc;
  while (s < fin) {
    if (CoursDuCreneau(s).Nombre == 0) {
      ++s;
      continue;
    }
    // After a move into `blocs_` the pointer is null and a new block is made; a block that took no
    // course is used again for the next slot.
    if (!bloc) bloc = std::make_unique<TBloc>(grille_, this);
    bloc->CalerSurCreneau(this, s);
    if (bloc->NombreCours() > 0) {
      // CalerSurCreneau works in relative slots while a stored block keeps an absolute place, so
      // the shift comes before Positionner. With a first slot of 40, a block at slot 4 of length 3
      // becomes 44, and the scan resumes at 44 - 40 + 3 = 7.
      bloc->PremierCreneau += premierCreneau_;
      s = bloc->PremierCreneau - premierCreneau_ + bloc->Longueur;
      bloc->Positionner();
      blocs_.push_back(std::move(bloc));
    } else {
      ++s;
    }
  }
}

void TOrzJourneeRessource::Disposer(int32_t premier, int32_t nombre) {
  if (!differees_) {
    DisposerBlocs(premier, nombre);
    return;
  }
  const bool enAttente = attenteDebut_ < attenteFin_;
  // Keeps one span enclosing all requests: 44 to 47, then 52 to 54, leaves 44 to 54 waiting.
  attenteDebut_ = enAttente ? std::min(attenteDebut_, premier) : premier;
  attenteFin_ = enAttente ? std::max(attenteFin_, premier + nombre) : premier + nombre;
}

void TOrzJourneeRessource::DisposerBlocsEnAttente() {
  if (attenteDebut_ >= attenteFin_) return;
  int32_t debut = attenteDebut_, fin = attenteFin_;
  // Emptied before the work, so the span is laid out once even if this is called again.
  attenteDebut_ = attenteFin_ = 0;
  // The blocks over the span go first, the span widened to theirs (a block left there would be laid
  // twice).
  for (bool encore = true; encore;) {
    encore = false;
    // Goes from last to first because RetirerBloc erases from the vector: the positions still to
    // visit do not shift.
    for (std::size_t i = blocs_.size(); i-- > 0;) {
      const TBloc& b = *blocs_[i];
      if (b.PremierCreneau >= fin || b.PremierCreneau + b.Longueur <= debut) continue;
      // Compared before the span is widened, otherwise the test could not be true. Waiting 44 to
      // 46 with a block from 42 to 45 becomes 42 to 46, and blocks already passed over may now
      // overlap it, hence another pass. Each such pass removes a block, so the loop ends.
      encore = encore || b.PremierCreneau < debut || b.PremierCreneau + b.Longueur > fin;
      debut = std::min(debut, b.PremierCreneau);
      fin = std::max(fin, b.PremierCreneau + b.Longueur);
      // Destroys the block `b` refers to, so its bounds are read before this.
      RetirerBloc(static_cast<int32_t>(i + 1), *this);
    }
  }
  // New blocks are appended, so those from this position on are the ones to show.
  const std::size_t avant = blocs_.size();
  DisposerBlocs(debut, fin - debut);
  // New blocks of a shown grid are hidden until shown, as a redrawn course's are.
  for (std::size_t i = avant; i < blocs_.size(); ++i) blocs_[i]->SetVisible(true);
}

void TOrzJourneeRessource::PositionnerBlocs() {
  if (grille_ == nullptr) return;
  for (auto& b : blocs_) b->Positionner();
}

std::vector<std::pair<int32_t, int32_t>> EtenduesDuCours(uint32_t cours) { return EtenduesCoursJournee(cours); }

// ---- Block lists ------------------------------------------------------------------------------------

void AfficherBlocListe(TOrzJourneeRessource& rangee, int32_t i, bool visible) {
  // Numbers start at 1; a number outside the list is ignored.
  if (i >= 1 && i <= static_cast<int32_t>(rangee.Blocs().size())) rangee.Blocs()[static_cast<size_t>(i - 1)]->SetVisible(visible);
}

// Goes by place alone, whatever courses the block holds. Ends are exclusive: a block over [40, 43)
// does not overlap a course at [43, 45). An unplaced course gives an empty result.
void BlocsChevauchantCours(uint32_t cours, const TOrzJourneeRessource& rangee, EnsembleCardinaux& numeros) {
  EnsembleVider(numeros);
  const auto etendues = EtenduesCoursJournee(cours);
  for (size_t i = 0; i < rangee.Blocs().size(); ++i) {
    const TBloc& b = *rangee.Blocs()[i];
    for (const auto& [debut, fin] : etendues)
      if (b.PremierCreneau < fin && debut < b.PremierCreneau + b.Longueur) {
        EnsembleAjouter(static_cast<uint32_t>(i + 1), numeros);
        break;
      }
  }
}

// Goes by content, so it also finds a block left at the place a course has since quitted.
void BlocsContenantCours(uint32_t cours, const TOrzJourneeRessource& rangee, EnsembleCardinaux& numeros) {
  EnsembleVider(numeros);
  const auto fractions = FractionsSiEntier(cours);
  for (size_t i = 0; i < rangee.Blocs().size(); ++i)
    if (BlocTientCours(*rangee.Blocs()[i], cours, fractions)) EnsembleAjouter(static_cast<uint32_t>(i + 1), numeros);
}

// `numero` is left untouched when the answer is false.
bool PremierBlocContenant(uint32_t cours, const TOrzJourneeRessource& rangee, int32_t& numero) {
  const auto fractions = FractionsSiEntier(cours);
  for (size_t i = 0; i < rangee.Blocs().size(); ++i)
    if (BlocTientCours(*rangee.Blocs()[i], cours, fractions)) {
      numero = static_cast<int32_t>(i + 1);
      return true;
    }
  return false;
}

void AjouterBloc(std::unique_ptr<TBloc> bloc, TOrzJourneeRessource& rangee) {
  // Must come before the move, which empties `bloc`. Without it RetirerCours would not recognise
  // the courses of a block that did not come from the slots.
  for (int32_t i = 1; i <= bloc->NombreCours(); ++i) rangee.NoterCoursTenu(bloc->NiemeCours(i));
  rangee.Blocs().push_back(std::move(bloc));
}

// Erasing lowers the number of every later block by one, so several removals by number must run
// from the highest down. The slot sets are not changed.
void RetirerBloc(int32_t i, TOrzJourneeRessource& rangee) {
  auto& blocs = rangee.Blocs();
  if (i < 1 || i > static_cast<int32_t>(blocs.size())) return;
  blocs[static_cast<size_t>(i - 1)]->SetVisible(false);
  blocs.erase(blocs.begin() + (i - 1));
}

// Empties the list alone: the slots keep their courses, and DisposerBlocs can make the blocks
// again from them.
void ViderBlocs(TOrzJourneeRessource& rangee) {
  for (auto& b : rangee.Blocs()) b->SetVisible(false);
  rangee.Blocs().clear();
}

void RetirerBlocsCours(uint32_t cours, TOrzJourneeRessource& rangee, int32_t& premier, int32_t& longueur) {
  premier = 0;
  longueur = 0;
  EnsembleCardinaux numeros;
  EnsembleInitialiser(numeros);
  // The blocks overlapping the course where it stands, and those that still hold it elsewhere.
  BlocsChevauchantCours(cours, rangee, numeros);
  EnsembleCardinaux tenants;
  EnsembleInitialiser(tenants);
  BlocsContenantCours(cours, rangee, tenants);
  // Both searches are needed, since a moved course may be held by one block and stand over
  // another. The union counts a block found by both once.
  EnsembleUnion(tenants, numeros);
  EnsembleLiberer(tenants);
  if (numeros.Nombre == 0) {
    // If the course cannot be read either, the length stays 0, which RetirerCours takes as nothing
    // to lay out.
    if (TableCours != nullptr) {
      SauverPointeurCours();
      if (XiAllerA(TableCours, cours)) {
        premier = static_cast<int32_t>(TableCours->Place);
        longueur = static_cast<int32_t>(TableCours->Duree);
      }
      RestaurerPointeurCours();
    }
  } else {
    int32_t debut = INT32_MAX;
    int32_t fin = INT32_MIN;
    // From the highest number down: with 2 and 5, erasing 5 first leaves 2 valid, whereas erasing
    // 2 first would turn 5 into 4.
    for (int32_t k = numeros.Nombre; k >= 1; --k) {
      const auto i = static_cast<int32_t>(numeros.Valeurs[k - 1]);
      const TBloc& b = *rangee.Blocs()[static_cast<size_t>(i - 1)];
      debut = std::min(debut, b.PremierCreneau);
      fin = std::max(fin, b.PremierCreneau + b.Longueur);
      RetirerBloc(i, rangee);
    }
    premier = debut;
    longueur = fin - debut;
  }
  EnsembleLiberer(numeros);
}
