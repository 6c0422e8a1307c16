/*
 * Walks the links between courses and resources in both directions and hands the entries to a
 * routine, with the tables positioned on them; the later functions walk or count resources and
 * their relations. The course and resource walks collect their links first and call afterwards, so
 * a routine may move the tables, and an entry is checked again before its call. A routine that
 * answers true stops the walk, and the last answer becomes the result. Searches write their key
 * into the table's own record buffer, which is shared state, so they are enclosed in a save and a
 * restore of the position.
 */
#include "data/tables/ParcoursCoursRessources.h"

#include <climits>
#include <cstring>
#include <vector>

#include "data/tables/RelationsRessources.h"
#include "foundation/Xi.h"

// The link and course tables are known here through pointers, field offsets and index numbers, not
// through record types. The pointers lead to the table variables, so a table opened or closed
// later is seen at the next use.
DescriptionLiensCours LiensCours;
// Tells a routine whether the resource being walked is a room group; the walks set it to 1 or 0
// and put the former value back at the end.
uint8_t IndicateurGroupeDeSalles = 0;

namespace {

void* Liens() { return LiensCours.TableLiens != nullptr ? *LiensCours.TableLiens : nullptr; }
void* Cours() { return LiensCours.TableCours != nullptr ? *LiensCours.TableCours : nullptr; }

// Copies bytes because the offset is known only at run time and may not suit the alignment of T. T
// must match the field's real width.
template <class T>
T ChampParcoursCoursRessources(const void* table, int32_t decalage) {
  T v;
  std::memcpy(&v, static_cast<const uint8_t*>(table) + decalage, sizeof v);
  return v;
}

template <class T>
void Poser(void* table, int32_t decalage, T v) {
  std::memcpy(static_cast<uint8_t*>(table) + decalage, &v, sizeof v);
}

TypeDomaineHebdomadaire SemainesParcoursCoursRessources(const void* table, int32_t decalage) {
  TypeDomaineHebdomadaire d;
  std::memcpy(d.Octets, static_cast<const uint8_t*>(table) + decalage, kTailleDomaine);
  return d;
}

// Blanks the whole record, whose size comes from the table header, so that key fields left unset
// are zero and a search starts at the low end of the wanted run.
void ViderTampon(void* table) {
  std::memset(table, 0, static_cast<size_t>(XiEntete(table)->TailleEnregistrement));
}

// One collected link (or merged run of links): the link to position on, its course, its weeks.
struct LienCollecte {
  uint32_t Lien;
  uint32_t Cours;
  uint32_t Ressource;
  TypeDomaineHebdomadaire Semaines;
};

// Gives the links in the order of the resource and course index. Fusionner depends on that order,
// since it joins only neighbours.
std::vector<LienCollecte> LiensDeRessource(uint32_t ressource) {
  std::vector<LienCollecte> v;
  void* l = Liens();
  XiSauverPosition(l);
  ViderTampon(l);
  Poser<uint32_t>(l, LiensCours.DecalageRessource, ressource);
  XiChercher(l, LiensCours.IndexRessourceCours);
  XiPourChaqueDepuis(l, LiensCours.IndexRessourceCours, [&] {
    // Answering false ends the walk: the index keeps one resource's links together, so the first
    // foreign link closes the run.
    if (ChampParcoursCoursRessources<uint32_t>(l, LiensCours.DecalageRessource) != ressource) return false;
    v.push_back({XiNumeroCourant(l), ChampParcoursCoursRessources<uint32_t>(l, LiensCours.DecalageCours), ressource,
                 SemainesParcoursCoursRessources(l, LiensCours.DecalageSemaines)});
    return true;
  });
  XiRestaurerPosition(l);
  return v;
}

// Each link of the course in the link index's order (course, kind, resource): f(link, resource,
// weeks). The link table's position is kept.
template <class F>
void PourChaqueLienDeCours(uint32_t cours, F f) {
  void* l = Liens();
  XiSauverPosition(l);
  ViderTampon(l);
  Poser<uint32_t>(l, LiensCours.DecalageCours, cours);
  XiChercher(l, LiensCours.IndexCoursGenre);
  XiPourChaqueDepuis(l, LiensCours.IndexCoursGenre, [&] {
    if (ChampParcoursCoursRessources<uint32_t>(l, LiensCours.DecalageCours) != cours) return false;
    f(XiNumeroCourant(l), ChampParcoursCoursRessources<uint32_t>(l, LiensCours.DecalageRessource),
      SemainesParcoursCoursRessources(l, LiensCours.DecalageSemaines));
    return true;
  });
  XiRestaurerPosition(l);
}

std::vector<LienCollecte> LiensDeCours(uint32_t cours) {
  std::vector<LienCollecte> v;
  // The result is a copy, which stays usable while routines move the link table.
  PourChaqueLienDeCours(cours, [&](uint32_t lien, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
    v.push_back({lien, cours, ressource, semaines});
  });
  return v;
}

// Consecutive links to one course become one entry with the union of their weeks, positioned on
// the last of them.
std::vector<LienCollecte> Fusionner(const std::vector<LienCollecte>& liens) {
  std::vector<LienCollecte> v;
  for (const LienCollecte& c : liens) {
    // Links 12 and 15 to course 7, on weeks 1-2 and week 3, become one entry on link 15 with weeks
    // 1-3. Were a link to course 8 between them, three entries would remain.
    if (!v.empty() && v.back().Cours == c.Cours) {
      v.back().Semaines |= c.Semaines;
      v.back().Lien = c.Lien;
    } else {
      v.push_back(c);
    }
  }
  return v;
}

bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

// Positions the link and course tables on a collected entry; false when the link is gone or no
// longer joins the same resource and course.
bool PositionnerLien(const LienCollecte& c) {
  void* l = Liens();
  if (!XiAllerA(l, c.Lien)) return false;
  // Routines run between the collection and this point, so the link's number alone does not prove
  // that it still joins the same pair.
  if (ChampParcoursCoursRessources<uint32_t>(l, LiensCours.DecalageRessource) != c.Ressource ||
      ChampParcoursCoursRessources<uint32_t>(l, LiensCours.DecalageCours) != c.Cours)
    return false;
  if (Cours() != nullptr) XiAllerA(Cours(), c.Cours);
  return true;
}

// Keeps the group flag and the positions of the resource, link and course tables for the length of
// a walk, and restores them in reverse order, also on an early return. Pret must have answered
// true before, because the link table is used here without a test.
class Sauvegarde {
 public:
  Sauvegarde() {
    indicateur_ = IndicateurGroupeDeSalles;
    SauverPositionRessources();
    XiSauverPosition(Liens());
    if (Cours() != nullptr) XiSauverPosition(Cours());
  }
  ~Sauvegarde() {
    if (Cours() != nullptr) XiRestaurerPosition(Cours());
    XiRestaurerPosition(Liens());
    RestaurerPositionRessources();
    IndicateurGroupeDeSalles = indicateur_;
  }
  Sauvegarde(const Sauvegarde&) = delete;
  Sauvegarde& operator=(const Sauvegarde&) = delete;

