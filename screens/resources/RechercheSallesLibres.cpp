/*
 * Finds the rooms free at each place of the week for a course or a reservation, lets units be
 * checked at the current place, then places the course with them. A search first works out which
 * places the course allows, then turns each candidate room's occupation into accepted places with
 * scores, buffered and flushed into one table per place. Table rows refer by index to a shared
 * list of found units, which carries the checks. The tables must be created and the period defined
 * before a search. Database tables have one shared current record, hence the saving, restoring and
 * repositioning around most steps.
 */
#include "screens/resources/RechercheSallesLibres.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "controls/FicheModale.h"
#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/ExtractionRessources.h"
#include "courses/FractionsCours.h"
#include "courses/GroupementsCours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/GrillesAffichees.h"
#include "grid/ManipulationCours.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "placement/CommandesPlacement.h"
#include "placement/Diagnostics.h"
#include "placement/PoidsPlacement.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"
#include "screens/courses/ModificationPeriodeCours.h"
#include "screens/resources/TrisListes.h"
#include "shell/FichePreferencesGenerales.h"

namespace velcor::ecrans {

TRechercheSallesLibres RechercheSalles;

namespace {

// Either bit bars a slot, whatever the number of courses held in the value part of its word.
constexpr uint32_t kMasqueIndisponibleRecherche = kBitIndispo | kBitIndispoToutesSemaines;

// At least 1, because places are divided by it to find their day and their slot.
int32_t CreneauxParJourRecherche() { return std::max(Geometrie.CreneauxParJour, 1); }
// Held to 7 because the per-day arrays used by the walks have seven entries.
int32_t JoursRecherche() { return std::clamp(Geometrie.JoursParSemaine, 1, 7); }
bool FeriesAutorisesRecherche() { return OptionsPlacementCalcul.JoursFeriesAutorises; }

void InformerRecherche(const std::string& texte, const std::string& titre = {}) {
  controls::OrzMessageDlg(true, texte, titre, controls::GM_InformationOuConfirmation, controls::mdbOk);
}

// The words of the current resource, week by week (index 1..52) and over every week (index 0), in
// one walk of its intervals and courses, into arrays made once per search; the occupation the grids
// share is left as it was.
class MotsParSemaine {
 public:
  MotsParSemaine() {
    for (auto& m : occupation_.Mots) m = AllouerMotsCreneaux();
  }
  ~MotsParSemaine() {
    for (auto& m : occupation_.Mots) LibererMotsCreneaux(m);
  }
  // Each object owns its word arrays and frees them, so a copy would free the same arrays twice.
  MotsParSemaine(const MotsParSemaine&) = delete;
  MotsParSemaine& operator=(const MotsParSemaine&) = delete;
  const uint32_t* Semaine(int w) const { return occupation_.Mots[w]; }
  const uint32_t* const* Semaines() const { return occupation_.Mots; }

  // Over all the weeks at once (index 0 only): the resource's own slot words, as every grid reads them.
  void CalculerSurToutes(const TypeDomaineHebdomadaire& semaines) {
    CalculerIndisponibilitesRessource(nullptr, semaines, occupation_.Mots[0], true);
  }
  // Week by week (indexes 1 to 52).
  void Calculer(const TypeDomaineHebdomadaire& semaines) {
    // The calculation works on whatever OccupationRessource points to, so the pointer is aimed at
    // this object's arrays for the duration of the call and then given back to the grids.
    TypeOccupationRessource* tenue = OccupationRessource;
    OccupationRessource = &occupation_;
    CalculerOccupationRessource(true, semaines);
    OccupationRessource = tenue;
  }

 private:
  TypeOccupationRessource occupation_;
};

// The course of a one-course search, changed in memory for the evaluation of its places over the
// period and put back whatever happens: its placed weeks, week set and number of weeks, and the
// weeks of each of its links. Nothing is sent, notified or pumped while it stands.
class PreparationEvaluationCours {
 public:
  // Presents the course as if placed over the whole period. With a course domain of weeks 1-10, a
  // period of 8-15 and a link on weeks 1-5, the course becomes placed on 8-15 with a domain of
  // 1-15 and 8 weeks, while the link becomes 1-5 plus 11-15. Weeks 8-10 stay out of the link,
  // because the course already had them without that resource. An unknown course leaves the object
  // unprepared and changes nothing.
  PreparationEvaluationCours(uint32_t cours, const TypeDomaineHebdomadaire& periode) : cours_(cours) {
    if (!XiAllerA(TableCours, cours_)) return;
    placees_ = TableCours->SemainesPlacees;
    domaine_ = TableCours->DomaineSemaines;
    nombre_ = TableCours->NombreSemaines;
    // The walk only records each link's number and weeks. The changes come afterwards, so no
    // record is modified under the walk's cursor, and the same list serves to put the links back.
    ParcourirRelationsCours(
        cours_,
        [](void* d) -> uint8_t {
          static_cast<PreparationEvaluationCours*>(d)->liens_.emplace_back(XiNumeroCourant(TableRelationsCours),
                                                                          TableRelationsCours->Semaines);
          return 0;
        },
        this);
    prepare_ = true;
    const TypeDomaineHebdomadaire nouvelles = periode - domaine_;
    for (const auto& [lien, semaines] : liens_) {
      if (!XiAllerA(TableRelationsCours, lien)) continue;
      TableRelationsCours->Semaines = semaines | nouvelles;
      XiModifier(TableRelationsCours);
    }
    // The assignments below write into whichever course is current, so the course is selected
    // again after the work on its links.
    XiAllerA(TableCours, cours_);
    TableCours->SemainesPlacees = periode;
    TableCours->DomaineSemaines = domaine_ | periode;
    const int32_t n = TMethodesDomaine::NombreSemaines(periode);
    // An empty period keeps the former number of weeks instead of writing zero.
    if (n != 0) TableCours->NombreSemaines = static_cast<uint32_t>(n);
    XiModifier(TableCours);
  }
  // Puts back the course, then its links, from the values taken at construction, and leaves the
  // course current. A link or course that can no longer be found is passed over.
  ~PreparationEvaluationCours() {
    if (!prepare_) return;
    if (XiAllerA(TableCours, cours_)) {
      TableCours->SemainesPlacees = placees_;
      TableCours->DomaineSemaines = domaine_;
      TableCours->NombreSemaines = nombre_;
      XiModifier(TableCours);
    }
    for (const auto& [lien, semaines] : liens_) {
      if (!XiAllerA(TableRelationsCours, lien)) continue;
      TableRelationsCours->Semaines = semaines;
      XiModifier(TableRelationsCours);
    }
    XiAllerA(TableCours, cours_);
  }
  PreparationEvaluationCours(const PreparationEvaluationCours&) = delete;
  PreparationEvaluationCours& operator=(const PreparationEvaluationCours&) = delete;
  bool Prepare() const { return prepare_; }

