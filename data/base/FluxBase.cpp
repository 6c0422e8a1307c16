#include "data/base/FluxBase.h"

#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/TablePassante.h"
#include "foundation/KvPath.h"
#include "foundation/NetBases.h"
#include "kernel/Traduction.h"
#include "platform/core/Flux.h"

TCrochet<void(int32_t total, int32_t position)> ProgressionFluxBase{"ProgressionFluxBase", "screens/admin/BrancherClient", SansEffet};

namespace {

using velcor::platform::TMemoryStream;
using velcor::platform::TStream;

// Where a block's bytes lie in the stream.
struct Bloc {
  int64_t Debut = 0;
  int32_t Taille = 0;
};

// The next block's place, or false when its size or bytes are not all there.
bool ReperBloc(TStream& flux, Bloc& bloc) {
  int32_t taille = 0;
  if (flux.Read(&taille, 4) != 4 || taille < 0 || taille > flux.Restant()) return false;
  bloc.Debut = flux.Position();
  bloc.Taille = taille;
  flux.Seek(taille, velcor::platform::OrigineFlux::Courante);
  return true;
}

void LireBloc(TStream& flux, const Bloc& bloc, std::vector<uint8_t>& octets) {
  octets.resize(static_cast<size_t>(bloc.Taille));
  flux.SetPosition(bloc.Debut);
  flux.ReadBuffer(octets.data(), bloc.Taille);
}

// A block's bytes: read in place from a stream in memory (ReperBloc found them all there), else
// copied into `octets`. The stream is left after the block either way.
const uint8_t* OctetsBloc(TStream& flux, const Bloc& bloc, std::vector<uint8_t>& octets) {
  if (auto* memoire = dynamic_cast<TMemoryStream*>(&flux)) {
    const uint8_t* enPlace = memoire->OctetsEnPlace(bloc.Debut, bloc.Taille);
    flux.SetPosition(bloc.Debut + bloc.Taille);
    return enPlace;
  }
  LireBloc(flux, bloc, octets);
  return octets.data();
}

// A table's block is read: a stream in memory releases its bytes up to the block's end, so that the
// tables fill while the stream they come from shrinks (tens of megabytes for a large base).
void BlocPasse(TStream& flux, const Bloc& bloc) {
  if (auto* memoire = dynamic_cast<TMemoryStream*>(&flux)) memoire->LibererAvant(bloc.Debut + bloc.Taille);
}

// Back to no base: tables freed, the settings of the section at their defaults.
void AucuneBase() {
  LibererToutesLesTables();
  GeometrieParDefaut();
  InitialiserParametresGlobaux();
  VersionBaseCourante();
}

bool Echec(const std::string& texte, std::string* message) {
  AucuneBase();
  if (message) *message = texte;
  MessageDonnees(texte, kGenreMessageInformationOuConfirmation, kBoutonsOk);
  return false;
}

void EcrireBlocFluxBase(TStream& flux, const void* octets, size_t taille) {
  const auto n = static_cast<int32_t>(taille);
  flux.WriteBuffer(&n, 4);
  if (n > 0) flux.WriteBuffer(octets, n);
}

}  // namespace

