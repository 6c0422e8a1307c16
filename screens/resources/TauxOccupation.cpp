/*
 * Turns the placed (and, by setting, unplaced) courses of a period into weekly occupation figures
 * for teachers, classes or rooms, then into cell texts, a list of overloaded resources and a month
 * ruler. The computation first adds minutes per week into one row per resource, then a second pass
 * replaces them in place by rates, or leaves them as volumes, and sets the total. The text
 * functions read the same rows and choose their reading from ReglagesOccupation, so the settings
 * must not change between computing a table and showing it. Much of the work goes through the
 * current position of the global tables, which is why positions are saved and restored around the
 * walks.
 */
#include "screens/resources/TauxOccupation.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <unordered_set>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "accounting/OccupationPlaces.h"
#include "accounting/TotauxRessources.h"

namespace velcor::ecrans {

namespace {

// The fallback of 1 keeps the divisions by this value defined while the geometry has no slots per
// hour.
int32_t CreneauxParHeureOccupation() { return Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1; }

bool EtatPlaceOccupation(uint8_t etat) { return etat == kEtatVerrouille || etat == kEtatPlace || etat == kEtatVerrouilleSouple; }

// Lets the counts that take a period be asked for one week at a time.
TypeDomaineHebdomadaire SemaineSeule(int32_t w) {
  TypeDomaineHebdomadaire d;
  d.Inclure(w);
  return d;
}

// Weeks come in ascending order, which the month ruler relies on to find the first and last. A
// return inside f skips that week only; it does not end the walk.
template <class F>
void PourChaqueSemaine(const TypeDomaineHebdomadaire& semaines, F&& f) {
  for (int32_t w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w)
    if (semaines.Contient(w)) f(w);
}

// The rate of v minutes over `places` places; with no place at all, beyond any rate (its callers
// answer such a week themselves: a slip of theirs then shows as a rate, not as a division by zero).
int32_t TauxOccupation(int32_t v, int64_t places) {
  // The callers' own tests keep this from being reached; see SemaineIndisponible and the total
  // pass.
  if (places <= 0) return std::numeric_limits<int32_t>::max();
  // Minutes become whole places before the percentage, both rounded down: 90 minutes at 2 slots
  // per hour are 3 places, and over 40 places that gives 300 / 40 = 7 %. The 64-bit product cannot
  // overflow before the cap is applied.
  const int64_t occupees = static_cast<int64_t>(v) * CreneauxParHeureOccupation() / 60;
  return static_cast<int32_t>(std::min<int64_t>(occupees * 100 / places, std::numeric_limits<int32_t>::max()));
}

std::string Format(const char* format, int32_t a) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, format, a);
  return tampon;
}

}  // namespace

// The sum is made in 64 bits, then held at the int32_t limits, so that a huge total stays huge
// instead of wrapping to a negative one.
int32_t AjouterSature(int32_t a, int64_t b) {
  const int64_t s = static_cast<int64_t>(a) + b;
  if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(s);
}

// ---- The table ----------------------------------------------------------------------------------

TAffichageOccupation* TTableAffichageOccupation::DeRessource(uint32_t ressource) {
  // parRessource_ holds the row's index plus one, so that 0, the value resize fills in, means no
  // row: the first row added is stored as 1 and read back at index 0.
  if (ressource >= parRessource_.size() || parRessource_[ressource] == 0) return nullptr;
  return &lignes_[parRessource_[ressource] - 1];
}

const TAffichageOccupation* TTableAffichageOccupation::DeRessource(uint32_t ressource) const {
  if (ressource >= parRessource_.size() || parRessource_[ressource] == 0) return nullptr;
  return &lignes_[parRessource_[ressource] - 1];
}

// Gives back the existing row if there is one, so a resource has a single row. The new row has no
// sort keys yet: the caller must set them before anything asks for a rank, because writing through
// the reference does not mark the order stale again.
TAffichageOccupation& TTableAffichageOccupation::Ajouter(uint32_t ressource) {
  if (TAffichageOccupation* l = DeRessource(ressource)) return *l;
  if (ressource >= parRessource_.size()) parRessource_.resize(static_cast<size_t>(ressource) + 1, 0);
  // Taken before the row is appended: the old size plus one is the new row's index plus one.
  parRessource_[ressource] = static_cast<uint32_t>(lignes_.size() + 1);
  lignes_.emplace_back();
  lignes_.back().Ressource = ressource;
  classe_ = false;
  return lignes_.back();
}