 private:
  uint32_t cours_;
  bool prepare_ = false;
  TypeDomaineHebdomadaire placees_, domaine_;
  uint32_t nombre_ = 0;
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> liens_;
};

// The number of weeks of a set, inline: the library's count is a call on builds for any x86-64.
inline int32_t NombreBits(uint64_t x) {
  // Adds the bits in pairs, then in groups of four, then in bytes, and folds the bytes into the
  // lowest one. For binary 1011 the pairs give 1 and 2, then the group gives 3. The final mask is
  // wide enough because the count cannot exceed 64.
  x -= (x >> 1) & 0x5555555555555555ull;
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  x += x >> 8;
  x += x >> 16;
  x += x >> 32;
  return static_cast<int32_t>(x & 0x7F);
}

bool SalleDansRubrique(uint32_t salle, uint32_t famille, uint32_t rubrique) {
  return SousFamilleDeLElement(famille, salle) == rubrique;
}

int32_t RangSalleIndex1(uint32_t salle) { return XiRangDuNumero(TableRessources, salle, kIndexRessourceNomUnique); }

}  // namespace

TRechercheSallesLibres::TRechercheSallesLibres() {
  // The evaluation is a callable member, so it can be replaced. The default fills the shared place
  // values that the search reads back through ValeursPlaces. The holiday option is read at each
  // call, not once at construction.
  EvaluerPlacesCours = [](const TypeDomaineHebdomadaire& semaines) {
    CalculerValeursPlacesCours(semaines, true, true, true, FeriesAutorisesRecherche());
  };
}

TRechercheSallesLibres::~TRechercheSallesLibres() = default;

int32_t TRechercheSallesLibres::Duree() const {
  // Without a description a place lasts one slot, so the walks still have a span to test.
  return DescriptionRecherche != nullptr ? static_cast<int32_t>(DescriptionRecherche->Duree) : 1;
}

// ---- Result tables ---------------------------------------------------------------------------------

void TRechercheSallesLibres::CreerTablesRecherche() {
  tablesCreees_ = true;
  ViderTablesPlaces();
}

// Moves the tables into the reserve tablesLibres_, where ViderTamponPlace takes them back. A null
// table then means that no room was found at the place. The found units and their index by room
// are kept, so a further search reuses their entries instead of adding them again.
void TRechercheSallesLibres::ViderTablesPlaces() {
  // Emptied tables keep their room: the next search fills about as many rows again.
  for (auto& t : places_) {
    if (!t) continue;
    t->clear();
    tablesLibres_.push_back(std::move(t));
  }
  PlaceCourante = kPlaceAucune;
  // The checks belonged to the places' rows.
  for (TypeSalleTrouvee& e : sallesTrouvees_) {
    e.Cochee = 0;
    // A unit under limited access starts out of reach, and the other units start checkable.
    e.Accessible = e.AccesLimite != 0 ? 0 : 1;
    e.Semaines = {};
  }
  CumulSemaines = {};
  TexteDecompte = TexteDecompteCours;
}

// Emptying the places moves their tables into the reserve, so the reserve is cleared after it to
// release them. With tablesCreees_ false, a walk returns at once until CreerTablesRecherche is
// called again.
void TRechercheSallesLibres::DetruireTablesRecherche() {
  sallesTrouvees_.clear();
  premiereEntree_.clear();
  ViderTablesPlaces();
  tablesLibres_.clear();
  tablesCreees_ = false;
}

const std::vector<TypeSallePlace>* TRechercheSallesLibres::TablePlace(int32_t place) const {
  if (place < 0 || place >= kNombreMaxPlaces) return nullptr;
  return places_[static_cast<size_t>(place)].get();
}

int32_t TRechercheSallesLibres::NombreSallesPlace(int32_t place) const {
  const auto* t = TablePlace(place);
  return t != nullptr ? static_cast<int32_t>(t->size()) : 0;
}

// Returns the number of rows and tells whether the rooms together cover the search weeks. Outside
// one-week mode each row is free over the whole search, so coverage is granted. In one-week mode
// the free weeks are united: for a search of weeks 1-4 with one room free on 1-2 and another on 3,
// week 4 is missing and the place is not covered. When the place has no table `couvert` is left
// untouched, so the caller must set it beforehand.
int32_t TRechercheSallesLibres::NombreSallesEtCouverture(int32_t place, bool& couvert) const {
  const auto* t = TablePlace(place);
  if (t == nullptr) return 0;
  if (!ModeUneSemaine) {
    couvert = true;
  } else {
    TypeDomaineHebdomadaire u;
    for (const TypeSallePlace& r : *t) u |= r.SemainesLibres;
    couvert = (SemainesRecherche - u).EstVide();
  }
  return static_cast<int32_t>(t->size());
}

// Ranks start at 1 and follow the table's present order, so a rank is stale after a sort. The call
// also makes the room current in TableRessources. The returned row lives in the table and must not
// be kept past a change to it.
const TypeSallePlace* TRechercheSallesLibres::PositionnerSurSalleDeRang(int32_t rang) {
  const auto* t = TablePlace(PlaceCourante);
  if (t == nullptr || rang < 1 || rang > static_cast<int32_t>(t->size())) return nullptr;
  const TypeSallePlace& r = (*t)[static_cast<size_t>(rang - 1)];
  if (TableRessources != nullptr) XiAllerA(TableRessources, sallesTrouvees_[r.Entree].Salle);
  return &r;
}

uint8_t TRechercheSallesLibres::CritereTri() const { return CritereTriSallesLibres(); }
void TRechercheSallesLibres::FixerCritereTri(uint8_t critere) { FixerCritereTriSallesLibres(critere); }

// Gives each row an integer key, then sorts by ascending key, with ties in the order the units
// were found. A "largest first" order is obtained by subtracting from 0x7FFFFFFF: a capacity of 30
// gives a smaller key than 20 and so comes first. A row whose room cannot be found keeps its
// former key.
int32_t TRechercheSallesLibres::TrierSallesPlace(int32_t place) {
  auto* t = place >= 0 && place < kNombreMaxPlaces ? places_[static_cast<size_t>(place)].get() : nullptr;
  if (t == nullptr || TableRessources == nullptr) return 0;
  const uint8_t critere = CritereTri();
  SauverPositionRessources();
  for (TypeSallePlace& r : *t) {
    const TypeSalleTrouvee& e = sallesTrouvees_[r.Entree];
    if (!XiAllerA(TableRessources, e.Salle)) continue;
    switch (critere) {
      // The large constant pushes the unchecked units behind the checked ones, and each of the two
      // groups stays in name order.
      case 1: r.CleTri = RangSalleIndex1(e.Salle) + (e.Cochee != 0 ? 0 : 0x3FFFFFFF); break;
      case 2: r.CleTri = RangSalleIndex1(e.Salle); break;
      case 3: {
        // Ordered by owner, then by protection. A protected room whose owner has rank 4 gets 41
        // and an unprotected one gets 40. Rooms without an owner keep 0 and come first.
        const std::string code = LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire);
        int32_t cle = 0;
        if (!code.empty()) {
          if (reseau::TableUtilisateurs != nullptr) {
            // Looking up the owner moves the users' table, so its position is put back before the
            // next row.
            XiSauverPosition(reseau::TableUtilisateurs);
            if (reseau::TrouverUtilisateurParCode(code))
              cle = XiRang(reseau::TableUtilisateurs, reseau::kIndexUtilisateurCode) * 10;
            XiRestaurerPosition(reseau::TableUtilisateurs);
          }
          if (TableRessources->Salle.Protection != 0) cle += 1;
        }
        r.CleTri = cle;
        break;
      }
      case 4: r.CleTri = 0x7FFFFFFF - EffectifRessource(); break;
      default: r.CleTri = 0x7FFFFFFF - r.Score; break;
    }
  }
  RestaurerPositionRessources();
  std::stable_sort(t->begin(), t->end(), [](const TypeSallePlace& a, const TypeSallePlace& b) {
    return a.CleTri != b.CleTri ? a.CleTri < b.CleTri : a.Entree < b.Entree;
  });
  return static_cast<int32_t>(t->size());
}

// ---- Period and course weeks ---------------------------------------------------------------------

void TRechercheSallesLibres::DefinirPeriodeRecherche(const TypeDomaineHebdomadaire& periode) {
  // Rooms are looked for outside the locked weeks of the base, while Periode and its copy keep the
  // whole period for the placing and for the counts.
  SemainesRecherche = periode - SemainesVerrouilleesBase();
  Periode = periode;
  PeriodeCopie = periode;
  if (!ModeCours || DescriptionRecherche == nullptr || TableCours == nullptr) return;
  SemainesSallesCours = {};
  if (DescriptionRecherche->Cours.Nombre == 0) return;
  SauverPointeurCours();
  const uint32_t cours = DescriptionRecherche->Cours.Valeurs[0];
  const bool existe = XiAllerA(TableCours, cours);
  // Weeks of the period outside the course's domain count as present for each of its resources.
  // With a period of 1-10, a domain of 1-6 and a link on 1-3, the node is present on 1-3 and 7-10.
  // If the course no longer exists, the whole period counts.
  const TypeDomaineHebdomadaire autres = existe ? periode - TableCours->DomaineSemaines : periode;
  for (TNoeudRessource* n = DescriptionRecherche->PremierNoeud; n != nullptr; n = n->Suivant) {
    if (n->Ressource == 0 || n->Genre == kGenreNoeudMatiere) continue;
    TypeDomaineHebdomadaire lien;
    if (existe) {
      SauverPointeurRelations();
      // A resource may be tied to the course by several links, so their weeks are united.
      for (uint32_t r : ListerRelationsRessourceCours(cours, n->Ressource))
        if (XiAllerA(TableRelationsCours, r)) lien |= TableRelationsCours->Semaines;
      RestaurerPointeurRelations();
    }
    n->SemainesPresence = autres | (periode & lien);
    if (n->Genre == kGenreNoeudSalle) SemainesSallesCours |= n->SemainesPresence;
  }
  RestaurerPointeurCours();
}

void TRechercheSallesLibres::AjouterSemainesAuDecompte(const TypeDomaineHebdomadaire& semaines, std::string& texte,
                                                       const TypeDomaineHebdomadaire& periode) {
  // The text has one character per week: a blank outside the period, otherwise a digit that counts
  // the rooms. Any other length means the count has not been started. That is why clearing the
  // text is enough to begin again.
  if (texte.size() != 52) {
    texte.assign(52, ' ');
    for (int w = 1; w <= 52; ++w)
      if (periode.Contient(w)) texte[static_cast<size_t>(w - 1)] = '0';
  }
  for (int w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    char& c = texte[static_cast<size_t>(w - 1)];
    // A week outside the period starts directly at '1'. The tenth room turns '9' into '+', which
    // then stays as it is, because one character can show no larger count.
    if (c == ' ') c = '1';
    else if (c == '9') c = '+';
    else if (c >= '0' && c <= '8') ++c;
  }
}

