/*
 * Builds the display texts of the current course: place, dates, subject, weightings, typology,
 * teachers, groups, rooms, students. The public functions first test that a course is current,
 * then read its record and, for the resource texts, its links. The links are filtered by kind and
 * week, reduced to distinct resources in index order, turned into labels and joined with commas.
 * Labels come from whichever record is current in another table, so the code moves that table,
 * copies the text and puts the position back. The course table must already stand on the wanted
 * course.
 */
#include "courses/TextesCours.h"

#include <algorithm>
#include <map>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

TextesCoursHooks ServicesTextesCours;

namespace {

// Tested before any field of TableCours is read; record number 0 means that the table stands on
// nothing. The helpers below that take the course for granted rely on their callers having asked
// this.
bool CoursPresentTx() { return TableCours != nullptr && XiNumeroCourant(TableCours) != 0; }

// The resources of the kinds asked present on some of the weeks, each once, in the order of the
// resources' first index; `compte` gets how many links each has.
std::vector<uint32_t> RessourcesPresentesTx(const std::vector<LienCoursCourant>& liens, const TypeDomaineHebdomadaire& semaines,
                                           uint8_t genres, std::map<uint32_t, int32_t>* compte = nullptr) {
  // Keyed by resource, so several links to the same resource merge into one entry whose value is
  // the number of matching links, not of weeks.
  std::map<uint32_t, int32_t> n;
  // `genres` is a bit mask: kind g is wanted when bit g is set, so a mask of 1 << 2 keeps kind 2
  // only. The negative test must come first, since a shift by a negative count is undefined.
  for (const LienCoursCourant& l : liens)
    if (l.Genre >= 0 && ((genres >> l.Genre) & 1) != 0 && !(l.Semaines & semaines).EstVide()) ++n[l.Ressource];
  std::vector<std::pair<int32_t, uint32_t>> rangs;
  SauverPositionRessources();
  for (const auto& [r, k] : n) {
    (void)k;
    // The rank can only be read with the resource current, hence the position saved around the
    // loop. A resource that is not found gets rank 0.
    const int32_t rang = XiAllerA(TableRessources, r) ? XiRang(TableRessources, 1) : 0;
    rangs.emplace_back(rang, r);
  }
  RestaurerPositionRessources();
  // Pairs compare by rank first, then by record number: (3, 12) and (1, 40) give resource 40, then
  // 12. Equal ranks therefore still come out in a fixed order.
  std::sort(rangs.begin(), rangs.end());
  std::vector<uint32_t> v;
  for (const auto& [rang, r] : rangs) v.push_back(r);
  // The map is given away only here, once the loop above has finished reading it.
  if (compte != nullptr) *compte = std::move(n);
  return v;
}

std::vector<uint32_t> RessourcesPresentesTx(const TypeDomaineHebdomadaire& semaines, uint8_t genres,
                                           std::map<uint32_t, int32_t>* compte = nullptr) {
  return RessourcesPresentesTx(LiensCoursCourant(), semaines, genres, compte);
}

std::string JoindreTx(const std::vector<std::string>& textes) {
  std::string t;
  for (const std::string& s : textes) {
    // The separator depends on the text built so far, not on the index, so empty texts at the
    // start leave no comma: "", "A", "B" gives "A, B".
    if (!t.empty()) t += ", ";
    t += s;
  }
  return t;
}

// The weeks a resource text looks at: the placed weeks within those given, all of them for a mobile
// course.
TypeDomaineHebdomadaire SemainesTexteTx(const TypeDomaineHebdomadaire& semaines) {
  if (TableCours->Mobile != 0) return semaines;
  return SemainesCoursCourant() & semaines;
}

// Runs `action` with resource r current and returns its text, or an empty one when r is not found.
// The text is held by value before the position is restored, so it doesn't depend on the record
// staying current.
template <typename Action>
std::string SurRessourceTx(uint32_t r, Action action) {
  SauverPositionRessources();
  std::string t = XiAllerA(TableRessources, r) ? action() : std::string();
  RestaurerPositionRessources();
  return t;
}

}  // namespace

