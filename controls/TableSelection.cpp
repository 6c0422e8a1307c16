/*
 * Builds the rows of a selection list for a genre: subjects, resources, available resources, a
 * tree of classes, or typologies. `Remplir` prepares the family grouping, runs the fill for the
 * genre, adds the rubric headers and sorts. Each row has an integer key, which in grouped lists
 * holds its rubric times `kFacteurRubrique` plus a place inside it; folding, headers and search
 * work on those keys. Opening and closing only change `Visible` and sort again, so visible rows
 * come first and row numbers change. Rubrics open before a refill stay open if
 * `SauverRubriquesOuvertes` is called first. The fills move the tables' current records and put
 * them back.
 */
#include "controls/TableSelection.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "courses/Matieres.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Collation.h"

namespace velcor::controls {

TypeConfigurationSelection ConfigurationsSelection[kNombreGenresSelection];
ServicesSelectionCoursType ServicesSelectionCours;

// Sets the default filters and options of each genre, the index being the genre itself. Genres 2
// to 7 are the resource kinds; they start restricted to extracted and wholly free elements.
void ReinitialiserConfigurationsSelection() {
  for (int32_t g = 0; g < kNombreGenresSelection; ++g) {
    TypeConfigurationSelection c{};
    const bool ressource = g >= 2 && g <= 7;
    c.AvecTri = (g == 1 || g == 2 || (g >= 4 && g <= 9)) ? 1 : 0;
    c.AvecLibres = ressource ? 1 : 0;
    c.AvecExtrait = (g >= 1 && g <= 8) ? 1 : 0;
    c.AvecCursus = g == 1 ? 1 : 0;
    c.AvecCapacite = g == 7 ? 1 : 0;
    c.AvecIntervenants = c.AvecProfDeLaMatiere = g == 2 ? 1 : 0;
    c.TotalementLibre = c.ExtraitsSeulement = ressource ? 1 : 0;
    c.CapaciteAdequateSeulement = (ressource && g != 7) ? 1 : 0;
    c.SiteCompatibleSeulement = g == 7 ? 1 : 0;
    // An undefined site turns off the site test in `RemplirRessourcesDisponibles`; the zero left
    // by the initialisation need not mean that.
    c.Site = TSites::SiteNonDefini();
    ConfigurationsSelection[g] = c;
  }
}

int32_t GenreRessourceDeSelection(TypeGenreSelection genre) {
  // Resource kinds are shifted by 2 against the genres: genre 7 gives kind 5, and
  // `GenreSelectionDeRessource` turns 5 back into 7. The class trees 8 and 9 both give the class
  // kind, so they have no way back.
  if (genre >= 2 && genre <= 7) return genre - 2;
  if (genre == 8 || genre == 9) return kGenreClasse;
  return -1;
}

int32_t GenreFamilleDeSelection(TypeGenreSelection genre) {
  switch (genre) {
    case 1: return 0;
    case 2: return 1;
    case 4: case 5: case 6: case 8: case 9: return 2;
    case 7: return 4;
    default: return 3;
  }
}

TypeGenreSelection GenreSelectionDeRessource(int32_t genreRessource) {
  return genreRessource >= 0 && genreRessource <= 5 ? static_cast<TypeGenreSelection>(genreRessource + 2) : 0;
}

// Rubrics are 1 to 10 for the digits, 11 to 36 for the letters and 0 for the rest, an empty text
// included. "7b" gives 8, and "maths" gives 23 whatever its case. `LibelleRubriqueLettre` does the
// reverse.
int32_t RubriqueLettre(const std::string& texte) {
  if (texte.empty()) return 0;
  // The cast matters: `toupper` is undefined for a negative char, which an accented letter can be.
  const unsigned char c = static_cast<unsigned char>(texte[0]);
  if (c >= '0' && c <= '9') return c - '0' + 1;
  const int u = std::toupper(c);
  if (u >= 'A' && u <= 'Z') return u - 'A' + 11;
  return 0;
}

std::string LibelleRubriqueLettre(int32_t rubrique) {
  if (rubrique == 0) return TraduireCle("EcrSelecRubriqueAutreCaractere");
  std::string lettre;
  if (rubrique >= 1 && rubrique <= 10) lettre = std::string(1, static_cast<char>('0' + rubrique - 1));
  else if (rubrique >= 11 && rubrique <= 36) lettre = std::string(1, static_cast<char>('A' + rubrique - 11));
  else return "???";
  return TraduireFormat("EcrSelecFormatRubriqueLettre", {lettre});
}

namespace {

TTableSelection tableSelectionUnique;

int32_t RubriqueDeCle(int32_t cle) { return cle / kFacteurRubrique; }

// The resources of a kind in name order, its blank first record apart.
std::vector<uint32_t> RessourcesDuGenreTS(int32_t genre, uint32_t& aucune) {
  std::vector<uint32_t> v;
  aucune = 0;
  if (TableRessources == nullptr) return v;
  // The index walk below moves the table's current record, which callers may be relying on. Saves
  // nest between the fills and their helpers, so each one needs its own restore.
  SauverPositionRessources();
  PositionnerSurGenreRessource(static_cast<TypeGenreRessource>(genre));
  bool b = XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == genre;
  // The blank record is recognised only in first place; it goes to `aucune` and stays out of the
  // list, leaving the caller to decide whether to show it.
  if (b && RessourceCouranteVide()) {
    aucune = XiNumeroCourant(TableRessources);
    b = XiSuivant(TableRessources, kIndexRessourceGenreNom);
  }
  for (; b && TableRessources->Genre == genre; b = XiSuivant(TableRessources, kIndexRessourceGenreNom))
    v.push_back(XiNumeroCourant(TableRessources));
  RestaurerPositionRessources();
  return v;
}

std::string NomRessourceTS(uint32_t numero) {
  if (TableRessources == nullptr) return {};
  SauverPositionRessources();
  const std::string nom = XiAllerA(TableRessources, numero) ? NomRessourceCourante() : std::string();
  RestaurerPositionRessources();
  return nom;
}

std::string TexteMatiereTS(uint32_t numero, bool code) {
  if (TableMatieres == nullptr) return {};
  const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, numero));
  if (m == nullptr) return {};
  const uint8_t* champ = code ? m->Code : m->Libelle;
  // The field holds its length in byte 0 and the text from byte 1 on, without relying on a final
  // zero.
  return std::string(reinterpret_cast<const char*>(champ + 1), champ[0]);
}

}  // namespace

