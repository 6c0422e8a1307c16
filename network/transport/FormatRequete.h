#pragma once
// Payload layouts every endpoint builds or reads, stated once (integers little-endian; a
// string[N] field is a length byte and N characters, zero after the text, N + 1 bytes in all).
//
//   request (CM_ENVOYER_REQUETE), 19 + m bytes:
//     00 00 | command (uint32) | sender address (5) | parameter (int32) | m (int32) | m data bytes
//   network order (CM_ENVOYER_OrdreReseau), 52 + m bytes:
//     00 00 | address (5) | class name string[40] | m (int32) | m serialised bytes
//   network order answer (CM_REPONDRE_OrdreReseau), 45 + m bytes:
//     class name string[40] | m (int32) | m serialised bytes
//   disconnection (CM_DECONNEXION), 16 bytes: cause (1) | 7 zero bytes | date (double)
//   server message (CM_ENVOYER_MESSAGE), 288 bytes: the text is a string[255] at offset 24
//
// Example: command 0x80010203 from (id 9, kind 2), parameter 5, data "Z" is
//   00 00 03 02 01 80 09 00 00 00 02 05 00 00 00 01 00 00 00 5A

#include <cstdint>
#include <string>
#include <string_view>

#include "network/transport/FormatTrame.h"

namespace velcor::reseau {

// Message codes known to every endpoint.
inline constexpr uint32_t CM_DEMANDER_HOST = 3;
inline constexpr uint32_t CM_ENVOYER_HOST = 6;
inline constexpr uint32_t CM_ENVOYER_MESSAGE = 0x12;
inline constexpr uint32_t CM_DECONNEXION = 0xA0001;
inline constexpr uint32_t CM_ENVOYER_REQUETE = 0x70001;
inline constexpr uint32_t CM_REPONDRE_REQUETE = 0x70002;
inline constexpr uint32_t CM_ENVOYER_OrdreReseau = 0x70003;
inline constexpr uint32_t CM_REPONDRE_OrdreReseau = 0x70004;

// Request header.
inline constexpr int kTailleEnteteRequete = 19;
inline constexpr int kDecalageCommandeRequete = 2;
inline constexpr int kDecalageAdresseRequete = 6;
inline constexpr int kDecalageParametreRequete = 11;
inline constexpr int kDecalageLongueurRequete = 15;

// Network order header and its answer.
inline constexpr int kLongueurNomOrdre = 40;
inline constexpr int kTailleEnteteOrdre = 52;
inline constexpr int kDecalageAdresseOrdre = 2;
inline constexpr int kDecalageNomOrdre = 7;
inline constexpr int kDecalageLongueurOrdre = 48;
inline constexpr int kTailleEnteteReponseOrdre = 45;
inline constexpr int kDecalageLongueurReponseOrdre = 41;

// Host records.
inline constexpr int kTailleHostClient = 305;
inline constexpr int kTailleHostServeur = 361;
inline constexpr int kTailleMinHostServeur = 33;

// Disconnection.
inline constexpr int kTailleDeconnexion = 16;
inline constexpr int kDecalageDateDeconnexion = 8;

// Server message.
inline constexpr int kTailleMessageServeur = 288;
inline constexpr int kDecalageTexteMessageServeur = 24;

// string[N]: writes at most N characters and zero-fills the field.
void EncoderChaineCourte(std::string_view texte, int largeur, uint8_t* octets);
// Reads a string[N] field; a length byte above N reads N characters.
std::string DecoderChaineCourte(const uint8_t* octets, int largeur);

struct Requete {
  uint32_t Commande = 0;
  AdresseConnexion Adresse;
  int32_t Parametre = 0;
  std::string Donnees;
};
std::string EncoderRequete(uint32_t commande, const AdresseConnexion& adresse, int32_t parametre, const void* donnees,
                           int32_t taille);
// False when the payload is shorter than the header or than the data length it announces.
bool DecoderRequete(std::string_view payload, Requete& requete);

struct OrdreReseau {
  AdresseConnexion Adresse;
  std::string NomClasse;
  std::string Donnees;
};
// A class name longer than 40 characters is cut to 40.
std::string EncoderOrdre(const AdresseConnexion& adresse, std::string_view nomClasse, const void* donnees,
                         int32_t taille);
bool DecoderOrdre(std::string_view payload, OrdreReseau& ordre);
std::string EncoderReponseOrdre(std::string_view nomClasse, const void* donnees, int32_t taille);
bool DecoderReponseOrdre(std::string_view payload, OrdreReseau& ordre);

std::string EncoderDeconnexion(uint8_t cause, double date);

}  // namespace velcor::reseau
