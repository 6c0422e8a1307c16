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

template <std::size_t N>
std::string Champ(const uint8_t (&champ)[N]) {
  return texte_court::Lire(champ, static_cast<int32_t>(N - 1));
}
template <std::size_t N>
void Ecrire(uint8_t (&champ)[N], const std::string& texte) {
  texte_court::Ecrire(champ, static_cast<int32_t>(N - 1), texte);
}

constexpr platform::TColor kArgent = 12632256, kGris = 8421504, kFondGroupe = 16777153;
constexpr rapports::TFontStyles kGras = rapports::ElementEnsemble(rapports::fsBold);
constexpr uint8_t kCadre = listes::kBordHaut | listes::kBordDroit | listes::kBordBas | listes::kBordGauche;
constexpr unsigned kGauche = platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE;
constexpr unsigned kDroite = platform::DT_RIGHT | platform::DT_VCENTER | platform::DT_SINGLELINE;
constexpr unsigned kCentre = platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE;

void DessinerCelluleModule(TQRVCLBande* bande, uint32_t, listes::TEtatLigne& etat, Canevas& c, TRect& r, int32_t colonne) {
  if (etat.LigneFixe || !etat.LigneLue) return;
  const listes::TFicheImpression* f = listes::TFicheImpression::EnImpression;
  const auto* l = f != nullptr ? static_cast<const TypeLigneImpModule*>(f->TableLignes()) : nullptr;
  if (l == nullptr) return;
  TQRVCLBande& b = *bande;
  const auto cellule = [&](uint32_t premiere, uint32_t derniere, const std::string& t, unsigned format, uint8_t cotes,
                           platform::TColor fond, rapports::TFontStyles style, platform::TColor texte) {
    TRect s = r;
    b.LimitesColonnes(s, premiere, derniere);
    b.DessinerCellule(c, s, t, format, cotes, fond, style, texte, true);
  };
  const std::string duree = Champ(l->Duree);
  switch (l->Genre) {
    case 0:
      if (colonne == 1) cellule(1, 2, Champ(l->Titre), kGauche, 0, platform::clWhite, kGras, platform::clBlack);
      if (colonne == 3) cellule(3, 3, duree, kDroite, 0, platform::clWhite, kGras, platform::clBlack);
      return;
    case 1: {
      static const char* const cles[] = {"SupConstLibelle", "SupConstType1", "SupConstDur\xE9" "e"};
      if (colonne >= 1 && colonne <= 3)
        cellule(colonne, colonne, Traduire(cles[colonne - 1]), kCentre, kCadre, kArgent, kGras, platform::clBlack);
      return;
    }
    case 2:
      if (colonne == 1) cellule(1, 2, Champ(l->Libelle), kGauche, kCadre, kFondGroupe, kGras, platform::clBlack);
      if (colonne == 3) cellule(3, 3, duree, kDroite, kCadre, kFondGroupe, kGras, platform::clBlack);
      return;
    case 3:
      if (colonne == 1) cellule(1, 1, Champ(l->Libelle), kGauche, kCadre, platform::clWhite, 0, kGris);
      if (colonne == 2) cellule(2, 2, Champ(l->Type), kGauche, kCadre, platform::clWhite, 0, platform::clBlack);
      if (colonne == 3) cellule(3, 3, duree, kDroite, kCadre, platform::clWhite, 0, platform::clBlack);
      return;
    case 4:
      if (colonne == 1) {
        TRect s = r;
        b.LimitesColonnes(s, 1, 3);
        DessinerLigneConcernes(b, c, s, Champ(l->Texte), Traduire("EcrImpModuleCursusConcernes"),
                               Traduire("EcrImpModuleCursusConcerne"));
      }
      return;
    default:
      return;
  }
}

bool MatiereExiste(uint32_t matiere) {
  return matiere != 0 && TableMatieres != nullptr && XiEnregistrement(TableMatieres, matiere) != nullptr;
}

}  // namespace

TFicheImpModule::TFicheImpModule() : TFicheImpContributions(kNumeroImpressionModules, static_cast<int32_t>(sizeof(TypeLigneImpModule))) {}

