/*
 * Keeps the grid print settings in one program-wide store and turns it to and from bytes for the
 * user configuration. InstallerProprietesImpressionGrille plugs three callbacks into
 * ProprietesGrilleConfiguration; they wrap the bytes in a memory stream and hand it to the global
 * store, which calls its sets in turn and then handles the common level. Reading and writing must
 * keep the same order, because the levels follow one another in the stream. Failures derived from
 * std::exception end there as a false result, whereas a bad index given to an accessor throws
 * std::logic_error to the caller.
 */
#include "reports/grid/ProprietesImpressionGrille.h"

#include <exception>
#include <stdexcept>

#include "data/base/ConfigurationUtilisateur.h"
#include "foundation/Version.h"
#include "reports/engine/SauvegardeurTLV.h"

namespace velcor::rapports {

namespace {

// Indexed by kind, with nullptr for a kind without a key. Kind 6 with target 1 gives
// "GenreEleve_CiblePublier"; these names are part of the stored form.
constexpr const char* kNomsGenresImpressionGrille[kNombreGenresImpressionGrille] = {
    "GenreProfesseur", "GenreGroupe", "GenreClasse", nullptr, nullptr, "GenreSalle", "GenreEleve"};
constexpr const char* kCheminRemonterExceptions = "ProprietesCommunes.RemonterExceptions";

// The static lives inside the function so that it is constructed on the first call, whoever makes
// it.
std::unique_ptr<TToutesProprietesImpressionGrille>& StoreGlobal() {
  static std::unique_ptr<TToutesProprietesImpressionGrille> store;
  return store;
}

}  // namespace

std::string CleProprietesImpressionGrille(int genre, int cible) {
  if (genre < 0 || genre >= kNombreGenresImpressionGrille || kNomsGenresImpressionGrille[genre] == nullptr) return {};
  // Any target other than 0 gives the publish name; only the kind is checked here.
  return std::string(kNomsGenresImpressionGrille[genre]) + "_" + (cible == 0 ? "CibleImprimer" : "CiblePublier");
}

void TProprietesImpressionGrille::VerifierIndices(int genre, int cible) {
  if (genre < 0 || genre >= kNombreGenresImpressionGrille || cible < 0 || cible >= kNombreCiblesImpressionGrille)
    throw std::logic_error("TProprietesImpressionGrille : genre ou cible hors limites");
}

TProprietes& TProprietesImpressionGrille::DonnerProprietes(int genre, int cible) {
  VerifierIndices(genre, cible);
  auto& arbre = arbres_[genre][cible];
  if (!arbre) arbre = std::make_unique<TProprietes>();
  return *arbre;
}

const TProprietes* TProprietesImpressionGrille::Proprietes(int genre, int cible) const {
  VerifierIndices(genre, cible);
  return arbres_[genre][cible].get();
}

bool TProprietesImpressionGrille::Ecrire(platform::TStream& flux) const {
  try {
    TProprietes niveau;
    for (int genre = 0; genre < kNombreGenresImpressionGrille; ++genre) {
      for (int cible = 0; cible < kNombreCiblesImpressionGrille; ++cible) {
        const TProprietes* arbre = arbres_[genre][cible].get();
        const std::string cle = CleProprietesImpressionGrille(genre, cible);
        // The division parts' trees have no key: they stay out of the stored form.
        if (arbre == nullptr || cle.empty()) continue;
        // The level receives a copy whose ownership is released into the value, so destroying
        // niveau leaves arbres_ intact.
        niveau.Ajouter(cle, ValeurProprietes(TProprietes::Copier(*arbre).release()));
      }
    }
    TSauvegardeurTLV::EcrireTLV(&niveau, flux);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TProprietesImpressionGrille::Lire(platform::TStream& flux) {
  try {
    TProprietes lu;
    // Reading goes into a local tree first: when LireTLV throws, arbres_ has not been touched yet.
    TSauvegardeurTLV::LireTLV(lu, flux);
    for (int genre = 0; genre < kNombreGenresImpressionGrille; ++genre) {
      for (int cible = 0; cible < kNombreCiblesImpressionGrille; ++cible) {
        const std::string cle = CleProprietesImpressionGrille(genre, cible);
        // Kinds 3 and 4 are reset here too, so a successful read also drops their trees.
        arbres_[genre][cible] = cle.empty() ? nullptr : lu.Extraire(cle);
      }
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TProprietesImpressionGrille& TToutesProprietesImpressionGrille::Ensemble(int n) {
  if (n < 0 || n >= kNombreEnsemblesImpressionGrille) throw std::logic_error("TToutesProprietesImpressionGrille : ensemble hors limites");
  return ensembles_[n];
}

bool TToutesProprietesImpressionGrille::Ecrire(platform::TStream& flux) {
  try {
    bool reponse = true;
    // The call stands left of && so that a failed set does not keep the following ones from being
    // written.
    for (const TProprietesImpressionGrille& e : ensembles_) reponse = e.Ecrire(flux) && reponse;
    TProprietes communes;
    communes.Ajouter("ProprietesCommunes", ValeurProprietes(new TProprietes));
    communes.Ajouter(kCheminRemonterExceptions, ValeurBoolean(RemonterExceptions));
    TSauvegardeurTLV::EcrireTLV(&communes, flux);
    return reponse;
  } catch (const std::exception&) {
    return false;
  }
}

bool TToutesProprietesImpressionGrille::Lire(platform::TStream& flux) {
  // On this path nothing is consumed from the stream and the sets keep their trees.
  if (VersionInferieureA(VersionConfiguration, 4, 0, 99, 0, 3)) {
    RemonterExceptions = true;
    return true;
  }
  try {
    bool reponse = true;
    for (TProprietesImpressionGrille& e : ensembles_) reponse = e.Lire(flux) && reponse;
    // Between the two version limits the flag keeps its value, as it does when the key is not
    // found.
    if (!VersionInferieureA(VersionConfiguration, 5, 0, 0, 3, 4)) {
      TProprietes communes;
      TSauvegardeurTLV::LireTLV(communes, flux);
      ValeurPropriete v;
      if (communes.Chercher(kCheminRemonterExceptions, v)) RemonterExceptions = EnBoolean(v);
    }
    return reponse;
  } catch (const std::exception&) {
    return false;
  }
}

TToutesProprietesImpressionGrille& ProprietesImpressionGrilleGlobales() {
  auto& store = StoreGlobal();
  if (!store) store = std::make_unique<TToutesProprietesImpressionGrille>();
  return *store;
}

// References obtained earlier from the global accessor dangle after this, so ask for the store
// again instead of keeping one.
void LibererProprietesImpressionGrilleGlobales() { StoreGlobal().reset(); }

void InstallerProprietesImpressionGrille() {
  ProprietesGrilleConfiguration.Lire = [](const std::vector<uint8_t>& octets) {
    platform::TMemoryStream flux;
    if (!octets.empty()) flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    // Writing leaves the position at the end of the bytes; without this the read would start
    // there.
    flux.SetPosition(0);
    return ProprietesImpressionGrilleGlobales().Lire(flux);
  };
  ProprietesGrilleConfiguration.Ecrire = [] {
    platform::TMemoryStream flux;
    ProprietesImpressionGrilleGlobales().Ecrire(flux);
    const auto octets = flux.Octets();
    return std::vector<uint8_t>(octets.begin(), octets.end());
  };
  ProprietesGrilleConfiguration.Liberer = [] { LibererProprietesImpressionGrilleGlobales(); };
}

}  // namespace velcor::rapports
