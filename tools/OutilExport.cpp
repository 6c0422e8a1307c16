// outil_export BASE.SMP DOSSIER
//
// Writes the subjects of a stand-alone base into DOSSIER through the program's exporter, in the
// order of their names: "Matieres.TXT" separated by ";" with a header line, "MatieresLargeur.TXT"
// in fixed-width columns with a header line, and the dBASE table "Matieres.DBF". Prints the number
// of subjects written; exits with 1 when the base cannot be read or a file cannot be written.

#include <cstdio>
#include <string>

#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/ModulesCours.h"
#include "data/base/ToutesTables.h"
#include "exchange/VclImportExport.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

using velcor::echange::TOrzFichierExport;
using velcor::echange::TOrzFichierImportExport;

// The column routine giving one text of the current subject.
template <typename Lecture>
velcor::echange::TRoutineColonne Colonne(Lecture lecture) {
  return [lecture](TOrzFichierImportExport&, int32_t, int32_t, int32_t, int32_t, bool&, std::string& texte, bool&) {
    texte = lecture(*TableMatieres);
  };
}

void DefinirColonnes(TOrzFichierExport& e) {
  e.AjouterColonne("Code", velcor::echange::kGenreTexte, kLongueurCodeMatiere, 0,
                   Colonne([](const TypeMatiere& m) { return LireTexteCourt(m.Code, kLongueurCodeMatiere); }));
  e.AjouterColonne("Libell\xE9", velcor::echange::kGenreTexte, kLongueurLibelleMatiere, 0,
                   Colonne([](const TypeMatiere& m) { return LireTexteCourt(m.Libelle, kLongueurLibelleMatiere); }));
  e.AjouterColonne("Nom complet", velcor::echange::kGenreTexte, kLongueurNomCompletMatiere, 0,
                   Colonne([](const TypeMatiere& m) { return LireTexteCourt(m.NomComplet, kLongueurNomCompletMatiere); }));
  e.AjouterColonne("Heures par jour", velcor::echange::kGenreEntier, 6, 0,
                   Colonne([](const TypeMatiere& m) { return std::to_string(m.MaxHeuresJour); }));
  e.AjouterColonne("Couleur", velcor::echange::kGenreEntier, 11, 0,
                   Colonne([](const TypeMatiere& m) { return std::to_string(m.Couleur); }));
}

// The subjects in name order, the current one saved and restored around the run.
void BrancherMatieres(TOrzFichierExport& e) {
  e.SurSauverPointeurs = [](TOrzFichierExport&) { XiSauverPosition(TableMatieres); };
  e.SurRestaurerPointeurs = [](TOrzFichierExport&) { XiRestaurerPosition(TableMatieres); };
  e.SurAccederAuPremier = [](TOrzFichierExport&) { return XiPremier(TableMatieres, kIndexMatiereLibelleCode); };
  e.SurAvancer = [](TOrzFichierExport&) { return XiSuivant(TableMatieres, kIndexMatiereLibelleCode); };
}

bool Exporter(const std::string& fichier, const std::string& separateur, uint8_t format, int& nombre) {
  TOrzFichierExport e;
  DefinirColonnes(e);
  BrancherMatieres(e);
  nombre = 0;
  const auto avancer = e.SurAvancer;
  e.SurAvancer = [&nombre, avancer](TOrzFichierExport& x) {
    ++nombre;
    return avancer(x);
  };
  e.FixerNomFichier(fichier);
  e.FixerSeparateur(separateur);
  e.FixerEntete(true);
  e.FixerDestination(0);
  e.FormatFichier = format;
  e.ExporterFichier(0, 0);
  if (e.CodeErreur != 0) std::fprintf(stderr, "\xC9" "criture impossible : %s\n", fichier.c_str());
  return e.CodeErreur == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage : outil_export BASE.SMP DOSSIER\n");
    return 2;
  }
  InitialiserModules(DemarrageCours());
  InstallerSectionGeneraleOutil();
  int code = 0;
  if (!LireBaseFichiers(argv[1]) || TableMatieres == nullptr) {
    std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
    code = 1;
  } else {
    const std::string dossier = std::string(argv[2]) + "/";
    int nombre = 0;
    const bool ecrit = Exporter(dossier + "Matieres.TXT", ";", 0, nombre) &&
                       Exporter(dossier + "MatieresLargeur.TXT", "", 0, nombre) &&
                       Exporter(dossier + "Matieres.DBF", "", 1, nombre);
    if (ecrit)
      std::printf("%d mati\xE8res\n", nombre);
    else
      code = 1;
  }
  FinaliserModules();
  return code;
}
