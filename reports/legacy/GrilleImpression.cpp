/*
 * Draws a timetable on the older path's page in two forms: days against slots (DessinerGrille),
 * and one row per week over columns reduced to the block limits in use. Both take their geometry,
 * days, weeks and text sizes from shared globals, and both pass groups of courses to
 * DessinerGroupeBlocs, which fits the texts or puts a number in their place. For the week rows,
 * PreparerColonnesSemaines must run before the header and the rows, because it sets the columns
 * they are placed on. AppliquerContenu turns the chosen contents into the shared flags for the
 * block texts.
 */
#include "reports/legacy/GrilleImpression.h"

#include <algorithm>
#include <limits>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "controls/TexteCle.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DomainesDescription.h"
#include "grid/MotsCreneaux.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/OccurrencesImpression.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

platform::Canevas& Toile() { return OrzPrinter().Canvas(); }

// Orientations 0 and 2 put the days across and the slots downwards; the other values put the slots
// across and the days downwards.
bool JoursEnColonnes() { return OrientationGrille == 0 || OrientationGrille == 2; }
// Both day limits are included, while DernierCreneau is the first slot left out: days 1 to 5 give
// 5 days, slots 8 to 20 give 12 slots. Reversed limits give 0.
int32_t NombreJours() { return std::max(0, DernierJourImprime - PremierJourImprime + 1); }
int32_t NombreCreneaux() { return std::max(0, DernierCreneau - PremierCreneau); }
// A printed day (position from 0) that the useful range empties takes no row or column.
bool JourMasque(int32_t p) {
  const int32_t i = PremierJourImprime - 1 + p;
  return JoursCompactes && i >= 0 && i < 7 && JoursAffiches[i] == 0;
}
// Days that really take room. The grid's far edges are computed from this count, so they close up
// when a day is hidden.
int32_t JoursTenus() {
  int32_t n = 0;
  for (int32_t p = 0; p < NombreJours(); ++p)
    if (!JourMasque(p)) ++n;
  return n;
}
// The grid's far edges: right of the last column (or slot) and bottom of the last slot (or row).
int32_t GrilleFinX() { return GrilleGauche + (JoursEnColonnes() ? JoursTenus() : NombreCreneaux()) * LargeurColonne; }
int32_t GrilleFinY() { return GrilleHaut + (JoursEnColonnes() ? NombreCreneaux() : JoursTenus()) * HauteurLigne; }

void Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DeplacerStylo(x1, y1);
  TracerLigneVers(x2, y2);
}

// A tenth of the text height, but at least 2, so that it stays thicker than the pen of 1 used for
// the hour lines: 40 gives 4, 12 gives 2.
int32_t LargeurPlumeEpaisse() { return std::max(2, HauteurPolice / 10); }

// The hour labels along the slot axis, then bold labels, a white brush and the thick pen.
void CommencerAxes() {
  platform::Canevas& c = Toile();
  ImprimerLibellesCreneaux(!JoursEnColonnes(), JoursEnColonnes() ? GrilleHaut : GrilleGauche);
  c.Font.Gras = true;
  c.Brush.Couleur = platform::clWhite;
  c.Pen.Largeur = LargeurPlumeEpaisse();
}

// Pen and font back, then the hour lines across the grid when asked.
void FinirAxes() {
  platform::Canevas& c = Toile();
  c.Pen.Largeur = 1;
  c.Font.Gras = false;
  c.Font.Hauteur = HauteurPolice;
  if (!GrilleHorairesEnFond) return;
  // The first and last limits are left to the frame. With 4 slots an hour and slots 32 to 48, the
  // lines fall at 36, 40 and 44.
  for (int32_t s = PremierCreneau + 1; s < DernierCreneau; ++s) {
    if (s % std::max(1, Geometrie.CreneauxParHeure) != 0) continue;
    if (JoursEnColonnes()) {
      const int32_t y = GrilleHaut + (s - PremierCreneau) * HauteurLigne;
      Ligne(GrilleGauche, y, GrilleFinX(), y);
    } else {
      const int32_t x = GrilleGauche + (s - PremierCreneau) * LargeurColonne;
      Ligne(x, GrilleHaut, x, GrilleFinY());
    }
  }
}


// A missing table and subject 0 both give null, a value ChoisirCouleurBloc is also given for
// blocks that stand for a whole group.
const TypeMatiere* MatiereDe(uint32_t matiere) {
  if (TableMatieres == nullptr || matiere == 0) return nullptr;
  return static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, matiere));
}

// The lines of the block's occurrences at the current size; once more than `plafond`, the count
// stops there (the block does not fit).
int32_t LignesBloc(int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t plafond) {
  int32_t n = 0, dy = 0;
  for (std::size_t k : OrdreOccurrences()) {
    ComposerBloc(TableOccurrences[k], x1, x2, y1, y2, dy, n, false, plafond);
    if (n > plafond) break;
  }
  return n;
}

