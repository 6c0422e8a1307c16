/*
 * Keeps the served base in memory, works out what changed in its tables, streams it whole and
 * writes it back to disk. `images_` is the state shared by most of this: for each slot,
 * `Positions` ties a record number to a position and `Octets` ties a position to the stored bytes
 * last seen; ids are computed from positions. `Ouvrir` settles an interrupted write, loads the
 * tables and fills the images through `Differences`, which later calls compare against. `Ecrire`
 * prepares a full copy beside the base, then a journal, and `Valider` moves the files into place;
 * `Recuperer` uses the same `Valider` to finish an interrupted move.
 */
#include "tools/BaseServie.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/base/Emplacements.h"
#include "data/base/FluxBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "foundation/netfichi.h"
#include "platform/core/Flux.h"

namespace fs = std::filesystem;

namespace serveur_local {

namespace {

// The hidden folder of the copy being written and the journal of its renames, beside the base.
fs::path DossierEcriture(const fs::path& base) { return base.parent_path() / ("." + base.stem().string() + ".ecriture"); }
// Its presence marks the copy as complete: `Ecrire` puts it in place once the copy's files are
// written and flushed, and `Recuperer` decides on that alone.
fs::path Journal(const fs::path& base) { return base.parent_path() / ("." + base.stem().string() + ".validation"); }

// Flushing a file covers its contents; a new or renamed entry needs its folder flushed as well to
// last through a power cut, hence the folder mode.
bool Synchroniser(const fs::path& chemin, bool dossier) {
  const int f = ::open(chemin.c_str(), dossier ? O_RDONLY | O_DIRECTORY : O_RDONLY);
  if (f < 0) return false;
  const bool ok = ::fsync(f) == 0;
  ::close(f);
  return ok;
}

std::string Ancien(const std::string& nom) {
  std::string a = nom;
  NomFichierAncien(a);
  return a;
}

// A file of the base: its name, then a dot and letters or digits (N.SMP, N.CRS...).
bool FichierDeLaBase(const fs::path& base, const std::string& nom) {
  // The dot belongs to the prefix, so base N does not claim N2.SMP. As letters and digits alone
  // may follow, a slash or a second dot is refused, and so is a bare "N.".
  const std::string racine = base.stem().string() + ".";
  if (nom.size() <= racine.size() || nom.compare(0, racine.size(), racine) != 0) return false;
  return std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(racine.size()), nom.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A regular file itself, not a link (false too when absent).
bool FichierOrdinaire(const fs::path& chemin) {
  std::error_code e;
  return fs::symlink_status(chemin, e).type() == fs::file_type::regular;
}

// The journal's names, each a file of the base; the copy a folder of its own beside the base, each
// file it still holds and each one it replaces a regular file. Anything else (a link, a name
// reaching out of the folder) refuses the recovery, the files left as they are.
bool LireJournal(const fs::path& base, std::vector<std::string>& noms, std::string& erreur) {
  const fs::path dossier = base.parent_path(), copie = DossierEcriture(base), journal = Journal(base);
  std::error_code e;
  const auto refus = [&](const std::string& raison) {
    erreur = "reprise de l'écriture interrompue refusée : " + raison + " ; les fichiers sont laissés tels quels (" +
             journal.string() + ")";
    return false;
  };
  if (!FichierOrdinaire(journal)) return refus("le journal n'est pas un fichier ordinaire");
  // An absent copy passes: `Valider` then takes each name as already moved, and what is left to do
  // is to drop the journal.
  const auto genre = fs::symlink_status(copie, e).type();
  if (genre != fs::file_type::directory && genre != fs::file_type::not_found)
    return refus("la copie n'est pas un dossier");
  std::ifstream j(journal);
  std::string nom;
  while (std::getline(j, nom)) {
    if (nom.empty()) continue;
    if (!FichierDeLaBase(base, nom)) return refus("le journal nomme « " + nom + " », qui n'est pas un fichier de la base");
    // Absence is normal on both sides: the copy lacks a file once it has moved, and the base's
    // folder lacks it between the two renames of `Valider` or when the file is new.
    const auto copieGenre = fs::symlink_status(copie / nom, e).type();
    if (copieGenre != fs::file_type::not_found && copieGenre != fs::file_type::regular)
      return refus("la copie de " + nom + " n'est pas un fichier ordinaire");
    const auto cibleGenre = fs::symlink_status(dossier / nom, e).type();
    if (cibleGenre != fs::file_type::not_found && cibleGenre != fs::file_type::regular)
      return refus(nom + " n'est pas un fichier ordinaire");
    noms.push_back(nom);
  }
  return true;
}

// Moves each file of the journal that the copy still holds into the base's folder, the former one
// kept as its "_ancien" backup; then the journal and the copy go.
bool Valider(const fs::path& base, std::string& erreur) {
  const fs::path dossier = base.parent_path(), copie = DossierEcriture(base), journal = Journal(base);
  std::vector<std::string> noms;
  // The whole journal is checked before the first rename, so a bad name at its end does not stop
  // the work halfway through.
  if (!LireJournal(base, noms, erreur)) return false;
  std::error_code e;
  for (const std::string& nom : noms) {
    if (!fs::exists(copie / nom, e)) continue;  // already moved
    // A stop between the two renames leaves the name absent here but still in the copy. The next
    // pass then skips the backup, which already holds the former file, and goes on to the second
    // rename.
    if (fs::exists(dossier / nom, e)) {
      fs::rename(dossier / nom, Ancien((dossier / nom).string()), e);
      if (e) {
        erreur = "renommage de " + nom + " : " + e.message();
        return false;
      }
    }
    fs::rename(copie / nom, dossier / nom, e);
    if (e) {
      erreur = "renommage de la copie de " + nom + " : " + e.message();
      return false;
    }
  }
  // The renames must reach the disk before the journal goes; otherwise a power cut could leave old
  // and new files mixed with no journal to finish from.
  Synchroniser(dossier, true);
  // The journal goes before the copy: a stop between the two leaves a copy without a journal,
  // which `Recuperer` simply deletes.
  fs::remove(journal, e);
  fs::remove_all(copie, e);
  Synchroniser(dossier, true);
  return true;
}

}  // namespace

bool TBaseServie::Recuperer(const std::string& fichier, std::string& erreur) {
  const fs::path base(fichier);
  std::error_code e;
  // With a journal, going forward is right however many files have moved, since the copy was
  // complete. Without one, the copy may be partial.
  if (fs::exists(Journal(base), e)) return Valider(base, erreur);
  fs::remove_all(DossierEcriture(base), e);  // a copy never validated: the base is the former one
  return true;
}

std::string TBaseServie::Nom() const { return fs::path(fichier_).stem().string(); }

bool TBaseServie::Ouvrir(const std::string& fichier, std::string& erreur) {
  fichier_ = fs::absolute(fichier).string();
  // Must come before the file is looked for: an interrupted move may have left the base's main
  // file under its backup name, with the new one still in the copy.
  if (!Recuperer(fichier_, erreur)) return false;
  if (!fs::is_regular_file(fichier_)) {
    erreur = "base introuvable : " + fichier_;
    return false;
  }
  if (!LireBaseFichiers(fichier_)) {
    erreur = "base illisible : " + fichier_;
    return false;
  }
  if (BaseDeVersionAncienne()) {
    // Served and written in the current layout, as a save would.
    VersionBaseCourante();
    InscrireToutesLesTables();
  }
  images_.assign(kNombreEmplacements, Image{});
  // Called for its effect, the orders being dropped: each loaded record gets a position and its
  // bytes are kept, so the next call reports just what changed since the opening.
  Differences();
  return true;
}

// Gives a position to each record that has none. `Prochaine` moves forward here and is not lowered
// by a deletion: if it stands at 5 and the record at 4 is deleted, the next new record still takes
// 5, so the id of 4 is not handed to another record.
void TBaseServie::Numeroter() {
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[e]);
    if (d == nullptr || d->VariableTable == nullptr || *d->VariableTable == nullptr) continue;
    void* table = *d->VariableTable;
    Image& image = images_[static_cast<size_t>(e)];
    // The scan moves the table's current record, which the setters rely on; it is noted here and
    // put back at the end.
    const uint32_t courant = XiNumeroCourant(table);
    bool change = false;
    for (bool encore = XiPremier(table, 0); encore; encore = XiSuivant(table, 0)) {
      const uint32_t numero = XiNumeroCourant(table);
      if (image.Positions.count(numero) != 0) continue;
      const uint32_t position = image.Prochaine++;
      image.Positions[numero] = position;
      std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
      d->MemoireVersStocke(table, d->TamponStocke, PositionVersIdent(NumerosTables[e], position), 1);
      XiModifierDiffere(table);
      change = true;
    }
    if (change) XiFinChargement(table);
    XiAllerA(table, courant);
  }
}

