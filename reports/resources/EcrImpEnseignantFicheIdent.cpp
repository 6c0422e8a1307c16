/*
 * Turns a list of people into identity sheets, one run of framed rows per person, and draws those
 * rows cell by cell. The launcher opens the window; the choice made there decides which relations
 * Personnes returns, and RemplirLignesImpression asks AjouterFiche for the rows of each. The row's
 * kind is the only link between filling and drawing: DessinerCelluleFicheIdent derives from it the
 * text slots, the spans and the sides to trace. Section frames are pieced together by successive
 * rows, so a title, its framed rows and a bottom row must follow one another in that order.
 */
#include "reports/resources/EcrImpEnseignantFicheIdent.h"

#include <QCheckBox>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/resources/EcrImpEquipePedagogique.h"
#include "reports/resources/ImpressionListesRessources.h"
#include "platform/ui/Fenetres.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

using listes::kBordBas;
using listes::kBordDroit;
using listes::kBordGauche;
using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

// The canvas's font size put back after a cell that changed it.
struct GardeTaille {
  // Held by reference, so the guard must not outlive the canvas. It is used as a local whose scope
  // sets where the enlarged or reduced size ends.
  Canevas& c;
  int taille;
  explicit GardeTaille(Canevas& canevas) : c(canevas), taille(TQRVCLBande::TaillePolice(canevas)) {}
  ~GardeTaille() { TQRVCLBande::FixerTaillePolice(c, taille); }
};

// These tests and Motif rely on the kinds being contiguous, three labels then three values. Kind 8
// is no label, so its pattern is 8 - 7 + 1 = 2; kind 6 gives 6 - 4 + 1 = 3.
bool Libelles(uint8_t genre) { return genre >= kFicheLibelles1 && genre <= kFicheLibelles3; }
bool Cadre(uint8_t genre) { return genre >= kFicheLibelles1 && genre <= kFicheValeurs3; }
// The pattern (1, 2 or 3) of a labels or values row.
int Motif(uint8_t genre) { return Libelles(genre) ? genre - kFicheLibelles1 + 1 : genre - kFicheValeurs1 + 1; }

// A text over columns premiere..derniere of the row, on one line, in the row's style.
void EcrireZone(TQRVCLBande& b, Canevas& c, TRect r, uint32_t premiere, uint32_t derniere, const std::string& texte,
                bool libelle, bool gras) {
  // An empty slot leaves the canvas untouched, which lets a framed row without texts serve as a
  // spacer.
  if (texte.empty()) return;
  const GardeTaille garde(c);
  b.LimitesColonnes(r, premiere, derniere);
  // A label stays normal even when the caller asks for bold, so callers can pass the values'
  // setting for both.
  b.DefinirPolice(c, platform::clBlack, gras && !libelle ? listes::kStyleGras : rapports::TFontStyles{});
  if (libelle) {
    TQRVCLBande::FixerTaillePolice(c, garde.taille - 1);
    // Top and bottom move together, keeping the text height: a row 30 pixels high shifts its label
    // 5 pixels down, towards the value below it.
    const int d = r.Hauteur() / 6;
    r.Top += d;
    r.Bottom += d;
  }
  c.Fond = platform::ModeFond::Transparent;
  TQRVCLBande::EcrireTexte(c, r, texte, listes::kTexteGauche | platform::DT_NOCLIP, false, "");
}

}  // namespace

// ---- The frame

TFicheImpFicheIdent::TFicheImpFicheIdent(uint32_t numero, bool eleves)
    : TFicheImpression(numero, static_cast<int32_t>(sizeof(TypeLigneFicheIdent))), eleves_(eleves) {
  Rapport.LignesFixes = 1;
  Rapport.CoeffHauteurLigne = 1.0;
}

// Kind 0 matches no case of the cell routine, so a row left in this state draws neither text nor
// frame.
void TFicheImpFicheIdent::ViderLigneImpression(void* ligne) {
  auto* l = static_cast<TypeLigneFicheIdent*>(ligne);
  l->Genre = kFicheBlanche;
  l->GrasA = 1;
  l->GrasD = 1;
}

void TFicheImpFicheIdent::InitialiserLesParametres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.Cocher(listes::kCasePied, false);
  p.Cocher(listes::kCaseDate, false);
  p.Cocher(listes::kCaseEntete, false);
  // Row and column rules stay off because the cell routine traces the frame itself.
  p.Cocher(listes::kCaseTraitLignes, false);
  p.Cocher(listes::kCaseTraitColonnes, false);
  p.ChoisirOrientation(true);
  p.CliquerChoix(listes::kChoixSelection);
}

