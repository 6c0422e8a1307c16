/*
 * Prints calendars in two modes, a general chart of 52 weeks or a page of months per calendar, and
 * holds the dialog that sets the options. TFicheImpCalendrier keeps the options in the print
 * parameter records, and ClickButton turns them into a list of rows for one run. The report then
 * asks for rows through OnLire, which sets Courante, and the column functions draw them. Those are
 * free functions that reach the run through ImpressionCalendrierCourante, so it must be set before
 * the report is prepared.
 */
#include "reports/lists/FicheImpCalendrier.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/VclDialogue.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/base/TextesCourts.h"
#include "data/tables/JoursFeries.h"
#include "foundation/Calendrier.h"
#include "foundation/Xi.h"
#include "grid/FicheCalendrier.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "reports/lists/QRVCLImprimante.h"
#include "reports/lists/QRVCLReport.h"

namespace velcor::listes {

using platform::Canevas;
using platform::TColor;
using platform::TRect;
using platform::VersQString;

// Points to a local of ClickButton during a run and is null again when the click ends. The column
// functions return without drawing when it is null.
TImpressionCalendrier* ImpressionCalendrierCourante = nullptr;

namespace {

// The A and B colours alternate from one printed calendar to the next; the second pair holds the
// paler tints of the same calendars' period rows.
constexpr TColor kCalendrierA = platform::RGB(255, 204, 51), kCalendrierB = platform::RGB(153, 255, 153);
constexpr TColor kPeriodeA = platform::RGB(255, 255, 204), kPeriodeB = platform::RGB(227, 253, 227);
constexpr uint8_t kTout = kBordHaut | kBordDroit | kBordBas | kBordGauche;
constexpr unsigned kCentre = platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE;

rapports::TFontStyles Gras(bool g) { return g ? rapports::ElementEnsemble(rapports::fsBold) : 0; }

// The table's position is saved and restored around the search, so a caller that is walking the
// table is not moved. The record is returned by value; with no table, or for an unknown number, it
// is the default c{}.
TypeCalendrier Calendrier(uint32_t numero) {
  TypeCalendrier c{};
  if (TableCalendriers == nullptr) return c;
  SauverPositionCalendriers();
  if (XiAllerA(TableCalendriers, numero)) c = *TableCalendriers;
  RestaurerPositionCalendriers();
  return c;
}

std::string NomAffiche(const TypeCalendrier& c) {
  const std::string nom = LireChampCourt(c.Nom, kLongueurNomCalendrier);
  return nom.empty() ? TraduireCle(grille::kCleCalendrierParDefaut) : nom;
}

// A week is in the union when at least one period holds it: weeks 1 to 10 and 8 to 20 give 1 to
// 20. NombreSemaines then counts 20, not 23, as shared weeks count once.
TypeDomaineHebdomadaire Union(const TypeCalendrier& c) {
  TypeDomaineHebdomadaire u;
  for (const auto& p : c.Periodes)
    for (size_t i = 0; i < sizeof u.Octets; ++i) u.Octets[i] |= p.Octets[i];
  return u;
}

int32_t NombreSemaines(const TypeDomaineHebdomadaire& d) {
  int32_t n = 0;
  for (int w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w) n += d.Contient(w);
  return n;
}

std::string LibelleSemaine(int w) {
  const bool cal = ImpressionCalendrierCourante && ImpressionCalendrierCourante->SemainesCalendaires;
  return TMethodesCalendrier::LibelleSemaine(w, cal, ParametresDeLaBase().PremiereDate());
}

// Only a first letter from a to z is raised, an accented one is left as it is. That is enough for
// the French month names, none of which begins with an accent.
std::string Majuscule(std::string t) {
  if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
  return t;
}

// Completes the page with empty rows.
void CompleterPage(std::vector<TLigneImpCalendrier>& l, int32_t p) {
  // A page size of 0 would make the modulo divide by zero. With p = 20, 14 rows receive 6 blank
  // ones, while 20 rows or an empty list receive none.
  if (p <= 0) return;
  while (l.size() % static_cast<size_t>(p) != 0) l.push_back({});
}

// A font reduced to fit one cell is the report's again for the next.
struct GardePolice {
  Canevas& c;
  platform::Police p;
  // Runs on every way out of the drawing function, early returns included, so the code there can
  // shrink the font or make it bold freely.
  ~GardePolice() { c.Font = p; }
};

// The chart column is cut into 53 parts for its 52 weeks, and DessinerGraphiqueGeneral divides the
// same way. The count box in the label column therefore has the width of one week cell: 1060 dots
// give 20.
int32_t LargeurSemaine(TQRVCLBande* b) {
  TRect g{};
  b->LimitesColonnes(g, 2, 2);
  return g.Largeur() / 53;
}

}  // namespace

// The screen's zone is 22 bytes: 0 to 3 are single options, 4 to 8 the five periods, 9 to 20 the
// twelve months, 21 the legend. A non-zero byte reads as true.
TOptionsImpCalendrier LireOptionsImpCalendrier(const TEnregistrementParametresImpression& e) {
  const uint8_t* p = e.data() + kDebutZoneEcran;
  TOptionsImpCalendrier o;
  o.Detaille = p[0] != 0;
  o.UnParPage = p[1] != 0;
  o.PeriodesVides = p[2] != 0;
  o.NumerosSemaine = p[3] != 0;
  for (size_t i = 0; i < 5; ++i) o.Periodes[i] = p[4 + i] != 0;
  for (size_t i = 0; i < 12; ++i) o.Mois[i] = p[9 + i] != 0;
  o.Legende = p[21] != 0;
  return o;
}

// The places must stay those of LireOptionsImpCalendrier, or records already stored would be read
// wrongly. Bytes outside the 22 are not touched, so the rest of the record survives.
void EcrireOptionsImpCalendrier(const TOptionsImpCalendrier& o, TEnregistrementParametresImpression& e) {
  uint8_t* p = e.data() + kDebutZoneEcran;
  p[0] = o.Detaille;
  p[1] = o.UnParPage;
  p[2] = o.PeriodesVides;
  p[3] = o.NumerosSemaine;
  for (size_t i = 0; i < 5; ++i) p[4 + i] = o.Periodes[i];
  for (size_t i = 0; i < 12; ++i) p[9 + i] = o.Mois[i];
  p[21] = o.Legende;
}

std::vector<TLigneImpCalendrier> LignesCalendrierGeneral(const std::vector<uint32_t>& calendriers,
                                                        const TOptionsImpCalendrier& o, bool noirEtBlanc,
                                                        int32_t p) {
  std::vector<TLigneImpCalendrier> lignes;
  int32_t imprimes = 0;
  for (uint32_t numero : calendriers) {
    const TypeCalendrier c = Calendrier(numero);
    std::vector<int> periodes;
    for (int k = 0; k < kNombrePeriodesCalendrier; ++k)
      if (o.PeriodesVides || !c.Periodes[k].EstVide()) periodes.push_back(k);
    const auto n = static_cast<int32_t>(periodes.size());
    // A calendar without a period to print gets no title row either, and it does not advance
    // imprimes, so the colours still alternate between the calendars that are printed.
    if (n == 0) continue;
    // A block that fits a page is not split: the page is completed first.
    const int32_t reste = p > 0 ? p - static_cast<int32_t>(lignes.size() % static_cast<size_t>(p)) : 0;
    // With p = 20 and 17 rows, 3 are left; a calendar of 4 periods needs 5, so 3 blank rows come
    // first. At a page start reste equals p and nothing is added. A block longer than a page is
    // not moved and runs over the break.
    if (p > 0 && n + 1 <= p && n + 1 > reste) CompleterPage(lignes, p);
    TLigneImpCalendrier l;
    l.Genre = kLigneCalendrier;
    l.Calendrier = numero;
    l.Texte = NomAffiche(c);
    l.Semaines = Union(c);
    // The drawing uses this count to stretch the title cell down over the period rows that follow
    // it.
    l.Periodes = n;
    const bool a = imprimes % 2 == 0;
    l.Couleur = noirEtBlanc ? platform::clSilver : a ? kCalendrierA : kCalendrierB;
    lignes.push_back(l);
    for (int k : periodes) {
      TLigneImpCalendrier pl;
      pl.Genre = kLignePeriode;
      pl.Calendrier = numero;
      const std::string nom = LireChampCourt(c.NomsPeriodes[k], kLongueurNomPeriode);
      // \xE9 is the Latin-1 byte of "é", written as an escape so that the key does not depend on
      // the source file's encoding. An unnamed period is shown by its number from 1, hence k + 1.
      pl.Texte = nom.empty() ? TraduireCle("SupConstP\xE9riode2") + " " + std::to_string(k + 1) : nom;
      pl.Semaines = c.Periodes[k];
      pl.Couleur = noirEtBlanc ? platform::clWhite : a ? kPeriodeA : kPeriodeB;
      lignes.push_back(pl);
    }
    ++imprimes;
    if (o.UnParPage) CompleterPage(lignes, p);
  }
  return lignes;
}

// Each calendar gives one row, completed to a full page. Calendar i, counted from 0, thus stands
// at index i * p, and DessinerPageDetaillee relies on this to find a page's calendar from the page
// number alone.
std::vector<TLigneImpCalendrier> LignesCalendrierDetaille(const std::vector<uint32_t>& calendriers, int32_t p) {
  std::vector<TLigneImpCalendrier> lignes;
  for (uint32_t numero : calendriers) {
    const TypeCalendrier c = Calendrier(numero);
    TLigneImpCalendrier l;
    l.Genre = kLigneCalendrier;
    l.Calendrier = numero;
    l.Texte = NomAffiche(c);
    l.Semaines = Union(c);
    lignes.push_back(l);
    CompleterPage(lignes, p);
  }
  return lignes;
}

std::vector<TPlaceMois> PlacesMois(const std::array<bool, 12>& mois, bool portrait) {
  const int32_t parLigne = portrait ? 3 : 4;
  int32_t dernier = 0, premier = 0;
  for (int32_t m = 1; m <= 12; ++m)
    if (mois[static_cast<size_t>(m - 1)]) {
      dernier = m;
      if (premier == 0) premier = m;
    }
  std::vector<TPlaceMois> places;
  if (premier == 0) return places;
  int32_t place = 0;
  for (int32_t m = premier; m <= dernier; ++m, ++place)
    if (mois[static_cast<size_t>(m - 1)]) places.push_back({m, place / parLigne, place % parLigne});
  return places;
}

// The pair is columns, then lines: four periods cut a day 2 by 2, three stack in a single column.
std::pair<int32_t, int32_t> DivisionJour(int32_t k) {
  switch (k) {
    case 2: return {1, 2};
    case 3: return {1, 3};
    case 4: return {2, 2};
    case 5: return {2, 3};
    default: return {1, 1};
  }
}

// Periods count from 1 here, while cal.Periodes counts from 0. A number outside 1 to 5 gives
// white.
TColor CouleurPeriode(int32_t periode) {
  static constexpr TColor kCouleurs[5] = {platform::RGB(181, 243, 181), platform::RGB(255, 204, 153),
                                          platform::RGB(255, 255, 153), platform::RGB(204, 255, 255),
                                          platform::RGB(255, 153, 204)};
  return periode >= 1 && periode <= 5 ? kCouleurs[periode - 1] : platform::clWhite;
}

// ---- the general calendar ----

void DessinerLibelleGeneral(TQRVCLBande* b, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r) {
  // In this mode the report has four fixed rows: years, dates on two rows, week numbers. The rows
  // after them come from ic->Lignes.
  TImpressionCalendrier* ic = ImpressionCalendrierCourante;
  if (ic == nullptr) return;
  const GardePolice garde{c, c.Font};
  const int32_t w = LargeurSemaine(b);
  const double premier = ParametresDeLaBase().PremiereDate();
  if (etat.LigneFixe) {
    if (ligne == 0) {
      b->LimitesLignes(r, 0, 1);
      // 52 weeks are 364 days, so the last day is the first plus 363.
      const std::string annees = std::to_string(platform::DecoderDate(premier).Annee) + " - " +
                                 std::to_string(platform::DecoderDate(premier + 363).Annee);
      b->DefinirPolice(c, platform::clBlack, Gras(true));
      TQRVCLBande::EcrireTexte(c, r, annees, platform::DT_CENTER | platform::DT_VCENTER | platform::DT_WORDBREAK, false, "");
    } else if (ligne == 1) {
      b->LimitesLignes(r, 1, 2);
      b->DefinirPolice(c, platform::clBlack, 0);
      const std::string t = TraduireCle("SupConstdu-au");
      TQRVCLBande::ReduirePoliceLargeur(c, t, r.Largeur(), 3);
      // The slant matches that of the date cells in DessinerGraphiqueGeneral, a rise of the band's
      // height over one week's width: 40 dots over 20 give about 63 degrees.
      const double angle = std::atan2(2.0 * r.Hauteur() / 2, std::max(w, 1)) * 180 / M_PI;
      TQRVCLBande::EcrireTexteIncline(c, r, t, angle, 1);
    } else if (ligne == 3) {
      const std::string t = TraduireCle(ic->SemainesCalendaires ? "EcrImpCalendrierNoCalendaire" : "EcrImpCalendrierNoSemaine");
      b->DefinirPolice(c, platform::clBlack, 0);
      // Two extra characters are measured with the text, so that the right-aligned label keeps
      // some room at its left.
      TQRVCLBande::ReduirePoliceLargeur(c, "XX" + t, r.Largeur(), 1);
      TQRVCLBande::EcrireTexte(c, r, t, platform::DT_RIGHT | platform::DT_VCENTER | platform::DT_SINGLELINE, false, "");
    }
    return;
  }
  // Blank rows are there to complete a page and draw nothing.
  if (!etat.LigneLue || ic->Courante == nullptr || ic->Courante->Genre == kLigneCalendrierVide) return;
  const TLigneImpCalendrier& l = *ic->Courante;
  TRect cellule = r;
  cellule.Right -= w;
  if (l.Genre == kLigneCalendrier) {
    // The title cell covers its own row and the l.Periodes rows below. Period rows are drawn later
    // and start w further right, so a strip of the calendar's colour stays visible beside them;
    // this needs the rows drawn from top to bottom.
    b->LimitesLignes(cellule, ligne, ligne + static_cast<uint32_t>(l.Periodes));
    b->RemplirFond(c, cellule, l.Couleur, false);
    b->DefinirPolice(c, platform::clBlack, Gras(true));
    TRect texte{cellule.Left + 2, cellule.Top, cellule.Right - 2, cellule.Top + r.Hauteur()};
    TQRVCLBande::EcrireTexte(c, texte, l.Texte, platform::DT_LEFT | platform::DT_TOP | platform::DT_SINGLELINE, true, ".");
  } else {
    cellule.Left += w;
    b->RemplirFond(c, cellule, l.Couleur, false);
    b->DefinirPolice(c, platform::clBlack, 0);
    TRect texte{cellule.Left + 2, cellule.Top, cellule.Right - 2, cellule.Bottom};
    TQRVCLBande::EcrireTexte(c, texte, l.Texte, platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE, true, ".");
  }
  TQRVCLBande::TracerBords(c, cellule, kTout, platform::clBlack);
  // The number of weeks in a white box at the right end of the column.
  const TRect compte{r.Right - w, r.Top, r.Right, r.Bottom};
  b->RemplirFond(c, compte, platform::clWhite, false);
  TQRVCLBande::TracerBords(c, compte, kBordHaut | kBordDroit | kBordBas, platform::clBlack);
  // The box side is 70% of the smaller of row height and week width, and at least 1: a row of 30
  // and a width of 20 give 14.
  const int cote = std::max(1, static_cast<int>(std::lround(std::min(0.7 * r.Hauteur(), 0.7 * w))));
  const TRect boite{compte.Left, compte.Top + (r.Hauteur() - cote) / 2, compte.Left + cote, compte.Top + (r.Hauteur() - cote) / 2 + cote};
  TQRVCLBande::TracerBords(c, boite, kTout, platform::clBlack);
  const int taille = TQRVCLBande::TaillePolice(c);
  // "52" stands for the widest count to be shown. The test on size 1 ends the loop when the text
  // cannot fit at all.
  while (c.TextWidth("52") > cote && TQRVCLBande::TaillePolice(c) > 1)
    TQRVCLBande::FixerTaillePolice(c, TQRVCLBande::TaillePolice(c) - 1);
  TRect t = boite;
  c.Fond = platform::ModeFond::Transparent;
  c.DrawText(t, std::to_string(NombreSemaines(l.Semaines)), kCentre);
  TQRVCLBande::FixerTaillePolice(c, taille);
}

void DessinerGraphiqueGeneral(TQRVCLBande* b, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r) {
  TImpressionCalendrier* ic = ImpressionCalendrierCourante;
  if (ic == nullptr) return;
  const GardePolice garde{c, c.Font};
  const int32_t w = r.Largeur() / 53;
  const double premier = ParametresDeLaBase().PremiereDate(), dernier = premier + 363;
  const int taille = TQRVCLBande::TaillePolice(c);
  if (etat.LigneFixe && ligne == 0) {
    // The months over the 363 days, after the first week cell.
    const int x0 = r.Left + w;
    // Days are spread evenly over the width of 52 cells: with w = 20, 1040 dots over 363 days are
    // about 2.9 a day, so a 30-day month is about 86 dots wide.
    const double parJour = 52.0 * w / 363;
    const platform::DateCivile d = platform::DecoderDate(premier);
    int annee = d.Annee, mois = d.Mois;
    for (;;) {
      const double debut = platform::EncoderDate(annee, mois, 1);
      const int an2 = mois == 12 ? annee + 1 : annee, mois2 = mois == 12 ? 1 : mois + 1;
      const double fin = platform::EncoderDate(an2, mois2, 1);
      // Stops at a month that starts on or after the last day, or that runs past it by more than
      // half its length. A 31-day month ending 10 days after is kept and cut at r.Right; one
      // ending 20 days after is dropped.
      if (debut >= dernier || fin > dernier + TMethodesCalendrier::NombreJoursDuMois(annee, mois) / 2) break;
      // The first month may begin before the base's first day; max brings its left edge back to
      // the start of the chart.
      const int gauche = x0 + static_cast<int>(std::lround(std::max(0.0, debut - premier) * parJour));
      const int droite = x0 + static_cast<int>(std::lround((fin - premier) * parJour));
      const TRect m{gauche, r.Top, std::min(droite, r.Right), r.Bottom};
      std::string nom = Majuscule(std::string(platform::NomMoisLong(mois)));
      b->RemplirFond(c, m, platform::clSilver, false);
      b->DefinirPolice(c, platform::clBlack, 0);
      if (c.TextWidth(nom) > m.Largeur()) nom = std::string(platform::NomMoisCourt(mois));
      TQRVCLBande::EcrireTexte(c, m, nom, kCentre, true, ".");
      TQRVCLBande::TracerBords(c, m, kTout, platform::clBlack);
      annee = an2;
      mois = mois2;
    }
    return;
  }
  if (etat.LigneFixe && ligne == 1) {
    b->LimitesLignes(r, 1, 2);
    const int h = r.Hauteur();
    b->DefinirPolice(c, platform::clBlack, 0);
    TQRVCLBande::ReduirePoliceHauteur(c, "00-00", h, 3);
    // The distance between two slanted cell edges, measured square to them: w = 20 and h = 40 give
    // 17.9 dots. The width of two "i" is allowed on top of it.
    const double longueur = std::cos(std::atan2(w, std::max(h, 1))) * w;
    TQRVCLBande::ReduirePoliceLargeur(c, "00-00", static_cast<int>(longueur) + 2 * c.TextWidth("i"), 3);
    // Over the height h, a line at this angle moves sideways by w, one week cell. The months above
    // are shifted by that same width in x0.
    const double angle = std::atan2(h, std::max(w, 1)) * 180 / M_PI;
    const TParametresBase& p = ParametresDeLaBase();
    for (int s = 1; s <= 52; ++s) {
      const TRect cellule{r.Left + (s - 1) * w, r.Top, r.Left + s * w, r.Bottom};
      // The label runs from the week's first working day to its last: a Monday to Friday week
      // whose Monday is the 5th reads "05-09". Days below 10 get a leading zero, which keeps the
      // text at the "00-00" pattern measured above.
      const double debut = TJourTS::DateDuJourDeSemaine(p.PremierJourOuvre(), s, premier);
      const double fin = TJourTS::DateDuJour(p.DernierJourOuvre(), debut);
      const auto jour = [](double date) {
        const int j = platform::DecoderDate(date).Jour;
        return (j < 10 ? "0" : "") + std::to_string(j);
      };
      TQRVCLBande::DessinerParallelogramme(c, cellule, 0.5, angle, platform::clWhite);
      TQRVCLBande::EcrireTexteIncline(c, cellule, jour(debut) + "-" + jour(fin), angle, 0);
    }
    TQRVCLBande::FixerTaillePolice(c, taille);
    return;
  }
  // Row 2 is already covered by the date cells, which row 1 draws over both rows.
  if (etat.LigneFixe && ligne == 2) return;
  // The week row and the calendar and period lines.
  const TLigneImpCalendrier* l = nullptr;
  TLigneImpCalendrier semaines;
  if (etat.LigneFixe && ligne == 3) {
    semaines.Genre = kLigneCalendrier;
    // The week number row is a made-up calendar row holding all 52 weeks, so the loop below draws
    // it like the others. Week s is bit s & 7 of byte s >> 3: week 10 is bit 2 of byte 1.
    for (int s = 1; s <= 52; ++s) semaines.Semaines.Octets[s >> 3] |= static_cast<uint8_t>(1 << (s & 7));
    l = &semaines;
  } else if (etat.LigneLue && ic->Courante != nullptr && ic->Courante->Genre != kLigneCalendrierVide) {
    l = ic->Courante;
  }
  if (l == nullptr) return;
  // The size is sought in bold, the heavier face used for calendar rows, so that it also suits the
  // period rows.
  c.Font.Gras = true;
  while (c.TextWidth("52") > w && TQRVCLBande::TaillePolice(c) > 1)
    TQRVCLBande::FixerTaillePolice(c, TQRVCLBande::TaillePolice(c) - 1);
  const bool vide = l->Semaines.EstVide();
  for (int s = 1; s <= 52; ++s) {
    const TRect cellule{r.Left + (s - 1) * w, r.Top, r.Left + s * w, r.Bottom};
    const bool dedans = l->Semaines.Contient(s);
    // A calendar row is coloured over its whole width, a period row only on its own weeks.
    if (l->Genre == kLigneCalendrier || dedans) b->RemplirFond(c, cellule, l->Couleur, false);
    if (dedans) {
      b->DefinirPolice(c, platform::clBlack, Gras(l->Genre == kLigneCalendrier));
      TQRVCLBande::EcrireTexte(c, cellule, LibelleSemaine(s), kCentre, true, ".");
    }
    uint8_t cotes = kTout;
    // A row without weeks becomes one long frame: top and bottom on each cell, the left side on
    // week 1 and the right side on week 52 only.
    if (vide) cotes = static_cast<uint8_t>(kBordHaut | kBordBas | (s == 1 ? kBordGauche : 0) | (s == 52 ? kBordDroit : 0));
    TQRVCLBande::TracerBords(c, cellule, cotes, platform::clBlack);
  }
  TQRVCLBande::FixerTaillePolice(c, taille);
}

// ---- the detailed calendar ----

namespace {

// A period's symbol for black and white, in its square.
void Symbole(Canevas& c, const TRect& q, int32_t periode) {
  const int m = std::max(1, q.Largeur() / 5);
  const TRect r{q.Left + m, q.Top + m, q.Right - m, q.Bottom - m};
  c.Pen.Couleur = platform::clBlack;
  // With an empty brush the square and the triangle are outlines. The solid style is put back at
  // the end for whatever is filled next on this canvas.
  c.Brush.Style = platform::StylePinceau::Vide;
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  switch (periode) {
    case 1: c.Rectangle(r); break;
    case 2:
      c.MoveTo(r.Left, r.Top);
      c.LineTo(r.Right, r.Bottom);
      c.MoveTo(r.Right, r.Top);
      c.LineTo(r.Left, r.Bottom);
      break;
    case 3: c.Polygon({{cx, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}}); break;
    case 4:
      c.MoveTo(cx, r.Top);
      c.LineTo(cx, r.Bottom);
      c.MoveTo(r.Left, cy);
      c.LineTo(r.Right, cy);
      break;
    default:
      c.MoveTo(r.Left, r.Top + r.Hauteur() / 3);
      c.LineTo(r.Right, r.Top + r.Hauteur() / 3);
      c.MoveTo(r.Left, r.Top + 2 * r.Hauteur() / 3);
      c.LineTo(r.Right, r.Top + 2 * r.Hauteur() / 3);
      break;
  }
  c.Brush.Style = platform::StylePinceau::Plein;
}

// Draws a title line, an optional week number line, then seven day lines across six week columns.
// That makes 8 or 9 lines of hauteurLigne, the same count as lignesBloc in DessinerPageDetaillee;
// a line added here must be added there, or blocks would overlap.
void DessinerMois(TQRVCLBande* b, Canevas& c, const TImpressionCalendrier& ic, const TypeCalendrier& cal, int32_t moisScolaire,
                  const TRect& bloc, int32_t hauteurLigne, bool periodesPleines) {
  TParametresBase& p = ParametresDeLaBase();
  const double premier = p.PremiereDate();
  const int mois = TMethodesCalendrier::NumeroMois(moisScolaire, premier);
  const platform::DateCivile d0 = platform::DecoderDate(premier);
  // The base's year spans two civil years: if it starts in month 9, month 10 is in the first year
  // and month 3 in the next.
  const int annee = d0.Annee + (mois < d0.Mois ? 1 : 0);
  const double debutMois = platform::EncoderDate(annee, mois, 1);
  const double lundi = TJourTS::DateDuJour(1, debutMois);
  // Gives the Monday on or before the 1st. If the 1st is a Thursday, a Monday 3 days before is
  // kept, and one 4 days after is moved back by 7 to that same day.
  const double lundiAvant = lundi > debutMois ? lundi - 7 : lundi;
  const int largeur = bloc.Largeur() / 7;
  const int taille = TQRVCLBande::TaillePolice(c);
  int y = bloc.Top;
  // The title ends at 7 * largeur rather than bloc.Right, so it lines up with the last week column
  // when the width does not divide by 7.
  TRect titre{bloc.Left, y, bloc.Left + 7 * largeur, y + hauteurLigne};
  b->RemplirFond(c, titre, platform::clSilver, false);
  b->DefinirPolice(c, platform::clBlack, Gras(true));
  TQRVCLBande::EcrireTexte(c, titre, Majuscule(std::string(platform::NomMoisLong(mois))), kCentre, true, ".");
  TQRVCLBande::TracerBords(c, titre, kBordHaut | kBordGauche | kBordDroit, platform::clBlack);
  y += hauteurLigne;
  if (ic.Options.NumerosSemaine) {
    TQRVCLBande::FixerTaillePolice(c, std::max(1, taille - 1));
    for (int k = 0; k < 7; ++k) {
      const TRect cell{bloc.Left + k * largeur, y, bloc.Left + (k + 1) * largeur, y + hauteurLigne};
      b->RemplirFond(c, cell, platform::clSilver, false);
      std::string t;
      if (k == 0) {
        t = TraduireCle("EcrImpCalendrierNoSem");
      } else {
        const double l = lundiAvant + 7.0 * (k - 1);
        // floor matters before the base's first day: 3 days before gives -1 + 1 = 0, which the
        // range test rejects. Plain truncation would give 0 + 1 and label that week as week 1.
        const int semaine = static_cast<int>(std::floor((l - premier) / 7)) + 1;
        if (semaine >= 1 && semaine <= 52) t = LibelleSemaine(semaine);
      }
      TQRVCLBande::EcrireTexte(c, cell, t, kCentre, true, ".");
      TQRVCLBande::TracerBords(c, cell, kBordGauche | kBordBas | kBordDroit, platform::clBlack);
    }
    TQRVCLBande::FixerTaillePolice(c, taille);
    y += hauteurLigne;
  }
  for (int jour = 1; jour <= 7; ++jour, y += hauteurLigne) {
    const TRect nom{bloc.Left, y, bloc.Left + largeur, y + hauteurLigne};
    const bool ouvre = p.JoursOuvresBase().JourEstOuvre(jour);
    b->RemplirFond(c, nom, ouvre ? platform::clWhite : platform::clBtnFace, false);
    b->DefinirPolice(c, platform::clBlack, Gras(true));
    TQRVCLBande::FixerTaillePolice(c, std::max(1, taille - 1));
    TQRVCLBande::EcrireTexte(c, nom, TJourTS::NomDuJour(jour, false, false, true), kCentre, true, ".");
    TQRVCLBande::FixerTaillePolice(c, taille);
    TQRVCLBande::TracerBords(c, nom, kTout, platform::clBlack);
    // Six columns are needed: a 31-day month that begins on a Sunday takes 1 day, four full weeks
    // and 2 days more.
    for (int k = 0; k < 6; ++k) {
      const TRect cell{bloc.Left + (k + 1) * largeur, y, bloc.Left + (k + 2) * largeur, y + hauteurLigne};
      const double date = lundiAvant + 7.0 * k + (jour - 1);
      // Days of the neighbouring months are left undrawn, so the grid has the month's own outline.
      if (platform::DecoderDate(date).Mois != mois) continue;
      const int semaine = static_cast<int>(std::floor((date - premier) / 7)) + 1;
      std::vector<int32_t> periodes;
      for (int32_t q = 1; q <= 5; ++q)
        if (ic.Options.Periodes[static_cast<size_t>(q - 1)] && cal.Periodes[q - 1].Contient(semaine)) periodes.push_back(q);
      // Periods are shown only on days that are worked, not a holiday and within weeks 1 to 52.
      // The other days are grey, in colour and in black and white alike.
      const bool travaille = p.JoursOuvresBase().EstJourOuvre(date) && !EstJourFerie(date) && semaine >= 1 && semaine <= 52;
      if (!travaille) {
        b->RemplirFond(c, cell, platform::clBtnFace, false);
      } else if (!ic.NoirEtBlanc && !periodes.empty()) {
        const auto [colonnes, lignes] = DivisionJour(static_cast<int32_t>(periodes.size()));
        const int lw = cell.Largeur() / colonnes, lh = cell.Hauteur() / lignes;
        for (size_t i = 0; i < periodes.size(); ++i) {
          const int ci = static_cast<int>(i) % colonnes, li = static_cast<int>(i) / colonnes;
          // The last column and the last line reach the cell's edge to take up the rounding: a
          // 25-dot cell in two columns gives parts of 12 and 13.
          const TRect part{cell.Left + ci * lw, cell.Top + li * lh, ci == colonnes - 1 ? cell.Right : cell.Left + (ci + 1) * lw,
                           li == lignes - 1 ? cell.Bottom : cell.Top + (li + 1) * lh};
          b->RemplirFond(c, part, CouleurPeriode(periodes[i]), false);
        }
      } else {
        b->RemplirFond(c, cell, platform::clWhite, false);
      }
      b->DefinirPolice(c, platform::clBlack, 0);
      // In black and white the day number moves to the top to leave the bottom for the symbols. It
      // moves on all days as soon as one ticked period holds weeks, so the numbers stay level.
      const bool enHaut = ic.NoirEtBlanc && periodesPleines;
      TQRVCLBande::EcrireTexte(c, cell, std::to_string(platform::DecoderDate(date).Jour),
                               platform::DT_CENTER | platform::DT_SINGLELINE | (enHaut ? platform::DT_TOP : platform::DT_VCENTER),
                               false, "");
      if (ic.NoirEtBlanc && travaille) {
        // A fifth of the width lets five symbols stand side by side, and the height left under the
        // number limits them too: a 50 x 40 cell with a text height of 26 gives min(10, 14) = 10.
        const int s = std::max(1, std::min(cell.Largeur() / 5, cell.Hauteur() - c.TextHeight("X")));
        for (size_t i = 0; i < periodes.size(); ++i) {
          const TRect q{cell.Left + static_cast<int>(i) * s, cell.Bottom - s, cell.Left + static_cast<int>(i + 1) * s, cell.Bottom};
          Symbole(c, q, periodes[i]);
        }
      }
      TQRVCLBande::TracerBords(c, cell, kTout, platform::clBlack);
    }
  }
}

}  // namespace

// A calendar has a single row, from which the whole page of months and the legend are drawn. The
// title comes from fixed row 0, and the blank rows that complete the page draw nothing.
void DessinerPageDetaillee(TQRVCLBande* b, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r) {
  TImpressionCalendrier* ic = ImpressionCalendrierCourante;
  if (ic == nullptr) return;
  TQRVCLReport* rapport = b->Rapport();
  const uint32_t fixes = rapport->LignesFixes;
  if (etat.LigneFixe) {
    if (ligne != 0) return;
    // The page's calendar: the first row of the page.
    const size_t indice = static_cast<size_t>(std::max(rapport->PageCourante() - 1, 0)) * rapport->LignesParPage;
    if (indice >= ic->Lignes.size()) return;
    b->LimitesLignes(r, 0, fixes - 1);
    const double premier = ParametresDeLaBase().PremiereDate();
    const int a1 = platform::DecoderDate(premier).Annee, a2 = platform::DecoderDate(premier + 363).Annee;
    std::string t = ic->Lignes[indice].Texte + "  " + std::to_string(a1);
    if (a2 != a1) t += " - " + std::to_string(a2);
    const int taille = TQRVCLBande::TaillePolice(c);
    TQRVCLBande::FixerTaillePolice(c, taille + 1);
    b->DefinirPolice(c, platform::clBlack, Gras(true));
    TQRVCLBande::EcrireTexte(c, r, t, (ic->TitreAffiche ? platform::DT_LEFT : platform::DT_CENTER) | platform::DT_VCENTER | platform::DT_SINGLELINE, true, ".");
    TQRVCLBande::FixerTaillePolice(c, taille);
    return;
  }
  if (!etat.LigneLue || ic->Courante == nullptr || ic->Courante->Genre != kLigneCalendrier) return;
  // The area is widened from this row to the last one of the page, so the months share the full
  // height.
  b->LimitesLignes(r, ligne, fixes + rapport->LignesParPage - 1);
  const TypeCalendrier cal = Calendrier(ic->Courante->Calendrier);
  bool pleines = false;
  // True when at least one ticked period holds weeks; otherwise there is no legend and the day
  // numbers stay centred.
  for (int q = 0; q < 5; ++q) pleines = pleines || (ic->Options.Periodes[static_cast<size_t>(q)] && !cal.Periodes[q].EstVide());
  const int32_t parLigne = ic->Portrait ? 3 : 4, lignesMois = ic->Portrait ? 4 : 3;
  const int32_t lignesBloc = ic->Options.NumerosSemaine ? 9 : 8;
  const int32_t legende = ic->Options.Legende && pleines ? 2 : 0;
  // Each month block has one spare line as a gap below it. Portrait with week numbers and legend
  // makes 4 * (9 + 1) + 2 = 42 lines, so 2100 dots give h = 50. The same h separates the blocks
  // sideways.
  const int32_t h = r.Hauteur() / (lignesMois * (lignesBloc + 1) + legende);
  const int32_t part = r.Largeur() / parLigne;
  for (const TPlaceMois& m : PlacesMois(ic->Options.Mois, ic->Portrait)) {
    const TRect bloc{r.Left + m.Colonne * part, r.Top + m.Ligne * (lignesBloc + 1) * h, r.Left + (m.Colonne + 1) * part - h,
                     r.Top + (m.Ligne * (lignesBloc + 1) + lignesBloc) * h};
    DessinerMois(b, c, *ic, cal, m.Mois, bloc, h, pleines);
  }
  if (legende > 0) {
    int x = r.Left;
    // The legend starts under the last line of months, in the two lines reserved for it above:
    // with h = 50 in that example, 2000 dots below the top.
    const int y = r.Top + lignesMois * (lignesBloc + 1) * h;
    for (int q = 1; q <= 5; ++q) {
      if (!ic->Options.Periodes[static_cast<size_t>(q - 1)] || cal.Periodes[q - 1].EstVide()) continue;
      const TRect boite{x, y, x + h, y + h};
      if (ic->NoirEtBlanc) {
        b->RemplirFond(c, boite, platform::clWhite, false);
        Symbole(c, boite, q);
      } else {
        b->RemplirFond(c, boite, CouleurPeriode(q), false);
      }
      TQRVCLBande::TracerBords(c, boite, kTout, platform::clBlack);
      const std::string nom = LireChampCourt(cal.NomsPeriodes[q - 1], kLongueurNomPeriode);
      const std::string t = nom.empty() ? TraduireCle("SupConstP\xE9riode2") + " " + std::to_string(q) : nom;
      b->DefinirPolice(c, platform::clBlack, 0);
      const TRect texte{x + h + h / 2, y, x + h + h / 2 + c.TextWidth(t) + h, y + h};
      TQRVCLBande::EcrireTexte(c, texte, t, platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE, false, "");
      // The next entry follows the measured width of this one, so long period names push the
      // others right.
      x = texte.Right + h;
    }
  }
}

// ---- the window ----

namespace {
bool gModeDetailleEnCours = false;  // the mode in use until then in this run of the program
}

// The order matters. Options are read before Lier shows them in the boxes, the option groups are
// added and the callbacks set before Panneau->CreerFenetre, and the counts come after it. Lier
// stores references to fields of Options, so that member must stay in place while the dialog
// lives.
TFicheImpCalendrier::TFicheImpCalendrier(uint32_t numero, std::vector<uint32_t> selection, QWidget* parent)
    : QDialog(parent), selection_(std::move(selection)) {
  setWindowTitle(VersQString(TraduireCle("EcrImpCalendrierImpressionCalendrier")));
  resize(498, 504);
  Rapport = new TQRVCLReport;
  if (!TableParametresImpressionCreee()) CreerTableParametresImpression();
  // The general record stands for both, since the two are created together here.
  if (!ChercherParametresImpression(grille::kImpressionCalendrierGeneral)) {
    // First use: both records with the panel's defaults and the default options.
    for (const uint32_t n : {grille::kImpressionCalendrierGeneral, grille::kImpressionCalendrierDetaille}) {
      TLogiqueImprimante defaut;
      defaut.OnOnRecupererNoImpression = [n](uint32_t& v) { v = n; };
      defaut.OnInitialiserLesParametres = [&defaut, n] {
        defaut.Cocher(kCaseEntete, n == grille::kImpressionCalendrierGeneral);
        defaut.Cocher(kCasePied, false);
        defaut.ChangerTitre(TraduireCle("SupConstCalendriers1"));
        defaut.ChangerPied("");
      };
      defaut.CreerFenetre({"Arial"});
      defaut.EcrireParametres();
      TOptionsImpCalendrier o;
      o.Detaille = n == grille::kImpressionCalendrierDetaille;
      // Relies on the record that EcrireParametres has just written, as the result is used without
      // a test. The options are then added to that record and it is written again.
      auto e = *ChercherParametresImpression(n);
      EcrireOptionsImpCalendrier(o, e);
      EcrireParametresImpression(e);
    }
  } else if (const auto e = ChercherParametresImpression(gModeDetailleEnCours ? grille::kImpressionCalendrierDetaille
                                                                             : grille::kImpressionCalendrierGeneral)) {
    Options = LireOptionsImpCalendrier(*e);
  }
  // The options come from the record of the mode last used, but numero decides which mode opens.
  // EcrireOptions then copies them to that mode's record, so the user's ticks follow from one mode
  // to the other.
  Options.Detaille = numero != grille::kImpressionCalendrierGeneral;
  gModeDetailleEnCours = Options.Detaille;
  EcrireOptions(NumeroImpression());

  auto* racine = new QHBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  Panneau = new TQRVCLImprimante(this);
  racine->addWidget(Panneau);
  auto* mode = new QWidget(this);
  auto* lm = new QHBoxLayout(mode);
  lm->addWidget(new QLabel(VersQString(TraduireCle("SupImpressionChoisissezVotreImpression")), mode));
  RadioButtonCalendrierGeneral = new QRadioButton(VersQString(TraduireCle("EcrImpCalendrierGeneral")), mode);
  RadioButtonCalendrierDetaille = new QRadioButton(VersQString(TraduireCle("EcrImpCalendrierDetaille")), mode);
  lm->addWidget(RadioButtonCalendrierGeneral);
  lm->addWidget(RadioButtonCalendrierDetaille);
  const auto groupe = [this](const std::string& cle) {
    auto* g = new QGroupBox(VersQString(" " + TraduireCle(cle) + " "), this);
    new QVBoxLayout(g);
    return g;
  };
  const auto caseA = [](QGroupBox* g, const std::string& texte) {
    auto* b = new QCheckBox(VersQString(texte), g);
    g->layout()->addWidget(b);
    return b;
  };
  GroupBoxDisposition = groupe("SupImpressionDisposition");
  GroupBoxContenu = groupe("SupImpressionContenu");
  GroupBoxContenuDetaille = groupe("SupImpressionContenu");
  GroupBoxPeriodeAImprimer = groupe("EcrImpCalendrierImprimerPeriodesAImprimer");
  GroupBoxMoisAImprimer = groupe("EcrImpCalendrierImprimerMoisAImprimer");
  CheckBoxUnCalendrierParPage = caseA(GroupBoxDisposition, TraduireCle("EcrImpCalendrierUnClaendrierParPage"));
  CheckBoxAvecPeriodeVide = caseA(GroupBoxContenu, TraduireCle("EcrImpCalendrierImprimerPeriodeVide"));
  CheckBoxNumeroSemaine = caseA(GroupBoxContenuDetaille, TraduireCle("EcrImpCalendrierImprimerNumeroSemaine"));
  CheckBoxLegendePeriode = caseA(GroupBoxContenuDetaille, TraduireCle("EcrImpCalendrierImprimerLegendePeriode"));
  for (size_t k = 0; k < 5; ++k)
    CheckBoxPeriode[k] = caseA(GroupBoxPeriodeAImprimer, TraduireCle("SupConstP\xE9riode2") + " " + std::to_string(k + 1));
  const double premier = ParametresDeLaBase().PremiereDate();
  const platform::DateCivile d0 = platform::DecoderDate(premier);
  for (int m = 1; m <= 12; ++m) {
    const int mois = TMethodesCalendrier::NumeroMois(m, premier);
    const int annee = d0.Annee + (mois < d0.Mois ? 1 : 0);
    CheckBoxMois[static_cast<size_t>(m - 1)] =
        caseA(GroupBoxMoisAImprimer, Majuscule(std::string(platform::NomMoisLong(mois))) + " " + std::to_string(annee));
  }
  Lier(CheckBoxUnCalendrierParPage, Options.UnParPage);
  Lier(CheckBoxAvecPeriodeVide, Options.PeriodesVides);
  Lier(CheckBoxNumeroSemaine, Options.NumerosSemaine);
  Lier(CheckBoxLegendePeriode, Options.Legende);
  for (size_t k = 0; k < 5; ++k) Lier(CheckBoxPeriode[k], Options.Periodes[k]);
  for (size_t m = 0; m < 12; ++m) Lier(CheckBoxMois[m], Options.Mois[m]);
  Panneau->AjouterGroupeMiseEnPage(mode);
  Panneau->AjouterGroupeMiseEnPage(GroupBoxDisposition);
  for (QGroupBox* g : {GroupBoxContenu, GroupBoxContenuDetaille, GroupBoxPeriodeAImprimer, GroupBoxMoisAImprimer})
    Panneau->AjouterControleOptions(g);
  // clicked is not emitted by setChecked, so AfficherGroupes can set the radio buttons without
  // calling ChangerMode again.
  connect(RadioButtonCalendrierGeneral, &QRadioButton::clicked, this, [this] { ChangerMode(false); });
  connect(RadioButtonCalendrierDetaille, &QRadioButton::clicked, this, [this] { ChangerMode(true); });

  TLogiqueImprimante& l = Panneau->Logique;
  l.Etat = Rapport;
  l.A_Titre = TraduireCle("EcrImpCalendrierImpressionCalendrier");
  l.Options_Affichage = true;
  // The number is asked for at each call instead of being fixed here, which lets one panel serve
  // both records.
  l.OnOnRecupererNoImpression = [this](uint32_t& n) { n = NumeroImpression(); };
  l.OnInitialiserLesParametres = [&l, this] {
    l.Cocher(kCaseEntete, !Options.Detaille);
    l.Cocher(kCasePied, false);
    l.ChangerTitre(TraduireCle("SupConstCalendriers1"));
    l.ChangerPied("");
  };
  l.OnClickButton = [this](uint32_t bouton) { ClickButton(bouton); };
  std::vector<std::string> polices;
  for (const QString& f : QFontDatabase::families()) polices.push_back(platform::DepuisQString(f));
  Panneau->CreerFenetre(polices);
  // The options tab holds what the calendars show: it is titled so.
  if (Panneau->Onglets != nullptr && Panneau->Onglets->count() > 2)
    Panneau->Onglets->setTabText(2, VersQString(TraduireCle("SupImpressionContenu")));
  l.DefinirNombreSelection(static_cast<int32_t>(selection_.size()), true);
  l.DefinirNombreExtraction(NombreCalendriers(), true);
  l.ActiverTout(false);
  Panneau->Rafraichir();
  AfficherGroupes();
}

// The panel goes first because its logic holds a pointer to Rapport. Deleting it here also takes
// it out of the dialog's children, so Qt does not delete it again.
TFicheImpCalendrier::~TFicheImpCalendrier() {
  delete Panneau;
  delete Rapport;
}

// setChecked comes before connect, so the initial state is not written back. Afterwards a toggle
// stores the option and saves the record at once, without waiting for a print.
void TFicheImpCalendrier::Lier(QCheckBox* b, bool& option) {
  b->setChecked(option);
  connect(b, &QCheckBox::toggled, this, [this, &option](bool v) {
    // AfficherGroupes sets the boxes from Options; without this test, each box it changes would
    // write the record again.
    if (enLecture_) return;
    option = v;
    EcrireOptions(NumeroImpression());
  });
}

void TFicheImpCalendrier::EcrireOptions(uint32_t numero) {
  auto e = ChercherParametresImpression(numero);
  if (!e) {
    TEnregistrementParametresImpression vide{};
    // A new record begins with its number, low byte first: 258 is stored as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) vide[static_cast<size_t>(i)] = static_cast<uint8_t>(numero >> (8 * i));
    e = vide;
  }
  TOptionsImpCalendrier o = Options;
  // The mode flag follows the record being written, not the mode on screen. It is set on a copy,
  // so Options keeps its own value when ChangerMode writes both records.
  o.Detaille = numero == grille::kImpressionCalendrierDetaille;
  EcrireOptionsImpCalendrier(o, *e);
  EcrireParametresImpression(*e);
}

void TFicheImpCalendrier::AfficherGroupes() {
  enLecture_ = true;
  RadioButtonCalendrierGeneral->setChecked(!Options.Detaille);
  RadioButtonCalendrierDetaille->setChecked(Options.Detaille);
  GroupBoxDisposition->setVisible(!Options.Detaille);
  GroupBoxContenu->setVisible(!Options.Detaille);
  GroupBoxContenuDetaille->setVisible(Options.Detaille);
  GroupBoxPeriodeAImprimer->setVisible(Options.Detaille);
  GroupBoxMoisAImprimer->setVisible(Options.Detaille);
  CheckBoxUnCalendrierParPage->setChecked(Options.UnParPage);
  CheckBoxAvecPeriodeVide->setChecked(Options.PeriodesVides);
  CheckBoxNumeroSemaine->setChecked(Options.NumerosSemaine);
  CheckBoxLegendePeriode->setChecked(Options.Legende);
  for (size_t k = 0; k < 5; ++k) CheckBoxPeriode[k]->setChecked(Options.Periodes[k]);
  for (size_t m = 0; m < 12; ++m) CheckBoxMois[m]->setChecked(Options.Mois[m]);
  enLecture_ = false;
}

// The current options go to both records before the other mode is read, so a switch keeps the
// ticks. LireParametres then loads the new mode's panel settings, and this must come after
// Options.Detaille has changed. A click on the mode already active does nothing.
void TFicheImpCalendrier::ChangerMode(bool detaille) {
  if (detaille == Options.Detaille) return;
  Options.Detaille = detaille;
  gModeDetailleEnCours = detaille;
  EcrireOptions(grille::kImpressionCalendrierGeneral);
  EcrireOptions(grille::kImpressionCalendrierDetaille);
  Panneau->Logique.LireParametres();
  if (const auto e = ChercherParametresImpression(NumeroImpression())) {
    const bool d = Options.Detaille;
    Options = LireOptionsImpCalendrier(*e);
    Options.Detaille = d;
  }
  Panneau->Rafraichir();
  AfficherGroupes();
}

// The order is that of the name index, not of the selection: with 3, 5, 7 in the index, a
// selection of 7 and 3 prints 3, then 7. A selected number that is no longer in the table drops
// out.
std::vector<uint32_t> TFicheImpCalendrier::CalendriersImprimes() const {
  std::vector<uint32_t> tous;
  if (TableCalendriers != nullptr) XiNumerosDansOrdre(TableCalendriers, kIndexNomCalendrier, tous);
  if (!Panneau->Logique.Choix[kChoixSelection].Coche) return tous;
  std::vector<uint32_t> choisis;
  for (uint32_t n : tous)
    if (std::find(selection_.begin(), selection_.end(), n) != selection_.end()) choisis.push_back(n);
  return choisis;
}

// Button 3 closes, 1 previews and another value prints. The fixed rows, line height, columns and
// reader are set anew at each click, because the mode and the panel's settings may have changed
// since the last one.
void TFicheImpCalendrier::ClickButton(uint32_t bouton) {
  if (bouton == 3) {
    reject();
    return;
  }
  TImpressionCalendrier ic;
  ic.Options = Options;
  ic.NoirEtBlanc = Panneau->Logique.ImprimerNoirEtBlanc;
  ic.Portrait = Rapport->Orientation == rapports::poPortrait;
  ic.TitreAffiche = Panneau->Logique.EnteteAffichage;
  ic.SemainesCalendaires = SemainesCalendairesUtilisateur();
  // The detailed page has one fixed row when the panel's header is shown and two when it is not;
  // its title is then centred over both.
  Rapport->LignesFixes = Options.Detaille ? (ic.TitreAffiche ? 1 : 2) : 4;
  Rapport->CoeffHauteurLigne = Options.Detaille ? 1.5 : 1.2;
  Rapport->OnDefinirColonne = [this](TQRVCLReport* r, TQRVCLBande*& b) {
    // Emptied first, so that a band defined again does not gather its columns twice.
    b->ViderColonnes();
    // Millimetres times 10 give tenths: 190 mm of free width is 1900, shared by the general chart
    // as 209 for the labels and 1691 for the weeks.
    const double largeur = (r->LargeurPage() - r->MargeGauche - r->MargeDroite) * 10;
    if (Options.Detaille) {
      b->AjouterColonne(0, 255, largeur, DessinerPageDetaillee);
    } else {
      b->AjouterColonne(0, 255, largeur * 0.11, DessinerLibelleGeneral);
      b->AjouterColonne(0, 255, largeur * 0.89, DessinerGraphiqueGeneral);
    }
  };
  Rapport->OnLire = [&ic](TQRVCLReport*, uint32_t n) {
    // The report counts rows from 1. Returning false for 0 or past the end leaves Courante as it
    // was.
    if (n == 0 || n > ic.Lignes.size()) return false;
    ic.Courante = &ic.Lignes[n - 1];
    return true;
  };
  // Comes after the fixed rows and the line height are set, and before LignesParPage is read,
  // since the rows are built to fill pages of that size.
  Rapport->CalculerEspaceImpression();
  // Refused before the table's position is saved, so there is nothing to undo on this return.
  if (Rapport->LignesParPage < 11) {
    controls::OrzMessageDlg(true, TraduireCle("SupImpressionPasAssezDEspacePapier"), TraduireCle("SupImpressionImpressionImpossible"),
                            controls::GM_Information, controls::mdbOk);
    return;
  }
  SauverPositionCalendriers();
  // The destructor runs on every way out from here: an empty list, a failed preparation or an
  // exception. Being declared after ic, fin is destroyed before it, so the global pointer is
  // cleared while ic still exists.
  struct Fin {
    ~Fin() {
      ImpressionCalendrierCourante = nullptr;
      RestaurerPositionCalendriers();
    }
  } fin;
  const auto p = static_cast<int32_t>(Rapport->LignesParPage);
  ic.Lignes = Options.Detaille ? LignesCalendrierDetaille(CalendriersImprimes(), p)
                               : LignesCalendrierGeneral(CalendriersImprimes(), Options, ic.NoirEtBlanc, p);
  DernieresLignes = ic.Lignes;
  ImpressionCalendrierCourante = &ic;
  if (ic.Lignes.empty()) return;
  bool imprime = false;
  // If the preparation fails nothing is printed, but the bands are released all the same. The
  // dialog closes only after a real print, so a preview left without printing returns to the
  // options.
  if (Rapport->PreparerImpression(static_cast<uint32_t>(ic.Lignes.size()), false)) imprime = Rapport->ApercuOuImprimer(bouton == 1);
  Rapport->LibererBandes();
  if (imprime) accept();
}

// Connects the calendar screen's print command to this dialog. numero picks the opening mode, and
// the answer is true however the dialog was closed.
void InstallerImpressionCalendriers() {
  grille::ImpressionCalendriers.Imprimer = [](uint32_t numero, const std::vector<uint32_t>& selection) {
    TFicheImpCalendrier fiche(numero, selection);
    fiche.exec();
    return true;
  };
}

}  // namespace velcor::listes
