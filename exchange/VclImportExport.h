#pragma once
// The importer and the exporter of line-oriented text. The importer reads a file or the
// clipboard line by line, cuts each line at a one-character separator and hands each field to
// its column's routine; the exporter asks its owner for one element after another through its
// events, takes each column's text from the column's routine and writes one line an element to
// a file, a text in memory or the clipboard (separated or in fixed-width columns), or the same
// rows as a dBASE table. They know nothing of timetable data: the screens set their columns,
// options and events before each run.
//
// Separated cells are quoted as in RFC 4180 when they must be: a cell holding the separator, a
// carriage return or a line feed, or starting with a double quote, is written between double
// quotes with its own double quotes doubled; the importer reads a field that starts with a
// double quote the same way (its line breaks and separators are the value's). Any other cell is
// written and read as it stands.
//
// Lines end at a line feed; carriage returns outside quotes are dropped; a final line break or a
// final empty line ends the text. Every write of an export is checked: a failed one ends the run
// with code 4 and leaves the destination as it was before the run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/DBase.h"

namespace velcor::platform {
class TStream;
}

namespace velcor::echange {

class IPressePapier;
class TOrzFichierImportExport;
class TOrzFichierImport;
class TOrzFichierExport;

// Kind codes of the columns.
inline constexpr int32_t kGenreTexte = 256;
inline constexpr int32_t kGenreEntier = 3;
inline constexpr int32_t kGenreReel = 5;
inline constexpr int32_t kGenreDate = 7;  // a date or a duration
inline constexpr int32_t kGenreBooleen = 11;

// Results of a run (CodeErreur).
inline constexpr uint8_t kImportExportTermine = 0;
inline constexpr uint8_t kImportSourceAbsente = 1;
inline constexpr uint8_t kImportArretNombreColonnes = 2;
inline constexpr uint8_t kImportArretRoutine = 3;
inline constexpr uint8_t kImportExportErreurFichier = 4;

// The longest cell a separated export writes, and the widest fixed-width column.
inline constexpr int32_t kLongueurCelluleMax = 3000;
// A line limit of 0 means none.
inline constexpr int32_t kSansLimiteLignes = 2147483647;

// The column routine: (component, column from 1, kind, width, decimals, continue, text, write).
// On import the text is the field read; on export the routine sets the text to write and may
// clear the write flag to leave the column out. Clearing the continue flag stops the line
// (export) or the whole import.
using TRoutineColonne = std::function<void(TOrzFichierImportExport& composant, int32_t colonne, int32_t genre,
                                           int32_t largeur, int32_t decimales, bool& continuer,
                                           std::string& texte, bool& ecrire)>;

struct TypeColonneFichier {
  int32_t Numero = 0;
  std::string Nom;  // at most 255 characters
  int32_t Genre = kGenreTexte;
  int32_t Largeur = 0;
  int32_t Decimales = 0;
  TRoutineColonne Routine;
  // A column of kind 7 that holds dates (not durations): a D field in a dBASE table.
  bool Date = false;
};

// Start and end of a run and of an imported line; the stream read (none on export).
using TLigneEvent = std::function<void(TOrzFichierImportExport& composant, velcor::platform::TStream* flux)>;
using TErreurEvent = std::function<void(TOrzFichierImport& composant, bool& continuer)>;
using TCelluleEvent =
    std::function<void(TOrzFichierImport& composant, int32_t colonne, bool& continuerEdition, std::string& resultat)>;
using TRequeteEvent = std::function<bool(TOrzFichierExport& composant)>;
using TNotifyEvent = std::function<void(TOrzFichierExport& composant)>;

class TOrzFichierImportExport {
 public:
  TOrzFichierImportExport();
  virtual ~TOrzFichierImportExport();
  TOrzFichierImportExport(const TOrzFichierImportExport&) = delete;
  TOrzFichierImportExport& operator=(const TOrzFichierImportExport&) = delete;

  const std::string& NomFichier() const { return nomFichier_; }
  void FixerNomFichier(const std::string& nom) { nomFichier_ = nom; }
  // The file name without its folder.
  std::string NomFichierCourt() const;
  const std::string& Separateur() const { return separateur_; }
  void FixerSeparateur(const std::string& separateur) { separateur_ = separateur; }
  void FixerEntete(bool entete) { entete_ = entete; }
  bool Entete() const { return entete_; }

  // Appends a column numbered with the new count, which it answers.
  int32_t AjouterColonne(const std::string& nom, int32_t genre, int32_t largeur, int32_t decimales,
                         TRoutineColonne routine, bool date = false);
  void SupprimerColonnes();
  int32_t NombreColonnes() const { return static_cast<int32_t>(colonnes_.size()); }
  // Column n, from 1.
  TypeColonneFichier& Colonne(int32_t n) { return *colonnes_[n - 1]; }
  // Whether the run is an importer's preview pass, asked of every cell by the column routines
  // (read inline: a call through the class's table at every cell cost more than the answer).
  bool EnApercu() const { return visualisation_ != nullptr && *visualisation_ != 0; }

