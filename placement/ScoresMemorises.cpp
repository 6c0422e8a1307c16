#include "placement/ScoresMemorises.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/ContributionsRessources.h"
#include "placement/Precharger.h"
#include "platform/core/GrandsBlocs.h"

bool RepriseScoresPermise = false;
StatistiquesScoresMemorises StatsScoresMemorises;
bool VerifierScoresMemorises = false;

namespace {

// A course's last clean notes: made from which list of resources of its kept scorings, at which
// generation, in which epoch of the notes (every note cleared at once starts a new one). A note on a
// resource is cleared only when that resource changes, so the notes of a course made from the same
// list still stand on the resources unchanged since: noted clean again, it is noted only on the
// others (the same notes as noting it on all of them, without the copies).
struct NotesCours {
  uint32_t Version = 0;
  uint32_t Generation = 0;
  uint32_t Epoque = 0;
};

// A kept scoring: the course record as the evaluation read it (its outputs zeroed), the weeks and
// flags, the generationScores it was computed at and the resources it read. A re-scoring checks
// every kept scoring in turn, so what it reads first lies together: a course usually reads few
// resources, kept within the entry; more go to a list of their own.
struct ScoreGarde {
  static constexpr uint32_t kRessourcesInternes = 8;
  bool Valide = false;
  bool HorsSemaines = false;
  bool Feries = false;
  TypeDomaineHebdomadaire Semaines{};
  uint32_t Generation = 0;
  // Which list of resources this is (a new number each time a scoring written here read others than
  // the one before): what the course's clean notes were made from.
  uint32_t Version = 0;
  uint32_t NombreRessources = 0;
  // The course's clean notes, kept in its first entry (the one its clean scoring usually is, read
  // just before they are).
  NotesCours Notes;
  uint32_t RessourcesInternes[kRessourcesInternes] = {};
  alignas(TypeCours) unsigned char Enregistrement[sizeof(TypeCours)] = {};
  ResultatScore Resultat;
  std::vector<uint32_t> RessourcesExternes;

