#pragma once
// What the print benchmarks share: a printer of the print layer that prints straight into a PDF,
// so that a report's print is timed against drawing the same things into the same kind of PDF.

#include <QPainter>
#include <QPdfWriter>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Imprimante.h"

namespace velcor::bench {

// An A4 PDF at 300 dots per inch without margins.
inline std::unique_ptr<QPdfWriter> PdfA4A300(const QString& chemin) {
  auto w = std::make_unique<QPdfWriter>(chemin);
  w->setResolution(300);
  w->setPageSize(QPageSize(QPageSize::A4));
  w->setPageMargins(QMarginsF(0, 0, 0, 0));
  return w;
}

// How many times the print layer asked a PDF printer for its geometry (a system printer makes a
// printer object for each answer).
inline int64_t AppelsGeometriePdf = 0;

// One printer that prints straight into a PDF at 300 dots per inch, A4 with a sixth of an inch
// unprintable all round, as the fake printers' sheets are, without their page images.
class PilotePdf : public platform::PiloteImpression {
 public:
  explicit PilotePdf(QString chemin) : chemin_(std::move(chemin)) {}
  std::vector<std::string> Noms() override { return {"PDF"}; }
  std::string NomParDefaut() override { return "PDF"; }
  platform::ReglagesImprimante ReglagesDuPilote(const std::string&) override { return {}; }
  std::vector<platform::FormatPapier> Formats(const std::string&) override { return {{9, "A4"}}; }
  platform::GeometrieImpression Geometrie(const std::string&, const platform::ReglagesImprimante&) override {
    ++AppelsGeometriePdf;
    platform::GeometrieImpression g;
    g.ResolutionX = g.ResolutionY = 300;
    g.LargeurPhysique = 2480;
    g.HauteurPhysique = 3508;
    g.DecalageX = g.DecalageY = 50;
    g.LargeurPage = 2380;
    g.HauteurPage = 3408;
    return g;
  }
  std::unique_ptr<platform::TravailImpression> Commencer(const std::string&, const platform::ReglagesImprimante&,
                                                                 const std::string&) override {
    return std::make_unique<Travail>(chemin_);
  }

 private:
  class Travail : public platform::TravailImpression {
   public:
    explicit Travail(const QString& chemin) : pdf_(PdfA4A300(chemin)), peintre_(pdf_.get()) { peintre_.translate(50, 50); }
    QPainter& Peintre() override { return peintre_; }
    void NouvellePage() override { pdf_->newPage(); }
    void Terminer() override { peintre_.end(); }
    void Abandonner() override { peintre_.end(); }

   private:
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter peintre_;
  };
  QString chemin_;
};

// The program's printer replaced by one whose pages go nowhere: the pages are measured on it, nothing
// is printed.
inline void ImprimanteSansSortie() {
  platform::ImprimanteDuProgramme().RemplacerPilote(std::make_unique<PilotePdf>(QStringLiteral("/dev/null")));
}

}  // namespace velcor::bench
