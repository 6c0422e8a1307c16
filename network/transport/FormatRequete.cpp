/*
 * Builds and parses the payloads of requests, network orders, their answers and disconnections.
 * Encoders allocate a zero-filled string of the final size and write fields at fixed offsets, so
 * reserved bytes need no code of their own. Decoders first pass through one shared length check
 * that also extracts the data; the header fields are read only once it has succeeded, which is why
 * they carry no bounds tests. A refused payload leaves the caller's record as it was.
 */
#include "network/transport/FormatRequete.h"

#include <algorithm>
#include <cstring>

#include "foundation/FormatBinaire.h"

namespace velcor::reseau {

using format_binaire::DecoderLE;
using format_binaire::EncoderLE;
using format_binaire::Octets;

namespace {


// The m bytes announced at `decalageLongueur`, after a header of `entete` bytes; false when the
// payload does not hold them.
bool LireCorps(std::string_view payload, int entete, int decalageLongueur, std::string& donnees) {
  // The header must be complete before the length inside it can be read.
  if (payload.size() < static_cast<size_t>(entete)) return false;
  const int32_t m = DecoderLE<int32_t>(Octets(payload) + decalageLongueur);
  // The sign is tested before the cast, which would turn a negative m into a huge size.
  // Subtracting the header avoids an overflowing sum. With a 19-byte header, a 20-byte payload
  // admits m = 0 or 1; bytes beyond m are ignored.
  if (m < 0 || payload.size() - entete < static_cast<size_t>(m)) return false;
  donnees.assign(payload.substr(entete, static_cast<size_t>(m)));
  return true;
}

}  // namespace

// Writes largeur + 1 bytes, which the caller must provide; largeur must not exceed 255, since the
// length is one byte. "AB" in a width of 4 gives 02 41 42 00 00.
void EncoderChaineCourte(std::string_view texte, int largeur, uint8_t* octets) {
  const size_t n = std::min<size_t>(texte.size(), static_cast<size_t>(largeur));
  std::memset(octets, 0, static_cast<size_t>(largeur) + 1);
  octets[0] = static_cast<uint8_t>(n);
  std::memcpy(octets + 1, texte.data(), n);
}

// The length byte alone decides where the text ends, so zero characters inside it are kept.
std::string DecoderChaineCourte(const uint8_t* octets, int largeur) {
  const size_t n = std::min<size_t>(octets[0], static_cast<size_t>(largeur));
  return std::string(reinterpret_cast<const char*>(octets + 1), n);
}

std::string EncoderRequete(uint32_t commande, const AdresseConnexion& adresse, int32_t parametre, const void* donnees,
                           int32_t taille) {
  // Null data or a negative size becomes an empty body, so the length field always agrees with the
  // bytes that follow.
  if (taille < 0 || donnees == nullptr) taille = 0;
  std::string p(kTailleEnteteRequete + static_cast<size_t>(taille), '\0');
  uint8_t* o = Octets(p);
  EncoderLE<uint32_t>(commande, o + kDecalageCommandeRequete);
  EncoderAdresse(adresse, o + kDecalageAdresseRequete);
  EncoderLE<int32_t>(parametre, o + kDecalageParametreRequete);
  EncoderLE<int32_t>(taille, o + kDecalageLongueurRequete);
  if (taille > 0) std::memcpy(o + kTailleEnteteRequete, donnees, static_cast<size_t>(taille));
  return p;
}

// The two leading bytes are not examined.
bool DecoderRequete(std::string_view payload, Requete& requete) {
  if (!LireCorps(payload, kTailleEnteteRequete, kDecalageLongueurRequete, requete.Donnees)) return false;
  const uint8_t* o = Octets(payload);
  requete.Commande = DecoderLE<uint32_t>(o + kDecalageCommandeRequete);
  requete.Adresse = DecoderAdresse(o + kDecalageAdresseRequete);
  requete.Parametre = DecoderLE<int32_t>(o + kDecalageParametreRequete);
  return true;
}

std::string EncoderOrdre(const AdresseConnexion& adresse, std::string_view nomClasse, const void* donnees,
                         int32_t taille) {
  if (taille < 0 || donnees == nullptr) taille = 0;
  std::string p(kTailleEnteteOrdre + static_cast<size_t>(taille), '\0');
  uint8_t* o = Octets(p);
  EncoderAdresse(adresse, o + kDecalageAdresseOrdre);
  // The name field takes 41 bytes from offset 7, ending just before the length at 48.
  EncoderChaineCourte(nomClasse, kLongueurNomOrdre, o + kDecalageNomOrdre);
  EncoderLE<int32_t>(taille, o + kDecalageLongueurOrdre);
  if (taille > 0) std::memcpy(o + kTailleEnteteOrdre, donnees, static_cast<size_t>(taille));
  return p;
}

bool DecoderOrdre(std::string_view payload, OrdreReseau& ordre) {
  if (!LireCorps(payload, kTailleEnteteOrdre, kDecalageLongueurOrdre, ordre.Donnees)) return false;
  ordre.Adresse = DecoderAdresse(Octets(payload) + kDecalageAdresseOrdre);
  ordre.NomClasse = DecoderChaineCourte(Octets(payload) + kDecalageNomOrdre, kLongueurNomOrdre);
  return true;
}

std::string EncoderReponseOrdre(std::string_view nomClasse, const void* donnees, int32_t taille) {
  if (taille < 0 || donnees == nullptr) taille = 0;
  std::string p(kTailleEnteteReponseOrdre + static_cast<size_t>(taille), '\0');
  uint8_t* o = Octets(p);
  EncoderChaineCourte(nomClasse, kLongueurNomOrdre, o);
  EncoderLE<int32_t>(taille, o + kDecalageLongueurReponseOrdre);
  if (taille > 0) std::memcpy(o + kTailleEnteteReponseOrdre, donnees, static_cast<size_t>(taille));
  return p;
}

bool DecoderReponseOrdre(std::string_view payload, OrdreReseau& ordre) {
  if (!LireCorps(payload, kTailleEnteteReponseOrdre, kDecalageLongueurReponseOrdre, ordre.Donnees)) return false;
  // This layout carries no address; resetting it keeps a reused record from showing that of an
  // earlier order.
  ordre.Adresse = {};
  ordre.NomClasse = DecoderChaineCourte(Octets(payload), kLongueurNomOrdre);
  return true;
}

// Bytes 1 to 7 stay zero from the fill, and the date occupies 8 to 15.
std::string EncoderDeconnexion(uint8_t cause, double date) {
  std::string p(kTailleDeconnexion, '\0');
  p[0] = static_cast<char>(cause);
  format_binaire::EncoderDouble(date, Octets(p) + kDecalageDateDeconnexion);
  return p;
}

}  // namespace velcor::reseau
