/*
 * Places the courses of a timetable on a printed grid and draws each block with its colours, hour
 * labels, session mark and contents. Remplir walks the courses and clips them to the grid;
 * Preparer then derives the axes, the clusters of overlapping courses and their lanes, which
 * GeometrieCourante turns into positions. Colours, marks and contents are read from the current
 * record of the shared table TableCours, so ImprimerCours moves there first and puts the position
 * back. Labels are drawn before the contents, because the formatter receives the corners they have
 * taken.
 */
#include "reports/grid/CoursDansGrille.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "foundation/Calendrier.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/TypologiesCours.h"
#include "data/tables/UsedSites.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/engine/DessinImp.h"
#include "reports/grid/SupImpression.h"

namespace velcor::rapports {

bool TCoursDansGrille::Inserer(const TypePlacementCours& p) {
  // Tranche, first place and course identify a block: a second placement with the same three is
  // refused, whatever its length or half.
  for (const TypePlacementCours& q : placements_)
    if (q.Tranche == p.Tranche && q.Debut == p.Debut && q.Cours == p.Cours) return false;
  placements_.push_back(p);
  return true;
}

bool TCoursDansGrille::Suivant() {
  if (courant_ + 1 >= static_cast<int32_t>(placements_.size())) {
    // Past the end the index rests on the count, so further calls go on answering false.
    courant_ = static_cast<int32_t>(placements_.size());
    return false;
  }
  ++courant_;
  return true;
}

void TCoursDansGrille::Preparer(const TOptionsImprimableGrille& options) {
  TCoordsUtilesGrille& c = *coords_;
  c.Vider();
  // Indices are sorted instead of the placements, which keep their order of insertion.
  std::vector<size_t> ordre(placements_.size());
  std::iota(ordre.begin(), ordre.end(), size_t{0});
  // Order 1: tranche, first place, course.
  std::sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
    const TypePlacementCours &x = placements_[a], &y = placements_[b];
    return std::tie(x.Tranche, x.Debut, x.Cours) < std::tie(y.Tranche, y.Debut, y.Cours);
  });
  uint32_t groupe = 0, fin = 0;
  const TypePlacementCours* precedent = nullptr;
  for (size_t i : ordre) {
    TypePlacementCours& p = placements_[i];
    // Each placement feeds the used places and the course limits, and all of them must be in
    // before Calculer runs below.
    c.AjouterCours(p.Debut, p.Longueur);
    // A cluster is a chain of overlaps within one tranche: courses over [0,4), [2,6) and [5,7)
    // share one although the first and the third do not meet, and a course starting at 7 opens the
    // next. Keeping the largest end stops a short course inside a long one from closing the
    // cluster too early.
    if (precedent != nullptr && precedent->Tranche == p.Tranche && p.Debut < fin) {
      fin = std::max(fin, p.Debut + p.Longueur);
    } else {
      ++groupe;
      fin = p.Debut + p.Longueur;
      // Adding the tranche here is enough, since the first course of a tranche opens a cluster.
      c.AjouterTranche(static_cast<int32_t>(p.Tranche));
    }
    p.Groupe = groupe;
    precedent = &p;
  }
  c.Calculer(options);

  // Order 2: cluster, half, first place, length; lanes by first fit.
  std::sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
    const TypePlacementCours &x = placements_[a], &y = placements_[b];
    return std::tie(x.Groupe, x.Moitie, x.Debut, x.Longueur) < std::tie(y.Groupe, y.Moitie, y.Debut, y.Longueur);
  });
  std::vector<std::vector<std::pair<uint32_t, uint32_t>>> couloirs;
  std::vector<size_t> grappe;
  const auto terminer = [&] {
    // The number of lanes is known only when the cluster is complete, so it is written to its
    // members here. A lone course keeps the single lane and the Seul flag set when its cluster was
    // opened.
    if (grappe.size() > 1)
      for (size_t i : grappe) {
        placements_[i].NombreCouloirs = static_cast<uint32_t>(couloirs.size());
        placements_[i].Seul = false;
      }
    grappe.clear();
    couloirs.clear();
  };
  for (size_t k = 0; k < ordre.size(); ++k) {
    TypePlacementCours& p = placements_[ordre[k]];
    if (k == 0 || placements_[ordre[k - 1]].Groupe != p.Groupe) {
      // The previous cluster is closed before this one is opened; on the first pass there is
      // nothing to close.
      terminer();
      p.Seul = true;
      p.NombreCouloirs = 1;
    }
    const uint32_t debut = p.Debut, finP = p.Debut + p.Longueur;
    size_t couloir = 0;
    for (; couloir < couloirs.size(); ++couloir) {
      // Intervals are half-open, so a course can follow in the lane where another ends. The whole
      // lane is tested and not just its last course, because sorting by half first means that
      // starts do not simply increase within a cluster.
      const bool libre = std::none_of(couloirs[couloir].begin(), couloirs[couloir].end(),
                                      [&](const auto& iv) { return iv.first < finP && debut < iv.second; });
      if (libre) break;
    }
    if (couloir == couloirs.size()) {
      if (static_cast<int32_t>(couloirs.size()) >= kMaxCouloirs) throw EExceptionImpression(kTexteTropDeCouloirs);
      couloirs.emplace_back();
    }
    if (static_cast<int32_t>(couloirs[couloir].size()) >= kMaxCoursParCouloir) throw EExceptionImpression(kTexteTropDeCoursParCouloir);
    couloirs[couloir].emplace_back(debut, finP);
    // Lanes count from 1. The courses [0,4), [2,6) and [5,7), all of the same half, take lanes 1,
    // 2 and 1, and each gets a lane count of 2.
    p.Couloir = static_cast<uint32_t>(couloir + 1);
    grappe.push_back(ordre[k]);
  }
  // The last cluster has no successor to close it.
  terminer();

  if (options.HorairesAffiches == impHorairesDansCours && c.NombreLignes() > 0) {
    // The legend already shows the first and last hours, and those at the limits of the days.
    TEnsembleCardinaux debuts, fins;
    debuts.Ajouter(c.PremierePlace());
    // Without days the loop does not run and only the two ends of the axis count. With 10 places a
    // day and rows for places 8, 9, 10 and 11, place 9 ends a day and place 10 starts the next.
    for (int32_t i = 1; i < c.NombreLignes() && c.AvecJours(); ++i) {
      if (c.PlaceDeLigne(i) / c.PlacesParJour != c.PlaceDeLigne(i - 1) / c.PlacesParJour) {
        debuts.Ajouter(c.PlaceDeLigne(i));
        fins.Ajouter(c.PlaceDeLigne(i - 1));
      }
    }
    fins.Ajouter(c.DernierePlace());
    for (TypePlacementCours& p : placements_) {
      p.AfficherDebut = !debuts.Contient(p.Debut);
      // The limits are compared by the last place occupied, while FinDistincte takes the place
      // after it: a course of length 3 from place 5 tests 7 here and 8 on the next line.
      p.AfficherFin = !fins.Contient(p.Debut + p.Longueur - 1);
      p.FinDansCours = c.FinDistincte(p.Debut + p.Longueur);
    }
  }
  Premier();
}