// Sorts a list of indexes and not the rows, so the indexes kept in parRessource_ stay right. It
// runs on demand, once after a change, and is const because only the cached order is touched.
void TTableAffichageOccupation::Classer() const {
  if (classe_) return;
  parRang_.resize(lignes_.size());
  for (size_t i = 0; i < lignes_.size(); ++i) parRang_[i] = i;
  std::sort(parRang_.begin(), parRang_.end(), [&](size_t a, size_t b) {
    const TAffichageOccupation& x = lignes_[a];
    const TAffichageOccupation& y = lignes_[b];
    if (x.Cle1 != y.Cle1) return x.Cle1 < y.Cle1;
    if (x.Cle2 != y.Cle2) return x.Cle2 < y.Cle2;
    // The resource number separates rows with equal keys, so the order is the same from one sort
    // to the next.
    return x.Ressource < y.Ressource;
  });
  classe_ = true;
}

// Ranks start at 1; a rank outside the table gives null.
const TAffichageOccupation* TTableAffichageOccupation::DeRang(int32_t rang) const {
  if (rang < 1 || rang > Nombre()) return nullptr;
  Classer();
  return &lignes_[parRang_[static_cast<size_t>(rang - 1)]];
}

// Rows are treated in the order they were added. The order is marked stale afterwards because the
// treatment may have changed the keys.
void TTableAffichageOccupation::Traiter(const std::function<void(TAffichageOccupation&)>& traitement) {
  for (TAffichageOccupation& l : lignes_) traitement(l);
  classe_ = false;
}

void TTableAffichageOccupation::Vider() {
  lignes_.clear();
  parRessource_.clear();
  parRang_.clear();
  classe_ = false;
}

// ---- What is counted ----------------------------------------------------------------------------

bool GenreRessourceCompte(GenreOccupation genre, bool composantes, uint8_t genreRessource) {
  // The components flag widens the classes only; teachers and rooms ignore it.
  switch (genre) {
    case GenreOccupation::Enseignants: return genreRessource == kGenreEnseignant;
    case GenreOccupation::Salles: return genreRessource == kGenreSalle;
    case GenreOccupation::Classes:
      return genreRessource == kGenreClasse || (composantes && (genreRessource == kGenreTD || genreRessource == kGenreOption));
  }
  return false;
}

namespace {

// For classes the list is the one of kGenreClasse even when components are wanted: those are asked
// for through the count of rows in RessourcesListees.
int32_t GenreListeOccupation(GenreOccupation genre) {
  switch (genre) {
    case GenreOccupation::Enseignants: return kGenreEnseignant;
    case GenreOccupation::Classes: return kGenreClasse;
    case GenreOccupation::Salles: return kGenreSalle;
  }
  return kGenreSalle;
}

}  // namespace

std::vector<uint32_t> RessourcesListees(GenreOccupation genre, bool composantes, int32_t mode) {
  std::vector<uint32_t> ressources;
  if (TableRelationsRessources == nullptr || TableRessources == nullptr) return ressources;
  const int32_t g = GenreListeOccupation(genre);
  // Every one of the kind: its rows in the display order, whatever their marks.
  const int32_t lignes = mode == 0 ? std::numeric_limits<int32_t>::max()
                                   : NombreRessourcesAvecComposantes(g, mode, composantes && genre == GenreOccupation::Classes);
  // The walk moves the current relation, so the position is saved here and given back on the way
  // out; nothing may return between the two.
  SauverPositionRelationsRessources();
  std::unordered_set<uint32_t> vues;
  for (int32_t rang = 1; rang <= lignes; ++rang) {
    // With mode 0 the limit is the largest int32_t, so this test is what ends the loop: no
    // relation at that rank, or one that belongs to another kind.
    if (!AllerARelationDeRang(g, mode, rang) || TableRelationsRessources->GenrePremiere != g) break;
    const uint32_t r = TableRelationsRessources->Seconde;
    // A resource can come up under several relations; only its first appearance counts, which
    // keeps the display order.
    if (vues.insert(r).second) ressources.push_back(r);
  }
  RestaurerPositionRelationsRessources();
  return ressources;
}

