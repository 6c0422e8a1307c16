/*
 * Works out how far a block runs along a row and which resources it lists, and supplies the
 * captions and row kinds that go with them. EtendueBloc grows a course set slot by slot, with
 * PartageCours deciding whether to go on and UnirCoursCreneau absorbing the slot. Calculer refills
 * Ressources from the record TableCours stands on; CalculerPour and CalculerPourEleve first move
 * that table to the wanted course and put it back afterwards. Nieme and NiemeRessource read the
 * result, so a calculation has to come before them.
 */
#include "grid/PrecisionsCours.h"

#include "courses/Cours.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/UsedSites.h"
#include "foundation/Xi.h"
#include "grid/JourneeRessource.h"
#include "kernel/Traduction.h"

// The set grows as the run widens, so a neighbour only has to share a course with what was
// gathered so far. If slot 14 holds A, slot 13 holds A and B, and slot 12 holds B alone, starting
// from 14 still reaches 12.
void EtendueBloc(const TOrzJourneeRessource& rangee, int32_t creneau, int32_t& premier, EnsembleCardinaux& cours,
                 int32_t& longueur) {
  EnsembleVider(cours);
  premier = creneau;
  longueur = 0;
  const int32_t parJour = rangee.CreneauxParJour();
  // An out-of-range slot gives an empty set, length 0 and premier equal to the slot asked. parJour
  // must be positive because it is a divisor below.
  if (creneau < 0 || creneau >= rangee.NombreCreneaux() || parJour <= 0) return;
  int32_t s = creneau;
  UnirCoursCreneau(rangee, s, cours);
  // s % parJour is 0 on the first slot of a day, which ends the backward walk: with 10 slots a
  // day, a start at 23 never goes below 20.
  while (cours.Nombre > 0 && s % parJour != 0 && PartageCours(rangee, s - 1, cours)) {
    --s;
    UnirCoursCreneau(rangee, s, cours);
  }
  premier = s;
  if (cours.Nombre == 0) return;
  // The forward walk restarts from premier and ends one past the last slot. For a course on slots
  // 21 to 25 asked at 23, premier is 21, s ends at 26 and the length is 5. The day test follows
  // the increment, so the next day's first slot is never absorbed.
  do {
    UnirCoursCreneau(rangee, s, cours);
    ++s;
  } while (s < rangee.NombreCreneaux() && s % parJour != 0 && PartageCours(rangee, s, cours));
  longueur = s - premier;
}

bool PartageCours(const TOrzJourneeRessource& rangee, int32_t creneau, const EnsembleCardinaux& cours) {
  if (creneau < 0 || creneau >= rangee.NombreCreneaux()) return false;
  const EnsembleCardinaux& c = rangee.CoursDuCreneau(creneau);
  int32_t position = 0;
  for (int32_t i = 0; i < c.Nombre; ++i)
    if (EnsembleChercher(c.Valeurs[i], cours, position)) return true;
  return false;
}

void UnirCoursCreneau(const TOrzJourneeRessource& rangee, int32_t creneau, EnsembleCardinaux& cours) {
  if (creneau < 0 || creneau >= rangee.NombreCreneaux()) return;
  EnsembleUnion(rangee.CoursDuCreneau(creneau), cours);
}

// ---- TPrecisionsDuCours ---------------------------------------------------------------------------

TPrecisionsDuCours::TPrecisionsDuCours() { EnsembleInitialiser(Ressources); }
TPrecisionsDuCours::~TPrecisionsDuCours() { EnsembleLiberer(Ressources); }

void TPrecisionsDuCours::Vider() { EnsembleVider(Ressources); }

// Positions count from 1, and one outside the set is ignored.
void TPrecisionsDuCours::SupprimerA(int32_t position) {
  if (position >= 1 && position <= Ressources.Nombre) EnsembleSupprimerA(position, Ressources);
}

// The destination's former content is released before the copy, so it must not be Ressources
// itself.
void TPrecisionsDuCours::LireRessources(EnsembleCardinaux& ensemble) const {
  EnsembleLiberer(ensemble);
  EnsembleCopier(Ressources, ensemble);
}

uint32_t TPrecisionsDuCours::Nieme(int32_t n) const {
  return n >= 1 && n <= Ressources.Nombre ? Ressources.Valeurs[n - 1] : 0;
}

// Turns a rank back into a record number by positioning the table on that rank in the index, then
// restores the position. It suits the resource kinds only: after a site calculation the set holds
// site numbers, not ranks.
uint32_t TPrecisionsDuCours::NiemeRessource(int32_t n) const {
  const uint32_t rang = Nieme(n);
  if (rang == 0 || TableRessources == nullptr) return 0;
  SauverPositionRessources();
  uint32_t r = 0;
  if (XiPositionner(TableRessources, kIndexRessourceNomUnique, static_cast<int32_t>(rang)))
    r = XiNumeroCourant(TableRessources);
  RestaurerPositionRessources();
  return r;
}

