#pragma once
// The calendars: each divides the 52 weeks of the year into at most five named periods. Every class and
// class part names the calendar that applies to it; the calendar whose name is empty is the default
// one, which is never renamed nor deleted.
//
// Stored calendar (database stream, orders, table file ".CAL"), 111 bytes, no id:
//   offset 0   11 bytes  name: length byte, up to 10 characters
//   offset 11  35 bytes  periods 1 to 5, a 7-byte week set each (period k at 11 + 7 × (k − 1))
//   offset 46  65 bytes  period names 1 to 5, 13 bytes each: length byte, up to 12 characters
// Example: the default calendar is 00 and 10 zeros, then FE FF FF FF FF FF 1F (weeks 1-52),
// FE 3F 00 00 00 00 00 (1-13), 00 C0 FF 07 00 00 00 (14-26), 00 00 00 F8 FF 00 00 (27-39),
// 00 00 00 00 00 FF 1F (40-52), then 65 zeros.
//
// Index 1: the name, unique without regard to case (the empty name first); index 2: the id (duplicates).
//
// Commands (entity 0x08): defaults (no parameter, no payload); create (parameter: the model's id or 0;
// payload: the 11-byte name; reply: the new id); modify (parameter: the id; payload: the 111-byte
// record); rename (parameter: the id; payload: the 11-byte name); delete (parameter: the id).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_CALENDRIERS_PAR_DEFAUT = 0x80080000;
inline constexpr uint32_t CM_CREER_CALENDRIER = 0x80080100;
inline constexpr uint32_t CM_MODIFIER_CALENDRIER = 0x80080200;
inline constexpr uint32_t CM_MODIFIER_LIBELLE_CALENDRIER = 0x80080201;
inline constexpr uint32_t CM_SUPPRIMER_CALENDRIER = 0x80080300;

inline constexpr int32_t kLongueurNomCalendrier = 10;
inline constexpr int32_t kLongueurNomPeriode = 12;
inline constexpr int32_t kNombrePeriodesCalendrier = 5;
inline constexpr int32_t kTailleCalendrierStocke = 111;
inline constexpr const char* kExtensionCalendriers = ".CAL";
inline constexpr int32_t kIndexNomCalendrier = 1;
inline constexpr int32_t kIndexIdentCalendrier = 2;

struct TypeCalendrier {
  int32_t Ident = 0;
  uint8_t Nom[kLongueurNomCalendrier + 1] = {};
  TypeDomaineHebdomadaire Periodes[kNombrePeriodesCalendrier] = {};
  uint8_t NomsPeriodes[kNombrePeriodesCalendrier][kLongueurNomPeriode + 1] = {};
};

extern TypeCalendrier* TableCalendriers;
extern uint8_t TamponCalendrierStocke[kTailleCalendrierStocke];

// The calendar last applied in a week-set editor (record number, 0 for none); part of the user's
// configuration.
extern uint32_t CalendrierChoisi;

// What the resource table tells of its classes and class parts, installed by its unit: whether one
// names a calendar; the repointing of all those naming a calendar to another through the resource
// command "CM_MODIFIER_CALENDRIER_RESSOURCE"; the calendar of a resource (false when the resource is
// not a class or a class part).
struct LienRessourcesCalendriers {
  TCrochet<bool(uint32_t calendrier)> CalendrierUtilise{"RessourcesCalendriers.CalendrierUtilise", "data/tables/Ressources", true};
  TCrochet<void(uint32_t ancien, uint32_t nouveau)> RepointerCalendrier{"RessourcesCalendriers.RepointerCalendrier", "data/tables/Ressources", SansEffet};
  TCrochet<bool(uint32_t ressource, uint32_t& calendrier)> CalendrierDeRessource{"RessourcesCalendriers.CalendrierDeRessource", "data/tables/Ressources", false};
};
extern LienRessourcesCalendriers RessourcesCalendriers;
// The main window's calendar combo brought up to date after a change of the table.
extern TCrochet<void()> ActualiserCalendriers;
// The user's choice of calendar week numbers for week labels.
extern TCrochet<bool()> SemainesCalendairesUtilisateur;

void CreerTableCalendriers();
void DetruireTableCalendriers();
void SauverPositionCalendriers();
bool RestaurerPositionCalendriers();
void ViderCalendrierCourant();
bool EstCalendrierParDefaut();
// Seeks the id; the previous current record stays current when it is not found.
bool PositionnerCalendrier(int32_t ident);
bool ChercherCalendrierParNom(const std::string& nom);
bool DomaineDePeriodeNommee(const std::string& periode, const std::string& calendrier,
                            TypeDomaineHebdomadaire& domaine);
// The weeks of the period of that name of the calendar of that name, both names trimmed and compared
// without regard to case; false (and no week) when either is missing. The current record is kept.
bool PeriodeDeCalendrierParNoms(const std::string& periode, const std::string& calendrier,
                                TypeDomaineHebdomadaire& semaines);
bool CalendrierUtilise(uint32_t numero);
using RoutineCalendrier = std::function<bool(uint32_t numero)>;
bool ParcourirCalendriers(const RoutineCalendrier& routine);
int32_t NombreCalendriers();
int32_t NombrePeriodesCalendrier(bool toutes);
int32_t NombrePeriodesDuCalendrier(uint32_t numero, bool toutes);

bool CalendrierStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool CalendrierMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
void EnregistrerTableCalendriers();
int32_t NumeroTableCalendriers();

// Setters.
bool CreerCalendriersParDefaut();
bool CreerCalendrier(const std::string& nom, uint32_t modele);
bool ModifierCalendrier(const TypeCalendrier& calendrier);
bool RenommerCalendrier(const std::string& nom);
void SupprimerCalendrierCourant();
bool SupprimerCalendrier(uint32_t numero);
void SupprimerCalendriers(const EnsembleCardinaux& numeros);
// The calendar screen's deletion of a selection, with its confirmation or refusal message.
bool SupprimerCalendriersSelectionnes(const EnsembleCardinaux& numeros);

// Texts.
std::string NomCalendrierCourant();
std::string NomCalendrier(uint32_t numero);
std::string NomPeriodeCalendrier(int32_t periode);
std::string TexteSemaine(int32_t semaine);
std::string TexteDatesSemaine(int32_t semaine, std::string_view format);
std::string DateFinSemaine(int32_t semaine);
std::string DateFinDomaine(const TypeDomaineHebdomadaire& domaine);
void ListerPeriodesCalendrierRessource(uint32_t ressource, std::vector<std::string>& lignes);
bool PeriodeCalendrierDuDomaine(const TypeDomaineHebdomadaire& domaine, uint32_t ressource, int32_t& periode);

void InitialiserModuleCalendriers();
void FinaliserModuleCalendriers();
