/*
 * Draws a year calendar strip (months, slanted week dates, week numbers) and writes the holiday
 * word across timetable grids. ImprimerCalendrier stacks the rows downwards, each row routine also
 * being callable alone with its own rectangle. The rows share one horizontal scale, a 53rd of the
 * width per week: 52 weeks plus one column for the slant of the date bands. Drawing goes through
 * the printer's single canvas, whose font is shared state, so scope objects put it back once a
 * routine has shrunk it. The holiday routines place their word from the global grid geometry,
 * which must be set beforehand.
 */
#include "reports/legacy/CalendrierImpression.h"

#include <QDate>
#include <cmath>

#include "controls/TexteCle.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/JoursFeries.h"
#include "foundation/Calendrier.h"
#include "platform/ui/Systeme.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

using controls::TexteCle;
using platform::MulDiv;
using platform::TRect;

namespace {

constexpr double kDegres = 180.0 / M_PI;

// Day 0 is 30 December 1899; floor drops the time of day, so 2.75 gives 1 January 1900.
QDate Date(TDateTime d) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d))); }
TDateTime EnDate(const QDate& d) { return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(d)); }

platform::Canevas& Toile() { return OrzPrinter().Canvas(); }

// The font size kept over a routine; the brush left white and clear.
class GardePolice {
 public:
  GardePolice() : hauteur_(Toile().Font.Hauteur), gras_(Toile().Font.Gras) {}
  // The brush is not saved: whatever it was before, callers find it white and clear after the
  // scope.
  ~GardePolice() {
    platform::Canevas& c = Toile();
    c.Font.Hauteur = hauteur_;
    c.Font.Gras = gras_;
    c.Brush.Couleur = platform::clWhite;
    c.Brush.Style = platform::StylePinceau::Vide;
  }
  int32_t Hauteur() const { return hauteur_; }

 private:
  int32_t hauteur_;
  bool gras_;
};

