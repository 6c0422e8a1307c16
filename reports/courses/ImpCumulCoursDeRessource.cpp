/*
 * Turns the table of a resource's courses into numbered print rows, then draws those rows, their
 * column titles and the heading of the period. `RemplirLignesImpCumul` writes texts, styles and
 * page filling in advance, so the painter has no page to compute: it looks the row up by number
 * and follows its style. Options, page size and period are read from the global
 * `EtatImpressionCumul`, which must be set before the fill and left alone until the drawing ends.
 * `DefinirColonnesCumul` must run before the cells are painted, since it records the column order
 * that they look up.
 */
#include "reports/courses/ImpCumulCoursDeRessource.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/courses/SelectionEtatsCours.h"
#include "reports/lists/FicheImpression.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "shell/ModesAffichage.h"

namespace velcor::impcours {

using listes::TEtatLigne;
using listes::TQRVCLBande;
using platform::Canevas;
using platform::TColor;
using platform::TRect;

EtatImpCumul EtatImpressionCumul;
// Row number n sits at index n - 1. The page arithmetic and `LigneImprimee` rely on this, so rows
// are appended and not inserted or removed.
std::vector<TypeLigneImpCumul> TableLignesImpCumul;

namespace {

constexpr uint8_t kBordsTous = listes::kBordHaut | listes::kBordBas | listes::kBordGauche | listes::kBordDroit;
constexpr TColor kRouge = 0x0000FF, kGris = 0x808080, kNiveau0 = 0x804000, kNiveau1 = 0xBBBF80, kNiveau2 = 0xFFFFC1,
                 kJauneClair = 0xCCFFFF;

std::string Couper(std::string texte, size_t maximum) {
  if (texte.size() > maximum) texte.resize(maximum);
  return texte;
}

uint32_t LignesParPage() {
  // Every page function needs room for one row; the screen refuses less before its fill.
  assert(EtatImpressionCumul.LignesParPage >= 1);
  // Where assertions are compiled out, the floor of 1 still keeps the page remainders from
  // dividing by zero.
  return std::max<uint32_t>(EtatImpressionCumul.LignesParPage, 1);
}

// Derived from the table's size, so it has to be taken before the row is appended, once for each
// row.
uint32_t ProchainNumero() { return static_cast<uint32_t>(TableLignesImpCumul.size()) + 1; }

// The name is read at the cursor of a shared table, so the position is saved and put back around
// the search. An unknown resource gives an empty name.
std::string NomRessource(uint32_t ressource) {
  if (TableRessources == nullptr) return {};
  XiSauverPosition(TableRessources);
  const std::string nom = XiAllerA(TableRessources, ressource) ? NomRessourceCourante() : std::string();
  XiRestaurerPosition(TableRessources);
  return nom;
}

uint8_t GenreRessource(uint32_t ressource) { return static_cast<uint8_t>(GenreDeLaRessource(ressource)); }

// White stands for no colour: no table loaded, no typology, or a typology that is not found.
TColor CouleurTypologie(uint32_t typologie) {
  if (TableTypologiesCours == nullptr || typologie == 0) return platform::clWhite;
  XiSauverPosition(TableTypologiesCours);
  const TColor c =
      XiAllerA(TableTypologiesCours, typologie) ? static_cast<TColor>(TableTypologiesCours->Couleur) : platform::clWhite;
  XiRestaurerPosition(TableTypologiesCours);
  return c;
}

// The groupings a row brings: for a teacher the groupings among its detail resources, for a grouping
// total its own resource.
void CollecterRegroupementsLigne(const ecrans::TypeLigneCoursDeRessource& l, std::vector<uint32_t>& regroupements) {
  // The linear search drops duplicates while keeping the order of first meeting, which is the
  // order in which the groupings are listed at the end.
  auto ajouter = [&](uint32_t r) {
    if (GenreRessource(r) == kGenreGroupe && std::find(regroupements.begin(), regroupements.end(), r) == regroupements.end())
      regroupements.push_back(r);
  };
  if (EtatImpressionCumul.GenreDonnees == shell::kGenreEnseignants) {
    for (uint32_t r : l.Secondaires) ajouter(r);
  } else if (l.Niveau == ecrans::kNiveauTotalRessource) {
    ajouter(l.Ressource);
  }
}

std::string TexteComposantes(uint32_t groupe) {
  std::vector<uint32_t> composantes;
  // The walk reads the cursor of `TableRessources`, so the numbers are gathered first and the
  // names, whose search moves that cursor, are looked up afterwards.
  ParcourirComposantesDuGroupe(groupe, [](void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
    return false;
  }, &composantes);
  std::string texte = NomRessource(groupe);
  // A grouping without components gives its bare name; one with two gives the form "G : A, B".
  if (composantes.empty()) return texte;
  texte += " : ";
  for (size_t i = 0; i < composantes.size(); ++i) texte += (i > 0 ? ", " : "") + NomRessource(composantes[i]);
  return texte;
}

// Gives the text of a session's place and, through `couleur`, the colour of its date. Totals and
// rows without a course give an empty text.
std::string TextePlaceSeance(const ecrans::TypeLigneCoursDeRessource& l, TColor& couleur) {
  couleur = 0;
  if (l.Niveau != ecrans::kNiveauSeance || l.Cours == 0) return {};
  // A place at or beyond the number of places in a week is not a real slot: the session has no
  // fixed time.
  if (l.Place >= Geometrie.PlacesParSemaine) {
    // Unplaced: its week, unless the course is counted by sessions (dated after the year).
    if (l.Date > ParametresDeLaBase().DerniereDate()) return {};
    const int32_t w = ecrans::SemaineDeDate(l.Date);
    return Traduire("SupConstDuDate") + " " + platform::FormaterDate("dd/mm", ecrans::PremierJourOuvreSemaine(w)) + " " +
           Traduire("SupConstAuDate") + " " + platform::FormaterDate("dd/mm", ecrans::DernierJourOuvreSemaine(w));
  }
  // A session placed on a public holiday has its date in red, which the painter puts before the
  // colour of the level.
  if (EstJourFerie(l.Date)) couleur = kRouge;
  // Places run through the week day after day, so the remainder gives the slot in the day: with 20
  // slots a day, place 47 is slot 7. The floor of 1 protects the remainder from a zero count.
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  return platform::FormaterDate("ddd dd/mm ", l.Date) + LibelleHeure(0, l.Place % parJour);
}

const TypeLigneImpCumul* LigneImprimee(const TQRVCLBande* bande) {
  // The report counts rows from 1; a number outside the table gives null, which the painter draws
  // as nothing.
  const uint32_t n = bande->Rapport()->LigneCourante;
  return n >= 1 && n <= TableLignesImpCumul.size() ? &TableLignesImpCumul[n - 1] : nullptr;
}

}  // namespace

namespace {
// The category text of a cleared row, looked up once per run.
std::string texteAucun;
bool texteAucunLu = false;
}  // namespace

void CreerTableLignesImpCumul() {
  TableLignesImpCumul.clear();
  // Read again when the table is created, so the cleared rows of a run follow the translation in
  // force at its start.
  texteAucun = Traduire("SupConstAucun1");
  texteAucunLu = true;
}
void LibererTableLignesImpCumul() {
  TableLignesImpCumul.clear();
  // Clearing alone keeps the reserved memory; this asks for it to be given back.
  TableLignesImpCumul.shrink_to_fit();
}

TypeLigneImpCumul ViderLigneImpCumul() {
  TypeLigneImpCumul l;
  l.CouleurDate = platform::clWhite;
  // Covers a row that is cleared before a table has been created.
  if (!texteAucunLu) {
    texteAucun = Traduire("SupConstAucun1");
    texteAucunLu = true;
  }
  l.TexteCategorie = texteAucun;
  return l;
}

void AjouterLignesVidesCumul(int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    TypeLigneImpCumul l = ViderLigneImpCumul();
    l.Numero = ProchainNumero();
    TableLignesImpCumul.push_back(std::move(l));
  }
}

