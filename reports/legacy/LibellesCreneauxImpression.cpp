/*
 * Writes the time labels and tick lines along a printed grid, across the top or down the side,
 * with helpers for label texts, decimal tenths and hour lists. The three printing functions work
 * on slot boundaries between PremierCreneau and DernierCreneau, counting positions from origine in
 * slot sizes. They read page geometry and fonts from globals that must be set beforehand, and each
 * holds a CadreLibelles so the font is put back on exit.
 */
#include "reports/legacy/LibellesCreneauxImpression.h"

#include <charconv>

#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "platform/core/TexteQt.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

// The entry's text and whether it is printed; none outside the table.
bool Entree(int32_t cote, int32_t limite, std::string& texte) {
  // A hidden entry still fills texte although the answer is false; outside the table texte is left
  // alone. Side 0 holds start texts and side 1 end texts.
  if (!LibellesHeures[cote] || limite < 0 || limite >= kNombreLibellesHeures) return false;
  texte = LibelleHeure(cote, limite);
  return LibellesHeures[cote][limite].VisibleImpression != 0;
}

// The whole text must be a number that fits: an empty text, 12a, a leading space or an overflow
// all give 0.
int32_t Entier(std::string_view texte) {
  int32_t v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  return erreur == std::errc() && fin == texte.data() + texte.size() ? v : 0;
}

// The labels' font: the smaller of the base and title heights, regular and at the base height
// afterwards.
class CadreLibelles {
 public:
  CadreLibelles() : hauteur_(std::min(HauteurPolice, HauteurPoliceTitre)) { FixerHauteurPolice(hauteur_); }
  ~CadreLibelles() {
    FixerHauteurPolice(hauteur_);
    OrzPrinter().Canvas().Font.Gras = false;
    FixerHauteurPolice(HauteurPolice);
  }

 private:
  int32_t hauteur_;
};

void Trait(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DeplacerStylo(x1, y1);
  TracerLigneVers(x2, y2);
}

// The start and end texts of boundary d when both are printed and differ.
bool Pause(int32_t d) {
  // An end text of 10:00 and a start text of 10:15 on one boundary make a pause.
  std::string debut, fin;
  return Entree(0, d, debut) && Entree(1, d, fin) && debut != fin;
}

}  // namespace

