/*
 * Chooses the rows of the groups' student lists and counts them for the print panel. LignesGroupes
 * collects relation numbers by walking the list, Compte splits such a set by resource kind, and
 * both the panel's detail texts and the run's elements draw on them. AvecComposantes, read from a
 * display flag of the shell, decides throughout whether the components count beside the groups.
 * These functions work through the current record of shared tables, so the loops that move it save
 * and restore it.
 */
#include "reports/resources/EcrImpGroupeEleve.h"

#include <memory>

#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "reports/resources/EcrImpEquipePedagogique.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

namespace {

// The group rows of the list (mode 1 every one, 2 the extracted), in the list's order.
std::vector<uint32_t> LignesGroupes(int32_t mode) {
  std::vector<uint32_t> lignes;
  // The callback receives the vector as an untyped pointer and reads the current record of the
  // relations table, so it counts on the walk having placed that table on the row.
  ParcourirLignesDeGroupes(
      mode,
      [](void* donnees) {
        static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableRelationsRessources));
        return false;
      },
      &lignes);
  return lignes;
}

// Counts the relations whose second resource is of the given kind. A number that cannot be reached
// is skipped, and one present twice counts twice.
int32_t Compte(const std::vector<uint32_t>& relations, uint8_t genre) {
  int32_t n = 0;
  SauverPositionRelationsRessources();
  for (uint32_t r : relations)
    if (XiAllerA(TableRelationsRessources, r) && TableRelationsRessources->GenreSeconde == genre) ++n;
  RestaurerPositionRelationsRessources();
  return n;
}

}  // namespace

bool TFicheImpGroupeEleve::AvecComposantes() const {
  return shell::ZoneDonnees.DrapeauxListes[static_cast<std::size_t>(kGenreGroupe)];
}

void TFicheImpGroupeEleve::FormCreate() {
  if (NombreComposantesDuGenre(kGenreGroupe, 1) == 0)
    listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

std::string TFicheImpGroupeEleve::LegendeUneListe() const {
  return Traduire(AvecComposantes() ? "EcrImpGroupeEleveUneListeParGroupeDIplomeTDOption" : "EcrImpGroupeEleveUneListeParGroupe");
}

void TFicheImpGroupeEleve::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.B_DetailRessources = AvecComposantes();
  p.TextesDetail = TextesDetail();
  int32_t extraction = 0, tout = NombreComposantesDuGenre(kGenreGroupe, 1);
  for (int32_t g = kGenreGroupe; g <= kGenreOption; ++g) extraction += NombreComposantesDuGenre(g, 2);
  // The total starts from the groups and takes in the components only while they are rows: 4
  // groups with 6 components give 10, or 4 when hidden.
  if (AvecComposantes())
    for (int32_t g = kGenreClasse; g <= kGenreOption; ++g) tout += NombreComposantesDuGenre(g, 1);
  // Selection is tested first because calling an empty std::function throws; without one the count
  // is 0.
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  p.DefinirNombreExtraction(extraction, true);
  p.DefinirNombreTout(tout, true);
}

std::array<std::string, 3> TFicheImpGroupeEleve::TextesDetail() const {
  std::array<std::string, 3> t;
  if (!AvecComposantes()) return t;
  // The order matters: selection, extraction, all, matching the indices of the returned texts.
  const std::vector<uint32_t> ensembles[3] = {Selection ? Selection() : std::vector<uint32_t>{}, LignesGroupes(2), LignesGroupes(1)};
  for (std::size_t i = 0; i < 3; ++i)
    t[i] = TexteDetailRessources(Compte(ensembles[i], kGenreGroupe), Compte(ensembles[i], kGenreClasse),
                                 Compte(ensembles[i], kGenreTD), Compte(ensembles[i], kGenreOption));
  // Nothing extracted: the selection's line says so.
  if (t[1].empty()) t[0] = Traduire("SupImpressionAucuneDonnee");
  return t;
}

std::vector<uint32_t> TFicheImpGroupeEleve::ElementsAImprimer() {
  if (TableRelationsRessources == nullptr) return {};
  const int choix = ChoixCourant();
  // A selection is returned here, sorted but unfiltered, so selected components stay elements even
  // when the list hides them.
  if (choix == listes::kChoixSelection) return TrierRelationsListe(Selection ? Selection() : std::vector<uint32_t>{});
  std::vector<uint32_t> lignes = LignesGroupes(choix == listes::kChoixTout ? 1 : 2);
  if (!AvecComposantes()) {
    // The components are elements only while the list shows them.
    std::vector<uint32_t> groupes;
    SauverPositionRelationsRessources();
    for (uint32_t r : lignes)
      if (XiAllerA(TableRelationsRessources, r) && TableRelationsRessources->GenreSeconde == kGenreGroupe) groupes.push_back(r);
    RestaurerPositionRelationsRessources();
    lignes = std::move(groupes);
  }
  return lignes;
}

bool ImprimerGroupeEleve(bool requeteSeule) {
  return LancerFicheEleves(requeteSeule, [] { return std::make_unique<TFicheImpGroupeEleve>(); });
}

}  // namespace velcor::ressources