  bool Pour(const TypeDomaineHebdomadaire& semaines, bool horsSemaines, bool feries) const {
    return HorsSemaines == horsSemaines && Feries == feries && Semaines == semaines;
  }
  const uint32_t* Ressources() const {
    return NombreRessources <= kRessourcesInternes ? RessourcesInternes : RessourcesExternes.data();
  }
  void GarderRessources(const std::vector<uint32_t>& ressources) {
    NombreRessources = static_cast<uint32_t>(ressources.size());
    if (NombreRessources <= kRessourcesInternes) {
      std::copy(ressources.begin(), ressources.end(), RessourcesInternes);
      RessourcesExternes.clear();
    } else {
      RessourcesExternes.assign(ressources.begin(), ressources.end());
    }
  }
};

bool memoireScoresActive = false;
uint32_t dernierScoreReprisMemoire = 0;
// The generationScores grows at each closed change; a resource keeps the generationScores of its last change.
uint32_t generationScores = 1;
std::vector<uint32_t> changementRessourceScores;
// The same per day: generation of the last change of resource r on day d at [r * kJoursSuivis + d].
std::vector<uint32_t> changementJoursScores;
// Indexed by course number: at 40,000 courses each table is some twelve megabytes, read in the order
// of the courses visited; on huge pages their reads cost few address translations.
using GardesParCours = std::vector<ScoreGarde, velcor::platform::AllocateurGrandsBlocs<ScoreGarde>>;
GardesParCours gardesScores;
// A course is scored on two week sets in turn during a run (every week but the locked ones when the
// marked courses are scored, its own run weeks when it is placed or reclassified): a scoring on
// other weeks than the one kept first is kept beside it.
GardesParCours gardesSecondesScores;

// The evaluation being noted (0 levels: none), its record and the resources it read.
int32_t lecturesScore = 0;
uint32_t generationLectureScore = 0;
alignas(TypeCours) unsigned char enregistrementLuScore[sizeof(TypeCours)] = {};
std::vector<uint32_t> ressourcesLuesScore;

// The changes being made (nested levels) and the resources of the courses they touched, with the
// days the touched records acted on.
struct RessourceTouchee {
  uint32_t Ressource;
  uint32_t Jours;
};
int32_t changementsPlacementScores = 0;
std::vector<RessourceTouchee> ressourcesToucheesScores;
// The records noted since the outermost change opened: noted again as they stand when it closes, for
// what happened to them after their own notes (a displaced course compacted by the course that
// displaced it, a fraction merged into its sister and gone).
std::vector<uint32_t> coursTouchesScores;

// The clean courses of the re-scoring (see the header): per course 0 (not clean), 1 (clean) or 2
// (clean, to reclassify), for one week set; per resource, the courses noted clean against it since
// its last change (a course may stand there after it left, or twice: it is only visited again).
std::vector<uint8_t> etatsPropres;
TypeDomaineHebdomadaire semainesPropres{};
bool feriesPropres = false;
std::vector<std::vector<uint32_t>> propresParRessource;
size_t nombreNotesPropres = 0;
// The kept scorings' writings are numbered in turn.
uint32_t versionsGardes = 0;
uint32_t epoqueNotesPropres = 1;

void EffacerNotesPropres() {
  for (auto& v : propresParRessource) v.clear();
  nombreNotesPropres = 0;
  ++epoqueNotesPropres;
}

void OublierPropres() {
  std::fill(etatsPropres.begin(), etatsPropres.end(), uint8_t{0});
  EffacerNotesPropres();
}

// Where the resources read are also noted, while a part of an evaluation is kept apart.
std::vector<uint32_t>* captureRessourcesLues = nullptr;

// The record with the fields a scoring writes zeroed, so that two readings compare whole.
void CopierSansResultatScore(const TypeCours& c, unsigned char* vers) {
  std::memcpy(vers, &c, sizeof(TypeCours));
  auto* r = reinterpret_cast<TypeCours*>(vers);
  r->MeilleurePlace = 0;
  r->SemainesMeilleurePlace = TypeDomaineHebdomadaire{};
  r->MeilleureValeur = 0;
  r->ScoreOrdre = 0;
}

// Whether the record is the one kept (its outputs zeroed), the fields a scoring writes passed over:
// the stretches between them compared in place.
bool MemeEnregistrementSansResultat(const TypeCours& c, const unsigned char* garde) {
  struct Trou {
    size_t Debut, Longueur;
  };
  static constexpr Trou kTrous[] = {
      {offsetof(TypeCours, SemainesMeilleurePlace), sizeof(TypeDomaineHebdomadaire)},
      {offsetof(TypeCours, MeilleurePlace), sizeof(uint32_t)},
      {offsetof(TypeCours, ScoreOrdre), sizeof(int32_t)},
      {offsetof(TypeCours, MeilleureValeur), sizeof(int32_t)},
  };
  static_assert(kTrous[0].Debut < kTrous[1].Debut && kTrous[1].Debut < kTrous[2].Debut &&
                kTrous[2].Debut < kTrous[3].Debut);
  const auto* a = reinterpret_cast<const unsigned char*>(&c);
  size_t de = 0;
  for (const Trou& t : kTrous) {
    if (std::memcmp(a + de, garde + de, t.Debut - de) != 0) return false;
    de = t.Debut + t.Longueur;
  }
  return std::memcmp(a + de, garde + de, sizeof(TypeCours) - de) == 0;
}

// The resources of the links of the courses noted last, in the links' order by course, with the
// link table's version they were read at: a change notes each course it touches before and after
// it, and the outermost change once more when it closes, while a course's links usually stay (they
// stand while the version does).
struct LiensNotes {
  uint32_t Cours = 0;
  uint32_t Version = 0;
  std::vector<uint32_t> Ressources;
};
constexpr size_t kLiensNotes = 16;
LiensNotes liensNotes[kLiensNotes];
size_t prochainsLiensNotes = 0;

void OublierLiensNotes() {
  for (LiensNotes& l : liensNotes) l.Cours = 0;
}

void NoterLiensCoursTouche(uint32_t cours, uint32_t jours) {
  if (TableRelationsCours == nullptr || cours == 0) return;
  const uint32_t version = XiVersion(TableRelationsCours);
  for (const LiensNotes& l : liensNotes) {
    if (l.Cours != cours || l.Version != version) continue;
    for (const uint32_t r : l.Ressources) ressourcesToucheesScores.push_back({r, jours});
    return;
  }
  LiensNotes& l = liensNotes[prochainsLiensNotes];
  prochainsLiensNotes = (prochainsLiensNotes + 1) % kLiensNotes;
  l.Ressources.clear();
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    ressourcesToucheesScores.push_back({TableRelationsCours->Ressource, jours});
    l.Ressources.push_back(TableRelationsCours->Ressource);
  }
  RestaurerPointeurRelations();
  // The version the links were read at (the search may have put an index back in order).
  l.Cours = cours;
  l.Version = XiVersion(TableRelationsCours);
}

}  // namespace