void CompleterPageCumul() {
  const uint32_t p = LignesParPage();
  // With 40 rows a page and 95 rows written, 15 are on the current page and 25 blank ones bring
  // the table to 120. A full page gets none.
  const auto reste = static_cast<uint32_t>(TableLignesImpCumul.size() % p);
  if (reste != 0) AjouterLignesVidesCumul(static_cast<int32_t>(p - reste));
}

// Moves to a new page when a block of n rows would be cut. With 40 rows a page and 37 taken, a
// block of 3 stays (37 + 3 = 40) and a block of 5 moves. A block longer than a page is left where
// it is, since no page could hold it whole.
void GarderBlocSurPage(int32_t n) {
  const uint32_t p = LignesParPage();
  const auto reste = static_cast<uint32_t>(TableLignesImpCumul.size() % p);
  if (n > 0 && static_cast<uint32_t>(n) <= p && reste != 0 && p < static_cast<uint32_t>(n) + reste) CompleterPageCumul();
}

// Appends one print row for each displayed row, then the list of the groupings met. The order
// inside the walk matters: the page change comes first, then the number, the style that depends on
// it, the texts, and the append last.
void RemplirLignesImpCumul(const ecrans::TTableCoursDeRessource& table) {
  EtatImpCumul& e = EtatImpressionCumul;
  const uint32_t parPage = LignesParPage();
  const uint8_t genre = e.GenreDonnees;
  const int32_t n = table.Nombre(e.Ordre);
  TableLignesImpCumul.reserve(TableLignesImpCumul.size() + static_cast<size_t>(n) + 1);
  std::vector<uint32_t> regroupements;
  std::string precedent;
  auto cellule = [&](const char* nom, const ecrans::TypeLigneCoursDeRessource& l) {
    return ecrans::CelluleCoursDeRessource(nom, l, genre, e.Regroupement, e.AvecParties);
  };
  // The sessions of one course share their texts but the place's: kept per course and resources of
  // the week; the place texts per date and slot.
  struct TextesSeance {
    uint32_t Ressource;
    std::vector<uint32_t> Principales, Secondaires, Salles;
    TypeLigneImpCumul Textes;
  };
  // Keyed by course; a course may hold several entries, one for each set of resources met.
  std::unordered_map<uint32_t, std::vector<TextesSeance>> textesCours;
  // The date is a floating-point value, so the key uses its rounded day to compare exactly.
  std::map<std::pair<int64_t, int32_t>, std::pair<std::string, TColor>> textesPlaces;
  // Every shown row once, in order; the session rows are not kept by the table.
  table.Parcourir(e.Ordre, [&](int32_t i, const ecrans::TypeLigneCoursDeRessource& l) {
    const bool seance = l.Niveau == ecrans::kNiveauSeance;
    // The walk counts its rows from 1, so the row whose rank equals the total is the last one.
    const bool derniere = i == n;
    // The first resource needs no page change, hence the test on an empty table.
    if (e.UneRessourceParPage && l.Niveau == ecrans::kNiveauTotalRessource && !TableLignesImpCumul.empty()) {
      // Each resource from a new page: the page before ends with the last data row.
      for (auto it = TableLignesImpCumul.rbegin(); it != TableLignesImpCumul.rend(); ++it)
        if (it->Style == kStyleCumulDonnee || it->Style == kStyleCumulFinPage) {
          // The bottom border belongs to the last row with data, found by walking back over blank
          // rows; it must be set before more blank rows are added.
          it->Style = kStyleCumulFinPage;
          break;
        }
      CompleterPageCumul();
    }
    TextesSeance* connus = nullptr;
    if (seance) {
      for (TextesSeance& t : textesCours[l.Cours])
        if (t.Ressource == l.Ressource && t.Principales == l.Principales && t.Secondaires == l.Secondaires &&
            t.Salles == l.Salles)
          connus = &t;
    }
    // A session whose texts are known starts from them (made from a row of the same course, level,
    // state and count flag).
    TypeLigneImpCumul p = connus != nullptr ? connus->Textes : ViderLigneImpCumul();
    // A reused row still carries the number, style and flags of the session it was copied from, so
    // these fields are written again for the new one.
    p.Numero = ProchainNumero();
    // With 40 rows a page, rows 40, 80 and so on close their page, as does the very last row.
    p.Style = derniere || p.Numero % parPage == 0 ? kStyleCumulFinPage : kStyleCumulDonnee;
    p.Niveau = l.Niveau;
    p.Etat = l.Etat;
    p.HorsDecompte = l.HorsDecompte;
    // The texts below are costly and shared by the sessions of a course, so they are built just
    // for a row whose texts are not known yet.
    if (connus == nullptr) {
    // Category, subject, rooms, detail resources, duration.
    if (l.Niveau != ecrans::kNiveauTotalRessource) p.TexteCategorie = Couper(cellule("DeploiementNiveau2", l).Texte, 100);
    else p.TexteCategorie.clear();
    if (e.Regroupement == ecrans::kRegroupementTypologie) p.CouleurCategorie = CouleurTypologie(l.Regroupement);
    p.TexteMatiere = Couper(cellule("Matiere", l).Texte, 100);
    p.TexteSalles = Couper(cellule("Salle", l).Texte, 100);
    p.TexteSecondaires = Couper(cellule("RessourceSecondaire", l).Texte, 255);
    p.TexteDuree = Couper(cellule("Duree", l).Texte, 30);
    // The state is written out for black and white printing; in colour the painter draws a picture
    // from `Etat` instead.
    if (e.NoirEtBlanc && seance) p.TexteEtat = Couper(LibelleEtatCours(l.Etat), 30);
    // Main resource and, for teachers and diplomas, planned hours and the gap.
    if (genre == shell::kGenreEleves) {
      p.TexteRessource = Couper(cellule("RessourcePrincipaleEleve", l).Texte, 255);
    } else {
      p.TexteRessource = Couper(cellule("RessourcePrincipale", l).Texte, 255);
      if (genre == shell::kGenreEnseignants || genre == shell::kGenreDiplomes) {
        const bool totalDiplome = genre == shell::kGenreDiplomes && l.Niveau == ecrans::kNiveauTotalRessource;
        // The test bites for a diploma total alone; other rows count as in agreement. Planned 20,
        // gap 0 and nothing without a course shows both figures, while a gap of 2 hides the
        // planned hours.
        const bool enAccord = !totalDiplome || (l.Apport > 0 && l.Ecart == 0 && l.SansCours == 0);
        if (enAccord) p.TextePrevu = Couper(cellule("ApportDuree", l).Texte, 30);
        // A total in disagreement gets a "!" in black and white and the warning picture in colour,
        // unless it is out of the count, where the gap itself is shown.
        if (enAccord || l.HorsDecompte != 0) {
          p.TexteEcart = Couper(cellule("ApportEcart", l).Texte, 30);
        } else if (e.NoirEtBlanc) {
          p.TexteEcart = "!";
        } else {
          p.Alerte = 1;
        }
        if (genre == shell::kGenreEnseignants) {
          p.TextePonderation = Couper(cellule("DureePonderee", l).Texte, 30);
          p.TexteTotal = Couper(cellule("DureeTotale", l).Texte, 30);
        }
      }
    }
      // Stored before the place is filled in, as the place differs from one session to the next
      // while the other texts are shared.
      if (seance) textesCours[l.Cours].push_back({l.Ressource, l.Principales, l.Secondaires, l.Salles, p});
    }
    if (seance) {
      // A date and place already met reuse their text and colour; the insertion reports whether
      // the pair is new, and just then is the text built.
      auto [place, nouvelle] = textesPlaces.try_emplace({std::llround(l.Date), l.Place});
      if (nouvelle) place->second.first = Couper(TextePlaceSeance(l, place->second.second), 50);
      p.TextePlace = place->second.first;
      p.CouleurDate = place->second.second;
    }
    // The groupings of the row, listed after the last one.
    if (e.ComposantesEnDetail &&
        (genre == shell::kGenreEnseignants ||
         (genre == shell::kGenreRegroupements && l.Niveau == ecrans::kNiveauTotalRessource)))
      CollecterRegroupementsLigne(l, regroupements);
    const auto reunis = static_cast<uint32_t>(regroupements.size());
    // If the groupings do not fit under the last row, that row must close its page. With 40 rows a
    // page, row 95 and 24 groupings, 15 + 24 + 2 = 41 exceeds 40. This uses the same sum as the
    // call to `GarderBlocSurPage` below and has to come before the row is moved into the table.
    if (derniere && reunis > 0 && parPage < p.Numero % parPage + reunis + 2) p.Style = kStyleCumulFinPage;
    // In chronological order neighbouring sessions may belong to different resources; the flag
    // makes the painter write the name again at a change.
    p.RessourceChangee = e.Ordre == ecrans::kOrdreChronologique && p.TexteRessource != precedent ? 1 : 0;
    precedent = p.TexteRessource;
    TableLignesImpCumul.push_back(std::move(p));
    // Called after the append, because the page position is worked out from the table's size.
    if (derniere && reunis > 0) GarderBlocSurPage(static_cast<int32_t>(reunis) + 2);
    });
  if (regroupements.empty()) return;
  // One blank row separates the groupings from the data.
  AjouterLignesVidesCumul(1);
  for (uint32_t g : regroupements) {
    TypeLigneImpCumul p = ViderLigneImpCumul();
    p.Numero = ProchainNumero();
    // This style makes the painter use the full width of the band for a single text.
    p.Style = kStyleCumulComposante;
    (genre == shell::kGenreEnseignants ? p.TexteComposantesEnseignant : p.TexteComposantesRegroupement) =
        Couper(TexteComposantes(g), 255);
    TableLignesImpCumul.push_back(std::move(p));
  }
}

