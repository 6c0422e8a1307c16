#pragma once
// Resource relations: how the resources hang together, and the lines the resource lists show.
// Each record links a first resource to a second one: every resource to itself, a class to each of
// its parts, a group to each of its components, a room group to each of its rooms. On top of the
// table sit the finders and walkers that go from a class to its parts, from a group to its
// components, from a part or a room to what it is attached to, and that number the list lines.
//
// Stored relation (table file ".RLR"), by base version:
//   from 3.1.99 (current), 12 bytes: 0 int32 first resource id  4 int32 second resource id
//                                    8 reserved byte  9..11 zero
//   3.0.0 up to 3.1.98,     8 bytes: 0 first id  4 second id
//   below 3.0.0,           12 bytes: 0 first id  4 second id  8..11 ignored
// Example (current): class id 1120 to its part id 1680, reserved 0:
//   60 04 00 00 | 90 06 00 00 | 00 | 00 00 00
// In memory the resources are record numbers, with each side's kind and name (the keys of the
// indexes by name) as they were when the relation was last written, the name as the handle of a
// shared copy (ChainePartagee gives it); a record whose resource is missing is not loaded.

#include <cstdint>
#include <string>

#include "data/tables/Ressources.h"
#include "foundation/ChainesPartagees.h"

inline constexpr int32_t kEmplacementRelationsRessources = 21;
inline constexpr int32_t kTailleRelationStockee = 12;
inline constexpr const char* kExtensionRelationsRessources = ".RLR";
inline constexpr int32_t kNombreIndexRelations = 10;
// Indexes (segments in order).
inline constexpr int32_t kIndexRelationDescendante = 1;  // first kind, first, second kind, second; unique
inline constexpr int32_t kIndexRelationMontante = 2;     // second kind, second, first kind, first
inline constexpr int32_t kIndexRelationVisibleExtraite = 3;  // visible, extracted, first kind, group key,
                                                             // member key, first name, second kind, second name
inline constexpr int32_t kIndexRelationNoms = 4;         // first kind, first name, second kind, second name
inline constexpr int32_t kIndexRelationIdent = 5;
inline constexpr int32_t kIndexRelationAffichage = 6;    // first kind, group key, member key, names
inline constexpr int32_t kIndexRelationGenres = 7;       // first kind, second kind, visible, extracted
inline constexpr int32_t kIndexRelationMemeGenre = 8;    // first kind, second kind, group key, member key
inline constexpr int32_t kIndexRelationVisible = 9;      // visible, first kind, group key, member key, names
inline constexpr int32_t kIndexRelationVisibleMemeGenre = 10;  // visible, first kind, second kind, keys
inline constexpr int32_t kCleTriMinimum = -2147483647;

struct TypeRelationRessources {
  int32_t Ident;
  int32_t CleMembre;
  int32_t CleGroupe;
  uint8_t Extraite;
  uint8_t Reserve;
  uint8_t Visible;
  uint8_t GenrePremiere;
  uint32_t Premiere;
  uint32_t NomPremiere;  // handles of shared strings (foundation/ChainesPartagees.h)
  uint8_t GenreSeconde;
  uint32_t Seconde;
  uint32_t NomSeconde;
};

extern TypeRelationRessources* TableRelationsRessources;
extern uint8_t TamponRelationStockee[kTailleRelationStockee];

// Table life and registration.
void CreerTableRelationsRessources();
void LibererTableRelationsRessources();
void InscrireTableRelationsRessources();
int32_t NumeroTableRelationsRessources();
void SauverPositionRelationsRessources();
bool RestaurerPositionRelationsRessources();
bool RelationStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RelationMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);

// Setters.
bool CreerRelationsRessourcesParDefaut();
bool CreerRelationRessources(uint32_t premiere, uint32_t seconde);
bool MettreAJourNomRelationsRessource();
bool SupprimerRelationRessources();
bool SupprimerRelationsEntreRessources(uint32_t a, uint32_t b);
bool SupprimerRelationsDeRessource(uint32_t ressource, bool garderClasses);
void SupprimerRelationsDesPartiesDeLaClasse(bool garderClasses);

