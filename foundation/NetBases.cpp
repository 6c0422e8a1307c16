#include "foundation/NetBases.h"

#include <filesystem>
#include <system_error>

#include "foundation/KvFile.h"
#include "foundation/netfichi.h"
#include "platform/core/Chemins.h"
#include "platform/core/Flux.h"

namespace fs = std::filesystem;

std::string NomFichierBase;
bool EcritureTablesActive = true;
bool NotificationsTablesSuspendues = false;
bool ErreurFichier = false;

TCrochet<void(velcor::platform::TStream&)> EcrireSectionGeneraleBase{"EcrireSectionGeneraleBase",
                                                                   "shell/ApplicationClient", SansEffet};
TCrochet<std::string(std::string_view)> TraduireCleFichiers{
    "TraduireCleFichiers", "data/base/NetXi", Repli([](std::string_view cle) { return std::string(cle); })};
TCrochet<void(const std::string&, const std::string&)> AfficherMessageFichiers{"AfficherMessageFichiers",
                                                                               "screens/admin/BrancherClient", SansEffet};

namespace {

// The record file of the base file, used only while it is created.
FichierEnregistrements fichierBase;

std::string NomBaseComplet(const std::string& nom) {
  std::string complet;
  velcor::TFile::NomComplet(nom, complet);
  return ChangerExtension(complet, kExtensionBase);
}

char Majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EgalSansCasse(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Majuscule(a[i]) != Majuscule(b[i])) return false;
  return true;
}

}  // namespace

std::string ChangerExtension(const std::string& nom, const std::string& extension) {
  const size_t separateur = nom.find_last_of("\\/");
  const size_t point = nom.rfind('.');
  if (point == std::string::npos || (separateur != std::string::npos && point < separateur))
    return nom + extension;
  return nom.substr(0, point) + extension;
}

bool OuvrirBase(const std::string& nom, int32_t mode, bool verifierTables) {
  const std::string ancien = NomFichierBase;
  NomFichierBase = NomBaseComplet(nom);
  if (!velcor::TFile::Exists(NomFichierBase)) {
    CreerFichierEnregistrements(NomFichierBase, mode, 1, fichierBase);
    if (ErreurFichier) {
      NomFichierBase = ancien;
      return false;
    }
    if (EcrireSectionGeneraleBase) EcrireSectionGeneraleBase(*fichierBase.Flux);
    const bool ecrit = fichierBase.Flux->Flush();
    FermerFichierEnregistrements(fichierBase);
    if (!ecrit) {
      std::error_code e;
      fs::remove(velcor::platform::VersChemin(NomFichierBase), e);
      NomFichierBase = ancien;
      return false;
    }
  } else if (FichierEnLectureSeule(NomFichierBase)) {
    if (AfficherMessageFichiers)
      AfficherMessageFichiers(
          TraduireCleFichiers("netbasesA") + kExtensionBase + TraduireCleFichiers("netbases)"),
          TraduireCleFichiers("netbasesI"));
    NomFichierBase = ancien;
    return false;
  }
  if (!verifierTables) return true;
  const std::string base = NomFichierBase;
  if (!VerifierFichiersTables()) {
    NomFichierBase = ancien;
    return false;
  }
  NomFichierBase = base;
  return true;
}

bool SupprimerFichiersBase(const std::string& nom) {
  const std::string ancien = NomFichierBase;
  const std::string base = NomBaseComplet(nom);
  if (velcor::TFile::Exists(base)) {
    std::error_code e;
    if (!fs::remove(velcor::platform::VersChemin(base), e) || e) {
      NomFichierBase = ancien;
      return false;
    }
  }
  NomFichierBase = base;
  SupprimerFichiersTables();
  SupprimerFichiersAnnexes(base);
  NomFichierBase = ancien;
  return true;
}

bool SauverCopieBase() {
  const std::string base = ChangerExtension(NomFichierBase, kExtensionBase);
  std::string copie = base;
  NomFichierAncien(copie);
  std::error_code e;
  fs::remove(velcor::platform::VersChemin(copie), e);
  return CopierFichier(base, copie, false);
}

std::vector<std::string> FichiersAnnexes(const std::string& nom) {
  std::vector<std::string> fichiers;
  std::string complet;
  velcor::TFile::NomComplet(nom, complet);
  const fs::path chemin = velcor::platform::VersChemin(complet);
  const std::string radical = chemin.stem().string();
  std::error_code e;
  for (fs::directory_iterator it(chemin.parent_path(), e), fin; !e && it != fin; it.increment(e)) {
    if (!it->is_regular_file(e)) continue;
    // The name is compared as it stands: a base name that holds '*', '?' or '[' names only itself.
    const std::string fichier = it->path().filename().string();
    if (fichier.size() <= radical.size() + 1 || fichier.compare(0, radical.size(), radical) != 0 ||
        fichier[radical.size()] != '.')
      continue;
    const std::string extension = fichier.substr(radical.size());
    if (extension.size() <= 3 || EgalSansCasse(extension, kExtensionAnnexeBase))
      fichiers.push_back(velcor::platform::DepuisChemin(it->path()));
  }
  return fichiers;
}

void SupprimerFichiersAnnexes(const std::string& nom) {
  std::error_code e;
  for (const std::string& fichier : FichiersAnnexes(nom)) fs::remove(velcor::platform::VersChemin(fichier), e);
}

void AjouterFichiersAnnexesArchive(const std::string& nom, IArchiveBase& archive) {
  for (const std::string& fichier : FichiersAnnexes(nom)) archive.AjouterFichier(fichier);
}

void AjouterFichiersTablesArchive(const std::string& nom, IArchiveBase& archive) {
  const std::string ancien = NomFichierBase;
  NomFichierBase = nom;
  const int32_t nombre = RegistreTablesFichiers.Nombre ? RegistreTablesFichiers.Nombre() : 0;
  for (int32_t n = 1; n <= nombre; ++n) {
    const std::string fichier = NomFichierTable(n);
    if (!fichier.empty() && velcor::TFile::Exists(fichier)) archive.AjouterFichier(fichier);
  }
  NomFichierBase = ancien;
}

void ArchiverBase(const std::string& nom, const std::string& nomArchive, IArchiveBase& archive) {
  const std::string base = ChangerExtension(nom, kExtensionBase);
  if (velcor::TFile::Exists(base)) {
    archive.DefinirNomFichier(nomArchive);
    archive.AjouterFichier(base);
  }
  AjouterFichiersTablesArchive(nom, archive);
  AjouterFichiersAnnexesArchive(nom, archive);
}