// Works on the current course and fills minutes with week 1 at index 0. A course that does not
// count leaves zeros, as does a week outside the request.
void MinutesHebdomadairesCoursCourant(const TypeDomaineHebdomadaire& semaines, std::array<int32_t, 52>& minutes) {
  minutes.fill(0);
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const TypeCours& c = *TableCours;
  const bool place = EtatPlaceOccupation(c.Etat);
  if (!place && !ReglagesOccupation.OccupationCoursNonPlaces) return;
  const int32_t parHeure = CreneauxParHeureOccupation();
  // The duration is in slots: 3 slots at 2 per hour make 90 minutes a week.
  const int32_t hebdo = static_cast<int32_t>(c.Duree) * 60 / parHeure;
  const bool aUnePlace = c.Place < static_cast<uint32_t>(Geometrie.PlacesParSemaine);
  // The test is on the place and not on the state: an unplaced course that still carries a valid
  // place is counted on that place, at its full duration, without the deductions made below for
  // placed ones.
  if (aUnePlace) {
    TypeDomaineHebdomadaire w = semaines;
    w &= c.SemainesPlacees;
    int32_t m = hebdo;
    if (place) {
      TypeDomaineHebdomadaire feriees;
      // The holiday weeks are those where the day of the course's first slot is a holiday; they
      // are removed from w whole, so the course counts for nothing there.
      if (!ReglagesOccupation.OccupationJoursFeries && NombreJoursFeries() != 0) {
        const TParametresBase& p = ParametresDeLaBase();
        feriees = SemainesFerieesDuJour(p.JourDuCreneau(static_cast<int32_t>(c.Place)), w, p.PremiereDate());
      }
      w -= feriees;
      // Each excluded slot the course covers takes its minutes off: 4 slots at 2 per hour are 120
      // minutes, and one excluded slot leaves 90. The bound comes first so that test() is not
      // given an index past the maximum.
      for (uint32_t s = c.Place; s < c.Place + c.Duree; ++s)
        if (s < kNombrePlacesMaximum && PlacesExcluesOccupation.test(s)) m -= 60 / parHeure;
    }
    PourChaqueSemaine(w, [&](int32_t s) { minutes[static_cast<size_t>(s - 1)] = m; });
    return;
  }
  // Without a place: the wanted weeks' minutes spread over the weeks of its domain, the first weeks of
  // the domain taking the remainder's extra minute.
  const int32_t d = TMethodesDomaine::NombreSemaines(c.DomaineSemaines);
  // An empty domain would divide by zero just below; the minutes stay at zero.
  if (d == 0) return;
  // For 60 minutes over 10 wanted weeks and a domain of 36, the total is 600: 16 a week with 24
  // left over, so the first 24 weeks get 17 and the other 12 get 16, which adds up to 600 again.
  const int32_t total = hebdo * static_cast<int32_t>(c.NombreSemaines);
  const int32_t m = total / d;
  const int32_t r = total % d;
  TypeDomaineHebdomadaire premieres;
  if (r > 0) TMethodesDomaine::PremieresSemaines(c.DomaineSemaines, r, premieres);
  // The weeks are not cut down to the domain here: the caller must pass them already intersected
  // with it, as CalculerOccupation does.
  PourChaqueSemaine(semaines, [&](int32_t s) { minutes[static_cast<size_t>(s - 1)] = premieres.Contient(s) ? m + 1 : m; });
}

// Finds, for the current room group, the greatest number of its rooms in use at one moment of each
// week. The result is a count of rooms, not minutes, and week 1 is at index 0.
void PicsHebdomadairesGroupeCourant(const TypeDomaineHebdomadaire& semaines, std::array<int32_t, 52>& pics) {
  pics.fill(0);
  if (TableRessources == nullptr || TableCours == nullptr) return;
  const uint32_t groupe = XiNumeroCourant(TableRessources);
  const int32_t places = Geometrie.PlacesParSemaine;
  if (places <= 0 || groupe == 0) return;
  // One counter per week and slot, the weeks one after the other: slot p of week s is at (s - 1) *
  // places + p.
  std::vector<int32_t> occupation(static_cast<size_t>(52 * places), 0);
  ParcourirCoursRessourceCouranteParMethode(
      [&](void*) {
        const TypeCours& c = *TableCours;
        if (c.Genre == kGenreCoursEntier || !EtatPlaceOccupation(c.Etat) || c.Place >= static_cast<uint32_t>(places))
          return false;
        int32_t parSemaine[52];
        OccupationSalleCoursCourantParSemaine(groupe, parSemaine);
        TypeDomaineHebdomadaire w = semaines;
        w &= c.SemainesPlacees;
        PourChaqueSemaine(w, [&](int32_t s) {
          if (parSemaine[s - 1] == 0) return;
          for (uint32_t p = c.Place; p < c.Place + c.Duree && p < static_cast<uint32_t>(places); ++p) {
            if (p < kNombrePlacesMaximum && PlacesExcluesOccupation.test(p)) continue;
            int32_t& o = occupation[static_cast<size_t>((s - 1) * places) + p];
            o += parSemaine[s - 1];
            // The peak follows the counters as they grow, so no second pass is needed: a course
            // using 2 rooms and another using 1 on the same slot of week 5 bring pics[4] to 3.
            pics[static_cast<size_t>(s - 1)] = std::max(pics[static_cast<size_t>(s - 1)], o);
          }
        });
        return false;
      },
      nullptr, false, kDomaineComplet, true);
}

// ---- The computation ----------------------------------------------------------------------------

