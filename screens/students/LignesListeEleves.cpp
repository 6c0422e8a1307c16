#include "screens/students/LignesListeEleves.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/core/Collation.h"
#include "screens/students/ColonnesEleves.h"
#include "screens/students/FiltresEleves.h"
#include "shell/FicheGlobales.h"

namespace velcor::ecrans {

TypeEleve EleveEnSaisie{};

namespace {

// The student the creation row made, until its sex is given.
uint32_t eleveCreeEnSaisie = 0;

std::string NomLignes() { return texte_court::Lire(TableEleves->Nom, 25); }
std::string PrenomLignes() { return texte_court::Lire(TableEleves->Prenom, 25); }

// Whether the current student misses the value a chained entry of the column asks for.
bool ValeurManquanteLignes(int32_t colonne) {
  switch (colonne) {
    case kColEleveNom: return NomLignes().empty();
    case kColElevePrenom: return PrenomLignes().empty();
    case kColEleveNaissance: return TableEleves->DateNaissance <= 0;
    case kColEleveClasse: return EleveCourantSansClasse();
    default: return true;
  }
}

}  // namespace

int ComparerCleListeEleves(std::string_view a, std::string_view b) {
  // Letters, digits and blanks only: the locale's order is the order of their capitals' codes
  // (blank, digits, letters), taken character by character; anything else goes to the locale.
  const auto simple = [](unsigned char c) {
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (!simple(x) || !simple(y)) return platform::ComparerTexteSansCasse(a, b);
    if (x >= 'a') x = static_cast<unsigned char>(x - 'a' + 'A');
    if (y >= 'a') y = static_cast<unsigned char>(y - 'a' + 'A');
    if (x != y) return x < y ? -1 : 1;
  }
  for (size_t i = n; i < a.size(); ++i)
    if (!simple(static_cast<unsigned char>(a[i]))) return platform::ComparerTexteSansCasse(a, b);
  for (size_t i = n; i < b.size(); ++i)
    if (!simple(static_cast<unsigned char>(b[i]))) return platform::ComparerTexteSansCasse(a, b);
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

void TLignesListeEleves::Remplir(bool seulementMarques) {
  lignes_.clear();
  if (TableEleves == nullptr) return;
  // The records read in place, by number: the sort gives the order.
  const uint32_t haut = XiPlusHautNumero(TableEleves);
  lignes_.reserve(static_cast<size_t>(XiNombre(TableEleves)));
  for (uint32_t n = 1; n <= haut; ++n) {
    const auto* e = static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, n));
    if (e == nullptr || e->Visible == 0 || (seulementMarques && e->Marque == 0)) continue;
    lignes_.push_back(n);
  }
}

