/*
 * Builds one in-memory table of teachers and the minutes they teach, by walking the courses of the
 * given resources and then each course's links. The build functions create an empty table and hand
 * resources one by one to AjouterEquipeRessource, whose nested walks end in AjouterMinutes. The
 * walks pass data through the current records of TableRessources, TableCours and
 * TableRelationsCours, so those positions are saved and restored around them. The table must exist
 * before anything is added; sorting waits for the first read by rank.
 */
#include "screens/resources/SupEquipePedagogique.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "accounting/TotauxRessources.h"

namespace velcor::ecrans {

namespace {

// The rows in insertion order and their order by the teachers' rank (ties in insertion order).
struct TableEquipePedagogique {
  std::vector<TAffichageIntervenant> Lignes;
  std::vector<size_t> Ordre;
  // Cleared when a row is added, so that one sort at the next read by rank serves any number of
  // insertions.
  bool Ordonnee = true;
  // (teacher, subject or 0) -> row.
  std::map<std::pair<uint32_t, uint32_t>, size_t> ParCle;
  // The weeks already counted for (course, teacher, subject or 0): a course met through several
  // linked resources counts each of its weeks once.
  std::map<std::tuple<uint32_t, uint32_t, uint32_t>, TypeDomaineHebdomadaire> Comptees;
};

std::unique_ptr<TableEquipePedagogique> tableEquipe;

void OrdonnerEquipe() {
  TableEquipePedagogique& t = *tableEquipe;
  if (t.Ordonnee) return;
  t.Ordre.resize(t.Lignes.size());
  for (size_t i = 0; i < t.Ordre.size(); ++i) t.Ordre[i] = i;
  // Indices are sorted rather than the rows themselves, because ParCle holds row positions that
  // would become wrong if rows moved.
  std::stable_sort(t.Ordre.begin(), t.Ordre.end(),
                   [&t](size_t a, size_t b) { return t.Lignes[a].CValeurTri1 < t.Lignes[b].CValeurTri1; });
  t.Ordonnee = true;
}

// What one resource's walk carries to its courses' teacher links.
struct ContexteEquipe {
  TypeDomaineHebdomadaire Semaines;       // asked
  TypeDomaineHebdomadaire SemainesLien;   // the resource's link to the course
  TypeDomaineHebdomadaire SemainesCours;  // the course's weeks
  bool ParMatiere = false;
};

// Adds to the row under the key and creates it at the first meeting. In per-teacher mode the key's
// subject is 0, so 60 minutes of subject 7 and 90 of subject 9 make one row of 150; per subject
// they make two rows.
void AjouterMinutes(uint32_t professeur, uint32_t matiere, uint32_t minutes, bool parMatiere) {
  TableEquipePedagogique& t = *tableEquipe;
  const std::pair<uint32_t, uint32_t> cle{professeur, parMatiere ? matiere : 0};
  auto it = t.ParCle.find(cle);
  if (it == t.ParCle.end()) {
    TAffichageIntervenant l;
    l.CValeurTri1 = XiRangDuNumero(TableRessources, professeur, kIndexRessourceNomUnique);
    l.CNumeroProfesseur = professeur;
    l.CNumeroMatiere = matiere;
    t.Lignes.push_back(l);
    t.Ordonnee = false;
    it = t.ParCle.emplace(cle, t.Lignes.size() - 1).first;
  }
  t.Lignes[it->second].CDuree += minutes;
}

uint8_t LienEnseignantEquipe(void* donnee) {
  const auto& c = *static_cast<const ContexteEquipe*>(donnee);
  if (TableRelationsCours->Genre != kGenreEnseignant) return 0;
  // A week counts when it lies in all four sets. With the resource linked on weeks 1 to 10, the
  // teacher on 5 to 20 and weeks 1 to 8 asked, weeks 5 to 8 remain if the course has them.
  TypeDomaineHebdomadaire semaines = c.SemainesLien & c.Semaines & TableRelationsCours->Semaines & c.SemainesCours;
  const uint32_t professeur = TableRelationsCours->Ressource, cours = XiNumeroCourant(TableCours);
  const uint32_t matiere = TableCours->Matiere;
  TypeDomaineHebdomadaire& comptees = tableEquipe->Comptees[{cours, professeur, c.ParMatiere ? matiere : 0}];
  // If weeks 5 to 8 were already counted through a class, a TD that meets the same course on weeks
  // 7 to 10 adds just 9 and 10.
  semaines -= comptees;
  if (semaines.EstVide()) return 0;
  comptees |= semaines;
  const int32_t minutes = DureeCoursSurSemaines(semaines, ReglagesOccupation.OccupationCoursNonPlaces);
  if (minutes > 0) AjouterMinutes(professeur, matiere, static_cast<uint32_t>(minutes), c.ParMatiere);
  return 0;
}

bool RessourceCollectee(void* donnees) {
  static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

void AjouterCoursRessource(uint32_t ressource, ContexteEquipe& c) {
  if (!XiAllerA(TableRessources, ressource)) return;
  ParcourirCoursRessourceCouranteParMethode(
      [&c](void*) {
        // A split course counts through its fractions, never as the whole.
        if (TableCours->Genre == kGenreCoursEntier) return false;
        // Copied before the inner walk, because its callback reads the teacher's link from the
        // same TableRelationsCours.
        c.SemainesLien = TableRelationsCours->Semaines;
        c.SemainesCours = SemainesCoursCourant();
        ParcourirRelationsCoursCourant(&LienEnseignantEquipe, &c);
        return false;
      },
      nullptr, false, kDomaineComplet, true);
}

}  // namespace

void CreerEquipePedagogique() { tableEquipe = std::make_unique<TableEquipePedagogique>(); }

void LibererEquipePedagogique() { tableEquipe.reset(); }

int32_t ArticlesEquipePedagogique() { return tableEquipe ? static_cast<int32_t>(tableEquipe->Lignes.size()) : 0; }

const TAffichageIntervenant* LigneEquipePedagogique(int32_t rang) {
  if (!tableEquipe || rang < 1 || rang > ArticlesEquipePedagogique()) return nullptr;
  OrdonnerEquipe();
  // The pointer leads into the row vector: adding a row may invalidate it, and a new build or a
  // release destroys what it points to.
  return &tableEquipe->Lignes[tableEquipe->Ordre[static_cast<size_t>(rang - 1)]];
}

void AjouterEquipeRessource(bool avecLiees, const TypeDomaineHebdomadaire& semaines, bool parMatiere) {
  if (!tableEquipe || TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0 || TableCours == nullptr ||
      TableRelationsCours == nullptr)
    return;
  std::vector<uint32_t> ressources;
  const uint8_t genre = TableRessources->Genre;
  SauverPositionRessources();
  if (!avecLiees) {
    ressources.push_back(XiNumeroCourant(TableRessources));
  } else if (genre == kGenreTD || genre == kGenreOption) {
    // A part stands for its whole class: the class, its TD and its options. The class is the
    // part's division's, or else the class it belongs to.
    const uint32_t partie = XiNumeroCourant(TableRessources);
    std::vector<uint32_t> classes;
    if (AllerARessourceDeRattachement() && TableRessources->Genre == kGenreClasse) {
      classes.push_back(XiNumeroCourant(TableRessources));
    } else if (XiAllerA(TableRessources, partie)) {
      // The search for a division may have left another record current, which is why the part is
      // made current again before its mother classes are walked.
      ParcourirRessourcesMeres(kGenreClasse, &RessourceCollectee, &classes);
    }
    for (uint32_t classe : classes) {
      if (!XiAllerA(TableRessources, classe)) continue;
      ressources.push_back(classe);
      ParcourirRessourcesFilles(true, &RessourceCollectee, &ressources);
    }
  } else {
    ParcourirRessourceEtLiees(true, true, &RessourceCollectee, &ressources);
  }
  // A resource can be reached through two classes. Sorting brings equal numbers together, which
  // unique needs, so that each resource's courses are walked once.
  std::sort(ressources.begin(), ressources.end());
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  ContexteEquipe c;
  c.Semaines = semaines;
  c.ParMatiere = parMatiere;
  SauverPointeurCours();
  SauverPointeurRelations();
  for (uint32_t r : ressources) AjouterCoursRessource(r, c);
  // Restored in the reverse order of the saves. The builders below also save the resource position
  // around this function, so saves and restores must stay paired on every path.
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
  RestaurerPositionRessources();
}

void ConstruireEquipePedagogique(const std::vector<uint32_t>& ressources, bool avecLiees,
                                 const TypeDomaineHebdomadaire& semaines, bool parMatiere) {
  // The old table is replaced even when there is nothing to walk, so readers then find an empty
  // team and not the previous one.
  CreerEquipePedagogique();
  if (TableRessources == nullptr) return;
  SauverPositionRessources();
  // A resource given twice, or two that share courses, adds no week twice: Comptees lasts for the
  // whole build.
  for (uint32_t r : ressources)
    if (XiAllerA(TableRessources, r)) AjouterEquipeRessource(avecLiees, semaines, parMatiere);
  RestaurerPositionRessources();
}

void ConstruireEquipePedagogique(const EnsembleCardinaux& ressources, bool avecLiees,
                                 const TypeDomaineHebdomadaire& semaines, bool parMatiere) {
  ConstruireEquipePedagogique(std::vector<uint32_t>(ressources.Valeurs, ressources.Valeurs + ressources.Nombre),
                              avecLiees, semaines, parMatiere);
}

void ConstruireEquipePedagogiqueRelations(const EnsembleCardinaux& relations, bool avecLiees,
                                          const TypeDomaineHebdomadaire& semaines, bool parMatiere) {
  std::vector<uint32_t> ressources;
  if (TableRelationsRessources != nullptr) {
    SauverPositionRelationsRessources();
    for (int32_t k = 0; k < relations.Nombre; ++k)
      if (XiAllerA(TableRelationsRessources, relations.Valeurs[k])) ressources.push_back(TableRelationsRessources->Seconde);
    RestaurerPositionRelationsRessources();
  }
  ConstruireEquipePedagogique(ressources, avecLiees, semaines, parMatiere);
}

// The mode must match the build's. After a per-subject build, asking for teacher 12 without a
// subject looks up (12, 0) and does not find the row kept under (12, 7).
const TAffichageIntervenant* ChercherLigneEquipe(bool parMatiere, uint32_t professeur, uint32_t matiere) {
  if (!tableEquipe) return nullptr;
  const auto it = tableEquipe->ParCle.find({professeur, parMatiere ? matiere : 0});
  return it == tableEquipe->ParCle.end() ? nullptr : &tableEquipe->Lignes[it->second];
}

std::string TexteDureeIntervenant(const TAffichageIntervenant& ligne) {
  // The minutes are widened to 64 bits before the product, so a large total cannot overflow; 90
  // minutes are passed as 5400 seconds.
  return TCustomTime::SecondesEnTexteMasque(1, "h", static_cast<int64_t>(ligne.CDuree) * 60, "#0", "00", "");
}

}  // namespace velcor::ecrans
