#pragma once
// The program's version record and its texts. The record travels on the wire as 272 bytes
// (the network's EncoderVersion writes it: a length byte and up to 255 characters of product
// name in 256 bytes, then major, minor, release and build as little-endian int32):
//   07 'T' 'E' 'S' 'S' 'A' 'L' 'Y' 00 … 00 | 05 00 00 00 | 00 00 00 00 | 06 00 00 00 | 01 00 00 00
// FormaterVersion turns a record into the texts of the titles, the about box and the log.

#include <cstdint>
#include <string>

#include "foundation/Version.h"

namespace velcor::shell {

// Product kinds of a version text (0 stands for the client).
inline constexpr int GenreProduitDefaut = 0;
inline constexpr int GenreProduitAucun = 1;
inline constexpr int GenreProduitControleur = 2;
inline constexpr int GenreProduitServeur = 3;
inline constexpr int GenreProduitClient = 4;
inline constexpr int GenreProduitNet = 5;
inline constexpr int GenreProduitServiceWeb = 6;

// This program's record: "TESSALY" 5.0.6.1.
void RemplirVersionProduit(TypeVersion& version);
TypeVersion VersionProduit();
// The record as it travels (272 bytes).
std::string VersionProduitEnOctets();

// Name (when asked), the kind word between blanks (or one blank), then the version parts down
// to `profondeur` (0 to 4). Major 4 and 5 are written as the years 2006 and 2007, followed by
// " - " and the minor; an older major is followed by "." and the minor, even at depth 1.
void FormaterVersion(const TypeVersion& version, int profondeur, bool avecMot, bool avecNom, int genre,
                     std::string& texte);

}  // namespace velcor::shell
