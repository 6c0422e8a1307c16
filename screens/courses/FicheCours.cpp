/*
 * Turns the description of the selected courses into the texts, widths and marks of the course
 * sheet, without painting anything. RemplirInfosFicheCours chooses the caption, then passes on to
 * one routine for a single course or to another for several. Both routes read the shared current
 * record of TableCours, so the position in that table is saved before it is moved and restored
 * afterwards. The functions for the name column, the cells, the node counts and the diagnostic
 * marks stand apart and work from their arguments.
 */
#include "screens/courses/FicheCours.h"

#include <algorithm>
#include <memory>

#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/UsedSites.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"

namespace pf = velcor::platform;

namespace {

std::string CleFiche(const char* cle) { return Traduire(cle); }

// The duration text pads short hours with a blank, which the caption does not want.
std::string SansBlancsDevant(const std::string& s) {
  // A text made only of blanks gives an empty string, and " 1h30" gives "1h30".
  const auto debut = s.find_first_not_of(' ');
  return debut == std::string::npos ? std::string() : s.substr(debut);
}

// The owner is a length-prefixed text: byte 0 holds the length and the characters start at byte 1.
// The length is capped at 3, so a stored 5 still reads three characters.
std::string ProprietaireCoursFiche(const TypeCours& c) {
  const size_t n = std::min<size_t>(c.Proprietaire[0], 3);
  return std::string(reinterpret_cast<const char*>(c.Proprietaire + 1), n);
}

// The site of the current course on the working weeks: its own, else its rooms' (one between << and >>,
// several on separate weeks, or sites that meet in the same weeks, which cannot hold).
std::string TexteSiteCoursCourant() {
  // The course's own site wins; the rooms are consulted only when it has none.
  if (TableCours->Site != kAucunSite) return SitesDeLaBase().NomDuSite(TableCours->Site);
  uint32_t site = kAucunSite;
  std::unique_ptr<TUsedSites> salles;
  // The decision below rests on the set filled into `salles`: null or empty means that the rooms
  // give no site either.
  SiteUniqueCoursCourant(site, salles, SemainesFiltreTravail());
  if (salles == nullptr || salles->NombreSites() == 0) return CleFiche("EcrFicheCoursSiteDuCoursAucun");
  TypeDomaineHebdomadaire communes;
  bool disjoints = true;
  // `disjoints` matters only when no single site is found: it separates sites on different weeks
  // from sites that clash in the same weeks.
  if (salles->SiteUnique(site, communes, disjoints)) return "<<" + SitesDeLaBase().NomDuSite(site) + ">>";
  return CleFiche(disjoints ? "EcrFicheCoursSiteDuCoursSitesDesSalles" : "EcrFicheCoursSiteDuCoursIncoherent");
}

// The rows of one course, the current record of the course table.
void InfosUnCours(const TDescriptionCours* d, TInfosFicheCours& infos) {
  // A copy, so these values stay the same whatever the calls below do with the table's current
  // record.
  const TypeCours c = *TableCours;
  TParametresBase& parametres = ParametresDeLaBase();
  const TJoursOuvres& jours = parametres.JoursOuvresBase();
  // At least 1, because it divides and takes the remainder below.
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  // A place under the number of weekly slots means the course is placed. With 10 slots a day,
  // place 23 is open-day index 2 and slot 3; a duration of 2 then gives `fin` 5, the slot after
  // the last one occupied.
  if (c.Place < static_cast<uint32_t>(CreneauxParSemaine())) {
    const int32_t jour = jours.JourOuvreDIndice(static_cast<int32_t>(c.Place) / parJour);
    const int32_t creneau = static_cast<int32_t>(c.Place) % parJour;
    const int32_t fin = creneau + static_cast<int32_t>(c.Duree);
    const bool uneSemaine = TMethodesDomaine::NombreSemaines(d->SemainesPlacees) == 1;
    infos.Periode = CleFiche("EcrFicheCoursLe") + " " + TJourTS::NomDuJour(jour, true, false, false) + " " +
                    TMethodesDomaineTS::TexteDomaineEntreJours(d->SemainesPlacees, jour,
                                                               uneSemaine ? "tiret dd mmm" : "duau dd mmm", jour,
                                                               parametres.PremiereDate());
    // A course that ends with the day's last slot takes its end from the labels of ends.
    const std::string finTexte = fin >= parJour ? LibelleHeure(1, parJour - 1) : LibelleHeure(0, fin);
    infos.Heures = CleFiche("SupConstDe1") + " " + LibelleHeure(0, creneau) + " " + CleFiche("SupConst\xE0" "1") + " " + finTexte;
  } else {
    // An unplaced course shows its allowed weeks instead, from the first open day to the last. It
    // has no hours, so that row is blank unless the state is the unplaceable one.
    const bool uneSemaine = TMethodesDomaine::NombreSemaines(d->SemainesDomaine) == 1;
    infos.Periode = CleFiche(uneSemaine ? "EcrFicheCoursSemaineDu" : "EcrFicheCoursPeriodeDu") + " " +
                    TMethodesDomaineTS::TexteDomaineEntreJours(d->SemainesDomaine, jours.PremierJourOuvre(),
                                                               "tiret dd mmm", jours.DernierJourOuvre(),
                                                               parametres.PremiereDate());
    infos.Heures = c.Etat == kEtatNonPlacable ? CleFiche("SupConstNon_pla\xE7" "able3") : std::string();
  }
  // The colour is changed only for a protected course; otherwise it keeps the value
  // RemplirInfosFicheCours set beforehand.
  if (CoursEnAccesLimite()) {
    infos.CouleurInfos = kCouleurInfosProtegees;
    infos.Protection = CleFiche("EcrFicheCoursProtegeDe") + " " + ProprietaireCoursFiche(c);
  } else {
    infos.Protection.clear();
  }
  // A stored headcount of 0 means none was entered, so the computed one replaces it.
  const int32_t effectif = c.Effectif != 0 ? c.Effectif : EffectifCalculeCoursCourant();
  infos.Effectif = effectif > 0 ? CleFiche("EcrFicheCoursEffectifEgal") + " " + std::to_string(effectif)
                                : CleFiche("EcrFicheCoursEffectifNonPrecise");
  infos.ProprietesPlacement = CleFiche(c.StatutPlace != 0 ? "SupConstPlace_variable2" : "SupConstPlace_fixe2");
  // Two independent conditions are added up: a mobile course whose StatutPlace is 2 gives 2
  // (cumulable), either condition alone gives 1 (mobile), and neither adds no text.
  const int32_t mobilite = (c.Mobile != 0 ? 1 : 0) + (c.StatutPlace == 2 ? 1 : 0);
  if (mobilite == 1) infos.ProprietesPlacement += ", " + CleFiche("EcrFicheCoursSeancesMobiles");
  else if (mobilite == 2) infos.ProprietesPlacement += ", " + CleFiche("EcrFicheCoursSeancesCumulables");
  if (SitesDeLaBase().SitesActifs()) infos.Site = CleFiche("EcrFicheCoursSiteDuCours") + " " + TexteSiteCoursCourant();
}

// Rows that have no single value for several courses are blanked; only the protection is
// summarised. The count is taken first, before this routine saves the table position for its own
// walk.
void InfosPlusieursCours(const TDescriptionCours* d, TInfosFicheCours& infos) {
  const int32_t nombre = CompterCoursDescription(d);
  infos.Periode.clear();
  infos.Heures.clear();
  infos.Effectif.clear();
  infos.ProprietesPlacement.clear();
  infos.Protection.clear();
  if (d->NombreCoursAccesLimite > 0) {
    std::string premier;
    bool memes = true;
    SauverPointeurCours();
    for (int32_t i = 0; i < d->Cours.Nombre; ++i) {
      if (!XiAllerA(TableCours, d->Cours.Valeurs[i])) continue;
      const std::string p = ProprietaireCoursFiche(*TableCours);
      if (i == 0) premier = p;
      else if (p != premier) memes = false;
    }
    RestaurerPointeurCours();
    // Protection of the whole selection is required for the protected colour; a partial one only
    // gives the "n of m" text.
    const bool tous = d->NombreCoursAccesLimite >= d->Cours.Nombre;
    if (tous && memes) {
      infos.Protection = CleFiche("SupConstCours_de2") + " " + " " + premier + " " + CleFiche("SupConstDacc\xE9s_prot\xE9g\xE9" "4");
    } else if (tous) {
      infos.Protection = CleFiche("EcrFicheCoursProteges");
    } else {
      infos.Protection = std::to_string(d->NombreCoursAccesLimite) + " " + CleFiche("SupConstCours_dacc\xE9s_prot\xE9g\xE9_sur6") +
                         " " + std::to_string(nombre);
    }
    if (tous) infos.CouleurInfos = kCouleurInfosProtegees;
  }
}

}  // namespace