// ---- Columns -------------------------------------------------------------------------------------

namespace {

// Relative widths, indexed by column identifier and not by position; `ColonnesCumul` scales them
// to the page.
constexpr std::array<int32_t, 12> kLargeursBase = {200, 120, 75, 120, 120, 50, 120, 80, 75, 80, 80, 80};
// Columns 10 and 11 are absent, which matches `ColonnesVisiblesDe`: the planned columns are hidden
// outside the order by course. Columns 5 to 9 must stay side by side in both orders, since one
// group title spans them.
constexpr std::array<int32_t, 10> kOrdreChronologique = {0, 6, 5, 7, 8, 9, 2, 3, 1, 4};
constexpr std::array<int32_t, 12> kOrdreParCours = {0, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11};
// The rank of a column in the text-colour rule (resource 1 ... difference 9).
constexpr std::array<int32_t, 12> kRangsTexte = {1, 4, 2, 3, 4, 4, 4, 4, 5, 6, 8, 9};

// "SupConstDurée" (the byte of its accent cannot be followed by an "e" in one literal).
constexpr const char* kCleDuree = "SupConstDur\xE9" "e";

// The band columns of the page being printed, in band order (set by `DefinirColonnesCumul`).
std::vector<int32_t> colonnesBande;

// Turns a column identifier into its position from 0 in the band, or -1 when the column is not
// printed.
int32_t IndiceBande(int32_t colonne) {
  const auto it = std::find(colonnesBande.begin(), colonnesBande.end(), colonne);
  return it == colonnesBande.end() ? -1 : static_cast<int32_t>(it - colonnesBande.begin());
}

// Columns 7 and 10 share the same title; the group title drawn above them tells the held hours
// from the planned ones.
std::string TitreColonne(int32_t colonne) {
  const uint8_t g = EtatImpressionCumul.GenreDonnees;
  switch (colonne) {
    case 0:
      return Traduire(g == shell::kGenreEnseignants ? "SupConstEnseignant1"
                      : g == shell::kGenreEleves    ? "SupConstEtudiant1"
                                                    : "SupConstDiplome2");
    case 1: return Traduire(g == shell::kGenreEnseignants ? "SupConstDiplome2" : "SupConstEnseignant1");
    case 2:
      if (EtatImpressionCumul.Regroupement == ecrans::kRegroupementFamille) {
        const std::string famille = ecrans::TitreColonneCoursDeRessource("DeploiementNiveau2", g, ecrans::kRegroupementFamille,
                                                                         g == shell::kGenreEnseignants).Texte;
        // An empty title from the screen falls through to the general one below.
        if (!famille.empty()) return famille;
      }
      return Traduire("SupConstType1");
    case 3: return Traduire("SupConstMati\xE8re2");
    case 4: return Traduire("SupConstSalle1");
    case 5: return Traduire("SupConstEtat");
    case 6: return Traduire("SupConstPlace1");
    case 7: return Traduire(kCleDuree);
    case 8: return Traduire("SupConstPond\xE9ration2");
    case 9: return Traduire("SupConstTotal1");
    case 10: return Traduire(kCleDuree);
    default: return Traduire("SupConstApport1");
  }
}

void DessinerTexte(TQRVCLBande& b, Canevas& c, const TRect& r, const std::string& texte, TColor couleur, bool droite) {
  b.DefinirPolice(c, couleur, 0);
  c.Fond = platform::ModeFond::Transparent;
  TRect zone = r;
  zone.Left += 2;
  zone.Right -= 2;
  TQRVCLBande::EcrireTexte(c, zone, texte,
                           platform::DT_VCENTER | platform::DT_SINGLELINE | (droite ? platform::DT_RIGHT : platform::DT_LEFT),
                           true, ".");
}

// The warning picture: a yellow triangle framed in black with a black "!", centred in a square of
// 0.875 of the cell's height at the cell's left.
void DessinerAlerte(Canevas& c, const TRect& r) {
  QPainter& p = c.Peintre();
  const int cote = std::max(4, (r.Bottom - r.Top) * 7 / 8);
  const int x = r.Left + 2, y = (r.Top + r.Bottom - cote) / 2;
  const QPointF sommets[3] = {QPointF(x + cote / 2.0, y), QPointF(x + cote, y + cote), QPointF(x, y + cote)};
  // Pen, brush and font are changed straight on the painter, so its state is saved and restored
  // for the cells that follow.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, std::max(1, cote / 12)));
  p.setBrush(QColor(255, 215, 0));
  p.drawPolygon(sommets, 3);
  QFont police = p.font();
  police.setBold(true);
  police.setPixelSize(std::max(3, cote * 2 / 3));
  p.setFont(police);
  p.drawText(QRect(x, y + cote / 5, cote, cote * 4 / 5), Qt::AlignCenter, QStringLiteral("!"));
  p.restore();
}

// Paints one cell, title or data. `colonne` is the column's identifier, which decides the content,
// while `indice` is its place in the band, which decides spans and backgrounds; the two differ as
// soon as columns are hidden or reordered.
void DessinerCelluleCumul(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r, int32_t colonne) {
  TQRVCLBande& b = *bande;
  const EtatImpCumul& e = EtatImpressionCumul;
  const int32_t indice = IndiceBande(colonne);
  const auto nombre = static_cast<uint32_t>(colonnesBande.size());
  if (etat.LigneFixe) {
    const uint32_t lf = b.Rapport()->LignesFixes;
    // The period heading is drawn once, from the first cell of the first heading line, over the
    // whole width.
    if (ligne == 0 && indice == 0 && (e.AfficherDates || e.AfficherSemaines) && lf > 2) {
      TRect zone = r;
      b.LimitesColonnes(zone, 1, nombre);
      // The last two heading lines hold the column titles. With 6 heading lines, the period takes
      // the first 4.
      zone.Bottom = zone.Top + static_cast<int>(lf - 2) * (r.Bottom - r.Top);
      DessinerEnTetePeriode(b, c, zone, e.IndexJourFin, e.IndexJourDebut, e.TexteJourFin, e.TexteJourDebut, e.Semaines);
    }
    // Written as an addition because the values are unsigned: `lf - 2` would wrap round for a
    // small count.
    if (lf < 2 || ligne + 2 < lf) return;
    const bool premiere = ligne + 2 == lf;
    const int32_t h = r.Bottom - r.Top;
    if (colonne <= 4) {
      // Columns 0 to 4 have no group, so their title is drawn from the first title line over both
      // lines, and the second line must draw nothing over it.
      if (!premiere) return;
      TRect zone = r;
      zone.Bottom += h;
      listes::DessinerTitreColonne(b, c, zone, TitreColonne(colonne), TitreColonne(colonne));
      return;
    }
    if (!premiere) {
      listes::DessinerTitreColonne(b, c, r, TitreColonne(colonne), TitreColonne(colonne));
      return;
    }
    // The group titles of the first line: the session columns, the planned columns.
    const bool seance = colonne <= 9;
    // Finds the first and last band positions of the cell's group. In chronological order without
    // weighting and total columns, the band is 0, 6, 5, 7, 2, 3, 1, so the session group runs from
    // position 1 to 3.
    int32_t debut = -1, fin = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(nombre); ++i) {
      const int32_t k = colonnesBande[static_cast<size_t>(i)];
      if (k >= 5 && (seance ? k <= 9 : k >= 10)) {
        if (debut < 0) debut = i;
        fin = i;
      }
    }
    // One cell draws the group title for the whole group; the others would write it again over the
    // first.
    if (indice != debut) return;
    TRect zone = r;
    // Band positions count from 0 here, whereas `LimitesColonnes` takes columns counted from 1.
    b.LimitesColonnes(zone, static_cast<uint32_t>(debut) + 1, static_cast<uint32_t>(fin) + 1);
    const std::string titre =
        seance ? Traduire("SupConstCours1") + "/" + Traduire("SupConstSeance1")
               : Traduire(e.GenreDonnees == shell::kGenreEnseignants ? "SupConstApport1" : "SupConstCursus1");
    listes::DessinerTitreColonne(b, c, zone, titre, titre);
    return;
  }
  const TypeLigneImpCumul* l = LigneImprimee(bande);
  if (!etat.LigneLue || l == nullptr || l->Style == kStyleCumulVide) return;
  if (l->Style == kStyleCumulComposante) {
    // The grouping line belongs to the whole band, so its first cell draws it and the rest stay
    // out.
    if (indice != 0) return;
    TRect zone = r;
    b.LimitesColonnes(zone, 1, nombre);
    const std::string& texte = e.GenreDonnees == shell::kGenreEnseignants ? l->TexteComposantesEnseignant
                                                                          : l->TexteComposantesRegroupement;
    b.DefinirPolice(c, platform::clBlack, 0);
    TQRVCLBande::ReduirePoliceLargeur(c, texte, zone.Right - zone.Left - 4, 4);
    DessinerTexte(b, c, zone, texte, platform::clBlack, false);
    return;
  }
  // Background by level, over the columns the level spans.
  TColor fond = platform::clWhite;
  // A level 0 row is coloured from end to end, level 1 from the second column and level 2 from the
  // third. The cells to the left stay white, which gives the indented look of the levels.
  if (l->Niveau == 0) fond = kNiveau0;
  else if (l->Niveau == 1 && indice >= 1) fond = kNiveau1;
  else if (l->Niveau == 2 && indice >= 2) fond = kNiveau2;
  b.RemplirFond(c, r, fond, true);
  // Text colour by level and rank.
  const int32_t rang = kRangsTexte[static_cast<size_t>(colonne)];
  TColor couleur = kGris;
  // From level 2 on, a text is black when its column's rank is above the row's level, otherwise
  // grey. On a level 2 row the category (rank 2) is grey and the subject (rank 3) black. A session
  // out of the count stays grey throughout.
  if (l->Niveau == 0) couleur = platform::clWhite;
  else if (l->Niveau == 1) couleur = platform::clBlack;
  else if (l->Niveau < rang && !(l->Niveau == ecrans::kNiveauSeance && l->HorsDecompte != 0)) couleur = platform::clBlack;
  switch (colonne) {
    case 0: {
      const bool premiereDeLaPage = etat.PremiereLigneDonnee;
      // Sessions leave the resource's name blank while it is unchanged, but the first data row of
      // a page repeats it so that the page can be read alone.
      if (l->Niveau != ecrans::kNiveauSeance || premiereDeLaPage || l->RessourceChangee != 0)
        DessinerTexte(b, c, r, l->TexteRessource, couleur, false);
      break;
    }
    case 1: DessinerTexte(b, c, r, l->TexteSecondaires, couleur, false); break;
    case 2: {
      TRect zone = r;
      // The colour square takes the left quarter of the cell and the text the rest. In a cell 120
      // wide and 16 high, the quarter is 30 wide and the square's side is min(30, 16) * 3 / 4 =
      // 12.
      if (e.Regroupement == ecrans::kRegroupementTypologie && !e.NoirEtBlanc && l->Niveau != 0) {
        TRect carre = r;
        carre.Right = r.Left + (r.Right - r.Left) / 4;
        const int cote = std::min(carre.Right - carre.Left, carre.Bottom - carre.Top) * 3 / 4;
        carre = platform::Rect((carre.Left + carre.Right - cote) / 2, (carre.Top + carre.Bottom - cote) / 2,
                               (carre.Left + carre.Right + cote) / 2, (carre.Top + carre.Bottom + cote) / 2);
        b.RemplirFond(c, carre, l->CouleurCategorie, false);
        TQRVCLBande::TracerBords(c, carre, kBordsTous, platform::clBlack);
        zone.Left = r.Left + (r.Right - r.Left) / 4;
      }
      DessinerTexte(b, c, zone, l->TexteCategorie, couleur, false);
      break;
    }
    case 3: DessinerTexte(b, c, r, l->TexteMatiere, couleur, false); break;
    case 4: DessinerTexte(b, c, r, l->TexteSalles, couleur, false); break;
    case 5:
      if (l->Niveau != ecrans::kNiveauSeance) break;
      if (e.NoirEtBlanc) {
        DessinerTexte(b, c, r, l->TexteEtat, platform::clBlack, false);
      } else {
        const int cote = std::min(r.Right - r.Left, r.Bottom - r.Top) * 7 / 8;
        const QRect carre((r.Left + r.Right - cote) / 2, (r.Top + r.Bottom - cote) / 2, cote, cote);
        DessinerImageEtatCours(l->Etat, carre, c.Peintre());
      }
      break;
    // The red of a public holiday wins over the colour of the level; other dates follow the level.
    case 6: DessinerTexte(b, c, r, l->TextePlace, l->CouleurDate == kRouge ? kRouge : couleur, false); break;
    case 7: DessinerTexte(b, c, r, l->TexteDuree, couleur, true); break;
    case 8: DessinerTexte(b, c, r, l->TextePonderation, couleur, true); break;
    case 9: DessinerTexte(b, c, r, l->TexteTotal, couleur, true); break;
    case 10: DessinerTexte(b, c, r, l->TextePrevu, couleur, true); break;
    default:
      if (l->Alerte != 0) DessinerAlerte(c, r);
      else DessinerTexte(b, c, r, l->TexteEcart, couleur, true);
      break;
  }
  // Borders come last, or the background would cover them. The sides are drawn on each data cell,
  // the top at a level 0 row or at the head of the page, and the bottom on a row styled as the end
  // of a page.
  uint8_t cotes = listes::kBordGauche | listes::kBordDroit;
  if (l->Niveau == 0 || etat.PremiereLigneDonnee) cotes |= listes::kBordHaut;
  if (l->Style == kStyleCumulFinPage) cotes |= listes::kBordBas;
  TQRVCLBande::TracerBords(c, r, cotes, platform::clBlack);
}

}  // namespace

