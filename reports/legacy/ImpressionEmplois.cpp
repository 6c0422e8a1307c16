/*
 * Prints timetables by turning each listed resource or student into grids spread over pages.
 * ImprimerEmploisDuTemps checks the hour range and opens the wait window, then one of two layouts
 * loads its settings, lists the entries, starts the document and walks the list through
 * PourChaqueRessource. State travels in globals: the printed resource, weeks, days and slots must
 * be set before the course tests, geometry and drawing that depend on them. PlacerEtDessinerGrille
 * decides where a grid goes and when a page ends. Guard objects end the document and restore the
 * globals on return or exception.
 */
#include "reports/legacy/ImpressionEmplois.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/Domaine.h"
#include "foundation/Noyau.h"
#include "foundation/Xi.h"
#include "reports/engine/PatieImp.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/CouloirsImpression.h"
#include "reports/legacy/DialogueAncien.h"
#include "reports/legacy/GrilleImpression.h"
#include "reports/legacy/MiseEnPageEmploi.h"
#include "reports/legacy/OccurrencesImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

// The wait window of the run in progress, none outside one.
TPatienterImp* attente = nullptr;
bool pageDecoree = false;
// True while a page is open; without one, DecorerPage and FinirDernierePage do nothing.
bool pageCommencee = false;

// The day, slot and week values a run changes and puts back, whatever ends it.
class GardeRun {
 public:
  GardeRun()
      : premierJour_(PremierJourImprime), dernierJour_(DernierJourImprime), premierCreneau_(PremierCreneau),
        dernierCreneau_(DernierCreneau), composantes_(AvecComposantes), semaines_(SemainesConsiderees) {
    SauverPositionRessources();
    SauverPointeurCours();
    SauverPointeurRelations();
  }
  // Cursors come back in the reverse order of their saving. The compaction values have no saved
  // copy: they return to the neutral state of no empty day and all days shown.
  ~GardeRun() {
    PremierJourImprime = premierJour_;
    DernierJourImprime = dernierJour_;
    PremierCreneau = premierCreneau_;
    DernierCreneau = dernierCreneau_;
    AvecComposantes = composantes_;
    JoursVides = 0;
    JoursCompactes = false;
    std::fill(std::begin(JoursAffiches), std::end(JoursAffiches), uint8_t{1});
    RestaurerPointeurRelations();
    RestaurerPointeurCours();
    RestaurerPositionRessources();
  }
  GardeRun(const GardeRun&) = delete;
  GardeRun& operator=(const GardeRun&) = delete;

 private:
  int32_t premierJour_, dernierJour_, premierCreneau_, dernierCreneau_;
  bool composantes_;
  TypeDomaineHebdomadaire semaines_;
};

// The document ends whatever leaves the block.
struct FinDocument {
  ~FinDocument() { TerminerDocument(); }
};

void Avancer(uint32_t n) {
  if (attente != nullptr && attente->Jauge != nullptr) attente->Jauge->SetProgress(n);
}

void DebuterJauge(uint32_t total) {
  if (attente == nullptr || attente->Jauge == nullptr) return;
  attente->Jauge->SetDepart(0);
  attente->Jauge->SetArrive(total);
  attente->Jauge->SetProgress(0);
}

// Printed day positions count from 1 while the lookup index counts from 0, so position 1 asks for
// index 0.
int32_t JourDeLaPosition(int32_t position) { return ParametresDeLaBase().JourOuvreDIndice(position - 1); }

// The relation made current and the printed resource taken from it; false when it is gone.
bool PositionnerRessource(uint32_t relation) {
  // A failed lookup leaves the printed resource as it was, and PourChaqueRessource skips the
  // entry.
  if (TableRelationsRessources == nullptr || !XiAllerA(TableRelationsRessources, relation)) return false;
  const uint32_t ressource = TableRelationsRessources->Seconde;
  RessourceImprimee = static_cast<int32_t>(ressource);
  EleveImprime = 0;
  if (TableRessources != nullptr && XiAllerA(TableRessources, ressource))
    GenreRessourceImpression = TableRessources->Genre;
  GenreImprime = GenreRessourceImpression;
  return true;
}

