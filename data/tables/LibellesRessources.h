#pragma once
// The two long-label tables of resources: class labels (".LCL", for classes, parts and options)
// and room labels (".LSL", for rooms). A resource has at most one label; assigning another
// replaces it. Both tables share one record layout and one set of routines, each table with its
// own command family, slot and right.
//
// Stored label (database stream, orders, table files), 80 bytes, no id:
//   offset 0   4 bytes  id of the resource
//   offset 4  73 bytes  label: length byte and 72 characters
//   offset 77  3 bytes  padding (0)
// A label whose resource does not resolve is not loaded. The assignment command carries another
// layout, 80 bytes: label (73) at 0, 3 bytes of padding, resource id at 76.
//
// In memory: id, resource (record number of the resources table), label. Index 1: the resource,
// unique; index 2: the id.

#include <cstdint>
#include <functional>
#include <string>

#include "data/base/Emplacements.h"
#include "foundation/Crochet.h"

inline constexpr uint32_t CM_CREER_LIBELLES_CLASSE_PAR_DEFAUT = 0x80170000;
inline constexpr uint32_t CM_AFFECTER_LIBELLE_CLASSE = 0x80170100;
inline constexpr uint32_t CM_SUPPRIMER_LIBELLE_CLASSE = 0x80170300;
inline constexpr uint32_t CM_CREER_LIBELLES_SALLE_PAR_DEFAUT = 0x802C0000;
inline constexpr uint32_t CM_AFFECTER_LIBELLE_SALLE = 0x802C0100;
inline constexpr uint32_t CM_SUPPRIMER_LIBELLE_SALLE = 0x802C0300;

inline constexpr int32_t kLongueurLibelleRessource = 72;
inline constexpr int32_t kTailleLibelleStocke = 80;
inline constexpr int32_t kEmplacementLibellesClasses = 24;
inline constexpr int32_t kEmplacementLibellesSalles = 37;
inline constexpr int32_t kIndexRessourceLibelle = 1;
inline constexpr int32_t kIndexIdentLibelle = 2;

struct TypeLibelleRessource {
  int32_t Ident = 0;
  uint32_t Ressource = 0;
  uint8_t Libelle[kLongueurLibelleRessource + 1] = {};
};

extern TypeLibelleRessource* TableLibellesClasses;
extern TypeLibelleRessource* TableLibellesSalles;

// What the resource table and the connected user's rights tell, installed by their units: the kind
// of the current resource (0 teacher ... 5 room) and whether it is the empty resource of its kind;
// the rights "DroitModifierTD", "DroitModifierDiplomes", "DroitModifierSalles". Not installed: no
// kind known and no right held, so every label change is refused; not empty.
struct ServicesLibellesRessources {
  TCrochet<int32_t()> GenreRessourceCourante{"ServicesLibelles.GenreRessourceCourante", "data/tables/Ressources", int32_t{-1}};
  TCrochet<bool()> RessourceCouranteVide{"ServicesLibelles.RessourceCouranteVide", "data/tables/Ressources", false};
  TCrochet<bool()> DroitModifierTD{"ServicesLibelles.DroitModifierTD", "shell/BrancherUtilisateurs", false};
  TCrochet<bool()> DroitModifierDiplomes{"ServicesLibelles.DroitModifierDiplomes", "shell/BrancherUtilisateurs", false};
  TCrochet<bool()> DroitModifierSalles{"ServicesLibelles.DroitModifierSalles", "shell/BrancherUtilisateurs", false};
};
extern ServicesLibellesRessources ServicesLibelles;

void CreerTableLibellesClasses();
void LibererTableLibellesClasses();
void SauverPositionLibellesClasses();
bool RestaurerPositionLibellesClasses();
bool PositionnerLibelleClasse(int32_t ident);
void InscrireTableLibellesClasses();
int32_t NumeroTableLibellesClasses();

void CreerTableLibellesSalles();
void LibererTableLibellesSalles();
void SauverPositionLibellesSalles();
bool RestaurerPositionLibellesSalles();
bool PositionnerLibelleSalle(int32_t ident);
void InscrireTableLibellesSalles();
int32_t NumeroTableLibellesSalles();

// Converters (shared by both tables).
bool LibelleStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool LibelleMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);

// Setters. The defaults are only sent.
bool CreerLibellesClassesParDefaut();
bool AffecterLibelleClasse(uint32_t ressource, const std::string& libelle);
bool SupprimerLibelleClasse(uint32_t ressource);
bool CreerLibellesSallesParDefaut();
bool AffecterLibelleSalle(uint32_t ressource, const std::string& libelle);
bool SupprimerLibelleSalle(uint32_t ressource);
// For a current resource of kind 2, 3 or 4 (rooms: 5) that is not empty and has no label, the
// empty label.
bool CreerLibelleClasseVide();
bool CreerLibelleSalleVide();

// Readers: empty when the resource or its label is missing.
std::string LibelleLongClasseCourante();
std::string LibelleLongSalleCourante();
std::string LibelleLongClasseDe(uint32_t ressource);
std::string LibelleLongSalleDe(uint32_t ressource);

void InitialiserModuleLibellesRessources();
void FinaliserModuleLibellesRessources();