// Indexed by column identifier. The painter and the width computation share this rule, so a new
// column needs an entry here, in the widths and in the text ranks.
std::array<bool, 12> ColonnesVisiblesDe(const EtatImpCumul& e) {
  std::array<bool, 12> v{};
  for (int32_t k : {0, 1, 2, 3, 5, 6, 7}) v[static_cast<size_t>(k)] = true;
  v[4] = e.ColonneSalle;
  v[8] = e.ColonnePonderation;
  v[9] = e.ColonneTotal;
  // Planned hours and gap go together: both need the order by course, the option, and a print for
  // teachers or diplomas.
  const bool prevu = e.Ordre == ecrans::kOrdreParCours && e.ColonneApport &&
                     (e.GenreDonnees == shell::kGenreEnseignants || e.GenreDonnees == shell::kGenreDiplomes);
  v[10] = v[11] = prevu;
  return v;
}

std::vector<ColonneCumul> ColonnesCumul(const EtatImpCumul& e, double zone) {
  const std::array<bool, 12> visibles = ColonnesVisiblesDe(e);
  std::vector<int32_t> ordre;
  if (e.Ordre == ecrans::kOrdreChronologique) ordre.assign(kOrdreChronologique.begin(), kOrdreChronologique.end());
  else ordre.assign(kOrdreParCours.begin(), kOrdreParCours.end());
  int32_t somme = 0;
  for (int32_t k : ordre)
    if (visibles[static_cast<size_t>(k)]) somme += kLargeursBase[static_cast<size_t>(k)];
  // Scales the visible columns so that their widths add up to ten times `zone`. With the seven
  // permanent columns the sum is 765; for a zone of 190 the factor is 1900 / 765, about 2.48, and
  // the resource column of 200 gets about 497.
  const double echelle = somme > 0 ? zone * 10 / somme : 1;
  std::vector<ColonneCumul> colonnes;
  for (int32_t k : ordre)
    if (visibles[static_cast<size_t>(k)]) colonnes.push_back({k, echelle * kLargeursBase[static_cast<size_t>(k)]});
  return colonnes;
}

