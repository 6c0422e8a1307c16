#pragma once
// What the tests of the text and dBASE files share: a fresh folder, Python for the independent
// readers (csv, dbfread), a write fault injected by the system's file size limit.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/OutilsFichiers.h"

namespace velcor::test {

// A folder of its own under the build tree, emptied first.
inline std::filesystem::path DossierEssai(const std::string& nom) {
  const std::filesystem::path d = std::filesystem::path(VELCOR_BINARY_DIR) / "tests" / "exchange" / "essais" / nom;
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

// The Debian Python, whose modules the packages install (another Python on the PATH may lack them).
inline std::string Python() {
  return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// Whether that Python imports the module; the test fails naming the package otherwise.
inline bool ModulePython(const std::string& module, const std::string& paquet) {
  int statut = -1;
  SortieCommande(Python() + " -c 'import " + module + "' 2>/dev/null", &statut);
  if (statut != 0) ADD_FAILURE() << "the independent reader is missing: install " << paquet;
  return statut == 0;
}

// Runs a Python script given on its standard input; its standard output.
inline std::string ExecuterPython(const std::string& script, const std::vector<std::string>& arguments,
                                  int* statut = nullptr) {
  const std::filesystem::path fichier =
      std::filesystem::temp_directory_path() / ("velcor-essai-" + std::to_string(::getpid()) + ".py");
  EcrireFichierEntier(fichier, script);
  std::string commande = Python() + " '" + fichier.string() + "'";
  for (const std::string& a : arguments) commande += " '" + a + "'";
  std::string sortie = SortieCommande(commande, statut);
  std::filesystem::remove(fichier);
  return sortie;
}

inline std::string EnHexa(const std::string& octets) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string h;
  for (const unsigned char c : octets) {
    h.push_back(kChiffres[c >> 4]);
    h.push_back(kChiffres[c & 15]);
  }
  return h;
}

inline std::string DepuisHexa(const std::string& h) {
  std::string octets;
  for (size_t i = 0; i + 1 < h.size(); i += 2) octets.push_back(static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16)));
  return octets;
}

// While it lives, no file of the process may grow past that many bytes: a write beyond fails as
// on a full disk (the signal the system sends then is ignored).
class LimiteTailleFichiers {
 public:
  explicit LimiteTailleFichiers(rlim_t octets) {
    getrlimit(RLIMIT_FSIZE, &avant_);
    signalAvant_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limite = avant_;
    limite.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteTailleFichiers() {
    setrlimit(RLIMIT_FSIZE, &avant_);
    signal(SIGXFSZ, signalAvant_);
  }
  LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
  LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

 private:
  rlimit avant_{};
  sighandler_t signalAvant_;
};

// The French locale for the numbers of the process (compiled into the build tree, as the machine
// may hold none), put back when it ends.
class LocaleFrancaise {
 public:
  LocaleFrancaise() {
    const std::filesystem::path dossier = std::filesystem::path(VELCOR_BINARY_DIR) / "tests" / "exchange" / "locales";
    if (!std::filesystem::exists(dossier / "fr_FR.UTF-8" / "LC_NUMERIC")) {
      std::filesystem::create_directories(dossier);
      velcor::test::SortieCommande("localedef -i fr_FR -f UTF-8 '" + (dossier / "fr_FR.UTF-8").string() +
                                   "' > /dev/null 2>&1");
    }
    setenv("LOCPATH", dossier.c_str(), 1);
    active_ = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    if (!active_) ADD_FAILURE() << "the French locale cannot be made: install locales (localedef's sources)";
  }
  ~LocaleFrancaise() { std::setlocale(LC_NUMERIC, "C"); }
  bool Active() const { return active_; }
  static std::string Separateur() { return std::localeconv()->decimal_point; }

 private:
  bool active_ = false;
};

}  // namespace velcor::test