// The resource's content rules from its kind's column of the settings.
void DefinirContenuRessource() {
  // Kinds above 5 share a column: a kind of 7 reads column 5.
  const uint8_t genre = std::min<uint8_t>(GenreImprime, 5);
  AppliquerContenu(DefinirContenuGenre(genre, CasesContenu(genre), SitesDeLaBase().SitesActifs()));
}

// Whether the printed resource has a course on the printed days of `SemainesImprimees`.
bool CoursDansPeriode() {
  // The caller sets the weeks first. The bounds are thrown away: only the answer counts, and the
  // first day with a course ends the search.
  for (int32_t p = PremierJourImprime; p <= DernierJourImprime; ++p) {
    int32_t premier = INT_MAX, dernier = 0;
    if (BornesJoursUtilises(premier, dernier, JourDeLaPosition(p))) return true;
  }
  return false;
}

// A group's members listed under its grid and a teacher's week strip, with one grid a page only.
void DecorationsDeLaRessource() {
  ComposantesImprimees = GenreImprime == kGenreGroupe && UneGrilleParPage() && ListeComposantes;
  AvecComposantes = ComposantesImprimees;
  BandeSemainesImprimee = GenreImprime == kGenreEnseignant && UneGrilleParPage() && BandeauCalendrier;
}

// One resource's grids on the pages.
void ImprimerRessourceParPeriodes(bool premiere) {
  DecorationsDeLaRessource();
  // DecouperPeriodes empties SemainesTravail as it cuts, so each resource starts from a fresh
  // copy.
  SemainesTravail = SemainesImpression;
  if (SemainesTravail.EstVide()) return;
  const TReglagesEmploi& r = ReglagesCourants;
  // ReduireAPlageUtile only narrows, so the range left by the previous resource is widened again
  // before periods are tested for courses. The setting names the last slot while the run works
  // with an end boundary: slots 2 to 9 become 2 to 10.
  if (PlageUtileSeule) {
    PremierJourImprime = r.PremierJour;
    DernierJourImprime = r.DernierJour;
    PremierCreneau = r.PremierCreneau;
    DernierCreneau = r.DernierCreneau + 1;
  }
  DecouperPeriodes();
  // A resource without course in any period takes no place on the page.
  if (TablePeriodes.empty()) {
    SemainesTravail = SemainesImpression;
    return;
  }
  // With fewer periods than places, the page is divided by the periods: 3 periods and a setting of
  // 4 ask for 3 grids.
  if (ReglagesCourants.MaximumParPage)
    DefinirGrillesParPage(std::min<int32_t>(static_cast<int32_t>(TablePeriodes.size()), r.GrillesParPage));
  CalculerPage();
  // The break is only requested here; PlacerEtDessinerGrille carries it out, and ends a page only
  // if a grid was already drawn. Entries skipped at the head of the list thus cause no blank page.
  if (SautPageParRessource && !premiere) {
    SautPageEnAttente = true;
    GrillesSurPage = 0;
  }
  // Without a break the next grid goes on from the previous one's right edge.
  const int32_t droite = GrilleDroite;
  CalculerGrille();
  if (!SautPageParRessource && GrillesDessinees > 0) GrilleDroite = droite;
  for (const TPeriodeImpression& periode : TablePeriodes) {
    TraiterMessages();
    if (ImpressionArretee()) break;
    SemainesImprimees = {};
    SemainesImprimees.Inclure(periode.Premiere, periode.Derniere);
    SemainesImprimees &= SemainesImpression;
    JoursVides = 0;
    // The full range comes back for each period: otherwise a period using days 2 to 3 would hide a
    // course on day 5 in the next one. The grid is then recalculated for the new range.
    if (PlageUtileSeule) {
      PremierJourImprime = r.PremierJour;
      DernierJourImprime = r.DernierJour;
      PremierCreneau = r.PremierCreneau;
      DernierCreneau = r.DernierCreneau + 1;
      ReduireAPlageUtile();
      RecalculerGrille();
    }
    UneSeuleSemaine = periode.Premiere == periode.Derniere;
    PlacerEtDessinerGrille();
  }
  TablePeriodes.clear();
  SemainesTravail = SemainesImpression;
}