bool LireBaseDepuisFlux(TStream& flux, std::string* message) {
  const std::string illisible = TraduireCle("SupConstFluxBaseIllisible");
  InitialiserParametresGlobaux();
  uint8_t nom[kTailleBlocNomBase];
  Bloc globales;
  Bloc tables[kNombreEmplacements];
  // Every block located before anything is loaded.
  if (flux.Read(nom, kTailleBlocNomBase) != kTailleBlocNomBase || !ReperBloc(flux, globales))
    return Echec(illisible, message);
  for (Bloc& b : tables)
    if (!ReperBloc(flux, b)) return Echec(illisible, message);
  // The server gives its own file name, folders included: only the name is kept, and it must be a
  // name (no "..", no control character), since the base's files and log are placed by it.
  const std::string nomBase =
      velcor::TPath::PartieNom(std::string(reinterpret_cast<const char*>(nom + 1), nom[0]));
  if (!nomBase.empty() && !velcor::TPath::NomSimple(nomBase)) return Echec(illisible, message);
  try {
    std::vector<uint8_t> octets;
    LireBloc(flux, globales, octets);
    TMemoryStream section;
    if (!octets.empty()) section.Write(octets.data(), static_cast<int64_t>(octets.size()));
    section.SetPosition(0);
    // The section's default HTML root is named after the base.
    NomFichierBase = nomBase;
    LireGlobalesBase(section);
    CreerToutesLesTables();
    InscrireToutesLesTables();
    const LectureBaseEnCours lectureEnCours;
    for (int32_t e = 0; e < kNombreEmplacements; ++e) {
      if (ProgressionFluxBase) ProgressionFluxBase(kNombreEmplacements - 1, e);
      const uint8_t* enregistrements = OctetsBloc(flux, tables[e], octets);
      LireEnregistrementsTable(NumerosTables[e], enregistrements, static_cast<size_t>(tables[e].Taille));
      BlocPasse(flux, tables[e]);
    }
  } catch (const EGrilleBaseInvalide& e) {
    return Echec(e.what(), message);
  } catch (const velcor::platform::EStreamError&) {
    return Echec(illisible, message);
  }
  // The resources number their new records after the highest order number, read or counted.
  if (CompteursSequence[kCompteurRessources] > SequenceRessources)
    SequenceRessources = CompteursSequence[kCompteurRessources];
  return true;
}

bool EcrireBaseDansFlux(TStream& flux) {
  if (NombreTablesPersistantes() != kNombreEmplacements) return false;
  // The stream always goes out in the current layout, as its general section says: records read
  // in an older one that no unit converts cannot be written in it.
  for (int32_t e = 0; e < kNombreEmplacements; ++e)
    if (!UniteTableInstallee(e) && TablePassanteAncienne(e)) return false;
  const bool ancienne = BaseDeVersionAncienne();
  const velcor::TypeVersion version = VersionBase;
  if (ancienne) {
    // Every table registers its current layout for the writing, and its own one again after.
    VersionBaseCourante();
    InscrireToutesLesTables();
  }
  CompteursSequence[kCompteurRessources] = SequenceRessources > CompteursSequence[kCompteurRessources]
                                               ? SequenceRessources
                                               : CompteursSequence[kCompteurRessources];
  TMemoryStream section;
  EcrireGlobalesBase(section);
  int64_t total = 4 + section.Size();
  for (int32_t e = 0; e < kNombreEmplacements; ++e) total += 4 + static_cast<int64_t>(TailleEnregistrementsTable(NumerosTables[e]));
  flux.Reserver(total);
  EcrireBlocFluxBase(flux, section.Memory(), static_cast<size_t>(section.Size()));
  for (int32_t e = 0; e < kNombreEmplacements; ++e) EcrireBlocTable(NumerosTables[e], flux);
  if (ancienne) {
    VersionBase = version;
    InscrireToutesLesTables();
  }
  return true;
}

bool LireInfosUtilisateurDepuisFlux(TStream& flux) {
  Bloc bloc;
  std::vector<uint8_t> octets;
  if (!ReperBloc(flux, bloc)) {
    InfosUtilisateurParDefaut();
    return false;
  }
  LireBloc(flux, bloc, octets);
  if (octets.empty()) {
    InfosUtilisateurParDefaut();
    return true;
  }
  TMemoryStream infos;
  infos.Write(octets.data(), static_cast<int64_t>(octets.size()));
  infos.SetPosition(0);
  LireInfosUtilisateur(infos);
  return true;
}

bool EcrireInfosUtilisateurDansFlux(TStream& flux) {
  TMemoryStream infos;
  // Unset, it raises rather than send an empty configuration as the user's.
  EcrireInfosUtilisateur(infos);
  EcrireBlocFluxBase(flux, infos.Memory(), static_cast<size_t>(infos.Size()));
  return true;
}
