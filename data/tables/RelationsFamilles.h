#pragma once
// Family memberships: an element (subject, teacher, class or part, student, room, curriculum,
// module) placed in one sub-family of a family; an element belongs to at most one sub-family of a
// given family. The element's table follows the family's element kind: subjects (0), the resource
// table (1, 2, 4), students (3), curricula (5), modules (6).
//
// Stored membership (table file ".RFM", entity 0x13), 12 bytes: 0 int32 id of the element in its
// table, 4 int32 id of the family, 8 int32 id of the sub-family. Example: the student of id 1072 in
// the sub-family of id 40 of the family of id 30: 30 04 00 00 | 1E 00 00 00 | 28 00 00 00.
// A membership whose family or sub-family is missing, or whose element is not found, is not
// loaded; a subject membership of a base older than 2.0.19 is kept with no element.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kEmplacementRelationsFamilles = 20;
inline constexpr int32_t kTailleRelationFamilleStockee = 12;
inline constexpr const char* kExtensionRelationsFamilles = ".RFM";

inline constexpr uint32_t CM_CREER_RELATIONS_FAMILLE_PAR_DEFAUT = 0x80130000;
inline constexpr uint32_t CM_CREER_RELATION_FAMILLE = 0x80130100;
inline constexpr uint32_t CM_CREER_RELATIONFAMILLE_DU_TABLEAU_RESSOURCES = 0x80130101;
inline constexpr uint32_t CM_SUPPRIMER_RELATION_FAMILLE = 0x80130300;
inline constexpr uint32_t CM_SUPPRIMER_RELATIONS_FAMILLE_ELEMENT_DU_GENRE = 0x80130302;
inline constexpr uint32_t CM_SUPPRIMER_RELATIONFAMILLE_TABLEAU = 0x80130303;

inline constexpr int32_t kIndexRelationFamilleElement = 1;  // element, family, sub-family; unique
inline constexpr int32_t kIndexRelationFamilleFamille = 2;  // family, element
inline constexpr int32_t kIndexRelationFamilleSousFamille = 3;  // family, sub-family
inline constexpr int32_t kIndexRelationFamilleIdent = 4;

struct TypeRelationFamille {
  int32_t Ident;
  uint32_t Element;
  uint32_t Famille;
  uint32_t SousFamille;
};

extern TypeRelationFamille* TableRelationsFamilles;
extern uint8_t TamponRelationFamilleStockee[kTailleRelationFamilleStockee];

// The slot of the table holding the elements of a family kind; -1 for an unknown kind.
int32_t EmplacementElementsFamille(uint8_t genre);

// What a change of a subject's membership asks of the courses, installed by their unit: every
// resource of every course of the subject (with its room group) to be recomputed.
extern TCrochet<void(uint32_t matiere)> MarquerRessourcesDeLaMatiere;

void CreerTableRelationsFamilles();
void LibererTableRelationsFamilles();
void SauverPositionRelationsFamilles();
bool RestaurerPositionRelationsFamilles();
void InscrireTableRelationsFamilles();
int32_t NumeroTableRelationsFamilles();
bool RelationFamilleStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RelationFamilleMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
bool AllerARelationFamilleParId(int32_t ident);

// Whether some membership names the family, or the sub-family.
bool FamilleNommeeParUneRelation(uint32_t famille);
bool SousFamilleNommeeParUneRelation(uint32_t sousFamille);
// The sub-family of the element in the family (0 none).
uint32_t SousFamilleDeLElement(uint32_t famille, uint32_t element);
// The sub-family that the current element of the kind's table has in the kind's family of that
// rank (1-based); 0 when the family does not exist, has no name, or holds no membership of the
// element. The families table keeps its record.
uint32_t SousFamilleDeElement(int32_t rangFamille, uint8_t genre);
// A sub-family's name; empty when it does not exist. The sub-families table keeps its record.
std::string NomSousFamille(uint32_t sousFamille);
// NomSousFamille(SousFamilleDeElement(rang, genre)): the heading of the current element in a
// family, empty when it has none.
std::string LibelleSousFamilleElement(int32_t rangFamille, uint8_t genre);

bool CreerRelationsFamilleParDefaut();
bool CreerRelationFamille(uint32_t sousFamille, uint32_t element);
bool AjouterElementsASousFamille(EnsembleCardinaux& elements, uint32_t famille, int32_t rang, uint8_t genre);
bool AjouterElementsASousFamilleCopie(const EnsembleCardinaux& elements, uint32_t famille, int32_t rang, uint8_t genre);
bool SupprimerRelationFamille();
bool SupprimerRelationFamilleDeNumero(uint32_t relation);
bool SupprimerRelationFamilleElement(uint32_t famille, uint32_t element);
bool SupprimerRelationsFamilleDeLElement(uint32_t element, uint8_t genre);
bool SupprimerRelationsFamilleAvecSelection(EnsembleCardinaux& relations);
bool SupprimerRelationsFamilleAvecSelectionCopie(const EnsembleCardinaux& relations);
// The memberships of a family or a sub-family, deleted here (the deletion of the family).
void SupprimerRelationsDeLaFamille(uint32_t famille);
void SupprimerRelationsDeLaSousFamille(uint32_t sousFamille);

// Walkers: routine and data; true stops; cursors restored.
using RoutineRelationFamille = bool (*)(void* donnees);
bool ParcourirRelationsDeLaFamilleCourante(RoutineRelationFamille routine, void* donnees);
bool ParcourirRelationsDeLaSousFamilleCourante(RoutineRelationFamille routine, void* donnees);
bool ParcourirRelationsFamilleDeLElement(uint8_t genre, RoutineRelationFamille routine, void* donnees);
bool AjouterRelationFamilleCouranteAEnsemble(void* ensemble);
bool AjouterRelationsFamilleClasseAEnsemble(void* ensemble);
// The current resource (a new part) joins the sub-families its classes belong to.
void HeriterFamillesDeLaClasse();

void InitialiserModuleRelationsFamilles();
void FinaliserModuleRelationsFamilles();