 private:
  uint8_t indicateur_ = 0;
};

// The course table is not required here: the walk from a resource can do without it, and the walk
// from a course tests it separately.
bool Pret() { return Liens() != nullptr && TableRessources != nullptr; }

// The courses of the current resource; `semainesCours` adds the course's own weeks to the filter.
bool CoursDeRessource(const MethodeCours& methode, void* donnees, bool chaqueLien,
                      const TypeDomaineHebdomadaire& semaines, bool tous, bool semainesCours,
                      bool ressourceIntacte = false) {
  if (!Pret() || XiNumeroCourant(TableRessources) == 0) return false;
  if (!tous && semaines.EstVide()) return false;
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  // Read while the caller's resource is still current, since the loop changes the positions.
  const bool groupe = EstGroupeDeSalles();
  std::vector<LienCollecte> liens = LiensDeRessource(ressource);
  // Merging comes before the week filter, so a group's course passes as soon as one of its links
  // meets the weeks asked.
  if (groupe && !chaqueLien) liens = Fusionner(liens);
  Sauvegarde sauvegarde;
  IndicateurGroupeDeSalles = groupe ? 1 : 0;
  bool resultat = false, chargee = false;
  for (const LienCollecte& c : liens) {
    if (!PositionnerLien(c)) continue;
    if (!tous) {
      TypeDomaineHebdomadaire filtre = c.Semaines & semaines;
      // With link weeks 1-4, asked weeks 3-6 and course weeks 4-8, week 4 remains and the routine
      // is called; with course weeks 5-8 nothing remains and the link is passed over.
      if (semainesCours && Cours() != nullptr) filtre &= SemainesParcoursCoursRessources(Cours(), LiensCours.DecalageSemainesCours);
      if (filtre.EstVide()) continue;
    }
    // A routine that leaves the resource table as it is finds the resource still current.
    if (!ressourceIntacte || XiNumeroCourant(TableRessources) != ressource || !chargee) XiAllerA(TableRessources, ressource);
    chargee = true;
    resultat = methode(donnees);
    if (resultat) break;
  }
  return resultat;
}

// The resources of the current course, one link per run of links to a room group unless each link
// is asked; `dernier`: the run is positioned on its last link taken.
bool RessourcesDuCours(int32_t genre, const MethodeCours& methode, void* donnees, bool chaqueLien,
                       const TypeDomaineHebdomadaire& semaines, bool tous, bool dernier) {
  if (!Pret() || Cours() == nullptr || XiNumeroCourant(Cours()) == 0) return false;
  if (!tous && semaines.EstVide()) return false;
  const uint32_t cours = XiNumeroCourant(Cours());
  std::vector<LienCollecte> pris;
  // Here the filters come before the grouping, unlike in the walk from a resource: a link outside
  // the weeks neither opens a run nor becomes its last link.
  for (const LienCollecte& c : LiensDeCours(cours)) {
    if (genre >= 0 && GenreDeLaRessource(c.Ressource) != genre) continue;
    if (!tous && !Rencontre(c.Semaines, semaines)) continue;
    // Links 4 and 9 to the same room group give one call, on link 4, or on link 9 with `dernier`.
    // Their weeks are not joined. Two links to an ordinary resource stay two calls.
    if (!chaqueLien && !pris.empty() && pris.back().Ressource == c.Ressource && EstGroupeDeSallesDe(c.Ressource)) {
      if (dernier) pris.back() = c;
      continue;
    }
    pris.push_back(c);
  }
  Sauvegarde sauvegarde;
  bool resultat = false;
  for (const LienCollecte& c : pris) {
    if (!PositionnerLien(c) || !XiAllerA(TableRessources, c.Ressource)) continue;
    // Set for each entry, because one course can mix room groups with other resources.
    IndicateurGroupeDeSalles = EstGroupeDeSalles() ? 1 : 0;
    resultat = methode(donnees);
    if (resultat) break;
  }
  return resultat;
}

// Wraps the plain function pointer so that both kinds of callback share the same walks.
MethodeCours Methode(RoutineRessource routine) {
  return [routine](void* d) { return routine(d); };
}

}  // namespace