void TCoursDansGrille::GeometrieCourante(TGeometrieCours& g) const {
  const TypePlacementCours& p = Courant();
  // The tranche or the row is -1 when it is not among those shown.
  g.Tranche = coords_->RangDeTranche(static_cast<int32_t>(p.Tranche));
  g.Ligne = coords_->LigneDePlace(p.Debut);
  g.Longueur = p.Longueur;
  // Width and start are fractions of the tranche: in a cluster of 4 lanes, lane 3 starts at 0.5
  // and is 0.25 wide.
  double largeur = 1.0 / std::max<uint32_t>(p.NombreCouloirs, 1);
  uint32_t couloir = p.Couloir;
  // A half narrows the block only when the course is alone: the second half then starts at 0.5
  // with a width of 0.5. In a cluster the half has served only to order the lanes.
  if (p.Seul && p.Moitie > 0) {
    largeur /= 2;
    if (p.Moitie == 2) ++couloir;
  }
  g.Largeur = largeur;
  g.Debut = (static_cast<double>(couloir) - 1) * largeur;
}

void TCoursDansGrille::HorairesCourants(std::string& debut, std::string& fin, bool& distinct) const {
  const TypePlacementCours& p = Courant();
  distinct = p.FinDansCours;
  debut.clear();
  fin.clear();
  // The label is forced, so a slot whose label is not marked for printing still gives its hour. A
  // string left empty tells ImprimerCours to draw nothing.
  if (p.AfficherDebut) coords_->LibelleHoraire(false, p.Debut, debut, true);
  if (p.AfficherFin) coords_->LibelleHoraire(true, p.Debut + p.Longueur - 1, fin, true);
}

namespace {

TypeDomaineHebdomadaire SemainesDeGrille(const TypeDomaineHebdomadaire& semaines, uint8_t mois) {
  // Weeks given explicitly win; the month is used only when there are none.
  if (!semaines.EstVide()) return semaines;
  TypeDomaineHebdomadaire s;
  DomaineDuMois(mois, s);
  return s;
}

}  // namespace

// Passing an empty set of weeks to the coordinates keeps the days off the hour axis, hence
// kDomaineVide even when the weeks are known. Mois is non-zero only if no weeks were given, which
// is how SemainesCourantes recognises the grid of a month.
TCoursDansGrilleEmploi::TCoursDansGrilleEmploi(bool eleve, uint32_t ressource, const std::vector<uint32_t>& ressources,
                                               bool ligneParSemaine, const TypeDomaineHebdomadaire& semaines, uint8_t mois)
    : TCoursDansGrille(ligneParSemaine ? std::make_unique<TCoordsUtilesEmploi>(SemainesDeGrille(semaines, mois), 0)
                                       : std::make_unique<TCoordsUtilesEmploi>(kDomaineVide, mois)),
      Eleve(eleve),
      Ressource(ressource),
      Ressources(ressources),
      Semaines(SemainesDeGrille(semaines, mois)),
      Mois(semaines.EstVide() ? mois : 0) {}

TypeDomaineHebdomadaire TCoursDansGrilleEmploi::SemainesCourantes() const {
  TypeDomaineHebdomadaire s;
  // The tranche is read according to the grid: a week number when the hour axis holds days, a day
  // of the month to convert into its week, or else a day of the week, which stands for all the
  // weeks of the grid.
  const bool ligne = Coordonnees().AvecJours();
  const uint32_t tranche = TrancheCourante();
  if (ligne) {
    s.Inclure(static_cast<int32_t>(tranche));
  } else if (Mois != 0) {
    int32_t annee = 0, mois = 0;
    AnneeEtMoisDuMois(Mois, annee, mois);
    const TDateTime date = platform::EncoderDate(annee, mois, static_cast<int>(tranche));
    s.Inclure(TMethodesCalendrier::NumeroSemaine(false, date, ParametresDeLaBase().PremiereDate()));
  } else {
    s = Semaines;
  }
  return s;
}

