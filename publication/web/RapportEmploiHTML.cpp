/*
 * Turns a timetable grid report into a web publication: it gathers the resources, the period and
 * the option objects in `Parametres`, then hands them to `PublierPages` with callbacks that look
 * up what each page holds. The resources or given parameters must be set before `Generer`, which
 * forces the layout options and reads the period back from the grid options just before
 * publishing.
 */
#include "publication/web/RapportEmploiHTML.h"

#include "data/base/ParametresBase.h"
#include "data/tables/RelationsRessources.h"
#include "foundation/Xi.h"
#include "reports/engine/OptionsGrille.h"
#include "reports/engine/OptionsImpression.h"
#include "reports/grid/RenvoisCours.h"

namespace velcor::publication {

using rapports::TOptionsImprimableEmploi;

TRapportEmploiHTML::TRapportEmploiHTML(const TypeDomaineHebdomadaire& semaines,
                                       std::unique_ptr<rapports::TRessourcesGrilles> source)
    : TRapportEmploi(semaines, std::move(source)) {
  PointerOptions();
}

TRapportEmploiHTML::TRapportEmploiHTML(platform::Imprimante& imprimante, const TypeDomaineHebdomadaire& semaines,
                                       std::unique_ptr<rapports::TRessourcesGrilles> source)
    : TRapportEmploi(imprimante, semaines, std::move(source)) {
  PointerOptions();
}

// These are borrowed pointers to objects held elsewhere, so this must run again whenever an option
// object is replaced, or `Parametres` would keep pointing to the old one.
void TRapportEmploiHTML::PointerOptions() {
  Parametres.OptionsRapport = &Options();
  Parametres.OptionsImprimable = &GetImprimableEmploi().Options();
  Parametres.OptionsEmploi = GetImprimableEmploi().OptionsGrille.get();
}

void TRapportEmploiHTML::DefinirRessources(const std::vector<int32_t>& indices) {
  // One slot per index, zeroed first, keeps the positions aligned: if the second of three entries
  // is not found, the result is {r1, 0, r3}. Without the relation table every slot stays 0.
  Parametres.Ressources.assign(indices.size(), 0);
  if (TableRelationsRessources == nullptr) return;
  // The lookups below move the table's current record, which other code may be relying on, hence
  // the save here and the restore after the loop.
  SauverPositionRelationsRessources();
  for (size_t i = 0; i < indices.size(); ++i)
    if (XiPositionner(TableRelationsRessources, kIndexRelationAffichage, indices[i]))
      Parametres.Ressources[i] = TableRelationsRessources->Seconde;
  RestaurerPositionRelationsRessources();
}

void TRapportEmploiHTML::DefinirParametres(const TypeParametresEmploi& p,
                                           std::unique_ptr<rapports::TOptionsRapport> rapport,
                                           std::unique_ptr<rapports::TOptionsImprimable> imprimable,
                                           std::unique_ptr<TOptionsImprimableEmploi> emploi) {
  // The copy also brings the option pointers of `p`; `AppliquerParametres` ends by replacing them.
  Parametres = p;
  optionsRapport_ = std::move(rapport);
  optionsImprimable_ = std::move(imprimable);
  optionsEmploi_ = std::move(emploi);
  ParametresDonnes = true;
  AppliquerParametres();
}

void TRapportEmploiHTML::AppliquerParametres() {
  if (optionsEmploi_) {
    // The period must be written before the `release` below empties this member. A later call
    // finds the three members null and only refreshes the pointers.
    optionsEmploi_->Semaines = Parametres.Semaines;
    optionsEmploi_->MoisAImprimer = Parametres.Mois;
  }
  // The report, its printable and its grid take the given objects in place of theirs.
  if (optionsRapport_) DefinirOptions(optionsRapport_.release());
  if (optionsImprimable_) GetImprimableEmploi().DefinirOptions(optionsImprimable_.release());
  if (optionsEmploi_) GetImprimableEmploi().SetOptionsGrille(optionsEmploi_.release());
  PointerOptions();
}

void TRapportEmploiHTML::MemoriserPeriode(bool parMois) {
  const TOptionsImprimableEmploi& o = *GetImprimableEmploi().OptionsGrille;
  // Just one of the two periods is kept: by month, the week set is emptied; by week, the month
  // mask becomes 0.
  if (parMois) {
    Parametres.Mois = o.MoisAImprimer;
    Parametres.Semaines = {};
  } else {
    Parametres.Semaines = o.Semaines;
    Parametres.Mois = 0;
  }
}

TSourcePagesWeb TRapportEmploiHTML::SourcePages() {
  rapports::TImprimableEmploi& p = GetImprimableEmploi();
  // The callbacks hold this raw pointer and a reference to the printable, so they are valid only
  // while the report lives and keeps this grid source.
  const rapports::TRessourcesGrilles* s = p.SourceGrilles.get();
  TSourcePagesWeb source;
  source.RessourcesDePage = [s](uint32_t page) { return s->RessourcesDeLaPage(page); };
  source.EntreesDePage = [s](uint32_t page) { return s->EntreesDeLaPage(page); };
  source.DomainesDePage = [s](uint32_t page) { return s->PeriodesDeLaPage(page); };
  source.MoisDePage = [s](uint32_t page) { return s->MoisDeLaPage(page); };
  source.PartiesDePage = [s](uint32_t page) { return s->ListesDeLaPage(page); };
  source.EntreesDeRessource = [s](uint32_t ressource) { return s->EntreesDeLaRessource(ressource); };
  // Evaluated once here, unlike the footnotes and font below, which are read at each call.
  source.ParMois = p.OptionsGrille->GrilleAImprimer == rapports::impUneGrilleParMois;
  source.TableRenvoisHTML = [&p](const std::vector<uint32_t>& entrees, bool avecTitres) {
    std::string html;
    rapports::RenvoisEnHtml(p.RenvoisCours, entrees, avecTitres, p.Options().Police, html);
    return html;
  };
  return source;
}

void TRapportEmploiHTML::Generer() {
  rapports::TImprimableEmploi& p = GetImprimableEmploi();
  TOptionsImprimableEmploi& grille = *p.OptionsGrille;
  // Set at each run, so these values override those in options received through
  // `DefinirParametres`.
  grille.NbGrillesMaxParPage = 1;
  grille.AutoriserSautPageAnticipe = true;
  grille.AutoriserRepetitionGrilles = false;
  grille.OptimiserNbGrillesParPage = false;
  p.Options().RenvoisSontDelegues = true;
  p.Options().GestionRenvois = rapports::impRenvoisApresPage;
  MemoriserPeriode(grille.GrilleAImprimer == rapports::impUneGrilleParMois);
  PublierPages(*this, Parametres, SourcePages(), GenreRessources());
}

std::unique_ptr<rapports::TRapport> CreerRapportEmploiHTML(const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                                           const std::vector<int32_t>& entrees) {
  auto rapport = std::make_unique<TRapportEmploiHTML>(semaines, std::make_unique<rapports::TRessourcesGrilles>(genre));
  rapport->GetImprimableEmploi().DefinirIndicesRessources(entrees);
  // The same list goes to the printable and to `Parametres`, so both follow the same order.
  rapport->DefinirRessources(entrees);
  return rapport;
}

}  // namespace velcor::publication
