/*
 * Builds and draws the printed course list: the chosen courses become blocks of weeks, the blocks
 * become paginated lines, and the lines become fixed-size rows whose cells are drawn one by one.
 * RemplirLignesImpression drives the fill: CollecterCours gives ranks in the print's order,
 * BlocsDuCours cuts a course into blocks, and PaginerBloc lays their lines on pages. FaireLigne
 * then turns a paginated line into a row, either for the whole report at once or on demand in
 * LireLigne when rows are deferred, and DessinerCelluleCours reads it through LigneImprimee. Many
 * helpers read the current record of TableCours, so that record must be positioned first and put
 * back afterwards. The window's controls change Options, which EcrireOptions saves and copies into
 * the global OptionsCoursListe for the drawing code.
 */
#include "reports/courses/EcrImpCoursListe.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <cstring>
#include <map>
#include <memory>
#include <bitset>
#include <set>
#include <unordered_map>

#include "columns/CatalogueColonnes.h"
#include "columns/TablesColonnes.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/UsedSites.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "controls/OrzSelection.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/lists/QRVCLListeParametrable.h"
#include "reports/lists/SelectionColonnesImprimees.h"
#include "screens/courses/ListeCoursRegles.h"
#include "screens/resources/TrisListes.h"

namespace velcor::impcours {

using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

OptionsImpCoursListe OptionsCoursListeParDefaut() { return OptionsImpCoursListe{}; }
// The cell functions below read this copy for the capacity sign and the repeated values, as they
// do not receive the form's Options. LireOptions and EcrireOptions refresh it, so a change made to
// Options without them would not reach the drawing.
OptionsImpCoursListe OptionsCoursListe;

// The zone takes ten bytes: four flags, then one byte per course state. With states 0 and 2
// chosen, Etats is 5 and bytes 4 and 6 are set to 1. The order is the stored format, so moving a
// byte would misread records already kept.
void EcrireOctetsOptionsCours(const OptionsImpCoursListe& o, uint8_t* zone) {
  zone[0] = o.SigneCapacite ? 1 : 0;
  zone[1] = o.ParSeance ? 1 : 0;
  zone[2] = o.ParPeriode ? 1 : 0;
  zone[3] = o.Redondance ? 1 : 0;
  for (int e = 0; e < 6; ++e) zone[4 + e] = (o.Etats >> e) & 1u;
}

// Reads back the ten bytes written by EcrireOctetsOptionsCours; a nonzero byte counts as set,
// whatever its value.
OptionsImpCoursListe LireOctetsOptionsCours(const uint8_t* zone) {
  OptionsImpCoursListe o;
  o.SigneCapacite = zone[0] != 0;
  o.ParSeance = zone[1] != 0;
  // The two detail options exclude each other: by session wins a record that holds both.
  o.ParPeriode = zone[2] != 0 && !o.ParSeance;
  o.Redondance = zone[3] != 0;
  o.Etats = 0;
  for (int e = 0; e < 6; ++e)
    if (zone[4 + e] != 0) o.Etats |= static_cast<EnsembleEtatsCours>(1u << e);
  // A set with no state would filter out the whole list, so an empty one is replaced by the
  // default, as ChangerEtats does.
  if (o.Etats == 0) o.Etats = kEtatsParDefaut;
  return o;
}

namespace {

// Column indexes of the course print.
enum : int {
  // These values index the colour, background and style arrays of a row as well as the bits of
  // imprimees_, and they are compared with what IndiceColonneCours returns, so the order must
  // agree with that function. Counting starts at 1, which makes cDerniereModif 25, the upper bound
  // tested in DefinirColonnes.
  cRegroupement = 1, cDuree, cDureePlacee, cDureeAnnuelle, cPeriode, cJourHeure, cFractionnement, cMobile, cEtat,
  cTypologie, cCouleur, cMatiere, cProf, cClasse, cSalle, cSite, cEff, cEffCalcule, cPond, cPondT2, cProprietaire,
  cMemo, cDernierModifiant, cDateModif, cDerniereModif
};
constexpr platform::TColor kGris = 0x808080;
// Bits of the one-byte style kept per column; they combine by or, and Style translates them into
// the report's font styles when a cell is drawn.
constexpr uint8_t kStyleGras = 1, kStyleItalique = 2, kStyleSouligne = 4;
// From this many courses a fill reads every course's links at once.
constexpr std::size_t kCoursPourLiensEnUnePasse = 64;

using listes::LireChamp;
using listes::EcrireChamp;

bool EtatPlace(uint8_t etat) { return etat == kEtatVerrouille || etat == kEtatPlace || etat == kEtatVerrouilleSouple; }
// Placed, or to place on fixed weeks: one session a week.
bool CommePlace(const TypeCours& c) {
  // A course still to place qualifies when both StatutPlace and Mobile are 0; its sessions can
  // then be numbered by week like those of a placed course.
  return EtatPlace(c.Etat) || (c.Etat == kEtatAPlacer && c.StatutPlace == 0 && c.Mobile == 0);
}
bool NonPlaceMobile(const TypeCours& c) {
  // Mobile is required for the three states, so a course to place cannot satisfy this and
  // CommePlace together. It can satisfy neither: a failed course that is not mobile is one case.
  return (c.Etat == kEtatEchec || c.Etat == kEtatAPlacer || c.Etat == kEtatNonPlacable) && c.Mobile != 0;
}

TypeDomaineHebdomadaire UneSemaine(int s) {
  TypeDomaineHebdomadaire d{};
  d.Inclure(s);
  return d;
}

// While a fill runs, the texts its rows repeat are made once: a period's dates depend only on the
// course's placed weeks within it and its place, a session's date on the week and the day, a
// simple course's duration on the duration. Dropped at the fill's end (the base may change after).
struct CleSemainesPlace {
  uint64_t Semaines = 0;  // the weeks' bytes
  uint32_t Place = 0;
  bool operator==(const CleSemainesPlace&) const = default;
};
struct HacherSemainesPlace {
  // The product is taken first and wraps in 64 bits, then the place is mixed in by exclusive or. A
  // collision costs time but cannot return a wrong text, because the map also compares the whole
  // key.
  std::size_t operator()(const CleSemainesPlace& c) const {
    return std::hash<uint64_t>{}(c.Semaines * 0x9E3779B97F4A7C15ull ^ c.Place);
  }
};
CleSemainesPlace CleDates(const TypeDomaineHebdomadaire& semaines, uint32_t place) {
  CleSemainesPlace c;
  // Semaines starts at 0, so bytes the copy does not reach stay 0 and equal week sets give equal
  // keys.
  std::memcpy(&c.Semaines, semaines.Octets, sizeof semaines.Octets);
  c.Place = place;
  return c;
}
struct TextesDuRemplissage {
  // True from the start of RemplirLignesImpression until its guard is destroyed. While it is
  // false, DatesCours, TexteDeRessource and the session texts are worked out directly, so a base
  // changed after the fill cannot show through an old entry.
  bool Actif = false;
  std::unordered_map<CleSemainesPlace, std::string, HacherSemainesPlace> Dates;
  // Keyed by week number, then day.
  std::map<std::pair<int, int32_t>, std::string> Seances;
  std::map<uint32_t, std::string> Durees;
  // The line texts of a teacher, a room or a group with its style, by resource: a resource
  // appears in many courses.
  std::unordered_map<uint32_t, std::string> Enseignants, Salles;
  // The style is kept with the text because TexteGroupeDeRang finds both from the same resource
  // record.
  std::unordered_map<uint32_t, std::pair<std::string, uint8_t>> Groupes;
  void Vider() {
    Dates.clear();
    Seances.clear();
    Durees.clear();
    Enseignants.clear();
    Salles.clear();
    Groupes.clear();
  }
};
TextesDuRemplissage textesRemplissage;

// `TexteDatesCoursCourant`, once per placed weeks and place during a fill.
std::string DatesCours(const TypeDomaineHebdomadaire& semaines) {
  if (!textesRemplissage.Actif || TableCours == nullptr) return TexteDatesCoursCourant(semaines);
  // The key holds the placed weeks inside the period rather than the period itself. A course
  // placed on weeks 10 to 12 thus gives one key for the periods 9 to 12 and 10 to 13, and courses
  // sharing weeks and place share the text.
  const CleSemainesPlace cle = CleDates(TableCours->SemainesPlacees & semaines, TableCours->Place);
  auto it = textesRemplissage.Dates.find(cle);
  if (it == textesRemplissage.Dates.end()) it = textesRemplissage.Dates.emplace(cle, TexteDatesCoursCourant(semaines)).first;
  return it->second;
}

// The teachers, groups (classes, parts, options) and rooms of the current course present on the
// weeks, in link order; rooms with their repeats.
struct RessourcesBloc {
  std::vector<uint32_t> Enseignants, Groupes, Salles;
};
// The fill's and the row making's (their vectors kept from block to block).
RessourcesBloc ressourcesBloc;
// Sorts the links into three lists by kind. The vectors are emptied but keep their storage, which
// is why the caller passes the same RessourcesBloc from block to block; links of other kinds are
// skipped.
void RessourcesSurSemaines(const std::vector<LienCoursCourant>& liens, const TypeDomaineHebdomadaire& semaines,
                           bool avecEnseignants, bool avecGroupes, bool avecSalles, RessourcesBloc& r) {
  r.Enseignants.clear();
  r.Groupes.clear();
  r.Salles.clear();
  for (const LienCoursCourant& l : liens) {
    // One common week is enough to count as present. Where the detail options have cut the weeks
    // by resource, a resource is present on the whole block or on none of it, so the test is exact
    // there.
    if ((l.Semaines & semaines).EstVide()) continue;
    if (l.Genre == kGenreEnseignant) {
      if (avecEnseignants && std::find(r.Enseignants.begin(), r.Enseignants.end(), l.Ressource) == r.Enseignants.end())
        r.Enseignants.push_back(l.Ressource);
    } else if (l.Genre == kGenreSalle) {
      // Unlike teachers and groups, a room linked twice stays twice: CompterSallesRepetees turns
      // the repeats into the number shown after its name.
      if (avecSalles) r.Salles.push_back(l.Ressource);
    } else if (l.Genre >= kGenreGroupe && l.Genre <= kGenreOption) {
      if (avecGroupes && std::find(r.Groupes.begin(), r.Groupes.end(), l.Ressource) == r.Groupes.end())
        r.Groupes.push_back(l.Ressource);
    }
  }
}

// The links of the printed columns' resources: `tous` itself when it holds no other, else a copy
// of those into `imprimes`.
const std::vector<LienCoursCourant>& LiensImprimes(const std::vector<LienCoursCourant>& tous, bool prof, bool classe,
                                                   bool salle, std::vector<LienCoursCourant>& imprimes) {
  // The last branch covers the group kinds from kGenreGroupe to kGenreOption; a link of another
  // kind falls outside the range and is dropped.
  const auto imprime = [=](const LienCoursCourant& l) {
    return l.Genre == kGenreEnseignant ? prof
           : l.Genre == kGenreSalle    ? salle
                                       : l.Genre >= kGenreGroupe && l.Genre <= kGenreOption && classe;
  };
  // The result refers either to `tous` or to the caller's `imprimes`, so both must outlive it, and
  // another call with the same buffer overwrites an earlier result. An empty list passes this test
  // and is returned as it is.
  if (std::all_of(tous.begin(), tous.end(), imprime)) return tous;
  imprimes.clear();
  std::copy_if(tous.begin(), tous.end(), std::back_inserter(imprimes), imprime);
  return imprimes;
}

// Appends the periods of the runs of consecutive weeks to `t`.
void AjouterTranches(const TypeDomaineHebdomadaire& semaines, std::vector<TypeDomaineHebdomadaire>& t) {
  // Weeks 1..52 as bits: the lowest run of set bits is the mask less the mask with that run carried away.
  uint64_t m = 0;
  // Byte i supplies bits 8i to 8i+7, so bit s of the number stands for week s.
  for (int i = 0; i < kTailleDomaine; ++i) m |= static_cast<uint64_t>(semaines.Octets[i]) << (8 * i);
  // The first factor keeps bits 0 to 52 and the second removes bit 0, which leaves weeks 1 to 52.
  m &= ((uint64_t{1} << 53) - 1) & ~uint64_t{1};
  while (m != 0) {
    // `m & (~m + 1)` isolates the lowest set bit. With weeks 3, 4, 5 and 8, m is 312 and that bit
    // is 8; m + 8 is 320, and 312 without the bits of 320 is 56, that is weeks 3 to 5.
    const uint64_t suite = m & ~(m + (m & (~m + 1)));
    TypeDomaineHebdomadaire& d = t.emplace_back();
    for (int i = 0; i < kTailleDomaine; ++i) d.Octets[i] = static_cast<uint8_t>(suite >> (8 * i));
    // Removing the run just written guarantees progress: in the example above 256 remains, and the
    // next turn yields week 8 alone.
    m &= ~suite;
  }
}

}  // namespace

// Adds to the periods the weeks they do not cover, as runs of consecutive weeks, but not those
// before the first period. With one period of weeks 5 to 8 and `semaines` 2 to 12, weeks 2 to 4
// and 9 to 12 are uncovered and only 9 to 12 is added. With no period at all nothing is added.
void AjouterPeriodesIntervalle(std::vector<TypeDomaineHebdomadaire>& periodes, const TypeDomaineHebdomadaire& semaines) {
  if (periodes.empty() || semaines.EstVide()) return;
  TypeDomaineHebdomadaire couvertes{};
  for (const TypeDomaineHebdomadaire& p : periodes) couvertes |= p;
  TypeDomaineHebdomadaire ajoutees = semaines - couvertes;
  if (ajoutees.EstVide()) return;
  // Starts one past the last week, so if the periods are all empty the loop below excludes the
  // whole range and nothing is appended.
  int debut = kDerniereSemaineDomaine + 1;
  for (const TypeDomaineHebdomadaire& p : periodes)
    if (!p.EstVide()) debut = std::min(debut, TMethodesDomaine::PremiereSemaine(p));
  for (int s = kPremiereSemaineDomaine; s < debut && s <= kDerniereSemaineDomaine; ++s) ajoutees.Exclure(s);
  AjouterTranches(ajoutees, periodes);
}

namespace {

// The weeks of a period cut so that every resource of the links is present on all of a part's weeks
// or on none; the placed weeks where a resource is linked that fall after the first period and
// outside every period become periods of their own first. Parts in the order of their first week;
// `coupees` is room to work in.
void DecouperSelonRessources(std::vector<TypeDomaineHebdomadaire>& periodes, std::vector<TypeDomaineHebdomadaire>& coupees,
                             const std::vector<LienCoursCourant>& liens, const TypeDomaineHebdomadaire& placees) {
  // Cutting a period keeps the weeks covered: only a link placed on weeks outside them adds periods.
  TypeDomaineHebdomadaire couvertes{};
  for (const TypeDomaineHebdomadaire& p : periodes) couvertes |= p;
  for (const LienCoursCourant& l : liens) {
    // For a course that is not placed, BlocsDuCours passes an empty `placees`, so this test fails
    // and the periods are cut without any being added.
    if (!((placees & l.Semaines) - couvertes).EstVide()) {
      AjouterPeriodesIntervalle(periodes, placees & l.Semaines);
      // Recomputed from the periods rather than by adding the link's weeks, because weeks before
      // the first period may have been refused and are still uncovered.
      for (const TypeDomaineHebdomadaire& p : periodes) couvertes |= p;
    }
    coupees.clear();
    for (const TypeDomaineHebdomadaire& p : periodes) {
      // A period 1 to 10 and a link on weeks 4 to 6 give the parts 4 to 6 and {1 to 3, 7 to 10}:
      // the outer part stays one period although it has a gap. Empty parts are dropped so that no
      // block is made without weeks.
      const TypeDomaineHebdomadaire dedans = p & l.Semaines, dehors = p - l.Semaines;
      if (!dedans.EstVide()) coupees.push_back(dedans);
      if (!dehors.EstVide()) coupees.push_back(dehors);
    }
    // The swap makes the cut list current and recycles the old vector as the next link's work
    // space.
    periodes.swap(coupees);
  }
  // The parts share no week, so their first weeks differ and the order is fully determined. In the
  // example above {1 to 3, 7 to 10} comes before 4 to 6.
  std::sort(periodes.begin(), periodes.end(), [](const auto& a, const auto& b) {
    return TMethodesDomaine::PremiereSemaine(a) < TMethodesDomaine::PremiereSemaine(b);
  });
}

// The weeks in order into `groupes`, a new group starting at each week where a resource's presence
// differs from the week before.
void DecouperSeances(const TypeDomaineHebdomadaire& semaines, const std::vector<LienCoursCourant>& liens,
                     std::vector<TypeDomaineHebdomadaire>& groupes) {
  groupes.clear();
  int avant = 0;
  for (int s = 1; s <= 52; ++s) {
    // Weeks outside the set are passed over, so a gap alone does not start a group; the comparison
    // is with the previous week held.
    if (!semaines.Contient(s)) continue;
    // The empty test comes first because `avant` is still 0 then and is no real week. With weeks
    // 3, 4, 7, 8 and a teacher linked on 7 and 8, the groups are {3, 4} and {7, 8}; without links
    // the four weeks form one group.
    const bool change = groupes.empty() || std::any_of(liens.begin(), liens.end(), [s, avant](const LienCoursCourant& l) {
                          return l.Semaines.Contient(s) != l.Semaines.Contient(avant);
                        });
    if (change) groupes.emplace_back();
    groupes.back().Inclure(s);
    avant = s;
  }
}

}  // namespace

// Both 0 and 1 take the singular wording.
std::string TexteSeancesMobiles(int32_t n) {
  return std::to_string(n) + " " +
         Traduire(n < 2 ? "EcrImpEnseignantCoursSeanceMobile" : "EcrImpEnseignantCoursSeancesMobiles");
}

// Text of the period column on one line of a block, for the current course; `ligne` counts from 1.
// The detail by period is tried first, then the detail by session, and the last return serves a
// print without detail.
std::string TextePeriodeLigneCours(int32_t ligne, const TypeDomaineHebdomadaire& semaines, bool parSeance,
                                   bool detailParPeriode) {
  if (TableCours == nullptr) return {};
  const TypeCours c = *TableCours;
  const bool commePlace = CommePlace(c);
  const int32_t nombre = TMethodesDomaine::NombreSemaines(semaines);
  const auto mobiles = [&c] { return TexteSeancesMobiles(static_cast<int32_t>(c.NombreSemaines)); };
  // By period the lines repeat the dates of the whole block for as long as it has at least as many
  // weeks as the line's number.
  if (detailParPeriode && nombre >= ligne) return commePlace ? DatesCours(semaines) : mobiles();
  if (parSeance) {
    if (c.Genre == kGenreCoursEntier) return DatesCours(semaines);
    if (!commePlace || nombre < ligne) return mobiles();
    const int semaine = TMethodesDomaine::NiemeSemaine(semaines, ligne);
    const TypeDomaineHebdomadaire seance = UneSemaine(semaine);
    // The day comes from Place, which is read for the placed states alone; a fixed course still to
    // place gets the text of its week instead.
    if (!EtatPlace(c.Etat)) return DatesCours(seance);
    TParametresBase& base = ParametresDeLaBase();
    const int32_t jour = base.JourDuCreneau(static_cast<int32_t>(c.Place));
    const auto texte = [&] {
      return Traduire("EcrImpCoursListeSeanceLe") + " " +
             TMethodesDomaineTS::TexteDomaineDuJour(seance, jour, "dd mmm", base.PremiereDate());
    };
    if (!textesRemplissage.Actif) return texte();
    // Courses held on the same day of the same week share this text, so week and day are enough as
    // a key.
    auto it = textesRemplissage.Seances.find({semaine, jour});
    if (it == textesRemplissage.Seances.end()) it = textesRemplissage.Seances.emplace(std::pair{semaine, jour}, texte()).first;
    return it->second;
  }
  return NonPlaceMobile(c) ? mobiles() : DatesCours(semaines);
}

// Despite its name it takes a resource number. It returns the label and sets the style by kind; an
// unknown resource gives an empty text and no style.
std::string TexteGroupeDeRang(uint32_t ressource, uint8_t& style) {
  style = 0;
  if (TableRessources == nullptr) return {};
  // The resource table has one current record, which a caller may be using. The label is made from
  // that record, so it must be asked for between the move and the restore.
  XiSauverPosition(TableRessources);
  std::string texte;
  if (XiAllerA(TableRessources, ressource)) {
    const uint8_t genre = TableRessources->Genre;
    if (genre == kGenreGroupe) style = kStyleGras | kStyleSouligne;
    if (genre == kGenreTD || genre == kGenreOption) style = kStyleGras | kStyleItalique;
    texte = LibelleGroupeOuPartie(false, true, true);
  }
  XiRestaurerPosition(TableRessources);
  return texte;
}

// Gives the columns their starting colours from the course's state: one text colour throughout and
// white behind. Later steps override single columns, so it must run before them, and after a row
// has been copied from the one before.
void CouleursLigneCours(TypeLigneImpCours& l) {
  if (TableCours == nullptr) return;
  const TypeCours& c = *TableCours;
  const platform::TColor texte = ecrans::CouleurEtatCours(c.Etat);
  for (int i = 0; i < kColonnesCours; ++i) {
    l.CouleurTexteColonne[i] = static_cast<int32_t>(texte);
    l.FondColonne[i] = static_cast<int32_t>(platform::clWhite);
  }
  // For a split course or a fraction the background of the duration column is not the cell's fill
  // but the colour of the strip DessinerCelluleCours draws around it. Bit 0x04 takes precedence
  // when both bits are set.
  if (c.Genre == kGenreCoursEntier || c.Genre == kGenreFraction)
    l.FondColonne[cDuree] = (c.DifferencesFractions & 0x04) ? 0x5913EA : (c.DifferencesFractions & 0x02) ? 0x1094F7 : 0xE8B753;
}

std::vector<SalleComptee> CompterSallesRepetees(const std::vector<uint32_t>& salles) {
  std::vector<SalleComptee> comptees;
  CompterSallesRepetees(salles, comptees);
  return comptees;
}

// Keeps the rooms in order of first appearance: {7, 9, 7} gives room 7 with 2 and room 9 with 1.
// The result has one entry per distinct room, which is what sets the number of lines.
void CompterSallesRepetees(const std::vector<uint32_t>& salles, std::vector<SalleComptee>& comptees) {
  comptees.clear();
  for (uint32_t s : salles) {
    auto it = std::find_if(comptees.begin(), comptees.end(), [s](const SalleComptee& c) { return c.Salle == s; });
    if (it == comptees.end())
      comptees.push_back({s, 1});
    else
      ++it->Nombre;
  }
}

// ---- The screen

struct TFicheImpCoursListe::Bloc {
  uint32_t Cours = 0;
  // Borrowed: it points into liensLus_ or at liensCours_, so it is valid only until those are
  // refilled or cleared. Setting blocPrepare_ to 0 makes PreparerBloc set it again.
  const std::vector<LienCoursCourant>* Liens = nullptr;  // every link of the course, as read once
  // Either the same vector as Liens or the filtered copy in liensImprimes_.
  const std::vector<LienCoursCourant>* Imprimes = nullptr;  // those of the printed columns
  TypeDomaineHebdomadaire Semaines{};
  std::vector<uint32_t> Enseignants, Groupes;
  std::vector<SalleComptee> Salles;
  bool ParSeance = false;  // by session with the period column printed
};

// The base class is given the size of a row, since its table hands out raw storage that this class
// casts to TypeLigneImpCours. Selection is a function rather than a list, so the selection is read
// at the moment it is needed.
TFicheImpCoursListe::TFicheImpCoursListe()
    : TFicheImpression(kNumeroImpressionCours, static_cast<int32_t>(sizeof(TypeLigneImpCours))),
      Selection([] { return ecrans::ServicesTris.ListeCoursSelectionnes(); }) {}

// Defined here, where Bloc is complete, because destroying the unique_ptr that holds one needs the
// full type.
TFicheImpCoursListe::~TFicheImpCoursListe() = default;

void TFicheImpCoursListe::FormCreate() {
  colonnes::ModifierDrapeauxColonne(kGenreListeCoursImprimee, "ColCoursSite", SitesDeLaBase().SitesActifsPour(nullptr),
                                    colonnes::DrapeauColonneAffichable);
  // Setting this text tells the print that there is nothing to print: no course table, or no
  // visible course in the period.
  if (TableCours == nullptr || NombreCoursVisiblesDansPeriode() == 0)
    listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

// Puts the column catalogue into a valid state before the choosers read it. The three basic
// columns are forced on first, then what the user's rights or the base do not allow is taken away.
void TFicheImpCoursListe::PreparerColonnesCours() {
  for (const char* id : {"ColCoursDuree", "ColCoursMatiere", "ColCoursProf"})
    colonnes::ModifierDrapeauxColonne(kGenreListeCoursImprimee, id, true,
                                      colonnes::DrapeauColonneAffichable | colonnes::DrapeauColonneAffichee);
  // Must follow the loop above, which would otherwise switch the teacher column back on for a user
  // without the right to see teachers.
  if (!reseau::DroitConsulterEnseignants())
    colonnes::ModifierDrapeauxColonne(kGenreListeCoursImprimee, "ColCoursProf", false,
                                      colonnes::DrapeauColonneAffichable | colonnes::DrapeauColonneAffichee);
  // The site column is only withdrawn here and not forced on: where sites are active, the user's
  // choice stands.
  if (!SitesDeLaBase().SitesActifsPour(nullptr))
    colonnes::ModifierDrapeauxColonne(kGenreListeCoursImprimee, "ColCoursSite", false,
                                      colonnes::DrapeauColonneAffichable | colonnes::DrapeauColonneAffichee);
}

bool TFicheImpCoursListe::ColonneImprimee(const std::string& identifiant) {
  return colonnes::ColonneEstAffichee(kGenreListeCoursImprimee, identifiant);
}

// Says whether a column may leave the printed list; the three columns forced on by
// PreparerColonnesCours may not. `element` is a record number of the column catalogue, whose
// position is saved because the lookup moves it, and a number not found gives true.
bool TFicheImpCoursListe::PeutPasser(uint32_t element) {
  colonnes::SauverPositionColonnes();
  bool libre = true;
  if (XiAllerA(TableCatalogueColonnes, element)) {
    const std::string id = colonnes::IdentifiantColonneCourante();
    libre = id != "ColCoursDuree" && id != "ColCoursMatiere" && id != "ColCoursProf";
  }
  colonnes::RestaurerPositionColonnes();
  return libre;
}

// Supplies the three counts shown beside the choices selection, extraction and everything; without
// a course table they are 0.
void TFicheImpCoursListe::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  int32_t selectionnes = 0;
  if (Selection && TableCours != nullptr) {
    SauverPointeurCours();
    // Whole split courses are left out of the count, so a split course counts through its selected
    // fractions. A selected number no longer in the table is skipped.
    for (uint32_t c : Selection())
      if (XiAllerA(TableCours, c) && TableCours->Genre != kGenreCoursEntier) ++selectionnes;
    RestaurerPointeurCours();
  }
  p.DefinirNombreSelection(selectionnes, true);
  p.DefinirNombreExtraction(TableCours != nullptr ? NombreCoursExtraits() : 0, true);
  p.DefinirNombreTout(TableCours != nullptr ? NombreCoursVisiblesDansPeriode() : 0, true);
}

void TFicheImpCoursListe::InitialiserLesParametres() {
  TFicheImpression::InitialiserLesParametres();
  // No settings were kept for the print number yet: the options start from their defaults.
  premiereUtilisation_ = true;
}

// Loads the options from the stored record and updates the global copy.
void TFicheImpCoursListe::LireOptions() {
  const auto stocke = listes::ChercherParametresImpression(kNumeroImpressionCours);
  // Defaults apply when there is no record, and also when the record has just been initialised,
  // since its option bytes were not written by this screen yet.
  const bool defauts = !stocke || premiereUtilisation_;
  Options = defauts ? OptionsCoursListeParDefaut() : LireOctetsOptionsCours(stocke->data() + listes::kDebutZoneEcran);
  OptionsCoursListe = Options;
  // Writes the defaults into the fresh record, so that the next read finds real values there.
  if (defauts && stocke) EcrireOptions();
  premiereUtilisation_ = false;
}

void TFicheImpCoursListe::EcrireOptions() {
  OptionsCoursListe = Options;
  EcritureDesParametres();
}

// The zone handed in is not used: LireOptions looks the record up itself, because it must also
// tell a missing record from a fresh one.
void TFicheImpCoursListe::LectureDesParametresOptionnels(const uint8_t*) {
  LireOptions();
  AfficherOptions();
}

void TFicheImpCoursListe::EcritureDesParametresOptionnels(uint8_t* zone) const { EcrireOctetsOptionsCours(Options, zone); }

// Detail by period and detail by session exclude each other, so switching one on switches the
// other off. Switching one off leaves the other alone, which allows neither.
void TFicheImpCoursListe::ChangerParPeriode(bool v) {
  Options.ParPeriode = v;
  if (v) Options.ParSeance = false;
  EcrireOptions();
  // Brings the other check box in line with the option just cleared.
  AfficherOptions();
}
void TFicheImpCoursListe::ChangerParSeance(bool v) {
  Options.ParSeance = v;
  if (v) Options.ParPeriode = false;
  EcrireOptions();
  AfficherOptions();
}
void TFicheImpCoursListe::ChangerRedondance(bool v) {
  Options.Redondance = v;
  EcrireOptions();
}
void TFicheImpCoursListe::ChangerSigneCapacite(bool v) {
  Options.SigneCapacite = v;
  EcrireOptions();
}
void TFicheImpCoursListe::ChangerEtats(EnsembleEtatsCours etats) {
  Options.Etats = etats == 0 ? kEtatsParDefaut : etats;
  EcrireOptions();
  AfficherEtatsChoisis();
}

std::vector<int32_t> TFicheImpCoursListe::EtatsChoisis() const { return EtatsDansLOrdre(Options.Etats); }

// The text reads like 4/6 when four of the six states held in the options are chosen.
std::string TFicheImpCoursListe::TexteNombreEtats() const { return std::to_string(EtatsChoisis().size()) + "/6"; }

// Copies Options into the controls. The form can run without its window, so the widgets may be
// null and are tested before use.
void TFicheImpCoursListe::AfficherOptions() {
  const auto fixer = [](QCheckBox* b, bool v) {
    if (b == nullptr) return;
    // setChecked would emit toggled, whose handler saves the options and calls this method again.
    // The previous blocking state is put back rather than simply switched off.
    const bool bloque = b->blockSignals(true);
    b->setChecked(v);
    b->blockSignals(bloque);
  };
  fixer(CheckBoxCoursParPeriode, Options.ParPeriode);
  fixer(CheckBoxCoursParSeance, Options.ParSeance);
  fixer(CheckBoxRedondance, Options.Redondance);
  fixer(CheckBoxImprimerSigneCapacite, Options.SigneCapacite);
  AfficherEtatsChoisis();
  // The capacity sign is printed in the room column, so its panel is usable only while that column
  // is printed.
  ActiverSigneCapacite(ColonneImprimee("ColCoursSalle"));
}

void TFicheImpCoursListe::AfficherEtatsChoisis() {
  if (PanelChoixEtats == nullptr || GroupBoxImageEtats == nullptr) return;
  const std::vector<int32_t> etats = EtatsChoisis();
  PanelChoixEtats->setText(platform::VersQString(TexteNombreEtats()));
  PanelChoixEtats->setVisible(true);
  PanelChoixEtats->setToolTip(platform::VersQString(MontrerImagesEtats(*GroupBoxImageEtats, etats, 6)));
}

void TFicheImpCoursListe::ActiverSigneCapacite(bool actif) {
  if (PanelSigneCapacite == nullptr) return;
  PanelSigneCapacite->setEnabled(actif);
  // A Qt child disabled explicitly stays disabled when its parent is enabled again, so the loop
  // has to run in both directions.
  for (QWidget* w : PanelSigneCapacite->findChildren<QWidget*>()) w->setEnabled(actif);
}

// Marks the row as blank, which the drawing code skips, and whitens its backgrounds. The other
// fields are left alone, so callers that need an empty row reset it first.
void TFicheImpCoursListe::ViderLigneImpression(void* ligne) {
  auto* l = static_cast<TypeLigneImpCours*>(ligne);
  l->Genre = kLigneBlanche;
  for (int i = 0; i < kColonnesCours; ++i) l->FondColonne[i] = static_cast<int32_t>(platform::clWhite);
}

// ---- The fill

int32_t TFicheImpCoursListe::RangDeCours(uint32_t cours) const {
  // During a fill the rank comes from rangs_, indexed by course number and built from the print's
  // order. Outside a fill the table's own index is searched. 0 means the course has no rank.
  if (rangs_.empty()) return XiRangDuNumero(TableCours, cours, kIndexCoursListe);
  return cours < rangs_.size() ? rangs_[cours] : 0;
}

// The inverse of RangDeCours, with ranks starting at 1. A rank beyond the end gives 0 during a
// fill, which lets BlocsDuCours ask for the course after the last one.
uint32_t TFicheImpCoursListe::CoursDeRang(int32_t rang) const {
  if (ordre_.empty()) return XiNumeroAuRang(TableCours, rang, kIndexCoursListe);
  return rang >= 1 && static_cast<std::size_t>(rang) <= ordre_.size() ? ordre_[static_cast<std::size_t>(rang - 1)] : 0;
}

std::vector<int32_t> TFicheImpCoursListe::CollecterCours() {
  // The ranks taken, marked by rank, then read in order.
  std::vector<uint8_t> pris;
  const auto marquer = [&pris](int32_t rang) {
    const auto r = static_cast<std::size_t>(rang);
    // Doubling keeps the growth cheap when ranks arrive in ascending order; r + 1 covers a jump
    // further than that.
    if (r >= pris.size()) pris.resize(std::max(r + 1, 2 * pris.size()), 0);
    pris[r] = 1;
  };
  const auto prendre = [&marquer, this](int32_t rang) {
    const uint32_t cours = CoursDeRang(rang);
    const auto* c = cours != 0 ? static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours)) : nullptr;
    if (c == nullptr) return;
    // Bit number `Etat` of the option decides: with Etats equal to 5, states 0 and 2 pass and
    // state 1 is refused.
    if (((Options.Etats >> c->Etat) & 1u) == 0) return;
    if (c->Genre == kGenreFraction) {
      // A fraction brings its whole course along even when that course is not selected or its own
      // state is not chosen, so that the fraction is not printed without its heading row.
      const uint32_t entier = CoursEntierDe(cours);
      if (entier != 0) {
        const int32_t r = RangDeCours(entier);
        if (r > 0) marquer(r);
      }
    }
    marquer(rang);
  };
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) {
    for (uint32_t c : Selection ? Selection() : std::vector<uint32_t>{}) {
      const int32_t r = RangDeCours(c);
      if (r > 0) prendre(r);
    }
  } else {
    const int32_t n = choix == listes::kChoixTout ? NombreCoursVisiblesDansPeriode() : NombreCoursExtraits();
    // Either count is used as the range of ranks 1 to n in the print's order.
    for (int32_t r = 1; r <= n; ++r) prendre(r);
  }
  std::vector<int32_t> rangs;
  // Reading the marks in ascending order sorts the ranks and removes duplicates in one go, for
  // instance a whole course marked by several of its fractions.
  for (std::size_t r = 1; r < pris.size(); ++r)
    if (pris[r] != 0) rangs.push_back(static_cast<int32_t>(r));
  return rangs;
}