// The end of a run: the last page shown with "Suivant" disabled, decorated when partly filled.
void FinirDernierePage() {
  // On the printer the last page is left for TerminerDocument to close. For the preview
  // TerminerPage ends it, and its own DecorerPage call does nothing if the footer is already
  // there.
  if (!pageCommencee) return;
  if (!ImpressionArretee()) DecorerPage();
  if (!OrzCanvasDestination().SurImprimante()) TerminerPage(true);
}

// Each entry of the list made the printed resource (or student) in turn, messages pumped and the
// gauge advanced, until the user stops the run; then the last page ended.
void PourChaqueRessource(const std::vector<uint32_t>& liste, bool eleves, const std::function<void(std::size_t)>& corps) {
  // The callback gets the entry's index in the list, not a count of printed entries: when entry 0
  // is gone, the first call receives 1 or more.
  DebuterJauge(static_cast<uint32_t>(liste.size()));
  for (std::size_t i = 0; i < liste.size(); ++i) {
    CompteurBlocsNumerotes = 0;
    TraiterMessages();
    Avancer(static_cast<uint32_t>(i + 1));
    if (ImpressionArretee()) break;
    // Entries identify students here and relations otherwise, so the flag must be the one Lister
    // returned with the list. Students take the rules of the class kind.
    if (eleves) {
      EleveImprime = static_cast<int32_t>(liste[i]);
      RessourceImprimee = 0;
      GenreRessourceImpression = GenreImprime = kGenreClasse;
    } else if (!PositionnerRessource(liste[i])) {
      continue;
    }
    DefinirContenuRessource();
    corps(i);
  }
  FinirDernierePage();
}

// The kind's settings loaded and the resources (or students) chosen.
void Lister(uint8_t genre, std::vector<uint32_t>& liste, bool& eleves) {
  GenreRessourceImpression = genre;
  GenreImprime = genre;
  eleves = ElevesAffiches;
  int32_t cle = 0;
  if (eleves)
    ListeElevesAImprimer(liste);
  else
    ListeRessourcesAImprimer(liste, genre, cle, false);
}

// With both grid counters at zero, the first grid takes the first place of the page opened here
// and ends no page.
void LancerDocument() {
  OrzPrinter().Titre = controls::TexteCle("SupConstImpression_demploi_du_temps4");
  CommencerDocument();
  PreparerPage();
  NumeroPageImpression = 0;
  GrillesSurPage = 0;
  GrillesDessinees = 0;
  SautPageEnAttente = false;
}

}  // namespace

bool ImpressionArretee() { return !AfficherPagesApercu || (attente != nullptr && attente->Interrompu); }

void CommencerDocument() {
  DebuterImpression();
  pageCommencee = true;
  pageDecoree = false;
}

// Must follow each non-final TerminerPage, to set up the next canvas. An empty font name keeps the
// canvas's present font.
void PreparerPage() {
  InitialiserCanevas();
  OrzPrinter().Canvas().Font.Nom = NomPoliceImpression.empty() ? OrzPrinter().Canvas().Font.Nom : NomPoliceImpression;
  ImprimerMarquePied(HauteurPolice);
  pageCommencee = true;
  pageDecoree = false;
}

void DecorerPage() {
  if (pageDecoree || !pageCommencee) return;
  pageDecoree = true;
  ImprimerPied(NumeroPageImpression);
}

// The footer goes first because PageSuivante leaves the page. After a last page none counts as
// open, so a later DecorerPage draws nothing.
void TerminerPage(bool derniere) {
  DecorerPage();
  PageSuivante(derniere);
  pageCommencee = !derniere;
  pageDecoree = false;
}

void TerminerDocument() {
  TerminerImpression();
  pageCommencee = false;
}

