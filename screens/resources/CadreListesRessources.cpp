/*
 * Holds the rules the resource lists share: what a selection may delete, row and font sizes, drag
 * colours, and how many rooms a group needs. Deletion first sorts the selected relations into
 * refused, detached and deleted, then tells the user, asks, acts and returns the rows still there.
 * The room counts read the current records of the resource, course and relation tables, so a
 * caller must place the cursors first. Many routines save and restore them, but the deletion and
 * the jump to a selected resource leave them moved.
 */
#include "screens/resources/CadreListesRessources.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/CompositionGroupe.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Hooks filled from elsewhere. The code below tests each one before calling it and has a fallback
// for when it is empty.
ServicesCadreListes ServicesCadre;

namespace {

std::string TexteCadre(const char* cle) { return TraduireCle(cle); }

// The relations of a set in rank order of the kind's rows.
std::vector<uint32_t> VecteurCadre(const EnsembleCardinaux& e) { return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre); }

// A resource reported as its own group does not count as belonging to one, so a group of rooms can
// itself be deleted.
bool SalleDUnGroupeCadre(uint32_t ressource) {
  const uint32_t groupe = GroupeDeSallesDe(ressource);
  return groupe != 0 && groupe != ressource;
}

}  // namespace

// Puts each relation into the first class that fits, so the order of the tests matters: a
// protected room inside a group counts only as a group's room. In the groups list, a relation
// between two different kinds is a member to detach, and use by courses is not tested; in the
// other lists a resource in use is refused. Relations no longer found are skipped without being
// counted. A missing table gives an empty analysis.
AnalyseSuppression AnalyserSuppression(const std::vector<uint32_t>& relations, bool listeGroupes) {
  AnalyseSuppression a;
  if (TableRelationsRessources == nullptr || TableRessources == nullptr) return a;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  for (uint32_t relation : relations) {
    if (!XiAllerA(TableRelationsRessources, relation)) continue;
    // A copy, so that the relation's fields stay the same if a later call moves the table's
    // cursor.
    const TypeRelationRessources rel = *TableRelationsRessources;
    if (!XiAllerA(TableRessources, rel.Seconde)) continue;
    const uint32_t ressource = rel.Seconde;
    const bool salle = TableRessources->Genre == kGenreSalle;
    if (salle && SalleDUnGroupeCadre(ressource))
      ++a.SallesDeGroupes;
    else if (salle && RessourceEnAccesLimite())
      ++a.Protegees;
    else if (listeGroupes && rel.GenrePremiere != rel.GenreSeconde)
      a.ADetacher.push_back(relation);
    else if (!listeGroupes && RessourceUtiliseeDe(ressource))
      ++a.Utilisees;
    else
      a.ASupprimer.push_back(relation);
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  return a;
}

// Rooms of a group take precedence: when there are some, protected rooms are not mentioned.
// Resources in use are added in either case. With 2 protected and 3 used, the text has a line for
// each; with nothing refused it is empty and no message is shown.
std::string TexteRefusSuppression(const AnalyseSuppression& a) {
  std::string texte;
  if (a.SallesDeGroupes > 0) {
    texte += std::to_string(a.SallesDeGroupes) + " " +
             TexteCadre(a.SallesDeGroupes == 1 ? "SupAffRessourceSalleAppartientAGroupe" : "SupAffRessourceSallesAppartientAGroupe") +
             "\n";
  } else if (a.Protegees > 0) {
    // The accented letter in the key is written as the single byte E9, so that it does not depend
    // on the encoding of the source file.
    texte += TexteCadre("SupConstVous_navez_pas_de_droit_dacc\xE9s_sur8") + " " + std::to_string(a.Protegees) + " ";
    texte += a.Protegees == 1 ? TexteCadre("SupAffRessource") + TexteCadre("SupAffRessourceProtegee")
                              : TexteCadre("SupAffRessources") + TexteCadre("SupAffRessourceProtegees");
    if (a.Utilisees > 0) texte += "\n";
  }
  if (a.Utilisees > 0) {
    texte += std::to_string(a.Utilisees) + " ";
    texte += a.Utilisees == 1 ? TexteCadre("SupAffRessource") + " " + TexteCadre("SupAffRessourceUtilisee")
                              : TexteCadre("SupAffRessources") + " " + TexteCadre("SupAffRessourceUtilisees");
  }
  return texte;
}

// The refusal is only information; the rest of the selection goes on. Deletions come first, and
// members are detached only when there is nothing to delete. Answering no leaves the data as it
// was. The relation table's cursor is moved and not restored.
std::vector<uint32_t> SupprimerSelectionRelations(const std::vector<uint32_t>& selection, bool listeGroupes) {
  const AnalyseSuppression a = AnalyserSuppression(selection, listeGroupes);
  const std::string refus = TexteRefusSuppression(a);
  if (!refus.empty()) controls::OrzMessageDlg(true, refus, "", controls::GM_Information, controls::mdbOk, nullptr, 0);
  if (!a.ASupprimer.empty()) {
    const std::string question =
        listeGroupes ? TexteCadre("SupAffRessourceTousRegroupementsSupprimes") + "\n\n" + TexteCadre("SupAffRessourceConfirmezSuppressionRegroupements")
                     : TexteCadre("SupConstVoulez-vous_supprimer_la_s\xE9lection_?8");
    if (controls::OrzMessageDlg(true, question, "", controls::GM_Confirmation, controls::mdbYes | controls::mdbNo, nullptr, 0) == controls::mrYes) {
      // The deletion takes a set instead of a vector; this one is local and must be released after
      // use.
      EnsembleCardinaux relations;
      EnsembleInitialiser(relations);
      for (uint32_t r : a.ASupprimer) EnsembleAjouter(r, relations);
      SupprimerRessourcesSelection(relations);
      EnsembleLiberer(relations);
    }
  } else if (a.ADetacher.size() == 1) {
    // The table needs no null test here: the analysis fills its lists only when both tables exist.
    // A single member goes through the routine with messages, several through the one without.
    if (XiAllerA(TableRelationsRessources, a.ADetacher[0]))
      RetirerComposanteDuGroupeAvecMessages(TableRelationsRessources->Premiere, TableRelationsRessources->Seconde);
  } else {
    for (uint32_t r : a.ADetacher) {
      if (!XiAllerA(TableRelationsRessources, r)) continue;
      // Both numbers are read before the call, which changes the relations. Note the argument
      // order: member then group here, group then member in the single case above.
      const uint32_t groupe = TableRelationsRessources->Premiere, composante = TableRelationsRessources->Seconde;
      SoustraireComposanteDuGroupe(composante, groupe);
    }
  }
  // What is left selected: the relations that still exist.
  std::vector<uint32_t> restantes;
  for (uint32_t r : selection)
    if (TableRelationsRessources != nullptr && XiAllerA(TableRelationsRessources, r)) restantes.push_back(r);
  return restantes;
}

// Returns false only when there is no valid kind or nothing is selected. It returns true even if
// the user declined the deletion, because the sets and the display are refreshed in that case too.
bool SupprimerSelectionCourante() {
  using namespace shell;
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  if (genre >= kNombreGenresDonnees) return false;
  TypeEmplacementGenreDonnees& e = ZoneDonnees.Emplacements[genre];
  // The open list's own selection is preferred; the selection stored for the kind is used when no
  // hook is set.
  const std::vector<uint32_t> selection =
      ServicesCadre.RelationsSelectionnees ? ServicesCadre.RelationsSelectionnees() : VecteurCadre(e.SelectionARestaurer);
  if (selection.empty()) return false;
  const std::vector<uint32_t> restantes = SupprimerSelectionRelations(selection, genre == kGenreRegroupements);
  // The kind's sets keep the rows still there.
  EnsembleCardinaux lignes;
  EnsembleInitialiser(lignes);
  for (uint32_t r : restantes) EnsembleAjouter(r, lignes);
  // Each set is released before it is filled again, so that its former contents are not leaked.
  EnsembleLiberer(e.SelectionARestaurer);
  EnsembleCopier(lignes, e.SelectionARestaurer);
  EnsembleLiberer(e.ElementsMemorises);
  EnsembleCopier(lignes, e.ElementsMemorises);
  // The list receives the set before it is released below, so this order must be kept.
  if (e.Descripteur.SelectionnerEnsemble) e.Descripteur.SelectionnerEnsemble(lignes);
  EnsembleLiberer(lignes);
  ::MarquerBaseModifiee();
  RafraichirAffichageCourant(true, true, true, true);
  return true;
}

// Classes outside 1 to 7 are brought to the nearest end. Class 3 gives 7, or 8 with large fonts;
// class 12 counts as 7 and gives 9 with large fonts.
int32_t TaillePoliceListe(int32_t classeLargeur, bool grandesPolices) {
  static constexpr std::array<int32_t, 7> kNormales{6, 7, 7, 7, 7, 7, 7}, kGrandes{8, 8, 8, 9, 9, 9, 9};
  const auto i = static_cast<size_t>(std::clamp(classeLargeur, 1, 7) - 1);
  return grandesPolices ? kGrandes[i] : kNormales[i];
}

// Heights grow from 16 to 19 and stay there from class 4 on; class 0 counts as 1 and gives 16.
int32_t HauteurLigneListe(int32_t classeHauteur) {
  static constexpr std::array<int32_t, 7> kHauteurs{16, 17, 18, 19, 19, 19, 19};
  return kHauteurs[static_cast<size_t>(std::clamp(classeHauteur, 1, 7) - 1)];
}

int32_t RangLigneRessourceParNom(const std::string& texte, int32_t genreRessource) {
  if (TableRessources == nullptr || TableRelationsRessources == nullptr) return 0;
  const int32_t apres = TableRessources != nullptr ? XiNombre(TableRessources) : 0;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  // The result when the name or a shown relation is not found: the number of records in the
  // resource table.
  int32_t rang = apres;
  // The table's own record serves as the search key, so it is cleared first to leave no trace of
  // the former record. The position was saved above and is restored at the end.
  std::memset(TableRessources, 0, sizeof *TableRessources);
  TableRessources->Genre = static_cast<TypeGenreRessource>(genreRessource);
  texte_court::Ecrire(TableRessources->Nom, kLongueurNom, texte.substr(0, kLongueurNom));
  const int32_t statut = XiChercher(TableRessources, kIndexRessourceGenreNom);
  // A positive status is not enough: the record reached must also be of the kind asked for.
  if (statut > 0 && TableRessources->Genre == genreRessource) {
    const uint32_t ressource = XiNumeroCourant(TableRessources);
    if (ChercherRelationPropre(ressource)) {
      // From its own relation, the first relation of the kind with a link flag set, in the rows'
      // order.
      bool ok = true;
      while (ok && TableRelationsRessources->Visible == 0 && TableRelationsRessources->Extraite == 0)
        ok = XiSuivant(TableRelationsRessources, kIndexRelationNoms);
      // The walk above can run past the last row of the kind, so the kind is tested again before
      // the result changes.
      if (ok && TableRelationsRessources->GenrePremiere == genreRessource) rang = NombreRelationsDuGenre(genreRessource);
    }
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  return rang;
}

// Only operation 4 changes the ghost colour; the second colour is the same in each case. The list
// wins over the zoom grid, and consultation matters only outside both.
CouleursGlisser CouleursGlisserRessource(uint8_t operation, bool dansLaListe, bool surGrilleZoom, bool zoomOuvert,
                                         bool consultation) {
  CouleursGlisser c{0x8000, 0xFFFFFF};
  if (operation != 4) return c;
  if (dansLaListe)
    c.Fantome = 0x800000;
  else if (zoomOuvert && surGrilleZoom)
    c.Fantome = 0x8000;
  else
    c.Fantome = consultation ? 0x800000 : 255;
  return c;
}

CouleursGlisser CouleursFantomeListe(const QWidget& liste, uint8_t operation, bool consultation) {
  const bool dedans = liste.rect().contains(liste.mapFromGlobal(QCursor::pos()));
  // One value answers two questions: above 0 the zoom is open, and 2 means the pointer is over its
  // grid. With 1 the zoom is open but the colour still depends on consultation. Without a hook it
  // counts as closed.
  const int32_t zoom = ServicesCadre.GrilleZoomSousPointeur ? ServicesCadre.GrilleZoomSousPointeur() : 0;
  return CouleursGlisserRessource(operation, dedans, zoom == 2, zoom > 0, consultation);
}

// The maximum is used by code 7 alone. A code without a text gives an empty string, and the caller
// then refuses without a message.
std::string TexteRefusNombreSalles(int32_t code, int32_t maxUtilise) {
  switch (code) {
    case 5: return TexteCadre("SupAffRessourceSalleAppartientRegroupement");
    case 7:
      return TexteCadre("SupAffRessourceIlyaDeja") + " " + std::to_string(maxUtilise) + " " +
             TexteCadre("SupAffRessourceSallesUtiliseesDansRegroupement");
    case 8:
      return TexteCadre("SupAffRessourceTransformationImpossibleEnSalleRaison") + "\n" +
             TexteCadre("SupAffRessourceTransformationEnSalleImpossible");
    case 9:
    case 10:
      return TexteCadre("SupAffRessourceTransformationDeGroupeEnSalleImpossible") + "\n" +
             TexteCadre(code == 9 ? "SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite"
                                  : "SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2");
    default: return {};
  }
}

namespace {

// State handed to the relation walk through its untyped pointer. The weeks filter the weekly
// counts but not the total.
struct LiensSalle {
  uint32_t salle;
  TypeDomaineHebdomadaire semaines;
  // Week 1 is at index 0 and week 52 at index 51.
  int32_t compte[52];
  int32_t total;
};

uint8_t CompterLienSalleCadre(void* d) {
  auto* l = static_cast<LiensSalle*>(d);
  const TypeRelationCours& lien = *TableRelationsCours;
  if (lien.Genre != kGenreSalle) return 0;
  // A link counts if it is to this room or to a room whose group it is, so passing a group counts
  // the links of its rooms too.
  if (lien.Ressource != l->salle && GroupeDeSallesDe(lien.Ressource) != l->salle) return 0;
  ++l->total;
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
    if (l->semaines.Contient(s) && lien.Semaines.Contient(s)) ++l->compte[s - 1];
  return 0;
}

// Works on the course table's current record; without one, the counts stay at zero.
LiensSalle CompterCadre(uint32_t salle, const TypeDomaineHebdomadaire& semaines) {
  LiensSalle l{salle, semaines, {}, 0};
  if (TableCours != nullptr && TableRelationsCours != nullptr && XiNumeroCourant(TableCours) != 0)
    ParcourirRelationsCoursCourant(&CompterLienSalleCadre, &l);
  return l;
}

struct MaxLiensGroupe {
  uint32_t groupe;
  int32_t maximum;
};

}  // namespace

// The peak of a single week, not a sum. Two links over weeks 1-10 and 5-20 give 2, because weeks 5
// to 10 hold both; over weeks 1-10 and 11-20 they give 1.
int32_t NombreMaxLiensSalleCours(uint32_t salle, const TypeDomaineHebdomadaire& semaines) {
  int32_t compte[52];
  int32_t maximum = 0;
  CompterLiensSalleCours(salle, semaines, compte, maximum);
  return maximum;
}

// Both outputs are overwritten in full, so the caller need not clear them.
void CompterLiensSalleCours(uint32_t salle, const TypeDomaineHebdomadaire& semaines, int32_t (&compte)[52],
                            int32_t& maximum) {
  const LiensSalle l = CompterCadre(salle, semaines);
  maximum = 0;
  for (int i = 0; i < 52; ++i) {
    compte[i] = l.compte[i];
    maximum = std::max(maximum, l.compte[i]);
  }
}

// Counts links whatever their weeks: two links in separate weeks give 2 here, where the weekly
// maximum gives 1.
int32_t NombreLiensSalleCours(uint32_t salle) { return CompterCadre(salle, kDomaineComplet).total; }

// Finds the highest number of courses the current resource has in one slot of one week. Each
// placed course adds 1 to its slots in each week it takes place, then the largest cell is read
// among the weeks asked for and the slots not excluded. Returns 0 when a table or the current
// resource is missing.
int32_t MaxCoursParCreneau(const TypeDomaineHebdomadaire& semaines, const uint32_t* exclus) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0 || TableCours == nullptr ||
      TableRelationsCours == nullptr)
    return 0;
  struct Comptage {
    TypeDomaineHebdomadaire semaines;
    int32_t creneaux;
    std::vector<int32_t> compte;  // week w, slot s at (w - 1) x creneaux + s
  } c{semaines, CreneauxParSemaine(), {}};
  c.compte.assign(static_cast<size_t>(52 * c.creneaux), 0);
  const RoutineRessource compter = [](void* d) {
    auto& c = *static_cast<Comptage*>(d);
    const TypeCours& cours = *TableCours;
    if (cours.Genre == kGenreCoursEntier || !EtatPlace(cours.Etat) || cours.Duree == 0) return false;
    // A week counts only if the course is placed in it, the caller asked for it and this
    // resource's link covers it.
    const TypeDomaineHebdomadaire v = cours.SemainesPlacees & c.semaines & TableRelationsCours->Semaines;
    // The course is cut at the end of the week, so that it does not spill into the next week's
    // cells. With 100 slots, a course at slot 98 lasting 4 fills only 98 and 99.
    const int64_t fin = std::min<int64_t>(int64_t{cours.Place} + cours.Duree, c.creneaux);
    for (int w = 1; w <= 52; ++w)
      if (v.Contient(w))
        for (int64_t s = cours.Place; s < fin; ++s) ++c.compte[static_cast<size_t>((w - 1) * c.creneaux + s)];
    return false;
  };
  SauverPointeurCours();
  // A group of several rooms is counted over the courses of the whole group; anything else by its
  // own courses.
  const bool groupe = TableRessources->Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1;
  if (groupe)
    ParcourirCoursGroupeDeSalles(compter, &c, false, semaines, false);
  else
    ParcourirCoursRessourceCourante(compter, &c, false, semaines, false);
  RestaurerPointeurCours();
  int32_t maximum = 0;
  for (int w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    for (int32_t s = 0; s < c.creneaux; ++s)
      if (exclus == nullptr || !ContientCreneau(s, const_cast<uint32_t*>(exclus)))
        maximum = std::max(maximum, c.compte[static_cast<size_t>((w - 1) * c.creneaux + s)]);
  }
  return maximum;
}

