#pragma once
// Call-stack reports: TPileDAppel captures the current stack and writes it as text, one line per
// frame with its address, unit, line and routine, and the bytes of the routine's variables where
// the tables describe them. The tables are filled once, on first use, from the program file's own
// symbol table (routines only: no unit, line or variable is known there).
// The exception hook that would write such reports (TErreurDExecution) is switched off:
// InstallerGestionErreurs returns at once.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velcor {

struct TParametreRoutine {
  std::string Nom;
  std::uint8_t Genre = 0;     // 0 register variable, 1 frame-relative variable
  std::int32_t Decalage = 0;  // from the routine's frame pointer for a frame-relative variable
};

class TAppel;

struct TInfosDebugRoutine {
  std::string Nom;
  std::uintptr_t Debut = 0;  // code offsets, end included
  std::uintptr_t Fin = 0;
  std::vector<TParametreRoutine> Parametres;

  // The block of the routine's variables with their bytes in the frame `appel`.
  void ParametresEnTexte(const TAppel& appel, std::string& texte) const;
};

struct TAddresseEnLigne {
  std::uintptr_t Decalage = 0;
  std::int32_t Ligne = 0;
};

struct TInfosDebugUnite {
  std::string Nom;  // file name without folder
  std::vector<TAddresseEnLigne> Lignes;
};

// The module's tables, sorted by offset, and the code base (an address a has offset a - base).
struct TInfosDebug {
  std::vector<TInfosDebugRoutine> Routines;
  std::vector<TInfosDebugUnite> Unites;
  std::uintptr_t BaseCode = 0;
};

// Loaded on first use, once per run, even when nothing is found.
const TInfosDebug& InfosDebug();
// Replaces the tables (tests describe their own routines and units this way); nullopt forgets
// them, so that the next use loads them again.
void DefinirInfosDebug(std::optional<TInfosDebug> infos);

class TAppel {
 public:
  std::uintptr_t Adresse = 0;    // inside the calling instruction
  std::uintptr_t Arguments = 0;  // address of the frame's argument area
  std::int32_t Longueur = 0;
  std::vector<std::uint8_t> Octets;  // copy of the frame from the argument area

  void EnTexte(int largeurUnite, int largeurLigne, std::string& texte, bool avecParametres) const;
  // Bytes [debut, fin) of the copy, 16 a line, the following lines indented by `retrait`.
  void OctetsEnTexte(std::int64_t debut, std::int64_t fin, int retrait, std::string& texte) const;
};

class TPileDAppel {
 public:
  // Captures the stack, innermost first, leaving out the first `saut` frames.
  explicit TPileDAppel(int saut = 0);
  TPileDAppel(std::vector<TAppel> appels) : Appels(std::move(appels)) {}

  void EnTexte(std::string& texte) const;
  int Nombre() const { return static_cast<int>(Appels.size()); }

  std::vector<TAppel> Appels;
};

// Unit name and line-number text of an address, empty when unknown.
void NomUniteDeLAdresse(std::uintptr_t adresse, std::string& texte);
void LigneDeLAdresse(std::uintptr_t adresse, std::string& texte);

// The class library's silent exception: raised to leave an operation, never reported.
class EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

using GestionnaireExceptions = std::function<void(std::exception_ptr)>;

// Stands in the application's exception event (`evenement`, the slot where the main loop hands
// the exceptions it catches) while active, and sends them to its handler.
class TErreurDExecution {
 public:
  TErreurDExecution(GestionnaireExceptions& evenement, GestionnaireExceptions gestionnaire);
  ~TErreurDExecution();

  void Activer(bool actif);
  void TraiterException(std::exception_ptr exception);
  bool Actif() const { return actif_; }

 private:
  GestionnaireExceptions& evenement_;
  GestionnaireExceptions precedent_;
  GestionnaireExceptions gestionnaire_;
  bool actif_ = false;
};

// Switched off: returns at once, no hook is installed.
void InstallerGestionErreurs(GestionnaireExceptions& evenement,
                             GestionnaireExceptions gestionnaire);

// Frees the tables and the hook, at the end of the program.
void FinaliserModuleDebug();

}  // namespace velcor
