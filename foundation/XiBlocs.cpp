#include "foundation/XiBlocs.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "foundation/Xi.h"
#include "foundation/XiArbre.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(a, n) ((void)(a), (void)(n))
#define ASAN_UNPOISON_MEMORY_REGION(a, n) ((void)(a), (void)(n))
#endif

namespace {

struct BlocsLibres {
  struct Bloc {
    std::size_t Taille;
    void* Adresse;
  };
  static constexpr std::size_t kSeaux = 64;
  std::vector<Bloc> Seaux[kSeaux];
  std::size_t Octets = 0;
  constexpr BlocsLibres() = default;
  static std::size_t Seau(std::size_t taille) { return (taille * 0x9E3779B97F4A7C15ull) >> 58; }
  void Vider() {
    for (std::vector<Bloc>& seau : Seaux) {
      for (const Bloc& b : seau) {
        ASAN_UNPOISON_MEMORY_REGION(b.Adresse, b.Taille);
        std::free(b.Adresse);
      }
      seau.clear();
    }
    Octets = 0;
  }
  ~BlocsLibres();
};
static_assert(BlocsLibres::kSeaux == 64, "Seau takes the hash's top 6 bits");
constinit thread_local BlocsLibres blocsLibres;
// Set when the thread's kept blocks are gone (its end): a table destroyed later frees its blocks.
constinit thread_local bool blocsLibresFinis VELCOR_TLS_PROGRAMME = false;
BlocsLibres::~BlocsLibres() {
  Vider();
  blocsLibresFinis = true;
}
// A page holds at most XiTaillePageMax bytes and its margin; a base's tables, pages included, come
// to some MB, and the total kept is bounded by that.
constexpr std::size_t kOctetsBlocGarde = std::size_t{XiTaillePageMax} + xi_pas::kMarge;
constexpr std::size_t kOctetsBlocsGardes = std::size_t{4} << 20;

// Trees of destroyed tables, emptied, for the next tables made: a base's reading destroys every
// table and makes it again, and each index's tree is a handful of blocks and vectors allocated one
// by one, grown again as its table fills. Trees holding little are kept, up to a total, so what
// waits stays small; a thread keeps those its own destructions left.
struct ArbresLibres {
  std::vector<ArbreXi*> Arbres;
  std::size_t Octets = 0;
  constexpr ArbresLibres() = default;
  void Vider() {
    for (ArbreXi* a : Arbres) delete a;
    Arbres.clear();
    Octets = 0;
  }
  ~ArbresLibres();
};
constinit thread_local ArbresLibres arbresLibres;
// Set when the thread's kept trees are gone (its end): a table destroyed later frees its trees.
constinit thread_local bool arbresLibresFinis VELCOR_TLS_PROGRAMME = false;
ArbresLibres::~ArbresLibres() {
  Vider();
  arbresLibresFinis = true;
}
// A tree of a table of some thousands of records (a school's students, its memberships) holds tens of
// KB, its map from numbers to leaves alone 4 bytes a slot: such trees are kept too, or each reading
// of the base would allocate them again, their pools grown block by block.
constexpr std::size_t kOctetsArbreGarde = std::size_t{64} << 10;
constexpr std::size_t kOctetsArbresGardes = std::size_t{2} << 20;

}  // namespace

namespace xi_blocs {

void* PrendreBloc(std::size_t taille, bool zero) {
  if (taille == 0) return nullptr;
  std::vector<BlocsLibres::Bloc>& seau = blocsLibres.Seaux[BlocsLibres::Seau(taille)];
  for (std::size_t i = blocsLibresFinis ? 0 : seau.size(); i-- > 0;) {
    if (seau[i].Taille != taille) continue;
    void* bloc = seau[i].Adresse;
    seau[i] = seau.back();
    seau.pop_back();
    blocsLibres.Octets -= taille;
    ASAN_UNPOISON_MEMORY_REGION(bloc, taille);
    if (zero) std::memset(bloc, 0, taille);
    return bloc;
  }
  void* bloc = zero ? std::calloc(1, taille) : std::malloc(taille);
  if (bloc == nullptr) throw std::bad_alloc();
  return bloc;
}

void RendreBloc(void*& bloc, std::size_t taille) {
  if (bloc == nullptr) return;
  if (!blocsLibresFinis && taille <= kOctetsBlocGarde && blocsLibres.Octets + taille <= kOctetsBlocsGardes) {
    std::vector<BlocsLibres::Bloc>& seau = blocsLibres.Seaux[BlocsLibres::Seau(taille)];
    seau.push_back({taille, bloc});
    blocsLibres.Octets += taille;
    ASAN_POISON_MEMORY_REGION(bloc, taille);
  } else {
    std::free(bloc);
  }
  bloc = nullptr;
}

void RendreArbre(ArbreXi* a) {
  if (a == nullptr) return;
  if (!arbresLibresFinis && a->Octets() <= kOctetsArbreGarde) {
    a->Vider();
    const std::size_t octets = a->Octets();
    if (arbresLibres.Octets + octets <= kOctetsArbresGardes) {
      arbresLibres.Arbres.push_back(a);
      arbresLibres.Octets += octets;
      return;
    }
  }
  delete a;
}

ArbreXi* NouvelArbre(const TableXi* t) {
  ArbreXi* a = nullptr;
  if (!arbresLibres.Arbres.empty()) {
    a = arbresLibres.Arbres.back();
    arbresLibres.Arbres.pop_back();
    arbresLibres.Octets -= a->Octets();
  } else {
    a = new ArbreXi;
  }
  a->FeuilleDe.Couvrir(static_cast<uint32_t>(t->Capacite) + 1);
  return a;
}

}  // namespace xi_blocs
