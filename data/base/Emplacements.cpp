#include "data/base/Emplacements.h"

#include <cctype>
#include <cstring>

int32_t NumerosTables[kNombreEmplacements] = {};
velcor::TypeVersion VersionBase{"", kVersionCourante[0], kVersionCourante[1], kVersionCourante[2], 0};

namespace {

constexpr DispositionAncienne kPonderations[] = {{3, 0, 20, 4}, {3, 0, 21, 4}};
constexpr DispositionAncienne kJoursFeries[] = {{2, 0, 14, 8}};
constexpr DispositionAncienne kEleves[] = {{4, 0, 1, 184}, {4, 0, 6, 448}, {4, 0, 9, 456}};
constexpr DispositionAncienne kFamilles[] = {{2, 0, 3, 15}, {2, 0, 86, 15}, {2, 0, 103, 15}, {4, 0, 3, 15}, {4, 0, 99, 15}};
constexpr DispositionAncienne kSousFamilles[] = {{2, 0, 86, 20}, {2, 0, 91, 20}};
constexpr DispositionAncienne kTypologies[] = {{2, 0, 12, 14}, {4, 0, 99, 20}};
constexpr DispositionAncienne kRelationsMatieres[] = {{4, 0, 99, 8}};
constexpr DispositionAncienne kCursus[] = {{4, 0, 99, 31}};
constexpr DispositionAncienne kStatuts[] = {{3, 1, 6, 48}, {5, 0, 3, 68}};
constexpr DispositionAncienne kPartitions[] = {{3, 0, 0, 24}, {4, 0, 8, 28}};
constexpr DispositionAncienne kRelationsRessources[] = {{3, 0, 0, 12}, {3, 1, 99, 8}};
constexpr DispositionAncienne kCours[] = {{2, 0, 48, 64},  {2, 0, 119, 76}, {3, 0, 0, 88},  {3, 0, 2, 108},
                                          {3, 0, 5, 112},  {3, 0, 12, 192}, {3, 1, 7, 200}, {4, 0, 99, 103}};
constexpr DispositionAncienne kIndisponibilites[] = {{3, 0, 0, 20}};
constexpr DispositionAncienne kApports[] = {{2, 0, 65, 112}, {4, 0, 99, 16}};
constexpr DispositionAncienne kAccesRessources[] = {{3, 0, 4, 12}};
constexpr DispositionAncienne kQuotites[] = {{2, 0, 108, 216}, {4, 0, 99, 420}};

#define AUCUNE nullptr, 0
#define ANCIENNES(t) t, static_cast<int32_t>(sizeof(t) / sizeof(t[0]))

constexpr DescriptionEmplacement kEmplacements[kNombreEmplacements] = {
    {".CIV", 0x06, "civilities", 6, AUCUNE},
    {".PON", 0x07, "weightings", 4, ANCIENNES(kPonderations)},
    {".CAL", 0x08, "calendars", 111, AUCUNE},
    {".JRF", 0x09, "public holidays", 16, ANCIENNES(kJoursFeries)},
    {".MAD", 0x2E, "admission modalities", 61, AUCUNE},
    {".PAY", 0x28, "countries", 66, AUCUNE},
    {".LIE", 0x29, "places of birth", 36, AUCUNE},
    {".ELE", 0x2A, "students", 536, ANCIENNES(kEleves)},
    {".FMR", 0x0B, "families", 15, ANCIENNES(kFamilles)},
    {".SFM", 0x0C, "sub-families", 20, ANCIENNES(kSousFamilles)},
    {".TYP", 0x0D, "course typologies", 28, ANCIENNES(kTypologies)},
    {".MAT", 0x0E, "subjects", 228, AUCUNE},
    {".RLM", 0x0F, "subject relations", 8, ANCIENNES(kRelationsMatieres)},
    {".CUR", 0x10, "curricula", 52, ANCIENNES(kCursus)},
    {".MDL", 0x34, "modules", 52, AUCUNE},
    {".STP", 0x25, "teacher statuses", 72, ANCIENNES(kStatuts)},
    {".SIT", 0x30, "sites", 40, AUCUNE},
    {".TSI", 0x31, "travel times between sites", 16, AUCUNE},
    {".RES", 0x11, "resources", 560, AUCUNE},
    {".PRT", 0x12, "partitions", 44, ANCIENNES(kPartitions)},
    {".RFM", 0x13, "family memberships", 12, AUCUNE},
    {".RLR", 0x14, "resource relations", 12, ANCIENNES(kRelationsRessources)},
    {".LPP", 0x2F, "part links", 12, AUCUNE},
    {".RLP", -1, "resource-partition relations", 8, AUCUNE},
    {".LCL", 0x17, "class labels", 80, AUCUNE},
    {".RGC", 0x18, "course groupings", 9, AUCUNE},
    {".MCR", 0x27, "course memos", 264, AUCUNE},
    {".CRS", 0x19, "courses", 102, ANCIENNES(kCours)},
    {".RLC", 0x1A, "course-resource links", 16, AUCUNE},
    {".RPC", 0x1B, "course fractions", 8, AUCUNE},
    {".IRS", 0x1D, "resource unavailabilities", 24, ANCIENNES(kIndisponibilites)},
    {".ICR", 0x1E, "course unavailabilities", 24, ANCIENNES(kIndisponibilites)},
    {".PAM", 0x16, "subject contributions", 20, ANCIENNES(kApports)},
    {".RRU", 0x20, "limited access of resources", 44, ANCIENNES(kAccesRessources)},
    {".PRC", 0x21, "limited access of courses", 40, AUCUNE},
    {".APP", 0x22, "teacher quotas", 212, ANCIENNES(kQuotites)},
    {".RRE", 0x2B, "student memberships", 12, AUCUNE},
    {".LSL", 0x2C, "room labels", 80, AUCUNE},
    {".PSI", 0x2D, "internet publication settings", 560, AUCUNE},
    {".RRM", 0x33, "resource-subject relations", 12, AUCUNE},
    {".RCM", 0x35, "curriculum-module relations", 8, AUCUNE},
    {".RAP", 0x36, "contribution-period relations", 20, AUCUNE},
};

#undef AUCUNE
#undef ANCIENNES

}  // namespace

