/*
 * Writes a property tree as a binary block and rebuilds it. A level is a fixed header, a count and
 * its entries; an entry is a name with its length, a kind byte, then the value with its length. A
 * sub-tree is written as a further level in place of that last part. EcrireNiveau and LireNiveau
 * must change together, since the layout exists only in their matching steps. The levels being
 * read share one LectureTLV, so they draw on a single allowance of bytes.
 */
#include "reports/engine/SauvegardeurTLV.h"

#include <cstring>
#include <string>

#include "platform/core/Format.h"
#include "reports/engine/FormatTLV.h"

namespace velcor::rapports {

using namespace format_tlv;
using platform::Format;

namespace {

[[noreturn]] void ErreurTLV(const std::string& message) { throw EExceptionSauvegardeurTLV(message); }

void EcrireEntierTLV(platform::TStream& flux, uint32_t v) {
  uint8_t o[4];
  EcrireEntier32(o, v);
  flux.WriteBuffer(o, 4);
}

// Empty data still writes its length of 0, which the reader expects.
void EcrireLongueurEtOctets(platform::TStream& flux, const void* octets, size_t taille) {
  EcrireEntierTLV(flux, static_cast<uint32_t>(taille));
  if (taille > 0) flux.WriteBuffer(octets, static_cast<int64_t>(taille));
}

void EcrireNiveau(const TProprietes& arbre, platform::TStream& flux) {
  flux.WriteBuffer(kMagie, kTailleMagie);
  EcrireEntierTLV(flux, static_cast<uint32_t>(arbre.Nombre()));
  for (int i = 0; i < arbre.Nombre(); ++i) {
    const std::string& nom = arbre.NomElement(i);
    const ValeurPropriete& v = arbre.ValeurElement(i);
    // LireNiveau refuses name lengths below 1, so such an entry could not be read back. What was
    // written before the error stays in the stream.
    if (nom.empty()) ErreurTLV("EcrireTLV : \xE9" "criture d'une propri\xE9t\xE9 de nom vide");
    if (static_cast<unsigned>(v.Type) >= kNombreTypesValeur)
      ErreurTLV(Format("Tag de type %d inconnu dans EcrireTLV", {static_cast<int>(v.Type)}));
    // For "Haut" this makes 4 bytes of length and 4 of name; with the kind byte, 9 bytes come
    // before the value.
    EcrireLongueurEtOctets(flux, nom.data(), nom.size());
    const uint8_t tag = v.Type;
    flux.WriteBuffer(&tag, 1);
    uint8_t o[kTailleSet];
    switch (v.Type) {
      case tvInteger: EcrireEntier32(o, static_cast<uint32_t>(v.Integer)); EcrireLongueurEtOctets(flux, o, kTailleInteger); break;
      case tvCardinal: EcrireEntier32(o, v.Cardinal); EcrireLongueurEtOctets(flux, o, kTailleCardinal); break;
      case tvInt64: EcrireEntier64(o, static_cast<uint64_t>(v.Int64)); EcrireLongueurEtOctets(flux, o, kTailleInt64); break;
      case tvExtended: EtenduVersOctets(v.Extended, o); EcrireLongueurEtOctets(flux, o, kTailleExtended); break;
      case tvString: EcrireLongueurEtOctets(flux, v.String.data(), v.String.size()); break;
      case tvBoolean: o[0] = v.Boolean ? 1 : 0; EcrireLongueurEtOctets(flux, o, kTailleBoolean); break;
      // No length goes before a sub-tree, so a reader has to go through it to find the entry that
      // follows.
      case tvProprietes: EcrireNiveau(*v.Proprietes, flux); break;
      case tvSet: EcrireLongueurEtOctets(flux, v.Set, kTailleSet); break;
      case tvBlob: EcrireLongueurEtOctets(flux, v.Blob.data(), v.Blob.size()); break;
    }
  }
}

// The stream and the bytes of it the reader may still take.
struct LectureTLV {
  platform::TStream& flux;
  int64_t restant;

