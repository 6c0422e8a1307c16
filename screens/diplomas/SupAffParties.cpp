/*
 * Builds the temporary row tables behind lists of partitions, TDs and options, finds source
 * records from their rows, and runs the dialogues that delete or name them. The builders work on
 * the shared ContexteParties and recreate their table before any other test, so a build without
 * data leaves an empty table and not the previous rows. Rows hold ranks or record numbers and no
 * names, so they have to be rebuilt once the source records change. Browsing the source tables
 * moves their current record, which is why the builders and deletions save positions first and
 * restore them afterwards.
 */
#include "screens/diplomas/SupAffParties.h"

#include <cstring>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/EditionListes.h"

namespace velcor::ecrans {

namespace {

// Recreates a row table empty. T is both the record layout and the buffer type, so it must have
// 4-byte Groupe and Rang fields. The pointer is taken by reference so that the context sees the
// new buffer. nombreIndex announces how many indexes there will be, and a caller asking for 2
// defines the second one itself.
template <class T>
void CreerTableLignesParties(T*& table, int32_t nombreIndex) {
  if (table != nullptr) XiDetruireTable(table);
  table = nullptr;
  XiCreerTable(table, 0, static_cast<int32_t>(sizeof(T)), nombreIndex);
  // The segments are given as addresses inside the record buffer, so the table must exist before
  // its index is defined.
  XiDefinirIndexSegments(table, kIndexLignesRang, false,
                         {{&table->Groupe, 4, &ComparerEntierLong}, {&table->Rang, 4, &ComparerEntierLong}});
}

// Resets the pointer as well, so that a second call does nothing and the row counts fall back to
// 0.
template <class T>
void DetruireTableLignesParties(T*& table) {
  if (table != nullptr) XiDetruireTable(table);
  table = nullptr;
}

// The parts of a partition (record number), in the resources' first order, walked as records.
std::vector<uint32_t> PartiesDePartitionContexte(uint32_t partition) {
  std::vector<uint32_t> parties;
  if (TablePartitions == nullptr || TableRessources == nullptr) return parties;
  // Only the partitions' position is kept here. The walk also moves the resources, so the callers
  // save that position before calling.
  SauverPositionPartitions();
  // A partition that no longer exists gives an empty list.
  if (XiAllerA(TablePartitions, partition))
    ParcourirPartiesDeLaPartition(
        [](void* d) {
          static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
          return false;
        },
        &parties);
  RestaurerPositionPartitions();
  return parties;
}

template <class T>
int32_t NombreLignesDe(const T* table) {
  return table != nullptr ? XiNombre(table) : 0;
}

// Positions the resources on the part at the rank a row keeps.
template <class T>
bool AllerALignePartie(T* table, int32_t ligne) {
  // Rows count from 1, so row 0 and anything past the last row are refused before the table is
  // touched.
  if (table == nullptr || TableRessources == nullptr || ligne < 1 || ligne > XiNombre(table)) return false;
  if (!XiPositionner(table, kIndexLignesRang, ligne)) return false;
  // Rang was taken in this same index when the row was built. Adding, deleting or renaming a
  // resource can shift the ranks, after which an old row may lead to another resource.
  return XiPositionner(TableRessources, kIndexRessourceNomUnique, table->Rang);
}

bool ConfirmerSuppressionParties(const std::string& question) {
  return controls::OrzMessageDlg(true, question, std::string(), controls::GM_Confirmation,
                                 controls::mdbYes | controls::mdbNo) == controls::mrYes;
}

void InformerSuppressionParties(const char* cle) {
  controls::OrzMessageDlg(true, TraduireCle(cle), std::string(), controls::GM_Information, controls::mdbOk);
}

// The dialogue over parts: deletes the free ones after the question.
bool SupprimerPartiesSelection(const EnsembleCardinaux& parties, const char* cleImpossible, const char* cleOccupees,
                               const char* cleUne, const char* clePlusieurs) {
  // Leaves before the set is initialised, so there is nothing to release on this path.
  if (parties.Nombre == 0) return false;
  EnsembleCardinaux libres;
  EnsembleInitialiser(libres);
  // Keeps the parts that are not in use. With 3 parts selected and 1 in use, libres holds 2, and
  // those 2 alone can be deleted below.
  for (int32_t i = 0; i < parties.Nombre; ++i)
    if (!RessourceUtiliseeDe(parties.Valeurs[i])) EnsembleAjouter(parties.Valeurs[i], libres);
  bool fait = false;
  if (libres.Nombre == 0) {
    InformerSuppressionParties(cleImpossible);
  } else {
    // The notice about occupied parts comes first, and only when some were left out. Singular or
    // plural follows the number that will go: 2 selected with 1 in use gives the notice followed
    // by cleUne.
    std::string question = libres.Nombre < parties.Nombre ? TraduireCle(cleOccupees) : std::string();
    question += TraduireCle("SupConstVoulez-vous_supprimer3") + " " + TraduireCle(libres.Nombre == 1 ? cleUne : clePlusieurs);
    if (ConfirmerSuppressionParties(question)) {
      // The deletion moves through the resource table, so the caller's position is put back once
      // it ends.
      SauverPositionRessources();
      SupprimerRessourcesListe(libres);
      RestaurerPositionRessources();
      fait = true;
    }
  }
  // Reached whether the parts were all in use, the user declined or the deletion ran, so the set
  // is released in each case.
  EnsembleLiberer(libres);
  return fait;
}

}  // namespace

// Works in two passes: the record numbers of the class's partitions are collected first, then each
// partition is visited again to write its row.
void ConstruireTablePartitions(uint32_t classe) {
  TContexteParties* c = ContexteParties;
  if (c == nullptr) return;
  CreerTableLignesParties(c->Partitions, 2);
  // Second index, by record number, which LigneDePartition needs to find a row from a partition.
  // It must be defined before the first insertion below uses the table.
  XiDefinirIndexSegments(c->Partitions, kIndexLignesPartitionNumero, false, {{&c->Partitions->Numero, 4, &ComparerCardinal}});
  if (TablePartitions == nullptr || TableRessources == nullptr || classe == 0) return;
  SauverPositionRessources();
  SauverPositionPartitions();
  // The number must still be that of a class; a deleted record or another kind of resource leaves
  // the table empty.
  if (XiAllerA(TableRessources, classe) && TableRessources->Genre == kGenreClasse) {
    std::vector<uint32_t> partitions;
    // Only notes the number: moving to a partition or computing its rank here would disturb the
    // table being walked.
    const auto noter = [](void* d) {
      static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TablePartitions));
      return false;
    };
    ParcourirPartitionsDeLaClasse(kGenreTD, noter, &partitions);
    ParcourirPartitionsDeLaClasse(kGenreOption, noter, &partitions);
    for (uint32_t p : partitions) {
      if (!XiAllerA(TablePartitions, p)) continue;
      // Fields are written straight into the table's record buffer, and XiInserer then adds that
      // buffer as a row. Groupe stays 0 for all rows, so the order comes from Rang alone.
      c->Partitions->Groupe = 0;
      // The rank is that of the current partition, hence the XiAllerA just before.
      c->Partitions->Rang = XiRang(TablePartitions, kIndexPartitionClasseNom);
      c->Partitions->Numero = p;
      XiInserer(c->Partitions);
    }
  }
  RestaurerPositionPartitions();
  RestaurerPositionRessources();
}

