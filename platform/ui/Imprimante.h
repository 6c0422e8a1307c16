#pragma once
// The program's printers over Qt Print Support: the list of the system's printers and the default
// one, the selected printer with its device settings (copies, collation, quality, paper as a
// device-mode paper number, orientation, duplex), its page geometry in device pixels, and the
// document calls (begin with a job title, new page, end, abort) with a painter and a print canvas.
//
// Device coordinates are the other system's: (0, 0) is the top-left corner of the printable area,
// one unit is one device dot; the physical offsets say where that area sits on the sheet. Fonts
// drawn on the job's canvas keep the height they are given in dots (the canvas follows the print
// rule of platform/ui/Canevas.h) and are measured on the printer, never on the screen.
//
// Where the printers come from is a driver (`PiloteImpression`): the system's, or, when the
// environment variable VELCOR_IMPRIMANTE_FACTICE names a folder, two fake printers that keep each
// document in that folder as a PDF and one PNG image per page (platform/ui/ImprimanteFactice.h).
// Refusals raise `EImprimante` with the class library's French messages; a refused call changes
// nothing.

#include <QPageSize>
#include <QPainter>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Canevas.h"
#include "platform/ui/PageEnregistree.h"

namespace velcor::platform {

// The environment variable that chooses the fake printers, and the folder they keep documents in.
inline constexpr const char* kVariableImprimanteFactice = "VELCOR_IMPRIMANTE_FACTICE";

// Device-mode values (DMORIENT_, DMDUP_, DMRES_).
inline constexpr int kOrientationPortrait = 1;
inline constexpr int kOrientationPaysage = 2;
inline constexpr int kRectoSeul = 1;          // simplex
inline constexpr int kRectoVersoLongBord = 2; // turned on the long edge
inline constexpr int kRectoVersoPetitBord = 3;
// Print quality: a positive value is a resolution in dots per inch, these are the named levels.
inline constexpr int kQualiteBrouillon = -1;
inline constexpr int kQualiteBasse = -2;
inline constexpr int kQualiteMoyenne = -3;
inline constexpr int kQualiteHaute = -4;

// Paper numbers of the device mode (DMPAPER_…, 1 to 68) and the page sizes they stand for:
// 1 Letter, 8 A3, 9 A4, 11 A5 ... An unknown or reserved number gives an invalid QPageSize, and a
// page size without a number gives 0.
QPageSize PageDuFormatPapier(int numero);
int FormatPapierDeLaPage(const QPageSize& page);

// One paper a printer offers: its number and its name as the driver gives it.
struct FormatPapier {
  int Numero = 0;
  std::string Nom;
  bool operator==(const FormatPapier&) const = default;
};

// The device settings the reports read and change.
struct ReglagesImprimante {
  int Copies = 1;
  bool CopiesTriees = false;  // collate
  int Qualite = 0;            // 0: the driver's choice
  int FormatPapier = 9;       // A4
  int Orientation = kOrientationPortrait;
  int RectoVerso = kRectoSeul;
  bool operator==(const ReglagesImprimante&) const = default;
};

// A saved copy of a printer's settings with the device they belong to. An empty device name means
// nothing is saved.
struct InstantaneImprimante {
  std::string Peripherique;
  ReglagesImprimante Reglages;
  bool Vide() const { return Peripherique.empty(); }
};

// The page of the selected printer at its current settings, in device dots.
struct GeometrieImpression {
  int ResolutionX = 0;       // dots per inch (LOGPIXELSX)
  int ResolutionY = 0;
  int LargeurPage = 0;       // the printable area (HORZRES, the class library's PageWidth)
  int HauteurPage = 0;
  int LargeurPhysique = 0;   // the whole sheet (PHYSICALWIDTH)
  int HauteurPhysique = 0;
  int DecalageX = 0;         // the printable area's corner on the sheet (PHYSICALOFFSETX)
  int DecalageY = 0;
};

class EImprimante : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The class library's printer messages (Windows-1252).
inline constexpr const char* kImprimanteIncorrecte = "Imprimante s\xE9lectionn\xE9" "e incorrecte";
inline constexpr const char* kImprimantePasEnImpression = "L'imprimante n'imprime pas pour l'instant";
inline constexpr const char* kImpressionEnCours = "Impression en cours";
inline constexpr const char* kIndiceImprimanteHorsLimites = "Indice imprimante hors limites";
inline constexpr const char* kAucuneImprimanteParDefaut = "Aucune imprimante par d\xE9" "faut s\xE9lectionn\xE9" "e";

// One document being printed, as the driver runs it: a painter in device coordinates for the
// current page, the same painter object from the first page to the last.
class TravailImpression {
 public:
  virtual ~TravailImpression() = default;
  virtual QPainter& Peintre() = 0;
  virtual void NouvellePage() = 0;
  virtual void Terminer() = 0;
  // Drops the document: nothing of it is printed or kept.
  virtual void Abandonner() = 0;
};

// What a driver gives: the printers by device name, and for one printer its settings, papers,
// geometry and documents. Every call names the printer; a driver holds no selection.
class PiloteImpression {
 public:
  virtual ~PiloteImpression() = default;
  virtual std::vector<std::string> Noms() = 0;
  // Empty when the system has no default printer.
  virtual std::string NomParDefaut() = 0;
  // The settings the driver gives a printer afresh.
  virtual ReglagesImprimante ReglagesDuPilote(const std::string& nom) = 0;
  virtual std::vector<FormatPapier> Formats(const std::string& nom) = 0;
  virtual GeometrieImpression Geometrie(const std::string& nom, const ReglagesImprimante& reglages) = 0;
  virtual std::unique_ptr<TravailImpression> Commencer(const std::string& nom, const ReglagesImprimante& reglages,
                                                       const std::string& titre) = 0;
};

// The system's printers (QPrinterInfo, QPrinter).
std::unique_ptr<PiloteImpression> PiloteSysteme();
// The driver of this process: the fake printers when VELCOR_IMPRIMANTE_FACTICE is set, else the system's.
std::unique_ptr<PiloteImpression> PiloteDuProcessus();

class Imprimante {
 public:
  explicit Imprimante(std::unique_ptr<PiloteImpression> pilote);
  ~Imprimante();
  Imprimante(const Imprimante&) = delete;
  Imprimante& operator=(const Imprimante&) = delete;

