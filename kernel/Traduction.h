#pragma once
// The process-wide translation dictionary: every visible text is fetched by key from it.
// It holds the key/text pairs of the language module's "CHAINES" resource and the program's
// resource strings from its "DRC" description (by name, identifier and module). Keys compare
// without case in the user's order; an absent key gives an empty text, never an error.
// One re-entrant lock guards the dictionary, its tables and its user count; a language
// change builds a new table (Preparer) and swaps it in (Valider).

#include "foundation/ChaineUnicode.h"
#include "foundation/ObjetInterfacable.h"
#include "kernel/ChangementDeLangue.h"
#include "platform/core/Format.h"
#include "platform/core/Modules.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TEntitesHtml;
class TFragmentHtml;
class TTableTraductions;  // kernel/TraductionTable.h: the rows as a kernel table

class TDictionnaire : public TObjetInterfacable, public INotifiableChangementDeLangue {
  VELCOR_CLASSE(TDictionnaire, TObjetInterfacable)
 public:
  TDictionnaire();
  ~TDictionnaire() override;

  // The objects answered belong to the current table and live until the next language change.
  TChaineUnicode* ChaineParCle(std::string_view cle);
  TChaineUnicode* ChaineParRessource(std::int32_t idRessource, velcor::platform::HandleModule module);
  TFragmentHtml* FragmentParCle(std::string_view cle);
  const TEntitesHtml& EntitesHtml();

  // Loading steps; the table must exist, so they run inside the kernel's start-up.
  static void ChargerChaines(velcor::platform::HandleModule module, TTableTraductions& table);
  static void ChargerDRC(TTableTraductions& table, std::string_view drc, velcor::platform::HandleModule module);
  static void ChargerTousLesDRC(TTableTraductions& table);
  // The text of a name in the STRINGTABLE block, sought from `position`, which then moves
  // past its closing quote; empty when the name's line is not found.
  static std::string LireTexteDRC(std::string_view nom, std::string_view drc, std::size_t& position);

  bool Preparer(velcor::platform::HandleModule module) override;
  void Valider(velcor::platform::HandleModule module) override;

  velcor::platform::HandleModule ModuleRessources() const { return moduleCourant_; }
  std::size_t NombreTraductions() const;
  TTableTraductions& TableCourante() { return *courante_; }

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  std::unique_ptr<TTableTraductions> courante_;
  std::unique_ptr<TTableTraductions> enAttente_;
  velcor::platform::HandleModule moduleCourant_ = 0;
  velcor::platform::HandleModule moduleEnAttente_ = 0;
  std::unique_ptr<TEntitesHtml> entites_;
};

// Public lookups. Code page 0 is the system's (Windows-1252); 65001 gives UTF-8, 20127 US-ASCII.
std::string TraduireCle(std::string_view cle, uint32_t pageDeCode = 0);
std::string Traduire(std::string_view cle);
// The key's text formatted with the arguments; raises EConvertError when the text's
// directives do not fit the arguments; empty when the key is absent.
std::string TraduireFormat(std::string_view cle, std::initializer_list<velcor::platform::ArgumentFormat> arguments);
std::string TraduireCleEnHtml(std::string_view cle, uint32_t pageDeCode);
std::string TraduireRessource(std::int32_t idRessource, velcor::platform::HandleModule module);  // UTF-8
std::string TraduireRessourceEnPageDeCode(std::int32_t idRessource, velcor::platform::HandleModule module, uint32_t pageDeCode);

// A number that moves at every change of the texts the lookups answer (the dictionary made or
// freed, a language adopted): a text kept from a lookup is the current one while it stays.
std::uint64_t VersionTraductions();

// The dictionary, made on first use; each Obtenir is paired with one Relacher. Its table is a
// kernel table, so it is made only inside the kernel's start-up: outside, the answer is nullptr
// (no user counted) and lookups answer empty texts.
TDictionnaire* ObtenirDictionnaire();
void RelacherDictionnaire();
// End of the unit: frees the dictionary when no lookup is in progress (else the last one does).
void FinaliserDictionnaire();
bool DictionnaireExiste();
// True while the dictionary's constructor runs (a lookup then finds no dictionary).
bool DictionnaireEnConstruction();

// The translation lock: usable before any initialisation and after every finalisation,
// re-entrant for its owning thread.
void VerrouTraductionEntrer();
void VerrouTraductionSortir();

// Unit initialisation and finalisation.
void InitialiserTraduction();
void FinaliserTraduction();
// Start of the unit in the kernel's list: the resource loaders go through the dictionary from
// now on; the dictionary itself is made on first use (or by InitialiserTraduction once the
// program's folder is known and the units above have registered their resource strings).
void DemarrerTraduction();