// Each change is reported once, because the image is replaced by the present state on the way out:
// a caller that drops the result cannot get it again. Insertions and modifications come first, by
// slot then position, and deletions last.
std::vector<std::string> TBaseServie::Differences() {
  // Numbering comes first because the loop below reads `Positions` with `operator[]`, which would
  // quietly give position 0 to a record not yet numbered.
  Numeroter();
  std::vector<std::string> insertions, suppressions;
  auto ordre = [](uint8_t operation, int32_t numeroTable, int32_t ident, const std::string& octets) {
    // One byte of operation, the table number and the id as 4 bytes each, then the record: a
    // deletion, which carries no record, is 9 bytes long.
    std::string o(1, static_cast<char>(operation));
    o.append(reinterpret_cast<const char*>(&numeroTable), 4);
    o.append(reinterpret_cast<const char*>(&ident), 4);
    return o + octets;
  };
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    const int32_t numeroTable = NumerosTables[e];
    DescripteurTablePersistante* d = DescripteurTable(numeroTable);
    if (d == nullptr || d->VariableTable == nullptr || *d->VariableTable == nullptr) continue;
    void* table = *d->VariableTable;
    Image& image = images_[static_cast<size_t>(e)];
    const size_t taille = static_cast<size_t>(d->TailleStockee);
    const uint32_t courant = XiNumeroCourant(table);
    std::set<uint32_t> vus;
    std::map<uint32_t, std::string> octets;
    for (bool encore = XiPremier(table, 0); encore; encore = XiSuivant(table, 0)) {
      const uint32_t numero = XiNumeroCourant(table);
      const uint32_t position = image.Positions[numero];
      // The buffer serves record after record. Without the clearing, any byte the conversion
      // leaves alone would keep the previous record's value and could pass for a modification.
      std::memset(d->TamponStocke, 0, taille);
      d->MemoireVersStocke(table, d->TamponStocke, PositionVersIdent(numeroTable, position), 1);
      octets[position] = std::string(reinterpret_cast<const char*>(d->TamponStocke), taille);
      vus.insert(numero);
    }
    XiAllerA(table, courant);
    for (const auto& [position, enregistrement] : octets) {
      const auto avant = image.Octets.find(position);
      if (avant == image.Octets.end())
        insertions.push_back(ordre(kOperationInsertion, numeroTable, PositionVersIdent(numeroTable, position), enregistrement));
      else if (avant->second != enregistrement)
        insertions.push_back(
            ordre(kOperationModification, numeroTable, PositionVersIdent(numeroTable, position), enregistrement));
    }
    // Each deletion goes in at the front, so they come out in reverse: positions 2 and 5 gone from
    // one table and 1 from a later one give 1, 5, 2.
    for (const auto& [position, enregistrement] : image.Octets)
      if (octets.count(position) == 0)
        suppressions.insert(suppressions.begin(),
                            ordre(kOperationSuppression, numeroTable, PositionVersIdent(numeroTable, position), ""));
    // A number whose record is gone must be forgotten: if the table gave it to a new record,
    // `Numeroter` would skip that record and leave it with the old one's id.
    for (auto it = image.Positions.begin(); it != image.Positions.end();)
      it = vus.count(it->first) != 0 ? std::next(it) : image.Positions.erase(it);
    image.Octets = std::move(octets);
  }
  insertions.insert(insertions.end(), suppressions.begin(), suppressions.end());
  return insertions;
}