void ImprimerLibellesCreneaux(bool enTravers, int32_t origine) {
  CadreLibelles cadre;
  platform::Canevas& c = OrzPrinter().Canvas();
  const int32_t parHeure = std::max(1, Geometrie.CreneauxParHeure);
  // Slots in half an hour, never below 1: 4 per hour gives 2, and 3 gives 1.
  const int32_t k = parHeure == 1 ? 1 : parHeure / 2;
  for (int32_t d = PremierCreneau; d <= DernierCreneau; ++d) {
    const int32_t i = d - PremierCreneau;
    std::string debut, fin;
    const bool debutImprime = Entree(0, d, debut);
    const bool finImprimee = Entree(1, d, fin);
    // At inner boundaries a is the start text and b the end text; the last boundary uses its end
    // text for a, and the first has no b. Equal texts are kept once, in b, so a slot ending at
    // 09:00 and another starting then share one label.
    std::string a = d == DernierCreneau && finImprimee ? fin : d != DernierCreneau && debutImprime ? debut : std::string();
    std::string b = d != PremierCreneau && debutImprime ? fin : std::string();
    if (a == b) a.clear();
    std::string a0, b0;
    // The padded copies serve for measuring only; a and b are what is written.
    ZeroEnTete(a, a0);
    ZeroEnTete(b, b0);
    std::string avant;
    // At inner boundaries an end text larger than half a slot is dropped: a height of 22 in a row
    // of 40 exceeds 20.
    if (PremierCreneau < d && d < DernierCreneau && debut != fin && Entree(0, d - 1, avant)) {
      const bool tropGrand = enTravers ? LargeurTexteImprimante(b0) > LargeurColonne / 2 : HauteurTexteImprimante(b0) > HauteurLigne / 2;
      if (tropGrand) b.clear(), b0.clear();
    }
    if (enTravers) {
      const int32_t x = origine + i * LargeurColonne;
      if (DecalageX > 0 && !PlanningParGenre) {
        // A grid right of another: hour numbers, with thick hour lines.
        if (d % parHeure != 0) continue;
        a = std::to_string(d / parHeure);
        c.Font.Gras = true;
        const int32_t w = LargeurTexteImprimante(a);
        // The number is centred in the hour before its line: with 4 slots of 10 per hour, width 12
        // and i at 8, it starts 40 + 14 = 54 from origine. Nearer the left edge no full hour
        // precedes it, so it starts a quarter of the spare width in.
        if (d > 0 && w <= parHeure * LargeurColonne - HauteurPolice / 2)
          EcrireTexteDecale(parHeure > i ? origine + (parHeure * LargeurColonne - w) / 4
                                         : origine + (i - parHeure) * LargeurColonne + (parHeure * LargeurColonne - w) / 2,
                            EnteteHaut, a);
        c.Pen.Largeur = 5;
        Trait(x, d == 0 || d == DernierCreneau ? TitreHaut : EnteteHaut + HauteurTexteImprimante(a) / 2, x, GrilleBas);
        c.Pen.Largeur = 1;
        continue;
      }
      const int32_t h = LargeurColonne * k / 2;
      const int32_t largeurA = LargeurTexteImprimante(a);
      if (!a.empty() && LargeurTexteImprimante(a0) <= h) EcrireTexteDecale(x, EnteteHaut, a);
      if (!b.empty() && LargeurTexteImprimante(b0) <= h && largeurA < x) EcrireTexteDecale(x - largeurA, EnteteHaut, b);
      if (!a.empty() || !b.empty()) Trait(x, EnteteHaut, x, GrilleHaut);
      continue;
    }
    int32_t budgetHauteur = HauteurLigne * k;
    // Two texts share the room when the next boundary is a pause, so the height is halved. Fonts
    // are fitted before the widths are measured below.
    if (Pause(d + 1)) budgetHauteur /= 2;
    if (!a0.empty()) AjusterPoliceHauteur(a0, budgetHauteur);
    if (!b0.empty()) AjusterPoliceHauteur(b0, budgetHauteur);
    const bool decale = AxeGauche + HauteurPolice / 2 < GrilleGauche;
    const int32_t x0 = decale ? AxeGauche + HauteurPolice / 2 : AxeGauche;
    const int32_t budget = GrilleGauche - x0;
    const int32_t y = origine + i * HauteurLigne;
    if (!a.empty() && LargeurTexteImprimante(a0) <= budget) EcrireTexteDecale(x0, y, a);
    if (!b.empty() && LargeurTexteImprimante(b0) <= budget) EcrireTexteDecale(x0, y - HauteurTexteImprimante(a), b);
    if (!a.empty() || !b.empty()) Trait(x0, y, GrilleGauche, y);
  }
}

void ImprimerNumerosHeures(bool enTravers, int32_t origine) {
  CadreLibelles cadre;
  OrzPrinter().Canvas().Font.Gras = true;
  const int32_t parHeure = std::max(1, Geometrie.CreneauxParHeure);
  for (int32_t d = PremierCreneau; d <= DernierCreneau; ++d) {
    if (d % parHeure != 0 || d == 0) continue;
    const int32_t i = d - PremierCreneau;
    const std::string texte = std::to_string(d / parHeure);
    const int32_t w = LargeurTexteImprimante(texte);
    const int32_t h = HauteurTexteImprimante(texte);
    if (enTravers) {
      // The number is centred one slot before the hour line: i at 4, width 12 and columns of 10
      // start it at 4 + 20 = 24, centred at 30. One that does not fit is left out, but its line is
      // still drawn.
      if (w <= parHeure * LargeurColonne)
        EcrireTexteDecale(origine + (2 * LargeurColonne - w) / 2 + (i - 2) * LargeurColonne, EnteteHaut, texte);
      Trait(origine + i * LargeurColonne, EnteteHaut + h / 2, origine + i * LargeurColonne, GrilleBas);
    } else {
      if (h <= parHeure * HauteurLigne && w <= GrilleGauche - AxeGauche)
        EcrireTexteDecale(AxeGauche, origine + (i - 1) * HauteurLigne - h / 2, texte);
      Trait(AxeGauche, origine + i * HauteurLigne, GrilleGauche, origine + i * HauteurLigne);
    }
  }
}

