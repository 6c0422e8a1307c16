/*
 * Turns the orders a client sends about the internet publication settings into calls on the
 * server's base, and blanks the planning passwords in data going out. A handler checks the
 * payload's exact size before reading it, then makes the target entry current, because the setters
 * act on the current record. A payload that fails a check is answered as malformed and reaches no
 * setter. The two blanking functions work on copies and share one masking routine.
 */
#include "tools/CommandesServeurPublication.h"

#include <cstring>

#include "data/base/Emplacements.h"
#include "data/base/FluxBase.h"
#include "data/base/NetXi.h"
#include "data/tables/PublicationSurInternet.h"
#include "data/tables/PublicationsParDefaut.h"

namespace serveur_local {

namespace {

bool GenreConnuPublication(uint8_t genre) {
  switch (genre) {
    case GVP_Noeud: case GVP_Entier: case GVP_Booleen: case GVP_Texte: case GVP_Couleur: case GVP_Domaine: case GVP_Cle:
      return true;
    default:
      return false;
  }
}

Application CreerPublicationServie(TBaseServie&, int32_t, const std::string& d) {
  std::string nom, valeur;
  // The size test comes first, so the fixed offsets after it stay inside the payload. The value at
  // 40 takes 256 bytes and its repeat another 256, which puts the kind at 40 + 512 = 552.
  if (d.size() != kTaillePayloadCreationPublication || TablePublication == nullptr ||
      !LireChaine(d, 4, kLongueurNomPublication, nom) || nom.empty() ||
      !LireChaine(d, 40, kLongueurValeurPublication, valeur) || !GenreConnuPublication(static_cast<uint8_t>(d[552])))
    return Malforme();
  uint32_t pere = 0, indice = 0;
  std::memcpy(&pere, d.data(), 4);
  std::memcpy(&indice, d.data() + 36, 4);
  return Selon(CreerPublication(pere, nom, indice, valeur, static_cast<uint8_t>(d[552]), d[553] != 0 ? 1 : 0,
                                d[554] != 0 ? 1 : 0),
               kEmplacementPublication);
}

Application ValeurPublicationServie(TBaseServie& base, int32_t ident, const std::string& d) {
  std::string valeur;
  if (d.size() != kTaillePayloadValeurPublication || TablePublication == nullptr ||
      !LireChaine(d, 0, kLongueurValeurPublication, valeur) || !RendreCourant(base, kEmplacementPublication, ident))
    return Malforme();
  // Read only once the entry is current, since the default belongs to that entry. It is stored as
  // a length byte followed by the text.
  const uint8_t* defaut = TablePublication->ValeurParDefaut;
  const bool parDefaut = valeur == std::string(reinterpret_cast<const char*>(defaut + 1), defaut[0]);
  return Selon(ModifierValeurPublication(valeur, parDefaut ? 0 : 1));
}

Application PubliePublicationServie(TBaseServie& base, int32_t ident, const std::string& d) {
  if (d.size() != 1 || TablePublication == nullptr || !RendreCourant(base, kEmplacementPublication, ident))
    return Malforme();
  return Selon(ModifierPubliePublication(d[0] != 0 ? 1 : 0, 1));
}

Application SupprimerPublicationServie(TBaseServie&, int32_t noeud, const std::string& d) {
  if (!d.empty() || TablePublication == nullptr || !ChercherPublication(static_cast<uint32_t>(noeud), "", 0))
    return Malforme();
  // The deletion takes no argument, so it depends on the search above having found the node. The
  // same search must fail afterwards for the command to count as done.
  SupprimerPublication();
  return Selon(!ChercherPublication(static_cast<uint32_t>(noeud), "", 0));
}

// A stored entry (560 bytes) with its value and default blanked when it is a planning password.
void MasquerMotDePasse(char* entree) {
  // The leading byte is the length, 10, so a longer name that merely starts this way does not
  // match. Offsets are those of the creation payload plus 4: name at 8, value at 44, kind at 556.
  static const char kNom[] = "\x0AMotDePasse";
  if (std::memcmp(entree + 8, kNom, sizeof kNom - 1) != 0 || static_cast<uint8_t>(entree[556]) != GVP_Texte) return;
  // Covers two strings of 256 bytes, the value and its default. Zero length bytes make both read
  // as empty, and the entry keeps its size.
  std::memset(entree + 44, 0, 512);
}

}  // namespace

void AjouterCommandesPublication(TableApplicateurs& table) {
  table[CM_CREER_PUBLICATIONSURINTERNET_PAR_DEFAUT] = [](TBaseServie&, int32_t parametre, const std::string& d) {
    if (!d.empty() || parametre != 0 || TablePublication == nullptr) return Malforme();
    return Selon(CreerPublicationsParDefaut());
  };
  table[CM_CREER_PUBLICATIONSURINTERNET] = CreerPublicationServie;
  table[CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET] = ValeurPublicationServie;
  table[CM_MODIFIER_PUBLIE_PUBLICATIONSURINTERNET] = PubliePublicationServie;
  table[CM_SUPPRIMER_PUBLICATIONSURINTERNET] = SupprimerPublicationServie;
}

std::string FluxSansMotsDePasse(const std::string& flux) {
  std::string sortie = flux;
  size_t position = kTailleBlocNomBase;
  // The general section's block, then the tables' blocks up to the publication settings'.
  for (int32_t bloc = 0; bloc <= kEmplacementPublication + 1; ++bloc) {
    if (position + 4 > sortie.size()) return {};
    int32_t taille = 0;
    std::memcpy(&taille, sortie.data() + position, 4);
    position += 4;
    // The check above guarantees that position does not exceed the size, so the subtraction cannot
    // wrap. With 10 bytes left, a block length of 11 gives an empty result.
    if (taille < 0 || static_cast<size_t>(taille) > sortie.size() - position) return {};
    if (bloc == kEmplacementPublication + 1)
      for (size_t e = 0; e + kTaillePublicationStockee <= static_cast<size_t>(taille); e += kTaillePublicationStockee)
        MasquerMotDePasse(sortie.data() + position + e);
    position += static_cast<size_t>(taille);
  }
  return sortie;
}

std::string OrdreSansMotDePasse(const std::string& ordre) {
  // Too short to hold a whole entry, so it is returned as it is. Past this test the table number
  // at bytes 1 to 4 can be read.
  if (ordre.size() < kTailleEnteteOrdre + kTaillePublicationStockee) return ordre;
  int32_t table = 0;
  std::memcpy(&table, ordre.data() + 1, 4);
  if (table != NumerosTables[kEmplacementPublication]) return ordre;
  std::string sortie = ordre;
  MasquerMotDePasse(sortie.data() + kTailleEnteteOrdre);
  return sortie;
}

}  // namespace serveur_local
