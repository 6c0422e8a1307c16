/*
 * Plays the controller's user base for tests: it takes a request, changes its in-memory lists,
 * tells the listeners and answers the sender. Traiter filters the codes, records the request and
 * calls Appliquer, which decodes the payload, updates one list and calls Diffuser before
 * returning, so the change goes out ahead of the reply. The record builders here write the forms
 * that broadcast carries, while Envoyer uses the forms built in DecouvertePair. Users, groups and
 * affectations share one counter for new ids.
 */
#include "tests/peer/BaseUtilisateursPair.h"

#include <algorithm>
#include <cstring>

namespace pair_essai {

namespace {

// The stored password that means none, agreed with the clients (CP1252).
const std::string kSansMotDePassePair = "#kabomut\xE9" "42@";

// One length byte, then exactly largeur bytes padded with zeros; longer text is cut. "AB" with
// width 3 gives 02 41 42 00. The width must fit the length byte, so at most 255.
std::string ChaineCourteBase(const std::string& t, size_t largeur) {
  std::string s(largeur + 1, '\0');
  const size_t n = std::min(t.size(), largeur);
  s[0] = static_cast<char>(n);
  std::memcpy(s.data() + 1, t.data(), n);
  return s;
}

// The stored length is capped by both the width and the bytes present, so 09 41 42 with width 3
// gives "AB". A start past the end gives an empty text.
std::string LireCourte(const std::string& s, size_t debut, size_t largeur) {
  if (debut >= s.size()) return std::string();
  const size_t n = std::min<size_t>(static_cast<uint8_t>(s[debut]), std::min(largeur, s.size() - debut - 1));
  return s.substr(debut + 1, n);
}

void TexteBase(std::string& s, const std::string& t) {
  Int32(s, static_cast<int32_t>(t.size()));
  s += t;
}

// A reader of the request payloads that fails on a short payload.
struct Lecteur {
  // Held by reference, so the payload must outlive the reader.
  const std::string& s;
  size_t i = 0;
  bool ok = true;
  uint32_t U32() {
    // A failed read leaves i in place and ok false for good, so callers may read on and test ok
    // once at the end.
    if (i + 4 > s.size()) {
      ok = false;
      return 0;
    }
    const auto v = static_cast<uint32_t>(LireInt32(s, i));
    i += 4;
    return v;
  }
  uint8_t Octet() {
    if (i + 1 > s.size()) {
      ok = false;
      return 0;
    }
    return static_cast<uint8_t>(s[i++]);
  }
  std::string Bloc() {
    const int32_t n = static_cast<int32_t>(U32());
    // ok comes first because a failed U32 returns 0, which would pass for an empty block; the sign
    // is tested before n is widened to size_t.
    if (!ok || n < 0 || i + static_cast<size_t>(n) > s.size()) {
      ok = false;
      return std::string();
    }
    std::string r = s.substr(i, static_cast<size_t>(n));
    i += static_cast<size_t>(n);
    return r;
  }
};

}  // namespace

std::string OrdreBaseUtilisateurs(uint8_t operation, uint8_t genre, uint32_t id, const std::string& enregistrement) {
  std::string o;
  o.push_back(static_cast<char>(operation));
  o.push_back(static_cast<char>(genre));
  o += std::string(3, '\0');
  Int32(o, static_cast<int32_t>(id));
  return o + enregistrement;
}

std::string EnregistrementGroupe(const GroupePair& g) {
  std::string r;
  Int32(r, static_cast<int32_t>(g.Ident));
  r += ChaineCourteBase(g.Nom, 32);
  r.push_back(static_cast<char>(g.Categorie));
  // Bit b goes to byte b / 8 at position b % 8: bit 10 sets 0x04 in byte 1. Numbers outside 0 to
  // 255 are left out.
  std::string droits(32, '\0');
  for (int b : g.Bits)
    if (b >= 0 && b < 256) droits[static_cast<size_t>(b / 8)] = static_cast<char>(droits[static_cast<size_t>(b / 8)] | (1 << (b % 8)));
  r += droits;
  r.push_back('\x01');
  r.push_back('\0');
  return r;
}

std::string EnregistrementAffectation(const AffectationPair& a) {
  std::string r;
  for (uint32_t v : {a.Ident, a.Profil, a.Groupe, a.Utilisateur}) Int32(r, static_cast<int32_t>(v));
  // The explicit length keeps the three zero bytes, which would otherwise end the literal after
  // one byte; 16 + 4 makes 20.
  return r + std::string("\x01\x00\x00\x00", 4);
}

std::string FormeUtilisateurClaire(const UtilisateurPair& u) {
  std::string s;
  Int32(s, static_cast<int32_t>(u.Ident));
  TexteBase(s, u.Nom);
  TexteBase(s, u.Code);
  TexteBase(s, u.Identifiant);
  TexteBase(s, Brouiller(u.MotDePasse, 12));
  s.push_back(static_cast<char>(u.Modifiable));
  TexteBase(s, u.Second);
  s.push_back(static_cast<char>(u.Potentiel));
  return s;
}

// Fields are read in wire order, and u is filled even when the payload is short, so use it only on
// true. Second is taken as it stands, without unscrambling.
bool LireFormeUtilisateur(const std::string& donnees, UtilisateurPair& u) {
  Lecteur l{donnees};
  u.Ident = l.U32();
  u.Nom = DebrouillerTexte(l.Bloc());
  u.Code = DebrouillerTexte(l.Bloc());
  u.Identifiant = DebrouillerTexte(l.Bloc());
  u.MotDePasse = DebrouillerTexte(l.Bloc());
  u.Modifiable = l.Octet();
  u.Second = l.Bloc();
  u.Potentiel = l.Octet();
  return l.ok;
}

// The pointer goes into the vector, so adding or erasing a user can invalidate it; the same holds
// for the two lookups below.
UtilisateurPair* BaseUtilisateursPair::Utilisateur(uint32_t id) {
  for (auto& u : Utilisateurs)
    if (u.Ident == id) return &u;
  return nullptr;
}
GroupePair* BaseUtilisateursPair::Groupe(uint32_t id) {
  for (auto& g : Groupes)
    if (g.Ident == id) return &g;
  return nullptr;
}
AffectationPair* BaseUtilisateursPair::Affectation(uint32_t id) {
  for (auto& a : Affectations)
    if (a.Ident == id) return &a;
  return nullptr;
}

void BaseUtilisateursPair::Envoyer(PairServeur& pair, Connexion& c) const {
  for (const auto& u : Utilisateurs) pair.Envoyer(c, 0x10004, FormeUtilisateur(u));
  for (const auto& g : Groupes) pair.Envoyer(c, 0xE0004, FormeGroupe(g));
  // The namespace must be spelled out: the member Affectation hides the function that builds the
  // record.
  for (const auto& a : Affectations)
    pair.Envoyer(c, 0xF0002, pair_essai::Affectation(a.Ident, a.Profil, a.Groupe, a.Utilisateur));
}

void BaseUtilisateursPair::Diffuser(PairServeur& pair, uint8_t operation, uint8_t genre, uint32_t id,
                                    const std::string& enregistrement) const {
  const std::string ordre = OrdreBaseUtilisateurs(operation, genre, id, enregistrement);
  if (Diffusion) {
    Diffusion(operation, genre, id, ordre);
    return;
  }
  for (auto& c : pair.Connexions())
    if (!c->Fermee) pair.Envoyer(*c, kOrdreModifUtilisateur, ordre);
}

bool BaseUtilisateursPair::Traiter(PairServeur& pair, Connexion& c, const MessageRecu& m) {
  static const std::set<uint32_t> kCodes = {0x10008, 0x10009, 0x10010, 0xE0001, 0xE0002,
                                            0xE0003, 0xF0004, 0xF0005, 0xF0006};
  if (!kCodes.count(m.Code)) return false;
  Requetes.push_back(m);
  uint32_t nouveau = 0;
  // A code in Refuses stops before Appliquer, so nothing changes and no id is used up. nouveau
  // stays 0 for modifications and deletions, and the reply then carries that 0.
  const bool accepte = !Refuses.count(m.Code) && Appliquer(pair, c, m, nouveau);
  std::string reponse(1, accepte ? '\x01' : '\0');
  Int32(reponse, static_cast<int32_t>(accepte ? nouveau : 0));
  pair.Envoyer(c, kReponseOrdreUtilisateur, reponse);
  return true;
}

bool BaseUtilisateursPair::Appliquer(PairServeur& pair, Connexion&, const MessageRecu& m, uint32_t& nouveau) {
  Lecteur l{m.Donnees};
  switch (m.Code) {
    case 0x10008: {
      if (m.Donnees.size() != 4) return false;
      UtilisateurPair u;
      u.Ident = nouveau = ProchainIdent++;
      u.Code = LireCourte(m.Donnees, 0, 3);
      u.MotDePasse = kSansMotDePassePair;
      Utilisateurs.push_back(u);
      Diffuser(pair, 0, 2, u.Ident, FormeUtilisateurClaire(u));
      return true;
    }
    case 0x10009: {
      UtilisateurPair u;
      UtilisateurPair* stocke = LireFormeUtilisateur(m.Donnees, u) ? Utilisateur(u.Ident) : nullptr;
      if (!stocke) return false;
      *stocke = u;
      Diffuser(pair, 1, 2, u.Ident, FormeUtilisateurClaire(u));
      return true;
    }
    case 0x10010: {
      const uint32_t id = l.U32();
      if (!l.ok || !Utilisateur(id)) return false;
      std::erase_if(Utilisateurs, [id](const UtilisateurPair& u) { return u.Ident == id; });
      Diffuser(pair, 2, 2, id, std::string());
      return true;
    }
    case 0xE0001: {
      if (m.Donnees.size() != 33) return false;
      GroupePair g;
      g.Ident = nouveau = ProchainIdent++;
      g.Nom = LireCourte(m.Donnees, 0, 32);
      g.Categorie = 1;
      for (int b = 1; b <= 255; ++b) g.Bits.push_back(b);
      Groupes.push_back(g);
      Diffuser(pair, 0, 3, g.Ident, EnregistrementGroupe(g));
      return true;
    }
    case 0xE0002: {
      GroupePair g;
      g.Ident = l.U32();
      g.Nom = DebrouillerTexte(l.Bloc());
      // The low byte is read in its own statement because the operands of | have no fixed order;
      // 02 01 gives 258.
      const uint8_t bas = l.Octet();
      g.Categorie = static_cast<uint16_t>(bas | (l.Octet() << 8));
      // Exactly 256 bytes must be left, which keeps the index in the loop below in range.
      if (!l.ok || l.i + 256 != m.Donnees.size()) return false;
      for (int b = 0; b < 256; ++b)
        if (m.Donnees[l.i + static_cast<size_t>(b)] != 0) g.Bits.push_back(b);
      GroupePair* stocke = Groupe(g.Ident);
      if (!stocke) return false;
      *stocke = g;
      Diffuser(pair, 1, 3, g.Ident, EnregistrementGroupe(g));
      return true;
    }
    case 0xE0003: {
      const uint32_t id = l.U32();
      if (!l.ok || !Groupe(id)) return false;
      std::erase_if(Groupes, [id](const GroupePair& g) { return g.Ident == id; });
      Diffuser(pair, 2, 3, id, std::string());
      return true;
    }
    case 0xF0004:
    case 0xF0005: {
      if (m.Donnees.size() != 20) return false;
      // Braces evaluate left to right, so the four reads land in Ident, Profil, Groupe and
      // Utilisateur; the size test makes them all succeed. The last four bytes are not looked at.
      AffectationPair a{l.U32(), l.U32(), l.U32(), l.U32()};
      if (m.Code == 0xF0004) {
        a.Ident = nouveau = ProchainIdent++;
        Affectations.push_back(a);
        Diffuser(pair, 0, 4, a.Ident, EnregistrementAffectation(a));
        return true;
      }
      AffectationPair* stocke = Affectation(a.Ident);
      if (!stocke) return false;
      *stocke = a;
      Diffuser(pair, 1, 4, a.Ident, EnregistrementAffectation(a));
      return true;
    }
    case 0xF0006: {
      const uint32_t id = l.U32();
      if (!l.ok || !Affectation(id)) return false;
      std::erase_if(Affectations, [id](const AffectationPair& a) { return a.Ident == id; });
      Diffuser(pair, 2, 4, id, std::string());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace pair_essai