void DefinirColonnesCumul(listes::TQRVCLReport& rapport, TQRVCLBande& bande) {
  EtatImpressionCumul.ColonnesVisiblesCumul = ColonnesVisiblesDe(EtatImpressionCumul);
  // Emptied first, as the list outlives a run and old columns would shift the positions.
  colonnesBande.clear();
  for (const ColonneCumul& c : ColonnesCumul(EtatImpressionCumul, rapport.LargeurPage() - rapport.MargeGauche - rapport.MargeDroite)) {
    colonnesBande.push_back(c.Colonne);
    // The identifier travels with the column and comes back as the painter's `colonne`. It must be
    // added in the same order as in `colonnesBande`.
    bande.AjouterColonneAvecDonnee(0, 255, c.Largeur, &DessinerCelluleCumul, c.Colonne);
  }
}

// ---- Period heading --------------------------------------------------------------------------------

namespace {

// The weeks come out in ascending order, which lets the callers take the first and last as the
// bounds.
std::vector<int32_t> SemainesDe(const TypeDomaineHebdomadaire& s) {
  std::vector<int32_t> v;
  for (int32_t w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w)
    if (s.Contient(w)) v.push_back(w);
  return v;
}

}  // namespace

bool SemainesEnUneSuite(const TypeDomaineHebdomadaire& s) {
  const std::vector<int32_t> v = SemainesDe(s);
  // Weeks 10, 11, 12 span 3 and number 3, so they form one run; 10 and 12 span 3 but number 2. An
  // empty set is not a run.
  return !v.empty() && v.back() - v.front() + 1 == static_cast<int32_t>(v.size());
}

