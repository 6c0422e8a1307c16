#pragma once
// The description of a set of courses: which courses it covers, their subject and resources merged
// into one list of nodes ordered by kind (one node per subject or resource, with the number of
// courses holding it and its weeks), the total duration, the unions and differences of their weeks,
// counters of their states and options, the week summary and the slot sets of their constraints.
// `DescriptionSelection` always describes the current selection of courses; the course creation
// window keeps one of its own and turns it into a course (`CreerCoursDepuisDescription`).
//
// The description only reads the course, link, fraction, subject and resource tables; every
// operation puts back the current record of each table it moves. Node kinds: 0 the subject, then a
// resource's kind plus one (1 teacher, 2 group, 3 class, 4 and 5 the two kinds of class parts,
// 6 room). The list always opens each kind with an empty node (resource 0); the n-th node of kind k
// (n from 1, the empty node first) sits at position n + the node counts of the kinds before k.
//
// While a description holds exactly one course, nodes keep the link they came from (one resource may
// stand on two nodes through two links); when a second course comes in, the nodes' slot sets are
// dropped, neighbouring nodes of one resource merged, and links no longer tell nodes apart.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Crochet.h"
#include "grid/MotsCreneaux.h"
#include "grid/RecapitulatifSemaines.h"

namespace velcor::controls {
class TCustomDomaine;
}
using velcor::controls::TCustomDomaine;

inline constexpr int kNombreGenresNoeud = 7;
inline constexpr uint8_t kGenreNoeudMatiere = 0;
inline constexpr uint8_t kGenreNoeudEnseignant = 1;
inline constexpr uint8_t kGenreNoeudGroupe = 2;
inline constexpr uint8_t kGenreNoeudClasse = 3;
inline constexpr uint8_t kGenreNoeudTD = 4;
inline constexpr uint8_t kGenreNoeudOption = 5;
inline constexpr uint8_t kGenreNoeudSalle = 6;

// Bit values of a whole course's split options (`DifferencesFractions`): the description reaches
// the fractions' links for the node weeks with bit 2; with bit 4 the whole course is described
// without subject or resource nodes.
inline constexpr uint8_t kOptionFractionsLiens = 2;
inline constexpr uint8_t kOptionFractionsDifferentes = 4;

struct TNoeudRessource {
  uint32_t Ressource = 0;  // subject or resource record number; 0 for the empty node of a kind
  uint32_t Relation = 0;   // the course-resource link it came from; 0 once different links merge
  uint32_t Nombre = 0;     // courses (or room units) that hold it
  TypeDomaineHebdomadaire SemainesCours;
  TypeDomaineHebdomadaire SemainesAbsence;
  TypeDomaineHebdomadaire SemainesPresence;
  TCustomDomaine* Domaine = nullptr;  // an editor a screen attached
  uint8_t Calcule = 0;
  TypeEnsembleCreneaux Indisponibilites = nullptr;
  TypeEnsembleCreneaux Voeux = nullptr;
  TypeEnsembleCreneaux Occupation = nullptr;
  TypeEnsembleCreneaux CoursVerrouilles = nullptr;
  TypeEnsembleCreneaux CoursToujoursPlaces = nullptr;
  TypeEnsembleCreneaux CoursAccesLimite = nullptr;
  uint8_t Marque = 0;
  uint8_t AccesLimite = 0;
  uint8_t HorsFiltre = 0;
  TNoeudRessource* Suivant = nullptr;
  uint8_t Genre = 0;
  uint32_t GroupeSalles = 0;  // for a room, the room group holding it
};