// One course block in its rectangle.
void DessinerBlocCours(const TBlocGrille& b, int32_t coursDuGroupe, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Draws in layers: coloured rectangle, texts, hours, then the session number. The fitting of the
  // texts works by side effect on the shared HauteurPolice, and the drawing moves the current
  // record of the course table, so both are dealt with again at the end.
  platform::Canevas& c = Toile();
  c.Pen.Largeur = 2;
  c.Pen.Couleur = platform::clBlack;
  c.Font.Couleur = platform::clBlack;
  c.Font.Hauteur = HauteurPolice;
  SauverPointeurCours();
  if (TableCours != nullptr) XiAllerA(TableCours, b.Cours);
  ChoisirCouleurBloc(c, MatiereDe(b.Matiere));
  TracerRectangle(x1, y1, x2, y2);
  // The text area: the block, inset by the thin pen where it lies on the grid's first edge with the
  // slots across, so that the texts keep clear of the thick axis line.
  const int32_t bordX = x1, bordY = y1;
  if (!JoursEnColonnes() && (bordX == GrilleGauche || bordY == GrilleHaut)) {
    const int32_t fine = 1, epaisse = LargeurPlumeEpaisse();
    // The thick pen is at least 2, so a side longer than it is at least 3 and still keeps 1 after
    // losing a unit at both ends. The moved corners also serve for the hours and the session
    // number below.
    if (x2 - x1 > epaisse) x1 += fine, x2 -= fine;
    if (y2 - y1 > epaisse) y1 += fine, y2 -= fine;
  }
  RemplirRectangle(platform::TRect{x1, y1, x2, y2}, c.Brush.Couleur);
  c.Brush.Style = platform::StylePinceau::Vide;
  if (!BlocsSansTexte) {
    BlocGrilleCourant = &b;
    CoursDuGroupeCourant = coursDuGroupe;
    PreparerOccurrences(b.Cours);
    const TMotsBlocRetenus mots;
    const int32_t etendue = JoursEnColonnes() ? y2 - y1 : x2 - x1;
    // The starting size is limited by the block's extent along the slot axis, and is at least 1 so
    // that the later divisions hold.
    const int32_t standard = std::min(HauteurPoliceBloc > 0 ? HauteurPoliceBloc : HauteurPolice, std::max(1, etendue));
    int32_t lignes = 0;
    const bool texte = !TableOccurrences.empty();
    // Tries one size and leaves it in force: HauteurPolice, the font and `lignes` all keep the
    // values of the last call. For a height of 60 and a size of 12 the ceiling is 60 / 12 - 1 = 4
    // lines, and 4 lines pass because 60 >= 5 * 12.
    const auto tient = [&](int32_t taille) {
      HauteurPolice = taille;
      FixerHauteurPolice(taille);
      // A block lower than one line and its margin cannot hold any text at that size: no need to
      // compose it to know.
      if (texte && y2 - y1 < 2 * taille) return false;
      // It fits with at most (y2 - y1) / taille - 1 lines.
      lignes = LignesBloc(x1, x2, y1, y2, taille > 0 ? (y2 - y1) / taille - 1 : std::numeric_limits<int32_t>::max());
      return y2 - y1 >= (lignes + 1) * taille;
    };
    const std::vector<int32_t> tailles = TaillesAjustement(standard, std::min(standard, HauteurPoliceMin), tient);
    // The last size in the list may not have been tried, since the search stops at the minimum
    // without testing it. This call tests it, and also makes HauteurPolice and `lignes` match the
    // size used for writing.
    if (!tient(tailles.back())) {
      // Even the smallest size cannot hold the text: the block refers to the legend.
      NumeroterRenvois(0, coursDuGroupe);
      lignes = 0;
    }
    // Centres the lines in the height: 3 lines of 12 in a block of 60 start 12 below its top.
    int32_t dy = std::max(0, (y2 - y1 - lignes * HauteurPolice) / 2);
    EcrireBloc(x1, x2, y1, dy, y2);
    CopierRenvois(SemainesImprimees);
    // The pointer leads to the caller's block, so it must not outlive this call.
    BlocGrilleCourant = nullptr;
  }
  c.Font.Couleur = platform::clBlack;
  c.Brush.Style = platform::StylePinceau::Plein;
  c.Brush.Couleur = platform::clWhite;
  DessinerHorairesBloc(b, x1, y1, x2, y2);
  if (AfficherNumeroSeance) {
    // A right-angled triangle in the bottom right corner, twice as wide as high: a reduced text
    // size of 10 gives 10 by 20. It is painted before the number, which would otherwise be
    // covered.
    const int32_t cote = std::max(4, HauteurPoliceReduite);
    c.Brush.Couleur = platform::RGB(255, 153, 51);
    TracerTriangle({x2, y2 - cote}, {x2, y2}, {x2 - cote * 2, y2});
    c.Brush.Couleur = platform::clWhite;
    ImprimerNumeroSeance(x1, y1, x2, y2);
  }
  RestaurerPointeurCours();
  // The trials have changed the shared HauteurPolice; when a block size is set, the next block
  // starts from it again and not from this block's reduced size.
  HauteurPolice = HauteurPoliceBloc > 0 ? HauteurPoliceBloc : HauteurPolice;
  FixerHauteurPolice(HauteurPolice);
}

// What a day's row (or column) of the grid carries besides its blocks.
void MarquerCreneauxJour(int32_t jour, int32_t rangee) {
  if (SalleAPlusieursUnites()) NombresParCreneau(jour, !JoursEnColonnes(), rangee);
  if (AvecIndisponibilites) HachurerIndisponibilites(jour, !JoursEnColonnes(), rangee);
}

}  // namespace

bool SalleAPlusieursUnites() {
  if (TableRessources == nullptr || RessourceImprimee <= 0) return false;
  // The local is not read, but it must live through the tests below: it is there for what its
  // construction and destruction do around these reads of the table's current record.
  RessourceImprimeeCourante courante;
  return XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1;
}

// Up to kCoursParallelesMax courses get their own blocks; a larger group becomes a single
// rectangle over its whole extent. The caller's `rectangle` turns slots into page positions, which
// lets the day grid and the week rows share this code.
void DessinerGroupeBlocs(const TGroupePlacements& g, bool pauses, const TRectangleBloc& rectangle, bool planning) {
  const int32_t parJour = Geometrie.CreneauxParJour;
  const int32_t cours = static_cast<int32_t>(g.Cours.size());
  if (cours > kCoursParallelesMax) {
    // Only the start and the duration are filled in, so the lane fields keep their defaults when
    // `rectangle` reads them.
    TBlocGrille groupe;
    groupe.Debut = g.Debut;
    groupe.Duree = g.Etendue;
    int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    rectangle(groupe, x1, y1, x2, y2);
    if (planning) {
      // A planning row says how many courses the group holds.
      platform::Canevas& c = Toile();
      ChoisirCouleurBloc(c, nullptr);
      TracerRectangle(x1, y1, x2, y2);
      const std::string texte = "... " + std::to_string(cours) + " " + controls::TexteCle("SupConstCours");
      c.Font.Hauteur = std::max(1, std::min(HauteurPolice, y2 - y1));
      AjusterPoliceLargeur(texte, std::max(1, x2 - x1));
      EcrireTexteDecale(x1 + std::max(0, (x2 - x1 - LargeurTexteImprimante(texte)) / 2), y1, texte);
      c.Font.Hauteur = HauteurPolice;
      c.Font.Couleur = platform::clBlack;
      // Returning here leaves CompteurBlocsNumerotes alone: a planning group shows its count and
      // uses up no number.
      return;
    }
    // Raised before use, so the first crowded group after a reset is number 1. All courses of the
    // group receive the same number: if the third such group holds 9 courses, the block reads
    // "(3)" and the occurrences of all 9 refer to 3.
    ++CompteurBlocsNumerotes;
    DessinerBlocNombre(x1, y1, x2, y2, CompteurBlocsNumerotes);
    for (uint32_t c : g.Cours) {
      PreparerOccurrences(c);
      for (TOccurrence& o : TableOccurrences) o.Renvoi = CompteurBlocsNumerotes;
      // Must run inside the loop, while TableOccurrences still holds this course; the next
      // PreparerOccurrences prepares another one.
      CopierRenvois(SemainesImprimees);
    }
    return;
  }
  RemplirBlocsGrille(g, parJour, pauses);
  // The loop runs on a copy, so it stays valid whatever the drawing does to the shared table. The
  // shared table itself is left filled, and DessinerBlocsLigne reads it after this call.
  const std::vector<TBlocGrille> blocs = TableBlocsGrille;
  for (const TBlocGrille& b : blocs) {
    int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    rectangle(b, x1, y1, x2, y2);
    DessinerBlocCours(b, cours, x1, y1, x2, y2);
  }
}

