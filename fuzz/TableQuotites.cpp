// Feeds the reader of the teachers' weekly contributions (a ".APP" file or table block) arbitrary
// rows, in each of its stored sizes, as modification orders too, then writes the table back. A row
// whose teacher is not in the base must be dropped, never kept without a teacher; nothing is read
// past the bytes and every weekly array is freed with its table. Any fault the sanitizers see is a
// finding.
//
// Input: a size byte (mod 3: 212, 420, 216 bytes), then the stored rows end to end (row 0 skipped,
// as in a table file); the base holds two teachers, of ids 1 and 2 when read; the last whole row is
// also applied as an order creating a row, and the first row is deleted by order.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "accounting/ModulesCalcul.h"
#include "accounting/QuotitesProfesseurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules(DemarrageCalcul()), std::atexit([] { FinaliserModules(); }), true);
  (void)demarre;
  if (taille < 1) return 0;
  static const int kVersions[3][3] = {{5, 0, 6}, {4, 0, 98}, {2, 0, 107}};
  ServicesRessources.Droit = [](DroitRessource) { return true; };
  CreerToutesLesTables();
  InscrireToutesLesTables();
  CreerRessource(kGenreEnseignant, "", "A", "", 0, true);
  CreerRessource(kGenreEnseignant, "", "B", "", 0, true);
  // The teachers' ids as a saved base gives them.
  std::vector<uint8_t> ressources;
  EcrireEnregistrementsTable(NumeroTableRessources(), ressources);
  CreerTableQuotites();
  const int* v = kVersions[donnees[0] % 3];
  VersionBase.Majeure = v[0];
  VersionBase.Mineure = v[1];
  VersionBase.Release = v[2];
  InscrireToutesLesTables();
  const int32_t numero = NumeroTableQuotites();
  LireEnregistrementsTable(numero, donnees + 1, taille - 1);
  const size_t stocke = static_cast<size_t>(DescripteurTable(numero)->TailleStockee);
  NoticeModification notice;
  notice.NumeroTable = numero;
  if (taille - 1 >= 2 * stocke) {
    notice.Operation = kOperationInsertion;
    notice.Ident = static_cast<int32_t>(((taille - 1) / stocke + 1) * stocke);
    std::memcpy(notice.Enregistrement, donnees + 1 + ((taille - 1) / stocke - 1) * stocke, stocke);
    AppliquerModificationTable(notice);
  }
  if (XiPremier(TableQuotites, 0)) {
    notice.Operation = kOperationSuppression;
    notice.Ident = TableQuotites->Ident;
    AppliquerModificationTable(notice);
  }
  for (bool b = XiPremier(TableQuotites, 0); b; b = XiSuivant(TableQuotites, 0))
    if (TableQuotites->Professeur == 0 || TableQuotites->Quotites == nullptr) std::abort();
  std::vector<uint8_t> ecrit;
  EcrireEnregistrementsTable(numero, ecrit);
  LibererToutesLesTables();
  VersionBaseCourante();
  ServicesRessources.Droit = nullptr;
  return 0;
}
