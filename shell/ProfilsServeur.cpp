#include "shell/ProfilsServeur.h"

#include <algorithm>

#include "foundation/BureauWindows.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "network/transport/CommunicationIp.h"

namespace velcor::shell {

namespace {

class PositionProfils {
 public:
  explicit PositionProfils(const void* table) : table_(table) {
    if (table_) XiSauverPosition(table_);
  }
  ~PositionProfils() {
    if (table_) XiRestaurerPosition(table_);
  }
  PositionProfils(const PositionProfils&) = delete;
  PositionProfils& operator=(const PositionProfils&) = delete;

 private:
  const void* table_;
};

std::string NomDeFichier(const std::string& chemin) {
  const size_t p = chemin.find_last_of("\\/");
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

}  // namespace

std::string AdministrateursServeur(uint32_t profil) {
  using namespace reseau;
  if (!TableUtilisateurs) return std::string();
  std::string liste;
  PositionProfils garde(TableUtilisateurs);
  for (bool ok = XiPremier(TableUtilisateurs, kIndexUtilisateurIdent); ok;
       ok = XiSuivant(TableUtilisateurs, kIndexUtilisateurIdent)) {
    if (UtilisateurCourantEstSPR() || !UtilisateurCourantAdministre(profil)) continue;
    if (!liste.empty()) liste += ", ";
    liste += LireChaineCourte(TableUtilisateurs->Code, sizeof(TableUtilisateurs->Code) - 1);
  }
  return liste;
}

std::vector<LigneProfilServeur> ProfilsPublies() {
  using namespace reseau;
  std::vector<LigneProfilServeur> lignes;
  if (!TableProfilsServeurs) return lignes;
  {
    PositionProfils garde(TableProfilsServeurs);
    for (bool ok = XiPremier(TableProfilsServeurs, kIndexProfilNom); ok;
         ok = XiSuivant(TableProfilsServeurs, kIndexProfilNom)) {
      const TypeProfilServeur& p = *TableProfilsServeurs;
      if (!p.EnService) continue;
      LigneProfilServeur l;
      l.Id = p.Ident;
      l.Nom = LireChaineCourte(p.Nom, 32);
      l.Chemin = LireChaineCourte(p.Chemin, 255);
      l.Base = NomDeFichier(l.Chemin);
      l.Charge = p.BaseChargee != 0;
      l.Publie = true;
      lignes.push_back(std::move(l));
    }
  }
  for (LigneProfilServeur& l : lignes) l.Administrateurs = AdministrateursServeur(l.Id);
  return lignes;
}

BoutonsChoixServeur EtatBoutonsChoix(int selectionnes, bool profilExiste, bool publie) {
  if (selectionnes != 1 || !profilExiste) return {};
  return {true, publie};
}

std::string NomFichierRaccourciSur(const std::string& nom) {
  std::string sur;
  for (const char c : nom) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool garde = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == ' ' ||
                       c == '-' || c == '_' || c == '.' || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
    sur += garde ? c : '_';
  }
  const size_t debut = sur.find_first_not_of(". ");
  sur = debut == std::string::npos ? std::string() : sur.substr(debut);
  if (sur.size() > 64) sur.resize(64);
  while (!sur.empty() && sur.back() == ' ') sur.pop_back();
  return sur.empty() ? std::string("_") : sur;
}

int CreerRaccourciServeur(const std::string& nomProfil, const std::string& programme) {
  // One argument for the Windows-convention command line that CreerRaccourci splits: quoted,
  // a quote escaped with the backslashes before it doubled.
  std::string argument = "\"";
  size_t barres = 0;
  for (char c : nomProfil) {
    if (c == '\\') {
      ++barres;
    } else {
      if (c == '"') argument.append(barres + 1, '\\');
      barres = 0;
    }
    argument += c;
  }
  argument.append(barres, '\\');
  argument += '"';
  const int r = CreerRaccourci(TraduireFormat("ProfilServeurEcrClientFormatNomRaccourci", {NomFichierRaccourciSur(nomProfil)}),
                               programme, argument, std::string(), EmplacementBureau, std::string(),
                               TraduireFormat("ProfilServeurEcrClientFormatDescriptionRaccourci", {nomProfil}),
                               std::string());
  const char* cle = r == RaccourciCree         ? "ProfilServeurListeSimpleProfilsServeurRaccourciOK"
                    : r == RaccourciExisteDeja ? "ProfilServeurListeSimpleProfilsServeurErreurDoublonRaccourci"
                                               : "ProfilServeurListeSimpleProfilsServeurErreurSystemRaccourci";
  if (reseau::AfficherInformationReseau) reseau::AfficherInformationReseau(Traduire(cle), std::string());
  return r;
}

}  // namespace velcor::shell
