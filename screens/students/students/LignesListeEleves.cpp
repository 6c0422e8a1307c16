#include "screens/students/students/LignesListeEleves.h"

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
#include "screens/students/students/ColonnesEleves.h"
#include "screens/students/students/FiltresEleves.h"
#include "shell/FicheGlobales.h"

namespace velcor::ecrans {

TypeEleve EleveEnSaisie{};

namespace {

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
    LigneListeEleve l;
    l.Eleve = n;
    lignes_.push_back(std::move(l));
  }
}

namespace {

// The classes' texts of every student at once, from one pass over the memberships: the names of a
// student's classes by display rank, then name, joined by ", " (as the classes' column shows them),
// and the rank of each student's text among the distinct texts (0 for none).
struct ClassesDesEleves {
  std::vector<std::string> Textes;
  std::vector<int32_t> Rangs;
};

ClassesDesEleves TextesClassesLignes(uint32_t haut) {
  ClassesDesEleves r;
  r.Textes.resize(static_cast<size_t>(haut) + 1);
  r.Rangs.assign(static_cast<size_t>(haut) + 1, 0);
  if (TableRelationsEleves == nullptr || TableRessources == nullptr) return r;
  struct Classe {
    uint32_t Ordre = 0;
    std::string Nom;
    int32_t Texte = -1;  // its distinct text when it is a student's only class
    bool Lue = false;
  };
  // Classes by record number, a student's first class apart from his others (most have one).
  std::vector<Classe> classes(static_cast<size_t>(XiPlusHautNumero(TableRessources)) + 1);
  std::vector<Classe*> premiere(static_cast<size_t>(haut) + 1, nullptr);
  std::unordered_map<uint32_t, std::vector<Classe*>> autres;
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
    if (premiere[m->Eleve] == nullptr) premiere[m->Eleve] = &c;
    else autres[m->Eleve].push_back(&c);
  }
  // The distinct texts: a class alone is found by its record, several classes by their joined text.
  std::vector<std::string> distincts{std::string()};
  std::unordered_map<std::string, int32_t> plusieurs;
  std::vector<int32_t> texteDeEleve(static_cast<size_t>(haut) + 1, 0);
  for (uint32_t e = 1; e <= haut; ++e) {
    Classe* seule = premiere[e];
    if (seule == nullptr) continue;
    const auto it = autres.find(e);
    if (it == autres.end()) {
      if (seule->Texte < 0) {
        seule->Texte = static_cast<int32_t>(distincts.size());
        distincts.push_back(seule->Nom);
      }
      texteDeEleve[e] = seule->Texte;
      continue;
    }
    std::vector<Classe*> v = it->second;
    v.push_back(seule);
    std::sort(v.begin(), v.end(), [](const Classe* a, const Classe* b) {
      return std::tie(a->Ordre, a->Nom) < std::tie(b->Ordre, b->Nom);
    });
    std::string t;
    for (const Classe* c : v) {
      if (!t.empty()) t += ", ";
      t += c->Nom;
    }
    auto [trouve, nouveau] = plusieurs.try_emplace(t, static_cast<int32_t>(distincts.size()));
    if (nouveau) distincts.push_back(t);
    texteDeEleve[e] = trouve->second;
  }
  // Ranks of the distinct texts in the list's order (texts equal without case share one).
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
  for (uint32_t e = 1; e <= haut; ++e) {
    r.Textes[e] = distincts[static_cast<size_t>(texteDeEleve[e])];
    r.Rangs[e] = rangDuTexte[static_cast<size_t>(texteDeEleve[e])];
  }
  return r;
}

}  // namespace