bool CalculerOccupation(TTableAffichageOccupation& table, const ParametresOccupation& p) {
  // The table is emptied first, so a caller gets an empty one with true when the base tables are
  // absent. False means interrupted: the rows then hold partial figures and should not be shown as
  // results.
  table.Vider();
  if (TableCours == nullptr || TableRessources == nullptr || TableRelationsCours == nullptr) return true;
  // Rooms are expressed as rates whatever the setting; TauxAffiches makes the same choice for the
  // texts and the two must stay in step.
  const bool taux = p.Genre == GenreOccupation::Salles || ReglagesOccupation.AffichageTauxOccupation;
  const std::vector<uint32_t> listees = RessourcesListees(p.Genre, p.Composantes, p.Mode);
  // One flag per resource number, so that each link is tested without searching the list.
  std::vector<char> listeesEnsemble;
  for (uint32_t r : listees) {
    if (r >= listeesEnsemble.size()) listeesEnsemble.resize(static_cast<size_t>(r) + 1, 0);
    listeesEnsemble[r] = 1;
  }
  // Built before the walk because it reads the whole list itself. Its ranks come from the list in
  // its default mode, not from p.Mode.
  const TTraiterTrieListe cles(p.Genre, p.Composantes, p.ParCode);
  // Once set, the flag stays set, and the callback is not asked again; both passes share it.
  bool interrompu = false;
  auto pomper = [&] {
    if (p.Pomper) p.Pomper();
    if (!interrompu && p.Interrompu && p.Interrompu()) interrompu = true;
  };
  XiSauverPosition(TableCours);
  XiSauverPosition(TableRessources);
  XiSauverPosition(TableRelationsCours);
  SauverPositionRelationsRessources();
  // The links in the order of their courses: each course is read once, with its weekly minutes.
  uint32_t coursLu = 0;
  bool coursCompte = false;
  std::array<int32_t, 52> minutes{};
  TypeDomaineHebdomadaire semainesCours;
  std::vector<TypeRelationCours> liens;
  for (bool ok = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); ok && !interrompu;
       ok = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    // A copy, because the body can move the relations table while the link's fields are still
    // needed.
    const TypeRelationCours lien = *TableRelationsCours;
    if (!GenreRessourceCompte(p.Genre, p.Composantes, lien.Genre)) continue;
    if (lien.Cours != coursLu) {
      // Remembered even when the course turns out not to count, so its other links are dismissed
      // without reading it again.
      coursLu = lien.Cours;
      coursCompte = XiAllerA(TableCours, lien.Cours) && TableCours->Genre != kGenreCoursEntier &&
                    (!ReglagesOccupation.OccupationCoursExtraits || TableCours->DansExtraction != 0);
      if (coursCompte) {
        // The course's domain is applied here, before the minutes are computed, since the
        // spreading of an unplaced course does not apply it.
        semainesCours = p.Periode;
        semainesCours &= TableCours->DomaineSemaines;
        MinutesHebdomadairesCoursCourant(semainesCours, minutes);
      }
    }
    if (!coursCompte || lien.Ressource >= listeesEnsemble.size() || listeesEnsemble[lien.Ressource] == 0) continue;
    pomper();
    if (interrompu) break;
    // The row is created at the first counted link, and its keys and room count are set at that
    // moment only.
    TAffichageOccupation* trouvee = table.DeRessource(lien.Ressource);
    const bool nouvelle = trouvee == nullptr;
    TAffichageOccupation& ligne = nouvelle ? table.Ajouter(lien.Ressource) : *trouvee;
    if (nouvelle) {
      cles(ligne);
      if (p.Genre == GenreOccupation::Salles && XiAllerA(TableRessources, lien.Ressource) &&
          TableRessources->Salle.NombreSalles != 1) {
        // The condition above has just made this resource the current one, which the peak
        // computation needs: it takes the group from the current position.
        ligne.NombreSalles = TableRessources->Salle.NombreSalles;
        // The peaks are read once, from the first course met; the table's positions are kept.
        const uint32_t cours = XiNumeroCourant(TableCours);
        XiSauverPosition(TableRelationsCours);
        PicsHebdomadairesGroupeCourant(p.Periode, ligne.Valeurs);
        XiRestaurerPosition(TableRelationsCours);
        XiAllerA(TableCours, cours);
      }
    }
    // A group's values are peaks that already cover its courses; adding minutes to them would mix
    // two units.
    if (ligne.Groupe()) continue;
    TypeDomaineHebdomadaire w = semainesCours;
    // A resource may take part in only some of the course's weeks, so the link's own weeks narrow
    // the sum further.
    w &= lien.Semaines;
    PourChaqueSemaine(w, [&](int32_t s) {
      int32_t& v = ligne.Valeurs[static_cast<size_t>(s - 1)];
      v = AjouterSature(v, minutes[static_cast<size_t>(s - 1)]);
    });
  }
  if (!interrompu) {
    // Every resource the list shows has a row.
    for (uint32_t r : listees) {
      // Resources without a counted course get a row of zeros here, with keys, so that they still
      // appear in the sorted list.
      if (table.DeRessource(r) != nullptr) continue;
      TAffichageOccupation& ligne = table.Ajouter(r);
      cles(ligne);
      if (p.Genre == GenreOccupation::Salles && XiAllerA(TableRessources, r)) ligne.NombreSalles = TableRessources->Salle.NombreSalles;
    }
    // With an empty period there is no week to rate, and the rows keep a zero occupation.
    if (!p.Periode.EstVide()) {
      const TTraiterCalculTotal total(p.Periode, ReglagesOccupation.OccupationTotale, p.Genre, taux, p.Pomper,
                                      [&] {
                                        // Raises the same flag as the walk, so an interruption
                                        // during the totals also makes the function return false.
                                        // Events are not pumped here because the total pass does
                                        // it before asking.
                                        if (!interrompu && p.Interrompu && p.Interrompu()) interrompu = true;
                                        return interrompu;
                                      });
      table.Traiter([&](TAffichageOccupation& l) { total(l); });
    }
  }
  // Reached on interruption too: the loops above leave by break and not by return, so the saved
  // positions are given back, in the reverse order of saving.
  RestaurerPositionRelationsRessources();
  XiRestaurerPosition(TableRelationsCours);
  XiRestaurerPosition(TableRessources);
  XiRestaurerPosition(TableCours);
  return !interrompu;
}

