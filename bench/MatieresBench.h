#pragma once
// The subjects of the curricula and modules benchmarks: "Matiere 0" (code "M0") and so on, visible
// and extracted, written straight into the subjects table (identifiers from 100).
#include <cstdint>
#include <string>
#include <vector>

#include "courses/Matieres.h"
#include "foundation/Xi.h"

namespace velcor::bench {

inline std::vector<uint32_t> MatieresVisibles(int nombre) {
  std::vector<uint32_t> matieres;
  for (int m = 0; m < nombre; ++m) {
    *TableMatieres = TypeMatiere{};
    TableMatieres->Identifiant = 100 + m;
    TableMatieres->NumeroSequence = static_cast<uint32_t>(m + 1);
    const std::string nom = "Matiere " + std::to_string(m), code = "M" + std::to_string(m);
    TableMatieres->Libelle[0] = static_cast<uint8_t>(nom.size());
    for (size_t i = 0; i < nom.size(); ++i) TableMatieres->Libelle[i + 1] = static_cast<uint8_t>(nom[i]);
    TableMatieres->Code[0] = static_cast<uint8_t>(code.size());
    for (size_t i = 0; i < code.size(); ++i) TableMatieres->Code[i + 1] = static_cast<uint8_t>(code[i]);
    TableMatieres->Visible = TableMatieres->DansExtraction = 1;
    XiInserer(TableMatieres);
    matieres.push_back(XiNumeroCourant(TableMatieres));
  }
  return matieres;
}

}  // namespace velcor::bench