// Counts the rooms the course already has, week by week. The resulting text is the base from which
// each recount of the checked rooms starts. It applies to a search on exactly one course;
// otherwise the count stays empty.
void TRechercheSallesLibres::InitialiserCumulCours() {
  SemainesSallesCours = {};
  TexteDecompteCours.clear();
  if (ModeCours && DescriptionRecherche != nullptr && DescriptionRecherche->Cours.Nombre == 1) {
    for (TNoeudRessource* n = DescriptionRecherche->PremierNoeud; n != nullptr; n = n->Suivant) {
      if (n->Genre != kGenreNoeudSalle || n->Ressource == 0) continue;
      const TypeDomaineHebdomadaire s = n->SemainesPresence & PeriodeCopie;
      SemainesSallesCours |= s;
      AjouterSemainesAuDecompte(s, TexteDecompteCours, Periode);
    }
  }
  TexteDecompte = TexteDecompteCours;
}

// Counts again from the course's own text instead of adjusting the shown one, since a '+' no
// longer tells how many rooms it stands for and could not be lowered. Only the checked units at
// the current place take part, each with the weeks it was given.
void TRechercheSallesLibres::RecalculerCumulSalles() {
  CumulSemaines = {};
  TexteDecompte = TexteDecompteCours;
  const auto* t = TablePlace(PlaceCourante);
  if (t == nullptr) return;
  for (const TypeSallePlace& r : *t) {
    const TypeSalleTrouvee& e = sallesTrouvees_[r.Entree];
    if (e.Cochee == 0) continue;
    AjouterSemainesAuDecompte(e.Semaines, TexteDecompte, Periode);
    CumulSemaines |= e.Semaines;
  }
}

// ---- Search ----------------------------------------------------------------------------------------

bool TRechercheSallesLibres::LancerRechercheSallesLibres() {
  const int32_t places = CreneauxParSemaine();
  // Every place starts as allowed without reasons. A reservation or a search on several courses
  // skips the evaluation below and keeps these values, so only the rooms limit it.
  PlacesPossiblesCours.assign(static_cast<size_t>(places), 1);
  MotifsCours.assign(static_cast<size_t>(places), 0);
  // 1. One course: its places evaluated over the period, the course put back before anything else.
  if (ModeCours && DescriptionRecherche != nullptr && DescriptionRecherche->Cours.Nombre == 1 && TableCours != nullptr) {
    SauverPointeurCours();
    SauverPointeurRelations();
    // The preparation is local to this block, so its destructor puts the course back before either
    // path restores the table positions. Restoring them first would let that destructor move the
    // tables again.
    try {
      PreparationEvaluationCours preparation(DescriptionRecherche->Cours.Valeurs[0], Periode);
      if (preparation.Prepare()) {
        EvaluerPlacesCours(Periode.EstVide() ? PeriodeCopie : Periode);
        for (int32_t p = 0; p < places; ++p) {
          const bool possible = ValeursPlaces != nullptr && p < ValeursPlaces->NombrePlaces() &&
                                ValeursPlaces->PlacePossible(p) != 0;
          // The reasons are read twice over different weeks: the unlocked search weeks decide
          // whether the place is open to the walk, and the whole period's reasons are kept to
          // colour the grid.
          const int32_t motifs = Diagnostics != nullptr ? Diagnostics->MotifsRessources(p, SemainesRecherche) : 0;
          // A place refused by the evaluation stays open when its reasons are only ignored ones.
          // Without diagnostics the reasons are 0, so the place is open too.
          PlacesPossiblesCours[static_cast<size_t>(p)] = possible || (motifs & ~kMasqueMotifsIgnores) == 0 ? 1 : 0;
          MotifsCours[static_cast<size_t>(p)] = Diagnostics != nullptr ? Diagnostics->MotifsRessources(p, PeriodeCopie) : 0;
        }
      }
    } catch (...) {
      RestaurerPointeurRelations();
      RestaurerPointeurCours();
      throw;
    }
    RestaurerPointeurRelations();
    RestaurerPointeurCours();
  }
  // 2. The walk, under the wait window.
  SallesTrouvees = false;
  // The walk returns nothing itself: SallesTrouvees, lowered just above, is raised by the first
  // accepted place and carries the outcome back here.
  controls::ExecuterAvecPatience(Traduire("SupConstRecherche_en_cours_...7"), [this] { ParcourirSallesCandidates(); });
  // 3. Nothing anywhere.
  if (!SallesTrouvees) InformerRecherche(Traduire("SupLibreAucunePlaceTrouvee"));
  return SallesTrouvees;
}

void TRechercheSallesLibres::ParcourirSallesCandidates() {
  if (TableRessources == nullptr || !tablesCreees_) return;
  std::fill(lignesTampon_.begin(), lignesTampon_.end(), 0);  // left by a walk that threw
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  const bool filtreRubrique = RubriqueRecherche != 0;
  const TypeDomaineHebdomadaire w = SemainesRecherche;
  std::vector<uint32_t> candidates;
  // Scope 0 takes the rooms of the selected relations, and any other scope walks the rooms in name
  // order. That walk leaves out rooms of several units. Selected rooms are not filtered that way,
  // hence the handling of several units per room further down.
  if (PorteeRecherche == 0) {
    for (uint32_t relation : RelationsSelectionnees) {
      if (TableRelationsRessources == nullptr || !XiAllerA(TableRelationsRessources, relation)) continue;
      if (TableRelationsRessources->GenreSeconde != kGenreSalle) continue;
      candidates.push_back(TableRelationsRessources->Seconde);
    }
  } else {
    PositionnerSurGenreRessource(kGenreSalle);
    XiChercher(TableRessources, kIndexRessourceNomUnique);
    for (bool c = XiNumeroCourant(TableRessources) != 0; c && TableRessources->Genre == kGenreSalle;
         c = XiSuivant(TableRessources, kIndexRessourceNomUnique)) {
      const uint32_t salle = XiNumeroCourant(TableRessources);
      if (TableRessources->Salle.NombreSalles != 1) continue;
      // The checks below may move the table, and the walk's next step continues from the current
      // record, so this room must be current again before going on.
      XiSauverPosition(TableRessources);
      bool garder = true;
      if (filtreRubrique && !SalleDansRubrique(salle, FamilleRecherche, RubriqueRecherche)) garder = false;
      if (garder && VisibiliteRessourceDe(salle) == 0) garder = false;
      // Scope 1 also requires the room's own relation to be both visible and extracted; scope 2
      // stops at the visibility check.
      if (garder && PorteeRecherche == 1) {
        garder = TableRelationsRessources != nullptr && ChercherRelationPropre(salle) &&
                 TableRelationsRessources->Visible != 0 && TableRelationsRessources->Extraite != 0;
      }
      XiRestaurerPosition(TableRessources);
      if (garder) candidates.push_back(salle);
    }
  }
  // A day is closed as soon as it is a holiday in the search weeks, unless holidays are allowed.
  // It is settled once here because it does not depend on the room.
  for (int32_t jour = 0; jour < 7; ++jour)
    joursFeries_[static_cast<size_t>(jour)] =
        !FeriesAutorisesRecherche() && jour < JoursRecherche() && JourFerieDansSemaines(jour, w) ? 1 : 0;
  const int32_t places = CreneauxParSemaine();
  scoreSalle_.assign(static_cast<size_t>(places), 0);
  unitesSalle_.assign(static_cast<size_t>(places), 0);
  semainesSalle_.assign(static_cast<size_t>(places), 0);
  accepteeSalle_.assign(static_cast<size_t>(places), 0);
  prisSemaines_.assign(static_cast<size_t>(places) + 1, 0);
  bloqueSemaines_.assign(static_cast<size_t>(places) + 1, 0);
  // A group's words are worked out at its first room and reused for its other rooms. `mots`, in
  // contrast, is one set of arrays filled again for each room.
  std::unordered_map<uint32_t, std::unique_ptr<MotsParSemaine>> groupes;
  MotsParSemaine mots;
  for (uint32_t salle : candidates) {
    if (!XiAllerA(TableRessources, salle)) continue;
    const int32_t unites = std::max(TableRessources->Salle.NombreSalles, 1);
    // 1. The course's own rooms are not offered again.
    if (ModeCours && unites == 1 && DescriptionRecherche != nullptr && DescriptionRecherche->Cours.Nombre == 1 &&
        ChercherNoeudRessource(salle, kGenreNoeudSalle, DescriptionRecherche->PremierNoeud) != nullptr)
      continue;
    // 2. The heading, for the selected rows.
    if (PorteeRecherche == 0 && filtreRubrique && !SalleDansRubrique(salle, FamilleRecherche, RubriqueRecherche))
      continue;
    // The heading check may have moved the table, and the capacity, site and access calls below
    // read the current room.
    XiAllerA(TableRessources, salle);
    // 3. Capacity: a room without a capacity passes.
    const int32_t effectif = EffectifRessource();
    if (EffectifRequis > 0 && effectif != 0 && effectif < EffectifRequis) continue;
    // 4. Site.
    if (SiteRecherche != 0 && SiteDeLaSalle() != SiteRecherche) continue;
    // Read now, while the room is still current, because the group lookup below moves the table.
    const uint8_t accesLimite = RessourceEnAccesLimite() ? 1 : 0;
    // In one-week mode a room of one unit gives its weeks per slot straight from its intervals and
    // courses; a room of several units counts its group's courses in its words.
    bool semainesFaites = false;
    if (ModeUneSemaine) {
      semainesFaites = CalculerSemainesOccupationRessource(w, prisSemaines_.data(), bloqueSemaines_.data());
      if (!semainesFaites) mots.Calculer(w);
    } else {
      mots.CalculerSurToutes(w);
    }
    // The group is a resource with its own number of units and its own words. A room is offered
    // only where the group still has a free unit. After the group is read, the room is made
    // current again.
    const uint32_t groupe = GroupeDeSallesDe(salle);
    const MotsParSemaine* motsGroupe = nullptr;
    int32_t g = 0;
    if (groupe != 0 && XiAllerA(TableRessources, groupe)) {
      g = std::max(TableRessources->Salle.NombreSalles, 1);
      auto it = groupes.find(groupe);
      if (it == groupes.end()) {
        it = groupes.emplace(groupe, std::make_unique<MotsParSemaine>()).first;
        if (ModeUneSemaine) it->second->Calculer(w);
        else it->second->CalculerSurToutes(w);
      }
      motsGroupe = it->second.get();
      XiAllerA(TableRessources, salle);
    }
    // Only the acceptance flags need clearing between rooms: the first acceptance at a place
    // overwrites the score and weeks left by the previous room.
    std::fill(accepteeSalle_.begin(), accepteeSalle_.end(), 0);
    // 5. One pass over the weeks, or the weeks one by one.
    const bool plusieurs = unites > 1;
    if (ModeUneSemaine)
      ChercherPlacesSalleParSemaine(semainesFaites ? nullptr : mots.Semaines(), motsGroupe != nullptr ? motsGroupe->Semaines() : nullptr, g,
                                    plusieurs, w);
    else
      ChercherPlacesSalle(mots.Semaine(0), motsGroupe != nullptr ? motsGroupe->Semaine(0) : nullptr, g, plusieurs, w,
                          w);
    AjouterResultatsSalle(salle, unites, accesLimite, groupe);
  }
  // Must follow the last room, because partly filled buffers have not reached their tables yet.
  ViderTampons();
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
}