// The parameters are taken by value, so the kind forced here does not reach the caller's copy; the
// same goes for the two functions below.
bool CalculerOccupationSalles(TTableAffichageOccupation& table, ParametresOccupation p) {
  p.Genre = GenreOccupation::Salles;
  return CalculerOccupation(table, p);
}

bool CalculerOccupationEnseignants(TTableAffichageOccupation& table, ParametresOccupation p) {
  p.Genre = GenreOccupation::Enseignants;
  return CalculerOccupation(table, p);
}

bool CalculerOccupationClasses(TTableAffichageOccupation& table, ParametresOccupation p) {
  p.Genre = GenreOccupation::Classes;
  return CalculerOccupation(table, p);
}

// ---- Rates and totals ---------------------------------------------------------------------------

TTraiterCalculTotal::TTraiterCalculTotal(const TypeDomaineHebdomadaire& periode, bool totale, GenreOccupation genre,
                                         bool taux, std::function<void()> pomper, std::function<bool()> interrompu)
    : periode_(periode),
      nombreSemaines_(TMethodesDomaine::NombreSemaines(periode)),
      totale_(totale),
      genre_(genre),
      taux_(taux || genre == GenreOccupation::Salles),
      pomper_(std::move(pomper)),
      interrompu_(std::move(interrompu)) {
  // Holiday weeks do not depend on the resource, so they are worked out once for all the rows.
  if (!ReglagesOccupation.OccupationJoursFeries)
    PourChaqueSemaine(periode_, [&](int32_t w) { feriees_[static_cast<size_t>(w - 1)] = SemaineEntierementFeriee(w); });
}

