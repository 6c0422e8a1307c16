/*
 * Clears and creates a directory under the system's temporary path, then leaves and removes it on
 * destruction. An instance must be built while a test is running, because current_test_info() is
 * null at other times and its name goes into the path.
 */
#pragma once
// A fresh folder per test, named after the test, removed afterwards; optionally made current.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace velcor::test {

class DossierEssai {
 public:
  explicit DossierEssai(const std::string& prefixe, bool courant = false) {
    chemin = std::filesystem::temp_directory_path() /
             (prefixe + "-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(chemin);
    std::filesystem::create_directories(chemin);
    if (courant) {
      ancien_ = std::filesystem::current_path();
      std::filesystem::current_path(chemin);
    }
  }
  ~DossierEssai() {
    // Step out before the folder is removed; ancien_ stays empty unless courant was true.
    if (!ancien_.empty()) std::filesystem::current_path(ancien_);
    std::error_code e;
    std::filesystem::remove_all(chemin, e);
  }
  std::filesystem::path chemin;

 private:
  std::filesystem::path ancien_;
};

}  // namespace velcor::test