// The records come from the images, not from the live tables, so the stream shows them as of the
// last `Differences`. After the name block, each block is an int32 size and its bytes: the
// globals, then one per slot.
std::string TBaseServie::Flux() {
  std::string flux(kTailleBlocNomBase, '\0');
  // Cut at 255, the most the length byte can hold.
  const std::string nom = Nom().substr(0, 255);
  flux[0] = static_cast<char>(nom.size());
  flux.replace(1, nom.size(), nom);
  auto bloc = [&flux](const std::string& octets) {
    const auto n = static_cast<int32_t>(octets.size());
    flux.append(reinterpret_cast<const char*>(&n), 4);
    flux += octets;
  };
  if (SequenceRessources > CompteursSequence[kCompteurRessources])
    CompteursSequence[kCompteurRessources] = SequenceRessources;
  velcor::platform::TMemoryStream section;
  EcrireGlobalesBase(section);
  bloc(std::string(reinterpret_cast<const char*>(section.Memory()), static_cast<size_t>(section.Size())));
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[e]);
    if (d == nullptr) {
      // An empty block keeps the following ones at the rank of their slot.
      bloc("");
      continue;
    }
    const size_t taille = static_cast<size_t>(d->TailleStockee);
    const Image& image = images_[static_cast<size_t>(e)];
    // Places run up to the highest position held, gaps filled with 0xFF. Records of 20 bytes at
    // positions 0 and 3 give 4 places, 80 bytes, with places 1 and 2 all 0xFF; an empty table
    // still gives one such place.
    const size_t places = image.Octets.empty() ? 1 : image.Octets.rbegin()->first + 1;
    std::string octets(places * taille, '\xFF');
    for (const auto& [position, enregistrement] : image.Octets)
      octets.replace(position * taille, taille, enregistrement);
    bloc(octets);
  }
  return flux;
}