// Runs the whole fill: fix the print's order, note the printed columns, collect the ranks, cut and
// paginate the courses, then make the rows unless they are deferred. Results of an earlier fill
// are dropped first, so a missing course table leaves an empty report.
void TFicheImpCoursListe::RemplirLignesImpression() {
  lignes_.clear();
  blocs_.clear();
  pagination_.clear();
  lignesFaites_ = false;
  blocPrepare_ = 0;
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  // The print's way works the print's order out in memory: the list keeps its order. The plain path
  // sorts the courses by the print's criteria, and the list's order (both levels) comes back on
  // every exit; the course's position comes back whatever happens.
  const bool trier = !LignesDifferees;
  // This guard undoes the fill's temporary state on a normal return as well as on an exception. It
  // is created before the sort, so a failure while sorting is covered too.
  struct Fin {
    Fin(TFicheImpCoursListe& fiche, bool trier) : fiche(fiche), trier(trier) {
      textesRemplissage.Vider();
      textesRemplissage.Actif = true;
    }
    TFicheImpCoursListe& fiche;
    bool trier;
    ~Fin() {
      fiche.ordre_.clear();
      fiche.rangs_.clear();
      // The prepared block may point into these links, so blocPrepare_ must go back to 0 with
      // them; the next PreparerBloc then reads the links again.
      fiche.liensLus_.clear();
      fiche.blocPrepare_ = 0;
      textesRemplissage.Actif = false;
      textesRemplissage.Vider();
      if (trier) {
        uint8_t niveaux = 3;
        ecrans::TrierCours(niveaux, 0, true, false, true);
      }
      // Comes last, so that whatever the sort back does to the current record is undone.
      RestaurerPointeurCours();
    }
  } fin(*this, trier);
  couleurs_.clear();
  ordre_.clear();
  if (trier) {
    uint8_t niveaux = 3;
    ecrans::TrierCours(niveaux, 1, true, false, false);
    // The print's order read once (the fill changes no course's keys).
    ordre_.reserve(static_cast<std::size_t>(XiNombre(TableCours)));
    // The index now follows the print's criteria, so the i-th course read, counting from 0, has
    // rank i + 1.
    for (bool b = XiPremier(TableCours, kIndexCoursListe); b; b = XiSuivant(TableCours, kIndexCoursListe))
      ordre_.push_back(XiNumeroCourant(TableCours));
  } else {
    // Fills couleurs_ as well, indexed by course number. It stays available after the fill,
    // because deferred rows are made later.
    ordre_ = ecrans::OrdreTriCoursImpression(couleurs_);
  }
  // Kept for the row making, which colours the grouping column only when the print is sorted by
  // grouping first.
  critereImpression_ = ecrans::CritereTriImpression(ecrans::GenreTri::Cours, 0);
  // Every course's rank is looked up in the print's order.
  rangs_.assign(static_cast<std::size_t>(XiPlusHautNumero(TableCours)) + 1, 0);
  // Turns the order round: if the course at position 0 has number 12, rangs_[12] becomes 1.
  // Numbers not met keep 0, meaning no rank.
  for (std::size_t i = 0; i < ordre_.size(); ++i)
    if (ordre_[i] < rangs_.size()) rangs_[ordre_[i]] = static_cast<int32_t>(i + 1);
  // Only the printed columns' values are computed.
  imprimees_.reset();
  for (const auto& [identifiant, largeur] : colonnes::ColonnesImprimees(kGenreListeCoursImprimee)) {
    (void)largeur;
    const uint8_t indice = colonnes::IndiceColonneCours(identifiant);
    // An index outside the row's columns is ignored, as setting such a bit would throw.
    if (indice < kColonnesCours) imprimees_.set(indice);
  }
  colonnePeriode_ = ColonneImprimee("ColCoursPeriode");
  colonneProf_ = ColonneImprimee("ColCoursProf");
  colonneClasse_ = ColonneImprimee("ColCoursClasse");
  colonneSalle_ = ColonneImprimee("ColCoursSalle");
  // A row repeating the block values starts from the row before: such rows are made in order.
  differees_ = LignesDifferees && !Options.Redondance;
  const std::vector<int32_t> rangs = CollecterCours();
  // Many courses: their links are read in one pass of the link index rather than one search each.
  if (rangs.size() >= kCoursPourLiensEnUnePasse) liensLus_ = LiensDeTousLesCours();
  for (int32_t rang : rangs) BlocsDuCours(rang);
  // Deferred rows need just the blocks and the pagination kept here; LireLigne makes each row when
  // it is asked for.
  if (differees_) return;
  FaireLignes();
  // Without a row table the result stays in lignes_, where LignesRemplies gives access to it.
  if (TableLignes() == nullptr) return;
  for (const TypeLigneImpCours& l : lignes_) {
    auto* tampon = static_cast<TypeLigneImpCours*>(NouvelleLigne());
    // The new record already has its number, which copying the whole row would overwrite, so it is
    // kept aside and put back before the insertion.
    const uint32_t numero = tampon->Numero;
    *tampon = l;
    tampon->Numero = numero;
    InsererLigne();
  }
}

