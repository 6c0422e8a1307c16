/*
 * Holds the rules of the week-set editor as functions of a TEtatDomaine, without any drawing. A
 * mouse gesture goes through Presser, Deplacer and Relacher, which recompute the value from a copy
 * kept since a press, so a drag can shrink as well as grow. Other functions choose the mark and
 * colours of a cell, place period markers and interpret their drops, and convert between dates and
 * pixels on the month scale. DisposerBandes divides the editor's rectangle between its strips, and
 * the last functions settle the final day and the typed value.
 */
#include "controls/EtatDomaine.h"

#include <algorithm>

#include "controls/Dessin.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Conversions.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

// ---- Selection ----------------------------------------------------------------------------------

D EtendreSelectionSemaines(TypeModeEditionCustomDomaine mode, const D& valeur, const D& copie, const D& editables,
                           int ancre, int w, bool shift, bool ctrl) {
  // The anchor may lie on either side of w. The range is cut down to editable weeks, so adding or
  // removing it cannot touch the others.
  const int de = std::min(ancre, w), a = std::max(ancre, w);
  D plage;
  plage.Inclure(de, a);
  plage &= editables;
  // Weeks outside the editable set keep the state they had, whatever the gesture.
  const D inertes = valeur - editables;
  switch (mode) {
    case meUneSeuleSemaine: {
      // The anchor plays no part here. If w is not editable, no editable week stays selected.
      D r = inertes;
      if (editables.Contient(w)) r.Inclure(w);
      return r;
    }
    case meDomaineCommeListe:
      // Ctrl alone toggles by the anchor's state in the copy: it removes the range if the anchor
      // was selected, and adds it otherwise.
      if (ctrl && !shift) return copie.Contient(ancre) ? copie - plage : copie | plage;
      // Shift alone does the reverse and spreads the anchor's state over the range: selected adds,
      // unselected removes.
      if (shift && !ctrl) return copie.Contient(ancre) ? copie | plage : copie - plage;
      // With neither key, or both, the range replaces the editable part of the selection.
      return inertes | plage;
    default:
      // The anchor's former state decides for the whole range. From the copy {3, 4, 5}, anchor 4
      // and w = 6 leave {3}; anchor 6 and w = 8 give 3 to 8.
      return copie.Contient(ancre) ? copie - plage : copie | plage;
  }
}

bool TSelectionSemaines::Presser(int cellule, bool shift, bool ctrl) {
  const TypeModeEditionCustomDomaine mode = etat_.ModeEdition;
  if (mode != meDomaine && mode != meDomaineCommeListe && mode != meUneSeuleSemaine) return false;
  const bool shiftSeul = shift && !ctrl;
  // A press with shift alone normally keeps the old copy and anchor. In meDomaine, from an empty
  // set, pressing 3 then shift-pressing 6 gives 3 to 6; a fresh copy {3} would hold the anchor and
  // remove them instead. List mode needs the fresh copy at the first shift press, since there a
  // selected anchor adds, and keeps it for the shift presses that follow.
  if (!(shiftSeul && (shiftPrecedent_ || mode != meDomaineCommeListe))) copie_ = etat_.Domaine;
  courante_ = cellule;
  if (!shiftSeul) ancre_ = cellule;
  shiftPrecedent_ = shift;
  // The copy, anchor and current cell have already moved, so a press on an inert week starts no
  // drag but still serves as the anchor of a later shift press.
  if (!etat_.DomaineActif.Contient(cellule)) return false;
  enCours_ = true;
  shift_ = shift;
  ctrl_ = ctrl;
  Etendre(cellule, shift, ctrl);
  return true;
}

bool TSelectionSemaines::Deplacer(int cellule) {
  if (!enCours_ || cellule == courante_) return false;
  // The keys held at the press apply for the whole drag; those held at the release count only in
  // Relacher.
  Etendre(cellule, shift_, ctrl_);
  return true;
}

void TSelectionSemaines::Relacher(int cellule, bool shift, bool ctrl) {
  if (!enCours_) return;
  etat_.Domaine = copie_;
  Etendre(cellule, shift, ctrl);
  enCours_ = false;
}

