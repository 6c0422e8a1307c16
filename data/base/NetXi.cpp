/*
 * Keeps the registry of persistent tables and carries records between the server's orders, the
 * tables in memory and the table files. An order is unpacked by RecevoirOrdreModification, put in
 * the table's stored buffer by RecevoirModificationTable, then converted and applied by
 * AppliquerModificationTable. A table number is only a registration rank, so tables must be
 * registered in the order that the sender of the orders assumes. Received orders are dropped until
 * MarquerBaseRecue is called. The registry, the received mark and the refusal count are shared
 * without a lock, so calls must not overlap.
 */
#include "data/base/NetXi.h"

#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Flux.h"

// Unset (a tool, a start not finished), a refusal still leaves a trace on the standard error.
TCrochet<void(const std::string&, const std::string&, uint32_t)> MessageTemporiseRegistre{
    "MessageTemporiseRegistre", "screens/admin/BrancherClient",
    Repli([](const std::string& texte, const std::string&, uint32_t) { std::cerr << texte << std::endl; })};
TCrochet<void(velcor::platform::TStream&)> LireInfosUtilisateur{"LireInfosUtilisateur", "data/base/ConfigurationUtilisateur",
                                                                NonBranche};
TCrochet<void(velcor::platform::TStream&)> EcrireInfosUtilisateur{"EcrireInfosUtilisateur",
                                                                  "data/base/ConfigurationUtilisateur", NonBranche};
TCrochet<void()> InfosUtilisateurParDefaut{"InfosUtilisateurParDefaut", "data/base/ConfigurationUtilisateur", NonBranche};

namespace registre_tables {
std::vector<std::unique_ptr<DescripteurTablePersistante>> Descripteurs;
}  // namespace registre_tables

namespace {

std::vector<std::unique_ptr<DescripteurTablePersistante>>& registre = registre_tables::Descripteurs;
bool baseRecue = false;
int32_t ordresRefuses = 0;

// Releases what hangs from the descriptor: its file, both sets of positions and the snapshot. The
// live table behind VariableTable is not touched.
void LibererNetXi(DescripteurTablePersistante& d) {
  FermerFichierEnregistrements(d.Fichier);
  EnsembleLiberer(d.PositionsLiberees);
  EnsembleLiberer(d.PositionsLibereesInstantanee);
  if (d.TableInstantanee != nullptr) {
    XiDetruireTable(d.TableInstantanee);
    d.TableInstantanee = nullptr;
  }
}

// A refused order leaves this client's copy of the base different from the server's: the user is
// told, with the table and the record that stayed as they were when they are known. Nothing is
// reloaded here: orders are applied while a setter may be waiting for its own answer on the tables.
void MessageRefus(const DescripteurTablePersistante* d = nullptr, int32_t ident = 0) {
  std::string texte = TraduireCle("netmodifP") + " " + TraduireCle("netmodifd");
  if (d != nullptr) texte += "\r\n" + TraduireFormat("netmodifE", {d->Extension, ident});
  // Malformed orders count too, since they also pass here once a base has been received.
  ++ordresRefuses;
  MessageTemporiseRegistre(texte, std::string(), kDelaiMessageRefus);
}

int32_t NombreFichiers() { return NombreTablesPersistantes(); }
EntreeTableFichier* EntreeFichier(int32_t numero) { return DescripteurTable(numero); }

}  // namespace