std::string LibelleSemaineEnTete(int32_t semaine, bool calendaire) {
  return TMethodesCalendrier::LibelleSemaine(semaine, calendaire, ParametresDeLaBase().PremiereDate());
}

// Builds the one-line heading: the dates, then the weeks in brackets, for example 10-12. It gives
// just the first and last week, so it suits a set without gaps.
std::string TexteEnTetePeriodeSuite(const TypeDomaineHebdomadaire& s, const std::string& debut, const std::string& fin,
                                    bool dates, bool numeros) {
  const std::vector<int32_t> v = SemainesDe(s);
  std::string t;
  if (dates) t = Traduire("SupConstDu1") + " " + debut + " " + Traduire("SupConstAu") + " " + fin;
  if (numeros && !v.empty()) {
    const bool calendaire = EtatImpressionCumul.SemainesCalendaires;
    if (!t.empty()) t += " ";
    if (v.size() == 1)
      t += "(" + Traduire("SupConstSemaine1") + " " + LibelleSemaineEnTete(v.front(), calendaire) + ")";
    else
      t += "(" + Traduire("SupConstSemaines1") + " " + LibelleSemaineEnTete(v.front(), calendaire) + "-" +
           LibelleSemaineEnTete(v.back(), calendaire) + ")";
  }
  return t;
}