namespace {

// The rectangle of slot `s` in row (or column) `rangee`.
void CelluleCreneau(bool joursEnLignes, int32_t rangee, int32_t s, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  // `rangee` counts from 0 among the rows or columns really drawn, while `s` is a slot of the day.
  // With the slots across, a left edge of 100, a first slot of 8 and a width of 20, slot 10 spans
  // 140 to 160.
  if (joursEnLignes) {
    x1 = GrilleGauche + (s - PremierCreneau) * LargeurColonne;
    y1 = GrilleHaut + rangee * HauteurLigne;
  } else {
    x1 = GrilleGauche + rangee * LargeurColonne;
    y1 = GrilleHaut + (s - PremierCreneau) * HauteurLigne;
  }
  x2 = x1 + LargeurColonne;
  y2 = y1 + HauteurLigne;
}

// The slot word of slot `s` of day `jour` (1..7); 0 outside the week.
uint32_t MotCreneau(int32_t jour, int32_t s) {
  const std::vector<uint32_t>& mots = MotsRessourceImprimee();
  // Days count from 1 and follow one another in the table: with 48 slots a day, slot 10 of day 3
  // is word 2 * 48 + 10 = 106.
  const int64_t i = static_cast<int64_t>(jour - 1) * Geometrie.CreneauxParJour + s;
  return i >= 0 && i < static_cast<int64_t>(mots.size()) ? mots[static_cast<std::size_t>(i)] : 0;
}

// The last computed week of slot words, with the resource and the weeks it was computed for. The
// words are asked for slot by slot, so without this store each cell would compute the whole week
// again.
struct MotsCalcules {
  bool Faits = false;
  int32_t Ressource = 0;
  TypeDomaineHebdomadaire Semaines{};
  std::vector<uint32_t> Mots;
};
MotsCalcules motsRessource;

}  // namespace

const std::vector<uint32_t>& MotsRessourceImprimee() {
  MotsCalcules& m = motsRessource;
  // The key is the resource and the weeks alone. Any other change goes unseen until
  // OublierMotsRessource is called, as DessinerGrille does before each grid.
  if (m.Faits && m.Ressource == RessourceImprimee && m.Semaines == SemainesImprimees) return m.Mots;
  m.Faits = true;
  m.Ressource = RessourceImprimee;
  m.Semaines = SemainesImprimees;
  // The table gets its full size and its zeros before the early returns, so with no resource the
  // callers read an empty week. The computation below also receives a bare pointer and relies on
  // that size.
  m.Mots.assign(static_cast<std::size_t>(CreneauxParSemaine()), 0);
  if (TableRessources == nullptr || RessourceImprimee <= 0) return m.Mots;
  RessourceImprimeeCourante courante;
  if (XiNumeroCourant(TableRessources) == 0) return m.Mots;
  CalculerIndisponibilitesRessource(nullptr, SemainesImprimees, m.Mots.data(), false);
  return m.Mots;
}

void OublierMotsRessource() { motsRessource = MotsCalcules{}; }

// Puts two short rising strokes in each unavailable slot, at one and two thirds of its width. In a
// cell of 24 by 16 they are centred on 8 and 16, reach 3 to either side and go from 12 up to 4
// below the top.
void HachurerIndisponibilites(int32_t jour, bool joursEnLignes, int32_t rangee) {
  platform::Canevas& c = Toile();
  // The axes are being drawn with the thick pen when this is called, and the next day's separator
  // needs it again, so the width is put back at the end.
  const int32_t largeur = c.Pen.Largeur;
  c.Pen.Largeur = 1;
  for (int32_t s = PremierCreneau; s < DernierCreneau; ++s) {
    if ((MotCreneau(jour, s) & kBitIndispo) == 0) continue;
    int32_t x1, y1, x2, y2;
    CelluleCreneau(joursEnLignes, rangee, s, x1, y1, x2, y2);
    const int32_t w = x2 - x1, h = y2 - y1;
    for (int32_t k = 1; k <= 2; ++k) {
      const int32_t x = x1 + k * w / 3;
      Ligne(x - w / 8, y1 + 3 * h / 4, x + w / 8, y1 + h / 4);
    }
  }
  c.Pen.Largeur = largeur;
}

void NombresParCreneau(int32_t jour, bool joursEnLignes, int32_t rangee) {
  platform::Canevas& c = Toile();
  const int32_t avant = c.Font.Hauteur;
  for (int32_t s = PremierCreneau; s < DernierCreneau; ++s) {
    // The word also carries flags such as kBitIndispo, so the value is masked out first. A value
    // of 0 prints nothing.
    const uint32_t valeur = MotCreneau(jour, s) & kMasqueValeurMot;
    if (valeur == 0) continue;
    int32_t x1, y1, x2, y2;
    CelluleCreneau(joursEnLignes, rangee, s, x1, y1, x2, y2);
    const std::string texte = std::to_string(valeur);
    // With the days in rows the number starts at half the cell's height, otherwise at its full
    // height; it is then reduced to the width if needed. The minimum of 1 keeps the size valid in
    // tiny cells.
    c.Font.Hauteur = std::max(1, joursEnLignes ? (y2 - y1) / 2 : y2 - y1);
    AjusterPoliceLargeur(texte, x2 - x1);
    EcrireTexteDecale(x1 + (x2 - x1 - LargeurTexteImprimante(texte)) / 2, y1 + (y2 - y1 - HauteurTexteImprimante(texte)) / 2,
                      texte);
  }
  c.Font.Hauteur = avant;
}

