#pragma once
// Comparison routines used as key-segment comparators of record-table indexes (and called directly
// in a few places). Each takes the address of one field in record A, the address of the same field in
// record B and a length, and answers -1, 0 or +1 for A before, equal to or after B. Fields may sit at
// any byte address inside a record, so values are read without alignment assumptions.

#include <cstdint>

// Shape of every key-segment comparator.
using ComparateurCle = int32_t (*)(const void* a, const void* b, int32_t longueur);

// Unsigned bytes in address order; 0 for length 0.
int32_t ComparerMemoire(const void* a, const void* b, int32_t longueur);
// Same with the signs swapped (descending order).
int32_t ComparerMemoireInverse(const void* a, const void* b, int32_t longueur);
// Short strings (a length byte then up to 255 Windows-1252 characters), without case, in the user
// locale's order; the length is ignored.
int32_t ComparerChaineCourte(const void* a, const void* b, int32_t longueur);
// One unsigned byte, ascending and descending.
int32_t ComparerOctet(const void* a, const void* b, int32_t longueur);
int32_t ComparerOctetInverse(const void* a, const void* b, int32_t longueur);
// Unsigned 32-bit values, ascending and descending.
int32_t ComparerCardinal(const void* a, const void* b, int32_t longueur);
int32_t ComparerCardinalInverse(const void* a, const void* b, int32_t longueur);
// Signed 32-bit values (two routines with the same answer).
int32_t ComparerEntier(const void* a, const void* b, int32_t longueur);
int32_t ComparerEntierLong(const void* a, const void* b, int32_t longueur);
// Arrays of unsigned 32-bit words, length in bytes; the first unequal pair decides.
int32_t ComparerMots(const void* a, const void* b, int32_t longueur);
// Arrays of 64-bit floats, length in bytes; two values are equal when they differ by at most
// max(min(|a|, |b|) x 1e-12, 1e-12).
int32_t ComparerTableauReels(const void* a, const void* b, int32_t longueur);
int32_t ComparerReel(const void* a, const void* b, int32_t longueur);
// Week sets stored in 7 bytes (week n is bit n mod 8 of byte n div 8, weeks 1 to 52); the length is
// ignored. 0 when the sets are equal, else decided by the first week that lies in exactly one set:
// -1 when it is in A, +1 when it is in B.
int32_t ComparerDomaines(const void* a, const void* b, int32_t longueur);