  void Lire(void* octets, int64_t n) {
    // The allowance is tested first, so a request that is too long takes nothing from the stream;
    // a short read counts as the same damage.
    if (n > restant || flux.Read(octets, n) != n) ErreurTLV("Corruption : bloc TLV tronqu\xE9");
    restant -= n;
  }
  void Sauter(int64_t n) {
    // n never passes what is left: every length is checked first.
    flux.Seek(n, platform::OrigineFlux::Courante);
    restant -= n;
  }
  int32_t Entier() {
    uint8_t o[4];
    Lire(o, 4);
    // Signed on purpose of the checks that follow: four bytes of FF become -1 and fall under the
    // tests for lengths and counts that are too small.
    return static_cast<int32_t>(LireEntier32(o));
  }
};

// Returns how many values had an unknown kind, sub-levels included. The tree is emptied before the
// header is checked, so after an error it holds only the entries added up to then.
int LireNiveau(TProprietes& arbre, LectureTLV& l, int profondeur) {
  arbre.Vider();
  uint8_t magie[kTailleMagie];
  const int lus = static_cast<int>(l.flux.Read(magie, std::min<int64_t>(kTailleMagie, l.restant)));
  l.restant -= lus;
  if (lus != kTailleMagie || std::memcmp(magie, kMagie, kTailleMagie) != 0)
    ErreurTLV(Format("Header \"%s\" non respect\xE9, trouv\xE9 $%s", {kMagie, Hexa(magie, static_cast<size_t>(lus))}));
  const int32_t nombre = l.Entier();
  // A count the bytes left cannot hold is as damaged as a negative one.
  if (nombre < 0 || int64_t{nombre} * kTailleEntreeMinimale > l.restant)
    ErreurTLV(Format("Corruption : header indique %d propri\xE9t\xE9s", {nombre}));
  int nonInterpretes = 0;
  std::string nom;
  for (int32_t i = 0; i < nombre; ++i) {
    const int32_t longueurNom = l.Entier();
    if (longueurNom < 1) ErreurTLV("Corruption : nom de propri\xE9t\xE9 vide");
    if (longueurNom > l.restant)
      ErreurTLV(Format("Corruption : nom de propri\xE9t\xE9 de %d octets au-del\xE0 de la fin du bloc", {longueurNom}));
    nom.resize(static_cast<size_t>(longueurNom));
    l.Lire(nom.data(), longueurNom);
    uint8_t tag = 0;
    l.Lire(&tag, 1);
    int32_t longueur = 0;
    // longueur stays 0 for a sub-tree, which has no length field in the stream.
    if (tag != tvProprietes) {
      longueur = l.Entier();
      if (longueur < 0) ErreurTLV("Corruption : taille de propri\xE9t\xE9 vide");
      if (longueur > l.restant)
        ErreurTLV(Format("Corruption : propri\xE9t\xE9 de %d octets au-del\xE0 de la fin du bloc", {longueur}));
    }
    auto valeur = std::make_unique<TValeurProp>();
    ValeurPropriete& v = valeur->Valeur;
    // Set before the sub-tree is created below: the destructor goes by the kind, so the sub-tree
    // is freed if reading it raises.
    v.Type = static_cast<TypeValeurPropriete>(tag);
    // A fixed-size value of another length is passed over.
    auto fixe = [&](int taille, auto&& prendre) {
      if (longueur != taille) {
        // Skipping exactly the announced length leaves the stream at the next entry. These values
        // are dropped without being counted in the result.
        l.Sauter(longueur);
        return false;
      }
      uint8_t o[kTailleSet];
      l.Lire(o, taille);
      prendre(o);
      return true;
    };
    bool fait = true;
    switch (tag) {
      case tvInteger: fait = fixe(kTailleInteger, [&](const uint8_t* o) { v.Integer = static_cast<int32_t>(LireEntier32(o)); }); break;
      case tvCardinal: fait = fixe(kTailleCardinal, [&](const uint8_t* o) { v.Cardinal = LireEntier32(o); }); break;
      case tvInt64: fait = fixe(kTailleInt64, [&](const uint8_t* o) { v.Int64 = static_cast<int64_t>(LireEntier64(o)); }); break;
      case tvExtended: fait = fixe(kTailleExtended, [&](const uint8_t* o) { v.Extended = OctetsVersEtendu(o); }); break;
      case tvBoolean: fait = fixe(kTailleBoolean, [&](const uint8_t* o) { v.Boolean = o[0] != 0; }); break;
      case tvSet: fait = fixe(kTailleSet, [&](const uint8_t* o) { std::memcpy(v.Set, o, kTailleSet); }); break;
      case tvString:
        v.String.resize(static_cast<size_t>(longueur));
        l.Lire(v.String.data(), longueur);
        break;
      case tvBlob:
        v.Blob.resize(static_cast<size_t>(longueur));
        l.Lire(v.Blob.data(), longueur);
        break;
      case tvProprietes:
        // The root is level 1, so levels run up to kProfondeurMaximale itself; the test comes
        // before the descent and bounds the recursion.
        if (profondeur >= kProfondeurMaximale)
          ErreurTLV(Format("Corruption : plus de %d niveaux imbriqu\xE9s", {kProfondeurMaximale}));
        v.Proprietes = new TProprietes();  // owned by the value from here on
        nonInterpretes += LireNiveau(*v.Proprietes, l, profondeur + 1);
        break;
      default:
        ++nonInterpretes;
        // The length written before the bytes allows a kind unknown here to be stepped over while
        // the rest is still read.
        l.Sauter(longueur);
        fait = false;
        break;
    }
    if (!fait) continue;
    // A repeated name raises EStringListError here, not the TLV exception. The name is taken as a
    // path, which suits names stored by a tree: they were cut at the dots and hold none.
    arbre.AjouterValeur(nom, std::move(valeur), false);
  }
  return nonInterpretes;
}

}  // namespace

void TSauvegardeurTLV::EcrireTLV(const TProprietes* arbre, platform::TStream& flux) {
  // A null tree writes nothing, not even the header, whereas an empty tree writes a header and a
  // count of 0. LireTLV raises on an empty stream.
  if (arbre != nullptr) EcrireNiveau(*arbre, flux);
}

int TSauvegardeurTLV::LireTLV(TProprietes& arbre, platform::TStream& flux) {
  // The allowance is what remains in the stream at the call, and nested levels lower the same
  // counter.
  LectureTLV l{flux, flux.Restant()};
  return LireNiveau(arbre, l, 1);
}

}  // namespace velcor::rapports