void TSelectionSemaines::Etendre(int w, bool shift, bool ctrl) {
  // The previous end is needed for repainting: going back from 14 to 12 with anchor 10 returns
  // weeks 13 and 14 to their former state, so 10 to 14 must be redrawn.
  const int precedente = courante_;
  courante_ = w;
  etat_.Domaine = EtendreSelectionSemaines(etat_.ModeEdition, etat_.Domaine, copie_, etat_.DomaineActif, ancre_, w,
                                           shift, ctrl);
  // The months are derived again from the weeks at each step, so that both always describe the
  // same selection.
  etat_.Mois = TMethodesDomaine::MoisComplets(etat_.Domaine, false, etat_.PremierJour);
  repeindreDe_ = std::min({ancre_, w, precedente});
  repeindreA_ = std::max({ancre_, w, precedente});
}

// Month m is bit m, from 1 to 13. Cells outside are skipped, and an anchor outside counts as
// unselected, so it adds. With months 3 and 4 in the copy, anchor 4 and w = 6 leave month 3.
TypeEnsembleMois EtendreSelectionMois(TypeEnsembleMois copie, int ancre, int w) {
  TypeEnsembleMois plage = 0;
  for (int m = std::min(ancre, w); m <= std::max(ancre, w); ++m)
    if (m >= 1 && m <= 13) plage = static_cast<TypeEnsembleMois>(plage | (1u << m));
  const bool ancreDansCopie = ancre >= 1 && ancre <= 13 && (copie >> ancre) & 1u;
  return ancreDansCopie ? static_cast<TypeEnsembleMois>(copie & ~plage) : static_cast<TypeEnsembleMois>(copie | plage);
}

bool MoisEditable(const TEtatDomaine& etat, int mois) {
  int premiere = 0, derniere = 0;
  TMethodesCalendrier::SemainesDuMois(mois, premiere, etat.PremierJour, derniere, false);
  // Weeks past the editor's last one do not count, so a month lying wholly beyond it is not
  // editable.
  for (int s = premiere; s <= derniere && s <= etat.NombreSemaines; ++s)
    if (etat.DomaineActif.Contient(s)) return true;
  return false;
}

// ---- Week cells ---------------------------------------------------------------------------------

MarqueSemaine MarqueDeSemaine(const TEtatDomaine& e, int n, bool imageCadenas) {
  const bool croix = e.SemainesCroix.Contient(n), souple = e.SemainesCroixSouples.Contient(n);
  // A firm cross hides the holiday. A soft cross hides it only when FeriesSurCroixSouples is off,
  // and the tests below then choose the mark.
  if (e.SemainesFeriees.Contient(n) && !croix && (e.FeriesSurCroixSouples || !souple)) return MarqueSemaine::Ferie;
  if (e.SemainesSignalees.Contient(n)) return MarqueSemaine::Signal;
  if (croix) return MarqueSemaine::Croix;
  if (souple) return MarqueSemaine::CroixSouple;
  if (e.SemainesNumerotees.Contient(n)) return MarqueSemaine::Numero;
  if (imageCadenas && e.SemainesVerrouillees.Contient(n)) return MarqueSemaine::Cadenas;
  if (e.Option(Ocd_Nombres)) return MarqueSemaine::Libelle;
  // TexteDomaine holds one character per week, by position: a text of 10 characters marks weeks 1
  // to 10 and leaves the later ones without a mark.
  if (e.Option(Ocd_Textes) && static_cast<int>(e.TexteDomaine.size()) >= n) return MarqueSemaine::Texte;
  return MarqueSemaine::Aucune;
}

