/*
 * Holds the program's version numbers in one place and turns a version record into text or bytes.
 * RemplirVersionProduit sets the numbers, and VersionProduit and VersionProduitEnOctets both start
 * from it. FormaterVersion works on whatever record it is given and overwrites its output.
 */
#include "shell/VersionProduit.h"

#include "kernel/Traduction.h"
#include "network/transport/CommunicationTcp.h"

namespace velcor::shell {

void RemplirVersionProduit(TypeVersion& version) {
  version.Produit = "TESSALY";
  version.Majeure = 5;
  version.Mineure = 0;
  version.Release = 6;
  version.Build = 1;
}

TypeVersion VersionProduit() {
  TypeVersion version;
  RemplirVersionProduit(version);
  return version;
}

std::string VersionProduitEnOctets() {
  const TypeVersion v = VersionProduit();
  return reseau::EncoderVersion(reseau::TypeVersion{v.Produit, v.Majeure, v.Mineure, v.Release, v.Build});
}

namespace {

std::string MotDuGenre(int genre) {
  switch (genre == GenreProduitDefaut ? GenreProduitClient : genre) {
    case GenreProduitControleur: return " " + Traduire("SupVersionControleur") + " ";
    case GenreProduitServeur: return " " + Traduire("SupVersionServeur") + " ";
    case GenreProduitClient: return " " + Traduire("SupVersionClient") + " ";
    // This word has no blank before it, so it joins the product name directly.
    case GenreProduitNet: return Traduire("SupVersionNet") + " ";
    case GenreProduitServiceWeb: return " " + Traduire("SupVersionServiceWeb") + " ";
    // Kind 1 and unknown kinds give no word and no blank either.
    default: return std::string();
  }
}

}  // namespace

void FormaterVersion(const TypeVersion& version, int profondeur, bool avecMot, bool avecNom, int genre,
                     std::string& texte) {
  texte = avecNom ? version.Produit : std::string();
  texte += avecMot ? MotDuGenre(genre) : std::string(" ");
  if (profondeur < 1) return;
  if (version.Majeure == 4) {
    texte += "2006";
  } else if (version.Majeure == 5) {
    texte += "2007";
  } else {
    texte += std::to_string(version.Majeure);
    // A major above 5 comes here too: 6 with minor 1 at depth 1 gives "6 - 1".
    if (profondeur == 1) profondeur = 2;
  }
  if (profondeur >= 2) {
    texte += version.Majeure < 4 ? "." : " - ";
    texte += std::to_string(version.Mineure);
  }
  if (profondeur >= 3) texte += "." + std::to_string(version.Release);
  if (profondeur >= 4) texte += "." + std::to_string(version.Build);
}

}  // namespace velcor::shell