TTableSelection& TableSelection() { return tableSelectionUnique; }

void InitialiserModuleEcrSelec() {
  ReinitialiserConfigurationsSelection();
  tableSelectionUnique.Vider();
}

void FinaliserModuleEcrSelec() { tableSelectionUnique.Vider(); }

// Leaves `rubriquesOuvertes_` alone, so emptying the table doesn't forget which rubrics were open.
void TTableSelection::Vider() {
  lignes_.clear();
  nombreEntetes_ = 0;
}

bool TTableSelection::RubriqueOuverte(int32_t rubrique) const {
  // The bisection needs the sorted order that `SauverRubriquesOuvertes` gives the vector.
  return std::binary_search(rubriquesOuvertes_.begin(), rubriquesOuvertes_.end(), rubrique);
}

// Puts the visible rows first, so they take the numbers 1 to `NombreVisibles()`. Within them the
// key decides, then a header goes before a row with the same key, then the element number settles
// ties. Any row number or row pointer taken before this call may designate another row afterwards.
void TTableSelection::Ordonner() {
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TypeElementSelection& a, const TypeElementSelection& b) {
    if (a.Visible != b.Visible) return a.Visible;
    if (a.CleTri != b.CleTri) return a.CleTri < b.CleTri;
    if (a.Entete != b.Entete) return a.Entete;
    return a.Element < b.Element;
  });
}

int32_t TTableSelection::NombreVisibles() const {
  int32_t n = 0;
  for (const TypeElementSelection& l : lignes_)
    if (l.Visible) ++n;
  return n;
}

const TypeElementSelection* TTableSelection::Ligne(int32_t n) const {
  return n >= 1 && n <= Nombre() ? &lignes_[static_cast<std::size_t>(n - 1)] : nullptr;
}

TypeElementSelection* TTableSelection::Ligne(int32_t n) {
  return n >= 1 && n <= Nombre() ? &lignes_[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Finds a row by element and answers its number counted from 1, or 0 when it is absent.
// `partition` is part of the match because a partition heading stores a partition number, which
// may equal the number of a resource.
int32_t TTableSelection::RangElement(uint32_t element, bool partition) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (!lignes_[i].Entete && lignes_[i].Element == element && lignes_[i].LignePartition == partition)
      return static_cast<int32_t>(i) + 1;
  return 0;
}

void TTableSelection::SauverRubriquesOuvertes() {
  rubriquesOuvertes_.clear();
  // A rubric counts as open when it has a visible row besides its header; the header alone is
  // visible in a closed one too.
  for (const TypeElementSelection& l : lignes_)
    if (l.Visible && !l.Entete) rubriquesOuvertes_.push_back(RubriqueDeCle(l.CleTri));
  std::sort(rubriquesOuvertes_.begin(), rubriquesOuvertes_.end());
  rubriquesOuvertes_.erase(std::unique(rubriquesOuvertes_.begin(), rubriquesOuvertes_.end()), rubriquesOuvertes_.end());
}

// The order of the steps matters: the fills need the family data to compute their keys, the
// headers are deduced from the keys of the rows, and the sort must see both.
void TTableSelection::Remplir(const TPreparationSelection& p, const TypeConfigurationSelection& config) {
  preparation_ = p;
  lignes_.clear();
  nombreEntetes_ = 0;
  // Stays true only when no row is kept and `RemplirRessourcesDisponibles` has not cleared it on
  // the way.
  force_ = true;
  PreparerRubriquesFamille(config);
  switch (p.Genre) {
    case 0: break;
    case 10: case 11: RemplirTypologies(config); break;
    case 1: RemplirMatieres(config); break;
    case 8: case 9: RemplirClassesArborescence(config); break;
    default:
      if (p.ModeDisponibilite) RemplirRessourcesDisponibles(config);
      else RemplirRessources(config);
      break;
  }
  if (!lignes_.empty()) force_ = false;
  AjouterEntetesRubriques(config);
  Ordonner();
}

void TTableSelection::PreparerRubriquesFamille(const TypeConfigurationSelection& c) {
  familleRubriques_ = 0;
  sousFamillesRubriques_.clear();
  // Subjects and the plain resource kinds; the class trees keep their own grouping.
  const TypeGenreSelection g = preparation_.Genre;
  // `RubriqueFamille` is a rank counted from 1; zero or less asks for no grouping by family.
  if (c.RubriqueFamille <= 0 || g < 1 || g > 7 || TableFamilles == nullptr) return;
  SauverPositionFamilles();
  SauverPositionSousFamilles();
  if (AllerAFamilleDeRang(c.RubriqueFamille, static_cast<TypeGenreElementFamille>(GenreFamilleDeSelection(g)))) {
    familleRubriques_ = XiNumeroCourant(TableFamilles);
    // The order of this walk fixes the rubric numbers: the first sub-family becomes rubric 1, the
    // next rubric 2.
    ParcourirSousFamillesDeFamille(
        [](void* d) {
          static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableSousFamilles));
          return false;
        },
        &sousFamillesRubriques_, true);
  }
  RestaurerPositionSousFamilles();
  RestaurerPositionFamilles();
}