std::string DeuxChiffres(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// `r` gives the width and the height h of one row, not of the whole strip. Months take h, dates 2h
// and numbers h, so with both options on the drawing goes down to r.Top + 4h.
void ImprimerCalendrier(const TRect& r, const TypeDomaineHebdomadaire& semaines) {
  GardePolice garde;
  platform::Canevas& c = Toile();
  const TDateTime premiere = ParametresDeLaBase().PremiereDate();
  const int32_t h = r.Bottom - r.Top;
  c.Font.Gras = true;
  // 52 weeks are 364 days, so the last day is the first plus 363.
  const std::string annees = std::to_string(Date(premiere).year()) + " - " + std::to_string(Date(premiere + 363).year());
  TRect etiquette{r.Left, r.Top, r.Left + static_cast<int32_t>(std::lround(0.11 * (r.Right - r.Left))), r.Top + 2 * h};
  AjusterPoliceLargeur(annees, etiquette.Right - etiquette.Left);
  EcrireTexteDecale(etiquette.Left, etiquette.Top, annees);
  TRect ligne{etiquette.Right, r.Top, r.Right, r.Bottom};
  c.Font.Gras = false;
  // The fitting above shrank the font for the years label; without this the month names would
  // start from that size.
  c.Font.Hauteur = garde.Hauteur();
  ImprimerLigneMois(ligne);
  int32_t bas = ligne.Bottom;
  if (AvecDatesSemaines) {
    const int32_t colonne = (ligne.Right - ligne.Left) / 53;
    // One column wider than the label, because the slanted separator of week 1 leans that far to
    // the right.
    const TRect large{etiquette.Left, bas, etiquette.Right + colonne, bas + 2 * h};
    const TRect rangee{ligne.Left, bas, ligne.Right, bas + 2 * h};
    const std::string texte = TexteCle("SupConstdu-au");
    // Two fits for slanted text: its length against the row height, then its height against the
    // band's thickness measured across the slant. With a column of 30 and 2h = 40, the thickness
    // is 30 * cos(atan(30/40)) = 24 and the angle below is atan(40/30), cut to 53 degrees.
    AjusterPoliceLargeur(" " + texte + " ", 2 * h);
    if (h > 0 && colonne > 0)
      AjusterPoliceHauteur(" " + texte + " ", static_cast<int32_t>(std::lround(colonne * std::cos(std::atan(colonne / (2.0 * h))))));
    const int angle = colonne > 0 ? static_cast<int>(std::atan(2.0 * h / colonne) * kDegres) : 90;
    EcrireTexteDansCase(large, texte, angle, 2);
    c.Font.Hauteur = garde.Hauteur();
    ImprimerLigneDatesSemaines(rangee, semaines, kCouleurSemainesImprimees);
    bas = rangee.Bottom;
  }
  if (AvecNumerosSemaines) {
    const TRect cellule{etiquette.Left, bas, etiquette.Right, bas + h};
    const TRect rangee{ligne.Left, bas, ligne.Right, bas + h};
    const std::string texte = TexteCle(SemainesCalendaires() ? "EcrImpCalendrierNoCalendaire" : "EcrImpCalendrierNoSemaine");
    AjusterPoliceLargeur("X" + texte + " ", cellule.Right - cellule.Left);
    EcrireTexteDansCase(cellule, texte + " ", 0, 2);
    c.Font.Hauteur = garde.Hauteur();
    ImprimerLigneNumerosSemaines(rangee, semaines, kCouleurSemainesImprimees);
  }
}

void ImprimerLigneMois(const TRect& r) {
  GardePolice garde;
  platform::Canevas& c = Toile();
  const int32_t w = (r.Right - r.Left) / 53;
  // With the dates row below, months start one column further right, where the top ends of its
  // slanted separators arrive.
  const int32_t gauche = r.Left + (AvecDatesSemaines ? w : 0);
  const TDateTime premiere = ParametresDeLaBase().PremiereDate();
  const TDateTime derniere = premiere + 363;
  // Width of a day in thousandths of a unit, which keeps precision in integers: with w = 7, about
  // 1003, so day 31 falls 31 units from `gauche` and day 363 at 52 * w.
  const int32_t echelle = MulDiv(52 * w, 1000, static_cast<int>(derniere - premiere));
  const auto xDe = [&](TDateTime d) { return gauche + MulDiv(echelle, static_cast<int>(d - premiere), 1000); };
  QDate mois = Date(premiere);
  mois = QDate(mois.year(), mois.month(), 1);
  int32_t depart = gauche;
  const int32_t hauteurLigne = r.Bottom - r.Top;
  while (true) {
    const QDate suivant = mois.addMonths(1);
    // For a year starting on 1 September with no 29 February in it, `derniere` is 30 August:
    // August ends 2 days past it and is drawn, the next September 32 days past it and ends the
    // loop.
    const int jours = TMethodesCalendrier::NombreJoursDuMois(mois.year(), mois.month());
    // A month mostly outside the year is not drawn.
    if (EnDate(suivant) > derniere + jours / 2.0) break;
    // The end is cut to the row, so a last month running past the year stops at r.Right.
    const int32_t fin = std::clamp(std::max(gauche, xDe(EnDate(suivant))), gauche, r.Right);
    const TRect cellule{std::clamp(depart, gauche, r.Right), r.Top, fin, r.Bottom};
    std::string nom = TMethodesCalendrier::NomDuMois(mois.month(), true, true);
    const int32_t largeur = cellule.Right - cellule.Left;
    if (LargeurTexteImprimante(nom) > largeur) {
      nom = TMethodesCalendrier::NomDuMois(mois.month(), false, true);
      // The smaller font stays for the following months.
      AjusterPoliceLargeur(nom, largeur);
    }
    EcrireTexteDecale(cellule.Left + (largeur - LargeurTexteImprimante(nom)) / 2, r.Top, nom);
    TracerCotes(cellule, 3);
    for (const int32_t x : {cellule.Left, cellule.Right}) {
      DeplacerStylo(x, r.Bottom);
      TracerLigneVers(x, r.Bottom - hauteurLigne / 2);
    }
    // The next cell starts on this same edge, so rounding leaves no gap between months.
    depart = fin;
    mois = suivant;
  }
  (void)c;
}

void ImprimerLigneDatesSemaines(const TRect& r, const TypeDomaineHebdomadaire& semaines, platform::TColor couleur) {
  GardePolice garde;
  const int32_t w = (r.Right - r.Left) / 53;
  const int32_t h = r.Bottom - r.Top;
  const std::string etalon = " 00-00 ";
  AjusterPoliceLargeur(etalon, h);
  // The height is fitted second, since the margin of two "i" widths is measured in the font
  // already fitted to the length.
  if (h > 0)
    AjusterPoliceHauteur(etalon, std::max<int32_t>(0, static_cast<int32_t>(std::lround(w * std::cos(std::atan(static_cast<double>(w) / h)))) -
                                                          2 * LargeurTexteImprimante("i")));
  const TParametresBase& base = ParametresDeLaBase();
  // The band's slope is taken from the vertical, the text's from the horizontal: for w = 30 and h
  // = 40, about 36.9 and 53 degrees.
  const double penteBande = h > 0 ? std::atan(static_cast<double>(w) / h) * kDegres : 0;
  const int angleTexte = w > 0 ? static_cast<int>(std::lround(std::atan(static_cast<double>(h) / w) * kDegres)) : 90;
  TRect cellule{r.Left, r.Top, r.Left + w, r.Bottom};
  for (int semaine = 1; semaine <= 52; ++semaine) {
    // Weeks outside the domain get no band or dates, but their cell still advances, keeping the
    // columns aligned with the numbers row.
    if (semaines.Contient(semaine)) {
      const int debut = Date(TJourTS::DateDuJourDeSemaine(base.PremierJourOuvre(), semaine, base.PremiereDate())).day();
      const int fin = Date(TJourTS::DateDuJourDeSemaine(base.DernierJourOuvre(), semaine, base.PremiereDate())).day();
      TracerParallelogramme(Toile(), cellule, couleur, penteBande, 1);
      EcrireTexteDansCase(TRect{cellule.Left, cellule.Top, cellule.Right + w, cellule.Bottom},
                          DeuxChiffres(debut) + "-" + DeuxChiffres(fin), angleTexte, 1);
    }
    if (semaine == 1) {
      DeplacerStylo(cellule.Left, cellule.Bottom);
      TracerLigneVers(cellule.Left + w, cellule.Top);
    }
    // This closing line leans into the 53rd column, the reason the width is not divided by 52.
    if (semaine == 52) {
      DeplacerStylo(cellule.Right, cellule.Bottom);
      TracerLigneVers(cellule.Right + w, cellule.Top);
    }
    TracerCotes(cellule, 3);
    cellule.Left += w;
    cellule.Right += w;
  }
}

void ImprimerLigneNumerosSemaines(const TRect& r, const TypeDomaineHebdomadaire& semaines, platform::TColor couleur) {
  GardePolice garde;
  // These cells are upright, yet the division stays 53 so that they sit under the feet of the
  // slanted bands.
  const int32_t w = (r.Right - r.Left) / 53;
  AjusterPoliceLargeur(" 52 ", w);
  const bool vide = semaines.EstVide();
  TRect cellule{r.Left, r.Top, r.Left + w, r.Bottom};
  for (int semaine = 1; semaine <= 52; ++semaine) {
    if (semaines.Contient(semaine)) {
      RemplirRectangle(cellule, couleur);
      const std::string libelle = LibelleDeSemaine(semaine);
      EcrireTexteDecale(cellule.Left + (w - LargeurTexteImprimante(libelle)) / 2, cellule.Top, libelle);
      TracerCotes(cellule, 9);
    }
    TracerCotes(cellule, vide ? 15 : semaine == 1 ? 13 : semaine == 52 ? 11 : 6);
    cellule.Left += w;
    cellule.Right += w;
  }
}

// Stops at the first week whose day is not a holiday. An empty domain makes both bounds 0, so week
// 0 alone is tested.
bool JourToujoursFerie(int32_t jour, const TypeDomaineHebdomadaire& semaines) {
  const TDateTime premiere = ParametresDeLaBase().PremiereDate();
  const int32_t p = semaines.EstVide() ? 0 : TMethodesDomaine::PremiereSemaine(semaines);
  const int32_t d = semaines.EstVide() ? 0 : TMethodesDomaine::DerniereSemaine(semaines);
  for (int32_t semaine = p; semaine <= d; ++semaine)
    if (!EstJourFerie(TJourTS::DateDuJourDeSemaine(jour, semaine, premiere))) return false;
  return true;
}

namespace {

// The holiday word at six times the base height in grey; the height and the colour back afterwards.
class MotFerie {
 public:
  MotFerie() : hauteur_(HauteurPolice), couleur_(Toile().Font.Couleur) {
    Toile().Font.Couleur = kCouleurFerie;
    HauteurPolice *= 6;
    Toile().Font.Hauteur = HauteurPolice;
  }
  // The font returns to the base height `HauteurPolice`, not to a height the canvas may have had
  // before.
  ~MotFerie() {
    HauteurPolice = hauteur_;
    Toile().Font.Hauteur = hauteur_;
    Toile().Font.Couleur = couleur_;
  }
  const std::string Mot = TexteCle("SupPrUtlFERIE");

  // Across the grid's width on the row of the day.
  void EnLigne(int32_t rang) {
    AjusterPoliceHauteur(Mot, HauteurLigne / 2);
    AjusterPoliceLargeur(Mot, GrilleDroite - GrilleGauche);
    // Measured after both fits. In a row of 100 a word 50 high starts 25 down and is centred; one
    // shrunk to 30 by the width starts 15 down, nearer the top.
    const int32_t hauteurMot = HauteurTexteImprimante(Mot);
    EcrireTexteDecale(GrilleGauche + (GrilleDroite - GrilleGauche - LargeurTexteImprimante(Mot)) / 2,
                      GrilleHaut + rang * HauteurLigne + hauteurMot / 2, Mot);
  }

 private:
  int32_t hauteur_;
  platform::TColor couleur_;
};

}  // namespace

// Days are rows in orientations 1 and 3, columns otherwise; `jour` is first turned into its rank
// among the working days.
void ImprimerFerieGrille(int32_t jour) {
  MotFerie ferie;
  const int32_t rang = ParametresDeLaBase().IndiceDuJourOuvre(jour, ParametresDeLaBase().PremierJourOuvre());
  if (OrientationGrille == 1 || OrientationGrille == 3) {
    if (UneGrilleParSemaine && UneLigneParSemaine) return;
    ferie.EnLigne(rang);
    return;
  }
  if (GrillesEnLargeurPage == 1) {
    EcrireTexteVertical(GrilleGauche + rang * LargeurColonne, GrilleHaut, GrilleDroite, GrilleBas, LargeurColonne / 2, 90,
                        ferie.Mot);
  } else {
    const int32_t x = GrilleGauche + rang * LargeurColonne - HauteurTexteImprimante(ferie.Mot) / 3;
    // The divisor is half the number of grids both ways, in integers: 2 high and 3 across give 2,
    // 1 and 2 give 1. The floor of 1 prevents a division by zero.
    EcrireTexteVertical(x, GrilleHaut, GrilleDroite, GrilleBas,
                        LargeurColonne / std::max(1, (GrillesEnHauteurPage + GrillesEnLargeurPage) / 2), 90, ferie.Mot);
  }
}

// `position` is already the row or column rank, with no conversion from a day.
void ImprimerFeriePlanning(int32_t position) {
  MotFerie ferie;
  if (OrientationGrille == 1 || OrientationGrille == 3) {
    ferie.EnLigne(position);
    return;
  }
  const int32_t hauteurMot = HauteurTexteImprimante(ferie.Mot);
  const int32_t colonne = GrilleGauche + position * LargeurColonne;
  // The word straddles the column's left edge unless that would start it left of 0: with
  // GrilleGauche = 30, position 0 and a word 100 high, 30 < 50, so x = 10.
  const int32_t x = colonne < hauteurMot / 2 ? GrilleGauche / 3 : colonne - hauteurMot / 2;
  EcrireTexteVertical(x, GrilleHaut, GrilleDroite + hauteurMot, GrilleBas, LargeurColonne / 2, 90, ferie.Mot);
}

}  // namespace velcor::rapports::ancien