// Only the first number of the set is used: a selection of partitions 12 and 15 lists the parts of
// 12.
void ConstruireTableTD(const EnsembleCardinaux& partitions) {
  TContexteParties* c = ContexteParties;
  if (c == nullptr) return;
  CreerTableLignesParties(c->TD, 1);
  if (partitions.Nombre == 0 || TableRessources == nullptr) return;
  // Must come before the call in the loop header, because listing the parts already moves the
  // resources.
  SauverPositionRessources();
  for (uint32_t partie : PartiesDePartitionContexte(partitions.Valeurs[0])) {
    // Parts of another kind are skipped, so a partition made up of options gives no rows here.
    if (!XiAllerA(TableRessources, partie) || TableRessources->Genre != kGenreTD) continue;
    c->TD->Groupe = 0;
    c->TD->Rang = XiRang(TableRessources, kIndexRessourceNomUnique);
    // Any nonzero value is brought down to 1, so the row holds a plain 0 or 1.
    c->TD->HorsEnseignement = TableRessources->HorsEnseignement != 0 ? 1 : 0;
    XiInserer(c->TD);
  }
  RestaurerPositionRessources();
}

// Goes from the class to its options partition, then to that partition's parts. A class without
// such a partition keeps an empty table.
void ConstruireTableOptions(uint32_t classe) {
  TContexteParties* c = ContexteParties;
  if (c == nullptr) return;
  CreerTableLignesParties(c->Options, 1);
  if (classe == 0 || TablePartitions == nullptr || TableRessources == nullptr) return;
  const uint32_t options = PartitionOptionsDeClasse(classe);
  if (options == 0) return;
  SauverPositionRessources();
  for (uint32_t partie : PartiesDePartitionContexte(options)) {
    if (!XiAllerA(TableRessources, partie)) continue;
    c->Options->Groupe = 0;
    c->Options->Rang = XiRang(TableRessources, kIndexRessourceNomUnique);
    XiInserer(c->Options);
  }
  RestaurerPositionRessources();
}

