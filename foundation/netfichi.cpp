#include "foundation/netfichi.h"

#include <fcntl.h>
#include <stdio.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/KvFile.h"
#include "foundation/KvPath.h"
#include "foundation/NetBases.h"
#include "platform/core/Chemins.h"

using velcor::platform::ModeFichier;
using velcor::platform::OrigineFlux;
using velcor::platform::TFileStream;
namespace fs = std::filesystem;

AccesRegistreTables RegistreTablesFichiers;

namespace {

EntreeTableFichier* Entree(int32_t numero) {
  if (numero <= 0 || RegistreTablesFichiers.Entree == nullptr) return nullptr;
  return RegistreTablesFichiers.Entree(numero);
}

int32_t NombreTables() { return RegistreTablesFichiers.Nombre ? RegistreTablesFichiers.Nombre() : 0; }

bool Supprimer(const std::string& nom) {
  std::error_code e;
  return fs::remove(velcor::platform::VersChemin(nom), e) && !e;
}

bool Renommer(const std::string& ancien, const std::string& nouveau) {
  std::error_code e;
  fs::rename(velcor::platform::VersChemin(ancien), velcor::platform::VersChemin(nouveau), e);
  return !e;
}

bool Existe(const std::string& nom) { return velcor::TFile::Exists(nom); }

// The current file and its backup swap names in one step, when the backup is a plain file of its
// own (no other name, no link): the file saved then rewrites the backup's old file in place rather
// than a new one being made after the old backup is deleted (on a file system that takes long to
// find room for a new file and to let a deleted one go, most of a save's time). False, nothing
// changed, where the system cannot swap them.
bool EchangerAvecAncien(const std::string& nom, const std::string& ancien) {
  struct stat etat {};
  const std::string cheminAncien = velcor::platform::VersChemin(ancien).string();
  if (::lstat(cheminAncien.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_nlink != 1 ||
      ::access(cheminAncien.c_str(), W_OK) != 0)
    return false;
  return ::renameat2(AT_FDCWD, velcor::platform::VersChemin(nom).c_str(), AT_FDCWD, cheminAncien.c_str(),
                     RENAME_EXCHANGE) == 0;
}

void MessageLectureSeule(const EntreeTableFichier& entree) {
  if (!AfficherMessageFichiers) return;
  AfficherMessageFichiers(
      TraduireCleFichiers("netfichiA") + " (" + entree.Extension + ") " + TraduireCleFichiers("netfichie"),
      TraduireCleFichiers("netfichiI"));
}

}  // namespace

void OuvrirFichierEnregistrements(const std::string& nom, int32_t mode, int32_t tailleEnregistrement,
                                  FichierEnregistrements& fichier) {
  try {
    auto flux = std::make_unique<TFileStream>(
        velcor::platform::VersChemin(nom).string(),
        mode == kModeLectureEcriture ? ModeFichier::LectureEcriture : ModeFichier::Lecture);
    fichier.Flux = std::move(flux);
    fichier.TailleEnregistrement = tailleEnregistrement;
    fichier.ModeOuverture = mode;
    ErreurFichier = false;
  } catch (const velcor::platform::EStreamError&) {
    ErreurFichier = true;
  }
}

void CreerFichierEnregistrements(const std::string& nom, int32_t mode, int32_t tailleEnregistrement,
                                 FichierEnregistrements& fichier) {
  try {
    TFileStream vide(velcor::platform::VersChemin(nom).string(), ModeFichier::Creation);
  } catch (const velcor::platform::EStreamError&) {
    ErreurFichier = true;
    return;
  }
  OuvrirFichierEnregistrements(nom, mode, tailleEnregistrement, fichier);
}

void FermerFichierEnregistrements(FichierEnregistrements& fichier) {
  fichier.Flux.reset();
  ErreurFichier = false;
}

bool EcrireEnregistrementFichier(EntreeTableFichier& entree, const void* tampon, int64_t nombre) {
  FichierEnregistrements& f = entree.Fichier;
  if (!f.Flux) return false;
  const int64_t taille = nombre * f.TailleEnregistrement;
  return f.Flux->Write(tampon, taille) == taille;
}

void PositionnerFichierEnregistrement(EntreeTableFichier& entree, int32_t origine, int64_t n) {
  FichierEnregistrements& f = entree.Fichier;
  if (!f.Flux) return;
  f.Flux->Seek(n * f.TailleEnregistrement, origine == 0 ? OrigineFlux::Debut
                                           : origine == 1 ? OrigineFlux::Courante
                                                          : OrigineFlux::Fin);
}

std::string NomFichierTable(int32_t numero) {
  EntreeTableFichier* entree = Entree(numero);
  return entree ? ChangerExtension(NomFichierBase, entree->Extension) : std::string();
}

int64_t TailleMaxFichierTable(int32_t tailleEnregistrement) {
  if (tailleEnregistrement <= 0) return 0;
  return kTailleMaxFichierTable / tailleEnregistrement * tailleEnregistrement;
}

LectureFichierBase LireFichierBase(const std::string& nom, int64_t maximum, std::vector<uint8_t>& octets) {
  octets.clear();
  // Opened without waiting (a pipe would block until someone writes to it), then looked at.
  const int fd = ::open(velcor::platform::VersChemin(nom).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? LectureFichierBase::Absent : LectureFichierBase::Illisible;
  struct stat etat {};
  LectureFichierBase resultat = LectureFichierBase::Lu;
  if (::fstat(fd, &etat) != 0) {
    resultat = LectureFichierBase::Illisible;
  } else if (!S_ISREG(etat.st_mode)) {
    resultat = LectureFichierBase::NonOrdinaire;
  } else if (etat.st_size > maximum) {
    resultat = LectureFichierBase::TropGrand;
  } else {
    // The size the file announces read straight into place, in one read for a file that keeps
    // it; one that grew meanwhile is read on, and stops one byte past the limit.
    size_t lu = 0;
    octets.resize(static_cast<size_t>(etat.st_size) + 1);
    while (true) {
      if (lu == octets.size()) {
        if (static_cast<int64_t>(lu) > maximum) {
          resultat = LectureFichierBase::TropGrand;
          break;
        }
        octets.resize(std::min<size_t>(static_cast<size_t>(maximum) + 1, lu + 65536));
      }
      const ssize_t lus = ::read(fd, octets.data() + lu, octets.size() - lu);
      if (lus < 0 && errno == EINTR) continue;
      if (lus < 0) {
        resultat = LectureFichierBase::Illisible;
        break;
      }
      if (lus == 0) break;
      lu += static_cast<size_t>(lus);
    }
    if (resultat == LectureFichierBase::Lu && static_cast<int64_t>(lu) > maximum) resultat = LectureFichierBase::TropGrand;
    octets.resize(lu);
  }
  ::close(fd);
  if (resultat != LectureFichierBase::Lu) octets.clear();
  return resultat;
}

namespace {

// The table's file `nom` created afresh with its header record (all bits set) and left open for
// reading and writing behind it: a save writes its records through the same stream, without
// closing and opening the file again. `reecrire`: the file is there and is written over from its
// start, its length cut to what was written once the save ends (emptied first, a file rewritten
// would have its new bytes forced to the disk when closed).
bool CreerFichierTableOuvert(EntreeTableFichier& entree, const std::string& nom, bool reecrire = false) {
  FichierEnregistrements& f = entree.Fichier;
  try {
    f.Flux = std::make_unique<TFileStream>(velcor::platform::VersChemin(nom).string(),
                                           reecrire ? ModeFichier::LectureEcriture : ModeFichier::Creation);
  } catch (const velcor::platform::EStreamError&) {
    ErreurFichier = true;
    return false;
  }
  f.TailleEnregistrement = entree.TailleStockee;
  f.ModeOuverture = kModeLectureEcriture;
  ErreurFichier = false;
  std::memset(entree.TamponStocke, 0xFF, static_cast<size_t>(entree.TailleStockee));
  return EcrireEnregistrementFichier(entree, entree.TamponStocke);
}

}  // namespace

bool CreerFichierTable(int32_t numero) {
  EntreeTableFichier* entree = Entree(numero);
  if (entree == nullptr || entree->TamponStocke == nullptr) return false;
  NomFichierBase = NomFichierTable(numero);
  const bool ecrit = CreerFichierTableOuvert(*entree, NomFichierBase) && entree->Fichier.Flux->Flush();
  if (!entree->Fichier.Flux) return false;
  FermerFichierEnregistrements(entree->Fichier);
  if (!ecrit) Supprimer(NomFichierBase);
  return ecrit;
}

bool RestaurerTableFichier(int32_t numero) {
  if (Entree(numero) == nullptr) return false;
  const std::string nom = NomFichierTable(numero);
  std::string ancien = nom;
  NomFichierAncien(ancien);
  if (!Existe(ancien)) {
    // The table had no file before the save: the new one goes.
    Supprimer(nom);
    return true;
  }
  Supprimer(nom);
  return Renommer(ancien, nom);
}

bool SauverTableFichier(int32_t numero, bool sauvegarde) {
  EntreeTableFichier* entree = Entree(numero);
  if (entree == nullptr) return false;
  const std::string nom = NomFichierTable(numero);
  NomFichierBase = nom;
  bool sauvegardeFaite = false, reecrire = false;
  if (sauvegarde) {
    std::string ancien = nom;
    NomFichierAncien(ancien);
    if (Existe(nom) && Existe(ancien) && EchangerAvecAncien(nom, ancien)) {
      sauvegardeFaite = reecrire = true;
    } else {
      if (Existe(ancien) && !Supprimer(ancien)) return false;
      if (Existe(nom)) {
        if (!Renommer(nom, ancien)) return false;
        sauvegardeFaite = true;
      }
    }
  }
  auto echec = [&] {
    FermerFichierEnregistrements(entree->Fichier);
    ErreurFichier = true;
    if (sauvegardeFaite) {
      RestaurerTableFichier(numero);
    } else {
      Supprimer(nom);
    }
    NomFichierBase = nom;
    return false;
  };
  if (entree->TamponStocke == nullptr || !CreerFichierTableOuvert(*entree, nom, reecrire)) return echec();
  EnsembleVider(entree->PositionsLiberees);
  const bool ecrit = RegistreTablesFichiers.EcrireTableFichier == nullptr ||
                     RegistreTablesFichiers.EcrireTableFichier(numero);
  if (!ecrit || !entree->Fichier.Flux->Flush()) return echec();
  if (reecrire) {
    // The former bytes past the new end go.
    try {
      entree->Fichier.Flux->SetSize(entree->Fichier.Flux->Position());
    } catch (const velcor::platform::EStreamError&) {
      return echec();
    }
  }
  FermerFichierEnregistrements(entree->Fichier);
  return true;
}

bool FichierEnLectureSeule(const std::string& nom) {
  struct stat etat {};
  const std::string chemin = velcor::platform::VersChemin(nom).string();
  if (::stat(chemin.c_str(), &etat) != 0) return false;
  return (etat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(chemin.c_str(), W_OK) != 0;
}

bool VerifierFichiersTables() {
  const std::string base = NomFichierBase;
  for (int32_t n = 1; n <= NombreTables(); ++n) {
    EntreeTableFichier* entree = Entree(n);
    if (entree == nullptr) continue;
    const std::string nom = NomFichierTable(n);
    NomFichierBase = nom;
    if (!Existe(nom)) {
      CreerFichierTable(n);  // a file that cannot be created is passed over
      continue;
    }
    if (FichierEnLectureSeule(nom)) {
      MessageLectureSeule(*entree);
      return false;
    }
  }
  if (NombreTables() == 0) NomFichierBase = base;
  return true;
}

void SupprimerFichiersTables() {
  for (int32_t n = 1; n <= NombreTables(); ++n) {
    if (Entree(n) == nullptr) continue;
    NomFichierBase = NomFichierTable(n);
    if (Existe(NomFichierBase)) Supprimer(NomFichierBase);
  }
}

int32_t CompterFichiersTables() {
  int32_t nombre = 0;
  for (int32_t n = 1; n <= NombreTables(); ++n)
    if (Entree(n) != nullptr && Existe(NomFichierTable(n))) ++nombre;
  return nombre;
}

void NomFichierAncien(std::string& nom) {
  if (nom.find_first_of("\\/") == std::string::npos) velcor::TPath::NomComplet(nom, nom);
  const size_t separateur = nom.find_last_of("\\/");
  const size_t point = nom.rfind('.');
  if (point == std::string::npos || (separateur != std::string::npos && point < separateur)) {
    nom += kSuffixeAncien;
  } else {
    nom.insert(point, kSuffixeAncien);
  }
}

bool CopierFichier(const std::string& source, const std::string& destination, bool creerDossier) {
  std::string de = source, vers = destination;
  if (de.find_first_of("\\/") == std::string::npos) velcor::TPath::NomComplet(de, de);
  if (vers.find_first_of("\\/") == std::string::npos) velcor::TPath::NomComplet(vers, vers);
  const fs::path cheminSource = velcor::platform::VersChemin(de);
  const fs::path cheminDestination = velcor::platform::VersChemin(vers);
  std::unique_ptr<TFileStream> entree;
  try {
    entree = std::make_unique<TFileStream>(cheminSource.string(), ModeFichier::Lecture);
  } catch (const velcor::platform::EStreamError&) {
    return false;
  }
  std::error_code e;
  if (fs::is_directory(cheminSource, e)) return false;
  if (fs::exists(cheminDestination, e)) fs::remove(cheminDestination, e);
  if (creerDossier && cheminDestination.has_parent_path()) fs::create_directories(cheminDestination.parent_path(), e);
  std::unique_ptr<TFileStream> sortie;
  try {
    sortie = std::make_unique<TFileStream>(cheminDestination.string(), ModeFichier::Creation);
  } catch (const velcor::platform::EStreamError&) {
    return false;
  }
  std::vector<char> tampon(1024);
  bool bon = true;
  for (;;) {
    const int64_t lus = entree->Read(tampon.data(), static_cast<int64_t>(tampon.size()));
    if (lus <= 0) break;
    if (sortie->Write(tampon.data(), lus) != lus) {
      bon = false;
      break;
    }
  }
  // A read that stopped on an error rather than at the end, or bytes the system refused.
  if (bon && entree->Position() != entree->Size()) bon = false;
  if (!sortie->Flush()) bon = false;
  sortie.reset();
  if (!bon) fs::remove(cheminDestination, e);
  return bon;
}
