#pragma once
// The contents of the exchange catalogue: the thirteen data types in the order of every list of
// data types, and their fields in registration order, each with its number (the key of format
// files), identifier, directions, kind, width, default positions, heading and caption keys, and
// the name of its field reader. Headings and captions are looked up once, when the catalogue is
// built; a later change of language leaves them as they were.

#include <cstdint>

namespace velcor::echange {

class TListeDonneesImportExport;

// The data types' numbers.
inline constexpr int32_t kDonneeMatieres = 0;
inline constexpr int32_t kDonneeEnseignants = 1;
inline constexpr int32_t kDonneeRegroupements = 2;
inline constexpr int32_t kDonneeDiplomes = 3;
inline constexpr int32_t kDonneeSalles = 4;
inline constexpr int32_t kDonneeCours = 5;
inline constexpr int32_t kDonneeLiensParties = 6;
inline constexpr int32_t kDonneeModules = 7;
inline constexpr int32_t kDonneeServicesProfs = 8;
inline constexpr int32_t kDonneeServicesClasses = 9;
inline constexpr int32_t kDonneeServicesSalles = 10;
inline constexpr int32_t kDonneeServicesMatieres = 11;
inline constexpr int32_t kDonneeEleves = 12;

// The family groups of the teacher services: fields 101 to 120, family n = number - 100.
inline constexpr int32_t kPremierGroupeFamille = 101;
inline constexpr int32_t kNombreGroupesFamille = 20;

// Registers the data types and their fields into the list.
void DefinirDonneesImportExport(TListeDonneesImportExport& liste);

}  // namespace velcor::echange