// Rewrites the row's values from minutes to rates in place when rates are wanted, so it must run
// once per row: a second run would read rates as minutes. It also moves TableRessources without
// putting it back, which CalculerOccupation does for it.
void TTraiterCalculTotal::operator()(TAffichageOccupation& l) const {
  l.Total = 0;
  if (TableRessources == nullptr || !XiAllerA(TableRessources, l.Ressource)) return;
  const bool feriesRetires = !ReglagesOccupation.OccupationJoursFeries;
  // The places of each week for this resource, kept for the cells and the extraction; a resource
  // with none over the whole period has none in any of its weeks.
  l.Indisponibles.fill(0);
  const bool indisponibles = NombrePlacesIndisponibles(periode_) != 0;
  // A kind beyond the cache shares its last entry instead of reading past the end.
  const size_t genre = std::min<size_t>(TableRessources->Genre, retirees_.size() - 1);
  if (!retireesCalculees_[genre]) {
    // The places taken off depend on the kind (its lunch break), not on the resource.
    retireesCalculees_[genre] = true;
    retirees_[genre].fill(0);
    if (NombrePlacesExclues(periode_) != 0)
      PourChaqueSemaine(periode_, [&](int32_t w) {
        retirees_[genre][static_cast<size_t>(w - 1)] = static_cast<int32_t>(NombrePlacesExclues(SemaineSeule(w)));
      });
  }
  l.Retirees = retirees_[genre];
  if (indisponibles)
    PourChaqueSemaine(periode_, [&](int32_t w) {
      l.Indisponibles[static_cast<size_t>(w - 1)] = static_cast<int32_t>(NombrePlacesIndisponibles(SemaineSeule(w)));
    });
  // For a group the total is the highest weekly peak, not a sum: peaks of 2, 5 and 3 rooms give 5.
  // The values stay room counts.
  if (l.Groupe()) {
    PourChaqueSemaine(periode_, [&](int32_t w) { l.Total = std::max(l.Total, l.Valeurs[static_cast<size_t>(w - 1)]); });
    return;
  }
  // A week met after an interruption is skipped, so the total is then partial; the caller learns
  // of it through its own flag.
  const auto interrompu = [&] {
    if (pomper_) pomper_();
    return interrompu_ && interrompu_();
  };
  // Volumes are simply added up and the values stay in minutes, which is what TexteVolume expects.
  if (!taux_) {
    int32_t somme = 0;
    PourChaqueSemaine(periode_, [&](int32_t w) {
      if (interrompu()) return;
      somme = AjouterSature(somme, l.Valeurs[static_cast<size_t>(w - 1)]);
    });
    l.Total = somme;
    return;
  }
  // With 60 places, 10 unavailable, 10 taken off and 20 occupied, the total mode gives 20 / 50 =
  // 40 %, and the other mode, which also removes the unavailable places, 20 / 40 = 50 %.
  const int64_t S = Geometrie.PlacesParSemaine;
  int32_t ecartees = 0;
  int32_t somme = 0;
  PourChaqueSemaine(periode_, [&](int32_t w) {
    if (interrompu()) return;
    // A holiday week leaves both the sum and the count of weeks, and its value stays in minutes.
    // The readers must therefore test for a holiday before using the value, as the cell text does.
    if (feriesRetires && feriees_[static_cast<size_t>(w - 1)]) {
      ++ecartees;
      return;
    }
    int32_t& v = l.Valeurs[static_cast<size_t>(w - 1)];
    const int64_t U = l.Indisponibles[static_cast<size_t>(w - 1)];
    const int64_t H = l.Retirees[static_cast<size_t>(w - 1)];
    int32_t taux = 0;
    if (totale_) {
      // With every place of the week taken off there is nothing to divide by: the week is full.
      taux = S - H <= 0 ? 100 : TauxOccupation(v, S - H);
      somme = AjouterSature(somme, taux);
    } else if (U + H >= S) {
      // No place is left to occupy: the week shows a zero rate and is kept out of the mean, so it
      // does not pull it down.
      ++ecartees;
    } else {
      taux = TauxOccupation(v, S - U - H);
      somme = AjouterSature(somme, taux);
    }
    v = taux;
  });
  // The mean covers the weeks kept: rates of 50 and 70 with a third week left out give 120 / 2 =
  // 60. With no week kept the total is 0.
  const int32_t comptees = nombreSemaines_ - ecartees;
  l.Total = comptees > 0 ? somme / comptees : 0;
}

TTraiterTrieListe::TTraiterTrieListe(GenreOccupation genre, bool composantes, bool parCode) : parCode_(parCode) {
  const std::vector<uint32_t> listees = RessourcesListees(genre, composantes);
  // Ranks start at 1, in the order of the displayed list.
  for (size_t i = 0; i < listees.size(); ++i) rangsListe_.emplace(listees[i], static_cast<int32_t>(i + 1));
}

void TTraiterTrieListe::operator()(TAffichageOccupation& l) const {
  const auto i = rangsListe_.find(l.Ressource);
  // A resource absent from the list gets the largest rank and so goes after the listed ones.
  const int32_t rangListe = i == rangsListe_.end() ? std::numeric_limits<int32_t>::max() : i->second;
  int32_t rangCode = kCleCodeVideOccupation;
  int32_t rangNom = 0;
  if (TableRessources != nullptr) {
    // The keys are made while CalculerOccupation is walking, so the resource position is handed
    // back as it was found.
    XiSauverPosition(TableRessources);
    if (XiAllerA(TableRessources, l.Ressource)) {
      if (TableRessources->Code[0] != 0) rangCode = XiRangDuNumero(TableRessources, l.Ressource, kIndexRessourceCode);
      rangNom = XiRangDuNumero(TableRessources, l.Ressource, kIndexRessourceNomUnique);
    }
    XiRestaurerPosition(TableRessources);
  }
  if (parCode_) {
    // The code rank fills the high part and the name rank the low 14 bits, so rows sort by code,
    // then by name: ranks 3 and 5 give 3 x 16384 + 5 = 49157. This needs name ranks below 16384.
    // Resources without a code share one key and are separated by their list rank.
    l.Cle1 = rangCode == kCleCodeVideOccupation ? kCleCodeVideOccupation : AjouterSature(rangCode << 14, rangNom);
    l.Cle2 = rangListe;
  } else {
    l.Cle1 = rangListe;
    l.Cle2 = rangCode;
  }
}

// ---- Texts --------------------------------------------------------------------------------------

bool SemaineFeriee(int32_t semaine) { return !ReglagesOccupation.OccupationJoursFeries && SemaineEntierementFeriee(semaine); }