bool TCoursDansGrilleEmploi::PlacementDuCours(const TOptionsImprimableEmploi& options, uint32_t place, uint32_t duree,
                                              int32_t semaine, uint8_t mois, TypePlacementCours& p) {
  const TRenduGrille& r = options.RenduGrille;
  const auto n = static_cast<uint32_t>(std::max(Geometrie.CreneauxParJour, 1));
  uint32_t s = place % n, longueur = duree;
  const uint32_t d = place / n;
  // A course wholly outside the hours or days of the grid is refused. When the answer is false, p
  // may be partly filled and must not be used.
  if (r.HeureDebut >= s + longueur || r.HeureFin < s || d < r.JourDebut || d > r.JourFin) return false;
  // The end is cut first, while s is still the original slot. With hours 4 to 11, a course at slot
  // 2 lasting 20 slots is cut to 10, then to 8 starting from slot 4.
  if (r.HeureFin + 1 < s + longueur) longueur = r.HeureFin - s + 1;
  if (s < r.HeureDebut) {
    longueur -= r.HeureDebut - s;
    s = r.HeureDebut;
  }
  p.Longueur = longueur;
  p.Moitie = 0;
  switch (options.GrilleAImprimer) {
    case impUneLigneParSemaine:
      // The hour axis holds days here, so the place keeps its day; the other grids keep the slot
      // alone and carry the day in the tranche.
      p.Debut = s + d * n;
      p.Tranche = static_cast<uint32_t>(semaine);
      return true;
    case impUneGrilleParMois: {
      const TParametresBase& b = ParametresDeLaBase();
      const TDateTime date = TJourTS::DateDuJourDeSemaine(b.JourOuvreDIndice(static_cast<int32_t>(d)), semaine, b.PremiereDate());
      int32_t annee = 0, m = 0, dernier = 0, premier = 0;
      BornesMois(mois, annee, m, dernier, premier);
      const platform::DateCivile jour = platform::DecoderDate(date);
      // A week can straddle two months, so a date that falls outside the printed month is refused.
      if (jour.Annee != annee || jour.Mois != m || jour.Jour < premier || jour.Jour > dernier) return false;
      p.Debut = s;
      p.Tranche = static_cast<uint32_t>(jour.Jour);
      return true;
    }
    default:
      p.Debut = s;
      p.Tranche = d;
      return true;
  }
}

bool TCoursDansGrilleEmploi::AjouterCours(const TOptionsImprimableEmploi& options, int32_t semaine) {
  // Works on the current record of TableCours. The answer is meant for the walk: false for a
  // refused course, and PremierSeulement for an accepted one, even if Inserer already held the
  // same block.
  const TypeCours* c = TableCours;
  // Placed courses only, of a subject that is printed, on the grid's weeks.
  if (c == nullptr || (c->Etat != kEtatVerrouille && c->Etat != kEtatPlace && c->Etat != kEtatVerrouilleSouple)) return false;
  if (MatiereHorsImpression(c->Matiere) || (Semaines & c->SemainesPlacees).EstVide()) return false;
  const bool parSemaine = options.GrilleAImprimer == impUneLigneParSemaine || options.GrilleAImprimer == impUneGrilleParMois;
  // With a tranche per week or per date, the course must be placed in the very week being walked;
  // elsewhere it is enough to share one week with the grid.
  if (parSemaine && !c->SemainesPlacees.Contient(semaine)) return false;
  TypePlacementCours p;
  if (!PlacementDuCours(options, c->Place, c->Duree, semaine, Mois, p)) return false;
  p.Cours = XiNumeroCourant(TableCours);
  Inserer(p);
  return PremierSeulement;
}

void TCoursDansGrilleEmploi::Remplir(const TOptionsImprimableEmploi& options, bool premierSeulement) {
  PremierSeulement = premierSeulement;
  if (options.GrilleAImprimer != impUneLigneParSemaine && options.GrilleAImprimer != impUneGrilleParMois) {
    // One walk over all the weeks suffices when the tranches are weekdays; the week passed, 0, is
    // not used for them.
    ParcourirCoursRessources(Ressources, Semaines, [&] { return AjouterCours(options, 0); });
    return;
  }
  for (int32_t w = 1; w <= 55; ++w) {
    if (!Semaines.Contient(w)) continue;
    TypeDomaineHebdomadaire une;
    une.Inclure(w);
    // A true answer must also end the loop over the weeks, or asking for the first course alone
    // would give one for each week.
    if (ParcourirCoursRessources(Ressources, une, [&] { return AjouterCours(options, w); })) return;
  }
}


// ---- Course blocks: colours, corner labels, contents.

