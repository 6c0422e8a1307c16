/*
 * Records, for each place of a grid, the weeks in which something stands against a course, sorted
 * by cause, and answers questions about them. TDiagnostics::Ajouter is the entry point: it sends
 * each finding to the course's or the resources' sets, to a detail per resource, and to a set that
 * gathers everything. The reading methods then unite or pick from these sets, several of them
 * passing the result through a week filter. Reinitialiser empties the findings before a new
 * collection, and DefinirFiltres must have given the weeks that the filters compare with.
 */
#include "placement/Diagnostics.h"

#include <algorithm>

#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

TDiagnostics* Diagnostics = nullptr;

namespace {

// Offsets of the three class sets within a place's sets; the code sets follow.
constexpr int32_t kBloquantes = 0;
// Holds the weeks of MD_JourFerie alone, kept apart so that a reader can tell a holiday from the
// other causes.
constexpr int32_t kTolerees = 1;
constexpr int32_t kAutres = 2;
// The set of motif m lies at this offset plus m: motif 2 of a place is its set 5, counting from 0.
constexpr int32_t kPremierMotif = 3;

// Chooses the class a motif's weeks are added to in TDiagnostic::Ajouter. Moving a motif in or out
// of this list changes the answers of SemainesBloquantes and SemainesAutresMotifs together, and
// through the latter those of SemainesLibres.
bool EstBloquant(TypeMotifDiagnostic m) {
  return m == MD_IndispoCours || m == MD_IncompatibiliteMatiere || m == MD_MatiereParJour ||
         m == MD_MatiereParSemaine || m == MD_RessourceParJour || m == MD_RessourceParSemaine;
}

// The answer given for a place out of range or a resource that has no diagnostic.
const TypeDomaineHebdomadaire kVide{};

}  // namespace

const char* NomMotifDiagnostic(int32_t motif) {
  // The motif's value is the index, so the names must stay in the order of the enumeration.
  static const char* const kNoms[kNombreMotifsDiagnostic] = {
      "MD_PartiesDivision", "MD_Occupation", "MD_OccupationVerrouille", "MD_OccupationVerrouilleSouple",
      "MD_OccupationAccesLimite", "MD_GroupeSallesComplet", "MD_Intercours", "MD_IndispoCours",
      "MD_IndispoRessource", "MD_VoeuCours", "MD_VoeuRessource", "MD_IncompatibiliteMatiere",
      "MD_MatiereParJour", "MD_MatiereParSemaine", "MD_PauseDejeuner", "MD_JourFerie",
      "MD_RessourceParJour", "MD_RessourceParSemaine", "MD_FinDeJournee", "MD_SitePause",
      "MD_SiteTempsTrajet", "MD_SiteMaxChangements", "MD_SiteTrajetInterdit", "MD_SitesSalles"};
  return motif >= 0 && motif < kNombreMotifsDiagnostic ? kNoms[motif] : "?";
}

// A negative count becomes 0, which makes Place refuse every number. The sets are sized from the
// member, not the parameter, so nombrePlaces_ has to be declared before ensembles_ in the class.
TDiagnostic::TDiagnostic(int32_t nombrePlaces)
    : nombrePlaces_(nombrePlaces < 0 ? 0 : nombrePlaces),
      ensembles_(static_cast<size_t>(nombrePlaces_) * kEnsemblesParPlace) {}

void TDiagnostic::Vider() { std::fill(ensembles_.begin(), ensembles_.end(), TypeDomaineHebdomadaire{}); }

// Gives the first of the place's consecutive sets, which the callers index by the offsets above.
// With 10 places, 0 to 9 are accepted, while -1 and 10 give null, which the readers turn into an
// empty answer.
const TypeDomaineHebdomadaire* TDiagnostic::Place(int32_t place) const {
  if (place < 0 || place >= nombrePlaces_) return nullptr;
  return &ensembles_[static_cast<size_t>(place) * kEnsemblesParPlace];
}

// Adds the weeks to the motif's own set and to at most one class set. The two wishes
// (MD_VoeuCours, MD_VoeuRessource) join no class, so only the readings by motif show them.
// MD_PartiesDivision is never recorded. One week may still be in several classes of a place,
// through different motifs.
void TDiagnostic::Ajouter(int32_t place, const TypeDomaineHebdomadaire& semaines, TypeMotifDiagnostic motif) {
  if (motif == MD_PartiesDivision || motif >= kNombreMotifsDiagnostic || Place(place) == nullptr) return;
  TypeDomaineHebdomadaire* p = &ensembles_[static_cast<size_t>(place) * kEnsemblesParPlace];
  if (EstBloquant(motif))
    p[kBloquantes] |= semaines;
  else if (motif == MD_JourFerie)
    p[kTolerees] |= semaines;
  else if (motif != MD_VoeuCours && motif != MD_VoeuRessource)
    p[kAutres] |= semaines;
  p[kPremierMotif + motif] |= semaines;
}

TypeDomaineHebdomadaire TDiagnostic::SemainesBloquantes(int32_t place) const {
  const auto* p = Place(place);
  return p ? p[kBloquantes] : kVide;
}

