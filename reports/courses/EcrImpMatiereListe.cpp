/*
 * Fills an in-memory table with one row per subject and draws it back through a single cell
 * callback shared by all columns. The fill switches the list to the print's sort, collects the
 * record numbers of the current choice, then moves the subject table to each record and copies its
 * formatted texts into a row. Drawing goes back to the print in progress for the current row, so
 * the callback needs nothing but a column index. The column catalogue decides which columns
 * appear, and the selector and the chooser both edit it, each refreshing the other. Subject,
 * family and catalogue tables each have one shared current record, which is why their positions
 * are saved and restored around lookups.
 */
#include "reports/courses/EcrImpMatiereListe.h"

#include <QPainter>
#include <cstring>
#include <memory>

#include "columns/CatalogueColonnes.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "controls/OrzSelection.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/QRVCLListeParametrable.h"
#include "reports/lists/SelectionColonnesImprimees.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/EcrMatiere.h"
#include "screens/resources/ListeMatieres.h"
#include "screens/resources/TrisListes.h"
#include "shell/VisibiliteDonnees.h"

namespace velcor::impcours {

using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

// The one column that PeutPasser refuses to let go.
constexpr const char* kColonneLibelle = "ColMatiereLibelle";

// Strips blanks only, not tabs or line ends. "  AB " has its first non-blank at 2 and its last at
// 3, so two characters are kept: "AB". An empty or all-blank text returns early, because substr
// would throw on an npos start.
std::string Rogner(const std::string& t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// The short and long captions of a column of the subjects' print kind.
struct Legendes {
  std::string Court, Long;
};
// The search moves the catalogue's current record, so the captions are copied out before the
// position is put back. An unknown identifier leaves both captions empty.
Legendes LegendesColonne(const std::string& identifiant) {
  Legendes l;
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(kGenreListeMatieresImprimee, identifiant)) {
    l.Court = texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
    l.Long = texte_court::Lire(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
  }
  colonnes::RestaurerPositionColonnes();
  return l;
}

// The name of the subjects page's current family, empty when none is chosen.
std::string NomFamilleMatieres() {
  const int32_t rang = RangsFamillesAffichees[kFamilleMatieres];
  if (rang <= 0 || TableFamilles == nullptr) return {};
  XiSauverPosition(TableFamilles);
  // The name must be copied while the table still stands on the family; after the restore the
  // current record is another one. A rank that is not found gives an empty name, like no family at
  // all.
  const std::string nom = AllerAFamilleDeRang(rang, kFamilleMatieres) ? NomFamilleCourante() : std::string();
  XiRestaurerPosition(TableFamilles);
  return nom;
}

using listes::LireChamp;

// The cast holds only while the print in progress is this one, since TableLignes carries no type.
// Null when nothing is being printed, which the cell drawing tests.
const TypeLigneImpMatiere* LigneCourante() {
  const listes::TFicheImpression* f = listes::TFicheImpression::EnImpression;
  return f != nullptr ? static_cast<const TypeLigneImpMatiere*>(f->TableLignes()) : nullptr;
}

bool NoirEtBlanc() {
  return listes::TFicheImpression::EnImpression != nullptr && listes::TFicheImpression::EnImpression->ImpressionNoirEtBlanc;
}

void DessinerTitre(TQRVCLBande& b, Canevas& c, TRect& r, const std::string& identifiant) {
  const Legendes l = LegendesColonne(identifiant);
  listes::DessinerTitreColonne(b, c, r, l.Court, l.Long);
}

// Heading (title line 0) and values (a row read, not blank) of the column at `indice`.
void DessinerCelluleMatiere(TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, Canevas& c, TRect& r,
                            int32_t indice) {
  TQRVCLBande& b = *bande;
  // The band passes back just the index given in DefinirColonnes, so the identifier is found again
  // by searching the static columns of this print kind. No match gives an empty identifier, and
  // hence empty captions.
  const std::string identifiant = [indice] {
    for (const colonnes::LigneColonneStatique& l : colonnes::ColonnesStatiquesDuGenre(kGenreListeMatieresImprimee))
      if (colonnes::IndiceColonneMatiere(l.Identifiant) == indice) return std::string(l.Identifiant);
    return std::string();
  }();
  // Title rows are handled here and return before any row data is read. Columns 1, 4 and 11 have a
  // heading of their own; a break from the switch falls through to the catalogue captions.
  if (etat.LigneFixe) {
    if (ligne != 0) return;
    switch (indice) {
      case 1:
        listes::DessinerImageColonne(b, c, r, platform::ImageNommeeGardee("PAL1521"), platform::clSilver);
        return;
      case 4: {
        const std::string famille = NomFamilleMatieres();
        // With a current family the column is headed by that family's name; without one it keeps
        // its catalogue caption.
        if (!famille.empty()) {
          listes::DessinerTitreColonne(b, c, r, famille, famille);
          return;
        }
        break;
      }
      case 11:
        // In black and white the eye gives way to the catalogue caption.
        if (!NoirEtBlanc()) {
          listes::DessinerImageColonne(b, c, r, platform::ImageNommeeGardee("OEIL"), platform::clSilver);
          return;
        }
        break;
      default:
        break;
    }
    DessinerTitre(b, c, r, identifiant);
    return;
  }
  const TypeLigneImpMatiere* l = LigneCourante();
  // A blank row (kind 1) leaves its cells undrawn, as does a row that was not read.
  if (!etat.LigneLue || l == nullptr || l->Genre == 1) return;
  constexpr unsigned gauche = platform::DT_VCENTER, droite = platform::DT_VCENTER | platform::DT_RIGHT,
                     centre = platform::DT_VCENTER | platform::DT_CENTER;
  switch (indice) {
    case 1: listes::DessinerCouleurColonne(b, c, r, static_cast<platform::TColor>(l->Couleur)); return;
    case 2: listes::DessinerTexteColonne(b, c, r, LireChamp(l->Code), gauche); return;
    case 3: listes::DessinerTexteColonne(b, c, r, LireChamp(l->Nom), gauche); return;
    case 4: listes::DessinerTexteColonne(b, c, r, LireChamp(l->Famille), gauche); return;
    case 5:
      // The tick image needs both colour printing and a printable subject. Otherwise the stored
      // mark is drawn, and AjouterLigneMatiere leaves it empty for a non-printable subject: such a
      // subject shows an empty cell in either mode, a printable one shows the text in black and
      // white.
      if (NoirEtBlanc() || l->NonImprimable != 0)
        listes::DessinerTexteColonne(b, c, r, LireChamp(l->MarqueImprimable), centre);
      else
        listes::DessinerImageColonne(b, c, r, platform::ImageNommeeGardee("COCHEVERTE"));
      return;
    case 6: listes::DessinerTexteColonne(b, c, r, LireChamp(l->Coefficient), droite); return;
    case 7: listes::DessinerTexteColonne(b, c, r, LireChamp(l->MHJ), droite); return;
    case 8: listes::DessinerTexteColonne(b, c, r, LireChamp(l->MHH), droite); return;
    case 9: listes::DessinerTexteColonne(b, c, r, LireChamp(l->NomLong), gauche); return;
    case 10: listes::DessinerTexteColonne(b, c, r, LireChamp(l->Proprietaire), gauche); return;
    case 11:
      // Same choice as column 5, but the flag has the opposite sense: here 0 means no image.
      if (NoirEtBlanc() || l->Visible == 0)
        listes::DessinerTexteColonne(b, c, r, LireChamp(l->MarqueVisible), centre);
      else
        listes::DessinerImageColonne(b, c, r, platform::ImageNommeeGardee("OEIL"));
      return;
    case 12: listes::DessinerTexteColonne(b, c, r, LireChamp(l->Identifiant), gauche); return;
    default: return;
  }
}

}  // namespace

// The row size given to the base must be that of the type every row pointer is cast to. Selection
// starts as the open list's function and can be replaced before the run.
TFicheImpMatiereListe::TFicheImpMatiereListe()
    : TFicheImpression(kNumeroImpressionMatieres, static_cast<int32_t>(sizeof(TypeLigneImpMatiere))),
      Selection(&ecrans::MatieresSelectionnees) {}

void TFicheImpMatiereListe::FormCreate() {
  // The count taken here is the one offered for "all", so the error text is set only when even the
  // widest choice has nothing to print.
  if (NombreMatieres(1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}


void TFicheImpMatiereListe::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  // Calling an empty std::function throws, so an unset Selection is tested first and counts as 0.
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  p.DefinirNombreExtraction(NombreMatieres(2), true);
  p.DefinirNombreTout(NombreMatieres(1), true);
}

void TFicheImpMatiereListe::ViderLigneImpression(void* ligne) {
  auto* l = static_cast<TypeLigneImpMatiere*>(ligne);
  // A cleared row is a blank one until AjouterLigneMatiere sets its kind to 0.
  l->Genre = 1;
  l->Couleur = static_cast<int32_t>(platform::clWhite);
}

// A selection is returned in its own order, without touching the table. The other two choices read
// the sort index, so the print's sort must already be in place, as RemplirLignesImpression
// ensures.
std::vector<uint32_t> TFicheImpMatiereListe::MatieresAImprimer() {
  std::vector<uint32_t> matieres;
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) {
    matieres = Selection ? Selection() : std::vector<uint32_t>{};
    return matieres;
  }
  // The extracted subjects follow the order index after its reserved first record: shown and
  // extracted first, by sort key.
  const auto lireOrdre = [&matieres] {
    // The count is taken at the time of the call, so it includes subjects marked just before. With
    // n = 3, ranks 2, 3 and 4 are read.
    const int32_t n = NombreMatieres(2);
    for (int32_t i = 0; i < n; ++i) matieres.push_back(XiNumeroAuRang(TableMatieres, i + 2, kIndexMatiereListe));
  };
  // Any choice other than selection and all is treated as the extraction.
  if (choix != listes::kChoixTout) {
    lireOrdre();
    return matieres;
  }
  // Every shown subject extracted for the time of one read of that order, then put back, by record
  // number, before anything else can run.
  std::vector<uint32_t> marquees;
  // The destructor clears the marks on a normal return and on an exception alike. It holds a
  // reference to the list, so the list must stay declared before it. A record that can no longer
  // be reached is skipped.
  struct Remise {
    std::vector<uint32_t>& marquees;
    ~Remise() {
      for (uint32_t m : marquees)
        if (XiAllerA(TableMatieres, m)) {
          TableMatieres->DansExtraction = 0;
          XiModifier(TableMatieres);
        }
    }
  } remise{marquees};
  // Only subjects not yet extracted are noted, so the user's own extraction survives: with A
  // extracted and B not, B alone is marked, both are read, and B alone is cleared. Numbers are
  // gathered first and the records modified in a second loop, so the walk never runs over records
  // being changed.
  for (bool ok = XiPremier(TableMatieres, 0); ok; ok = XiSuivant(TableMatieres, 0))
    if (TableMatieres->Visible != 0 && TableMatieres->DansExtraction == 0) marquees.push_back(XiNumeroCourant(TableMatieres));
  for (uint32_t m : marquees)
    if (XiAllerA(TableMatieres, m)) {
      TableMatieres->DansExtraction = 1;
      XiModifier(TableMatieres);
    }
  // Must run while the marks are set; they are cleared as the function returns.
  lireOrdre();
  return matieres;
}

void TFicheImpMatiereListe::RemplirLignesImpression() {
  if (TableMatieres == nullptr) return;
  XiSauverPosition(TableMatieres);
  // The list's sort and the subject's position come back whatever happens.
  struct Fin {
    // The position is restored last, so a move of the current record during the sort does not
    // remain.
    ~Fin() {
      ecrans::TrierMatieres(0, true, true);
      XiRestaurerPosition(TableMatieres);
    }
  } fin;
  // Has to come before MatieresAImprimer, which reads its order from the sorted index.
  ecrans::TrierMatieres(1, true, false);
  // The texts every row shares are looked up once.
  marque_ = Traduire("EcrImpMatiereListeEstImprimable");
  separateurHeures_ = Traduire("SupConstH");
  // The whole list of numbers is complete before the first row is built, so moving the table for
  // each row cannot disturb the order. A subject that can no longer be reached gets no row.
  const std::vector<uint32_t> matieres = MatieresAImprimer();
  for (uint32_t m : matieres)
    if (XiAllerA(TableMatieres, m)) AjouterLigneMatiere();
}

// The table must already stand on the subject: the visibility, hours and family helpers are given
// no record and work on the current one.
void TFicheImpMatiereListe::AjouterLigneMatiere() {
  auto* l = static_cast<TypeLigneImpMatiere*>(NouvelleLigne());
  const TypeMatiere& m = *TableMatieres;
  const std::string& marque = marque_;
  const uint8_t visible = shell::MatiereCouranteVisible();
  l->Genre = 0;
  l->Couleur = m.Couleur;
  // Each capacity passed here is one less than its array in TypeLigneImpMatiere, the extra byte
  // holding the length: 16 for Code[17]. Change both together.
  texte_court::Ecrire(l->Code, 16, texte_court::Lire(m.Code, kLongueurCodeMatiere));
  texte_court::Ecrire(l->Nom, 30, texte_court::Lire(m.Libelle, kLongueurLibelleMatiere));
  texte_court::Ecrire(l->NomLong, 65, texte_court::Lire(m.NomComplet, kLongueurNomCompletMatiere));
  texte_court::Ecrire(l->MHJ, 10, ecrans::TexteMaxHeuresJourMatiere(false, false, separateurHeures_));
  texte_court::Ecrire(l->MHH, 10, ecrans::TexteMaxHeuresHebdoMatiere(false, false, separateurHeures_));
  texte_court::Ecrire(l->Famille, 50, LibelleSousFamilleElement(RangsFamillesAffichees[kFamilleMatieres], kFamilleMatieres));
  texte_court::Ecrire(l->Coefficient, 10, ecrans::TexteCoefficientMatiere(m.CoefficientDuvane));
  texte_court::Ecrire(l->Proprietaire, 3, texte_court::Lire(m.Proprietaire, 3));
  texte_court::Ecrire(l->Identifiant, 80, Rogner(texte_court::Lire(m.IdentifiantExterne, kLongueurIdentifiantMatiere)));
  // Both marks use the same text, but the tests are opposite: NonImprimable at 0 gives a mark,
  // visible at 0 gives none.
  texte_court::Ecrire(l->MarqueImprimable, 50, m.NonImprimable == 0 ? marque : std::string());
  texte_court::Ecrire(l->MarqueVisible, 50, visible != 0 ? marque : std::string());
  l->Visible = visible;
  l->NonImprimable = m.NonImprimable;
  InsererLigne();
}

void TFicheImpMatiereListe::DefinirColonnes(TQRVCLBande& bande) {
  // Printable width left between the margins, from which the column widths are worked out.
  const double zone = Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite;
  for (const listes::ColonneImprimable& c :
       listes::ColonnesImprimables(colonnes::ColonnesImprimees(kGenreListeMatieresImprimee), zone)) {
    const int32_t indice = colonnes::IndiceColonneMatiere(c.Identifiant);
    // The index becomes the callback's column number, so the limits must follow the cases of
    // DessinerCelluleMatiere. A new column needs a case there and a higher limit here.
    if (indice < 1 || indice > 12) continue;
    bande.AjouterColonneAvecDonnee(0, indice <= 2 ? 255 : 16777215, c.Largeur, &DessinerCelluleMatiere, indice);
  }
}

// ---- The column selector

void TFicheImpMatiereListe::RemplirSelection(controls::TOrzSelection& s) {
  listes::RemplirSelecteurColonnes(s, kGenreListeMatieresImprimee);
}

bool TFicheImpMatiereListe::PeutPasser(uint32_t element) {
  colonnes::SauverPositionColonnes();
  // The order of the tests matters: the identifier is read only once the record has been reached.
  // An element missing from the catalogue may move.
  const bool libre = !XiAllerA(TableCatalogueColonnes, element) || colonnes::IdentifiantColonneCourante() != kColonneLibelle;
  colonnes::RestaurerPositionColonnes();
  return libre;
}

bool TFicheImpMatiereListe::AppliquerSelection(controls::TOrzSelection& s) {
  return listes::AppliquerSelecteurColonnes(s, kGenreListeMatieresImprimee);
}

namespace {

listes::SelecteurColonnes SelecteurMatieres() {
  listes::SelecteurColonnes s;
  s.Genre = kGenreListeMatieresImprimee;
  s.PeutPasser = &TFicheImpMatiereListe::PeutPasser;
  // The visibility column shows its eye.
  s.DessinerCellule = [](controls::TOrzStringList* l, const std::string& id, const platform::TRect& r) {
    // Returning false tells that nothing was drawn for this column.
    if (id != "ColMatiereVisible") return false;
    const QImage& oeil = platform::ImageNommeeGardee("OEIL");
    // Five pixels from the left and centred in height: a 20-pixel cell and a 12-pixel image give
    // an offset of 4.
    l->Canvas()->drawImage(r.Left + 5, r.Top + (r.Hauteur() - oeil.height()) / 2, oeil);
    return true;
  };
  return s;
}

}  // namespace

void TFicheImpMatiereListe::PreparerSelection(controls::TOrzSelection& s) {
  listes::PreparerListesSelecteur(s, SelecteurMatieres());
}

// The chooser under the panel: the printed columns in their order and widths, one sort cursor on
// the print's criterion (a cursor dropped on another column makes it the criterion, while the
// base's subjects exist), the visibility column titled by its eye.
listes::ChoixColonnes ChoixColonnesMatieres() {
  listes::ChoixColonnes c;
  c.Genre = kGenreListeMatieresImprimee;
  c.Indice = [](const std::string& identifiant) { return colonnes::IndiceColonneMatiere(identifiant); };
  c.Criteres = {ecrans::CritereTriImpression(ecrans::GenreTri::Matieres, 0)};
  c.ClesTris = {"SupConstTri"};
  c.DessinerTitre = [](controls::TOrzStringList* l, const std::string& identifiant, const platform::TRect& r) {
    return identifiant == "ColMatiereVisible" && listes::DessinerImageTitre(l, r, "OEIL");
  };
  // Levels count from 1 and stored criteria from 0, so level 1 sets criterion 0, the one read for
  // the cursor above. An invalid criterion leaves the sort as it was.
  c.SurTri = [](int niveau, uint8_t critere) {
    if (TableMatieres == nullptr || !ecrans::CritereTriValide(ecrans::GenreTri::Matieres, critere)) return;
    ecrans::FixerCritereTriImpression(ecrans::GenreTri::Matieres, critere, niveau - 1);
  };
  return c;
}

void PreparerPanneauMatieres(listes::TFenetreFicheImpression& f, TFicheImpMatiereListe&) {
  listes::TQRVCLImprimante& p = *f.QRVCLImprimante1;
  listes::TQRVCLListeParametrable& choix = f.AjouterChoixColonnes();
  listes::ChoixColonnes colonnesChoix = ChoixColonnesMatieres();
  colonnesChoix.ApresDeplacement = [&p] {
    // The selector is refilled from the catalogue after a move in the chooser, provided the panel
    // has one.
    if (controls::TOrzSelection* s = p.Selection()) listes::RemplirSelecteurColonnes(*s, kGenreListeMatieresImprimee);
  };
  listes::PreparerChoixColonnes(choix, colonnesChoix);
  listes::SelecteurColonnes selecteur = SelecteurMatieres();
  // The options are captured by value because they are local and the callback outlives this
  // function. The copy is taken after ApresDeplacement is set, so redefining the chooser keeps
  // that link. The chooser itself is captured by reference and must live as long as the callback.
  selecteur.ApresChangement = [&choix, colonnesChoix] { listes::DefinirColonnesChoix(choix, colonnesChoix); };
  listes::PreparerSelecteurColonnes(p, selecteur);
}

// The cast in the second function relies on the first one creating this very type. The result is
// true whatever the launcher does.
bool ImprimerListeMatieres(bool requeteSeule) {
  listes::LancerFicheImpression(
      requeteSeule, [] { return std::make_unique<TFicheImpMatiereListe>(); },
      [](listes::TFicheImpression& fiche) {
        auto& matieres = static_cast<TFicheImpMatiereListe&>(fiche);
        listes::MontrerFicheImpression(fiche, [&matieres](listes::TFenetreFicheImpression& f) {
          PreparerPanneauMatieres(f, matieres);
        });
      });
  return true;
}

}  // namespace velcor::impcours