// Both callers here call this before saving the table position themselves, so the saves do not
// nest. A simple course plus a whole course with three visible fractions in the period gives 1 + 3
// = 4.
int32_t CompterCoursDescription(const TDescriptionCours* d) {
  if (d == nullptr || TableCours == nullptr) return 0;
  int32_t n = 0;
  SauverPointeurCours();
  for (int32_t i = 0; i < d->Cours.Nombre; ++i) {
    if (!XiAllerA(TableCours, d->Cours.Valeurs[i])) continue;
    if (TableCours->Genre != kGenreCoursEntier) {
      ++n;
      continue;
    }
    if ((TableCours->DifferencesFractions & kOptionFractionsDifferentes) != 0) continue;
    // The fraction walk takes a plain callback, so the counter travels through the untyped pointer
    // and the fraction is read from TableCours.
    ParcourirFractionsDuCours(
        [](void* p) {
          if (TableCours->DansPeriode != 0 && TableCours->Visible != 0) ++*static_cast<int32_t*>(p);
          return false;
        },
        &n, false);
  }
  RestaurerPointeurCours();
  return n;
}

void RemplirInfosFicheCours(const TDescriptionCours* d, TInfosFicheCours& infos) {
  // Reset first, because the routines below set the colour and the site only in some cases.
  infos.CouleurInfos = pf::clHighlight;
  infos.Site.clear();
  if (d == nullptr || d->Cours.Nombre == 0 || TableCours == nullptr) {
    infos.Titre = CleFiche("SupConstAucun1") + " " + CleFiche("SupConstCours");
    return;
  }
  const int32_t nombre = CompterCoursDescription(d);
  if (d->Cours.Nombre == 1) {
    SauverPointeurCours();
    if (XiAllerA(TableCours, d->Cours.Valeurs[0])) {
      // Only one simple course gets its duration in the caption. A whole split course with a
      // single counted fraction still shows the count.
      infos.Titre = nombre == 1 && d->NombreCoursEntiers == 0
                        ? CleFiche("SupConstCours_de2") + " " + SansBlancsDevant(TexteHeure(2 * static_cast<int32_t>(d->Duree)))
                        : std::to_string(nombre) + " " + CleFiche("SupConstCours");
      // Must run before the position is restored, since it reads the current record.
      InfosUnCours(d, infos);
    }
    RestaurerPointeurCours();
    return;
  }
  infos.Titre = std::to_string(nombre) + " " + CleFiche("SupConstCours");
  InfosPlusieursCours(d, infos);
}

