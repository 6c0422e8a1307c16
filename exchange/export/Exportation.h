#pragma once
// What the export screen does, without its widgets: the data type chosen, its columns (the
// positions of the catalogue's export slot), the options of the format, the preview, the name of
// the destination file, and the runs to a file, to the preview text or to the clipboard. A screen
// shows this state and calls these operations; a test drives them alike.
//
// The eight exporters are owned here and attached to the data types while this object lives.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/VclImportExport.h"

namespace velcor::echange {

class TDonneeImportExport;

// Outcomes of a run.
enum class ResultatExportation : uint8_t {
  Termine,        // written
  Annule,         // nothing done (no type, no column, or the overwrite refused)
  NonEcrit,       // the destination could not be written; the former file is kept
};

// The placed-duration columns of the services by subject, teacher and diploma: their headings (and
// with `libelles` their captions) name the durations on working days when the services count
// public holidays apart, the placed durations otherwise.
void NommerDureesPlacees(bool libelles);

// The family columns 101 to 120 of the services by teacher follow the services display's durations
// by family (none, subject families, diploma families): each stands for the family of its rank,
// offered with one sub-column per sub-family ("family/sub-family"), or is not offered.
void DefinirChampsFamillesExportServicesProfs();

class TExportation {
 public:
  TExportation();
  ~TExportation();
  TExportation(const TExportation&) = delete;
  TExportation& operator=(const TExportation&) = delete;

  // The data type selected (none when the type asked is not available for export).
  TDonneeImportExport* ExportChoisi() const { return donnee_; }
  // Selects a data type by number; false, and nothing selected, when it is not available.
  bool ChoisirDonnee(int32_t numero);

  // Columns: the available (unplaced active) fields and the chosen ones (positions 1..n).
  int32_t NombreDisponibles() const;
  int32_t NombreChoisis() const;
  std::string LibelleDisponible(int32_t n) const;  // from 0
  std::string LibelleChoisi(int32_t n) const;      // from 0; "???" at a position no field holds
  void Ajouter(int32_t disponible);
  void Supprimer(int32_t choisi);
  void Tous();
  void Aucun();
  void Monter(int32_t choisi);
  void Descendre(int32_t choisi);

  // Options, each marking the format modified and rebuilding the preview.
  void FixerType(uint8_t type);
  // 9, 32, 44, 59, or 0 for another character (`autre`, none when empty).
  void FixerSeparateur(uint8_t choix, const std::string& autre = {});
  void FixerOption(uint8_t& option, bool valeur);
  void FixerToutVisualiser(bool tout);

  // The export file's name as the destination dialog gives it back, with the extension the format
  // wants ("x.csv" becomes "x.csv.TXT", "x.dbf" becomes "x.DBF").
  std::string NomDestination(const std::string& choisi) const;
  std::string NomFichierExport;
  bool FormatModifie = false;

  // The preview: at most 30 lines unless every line is asked, each of at most 2500 characters,
  // a tab shown as "->"; a dBASE format shows its columns' names and fixed widths.
  const std::vector<std::string>& Previsualisation() const { return lignes_; }
  void Previsualiser();

  // A run to the file (destination 0, `NomFichierExport`), the preview (1) or the clipboard (2).
  // `Remplacer` is asked before an existing file is replaced.
  ResultatExportation Exporter(uint8_t destination, int32_t limite);
  std::function<bool(const std::string& fichier)> Remplacer;
  IPressePapier* PressePapier = nullptr;

  // The copy of a shown list to the clipboard: the data type's columns are the list's (their
  // identifiers in display order; a column no field bears is skipped), written with a header line
  // and tabulations, the grouping components or course lines deployed as `deployes` says (-1: as
  // set). The catalogue's settings, flags and positions are afterwards as they were before, so
  // that the screen opens on the user's own columns. Nothing is done for a type not exported.
  ResultatExportation CopierListeAffichee(int32_t numero, const std::vector<std::string>& colonnes, int32_t deployes);

  TOrzFichierExport& ExportateurDe(int32_t numero);

 private:
  void Modifie();
  std::vector<std::unique_ptr<TOrzFichierExport>> exportateurs_;
  TDonneeImportExport* donnee_ = nullptr;
  bool toutVisualiser_ = false;
  std::vector<std::string> lignes_;
};

}  // namespace velcor::echange