void TLignesListeEleves::Trier(int32_t critere1, int32_t critere2, const std::function<bool(int32_t)>& affichee) {
  const auto valable = [&](int32_t c) {
    return c > 0 && c < kNombreColonnesEleves && (!affichee || affichee(c));
  };
  critere1_ = valable(critere1) ? critere1 : kColEleveNom;
  critere2_ = valable(critere2) ? critere2 : kColElevePrenom;
  if (TableEleves == nullptr || lignes_.empty()) return;
  // The keys: names and classes read in place; the other columns through their cell text.
  const uint32_t haut = XiPlusHautNumero(TableEleves);
  ClassesDesEleves classes;
  if (critere1_ == kColEleveClasse || critere2_ == kColEleveClasse) classes = TextesClassesLignes(haut);
  const auto cle = [&](int32_t colonne, uint32_t eleve, const TypeEleve& e) {
    switch (colonne) {
      case kColEleveNom: return texte_court::Lire(e.Nom, 25);
      case kColElevePrenom: return texte_court::Lire(e.Prenom, 25);
      case kColEleveClasse: return classes.Textes[eleve];
      default: XiAllerA(TableEleves, eleve); return CleTriColonneEleve(colonne);
    }
  };
  // The classes' level compares the ranks of the texts (as many as there are distinct sets of
  // classes): most comparisons of the sort are then of two integers.
  const bool rangsClasses = critere1_ == kColEleveClasse;
  const bool parNoms = critere1_ == kColEleveNom && critere2_ == kColElevePrenom;
  XiSauverPosition(TableEleves);
  for (LigneListeEleve& l : lignes_) {
    const auto* e = static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, l.Eleve));
    if (e == nullptr) continue;
    if (!rangsClasses) l.Cles[0] = cle(critere1_, l.Eleve, *e);
    l.Cles[1] = cle(critere2_, l.Eleve, *e);
    // Surname and first names break ties, unless they are the two levels already.
    if (!parNoms) l.Cles[2] = texte_court::Lire(e->Nom, 25) + '\x01' + texte_court::Lire(e->Prenom, 25);
  }
  XiRestaurerPosition(TableEleves);
  struct Ordre {
    int32_t Rang;
    uint32_t Ligne;
  };
  std::vector<Ordre> ordre(lignes_.size());
  for (size_t i = 0; i < lignes_.size(); ++i)
    ordre[i] = {rangsClasses ? classes.Rangs[lignes_[i].Eleve] : 0, static_cast<uint32_t>(i)};
  std::sort(ordre.begin(), ordre.end(), [this](const Ordre& a, const Ordre& b) {
    if (a.Rang != b.Rang) return a.Rang < b.Rang;
    const LigneListeEleve& x = lignes_[a.Ligne];
    const LigneListeEleve& y = lignes_[b.Ligne];
    for (int i = 0; i < 3; ++i) {
      const int c = ComparerCleListeEleves(x.Cles[i], y.Cles[i]);
      if (c != 0) return c < 0;
    }
    return x.Eleve < y.Eleve;
  });
  std::vector<LigneListeEleve> triees;
  triees.reserve(lignes_.size());
  for (const Ordre& o : ordre) {
    triees.push_back(std::move(lignes_[o.Ligne]));
    if (rangsClasses) triees.back().Cles[0] = classes.Textes[triees.back().Eleve];
  }
  lignes_ = std::move(triees);
}

uint32_t TLignesListeEleves::EleveDeLigne(int32_t ligne) const {
  return ligne >= 1 && ligne <= Nombre() ? lignes_[static_cast<size_t>(ligne - 1)].Eleve : 0;
}

int32_t TLignesListeEleves::LigneDeEleve(uint32_t eleve) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Eleve == eleve) return static_cast<int32_t>(i + 1);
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

void ReinitialiserEleveEnSaisie() {
  EleveEnSaisie = TypeEleve{};
  EleveEnSaisie.Visible = 1;
  EleveEnSaisie.Marque = 1;
}

bool CreerEleveEnSaisie() {
  if (!CreerEleve(texte_court::Lire(EleveEnSaisie.Nom, 25), texte_court::Lire(EleveEnSaisie.Prenom, 25),
                  EleveEnSaisie.DateNaissance))
    return false;
  MarquerEleve(true);
  AnnulerFiltreEleves(1);
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
  return true;
}

}  // namespace velcor::ecrans