namespace {

struct CollectePrecisions {
  EnsembleCardinaux* Ensemble;
  uint32_t Classe;  // with a class filter: only the parts attached to it
};

// Reads the resource the walk stands on. With a class filter, a part attached to another class is
// passed over without being added.
bool AjouterRangPrecision(void* d) {
  auto* c = static_cast<CollectePrecisions*>(d);
  const uint32_t r = XiNumeroCourant(TableRessources);
  if (c->Classe != 0 && RessourceDeRattachementDe(r) != c->Classe) return false;
  return AjouterRangIndex1AEnsemble(c->Ensemble);
}

void CollecterGenre(TypeGenreRessource genre, const TypeDomaineHebdomadaire& semaines, EnsembleCardinaux& e,
                    uint32_t classe = 0) {
  CollectePrecisions c{&e, classe};
  ParcourirRessourcesDuGenreCoursCourant(genre, &AjouterRangPrecision, &c, semaines, false);
}

void CollecterClassesEtParties(const TypeDomaineHebdomadaire& semaines, EnsembleCardinaux& e) {
  CollecterGenre(kGenreClasse, semaines, e);
  CollecterGenre(kGenreTD, semaines, e);
  CollecterGenre(kGenreOption, semaines, e);
}

void CollecterParties(const TypeDomaineHebdomadaire& semaines, EnsembleCardinaux& e, uint32_t classe) {
  // Class 0 means "no filter" to CollecterGenre, so without this exit a part with no class would
  // bring in the parts of every class.
  if (classe == 0) return;
  CollecterGenre(kGenreTD, semaines, e, classe);
  CollecterGenre(kGenreOption, semaines, e, classe);
}

}  // namespace

// The set is emptied before the table checks, so a calculation that cannot run leaves no former
// result behind. TableCours must already stand on the course.
void TPrecisionsDuCours::Calculer(uint8_t precision, uint32_t ressourceRangee, const TypeDomaineHebdomadaire& semaines,
                                  uint32_t eleve) {
  Vider();
  if (TableRessources == nullptr || TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  SauverPositionRessources();
  // No row resource counts as a class row.
  const int32_t k = ressourceRangee != 0 ? GenreDeLaRessource(ressourceRangee) : kGenreClasse;
  switch (precision) {
    case kPrecisionEnseignants:
      // A teacher row does not list teachers again; the set stays empty. Rooms follow the same
      // rule below.
      if (k != kGenreEnseignant) CollecterGenre(kGenreEnseignant, semaines, Ressources);
      break;
    case kPrecisionGroupes:
      if (k == kGenreGroupe) {
        // A group row details the classes and parts only when the course has no group linked to
        // it; otherwise nothing is listed.
        if (!CoursAvecRessourceDuGenre(kGenreGroupe, XiNumeroCourant(TableCours)))
          CollecterClassesEtParties(semaines, Ressources);
      } else if (k == kGenreClasse) {
        // For a student, or with no row resource, all the course's classes and parts are listed; a
        // real class row lists only its own parts.
        if (eleve != 0 || ressourceRangee == 0)
          CollecterClassesEtParties(semaines, Ressources);
        else
          CollecterParties(semaines, Ressources, ressourceRangee);
      } else if (k == kGenreTD || k == kGenreOption) {
        // A part or option row lists the parts attached to the same class, which can include the
        // row's own resource.
        CollecterParties(semaines, Ressources, RessourceDeRattachementDe(ressourceRangee));
      } else {
        CollecterGenre(kGenreGroupe, semaines, Ressources);
        // Other rows, such as a teacher's or a room's, show groups first and fall back on classes
        // and parts when there are none.
        if (Ressources.Nombre == 0) CollecterClassesEtParties(semaines, Ressources);
      }
      break;
    case kPrecisionSalles:
      if (k != kGenreSalle) CollecterGenre(kGenreSalle, semaines, Ressources);
      break;
    case kPrecisionSites: {
      // The course's own site, else its rooms'; a room's row leaves the default site out.
      CollecterSitesCoursCourant(Ressources, semaines, false);
      const uint32_t parDefaut = SitesDeLaBase().SiteParDefautOuAucun(0);
      if (k == kGenreSalle && parDefaut != kAucunSite) EnsembleRetirer(parDefaut, Ressources);
      break;
    }
    default:
      break;
  }
  RestaurerPositionRessources();
}

void TPrecisionsDuCours::CalculerPour(uint8_t precision, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                      uint32_t ressourceRangee) {
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours)) Calculer(precision, ressourceRangee, semaines, 0);
  else Vider();
  RestaurerPointeurCours();
}

// Passes no row resource, so the course is seen as from a class row, with all its classes and
// parts listed.
void TPrecisionsDuCours::CalculerPourEleve(uint8_t precision, uint32_t eleve, const TypeDomaineHebdomadaire& semaines,
                                           uint32_t cours) {
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours)) Calculer(precision, 0, semaines, eleve);
  else Vider();
  RestaurerPointeurCours();
}

void LibelleInformation(uint8_t genreRessource, uint8_t information, std::string& texte) {
  switch (information) {
    // A hexadecimal escape takes in every hex digit after it. These keys work because the next
    // letter is r or m; before a letter from a to f the literal would have to be split.
    case 0: texte = Traduire("SupConstMati\xE8re2"); break;
    case 1: texte = Traduire("SupConstProfesseur1"); break;
    case 2:
      if (genreRessource == 0 || genreRessource == 1 || genreRessource == 5) texte = Traduire("SupConstDiplomeTDOption");
      else if (genreRessource == 2) texte = Traduire("SupConstTd/option4");
      else texte.clear();
      break;
    case 3: texte = Traduire("SupConstSalle1"); break;
    case 4: texte = Traduire("SupConstPond\xE9ration2"); break;
    case 5: texte = Traduire("SupConstM\xE9mo2"); break;
    case 6: texte = Traduire("SupConstTypologie1"); break;
    case 7: texte = Traduire("SupConstSite1"); break;
    default: break;
  }
}

uint8_t GenreRangeeDeGenreRessource(uint8_t genreRessource) {
  // The high bit is masked off first: 0x82 becomes 2 and gives kGenreRangeeClasse.
  switch (genreRessource & 0x7F) {
    case 0: return kGenreRangeeEnseignant;
    case 1: return kGenreRangeeGroupe;
    case 2: return kGenreRangeeClasse;
    case 3:
    case 4: return kGenreRangeePartie;
    case 5: return kGenreRangeeSalle;
    default: return kGenreRangeeAucune;
  }
}