// Two lines are kept for the column titles. A single run adds one line for the period. Otherwise
// the calendar takes one for the months, two for the dates and one for the numbers: 6 with both
// options, 5 with dates alone, 4 with numbers alone. `DessinerEnTetePeriode` uses up the same
// lines, so the two must change together.
uint32_t LignesFixesCumul(const TypeDomaineHebdomadaire& s, bool dates, bool numeros) {
  if (SemainesEnUneSuite(s)) return 2 + ((dates || numeros) ? 1 : 0);
  return 2 + 2 * (dates ? 1 : 0) + ((dates || numeros) ? 1 : 0) + (numeros ? 1 : 0);
}

namespace {

// The calendar heading's geometry: the left cell (11 % of the width) and 53 week columns.
struct GrilleEnTete {
  TRect Gauche;
  double X0 = 0, Colonne = 0;
  // Both edges are computed from the week's index, so the right edge of one column is the left
  // edge of the next and rounding does not add up across the 53.
  TRect ColonneSemaine(int32_t i, int top, int bottom) const {
    return platform::Rect(static_cast<int>(X0 + i * Colonne), top, static_cast<int>(X0 + (i + 1) * Colonne), bottom);
  }
};

GrilleEnTete Grille(const TRect& r) {
  GrilleEnTete g;
  const int gauche = r.Left + (r.Right - r.Left) * 11 / 100;
  g.Gauche = platform::Rect(r.Left, r.Top, gauche, r.Bottom);
  g.X0 = gauche;
  // For a width of 1000 the left cell takes 110 and each week 890 / 53, about 16.8. Dividing by
  // 53.0 keeps the fraction.
  g.Colonne = (r.Right - gauche) / 53.0;
  return g;
}

void Centrer(TQRVCLBande& b, Canevas& c, const TRect& r, const std::string& texte) {
  b.DefinirPolice(c, platform::clBlack, 0);
  c.Fond = platform::ModeFond::Transparent;
  TQRVCLBande::EcrireTexte(c, r, texte, platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE, true, "");
}

}  // namespace

void DessinerBandeMois(TQRVCLBande& b, Canevas& c, const TRect& r, const TypeDomaineHebdomadaire& /*semaines*/) {
  const GrilleEnTete g = Grille(r);
  const TDateTime premiere = ParametresDeLaBase().PremiereDate(), derniere = ParametresDeLaBase().DerniereDate();
  // Both end days count, hence the added 1.
  const double jours = derniere - premiere + 1;
  const double decalage = EtatImpressionCumul.AfficherDates ? g.Colonne : 0;
  const double largeur = 53 * g.Colonne - decalage;
  TDateTime debutMois = premiere;
  while (debutMois <= derniere) {
    const platform::DateCivile d = platform::DecoderDate(debutMois);
    // A month ends on the first day of the next one, capped at the day after the last date. The
    // first and last months may be partial, and their width follows the days they really cover.
    const TDateTime finMois = std::min<TDateTime>(
        platform::EncoderDate(d.Annee, d.Mois, 1) + platform::NombreJoursDuMois(d.Annee, d.Mois), derniere + 1);
    const int x1 = static_cast<int>(g.X0 + decalage + largeur * (debutMois - premiere) / jours);
    const int x2 = static_cast<int>(g.X0 + decalage + largeur * (finMois - premiere) / jours);
    const TRect zone = platform::Rect(x1, r.Top, x2, r.Bottom);
    // The font is set before the measurement below, which depends on it.
    b.DefinirPolice(c, platform::clBlack, 0);
    std::string nom(platform::NomMoisLong(d.Mois));
    if (c.TextWidth(nom) > x2 - x1 - 2) nom = std::string(platform::NomMoisCourt(d.Mois));
    Centrer(b, c, zone, nom);
    // The tick between months.
    c.Pen.Couleur = platform::clBlack;
    c.MoveTo(x2, r.Top);
    c.LineTo(x2, r.Bottom);
    // The next month starts where this one ends, so the months leave no gap and the loop stops
    // after the last date.
    debutMois = finMois;
  }
  TQRVCLBande::TracerBords(c, r, listes::kBordHaut | listes::kBordBas | listes::kBordGauche | listes::kBordDroit,
                           platform::clBlack);
}