const DescriptionEmplacement& Emplacement(int32_t emplacement) { return kEmplacements[emplacement]; }

int32_t TailleStockeePourVersion(int32_t emplacement, const velcor::TypeVersion& version, bool& ancienne) {
  const DescriptionEmplacement& e = kEmplacements[emplacement];
  for (int32_t i = 0; i < e.NombreAnciennes; ++i) {
    const DispositionAncienne& a = e.Anciennes[i];
    if (velcor::VersionInferieureA(version, a.Majeure, a.Mineure, a.Release, 0, 3)) {
      ancienne = true;
      return a.Taille;
    }
  }
  ancienne = false;
  return e.TailleStockee;
}

int32_t TailleStockeeMaximum(int32_t emplacement) {
  const DescriptionEmplacement& e = kEmplacements[emplacement];
  int32_t taille = e.TailleStockee;
  for (int32_t i = 0; i < e.NombreAnciennes; ++i)
    if (e.Anciennes[i].Taille > taille) taille = e.Anciennes[i].Taille;
  return taille;
}

int32_t EmplacementDeExtension(const char* extension) {
  for (int32_t i = 0; i < kNombreEmplacements; ++i) {
    const char* a = kEmplacements[i].Extension;
    const char* b = extension;
    while (*a && *b && std::toupper(static_cast<unsigned char>(*a)) == std::toupper(static_cast<unsigned char>(*b))) {
      ++a;
      ++b;
    }
    if (*a == 0 && *b == 0) return i;
  }
  return -1;
}

void VersionBaseCourante() {
  VersionBase.Majeure = kVersionCourante[0];
  VersionBase.Mineure = kVersionCourante[1];
  VersionBase.Release = kVersionCourante[2];
}

bool BaseDeVersionAncienne() {
  return velcor::VersionInferieureA(VersionBase, kVersionCourante[0], kVersionCourante[1], kVersionCourante[2], 0, 3);
}
