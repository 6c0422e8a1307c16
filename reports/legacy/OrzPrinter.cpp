/*
 * Holds the printer list, the selected entry and its settings block, and opens them on the driver
 * only when the page, the fonts or the canvas are asked for. Each selection passes through
 * `Choisir`, which drops what was cached for the former printer; `Handle` then opens the new one
 * on demand, falling back on the default printer when none is selected. The state goes from
 * `Aucun` to `Information`, to `Peripherique` during a document, and back to `Information` after
 * it. Changes of printer or settings are refused while a document is open.
 */
#include "reports/legacy/OrzPrinter.h"

#include <QFontDatabase>
#include <algorithm>

#include "platform/core/TexteQt.h"
#include "reports/legacy/ProprietesPilote.h"

namespace velcor::rapports::ancien {

using platform::EImprimante;
using platform::ReglagesImprimante;

namespace {

// A refusal of the print layer goes on as the printer object's own.
template <class F>
auto Traduire(F&& f) -> decltype(f()) {
  // The return type is exactly that of `f()`, so a lambda declared to return a reference passes it
  // on without a copy. Exceptions other than `EImprimante` go through unchanged.
  try {
    return f();
  } catch (const EImprimante& e) {
    throw EOrzPrinter(e.what());
  }
}

}  // namespace

std::string NomSurPort(const std::string& nom, const std::string& port) { return nom + " sur " + port; }

std::vector<EntreeImprimante> EntreesParPort(const std::string& nom, const std::string& ports) {
  std::vector<EntreeImprimante> entrees;
  std::size_t debut = 0;
  // "LPT1:, COM1:" is cut at position 5, then read from 6, where the blank is skipped, to its end
  // at 12; the next start, 13, ends the loop. Empty pieces give no entry, so an empty text gives
  // an empty list.
  while (debut <= ports.size()) {
    std::size_t fin = ports.find(',', debut);
    if (fin == std::string::npos) fin = ports.size();
    std::size_t d = debut;
    while (d < fin && ports[d] == ' ') ++d;
    const std::string port = ports.substr(d, fin - d);
    if (!port.empty()) entrees.push_back({NomSurPort(nom, port), {"", nom, port, 0}});
    debut = fin + 1;
  }
  return entrees;
}

TOrzPrinter::TOrzPrinter(std::unique_ptr<platform::PiloteImpression> pilote) : imprimante_(std::move(pilote)) {
  // The measuring canvas needs an active painter, which stays open on the one-pixel image until
  // the destructor.
  peintreMesure_.begin(&pixel_);
  canevas_ = std::make_unique<platform::Canevas>(peintreMesure_);
}

TOrzPrinter::~TOrzPrinter() {
  // An open document is ended, as the class library's printer does when it is freed.
  if (Impression()) {
    // An exception leaving a destructor would end the program, so a failure to end the document is
    // dropped.
    try {
      EndDoc();
    } catch (...) {
    }
  }
  // The canvas refers to the painter and therefore goes first.
  canevas_.reset();
  peintreMesure_.end();
}

void TOrzPrinter::RemplacerPilote(std::unique_ptr<platform::PiloteImpression> pilote) {
  ExigerHorsImpression();
  imprimante_.RemplacerPilote(std::move(pilote));
  // The entries, the index and the settings block describe the former driver's printers, so none
  // of them may outlive it.
  entrees_.clear();
  entreesLues_ = false;
  indice_ = -1;
  reglages_.reset();
  RevenirSansHandle();
}

void TOrzPrinter::ExigerHorsImpression() const {
  if (Impression()) throw EOrzPrinter(platform::kImpressionEnCours);
}

const std::vector<EntreeImprimante>& TOrzPrinter::Imprimantes() {
  if (!entreesLues_) {
    // The system lists printers by name only, as the other system's spooler does at the level of
    // names: the device is the name, with neither driver nor port.
    std::vector<EntreeImprimante> entrees;
    for (const std::string& nom : Traduire([&]() -> const std::vector<std::string>& { return imprimante_.Imprimantes(); }))
      entrees.push_back({nom, {"", nom, "", 0}});
    // Stored only once complete: if the driver refuses, the list stays unread and the next call
    // tries again.
    entrees_ = std::move(entrees);
    entreesLues_ = true;
  }
  return entrees_;
}

std::vector<std::string> TOrzPrinter::NomsImprimantes() {
  std::vector<std::string> noms;
  for (const EntreeImprimante& e : Imprimantes()) noms.push_back(e.Nom);
  return noms;
}

const std::vector<std::string>& TOrzPrinter::Polices() {
  if (!policesLues_) {
    // Raises when the printer cannot be opened. It comes before the filling because it may select
    // the default printer, which clears the fonts. The names themselves are those of Qt's font
    // database.
    Handle();
    polices_.clear();
    for (const QString& famille : QFontDatabase::families()) polices_.push_back(platform::DepuisQString(famille));
    policesLues_ = true;
  }
  return polices_;
}

// Forgets what depends on the open device, but keeps the index and the settings block. Every
// change of printer or settings has to pass here, otherwise the page size would stay that of the
// former device.
void TOrzPrinter::RevenirSansHandle() {
  ExigerHorsImpression();
  etat_ = TEtatHandle::Aucun;
  geometrie_.reset();
  referenceAJour_ = false;
  // Tells `TOrzCanvasDestination` that its picture canvas must take the printer's reference again.
  ++generation_;
  polices_.clear();
  policesLues_ = false;
}

// `indice` must already be a valid position in `entrees_`: it is not checked here.
void TOrzPrinter::Choisir(int indice, const std::optional<ReglagesImprimante>& reglages) {
  indice_ = indice;
  reglages_ = reglages;
  RevenirSansHandle();
  // Opening at the spooler: without a block, the driver's current settings fill one; a device the
  // driver does not know goes on without a block.
  if (!reglages_) {
    const std::string& peripherique = entrees_[static_cast<std::size_t>(indice)].Peripherique.Peripherique;
    // Looked up by name, because the driver's positions need not be those of `entrees_`, to which
    // `DefinirImprimante` may have appended.
    const auto& noms = Traduire([&]() -> const std::vector<std::string>& { return imprimante_.Imprimantes(); });
    const auto it = std::find(noms.begin(), noms.end(), peripherique);
    if (it != noms.end()) {
      Traduire([&] { imprimante_.SelectionnerImprimanteDefaut(static_cast<int>(it - noms.begin())); });
      reglages_ = imprimante_.Reglages();
    }
  }
}

void TOrzPrinter::DefinirImprimante(const std::string& peripherique, const std::string& pilote, const std::string& port,
                                    const std::optional<ReglagesImprimante>& reglages) {
  ExigerHorsImpression();
  Imprimantes();
  // The driver name takes no part in the match. Entries read from the driver have no port and so
  // match any: ("Bureau", "LPT1:") finds the listed "Bureau", and an entry is appended only when
  // nothing matches.
  auto it = std::find_if(entrees_.begin(), entrees_.end(),
                         [&](const EntreeImprimante& e) { return e.Peripherique.Egal(peripherique, port); });
  if (it == entrees_.end()) {
    entrees_.push_back({NomSurPort(peripherique, port), {pilote, peripherique, port, 0}});
    // Taken again because `push_back` may have moved the entries.
    it = entrees_.end() - 1;
  }
  Choisir(static_cast<int>(it - entrees_.begin()), reglages);
}

void TOrzPrinter::ImprimanteParDefaut() {
  const std::string nom = Traduire([&] {
    const int position = imprimante_.ImprimanteParDefaut();
    return imprimante_.Imprimantes()[static_cast<std::size_t>(position)];
  });
  const auto& entrees = Imprimantes();
  const auto it = std::find_if(entrees.begin(), entrees.end(),
                               [&](const EntreeImprimante& e) { return e.Peripherique.Peripherique == nom; });
  if (it == entrees.end()) throw EOrzPrinter(platform::kAucuneImprimanteParDefaut);
  // These texts are references into `entrees_`. They stay valid because the entry matches itself,
  // so nothing is appended; the missing block makes `Choisir` read the driver's settings.
  DefinirImprimante(it->Peripherique.Peripherique, it->Peripherique.Pilote, it->Peripherique.Port, std::nullopt);
}

void TOrzPrinter::DefinirIndiceImprimante(int indice) {
  ExigerHorsImpression();
  // With no printer yet, the default one is selected first so that there is a settings block to
  // carry over: a first call with 2 ends on entry 2 with the default printer's block.
  if (indice == -1 || indice_ < 0) {
    ImprimanteParDefaut();
    if (indice == -1) return;
  }
  if (indice < 0 || indice >= static_cast<int>(Imprimantes().size())) throw EOrzPrinter(platform::kIndiceImprimanteHorsLimites);
  // The entry's printer opened again with the block currently held.
  Choisir(indice, reglages_);
}

void TOrzPrinter::SelectionnerImprimanteDefaut(int position) {
  ExigerHorsImpression();
  if (position < 0 || position >= static_cast<int>(Imprimantes().size())) throw EOrzPrinter(platform::kIndiceImprimanteHorsLimites);
  Choisir(position, std::nullopt);
}

void TOrzPrinter::ExigerSelection() {
  if (indice_ < 0) ImprimanteParDefaut();
}

bool TOrzPrinter::ProprietesDocument(QWidget* parent) {
  ExigerHorsImpression();
  if (indice_ < 0 || !reglages_) return false;
  if (!OuvrirSurPilote()) throw EOrzPrinter(platform::kImprimanteIncorrecte);
  // The dialog works on a copy, so a cancelled one leaves the held block as it was. The driver was
  // opened just before so that the paper formats are those of the selected printer.
  ReglagesImprimante reglages = *reglages_;
  if (!ProprietesDuPilote(parent, entrees_[static_cast<std::size_t>(indice_)].Nom, imprimante_.FormatsPapier(), reglages))
    return false;
  reglages_ = reglages;
  RevenirSansHandle();
  return true;
}

std::vector<TCapacite> TOrzPrinter::Capacites() const {
  // Every block of the print layer carries copies, orientation and collation.
  if (!reglages_) return {};
  return {TCapacite::Copies, TCapacite::Orientation, TCapacite::Assemblage};
}

// Needs a selected entry. The settings are compared after the index is set, hence with those in
// force for that printer, and are sent only when they differ.
bool TOrzPrinter::OuvrirSurPilote() {
  const std::string& peripherique = entrees_[static_cast<std::size_t>(indice_)].Peripherique.Peripherique;
  const auto& noms = Traduire([&]() -> const std::vector<std::string>& { return imprimante_.Imprimantes(); });
  const auto it = std::find(noms.begin(), noms.end(), peripherique);
  if (it == noms.end()) return false;
  const int position = static_cast<int>(it - noms.begin());
  Traduire([&] {
    if (imprimante_.IndiceImprimante() != position) imprimante_.DefinirIndiceImprimante(position);
    if (reglages_ && !(imprimante_.Reglages() == *reglages_)) imprimante_.DefinirReglages(*reglages_);
  });
  return true;
}

TEtatHandle TOrzPrinter::Handle() {
  ExigerSelection();
  // During a document the state is `Peripherique`, so nothing is reopened under the running print.
  if (etat_ == TEtatHandle::Aucun) {
    if (!OuvrirSurPilote()) throw EOrzPrinter(platform::kImprimanteIncorrecte);
    etat_ = TEtatHandle::Information;
  }
  return etat_;
}

const platform::GeometrieImpression& TOrzPrinter::Geometrie() {
  // Has to come before the test: selecting the default printer empties `geometrie_`.
  Handle();
  if (!geometrie_) geometrie_ = Traduire([&] { return imprimante_.Geometrie(); });
  return *geometrie_;
}

int TOrzPrinter::PageWidth() { return Geometrie().LargeurPage; }
int TOrzPrinter::PageHeight() { return Geometrie().HauteurPage; }
int TOrzPrinter::ResolutionX() { return Geometrie().ResolutionX; }
int TOrzPrinter::ResolutionY() { return Geometrie().ResolutionY; }

TOrientationImprimante TOrzPrinter::Orientation() {
  ExigerSelection();
  if (!reglages_) throw EOrzPrinter(kOperationNonSupportee);
  // Read from the held block without opening the device; any value other than portrait counts as
  // landscape.
  return reglages_->Orientation == platform::kOrientationPortrait ? TOrientationImprimante::Portrait
                                                                  : TOrientationImprimante::Paysage;
}

void TOrzPrinter::DefinirOrientation(TOrientationImprimante orientation) {
  ExigerHorsImpression();
  ExigerSelection();
  if (!reglages_) throw EOrzPrinter(kOperationNonSupportee);
  // Only the held block changes here. With the state back at `Aucun`, the next `Handle` sends it
  // to the driver, and the page width and height are then read again.
  RevenirSansHandle();
  reglages_->Orientation =
      orientation == TOrientationImprimante::Portrait ? platform::kOrientationPortrait : platform::kOrientationPaysage;
}

platform::Canevas& TOrzPrinter::Canvas() {
  // The canvas object is the same for the printer object's whole life; only its reference is
  // renewed after a change of printer or settings.
  if (!referenceAJour_) {
    Handle();
    canevas_->DefinirReferenceImpression(&Traduire([&]() -> const platform::ReferenceImpression& { return imprimante_.Reference(); }));
    referenceAJour_ = true;
  }
  return *canevas_;
}

platform::Canevas& TOrzPrinter::CanevasDocument() {
  return Traduire([&]() -> platform::Canevas& { return imprimante_.Canvas(); });
}

void TOrzPrinter::BeginDoc() {
  ExigerHorsImpression();
  Handle();
  // `Handle` does nothing when a context is already open, so the printer and its settings are
  // checked against the driver once more before the document starts.
  if (!OuvrirSurPilote()) throw EOrzPrinter(platform::kImprimanteIncorrecte);
  Traduire([&] { imprimante_.Commencer(Titre); });
  etat_ = TEtatHandle::Peripherique;
}

void TOrzPrinter::NewPage() {
  Traduire([&] { imprimante_.NouvellePage(); });
}

void TOrzPrinter::EndDoc() {
  Traduire([&] { imprimante_.Terminer(); });
  // Reached only when the driver ended the document without raising. The selection has not
  // changed, so the geometry and fonts already read remain valid for the next document.
  etat_ = TEtatHandle::Information;
}

void TOrzPrinter::Abort() {
  Traduire([&] { imprimante_.Abandonner(); });
  etat_ = TEtatHandle::Information;
}

TOrzPrinter& OrzPrinter() {
  // Destroyed at program exit, where a document still open is ended by the destructor.
  static TOrzPrinter imprimante(platform::PiloteDuProcessus());
  return imprimante;
}

}  // namespace velcor::rapports::ancien
