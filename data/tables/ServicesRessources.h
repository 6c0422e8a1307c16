#pragma once
// What the resource units (resources, resource relations, partitions, part links) need of units
// that live in other folders or are not built yet: the base settings, the teacher statuses, the
// connected user and his rights, the hour accounting, the visibility and the courses (the sites
// are read from their table, on this floor). Each is a hook that the owning unit installs when it
// starts; unset, a hook answers the value in its declaration: no right held, neutral base
// settings, no status.
//
// Also: references to records of tables held by other units, by slot, between a record's id
// (stored form) and its record number (memory). A table still held by the pass-through unit keeps
// its id first in its records, which is what the default reader uses; a unit whose records do not
// start with their id installs its own reader in `IdentDeNumeroTable`.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/base/Emplacements.h"
#include "foundation/Crochet.h"

// Rights of the connected user that the resource setters check.
enum class DroitRessource : uint8_t {
  CreerEnseignants,
  CreerDiplomes,
  CreerTD,
  CreerSalles,
  ModifierEnseignants,
  ModifierDiplomes,
  ModifierTD,
  ModifierSalles,
  SupprimerEnseignants,
  SupprimerDiplomes,
  SupprimerTD,
  SupprimerSalles,
};

// What a teacher status holds that the service arithmetic uses (hundredths of an hour).
struct StatutEnseignant {
  int32_t Quotite = 0;
  int32_t T1 = 0;
  int32_t T3 = 0;
  int32_t T2Forfaitaire = 0;
  int32_t MaxT1Hebdo = 0;
  int32_t MaxT1Cycle = 0;
};

struct ServicesRessourcesType {
  // Connected user: his 3-character code (empty: ""), and whether he holds a right (false).
  TCrochet<std::string()> CodeUtilisateurConnecte{"ServicesRessources.CodeUtilisateurConnecte", "shell/BrancherUtilisateurs", std::string()};
  TCrochet<bool(DroitRessource)> Droit{"ServicesRessources.Droit", "shell/BrancherUtilisateurs", false};

  // Base settings: default teacher contribution (0), default months of service (12), default
  // headcounts of a class and of a room (0), headcounts by students (false), headcount management
  // (false), the apprenticeship-centre variant of the hour accounting (false).
  TCrochet<int32_t()> ApportProfesseurParDefaut{"ServicesRessources.ApportProfesseurParDefaut", "data/base/ParametresBase", 0};
  TCrochet<int32_t()> NombreMoisParDefaut{"ServicesRessources.NombreMoisParDefaut", "data/base/ParametresBase", 12};
  TCrochet<int32_t()> EffectifClasseParDefaut{"ServicesRessources.EffectifClasseParDefaut", "screens/resources", 0};
  TCrochet<int32_t()> EffectifSalleParDefaut{"ServicesRessources.EffectifSalleParDefaut", "screens/resources", 0};
  TCrochet<bool()> GestionParEleves{"ServicesRessources.GestionParEleves", "data/base/ParametresBase", false};
  TCrochet<bool()> GestionEffectif{"ServicesRessources.GestionEffectif", "data/base/ParametresBase", false};
  TCrochet<bool()> VarianteCFA{"ServicesRessources.VarianteCFA", "data/base/ParametresBase", false};
  // The base's minimum T3 for overtime, hundredths of an hour (0).
  TCrochet<int32_t()> MinimumT3HeuresSupplementaires{"ServicesRessources.MinimumT3HeuresSupplementaires", "data/base/ParametresBase", 0};

  // Teacher statuses: the default status (0 none), a status's values (false when absent), the status
  // whose T2-to-T1 ratio x 10000 is nearest to a target (0 none).
  TCrochet<uint32_t()> StatutParDefaut{"ServicesRessources.StatutParDefaut", "data/tables/Statuts", 0u};
  TCrochet<bool(uint32_t statut, StatutEnseignant&)> LireStatut{"ServicesRessources.LireStatut", "data/tables/Statuts", false};
  TCrochet<uint32_t(int32_t cible)> StatutDeRatioProche{"ServicesRessources.StatutDeRatioProche", "data/tables/Statuts", 0u};

  // A base check is running (the blank-resource test then also asks for the first of its kind).
  TCrochet<bool()> VerificationBaseEnCours{"ServicesRessources.VerificationBaseEnCours", "courses/VerificationBase", false};
  // Visibility entries of the current resource, made at its creation and removed at its deletion.
  TCrochet<void()> CreerVisibiliteRessourceCourante{"ServicesRessources.CreerVisibiliteRessourceCourante", "data/tables/VisibilitesRessources", SansEffet};
  TCrochet<void()> SupprimerVisibiliteRessourceCourante{"ServicesRessources.SupprimerVisibiliteRessourceCourante", "data/tables/VisibilitesRessources", SansEffet};
  // The visible flag of the current resource relation, computed after a received creation.
  TCrochet<void()> AppliquerVisibiliteRelationCourante{"ServicesRessources.AppliquerVisibiliteRelationCourante", "data/tables/VisibilitesRessources", SansEffet};
  // Hour accounting: recomputes the transient totals of the current resource.
  TCrochet<void()> CalculerTotauxRessourceCourante{"ServicesRessources.CalculerTotauxRessourceCourante", "accounting", SansEffet};
  // Student memberships: number of students that belong to a resource (0).
  TCrochet<int32_t(uint32_t ressource)> NombreElevesDeRessource{"ServicesRessources.NombreElevesDeRessource", "data/tables/RelationsEleves", 0};
};
extern ServicesRessourcesType ServicesRessources;

// Answers of the hooks.
std::string CodeUtilisateurConnecte();
bool DroitUtilisateur(DroitRessource droit);
int32_t ApportProfesseurParDefaut();
int32_t NombreMoisParDefaut();
int32_t EffectifClasseParDefaut();
int32_t EffectifSalleParDefaut();
bool GestionParEleves();
bool GestionEffectif();
bool VarianteCFA();
int32_t MinimumT3HeuresSupplementaires();
// Whether the table of a slot holds that record number.
bool RecordExisteTable(int32_t emplacement, uint32_t numero);
uint32_t StatutParDefaut();
bool LireStatut(uint32_t statut, StatutEnseignant& valeurs);
uint32_t StatutDeRatioProche(int32_t cible);
// Sites, from the base's sites table: the site record of a stored site number for a kind of element
// (the default site when the number is unknown, none for groups), the stored number of a site
// record (0 for none), the default site (0 none).
uint32_t SiteDuNumero(int32_t numero, int32_t genre);
int32_t NumeroSite(uint32_t site);
uint32_t SiteParDefautOuAucun(int32_t genre);
bool VerificationBaseEnCours();
int32_t NombreElevesDeRessource(uint32_t ressource);

// The system's MulDiv: a x b / c computed on 64 bits, rounded half away from zero; -1 when c is 0
// or the result does not fit 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);
// T2 of a T1 value under a status: T1 x r rounded to the nearest integer, halves to even, r = (quota -
// T1 - T3 - flat T2) / T1 of the status, r = 0 when the status's T1 is 0 or less.
int32_t T2DuStatut(const StatutEnseignant& statut, int32_t t1);

// References to records of other tables, by slot. Record number of the record of that id (0 when
// the table or the id is absent; the table's cursor is kept) and the id of a record number (0 for
// 0 or an absent record).
uint32_t NumeroDeIdentTable(int32_t emplacement, int32_t ident);
int32_t IdentDeNumeroTable(int32_t emplacement, uint32_t numero);
extern std::array<std::function<int32_t(uint32_t numero)>, kNombreEmplacements> LecteursIdentTables;