TypeDomaineHebdomadaire TDiagnostic::SemainesTolerees(int32_t place) const {
  const auto* p = Place(place);
  return p ? p[kTolerees] : kVide;
}

TypeDomaineHebdomadaire TDiagnostic::SemainesAutresMotifs(int32_t place) const {
  const auto* p = Place(place);
  return p ? p[kAutres] : kVide;
}

TypeDomaineHebdomadaire TDiagnostic::SemainesMotifs(int32_t place, int32_t masqueMotifs,
                                                    const TypeDomaineHebdomadaire& semaines) const {
  TypeDomaineHebdomadaire r{};
  const auto* p = Place(place);
  if (p == nullptr) return r;
  // Bit m of the mask asks for motif m: a mask of 6 (bits 1 and 2) unites the sets of motifs 1 and
  // 2, each cut down to the given weeks.
  for (int32_t m = 0; m < kNombreMotifsDiagnostic; ++m)
    if ((masqueMotifs >> m) & 1) r |= p[kPremierMotif + m] & semaines;
  return r;
}

int32_t TDiagnostic::Motifs(int32_t place, const TypeDomaineHebdomadaire& semaines) const {
  int32_t motifs = 0;
  const auto* p = Place(place);
  if (p == nullptr) return 0;
  // The reverse of SemainesMotifs: weeks in, mask out. If only motifs 1 and 3 share a week with
  // the given ones, the answer is 2 + 8 = 10. One bit per motif means that their numbers must fit
  // in an int32_t.
  for (int32_t m = 0; m < kNombreMotifsDiagnostic; ++m)
    if (!(p[kPremierMotif + m] & semaines).EstVide()) motifs |= 1 << m;
  return motifs;
}

TDiagnostics::TDiagnostics(int32_t nombrePlaces)
    : nombrePlaces_(nombrePlaces),
      cours_(nombrePlaces),
      ressources_(nombrePlaces),
      ressourcesHorsSalles_(nombrePlaces),
      tous_(nombrePlaces) {}

// The mode decides the keys of tableRessources_, so it changes only together with the emptying of
// that table. Clearing it destroys the detailed diagnostics, and pointers obtained from
// DiagnosticRessource no longer hold. The week filters are kept.
void TDiagnostics::Reinitialiser(bool parRessource) {
  parRessource_ = parRessource;
  cours_.Vider();
  ressources_.Vider();
  ressourcesHorsSalles_.Vider();
  tous_.Vider();
  tableRessources_.clear();
}

void TDiagnostics::DefinirFiltres(const TypeDomaineHebdomadaire& semainesPlacees,
                                  const TypeDomaineHebdomadaire& domaine) {
  filtrePlacees_ = semainesPlacees;
  filtreDomaine_ = domaine;
}

// Finds the detail of a resource, 0 standing for the current record of the table concerned. In
// per-resource mode the link is dropped from the key: resource 12 through links 5 and 9 shares the
// key (12, 0), where the other mode keeps two diagnostics.
TDiagnostic* TDiagnostics::DiagnosticRessource(uint32_t ressource, uint32_t lien, bool creer) {
  if (ressource == 0 && TableRessources != nullptr) ressource = XiNumeroCourant(TableRessources);
  if (parRessource_)
    lien = 0;
  else if (lien == 0 && TableRelationsCours != nullptr)
    lien = XiNumeroCourant(TableRelationsCours);
  const auto cle = std::make_pair(ressource, lien);
  auto it = tableRessources_.find(cle);
  if (it != tableRessources_.end()) return it->second.get();
  // Readings stop here, so asking about a resource without findings adds no entry to the table.
  if (!creer) return nullptr;
  auto& d = tableRessources_[cle];
  d = std::make_unique<TDiagnostic>(nombrePlaces_);
  return d.get();
}

void TDiagnostics::Ajouter(int32_t place, const TypeDomaineHebdomadaire& semaines, TypeMotifDiagnostic motif,
                           bool contreRessource, uint32_t ressource, uint32_t lien) {
  // Leaving before any lookup keeps an empty finding from creating a resource's diagnostic.
  if (semaines.EstVide()) return;
  if (contreRessource) {
    ressources_.Ajouter(place, semaines, motif);
    if (TDiagnostic* d = DiagnosticRessource(ressource, lien, true)) d->Ajouter(place, semaines, motif);
    // DiagnosticRessource replaced 0 in its own copy only, so the current resource is looked up
    // again to learn its kind. Rooms are left out of ressourcesHorsSalles_, which SemainesLibres
    // reads.
    const uint32_t r = ressource != 0 ? ressource : (TableRessources ? XiNumeroCourant(TableRessources) : 0);
    if (GenreDeLaRessource(r) != kGenreSalle) ressourcesHorsSalles_.Ajouter(place, semaines, motif);
  } else {
    cours_.Ajouter(place, semaines, motif);
  }
  tous_.Ajouter(place, semaines, motif);
}

