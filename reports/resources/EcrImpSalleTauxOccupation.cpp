/*
 * Builds a table of occupancy rates, one row per resource, and repeats the resources on further
 * pages when the weeks are too many for one page width. AvantCalcul names the text to measure,
 * AccepterMesure turns its width into weeks per page, and RemplirLignesImpression and
 * DefinirColonnes both depend on that number. The rates come from the occupancy screen when it
 * shows the same kind, or from a calculation of the print's own. The cell drawing functions reach
 * the rows through the shared pointer listes::LignesTauxOccupation, which the fill sets and the
 * destructor clears.
 */
#include "reports/resources/EcrImpSalleTauxOccupation.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "accounting/OccupationPlaces.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "screens/resources/EcrSalleTauxOccupation.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

namespace {

// Components exist for the classes kind alone; for teachers and rooms the list flag is not even
// read.
bool AvecComposantes(ecrans::GenreOccupation g) {
  return g == ecrans::GenreOccupation::Classes && shell::ZoneDonnees.DrapeauxListes[static_cast<std::size_t>(kGenreClasse)];
}

// The occupancy screen of that kind, while it is shown.
ecrans::TFicheListeSallesTauxOccupation* EcranOccupation(ecrans::GenreOccupation g) {
  // The kind is compared because the screen found may be showing another one: a room print must
  // not take the teachers' rates or selection from it.
  ecrans::TFicheListeSallesTauxOccupation* f = ecrans::FicheTauxOccupation();
  return f != nullptr && f->Genre == g ? f : nullptr;
}

// The title of the slots the rates consider, as the screen writes it after its own title.
std::string TitreGrille() {
  bool exclue = false;
  // One excluded place is enough to change the title. The scan stops at the smaller of the grid's
  // own size and the maximum, so marks beyond the current grid do not count.
  for (int32_t p = 0; p < Geometrie.PlacesParSemaine && p < kNombrePlacesMaximum; ++p)
    exclue = exclue || ::PlacesExcluesOccupation.test(static_cast<size_t>(p));
  return Traduire(exclue ? "EcrSalleTauxOccupationPersonalise" : "EcrSalleTauxOccupationTouteLaGrille");
}

}  // namespace

TFicheImpSalleTauxOccupation::TFicheImpSalleTauxOccupation() : TFicheImpSalleTauxOccupation(kNumeroImpressionTauxSalles) {}