// Finders (the resource table's cursor is kept unless said otherwise).
bool AllerARelationParId(int32_t ident);
bool ChercherRelationRessources(uint32_t premiere, uint32_t seconde);
bool ChercherRelationPropre(uint32_t ressource);
// Relation (group, component); a negative kind takes the component's own kind.
bool ChercherRelationGroupe(uint32_t composante, int32_t genre, uint32_t groupe);
bool AllerARelationEtRessource(uint32_t relation);  // moves the resource table
bool AllerARelationDeRang(int32_t genre, int32_t mode, int32_t rang);
bool AllerARelationMemeGenreDeRang(int32_t genre, int32_t mode, int32_t rang);
int32_t NombreRelationsDuGenre(int32_t genre);
bool RessourcesLiees(uint32_t a, uint32_t b);
bool RessourcesRattachees(uint32_t a, uint32_t b);
bool RessourceAvecLiensActifs(bool ligneClasse);
bool ClasseExtraiteDeLaRessource(uint32_t ressource, int32_t premierGenre, int32_t genre);
bool EstComposanteDUnGroupe(int32_t genre, uint32_t ressource);
bool EstComposanteDUnGroupeCourante();
uint32_t ClasseDeLaRessource();
uint32_t ClasseDeLaRessourceDe(uint32_t ressource);
uint32_t GroupeDeSallesCourant();
uint32_t GroupeDeSallesDe(uint32_t salle);
uint32_t RessourceDeRattachement();
uint32_t RessourceDeRattachementDe(uint32_t ressource);
bool AllerARessourceDeRattachement();
bool AllerARessourceDeRattachementDe(uint32_t ressource);

// Walkers (the routine's answer true stops; both cursors restored).
bool ParcourirRelationsDeLaRessource(RoutineRessource routine, void* donnees, bool garderClasses);
bool ParcourirRessourcesFilles(bool toutesClasses, RoutineRessource routine, void* donnees);
int32_t NombreRessourcesFilles();
// `partitionExclue`: a partition record number whose parts are left out; 0 leaves out nothing.
bool ParcourirRelationsDuGenre(TypeGenreRessource genre, uint32_t partitionExclue, RoutineRessource routine,
                               void* donnees);
bool ParcourirRessourcesMeres(TypeGenreRessource genre, RoutineRessource routine, void* donnees);
bool ParcourirGroupesDeLaRessource(int32_t genre, uint32_t ressource, RoutineRessource routine, void* donnees);
bool ParcourirGroupesDeLaRessourceCourante(RoutineRessource routine, void* donnees);
bool ParcourirGroupesContenant(int32_t genre, uint32_t ressource, RoutineRessource routine, void* donnees);
bool ParcourirGroupesContenantRessourceCourante(RoutineRessource routine, void* donnees);
bool ParcourirComposantesDuGroupe(uint32_t groupe, RoutineRessource routine, void* donnees);
bool ParcourirComposantesDuGroupeCourant(RoutineRessource routine, void* donnees);
int32_t NombreComposantesDuGroupe(uint32_t groupe);
// The group of lowest record number, `exclu` left aside, whose components are exactly the classes
// and parts of `composition` (record numbers); false, `groupe` 0, when none. Only the groups that
// hold the set's first member are compared. Both cursors are kept.
bool ChercherGroupeDeComposition(const EnsembleCardinaux& composition, uint32_t exclu, uint32_t& groupe);
std::string TexteComposantesDuGroupeCourant(const std::string& separateur);
bool ParcourirLignesDeGroupes(int32_t mode, RoutineRessource routine, void* donnees);
int32_t NombreComposantesDuGenre(int32_t genre, int32_t mode);
void RessourcesDesRelations(const EnsembleCardinaux& relations, EnsembleCardinaux& ressources);

// Walk callbacks (data: an EnsembleCardinaux).
bool AjouterRelationCouranteAEnsemble(void* ensemble);
bool AjouterGroupesDeRessourceCouranteAEnsemble(void* ensemble);

void InitialiserModuleRelationsRessources();
void FinaliserModuleRelationsRessources();