// Cuts one course into blocks and paginates them. It works from the course's rank because the last
// fraction is recognised by looking at the next rank.
void TFicheImpCoursListe::BlocsDuCours(int32_t rang) {
  const uint32_t cours = CoursDeRang(rang);
  const uint32_t suivant = CoursDeRang(rang + 1);
  // The records read in place: the fill changes no course.
  const auto* s = suivant != 0 ? static_cast<const TypeCours*>(XiEnregistrement(TableCours, suivant)) : nullptr;
  // The neighbour is taken from the whole print order, not from the courses collected. No next
  // course counts as not a fraction, so a fraction at the very end can be closed.
  suivantNonFraction_ = s == nullptr || s->Genre != kGenreFraction;
  const auto* enregistrement = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
  if (enregistrement == nullptr) return;
  const TypeCours& c = *enregistrement;
  // The course's weeks limited to those the report considers; an empty result still produces one
  // block below, so the course keeps its row.
  const TypeDomaineHebdomadaire W = SemainesConsiderees & SemainesDuCours(c);
  const std::vector<LienCoursCourant>* tous = &liensCours_;
  if (cours < liensLus_.size()) {
    tous = &liensLus_[cours];
  } else {
    // LiensCoursCourant reads the current record, so the table must be moved first; the links read
    // in one pass need no move.
    XiAllerA(TableCours, cours);
    liensCours_ = LiensCoursCourant();
  }
  // Only the resources of the printed columns count.
  const std::vector<LienCoursCourant>& liens = LiensImprimes(*tous, colonneProf_, colonneClasse_, colonneSalle_, liensImprimes_);
  const bool npm = NonPlaceMobile(c);
  const bool detail = Options.ParPeriode || Options.ParSeance;
  std::vector<TypeDomaineHebdomadaire>& periodes = periodes_;
  periodes.clear();
  // These cases give a single block: no detail asked, no week left, a whole split course whose
  // detail belongs to its fractions, or a mobile course not yet placed, whose weeks are not
  // settled.
  if (!detail || W.EstVide() || c.Genre == kGenreCoursEntier || npm) {
    periodes.push_back(W);
  } else if (Options.ParPeriode) {
    AjouterTranches(W, periodes);
    // A placed course passes its full placed weeks, so a week outside W where a printed resource
    // is linked can still become a period. For other courses the empty set prevents that.
    DecouperSelonRessources(periodes, coupees_, liens,
                            EtatPlace(c.Etat) ? c.SemainesPlacees : TypeDomaineHebdomadaire{});
  } else {
    DecouperSeances(W, liens, periodes);
  }
  // One line a session by session with the period column printed, unless the course is not
  // placed on fixed weeks.
  const bool uneLigneParSeance = Options.ParSeance && colonnePeriode_ && c.Genre != kGenreCoursEntier && CommePlace(c);
  for (std::size_t p = 0; p < periodes.size(); ++p) {
    const TypeDomaineHebdomadaire& ressources = detail && !npm ? periodes[p] : W;
    RessourcesSurSemaines(liens, ressources, colonneProf_, colonneClasse_, colonneSalle_, ressourcesBloc);
    CompterSallesRepetees(ressourcesBloc.Salles, sallesComptees_);
    // The block is as tall as its longest list: 2 teachers, 3 groups and 1 distinct room give 3
    // lines. The 1 keeps a row for a course without resources; by session, 5 weeks would raise the
    // height to 5.
    std::size_t L = std::max<std::size_t>(
        {1, ressourcesBloc.Enseignants.size(), ressourcesBloc.Groupes.size(), sallesComptees_.size()});
    if (uneLigneParSeance) L = std::max<std::size_t>(L, static_cast<std::size_t>(TMethodesDomaine::NombreSemaines(periodes[p])));
    const bool derniere = p + 1 == periodes.size();
    // The blocks of a course share one frame: with three periods the first gets the top edge, the
    // second just the sides and the third the bottom edge. A lone block gets the four edges.
    const uint8_t cotes = periodes.size() == 1 ? kCotesTous : p == 0 ? kCotesHautEtBords : derniere ? kCotesBasEtBords : kCotesBords;
    // The closing mark goes to the last block of the last fraction only, so that the coloured
    // strip beside the fractions ends there.
    const uint8_t marque = c.Genre == kGenreCoursEntier ? kCoursEntierFractionne
                           : c.Genre == kGenreFraction  ? (derniere && suivantNonFraction_ ? kDerniereFraction : kFractionCours)
                                                        : kCoursNonFractionne;
    // Added before the pagination, because the block's number is its position counted from 1;
    // number 0 is left for blank lines.
    blocs_.push_back({cours, periodes[p], ressources});
    PaginerBloc(static_cast<uint32_t>(blocs_.size()), L, cotes, marque);
  }
}

