#pragma once
// What the data tests share: the foundation's and the kernel's units started once per program,
// the French texts of the built language module, and a scratch folder per test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velcor::test {

// A fresh folder under the temporary folder, removed at the end of the test.
class DossierTemporaire {
 public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  const std::filesystem::path& Chemin() const { return chemin_; }
  std::string operator/(const std::string& nom) const { return (chemin_ / nom).string(); }

 private:
  std::filesystem::path chemin_;
};

// Every right on resources, students, curricula, modules and labels, as the user base gives the
// user of a base opened without a server: the program's wiring asks the user base, which this
// floor's tests cannot reach, and an unset right is refused.
void AccorderTousLesDroits();

std::string LireOctets(const std::string& fichier);
void EcrireOctets(const std::string& fichier, const std::string& octets);
// Bytes written by hand in tests: "FF FF 03 41" and the like.
std::string Hex(const std::string& texte);

}  // namespace velcor::test