bool ParcourirCoursRessourceCourante(RoutineRessource routine, void* donnees, bool chaqueLien,
                                     const TypeDomaineHebdomadaire& semaines, bool tous) {
  return CoursDeRessource(Methode(routine), donnees, chaqueLien, semaines, tous, true);
}

// For routines that leave the resource record alone. A moved position is noticed and repaired, but
// a changed buffer on the same record is not, so the next call would see the change.
bool ParcourirCoursRessourceCouranteIntacte(RoutineRessource routine, void* donnees, bool chaqueLien,
                                            const TypeDomaineHebdomadaire& semaines, bool tous) {
  return CoursDeRessource(Methode(routine), donnees, chaqueLien, semaines, tous, true, true);
}

bool ParcourirCoursRessourceCouranteParMethode(const MethodeCours& methode, void* donnees, bool chaqueLien,
                                               const TypeDomaineHebdomadaire& semaines, bool tous) {
  return CoursDeRessource(methode, donnees, chaqueLien, semaines, tous, true);
}

// Differs from the other variants in its filter: the asked weeks are compared with the link's
// weeks only, not with the course's own.
bool ParcourirCoursRessourceCouranteSimple(void* donnees, bool tous, const TypeDomaineHebdomadaire& semaines,
                                           const MethodeCours& methode) {
  return CoursDeRessource(methode, donnees, false, semaines, tous, false);
}