int32_t TTableSelection::RangSousFamilleElement(uint32_t element) const {
  const uint32_t sousFamille = SousFamilleDeLElement(familleRubriques_, element);
  // Rubric 0 takes the elements without a sub-family of the chosen family, and those whose
  // sub-family is not in the prepared list.
  if (sousFamille == 0) return 0;
  const auto i = std::find(sousFamillesRubriques_.begin(), sousFamillesRubriques_.end(), sousFamille);
  return i == sousFamillesRubriques_.end() ? 0 : static_cast<int32_t>(i - sousFamillesRubriques_.begin()) + 1;
}

// ---- Subjects -------------------------------------------------------------------------------------

void TTableSelection::RemplirMatieres(const TypeConfigurationSelection& c) {
  if (TableMatieres == nullptr) return;
  std::vector<uint32_t> cursus;
  const bool parCursus = c.AvecCursus && c.CursusSeulement;
  if (parCursus) {
    cursus = ServicesSelectionCours.MatieresDuCursus();
    // Sorted here for the bisection made for each subject in the loop.
    std::sort(cursus.begin(), cursus.end());
  }
  const bool parCode = c.ModeTri == kTriCodeOuCapacite;
  XiSauverPosition(TableMatieres);
  int32_t rang = 0;
  bool premiere = true;
  for (bool b = XiPremier(TableMatieres, kIndexMatiereLibelleCode); b; b = XiSuivant(TableMatieres, kIndexMatiereLibelleCode)) {
    const uint32_t numero = XiNumeroCourant(TableMatieres);
    const TypeMatiere& m = *TableMatieres;
    const bool vide = m.Libelle[0] == 0 && m.Code[0] == 0;
    // Only the very first record of the index can be left out as the blank subject; the flag is
    // cleared before any other filter can skip the record.
    if (premiere) {
      premiere = false;
      if (vide && !preparation_.InclureAucun) continue;
    }
    if (!m.Visible) continue;
    // The blank subject is let through although it is not extracted, so that "none" can still be
    // offered.
    if (c.AvecExtrait && c.ExtraitsSeulement && !m.DansExtraction && !vide) continue;
    if (parCursus && !std::binary_search(cursus.begin(), cursus.end(), numero)) continue;
    TypeElementSelection e;
    e.Selectionnable = e.DessineSelectionnable = true;
    e.Element = numero;
    e.ElementAucun = vide;
    lignes_.push_back(e);
  }
  XiRestaurerPosition(TableMatieres);
  // Rank in the chosen order: name (or code) order of the kept subjects.
  std::vector<std::pair<std::string, std::size_t>> ordre;
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    ordre.push_back({TexteMatiereTS(lignes_[i].Element, parCode), i});
  std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) {
    return platform::ComparerTexteSansCasse(a.first, b.first) < 0;
  });
  for (std::size_t r = 0; r < ordre.size(); ++r) {
    TypeElementSelection& e = lignes_[ordre[r].second];
    ++rang;
    const int32_t rubrique =
        RubriquesFamille() ? RangSousFamilleElement(e.Element) : RubriqueLettre(ordre[r].first);
    // The rank runs on through the whole list instead of starting again in each rubric, so
    // `kFacteurRubrique` must exceed the number of subjects. "Algebra" sorted first gets 11 *
    // `kFacteurRubrique` + 1.
    e.CleTri = rang + kFacteurRubrique * rubrique;
    e.Visible = RubriqueOuverte(rubrique);
  }
}

// ---- Typologies -----------------------------------------------------------------------------------