// Turns the checked boxes, which say what to show, into "Sans" fields, which say what to hide.
// `genre` decides which boxes count and which fields are fixed; the last part then works out
// whether a block has no text at all or just its subject.
TContenuCours DefinirContenuGenre(uint8_t genre, const TCasesContenu& k, bool sitesActifs, bool groupesClasse, bool eleves,
                                  bool codeDiplomeEleves) {
  TContenuCours c;
  // What every kind's boxes give alike.
  c.SansCodeMatiere = !k.CodeMatiere;
  c.SansLibelleMatiere = !k.LibelleMatiere;
  c.SansPonderation = !k.Ponderation;
  c.SansTypologie = !k.Typologie;
  c.SansMemo = !k.Memo;
  c.SansSites = !k.Sites;
  const auto professeurs = [&] {
    c.SansProfesseurs = !k.Professeurs;
    c.SansCodeProfesseurs = !k.CodeProfesseurs;
    c.SansCivilite = !k.Civilite;
    c.SansPrenom = !k.Prenom;
  };
  switch (genre) {
    case 0:  // teachers: the diploma's label also hides groups and parts
      c.SansCodeDiplome = !k.CodeDiplome;
      c.SansLibelleDiplome = c.SansGroupes = c.SansTD = c.SansOptions = !k.LibelleDiplome;
      c.SansSalles = !k.Salles;
      break;
    case 1:  // groupings: fixed choices
      // This drops the values already taken from the boxes, so for this kind the boxes have no
      // effect.
      c = TContenuCours{};
      c.SansCodeMatiere = c.SansLibelleDiplome = c.SansCodeDiplome = c.SansTD = c.SansOptions = true;
      c.SansSites = !sitesActifs;
      break;
    case 2:
      professeurs();
      c.SansTD = !k.TD;
      c.SansOptions = !k.Options;
      c.SansSalles = !k.Salles;
      c.SansLibelleDiplome = false;
      // The diploma's label is always shown for this kind; its code appears only with `eleves` and
      // `codeDiplomeEleves` both set. Groups follow `groupesClasse` and not their box.
      c.SansCodeDiplome = eleves ? !codeDiplomeEleves : true;
      c.SansGroupes = !groupesClasse;
      break;
    case 3:
    case 4:
      professeurs();
      c.SansGroupes = !k.Groupes;
      c.SansLibelleDiplome = c.SansCodeDiplome = !k.LibelleDiplome;
      c.SansSalles = !k.Salles;
      // Kinds 3 and 4 share the other choices and differ here: 3 shows TD and hides options, 4
      // does the reverse.
      c.SansTD = genre != 3;
      c.SansOptions = genre != 4;
      break;
    case 5:  // rooms: the diploma's label also hides groups and parts
      professeurs();
      c.SansCodeDiplome = !k.CodeDiplome;
      c.SansLibelleDiplome = c.SansGroupes = c.SansTD = c.SansOptions = !k.LibelleDiplome;
      c.SansSalles = false;
      c.SansSites = true;
      break;
    default:
      break;
  }
  // Placed after the switch so that inactive sites win over whatever the kind chose.
  if (!sitesActifs) c.SansSites = true;
  // The boxes the kind's group offers (groupings have none).
  if (genre != 1) {
    // Only boxes that the kind takes into account may count, or a box without effect would keep a
    // block from being empty. For kind 0 with just LibelleMatiere checked, MatiereSeule is true;
    // checking Professeurs changes nothing, checking Salles makes it false.
    const bool sujet = k.CodeMatiere || k.LibelleMatiere;
    bool autres = k.Ponderation || k.Typologie || k.Memo || (k.Sites && genre != 5) || (k.Salles && genre != 5);
    if (genre == 0 || genre == 5) autres = autres || k.CodeDiplome || k.LibelleDiplome;
    if (genre >= 2) autres = autres || k.Professeurs || k.CodeProfesseurs || k.Civilite || k.Prenom;
    if (genre == 2) autres = autres || k.TD || k.Options;
    if (genre == 3 || genre == 4) autres = autres || k.Groupes || k.LibelleDiplome;
    c.BlocVide = !sujet && !autres;
    c.MatiereSeule = sujet && !autres;
  }
  return c;
}

void AppliquerContenu(const TContenuCours& c) {
  SansProfesseurs = c.SansProfesseurs;
  SansCodeProfesseurs = c.SansCodeProfesseurs;
  SansCivilite = c.SansCivilite;
  SansPrenom = c.SansPrenom;
  // The shared flag hides the diploma's label only when the groups are hidden too; wanting either
  // one keeps it off.
  SansLibelleDiplome = c.SansLibelleDiplome && c.SansGroupes;
  SansCodeDiplome = c.SansCodeDiplome;
  SansTD = c.SansTD;
  SansOptions = c.SansOptions;
  SansSalles = c.SansSalles;
  AvecSites = !c.SansSites;
  // At most one of these three is true. With both subject boxes checked all three are false; with
  // only the code checked, just CodeMatiereSeul is true.
  MasquerMatiere = c.SansCodeMatiere && c.SansLibelleMatiere;
  CodeMatiereSeul = !c.SansCodeMatiere && c.SansLibelleMatiere;
  LibelleMatiereSeul = c.SansCodeMatiere && !c.SansLibelleMatiere;
  MasquerPonderation = c.SansPonderation;
  MasquerTypologie = c.SansTypologie;
  MasquerMemo = c.SansMemo;
  BlocsSansTexte = c.BlocVide;
}

// Lists the sizes from `standard` downwards until one fits or the minimum is reached. The list has
// at least one entry, and its last one is the size to use; when that is the minimum it has not
// been tested.
std::vector<int32_t> TaillesAjustement(int32_t standard, int32_t minimum, const std::function<bool(int32_t)>& tient) {
  std::vector<int32_t> tailles{standard};
  int32_t taille = standard;
  while (taille > minimum && !tient(taille)) {
    // The quick way halves the distance to the minimum: from 20 with a minimum of 6, when nothing
    // fits, it gives 20, 13, 10, 8, 7, 6. One above the minimum the half would be 0 and the loop
    // would not end, hence the separate case.
    if (AjustementRapide)
      taille = taille == minimum + 1 ? minimum : taille - (taille - minimum) / 2;
    else
      --taille;
    tailles.push_back(taille);
  }
  return tailles;
}

