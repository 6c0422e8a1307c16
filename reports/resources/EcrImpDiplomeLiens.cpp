/*
 * Turns the chosen rows of the class list into an in-memory table of title, header and link rows,
 * then draws that table cell by cell. RemplirLignesImpression takes the resources from
 * RessourcesAImprimer, lets ImprimerRessource rebuild the shared link tables and append the rows
 * of each one, then measures the texts to set Largeurs. DefinirColonnes creates its columns from
 * Largeurs alone, so it needs the fill to have run. The members titre_, classe_ and bloc_ carry
 * the current title, class label and block from one row-adding method to the next.
 */
#include "reports/resources/EcrImpDiplomeLiens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "data/tables/LiensParties.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "platform/ui/Ressources.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ImpressionContexte.h"
#include "screens/diplomas/EcrAffLiens.h"
#include "screens/diplomas/TablesLiens.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

// The diplomas page's links mode.
constexpr uint8_t kModeLiensDiplomes = 11;
// The class list's order of the resource relations.
constexpr int32_t kIndexRelationsListeClasses = 6;

using listes::EcrireChamp;
using listes::LireChamp;

constexpr platform::TColor kArgent = 12632256;
constexpr rapports::TFontStyles kGras = listes::kStyleGras;
constexpr uint8_t kCadre = listes::kBordsTous;
constexpr unsigned kGauche = listes::kTexteGauche, kCentre = listes::kTexteCentre;

// The cell drawer is a plain function with no sheet passed to it, so it reaches the sheet through
// the static EnImpression. The result is null when no sheet, or one of another type, is there, and
// must be tested.
TFicheImpDiplomeLiens* FicheEnImpression() { return dynamic_cast<TFicheImpDiplomeLiens*>(listes::TFicheImpression::EnImpression); }

// The label follows the class list's current settings, unlike the class label in
// ImprimerRessource, which passes fixed values.
std::string LibelleRessource(uint32_t r) {
  return LibelleGroupeOuPartieDe(r, false, ServicesTextes.ListeClassesAvecPartition(), ServicesTextes.ListeClassesAvecClasse());
}

// Draws one cell from the table's current row. Fixed lines, unread rows and blank rows (kind 3)
// draw nothing. Columns 2 and 3 return without drawing on a title row, because column 1 has its
// title run across them.
void DessinerCelluleLiens(TQRVCLBande* bande, uint32_t, listes::TEtatLigne& etat, Canevas& c, TRect& r, int32_t colonne) {
  TFicheImpDiplomeLiens* f = FicheEnImpression();
  if (f == nullptr || etat.LigneFixe || !etat.LigneLue) return;
  const auto* l = static_cast<const TypeLigneImpLiens*>(f->TableLignes());
  if (l == nullptr || l->Genre == 3) return;
  TQRVCLBande& b = *bande;
  const bool noirEtBlanc = f->ImpressionNoirEtBlanc;
  switch (colonne) {
    case 1:
      if (l->Genre == 0) {
        // The span is computed on a copy, since r is a reference to the caller's rectangle.
        TRect s = r;
        b.LimitesColonnes(s, 1, 3);
        b.DessinerCellule(c, s, LireChamp(l->Texte1), kGauche, 0, platform::clWhite, kGras, platform::clBlack, true);
      }
      return;
    case 2:
      if (l->Genre == 1) {
        b.DessinerCellule(c, r, Traduire("SupConstLien1"), kCentre, kCadre, kArgent, kGras, platform::clBlack, true);
        return;
      }
      if (l->Genre != 2) return;
      // GenreLien indexes the two four-entry arrays below. Zero and anything above 3 end here with
      // an empty framed cell, so the index stays between 1 and 3.
      if (l->GenreLien == 0 || l->GenreLien > 3) {
        b.DessinerCellule(c, r, std::string(), kCentre, kCadre, platform::clWhite, 0, platform::clBlack, true);
        return;
      }
      if (noirEtBlanc) {
        static const char* const symboles[] = {"", "<--->", "<-X->", "  X  "};
        b.DessinerCellule(c, r, symboles[l->GenreLien], kCentre, kCadre, platform::clWhite, 0, platform::clBlack, false);
        return;
      }
      {
        static const char* const images[] = {"", "LIEN", "LIENAVECETUDIANTS", "LIENETUDIANTSSANSLIEN"};
        // The empty cell gives the background and frame, then the image goes on top, inset by a
        // sixth on each side: a cell of 60 by 24 leaves it 40 by 16.
        b.DessinerCellule(c, r, std::string(), kCentre, kCadre, platform::clWhite, 0, platform::clBlack, true);
        TRect s = r;
        const int dx = s.Largeur() / 6, dy = s.Hauteur() / 6;
        s.Left += dx;
        s.Right -= dx;
        s.Top += dy;
        s.Bottom -= dy;
        b.Rapport()->DessinerImage(c, s, platform::ImageNommeeGardee(images[l->GenreLien]), platform::clNone);
      }
      return;
    case 3:
      if (l->Genre == 1) {
        b.DessinerCellule(c, r, LireChamp(l->Texte2), kCentre, kCadre, kArgent, kGras, platform::clBlack, true);
        return;
      }
      if (l->Genre != 2) return;
      // The order matters: background, square, text, then the borders last so that the fill cannot
      // cover them.
      b.RemplirFond(c, r, platform::clWhite, true);
      {
        TRect texte = r;
        if (l->Bloc == 0 && !noirEtBlanc) {
          // The partition's colour square before the other part's label.
          const int h = r.Hauteur();
          // With a row height of 20, the square runs from 5 to 15 in both directions and the text
          // starts at 20.
          TRect carre{r.Left + h / 4, r.Top + h / 4, r.Left + h / 4 + h / 2, r.Top + h / 4 + h / 2};
          b.RemplirFond(c, carre, static_cast<platform::TColor>(l->Couleur), false);
          texte.Left = r.Left + h;
        }
        b.DefinirPolice(c, platform::clBlack, 0);
        TQRVCLBande::EcrireTexte(c, texte, LireChamp(l->Texte2), kGauche, true, ".");
      }
      TQRVCLBande::TracerBords(c, r, kCadre, platform::clBlack);
      return;
    default:
      return;
  }
}