void LibererContexteParties(TContexteParties& contexte) {
  DetruireTableLignesParties(contexte.Partitions);
  DetruireTableLignesParties(contexte.TD);
  DetruireTableLignesParties(contexte.Options);
}

void LibererTablesParties() {
  if (ContexteParties != nullptr) LibererContexteParties(*ContexteParties);
}

int32_t NombreLignesPartitions() { return ContexteParties ? NombreLignesDe(ContexteParties->Partitions) : 0; }
int32_t NombreLignesTD() { return ContexteParties ? NombreLignesDe(ContexteParties->TD) : 0; }
int32_t NombreLignesOptions() { return ContexteParties ? NombreLignesDe(ContexteParties->Options) : 0; }

// Reads the number kept in the row itself, so the partitions table is neither needed nor moved.
uint32_t PartitionDeLigne(int32_t ligne) {
  TContexteParties* c = ContexteParties;
  if (c == nullptr || c->Partitions == nullptr || ligne < 1 || ligne > XiNombre(c->Partitions)) return 0;
  return XiPositionner(c->Partitions, kIndexLignesRang, ligne) ? c->Partitions->Numero : 0;
}

// Writes the number sought into the record buffer as the search key, which overwrites the row that
// was current in the row table.
int32_t LigneDePartition(uint32_t partition) {
  TContexteParties* c = ContexteParties;
  if (c == nullptr || c->Partitions == nullptr || partition == 0) return 0;
  c->Partitions->Numero = partition;
  // The index breaks ties by record number: the first row not below the key is the one sought.
  if (XiChercher(c->Partitions, kIndexLignesPartitionNumero) <= 0 || c->Partitions->Numero != partition) return 0;
  // The search went through the record number index, but a row number is a position in the display
  // order, so the rank is asked of the first index. A partition shown second gives 2.
  return XiRang(c->Partitions, kIndexLignesRang);
}

// Goes by record number and not by the stored rank, so a change in the order of names cannot lead
// to a different partition.
bool AllerALignePartition(int32_t ligne) {
  const uint32_t p = PartitionDeLigne(ligne);
  return p != 0 && TablePartitions != nullptr && XiAllerA(TablePartitions, p);
}

bool AllerALigneTD(int32_t ligne) { return ContexteParties && AllerALignePartie(ContexteParties->TD, ligne); }
bool AllerALigneOption(int32_t ligne) { return ContexteParties && AllerALignePartie(ContexteParties->Options, ligne); }

std::string TexteNomPartitionCourante() {
  if (TablePartitions == nullptr || XiNumeroCourant(TablePartitions) == 0) return std::string();
  const std::string nom = texte_court::Lire(TablePartitions->Nom, kLongueurNom);
  return nom.empty() ? TraduireCle("SupConstOption1") : nom;
}

// Borrows the current record to reuse TexteNomPartitionCourante, then puts the position back, so
// it can be called in the middle of a walk over the partitions.
std::string TexteNomPartition(uint32_t partition) {
  if (TablePartitions == nullptr || partition == 0) return std::string();
  SauverPositionPartitions();
  const std::string nom = XiAllerA(TablePartitions, partition) ? TexteNomPartitionCourante() : std::string();
  RestaurerPositionPartitions();
  return nom;
}