TFicheImpSalleTauxOccupation::TFicheImpSalleTauxOccupation(uint32_t numero) : TFicheImpression(numero, 4) {
  // Genre() is virtual and runs when Selection is called, not during construction, so a derived
  // print gets its own kind here. Without a matching screen or a selection model the result is
  // empty.
  Selection = [this] {
    std::vector<uint32_t> ressources;
    ecrans::TFicheListeSallesTauxOccupation* f = EcranOccupation(Genre());
    if (f == nullptr || f->ListeSallesTauxOccupation->selectionModel() == nullptr) return ressources;
    QModelIndexList lignes = f->ListeSallesTauxOccupation->selectionModel()->selectedRows();
    // Qt does not promise selectedRows() in screen order, so the rows are sorted to print as they
    // are seen.
    std::sort(lignes.begin(), lignes.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    // Model rows count from 0 and RessourceDeLigne from 1; a row that gives resource 0 is left
    // out.
    for (const QModelIndex& i : lignes)
      if (const uint32_t r = f->RessourceDeLigne(i.row() + 1)) ressources.push_back(r);
    return ressources;
  };
}

TFicheImpSalleTauxOccupation::~TFicheImpSalleTauxOccupation() {
  // Cleared only while it still points to these rows: another print may have put its own there
  // since.
  if (listes::LignesTauxOccupation == &Lignes) listes::LignesTauxOccupation = nullptr;
}

// The first kind returned has a special part: FormCreate tests it for data and the fill passes it
// to the header rows. An override must therefore return at least one kind, the main one first.
std::vector<uint8_t> TFicheImpSalleTauxOccupation::GenresRessources() const {
  switch (Genre()) {
    case ecrans::GenreOccupation::Enseignants: return {kGenreEnseignant};
    case ecrans::GenreOccupation::Classes:
      if (AvecComposantes(Genre())) return {kGenreClasse, kGenreTD, kGenreOption};
      return {kGenreClasse};
    default: return {kGenreSalle};
  }
}

void TFicheImpSalleTauxOccupation::FormCreate() {
  if (NombreRessourcesDuGenre(GenresRessources().front(), 1) == 0)
    listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpSalleTauxOccupation::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  const std::vector<uint8_t> genres = GenresRessources();
  const auto compte = [&genres, this](int32_t mode) {
    int32_t n = 0;
    // The extraction counts the parts of the diplomas whether the list shows them or not.
    if (mode == 2 && Genre() == ecrans::GenreOccupation::Classes)
      return NombreRessourcesDuGenre(kGenreClasse, 2) + NombreRessourcesDuGenre(kGenreTD, 2) + NombreRessourcesDuGenre(kGenreOption, 2);
    for (uint8_t g : genres) n += NombreRessourcesDuGenre(g, mode);
    return n;
  };
  // An empty Selection function counts as no selected row, since calling an empty std::function
  // would throw.
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  p.DefinirNombreExtraction(compte(2), true);
  p.DefinirNombreTout(compte(1), true);
}

void TFicheImpSalleTauxOccupation::AvantCalcul() {
  Rapport.LignesFixes = 2;
  Rapport.TexteMesure = " 999 % ";
}

bool TFicheImpSalleTauxOccupation::AccepterMesure() {
  LargeurCelluleSemaine = static_cast<int32_t>(std::trunc(Rapport.LargeurTexteMesure)) + 1;
  const double zone = (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite) * 10;
  const double w = LargeurCelluleSemaine;
  NombreSemainesParPage = static_cast<int32_t>(std::lround(zone - 1.5 * w - 2.5 * w)) / LargeurCelluleSemaine;
  if (NombreSemainesParPage < 0) NombreSemainesParPage = 0;
  return NombreSemainesParPage > 0;
}

void TFicheImpSalleTauxOccupation::LireLigne(uint32_t ligne) {
  Lignes.Courante = ligne >= 1 && ligne <= Lignes.Lignes.size() ? &Lignes.Lignes[ligne - 1] : nullptr;
}

// Describes the record TableRessources stands on, so the caller must have moved to the resource
// first. For kinds other than teachers and rooms, NombreSalles carries the partition number.
listes::TRessourceTaux TFicheImpSalleTauxOccupation::RessourceCourante() const {
  listes::TRessourceTaux r;
  const TypeRessource& t = *TableRessources;
  r.Genre = t.Genre;
  r.Code = CodeRessourceCourante();
  if (t.Genre == kGenreEnseignant) {
    r.Nom = NomCompletEnseignant(false, true);
  } else if (t.Genre == kGenreSalle) {
    r.Nom = NomRessourceCourante();
    r.NombreSalles = t.Salle.NombreSalles;
    r.DansGroupeDeSalles = GroupeDeSallesCourant() != 0;
  } else {
    r.Nom = NomRessourceCourante();
    r.NombreSalles = static_cast<int32_t>(t.NumeroPartition);
  }
  return r;
}

void TFicheImpSalleTauxOccupation::RemplirLignesImpression() {
  Lignes = listes::TLignesTauxOccupation{};
  listes::LignesTauxOccupation = &Lignes;
  if (TableRessources == nullptr || TableRelationsRessources == nullptr) return;
  const ecrans::GenreOccupation genre = Genre();
  ecrans::TFicheListeSallesTauxOccupation* ecran = EcranOccupation(genre);
  Lignes.LignesParPage = static_cast<int32_t>(NombreLignesParPage);
  Lignes.ColonnesBande = NombreSemainesParPage + 2;
  Lignes.MarqueGrise = ImpressionNoirEtBlanc;
  Lignes.Titre = ecran != nullptr ? ecran->TitreTauxOccupation() : TitreGrille();
  Lignes.Periode = ecran != nullptr ? ecran->Periode : SemainesPeriode;
  Lignes.PremierJour = ParametresDeLaBase().PremiereDate();
  Lignes.SemainesCalendaires = SemainesCalendairesUtilisateur ? SemainesCalendairesUtilisateur() : false;
  SauverPositionRessources();
  // A local object restores the table's position on whichever way the fill ends, after the many
  // moves made below.
  struct Fin {
    ~Fin() { RestaurerPositionRessources(); }
  } fin;
  const int choix = ChoixCourant();
  std::vector<uint32_t> ressources;
  ecrans::TTableAffichageOccupation propre;
  const ecrans::TTableAffichageOccupation* taux = ecran != nullptr && choix != listes::kChoixTout ? &ecran->Table : &propre;
  if (taux == &propre) {
    ecrans::ParametresOccupation p;
    p.Genre = genre;
    p.Periode = Lignes.Periode;
    p.Composantes = AvecComposantes(genre);
    // "All": every resource of the kind, its relation's marks left as they are.
    if (choix == listes::kChoixTout) p.Mode = 0;
    ecrans::CalculerOccupation(propre, p);
    // The rows keep the rates they show: handed over rather than copied row by row.
    Lignes.Taux = std::move(propre);
    // The move has emptied propre, so taux must follow the table to its new place before any row
    // reads it.
    taux = &Lignes.Taux;
  }
  if (choix == listes::kChoixSelection) {
    ressources = Selection ? Selection() : std::vector<uint32_t>{};
  } else {
    for (int32_t i = 1; i <= taux->Nombre(); ++i) ressources.push_back(taux->DeRang(i)->Ressource);
    // With no rate at all the resources are still listed, from the kind itself.
    if (taux->Nombre() == 0) ressources = ecrans::RessourcesListees(genre, AvecComposantes(genre), choix == listes::kChoixTout ? 0 : 2);
  }
  const auto genreOccupation = static_cast<uint8_t>(genre);
  const auto genreEntetes = static_cast<uint8_t>(GenresRessources().front());
  // A resource's row holds every week of the period: made for the first block; the rows of the
  // others show further weeks of it.
  std::vector<uint32_t> modeles;
  modeles.reserve(ressources.size());
  // One cell more than the weeks, for the total. With 36 weeks and 11 per page, 37 cells make four
  // blocks: 11, 11, 11 and 4.
  int32_t reste = Lignes.NombreSemaines() + 1;
  {
    // Every block's pages: the resources with their two header rows on each page.
    const std::size_t R = NombreLignesParPage, blocs = static_cast<std::size_t>(reste + NombreSemainesParPage - 1) /
                                                      static_cast<std::size_t>(NombreSemainesParPage);
    // Two rows of each page go to the headers: 60 resources on pages of 40 rows need (60 + 37) /
    // 38 = 2 pages.
    const std::size_t pages = R > 2 ? (ressources.size() + R - 3) / (R - 2) : 1;
    Lignes.Lignes.reserve(blocs * pages * R);
  }
  for (int32_t bloc = 1; reste > 0; ++bloc) {
    std::size_t k = 0;
    for (uint32_t r : ressources) {
      // Later blocks walk modeles, not the resource numbers: a resource not found in the first
      // block has no model, so modeles can be the shorter list.
      if (bloc > 1 && k >= modeles.size()) break;
      // This move also places the table for RessourceCourante below.
      if (bloc == 1 && !XiAllerA(TableRessources, r)) continue;
      if (Lignes.SautPageSiNecessaire(1)) Lignes.AjouterEnTetes(bloc, genreEntetes);
      if (bloc == 1) {
        Lignes.AjouterLigneRessource(RessourceCourante(), taux->DeRessource(r), genreOccupation);
        // Recorded after any header rows were added, so the number is the row's real one. It
        // counts from 1, hence the - 1 when a later block looks the model up.
        modeles.push_back(Lignes.Lignes.back().NumeroLigne);
      } else {
        const listes::TLigneTauxOccupation& m = Lignes.Lignes[modeles[k++] - 1];
        listes::TLigneTauxOccupation l;
        l.TypeLigne = m.TypeLigne;
        l.GenreRessource = m.GenreRessource;
        l.Code = m.Code;
        l.Nom = m.Nom;
        l.Total = m.Total;
        l.NombreSalles = m.NombreSalles;
        l.DansGroupe = m.DansGroupe;
        // The weeks are not copied: the row refers to its first-block row by number, and Bloc
        // tells which part of the period it shows.
        l.Modele = m.NumeroLigne;
        l.Bloc = bloc;
        l.NumeroLigne = static_cast<uint32_t>(Lignes.Lignes.size()) + 1;
        Lignes.Lignes.push_back(std::move(l));
      }
      if (ApresLigne) ApresLigne();
    }
    reste -= NombreSemainesParPage;
    // Fills the page so that the next block starts on a new one; the last block is left as it
    // ends.
    if (reste > 0) Lignes.CompleterPage();
  }
}

// The 1.5 and 2.5 cell widths are those AccepterMesure subtracted; changing them here alone would
// make the weeks overflow the page or leave a gap. Each week column carries its place on the page,
// from 1.
void TFicheImpSalleTauxOccupation::DefinirColonnes(listes::TQRVCLBande& bande) {
  const double w = LargeurCelluleSemaine;
  bande.AjouterColonne(0, 255, 1.5 * w, &listes::DessinerCelluleCode);
  bande.AjouterColonne(0, 255, 2.5 * w, &listes::DessinerCelluleNom);
  for (int32_t a = 1; a <= NombreSemainesParPage; ++a) bande.AjouterColonneAvecDonnee(0, 255, w, &listes::DessinerCelluleSemaine, a);
}

// creer is held by reference inside the wrapper, which turns its result into the base type the
// launcher expects. The return value is true whatever becomes of the print.
bool LancerFicheTauxOccupation(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpSalleTauxOccupation>()>& creer) {
  listes::LancerFicheImpression(
      requeteSeule, [&creer]() -> std::unique_ptr<listes::TFicheImpression> { return creer(); },
      [](listes::TFicheImpression& fiche) { listes::MontrerFicheImpression(fiche, nullptr); });
  return true;
}

bool ImprimerSalleTauxOccupation(bool requeteSeule) {
  return LancerFicheTauxOccupation(requeteSeule, [] { return std::make_unique<TFicheImpSalleTauxOccupation>(); });
}

}  // namespace velcor::ressources