void DemarrerScoresMemorises() {
  OublierScoresMemorises();
  memoireScoresActive = true;
  StatsScoresMemorises = {};
  StatsContributions = {};
}

void ArreterScoresMemorises() {
  OublierScoresMemorises();
  memoireScoresActive = false;
  gardesScores.clear();
  gardesScores.shrink_to_fit();
  gardesSecondesScores.clear();
  gardesSecondesScores.shrink_to_fit();
  LibererContributionsRessources();
  changementRessourceScores.clear();
  changementRessourceScores.shrink_to_fit();
  changementJoursScores.clear();
  changementJoursScores.shrink_to_fit();
  etatsPropres.clear();
  etatsPropres.shrink_to_fit();
  propresParRessource.clear();
  propresParRessource.shrink_to_fit();
}

bool ScoresMemorisesActifs() { return memoireScoresActive; }

uint32_t DernierScoreRepris() { return dernierScoreReprisMemoire; }
void OublierDernierScoreRepris() { dernierScoreReprisMemoire = 0; }

void OublierScoresMemorises() {
  OublierLiensNotes();
  for (ScoreGarde& g : gardesScores) g.Valide = false;
  for (ScoreGarde& g : gardesSecondesScores) g.Valide = false;
  OublierPropres();
  OublierContributionsRessources();
  ressourcesLuesScore.clear();
  lecturesScore = 0;
}

void NoterRessourceLue(uint32_t ressource) {
  if (lecturesScore > 0) ressourcesLuesScore.push_back(ressource);
  if (captureRessourcesLues != nullptr) captureRessourcesLues->push_back(ressource);
}

void CapturerRessourcesLues(std::vector<uint32_t>* liste) { captureRessourcesLues = liste; }

uint32_t GenerationScores() { return generationScores; }

bool RessourcesInchangeesDepuis(const std::vector<uint32_t>& ressources, uint32_t generation) {
  for (uint32_t r : ressources)
    if (r < changementRessourceScores.size() && changementRessourceScores[r] > generation) return false;
  return true;
}

bool RessourceInchangeeDepuis(uint32_t ressource, uint32_t generation) {
  return ressource >= changementRessourceScores.size() || changementRessourceScores[ressource] <= generation;
}

bool ChangementPlacementOuvert() { return changementsPlacementScores > 0; }

uint32_t JoursDuCours(const TypeCours& c) {
  const int32_t w = std::max(1, Geometrie.CreneauxParJour), places = std::max(0, Geometrie.PlacesParSemaine);
  const bool placee = c.Etat == kEtatVerrouille || c.Etat == kEtatPlace || c.Etat == kEtatVerrouilleSouple;
  const auto place = static_cast<int64_t>(c.Place);
  if (Geometrie.JoursParSemaine > kJoursSuivis) return TousLesJours();
  if (place >= places) return placee ? TousLesJours() : 0;
  const int64_t premier = place / w, dernier = (place + std::max<int64_t>(1, c.Duree) - 1) / w;
  uint32_t jours = 0;
  for (int64_t j = premier; j <= dernier && j < kJoursSuivis; ++j) jours |= 1u << j;
  return jours & TousLesJours();
}

uint32_t JoursChangesDepuis(std::span<const uint32_t> ressources, const GenerationsJours& generations) {
  uint32_t jours = 0;
  const uint32_t tous = TousLesJours();
  // A resource's last change is the latest of its days' changes: one no later than every day's
  // generation changed none of them. Only the grid's days count: the others are never computed, and
  // their generations, left behind, would let every change through.
  uint32_t plusAncienne = ~0u;
  for (int32_t d = 0; d < kJoursSuivis; ++d)
    if ((tous >> d) & 1) plusAncienne = std::min(plusAncienne, generations[d]);
  const size_t suivies = changementRessourceScores.size();
  for (uint32_t r : ressources) {
    if (r >= suivies || changementRessourceScores[r] <= plusAncienne) continue;
    const uint32_t* g = &changementJoursScores[static_cast<size_t>(r) * kJoursSuivis];
    // The eight days compared without branches: which of them changed is no better guessed than
    // not.
    uint32_t changes = 0;
    for (int32_t d = 0; d < kJoursSuivis; ++d) changes |= static_cast<uint32_t>(g[d] > generations[d]) << d;
    jours |= changes;
    if ((jours & tous) == tous) break;
  }
  return jours & tous;
}

