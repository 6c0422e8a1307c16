/*
 * Puts a stateful printer on top of stateless drivers. Imprimante holds the selection, the
 * settings remembered for each printer name and two caches, the geometry and the measuring
 * reference, and passes names and settings to the driver with each request. Whatever needs a
 * printer first goes through AssurerSelection, which picks the default one if none is chosen.
 * Commencer obtains a job from the driver and wraps its painter in a canvas; a non-null travail_
 * is what marks a document as open, and selection and settings are frozen until Terminer or
 * Abandonner clears it.
 */
#include "platform/ui/Imprimante.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstdlib>

#include "platform/core/TexteQt.h"
#include "platform/ui/ImprimanteFactice.h"

namespace velcor::platform {

// ---- Paper numbers --------------------------------------------------------------------------------

QPageSize PageDuFormatPapier(int numero) {
  // Qt knows the device-mode numbers; those it maps to no size (the reserved ones, 14 Folio) stay invalid.
  if (numero < 1 || numero > 68) return QPageSize();
  const QPageSize::PageSizeId id = QPageSize::id(numero);
  if (id == QPageSize::Custom) return QPageSize();
  const QPageSize page(id);
  return page.windowsId() == 0 ? QPageSize() : page;
}

int FormatPapierDeLaPage(const QPageSize& page) { return page.isValid() ? page.windowsId() : 0; }

// ---- The system's printers ------------------------------------------------------------------------

namespace {

QPageLayout::Orientation OrientationQt(int orientation) {
  return orientation == kOrientationPaysage ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPrinter::DuplexMode RectoVersoQt(int rectoVerso) {
  switch (rectoVerso) {
    case kRectoVersoLongBord: return QPrinter::DuplexLongSide;
    case kRectoVersoPetitBord: return QPrinter::DuplexShortSide;
    default: return QPrinter::DuplexNone;
  }
}

// A printer of the system set up with the settings.
std::unique_ptr<QPrinter> PrinterRegle(const std::string& nom, const ReglagesImprimante& r) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(VersQString(nom));
  // Qt gives a null info for a name it does not know, for instance a printer removed since the
  // list was read.
  if (info.isNull()) throw EImprimante(kImprimanteIncorrecte);
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  // Only a positive quality is a resolution; 600 sets 600 dpi, while 0 and the negative named
  // levels leave the resolution of HighResolution mode.
  if (r.Qualite > 0) printer->setResolution(r.Qualite);
  const QPageSize page = PageDuFormatPapier(r.FormatPapier);
  // A paper number without a Qt size leaves the page size the printer already has.
  if (page.isValid()) printer->setPageSize(page);
  printer->setPageOrientation(OrientationQt(r.Orientation));
  printer->setCopyCount(std::max(1, r.Copies));
  printer->setCollateCopies(r.CopiesTriees);
  printer->setDuplex(RectoVersoQt(r.RectoVerso));
  // Puts the painter's origin at the corner of the printable area, not of the sheet, which the
  // offsets given by Geometrie rely on.
  printer->setFullPage(false);
  return printer;
}

// A document on a system printer, open from construction until Terminer or Abandonner ends the
// painter. Destroying it while the painter is still active drops the document instead of printing
// a partial one.
class TravailSysteme : public TravailImpression {
 public:
  TravailSysteme(std::unique_ptr<QPrinter> printer, const std::string& titre) : printer_(std::move(printer)) {
    printer_->setDocName(VersQString(titre));
    if (!peintre_.begin(printer_.get())) throw EImprimante(kImprimanteIncorrecte);
  }
  ~TravailSysteme() override {
    if (peintre_.isActive()) Abandonner();
  }
  QPainter& Peintre() override { return peintre_; }
  void NouvellePage() override { printer_->newPage(); }
  void Terminer() override { peintre_.end(); }
  void Abandonner() override {
    // The abort comes before the painter ends, since ending it would close the document normally.
    printer_->abort();
    if (peintre_.isActive()) peintre_.end();
  }