// Tries each start that keeps the whole duration within one day. With 10 slots a day and a
// duration of 3, the starts are slots 0 to 7, and slot 7 of the third day is place 27. Closed days
// and places barred to the course are passed over before `juger` is called. `juger` decides on the
// room and fills in the weeks, points and free units.
template <class Juger>
void TRechercheSallesLibres::ParcourirPlacesSalle(Juger juger) {
  const int32_t d = Duree();
  const int32_t parJour = CreneauxParJourRecherche();
  const int32_t places = std::min(CreneauxParSemaine(), static_cast<int32_t>(PlacesPossiblesCours.size()));
  for (int32_t jour = 0; jour < JoursRecherche(); ++jour) {
    // b. Not on a holiday of the weeks checked.
    if (joursFeries_[static_cast<size_t>(jour)] != 0) continue;
    for (int32_t s = 0; s + d <= parJour; ++s) {
      const int32_t p = jour * parJour + s;
      // Later starts of the day would pass the end as well, so the day is left.
      if (p + d > places) break;
      // a. The course's own reasons, 11 and 12 left aside.
      if (PlacesPossiblesCours[static_cast<size_t>(p)] == 0) continue;
      TypePlaceJugee jugee;
      if (!juger(jour, s, p, jugee)) continue;
      SallesTrouvees = true;
      const auto i = static_cast<size_t>(p);
      if (accepteeSalle_[i] == 0) {
        accepteeSalle_[i] = 1;
        scoreSalle_[i] = jugee.Points;
        semainesSalle_[i] = jugee.Semaines;
      } else {
        scoreSalle_[i] += jugee.Points;
        semainesSalle_[i] |= jugee.Semaines;
      }
      unitesSalle_[i] = jugee.Unites;
    }
  }
}

// Judges one room over all the weeks together, from words that merge them. An accepted place is
// therefore free in the whole set `a`, and it receives that set as its free weeks.
void TRechercheSallesLibres::ChercherPlacesSalle(const uint32_t* mots, const uint32_t* motsGroupe,
                                                 int32_t unitesGroupe, bool plusieurs, const TypeDomaineHebdomadaire& a,
                                                 const TypeDomaineHebdomadaire& semainesControles) {
  if (mots == nullptr) return;
  (void)semainesControles;  // the holidays of the search weeks are read once per search
  const int32_t d = Duree();
  const int32_t parJour = CreneauxParJourRecherche();
  const int32_t places = std::min(CreneauxParSemaine(), static_cast<int32_t>(PlacesPossiblesCours.size()));
  // Per slot, counted from the week's start: the slots taken or unavailable (a place is free when
  // its span holds none), and the slots that reach their day's running peak of units in use (the
  // day counts as taken for a place of several units when its span holds none of them). So a
  // place is judged and scored without walking its span or its day again.
  bloques_.assign(static_cast<size_t>(places) + 1, 0);
  atteintes_.assign(static_cast<size_t>(places) + 1, 0);
  int32_t* bloc = bloques_.data();
  int32_t* att = atteintes_.data();
  uint8_t jourPris[7] = {};
  for (int32_t jour = 0; jour < JoursRecherche(); ++jour) {
    // The peak starts again each day, whereas the two counts run on through the week. Only
    // differences inside a day are read, so the carried totals cancel out.
    uint32_t m = 0;
    const int32_t debut = jour * parJour, fin = std::min((jour + 1) * parJour, places);
    for (int32_t i = debut; i < fin; ++i) {
      const uint32_t v = mots[i] & kMasqueValeurMot;
      if (v > 0) jourPris[jour] = 1;
      // For day values 1, 0, 0 the count runs 1, 1, 1. A two-slot place at the second slot adds
      // nothing, so the day counts as taken. For 0, 0, 1 a place at the first slot adds 2, so it
      // does not. For a free span, this amounts to asking whether a course comes before it that
      // day.
      att[i + 1] = att[i] + (v >= m ? 1 : 0);
      if (v > m) m = v;
      // With only the second of four slots taken, the counts from the start are 0, 0, 1, 1, 1. A
      // two-slot place at slot 2 compares 1 with 1 and is free; at slot 0 it compares 0 with 1 and
      // is refused.
      bloc[i + 1] = bloc[i] + ((mots[i] & kMasqueIndisponibleRecherche) != 0 || v > 0 ? 1 : 0);
    }
  }
  uint64_t semainesA = 0;
  // The bytes of the week set are copied into one integer, with any remaining high bytes left at
  // zero. AjouterResultatsSalle does the reverse copy.
  std::memcpy(&semainesA, a.Octets, kTailleDomaine);
  const bool edition = ContexteEditionDescription != 0;
  ParcourirPlacesSalle([&](int32_t jour, int32_t s, int32_t p, TypePlaceJugee& jugee) {
    // c. The room itself.
    if (bloc[p + d] != bloc[p]) return false;
    // d. Its room group's free units.
    if (motsGroupe != nullptr) {
      jugee.Unites = unitesGroupe;
      // The units left are those of the busiest slot. With 3 units, of which 1 then 2 are in use
      // over the span, 1 remains. An unavailable group slot refuses the place outright.
      for (int32_t i = p; i < p + d; ++i) {
        if ((motsGroupe[i] & kMasqueIndisponibleRecherche) != 0) return false;
        jugee.Unites = std::min(jugee.Unites, unitesGroupe - static_cast<int32_t>(motsGroupe[i] & kMasqueValeurMot));
      }
      if (jugee.Unites <= 0) return false;
    }
    // e. Accepted, scored as ScorePlace scores it.
    jugee.Semaines = semainesA;
    if (edition) return true;
    const bool occupe = plusieurs ? att[p + d] == att[p] : jourPris[jour] != 0;
    jugee.Points = kScorePlaceSemaine + (occupe ? kBonusJourOccupe : 0);
    const uint32_t ici = mots[p] & kMasqueValeurMot;
    // Neighbours count only inside the day: the first slot does not look at the evening before,
    // nor the last at the next morning.
    if (s != 0) {
      const uint32_t avant = mots[p - 1] & kMasqueValeurMot;
      if (plusieurs ? avant > ici : avant != 0) jugee.Points += kBonusCreneauVoisin;
    }
    if (s + d < parJour) {
      const uint32_t apres = mots[p + d] & kMasqueValeurMot;
      if (plusieurs ? apres > ici : apres != 0) jugee.Points += kBonusCreneauVoisin;
    }
    return true;
  });
}

