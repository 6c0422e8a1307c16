/*
 * Copies one column of the print settings into the shared run state, then cuts the page and its
 * grids into rectangles in printer dots. ChargerParametresEmploi has to run first, as orientation,
 * margins and font sizes feed everything after it. DefinirGrillesParPage may then replace the
 * counts across and down, CalculerPage derives the size of one grid block from them, and
 * CalculerGrille or CalculerGrilleEnLigne divides that block into columns and rows. Results pass
 * from step to step through globals, so a step run too early works on what the previous print
 * left.
 */
#include "reports/legacy/MiseEnPageEmploi.h"

#include <algorithm>

#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "foundation/Domaine.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/CouloirsImpression.h"
#include "reports/legacy/DialogueAncien.h"
#include "reports/legacy/GrilleImpression.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/ParametresImpressionGrilles.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

bool Paysage() { return OrzPrinter().Orientation() == TOrientationImprimante::Paysage; }

// The time-label band grown by the week texts above the grids (step 3 of the grid).
int32_t BandeLibelles(int32_t haut) {
  int32_t b = haut + 2 * UniteY;
  const bool vide = SemainesImprimees.EstVide();
  // A single run of weeks adds nothing here. With a font height of 80 and both texts on, one grid
  // per page adds 2 * 80 + 80 * 2 = 320 dots; with several grids per page the numbers alone
  // decide, and add 240.
  if (!vide && !TMethodesDomaine::EstUnePeriode(SemainesImprimees) && (AvecDatesSemaines || AvecNumerosSemaines)) {
    const int32_t taille = HauteurPolice;
    if (UneGrilleParPage())
      b += 2 * taille + taille * ((AvecDatesSemaines ? 1 : 0) + (AvecNumerosSemaines ? 1 : 0));
    else if (AvecNumerosSemaines)
      b += 3 * taille;
  }
  return b;
}

// DernierCreneau is exclusive: stored slots 0 to 9 are loaded as 0 and 10, which gives 10 slots.
// The floor of 1 keeps the divisions in DimensionnerGrille away from zero.
int32_t NombreCreneauxImprimes() { return std::max(1, DernierCreneau - PremierCreneau); }
// Both day bounds are included: days 1 to 5 with one skipped day give 4.
int32_t NombreJoursDessines() { return std::max(1, DernierJourImprime - PremierJourImprime + 1 - JoursVides); }
bool JoursEnLignes() { return DispositionPage == 1 || DispositionPage == 3; }

// Columns and rows from the current origin: the sizes change only with the days and slots.
void DimensionnerGrille(int32_t x, int32_t y, bool enLigne, bool tailles) {
  const int32_t n = NombreCreneauxImprimes();
  // The week lines have one row per week of the page, the period layout one per day drawn.
  const int32_t d = enLigne ? std::max(1, LignesSemainesParPage) : NombreJoursDessines();
  TitreHaut = y + HauteurTitreGrille;
  EnteteHaut = BandeLibelles(y == 0 ? HauteurTitreGrille : TitreHaut);
  // UniteY is a fortieth of one block, so multiplying by the grids down keeps this band near a
  // fortieth of the whole grid area. With 4000 dots and two grids, UniteY is 50 and the band 100;
  // the week lines take twice that.
  GrilleHaut = EnteteHaut + (enLigne ? 2 : 1) * GrillesEnHauteurPage * UniteY;
  if (enLigne || JoursEnLignes()) {
    JoursEnLignesGaucheLibelle = x + LargeurBlocGrille / 150;
    AxeGauche = JoursEnLignesGaucheLibelle;
    GrilleGauche = JoursEnLignesGaucheLibelle + 2 * UniteX;
    // Without this flag the previous column and row sizes stay, and only the positions follow the
    // origin.
    if (tailles) {
      LargeurColonne = std::max(1, (x + LargeurBlocGrille - GrilleGauche) / n);
      HauteurLigne = std::max(1, (y + HauteurBlocGrille - GrilleHaut) / d);
    }
    // The far edges are rebuilt from the rounded sizes, not taken from the block, so the last line
    // falls exactly on a column or row. A width of 1900 over 11 slots gives columns of 172 and an
    // edge 1892 dots from the left one.
    GrilleDroite = GrilleGauche + LargeurColonne * n;
    GrilleBas = GrilleHaut + d * HauteurLigne;
  } else {
    JoursEnLignesGaucheLibelle = x;
    AxeGauche = x;
    GrilleGauche = x + UniteX;
    if (tailles) {
      // In this layout the slots run down and the days across, so n and d change places.
      HauteurLigne = std::max(1, (y + HauteurBlocGrille - GrilleHaut) / n);
      LargeurColonne = std::max(1, (x + LargeurBlocGrille - GrilleGauche) / d);
    }
    GrilleBas = GrilleHaut + n * HauteurLigne;
    GrilleDroite = GrilleGauche + d * LargeurColonne;
  }
  // RecalculerGrille and PositionnerGrilleSuivante read their origin back from these two.
  OrigineGrilleX = x;
  OrigineGrilleY = y;
  // The header texts that do not fit in the right margin go from there.
  LigneHautX = GrilleDroite - LargeurBlocGrille / 5;
}