void OuvrirChangementPlacement() { ++changementsPlacementScores; }

void NoterCoursTouche(uint32_t cours) {
  if (!memoireScoresActive || changementsPlacementScores == 0 || TableCours == nullptr || cours == 0) return;
  SauverPointeurCours();
  // Each record's days as it stands now: noted before and after the change, they cover where it was
  // and where it went.
  auto noter = [](uint32_t n) {
    coursTouchesScores.push_back(n);
    if (XiAllerA(TableCours, n)) NoterLiensCoursTouche(n, JoursDuCours(*TableCours));
  };
  if (XiAllerA(TableCours, cours)) {
    uint32_t entier = 0;
    if (TableCours->Genre == kGenreCoursEntier) entier = cours;
    else if (TableCours->Genre == kGenreFraction) entier = CoursEntierDe(cours);
    noter(cours);
    if (entier != 0) {
      if (entier != cours) noter(entier);
      for (uint32_t f : FractionsDuCours(entier))
        if (f != cours) noter(f);
    }
  }
  RestaurerPointeurCours();
}

void FermerChangementPlacement() {
  if (changementsPlacementScores > 1) {
    --changementsPlacementScores;
    return;
  }
  if (changementsPlacementScores == 1 && !coursTouchesScores.empty()) {
    static std::vector<uint32_t> touches;
    touches.swap(coursTouchesScores);
    std::sort(touches.begin(), touches.end());
    touches.erase(std::unique(touches.begin(), touches.end()), touches.end());
    for (uint32_t cours : touches) {
      OublierScorePropre(cours);
      NoterCoursTouche(cours);
    }
    touches.clear();
    coursTouchesScores.clear();
  }
  changementsPlacementScores = 0;
  if (ressourcesToucheesScores.empty()) return;
  ++generationScores;
  for (const auto& [r, jours] : ressourcesToucheesScores) {
    if (r < propresParRessource.size() && !propresParRessource[r].empty()) {
      for (uint32_t cours : propresParRessource[r]) etatsPropres[cours] = 0;
      nombreNotesPropres -= propresParRessource[r].size();
      propresParRessource[r].clear();
    }
    if (r >= changementRessourceScores.size()) {
      changementRessourceScores.resize(static_cast<size_t>(r) + 1, 0);
      changementJoursScores.resize((static_cast<size_t>(r) + 1) * kJoursSuivis, 0);
    }
    changementRessourceScores[r] = generationScores;
    for (int32_t d = 0; d < kJoursSuivis; ++d)
      if ((jours >> d) & 1) changementJoursScores[static_cast<size_t>(r) * kJoursSuivis + d] = generationScores;
  }
  ressourcesToucheesScores.clear();
}

bool ScoreMemorisable(const TypeCours& c, bool diagnostiquer, bool complet) {
  return memoireScoresActive && complet && !diagnostiquer && c.Genre == kGenreCoursSimple && !EssaiDeplacementActif &&
         !CollecterCoursOccupants;
}

void DebuterLectureScore() {
  if (lecturesScore++ > 0) return;
  generationLectureScore = generationScores;
  CopierSansResultatScore(*TableCours, enregistrementLuScore);
  ressourcesLuesScore.clear();
}

