#pragma once
// The root of the object model. `TObject` knows its class (a `TClasse` descriptor: name,
// parent, maker of a blank instance); `TObjetInterfacable` adds interfaces found by GUID that
// are never reference-counted: holding or releasing an interface never keeps an object alive
// nor frees it, an owner always frees its objects explicitly. `TListeObjetsInterfacable` is the
// owning list of objects the rest of the model builds on.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

class TObject;

// A class reference: one descriptor per class, compared by address.
struct TClasse {
  const char* Nom;
  const TClasse* Parent;  // nullptr for TObject
  // Makes a blank instance with the default constructor; nullptr for a class that cannot.
  TObject* (*CreerVierge)();

  bool HeriteDe(const TClasse& autre) const;  // true for the class itself too
};

template <class T>
constexpr TObject* (*FabriqueVierge())() {
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    return []() -> TObject* { return new T(); };
  else
    return nullptr;
}

// Placed first in the body of every class of the model, so that it answers its own class
// (a class without it answers its parent's). Leaves the access private.
#define VELCOR_CLASSE(NomClasse, NomParent)                                        \
 public:                                                                           \
  static const ::TClasse& ClasseStatique() {                                       \
    static const ::TClasse classe{#NomClasse, &NomParent::ClasseStatique(),        \
                                  ::FabriqueVierge<NomClasse>()};                  \
    return classe;                                                                 \
  }                                                                                \
  const ::TClasse& Classe() const override { return ClasseStatique(); }            \
                                                                                   \
 private:

class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static const TClasse& ClasseStatique();
  virtual const TClasse& Classe() const { return ClasseStatique(); }
  std::string ClassName() const { return Classe().Nom; }
  bool InheritsFrom(const TClasse& classe) const { return Classe().HeriteDe(classe); }
};

// A GUID in its registry form, readable at compile time:
//   constexpr TGUID IID_X = GuidDepuisTexte("{2976B4CE-F0DA-4151-81AC-A00A6696ECA1}");
struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  uint8_t D4[8] = {};

  friend constexpr bool operator==(const TGUID& a, const TGUID& b) {
    if (a.D1 != b.D1 || a.D2 != b.D2 || a.D3 != b.D3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.D4[i] != b.D4[i]) return false;
    return true;
  }
};

namespace detail_guid {
constexpr unsigned Hexa(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  throw "chiffre hexadécimal attendu dans un GUID";
}
constexpr uint32_t Lire(const char* t, int debut, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 4) | Hexa(t[debut + i]);
  return v;
}
}  // namespace detail_guid

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (38 characters).
template <std::size_t N>
constexpr TGUID GuidDepuisTexte(const char (&t)[N]) {
  static_assert(N == 39, "un GUID s'écrit sur 38 caractères avec ses accolades");
  if (t[0] != '{' || t[9] != '-' || t[14] != '-' || t[19] != '-' || t[24] != '-' || t[37] != '}')
    throw "GUID mal formé";
  TGUID g;
  g.D1 = detail_guid::Lire(t, 1, 8);
  g.D2 = static_cast<uint16_t>(detail_guid::Lire(t, 10, 4));
  g.D3 = static_cast<uint16_t>(detail_guid::Lire(t, 15, 4));
  g.D4[0] = static_cast<uint8_t>(detail_guid::Lire(t, 20, 2));
  g.D4[1] = static_cast<uint8_t>(detail_guid::Lire(t, 22, 2));
  for (int i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<uint8_t>(detail_guid::Lire(t, 25 + 2 * i, 2));
  return g;
}

inline constexpr int32_t S_OK = 0;
inline constexpr int32_t E_NOINTERFACE = static_cast<int32_t>(0x80004002u);

// An interface is an abstract class carrying its GUID as `static constexpr TGUID IID`.
// It is never deleted through: the object behind it has an owner.
class TObjetInterfacable : public TObject {
  VELCOR_CLASSE(TObjetInterfacable, TObject)
 public:
  TObjetInterfacable() = default;

  // S_OK and the interface in `obj` when the object's class implements `iid`, else
  // E_NOINTERFACE and nullptr.
  int32_t QueryInterface(const TGUID& iid, void** obj);
  // Holding an interface does not keep the object alive: both answer 1 and do nothing.
  int32_t _AddRef() { return 1; }
  int32_t _Release() { return 1; }

 protected:
  // A class that implements interfaces answers them here, then asks its parent:
  //   if (iid == IMine::IID) return static_cast<IMine*>(this);
  //   return Parent::ObtenirInterface(iid);
  virtual void* ObtenirInterface(const TGUID& iid);
};

// The interface I of an object, or nullptr (also for nullptr and objects outside the model).
template <class I>
I* Supports(TObject* objet) {
  auto* o = dynamic_cast<TObjetInterfacable*>(objet);
  void* interface = nullptr;
  if (o == nullptr || o->QueryInterface(I::IID, &interface) != S_OK) return nullptr;
  return static_cast<I*>(interface);
}

// Owning list of objects: while it owns its objects (the default), an object removed from it
// (Delete, Remove, Clear, SetItem over it, the list's end) is freed; Extract hands it back.
class TListeObjetsInterfacable : public TObjetInterfacable {
  VELCOR_CLASSE(TListeObjetsInterfacable, TObjetInterfacable)
 public:
  explicit TListeObjetsInterfacable(bool possedeObjets = true) : possede_(possedeObjets) {}
  ~TListeObjetsInterfacable() override;

  bool OwnsObjects() const { return possede_; }
  void SetOwnsObjects(bool possede) { possede_ = possede; }

  int Count() const { return static_cast<int>(objets_.size()); }
  TObject* Items(int index) const;              // nullptr outside 0..Count-1
  void SetItem(int index, TObject* objet);      // frees the object replaced when owning
  TObject* First() const { return Items(0); }
  TObject* Last() const { return Items(Count() - 1); }

  int Add(TObject* objet);                      // answers its index
  void Insert(int index, TObject* objet);       // index clamped to 0..Count
  void Delete(int index);                       // nothing outside 0..Count-1
  int Remove(TObject* objet);                   // first occurrence; its former index or -1
  TObject* Extract(TObject* objet);             // taken out, never freed; nullptr when absent
  int IndexOf(const TObject* objet) const;      // -1 when absent
  void Clear();

 private:
  std::vector<TObject*> objets_;
  bool possede_;
};
