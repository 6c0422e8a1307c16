#pragma once
// Case-insensitive comparison of Windows-1252 texts in the French user locale's order.
// It stands where every sorted index and dictionary of the system compares texts
// without case: letters compare without case, an accented letter sorts next to its
// base letter (e < é < è < ê < ë < f), ligatures count as two letters (œ = oe),
// punctuation and symbols sort before digits, digits before letters, and every
// character counts (punctuation is not ignored). Answers -1, 0 or +1; the order is total
// over texts taken without case.

#include <cstdint>
#include <string>
#include <string_view>

namespace velcor::platform {

int ComparerTexteSansCasse(std::string_view a, std::string_view b);

// Same comparison on texts ending at their first zero byte.
int ComparerTexteSansCasseZ(const char* a, const char* b);

// Appends to `cle` a key of the text whose byte order (the first differing byte, a shorter key
// before a longer one it starts) is ComparerTexteSansCasse's order, equal keys for texts it finds
// equal: each unit's primary weight in two bytes, high first, then two zero bytes (below any
// weight), then each unit's secondary weight in one byte. For ranking many texts at once.
void AjouterCleTexteSansCasse(std::string_view texte, std::string& cle);

// The first 16 units of the text's primary weights, each as its rank among the weights (one byte,
// from 1), first unit in the high byte of `haut`, zero bytes past the text's end. Two texts whose
// prefixes differ (as the pair of words haut, bas) are in ComparerTexteSansCasse's order; texts it
// finds equal have equal prefixes, and equal prefixes tell nothing more: compare the texts.
void PrefixeTexteSansCasse(std::string_view texte, uint64_t& haut, uint64_t& bas);

}  // namespace velcor::platform
