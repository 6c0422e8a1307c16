/*
 * Splits one course into occurrences, sets of weeks that do not overlap, each with the teachers,
 * classes, rooms and sites present in them. PreparerOccurrences empties the table, reads the
 * course and its links, and hands each link that is kept to SeparerOccurrences, which cuts the
 * existing entries where the attendance differs. Merging, numbering and copying then go through
 * OrdreOccurrences, which sorts positions and leaves the table in place. NumeroterRenvois has to
 * run before CopierRenvois or RegrouperRenvois, since these carry over only numbered entries to
 * TableRenvois. The printed resource and the hiding flags are globals read throughout.
 */
#include "reports/legacy/OccurrencesImpression.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <tuple>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/Calendriers.h"
#include "data/tables/LiensParties.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

// Sets compare by count first, then element by element.
bool Avant(const std::set<uint32_t>& a, const std::set<uint32_t>& b) {
  // So {9} comes before {1, 2}, and an empty set before both.
  if (a.size() != b.size()) return a.size() < b.size();
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// Orders by first week, then classes, teachers, rooms and sites. Each pair of sets is tested both
// ways, so the next pair counts only when this one is equal; equal keys give false, as the sort
// requires.
bool CleAvant(const TOccurrence& a, const TOccurrence& b) {
  if (a.PremiereSemaine != b.PremiereSemaine) return a.PremiereSemaine < b.PremiereSemaine;
  const std::set<uint32_t>* ga[4] = {&a.Ressources.Classes, &a.Ressources.Enseignants, &a.Ressources.Salles, &a.Ressources.Sites};
  const std::set<uint32_t>* gb[4] = {&b.Ressources.Classes, &b.Ressources.Enseignants, &b.Ressources.Salles, &b.Ressources.Sites};
  for (int i = 0; i < 4; ++i) {
    if (Avant(*ga[i], *gb[i])) return true;
    if (Avant(*gb[i], *ga[i])) return false;
  }
  return false;
}

// The first week is a copy of what the set says and serves as the sort key, so both are written
// together; changing Semaines alone would leave the order wrong.
void Garder(TOccurrence& o, const TypeDomaineHebdomadaire& semaines) {
  o.Semaines = semaines;
  o.PremiereSemaine = TMethodesDomaine::PremiereSemaine(semaines);
}

// The groups a resource brings to the occurrences of the current course.
TGroupeRessources GroupesDe(uint32_t ressource, int32_t genre, uint32_t site) {
  // A teacher counts as long as either the name or the code is shown. Groups, classes and parts
  // share one set, and a site of 0 means none. An empty result still cuts the weeks in
  // SeparerOccurrences.
  TGroupeRessources g;
  if (genre == kGenreEnseignant && !(SansProfesseurs && SansCodeProfesseurs)) g.Enseignants.insert(ressource);
  if (genre >= kGenreGroupe && genre <= kGenreOption) g.Classes.insert(ressource);
  if (genre == kGenreSalle && !SansSalles) g.Salles.insert(ressource);
  if (AvecSites && site != 0) g.Sites.insert(site);
  return g;
}

void PreparerPourRessource(const TypeCours& c, uint32_t cours) {
  const auto imprimee = static_cast<uint32_t>(RessourceImprimee);
  const int32_t genre = GenreImprime;
  const std::vector<TLienCours> liens = LiensDuCours(cours);
  const auto rencontre = [](const TLienCours& l) { return !(l.Semaines & SemainesImprimees).EstVide(); };
  // For a printed part, courses of the parts linked to it count as its own unless the matching
  // flag leaves them out.
  const bool partiesIncluses = (genre == kGenreTD && !SansCoursLiesTD) || (genre == kGenreOption && !SansCoursLiesOptions);
  // If no link sets it, it stays empty, the weeks passed on below are empty too, and the course
  // yields no occurrence.
  TypeDomaineHebdomadaire presence{};
  for (const TLienCours& l : liens)
    if (rencontre(l) && (l.Ressource == imprimee || (partiesIncluses && RessourcesLiees(l.Ressource, imprimee))))
      presence = SemainesImprimees & l.Semaines & c.SemainesPlacees;
  if (genre >= kGenreGroupe && genre <= kGenreOption)
    for (const TLienCours& l : liens) {
      bool prise = false;
      if (genre == kGenreGroupe)
        prise = AvecMembresGroupement && l.Genre >= kGenreClasse && l.Genre <= kGenreOption;
      else if (genre == kGenreClasse)
        prise = EstPartieImprimee(l.Genre) && !RessourceExclueDesBlocs(l.Ressource, l.Genre);
      else
        prise = l.Genre == kGenreClasse && !RessourceExclueDesBlocs(l.Ressource, l.Genre);
      if (prise) presence = l.Semaines;
    }
  TOccurrence modele;
  modele.Place = static_cast<int32_t>(c.Place);
  modele.Matiere = static_cast<int32_t>(c.Matiere);
  modele.Ponderation = MasquerPonderation ? 0 : static_cast<int32_t>(c.Ponderation);
  modele.Typologie = MasquerTypologie ? 0 : static_cast<int32_t>(c.Typologie);
  // Reduced to whether a memo is to be shown; the number itself is not kept.
  modele.Memo = c.Memo != 0 && !MasquerMemo ? 1 : 0;
  modele.Cours = cours;
  TypeDomaineHebdomadaire annee{};
  annee.Inclure(1, 52);
  for (const TLienCours& l : liens) {
    // A link left out of the blocks does not cut the weeks either, so a hidden resource causes no
    // extra occurrence.
    if (!rencontre(l) || RessourceExclueDesBlocs(l.Ressource, l.Genre)) continue;
    // Split by the weeks this resource attends the course, within the printed resource's presence.
    SeparerOccurrences(SemainesImprimees & c.SemainesPlacees & annee & presence & l.Semaines, GroupesDe(l.Ressource, l.Genre, c.Site), modele);
  }
}

}  // namespace