 private:
  // Declared before the painter so that it is destroyed after it; the painter must not outlive its
  // device.
  std::unique_ptr<QPrinter> printer_;
  QPainter peintre_;
};

class PiloteQt : public PiloteImpression {
 public:
  std::vector<std::string> Noms() override {
    std::vector<std::string> noms;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) noms.push_back(DepuisQString(n));
    return noms;
  }
  std::string NomParDefaut() override { return DepuisQString(QPrinterInfo::defaultPrinterName()); }
  ReglagesImprimante ReglagesDuPilote(const std::string& nom) override {
    const QPrinterInfo info = QPrinterInfo::printerInfo(VersQString(nom));
    if (info.isNull()) throw EImprimante(kImprimanteIncorrecte);
    ReglagesImprimante r;
    const int format = FormatPapierDeLaPage(info.defaultPageSize());
    // Without a paper number the default of the settings, 9 for A4, stands.
    if (format != 0) r.FormatPapier = format;
    switch (info.defaultDuplexMode()) {
      case QPrinter::DuplexLongSide: r.RectoVerso = kRectoVersoLongBord; break;
      case QPrinter::DuplexShortSide: r.RectoVerso = kRectoVersoPetitBord; break;
      default: r.RectoVerso = kRectoSeul; break;
    }
    return r;
  }
  std::vector<FormatPapier> Formats(const std::string& nom) override {
    std::vector<FormatPapier> formats;
    const QPrinterInfo info = QPrinterInfo::printerInfo(VersQString(nom));
    for (const QPageSize& page : info.supportedPageSizes()) {
      const int numero = FormatPapierDeLaPage(page);
      // Settings store a paper only by number, so a size without one could not be selected and is
      // left out.
      if (numero != 0) formats.push_back({numero, DepuisQString(page.name())});
    }
    return formats;
  }
  GeometrieImpression Geometrie(const std::string& nom, const ReglagesImprimante& reglages) override {
    const auto printer = PrinterRegle(nom, reglages);
    GeometrieImpression g;
    g.ResolutionX = g.ResolutionY = printer->resolution();
    const QPageLayout page = printer->pageLayout();
    // The full rectangle is the whole sheet and starts at (0, 0), so the printable rectangle's x
    // and y are directly the physical offsets.
    const QRect plein = page.fullRectPixels(g.ResolutionX);
    const QRect imprimable = page.paintRectPixels(g.ResolutionX);
    g.LargeurPhysique = plein.width();
    g.HauteurPhysique = plein.height();
    g.LargeurPage = imprimable.width();
    g.HauteurPage = imprimable.height();
    g.DecalageX = imprimable.x();
    g.DecalageY = imprimable.y();
    return g;
  }
  std::unique_ptr<TravailImpression> Commencer(const std::string& nom, const ReglagesImprimante& reglages,
                                               const std::string& titre) override {
    return std::make_unique<TravailSysteme>(PrinterRegle(nom, reglages), titre);
  }
};

}  // namespace

std::unique_ptr<PiloteImpression> PiloteSysteme() { return std::make_unique<PiloteQt>(); }

std::unique_ptr<PiloteImpression> PiloteDuProcessus() {
  const char* dossier = std::getenv(kVariableImprimanteFactice);
  // A variable that is set but empty counts as not set.
  if (dossier && *dossier) return PiloteFactice(dossier);
  return PiloteSysteme();
}

// ---- The printer ----------------------------------------------------------------------------------

Imprimante::Imprimante(std::unique_ptr<PiloteImpression> pilote) : pilote_(std::move(pilote)) {}

Imprimante::~Imprimante() {
  // A document left open is ended, as the class library's printer does when it is freed.
  if (travail_) {
    // No exception may leave a destructor, so a failure to end the document is swallowed.
    try {
      Terminer();
    } catch (...) {
    }
  }
}

void Imprimante::RemplacerPilote(std::unique_ptr<PiloteImpression> pilote) {
  ExigerHorsImpression();
  pilote_ = std::move(pilote);
  noms_.clear();
  nomsLus_ = false;
  indice_ = -1;
  // Settings are remembered by name, and another driver may use the same names for different
  // printers.
  reglagesParImprimante_.clear();
  reference_.reset();
  geometrie_.reset();
}

const std::vector<std::string>& Imprimante::Imprimantes() {
  if (!nomsLus_) {
    noms_ = pilote_->Noms();
    nomsLus_ = true;
  }
  return noms_;
}

int Imprimante::ImprimanteParDefaut() {
  const std::string nom = pilote_->NomParDefaut();
  const auto& noms = Imprimantes();
  // An empty name means no default printer and is not searched for.
  const auto it = nom.empty() ? noms.end() : std::find(noms.begin(), noms.end(), nom);
  if (it == noms.end()) throw EImprimante(kAucuneImprimanteParDefaut);
  return static_cast<int>(it - noms.begin());
}

void Imprimante::ExigerHorsImpression() const {
  if (travail_) throw EImprimante(kImpressionEnCours);
}

void Imprimante::ExigerImpression() const {
  if (!travail_) throw EImprimante(kImprimantePasEnImpression);
}

void Imprimante::AssurerSelection() {
  if (indice_ < 0) Choisir(ImprimanteParDefaut(), false);
}

// Makes a printer current; callers have already checked the index. The settings are fetched before
// any member changes, so a driver that throws leaves the old selection whole.
void Imprimante::Choisir(int indice, bool reglagesDuPilote) {
  const std::string& nom = Imprimantes()[static_cast<std::size_t>(indice)];
  const auto garde = reglagesParImprimante_.find(nom);
  // If printer 0 is set to landscape, then 1 is selected, then 0 again, the remembered landscape
  // returns; with reglagesDuPilote true the driver's settings replace it, in the map as well.
  const ReglagesImprimante reglages =
      reglagesDuPilote || garde == reglagesParImprimante_.end() ? pilote_->ReglagesDuPilote(nom) : garde->second;
  indice_ = indice;
  reglages_ = reglages;
  reglagesParImprimante_[nom] = reglages;
  reference_.reset();
  geometrie_.reset();
}