// Runs the course walk on the current room and then on the rooms whose group it is, in index
// order. A course linked to two of them is handed over once for each, whatever `chaqueLien` says.
bool ParcourirCoursGroupeDeSalles(RoutineRessource routine, void* donnees, bool chaqueLien,
                                  const TypeDomaineHebdomadaire& semaines, bool tous) {
  if (!Pret() || XiNumeroCourant(TableRessources) == 0) return false;
  const uint32_t salle = XiNumeroCourant(TableRessources);
  std::vector<uint32_t> salles;
  SauverPositionRessources();
  // Rooms in index 1 order: the current room itself and the rooms of its group.
  std::memset(static_cast<void*>(TableRessources), 0, sizeof(TypeRessource));
  TableRessources->Genre = kGenreSalle;
  XiChercher(TableRessources, kIndexRessourceNomUnique);
  XiPourChaqueDepuis(TableRessources, kIndexRessourceNomUnique, [&] {
    if (TableRessources->Genre != kGenreSalle) return false;
    const uint32_t n = XiNumeroCourant(TableRessources);
    // A room that heads no group matches only itself, which makes this the plain walk of its
    // courses.
    if (n == salle || GroupeDeSallesCourant() == salle) salles.push_back(n);
    return true;
  });
  RestaurerPositionRessources();
  bool resultat = false;
  SauverPositionRessources();
  for (uint32_t n : salles) {
    if (!XiAllerA(TableRessources, n)) continue;
    // The inner walk works on the current resource, which is why each room is made current first
    // and the caller's position is saved around the loop.
    resultat = ParcourirCoursRessourceCourante(routine, donnees, chaqueLien, semaines, tous);
    if (resultat) break;
  }
  RestaurerPositionRessources();
  return resultat;
}

bool ParcourirRessourcesCoursCourant(RoutineRessource routine, void* donnees, bool chaqueLien,
                                     const TypeDomaineHebdomadaire& semaines, bool tous) {
  return RessourcesDuCours(-1, Methode(routine), donnees, chaqueLien, semaines, tous, false);
}

bool ParcourirRessourcesDuGenreCoursCourant(TypeGenreRessource genre, RoutineRessource routine, void* donnees,
                                            const TypeDomaineHebdomadaire& semaines, bool tous) {
  return RessourcesDuCours(genre, Methode(routine), donnees, false, semaines, tous, true);
}

void LireLiensCoursCourant(std::vector<LienRessourceCours>& liens) {
  liens.clear();
  if (!Pret() || Cours() == nullptr || XiNumeroCourant(Cours()) == 0) return;
  PourChaqueLienDeCours(XiNumeroCourant(Cours()), [&](uint32_t, uint32_t numero, const TypeDomaineHebdomadaire& semaines) {
    const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, numero));
    // A link whose resource has no record is left out. The third value marks a room group: a room
    // with NombreSalles 3 gives true, one with 1 gives false.
    if (r != nullptr) liens.push_back({numero, r->Genre, r->Genre == kGenreSalle && r->Salle.NombreSalles > 1, semaines});
  });
}

bool ParcourirSallesDuGroupe(RoutineRessource routine, void* donnees) {
  if (TableRessources == nullptr || !EstGroupeDeSalles()) return false;
  struct Filtre {
    RoutineRessource Routine;
    void* Donnees;
    uint32_t Groupe;
  } f{routine, donnees, XiNumeroCourant(TableRessources)};
  // The lambda captures nothing, as a plain function pointer is needed, so the routine, its data
  // and the group's number travel in `f`. It must not outlive this call.
  return ParcourirRelationsDuGenre(kGenreSalle, 0, [](void* d) {
    auto& filtre = *static_cast<Filtre*>(d);
    // The walk can meet the group's own record; false skips it without ending the walk.
    if (XiNumeroCourant(TableRessources) == filtre.Groupe) return false;
    return filtre.Routine(filtre.Donnees);
  }, &f);
}

// Counts links, not distinct resources: a room group joined by three links counts for three.
// Without a current course the answer is 0.
int32_t NombreRessourcesCoursCourant() {
  if (Liens() == nullptr || Cours() == nullptr || XiNumeroCourant(Cours()) == 0) return 0;
  return static_cast<int32_t>(LiensDeCours(XiNumeroCourant(Cours())).size());
}

bool CoursAvecRessourceDuGenre(TypeGenreRessource genre, uint32_t cours) {
  if (Liens() == nullptr) return false;
  void* l = Liens();
  XiSauverPosition(l);
  ViderTampon(l);
  Poser<uint32_t>(l, LiensCours.DecalageCours, cours);
  Poser<uint8_t>(l, LiensCours.DecalageGenre, genre);
  XiChercher(l, LiensCours.IndexCoursGenre);
  // One search is enough, since the key's resource part is zero and the search stops at the first
  // link from there on. That link may belong to another kind or course, or not exist, hence the
  // three tests.
  const bool avec = XiNumeroCourant(l) != 0 && ChampParcoursCoursRessources<uint32_t>(l, LiensCours.DecalageCours) == cours &&
                    ChampParcoursCoursRessources<uint8_t>(l, LiensCours.DecalageGenre) == genre;
  XiRestaurerPosition(l);
  return avec;
}