void ImprimerBornesJournee(bool enTravers, int32_t origine) {
  CadreLibelles cadre;
  OrzPrinter().Canvas().Font.Gras = true;
  for (const int32_t d : {PremierCreneau, DernierCreneau}) {
    const bool premiere = d == PremierCreneau;
    // Read directly, so the entry's visibility mark has no say here.
    const std::string texte = LibelleHeure(premiere ? 0 : 1, d);
    const int32_t i = d - PremierCreneau;
    if (enTravers) {
      if (DecalageX == 0) AjusterPoliceLargeur(texte, GrilleGauche - AxeGauche);
      const int32_t w = LargeurTexteImprimante(texte);
      const int32_t h = HauteurTexteImprimante(texte);
      const int32_t x = origine + i * LargeurColonne;
      // A grid right of another writes its first text rightwards from the boundary, off the grid
      // before it; otherwise the text ends at the boundary.
      EcrireTexteDecale(DecalageX > 0 && premiere ? x : x - w, EnteteHaut, texte);
      Trait(x, EnteteHaut + h / 2, x, EnteteHaut + h / 2 + h);
    } else {
      AjusterPoliceLargeur(texte, GrilleGauche - AxeGauche);
      EcrireTexteDecale(AxeGauche, origine - HauteurTexteImprimante(texte) + i * HauteurLigne + HauteurPolice / 8, texte);
    }
    // With equal bounds the second turn would write the start text again.
    if (PremierCreneau == DernierCreneau) break;
  }
}

bool JourneeAvecPauses() {
  for (int32_t d = PremierCreneau + 1; d <= DernierCreneau; ++d) {
    std::string debut, fin;
    if (Entree(0, d, debut) && Entree(1, d, fin) && debut != fin) return true;
  }
  return false;
}

void ZeroEnTete(const std::string& texte, std::string& resultat) {
  resultat = texte;
  if (!resultat.empty() && resultat[0] == ' ') resultat[0] = '0';
}

std::string TexteDixiemes(int32_t valeur) { return std::to_string(valeur / 10) + "." + std::to_string(valeur % 10); }

int32_t DixiemesDeTexte(const std::string& texte) {
  // A comma is looked for before a dot. The digits after it are added as tenths, so one digit is
  // expected: 12,5 gives 120 + 5 = 125, and 12 gives 120.
  std::size_t separateur = texte.find(',');
  if (separateur == std::string::npos) separateur = texte.find('.');
  if (separateur == std::string::npos) return Entier(texte) * 10;
  const std::string_view t(texte);
  return Entier(t.substr(0, separateur)) * 10 + Entier(t.substr(separateur + 1));
}

void SelectionnerElementListe(QComboBox* liste, const std::string& texte, int defaut) {
  const int position = liste->findText(platform::VersQString(texte), Qt::MatchExactly);
  // An absent text selects defaut; -1 there leaves nothing selected.
  liste->setCurrentIndex(position >= 0 ? position : defaut);
}

void RemplirDebutsCreneaux(QComboBox* liste) {
  // Rows are appended, so the list must start empty for row 0 to be boundary 0.
  for (int32_t d = 0; d < Geometrie.CreneauxParJour; ++d) liste->addItem(platform::VersQString(LibelleHeure(0, d)));
}

void RemplirFinsCreneaux(QComboBox* liste) {
  // Row 0 is boundary 1, so a given row names the same slot in both lists.
  for (int32_t d = 1; d <= Geometrie.CreneauxParJour; ++d) liste->addItem(platform::VersQString(LibelleHeure(1, d)));
}

}  // namespace velcor::rapports::ancien