// Sets the constructor's values again, so a change made to them in between does not reach the
// calculation.
void TFicheImpFicheIdent::AvantCalcul() {
  Rapport.LignesFixes = 1;
  Rapport.CoeffHauteurLigne = 1.0;
}

void TFicheImpFicheIdent::DefinirColonnes(TQRVCLBande& bande) {
  // The width table has seven entries; the students' eighth column takes 0 instead of reading past
  // its end.
  const int32_t n = eleves_ ? 8 : 7;
  for (int32_t i = 1; i <= n; ++i)
    bande.AjouterColonneAvecDonnee(0, 255, i <= 7 ? kColonnesFiche[i - 1] : 0, &DessinerCelluleFicheIdent, i);
}

// A text put in a slot that the pattern does not draw is stored but never printed: pattern 1 shows
// A and D, pattern 2 shows A, C and E. The bold flags count only for the students' values.
void TFicheImpFicheIdent::Ajouter(uint8_t genre, const std::string& a, const std::string& b, const std::string& c,
                                  const std::string& d, const std::string& e, bool grasA, bool grasD) {
  auto* l = static_cast<TypeLigneFicheIdent*>(NouvelleLigne());
  l->Genre = genre;
  listes::EcrireChamp(l->A, a);
  listes::EcrireChamp(l->B, b);
  listes::EcrireChamp(l->C, c);
  listes::EcrireChamp(l->D, d);
  listes::EcrireChamp(l->E, e);
  l->GrasA = grasA ? 1 : 0;
  l->GrasD = grasD ? 1 : 0;
  InsererLigne();
}

// The title is drawn over its own row and the next one, so the caller must add at least one blank
// row after it or the following texts print over it.
void TFicheImpFicheIdent::AjouterTitre(uint8_t genre, const std::string& titre) {
  auto* l = static_cast<TypeLigneFicheIdent*>(NouvelleLigne());
  l->Genre = genre;
  listes::EcrireChamp(l->Titre, titre);
  InsererLigne();
}

void TFicheImpFicheIdent::AjouterBlanches(int n) {
  for (int i = 0; i < n; ++i) AjouterLigneBlanche();
}

void TFicheImpFicheIdent::AjouterCoordonnees(const std::string& email, const std::string& adresse1,
                                             const std::string& adresse2, const std::string& codePostal,
                                             const std::string& ville, const std::string& telephone,
                                             const std::string& portable) {
  // A labels row without texts is a spacer that still carries the frame's sides; a blank row here
  // would leave a gap in them.
  Ajouter(kFicheLibelles1);
  Ajouter(kFicheLibelles1, Traduire("EcrImpEleveFicheIdentEmail"));
  Ajouter(kFicheValeurs1, email);
  Ajouter(kFicheLibelles1);
  Ajouter(kFicheLibelles1, Traduire("EcrImpEleveFicheIdentAdresse"));
  Ajouter(kFicheValeurs1, adresse1);
  // Without a second address line the row is dropped rather than left empty: the block then takes
  // 14 rows, its three final blanks included, instead of 15.
  if (!adresse2.empty()) Ajouter(kFicheValeurs1, adresse2);
  // The joining space makes this text non-empty even when both parts are empty; the row is added
  // in either case.
  Ajouter(kFicheValeurs1, codePostal + " " + ville);
  Ajouter(kFicheLibelles1);
  Ajouter(kFicheLibelles2, Traduire("EcrImpEleveFicheIdentTelephone"), {},
          Traduire("EcrImpEleveFicheIdentTelephonePortable"));
  Ajouter(kFicheValeurs2, telephone, {}, portable);
  Ajouter(kFicheBas);
  AjouterBlanches(3);
}

// A person whose sheet is refused completes no page, so no empty page appears in their place.
void TFicheImpFicheIdent::RemplirLignesImpression() {
  // Every sheet ends a page, so that the next one starts on a new page.
  for (uint32_t p : Personnes())
    if (AjouterFiche(p)) CompleterPage();
}

// ---- The cells

void TracerCadreTitre(TQRVCLBande& b, Canevas& c, const TRect& r, const std::string& titre) {
  const GardeTaille garde(c);
  b.DefinirPolice(c, platform::clBlack, listes::kStyleGras);
  const auto* rapport = b.Rapport();
  if (rapport != nullptr) TQRVCLBande::FixerTaillePolice(c, rapport->TaillePolice);
  const int gauche = r.Left + static_cast<int>(std::lround(1.6 * c.TextWidth(titre)));
  // For two rows of 20 pixels the line lies 13 pixels below the top, within the first row.
  const int y = r.Top + r.Hauteur() / 3;
  c.Pen.Couleur = platform::clBlack;
  c.MoveTo(gauche, y);
  c.LineTo(r.Right, y);
  c.MoveTo(r.Right, y);
  c.LineTo(r.Right, r.Bottom);
}