void Grille(bool enLigne) {
  // A first slot equal to the end slot prints the whole day.
  if (DernierCreneau == PremierCreneau) DernierCreneau = PremierCreneau + Geometrie.HeuresParJour * Geometrie.CreneauxParHeure;
  // DimensionnerGrille reads these units and the title height, so they are set before it. A block
  // of 1900 by 2900 gives units of 95 and 72, a title band of 100 and a title font of 108.
  UniteX = LargeurBlocGrille / 20;
  UniteY = HauteurBlocGrille / 40;
  HauteurTitreGrille = HauteurBlocGrille / 29;
  HauteurPoliceTitre = std::max(1, (3 * UniteY) / 2);
  DimensionnerGrille(0, 0, enLigne, true);
  // The origin is still (0, 0) here, so these are the edges of the first position, which
  // RemettreGrilleEnHaut needs later.
  GrilleDroitePremiere = GrilleDroite;
  GrilleBasPremiere = GrilleBas;
  LargeursPlumes(TailleStandardConvertie, PlumeEpaisse, PlumeFine);
}

// Tells the two repositioning routines which layout to repeat. The loading routines set it, while
// CalculerGrille and CalculerGrilleEnLigne pass their own value, so the loader and the calculation
// must be of the same kind.
bool grilleEnLigne = false;

}  // namespace

TReglagesEmploi ReglagesEmploi(int32_t colonne) {
  const TypeParametresImpressionGrilles p = ParametresGrilles();
  // A column outside the table reads the nearest end one, so -1 gives column 0, and the arrays are
  // not read out of bounds.
  const int32_t k = std::clamp(colonne, 0, TypeParametresImpressionGrilles::kSlots - 1);
  TReglagesEmploi r;
  r.MargeGauche = p.MargeGaucheMm[k];
  r.MargeHaut = p.MargeHautMm[k];
  r.MargeDroite = p.MargeDroiteMm[k];
  r.MargeBas = p.MargeBasMm[k];
  r.PremierJour = p.PremierJourImprime[k];
  r.DernierJour = p.DernierJourImprime[k];
  r.PremierCreneau = p.PremierCreneauImprime[k];
  r.DernierCreneau = p.DernierCreneauImprime[k];
  r.TailleStandard = p.TaillePoliceStandard[k];
  r.TailleMinimale = p.TaillePoliceMinimale[k];
  r.GrillesParPage = p.GrillesParPage[k];
  r.GrillesEnLargeur = p.GrillesEnLargeurPage[k];
  r.GrillesEnHauteur = p.GrillesEnHauteurPage[k];
  r.PiedDePage = p.TextePiedDePage[k];
  r.NomPolice = p.NomPoliceImpression[k];
  r.Indisponibilites = p.AvecIndisponibilites[k];
  r.DateHeure = p.AvecDateHeure[k];
  r.NumeroPage = p.AvecNumeroPage[k];
  r.FondUni = p.FondUni[k];
  r.FondCouleurCours = p.FondCouleurCours[k];
  r.HorairesDansCours = p.HorairesDansCours[k];
  r.GrilleEnFond = p.GrilleEnFond[k];
  r.CouleurMatiere = p.CouleurDeLaMatiere[k];
  r.LibellesHoraires = p.LibellesHoraires[k];
  r.GrilleParSemaine = p.GrilleParSemaine[k];
  r.PlageUtile = p.PlageUtile[k];
  r.MaximumParPage = p.MaximumParPage[k];
  r.SautPageRessource = p.SautPageRessource[k];
  r.Portrait = p.Portrait[k];
  r.JoursEnLignes = p.JoursEnLignes[k];
  r.RegrouperParties = p.RegrouperParties[k];
  r.CouleurSite = p.CouleurDuSite[k];
  r.ModeTitre = p.ModeTitre[k];
  // The driver's own fields: the dated text of the weeks (default on), one grid per run of weeks,
  // the week-number line, the week strip of teachers' grids (default on), one line per week.
  r.TexteSemaines = p.OptionGrille25[k];
  r.PlusieursPeriodes = p.OptionGrille26[k];
  r.NumerosSemaines = p.OptionGrille28[k];
  r.BandeauSemaines = p.OptionGrille37[k];
  r.UneLigneParSemaine = p.OptionGrille65[k];
  return r;
}

