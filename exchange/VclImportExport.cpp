/*
 * Imports text from a file or the clipboard and exports rows as text or as a dBase table, both
 * driven by a list of columns whose routines take or give one cell at a time. Import goes from
 * stream to line to fields: the line reader keeps quoted line breaks and quotes in the line, and
 * the field extractor then decodes them. Export walks the caller's elements through events, builds
 * each row from the routines and sends it to a file, a member, the clipboard or dBase. Columns
 * must be added before a run, and the outcome is left in CodeErreur.
 */
#include "exchange/VclImportExport.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "exchange/PressePapier.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Flux.h"

namespace velcor::echange {

namespace {

using velcor::platform::ModeFichier;
using velcor::platform::OrigineFlux;
using velcor::platform::TFileStream;
using velcor::platform::TMemoryStream;
using velcor::platform::TStream;

constexpr size_t kTailleBloc = 1 << 16;
constexpr char kGuillemet = '"';
constexpr const char* kFinLigne = "\r\n";

// Appends the bytes without their carriage returns.
void AjouterSansRetours(std::string& ligne, const char* debut, const char* fin) {
  while (debut < fin) {
    const char* cr = static_cast<const char*>(std::memchr(debut, '\r', static_cast<size_t>(fin - debut)));
    const char* bout = cr != nullptr ? cr : fin;
    ligne.append(debut, bout);
    debut = cr != nullptr ? cr + 1 : fin;
  }
}

// On import, only a one-byte separator splits a line. With an empty or longer one, the whole line
// is a single field and quotes are ordinary characters.
bool SeparateurSimple(const std::string& separateur) { return separateur.size() == 1; }

// A kGenreDate column becomes a dBase date only when its Date flag is set; otherwise it is a
// character field, like every genre not listed here.
GenreChampDBase GenreDBase(const TypeColonneFichier& c) {
  switch (c.Genre) {
    case 2: case 3: case 4: case 5: case 17: return GCD_Numerique;
    case kGenreDate: return c.Date ? GCD_Date : GCD_Caractere;
    case kGenreBooleen: return GCD_Logique;
    default: return GCD_Caractere;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The common base.

TOrzFichierImportExport::TOrzFichierImportExport() : PressePapier(&PressePapierSysteme()) {}

TOrzFichierImportExport::~TOrzFichierImportExport() = default;

std::string TOrzFichierImportExport::NomFichierCourt() const {
  const size_t dossier = nomFichier_.find_last_of("/\\");
  return dossier == std::string::npos ? nomFichier_ : nomFichier_.substr(dossier + 1);
}

// Column numbers start at 1 and follow the order of the calls: the third call creates and returns
// number 3. Names are cut to 255 bytes. Each column has its own allocation, so its address does
// not change when the list grows.
int32_t TOrzFichierImportExport::AjouterColonne(const std::string& nom, int32_t genre, int32_t largeur,
                                                int32_t decimales, TRoutineColonne routine, bool date) {
  auto colonne = std::make_unique<TypeColonneFichier>();
  colonne->Numero = NombreColonnes() + 1;
  colonne->Nom = nom.substr(0, 255);
  colonne->Genre = genre;
  colonne->Largeur = largeur;
  colonne->Decimales = decimales;
  colonne->Routine = std::move(routine);
  colonne->Date = date;
  colonnes_.push_back(std::move(colonne));
  return NombreColonnes();
}

void TOrzFichierImportExport::SupprimerColonnes() { colonnes_.clear(); }

// ---------------------------------------------------------------------------------------------
// Reading.

TOrzFichierImport::LecteurLignes::LecteurLignes(TStream& flux, const std::string& separateur)
    : flux_(flux),
      separateur_(SeparateurSimple(separateur) ? separateur[0] : '\0'),
      guillemets_(SeparateurSimple(separateur)),
      tampon_(kTailleBloc) {}

// Reads a new block only once the current one is used up, so bytes not yet consumed are never
// overwritten. End of stream and a read that returns a negative count both answer false.
bool TOrzFichierImport::LecteurLignes::Remplir() {
  if (debut_ < fin_) return true;
  const int64_t lus = flux_.Read(tampon_.data(), static_cast<int64_t>(tampon_.size()));
  debut_ = 0;
  fin_ = lus > 0 ? static_cast<size_t>(lus) : 0;
  return fin_ > 0;
}

// Copies bytes up to the line feed that ends the record, following quotes across block boundaries.
// With ';' as separator, a;"b, a line feed, then c";d comes back as one line, quotes included, for
// ExtraireChampImport to decode. Carriage returns are dropped outside quotes and kept inside.
bool TOrzFichierImport::LecteurLignes::LireLigneImport(std::string& ligne) {
  ligne.clear();
  guillemetLu_ = false;
  // Outside quotes; inside; just after a closing quote (a second one is a doubled quote).
  enum { Dehors, Dedans, Ferme } etat = Dehors;
  bool finDeLigne = false;
  while (!finDeLigne && Remplir()) {
    const char* p = tampon_.data() + debut_;
    const char* f = tampon_.data() + fin_;
    if (etat == Dehors) {
      // The quote is searched only before the next line feed, so a line without quotes is copied
      // in one piece and a quote of a later line is not seen too early.
      const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(f - p)));
      const char* bout = lf != nullptr ? lf : f;
      const char* q =
          guillemets_ ? static_cast<const char*>(std::memchr(p, kGuillemet, static_cast<size_t>(bout - p))) : nullptr;
      if (q == nullptr) {
        AjouterSansRetours(ligne, p, bout);
        debut_ = static_cast<size_t>(bout - tampon_.data()) + (lf != nullptr ? 1 : 0);
        finDeLigne = lf != nullptr;
        continue;
      }
      guillemetLu_ = true;
      AjouterSansRetours(ligne, p, q);
      // A quote opens a quoted field only where a field starts.
      if (ligne.empty() || ligne.back() == separateur_) etat = Dedans;
      ligne.push_back(kGuillemet);
      debut_ = static_cast<size_t>(q + 1 - tampon_.data());
    } else if (etat == Dedans) {
      const char* q = static_cast<const char*>(std::memchr(p, kGuillemet, static_cast<size_t>(f - p)));
      const char* bout = q != nullptr ? q + 1 : f;
      ligne.append(p, bout);
      debut_ = static_cast<size_t>(bout - tampon_.data());
      // Whether this quote closes the field depends on the next byte, which may lie in the next
      // block; the state carries the question over the refill.
      if (q != nullptr) etat = Ferme;
    } else if (*p == kGuillemet) {
      ligne.push_back(kGuillemet);
      ++debut_;
      etat = Dedans;
    } else {
      // Nothing is consumed here: the byte after the closing quote is looked at again as unquoted
      // text, since it may be the separator or the line feed.
      etat = Dehors;
    }
  }
  // A last line without a line feed still counts, even when its quote was never closed.
  if (!ligne.empty()) return true;
  // An empty line is one only when bytes follow it.
  return finDeLigne && Remplir();
}

// Gives the next field, unquoted. For a;b; successive calls leave p at 2, 4 and 5 and give "a",
// "b" and an empty field; the fourth call finds 5 beyond the size 4 and answers false.
bool TOrzFichierImport::ExtraireChampImport(const std::string& ligne, const std::string& separateur, size_t& p,
                                            std::string& champ) {
  // p counts from 1 (0 before the first field): the field starts at p + 1 and p stops on the
  // separator that ends it.
  champ.clear();
  // Tested before p moves: p equal to the size means that the line ended on a separator, which is
  // still followed by one empty field.
  const bool trouve = p <= ligne.size();
  ++p;
  const bool simple = SeparateurSimple(separateur);
  const char s = simple ? separateur[0] : '\0';
  const size_t n = ligne.size();
  if (simple && p <= n && ligne[p - 1] == kGuillemet) {
    ++p;
    while (p <= n) {
      const char c = ligne[p - 1];
      if (c == kGuillemet) {
        // A doubled quote stands for one quote in the field. The test p < n comes first so that
        // the lookahead stays within the line.
        if (p < n && ligne[p] == kGuillemet) {
          champ.push_back(kGuillemet);
          p += 2;
          continue;
        }
        ++p;
        break;
      }
      champ.push_back(c);
      ++p;
    }
  }
  size_t fin = p;
  // Also runs after a closing quote, so text between it and the separator is joined to the field:
  // "ab"cd gives abcd.
  while (fin <= n) {
    const char c = ligne[fin - 1];
    if ((simple && c == s) || c == '\r' || c == '\n') break;
    ++fin;
  }
  if (fin > p) champ.append(ligne, p - 1, fin - p);
  p = fin;
  return trouve;
}

// Counts fields without extracting them; separators inside a quoted field do not count, so "a;b";c
// has 2 fields. An empty line counts 0, although the import still hands its first column one empty
// field.
int32_t TOrzFichierImport::CompterChamps(const std::string& ligne, const std::string& separateur) {
  if (ligne.empty()) return 0;
  if (!SeparateurSimple(separateur)) return 1;
  const char s = separateur[0];
  if (ligne.find(kGuillemet) == std::string::npos)
    return 1 + static_cast<int32_t>(std::count(ligne.begin(), ligne.end(), s));
  int32_t nombre = 1;
  // Outside quotes where a field starts, outside elsewhere, inside, just after a closing quote.
  enum { Debut, Dehors, Dedans, Ferme } etat = Debut;
  for (const char c : ligne) {
    if (etat == Dedans) {
      if (c == kGuillemet) etat = Ferme;
    } else if ((etat == Debut || etat == Ferme) && c == kGuillemet) {
      etat = Dedans;  // a quoted field opens, or a doubled quote goes on with it
    } else if (c == s) {
      ++nombre;
      etat = Debut;
    } else {
      etat = Dehors;
    }
  }
  return nombre;
}

TOrzFichierImport::TOrzFichierImport() { visualisation_ = &Visualisation; }

// Always updates NombreChampsLigne, but raises the event only on a mismatch and while
// Visualisation is 0. Only that event can clear continuer here; without a handler, the import
// accepts lines of any field count.
void TOrzFichierImport::VerifierNombreColonnes(const std::string& ligne, bool& continuer) {
  NombreChampsLigne = CompterChamps(ligne, separateur_);
  if (NombreChampsLigne != NombreColonnes() && Visualisation == 0 && SurErreurNombreDeColonnes)
    SurErreurNombreDeColonnes(*this, continuer);
}

void TOrzFichierImport::ImporterFichier(int32_t limite) {
  NombreLignesLues = 0;
  CodeErreur = kImportExportTermine;
  bool ecrire = true;
  NombreLignesMax = limite == 0 ? kSansLimiteLignes : limite;

  std::unique_ptr<TStream> flux;
  if (Source == 0) {
    std::error_code ec;
    // The error_code form does not throw, and the test separates a source that is not there from
    // one that exists but cannot be opened, which has its own code below.
    if (!std::filesystem::is_regular_file(nomFichier_, ec)) {
      CodeErreur = kImportSourceAbsente;
      return;
    }
    try {
      flux = std::make_unique<TFileStream>(nomFichier_, ModeFichier::Lecture);
    } catch (const velcor::platform::EStreamError&) {
      CodeErreur = kImportExportErreurFichier;
      return;
    }
  } else {
    const std::optional<std::string> texte = PressePapier != nullptr ? PressePapier->LireTexte() : std::nullopt;
    // Empty clipboard text counts as an absent source, whereas an empty file is opened and read as
    // having no lines.
    if (!texte || texte->empty()) {
      CodeErreur = kImportSourceAbsente;
      return;
    }
    auto memoire = std::make_unique<TMemoryStream>();
    memoire->Write(texte->data(), static_cast<int64_t>(texte->size()));
    // Writing left the position at the end; without this rewind the reader would find nothing.
    memoire->SetPosition(0);
    flux = std::move(memoire);
  }

  if (SurDebutImport) SurDebutImport(*this, flux.get());
  // The reader takes blocks of up to 65536 bytes, so the stream position that the line events see
  // may be well past the current line.
  LecteurLignes lecteur(*flux, separateur_);
  std::string ligne;
  std::string champ;
  bool continuer = true;
  // The header line is counted and its number of fields checked, but its fields go to no routine.
  if (entete_) {
    ++NombreLignesLues;
    if (lecteur.LireLigneImport(ligne)) VerifierNombreColonnes(ligne, continuer);
  }
  while (continuer && NombreLignesLues <= NombreLignesMax && NombreLignesLues < kSansLimiteLignes) {
    ++NombreLignesLues;
    if (!lecteur.LireLigneImport(ligne)) break;
    VerifierNombreColonnes(ligne, continuer);
    if (!continuer) {
      CodeErreur = kImportArretNombreColonnes;
      break;
    }
    if (SurDebutDeLigne) SurDebutDeLigne(*this, flux.get());
    // The n-th field to its column's routine, or to the event of the columns past the last.
    const auto remettre = [&](int32_t n) {
      // Fields beyond the last column go to the event; a field whose column has no routine is
      // skipped without notice.
      if (n > NombreColonnes()) {
        if (SurColonneNonDefinie) SurColonneNonDefinie(*this, n, continuer, champ);
      } else if (TypeColonneFichier& c = Colonne(n); c.Routine) {
        c.Routine(*this, n, c.Genre, c.Largeur, c.Decimales, continuer, champ, ecrire);
      }
    };
    if (!lecteur.GuillemetLu()) {
      // No quote, so no line break either: the fields lie between the separators.
      const bool simple = SeparateurSimple(separateur_);
      // For a;;b the passes take bytes 0 to 1, 2 to 2 and 3 to 4, giving "a", an empty field and
      // "b". A trailing separator leaves debut at the end of the line and gives one last empty
      // field.
      size_t debut = 0;
      for (int32_t n = 1; continuer; ++n) {
        const void* s = simple ? std::memchr(ligne.data() + debut, separateur_[0], ligne.size() - debut) : nullptr;
        const size_t fin = s != nullptr ? static_cast<size_t>(static_cast<const char*>(s) - ligne.data()) : ligne.size();
        champ.assign(ligne, debut, fin - debut);
        remettre(n);
        if (s == nullptr) break;
        debut = fin + 1;
      }
    } else {
      size_t p = 0;
      for (int32_t n = 1; continuer && ExtraireChampImport(ligne, separateur_, p, champ); ++n) remettre(n);
    }
    // A stop asked by a routine drops the line's remaining fields, and SurFinDeLigne is not raised
    // for that line.
    if (!continuer) {
      CodeErreur = kImportArretRoutine;
      break;
    }
    if (SurFinDeLigne) SurFinDeLigne(*this, flux.get());
  }
  // Raised after a stop as well as at the normal end, but not when the source could not be opened;
  // a handler tells the cases apart by CodeErreur.
  if (SurFinImport) SurFinImport(*this, flux.get());
}

// ---------------------------------------------------------------------------------------------
// Writing.

TOrzFichierExport::TOrzFichierExport() = default;

namespace {

// Whether a separated cell is quoted: it starts with a quote, or holds the separator or a line
// break. One pass over the cell: a search for each cost more than the value.
bool ACiter(std::string_view texte, const std::string& separateur) {
  if (!texte.empty() && texte[0] == kGuillemet) return true;
  // The separator must not be empty, which AjouterCelluleSeparee checks before calling. Its first
  // byte filters the positions, so the full comparison for longer separators runs only where it
  // may match.
  const char premier = separateur[0];
  for (size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '\r' || c == '\n') return true;
    if (c == premier && texte.substr(i).starts_with(separateur)) return true;
  }
  return false;
}

}  // namespace

// Strips trailing bytes up to 0x20, line breaks included, before deciding on quotes. With ';', a"b
// is written as it is, a;b followed by blanks becomes "a;b", and "a becomes """a". An empty
// separator means fixed widths, where no cell is quoted.
void TOrzFichierExport::AjouterCelluleSeparee(std::string& ligne, std::string_view texte, const std::string& separateur) {
  size_t fin = texte.size();
  while (fin > 0 && static_cast<unsigned char>(texte[fin - 1]) <= 0x20) --fin;
  texte = texte.substr(0, fin);
  if (separateur.empty() || !ACiter(texte, separateur)) {
    ligne.append(texte);
    return;
  }
  ligne.reserve(ligne.size() + texte.size() + 2);
  ligne.push_back(kGuillemet);
  for (const char c : texte) {
    if (c == kGuillemet) ligne.push_back(kGuillemet);
    ligne.push_back(c);
  }
  ligne.push_back(kGuillemet);
}

std::string TOrzFichierExport::CelluleSeparee(std::string texte, const std::string& separateur) {
  std::string cellule;
  AjouterCelluleSeparee(cellule, texte, separateur);
  return cellule;
}

std::string TOrzFichierExport::LigneEnteteExport() const {
  std::string ligne;
  for (const auto& c : colonnes_) {
    if (!separateur_.empty()) {
      if (c->Numero > 1) ligne += separateur_;
      AjouterCelluleSeparee(ligne, c->Nom, separateur_);
    } else {
      std::string nom = c->Nom;
      // Fixed-width names are cut or padded to the column: with width 5, Prenom becomes Preno. The
      // clamp keeps a negative width from turning into a huge size.
      nom.resize(static_cast<size_t>(std::clamp(c->Largeur, 0, kLongueurCelluleMax)), ' ');
      ligne += nom;
    }
  }
  return ligne;
}

// The first call saves the caller's position and goes to the first element; later ones advance. A
// missing movement event answers false, which ends the export.
bool TOrzFichierExport::ElementSuivant() {
  if (premierElement_) {
    if (SurSauverPointeurs) SurSauverPointeurs(*this);
    premierElement_ = false;
    return SurAccederAuPremier && SurAccederAuPremier(*this);
  }
  return SurAvancer && SurAvancer(*this);
}

// Restores only if ElementSuivant has run, since otherwise nothing was saved.
void TOrzFichierExport::RestaurerPointeurs() {
  if (!premierElement_ && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
}

void TOrzFichierExport::ExporterFichier(uint8_t modeFichier, int32_t limite) {
  CodeErreur = kImportExportTermine;
  // Without columns the export ends with the success code, raising no event and touching no file.
  if (colonnes_.empty()) return;
  premierElement_ = true;
  ecrire_ = true;
  NombreLignesMax = limite == 0 ? kSansLimiteLignes : limite;
  if (FormatFichier == 1)
    ExporterDBase();
  else
    ExporterTexte(modeFichier);
}

void TOrzFichierExport::ExporterTexte(uint8_t modeFichier) {
  if (SurDebutExport) SurDebutExport(*this, nullptr);
  int32_t lignes = 0;
  ligneTexte_.clear();

  // A created file is written under a name of its own and takes its name once whole, so that a
  // failed run leaves the former file; an appended one is cut back to its former length.
  std::unique_ptr<TFileStream> fichier;
  // Holds a value only when appending; at the end it decides between cutting the file back and
  // renaming the new one.
  std::optional<int64_t> tailleAvant;
  const std::string enCours = nomFichier_ + ".en-cours";
  std::string presse;
  const auto ouvrir = [&](const std::string& nom, ModeFichier mode) {
    try {
      fichier = std::make_unique<TFileStream>(nom, mode);
      return true;
    } catch (const velcor::platform::EStreamError&) {
      return false;
    }
  };
  if (Destination == 0) {
    // When the file to append to cannot be opened, the run falls back to creating one through the
    // temporary name.
    if (modeFichier == 1 && ouvrir(nomFichier_, ModeFichier::LectureEcriture)) {
      tailleAvant = fichier->Seek(0, OrigineFlux::Fin);
    } else if (!ouvrir(enCours, ModeFichier::Creation)) {
      CodeErreur = kImportExportErreurFichier;
      return;
    }
  }
  bool erreur = false;
  const auto sortir = [&](const std::string& octets) {
    if (Destination == 0) {
      // After the first failed or short write nothing more is written, so no later row can follow
      // a gap.
      if (!erreur && fichier->Write(octets.data(), static_cast<int64_t>(octets.size())) !=
                         static_cast<int64_t>(octets.size()))
        erreur = true;
    } else {
      presse += octets;
    }
  };
  if (Destination == 1) {
    enteteTexte_ = LigneEnteteExport();
  } else if (entete_) {
    sortir(LigneEnteteExport() + kFinLigne);
    // The header uses up one line of the limit: with a limit of 10, at most 9 elements follow it.
    lignes = 1;
  }

  const bool separe = !separateur_.empty();
  std::string ligne;
  std::string texte;
  while (!erreur && ElementSuivant() && lignes < NombreLignesMax) {
    ligne.clear();
    // Set again for each row: a routine that clears it ends that row's columns, and the export
    // goes on to the next element.
    bool continuer = true;
    for (int32_t i = 1; i <= NombreColonnes() && continuer; ++i) {
      TypeColonneFichier& c = Colonne(i);
      // At this point ecrire_ still holds the previous column's answer, so a column left out adds
      // no second separator: with B left out, A, B and C give A;C.
      if (i > 1 && separe && ecrire_) ligne += separateur_;
      // Separated cells have no fixed width, so the routine is told the maximum. The new width
      // stays in the column after the run.
      if (separe) c.Largeur = kLongueurCelluleMax;
      const size_t largeur = static_cast<size_t>(std::clamp(c.Largeur, 0, kLongueurCelluleMax));
      // A cell starts as blanks; with a separator its trailing blanks are removed when it is
      // written, so that it starts empty there (3000 blanks a cell cost more than the values).
      if (separe) {
        texte.clear();
      } else {
        texte.assign(largeur, ' ');
      }
      if (c.Routine) {
        ecrire_ = true;
        c.Routine(*this, i, c.Genre, c.Largeur, c.Decimales, continuer, texte, ecrire_);
        if (texte.size() > static_cast<size_t>(kLongueurCelluleMax)) texte.resize(kLongueurCelluleMax);
      }
      if (!ecrire_) continue;
      if (separe) {
        AjouterCelluleSeparee(ligne, texte, separateur_);
      } else {
        // Routines may return any length, and fixed columns must line up: with width 5, Jean gains
        // one blank and Nathalie becomes Natha.
        texte.resize(largeur, ' ');
        ligne += texte;
      }
    }
    if (Destination == 1) {
      // Each row replaces the one before, so the member ends up with the last row only.
      ligneTexte_ = ligne;
    } else {
      ligne += kFinLigne;
      sortir(ligne);
    }
    ++lignes;
  }
  // Runs after a write error too, so the caller's position is put back whatever the outcome.
  RestaurerPointeurs();

  // A write delayed by buffering can fail only here, so this must come before the file takes its
  // final name.
  if (Destination == 0 && !erreur && !fichier->Flush()) erreur = true;
  if (Destination == 0) {
    std::error_code ec;
    if (tailleAvant) {
      if (erreur) {
        try {
          fichier->SetSize(*tailleAvant);
        } catch (const velcor::platform::EStreamError&) {
        }
      }
      fichier.reset();
    } else {
      // Closed before the rename, as Windows commonly refuses to rename a file that is still open.
      fichier.reset();
      if (!erreur) {
        std::filesystem::rename(enCours, nomFichier_, ec);
        erreur = static_cast<bool>(ec);
      }
      if (erreur) std::filesystem::remove(enCours, ec);
    }
  }
  // The clipboard is replaced once, with the whole text; a null PressePapier counts as a failure.
  if (Destination == 2 && (PressePapier == nullptr || !PressePapier->EcrireTexte(presse))) erreur = true;
  if (erreur) {
    CodeErreur = kImportExportErreurFichier;
    return;
  }
  if (SurFinExport) SurFinExport(*this, nullptr);
}

// Fills one record from the next element and answers false when none is left. A routine that stops
// early ends the filling, but the record still counts.
bool TOrzFichierExport::EnregistrementDBaseSuivant(TypeTableDBase& table, const std::vector<uint32_t>& dates) {
  if (!ElementSuivant()) return false;
  bool continuer = true;
  std::string texte;
  for (int32_t i = 1; i <= NombreColonnes() && continuer; ++i) {
    TypeColonneFichier& c = Colonne(i);
    texte.clear();
    if (c.Routine) {
      // Required by the routine's signature but not read afterwards: a dBase record has the same
      // fields throughout, so a column cannot be left out.
      bool ecrire = true;
      c.Routine(*this, i, c.Genre, c.Largeur, c.Decimales, continuer, texte, ecrire);
    }
    // dBase numbers use a decimal point, so 12,5 becomes 12.5.
    if (c.Genre == 4 || c.Genre == 5) std::replace(texte.begin(), texte.end(), ',', '.');
    if (!continuer) break;
    // dates lists the columns created as date fields, whose numbers match the field numbers
    // because fields are added in column order. Text that is not a date is passed on as 0.
    if (std::find(dates.begin(), dates.end(), static_cast<uint32_t>(i)) != dates.end())
      EcrireDateChampDBase(table, static_cast<uint32_t>(i), velcor::platform::EssayerTexteEnDate(texte).value_or(0));
    else
      EcrireTexteChampDBase(table, static_cast<uint32_t>(i), texte);
  }
  return true;
}

void TOrzFichierExport::ExporterDBase() {
  if (SurDebutExport) SurDebutExport(*this, nullptr);
  TypeTableDBase table;
  InitialiserTableDBase(nomFichier_, table);
  std::vector<uint32_t> dates;
  try {
    for (const auto& c : colonnes_) {
      const GenreChampDBase genre = GenreDBase(*c);
      // A dBase date takes 8 characters (YYYYMMDD). Other lengths must fit one byte and not be
      // zero: 300 becomes 255 and 0 becomes 1.
      const uint8_t longueur =
          genre == GCD_Date ? 8 : static_cast<uint8_t>(std::clamp(c->Largeur, 1, 255));
      if (genre == GCD_Date) dates.push_back(static_cast<uint32_t>(c->Numero));
      AjouterChampDBase(NomChampDBaseUnique(table, c->Nom), genre, longueur,
                        genre == GCD_Numerique ? static_cast<uint8_t>(c->Decimales & 0xFF) : 0, table);
    }
    // The callback answers the opposite of EnregistrementDBaseSuivant: true once there is no
    // element left.
    EcrireTableDBase(
        table, nullptr, [this, &dates](TypeTableDBase& t) { return !EnregistrementDBaseSuivant(t, dates); }, nullptr);
  } catch (...) {
    // Exceptions from the column routines arrive here as well as those from the table functions.
    // This path also restores the position and frees the table, but does not raise SurFinExport.
    CodeErreur = kImportExportErreurFichier;
    RestaurerPointeurs();
    LibererTableDBase(table);
    return;
  }
  RestaurerPointeurs();
  LibererTableDBase(table);
  if (SurFinExport) SurFinExport(*this, nullptr);
}

}  // namespace velcor::echange