void TTableSelection::RemplirTypologies(const TypeConfigurationSelection& c) {
  if (TableTypologiesCours == nullptr) return;
  std::vector<uint32_t> compatibles;
  // The compatibility filter applies to genre 11 only; genre 10 keeps the typologies with a
  // nonzero `Structure` instead.
  const bool parCursus = preparation_.Genre == 11 && c.AvecTypeAdequat && c.TypesAdequatsSeulement;
  if (parCursus) {
    compatibles = ServicesSelectionCours.TypologiesCompatibles();
    std::sort(compatibles.begin(), compatibles.end());
  }
  SauverPositionTypologiesCours();
  int32_t rang = 0;
  for (bool b = XiPremier(TableTypologiesCours, kIndexNomTypologie); b;
       b = XiSuivant(TableTypologiesCours, kIndexNomTypologie)) {
    const uint32_t numero = XiNumeroCourant(TableTypologiesCours);
    if (preparation_.Genre == 10 && TableTypologiesCours->Structure == 0) continue;
    if (parCursus && !std::binary_search(compatibles.begin(), compatibles.end(), numero)) continue;
    TypeElementSelection e;
    e.Selectionnable = e.DessineSelectionnable = true;
    e.Visible = true;
    e.Element = numero;
    // Plain ranks with no rubric part: typologies get no header and are visible from the start.
    e.CleTri = ++rang;
    lignes_.push_back(e);
  }
  RestaurerPositionTypologiesCours();
}

// ---- Resources ------------------------------------------------------------------------------------

int32_t TTableSelection::CleTriRessource(const TypeConfigurationSelection& c, int32_t rang, uint32_t numero) const {
  int32_t mode = c.ModeTri;
  // Without active sites a sort by site has nothing to compare and falls back to names.
  if (mode == kTriSite && !SitesDeLaBase().SitesActifs()) mode = kTriNom;
  SauverPositionRessources();
  int32_t cle = rang * kFacteurRubrique;
  if (XiAllerA(TableRessources, numero)) {
    const TypeRessource& r = *TableRessources;
    if (mode == kTriNom) {
      if (r.Genre == kGenreSalle && SalleDansGroupeDeSalles()) {
        const uint32_t groupe = GroupeDeSallesCourant();
        // Rooms of one group share the group's rank as leading part and keep their name order
        // inside it: rank 7 in a group ranked 3 gives 3 * `kFacteurRubrique` + 7.
        cle = rang + kFacteurRubrique * (groupe != 0 ? XiRangDuNumero(TableRessources, groupe, kIndexRessourceGenreNom) : 0);
        XiAllerA(TableRessources, numero);
      } else if (r.Genre == kGenreTD || r.Genre == kGenreOption) {
        cle = rang * kFacteurRubrique + RangPartieDansPartition();
      }
    } else if (mode == kTriCodeOuCapacite) {
      cle = r.EffectifSaisi;
    } else if (mode == kTriOccupation) {
      // A room with `NombreSalles` under 2 gets 1000 more, which moves it behind the others of
      // similar volume.
      cle = r.Volume + (r.Genre == kGenreSalle && r.Salle.NombreSalles < 2 ? 1000 : 0);
    } else if (mode == kTriSite) {
      cle = SitesDeLaBase().RangDuSite(r.Salle.Site);
    }
  }
  RestaurerPositionRessources();
  return cle;
}

void TTableSelection::AjouterLigneRessource(const TypeConfigurationSelection& c, int32_t rang, int32_t genre,
                                            uint32_t numero, bool selectionnable) {
  TypeElementSelection e;
  e.GenreRessource = genre;
  e.Element = numero;
  e.Selectionnable = e.DessineSelectionnable = selectionnable;
  if (RubriquesFamille()) {
    // With family rubrics the chosen sort mode is not used: rows follow their name rank inside
    // each sub-family, and show only if that rubric was open.
    const int32_t rubrique = RangSousFamilleElement(numero);
    e.CleTri = rang + kFacteurRubrique * rubrique;
    e.Visible = RubriqueOuverte(rubrique);
  } else {
    e.CleTri = CleTriRessource(c, rang, numero);
    // Without family rubrics every resource row shows: parts and options listed alone have no class
    // row to unfold them from.
    e.Visible = true;
  }
  // The owner is read only for rows that can't be chosen; the others keep the default.
  if (!selectionnable) {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, numero))
      e.Proprietaire = LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire);
    RestaurerPositionRessources();
  }
  lignes_.push_back(e);
}