void TRechercheSallesLibres::ChercherPlacesSalleParSemaine(const uint32_t* const* mots,
                                                           const uint32_t* const* motsGroupe, int32_t unitesGroupe,
                                                           bool plusieurs, const TypeDomaineHebdomadaire& semaines) {
  // Each week counts as if searched alone, in increasing order: a place is kept in the weeks in
  // which its span is free (and its group has a free unit), scored 100 to 125 in each of them, its
  // free units those of the last such week. The weeks are bits of one word per slot, so a place is
  // judged and scored over all of them at once.
  const int32_t d = Duree();
  const int32_t parJour = CreneauxParJourRecherche();
  const int32_t places = std::min(CreneauxParSemaine(), static_cast<int32_t>(PlacesPossiblesCours.size()));
  uint64_t w = 0;
  std::memcpy(&w, semaines.Octets, kTailleDomaine);
  // Bit n stands for week n. Bit 0 is cleared because index 0 of the words holds all the weeks
  // merged, not a week of its own.
  w &= ((uint64_t{1} << 53) - 1) & ~uint64_t{1};  // weeks 1 to 52
  if (w == 0 || places <= 0) return;
  const auto n = static_cast<size_t>(places) + 1;
  // Without words, the room's weeks are given: taken in prisSemaines_, unavailable in bloqueSemaines_.
  const bool motsSalle = mots != nullptr;
  if (motsSalle) {
    prisSemaines_.assign(n, 0);
    bloqueSemaines_.assign(n, 0);
  } else {
    // Unavailable weeks and taken weeks arrive apart. Merging them lets one test reject both,
    // while prisSemaines_ alone still serves the bonuses. The extra last entry is set to zero.
    for (size_t i = 0; i < static_cast<size_t>(places); ++i) bloqueSemaines_[i] |= prisSemaines_[i];
    prisSemaines_[static_cast<size_t>(places)] = bloqueSemaines_[static_cast<size_t>(places)] = 0;
  }
  prisAvantSemaines_.assign(n, 0);
  uint64_t* pris = prisSemaines_.data();
  uint64_t* bloque = bloqueSemaines_.data();
  uint64_t* groupeBloque = nullptr;
  if (motsGroupe != nullptr) {
    groupeBloqueSemaines_.assign(n, 0);
    groupeBloque = groupeBloqueSemaines_.data();
  }
  // The comparison below is unsigned, so a negative number of units is brought to 0 first. At 0,
  // each slot of the group counts as full.
  const auto seuilGroupe = static_cast<uint32_t>(std::max(unitesGroupe, 0));
  // Built in halves of 32 weeks, without branches, so that the compiler runs these loops over
  // several slots at once.
  const auto places32 = static_cast<size_t>(places);
  // Six blocks of one entry per slot: taken, barred and group-barred, each as a low half for weeks
  // up to 31 and a high half for the rest. Week 40 goes into the high half with a shift of 8.
  moitiesSemaines_.assign(motsSalle || motsGroupe != nullptr ? 6 * places32 : 0, 0);
  uint32_t* moities = moitiesSemaines_.data();
  // A week whose words are those of the week before (the room's and its group's) is not read again:
  // it takes that week's bits once the masks are built.
  const size_t octets = places32 * sizeof(uint32_t);
  uint64_t copies = 0;
  // Visits the set weeks in increasing order, clearing the lowest bit each time round.
  for (uint64_t reste = motsSalle || motsGroupe != nullptr ? w : 0; reste != 0; reste &= reste - 1) {
    const int semaine = std::countr_zero(reste);
    // The week before must itself be searched, otherwise it has no bits here to copy. This also
    // keeps week 1 from being compared with index 0. When the room's weeks were given directly,
    // only the group's words are compared, since only the group's masks are built here.
    if (((w >> (semaine - 1)) & 1) != 0 &&
        (!motsSalle || std::memcmp(mots[semaine], mots[semaine - 1], octets) == 0) &&
        (motsGroupe == nullptr || std::memcmp(motsGroupe[semaine], motsGroupe[semaine - 1], octets) == 0)) {
      copies |= uint64_t{1} << semaine;
      continue;
    }
    const int decalage = semaine & 31;
    const size_t moitie = semaine >= 32 ? places32 : 0;
    uint32_t* prisMoitie = moities + moitie;
    uint32_t* bloqueMoitie = moities + 2 * places32 + moitie;
    if (motsSalle) {
      const uint32_t* m = mots[semaine];
      for (int32_t i = 0; i < places; ++i) {
        const uint32_t x = m[i];
        // The test gives 0 or 1, shifted to the week's bit. Other weeks of the same half are kept
        // by the OR.
        prisMoitie[i] |= static_cast<uint32_t>((x & kMasqueValeurMot) != 0) << decalage;
        bloqueMoitie[i] |= static_cast<uint32_t>((x & (kMasqueValeurMot | kMasqueIndisponibleRecherche)) != 0)
                           << decalage;
      }
    }
    if (groupeBloque != nullptr) {
      uint32_t* groupeMoitie = moities + 4 * places32 + moitie;
      const uint32_t* mg = motsGroupe[semaine];
      for (int32_t i = 0; i < places; ++i) {
        const uint32_t x = mg[i];
        groupeMoitie[i] |= static_cast<uint32_t>((x & kMasqueValeurMot) >= seuilGroupe ||
                                                 (x & kMasqueIndisponibleRecherche) != 0)
                           << decalage;
      }
    }
  }
  // Joins the two halves of a block into one 64-bit mask per slot, the high half supplying weeks
  // 32 and up.
  auto assembler = [&](uint64_t* masques, size_t premiere) {
    for (size_t i = 0; i < places32; ++i)
      masques[i] = moities[premiere + i] | static_cast<uint64_t>(moities[premiere + places32 + i]) << 32;
  };
  if (motsSalle) {
    assembler(pris, 0);
    assembler(bloque, 2 * places32);
  }
  if (groupeBloque != nullptr) assembler(groupeBloque, 4 * places32);
  if (copies != 0) {
    // Each run of copied weeks takes the bit of the week that heads it, in doublings: after the
    // step of `pas`, a week holds the bits of the 2 × `pas` weeks up to it within its run.
    auto recopier = [&](uint64_t* masques) {
      // If weeks 4, 5 and 6 repeat week 3, the first step copies bit 3 to 4 and leaves weeks 5 and
      // 6 to do. The second shifts by 2 and fills both from 3 and 4. Weeks that are not copies are
      // never in `r`, so their own bits stay unchanged.
      uint64_t r = copies;
      for (int pas = 1; pas < 64 && r != 0; pas *= 2) {
        for (size_t i = 0; i < places32; ++i) masques[i] |= (masques[i] << pas) & r;
        r &= r << pas;
      }
    };
    if (motsSalle) {
      recopier(pris);
      recopier(bloque);
    }
    if (groupeBloque != nullptr) recopier(groupeBloque);
  }
  // The weeks in which the day holds a course before each slot, and anywhere in it.
  uint64_t jourPris[7] = {};
  for (int32_t jour = 0; jour < JoursRecherche(); ++jour) {
    uint64_t avant = 0;
    const int32_t debut = jour * parJour, fin = std::min((jour + 1) * parJour, places);
    for (int32_t i = debut; i < fin; ++i) {
      // Stored before the slot's own weeks are added, so it covers strictly earlier slots of the
      // same day.
      prisAvantSemaines_[static_cast<size_t>(i)] = avant;
      avant |= pris[i];
    }
    jourPris[jour] = avant;
  }
  // Their numbers of weeks, which score a place free in every search week without counting again
  // (the weeks before a slot count for a room of several units only).
  nombresPris_.resize(places32);
  for (size_t i = 0; i < places32; ++i) nombresPris_[i] = NombreBits(pris[i]);
  if (plusieurs) {
    nombresPrisAvant_.resize(places32);
    for (size_t i = 0; i < places32; ++i) nombresPrisAvant_[i] = NombreBits(prisAvantSemaines_[i]);
  }
  int32_t nombresJour[7] = {};
  for (int32_t jour = 0; jour < 7; ++jour) nombresJour[jour] = NombreBits(jourPris[jour]);
  const int32_t nombreSemaines = NombreBits(w);
  const bool edition = ContexteEditionDescription != 0;
  ParcourirPlacesSalle([&](int32_t jour, int32_t s, int32_t p, TypePlaceJugee& jugee) {
    // Starts from the search weeks and removes those barred at any slot of the span. For weeks
    // 1-4, a slot barred in week 2 and another in week 4 leave weeks 1 and 3. The place is refused
    // only when no week remains.
    uint64_t libres = w;
    for (int32_t i = p; i < p + d; ++i) libres &= ~bloque[i];
    if (groupeBloque != nullptr)
      for (int32_t i = p; i < p + d; ++i) libres &= ~groupeBloque[i];
    if (libres == 0) return false;
    jugee.Semaines = libres;
    if (!edition && libres == w) {
      // With 4 search weeks, a day taken in 3 of them and the slot before taken in 1, the points
      // are 4 times the base, 3 times the day bonus and once the neighbour bonus. The counts made
      // beforehand are valid only when no search week is lost; the other branch must mask with
      // `libres` first.
      jugee.Points = kScorePlaceSemaine * nombreSemaines +
                     kBonusJourOccupe * (plusieurs ? nombresPrisAvant_[static_cast<size_t>(p)] : nombresJour[jour]);
      if (s != 0) jugee.Points += kBonusCreneauVoisin * nombresPris_[static_cast<size_t>(p - 1)];
      if (s + d < parJour) jugee.Points += kBonusCreneauVoisin * nombresPris_[static_cast<size_t>(p + d)];
    } else if (!edition) {
      // A room of several units counts its day as taken only before the place: its span is free.
      const uint64_t occupe = libres & (plusieurs ? prisAvantSemaines_[static_cast<size_t>(p)] : jourPris[jour]);
      jugee.Points = kScorePlaceSemaine * NombreBits(libres) + kBonusJourOccupe * NombreBits(occupe);
      if (s != 0) jugee.Points += kBonusCreneauVoisin * NombreBits(libres & pris[p - 1]);
      if (s + d < parJour) jugee.Points += kBonusCreneauVoisin * NombreBits(libres & pris[p + d]);
    }
    // The free units of the group in the last of those weeks.
    if (motsGroupe != nullptr) {
      // The highest set bit is the last free week: for weeks 1 and 3 there are 60 leading zeros,
      // which gives 3. `libres` is not zero here, so the index stays within range.
      const uint32_t* mg = motsGroupe[63 - std::countl_zero(libres)];
      jugee.Unites = unitesGroupe;
      for (int32_t i = p; i < p + d; ++i)
        jugee.Unites = std::min(jugee.Unites, unitesGroupe - static_cast<int32_t>(mg[i] & kMasqueValeurMot));
    }
    return true;
  });
}