void LibelleJour(int32_t position, std::string& texte) {
  const TParametresBase& base = ParametresDeLaBase();
  // `position` counts from 1 among the printed days and the index from 0 among the open days:
  // first printed day 2 and position 1 give index 1.
  const int32_t jour = base.JourOuvreDIndice(PremierJourImprime - 1 + position - 1);
  const bool uneSemaine = NombreSemainesDomaine(SemainesImprimees) == 1;
  texte.clear();
  // The date is added only for a single week. With ten grids or more on the page, such as 5 by 2,
  // that date stands alone to save width; with several weeks the name stays whatever the number of
  // grids.
  if (!(uneSemaine && GrillesEnLargeurPage * GrillesEnHauteurPage >= 10)) texte = TJourTS::NomDuJour(jour, true, false, true);
  if (uneSemaine) {
    const std::string date = TMethodesDomaineTS::TexteDomaineEntreJours(SemainesImprimees, jour, "au dd mmm", jour, base.PremiereDate());
    texte = texte.empty() ? date : texte + " " + date;
  }
}

void AjusterLibelleJour(std::string& libelle, int32_t largeur, int32_t hauteurMax) {
  platform::Canevas& c = Toile();
  // The limit is applied before the fit to the width, so the font can only start at or below it.
  // The label is passed by reference; callers must measure and write the string they get back.
  c.Font.Hauteur = std::min(c.Font.Hauteur, hauteurMax);
  AjusterTitre(libelle, largeur);
}

// Works in two passes: the first fits each label by itself and notes the smallest size, the second
// writes them all at that size. Hidden days are dropped in the first pass.
void DessinerAxesJoursEnColonnes() {
  platform::Canevas& c = Toile();
  CommencerAxes();
  // One size for every label: the smallest any of them needs.
  const int32_t plafond = std::min(HauteurPolice, HauteurPoliceTitre > 0 ? HauteurPoliceTitre : HauteurPolice);
  std::vector<std::pair<int32_t, std::string>> libelles;  // position among the printed days, label
  int32_t taille = plafond;
  for (int32_t p = 0; p < NombreJours(); ++p) {
    if (JourMasque(p)) continue;
    std::string l;
    LibelleJour(p + 1, l);
    // The previous label may have left a smaller size, so each one starts again from the limit.
    c.Font.Hauteur = plafond;
    AjusterLibelleJour(l, LargeurColonne, plafond);
    taille = std::min(taille, c.Font.Hauteur);
    libelles.emplace_back(p, l);
  }
  const TParametresBase& base = ParametresDeLaBase();
  for (std::size_t r = 0; r < libelles.size(); ++r) {
    const auto& [p, l] = libelles[r];
    c.Font.Hauteur = taille;
    // `r` is the column drawn and `p` the printed day: if the second of three days is hidden, the
    // third has p = 2 but stands in column r = 1. The day's number must come from `p`, the place
    // from `r`.
    const int32_t x = GrilleGauche + static_cast<int32_t>(r) * LargeurColonne;
    EcrireTexteDecale(x + (LargeurColonne - LargeurTexteImprimante(l)) / 2,
                      EnteteHaut + (GrilleHaut - EnteteHaut - HauteurTexteImprimante(l)) / 2, l);
    Ligne(x + LargeurColonne, EnteteHaut, x + LargeurColonne, GrilleFinY());
    MarquerCreneauxJour(base.JourOuvreDIndice(PremierJourImprime - 1 + p), static_cast<int32_t>(r));
  }
  FinirAxes();
}

// Here each label is written as soon as it is fitted, so unlike the column labels each day keeps
// its own size.
void DessinerAxesJoursEnLignes() {
  platform::Canevas& c = Toile();
  CommencerAxes();
  const int32_t plafond = std::min(HauteurPolice, HauteurPoliceTitre > 0 ? HauteurPoliceTitre : HauteurPolice);
  const int32_t colonne = GrilleGauche - JoursEnLignesGaucheLibelle;
  const TParametresBase& base = ParametresDeLaBase();
  for (int32_t p = 0, r = 0; p < NombreJours(); ++p) {
    if (JourMasque(p)) continue;
    std::string l;
    LibelleJour(p + 1, l);
    c.Font.Hauteur = plafond;
    AjusterLibelleJour(l, colonne, plafond);
    const int32_t y = GrilleHaut + r * HauteurLigne;
    EcrireTexteDecale(JoursEnLignesGaucheLibelle + (colonne - LargeurTexteImprimante(l)) / 2,
                      y + (HauteurLigne - HauteurTexteImprimante(l)) / 2, l);
    Ligne(JoursEnLignesGaucheLibelle, y, GrilleFinX(), y);
    // `r` moves on only here, after its last use for a day that is kept, so hidden days leave no
    // gap between rows.
    MarquerCreneauxJour(base.JourOuvreDIndice(PremierJourImprime - 1 + p), r++);
  }
  // The top and bottom lines are drawn outside the loop, so they are there even when all days are
  // hidden.
  Ligne(JoursEnLignesGaucheLibelle, GrilleHaut, GrilleFinX(), GrilleHaut);
  Ligne(JoursEnLignesGaucheLibelle, GrilleFinY(), GrilleFinX(), GrilleFinY());
  FinirAxes();
}

void DessinerBlocNombre(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t numero) {
  platform::Canevas& c = Toile();
  ChoisirCouleurBloc(c, nullptr);
  TracerRectangle(x1, y1, x2, y2);
  const std::string texte = "(" + std::to_string(numero) + ")";
  const int32_t w = LargeurTexteImprimante(texte), h = HauteurTexteImprimante(texte);
  // On each axis the number is centred if it fits and otherwise starts at the block's left or top
  // edge. A text 20 wide in a block of 50 starts 15 from the left.
  const bool large = w <= x2 - x1, haut = h <= y2 - y1;
  const int32_t x = large ? x1 + (x2 - x1 - w) / 2 : x1;
  const int32_t y = large && !haut ? y1 : y1 + (y2 - y1 - h) / 2;
  EcrireTexteDecale(x, large || haut ? y : y1, texte);
  c.Font.Couleur = platform::clBlack;
}