void TTableSelection::RemplirRessources(const TypeConfigurationSelection& c) {
  const int32_t genre = GenreRessourceDeSelection(preparation_.Genre);
  if (genre < 0 || TableRessources == nullptr) return;
  uint32_t aucune = 0;
  const std::vector<uint32_t> ressources = RessourcesDuGenreTS(genre, aucune);
  const bool extraits = c.AvecExtrait && c.ExtraitsSeulement;
  int32_t rang = 0;
  SauverPositionRessources();
  // Rank 0 gives the blank resource the lowest key in a sort by name, ahead of rank 1.
  if (preparation_.InclureAucun && aucune != 0 && !extraits) AjouterLigneRessource(c, rang, genre, aucune, true);
  // Relies on `Remplir` having emptied the list: a row present at this point can only be the blank
  // one just added.
  if (!lignes_.empty()) lignes_.back().ElementAucun = true;
  for (uint32_t r : ressources) {
    // Counted before the filters, so a resource keeps the same rank whether or not the ones before
    // it are left out.
    ++rang;
    if (!XiAllerA(TableRessources, r)) continue;
    if (extraits && !RessourceAvecLiensActifs(false)) continue;
    // The current record is set again, as the test above may have moved it.
    XiAllerA(TableRessources, r);
    const bool limite = RessourceEnAccesLimite();
    AjouterLigneRessource(c, rang, genre, r, !limite);
  }
  RestaurerPositionRessources();
  if (preparation_.InclureAucun && extraits && aucune != 0) {
    // Limited to extracted resources, the blank one is added after the others, with a rank one
    // above the last.
    AjouterLigneRessource(c, rang + 1, genre, aucune, true);
    lignes_.back().ElementAucun = true;
  }
}

// Lists the resources that suit the course being handled. Each one passes first an availability
// test that depends on the origin, then the extraction, room, team and subject filters; a single
// refusal drops it. The blank resource is set apart and not listed here.
void TTableSelection::RemplirRessourcesDisponibles(const TypeConfigurationSelection& c) {
  const int32_t genre = GenreRessourceDeSelection(preparation_.Genre);
  if (genre < 0 || TableRessources == nullptr) return;
  uint32_t aucune = 0;
  const std::vector<uint32_t> ressources = RessourcesDuGenreTS(genre, aucune);
  const int8_t origine = ServicesSelectionCours.Origine();
  const bool extraits = c.AvecExtrait && c.ExtraitsSeulement;
  const int32_t nombreCours = ServicesSelectionCours.NombreCours();
  const int32_t effectif = genre == kGenreSalle ? ServicesSelectionCours.EffectifCours() : 0;
  const bool equipe = genre == kGenreEnseignant && c.AvecIntervenants && ServicesSelectionCours.ConditionCursus();
  // The course's part does not change during a fill: its team is built once, not once per teacher.
  const std::vector<uint32_t> membresEquipe =
      equipe ? ServicesSelectionCours.EquipePedagogiqueDuCours() : std::vector<uint32_t>{};
  int32_t rang = 0;
  SauverPositionRessources();
  for (uint32_t r : ressources) {
    ++rang;
    if (!XiAllerA(TableRessources, r)) continue;
    bool accepte = false;
    if (origine == kSansCours) {
      accepte = true;
      force_ = false;
    } else if (origine == kOrigineCreation || origine == kOrigineTroisieme) {
      accepte = ServicesSelectionCours.LibrePourCreation(r);
    } else {
      const TDisponibiliteRessource d = ServicesSelectionCours.DisponibiliteRessource(r);
      if (d.Consideres != 0 || d.ToutLibres != 0 || d.PartiellementLibres != 0) force_ = false;
      // With 2 of 3 considered wholly free, the resource is refused when `TotalementLibre` is set
      // and accepted otherwise. One that is only partially free is accepted for a single course at
      // most.
      accepte = c.TotalementLibre ? d.Consideres == d.ToutLibres && d.Consideres > 0
                                  : d.ToutLibres > 0 || (nombreCours <= 1 && d.PartiellementLibres > 0);
    }
    if (!accepte) continue;
    XiAllerA(TableRessources, r);
    if (extraits && !RessourceAvecLiensActifs(false)) continue;
    XiAllerA(TableRessources, r);
    // A copy, not a reference: the calls made further down may move the table to another record.
    const TypeRessource res = *TableRessources;
    int32_t capacite = 0;
    bool siteDifferent = false;
    if (genre == kGenreSalle) {
      capacite = res.EffectifSaisi >= effectif ? 1 : -1;
      // With a site chosen, a room elsewhere is either dropped or kept and marked `SiteDifferent`;
      // with none chosen, no room is marked.
      if (c.Site != TSites::SiteNonDefini()) {
        siteDifferent = res.Salle.Site != c.Site;
        if (siteDifferent && c.SiteCompatibleSeulement) continue;
      }
      // A capacity of 0 counts as not entered. For 28 students a room of 24 is dropped, while a
      // room of 0 is kept with `Capacite` at -1.
      if (c.CapaciteAdequateSeulement && capacite < 0 && res.EffectifSaisi != 0) continue;
    }
    if (equipe) {
      // The team is used as the service returns it, so it must come in ascending order for this
      // bisection.
      const bool membre = std::binary_search(membresEquipe.begin(), membresEquipe.end(), r);
      if (c.IntervenantsSeulement && !membre) continue;
      if (c.NonIntervenantsSeulement && membre) continue;
    }
    if (genre == kGenreEnseignant && c.AvecProfDeLaMatiere && c.ProfsDeLaMatiereSeulement &&
        !ServicesSelectionCours.EnseigneLaMatiere(r))
      continue;
    XiAllerA(TableRessources, r);
    const bool limite = origine != kOrigineTroisieme && RessourceEnAccesLimite();
    AjouterLigneRessource(c, rang, genre, r, !limite);
    // Completes the row that `AjouterLigneRessource` has just appended; nothing may be added in
    // between.
    lignes_.back().Capacite = capacite;
    lignes_.back().SiteDifferent = siteDifferent;
  }
  RestaurerPositionRessources();
}

