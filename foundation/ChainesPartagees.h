#pragma once
// Short strings (a length byte then up to 255 Windows-1252 characters) kept once for the program's
// life and named by a 32-bit handle, for records that would otherwise each hold a copy of a string
// many of them share (a resource's name in every relation of that resource). A handle's string
// never changes and never moves, so an index may sort on handles through ComparerChainePartagee as
// it would on the copies; equal strings share one handle, and handle 0 is the empty string (a
// zeroed record holds it). Used from the thread that uses the record tables.

#include <cstdint>

// The handle of a string equal to `chaine` (its length byte and that many characters), kept anew
// when none is.
uint32_t PartagerChaineCourte(const uint8_t* chaine);
// The string of a handle (the empty string for 0 and for a handle never given).
const uint8_t* ChainePartagee(uint32_t poignee);
// Key-segment comparator of a field holding a handle: the strings compared as ComparerChaineCourte
// compares them (without case, in the user locale's order); the length is ignored.
int32_t ComparerChainePartagee(const void* a, const void* b, int32_t longueur);