namespace {

using platform::Canevas;
using platform::TColor;
using platform::TPoint;
using platform::TRect;

constexpr TColor kBlanc = platform::RGB(255, 255, 255);
constexpr TColor kNoir = platform::RGB(0, 0, 0);
constexpr TColor kBleuSeance = platform::RGB(0, 0, 153);
constexpr TColor kOrangeSeance = platform::RGB(255, 153, 51);

// Stored colours say "the button face" in the other system's encoding.
TColor CouleurStockee(int64_t c) {
  // Only the low 32 bits are compared, so a stored value that was sign-extended to 64 bits still
  // matches.
  return static_cast<uint32_t>(c) == 0xFF00000Fu ? platform::CouleurVersRGB(platform::clBtnFace) : static_cast<TColor>(c);
}

void AppliquerStyle(platform::Police& f, TFontStyles style) {
  f.Gras = (style & ElementEnsemble(fsBold)) != 0;
  f.Italique = (style & ElementEnsemble(fsItalic)) != 0;
  f.Souligne = (style & ElementEnsemble(fsUnderline)) != 0;
  f.Barre = (style & ElementEnsemble(fsStrikeOut)) != 0;
}

// The inverse of AppliquerStyle: it lets the labels take over the style of the font already on the
// canvas.
TFontStyles StyleDe(const platform::Police& f) {
  TFontStyles s = 0;
  if (f.Gras) s |= ElementEnsemble(fsBold);
  if (f.Italique) s |= ElementEnsemble(fsItalic);
  if (f.Souligne) s |= ElementEnsemble(fsUnderline);
  if (f.Barre) s |= ElementEnsemble(fsStrikeOut);
  return s;
}

// Canvas font, pen, brush and background mode put back on every exit.
struct GardeCanevas {
  // The state is copied on construction but the canvas is held by reference, so the canvas must
  // outlive the guard.
  explicit GardeCanevas(Canevas& c) : c_(c), police_(c.Font), crayon_(c.Pen), pinceau_(c.Brush), fond_(c.Fond) {}
  ~GardeCanevas() {
    c_.Font = police_;
    c_.Pen = crayon_;
    c_.Brush = pinceau_;
    c_.Fond = fond_;
  }
  Canevas& c_;
  platform::Police police_;
  platform::Crayon crayon_;
  platform::Pinceau pinceau_;
  platform::ModeFond fond_;
};

const TRenduCoursTS* RenduTS(const TOptionsImprimableGrille& options) {
  // Null when there is no course rendering or when it is of another type; marks and contents are
  // then left out.
  return options.RenduCours ? dynamic_cast<const TRenduCoursTS*>(options.RenduCours.get()) : nullptr;
}

}  // namespace

TParametresEtiquettes ParametresEtiquettes(const TOptionsImprimableGrille& options, const TResolutionsImp& resolutions) {
  TParametresEtiquettes p;
  p.Police = options.PoliceHoraires.Nom;
  p.HauteurSouhaitee = options.PoliceHoraires.HauteurSouhaitee(0, resolutions);
  p.HauteurMin = options.PoliceHoraires.HauteurMin(resolutions);
  // A margin of zero or less is replaced by 3.
  p.Marge = options.RenduGrille.MargesHorairesDansCours > 0 ? options.RenduGrille.MargesHorairesDansCours : 3;
  p.HorairesEnLignes = options.RenduGrille.HorairesEnLignes;
  return p;
}

void TCoursDansGrille::DessinerFond(Canevas& c, const TRect& r, const TOptionsImprimableGrille& options) const {
  TColor fond = kBlanc, texte = kNoir;
  Couleurs(options, fond, texte);
  TDessinImp::Remplir(c, r, fond);
  const platform::Crayon crayon = c.Pen;
  c.Pen = platform::Crayon{kNoir, 1, Qt::SolidLine};
  TDessinImp::TracerCotes(c, r, kCadre);
  c.Pen = crayon;
  // The pen is put back above, but the text colour stays on the canvas: the contents are drawn
  // later with it.
  c.Font.Couleur = texte;
}

void TCoursDansGrille::MesurerEtiquette(Canevas& c, const TRect& cellule, TailleCoin& taille, const TParametresEtiquettes& p,
                                        int32_t niveaux, TFontStyles style, std::string_view texte) {
  const int32_t m = p.Marge;
  // The font is left as measured, because DessinerEtiquette writes with it afterwards; the caller
  // has to hold the guard that restores it.
  c.Font.Nom = p.Police;
  c.Font.Hauteur = p.HauteurSouhaitee;
  AppliquerStyle(c.Font, style);
  int32_t largeur = 0, hauteur = 0;
  // Zero levels means that the cell is there for the label alone, which may then fill nearly all
  // of it.
  if (niveaux == 0) {
    largeur = cellule.Largeur() * 39 / 40;
    hauteur = cellule.Hauteur() * 39 / 40;
  } else {
    // With the hours in rows, a cell 200 wide and 120 high gives a label at most 100 wide. Its
    // height limit is 30 for a course of 2 slots, as at least 4 levels are counted, and 20 for one
    // of 6 slots.
    const int32_t k = std::max(niveaux, 4);
    largeur = p.HorairesEnLignes ? cellule.Largeur() / 2 : cellule.Largeur() / k;
    hauteur = p.HorairesEnLignes ? cellule.Hauteur() / k : cellule.Hauteur() / 2;
  }
  taille = {c.TextWidth(texte) + 2 * m, c.TextHeight(texte) + 2 * m};
  if (taille.Largeur <= largeur && taille.Hauteur <= hauteur) return;
  const TRect place{0, 0, std::max(largeur - 2 * m, 1), std::max(hauteur - 2 * m, 1)};
  // The minimum height wins over the fit, so in a very small cell the label may exceed its limits.
  // The size is measured again because the font has changed.
  c.Font.Hauteur = std::max(p.HauteurMin, TDessinImp::HauteurPoliceAjustee(c, place, texte));
  taille = {c.TextWidth(texte) + 2 * m, c.TextHeight(texte) + 2 * m};
}