// ---- Classes as a tree ----------------------------------------------------------------------------

void TTableSelection::RemplirClassesArborescence(const TypeConfigurationSelection& c) {
  if (TableRessources == nullptr) return;
  uint32_t aucune = 0;
  const std::vector<uint32_t> classes = RessourcesDuGenreTS(kGenreClasse, aucune);
  const bool extraits = c.AvecExtrait && c.ExtraitsSeulement;
  int32_t rangClasse = 0;
  SauverPositionRessources();
  for (uint32_t classe : classes) {
    ++rangClasse;
    if (!XiAllerA(TableRessources, classe)) continue;
    if (extraits && !RessourceAvecLiensActifs(true)) continue;
    const int32_t cleClasse = rangClasse * kFacteurRubrique;
    TypeElementSelection l;
    l.LigneClasse = true;
    l.GenreRessource = kGenreClasse;
    l.Element = classe;
    l.Selectionnable = l.DessineSelectionnable = true;
    l.Visible = true;
    l.CleTri = cleClasse;
    lignes_.push_back(l);
    // An index rather than a reference, because the rows added below can move the vector's
    // storage.
    const std::size_t indexClasse = lignes_.size() - 1;
    // Options first, then parts, each partition under its heading row.
    std::map<uint32_t, std::vector<uint32_t>> partitions[2];
    struct Collecte {
      std::map<uint32_t, std::vector<uint32_t>>* p;
    } options{&partitions[0]}, parties{&partitions[1]};
    // Captures nothing, so that it can be passed as a plain function pointer; the map to fill
    // comes through the `void*`.
    auto collecter = [](void* d) {
      (*static_cast<Collecte*>(d)->p)[TableRessources->NumeroPartition].push_back(XiNumeroCourant(TableRessources));
      return false;
    };
    ParcourirOptionsDeLaClasse(classe, collecter, &options);
    ParcourirTDDeLaClasse(classe, collecter, &parties);
    // Not reset between options and parts, so the keys of the parts follow those of the options.
    int32_t rangPartition = 0;
    for (int g = 0; g < 2; ++g)
      for (const auto& [partition, membres] : partitions[g]) {
        ++rangPartition;
        TypeElementSelection tp;
        tp.LignePartition = true;
        tp.Element = partition;
        tp.GenreRessource = g == 0 ? kGenreOption : kGenreTD;
        tp.CleTri = cleClasse + rangPartition * 100;
        tp.Visible = false;
        lignes_.push_back(tp);
        int32_t place = 0;
        for (uint32_t m : membres) {
          TypeElementSelection e;
          e.GenreRessource = g == 0 ? kGenreOption : kGenreTD;
          e.Element = m;
          e.Selectionnable = e.DessineSelectionnable = true;
          // The partitions are 100 apart, which leaves room for 99 members before the keys would
          // run into the next one.
          e.CleTri = cleClasse + rangPartition * 100 + (++place);
          e.Visible = false;
          lignes_.push_back(e);
        }
        lignes_[indexClasse].AvecLignesPartitions = true;
      }
  }
  RestaurerPositionRessources();
}

// Folds or unfolds what lies under a class or partition row; any other row is refused. The rows
// below are found by key range, not by position, since hidden rows are sorted away from their
// parent.
bool TTableSelection::BasculerPartitions(int32_t n) {
  const TypeElementSelection* l = Ligne(n);
  if (l == nullptr || !(l->LigneClasse || l->LignePartition)) return false;
  // The range starts just after the row itself, so the row stays visible. For a partition at 2 *
  // `kFacteurRubrique` + 100 it covers the offsets 101 to 199.
  int32_t debut = l->CleTri + 1, fin;
  if (l->LigneClasse) fin = (RubriqueDeCle(l->CleTri) + 1) * kFacteurRubrique;
  else fin = l->CleTri + 100;
  // Folded when any row below is visible.
  bool ouvert = false;
  for (const TypeElementSelection& e : lignes_)
    if (e.CleTri >= debut && e.CleTri < fin && e.Visible) ouvert = true;
  for (TypeElementSelection& e : lignes_)
    if (e.CleTri >= debut && e.CleTri < fin) {
      if (ouvert) e.Visible = false;
      else if (l->LigneClasse) e.Visible = true;
      else e.Visible = !e.LignePartition;
    }
  Ordonner();
  return true;
}