struct TDescriptionCours {
  EnsembleCardinaux Cours;  // course record numbers, sorted
  uint32_t Duree = 0;
  uint32_t Effectif = 0;
  uint32_t NombreNoeuds = 0;
  TNoeudRessource* PremierNoeud = nullptr;
  int32_t RangPremierNoeudGenre[kNombreGenresNoeud] = {};
  int32_t NombreNoeudsGenre[kNombreGenresNoeud] = {};
  TypeEnsembleCreneaux IndisponibilitesCoursUnion = nullptr;
  TypeEnsembleCreneaux IndisponibilitesCoursCommunes = nullptr;
  TypeEnsembleCreneaux VoeuxCoursUnion = nullptr;
  TypeEnsembleCreneaux VoeuxCoursCommuns = nullptr;
  TypeEnsembleCreneaux IndisponibilitesCours = nullptr;
  TypeEnsembleCreneaux VoeuxCours = nullptr;
  TypeEnsembleCreneaux IndisponibilitesRessources = nullptr;
  TypeEnsembleCreneaux OccupationRessources = nullptr;
  int32_t DureeMatiereParJour[7] = {};
  int32_t NombreNoeudsPresents = 0;
  TypeDomaineHebdomadaire SemainesFiltre;
  TypeDomaineHebdomadaire SemainesPlaceesDiffer;
  TypeDomaineHebdomadaire SemainesDomaineDiffer;
  TypeDomaineHebdomadaire SemainesPlacees;
  TypeDomaineHebdomadaire SemainesDomaine;
  int32_t NombreSeances = 0;
  int32_t NombreCoursAccesLimite = 0;
  int32_t NombreCoursRessourceAccesLimite = 0;
  int32_t NombreCoursElementaires = 0;
  int32_t NombreCoursEntiers = 0;
  int32_t NombreFractions = 0;
  int32_t NombreCoursMobiles = 0;
  int32_t NombreCoursMobilesNonFractions = 0;
  int32_t NombreCoursMobilesAPlacer = 0;
  int32_t NombreCoursFractionnementSeances = 0;
  int32_t NombreCoursFractionnables = 0;
  int32_t NombreCoursNonFractionnables = 0;
  int32_t NombreCoursVerrouilles = 0;
  int32_t NombreCoursToujoursPlaces = 0;
  int32_t NombreCoursPlaces = 0;
  int32_t NombreCoursNonPlaces = 0;
  int32_t NombreCoursEnEchec = 0;
  int32_t NombreCoursNonPlacables = 0;
  uint8_t Fractionnable = 0;
  uint8_t Mobilite = 0;
  TRecapitulatifSemaines Recapitulatif;
  // The first node of each kind and resource in list order, so that a description of many courses
  // finds the node a link merges into without walking the list.
  std::unordered_map<uint64_t, TNoeudRessource*> PremierNoeudRessource;
};

// ---- Shared state ---------------------------------------------------------------------------------

// The description of the current selection of courses, made when the program starts.
extern TDescriptionCours* DescriptionSelection;
// The rooms standing for several units already computed in one constraint computation.
extern EnsembleCardinaux SallesCalculees;
// While a walk's routine runs on a room node whose room stands for several units.
extern bool SalleMultiple;
// The week-set editor shared by several nodes (never freed with a node).
extern TCustomDomaine* DomaineNoeudsPartage;
// The courses that the last exchange search found exchangeable only by breaking a tolerated
// constraint, and whether such a search is running (the grid raises it around its searches).
extern EnsembleCardinaux CoursToleresGrille;
extern bool RechercheEchangeEnCours;
// 1 while the course creation window edits the description it owns (it has no course then).
extern uint8_t ContexteEditionDescription;
// The grid's label options of classes and their parts (with the partition, with the class).
extern bool LibelleGrilleAvecPartition;
extern bool LibelleGrilleAvecClasse;

// What the course sheet does when the description changes; unset, there is no sheet whose lists
// need refreshing and nothing is done.
struct CrochetsDescriptionCoursType {
  // The sheet's lists allow several selected rows (one course, no whole split course) or not.
  TCrochet<void(bool avecMultiSelection)> MultiSelectionListesFiche{
      "CrochetsDescriptionCours.MultiSelectionListesFiche", "screens/courses/EcrFicheCours", SansEffet};
  // The sheet's lists recount their rows after a restriction of the description.
  TCrochet<void()> RafraichirNombresListesFiche{"CrochetsDescriptionCours.RafraichirNombresListesFiche",
                                                "screens/courses/EcrFicheCours", SansEffet};
};
extern CrochetsDescriptionCoursType CrochetsDescriptionCours;

// ---- Node kinds -----------------------------------------------------------------------------------

uint8_t GenreNoeudDeGenreRessource(uint8_t genre);
uint8_t GenreRessourceDeGenreNoeud(uint8_t genre);

// ---- Allocation and lists -------------------------------------------------------------------------

TDescriptionCours* AllouerDescriptionCours();
void DetruireDescriptionCours(TDescriptionCours*& description);
void InitialiserDescriptionCours(const TypeDomaineHebdomadaire& semaines, TDescriptionCours* description);
void LibererDescriptionCours(TDescriptionCours* description);
void AllouerCreneauxDescription(TDescriptionCours* description);
TNoeudRessource* CreerNoeud(bool avecCreneaux);
void LibererCreneauxNoeud(TNoeudRessource* noeud);
void AllouerCreneauxNoeud(TNoeudRessource* noeud);
void DetruireNoeud(TNoeudRessource*& noeud);
void DetruireNoeuds(TNoeudRessource*& premier);

