#pragma once
// A growable set of unsigned 32-bit values (record numbers, ranks, identifiers) handled through plain
// routines. Sets used with the sorted operations hold distinct values in ascending unsigned order;
// the linear and append operations let the same record serve as an unsorted list. The record is owned
// by its holder: EnsembleInitialiser, EnsembleCopier and EnsembleDepuisBloc overwrite it without
// freeing what it held, so they are given a new or released set.
//
// Capacity: small sets grow and shrink in steps of 5 slots (a set of 6 values has capacity 10, back to
// 5 when one is removed). From 100 slots on, growth is by half the capacity and a set shrinks when a
// quarter full, so that large sets and walks stay linear.
//
// Block form of a set: int32 count, then count uint32 values, all little-endian (4 + 4 x count bytes).

#include <cstddef>
#include <cstdint>

struct EnsembleCardinaux {
  int32_t Capacite = 0;            // value slots allocated
  int32_t Nombre = 0;              // values in use
  uint32_t* Valeurs = nullptr;     // Capacite slots, or nil
};

// Capacity at which growth turns from steps of 5 to steps of half the capacity.
inline constexpr int32_t kEnsembleSeuilGeometrique = 100;

// Block form.
inline constexpr std::size_t kEnsembleBlocEntete = 4;
inline constexpr std::size_t kEnsembleBlocValeur = 4;
inline constexpr std::size_t EnsembleTailleBloc(int32_t nombre) {
  return kEnsembleBlocEntete + kEnsembleBlocValeur * static_cast<std::size_t>(nombre);
}

// Positions are 1-based.
void EnsembleInitialiser(EnsembleCardinaux& ensemble);    // capacity 5, count 0
void EnsembleLiberer(EnsembleCardinaux& ensemble);        // no storage, capacity and count 0
void EnsembleVider(EnsembleCardinaux& ensemble);          // Liberer then Initialiser

// Position of an element equal to the value, else of the first element above it (count + 1 if none).
int32_t EnsemblePosition(uint32_t valeur, const EnsembleCardinaux& ensemble);
// True when present; the position is the element's or the insertion position (1 for an empty set).
bool EnsembleChercher(uint32_t valeur, const EnsembleCardinaux& ensemble, int32_t& position);
// True and the first equal element's position, scanning from the start; position untouched if absent.
bool EnsembleChercherLineaire(uint32_t valeur, const EnsembleCardinaux& ensemble, int32_t& position);

bool EnsembleAjouter(uint32_t valeur, EnsembleCardinaux& ensemble);       // false when present
bool EnsembleInsererTrie(uint32_t valeur, EnsembleCardinaux& ensemble);   // before an equal value
bool EnsembleAjouterEnFin(uint32_t valeur, EnsembleCardinaux& ensemble);  // appends
void EnsembleSupprimerA(int32_t position, EnsembleCardinaux& ensemble);
bool EnsembleRetirer(uint32_t valeur, EnsembleCardinaux& ensemble);          // binary search
bool EnsembleRetirerLineaire(uint32_t valeur, EnsembleCardinaux& ensemble);  // linear search

void EnsembleCopier(const EnsembleCardinaux& source, EnsembleCardinaux& destination);
// destination := destination u source (both sorted).
void EnsembleUnion(const EnsembleCardinaux& source, EnsembleCardinaux& destination);
// The same when no value of source is in destination (both sorted; source not within destination's
// storage): the result's size is known without a first pass.
void EnsembleUnionDisjointe(const EnsembleCardinaux& source, EnsembleCardinaux& destination);
// destination := destination \ source.
void EnsembleDifference(const EnsembleCardinaux& source, EnsembleCardinaux& destination);
// Appends all of source at the end of destination (unsorted use).
void EnsembleConcatener(const EnsembleCardinaux& source, EnsembleCardinaux& destination);
// ensemble := ensemble n autre (both sorted); true when something remains.
bool EnsembleIntersection(EnsembleCardinaux& ensemble, const EnsembleCardinaux& autre);
// Removes from both sets every value present in both.
void EnsembleRetirerCommuns(EnsembleCardinaux& a, EnsembleCardinaux& b);

// Calls routine(value, data) for the values in order until one answers non-zero; answers that byte
// (0 when none did) and the position of the last value visited (0 for an empty set).
using RoutineEnsemble = uint8_t (*)(uint32_t valeur, void* donnee);
uint8_t EnsemblePourChaque(const EnsembleCardinaux& ensemble, RoutineEnsemble routine, void* donnee,
                           int32_t& position);

// Comparator of an index whose key field holds a set: -1 when a has fewer values, +1 when more, else
// ComparerMots over the values. Takes the addresses of two set records; the length is ignored.
int32_t EnsembleComparer(const void* a, const void* b, int32_t longueur);

// A new block (freed by the caller with LibererBloc) in the block form, and its size in bytes.
void EnsembleVersBloc(const EnsembleCardinaux& ensemble, int32_t& taille, void*& bloc);
// Initialises the set with the values of a block of `taille` readable bytes, in their order;
// answers the address after the block. A block shorter than its count says, or a negative
// count, is a read error (EReadError) and leaves the set untouched.
const void* EnsembleDepuisBloc(const void* bloc, std::size_t taille, EnsembleCardinaux& ensemble);