std::string TextePlaceCoursCourant(bool avecFin) {
  // A whole-kind course or one in the non-placeable state gets an empty text, whereas any other
  // course without a place gets the translated "not placed" wording below.
  if (!CoursPresentTx() || TableCours->Genre == kGenreCoursEntier || TableCours->Etat == kEtatNonPlacable) return {};
  // The key ends in an accented letter and a digit, which one literal cannot spell.
  static const std::string kNonPlace = std::string("SupConstNon_plac\xE9") + "3";
  if (!EtatPlace(TableCours->Etat)) return Traduire(kNonPlace);
  // Keeps the modulo below from dividing by zero when the geometry has no slots per day.
  const int32_t parJour = Geometrie.CreneauxParJour > 0 ? Geometrie.CreneauxParJour : 1;
  const int32_t place = static_cast<int32_t>(TableCours->Place);
  // Places run through the week day after day: with 10 slots a day, place 23 is slot 3 of its day.
  const int32_t creneau = place % parJour;
  std::string t = TJourTS::NomDuJour(ParametresDeLaBase().JoursOuvresBase().JourDuCreneau(place), true, false, true) +
                  " " + LibelleHeure(0, creneau);
  // The end is read from the last slot occupied, hence the -1: a course of 2 slots starting at
  // slot 3 ends with slot 4.
  if (avecFin) t += " - " + LibelleHeure(1, creneau + static_cast<int32_t>(TableCours->Duree) - 1);
  return t;
}

std::string TexteDatesCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  if (!CoursPresentTx()) return {};
  const TParametresBase& p = ParametresDeLaBase();
  int32_t premier = p.PremierJourOuvre(), dernier = p.DernierJourOuvre();
  // A Place equal to the number of places in the week is one past the last valid place and so has
  // no day; the text then spans the first to the last open day. Otherwise both bounds become the
  // course's own day.
  if (TableCours->Place != NombrePlacesSemaine()) {
    premier = dernier = ParametresDeLaBase().JoursOuvresBase().JourDuCreneau(static_cast<int32_t>(TableCours->Place));
  }
  return TMethodesDomaineTS::TexteDomaineEntreJours(TableCours->SemainesPlacees & semaines, premier, "duau dd mmm",
                                                    dernier, p.PremiereDate());
}

std::string TexteMatiereCoursCourant() {
  // Subject numbers 0 and 1 give no text, without the subject table being searched.
  if (!CoursPresentTx() || TableCours->Matiere < 2 || TableMatieres == nullptr) return {};
  SauverPointeurs();
  const std::string t = XiAllerA(TableMatieres, TableCours->Matiere) ? LibelleMatiereCourante() : std::string();
  RestaurerPointeurs();
  return t;
}

namespace {

std::string LibellePonderationTx(uint32_t ponderation, bool videSiNeutre) {
  // The neutral weighting is blanked only on request. Number 0 is excluded from that test, so it
  // goes to the label service even if the neutral number is itself 0.
  if (videSiNeutre && ponderation != 0 && ponderation == PonderationNeutre()) return {};
  return ServicesTextesCours.LibellePonderation(ponderation);
}

}  // namespace

std::string TextePonderationCoursCourant(bool videSiNeutre) {
  return CoursPresentTx() ? LibellePonderationTx(TableCours->Ponderation, videSiNeutre) : std::string();
}

std::string TextePonderationT2CoursCourant(bool videSiNeutre) {
  return CoursPresentTx() ? LibellePonderationTx(TableCours->PonderationT2, videSiNeutre) : std::string();
}

std::string TexteTypologieCoursCourant() {
  if (!CoursPresentTx() || TableTypologiesCours == nullptr) return {};
  XiSauverPosition(TableTypologiesCours);
  // The typology number isn't tested for 0 beforehand: a failed move simply gives an empty name.
  const std::string t = XiAllerA(TableTypologiesCours, TableCours->Typologie) ? NomTypologieCourante() : std::string();
  XiRestaurerPosition(TableTypologiesCours);
  return t;
}

uint32_t CouleurTypologieCoursCourant() {
  // The default colour answers in both failing cases: no course or table here, and a typology that
  // is not found below.
  if (!CoursPresentTx() || TableTypologiesCours == nullptr) return kCouleurTypologieParDefaut;
  XiSauverPosition(TableTypologiesCours);
  const uint32_t c =
      XiAllerA(TableTypologiesCours, TableCours->Typologie) ? TableTypologiesCours->Couleur : kCouleurTypologieParDefaut;
  XiRestaurerPosition(TableTypologiesCours);
  return c;
}