using RoutineNoeud = std::function<bool(TNoeudRessource*& noeud)>;
TNoeudRessource* ParcourirRessourcesDescription(TNoeudRessource* premier, const RoutineNoeud& routine);
TNoeudRessource* NiemeNoeud(int32_t n, TNoeudRessource* premier);
TNoeudRessource* NiemeNoeudRenseigne(int32_t n, TNoeudRessource* premier);
TNoeudRessource* NoeudRessourceDeGenre(int32_t n, uint8_t genre, const TDescriptionCours* description);
int32_t RangNoeud(const TNoeudRessource* premier, const TNoeudRessource* noeud);
int32_t RangNoeudDansGenre(const TNoeudRessource* premier, const TNoeudRessource* noeud);
bool GenreDePosition(int32_t position, const TDescriptionCours* description, uint8_t& genre);
TNoeudRessource* ChercherNoeudRessource(uint32_t ressource, uint8_t genre, TNoeudRessource* premier);
void PositionsRessourceDescription(uint32_t ressource, TNoeudRessource* premier, EnsembleCardinaux& positions);
int32_t NombreNoeudsSalle(uint32_t salle, TNoeudRessource* premier);
std::string LibelleNoeud(const TNoeudRessource* noeud);

// ---- Courses --------------------------------------------------------------------------------------

void AjouterCoursADescription(uint32_t cours, bool recalculerDomaines, bool recalculerContraintes,
                              TDescriptionCours* description);
void AjouterCoursCourantADescription(bool reinitialiser, const TypeDomaineHebdomadaire& semaines,
                                     bool recalculerDomaines, bool recalculerContraintes,
                                     TDescriptionCours* description);
void RetirerCoursDeDescription(uint32_t cours, bool recalculerDomaines, bool recalculerContraintes,
                               TDescriptionCours* description);
void RecalculerDescriptionCours(TDescriptionCours* description);
void RetirerCoursHorsFiltreDescription(bool parSemainesTravail, TDescriptionCours* description);
void RetirerCoursNonPlacesDescription(bool seulementHorsExtraction, TDescriptionCours* description);
void RestreindreDescriptionAuxRessources(TDescriptionCours* description, int32_t jour, EnsembleCardinaux& ressources);
void RestreindreDescriptionARessource(TDescriptionCours* description, int32_t jour, uint32_t ressource);
// What a creation from a description did: the course made (0 none) and the commands of the later
// steps that were refused (the course then exists without them).
struct TResultatCreationCours {
  uint32_t Cours = 0;
  std::vector<uint32_t> CommandesRefusees;
};
// Creates a course from the description; true when the course was made and every later step was
// accepted.
bool CreerCoursDepuisDescription(TDescriptionCours* description, bool avecTypologieEtPonderations,
                                 TResultatCreationCours* resultat = nullptr);

// ---- Resources ------------------------------------------------------------------------------------

TNoeudRessource* AjouterRessourceADescription(uint32_t ressource, uint32_t relation, uint32_t groupeSalles,
                                              uint8_t genre, const TypeDomaineHebdomadaire& presence,
                                              const TypeDomaineHebdomadaire& semainesCours, uint8_t accesLimite,
                                              bool refuserSiAbsente, TDescriptionCours* description);
void DecompterRessourceDescription(uint32_t ressource, uint32_t quantite, uint8_t genre,
                                   TDescriptionCours* description);
void RetirerNoeudDescription(TNoeudRessource* noeud, TDescriptionCours* description);
void FusionnerNoeudsVoisins(TDescriptionCours* description);

// ---- Room equivalence -----------------------------------------------------------------------------

bool SalleMultipleDe(uint32_t ressource);
bool MemeSalleNoeuds(const TNoeudRessource* a, const TNoeudRessource* b);
TNoeudRessource* NoeudSalleCalcule(TNoeudRessource* noeud, TNoeudRessource* premier);
TypeDomaineHebdomadaire SemainesSalleNoeud(const TNoeudRessource* noeud, TNoeudRessource* premier);

// ---- Helpers the computations share ---------------------------------------------------------------

// The default duration of a course: the grid's slots per hour.
uint32_t DureeCoursParDefaut();
// The working weeks (the period of work).
TypeDomaineHebdomadaire SemainesFiltreTravail();
// Whether one of the resources has a placed course at the place of the current course within the
// weeks (the links' weeks and the course's placed weeks), the current course left out.
bool RessourceOccupeeALaPlace(uint32_t ressource, uint32_t place, uint32_t duree,
                              const TypeDomaineHebdomadaire& semaines, uint32_t coursExclu);

void InitialiserModuleDescriptionCours();
void FinaliserModuleDescriptionCours();