int32_t MaxCoursParCreneauTout(const TypeDomaineHebdomadaire& semaines) { return MaxCoursParCreneau(semaines, nullptr); }

// Takes the largest of three numbers for the current group: its rooms, the most links one course
// has to it in a week, and the most courses at once. With 2, 3 and 4 the answer is 4.
int32_t NombreMaxSallesUtilisees() {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return 0;
  const uint32_t groupe = XiNumeroCourant(TableRessources);
  int32_t maximum = 0;
  int32_t salles = 0;
  ParcourirSallesDuGroupe(
      [](void* d) {
        ++*static_cast<int32_t*>(d);
        return false;
      },
      &salles);
  maximum = std::max(maximum, salles);
  // The most links one course of the group holds to its rooms in any week.
  if (TableCours != nullptr && TableRelationsCours != nullptr) {
    SauverPointeurCours();
    // The courses are listed before any counting, because counting walks the same relation table
    // and would lose this loop's place.
    std::vector<uint32_t> cours;
    for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiSuivant(TableRelationsCours, 0)) {
      const uint32_t r = TableRelationsCours->Ressource;
      if (r == groupe || GroupeDeSallesDe(r) == groupe) cours.push_back(TableRelationsCours->Cours);
    }
    std::sort(cours.begin(), cours.end());
    // A course with several rooms of the group appears once per link; the sorted list is reduced
    // so that it is counted once.
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    for (uint32_t c : cours)
      if (XiAllerA(TableCours, c)) maximum = std::max(maximum, NombreMaxLiensSalleCours(groupe, kDomaineComplet));
    RestaurerPointeurCours();
  }
  // The steps above may have moved the resource cursor, and the next count reads the current
  // resource.
  XiAllerA(TableRessources, groupe);
  // The most courses the group holds at once in one slot.
  maximum = std::max(maximum, MaxCoursParCreneauTout(kDomaineComplet));
  return maximum;
}