CouleursCellule CouleursDeSemaine(const TEtatDomaine& e, int n, TColor periode, std::optional<TColor> active,
                                  std::optional<TColor> inerte) {
  const bool i = e.Inerte(n);
  const bool selectionnee = e.Domaine.Contient(n) && e.ModeEdition != meMois;
  const bool periodes = ModePeriodes(e.ModeEdition);
  CouleursCellule c{};
  c.Crayon = Eclaircir(i, clBlack);
  // The owner's colours bypass the rest: this branch returns before the hatching and highlight are
  // set, and it comes before the test on Actif, so a disabled control keeps these colours.
  if (e.AvecCouleursParametrables) {
    c.Parametrable = true;
    if (selectionnee)
      c.Brosse = periodes ? Assombrir(i, periode) : Assombrir(i, active.value_or(e.CouleurSelection));
    else
      c.Brosse = periodes ? periode : inerte.value_or(e.CouleurInerte);
    c.Cadre = CadreCellule::Aucun;
    if (selectionnee && e.Option(Ocd_Rect3d)) c.Cadre3D = CadreCellule::Releve;
    return c;
  }
  if (!e.Actif) {
    c.Brosse = e.CouleurInerte;
    c.Cadre = CadreCellule::Aucun;
    return c;
  }
  if (periodes) {
    c.Brosse = periode;
    c.Cadre = CadreCellule::Releve;
  } else if (selectionnee) {
    c.Brosse = Assombrir(i, e.CouleurSelection);
    c.Cadre = CadreCellule::Releve;
  } else {
    c.Brosse = Eclaircir(i, e.DomaineDeFond.Contient(n) ? e.CouleurFond : e.CouleurNonSelection);
    c.Cadre = CadreCellule::Creuse;
  }
  c.Hachures = e.SemainesHachurees.Contient(n);
  c.Surlignage = e.SemainesSurlignees.Contient(n) && !selectionnee;
  // The cell's own frame repeats the raised or sunken look chosen above, so it must come after
  // those branches.
  if (e.DomaineActif.Contient(n) && e.ModeEdition != meMois && e.Option(Ocd_Rect3d)) c.Cadre3D = c.Cadre;
  return c;
}

// ---- Periods ------------------------------------------------------------------------------------

const std::array<TColor, 10> kCouleursPeriodes = {clGreen,  clPurple,  clOlive, clTeal,   clLime,
                                                  clYellow, clFuchsia, clAqua,  clSilver, clRed};

TColor CouleurPeriode(int position) {
  if (position < 0) position = 0;
  // The first period takes the second colour, clPurple; position 8 takes clRed, position 9
  // clGreen, and position 10 starts again at clPurple.
  return kCouleursPeriodes[static_cast<std::size_t>((position + 1) % 10)];
}

std::vector<int> DebutsDesPeriodes(const D& debuts, int nombreSemaines) {
  std::vector<int> r{1};
  // Week 1 always starts the first period: it is never a start of its own.
  for (int s = 2; s <= std::min(nombreSemaines, kDerniereSemaineDomaine); ++s)
    if (debuts.Contient(s)) r.push_back(s);
  return r;
}

int PeriodeDeSemaine(const std::vector<int>& debuts, int semaine) {
  // The starts must be in ascending order, as the last one not after the week wins: with {1, 10,
  // 20}, week 12 is in period 2. The answer is 0 for an empty list.
  int n = 0;
  for (std::size_t i = 0; i < debuts.size(); ++i)
    if (debuts[i] <= semaine) n = static_cast<int>(i) + 1;
  return n;
}

int PositionMarqueur(int semaine, int largeur, int largeurBande) {
  // Centres the marker on the left edge of its week, for cells two pixels wider than the marker.
  // With a width of 10, week 5 gives 4 * 12 - 5 = 43. Week 1 would give -5 and is brought back to
  // 1.
  const int x = (semaine - 1) * (largeur + 2) - largeur / 2;
  return std::max(1, std::min(x, largeurBande - largeur - 1));
}