// True keeps the resource out of the blocks. The answer depends on the kind being printed and on
// the hiding flags; PreparerPourRessource uses it both to find the weeks of presence and to choose
// the links that cut them.
bool RessourceExclueDesBlocs(uint32_t r, int32_t genre) {
  const auto imprimee = static_cast<uint32_t>(RessourceImprimee);
  // The rule for classes and parts shared by teachers' and rooms' prints. A class disappears only
  // when both its name and its code are hidden.
  const auto commeEnseignant = [&] {
    if (genre == kGenreClasse) return SansLibelleDiplome && SansCodeDiplome;
    if (genre == kGenreOption) return SansOptions;
    if (genre == kGenreTD) return SansTD;
    return false;
  };
  // With rooms hidden but sites shown, a room's link is still needed, because the site is added
  // along with a link.
  const bool sallesCachees = SansSalles && !AvecSites;
  switch (GenreImprime) {
    case kGenreEnseignant:
      // Only the printed teacher passes: when 12 is printed, teacher 15 of the same course is left
      // out.
      if (genre == kGenreEnseignant) return r != imprimee;
      if (genre == kGenreSalle) return sallesCachees;
      return commeEnseignant();
    case kGenreGroupe:
      if (genre == kGenreGroupe) return r != imprimee;
      if (genre == kGenreEnseignant) return SansProfesseurs && SansCodeProfesseurs;
      if (genre >= kGenreClasse && genre <= kGenreOption) return !AvecMembresGroupement;
      if (genre == kGenreSalle) return sallesCachees;
      return false;
    case kGenreClasse:
      if (genre == kGenreClasse) return r != imprimee || (SansCoursDiplome && !RegrouperParties);
      // When parts are regrouped they all pass; otherwise a part must belong to the printed class
      // and its kind must not be hidden.
      if (!RegrouperParties && EstPartieImprimee(genre)) {
        const bool sans = genre == kGenreOption ? SansCoursOptions : SansCoursTD;
        return sans || ClasseDeLaRessourceDe(r) != imprimee;
      }
      return false;
    case kGenreTD:
    case kGenreOption: {
      const bool td = GenreImprime == kGenreTD;
      const uint32_t diplome = ClasseDeLaRessourceDe(imprimee);
      // The other kind of part passes only if it belongs to the same class as the printed part.
      if (genre == (td ? kGenreOption : kGenreTD))
        return (td ? SansCoursLiesOptions : SansCoursLiesTD) || ClasseDeLaRessourceDe(r) != diplome;
      // Within the same kind, the printed part and those linked to it pass.
      if (genre == GenreImprime) return r != imprimee && !RessourcesLiees(r, imprimee);
      if (genre == kGenreClasse) return (td ? SansCoursDiplomeTD : SansCoursDiplomeOptions) || r != diplome;
      return false;
    }
    case kGenreSalle:
      if (genre == kGenreSalle) return r != imprimee;
      if (genre == kGenreEnseignant) return false;
      return commeEnseignant();
    default:
      return false;
  }
}