void MemoriserScore(uint32_t cours, const TypeCours&, const TypeDomaineHebdomadaire& semaines, bool horsSemainesPropres,
                    bool joursFeriesAutorises, const ResultatScore& resultat) {
  if (lecturesScore == 0) return;
  if (--lecturesScore > 0) return;
  ++StatsScoresMemorises.Evaluations;
  OublierScorePropre(cours);
  if (cours >= gardesScores.size()) gardesScores.resize(static_cast<size_t>(cours) + 1);
  ScoreGarde* garde = &gardesScores[cours];
  if (garde->Valide && !garde->Pour(semaines, horsSemainesPropres, joursFeriesAutorises)) {
    if (cours >= gardesSecondesScores.size()) gardesSecondesScores.resize(static_cast<size_t>(cours) + 1);
    garde = &gardesSecondesScores[cours];
  }
  ScoreGarde& g = *garde;
  g.Valide = true;
  g.Generation = generationLectureScore;
  g.HorsSemaines = horsSemainesPropres;
  g.Feries = joursFeriesAutorises;
  g.Semaines = semaines;
  std::memcpy(g.Enregistrement, enregistrementLuScore, sizeof(TypeCours));
  g.Resultat = resultat;
  std::sort(ressourcesLuesScore.begin(), ressourcesLuesScore.end());
  ressourcesLuesScore.erase(std::unique(ressourcesLuesScore.begin(), ressourcesLuesScore.end()), ressourcesLuesScore.end());
  const bool memesRessources = g.Version != 0 && g.NombreRessources == ressourcesLuesScore.size() &&
                              std::equal(ressourcesLuesScore.begin(), ressourcesLuesScore.end(), g.Ressources());
  g.GarderRessources(ressourcesLuesScore);
  if (!memesRessources) g.Version = ++versionsGardes;
  ressourcesLuesScore.clear();
}

void AbandonnerLectureScore() {
  if (lecturesScore > 0 && --lecturesScore == 0) ressourcesLuesScore.clear();
}

namespace {

// Whether none of the resources the kept scoring read has changed since it was made.
bool RessourcesInchangees(const ScoreGarde& g) {
  const uint32_t* ressources = g.Ressources();
  for (uint32_t k = 0; k < g.NombreRessources; ++k)
    if (const uint32_t r = ressources[k]; r < changementRessourceScores.size() && changementRessourceScores[r] > g.Generation)
      return false;
  return true;
}

// The kept scoring of the course on those weeks when it still holds for the record (nullptr otherwise).
const ScoreGarde* GardeValable(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines,
                               bool horsSemainesPropres, bool joursFeriesAutorises) {
  if (lecturesScore > 0 || changementsPlacementScores > 0 || cours >= gardesScores.size()) return nullptr;
  const ScoreGarde* garde = &gardesScores[cours];
  if (!garde->Valide) return nullptr;
  if (!garde->Pour(semaines, horsSemainesPropres, joursFeriesAutorises)) {
    if (cours >= gardesSecondesScores.size()) return nullptr;
    garde = &gardesSecondesScores[cours];
    if (!garde->Valide || !garde->Pour(semaines, horsSemainesPropres, joursFeriesAutorises)) return nullptr;
  }
  if (!RessourcesInchangees(*garde) || !MemeEnregistrementSansResultat(c, garde->Enregistrement)) return nullptr;
  return garde;
}

}  // namespace

const ResultatScore* ScoreRepris(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines,
                                 bool horsSemainesPropres, bool joursFeriesAutorises) {
  if (!RepriseScoresPermise) return nullptr;
  const ScoreGarde* g = GardeValable(cours, c, semaines, horsSemainesPropres, joursFeriesAutorises);
  if (g == nullptr) return nullptr;
  ++StatsScoresMemorises.Reprises;
  dernierScoreReprisMemoire = cours;
  return &g->Resultat;
}

int32_t EtatScorePropre(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises) {
  if (cours >= etatsPropres.size() || etatsPropres[cours] == 0 || !RepriseScoresPermise || lecturesScore > 0 ||
      changementsPlacementScores > 0 || EssaiDeplacementActif || CollecterCoursOccupants ||
      !(semaines == semainesPropres) || joursFeriesAutorises != feriesPropres)
    return -1;
  return etatsPropres[cours] == 2 ? 1 : 0;
}

void CompterScorePropreRepris(uint32_t cours) {
  ++StatsScoresMemorises.Reprises;
  dernierScoreReprisMemoire = cours;
}

bool ScoresPropresPassables(const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises) {
  return !VerifierScoresMemorises && RepriseScoresPermise && lecturesScore == 0 && changementsPlacementScores == 0 &&
         !EssaiDeplacementActif && !CollecterCoursOccupants && semaines == semainesPropres &&
         joursFeriesAutorises == feriesPropres;
}

bool ScorePropreNote(uint32_t cours) { return cours < etatsPropres.size() && etatsPropres[cours] != 0; }

namespace {

// Of 8 bytes (the first in the lowest bits): bit i set when byte i is not 0.
uint64_t OctetsNonNuls(uint64_t x) {
  constexpr uint64_t kSept = 0x7f7f7f7f7f7f7f7full, kHauts = 0x8080808080808080ull;
  const uint64_t hauts = (((x & kSept) + kSept) | x) & kHauts;
  // The high bit of byte i, brought to bit 8i, lands on bit 56 + i of the product.
  return ((hauts >> 7) * 0x0102040810204080ull) >> 56;
}

}  // namespace