TCasesContenu CasesContenu(int32_t genre) {
  const TypeParametresImpressionGrilles p = ParametresGrilles();
  const int32_t k = std::clamp(genre, 0, TypeParametresImpressionGrilles::kSlots - 1);
  TCasesContenu c;
  // The stored flags say what to hide, hence the negations: a column with all of them false shows
  // every item.
  c.Professeurs = !p.SansProfesseurs[k];
  c.Civilite = !p.SansCivilite[k];
  c.Prenom = !p.SansPrenom[k];
  c.Groupes = !p.SansRegroupements[k];
  c.LibelleDiplome = !p.SansLibelleDiplome[k];
  c.TD = !p.SansTD[k];
  c.Options = !p.SansOptions[k];
  c.Salles = !p.SansSalles[k];
  c.LibelleMatiere = !p.SansLibelleMatiere[k];
  c.Ponderation = !p.SansPonderation[k];
  c.Typologie = !p.SansTypologie[k];
  c.Memo = !p.SansMemo[k];
  c.CodeMatiere = !p.SansCodeMatiere[k];
  c.CodeDiplome = !p.SansCodeDiplome[k];
  c.CodeProfesseurs = !p.SansCodeProfesseurs[k];
  c.Sites = !p.SansSites[k];
  return c;
}

void ChargerParametresEmploi() {
  const TReglagesEmploi r = ReglagesEmploi(IndiceParametresImpression);
  ReglagesCourants = r;
  // The conversion depends on the page's orientation: it is set first.
  OrzPrinter().DefinirOrientation(r.Portrait ? TOrientationImprimante::Portrait : TOrientationImprimante::Paysage);
  MargeGauche = r.MargeGauche;
  MargeHaut = r.MargeHaut;
  MargeDroite = r.MargeDroite;
  MargeBas = r.MargeBas;
  PremierJourImprime = r.PremierJour;
  DernierJourImprime = r.DernierJour;
  PremierCreneau = r.PremierCreneau;
  // The stored last slot is included in the print; the run state holds the slot after it, which
  // NombreCreneauxImprimes relies on.
  DernierCreneau = r.DernierCreneau + 1;
  // Every printed day is drawn until a useful range skips some.
  JoursVides = 0;
  JoursCompactes = false;
  HauteurPolice = r.TailleStandard;
  HauteurPoliceMin = r.TailleMinimale;
  TailleStandardStockee = r.TailleStandard;
  MaxCoursSuperposes = 50;
  LargeurMinBloc = 50;
  // The margins and sizes above are still in the units of the settings, so they must be in place
  // before this call.
  ConvertirMiseEnPage(HauteurPolice);
  // Taken between the two conversion calls: the pens follow the value left by the first.
  TailleStandardConvertie = HauteurPolice;
  PolicesConvertiesEnPoints(HauteurPolice);
  PoidsLegende = UniteMillimetre;
  // Scales the converted height to what a size of 6 would have: a standard size of 8 converted to
  // 96 gives 72. A stored size of 0 would divide by zero, so the height is then used as it is.
  HauteurPoliceLegende = r.TailleStandard > 0 ? HauteurPolice * 6 / r.TailleStandard : HauteurPolice;
  HauteurPoliceBloc = HauteurPolice;
  OrzPrinter().Canvas().Font.Hauteur = HauteurPolice;

  AvecDateHeure = r.DateHeure;
  AvecNumeroPage = r.NumeroPage;
  FondUni = r.FondUni;
  FondCouleurCours = r.FondCouleurCours;
  CouleurDeLaMatiere = r.CouleurMatiere;
  CouleurDuSite = r.CouleurSite;
  HorairesDansCours = r.HorairesDansCours;
  GrilleHorairesEnFond = r.GrilleEnFond;
  AvecLibellesHoraires = r.LibellesHoraires;
  AvecIndisponibilites = r.Indisponibilites;
  // The clamp comes before the narrowing, otherwise a stored -1 would turn into 255.
  ModeTitre = static_cast<uint8_t>(std::clamp(r.ModeTitre, 0, 6));
  UneGrilleParSemaine = r.GrilleParSemaine;
  UneLigneParSemaine = r.UneLigneParSemaine;
  AvecDatesSemaines = r.TexteSemaines;
  AvecNumerosSemaines = r.NumerosSemaines;
  BandeauCalendrier = r.BandeauSemaines;
  RegrouperParties = r.RegrouperParties;
  AjustementRapide = PrioriteVitesse == 1;
  PlageUtileSeule = r.PlageUtile;
  SautPageParRessource = r.SautPageRessource;
  TextePiedImpression = r.PiedDePage;
  NomPoliceImpression = r.NomPolice;
  // CalculerPage divides by these counts, so a stored 0 becomes 1.
  GrillesEnLargeurPage = std::max(1, r.GrillesEnLargeur);
  GrillesEnHauteurPage = std::max(1, r.GrillesEnHauteur);
  ChoixNFoisM = r.GrillesParPage;
  grilleEnLigne = false;
}