void TCoursDansGrille::DessinerEtiquette(Canevas& c, TRect cellule, TypeTaillesCoins& coins, const TParametresEtiquettes& p,
                                         int32_t niveaux, TFontStyles style, TColor couleurTexte, TColor couleurFond,
                                         int32_t forme, int32_t coin, std::string_view texte) {
  GardeCanevas garde(c);
  // The triangle is drawn after the hour labels and moves its cell away from the corners they have
  // recorded, which is why the order of the calls matters.
  if (forme == kEtiquetteTriangle) {
    if (coins[1].Hauteur > 0) cellule.Top += coins[1].Hauteur;
    if (coins[2].Largeur > 0) cellule.Left += coins[2].Largeur;
  }
  TailleCoin taille;
  MesurerEtiquette(c, cellule, taille, p, niveaux, style, texte);
  c.Pen = platform::Crayon{kNoir, 1, Qt::SolidLine};
  // With the hours across, the bottom-left and top-right corners trade places.
  int32_t place = coin;
  if (!p.HorairesEnLignes && (coin == 1 || coin == 2)) place = 3 - coin;
  TRect e;
  // Places are numbered 0 top left, 1 top right, 2 bottom left and 3 bottom right.
  e.Left = place == 1 || place == 3 ? cellule.Right - taille.Largeur : cellule.Left;
  e.Right = e.Left + taille.Largeur;
  e.Top = place == 2 || place == 3 ? cellule.Bottom - taille.Hauteur : cellule.Top;
  e.Bottom = e.Top + taille.Hauteur;
  TailleCoin retenue = taille;
  bool boite = forme != kEtiquetteTriangle;
  if (!boite) {
    // The right angle in the label's corner, the legs twice the label's width and a third more
    // than its height, so that the text sits inside.
    const int32_t haut = e.Top - taille.Hauteur / 3, gauche = e.Left - taille.Largeur;
    // Without room for the triangle the label becomes a plain box, pushed down if its top would
    // leave the cell.
    if (haut < cellule.Top || gauche < cellule.Left) {
      boite = true;
      if (e.Top < cellule.Top) e = platform::Decaler(e, 0, cellule.Top - e.Top);
    } else {
      c.Brush = platform::Pinceau{couleurFond, platform::StylePinceau::Plein};
      c.Polygon({TPoint{e.Right, haut}, TPoint{e.Right, e.Bottom}, TPoint{gauche, e.Bottom}});
      retenue = {2 * taille.Largeur, 2 * taille.Hauteur};
    }
  }
  if (boite) {
    TDessinImp::Remplir(c, e, couleurFond);
    TDessinImp::TracerCotes(c, e, kCadre);
  }
  const TRect t = platform::Gonfler(e, -p.Marge, -p.Marge);
  c.Font.Couleur = couleurTexte;
  c.Fond = platform::ModeFond::Transparent;
  c.TextOut((t.Left + t.Right - c.TextWidth(texte)) / 2, (t.Top + t.Bottom - c.TextHeight(texte)) / 2, texte);
  coins[coin] = retenue;
}

void TCoursDansGrilleEmploi::Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) const {
  // Black on white is the answer for other option types, for no course and for the mode without
  // colours.
  fond = kBlanc;
  texte = kNoir;
  const auto* ts = dynamic_cast<const TOptionsImprimableGrilleTS*>(&options);
  const TypeCours* cours = TableCours;
  if (ts == nullptr || cours == nullptr) return;
  TColor couleur = kBlanc;
  switch (ts->CouleurCours) {
    case impCouleurSans:
      return;
    case impCouleurFondMatiere:
    case impCouleurTexteMatiere: {
      // The button face colour remains when the subject is not found.
      couleur = CouleurStockee(kCouleurFaceBouton);
      if (TableMatieres != nullptr) {
        // The subject table is shared, so its position is put back after the lookup.
        XiSauverPosition(TableMatieres);
        if (AllerMatiereCoursCourant()) couleur = CouleurStockee(TableMatieres->Couleur);
        XiRestaurerPosition(TableMatieres);
      }
      break;
    }
    case impCouleurFondUni:
      couleur = options.RenduGrille.CouleurCoursUni;
      break;
    case impCouleurFondTypologie:
    case impCouleurTexteTypologie:
      couleur = CouleurStockee(CouleurTypologieCoursCourant());
      break;
    case impCouleurFondSite:
    case impCouleurTexteSite:
      // The default site does not colour a room's own grid.
      couleur = CouleurStockee(CouleurSiteCoursCourant(SemainesCourantes() & cours->SemainesPlacees, GenreDeLaRessource(Ressource) != kGenreSalle || Eleve));
      break;
  }
  const bool surLeTexte = ts->CouleurCours == impCouleurTexteMatiere || ts->CouleurCours == impCouleurTexteTypologie ||
                          ts->CouleurCours == impCouleurTexteSite;
  // The text modes colour the writing and leave the block white; the others fill the block and
  // choose a text colour that contrasts with it.
  if (surLeTexte) {
    texte = couleur;
  } else {
    fond = couleur;
    texte = TDessinImp::CouleurTexteContrastee(couleur);
  }
}

void TCoursDansGrilleEmploi::DessinerMarques(Canevas& c, const TRect& r, TypeTaillesCoins& coins,
                                             const TOptionsImprimableGrille& options, const TParametresEtiquettes& etiquettes) const {
  const TRenduCoursTS* rendu = RenduTS(options);
  if (rendu == nullptr || !rendu->InsertSessions || TableCours == nullptr) return;
  // The session number depends on the weeks of the current tranche; 0 means that there is no mark
  // to draw.
  const int32_t n = NumeroSeanceCoursCourant(SemainesCourantes());
  if (n == 0) return;
  DessinerEtiquette(c, r, coins, etiquettes, static_cast<int32_t>(Courant().Longueur), ElementEnsemble(fsBold), kBleuSeance,
                    kOrangeSeance, kEtiquetteTriangle, 3, std::to_string(n));
}