// Turns the room's accepted places into buffered rows, one per unit. The units of a room take
// consecutive entries: a first entry of 7 and 3 units give 7, 8 and 9, and each accepted place
// gets three rows. A room already known keeps its entries, and one accepted nowhere adds none.
void TRechercheSallesLibres::AjouterResultatsSalle(uint32_t salle, int32_t unites, uint8_t accesLimite, uint32_t groupe) {
  int32_t premiere = -1;
  if (const auto it = premiereEntree_.find(salle); it != premiereEntree_.end()) premiere = static_cast<int32_t>(it->second);
  bool aucune = true;
  for (uint8_t a : accepteeSalle_)
    if (a != 0) {
      aucune = false;
      break;
    }
  if (aucune) return;
  if (premiere < 0) {
    premiere = static_cast<int32_t>(sallesTrouvees_.size());
    premiereEntree_[salle] = static_cast<uint32_t>(premiere);
    for (int32_t u = 0; u < unites; ++u) {
      TypeSalleTrouvee e;
      e.Salle = salle;
      e.AccesLimite = accesLimite;
      e.Accessible = accesLimite != 0 ? 0 : 1;
      e.Groupe = groupe;
      sallesTrouvees_.push_back(e);
    }
  }
  const size_t places = std::min(accepteeSalle_.size(), places_.size());
  // The buffer holds kLignesTampon rows per place. The number of places does not change during a
  // walk, so this growth can only happen before rows are waiting, and resetting the counts loses
  // none.
  if (tampon_.size() < places * kLignesTampon) {
    tampon_.resize(places * kLignesTampon);
    lignesTampon_.assign(places, 0);
  }
  for (size_t p = 0; p < places; ++p) {
    if (accepteeSalle_[p] == 0) continue;
    for (int32_t u = 0; u < unites; ++u) {
      // A full buffer is flushed before the new row is written, since the next index would fall in
      // the following place's share.
      if (lignesTampon_[p] == kLignesTampon) ViderTamponPlace(p);
      TypeSallePlace& r = tampon_[p * kLignesTampon + lignesTampon_[p]++];
      r.CleTri = 0;
      r.Entree = static_cast<uint32_t>(premiere + u);
      r.UnitesLibres = unitesSalle_[p];
      r.Score = scoreSalle_[p];
      std::memcpy(r.SemainesLibres.Octets, &semainesSalle_[p], kTailleDomaine);
    }
  }
}

void TRechercheSallesLibres::ViderTamponPlace(size_t p) {
  const uint8_t n = lignesTampon_[p];
  // Nothing to add creates no table, which keeps a null table meaning that no room was found.
  if (n == 0) return;
  auto& table = places_[p];
  if (!table) {
    // A table from the reserve is already empty and keeps its capacity. A new one is made only
    // when the reserve has run out.
    if (!tablesLibres_.empty()) {
      table = std::move(tablesLibres_.back());
      tablesLibres_.pop_back();
    } else {
      table = std::make_unique<std::vector<TypeSallePlace>>();
      table->reserve(16);
    }
  }
  const TypeSallePlace* debut = &tampon_[p * kLignesTampon];
  table->insert(table->end(), debut, debut + n);
  lignesTampon_[p] = 0;
}

void TRechercheSallesLibres::ViderTampons() {
  for (size_t p = 0; p < lignesTampon_.size(); ++p) ViderTamponPlace(p);
}

// For a single unit, any course of the day is enough. For several units, the day counts as taken
// when no slot of the span reaches the highest use seen so far. With values 2, 1, 0 and a place on
// the second slot, 1 stays below the peak of 2, so the answer is yes. Slots after the span cannot
// change the answer.
bool TRechercheSallesLibres::JourDejaOccupe(int32_t place, int32_t duree, bool plusieursUnites,
                                            const uint32_t* mots) const {
  const int32_t parJour = CreneauxParJourRecherche();
  const int32_t debut = place / parJour * parJour;
  if (!plusieursUnites) {
    for (int32_t i = debut; i < debut + parJour; ++i)
      if ((mots[i] & kMasqueValeurMot) > 0) return true;
    return false;
  }
  uint32_t m = 0;
  bool f = false;
  for (int32_t i = debut; i < debut + parJour; ++i) {
    const uint32_t v = mots[i] & kMasqueValeurMot;
    const bool duCours = i >= place && i < place + duree;
    if (v > m) {
      m = v;
      if (duCours) f = true;
    } else if (v == m && duCours) {
      f = true;
    }
  }
  return !f;
}

// Scores one place from a set of words: the base, a bonus when the day is already used, and one
// for each occupied neighbour in the same day. ChercherPlacesSalle gets the same result from its
// running counts, so a change to the rule must be made in both. In the description's editing
// context the score is 0.
int32_t TRechercheSallesLibres::ScorePlace(int32_t place, int32_t duree, const uint32_t* mots,
                                           bool plusieursUnites) const {
  if (ContexteEditionDescription != 0 || place >= CreneauxParSemaine()) return 0;
  const int32_t parJour = CreneauxParJourRecherche();
  auto v = [mots](int32_t i) { return mots[i] & kMasqueValeurMot; };
  int32_t score = kScorePlaceSemaine;
  if (JourDejaOccupe(place, duree, plusieursUnites, mots)) score += kBonusJourOccupe;
  if (place % parJour != 0) {
    if (plusieursUnites ? v(place - 1) > v(place) : v(place - 1) != 0) score += kBonusCreneauVoisin;
  }
  const int32_t apres = place + duree;
  // A span that ends exactly at the day's end gives a remainder of 0, so the next day's first slot
  // is not taken for a neighbour.
  if (apres % parJour != 0 && apres < CreneauxParSemaine()) {
    if (plusieursUnites ? v(apres) > v(place) : v(apres) != 0) score += kBonusCreneauVoisin;
  }
  return score;
}

// ---- Checking ----------------------------------------------------------------------------------------

void TRechercheSallesLibres::DecocherTout() {
  // The units stay listed and only their checks and weeks go. The count falls back to the rooms
  // the course already had.
  for (TypeSalleTrouvee& e : sallesTrouvees_) {
    e.Cochee = 0;
    e.Accessible = e.AccesLimite != 0 ? 0 : 1;
    e.Semaines = {};
  }
  CumulSemaines = {};
  TexteDecompte = TexteDecompteCours;
}