ResultatDepot DeposerMarqueur(int centre, int gauche, int largeur, int largeurCellule, int nombreSemaines,
                              int semaineAvant, int precedente, int suivante) {
  int cellule = largeurCellule > 0 ? centre / largeurCellule + 1 : 1;
  cellule = std::clamp(cellule, 1, std::max(1, nombreSemaines));
  int e = cellule;
  // A marker lying wholly to the right of the cell's left edge belongs to the next week. With
  // cells of 12, centre 57 falls in week 5, which starts at 49; a left edge at 52 is past that, so
  // the drop week is 6.
  if (1 + (cellule - 1) * largeurCellule < gauche) ++e;
  ResultatDepot r{DepotPeriode::Selection, e, true};
  // Deletion is tested before a move: landing on a neighbouring start would leave two periods
  // starting together, and the end of the strip leaves no week to start. A drop on the marker's
  // own week is a mere selection.
  if (e == precedente || (suivante != 0 && e == suivante) ||
      centre >= largeurCellule * nombreSemaines - largeur / 2) {
    r.Genre = DepotPeriode::Suppression;
    r.AgrandirPrecedent = e != precedente;
  } else if (e != semaineAvant) {
    r.Genre = DepotPeriode::Deplacement;
  }
  return r;
}

// ---- Months -------------------------------------------------------------------------------------

namespace {

TDateTime PremierDuMois(TDateTime date) {
  const DateCivile d = DecoderDate(date);
  return EncoderDate(d.Annee, d.Mois, 1);
}

TDateTime MoisSuivant(TDateTime premier) {
  const DateCivile d = DecoderDate(premier);
  return d.Mois == 12 ? EncoderDate(d.Annee + 1, 1, 1) : EncoderDate(d.Annee, d.Mois + 1, 1);
}

}  // namespace

EchelleMois CalculerEchelleMois(TDateTime premierJour, int nombreSemaines, int largeurCellule, int gaucheSemaines) {
  EchelleMois e;
  const int premier = JourEntier(premierJour);
  e.Dernier = premier + 7 * nombreSemaines - 1;
  e.M0 = PremierDuMois(premier);
  // Whole-number scale: 52 weeks of 12 pixels are 624 pixels over 363 days, so K is 1719 and a
  // 31-day month is 53 wide.
  e.K = MulDiv(largeurCellule * nombreSemaines, 1000, static_cast<int>(e.Dernier) - premier);
  e.W31 = MulDiv(e.K, 31, 1000);
  // The first month usually begins before the first day, so X0 can lie left of the week cells.
  e.X0 = MulDiv(e.K, static_cast<int>(e.M0) - premier, 1000) + gaucheSemaines;
  return e;
}

int EchelleMois::FinMois(int i) const {
  TDateTime debut = M0;
  for (int m = 0; m < i; ++m) debut = MoisSuivant(debut);
  // Computed from the total number of days since M0, so that rounding does not add up from month
  // to month.
  return MulDiv(K, static_cast<int>(debut - M0), 1000) + X0;
}

int EchelleMois::DebutMois(int i) const { return i <= 1 ? X0 : FinMois(i - 1); }

int EchelleMois::MoisEn(int x) const {
  // Avoids dividing by a zero scale when the cells have no width.
  if (K <= 0) return 1;
  const DateCivile d = DecoderDate(M0 + MulDiv(x - X0, 1000, K));
  const DateCivile d0 = DecoderDate(M0);
  // Counts across the new year: from September, a date in the following January gives 12 + 1 - 9 +
  // 1 = 5.
  return (d.Annee - d0.Annee) * 12 + d.Mois - d0.Mois + 1;
}

int EchelleMois::NombreMois() const {
  int n = 0;
  for (TDateTime debut = M0; debut < Dernier; debut = MoisSuivant(debut)) ++n;
  return n;
}

// ---- Layout -------------------------------------------------------------------------------------

