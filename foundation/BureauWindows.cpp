#include "foundation/BureauWindows.h"

#include "foundation/KvPath.h"

#include "platform/core/Chemins.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DossiersXdg.h"
#include "platform/core/FichierDesktop.h"

#include <optional>
#include <system_error>

namespace velcor {

namespace {

constexpr const char* ExtensionRaccourci = ".desktop";

std::optional<std::filesystem::path> DossierEmplacement(int emplacement) {
  std::error_code e;
  if (emplacement == EmplacementBureau) {
    auto d = platform::DossierBureau();
    if (d && std::filesystem::is_directory(*d, e)) return d;
  } else if (emplacement == EmplacementMenuDemarrer) {
    // A data folder of the user's that the base-directory rules say to create when missing.
    auto d = platform::DossierApplications();
    if (d) {
      std::filesystem::create_directories(*d, e);
      if (std::filesystem::is_directory(*d, e)) return d;
    }
  }
  return std::nullopt;
}

std::string Utf8(const std::string& texte) { return platform::Cp1252VersUtf8(texte); }

}  // namespace

int CreerRaccourci(const std::string& nomRaccourci, const std::string& cible,
                   const std::string& arguments, const std::string& sousDossier, int emplacement,
                   const std::string& dossierTravail, const std::string& description,
                   const std::string& icone) {
  // The name is a name: one with a folder ("..\x", "a/b"), a drive or a control character is
  // refused, never cut down to a part of it.
  if (!TPath::NomSimple(nomRaccourci)) return RaccourciErreurSysteme;
  const std::string nomFichier = nomRaccourci + ExtensionRaccourci;
  const std::string& nomAffiche = nomRaccourci;

  const std::optional<std::filesystem::path> dossier = DossierEmplacement(emplacement);
  if (!dossier) return RaccourciErreurSysteme;
  std::filesystem::path chemin = *dossier;
  if (!sousDossier.empty()) {
    // The subfolder stays under the location's folder: a ".." step is refused, not resolved.
    const std::filesystem::path sous = platform::VersChemin(sousDossier).relative_path();
    for (const std::filesystem::path& etape : sous)
      if (etape == "..") return RaccourciErreurSysteme;
    chemin /= sous;
  }
  chemin /= platform::VersChemin(nomFichier);

  platform::ContenuFichierDesktop contenu;
  contenu.nom = Utf8(nomAffiche);
  contenu.cible = platform::VersChemin(cible).native();
  contenu.arguments = platform::DecouperLigneDeCommande(Utf8(arguments));
  contenu.dossierTravail = dossierTravail.empty() ? "" : platform::VersChemin(dossierTravail).native();
  contenu.description = Utf8(description);
  contenu.icone = icone.empty() ? "" : platform::VersChemin(icone).native();

  switch (platform::CreerFichierNeuf(chemin, platform::TexteFichierDesktop(contenu), 0755)) {
    case platform::ResultatCreationFichier::Cree: return RaccourciCree;
    case platform::ResultatCreationFichier::Existe: return RaccourciExisteDeja;
    default: return RaccourciErreurSysteme;
  }
}

}  // namespace velcor