int32_t EnregistrerTablePersistante(uint8_t* tamponStocke, void** variableTable, int32_t tailleStockee,
                                    const std::string& extension, ConvertisseurStockeVersMemoire stockeVersMemoire,
                                    ConvertisseurMemoireVersStocke memoireVersStocke, RoutineDefautsTable defauts,
                                    int32_t valeur1, CrochetAvantApplication avant, CrochetApresApplication apres,
                                    NotificationModificationTable notification1,
                                    NotificationModificationTable notification2,
                                    RoutineSupplementaireTable supplementaire, RoutinePositionnementTable positionner,
                                    int32_t valeur2) {
  // Both refusals come before anything is stored, so a 0 leaves the numbering unchanged. Later
  // code relies on the size limits: IdentVersPosition divides by the size, and a notice holds no
  // more than 2048 record bytes.
  if (static_cast<int32_t>(registre.size()) >= kMaximumTablesPersistantes) return 0;
  if (tailleStockee <= 0 || tailleStockee > kTailleMaximumEnregistrementStocke) return 0;
  // Room for all 200 entries is taken at once, so later registrations do not move the vector's
  // storage.
  if (registre.capacity() == 0) registre.reserve(kMaximumTablesPersistantes);
  auto d = std::make_unique<DescripteurTablePersistante>();
  d->TamponStocke = tamponStocke;
  d->VariableTable = variableTable;
  d->TailleStockee = tailleStockee;
  d->Extension = extension.substr(0, 4);
  d->StockeVersMemoire = stockeVersMemoire;
  d->MemoireVersStocke = memoireVersStocke;
  d->Defauts = defauts;
  d->Valeur1 = valeur1;
  d->AvantApplication = avant;
  d->ApresApplication = apres;
  d->Notification1 = notification1;
  d->Notification2 = notification2;
  d->Supplementaire = supplementaire;
  d->Positionner = positionner;
  d->Valeur2 = valeur2;
  EnsembleInitialiser(d->PositionsLiberees);
  EnsembleInitialiser(d->PositionsLibereesInstantanee);
  registre.push_back(std::move(d));
  // The new count is the number: the first table gets 1, which DescripteurTable turns back into
  // index 0.
  return static_cast<int32_t>(registre.size());
}

void ViderRegistre() {
  // The resources go before the descriptors that lead to them. Numbers given out earlier are void
  // afterwards and may name other tables once registration starts again.
  for (auto& d : registre) LibererNetXi(*d);
  registre.clear();
  registre.shrink_to_fit();
}

void NotifierModificationTable(uint8_t operation, int32_t numero, int32_t ident) {
  // A notification that falls while they are suspended is dropped, not queued.
  // AppliquerModificationTable does not call this routine itself.
  if (NotificationsTablesSuspendues) return;
  DescripteurTablePersistante* d = DescripteurTable(numero);
  if (d == nullptr) return;
  if (d->Notification1) d->Notification1(operation, numero, ident);
  if (d->Notification2) d->Notification2(operation, numero, ident);
}

void MarquerBaseRecue() { baseRecue = true; }
int32_t NombreOrdresRefuses() { return ordresRefuses; }
bool BaseRecue() { return baseRecue; }

bool RecevoirOrdreModification(const void* ordre, int32_t taille) {
  // These tests make the copies below fit: at least 9 header bytes to read, at most 2048 record
  // bytes to write.
  if (ordre == nullptr || taille < kTailleEnteteOrdre ||
      taille - kTailleEnteteOrdre > kTailleMaximumEnregistrementStocke) {
    if (baseRecue) MessageRefus();
    return false;
  }
  const auto* octets = static_cast<const uint8_t*>(ordre);
  // The notice starts zeroed, so a record shorter than the table's stored size is completed with
  // zeros. A 13-byte order, for example, carries 4 record bytes.
  auto notice = std::make_unique<NoticeModification>();
  notice->Operation = octets[0];
  // Copied bytewise because offsets 1 and 5 are not aligned for an int32; the machine's own byte
  // order must be little-endian.
  std::memcpy(&notice->NumeroTable, octets + 1, 4);
  std::memcpy(&notice->Ident, octets + 5, 4);
  std::memcpy(notice->Enregistrement, octets + kTailleEnteteOrdre, static_cast<size_t>(taille - kTailleEnteteOrdre));
  RecevoirModificationTable(*notice);
  // True means well formed, not applied: an unknown table or a base not yet received gets the same
  // answer.
  return true;
}