// True when the places left after those taken off are exactly the unavailable ones, for instance
// 60 - 10 = 50. The total mode ignores unavailability, so no week is marked there.
bool SemaineIndisponible(const TAffichageOccupation& l, int32_t semaine) {
  if (ReglagesOccupation.OccupationTotale || semaine < 1 || semaine > 52) return false;
  const size_t i = static_cast<size_t>(semaine - 1);
  return Geometrie.PlacesParSemaine - l.Retirees[i] == l.Indisponibles[i];
}

// A negative number of places gives 0 minutes; 5 places at 2 per hour give 150.
int32_t MinutesDePlaces(int64_t places) {
  return static_cast<int32_t>(std::clamp<int64_t>(places * 60 / CreneauxParHeureOccupation(), 0, std::numeric_limits<int32_t>::max()));
}

// Can be negative when unavailable and taken-off places together exceed the week; MinutesDePlaces
// brings that to 0 for display.
int64_t PlacesDisponibles(const TAffichageOccupation& l, int32_t semaine) {
  if (semaine < 1 || semaine > 52) return 0;
  const size_t i = static_cast<size_t>(semaine - 1);
  const int64_t S = Geometrie.PlacesParSemaine;
  return ReglagesOccupation.OccupationTotale ? S - l.Retirees[i] : S - l.Indisponibles[i] - l.Retirees[i];
}

namespace {

// Tells whether the values of a row that is not a group are rates or minutes, so it must agree
// with the choice made in CalculerOccupation.
bool TauxAffiches(GenreOccupation genre) { return genre == GenreOccupation::Salles || ReglagesOccupation.AffichageTauxOccupation; }

TexteCelluleOccupation TexteTaux(int32_t taux) {
  TexteCelluleOccupation t;
  // The texts of the usual rates made once: a print writes one per resource and week.
  static const std::vector<std::string> kTextes = [] {
    std::vector<std::string> v;
    for (int32_t i = 0; i < 1000; ++i) v.push_back(Format("%3d %%", i));
    return v;
  }();
  t.Texte = taux >= 0 && taux < 1000 ? kTextes[static_cast<size_t>(taux)] : Format("%3d %%", taux);
  // Exactly 100 % is full but not overloaded, and stays in plain black.
  t.Rouge = t.Gras = taux > 100;
  return t;
}

TexteCelluleOccupation TexteVolume(int32_t minutes, int64_t disponibles) {
  TexteCelluleOccupation t;
  const int32_t d = MinutesDePlaces(disponibles);
  t.Texte = TCustomTime::MinutesEnTexte(minutes) + " / " + TCustomTime::MinutesEnTexte(d);
  // Red as soon as the occupied minutes exceed the available ones; equality is not an excess.
  t.Rouge = t.Gras = d < minutes;
  return t;
}

}  // namespace

TexteCelluleOccupation TexteOccupationSemaine(const TAffichageOccupation* l, int32_t semaine, GenreOccupation genre) {
  // The limits are checked before asking about the holiday, so the other overload can answer "?"
  // for a missing row or week. A caller that draws many rows can work out the holiday once per
  // week and use that overload directly.
  return TexteOccupationSemaine(l, semaine, genre, l != nullptr && semaine >= 1 && semaine <= 52 && SemaineFeriee(semaine));
}

TexteCelluleOccupation TexteOccupationSemaine(const TAffichageOccupation* l, int32_t semaine, GenreOccupation genre,
                                              bool feriee) {
  TexteCelluleOccupation t;
  if (l == nullptr || semaine < 1 || semaine > 52) {
    t.Texte = "?";
    return t;
  }
  // Comes before the figures because a holiday week has not been turned into a rate.
  if (feriee) {
    t.Texte = "F";
    t.Rouge = true;
    return t;
  }
  if (SemaineIndisponible(*l, semaine)) {
    t.Texte = "I";
    t.Rouge = t.Marque = true;
    return t;
  }
  const int32_t v = l->Valeurs[static_cast<size_t>(semaine - 1)];
  // A group reads as peak over number of rooms, such as " 3/5".
  if (genre == GenreOccupation::Salles && l->Groupe()) {
    t.Texte = Format("%2d", v) + "/" + std::to_string(l->NombreSalles);
    return t;
  }
  if (TauxAffiches(genre)) return TexteTaux(v);
  return TexteVolume(v, PlacesDisponibles(*l, semaine));
}

TexteCelluleOccupation TexteOccupationTotal(const TAffichageOccupation* l, GenreOccupation genre,
                                            const TypeDomaineHebdomadaire& periode) {
  TexteCelluleOccupation t;
  t.Gras = true;
  if (l == nullptr) {
    t.Texte = "?";
    return t;
  }
  if (genre == GenreOccupation::Salles && l->Groupe()) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%2d/%2d", l->Total, l->NombreSalles);
    t.Texte = tampon;
    return t;
  }
  if (TauxAffiches(genre)) {
    // The week cells' text of that rate.
    t.Texte = std::move(TexteTaux(l->Total).Texte);
    return t;
  }
  // Places are added over the whole period before being turned into minutes, so rounding happens
  // once and not week by week.
  int64_t disponibles = 0;
  PourChaqueSemaine(periode, [&](int32_t w) { disponibles += PlacesDisponibles(*l, w); });
  t.Texte = TCustomTime::MinutesEnTexte(l->Total) + " / " + TCustomTime::MinutesEnTexte(MinutesDePlaces(disponibles));
  return t;
}

