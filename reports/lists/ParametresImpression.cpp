/*
 * Keeps the print-settings records in memory in a map sorted by print number, and turns that map
 * into one byte block and back. The map hangs on a pointer that may be null, so lookups and writes
 * first test whether a table exists. The user configuration reaches the block functions through
 * two hooks, which have to be installed before it loads or saves.
 */
#include "reports/lists/ParametresImpression.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "data/base/ConfigurationUtilisateur.h"

namespace velcor::listes {
namespace {
// A null pointer means no table, which the callers tell apart from a table without records.
std::unique_ptr<std::map<uint32_t, TEnregistrementParametresImpression>>& Table() {
  static std::unique_ptr<std::map<uint32_t, TEnregistrementParametresImpression>> table;
  return table;
}
}  // namespace

void CreerTableParametresImpression() { Table() = std::make_unique<std::map<uint32_t, TEnregistrementParametresImpression>>(); }
void LibererTableParametresImpression() { Table().reset(); }
bool TableParametresImpressionCreee() { return Table() != nullptr; }

uint32_t NumeroParametresImpression(const TEnregistrementParametresImpression& e) {
  // Each byte is widened before its shift, so a high top byte does not reach an int's sign bit.
  // Bytes 02 01 00 00 give 258.
  return uint32_t{e[0]} | uint32_t{e[1]} << 8 | uint32_t{e[2]} << 16 | uint32_t{e[3]} << 24;
}

std::optional<TEnregistrementParametresImpression> ChercherParametresImpression(uint32_t numero) {
  if (!Table()) return std::nullopt;
  const auto it = Table()->find(numero);
  if (it == Table()->end()) return std::nullopt;
  return it->second;
}

bool EcrireParametresImpression(const TEnregistrementParametresImpression& e) {
  if (!Table()) return false;
  (*Table())[NumeroParametresImpression(e)] = e;
  return true;
}

int32_t NombreParametresImpression() { return Table() ? static_cast<int32_t>(Table()->size()) : 0; }

bool LireBlocParametresImpression(const std::vector<uint8_t>& bloc) {
  int32_t nombre = 0, taille = 0;
  if (bloc.size() < 8) return false;
  std::memcpy(&nombre, bloc.data(), 4);
  std::memcpy(&taille, bloc.data() + 4, 4);
  if (nombre < 0 || taille != kTailleParametresImpression) return false;
  if (!Table()) CreerTableParametresImpression();
  // Bounds the loop by the bytes present, whatever the header claims: a count of 3 in a 4016-byte
  // block gives (4016 - 8) / 2004 = 2 records read, and the result is false.
  const size_t disponibles = (bloc.size() - 8) / kTailleParametresImpression;
  const size_t lus = std::min(static_cast<size_t>(nombre), disponibles);
  for (size_t i = 0; i < lus; ++i) {
    TEnregistrementParametresImpression e;
    std::memcpy(e.data(), bloc.data() + 8 + i * kTailleParametresImpression, kTailleParametresImpression);
    Table()->emplace(NumeroParametresImpression(e), e);  // a number already held keeps its record
  }
  return lus == static_cast<size_t>(nombre);
}

std::vector<uint8_t> BlocParametresImpression() {
  const int32_t nombre = NombreParametresImpression();
  std::vector<uint8_t> bloc(8);
  std::memcpy(bloc.data(), &nombre, 4);
  std::memcpy(bloc.data() + 4, &kTailleParametresImpression, 4);
  if (Table())
    for (const auto& [numero, e] : *Table()) bloc.insert(bloc.end(), e.begin(), e.end());
  return bloc;
}

void InstallerParametresImpression() {
  ParametresImpressionConfiguration.Lire = [](const std::vector<uint8_t>& bloc) { return LireBlocParametresImpression(bloc); };
  ParametresImpressionConfiguration.Ecrire = [] { return BlocParametresImpression(); };
}

}  // namespace velcor::listes