void ScoresPropresEnBits(uint32_t mot, uint64_t& propres, uint64_t& aReclasser) {
  propres = aReclasser = 0;
  const size_t debut = static_cast<size_t>(mot) * 64, taille = etatsPropres.size();
  if (debut >= taille) return;
  const uint8_t* etats = etatsPropres.data() + debut;
  const size_t nombre = std::min<size_t>(64, taille - debut);
  size_t i = 0;
  // A state is 0, 1 or 2: clean when not 0, to reclassify when its bit 1 is set. Eight states at a
  // time where a word's first byte is its lowest.
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= nombre; i += 8) {
      uint64_t x;
      std::memcpy(&x, etats + i, 8);
      propres |= OctetsNonNuls(x) << i;
      aReclasser |= OctetsNonNuls(x & 0x0202020202020202ull) << i;
    }
  }
  for (; i < nombre; ++i) {
    propres |= static_cast<uint64_t>(etats[i] != 0) << i;
    aReclasser |= static_cast<uint64_t>(etats[i] == 2) << i;
  }
}

void NoterDernierScoreRepris(uint32_t cours) { dernierScoreReprisMemoire = cours; }

int32_t PasserScoresPropresEnFin(const uint32_t* valeurs, int32_t nombre, const TypeDomaineHebdomadaire& semaines,
                                 bool joursFeriesAutorises, std::vector<uint32_t>& aReclasser) {
  if (nombre <= 0 || !ScoresPropresPassables(semaines, joursFeriesAutorises)) return 0;
  const uint8_t* etats = etatsPropres.data();
  const size_t taille = etatsPropres.size();
  int32_t k = nombre;
  for (; k > 0; --k) {
    const uint32_t cours = valeurs[k - 1];
    if (cours >= taille || etats[cours] == 0) break;
    if (etats[cours] == 2) aReclasser.push_back(cours);
  }
  const int32_t passes = nombre - k;
  if (passes > 0) {
    StatsScoresMemorises.Reprises += passes;
    dernierScoreReprisMemoire = valeurs[k];
  }
  return passes;
}

int32_t PasserScoresPropresMarques(const uint64_t* marques, uint32_t bas, uint32_t& haut, const TypeDomaineHebdomadaire& semaines,
                                   bool joursFeriesAutorises, std::vector<uint32_t>& aReclasser) {
  if (haut <= bas + 1 || !ScoresPropresPassables(semaines, joursFeriesAutorises)) return 0;
  int32_t passes = 0;
  uint32_t plusBas = haut;
  // Word by word from the highest, each word's marks kept within the bounds.
  for (uint32_t mot = (haut - 1) / 64 + 1; mot-- > bas / 64;) {
    const uint32_t premier = mot * 64;
    uint64_t m = marques[mot];
    if (haut - premier < 64) m &= (uint64_t{1} << (haut - premier)) - 1;
    if (bas >= premier) m &= bas - premier == 63 ? 0 : ~((uint64_t{2} << (bas - premier)) - 1);
    if (m == 0) continue;
    uint64_t propres = 0, deux = 0;
    ScoresPropresEnBits(mot, propres, deux);
    // A marked course no longer clean stops the pass: only those above it are passed.
    const uint64_t arret = m & ~propres;
    if (arret != 0) {
      const int32_t plusHautArret = 63 - std::countl_zero(arret);
      m &= plusHautArret == 63 ? 0 : ~((uint64_t{2} << plusHautArret) - 1);
    }
    if (m != 0) {
      passes += std::popcount(m);
      for (uint64_t r = m & deux; r != 0; r &= r - 1) aReclasser.push_back(premier + static_cast<uint32_t>(std::countr_zero(r)));
      plusBas = premier + static_cast<uint32_t>(std::countr_zero(m));
    }
    if (arret != 0) break;
  }
  if (passes > 0) {
    StatsScoresMemorises.Reprises += passes;
    dernierScoreReprisMemoire = plusBas;
    haut = plusBas;
  }
  return passes;
}