void ChargerParametresEmploiEnLigne() {
  // The title mode and the week text come from the kind's settings as in the period layout, not
  // from whatever an earlier run left.
  ChargerParametresEmploi();
  // These lines must follow the load, which sets the same three variables itself.
  AvecLibellesHoraires = false;
  HorairesDansCours = false;
  grilleEnLigne = true;
}

void DefinirGrillesParPage(int32_t nombre) {
  struct Ligne {
    int32_t jusqua, largeur, hauteur;
  };
  // Landscape across x down; portrait exchanges them.
  static constexpr Ligne kTable[] = {{1, 1, 1},   {2, 2, 1},   {3, 3, 1},   {4, 2, 2},   {6, 3, 2},   {8, 4, 2},
                                     {9, 3, 3},   {10, 5, 2},  {12, 4, 3},  {15, 5, 3},  {16, 4, 4},  {18, 6, 3},
                                     {20, 5, 4},  {25, 5, 5},  {36, 6, 6},  {49, 7, 7}};
  // Outside the table's range the counts loaded from the settings stay.
  if (nombre < 1 || nombre > 49) return;
  for (const Ligne& l : kTable) {
    // The first row large enough is taken, so some places can stay empty: 5 grids use the row for
    // 6, which is 3 across and 2 down in landscape, 2 across and 3 down in portrait. The rows must
    // stay in rising order for this.
    if (nombre > l.jusqua) continue;
    const bool paysage = Paysage();
    GrillesEnLargeurPage = paysage ? l.largeur : l.hauteur;
    GrillesEnHauteurPage = paysage ? l.hauteur : l.largeur;
    return;
  }
}

void CalculerPage() {
  const int32_t w = LargeurPage() - MargeGauche - MargeDroite;
  const int32_t h = HauteurPage() - MargeHaut - MargeBas;
  platform::Canevas& c = OrzPrinter().Canvas();
  // The footer and the letter below are measured with the canvas font, so it is chosen before
  // them.
  c.Font.Nom = NomPoliceImpression;
  c.Font.Hauteur = HauteurPolice;
  HauteurPieds = HauteurPiedDePage(w, TextePiedImpression);
  LargeurBlocGrille = w / std::max(1, GrillesEnLargeurPage);
  const int32_t a = HauteurTexteImprimante("A");
  HauteurEntete = 0;
  // With a text height of 100 and three component lines this takes 500 dots; a week strip then
  // adds 400 for a single run of weeks or when no week text is on, and 300 otherwise.
  if (ComposantesImprimees) HauteurEntete = a * (LignesComposantes + 2);
  if (BandeSemainesImprimee) {
    const bool simple = TMethodesDomaine::EstUnePeriode(SemainesImprimees) || (!AvecDatesSemaines && !AvecNumerosSemaines);
    HauteurEntete += a * (simple ? 4 : 3);
  }
  // Footer and header are taken off once for the page, and what remains is shared by the grids
  // down it.
  HauteurBlocGrille = (h - HauteurPieds - HauteurEntete) / std::max(1, GrillesEnHauteurPage);
  LargeurUtile = LargeurBlocGrille;
  HauteurUtile = HauteurBlocGrille;
  HauteurLigneHaut = std::max(1, HauteurBlocGrille / 29);
  LigneHautY = 0;
  const bool paysage = Paysage();
  const bool lignes = ReglagesCourants.JoursEnLignes || (UneGrilleParSemaine && UneLigneParSemaine);
  // Landscape counts 2 and days as rows 1, so landscape with rows gives 3. JoursEnLignes tests for
  // the odd values.
  DispositionPage = static_cast<uint8_t>((paysage ? 2 : 0) + (lignes ? 1 : 0));
  OrientationGrille = DispositionPage;
}

void CalculerGrille() { Grille(false); }

void CalculerGrilleEnLigne() { Grille(true); }

// For use after the printed days or slots change: column and row sizes are worked out again at the
// current origin.
void RecalculerGrille() { DimensionnerGrille(OrigineGrilleX, OrigineGrilleY, grilleEnLigne, true); }

// Moves the rectangles to the current origin and keeps the sizes, so the grids of a page stay
// alike.
void PositionnerGrilleSuivante() { DimensionnerGrille(OrigineGrilleX, OrigineGrilleY, grilleEnLigne, false); }

void RemettreGrilleEnHaut() {
  // Only the far edges go back; the origin, title and near edges keep their last values.
  GrilleDroite = GrilleDroitePremiere;
  GrilleBas = GrilleBasPremiere;
}

void LargeursPlumes(int32_t standard, int32_t& epaisse, int32_t& fine) {
  epaisse = standard < 32 ? 2 : standard / 32;
  fine = std::max(1, standard / 16);
}

}  // namespace velcor::rapports::ancien
