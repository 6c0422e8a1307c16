/*
 * Reads, keeps and writes the user's configuration as a binary stream: a header of int32 fields,
 * then numbered items in a fixed order. `config` holds what no other unit owns, and service
 * structures and hooks carry the rest to and from its owners. A reading first lays down the
 * defaults, then covers them with the items that the stream's version contains, so a block that
 * does not read keeps its default. `VersionConfiguration` is shared by the item readers and holds
 * the stream's version only while one is being read. The writer produces the current layout alone,
 * so its order must match the reader's item by item.
 */
#include "data/base/ConfigurationUtilisateur.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/FormatParametresImpression.h"
#include "data/base/GlobalesBase.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/NetXi.h"
#include "data/base/OrdrePlanning.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/TextesCourts.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Sites.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Flux.h"

// The version that the item readers compare against. It is the current one outside a reading;
// `LireConfigurationSansReprise` sets it from the header and `LireConfigurationUtilisateur` puts
// it back.
velcor::TypeVersion VersionConfiguration{"", 5, 0, 6, 1};
SectionVisibilite SectionsVisibilite[kNombreSectionsVisibilite];
ServicesListesVisibilite ListesVisibilite;
TCrochet<void()> RafraichirApresConfiguration{"RafraichirApresConfiguration", "shell/EcranPrincipal", SansEffet};
TCrochet<void()> TrisApresConfiguration{"TrisApresConfiguration", "screens/resources/TrisListes", SansEffet};
ServicesOrdreInformationsConfiguration OrdreInformationsConfiguration;
ServicesColonnesConfiguration ColonnesConfiguration;
ServicesPlacesExcluesConfiguration PlacesExcluesConfiguration;
ServicesOccupationConfiguration OccupationConfiguration;
ServicesPeriodesConfiguration PeriodesServicesConfiguration;
ServicesTextesMemorisesConfiguration TextesMemorisesConfiguration;
ServicesProprietesGrilleConfiguration ProprietesGrilleConfiguration;
ServicesParametresImpressionConfiguration ParametresImpressionConfiguration;

