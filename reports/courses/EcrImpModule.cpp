/*
 * Fills and paints the rows of the module print. The launcher builds the form, whose fill saves
 * the cursors, works out the modules to print and writes the rows of one module after another into
 * the in-memory print table. The band later hands those rows back cell by cell to
 * `DessinerCelluleModule`, so the kinds written by the fill and the kinds drawn by the painter
 * have to agree. The fill moves the shared module list and curricula tables, which is why
 * restoring them is tied to leaving the function's scope.
 */
#include "reports/courses/EcrImpModule.h"

#include <algorithm>
#include <memory>

#include "courses/Matieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/curricula/EcrAffModule.h"
#include "screens/curricula/EcrListeModules.h"
#include "screens/curricula/EcrModuleLstCursus.h"
#include "screens/curricula/FicheModule.h"
#include "screens/curricula/TableListeCursus.h"
#include "screens/resources/AffichageMatieres.h"

namespace velcor::impcours {

using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

using listes::EcrireChamp;
using listes::LireChamp;
constexpr platform::TColor kArgent = 12632256, kGris = 8421504, kFondGroupe = 16777153;
constexpr rapports::TFontStyles kGras = listes::kStyleGras;
constexpr uint8_t kCadre = listes::kBordsTous;
constexpr unsigned kGauche = listes::kTexteGauche, kDroite = listes::kTexteDroite, kCentre = listes::kTexteCentre;

// Paints one cell of the current row according to its kind; the row comes from the form being
// printed, not from the arguments. Heading lines and rows not read draw nothing. The fourth column
// has no branch for any kind, so it stays empty.
void DessinerCelluleModule(TQRVCLBande* bande, uint32_t, listes::TEtatLigne& etat, Canevas& c, TRect& r, int32_t colonne) {
  if (etat.LigneFixe || !etat.LigneLue) return;
  const listes::TFicheImpression* f = listes::TFicheImpression::EnImpression;
  // The table hands out untyped rows. The cast holds because the constructor gives the base the
  // size of this same row type.
  const auto* l = f != nullptr ? static_cast<const TypeLigneImpModule*>(f->TableLignes()) : nullptr;
  if (l == nullptr) return;
  TQRVCLBande& b = *bande;
  const auto cellule = [&](uint32_t premiere, uint32_t derniere, const std::string& t, unsigned format, uint8_t cotes,
                           platform::TColor fond, rapports::TFontStyles style, platform::TColor texte) {
    b.DessinerCelluleColonnes(c, r, premiere, derniere, t, format, cotes, fond, style, texte);
  };
  const std::string duree = LireChamp(l->Duree);
  switch (l->Genre) {
    case 0:
      // The title is drawn once, from column 1, over columns 1 and 2. Column 2 therefore has no
      // branch here; drawing it too would paint over the right part of the title.
      if (colonne == 1) cellule(1, 2, LireChamp(l->Titre), kGauche, 0, platform::clWhite, kGras, platform::clBlack);
      if (colonne == 3) cellule(3, 3, duree, kDroite, 0, platform::clWhite, kGras, platform::clBlack);
      return;
    case 1: {
      // The literal is split after the accent because "e" is a hexadecimal digit and would be read
      // as part of the escape.
      static const char* const cles[] = {"SupConstLibelle", "SupConstType1", "SupConstDur\xE9" "e"};
      if (colonne >= 1 && colonne <= 3)
        cellule(colonne, colonne, Traduire(cles[colonne - 1]), kCentre, kCadre, kArgent, kGras, platform::clBlack);
      return;
    }
    case 2:
      if (colonne == 1) cellule(1, 2, LireChamp(l->Libelle), kGauche, kCadre, kFondGroupe, kGras, platform::clBlack);
      if (colonne == 3) cellule(3, 3, duree, kDroite, kCadre, kFondGroupe, kGras, platform::clBlack);
      return;
    case 3:
      if (colonne == 1) cellule(1, 1, LireChamp(l->Libelle), kGauche, kCadre, platform::clWhite, 0, kGris);
      if (colonne == 2) cellule(2, 2, LireChamp(l->Type), kGauche, kCadre, platform::clWhite, 0, platform::clBlack);
      if (colonne == 3) cellule(3, 3, duree, kDroite, kCadre, platform::clWhite, 0, platform::clBlack);
      return;
    case 4:
      if (colonne == 1) {
        // The limits are widened on a copy, so the caller's cell rectangle keeps its own bounds.
        TRect s = r;
        b.LimitesColonnes(s, 1, 3);
        DessinerLigneConcernes(b, c, s, LireChamp(l->Texte), Traduire("EcrImpModuleCursusConcernes"),
                               Traduire("EcrImpModuleCursusConcerne"));
      }
      return;
    default:
      return;
  }
}

}  // namespace