// A room text 120 wide gives 143, a lone text of 40 gives 100 and one of 400 gives 300; an empty
// list gives 100.
int32_t LargeurNomsFicheCours(const std::vector<std::pair<int32_t, bool>>& largeurs) {
  int32_t l = 100;
  for (const auto& [largeur, salle] : largeurs) l = std::max(l, largeur + 8 + (salle ? 15 : 0));
  return std::min(l, 300);
}

std::string TexteCompteSemaine(int32_t compte, bool editable) {
  if (!editable) return {};
  if (compte > 99) return "+";
  return std::to_string(compte);
}

std::string TexteNombreNoeud(const TDescriptionCours* d, const TNoeudRessource* noeud) {
  if (d == nullptr || noeud == nullptr) return {};
  if (d->Cours.Nombre > 1 || d->NombreCoursEntiers != 0) return std::to_string(noeud->Nombre);
  if (noeud->Genre == kGenreNoeudSalle && noeud->Ressource != 0 && SalleMultipleDe(noeud->Ressource)) return "G";
  return {};
}

namespace {

// Mask 0x14 has bits 2 and 4 set, so it carries reasons 2 and 4.
bool BitMotifFiche(int32_t masque, int motif) { return (masque & (1 << motif)) != 0; }

}  // namespace

TMarquesDiagnostic MarquesRessourceFiche(int32_t masque, bool placePossible) {
  TMarquesDiagnostic m;
  if (!placePossible) {
    m.NomRouge = BitMotifFiche(masque, 1) || BitMotifFiche(masque, 2) || BitMotifFiche(masque, 3) || BitMotifFiche(masque, 4);
    // One picture at most, in the order 2, 3, 4: a mask with reasons 3 and 4 shows 3.
    m.ImageGauche = BitMotifFiche(masque, 2) ? 2 : BitMotifFiche(masque, 3) ? 3 : BitMotifFiche(masque, 4) ? 4 : 0;
    // The five site reasons share one picture, so several of them together still add a single
    // entry.
    const bool site = BitMotifFiche(masque, 19) || BitMotifFiche(masque, 20) || BitMotifFiche(masque, 21) || BitMotifFiche(masque, 22) || BitMotifFiche(masque, 23);
    if (site) m.ImagesDroite.emplace_back(19, 80);
    static constexpr std::pair<uint8_t, int32_t> kAutres[] = {{6, 70},  {14, 60}, {16, 50}, {17, 40},
                                                              {11, 30}, {12, 20}, {13, 10}};
    // Each reason keeps its own offset, so an absent picture leaves a gap and does not shift the
    // others.
    for (const auto& [motif, droite] : kAutres)
      if (BitMotifFiche(masque, motif)) m.ImagesDroite.emplace_back(motif, droite);
  }
  // Reason 8 hides reason 10 even when the place is possible: with both bits set, no colour is
  // shown then, not the green one.
  if (BitMotifFiche(masque, 8)) {
    m.AvecCouleur = !placePossible;
    m.Couleur = pf::clRed;
  } else if (BitMotifFiche(masque, 10)) {
    m.AvecCouleur = true;
    m.Couleur = pf::clGreen;
  }
  return m;
}

// The holiday picture comes from the separate flag, not from the mask. Reasons 11 to 13 redden the
// name here, whereas on a resource row they are right-hand pictures.
TMarquesDiagnostic MarquesMatiereFiche(int32_t masque, bool placePossible, bool semainesTolerees) {
  TMarquesDiagnostic m;
  if (!placePossible) {
    m.NomRouge = BitMotifFiche(masque, 11) || BitMotifFiche(masque, 12) || BitMotifFiche(masque, 13);
    if (semainesTolerees) m.ImagesDroite.emplace_back(15, 70);
  }
  if (BitMotifFiche(masque, 7)) {
    m.AvecCouleur = !placePossible;
    m.Couleur = pf::clRed;
  } else if (BitMotifFiche(masque, 9)) {
    m.AvecCouleur = true;
    m.Couleur = pf::clGreen;
  }
  return m;
}