void DessinerBlocs() {
  const TParametresBase& base = ParametresDeLaBase();
  const int32_t parJour = Geometrie.CreneauxParJour;
  const bool pauses = JourneeAvecPauses();
  for (int32_t p = 0; p < NombreJours(); ++p) {
    if (JourMasque(p)) continue;
    const int32_t jour = base.JourOuvreDIndice(PremierJourImprime - 1 + p);
    CreerTableGroupes();
    CollecterJour(jour, p, 0, false);
    // A copy, because drawing a group works on the shared tables while this loop is still running.
    // The tables are released once, after the last day.
    const std::vector<TGroupePlacements> groupes = TableGroupes;
    for (const TGroupePlacements& g : groupes)
      DessinerGroupeBlocs(g, pauses, [parJour](const TBlocGrille& b, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
        RectangleBlocGrille(b, parJour, x1, x2, y1, y2);
      });
  }
  LibererTableBlocsGrille();
  LibererTableOccurrences();
  LibererTableGroupes();
}

void DessinerHorairesBloc(const TBlocGrille& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!HorairesDansCours || LibellesHeures[0] == nullptr || LibellesHeures[1] == nullptr) return;
  platform::Canevas& c = Toile();
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  // `Debut` counts slots from the start of the week: with 48 a day, 106 is slot 10, and a duration
  // of 4 ends at 14.
  const int32_t s = b.Debut % parJour, e = s + b.Duree;
  const int32_t avant = c.Font.Hauteur;
  c.Font.Hauteur = HauteurPoliceReduite > 0 ? HauteurPoliceReduite : avant;
  // A start on the grid's first slot, like an end on its last limit below, is not repeated in the
  // block.
  if (b.AfficherDebut && s != PremierCreneau && s < kNombreLibellesHeures) EcrireTexteDecale(x1, y1, LibelleHeure(0, s));
  if (b.AfficherFin && e < DernierCreneau && e < kNombreLibellesHeures) {
    // Series 1 labels slot limits as ends and series 0 as starts. With breaks in the day, an end
    // and the next start can differ, so series 1 is needed there.
    const std::string fin = !JoursEnColonnes() || JourneeAvecPauses() ? LibelleHeure(1, e) : LibelleHeure(0, e);
    EcrireTexteDecale(x2 - LargeurTexteImprimante(fin), y2 - HauteurTexteImprimante(fin), fin);
  }
  c.Font.Hauteur = avant;
}

namespace {

// The thick frame and day separators over `jours` days.
void DessinerCadreJours(int32_t jours) {
  platform::Canevas& c = Toile();
  c.Pen.Largeur = LargeurPlumeEpaisse();
  // The frame is drawn after the blocks; an empty brush keeps it from painting over them.
  c.Brush.Style = platform::StylePinceau::Vide;
  // One line more than there are days, because both outer edges are included. With the days in
  // rows, the lines and the frame begin further left so as to enclose the labels.
  for (int32_t p = 0; p <= jours; ++p) {
    if (JoursEnColonnes()) {
      const int32_t x = GrilleGauche + p * LargeurColonne;
      Ligne(x, GrilleHaut, x, GrilleHaut + NombreCreneaux() * HauteurLigne);
    } else {
      const int32_t y = GrilleHaut + p * HauteurLigne;
      Ligne(JoursEnLignesGaucheLibelle, y, GrilleGauche + NombreCreneaux() * LargeurColonne, y);
    }
  }
  const int32_t finX = GrilleGauche + (JoursEnColonnes() ? jours : NombreCreneaux()) * LargeurColonne;
  const int32_t finY = GrilleHaut + (JoursEnColonnes() ? NombreCreneaux() : jours) * HauteurLigne;
  TracerCadre(JoursEnColonnes() ? GrilleGauche : JoursEnLignesGaucheLibelle, GrilleHaut, finX, finY);
  c.Brush.Style = platform::StylePinceau::Plein;
  c.Pen.Largeur = 1;
}

}  // namespace

void DessinerCadre() { DessinerCadreJours(NombreJours()); }

// The grid's bottom follows its own slots, so that with one grid a page it stays the first
// grid's bottom whatever the page's later grids set.
void DessinerCadreUtile() { DessinerCadreJours(JoursTenus()); }

// Marks the slot positions of the week: 0 where a block starts, 1 where blocks only end, 2 where
// neither happens. A start wins over an end at the same place, whatever the order of the blocks.
// The table has one extra place for an end at the very close of day 7.
void MarquerColonnesUtilisees(const std::vector<std::pair<int32_t, int32_t>>& blocs, int32_t creneauxParJour) {
  DrapeauxColonnes.assign(static_cast<std::size_t>(7 * std::max(1, creneauxParJour) + 1), 2);
  const auto dedans = [](int32_t p) { return p >= 0 && p < static_cast<int32_t>(DrapeauxColonnes.size()); };
  for (const auto& [debut, fin] : blocs) {
    if (dedans(debut)) DrapeauxColonnes[static_cast<std::size_t>(debut)] = 0;
    if (dedans(fin) && DrapeauxColonnes[static_cast<std::size_t>(fin)] == 2) DrapeauxColonnes[static_cast<std::size_t>(fin)] = 1;
  }
}

// Gives each week position its column and leaves out unused stretches. For blocks 4-8, 8-12 and
// 20-24, positions 4, 8 and 12 open columns 0, 1 and 2; 20 starts after an end and shares column
// 2, so the gap takes no width; 24 opens column 3, and `nombre` is 4. Positions before the first
// mark get -1.
std::vector<int32_t> ColonnesCompressees(int32_t& nombre) {
  std::vector<int32_t> colonnes(DrapeauxColonnes.size(), -1);
  int32_t ouvertes = 0;
  bool apresFin = false;
  for (std::size_t p = 0; p < DrapeauxColonnes.size(); ++p) {
    const uint8_t d = DrapeauxColonnes[p];
    if (d != 2) {
      if (!(d == 0 && apresFin)) ++ouvertes;
      apresFin = d == 1;
    }
    colonnes[p] = ouvertes - 1;
  }
  nombre = std::max(1, ouvertes);
  return colonnes;
}