std::string TexteRegroupementCoursCourant() {
  if (!CoursPresentTx() || TableCours->Regroupement == 0 || TableRegroupementsCours == nullptr) return {};
  XiSauverPosition(TableRegroupementsCours);
  const std::string t =
      XiAllerA(TableRegroupementsCours, TableCours->Regroupement) ? NomRegroupementCourant() : std::string();
  XiRestaurerPosition(TableRegroupementsCours);
  return t;
}

std::string TexteEffectifCalculeCoursCourant() {
  if (!CoursPresentTx()) return {};
  const int32_t n = EffectifCalculeCoursCourant();
  return n == 0 ? "-" : std::to_string(n);
}

std::string TexteEffectifAfficheCoursCourant() {
  if (!CoursPresentTx()) return {};
  // A headcount entered on the course wins over the computed one; 0 counts as not entered. With 0
  // entered and 0 computed, the text is "-".
  if (TableCours->Effectif != 0) return std::to_string(TableCours->Effectif);
  return TexteEffectifCalculeCoursCourant();
}

std::string TexteEnseignantsCoursCourant(const TypeDomaineHebdomadaire& semaines, int32_t mode) {
  if (!CoursPresentTx()) return {};
  std::vector<std::string> textes;
  for (uint32_t r : RessourcesPresentesTx(SemainesTexteTx(semaines), 1u << kGenreEnseignant))
    textes.push_back(SurRessourceTx(r, [&] {
      switch (mode) {
        case 4: return CodeRessourceCourante();
        case 5: return TexteIdentifiant();
        case 6: return TexteEmail();
        // Modes 0 to 3 encode two flags: the first is on from 2 upwards, the second for odd modes.
        // Mode 1 gives (false, true), mode 2 (true, false), mode 3 (true, true).
        default: return NomCompletEnseignant(mode >= 2, mode % 2 == 1);
      }
    }));
  return JoindreTx(textes);
}

std::string TexteGroupesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool avecCode, bool avecPartition,
                                     bool avecClasse, uint8_t* genres) {
  // Cleared before any return, so the caller reads 0 and not an old value when there is no course.
  if (genres != nullptr) *genres = 0;
  if (!CoursPresentTx()) return {};
  // Based on the course's whole week domain, not on its placed weeks as for teachers and rooms, so
  // the placed weeks play no part in this text.
  const TypeDomaineHebdomadaire s = TableCours->DomaineSemaines & semaines;
  std::vector<uint32_t> ressources = RessourcesPresentesTx(s, 1u << kGenreGroupe);
  // Classes, parts and options are named only when no group is present on these weeks; a group, if
  // there is one, stands for them.
  if (ressources.empty())
    ressources = RessourcesPresentesTx(s, (1u << kGenreClasse) | (1u << kGenreTD) | (1u << kGenreOption));
  std::vector<std::string> textes;
  for (uint32_t r : ressources) {
    textes.push_back(LibelleGroupeOuPartieDe(r, avecCode, avecPartition, avecClasse));
    const int32_t g = GenreDeLaRessource(r);
    // Reports the kinds really named, one bit per kind: kinds 1 and 3 together give 2 | 8 = 10.
    if (genres != nullptr && g >= 0) *genres |= static_cast<uint8_t>(1u << g);
  }
  return JoindreTx(textes);
}

std::string TexteSallesCoursCourant(const TypeDomaineHebdomadaire& semaines, int32_t mode, bool* accesLimite) {
  if (accesLimite != nullptr) *accesLimite = false;
  if (!CoursPresentTx()) return {};
  std::map<uint32_t, int32_t> compte;
  const std::vector<uint32_t> salles = RessourcesPresentesTx(SemainesTexteTx(semaines), 1u << kGenreSalle, &compte);
  std::vector<std::string> textes;
  std::vector<uint32_t> sites;
  for (uint32_t r : salles) {
    // Tested before the site branch, whose `continue` would otherwise skip rooms on a site already
    // listed and miss their limited access.
    if (accesLimite != nullptr && RessourceEnAccesLimiteCours(r)) *accesLimite = true;
    if (mode == 3) {
      const uint32_t site = SiteDeLaSalleDe(r);
      // Several rooms on one site give its name once, at the position of the first of them.
      if (std::find(sites.begin(), sites.end(), site) != sites.end()) continue;
      sites.push_back(site);
      textes.push_back(SitesDeLaBase().NomDuSite(site));
      continue;
    }
    std::string t = SurRessourceTx(r, [&] {
      switch (mode) {
        case 1: return LibelleSalle(true);
        case 2: return CodeRessourceCourante();
        case 4: return TexteIdentifiant();
        default: return LibelleSalle(false);
      }
    });
    // A room linked more than once on these weeks shows its number of links, as in "B12(2)". Site
    // names never get this suffix.
    if (compte[r] > 1) t += "(" + std::to_string(compte[r]) + ")";
    textes.push_back(t);
  }
  return JoindreTx(textes);
}