void RecevoirModificationTable(const NoticeModification& notice) {
  if (!baseRecue) return;
  DescripteurTablePersistante* d = DescripteurTable(notice.NumeroTable);
  if (d == nullptr) return;
  // A deletion carries no record, so the buffer keeps its former content.
  if (notice.Operation != kOperationSuppression && d->TamponStocke != nullptr)
    std::memcpy(d->TamponStocke, notice.Enregistrement, static_cast<size_t>(d->TailleStockee));
  AppliquerModificationTable(notice);
}

bool AppliquerModificationTable(const NoticeModification& notice) {
  DescripteurTablePersistante* d = DescripteurTable(notice.NumeroTable);
  // A table freed with its base (or never created) receives nothing.
  if (d == nullptr || d->VariableTable == nullptr || *d->VariableTable == nullptr) return false;
  void* table = *d->VariableTable;
  const uint32_t position = IdentVersPosition(notice.NumeroTable, notice.Ident);
  // Kept so that the table's current record can be put back after the change.
  const uint32_t courant = XiNumeroCourant(table);
  bool trouve = true;
  // An insertion has no record to find. The other operations need the table's routine to make the
  // record current; without that routine nothing is changed.
  if (notice.Operation != kOperationInsertion)
    trouve = d->Positionner != nullptr && d->Positionner(notice.Ident);
  if (trouve) {
    if (d->AvantApplication) d->AvantApplication(d->TamponStocke, d->VariableTable, notice.Ident, notice.Operation);
    // Read again because the hook receives the variable's address and may have put another table
    // there.
    table = *d->VariableTable;
    switch (notice.Operation) {
      case kOperationInsertion:
        // The position is in use again. With stored records of 40 bytes, id 120 is position 3,
        // which a deletion would have added to this set.
        EnsembleRetirer(position, d->PositionsLiberees);
        // Refused by the converter or by the table (a unique index): reported either way.
        if (!d->StockeVersMemoire(d->TamponStocke, table, notice.Ident, kOperationInsertion) || !XiInserer(table) ||
            StatutXi != XiTrouve)
          MessageRefus(d, notice.Ident);
        break;
      case kOperationModification:
        // The expected status differs by operation: XiAucun after a modification, XiTrouve after
        // an insertion.
        if (!d->StockeVersMemoire(d->TamponStocke, table, notice.Ident, kOperationModification) || !XiModifier(table) ||
            StatutXi != XiAucun)
          MessageRefus(d, notice.Ident);
        break;
      case kOperationSuppression:
        EnsembleAjouter(position, d->PositionsLiberees);
        d->StockeVersMemoire(d->TamponStocke, table, notice.Ident, kOperationSuppression);
        XiSupprimer(table);
        break;
      default:
        break;
    }
  }
  // A record not found applies nothing but still reaches the after-apply hook.
  if (d->ApresApplication) d->ApresApplication(d->TamponStocke, table, notice.Ident, notice.Operation);
  XiAllerA(table, courant);
  return true;
}

bool EcrireTableFichier(int32_t numero) {
  if (!EcritureTablesActive) return true;
  DescripteurTablePersistante* d = DescripteurTable(numero);
  if (d == nullptr || d->VariableTable == nullptr || *d->VariableTable == nullptr) return true;
  void* table = *d->VariableTable;
  PositionnerFichierEnregistrement(*d, 0, 1);
  const uint32_t courant = XiNumeroCourant(table);
  // The stored records gathered, then written in one write: a write per record costs the file
  // system far more than the conversion itself.
  const auto taille = static_cast<size_t>(d->TailleStockee);
  std::vector<uint8_t> stockes;
  stockes.reserve(static_cast<size_t>(XiNombre(table)) * taille);
  int32_t rang = 0;
  // Index 0 follows the record numbers, so giving records new ids does not disturb the walk.
  for (bool encore = XiPremier(table, 0); encore; encore = XiSuivant(table, 0)) {
    ++rang;
    // Cleared for each record, so that bytes the converter leaves unset do not carry over from the
    // previous one.
    std::memset(d->TamponStocke, 0, taille);
    // Ranks start at 1 because position 0 is the header's: 40-byte records get ids 40, 80, 120.
    // The converter also puts the id in the record buffer, which the deferred change below stores
    // in the table.
    d->MemoireVersStocke(table, d->TamponStocke, PositionVersIdent(numero, static_cast<uint32_t>(rang)), 1);
    // The indexes whose key the new id moves are sorted once, after the walk.
    XiModifierDiffere(table);
    stockes.insert(stockes.end(), d->TamponStocke, d->TamponStocke + taille);
  }
  XiFinChargement(table);
  XiAllerA(table, courant);
  // An empty table writes no record and still succeeds.
  return stockes.empty() || EcrireEnregistrementFichier(*d, stockes.data(), rang);
}