void TFicheImpCoursListe::CompleterPage() {
  const uint32_t P = NombreLignesParPage;
  // Without a page size there is nothing to fill up, and the modulo below would divide by zero.
  if (P == 0) return;
  while (pagination_.size() % P != 0) pagination_.emplace_back();
}

// Places the L lines of a block. A block that fits on a page is not cut but moved to the next page
// when needed; one at least as tall as a page is split, with a main row on each page it reaches.
void TFicheImpCoursListe::PaginerBloc(uint32_t bloc, std::size_t L, uint8_t cotesBloc, uint8_t marque) {
  std::vector<LignePaginee>& lignes = pagination_;
  // Without a page measure the whole report is one page.
  const std::size_t P = NombreLignesParPage != 0 ? NombreLignesParPage : SIZE_MAX / 2;
  // Lines left on the current page. At a page boundary it gives a full page, not 0: with P at 40,
  // 38 lines leave 2 and 40 lines leave 40.
  const auto reste = [&lignes, P] { return P - lignes.size() % P; };
  bool scinde = false;
  // At least one line is always left, so a block of one line needs no check.
  if (L > 1 && reste() < L) {
    if (L < P) {
      // The previous line now ends its page: its frame gains a bottom edge and it is marked. This
      // must precede CompleterPage, after which the last line would be a blank one.
      if (!lignes.empty()) {
        LignePaginee& d = lignes.back();
        if (d.Cotes == kCotesHautEtBords) d.Cotes = kCotesTous;
        if (d.Cotes == kCotesBords) d.Cotes = kCotesBasEtBords;
        d.FinDePage = 1;
      }
      CompleterPage();
    } else {
      scinde = true;
    }
  }
  // Span of the main row on the first page. With P at 10, 7 lines used and L at 12, S is 3; the
  // main row repeated on the next page then spans the 9 lines left.
  const std::size_t S = scinde ? std::min(L, reste()) : L;
  uint8_t cotes = cotesBloc;
  // With a detail option the blocks of one course may be separated by a page break, so the frame
  // is closed at the foot of a page and opened again at the top of the next.
  if ((Options.ParPeriode || Options.ParSeance) && !lignes.empty()) {
    if (lignes.size() % P + S == P) {
      if (cotes == kCotesHautEtBords) cotes = kCotesTous;
      if (cotes == kCotesBords) cotes = kCotesBasEtBords;
    }
    // Tested after the bottom edge so that both corrections add up: an inner block filling a page
    // exactly goes from sides only, to sides and bottom, to the four edges.
    if (lignes.size() % P == 0) {
      if (cotes == kCotesBasEtBords) cotes = kCotesTous;
      if (cotes == kCotesBords) cotes = kCotesHautEtBords;
    }
  }
  const auto ajouter = [&](uint8_t genre, std::size_t etendue, std::size_t ligne) {
    lignes.push_back({bloc, static_cast<int32_t>(etendue), static_cast<uint16_t>(ligne), genre, cotes, 0, marque});
  };
  // The span tells the drawing how many lines the main row's cells cover; the lines that follow
  // carry 0.
  ajouter(kLignePrincipale, S, 1);
  // A split block repeats its main row at the top of each page it goes on to.
  for (std::size_t i = 2; i <= L; ++i) {
    if (scinde && lignes.size() % P == 0)
      ajouter(kLignePrincipale, std::min(L - i + 1, P), i);
    else
      ajouter(kLigneSuite, 0, i);
  }
  // Page ends of the block and its last line.
  const std::size_t debut = lignes.size() - L;
  // The lines at the foot of a page get a bottom border when drawn, including those inside a split
  // block.
  for (std::size_t n = debut; n < lignes.size(); ++n)
    if ((n + 1) % P == 0) lignes[n].FinDePage = 1;
  if (L > 1 && reste() < L && lignes.size() % P != 0) lignes.back().FinDePage = 1;
}

