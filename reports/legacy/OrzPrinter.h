#pragma once
// The program's own printer object of the older print path, one for the program's life: the list of
// printers (each entry a device with its driver and port), the selected printer and its settings
// block, its page in dots, its fonts and the document calls. Its canvas keeps fonts at the height
// they are given in printer dots (the print rule of platform/ui/Canevas.h); outside a document it
// only measures, on a device of the printer's resolution. It runs over the print layer of
// platform/ui (a `platform::Imprimante` of its own, so that its selection is not the reports'), and
// every refusal raises `EOrzPrinter` with the class library's French message, the state unchanged.

#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Canevas.h"
#include "platform/ui/Imprimante.h"

namespace velcor::rapports::ancien {

class EOrzPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The messages beside those of platform/ui/Imprimante.h (Windows-1252).
inline constexpr const char* kOperationNonSupportee = "Op\xE9ration non support\xE9" "e par l'imprimante s\xE9lectionn\xE9" "e";
// The name of an entry made of a device and a port.
inline constexpr const char* kFormatNomSurPort = "%s sur %s";

// One printer of the list.
struct TOrzPrinterDevice {
  std::string Pilote;
  std::string Peripherique;
  std::string Port;
  int Reserve = 0;
  // Equal device names and, when this entry has a port, equal ports.
  bool Egal(const std::string& peripherique, const std::string& port) const {
    return Peripherique == peripherique && (Port.empty() || Port == port);
  }
};

// A printer's list entry: its name as the list shows it and its device.
struct EntreeImprimante {
  std::string Nom;
  TOrzPrinterDevice Peripherique;
};

// "name sur port" with the two texts.
std::string NomSurPort(const std::string& nom, const std::string& port);
// The entries of a printer listed with its ports (a text of ports separated by commas, blanks
// before each skipped): one per port, in the order of the text.
std::vector<EntreeImprimante> EntreesParPort(const std::string& nom, const std::string& ports);

enum class TCapacite { Copies, Orientation, Assemblage };
enum class TOrientationImprimante { Portrait, Paysage };
enum class TEtatHandle { Aucun, Information, Peripherique };

class TOrzPrinter {
 public:
  explicit TOrzPrinter(std::unique_ptr<platform::PiloteImpression> pilote);
  ~TOrzPrinter();
  TOrzPrinter(const TOrzPrinter&) = delete;
  TOrzPrinter& operator=(const TOrzPrinter&) = delete;

  // Another driver (a test's printers): the list is read again, nothing stays selected. Refused
  // while printing.
  void RemplacerPilote(std::unique_ptr<platform::PiloteImpression> pilote);

  // The list, built on first use: one entry per printer of the driver (it lists names only).
  const std::vector<EntreeImprimante>& Imprimantes();
  std::vector<std::string> NomsImprimantes();
  // The face names of the printer's fonts, built on first use, dropped when the printer changes.
  const std::vector<std::string>& Polices();

  // -1 until a printer is chosen.
  int IndiceImprimante() const { return indice_; }
  // -1 or no printer yet: the default printer. Refused while printing and outside the list.
  void DefinirIndiceImprimante(int indice);
  // Selects the entry equal to (device, port), appended as "device sur port" when there is none, with
  // the given settings block, or the driver's current settings without one.
  void DefinirImprimante(const std::string& peripherique, const std::string& pilote, const std::string& port,
                         const std::optional<platform::ReglagesImprimante>& reglages);
  // Selects the system's default printer; "Aucune imprimante par défaut sélectionnée" when there
  // is none or it is not in the list.
  void ImprimanteParDefaut();
  // Selects the entry with the driver's settings read afresh.
  void SelectionnerImprimanteDefaut(int position);
  // The driver's document-properties dialog on the settings block; true when it was accepted
  // (the block then changed in place). Nothing without a selected printer.
  bool ProprietesDocument(QWidget* parent = nullptr);

  // The settings block held, none before a printer is chosen.
  const std::optional<platform::ReglagesImprimante>& Reglages() const { return reglages_; }
  std::vector<TCapacite> Capacites() const;

  // At least an information context; raises "Imprimante sélectionnée incorrecte" when the selected
  // device cannot be opened.
  TEtatHandle Handle();
  TEtatHandle EtatHandle() const { return etat_; }
  int PageWidth();
  int PageHeight();
  // Dots per inch across and down the page.
  int ResolutionX();
  int ResolutionY();
  TOrientationImprimante Orientation();
  void DefinirOrientation(TOrientationImprimante orientation);

  // The canvas: its font, pen and brush are the drawing state of the older print path; it measures
  // texts on the printer, and draws only inside a document (`CanevasDocument`).
  platform::Canevas& Canvas();
  // The canvas of the page being printed; "L'imprimante n'imprime pas pour l'instant" outside a
  // document.
  platform::Canevas& CanevasDocument();

  std::string Titre;
  void BeginDoc();
  void NewPage();
  void EndDoc();
  // Drops the document: nothing of it is printed.
  void Abort();
  bool Impression() const { return imprimante_.Impression(); }
  int NumeroPage() const { return imprimante_.NumeroPage(); }
  // Changes each time the printer's device may have changed (printer, settings, orientation): a
  // canvas measuring on the printer takes the device again when it differs.
  int Generation() const { return generation_; }

 private:
  void ExigerHorsImpression() const;
  void ExigerSelection();
  // The selected entry opened on the driver with the block held; false when the device is not one
  // of the driver's.
  bool OuvrirSurPilote();
  void Choisir(int indice, const std::optional<platform::ReglagesImprimante>& reglages);
  void RevenirSansHandle();
  const platform::GeometrieImpression& Geometrie();

  platform::Imprimante imprimante_;
  std::vector<EntreeImprimante> entrees_;
  bool entreesLues_ = false;
  std::vector<std::string> polices_;
  bool policesLues_ = false;
  int indice_ = -1;
  std::optional<platform::ReglagesImprimante> reglages_;
  TEtatHandle etat_ = TEtatHandle::Aucun;
  std::optional<platform::GeometrieImpression> geometrie_;
  // The measuring canvas paints nowhere: a pixel of its own under a painter that never draws on it.
  QImage pixel_{1, 1, QImage::Format_RGB32};
  QPainter peintreMesure_;
  std::unique_ptr<platform::Canevas> canevas_;
  bool referenceAJour_ = false;
  int generation_ = 0;
};

// The program's printer object, made at its first use on the process's driver.
TOrzPrinter& OrzPrinter();

}  // namespace velcor::rapports::ancien
