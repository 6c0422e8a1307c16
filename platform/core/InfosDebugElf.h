#pragma once
// The routines of the running program as its own ELF file names them (the static symbol table,
// else the dynamic one): name, start and size, relative to where the program is loaded. This is
// what the call-stack reports name frames with; source files and lines come from the debug
// information (LignesDebugDwarf.h).
//
// Read from the file (64-bit little-endian ELF only; anything else gives no routine):
//   header: "\x7F" "ELF", class 2 at 4, data 1 at 5; section-header offset u64 at 0x28,
//           entry size u16 at 0x3A, count u16 at 0x3C
//   section header (64 bytes): type u32 at 4, offset u64 at 0x18, size u64 at 0x20,
//           link u32 at 0x28 (for a symbol table: its string table's section)
//   symbol (24 bytes, type 2 = SYMTAB, 11 = DYNSYM): name u32 at 0, info u8 at 4 (low nibble 2 =
//           FUNC), section u16 at 6 (0 = undefined), value u64 at 8, size u64 at 16

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velcor::platform {

struct RoutineElf {
  std::string nom;  // as written (mangled for C++)
  std::uint64_t debut = 0;
  std::uint64_t taille = 0;
};

// Functions of a defined section with a non-zero size, in file order; empty when the file is
// missing, truncated or not a 64-bit little-endian ELF file.
std::vector<RoutineElf> LireRoutinesElf(const std::filesystem::path& fichier);

// The running program's file and the address it is loaded at (0 for a program that is not
// position-independent), so that address - base is a symbol's value.
std::filesystem::path FichierDuProgramme();
std::uintptr_t BaseDuProgramme();

// A C++ name in readable form; the name itself when it is not a mangled name.
std::string NomLisible(const std::string& nom);

}  // namespace velcor::platform
