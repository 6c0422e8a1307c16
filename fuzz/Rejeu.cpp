// Replays inputs through a fuzz target's entry function, once each, in a normal build: the
// files of every folder given (in name order) or the files given. A folder that does not
// exist is passed over (a target without past findings has no crash folder); the first
// argument, the target's corpus, must hold at least one file. A fault is reported by the
// sanitizers of the build, which end the program.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

namespace {

std::vector<std::filesystem::path> Fichiers(const std::filesystem::path& chemin) {
  std::vector<std::filesystem::path> fichiers;
  std::error_code erreur;
  if (std::filesystem::is_regular_file(chemin, erreur)) {
    fichiers.push_back(chemin);
  } else if (std::filesystem::is_directory(chemin, erreur)) {
    for (const auto& entree : std::filesystem::directory_iterator(chemin))
      if (entree.is_regular_file()) fichiers.push_back(entree.path());
    std::sort(fichiers.begin(), fichiers.end());
  }
  return fichiers;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s corpus [folder or file]...\n", argv[0]);
    return 2;
  }
  std::size_t total = 0;
  for (int a = 1; a < argc; ++a) {
    const std::vector<std::filesystem::path> fichiers = Fichiers(argv[a]);
    if (a == 1 && fichiers.empty()) {
      std::fprintf(stderr, "%s: no input in %s\n", argv[0], argv[a]);
      return 1;
    }
    for (const auto& fichier : fichiers) {
      std::ifstream flux(fichier, std::ios::binary);
      const std::vector<char> octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
      std::fprintf(stderr, "%s\n", fichier.filename().c_str());
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
      ++total;
    }
  }
  std::printf("%zu inputs replayed\n", total);
  return 0;
}
