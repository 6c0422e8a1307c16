#pragma once
// The public holidays of the base: ranges of whole days, from the start to the end, both included.
// Ranges never overlap and two ranges that touch are merged into one.
//
// Stored holiday (database stream, orders, table file ".JRF"), 16 bytes, no id:
//   offset 0  8 bytes  start (date: little-endian double, days from 30 December 1899)
//   offset 8  8 bytes  end
// Example: 1 to 5 May 2026 (46143 to 46147) is 00 00 00 00 E0 87 E6 40 | 00 00 00 00 60 88 E6 40.
// Bases below 2.0.14 store 8 bytes, one date, read as a one-day holiday.
//
// Index 1: the id (duplicates); 2: the start (unique); 3: the end (duplicates).
//
// Commands (entity 0x09; parameter 0 unless said): add one day (payload the 8-byte date), add a range
// (16 bytes: from, to), delete the current holiday (parameter its id, no payload), delete one day
// (8 bytes), delete a range (16 bytes), delete what lies outside the year (16 bytes: first, last date).

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

inline constexpr uint32_t CM_AJOUTER_UN_JOUR_FERIE = 0x80090100;
inline constexpr uint32_t CM_AJOUTER_JOURS_FERIES = 0x80090101;
inline constexpr uint32_t CM_SUPPRIMER_JOUR_FERIE = 0x80090300;
inline constexpr uint32_t CM_SUPPRIMER_UN_JOUR_FERIE = 0x80090301;
inline constexpr uint32_t CM_SUPPRIMER_JOURS_FERIES = 0x80090302;
inline constexpr uint32_t CM_SUPPRIMER_JOURS_FERIES_HORS_DATES = 0x80090500;

inline constexpr int32_t kTailleJourFerieStocke = 16;
inline constexpr int32_t kTailleJourFerieStockeAncien = 8;
inline constexpr const char* kExtensionJoursFeries = ".JRF";
inline constexpr int32_t kIndexIdentJourFerie = 1;
inline constexpr int32_t kIndexDebutJourFerie = 2;
inline constexpr int32_t kIndexFinJourFerie = 3;

struct TypeJourFerie {
  int32_t Ident = 0;
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};

extern TypeJourFerie* TableJoursFeries;
extern uint8_t TamponJourFerieStocke[kTailleJourFerieStocke];

// A holiday changes every resource's presence: the resource table's unit installs the marking of all
// its resources as to be brought up to date.
extern TCrochet<void()> MarquerRessourcesAMettreAJourFeries;

void CreerTableJoursFeries();
void LibererTableJoursFeries();
void SauverPositionJoursFeries();
bool RestaurerPositionJoursFeries();
bool PositionnerJourFerie(int32_t ident);
bool JourFerieStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool JourFerieStockeVersMemoireAncien(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool JourFerieMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTableJoursFeries();
int32_t NumeroTableJoursFeries();

// Setters: sent when changes go to the server (answer: the request's result), else applied here. A day
// already a holiday (adding) or not one (removing) answers false and changes nothing.
bool AjouterJourFerie(TDateTime date);
bool AjouterJoursFeries(TDateTime depuis, TDateTime jusqua);
bool SupprimerJourFerie();
bool SupprimerUnJourFerie(TDateTime date);
bool SupprimerJoursFeries(TDateTime depuis, TDateTime jusqua);
bool SupprimerJoursFeriesHorsDates(TDateTime premiereDate, TDateTime derniereDate);
// Joins every two holidays that touch (one pass over the holidays by end date).
void FusionnerJoursFeries();

// Queries (the current holiday is kept).
bool EstJourFerie(TDateTime date);
bool SemaineEntierementFeriee(int32_t semaine);
bool JourFerieDansSemaines(int32_t decalageJour, const TypeDomaineHebdomadaire& semaines);
TypeDomaineHebdomadaire SemainesFerieesDuJour(int32_t jour, const TypeDomaineHebdomadaire& semaines,
                                              TDateTime premiereDate);
int32_t NombreSemainesFerieesDuJour(int32_t jour, const TypeDomaineHebdomadaire& semaines, uint8_t jours,
                                    TDateTime premiereDate);
int32_t NombreJoursOuvresFeriesDansSemaines(const TypeDomaineHebdomadaire& semaines, TDateTime derniereDate,
                                            TDateTime premiereDate);
using RoutineJourFerie = std::function<bool(const TypeJourFerie&)>;
bool ParcourirJoursFeries(const RoutineJourFerie& routine);
int32_t NombreJoursFeries();

void InitialiserModuleJoursFeries();
void FinaliserModuleJoursFeries();
