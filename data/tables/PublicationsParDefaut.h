#pragma once
// The default tree of the internet publication settings and the operation that builds it (command
// 0x802D0000): every entry of the tree is created when missing and reset when no user changed it
// (a personalised entry is kept as it is), then every entry the tree does not hold is deleted,
// with an entry found at a place of the tree under another kind. Sent to the server while no
// client holds the exclusive use; built here otherwise. The tree is stated once, as tables of
// entries (PublicationsParDefaut.cpp); translated defaults are fetched when the operation runs.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Domaine.h"

// The establishment name given when the base has none.
inline constexpr const char* kNomEtablissementParDefaut = "Mon \xE9tablissement";

bool CreerPublicationsParDefaut();

// The entry created when missing, marked, and reset unless personalised. Answers 0.
int32_t AssurerPublication(uint32_t pere, std::string_view nom, uint32_t indice, std::string_view valeur,
                           uint8_t genre, uint8_t publie);
// A node; answers its node number (0 when it could not be made).
uint32_t AssurerNoeudPublication(uint32_t pere, std::string_view nom, uint32_t indice, uint8_t publie);
int32_t AssurerBooleenPublication(uint32_t pere, std::string_view nom, uint32_t indice, bool valeur, uint8_t publie);
int32_t AssurerTextePublication(uint32_t pere, std::string_view nom, uint32_t indice, std::string_view valeur,
                                uint8_t publie);
int32_t AssurerEntierPublication(uint32_t pere, std::string_view nom, uint32_t indice, int32_t valeur, uint8_t publie);
int32_t AssurerCouleurPublication(uint32_t pere, std::string_view nom, uint32_t indice, int32_t valeur,
                                  uint8_t publie);
int32_t AssurerDomainePublication(uint32_t pere, std::string_view nom, uint32_t indice,
                                  const TypeDomaineHebdomadaire& valeur, uint8_t publie);
int32_t AssurerClePublication(uint32_t pere, std::string_view nom, uint32_t indice, std::string_view cle,
                              uint8_t publie);

// The sweep: the current entry deleted unless marked (answers 0), and every unmarked entry deleted.
int32_t SupprimerPublicationNonMarquee();
void SupprimerPublicationsNonMarquees();