void DessinerCelluleFicheIdent(TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, Canevas& c, TRect& r,
                               int32_t colonne) {
  TQRVCLBande& b = *bande;
  const TFicheImpFicheIdent* f = listes::FicheEnImpression<TFicheImpFicheIdent>();
  const TypeLigneFicheIdent* l = listes::LigneEnImpression<TypeLigneFicheIdent>();
  // Fixed rows and rows not read have no record to draw, and outside a running print there is
  // neither sheet nor row.
  if (f == nullptr || l == nullptr || etat.LigneFixe || !etat.LigneLue) return;
  const uint8_t g = l->Genre;
  const bool eleves = f->Eleves();
  if (g == kFicheEntete || g == kFicheTitre) {
    // One column draws for the whole span; letting the others through would print the title
    // several times.
    if (colonne != 1) return;
    TRect t = r;
    b.LimitesColonnes(t, 1, 7);
    b.LimitesLignes(t, ligne, ligne + 1);
    const std::string titre = listes::LireChamp(l->Titre);
    {
      // This block ends before the frame is traced, so the size is already restored when
      // TracerCadreTitre takes its own guard. From a base of 10 points, a heading is drawn at 16
      // and a section title at 14.
      const GardeTaille garde(c);
      b.DefinirPolice(c, platform::clBlack, listes::kStyleGras);
      TQRVCLBande::FixerTaillePolice(c, garde.taille + (g == kFicheEntete ? 6 : 4));
      c.Fond = platform::ModeFond::Transparent;
      TQRVCLBande::EcrireTexte(c, t, titre, (g == kFicheEntete ? listes::kTexteCentre : listes::kTexteGauche) | platform::DT_NOCLIP,
                               false, "");
    }
    if (g == kFicheTitre) TracerCadreTitre(b, c, t, titre);
    return;
  }
  if (g == kFicheBas) {
    // Column 2 closes the frame in one stroke for the full width, so the other columns have
    // nothing to add.
    if (colonne != 2) return;
    TRect t = r;
    b.LimitesColonnes(t, 2, 7);
    TQRVCLBande::TracerBords(c, t, kBordBas | kBordGauche | kBordDroit, platform::clBlack);
    return;
  }
  if (!Cadre(g)) return;
  const bool libelle = Libelles(g);
  const int motif = Motif(g);
  switch (colonne) {
    case 2:
      TQRVCLBande::TracerBords(c, r, kBordGauche, platform::clBlack);
      return;
    case 3:
      // The pattern sets how far A may extend: a kind 7 row covers columns 3 to 5, kind 8 stops at
      // 4 because C begins at 5, and kind 9 keeps to 3 because B fills 4.
      EcrireZone(b, c, r, 3, motif == 1 ? 5 : motif == 2 ? 4 : 3, listes::LireChamp(l->A), libelle, !eleves || l->GrasA != 0);
      return;
    case 4:
      if (motif == 3) EcrireZone(b, c, r, 4, 4, listes::LireChamp(l->B), libelle, true);
      return;
    case 5:
      if (motif != 1) EcrireZone(b, c, r, 5, 6, listes::LireChamp(l->C), libelle, true);
      return;
    case 6:
      // The students' third pattern has no text D.
      if (motif == 1 || (motif == 3 && !eleves))
        EcrireZone(b, c, r, 6, 7, listes::LireChamp(l->D), libelle, !eleves || l->GrasD != 0);
      return;
    case 7:
      // In a teachers' pattern 3 row, D also covers column 7, so a row that fills D must leave E
      // empty.
      if (motif != 1) EcrireZone(b, c, r, 7, 7, listes::LireChamp(l->E), libelle, true);
      // The students' right side comes from the left edge of column 8 instead, hence the test.
      if (!eleves) TQRVCLBande::TracerBords(c, r, kBordDroit, platform::clBlack);
      return;
    case 8:
      TQRVCLBande::TracerBords(c, r, kBordGauche, platform::clBlack);
      return;
    default:
      return;
  }
}

// ---- The teachers

TFicheImpEnseignantFicheIdent::TFicheImpEnseignantFicheIdent()
    : TFicheImpFicheIdent(kNumeroImpressionFicheEnseignants, false) {
  // Evaluated at each call, so the count shown and the people printed both follow the selection of
  // that moment. It can be replaced; an empty function counts as no selection.
  Selection = [] { return RelationsSelectionneesListe(kGenreEnseignant, shell::kGenreEnseignants); };
}