void PreparerOccurrences(uint32_t cours) {
  CreerTableOccurrences();
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  // The course table has one shared current record, so each way out after the save puts the
  // caller's position back. A course not found leaves the occurrences empty.
  if (!XiAllerA(TableCours, cours)) {
    RestaurerPointeurCours();
    return;
  }
  // Worked on as a copy, so the steps below do not depend on where the shared record stands.
  const TypeCours c = *TableCours;
  if (EleveImprime != 0) {
    const int32_t ressource = RessourceImprimee;
    const uint8_t genre = GenreImprime;
    for (uint32_t r : RessourcesDeLEleve(static_cast<uint32_t>(EleveImprime))) {
      // The helpers read the printed resource from globals, so each resource of the student takes
      // that place in turn, and the real values are put back after the loop. All of them add to
      // the same table, where shared weeks merge.
      RessourceImprimee = static_cast<int32_t>(r);
      GenreImprime = static_cast<uint8_t>(std::max(0, GenreDeLaRessource(r)));
      PreparerPourRessource(c, cours);
    }
    RessourceImprimee = ressource;
    GenreImprime = genre;
  } else {
    PreparerPourRessource(c, cours);
  }
  RestaurerPointeurCours();
  // Comes after the globals are restored, because the calendar test in CouperEnPeriodes uses the
  // printed resource.
  if (SemainesDansBlocs) CouperEnPeriodes();
}

void CouperEnPeriodes() {
  // The count is fixed before the loop because entries are appended during it; those are single
  // runs already and need no second pass.
  const std::size_t presentes = TableOccurrences.size();
  for (std::size_t k = 0; k < presentes; ++k) {
    int32_t periode = 0;
    // Weeks that match a calendar period stay whole, even with gaps in them.
    if (PeriodeCalendrierDuDomaine(TableOccurrences[k].Semaines, static_cast<uint32_t>(RessourceImprimee), periode)) continue;
    TypeDomaineHebdomadaire reste = TableOccurrences[k].Semaines;
    bool premiere = true;
    while (!reste.EstVide()) {
      int de = 0, a = 0;
      TMethodesDomaine::BornesPremierePeriode(reste, de, a);
      TypeDomaineHebdomadaire run{};
      run.Inclure(de, a);
      reste -= run;
      // The first run stays in the existing entry and the others are appended: weeks 3 to 5 and 8
      // to 9 leave 3 to 5 in place and add an entry for 8 to 9.
      if (premiere) {
        Garder(TableOccurrences[k], run);
        premiere = false;
        continue;
      }
      TOccurrence suite = TableOccurrences[k];
      Garder(suite, run);
      suite.Renvoi = 0;
      suite.Encombre = false;
      TableOccurrences.push_back(std::move(suite));
    }
  }
}