  // Another driver in place of this one (a test's printers for the program's printer): the list is
  // read again and nothing stays selected. Refused while printing.
  void RemplacerPilote(std::unique_ptr<PiloteImpression> pilote);

  // The printers' device names, read once.
  const std::vector<std::string>& Imprimantes();
  // The position of the default printer; raises kAucuneImprimanteParDefaut when there is none or
  // when its name is not in the list.
  int ImprimanteParDefaut();

  // The selected printer's position; the first call chooses the default printer.
  int IndiceImprimante();
  // Selects a printer with the settings it had when last selected in this process (the driver's at
  // first); -1 selects the default printer. Refused while printing and outside the list.
  void DefinirIndiceImprimante(int indice);
  // Selects a printer with the driver's settings read afresh.
  void SelectionnerImprimanteDefaut(int indice);
  std::string NomImprimante();

  ReglagesImprimante Reglages();
  // Refused while printing (a document keeps the settings it began with).
  void DefinirReglages(const ReglagesImprimante& reglages);
  // The settings with the selected printer's name, to put back later with `Restaurer`.
  InstantaneImprimante Sauver();
  // Puts saved settings back when the same printer is still selected; answers whether it did.
  // An empty copy restores nothing.
  bool Restaurer(const InstantaneImprimante& sauvegarde);
  std::vector<FormatPapier> FormatsPapier();

  // The selected printer's geometry, asked of the driver once until the printer or its settings
  // change: a print asks for it for every cell it places, and a system driver makes a printer
  // object to answer.
  GeometrieImpression Geometrie();
  // A device of the selected printer's resolution and page size to measure fonts on outside a
  // document (and to record pages against), valid until the printer or its settings change.
  const ReferenceImpression& Reference();

  // Documents.
  void Commencer(const std::string& titre);
  void NouvellePage();
  void Terminer();
  void Abandonner();
  bool Impression() const { return travail_ != nullptr; }
  // 1 after Commencer, +1 each new page, 0 outside a document.
  int NumeroPage() const { return numeroPage_; }
  // The current page's painter and canvas; refused outside a document.
  QPainter& Peintre();
  Canevas& Canvas();

 private:
  void ExigerHorsImpression() const;
  void ExigerImpression() const;
  void Choisir(int indice, bool reglagesDuPilote);
  void AssurerSelection();

  std::unique_ptr<PiloteImpression> pilote_;
  std::vector<std::string> noms_;
  bool nomsLus_ = false;
  int indice_ = -1;
  ReglagesImprimante reglages_;
  std::map<std::string, ReglagesImprimante> reglagesParImprimante_;
  std::unique_ptr<ReferenceImpression> reference_;
  std::optional<GeometrieImpression> geometrie_;
  std::unique_ptr<TravailImpression> travail_;
  std::unique_ptr<Canevas> canevas_;
  int numeroPage_ = 0;
};

// The process's one printer, on `PiloteDuProcessus`, made at its first use and ended with the
// program.
Imprimante& ImprimanteDuProgramme();

}  // namespace velcor::platform