int Imprimante::IndiceImprimante() {
  AssurerSelection();
  return indice_;
}

void Imprimante::DefinirIndiceImprimante(int indice) {
  ExigerHorsImpression();
  if (indice == -1) {
    Choisir(ImprimanteParDefaut(), false);
    return;
  }
  // -1 was handled above, so -2 and below are refused here, like an index equal to the list's
  // size.
  if (indice < 0 || indice >= static_cast<int>(Imprimantes().size())) throw EImprimante(kIndiceImprimanteHorsLimites);
  Choisir(indice, false);
}

void Imprimante::SelectionnerImprimanteDefaut(int indice) {
  ExigerHorsImpression();
  if (indice < 0 || indice >= static_cast<int>(Imprimantes().size())) throw EImprimante(kIndiceImprimanteHorsLimites);
  Choisir(indice, true);
}

std::string Imprimante::NomImprimante() {
  AssurerSelection();
  return Imprimantes()[static_cast<std::size_t>(indice_)];
}

ReglagesImprimante Imprimante::Reglages() {
  AssurerSelection();
  return reglages_;
}

void Imprimante::DefinirReglages(const ReglagesImprimante& reglages) {
  ExigerHorsImpression();
  AssurerSelection();
  reglages_ = reglages;
  // Keeps the remembered copy in step, so that selecting another printer and coming back finds
  // these settings.
  reglagesParImprimante_[NomImprimante()] = reglages;
  reference_.reset();
  geometrie_.reset();
}

InstantaneImprimante Imprimante::Sauver() { return InstantaneImprimante{NomImprimante(), Reglages()}; }

bool Imprimante::Restaurer(const InstantaneImprimante& sauvegarde) {
  // The index is tested before NomImprimante is called, because that call would select the default
  // printer as a side effect.
  if (sauvegarde.Vide() || travail_ || indice_ < 0 || NomImprimante() != sauvegarde.Peripherique) return false;
  DefinirReglages(sauvegarde.Reglages);
  return true;
}

std::vector<FormatPapier> Imprimante::FormatsPapier() { return pilote_->Formats(NomImprimante()); }

GeometrieImpression Imprimante::Geometrie() {
  // Choisir and DefinirReglages both clear this cache, so a kept value belongs to the current
  // printer and settings.
  if (!geometrie_) geometrie_ = pilote_->Geometrie(NomImprimante(), Reglages());
  return *geometrie_;
}

const ReferenceImpression& Imprimante::Reference() {
  if (!reference_) {
    const GeometrieImpression g = Geometrie();
    reference_ = std::make_unique<ReferenceImpression>(g.ResolutionX, g.ResolutionY, g.LargeurPage, g.HauteurPage);
  }
  return *reference_;
}

void Imprimante::Commencer(const std::string& titre) {
  ExigerHorsImpression();
  const std::string nom = NomImprimante();
  const ReferenceImpression& reference = Reference();
  // travail_ is assigned only when the driver returns, so a refusal there leaves no document open.
  travail_ = pilote_->Commencer(nom, reglages_, titre);
  canevas_ = std::make_unique<Canevas>(travail_->Peintre());
  // The canvas is given the address of the cached reference, which stays valid because changes
  // that would reset it are refused while travail_ is set.
  canevas_->DefinirReferenceImpression(&reference);
  numeroPage_ = 1;
}

void Imprimante::NouvellePage() {
  ExigerImpression();
  // The canvas keeps its font, pen and brush from page to page, as the class library's does; the
  // driver keeps the same painter object for the whole document.
  travail_->NouvellePage();
  ++numeroPage_;
}

void Imprimante::Terminer() {
  ExigerImpression();
  // The canvas goes first, since it draws on the job's painter. The job then moves to a local, so
  // even if ending it throws, the printer is out of the document and Commencer can be called
  // again.
  canevas_.reset();
  auto travail = std::move(travail_);
  numeroPage_ = 0;
  travail->Terminer();
}

void Imprimante::Abandonner() {
  ExigerImpression();
  canevas_.reset();
  auto travail = std::move(travail_);
  numeroPage_ = 0;
  travail->Abandonner();
}

QPainter& Imprimante::Peintre() {
  ExigerImpression();
  return travail_->Peintre();
}

Canevas& Imprimante::Canvas() {
  ExigerImpression();
  return *canevas_;
}

Imprimante& ImprimanteDuProgramme() {
  // The driver is chosen once, at the first call; changing the environment variable later has no
  // effect, and RemplacerPilote is the way to switch.
  static Imprimante imprimante(PiloteDuProcessus());
  return imprimante;
}

}  // namespace velcor::platform