namespace {

std::string Rogne(const std::string& t) {
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

bool A(uint8_t ensemble, int element) { return (ensemble & ElementEnsemble(element)) != 0; }

// Code, name and long label as asked, joined by blanks; the name also when nothing else is taken.
std::string CodeNomLibelle(uint32_t r, bool code, bool nom, bool libelleLong, bool salle) {
  // Tested before the position is saved, so that this exit has nothing to restore.
  if (!RessourceExiste(r)) return {};
  SauverPositionRessources();
  XiAllerA(TableRessources, r);
  const std::string c = code ? Rogne(CodeRessourceCourante()) : std::string();
  const std::string l = libelleLong ? Rogne(salle ? LibelleLongSalleDe(r) : LibelleLongClasseDe(r)) : std::string();
  // If only the code is asked for and the resource has a blank one, the name is given, so that the
  // resource does not vanish from the block.
  const std::string n = nom || (c.empty() && l.empty()) ? Rogne(NomRessourceCourante()) : std::string();
  RestaurerPositionRessources();
  std::string t;
  for (const std::string* part : {&c, &n, &l}) {
    if (part->empty()) continue;
    if (!t.empty()) t += " ";
    t += *part;
  }
  return t;
}

// The resources of a kind linked to the current course over the weeks, in name order, once each.
struct Collecte {
  std::vector<std::tuple<std::string, std::string, uint32_t>> Trouvees;
};

bool NoterRessource(void* donnees) {
  auto& c = *static_cast<Collecte*>(donnees);
  // The order of the fields is the sort order used later: name, then code, then number.
  c.Trouvees.emplace_back(NomRessourceCourante(), CodeRessourceCourante(), XiNumeroCourant(TableRessources));
  return false;
}

std::vector<uint32_t> RessourcesDuCours(TypeGenreRessource genre, const TypeDomaineHebdomadaire& semaines) {
  Collecte c;
  ParcourirRessourcesDuGenreCoursCourant(genre, &NoterRessource, &c, semaines, false);
  std::sort(c.Trouvees.begin(), c.Trouvees.end());
  std::vector<uint32_t> v;
  // A resource noted several times is listed once, at its first position in the sorted order.
  for (const auto& t : c.Trouvees)
    if (std::find(v.begin(), v.end(), std::get<2>(t)) == v.end()) v.push_back(std::get<2>(t));
  return v;
}

}  // namespace

bool AllerMatiereCoursCourant() {
  // On success the subject table stays on the record found, so a caller that must not disturb it
  // saves and restores its position, as Couleurs and Contenu do.
  return TableCours != nullptr && TableMatieres != nullptr && XiAllerA(TableMatieres, TableCours->Matiere);
}

bool AllerPonderationCoursCourant() {
  return TableCours != nullptr && TablePonderations != nullptr && XiAllerA(TablePonderations, TableCours->Ponderation);
}

bool RessourceLieeAuCours(uint32_t ressource, uint32_t cours) {
  return TableRelationsCours != nullptr && !ListerRelationsRessourceCours(cours, ressource).empty();
}

bool EstPartieAffichee(uint32_t imprimee, uint32_t partie) {
  const int32_t p = GenreDeLaRessource(imprimee), q = GenreDeLaRessource(partie);
  // Only TD and option parts can be shown by this rule; other kinds are refused whatever is
  // printed.
  if (q != kGenreTD && q != kGenreOption) return false;
  switch (p) {
    case kGenreEnseignant:
    case kGenreGroupe:
    case kGenreSalle:
      return true;
    case kGenreClasse:
      return ClasseDeLaRessourceDe(partie) == imprimee;
    case kGenreTD:
    case kGenreOption:
      // Parts of one kind show each other when linked, parts of two kinds when of one diploma; a
      // TD's grid does not show another TD of its diploma that is not linked to it.
      if (p == q) return imprimee != partie && RessourcesLiees(imprimee, partie);
      return ClasseDeLaRessourceDe(partie) == ClasseDeLaRessourceDe(imprimee);
    default:
      return false;
  }
}

void TCoursDansGrilleEmploi::Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& items) const {
  items.clear();
  const TRenduCoursTS* rendu = RenduTS(options);
  const auto* ts = dynamic_cast<const TOptionsImprimableGrilleTS*>(&options);
  const TypeCours* cours = TableCours;
  if (rendu == nullptr || ts == nullptr || cours == nullptr) return;
  const uint32_t numeroCours = XiNumeroCourant(TableCours);
  // The value -1 stands for a student's grid, whose Ressource is not examined for its kind.
  const int32_t p = Eleve ? -1 : GenreDeLaRessource(Ressource);
  const auto& el = rendu->Elements;

  // 1. The weeks the block stands for.
  TypeDomaineHebdomadaire semaines;
  if (Eleve) {
    semaines = cours->SemainesPlacees & SemainesCourantes();
  } else {
    uint32_t imprimee = Ressource;
    // When the resources of one diploma are grouped, the weeks are those of the diploma the part
    // is attached to; without an attachment the part itself is kept.
    if ((p == kGenreTD || p == kGenreOption) && (ts->FiltreCours & ElementEnsemble(impRegrouperRessourcesMemeDiplome)) != 0) {
      const uint32_t classe = RessourceDeRattachementDe(Ressource);
      if (classe != 0) imprimee = classe;
    }
    semaines = SemainesPresenceRessourceCours(imprimee, numeroCours, true, true, false) & SemainesCourantes();
  }

  // 2. The lists of resources shown, by what is printed.
  const bool autres = el[eciAutres].Actif;
  // The index is the number of the resource kind. A grid collects its own kind only when the other
  // resources are asked for, so that the printed resource is not simply repeated in its blocks.
  bool listes[6] = {};
  switch (p) {
    case -1:
      std::fill(std::begin(listes), std::end(listes), true);
      break;
    case kGenreEnseignant:
      listes[0] = autres;
      listes[1] = listes[2] = listes[3] = listes[4] = listes[5] = true;
      break;
    case kGenreGroupe:
      listes[0] = listes[5] = true;
      // On a grouping's grid, diplomas and parts are collected only if the course has no resource
      // of the grouping kind.
      listes[2] = listes[3] = listes[4] = !CoursAvecRessourceDuGenre(kGenreGroupe, numeroCours);
      break;
    case kGenreClasse:
    case kGenreTD:
    case kGenreOption:
      listes[0] = listes[3] = listes[4] = listes[5] = true;
      listes[2] = autres;
      break;
    case kGenreSalle:
      listes[0] = listes[1] = listes[2] = listes[3] = listes[4] = true;
      listes[5] = autres;
      break;
    default:
      break;
  }
  std::vector<uint32_t> ressources[6];
  for (int g = 0; g < 6; ++g) {
    if (!listes[g]) continue;
    // Groupings stand for their diplomas and parts: once one has been found, these are skipped.
    // This relies on the loop reaching the grouping kind before them.
    if (g >= kGenreClasse && g <= kGenreOption && !ressources[kGenreGroupe].empty()) continue;
    ressources[g] = RessourcesDuCours(static_cast<TypeGenreRessource>(g), semaines);
  }
  std::vector<uint32_t> sites;
  {
    EnsembleCardinaux ensemble;
    EnsembleInitialiser(ensemble);
    CollecterSitesCoursCourant(ensemble, semaines, false);
    // The values are copied out before the set is freed, as the list is still needed for the
    // items.
    for (int32_t i = 0; i < ensemble.Nombre; ++i) sites.push_back(ensemble.Valeurs[i]);
    EnsembleLiberer(ensemble);
    // A room's grid names its site only when it is its single one and not the default.
    if (p == kGenreSalle && (sites.size() != 1 || SitesDeLaBase().EstSiteParDefaut(sites[0]))) sites.clear();
  }

  // 3. The items.
  int dernier = -1;
  // The element decides the grouping and styleDe the style, so another teacher is grouped with the
  // others yet keeps the teachers' style. A blank text adds nothing and does not break the current
  // group.
  const auto ajouter = [&](int element, int styleDe, const std::string& texte) {
    const std::string t = Rogne(texte);
    if (t.empty()) return;
    // These elements start a new group even when the item before them is of the same element.
    const bool unique = element == eciMatiere || element == eciPonderation || element == eciTypologie || element == eciMemo;
    items.push_back({t, el[styleDe].Style, element == dernier && !unique ? kInfoMemeGroupe : kInfoNouveauGroupe});
    dernier = element;
  };
  const TParametresBase& b = ParametresDeLaBase();
  const auto n = static_cast<uint32_t>(std::max(Geometrie.CreneauxParJour, 1));
  if (el[eciDateSeance].Actif) {
    const int32_t jour = b.JourOuvreDIndice(static_cast<int32_t>(cours->Place / n));
    TypeDomaineHebdomadaire run;
    // Consecutive weeks make one item: weeks 3, 4, 5 and 9 give two. The loop runs to 56, beyond
    // the last week, so that a run ending at 55 is written too.
    for (int32_t w = 1; w <= 56; ++w) {
      if (w <= 55 && semaines.Contient(w)) {
        run.Inclure(w);
      } else if (!run.EstVide()) {
        ajouter(eciDateSeance, eciDateSeance, TMethodesDomaineTS::DomaineEnTexteDates(run, jour, "duau dd mmm", jour, b.PremiereDate()));
        run = TypeDomaineHebdomadaire{};
      }
    }
  }
  if (el[eciMatiere].Actif && TableMatieres != nullptr) {
    XiSauverPosition(TableMatieres);
    if (AllerMatiereCoursCourant()) {
      std::string t;
      TexteMatiereCourante(A(rendu->RenduMatiere, impAffCode), A(rendu->RenduMatiere, impAffLibelle),
                           A(rendu->RenduMatiere, impAffLibLong), " ", t);
      ajouter(eciMatiere, eciMatiere, t);
    }
    XiRestaurerPosition(TableMatieres);
  }
  const uint8_t ra = rendu->RenduAutres;
  // Teachers.
  if (p == kGenreEnseignant && autres) {
    for (uint32_t r : ressources[0])
      if (r != Ressource)
        ajouter(eciAutres, eciEnseignant,
                LibelleEnseignantDe(r, A(ra, impAffAutresCode), A(ra, impAffAutresCivilite), A(ra, impAffAutresNom), " ",
                                    A(ra, impAffAutresPrenom)));
  } else if (el[eciEnseignant].Actif) {
    const uint8_t rp = rendu->RenduProf;
    for (uint32_t r : ressources[0])
      ajouter(eciEnseignant, eciEnseignant,
              LibelleEnseignantDe(r, A(rp, impAffProfCode), A(rp, impAffProfCivilite), A(rp, impAffProfNom), " ", A(rp, impAffProfPrenom)));
  }
  // Groupings.
  // Each resource of a list by its element's rendering, or by the others' one without the printed
  // resource.
  const auto lister = [&](int element, int styleDe, const std::vector<uint32_t>& liste, uint8_t affichage, bool autresRendu,
                          bool avecLibelleLong, bool salle) {
    for (uint32_t r : liste) {
      // The printed resource is left out only in the rendering of the others, where its name would
      // repeat that of the grid.
      if (autresRendu && r == Ressource) continue;
      const bool code = A(affichage, autresRendu ? impAffAutresCode : impAffCode);
      const bool nom = A(affichage, autresRendu ? impAffAutresNom : impAffLibelle);
      const bool libelle = avecLibelleLong && A(affichage, autresRendu ? impAffAutresLibLong : impAffLibLong);
      ajouter(element, styleDe, CodeNomLibelle(r, code, nom, libelle, salle));
    }
  };
  if (el[eciRegroupement].Actif) lister(eciRegroupement, eciRegroupement, ressources[1], rendu->RenduGroupe, false, false, false);
  // Diplomas.
  const bool partie = p == kGenreTD || p == kGenreOption;
  if (!Eleve) {
    // A part's grid names the diploma it is attached to only if that diploma is itself linked to
    // the course. With this element off, the other diplomas may still be listed.
    if (partie && el[eciDiplome].Actif) {
      const uint32_t classe = RessourceDeRattachementDe(Ressource);
      if (classe != 0 && RessourceLieeAuCours(classe, numeroCours)) ajouter(eciDiplome, eciDiplome, NomRessource(classe));
    } else if ((partie || p == kGenreClasse) && autres) {
      lister(eciAutres, eciDiplome, ressources[2], ra, true, true, false);
    } else if (el[eciDiplome].Actif) {
      lister(eciDiplome, eciDiplome, ressources[2], rendu->RenduDiplome, false, true, false);
    }
  }
  // TD and option parts.
  const std::pair<int, uint8_t> parties[2] = {{eciTD, rendu->RenduTD}, {eciOption, rendu->RenduOption}};
  for (int k = 0; k < 2; ++k) {
    if (!el[parties[k].first].Actif) continue;
    std::vector<uint32_t> montrees;
    for (uint32_t r : ressources[kGenreTD + k])
      if (Eleve || EstPartieAffichee(Ressource, r)) montrees.push_back(r);
    lister(parties[k].first, parties[k].first, montrees, parties[k].second, false, false, false);
  }
  // Rooms.
  if (p == kGenreSalle && autres) {
    lister(eciAutres, eciSalle, ressources[5], ra, true, true, true);
  } else if (el[eciSalle].Actif) {
    lister(eciSalle, eciSalle, ressources[5], rendu->RenduSalle, false, true, true);
  }
  if (el[eciSite].Actif)
    for (uint32_t s : sites) ajouter(eciSite, eciSite, SitesDeLaBase().NomDuSite(s));
  if (el[eciPonderation].Actif) ajouter(eciPonderation, eciPonderation, TextePonderationCoursCourant(true));
  if (el[eciTypologie].Actif) ajouter(eciTypologie, eciTypologie, TexteTypologieCoursCourant());
  if (el[eciMemo].Actif) ajouter(eciMemo, eciMemo, TexteUneLigneMemoCoursCourant());
}