// Checks or unchecks the unit at a rank starting from 1 and returns false when nothing could
// change. Checks are held by unit, not by row.
bool TRechercheSallesLibres::BasculerCocheRang(int32_t rang) {
  const auto* t = TablePlace(PlaceCourante);
  if (t == nullptr || rang < 1 || rang > static_cast<int32_t>(t->size())) return false;
  const TypeSallePlace& r = (*t)[static_cast<size_t>(rang - 1)];
  TypeSalleTrouvee& e = sallesTrouvees_[r.Entree];
  if (e.Accessible == 0) return false;
  e.Cochee = e.Cochee != 0 ? 0 : 1;
  // What the unit is given: its free weeks at the place, to be narrowed in its editor once checked.
  e.Semaines = r.SemainesLibres;
  // Units of one group share its free units. If 2 are free, checking two units puts the unchecked
  // ones of the group out of reach, and unchecking one opens them again. Checked units are
  // skipped, so they can still be unchecked, and limited access keeps a unit closed in any case.
  if (e.Groupe != 0) {
    int32_t cochees = 0;
    for (const TypeSallePlace& x : *t) {
      const TypeSalleTrouvee& m = sallesTrouvees_[x.Entree];
      if (m.Groupe == e.Groupe && m.Cochee != 0) ++cochees;
    }
    for (const TypeSallePlace& x : *t) {
      TypeSalleTrouvee& m = sallesTrouvees_[x.Entree];
      if (m.Groupe != e.Groupe || m.Cochee != 0) continue;
      m.Accessible = cochees < r.UnitesLibres && m.AccesLimite == 0 ? 1 : 0;
    }
  }
  RecalculerCumulSalles();
  return true;
}

bool TRechercheSallesLibres::PlacementPossible() const {
  // The weeks come only from checked units, so an empty set means that nothing is checked or that
  // the checked units have no weeks.
  if (PlaceCourante == kPlaceAucune || CumulSemaines.EstVide()) return false;
  if (reseau::ModeAccesCourant != reseau::ModeModification) return false;
  // Viewing the reservations does not withdraw the right to make them.
  return ModeCours ? reseau::DroitRechercherSalles() : reseau::DroitReserverSalles();
}

// ---- Placing ----------------------------------------------------------------------------------------

namespace {

std::string TexteOuDefaut(const char* cle, const char* defaut) {
  const std::string t = Traduire(cle);
  return t.empty() ? std::string(defaut) : t;
}

// Takes the current course off its place (to place again) on the weeks, its place remembered.
void DeplacerCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  const uint32_t cours = XiNumeroCourant(TableCours);
  // The present place is recorded and written before the course is taken off, because the call
  // below changes it.
  TableCours->PlacePrecedente = TableCours->Place;
  XiModifier(TableCours);
  RafraichirCoursDansGrilles(cours, false);
  XiAllerA(TableCours, cours);
  // Places are numbered from 0, so the number of slots in the week is one past the last and stands
  // for no place.
  PlacerCoursCourant(CreneauxParSemaine(), kEtatAPlacer, semaines, FeriesAutorisesRecherche() ? 1 : 0, true, false);
}

// Returns the subject that carries room reservations, creating it when needed, or 0 when it can be
// neither created nor found. The name is cut to 30 bytes before both the creation and the search,
// so the two use the same text. The list is sorted again only after a creation.
uint32_t MatiereReservationSalles() {
  if (TableMatieres == nullptr) return 0;
  const std::string nom = TexteOuDefaut("SupMatiereR\xE9servationSalles", "R\xE9servation de salles").substr(0, 30);
  SauverPointeurs();
  uint32_t matiere = 0;
  if (CreerMatiere("", nom) && AllerAMatiereParLibelleEtCode("", nom)) {
    matiere = XiNumeroCourant(TableMatieres);
    TrierMatieres(2, false, false);
  } else if (AllerAMatiereParLibelleEtCode("", nom)) {
    matiere = XiNumeroCourant(TableMatieres);
  }
  RestaurerPointeurs();
  return matiere;
}

}  // namespace