// Loads the resources of a block into bloc_ and leaves its course current in the table, as the row
// methods read *TableCours. Blocks are numbered from 1; false means the course can no longer be
// found.
bool TFicheImpCoursListe::PreparerBloc(uint32_t bloc) {
  const BlocPagine& p = blocs_[bloc - 1];
  if (!XiAllerA(TableCours, p.Cours)) {
    blocPrepare_ = 0;
    return false;
  }
  // Tested after the move above: the block may be ready while the table has gone to another record
  // meanwhile.
  if (bloc == blocPrepare_) return true;
  if (!bloc_) bloc_ = std::make_unique<Bloc>();
  Bloc& b = *bloc_;
  // The course's links are read once for its blocks.
  if (blocPrepare_ == 0 || blocs_[blocPrepare_ - 1].Cours != p.Cours) {
    if (p.Cours < liensLus_.size()) {
      b.Liens = &liensLus_[p.Cours];
    } else {
      liensCours_ = LiensCoursCourant();
      b.Liens = &liensCours_;
    }
    b.Imprimes = &LiensImprimes(*b.Liens, colonneProf_, colonneClasse_, colonneSalle_, liensImprimes_);
  }
  RessourcesSurSemaines(*b.Imprimes, p.SemainesRessources, colonneProf_, colonneClasse_, colonneSalle_, ressourcesBloc);
  b.Cours = p.Cours;
  b.Semaines = p.Semaines;
  b.Enseignants = ressourcesBloc.Enseignants;
  b.Groupes = ressourcesBloc.Groupes;
  CompterSallesRepetees(ressourcesBloc.Salles, b.Salles);
  b.ParSeance = Options.ParSeance && colonnePeriode_;
  blocPrepare_ = bloc;
  // Moves to the course once more, in case reading the links left the table elsewhere.
  return XiAllerA(TableCours, p.Cours);
}

void TFicheImpCoursListe::FaireLigne(std::size_t n, TypeLigneImpCours& l, const TypeLigneImpCours* avant) {
  const LignePaginee& p = pagination_[n];
  l = TypeLigneImpCours{};
  // Bloc 0 is a filler line added by CompleterPage; a course that has disappeared is treated the
  // same way and gives a blank row.
  if (p.Bloc == 0 || !PreparerBloc(p.Bloc)) {
    ViderLigneImpression(&l);
    return;
  }
  if (p.Genre == kLignePrincipale)
    AjouterLigneCours(l, *bloc_, p.Ligne, p.Cotes, avant);
  else
    LigneSuite(l, *bloc_, p.Ligne, avant);
  // The line's own fields are written after the contents, because building a row can copy the
  // whole previous row, and ViderLigneImpression marks it blank.
  l.Genre = p.Genre;
  l.Etendue = p.Etendue;
  l.Cotes = p.Cotes;
  l.FinDePage = p.FinDePage;
  l.MarqueFraction = p.MarqueFraction;
}

void TFicheImpCoursListe::FaireLignes() {
  lignes_.clear();
  // Sized in advance so that the pointer to the previous row stays valid; rows are made in order
  // because a row with repeated values starts from the finished one before it.
  lignes_.resize(pagination_.size());
  for (std::size_t n = 0; n < lignes_.size(); ++n) FaireLigne(n, lignes_[n], n > 0 ? &lignes_[n - 1] : nullptr);
  lignesFaites_ = true;
}

// Gives the rows even after a deferred fill, making them on the first call. The prepared block is
// forgotten before and after, so that links from another moment are not reused, and the course
// position is restored.
const std::vector<TypeLigneImpCours>& TFicheImpCoursListe::LignesRemplies() {
  if (!lignesFaites_ && TableCours != nullptr) {
    SauverPointeurCours();
    blocPrepare_ = 0;
    FaireLignes();
    blocPrepare_ = 0;
    RestaurerPointeurCours();
  }
  return lignes_;
}

// Deferred rows are not in the table, so their number comes from the pagination.
uint32_t TFicheImpCoursListe::NombreLignesRun() const {
  return differees_ ? static_cast<uint32_t>(pagination_.size()) : NombreLignes();
}

// Makes the requested row on the spot when rows are deferred; `ligne` counts from 1 while the
// pagination counts from 0. A number out of range leaves a blank row. No previous row is passed,
// which works because deferral is refused when values are repeated.
void TFicheImpCoursListe::LireLigne(uint32_t ligne) {
  if (!differees_) {
    TFicheImpression::LireLigne(ligne);
    return;
  }
  ligne_ = TypeLigneImpCours{};
  ViderLigneImpression(&ligne_);
  if (ligne >= 1 && ligne <= pagination_.size() && TableCours != nullptr) {
    // A destructor restores the course position, so an exception while making the row does not
    // leave the list on another course.
    struct Position {
      Position() { SauverPointeurCours(); }
      ~Position() { RestaurerPointeurCours(); }
    } position;
    FaireLigne(ligne - 1, ligne_, nullptr);
  }
  // Set after FaireLigne, which resets the whole row.
  ligne_.Numero = ligne;
}

const TypeLigneImpCours* TFicheImpCoursListe::LigneImprimee() const {
  return differees_ ? &ligne_ : static_cast<const TypeLigneImpCours*>(TableLignes());
}

namespace {

// A text by resource, made once during a fill.
template <class Texte, class Faire>
Texte TexteDeRessource(std::unordered_map<uint32_t, Texte>& textes, uint32_t ressource, Faire faire) {
  if (!textesRemplissage.Actif) return faire();
  auto it = textes.find(ressource);
  if (it == textes.end()) it = textes.emplace(ressource, faire()).first;
  return it->second;
}

}  // namespace

void TFicheImpCoursListe::LignesDeRang(TypeLigneImpCours& l, const Bloc& b, int32_t ligne) {
  const TypeCours& c = *TableCours;
  const std::size_t i = static_cast<std::size_t>(ligne - 1);
  if (i < b.Enseignants.size()) {
    const uint32_t e = b.Enseignants[i];
    EcrireChamp(l.Enseignant, TexteDeRessource(textesRemplissage.Enseignants, e, [e] {
                  return LibelleEnseignantDe(e, false, false, true, " ", false);
                }));
  }
  if (i < b.Groupes.size()) {
    const uint32_t g = b.Groupes[i];
    const auto [texte, style] = TexteDeRessource(textesRemplissage.Groupes, g, [g] {
      uint8_t s = 0;
      std::string t = TexteGroupeDeRang(g, s);
      return std::pair<std::string, uint8_t>(std::move(t), s);
    });
    EcrireChamp(l.Groupe, texte);
    // Added by or, so the italic already set for a whole split course is kept.
    l.StyleColonne[cClasse] |= style;
  }
  if (i < b.Salles.size()) {
    const uint32_t r = b.Salles[i].Salle;
    std::string salle = TexteDeRessource(textesRemplissage.Salles, r, [r] { return LibelleSalleDe(r, false); });
    // A room counted twice is followed by (2); a single one has no number.
    if (b.Salles[i].Nombre > 1) salle += " (" + std::to_string(b.Salles[i].Nombre) + ")";
    EcrireChamp(l.Salle, salle);
  }
  // By session the lines of the block each have a date of their own, taken from the line's number.
  if (b.ParSeance && c.Genre != kGenreCoursEntier && CommePlace(c))
    EcrireChamp(l.Periode, TextePeriodeLigneCours(ligne, b.Semaines, true, false));
}

// Makes a line below the main row: the resources of its rank, plus the values of the row above
// when they are to be repeated.
void TFicheImpCoursListe::LigneSuite(TypeLigneImpCours& l, const Bloc& b, int32_t ligne, const TypeLigneImpCours* avant) {
  const TypeCours& c = *TableCours;
  // The resources and styles belong to one line and are cleared from the copy; the other texts,
  // the period among them, are kept as repeated values.
  if (Options.Redondance && avant != nullptr) {
    l = *avant;
    std::memset(l.Enseignant, 0, sizeof l.Enseignant);
    std::memset(l.Groupe, 0, sizeof l.Groupe);
    std::memset(l.Salle, 0, sizeof l.Salle);
    std::memset(l.StyleColonne, 0, sizeof l.StyleColonne);
  }
  // Runs after the copy, so that a colour set on the previous row, such as that of the grouping,
  // does not carry over.
  CouleursLigneCours(l);
  if (c.Genre == kGenreCoursEntier) std::memset(l.StyleColonne, kStyleItalique, sizeof l.StyleColonne);
  LignesDeRang(l, b, ligne);
}