void InstantaneTables() {
  // The previous snapshot is freed first, so repeated calls do not pile up copies. A table that
  // does not exist at this moment gets no snapshot.
  for (auto& d : registre) {
    EnsembleLiberer(d->PositionsLibereesInstantanee);
    EnsembleCopier(d->PositionsLiberees, d->PositionsLibereesInstantanee);
    if (d->TableInstantanee != nullptr) {
      XiDetruireTable(d->TableInstantanee);
      d->TableInstantanee = nullptr;
    }
    if (d->VariableTable != nullptr && *d->VariableTable != nullptr) XiCopierTable(*d->VariableTable, d->TableInstantanee);
  }
}

void RestaurerInstantaneTables() {
  for (auto& d : registre) {
    if (d->VariableTable == nullptr) continue;
    // The snapshot is moved, not copied, so it serves for one restoration. The table's address
    // changes with it: pointers kept to the old record buffer are dead, and the variable must be
    // read again.
    if (d->TableInstantanee != nullptr) {
      if (*d->VariableTable != nullptr) XiDetruireTable(*d->VariableTable);
      *d->VariableTable = d->TableInstantanee;
      d->TableInstantanee = nullptr;
    }
    EnsembleLiberer(d->PositionsLiberees);
    d->PositionsLiberees = d->PositionsLibereesInstantanee;
    // After the assignment both sets describe the same content; resetting the snapshot's one
    // leaves a single owner to free it.
    d->PositionsLibereesInstantanee = EnsembleCardinaux{};
    EnsembleInitialiser(d->PositionsLibereesInstantanee);
  }
}

int32_t PositionVersIdent(int32_t numero, uint32_t position) {
  DescripteurTablePersistante* d = DescripteurTable(numero);
  // Multiplied unsigned, so a product too large wraps instead of being a signed overflow.
  return d ? static_cast<int32_t>(position * static_cast<uint32_t>(d->TailleStockee)) : 0;
}

uint32_t IdentVersPosition(int32_t numero, int32_t ident) {
  DescripteurTablePersistante* d = DescripteurTable(numero);
  // Rounds down: with 40-byte records, ids 120 to 159 all give 3. An unknown table gives 0, which
  // is never a record's position.
  return d ? static_cast<uint32_t>(ident) / static_cast<uint32_t>(d->TailleStockee) : 0;
}

bool PositionnerTablePersistante(int32_t numero, int32_t ident) {
  DescripteurTablePersistante* d = DescripteurTable(numero);
  return d != nullptr && d->Positionner != nullptr && d->Positionner(ident);
}

void InitialiserModuleNetXi() {
  // Lets the file layer count, find and write tables through these three routines without naming
  // the registry.
  RegistreTablesFichiers = {NombreFichiers, EntreeFichier, EcrireTableFichier};
  TraduireCleFichiers = [](std::string_view cle) { return TraduireCle(cle); };
}

void FinaliserModuleNetXi() {
  // The files are closed while the file layer still has its routines, which are cleared
  // afterwards.
  ViderRegistre();
  RegistreTablesFichiers = {};
}