void DessinerGrille() {
  // The order matters: the stored words go first because the axes read them, and the title is
  // followed by a reset of the text size. Blocks then cover the hour lines and hatching, and the
  // frame comes last over the block edges.
  OublierMotsRessource();
  std::string titre;
  ImprimerTitre(1, 1, titre);
  FixerHauteurPolice(HauteurPolice);
  if (JoursEnColonnes())
    DessinerAxesJoursEnColonnes();
  else
    DessinerAxesJoursEnLignes();
  CompteurBlocsNumerotes = 0;
  DessinerBlocs();
  if (JoursCompactes)
    DessinerCadreUtile();
  else
    DessinerCadre();
}

namespace {

// Per compressed column, whether the week lines' header already shows its slot label.
std::vector<bool> etiquettesColonnes;

// The blocks of the printed day `jour` (1..7) in the lines' week, group by group.
template <typename Action>
void ParcourirGroupesJour(int32_t jour, Action action) {
  // Fills the shared group table for one day, hands a copy's groups to `action` and releases the
  // table. Block and occurrence tables filled by `action` are left for the caller to release.
  CreerTableGroupes();
  CollecterJour(jour, 0, 0, false);
  const std::vector<TGroupePlacements> groupes = TableGroupes;
  for (const TGroupePlacements& g : groupes) action(g);
  LibererTableGroupes();
}

// Days emptied by the useful range are not skipped here, unlike in DessinerBlocs.
template <typename Action>
void ParcourirJoursImprimes(Action action) {
  const TParametresBase& base = ParametresDeLaBase();
  for (int32_t p = 0; p < NombreJours(); ++p) action(base.JourOuvreDIndice(PremierJourImprime - 1 + p));
}

int32_t ColonneDe(int32_t position) {
  if (ColonnesLignes.empty()) return 0;
  // A position outside the table takes the nearest end, and a -1 from before the first block
  // becomes column 0, so the result can be used directly as a place.
  const std::size_t i = static_cast<std::size_t>(std::clamp<int32_t>(position, 0, static_cast<int32_t>(ColonnesLignes.size()) - 1));
  return std::max(0, ColonnesLignes[i]);
}

// The bottom and the right edge are whole numbers of rows and columns, not GrilleBas and
// GrilleDroite: 1000 units over 7 columns give 142 each and end at 994. Lines and fills then meet
// exactly.
int32_t BasLignes() { return GrilleHaut + LignesSemainesParPage * HauteurLigneSemaine(); }
int32_t DroiteLignes() { return GrilleGauche + NombreColonnesLignes * LargeurColonneLignes(); }

}  // namespace

// Gathers the blocks of all the given weeks before it reduces the columns, so that the same slot
// stands in the same column in each row. It also clears the memory of the slot labels already
// written.
void PreparerColonnesSemaines(const std::vector<int32_t>& semaines) {
  const TypeDomaineHebdomadaire tenues = SemainesImprimees;
  const int32_t parJour = Geometrie.CreneauxParJour;
  const bool pauses = JourneeAvecPauses();
  std::vector<std::pair<int32_t, int32_t>> blocs;
  for (int32_t semaine : semaines) {
    // The collection works on the shared SemainesImprimees, so each week is put there in turn and
    // the caller's weeks are restored after the loop.
    SemainesImprimees = TypeDomaineHebdomadaire{};
    SemainesImprimees.Inclure(semaine, semaine);
    ParcourirJoursImprimes([&](int32_t jour) {
      ParcourirGroupesJour(jour, [&](const TGroupePlacements& g) {
        RemplirBlocsGrille(g, parJour, pauses);
        for (const TBlocGrille& b : TableBlocsGrille) blocs.emplace_back(b.Debut, b.Debut + b.Duree);
      });
    });
  }
  LibererTableBlocsGrille();
  SemainesImprimees = tenues;
  MarquerColonnesUtilisees(blocs, parJour);
  ColonnesLignes = ColonnesCompressees(NombreColonnesLignes);
  etiquettesColonnes.assign(static_cast<std::size_t>(NombreColonnesLignes) + 1, false);
}

int32_t LargeurColonneLignes() { return std::max(1, (GrilleDroite - GrilleGauche) / std::max(1, NombreColonnesLignes)); }
int32_t HauteurLigneSemaine() { return std::max(1, (GrilleBas - GrilleHaut) / std::max(1, LignesSemainesParPage)); }

void DessinerEnteteSemainesEnLigne() {
  platform::Canevas& c = Toile();
  const int32_t cw = LargeurColonneLignes(), rh = HauteurLigneSemaine();
  const int32_t bas = BasLignes(), droite = DroiteLignes();
  c.Pen.Largeur = 1;
  for (int32_t k = 0; k <= NombreColonnesLignes; ++k) Ligne(GrilleGauche + k * cw, GrilleHaut, GrilleGauche + k * cw, bas);
  for (int32_t n = 0; n <= LignesSemainesParPage; ++n) Ligne(AxeGauche, GrilleHaut + n * rh, droite, GrilleHaut + n * rh);
  c.Pen.Largeur = 2;
  c.Font.Gras = true;
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  // Day names get the upper half of the header less a quarter of the text size; DessinerBlocsLigne
  // writes slot labels in the lower half. A header of 80 and a text size of 20 give 40 - 5 = 35.
  const int32_t bande = std::max(1, (GrilleHaut - EnteteHaut) / 2 - HauteurPolice / 4);
  ParcourirJoursImprimes([&](int32_t jour) {
    // The columns the day's marked positions open.
    int32_t premiere = -1, derniere = -1;
    for (int32_t s = 0; s <= parJour; ++s) {
      const int32_t position = (jour - 1) * parJour + s;
      if (position < 0 || position >= static_cast<int32_t>(DrapeauxColonnes.size()) || DrapeauxColonnes[static_cast<std::size_t>(position)] == 2)
        continue;
      if (s == parJour && DrapeauxColonnes[static_cast<std::size_t>(position)] == 0) continue;  // the next day's start
      const int32_t colonne = ColonneDe(position);
      if (premiere < 0) premiere = colonne;
      derniere = colonne;
    }
    // A day without any block in these weeks has no column, so it gets neither name nor lines.
    if (premiere < 0) return;
    // A day with a single marked column still gets the width of one, so the name has room.
    derniere = std::max(derniere, premiere + 1);
    const int32_t x1 = GrilleGauche + premiere * cw, x2 = GrilleGauche + derniere * cw;
    std::string nom = TJourTS::NomDuJour(jour, true, false, true);
    c.Font.Hauteur = bande;
    AjusterPoliceLargeurExacte(nom, x2 - x1);
    // The fit to the width may go past the header's upper half, so the height is limited again.
    c.Font.Hauteur = std::max(1, std::min(c.Font.Hauteur, bande));
    EcrireTexteDecale(x1 + (x2 - x1 - LargeurTexteImprimante(nom)) / 2, EnteteHaut, nom);
    Ligne(x1, EnteteHaut, x1, bas);
    Ligne(x2, EnteteHaut, x2, bas);
  });
  c.Font.Gras = false;
  c.Font.Hauteur = HauteurPolice;
  TracerCadre(AxeGauche, EnteteHaut, droite, bas);
  c.Pen.Largeur = 1;
}