namespace {

// A short text field of a record seen in place.
std::string_view VueTexteCourt(const uint8_t* champ, int32_t maximum) {
  return {reinterpret_cast<const char*>(champ + 1), std::min<size_t>(champ[0], static_cast<size_t>(maximum))};
}

// The first eight characters of a key made of letters, digits and blanks, as their capitals' codes
// packed high byte first (0 past the end): two such prefixes compare as ComparerCleListeEleves
// compares their texts, as long as they differ. kSansPrefixe when a character is of another kind.
constexpr uint64_t kSansPrefixe = ~uint64_t{0};

uint64_t PrefixeCle(std::string_view t) {
  uint64_t p = 0;
  for (size_t i = 0; i < 8; ++i) {
    unsigned char c = i < t.size() ? static_cast<unsigned char>(t[i]) : 0;
    if (i < t.size()) {
      if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
      else if (!(c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return kSansPrefixe;
    }
    p = (p << 8) | c;
  }
  return p;
}

// The rank of each student's classes' text (by record number; 0 for none) in the list's order,
// from one pass over the memberships. The text is the names of a student's classes by display rank,
// then name, joined by ", ", as the classes' column shows them; texts equal without case share a
// rank, so the sort compares two integers where it would compare two texts.
std::vector<int32_t> RangsClassesLignes(uint32_t haut) {
  std::vector<int32_t> rangs(static_cast<size_t>(haut) + 1, 0);
  if (TableRelationsEleves == nullptr || TableRessources == nullptr) return rangs;
  struct Classe {
    uint32_t Ordre = 0;
    std::string Nom;
    int32_t Texte = -1;  // its distinct text when it is a student's only class
    bool Lue = false;
  };
  // Classes by record number; a student's first class kept apart from his others (most have one).
  std::vector<Classe> classes(static_cast<size_t>(XiPlusHautNumero(TableRessources)) + 1);
  std::vector<uint32_t> premiere(static_cast<size_t>(haut) + 1, 0);
  std::unordered_map<uint32_t, std::vector<uint32_t>> autres;
  const uint32_t hautRelations = XiPlusHautNumero(TableRelationsEleves);
  for (uint32_t n = 1; n <= hautRelations; ++n) {
    const auto* m = static_cast<const TypeRelationRessourceEleve*>(XiEnregistrement(TableRelationsEleves, n));
    if (m == nullptr || m->Genre != kGenreClasse || m->Eleve == 0 || m->Eleve > haut || m->Ressource == 0 ||
        m->Ressource >= classes.size())
      continue;
    Classe& c = classes[m->Ressource];
    if (!c.Lue) {
      c.Lue = true;
      if (const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, m->Ressource))) {
        c.Ordre = r->Ordre;
        c.Nom = texte_court::Lire(r->Nom, kLongueurNom);
      }
    }
    if (premiere[m->Eleve] == 0) premiere[m->Eleve] = m->Ressource;
    else autres[m->Eleve].push_back(m->Ressource);
  }
  // The distinct texts: a class alone is found by its record, several classes by their joined text.
  // A student's entry holds his text's number until it becomes its rank. The ranks are those of the
  // keys: no class is the empty key's "zzzz", and a text counts by its first 40 characters.
  std::vector<std::string> distincts{kCleTriEleveVide};
  std::unordered_map<std::string, int32_t> plusieurs;
  for (uint32_t e = 1; e <= haut; ++e) {
    if (premiere[e] == 0) continue;
    Classe& seule = classes[premiere[e]];
    const auto it = autres.find(e);
    if (it == autres.end()) {
      if (seule.Texte < 0) {
        seule.Texte = static_cast<int32_t>(distincts.size());
        distincts.push_back(seule.Nom.empty() ? std::string(kCleTriEleveVide) : seule.Nom);
      }
      rangs[e] = seule.Texte;
      continue;
    }
    std::vector<const Classe*> v{&seule};
    for (uint32_t r : it->second) v.push_back(&classes[r]);
    std::sort(v.begin(), v.end(), [](const Classe* a, const Classe* b) {
      return std::tie(a->Ordre, a->Nom) < std::tie(b->Ordre, b->Nom);
    });
    std::string t;
    for (const Classe* c : v) {
      if (!t.empty()) t += ", ";
      t += c->Nom;
    }
    if (t.size() > kLongueurCleTriEleve) t.resize(kLongueurCleTriEleve);
    auto [trouve, nouveau] = plusieurs.try_emplace(t, static_cast<int32_t>(distincts.size()));
    if (nouveau) distincts.push_back(t);
    rangs[e] = trouve->second;
  }
  // Ranks of the distinct texts in the list's order.
  std::vector<int32_t> ordre(distincts.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int32_t>(i);
  std::sort(ordre.begin(), ordre.end(), [&](int32_t a, int32_t b) {
    return platform::ComparerTexteSansCasse(distincts[static_cast<size_t>(a)], distincts[static_cast<size_t>(b)]) < 0;
  });
  std::vector<int32_t> rangDuTexte(distincts.size(), 0);
  int32_t rang = 0;
  for (size_t k = 0; k < ordre.size(); ++k) {
    if (k > 0 && platform::ComparerTexteSansCasse(distincts[static_cast<size_t>(ordre[k - 1])],
                                                  distincts[static_cast<size_t>(ordre[k])]) != 0)
      ++rang;
    rangDuTexte[static_cast<size_t>(ordre[k])] = rang;
  }
  for (uint32_t e = 1; e <= haut; ++e) rangs[e] = rangDuTexte[static_cast<size_t>(rangs[e])];
  return rangs;
}

}  // namespace

uint64_t PrefixeCleListeEleves(std::string_view cle) { return PrefixeCle(cle); }

std::vector<uint32_t> ElevesTriesSurCles(const std::vector<uint32_t>& eleves, const std::vector<std::string>& cles,
                                         const std::vector<uint64_t>& prefixes) {
  struct Cle {
    uint64_t Prefixe;
    uint32_t Eleve;
    uint32_t Indice;
  };
  const size_t n = std::min({eleves.size(), cles.size(), prefixes.size()});
  std::vector<Cle> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = Cle{prefixes[i], eleves[i], static_cast<uint32_t>(i)};
  std::sort(v.begin(), v.end(), [&](const Cle& a, const Cle& b) {
    if (a.Prefixe != b.Prefixe && a.Prefixe != kSansPrefixe && b.Prefixe != kSansPrefixe) return a.Prefixe < b.Prefixe;
    const int c = ComparerCleListeEleves(cles[a.Indice], cles[b.Indice]);
    if (c != 0) return c < 0;
    return a.Eleve < b.Eleve;
  });
  std::vector<uint32_t> ordre(n);
  for (size_t i = 0; i < n; ++i) ordre[i] = v[i].Eleve;
  return ordre;
}

void TLignesListeEleves::Trier(int32_t critere1, int32_t critere2, const std::function<bool(int32_t)>& affichee) {
  const auto valable = [&](int32_t c) {
    return c > 0 && c < kNombreColonnesEleves && (!affichee || affichee(c));
  };
  critere1_ = valable(critere1) ? critere1 : kColEleveNom;
  critere2_ = valable(critere2) ? critere2 : kColElevePrenom;
  if (TableEleves == nullptr || lignes_.empty()) return;
  // The keys of a row: the classes' level as a rank, names seen in the record, any other column's
  // sort text computed once per row.
  const uint32_t haut = XiPlusHautNumero(TableEleves);
  std::vector<int32_t> rangsClasses;
  if (critere1_ == kColEleveClasse || critere2_ == kColEleveClasse) rangsClasses = RangsClassesLignes(haut);
  const int32_t criteres[2] = {critere1_, critere2_};
  std::vector<std::string> textes[2];
  for (int niveau = 0; niveau < 2; ++niveau) {
    const int32_t c = criteres[niveau];
    if (c == kColEleveNom || c == kColElevePrenom || c == kColEleveClasse) continue;
    textes[niveau].reserve(lignes_.size());
    XiSauverPosition(TableEleves);
    for (uint32_t eleve : lignes_) {
      XiAllerA(TableEleves, eleve);
      CleTriEleve(c, textes[niveau].emplace_back());
    }
    XiRestaurerPosition(TableEleves);
  }
  struct Cle {
    uint64_t Prefixe[2];
    int32_t Rang[2];
    uint32_t Eleve;
    uint32_t Ligne;
    const TypeEleve* E;
  };
  std::vector<Cle> cles;
  cles.reserve(lignes_.size());
  for (size_t i = 0; i < lignes_.size(); ++i) {
    const uint32_t eleve = lignes_[i];
    const auto* e = static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, eleve));
    if (e == nullptr) continue;
    cles.push_back(Cle{{0, 0}, {0, 0}, eleve, static_cast<uint32_t>(i), e});
  }
  const auto texte = [&](int niveau, const Cle& k) -> std::string_view {
    switch (criteres[niveau]) {
      case kColEleveNom: return VueTexteCourt(k.E->Nom, 25);
      case kColElevePrenom: {
        // An empty first name goes last, as its key says.
        const std::string_view v = VueTexteCourt(k.E->Prenom, 25);
        return v.empty() ? std::string_view(kCleTriEleveVide) : v;
      }
      case kColEleveClasse: return {};
      default: return textes[niveau][k.Ligne];
    }
  };
  // Most comparisons then end on two integers: the classes' ranks, the texts' prefixes.
  for (Cle& k : cles)
    for (int niveau = 0; niveau < 2; ++niveau) {
      if (criteres[niveau] == kColEleveClasse) k.Rang[niveau] = rangsClasses[k.Eleve];
      else k.Prefixe[niveau] = PrefixeCle(texte(niveau, k));
    }
  // Surname and first names break ties, unless they are the two levels already.
  const bool parNoms = critere1_ == kColEleveNom && critere2_ == kColElevePrenom;
  std::sort(cles.begin(), cles.end(), [&](const Cle& a, const Cle& b) {
    for (int niveau = 0; niveau < 2; ++niveau) {
      if (a.Rang[niveau] != b.Rang[niveau]) return a.Rang[niveau] < b.Rang[niveau];
      const uint64_t p = a.Prefixe[niveau], q = b.Prefixe[niveau];
      if (p != q && p != kSansPrefixe && q != kSansPrefixe) return p < q;
      const int c = ComparerCleListeEleves(texte(niveau, a), texte(niveau, b));
      if (c != 0) return c < 0;
    }
    if (!parNoms) {
      int c = ComparerCleListeEleves(VueTexteCourt(a.E->Nom, 25), VueTexteCourt(b.E->Nom, 25));
      if (c == 0) c = ComparerCleListeEleves(VueTexteCourt(a.E->Prenom, 25), VueTexteCourt(b.E->Prenom, 25));
      if (c != 0) return c < 0;
    }
    return a.Eleve < b.Eleve;
  });
  lignes_.clear();
  for (const Cle& k : cles) lignes_.push_back(k.Eleve);
}

