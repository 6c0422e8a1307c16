/*
 * Walks the rows of an export, one data type at a time: ParcoursExport picks the walk, and its
 * Premier and Suivant move the program's tables and the shared run state EtatExport together. The
 * column routines then read the current records and the ranks left there, so a handler has to
 * leave both consistent before it answers true. Premier has to run first, since it sets the counts
 * and ranks that later calls rely on. Course rows nest three deep: deployed lines within a
 * session, sessions within a course, courses within the extraction.
 */
#include "exchange/export/ParcoursExport.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "accounting/TableServices.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/export/EtatExport.h"
#include "exchange/export/ValeursExport.h"
#include "foundation/Xi.h"

namespace velcor::echange {

namespace {

TEtatExport& Etat() { return EtatExport; }

int32_t NombreFamilles(bool toutesFamilles, uint8_t genre) {
  // At least 1, so an element of a kind without families still gets its row and Maximum is not
  // multiplied by zero.
  return toutesFamilles ? std::max<int32_t>(1, NombreFamillesDuGenre(genre)) : 1;
}

// Another family of the same element while there is one: the sub-line rank (or the family rank).
bool FamilleSuivante(int32_t& rang) {
  // With three families the rank goes 1, 2, 3, then back to 1 with false, which tells the caller
  // to move to the next element.
  if (rang < Etat().NombreFamilles) {
    ++rang;
    return true;
  }
  rang = 1;
  return false;
}

// ---- elements of a table index, one row per element and family

// `premier` is the rank of the first element in the index (the subjects' first record is the
// "no subject" entry, never exported).
TParcoursExport ParTable(void* table, int32_t index, int32_t premier, uint8_t genreFamille, bool toutesFamilles,
                         std::function<bool()> retenu, std::function<int32_t()> nombre) {
  TParcoursExport p;
  p.Premier = [=] {
    Etat().NombreFamilles = NombreFamilles(toutesFamilles, genreFamille);
    Etat().NumeroLigne = 1;
    Etat().RangSousLigne = 1;
    return XiPositionner(table, index, premier) && retenu();
  };
  p.Suivant = [=] {
    if (FamilleSuivante(Etat().RangSousLigne)) return true;
    // The walk ends at the first element that retenu refuses instead of skipping it, so the index
    // has to keep the accepted elements together from `premier` on. The line number moves per
    // element; its family rows share it.
    if (!XiSuivant(table, index) || !retenu()) return false;
    ++Etat().NumeroLigne;
    return true;
  };
  p.Maximum = [=] { return nombre() * Etat().NombreFamilles; };
  return p;
}

// ---- resources through the visible relations of a kind


// The visible relation of that rank among those of the kind, and its resource made current.
bool RelationDeRang(int32_t genre, int32_t rang) {
  if (!AllerARelationDeRang(genre, 1, rang)) return false;
  const TypeRelationRessources& r = *TableRelationsRessources;
  // A relation of another kind or a hidden one ends the walk, and the resource table is moved only
  // once both tests pass.
  if (r.GenrePremiere != genre || !r.Visible) return false;
  return XiAllerA(TableRessources, r.Seconde);
}

TParcoursExport ParRelations(TypeGenreRessource genre, uint8_t genreFamille, bool toutesFamilles) {
  // The rank is shared because both lambdas capture by value: with a plain integer, Premier and
  // Suivant would each count in a copy of their own.
  auto rang = std::make_shared<int32_t>(0);
  TParcoursExport p;
  p.Premier = [=] {
    Etat().NombreFamilles = NombreFamilles(toutesFamilles, genreFamille);
    Etat().NumeroLigne = 1;
    Etat().RangSousLigne = 1;
    *rang = 1;
    return RelationDeRang(genre, *rang) && TableRessources->Genre == genre;
  };
  p.Suivant = [=] {
    if (FamilleSuivante(Etat().RangSousLigne)) return true;
    if (!RelationDeRang(genre, ++*rang) || TableRessources->Genre != genre) return false;
    ++Etat().NumeroLigne;
    return true;
  };
  p.Maximum = [=] { return NombreRessourcesDuGenre(genre, 1) * Etat().NombreFamilles; };
  return p;
}

// Classes with their partitions and parts: the row number per class, the sub-line per partition,
// the part rank within its partition, and every family of each.
TParcoursExport ParClasses(bool toutesFamilles) {
  auto rang = std::make_shared<int32_t>(0);
  // For a class followed by two parts of partition 5 and one of partition 7, the (sub-line, part)
  // ranks are (0, 0), (1, 1), (1, 2), (2, 1). Parts of one partition have to follow one another,
  // as a change of number opens a new sub-line.
  const auto entrer = [] {
    TEtatExport& e = Etat();
    const TypeRessource& r = *TableRessources;
    if (r.Genre == kGenreClasse) {
      ++e.NumeroLigne;
      e.RangSousLigne = 0;
      e.RangPartie = 0;
      e.PartitionCourante = 0;
      return true;
    }
    if (r.Genre != kGenreTD && r.Genre != kGenreOption) return false;
    if (r.NumeroPartition != e.PartitionCourante) {
      ++e.RangSousLigne;
      e.RangPartie = 0;
      e.PartitionCourante = r.NumeroPartition;
    }
    ++e.RangPartie;
    return true;
  };
  TParcoursExport p;
  p.Premier = [=] {
    TEtatExport& e = Etat();
    e.NombreFamilles = NombreFamilles(toutesFamilles, kFamilleClasses);
    // Starts at 0 because entrer adds 1 for the class. The first row has to be a class, since that
    // is where entrer resets the partition and part ranks.
    e.NumeroLigne = 0;
    e.RangFamille = 1;
    *rang = 1;
    return RelationDeRang(kGenreClasse, *rang) && TableRessources->Genre == kGenreClasse && entrer();
  };
  p.Suivant = [=] {
    // Families count in RangFamille here, as RangSousLigne already holds the partition's rank.
    if (FamilleSuivante(Etat().RangFamille)) return true;
    return RelationDeRang(kGenreClasse, ++*rang) && entrer();
  };
  p.Maximum = [=] { return NombreRessourcesDuGenre(kGenreClasse, 1) * Etat().NombreFamilles; };
  return p;
}

// Groupings, and their components when they are deployed.
TParcoursExport ParRegroupements(bool deployer) {
  auto rang = std::make_shared<int32_t>(0);
  TParcoursExport p;
  p.Premier = [=] {
    Etat().NombreFamilles = 1;
    Etat().NumeroLigne = 1;
    Etat().RangSousLigne = 0;
    *rang = 1;
    return RelationDeRang(kGenreGroupe, *rang) && TableRessources->Genre == kGenreGroupe;
  };
  p.Suivant = [=] {
    while (RelationDeRang(kGenreGroupe, ++*rang)) {
      const TypeGenreRessource g = TableRessources->Genre;
      if (g == kGenreGroupe) {
        ++Etat().NumeroLigne;
        Etat().RangSousLigne = 0;
        return true;
      }
      if (g < kGenreGroupe || g > kGenreOption) return false;
      if (deployer) {
        ++Etat().RangSousLigne;
        return true;
      }
    }
    return false;
  };
  p.Maximum = [] { return NombreRessourcesDuGenre(kGenreGroupe, 1); };
  return p;
}

// ---- courses

bool Place(const TChampImportExport* c) { return c != nullptr && EstPositionne(*c, kSensExportation, 0); }

bool ChampPlace(int32_t numero) {
  const TDonneeImportExport* cours = ListeImportExport->DonneeParNumero(kDonneeCours);
  return cours != nullptr && Place(ChampParNumero(*cours, numero));
}

bool ChampsPlaces(std::initializer_list<int32_t> numeros) {
  return std::any_of(numeros.begin(), numeros.end(), ChampPlace);
}

// Which resource columns the courses' lines are counted by, read once per run (the columns do not
// change while it runs): looking them up in the catalogue for every line cost more than the line.
struct ColonnesDeploiement {
  bool Enseignants = false, Salles = false, Classes = false, CapValley = false;
};
ColonnesDeploiement& Deploiement() {
  static ColonnesDeploiement colonnes;
  return colonnes;
}
void LireColonnesDeploiement() {
  // Field numbers of the courses' data type: 13 and 28 write teachers, 15 rooms, 14, 18 and 19
  // classes, 20 and 22 the Cap Valley codes. The values go in the struct's declared order.
  Deploiement() = {ChampsPlaces({13, 28}), ChampsPlaces({15}), ChampsPlaces({14, 18, 19, 20, 22}), ChampsPlaces({20, 22})};
}

int32_t CompterDuGenre(TypeGenreRessource genre) {
  return static_cast<int32_t>(RessourcesDeLaLigneCours(genre).size());
}

// A course failing this ends the walk, whereas one failing CoursAExporter is just passed over.
bool CoursRetenu() {
  const TypeCours& c = *TableCours;
  return c.DansExtraction && c.DansPeriode && c.Visible;
}

bool CoursAExporter() { return TableCours->Genre != kGenreCoursEntier && CoursCourantDansSemaines(SemainesConsiderees); }

// The next course of the extraction that is neither a split parent nor outside the weeks.
bool CoursSuivantRetenu(bool premier) {
  bool ok = premier ? XiPremier(TableCours, kIndexCoursListe) : XiSuivant(TableCours, kIndexCoursListe);
  while (ok && CoursRetenu()) {
    if (CoursAExporter()) {
      PreparerCoursExport();
      return true;
    }
    ++Etat().CompteurProgression;
    ok = XiSuivant(TableCours, kIndexCoursListe);
  }
  return false;
}

bool ParSeance() { return ListeImportExport->CoursParSeance && Etat().DetaillerParSeancesActif; }
bool Deployes() { return ListeImportExport->CoursDeployes && Etat().CoursDeployesActif; }

// The first week of the course's weeks moved into the line.
void SeanceSuivante() {
  TEtatExport& e = Etat();
  // For weeks 3, 5 and 9 the first call gives the line week 3 and leaves 5 and 9; the next gives
  // 5. The new line is declared first, because the resources kept for a line are recognised by its
  // generation.
  NouvelleLigneExport();
  e.SemainesLigne = TypeDomaineHebdomadaire();
  if (e.SemainesCours.EstVide()) return;
  const int s = TMethodesDomaine::PremiereSemaine(e.SemainesCours);
  e.SemainesCours.Exclure(s);
  e.SemainesLigne.Inclure(s);
}

TParcoursExport ParCours() {
  TParcoursExport p;
  p.Premier = [] {
    Etat().NumeroLigne = 0;
    // Has to come before the first course is prepared: PreparerCoursExport counts its lines from
    // these columns.
    LireColonnesDeploiement();
    return CoursSuivantRetenu(true);
  };
  p.Suivant = [] {
    TEtatExport& e = Etat();
    // Innermost step first: two sessions of three lines come out as (1, 1), (1, 2), (1, 3), (2, 1)
    // and so on, and the table moves once both ranks are used up.
    if (Deployes() && e.RangSousLigne < e.NombreLignesCoursCourant) {
      ++e.RangSousLigne;
      return true;
    }
    if (ParSeance() && e.RangSeance < e.NombreSeances) {
      ++e.RangSeance;
      e.RangSousLigne = 1;
      SeanceSuivante();
      // Counted after SeanceSuivante, as the resources are taken over the line's weeks and another
      // week may have others.
      e.NombreLignesCoursCourant = NombreLignesCours();
      return true;
    }
    ++e.CompteurProgression;
    return CoursSuivantRetenu(false);
  };
  p.Maximum = [] { return NombreCoursExtraits(); };
  return p;
}

// The rows of the teaching-services table in the order the display shows them.
TParcoursExport ParServices() {
  TParcoursExport p;
  const auto aller = [] {
    TEtatExport& e = Etat();
    // RangLigneService counts from 0 and LigneServiceDeRang is asked from 1: of five rows, rank 4
    // asks for row 5 and rank 5 stops before any move.
    return e.RangLigneService < e.LignesServiceAExporter &&
           AllerALigneService(LigneServiceDeRang(e.RangLigneService + 1));
  };
  p.Premier = [aller] {
    TEtatExport& e = Etat();
    e.LignesServiceAExporter = NombreLignesServices();
    e.RangLigneService = 0;
    e.NumeroLigne = 1;
    return aller();
  };
  p.Suivant = [aller] {
    TEtatExport& e = Etat();
    ++e.RangLigneService;
    if (!aller()) return false;
    ++e.NumeroLigne;
    return true;
  };
  p.Maximum = [] { return Etat().LignesServiceAExporter; };
  return p;
}

}  // namespace

void PreparerCoursExport() {
  TEtatExport& e = Etat();
  NouveauCoursExport();
  const TypeCours& c = *TableCours;
  const bool place = c.Etat != kEtatEchec && c.Etat != kEtatAPlacer && c.Etat != kEtatNonPlacable;
  // A placed course counts by the weeks it is placed in, one in the three other states by its
  // whole domain of weeks.
  e.SemainesCours = place ? c.SemainesPlacees : c.DomaineSemaines;
  e.SemainesCours &= SemainesConsiderees;
  if (ParSeance()) {
    // The sessions are counted before SeanceSuivante takes the first week out of SemainesCours.
    e.NombreSeances = TMethodesDomaine::NombreSemaines(e.SemainesCours);
    e.RangSeance = 1;
    SeanceSuivante();
  } else {
    e.SemainesLigne = e.SemainesCours;
  }
  e.NombreLignesCoursCourant = NombreLignesCours();
  e.RangSousLigne = 1;
}

int32_t NombreLignesCours() {
  int32_t n = 1;
  const ColonnesDeploiement& colonnes = Deploiement();
  if (colonnes.Enseignants) n = std::max(n, CompterDuGenre(kGenreEnseignant));
  if (colonnes.Salles) n = std::max(n, CompterDuGenre(kGenreSalle));
  if (colonnes.Classes) {
    const int32_t groupes = CompterDuGenre(kGenreGroupe);
    if (groupes == 0 || colonnes.CapValley) {
      // The three kinds add up because RessourceDeLaLigne numbers them one after another: two
      // classes and one part need three lines. Groupings replace them unless a Cap Valley column,
      // which writes no groupings, is chosen.
      n = std::max(n, CompterDuGenre(kGenreClasse) + CompterDuGenre(kGenreTD) + CompterDuGenre(kGenreOption));
    } else {
      n = std::max(n, groupes);
    }
  }
  return n;
}

TParcoursExport ParcoursExport(int32_t donnee, bool toutesFamilles, bool deployer) {
  switch (donnee) {
    case kDonneeMatieres:
      return ParTable(
          TableMatieres, kIndexMatiereListe, 2, kFamilleMatieres, toutesFamilles,
          [] { return TableMatieres->Visible && TableMatieres->DansExtraction; }, [] { return NombreMatieres(2); });
    case kDonneeEnseignants:
      return ParRelations(kGenreEnseignant, kFamilleEnseignants, toutesFamilles);
    case kDonneeSalles:
      return ParRelations(kGenreSalle, kFamilleSalles, toutesFamilles);
    case kDonneeDiplomes:
      return ParClasses(toutesFamilles);
    case kDonneeRegroupements:
      return ParRegroupements(deployer);
    case kDonneeEleves:
      return ParTable(
          TableEleves, kIndexEleveVisibleMarque, 1, kFamilleEleves, toutesFamilles,
          [] { return TableEleves->Visible && TableEleves->Marque; }, [] { return CompterEleves(2); });
    case kDonneeCours:
      return ParCours();
    case kDonneeServicesProfs:
    case kDonneeServicesClasses:
    case kDonneeServicesSalles:
    case kDonneeServicesMatieres:
      return ParServices();
    // The empty handlers have to be tested before use, since calling an empty std::function
    // throws.
    default:
      return {};
  }
}

}  // namespace velcor::echange