void TFicheImpModule::FormCreate() {
  if (ecrans::TableListeModules == nullptr) ecrans::RemplirTableListeModules();
  if (ecrans::NombreLignesModules(1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpModule::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(static_cast<int32_t>(ecrans::ModulesSelectionnes().size()), true);
  p.DefinirNombreExtraction(ecrans::NombreLignesModules(2), true);
  p.DefinirNombreTout(ecrans::NombreLignesModules(1), true);
}

void TFicheImpModule::ViderLigneImpression(void* ligne) { static_cast<TypeLigneImpModule*>(ligne)->Genre = 5; }

std::vector<double> TFicheImpModule::Largeurs() const { return LargeursAjustees(Rapport, {400, 200, 200, 50}); }

void TFicheImpModule::DefinirColonnes(TQRVCLBande& bande) {
  int32_t colonne = 0;
  for (double l : Largeurs()) bande.AjouterColonneAvecDonnee(0, 0, l, &DessinerCelluleModule, ++colonne);
}

std::vector<uint32_t> TFicheImpModule::ModulesAImprimer() {
  if (ecrans::TableListeModules == nullptr) ecrans::RemplirTableListeModules();
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) {
    std::vector<int32_t> lignes = ecrans::LignesDesModules(ecrans::ModulesSelectionnes());
    std::sort(lignes.begin(), lignes.end());
    return ecrans::ModulesDesLignes(lignes);
  }
  if (choix == listes::kChoixTout && ecrans::NombreLignesModules(1) != ecrans::NombreLignesModules(2))
    ecrans::RemplirTableListeModules();
  std::vector<uint32_t> modules;
  for (bool ok = XiPremier(ecrans::TableListeModules, ecrans::kIndexListeCursusAffichage); ok;
       ok = XiSuivant(ecrans::TableListeModules, ecrans::kIndexListeCursusAffichage)) {
    const ecrans::TypeLigneListeModule& l = *ecrans::TableListeModules;
    if (l.Affiche != 0 && (choix == listes::kChoixTout || l.Extrait != 0)) modules.push_back(l.Cursus);
  }
  return modules;
}

TypeLigneImpModule& TFicheImpModule::Nouvelle(uint8_t genre) {
  auto* l = static_cast<TypeLigneImpModule*>(NouvelleLigne());
  l->Genre = genre;
  return *l;
}

void TFicheImpModule::AjouterTitre(bool suite) {
  TypeLigneImpModule& l = Nouvelle(0);
  Ecrire(l.Titre, suite ? TitreSuiteImprime(titre_) : titre_);
  if (!suite) Ecrire(l.Duree, duree_);
  InsererLigne();
}

void TFicheImpModule::AjouterEntetes() {
  Nouvelle(1);
  InsererLigne();
}

void TFicheImpModule::RemplirLignesImpression() {
  if (ecrans::TableListeModules == nullptr) ecrans::RemplirTableListeModules();
  const std::vector<uint32_t> selection = ecrans::ModulesSelectionnes();
  XiSauverPosition(ecrans::TableListeModules);
  SauverPositionModules();
  // The cursors and the list's selection come back whatever happens; the list is refreshed (the
  // panel of the curricula of the modules was filled for each module).
  struct Fin {
    const std::vector<uint32_t>& selection;
    ~Fin() {
      RestaurerPositionModules();
      if (ecrans::TableListeModules != nullptr) XiRestaurerPosition(ecrans::TableListeModules);
      if (ecrans::TFicheListeModules* liste = ecrans::ListeModulesOuverte()) {
        liste->SelectionnerModules(selection);
        liste->RafraichirListeModules(true);
      } else {
        ecrans::LibererTableCursusDesModules();
      }
    }
  } fin{selection};
  const std::vector<uint32_t> modules = ModulesAImprimer();
  const bool selectionSeule = ChoixCourant() == listes::kChoixSelection;
  for (std::size_t i = 0; i < modules.size(); ++i) {
    ImprimerModule(modules[i]);
    const bool dernier = i + 1 == modules.size();
    if (UnParPage) {
      if (!dernier || selectionSeule) CompleterPage();
    } else if (!dernier && !GarderLignesEnsemble(0)) {
      AjouterLigneBlanche();
    }
  }
}

void TFicheImpModule::ImprimerModule(uint32_t module) {
  const int32_t ligneListe = ecrans::LigneDuModule(module);
  if (!XiAllerA(TableModules, module)) return;
  duree_ = ligneListe > 0 && ecrans::AllerALigneListeModules(ligneListe) ? ecrans::DureeLigneModuleEnTexte(true) : std::string();
  titre_ = TitreElementImprime(CodeModuleCourant(), LibelleModuleCourant(), std::string());
  GarderLignesEnsemble(3);
  AjouterTitre(false);
  // The module's tree grouped by subject, whatever order the sheet shows.
  ecrans::LignesFicheModule arbre;
  arbre.Construire({module}, false, ecrans::NiveauFicheModule());
  const int32_t niveau = ecrans::NiveauFicheModule();
  bool entetes = false;
  for (const ecrans::TypeLigneFicheModule& r : arbre.Lignes()) {
    if ((r.Entete() ? 1 : 2) > niveau) continue;
    if (std::find(r.Modules.begin(), r.Modules.end(), module) == r.Modules.end() || !MatiereExiste(r.Matiere)) continue;
    if (!entetes) {
      AjouterEntetes();
      entetes = true;
    }
    if (GarderLignesEnsemble(1)) {
      AjouterTitre(true);
      AjouterEntetes();
    }
    TypeLigneImpModule& l = Nouvelle(r.Entete() ? 2 : 3);
    Ecrire(l.Libelle, ecrans::LibelleMatiere(r.Matiere));
    Ecrire(l.Type, ecrans::TexteTypeApport(r.Typologie, r.Matiere));
    Ecrire(l.Duree, ecrans::TexteDureeApport(r.Duree, r.Genre));
    InsererLigne();
  }
  if (!AvecConcernes) return;
  ecrans::ListeCursusDesModules({module});
  std::vector<std::string> cursus;
  for (int32_t n = 1; ecrans::AllerALigneCursusDesModules(n); ++n)
    cursus.push_back(texte_court::Lire(ecrans::TableCursusDesModules->Libelle, ecrans::kLongueurLibelleCursusDesModules));
  const std::vector<std::string> lignes =
      LignesMemo(TexteConcernes(cursus, "EcrImpModuleCursusConcernes", "EcrImpModuleCursusConcerne"), Largeurs());
  if (lignes.empty()) return;
  if (GarderLignesEnsemble(static_cast<uint32_t>(lignes.size()))) AjouterTitre(true);
  for (const std::string& t : lignes) {
    Ecrire(Nouvelle(4).Texte, t);
    InsererLigne();
  }
}

bool ImprimerModules(bool requeteSeule) {
  listes::LancerFicheImpression(
      requeteSeule, [] { return std::make_unique<TFicheImpModule>(); },
      [](listes::TFicheImpression& fiche) {
        MontrerFicheContributions(static_cast<TFicheImpContributions&>(fiche), "EcrImpModuleUnModuleParPage",
                                  "EcrImpModuleAvecCursusConcernes", "CheckBoxUnModuleParPage", "CheckBoxAvecCursusConcernes");
      });
  return true;
}

}  // namespace velcor::impcours
