#pragma once
// The settings of the grid print dialogs (timetables, occupation grids, weekly plannings), kept
// from one use to the next and from one run to the next: property trees by set (0 timetables,
// 2 occupation grids, 3 weekly plannings; set 1 is stored but unused), by resource kind (0 to 6,
// 6 the students) and by target (0 print, 1 publish), stored in the user configuration.
//
// Stored form, at the configuration's item 67 (one sized block there):
//   set 0 | set 1 | set 2 | set 3 | common      each one TLV level (reports/engine/FormatTLV.h)
//   a set's level holds each present tree as a nested tree under CleProprietesImpressionGrille
//   (kind, target), kinds 0 to 6 then targets 0, 1; the common level holds the tree
//   "ProprietesCommunes" with the Boolean "RemonterExceptions".
// Example: a store without trees is four levels of 10 bytes, "TLVtlv" 00 00 00 00 each, then the
// common level. Kinds 3 and 4 (division parts) have no key: their trees live for the run only.
// A set whose level does not read keeps the trees it had.

#include <memory>
#include <string>

#include "foundation/ObjetInterfacable.h"
#include "platform/core/Flux.h"
#include "reports/engine/Proprietes.h"

namespace velcor::rapports {

inline constexpr int kNombreGenresImpressionGrille = 7;
inline constexpr int kNombreCiblesImpressionGrille = 2;
inline constexpr int kNombreEnsemblesImpressionGrille = 4;

// "GenreProfesseur_CibleImprimer" and the like; empty for the kinds without a key.
std::string CleProprietesImpressionGrille(int genre, int cible);

class TProprietesImpressionGrille : public TObject {
  VELCOR_CLASSE(TProprietesImpressionGrille, TObject)
 public:
  // The tree of that kind and target, made empty when absent (the set keeps it).
  TProprietes& DonnerProprietes(int genre, int cible);
  // nullptr when absent.
  const TProprietes* Proprietes(int genre, int cible) const;
  // False when anything failed (nothing is then promised of the stream).
  bool Ecrire(platform::TStream& flux) const;
  // Replaces every tree by the level's; false, the trees unchanged, when the level does not read.
  bool Lire(platform::TStream& flux);

 private:
  static void VerifierIndices(int genre, int cible);
  std::unique_ptr<TProprietes> arbres_[kNombreGenresImpressionGrille][kNombreCiblesImpressionGrille];
};

class TToutesProprietesImpressionGrille : public TObject {
  VELCOR_CLASSE(TToutesProprietesImpressionGrille, TObject)
 public:
  TProprietesImpressionGrille& Ensemble(int n);
  // Set after reading a configuration older than 4.0.99: the first dialog that finds no stored
  // settings tells the user once and clears it.
  bool RemonterExceptions = false;

  bool Ecrire(platform::TStream& flux);
  // By the version of the configuration being read (VersionConfiguration): below 4.0.99 nothing
  // is read; the common level only from 5.0.0.3 on.
  bool Lire(platform::TStream& flux);

 private:
  TProprietesImpressionGrille ensembles_[kNombreEnsemblesImpressionGrille];
};

// The program's one store, made on first use.
TToutesProprietesImpressionGrille& ProprietesImpressionGrilleGlobales();
// Frees it; the next use makes an empty one.
void LibererProprietesImpressionGrilleGlobales();
// Gives the configuration's item 67 to the store.
void InstallerProprietesImpressionGrille();

}  // namespace velcor::rapports