// The routine's own answer is kept apart in `appel`, because the walk must be told true to stop at
// the first class even when the routine says false. A part without a class answers false.
bool AppelerPourClasseDeLaPartie(RoutineRessource routine, void* donnees) {
  if (!EstPartieDeDivision()) return false;
  struct Appel {
    RoutineRessource Routine;
    void* Donnees;
    bool Resultat = false;
    bool Fait = false;
  } appel{routine, donnees};
  ParcourirRessourcesMeres(kGenreClasse, [](void* d) {
    auto& a = *static_cast<Appel*>(d);
    a.Resultat = a.Routine(a.Donnees);
    a.Fait = true;
    return true;  // once, for the first class found
  }, &appel);
  return appel.Resultat;
}

// Mode 0 counts the resource records of the kind. Modes 1 and 2 count rows of the relation table,
// the visible ones or the visible and extracted ones; another mode answers 0.
int32_t NombreRessourcesDuGenre(int32_t genre, int32_t mode) {
  if (TableRessources == nullptr) return 0;
  if (mode == 0) {
    int32_t n = 0;
    SauverPositionRessources();
    std::memset(static_cast<void*>(TableRessources), 0, sizeof(TypeRessource));
    TableRessources->Genre = static_cast<uint8_t>(genre);
    XiChercher(TableRessources, kIndexRessourceGenre);
    XiPourChaqueDepuis(TableRessources, kIndexRessourceGenre, [&] {
      if (TableRessources->Genre != genre) return false;
      ++n;
      return true;
    });
    RestaurerPositionRessources();
    return n;
  }
  if ((mode != 1 && mode != 2) || TableRelationsRessources == nullptr) return 0;
  TypeRelationRessources* r = TableRelationsRessources;
  // Rows for TD and options are looked up under a class as first kind; the other kinds are looked
  // up under themselves.
  const auto premierGenre = static_cast<uint8_t>(genre == kGenreTD || genre == kGenreOption ? kGenreClasse : genre);
  int32_t nombre = 0;
  SauverPositionRelationsRessources();
  std::memset(r, 0, sizeof(TypeRelationRessources));
  r->GenrePremiere = premierGenre;
  r->GenreSeconde = static_cast<uint8_t>(genre);
  r->Visible = 1;
  r->Extraite = mode == 2 ? 1 : 0;
  XiChercher(r, kIndexRelationGenres);
  const bool exact = StatutXi == XiTrouve;
  if (XiNumeroCourant(r) != 0 && r->GenrePremiere == premierGenre && r->GenreSeconde == genre && r->Visible == 1 &&
      (mode == 1 || exact)) {
    // The count is a difference of ranks, without a walk. It holds because, within a pair of
    // kinds, the index puts hidden rows before visible ones and extracted rows last, so nothing
    // unwanted lies between the first match and the next kind.
    const int32_t rang = XiRang(r, kIndexRelationGenres);
    std::memset(r, 0, sizeof(TypeRelationRessources));
    r->GenrePremiere = premierGenre;
    r->GenreSeconde = static_cast<uint8_t>(genre + 1);
    XiChercher(r, kIndexRelationGenres);
    if (genre == kGenreSalle || XiNumeroCourant(r) == 0) {
      // No following kind bounds the run, so it reaches the end of the table: first rank 5 among
      // 20 rows gives 20 - 5 + 1 = 16. Below, a next kind at rank 12 would give 12 - 5 = 7.
      nombre = XiNombre(r) - rang + 1;
    } else {
      nombre = XiRang(r, kIndexRelationGenres) - rang;
    }
  }
  RestaurerPositionRelationsRessources();
  return nombre;
}