// Cuts from the front of SemainesTravail until it is empty; the day range must already be set for
// the course test. Weeks 3, 4, 5 and 8 give 3 to 5 and 8 to 8, or four periods with one grid per
// week. SemainesImprimees is overwritten on the way, so callers set it again.
void DecouperPeriodes() {
  TablePeriodes.clear();
  while (!SemainesTravail.EstVide()) {
    TraiterMessages();
    int32_t premiere = 0, derniere = 0;
    if (UneGrilleParSemaine) {
      premiere = derniere = TMethodesDomaine::PremiereSemaine(SemainesTravail);
    } else {
      bool entiere = false;
      TMethodesDomaine::PremierePeriode(SemainesTravail, premiere, derniere, entiere);
    }
    // Invalid bounds might remove no week and keep the loop going forever.
    if (premiere <= 0 || derniere < premiere) break;
    SemainesImprimees = {};
    SemainesImprimees.Inclure(premiere, derniere);
    const bool cours = CoursDansPeriode();
    TMethodesDomaine::ExclureSemaines(premiere, derniere, SemainesTravail);
    if (cours) TablePeriodes.push_back({0, premiere, derniere, false});
  }
  std::sort(TablePeriodes.begin(), TablePeriodes.end(), [](const auto& a, const auto& b) {
    return a.Premiere != b.Premiere ? a.Premiere < b.Premiere : a.Derniere < b.Derniere;
  });
}

void DecouperSemainesEnLigne(int32_t premiere, int32_t derniere) {
  // One row per week of the window; the weeks of the print set's runs get their mark cleared.
  TablePeriodes.clear();
  for (int32_t s = premiere; s <= derniere; ++s) TablePeriodes.push_back({0, s, s, true});
  // Works on a copy, as the print set serves the whole run. With a window of 10 to 13 and weeks 10
  // and 12 to print, rows 11 and 13 keep the mark; runs outside the window match no row.
  TypeDomaineHebdomadaire reste = SemainesImpression;
  while (!reste.EstVide()) {
    int32_t debut = 0, fin = 0;
    bool entiere = false;
    TMethodesDomaine::PremierePeriode(reste, debut, fin, entiere);
    if (debut <= 0 || fin < debut) break;
    TMethodesDomaine::ExclureSemaines(debut, fin, reste);
    for (TPeriodeImpression& p : TablePeriodes)
      if (p.Premiere >= debut && p.Premiere <= fin) p.HorsEnsemble = false;
  }
}

// Expects the full range on entry. With positions 1 to 5 and courses on 2 and 4, the range becomes
// 2 to 4, position 3 is hidden, JoursVides is 1 and JoursCompactes is true. Without any course the
// day range stays whole.
void ReduireAPlageUtile() {
  const int32_t premier = PremierJourImprime, dernier = DernierJourImprime;
  int32_t premierAvec = 0, dernierAvec = 0;
  std::fill(std::begin(JoursAffiches), std::end(JoursAffiches), uint8_t{1});
  for (int32_t p = premier; p <= dernier; ++p) {
    int32_t a = INT_MAX, b = 0;
    const bool avec = BornesJoursUtilises(a, b, JourDeLaPosition(p));
    if (p >= 1 && p <= 7) JoursAffiches[p - 1] = avec ? 1 : 0;
    if (avec) {
      if (premierAvec == 0) premierAvec = p;
      dernierAvec = p;
    }
  }
  if (premierAvec != 0) {
    PremierJourImprime = std::max(PremierJourImprime, premierAvec);
    DernierJourImprime = std::min(DernierJourImprime, dernierAvec);
  }
  int32_t vides = 0;
  for (int32_t p = PremierJourImprime; p <= DernierJourImprime; ++p)
    if (p >= 1 && p <= 7 && JoursAffiches[p - 1] == 0) ++vides;
  // The cap leaves at least one day to draw: five empty days out of five count as 4.
  JoursVides = std::min(vides, std::max(0, DernierJourImprime - PremierJourImprime));
  JoursCompactes = JoursVides > 0;
  int32_t debut = INT_MAX, fin = 0;
  for (int32_t p = PremierJourImprime; p <= DernierJourImprime; ++p)
    if (p >= 1 && p <= 7 && JoursAffiches[p - 1] != 0) BornesCreneauxJour(debut, fin, JourDeLaPosition(p));
  // Without a course debut is still INT_MAX and the slots stay as they are. The end moves only if
  // it remains after the start, so this step cannot empty the range.
  if (debut != INT_MAX && debut > PremierCreneau) PremierCreneau = debut;
  if (fin > 0 && fin < DernierCreneau && fin > PremierCreneau) DernierCreneau = fin;
}