// Same course as SupprimerPartiesSelection, but a partition counts as occupied as soon as one of
// its parts is used.
bool SupprimerPartitionsSelection(const EnsembleCardinaux& partitions) {
  if (partitions.Nombre == 0) return false;
  std::vector<uint32_t> libres;
  for (int32_t i = 0; i < partitions.Nombre; ++i)
    if (!PartitionDeNumeroAvecPartieUtilisee(partitions.Valeurs[i])) libres.push_back(partitions.Valeurs[i]);
  if (libres.empty()) {
    InformerSuppressionParties("SupAffPartiesSuppressionImpossible");
    return false;
  }
  std::string question = static_cast<int32_t>(libres.size()) < partitions.Nombre
                             ? TraduireCle("SupAffPartiesCertainesPartitionsOccupees")
                             : std::string();
  question += TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
              TraduireCle(partitions.Nombre == 1 ? "SupAffPartiesVoulezVousSupprimerLaPartitionSelec"
                                                 : "SupAffPartiesVoulezVousSupprimerLesPartitionsSelec");
  if (!ConfirmerSuppressionParties(question)) return false;
  // Both positions are saved, then restored in the reverse order, around the deletion of
  // partitions and what depends on them.
  SauverPositionPartitions();
  SauverPositionRessources();
  for (uint32_t p : libres) SupprimerPartitionDeNumero(p);
  RestaurerPositionRessources();
  RestaurerPositionPartitions();
  return true;
}

bool SupprimerTDSelection(const EnsembleCardinaux& parties) {
  return SupprimerPartiesSelection(parties, "SupAffPartiesSuppressionImpossible2", "SupAffPartiesCertainsTDsOccupes",
                                   "SupAffPartiesVoulezVousSupprimerLeTdSelec", "SupAffPartiesVoulezVousSupprimerLesTdsSelec");
}

bool SupprimerOptionsSelection(const EnsembleCardinaux& parties) {
  return SupprimerPartiesSelection(parties, "SupAffPartiesSuppressionImpossible3", "SupAffPartiesCertainesOptionsOccupees",
                                   "SupAffPartiesVoulezVousSupprimerOptionSelec",
                                   "SupAffPartiesVoulezVousSupprimerOptionsSelec");
}

}  // namespace velcor::ecrans

namespace velcor::ecrans {

// Checks run in order: empty name, existence of the class, then the change itself. On success the
// partitions table is left on the partition renamed or created, since its position is not
// restored.
ResultatNomPartition EnregistrerNomPartition(uint32_t classe, uint32_t partition, const std::string& nom,
                                             uint32_t& faite) {
  // Cleared first, so the caller reads 0 for each outcome other than Fait.
  faite = 0;
  if (nom.empty()) return ResultatNomPartition::SansChangement;
  SauverPositionRessources();
  const bool diplome = TableRessources != nullptr && XiAllerA(TableRessources, classe) && TableRessources->Genre == kGenreClasse;
  RestaurerPositionRessources();
  if (!diplome) {
    // The accented letter of the key is written as a single Latin-1 byte, F4. The key must match
    // byte for byte, so retyping it in a UTF-8 source would change it.
    controls::OrzMessageDlg(true, TraduireCle("SupConstLe_dipl\xF4me_nexiste_plus5"), std::string(), controls::GM_Information,
                            controls::mdbOk);
    return ResultatNomPartition::DiplomeAbsent;
  }
  bool fait = false;
  if (partition != 0) {
    // ModifierNomPartition receives no number: it acts on the current partition, so the move must
    // succeed first.
    if (TablePartitions != nullptr && XiAllerA(TablePartitions, partition)) fait = ModifierNomPartition(nom);
    if (fait) faite = partition;
  } else {
    fait = CreerPartition(nom, classe);
    // Relies on CreerPartition leaving the table on the new record, so nothing may move the table
    // between the two calls.
    if (fait) faite = XiNumeroCourant(TablePartitions);
  }
  if (!fait) {
    if (Ecran.Bip) Ecran.Bip();
    controls::OrzMessageDlg(true, TraduireCle("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"), std::string(),
                            controls::GM_Information, controls::mdbOk);
    return ResultatNomPartition::Refuse;
  }
  return ResultatNomPartition::Fait;
}

}  // namespace velcor::ecrans