// Works out which rows are drawn as available, given the rows chosen. It starts again from
// `Selectionnable` each time, so a row freed by a deselection comes back, and the exclusions of
// several chosen rows add up. `Selectionnable` itself is not changed.
void TTableSelection::RecalculerDessinArborescence(const std::vector<int32_t>& selectionnes) {
  for (TypeElementSelection& e : lignes_) e.DessineSelectionnable = e.Selectionnable;
  for (int32_t n : selectionnes) {
    const TypeElementSelection* s = Ligne(n);
    if (s == nullptr || s->Entete) continue;
    const int32_t rubrique = RubriqueDeCle(s->CleTri);
    for (TypeElementSelection& e : lignes_) {
      if (&e == s || RubriqueDeCle(e.CleTri) != rubrique || e.LignePartition) continue;
      // A class chosen excludes its parts; a part chosen excludes its class and the other parts.
      if (s->LigneClasse || e.LigneClasse || e.GenreRessource != s->GenreRessource ||
          e.CleTri / 100 == s->CleTri / 100)
        e.DessineSelectionnable = false;
    }
  }
}

// ---- Rubrics --------------------------------------------------------------------------------------

void TTableSelection::AjouterEntetesRubriques(const TypeConfigurationSelection&) {
  if (RubriquesFamille()) {
    // The elements without a sub-family under one header first (key 1, before their rows), then one
    // header per sub-family holding a row that can be chosen.
    bool sans = false;
    std::vector<bool> avec(sousFamillesRubriques_.size() + 1, false);
    for (const TypeElementSelection& l : lignes_) {
      const int32_t r = RubriqueDeCle(l.CleTri);
      // Key 0, which the blank resource gets without a sub-family, doesn't call for a header by
      // itself.
      if (r == 0 && l.CleTri >= 1) sans = true;
      else if (r >= 1 && r < static_cast<int32_t>(avec.size()) && l.Selectionnable) avec[static_cast<std::size_t>(r)] = true;
    }
    auto entete = [this](int32_t cle, uint32_t sousFamille) {
      TypeElementSelection h;
      h.Entete = true;
      h.Visible = true;
      h.CleTri = cle;
      h.Element = sousFamille;
      lignes_.push_back(h);
      ++nombreEntetes_;
    };
    if (sans) entete(1, 0);
    // Index 0 of `avec` is not used: rubric i belongs to the sub-family at i - 1.
    for (std::size_t i = 1; i < avec.size(); ++i)
      if (avec[i]) entete(static_cast<int32_t>(i) * kFacteurRubrique, sousFamillesRubriques_[i - 1]);
    return;
  }
  // Without family rubrics resources get no header; subjects one per letter rubric that has a row.
  if (preparation_.Genre != 1) return;
  // One place for each value that `RubriqueLettre` can return, 0 to 36. The rows are all examined
  // before any header is added, as adding would invalidate the loop over them.
  std::vector<bool> avec(37, false);
  for (const TypeElementSelection& l : lignes_) {
    const int32_t r = RubriqueDeCle(l.CleTri);
    if (r >= 0 && r <= 36) avec[static_cast<std::size_t>(r)] = true;
  }
  for (int32_t r = 0; r <= 36; ++r) {
    if (!avec[static_cast<std::size_t>(r)]) continue;
    TypeElementSelection h;
    h.Entete = true;
    h.Visible = true;
    h.CleTri = r * kFacteurRubrique;
    // A letter header stores its rubric, the number `LibelleRubriqueLettre` takes, where a family
    // header stores a sub-family.
    h.Element = static_cast<uint32_t>(r);
    lignes_.push_back(h);
    ++nombreEntetes_;
  }
}

// Flips the rows whose keys belong to the rubric of header `n`, then sorts again. Hidden rows are
// reached too, since they stay in the list. The header itself keeps its visibility, or a closed
// rubric could not be reopened.
bool TTableSelection::BasculerRubrique(int32_t n) {
  const TypeElementSelection* h = Ligne(n);
  if (h == nullptr || !h->Entete) return false;
  const int32_t r = RubriqueDeCle(h->CleTri);
  const int32_t debut = r * kFacteurRubrique + 1, fin = r * kFacteurRubrique + kFacteurRubrique;
  for (TypeElementSelection& e : lignes_)
    if (!e.Entete && e.CleTri >= debut && e.CleTri < fin) e.Visible = !e.Visible;
  Ordonner();
  return true;
}

// Opens the rubric when the list has just one header, sparing the user a click. It answers false
// if there is nothing hidden in it, so that calling it twice doesn't close the rubric again.
bool TTableSelection::OuvrirRubriqueUnique() {
  if (nombreEntetes_ != 1) return false;
  for (int32_t n = 1; n <= Nombre(); ++n)
    if (lignes_[static_cast<std::size_t>(n - 1)].Entete) {
      const int32_t r = RubriqueDeCle(lignes_[static_cast<std::size_t>(n - 1)].CleTri);
      bool ferme = false;
      for (const TypeElementSelection& e : lignes_)
        if (!e.Entete && RubriqueDeCle(e.CleTri) == r && !e.Visible) ferme = true;
      // Returns straight after the toggle, because the sort has changed the numbering the loop
      // runs on.
      return ferme && BasculerRubrique(n);
    }
  return false;
}