// Makes a main row. The course's own values are written when the block has a top edge; the period,
// the resources and the capacity flag are written for any main row.
void TFicheImpCoursListe::AjouterLigneCours(TypeLigneImpCours& l, const Bloc& b, int32_t ligne, uint8_t cotes,
                                            const TypeLigneImpCours* avant) {
  // A real copy, not a reference: it is written back to *TableCours after helpers that may leave
  // another record in the buffer.
  const TypeCours c = *TableCours;
  const bool entier = c.Genre == kGenreCoursEntier, fraction = c.Genre == kGenreFraction;
  const bool noirEtBlanc = ImpressionNoirEtBlanc;
  ViderLigneImpression(&l);
  if (Options.Redondance && avant != nullptr) {
    // The course texts of the row before stay: a row repeats the values it does not write.
    l = *avant;
    std::memset(l.Enseignant, 0, sizeof l.Enseignant);
    std::memset(l.Groupe, 0, sizeof l.Groupe);
    std::memset(l.Salle, 0, sizeof l.Salle);
    std::memset(l.Periode, 0, sizeof l.Periode);
    std::memset(l.StyleColonne, 0, sizeof l.StyleColonne);
  }
  CouleursLigneCours(l);
  if (entier) std::memset(l.StyleColonne, kStyleItalique, sizeof l.StyleColonne);
  // True for the first block of a course, and also for a block to which PaginerBloc gave a top
  // edge at the start of a page, so the course is named again there.
  if (cotes == kCotesTous || cotes == kCotesHautEtBords) {
    const TypeDomaineHebdomadaire W = SemainesConsiderees & SemainesCoursCourant();
    const auto texte = [](const char* id) { return ecrans::CelluleListeCours(id, false).Texte; };
    const auto imprimee = [this](int colonne) { return imprimees_.test(static_cast<std::size_t>(colonne)); };
    if (imprimee(cTypologie)) EcrireChamp(l.Typologie, texte("ColCoursTypologie"));
    // Site.
    const bool siteATexte = imprimee(cSite) && (!entier || SiteIdentiqueCoursFils(W));
    if (siteATexte) {
      uint32_t site = kAucunSite;
      bool plusieurs = false;
      // On failure SiteDetermine stays 0, and the cell is drawn in red with the incoherence text.
      // Otherwise several sites give the room text between << and >>, and a single site gives its
      // name and colour.
      if (!SiteDe(2, site, plusieurs, W)) {
        EcrireChamp(l.Site, Traduire("EcrCoursAffSiteAucunAvecIncoh\xE9rence"));
      } else {
        l.SiteDetermine = 1;
        if (site == kAucunSite && plusieurs) {
          EcrireChamp(l.Site, "<<" + TexteSallesCoursCourant(W, 3) + ">>");
        } else if (site != kAucunSite) {
          EcrireChamp(l.Site, SitesDeLaBase().NomDuSite(site));
          l.SiteReel = 1;
          l.CouleurSite = SitesDeLaBase().CouleurDuSite(site);
        }
      }
      // Records that the fractions agree on the site; without it the site cell of a whole course
      // loses its italic.
      if (entier) l.SiteCommunFractions = 1;
      *TableCours = c;
    }
    // A fraction outside the weeks considered stays in the list under its course, with most of its
    // texts in grey.
    if (fraction && !CoursCourantDansSemaines(SemainesConsiderees))
      for (int col : {cDuree, cDureePlacee, cPeriode, cJourHeure, cTypologie, cMatiere, cProf, cClasse,
                      cDernierModifiant, cDateModif, cDerniereModif})
        l.CouleurTexteColonne[col] = static_cast<int32_t>(kGris);
    // The values a split course's fractions share go on the whole course, the others on each fraction.
    if (c.Genre == kGenreCoursSimple) {
      auto it = textesRemplissage.Durees.find(c.Duree);
      if (it == textesRemplissage.Durees.end()) it = textesRemplissage.Durees.emplace(c.Duree, texte("ColCoursDuree")).first;
      EcrireChamp(l.Duree, it->second);
    } else {
      EcrireChamp(l.Duree, texte("ColCoursDuree"));
    }
    if (imprimee(cEff) && ecrans::ValeurCoursSurCetteLigne(&EffectifIdentiqueCoursFils)) EcrireChamp(l.Effectif, texte("ColCoursEff"));
    if (imprimee(cEffCalcule) && ecrans::ValeurCoursSurCetteLigne(&EffectifCalculeIdentiqueCoursFils))
      EcrireChamp(l.EffectifCalcule, texte("ColCoursEffCalcule"));
    *TableCours = c;
    if (imprimee(cTypologie) && ecrans::ValeurCoursSurCetteLigne(&TypologieIdentiqueCoursFils) && c.Typologie != 0)
      l.CouleurTypologie = static_cast<int32_t>(CouleurTypologieCoursCourant());
    else
      l.CouleurTypologie = static_cast<int32_t>(platform::clWhite);
    *TableCours = c;
    if (imprimee(cPond)) EcrireChamp(l.Ponderation, texte("ColCoursPond"));
    if (imprimee(cPondT2)) EcrireChamp(l.PonderationT2, texte("ColCoursPondT2"));
    if (imprimee(cJourHeure)) EcrireChamp(l.JourHeure, texte("ColCoursJourHeure"));
    EcrireChamp(l.Matiere, texte("ColCoursMatiere"));
    if (imprimee(cDernierModifiant)) EcrireChamp(l.DernierModifiant, texte("ColCoursDernierModifiant"));
    if (imprimee(cDateModif)) EcrireChamp(l.DateModif, texte("ColCoursDateModif"));
    if (imprimee(cDerniereModif)) EcrireChamp(l.DerniereModif, texte("ColCoursDerniereModif"));
    if (imprimee(cDureePlacee)) EcrireChamp(l.DureePlacee, TexteHeure(static_cast<int32_t>(DureePlaceeSurSemainesCours(W) * 2)));
    *TableCours = c;
    if (imprimee(cDureeAnnuelle)) EcrireChamp(l.DureeAnnuelle, TexteHeure(static_cast<int32_t>(DureeAnnuelleCours() * 2)));
    *TableCours = c;
    // The grouping is shown on the whole or simple course, not repeated on the fractions.
    if (!fraction && imprimee(cRegroupement)) {
      const std::string regroupement = TexteRegroupementCoursCourant();
      EcrireChamp(l.Regroupement, regroupement);
      // When the print is sorted by grouping, the cell takes the group's colour with bold white
      // text. The colour comes from the order worked out in memory if there is one, else from the
      // record; in black and white the cell stays plain.
      if (!regroupement.empty() && critereImpression_ == ecrans::kCritereRegroupement && !noirEtBlanc) {
        // The colour of the print's grouping order.
        l.FondColonne[cRegroupement] = b.Cours < couleurs_.size() ? couleurs_[b.Cours] : c.CouleurRegroupement;
        l.CouleurTexteColonne[cRegroupement] = static_cast<int32_t>(platform::clWhite);
        l.StyleColonne[cRegroupement] |= kStyleGras;
      }
    }
    // Fractions leave this cell empty, as do courses that cannot be placed.
    if (c.Mobile != 0 && !fraction && c.Etat != kEtatNonPlacable) {
      l.StyleColonne[cMobile] |= kStyleGras;
      EcrireChamp(l.Mobile, c.StatutPlace == 2 ? "C" : "M");
    }
    // The two flags together choose the picture drawn in the owner column: protected, and
    // protected with limited access.
    if (c.NiveauProtection == 1) {
      l.Protege = 1;
      l.AccesLimite = CoursEnAccesLimite() ? 1 : 0;
      *TableCours = c;
    }
    if (imprimee(cProprietaire)) EcrireChamp(l.Proprietaire, TexteProprietaireCoursCourant());
    // Pictures are replaced by the letters F and V in black and white, so a row carries either the
    // picture flags or the letter.
    if (!fraction) {
      l.ImageFractionAffichee = !noirEtBlanc && c.Etat != kEtatNonPlacable ? 1 : 0;
      if (noirEtBlanc)
        EcrireChamp(l.LettreFraction, c.StatutPlace == 0 ? "F" : "V");
      else
        l.FractionFixe = c.StatutPlace == 0 ? 1 : 0;
    }
    // This background is the whole content of the colour column. The position in the subject table
    // is saved because the lookup moves it.
    if (!noirEtBlanc && TableMatieres != nullptr && c.Matiere != 0) {
      XiSauverPosition(TableMatieres);
      if (XiAllerA(TableMatieres, c.Matiere)) l.FondColonne[cCouleur] = TableMatieres->Couleur;
      XiRestaurerPosition(TableMatieres);
    }
    // A whole split course shows no state; a simple course or a fraction has it as a picture, or
    // as text in black and white.
    if (!entier) {
      l.ImageEtatAffichee = noirEtBlanc ? 0 : 1;
      l.Etat = c.Etat;
      if (noirEtBlanc) EcrireChamp(l.TexteEtat, LibelleEtatCours(c.Etat));
    }
    if (imprimee(cMemo)) EcrireChamp(l.Memo, texte("ColCoursMemo"));
    *TableCours = c;
  }
  // Every line: its period, teacher, group and room, the capacity and room access flags.
  if (colonnePeriode_) EcrireChamp(l.Periode, TextePeriodeLigneCours(ligne, b.Semaines, b.ParSeance, Options.ParPeriode));
  // The check uses the full list of links rather than those of the printed columns, so hiding the
  // teacher or group column does not change the flag. The weeks are those of the block, so the
  // sign can differ from one period to the next.
  if (!entier && colonneSalle_) {
    TypeDomaineHebdomadaire depassees;
    int32_t exces[52];
    l.CapaciteInsuffisante = (b.Liens != nullptr ? SemainesSallesInsuffisantes(*b.Liens, b.Semaines, 0, depassees, exces)
                                                 : SemainesSallesInsuffisantes(b.Semaines, 0, depassees, exces))
                                 ? 1
                                 : 0;
    *TableCours = c;
  }
  for (const SalleComptee& s : b.Salles)
    if (RessourceEnAccesLimiteCours(s.Salle)) l.SalleEnAccesLimite = 1;
  LignesDeRang(l, b, ligne);
}

// ---- The cells

