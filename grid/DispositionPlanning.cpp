/*
 * Sizes the planning grids from width classes, slot counts and pixels, titles their day slots, and
 * keeps the general planning's resources as pairs of identifiers. The sizing functions are table
 * lookups and clamped divisions that keep no state, while the titles read the base's working days
 * and first date. The resource set turns a relation's record number into a pair on entry and finds
 * the record again when the ordered list is asked for. These searches move the current record of
 * shared tables, so they run between a save and a restore of the relations' position.
 */
#include "grid/DispositionPlanning.h"

#include <algorithm>
#include <array>

#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"

namespace {

constexpr std::array<int32_t, 7> kLargeursPlanningDuGenre{400, 540, 700, 850, 950, 1050, 1300};
constexpr std::array<int32_t, 7> kPolicesPlanning{6, 7, 7, 8, 8, 8, 8};

// Clamping before subtracting 1 keeps the index in 0 to 6: class 0 reads the first entry and class
// 9 the last.
size_t IndiceClassePlanning(int32_t classe) { return static_cast<size_t>(std::clamp(classe, 1, 7) - 1); }

// The position in `t` is the contract: its pairs must be given in the order 2, 4, 6 slots per
// hour.
std::optional<std::pair<int32_t, int32_t>> MinimumsParCreneaux(int32_t creneauxParHeure,
                                                               const std::array<std::pair<int32_t, int32_t>, 3>& t) {
  switch (creneauxParHeure) {
    case 2: return t[0];
    case 4: return t[1];
    case 6: return t[2];
    default: return std::nullopt;
  }
}

}  // namespace

int32_t LargeurPlanningDuGenre(int32_t classe) { return kLargeursPlanningDuGenre[IndiceClassePlanning(classe)]; }
int32_t TaillePolicePlanning(int32_t classe) { return kPolicesPlanning[IndiceClassePlanning(classe)]; }

std::optional<std::pair<int32_t, int32_t>> MinimumsCellulesGeneral(int32_t cph, int32_t classe) {
  // Zero and negative classes fall in with class 1. At 4 slots per hour this gives (2, 5), against
  // (8, 5) from class 2 up.
  if (classe <= 1) return MinimumsParCreneaux(cph, {{{5, 19}, {2, 5}, {2, 5}}});
  return MinimumsParCreneaux(cph, {{{15, 5}, {8, 5}, {5, 5}}});
}

std::optional<std::pair<int32_t, int32_t>> MinimumsCellulesDuGenre(int32_t cph, int32_t classe) {
  if (classe <= 1) return MinimumsParCreneaux(cph, {{{19, 5}, {5, 10}, {5, 8}}});
  return MinimumsParCreneaux(cph, {{{5, 15}, {5, 8}, {5, 5}}});
}

std::optional<std::pair<int32_t, int32_t>> MinimumsCellulesHebdomadaire(int32_t cph, bool joursVerticaux) {
  if (joursVerticaux) return MinimumsParCreneaux(cph, {{{5, 15}, {5, 8}, {5, 25}}});
  return MinimumsParCreneaux(cph, {{{15, 25}, {8, 25}, {5, 25}}});
}

int32_t LignesVisiblesPlanning(int32_t nombre, int32_t hauteur, int32_t seuil, int32_t pas, int32_t defaut) {
  if (nombre <= seuil) return defaut;
  // With 40 rows, 500 pixels and a step of 35, 14 rows fit; with 12 rows the count stops at 12. A
  // negative height counts as 0 and a step below 1 as 1, which rules out a division by zero. A
  // height under one step gives 0.
  return std::min(nombre, std::max(0, hauteur) / std::max(1, pas));
}

int32_t ColonnesVisiblesPlanning(int32_t nombre, int32_t largeur) {
  // Up to five columns the answer is a fixed 6, whatever the width. Beyond that each column needs
  // 50 pixels, so 8 columns in 320 pixels give 6.
  if (nombre <= 5) return 6;
  return std::min(nombre, std::max(0, largeur) / 50);
}

// Both bounds are included: positions 0 to 4 make 5 days. Reversed bounds such as 3 and 1 would
// make -1 and are raised to 1.
int32_t JoursAffichesPlanning(int32_t premiere, int32_t derniere) { return std::max(1, derniere - premiere + 1); }

std::string TitreJourPlanning(int32_t position, bool nomLong, const TypeDomaineHebdomadaire& semaines) {
  TParametresBase& parametres = ParametresDeLaBase();
  // Positions count working days only, so the position has to be converted to a real day before it
  // is named or dated.
  const int32_t jour = parametres.JoursOuvresBase().JourOuvreDIndice(position);
  // A date fits a single week; with no week or several, the column stands for the day in general
  // and takes its name.
  if (TMethodesDomaine::NombreSemaines(semaines) != 1) return TJourTS::NomDuJour(jour, nomLong, false, true);
  const int32_t semaine = std::max(1, TMethodesDomaine::PremiereSemaine(semaines));
  const TDateTime date = TJourTS::DateDuJourDeSemaine(jour, semaine, parametres.PremiereDate());
  return " " + velcor::platform::FormaterDate("dd mmm", date);
}

