/*
 * Checks the rules of a strip of week cells through plain calls on a state object, without opening
 * a window. Mouse gestures go through a selection object that writes back into the state, and the
 * week set is then compared as text such as "[5..9,30]". The other tests pass a state or plain
 * numbers to free functions that return a mark, colours, a month scale, rectangles, a drop result
 * or a checked value. Most cases sit in tables, and the expected numbers are worked out by hand
 * from the inputs beside them.
 */
#include "controls/EtatDomaine.h"

#include <gtest/gtest.h>

#include "controls/Dessin.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

D Semaines(std::initializer_list<int> liste) {
  D d;
  for (int s : liste) d.Inclure(s);
  return d;
}

D Plage(int de, int a) {
  D d;
  d.Inclure(de, a);
  return d;
}

std::string Texte(const D& d) { return TMethodesDomaine::EnTexte(d); }

// TDateTime counts in days, so the tests reach other dates by adding plain numbers: + 7 * 51 is
// the Monday of week 52.
constexpr TDateTime kLundi1erSeptembre2025 = 45901;

// Weeks 1 to 20 editable except 7; weeks 7 and 30 selected although inert.
TEtatDomaine EtatEssai(TypeModeEditionCustomDomaine mode) {
  TEtatDomaine e;
  e.ModeEdition = mode;
  e.PremierJour = kLundi1erSeptembre2025;
  e.DomaineActif = Plage(1, 20);
  e.DomaineActif.Exclure(7);
  // Both weeks are selected but inert for different reasons: 7 is a hole inside the active range,
  // 30 lies beyond its end. A gesture that crosses 7 must leave it as it was, so 7 and 30 stay in
  // each expected set that started with them.
  e.Domaine = Semaines({7, 30});
  return e;
}

}  // namespace