TFicheImpModule::TFicheImpModule() : TFicheImpContributions(kNumeroImpressionModules, static_cast<int32_t>(sizeof(TypeLigneImpModule))) {}

void TFicheImpModule::FormCreate() {
  if (ecrans::TableListeModules == nullptr) ecrans::RemplirTableListeModules();
  // An empty module list sets the print's error text here, before anything is filled.
  if (ecrans::NombreLignesModules(1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpModule::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(static_cast<int32_t>(ecrans::ModulesSelectionnes().size()), true);
  p.DefinirNombreExtraction(ecrans::NombreLignesModules(2), true);
  p.DefinirNombreTout(ecrans::NombreLignesModules(1), true);
}

// Kind 5 falls into the painter's default branch, so a cleared row prints as a blank one.
void TFicheImpModule::ViderLigneImpression(void* ligne) { static_cast<TypeLigneImpModule*>(ligne)->Genre = 5; }

// The same widths serve the columns and the line of concerned curricula, so both have to come from
// here.
std::vector<double> TFicheImpModule::Largeurs() const { return LargeursAjustees(Rapport, {400, 200, 200, 50}); }

void TFicheImpModule::DefinirColonnes(TQRVCLBande& bande) { DefinirCellules(bande, Largeurs(), &DessinerCelluleModule); }

std::vector<uint32_t> TFicheImpModule::ModulesAImprimer() {
  if (ecrans::TableListeModules == nullptr) ecrans::RemplirTableListeModules();
  std::vector<int32_t> lignes;
  if (ChoixCourant() == listes::kChoixSelection) {
    // The selected modules are turned into list rows and sorted, so they print in the order of the
    // list and not in that of the selection. For the other choices `lignes` stays empty.
    lignes = ecrans::LignesDesModules(ecrans::ModulesSelectionnes());
    std::sort(lignes.begin(), lignes.end());
  }
  // The third argument tells whether the list is narrowed: it is true when the two row counts
  // differ, for example 120 modules in all and 30 in the extraction.
  return ElementsDeLaListe(ecrans::TableListeModules, ecrans::ModulesDesLignes(lignes),
                           ecrans::NombreLignesModules(1) != ecrans::NombreLignesModules(2), &ecrans::RemplirTableListeModules);
}

void TFicheImpModule::RemplirLignesImpression() {
  if (ecrans::TableListeModules == nullptr) ecrans::RemplirTableListeModules();
  // The selection is copied before the fill moves anything, as it is needed again at the end.
  const std::vector<uint32_t> selection = ecrans::ModulesSelectionnes();
  XiSauverPosition(ecrans::TableListeModules);
  SauverPositionModules();
  // The cursors and the list's selection come back whatever happens; the list is refreshed (the
  // panel of the curricula of the modules was filled for each module).
  struct Fin {
    // A reference is enough: `fin` is declared after the local vector it refers to, so it is
    // destroyed first.
    const std::vector<uint32_t>& selection;
    ~Fin() {
      RestaurerPositionModules();
      // Tested again because the fill may run the list's refill routine, and the table need not be
      // there any more.
      if (ecrans::TableListeModules != nullptr) XiRestaurerPosition(ecrans::TableListeModules);
      if (ecrans::TFicheListeModules* liste = ecrans::ListeModulesOuverte()) {
        liste->SelectionnerModules(selection);
        liste->RafraichirListeModules(true);
      } else {
        // With no list open, no panel shows the curricula table that the fill may have loaded, so
        // it is released.
        ecrans::LibererTableCursusDesModules();
      }
    }
  } fin{selection};
  ImprimerElements(ModulesAImprimer(), [this](uint32_t m) { ImprimerModule(m); });
}

void TFicheImpModule::ImprimerModule(uint32_t module) {
  const int32_t ligneListe = ecrans::LigneDuModule(module);
  // A module whose number is not found in the table prints nothing, not even a title.
  if (!XiAllerA(TableModules, module)) return;
  // The total duration is read from the module's list row. A module without such a row keeps an
  // empty duration but is still printed.
  duree_ = ligneListe > 0 && ecrans::AllerALigneListeModules(ligneListe) ? ecrans::DureeLigneModuleEnTexte(true) : std::string();
  titre_ = TitreElementImprime(CodeModuleCourant(), LibelleModuleCourant(), std::string());
  using L = TypeLigneImpModule;
  // Three rows are asked for: the title, the headings and a first contribution, so that a title
  // does not end a page alone.
  GarderLignesEnsemble(3);
  AjouterTitre<L>(false);
  // The module's tree grouped by subject, whatever order the sheet shows.
  ecrans::LignesFicheModule arbre;
  arbre.Construire({module}, false, ecrans::NiveauFicheModule());
  const int32_t niveau = ecrans::NiveauFicheModule();
  bool entetes = false;
  for (const ecrans::TypeLigneFicheModule& r : arbre.Lignes()) {
    // A subject row counts as depth 1 and a detail row as depth 2. At level 1 the details are
    // skipped; at level 2 both kinds pass.
    if ((r.Entete() ? 1 : 2) > niveau) continue;
    if (std::find(r.Modules.begin(), r.Modules.end(), module) == r.Modules.end() || !MatiereImprimable(r.Matiere)) continue;
    // The headings wait for the first row that passes the filters, so a module without printable
    // contributions gets its title alone.
    if (!entetes) {
      AjouterGenre<L>(1);
      entetes = true;
    }
    // A true answer means the row opens a new page, so the continued title and the headings go in
    // before it.
    if (GarderLignesEnsemble(1)) {
      AjouterTitre<L>(true);
      AjouterGenre<L>(1);
    }
    L& l = Nouvelle<L>(r.Entete() ? 2 : 3);
    EcrireChamp(l.Libelle, ecrans::LibelleMatiere(r.Matiere));
    EcrireChamp(l.Type, ecrans::TexteTypeApport(r.Typologie, r.Matiere));
    EcrireChamp(l.Duree, ecrans::TexteDureeApport(r.Duree, r.Genre));
    InsererLigne();
  }
  if (!AvecConcernes) return;
  // This refills the curricula table shared with the list's panel, hence the refresh when the fill
  // ends.
  ecrans::ListeCursusDesModules({module});
  std::vector<std::string> cursus;
  // Rows are numbered from 1 and the walk stops at the first number that cannot be reached.
  for (int32_t n = 1; ecrans::AllerALigneCursusDesModules(n); ++n)
    cursus.push_back(texte_court::Lire(ecrans::TableCursusDesModules->Libelle, ecrans::kLongueurLibelleCursusDesModules));
  AjouterConcernes<L>(TexteConcernes(cursus, "EcrImpModuleCursusConcernes", "EcrImpModuleCursusConcerne"), Largeurs(), 4);
}

// The answer is true in every case; it does not tell whether something was printed.
bool ImprimerModules(bool requeteSeule) {
  listes::LancerFicheImpression(
      requeteSeule, [] { return std::make_unique<TFicheImpModule>(); },
      [](listes::TFicheImpression& fiche) {
        // The downcast holds because the factory just above builds a `TFicheImpModule`, which
        // derives from that class.
        MontrerFicheContributions(static_cast<TFicheImpContributions&>(fiche), "EcrImpModuleUnModuleParPage",
                                  "EcrImpModuleAvecCursusConcernes", "CheckBoxUnModuleParPage", "CheckBoxAvecCursusConcernes");
      });
  return true;
}

}  // namespace velcor::impcours