std::vector<std::string> TitresCreneauxJours(int32_t premiere, int32_t jours, int32_t parJour, bool nomLong,
                                             const TypeDomaineHebdomadaire& semaines) {
  // Raised to 1 because it divides and takes a remainder below.
  parJour = std::max(1, parJour);
  std::vector<std::string> titres(static_cast<size_t>(std::max(0, jours) * parJour));
  // For 2 days of 8 slots there are 16 titles, and slots 4 and 12 are filled: both leave 4, half
  // of 8, and 12 / 8 = 1 selects the second day.
  for (size_t c = 0; c < titres.size(); ++c)
    if (static_cast<int32_t>(c) % parJour == parJour / 2)
      titres[c] = TitreJourPlanning(premiere + static_cast<int32_t>(c) / parJour, nomLong, semaines);
  return titres;
}

// ---- The general planning's resources ------------------------------------------------------------

namespace {

// The record of a resource identifier, 0 when none.
uint32_t RessourceDIdentPlanning(int32_t ident) {
  if (ident == 0) return 0;
  // The search key goes through the table's own record and the search moves its position, so the
  // caller must save and restore the position around this call.
  TableRessources->Numero = ident;
  XiChercher(TableRessources, kIndexRessourceNumero);
  return StatutXi == XiTrouve ? XiNumeroCourant(TableRessources) : 0;
}

}  // namespace

// The relation's record holds record numbers, which are translated here into identifiers. On
// false, `paire` may be half filled and must not be used.
bool TRessourcesPlanning::PaireDeRelation(uint32_t relation, Paire& paire) {
  if (TableRelationsRessources == nullptr || TableRessources == nullptr || relation == 0) return false;
  SauverPositionRelationsRessources();
  const bool existe = XiAllerA(TableRelationsRessources, relation);
  if (existe) {
    paire.Premiere = NumeroRessource(TableRelationsRessources->Premiere);
    paire.Seconde = NumeroRessource(TableRelationsRessources->Seconde);
  }
  RestaurerPositionRelationsRessources();
  return existe && paire.Premiere != 0 && paire.Seconde != 0;
}

bool TRessourcesPlanning::AjouterRelation(uint32_t relation) {
  Paire p;
  // Equality compares the members in order, so (3, 7) and (7, 3) are two different pairs.
  if (!PaireDeRelation(relation, p) || std::find(paires_.begin(), paires_.end(), p) != paires_.end()) return false;
  paires_.push_back(p);
  return true;
}

bool TRessourcesPlanning::RetirerRelation(uint32_t relation) {
  Paire p;
  // The pair is read from the relation's record, so a relation already deleted cannot be removed
  // this way; RelationsOrdonnees drops it at its next call.
  if (!PaireDeRelation(relation, p)) return false;
  auto it = std::find(paires_.begin(), paires_.end(), p);
  if (it == paires_.end()) return false;
  paires_.erase(it);
  return true;
}

bool TRessourcesPlanning::AjouterRessource(uint32_t ressource) {
  if (TableRelationsRessources == nullptr || TableRessources == nullptr || ressource == 0) return false;
  SauverPositionRelationsRessources();
  const int32_t genre = GenreDeLaRessource(ressource);
  bool trouvee = false;
  if (genre == kGenreTD || genre == kGenreOption) {
    // A part is entered through its class's relations.
    const uint32_t classe = ClasseDeLaRessourceDe(ressource);
    trouvee = classe != 0 && ChercherRelationRessources(classe, ressource);
  }
  // Any other kind of resource, and a part whose class is absent or has no relation to it, falls
  // back on the resource's relation to itself.
  if (!trouvee) trouvee = ChercherRelationPropre(ressource);
  // The record number must be taken before the restore, which moves the table off the relation
  // just found.
  const uint32_t relation = trouvee ? XiNumeroCourant(TableRelationsRessources) : 0;
  RestaurerPositionRelationsRessources();
  return trouvee && AjouterRelation(relation);
}

bool TRessourcesPlanning::Vider() {
  const bool avait = !paires_.empty();
  paires_.clear();
  return avait;
}

// This also changes the set: pairs with a missing resource or relation are left out of `gardees`,
// which then replaces `paires_`. Without the tables no pair can be resolved, and the set is
// emptied.
std::vector<uint32_t> TRessourcesPlanning::RelationsOrdonnees() {
  if (TableRelationsRessources == nullptr || TableRessources == nullptr) {
    paires_.clear();
    return {};
  }
  std::vector<std::pair<int32_t, uint32_t>> rangs;
  std::vector<Paire> gardees;
  SauverPositionRelationsRessources();
  SauverPositionRessources();
  for (const Paire& p : paires_) {
    const uint32_t premiere = RessourceDIdentPlanning(p.Premiere), seconde = RessourceDIdentPlanning(p.Seconde);
    if (premiere == 0 || seconde == 0 || !ChercherRelationRessources(premiere, seconde)) continue;
    const uint32_t numero = XiNumeroCourant(TableRelationsRessources);
    gardees.push_back(p);
    // The rank in the name index is stored first, so sorting the pairs gives display order without
    // comparing names; the record number only settles equal ranks.
    rangs.emplace_back(XiRangDuNumero(TableRelationsRessources, numero, kIndexRelationNoms), numero);
  }
  RestaurerPositionRessources();
  RestaurerPositionRelationsRessources();
  // The kept pairs stay in order of insertion; the sort applies to the returned numbers alone.
  paires_ = std::move(gardees);
  std::sort(rangs.begin(), rangs.end());
  std::vector<uint32_t> numeros;
  numeros.reserve(rangs.size());
  for (const auto& r : rangs) numeros.push_back(r.second);
  return numeros;
}