// With weeks 3, 4 and 5 given and week 4 placed, kFiltreHorsSemainesPlacees leaves 3 and 5, and
// kFiltreSemainesPlacees leaves 4. A value without a case lets the weeks through unchanged.
TypeDomaineHebdomadaire TDiagnostics::Filtrer(const TypeDomaineHebdomadaire& semaines,
                                              TypeFiltreDiagnostic filtre) const {
  switch (filtre) {
    case kFiltreHorsSemainesPlacees: return semaines - filtrePlacees_;
    case kFiltreSemainesPlacees: return semaines & filtrePlacees_;
    case kFiltreDomaine: return semaines & filtreDomaine_;
    default: return semaines;
  }
}

TypeDomaineHebdomadaire TDiagnostics::SemainesBloquantes(int32_t place, TypeFiltreDiagnostic filtre) const {
  return Filtrer(cours_.SemainesBloquantes(place) | ressources_.SemainesBloquantes(place), filtre);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesBloquantesCours(int32_t place, TypeFiltreDiagnostic filtre) const {
  return Filtrer(cours_.SemainesBloquantes(place), filtre);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesTolerees(int32_t place, TypeFiltreDiagnostic filtre) const {
  return Filtrer(cours_.SemainesTolerees(place) | ressources_.SemainesTolerees(place), filtre);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesAutresMotifs(int32_t place, TypeFiltreDiagnostic filtre) const {
  return Filtrer(cours_.SemainesAutresMotifs(place) | ressources_.SemainesAutresMotifs(place), filtre);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesBloquantesRessource(int32_t place, uint32_t ressource, uint32_t lien,
                                                                  TypeFiltreDiagnostic filtre) {
  const TDiagnostic* d = DiagnosticRessource(ressource, lien, false);
  return Filtrer(d ? d->SemainesBloquantes(place) : kVide, filtre);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesAutresMotifsRessource(int32_t place, uint32_t ressource, uint32_t lien,
                                                                    TypeFiltreDiagnostic filtre) {
  const TDiagnostic* d = DiagnosticRessource(ressource, lien, false);
  return Filtrer(d ? d->SemainesAutresMotifs(place) : kVide, filtre);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesMotifsCours(int32_t place, int32_t masque,
                                                          const TypeDomaineHebdomadaire& s) const {
  return cours_.SemainesMotifs(place, masque, s);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesMotifsRessources(int32_t place, int32_t masque,
                                                               const TypeDomaineHebdomadaire& s) const {
  return ressources_.SemainesMotifs(place, masque, s);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesMotifs(int32_t place, int32_t masque,
                                                     const TypeDomaineHebdomadaire& s) const {
  return tous_.SemainesMotifs(place, masque, s);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesMotifsRessource(int32_t place, int32_t masque, uint32_t lien,
                                                              uint32_t ressource, const TypeDomaineHebdomadaire& s) {
  const TDiagnostic* d = DiagnosticRessource(ressource, lien, false);
  return d ? d->SemainesMotifs(place, masque, s) : kVide;
}

int32_t TDiagnostics::MotifsCours(int32_t place, const TypeDomaineHebdomadaire& s) const {
  return cours_.Motifs(place, s);
}

int32_t TDiagnostics::MotifsRessources(int32_t place, const TypeDomaineHebdomadaire& s) const {
  return ressources_.Motifs(place, s);
}

int32_t TDiagnostics::Motifs(int32_t place, const TypeDomaineHebdomadaire& s) const { return tous_.Motifs(place, s); }

// A week is free as soon as one place has no holiday and no cause of the "other" class in it, from
// the course or from a resource that is not a room. With two places, week 3 occupied at place 0
// but not at place 1 is free. Blocking causes, wishes and findings against rooms are not
// consulted. The filter applies to the weeks found, not to the search.
TypeDomaineHebdomadaire TDiagnostics::SemainesLibres(const TypeDomaineHebdomadaire& semaines,
                                                     TypeFiltreDiagnostic filtre) const {
  TypeDomaineHebdomadaire libres{};
  for (int w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w) {
    if (!semaines.Contient(w)) continue;
    for (int32_t p = 0; p < nombrePlaces_; ++p) {
      const TypeDomaineHebdomadaire g = cours_.SemainesAutresMotifs(p) | cours_.SemainesTolerees(p) |
                                        ressourcesHorsSalles_.SemainesAutresMotifs(p) |
                                        ressourcesHorsSalles_.SemainesTolerees(p);
      if (!g.Contient(w)) {
        libres.Inclure(w);
        // One open place is enough, so the remaining places are not examined for this week.
        break;
      }
    }
  }
  return Filtrer(libres, filtre);
}

// Releases the previous object first, so repeated calls leave a single one, and pointers to the
// earlier one become invalid.
void CreerDiagnostics(int32_t nombrePlaces) {
  LibererDiagnostics();
  Diagnostics = new TDiagnostics(nombrePlaces);
}

void LibererDiagnostics() {
  delete Diagnostics;
  // Back to null, so that a second release, or the one CreerDiagnostics begins with, deletes
  // nothing twice.
  Diagnostics = nullptr;
}
