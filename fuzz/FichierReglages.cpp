// Settings files, which users and installers edit by hand. The input is the machine's file and
// the user's; the program's start reads and writes it back (the count of remembered bases),
// then restores the main window and a form's placement from it. Writing one value must leave
// every other value as it read, and every other line of the file as it was.

#include "foundation/Registre.h"
#include "fuzz/DossierProcessus.h"
#include "platform/core/MagasinReglages.h"
#include "tests/foundation/FenetresFactices.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace pf = velcor::platform;

const std::filesystem::path& Dossier() { return DossierProcessus("fuzz-reglages"); }

// The values a start reads, and one it does not know.
const std::vector<std::pair<std::string, std::string>>& Valeurs() {
  static const std::vector<std::pair<std::string, std::string>> valeurs = {
      {"Software\\Velcor\\TESSALY\\5.0\\Session", "Base 1"},
      {"Software\\Velcor\\TESSALY\\5.0\\Main Window", "Left"},
      {"Software\\Velcor\\TESSALY\\5.0\\Main Window", "Width"},
      {"Software\\Velcor\\TESSALY\\5.0\\Main Window", "FullSize"},
      {"Software\\Velcor\\TESSALY\\5.0\\Windows\\Cours", "TFicheTest"},
      {"Software\\Velcor\\Autre", "Nom"},
      {"Software\\Velcor\\Autre", "Port"},
      {"Software\\Velcor\\Autre", "Bloc"}};
  return valeurs;
}

std::vector<std::pair<pf::ResultatReglage, pf::ValeurReglage>> Lire() {
  std::vector<std::pair<pf::ResultatReglage, pf::ValeurReglage>> lus;
  for (const auto& [cle, nom] : Valeurs()) {
    pf::ValeurReglage valeur;
    const pf::ResultatReglage r = pf::LireReglage(pf::PorteeReglages::Machine, cle, nom, valeur);
    lus.emplace_back(r, valeur);
  }
  return lus;
}

// Values compare the same when both are absent, whether their key came into being or not.
bool Egaux(const std::vector<std::pair<pf::ResultatReglage, pf::ValeurReglage>>& a,
           const std::vector<std::pair<pf::ResultatReglage, pf::ValeurReglage>>& b) {
  auto absent = [](pf::ResultatReglage r) {
    return r == pf::ResultatReglage::CleAbsente ? pf::ResultatReglage::ValeurAbsente : r;
  };
  for (size_t i = 0; i < a.size(); ++i) {
    const auto& [ra, va] = a[i];
    const auto& [rb, vb] = b[i];
    if (absent(ra) != absent(rb) || va.type != vb.type || va.octets != vb.octets || va.entier != vb.entier) return false;
  }
  return true;
}

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    lignes.push_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return lignes;
}

std::string Contenu(const std::filesystem::path& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::filesystem::path machine = Dossier() / "machine.ini";
  const std::filesystem::path utilisateur = Dossier() / "utilisateur.ini";
  for (const auto& fichier : {machine, utilisateur}) {
    std::ofstream flux(fichier, std::ios::binary | std::ios::trunc);
    flux.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  }
  pf::DefinirFichierReglages(pf::PorteeReglages::Machine, machine);
  pf::DefinirFichierReglages(pf::PorteeReglages::Utilisateur, utilisateur);

  const auto avant = Lire();
  velcor::InitialiserRegistre([] { return velcor::TypeVersion{"TESSALY", 5, 0, 6, 1}; });
  if (!Egaux(avant, Lire())) std::abort();
  // The start wrote one value: every other line of the file is still there, in its order.
  const std::vector<std::string> lignesAvant = Lignes(std::string(reinterpret_cast<const char*>(donnees), taille));
  const std::vector<std::string> lignesApres = Lignes(Contenu(machine));
  size_t j = 0, perdues = 0;
  for (const std::string& ligne : lignesAvant) {
    size_t k = j;
    while (k < lignesApres.size() && lignesApres[k] != ligne) ++k;
    if (k == lignesApres.size()) {
      ++perdues;
    } else {
      j = k + 1;
    }
  }
  if (perdues > 1 && std::filesystem::file_size(machine) <= pf::kTailleMaximaleFichierReglages) std::abort();

  velcor::test::FenetresFactices fenetres;
  velcor::test::FenetreFactice& fiche = fenetres.Nouvelle("Principale");
  velcor::RestaurerFenetrePrincipale(fenetres.F(fiche));
  velcor::RestaurerPlacementFenetre(fenetres.F(fiche), 6, {"Cours"}, "");
  velcor::FinaliserRegistre();
  return 0;
}