namespace {

// The students met while walking resources, each once, in the order met, with their texts.
struct ElevesTx {
  // Has no effect when `identifiants` is set, since AjouterEleveTx then returns before choosing a
  // name form.
  bool secondeForme = false;
  bool identifiants = false;
  std::vector<uint32_t> vus;
  std::vector<std::string> textes;
};

bool AjouterEleveTx(void* d) {
  ElevesTx& e = *static_cast<ElevesTx*>(d);
  const uint32_t eleve = XiNumeroCourant(TableEleves);
  // The same student can be reached through a class and through one of its parts; the record
  // number, not the text, decides, so two students with the same name are both kept.
  if (std::find(e.vus.begin(), e.vus.end(), eleve) != e.vus.end()) return false;
  e.vus.push_back(eleve);
  if (e.identifiants) {
    e.textes.push_back(IdentifiantExterneEleveCourant());
    return false;
  }
  std::string t = e.secondeForme ? NomEtPremierPrenomEleveCourant() : NomCompletEleveCourant();
  // The first first name keeps the blank that ended it.
  while (!t.empty() && t.back() == ' ') t.pop_back();
  e.textes.push_back(t);
  return false;
}

// Only collects the record numbers; the students are walked later, once the walk of the group's
// components is over.
bool AjouterComposanteTx(void* d) {
  static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

}  // namespace

namespace {

std::string ElevesCoursCourantTx(const std::vector<LienCoursCourant>* lus, const TypeDomaineHebdomadaire& semaines,
                                 bool secondeForme, bool identifiants) {
  if (!CoursPresentTx() || TableEleves == nullptr || TableRessources == nullptr) return {};
  // `lesLiens` owns the links read here and must live as long as the reference `liens` below; it
  // stays empty when the caller supplies its own.
  const std::vector<LienCoursCourant> lesLiens = lus != nullptr ? std::vector<LienCoursCourant>() : LiensCoursCourant();
  const std::vector<LienCoursCourant>& liens = lus != nullptr ? *lus : lesLiens;
  const TypeDomaineHebdomadaire s = TableCours->DomaineSemaines & semaines;
  std::vector<uint32_t> ressources = RessourcesPresentesTx(liens, s, 1u << kGenreGroupe);
  if (ressources.empty()) {
    ressources = RessourcesPresentesTx(liens, s, (1u << kGenreClasse) | (1u << kGenreTD) | (1u << kGenreOption));
  } else {
    // A group has no students of its own: they are those of its classes and parts.
    std::vector<uint32_t> composantes;
    for (uint32_t g : ressources) ParcourirComposantesDuGroupe(g, AjouterComposanteTx, &composantes);
    // Two groups may share a component, which then appears twice here; the test on students
    // already seen absorbs the repeat.
    ressources = composantes;
  }
  ElevesTx eleves;
  eleves.secondeForme = secondeForme;
  eleves.identifiants = identifiants;
  for (uint32_t r : ressources) {
    const int32_t genre = GenreDeLaRessource(r);
    // The kind selects how the students are walked, so a resource without a valid kind is passed
    // over.
    if (genre >= 0) ParcourirElevesDeRessource(static_cast<uint8_t>(genre), r, AjouterEleveTx, &eleves);
  }
  return JoindreTx(eleves.textes);
}

}  // namespace

std::string TexteElevesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool secondeForme) {
  return ElevesCoursCourantTx(nullptr, semaines, secondeForme, false);
}

std::string TexteElevesDesLiensCours(const std::vector<LienCoursCourant>& liens, const TypeDomaineHebdomadaire& semaines,
                                     bool identifiants) {
  // Even with links supplied by the caller, the weeks are still cut down to the domain of the
  // current course, which must therefore be the one these links belong to.
  return ElevesCoursCourantTx(&liens, semaines, false, identifiants);
}
