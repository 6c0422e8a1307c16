/*
 * Reads function symbols straight from an ELF file's bytes, and finds the running program's own
 * path and load address so that a caller can turn a live address into a symbol value. The section
 * headers are gathered first, because a symbol table names the section of its strings by index.
 * Every block read is checked against the file's size, and a file that fails a check gives fewer
 * routines or none.
 */
#include "platform/core/InfosDebugElf.h"

#include <cxxabi.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

namespace velcor::platform {

namespace {

constexpr std::uint32_t TypeSymtab = 2;
constexpr std::uint32_t TypeDynsym = 11;
constexpr std::size_t TailleSection = 64;
constexpr std::size_t TailleSymbole = 24;
constexpr unsigned TypeFonction = 2;

// Copied byte by byte because a field may sit at an unaligned offset. Nothing is checked here: the
// caller must know that position plus the size of T stays within octets.
template <class T>
T Lu(const std::string& octets, std::size_t position) {
  T v = 0;
  std::memcpy(&v, octets.data() + position, sizeof v);  // little-endian host
  return v;
}

bool LireBloc(std::ifstream& f, std::uint64_t position, std::uint64_t taille, std::uint64_t fin,
              std::string& bloc) {
  // Subtracting instead of adding keeps a huge position or size taken from the file from wrapping
  // round and passing. It also limits the resize below to the file's own size.
  if (position > fin || taille > fin - position) return false;
  bloc.resize(static_cast<std::size_t>(taille));
  f.seekg(static_cast<std::streamoff>(position));
  return static_cast<bool>(f.read(bloc.data(), static_cast<std::streamsize>(taille)));
}

struct Section {
  std::uint32_t type;
  std::uint64_t position, taille;
  std::uint32_t lien;
};

}  // namespace

std::vector<RoutineElf> LireRoutinesElf(const std::filesystem::path& fichier) {
  std::vector<RoutineElf> routines;
  std::error_code e;
  const std::uint64_t fin = std::filesystem::file_size(fichier, e);
  if (e) return routines;
  std::ifstream f(fichier, std::ios::binary);
  std::string entete;
  if (!f || !LireBloc(f, 0, 64, fin, entete)) return routines;
  if (entete.compare(0, 4, "\x7F" "ELF") != 0 || entete[4] != 2 || entete[5] != 1) return routines;
  const auto positionSections = Lu<std::uint64_t>(entete, 0x28);
  const auto tailleEntree = Lu<std::uint16_t>(entete, 0x3A);
  const auto nombre = Lu<std::uint16_t>(entete, 0x3C);
  // Larger entries are accepted, since the walk steps by the declared size; smaller ones would let
  // the field reads run past the table.
  if (tailleEntree < TailleSection) return routines;
  std::string table;
  if (!LireBloc(f, positionSections, std::uint64_t{tailleEntree} * nombre, fin, table))
    return routines;
  std::vector<Section> sections;
  for (std::size_t k = 0; k < nombre; ++k) {
    const std::size_t p = k * tailleEntree;
    sections.push_back({Lu<std::uint32_t>(table, p + 4), Lu<std::uint64_t>(table, p + 0x18),
                        Lu<std::uint64_t>(table, p + 0x20), Lu<std::uint32_t>(table, p + 0x28)});
  }
  // The dynamic table is read only when the static one gave no routine, so a function listed in
  // both is not returned twice.
  for (std::uint32_t voulu : {TypeSymtab, TypeDynsym}) {
    for (const Section& s : sections) {
      if (s.type != voulu || s.lien >= sections.size()) continue;
      std::string symboles, noms;
      if (!LireBloc(f, s.position, s.taille, fin, symboles) ||
          !LireBloc(f, sections[s.lien].position, sections[s.lien].taille, fin, noms))
        continue;
      for (std::size_t p = 0; p + TailleSymbole <= symboles.size(); p += TailleSymbole) {
        const auto nom = Lu<std::uint32_t>(symboles, p);
        const auto info = Lu<std::uint8_t>(symboles, p + 4);
        const auto indexSection = Lu<std::uint16_t>(symboles, p + 6);
        const auto valeur = Lu<std::uint64_t>(symboles, p + 8);
        const auto taille = Lu<std::uint64_t>(symboles, p + 16);
        // A name offset within the table is enough to bound the copy: a name without its zero ends
        // at the string's own terminator.
        if ((info & 0xF) != TypeFonction || indexSection == 0 || taille == 0 || nom >= noms.size())
          continue;
        routines.push_back({std::string(noms.c_str() + nom), valeur, taille});
      }
    }
    if (!routines.empty()) break;
  }
  return routines;
}

std::filesystem::path FichierDuProgramme() {
  std::error_code e;
  return std::filesystem::read_symlink("/proc/self/exe", e);
}

std::uintptr_t BaseDuProgramme() {
  std::uintptr_t base = 0;
  // The first object the dynamic linker lists is the program itself.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* donnees) {
        *static_cast<std::uintptr_t*>(donnees) = info->dlpi_addr;
        // Non-zero stops the walk, otherwise each shared library would overwrite the base in turn.
        return 1;
      },
      &base);
  return base;
}

std::string NomLisible(const std::string& nom) {
  int statut = 0;
  // The demangler returns a malloc buffer, hence std::free. A name such as "main" gives a non-zero
  // status and comes back unchanged.
  std::unique_ptr<char, void (*)(void*)> lisible(
      abi::__cxa_demangle(nom.c_str(), nullptr, nullptr, &statut), std::free);
  return statut == 0 && lisible ? std::string(lisible.get()) : nom;
}

}  // namespace velcor::platform
