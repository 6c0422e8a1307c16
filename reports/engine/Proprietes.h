#pragma once
// Property trees: named, typed values kept sorted by name (without regard to case, in the
// user locale's order), where a value may itself be a tree, addressed by dotted paths
// ("Page.Marges.Haut"). A tree owns its values, and a tree value owns its sub-tree. Every
// operation that fails raises one of the small exception classes below and leaves the tree as
// it was. Print options and print settings travel in these trees; SauvegardeurTLV and
// SauvegardeurXML store them.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ObjetInterfacable.h"

namespace velcor::rapports {

// The kind of a value; the same numbers are the tag bytes of the TLV form.
enum TypeValeurPropriete : uint8_t {
  tvInteger = 0,     // signed 32-bit
  tvCardinal = 1,    // unsigned 32-bit
  tvInt64 = 2,       // signed 64-bit
  tvExtended = 3,    // 80-bit extended number (held as long double)
  tvString = 4,      // 8-bit text
  tvBoolean = 5,
  tvProprietes = 6,  // a nested tree
  tvSet = 7,         // a set of up to 256 elements: bit n of byte n div 8 is element n
  tvBlob = 8,        // a block of bytes
};
inline constexpr int kNombreTypesValeur = 9;
// The kinds' names, as the XML form names its elements.
inline constexpr const char* kNomsTypesValeur[kNombreTypesValeur] = {
    "Integer", "Cardinal", "Int64", "Extended", "String", "Boolean", "Proprietes", "Set", "Blob"};
inline constexpr int kTailleEnsemble = 32;

class TProprietes;

// One value carried by copy. Only the field of `Type` is meaningful. A tree is carried by
// reference: a record built by ValeurProprietes hands the tree to the value it is added as,
// and a record read from a tree refers to the sub-tree the tree still owns.
struct ValeurPropriete {
  TypeValeurPropriete Type = tvInteger;
  int32_t Integer = 0;
  uint32_t Cardinal = 0;
  int64_t Int64 = 0;
  long double Extended = 0;
  std::string String;
  bool Boolean = false;
  TProprietes* Proprietes = nullptr;
  uint8_t Set[kTailleEnsemble] = {};
  std::vector<uint8_t> Blob;
};

ValeurPropriete ValeurInteger(int32_t n);
ValeurPropriete ValeurCardinal(uint32_t n);
ValeurPropriete ValeurInt64(int64_t n);
ValeurPropriete ValeurExtended(long double x);
ValeurPropriete ValeurString(std::string_view texte);
ValeurPropriete ValeurBoolean(bool b);
// The record refers to the tree; adding the record to a tree gives it the tree to own.
ValeurPropriete ValeurProprietes(TProprietes* arbre);
ValeurPropriete ValeurEnsemble(const void* octets, int taille);  // the first `taille` bytes, rest 0
ValeurPropriete ValeurBlob(std::vector<uint8_t> octets);

// Typed accessors: each checks the kind first (EExceptionProprieteTypeMismatch).
int32_t EnInteger(const ValeurPropriete& v);
uint32_t EnCardinal(const ValeurPropriete& v);
long double EnExtended(const ValeurPropriete& v);
std::string EnString(const ValeurPropriete& v);
bool EnBoolean(const ValeurPropriete& v);
TProprietes* EnProprietes(const ValeurPropriete& v);  // still owned by its tree

// "Type mismatch : %d attendu %d trouvé" (expected, then found) when they differ.
void VerifierTypeValeur(TypeValeurPropriete trouve, TypeValeurPropriete attendu);

class EExceptionPropriete : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprieteInexistante : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprietePathInvalide : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
// The sorted string list's refusal of a name it already holds.
class EStringListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
inline constexpr const char* kTexteDoublonListe = "Liste de cha\xEEnes : les doublons ne sont pas admis";

// One stored value; frees the sub-tree of a tree value.
class TValeurProp : public TObject {
  VELCOR_CLASSE(TValeurProp, TObject)
 public:
  TValeurProp() = default;
  // Takes the tree of a tree value (an empty one when the record holds none).
  explicit TValeurProp(ValeurPropriete valeur);
  ~TValeurProp() override;

  ValeurPropriete Valeur;
};

class TProprietes : public TObject {
  VELCOR_CLASSE(TProprietes, TObject)
 public:
  TProprietes() = default;
  ~TProprietes() override;

  // Frees every value, and through them the sub-trees.
  void Vider();

  // Splits at the first ".": head and rest (empty without a "."). A path starting with "."
  // raises EExceptionProprietePathInvalide.
  static void DecouperChemin(std::string_view chemin, std::string& tete, std::string& reste);

  // Adds the value at the path; intermediate levels must exist. With `remplacer`, a name
  // present has its value replaced; without, it raises EStringListError.
  void AjouterValeur(std::string_view chemin, std::unique_ptr<TValeurProp> valeur, bool remplacer);
  void Ajouter(std::string_view chemin, const ValeurPropriete& valeur);
  void AjouterEnsemble(std::string_view chemin, const void* octets, int taille);

  bool Chercher(std::string_view chemin, ValeurPropriete& valeur) const;
  // As Chercher; a missing path raises EExceptionProprieteInexistante.
  void Lire(std::string_view chemin, ValeurPropriete& valeur) const;
  // Copies `nombre` bytes (at most 32) of the set at the path; false when the path is missing.
  bool LireEnsemble(std::string_view chemin, void* tampon, int nombre) const;
  bool Existe(std::string_view chemin) const;
  // Detaches the sub-tree at the path and hands it over; nullptr when the last name is missing
  // (or names a value that is not a tree, which is then left in place).
  std::unique_ptr<TProprietes> Extraire(std::string_view chemin);

  // A tree independent of its source: texts, blobs and sub-trees copied.
  static std::unique_ptr<TProprietes> Copier(const TProprietes& arbre);

  int Nombre() const { return static_cast<int>(entrees_.size()); }
  void Element(int position, std::string& nom, ValeurPropriete& valeur) const;
  // The same, without copying: for the writers of the stored forms.
  const std::string& NomElement(int position) const;
  const ValeurPropriete& ValeurElement(int position) const;

 private:
  struct Entree {
    std::string nom;
    std::unique_ptr<TValeurProp> valeur;
  };
  // The position of the name, or where it would be inserted, with whether it is there.
  std::pair<size_t, bool> Position(std::string_view nom) const;
  // The value at the end of the path, nullptr when a name is missing; raises the path error
  // when an intermediate name is not a tree, unless `sansErreur` (then nullptr too).
  const TValeurProp* Resoudre(std::string_view chemin, bool sansErreur) const;
  void VerifierPosition(int position) const;

  std::vector<Entree> entrees_;
};

}  // namespace velcor::rapports