// The anchor is the pressed week, and its state before the press decides between adding and
// removing. The sets are compared as text, so a run that closes around the inert week 7 reads as
// one range: 5, 6, 8 and 9 added to 7 give 5..9.
TEST(EtatDomaine, DragsSelectPerModeAndNeverTouchInertWeeks) {
  struct Geste {
    int presse;
    std::vector<int> passages;
    int relache;
    bool shift = false, ctrl = false;
  };
  struct Cas {
    const char* nom;
    TypeModeEditionCustomDomaine mode;
    D depart;
    std::vector<Geste> gestes;
    std::string attendu;
  };
  // In the second row week 6 is already selected, so dragging to 8 removes 6 and 8, skips the
  // inert 7 and leaves 5, 7, 9 and 30. In the third the mouse reaches 12 and then returns to 3:
  // only the final range 3..5 counts, and the weeks passed on the way are given back. In the plain
  // list row 2 and 15 are dropped because they are editable, while 7 and 30 remain because they
  // are not.
  const Cas cas[] = {
      {"range added", meDomaine, Semaines({7, 30}), {{5, {6, 8, 9}, 9}}, "[5..9,30]"},
      {"range from a selected anchor removed", meDomaine, Semaines({5, 6, 7, 8, 9, 30}), {{6, {8}, 8}}, "[5,7,9,30]"},
      {"back over the anchor", meDomaine, Semaines({7, 30}), {{5, {9, 12, 3}, 3}}, "[3..5,7,30]"},
      {"list: plain drag keeps only the range", meDomaineCommeListe, Semaines({2, 7, 15, 30}), {{5, {9}, 9}},
       "[5..9,30]"},
      {"list: ctrl over a selected anchor removes", meDomaineCommeListe, Semaines({4, 5, 6, 7, 8, 9, 30}),
       {{5, {8}, 8, false, true}}, "[4,7,9,30]"},
      {"list: ctrl over an unselected anchor adds", meDomaineCommeListe, Semaines({2, 7, 30}),
       {{5, {6}, 6, false, true}}, "[2,5..7,30]"},
      {"list: shift extends from the previous anchor with its state", meDomaineCommeListe, Semaines({7, 30}),
       {{3, {}, 3}, {10, {}, 10, true, false}}, "[3..10,30]"},
      {"single week: the last one under the mouse", meUneSeuleSemaine, Semaines({2, 7, 30}), {{5, {6, 9, 11}, 11}},
       "[7,11,30]"},
      {"single week released on an inert week", meUneSeuleSemaine, Semaines({2, 7, 30}), {{5, {7}, 7}}, "[7,30]"},
      {"press on an inert week does nothing", meDomaine, Semaines({7, 30}), {{7, {8, 9}, 9}}, "[7,30]"},
      {"periods select no week", mePeriode, Semaines({7, 30}), {{5, {9}, 9}}, "[7,30]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TEtatDomaine e = EtatEssai(c.mode);
    e.Domaine = c.depart;
    // One selection serves all the gestures of a case, because a shift gesture starts from the
    // anchor left by the gesture before it: 3, then shift on 10, gives 3..10.
    TSelectionSemaines s(e);
    for (const Geste& g : c.gestes) {
      s.Presser(g.presse, g.shift, g.ctrl);
      for (int p : g.passages) s.Deplacer(p);
      s.Relacher(g.relache, g.shift, g.ctrl);
    }
    EXPECT_EQ(Texte(e.Domaine), c.attendu);
    // Also holds after a press on an inert week, which must not leave a gesture open.
    EXPECT_FALSE(s.EnCours());
  }
}

TEST(EtatDomaine, ExtensionRepaintsFromTheLowestToTheHighestChangedCellAndKeepsMonths) {
  TEtatDomaine e = EtatEssai(meDomaine);
  // With every week editable, the bounds to repaint depend on the mouse alone and not on the hole
  // at week 7.
  e.DomaineActif = kDomaineComplet;
  TSelectionSemaines s(e);
  EXPECT_TRUE(s.Presser(10, false, false));
  EXPECT_TRUE(s.Deplacer(14));
  EXPECT_EQ(s.PremiereARepeindre(), 10);
  EXPECT_EQ(s.DerniereARepeindre(), 14);
  EXPECT_FALSE(s.Deplacer(14));  // same cell
  // Going back from 14 to 12 takes 13 and 14 out of the range, so the area to repaint must still
  // reach 14 or those cells would keep their selected look.
  EXPECT_TRUE(s.Deplacer(12));
  EXPECT_EQ(s.DerniereARepeindre(), 14);  // the previous current cell is repainted too
  // Weeks 1 to 5 hold September 2025 (its weeks touch the 1st to the 30th): the month set follows.
  s.Relacher(12, false, false);
  // Weeks 10 to 12 run from 3 to 23 November and cover no month whole, so no month bit is set.
  EXPECT_EQ(e.Mois, 0);
  s.Presser(1, false, false);
  s.Relacher(5, false, false);
  // Months are numbered from 1 starting with the month of the first day, and the number is the bit
  // position. Week 5 ends on 5 October, which is not enough to bring in month 2.
  EXPECT_EQ(e.Mois, 1u << 1);
}

TEST(EtatDomaine, MonthSelectionTogglesFromTheAnchorsState) {
  const TypeEnsembleMois septembre = 1u << 1, octobre = 1u << 2, novembre = 1u << 3, decembre = 1u << 4;
  EXPECT_EQ(EtendreSelectionMois(0, 2, 4), octobre | novembre | decembre);
  // The arguments are the current set, the anchor month and the month reached. Month 3 is
  // selected, so the whole span 3 down to 1 is cleared; the direction of the drag does not matter.
  EXPECT_EQ(EtendreSelectionMois(septembre | octobre | novembre, 3, 1), 0);
  EXPECT_EQ(EtendreSelectionMois(octobre, 3, 2), octobre | novembre);  // anchor 3 unselected: added
  TEtatDomaine e = EtatEssai(meMois);
  // Week 10 starts on 3 November, so October has no active week. November is editable although its
  // first two days and its last week fall outside the active range: it need not be covered whole.
  e.DomaineActif = Plage(10, 12);  // November 2025
  EXPECT_FALSE(MoisEditable(e, 2));
  EXPECT_TRUE(MoisEditable(e, 3));
}

TEST(EtatDomaine, OneMarkPerCellFirstThatApplies) {
  struct Cas {
    const char* nom;
    // Pointers to members let a row name the sets that hold the week, so one loop can fill any
    // combination of them.
    std::vector<D TEtatDomaine::*> ensembles;
    bool feriesSurCroixSouples;
    MarqueSemaine attendu;
  };
  using E = TEtatDomaine;
  const Cas cas[] = {
      {"holiday", {&E::SemainesFeriees}, true, MarqueSemaine::Ferie},
      {"crossed holiday shows the cross", {&E::SemainesFeriees, &E::SemainesCroix}, true, MarqueSemaine::Croix},
      {"softly crossed holiday, F wins", {&E::SemainesFeriees, &E::SemainesCroixSouples}, true, MarqueSemaine::Ferie},
      {"softly crossed holiday, cross wins", {&E::SemainesFeriees, &E::SemainesCroixSouples}, false,
       MarqueSemaine::CroixSouple},
      {"signal before cross", {&E::SemainesSignalees, &E::SemainesCroix}, true, MarqueSemaine::Signal},
      {"rank before padlock", {&E::SemainesNumerotees, &E::SemainesVerrouillees}, true, MarqueSemaine::Numero},
      {"padlock", {&E::SemainesVerrouillees}, true, MarqueSemaine::Cadenas},
      {"label otherwise", {}, true, MarqueSemaine::Libelle},
  };
  for (const Cas& c : cas) {
    TEtatDomaine e;
    e.Options = EnsembleOption(Ocd_Nombres);
    e.FeriesSurCroixSouples = c.feriesSurCroixSouples;
    // Week 4 goes into each listed set, and the single mark returned shows which set takes
    // precedence.
    for (auto champ : c.ensembles) (e.*champ).Inclure(4);
    EXPECT_EQ(MarqueDeSemaine(e, 4, true), c.attendu) << c.nom;
  }
  TEtatDomaine e;
  e.SemainesVerrouillees.Inclure(4);
  EXPECT_EQ(MarqueDeSemaine(e, 4, false), MarqueSemaine::Aucune);  // no picture, no padlock
  e.Options = EnsembleOption(Ocd_Textes);
  e.TexteDomaine = "abc";
  // The text gives one character to each week, counted from 1: week 3 takes the "c" of "abc" and
  // week 4 finds nothing.
  EXPECT_EQ(MarqueDeSemaine(e, 3, false), MarqueSemaine::Texte);
  EXPECT_EQ(MarqueDeSemaine(e, 4, false), MarqueSemaine::Aucune);  // the text is too short
}

TEST(EtatDomaine, WeekLabelsAreReducedToFitTheirCell) {
  // A fixed 6 pixels per character keeps the results independent of the fonts installed.
  auto largeur = [](const std::string& t) { return 6 * static_cast<int>(t.size()); };
  // The flag asks for the last digit alone, even with 100 pixels of room.
  EXPECT_EQ(ReduireLibelle("12", true, 100, largeur), "2");
  EXPECT_EQ(ReduireLibelle("12", false, 16, largeur), "12");  // 12 + 4 fits 16
  EXPECT_EQ(ReduireLibelle("12", false, 15, largeur), "2");
  // Even "2" needs 6 + 4 pixels and does not fit in 3, but the label is never emptied.
  EXPECT_EQ(ReduireLibelle("152", false, 3, largeur), "2");   // one digit always stays
}

TEST(EtatDomaine, CellColoursByModeStateAndOwner) {
  TEtatDomaine e = EtatEssai(meDomaine);
  e.CouleurSelection = clBlue;
  e.CouleurNonSelection = clWhite;
  e.CouleurFond = clYellow;
  e.Domaine = Semaines({3, 7});
  e.DomaineDeFond = Semaines({4});
  e.SemainesSurlignees = Semaines({3, 5});
  // The third argument is the colour used in periods mode, and the last two are the owner's
  // colours for a selected and an unselected week, empty when the owner gives none.
  CouleursCellule c = CouleursDeSemaine(e, 3, clGreen, std::nullopt, std::nullopt);
  EXPECT_EQ(c.Brosse, clBlue);
  EXPECT_EQ(c.Cadre3D, CadreCellule::Releve);
  EXPECT_FALSE(c.Surlignage);  // selected weeks are not highlighted
  c = CouleursDeSemaine(e, 4, clGreen, std::nullopt, std::nullopt);
  // Week 4 is not selected but belongs to the background set, so it takes the background colour
  // instead of clWhite.
  EXPECT_EQ(c.Brosse, clYellow);
  EXPECT_EQ(c.Cadre3D, CadreCellule::Creuse);
  EXPECT_TRUE(CouleursDeSemaine(e, 5, clGreen, std::nullopt, std::nullopt).Surlignage);
  // An inert selected week is darkened less and lightened: both through the lightening.
  c = CouleursDeSemaine(e, 7, clGreen, std::nullopt, std::nullopt);
  EXPECT_EQ(c.Brosse, Assombrir(true, clBlue));
  EXPECT_EQ(c.Crayon, Eclaircir(true, clBlack));
  EXPECT_EQ(c.Cadre3D, CadreCellule::Aucun);
  // Periods: the period colour, raised.
  e.ModeEdition = mePeriode;
  EXPECT_EQ(CouleursDeSemaine(e, 4, clTeal, std::nullopt, std::nullopt).Brosse, clTeal);
  // The owner's colours.
  e.ModeEdition = meDomaine;
  e.AvecCouleursParametrables = true;
  c = CouleursDeSemaine(e, 4, clGreen, clRed, clAqua);
  EXPECT_TRUE(c.Parametrable);
  EXPECT_EQ(c.Brosse, clAqua);
  EXPECT_EQ(CouleursDeSemaine(e, 3, clGreen, clRed, clAqua).Brosse, clRed);
  // Disabled: the inert colour only.
  e.AvecCouleursParametrables = false;
  e.Actif = false;
  e.CouleurInerte = clSilver;
  // Week 3 is both selected and editable, yet a disabled control ignores that and paints it like
  // the others.
  EXPECT_EQ(CouleursDeSemaine(e, 3, clGreen, std::nullopt, std::nullopt).Brosse, clSilver);
}

TEST(EtatDomaine, PeriodColoursMarkersAndDrops) {
  EXPECT_EQ(CouleurPeriode(0), clPurple);
  EXPECT_EQ(CouleurPeriode(8), clRed);
  EXPECT_EQ(CouleurPeriode(9), clGreen);
  EXPECT_EQ(CouleurPeriode(10), clPurple);
  // The start at week 53 is dropped because the year given has 52 weeks.
  const std::vector<int> debuts = DebutsDesPeriodes(Semaines({1, 10, 20, 53}), 52);
  EXPECT_EQ(debuts, (std::vector<int>{1, 10, 20}));
  // A period runs up to the week before the next start, so 9 is still in the first and 10 opens
  // the second.
  EXPECT_EQ(PeriodeDeSemaine(debuts, 9), 1);
  EXPECT_EQ(PeriodeDeSemaine(debuts, 10), 2);
  EXPECT_EQ(PeriodeDeSemaine(debuts, 52), 3);
  // Cells of 12 pixels, markers of 10: week 10 at 9 × 12 − 5; clamped inside the strip.
  EXPECT_EQ(PositionMarqueur(10, 10, 625), 103);
  EXPECT_EQ(PositionMarqueur(1, 10, 625), 1);
  // Week 52 would put the marker at 51 × 12 − 5 = 607; it is held at 600 − 10 − 1 = 589 so that it
  // stays inside the strip.
  EXPECT_EQ(PositionMarqueur(52, 10, 600), 589);

  struct Cas {
    int centre, gauche, avant, precedente, suivante;
    DepotPeriode genre;
    int semaine;
    bool agrandir;
  };
  // Marker of week 20 between starts 10 and 30, cells of 12 pixels, 52 weeks.
  const Cas cas[] = {
      {20 * 12 - 12 + 5, 19 * 12 - 5 + 5, 20, 10, 30, DepotPeriode::Selection, 20, true},
      {14 * 12 + 3, 14 * 12 - 2, 20, 10, 30, DepotPeriode::Deplacement, 15, true},
      {14 * 12 + 3, 14 * 12 + 5, 20, 10, 30, DepotPeriode::Deplacement, 16, true},  // the cell starts left of it
      {9 * 12 + 3, 9 * 12 - 2, 20, 10, 30, DepotPeriode::Suppression, 10, false},   // onto the previous start
      {29 * 12 + 3, 29 * 12 - 2, 20, 10, 30, DepotPeriode::Suppression, 30, true},  // onto the next one
      {52 * 12 - 5, 52 * 12 - 10, 20, 10, 0, DepotPeriode::Suppression, 53, true},  // off the end
  };
  for (const Cas& c : cas) {
    // The marker's centre picks the cell, and the week moves on by one when that cell starts left
    // of the marker. Centre 171 falls in the cell of week 15, which starts at 168: with the left
    // edge at 166 the result is 15, with 173 it is 16. In the last row the same step turns 52 into
    // 53, past the final week, so the period is removed.
    const ResultatDepot r = DeposerMarqueur(c.centre, c.gauche, 10, 12, 52, c.avant, c.precedente, c.suivante);
    EXPECT_EQ(r.Genre, c.genre) << c.centre;
    EXPECT_EQ(r.Semaine, c.semaine) << c.centre;
    // The flag is compared for removals only; in the other rows its value in the table is a
    // filler.
    if (r.Genre == DepotPeriode::Suppression) EXPECT_EQ(r.AgrandirPrecedent, c.agrandir) << c.centre;
  }
}

TEST(EtatDomaine, MonthsOnTheCalendarScale) {
  // 52 weeks of 10 pixels from Monday 1 September 2025, the week strip at x = 50.
  const EchelleMois e = CalculerEchelleMois(kLundi1erSeptembre2025, 52, 10, 50);
  EXPECT_EQ(e.K, 1433);  // 520 × 1000 / 363, rounded
  // 31 days at 1433 thousandths of a pixel each give 44.4, kept as 44; 30 days give 42.99, rounded
  // to 43.
  EXPECT_EQ(e.W31, 44);
  EXPECT_EQ(e.X0, 50);
  EXPECT_EQ(e.FinMois(1), 50 + 43);  // September: 30 days
  EXPECT_EQ(e.DebutMois(2), 50 + 43);
  EXPECT_EQ(e.MoisEn(60), 1);
  EXPECT_EQ(e.MoisEn(94), 2);
  // The 52 weeks end on 30 August 2026, so the scale stops at the twelfth month.
  EXPECT_EQ(e.NombreMois(), 12);
}

TEST(EtatDomaine, LayoutOfTheStrips) {
  EntreeDispositionDomaine e;
  e.Largeur = 420;
  e.Hauteur = 60;
  e.AvecLibelle = true;
  e.InfosMois = true;
  e.HauteurPoliceMois = 12;
  DispositionDomaine d = DisposerBandes(e);
  // The month strip is the font's height plus 2, here 14, and the strips above it share 60 − 14 −
  // 2 = 44 pixels.
  EXPECT_EQ(d.Mois, (TRect{1, 60 - 12 - 5, 419, 60 - 12 - 5 + 14}));
  EXPECT_EQ(d.Libelle, (TRect{1, 1, 1 + 420 / 8 - 1, 1 + 60 - 14 - 2}));
  EXPECT_EQ(d.Semaines, (TRect{52, 1, 420, 1 + 44}));
  // Whole pixels only: 367 / 52 gives cells of 7.
  EXPECT_EQ(d.LargeurCellule, (420 - 52 - 1) / 52);
  EXPECT_FALSE(d.Valeur);
  EXPECT_FALSE(d.Periodes);

  // Months mode: one and a half times the font's height.
  e.Mode = meMois;
  d = DisposerBandes(e);
  EXPECT_EQ(d.Mois->Hauteur(), 18 + 2);

  // Value box and periods with the week numbers of the frequency mode.
  e.Mode = meFrequence;
  e.EditionValeur = true;
  e.LeftDomaine = 20;  // at least 32 with a value box
  e.Hauteur = 90;
  e.HauteurPolicePeriodes = 9;
  d = DisposerBandes(e);
  const int r0 = 90 - 14 - 2;
  // With these numbers r0 is 74 and the cell term is 387 / 52 − 2 = 5, so the font's height of 9
  // wins and dp is 9.
  const int dp = std::max(std::min(r0 / 3, (420 - 32 - 1) / 52 - 2), 9);
  EXPECT_EQ(d.Periodes, (TRect{32, 1, 420, 1 + dp}));
  EXPECT_EQ(d.Numeros, (TRect{32, dp + 1, 420, dp + 1 + 20}));
  EXPECT_EQ(d.Valeur, (TRect{1, dp + 15, 31, dp + 15 + r0 - dp - 2 - 15}));
  // The value box takes the place of the title, which is still returned but with no width.
  EXPECT_EQ(d.Libelle->Largeur(), 0);
  EXPECT_EQ(d.Semaines.Left, 32);

  // No title: the value box at the left edge.
  e.AvecLibelle = false;
  e.Mode = meDomaine;
  d = DisposerBandes(e);
  EXPECT_EQ(d.Valeur->Left, 1);
  EXPECT_EQ(d.Semaines.Left, 31);
}

TEST(EtatDomaine, FiftyTwoOrFiftyThreeWeeksFromTheLastDay) {
  const TDateTime lundi = kLundi1erSeptembre2025;
  struct Cas {
    TDateTime date;
    TDateTime dernier;
    int semaines;
  };
  const Cas cas[] = {
      {lundi + 7 * 51, lundi + 7 * 52 - 1, 52},      // Monday of week 52
      {lundi + 7 * 52 - 1, lundi + 7 * 52 - 1, 52},  // its Sunday
      {lundi + 7 * 52, lundi + 7 * 53 - 1, 53},      // a day of the week after
      {lundi + 7 * 52 + 3, lundi + 7 * 53 - 1, 53},
  };
  for (const Cas& c : cas) {
    // Any day of a week stands for the whole week: day offset 367 is moved to the week's last day,
    // 370, and counts as 53 weeks.
    const Fin f = FinDepuisDernierJour(lundi, c.date);
    EXPECT_EQ(f.DernierJour, c.dernier);
    EXPECT_EQ(f.NombreSemaines, c.semaines);
  }
  // A first day on a Wednesday: weeks end on Tuesdays.
  EXPECT_EQ(FinDepuisDernierJour(lundi + 2, lundi + 20).DernierJour, lundi + 22);
}

TEST(EtatDomaine, ValueEntryWithinBoundsAndThePlaceholderOfANegativeValue) {
  struct Cas {
    const char* texte;
    int valeur, minimum, maximum;
    bool refuse;
    int attendu;
  };
  // A negative bound means no bound: 60 passes with a maximum of -1 and is refused with 52. A
  // refusal keeps the former value. When that value is already negative the entry is ignored
  // without a refusal, since the box then shows a placeholder and not a number.
  const Cas cas[] = {
      {"12", 5, 1, 52, false, 12}, {"60", 5, 1, 52, true, 5},   {"0", 5, 1, 52, true, 5},
      {"60", 5, -1, 52, true, 5},  {"60", 5, 1, -1, false, 60}, {"999", -1, 1, 52, false, -1},
      {"60", 60, 1, 52, false, 60},  // unchanged: no refusal
      {"-3", 5, -1, -1, false, -3},
  };
  for (const Cas& c : cas) {
    const ResultatSaisieValeur r = ValeurSaisie(c.texte, c.valeur, c.minimum, c.maximum);
    EXPECT_EQ(r.Refuse, c.refuse) << c.texte;
    EXPECT_EQ(r.Valeur, c.attendu) << c.texte;
  }
  EXPECT_EQ(TexteValeur(-1), "xxx");
  EXPECT_EQ(TexteValeur(7), "7");
}