namespace {

// The cast holds because DessinerCelluleCours is installed by this form's DefinirColonnes, so the
// form being printed is a course list. Null means that no print is running.
const TypeLigneImpCours* LigneCourante() {
  const auto* f = static_cast<const TFicheImpCoursListe*>(listes::TFicheImpression::EnImpression);
  return f != nullptr ? f->LigneImprimee() : nullptr;
}
bool NoirEtBlanc() {
  return listes::TFicheImpression::EnImpression != nullptr && listes::TFicheImpression::EnImpression->ImpressionNoirEtBlanc;
}
bool RedondanceImprimee() { return OptionsCoursListe.Redondance; }

// Bits 1 and 4 together, that is 5, become bold and underlined.
rapports::TFontStyles Style(uint8_t bits) {
  rapports::TFontStyles s = 0;
  if (bits & kStyleGras) s |= rapports::ElementEnsemble(rapports::fsBold);
  if (bits & kStyleItalique) s |= rapports::ElementEnsemble(rapports::fsItalic);
  if (bits & kStyleSouligne) s |= rapports::ElementEnsemble(rapports::fsUnderline);
  return s;
}

// Finds the identifier by trying the columns of this print against IndiceColonneCours, which
// avoids keeping a second table; an unknown index gives an empty text.
std::string IdentifiantDIndice(int32_t indice) {
  for (const colonnes::LigneColonneStatique& l : colonnes::ColonnesStatiquesDuGenre(kGenreListeCoursImprimee))
    if (colonnes::IndiceColonneCours(l.Identifiant) == indice) return l.Identifiant;
  return {};
}

// The colour column has a picture for a title. The others take the short and long titles of the
// catalogue, whose position is put back because the title may be drawn while something else is
// reading it.
void DessinerTitre(TQRVCLBande& b, Canevas& c, TRect& r, int32_t indice) {
  if (indice == cCouleur) {
    listes::DessinerImageColonne(b, c, r, platform::ImageNommeeGardee("PAL1521"), platform::clSilver);
    return;
  }
  std::string court, long_;
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(kGenreListeCoursImprimee, IdentifiantDIndice(indice))) {
    court = texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
    long_ = texte_court::Lire(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
  }
  colonnes::RestaurerPositionColonnes();
  listes::DessinerTitreColonne(b, c, r, court, long_);
}

// The colour column has no text and falls to the default, as does an unknown index.
std::string TexteDeColonne(const TypeLigneImpCours& l, int32_t indice) {
  switch (indice) {
    case cRegroupement: return LireChamp(l.Regroupement);
    case cDuree: return LireChamp(l.Duree);
    case cDureePlacee: return LireChamp(l.DureePlacee);
    case cDureeAnnuelle: return LireChamp(l.DureeAnnuelle);
    case cPeriode: return LireChamp(l.Periode);
    case cJourHeure: return LireChamp(l.JourHeure);
    case cMobile: return LireChamp(l.Mobile);
    case cTypologie: return LireChamp(l.Typologie);
    case cMatiere: return LireChamp(l.Matiere);
    case cProf: return LireChamp(l.Enseignant);
    case cClasse: return LireChamp(l.Groupe);
    case cSalle: return LireChamp(l.Salle);
    case cSite: return LireChamp(l.Site);
    case cEff: return LireChamp(l.Effectif);
    case cEffCalcule: return LireChamp(l.EffectifCalcule);
    case cPond: return LireChamp(l.Ponderation);
    case cPondT2: return LireChamp(l.PonderationT2);
    case cProprietaire: return LireChamp(l.Proprietaire);
    case cMemo: return LireChamp(l.Memo);
    case cDernierModifiant: return LireChamp(l.DernierModifiant);
    case cDateModif: return LireChamp(l.DateModif);
    case cDerniereModif: return LireChamp(l.DerniereModif);
    case cFractionnement: return LireChamp(l.LettreFraction);
    case cEtat: return LireChamp(l.TexteEtat);
    default: return {};
  }
}

// Durations, numbers and times are aligned right, the narrow sign columns are centred, and texts
// start at the left.
unsigned Alignement(int32_t indice) {
  switch (indice) {
    case cDuree: case cDureePlacee: case cDureeAnnuelle: case cJourHeure: case cEff: case cEffCalcule: case cPond:
    case cPondT2:
      return platform::DT_VCENTER | platform::DT_RIGHT | platform::DT_SINGLELINE;
    case cFractionnement: case cMobile: case cEtat:
      return platform::DT_VCENTER | platform::DT_CENTER | platform::DT_SINGLELINE;
    default:
      return platform::DT_VCENTER | platform::DT_LEFT | platform::DT_SINGLELINE;
  }
}

// Columns handled line by line inside a block. The duration belongs here for its coloured strip,
// which runs along the lines, although its text is on the main row unless values are repeated.
bool ColonneDeLigne(int32_t indice) {
  return indice == cPeriode || indice == cProf || indice == cClasse || indice == cSalle || indice == cDuree;
}
// Text over the whole block (centred on it) rather than on the main row's line.
bool TexteSurBloc(int32_t indice) {
  switch (indice) {
    case cDureePlacee: case cDureeAnnuelle: case cJourHeure: case cMobile: case cEff: case cEffCalcule: case cPond:
    case cPondT2: case cMemo: case cSite:
      return true;
    default:
      return false;
  }
}

// Draws one cell; the band calls it with the column index given in DefinirColonnes. `r` covers a
// single line, so a main row works out the rectangle of its whole block. Fills come before texts
// and borders, as a later fill would erase them.
void DessinerCelluleCours(TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, Canevas& c, TRect& r,
                          int32_t indice) {
  TQRVCLBande& b = *bande;
  if (etat.LigneFixe) {
    if (ligne == 0) DessinerTitre(b, c, r, indice);
    return;
  }
  const TypeLigneImpCours* pl = LigneCourante();
  // Nothing is drawn for a line not yet read or for a filler row, so the foot of a page stays
  // empty.
  if (!etat.LigneLue || pl == nullptr || pl->Genre == kLigneBlanche) return;
  const TypeLigneImpCours& l = *pl;
  const bool principale = l.Genre == kLignePrincipale;
  const bool ligneCol = ColonneDeLigne(indice);
  const bool fraction = l.MarqueFraction == kFractionCours || l.MarqueFraction == kDerniereFraction;
  const platform::TColor texteCouleur = static_cast<platform::TColor>(l.CouleurTexteColonne[indice]);
  const platform::TColor fond = static_cast<platform::TColor>(l.FondColonne[indice]);
  const int32_t hauteurTexte = c.TextHeight("T");
  // 5 mm.
  const int32_t retrait = b.Rapport()->XImprimante(50) - b.Rapport()->XImprimante(0);
  // The block of a main row: from its line down over its span.
  TRect bloc = r;
  if (principale && l.Etendue > 1) b.LimitesLignes(bloc, ligne, ligne + static_cast<uint32_t>(l.Etendue) - 1);
  const auto cadrerBloc = [&](platform::TColor f) {
    b.RemplirFond(c, bloc, f, true);
    // A block that continues a course has no black top edge; a grey line separates it from the
    // period above.
    if (l.Cotes == kCotesBords || l.Cotes == kCotesBasEtBords) {
      TQRVCLBande::TracerBords(c, bloc, listes::kBordHaut, kGris);
    }
    TQRVCLBande::TracerBords(c, bloc, l.Cotes, platform::clBlack);
  };
  const auto ecrire = [&](const TRect& zone, const std::string& t) {
    b.DefinirPolice(c, texteCouleur, Style(l.StyleColonne[indice]));
    TQRVCLBande::EcrireTexte(c, zone, t, Alignement(indice), true, ".");
  };
  const auto finDePage = [&] {
    if (l.FinDePage != 0) TQRVCLBande::TracerBords(c, r, listes::kBordBas, platform::clBlack);
  };

  if (ligneCol) {
    if (indice == cDuree) {
      if (principale) cadrerBloc(platform::clWhite);
      TRect zone = r;
      // For a split course or a fraction the cell is filled with the strip's colour, then a
      // smaller white rectangle is laid over it, so the part left uncovered is the strip.
      if (!NoirEtBlanc() && l.MarqueFraction != kCoursNonFractionne) {
        b.RemplirFond(c, r, fond, false);
        // A sixth of the text height: 30 pixels of text give a strip of 5. The whole course has it
        // on its four sides, a fraction on the right only.
        const int32_t bord = hauteurTexte / 6;
        if (principale && l.MarqueFraction == kCoursEntierFractionne) {
          zone.Left += bord;
          zone.Top += bord;
          zone.Bottom -= bord;
        }
        zone.Right -= bord;
        // Whitening the lower half stops the strip at mid-height, which closes the bracket beside
        // the fractions: a cell from 100 to 140 keeps its colour from 100 to 120.
        if (l.MarqueFraction == kDerniereFraction && (l.Etendue <= 1 || l.FinDePage != 0)) {
          TRect bas = r;
          bas.Top = (r.Top + r.Bottom) / 2;
          b.RemplirFond(c, bas, platform::clWhite, false);
        }
        b.RemplirFond(c, zone, platform::clWhite, false);
      }
      if (principale || RedondanceImprimee()) ecrire(zone, TexteDeColonne(l, indice));
      TQRVCLBande::TracerBords(c, r, listes::kBordGauche | listes::kBordDroit, platform::clBlack);
      // The fills above have covered part of the frame drawn by cadrerBloc, so its edges are
      // traced again.
      if (principale) TQRVCLBande::TracerBords(c, bloc, l.Cotes, platform::clBlack);
      finDePage();
      return;
    }
    // The main row paints the whole block, including the lines below it; those add their own text
    // and side borders without filling again.
    if (principale) cadrerBloc(platform::clWhite);
    TRect zone = r;
    // The sign takes its place at the left and the room's text moves right by the width of the
    // sign and a space, so the two do not overlap.
    if (indice == cSalle && l.CapaciteInsuffisante != 0 && OptionsCoursListe.SigneCapacite) {
      b.DefinirPolice(c, NoirEtBlanc() ? platform::clBlack : platform::clRed, rapports::ElementEnsemble(rapports::fsBold));
      TQRVCLBande::EcrireTexte(c, zone, "<", platform::DT_VCENTER | platform::DT_LEFT | platform::DT_SINGLELINE, false, "");
      zone.Left += c.TextWidth("< ");
    }
    // Resources of a fraction are indented under those of the whole course; the period stays
    // aligned with the rest of its column.
    if (fraction && indice != cPeriode) zone.Left += retrait;
    ecrire(zone, TexteDeColonne(l, indice));
    TQRVCLBande::TracerBords(c, r, listes::kBordGauche | listes::kBordDroit, platform::clBlack);
    finDePage();
    return;
  }

  // Block columns: on the main row only, unless the values are repeated (never the colour).
  if (!principale && (!RedondanceImprimee() || indice == cCouleur)) {
    TQRVCLBande::TracerBords(c, r, listes::kBordGauche | listes::kBordDroit, platform::clBlack);
    finDePage();
    return;
  }
  const TRect& zoneBloc = principale ? bloc : r;
  switch (indice) {
    case cCouleur:
      cadrerBloc(NoirEtBlanc() ? platform::clWhite : fond);
      break;
    case cFractionnement:
      cadrerBloc(fond);
      if (l.ImageFractionAffichee != 0) {
        TRect carre = r;
        listes::TQRVCLReport::CarreCentre(carre, 0.875);
        b.Rapport()->DessinerImage(c, carre, platform::ImageNommeeGardee(l.FractionFixe ? "COURSFIXE" : "COURSVARIABLE"), fond);
      } else {
        ecrire(r, TexteDeColonne(l, indice));
      }
      break;
    case cEtat:
      cadrerBloc(fond);
      if (l.ImageEtatAffichee != 0) {
        QImage image(16, 16, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is filled before the state picture is drawn on
        // it.
        image.fill(Qt::white);
        {
          // The inner scope ends the painter before the image is used, as an image should not be
          // read while a painter is active on it.
          QPainter p(&image);
          DessinerImageEtatCours(l.Etat, QRect(0, 0, 16, 16), p);
        }
        TRect carre = r;
        listes::TQRVCLReport::CarreCentre(carre, 0.875);
        b.Rapport()->DessinerImage(c, carre, image, fond);
      } else {
        ecrire(r, TexteDeColonne(l, indice));
      }
      break;
    case cTypologie: {
      cadrerBloc(fond);
      TRect zone = r;
      if (!NoirEtBlanc() && !LireChamp(l.Typologie).empty()) {
        // On the scale used for the indent this is 1.5 mm, and the square is centred inside the 5
        // mm. With an indent of 50 pixels and a side of 15 it starts 17 pixels from the left.
        const int32_t cote = b.Rapport()->XImprimante(15) - b.Rapport()->XImprimante(0);
        TRect carre = platform::Rect(r.Left + (retrait - cote) / 2, (r.Top + r.Bottom - cote) / 2,
                                     r.Left + (retrait - cote) / 2 + cote, (r.Top + r.Bottom + cote) / 2);
        b.RemplirFond(c, carre, static_cast<platform::TColor>(l.CouleurTypologie), false);
        zone.Left += retrait;
      }
      ecrire(zone, TexteDeColonne(l, indice));
      break;
    }
    case cSite: {
      cadrerBloc(platform::clWhite);
      TRect zone = r;
      if (!NoirEtBlanc() && l.SiteReel != 0) {
        const int32_t h = r.Bottom - r.Top;
        // Three fifths of the line's height: at 20 pixels the square runs from 4 to 16 both ways,
        // and the text starts at 20.
        TRect carre = platform::Rect(r.Left + h / 5, r.Top + h / 5, r.Left + h / 5 + 3 * h / 5, r.Bottom - h / 5);
        b.RemplirFond(c, carre, static_cast<platform::TColor>(l.CouleurSite), false);
        zone.Left += h;
      }
      // A whole split course is in italic; here the italic is dropped when its fractions do not
      // share one site.
      rapports::TFontStyles s = Style(l.StyleColonne[indice]);
      if (l.SiteCommunFractions == 0 && l.MarqueFraction == kCoursEntierFractionne)
        s &= ~rapports::ElementEnsemble(rapports::fsItalic);
      b.DefinirPolice(c, l.SiteDetermine ? texteCouleur : platform::clRed, s);
      TQRVCLBande::EcrireTexte(c, zone, TexteDeColonne(l, indice), Alignement(indice), true, ".");
      break;
    }
    case cProprietaire: {
      cadrerBloc(fond);
      // A fraction gets the frame without text or picture; leaving the switch still reaches the
      // page-end border below.
      if (fraction) break;
      TRect zone = r;
      if (l.Protege != 0) {
        TRect carre = platform::Rect(r.Left, r.Top, r.Left + retrait, r.Bottom);
        listes::TQRVCLReport::CarreCentre(carre, 0.875);
        const char* image = NoirEtBlanc() ? (l.AccesLimite ? "PROTECT_R" : "PROTECT_V") : (l.AccesLimite ? "PROTEGE" : "AUTORISE");
        b.Rapport()->DessinerImage(c, carre, platform::ImageNommeeGardee(image), fond);
      }
      // The shift applies without a picture too, so that owner names line up.
      zone.Left += retrait;
      ecrire(zone, TexteDeColonne(l, indice));
      break;
    }
    default: {
      cadrerBloc(fond);
      // Some columns centre their text over the height of the block, others keep it on the first
      // line, level with the first teacher.
      TRect zone = TexteSurBloc(indice) ? zoneBloc : r;
      if (fraction && (indice == cMatiere || indice == cDernierModifiant || indice == cDateModif || indice == cDerniereModif))
        zone.Left += retrait;
      if (indice == cRegroupement) zone.Left += hauteurTexte / 6;
      ecrire(zone, TexteDeColonne(l, indice));
      break;
    }
  }
  finDePage();
}

}  // namespace

// Adds the printed columns to the band, with widths fitted to the page less its margins.
void TFicheImpCoursListe::DefinirColonnes(TQRVCLBande& bande) {
  const double zone = Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite;
  for (const listes::ColonneImprimable& c :
       listes::ColonnesImprimables(colonnes::ColonnesImprimees(kGenreListeCoursImprimee), zone)) {
    const int32_t indice = colonnes::IndiceColonneCours(c.Identifiant);
    // Accepts the indexes of the enumeration only; another one would read outside the per-column
    // arrays of a row.
    if (indice < 1 || indice > 25) continue;
    // The index travels with the column and comes back as the last argument of
    // DessinerCelluleCours, which lets one function serve them all.
    bande.AjouterColonneAvecDonnee(0, 255, c.Largeur, &DessinerCelluleCours, indice);
  }
}

// ---- The window

namespace {

QLabel* Libelle(const std::string& texte, QWidget* parent) {
  return new QLabel(platform::VersQString(texte), parent);
}

// The chooser under the panel: the printed columns in their order and widths (the catalogue's
// offered and printed bits, which PreparerColonnesCours set), two sort cursors on the print's
// criteria, the colour column titled by the palette picture. A cursor dropped on another column
// sets its level's print criterion, only while the base's course table exists; the course list is
// sorted back after every run anyway.
listes::ChoixColonnes ChoixColonnesCours() {
  listes::ChoixColonnes c;
  c.Genre = kGenreListeCoursImprimee;
  c.Indice = [](const std::string& identifiant) { return colonnes::IndiceColonneCours(identifiant); };
  c.Criteres = {ecrans::CritereTriImpression(ecrans::GenreTri::Cours, 0), ecrans::CritereTriImpression(ecrans::GenreTri::Cours, 1)};
  c.ClesTris = {"SupConstTri1", "SupConstTri2"};
  c.DessinerTitre = [](controls::TOrzStringList* l, const std::string& identifiant, const TRect& r) {
    return identifiant == "ColCoursCouleur" && listes::DessinerImageTitre(l, r, "PAL1521");
  };
  c.SurTri = [](int niveau, uint8_t critere) {
    if (TableCours == nullptr || !ecrans::CritereTriValide(ecrans::GenreTri::Cours, critere)) return;
    // The chooser counts the sort levels from 1 and the print criteria from 0.
    ecrans::FixerCritereTriImpression(ecrans::GenreTri::Cours, critere, niveau - 1);
  };
  return c;
}

// Builds the options panel and links the two column choosers. `fiche` is captured by reference in
// the handlers, so it must outlive the window.
void PreparerPanneauCours(listes::TFenetreFicheImpression& f, TFicheImpCoursListe& fiche) {
  listes::TQRVCLImprimante& p = *f.QRVCLImprimante1;
  TFicheImpCoursListe::PreparerColonnesCours();
  p.Logique.Contenu_Affichage = true;
  p.Logique.Options_Affichage = true;
  const auto salle = [&fiche] { fiche.ActiverSigneCapacite(TFicheImpCoursListe::ColonneImprimee("ColCoursSalle")); };
  listes::TQRVCLListeParametrable& choix = f.AjouterChoixColonnes();
  listes::ChoixColonnes colonnesChoix = ChoixColonnesCours();
  // The two choosers show the same columns: a move in this one refills the selector, and a change
  // in the selector redefines this one.
  colonnesChoix.ApresDeplacement = [&p] {
    if (controls::TOrzSelection* s = p.Selection()) listes::RemplirSelecteurColonnes(*s, kGenreListeCoursImprimee);
  };
  listes::PreparerChoixColonnes(choix, colonnesChoix);
  // The room column's sign follows every change of the chooser as of the selector.
  choix.ActualiserPointeurInfosColonne = [&choix, salle] {
    // The columns are stored before the sign's panel is updated, because ColonneImprimee reads the
    // stored state.
    listes::EnregistrerColonnesChoix(choix, kGenreListeCoursImprimee);
    salle();
  };
  listes::SelecteurColonnes selecteur;
  selecteur.Genre = kGenreListeCoursImprimee;
  selecteur.PeutPasser = &TFicheImpCoursListe::PeutPasser;
  // The chooser's description is captured by value, since the local variable is gone by the time
  // the selector calls back.
  selecteur.ApresChangement = [&choix, colonnesChoix, salle] {
    listes::DefinirColonnesChoix(choix, colonnesChoix);
    salle();
  };
  listes::PreparerSelecteurColonnes(p, selecteur);

  // The panel's widgets belong to their Qt parents and are destroyed with the window; the form
  // holds plain pointers to them.
  auto* groupes = new QWidget(&p);
  auto* disposition = new QVBoxLayout(groupes);
  fiche.GroupBoxDetaillerCours = new QGroupBox(platform::VersQString(" " + Traduire("EcrImpCoursListeGBDetaillerCours") + " "), groupes);
  auto* detail = new QVBoxLayout(fiche.GroupBoxDetaillerCours);
  // Created without a parent: adding it to the layout below gives it to the group box.
  fiche.CheckBoxCoursParPeriode = new QCheckBox(platform::VersQString(Traduire("EcrImpCoursListeDetailCoursParPeriode")));
  fiche.CheckBoxCoursParSeance =
      new QCheckBox(platform::VersQString(Traduire("EcrImpCoursListeDetailCoursParSeanceEnseignement")));
  fiche.CheckBoxRedondance = new QCheckBox(platform::VersQString(Traduire("EcrImpCoursListeRepeterInfosRedondantes")));
  detail->addWidget(fiche.CheckBoxCoursParPeriode);
  detail->addWidget(fiche.CheckBoxCoursParSeance);
  detail->addWidget(fiche.CheckBoxRedondance);
  disposition->addWidget(fiche.GroupBoxDetaillerCours);

  fiche.GroupBoxContenuCours = new QGroupBox(platform::VersQString(" " + Traduire("EcrImpCoursListeCoursAImprimer") + " "), groupes);
  auto* contenu = new QHBoxLayout(fiche.GroupBoxContenuCours);
  fiche.LabelTexteEtatsCours = Libelle(Traduire("EcrImpCoursListeEtatsCours"), fiche.GroupBoxContenuCours);
  fiche.PanelChoixEtats = new QLabel(fiche.GroupBoxContenuCours);
  fiche.PanelChoixEtats->setFrameShape(QFrame::Panel);
  fiche.PanelChoixEtats->setMinimumWidth(30);
  fiche.BoutonChoixEtat = new QPushButton("...", fiche.GroupBoxContenuCours);
  fiche.BoutonChoixEtat->setFixedWidth(24);
  fiche.GroupBoxImageEtats = new QWidget(fiche.GroupBoxContenuCours);
  fiche.GroupBoxImageEtats->setMinimumSize(18 * 6 + 4, 28);
  contenu->addWidget(fiche.LabelTexteEtatsCours);
  contenu->addWidget(fiche.PanelChoixEtats);
  contenu->addWidget(fiche.BoutonChoixEtat);
  contenu->addWidget(fiche.GroupBoxImageEtats);
  contenu->addStretch();
  disposition->addWidget(fiche.GroupBoxContenuCours);

  fiche.PanelSigneCapacite = new QWidget(groupes);
  auto* signe = new QHBoxLayout(fiche.PanelSigneCapacite);
  signe->addWidget(Libelle(Traduire("EcrImpCoursListeSalle"), fiche.PanelSigneCapacite));
  signe->addWidget(Libelle("\xAB", fiche.PanelSigneCapacite));
  auto* inferieur = Libelle("<", fiche.PanelSigneCapacite);
  inferieur->setStyleSheet("color: red; font-weight: bold");
  signe->addWidget(inferieur);
  signe->addWidget(Libelle("\xBB", fiche.PanelSigneCapacite));
  signe->addWidget(Libelle(Traduire("EcrImpCoursListeCapaciteInsuffisante"), fiche.PanelSigneCapacite));
  fiche.CheckBoxImprimerSigneCapacite =
      new QCheckBox(platform::VersQString(Traduire("EcrImpCoursListeImprimerSigne")), fiche.PanelSigneCapacite);
  signe->addWidget(fiche.CheckBoxImprimerSigneCapacite);
  signe->addStretch();
  disposition->addWidget(fiche.PanelSigneCapacite);
  disposition->addStretch();
  p.AjouterControleOptions(groupes);

  // The panel serves as the context object of these connections, so they end with it and no
  // handler runs once the window is gone.
  QObject::connect(fiche.CheckBoxCoursParPeriode, &QCheckBox::toggled, groupes, [&fiche](bool v) { fiche.ChangerParPeriode(v); });
  QObject::connect(fiche.CheckBoxCoursParSeance, &QCheckBox::toggled, groupes, [&fiche](bool v) { fiche.ChangerParSeance(v); });
  QObject::connect(fiche.CheckBoxRedondance, &QCheckBox::toggled, groupes, [&fiche](bool v) { fiche.ChangerRedondance(v); });
  QObject::connect(fiche.CheckBoxImprimerSigneCapacite, &QCheckBox::toggled, groupes,
                   [&fiche](bool v) { fiche.ChangerSigneCapacite(v); });
  QObject::connect(fiche.BoutonChoixEtat, &QPushButton::clicked, groupes, [&fiche] {
    // The dialog works on a copy, and the options change only when it returns true, so giving up
    // leaves them as they were.
    EnsembleEtatsCours etats = fiche.Options.Etats;
    if (ChoisirEtatsCours(etats)) fiche.ChangerEtats(etats);
  });
}

}  // namespace

// Creates the course form, then either runs the request alone or shows the window, as
// `requeteSeule` decides. The result is true in either case and says nothing about whether a print
// took place.
bool ImprimerListeCours(bool requeteSeule) {
  listes::LancerFicheImpression(
      requeteSeule, [] { return std::make_unique<TFicheImpCoursListe>(); },
      [](listes::TFicheImpression& fiche) {
        auto& cours = static_cast<TFicheImpCoursListe&>(fiche);
        listes::MontrerFicheImpression(fiche, [&cours](listes::TFenetreFicheImpression& f) { PreparerPanneauCours(f, cours); });
        // The window's widgets do not outlive it, whereas the form may still be used, so the
        // pointers are cleared and the null tests in the display methods take over.
        cours.GroupBoxDetaillerCours = nullptr;
        cours.CheckBoxCoursParPeriode = cours.CheckBoxCoursParSeance = cours.CheckBoxRedondance = nullptr;
        cours.CheckBoxImprimerSigneCapacite = nullptr;
        cours.GroupBoxContenuCours = nullptr;
        cours.LabelTexteEtatsCours = cours.PanelChoixEtats = nullptr;
        cours.BoutonChoixEtat = nullptr;
        cours.GroupBoxImageEtats = cours.PanelSigneCapacite = nullptr;
      });
  return true;
}

}  // namespace velcor::impcours