namespace {

using velcor::platform::TMemoryStream;
using velcor::platform::TStream;
using OctetsConfigurationUtilisateur = std::vector<uint8_t>;

// Header fields are named by byte offset and indexed by offset / 4: offset 196 is field 49.
constexpr int32_t kChamps = kTailleEnteteConfiguration / 4;
constexpr int32_t kTaillePlaces = 1008;
// An old print record is a 4-byte number and two parts of 500 bytes; the current one is a 4-byte
// number and two parts of 1000.
constexpr int32_t kTailleImpressionAncienne = 1004;
constexpr int32_t kTailleImpression = 2004;
constexpr int32_t kTailleTotauxAnciens = 6984;
constexpr int32_t kLongueurEtablissementConfigurationUtilisateur = 255;

// Sort columns by header offset, with the default that stands for 0.
struct ColonneTri {
  int32_t Offset, Defaut;
};
// A 0 in one of these header fields means that no column was chosen, so the defaults, the reading
// and the writing all go through this table to replace it.
constexpr ColonneTri kColonnesTri[] = {{196, 12}, {200, 14}, {204, 3}, {208, 2}, {212, 2}, {216, 2},
                                       {220, 2},  {224, 2},  {228, 2}, {232, 2}, {236, 1}, {240, 2}};

// The small items after the visibility lists: item number, size, first version that holds it.
struct Petit {
  int32_t Numero, Taille;
  int32_t Version[3];
  int32_t Defaut;
};
// The rows stand in stream order and are walked by both the reader and the writer, so a row moved
// or inserted shifts everything after it. The number is also the index into `Petits`, which ends
// at 66, and a size other than 1 is treated as 4.
constexpr Petit kPetits[] = {
    {31, 1, {3, 1, 99}, 0}, {32, 1, {3, 1, 99}, 1}, {33, 1, {3, 1, 99}, 15}, {34, 4, {3, 1, 99}, 1},
    {35, 1, {3, 1, 99}, 0}, {36, 1, {3, 1, 99}, 0}, {37, 1, {4, 0, 2}, 0},
    // 38 is the places block, between 37 and 39.
    {39, 1, {4, 0, 5}, 0},  {40, 1, {4, 0, 10}, 1}, {41, 1, {4, 0, 99}, 0}, {42, 1, {4, 0, 99}, 0},
    {43, 1, {4, 0, 99}, 0}, {44, 1, {4, 0, 99}, 0}, {45, 1, {4, 0, 99}, 1}, {46, 1, {4, 0, 99}, 0},
    {47, 4, {4, 0, 99}, 1}, {48, 1, {4, 0, 99}, 0}, {49, 1, {4, 0, 99}, 0}, {50, 1, {4, 0, 99}, 1},
    {51, 1, {4, 0, 99}, 0}, {52, 1, {4, 0, 99}, 1}, {53, 1, {4, 0, 99}, 1}, {54, 1, {4, 0, 99}, 0},
    {55, 1, {4, 0, 99}, 0}, {56, 1, {4, 0, 99}, 1}, {57, 4, {4, 0, 99}, 3}, {58, 1, {4, 0, 99}, 0},
    {59, 4, {4, 0, 99}, 2}, {60, 4, {4, 0, 99}, 3}, {61, 4, {4, 0, 99}, 2}, {62, 4, {4, 0, 99}, 1},
    {63, 1, {4, 0, 99}, 0}, {64, 1, {5, 0, 1}, 0},  {65, 4, {5, 0, 5}, 0},  {66, 4, {5, 0, 5}, 0},
};

// Everything of the configuration that is not held by another unit.
struct Configuration {
  // Kept as raw fields, so that values without a named use here survive a reading and a writing.
  int32_t Entete[kChamps] = {};
  // The bytes of a `TypeDomaineHebdomadaire`, copied as they are.
  uint8_t Semaines[7] = {};
  OctetsConfigurationUtilisateur Couleurs = OctetsConfigurationUtilisateur(64);
  int32_t SuiviCFA = 0xFF;
  int32_t RecapitulatifCFA = 7;
  OctetsConfigurationUtilisateur PeriodeServices = OctetsConfigurationUtilisateur(64);
  uint8_t Composantes[6] = {0, 0, 0, 0, 0, 1};
  // The list, notice and common planning print blocks (their layouts belong to the print screens).
  OctetsConfigurationUtilisateur Listes = OctetsConfigurationUtilisateur(7808), Avis = OctetsConfigurationUtilisateur(4428), Communs = OctetsConfigurationUtilisateur(604);
  OctetsConfigurationUtilisateur TextesImportExport[2] = {OctetsConfigurationUtilisateur(256), OctetsConfigurationUtilisateur(256)};
  // Filled only from streams below 3.1.99, where this block stands between the lists and the
  // notices. The writer has no such item.
  OctetsConfigurationUtilisateur TotauxAnciens = OctetsConfigurationUtilisateur(kTailleTotauxAnciens);
  // Item 17, per section: the section as read, for the sections whose table has no unit installed.
  OctetsConfigurationUtilisateur Sections[kNombreSectionsVisibilite];
  OctetsConfigurationUtilisateur Catalogue;                 // item 18, the whole record list
  OctetsConfigurationUtilisateur Impression;                // item 19, current layout, while its owner is not installed
  uint8_t CriteresTri[9] = {3, 3, 2, 2, 1, 2, 2, 6, 13};
  uint8_t ChoixImpressionCours[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int32_t RangCalendrier = 0;
  OctetsConfigurationUtilisateur VisibiliteMatieres, VisibiliteEleves, VisibiliteUtilisateurs;  // items 27, 29, 30
  // Slots 0 to 30 are not used, and slot 38 stays 0 because that item is the places block.
  std::array<int32_t, 67> Petits{};                                     // by item number
  // Each byte starts at 1, not 0.
  OctetsConfigurationUtilisateur Places = OctetsConfigurationUtilisateur(kTaillePlaces, 1);
  OctetsConfigurationUtilisateur ProprietesGrille;  // item 67 as read, while its owner is not installed
  int32_t Item68 = 0;
  bool ConfirmerObjetVide = true, FermerApresEnvoi = false;  // items 69, 70
};
// The one instance. `DefautsConfigurationUtilisateur` replaces it whole and carries over only the
// notices and the sort criteria.
Configuration config;

// The defaults of every value; with `rafraichir`, the owners refresh after them.
void DefautsConfigurationUtilisateur(bool rafraichir);

// True when the stream is older than a.b.c. An item introduced in a.b.c is therefore read when
// this answers false, and reading it on the wrong side would shift every later item.
bool SousConfigurationUtilisateur(int32_t a, int32_t b, int32_t c) { return velcor::VersionInferieureA(VersionConfiguration, a, b, c, 0, 3); }

void EcrireEntierConfigurationUtilisateur(TStream& flux, int32_t v) { flux.Write(&v, 4); }

bool LireEntierConfigurationUtilisateur(TStream& flux, int32_t& v) { return flux.Read(&v, 4) == 4; }

// A block of exactly `taille` bytes into `octets`; false (octets untouched) otherwise, the stored
// block being skipped whole when its size was read.
bool LireBlocExact(TStream& flux, void* octets, int32_t taille) {
  // Kept so that a block of another size can be stepped over from its start.
  const int64_t debut = flux.Position();
  int32_t stockee = 0;
  // Without a usable size the next block cannot be found. Going to the end makes the later reads
  // fail too, and their values keep the defaults.
  if (!LireEntierConfigurationUtilisateur(flux, stockee) || stockee < 0 || stockee > flux.Restant()) {
    flux.SetPosition(flux.Size());
    return false;
  }
  if (stockee != taille) {
    // The 4 bytes of the size count as well: a block at 100 with a stored size of 10 ends at 114.
    flux.SetPosition(debut + 4 + stockee);
    return false;
  }
  // Read aside first, so that a short read does not leave the destination half filled.
  OctetsConfigurationUtilisateur tampon(static_cast<size_t>(taille));
  if (taille > 0 && flux.Read(tampon.data(), taille) != taille) return false;
  if (taille > 0) std::memcpy(octets, tampon.data(), static_cast<size_t>(taille));
  return true;
}

void EcrireBlocConfigurationUtilisateur(TStream& flux, const void* octets, int32_t taille) { TKvStream::EcrireBloc(flux, octets, taille); }

// A block of `taille` bytes whose stored form may be shorter (older layouts): the start filled, the
// rest left as it is (the defaults). A layout that was reordered since (`converti`) is read past and
// leaves the block as it is: the older order is not known here.
bool LireBlocPrefixe(TStream& flux, uint8_t* cible, int32_t taille, int32_t stockee, bool avecTaille, bool converti) {
  // The stored size is the one the caller expects for the stream's version. With a size in front,
  // the block must have exactly that size; without one, the bytes are taken directly.
  OctetsConfigurationUtilisateur tampon(static_cast<size_t>(stockee));
  if (avecTaille) {
    if (!LireBlocExact(flux, tampon.data(), stockee)) return false;
  } else if (flux.Read(tampon.data(), stockee) != stockee) {
    return false;
  }
  // Tested after the read, because the bytes must be consumed even when their order cannot be
  // used.
  if (converti) return false;
  // A stored form of 2744 bytes replaces the first 2744 and leaves the defaults behind them. A
  // form longer than the block would lose its end.
  std::memcpy(cible, tampon.data(), std::min<size_t>(tampon.size(), static_cast<size_t>(taille)));
  return true;
}

// One of the two older timetable print blocks (files below 4.0.99), over its defaults.
void LireGrillesAnciennes(TStream& flux, uint8_t* cible) {
  // The versions are tested from the oldest up and the first match wins, so the order of the lines
  // matters. A 3.1.12 stream passes the tests for 3.1.3 and 3.1.10 and stops at 3.1.13, which
  // gives 4472.
  const int32_t stockee = SousConfigurationUtilisateur(3, 1, 3)    ? 4444
                          : SousConfigurationUtilisateur(3, 1, 10) ? 4460
                          : SousConfigurationUtilisateur(3, 1, 13) ? 4472
                          : SousConfigurationUtilisateur(3, 1, 99) ? 3840
                          : SousConfigurationUtilisateur(4, 0, 1)  ? 4480
                          : SousConfigurationUtilisateur(4, 0, 7)  ? 4488
                          : SousConfigurationUtilisateur(4, 0, 8)  ? 4500
                          : SousConfigurationUtilisateur(4, 0, 11) ? 4508
                          : SousConfigurationUtilisateur(4, 0, 13) ? 4516
                                           : 4520;
  // The 4444 and 3840 layouts have another field order: they are read past and the defaults stay.
  LireBlocPrefixe(flux, cible, format_impression::kTailleGrilles, stockee, true, stockee == 4444 || stockee == 3840);
}

// Item 9 over its defaults; after a read, the four last printed slots within the day.
void LirePlannings(TStream& flux) {
  // Starts from the current layout and walks the versions from the oldest up. The two layouts
  // below 3.0.26 have no size in front of them, hence `prefixe` false; a wrong value there would
  // take the first 4 bytes of data for a size.
  int32_t taille = format_impression::kTaillePlannings;
  bool prefixe = true, converti = false;
  if (SousConfigurationUtilisateur(3, 0, 25)) {
    taille = 2620;
    prefixe = false;
    converti = true;
  } else if (SousConfigurationUtilisateur(3, 0, 26)) {
    taille = 2624;
    prefixe = false;
    converti = true;
  } else if (SousConfigurationUtilisateur(3, 1, 3)) {
    taille = 2704;
    converti = true;
  } else if (SousConfigurationUtilisateur(3, 1, 13)) {
    taille = 2744;
  } else if (SousConfigurationUtilisateur(3, 1, 99)) {
    taille = 2760;
  } else if (SousConfigurationUtilisateur(4, 0, 11)) {
    taille = 2808;
  } else if (SousConfigurationUtilisateur(4, 0, 13)) {
    taille = 2812;
  } else if (SousConfigurationUtilisateur(4, 0, 99)) {
    taille = 2816;
  } else if (velcor::VersionInferieureA(VersionConfiguration, 5, 0, 0, 2, 4)) {
    taille = 2840;
  }
  if (!LireBlocPrefixe(flux, ParametresImpressionPlannings, format_impression::kTaillePlannings, taille, prefixe,
                       converti))
    return;
  namespace p = format_impression::plannings;
  // A stored slot can lie beyond the day of the present base. With 20 slots a day the last is 19:
  // a stored 23 becomes 19 and a stored 15 stays.
  const int32_t dernier = Geometrie.CreneauxParJour - 1;
  for (int32_t i = 0; i < format_impression::kSlotsPlannings; ++i) {
    uint8_t* champ = ParametresImpressionPlannings + p::kDernierCreneau + 4 * i;
    if (format_impression::Entier(champ, 0) > dernier) std::memcpy(champ, &dernier, 4);
  }
}

// A record list kept as it stands: count, record size and the records, each checked against what
// the stream holds.
bool LireListeBrute(TStream& flux, OctetsConfigurationUtilisateur& liste) {
  // The two numbers are read once to measure the list, then the stream goes back here so that they
  // are copied along with the records. Three records of 12 bytes give a vector of 44 bytes.
  const int64_t debut = flux.Position();
  int32_t nombre = 0, taille = 0;
  if (!LireEntierConfigurationUtilisateur(flux, nombre) || !LireEntierConfigurationUtilisateur(flux, taille) || nombre < 0 || taille < 0 ||
      static_cast<int64_t>(nombre) * taille > flux.Restant()) {
    // A list that claims more than the stream holds ends the reading, since the start of the next
    // item is not known.
    flux.SetPosition(flux.Size());
    liste.clear();
    return false;
  }
  const int64_t total = 8 + static_cast<int64_t>(nombre) * taille;
  liste.resize(static_cast<size_t>(total));
  flux.SetPosition(debut);
  flux.ReadBuffer(liste.data(), total);
  return true;
}

// A vector too short for its own two numbers stands for no list. An empty one is written in its
// place, with the given record size, so that the reader still finds both numbers.
void EcrireListeBrute(TStream& flux, const OctetsConfigurationUtilisateur& liste, int32_t tailleParDefaut) {
  if (liste.size() >= 8) {
    flux.Write(liste.data(), static_cast<int64_t>(liste.size()));
  } else {
    EcrireEntierConfigurationUtilisateur(flux, 0);
    EcrireEntierConfigurationUtilisateur(flux, tailleParDefaut);
  }
}

// Fields not named below start at 0.
void DefautsEntete() {
  std::memset(config.Entete, 0, sizeof config.Entete);
  config.Entete[44 / 4] = 1;
  config.Entete[kOffsetOccupationTotaleConfiguration / 4] = 1;
  config.Entete[24 / 4] = 1;
  config.Entete[96 / 4] = 6;
  config.Entete[112 / 4] = 1;
  config.Entete[120 / 4] = 1;
  config.Entete[248 / 4] = -1;
  for (const ColonneTri& c : kColonnesTri) config.Entete[c.Offset / 4] = c.Defaut;
  // Must follow the loop, which has just given this field the 2 of the table.
  config.Entete[216 / 4] = 3;
}

// Cleared first, because the slots without a row in the table have no default of their own.
void DefautsPetits() {
  config.Petits.fill(0);
  for (const Petit& p : kPetits) config.Petits[static_cast<size_t>(p.Numero)] = p.Defaut;
}

// Item 16 as the planning lines hold it, to the grids' display choices (an empty block for the
// defaults); a block they refuse gives both their defaults.
void DonnerOrdreInformations(bool defauts) {
  std::string bloc;
  if (!defauts) {
    TMemoryStream tampon;
    EcrireOrdrePlanning(tampon);
    bloc.assign(reinterpret_cast<const char*>(tampon.Memory()), static_cast<size_t>(tampon.Size()));
  }
  if (!OrdreInformationsConfiguration.Prendre(bloc)) OrdrePlanningParDefaut();
}

// Item 17, one section.
void LireSection(TStream& flux, int32_t s) {
  SectionVisibilite& section = SectionsVisibilite[s];
  // Kept so that a section without an owner can be copied with its three leading numbers.
  const int64_t debut = flux.Position();
  int32_t nombre = 0, stockee = 0, tailleEntree = 0;
  if (!LireEntierConfigurationUtilisateur(flux, nombre) || !LireEntierConfigurationUtilisateur(flux, stockee) || !LireEntierConfigurationUtilisateur(flux, tailleEntree) || nombre < 0) {
    flux.SetPosition(flux.Size());
    return;
  }
  // Worked out before anything else, so that each later way out can land on the next section. Two
  // entries of 8 bytes end 28 bytes after the start: 12 for the numbers and 16 for the entries.
  const int64_t fin = flux.Position() + static_cast<int64_t>(nombre) * (tailleEntree > 0 ? tailleEntree : 0);
  const DescripteurTablePersistante* d =
      section.Emplacement >= 0 ? DescripteurTable(NumerosTables[section.Emplacement]) : nullptr;
  if (!section.Fixer || d == nullptr) {
    // Kept as read for the unit that will own it.
    if (fin <= flux.Size()) {
      // The copy includes the 12 leading bytes, which is the form that `EcrireSection` writes
      // back.
      config.Sections[s].resize(static_cast<size_t>(fin - debut));
      flux.SetPosition(debut);
      flux.ReadBuffer(config.Sections[s].data(), fin - debut);
    }
    flux.SetPosition(fin);
    return;
  }
  // The defaults go in before the entries, so that records the stream does not list have theirs
  // and not the flags of an earlier reading.
  if (section.Defauts) section.Defauts();
  // An entry of another size, or ids that cannot be rescaled (a stored size of 0 or less), skip
  // the section.
  if (tailleEntree != 8 || stockee <= 0) {
    flux.SetPosition(fin);
    return;
  }
  void* table = *d->VariableTable;
  // The loop moves the table's current record, which belongs to whoever called.
  if (table != nullptr) XiSauverPosition(table);
  for (int32_t i = 0; i < nombre; ++i) {
    uint8_t entree[8];
    if (flux.Read(entree, 8) != 8) break;
    int32_t ident = 0;
    std::memcpy(&ident, entree, 4);
    // An ident is proportional to the record size of its table, so it is rescaled when that size
    // has changed: 240 stored with records of 120 becomes 300 with records of 150. The product is
    // made in 64 bits because it can exceed an int32 before the division.
    const int64_t courant = static_cast<int64_t>(ident) * d->TailleStockee / stockee;
    if (courant <= 0 || courant > INT32_MAX) continue;
    // A record that is no longer in the table is passed over, and the following entries still
    // count.
    if (!PositionnerTablePersistante(NumerosTables[section.Emplacement], static_cast<int32_t>(courant))) continue;
    uint8_t drapeaux[4];
    std::memcpy(drapeaux, entree + 4, 4);
    section.Fixer(drapeaux);
  }
  if (table != nullptr) XiRestaurerPosition(table);
  // Needed after a short read, which leaves the loop before the end of the section.
  flux.SetPosition(fin);
}

// Writes from the table when its owner is installed and open, else the bytes kept by
// `LireSection`, else an empty section. One of the three must be written, since the reader expects
// the section at this place.
void EcrireSection(TStream& flux, int32_t s) {
  SectionVisibilite& section = SectionsVisibilite[s];
  const DescripteurTablePersistante* d =
      section.Emplacement >= 0 ? DescripteurTable(NumerosTables[section.Emplacement]) : nullptr;
  if (!section.Lire || d == nullptr || *d->VariableTable == nullptr) {
    // Anything shorter than the three leading numbers is not a kept section.
    if (config.Sections[s].size() >= 12) {
      flux.Write(config.Sections[s].data(), static_cast<int64_t>(config.Sections[s].size()));
    } else {
      EcrireEntierConfigurationUtilisateur(flux, 0);
      EcrireEntierConfigurationUtilisateur(flux, d != nullptr ? d->TailleStockee : 0);
      EcrireEntierConfigurationUtilisateur(flux, 8);
    }
    return;
  }
  void* table = *d->VariableTable;
  XiSauverPosition(table);
  // Gathered first because the count stands before the entries in the stream.
  std::vector<uint8_t> entrees;
  int32_t nombre = 0;
  for (bool b = XiPremier(table, 0); b; b = XiSuivant(table, 0)) {
    const int32_t ident = IdentDeNumeroTable(section.Emplacement, XiNumeroCourant(table));
    uint8_t drapeaux[4] = {};
    section.Lire(drapeaux);
    const auto* i = reinterpret_cast<const uint8_t*>(&ident);
    // Each entry is 8 bytes: the ident, then four flag bytes, of which those the section does not
    // use stay 0.
    entrees.insert(entrees.end(), i, i + 4);
    entrees.insert(entrees.end(), drapeaux, drapeaux + 4);
    ++nombre;
  }
  XiRestaurerPosition(table);
  EcrireEntierConfigurationUtilisateur(flux, nombre);
  EcrireEntierConfigurationUtilisateur(flux, d->TailleStockee);
  EcrireEntierConfigurationUtilisateur(flux, 8);
  if (!entrees.empty()) flux.Write(entrees.data(), static_cast<int64_t>(entrees.size()));
}

}  // namespace

// Widens each record of 1004 bytes to 2004 and hands the list to the owner of the print settings.
// False means that nothing was handed over; the stream has then been moved past the records or to
// its end, unless even the leading numbers were missing or negative.
bool LireAnciensParametresImpression(TStream& flux) {
  // Streams below 3.0.11 hold no record size, so the old size is assumed from the start.
  int32_t nombre = 0, taille = kTailleImpressionAncienne;
  if (!LireEntierConfigurationUtilisateur(flux, nombre) || nombre < 0) return false;
  if (!SousConfigurationUtilisateur(3, 0, 11)) {
    if (!LireEntierConfigurationUtilisateur(flux, taille)) return false;
    if (taille != kTailleImpressionAncienne) {
      // Records of another size are not read, but stepped over, or every later item would be read
      // from inside them.
      const int64_t saut = taille > 0 ? static_cast<int64_t>(nombre) * taille : 0;
      flux.SetPosition(flux.Position() + std::min(saut, flux.Restant()));
      return false;
    }
  }
  // Checked before the allocation below, so that the count cannot ask for more than the stream
  // supports.
  if (static_cast<int64_t>(nombre) * taille > flux.Restant()) {
    flux.SetPosition(flux.Size());
    return false;
  }
  // Zero filled, so the parts of the wider layout that the old one lacks read as 0. The two
  // leading numbers are those of a current list.
  OctetsConfigurationUtilisateur liste(8 + static_cast<size_t>(nombre) * kTailleImpression, 0);
  std::memcpy(liste.data(), &nombre, 4);
  std::memcpy(liste.data() + 4, &kTailleImpression, 4);
  for (int32_t i = 0; i < nombre; ++i) {
    uint8_t ancien[kTailleImpressionAncienne];
    flux.ReadBuffer(ancien, kTailleImpressionAncienne);
    uint8_t* nouveau = liste.data() + 8 + static_cast<size_t>(i) * kTailleImpression;
    std::memcpy(nouveau, ancien, 4);  // print number
    const uint8_t* panneau = ancien + 4;
    uint8_t* zone = nouveau + 4;
    // The first 500 bytes are spread over 1000 in three pieces: 0 to 140 stay in place, 141 to 192
    // go to 341, and 193 to 499 go to 593. The gaps between them keep their zeros.
    std::memcpy(zone, panneau, 141);
    std::memcpy(zone + 341, panneau + 141, 52);
    std::memcpy(zone + 593, panneau + 193, 307);
    // The second part moves as one piece, from 504 in the old record to 1004 in the new one.
    std::memcpy(nouveau + 4 + 1000, ancien + 4 + 500, 500);
  }
  return ParametresImpressionConfiguration.Lire(liste);
}

namespace {

// Item 19: the print settings in the current layout (older records of 1004 bytes are widened).
void LireImpression(TStream& flux) {
  // The list is in its current form from 4.0.4 on. One with another record size has already been
  // read past by `LireListeBrute` and is dropped without disturbing the next item.
  if (!SousConfigurationUtilisateur(4, 0, 4)) {
    OctetsConfigurationUtilisateur liste;
    if (LireListeBrute(flux, liste) && liste.size() >= 8 && std::memcmp(liste.data() + 4, &kTailleImpression, 4) == 0) {
      ParametresImpressionConfiguration.Lire(liste);
    }
    return;
  }
  LireAnciensParametresImpression(flux);
}

// The item has three histories: absent below 3.1.99, eight choices below 4.0.99, ten from there
// on. Whenever it is not read, all ten choices are set to 1.
void LireChoixImpressionCours(TStream& flux) {
  uint8_t f[10];
  bool lu = false;
  if (SousConfigurationUtilisateur(3, 1, 99)) {
    lu = false;
  } else if (!SousConfigurationUtilisateur(4, 0, 99)) {
    lu = LireBlocExact(flux, f, 10);
  } else {
    uint8_t b[8];
    lu = LireBlocExact(flux, b, 8);
    // The eight older choices keep their order; places 2 and 9 have no older counterpart and
    // become 0.
    const uint8_t r[10] = {b[0], b[1], 0, b[2], b[3], b[4], b[5], b[6], b[7], 0};
    std::memcpy(f, r, 10);
  }
  if (lu) {
    std::memcpy(config.ChoixImpressionCours, f, 10);
  } else {
    std::memset(config.ChoixImpressionCours, 1, 10);
  }
}

// A stream older than the item is not touched: trying to read would consume the block of the next
// item. A block present with another size is stepped over and also gives the default.
int32_t LirePetit(TStream& flux, const Petit& p, int32_t defaut) {
  if (SousConfigurationUtilisateur(p.Version[0], p.Version[1], p.Version[2])) return defaut;
  if (p.Taille == 1) {
    uint8_t v = 0;
    return LireBlocExact(flux, &v, 1) ? v : defaut;
  }
  int32_t v = 0;
  return LireBlocExact(flux, &v, 4) ? v : defaut;
}

// The user parameters' share of the small items.
void VersParametres() {
  // The same eight items as in `DepuisParametres`, in the other direction. An item added to one
  // must be added to the other, or it is lost between a reading and a writing.
  TParametresUtilisateur& u = ParametresUtilisateur();
  const auto& p = config.Petits;
  u.SetOrdreRapport(static_cast<uint8_t>(p[32]));
  u.SetColonnesRapport(static_cast<uint8_t>(p[33]));
  u.SetHtmlModifiees(static_cast<uint8_t>(p[52]));
  u.SetHtmlAJour(static_cast<uint8_t>(p[53]));
  u.SetCodesCursus(static_cast<uint8_t>(p[54]));
  u.SetCodesModules(static_cast<uint8_t>(p[55]));
  u.SetFermerFenetreImportExport(static_cast<uint8_t>(p[63]));
  u.SetCodeMatiereFacultatif(static_cast<uint8_t>(p[64]));
}

// Refreshes the eight slots whose real holder is the user parameters. The writer has to call it
// before it walks `Petits`.
void DepuisParametres() {
  const TParametresUtilisateur& u = ParametresUtilisateur();
  auto& p = config.Petits;
  p[32] = u.OrdreRapport();
  p[33] = u.ColonnesRapport();
  p[52] = u.HtmlModifiees();
  p[53] = u.HtmlAJour();
  p[54] = u.CodesCursus();
  p[55] = u.CodesModules();
  p[63] = u.FermerFenetreImportExport();
  p[64] = u.CodeMatiereFacultatif();
}

// Selects the weeks 1 to 52 that the base does not lock. If 1 to 3 are locked, the selection is 4
// to 52.
void SemainesParDefaut() {
  TypeDomaineHebdomadaire semaines;
  for (int32_t s = 1; s <= 52; ++s)
    if (!ParametresDeLaBase().DomaineVerrouillage().Contient(s)) semaines.Inclure(s);
  std::memcpy(config.Semaines, semaines.Octets, 7);
}

// The occupancy options to their holder.
void DonnerOptionsOccupation() { OccupationConfiguration.Prendre(OptionsOccupationGardeesConfiguration()); }

// Hands what was read, or the defaults, to the owners. The three lists go first, the missing
// entries are completed after them, and the refresh hook comes last so that it finds everything in
// place.
void Rafraichir() {
  DonnerOptionsOccupation();
  if (PeriodesServicesConfiguration.Prendre) PeriodesServicesConfiguration.Prendre(config.PeriodeServices);
  for (int32_t t = 0; t < 2; ++t) {
    const uint8_t* bloc = config.TextesImportExport[t].data();
    // The first byte is the length. At most 255, it cannot reach past the 256 bytes of the block.
    TextesMemorisesConfiguration.Prendre(t, std::string(reinterpret_cast<const char*>(bloc) + 1, bloc[0]));
  }
  ListesVisibilite.Prendre(kListeVisibiliteMatieres, config.VisibiliteMatieres);
  ListesVisibilite.Prendre(kListeVisibiliteEleves, config.VisibiliteEleves);
  ListesVisibilite.Prendre(kListeVisibiliteDefauts, config.VisibiliteUtilisateurs);
  ListesVisibilite.Completer();
  CreerVisibilitesManquantes();
  if (RafraichirApresConfiguration) RafraichirApresConfiguration();
}

// Reads the header's values into their owners.
void PrendreEntete(uint8_t (&entete)[kTailleEnteteConfiguration]) {
  // Every field is kept, and the corrections below are made in this copy. The stream's version
  // must already be set, since several of them depend on it.
  std::memcpy(config.Entete, entete, sizeof config.Entete);
  int32_t* e = config.Entete;
  TParametresUtilisateur& u = ParametresUtilisateur();
  u.SetPlacementSurJoursFeries(static_cast<uint8_t>(e[56 / 4]));
  uint8_t premier = static_cast<uint8_t>(e[76 / 4]), dernier = static_cast<uint8_t>(e[80 / 4]);
  // Below 4.0.99 the two fields hold the index of a working day and not the day itself, so they
  // are converted by the base parameters.
  if (SousConfigurationUtilisateur(4, 0, 99)) {
    premier = static_cast<uint8_t>(ParametresDeLaBase().JourOuvreDIndice(e[76 / 4]));
    dernier = static_cast<uint8_t>(ParametresDeLaBase().JourOuvreDIndice(e[80 / 4]));
  }
  u.SetPremierJourAffiche(premier);
  u.SetDernierJourAffiche(dernier);
  // A count of 0 or less is ignored, and the value set with the defaults stays.
  if (e[84 / 4] > 0) u.SetNombreJoursAffiches(e[84 / 4]);
  if (e[96 / 4] == 0) e[96 / 4] = 6;
  // When field 116 is 0, only a 0 in field 120 is replaced. When it is 1, field 120 must be 1 or
  // 2, and another value becomes 1.
  if (e[116 / 4] == 0 && e[120 / 4] == 0) e[120 / 4] = 1;
  if (e[116 / 4] == 1 && e[120 / 4] != 1 && e[120 / 4] != 2) e[120 / 4] = 1;
  // Cleared so that the loop below gives it the default: the stored column is not used for these
  // streams.
  if (SousConfigurationUtilisateur(3, 0, 31)) e[224 / 4] = 0;
  if (SousConfigurationUtilisateur(3, 1, 0)) {
    // The older column numbers are moved up by one. In field 204 a 1 stays and a 3 becomes 4; in
    // field 212 even 0 moves, to 1. This must come before the loop, which would turn that 0 into
    // the default.
    if (e[204 / 4] > 1) ++e[204 / 4];
    ++e[212 / 4];
  }
  for (const ColonneTri& c : kColonnesTri)
    if (e[c.Offset / 4] == 0) e[c.Offset / 4] = c.Offset == 216 ? 3 : c.Defaut;
}

void LireConfigurationSansReprise(TStream& flux) {
  uint8_t entete[kTailleEnteteConfiguration] = {};
  // The header is read in two halves, because the first one is enough to tell whether the rest has
  // a known form.
  if (flux.Read(entete, 128) != 128) {
    InitialiserParametresUtilisateur();
    return;
  }
  auto champ = [&](int32_t offset) {
    int32_t v;
    std::memcpy(&v, entete + offset, 4);
    return v;
  };
  // The older 64-byte header of 16-bit words is not read.
  if (static_cast<uint32_t>(champ(20)) > 1 || static_cast<uint32_t>(champ(44)) > 1 ||
      static_cast<uint32_t>(champ(52)) > 1) {
    InitialiserParametresUtilisateur();
    return;
  }
  // The build starts at 0, because the next line needs the three other numbers to know whether
  // offset 28 holds a build at all. Below 5.0.0 that field has another meaning, and items 41 and
  // 42 take their default from it.
  VersionConfiguration = velcor::TypeVersion{"", champ(0), champ(4), champ(8), 0};
  if (!SousConfigurationUtilisateur(5, 0, 0)) VersionConfiguration.Build = champ(28);
  // The version test comes first, so the second half is not read from a stream that is given up
  // anyway. In both cases the user gets the full defaults.
  if (SousConfigurationUtilisateur(3, 0, 11) || flux.Read(entete + 128, 128) != 128) {
    InitialiserParametresUtilisateur();
    return;
  }
  // False because the owners are refreshed once, at the end, when the items are in. Refreshing
  // here would show them defaults that are about to be replaced.
  DefautsConfigurationUtilisateur(false);
  // The entries come from the stream; the resources it does not list get theirs afterwards.
  CreerTableVisibilites();
  // The defaults ran with the current version: the stream's version counts from here.
  VersionConfiguration = velcor::TypeVersion{"", champ(0), champ(4), champ(8), SousConfigurationUtilisateur(5, 0, 0) ? 0 : champ(28)};
  PrendreEntete(entete);

  // Items 1 to 15.
  uint8_t semaines[7];
  if (LireBlocExact(flux, semaines, 7)) std::memcpy(config.Semaines, semaines, 7);
  LireBlocExact(flux, config.Couleurs.data(), 64);
  int32_t suivi = 0;
  if (LireBlocExact(flux, &suivi, 4)) {
    // Bits that the older streams did not have are switched on. Below 3.0.25 both lines apply:
    // 0x0F becomes 0x7F and then 0xFF.
    if (SousConfigurationUtilisateur(3, 0, 25)) suivi |= 0x70;
    if (SousConfigurationUtilisateur(3, 1, 0)) suivi |= 0xC0;
    config.SuiviCFA = suivi;
  }
  if (!SousConfigurationUtilisateur(3, 1, 0)) LireBlocExact(flux, &config.RecapitulatifCFA, 4);
  uint8_t nom[256];
  if (LireBlocExact(flux, nom, 256)) {
    const std::string texte = LireChampCourt(nom, kLongueurEtablissementConfigurationUtilisateur);
    const bool administrateur = CrochetsGlobales.UtilisateurCourantEstAdministrateur &&
                                CrochetsGlobales.UtilisateurCourantEstAdministrateur();
    // From these older streams an administrator's name becomes the name of the base. It is
    // assigned directly: no command is sent and the base is not marked.
    if (administrateur && SousConfigurationUtilisateur(3, 0, 13) && !texte.empty()) Reglages.NomEtablissement = texte;
    // Tested after the line above. A user who is not an administrator keeps a name only when it
    // differs from the base's.
    if (texte != Reglages.NomEtablissement && !administrateur) NomEtablissementUtilisateur = texte;
  }
  LireBlocExact(flux, config.PeriodeServices.data(), 64);
  LireBlocExact(flux, config.Composantes, 6);
  int32_t options[kNombreOptionsPlacement];
  if (LireBlocExact(flux, options, sizeof options)) std::memcpy(OptionsPlacement, options, sizeof options);
  // Below 4.0.99 the first of the two older timetable print blocks stands before item 9.
  if (SousConfigurationUtilisateur(4, 0, 99)) LireGrillesAnciennes(flux, ParametresImpressionGrilles);
  LirePlannings(flux);
  LireBlocExact(flux, config.Listes.data(), 7808);
  if (SousConfigurationUtilisateur(3, 1, 99)) LireBlocExact(flux, config.TotauxAnciens.data(), kTailleTotauxAnciens);
  LireBlocExact(flux, config.Avis.data(), 4428);
  LireBlocExact(flux, config.Communs.data(), 604);
  LireBlocExact(flux, DialoguesImpressionValides, 6);
  for (int32_t t = 0; t < 2; ++t) {
    // Below 3.1.4 only the second text exists, so the first must not be read.
    if (t == 0 && SousConfigurationUtilisateur(3, 1, 4)) continue;
    if (SousConfigurationUtilisateur(3, 1, 12)) {
      // The 230-byte form is read only to pass it, and the text keeps its default.
      uint8_t ignore[230];
      LireBlocExact(flux, ignore, 230);
    } else {
      LireBlocExact(flux, config.TextesImportExport[t].data(), 256);
    }
  }
  if (SousConfigurationUtilisateur(4, 0, 99)) LireGrillesAnciennes(flux, ParametresImpressionGrilles2);

  // Items 16 to 21.
  LireOrdrePlanning(flux, VersionConfiguration);
  DonnerOrdreInformations(false);
  for (int32_t s = 0; s < kNombreSectionsVisibilite; ++s) {
    // The sections came with the versions: 0 to 2 at first, 3 from 3.1.99, and 4 and above from
    // 4.0.99.
    if (s == 3 && SousConfigurationUtilisateur(3, 1, 99)) continue;
    if (s >= 4 && SousConfigurationUtilisateur(4, 0, 99)) continue;
    LireSection(flux, s);
  }
  // When the columns do not read, they are built anew so that the owner is not left with part of a
  // list.
  if (!ColonnesConfiguration.Lire(flux)) ColonnesConfiguration.Construire();
  LireImpression(flux);
  if (SousConfigurationUtilisateur(3, 1, 99))
    CriteresTriParDefaut();
  else
    LireCriteresTri(flux);
  LireChoixImpressionCours(flux);

  // Items 22 to 30.
  TParametresUtilisateur& u = ParametresUtilisateur();
  uint8_t octet = 0;
  // One variable serves several items, so each value is used only when its own block was read.
  if (!SousConfigurationUtilisateur(3, 0, 22)) {
    if (LireBlocExact(flux, &octet, 1)) u.SetSemaineSuiviCFA(octet);
    if (LireBlocExact(flux, &octet, 1)) u.SetVolumeEcartsT3(octet);
  }
  if (!SousConfigurationUtilisateur(3, 0, 25) && LireBlocExact(flux, &octet, 1)) u.SetNiveauRegroupementRapport(octet);
  config.RangCalendrier = 0;
  if (!SousConfigurationUtilisateur(3, 1, 6)) LireBlocExact(flux, &config.RangCalendrier, 4);
  if (!SousConfigurationUtilisateur(3, 1, 14)) {
    // Brought to 0 or 1, whatever the stored byte.
    if (LireBlocExact(flux, &octet, 1)) OptionDonneesVisibles = octet != 0 ? 1 : 0;
    LireListeBrute(flux, config.VisibiliteMatieres);
    LireVisibilitesRessources(flux, VersionConfiguration);
    if (!SousConfigurationUtilisateur(3, 1, 99)) LireListeBrute(flux, config.VisibiliteEleves);
    LireListeBrute(flux, config.VisibiliteUtilisateurs);
  }

  // Items 31 to 66.
  for (const Petit& p : kPetits) {
    int32_t defaut = p.Defaut;
    // These items did not exist below 4.0.99. Their choice is taken from the older header fields,
    // or is fixed, instead of the table's default.
    if (SousConfigurationUtilisateur(4, 0, 99) && (p.Numero == 41 || p.Numero == 42)) defaut = config.Entete[28 / 4] == 1 ? 1 : 0;
    if (SousConfigurationUtilisateur(4, 0, 99) && p.Numero == 47) defaut = config.Entete[136 / 4] != 0 ? 1 : 0;
    if (SousConfigurationUtilisateur(4, 0, 99) && p.Numero == 63) defaut = 1;
    if (p.Numero == 64) defaut = Globales.CodeMatiereFacultatif;
    config.Petits[static_cast<size_t>(p.Numero)] = LirePetit(flux, p, defaut);
    // Item 38 follows item 37 and is not in the table. It exists from 4.0.4 on; without this step
    // item 39 would be read from inside it.
    if (p.Numero == 37 && !SousConfigurationUtilisateur(4, 0, 4)) PlacesExcluesConfiguration.Lire(flux);
  }
  if (SousConfigurationUtilisateur(3, 1, 99)) config.Petits[33] |= 8;
  VersParametres();

  // Item 67, read within its block whatever its owner makes of it; then item 68.
  OctetsConfigurationUtilisateur proprietes;
  // An older stream has no such block, and the owner then receives an empty one.
  if (!SousConfigurationUtilisateur(4, 0, 99)) {
    int32_t taille = 0;
    if (LireEntierConfigurationUtilisateur(flux, taille) && taille >= 0 && taille <= flux.Restant()) {
      proprietes.resize(static_cast<size_t>(taille));
      flux.ReadBuffer(proprietes.data(), taille);
    } else {
      flux.SetPosition(flux.Size());
    }
  }
  ProprietesGrilleConfiguration.Lire(proprietes);
  int32_t item68 = 0;
  config.Item68 = !SousConfigurationUtilisateur(4, 0, 99) && LireBlocExact(flux, &item68, 4) ? item68 : 0;
  // Items 69 and 70, when the stream goes on after item 68 (a stream that ends there was written
  // before they were kept: the defaults stay).
  for (bool* preference : {&config.ConfirmerObjetVide, &config.FermerApresEnvoi}) {
    uint8_t octet = 0;
    if (flux.Restant() > 0 && LireBlocExact(flux, &octet, 1)) *preference = octet != 0;
  }
  // Loading is not a change made by the user, so the flag is cleared after the last setter.
  ParametresUtilisateur().SetModifie(false);
  Rafraichir();
}

}  // namespace

void CriteresTriParDefaut() {
  static constexpr uint8_t kDefauts[kNombreCriteresTri] = {3, 3, 2, 2, 1, 2, 2, 6, 13};
  std::memcpy(config.CriteresTri, kDefauts, sizeof kDefauts);
}

// All nine or none: after the first block that does not read, the others are not tried and the
// defaults replace the whole set.
bool LireCriteresTri(TStream& flux) {
  uint8_t criteres[kNombreCriteresTri];
  bool complet = true;
  for (uint8_t& c : criteres) complet = complet && LireBlocExact(flux, &c, 1);
  if (complet)
    std::memcpy(config.CriteresTri, criteres, sizeof criteres);
  else
    CriteresTriParDefaut();
  return complet;
}

// Nine separate blocks of one byte, not one block of nine, as `LireCriteresTri` expects.
void EcrireCriteresTri(TStream& flux) {
  for (uint8_t c : config.CriteresTri) EcrireBlocConfigurationUtilisateur(flux, &c, 1);
}

// A number outside the criteria answers 0 here and is ignored by the setter below, so callers need
// not check it.
uint8_t CritereTriImpression(int32_t i) { return i >= 0 && i < kNombreCriteresTri ? config.CriteresTri[i] : 0; }

void FixerCritereTriImpression(int32_t i, uint8_t critere) {
  if (i >= 0 && i < kNombreCriteresTri) config.CriteresTri[i] = critere;
}

void InitialiserParametresUtilisateur() { DefautsConfigurationUtilisateur(true); }

// Sixteen colours of 4 bytes fill the 64 bytes. A block of another size is replaced by zeros
// first, so the copy cannot leave it.
void CouleursPersonnaliseesVersListe(std::array<int32_t, 16>& couleurs) {
  if (config.Couleurs.size() != 64) config.Couleurs.assign(64, 0);
  std::memcpy(couleurs.data(), config.Couleurs.data(), 64);
}

void ListeVersCouleursPersonnalisees(const std::array<int32_t, 16>& couleurs) {
  if (config.Couleurs.size() != 64) config.Couleurs.assign(64, 0);
  std::memcpy(config.Couleurs.data(), couleurs.data(), 64);
}

namespace {

void DefautsConfigurationUtilisateur(bool rafraichir) {
  // Set before the steps below. A reading that calls this has to put the stream's version back
  // afterwards.
  VersionConfiguration = velcor::TypeVersion{"", kVersionCourante[0], kVersionCourante[1], kVersionCourante[2], 1};
  // Comes first because the header takes its three day fields from these parameters further down.
  NouveauxParametresUtilisateur();
  // The blocks that keep their values: notices, planning print choices (held by their unit), sort
  // criteria.
  OctetsConfigurationUtilisateur avis = std::move(config.Avis);
  uint8_t criteres[9];
  std::memcpy(criteres, config.CriteresTri, 9);
  config = Configuration{};
  config.Avis = std::move(avis);
  // Makes sure of the size, which both the reader and the writer take as fixed.
  if (config.Avis.size() != 4428) config.Avis.assign(4428, 0);
  std::memcpy(config.CriteresTri, criteres, 9);
  DefautsEntete();
  DefautsPetits();
  const TParametresUtilisateur& u = ParametresUtilisateur();
  config.Entete[76 / 4] = u.PremierJourAffiche();
  config.Entete[80 / 4] = u.DernierJourAffiche();
  config.Entete[84 / 4] = u.NombreJoursAffiches();
  NomEtablissementUtilisateur.clear();
  // Reset before the sections' defaults run, because the relations' section reads it.
  OptionDonneesVisibles = 0;
  for (const SectionVisibilite& s : SectionsVisibilite)
    if (s.Defauts) s.Defauts();
  // After the reset of `config`, which would erase the selection.
  SemainesParDefaut();
  OptionsParDefaut();
  ParametresImpressionGrillesParDefaut();
  ParametresImpressionPlanningsParDefaut();
  ParametresImpressionGrilles2ParDefaut();
  if (ColonnesConfiguration.Construire) ColonnesConfiguration.Construire();
  if (PlacesExcluesConfiguration.Defauts) PlacesExcluesConfiguration.Defauts();
  OrdrePlanningParDefaut();
  DonnerOrdreInformations(true);
  // Here an existing table is kept, whereas a reading creates a new one for the entries of the
  // stream.
  if (TableVisibilites == nullptr) CreerTableVisibilites();
  if (rafraichir) {
    Rafraichir();
    // Last: the grid print settings are made anew, empty, at their next use. A reading keeps them
    // until it replaces them, so that a block that does not read leaves them as they were.
    ProprietesGrilleConfiguration.Liberer();
  } else {
    // In a reading only the occupancy options are handed over now; the rest waits for the refresh
    // at its end.
    DonnerOptionsOccupation();
  }
}

}  // namespace

// Keeps the bytes without looking into them. The next two functions of this kind do the same for
// the print settings.
bool GarderProprietesGrilleConfiguration(const std::vector<uint8_t>& octets) {
  config.ProprietesGrille = octets;
  return true;
}

std::vector<uint8_t> ProprietesGrilleGardeesConfiguration() { return config.ProprietesGrille; }

bool GarderParametresImpressionConfiguration(const std::vector<uint8_t>& octets) {
  config.Impression = octets;
  return true;
}

std::vector<uint8_t> ParametresImpressionGardesConfiguration() { return config.Impression; }

// The blocks whose owners are not installed are kept as read and written back unchanged.
bool LireColonnesGardeesConfiguration(TStream& flux) {
  LireListeBrute(flux, config.Catalogue);
  return true;
}

bool EcrireColonnesGardeesConfiguration(TStream& flux) {
  EcrireListeBrute(flux, config.Catalogue, 108);
  return true;
}

bool LirePlacesGardeesConfiguration(TStream& flux) {
  int32_t taille = 0;
  // Only a block of exactly the current size is taken. Another size that fits the stream is
  // stepped over and the places keep their values. The answer is true in both cases.
  if (LireEntierConfigurationUtilisateur(flux, taille) && taille == kTaillePlaces && flux.Restant() >= kTaillePlaces) {
    flux.ReadBuffer(config.Places.data(), kTaillePlaces);
  } else if (taille > 0 && taille <= flux.Restant()) {
    flux.Seek(taille, velcor::platform::OrigineFlux::Courante);
  }
  return true;
}

bool EcrirePlacesGardeesConfiguration(TStream& flux) {
  EcrireEntierConfigurationUtilisateur(flux, kTaillePlaces);
  flux.WriteBuffer(config.Places.data(), kTaillePlaces);
  return true;
}

// Assembled from five places: the total from a header field that must be exactly 1, the four
// others from small items that must not be 0. The writer spreads them back the same way.
OptionsOccupationConfiguration OptionsOccupationGardeesConfiguration() {
  OptionsOccupationConfiguration o;
  o.Totale = config.Entete[kOffsetOccupationTotaleConfiguration / 4] == 1;
  o.Taux = config.Petits[45] != 0;
  o.CoursExtraits = config.Petits[48] != 0;
  o.JoursFeries = config.Petits[49] != 0;
  o.CoursNonPlaces = config.Petits[50] != 0;
  return o;
}

std::vector<uint8_t> PeriodesServicesGardeesConfiguration() { return config.PeriodeServices; }

// Any number other than the first two gives the users' list.
std::vector<uint8_t> ListeVisibiliteGardeeConfiguration(int32_t liste) {
  if (liste == kListeVisibiliteMatieres) return config.VisibiliteMatieres;
  if (liste == kListeVisibiliteEleves) return config.VisibiliteEleves;
  return config.VisibiliteUtilisateurs;
}

// The lines are written to a stream in memory, so the bytes are the same as the item in the file.
std::string OrdreInformationsGardeConfiguration() {
  TMemoryStream tampon;
  EcrireOrdrePlanning(tampon);
  return std::string(reinterpret_cast<const char*>(tampon.Memory()), static_cast<size_t>(tampon.Size()));
}

void LireConfigurationUtilisateur(TStream& flux) {
  // Emptied before the reading, so that a stream that stops early does not leave the texts of the
  // previous user.
  TextesMemorisesConfiguration.Effacer();
  for (auto& bloc : config.TextesImportExport) std::fill(bloc.begin(), bloc.end(), uint8_t{0});
  // A stream error can strike in the middle of the items. What came before it stays in `config`,
  // and the refresh in the handler still passes it on, because the one at the end of the reading
  // was not reached.
  try {
    LireConfigurationSansReprise(flux);
  } catch (const velcor::platform::EStreamError&) {
    // What could not be read keeps its default.
    Rafraichir();
  }
  // Also reached after a failed reading. Without it, later comparisons would still use the version
  // of the stream.
  VersionConfiguration = velcor::TypeVersion{"", kVersionCourante[0], kVersionCourante[1], kVersionCourante[2], 1};
  TrisApresConfiguration();
}

// First gathers the current values from their owners into `config`, then writes the items in the
// reader's order. A value gathered after its item is written would only reach the next writing.
void EcrireConfigurationUtilisateur(TStream& flux) {
  int32_t* e = config.Entete;
  const TParametresUtilisateur& u = ParametresUtilisateur();
  e[0] = kVersionCourante[0];
  e[1] = kVersionCourante[1];
  e[2] = kVersionCourante[2];
  // The build number, read back from this field for 5.0.0 and above.
  e[28 / 4] = 1;
  e[56 / 4] = u.PlacementSurJoursFeries();
  e[76 / 4] = u.PremierJourAffiche();
  e[80 / 4] = u.DernierJourAffiche();
  e[84 / 4] = u.NombreJoursAffiches();
  {
    // The reverse of `OptionsOccupationGardeesConfiguration`, with the same field and the same
    // four items.
    const OptionsOccupationConfiguration o = OccupationConfiguration.Donner();
    e[kOffsetOccupationTotaleConfiguration / 4] = o.Totale ? 1 : 0;
    config.Petits[45] = o.Taux ? 1 : 0;
    config.Petits[48] = o.CoursExtraits ? 1 : 0;
    config.Petits[49] = o.JoursFeries ? 1 : 0;
    config.Petits[50] = o.CoursNonPlaces ? 1 : 0;
  }
  {
    // The kept texts are passed in as starting values, so an owner that changes nothing leaves
    // them as they were.
    std::string textes[2];
    for (int32_t t = 0; t < 2; ++t) {
      const uint8_t* bloc = config.TextesImportExport[t].data();
      textes[t].assign(reinterpret_cast<const char*>(bloc) + 1, bloc[0]);
    }
    TextesMemorisesConfiguration.Donner(textes[0], textes[1]);
    for (int32_t t = 0; t < 2; ++t) {
      // The length has to fit in one byte, hence the cut at 255. The block is then cleared, so
      // that the end of a longer earlier text does not stay behind a shorter one.
      const std::string texte = textes[t].substr(0, 255);
      auto& bloc = config.TextesImportExport[t];
      std::fill(bloc.begin(), bloc.end(), uint8_t{0});
      bloc[0] = static_cast<uint8_t>(texte.size());
      std::copy(texte.begin(), texte.end(), bloc.begin() + 1);
    }
  }
  {
    const std::vector<uint8_t> periodes = PeriodesServicesConfiguration.Donner();
    // A block of another size is refused and the held one stays, because the write below takes a
    // fixed 64 bytes.
    if (periodes.size() == kTaillePeriodesServicesConfiguration) config.PeriodeServices = periodes;
  }
  int32_t entete[kChamps];
  // The zeros are replaced in a copy: the stream gets the default columns while the fields in
  // memory keep their 0.
  std::memcpy(entete, e, sizeof entete);
  for (const ColonneTri& c : kColonnesTri)
    if (entete[c.Offset / 4] == 0) entete[c.Offset / 4] = c.Defaut;
  // The header goes out without a size in front, unlike the blocks that follow.
  flux.WriteBuffer(entete, sizeof entete);

  EcrireBlocConfigurationUtilisateur(flux, config.Semaines, 7);
  EcrireBlocConfigurationUtilisateur(flux, config.Couleurs.data(), 64);
  EcrireBlocConfigurationUtilisateur(flux, &config.SuiviCFA, 4);
  EcrireBlocConfigurationUtilisateur(flux, &config.RecapitulatifCFA, 4);
  uint8_t nom[256];
  // The user's own name, which may be empty, and not the name that `NomEtablissement` displays.
  EcrireChampCourt(nom, kLongueurEtablissementConfigurationUtilisateur, NomEtablissementUtilisateur);
  EcrireBlocConfigurationUtilisateur(flux, nom, 256);
  EcrireBlocConfigurationUtilisateur(flux, config.PeriodeServices.data(), 64);
  EcrireBlocConfigurationUtilisateur(flux, config.Composantes, 6);
  EcrireBlocConfigurationUtilisateur(flux, OptionsPlacement, sizeof OptionsPlacement);
  EcrireBlocConfigurationUtilisateur(flux, ParametresImpressionPlannings, sizeof ParametresImpressionPlannings);
  EcrireBlocConfigurationUtilisateur(flux, config.Listes.data(), 7808);
  EcrireBlocConfigurationUtilisateur(flux, config.Avis.data(), 4428);
  EcrireBlocConfigurationUtilisateur(flux, config.Communs.data(), 604);
  EcrireBlocConfigurationUtilisateur(flux, DialoguesImpressionValides, sizeof DialoguesImpressionValides);
  EcrireBlocConfigurationUtilisateur(flux, config.TextesImportExport[0].data(), 256);
  EcrireBlocConfigurationUtilisateur(flux, config.TextesImportExport[1].data(), 256);

  {
    const std::string bloc = OrdreInformationsConfiguration.Donner();
    // Written as it is, without a size: the reader finds its end from the content.
    flux.WriteBuffer(bloc.data(), static_cast<int64_t>(bloc.size()));
  }
  for (int32_t s = 0; s < kNombreSectionsVisibilite; ++s) EcrireSection(flux, s);
  ColonnesConfiguration.Ecrire(flux);
  EcrireListeBrute(flux, ParametresImpressionConfiguration.Ecrire(), kTailleImpression);
  EcrireCriteresTri(flux);
  EcrireBlocConfigurationUtilisateur(flux, config.ChoixImpressionCours, 10);

  const uint8_t semaine = u.SemaineSuiviCFA(), volume = u.VolumeEcartsT3(), niveau = u.NiveauRegroupementRapport();
  EcrireBlocConfigurationUtilisateur(flux, &semaine, 1);
  EcrireBlocConfigurationUtilisateur(flux, &volume, 1);
  EcrireBlocConfigurationUtilisateur(flux, &niveau, 1);
  EcrireBlocConfigurationUtilisateur(flux, &config.RangCalendrier, 4);
  EcrireBlocConfigurationUtilisateur(flux, &OptionDonneesVisibles, 1);
  {
    // Taken from their owners just before they are written, since the lists may have changed since
    // the reading.
    config.VisibiliteMatieres = ListesVisibilite.Donner(kListeVisibiliteMatieres);
    config.VisibiliteEleves = ListesVisibilite.Donner(kListeVisibiliteEleves);
    config.VisibiliteUtilisateurs = ListesVisibilite.Donner(kListeVisibiliteDefauts);
  }
  EcrireListeBrute(flux, config.VisibiliteMatieres, 8);
  EcrireVisibilitesRessources(flux);
  EcrireListeBrute(flux, config.VisibiliteEleves, 8);
  EcrireListeBrute(flux, config.VisibiliteUtilisateurs, 12);

  // Must precede the loop, or the eight items held by the user parameters would be written with
  // their older values.
  DepuisParametres();
  for (const Petit& p : kPetits) {
    const int32_t v = config.Petits[static_cast<size_t>(p.Numero)];
    if (p.Taille == 1) {
      // Only the low byte travels: 256 would be written as 0.
      const auto o = static_cast<uint8_t>(v);
      EcrireBlocConfigurationUtilisateur(flux, &o, 1);
    } else {
      EcrireBlocConfigurationUtilisateur(flux, &v, 4);
    }
    // Puts item 38 in the place where the reader looks for it.
    if (p.Numero == 37) PlacesExcluesConfiguration.Ecrire(flux);
  }
  const OctetsConfigurationUtilisateur proprietes = ProprietesGrilleConfiguration.Ecrire();
  EcrireBlocConfigurationUtilisateur(flux, proprietes.data(), static_cast<int32_t>(proprietes.size()));
  EcrireBlocConfigurationUtilisateur(flux, &config.Item68, 4);
  // The order is that of the reader's last loop. The two are told apart by position alone.
  for (bool preference : {config.ConfirmerObjetVide, config.FermerApresEnvoi}) {
    const uint8_t octet = preference ? 1 : 0;
    EcrireBlocConfigurationUtilisateur(flux, &octet, 1);
  }
}

// The user's own name comes first, then the base's, then a translated default, so the result does
// not stay empty merely because neither was entered.
void NomEtablissement(std::string& nom) {
  if (!NomEtablissementUtilisateur.empty()) {
    nom = NomEtablissementUtilisateur;
  } else if (!Reglages.NomEtablissement.empty()) {
    nom = Reglages.NomEtablissement;
  } else {
    nom = TraduireCle("SupConstNomEtablissementParDefaut");
  }
}

uint8_t PlacementAvecResoluteur() { return static_cast<uint8_t>(config.Petits[46]); }

// An equal value returns before the marks, so setting the same choice again does not make the base
// look changed. The other setters that mark work the same way.
void SetPlacementAvecResoluteur(uint8_t valeur) {
  if (config.Petits[46] == valeur) return;
  config.Petits[46] = valeur;
  ParametresUtilisateur().SetModifie(true);
  MarquerBaseModifiee();
}

// Choice 2 needs sites. Without any it answers 0, but the stored 2 is kept and counts again once a
// site exists.
uint8_t ChoixCouleurCours() {
  const int32_t choix = config.Entete[48 / 4];
  return choix == 2 && SitesDeLaBase().NombreSites() == 0 ? 0 : static_cast<uint8_t>(choix);
}

void SetChoixCouleurCours(uint8_t valeur) {
  if (config.Entete[48 / 4] == valeur) return;
  config.Entete[48 / 4] = valeur;
  ParametresUtilisateur().SetModifie(true);
  MarquerBaseModifiee();
}

int32_t RangCalendrierSelectionne() { return config.RangCalendrier; }

const uint8_t* SemainesSelectionnees() { return config.Semaines; }

int32_t EffectifSalleParDefautConfiguration() { return config.Entete[kOffsetEffectifSalleConfiguration / 4]; }

void FixerEffectifSalleParDefautConfiguration(int32_t effectif) {
  if (config.Entete[kOffsetEffectifSalleConfiguration / 4] == effectif) return;
  config.Entete[kOffsetEffectifSalleConfiguration / 4] = effectif;
  ParametresUtilisateur().SetModifie(true);
  MarquerBaseModifiee();
}

namespace {

// Takes the field by reference so that both preferences share the comparison and the marks.
void FixerPreferenceConfiguration(bool& preference, bool valeur) {
  if (preference == valeur) return;
  preference = valeur;
  ParametresUtilisateur().SetModifie(true);
  MarquerBaseModifiee();
}

}  // namespace

bool ConfirmerObjetVideConfiguration() { return config.ConfirmerObjetVide; }
void FixerConfirmerObjetVideConfiguration(bool confirmer) { FixerPreferenceConfiguration(config.ConfirmerObjetVide, confirmer); }
bool FermerApresEnvoiConfiguration() { return config.FermerApresEnvoi; }
void FixerFermerApresEnvoiConfiguration(bool fermer) { FixerPreferenceConfiguration(config.FermerApresEnvoi, fermer); }

// An offset outside the header, or not a multiple of 4, answers 0 and does not read across two
// fields.
int32_t ChampEnteteConfiguration(int32_t offset) {
  return offset >= 0 && offset < kTailleEnteteConfiguration && offset % 4 == 0 ? config.Entete[offset / 4] : 0;
}

void FixerChampEnteteConfiguration(int32_t offset, int32_t valeur) {
  // Offsets below 12 are refused: those three fields are the version, which the writer sets
  // itself. Nothing is marked as modified here, so that is left to the caller.
  if (offset >= 12 && offset < kTailleEnteteConfiguration && offset % 4 == 0) config.Entete[offset / 4] = valeur;
}

int32_t OptionsSuiviHebdomadaire() { return config.SuiviCFA; }
void FixerOptionsSuiviHebdomadaire(int32_t options) { config.SuiviCFA = options; }
int32_t OptionsRecapitulatifAnnuelCFA() { return config.RecapitulatifCFA; }
void FixerOptionsRecapitulatifAnnuelCFA(int32_t options) { config.RecapitulatifCFA = options; }

int32_t PetitConfiguration(int32_t item) {
  // Item 38 passes the test and answers 0, the value its slot keeps.
  return item >= 31 && item < static_cast<int32_t>(config.Petits.size()) ? config.Petits[static_cast<size_t>(item)] : 0;
}

void FixerPetitConfiguration(int32_t item, int32_t valeur) {
  // Refuses 38, whose content is the places block and not a single value. As with the header
  // fields, the change is not marked.
  if (item < 31 || item >= static_cast<int32_t>(config.Petits.size()) || item == 38) return;
  config.Petits[static_cast<size_t>(item)] = valeur;
}

// Gives a section its functions for a table whose flags are plain bytes at fixed offsets. The
// address of the table variable is captured, not the table, so the functions follow a table opened
// or replaced later. A negative `decalage2` means that there is no second flag.
void InstallerSectionDrapeaux(int32_t s, int32_t emplacement, void** table, int32_t decalage, int32_t decalage2) {
  SectionVisibilite& section = SectionsVisibilite[s];
  section.Emplacement = emplacement;
  auto octet = [table](int32_t d) -> uint8_t& { return static_cast<uint8_t*>(*table)[d]; };
  // Reads the current record. Without a second flag d[1] is left alone, so it keeps the 0 set by
  // the caller.
  section.Lire = [octet, decalage, decalage2](uint8_t (&d)[4]) {
    d[0] = octet(decalage);
    if (decalage2 >= 0) d[1] = octet(decalage2);
  };
  // Stored bytes are brought to 0 or 1 before the record is written back, because the defaults
  // compare the flags with 1.
  section.Fixer = [table, octet, decalage, decalage2](const uint8_t (&d)[4]) {
    octet(decalage) = d[0] != 0 ? 1 : 0;
    if (decalage2 >= 0) octet(decalage2) = d[1] != 0 ? 1 : 0;
    XiModifier(*table);
  };
  // Sets the flags to 1 in every record. A table that is not open is left out, since the defaults
  // can run before a base is loaded.
  section.Defauts = [table, octet, decalage, decalage2] {
    if (*table == nullptr) return;
    XiSauverPosition(*table);
    // The flags are keys of some indexes: the records are gathered before any is rewritten.
    std::vector<uint32_t> lignes;
    for (bool b = XiPremier(*table, 0); b; b = XiSuivant(*table, 0)) lignes.push_back(XiNumeroCourant(*table));
    for (uint32_t n : lignes) {
      // Records that already have their flags at 1 are not written again. With both offsets given,
      // one flag at 0 is enough for a rewrite.
      if (!XiAllerA(*table, n) || (octet(decalage) == 1 && (decalage2 < 0 || octet(decalage2) == 1))) continue;
      octet(decalage) = 1;
      if (decalage2 >= 0) octet(decalage2) = 1;
      XiModifier(*table);
    }
    XiRestaurerPosition(*table);
  };
}

// Installs the sections first, then the entry points, and lays down the defaults last, because
// those call the sections' functions.
void InitialiserModuleConfigurationUtilisateur() {
  // The user's choice of showing the codes of curricula and modules before their labels.
  ServicesCursus.AfficherCodesCursus = [] { return ParametresUtilisateur().CodesCursus() != 0; };
  ServicesCursus.AfficherCodesModules = [] { return ParametresUtilisateur().CodesModules() != 0; };
  // The students' mark (their extraction in the lists), the modules' and curricula's extraction.
  InstallerSectionDrapeaux(3, kEmplacementEleves, reinterpret_cast<void**>(&TableEleves), offsetof(TypeEleve, Marque));
  InstallerSectionDrapeaux(4, kEmplacementModules, reinterpret_cast<void**>(&TableModules),
                           offsetof(TypeCursus, DansExtraction));
  InstallerSectionDrapeaux(5, kEmplacementCursus, reinterpret_cast<void**>(&TableCursus),
                           offsetof(TypeCursus, DansExtraction));
  // The resource relations' section: the visible flag, whose default comes from the kinds.
  SectionsVisibilite[1].Emplacement = kEmplacementRelationsRessources;
  SectionsVisibilite[1].Lire = [](uint8_t (&d)[4]) { d[0] = TableRelationsRessources->Visible; };
  // Works on the current record, which `LireSection` has positioned before the call.
  SectionsVisibilite[1].Fixer = [](const uint8_t (&d)[4]) {
    TableRelationsRessources->Visible = d[0] != 0 ? 1 : 0;
    XiModifier(TableRelationsRessources);
  };
  SectionsVisibilite[1].Defauts = [] {
    if (TableRelationsRessources == nullptr) return;
    XiSauverPosition(TableRelationsRessources);
    std::vector<uint32_t> lignes;
    for (bool b = XiPremier(TableRelationsRessources, 0); b; b = XiSuivant(TableRelationsRessources, 0))
      lignes.push_back(XiNumeroCourant(TableRelationsRessources));
    // A loaded relation starts outside the extraction: until the user extracts, each resource's own
    // line is in it and its links are not, so a freshly loaded base lists every resource once.
    for (uint32_t n : lignes) {
      if (!XiAllerA(TableRelationsRessources, n)) continue;
      // A relation whose two ends are the same is the resource's own line and gets 1; a link
      // between two resources gets 0.
      const uint8_t extraite = TableRelationsRessources->Premiere == TableRelationsRessources->Seconde ? 1 : 0;
      if (TableRelationsRessources->Extraite != extraite) {
        TableRelationsRessources->Extraite = extraite;
        XiModifier(TableRelationsRessources);
      }
      // Outside the test above: the visible flag is worked out again for each relation, even when
      // its extraction did not change.
      AppliquerVisibiliteRelation(OptionDonneesVisibles);
    }
    XiRestaurerPosition(TableRelationsRessources);
  };
  const int32_t emplacements[kNombreSectionsVisibilite] = {11, kEmplacementRelationsRessources, kEmplacementCours,
                                                           kEmplacementEleves, 14, 13};
  // Only sections still without a table number get one from the list, so those installed above
  // keep theirs. The number alone lets an empty section be written with the record size of its
  // table.
  for (int32_t s = 0; s < kNombreSectionsVisibilite; ++s)
    if (SectionsVisibilite[s].Emplacement < 0) SectionsVisibilite[s].Emplacement = emplacements[s];
  LireInfosUtilisateur = LireConfigurationUtilisateur;
  EcrireInfosUtilisateur = EcrireConfigurationUtilisateur;
  InfosUtilisateurParDefaut = InitialiserParametresUtilisateur;
  InitialiserParametresUtilisateur();
}

// Takes back the functions given to other units, so that none is called after the end, and resets
// the sections, which drops the functions that refer to the tables.
void FinaliserModuleConfigurationUtilisateur() {
  ServicesCursus.AfficherCodesCursus = nullptr;
  ServicesCursus.AfficherCodesModules = nullptr;
  LireInfosUtilisateur = nullptr;
  EcrireInfosUtilisateur = nullptr;
  InfosUtilisateurParDefaut = nullptr;
  for (SectionVisibilite& s : SectionsVisibilite) s = SectionVisibilite{};
}