void TLignesListeEleves::TrierEnAttente(uint8_t attente, int32_t critere1, int32_t critere2,
                                        const std::function<bool(int32_t)>& affichee) {
  if ((attente & 6) == 0) return;
  Trier((attente & 2) != 0 ? critere1 : critere1_, (attente & 4) != 0 ? critere2 : critere2_, affichee);
}

uint32_t TLignesListeEleves::EleveDeLigne(int32_t ligne) const {
  return ligne >= 1 && ligne <= Nombre() ? lignes_[static_cast<size_t>(ligne - 1)] : 0;
}

int32_t TLignesListeEleves::LigneDeEleve(uint32_t eleve) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i] == eleve) return static_cast<int32_t>(i + 1);
  return 0;
}

int32_t TLignesListeEleves::Chercher(const std::string& texte) const {
  if (TableEleves == nullptr) return -1;
  XiSauverPosition(TableEleves);
  ChercherEleveParNom(texte);
  const int32_t ligne = LigneDeEleve(XiNumeroCourant(TableEleves));
  XiRestaurerPosition(TableEleves);
  return ligne > 0 ? ligne : -1;
}

int32_t TLignesListeEleves::LigneSuivante(int32_t colonne, int32_t ligne) const {
  if (colonne == kColEleveFamille || colonne == kColEleveProprietaire) return ligne < Nombre() ? ligne + 1 : 0;
  if (colonne != kColEleveNom && colonne != kColElevePrenom && colonne != kColEleveNaissance &&
      colonne != kColEleveClasse)
    return 0;
  if (TableEleves == nullptr) return 0;
  XiSauverPosition(TableEleves);
  int32_t suivante = 0;
  for (int32_t n = ligne + 1; n <= Nombre() && suivante == 0; ++n)
    if (XiAllerA(TableEleves, EleveDeLigne(n)) && ValeurManquanteLignes(colonne)) suivante = n;
  XiRestaurerPosition(TableEleves);
  return suivante;
}

