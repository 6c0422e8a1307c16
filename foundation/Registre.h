#pragma once
// The program's settings in the settings store (machine and current-user scopes), under the
// program key "Software\Velcor\<product>\<major>.<minor>\": the registry object TRegistre, which
// reads and writes text values and remembers the last error, and the module's services for the
// session preferences (remembered bases among them), the main window's bounds and the
// placement of other windows. A bad stored number is taken as absent: start-up never fails on it.

#include "foundation/Version.h"
#include "platform/core/Fenetres.h"
#include "platform/core/MagasinReglages.h"

#include <functional>
#include <string>
#include <vector>

namespace velcor {

using TypeRacineRegistre = platform::PorteeReglages;
inline constexpr TypeRacineRegistre RacineMachine = platform::PorteeReglages::Machine;
inline constexpr TypeRacineRegistre RacineUtilisateur = platform::PorteeReglages::Utilisateur;

namespace registre {
// The error messages of the registry object and component (path and name between double quotes).
std::string MessageCreationCle(const std::string& chemin);
std::string MessageEcritureValeur(const std::string& chemin, const std::string& nom);
std::string MessageOuvertureCle(const std::string& chemin);
std::string MessageValeurAbsente(const std::string& chemin, const std::string& nom);
// A stored decimal number: optional sign and digits, within 32 bits; false otherwise.
bool LireNombre(const std::string& texte, int& nombre);
}  // namespace registre

class TRegistre {
 public:
  // Key paths, names and values are held to this many characters.
  static constexpr std::size_t TailleMaximale = 16384;

  void Ecrire(TypeRacineRegistre racine, const std::string& nom, const std::string& valeur,
              const std::string& chemin);
  // Empties the value first; on failure it stays empty. Reads up to 16383 characters.
  void Lire(TypeRacineRegistre racine, const std::string& nom, std::string& valeur,
            const std::string& chemin);
  void EcrireMachine(const std::string& nom, const std::string& valeur, const std::string& chemin);
  void EcrireUtilisateur(const std::string& nom, const std::string& valeur,
                         const std::string& chemin);
  void LireMachine(const std::string& nom, std::string& valeur, const std::string& chemin);
  void LireUtilisateur(const std::string& nom, std::string& valeur, const std::string& chemin);

  bool Erreur() const { return erreur_; }
  const std::string& MessageErreur() const { return message_; }

 private:
  bool erreur_ = false;
  std::string message_;
};

// Creates the program's registry object, builds CleProgramme from the version record that
// `version` answers, then reads the count of remembered bases. Called once at start-up.
void InitialiserRegistre(const std::function<TypeVersion()>& version);
// The routine that gives the program's version record, installed by the program before its
// units start; the unit Registre opens the registry with it at its start. Without one (the
// test programs of the lower floors) the unit opens nothing and Registre() stays nullptr.
void InstallerRoutineVersion(std::function<TypeVersion()> routine);
// Start of the unit Registre: InitialiserRegistre with the installed routine, if any.
void InitialiserModuleRegistre();
void LibererRegistre();
// LibererRegistre and an empty CleProgramme, at the end of the program.
void FinaliserRegistre();

// The program's registry object (nullptr outside InitialiserRegistre .. LibererRegistre).
TRegistre* Registre();
// "Software\Velcor\<product>\<major>.<minor>\".
const std::string& CleProgramme();

void EcrirePreferenceSession(const std::string& nom, const std::string& valeur);
// Machine first, then the current user when empty; empty when the last read failed.
void LirePreferenceSession(const std::string& nom, std::string& valeur);
void LireBaseMemorisee(int n, std::string& nom);

void LireNombreBasesMemorisees();
int NombreBasesMemorisees();
void EcrireNombreBasesMemorisees(int nombre);

void SauverFenetrePrincipale(platform::Fenetre* fiche);
void RestaurerFenetrePrincipale(platform::Fenetre* fiche);

void SauverPlacementFenetre(platform::Fenetre* fiche, const std::vector<std::string>& parties,
                            const std::string& suffixe);
// True when the stored placement was applied; otherwise the position mode places the form
// (0 as it is, 4 centred on the screen, 5 on the desktop, 6 on the main form, 7 on its owner,
// others at the origin).
bool RestaurerPlacementFenetre(platform::Fenetre* fiche, int modePosition,
                               const std::vector<std::string>& parties,
                               const std::string& suffixe);

// The initial name for choosing a base: remembered base 1, else the program's folder + subfolder
// + "*" + extension; a remembered name of another extension that no longer exists gives its
// folder + "*" + extension; and "*" + extension when the folder does not exist.
void MasqueFichierBase(std::string extension, const std::string& sousDossier, std::string& nom);

}  // namespace velcor
