/*
 * Makes typed value records and keeps them in trees sorted by name, reached by dotted paths.
 * Lookup and insertion share Position, so the order it searches by is the order it keeps. Reads go
 * down the levels in the loop of Resoudre, while adding and extracting recurse into the sub-tree.
 * A record's tree is a bare pointer: ownership starts when a TValeurProp wraps the record and ends
 * in its destructor, so code that detaches or copies a sub-tree must deal with that pointer
 * itself.
 */
#include "reports/engine/Proprietes.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Collation.h"
#include "platform/core/Format.h"

namespace velcor::rapports {

using platform::Format;

namespace {

constexpr char kSeparateurChemin = '.';

ValeurPropriete ValeurDeType(TypeValeurPropriete type) {
  ValeurPropriete v;
  v.Type = type;
  return v;
}

// Both motifs take the kind found, then the kind needed: a path going through a string reports
// type 4 and not 6.
[[noreturn]] void PathInvalide(const char* motif, TypeValeurPropriete trouve) {
  throw EExceptionProprietePathInvalide(Format(motif, {static_cast<int>(trouve), static_cast<int>(tvProprietes)}));
}

constexpr const char* kMotifPathInvalideLecture =
    "Path invalide : sous-propri\xE9t\xE9 de type %d et non %d (tvProprietes)";
// The adding path's message writes "propriete" without accents.
constexpr const char* kMotifPathInvalideAjout = "Path invalide : sous-propriete de type %d et non %d (tvProprietes)";

}  // namespace

ValeurPropriete ValeurInteger(int32_t n) {
  ValeurPropriete v = ValeurDeType(tvInteger);
  v.Integer = n;
  return v;
}

ValeurPropriete ValeurCardinal(uint32_t n) {
  ValeurPropriete v = ValeurDeType(tvCardinal);
  v.Cardinal = n;
  return v;
}

ValeurPropriete ValeurInt64(int64_t n) {
  ValeurPropriete v = ValeurDeType(tvInt64);
  v.Int64 = n;
  return v;
}

ValeurPropriete ValeurExtended(long double x) {
  ValeurPropriete v = ValeurDeType(tvExtended);
  v.Extended = x;
  return v;
}

ValeurPropriete ValeurString(std::string_view texte) {
  ValeurPropriete v = ValeurDeType(tvString);
  v.String = std::string(texte);
  return v;
}

ValeurPropriete ValeurBoolean(bool b) {
  ValeurPropriete v = ValeurDeType(tvBoolean);
  v.Boolean = b;
  return v;
}

ValeurPropriete ValeurProprietes(TProprietes* arbre) {
  ValeurPropriete v = ValeurDeType(tvProprietes);
  v.Proprietes = arbre;
  return v;
}

ValeurPropriete ValeurEnsemble(const void* octets, int taille) {
  ValeurPropriete v = ValeurDeType(tvSet);
  // Sizes above 32 are cut, and zero or less leaves the set empty without touching octets. Two
  // bytes fill elements 0 to 15; 16 to 255 stay absent.
  if (taille > 0) std::memcpy(v.Set, octets, static_cast<size_t>(std::min(taille, kTailleEnsemble)));
  return v;
}

ValeurPropriete ValeurBlob(std::vector<uint8_t> octets) {
  ValeurPropriete v = ValeurDeType(tvBlob);
  v.Blob = std::move(octets);
  return v;
}

// The arguments come as found then expected, but the message prints them the other way round:
// EnString on an integer gives "4 attendu 0 trouvé".
void VerifierTypeValeur(TypeValeurPropriete trouve, TypeValeurPropriete attendu) {
  if (trouve == attendu) return;
  throw EExceptionProprieteTypeMismatch(
      Format("Type mismatch : %d attendu %d trouv\xE9", {static_cast<int>(attendu), static_cast<int>(trouve)}));
}

int32_t EnInteger(const ValeurPropriete& v) {
  VerifierTypeValeur(v.Type, tvInteger);
  return v.Integer;
}

uint32_t EnCardinal(const ValeurPropriete& v) {
  VerifierTypeValeur(v.Type, tvCardinal);
  return v.Cardinal;
}

long double EnExtended(const ValeurPropriete& v) {
  VerifierTypeValeur(v.Type, tvExtended);
  return v.Extended;
}

std::string EnString(const ValeurPropriete& v) {
  VerifierTypeValeur(v.Type, tvString);
  return v.String;
}

bool EnBoolean(const ValeurPropriete& v) {
  VerifierTypeValeur(v.Type, tvBoolean);
  return v.Boolean;
}

TProprietes* EnProprietes(const ValeurPropriete& v) {
  VerifierTypeValeur(v.Type, tvProprietes);
  return v.Proprietes;
}

TValeurProp::TValeurProp(ValeurPropriete valeur) : Valeur(std::move(valeur)) {
  // A tree value built here thus has a tree behind it, which the descents by path rely on when
  // they follow the pointer without a test.
  if (Valeur.Type == tvProprietes && Valeur.Proprietes == nullptr) Valeur.Proprietes = new TProprietes();
}

// The kind decides, not the pointer. Deleting the tree destroys its own values in turn, so a whole
// branch goes with its top value.
TValeurProp::~TValeurProp() {
  if (Valeur.Type == tvProprietes) delete Valeur.Proprietes;
}

TProprietes::~TProprietes() { Vider(); }

void TProprietes::Vider() { entrees_.clear(); }

// "Page.Marges.Haut" gives "Page" and "Marges.Haut"; "Page." gives the same result as "Page", an
// empty rest. The path must not be a view of tete or reste, which are overwritten while it is
// still being read.
void TProprietes::DecouperChemin(std::string_view chemin, std::string& tete, std::string& reste) {
  const size_t point = chemin.find(kSeparateurChemin);
  if (point == 0)
    throw EExceptionProprietePathInvalide(
        Format("S\xE9parateur \"%s\" mal plac\xE9 dans \"%s\"", {kSeparateurChemin, chemin}));
  if (point == std::string_view::npos) {
    tete = std::string(chemin);
    reste.clear();
  } else {
    tete = std::string(chemin.substr(0, point));
    reste = std::string(chemin.substr(point + 1));
  }
}

std::pair<size_t, bool> TProprietes::Position(std::string_view nom) const {
  // Trees are mostly filled in their sorted order (read back from their stored forms): try
  // the end first.
  if (entrees_.empty()) return {0, false};
  // With "Haut" and "Page" stored, "Zoom" returns {2, false} and "Page" {1, true} after this one
  // comparison; "Marges" goes on to the binary search and returns {1, false}.
  const int dernier = platform::ComparerTexteSansCasse(entrees_.back().nom, nom);
  if (dernier < 0) return {entrees_.size(), false};
  if (dernier == 0) return {entrees_.size() - 1, true};
  const auto it = std::lower_bound(entrees_.begin(), entrees_.end(), nom, [](const Entree& e, std::string_view n) {
    return platform::ComparerTexteSansCasse(e.nom, n) < 0;
  });
  const size_t p = static_cast<size_t>(it - entrees_.begin());
  // The search gives the first name not below the one asked for, which may be a different name,
  // hence the equality test.
  return {p, it != entrees_.end() && platform::ComparerTexteSansCasse(it->nom, nom) == 0};
}

// Goes down one level per call, passing the value's ownership along. The checks come before the
// change, so a refusal leaves the entries untouched.
void TProprietes::AjouterValeur(std::string_view chemin, std::unique_ptr<TValeurProp> valeur, bool remplacer) {
  std::string tete, reste;
  DecouperChemin(chemin, tete, reste);  // the value is freed with its holder if this raises
  if (reste.empty()) {
    const auto [position, present] = Position(tete);
    if (present) {
      if (!remplacer) throw EStringListError(kTexteDoublonListe);
      // Only the value changes: replacing "Haut" through the path "haut" keeps the spelling
      // "Haut".
      if (entrees_[position].valeur != valeur) entrees_[position].valeur = std::move(valeur);
      return;
    }
    // Inserting exactly where Position said keeps the names sorted, without which its binary
    // search would miss entries.
    entrees_.insert(entrees_.begin() + static_cast<std::ptrdiff_t>(position), Entree{std::move(tete), std::move(valeur)});
    return;
  }
  const auto [position, present] = Position(tete);
  if (!present)
    throw EExceptionProprieteInexistante(Format("Sous-propri\xE9t\xE9 non trouv\xE9" "e : %s", {tete}));
  const ValeurPropriete& v = entrees_[position].valeur->Valeur;
  if (v.Type != tvProprietes) PathInvalide(kMotifPathInvalideAjout, v.Type);
  v.Proprietes->AjouterValeur(reste, std::move(valeur), remplacer);
}

void TProprietes::Ajouter(std::string_view chemin, const ValeurPropriete& valeur) {
  // The new holder owns the record's tree from here on, even if the addition then raises: the tree
  // is freed with the holder, and the caller must not delete it again.
  AjouterValeur(chemin, std::make_unique<TValeurProp>(valeur), false);
}

void TProprietes::AjouterEnsemble(std::string_view chemin, const void* octets, int taille) {
  Ajouter(chemin, ValeurEnsemble(octets, taille));
}

// sansErreur silences only the case of a value that is not a tree in mid-path. If "a" is an
// integer, "a.b" gives nullptr with it and raises without it; a path starting with a dot raises
// either way.
const TValeurProp* TProprietes::Resoudre(std::string_view chemin, bool sansErreur) const {
  const TProprietes* niveau = this;
  std::string tete, reste;
  std::string suite(chemin);
  for (;;) {
    DecouperChemin(suite, tete, reste);
    const auto [position, present] = niveau->Position(tete);
    if (!present) return nullptr;
    const TValeurProp* valeur = niveau->entrees_[position].valeur.get();
    if (reste.empty()) return valeur;
    if (valeur->Valeur.Type != tvProprietes) {
      if (sansErreur) return nullptr;
      PathInvalide(kMotifPathInvalideLecture, valeur->Valeur.Type);
    }
    niveau = valeur->Valeur.Proprietes;
    // The rest becomes the next path; the swap also keeps the path and the two outputs of
    // DecouperChemin in separate strings.
    suite.swap(reste);
  }
}

// When a name is missing, the caller's record is left as it was.
bool TProprietes::Chercher(std::string_view chemin, ValeurPropriete& valeur) const {
  const TValeurProp* v = Resoudre(chemin, false);
  if (v == nullptr) return false;
  valeur = v->Valeur;
  return true;
}

void TProprietes::Lire(std::string_view chemin, ValeurPropriete& valeur) const {
  if (!Chercher(chemin, valeur))
    throw EExceptionProprieteInexistante(Format("Propri\xE9t\xE9 non trouv\xE9" "e : %s", {chemin}));
}

bool TProprietes::LireEnsemble(std::string_view chemin, void* tampon, int nombre) const {
  const TValeurProp* v = Resoudre(chemin, false);
  if (v == nullptr) return false;
  // A negative count copies nothing, and the call still returns true for a path that exists.
  std::memcpy(tampon, v->Valeur.Set, static_cast<size_t>(std::clamp(nombre, 0, kTailleEnsemble)));
  return true;
}

bool TProprietes::Existe(std::string_view chemin) const { return Resoudre(chemin, true) != nullptr; }

std::unique_ptr<TProprietes> TProprietes::Extraire(std::string_view chemin) {
  std::string tete, reste;
  DecouperChemin(chemin, tete, reste);
  const auto [position, present] = Position(tete);
  if (!present) return nullptr;
  ValeurPropriete& v = entrees_[position].valeur->Valeur;
  if (!reste.empty()) {
    if (v.Type != tvProprietes) PathInvalide(kMotifPathInvalideLecture, v.Type);
    return v.Proprietes->Extraire(reste);
  }
  if (v.Type != tvProprietes) return nullptr;
  // The tree gets its new owner first, then the value forgets it; otherwise erasing the entry
  // would delete the tree about to be returned.
  std::unique_ptr<TProprietes> arbre(v.Proprietes);
  v.Proprietes = nullptr;
  v.Type = tvInteger;  // its value object no longer owns the tree
  entrees_.erase(entrees_.begin() + static_cast<std::ptrdiff_t>(position));
  return arbre;
}

std::unique_ptr<TProprietes> TProprietes::Copier(const TProprietes& arbre) {
  auto copie = std::make_unique<TProprietes>();
  copie->entrees_.reserve(arbre.entrees_.size());
  for (const Entree& e : arbre.entrees_) {
    auto valeur = std::make_unique<TValeurProp>(e.valeur->Valeur);  // texts and blobs copied with it
    if (valeur->Valeur.Type == tvProprietes) {
      // Cleared before the recursive copy: should that raise, the half-built value is destroyed
      // and would otherwise delete the source's sub-tree.
      valeur->Valeur.Proprietes = nullptr;  // the source's sub-tree is not the copy's
      valeur->Valeur.Proprietes = Copier(*e.valeur->Valeur.Proprietes).release();
    }
    // The source is already sorted, so appending in its order keeps the copy sorted without a
    // search.
    copie->entrees_.push_back(Entree{e.nom, std::move(valeur)});
  }
  return copie;
}

void TProprietes::VerifierPosition(int position) const {
  if (position < 0 || position >= Nombre())
    throw EExceptionProprieteInexistante(Format("Index propri\xE9t\xE9 hors limites (%d)", {position}));
}

void TProprietes::Element(int position, std::string& nom, ValeurPropriete& valeur) const {
  VerifierPosition(position);
  nom = entrees_[static_cast<size_t>(position)].nom;
  valeur = entrees_[static_cast<size_t>(position)].valeur->Valeur;
}

// The reference is good only until the tree changes, since an insertion or removal can move the
// entries.
const std::string& TProprietes::NomElement(int position) const {
  VerifierPosition(position);
  return entrees_[static_cast<size_t>(position)].nom;
}

const ValeurPropriete& TProprietes::ValeurElement(int position) const {
  VerifierPosition(position);
  return entrees_[static_cast<size_t>(position)].valeur->Valeur;
}

}  // namespace velcor::rapports
