#include "reports/lists/ParametresImpression.h"

#include <map>
#include <memory>

namespace velcor::listes {
namespace {
std::unique_ptr<std::map<uint32_t, TEnregistrementParametresImpression>>& Table() {
  static std::unique_ptr<std::map<uint32_t, TEnregistrementParametresImpression>> table;
  return table;
}
}  // namespace

void CreerTableParametresImpression() { Table() = std::make_unique<std::map<uint32_t, TEnregistrementParametresImpression>>(); }
void LibererTableParametresImpression() { Table().reset(); }
bool TableParametresImpressionCreee() { return Table() != nullptr; }

uint32_t NumeroParametresImpression(const TEnregistrementParametresImpression& e) {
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

}  // namespace velcor::listes
