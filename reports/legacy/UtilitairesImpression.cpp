/*
 * Turns the stored page settings into printer dots and carries a print from its first page to its
 * last, on the printer or in preview windows. A run goes through `DebuterImpression`, then
 * `PageSuivante` between pages, then `TerminerImpression`; each asks the drawing destination
 * whether it is on the printer, so that choice must be made beforehand. Page sizes and resolution
 * come from the printer object in both cases, so a preview is laid out in the printer's dots. The
 * state lives in module-level values, which allows one print at a time.
 */
#include "reports/legacy/UtilitairesImpression.h"

#include <algorithm>

#include "controls/TexteCle.h"
#include "courses/PeriodeTravail.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/GrilleImpression.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "foundation/Fiches.h"
#include "reports/legacy/EcrPrPre.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"

namespace velcor::rapports::ancien {

namespace {

// The values the last conversion started from and those it gave: a second run without a new load
// finds its own results in the state and starts again from the stored values.
struct MiseEnPageConvertie {
  bool Faite = false;
  // Both arrays keep one order: left, top, right and bottom margins, base font height, minimum
  // font height.
  int32_t Stockees[6] = {};
  int32_t Converties[6] = {};
};
MiseEnPageConvertie derniereConversion;

// Multiplies before dividing, so that only the final result is truncated: a 10 mm margin on 4800
// dots for 195 mm gives 48000 / 195 = 246.
int32_t Convertir(uint32_t valeur, uint32_t taille, uint32_t diviseur) {
  return static_cast<int32_t>(taille * valeur / diviseur);
}

void AttacherApercu() {
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  destination.SetSurImprimante(false);
  destination.DefinirImage(FichePrevoir->ImagePrevoir);
  destination.DefinirBoiteDefilement(FichePrevoir->ScrollBox1);
  destination.SetZoom(static_cast<unsigned>(ZoomDestination));
}

void NouvelApercu() {
  // A window whose freeing is still pending is freed now rather than at the next form creation.
  if (AnnulerLiberationDifferee(FichePrevoir)) {
    delete FichePrevoir;
    FichePrevoir = nullptr;
  }
  CreerFiche(FichePrevoir);
  AttacherApercu();
}

}  // namespace

void ConvertirMiseEnPage(int32_t& hauteurPolice) {
  int32_t* valeurs[6] = {&MargeGauche, &MargeHaut, &MargeDroite, &MargeBas, &hauteurPolice, &HauteurPoliceMin};
  // The stored values are reused only if all six still equal the last results; a single difference
  // makes the whole set count as freshly loaded.
  bool inchangees = derniereConversion.Faite;
  for (int i = 0; i < 6 && inchangees; ++i) inchangees = *valeurs[i] == derniereConversion.Converties[i];
  if (!inchangees)
    for (int i = 0; i < 6; ++i) derniereConversion.Stockees[i] = *valeurs[i];
  // Reads the saved copy, since the assignments below overwrite the live values one after the
  // other.
  const auto stockee = [&](int i) { return static_cast<uint32_t>(derniereConversion.Stockees[i]); };

  TOrzPrinter& imprimante = OrzPrinter();
  const uint32_t w = static_cast<uint32_t>(imprimante.PageWidth());
  const uint32_t h = static_cast<uint32_t>(imprimante.PageHeight());
  const uint32_t p = static_cast<uint32_t>(imprimante.ResolutionY());
  const bool paysage = imprimante.Orientation() == TOrientationImprimante::Paysage;
  // An A4 sheet's printable area taken as 280 mm by 195 mm.
  const uint32_t mmLargeur = paysage ? 280 : 195;
  const uint32_t mmHauteur = paysage ? 195 : 280;
  // One millimetre in whole dots, measured across the page: 4800 dots over 195 mm give 24.
  UniteMillimetre = Convertir(1, w, mmLargeur);
  MargeGauche = Convertir(stockee(0), w, mmLargeur);
  MargeDroite = Convertir(stockee(2), w, mmLargeur);
  MargeHaut = Convertir(stockee(1), h, mmHauteur);
  MargeBas = Convertir(stockee(3), h, mmHauteur);
  const uint32_t diviseur = paysage ? 23760 : 33840;
  // Each division truncates, so the order of operations affects the result. In portrait with h =
  // 6768 and p = 600, size 10 gives 520 * 6768 / 33840 = 104, then 104 * 96 / 600 = 16.
  const auto police = [&](uint32_t taille) { return static_cast<int32_t>((taille * 52 * h) / diviseur * 96 / p); };
  hauteurPolice = police(stockee(4));
  HauteurPoliceMin = police(stockee(5));
  // Four fifths of the base height, but never under the minimum: with 16 and a minimum of 13, 12
  // is raised to 13.
  const int32_t reduite = (hauteurPolice * 4) / 5;
  HauteurPoliceReduite = reduite >= HauteurPoliceMin ? reduite : HauteurPoliceMin;

  // Recorded last, once the six values are final, because the next call compares against them.
  for (int i = 0; i < 6; ++i) derniereConversion.Converties[i] = *valeurs[i];
  derniereConversion.Faite = true;
}

// Runs after `ConvertirMiseEnPage`, once per conversion: nothing here detects heights already in
// dots, and a second call would scale them again. At 600 dots per inch, 16 becomes 16 * 600 / 72 =
// 133.
void PolicesConvertiesEnPoints(int32_t& hauteurPolice) {
  const int32_t ppp = std::max(1, OrzPrinter().ResolutionY());
  const auto enPoints = [ppp](int32_t taille) { return std::max(1, taille * ppp / 72); };
  hauteurPolice = enPoints(hauteurPolice);
  HauteurPoliceMin = enPoints(HauteurPoliceMin);
  HauteurPoliceReduite = enPoints(HauteurPoliceReduite);
}

void DebuterImpression() {
  if (OrzCanvasDestination().SurImprimante()) {
    OrzPrinter().BeginDoc();
    return;
  }
  NouvelApercu();
}

// `derniere` matters only to the preview, which passes it to the window; a new window is opened
// even after the last page, and `TerminerImpression` disposes of it.
void PageSuivante(bool derniere) {
  if (OrzCanvasDestination().SurImprimante()) {
    OrzPrinter().NewPage();
    return;
  }
  if (AfficherPagesApercu && FichePrevoir) {
    FichePrevoir->PreparerPage(derniere);
    FichePrevoir->exec();
    NouvelApercu();
    return;
  }
  // Pages no longer shown are drawn over in the same window.
  if (FichePrevoir) AttacherApercu();
}

void TerminerImpression() {
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  if (destination.SurImprimante()) {
    if (OrzPrinter().Impression()) OrzPrinter().EndDoc();
  } else {
    DifererLiberation(FichePrevoir);
  }
  // Detaches the destination from the preview's image and scroll box, as their window is now due
  // to be freed.
  destination.DefinirImage(nullptr);
  destination.DefinirBoiteDefilement(nullptr);
}

int32_t LargeurPage() { return OrzPrinter().PageWidth(); }
int32_t HauteurPage() { return OrzPrinter().PageHeight(); }

bool UneGrilleParPage() { return GrillesEnLargeurPage == 1 && GrillesEnHauteurPage == 1; }

void ImprimerMarquePied(int32_t hauteur) {
  TOrzPrinter& imprimante = OrzPrinter();
  const int32_t h = imprimante.PageHeight();
  const bool paysage = imprimante.Orientation() == TOrientationImprimante::Paysage;
  platform::Canevas& canevas = imprimante.Canvas();
  // Set before the text is measured, because both the right alignment and the distance from the
  // bottom depend on it. A portrait page of 7200 dots gives a height of 40 and a text top at 7160.
  canevas.Font.Hauteur = paysage ? h / 122 : h / 180;
  const std::string marque = controls::TexteCle("ImpAncienMarquePied");
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  destination.TexteEn(imprimante.PageWidth() - destination.LargeurTexte(marque), h - canevas.Font.Hauteur, marque);
  canevas.Font.Hauteur = hauteur;
}

// Margins, font name and the base and minimum font heights are left as they are.
void InitialiserEtatImpression() {
  AfficherPagesApercu = true;
  LancerImpressionDemandee = false;
  SemainesImpression = SemainesConsiderees;
  SemainesTravail = SemainesConsiderees;
  ZoomDestination = 100;
  ZoomApercu = 9;
  GrillesEnLargeurPage = GrillesEnHauteurPage = 1;
  ChoixNFoisM = 1;
  HauteurPoliceLegende = 6;
  ModeTitre = 2;
  AjustementRapide = false;
  MaxCoursSuperposes = 50;
  LargeurMinBloc = 50;
  ListeComposantes = true;
  AvecDatesSemaines = true;
  AvecLibellesHoraires = true;
  MaximumGrillesParPage = true;
  CouleurDeLaMatiere = true;
  DatesDansCours = true;
  SautPageParRessource = false;
  PlageUtileSeule = false;
  UneGrilleParSemaine = false;
  UneLigneParSemaine = false;
  SansProfesseurs = SansCodeProfesseurs = SansCivilite = SansPrenom = false;
  SansLibelleDiplome = SansCodeDiplome = false;
  SansCoursDiplome = SansCoursTD = SansCoursOptions = false;
  NumeroPageImpression = 0;
  CompteurBlocsNumerotes = 0;
  HauteurLigneHaut = 0;
  ChoixRessourcesImpression = 0;
}

void InitialiserCanevas() {
  ViderLargeursConnues();
  platform::Canevas& canevas = OrzPrinter().Canvas();
  canevas.Pen.Largeur = 2;
  canevas.Font.Fixe = false;
  // `HauteurPolice` must already be in dots here, so the conversions come first.
  canevas.Font.Hauteur = HauteurPolice;
  canevas.Font.Couleur = platform::clBlack;
  canevas.Brush.Couleur = platform::clWhite;
  canevas.Pen.Couleur = platform::clBlack;
}

// The canvas must already have the footer's font, since widths and line height are measured with
// it. An empty text leaves just the base line.
int32_t HauteurPiedDePage(int32_t largeur, const std::string& pied) {
  TOrzPrinter& imprimante = OrzPrinter();
  const int32_t h = imprimante.PageHeight();
  const bool paysage = imprimante.Orientation() == TOrientationImprimante::Paysage;
  platform::Canevas& canevas = imprimante.Canvas();
  int32_t lignes = 0;
  std::size_t debut = 0;
  while (debut < pied.size() && lignes < 6) {
    const std::size_t fin = std::min(pied.find('\n', debut), pied.size());
    const int32_t w = canevas.TextWidth(pied.substr(debut, fin - debut));
    // Rounds up to whole lines: a text 2300 wide in a width of 1000 takes 3. An empty line still
    // counts as one, as does any line when the width is not positive.
    lignes += largeur > 0 ? std::max(1, (w + largeur - 1) / largeur) : 1;
    debut = fin + 1;
  }
  // The count is capped again because one long paragraph can carry it past six in a single step.
  return (paysage ? h / 122 : h / 180) + std::min(lignes, 6) * canevas.TextHeight("X");
}

}  // namespace velcor::rapports::ancien