// Tells whether the class list currently shows parts and options under their classes;
// RessourcesAImprimer then walks them as well.
bool PartiesAffichees() { return shell::ZoneDonnees.DrapeauxListes[kGenreClasse] != 0; }

}  // namespace

// The row size handed to the base is that of TypeLigneImpLiens, which is what lets the methods
// here cast the table's rows to that type.
TFicheImpDiplomeLiens::TFicheImpDiplomeLiens()
    : TFicheImpression(kNumeroImpressionLiensDiplomes, static_cast<int32_t>(sizeof(TypeLigneImpLiens))) {}

void TFicheImpDiplomeLiens::FormCreate() {
  if (NombreRessourcesDuGenre(kGenreClasse, 1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

// Mode 2 counts the extracted resources and mode 1 all of them, the same codes as in
// RessourcesAImprimer. Parts, options and classes are added up: 2, 1 and 3 extracted give 6.
void TFicheImpDiplomeLiens::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(static_cast<int32_t>(ecrans::RelationsSelectionneesClasses().size()), true);
  int32_t extraites = 0, toutes = 0;
  for (int32_t genre : {kGenreTD, kGenreOption, kGenreClasse}) {
    extraites += NombreRessourcesDuGenre(genre, 2);
    toutes += NombreRessourcesDuGenre(genre, 1);
  }
  p.DefinirNombreExtraction(extraites, true);
  p.DefinirNombreTout(toutes, true);
}

// Positions 0 and 1 of the zone are bytes 1004 and 1005 of the record.
// EcritureDesParametresOptionnels must use the same positions, or stored options would change
// meaning.
void TFicheImpDiplomeLiens::LectureDesParametresOptionnels(const uint8_t* zone) {
  UneParPage = zone[0] != 0;
  AvecAutresDiplomes = zone[1] != 0;
}

void TFicheImpDiplomeLiens::EcritureDesParametresOptionnels(uint8_t* zone) const {
  zone[0] = UneParPage ? 1 : 0;
  zone[1] = AvecAutresDiplomes ? 1 : 0;
}

// An emptied row is a blank one until Nouvelle gives it another kind. It takes the block from
// bloc_, so rows added after a header belong to that header's block.
void TFicheImpDiplomeLiens::ViderLigneImpression(void* ligne) {
  auto* l = static_cast<TypeLigneImpLiens*>(ligne);
  l->Genre = 3;
  l->Bloc = bloc_;
}

// Each choice is reduced to ranks in the class list's index. The set sorts them and drops repeats,
// so ranks 7, 3, 7 print as 3 then 7. The relations table's position is saved before the walk and
// restored after it, because the searches move it.
std::vector<uint32_t> TFicheImpDiplomeLiens::RessourcesAImprimer() const {
  std::vector<uint32_t> ressources;
  if (TableRelationsRessources == nullptr) return ressources;
  SauverPositionRelationsRessources();
  std::set<int32_t> rangs;
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) {
    for (uint32_t relation : ecrans::RelationsSelectionneesClasses())
      if (const int32_t rang = XiRangDuNumero(TableRelationsRessources, relation, kIndexRelationsListeClasses); rang > 0) rangs.insert(rang);
  } else {
    const int32_t mode = choix == listes::kChoixExtraction ? 2 : 1;
    const bool parties = PartiesAffichees();
    int32_t n = NombreRessourcesDuGenre(kGenreClasse, mode);
    if (parties) n += NombreRessourcesDuGenre(kGenreTD, mode) + NombreRessourcesDuGenre(kGenreOption, mode);
    for (int32_t i = 1; i <= n; ++i) {
      // When all is chosen and the parts are hidden, n counts classes alone, so the rank must run
      // over rows of that kind alone. A rank that leads to no row is skipped.
      const bool trouvee = mode == 2 || parties ? AllerARelationDeRang(kGenreClasse, mode, i) : AllerARelationMemeGenreDeRang(kGenreClasse, mode, i);
      if (!trouvee) continue;
      if (const int32_t rang = XiRangDuNumero(TableRelationsRessources, XiNumeroCourant(TableRelationsRessources), kIndexRelationsListeClasses); rang > 0)
        rangs.insert(rang);
    }
  }
  // Second pass: each rank is turned back into its relation, and the resource is read from Seconde
  // once the table stands on that record.
  for (int32_t rang : rangs) {
    const uint32_t relation = XiNumeroAuRang(TableRelationsRessources, rang, kIndexRelationsListeClasses);
    if (relation != 0 && XiAllerA(TableRelationsRessources, relation)) ressources.push_back(TableRelationsRessources->Seconde);
  }
  RestaurerPositionRelationsRessources();
  return ressources;
}

// With 40 rows per page, 38, 39 or 40 rows used trigger the padding, while 37 leaves room for
// three rows and does not. With 2 rows or fewer per page one of the three tests would always hold,
// hence the early exit. ImprimerRessource uses the result to choose between a continued title and
// a blank row.
bool TFicheImpDiplomeLiens::GarderEnsembleLiens() {
  const uint32_t l = NombreLignesParPage, n = NombreLignes();
  if (l <= 2) return false;
  if (n % l != 0 && (n + 1) % l != 0 && (n + 2) % l != 0) return false;
  CompleterPage();
  return true;
}

// The returned row is still to be filled; InsererLigne must follow before the next call, as the
// callers here do.
TypeLigneImpLiens& TFicheImpDiplomeLiens::Nouvelle(uint8_t genre) {
  auto* l = static_cast<TypeLigneImpLiens*>(NouvelleLigne());
  l->Genre = genre;
  return *l;
}

void TFicheImpDiplomeLiens::AjouterTitre(bool suite) {
  TypeLigneImpLiens& l = Nouvelle(0);
  EcrireChamp(l.Texte1, suite ? titre_ + " " + Traduire("SupConstSuiteEntreParentheses") : titre_);
  InsererLigne();
}

void TFicheImpDiplomeLiens::AjouterEntete(bool autres) {
  // Must be set before Nouvelle, because ViderLigneImpression copies bloc_ into the new row.
  bloc_ = autres ? 1 : 0;
  TypeLigneImpLiens& l = Nouvelle(1);
  EcrireChamp(l.Texte2, autres ? " " + Traduire("EcrAffLiensListeDePartieOuDiplome") + " "
                          : " " + Traduire("EcrAffLiensTitreClasses") + " " + classe_ + " ");
  InsererLigne();
}

// A part or option gets its own diploma's block and then, if wanted, the one for other diplomas; a
// class can only get the second. The title and class label are set first because the row-adding
// methods read them.
void TFicheImpDiplomeLiens::ImprimerRessource(uint32_t ressource) {
  const bool classe = GenreDeLaRessource(ressource) == kGenreClasse;
  titre_ = LibelleRessource(ressource);
  const uint32_t saClasse = classe ? ressource : ClasseDeLaRessourceDe(ressource);
  classe_ = LibelleGroupeOuPartieDe(saClasse, false, false, true);
  EnsembleCardinaux une;
  // A set holding just this resource is what the two table builders take. It is freed as soon as
  // they have run.
  EnsembleInitialiser(une);
  EnsembleAjouter(ressource, une);
  if (!classe) ecrans::ConstruireTableLiensClasse(une);
  if (AvecAutresDiplomes) ecrans::ConstruireTableLiensEleves(une);
  EnsembleLiberer(une);
  const bool eleves = GestionParEleves();
  const uint32_t l = NombreLignesParPage;
  // The option is tested first: without it the students' table was not rebuilt here, and its row
  // count would not concern this resource.
  const bool autres = AvecAutresDiplomes && ecrans::NombreLignesLiensEleves() > 0;
  const auto lignesAutres = [&] {
    AjouterEntete(true);
    for (int32_t n = 1; n <= ecrans::NombreLignesLiensEleves(); ++n) {
      ecrans::LigneLienEleves lue{};
      if (!ecrans::LireLigneLiensEleves(n, lue)) continue;
      // A multiple of l means the page is full, so the continued title and header come first. With
      // 40 rows per page, rows 41 and 42 repeat them and the link becomes row 43. The test
      // precedes Nouvelle so that the link row is not begun before them.
      if (NombreLignes() % l == 0) {
        AjouterTitre(true);
        AjouterEntete(true);
      }
      const bool communs = eleves && ecrans::ElevesEnCommunLienEleves(n);
      TypeLigneImpLiens& r = Nouvelle(2);
      EcrireChamp(r.Texte1, titre_);
      EcrireChamp(r.Texte2, ecrans::TexteRLienEleves(n));
      // A link gives 2 when links are managed by students and 1 otherwise; without a link, shared
      // students give 3 and none gives 0.
      r.GenreLien = lue.Lien != 0 ? (eleves ? 2 : 1) : (communs ? 3 : 0);
      InsererLigne();
    }
  };
  if (classe) {
    // Leaves before the title is added, so a class without rows for other diplomas prints nothing
    // at all.
    if (!autres) return;
    GarderEnsembleLiens();
    AjouterTitre(false);
    lignesAutres();
  } else {
    GarderEnsembleLiens();
    AjouterTitre(false);
    AjouterEntete(false);
    for (int32_t n = 1; n <= ecrans::NombreLignesLiensClasse(); ++n) {
      ecrans::LigneLienClasse lue{};
      if (!ecrans::LireLigneLiensClasse(n, lue)) continue;
      if (NombreLignes() % l == 0) {
        AjouterTitre(true);
        AjouterEntete(false);
      }
      const bool communs = eleves && ecrans::ElevesEnCommunLienClasse(n);
      TypeLigneImpLiens& r = Nouvelle(2);
      EcrireChamp(r.Texte1, titre_);
      EcrireChamp(r.Texte2, ecrans::TexteRLienClasse(n));
      r.Couleur = lue.Couleur;
      // Here a set Lien is not enough: PartiesLiees must confirm the pair, otherwise the kind is
      // 0. A confirmed link with shared students gives 2, and shared students without a Lien give
      // 3.
      if (lue.Lien != 0)
        r.GenreLien = PartiesLiees(lue.P, lue.R) ? (communs ? 2 : 1) : 0;
      else
        r.GenreLien = communs ? 3 : 0;
      InsererLigne();
    }
    if (autres) {
      // After padding, the second block opens a page and needs the continued title. Otherwise it
      // stays under the same title, set apart by a blank row.
      if (GarderEnsembleLiens())
        AjouterTitre(true);
      else
        AjouterLigneBlanche();
      lignesAutres();
    }
  }
  // Separates this resource from the next one, except on a full page, where the blank row would
  // open the following page.
  if (NombreLignes() % l != 0) AjouterLigneBlanche();
}

void TFicheImpDiplomeLiens::RemplirLignesImpression() {
  // A previous run may have ended in the other diplomas' block, leaving 1 here.
  bloc_ = 0;
  // The display's row tables were rebuilt per resource: they are made again for the class list's
  // selection on every exit.
  struct Fin {
    ~Fin() { ecrans::RafraichirLiens(); }
  } fin;
  const std::vector<uint32_t> ressources = RessourcesAImprimer();
  for (std::size_t i = 0; i < ressources.size(); ++i) {
    // The first resource is excluded, as nothing has been printed before it.
    if (UneParPage && i > 0) CompleterPage();
    ImprimerRessource(ressources[i]);
  }
  // The widths: the link column from its heading, the text column from the longest label.
  const auto mesurer = [this](const std::string& t) {
    // The measure goes through the report: the text is set, the layout calculated, and the width
    // read from LargeurTexteMesure. The text is cleared so that a later calculation does not
    // measure it again.
    Rapport.TexteMesure = t;
    Rapport.CalculerEspaceImpression();
    Rapport.TexteMesure.clear();
    return std::round(Rapport.LargeurTexteMesure);
  };
  std::string plusLong;
  // Candidates are compared by byte count and only the longest is measured, which keeps it to one
  // layout calculation however many rows there are. Headers count too, since their text is also in
  // Texte2.
  for (bool ok = XiPremier(TableLignes(), 1); ok; ok = XiSuivant(TableLignes(), 1)) {
    const std::string t = LireChamp(static_cast<const TypeLigneImpLiens*>(TableLignes())->Texte2);
    if (t.size() > plusLong.size()) plusLong = t;
  }
  Largeurs = {50, mesurer("  " + Traduire("SupConstLien1") + "  "), mesurer(" " + plusLong + " ")};
  const double somme = Largeurs[0] + Largeurs[1] + Largeurs[2];
  // Widths are in tenths of a millimetre, hence the factor 10. With a page of 210 and margins of
  // 10, the zone is 1900; a sum of 2000 scales each column by 0.95, so 50 becomes 47.5. Narrower
  // tables are not stretched.
  const double zone = 10 * (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite);
  if (somme > zone && somme > 0)
    for (double& l : Largeurs) l *= zone / somme;
}

// The number passed, i + 1, is the one DessinerCelluleLiens switches on, so the order of Largeurs
// must match its cases 1 to 3.
void TFicheImpDiplomeLiens::DefinirColonnes(TQRVCLBande& bande) {
  for (std::size_t i = 0; i < Largeurs.size(); ++i)
    bande.AjouterColonneAvecDonnee(0, 0, Largeurs[i], &DessinerCelluleLiens, static_cast<int32_t>(i + 1));
}

bool ImprimerLiensDiplomes(bool requeteSeule) {
  listes::LancerFicheImpression(
      requeteSeule, [] { return std::make_unique<TFicheImpDiplomeLiens>(); },
      [](listes::TFicheImpression& fiche) {
        auto& f = static_cast<TFicheImpDiplomeLiens&>(fiche);
        {
          listes::TFenetreFicheImpression fenetre(fiche, platform::FenetrePrincipale());
          fenetre.CreerPanneau([&f](listes::TFenetreFicheImpression& w) {
            f.CheckBoxUneRessourceParPage = listes::AjouterCaseOption(
                listes::AjouterGroupeOptions(w, "GroupBoxOption", "SupConstOption1"), "CheckBoxUneRessourceParPage",
                "EcrImpDiplomeLiensCBUnePartieParPage", [&f](bool v) {
                  // Each click updates the option and writes the settings at once, so the value
                  // does not depend on how the window is closed.
                  f.UneParPage = v;
                  f.EcritureDesParametres();
                });
            f.CheckBoxListeLienEtudiant = listes::AjouterCaseOption(
                listes::AjouterGroupeOptions(w, "GroupBoxContenu", "SupConstContenu1"), "CheckBoxListeLienEtudiant",
                "EcrAffLiensListeDePartieOuDiplome", [&f](bool v) {
                  f.AvecAutresDiplomes = v;
                  f.EcritureDesParametres();
                });
          });
          f.CheckBoxUneRessourceParPage->setChecked(f.UneParPage);
          f.CheckBoxListeLienEtudiant->setChecked(f.AvecAutresDiplomes);
          fenetre.exec();
          f.EcritureDesParametres();
          // The check boxes belong to the window, which is destroyed at the end of this block
          // while the sheet lives on, so its pointers must not outlast them.
          f.CheckBoxUneRessourceParPage = nullptr;
          f.CheckBoxListeLienEtudiant = nullptr;
        }
      });
  return true;
}

// Ties the print to the links mode of the diplomas page; it has to be called once before that page
// can find it.
void InstallerImpressionLiensDiplomes() {
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kModeLiensDiplomes, &ImprimerLiensDiplomes);
}

}  // namespace velcor::ressources
