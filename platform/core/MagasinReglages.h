#pragma once
// The settings store that stands where the system registry stands: two scopes (machine and
// current user), each one INI-style file of keys holding named, typed values (text, 32-bit
// integer, bytes). Key paths and value names compare without case; every call reads the file
// afresh and every write replaces the file whole under a lock, so two programs share it safely.
//
// Files. The current user's is $XDG_CONFIG_HOME/Velcor/registre.ini ($HOME/.config when the
// variable is unset; none, so nothing read nor written, without either as a full path). The machine's is the file named by $VELCOR_REGISTRE_MACHINE, else
// <first folder of $XDG_CONFIG_DIRS, /etc/xdg by default>/Velcor/registre.ini; a program (or a
// test) may move either with DefinirFichierReglages.
//
// Layout (UTF-8 text; the store's texts are Windows-1252 and converted on the way):
//   ; a comment line (also '#')
//   [Software\Velcor\TESSALY\5.0\Session]      one section per key, its path between brackets
//   "Base 1"="/home/anne/Lycée.SMP"             text value
//   "Port"=dword:00001388                       32-bit integer, 8 hexadecimal digits
//   "Bloc"=hex:01,ff,00                         bytes, two hexadecimal digits each, comma-separated
// Inside double quotes, '\\', '\"', '\n', '\r', '\t' and '\xHH' (any other control byte) are
// escaped. Lines that do not parse (comments, damaged lines) are passed over on reading; a
// write replaces or adds the one line of its value and keeps every other line byte for byte,
// so texts the code page cannot hold stay as they were on disk. A value is found in one walk
// over the lines; a file larger than kTailleMaximaleFichierReglages is not read, and not
// written over.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velcor::platform {

enum class PorteeReglages { Machine, Utilisateur };

inline constexpr std::size_t kTailleMaximaleFichierReglages = 16u << 20;

enum class TypeReglage { Texte, Entier, Binaire };

enum class ResultatReglage {
  Ok,
  CleAbsente,          // the key does not exist (no value under it nor under a subkey)
  ValeurAbsente,       // the key exists, the value does not
  TypeDifferent,       // the value exists with another type
  TropLong,            // the text or bytes are longer than the limit the reader gave
  EcritureImpossible,  // the file or its folder cannot be written, or the key path is invalid
};

struct ValeurReglage {
  TypeReglage type = TypeReglage::Texte;
  std::string octets;    // text (Windows-1252) or bytes
  std::uint32_t entier = 0;
};

// The file of a scope, as it is resolved now (the environment is read on every call).
std::filesystem::path FichierReglages(PorteeReglages portee);

// Moves a scope to an explicit file; an empty path goes back to the environment's choice.
void DefinirFichierReglages(PorteeReglages portee, const std::filesystem::path& fichier);

// Reads a value; `limite` bounds the size of a text or of bytes (TropLong beyond it).
ResultatReglage LireReglage(PorteeReglages portee, std::string_view cle, std::string_view nom,
                            ValeurReglage& valeur, std::size_t limite = SIZE_MAX);

// Creates the key when needed and writes the value, replacing one of the same name.
ResultatReglage EcrireReglage(PorteeReglages portee, std::string_view cle, std::string_view nom,
                              const ValeurReglage& valeur);

bool CleReglagesExiste(PorteeReglages portee, std::string_view cle);

// Escapes used inside double quotes, shared with the reader (exposed for tests).
std::string EchapperTexteReglage(std::string_view utf8);

}  // namespace velcor::platform