  uint8_t FormatFichier = 0;  // 0 text, 1 dBASE table (the exporter only)
  uint8_t CodeErreur = kImportExportTermine;
  int32_t NombreLignesMax = 0;
  // The clipboard read or written (the system's unless a test gives its own).
  IPressePapier* PressePapier;

 protected:
  std::string nomFichier_;
  std::string separateur_;
  bool entete_ = false;
  std::vector<std::unique_ptr<TypeColonneFichier>> colonnes_;
  // An importer's preview flag (Visualisation), none for an exporter.
  const uint8_t* visualisation_ = nullptr;
};

class TOrzFichierImport : public TOrzFichierImportExport {
 public:
  TOrzFichierImport();

  void FixerSource(uint8_t source) { Source = source; }
  void FixerVisualisation(uint8_t visualisation) { Visualisation = visualisation; }

  // One import run (a limit of 0: none); the result is in CodeErreur.
  void ImporterFichier(int32_t limite);

  TLigneEvent SurDebutImport;
  TLigneEvent SurFinImport;
  int32_t NombreLignesLues = 0;  // line reads of the run, the header's and the one that finds the end included
  TErreurEvent SurErreurNombreDeColonnes;
  TCelluleEvent SurColonneNonDefinie;
  int32_t NombreChampsLigne = 0;
  TLigneEvent SurDebutDeLigne;
  TLigneEvent SurFinDeLigne;
  uint8_t Mode = 0;           // read by the line handlers, not by the importer
  uint8_t Visualisation = 1;  // a preview: no column-count event
  uint8_t Source = 0;         // 0 the file, 1 the clipboard

  // The pieces of a run, for whoever reads separated text the same way.
  // The next line of the reader; false at the end (a final empty line counts as none).
  class LecteurLignes;
  // The next field of a line from position p (0 at the line's start); false past the line's end.
  static bool ExtraireChampImport(const std::string& ligne, const std::string& separateur, size_t& p,
                                  std::string& champ);
  // 0 for an empty line, else 1 + the separators outside quotes.
  static int32_t CompterChamps(const std::string& ligne, const std::string& separateur);

 private:
  void VerifierNombreColonnes(const std::string& ligne, bool& continuer);
};

// Reads the lines of a stream in blocks; quotes are followed only with a one-character separator.
class TOrzFichierImport::LecteurLignes {
 public:
  LecteurLignes(velcor::platform::TStream& flux, const std::string& separateur);
  bool LireLigneImport(std::string& ligne);
  // Whether the last line read held a double quote (without one, it holds no line break either).
  bool GuillemetLu() const { return guillemetLu_; }

 private:
  bool Remplir();
  velcor::platform::TStream& flux_;
  char separateur_;
  bool guillemets_;
  bool guillemetLu_ = false;
  std::vector<char> tampon_;
  size_t debut_ = 0;
  size_t fin_ = 0;
};

class TOrzFichierExport : public TOrzFichierImportExport {
 public:
  TOrzFichierExport();

  void FixerDestination(uint8_t destination) { Destination = destination; }
  const std::string& LigneTexte() const { return ligneTexte_; }
  const std::string& EnteteTexte() const { return enteteTexte_; }

  // One export run: file mode 0 creates the file, 1 appends to it; a limit of 0: none.
  void ExporterFichier(uint8_t modeFichier, int32_t limite);
  // The header line: the names joined by the separator, or each filled to its width.
  std::string LigneEnteteExport() const;

  TLigneEvent SurDebutExport;  // with no stream
  TLigneEvent SurFinExport;
  TRequeteEvent SurAccederAuPremier;
  TRequeteEvent SurAvancer;
  TNotifyEvent SurSauverPointeurs;
  TNotifyEvent SurRestaurerPointeurs;
  uint8_t Destination = 1;  // 0 the file, 1 text in memory, 2 the clipboard

  // The cell as a separated export writes it: trailing blanks and control characters removed,
  // quoted when it must be.
  static std::string CelluleSeparee(std::string texte, const std::string& separateur);
  // The same cell added at the end of a line (no text made for the cell alone).
  static void AjouterCelluleSeparee(std::string& ligne, std::string_view texte, const std::string& separateur);

 private:
  void ExporterTexte(uint8_t modeFichier);
  void ExporterDBase();
  // Moves to the first element or the next; false when there is none.
  bool ElementSuivant();
  bool EnregistrementDBaseSuivant(TypeTableDBase& table, const std::vector<uint32_t>& dates);

  // The pointers saved by the first element asked are put back.
  void RestaurerPointeurs();

  std::string ligneTexte_;
  std::string enteteTexte_;
  bool premierElement_ = true;
  bool ecrire_ = true;  // the write flag as the last routine call left it
};

}  // namespace velcor::echange
