// outil_import BASE.SMP FORMAT.FIM DONNEE FICHIER
//
// Imports a delimited text file into a stand-alone base through the program's import run, as the
// import screen does without its window: the import format (its separator, header line, mode and
// column positions) is read from FORMAT.FIM, DONNEE is the number of the data type (0 subjects,
// 1 teachers, 2 groups, 3 classes and their parts, 4 rooms, 6 links between parts, 12 students).
// The base is opened by its owner without a server, changed through the tables' own setters and
// saved. Prints the counts of the pass, one "name=value" a line; exits with 1 when the base, the
// format or the file cannot be read, or the base cannot be saved.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Programme.h"
#include "controls/VclDialogue.h"
#include "data/base/ToutesTables.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/ImportLignes.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "tools/ModuleLangueOutil.h"

namespace {

namespace reseau = velcor::reseau;
using namespace velcor::echange;

// The owner of a stand-alone base works on it as its supervisor.
void OuvrirEnProprietaire() {
  reseau::CreerTablesUtilisateurs();
  reseau::TypeUtilisateur u;
  u.Ident = 1;
  reseau::EcrireChaineCourte(u.Code, reseau::kLongueurCodeUtilisateur, reseau::kCodeSuperviseur);
  reseau::EcrireChaineCourte(u.Nom, reseau::kLongueurNomUtilisateur, reseau::kCodeSuperviseur);
  u.Presence = 1;
  reseau::CreerUtilisateur(u, reseau::kSansMotDePasse);
  reseau::TypeProfilServeur profil;
  reseau::InitialiserProfilServeur(profil);
  profil.Ident = 1;
  reseau::CreerProfilServeur(profil);
  reseau::IdentProfilServeurCourant = 1;
  reseau::CodeUtilisateurConnecte = reseau::kCodeSuperviseur;
  reseau::ModeAccesCourant = reseau::ModeModification;
}

void Afficher(const TCompteursImport& n) {
  const struct {
    const char* nom;
    int32_t valeur;
  } lignes[] = {{"lignes_ignorees", n.NbLignesIgnorees},     {"matieres_creees", n.NbMatieresCreees},
                {"matieres_modifiees", n.NbMatieresModifiees}, {"enseignants_crees", n.NbEnseignantsCrees},
                {"enseignants_modifies", n.NbEnseignantsModifies}, {"groupes_crees", n.NbGroupesCrees},
                {"groupes_modifies", n.NbGroupesModifies},       {"classes_creees", n.NbClassesCreees},
                {"classes_modifiees", n.NbClassesModifiees},     {"parties_modifiees", n.NbPartiesModifiees},
                {"td_crees", n.NbTDCrees},                       {"options_creees", n.NbOptionsCreees},
                {"partitions_creees", n.NbPartitionsCreees},     {"salles_creees", n.NbSallesCreees},
                {"salles_modifiees", n.NbSallesModifiees},       {"liens_crees", n.NbLiensCrees},
                {"eleves_crees", n.NbElevesCrees},               {"eleves_modifies", n.NbElevesModifies},
                {"numeros_nationaux_ignores", n.NbNumerosNationauxIgnores},
                {"civilites_creees", n.NbCivilitesCreees},       {"familles_creees", n.NbFamillesCreees},
                {"sous_familles_creees", n.NbSousFamillesCreees}, {"pays_crees", n.NbPaysCrees},
                {"lieux_crees", n.NbLieuxCrees},                 {"modalites_creees", n.NbModalitesCreees},
                {"sites_crees", n.NbSitesCrees}};
  for (const auto& l : lignes) std::printf("%s=%d\n", l.nom, l.valeur);
}

// The run lives inside the program's units (the catalogue it attaches to ends with them).
int Importer(char** argv) {
  int code = 0;
  const int32_t numero = std::atoi(argv[3]);
  TImportLignes run;
  TDonneeImportExport* donnee = ListeImportExport->DonneeParNumero(numero);
  if (!LireBaseFichiers(argv[1])) {
    std::fprintf(stderr, "Lecture impossible : %s\n", argv[1]);
    code = 1;
  } else if (donnee == nullptr || run.Composant(numero) == nullptr) {
    std::fprintf(stderr, "Donn\xC3\xA9" "e inconnue : %s\n", argv[3]);
    code = 2;
  } else if (!ListeImportExport->ChargerFormat(kSensImportation, argv[2])) {
    std::fprintf(stderr, "Format illisible : %s\n", argv[2]);
    code = 1;
  } else {
    OuvrirEnProprietaire();
    run.Attacher(*ListeImportExport);
    TOrzFichierImport& c = *run.Composant(numero);
    c.FixerNomFichier(argv[4]);
    c.FixerSource(0);
    c.FixerSeparateur(ListeImportExport->Separateur != 0 ? std::string(1, static_cast<char>(ListeImportExport->Separateur))
                                                        : std::string());
    c.FixerEntete(ListeImportExport->AvecEntete != 0);
    c.Mode = ListeImportExport->ModeImport;
    if (run.Importer(*donnee, false, 0) != kImportExportTermine) {
      std::fprintf(stderr, "Lecture impossible : %s\n", argv[4]);
      code = 1;
    } else if (!SauvegarderBase()) {
      std::fprintf(stderr, "Sauvegarde impossible : %s\n", argv[1]);
      code = 1;
    } else {
      Afficher(run.Compteurs);
    }
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage : outil_import BASE.SMP FORMAT.FIM DONNEE FICHIER\n");
    return 2;
  }
  QApplication application(argc, argv);
  velcor::outils::ChoisirModuleLangue();
  // No message waits for an answer: a refusal is reported by the counts.
  velcor::controls::OrzMessageDlgProc = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t,
                                           QWidget*, int32_t, int32_t, int32_t, bool) {
    std::fprintf(stderr, "%s\n", texte.c_str());
    return 1;
  };
  velcor::programme::DemarrerProgramme();
  const int code = Importer(argv);
  velcor::programme::ArreterProgramme();
  return code;
}