void TFicheImpEnseignantFicheIdent::FormCreate() {
  if (NombreRessourcesDuGenre(kGenreEnseignant, 0) == 0)
    listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpEnseignantFicheIdent::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  p.DefinirNombreExtraction(static_cast<int32_t>(RelationsListeRessources(kGenreEnseignant, true, false).size()), true);
  p.DefinirNombreTout(static_cast<int32_t>(RelationsListeRessources(kGenreEnseignant, false, false).size()), true);
}

// Uses the same sources as DonnerNombres, so the numbers shown match the people asked for. A
// choice other than the three known ones prints nobody.
std::vector<uint32_t> TFicheImpEnseignantFicheIdent::Personnes() {
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) return Selection ? Selection() : std::vector<uint32_t>{};
  if (choix != listes::kChoixExtraction && choix != listes::kChoixTout) return {};
  return RelationsListeRessources(kGenreEnseignant, choix == listes::kChoixExtraction, false);
}

bool TFicheImpEnseignantFicheIdent::AjouterFiche(uint32_t relation) {
  if (TableRessources == nullptr || TableRelationsRessources == nullptr) return false;
  // Taken before the seeks below move the shared tables' current records.
  const GardePositionsRessources garde;
  // The order matters: the relation must be current before its Seconde can name the resource.
  // Either failure returns before a row is added, so no partial sheet remains.
  if (!XiAllerA(TableRelationsRessources, relation) || !XiAllerA(TableRessources, TableRelationsRessources->Seconde))
    return false;
  const std::string prenom = PrenomRessource(), nom = NomRessourceCourante();
  // Without a first name the surname stands alone, with no leading space.
  AjouterTitre(kFicheEntete, prenom.empty() ? nom : prenom + " " + nom);
  // The first of these blanks is the heading's second row; only the other one shows as a gap.
  AjouterBlanches(2);
  AjouterTitre(kFicheTitre, Traduire("EcrImpEleveFicheIdentIdentite"));
  AjouterBlanches(1);
  Ajouter(kFicheLibelles3, Traduire("EcrImpEnseignantFicheIdentCivilite"), Traduire("EcrImpEleveFicheIdentNom"), {},
          Traduire("EcrImpEleveFicheIdentNomJF"));
  // The slots must mirror the labels row above: A title, B surname, D maiden name, with C left
  // empty because it would share column 6 with D.
  Ajouter(kFicheValeurs3, CiviliteRessourceCourante(), nom, {}, TexteNomJeuneFille());
  Ajouter(kFicheLibelles2);
  Ajouter(kFicheLibelles2, Traduire("EcrImpEleveFicheIdentPrenom"));
  Ajouter(kFicheValeurs2, prenom);
  Ajouter(kFicheLibelles2);
  Ajouter(kFicheLibelles3, Traduire("EcrImpEleveFicheIdentDateNaissance"));
  Ajouter(kFicheValeurs3, TexteDateRessource());
  AjouterCoordonnees(TexteEmail(), TexteAdresse1(), TexteAdresse2(), TexteCodePostal(), TexteVille(), TexteTelFixe(),
                     TexteTelPortable());
  return true;
}

// The return value is true whatever the window's outcome, so it does not tell whether anything was
// printed.
bool LancerImpressionFicheIdent(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpFicheIdent>()>& creer) {
  listes::LancerFicheImpression(
      requeteSeule, [&creer]() -> std::unique_ptr<listes::TFicheImpression> { return creer(); },
      [](listes::TFicheImpression& fiche) {
        listes::TFenetreFicheImpression fenetre(fiche, platform::FenetrePrincipale());
        // The panel is created first, since the controls adjusted below belong to it.
        fenetre.CreerPanneau({});
        // A sheet has no page header or footer (their group is hidden) and is printed upright.
        listes::TQRVCLImprimante& p = *fenetre.QRVCLImprimante1;
        // Hiding the parent removes the whole group around the date box, not just that box.
        if (p.Date != nullptr && p.Date->parentWidget() != nullptr) p.Date->parentWidget()->setVisible(false);
        if (p.Paysage != nullptr) p.Paysage->setEnabled(false);
        fenetre.exec();
      });
  return true;
}

bool ImprimerFichesEnseignants(bool requeteSeule) {
  return LancerImpressionFicheIdent(requeteSeule, [] { return std::make_unique<TFicheImpEnseignantFicheIdent>(); });
}

}  // namespace velcor::ressources