void CreerTableRenvois() { TableRenvois.clear(); }
void LibererTableRenvois() { TableRenvois.clear(); }

void CopierRenvois(const TypeDomaineHebdomadaire& semaines) {
  for (std::size_t k : OrdreOccurrences()) {
    const TOccurrence& o = TableOccurrences[k];
    if (o.Renvoi == 0) continue;
    TOccurrence copie = o;
    // Weeks equal to the caller's are emptied in the copy, so only differing weeks remain to be
    // told apart in the reference list.
    if (copie.Semaines == semaines) copie.Semaines = {};
    if (MasquerPonderation) copie.Ponderation = 0;
    if (MasquerTypologie) copie.Typologie = 0;
    TableRenvois.push_back(std::move(copie));
  }
  // The table can already hold earlier entries. The stable sort keeps those with the same number
  // in the order they were added.
  std::stable_sort(TableRenvois.begin(), TableRenvois.end(), [](const TOccurrence& a, const TOccurrence& b) { return a.Renvoi < b.Renvoi; });
}

void RegrouperRenvois() {
  TOccurrence regroupee;
  bool une = false;
  for (std::size_t k : OrdreOccurrences()) {
    const TOccurrence& o = TableOccurrences[k];
    if (o.Renvoi == 0) continue;
    // The groups gathered so far are set aside first, since the next assignment overwrites the
    // whole entry. Two occurrences with teachers {4} and {7} end as one entry with {4, 7}, whose
    // other fields come from the last in order.
    TGroupeRessources groupes = regroupee.Ressources;
    groupes.Unir(o.Ressources);
    regroupee = o;
    regroupee.Ressources = std::move(groupes);
    // The united groups no longer belong to one set of weeks, so the weeks and their first week
    // are cleared together.
    regroupee.Semaines = {};
    regroupee.PremiereSemaine = 0;
    une = true;
  }
  if (!une) return;
  TableRenvois.push_back(std::move(regroupee));
  std::stable_sort(TableRenvois.begin(), TableRenvois.end(), [](const TOccurrence& a, const TOccurrence& b) { return a.Renvoi < b.Renvoi; });
}

std::vector<TLienCours> LiensDuCours(uint32_t cours) {
  std::vector<TLienCours> liens;
  if (TableRelationsCours == nullptr) return liens;
  SauverPointeurRelations();
  // With the rest of the record at zero, the search key holds the course alone and the walk can
  // start at its first link.
  std::memset(static_cast<void*>(TableRelationsCours), 0, sizeof *TableRelationsCours);
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  if (StatutXi > 0)
    XiPourChaqueDepuis(TableRelationsCours, kIndexRelationCoursGenre, [&] {
      // The index keeps a course's links together, so the first record of another course ends the
      // walk.
      if (TableRelationsCours->Cours != cours) return false;
      liens.push_back({TableRelationsCours->Ressource, GenreDeLaRessource(TableRelationsCours->Ressource), TableRelationsCours->Semaines});
      return true;
    });
  RestaurerPointeurRelations();
  return liens;
}

void TGroupeRessources::Unir(const TGroupeRessources& autre) {
  Enseignants.insert(autre.Enseignants.begin(), autre.Enseignants.end());
  Classes.insert(autre.Classes.begin(), autre.Classes.end());
  Salles.insert(autre.Salles.begin(), autre.Salles.end());
  Sites.insert(autre.Sites.begin(), autre.Sites.end());
}

void CreerTableOccurrences() { TableOccurrences.clear(); }
void LibererTableOccurrences() { TableOccurrences.clear(); }

// Returns positions, not entries. They hold only until the table is next merged, cleared or
// refilled, and adding entries makes the order incomplete.
std::vector<std::size_t> OrdreOccurrences() {
  std::vector<std::size_t> ordre(TableOccurrences.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [](std::size_t a, std::size_t b) { return CleAvant(TableOccurrences[a], TableOccurrences[b]); });
  return ordre;
}

