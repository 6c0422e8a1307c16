#pragma once
// `TPatienceCompteur`: the blue wait strip with a count-down figure, driven by its caller or by
// `PatienterAvecCompteur`, which calls a routine once per count.

#include <cstdint>
#include <functional>
#include <string>

#include "controls/Patienc2.h"
#include "foundation/Crochet.h"

namespace velcor::controls {

class TPatienceCompteur : public TPatience2 {
 public:
  TPatienceCompteur(QWidget* owner, const std::string& texte);
  QLabel* Compteur;

  void FixerCompteur(std::uint32_t nombre);
  // 0 keeps the previous step.
  void FixerPas(std::uint32_t pas);
  // Lowers the count by one (never below 0); the figure is repainted at once on multiples of the step.
  void Decrementer();
  std::uint32_t Restant() const { return restant_; }
  std::uint32_t Pas() const { return pas_; }

 private:
  std::uint32_t restant_ = 0;
  std::uint32_t pas_ = 10;
};

inline TCrochet<void(const std::string&, const std::function<void()>&, std::uint32_t)> PatienterAvecCompteurProc{"PatienterAvecCompteurProc", "controls/Patienc3", NonBranche};
// The counting wait window in PatienterAvecCompteur; the controls' start installs it
// (InstallerPatiences).
void InstallerPatienceCompteur();
// Calls the routine `nombre` times, showing nombre, nombre - 1, ..., 1 before each call.
void PatienterAvecCompteur(const std::string& texte, const std::function<void()>& routine, std::uint32_t nombre);

}  // namespace velcor::controls
