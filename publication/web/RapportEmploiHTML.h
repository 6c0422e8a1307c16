#pragma once
// The timetable report that publishes: each page a GIF in the publication folder with its image
// page, the parameter file of each published timetable, then the navigation pages of the kind.
// The print screen makes it for the web (through the hook `ImpressionWeb.CreerRapport`), gives it
// the chosen resources and runs `Generer`; the supervision screen regenerates a published
// timetable from its parameter file (`TGestionnaireHTML::Regenerer`).
//
// `Parametres` references the three option objects in force: at creation the report's own, its
// printable's and its grid's; after `DefinirParametres` the given ones, which the report then owns.

#include <cstdint>
#include <memory>
#include <vector>

#include "reports/grid/ImprimableEmploi.h"
#include "publication/web/GestionnaireHTML.h"

namespace velcor::publication {

class TRapportEmploiHTML : public rapports::TRapportEmploi {
  VELCOR_CLASSE(TRapportEmploiHTML, TRapportEmploi)
 public:
  TRapportEmploiHTML(const TypeDomaineHebdomadaire& semaines, std::unique_ptr<rapports::TRessourcesGrilles> source);
  TRapportEmploiHTML(platform::Imprimante& imprimante, const TypeDomaineHebdomadaire& semaines,
                     std::unique_ptr<rapports::TRessourcesGrilles> source);

  // The resource each relation entry designates (0 for an entry that designates nothing).
  void DefinirRessources(const std::vector<int32_t>& indices);
  // Takes the three objects (the report owns them from then on) and the period of `p`.
  void DefinirParametres(const TypeParametresEmploi& p, std::unique_ptr<rapports::TOptionsRapport> rapport,
                         std::unique_ptr<rapports::TOptionsImprimable> imprimable,
                         std::unique_ptr<rapports::TOptionsImprimableEmploi> emploi);
  void AppliquerParametres();
  // The published period: the printed months, or the printed weeks.
  void MemoriserPeriode(bool parMois);
  // The publication run: one grid a page (early page break allowed, no repeated grids nor
  // optimised grid count), the footnotes delegated to each image page; an interruption or a
  // failure goes on to the caller once the kind's navigation pages are produced.
  void Generer() override;
  // The page lookups of the manager, from the printable's grid source.
  TSourcePagesWeb SourcePages();

  bool ParametresDonnes = false;
  TypeParametresEmploi Parametres;

 private:
  void PointerOptions();
  std::unique_ptr<rapports::TOptionsRapport> optionsRapport_;
  std::unique_ptr<rapports::TOptionsImprimable> optionsImprimable_;
  std::unique_ptr<rapports::TOptionsImprimableEmploi> optionsEmploi_;
};

// The report of the print screen in web mode: the timetables of those relation entries over a grid
// source of the resource kind, printed over the weeks, its resources defined.
std::unique_ptr<rapports::TRapport> CreerRapportEmploiHTML(const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                                           const std::vector<int32_t>& entrees);

}  // namespace velcor::publication