// Codes from 5 up refuse the change; lower ones let it through. The costly maximum is worked out
// only for code 7, whose text shows it.
bool ModifierNombreSallesVerifie(int32_t nombre) {
  const int32_t code = ControleNombreSalles(nombre);
  if (code >= 5) {
    const std::string texte = TexteRefusNombreSalles(code, code == 7 ? NombreMaxSallesUtilisees() : 0);
    if (!texte.empty()) controls::OrzMessageDlg(true, texte, "", controls::GM_Information, controls::mdbOk, nullptr, 0);
    return false;
  }
  return ModifierNombreSallesRessource(nombre);
}

std::string NomElementCourant() {
  using namespace shell;
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  if (genre >= kNombreGenresDonnees || TableRessources == nullptr) return {};
  const uint32_t courant = ZoneDonnees.Emplacements[genre].ElementCourant;
  // Kinds that do not correspond to a resource have no name to read here.
  if (courant == 0 || GenreRessourceDeGenreDonnees(genre) < 0) return {};
  SauverPositionRessources();
  std::string nom;
  if (XiAllerA(TableRessources, courant)) nom = texte_court::Lire(TableRessources->Nom, kLongueurNom);
  RestaurerPositionRessources();
  return nom;
}

// Goes to the selected row that stands highest in the display order. A rank of 0 or less means the
// relation is not among the rows, and it is passed over: ranks 12, 0 and 5 lead to the row at 5.
// On success the cursors stay there for the caller.
bool AllerARessourceDeLaSelection() {
  using namespace shell;
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  if (genre >= kNombreGenresDonnees || TableRelationsRessources == nullptr) return false;
  uint32_t meilleure = 0;
  int32_t meilleurRang = 0;
  for (uint32_t r : VecteurCadre(ZoneDonnees.Emplacements[genre].SelectionARestaurer)) {
    const int32_t rang = XiRangDuNumero(TableRelationsRessources, r, kIndexRelationAffichage);
    if (rang > 0 && (meilleure == 0 || rang < meilleurRang)) {
      meilleure = r;
      meilleurRang = rang;
    }
  }
  return meilleure != 0 && AllerARelationEtRessource(meilleure);
}

}  // namespace velcor::ecrans