void ImprimerCours(const TCoursDansGrille& cours, Canevas& c, const TRect& r, const TOptionsImprimableGrille& options,
                   const TParametresEtiquettes& etiquettes, const TParametresFormatteur& formatteur) {
  GardeCanevas garde(c);
  // Without a current course the block is still drawn, but no table position is touched.
  const bool avecCours = TableCours != nullptr && cours.CoursCourant() != 0;
  if (avecCours) XiSauverPosition(TableCours);
  // A destructor restores the position, so it is put back even if the drawing raises.
  struct Remettre {
    bool actif;
    ~Remettre() {
      if (actif) XiRestaurerPosition(TableCours);
    }
  } remettre{avecCours};
  if (avecCours) XiAllerA(TableCours, cours.CoursCourant());
  // The corners start empty and are filled by the labels below, then read by the session mark and
  // by the formatter.
  TypeTaillesCoins coins{};
  cours.DessinerFond(c, r, options);
  if (options.HorairesAffiches == impHorairesDansCours) {
    std::string debut, fin;
    bool distinct = false;
    cours.HorairesCourants(debut, fin, distinct);
    const TColor couleur = c.Font.Couleur;
    // Both labels take the style that is on the canvas at this point, before any of them is drawn.
    const TFontStyles style = StyleDe(c.Font);
    const auto niveaux = static_cast<int32_t>(cours.DureeCourante());
    if (!debut.empty())
      TCoursDansGrille::DessinerEtiquette(c, r, coins, etiquettes, niveaux, style, kNoir, kBlanc, kEtiquetteBoite, 0, debut);
    if (!fin.empty()) {
      if (distinct) {
        TCoursDansGrille::DessinerEtiquette(c, r, coins, etiquettes, niveaux, style, kNoir, kBlanc, kEtiquetteBoite, 2, fin);
      } else {
        // The course ends where the next row starts: its end goes to the top-left corner of the
        // area just after it.
        const int32_t n = std::max(niveaux, 1);
        // The strip is one slot deep: a course of 3 slots in a block 90 high gets a strip of 30
        // under it, or to its right when the hours run across.
        TRect apres = r;
        if (etiquettes.HorairesEnLignes) {
          const int32_t pas = r.Hauteur() / n;
          apres = TRect{r.Left, r.Bottom, r.Right, r.Bottom + pas};
        } else {
          const int32_t pas = r.Largeur() / n;
          apres = TRect{r.Right, r.Top, r.Right + pas, r.Bottom};
        }
        // This label lies outside the block, so it records its size in corners of its own and
        // takes no room from the contents.
        TypeTaillesCoins siens{};
        TCoursDansGrille::DessinerEtiquette(c, apres, siens, etiquettes, 0, style, kNoir, kBlanc, kEtiquetteBoite, 0, fin);
      }
    }
    c.Font.Couleur = couleur;
  }
  cours.DessinerMarques(c, r, coins, options, etiquettes);
  TypeInfosCours items;
  cours.Contenu(options, items);
  // Built last, once the corners are known, so that the contents can be laid out around the
  // labels.
  TFormatteurContenu f(c, formatteur, coins, r);
  f.Formater(items);
}

}  // namespace velcor::rapports