// ---- Search ---------------------------------------------------------------------------------------

int32_t TTableSelection::Chercher(const std::string& texteComplet) {
  const bool matieres = preparation_.Genre == 1;
  const bool parCode = matieres && ConfigurationsSelection[1].ModeTri == kTriCodeOuCapacite;
  const std::string texte = texteComplet.substr(0, parCode ? 16 : 30);
  // The candidate whose text comes first at or after the text typed.
  const TypeElementSelection* trouve = nullptr;
  std::string meilleur;
  for (const TypeElementSelection& e : lignes_) {
    if (e.Entete || e.LignePartition) continue;
    const std::string nom = matieres ? TexteMatiereTS(e.Element, parCode) : NomRessourceTS(e.Element);
    const std::string tete = nom.substr(0, texte.size());
    // Only the start of the name is compared, over the length typed. With Anglais, Maths and
    // Musique, "mu" passes over the first two and finds Musique, while "b" finds Maths, the first
    // name after it.
    if (platform::ComparerTexteSansCasse(tete, texte) < 0) continue;
    if (trouve == nullptr || platform::ComparerTexteSansCasse(nom, meilleur) < 0) {
      trouve = &e;
      meilleur = nom;
    }
  }
  // Nothing at or after the text: the answer is the number of the last visible row, or 0 if none
  // is visible.
  if (trouve == nullptr) return NombreVisibles();
  // Copied before any toggle, since `trouve` points into the list and the sort may put another row
  // in that place.
  const uint32_t element = trouve->Element;
  if (!trouve->Visible) {
    const int32_t r = RubriqueDeCle(trouve->CleTri);
    for (int32_t n = 1; n <= Nombre(); ++n)
      if (lignes_[static_cast<std::size_t>(n - 1)].Entete && RubriqueDeCle(lignes_[static_cast<std::size_t>(n - 1)].CleTri) == r) {
        BasculerRubrique(n);
        break;
      }
    // Still hidden when no header covers it, as in the class tree; the element is then shown
    // alone, without unfolding its neighbours.
    if (!Ligne(RangElement(element))->Visible) {
      for (TypeElementSelection& e : lignes_)
        if (e.Element == element && !e.Entete) e.Visible = true;
      Ordonner();
    }
  }
  return RangElement(element);
}

// ---- Placement ------------------------------------------------------------------------------------

int32_t HauteurPlacementSelection(int32_t hauteurSansLignes, int32_t lignes, int32_t hauteurLigne, int32_t haut,
                                  int32_t hautPrincipale, int32_t hauteurPrincipale, int32_t minimum) {
  // Room is kept for at least 8 rows: 3 rows of 17 with 60 for the rest give 60 + 8 * 18 = 204.
  int32_t c = hauteurSansLignes + std::max(lignes, 8) * (hauteurLigne + 1);
  const int32_t deuxTiers = hauteurPrincipale * 2 / 3;
  // Both conditions are needed, so a tall form that fits under its top is left alone. In a main
  // form of 600 at top 0, a height of 600 becomes 400 at `haut` 100, 290 at `haut` 300 and
  // `minimum` at `haut` 500.
  if (c > deuxTiers && haut + c > hauteurPrincipale) {
    if (haut + deuxTiers < hauteurPrincipale) c = deuxTiers;
    else if (hautPrincipale + hauteurPrincipale - haut - 10 > 150) c = hautPrincipale + hauteurPrincipale - haut - 10;
    else c = minimum;
  }
  return std::max(c, minimum);
}

// Places the form beside a cell, to its right if possible, otherwise to its left, otherwise 50
// from the left edge of the main form. In a main form from 0 to 1000, a form 300 wide goes to 400
// for a cell from 700 to 800, and to 50 for one from 200 to 900.
TPlaceSelection PlacerFicheSelection(int32_t gaucheCellule, int32_t hautCellule, int32_t droiteCellule,
                                     int32_t largeur, int32_t hauteur, int32_t gauchePrincipale,
                                     int32_t hautPrincipale, int32_t largeurPrincipale, int32_t hauteurPrincipale) {
  TPlaceSelection p;
  p.Haut = hautCellule > 0 ? hautCellule - 12 : hautCellule;
  if (p.Haut < hautPrincipale) p.Haut = hautPrincipale;
  // A form that would pass the bottom is not pushed up just enough; its top goes to a third of the
  // main form's height.
  if (p.Haut + hauteur > hautPrincipale + hauteurPrincipale) p.Haut = hautPrincipale + hauteurPrincipale / 3;
  const int32_t droitePrincipale = gauchePrincipale + largeurPrincipale;
  p.Gauche = droiteCellule;
  if (p.Gauche < gauchePrincipale) p.Gauche = gauchePrincipale + 50;
  if (p.Gauche + largeur > droitePrincipale) {
    p.Gauche = gaucheCellule - largeur;
    if (p.Gauche < gauchePrincipale || p.Gauche + largeur > droitePrincipale) p.Gauche = gauchePrincipale + 50;
  }
  return p;
}

}  // namespace velcor::controls
