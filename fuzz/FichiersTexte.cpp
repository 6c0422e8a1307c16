// Delimited text, which comes from outside (files and the clipboard). The first byte chooses the
// separator (";", tab, "," or none), the header and preview options and the column count, the
// second the line limit; the rest is the text, read from the clipboard. Every field read must come
// back unchanged (once trimmed and cut as an export writes it) from a line an export would write,
// with the same field count; and the run must respect its line limit.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "exchange/PressePapier.h"
#include "exchange/VclImportExport.h"

namespace {

using velcor::echange::TOrzFichierExport;
using velcor::echange::TOrzFichierImport;

class PressePapierFuzz : public velcor::echange::IPressePapier {
 public:
  std::string texte;
  std::optional<std::string> LireTexte() override { return texte; }
  bool EcrireTexte(const std::string&) override { return false; }
};

void VerifierLigne(const std::vector<std::string>& champs, const std::string& separateur) {
  if (separateur.size() != 1) return;
  std::string ligne;
  std::vector<std::string> attendus;
  for (size_t i = 0; i < champs.size(); ++i) {
    std::string champ = champs[i].substr(0, velcor::echange::kLongueurCelluleMax);
    const std::string cellule = TOrzFichierExport::CelluleSeparee(champ, separateur);
    if (i > 0) ligne += separateur;
    ligne += cellule;
    size_t fin = champ.size();
    while (fin > 0 && static_cast<unsigned char>(champ[fin - 1]) <= 0x20) --fin;
    champ.resize(fin);
    attendus.push_back(champ);
  }
  std::vector<std::string> relus;
  size_t p = 0;
  std::string champ;
  while (TOrzFichierImport::ExtraireChampImport(ligne, separateur, p, champ)) relus.push_back(champ);
  if (relus != attendus) std::abort();
  if (!ligne.empty() && TOrzFichierImport::CompterChamps(ligne, separateur) != static_cast<int32_t>(attendus.size()))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 2) return 0;
  static const char* const kSeparateurs[] = {";", "\t", ",", ""};
  const std::string separateur = kSeparateurs[donnees[0] & 3];
  const int colonnes = donnees[0] >> 4;
  const int limite = donnees[1];
  PressePapierFuzz presse;
  presse.texte.assign(reinterpret_cast<const char*>(donnees) + 2, taille - 2);

  TOrzFichierImport import;
  import.PressePapier = &presse;
  import.FixerSource(1);
  import.FixerSeparateur(separateur);
  import.FixerEntete((donnees[0] & 4) != 0);
  import.FixerVisualisation((donnees[0] & 8) != 0 ? 1 : 0);
  std::vector<std::string> champs;
  int lignes = 0;
  for (int i = 1; i <= colonnes; ++i)
    import.AjouterColonne("C", velcor::echange::kGenreTexte, 10, 0,
                          [&champs](velcor::echange::TOrzFichierImportExport&, int32_t, int32_t, int32_t, int32_t,
                                    bool&, std::string& texte, bool&) { champs.push_back(texte); });
  import.SurColonneNonDefinie = [&champs](TOrzFichierImport&, int32_t, bool&, std::string& texte) {
    champs.push_back(texte);
  };
  import.SurErreurNombreDeColonnes = [](TOrzFichierImport& i, bool& continuer) {
    if (i.NombreChampsLigne > 12) continuer = false;
  };
  import.SurDebutDeLigne = [&](velcor::echange::TOrzFichierImportExport&, velcor::platform::TStream*) {
    champs.clear();
    ++lignes;
  };
  import.SurFinDeLigne = [&](velcor::echange::TOrzFichierImportExport&, velcor::platform::TStream*) {
    VerifierLigne(champs, separateur);
  };
  import.ImporterFichier(limite);
  if (limite != 0 && lignes > limite + 1) std::abort();
  return 0;
}