void DessinerBandeDatesSemaines(TQRVCLBande& b, Canevas& c, const TRect& r, int32_t /*indexFin*/, int32_t /*indexDebut*/,
                                const TypeDomaineHebdomadaire& semaines) {
  const GrilleEnTete g = Grille(r);
  TQRVCLBande::EcrireTexteIncline(c, g.Gauche, Traduire("SupConstdu-au"), 45, 0);
  const std::vector<int32_t> v = SemainesDe(semaines);
  const EtatImpCumul& e = EtatImpressionCumul;
  // An empty set skips the loop, so `front` and `back` are read just when there is a week.
  for (int32_t w : v) {
    // Weeks are numbered from 1 and grid columns from 0.
    const TRect zone = g.ColonneSemaine(w - 1, r.Top, r.Bottom);
    b.RemplirFond(c, zone, kJauneClair, true);
    TDateTime debut = ecrans::PremierJourOuvreSemaine(w), fin = ecrans::DernierJourOuvreSemaine(w);
    // The first week starts at the chosen start day, the last ends at the chosen end day.
    if (w == v.front() && !e.TexteJourDebut.empty() && ecrans::SemaineDeDate(e.DateDebut) == w) debut = e.DateDebut;
    // The chosen end day replaces the week's last working day just when it falls in that week;
    // otherwise the range could run backwards or leave the week.
    if (w == v.back() && !e.TexteJourFin.empty() && ecrans::SemaineDeDate(e.DateFin) == w) fin = e.DateFin;
    b.DefinirPolice(c, platform::clBlack, 0);
    // Day numbers alone, such as 03-07; the month is read in the band above.
    TQRVCLBande::EcrireTexteIncline(c, zone, platform::FormaterDate("dd", debut) + "-" + platform::FormaterDate("dd", fin),
                                    45, 0);
    TQRVCLBande::TracerBords(c, zone, kBordsTous, platform::clBlack);
  }
}

void DessinerBandeSemaines(TQRVCLBande& b, Canevas& c, const TRect& r, const TypeDomaineHebdomadaire& semaines) {
  const GrilleEnTete g = Grille(r);
  const EtatImpCumul& e = EtatImpressionCumul;
  Centrer(b, c, g.Gauche,
          Traduire(e.SemainesCalendaires ? "EcrImpCalendrierNoCalendaire" : "EcrImpCalendrierNoSemaine"));
  for (int32_t w : SemainesDe(semaines)) {
    const TRect zone = g.ColonneSemaine(w - 1, r.Top, r.Bottom);
    b.RemplirFond(c, zone, kJauneClair, true);
    TQRVCLBande::ReduirePoliceLargeur(c, LibelleSemaineEnTete(w, e.SemainesCalendaires), zone.Right - zone.Left, 4);
    Centrer(b, c, zone, LibelleSemaineEnTete(w, e.SemainesCalendaires));
    TQRVCLBande::TracerBords(c, zone, kBordsTous, platform::clBlack);
  }
}

void DessinerEnTetePeriode(TQRVCLBande& b, Canevas& c, const TRect& r, int32_t indexFin, int32_t indexDebut,
                           const std::string& texteFin, const std::string& texteDebut,
                           const TypeDomaineHebdomadaire& semaines) {
  const EtatImpCumul& e = EtatImpressionCumul;
  if (!e.AfficherDates && !e.AfficherSemaines) return;
  // The height is shared among the heading lines other than the two title lines: 80 pixels and 6
  // heading lines give 20 each. The painter calls this with more than 2 heading lines.
  const int h = std::max(1, (r.Bottom - r.Top) / static_cast<int>(std::max<uint32_t>(1, b.Rapport()->LignesFixes - 2)));
  // A single run of weeks needs no calendar and is written as one centred line.
  if (SemainesEnUneSuite(semaines)) {
    const TRect ligne = platform::Rect(r.Left, r.Top, r.Right, r.Top + h);
    Centrer(b, c, ligne, TexteEnTetePeriodeSuite(semaines, texteDebut, texteFin, e.AfficherDates, e.AfficherSemaines));
    return;
  }
  // The calendar heading: the years on the left, then months, week dates and week numbers.
  int top = r.Top;
  const GrilleEnTete g = Grille(r);
  const TDateTime premiere = ParametresDeLaBase().PremiereDate();
  // For a first date of 2 September 2024, 363 days later is 31 August 2025, which gives "2024 -
  // 2025".
  const std::string annees = platform::FormaterDate("yyyy", premiere) + " - " + platform::FormaterDate("yyyy", premiere + 363);
  Centrer(b, c, platform::Rect(g.Gauche.Left, top, g.Gauche.Right, top + h), annees);
  DessinerBandeMois(b, c, platform::Rect(g.Gauche.Right, top, r.Right, top + h), semaines);
  top += h;
  if (e.AfficherDates) {
    // The dates get a double height because they are written at 45 degrees; `top` then moves down
    // by the same two lines.
    DessinerBandeDatesSemaines(b, c, platform::Rect(r.Left, top, r.Right, top + 2 * h), indexFin, indexDebut, semaines);
    top += 2 * h;
  }
  if (e.AfficherSemaines) DessinerBandeSemaines(b, c, platform::Rect(r.Left, top, r.Right, top + h), semaines);
}

// ---- The display after a print ------------------------------------------------------------------

void ReconstruireLignesAffichage(int32_t nombreAvant) {
  ecrans::TFicheAffichageCoursDeRessource* fiche = ecrans::FicheCoursDeRessource();
  if (fiche == nullptr) return;
  if (fiche->Table.Nombre(fiche->Ordre) != nombreAvant) ecrans::RafraichirCoursDeRessource(false);
}

}  // namespace velcor::impcours