bool TBaseServie::Remplacer(const std::string& flux, std::string& erreur) {
  // Taken before the read, which may have changed the tables by the time it fails.
  const std::string avant = Flux();
  auto lire = [](const std::string& octets, std::string* message) {
    velcor::platform::TMemoryStream m;
    m.Write(octets.data(), static_cast<int64_t>(octets.size()));
    m.SetPosition(0);
    return LireBaseDepuisFlux(m, message);
  };
  std::string message;
  // `flux` comes without a name block; the current one is put in front, so the served base keeps
  // its name.
  if (!lire(avant.substr(0, kTailleBlocNomBase) + flux, &message)) {
    erreur = "flux illisible" + (message.empty() ? std::string() : " : " + message);
    // What the tables held comes back: read again in position order, each record takes back its
    // position, the k-th record of a table the k-th position held.
    lire(avant, nullptr);
    for (int32_t e = 0; e < kNombreEmplacements; ++e) {
      DescripteurTablePersistante* d = DescripteurTable(NumerosTables[e]);
      Image& image = images_[static_cast<size_t>(e)];
      image.Positions.clear();
      if (d == nullptr || d->VariableTable == nullptr || *d->VariableTable == nullptr) continue;
      // `Octets` still describes the state before the attempt. With positions 0, 3 and 4 held, the
      // three records read back take 0, 3 and 4 rather than 0, 1 and 2, and ids already given out
      // keep their meaning.
      auto position = image.Octets.begin();
      for (bool b = XiPremier(*d->VariableTable, 0); b && position != image.Octets.end();
           b = XiSuivant(*d->VariableTable, 0), ++position)
        image.Positions[XiNumeroCourant(*d->VariableTable)] = position->first;
    }
    return false;
  }
  // Positions of the former content mean nothing for the new one: numbering starts over, and ids
  // obtained earlier must not be used again.
  images_.assign(kNombreEmplacements, Image{});
  Differences();
  return true;
}

void TBaseServie::Retenir() {
  InstantaneTables();
  retenu_ = true;
}

// Restores at most once per `Retenir`: a second call, or one after `Oublier`, leaves the tables as
// they are.
void TBaseServie::Revenir() {
  if (retenu_) RestaurerInstantaneTables();
  retenu_ = false;
}

void TBaseServie::Oublier() { retenu_ = false; }

