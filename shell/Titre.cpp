/*
 * Builds the window title by appending to the version text, which FormaterVersion writes first
 * over whatever texte held. The form with one argument takes the session's state from the
 * LireInfosTitre hook, the other from its caller.
 */
#include "shell/Titre.h"

#include "kernel/Traduction.h"
#include "shell/VersionProduit.h"

namespace velcor::shell {

void TitreFenetre(const InfosTitre& infos, std::string& texte) {
  FormaterVersion(VersionProduit(), 4, true, true, GenreProduitDefaut, texte);
  if (infos.BaseRecueParLogin) {
    texte += " - ";
    texte += infos.NomUtilisateur.empty() ? infos.CodeUtilisateur : infos.NomUtilisateur;
    texte += " ";
    texte += Traduire(infos.EnModification ? "EcranSupEnModification" : "EcranSupEnConsultation");
  }
  if (!infos.NomFichierBase.empty()) {
    const std::string& nom = infos.NomFichierBase;
    texte += " - [";
    // Drops the last four characters: "demo.abc" gives "demo", and a name of four characters or
    // fewer gives nothing.
    texte += nom.substr(0, nom.size() > 4 ? nom.size() - 4 : 0);
    if (infos.BaseModifiee) texte += " " + Traduire("EcranSupModifie");
    texte += "]";
  }
}

void TitreFenetre(std::string& texte) {
  TitreFenetre(LireInfosTitre(), texte);
}

}  // namespace velcor::shell