DispositionDomaine DisposerBandes(const EntreeDispositionDomaine& e) {
  DispositionDomaine d;
  const int w = e.Largeur, h = e.Hauteur;
  // r is the height still free. The month strip takes its share from the bottom, then periods and
  // ranks take theirs from the top, where t moves down.
  int r;
  if (e.InfosMois) {
    const int f = e.Mode == meMois ? MulDiv(e.HauteurPoliceMois, 3, 2) : e.HauteurPoliceMois;
    d.Mois = TRect{1, h - f - 5, 1 + w - 2, h - f - 5 + f + 2};
    r = h - (f + 2) - 2;
  } else if (e.SeparateursMois) {
    d.Mois = TRect{1, h - 11, 1 + w - 2, h - 1};
    r = h - 12;
  } else {
    r = h - 2;
  }
  // The week strip's columns do not depend on the heights above: its cell width is known first.
  int gauche, largeur, m = 0;
  if (e.AvecLibelle) {
    m = e.LeftDomaine == -1 ? w / 8 : e.LeftDomaine;
    // Keeps room for the value box, 30 wide, in the left column. With m = 50, the label runs from
    // 1 to 19 and the box from 19 to 49.
    if (e.EditionValeur) m = std::max(m, 32);
    gauche = m;
    largeur = w - m;
  } else {
    gauche = e.EditionValeur ? 31 : 1;
    largeur = e.EditionValeur ? w - 31 : w - 2;
  }
  const int n = std::max(1, e.NombreSemaines);
  // Division drops the remainder: 397 pixels for 52 weeks give cells of 7 and leave 33 pixels
  // unused at the right. n is at least 1, so an empty calendar does not divide by zero.
  d.LargeurCellule = (largeur - 1) / n;

  int dPeriodes = 0, t = 1;
  if (e.InfosPeriodes && ModePeriodes(e.Mode)) {
    dPeriodes = std::min(r / 3, d.LargeurCellule - 2);
    // Applied last, so the font height wins over both limits above, even in narrow cells.
    dPeriodes = std::max(dPeriodes, e.HauteurPolicePeriodes);
    r -= dPeriodes + 2;
    t = dPeriodes + 1;
  }
  if (e.InfosSemaines && e.Mode == meFrequence) {
    d.Numeros = TRect{gauche, t, gauche + largeur, t + 20};
    r -= 15;
    t += 14;
  }
  if (e.AvecLibelle) {
    d.Libelle = TRect{1, t, 1 + (e.EditionValeur ? m - 32 : m - 1), t + r};
    if (e.EditionValeur) d.Valeur = TRect{m - 31, t, m - 31 + 30, t + r};
  } else if (e.EditionValeur) {
    d.Valeur = TRect{1, t, 31, t + r};
  }
  d.Semaines = TRect{gauche, t, gauche + largeur, t + r};
  if (e.InfosPeriodes && ModePeriodes(e.Mode)) d.Periodes = TRect{gauche, 1, gauche + largeur, 1 + dPeriodes};
  return d;
}

// ---- Dates and value ----------------------------------------------------------------------------

Fin FinDepuisDernierJour(TDateTime premierJour, TDateTime date) {
  const int premier = JourEntier(premierJour);
  int dernier = JourEntier(date);
  // With a Monday as first day, a Wednesday gives (1 - 3 + 6) % 7 = 4 and moves to Sunday, while a
  // Sunday gives 0 and stays. The span is then whole weeks: a last day 363 days after the first
  // makes 363 / 7 + 1 = 52.
  dernier += ((JourIsoDeLaSemaine(premier) - JourIsoDeLaSemaine(dernier) + 6) % 7 + 7) % 7;
  return Fin{static_cast<TDateTime>(dernier), (dernier - premier) / 7 + 1};
}

ResultatSaisieValeur ValeurSaisie(std::string_view texte, std::int32_t valeur, std::int32_t minimum,
                                  std::int32_t maximum) {
  ResultatSaisieValeur r{false, valeur};
  if (valeur < 0 && texte == "999") return r;  // the placeholder of a negative value was kept
  const std::optional<int32_t> lu = EssayerTexteEnEntier(texte);
  // Text that is not a number keeps the former value and is not reported as refused.
  if (!lu) return r;
  // A negative bound is no bound. An unchanged value passes even outside the bounds: with 60 and a
  // maximum of 52, typing 60 is accepted and 61 refused, leaving 60.
  if (*lu != valeur && ((minimum >= 0 && *lu < minimum) || (maximum >= 0 && *lu > maximum))) {
    r.Refuse = true;
    return r;
  }
  r.Valeur = *lu;
  return r;
}

std::string TexteValeur(std::int32_t valeur) { return valeur < 0 ? "xxx" : std::to_string(valeur); }

}  // namespace velcor::controls
