/*
 * Draws a table of hours under a printed grid, in rows one base font height high and columns one
 * ninth of the grid wide. `ImprimerService` may start with a strip of 52 week boxes, which pushes
 * the rest down one row through `r`; it then writes the row labels, has the accounting computed
 * and asks `Chiffre` for the figures of columns 2 to 9. The computation has to come before the
 * figures, since `Chiffre` reads its results. `EcrireAjuste` shrinks the shared canvas font for a
 * text and puts it back, so that the next cell starts from the base height.
 */
#include "reports/legacy/ServiceImpression.h"

#include <functional>
#include <string>

#include "accounting/ServiceCFA.h"
#include "controls/TexteCle.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ressources.h"
#include "foundation/Calendrier.h"
#include "foundation/Xi.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "screens/resources/ColonnesCFA.h"

namespace velcor::rapports::ancien {

using controls::TexteCle;
using ecrans::TexteA1PeriodeEnseignant;
using ecrans::TexteApportPeriodeEnseignant;
using ecrans::TexteSommePeriode;
using ecrans::TexteT1PeriodeEnseignant;
using ecrans::TexteT2PeriodeEnseignant;
using ecrans::TexteT2ThPeriodeEnseignant;
using ecrans::TexteT3RealisePeriodeEnseignant;

namespace {

// The text fitted in width and in its own height less 4, at the x its width gives, centred in the
// line of y plus 2; the font back to the base height afterwards.
void EcrireAjuste(const std::string& texte, int32_t largeur, int32_t y, const std::function<int32_t(int32_t)>& x) {
  if (largeur > 0) AjusterPoliceLargeur(texte, largeur);
  const int32_t hauteur = HauteurTexteImprimante(texte);
  // The height is measured after the width fit, so a text left 30 dots high is fitted again to 26.
  // At 4 dots or less there is no room to take off and the step is skipped.
  if (hauteur - 4 > 0) AjusterPoliceHauteur(texte, hauteur - 4);
  // `x` is called with the final width, so both fits must be done by now. With a base height of 40
  // and a text 26 high, the vertical offset is (40 - 26) / 2 + 2 = 9.
  EcrireTexteDecale(x(LargeurTexteImprimante(texte)), y + (HauteurPolice - HauteurTexteImprimante(texte)) / 2 + 2, texte);
  FixerHauteurPolice(HauteurPolice);
}

int32_t Somme(const SemainesCFA& t, const TypeDomaineHebdomadaire& semaines) {
  int32_t s = 0;
  // Weeks count from 1 and the array from 0: week 52 reads element 51.
  for (int w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) s += t[static_cast<std::size_t>(w - 1)];
  return s;
}

// The column numbers are the indexes of `kTitres`; column 1 holds the row labels. An empty result
// leaves the cell without a figure.
std::string Chiffre(int colonne, const TypeDomaineHebdomadaire& semaines) {
  switch (colonne) {
    case 2: return TexteApportPeriodeEnseignant(semaines);
    case 3: return TexteT1PeriodeEnseignant(semaines, false, false, "");
    case 4: return TexteT2ThPeriodeEnseignant(semaines, false, false, "");
    case 5: return TexteSommePeriode(Somme(ServiceCFA.T2Prog, semaines), false, false, "");
    // Realised: the T2 hours actually made.
    case 6: return TexteT2PeriodeEnseignant(semaines);
    case 7: return TexteT3RealisePeriodeEnseignant(semaines, false, false, "");
    case 8: return TexteA1PeriodeEnseignant(semaines);
    case 9: return TexteHeuresA2Semaines(semaines);
    default: return {};
  }
}

}  // namespace

void ImprimerService(int32_t& y) {
  if (TableRessources) XiAllerA(TableRessources, static_cast<uint32_t>(RessourceImprimee));
  const int32_t h = HauteurPolice;
  const int32_t y0 = y;
  // The right edge must not lie left of the left one, as the division is unsigned. The remainder
  // is dropped: a grid 1000 wide gives columns of 111, ending 1 dot short.
  const int32_t e = static_cast<int32_t>(static_cast<uint32_t>(GrilleDroite - GrilleGauche) / 9u);
  const int32_t nombre = TMethodesDomaine::NombreSemaines(SemainesImprimees);
  FixerHauteurPolice(h);
  int32_t r = 0;
  if (nombre > 1 && (TMethodesDomaine::EstUnePeriode(SemainesImprimees) || (!AvecDatesSemaines && !AvecNumerosSemaines))) {
    r = 1;
    const std::string semaine = TexteCle("SupPrUtlSEMAINE");
    AjusterPoliceLargeur(semaine, e);
    EcrireTexteDecale(GrilleGauche + e - LargeurTexteImprimante(semaine) - h, y0 + h / 2, semaine);
    FixerHauteurPolice(h);
    // The boxes share the width of the eight figure columns, again rounded down: 888 dots give 17
    // per box.
    const int32_t b = static_cast<int32_t>(static_cast<uint32_t>(GrilleDroite - GrilleGauche - e) / 52u);
    for (int i = 1; i <= 52; ++i) {
      const int32_t x1 = GrilleGauche + e + (i - 1) * b;
      TracerRectangle(x1, y0 + h / 2, x1 + b, y0 + 3 * h / 2);
      // The frame is already drawn, so a week outside the print shows as an empty box.
      if (!SemainesImprimees.Contient(i)) continue;
      const std::string libelle = LibelleDeSemaine(i);
      AjusterPoliceLargeur(libelle, b - 6);
      AjusterPoliceHauteur(libelle, HauteurTexteImprimante(libelle) - 4);
      EcrireTexteDecale(x1 + (b - LargeurTexteImprimante(libelle)) / 2 + 2,
                        y0 + h / 2 + (h - HauteurTexteImprimante(libelle)) / 2 + 2, libelle);
      FixerHauteurPolice(h);
    }
  }
  std::string libelle;
  if (nombre == 1) {
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(SemainesImprimees);
    // A first week of 0 is shown as week 52.
    libelle = TexteCle("SupPrUtl1SEMAINE") + " " + LibelleDeSemaine(premiere == 0 ? 52 : premiere);
  } else {
    libelle = TexteCle("SupConstPeriode7");
  }
  // Row labels end one font height left of the first figure column, whatever their width.
  const int32_t finLibelles = GrilleGauche + e - h;
  const auto aDroite = [&](int32_t w) { return finLibelles - w; };
  EcrireAjuste(libelle, e - 4, y0 + (r + 2) * h, aDroite);
  if (AvecCumul) EcrireAjuste(TexteCle("SupPrUtlCUMUL"), e - 4, y0 + (r + 3) * h, aDroite);

  CalculerServiceEnseignantCFA(true);
  TypeDomaineHebdomadaire cumul{};
  for (int w = 1; w <= TMethodesDomaine::DerniereSemaine(SemainesImprimees); ++w) cumul.Inclure(w);
  // The two null entries let the column number index the array directly. One literal is split
  // after `\xE9` because a hex escape takes in the hex digits that follow it, and the `a` of `al`
  // is one.
  static constexpr const char* kTitres[10] = {nullptr,
                                              nullptr,
                                              "SupConstApport1",
                                              "SupConstT12",
                                              "SupConstT2_conv.5",
                                              "SupConstT2_prog.5",
                                              "SupConstT2_r\xE9" "al.6",
                                              "SupConstT32",
                                              "SupConstA12",
                                              "SupConstA22"};
  const int32_t c = AvecCumul ? 1 : 0;
  for (int i = 2; i <= 9; ++i) {
    const int32_t x1 = GrilleGauche + e * (i - 1);
    const int32_t x2 = GrilleGauche + e * i;
    const auto centre = [&](int32_t w) { return x1 + (e - w) / 2 + 2; };
    // The box covers the title and figure rows, and a third row when the cumulation adds `c`. With
    // the strip too, its bottom is at `y0 + 5 * h`.
    TracerRectangle(x1, y0 + (r + 1) * h, x2, y0 + (r + 3 + c) * h);
    EcrireAjuste(TexteCle(kTitres[i]), e > 4 ? e - 4 : 0, y0 + (r + 1) * h, centre);
    DeplacerStylo(x1, y0 + (r + 2) * h);
    TracerLigneVers(x2, y0 + (r + 2) * h);
    const std::string chiffre = Chiffre(i, SemainesImprimees);
    if (!chiffre.empty()) EcrireAjuste(chiffre, e - 4, y0 + (r + 2) * h, centre);
    if (AvecCumul) {
      DeplacerStylo(x1, y0 + (r + 3) * h);
      TracerLigneVers(x2, y0 + (r + 3) * h);
      const std::string total = Chiffre(i, cumul);
      if (!total.empty()) EcrireAjuste(total, e - 4, y0 + (r + 3) * h, centre);
    }
  }
  // The end is counted from the page's grids, five rows down, so the footer text keeps its place
  // whether the strip and the cumulated row were drawn or not.
  y = HauteurUtile * GrillesEnHauteurPage + 5 * h;
}

}  // namespace velcor::rapports::ancien
