// Feeds the reader of the teacher statuses' table (a ".STP" file or table block) arbitrary records,
// in each of its stored layouts, as modification orders too, then writes the table back. A record
// must be read whole or refused: a name never longer than its field, application weeks never empty,
// and nothing read past the bytes. Any fault the sanitizers see is a finding.
//
// Input: a layout byte (mod 3: current, before 5.0.3, before 3.1.6), then the stored records end to
// end (record 0 skipped, as in a table file); the last whole record is also applied as an order
// modifying the first record.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Statuts.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules(DemarrageDonnees()), std::atexit([] { FinaliserModules(); }), true);
  (void)demarre;
  if (taille < 1) return 0;
  static const int kVersions[3][3] = {{5, 0, 6}, {5, 0, 2}, {3, 1, 5}};
  const int* v = kVersions[donnees[0] % 3];
  VersionBase.Majeure = v[0];
  VersionBase.Mineure = v[1];
  VersionBase.Release = v[2];
  CreerToutesLesTables();
  InscrireToutesLesTables();
  const int32_t numero = NumeroTableStatuts();
  LireEnregistrementsTable(numero, donnees + 1, taille - 1);
  const size_t stocke = static_cast<size_t>(DescripteurTable(numero)->TailleStockee);
  if (taille - 1 >= 2 * stocke && XiPremier(TableStatuts, 0)) {
    NoticeModification notice;
    notice.Operation = kOperationModification;
    notice.NumeroTable = numero;
    notice.Ident = TableStatuts->Ident;
    std::memcpy(notice.Enregistrement, donnees + 1 + ((taille - 1) / stocke - 1) * stocke, stocke);
    AppliquerModificationTable(notice);
  }
  for (bool b = XiPremier(TableStatuts, 0); b; b = XiSuivant(TableStatuts, 0))
    if (TableStatuts->Nom[0] > kLongueurNomStatut || TableStatuts->DomaineApplication.EstVide()) std::abort();
  std::vector<uint8_t> ecrit;
  EcrireEnregistrementsTable(numero, ecrit);
  LibererToutesLesTables();
  VersionBaseCourante();
  return 0;
}