// Example: the table has weeks 1 to 10 with teacher A, and B comes for weeks 4 to 6 and 12. The
// entry shrinks to 4 to 6 with A and B, entries for 1 to 3 and 7 to 10 are added with A, and week
// 12 becomes a new entry with B. The weeks of the entries thus never overlap, which the loop
// relies on.
void SeparerOccurrences(TypeDomaineHebdomadaire w, const TGroupeRessources& ressources, const TOccurrence& modele) {
  // Pieces appended in the loop lie outside w, so they need no visit.
  const std::size_t presentes = TableOccurrences.size();
  for (std::size_t k = 0; k < presentes && !w.EstVide(); ++k) {
    const TypeDomaineHebdomadaire dedans = w & TableOccurrences[k].Semaines;
    if (dedans.EstVide()) continue;
    TypeDomaineHebdomadaire reste = TableOccurrences[k].Semaines - w;
    // Copied before the entry is changed: the remaining pieces need the old groups, and appending
    // can move the table's storage.
    const TOccurrence ancienne = TableOccurrences[k];
    Garder(TableOccurrences[k], dedans);
    TableOccurrences[k].Ressources.Unir(ressources);
    // Weeks already placed leave w, so what is left after the loop belongs to no existing entry.
    w -= dedans;
    // The rest keeps the old groups, one occurrence a run of weeks.
    while (!reste.EstVide()) {
      int premiere = 0, derniere = 0;
      TMethodesDomaine::BornesPremierePeriode(reste, premiere, derniere);
      TypeDomaineHebdomadaire periode{};
      for (int s = premiere; s <= derniere; ++s) periode.Inclure(s);
      reste -= periode;
      TOccurrence suite = ancienne;
      Garder(suite, periode);
      suite.Renvoi = 0;
      suite.Encombre = false;
      TableOccurrences.push_back(std::move(suite));
    }
  }
  if (w.EstVide()) return;
  TOccurrence nouvelle = modele;
  Garder(nouvelle, w);
  nouvelle.Renvoi = 0;
  nouvelle.Encombre = false;
  nouvelle.Ressources = ressources;
  TableOccurrences.push_back(std::move(nouvelle));
}

void FusionnerOccurrences() {
  if (TableOccurrences.size() < 2) return;
  const std::vector<std::size_t> ordre = OrdreOccurrences();
  TGroupeRessources tous;
  for (const TOccurrence& o : TableOccurrences) tous.Unir(o.Ressources);
  // The entry first in order gives everything but the groups, its weeks included; the groups are
  // those of all occurrences.
  TOccurrence premiere = TableOccurrences[ordre[0]];
  premiere.Ressources = std::move(tous);
  TableOccurrences = {std::move(premiere)};
}

void NumeroterRenvois(std::size_t positionCle, int32_t coursDuGroupe) {
  const std::vector<std::size_t> ordre = OrdreOccurrences();
  // Above the limit the occurrences are only marked and the counter does not move. Otherwise one
  // number serves all from positionCle on: with the counter at 4 and three occurrences, position 1
  // gives number 5 to the second and third.
  const bool encombre = coursDuGroupe > MaxCoursSuperposes;
  if (!encombre) ++CompteurRenvois;
  for (std::size_t i = positionCle; i < ordre.size(); ++i) {
    TOccurrence& o = TableOccurrences[ordre[i]];
    if (encombre)
      o.Encombre = true;
    else
      o.Renvoi = CompteurRenvois;
  }
}

std::string TexteRenvoi(int32_t reference) {
  // The extra blank keeps one and two digit numbers equally long: 7 gives "(7)  : " and 12 gives
  // "(12) : ", seven characters each.
  return "(" + std::to_string(reference) + ")" + (reference < 10 ? "  : " : " : ");
}

}  // namespace velcor::rapports::ancien