// Gives the resources in the table's display order, each at most once, since the weeks stop being
// read at the first excess.
std::vector<uint32_t> RessourcesSurOccupees(const TTableAffichageOccupation& table, GenreOccupation genre,
                                            const TypeDomaineHebdomadaire& periode) {
  std::vector<uint32_t> sur;
  const bool taux = TauxAffiches(genre);
  for (int32_t rang = 1; rang <= table.Nombre(); ++rang) {
    const TAffichageOccupation& l = *table.DeRang(rang);
    bool depasse = false;
    for (int32_t w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine && !depasse; ++w) {
      // Weeks drawn as "F" or "I" show no figure, so they cannot make a resource overloaded.
      if (!periode.Contient(w) || SemaineFeriee(w) || SemaineIndisponible(l, w)) continue;
      // For volumes both sides are in seconds: 40 places at 2 slots per hour are 72000 seconds, so
      // 1230 minutes (73800) exceed them and 1200 do not.
      const int32_t v = l.Valeurs[static_cast<size_t>(w - 1)];
      // The volumes are compared with the time the cell shows as available (in the total mode the
      // week's places less those taken off), so that the rows drawn red are the ones extracted.
      depasse = taux ? v > 100 : static_cast<int64_t>(v) * 60 > PlacesDisponibles(l, w) * 3600 / CreneauxParHeureOccupation();
    }
    if (depasse) sur.push_back(l.Ressource);
  }
  return sur;
}

// ---- The month ruler ----------------------------------------------------------------------------

std::vector<MoisRegle> MoisDeLaRegle(const TypeDomaineHebdomadaire& periode, int32_t largeurColonne, double premiereDate) {
  std::vector<MoisRegle> mois;
  const int32_t k = TMethodesDomaine::NombreSemaines(periode);
  if (k == 0) return mois;
  // The ruler is k columns with a one-pixel line between them, shared out over 7 x k days in
  // thousandths of a pixel to stay in integers: 4 columns of 20 make 83 pixels, or 2964
  // thousandths a day. The return above keeps k from being zero here.
  const int64_t milliemesParJour = (static_cast<int64_t>(k) * (largeurColonne + 1) - 1) * 1000 / (7 * k);
  int32_t premiere = 0, derniere = 0;
  PourChaqueSemaine(periode, [&](int32_t w) {
    if (premiere == 0) premiere = w;
    derniere = w;
  });
  // The days of the period's weeks before a date.
  auto jours = [&](double date) {
    const int32_t jour = velcor::platform::JourEntier(date) - velcor::platform::JourEntier(premiereDate);
    int64_t n = 0;
    PourChaqueSemaine(periode, [&](int32_t w) {
      // Days falling in weeks outside the period count for nothing, which closes the gaps: with
      // weeks 1 and 3, a date 16 days after the start gives 7 + 2 = 9.
      const int32_t debut = 7 * (w - 1);
      if (jour >= debut + 7)
        n += 7;
      else if (jour > debut)
        n += jour - debut;
    });
    return n;
  };
  auto pixels = [&](double date) { return static_cast<int32_t>(jours(date) * milliemesParJour / 1000); };
  const double debutPeriode = premiereDate + 7.0 * (premiere - 1);
  const double finPeriode = premiereDate + 7.0 * derniere;  // the day after the last week
  const velcor::platform::DateCivile d = velcor::platform::DecoderDate(debutPeriode);
  int32_t annee = d.Annee, m = d.Mois;
  // The first of the month may lie before the period; it then has no days before it and the strip
  // starts at pixel 0.
  double limite = velcor::platform::EncoderDate(annee, m, 1);
  while (limite < finPeriode) {
    const int32_t an = m == 12 ? annee + 1 : annee, suivant = m == 12 ? 1 : m + 1;
    const double prochaine = velcor::platform::EncoderDate(an, suivant, 1);
    MoisRegle r;
    r.Debut = pixels(limite);
    // The end uses the same boundary as the next month's start, so neighbouring strips meet
    // without a hole; the last one is cut at the end of the period.
    r.Fin = pixels(std::min(prochaine, finPeriode));
    r.Annee = annee;
    r.Mois = m;
    // A month that lies wholly in a gap between the period's weeks, or is too narrow for a pixel,
    // has no width and is left out.
    if (r.Fin > r.Debut) mois.push_back(r);
    annee = an;
    m = suivant;
    limite = prochaine;
  }
  return mois;
}

}  // namespace velcor::ecrans