// `ligne` counts from 1, and SemainesImprimees must already hold the row's week, since both the
// label and the blocks are taken from it. The header's geometry and the columns must also be
// ready.
void DessinerLigneSemaine(int32_t ligne, bool horsEnsemble) {
  platform::Canevas& c = Toile();
  const int32_t cw = LargeurColonneLignes(), rh = HauteurLigneSemaine();
  const int32_t haut = GrilleHaut + (ligne - 1) * rh;
  const TParametresBase& base = ParametresDeLaBase();
  const int32_t premier = base.JourOuvreDIndice(PremierJourImprime - 1);
  const int32_t dernier = base.JourOuvreDIndice(DernierJourImprime - 1);
  const std::string libelle = TMethodesDomaineTS::TexteDomaineDuJour(SemainesImprimees, premier, "dd mmm", base.PremiereDate()) +
                              " - " + TMethodesDomaineTS::TexteDomaineDuJour(SemainesImprimees, dernier, "dd mmm", base.PremiereDate());
  // One size for every row: the widest label there is, within the row.
  c.Font.Hauteur = std::max(1, rh - rh / 4);
  AjusterPoliceLargeur(controls::TexteCle("SupPrOrz25Mars28Mars"), std::max(1, GrilleGauche - AxeGauche - 2));
  EcrireTexteDecale(AxeGauche + 1, haut + (rh - HauteurTexteImprimante(libelle)) / 2, libelle);
  c.Font.Hauteur = HauteurPolice;
  // Such a row is filled in yellow and gets no blocks; the brush goes back to white for what is
  // drawn next.
  if (horsEnsemble) {
    RemplirRectangle(platform::TRect{GrilleGauche, haut, DroiteLignes(), haut + rh}, platform::RGB(255, 255, 15));
    c.Brush.Couleur = platform::clWhite;
    return;
  }
  DessinerBlocsLigne(cw, rh, ligne);
}

void DessinerBlocsLigne(int32_t largeurColonne, int32_t hauteurLigne, int32_t ligne) {
  platform::Canevas& c = Toile();
  const int32_t haut = GrilleHaut + (ligne - 1) * hauteurLigne;
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const bool pauses = JourneeAvecPauses();
  const auto rectangle = [&](const TBlocGrille& b, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
    x1 = GrilleGauche + ColonneDe(b.Debut) * largeurColonne;
    // A block whose two ends fall in the same column still gets a width of 1.
    x2 = std::max(x1 + 1, GrilleGauche + ColonneDe(b.Debut + b.Duree) * largeurColonne);
    const int32_t n = std::max(1, b.NombreCouloirs);
    // Lanes count from 1 and share the row's height. In a row of 60 with 3 lanes, a block in lane
    // 2 of width 1 spans 20 to 40, and of width 2 spans 20 to 60. Multiplying before dividing
    // keeps neighbouring lanes in contact.
    y1 = haut + (b.Couloir - 1) * hauteurLigne / n;
    y2 = haut + std::min(n, b.Couloir - 1 + std::max(1, b.Largeur)) * hauteurLigne / n;
  };
  // A slot label over its column in the lower half of the band, with the column's line.
  const auto etiquette = [&](int32_t colonne, const std::string& texte) {
    // The first row that reaches a column writes its label; later rows find it marked. The marks
    // last until PreparerColonnesSemaines runs again.
    if (colonne < 0 || colonne >= static_cast<int32_t>(etiquettesColonnes.size()) || etiquettesColonnes[static_cast<std::size_t>(colonne)] ||
        texte.empty())
      return;
    etiquettesColonnes[static_cast<std::size_t>(colonne)] = true;
    const int32_t x = GrilleGauche + colonne * largeurColonne;
    const int32_t milieu = EnteteHaut + (GrilleHaut - EnteteHaut) / 2;
    c.Font.Hauteur = std::max(1, GrilleHaut - milieu);
    // Sized on a fixed sample within half the column, so the labels all have the same height
    // whatever their text.
    AjusterPoliceLargeur("55h55", std::max(1, largeurColonne / 2));
    c.Font.Souligne = true;
    EcrireTexteDecale(x + 1, milieu, texte);
    c.Font.Souligne = false;
    Ligne(x, milieu, x, GrilleHaut);
    c.Font.Hauteur = HauteurPolice;
  };
  ParcourirJoursImprimes([&](int32_t jour) {
    ParcourirGroupesJour(jour, [&](const TGroupePlacements& g) {
      DessinerGroupeBlocs(g, pauses, rectangle);
      // For such a group DessinerGroupeBlocs returns before it fills TableBlocsGrille, which may
      // still hold the blocks of an earlier group; labels from it would be wrong.
      if (static_cast<int32_t>(g.Cours.size()) > kCoursParallelesMax) return;
      for (const TBlocGrille& b : TableBlocsGrille) {
        const int32_t s = b.Debut % parJour, e = s + b.Duree;
        // Where an end and a later start share a column, the label that comes first in the drawing
        // order is kept.
        if (s < kNombreLibellesHeures) etiquette(ColonneDe(b.Debut), LibelleHeure(0, s));
        if (e - 1 >= 0 && e < kNombreLibellesHeures) etiquette(ColonneDe(b.Debut + b.Duree), LibelleHeure(1, e));
      }
    });
  });
  LibererTableBlocsGrille();
  LibererTableOccurrences();
}

}  // namespace velcor::rapports::ancien