uint32_t TBaseServie::Numero(int32_t emplacement, int32_t ident) const {
  if (emplacement < 0 || emplacement >= kNombreEmplacements || ident <= 0) return 0;
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  // An id is a multiple of the stored record size: with 20, the id 40 goes on to the search and 41
  // stops here.
  if (d == nullptr || ident % d->TailleStockee != 0) return 0;
  const uint32_t position = IdentVersPosition(NumerosTables[emplacement], ident);
  // The map is keyed by record number, so finding a position means walking it. A record created
  // since the last numbering is not in it yet.
  for (const auto& [numero, p] : images_[static_cast<size_t>(emplacement)].Positions)
    if (p == position) return numero;
  return 0;
}

// The reverse of `Numero`. A new record gives 0 until it has been numbered, so ids for an answer
// are to be asked for after `Differences`.
int32_t TBaseServie::Ident(int32_t emplacement, uint32_t numero) const {
  if (emplacement < 0 || emplacement >= kNombreEmplacements) return 0;
  const auto& positions = images_[static_cast<size_t>(emplacement)].Positions;
  const auto it = positions.find(numero);
  return it == positions.end() ? 0 : PositionVersIdent(NumerosTables[emplacement], it->second);
}

// The base's files are not renamed before `Valider`. A failure before the journal is in place
// costs the copy alone; after that, the next `Recuperer` can take up the moves.
bool TBaseServie::Ecrire(std::string& erreur) {
  const fs::path base(fichier_);
  const fs::path copie = DossierEcriture(base);
  std::error_code e;
  fs::remove_all(copie, e);
  fs::remove(Journal(base), e);
  if (!fs::create_directory(copie, e)) {
    erreur = "dossier d'écriture : " + e.message();
    return false;
  }
  // Done before any file is written: the files get their own rights in the loop below, and until
  // then the folder keeps other users out.
  fs::permissions(copie, fs::perms::owner_all, e);
  // The data floor writes the whole base afresh in the copy's folder; the ids in memory stay ours.
  const std::string nomCopie = (copie / base.filename()).string();
  // The global name is noted because opening the copy goes through the same globals as the served
  // base; it is put back whether the writing succeeded or not.
  const std::string courant = NomFichierBase;
  bool ecrit = OuvrirBase(nomCopie, 1, true) && SauvegarderBase();
  NomFichierBase = courant;
  std::vector<std::string> fichiers;
  for (const auto& f : fs::directory_iterator(copie, e)) {
    const std::string nom = f.path().filename().string();
    // Backups made while writing the copy must stay out of the journal, which lists the files to
    // move.
    if (nom.find(kSuffixeAncien) != std::string::npos) {
      fs::remove(f.path(), e);
      continue;
    }
    // The base holds personal data (the students' among them): its files are its owner's only.
    fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_write, e);
    // One file whose rights or flush fail makes the whole write fail, since the journal will vouch
    // for the contents of each name in it.
    ecrit = ecrit && !e && Synchroniser(f.path(), false);
    fichiers.push_back(nom);
  }
  // A folder that cannot be read gives an empty walk instead of an exception, hence the test on
  // `fichiers`.
  if (!ecrit || fichiers.empty()) {
    erreur = "écriture de la copie de la base impossible";
    fs::remove_all(copie, e);
    return false;
  }
  Synchroniser(copie, true);
  // The journal is written aside and renamed, so it is whole or absent.
  const fs::path journal = Journal(base), provisoire = journal.string() + ".tmp";
  {
    std::ofstream j(provisoire, std::ios::trunc);
    fs::permissions(provisoire, fs::perms::owner_read | fs::perms::owner_write, e);
    for (const auto& f : fichiers) j << f << '\n';
    // The names may still sit in the stream's buffer; the flush brings out a full disk here, while
    // the journal is not yet in place.
    if (!j.flush()) {
      erreur = "journal d'écriture impossible";
      return false;
    }
  }
  Synchroniser(provisoire, false);
  fs::rename(provisoire, journal, e);
  if (e) {
    erreur = "journal d'écriture : " + e.message();
    return false;
  }
  // The journal's name must be on disk before the first file moves, or a power cut could leave
  // moved files and nothing telling `Recuperer` to finish.
  Synchroniser(base.parent_path(), true);
  return Valider(base, erreur);
}

}  // namespace serveur_local