int32_t NombreLignesGroupesExtraitesVisibles() {
  if (TableRelationsRessources == nullptr) return 0;
  TypeRelationRessources* r = TableRelationsRessources;
  int32_t n = 0;
  SauverPositionRelationsRessources();
  std::memset(r, 0, sizeof(TypeRelationRessources));
  r->Visible = 1;
  r->Extraite = 1;
  r->GenrePremiere = kGenreGroupe;
  // These keys are signed, so the zero left by memset is not their lowest value; a search from
  // zero would miss rows with negative keys.
  r->CleGroupe = INT32_MIN;
  r->CleMembre = INT32_MIN;
  XiChercher(r, kIndexRelationVisibleExtraite);
  for (bool b = XiNumeroCourant(r) != 0; b && r->Visible == 1 && r->Extraite == 1 && r->GenrePremiere == kGenreGroupe;
       b = XiSuivant(r, kIndexRelationVisibleExtraite))
    ++n;
  RestaurerPositionRelationsRessources();
  return n;
}

// With components, a class total adds its TD and options: 3, 5 and 2 give 10. Groups count their
// visible extracted rows whatever the mode, and the remaining kinds give 0.
int32_t NombreRessourcesAvecComposantes(int32_t genre, int32_t mode, bool avecComposantes) {
  if (!avecComposantes) return NombreRessourcesDuGenre(genre, mode);
  if (genre == kGenreGroupe) return NombreLignesGroupesExtraitesVisibles();
  if (genre == kGenreClasse)
    return NombreRessourcesDuGenre(kGenreClasse, mode) + NombreRessourcesDuGenre(kGenreTD, mode) +
           NombreRessourcesDuGenre(kGenreOption, mode);
  return 0;
}

// Positions the relation table on each row kept and calls the routine; the resource table is not
// moved here, so the routine must go to the resource itself if it needs it.
bool ParcourirRessourcesDuGenreParRelations(int32_t mode, int32_t genre, void* donnees, bool avecRattachees,
                                            RoutineRessource routine) {
  if (TableRelationsRessources == nullptr || mode < 0 || mode > 2) return false;
  TypeRelationRessources* r = TableRelationsRessources;
  std::vector<uint32_t> lignes;
  const int32_t index = mode == 2 ? kIndexRelationVisibleExtraite : kIndexRelationDescendante;
  SauverPositionRelationsRessources();
  std::memset(r, 0, sizeof(TypeRelationRessources));
  r->GenrePremiere = static_cast<uint8_t>(genre);
  r->CleGroupe = INT32_MIN;
  r->CleMembre = INT32_MIN;
  if (mode == 2) {
    r->Visible = 1;
    r->Extraite = 1;
  }
  XiChercher(r, index);
  for (bool b = XiNumeroCourant(r) != 0; b && r->GenrePremiere == genre; b = XiSuivant(r, index)) {
    // The mode 2 index sorts on these two flags, so a mismatch ends the run. The index of the
    // other modes mixes hidden rows with visible ones, so mode 1 has to skip them and go on.
    if (mode == 2 && (r->Visible != 1 || r->Extraite != 1)) break;
    if (mode == 1 && r->Visible != 1) continue;
    // Without the attached resources, a row is kept only when both its kinds are the one asked.
    if (!avecRattachees && r->GenreSeconde != genre) continue;
    lignes.push_back(XiNumeroCourant(r));
  }
  RestaurerPositionRelationsRessources();
  bool resultat = false;
  SauverPositionRelationsRessources();
  for (uint32_t n : lignes) {
    if (!XiAllerA(r, n)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionRelationsRessources();
  return resultat;
}

int32_t NombreRelationsDuGenreDansListe(int32_t genre, const EnsembleCardinaux& liste) {
  if (TableRelationsRessources == nullptr) return 0;
  int32_t n = 0;
  SauverPositionRelationsRessources();
  // Numbers that no longer lead to a row are passed over, and a number listed twice counts twice.
  for (int32_t i = 0; i < liste.Nombre; ++i)
    if (XiAllerA(TableRelationsRessources, liste.Valeurs[i]) && TableRelationsRessources->GenreSeconde == genre) ++n;
  RestaurerPositionRelationsRessources();
  return n;
}

int32_t NombreEnregistrementsIndex1(const void* table) {
  if (table == nullptr) return 0;
  XiSauverPosition(table);
  // Ranks start at 1, so the rank of the last entry is the number of entries; an empty table has
  // no last entry and gives 0.
  const int32_t n = XiDernier(table, 1) ? XiRang(table, 1) : 0;
  XiRestaurerPosition(table);
  return n;
}

// A ready-made routine for counting with the walks: `compteur` must point to an int32_t set
// beforehand, and the answer false lets the walk run to its end.
bool CompterUnAppel(void* compteur) {
  ++*static_cast<int32_t*>(compteur);
  return false;
}