// Changes the course or creates the reservation, gives it the checked rooms, then places it at the
// current place. CoursPlace stays 0 on failure. A true result means the course exists with its
// changes requested, not that it sits at the chosen place: a refused placement is only announced
// to the user.
bool TRechercheSallesLibres::PlacerCoursAvecSalles() {
  CoursPlace = 0;
  const int32_t p = PlaceCourante;
  TDescriptionCours* d = DescriptionRecherche;
  if (p == kPlaceAucune || d == nullptr || TableCours == nullptr) return false;
  const bool feries = FeriesAutorisesRecherche();
  const TypeDomaineHebdomadaire verrouillees = SemainesVerrouilleesBase();
  uint32_t cours = ModeCours && d->Cours.Nombre > 0 ? d->Cours.Valeurs[0] : 0;
  // 1. A locked course placed elsewhere.
  if (ModeCours && cours != 0 && XiAllerA(TableCours, cours) && TableCours->Etat == kEtatVerrouille &&
      EtatPlace(TableCours->Etat) && static_cast<int32_t>(TableCours->Place) != p) {
    // Each state owns the bit of its number in the set of protected states. A protected locked
    // state refuses the move outright; otherwise the user is asked, unless confirmations are
    // turned off.
    if (((EtatsCoursProteges >> kEtatVerrouille) & 1u) != 0) {
      controls::OrzMessageDlg(true, Traduire("SupLibreImpossibleDeplacerCoursVerrouille"),
                              Traduire("SupLibreModificationImpossible"), controls::GM_InformationOuConfirmation,
                              controls::mdbOk);
      return false;
    }
    const int reponse =
        shell::Preferences.MessagesConfirmation == 0
            ? controls::mrYes
            : controls::OrzMessageDlg(true,
                                      Traduire("SupLibreAttentionCoursVerrouilles") + "\r\n" +
                                          Traduire("SupLibreConfirmezVousDeplacement"),
                                      "", controls::GM_Confirmation, controls::mdbYes | controls::mdbNo);
    if (reponse != controls::mrYes) return false;
    // The moves below work on weeks inside the current filter. When it shares no week with the
    // search period, the period is added to it first.
    if ((SemainesPeriode & PeriodeCopie).EstVide()) {
      DefinirSemainesPeriode(SemainesPeriode | PeriodeCopie);
      RecalculerDansPeriodeCours();
      InformerRecherche(Traduire("EcrConstAugmentationDuFiltreAvecSemainesCoursCree"));
    }
  }
  // 2. The course may have gone meanwhile.
  if (ModeCours && (cours == 0 || !XiAllerA(TableCours, cours))) {
    InformerRecherche(Traduire("SupLibreCoursSupprimeParUnAutreUtil"));
    return false;
  }
  bool resultat = true;
  // 3. The course's weeks become the period.
  if (ModeCours) {
    // The record is copied because the calls below modify the course and move the table, while the
    // decisions must rest on its state before them.
    const TypeCours c = *TableCours;
    const TypeDomaineHebdomadaire f = SemainesPeriode;
    const TypeDomaineHebdomadaire placeesF = c.SemainesPlacees & f;
    const bool ailleurs = EtatPlace(c.Etat) && static_cast<int32_t>(c.Place) != p;
    // When the placed weeks already match the period, the course is only taken off its former
    // place. Otherwise its weeks are changed too, and the locked weeks are left alone.
    if (Periode == placeesF) {
      if (ailleurs) DeplacerCoursCourant(placeesF);
    } else {
      if (ailleurs) DeplacerCoursCourant(placeesF - verrouillees);
      ModificationPeriode m;
      m.EtatsVerrouillesModifiables = kEtatsVerrouillesDeplacables;
      m.FeriesAutorises = feries;
      m.Place = CreneauxParSemaine();
      // A mobile course only receives a number of weeks. A fixed one receives exact weeks: placed
      // on 1-5 with a period of 3-8 and no locked week, it loses 1-2 and gains 6-8.
      if (c.Mobile != 0) {
        m.NombreSemaines = TMethodesDomaine::NombreSemaines(Periode);
      } else {
        m.RetraitPlacees = (placeesF - verrouillees) - Periode;
        m.AjoutPlacees = Periode - c.SemainesPlacees;
      }
      TListeCours liste{cours};
      TListeCours refuses;
      ModifierPeriodeListe(m, liste, refuses, false);
      // If the change left the course under another number, the first course of the list is
      // followed from here on.
      if (!XiAllerA(TableCours, cours) && !liste.Vide()) cours = liste[0];
    }
  } else {
    // 4. A reservation's subject.
    const uint32_t matiere = MatiereReservationSalles();
    // The former subject node is removed first, so a description used for several reservations
    // does not gather one subject after another.
    if (TNoeudRessource* ancien = NoeudRessourceDeGenre(2, kGenreNoeudMatiere, d)) RetirerNoeudDescription(ancien, d);
    if (matiere != 0)
      AjouterRessourceADescription(matiere, 0, 0, kGenreNoeudMatiere, TypeDomaineHebdomadaire{},
                                   TypeDomaineHebdomadaire{}, 0, false, d);
  }
  // 5. The checked rooms join the description, and the extraction.
  RangSalleCochee = 0;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  if (const auto* t = TablePlace(p)) {
    for (const TypeSallePlace& r : *t) {
      const TypeSalleTrouvee& e = sallesTrouvees_[r.Entree];
      if (e.Cochee == 0 || !XiAllerA(TableRessources, e.Salle)) continue;
      AjouterRessourceAExtraction(1);
      // Only the first checked room that has a relation of its own sets this rank; later ones find
      // it already set.
      if (RangSalleCochee == 0 && ChercherRelationPropre(e.Salle)) RangSalleCochee = NombreRelationsDuGenre(kGenreSalle);
      AjouterRessourceADescription(e.Salle, 0, e.Groupe, kGenreNoeudSalle, e.Semaines, PeriodeCopie, e.AccesLimite,
                                   false, d);
    }
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  // 6. The rooms given to the course, or the reservation made.
  if (ModeCours) {
    for (TNoeudRessource* n = d->PremierNoeud; n != nullptr; n = n->Suivant) {
      if (n->Genre != kGenreNoeudSalle || n->Ressource == 0) continue;
      const TypeDomaineHebdomadaire semaines = n->SemainesPresence & PeriodeCopie;
      if (semaines.EstVide() || !XiAllerA(TableCours, cours)) continue;
      // A room already in the course during these weeks is passed over. The nodes include the
      // course's earlier rooms as well as those just checked.
      if (RessourceDansCoursPendant(n->Ressource, cours, semaines, true)) continue;
      ModificationRessource m;
      m.SemainesAjout = semaines;
      m.AjouterSiAbsente = true;
      TListeCours liste{cours};
      // A whole course brings its fractions into the list, so the room is given to them too.
      if (TableCours->Genre == kGenreCoursEntier)
        ParcourirFractionsDuCours(
            [](void* l) {
              static_cast<TListeCours*>(l)->Ajouter(XiNumeroCourant(TableCours));
              return false;
            },
            &liste, false);
      TListeCours refuses;
      ModifierRessourceListe(n->Ressource, m, liste, refuses, false);
    }
  } else {
    d->SemainesDomaine = Periode;
    // A fixed course: its weeks are those it is to be placed on, so that its rooms' links hold them.
    d->SemainesPlacees = Periode;
    d->Mobilite = 0;
    d->NombreSeances = TMethodesDomaine::NombreSemaines(Periode);
    TResultatCreationCours creation;
    // The description must carry its weeks and mobility before this call, which builds the course
    // from it. A course number of 0 means the creation failed, and the placing step is then
    // skipped.
    CreerCoursDepuisDescription(d, false, &creation);
    cours = creation.Cours;
    resultat = cours != 0;
  }
  // 7. The grouping, then the course placed at the place chosen.
  if (resultat && XiAllerA(TableCours, cours)) {
    AjusterRegroupementDuCours(true);
    // The grouping may have moved the table or removed the course, so it is looked up again. A
    // course still placed needs no placing.
    if (XiAllerA(TableCours, cours) && !EtatPlace(TableCours->Etat)) {
      const TypeDomaineHebdomadaire base = (SemainesPeriode - verrouillees) & TableCours->DomaineSemaines;
      // The place values of the search were worked out before the rooms were added, so they are
      // computed again for the course as it now stands.
      CalculerValeursPlacesCours(base, true, true, true, feries);
      XiAllerA(TableCours, cours);
      // An empty period falls back on the weeks the evaluation kept for this place.
      const TypeDomaineHebdomadaire semaines =
          !Periode.EstVide() || ValeursPlaces == nullptr ? Periode : ValeursPlaces->SemainesRetenues(p);
      const bool possible = ValeursPlaces != nullptr && p < ValeursPlaces->NombrePlaces() && ValeursPlaces->PlacePossible(p) != 0;
      const int32_t motifs = Diagnostics != nullptr ? Diagnostics->MotifsRessources(p, semaines) : 0;
      // Applies the same rule as the search: a place refused only for ignored reasons is still
      // tried. The holiday message is chosen when holidays are not allowed and the day is one in
      // these weeks.
      if (!possible && (motifs & ~kMasqueMotifsIgnores) != 0) {
        const bool ferie = !feries && JourFerieDansSemaines(p / CreneauxParJourRecherche(), semaines);
        InformerRecherche(Traduire(ferie ? "SupLibreImpossibleDePlacerLeCoursALaPlaceChoisieCauseJourFerie"
                                         : "SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie"));
      } else {
        if (!PlacerCoursCourant(p, EtatCoursPlacesMain, semaines, feries ? 1 : 0, false, false))
          InformerRecherche(Traduire("SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie"));
        if (XiAllerA(TableCours, cours)) CompacterCoursCourant(false, false);
      }
    }
  }
  // 8. The base changed.
  MarquerBaseModifiee();
  if (resultat) CoursPlace = cours;
  return resultat;
}

// ---- The grid's cells ------------------------------------------------------------------------------

TRechercheSallesLibres::CouleurCellule TRechercheSallesLibres::CouleurPlace(int32_t place, int32_t placeCours) const {
  CouleurCellule r;
  const int32_t parJour = CreneauxParJourRecherche();
  const int32_t d = Duree();
  const int32_t jour = place / parJour;
  // Tells whether the cell lies under a course that starts at `debut`, on the same day. With a
  // duration of 3, a start at 12 covers cells 12 to 14.
  auto dansSpan = [&](int32_t debut) {
    return debut != kPlaceAucune && debut >= 0 && debut / parJour == jour && place >= debut && place < debut + d;
  };
  auto precedeeDePlaceAvecSalles = [&] {
    // Looks back over the starts whose span would reach this cell. For cell 12 and a duration of 3
    // these are 10 and 11, provided they fall on the same day.
    for (int32_t q = place - d + 1; q < place; ++q)
      if (q >= 0 && q / parJour == jour && PlaceAvecSalles(q)) return true;
    return false;
  };
  // Set beforehand because the call leaves it unchanged for a place without a table.
  bool couvert = true;
  const int32_t n = NombreSallesEtCouverture(place, couvert);
  const int32_t motifs = ModeCours && place >= 0 && place < static_cast<int32_t>(MotifsCours.size())
                             ? MotifsCours[static_cast<size_t>(place)]
                             : 0;
  const bool motif1112 = (motifs & kMasqueMotifsIgnores) != 0;
  // The order of the tests is the priority of the colours: the chosen place, then the course's
  // present place, then the cells with ignored reasons, then the plain ones. The chosen span takes
  // the coverage of its start, not of each cell, so it shows in one colour.
  if (dansSpan(PlaceCourante) && PlaceAvecSalles(PlaceCourante)) {
    bool couvertCourante = true;
    NombreSallesEtCouverture(PlaceCourante, couvertCourante);
    r.Fond = couvertCourante ? 0x0000FF : 0x00FFFF;
  } else if (ModeCours && dansSpan(placeCours)) {
    r.Fond = 0x2E31A7;
  } else if (ModeCours && n > 0 && motif1112) {
    r.Fond = 0xFFFF00;
  } else if (ModeCours && n == 0 && motif1112 && precedeeDePlaceAvecSalles()) {
    r.Fond = 0xF0CAA6;
  } else if (n > 0) {
    r.Fond = 0xFFFFFF;
  } else if (precedeeDePlaceAvecSalles()) {
    r.Fond = 0xE1E1E1;
  }
  if (n > 0) {
    // Parentheses mark a place whose rooms together leave some search weeks uncovered: three such
    // rooms show as "(3)".
    r.Texte = couvert ? std::to_string(n) : "(" + std::to_string(n) + ")";
    r.Gras = r.Fond == 0x0000FF || r.Fond == 0x2E31A7;
  }
  return r;
}

// ---- Unit ------------------------------------------------------------------------------------------

void InitialiserModuleRechercheSallesLibres() {
  // Allocated only when missing, so a second call keeps the description and resets just the search
  // criteria.
  if (RechercheSalles.DescriptionRecherche == nullptr) RechercheSalles.DescriptionRecherche = AllouerDescriptionCours();
  RechercheSalles.PorteeRecherche = 2;
  RechercheSalles.EffectifRequis = 0;
  RechercheSalles.RangSalleCochee = 0;
  RechercheSalles.SiteRecherche = 0;
}

void FinaliserModuleRechercheSallesLibres() {
  // The search object is global, so its tables and texts would otherwise last until the program's
  // static objects are destroyed.
  RechercheSalles.DetruireTablesRecherche();
  RechercheSalles.TexteDecompte.clear();
  RechercheSalles.TexteDecompteCours.clear();
  DetruireDescriptionCours(RechercheSalles.DescriptionRecherche);
}

}  // namespace velcor::ecrans