// Counts the grid, picks its place, then draws. With 2 across and 2 down, grids 1 and 2 fill the
// top row, grid 3 starts at x 0 one row lower, grid 4 follows at the previous right edge, and grid
// 5 opens a new page as grid 1.
void PlacerEtDessinerGrille() {
  const int32_t c = std::max(1, GrillesEnLargeurPage), r = std::max(1, GrillesEnHauteurPage);
  int32_t g = ++GrillesSurPage;
  int32_t x = 0, y = 0;
  const int32_t droitePrecedente = GrilleDroite;
  if (c * r == 1) {
    if (GrillesDessinees > 0) {
      TerminerPage(false);
      PreparerPage();
    }
    SautPageEnAttente = false;
    g = GrillesSurPage = 1;
  } else if (SautPageEnAttente) {
    if (GrillesDessinees > 0) {
      TerminerPage(false);
      PreparerPage();
    }
    SautPageEnAttente = false;
    g = GrillesSurPage = 1;
  } else if (g == 1) {
    // The first position.
  } else if (g <= c && r >= 2) {
    x = droitePrecedente;
  } else if (g > c * r) {
    TerminerPage(false);
    PreparerPage();
    g = GrillesSurPage = 1;
  } else {
    // A single column needs its own test because g % 1 is 0, never 1.
    x = (g % c == 1 || c == 1) ? 0 : droitePrecedente;
    RemettreGrilleEnHaut();
    y = (g - 1) / c * (GrilleBasPremiere + HauteurTitreGrille);
  }
  OrigineGrilleX = x;
  OrigineGrilleY = y;
  PositionnerGrilleSuivante();
  CreerTableRenvois();
  CompteurRenvois = 0;
  if (DessinerGrilleImprimee != nullptr)
    DessinerGrilleImprimee();
  else
    DessinerGrille();
  ++GrillesDessinees;
  // A partly filled page gets its footer later, from TerminerPage or FinirDernierePage.
  if (g == c * r || c * r == 1) DecorerPage();
  // The courses of the numbered blocks follow on pages of their own.
  if (!TableRenvois.empty()) {
    TerminerPage(false);
    PreparerPage();
    ImprimerRenvois(0, 1, NumeroPageImpression);
    // Keeps the next grid off the page that now holds these courses.
    SautPageEnAttente = true;
  }
  LibererTableRenvois();
}

void ImprimerEmploisParPeriode(uint8_t genre) {
  // Declared before the document guard and so destroyed after it: the document ends while the
  // run's values are still in place.
  GardeRun garde;
  ChargerParametresEmploi();
  std::vector<uint32_t> liste;
  bool eleves = false;
  Lister(genre, liste, eleves);
  const bool plusieurs = ReglagesCourants.PlusieursPeriodes || UneGrilleParSemaine;
  // Several periods: nothing starts without weeks to print or without resource.
  if (plusieurs && (liste.empty() || SemainesImpression.EstVide())) return;
  FamilleImpression = 0;
  FinDocument fin;
  LancerDocument();
  if (plusieurs) {
    PourChaqueRessource(liste, eleves, [](std::size_t i) { ImprimerRessourceParPeriodes(i == 0); });
    return;
  }
  // One period: one grid per resource over the whole print week set, the mock-up's layout.
  PourChaqueRessource(liste, eleves, [](std::size_t) {
    DecorationsDeLaRessource();
    CalculerPage();
    // Computed for the first grid only, since this layout does not change the day and slot range
    // between entries.
    if (GrillesDessinees == 0) CalculerGrille();
    SemainesImprimees = SemainesImpression;
    UneSeuleSemaine = TMethodesDomaine::NombreSemaines(SemainesImprimees) == 1;
    PlacerEtDessinerGrille();
  });
}