bool ChercherEleveParNom(const std::string& texte) {
  if (TableEleves == nullptr) return true;
  // The listed students come first in that order (visible, marked, then by name): the first one
  // not below the text, else the last of the order.
  const std::string cle = texte.substr(0, 25);
  uint32_t trouve = 0;
  for (bool ok = XiPremier(TableEleves, kIndexEleveVisibleMarque); ok;
       ok = XiSuivant(TableEleves, kIndexEleveVisibleMarque)) {
    if (TableEleves->Visible == 0 || TableEleves->Marque == 0) break;
    if (platform::ComparerTexteSansCasse(NomLignes(), cle) >= 0) {
      trouve = XiNumeroCourant(TableEleves);
      break;
    }
  }
  if (trouve != 0) XiAllerA(TableEleves, trouve);
  else XiDernier(TableEleves, kIndexEleveVisibleMarque);
  return true;
}

std::string TexteTitreListeEleves(int32_t lignes, bool complet) {
  const std::string compte = std::to_string(lignes) + "/" + std::to_string(CompterEleves(1));
  return complet ? LibelleFiltreEleves() + " : " + compte : compte;
}

uint32_t EleveCreeEnSaisie() { return eleveCreeEnSaisie; }

void ReinitialiserEleveEnSaisie() {
  eleveCreeEnSaisie = 0;
  EleveEnSaisie = TypeEleve{};
  EleveEnSaisie.Visible = 1;
  EleveEnSaisie.Marque = 1;
}

bool CreerEleveEnSaisie() {
  if (!CreerEleve(texte_court::Lire(EleveEnSaisie.Nom, 25), texte_court::Lire(EleveEnSaisie.Prenom, 25),
                  EleveEnSaisie.DateNaissance))
    return false;
  eleveCreeEnSaisie = XiNumeroCourant(TableEleves);
  MarquerEleve(true);
  AnnulerFiltreEleves(1);
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
  return true;
}

bool LireSexeSaisi(const std::string& texte, uint8_t& sexe) {
  const size_t debut = texte.find_first_not_of(' ');
  const size_t fin = texte.find_last_not_of(' ');
  if (debut == std::string::npos || fin != debut) return false;
  switch (texte[debut]) {
    case 'M':
    case 'm': sexe = 0; return true;
    case 'F':
    case 'f': sexe = 1; return true;
    default: return false;
  }
}

bool FixerSexeEleveCree(uint8_t sexe) {
  const uint32_t eleve = eleveCreeEnSaisie;
  ReinitialiserEleveEnSaisie();
  if (eleve == 0 || TableEleves == nullptr || !XiAllerA(TableEleves, eleve)) return false;
  return TableEleves->Sexe == sexe || ModifierSexeEleve(sexe);
}

}  // namespace velcor::ecrans