namespace {

// The kept scoring of the course when it holds and its result is the one written in the record.
const ScoreGarde* GardePropre(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines,
                              bool joursFeriesAutorises) {
  const ScoreGarde* g = GardeValable(cours, c, semaines, false, joursFeriesAutorises);
  if (g == nullptr) return nullptr;
  const ResultatScore& r = g->Resultat;
  const bool ecrit = c.MeilleurePlace == r.MeilleurePlace && c.SemainesMeilleurePlace == r.SemainesMeilleurePlace &&
                     c.MeilleureValeur == r.MeilleureValeur && c.ScoreOrdre == r.ScoreOrdre;
  return ecrit ? g : nullptr;
}

// The course noted clean against each resource its kept scoring read, but those on which its notes
// from the same scoring still stand.
void NoterPropreSurRessources(uint32_t cours, const ScoreGarde& g) {
  // A kept scoring of the course exists: its first entry does.
  NotesCours& notes = gardesScores[cours].Notes;
  const bool suite = notes.Epoque == epoqueNotesPropres && notes.Version == g.Version;
  const uint32_t depuis = notes.Generation;
  notes = {g.Version, generationScores, epoqueNotesPropres};
  for (uint32_t i = 0; i < g.NombreRessources; ++i) {
    const uint32_t res = g.Ressources()[i];
    if (suite && RessourceInchangeeDepuis(res, depuis)) continue;
    if (res >= propresParRessource.size()) propresParRessource.resize(static_cast<size_t>(res) + 1);
    propresParRessource[res].push_back(cours);
    ++nombreNotesPropres;
  }
}

}  // namespace

bool ScorePropreTenu(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines,
                     bool joursFeriesAutorises) {
  return GardePropre(cours, c, semaines, joursFeriesAutorises) != nullptr;
}

void NoterScorePropre(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines,
                      bool joursFeriesAutorises, bool aReclasser) {
  if (!memoireScoresActive) return;
  if (!(semaines == semainesPropres) || joursFeriesAutorises != feriesPropres) {
    OublierPropres();
    semainesPropres = semaines;
    feriesPropres = joursFeriesAutorises;
  }
  const ScoreGarde* g = GardePropre(cours, c, semaines, joursFeriesAutorises);
  if (g == nullptr) return;
  if (cours >= etatsPropres.size()) etatsPropres.resize(static_cast<size_t>(cours) + 1, 0);
  const bool deja = etatsPropres[cours] != 0;
  etatsPropres[cours] = aReclasser ? 2 : 1;
  if (deja) return;
  // Notes left by courses that have gone or been noted again are cleared now and then, by noting
  // every clean course afresh.
  if (nombreNotesPropres > 16 * etatsPropres.size() + 65536) {
    EffacerNotesPropres();
    for (uint32_t k = 0; k < etatsPropres.size(); ++k) {
      if (etatsPropres[k] == 0 || k == cours) continue;
      const ScoreGarde* h = k < gardesScores.size() && gardesScores[k].Valide &&
                                    gardesScores[k].Pour(semainesPropres, false, feriesPropres)
                                ? &gardesScores[k]
                                : k < gardesSecondesScores.size() && gardesSecondesScores[k].Valide &&
                                          gardesSecondesScores[k].Pour(semainesPropres, false, feriesPropres)
                                      ? &gardesSecondesScores[k]
                                      : nullptr;
      if (h == nullptr) {
        etatsPropres[k] = 0;
        continue;
      }
      NoterPropreSurRessources(k, *h);
    }
  }
  NoterPropreSurRessources(cours, *g);
}

void PrechargerScoreGarde(uint32_t cours) {
  if (cours < gardesScores.size()) PrechargerOctets(&gardesScores[cours], sizeof(ScoreGarde));
  // The scoring kept beside it is read when the first no longer holds (its list of resources first).
  if (cours < gardesSecondesScores.size()) PrechargerOctets(&gardesSecondesScores[cours], 64);
}

int32_t VisiteProbable(uint32_t cours) {
  if (cours < etatsPropres.size() && etatsPropres[cours] != 0) return 2;
  auto tient = [cours](const GardesParCours& gardes) {
    return cours < gardes.size() && gardes[cours].Valide && RessourcesInchangees(gardes[cours]);
  };
  return tient(gardesScores) || tient(gardesSecondesScores) ? 1 : 0;
}

void OublierScorePropre(uint32_t cours) {
  if (cours < etatsPropres.size()) etatsPropres[cours] = 0;
}