void ImprimerEmploisSemainesEnLigne(uint8_t genre) {
  GardeRun garde;
  ChargerParametresEmploiEnLigne();
  std::vector<uint32_t> liste;
  bool eleves = false;
  Lister(genre, liste, eleves);
  if (liste.empty() || SemainesImpression.EstVide()) return;
  FamilleImpression = 0;
  FinDocument fin;
  LancerDocument();
  const int32_t premiere = TMethodesDomaine::PremiereSemaine(SemainesImpression);
  const int32_t derniere = TMethodesDomaine::DerniereSemaine(SemainesImpression);
  // The clamp keeps the step at 1 or more, without which the window loop would never advance.
  // Weeks 5 to 30 with 10 per page give 5 to 14, 15 to 24 and 25 to 30.
  const int32_t parPage = std::clamp(SemainesParPage, 1, 52);
  PourChaqueRessource(liste, eleves, [premiere, derniere, parPage](std::size_t) {
    for (int32_t debut = premiere; debut <= derniere && !ImpressionArretee(); debut += parPage) {
      const int32_t fin = std::min({debut + parPage - 1, derniere, 52});
      DecouperSemainesEnLigne(debut, fin);
      DefinirGrillesParPage(ReglagesCourants.GrillesParPage);
      CalculerPage();
      // The last window can be shorter, so its own row count is set: weeks 25 to 30 give 6 rows.
      LignesSemainesParPage = fin - debut + 1;
      CalculerGrilleEnLigne();
      std::vector<int32_t> semaines;
      for (const TPeriodeImpression& p : TablePeriodes)
        if (!p.HorsEnsemble) semaines.push_back(p.Premiere);
      PreparerColonnesSemaines(semaines);
      if (GrillesDessinees > 0) {
        TerminerPage(false);
        PreparerPage();
      }
      std::string titre;
      // The title is printed with the window's whole set of print weeks; the rows below then
      // replace it week by week.
      SemainesImprimees = {};
      SemainesImprimees.Inclure(debut, fin);
      SemainesImprimees &= SemainesImpression;
      ImprimerTitre(1, 1, titre);
      DessinerEnteteSemainesEnLigne();
      int32_t ligne = 1;
      for (const TPeriodeImpression& p : TablePeriodes) {
        TraiterMessages();
        SemainesImprimees = {};
        SemainesImprimees.Inclure(p.Premiere);
        DessinerLigneSemaine(ligne++, p.HorsEnsemble);
      }
      ++GrillesDessinees;
      DecorerPage();
    }
  });
}

void ImprimerEmploisDuTemps(int32_t tag) {
  const TReglagesEmploi r = ReglagesEmploi(IndiceParametresImpression);
  // A reversed hour range would give negative slot counts, whatever the length of the day.
  if (r.DernierCreneau < r.PremierCreneau) {
    controls::OrzMessageDlg(true, controls::TexteCle("SupPrOrzSaisieParametresIncorrecte"), std::string(),
                            controls::GM_Information, controls::mdbOk);
    return;
  }
  const TypeDomaineHebdomadaire considerees = SemainesConsiderees;
  // Built while SemainesConsiderees still has its earlier value. Clearing attente stops later
  // calls from reaching the wait window of a finished run.
  struct Fin {
    TypeDomaineHebdomadaire semaines;
    ~Fin() {
      SemainesConsiderees = semaines;
      LibelleLongDiplome = false;
      LibelleLongMatiere = false;
      attente = nullptr;
    }
  } fin{considerees};
  SemainesConsiderees = SemainesImpression;
  const std::string texte = controls::TexteCle(OrzCanvasDestination().SurImprimante() ? "SupConstImpression_en_cours_...7"
                                                                                     : "SupConstVeuillez_patienter_...7");
  // Cleared first so the run cannot pick up an earlier window; the lambda reads it again when it
  // is called.
  PatienterImpCourante = nullptr;
  AttendreImpression(
      texte,
      [tag, r] {
        attente = PatienterImpCourante;
        if (tag != 0 && tag != 9) return;
        // The row layout needs both settings; one grid per week alone goes through the period
        // layout.
        if (r.GrilleParSemaine && r.UneLigneParSemaine)
          ImprimerEmploisSemainesEnLigne(GenreRessourceImpression);
        else
          ImprimerEmploisParPeriode(GenreRessourceImpression);
      },
      true, true);
}

}  // namespace velcor::rapports::ancien
